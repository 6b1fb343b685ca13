/*
 * Tests the month's FK journal from the bytes of its file to the contents of its opened window. A
 * month of 36 or 44 items per entry goes through WypelnijDziennikFK into a model of rows with a
 * summary, and the labels are made of that summary. The yardstick for a filled model is the same
 * month read by CzytajKsiegeMiesiecznaCala and passed entry by entry to WierszDziennikaFKWpisu.
 * The last tests open the journal with OtworzDziennikFK from a prepared folder, whole or with a
 * file removed or cut, and check when a write is refused.
 */
#include "core/ledger/dziennik_fk.h"
#include "core/documents/dziennik_fk.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "support/folder_testowy.h"
#include "support/ksiega_testowa.h"

#include <gtest/gtest.h>
#include <functional>

namespace {
// The year decides how a car cost is counted, and the proportion enters the VAT reduction label.
// The rates are not set here, so the tests rest on the defaults of KontekstDziennikaFK.
KontekstDziennikaFK Kontekst(const char* rok = "2021", const char* proporcja = "0,85") {
    KontekstDziennikaFK k;
    k.rok = QString::fromLatin1(rok);
    k.proporcja = QString::fromLatin1(proporcja);
    return k;
}

// A journal line of 36 items as the ledger writes it: field 5 packed, field 16 empty, an account in 35.
const QByteArray kLinia36 =
    "1,\"05\",\"A1\",\"Polna SA\",\" 00-950 Warszawa    Polna        12/ 3\",\"Zakupy\",\"0\",\"0\",\"200.00\",\"0\","
    "\"0\",\"0\",\"0\",\"05-03-2021\",\"\",\"\",\"5260001234\",\"0\",\"0\",\"0\",\"0\",\"200,00\",\"0\",\"0\",\"0\",\"0\","
    "\"0\",\"0\",\"0\",\"V\",\"0\",\"\",\"100\",\"0\",\"201-1\",\"0\"";

// The entries are first written as a file of the long layout and then read from it, so the model
// is filled the way a stored month is.
ModelDziennikaFK Wypelniony(const std::vector<WpisKsiegi>& wpisy, const KontekstDziennikaFK& k) {
    ModelDziennikaFK m;
    WypelnijDziennikFK(m, BajtyKsiegi(wpisy, kPolaKsiegiDlugiej), kPolaKsiegiDlugiej, k);
    return m;
}
}  // namespace

TEST(DziennikFK, NazwyPlikowIAdres) {
    FolderTestowy folder;
    // The last argument is the final month of the short layout: 02-2020 itself still has 36 items,
    // and 03-2021, which comes after it, has 44.
    const auto d = DziennikFKOkresu(folder.sciezka(), *OkresMiesiacaZPol("03", "2021"), "202002");
    EXPECT_TRUE(d.plik.pelna().endsWith("Fk/Fk2103.dta")) << d.plik.pelna().toStdString();
    EXPECT_TRUE(d.kopiaSortowania.pelna().endsWith("Fk/Fk2103.tym"));
    EXPECT_EQ(d.tymczasowy, "FkT.dta");
    EXPECT_EQ(d.tymczasowyZamkniecia, "FkT2103.dta");
    EXPECT_EQ(d.liczbaPol, 44);
    EXPECT_EQ(DziennikFKOkresu(folder.sciezka(), *OkresMiesiacaZPol("02", "2020"), "202002").liczbaPol, 36);
    EXPECT_TRUE(ObrotyKontaFKRoku(folder.sciezka(), 2021, "201-1")->pelna().endsWith("Fk/FKS2021201-1.dta"));
    // The account becomes part of a file name, so one that is empty or could lead to another
    // folder or drive gives no path.
    for (const char* zle : {"..", "a/b", "a\\b", "", "c:x"})
        EXPECT_FALSE(ObrotyKontaFKRoku(folder.sciezka(), 2021, zle)) << zle;

    // The address has fixed widths, 38 characters in all: a blank, 6 for the code, a blank, 11 for
    // the town, a blank, 11 for the street, a blank, 3 for the house, a slash and 2 for the flat.
    // Names are filled on the right and numbers on the left.
    const QString adres = AdresDziennikaFK("00-950", "Warszawa", "Polna", "12", "3");
    EXPECT_EQ(adres, " 00-950 Warszawa    Polna        12/ 3");
    EXPECT_EQ(adres.size(), 38);
    // Parts too long for their width are cut at different ends: code, town and street keep their
    // beginning, while house 1234 keeps 234 and flat 567 keeps 67.
    EXPECT_EQ(AdresDziennikaFK(" 00-950123 ", "Konstancin-Jeziorna", "Aleja Krakowska", "1234", "567"),
              " 00-950 Konstancin- Aleja Krako 234/67");
}

