/*
 * Covers printing a transfer form, the register entry that follows it, and the comma-separated
 * transfer line. The Przelew fixture sets up a firm and a filled form. DrukujPrzelew prints from
 * them through the test services and then appends to the firm's register file, so a refusal before
 * or during printing leaves no entry. Printed pages are compared with stored texts, the register
 * with its exact characters, and the transfer line element by element. LiniaPrzelewu and
 * GroszeZTekstu need no fixture, as they turn data straight into text or numbers.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/records/linia_przelewu.h"
#include "core/records/rejestr_przelewow.h"
#include "core/purchases/platnosci.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
QString Oczekiwany(const QString& nazwa) {
    // Opened without text mode, so line ends are compared as they stand in the file. If the file
    // can't be opened the result is empty, and the comparison with a real printout fails.
    QFile plik(SciezkaFixture("wydruki/" + nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}

// Every printed line with the font it was printed in.
QString Wydruk(const DrukarkaTestowa& d) {
    QString t;
    // Each line becomes font, bar, text. A line with no recorded font gets an empty one, so a lost
    // font shows as a difference and doesn't read past the list.
    for (qsizetype i = 0; i < d.linie.size(); ++i) t += (i < d.czcionki.size() ? d.czcionki[i] : QString()) + u'|' + d.linie[i] + u'\n';
    return t;
}

struct Przelew : SrodowiskoTestowe {
    // The working date and the clock differ on purpose. The register entry expected below carries
    // 05,03,2025, so its date comes from the clock and not from the working date of 28-02-2025.
    Przelew() : SrodowiskoTestowe({.dataListy = "28-02-2025", .teraz = QDateTime(QDate(2025, 3, 5), QTime(9, 0))}) {
        WlasnaFirma& f = stan.wlasna;
        f.NazwaFirmy = "Sklep Ala";
        f.NazwiskoWlasciciela = "Nowak";
        f.KodPocztowyFirmy = "00-001";
        f.MiejscowoscFirmy = "Warszawa";
        f.UlicaFirmy = "Polna";
        f.NumerDomuFirmy = "1";
        f.AktywneKonto = "12 1020 0000 1111 2222 3333 4444";
        pola.txtNazwa = "Hurtpol";
        pola.txtImie = "Sp. z o.o.";
        pola.txtSkrot = "abc";
        pola.txtKODPOCZTOWY = "01-234";
        pola.txtMiejscowosc = "Radom";
        pola.txtUlica = "Lipowa";
        pola.txtNrDomu = "5\\3";
        pola.txtNrKonta = "11 2222 3333 4444 5555 6666 7777";
        pola.txtKwotaPrzelewu = "1234";
        pola.txtTytul = "F-ra.nr 12/2024 z 2024-10-05";
    }
    PolaPrzelewu pola;
};
}  // namespace

TEST(DrukujPrzelew, FormularzeDlaRodzajuDrukarki) {
    // The amounts grow from 4 to 14 characters, and the last form also gets a name of 60, to show
    // that long input keeps its place in the layout. The empty printer kind has to give the same
    // page as "A".
    struct {
        const char* rodzaj;
        const char* wzor;
        QString kwota, nazwa;
    } przypadki[] = {
        {"A", "przelew_a.txt", "1234", "Hurtpol"},
        {"I", "przelew_i.txt", "12345678,90", "Hurtpol"},
        {"L", "przelew_l.txt", "12345678901,23", QString(60, u'N')},
        {"", "przelew_a.txt", "1234", "Hurtpol"},
    };
    for (const auto& p : przypadki) {
        Przelew s;
        s.stan.druk.RodzajDrukarki = p.rodzaj;
        s.pola.txtKwotaPrzelewu = p.kwota;
        s.pola.txtNazwa = p.nazwa;
        ASSERT_TRUE(DrukujPrzelew(s.stan, s.pola, s.uslugi)) << p.rodzaj;
        EXPECT_EQ(Wydruk(s.wydruk), Oczekiwany(p.wzor)) << p.rodzaj;
        EXPECT_TRUE(s.wydruk.zakonczony);
        // The lines place the text on the bank's form: printed at the sizes they name, on one sheet.
        EXPECT_TRUE(s.wydruk.formularz);
        EXPECT_EQ(s.wydruk.strony, 1) << p.rodzaj;
        // An empty kind is not just treated as "A" for the one printout: "A" is written back to
        // the settings.
        EXPECT_EQ(s.stan.druk.RodzajDrukarki, QString(p.rodzaj).isEmpty() ? "A" : p.rodzaj);
    }
}

TEST(DrukujPrzelew, WpisRejestruPoWydruku) {
    Przelew s;
    // Longer than the register takes: the title is cut to 52 characters, put in capitals and
    // padded with 18 blanks before the closing bar.
    s.pola.txtTytul = QString(60, u't');
    ASSERT_TRUE(DrukujPrzelew(s.stan, s.pola, s.uslugi));
    // Printed twice to show that the second entry is appended and the first one survives.
    ASSERT_TRUE(DrukujPrzelew(s.stan, s.pola, s.uslugi));
    const QString rejestr = s.folder.czytaj("FIRMA\\Przelewy\\FIRMA.dat");
    // Five lines to an entry: date, abbreviation filled with underscores to eight characters, an
    // empty line for the account, amount and title. Two entries make the ten line ends counted
    // below.
    const QString wpis = "\"05,03,2025\"\r\n\"ABC_____\"\r\n\r\n\"1234\"\r\n\"" + QString(52, u'T') + QString(18, u' ') + "|\"\r\n";
    EXPECT_EQ(rejestr, wpis + wpis);
    EXPECT_EQ(rejestr.count("\r\n"), 10);
    const auto w = CzytajRejestrPrzelewow(s.folder.czytajBajty("FIRMA\\Przelewy\\FIRMA.dat"));
    ASSERT_EQ(w.wpisy.size(), 2u);
    // 52 letters + 18 blanks + the bar = 71.
    EXPECT_EQ(w.wpisy[1].Opis.tekst().size(), 71);
    EXPECT_TRUE(w.wpisy[1].Konto.pusty());
    EXPECT_EQ(SkrotPrzelewu("abcdefghij"), "ABCDEFGH");
}

TEST(DrukujPrzelew, OdmowyIBledyNieZapisujaWpisu) {
    struct {
        // The last field tells whether the printout had been finished when the call failed. It is
        // true for the blocked register, because the entry is written after printing: the paper
        // exists, yet the call returns false.
        const char* opis;
        std::function<void(Przelew&)> ustaw;
        QString komunikat;
        bool drukowano;
    } przypadki[] = {
        {"no amount", [](Przelew& s) { s.pola.txtKwotaPrzelewu.clear(); }, "Nie wpisana kwota przelewu!!", false},
        {"printer declined", [](Przelew& s) { s.dialogi.odpowiedz(Odpowiedz::Nie); }, "Zrezygnowałeś z drukowania !", false},
        {"print service refused", [](Przelew& s) { s.wydruk.odmowa = true; }, "482", true},
        {"register cannot be written",
         [](Przelew& s) { s.folder.zapisz("FIRMA\\Przelewy", "a file where the folder should be"); }, "Błąd nr", true},
    };
    for (const auto& p : przypadki) {
        Przelew s;
        p.ustaw(s);
        EXPECT_FALSE(DrukujPrzelew(s.stan, s.pola, s.uslugi)) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << s.dialogi.komunikaty().join("/").toStdString();
        EXPECT_EQ(s.wydruk.zakonczony, p.drukowano) << p.opis;
        // Holds for each refusal, including the one where printing was finished and the write
        // failed.
        EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/FIRMA/Przelewy/FIRMA.dat")) << p.opis;
    }
}

TEST(LiniaPrzelewu, CzternascieElementow) {
    // Builds a complete transfer, lets the case change it and returns the finished line, so a case
    // names no more than what it is about.
    const auto dane = [](auto zmiana) {
        DaneLiniiPrzelewu d;
        d.data = QDate(2025, 3, 5);
        d.kwota = "123,45";
        d.kontoPlatnika = "12 1020 0000";
        d.kontoOdbiorcy = " 11222233334444555566667777 ";
        d.nazwaPlatnika = "SKLEP";
        d.kodPlatnika = "00-001";
        d.miejscowoscPlatnika = "Warszawa";
        d.ulicaPlatnika = "Polna";
        d.domPlatnika = "1";
        d.nazwaOdbiorcy = "Jan Kowalski";
        d.kodOdbiorcy = "01-234";
        d.miejscowoscOdbiorcy = "Radom";
        d.ulicaOdbiorcy = "Lipowa";
        d.domOdbiorcy = "5";
        d.tytul = "Wynagrodzenie";
        d.liniiTytulu = 2;
        zmiana(d);
        return LiniaPrzelewu(d);
    };
    // 0,29 is a case of its own because 0.29 x 100 falls just below 29 in binary floating point,
    // and cutting it off would give 28. A comma or a bar inside a name turns into a blank, since
    // the comma parts the elements and the bar parts the lines within one. The title is laid out
    // as two lines of 35, so a title of 40 breaks after the 35th character.
    struct {
        const char* opis;
        std::function<void(DaneLiniiPrzelewu&)> zmiana;
        int element;  // 1 for the first
        QString oczekiwany;
    } przypadki[] = {
        {"123,45", [](DaneLiniiPrzelewu&) {}, 3, "12345"},
        {"0,5", [](DaneLiniiPrzelewu& d) { d.kwota = "0,5"; }, 3, "50"},
        {"0,29", [](DaneLiniiPrzelewu& d) { d.kwota = "0,29"; }, 3, "29"},
        {"100000,00", [](DaneLiniiPrzelewu& d) { d.kwota = "100000,00"; }, 3, "10000000"},
        {"no street", [](DaneLiniiPrzelewu& d) { d.ulicaPlatnika.clear(); }, 8, "SKLEP||00-001 Warszawa  1"},
        {"a comma in a name", [](DaneLiniiPrzelewu& d) { d.nazwaOdbiorcy = "Kowalski, Jan|x"; }, 9, "Kowalski  Jan x||01-234 Radom Lipowa 5"},
        {"a title of 10", [](DaneLiniiPrzelewu& d) { d.tytul = "0123456789"; }, 12, "0123456789" + QString(25, u' ') + u'|' + QString(35, u' ')},
        {"a title of 40", [](DaneLiniiPrzelewu& d) { d.tytul = QString(35, u'a') + "bcdef"; },
         12, QString(35, u'a') + "|bcdef" + QString(30, u' ')},
        {"the payee's account trimmed", [](DaneLiniiPrzelewu&) {}, 7, "11222233334444555566667777"},
    };
    for (const auto& p : przypadki) {
        const QString linia = dane(p.zmiana);
        // The count of 14 is what catches a comma left in a name: it would add an element and
        // shift those after it.
        const QStringList el = linia.split(u',');
        ASSERT_EQ(el.size(), 14) << p.opis << linia.toStdString();
        EXPECT_EQ(el[p.element - 1], p.oczekiwany) << p.opis;
        EXPECT_EQ(el[0], "111");
        EXPECT_EQ(el[1], "20250305");
        EXPECT_EQ(el[12], QString(30, u' '));
        EXPECT_EQ(el[13], QString(30, u' '));
    }
    EXPECT_THROW(GroszeZTekstu("12a"), Blad);
    // -1,005 is -100,5 in hundredths, and the half is rounded away from zero.
    EXPECT_EQ(GroszeZTekstu("-1,005"), -101);
}
