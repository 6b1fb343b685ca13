// The rows of a goods list made on demand against the rows of whole records read one after another: the loads
// that keep a sketch of each row, the loads that keep only where the records start, and the changes of the rows.
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/records/towar.h"
#include "core/goods/lista_towarow.h"
#include "core/sales/lista_faktury.h"
#include "core/sales/towary_edytora.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Goods with quoted commas, Polish letters, an order's remark, a price with a point and a record of its own form.
const QString kTowary = QStringLiteral(
    "1,\"KAWA, MIELONA\",\"HURTPOL\",\"10,00\",\"23\",\"12,00\",\"15,99\",\"szt\",\"01-02-2020\",\"ALKOHOLE     07\","
    "\"12,30\",\"\",\"10.83\",\"\",\"1\",\"FV 12/2020\",\"KT001\",\"\",\"5\"\n"
    "2,\"Żółć gęślą\",\"NNNN\",\"8,00\",\"zw\",\"3,50\",\"9,50\",\"szt\",\"15-03-2021\",\"Ogolna       00\",\"8,00\","
    "\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT002\",\"Zam_Kowalski\",\"\"\n"
    "3,\"kawa ziarnista\",\"HURTPOL\",\"20,00\",\"8\",\"0,00\",\"10.00\",\"kg\",\"15x03x2021\",\"ALKOHOLE MOCN12\","
    "\"21,60\",\"2,00\",\"\",\"10-01-2022\",\"2\",\"fv12/2020/A\",\"AB-12\",\"zam\",\"\"\n"
    "4,MLEKO,\"\",0,5,-2,4.2,\"l\",\"\",\"ALKOHOLE     07\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n"
    "5,\"ŚRUBA M8\",\"HURTPOL\",\"1,00\",\"23\",\"100,00\",\"1,50\",\"szt\",\"01-01-2022\",\"ŚRUBY         3\",\"1,23\","
    "\"\",\"\",\"\",\"3\",\"\",\"\",\"\",\"\"\n");

QByteArray Konce(const QString& t, const char* koniec) {
    QString k = t;
    k.replace(QStringLiteral("\n"), QString::fromLatin1(koniec));
    return DoWindows1250(k);
}

struct Plik {
    const char* opis;
    QByteArray bajty;
};

std::vector<Plik> Pliki() {
    const QByteArray crlf = Konce(kTowary, "\r\n");
    return {
        {"CR LF", crlf},
        {"LF", Konce(kTowary, "\n")},
        {"CR", Konce(kTowary, "\r")},
        {"end mark and blank lines", crlf + "\r\n\r\n\x1a"},
        {"empty", QByteArray()},
        {"cut inside a record", crlf + "6,\"X\",\"\",\"1,00\"\r\n"},
        {"cut inside the last item", crlf.left(crlf.size() - 3)},
        {"last item without its line end", crlf.left(crlf.size() - 2)},
        {"a bad net purchase price", Konce(QString(kTowary).replace(QStringLiteral("\"20,00\""), QStringLiteral("\"x\"")), "\r\n")},
    };
}

std::string Roznica(const WierszTowaru& a, const WierszTowaru& b) {
    const auto pa = a.rekord.pola();
    const auto pb = b.rekord.pola();
    std::string r;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((std::get<I>(pa).forma() != std::get<I>(pb).forma() || std::get<I>(pa).surowe() != std::get<I>(pb).surowe()
              ? (r += " item " + std::to_string(I + 1))
              : r),
         ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(pa)>>());
    const double da[] = {a.stawka, a.cenaBruttoSprzedazy, a.cenaNettoSprzedazy, a.cenaNettoZakupu, a.cenaBruttoZakupu, a.marza, a.ilosc};
    const double db[] = {b.stawka, b.cenaBruttoSprzedazy, b.cenaNettoSprzedazy, b.cenaNettoZakupu, b.cenaBruttoZakupu, b.marza, b.ilosc};
    for (int i = 0; i < 7; ++i)
        if (da[i] != db[i]) r += " value " + std::to_string(i);
    if (a.pozycja != b.pozycja || a.rodzaj != b.rodzaj) r += " position";
    if (a.zakupPowyzejSprzedazy != b.zakupPowyzejSprzedazy || a.zamowiony != b.zamowiony) r += " marks";
    if (a.zmienione.size() != b.zmienione.size() || a.znakiSzukania != b.znakiSzukania) r += " changes";
    return r;
}

void PorownajListy(const ListaTowarow& a, const ListaTowarow& b, bool zSumami) {
    ASSERT_EQ(a.wiersze.size(), b.wiersze.size());
    for (std::size_t i = 0; i < a.wiersze.size(); ++i) EXPECT_EQ(Roznica(a.wiersze[i], b.wiersze[i]), "") << "row " << i;
    EXPECT_EQ(a.urwany, b.urwany);
    ASSERT_EQ(a.blad.has_value(), b.blad.has_value());
    if (a.blad) {
        EXPECT_EQ(a.blad->blad.numer(), b.blad->blad.numer());
        EXPECT_EQ(a.blad->krok, b.blad->krok);
        EXPECT_EQ(a.blad->nrRekordu, b.blad->nrRekordu);
    }
    if (zSumami) {
        EXPECT_EQ(a.sumaBrutto, b.sumaBrutto);
        EXPECT_EQ(a.sumaNetto, b.sumaNetto);
    }
    EXPECT_EQ(a.bajty, b.bajty);
}

