#include "core/common/kodowanie.h"
#include "core/goods/lista_towarow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/goods/remanent_miesieczny.h"
#include "core/goods/towary.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaTowaru;

// Five goods: a 23 % good, a "zw" good reserved by an order, a good bought dearer than it sells with its
// gross price written with a point and a date written with other separators, a good without a purchase
// price and with negative stock, and one of a group with Polish letters.
const QString kTowary = QStringLiteral(
    "1,\"KAWA MIELONA 250G\",\"HURTPOL\",\"10,00\",\"23\",\"12,00\",\"15,99\",\"szt\",\"01-02-2020\",\"ALKOHOLE     07\","
    "\"12,30\",\"\",\"10.83\",\"\",\"1\",\"FV 12/2020\",\"KT001\",\"\",\"5\"\n"
    "2,\"Herbata zielona\",\"NNNN\",\"8,00\",\"zw\",\"3,50\",\"9,50\",\"szt\",\"15-03-2021\",\"Ogolna       00\",\"8,00\","
    "\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT002\",\"Zam_Kowalski\",\"\"\n"
    "3,\"kawa ziarnista\",\"HURTPOL\",\"20,00\",\"8\",\"0,00\",\"10.00\",\"kg\",\"15x03x2021\",\"ALKOHOLE MOCN12\","
    "\"21,60\",\"2,00\",\"\",\"10-01-2022\",\"2\",\"fv12/2020/A\",\"AB-12\",\"zam\",\"\"\n"
    "4,\"MLEKO 3,2%\",\"\",\"0,00\",\"5\",\"-2,00\",\"4,20\",\"l\",\"\",\"ALKOHOLE     07\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\"\n"
    "5,\"ŚRUBA M8\",\"HURTPOL\",\"1,00\",\"23\",\"100,00\",\"1,50\",\"szt\",\"01-01-2022\",\"ŚRUBY         3\",\"1,23\","
    "\"\",\"\",\"\",\"3\",\"\",\"\",\"\",\"\"\n");

QByteArray Bajty(const QString& t) {
    QString crlf = t;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return DoWindows1250(crlf);
}

// The same goods with every stored amount readable by the filters' strict conversion.
QByteArray Poprawne() {
    QString t = kTowary;
    t.replace(QStringLiteral("\"10.00\""), QStringLiteral("\"10,00\""));
    return Bajty(t);
}

QStringList Wiersz(const WierszTowaru& w) {
    QStringList k;
    for (int c = 0; c < K::Liczba; ++c) k << w.komorka(c);
    return k;
}

std::vector<QString> Nazwy(const ListaTowarow& l) {
    std::vector<QString> n;
    for (const auto& w : l.wiersze) n.push_back(w.komorka(K::Nazwa));
    return n;
}
}  // namespace

TEST(ListaTowarow, WczytanieKolumnyCenyZnacznikiISumy) {
    const ListaTowarow l = WczytajListeTowarow(Bajty(kTowary));
    ASSERT_FALSE(l.blad);
    ASSERT_EQ(l.wiersze.size(), 5u);
    EXPECT_EQ(Wiersz(l.wiersze[0]),
              (QStringList{"1", "KAWA MIELONA 250G", "12,00", "12,30", "23", "15,99", "30,00", "10,00", "szt",
                           "01-02-2020", "ALKOHOLE     07", "13", "", "10.83", "", "1", "FV 12/2020", "KT001", "", "5",
                           "HURTPOL", "00015,99KAWA MIELO"}));
    // "zw": the net sale price equals the gross one, the gross purchase price the net one.
    EXPECT_EQ(l.wiersze[1].komorka(K::NettoSprz), QStringLiteral("9,5"));
    EXPECT_EQ(l.wiersze[1].komorka(K::BruttoZa), QStringLiteral("8,00"));
    EXPECT_EQ(l.wiersze[1].komorka(K::Marza), QStringLiteral("18,75"));
    EXPECT_TRUE(l.wiersze[1].zamowiony);
    EXPECT_FALSE(l.wiersze[1].zakupPowyzejSprzedazy);
    // A gross price written with a point is read as its leading number; bought dearer than sold.
    EXPECT_EQ(l.wiersze[2].komorka(K::BruttoS), QStringLiteral("10,00"));
    EXPECT_EQ(l.wiersze[2].komorka(K::NettoSprz), QStringLiteral("9,26"));
    EXPECT_EQ(l.wiersze[2].komorka(K::Marza), QStringLiteral("-53,70"));
    EXPECT_TRUE(l.wiersze[2].zakupPowyzejSprzedazy);
    EXPECT_FALSE(l.wiersze[2].zamowiony);  // "zam" in lower case is no order mark
    // No purchase price: margin 0.
    EXPECT_EQ(l.wiersze[3].komorka(K::Marza), QStringLiteral("0,00"));
    EXPECT_EQ(l.wiersze[3].komorka(K::Ilosc), QStringLiteral("-2,00"));
    EXPECT_EQ(l.wiersze[3].komorka(K::NettoSprz), QStringLiteral("4"));
    // 12 x 15,99 + 3,5 x 9,5 + 0 x 10 - 2 x 4,2 + 100 x 1,5 and 12 x 10 + 3,5 x 8 + 100 x 1
    EXPECT_EQ(TekstSumyBrutto(l), QStringLiteral("CBs=366,73"));
    EXPECT_EQ(TekstSumyNetto(l), QStringLiteral("CNz=248"));
}

