/*
 * Runs the order window's logic without a window, against an environment whose stan, folder and
 * dialogi stand for the program state, the data files and the user. OtworzZamowienie reads state
 * and files and returns the order together with the goods list; clicks, line edits and deletions
 * then change those two side by side, so that what a line takes leaves the stock cell of its
 * goods. Answers are queued in dialogi before the call that asks for them, and the record of shown
 * dialogs is read afterwards.
 */
#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/delivery/wz.h"
#include "core/orders/zamowienie.h"
#include "support/wz_testowe.h"
#include "support/zamowienie_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaPozycji;
namespace L = KolumnaListyZamowienia;

// Row r counts from 0. The tests compare the text a cell displays, with its comma and padding, and
// not the record behind it.
QString Komorka(const std::vector<WierszTowaru>& lista, int r, int k) {
    return KomorkaListyZamowienia(lista[static_cast<std::size_t>(r)], k);
}
std::vector<QString> Kolumna(const std::vector<WierszTowaru>& lista, int k) {
    std::vector<QString> t;
    for (const WierszTowaru& w : lista) t.push_back(KomorkaListyZamowienia(w, k));
    return t;
}
// The totals as the labels show them.
std::vector<QString> Sumy(const ZamowienieNaEkranie& z) { return {z.lbNetto(), z.lbVAT(), z.LbWartoscBrSprz()}; }
}  // namespace

// ---- opening

TEST(OtworzZamowienie, KlientZnalezionyWypelniaNaglowek) {
    SrodowiskoZamowienia s;
    // Set to the opposite of what the window is to hold, so that an opening which wrote its own
    // false into the shared state would show.
    s.stan.tryby.VatOdBrutto = true;
    const OtwarcieZamowienia o = s.otworz();
    const ZamowienieNaEkranie& z = o.zamowienie;
    EXPECT_TRUE(s.dialogi.zapis().empty()) << s.dialogi.komunikaty().join('|').toStdString();
    // The leading blank belongs to the proposed number's text; an order loaded from its file shows
    // "17" without it.
    EXPECT_EQ(z.txtNumerKolejnyZamowienia, " 17");
    EXPECT_EQ(z.txtDataSprzedazy, "05-03-2024");
    // Record numbers count from 1; 0 means that no record matched the name.
    EXPECT_EQ(z.nrRekorduKlienta, 2);
    EXPECT_EQ(z.txtNazwisko, "NOWAK SP. Z O.O.");
    EXPECT_EQ(z.txtNIPSEU, "PL");
    EXPECT_EQ(z.txtMiejscowosc, "Kraków");
    EXPECT_EQ(z.txtNrLokalu, "2");
    EXPECT_EQ(z.txtOdbiorca, "Jan Odbiorca");
    EXPECT_EQ(z.txtTelefon, "123456789");
    EXPECT_EQ(z.txtRabaTS, "3");
    EXPECT_EQ(z.TxtNrSamochodu, "KR 12345");
    EXPECT_EQ(z.LbMagazyn, "M1");
    EXPECT_EQ(z.cmbWalutaKl, "EUR");
    EXPECT_TRUE(z.Option1);
    EXPECT_TRUE(z.bezParagonu);
    EXPECT_EQ(s.stan.klient.AdresKlienta, "30-001 Kraków  Długa 5");
    EXPECT_EQ(s.stan.klient.KrajKlienta, "POLSKA");
    EXPECT_EQ(s.stan.klient.Waluta, "EUR");
    // "Gotówka" is cash: the due date is the order date.
    EXPECT_EQ(z.CmbSposobPlatnosci, "Gotówka");
    EXPECT_EQ(z.txtTerminPlatnosci, "05-03-2024");
    // The window keeps its own copy; the installation's setting stays.
    EXPECT_FALSE(z.VatOdBrutto);
    EXPECT_TRUE(s.stan.tryby.VatOdBrutto);
    EXPECT_FLOAT_EQ(s.stan.parametry.UlamekVatA, 0.23f);
    EXPECT_FLOAT_EQ(s.stan.parametry.UlamekVatD, 0.f);
    EXPECT_EQ(o.grupy, (QStringList{"SPOZYWCZE    01", "OGÓLNA"}));
    EXPECT_EQ(o.towary.wiersze.size(), 5u);
}

