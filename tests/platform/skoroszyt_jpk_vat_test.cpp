// The JPK-VAT workbook: the template written through the workbook writer, the result read back with the
// workbook reader.
#include "core/books/skoroszyt_jpk_vat.h"
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/formats/skoroszyt.h"
#include "platform/libarchive_archiver.h"
#include "platform/libxlsxwriter_workbook.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {
using W = WartoscKomorki;
constexpr const char* kKsiega = "FIRMA\\ksiega\\ksie%1.dta";
constexpr const char* kWzorzec = "FIRMA\\ksiega\\JPK-VAT\\PrzykladPplikuCSVdoJPK.xlsx";

// Serves both ways: as a cell to put into the template and as a cell expected in the result. The
// address is in the "BH5" form, column letters and then the row.
struct KomorkaWzorca {
    const char* adres;
    W wartosc;
};

struct Jpk : SrodowiskoTestowe {
    // The date given here ends up in F2 of the workbook, while the month of the ledger comes from
    // the arguments of uruchom(); the two may differ.
    explicit Jpk(const char* dataListy = "15-03-2024") : SrodowiskoTestowe({.dataListy = dataListy}) {
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        // The last period with the short ledger layout: the month test writes 36 fields up to and
        // including 202002 and the long layout after it.
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.firma.KodUrzeduSkarbowego = QStringLiteral("1061");
        WlasnaFirma& f = stan.wlasna;
        f.NipFirmy = QStringLiteral("725-100-20-30");
        // The ampersand and angle brackets have to be escaped in the workbook's XML, so reading
        // this name back from L3 also checks the escaping.
        f.NazwaFirmy = QStringLiteral("Kowalski & Syn <Łódź>");
        f.RegonFirmy = QStringLiteral("012345678");
        f.WojewodztwoFirmy = QStringLiteral("łódzkie");
        f.PowiatFirmy = QStringLiteral("Łódź");
        f.GminaFirmy = QStringLiteral("Łódź-Śródmieście");
        f.UlicaFirmy = QStringLiteral("Piotrkowska");
        f.NumerDomuFirmy = QStringLiteral("12");
        f.NumerLokaluFirmy = QStringLiteral("3a");
        f.MiejscowoscFirmy = QStringLiteral("Łódź");
        f.KodPocztowyFirmy = QStringLiteral("90-001");
        f.PocztaFirmy = QStringLiteral("Łódź 1");
        // The services keep the address of this object's own archiver, so a fixture must not be
        // copied or moved once it is built.
        uslugi.archiwizator = &archiwizator;
        uslugi.nowySkoroszyt = NowySkoroszytXlsx;
    }
    // The template: its first sheet "JPK" with the cells given, a second sheet "Opis".
    void wzorzec(std::initializer_list<KomorkaWzorca> komorki = {}) {
        LibxlsxwriterWorkbook s;
        s.Arkusz(QStringLiteral("JPK"));
        for (const KomorkaWzorca& k : komorki) s.Komorka(Wiersz(k.adres), Kolumna(k.adres), k.wartosc);
        s.Arkusz(QStringLiteral("Opis"));
        s.Komorka(1, 1, W::Tekstowa(QStringLiteral("Wypełnij pierwszy arkusz")));
        // Zamknij() finishes the workbook and gives its bytes; until then nothing is in the test
        // folder.
        folder.zapiszBajty(QString::fromLatin1(kWzorzec), s.Zamknij());
    }
    void ksiega(const std::vector<WpisKsiegi>& wpisy, const char* rrmm = "2403") {
        // The entries are written in the long layout whatever the month in the name, so a test of
        // a short-layout month has to write its ledger itself.
        folder.zapiszBajty(QString::fromLatin1(kKsiega).arg(QLatin1StringView(rrmm)), BajtyKsiegi(wpisy, kPolaKsiegiDlugiej));
    }
    WynikSkoroszytuJpkVat uruchom(const char* mm = "03", const char* rrrr = "2024") {
        return cmdJPK_Click(stan, {QString::fromLatin1(mm), QString::fromLatin1(rrrr)}, uslugi);
    }
    ZawartoscSkoroszytu wynik(const char* nazwa = "2403.xlsx") const {
        // The reader takes a non-const archiver, while this method is const so that tests can read
        // the result from a const fixture; hence the cast.
        return CzytajSkoroszyt(CzytajPlik(folder.plik(QStringLiteral("FIRMA\\ksiega\\JPK-VAT\\") + QLatin1StringView(nazwa))),
                               const_cast<LibarchiveArchiver&>(archiwizator));
    }
    // Reads the letters as a number in base 26 whose digits run from 1 to 26, with no zero: "A" is
    // 1, "Z" 26, "AA" 27 and "BH" 2 * 26 + 8 = 60. It stops at the first sign that is not a
    // capital letter.
    static int Kolumna(const char* adres) {
        int n = 0;
        for (; *adres >= 'A' && *adres <= 'Z'; ++adres) n = n * 26 + (*adres - 'A' + 1);
        return n;
    }
    // Skips the column letters and reads the rest as the row: "BH5" gives 5. An address without
    // digits gives 0, a row that no sheet has.
    static int Wiersz(const char* adres) {
        while (*adres >= 'A' && *adres <= 'Z') ++adres;
        return QByteArray(adres).toInt();
    }
    LibarchiveArchiver archiwizator;
};