TEST(ListaTowarow, PustyPlikIBledy) {
    ListaTowarow l = WczytajListeTowarow(QByteArray());
    EXPECT_TRUE(l.wiersze.empty());
    EXPECT_EQ(TekstSumyBrutto(l), QStringLiteral("CBs=0"));
    // A net purchase price that is not a number ends the load after the rows before it.
    l = WczytajListeTowarow(Bajty(QStringLiteral(
        "1,\"A\",\"\",\"1,00\",\"23\",\"1,00\",\"2,00\",\"szt\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n"
        "2,\"B\",\"\",\"x\",\"23\",\"1,00\",\"2,00\",\"szt\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n")));
    ASSERT_TRUE(l.blad);
    EXPECT_EQ(l.wiersze.size(), 1u);
    DialogiSkryptowe d;
    PokazBlad(d, l.blad->blad, l.blad->krok, BladTowarow());
    EXPECT_EQ(d.komunikaty(), QStringList{QStringLiteral("Błąd nr 13 w lini 33 Niezgodność typów")});
    // A file that ends inside a record lists the whole records before it.
    l = WczytajListeTowarow(Bajty(kTowary + QStringLiteral("6,\"X\",\"\",\"1,00\"\n")));
    EXPECT_TRUE(l.urwany);
    EXPECT_EQ(l.wiersze.size(), 5u);
}

TEST(ListaTowarow, PrzelaczenieKomorkiJakZapisane) {
    const ListaTowarow l = WczytajPoPrzelaczeniu(Bajty(kTowary));
    ASSERT_EQ(l.wiersze.size(), 5u);
    EXPECT_EQ(l.wiersze[2].komorka(K::BruttoS), QStringLiteral("10.00"));
    EXPECT_EQ(l.wiersze[0].komorka(K::Ilosc), QStringLiteral("12,00"));
    EXPECT_EQ(l.wiersze[0].komorka(K::NrKol), QStringLiteral("1"));
    EXPECT_FALSE(l.wiersze[1].zamowiony);  // the switch marks no orders
    EXPECT_TRUE(l.wiersze[2].zakupPowyzejSprzedazy);
}