TEST(OtworzZamowienie, NipWybieraRodzajAObcyKlientZostawiaPustyNaglowek) {
    SrodowiskoZamowienia s;
    s.kowalski();
    const ZamowienieNaEkranie k = s.otworz().zamowienie;
    // Option1 and Option2 exclude each other, and bezParagonu goes with Option1.
    EXPECT_TRUE(k.Option2);
    EXPECT_FALSE(k.Option1);
    EXPECT_FALSE(k.bezParagonu);
    EXPECT_EQ(k.TxtNrSamochodu, "");    // item 34 "0"
    EXPECT_EQ(k.cmbWalutaKl, "PLN");    // only "EUR" is taken
    EXPECT_EQ(k.nrRekorduKlienta, 1);

    // A second environment, because opening writes the found customer into stan.klient and would
    // carry it into this case.
    SrodowiskoZamowienia n;
    n.stan.klient.NazwiskoKlienta = QStringLiteral("NIEZNANY");
    // Leftovers of an earlier choice: country, currency and row. With the name not found none of
    // them may reach the order, so the country ends up empty, the currency PLN and the record
    // number 0.
    n.stan.klient.KrajKlienta = QStringLiteral("NIEMCY");
    n.stan.klient.Waluta = QStringLiteral("EUR");
    n.stan.klient.WybranyWiersz = 7;
    const ZamowienieNaEkranie z = n.otworz().zamowienie;
    EXPECT_EQ(z.txtNazwisko, "");
    EXPECT_EQ(z.txtTelefon, "");
    EXPECT_EQ(z.nrRekorduKlienta, 0);
    EXPECT_EQ(z.cmbWalutaKl, "PLN");
    EXPECT_EQ(n.stan.klient.Waluta, "PLN");
    EXPECT_EQ(n.stan.klient.KrajKlienta, "");
    EXPECT_EQ(z.txtNumerKolejnyZamowienia, " 17");
}

// The proposed number comes from the year's table, NumZs24.dat for 2024, with a row for each
// month: month first, last number used third, mode letter last. With "m" March continues its own
// 16 and gives 17. With "c" an unstarted March continues February's 9 and gives 10, while an
// unstarted January has no month before it and starts at 1.
TEST(OtworzZamowienie, PodgladNumeru) {
    struct Przypadek {
        const char* opis;
        QString dataListy, tabela;  // empty: no table
        QString numer;
    };
    const QString reszta = "4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n"
                           "11,0,0,\"m\"\n12,0,0,\"m\"\n";
    const Przypadek przypadki[] = {
        {"\"m\": the month's last + 1", "05-03-2024", "1,1,20,\"m\"\n2,1,9,\"m\"\n3,1,16,\"m\"\n" + reszta, " 17"},
        {"\"c\" unstarted: February's last + 1", "05-03-2024", "1,1,20,\"m\"\n2,1,9,\"m\"\n3,0,0,\"c\"\n" + reszta, " 10"},
        {"\"c\" in January: 1", "10-01-2024", "1,0,0,\"c\"\n2,1,9,\"m\"\n3,0,0,\"c\"\n" + reszta, " 1"},
        {"a missing table is made", "05-03-2024", QString(), " 1"},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoZamowienia s;
        s.stan.data.DataListy = p.dataListy;
        if (p.tabela.isEmpty()) QFile::remove(s.folder.plik("FIRMA\\Parametry\\NumZs24.dat").pelna());
        else s.folder.zapisz("FIRMA\\Parametry\\NumZs24.dat", p.tabela);
        EXPECT_EQ(s.otworz().zamowienie.txtNumerKolejnyZamowienia, p.numer) << p.opis;
        // The name is asked for in another letter case than it was written in, so the lookup has
        // to ignore case. For the deleted table this also shows that opening alone, before any
        // save, puts the file back.
        EXPECT_TRUE(ZnajdzSciezke(s.folder.sciezka(), u"FIRMA\\Parametry\\NUMZS24.dat").istniejePlik()) << p.opis;
    }
}

// The derived cells are computed on opening. Margin is a percentage of the purchase price: for SÓL
// 2000 / 1,08 = 1851,85 net, less 1000, over 1000, gives 85,19.
TEST(OtworzZamowienie, WierszeTowarow) {
    SrodowiskoZamowienia s;
    const auto lista = s.otworz().towary.wiersze;
    // KAWA 12,30 at "23", purchase 10: net 10, margin 0, purchase gross 12,3; the sort key.
    EXPECT_EQ(Komorka(lista, 0, L::NrKol), "1");
    EXPECT_EQ(Komorka(lista, 0, L::NettoSpr), "10,00");
    EXPECT_EQ(Komorka(lista, 0, L::BruttoS), "12,30");
    EXPECT_EQ(Komorka(lista, 0, L::BruttoZak), "12,3");
    EXPECT_EQ(Komorka(lista, 0, L::NettoZaku), "10");
    // The price is filled with zeros to seven characters and the name with blanks to ten. As text
    // "0004,20" sorts before "0012,30", which "4,20" and "12,30" would not.
    EXPECT_EQ(Komorka(lista, 0, L::Sortowanie), "0012,30KAWA      ");
    // "NP" and "zw": net equal to gross; purchase price 0 or empty: margin and purchase gross 0.
    EXPECT_EQ(Komorka(lista, 1, L::NettoSpr), "12,30");
    EXPECT_EQ(Komorka(lista, 1, L::Marza), "0");
    EXPECT_EQ(Komorka(lista, 1, L::BruttoZak), "0");
    EXPECT_EQ(Komorka(lista, 2, L::NettoSpr), "4,20");
    EXPECT_EQ(Komorka(lista, 2, L::Marza), "0");
    // SÓL 2000 at "8", purchase 1000: margin 85,19.
    EXPECT_EQ(Komorka(lista, 3, L::Marza), "85,19");
    // The reserved goods ("Zam. 3/2024") are marked for the red on blue.
    EXPECT_TRUE(lista[1].zamowiony);
    EXPECT_FALSE(lista[0].zamowiony);
}

