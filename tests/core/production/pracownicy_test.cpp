/*
 * Checks the workers' file Ludzie.dta: reading it, appending, deleting, editing and filling the
 * panel of a chosen row. A test writes lines made by Osoba, calls the operation with the list it
 * loaded, then compares the file read again with what should be there. Rows are counted from 1 and
 * 0 means that none is chosen. Changes go through a temporary file, and the failure test stops
 * there to prove that the old file survives.
 */
#include "core/production/pracownicy.h"

#include "core/common/bledy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
const QString kLudzie = QStringLiteral("FIRMA\\normy\\Ludzie.dta");

QString Osoba(int nr, const QString& nazwisko, const QString& imie, const QString& pesel,
              const QString& zapas = QString()) {
    // The number is filled first and the four texts then in one pass. Item 7 stands without
    // quotes, so a caller can give it nothing at all or a pair of quotes, the two forms compared
    // below.
    return QStringLiteral("%1,\"%2\",\"%3\",\"%4\",\"01-02-2024\",\"uw\",%5\n").arg(nr).arg(nazwisko, imie, pesel, zapas);
}

struct Pracownicy : SrodowiskoTestowe {
    Pracownicy() : SrodowiskoTestowe({.dataListy = QStringLiteral("20-03-2024")}) {}
    ListaPracownikow lista() { return WczytajPracownikow(stan, dialogi); }
    // Number, surname and PESEL in one text. Two of the workers share both names, so without the
    // PESEL a change made to the wrong one would go unnoticed.
    QStringList nazwiska(const ListaPracownikow& l) const {
        QStringList w;
        for (const Pracownik& p : l.pracownicy) w << p.Nr.tekst() + u' ' + p.Nazwisko.tekst() + u' ' + p.PESEL.tekst();
        return w;
    }
};

// The new number is the highest in the file plus one. For 1, 5, 3 that is 6, while counting lines
// or continuing from the last would give 4. With no file the append creates it and starts from 1.
TEST(Pracownicy, DopisanieNumerujeOdNajwyzszego) {
    struct Przypadek {
        const char* opis;
        std::optional<QString> plik;  // none: no file
        QString nr;                   // the new worker's Nr
    };
    const Przypadek przypadki[] = {
        {"no file", std::nullopt, "1"},
        {"an empty file", QString(), "1"},
        {"a gap left by an old file", Osoba(1, "A", "a", "1") + Osoba(5, "B", "b", "2") + Osoba(3, "C", "c", "3"), "6"},
    };
    for (const Przypadek& p : przypadki) {
        Pracownicy s;
        if (p.plik) s.folder.zapisz(kLudzie, *p.plik);
        const auto l = DopiszPracownika(s.stan, s.dialogi, {"Nowak", "Jan", "123", "x"});
        ASSERT_TRUE(l) << p.opis;
        ASSERT_FALSE(l->pracownicy.empty()) << p.opis;
        const Pracownik& n = l->pracownicy.back();
        EXPECT_EQ(n.Nr.tekst(), p.nr) << p.opis;
        // The date is not among the values passed in; it is the fixture's list date. Item 7 is
        // written empty, hence the comma at the end.
        EXPECT_TRUE(s.folder.czytaj(kLudzie).endsWith(p.nr + ",\"Nowak\",\"Jan\",\"123\",\"20-03-2024\",\"x\",\r\n"))
            << p.opis << s.folder.czytaj(kLudzie).toStdString();
    }
}

