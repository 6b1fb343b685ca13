/*
 * Closes one month of the FK ledger inside a test folder and checks the files left on disk, the
 * returned result and the messages shown. The fixture ZamkniecieFK writes the input (warehouse
 * list, goods, month journal, year file) through towary, miesiac and rok. After that zamknij, or
 * the menu handler mnuZamkniecieFK_Click, runs the closing, and wpisy and linia read the files
 * back. The constructor leaves the goods and the journal empty and writes no year file, so a test
 * that needs one calls rok before closing. Dialog answers are queued before the handler is called,
 * because the question is put during the call.
 */
#include "core/ledger/zamkniecie_fk.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/dziennik_fk.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/common/liczby.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/ksiega_roczna.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <gtest/gtest.h>

namespace {
const QString kZamkniety = QStringLiteral("Miesiąc zamkniety  ");

// One line of a goods file, with the number used twice, as the key and inside the name. The first
// arg() fills both %1 markers; the second call fills price and quantity together, so a percent
// sign in one of them could not be taken for a marker.
QString LiniaTowaru(int nr, const char* cena, const char* ilosc) {
    return QStringLiteral("%1,\"Towar %1\",\"NNNN\",\"%2\",\"23\",\"%3\",\"1\",\"szt\",\"01-01-2021\",\"Ogolna       00\","
                          "\"1\",\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"\",\"\",\"\"\n")
        .arg(nr)
        .arg(QString::fromUtf8(cena), QString::fromUtf8(ilosc));
}

// The ledger of FIRMA on March 2021, working date 15-03-2021, two warehouses.
struct ZamkniecieFK : SrodowiskoTestowe {
    // The month comes first, then the year. This period, dziennik and the working date in stan
    // have to name the same month, so a test that moves one moves all three, as the January case
    // does.
    OkresMiesiaca okres{3, 2021};
    PlikiKsiegiMiesiecznej dziennik;
    KontekstDziennikaFK kontekst;
    ModelDziennikaFK model;
    ZamkniecieFK() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2021")}) {
        // The same value goes to DziennikFKOkresu below, so the settings and the journal's
        // description agree on the layout.
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        WlasnaFirma& f = stan.wlasna;
        f.NazwaFirmy = QStringLiteral("Firma");
        f.NazwiskoWlasciciela = QStringLiteral("Nowak");
        f.ImieWlasciciela = QStringLiteral("Anna");
        // The blanks around the code are deliberate: the storno's address is expected to start
        // with "90-001", without them.
        f.KodPocztowyFirmy = QStringLiteral(" 90-001 ");
        f.MiejscowoscFirmy = QStringLiteral("Łódź");
        f.UlicaFirmy = QStringLiteral("Piotrkowska");
        f.NumerDomuFirmy = QStringLiteral("12");
        f.NipFirmy = QStringLiteral("7251002030");
        dziennik = DziennikFKOkresu(folder.sciezka() + QStringLiteral("/FIRMA"), okres, QStringLiteral("202002"));
        QDir().mkpath(dziennik.plik.folder());
        // Record 2 names its folder in lower case while its goods are written to MAG2, so on a
        // case-sensitive file system the lookup has to bridge the difference. Record 1 leaves the
        // folder field empty, and its goods are those of FIRMA.
        folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"),
                      QStringLiteral("\" 1\",\"A\",\"Centrala\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"
                                     "\" 2\",\"B\",\"Filia\",\"\",\"mag2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"));
        towary("FIRMA", {});
        towary("MAG2", {});
        // An empty journal to start from. It has to come after dziennik is set, since nazwa()
        // takes the file name from it and miesiac the number of fields.
        miesiac({});
    }
    // Writes the whole goods file of a warehouse from price and quantity pairs, numbered from 1. A
    // second call replaces the first, and an empty list gives an empty file, which is not the same
    // as a missing one: the latter stops the closing.
    void towary(const char* folderMagazynu, std::vector<std::pair<const char*, const char*>> t) {
        QString tresc;
        for (std::size_t i = 0; i < t.size(); ++i) tresc += LiniaTowaru(static_cast<int>(i) + 1, t[i].first, t[i].second);
        folder.zapisz(QString::fromLatin1(folderMagazynu) + QStringLiteral("\\bazy\\Towary.dta"), tresc);
    }
    QString nazwa() const { return QStringLiteral("FIRMA\\Fk\\") + dziennik.plik.nazwa(); }
    QString nazwaRoku() const { return QStringLiteral("FIRMA\\ksiega\\ksia2021.dta"); }
    void miesiac(const std::vector<WpisKsiegi>& wpisy) { folder.zapiszBajty(nazwa(), BajtyKsiegi(wpisy, dziennik.liczbaPol)); }
    // Writes the year file: a header with the opening stock of the year, then twelve month
    // records. The fifth field of a record is its closing stock, zero except for February, where
    // luty goes. The quoted "1,5" and "0,9" are there to show that a closing keeps the fields it
    // does not compute.
    void rok(const char* remanent, const char* luty = "0") {
        QString t = QStringLiteral("\"Dawna\",\"Nowak\",\"Anna\",\"US Łódź\",\"7251002030\",\"\",%1,\"02-01-2021\",0,0,0\n")
                        .arg(QString::fromUtf8(remanent));
        for (int m = 1; m <= 12; ++m)
            t += QStringLiteral("%1,0,0,0,%2,0,0,\"1,5\",0,\"0,9\",0\n").arg(m).arg(m == 2 ? QString::fromUtf8(luty) : QStringLiteral("0"));
        folder.zapisz(nazwaRoku(), t);
    }
    // Closes without the question that the menu handler asks first. txtMM stands for the month
    // typed in the window, and punkt is called with the step number while the files are being
    // replaced, which lets a test break the write at a chosen step.
    WynikZamknieciaFK zamknij(const QString& txtMM = QStringLiteral("03"), const ZapisWieluPlikow::PunktKroku& punkt = {}) {
        return ZamknijMiesiacFK(DaneZamknieciaFKOkna(stan, okres, dziennik, txtMM, QStringLiteral("2021")), dialogi, {}, punkt);
    }
    std::vector<WpisKsiegi> wpisy() const {
        return CzytajKsiegeMiesiecznaCala(folder.czytajBajty(nazwa()), dziennik.liczbaPol).rekordy;
    }
    // The header is element 0 after the split, so month m is simply element m. A file with too few
    // lines gives an empty text, and the comparison fails instead of reading out of range.
    QString linia(int m) const { return folder.czytaj(nazwaRoku()).split(QStringLiteral("\r\n")).value(m); }
};