// The cell's value; a text "(brak)" for a cell that holds none.
W Wartosc(const ArkuszSkoroszytu& a, const char* adres) {
    // A missing row and a missing cell in an existing row give the same marker. This lets a test
    // tell a cell that was never written, "(brak)", from one that holds the text "0".
    const auto w = a.komorki().find(Jpk::Wiersz(adres));
    if (w == a.komorki().end()) return W::Tekstowa(QStringLiteral("(brak)"));
    const auto k = w->second.find(Jpk::Kolumna(adres));
    return k == w->second.end() ? W::Tekstowa(QStringLiteral("(brak)")) : k->second.wartosc;
}
// T and L keep the kind of the cell as well as its value: T("0") and L(0) are not equal, and the
// tests below rely on that difference.
W T(const char* t) { return W::Tekstowa(QString::fromUtf8(t)); }
W L(double l) { return W::Liczbowa(l); }

// Only the cells listed are compared; a stray value elsewhere goes unnoticed unless a test lists
// its address with "(brak)". The checks do not stop at the first difference, so one run reports
// each wrong cell with both its text and its number.
void Sprawdz(const ArkuszSkoroszytu& a, std::initializer_list<KomorkaWzorca> oczekiwane, const char* opis = "") {
    for (const KomorkaWzorca& k : oczekiwane) {
        const W w = Wartosc(a, k.adres);
        EXPECT_EQ(w, k.wartosc) << opis << " " << k.adres << ": " << w.tekst.toStdString() << " / " << w.liczba;
    }
}
}  // namespace

