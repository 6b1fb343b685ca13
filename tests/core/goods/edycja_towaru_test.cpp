#include "core/common/app_state.h"
#include "core/goods/edycja_towaru.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
const QString kTowary = QStringLiteral(
    "1,\"KAWA\",\"HURTPOL\",\"8,00\",\"23\",\"5,00\",\"12,30\",\"szt\",\"01-02-2020\",\"ALKOHOLE     07\",\"9,84\","
    "\"1,00\",\"10.83\",\"01-03-2020\",\"1\",\"FV 1\",\"KT1\",\"\",\"2\"\n"
    "2,\"HERBATA\",\"NNNN\",\"7,00\",\"8\",\"3,00\",\"10,00\",\"kg\",\"15-03-2021\",\"Ogolna       00\",\"7,56\","
    "\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT2\",\"\",\"\"\n");

// The firm F with two goods, two groups and the usual VAT rates.
struct Firma : SrodowiskoTestowe {
    Firma() : SrodowiskoTestowe({.firma = QStringLiteral("F")}) {
        folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"), kTowary);
        folder.zapisz(QStringLiteral("F\\parametry\\grupy.dta"),
                      QStringLiteral("1,\"ALKOHOLE     \",\"07\"\n2,\"NAPOJE\",\" 3\"\n"));
        stan.parametry.StawkiVat = ZwykleStawkiVat();
    }
};
}  // namespace

TEST(EdycjaTowaru, WczytanieRekorduPoNumerze) {
    Firma f;
    const DaneEdycji e = WczytajEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("2"), f.dialogi);
    ASSERT_TRUE(e.znaleziony);
    EXPECT_EQ(e.nazwyGrup, (QStringList{"ALKOHOLE     ", "NAPOJE"}));
    EXPECT_EQ(e.pola.nazwa, QStringLiteral("HERBATA"));
    EXPECT_EQ(e.pola.ilosc, QStringLiteral("3,00"));
    EXPECT_EQ(e.pola.nettoZakupu, QStringLiteral("7"));   // shown as a plain number once the rate is set
    EXPECT_EQ(e.pola.bruttoZakupu, QStringLiteral("7,56"));
    EXPECT_EQ(e.pola.nettoSprzedazy, QStringLiteral("9,26"));
    EXPECT_EQ(e.pola.marza, QStringLiteral("32,29"));
    EXPECT_EQ(e.pola.bruttoSprzedazy, QStringLiteral("10,00"));
    EXPECT_EQ(e.pola.grupa, QStringLiteral("Ogolna       "));
    EXPECT_EQ(e.pola.kodGrupy, QStringLiteral("00"));
    EXPECT_FALSE(WczytajEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("9"), f.dialogi).znaleziony);
}

TEST(KalkulatorEdycji, PrzykladyCen) {
    DialogiSkryptowe d;
    KalkulatorEdycji k;
    PolaEdycji p;
    p.vat = QStringLiteral("23");
    p.nettoZakupu = QStringLiteral("8,00");
    p.bruttoSprzedazy = QStringLiteral("12,30");
    k.Br(p, d);
    EXPECT_EQ(p.nettoSprzedazy, QStringLiteral("10,00"));
    EXPECT_EQ(p.marza, QStringLiteral("25"));
    p.nettoSprzedazy = QStringLiteral("10,00");
    p.marza.clear();
    k.Ne(p, d);
    EXPECT_EQ(p.bruttoSprzedazy, QStringLiteral("12,30"));
    EXPECT_EQ(p.marza, QStringLiteral("25"));
    // A typed margin after a click in the margin box; it counts rounded to a whole percent.
    k.TrybCeny = 0;
    p.nettoZakupu = QStringLiteral("10,00");
    p.vat = QStringLiteral("8");
    k.UstawMarze(p, QStringLiteral("12,5"), d);
    EXPECT_EQ(p.nettoSprzedazy, QStringLiteral("11,30"));
    EXPECT_EQ(p.bruttoSprzedazy, QStringLiteral("12,20"));
    // Gross 10,00 at 8 % over a purchase price of 7,00.
    p.bruttoSprzedazy = QStringLiteral("10,00");
    p.nettoZakupu = QStringLiteral("7,00");
    k.Br(p, d);
    EXPECT_EQ(p.nettoSprzedazy, QStringLiteral("9,26"));
    EXPECT_EQ(p.marza, QStringLiteral("32,29"));
    // The rate change gives the gross purchase price and shows the net one as a plain number.
    p.nettoZakupu = QStringLiteral("10,00");
    p.vat = QStringLiteral("23");
    k.ZmianaVat(p, d);
    EXPECT_EQ(p.bruttoZakupu, QStringLiteral("12,30"));
    EXPECT_EQ(p.nettoZakupu, QStringLiteral("10"));
    // "Br" without a purchase price empties the margin.
    p.nettoZakupu.clear();
    k.Br(p, d);
    EXPECT_TRUE(p.marza.isEmpty());
    EXPECT_TRUE(d.komunikaty().isEmpty());
    // An emptied quantity box is reported once.
    p.ilosc.clear();
    EXPECT_TRUE(k.SprawdzIlosc(p, d));
    EXPECT_EQ(d.komunikaty().size(), 1);
}