// Both layouts read and go back byte for byte; 44 items end in eight empty ones after field 36.
TEST(DziennikFK, UkladyBajtWBajt) {
    // The replacement works on a copy, as replace changes the array it is called on and kLinia36
    // has to stay the first line.
    const QByteArray m36 = kLinia36 + "\r\n" + QByteArray(kLinia36).replace("1,\"05\"", "2,\"06\"") + "\r\n";
    QByteArray m44;
    // Splitting at LF leaves the CR on each line, which chopped(1) takes off before the commas are
    // added. Eight commas after item 36 make eight more empty items, 44 in all. The empty piece
    // after the last LF is skipped.
    for (const auto& l : m36.split('\n'))
        if (!l.isEmpty()) m44 += l.chopped(1) + ",,,,,,,,\r\n";
    for (const auto& [dane, pola] : {std::pair{m36, 36}, std::pair{m44, 44}}) {
        const auto odczyt = CzytajKsiegeMiesiecznaCala(dane, pola);
        ASSERT_TRUE(odczyt.caly()) << pola;
        ASSERT_EQ(odczyt.rekordy.size(), 2u);
        EXPECT_EQ(odczyt.rekordy[0].pole(16).tekst(), "");
        EXPECT_EQ(odczyt.rekordy[0].pole(35).tekst(), "201-1");
        EXPECT_EQ(ZapiszWpisyKsiegi(odczyt.rekordy, pola), dane) << pola;
    }
    // A month cut short, and a month of 36 items read as 44: reported with their record; the model refuses.
    const auto k = Kontekst();
    for (const auto& [dane, pola, rekord] :
         {std::tuple{m36.left(m36.size() - 40), 36, 2}, std::tuple{m36, 44, 1}}) {
        ModelDziennikaFK m;
        WypelnijDziennikFK(m, dane, pola, k);
        EXPECT_EQ(m.rekordPrzerwania, rekord) << pola;
        // The entries before the break stay in the model for display. It may not be written back,
        // as the unread rest of the month would be lost.
        EXPECT_EQ(m.wiersze.size(), static_cast<std::size_t>(rekord - 1));
        EXPECT_FALSE(m.moznaZapisac());
    }
    ModelDziennikaFK m;
    WypelnijDziennikFK(m, m44, 44, k);
    EXPECT_TRUE(m.moznaZapisac());
}