// Fixes where the control rows stand. Sales begin in row 5, their control row follows the last of
// them, purchases begin one row lower and their control row comes last. With S sales and P
// purchases the controls are in rows 5 + S and 6 + S + P, so an empty ledger has them in rows 5
// and 6. The empty sales control holds the text "0", the empty purchase control the number 0.
TEST(SkoroszytJpkVat, PustaKsiegaNaglowekIWierszeKontrolne) {
    Jpk s;
    s.wzorzec();
    s.ksiega({});
    const WynikSkoroszytuJpkVat w = s.uruchom();
    ASSERT_TRUE(w.zapisano) << s.dialogi.komunikaty().join("/").toStdString();
    EXPECT_EQ(w.plik.nazwa(), QStringLiteral("2403.xlsx"));
    const ZawartoscSkoroszytu wynik = s.wynik();
    ASSERT_EQ(wynik.arkusze.size(), 2u);
    Sprawdz(wynik.arkusze[0],
            {{"F2", T("2024-03-15")}, {"G2", T("2024-03-01")}, {"H2", T("2024-03-31")}, {"J2", T("1061")},
             {"K3", T("725-100-20-30")}, {"L3", T("Kowalski & Syn <Łódź>")}, {"M3", T("012345678")}, {"N4", T("PL")},
             {"O4", T("łódzkie")}, {"P4", T("Łódź")}, {"Q4", T("Łódź-Śródmieście")}, {"R4", T("Piotrkowska")},
             {"S4", T("12")}, {"T4", T("3a")}, {"U4", T("Łódź")}, {"V4", T("90-001")}, {"W4", T("Łódź 1")},
             {"BH5", T("0")}, {"BI5", T("0")}, {"BX6", L(0)}, {"BY6", L(0)}, {"X5", T("(brak)")}, {"BJ6", T("(brak)")}});
    EXPECT_EQ(wynik.arkusze[0].komorki().count(1), 0u);  // row 1 is never written
    // The finished workbook is handed to the launcher once, under the full path that the result
    // also carries.
    EXPECT_EQ(s.launcher.pliki, QStringList{w.plik.pelna()});
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("JPK-VAT - wykonany w skoroszycie excel ")});
    EXPECT_EQ(s.stan.siatka.SciezkaPliku, w.plik.pelna());
}

TEST(SkoroszytJpkVat, MiesiacOknaDajeKsiegeDatyINazwe) {
    // mm and rrrr choose the ledger file, the workbook's name and the first and last day in G2 and
    // H2, while F2 follows dataListy. The third case separates them: a date in January 2023 with
    // the February ledger. The second case needs the leap year to end on the 29th.
    struct Przypadek {
        const char* dataListy;
        const char* mm;
        const char* rrrr;
        const char* plik;
        const char* f2;
        const char* g2;
        const char* h2;
        const char* z5;
    } const przypadki[] = {
        {"15-03-2024", "03", "2024", "2403", "2024-03-15", "2024-03-01", "2024-03-31", "2024-03-07"},
        {"15-03-2024", "02", "2024", "2402", "2024-03-15", "2024-02-01", "2024-02-29", "2024-02-07"},
        {"05-01-2023", "02", "2023", "2302", "2023-01-05", "2023-02-01", "2023-02-28", "2023-02-07"},
        {"30-04-2019", "04", "2019", "1904", "2019-04-30", "2019-04-01", "2019-04-30", "2019-04-07"},  // 36 fields
    };
    for (const auto& p : przypadki) {
        Jpk s(p.dataListy);
        s.wzorzec();
        // The ledger holds only the day of the month, "07" in field 2; the year and month in Z5
        // and AA5 come from the chosen period.
        std::vector<WpisKsiegi> wpisy = {WpisTestowy(1, {{2, "07"}, {7, "100"}, {22, "100"}})};
        // Both sides are six digits with the year first, so comparing them as text orders them as
        // dates: "201904" is below "202002" and takes the short layout, "202402" the long one.
        const bool krotka = QByteArray(p.rrrr) + p.mm <= "202002";
        s.folder.zapiszBajty(QString::fromLatin1(kKsiega).arg(QLatin1StringView(p.plik)),
                             BajtyKsiegi(wpisy, krotka ? kPolaKsiegiKrotkiej : kPolaKsiegiDlugiej));
        ASSERT_TRUE(s.uruchom(p.mm, p.rrrr).zapisano) << p.plik << s.dialogi.komunikaty().join("/").toStdString();
        const ZawartoscSkoroszytu w = s.wynik((QByteArray(p.plik) + ".xlsx").constData());
        // 100 at rate A gives 23 of VAT, and with a single sale the control row below it repeats
        // that as one entry and a sum of 23.
        Sprawdz(w.arkusze[0], {{"F2", T(p.f2)}, {"G2", T(p.g2)}, {"H2", T(p.h2)}, {"Z5", T(p.z5)}, {"AA5", T(p.z5)},
                               {"AO5", L(23)}, {"BH6", L(1)}, {"BI6", L(23)}},
                p.plik);
    }
}

