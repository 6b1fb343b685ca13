#include "ui/goods/model_towarow.h"

#include <gtest/gtest.h>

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
