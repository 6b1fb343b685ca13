/*
 * Exercises the register of shop instalments end to end: opening and listing it, choosing an
 * entry, saving, adding and removing entries, paying into the day's takings, and printing. A test
 * writes register bytes into a test folder, calls the operation with the shared state and scripted
 * dialogs, then compares the file's bytes, the returned grid and panel, and the messages shown.
 * Refusals and failures are checked mostly by the file staying byte for byte as it was. Entries
 * are changed by way of a selection holding the number, surname and first name, which must still
 * match the register when the change is made.
 */
#include "core/debts/raty_sklepowe.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/debts/wydruki_dlugow.h"
#include "support/dlugi_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const QString kRaty = QStringLiteral("FIRMA\\raty\\Raty.dta");
// The date in the name has to be the working date that the Raty fixture sets, or the payment would
// go to another day's file.
const QString kUtarg = QStringLiteral("FIRMA\\utarg\\UD15-03-2024.dta");

// The defaults give an entry with a debt of 1000 and nothing repaid, so a test names just what
// matters to it. Designated initialisers must follow the order of the fields, so moving a field
// breaks the tables below.
struct R {
    QString nazwisko = QStringLiteral("NOWAK");
    QString kwota = QStringLiteral("1000");
    std::vector<std::pair<QString, QString>> splaty = {};  // date and amount of pairs 1, 2, ...
    QString imie = QStringLiteral("JAN");
    QString uwagi = QStringLiteral("Pralka");
    int nr = 0;  // 0: the place in the file
    QString zakup = QStringLiteral("01-02-2024");
};

// Builds a record as the register holds it. The invoice number follows the place in the file even
// when r.nr gives the entry a different number, so the two can be told apart.
Dlug Rekord(const R& r, int nr) {
    Dlug d;
    d.NrKolejny = Item::Liczba(r.nr ? r.nr : nr);
    d.Nazwisko = Item::Tekst(r.nazwisko);
    d.Imie = Item::Tekst(r.imie);
    d.Miejscowosc = Item::Tekst(QStringLiteral("Kraków"));
    d.Telefon = Item::Tekst(QStringLiteral("600100200"));
    d.NrFaktury = Item::Tekst(QStringLiteral("FV/%1").arg(nr));
    d.DataZakupu = Item::Tekst(r.zakup);
    d.KwotaDlugu = Item::Tekst(r.kwota);
    d.Kod = Item::Tekst(QStringLiteral("30-001"));
    // Unused pairs get empty texts rather than empty items, because the two are written
    // differently: a pair of quotes against nothing at all.
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) {
        d.Splaty[i].DataSplaty = Item::Tekst(i < r.splaty.size() ? r.splaty[i].first : QString());
        d.Splaty[i].KwotaSplaty = Item::Tekst(i < r.splaty.size() ? r.splaty[i].second : QString());
    }
    d.TerminSplaty = Item::Tekst(QStringLiteral("01-12-2024"));
    d.Uwagi = Item::Tekst(r.uwagi);
    // This field carries the number of instalments, which the panel shows as txtIloscRat.
    d.PoleZapasowe = Item::Tekst(QStringLiteral("10"));
    return d;
}

QByteArray Bajty(const std::vector<R>& raty) {
    std::vector<Dlug> d;
    for (const R& r : raty) d.push_back(Rekord(r, static_cast<int>(d.size()) + 1));
    return ZapiszDlugi(d);
}

// A file that cannot be opened gives an empty array and no error, so a test that compares with a
// fixture has to check first that it is not empty.
QByteArray Fixture(const QString& nazwa) {
    QFile f(QStringLiteral(TORVAN_FIXTURES "/raty/") + nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// FIRMA with the working date 15-03-2024, its raty and utarg folders.
struct Raty : SrodowiskoTestowe {
    // With a null text only the folder is made, not the file: BezRejestruNicNieTworzy finds no
    // register after this. Passing false leaves out the raty folder as well.
    explicit Raty(bool folder_ = true) : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        if (folder_) folder.zapiszLubFolder(kRaty, QString());
        folder.zapiszLubFolder(QStringLiteral("FIRMA\\utarg\\x"), QString());
    }
    void raty(const std::vector<R>& r) const { folder.zapiszBajty(kRaty, Bajty(r)); }
    std::vector<Dlug> czytaj() const { return CzytajDlugi(folder.czytajBajty(kRaty)).rekordy; }
    // Takes one column of the grid from top to bottom. Column 0 is the entry number, 1 the
    // surname, 5 the debt as written, 6 the sum of repayments and 7 the balance.
    static std::vector<QString> kolumna(const ListaRejestruDlugow& l, int k) {
        std::vector<QString> n;
        for (const auto& w : l.wiersze) n.push_back(w.komorka(k));
        return n;
    }
    // The panel of entry `numer` as the grid click fills it.
    std::pair<WybranaRata, PanelRat> wybierz(int numer) {
        // Takes the row by its place, numer - 1, and so works only where the entry's number equals
        // its place in the file; a number past the end throws from at().
        const ListaRejestruDlugow l = ListujDlugi(stan, dialogi, PlikDlugow::Raty);
        const auto& w = l.wiersze.at(static_cast<std::size_t>(numer - 1));
        const WynikWyboruRaty r = WybierzRate(stan, dialogi, numer, w.komorka(1), w.komorka(2), {});
        return {r.wybrana, r.panel};
    }
};

using V = std::vector<QString>;
}  // namespace