TEST(SkoroszytJpkVat, WierszeSprzedazy) {
    Jpk s;
    s.wzorzec();
    // The wages entry is left out of the rows and also of the numbering, so the sixth entry
    // becomes sale number 5 in row 9.
    s.ksiega({
        WpisTestowy(1, {{2, "01"}, {3, "FV 1/03"}, {4, "Nowak"}, {5, " 90-001 Łódź"}, {7, "0,50"}, {18, "1234,56"}}),
        WpisTestowy(2, {{2, "02"}, {7, "100"}, {28, "100"}}),     // field 22 empty, the other group at rate A
        WpisTestowy(3, {{2, "03"}, {8, "100"}, {21, "100,00"}}),  // the former 22 %
        WpisTestowy(4, {{2, "04"}, {7, "20"}, {19, "10"}, {25, "10,5"}, {20, "100,60"}, {23, "5"}, {31, "7,25"}}),
        WpisTestowy(5, {{2, "05"}, {12, "500"}}),                 // wages alone: neither part
        WpisTestowy(6, {{2, "06"}, {7, "-100"}, {22, "-100"}, {28, "50,04"}}),
    });
    ASSERT_TRUE(s.uruchom().zapisano) << s.dialogi.komunikaty().join("/").toStdString();
    const ArkuszSkoroszytu a = s.wynik().arkusze[0];
    // Amounts copied from the ledger are texts with a decimal point, "1234,56" becoming "1234.56".
    // VAT is a number where it was worked out, but AO5 is the text "0" when the entry has no
    // amount at that rate, while AK5 and AM5 are the number 0.
    Sprawdz(a, {{"X5", T("G")}, {"Y5", L(1)}, {"Z5", T("2024-03-01")}, {"AB5", T("FV 1/03")}, {"AC5", T("Nowak")},
                {"AD5", T(" 90-001 Łódź")}, {"AE5", T("1234.56")}, {"AF5", T("0")}, {"AG5", T("0")}, {"AH5", T("0")},
                {"AI5", T("0")}, {"AJ5", T("0")}, {"AK5", L(0)}, {"AL5", T("0")}, {"AM5", L(0)}, {"AN5", T("0")},
                {"AO5", T("0")}, {"AP5", T("0")}, {"BG5", T("0")}, {"BH5", T("(brak)")}});
    // Field 28 is added to field 22 at rate A, so an entry with field 28 alone still gives a base
    // of 100 and VAT of 23.
    Sprawdz(a, {{"Y6", L(2)}, {"AE6", T("0")}, {"AN6", T("100")}, {"AO6", L(23)}}, "field 28 alone");
    Sprawdz(a, {{"AN7", T("100")}, {"AO7", L(22)}}, "the former 22 %");
    // Fields 19 and 25 share rate C: 10 + 10,5 = 20,5 and 5 % of it is 1,025, rounded up to 1,03.
    // Field 20 at rate B gives 8 % of 100,60 = 8,048, rounded to 8,05. Fields 23 and 31 go into AF
    // and AG as they are.
    Sprawdz(a, {{"AJ8", T("20.5")}, {"AK8", L(1.03)}, {"AL8", T("100.6")}, {"AM8", L(8.05)}, {"AF8", T("5")},
                {"AG8", T("7.25")}, {"AO8", T("0")}},
            "rates C and B");
    // -100 + 50,04 at 23 %: -11,49.
    Sprawdz(a, {{"Y9", L(5)}, {"Z9", T("2024-03-06")}, {"AN9", T("-49.96")}, {"AO9", L(-11.49)}}, "a negative sale");
    // The control row: 5 entries, VAT 23 + 22 + 1,03 + 8,05 - 11,49.
    Sprawdz(a, {{"X10", T("(brak)")}, {"BH10", L(5)}, {"BI10", L(42.59)}, {"BX11", L(0)}, {"BY11", L(0)}});
}

