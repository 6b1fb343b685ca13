/*
 * Exercises restoring the goods file Towary.dta from a copy kept in the Kopie folder. The fixture
 * writes one copy, one unrelated file and a damaged current file, so the bytes on disk tell which
 * content won. A test queues the answer to the confirmation in dialogi, calls
 * OdzyskajPlikTowarowy, then checks the result, the goods file and the last message.
 */
#include "core/exchange/odzysk_bazy.h"

#include "core/common/app_state.h"
#include "core/firm/moja_firma.h"
#include "core/formats/plik_danych.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kKopia("1,\"MLEKO\",\"\",\"2,00\"\r\n2,\"CHLEB\",\"\",\"3,00\"\r\n");
const QByteArray kObecny("1,\"USZKODZONY\"\r\n");
const QString kTowary = QStringLiteral("FIRMA\\Bazy\\Towary.dta");

struct Odzysk : SrodowiskoTestowe {
    // Initialised before the constructor body runs, which needs the name to write the copy.
    QString nazwa = NazwaKopiiTowarow(QStringLiteral("15-03-2024"), QTime(14, 5, 33));
    Odzysk() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        folder.zapiszBajty(QStringLiteral("FIRMA\\Kopie\\") + nazwa, kKopia);
        // Must stay out of the list: KopieTowarow is expected to return exactly the one copy.
        folder.zapiszBajty(QStringLiteral("FIRMA\\Kopie\\inny.txt"), "x");
        folder.zapiszBajty(kTowary, kObecny);
    }
};

TEST(OdzyskBazy, KopiaStajeSiePlikiemTowarow) {
    Odzysk s;
    EXPECT_EQ(KopieTowarow(s.stan), QStringList{s.nazwa});
    // The second pass restores over an already restored file, which works only if the first left
    // the copy in place.
    for (int raz = 0; raz < 2; ++raz) {
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        EXPECT_TRUE(OdzyskajPlikTowarowy(s.stan, s.nazwa, s.dialogi));
        EXPECT_EQ(s.folder.czytajBajty(kTowary), kKopia);
        EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Kopie\\") + s.nazwa), kKopia);
        EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral("Plik Towary.dta został odtworzony"));
    }
}

TEST(OdzyskBazy, BrakPlikuTowarowNieJestBledem) {
    Odzysk s;
    QFile::remove(s.folder.plik(kTowary).pelna());
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(OdzyskajPlikTowarowy(s.stan, s.nazwa, s.dialogi));
    EXPECT_EQ(s.folder.czytajBajty(kTowary), kKopia);
}

TEST(OdzyskBazy, ZlaNazwaLubZajetyPlikNicNieZmienia) {
    struct {
        const char* opis;
        QString nazwa;
        const char* komunikat;
        bool zajety = false;
        Odpowiedz zgoda = Odpowiedz::Tak;
    } przypadki[] = {
        {"outside Kopie", QStringLiteral("..\\x.arh"), "nie jest kopią"},
        {"not a copy", QStringLiteral("x.dta"), "nie jest kopią"},
        {"a copy that is gone", QStringLiteral("01-01-2024Towary.ARH"), "Brak pliku"},
        {"no name", QString(), "Nie wybrano pliku do odtworzenia !"},
        {"no confirmation", QStringLiteral("x.arh"), "Uwaga odzyskanie pliku", false, Odpowiedz::Nie},
        {"a busy goods file", QString(), "jest zajęty do zapisu", true},
    };
    for (auto& p : przypadki) {
        Odzysk s;
        KrotkieOczekiwanie krotko;
        // The table is built before the fixture, so it cannot hold the copy's name. The busy row
        // gets it here; the "no name" row has zajety false and stays empty.
        if (p.nazwa.isEmpty() && p.zajety) p.nazwa = s.nazwa;
        std::optional<BlokadaZapisu> inna;
        // Held across the call, so the restore meets a goods file locked by someone else.
        if (p.zajety) inna.emplace(s.folder.plik(kTowary));
        s.dialogi.odpowiedz(p.zgoda);
        EXPECT_FALSE(OdzyskajPlikTowarowy(s.stan, p.nazwa, s.dialogi)) << p.opis;
        inna.reset();
        EXPECT_EQ(s.folder.czytajBajty(kTowary), kObecny) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty().last().contains(QString::fromUtf8(p.komunikat)))
            << p.opis << ": " << s.dialogi.komunikaty().last().toStdString();
    }
}

}  // namespace