TEST(OtworzRejestrRat, StaryUkladPrzeksztalconyRaz) {
    Raty s;
    s.folder.zapiszBajty(kRaty, Fixture(QStringLiteral("RatyStare.dta")));
    ListaRejestruDlugow l = OtworzRejestrRat(s.stan, s.dialogi);
    const QByteArray golden = Fixture(QStringLiteral("RatyPrzeksztalcone.dta"));
    // Without this a missing fixture would be compared as empty bytes, and the failure would point
    // at the conversion instead.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(s.folder.czytajBajty(kRaty), golden);
    EXPECT_EQ(Raty::kolumna(l, 0), (V{"1", "2", "3"}));
    // The balances add up to the total checked next: 1100,5 + 99,5 + 99 = 1299.
    EXPECT_EQ(Raty::kolumna(l, 7), (V{"1100,5", "99,5", "99"}));
    EXPECT_EQ(l.tekstRazem(), u"1299");
    // The working copy used for the conversion must not stay behind next to the register.
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\raty\\RatyT.dta")).istniejePlik());

    l = OtworzRejestrRat(s.stan, s.dialogi);  // the next opening only loads
    EXPECT_EQ(s.folder.czytajBajty(kRaty), golden);
    EXPECT_EQ(l.wiersze.size(), 3u);
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

TEST(OtworzRejestrRat, BezRejestruNicNieTworzy) {
    // The outcome has to be the same whether the folder is there without a file or is missing
    // altogether, and merely looking must not create the register.
    for (bool folder : {true, false}) {
        Raty s(folder);
        const ListaRejestruDlugow l = OtworzRejestrRat(s.stan, s.dialogi);
        EXPECT_TRUE(l.wiersze.empty());
        EXPECT_TRUE(l.brakPliku);
        EXPECT_FALSE(s.folder.plik(kRaty).istniejePlik()) << folder;
        EXPECT_TRUE(s.dialogi.zapis().empty());
    }
}

TEST(OtworzRejestrRat, RejestrNiecalyNazwanyINiczegoNieZapisuje) {
    // The older layout cut inside its second record is named and left as it was.
    Raty s;
    const QByteArray stary = Fixture(QStringLiteral("RatyStare.dta"));
    // Keeps the whole first line and 59 bytes of the second record, which is why the message names
    // record 2.
    const QByteArray uciety = stary.left(stary.indexOf('\n') + 60);
    s.folder.zapiszBajty(kRaty, uciety);
    EXPECT_TRUE(OtworzRejestrRat(s.stan, s.dialogi).wiersze.empty());
    EXPECT_TRUE(s.dialogi.pokazano("dawnym układzie jest uszkodzony na rekordzie nr 2"));
    EXPECT_EQ(s.folder.czytajBajty(kRaty), uciety);

    // A register cut inside its third record: two rows and their total, and no operation writes it.
    s.dialogi.wyczysc();
    // Dropping the last 30 bytes damages the third record only, so the first two still load and
    // total 10 + 20 = 30.
    const QByteArray bajty = Bajty({{.kwota = "10"}, {.kwota = "20"}, {.kwota = "30"}}).chopped(30);
    s.folder.zapiszBajty(kRaty, bajty);
    const ListaRejestruDlugow l = OtworzRejestrRat(s.stan, s.dialogi);
    EXPECT_EQ(Raty::kolumna(l, 0), (V{"1", "2"}));
    EXPECT_EQ(l.tekstRazem(), u"30");
    EXPECT_TRUE(s.dialogi.pokazano("Zbiór rat sklepowych jest uszkodzony: odczyt przerwany na rekordzie nr 3"));
    // The panel is filled in completely and the selection matches entry 1, so that the refusals
    // below come from the damaged file and not from a missing field or an entry not found.
    PanelRat p;
    p.txtNazwisko = "NOWAK";
    p.txtImie = "JAN";
    p.txtDataZakupu = p.txtTerminSplaty = "01-02-2024";
    p.txtKwotaDlugu = "10";
    p.txtUwagi = p.txtTelefon = "x";
    const WybranaRata w{1, "NOWAK", "JAN"};
    EXPECT_FALSE(ZapiszZmianyRaty(s.stan, s.dialogi, w, p).zapisano);
    EXPECT_FALSE(WpiszRateRecznie(s.stan, s.dialogi, p).dopisano);
    EXPECT_FALSE(UsunRate(s.stan, s.dialogi, w, p).zapisano);
    EXPECT_FALSE(UsunStanyZeroweRat(s.stan, s.dialogi, p).zapisano);
    EXPECT_EQ(s.folder.czytajBajty(kRaty), bajty);
}

TEST(ListujRaty, ZasadaOdczytuKwot) {
    Raty s;
    // Amounts are read with a comma or a dot, and only the number at the start of a text counts:
    // "12 zł" is 12 and "abc" is 0. The debt column repeats the stored text, while the computed
    // columns use a comma.
    s.raty({{.kwota = "1200.50"},
            {.kwota = "1200,50"},
            {.kwota = "300", .splaty = {{"", "100"}, {"", "50,5"}}},
            {.kwota = "100", .splaty = {{"", "80"}, {"", "70.25"}}},  // overpaid
            {.kwota = "50", .splaty = {{"", "abc"}, {"", "12 zł"}}}});
    const ListaRejestruDlugow l = ListujDlugi(s.stan, s.dialogi, PlikDlugow::Raty);
    EXPECT_EQ(Raty::kolumna(l, 5), (V{"1200.50", "1200,50", "300", "100", "50"}));
    EXPECT_EQ(Raty::kolumna(l, 6), (V{"0", "0", "150,5", "150,25", "12"}));
    // An overpaid entry keeps its negative balance and lowers the total: 100 - 150,25 = -50,25,
    // and the five balances make 2538,25.
    EXPECT_EQ(Raty::kolumna(l, 7), (V{"1200,5", "1200,5", "149,5", "-50,25", "38"}));
    EXPECT_EQ(l.tekstRazem(), u"2538,25");
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

TEST(WybierzRate, WierszDrugiZRekorduDrugiego) {
    Raty s;
    s.raty({{.nazwisko = "A"}, {.nazwisko = "B", .kwota = "500.5", .splaty = {{"01-03-2024", "100.50"}}}, {.nazwisko = "C"}});
    PanelRat przed;
    przed.txtUwagi = "bez zmian";
    // The panel gets the stored texts unchanged, such as 500.5 and 100.50, while the sum and the
    // balance are computed and written anew: 500,5 - 100,5 = 400.
    WynikWyboruRaty w = WybierzRate(s.stan, s.dialogi, 2, "B", "JAN", przed);
    ASSERT_TRUE(w.wczytano);
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 2);
    EXPECT_EQ(w.panel.txtNazwisko, u"B");
    EXPECT_EQ(w.panel.txtFaktura, u"FV/2");
    EXPECT_EQ(w.panel.txtKwotaDlugu, u"500.5");
    EXPECT_EQ(w.panel.txtKwotaSplaty[0], u"100.50");
    EXPECT_EQ(w.panel.txtKwotaSplaty[1], u"");
    EXPECT_EQ(w.panel.txtIloscRat, u"10");
    EXPECT_EQ(w.panel.txtRazemSplata, u"100,5");
    EXPECT_EQ(w.panel.txtSaldo, u"400");

    // When the entry is not found, the chosen number is still recorded but the panel comes back as
    // it was passed in.
    w = WybierzRate(s.stan, s.dialogi, 9, "X", "", przed);
    EXPECT_FALSE(w.wczytano);
    EXPECT_EQ(w.wybrana.numer, 9);
    EXPECT_EQ(w.panel.txtUwagi, u"bez zmian");
}

TEST(ZapiszZmianyRaty, Sprawdzenia) {
    const auto pelny = [] {
        PanelRat p;
        p.txtNazwisko = "B";
        p.txtImie = "JAN";
        p.txtDataZakupu = "01-02-2024";
        p.txtTerminSplaty = "01-12-2024";
        p.txtKwotaDlugu = "100";
        return p;
    };
    // Some rows also clear a field that is checked later, which pins the order of the checks:
    // without both dates only the sale date is asked for, and without the due date and the debt
    // only the due date.
    const struct {
        const char* opis;
        std::function<void(PanelRat&)> zmiana;
        QString komunikat;
    } przypadki[] = {
        {"no sale date", [](PanelRat& p) { p.txtDataZakupu.clear(), p.txtTerminSplaty.clear(); }, "Wpisz Date zakupu!"},
        {"no due date", [](PanelRat& p) { p.txtTerminSplaty.clear(), p.txtKwotaDlugu.clear(); }, "Wpisz ustaloną date spłaty!"},
        {"no name", [](PanelRat& p) { p.txtNazwisko.clear(), p.txtImie.clear(); }, "Brak danych o kliencie lub kwoty zadłużenia"},
        {"no debt", [](PanelRat& p) { p.txtKwotaDlugu.clear(); }, "Brak danych o kliencie lub kwoty zadłużenia"},
        {"letters for the debt", [](PanelRat& p) { p.txtKwotaDlugu = "abc"; }, "Kwota zadłużenia \"abc\" nie jest liczbą !"},
        {"letters for a repayment", [](PanelRat& p) { p.txtKwotaSplaty[3] = "abc"; },
         "Kwota spłaty nr 4 \"abc\" nie jest liczbą !"},
    };
    for (const auto& c : przypadki) {
        Raty s;
        s.raty({{.nazwisko = "A"}, {.nazwisko = "B"}});
        const QByteArray przed = s.folder.czytajBajty(kRaty);
        PanelRat p = pelny();
        c.zmiana(p);
        const WynikZmianyRat w = ZapiszZmianyRaty(s.stan, s.dialogi, {2, "B", "JAN"}, p);
        EXPECT_FALSE(w.zapisano) << c.opis;
        // Comparing the whole list shows that checking stops at the first fault, with one message.
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{c.komunikat}) << c.opis;
        // The panel must come back with what was typed, so that the user can correct it and need
        // not enter everything again.
        EXPECT_EQ(w.panel.txtKwotaSplaty[3], p.txtKwotaSplaty[3]) << c.opis;
        EXPECT_EQ(s.folder.czytajBajty(kRaty), przed) << c.opis;
    }
    // No row chosen: nothing, silently.
    Raty s;
    s.raty({{.nazwisko = "A"}});
    EXPECT_FALSE(ZapiszZmianyRaty(s.stan, s.dialogi, {}, pelny()).zapisano);
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

TEST(ZapiszZmianyRaty, ZapisPrzecinkamiTylkoWybranej) {
    Raty s;
    s.raty({{.nazwisko = "A", .splaty = {{"", "5"}}}, {.nazwisko = "B"}, {.nazwisko = "C", .kwota = "100.50"}});
    // Taken before the save, to compare the two neighbouring records with afterwards.
    const std::vector<Dlug> przed = s.czytaj();
    auto [wybrana, p] = s.wybierz(2);
    p.txtKwotaDlugu = "300.00";
    p.txtDataSplaty[0] = "15-03-2024";
    p.txtKwotaSplaty[0] = "50.25";
    p.txtIloscRat = "6";
    p.txtUwagi = "Pralka \"Frania\"";
    const WynikZmianyRat w = ZapiszZmianyRaty(s.stan, s.dialogi, wybrana, p);
    ASSERT_TRUE(w.zapisano) << s.dialogi.komunikaty().join('|').toStdString();
    const std::vector<Dlug> d = s.czytaj();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1].KwotaDlugu.tekst(), u"300,00");
    EXPECT_EQ(d[1].Splaty[0].KwotaSplaty.tekst(), u"50,25");
    EXPECT_EQ(d[1].PoleZapasowe.tekst(), u"6");
    // Texts stand between double quotes in the file, so a double quote typed by the user is stored
    // as two apostrophes.
    EXPECT_EQ(d[1].Uwagi.tekst(), u"Pralka ''Frania''");
    EXPECT_EQ(d[1].NrKolejny.surowe(), "2");
    // The neighbours must be rewritten as they stood; the third keeps its 100.50 with a dot, since
    // only the chosen entry has its amounts turned to commas.
    EXPECT_EQ(ZapiszDlugi({d[0], d[2]}), ZapiszDlugi({przed[0], przed[2]}));
    // The balances after the save are 1000 - 5, 300 - 50,25 and 100,5, which total 1345,25.
    EXPECT_EQ(Raty::kolumna(w.lista, 7), (V{"995", "249,75", "100,5"}));
    EXPECT_EQ(w.lista.tekstRazem(), u"1345,25");
    // The panel emptied but the due date and the number of instalments.
    EXPECT_TRUE(w.panel.txtNazwisko.isEmpty());
    EXPECT_TRUE(w.panel.txtDataZakupu.isEmpty());
    EXPECT_TRUE(w.panel.txtKwotaSplaty[0].isEmpty());
    EXPECT_EQ(w.panel.txtTerminSplaty, u"01-12-2024");
    EXPECT_EQ(w.panel.txtIloscRat, u"6");
}