// The kinds, the cells and the summary of single entries, at the default rates A 23, B 8, C 5, D 0.
TEST(DziennikFK, RodzajeKomorkiISumy) {
    // Columns 7, 8 and 9 show revenue, purchase and costs. Fields 22 and 28 both count at rate A:
    // 100 + 50 give a VAT of 34.5. A car cost of 50 on a base of 100 has VAT of 23, of which half,
    // 11.5, is counted. Column 16 then shows 100 + 11,5 = 111,5 for 2018, and for 2021 75% of
    // that, 83,625 rounded to 83,63. Field 36 set to "1" makes a cost shared, and it then counts
    // in both the cost and the shared sums.
    const struct {
        const char* opis;
        const char* rok;
        WpisKsiegi wpis;
        const char* rodzaj;
        const char* kol7;
        const char* kol8;
        const char* kol9;
        const char* kol16;
        double przychod, vatP, zakup, vatZ, koszt, vatK, wspolny, vatWsp, zwolniony;
    } przypadki[] = {
        {"sales at rate A", "2021", WpisTestowy(1, {{7, "100,00"}, {22, "100,00"}}), "Pr", "100", "0", "0", "", 100,
         23, 0, 0, 0, 0, 0, 0, 0},
        {"sales and other revenue", "2021", WpisTestowy(1, {{7, "100"}, {8, "50"}, {22, "100"}, {28, "50"}, {23, "7"}}),
         "PP", "150", "0", "0", "", 150, 34.5, 0, 0, 0, 0, 0, 0, 7},
        {"purchase", "2021", WpisTestowy(1, {{9, "200,00"}, {22, "200,00"}}), "Zp", "0", "200", "0", "", 0, 0, 200, 46,
         0, 0, 0, 0, 0},
        {"car cost 2021", "2021", WpisTestowy(1, {{13, "50,00"}, {28, "100,00"}, {33, "50"}}), "Kt", "0", "0", "50",
         "83,63", 0, 0, 0, 0, 50, 11.5, 0, 0, 0},
        {"car cost 2018", "2018", WpisTestowy(1, {{13, "50,00"}, {28, "100,00"}, {33, "50"}}), "Kt", "0", "0", "50",
         "111,5", 0, 0, 0, 0, 50, 11.5, 0, 0, 0},
        {"shared cost", "2021", WpisTestowy(1, {{11, "50"}, {13, "30"}, {28, "100"}, {36, "1"}}), "Kt", "0", "0", "80",
         "30", 0, 0, 0, 0, 80, 23, 80, 23, 0},
        {"shared cost at rate C", "2021", WpisTestowy(1, {{13, "100"}, {25, "100"}, {36, "1"}}), "Kt", "0", "0", "100",
         "100", 0, 0, 0, 0, 100, 5, 100, 5, 0},
        {"an empty entry", "2021", WpisTestowy(1, {}), "", "0", "0", "0", "", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"half a zloty", "2021", WpisTestowy(1, {{9, "0,50"}}), "Zp", "0", "0,5", "0", "", 0, 0, 0.5, 0, 0, 0, 0, 0, 0},
        {"purchase with costs", "2021", WpisTestowy(1, {{9, "10"}, {10, "5"}}), "ZK", "0", "10", "5", "", 0, 0, 10, 0, 5,
         0, 0, 0, 0},
        {"rate C in field 19", "2021", WpisTestowy(1, {{7, "100"}, {19, "100"}}), "Pr", "100", "0", "0", "", 100, 5, 0,
         0, 0, 0, 0, 0, 0},
        {"rate D in field 18", "2021", WpisTestowy(1, {{7, "100"}, {18, "100"}}), "Pr", "100", "0", "0", "", 100, 0, 0,
         0, 0, 0, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        const auto k = Kontekst(p.rok);
        // WierszDziennikaFKWpisu adds the entry's amounts to the summary it is given, so each case
        // needs a fresh one to see the sums of its own entry alone.
        PodsumowanieDziennikaFK s;
        const auto r = WierszDziennikaFKWpisu(p.wpis, 1, k, s);
        EXPECT_EQ(r.komorka(3), p.rodzaj) << p.opis;
        EXPECT_EQ(r.komorka(7), p.kol7) << p.opis;
        EXPECT_EQ(r.komorka(8), p.kol8) << p.opis;
        EXPECT_EQ(r.komorka(9), p.kol9) << p.opis;
        EXPECT_EQ(r.komorka(16), p.kol16) << p.opis;
        EXPECT_EQ(r.wpis.pole(13).tekst(), p.wpis.pole(13).tekst()) << p.opis;  // the record keeps field 13
        EXPECT_DOUBLE_EQ(s.przychodNetto.wartosc(), p.przychod) << p.opis;
        EXPECT_DOUBLE_EQ(s.vatSprzedazy.wartosc(), p.vatP) << p.opis;
        EXPECT_DOUBLE_EQ(s.zakupNetto.wartosc(), p.zakup) << p.opis;
        EXPECT_DOUBLE_EQ(s.vatZakupu.wartosc(), p.vatZ) << p.opis;
        EXPECT_DOUBLE_EQ(s.kosztNetto.wartosc(), p.koszt) << p.opis;
        EXPECT_DOUBLE_EQ(s.VatKosztow(), p.vatK) << p.opis;
        EXPECT_DOUBLE_EQ(s.kosztWspolny.wartosc(), p.wspolny) << p.opis;
        // This sum is a plain floating-point number, unlike the amounts read with wartosc(), hence
        // the tolerance.
        EXPECT_NEAR(s.vatWspolny, p.vatWsp, 1e-9) << p.opis;
        EXPECT_DOUBLE_EQ(s.przychodZwolniony.wartosc(), p.zwolniony) << p.opis;
    }
}

TEST(DziennikFK, KluczIEtykiety) {
    // The key is the day, the kind and the document number filled with zeros on the right to 16
    // characters: 2 + 2 + 16 = 20.
    EXPECT_EQ(KluczKolejki("05", "Zp", "A1"), "05ZpA100000000000000");
    EXPECT_EQ(KluczKolejki("05", "Zp", "A1").size(), 20);

    const auto k = Kontekst();
    const auto F = [&](std::vector<WpisKsiegi> w) { return Wypelniony(w, k); };
    const auto e = [&](const ModelDziennikaFK& m) { return EtykietyDziennikaFKSum(m.sumy, k.proporcja); };
    const auto pusty = e(F({}));
    // An empty month shows its sums as "00,00" but its margin as a bare "0".
    EXPECT_EQ(pusty.lbRazemNettoPrzychod, "00,00");
    EXPECT_EQ(pusty.LbMarza, "0");

    EXPECT_EQ(e(F({WpisTestowy(1, {{7, "100,00"}, {22, "100,00"}})})).LbRazemPrzychodBrutto, "123,00");
    // The shared VAT is 23% of 100, that is 23. At a proportion of 0,85 the part not deducted is
    // 23 * 0,15 = 3,45, shown in whole zlotys with two digits.
    EXPECT_EQ(e(F({WpisTestowy(1, {{11, "50"}, {13, "30"}, {28, "100"}, {36, "1"}})})).LbKwotaZmniejszeniaVAT, "03");
    // The margin is revenue as a percentage of purchases: 150 to 100 gives 150,00%. Without
    // purchases there is nothing to divide by, and with revenue of 80 against 100 the label is "0"
    // as well.
    const struct {
        const char* przychod;
        const char* zakup;
        const char* marza;
    } marze[] = {{"80", "0", "0"}, {"80", "100", "0"}, {"150", "100", "150,00%"}};
    for (const auto& p : marze)
        EXPECT_EQ(e(F({WpisTestowy(1, {{7, p.przychod}}), WpisTestowy(2, {{9, p.zakup}})})).LbMarza, p.marza);

    // Every grosz of a large revenue in every label.
    const auto duzy = e(F({WpisTestowy(1, {{7, "1234567,89"}, {22, "1234567,89"}})}));
    // The VAT is 1234567,89 * 0,23 = 283950,6147, cut to 283950,61 by rounding, and the gross is
    // the sum of the two rounded amounts. Thousands are parted by a no-break space, so an ordinary
    // blank in the expected text would not match.
    EXPECT_EQ(duzy.lbRazemNettoPrzychod, QString::fromUtf8("1\u00A0234\u00A0567,89"));
    EXPECT_EQ(duzy.lbRazemVatSprzedazy, QString::fromUtf8("283\u00A0950,61"));
    EXPECT_EQ(duzy.LbRazemPrzychodBrutto, QString::fromUtf8("1\u00A0518\u00A0518,50"));
    EXPECT_EQ(duzy.LbZyskBrutto, QString::fromUtf8("1\u00A0234\u00A0567,89"));
    EXPECT_EQ(duzy.lbRazemRoznica, QString::fromUtf8("283\u00A0950,61"));
}

// The opening and a reload of the same file give identical cells and labels; a large month loads whole.
TEST(DziennikFK, PrzeladowanieTakieSamo) {
    FolderTestowy folder;
    const auto d = DziennikFKOkresu(folder.sciezka(), *OkresMiesiacaZPol("03", "2021"), "202002");
    std::vector<WpisKsiegi> wpisy;
    // Odd entries carry a car cost of 1 and even ones a cost of 0, so rows of both sorts are
    // compared below.
    for (int i = 1; i <= 40000; ++i)
        wpisy.push_back(WpisTestowy(i, {{2, "05"}, {3, "F1"}, {7, "10,01"}, {22, "10,01"}, {13, i % 2 ? "1" : "0"},
                                        {28, "3"}, {33, "50"}}));
    folder.zapiszBajty("Fk\\Fk2103.dta", BajtyKsiegi(wpisy, 44));
    const auto k = Kontekst();
    ModelDziennikaFK otwarcie, przeladowanie;
    ASSERT_TRUE(WczytajDziennikFK(otwarcie, d, k));
    ASSERT_EQ(otwarcie.wiersze.size(), 40000u);
    EXPECT_TRUE(otwarcie.moznaZapisac());
    // The row put in beforehand must be gone after the load: a load that appended would end with
    // 40001 rows.
    przeladowanie.wiersze.push_back({});
    ASSERT_TRUE(WczytajDziennikFK(przeladowanie, d, k));
    ASSERT_EQ(przeladowanie.wiersze.size(), 40000u);
    // Comparing every row would take long. The odd step of 997 lands on odd and even entries in
    // turn.
    for (std::size_t i = 0; i < 40000; i += 997)
        for (int kol = 0; kol < kKolumnyDziennikaFK; ++kol)
            EXPECT_EQ(otwarcie.wiersze[i].komorka(kol), przeladowanie.wiersze[i].komorka(kol));
    EXPECT_EQ(EtykietyDziennikaFKSum(otwarcie.sumy, k.proporcja), EtykietyDziennikaFKSum(przeladowanie.sumy, k.proporcja));
    EXPECT_EQ(otwarcie.sumy.przychodNetto.grosze(), 40000LL * 1001);
    // VAT is rounded for each entry: 10,01 * 0,23 = 2,3023 gives 230 grosze, 92000,00 over the
    // month, whereas rounding the total once would give 92092,00. The 3 in field 28 adds nothing
    // here, as the entries have no other revenue.
    EXPECT_EQ(otwarcie.sumy.vatSprzedazy.grosze(), 40000LL * 230);

    ModelDziennikaFK brak;
    // April has no file. The load reports this by its result, not by an exception, and the model
    // stays closed to writing.
    EXPECT_FALSE(WczytajDziennikFK(brak, DziennikFKOkresu(folder.sciezka(), *OkresMiesiacaZPol("04", "2021"), "202002"), k));
    EXPECT_FALSE(brak.moznaZapisac());
}

// A fill keeps each row's entry in the journal's bytes: its cells, its entry and the summary are those of rows
// made of the entries read whole, in both layouts, for lines the writer would not write and a cut month too.
TEST(DziennikFK, WierszeZBajtowJakZWpisow) {
    // The entries hold what a plain rewrite would change: decimal points, a day with a word after
    // it, quotes and commas within a text, and a negative amount. A row that normalised its entry
    // on reading would differ in the raw items below.
    const std::vector<WpisKsiegi> wpisy = {
        WpisTestowy(1, {{2, "05"}, {3, "FV/1"}, {4, "Łódź \"Lux\", sp."}, {7, "12.5"}, {22, "12.5"}, {19, "1,5"}}),
        WpisTestowy(2, {{2, "07 lipca"}, {3, "Z"}, {9, "3.5"}, {13, "0.00"}, {18, "4.5"}, {23, "2"}}),
        WpisTestowy(3, {{2, "01"}, {3, "K"}, {13, "50,00"}, {28, "100,00"}, {33, "50"}}),
        WpisTestowy(4, {{2, "02"}, {3, "W"}, {11, "50"}, {13, "30"}, {25, "10"}, {28, "100"}, {36, "1"}}),
        WpisTestowy(5, {{2, "03"}, {3, "P"}, {8, "20"}, {28, "20"}, {29, "5"}, {12, "-7,25"}}),
    };
    const auto k = Kontekst();
    for (int pola : {36, 44}) {
        const QByteArray crlf = BajtyKsiegi(wpisy, pola);
        QByteArray lf = crlf;
        lf.replace("\r\n", "\n");
        // The same month comes in four forms: with CR LF, with LF alone, with its last 30 bytes
        // missing, and with the old DOS end-of-file byte after the last line.
        for (const QByteArray& dane : {crlf, lf, crlf.left(crlf.size() - 30), crlf + "\x1a"}) {
            ModelDziennikaFK m;
            WypelnijDziennikFK(m, dane, pola, k);
            const auto odczyt = CzytajKsiegeMiesiecznaCala(dane, pola);
            EXPECT_EQ(m.rekordPrzerwania, odczyt.rekordPrzerwania) << pola;
            ASSERT_EQ(m.wiersze.size(), odczyt.rekordy.size()) << pola;
            PodsumowanieDziennikaFK s;
            for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i) {
                // The summary runs on through all the rows, so after the loop it can be held
                // against the model's. Row numbers start at 1, the index at 0.
                const auto r = WierszDziennikaFKWpisu(odczyt.rekordy[i], static_cast<int>(i) + 1, k, s);
                for (int kol = 0; kol < kKolumnyDziennikaFK; ++kol)
                    EXPECT_EQ(m.wiersze[i].komorka(kol), r.komorka(kol)) << pola << " " << i << " " << kol;
                // The raw items are compared up to the long layout's count for a 36-item month
                // too, so the fields beyond its end must agree as well.
                for (int n = 1; n <= kPolaKsiegiDlugiej; ++n)
                    EXPECT_EQ(m.wiersze[i].wpis.pole(n).surowe(), odczyt.rekordy[i].pole(n).surowe()) << pola << " " << n;
            }
            EXPECT_EQ(EtykietyDziennikaFKSum(m.sumy, k.proporcja), EtykietyDziennikaFKSum(s, k.proporcja)) << pola;
            EXPECT_EQ(m.sumy.polowkiVatSamochodu, s.polowkiVatSamochodu) << pola;
        }
    }
}