TEST(SkoroszytJpkVat, WierszeZakupow) {
    Jpk s;
    s.wzorzec();
    // Entry 1 puts a cost in each of fields 10, 11 and 13 and a VAT base in several rate fields,
    // so its net is 100 + 1,5 + 2 + 3 = 106,5. Entries 2 and 7 have no net amount and count as
    // purchases by the word in field 6.
    s.ksiega({
        WpisTestowy(1, {{2, "10"}, {3, "Z/5"}, {4, "Hurt"}, {5, " 00-950 Warszawa"}, {9, "100"}, {10, "1,5"}, {11, "2"},
                        {13, "3"}, {17, "5260250274"}, {22, "100"}, {28, "10"}, {26, "10"}, {27, "10"}, {25, "10"}}),
        WpisTestowy(2, {{2, "11"}, {6, "KorPozZakVAT"}, {9, "0"}, {22, "-100"}}),  // a correction without amounts
        WpisTestowy(3, {{2, "12"}, {9, "50,04"}, {22, "50,04"}, {33, "50"}}),      // half of 11,51 is 5,755
        WpisTestowy(4, {{2, "13"}, {9, "100"}, {28, "100"}}),                     // no cost: no cost VAT
        WpisTestowy(5, {{2, "14"}, {13, "100"}, {22, "100"}, {28, "100"}, {33, "50"}}),  // field 9 zero, goods VAT too
        WpisTestowy(6, {{2, "15"}, {12, "500"}}),                                 // wages alone
        WpisTestowy(7, {{2, "16"}, {6, "KorZakupVAT"}, {20, "100"}, {21, "100"}, {19, "100"}}),
    });
    ASSERT_TRUE(s.uruchom().zapisano) << s.dialogi.komunikaty().join("/").toStdString();
    const ArkuszSkoroszytu a = s.wynik().arkusze[0];
    Sprawdz(a, {{"BH5", T("0")}, {"BI5", T("0")}});
    // Goods 23 + costs 2,30 + 0,80 + 2,20 + 0,50.
    Sprawdz(a, {{"BJ6", T("G")}, {"BK6", T(" 1")}, {"BL6", T("Hurt")}, {"BM6", T(" 00-950 Warszawa")}, {"BN6", T("5260250274")},
                {"BO6", T("Z/5")}, {"BP6", T("2024-03-10")}, {"BQ6", T("0")}, {"BR6", T("0")}, {"BS6", L(106.5)},
                {"BT6", L(28.8)}, {"BU6", T("0")}, {"BV6", T("0")}, {"BW6", T("0")}});
    // The purchase number is text with a leading space, unlike the numeric one in column Y of the
    // sales. The correction has no net amount but keeps its negative VAT, 23 % of -100.
    Sprawdz(a, {{"BK7", T(" 2")}, {"BS7", L(0)}, {"BT7", L(-23)}}, "correction");
    // The VAT is rounded before it is halved: 23 % of 50,04 is 11,5092, so 11,51, and half of
    // that, 5,755, rounds up to 5,76.
    Sprawdz(a, {{"BT8", L(5.76)}}, "halved");
    Sprawdz(a, {{"BT9", L(0)}}, "no cost");
    // Goods VAT 23 and cost VAT 23 make 46, and the 50 in field 33 halves it to 23. The net of 100
    // stays whole.
    Sprawdz(a, {{"BS10", L(100)}, {"BT10", L(23)}}, "halved goods and cost VAT");
    // Rate B gives 8, the former 22 % gives 22 and rate C gives 5, together 35. The number is 6
    // because the wages entry before it took none.
    Sprawdz(a, {{"BK11", T(" 6")}, {"BT11", L(35)}}, "rates B, 22 % and C");
    // The control sum is that of the rounded rows: 28,80 - 23 + 5,76 + 0 + 23 + 35 = 69,56.
    Sprawdz(a, {{"BJ12", T("(brak)")}, {"BX12", L(6)}, {"BY12", L(69.56)}});
}