TEST(ZapiszZmianyRaty, ZmienionyZaSiatkaNieZnalezionyIBladZostawiaPanel) {
    Raty s;
    s.raty({{.nazwisko = "A"}, {.nazwisko = "B"}, {.nazwisko = "C"}});
    auto [wybrana, p] = s.wybierz(2);
    p.txtKwotaSplaty[0] = "10";
    // Another workstation removed entry 1: entry 2 is now C.
    s.raty({{.nazwisko = "B", .nr = 1}, {.nazwisko = "C", .nr = 2}});
    const QByteArray przed = s.folder.czytajBajty(kRaty);
    // The number 2 exists and so does the name B, but no longer in one record. Matching by number
    // alone would overwrite C.
    WynikZmianyRat w = ZapiszZmianyRaty(s.stan, s.dialogi, wybrana, p);
    EXPECT_FALSE(w.zapisano);
    EXPECT_TRUE(s.dialogi.pokazano("Nie znaleziono wybranej pozycji"));
    EXPECT_EQ(s.folder.czytajBajty(kRaty), przed);

    // Puts B back under number 2, so that the old selection matches again and the save gets as far
    // as the failing step.
    s.raty({{.nazwisko = "A"}, {.nazwisko = "B"}, {.nazwisko = "C"}});
    const QByteArray calosc = s.folder.czytajBajty(kRaty);
    for (int krok : {0, 1}) {
        s.dialogi.wyczysc();
        // The callback is told the number of the step being done, and throwing from it stands in
        // for a disk error there. Whichever of the two steps fails, the register must remain whole
        // and the panel keep its entries.
        w = ZapiszZmianyRaty(s.stan, s.dialogi, wybrana, p, [krok](int k) {
            if (k == krok) throw Blad(61, "Dysk pełny");
        });
        EXPECT_FALSE(w.zapisano);
        EXPECT_EQ(w.panel.txtKwotaSplaty[0], u"10");
        EXPECT_EQ(w.panel.txtNazwisko, u"B");
        EXPECT_TRUE(s.dialogi.pokazano("Błąd 61 w lini 10")) << s.dialogi.komunikaty().join('|').toStdString();
        EXPECT_EQ(s.folder.czytajBajty(kRaty), calosc) << krok;
    }
}