TEST(ListaTowarow, Filtry) {
    struct P {
        RodzajFiltru rodzaj;
        const char16_t* tekst;
        std::vector<int> numery;
    };
    const P przypadki[] = {
        {RodzajFiltru::Grupa, u"OGOLNA", {1, 2, 3, 4, 5}},
        {RodzajFiltru::Grupa, u"ogólna", {1, 2, 3, 4, 5}},
        {RodzajFiltru::Grupa, u"OGOLNA       00", {1, 2, 3, 4, 5}},
        {RodzajFiltru::Grupa, u"ALKOHOLE     12", {1, 3, 4}},  // code ignored, ALKOHOLE MOCNE matches
        {RodzajFiltru::Grupa, u"alkohole", {1, 3, 4}},
        {RodzajFiltru::Grupa, u"SRUBY", {5}},                   // without diacritics
        {RodzajFiltru::Grupa, u"NAPOJE", {}},
        {RodzajFiltru::Faktura, u"12/2020", {1, 3}},
        {RodzajFiltru::Faktura, u"", {1, 2, 3}},
        {RodzajFiltru::Kod, u"kt00", {1, 2}},
        {RodzajFiltru::Kod, u"12", {3}},
    };
    for (const P& p : przypadki) {
        const QString t = QString::fromUtf16(p.tekst);
        ListaTowarow l = p.rodzaj == RodzajFiltru::Grupa     ? FiltrujGrupe(Poprawne(), t)
                         : p.rodzaj == RodzajFiltru::Faktura ? FiltrujFakture(Poprawne(), t)
                                                             : FiltrujKod(Poprawne(), t);
        std::vector<int> numery;
        for (const auto& w : l.wiersze) numery.push_back(w.komorka(K::NrKol).toInt());
        EXPECT_EQ(numery, p.numery) << t.toStdString();
    }
    // A gross price written with a point stops a filter at its record, keeping the rows before it.
    const ListaTowarow z = FiltrujGrupe(Bajty(kTowary), QStringLiteral("OGOLNA"));
    ASSERT_TRUE(z.blad);
    EXPECT_EQ(z.blad->nrRekordu, QStringLiteral("3"));
    EXPECT_EQ(z.wiersze.size(), 2u);

    const ListaTowarow g = FiltrujGrupe(Poprawne(), QStringLiteral("ALKOHOLE"));
    // Filtered rows: stored texts, grouped gross purchase price, margin only above 0.
    EXPECT_EQ(Wiersz(g.wiersze[0]).mid(0, 8), (QStringList{"1", "KAWA MIELONA 250G", "12,00", "12,30", "23", "15,99", "30,00", "10,00"}));
    EXPECT_EQ(g.wiersze[1].komorka(K::BruttoS), QStringLiteral("10,00"));
    EXPECT_EQ(g.wiersze[1].komorka(K::Marza), QString());
    EXPECT_EQ(g.wiersze[2].komorka(K::BruttoZa), QString());
    EXPECT_EQ(g.wiersze[2].komorka(K::Marza), QString());
    EXPECT_EQ(TekstSumyBruttoFiltru(g), QStringLiteral("CBs=183,48"));
    EXPECT_EQ(TekstSumyNettoFiltru(g), QStringLiteral("CNz=120,00"));
}

// The group filter over the rows of a list read whole gives what it gives from the file's bytes: the same rows
// with every cell (each row made from the view, and all of them made at once), the same totals, and the same
// error at the same record; rows changed in the list before the filter do not carry their changes into it.
TEST(ListaTowarow, FiltrGrupyZWierszyJakZPliku) {
    for (const QByteArray& bajty : {Poprawne(), Bajty(kTowary)}) {
        ListaTowarow wczytana = WczytajListeTowarow(bajty);
        ASSERT_FALSE(wczytana.blad);
        EXPECT_EQ(wczytana.bajty, bajty);
        ASSERT_FALSE(wczytana.wiersze.empty());
        wczytana.wiersze[0].zmien(K::Nazwa, QStringLiteral("zmieniona"));
        wczytana.wiersze[0].znakiSzukania = ZnakSzukania::TloTrafienia;
        const auto zachowane = std::make_shared<const std::vector<WierszTowaru>>(wczytana.wiersze);
        for (const char16_t* grupa : {u"OGOLNA", u"ALKOHOLE     12", u"alkohole", u"SRUBY", u"NAPOJE", u""}) {
            const QString t = QString::fromUtf16(grupa);
            const ListaTowarow z = FiltrujGrupe(bajty, t), w = FiltrujGrupeWierszy(zachowane, t);
            ASSERT_TRUE(w.wiersze.empty());
            ASSERT_EQ(w.liczbaWierszy(), z.wiersze.size()) << t.toStdString();
            const std::vector<WierszTowaru> rozwiniete = w.widok.rozwin();
            ASSERT_EQ(rozwiniete.size(), z.wiersze.size());
            for (std::size_t i = 0; i < z.wiersze.size(); ++i) {
                EXPECT_EQ(Wiersz(w.widok.wiersz(i)), Wiersz(z.wiersze[i]));
                EXPECT_EQ(Wiersz(rozwiniete[i]), Wiersz(z.wiersze[i]));
                EXPECT_EQ(rozwiniete[i].znakiSzukania, 0);
            }
            EXPECT_EQ(TekstSumyBruttoFiltru(w), TekstSumyBruttoFiltru(z));
            EXPECT_EQ(TekstSumyNettoFiltru(w), TekstSumyNettoFiltru(z));
            ASSERT_EQ(w.blad.has_value(), z.blad.has_value()) << t.toStdString();
            if (z.blad) {
                EXPECT_EQ(w.blad->krok, z.blad->krok);
                EXPECT_EQ(w.blad->nrRekordu, z.blad->nrRekordu);
                EXPECT_EQ(w.blad->blad.numer(), z.blad->blad.numer());
            }
        }
    }
}