// Three faults are planted at once to show that the first does not hide the others: each gets its
// own message, and opening still returns an order.
TEST(OtworzZamowienie, BledyNazwaneWKomunikacie) {
    SrodowiskoZamowienia s;
    QFile::remove(s.folder.plik("FIRMA\\bazy\\Towary.dta").pelna());
    QFile::remove(s.folder.plik("FIRMA\\Parametry\\grupy.dta").pelna());
    s.stan.parametry.StawkiVat[1] = QStringLiteral("osiem");
    const OtwarcieZamowienia o = s.otworz();
    EXPECT_TRUE(o.towary.wiersze.empty());
    EXPECT_TRUE(s.dialogi.pokazano("Stawka VAT B = \"osiem\""));
    EXPECT_TRUE(s.dialogi.pokazano("Towary.dta")) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_TRUE(s.dialogi.pokazano("grupy.dta"));
    // What could be read is there: the customer and the number.
    EXPECT_EQ(o.zamowienie.txtNazwisko, "NOWAK SP. Z O.O.");
    EXPECT_EQ(o.zamowienie.txtNumerKolejnyZamowienia, " 17");
}

// ---- the goods list's clicks

TEST(KliknijListeZamowienia, DodaniePozycji) {
    struct Przypadek {
        const char* opis;
        int wiersz;
        QString odpowiedz;
        std::vector<QString> linia;  // columns 2, 3, 4, 6, 10
        QString stan;                // the row's stock cell after
        std::vector<QString> sumy;
    };
    const Przypadek przypadki[] = {
        {"12,30 at \"23\" x 2", 0, "2", {"10", "2", "20,00", "24,6", "12,3"}, "8,50", {"20,00", "4,60", "24,60"}},
        {"\"NP\": net equals gross", 1, "1", {"12,3", "1", "12,30", "12,3", "12,3"}, "9,50", {"12,30", "0,00", "12,30"}},
        {"\"zw\"", 2, "1,5", {"4,2", "1,5", "6,30", "6,3", "4,2"}, "18,50", {"6,30", "0,00", "6,30"}},
        {"stock 5,00 less 7", 3, "7", {"1851,85", "7", "12962,95", "14000", "2000"}, "-2,00", {"12962,95", "1037,05", "14000,00"}},
        {"letters are a quantity of 0", 0, "abc", {"10", "0", "0,00", "0", "12,3"}, "10,50", {"0,00", "0,00", "0,00"}},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoZamowienia s;
        OtwarcieZamowienia o = s.otworz();
        auto& lista = o.towary.wiersze;
        // Queued first, because the click asks within the same call.
        s.dialogi.wpisz(p.odpowiedz);
        KliknijListeZamowienia(s.stan, o.zamowienie, lista, p.wiersz, L::Ilosc, false, s.dialogi);
        ASSERT_EQ(o.zamowienie.pozycje.size(), 1u) << p.opis;
        const WierszPozycji& l = o.zamowienie.pozycje[0];
        EXPECT_EQ((std::vector<QString>{l[K::CenaNetto], l[K::Ilosc], l[K::WartNetto], l[K::WartBrutto], l[K::CBrSprzed]}),
                  p.linia)
            << p.opis;
        EXPECT_EQ(Komorka(lista, p.wiersz, L::Ilosc), p.stan) << p.opis;
        EXPECT_EQ(Sumy(o.zamowienie), p.sumy) << p.opis;
        // The goods number is the line's link back to the list: edits and deletion find by it the
        // row whose stock they correct.
        EXPECT_EQ(l[K::NrTowaru], lista[static_cast<std::size_t>(p.wiersz)].rekord.Nr.tekst()) << p.opis;
        EXPECT_EQ(l[K::DataSprzed], "05-03-2024") << p.opis;
        EXPECT_EQ(l[K::NrKol], "1") << p.opis;
    }
}