TEST(EdycjaTowaru, ZapisTylkoTegoRekorduPrzezPlikTymczasowy) {
    Firma f;
    DaneEdycji e = WczytajEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("2"), f.dialogi);
    PolaEdycji p = e.pola;
    p.nazwa = QStringLiteral("HERBATA \"EXTRA\"");
    p.bruttoSprzedazy = QStringLiteral(" 11,50 ");
    p.grupa = QStringLiteral("NAPOJE");
    p.kodGrupy = QStringLiteral("3");
    ASSERT_TRUE(ZapiszEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("2"), p, f.dialogi).zapisano);
    EXPECT_TRUE(f.dialogi.pokazano(QStringLiteral(" Zmiany wprowadzone !")));
    const QString po = f.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta"));
    const QString pierwszy = kTowary.section(u'\n', 0, 0) + QStringLiteral("\r\n");
    EXPECT_TRUE(po.startsWith(pierwszy));
    EXPECT_TRUE(po.endsWith(QStringLiteral("2,\"HERBATA ''EXTRA''\",\"NNNN\",\"7\",\"8\",\"3,00\",\"11,50\",\"kg\",\"15-03-2021\","
                                           "\"NAPOJE        3\",\"7,56\",\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT2\",\"\",\"\"\r\n")));
    // Checks and the record no longer in the file.
    PolaEdycji z = p;
    z.nettoZakupu = QStringLiteral("0");
    EXPECT_FALSE(ZapiszEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("2"), z, f.dialogi).zapisano);
    EXPECT_TRUE(f.dialogi.pokazano(QStringLiteral("Źle wpisana cena netto zakupu !!")));
    z = p;
    z.vat = QStringLiteral("ZW");
    EXPECT_FALSE(ZapiszEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("2"), z, f.dialogi).zapisano);
    f.dialogi.wyczysc();
    EXPECT_FALSE(ZapiszEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("7"), p, f.dialogi).zapisano);
    EXPECT_FALSE(f.dialogi.pokazano(QStringLiteral(" Zmiany wprowadzone !")));
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta")), po);
}

TEST(EdycjaTowaru, BledyZapisuIGrupaBezZmiany) {
    Firma f;
    // A one-character code stored left-aligned stays as stored when the group is not touched.
    f.folder.zapisz(
        QStringLiteral("F\\bazy\\Towary.dta"),
        QStringLiteral(
            "1,\"SOK\",\"NNNN\",\"8,00\",\"23\",\"5,00\",\"12,30\",\"szt\",\"01-02-2020\",\"NAPOJE       3 \","
            "\"9,84\",\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT1\",\"\",\"\"\n"));
    DaneEdycji e = WczytajEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("1"), f.dialogi);
    ASSERT_TRUE(e.znaleziony);
    WynikEdycji w = ZapiszEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("1"), e.pola, f.dialogi);
    ASSERT_TRUE(w.zapisano);
    EXPECT_TRUE(w.zapisywano);
    EXPECT_TRUE(f.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta")).contains(QStringLiteral(",\"NAPOJE       3 \",")));

    // A refused check names its box and tries nothing; the gross purchase box is named by its own check.
    PolaEdycji z = e.pola;
    z.bruttoZakupu = QStringLiteral("0");
    w = ZapiszEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("1"), z, f.dialogi);
    EXPECT_FALSE(w.zapisano);
    EXPECT_EQ(w.fokus, Fokus::BruttoZakupu);
    EXPECT_FALSE(w.zapisywano);

    // A record gone from the file, and a goods file that cannot be read: reported, tried, not saved.
    f.dialogi.wyczysc();
    w = ZapiszEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("5"), e.pola, f.dialogi);
    EXPECT_FALSE(w.zapisano);
    EXPECT_TRUE(w.zapisywano);
    EXPECT_TRUE(f.dialogi.pokazano(QStringLiteral(" nie ma już w zbiorze towarów")));
    f.dialogi.wyczysc();
    w = ZapiszEdycje(f.stan, PlikTowarowy::Pozostale, QStringLiteral("1"), e.pola, f.dialogi);
    EXPECT_FALSE(w.zapisano);
    EXPECT_TRUE(w.zapisywano);
    EXPECT_TRUE(f.dialogi.pokazano(QStringLiteral("Błąd nr 53 w lini 2 ")));
    EXPECT_FALSE(f.dialogi.pokazano(QStringLiteral(" Zmiany wprowadzone !")));
}