TEST(ListaTowarow, FiltrDatyZakupu) {
    QString od, doDaty;
    UzupelnijDatyFiltru(od, doDaty, QStringLiteral("15-06-2021"));
    EXPECT_EQ(od, QStringLiteral("01-01-2000"));
    EXPECT_EQ(doDaty, QStringLiteral("15-06-2021"));
    ListaTowarow l = FiltrujDateZakupu(Poprawne(), od, doDaty);
    std::vector<QString> daty;
    for (const auto& w : l.wiersze) daty.push_back(w.komorka(K::DataZakup));
    EXPECT_EQ(daty, (std::vector<QString>{"01-02-2020", "15-03-2021", "15-03-2021", "01-01-2000"}));
    l = FiltrujDateZakupu(Poprawne(), QStringLiteral("15-03-2021"), QStringLiteral("01-01-2022"));
    EXPECT_EQ(l.wiersze.size(), 3u);
    l = FiltrujDateZakupu(Bajty(kTowary), QStringLiteral("jutro"), QStringLiteral("01-01-2022"));
    EXPECT_TRUE(l.wiersze.empty());
}

TEST(ListaTowarow, SzukanieISortowanie) {
    ListaTowarow l = WczytajListeTowarow(Bajty(kTowary));
    EXPECT_EQ(SzukajWKolumnie(l.wiersze, K::Nazwa, QStringLiteral("kawa")), (std::vector<int>{0, 2}));
    EXPECT_EQ(SzukajWKolumnie(l.wiersze, K::Kod, QStringLiteral("12")), (std::vector<int>{2}));
    EXPECT_TRUE(SzukajWKolumnie(l.wiersze, K::Nazwa, QStringLiteral("cukier")).empty());
    EXPECT_EQ(SzukajWKolumnie(l.wiersze, K::Nazwa, QStringLiteral("śruba")), (std::vector<int>{4}));
    EXPECT_EQ(SzukajWKolumnie(l.wiersze, K::Kod, QStringLiteral("ab-")), (std::vector<int>{2}));

    SzybkieSzukanie s;
    for (int k : {'M', 'L', 'E'}) s.klawisz(k);
    EXPECT_EQ(SzukajSzybko(l.wiersze, s), (std::vector<int>{3}));
    s.klawisz(8);  // Backspace lengthens the compared prefix without adding text
    EXPECT_EQ(s.tekst, QStringLiteral("MLE"));
    EXPECT_EQ(s.licznikKlawiszy, 4);
    s.wyczysc();
    s.klawisz('K');
    EXPECT_EQ(SzukajSzybko(l.wiersze, s), (std::vector<int>{0, 2}));

    SortujWiersze(l.wiersze, false);
    EXPECT_EQ(Nazwy(l), (std::vector<QString>{"ŚRUBA M8", "MLEKO 3,2%", "Herbata zielona", "kawa ziarnista",
                                             "KAWA MIELONA 250G"}));
    EXPECT_EQ(l.wiersze[0].komorka(K::NrKol), QStringLiteral("5"));  // rows keep their number
    SortujWiersze(l.wiersze, true);
    EXPECT_EQ(Nazwy(l), (std::vector<QString>{"Herbata zielona", "KAWA MIELONA 250G", "MLEKO 3,2%", "kawa ziarnista",
                                             "ŚRUBA M8"}));
}

TEST(ListaTowarow, ListaGrup) {
    const OdczytListyGrup g = ListaGrup(Bajty(QStringLiteral("1,\"ALKOHOLE     \",\"07\"\n2,\"OGOLNA\",\" 0\"\n")));
    EXPECT_FALSE(g.urwany);
    EXPECT_EQ(g.grupy, (QStringList{"ALKOHOLE     07", "OGOLNA"}));
    EXPECT_TRUE(ListaGrup(Bajty(QStringLiteral("1,\"ALKOHOLE     \"\n"))).urwany);
}

