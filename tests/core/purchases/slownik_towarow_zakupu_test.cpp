#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/records/towar.h"
#include "core/purchases/faktura_zakupu.h"
#include "core/purchases/slownik_towarow_zakupu.h"
#include "support/folder_testowy.h"

#include <gtest/gtest.h>

namespace {
QStringList Wpisy(const SlownikTowarowZakupu& s) {
    QStringList w;
    for (qsizetype i = 0; i < s.size(); ++i) w << s.wpis(i);
    return w;
}
}  // namespace

// The entries made on demand over the record index are those made from every record read whole: the goods
// files of the fixtures, and files cut inside a record or inside its last item, with odd line ends.
TEST(SlownikTowarowZakupu, JakZeWszystkichRekordow) {
    const QByteArray rekord = DoWindows1250(
        QStringLiteral("7,\"MĄKA, \"\"TYP\"\" 500\",\"HURT\",\"2,50\",\"8\",\"10,00\",\"3,99\",\"kg\",\"01-02-2024\","
                       "\"Spożywcze   01\",\"2,70\",\"\",\"10.61\",\"\",\"3\",\"FV 1\",\"KOD-1\",\"\",\"2\""));
    QList<QByteArray> pliki;
    for (const char* f : {"zakupy", "sprzedaz", "korekta", "demo/DEMO"}) {
        const QString nazwa = QString::fromLatin1(f);
        const QString folder = nazwa.contains(u'/') ? nazwa : nazwa + QStringLiteral("/FIRMA");
        pliki << CzytajPlik(Sciezka(SciezkaFixture(folder + QStringLiteral("/bazy/Towary.dta"))));
    }
    pliki << QByteArray() << QByteArray("\r\n") << rekord + "\r\n" + rekord + "\n" << rekord + "\r" + rekord
          << rekord + "\r\n" + rekord.left(rekord.size() - 3)        // cut inside the last item
          << rekord + "\r\n" + rekord.left(40)                       // cut inside a record
          << rekord + "\r\n" + rekord.left(rekord.indexOf("\"HURT")) // cut after a comma
          << rekord + "\r\n\x1a";
    for (qsizetype i = 0; i < pliki.size(); ++i) {
        const QStringList oczekiwane = SlownikTowarow(CzytajTowary(pliki[i]).rekordy);
        if (i < 4) {
            EXPECT_GT(oczekiwane.size(), 1) << i;
        }
        EXPECT_EQ(Wpisy(SlownikTowarowZakupu(pliki[i])), oczekiwane) << i;
    }
}