// Deleting renumbers the workers that follow, so Zając moves from 3 to 2, while an edit leaves the
// numbers alone. The namesakes show that the row decides which worker is meant, not the name.
TEST(Pracownicy, UsuniecieIZapisZmian) {
    const QString trzech = Osoba(1, "Kowalski", "Jan", "111") + Osoba(2, "Kowalski", "Jan", "222", "\"\"") +
                           Osoba(3, "Zając", "Ewa", "333");
    struct Przypadek {
        const char* opis;
        int wiersz;
        bool usun;  // else the edit of the row saved
        QStringList wynik;
    };
    const Przypadek przypadki[] = {
        {"delete the second of three", 2, true, {"1 Kowalski 111", "2 Zając 333"}},
        {"delete the first namesake", 1, true, {"1 Kowalski 222", "2 Zając 333"}},
        {"edit the second namesake", 2, false, {"1 Kowalski 111", "2 Nowy 999", "3 Zając 333"}},
        {"no row chosen, delete", 0, true, {"1 Kowalski 111", "2 Kowalski 222", "3 Zając 333"}},
        {"no row chosen, edit", 0, false, {"1 Kowalski 111", "2 Kowalski 222", "3 Zając 333"}},
    };
    for (const Przypadek& p : przypadki) {
        Pracownicy s;
        s.folder.zapisz(kLudzie, trzech);
        const QByteArray przed = s.folder.czytajBajty(kLudzie);
        const ListaPracownikow l = s.lista();
        // Item 7 empty and "" read alike.
        EXPECT_EQ(l.pracownicy[0].PoleZapasowe.tekst(), l.pracownicy[1].PoleZapasowe.tekst()) << p.opis;
        const auto wynik = p.usun ? UsunPracownika(s.stan, s.dialogi, l, p.wiersz)
                                  : ZapiszPracownika(s.stan, s.dialogi, l, p.wiersz, {"Nowy", "Adam", "999", "u2"});
        // With row 0 the result is empty and the file must stay the same byte for byte, for a
        // delete as for an edit.
        EXPECT_EQ(wynik.has_value(), p.wiersz > 0) << p.opis;
        // The names come from a fresh reading of the file, not from the list the operation
        // returned.
        EXPECT_EQ(s.nazwiska(s.lista()), p.wynik) << p.opis;
        if (p.wiersz == 0) {
            EXPECT_EQ(s.folder.czytajBajty(kLudzie), przed) << p.opis;
        }
        if (!p.usun && p.wiersz > 0) {
            const QString tekst = s.folder.czytaj(kLudzie);
            EXPECT_TRUE(tekst.contains("2,\"Nowy\",\"Adam\",\"999\",\"20-03-2024\",\"u2\",")) << tekst.toStdString();
            // The others keep every byte.
            EXPECT_TRUE(tekst.startsWith(QString(Osoba(1, "Kowalski", "Jan", "111")).replace("\n", "\r\n"))) << p.opis;
            EXPECT_TRUE(tekst.endsWith(QString(Osoba(3, "Zając", "Ewa", "333")).replace("\n", "\r\n"))) << p.opis;
        }
    }
}

TEST(Pracownicy, AwariaPrzedZamianaZostawiaPlik) {
    for (const bool usun : {true, false}) {
        Pracownicy s;
        s.folder.zapisz(kLudzie, Osoba(1, "A", "a", "1") + Osoba(2, "B", "b", "2"));
        const auto przed = s.folder.pliki();
        const QByteArray bajty = s.folder.czytajBajty(kLudzie);
        // Called when the temporary file has its name but the original is not yet replaced.
        // Throwing here stands for a disk error at the last moment before the change takes effect.
        const PunktPrzepisania awaria = [](const Sciezka& tymczasowy) {
            EXPECT_EQ(tymczasowy.nazwa(), QStringLiteral("LudzieT.dta"));
            throw Blad(NumerBledu::BladDostepu, QStringLiteral("awaria"));
        };
        const ListaPracownikow l = s.lista();
        const auto wynik = usun ? UsunPracownika(s.stan, s.dialogi, l, 1, awaria)
                                : ZapiszPracownika(s.stan, s.dialogi, l, 1, {"X", "y", "3", ""}, awaria);
        // The error does not reach the caller as an exception: the result is empty and a message
        // is shown. Comparing the folder's files as well as the bytes would reveal a temporary
        // file left behind.
        EXPECT_FALSE(wynik) << usun;
        EXPECT_EQ(s.folder.czytajBajty(kLudzie), bajty) << usun;
        EXPECT_EQ(s.folder.pliki(), przed) << usun;
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Bład"))) << s.dialogi.komunikaty().join("|").toStdString();
    }
}

// Without a file the list is marked brakPliku and has no panel for row 1. With one worker, rows 0
// and 2 lie just outside the range and give no panel either.
TEST(Pracownicy, PanelWierszaIBrakPliku) {
    Pracownicy s;
    const ListaPracownikow brak = s.lista();
    EXPECT_TRUE(brak.brakPliku);
    EXPECT_FALSE(PanelWiersza(brak, 1));
    s.folder.zapisz(kLudzie, Osoba(1, "Kowalski", "Jan", "111"));
    const ListaPracownikow l = s.lista();
    const auto panel = PanelWiersza(l, 1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->txtNazwisko, "Kowalski");
    EXPECT_EQ(panel->txtPesel, "111");
    EXPECT_EQ(panel->txtUwagi, "uw");
    EXPECT_FALSE(PanelWiersza(l, 0));
    EXPECT_FALSE(PanelWiersza(l, 2));
}
}  // namespace
