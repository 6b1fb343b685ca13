/*
 * Tests saving a VAT-7 declaration to a file per period, loading it back, and carrying last
 * month's surplus into the current one. ZapiszVAT7 writes VATR plus month and year, WczytajVAT7
 * asks for that period in a dialog, and PobierzZPoprzedniegoVAT7 reads the preceding month's file
 * for boxes 51 and 62. The answer to the dialog has to be queued before the load is called.
 * Refused or failed operations must leave the window's boxes and the stored declaration as they
 * were. Several tests also check that company data read from a file does not get into the shared
 * state.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/taxes/zapis_vat7.h"
#include "support/deklaracja_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct Srodowisko : SrodowiskoTestowe {
    Srodowisko() : SrodowiskoTestowe({.dataListy = "15-04-2024"}) {
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Vat7"));
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Żółw");
        stan.wlasna.UrzadSkarbowyFirmy = QStringLiteral("US Kraków");
        stan.wlasna.RodzajPlatnika = QStringLiteral("P");
        stan.klient.KrajKlienta = QStringLiteral("NIEMCY");
    }
    // The saved file of a period with the carry-over's two items.
    void poprzednia(const QString& mmrrrr, const QString& p51, const QString& p62) {
        DeklaracjaVAT7 d;
        d.pole(51) = p51;
        d.pole(62) = p62;
        // A name different from the one in the state, so a carry-over that copied company data
        // along with the amounts would be noticed.
        d.firma.NazwaFirmy = QStringLiteral("Inna firma");
        // The period is dereferenced without a test, so callers must pass a valid month and year
        // such as 092024.
        const OkresVAT7 o = *OkresZOdpowiedzi(mmrrrr);
        folder.zapiszBajty(QStringLiteral("FIRMA\\Vat7\\VATR%1.dta").arg(mmrrrr), TrescDeklaracjiVAT7(d, o));
    }
};

DeklaracjaVAT7 Wypelniona() {
    DeklaracjaVAT7 d = DeklaracjaTestowaVAT7();
    d.txtORDZU = QStringLiteral("Korekta stawki na fakturze FS 3/2024");
    d.txtKodUST = QStringLiteral("1206");
    return d;
}

}  // namespace

TEST(ZapiszVAT7, ZapisIWczytanieOddajaDeklaracje) {
    Srodowisko s;
    const DeklaracjaVAT7 d = Wypelniona();
    const WynikVAT7 z = ZapiszVAT7(d, s.stan, s.dialogi);
    ASSERT_TRUE(z.wykonano) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(z.deklaracja.Label50, QStringLiteral("Zapisane ! "));
    const QStringList linie = s.folder.czytaj(QStringLiteral("FIRMA\\Vat7\\VATR032024.dta")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linie[93], QStringLiteral("\"Koniec Vat7\""));
    EXPECT_EQ(linie[60], QStringLiteral("\"1200\""));  // the payments sheet's P_51
    EXPECT_EQ(linie[62], QStringLiteral("\"0\""));     // and P_53

    // Queued ahead of the call, as the load asks for its period at once; the single entry in the
    // record at the end is that question.
    s.dialogi.wpisz(QStringLiteral("032024"));
    const WynikVAT7 w = WczytajVAT7(DeklaracjaVAT7{}, s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano);
    DeklaracjaVAT7 oczekiwana = d;
    oczekiwana.txtKodUST.clear();             // not stored
    oczekiwana.firma.TelefonFirmy.clear();    // written for other readers, never loaded
    EXPECT_EQ(w.deklaracja, oczekiwana);
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, QStringLiteral("Podaj okres rozliczeniowy w formacie mmRRRR"));
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral(" Przyjęcie okresu rozliczeniowego VAT7"));
}

TEST(ZapiszVAT7, PlikOkresuIPozycjeOkresu) {
    struct Przypadek {
        const char* opis;
        QString mm, rrrr;
        QString plik;
        QString pozycja2, pozycja3, pozycja4;
    };
    // The period that names the file and the texts stored as items 2 and 3 are separate things.
    // With an empty month the working date gives the whole period, 042024, even though the year
    // box says 1999; the boxes are still stored as typed, apart from the blanks around the year. A
    // month of 5 is padded in the file name and in item 4, but stays 5 in item 2.
    const Przypadek przypadki[] = {
        {"an empty month: the working date's month", "", " 1999 ", "VATR042024.dta", "\"\"", "\"1999\"", "\"042024\""},
        {"a month of one digit", "5", "2024", "VATR052024.dta", "\"5\"", "\"2024\"", "\"052024\""},
    };
    for (const auto& p : przypadki) {
        Srodowisko s;
        DeklaracjaVAT7 d = Wypelniona();
        d.txtMM = p.mm;
        d.txtRRRR = p.rrrr;
        ASSERT_TRUE(ZapiszVAT7(d, s.stan, s.dialogi).wykonano) << p.opis;
        const QStringList linie = s.folder.czytaj(QStringLiteral("FIRMA\\Vat7\\") + p.plik).split(QStringLiteral("\r\n"));
        ASSERT_GE(linie.size(), 4) << p.opis;
        EXPECT_EQ(linie[1], p.pozycja2) << p.opis;
        EXPECT_EQ(linie[2], p.pozycja3) << p.opis;
        EXPECT_EQ(linie[3], p.pozycja4) << p.opis;
    }
}

TEST(ZapiszVAT7, NieudanyZapisZostawiaStaryPlikIBezZapisane) {
    Srodowisko s;
    DeklaracjaVAT7 d = Wypelniona();
    ASSERT_TRUE(ZapiszVAT7(d, s.stan, s.dialogi).wykonano);
    const auto przed = s.folder.pliki();
    // A changed amount makes a replaced file differ from the old one, and the emptied label would
    // show a false report of success.
    d.pole(51) = QStringLiteral("9999");
    d.Label50.clear();
    // The save passes a path to this hook, and the throw takes the place of a failed disk write.
    const WynikVAT7 w = ZapiszVAT7(d, s.stan, s.dialogi, [](const Sciezka& t) {
        throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), t.pelna());
    });
    EXPECT_FALSE(w.wykonano);
    EXPECT_EQ(w.deklaracja.Label50, QString());
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Deklaracja nie została zapisana")));
    auto po = s.folder.pliki();
    // Files ending in T.dta may remain after the failure and are dropped before comparing; erase
    // returns the next position, so the loop does not step past an entry. The earlier snapshot is
    // not filtered, so a successful save that left such a file would fail the test.
    for (auto it = po.begin(); it != po.end();) it = it->first.endsWith(u"T.dta") ? po.erase(it) : std::next(it);
    EXPECT_EQ(po, przed);
}

TEST(ZapiszVAT7, OkresBlednyNieDotykaPlikow) {
    // An empty month is not among these, because here it means the working date's month.
    const char* miesiace[] = {"13", "..\\x", "0"};
    for (const char* mm : miesiace) {
        Srodowisko s;
        DeklaracjaVAT7 d = Wypelniona();
        d.txtMM = QString::fromUtf8(mm);
        const auto przed = s.folder.pliki();
        const WynikVAT7 w = ZapiszVAT7(d, s.stan, s.dialogi);
        EXPECT_FALSE(w.wykonano) << mm;
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Błędny okres rozliczeniowy"))) << mm;
        EXPECT_EQ(s.folder.pliki(), przed) << mm;
    }
}

TEST(WczytajVAT7, OdmowyNieZmieniajaOkna) {
    struct Przypadek {
        const char* opis;
        QString odpowiedz;
        QByteArray plik;  // VATR032024.dta; empty: none
        QString komunikat;
    };
    Srodowisko wzor;
    const QByteArray cala = TrescDeklaracjiVAT7(Wypelniona(), {3, 2024});
    // For the two bad answers the March file is there and complete, so the refusal can come only
    // from the answer itself. The last case cuts the file off just before its "r1" item, which
    // must be reported as incomplete, not loaded in part.
    const Przypadek przypadki[] = {
        {"a missing file", "032024", {}, "Brak zbioru VAT-7 za okres 03-2024"},
        {"month 13", "13", cala, "Błędny okres rozliczeniowy \"13\""},
        {"a path", "..\\x", cala, "Błędny okres rozliczeniowy"},
        {"a short file", "032024", cala.left(cala.indexOf("\"r1\"")), "VATR032024.dta jest niepełny"},
    };
    for (const auto& p : przypadki) {
        Srodowisko s;
        if (!p.plik.isEmpty()) s.folder.zapiszBajty(QStringLiteral("FIRMA\\Vat7\\VATR032024.dta"), p.plik);
        DeklaracjaVAT7 okno;
        // Marks in the window that would be lost if a refused load cleared it or filled some of
        // its boxes first.
        okno.pole(19) = QStringLiteral("5");
        okno.Check3 = true;
        s.dialogi.wpisz(p.odpowiedz);
        const WynikVAT7 w = WczytajVAT7(okno, s.stan, s.dialogi);
        EXPECT_FALSE(w.wykonano) << p.opis;
        EXPECT_EQ(w.deklaracja, okno) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << ": " << s.dialogi.komunikaty().join(u'|').toStdString();
        EXPECT_EQ(s.stan.wlasna.NazwaFirmy, QStringLiteral("Sklep Żółw")) << p.opis;
    }
}

TEST(WczytajVAT7, AnulowanieWczytujeMiesiacDatyListyIZostawiaZmienneFirmy) {
    Srodowisko s;
    DeklaracjaVAT7 d = Wypelniona();
    d.txtMM = QStringLiteral("04");
    d.firma.NazwaFirmy = QStringLiteral("Firma z deklaracji");
    d.firma.UrzadSkarbowyFirmy = QStringLiteral("US Gdańsk");
    d.firma.RodzajPlatnika = QStringLiteral("F");
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Vat7\\VATR042024.dta"), TrescDeklaracjiVAT7(d, {4, 2024}));
    // Cancelling the question does not cancel the load: the list date 15-04-2024 supplies the
    // period, its own month and not the one before, so 042024 is read. The company data in the
    // file goes to the window, while the state keeps its own.
    s.dialogi.anuluj();
    const WynikVAT7 w = WczytajVAT7(DeklaracjaVAT7{}, s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano);
    EXPECT_EQ(s.dialogi.zapis()[0].rodzaj, ZapisKomunikatu::Rodzaj::Pytanie);
    EXPECT_EQ(w.deklaracja.txtMM, QStringLiteral("04"));
    EXPECT_EQ(w.deklaracja.firma.NazwaFirmy, QStringLiteral("Firma z deklaracji"));
    EXPECT_EQ(w.deklaracja.firma.UrzadSkarbowyFirmy, QStringLiteral("US Gdańsk"));
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, QStringLiteral("Sklep Żółw"));
    EXPECT_EQ(s.stan.wlasna.UrzadSkarbowyFirmy, QStringLiteral("US Kraków"));
    EXPECT_EQ(s.stan.wlasna.RodzajPlatnika, QStringLiteral("P"));
    EXPECT_EQ(s.stan.klient.KrajKlienta, QStringLiteral("NIEMCY"));
}

TEST(PobierzZPoprzedniegoVAT7, PrzeniesienieNadwyzki) {
    struct Przypadek {
        const char* opis;
        QString mm, rrrr;
        QString plik, p51, p62;  // last month's file; an empty name: none
        QString p39;
        QString komunikat;  // empty: none
    };
    // Box 39 takes last month's surplus from box 62 only if box 51 shows no tax paid. In January
    // 2025 the file is 122024, and 1200 arrives with a leading blank. With 150 paid in September,
    // 39 becomes 0 despite the 300 in box 62, and a message says why. If both amounts are 0 or
    // empty, the typed 77 stays and nothing is shown. It also stays when the file is missing, an
    // amount is no number or the period is wrong, but then with a message.
    const Przypadek przypadki[] = {
        {"January from December", "01", "2025", "122024", "0", "1200", " 1200", ""},
        {"10 from 09, tax paid", "10", "2024", "092024", "150", "300", "0",
         "W miesiącu poprzednim 09-2024 wpłacono VAT w kwocie 150zł "},
        {"nothing to carry", "03", "2024", "022024", "0", "0", "77", ""},
        {"empty boxes count as 0", "03", "2024", "022024", "", "", "77", ""},
        {"no file", "03", "2024", "", "", "", "77", "Brak zbioru VAT-7 z poprzedniego miesiąca "},
        {"a box that is no number", "03", "2024", "022024", "0", "abc", "77", "pole 62 zawiera \"abc\""},
        {"month 13", "13", "2024", "122024", "0", "1200", "77", "Błędny okres rozliczeniowy"},
        {"a path for a month", "..\\x", "2024", "122024", "0", "1200", "77", "Błędny okres rozliczeniowy"},
    };
    for (const auto& p : przypadki) {
        Srodowisko s;
        if (!p.plik.isEmpty()) s.poprzednia(p.plik, p.p51, p.p62);
        DeklaracjaVAT7 d;
        d.txtMM = p.mm;
        d.txtRRRR = p.rrrr;
        d.pole(39) = QStringLiteral("77");
        // Last month's box 51 is only consulted; the current window's own value has to survive.
        d.pole(51) = QStringLiteral("5");
        const WynikVAT7 w = PobierzZPoprzedniegoVAT7(d, s.stan, s.dialogi);
        EXPECT_EQ(w.deklaracja.pole(39), p.p39) << p.opis;
        EXPECT_EQ(w.deklaracja.pole(51), QStringLiteral("5")) << p.opis;
        if (p.komunikat.isEmpty()) {
            EXPECT_TRUE(s.dialogi.zapis().empty()) << p.opis;
        } else {
            ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
            EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(p.komunikat)) << p.opis << ": "
                                                                        << s.dialogi.komunikaty()[0].toStdString();
        }
        EXPECT_EQ(s.stan.wlasna.NazwaFirmy, QStringLiteral("Sklep Żółw")) << p.opis;
        EXPECT_EQ(w.deklaracja.firma, d.firma) << p.opis;
    }
}

// The table above looks for a part of the message only; here the full text, title and icon are
// fixed, with the month shown as two digits.
TEST(PobierzZPoprzedniegoVAT7, KomunikatWplaty) {
    Srodowisko s;
    s.poprzednia(QStringLiteral("092024"), QStringLiteral("150"), QStringLiteral("300"));
    DeklaracjaVAT7 d;
    d.txtMM = QStringLiteral("10");
    d.txtRRRR = QStringLiteral("2024");
    PobierzZPoprzedniegoVAT7(d, s.stan, s.dialogi);
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, QStringLiteral("W miesiącu poprzednim 09-2024 wpłacono VAT w kwocie 150zł "));
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("Nie odliczamy w tym miesiącu !!"));
    EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Informacja);
}