// Two "U" entries with their nets, a "U" entry of no revenue, a "V" entry.
std::vector<WpisKsiegi> MiesiacZNievatowcami() {
    // The first two entries make the storno: revenue 1000,50 + 234,00 = 1234,50. The third has 100
    // in field 7 and -100 in field 8, so its revenue is zero and the 100 in its field 22 must stay
    // out. The fourth is marked V and brings the 50 of revenue, 30 of purchases and 5 + 2,5 of
    // costs that remain in the month's record.
    return {WpisTestowy(1, {{2, "02"}, {3, "A00001/03"}, {7, "1000,50"}, {19, "100"}, {18, "10"}, {24, "5"}, {30, "U"}}),
            WpisTestowy(2, {{2, "03"}, {3, "A00002/03"}, {7, "234,00"}, {25, "20"}, {23, "7"}, {30, "U"}}),
            WpisTestowy(3, {{2, "04"}, {3, "A00003/03"}, {7, "100"}, {8, "-100"}, {22, "100"}, {30, "U"}}),
            WpisTestowy(4, {{2, "05"}, {3, "A00004/03"}, {7, "50"}, {9, "30"}, {10, "5"}, {13, "2,5"}, {30, "V"}})};
}
}  // namespace

// The stock is summed over the goods of both warehouses and rounded once at the end: 3 x 0,40 =
// 1,20 gives 1, where rounding by item would give 0. A half goes to the even number, so 2,5 gives
// 2 and 3,5 gives 4. A price may have a comma or a dot.
TEST(ZamkniecieFK, WartoscMagazynow) {
    const struct {
        const char* opis;
        std::vector<std::pair<const char*, const char*>> firma, mag2;
        long long wartosc;
    } przypadki[] = {
        {"three goods of 0,40 x 1", {{"0,40", "1"}, {"0.40", "1,00"}, {"0,40", "1"}}, {}, 1},
        {"2,5 gives 2", {{"2,5", "1"}}, {}, 2},
        {"3,5 gives 4, over two warehouses", {{"1,5", "1"}}, {{"2", "1"}}, 4},
        {"quantities 0, -2 and empty add nothing", {{"5", "0"}, {"5", "-2"}, {"5", ""}}, {{"1", "3"}}, 3},
    };
    for (const auto& p : przypadki) {
        ZamkniecieFK s;
        s.rok("0");
        s.towary("FIRMA", p.firma);
        s.towary("MAG2", p.mag2);
        const WynikZamknieciaFK w = s.zamknij();
        ASSERT_TRUE(w.zamknieto) << p.opis;
        EXPECT_EQ(w.remanent, p.wartosc) << p.opis;
        // The value has to reach the year file too, as the fifth field of the March record, after
        // zero opening stock, purchases and costs.
        EXPECT_TRUE(s.linia(3).startsWith(QStringLiteral("3,0,0.00,0.00,%1,").arg(p.wartosc))) << p.opis << s.linia(3).toStdString();
    }
}