TEST(WpiszRateRecznie, NumerNajwyzszyPlusJedenIIloscRat) {
    Raty s;
    s.raty({{}, {}, {}, {}, {}, {}, {.nazwisko = "Z innego stanowiska"}});  // the grid shows 1 to 6
    PanelRat p;
    p.txtImie = "ANNA";
    p.txtUwagi = "Lodówka";
    p.txtTelefon = "600";
    p.txtKwotaDlugu = "1200.50";
    p.txtKwotaSplaty[0] = "100.5";
    p.txtIloscRat = "12";
    p.txtTerminSplaty = "01-12-2024";
    // The new number comes from the file, not from the grid: the highest there is 7, so the entry
    // gets 8 even though the user sees six rows.
    const WynikWpisuRaty w = WpiszRateRecznie(s.stan, s.dialogi, p);
    ASSERT_TRUE(w.dopisano) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_EQ(w.wiersz.komorka(0), u"8");
    // A new entry keeps its amounts as typed, with the dot, unlike a saved change, which turns
    // them to commas. Only the computed columns use a comma: 1200,5 - 100,5 = 1100.
    EXPECT_EQ(w.wiersz.komorka(5), u"1200.50");
    EXPECT_EQ(w.wiersz.komorka(6), u"100,5");
    EXPECT_EQ(w.wiersz.komorka(7), u"1100");
    const std::vector<Dlug> d = s.czytaj();
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[7].NrKolejny.surowe(), "8");
    EXPECT_EQ(d[7].KwotaDlugu.surowe(), "\"1200.50\"");
    EXPECT_EQ(d[7].Splaty[0].KwotaSplaty.surowe(), "\"100.5\"");
    // A field left blank in the panel is stored as an empty quoted text, while Poczta and Limit
    // below are stored as items with nothing in them.
    EXPECT_EQ(d[7].DataZakupu.surowe(), "\"\"");
    EXPECT_TRUE(d[7].Poczta.jestPusty());
    EXPECT_TRUE(d[7].Limit.jestPusty());
    EXPECT_EQ(d[7].PoleZapasowe.tekst(), u"12");
    EXPECT_EQ(w.panel.txtIloscRat, u"12");
    EXPECT_EQ(w.panel.txtTerminSplaty, u"01-12-2024");
    EXPECT_TRUE(w.panel.txtImie.isEmpty());
    // The question is the only message; a successful entry is not confirmed by another one.
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Czy chcesz dopisać do zbioru dluzników zawarte w obok dane ?"});
}

TEST(WpiszRateRecznie, OdmowyIBladNicNieDopisuja) {
    PanelRat p;
    p.txtNazwisko = "NOWAK";
    p.txtUwagi = "Pralka";
    p.txtKwotaDlugu = "100";
    {
        Raty s;
        s.raty({{}});
        const QByteArray przed = s.folder.czytajBajty(kRaty);
        const WynikWpisuRaty w = WpiszRateRecznie(s.stan, s.dialogi, p);  // no telephone
        EXPECT_FALSE(w.dopisano);
        EXPECT_TRUE(s.dialogi.pokazano(
            "Brak danych!  o kliencie lub kwoty zadłużenia, telefonu lub  opisu zakupionego towaru "));
        // Sets the answer for the next question, so that the second attempt, which has a telephone
        // number, gets past the checks and is stopped by the user.
        s.dialogi.odpowiedz(Odpowiedz::Anuluj);
        p.txtTelefon = "600";
        EXPECT_FALSE(WpiszRateRecznie(s.stan, s.dialogi, p).dopisano);
        EXPECT_EQ(s.folder.czytajBajty(kRaty), przed);
    }
    // These runs need the telephone number that the block above put into the panel; without it the
    // entry would be refused before any step is reached.
    for (int krok : {0, 1}) {
        Raty s;
        s.raty({{}});
        const QByteArray przed = s.folder.czytajBajty(kRaty);
        const WynikWpisuRaty w = WpiszRateRecznie(s.stan, s.dialogi, p, [krok](int k) {
            if (k == krok) throw Blad(61, "Dysk pełny");
        });
        EXPECT_FALSE(w.dopisano);
        EXPECT_EQ(w.panel.txtNazwisko, u"NOWAK");
        EXPECT_TRUE(s.dialogi.pokazano("Blad 61 wlini 2"));
        EXPECT_EQ(s.folder.czytajBajty(kRaty), przed);
    }
}

TEST(WyczyszczonyPanelRat, ZostajaTerminIIloscRat) {
    PanelRat p;
    p.txtNazwisko = p.txtKod = p.txtSaldo = p.txtRazemSplata = p.txtUwagi = "x";
    p.txtDataSplaty[8] = p.txtKwotaSplaty[8] = "x";
    p.txtTerminSplaty = "01-12-2024";
    p.txtIloscRat = "12";
    // The sale date is not cleared but set to the date passed in, while the due date and the
    // number of instalments carry over, ready for the next customer.
    const PanelRat w = WyczyszczonyPanelRat(p, "15-03-2024");
    EXPECT_TRUE(w.txtNazwisko.isEmpty() && w.txtKod.isEmpty() && w.txtSaldo.isEmpty() && w.txtRazemSplata.isEmpty() &&
                w.txtUwagi.isEmpty() && w.txtDataSplaty[8].isEmpty() && w.txtKwotaSplaty[8].isEmpty());
    EXPECT_EQ(w.txtDataZakupu, u"15-03-2024");
    EXPECT_EQ(w.txtTerminSplaty, u"01-12-2024");
    EXPECT_EQ(w.txtIloscRat, u"12");
}