TEST(RemanentMiesieczny, ZapisanyRazINigdyNadpisany) {
    FolderTestowy f;
    f.zapisz(QStringLiteral("F\\Remanenty\\inny.txt"), QString());
    const QString katalog = f.sciezka() + QStringLiteral("/F");
    const ListaTowarow l = WczytajListeTowarow(Bajty(kTowary));
    EXPECT_EQ(ZapiszRemanentZSiatki(katalog, QStringLiteral("02-03-2021"), l.wiersze), WynikRemanentu::NieTenDzien);
    EXPECT_EQ(ZapiszRemanentZSiatki(katalog, QStringLiteral("01-03-2021"), l.wiersze), WynikRemanentu::Zapisany);
    const QString tresc = f.czytaj(QStringLiteral("F\\Remanenty\\Re01-03-2021.REM"));
    EXPECT_TRUE(tresc.startsWith(QStringLiteral(
        "\"HURTPOL\",\"KAWA MIELONA 250G\",\"10,00\",\"12,00\",\"01-02-2020\",\"ALKOHOLE     07\"\r\n")));
    EXPECT_EQ(tresc.count(QStringLiteral("\r\n")), 5);
    const ListaTowarow mniej = FiltrujGrupe(Bajty(kTowary), QStringLiteral("SRUBY"));
    EXPECT_EQ(ZapiszRemanentZSiatki(katalog, QStringLiteral("01-03-2021"), mniej.wiersze), WynikRemanentu::JuzByl);
    EXPECT_EQ(f.czytaj(QStringLiteral("F\\Remanenty\\Re01-03-2021.REM")), tresc);
    EXPECT_EQ(ZapiszRemanentZSiatki(f.sciezka() + QStringLiteral("/G"), QStringLiteral("01-03-2021"), l.wiersze),
              WynikRemanentu::BrakFolderu);
}

// The price sort by numbers gives the order of the texts of column 21 for every kind of price: sums at half a
// grosz, single-precision prices, zero, negative prices and prices of six digits (which leave the sort to the
// texts), Polish letters and signs of the upper code page in the names, names sharing their first ten characters
// or beginning with another name, and rows of equal keys.
TEST(ListaTowarow, SortowanieWgCenyJakTekstyKlucza) {
    const double ceny[] = {2.675, 1.005, 0.125, static_cast<float>(12.99), static_cast<float>(0.1), 0, 10, 10.0049999,
                           10.005, 99999.99, 99999.994, 7.5, 7.5, 0.004, 1e-9};
    const QString nazwy[] = {QStringLiteral("ŚRUBA M8"), QStringLiteral("Śruba m8"), QStringLiteral("ŻUREK"),
                             QStringLiteral("KAWA MIELONA 250G"), QStringLiteral("KAWA MIELONA 500G"), QStringLiteral(""),
                             QStringLiteral("abc"), QStringLiteral("ŁOSOŚ"), QStringLiteral("Ä"), QStringLiteral("KAWA"),
                             QStringLiteral("€ 5"), QStringLiteral("–tir"), QStringLiteral("ˇ")};
    const auto wiersze = [&](std::initializer_list<double> dodatkowe) {
        std::vector<WierszTowaru> w;
        int n = 0;
        for (double c : ceny)
            for (const QString& nazwa : nazwy) {
                WierszTowaru r;
                r.rekord.Nazwa = Item::Tekst(nazwa);
                r.cenaBruttoSprzedazy = c;
                r.pozycja = ++n;
                w.push_back(std::move(r));
            }
        for (double c : dodatkowe) {
            WierszTowaru r;
            r.rekord.Nazwa = Item::Tekst(QStringLiteral("INNY"));
            r.cenaBruttoSprzedazy = c;
            r.pozycja = ++n;
            w.push_back(std::move(r));
        }
        return w;
    };
    const auto pozycje = [](const std::vector<WierszTowaru>& w) {
        std::vector<int> p;
        for (const auto& r : w) p.push_back(r.pozycja);
        return p;
    };
    for (const auto& dodatkowe : {std::initializer_list<double>{}, {-2.5}, {123456.78}, {99999.995}}) {
        std::vector<WierszTowaru> w = wiersze(dodatkowe);
        // The order of the texts of column 21, rows of equal texts in their order.
        std::vector<std::pair<QString, int>> teksty;
        for (const WierszTowaru& r : w) teksty.emplace_back(r.komorka(K::SortowanieWg), r.pozycja);
        std::stable_sort(teksty.begin(), teksty.end(),
                         [](const auto& a, const auto& b) { return QString::compare(a.first, b.first) < 0; });
        std::vector<int> oczekiwane;
        for (const auto& t : teksty) oczekiwane.push_back(t.second);
        SortujWiersze(w, false);
        EXPECT_EQ(pozycje(w), oczekiwane);
    }
}