TEST(ZamkniecieFK, ListaMagazynow) {
    // One record: the firm's goods only; no list: the message, then the firm's goods alone.
    for (const bool brakListy : {false, true}) {
        ZamkniecieFK s;
        s.rok("0");
        if (brakListy)
            QFile::remove(s.folder.plik(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat")).pelna());
        else
            s.folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"),
                            QStringLiteral("\" 1\",\"A\",\"C\",\"\",\"/nie/ma\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"));
        // MAG2 still holds goods worth 100, so a result of 2 rather than 102 shows that it was not
        // visited. The one record names a folder that does not exist, yet the closing succeeds, so
        // the first record's folder is not what leads to the firm's goods.
        s.towary("FIRMA", {{"2", "1"}});
        s.towary("MAG2", {{"100", "1"}});
        const WynikZamknieciaFK w = s.zamknij();
        ASSERT_TRUE(w.zamknieto) << brakListy;
        EXPECT_EQ(w.remanent, 2) << brakListy;
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral("Błąd instalacji magazynów")), brakListy);
    }
}

// The storno is written only when a cash register port is set; an empty port and "0" both count as
// none. Without it the journal must stay the same byte for byte and the caller is not told to
// reload.
TEST(ZamkniecieFK, StornoNievatowcow) {
    const struct {
        const char* port;
        bool storno;
    } porty[] = {{"", false}, {"0", false}, {"4", true}};
    for (const auto& p : porty) {
        ZamkniecieFK s;
        s.rok("0");
        s.stan.wlasna.PortKasyFiskalnej = QString::fromLatin1(p.port);
        s.miesiac(MiesiacZNievatowcami());
        const auto przed = s.folder.czytajBajty(s.nazwa());
        const WynikZamknieciaFK w = s.zamknij();
        ASSERT_TRUE(w.zamknieto) << p.port;
        EXPECT_EQ(w.przeladuj, p.storno) << p.port;
        const auto wpisy = s.wpisy();
        if (!p.storno) {
            EXPECT_EQ(s.folder.czytajBajty(s.nazwa()), przed) << p.port;
            continue;
        }
        ASSERT_EQ(wpisy.size(), 5u);
        const WpisKsiegi& st = wpisy.back();
        // Field 2 is the day of the working date. Each of fields 18 to 23 takes the negated sum of
        // itself and the field six further on: 18 is -(10 + 5), 19 is -(100 + 20), while 22 stays
        // 0 because its entry has no revenue. Field 30 is V, so the storno is not itself one of
        // the U entries it cancels.
        const std::pair<int, const char*> pola[] = {
            {1, "5"}, {2, "15"}, {3, "Storno/03"}, {4, "Firma Nowak"}, {5, "90-001 Łódź        Piotrkowska 12  "},
            {6, "Storno RU"}, {7, "-1234,5"}, {8, ""}, {16, ""}, {17, "7251002030"}, {18, "-15"}, {19, "-120"},
            {20, "0"}, {22, "0"}, {23, "-7"}, {24, ""}, {30, "V"}, {32, ""}, {37, ""}, {44, ""}};
        for (const auto& [n, t] : pola) EXPECT_EQ(st.pole(n).tekst().toStdString(), std::string(t)) << "field " << n;
        // The month's record: revenue with the storno, purchases, costs, income, entries.
        EXPECT_EQ(s.linia(3), QStringLiteral("3,0,30.00,7.50,0,50.00,12.50,\"1,5\",0,\"0,9\",5"));

        // A second closing replaces the storno: the files as after one.
        const auto pliki = s.folder.pliki();
        // The first storno must be left out of the new sums and then replaced; otherwise the
        // journal would grow to six entries and the count in the year record with it.
        ASSERT_TRUE(s.zamknij().zamknieto);
        EXPECT_EQ(s.folder.pliki(), pliki);
    }
}