// "0", an empty text and Cancel add no line. The letters "abc" of the previous test also read as
// 0, yet they add a line with quantity 0, so the number alone does not decide.
TEST(KliknijListeZamowienia, OdmowyIZmianaCeny) {
    SrodowiskoZamowienia s;
    const QByteArray towary = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
    OtwarcieZamowienia o = s.otworz();
    auto& lista = o.towary.wiersze;
    ZamowienieNaEkranie& z = o.zamowienie;
    for (const QString& odp : {QStringLiteral("0"), QString()}) {
        s.dialogi.wpisz(odp);
        KliknijListeZamowienia(s.stan, z, lista, 0, L::Ilosc, false, s.dialogi);
    }
    s.dialogi.anuluj();
    KliknijListeZamowienia(s.stan, z, lista, 0, L::Ilosc, false, s.dialogi);
    KliknijListeZamowienia(s.stan, z, lista, 0, L::Nazwa, false, s.dialogi);  // asks nothing
    std::vector<WierszTowaru> pusta;
    KliknijListeZamowienia(s.stan, z, pusta, 0, L::Ilosc, true, s.dialogi);   // no goods rows: nothing
    EXPECT_TRUE(z.pozycje.empty());
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 0.f);
    EXPECT_EQ(Komorka(lista, 0, L::Ilosc), "10,50");
    // Two refused answers and one Cancel make three prompts; the click on the name and the call
    // with an empty list opened none.
    EXPECT_EQ(s.dialogi.zapis().size(), 3u);

    // A price change to 15,99 on the screen only; a line taken afterwards is priced from it.
    s.dialogi.wpisz("15,99");
    // On the gross price column the click asks for a new price instead. Net and margin follow from
    // it: 15,99 / 1,23 = 13, and the 3 above the purchase price of 10 is 30 %.
    KliknijListeZamowienia(s.stan, z, lista, 0, L::BruttoS, false, s.dialogi);
    EXPECT_EQ(s.dialogi.zapis().back().tytul, "Zmiana ceny brutto sprzedazy ! pozycja 1");
    EXPECT_EQ((std::vector<QString>{Komorka(lista, 0, L::BruttoS), Komorka(lista, 0, L::NettoSpr), Komorka(lista, 0, L::Marza)}),
              (std::vector<QString>{"15.99", "13", "30"}));
    s.dialogi.wpisz("1");
    KliknijListeZamowienia(s.stan, z, lista, 0, L::Nazwa, true, s.dialogi);  // Enter takes whatever the column
    ASSERT_EQ(z.pozycje.size(), 1u);
    EXPECT_EQ(z.pozycje[0][K::CenaNetto], "13");
    EXPECT_EQ(z.pozycje[0][K::CBrSprzed], "15,99");
    EXPECT_EQ(z.pozycje[0][K::Marza], "30");
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta"), towary);
}

// ---- the lines grid