// A long journal is filled in runs of entries on a few threads: its rows, their cells and entries, the summary,
// where reading stops and the first error are those of rows made of its entries one after another, whatever
// the month's form (entries over two lines, odd line ends, a cut end, the short layout) and where amounts pass
// the summary's bound, in one run or only in the runs together.
TEST(DziennikFK, WypelnienieWBiegachJakPoKolei) {
    std::vector<OsobliwyMiesiac> miesiace = OsobliweMiesiaceWBiegach();
    // A case keeps a function, not the bytes, so each long month is built when its turn comes and
    // the months are not all held in memory at once.
    const auto dodaj = [&](const char* opis, std::function<QByteArray()> bajty) { miesiace.push_back({opis, std::move(bajty)}); };
    dodaj("car costs, shared costs and decimal points over the runs", [] {
        // Each triple is an entry, a field and its text. The entries chosen lie far apart, up to
        // the last one, so that they fall into different runs.
        return MiesiacWBiegachZPolami({{10, 13, "50,00"}, {10, 28, "100,00"}, {10, 33, "50"}, {2049, 36, "1"},
                                       {2049, 13, "7.5"}, {2049, 25, "10"}, {3000, 7, "12.5"}, {3000, 22, "12.5"},
                                       {kWpisowMiesiacaWBiegach - 1, 9, "3.5"}});
    });
    dodaj("an amount past the largest in the middle", [] { return MiesiacWBiegachZPolami({{2600, 10, "99999999999999999"}}); });
    // Each amount fits on its own. A check made within single runs would miss the excess, which
    // appears when the sums of the runs are joined.
    dodaj("revenue past its bound in the third run only together",
          [] { return MiesiacWBiegachZPolami({{101, 7, "9999999999999,99"}, {3101, 7, "9999999999999,99"}}); });
    // The two amounts bring the total back to where it was, so whether this is an error depends on
    // the order of adding. The pass below decides it.
    dodaj("amounts that would pass the bound but cancel", [] {
        return MiesiacWBiegachZPolami({{2101, 7, "9999999999999,99"}, {2103, 7, "-9999999999999,99"}});
    });
    const auto k = Kontekst();
    for (const OsobliwyMiesiac& t : miesiace) {
        const QByteArray dane = t.bajty();
        const auto odczyt = CzytajKsiegeMiesiecznaCala(dane, kPolaKsiegiDlugiej);
        PodsumowanieDziennikaFK s;
        std::vector<WierszDziennikaFK> oczekiwane;
        bool bladPoKolei = false;
        // No case states its outcome. Making the rows one after another settles whether the month
        // is an error, and the fill in runs has to agree. The rows made before an error are not
        // compared, as the fill must then throw too.
        try {
            for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i)
                oczekiwane.push_back(WierszDziennikaFKWpisu(odczyt.rekordy[i], static_cast<int>(i) + 1, k, s));
        } catch (const Blad&) {
            bladPoKolei = true;
        }
        ModelDziennikaFK m;
        if (bladPoKolei) {
            EXPECT_THROW(WypelnijDziennikFK(m, dane, kPolaKsiegiDlugiej, k), Blad) << t.opis;
            continue;
        }
        ASSERT_NO_THROW(WypelnijDziennikFK(m, dane, kPolaKsiegiDlugiej, k)) << t.opis;
        EXPECT_EQ(m.rekordPrzerwania, odczyt.rekordPrzerwania) << t.opis;
        ASSERT_EQ(m.wiersze.size(), oczekiwane.size()) << t.opis;
        for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
            // The position in the file counts from 0, unlike the running number given to the row
            // above, which counts from 1.
            EXPECT_EQ(m.wiersze[i].pozycjaWPliku, static_cast<int>(i)) << t.opis;
            // ASSERT stops at the first difference; one shifted entry would otherwise report
            // thousands of cells.
            for (int kol = 0; kol < kKolumnyDziennikaFK; ++kol)
                ASSERT_EQ(m.wiersze[i].komorka(kol), oczekiwane[i].komorka(kol)) << t.opis << " " << i << " " << kol;
            for (int n = 1; n <= kPolaKsiegiDlugiej; ++n)
                ASSERT_EQ(m.wiersze[i].wpis.pole(n).surowe(), odczyt.rekordy[i].pole(n).surowe()) << t.opis << " " << n;
        }
        EXPECT_EQ(EtykietyDziennikaFKSum(m.sumy, k.proporcja), EtykietyDziennikaFKSum(s, k.proporcja)) << t.opis;
        EXPECT_EQ(m.sumy.polowkiVatSamochodu, s.polowkiVatSamochodu) << t.opis;
        // An exact comparison of floating-point sums: adding the same numbers in another grouping
        // can change the last digits, so joining the runs must give the very value of the pass in
        // order.
        EXPECT_EQ(m.sumy.vatWspolny, s.vatWspolny) << t.opis;
        // A month read whole is kept for the writers, its last entry ending where a pass one entry after another
        // ends.
        EXPECT_EQ(m.moznaZapisac(), odczyt.caly()) << t.opis;
        if (odczyt.caly()) {
            EXPECT_EQ(m.wpisowZrodla, static_cast<int>(m.wiersze.size())) << t.opis;
            CzytnikPozycji c(dane);
            // The walk asks for field 1 and does nothing with it. What matters is where the reader
            // stands after the last entry, which koniecZrodla has to match.
            const int jeden[] = {1};
            PrzejdzDziennikFK(c, kPolaKsiegiDlugiej, jeden, [](qsizetype, const auto&) {});
            EXPECT_EQ(m.koniecZrodla, c.pozycja()) << t.opis;
        }
    }
}