// A long journal is gone through in runs on a few threads: the storno, the month's record and a refusal are those
// of the entries added up one after another, whatever the month's form: in place, with an earlier storno to
// replace, an entry over two lines, amounts that pass a sum's bound only in the runs together.
TEST(ZamkniecieFK, DlugiDziennikJakWpisPoWpisie) {
// Entries 5, 2047, 2048 and 4999 sales to buyers who are no VAT payers, with their nets.
#define NIEVATOWCY                                                                                                   \
    {5, 30, "U"}, {5, 7, "100,50"}, {5, 19, "10"}, {5, 24, "2,5"}, {2047, 30, "U"}, {2047, 7, "12,34"},             \
        {2047, 22, "12,34"}, {2048, 30, "U"}, {2048, 8, "7"}, {2048, 29, "7"}, {4999, 30, "U"}, {4999, 7, "-3,5"}
    // Each triple is an entry number, a field number and the text put there. In the last case
    // either amount is accepted alone, but their sum passes the bound, so the closing has to
    // refuse even when the two fall in different runs.
    const struct {
        const char* opis;
        std::function<QByteArray()> bajty;
        bool odmowa;
    } przypadki[] = {
        {"in place", [] { return MiesiacWBiegachZPolami({NIEVATOWCY}); }, false},
        {"an earlier storno in the middle",
         [] { return MiesiacWBiegachZPolami({NIEVATOWCY, {2500, 3, "Storno/03"}, {2500, 6, "Storno RU"}}); }, false},
        {"an entry over two lines",
         [] { return MiesiacWBiegachZWpisemWDwochLiniach(3000, 12, MiesiacWBiegachZPolami({NIEVATOWCY})); }, false},
        {"revenue past its bound in two runs together",
         [] { return MiesiacWBiegachZPolami({{101, 7, "9999999999999,99"}, {3101, 7, "9999999999999,99"}}); }, true},
    };
#undef NIEVATOWCY
    for (const auto& p : przypadki) {
        ZamkniecieFK s;
        s.rok("0");
        s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
        const QByteArray przed = p.bajty();
        s.folder.zapiszBajty(s.nazwa(), przed);
        const auto pliki = s.folder.pliki();
        const WynikZamknieciaFK w = s.zamknij();
        if (p.odmowa) {
            EXPECT_FALSE(w.zamknieto) << p.opis;
            EXPECT_EQ(s.folder.pliki(), pliki) << p.opis;
            continue;
        }
        ASSERT_TRUE(w.zamknieto) << p.opis;
        // What the entries give one after another, an earlier storno left out.
        std::vector<WpisKsiegi> wpisy;
        // The loop holds the temporary result alive through its member rekordy, so the entries can
        // be moved out of it.
        for (WpisKsiegi& e : CzytajKsiegeMiesiecznaCala(przed, s.dziennik.liczbaPol).rekordy)
            if (!(e.pole(3).tekst() == u"Storno/03" && e.pole(6).tekst() == u"Storno RU")) wpisy.push_back(std::move(e));
        const auto kwota = [](const WpisKsiegi& e, int n) { return LiczbaNaPoczatku(e.pole(n).tekst(), Przecinek::JakKropka); };
        SumaKwot przychod, zakupy, koszty, storno;
        std::array<SumaKwot, 6> stawki;
        for (const WpisKsiegi& e : wpisy) {
            // Fields 7 and 8 are added per entry first, because it is the entry's own revenue that
            // decides whether it belongs to the storno. Purchases and costs are added before the
            // continue below, since they count for the month whatever field 30 says.
            SumaKwot r;
            r.dodaj(kwota(e, 7));
            r.dodaj(kwota(e, 8));
            przychod.dodajGrosze(r.grosze());
            zakupy.dodaj(kwota(e, 9));
            for (int n = 10; n <= 13; ++n) koszty.dodaj(kwota(e, n));
            if (r.grosze() == 0 || e.pole(30).tekst() != u"U") continue;
            storno.dodajGrosze(r.grosze());
            for (int k = 18; k <= 23; ++k) {
                stawki[static_cast<std::size_t>(k - 18)].dodaj(kwota(e, k));
                stawki[static_cast<std::size_t>(k - 18)].dodaj(kwota(e, k + 6));
            }
        }
        // Guards the expectations that follow: with a zero sum there would be no reason to expect
        // one more entry.
        ASSERT_NE(storno.grosze(), 0) << p.opis;
        const auto po = s.wpisy();
        ASSERT_EQ(po.size(), wpisy.size() + 1) << p.opis;
        // Samples every 499th entry, which is enough to notice a shift or a lost entry without
        // comparing thousands of them.
        for (std::size_t i = 0; i < wpisy.size(); i += 499)
            EXPECT_TRUE(TeSameWpisyKsiegi(po[i], wpisy[i])) << p.opis << " " << i;
        const WpisKsiegi& st = po.back();
        EXPECT_EQ(st.pole(7).tekst(), TekstLiczby(static_cast<double>(-storno.grosze()) / 100.0)) << p.opis;
        for (int k = 18; k <= 23; ++k) {
            const std::int64_t g = stawki[static_cast<std::size_t>(k - 18)].grosze();
            EXPECT_EQ(st.pole(k).tekst(), g == 0 ? QStringLiteral("0") : TekstLiczby(static_cast<double>(-g) / 100.0))
                << p.opis << " " << k;
        }
        if (std::string(p.opis) == "in place") {
            // With no earlier storno and no entry to rewrite, the new entry is appended and the
            // old bytes stay as an exact prefix. This is not asked of the other forms.
            EXPECT_TRUE(s.folder.czytajBajty(s.nazwa()).startsWith(przed));
        }
        przychod.dodajGrosze(-storno.grosze());
        // The split also cuts the quoted "1,5" and "0,9" in two, so positions are valid only
        // before them. The entry count is therefore taken with last().
        const QStringList rekord = s.linia(3).split(u',');
        ASSERT_GE(rekord.size(), 11) << p.opis;
        EXPECT_EQ(rekord[2], QString::fromLatin1(KwotaKsiegiRocznej(zakupy.wartosc()).surowe())) << p.opis;
        EXPECT_EQ(rekord[3], QString::fromLatin1(KwotaKsiegiRocznej(koszty.wartosc()).surowe())) << p.opis;
        EXPECT_EQ(rekord[5], QString::fromLatin1(KwotaKsiegiRocznej(przychod.wartosc()).surowe())) << p.opis;
        EXPECT_EQ(rekord.last(), QString::number(po.size())) << p.opis;
    }
}