TEST(PoprawPozycjeZamowienia, TabelaPoprawek) {
    struct Przypadek {
        const char* opis;
        WierszPozycji linia;
        int kolumna;
        std::optional<QString> odpowiedz;  // nullopt: Cancel
        std::vector<std::pair<int, QString>> komorki;
        // The number 112 ends in 12, so finding goods by part of the number would disturb its
        // stock cell.
        QString stan12, stan112;  // the stock cells of goods 12 and 112 after the edit
        bool odmowa = false;      // a message refused the answer
    };
    // The purchase price is a parameter because the margin depends on it: net 10 on the default 8
    // gives 25, an empty one gives 0.
    auto linia = [](const QString& nr, const QString& ilosc, const QString& vat, const QString& zakup = "8") {
        WierszPozycji w = LiniaWz(nr, ilosc, vat);
        w[K::CNettoZak] = zakup;
        return w;
    };
    const Przypadek przypadki[] = {
        {"-2 on 5", linia("12", "5", "23"), K::Ilosc, "-2", {{K::Ilosc, "3"}, {K::WartNetto, "30,00"}, {K::WartBrutto, "36,90"}}, "12,5", "10,50"},
        {"3 on 2", linia("12", "2", "23"), K::Ilosc, "3", {{K::Ilosc, "5"}, {K::WartNetto, "50,00"}}, "7,5", "10,50"},
        {"gross value 100 on 4 at 23, purchase 10", linia("12", "4", "23", "10"), K::WartBrutto, "100",
         {{K::CBrSprzed, "25"}, {K::CenaNetto, "20,33"}, {K::WartNetto, "81,32"}, {K::Marza, "103,30"}, {K::WartBrutto, "100"}},
         "10,50", "10,50"},
        {"gross value on a quantity of 0", linia("12", "0", "23"), K::WartBrutto, "50",
         {{K::CBrSprzed, "0"}, {K::CenaNetto, "0,00"}, {K::WartNetto, "0,00"}}, "10,50", "10,50"},
        {"net 10 on 3 at 8", linia("12", "3", "8"), K::CenaNetto, "10",
         {{K::CBrSprzed, "10,80"}, {K::WartNetto, "30,00"}, {K::WartBrutto, "32,40"}, {K::CenaNetto, "10,00"}}, "10,50", "10,50"},
        {"VAT 8", linia("12", "2", "23"), K::Vat, "8", {{K::Vat, "8"}, {K::CBrSprzed, "10,80"}, {K::WartBrutto, "21,60"}, {K::Marza, "25"}},
         "10,50", "10,50"},
        {"VAT 7 refused", linia("12", "2", "23"), K::Vat, "7", {{K::Vat, "23"}, {K::WartBrutto, "24,60"}}, "10,50", "10,50", true},
        {"an empty VAT refused", linia("12", "2", "23"), K::Vat, "", {{K::Vat, "23"}}, "10,50", "10,50", true},
        {"gross price with an empty purchase price", linia("12", "2", "23", ""), K::CBrSprzed, "24,60",
         {{K::CenaNetto, "20,00"}, {K::Marza, "0"}, {K::WartNetto, "40,00"}, {K::WartBrutto, "49,20"}, {K::CBrSprzed, "24,6"}},
         "10,50", "10,50"},
        {"a name with double quotes", linia("12", "2", "23"), K::Nazwa, "KAWA \"X\"", {{K::Nazwa, "KAWA ''X''"}}, "10,50", "10,50"},
        {"PKWiU cancelled empties it", [&] { auto w = linia("12", "2", "23"); w[K::PKWiU] = "10.83"; return w; }(), K::PKWiU,
         std::nullopt, {{K::PKWiU, ""}}, "10,50", "10,50"},
        {"0 ends the quantity edit", linia("12", "2", "23"), K::Ilosc, "0", {{K::Ilosc, "2"}}, "10,50", "10,50"},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoZamowienia s;
        OtwarcieZamowienia o = s.otworz();
        ZamowienieNaEkranie& z = o.zamowienie;
        // The edited line stands second and the call below names it as 2: lines count from 1
        // there, while pozycje is indexed from 0. The first line is a bystander that takes part in
        // the totals. Both are put in directly, which leaves the stock cells as opened.
        z.pozycje = {LiniaWz("7", "1", "23", "10,00", "12,30"), p.linia};
        if (p.odpowiedz) s.dialogi.wpisz(*p.odpowiedz);
        else s.dialogi.anuluj();
        PoprawPozycjeZamowienia(s.stan, z, o.towary.wiersze, 2, p.kolumna, s.dialogi);
        for (const auto& [k, t] : p.komorki) EXPECT_EQ(z.pozycje[1][static_cast<std::size_t>(k)], t) << p.opis << " col " << k;
        EXPECT_EQ(Komorka(o.towary.wiersze, 0, L::Ilosc), p.stan12) << p.opis;
        EXPECT_EQ(Komorka(o.towary.wiersze, 1, L::Ilosc), p.stan112) << p.opis;
        EXPECT_EQ(s.dialogi.pokazano("Stawk") || s.dialogi.komunikaty().size() > 0, p.odmowa) << p.opis;
        // The line is selected even when its edit was refused or cancelled; UsunPozycjeZamowienia
        // works on this mark.
        EXPECT_EQ(z.wybranaPozycja, 2) << p.opis;
        if (z.sumyPokazane) {
            // The totals are the sums of the lines.
            const double netto = LiczbaNaPoczatku(z.pozycje[0][K::WartNetto], Przecinek::JakKropka) + LiczbaNaPoczatku(z.pozycje[1][K::WartNetto], Przecinek::JakKropka);
            EXPECT_NEAR(z.netto, netto, 0.001) << p.opis;
        }
    }
}

// Deletion acts on z.wybranaPozycja, the mark left by a click in this window, and gives the line's
// quantity back to the goods row with the same number. An empty order and a single remaining line
// are both answered with a dialog and left as they are.
TEST(UsunPozycjeZamowienia, UsuniecieOddajeStanTowaruLinii) {
    SrodowiskoZamowienia s;
    OtwarcieZamowienia o = s.otworz();
    ZamowienieNaEkranie& z = o.zamowienie;
    auto& lista = o.towary.wiersze;
    UsunPozycjeZamowienia(z, lista, s.dialogi);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Nie ma juz co usuwać"});
    z.pozycje = {LiniaWz("12", "1,5", "23", "15,00", "18,45")};
    z.wybranaPozycja = 1;
    UsunPozycjeZamowienia(z, lista, s.dialogi);
    EXPECT_EQ(z.pozycje.size(), 1u);  // the only line stays
    EXPECT_EQ(s.dialogi.zapis().back().tytul, "Zastanów sie co robisz!");

    z.pozycje = {LiniaWz("12", "1,5", "23", "15,00", "18,45"), LiniaWz("112", "2", "23", "40,00", "49,20"),
                 LiniaWz("5", "1", "zw", "4,20", "4,20")};
    z.wybranaPozycja = 0;  // no line clicked in this window
    s.stan.pozycje.WierszPozycji = 2;  // another window's click
    UsunPozycjeZamowienia(z, lista, s.dialogi);
    EXPECT_EQ(z.pozycje.size(), 3u);

    PoprawPozycjeZamowienia(s.stan, z, lista, 1, K::NrKol, s.dialogi);  // a click that asks nothing
    UsunPozycjeZamowienia(z, lista, s.dialogi);
    ASSERT_EQ(z.pozycje.size(), 2u);
    EXPECT_EQ(Komorka(lista, 0, L::Ilosc), "12");     // goods 12: 10,50 + 1,5
    EXPECT_EQ(Komorka(lista, 1, L::Ilosc), "10,50");  // goods 112 untouched
    EXPECT_EQ(Sumy(z), (std::vector<QString>{"44,20", "9,20", "53,4"}));
    UsunPozycjeZamowienia(z, lista, s.dialogi);  // the clicked line is gone: nothing
    EXPECT_EQ(z.pozycje.size(), 2u);
}

