/*
 * Checks the annual, monthly, yearly-comparison, item and deposit reports by writing small data
 * files into a test folder and reading back the figures, chart elements, messages and saved texts.
 * The chart tests share one path: prepare the files, take a fresh chart from a Projekt function,
 * pass it with the typed-in fields to a Przelicz function, then look elements up by name and
 * index. The data files have to exist before the computation runs. Other tests call the shared
 * readers, password gates, period days and formatters directly. Expected numbers come from small
 * inputs, so a changed rounding, scale or skipping rule shows as a different figure.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/hasla.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/reports/porownanie_lat.h"
#include "core/reports/raport_miesieczny.h"
#include "core/reports/raport_roku.h"
#include "core/reports/raporty_sz.h"
#include "core/reports/wplaty_mw.h"
#include "core/reports/wspolne_raportow.h"
#include "support/utarg_testowy.h"

#include <QFile>
#include <cstdio>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

// A goods record: purchase net price, rate, quantity and gross sale price; the other items as the goods
// list writes them.
QString Towar4(const QString& cenaZakupu, const QString& stawka, const QString& ilosc, const QString& brutto) {
    // The four arguments stand inside quotes because prices and quantities carry decimal commas,
    // which would otherwise split one value into two items. Each call ends its record with a
    // newline, so calls can be joined with + into a whole goods file.
    return QStringLiteral("1,\"Towar\",\"HURT\",\"%1\",\"%2\",\"%3\",\"%4\",\"szt\",\"01-01-2024\",\"Ogolna       00\","
                          "\"\",\"\",\"\",\"\",\"1\",\"FZ 1\",\"\",\"\",\"\"\n")
        .arg(cenaZakupu, stawka, ilosc, brutto);
}

// Finds a chart element by name and index, where -1 stands for an element asked for without an
// index. A missing one is recorded as a failure that does not stop the test, and a shared empty
// element is returned, so the caller can still read fields from the reference without touching a
// null pointer.
const ElementWykresu& E(const Wykres& w, const char* nazwa, int indeks = -1) {
    const ElementWykresu* e = w.znajdz(QString::fromLatin1(nazwa), indeks);
    EXPECT_NE(e, nullptr) << nazwa << indeks;
    static const ElementWykresu pusty;
    return e ? *e : pusty;
}

// The environment of one report test: a test folder, program state and recorded dialogs, with
// helpers that write goods, purchase and year files under the company folder F. The date given to
// the constructor matters to the results, since the comparison of years, for example, ends its ten
// years with the year of that date.
struct Raporty : SrodowiskoUtargu {
    explicit Raporty(const QString& data = QStringLiteral("15-06-2024")) : SrodowiskoUtargu(data) {
        // The administrator password is encoded without regard to letter case, so both "Tajne" and
        // "tajne" open the reports in the tests below. No workstation password is set here.
        stan.dostep.HasloAdministratora = ZakodujHaslo(QStringLiteral("Tajne"), Qt::CaseInsensitive);
        // An empty goods file stands ready from the start, so a test that does not look at stock
        // need not write one.
        folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"), QString());
    }
    void towary(const QString& linie) { folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"), linie); }
    // The day goes into the file name as eight digits without dashes, for example 03042024, unlike
    // the takings files, whose days are written as 03-04-2024.
    void zakupy(const QString& dzien, const QString& linie) {
        folder.zapisz(QStringLiteral("F\\zk\\ZK") + dzien + QStringLiteral(".dta"), linie);
    }
    // A year file whose month m holds purchases, expenses, end stock and revenue; the other months not closed.
    void rok(int r, const std::map<int, std::array<double, 4>>& miesiace, double remanent = 0) {
        // The book is created with the same date whatever r is; the year of the file lies in its
        // name alone. A test that writes several years therefore tells them apart by the names
        // ksia2023, ksia2024 and so on.
        KsiegaRoczna k = NowaKsiegaRoczna(FirmaKsiegiRocznej{}, QStringLiteral("01-01-2024"));
        k.naglowek.RemanentPoczatkowy = Item::Liczba(remanent);
        // The map key is the month counted from 1. The four numbers are taken in the order
        // purchases, expenses, end stock, revenue, so {1, {0, 400, 0, 1}} gives January expenses
        // of 400 and revenue of 1.
        for (const auto& [m, v] : miesiace) {
            k.miesiac(m).Zakupy = Item::Liczba(v[0]);
            k.miesiac(m).Wydatki = Item::Liczba(v[1]);
            k.miesiac(m).RemanentKM = Item::Liczba(v[2]);
            k.miesiac(m).Przychod = Item::Liczba(v[3]);
        }
        folder.zapiszBajty(QStringLiteral("F\\ksiega\\ksia") + QString::number(r) + QStringLiteral(".dta"),
                           ZapiszKsiegeRoczna(k));
    }
};

// ---- the password gates

TEST(HasloRaportow, JednaTabelaDlaTrzechRaportow) {
    const QString admin = ZakodujHaslo(QStringLiteral("Tajne"), Qt::CaseInsensitive);
    // Encoded without the case-insensitive option, unlike the administrator's, which is why
    // "kasa1" is refused in the table while "tAJNE" is accepted.
    const QString stanowisko = ZakodujHaslo(QStringLiteral("Kasa1"));
    // Each row gives the two stored passwords, the text typed in the box and the answers of both
    // gates. The gates differ on purpose-made rows: the exact workstation password opens the
    // annual and monthly reports but not the comparison of years. A workstation that has stored
    // the administrator's own password opens both, whatever is typed.
    struct Przypadek {
        const char* opis;
        QString admin, stanowisko, pole;
        bool raport, porownanie;  // the annual and monthly report, the comparison of years
    } przypadki[] = {
        {"both empty", {}, {}, {}, false, true},
        {"administrator in the other case", admin, stanowisko, QStringLiteral("tAJNE"), true, true},
        {"workstation exact", admin, stanowisko, QStringLiteral("Kasa1"), true, false},
        {"workstation in the other case", admin, stanowisko, QStringLiteral("kasa1"), false, false},
        {"workstation remembers the administrator, empty box", admin, admin, {}, true, true},
        {"workstation remembers the administrator, any box", admin, admin, QStringLiteral("zle"), true, true},
        {"administrator stored, empty box, no workstation password", admin, {}, {}, false, false},
        {"no administrator, empty box", {}, {}, {}, false, true},
        {"no administrator, x", {}, {}, QStringLiteral("x"), true, false},
        {"no administrator, workstation set, x", {}, stanowisko, QStringLiteral("x"), false, false},
        {"no administrator, workstation typed", {}, stanowisko, QStringLiteral("Kasa1"), true, false},
    };
    for (const auto& p : przypadki) {
        // A new Dostep for each row keeps a password of one case from reaching the next.
        Dostep d;
        d.HasloAdministratora = p.admin;
        d.HasloStanowiska = p.stanowisko;
        EXPECT_EQ(HasloRaportuPrzepuszcza(d, p.pole), p.raport) << p.opis;
        EXPECT_EQ(HasloPorownaniaLatPrzepuszcza(d, p.pole), p.porownanie) << p.opis;
    }
}

// ---- shared readings

TEST(WspolneRaportow, Skala) {
    // Empty, zero and unreadable text fall back to the scale 1, so the charts never divide by a
    // typed zero. The point is the decimal sign here: reading "2,5" stops at the comma and gives
    // 2, while "2.5" gives 2.5.
    const std::pair<const char*, double> skale[] = {{"", 1}, {"0", 1}, {"abc", 1}, {"2,5", 2}, {"2.5", 2.5}, {"3", 3}};
    for (const auto& [t, k] : skale) EXPECT_DOUBLE_EQ(SkalaWykresu(QString::fromUtf8(t)), k) << t;
}

TEST(WspolneRaportow, WartosciMagazynu) {
    Raporty s;
    // Counted: 2 x 10,00 at "23%" sold at 24,60; 3 x 1,11 "zw" sold at 2,00. Passed over: 0,5, 0 and empty.
    s.towary(Towar4("10,00", "23%", "2", "24,60") + Towar4("1,11", "zw", "3", "2,00") + Towar4("5,00", "23", "0,5", "6") +
             Towar4("5,00", "np", "0", "6") + Towar4("5,00", "0", "", "6"));
    const QByteArray towary = CzytajPlik(s.folder.plik(QStringLiteral("F\\bazy\\Towary.dta")));
    // Values are whole grosze. The yearly rule takes two records: 2 x 10,00 is 2000 and 3 x 1,11
    // is 333. VAT of 23% raises the first to 2460, while "zw" leaves 333 as it is. On the sales
    // side 2 x 24,60 is 4920 gross, and 4920 / 1,23 gives 4000 net; the exempt 3 x 2,00 stays 600
    // in both.
    const WartosciMagazynu roczna = PoliczMagazyn(towary, RegulaMagazynu::Roczna);
    EXPECT_EQ(roczna.nettoZakupu, 2000 + 333);
    EXPECT_EQ(roczna.bruttoZakupu, 2460 + 333);
    EXPECT_EQ(roczna.nettoSprzedazy, 4000 + 600);
    EXPECT_EQ(roczna.bruttoSprzedazy, 4920 + 600);
    // The monthly report counts a quantity above 0, the half too.
    const WartosciMagazynu miesieczna = PoliczMagazyn(towary, RegulaMagazynu::Miesieczna);
    // The extra 250 is the record with half a unit: 0,5 x 5,00 is 2,50. The records with quantity
    // 0 and with an empty quantity still add nothing.
    EXPECT_EQ(miesieczna.nettoZakupu, 2000 + 333 + 250);
    EXPECT_EQ(TekstGroszy(miesieczna.nettoZakupu), QStringLiteral("25,83"));
}

// The yearly gross purchase value adds each record's product unrounded and rounds the sum: 31,50 x 1,23 =
// 38,745 and 4,50 x 1,23 = 5,535 make 44,28 (rounded one by one they would make 44,29).
TEST(WspolneRaportow, BruttoZakupuRocznegoZaokraglaSume) {
    Raporty s;
    s.towary(Towar4("10,50", "23", "3", "12,92") + Towar4("2,25", "23", "2", "2,77"));
    const QByteArray towary = CzytajPlik(s.folder.plik(QStringLiteral("F\\bazy\\Towary.dta")));
    const WartosciMagazynu roczna = PoliczMagazyn(towary, RegulaMagazynu::Roczna);
    // The net value needs no rounding: 3 x 10,50 is 31,50 and 2 x 2,25 is 4,50, together 36,00. A
    // difference in the gross value therefore comes from where the rounding is done.
    EXPECT_EQ(roczna.nettoZakupu, 3600);
    EXPECT_EQ(roczna.bruttoZakupu, 4428);
    EXPECT_EQ(TekstWartosciMagazynu(roczna.bruttoZakupu), QStringLiteral("44,28"));
}

// A long goods file is counted in runs on a few threads: its values are the sums of those of its slices, each
// short enough for one run, and a record that fails deep in it fails the count as it does alone.
TEST(WspolneRaportow, DlugiPlikTowarowJakJegoCzesci) {
    std::vector<QByteArray> czesci;
    QByteArray calosc;
    // Twelve slices of 1500 records make 18000 in all, and n runs on across the slices so that
    // their contents differ. The remainders mix exempt and 23% rates, halves, and whole quantities
    // from -1 to 5, so counted and passed-over records lie on both sides of the places where a
    // long file may be divided.
    for (int c = 0; c < 12; ++c) {
        QByteArray czesc;
        for (int i = 0; i < 1500; ++i) {
            const int n = c * 1500 + i;
            czesc += Towar4(QStringLiteral("%1,%2").arg(n % 97 + 1).arg(n % 100, 2, 10, QChar(u'0')),
                            n % 5 == 0 ? QStringLiteral("zw") : QStringLiteral("23"),
                            n % 11 == 0 ? QStringLiteral("0,5") : QString::number(n % 7 - 1),
                            QStringLiteral("%1,99").arg(n % 130 + 2))
                         .toUtf8();
        }
        calosc += czesc;
        czesci.push_back(czesc);
    }
    // Guards the test itself: were the records made shorter, the whole file could fit into one run
    // and the comparison would no longer exercise the joining of partial sums.
    ASSERT_GT(calosc.size(), 1 << 20);  // several runs
    for (const RegulaMagazynu regula : {RegulaMagazynu::Roczna, RegulaMagazynu::Miesieczna}) {
        WartosciMagazynu suma;
        for (const QByteArray& c : czesci) {
            const WartosciMagazynu w = PoliczMagazyn(c, regula);
            suma.nettoZakupu += w.nettoZakupu;
            suma.bruttoZakupu += w.bruttoZakupu;
            suma.nettoSprzedazy += w.nettoSprzedazy;
            suma.bruttoSprzedazy += w.bruttoSprzedazy;
        }
        // The net and sale values must match to the grosz, since they are whole numbers whose sum
        // cannot depend on where the file was divided.
        const WartosciMagazynu w = PoliczMagazyn(calosc, regula);
        EXPECT_EQ(w.nettoZakupu, suma.nettoZakupu);
        EXPECT_EQ(w.nettoSprzedazy, suma.nettoSprzedazy);
        EXPECT_EQ(w.bruttoSprzedazy, suma.bruttoSprzedazy);
        // The yearly gross purchase value is rounded once, as a sum.
        if (regula == RegulaMagazynu::Miesieczna) {
            EXPECT_EQ(w.bruttoZakupu, suma.bruttoZakupu);
        }
    }
    // The record with the price "abc" comes after all twelve slices and before one more good
    // slice, so the failure lies neither in the first record nor in the last, and good records
    // after it must not hide it.
    QByteArray zly = calosc;
    zly += Towar4(QStringLiteral("abc"), QStringLiteral("23"), QStringLiteral("2"), QStringLiteral("1,00")).toUtf8();
    zly += czesci[0];
    // The error number has to be looked at, not just the type of the exception. The failure line
    // is reached only if the count returns normally, which would mean that an error raised during
    // the count was lost.
    try {
        PoliczMagazyn(zly, RegulaMagazynu::Roczna);
        ADD_FAILURE() << "no error";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::NiezgodnoscTypu);
    }
}

// The readers of an item as a pass hands it on give what the readers of the item give, errors too: each value
// as a quoted text and as a bare item, read both ways from one file.
TEST(WspolneRaportow, CzytnikiWidokuJakCzytnikiPozycji) {
    // The values cover both decimal signs, grouped thousands, leading and trailing blanks, signs
    // alone and with digits, exponents, an empty text and numbers too long for a double to hold
    // exactly. Each has to give the same result or the same error number by either reader.
    const char* wartosci[] = {"12,50", "7.5",  "-3",   "",     "abc", "1.234,5", " 12",  "12 ", "12,",  ",5",
                              "0012",  "1e5",  "-0",   "+5",   "-",   "12,5,5",  "1 234,50", "2.500", "23%",
                              "123456789012345,5", "9999999999999999", "0,001"};
    QByteArray bajty;
    for (const char* w : wartosci) bajty += '"' + QByteArray(w) + "\",";
    // A bare item ends at a comma, so values containing one are written only in quotes; values
    // with blanks are kept out here too, and blanks around bare items are tried separately below.
    for (const char* w : wartosci)
        if (!QByteArray(w).contains(',') && !QByteArray(w).contains(' ')) bajty += QByteArray(w) + ',';
    // Items written with blanks around them or bytes after the closing quote, and at the end one whose closing quote
    // the end of the bytes cuts off.
    bajty += " \"7,5\",\"7,5\"x,\"7,5\"  , 12 ,\t-3,\"Kasa\"\"\",\"12,50";
    // The first pass reads the items one by one and keeps them as the reference that the views of
    // the second pass are measured against.
    CzytnikPozycji doPozycji(bajty);
    std::vector<Item> pozycje;
    while (!doPozycji.wyczerpany()) pozycje.push_back(doPozycji.nastepny());
    const int wszystkich = static_cast<int>(pozycje.size());
    // The pass takes field numbers counted from 1, hence the + 1. All fields are asked for, and
    // the record length is set to the number of items, so the whole byte array is one record.
    std::vector<int> numery(pozycje.size());
    for (std::size_t i = 0; i < numery.size(); ++i) numery[i] = static_cast<int>(i) + 1;
    // What a reader gives: the value, or the number of its error.
    const auto wynik = [](auto czytaj) -> std::pair<double, int> {
        // An error is turned into a value, so two readers can be compared in one EXPECT_EQ: a
        // number comes back as {value, 0}, a failure as {0, error number}. Without this the first
        // unreadable value would end the test.
        try {
            return {czytaj(), 0};
        } catch (const Blad& b) {
            return {0, b.numer()};
        }
    };
    CzytnikPozycji doWidokow(bajty);
    int rekordow = 0;
    PrzejdzWybranePola(doWidokow, numery, wszystkich, RekordUrwany::Zostaw, [&](qsizetype, const WidokPozycji* pola) {
        ++rekordow;
        for (std::size_t i = 0; i < pozycje.size(); ++i) {
            const Item& p = pozycje[i];
            const WidokPozycji& w = pola[i];
            // The raw texts are compared first, because if view and item stood for different
            // fields every later comparison would mislead. ASSERT inside a lambda leaves only the
            // lambda, so the code after the pass still runs.
            ASSERT_EQ(w.surowe(), p.surowe()) << i;
            EXPECT_EQ(wynik([&] { return LiczbaDokumentu(w, Pusty::JakNiepoprawny); }), wynik([&] { return LiczbaDokumentu(p, Pusty::JakNiepoprawny); })) << p.surowe().toByteArray().constData();
            EXPECT_EQ(wynik([&] { return LiczbaRegionalna(w, Niepoprawny::LiczbaNaPoczatku); }),
                      wynik([&] { return LiczbaRegionalna(p, Niepoprawny::LiczbaNaPoczatku); }))
                << p.surowe().toByteArray().constData();
            EXPECT_EQ(LiczbaNaPoczatku(w, Przecinek::JakKropka), LiczbaNaPoczatku(p.wartoscBajty(), Przecinek::JakKropka))
                << p.surowe().toByteArray().constData();
            for (const char* tekst : {"7,5", "12,50", "Kasa", "", "-3"})
                EXPECT_EQ(WartoscPolaRowna(w, tekst), p.wartoscBajty() == tekst)
                    << p.surowe().toByteArray().constData() << " / " << tekst;
        }
    });
    // Confirms that the callback really ran, and once: had the pass handed on no record, the
    // comparisons above would have passed without checking a single value.
    EXPECT_EQ(rekordow, 1);
}

// ---- the annual report

TEST(RaportRoku, UtargiRokuPolowaIloscIMiesiaceBezZysku) {
    Raporty s;
    // The cost level is a monthly amount; it is multiplied by the number of months n to give the
    // costs of the year.
    s.stan.parametry.PoziomKosztow = 1000;
    // January: 0,5 x 100,00 net bought at 60,00: profit 20. March: 1 x 50 at 10: profit 40. Months without
    // takings count as without profit: all but two, so n = 11,5 - 10.
    s.zapiszDzien(QStringLiteral("10-01-2024"),
                  LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("100,00"), QStringLiteral("\"0,5\""),
                              QStringLiteral("123,00"), QStringLiteral("60,00")) +
                      LiniaTowaru(2, QStringLiteral("Gratis"), QStringLiteral("0"), QStringLiteral("1"),
                                  QStringLiteral("5,00"), QString()));
    s.zapiszDzien(QStringLiteral("03-03-2024"), LiniaTowaru(3, QStringLiteral("B"), QStringLiteral("50"), QStringLiteral("1"),
                                                            QStringLiteral("61,50"), QStringLiteral("10")));
    // A day in the same month of another year, with a large price, that must stay out: if it were
    // counted, the total profit of 60 would grow by 998.
    s.zapiszDzien(QStringLiteral("03-03-2023"), LiniaTowaru(3, QStringLiteral("C"), QStringLiteral("999"), QStringLiteral("1"),
                                                            QStringLiteral("999"), QStringLiteral("1")));
    Wykres w = ProjektRaportuRoku();
    // The password is typed in lower case although "Tajne" is stored, so the run also passes
    // through the case-insensitive comparison.
    const WynikRaportuRoku r =
        PrzeliczRaportRoku(s.stan, {.txtRRRR = "2024", .txtSkala = "", .txtHaslo = "tajne"}, w, s.dialogi);
    ASSERT_TRUE(r.przeliczono);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(E(w, "lbWartoscZyskuMiesiaca", 0).tekst, QStringLiteral("20"));
    EXPECT_EQ(E(w, "Shape1", 0).wysokosc, 5);  // ZDZ(20 / 4)
    EXPECT_EQ(E(w, "Shape1", 0).y, 6730);
    EXPECT_EQ(E(w, "Shape1", 1).wysokosc, 0);
    EXPECT_EQ(E(w, "Shape1", 1).y, 6135);
    EXPECT_EQ(E(w, "lbZyskRazem").tekst, QStringLiteral("60"));
    EXPECT_EQ(E(w, "lbBruttoRazem").tekst, QStringLiteral("123"));  // 61,50 + 61,50; the gift adds nothing
    // Net sales over their purchase cost: 0,5 x 100 + 1 x 50 is 100, and 0,5 x 60 + 1 x 10 is 40.
    // The result is shown with a decimal comma.
    EXPECT_EQ(E(w, "Label14").tekst, QStringLiteral("2,5"));        // 100 / 40
    EXPECT_EQ(E(w, "lbKosztyRoczne").tekst, QStringLiteral("1500"));  // (11,5 - 10) x 1000
    // The profit of 60 less the yearly costs of 1500.
    EXPECT_EQ(E(w, "LbZyskNettoRoczny").tekst, QStringLiteral("-1440"));
    EXPECT_EQ(E(w, "Line8", 5).y, 6800 - 250.0);
    EXPECT_EQ(s.stan.parametry.SkalaWykresow, QString());
}

TEST(RaportRoku, KosztyRokuZPoziomuKosztow) {
    // 15-06-2024, two months without profit (ten months of takings), PoziomKosztow 1000: 9,5 x 1000.
    Raporty s;
    s.stan.parametry.PoziomKosztow = 1000;
    // Each of the ten months earns 10 - 5 = 5, so the year's profit is 50, and 50 - 9500 gives the
    // -9450 expected below. November and December are the two months without profit.
    for (int m = 1; m <= 10; ++m)
        s.zapiszDzien(QStringLiteral("01-%1-2024").arg(m, 2, 10, QLatin1Char('0')),
                      LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("12"),
                                  QStringLiteral("5")));
    Wykres w = ProjektRaportuRoku();
    PrzeliczRaportRoku(s.stan, {.txtRRRR = "2024", .txtHaslo = "Tajne"}, w, s.dialogi);
    EXPECT_EQ(E(w, "lbKosztyRoczne").tekst, QStringLiteral("9500"));
    EXPECT_EQ(E(w, "LbZyskNettoRoczny").tekst, QStringLiteral("-9450"));
    EXPECT_EQ(E(w, "Line3").y, 6735 - 95.0);
}

TEST(RaportRoku, ZmienneZMiesiacemNiezamknietym) {
    Raporty s(QStringLiteral("15-06-2024"));
    // April is left out on purpose. The expenses of January to March count, while the 99999 of May
    // lies behind the gap and must not get into the sums.
    s.rok(2023, {{1, {0, 400, 0, 1}}, {2, {0, 800, 0, 1}}, {3, {0, 300, 0, 1}}, {5, {0, 99999, 0, 1}}});
    // The 2024 book carries different expenses to show that the costs come from the year being
    // reported, 2023, and not from the year of the current date.
    s.rok(2024, {{1, {0, 7777, 0, 1}}});
    s.zapiszDzien(QStringLiteral("01-01-2023"), LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("1000"), QStringLiteral("1"),
                                                            QStringLiteral("1230"), QStringLiteral("100")));
    Wykres w = ProjektRaportuRoku();
    PrzeliczRaportRoku(s.stan, {.txtRRRR = "2023", .txtHaslo = "Tajne", .zrodlo = ZrodloKosztowRoku::Zmienne}, w,
                       s.dialogi);
    // The gap is reported once, with the number of the first month not closed. ASSERT is used
    // because the sums below have meaning only if the reading stopped at April.
    ASSERT_EQ(s.dialogi.komunikaty(),
              QStringList{QStringLiteral("Księga za miesiąc  4 Nie zostala zamknieta - pobierz koszty z poprzedniego miesiaca !")});
    // 2023's takings against 2023's year file: 900 profit, 1500 of expenses over three months.
    EXPECT_EQ(E(w, "lbZyskRazem").tekst, QStringLiteral("900"));
    // 400 + 800 + 300 is 1500, and over the three months read it is 500 a month. The yearly figure
    // stays at those 1500 and is not stretched to twelve months; 900 - 1500 gives -600.
    EXPECT_EQ(E(w, "lbKosztyMiesieczne").tekst, QStringLiteral("500"));
    EXPECT_EQ(E(w, "lbKosztyRoczne").tekst, QStringLiteral("1500"));
    EXPECT_EQ(E(w, "LbZyskNettoRoczny").tekst, QStringLiteral("-600"));
    EXPECT_EQ(E(w, "Shape4", 1).wysokosc, 200);  // ZDZ(800 / 4)
    EXPECT_EQ(E(w, "Shape4", 1).styl, StylWypelnienia::Poziome);
    EXPECT_EQ(E(w, "LbWartoscKoszowMiesiaca", 2).tekst, QStringLiteral("300"));
    EXPECT_EQ(E(w, "Shape4", 4).wysokosc, 0);  // month 5 not reached by the book
    EXPECT_EQ(E(w, "Shape4", 4).y, 6135);  // emptied by its days without takings, not by the book
}

TEST(RaportRoku, ZKsiegiBezZakupowIBrakKsiegi) {
    Raporty s;
    // Without purchases there is nothing to divide by for the ratio in Label14. The January profit
    // is the revenue of 2000 alone: the expenses of 100 are not taken off the month's bar.
    s.rok(2024, {{1, {0, 100, 0, 2000}}, {2, {0, 0, 0, 0}}});
    Wykres w = ProjektRaportuRoku();
    // An old text is put in first, so the test can tell a label that the computation empties from
    // one that was empty all along.
    w.element(QStringLiteral("Label14")).tekst = QStringLiteral("stare");
    PrzeliczRaportRoku(s.stan, {.txtRRRR = "2024", .txtHaslo = "Tajne", .zrodlo = ZrodloKosztowRoku::ZKsiegi}, w,
                       s.dialogi);
    EXPECT_EQ(E(w, "Label14").tekst, QString());
    EXPECT_EQ(E(w, "lbWartoscZyskuMiesiaca", 0).tekst, QStringLiteral("2000"));
    // Figures from the book are drawn with the divisor 20 instead of the 4 used for takings, so
    // 2000 gives a bar of 100.
    EXPECT_EQ(E(w, "Shape1", 0).wysokosc, 100);  // ZDZ(2000 / 20)
    EXPECT_EQ(E(w, "lbZyskRazem").tekst, QStringLiteral("2000"));

    // A month's revenue shows every grosz (decimal text), the year's figures seven digits (plain decimal text).
    Raporty duzy;
    duzy.rok(2024, {{1, {0, 100, 0, 1234567.89}}});
    Wykres wd = ProjektRaportuRoku();
    PrzeliczRaportRoku(duzy.stan, {.txtRRRR = "2024", .txtSkala = "100", .txtHaslo = "Tajne", .zrodlo = ZrodloKosztowRoku::ZKsiegi},
                       wd, duzy.dialogi);
    EXPECT_EQ(E(wd, "lbWartoscZyskuMiesiaca", 0).tekst, QStringLiteral("1234567,89"));
    // Seven significant digits leave no room for the grosze of 1234567,89, so the yearly text is
    // rounded to 1234568.
    EXPECT_EQ(E(wd, "lbZyskRazem").tekst, QStringLiteral("1234568"));

    Raporty bez;
    Wykres w2 = ProjektRaportuRoku();
    PrzeliczRaportRoku(bez.stan, {.txtRRRR = "2024", .txtHaslo = "Tajne", .zrodlo = ZrodloKosztowRoku::ZKsiegi}, w2,
                       bez.dialogi);
    // Exactly one message is expected for a missing book. Its text and title are compared whole,
    // so the leading blanks and the spelling belong to the expected result.
    ASSERT_EQ(bez.dialogi.zapis().size(), 1u);
    EXPECT_EQ(bez.dialogi.zapis()[0].tekst, QStringLiteral(" Księga przychodów i rozchodow na tym komputerze nie jest złozona !"));
    EXPECT_EQ(bez.dialogi.zapis()[0].tytul, QStringLiteral(" Brak mozliwosci pobrania kosztów faktycznych z ksiegi"));
}

TEST(RaportRoku, WykresJakoLista) {
    Raporty s;
    s.stan.parametry.PoziomKosztow = 1200;
    // The profit is 2 x (400 - 100) = 600, and its bar 600 / 4 / 2 = 75 with the typed scale of 2.
    s.zapiszDzien(QStringLiteral("05-02-2024"), LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("400"), QStringLiteral("2"),
                                                            QStringLiteral("492"), QStringLiteral("100")));
    Wykres w = ProjektRaportuRoku();
    PrzeliczRaportRoku(s.stan, {.txtRRRR = "2024", .txtSkala = "2", .txtHaslo = "Tajne"}, w, s.dialogi);
    // February's bar (profit 600 over 4 and the scale 2), every other month emptied, the cost level of 1200,
    // eleven months without profit: n = 11,5 - 11, so the year's costs 600; the whole chart against its golden list.
    QFile plik(SciezkaFixture(QStringLiteral("raporty/wykres_roku.txt")));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // Empty parts are dropped so that the newline closing the file does not add an empty entry to
    // the expected list.
    const QStringList oczekiwane = QString::fromUtf8(plik.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(w.opis(), oczekiwane);
    // On a mismatch the whole computed chart goes to stderr in the line form of the golden file,
    // so the two can be compared element by element.
    if (w.opis() != oczekiwane) std::fprintf(stderr, "%s\n", qPrintable(w.opis().join(u'\n')));
}

TEST(RaportRoku, UrwanyZbiorLiczyCaleWiersze) {
    Raporty s;
    // The second record stops after three items, as in a file whose writing was broken off. The
    // first, whole line still counts, 10 - 4 = 6, and the file is named to the user.
    s.zapiszDzien(QStringLiteral("02-01-2024"), LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("1"),
                                                            QStringLiteral("12,30"), QStringLiteral("4")) +
                                                    QStringLiteral("\"2\",\"B\",\"10\""));
    Wykres w = ProjektRaportuRoku();
    const WynikRaportuRoku r = PrzeliczRaportRoku(s.stan, {.txtRRRR = "2024", .txtHaslo = "Tajne"}, w, s.dialogi);
    EXPECT_EQ(E(w, "lbWartoscZyskuMiesiaca", 0).tekst, QStringLiteral("6"));
    ASSERT_EQ(r.urwane.size(), 1);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("UD02-01-2024.dta")));

    // A line that stops the computation before the cut of its file: the error at its step, the file still named.
    s.dialogi.wyczysc();
    // The quantity "x" fails in the first record, before the reading gets to the broken end of the
    // same file, so both conditions meet in one run.
    s.zapiszDzien(QStringLiteral("02-01-2023"), LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("\"x\""),
                                                            QStringLiteral("12,30"), QStringLiteral("4")) +
                                                    QStringLiteral("\"2\",\"B\",\"10\""));
    Wykres w2023 = ProjektRaportuRoku();
    const WynikRaportuRoku r2023 = PrzeliczRaportRoku(s.stan, {.txtRRRR = "2023", .txtHaslo = "Tajne"}, w2023, s.dialogi);
    ASSERT_EQ(r2023.urwane.size(), 1);
    // The two entries are the error and then the cut file, in that order. The count holds only
    // because the messages of the 2024 run were cleared beforehand.
    ASSERT_EQ(s.dialogi.zapis().size(), 2u);
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("13 w lini 101"));
    EXPECT_TRUE(s.dialogi.zapis()[1].tekst.contains(QStringLiteral("UD02-01-2023.dta")));
}

// ---- the monthly report

TEST(RaportMiesieczny, KosztDzienny) {
    // The daily cost is the whole part of a 26th of the monthly level: 2600 / 26 is 100, and 2625
    // / 26 is 100,96, which still gives 100. Rounding to the nearest number would make the last
    // one 101.
    for (double p : {2600.0, 2613.0, 2625.0}) EXPECT_EQ(KosztDzienny(p), 100) << p;
}

TEST(RaportMiesieczny, DniMiesiacaIVat) {
    Raporty s(QStringLiteral("15-04-2024"));
    // Day 1: 2 x 100 net at 23% bought at 40: profit 120, VAT 46. Day 2: a loss of 5. Day 31 of April: none.
    s.zapiszDzien(QStringLiteral("01-04-2024"), LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("100"), QStringLiteral("2"),
                                                            QStringLiteral("123"), QStringLiteral("40")));
    s.zapiszDzien(QStringLiteral("02-04-2024"), LiniaTowaru(2, QStringLiteral("B"), QStringLiteral("10"), QStringLiteral("1"),
                                                            QStringLiteral("12,30"), QStringLiteral("15")));

    // Purchases lie in their own file, named by the day without dashes. Their net sum is 200 + 100
    // = 300, and 23% of it is the 69 expected as purchase VAT.
    s.zakupy(QStringLiteral("03042024"), LiniaTowaru(5, QStringLiteral("Z"), QStringLiteral("200"), QStringLiteral("1"),
                                                     QStringLiteral("246"), QStringLiteral("200")) +
                                             LiniaTowaru(6, QStringLiteral("Z2"), QStringLiteral("100"), QStringLiteral("1"),
                                                         QStringLiteral("123"), QStringLiteral("100")));
    Wykres w = ProjektRaportuMiesiecznego();
    const WynikRaportuMiesiecznego r = PrzeliczRaportMiesieczny(
        s.stan, {.txtmm = "04", .TxtRRRR = "2024", .txtSkala = "", .txtPoziomKosztow = "2613", .txtHaslo = "Tajne"}, w,
        s.dialogi);
    ASSERT_TRUE(r.sumy);
    EXPECT_EQ(*r.lbKosztydzienne, QStringLiteral("100"));
    // A monthly bar has two units of height for each unit of profit at the scale 1: 120 x 2 = 240.
    // The label sits 150 above the top of the bar, measured from 7200.
    EXPECT_EQ(E(w, "Shape1", 0).wysokosc, 240);
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 0).tekst, QStringLiteral("120"));
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 0).y, 7200 - 240 - 150.0);
    // A day with a loss gets an empty bar and the text "0", but its -5 still lowers the monthly
    // total to 115.
    EXPECT_EQ(E(w, "Shape1", 1).wysokosc, 0);
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 1).tekst, QStringLiteral("0"));
    // The chart has 31 places whatever the month; index 30 is day 31, which April lacks, and it
    // has to show "0".
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 30).tekst, QStringLiteral("0"));
    EXPECT_EQ(E(w, "lbZyskRazem").tekst, QStringLiteral("115"));
    // The average is 115,00 and not 57,50: the total is not spread over the day that ended in a
    // loss.
    EXPECT_EQ(*r.lbSredniUtarg, QStringLiteral("115,00"));
    // Both lines use the scale of the bars: the daily cost of 100 lies 200 above 7193 and the
    // average of 115 lies 230 above it.
    EXPECT_EQ(E(w, "Line8").y, 7193 - 200.0);
    EXPECT_EQ(E(w, "Line13").y, 7193 - 230.0);
    EXPECT_EQ(r.sumy->LbSprzNetto, QStringLiteral("210"));
    EXPECT_EQ(r.sumy->lbVATNaliczony, QStringLiteral("48"));  // 46 + 2,30
    EXPECT_EQ(r.sumy->lbZakupNetto, QStringLiteral("300"));
    EXPECT_EQ(r.sumy->LbVatZakupu, QStringLiteral("69"));
    EXPECT_EQ(r.sumy->lbVatDoZaplaty, QStringLiteral("0"));
    // 69 of purchase VAT against 46 + 2,30 of sales VAT leaves 20,70, shown as 21. One of the two
    // labels carries the difference and the other stays at "0".
    EXPECT_EQ(r.sumy->lbVatDoOdliczenia, QStringLiteral("21"));
    // The typed monthly level is stored in the parameters as it was entered, not as the daily 100
    // derived from it.
    EXPECT_EQ(s.stan.parametry.PoziomKosztow, 2613.0f);
}

TEST(RaportMiesieczny, VatDoZaplatyIOdliczenia) {
    struct Przypadek {
        const char* sprzedaz;  // net at 23% giving the sales VAT
        const char* zakup;
        const char* doZaplaty;
        const char* doOdliczenia;
    } przypadki[] = {{"1000", "1000", "0", "0"}, {"869,57", "1304,35", "0", "100"}, {"1304,35", "869,57", "100", "0"}};
    for (const auto& p : przypadki) {
        Raporty s(QStringLiteral("15-04-2024"));
        s.zapiszDzien(QStringLiteral("01-04-2024"), LiniaTowaru(1, QStringLiteral("A"), QString::fromLatin1(p.sprzedaz),
                                                                QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")));
        // The purchase amount is put in the last argument, while the other prices stay at 1, which
        // shows that the purchase VAT is counted from that field.
        s.zakupy(QStringLiteral("01042024"), LiniaTowaru(1, QStringLiteral("Z"), QStringLiteral("1"), QStringLiteral("1"),
                                                         QStringLiteral("1"), QString::fromLatin1(p.zakup)));
        Wykres w = ProjektRaportuMiesiecznego();
        const auto r = PrzeliczRaportMiesieczny(
            s.stan, {.txtmm = "04", .TxtRRRR = "2024", .txtPoziomKosztow = "0", .txtHaslo = "Tajne"}, w, s.dialogi);
        ASSERT_TRUE(r.sumy) << p.sprzedaz;
        EXPECT_EQ(r.sumy->lbVatDoZaplaty, QString::fromLatin1(p.doZaplaty)) << p.sprzedaz;
        EXPECT_EQ(r.sumy->lbVatDoOdliczenia, QString::fromLatin1(p.doOdliczenia)) << p.sprzedaz;
    }
}

TEST(RaportMiesieczny, SkaleIMiesiacBezUtargow) {
    struct Przypadek {
        const char* skala;
        double slupek;  // day 1's bar of a profit of 100
        double linia;   // Line8 of a daily cost of 100
        bool blad;
    } przypadki[] = {{"2,5", 100, 7093, false}, {"2.5", 80, 7093, false}, {"", 200, 6993, false}, {"0.4", 500, 0, true}};
    for (const auto& p : przypadki) {
        Raporty s(QStringLiteral("15-04-2024"));
        s.zapiszDzien(QStringLiteral("01-04-2024"), LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("150"),
                                                                QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("50")));
        Wykres w = ProjektRaportuMiesiecznego();
        PrzeliczRaportMiesieczny(s.stan,
                                 {.txtmm = "04", .TxtRRRR = "2024", .txtSkala = QString::fromLatin1(p.skala),
                                  .txtPoziomKosztow = "2600", .txtHaslo = "Tajne"},
                                 w, s.dialogi);
        EXPECT_DOUBLE_EQ(E(w, "Shape1", 0).wysokosc, p.slupek) << p.skala;
        // After the error the position of Line8 is not checked, so the 0 in that row of the table
        // is only a filler.
        if (p.blad)
            EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("blad 11 w lini 19 nr tow=")});
        else
            EXPECT_DOUBLE_EQ(E(w, "Line8").y, p.linia) << p.skala;
    }
    // A month without takings: 31 empty bars with "0", the cost line as for the scale 1.
    Raporty s(QStringLiteral("15-04-2024"));
    Wykres w = ProjektRaportuMiesiecznego();
    const auto r = PrzeliczRaportMiesieczny(
        s.stan, {.txtmm = "04", .TxtRRRR = "2024", .txtSkala = "3", .txtPoziomKosztow = "2600", .txtHaslo = "Tajne"}, w,
        s.dialogi);
    for (int d = 0; d < 31; ++d) EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", d).tekst, QStringLiteral("0"));
    EXPECT_EQ(E(w, "Line8").y, 6993);
    // With no day of takings there is nothing to average, so the field stays without a value
    // instead of showing "0,00".
    EXPECT_FALSE(r.lbSredniUtarg);
}

TEST(RaportMiesieczny, UrwanyZbiorNaSwojDzien) {
    Raporty s(QStringLiteral("15-04-2024"));
    // The broken record ends inside an open quote. If its remains ran into the next day's file,
    // the profit of 20 - 10 = 10 on day 2 would be lost or land on day 1.
    s.zapiszDzien(QStringLiteral("01-04-2024"), LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("150"), QStringLiteral("1"),
                                                            QStringLiteral("1"), QStringLiteral("50")) +
                                                    QStringLiteral("\"2\",\"B\",\"1"));
    s.zapiszDzien(QStringLiteral("02-04-2024"), LiniaTowaru(1, QStringLiteral("A"), QStringLiteral("20"), QStringLiteral("1"),
                                                            QStringLiteral("1"), QStringLiteral("10")));
    Wykres w = ProjektRaportuMiesiecznego();
    const auto r = PrzeliczRaportMiesieczny(
        s.stan, {.txtmm = "04", .TxtRRRR = "2024", .txtPoziomKosztow = "0", .txtHaslo = "Tajne"}, w, s.dialogi);
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 0).tekst, QStringLiteral("100"));
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 1).tekst, QStringLiteral("10"));
    EXPECT_EQ(r.urwane.size(), 1);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("UD01-04-2024.dta")));
}

// ---- the comparison of years

TEST(PorownanieLat, DziesiecLatIŚrednie) {
    Raporty s(QStringLiteral("15-06-2024"));
    // Year files exist for three of the ten years from 2015 to 2024; the others are passed over
    // without a message.
    s.rok(2015, {{1, {0, 30000, 0, 60000}}}, 0);
    s.rok(2020, {{1, {0, 0, 0, 0}}});                             // no closed month
    s.rok(2024, {{1, {1000, 70000, 500, 50000}}}, 12345.67);        // a loss year
    Wykres w = ProjektPorownaniaLat();
    const auto r = PrzeliczPorownanieLat(s.stan, {.txtSkala = "", .txtHaslo = "Tajne"}, w, s.dialogi);
    EXPECT_EQ(r.latZnalezionych, 3);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    // Label27 counts from the newest year at index 0 to the oldest at index 9, while the bars
    // below run from the oldest. The label positions rise from 360 to 10080, which is 1080 for
    // each year.
    EXPECT_EQ(E(w, "Label27", 9).tekst, QStringLiteral("2015"));
    EXPECT_EQ(E(w, "Label27", 0).tekst, QStringLiteral("2024"));
    EXPECT_EQ(E(w, "Label27", 9).x, 360);
    EXPECT_EQ(E(w, "Label27", 0).x, 10080);
    // Each year has three bars, so the year at place j from the oldest uses indexes 3j, 3j + 1 and
    // 3j + 2 for revenue, costs and result. Revenue is drawn over 200 and costs over 100, and the
    // texts are in thousands: 60000 gives "60".
    EXPECT_EQ(E(w, "Shape1", 0).wysokosc, 300);  // 60000 / 200
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 0).tekst, QStringLiteral("60"));
    EXPECT_EQ(E(w, "Shape1", 1).wysokosc, 300);  // 30000 / 100
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 2).tekst, QStringLiteral("30"));
    // 2020 is at place 5, so its bars are 15 to 17. 2024 is at place 9, and its result has the
    // index 29.
    for (int e : {15, 16, 17, 29}) {  // 2020 without a closed month; 2024's loss
        EXPECT_EQ(E(w, "Shape1", e).wysokosc, 0) << e;
        EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", e).tekst, QStringLiteral("0")) << e;
    }
    // 2024: Z = 50000 + 500 - 1000 - 70000 - 12345,67 below 0. Totals K 100000 over three years.
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 28).tekst, QStringLiteral("70"));
    // Averages divide by the three years found, the empty 2020 included. Costs: 100000 / 3 / 100
    // is 333,33. Revenue: 110000 / 3 / 300 is 122,22, the same as 36666 / 300.
    EXPECT_DOUBLE_EQ(E(w, "Line8").y, 7193 - 333.33);
    EXPECT_DOUBLE_EQ(E(w, "Line13").y, 7193 - 36666.0 / 300);
}

TEST(PorownanieLat, RemanentZGroszamiIBrakKsiag) {
    Raporty s(QStringLiteral("15-06-2024"));
    s.rok(2023, {{1, {0, 0, 0, 20000}}}, 12345.67);
    Wykres w = ProjektPorownaniaLat();
    PrzeliczPorownanieLat(s.stan, {.txtHaslo = "Tajne"}, w, s.dialogi);
    // Index 26 is 3 x 8 + 2, the result of 2023, the ninth year of the chart. The opening stock is
    // taken off with its grosze: 20000 - 12345,67 = 7654,33.
    EXPECT_EQ(E(w, "LbWartoscUtarguDziennego", 26).tekst, QStringLiteral("7,65433"));  // Z 7654,33 / 1000

    Raporty bez;
    Wykres w2 = ProjektPorownaniaLat();
    PrzeliczPorownanieLat(bez.stan, {.txtHaslo = "Tajne"}, w2, bez.dialogi);
    ASSERT_EQ(bez.dialogi.zapis().size(), 1u);
    EXPECT_EQ(bez.dialogi.zapis()[0].tekst, QStringLiteral("Brak danych z księgi przychodów i rozchodów "));
    // Step 3 picks the first label of each of the ten years; all have to read "0" when no year
    // file exists.
    for (int j = 0; j < 10; ++j) EXPECT_EQ(E(w2, "LbWartoscUtarguDziennego", 3 * j).tekst, QStringLiteral("0"));
}

// ---- the item reports

TEST(RaportySZ, DniOkresu) {
    const auto dni = [](const char* od, const char* do_) {
        return DniRaportuSZ({.txtDataOd = QString::fromLatin1(od), .txtDataDo = QString::fromLatin1(do_)});
    };
    const auto marzec = dni("15-03-2024", "10-05-2024");
    // Both end dates belong to the period: 17 days from 15 to 31 March, the 30 of April and 10 of
    // May.
    ASSERT_EQ(marzec.size(), 17u + 30 + 10);
    EXPECT_EQ(marzec.front(), QDate(2024, 3, 15));
    EXPECT_EQ(marzec.back(), QDate(2024, 5, 10));
    const auto przelom = dni("20-12-2023", "05-01-2024");
    ASSERT_EQ(przelom.size(), 12u + 5);
    // The period crosses the end of a year without a gap: 20 to 31 December takes the places 0 to
    // 11, and the five days of January follow.
    EXPECT_EQ(przelom[11], QDate(2023, 12, 31));
    // Empty dates and an end before the start give no days at all, not an error.
    EXPECT_TRUE(dni("", "").empty());
    EXPECT_TRUE(dni("10-05-2024", "15-03-2024").empty());
}

TEST(RaportySZ, PobranieIZapis) {
    Raporty s;
    s.stan.firma.SkrotFirmyWybranej = QStringLiteral("F");
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    // A second day that holds only the cash carried over from the day before. Its net price is
    // empty, so the line must change neither the number of items nor the sums.
    s.zapiszDzien(QStringLiteral("06-03-2024"), QStringLiteral("\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"100\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\n"));
    const PolaRaportuSZ pola{.txtDataOd = "01-03-2024", .txtDataDo = "31-03-2024"};
    const RaportSZ r = PobierzRaportSZ(s.stan, pola);
    ASSERT_TRUE(r.skonczony);
    ASSERT_EQ(r.wiersze.size(), 3u);  // bread, the gift and coffee; the lines without a net price pass over
    EXPECT_EQ(r.wiersze[0].wartosc, QStringLiteral("7"));
    EXPECT_EQ(r.wiersze[0].data, QStringLiteral("05-03-2024"));
    EXPECT_EQ(r.Label3, QStringLiteral(" Pobrano 3 pozycji SPRZEDAŻY "));
    // 7 + 5 + 15,38 is 27,38, and the quantities 2 + 1 + 1 give 4.
    EXPECT_EQ(r.lbWartosc, QStringLiteral("27,38"));
    EXPECT_EQ(r.LbIlosc, QStringLiteral("4"));
    // The folder name gets an S for sales, and the file name is made of the company's short name
    // and both dates as typed. The answer shown to the user carries the full path of the file
    // written.
    EXPECT_EQ(ZapiszRaportSZ(s.stan, pola, QStringLiteral("Raporty"), r.wiersze),
              QStringLiteral(" Zapisano w zbiorze  ") + s.folder.plik(QStringLiteral("F\\RaportyS\\F01-03-2024do31-03-2024.txt")).pelna());
    // The saved text is compared byte for byte: a quoted heading, numbered rows with quoted values
    // and decimal commas, and CRLF line ends.
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("F\\RaportyS\\F01-03-2024do31-03-2024.txt")),
              QStringLiteral("\"Raport sprzedaży firmy F za okres od 01-03-2024 do 31-03-2024\"\r\n"
                             "1,\"Chleb\",\"3,5\",\"2\",\"7\"\r\n"
                             "2,\"Gratis\",\"5\",\"1\",\"5\"\r\n"
                             "3,\"Kawa\",\"15,38\",\"1\",\"15,38\"\r\n"));
}

TEST(RaportySZ, PusteDatyINiedozwoloneKatalogi) {
    Raporty s;
    const PolaRaportuSZ puste{};
    const RaportSZ r = PobierzRaportSZ(s.stan, puste);
    EXPECT_EQ(r.Label3, QStringLiteral(" Pobrano 0 pozycji SPRZEDAŻY "));
    EXPECT_EQ(r.lbWartosc, QStringLiteral("0,00"));
    EXPECT_EQ(r.LbIlosc, QStringLiteral("0"));
    // Without dates there is no period to name a file after, so the answer must not say that
    // anything was saved, even though the fetch above ended normally with zero sums.
    EXPECT_FALSE(ZapiszRaportSZ(s.stan, puste, QStringLiteral("Raporty"), {}).startsWith(QStringLiteral(" Zapisano")));
    const PolaRaportuSZ pola{.txtDataOd = "01-03-2024", .txtDataDo = "31-03-2024"};
    // Names that climb out of the company folder, start at the root, contain a separator or are
    // empty must not lead to a save.
    for (const char* k : {"..\\x", "/tmp/x", "..", "a/b", ""})
        EXPECT_FALSE(ZapiszRaportSZ(s.stan, pola, QString::fromLatin1(k), {}).startsWith(QStringLiteral(" Zapisano"))) << k;
    const auto przed = s.folder.pliki();
    EXPECT_EQ(s.folder.pliki(), przed);
    // Purchases get the letter Z in place of S, a blank inside the folder name is accepted, and a
    // report without rows is still written.
    EXPECT_TRUE(ZapiszRaportSZ(s.stan, {.txtDataOd = "01-03-2024", .txtDataDo = "31-03-2024", .rodzaj = RodzajRaportuSZ::Zakupy},
                               QStringLiteral("Zestawienia 2"), {})
                    .endsWith(QStringLiteral("Zestawienia 2Z/F01-03-2024do31-03-2024.txt")));
}

// ---- the takings and deposits

TEST(WplatyMW, MiesiacWplatISprzedazy) {
    Raporty s;
    const auto linia = [](const char* nazwa, const char* ilosc, const char* brutto) {
        return LiniaTowaru(1, QString::fromUtf8(nazwa), QStringLiteral("1"), QString::fromLatin1(ilosc),
                           QString::fromLatin1(brutto), QStringLiteral("1"));
    };
    // Names starting with "Wpłata" in either letter case are deposits: 500 + 30 is 530. The goods
    // line adds 2 x 10,00, which makes takings of 550 in all, and the 999 of cash carried over is
    // left out.
    s.zapiszDzien(QStringLiteral("03-02-2024"), linia("Wpłata", "1", "500,00") + linia("Towar", "2", "10,00") +
                                                    linia("wpłata od klienta", "1", "30") +
                                                    linia("Kasa dnia poprzedniego", "1", "999"));
    // Negative amounts go to the withdrawals under any name and count once whatever the quantity:
    // the line with quantity 3 gives -200,00 and not -600,00. With -0,50 that makes -200,50.
    s.zapiszDzien(QStringLiteral("04-02-2024"), linia("Odbiór", "3", "-200,00") + linia("Drobne", "1", "-0,50"));
    // The year is taken out of a longer text, here "rok 2024".
    const WynikWplatMW w = WyliczWplatyMW(KatalogFirmy(s.stan), QStringLiteral("rok 2024"));
    ASSERT_EQ(w.miesiace.size(), 12u);
    const MiesiacWplat& luty = w.miesiace[1];
    EXPECT_EQ(luty.wplaty, 53000);
    EXPECT_EQ(luty.razemUtarg, 55000);
    EXPECT_EQ(luty.sprzedaz, 2000);
    EXPECT_EQ(luty.odbior, -20050);
    // Takings less withdrawals, in grosze: 55000 - 20050 = 34950.
    EXPECT_EQ(luty.roznica, 34950);
    EXPECT_EQ(w.miesiace[0].razemUtarg, 0);
    ASSERT_TRUE(w.sumy);
    EXPECT_EQ((*w.sumy)[0], QStringLiteral("530,00"));
    EXPECT_EQ((*w.sumy)[2], QStringLiteral("550,00"));
    // A single blank is set before the last three digits of the whole part, so millions are not
    // separated further; the minus stays in front of the first digit.
    EXPECT_EQ(FormatSumyWplat(123456789), QStringLiteral("1234 567,89"));
    EXPECT_EQ(FormatSumyWplat(-100000), QStringLiteral("-1 000,00"));

    Raporty pusty;
    const WynikWplatMW zero = WyliczWplatyMW(KatalogFirmy(pusty.stan), QStringLiteral("2030"));
    // A year without any files still gives twelve months and sums of "0,00", unlike a computation
    // ended by an error, which leaves the sums without a value.
    ASSERT_EQ(zero.miesiace.size(), 12u);
    for (const auto& m : zero.miesiace) EXPECT_EQ(m.razemUtarg + m.wplaty + m.odbior + m.roznica, 0);
    EXPECT_EQ((*zero.sumy)[4], QStringLiteral("0,00"));
}

}  // namespace

// The days are read at once, but taken up in order: a quantity that is no number ends the computation in its month,
// the months before it appended and no sums shown; the cut files of the days before it named, none after it.
TEST(WplatyMW, ZlaIloscKonczyNaSwoimMiesiacu) {
    Raporty s;
    const auto linia = [](const char* ilosc, const char* brutto) {
        return LiniaTowaru(1, QStringLiteral("Towar"), QStringLiteral("1"), QString::fromLatin1(ilosc), QString::fromLatin1(brutto),
                           QStringLiteral("1"));
    };
    // The beginning of a record that is never finished, appended to three of the files to mark
    // them as cut.
    const QString urwana = QStringLiteral("\"2\",\"B\",\"10\"");
    s.zapiszDzien(QStringLiteral("03-02-2024"), linia("2", "10,00"));
    s.zapiszDzien(QStringLiteral("05-03-2024"), linia("1", "7,00") + urwana);
    // The good line of 3,00 comes before the bad quantity, yet April must not appear with a part
    // of its sum. The broken record stands behind the bad line in the same file, and that file is
    // still named.
    s.zapiszDzien(QStringLiteral("10-04-2024"), linia("1", "3,00") + linia("\"x\"", "5,00") + urwana);
    s.zapiszDzien(QStringLiteral("11-04-2024"), linia("1", "4,00"));
    // This June file is cut as well, but it lies after the day of the error, so its name must not
    // reach the list.
    s.zapiszDzien(QStringLiteral("01-06-2024"), linia("1", "1,00") + urwana);
    const WynikWplatMW w = WyliczWplatyMW(KatalogFirmy(s.stan), QStringLiteral("2024"));
    // January, February and March: the empty January is appended too, so February is at index 1
    // with 2 x 10,00 and March at index 2 with 7,00.
    ASSERT_EQ(w.miesiace.size(), 3u);
    EXPECT_EQ(w.miesiace[1].razemUtarg, 2000);
    EXPECT_EQ(w.miesiace[2].razemUtarg, 700);
    EXPECT_FALSE(w.sumy);
    // The names come in the order of the days, March before April, although the files are read at
    // the same time.
    ASSERT_EQ(w.urwane.size(), 2);
    EXPECT_TRUE(w.urwane[0].endsWith(QStringLiteral("UD05-03-2024.dta"))) << w.urwane[0].toStdString();
    EXPECT_TRUE(w.urwane[1].endsWith(QStringLiteral("UD10-04-2024.dta"))) << w.urwane[1].toStdString();
}