TEST(ZamkniecieFK, RekordRokuIPlikRoczny) {
    {  // January takes the header's opening stock; the header stays as read.
        ZamkniecieFK s;
        s.okres = {1, 2021};
        // The date moves along with the period, as a working date in another month is refused. The
        // journal is then described anew, before miesiac writes it under the January name.
        s.stan.data.DataListy = QStringLiteral("15-01-2021");
        s.dziennik = DziennikFKOkresu(s.folder.sciezka() + QStringLiteral("/FIRMA"), s.okres, QStringLiteral("202002"));
        s.miesiac({});
        s.rok("1234.5");
        // The firm's name now differs between the settings and the year file, and neither may
        // overwrite the other.
        s.stan.wlasna.NazwaFirmy = QStringLiteral("Nowa nazwa");
        ASSERT_TRUE(s.zamknij(QStringLiteral("01")).zamknieto);
        EXPECT_TRUE(s.linia(1).startsWith(QStringLiteral("1,1234.5,0.00,0.00,0,0.00,0.00,"))) << s.linia(1).toStdString();
        EXPECT_TRUE(s.linia(0).startsWith(QStringLiteral("\"Dawna\",")));
        EXPECT_EQ(s.stan.wlasna.NazwaFirmy, QStringLiteral("Nowa nazwa"));
    }
    {  // March after a closed February takes its closing stock; a missing year file is made.
        ZamkniecieFK s;
        // February closes with 250 and the header says 100, so an opening stock of 250 shows which
        // of the two is used.
        s.rok("100", "250");
        ASSERT_TRUE(s.zamknij().zamknieto);
        EXPECT_TRUE(s.linia(3).startsWith(QStringLiteral("3,250,"))) << s.linia(3).toStdString();
        ZamkniecieFK t;
        // Only the folder is made; rok is not called, so the closing itself has to create the
        // file, with a header taken from the settings.
        QDir().mkpath(t.folder.sciezka() + QStringLiteral("/FIRMA/ksiega"));
        ASSERT_TRUE(t.zamknij().zamknieto);
        EXPECT_TRUE(t.linia(0).startsWith(QStringLiteral("\"Firma\",\"Nowak\",\"Anna\","))) << t.linia(0).toStdString();
        EXPECT_TRUE(t.linia(3).startsWith(QStringLiteral("3,0,0.00,0.00,0,"))) << t.linia(3).toStdString();
    }
}