TEST(SkoroszytJpkVat, KomorkiWzorcaPozaUklademZostaja) {
    Jpk s;
    // Old values are placed both inside the layout (X5 and F2, which have to be replaced) and
    // outside it (the headings, B7, the formula in C8 and BZ6, just right of the last control
    // column), which have to survive.
    s.wzorzec({{"A1", T("Nagłówek użytkownika")}, {"F1", T("Data")}, {"B7", L(12.5)},
               {"C8", W::Formula(QStringLiteral("B7*2"), 25)}, {"X5", T("stare")}, {"F2", T("stara data")},
               {"BZ6", T("obok kontroli")}});
    s.ksiega({WpisTestowy(1, {{2, "07"}, {7, "100"}, {22, "100"}})});
    ASSERT_TRUE(s.uruchom().zapisano);
    const ZawartoscSkoroszytu w = s.wynik();
    Sprawdz(w.arkusze[0], {{"A1", T("Nagłówek użytkownika")}, {"F1", T("Data")}, {"B7", L(12.5)},
                           {"C8", W::Formula(QStringLiteral("B7*2"), 25)}, {"X5", T("G")}, {"F2", T("2024-03-15")},
                           {"BZ6", T("obok kontroli")}});
    EXPECT_EQ(w.arkusze[0].nazwa, QStringLiteral("JPK"));
    ASSERT_EQ(w.arkusze.size(), 2u);
    EXPECT_EQ(w.arkusze[1].nazwa, QStringLiteral("Opis"));
    Sprawdz(w.arkusze[1], {{"A1", T("Wypełnij pierwszy arkusz")}, {"F2", T("(brak)")}});
    // The template itself is never changed.
    EXPECT_EQ(CzytajSkoroszyt(CzytajPlik(s.folder.plik(QString::fromLatin1(kWzorzec))), s.archiwizator)
                  .arkusze[0].komorka(QStringLiteral("X"), 5),
              QStringLiteral("stare"));
}

// Each case stops the run at another point, and each has to leave a message, no success text,
// nothing opened and the month's earlier workbook byte for byte as it was.
TEST(SkoroszytJpkVat, BrakiZglaszaneStarySkoroszytCaly) {
    struct Przypadek {
        const char* opis;
        std::function<void(Jpk&)> przygotuj;
        const char* komunikat;
    } const przypadki[] = {
        {"no folder", [](Jpk& s) { s.ksiega({}); }, "Brak folderu "},
        {"no template", [](Jpk& s) { s.folder.zapisz("FIRMA\\ksiega\\JPK-VAT\\inny.txt", "x"); s.ksiega({}); },
         "Brak skoroszytu wzorcowego "},
        {"no month file", [](Jpk& s) { s.wzorzec(); }, " Błąd nr 53 w linii 22"},
        {"a garbled template",
         [](Jpk& s) { s.folder.zapisz(QString::fromLatin1(kWzorzec), "to nie jest skoroszyt"); s.ksiega({}); },
         " Błąd nr 75 w linii 1"},
        {"a month file cut inside an entry",
         [](Jpk& s) {
             s.wzorzec();
             s.folder.zapisz("FIRMA\\ksiega\\ksie2403.dta", "1,\"07\",\"FV\"");
         },
         " Błąd nr 62 w linii 22"},
        {"a month in no calendar", [](Jpk& s) { s.wzorzec(); s.ksiega({}); }, "Wpisz miesiąc"},
    };
    for (const auto& p : przypadki) {
        Jpk s;
        p.przygotuj(s);
        // Asked only after the case is prepared, since preparing it is what creates the folder.
        // Creating the old workbook in the first case would make the folder whose absence is being
        // tested.
        const bool bezFolderu = !QDir(s.folder.plik("FIRMA\\ksiega\\JPK-VAT").pelna()).exists();
        if (!bezFolderu) s.folder.zapisz("FIRMA\\ksiega\\JPK-VAT\\2403.xlsx", "stary skoroszyt");
        // The calendar case is recognised by its description and is the one run with month 13;
        // rewording that description would quietly turn it into an ordinary successful run.
        const bool kalendarz = QByteArray(p.opis).contains("calendar");
        EXPECT_FALSE((kalendarz ? s.uruchom("13") : s.uruchom()).zapisano) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(p.komunikat))) << p.opis << ": "
                                                                         << s.dialogi.komunikaty().join("/").toStdString();
        EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("wykonany"))) << p.opis;
        EXPECT_TRUE(s.launcher.pliki.isEmpty()) << p.opis;
        if (!bezFolderu) {
            EXPECT_EQ(CzytajPlik(s.folder.plik("FIRMA\\ksiega\\JPK-VAT\\2403.xlsx")), "stary skoroszyt") << p.opis;
            // A workbook that was begun and given up must not stay behind as a temporary file.
            EXPECT_TRUE(QDir(s.folder.plik("FIRMA\\ksiega\\JPK-VAT").pelna()).entryList({QStringLiteral("*.tmp")}).isEmpty())
                << p.opis;
        }
    }
}