std::vector<std::uint32_t> Kolejnosc(const ListaTowarow& l, bool wgNazwy, bool naZadanie) {
    if (naZadanie) {
        std::vector<std::uint32_t> miejsca(l.wiersze.size());
        for (std::size_t i = 0; i < miejsca.size(); ++i) miejsca[i] = static_cast<std::uint32_t>(i);
        return KolejnoscWierszy(l.wiersze, miejsca, wgNazwy);
    }
    std::vector<const WierszTowaru*> w;
    for (const WierszTowaru& r : l.wiersze.wektor()) w.push_back(&r);
    return KolejnoscWierszy(w, wgNazwy);
}

}  // namespace

TEST(WierszeTowarow, NaZadanieJakZCalychRekordow) {
    const WyborTowaru kazdy = [](const Towar&) { return true; };
    for (const Plik& p : Pliki()) {
        SCOPED_TRACE(p.opis);
        // The list's own load reads a few fields of each record; reading each whole gives the same list.
        PorownajListy(WczytajListeTowarow(p.bajty), WczytajListeTowarow(p.bajty, {}, kWszystkiePolaTowaru), true);
        PorownajListy(WczytajListeFaktury(p.bajty), WczytajListeFaktury(p.bajty, {}, kWszystkiePolaTowaru), true);
        // Every record listed from the record starts alone, rows worked out when made, against the listing that
        // reads each record as it goes; the file read while it is scanned as well.
        for (RodzajWiersza r : {RodzajWiersza::Wczytanie, RodzajWiersza::Przelaczenie, RodzajWiersza::Filtr})
            PorownajListy(WypelnijSiatkeTowarow(p.bajty, r), WypelnijSiatkeTowarow(p.bajty, r, kazdy), false);
        // The records of the rows are those the file's records read whole one after another.
        const ListaTowarow l = WczytajListeTowarow(p.bajty);
        const std::vector<Towar> rekordy = CzytajTowary(p.bajty).rekordy;
        for (std::size_t i = 0; i < l.wiersze.size(); ++i) {
            WierszTowaru r = l.wiersze[i];
            r.rekord = rekordy.at(static_cast<std::size_t>(l.wiersze[i].pozycja - 1));
            EXPECT_EQ(Roznica(l.wiersze[i], r), "") << "row " << i;
        }
        // The price sort of rows not made is that of the rows made.
        for (bool wgNazwy : {false, true})
            EXPECT_EQ(Kolejnosc(WczytajListeTowarow(p.bajty), wgNazwy, true), Kolejnosc(l, wgNazwy, false));
    }
}

TEST(WierszeTowarow, ZmianyWierszyJakWWektorze) {
    const QByteArray bajty = Konce(kTowary, "\r\n");
    WierszeTowarow l = WczytajListeTowarow(bajty).wiersze;
    std::vector<WierszTowaru> v = WczytajListeTowarow(bajty).wiersze.wektor();
    const auto obie = [&](const std::function<void(WierszeTowarow&)>& na, const std::function<void(std::vector<WierszTowaru>&)>& w) {
        na(l);
        w(v);
    };
    // A row made and changed, one taken out, rows put in, the order turned round: some rows are made, some not.
    obie([](WierszeTowarow& x) { x[2].zmien(KolumnaTowaru::Nazwa, QStringLiteral("ZMIENIONA")); },
         [](std::vector<WierszTowaru>& x) { x[2].zmien(KolumnaTowaru::Nazwa, QStringLiteral("ZMIENIONA")); });
    obie([](WierszeTowarow& x) { x.erase(x.begin() + 1); }, [](std::vector<WierszTowaru>& x) { x.erase(x.begin() + 1); });
    WierszTowaru nowy;
    nowy.rekord.Nr = Item::Liczba(9);
    nowy.pozycja = 9;
    obie([&](WierszeTowarow& x) { x.insert(x.begin(), nowy); }, [&](std::vector<WierszTowaru>& x) { x.insert(x.begin(), nowy); });
    obie([&](WierszeTowarow& x) { x.push_back(nowy); }, [&](std::vector<WierszTowaru>& x) { x.push_back(nowy); });
    const std::vector<std::uint32_t> odwrotnie = {5, 4, 3, 2, 1, 0};
    obie([&](WierszeTowarow& x) { x.uporzadkuj(odwrotnie); }, [&](std::vector<WierszTowaru>& x) { UstawKolejnoscWierszy(x, odwrotnie); });
    // A copy changed leaves the list as it was.
    WierszeTowarow kopia = l;
    kopia[1].zmien(KolumnaTowaru::Nazwa, QStringLiteral("W KOPII"));
    ASSERT_EQ(l.size(), v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(Roznica(l[i], v[i]), "") << "row " << i;
        EXPECT_EQ(l[i].komorka(KolumnaTowaru::Nazwa), v[i].komorka(KolumnaTowaru::Nazwa)) << "row " << i;
    }
    const std::vector<WierszTowaru>& w = l.wektor();
    ASSERT_EQ(w.size(), v.size());
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(Roznica(w[i], v[i]), "") << "row " << i;
}