TEST(UsunRate, DrugaZCzterechIPrzenumerowanie) {
    Raty s;
    s.raty({{.nazwisko = "A"}, {.nazwisko = "B"}, {.nazwisko = "C", .kwota = "300"}, {.nazwisko = "D", .splaty = {{"", "150,50"}, {"", "49,50"}}}});
    // The expected file is built from the records read back, less the second one and renumbered
    // from 1, so the whole register can be compared as bytes.
    std::vector<Dlug> oczekiwane = s.czytaj();
    oczekiwane.erase(oczekiwane.begin() + 1);
    Przenumeruj(oczekiwane);
    auto [wybrana, p] = s.wybierz(2);
    const WynikZmianyRat w = UsunRate(s.stan, s.dialogi, wybrana, p);
    ASSERT_TRUE(w.zapisano);
    EXPECT_EQ(s.folder.czytajBajty(kRaty), ZapiszDlugi(oczekiwane));
    // The returned grid still shows the old numbers 1, 3 and 4, although the entries in the file
    // are now 1, 2 and 3.
    EXPECT_EQ(Raty::kolumna(w.lista, 0), (V{"1", "3", "4"}));
    EXPECT_EQ(Raty::kolumna(w.lista, 7), (V{"1000", "300", "800"}));
    EXPECT_EQ(w.lista.tekstRazem(), u"2100");
    EXPECT_TRUE(w.panel.txtNazwisko.isEmpty());
    EXPECT_TRUE(s.dialogi.zapis().empty());

    // Removing the only entry leaves the register empty.
    s.raty({{.nazwisko = "A"}});
    // The selection alone decides what is removed; an empty panel does no harm.
    const WynikZmianyRat jedyna = UsunRate(s.stan, s.dialogi, {1, "A", "JAN"}, {});
    ASSERT_TRUE(jedyna.zapisano);
    EXPECT_TRUE(s.folder.czytajBajty(kRaty).isEmpty());
    EXPECT_EQ(jedyna.lista.tekstRazem(), u"0");
}

TEST(UsunRate, NieznalezionaNicNieZapisuje) {
    Raty s;
    s.raty({{.nazwisko = "A"}, {.nazwisko = "B"}});
    const QByteArray przed = s.folder.czytajBajty(kRaty);
    // Entry 2 exists but is B, so a different surname is enough to refuse. With no selection at
    // all, nothing is done either.
    EXPECT_FALSE(UsunRate(s.stan, s.dialogi, {2, "C", "JAN"}, {}).zapisano);
    EXPECT_TRUE(s.dialogi.pokazano("Nie znaleziono wybranej pozycji"));
    EXPECT_FALSE(UsunRate(s.stan, s.dialogi, {}, {}).zapisano);
    EXPECT_EQ(s.folder.czytajBajty(kRaty), przed);
}

TEST(UsunStanyZeroweRat, SaldaMiedzyMinusJedenAJeden) {
    Raty s;
    // Entries with a balance strictly between -1 and 1 go, and the limits themselves stay: 500 -
    // 499 = 1 is kept while 0,99 is removed, and -1 is kept while -0,5 is removed. An entry with
    // no amounts counts as 0.
    s.raty({{.nazwisko = "A", .kwota = "500,00", .splaty = {{"", "250,00"}, {"", "249,00"}}},    // 1: kept
            {.nazwisko = "B", .kwota = "500,00", .splaty = {{"", "250,00"}, {"", "249,01"}}},    // 0,99
            {.nazwisko = "C", .kwota = "100", .splaty = {{"", "101"}}},                          // -1: kept
            {.nazwisko = "D", .kwota = "100", .splaty = {{"", "100,50"}}},                       // -0,5
            {.nazwisko = "E", .kwota = "300.00", .splaty = {{"", "200"}}},                       // 100: kept
            {.nazwisko = "F", .kwota = "300.00", .splaty = {{"", "300,00"}}},                    // 0
            {.nazwisko = "G", .kwota = ""}});                                                    // nothing at all
    const WynikZmianyRat w = UsunStanyZeroweRat(s.stan, s.dialogi, {});
    ASSERT_TRUE(w.zapisano);
    const std::vector<Dlug> d = s.czytaj();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].Nazwisko.tekst() + d[1].Nazwisko.tekst() + d[2].Nazwisko.tekst(), u"ACE");
    // The three that stay are numbered anew from 1, without the gaps left by the removed ones.
    EXPECT_EQ(d[0].NrKolejny.surowe().toByteArray() + d[1].NrKolejny.surowe().toByteArray() + d[2].NrKolejny.surowe().toByteArray(), "123");
    EXPECT_EQ(d[2].Splaty[8].KwotaSplaty.surowe(), "\"\"");
    EXPECT_EQ(Raty::kolumna(w.lista, 0), (V{"1", "2", "3"}));
    // The kept balances are 1, -1 and 100, so the total is 100.
    EXPECT_EQ(w.lista.tekstRazem(), u"100");

    // No register: error 53 at step 2, nothing made.
    Raty bez;
    EXPECT_FALSE(UsunStanyZeroweRat(bez.stan, bez.dialogi, {}).zapisano);
    EXPECT_TRUE(bez.dialogi.pokazano("Błąd 53 w lini 2")) << bez.dialogi.komunikaty().join('|').toStdString();
    EXPECT_FALSE(bez.folder.plik(kRaty).istniejePlik());
}