// ---- the extra lines

TEST(PozycjeDodatkowe, CenyPrzeliczanePoKazdejZmianie) {
    SrodowiskoZamowienia s;
    ZamowienieNaEkranie z;
    PozycjaDodatkowa& l = z.dodatkowe.linie[0];
    for (const char* t : {"1", "12", "123"}) {
        l.txtCenaBrutto = QString::fromLatin1(t);
        ZmianaBruttoDodatkowej(z, 0);
    }
    EXPECT_EQ(l.txtCenaNetto, "100,00");
    EXPECT_EQ(z.dodatkowe.txtWartoscZamowieniaOgolem, "123");
    PozycjaDodatkowa& d = z.dodatkowe.linie[1];
    d.txtVAT = QStringLiteral("8");
    d.txtCenaNetto = QStringLiteral("10,00");
    ZmianaNettoDodatkowej(z, 1);
    EXPECT_EQ(d.txtCenaBrutto, "10,80");
    EXPECT_EQ(z.dodatkowe.txtWartoscZamowieniaOgolem, "133,8");
    d.txtCenaNetto = QStringLiteral("12a");  // no number: nothing changes
    ZmianaNettoDodatkowej(z, 1);
    EXPECT_EQ(d.txtCenaBrutto, "10,80");
    PozycjaDodatkowa& t = z.dodatkowe.linie[2];
    t.txtVAT = QStringLiteral("zw");
    t.txtCenaBrutto = QStringLiteral("7,50");
    ZmianaBruttoDodatkowej(z, 2);
    EXPECT_EQ(t.txtCenaNetto, "7,50");
}

// DopiszDodatkowe asks first; on Cancel it returns false and leaves lines and date as they were.
// Once accepted it appends the extra lines with a valid rate, sets the date, updates the line
// counter in the state and recomputes the totals.
TEST(PozycjeDodatkowe, DopisanieDoZamowienia) {
    SrodowiskoZamowienia s;
    OtwarcieZamowienia o = s.otworz();
    ZamowienieNaEkranie& z = o.zamowienie;
    z.pozycje = {LiniaWz("12", "2"), LiniaWz("112", "1", "23", "10,00", "12,30")};
    z.txtDataSprzedazy = QStringLiteral("01-03-2024");
    PozycjaDodatkowa& l = z.dodatkowe.linie[0];
    l.txtNazwa = QStringLiteral("Transport");
    l.txtCenaBrutto = QStringLiteral("0,50");
    ZmianaBruttoDodatkowej(z, 0);
    EXPECT_EQ(l.txtCenaNetto, "0,41");
    z.dodatkowe.linie[1].txtCenaBrutto = QStringLiteral("10,00");
    z.dodatkowe.linie[1].txtVAT = QStringLiteral("7");  // no rate of the table: not appended

    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(DopiszDodatkowe(s.stan, z, s.dialogi));
    EXPECT_EQ(z.pozycje.size(), 2u);
    EXPECT_EQ(z.txtDataSprzedazy, "01-03-2024");

    EXPECT_TRUE(DopiszDodatkowe(s.stan, z, s.dialogi));
    ASSERT_EQ(z.pozycje.size(), 3u);
    EXPECT_EQ(z.txtDataSprzedazy, "05-03-2024");  // a new order takes the working date
    // The whole line is compared. Its number follows the two lines already there, the order is
    // named by number, month and year, and "bez" stands where a goods line has its goods number,
    // so no goods row is tied to it.
    const WierszPozycji oczekiwany = {"3",     "Transport",  "0,41",  "1",     "0,41",  "23",          "0,50",
                                      "szt",   "0,41",       "0",     "0,50",  "05-03-2024", "00",   "",
                                      "05-03-2024", " 17/03-2024", "z zamowienia", "WpisRęczny", "bez", "1,00"};
    EXPECT_EQ(z.pozycje[2], oczekiwany);
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 3.f);
    EXPECT_TRUE(s.dialogi.pokazano("Pozycje umieszczono w zamówieniu !"));
    EXPECT_EQ(z.LbWartoscBrSprz(), "37,40");  // the totals take the extra line

    // An order opened from the register keeps its date.
    z.zRejestru = true;
    z.txtDataSprzedazy = QStringLiteral("28-02-2024");
    DopiszDodatkowe(s.stan, z, s.dialogi);
    EXPECT_EQ(z.txtDataSprzedazy, "28-02-2024");
}

// ---- searches, filters and the header controls

