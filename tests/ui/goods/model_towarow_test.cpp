#include "ui/goods/model_towarow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
namespace K = KolumnaTowaru;

// Rows of few prices and names, so that many keys are equal; pozycja tells the rows apart.
std::vector<WierszTowaru> Wiersze() {
    const double ceny[] = {7.5, 1.25, 7.5, 0, 1.25};
    const QString nazwy[] = {QStringLiteral("ŻUREK"), QStringLiteral("abc"), QStringLiteral("ŻUREK"), QStringLiteral("Kawa")};
    std::vector<WierszTowaru> w;
    int n = 0;
    for (int i = 0; i < 40; ++i) {
        WierszTowaru r;
        r.rekord.Nazwa = Item::Tekst(nazwy[i % 4]);
        r.cenaBruttoSprzedazy = ceny[i % 5];
        r.pozycja = ++n;
        w.push_back(std::move(r));
    }
    return w;
}

std::vector<int> Pozycje(const ModelTowarow& m) {
    std::vector<int> p;
    for (int r = 0; r < m.rowCount(); ++r) p.push_back(m.wiersz(r).pozycja);
    return p;
}
std::vector<int> Pozycje(const std::vector<WierszTowaru>& w) {
    std::vector<int> p;
    for (const WierszTowaru& r : w) p.push_back(r.pozycja);
    return p;
}
}  // namespace

// The grid sorts an order of its rows: every sort after another shows what sorting the rows themselves gives,
// equal keys in the order shown before, and the rows asked for as a whole, the marks and the changed cells
// follow the rows as shown.
TEST(ModelTowarow, SortowanieKolejnosciJakSortowanieWierszy) {
    for (const std::vector<bool>& sorty : {std::vector<bool>{false}, {true}, {false, true}, {true, false, false}}) {
        ModelTowarow m;
        m.ustaw(Wiersze(), false);
        std::vector<WierszTowaru> w = Wiersze();
        for (const bool wgNazwy : sorty) {
            m.sortuj(wgNazwy);
            SortujWiersze(w, wgNazwy);
            EXPECT_EQ(Pozycje(m), Pozycje(w));
        }
        m.oznacz(3, ZnakSzukania::TloTrafienia);
        m.zmienKomorke(5, K::Nazwa, QStringLiteral("zmieniona"));
        EXPECT_EQ(Pozycje(m.wiersze()), Pozycje(w));
        EXPECT_TRUE(m.wiersz(3).znakiSzukania & ZnakSzukania::TloTrafienia);
        EXPECT_EQ(m.wiersz(5).komorka(K::Nazwa), QStringLiteral("zmieniona"));
        EXPECT_EQ(m.wiersz(5).pozycja, w[5].pozycja);
        m.usun(0);
        w.erase(w.begin());
        EXPECT_EQ(Pozycje(m), Pozycje(w));
    }
}

namespace {
// Rows as the list's load keeps them, with prices to derive (one without a purchase price, one bought dearer
// than it sells) and names that sort apart from the prices.
std::shared_ptr<const std::vector<WierszTowaru>> ZachowaneWiersze() {
    const char* dane[][5] = {{"Zupa", "23", "12,30", "5,00", "3"},   {"abc", "8", "1,25", "0", "10"},
                             {"Kawa", "5", "7,50", "9,99", "2,5"},   {"Żurek", "zw", "7,50", "1,00", "1"},
                             {"Herbata", "23", "0", "2,00", "0"}};
    auto w = std::make_shared<std::vector<WierszTowaru>>();
    int n = 0;
    for (const auto& d : dane) {
        WierszTowaru r;
        r.rekord.Nr = Item::Liczba(n + 1);
        r.rekord.Nazwa = Item::Tekst(QString::fromUtf8(d[0]));
        r.rekord.StawkaVat = Item::Tekst(QString::fromUtf8(d[1]));
        r.rekord.CenaBruttoSprzedazy = Item::Tekst(QString::fromUtf8(d[2]));
        r.rekord.CenaNettoZakupu = Item::Tekst(QString::fromUtf8(d[3]));
        r.rekord.Ilosc = Item::Tekst(QString::fromUtf8(d[4]));
        r.pozycja = ++n;
        w->push_back(std::move(r));
    }
    return w;
}

// Every cell of the grid with its colours and font, and the header's.
std::vector<QVariant> Komorki(const ModelTowarow& m) {
    std::vector<QVariant> k;
    for (int rola : {int(Qt::DisplayRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole), int(Qt::FontRole)}) {
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < m.columnCount(); ++c) k.push_back(m.data(m.index(r, c), rola));
        for (int c = 0; c < m.columnCount(); ++c) k.push_back(m.headerData(c, Qt::Horizontal, rola));
    }
    return k;
}
}  // namespace

// A group filter's view in the grid shows what the rows the filter makes show, and every operation that needs
// the rows themselves works on the same rows as it does on those rows held.
TEST(ModelTowarow, WidokFiltruJakJegoWiersze) {
    const ListaTowarow l = FiltrujGrupeWierszy(ZachowaneWiersze(), QStringLiteral("OGOLNA"));
    ASSERT_FALSE(l.blad) << l.blad->krok << " " << l.blad->nrRekordu.toStdString() << " " << l.blad->blad.numer();
    ASSERT_EQ(l.liczbaWierszy(), 5u);
    const std::vector<std::pair<const char*, std::function<void(ModelTowarow&)>>> operacje = {
        {"shown", [](ModelTowarow&) {}},
        {"sorted by price", [](ModelTowarow& m) { m.sortuj(false); }},
        {"sorted by name twice", [](ModelTowarow& m) { m.sortuj(true); m.sortuj(true); }},
        {"cell changed", [](ModelTowarow& m) { m.zmienKomorke(2, K::Ilosc, QStringLiteral("1,50")); }},
        {"marked", [](ModelTowarow& m) { m.zdejmijPogrubienie(); m.oznacz(1, ZnakSzukania::TloTrafienia); }},
        {"row removed", [](ModelTowarow& m) { m.usun(1); }},
        {"moved row removed", [](ModelTowarow& m) { m.usunPrzeniesiony(0); }},
        {"row added", [](ModelTowarow& m) { m.dopisz(WierszTowaru{}); }},
    };
    for (const auto& [nazwa, operacja] : operacje) {
        for (const bool emfaza : {true, false}) {
            ModelTowarow widok, wiersze;
            widok.ustawWidok(l.widok, emfaza);
            wiersze.ustaw(l.widok.rozwin(), emfaza);
            // Cells asked before the operation, as the grid shows them.
            EXPECT_EQ(Komorki(widok), Komorki(wiersze)) << nazwa;
            operacja(widok);
            operacja(wiersze);
            EXPECT_EQ(Komorki(widok), Komorki(wiersze)) << nazwa;
            EXPECT_EQ(Pozycje(widok), Pozycje(wiersze)) << nazwa;
            EXPECT_EQ(Pozycje(widok.zabierz()), Pozycje(wiersze.zabierz())) << nazwa;
            EXPECT_EQ(widok.rowCount(), 0) << nazwa;
        }
    }
}