// A register of some megabyte, which the removal reads a run of its bytes at a time: the entries that stay are
// written renumbered, each repayment amount a quoted text, as the records read give them, and the grid lists them as
// a fresh listing of the new register does, whatever form an entry stands in and wherever; a register cut short is
// named and left as it was.
TEST(UsunStanyZeroweRat, DuzyRejestrJakRekordPoRekordzie) {
    // Debts run from 20 to 719. Every third entry is repaid in full; of the others, those
    // divisible by 7 are overpaid by 0,99, for example 27,99 for a debt of 27, and go too. The
    // rest repay 5 and keep a balance of at least 15, so they stay.
    const auto rata = [](int i) {
        // every third settled, some a grosz past it
        const QString kwota = QStringLiteral("%1").arg(i % 700 + 20);
        return Rekord({.nazwisko = QStringLiteral("K%1").arg(i), .kwota = kwota,
                       .splaty = {{"01-03-2024", i % 3 == 0 ? kwota : i % 7 == 0 ? kwota + QStringLiteral(",99") : "5"}}},
                      i);
    };
    // Strips the quotes from the repayment of 5, which gives a record whose amount is not a text
    // and has to be quoted when it is rewritten.
    const auto gola = [](QByteArray& r) { r.replace(",\"5\",", ",5,"); };
    for (const ZbiorWBiegach& p : ZbioryWBiegach(4000, rata, "a bare repayment amount", gola)) {
        Raty s;
        s.folder.zapiszBajty(kRaty, p.bajty);
        const WynikZmianyRat w = UsunStanyZeroweRat(s.stan, s.dialogi, {});
        ASSERT_EQ(w.zapisano, p.caly) << p.opis;
        // A damaged register must be named and left byte for byte as it was, and there is no new
        // grid to compare, hence the continue.
        if (!p.caly) {
            EXPECT_EQ(s.folder.czytajBajty(kRaty), p.bajty) << p.opis;
            EXPECT_TRUE(s.dialogi.pokazano("uszkodzony")) << p.opis;
            continue;
        }
        std::vector<Dlug> zostaja;
        // Applies the rule to one record at a time, in whole grosze: a balance of 100 grosze or
        // more on either side of zero keeps the entry. The removal must reach the same result
        // however it reads the bytes.
        for (Dlug& d : CzytajDlugi(p.bajty).rekordy)
            if (const std::int64_t saldo = GroszeSaldaRaty(d); saldo <= -100 || saldo >= 100) zostaja.push_back(std::move(d));
        // Makes sure that something was removed; otherwise a removal that did nothing could pass.
        ASSERT_LT(zostaja.size(), 4000u) << p.opis;
        Przenumeruj(zostaja);
        for (Dlug& d : zostaja)
            for (SplataDlugu& sp : d.Splaty)
                if (!sp.KwotaSplaty.jestTekstem()) sp.KwotaSplaty = Item::Tekst(sp.KwotaSplaty.tekst());
        EXPECT_EQ(s.folder.czytajBajty(kRaty), ZapiszDlugi(zostaja)) << p.opis;
        // Compares the entry number, surname, repaid sum and balance columns with those of a new
        // listing; an empty answer means no difference.
        EXPECT_EQ(RoznicaOdSwiezejListy(s.stan, s.dialogi, w.lista, PlikDlugow::Raty, {0, 1, 6, 7}), "") << p.opis;
    }
}

TEST(WplacDoUtargu, SplataRatyZParyDniaListy) {
    // The day's file already holds a line, which must stay in front of the new one unchanged.
    const QByteArray dzien = "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"10\",\"0\",\"15-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n";
    const struct {
        const char* opis;
        std::vector<std::pair<std::size_t, QString>> pary;  // the pairs (from 0) dated with the working date
    } przypadki[] = {
        {"pair 3", {{2, "150.5"}}},
        {"pairs 2 and 7: the last", {{1, "20"}, {6, "150.5"}}},
    };
    // The first pair is dated the day before and must be passed over. Where several pairs carry
    // the working date, the last one counts: of 20 and 150.5 only 150.5 is paid in.
    for (const auto& c : przypadki) {
        Raty s;
        s.folder.zapiszBajty(kUtarg, dzien);
        PanelRat p;
        p.txtNazwisko = "NOWAK";
        p.txtImie = "JAN";
        p.txtUwagi = "Pralka";
        p.txtDataSplaty[0] = "14-03-2024";
        p.txtKwotaSplaty[0] = "99";
        for (const auto& [i, kwota] : c.pary) {
            p.txtDataSplaty[i] = "15-03-2024";
            p.txtKwotaSplaty[i] = kwota;
        }
        ASSERT_TRUE(WplacDoUtargu(s.stan, s.dialogi, p, kWplataZRatSklepowych)) << c.opis;
        // The amount typed with a dot is written with a comma. The twelfth item is empty and has
        // no quotes, unlike the empty texts around it, and the comparison of bytes holds it to
        // that.
        EXPECT_EQ(s.folder.czytajBajty(kUtarg),
                  dzien + QByteArray("\"d\",\"Z rat sklepowych NOWAK JAN Pralka\",\"\",\"0\",\"1\",\"150,5\",\"0\","
                                     "\"15-03-2024\",\"\",\"\",\"\",,\"\",\"\",\"0\"\r\n"))
            << c.opis;
        EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{"Czy wpisujesz kwotę 150,5zł do utargu? ", "Wpisane !"})) << c.opis;
    }
}

namespace {
// Three entries belong to NOWAK and one to Nowak, so the printout has to tell both first names and
// the case of letters apart. The first entry has an empty pair and a zero repayment between real
// ones, and the third a description too long for its column.
struct Zestawienie : Raty {
    Zestawienie() {
        raty({{.kwota = "1000", .splaty = {{"01-03-2024", "100"}, {"05-03-2024", "150,50"}, {"", ""}, {"", "0"},
                                            {"10-03-2024", "49,50"}}},
              {.kwota = "500", .splaty = {{"01-03-2024", "500"}}, .imie = "ANNA"},
              {.kwota = "250.5", .uwagi = QString(60, u'x'), .zakup = "02-02-2024"},
              {.nazwisko = "Nowak", .kwota = "999"}});
    }
};
}  // namespace