TEST(ListaZamowienia, FiltryISzukanie) {
    SrodowiskoZamowienia s;
    struct Przypadek {
        const char* opis;
        FiltrListyZamowienia filtr;
        QString tekst;
        std::vector<QString> numery;
    };
    const std::vector<QString> wszystkie = {"12", "112", "5", "7", "8"};
    const Przypadek przypadki[] = {
        {"invoice filter, empty box", FiltrListyZamowienia::Faktura, "", wszystkie},
        {"invoice filter", FiltrListyZamowienia::Faktura, "fv 3", {"7", "8"}},
        {"code filter, empty box", FiltrListyZamowienia::Kod, "", wszystkie},
        {"code filter", FiltrListyZamowienia::Kod, "x1", {"7", "8"}},
        {"OGOLNA", FiltrListyZamowienia::Grupa, "OGOLNA", wszystkie},
        {"OGÓLNA", FiltrListyZamowienia::Grupa, "OGÓLNA", wszystkie},
        {"Ogólna", FiltrListyZamowienia::Grupa, "Ogólna", wszystkie},
        {"a group by its trimmed text", FiltrListyZamowienia::Grupa, "spozywcze    01 ", {"12", "7", "8"}},
    };
    for (const Przypadek& p : przypadki) {
        const std::optional<ListaTowarow> l = FiltrujTowaryZamowienia(s.stan, p.filtr, p.tekst, s.dialogi);
        ASSERT_TRUE(l) << p.opis;
        // The list from opening shows the running number in this column instead, 1 for goods 12.
        EXPECT_EQ(Kolumna(l->wiersze, L::NrKol), p.numery) << p.opis;  // column 0 holds Nr
    }
    const ListaTowarow f = *FiltrujTowaryZamowienia(s.stan, FiltrListyZamowienia::Kod, "X1", s.dialogi);
    EXPECT_EQ(Komorka(f.wiersze, 0, L::Marza), "85,19");
    // 1000 * 1,08. The filter prints two decimals here, unlike opening, which shows 12,3 for KAWA.
    EXPECT_EQ(Komorka(f.wiersze, 0, L::BruttoZak), "1080,00");
    EXPECT_TRUE(s.dialogi.zapis().empty());

    // Without the file the filter returns an empty optional, which a caller can tell from a list
    // without rows.
    QFile::remove(s.folder.plik("FIRMA\\bazy\\Towary.dta").pelna());
    EXPECT_FALSE(FiltrujTowaryZamowienia(s.stan, FiltrListyZamowienia::Grupa, "Ogólna", s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Błąd nr 53"));

    SrodowiskoZamowienia t;
    const auto lista = t.otworz().towary.wiersze;
    QString szukaj;
    EXPECT_FALSE(SzukajWListeZamowienia(lista, szukaj, false, t.dialogi));
    EXPECT_FALSE(SzukajWListeZamowienia(lista, szukaj, true, t.dialogi));
    EXPECT_EQ(t.dialogi.komunikaty(),
              (QStringList{" Nie wybrałeś słowa do wyszukania !?", " Nie wybrałeś kodu towaru do wyszukania !?"}));
    szukaj = QStringLiteral("kawa");
    // The search gives row indexes from 0 and writes the sought text back in capitals, so the call
    // changes szukaj. The bool chooses between name, false, and code, true.
    EXPECT_EQ(*SzukajWListeZamowienia(lista, szukaj, false, t.dialogi), std::vector<int>{0});
    EXPECT_EQ(szukaj, "KAWA");
    szukaj = QStringLiteral("x1");
    EXPECT_EQ(*SzukajWListeZamowienia(lista, szukaj, true, t.dialogi), (std::vector<int>{3, 4}));
}

// With false the rows go by price and, for equal prices, by name: HERBATA and KAWA both cost
// 12,30, and HERBATA comes first though it stood below. With true they go by name.
TEST(ListaZamowienia, SortowanieWgCenyPoWartosci) {
    SrodowiskoZamowienia s;
    auto lista = s.otworz().towary.wiersze;
    SortujListeZamowienia(lista, false);
    EXPECT_EQ(Kolumna(lista, L::Nazwa), (std::vector<QString>{"CUKIER", "HERBATA", "KAWA", "SÓL", "MĄKA"}));
    SortujListeZamowienia(lista, true);
    EXPECT_EQ(Kolumna(lista, L::Nazwa).front(), "CUKIER");
    EXPECT_EQ(Kolumna(lista, L::NrKol), (std::vector<QString>{"3", "2", "1", "5", "4"}));  // rows keep their number
}

TEST(NaglowekZamowienia, KontrolkiNaglowka) {
    SrodowiskoZamowienia s;
    ZamowienieNaEkranie z = s.otworz().zamowienie;
    struct Termin {
        QString forma, data, termin;
        bool zmiana;
    };
    // Days named in the form of payment are added to the order date, across the year's end if need
    // be: 25-12-2024 + 14 gives 08-01-2025. A form without days gives the order date itself. A
    // date not written as dd-MM-yyyy returns false and leaves the due date alone.
    const Termin terminy[] = {
        {"Przelew 7 dni", "05-03-2024", "12-03-2024", true},
        {"Przelew 14 dni", "25-12-2024", "08-01-2025", true},
        {"Gotowka", "05-03-2024", "05-03-2024", true},
        {"Przelew 7 dni", "5.3.2024", "01-01-2000", false},
    };
    for (const Termin& t : terminy) {
        z.CmbSposobPlatnosci = t.forma;
        z.txtDataSprzedazy = t.data;
        z.txtTerminPlatnosci = QStringLiteral("01-01-2000");
        EXPECT_EQ(TerminZFormyZamowienia(z, s.dialogi), t.zmiana) << t.forma.toStdString();
        EXPECT_EQ(z.txtTerminPlatnosci, t.termin) << t.forma.toStdString();
    }
    EXPECT_TRUE(s.dialogi.pokazano("Brak ustalonej daty! "));

    s.dialogi.wyczysc();
    z.cmbWalutaKl = QStringLiteral("EUR");
    EXPECT_TRUE(ZmienWaluteZamowienia(s.stan, z, s.dialogi));
    EXPECT_TRUE(z.polaWaluty);
    EXPECT_EQ(s.stan.klient.Waluta, "EUR");
    // A refused currency puts the box back to the one held before, EUR.
    z.cmbWalutaKl = QStringLiteral("USD");
    EXPECT_FALSE(ZmienWaluteZamowienia(s.stan, z, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_EQ(z.cmbWalutaKl, "EUR");
    EXPECT_EQ(s.stan.klient.Waluta, "EUR");
    z.cmbWalutaKl = QStringLiteral("PLN");
    EXPECT_TRUE(ZmienWaluteZamowienia(s.stan, z, s.dialogi));
    EXPECT_EQ(s.stan.klient.Waluta, "PLN");
    EXPECT_TRUE(z.polaWaluty);  // once shown the fields stay

    // The deposit hand-over: the town equal to the post office gives five parts.
    z.txtDataSprzedazy = QStringLiteral("05-03-2024");
    z.txtZaliczkaKL = QStringLiteral("100,5");
    z.pozycje = {LiniaWz("12", "1", "23", "1003,66", "1234,50")};
    // The totals have to be computed before the hand-over, which takes the document's value from
    // them.
    PrzeliczSumyZamowienia(z, PokazSumZamowienia::PoDodaniu);
    // The document name is built from Zs, year 24, month 03 and the number filled to five digits,
    // 00017. The order has not been saved here, so the name comes from the header alone.
    PrzekazZadatekZamowienia(s.stan, z);
    EXPECT_EQ(s.stan.klient.AdresKlienta, "30-001 Kraków Długa 5 2");
    EXPECT_FLOAT_EQ(s.stan.zadatek.WartoscDokumentuZadatku, 1234.5f);
    EXPECT_FLOAT_EQ(s.stan.zadatek.KwotaZadatku, 100.5f);
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Zs240300017.dat");
    EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, "Zs240300017.dat");
    EXPECT_EQ(s.stan.zadatek.TytulZadatku, "Zamowienie Nr Zs240300017.dat");
    EXPECT_EQ(s.stan.zadatek.DataZadatku, "05-03-2024");
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 0);

    // Values other than 0, so that the reset can be seen. Mode 3 makes opening load a saved order;
    // left standing, it would govern the next opening too.
    s.stan.tryby.TrybOtwarcia = 3;
    s.stan.pozycje.LicznikPozycji = 4;
    ZamknijZamowienie(s.stan);
    EXPECT_EQ(s.stan.tryby.TrybOtwarcia, 0);
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 0.f);
}

TEST(NaglowkiListyZamowienia, NaglowkiIKolumnyListyTowarow) {
    // The order's goods list is headed as the WZ's but in four columns, and has two more.
    const QStringList oczekiwane = {
        "Nr kol",     "Nazwa towaru        ", "Ilość",     "NettoSpr",  "Vat",     "BruttoS",   "Marża",   "BruttoZak",
        "JMiar",      "DataZakup",            "GrTowarow", "KodTow",    "IlSprz",  "PKWiU",     "ODS",     "NRpozFak",
        "NrFaktury",  "NrKatalog",            " Uwagi              ",   "Zapas",   "Kontrahent", "NettoZaku", "Sortowanie"};
    EXPECT_EQ(NaglowkiListyZamowienia(), oczekiwane);
    // One header for each column constant: a column added on one side alone fails here.
    EXPECT_EQ(NaglowkiListyZamowienia().size(), KolumnaListyZamowienia::Liczba);
    EXPECT_EQ(NaglowkiListyWz().size(), KolumnaListyWz::Liczba);
    EXPECT_EQ(NaglowkiListyWz()[0], QStringLiteral("Nr.kol"));
}