TEST(ZamkniecieFK, OdmowaINieudanyZapisNicNieZmieniaja) {
    // Makes a step hook that throws a disk error at the given step and lets the others pass. Step
    // 1 is the journal and step 2 the year file, so a throw at step 2 comes after the journal's
    // turn and still has to leave both as they were.
    const auto awaria = [](int numer) {
        return [numer](int krok) {
            if (krok == numer) throw Blad(NumerBledu::DyskNieGotowy, OpisBledu(NumerBledu::DyskNieGotowy));
        };
    };
    const struct {
        const char* opis;
        std::function<void(ZamkniecieFK&)> ustaw;
        const char* txtMM;
        ZapisWieluPlikow::PunktKroku punkt;
    } przypadki[] = {
        {"retyped month", [](ZamkniecieFK&) {}, "04", {}},
        {"working date of another month", [](ZamkniecieFK& s) { s.stan.data.DataListy = QStringLiteral("01-04-2021"); }, "03", {}},
        {"missing goods file in warehouse 2",
         [](ZamkniecieFK& s) { QFile::remove(s.folder.plik(QStringLiteral("MAG2\\bazy\\Towary.dta")).pelna()); }, "03", {}},
        {"missing warehouse folder", [](ZamkniecieFK& s) { QDir(s.folder.sciezka() + "/MAG2").removeRecursively(); }, "03", {}},
        {"failure at the journal's replacement", [](ZamkniecieFK&) {}, "03", awaria(1)},
        {"failure at the year file's replacement", [](ZamkniecieFK&) {}, "03", awaria(2)},
    };
    for (const auto& p : przypadki) {
        ZamkniecieFK s;
        // With a port set and U entries present the journal needs a storno, so both files are due
        // to change and both failure steps have something to undo.
        s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
        s.rok("0");
        s.miesiac(MiesiacZNievatowcami());
        p.ustaw(s);
        // Taken after ustaw, because some cases delete files themselves and that must not count as
        // a change made by the closing.
        const auto pliki = s.folder.pliki();
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        EXPECT_FALSE(mnuZamkniecieFK_Click(s.stan, s.okres, s.dziennik, s.kontekst, s.model, QString::fromLatin1(p.txtMM),
                                           QStringLiteral("2021"), s.dialogi, {}, p.punkt))
            << p.opis;
        EXPECT_EQ(s.folder.pliki(), pliki) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano(kZamkniety)) << p.opis;
        EXPECT_EQ(s.dialogi.zapis().size(), 2u) << p.opis;  // the question and what stopped the closing
    }
}

TEST(ZamkniecieFK, ZamknieciePrzeladowujeSiatke) {
    ZamkniecieFK s;
    s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    s.rok("0");
    s.miesiac(MiesiacZNievatowcami());
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(mnuZamkniecieFK_Click(s.stan, s.okres, s.dziennik, s.kontekst, s.model, QStringLiteral("03"),
                                      QStringLiteral("2021"), s.dialogi));
    // Four entries and the storno: the grid has to be filled from the journal as rewritten, not as
    // it was before.
    EXPECT_EQ(s.model.wiersze.size(), 5u);
    EXPECT_TRUE(s.dialogi.pokazano(kZamkniety));
}