// The cells a read row makes when shown: amounts with a decimal point shown with the comma, the purchase
// column formatted, the day cut to two characters, the running number and the sort key; a cell set on the row
// is shown in place of what the entry gives, and a copied row keeps it.
TEST(DziennikFK, KomorkiWierszaZWpisu) {
    PodsumowanieDziennikaFK s;
    // The row is number 25 while the entry's own field 1 is 1, so column 0 shows which of the two
    // is used. With both revenue and a purchase filled in, the kind is "Zp".
    auto r = WierszDziennikaFKWpisu(
        WpisTestowy(1, {{2, "07 lipca"}, {3, "FV/1"}, {7, "12.5"}, {9, "3.5"}, {13, "0.00"}, {22, "12.5"}, {18, "4.5"}}),
        25, Kontekst(), s);
    // The day is cut in column 2 but whole in the sort key, which therefore grows from 20 to 26
    // characters. Column 12 has two decimals where column 8 drops the last zero, and column 19
    // keeps the decimal point as stored. Columns 40 and -1 lie outside the table and give an empty
    // text, not an error.
    const struct {
        int kolumna;
        const char* tekst;
    } przypadki[] = {
        {0, "25"}, {1, "FV/1"}, {2, "07"}, {3, "Zp"}, {7, "12,5"}, {8, "3,5"}, {9, "0"}, {10, "12,5"}, {12, "3,50"},
        {16, "0,00"}, {19, "4.5"}, {23, "12,5"}, {39, "07 lipcaZpFV/1000000000000"}, {40, ""}, {-1, ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(r.komorka(p.kolumna), p.tekst) << p.kolumna;
    // A cell set here goes before the value worked out from the entry. The copy must carry it
    // along and still work out the cells that were not set, such as the day.
    r.komorki[KolumnaDziennikaFK::NrKo] = QStringLiteral("7");
    const WierszDziennikaFK kopia = r;
    EXPECT_EQ(kopia.komorka(KolumnaDziennikaFK::NrKo), "7");
    EXPECT_EQ(kopia.komorka(KolumnaDziennikaFK::Dzien), "07");
}

// A pulled row maps its cells to a record by the column of each field.
TEST(DziennikFK, WierszPobrany) {
    PodsumowanieDziennikaFK s;
    const auto r = WierszDziennikaFKWpisu(WpisTestowy(1, {{2, "07"}, {3, "FV/1"}, {7, "10"}, {35, "700"}, {17, "123"}}),
                                          1, Kontekst(), s);
    QStringList komorki;
    // Every column is passed in its order, as dopiszKomorki finds each field by the column's place
    // in the list.
    for (int kol = 0; kol < kKolumnyDziennikaFK; ++kol) komorki << r.komorka(kol);
    ModelDziennikaFK m;
    m.dopiszKomorki(komorki);
    const WpisKsiegi& w = m.wiersze.back().wpis;
    // -1 marks a row that has no entry in the journal's file, where positions start at 0.
    EXPECT_EQ(m.wiersze.back().pozycjaWPliku, -1);
    EXPECT_EQ(w.pole(2).tekst(), "07");
    EXPECT_EQ(w.pole(3).tekst(), "FV/1");
    EXPECT_EQ(w.pole(7).tekst(), "10");
    EXPECT_EQ(w.pole(17).tekst(), "123");
    EXPECT_EQ(w.pole(35).tekst(), "700");
    EXPECT_EQ(w.pole(16).tekst(), "");
}

#include "core/ledger/otwarcie_fk.h"
#include "core/common/app_state.h"
#include "support/srodowisko_testowe.h"

#include <QDir>

namespace {
// The files of the opening for FIRMA, the year's proportion 0,9 in December and 0,5 in the other months;
// NumS's March line "3,1,17,m", warehouses A and B with B this installation's.
struct OtwarcieFK : SrodowiskoTestowe {
    // The working date chooses the journal of March 2021 and the day shown in the window.
    explicit OtwarcieFK(const PlikiOtwarciaKsiegi& pliki = {}) : SrodowiskoTestowe({.dataListy = "05-03-2021"}) {
        // March 2021 comes after this month, so the journal is read in the 44-item layout in which
        // it is written below.
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        // The own firm's name and tax office differ from anything of FIRMA, so an opening that
        // overwrote them would be noticed.
        stan.wlasna.NazwaFirmy = QStringLiteral("Nasza");
        stan.wlasna.UrzadSkarbowyFirmy = QStringLiteral("US Nasz");
        ZapiszPlikiOtwarcia(folder, pliki);
        // One sale of 100 and one purchase of 50, both at rate A, give the labels checked below:
        // 100 + 23 = 123,00 gross revenue and a VAT on purchases of 11,50.
        folder.zapiszBajty("FIRMA\\Fk\\Fk2103.dta",
                           BajtyKsiegi({WpisTestowy(1, {{2, "05"}, {3, "F1"}, {7, "100,00"}, {22, "100,00"}}),
                                        WpisTestowy(2, {{2, "06"}, {3, "Z1"}, {9, "50,00"}, {22, "50,00"}})},
                                       44));
        folder.zapisz("FIRMA\\Fk\\PlanKont.txt",
                      "1,\"0\",\"010\",\"1\",\"Środki trwałe\",\"Syntetyczne\",\"Dwustronne\",\"0,00\",\"0,00\",\"0,00\","
                      "\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"On\",\"01-01-2021\",\"\",\"\",\"\"\n");
    }
};
}  // namespace

TEST(OtwarcieDziennikaFK, PelneOtwarcie) {
    OtwarcieFK t({.proporcja = QStringLiteral("0,85")});
    const WynikOtwarciaFK w = OtworzDziennikFK(t.stan, t.dialogi);
    // The messages are checked first: should a step fail, its text explains the mismatches that
    // follow.
    EXPECT_TRUE(t.dialogi.komunikaty().isEmpty()) << t.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_TRUE(w.zakonczono);
    EXPECT_EQ(w.caption, "Księga Finansowa FK dla firmy FIRMA");
    EXPECT_EQ(w.txtMM, "03");
    EXPECT_EQ(w.txtRRRR, "2021");
    EXPECT_EQ(w.cmbDzien, "05");
    EXPECT_EQ(w.dziennik.plik.nazwa(), "Fk2103.dta");
    EXPECT_EQ((QStringList{w.Label9, w.Label10, w.Label11, w.Label12, w.Label13, w.Label14}),
              (QStringList{"23%", "22%", "8%", "5%", "0%", "zw"}));
    EXPECT_EQ(w.naglowki[19], "V0");
    EXPECT_EQ(w.naglowki[20], "V5");
    EXPECT_EQ(w.naglowki[25], "k0");
    EXPECT_EQ(w.naglowki[29], "K23");
    EXPECT_EQ(w.txtWskaznikProporcji, "0,85");  // December's, whatever the month (March holds 0,5)
    EXPECT_EQ(w.lbIloscSprzedazy, "17");
    EXPECT_EQ(w.lbIloscZakupow, "9");
    ASSERT_EQ(w.model.wiersze.size(), 2u);
    EXPECT_EQ(w.gornyWiersz, 2);
    EXPECT_EQ(w.etykiety->LbRazemPrzychodBrutto, "123,00");
    EXPECT_EQ(w.etykiety->LbVatZakupowIkosztow, "11,50");
    EXPECT_EQ(w.magazyny, (QStringList{" 1.A - Centrala", " 2.B - Filia"}));
    // The warehouse chosen is the one whose symbol this installation has, B, and not simply the
    // first in the list.
    EXPECT_EQ(w.magazyn, " 2.B - Filia");
    ASSERT_EQ(w.planKont.size(), 1u);
    // Of the twenty items in the chart's line sixteen are kept. Counting starts with the leading
    // number, so index 4 is the fifth item, the account's name.
    EXPECT_EQ(w.planKont[0].size(), 16);
    EXPECT_EQ(w.planKont[0][4], "Środki trwałe");
    EXPECT_EQ(t.stan.wlasna.NazwaFirmy, "Nasza");
    EXPECT_EQ(t.stan.wlasna.UrzadSkarbowyFirmy, "US Nasz");
    EXPECT_FLOAT_EQ(t.stan.parametry.UlamekVatA, 0.23f);
}

// The register's active chart wins over PlanKont.
TEST(OtwarcieDziennikaFK, AktywnyPlanZRejestru) {
    OtwarcieFK t;
    // The sixth item tells the active chart: "1" on PlanW and "0" on PlanF, for which no file is
    // written here. PlanW holds account 201 and PlanKont 010, so the account read shows which file
    // was taken.
    t.folder.zapisz("FIRMA\\FK\\ZbiorPlanow.txt",
                    "1,\"PlanF\",\"01-01-2021\",\"Nowak\",\"\",\"0\",\"Firma \",\"\"\n"
                    "6,\"PlanW\",\"01-01-2021\",\"Nowak\",\"\",\"1\",\"Własne\",\"\"\n");
    t.folder.zapisz("FIRMA\\FK\\PlanW.txt",
                    "1,\"2\",\"201\",\"1\",\"Rozrachunki\",\"Analityczne\",\"Dwustronne\",\"0,00\",\"0,00\",\"0,00\","
                    "\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"On\",\"01-01-2021\",\"\",\"\",\"\"\n");
    const WynikOtwarciaFK w = OtworzDziennikFK(t.stan, t.dialogi);
    EXPECT_TRUE(w.zakonczono);
    ASSERT_EQ(w.planKont.size(), 1u);
    EXPECT_EQ(w.planKont[0][2], "201");
}

// Each case of the failure table: its message and the steps that still ran.
TEST(OtwarcieDziennikaFK, TablicaBledow) {
    // Each case spoils one thing in a complete folder. The flags tell which parts were still
    // loaded: a missing month journal leaves out the counters but not the warehouses or the chart,
    // whereas a missing counter or warehouse list ends the opening there, with the chart unread.
    const struct {
        const char* opis;
        std::function<void(OtwarcieFK&)> zepsuj;
        int regula;
        const char* komunikat;
        bool dziennik, liczniki, magazyny, plan;
    } przypadki[] = {
        {"no year file", [](OtwarcieFK& t) { QFile::remove(t.folder.plik("FIRMA\\ksiega\\ksia2021.dta").pelna()); }, 1,
         " Księga na ten rok jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie", false, false, false, false},
        // The chart lies in the same folder: its message follows the folder's two.
        {"no Fk folder", [](OtwarcieFK& t) { QDir(t.folder.sciezka() + "/FIRMA/Fk").removeRecursively(); }, 7,
         " Zła sciezka do programu lub brak katalogu <Ksiega>| Tworzę katalog ./Fk |Brak zbioru planu kont !", false,
         false, true, false},
        {"no month journal", [](OtwarcieFK& t) { QFile::remove(t.folder.plik("FIRMA\\Fk\\Fk2103.dta").pelna()); }, 3,
         " Ksiazka na ten miesiąc jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie", false, false, true, true},
        {"no sales counter", [](OtwarcieFK& t) { QFile::remove(t.folder.plik("FIRMA\\Parametry\\NumS21.dat").pelna()); },
         4, "Wykonaj!:Sprzedaz>Numeracja Rachunków>Zapisz ", true, false, false, false},
        {"no purchase counter", [](OtwarcieFK& t) { QFile::remove(t.folder.plik("FIRMA\\Parametry\\NumZ21.dat").pelna()); },
         5, "Wykonaj!: Zakupy> LICZNIK zakupów > Zapisz!", true, true, false, false},
        {"no warehouse list",
         [](OtwarcieFK& t) { QFile::remove(t.folder.plik("FIRMA\\Magazyny\\Magazyny.dat").pelna()); }, 6,
         " Zbiór magazynow nie został załozony!", true, true, false, false},
        {"no chart", [](OtwarcieFK& t) { QFile::remove(t.folder.plik("FIRMA\\FK\\PlanKont.txt").pelna()); }, 7,
         "Brak zbioru planu kont !", true, true, true, false},
        {"a journal cut short",
         [](OtwarcieFK& t) {
             // The last 30 bytes belong to the second entry, so the first is still read and the
             // journal part is not empty, though the opening stops there.
             const QByteArray b = t.folder.czytajBajty("FIRMA\\Fk\\Fk2103.dta");
             t.folder.zapiszBajty("FIRMA\\Fk\\Fk2103.dta", b.left(b.size() - 30));
         },
         8, "Błąd nr. 62 w lini 8", true, false, false, false},
    };
    for (const auto& p : przypadki) {
        // A new folder and dialog log for each case, as zepsuj damages the files for good.
        OtwarcieFK t;
        p.zepsuj(t);
        const WynikOtwarciaFK w = OtworzDziennikFK(t.stan, t.dialogi);
        EXPECT_EQ(w.regula, p.regula) << p.opis;
        // Messages are joined with "|" and compared from the start, so their order counts, while
        // further ones may follow those listed.
        EXPECT_TRUE(t.dialogi.komunikaty().join(u'|').startsWith(QString::fromUtf8(p.komunikat)))
            << p.opis << ": " << t.dialogi.komunikaty().join(u'|').toStdString();
        EXPECT_EQ(!w.model.wiersze.empty(), p.dziennik) << p.opis;
        // This looks at the sales counter, which is read before the purchase one; that is why a
        // missing purchase counter still has the flag set.
        EXPECT_EQ(w.lbIloscSprzedazy.has_value(), p.liczniki) << p.opis;
        EXPECT_EQ(!w.magazyny.isEmpty(), p.magazyny) << p.opis;
        EXPECT_EQ(!w.planKont.empty(), p.plan) << p.opis;
        if (QString(p.opis) == "no Fk folder") {
            EXPECT_TRUE(QDir(t.folder.sciezka() + "/FIRMA/Fk").exists());
            EXPECT_FALSE(QFile::exists(t.folder.sciezka() + "/FIRMA/Fk/Fk2103.dta"));  // no journal is made
        }
        if (p.regula == 8) {
            // The rows read are part of the month, and writing them back would cut off the rest
            // for good.
            EXPECT_FALSE(w.model.moznaZapisac());
        }
    }
}

// A writer refuses when the boxes or the working date show another month than the window's.
TEST(DziennikFK, OdmowaInnegoMiesiaca) {
    const OkresMiesiaca marzec = *OkresMiesiacaZPol("03", "2021");
    // An empty text means that the write may go ahead; otherwise the text is the message to show.
    EXPECT_EQ(OdmowaZapisuFK(marzec, "03", "2021", "05-03-2021"), "");
    // A month typed as " 3" equals "03", and the day of the working date does not matter as long
    // as its month does.
    EXPECT_EQ(OdmowaZapisuFK(marzec, " 3", "2021", "31-03-2021"), "");
    // The last text is what the message must name: the month that differs, or the typed value
    // itself where it makes no month or year.
    const struct {
        const char *mm, *rrrr, *data, *zawiera;
    } przypadki[] = {{"04", "2021", "05-03-2021", "04-2021"},
                     {"03", "2021", "05-04-2021", "04-2021"},
                     {"03", "2022", "05-03-2021", "03-2022"},
                     {"13", "2021", "05-03-2021", "13"},
                     {"03", "21", "05-03-2021", "21"}};
    for (const auto& p : przypadki) {
        const QString m = OdmowaZapisuFK(marzec, p.mm, p.rrrr, p.data);
        EXPECT_TRUE(m.contains(QString::fromLatin1(p.zawiera))) << p.mm << p.rrrr << p.data << m.toStdString();
        // For a value that is no month or year, naming the window's month is not required. The
        // views compare the characters; comparing the bare pointers would not.
        if (QByteArrayView(p.mm) != "13" && QByteArrayView(p.rrrr) != "21") {
            EXPECT_TRUE(m.contains("03-2021")) << m.toStdString();
        }
    }
}