TEST(DrukujZestawienieRat, JedenKlientZWplatami) {
    Zestawienie s;
    ASSERT_TRUE(DrukujZestawienieRat(s.stan, s.uslugi, "NOWAK", "JAN", "15-03-2024"));
    EXPECT_EQ(s.stan.druk.MarginesWydruku, u"  ");
    EXPECT_EQ(s.wydruk.czcionki, QStringList{"Courier New 10"});
    // Rows are numbered by their order on the printout, so the client's second entry is 2 though
    // it is third in the register, and the repayment from the fifth pair is 1/ 3. The balance
    // falls with each repayment, from 1000 to 900, 749,50 and 700; the totals are 1250,50 less
    // 300, so 950,50.
    EXPECT_EQ(s.wydruk.linie.join(u'\n'), QStringLiteral(R"(

      Zadłużenie na dzień 15-03-2024 dla NOWAK JAN
  |=======|====================================================|==========|==========|
  |NR / Sp|Data      | Nazwa towaru lub nr faktury             | Wpłata   |KwotaDługu|
  |=======|====================================================|==========|==========|
  |  1    |01-02-2024|Pralka                                              |   1000,00|
  |  1/  1|01-03-2024|                                         |    100,00|    900,00|
  |  1/  2|05-03-2024|                                         |    150,50|    749,50|
  |  1/  3|10-03-2024|                                         |     49,50|    700,00|
  |-------|----------------------------------------------------|----------|----------|
  |  1    |Spłata Razem                                        |    300,00|    700,00|
  |=======|====================================================|==========|==========|
  |  2    |02-02-2024|xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx|    250,50|
  |=======|====================================================|==========|==========|
  |=======|====================================================|==========|==========|
  |  x    |Dług Ogołem                                                    |   1250,50|
  |  x    |Spłata Ogołem                                                  |    300,00|
  |  x    |Do spłaty Ogółem                                               |    950,50|
  |=======|====================================================|==========|==========|
  |Pozostaje do spłaty kwota  950,5  zł.




   .....................................
   Pieczatka sklepu i podpis sprzedawcy )"));
}

TEST(DrukujZestawienieRat, RozliczonyIDatySplatBezDatyZakupu) {
    Zestawienie s;
    ASSERT_TRUE(DrukujZestawienieRat(s.stan, s.uslugi, "NOWAK", "ANNA", ""));
    const QStringList l = s.wydruk.linie;
    // The purchase was on 01-02-2024, but the row carries 01-03-2024, the date of the repayment.
    // The line about the settled debt takes the working date, as no date was passed in.
    EXPECT_TRUE(l.contains(QStringLiteral("  |  1    |01-03-2024|Pralka                                              |    500,00|")))
        << l.join('\n').toStdString();
    EXPECT_EQ(l.filter(QStringLiteral("|  2    |")).size(), 0);
    EXPECT_TRUE(l.contains(QStringLiteral("  |Dług na dzień 15-03-2024 rozliczono !")));
    // Declining the question makes the function return false, just as a missing register does.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujZestawienieRat(s.stan, s.uslugi, "NOWAK", "ANNA", ""));

    // No register: said, and nothing printed.
    Raty bez;
    EXPECT_FALSE(DrukujZestawienieRat(bez.stan, bez.uslugi, "NOWAK", "ANNA", ""));
    EXPECT_TRUE(bez.dialogi.pokazano("Zbiór rat sklepowych nie istnieje"));
    EXPECT_EQ(bez.wydruk.zadania, 0);
}

TEST(KwotaRatyZobowiazania, DlugPrzezIloscRat) {
    // The debt is divided by the number at the start of the second text, so "4 raty" counts as 4,
    // and the result is given to the grosz: 100 / 3 is 33,33. An unreadable debt gives 0, but a
    // count that is zero, negative or unreadable gives no value at all, as there is nothing to
    // divide by.
    const struct {
        const char *dlug, *raty;
        std::optional<QString> kwota;
    } przypadki[] = {
        {"1200,00", "12", "100"}, {"100", "3", "33,33"},  {"1234,56", "12", "102,88"}, {"1234.56", "12", "102,88"},
        {"", "12", "0"},          {"abc", "2", "0"},      {"100", "0", std::nullopt},  {"100", "", std::nullopt},
        {"100", "-2", std::nullopt}, {"100", "abc", std::nullopt}, {"100", "4 raty", "25"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KwotaRatyZobowiazania(p.dlug, p.raty), p.kwota) << p.dlug << " / " << p.raty;
}

TEST(DrukujZobowiazanie, DwaOdcinki) {
    Raty s;
    s.stan.firma.SkrotFirmy = "SKLEP";
    PanelRat p;
    p.txtNazwisko = "NOWAK";
    p.txtImie = "JAN";
    p.txtKod = "30-001";
    p.txtMiejscowosc = "Kraków";
    p.txtUlica = "Długa";
    p.txtNrDomu = "5";
    p.txtLokal = "2";
    p.txtUwagi = "Pralka";
    p.txtKwotaDlugu = "1200";
    p.txtTerminSplaty = "01-03-2025";
    p.txtIloscRat = "12";
    p.txtDataZakupu = "01-03-2024";
    // Turns the panel into the texts of the form by position: item 2 joins the postcode and town
    // after a leading space, and item 12 is the single instalment, 1200 / 12 = 100.
    const DaneZobowiazania dane = WypelnijZobowiazanie(p);
    EXPECT_EQ(dane[2], u" 30-001 Kraków");
    EXPECT_EQ(dane[12], u"100");
    EXPECT_EQ(TytulZobowiazania(p), u"Pogdląd zobowiązania dla NOWAKJAN");
    // The purchase date printed is the one passed here, 02-03-2024, not the 01-03-2024 held in the
    // panel.
    ASSERT_TRUE(DrukujZobowiazanie(s.stan, s.uslugi, dane, "2024-03-15", "02-03-2024"));
    EXPECT_EQ(s.stan.druk.MarginesWydruku, u"   ");
    EXPECT_EQ(s.wydruk.zadania, 1);
    // Both halves of the page repeat this text. Some lines end in spaces that belong to the
    // expected output, so an editor that trims line ends would break the comparison.
    const QString kopia = QStringLiteral(R"(                                                           data 2024-03-15 r.

                 Zobowiązanie do zapłaty długu
              wynikajacego z uzgodnienia opóźnionej płatności za towar 
              zakupiony dnia 02-03-2024 w sklepie SKLEP


    Ja JAN NOWAK zamieszkały 30-001 Kraków ul.Długa 5 2
    zobowiązuję się do terminowej wpłaty ustalonej kwoty 1200 PLN 
    za Pralka, w terminie do  01-03-2025 rozłożonej na 12 rat, po 100 PLN.
    Przyjmuje do wiadomości, że do czasu całkowitego spłacenia długu z ew. odsetkami,
    zakupiony towar pozostaje własnością firmy SKLEP.
    W przypadku opóźnienia się ze spłatą kolejnych rat zobowiązuję się do spłaty 
    raty wraz ustawowymi odsetkami zgodnie z K.C art.454 wyliczonymi wg wzoru:

              odsetki = KwotaDoZaplaty x 0.13 x IloscDniZwłoki/ 365  

    Niniejsze zobowiązanie w świetle Kodeksu Cywilnego jest jednocześnie wezwaniem
    do zapłaty, a ew. roszczenia dostawcy będa dochodzone na drodze postępowania sądowego 
    właściwego dla miejsca działania dostawcy.



    .....................................           .............................. 
    Pieczatka sklepu i podpis sprzedawcy             czytelny podpis klienta       )");
    // The customer's copy, the dividing line and the shop's copy go out together as one print job.
    EXPECT_EQ(s.wydruk.linie.join(u'\n'), u'\n' + kopia + QStringLiteral(R"(


    odcinek dla klienta  


    ----------------------------------------------------------------------------------------


    odcinek dla sklepu dostawcy SKLEP
)") + kopia);
    const QStringList l = s.wydruk.linie;
    // Each length is the three characters of the margin plus the width of the text, with trailing
    // spaces counted.
    EXPECT_EQ(l.filter(QStringLiteral("-----")).at(0).size(), 3 + 89);
    EXPECT_EQ(l.filter(QStringLiteral("czytelny podpis")).at(0).size(), 3 + 80);
    EXPECT_EQ(l.filter(QStringLiteral("wynikajacego")).at(0).size(), 3 + 68);
    EXPECT_EQ(l.filter(QStringLiteral("odsetki =")).at(0).size(), 3 + 66);
    EXPECT_EQ(s.wydruk.czcionki.mid(0, 6), (QStringList{"Courier New 10", "Courier New 14 B", "<podkreślenie>",
                                                        "Courier New 10", "</podkreślenie>", "Courier New 10 B"}));
}

// Every rewrite keeps the records it does not change as the register held them, each repayment amount a quoted
// text and (after a removal) numbered from 1, whatever form a record was read in: on one line as written, with a
// bare repayment amount, an item a line, or under a number of its own.
TEST(ZmianyRejestruRat, RekordyWKazdejFormiePrzepisaneJakPoOdczycie) {
    // Writes a single record under a number chosen by the caller, so that numbers and places in
    // the file can differ.
    const auto linia = [](const R& r, int nr) { return ZapiszDlugi({Rekord(r, nr)}); };
    QByteArray bajty = linia({.nazwisko = "A", .splaty = {{"01-03-2024", "5"}}}, 1);
    bajty.replace(",\"5\",", ",5,");  // a bare repayment amount
    bajty += linia({.nazwisko = "B", .kwota = "400"}, 2);
    // It stands third but is numbered 7, which shows whether an operation keeps the stored number
    // or assigns a new one.
    bajty += linia({.nazwisko = "C", .kwota = "300", .splaty = {{"", "300"}}}, 7);  // settled, numbered 7
    QByteArray wierszami;
    ZapiszRekord(wierszami, Rekord({.nazwisko = "D", .kwota = "200", .splaty = {{"", "50"}}}, 4), Ksztalt::PozycjaNaWiersz);
    bajty += wierszami;
    bajty += linia({.nazwisko = "E", .kwota = "100", .splaty = {{"", "99,50"}}}, 5);  // settled

    // The rule the rewrite keeps: the records read, changed, every repayment amount quoted.
    const auto zapisane = [](std::vector<Dlug> r) {
        for (Dlug& d : r)
            for (SplataDlugu& s : d.Splaty)
                if (!s.KwotaSplaty.jestTekstem()) s.KwotaSplaty = Item::Tekst(s.KwotaSplaty.tekst());
        return ZapiszDlugi(r);
    };
    enum class Op { Zapis, Usuniecie, StanyZerowe };
    // Saving and removing one entry leave the old numbers in the grid, among them 7, while
    // clearing settled entries shows new ones from 1. The balances read are 995, 400, 0, 150 and
    // 0,5; saving a repayment of 20 lowers the second to 380.
    const struct {
        Op op;
        V numery, salda;  // the grid after it
        QString razem;
    } przypadki[] = {
        {Op::Zapis, {"1", "2", "7", "4", "5"}, {"995", "380", "0", "150", "0,5"}, "1525,5"},
        {Op::Usuniecie, {"1", "7", "4", "5"}, {"995", "0", "150", "0,5"}, "1145,5"},
        {Op::StanyZerowe, {"1", "2", "3"}, {"995", "400", "150"}, "1545"},
    };
    for (const auto& p : przypadki) {
        Raty s;
        s.folder.zapiszBajty(kRaty, bajty);
        std::vector<Dlug> oczekiwane = s.czytaj();
        ASSERT_EQ(oczekiwane.size(), 5u);
        auto [wybrana, panel] = s.wybierz(2);
        WynikZmianyRat w;
        switch (p.op) {
        case Op::Zapis:
            panel.txtKwotaSplaty[0] = "20";
            w = ZapiszZmianyRaty(s.stan, s.dialogi, wybrana, panel);
            break;
        case Op::Usuniecie:
            w = UsunRate(s.stan, s.dialogi, wybrana, panel);
            oczekiwane.erase(oczekiwane.begin() + 1);
            Przenumeruj(oczekiwane);
            break;
        case Op::StanyZerowe:
            w = UsunStanyZeroweRat(s.stan, s.dialogi, panel);
            // Drops C with a balance of 0 and E with 0,5. The braces copy the three records first,
            // so assigning to the vector they come from is safe.
            oczekiwane = {oczekiwane[0], oczekiwane[1], oczekiwane[3]};
            Przenumeruj(oczekiwane);
            break;
        }
        ASSERT_TRUE(w.zapisano) << s.dialogi.komunikaty().join('|').toStdString();
        const std::vector<Dlug> po = s.czytaj();
        if (p.op == Op::Zapis) {
            ASSERT_EQ(po.size(), 5u);
            EXPECT_EQ(po[1].Splaty[0].KwotaSplaty.surowe(), "\"20\"");
            // The saved record went through the panel, so it is taken as written and only its new
            // repayment is checked above; the comparison of bytes then covers the other four.
            oczekiwane[1] = po[1];
        }
        EXPECT_EQ(s.folder.czytajBajty(kRaty), zapisane(oczekiwane)) << static_cast<int>(p.op);
        EXPECT_EQ(Raty::kolumna(w.lista, 0), p.numery) << static_cast<int>(p.op);
        EXPECT_EQ(Raty::kolumna(w.lista, 7), p.salda) << static_cast<int>(p.op);
        EXPECT_EQ(Raty::kolumna(w.lista, 1).front(), u"A");
        EXPECT_EQ(w.lista.tekstRazem(), p.razem);
        EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\raty\\RatyT.dta")).istniejePlik());
    }
}