TEST(SkoroszytJpkVat, StarySkoroszytMiesiacaZastapiony) {
    Jpk s;
    s.wzorzec();
    s.ksiega({WpisTestowy(1, {{2, "07"}, {7, "100"}, {22, "100"}})});
    s.folder.zapisz("FIRMA\\ksiega\\JPK-VAT\\2403.xlsx", "stary skoroszyt");
    // Failing to open the workbook does not undo the save: the result still counts as written, and
    // the user gets both the success message and the one about opening.
    s.launcher.udaje = false;  // no handler for workbooks on this desktop
    ASSERT_TRUE(s.uruchom().zapisano);
    Sprawdz(s.wynik().arkusze[0], {{"BH6", L(1)}});
    // The exact list shows that the old workbook was replaced under its own name, that the
    // template is still there and that no temporary file is left.
    EXPECT_EQ(QDir(s.folder.plik("FIRMA\\ksiega\\JPK-VAT").pelna()).entryList(QDir::Files),
              (QStringList{QStringLiteral("2403.xlsx"), QStringLiteral("PrzykladPplikuCSVdoJPK.xlsx")}));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("nie udało się go otworzyć")));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("JPK-VAT - wykonany w skoroszycie excel ")));
}

// Odd entries are sales and even ones purchases, 20000 of each. Sales fill rows 5 to 20004 with
// their control in 20005, purchases fill 20006 to 40005 with theirs in 40006. The sums are 20000 *
// 23 = 460000 and 20000 * 0,80 = 16000, without drift from adding so many fractions.
TEST(SkoroszytJpkVat, CzterdziesciTysiecyWierszy) {
    Jpk s;
    s.wzorzec();
    std::vector<WpisKsiegi> wpisy;
    wpisy.reserve(40000);
    for (int i = 1; i <= 40000; ++i)
        wpisy.push_back(i % 2 ? WpisTestowy(i, {{2, "07"}, {7, "100"}, {22, "100"}})
                              : WpisTestowy(i, {{2, "08"}, {9, "10"}, {20, "10"}}));
    s.ksiega(wpisy);
    ASSERT_TRUE(s.uruchom().zapisano) << s.dialogi.komunikaty().join("/").toStdString();
    const ArkuszSkoroszytu a = s.wynik().arkusze[0];
    Sprawdz(a, {{"Y20004", L(20000)}, {"BH20005", L(20000)}, {"BI20005", L(460000)}, {"BK20006", T(" 1")},
                {"BK40005", T(" 20000")}, {"BT40005", L(0.8)}, {"BX40006", L(20000)}, {"BY40006", L(16000)}});
}
