/*
 * Runs the annual view, the payroll link, the bank transfers, the printout and the branch figures
 * of the wage sheet against real files in a test folder. A test writes its input files under the
 * environment's folder, fills an ArkuszWynagrodzen by hand, calls one function and then compares
 * three things: the sheet, the bytes on disk and the recorded dialogs. The helpers build each file
 * format line by line, so the expected figures can be worked out from their arguments. Steps
 * within a test build on one another: files, queued answers and messages left by one step are
 * still there for the next.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/records/baza_pracownika_plac.h"
#include "core/taxes/dane_oddzialu.h"
#include "core/wages/dane_plac_arkusza.h"
#include "core/wages/premie_do_plac.h"
#include "core/wages/przelewy_wynagrodzen.h"
#include "core/wages/wydruk_wynagrodzen.h"
#include "core/wages/wynagrodzenia_roczne.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/place_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace K = KolumnaWynagrodzen;

namespace {

// The date set here is what the tests meet again as 20240315 and 15,03,2024 in the transfers and
// as the day under the printout. The address parts and the 26-digit account come back joined in
// the transfer line, so changing one of them means changing that expected text too.
struct Srodowisko : SrodowiskoTestowe {
    Srodowisko() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) {
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        // The payroll path lies inside the test folder. ListaPlac, ZapiszBaze and PlikBazy spell
        // the same Lurvek folder relative to it, so the name has to stay equal in all of them.
        stan.parametry.SciezkaPlac = folder.sciezka() + QStringLiteral("/Lurvek");
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep");
        stan.wlasna.KodPocztowyFirmy = QStringLiteral("30-001");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Kraków");
        stan.wlasna.UlicaFirmy = QStringLiteral("Długa");
        stan.wlasna.NumerDomuFirmy = QStringLiteral("5");
        stan.wlasna.AktywneKonto = QStringLiteral("11112222333344445555666677");
    }
    void zapisz(const QString& sciezka, const QString& tresc) const { folder.zapisz(sciezka, tresc); }
};

// Cells not listed stay empty, which the tests rely on where an empty cell has a meaning of its
// own. The texts are taken as UTF-8, so Polish letters in the literals survive.
WierszWynagrodzen Wiersz(std::initializer_list<std::pair<int, const char*>> komorki, const char* konto = "") {
    WierszWynagrodzen w;
    for (const auto& [k, t] : komorki) w[k] = QString::fromUtf8(t);
    w.konto = QString::fromUtf8(konto);
    return w;
}

ArkuszWynagrodzen Arkusz() {
    ArkuszWynagrodzen a;
    a.txtRok = QStringLiteral("2024");
    a.cmbMiesiac = QStringLiteral("03");
    a.CmbMagazyny = QStringLiteral("01.A - Kraków");
    return a;
}

// A month file of the employees given: surname, first name, gross, net, commission I, index I, additions.
QString Miesiac(const std::vector<std::array<const char*, 7>>& wiersze, int podstawa = 1) {
    // The header is 18 lines: the number of employees stands eighth and the basis fifteenth. The
    // month text is 03 whatever file it goes into, so a test that expects 01 or 04 proves the
    // month was taken from elsewhere than this line.
    QString t = QStringLiteral("\"03\"\n100\n0\n0\n\"35\"\n\"\"\n\"\"\n%1\n0\n0\n0\n\"\"\n\"\"\n\"\"\n%2\n\"\"\n\"\"\n\"\"\n")
                    .arg(wiersze.size())
                    .arg(podstawa);
    int nr = 0;
    for (const auto& w : wiersze) {
        // A row is 15 lines, its number bare and then 14 quoted texts. The empty strings in the
        // list hold the places of items the tests leave blank; dropping one would shift all the
        // rows after it.
        t += QString::number(++nr) + u'\n';
        for (const char* p : {w[0], w[1], w[2], w[3], "", w[4], "", "", w[5], "", "", w[6], "", ""})
            t += u'"' + QString::fromUtf8(p) + QStringLiteral("\"\n");
    }
    return t;
}

// Picks cells in the order asked for, so one comparison covers a whole row and a failure prints
// all the differing figures together.
QStringList Komorki(const WierszWynagrodzen& w, std::initializer_list<int> kolumny) {
    QStringList l;
    for (int k : kolumny) l << w[k];
    return l;
}

}  // namespace

// ---- Annual view ----

TEST(WynagrodzeniaRoczne, MiesiacePracownika) {
    Srodowisko s;
    // Adam Kowalski is a decoy: the surname fits but the first name does not. His index of 90
    // would spoil the average and his 9 the commission if rows were matched by surname alone.
    s.zapisz(QStringLiteral("FIRMA\\Koszty\\ZyskiKoszty202401.dat"),
             Miesiac({{"Kowalski", "Jan", "3500", "2500", "420", "20", "-20"}, {"Kowalski", "Adam", "1", "1", "9", "90", ""}}));
    // KOWALSKI in capitals stands before the true row, so a match that ignored case would take the
    // wrong figures. February therefore counts 3000, 2151 and index 30.
    s.zapisz(QStringLiteral("FIRMA\\Koszty\\ZyskiKoszty202402.dat"),
             Miesiac({{"KOWALSKI", "Jan", "1", "1", "9", "90", ""}, {"Kowalski", "Jan", "3000", "2151", "0", "30", ""}}));
    // March has no file, which leaves a gap in the year. April is the one month with basis 3 and
    // has an index with a decimal comma.
    s.zapisz(QStringLiteral("FIRMA\\Koszty\\ZyskiKoszty202404.dat"),
             Miesiac({{"Kowalski", "Jan", "1000", "717", "0", "12,5", ""}}, 3));
    ArkuszWynagrodzen a = Arkusz();
    a.wiersze = {Wiersz({{K::Nazwisko, "Kowalski"}, {K::Imie, "Jan"}})};
    // The chosen row counts from 1, while the vector counts from 0: wiersz 1 is wiersze[0].
    a.wiersz = 1;
    ASSERT_TRUE(WynagrodzeniaRoczne(a, s.stan, s.dialogi));
    EXPECT_EQ(a.WidokRoczny, 1);
    EXPECT_EQ(a.Frame2, "Wynagrodzenia roczne pracownika Kowalski Jan");
    ASSERT_EQ(a.wiersze.size(), 3u);
    // January from its file: commission 420 with additions of -20 gives 400 gross, 400 at the
    // row's net rate of 0,717 gives 286,8, and 3500 + 400 gives the payout of 3900.
    EXPECT_EQ(Komorki(a.wiersze[0], {K::Lp, K::RazemProwizja, K::ProwizjaBrutto, K::ProwizjaNetto, K::WyplataBrutto}),
              (QStringList{"01", "420", "400", "286,8", "3900"}));
    EXPECT_EQ(a.wiersze[1][K::Lp], "02");
    EXPECT_EQ(a.wiersze[2][K::Lp], "04");
    // January and February have basis 1, so the sheet ends with the basis of the last month read.
    EXPECT_EQ(a.podstawa, 3);
    EXPECT_EQ(a.etykiety[2], "20,83");   // (20 + 30 + 12,5) / 3
    // Gross pay of the three months found: 3500 + 3000 + 1000.
    EXPECT_EQ(a.etykiety[0], "7500");
    EXPECT_EQ(a.etykiety[10], "400");    // LBOgolemBrutto: commissions and additions
    EXPECT_EQ(a.etykiety[11], "286,8");
    EXPECT_EQ(a.etykiety[13], "5654,8"); // 2786,8 + 2151 + 717
    // The months without a file are passed over in silence.
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());

    // Indexes 20 and 30 give 25.
    QFile::remove(s.folder.sciezka() + QStringLiteral("/FIRMA/Koszty/ZyskiKoszty202404.dat"));
    ArkuszWynagrodzen b = Arkusz();
    b.wiersze = {Wiersz({{K::Nazwisko, "Kowalski"}, {K::Imie, "Jan"}})};
    b.wiersz = 1;
    ASSERT_TRUE(WynagrodzeniaRoczne(b, s.stan, s.dialogi));
    // The average divides by the months found, now two and not three or twelve: (20 + 30) / 2.
    EXPECT_EQ(b.etykiety[2], "25");

    // In no month: every label emptied. No row chosen: nothing changes, saving still allowed.
    ArkuszWynagrodzen c = Arkusz();
    // The labels start as 1 so that emptied ones can be told from ones never touched.
    c.etykiety.fill(QStringLiteral("1"));
    c.wiersze = {Wiersz({{K::Nazwisko, "Nowak"}, {K::Imie, "Ewa"}})};
    c.wiersz = 1;
    // An employee found in no month is still a success: the view opens, only without figures.
    ASSERT_TRUE(WynagrodzeniaRoczne(c, s.stan, s.dialogi));
    for (const QString& e : c.etykiety) EXPECT_EQ(e, "");
    ArkuszWynagrodzen d = Arkusz();
    d.wiersze = {Wiersz({{K::Nazwisko, "Nowak"}})};
    // The row number was never set here, so there is no employee to look for. The call fails and
    // leaves both the view flag and the single row as they were.
    EXPECT_FALSE(WynagrodzeniaRoczne(d, s.stan, s.dialogi));
    EXPECT_EQ(d.WidokRoczny, 0);
    EXPECT_EQ(d.wiersze.size(), 1u);
}

// ---- Payroll link ----

namespace {
// instal.dat with (code, status) records, and the firm's karta and Bazy folders.
void ListaPlac(const Srodowisko& s, const std::vector<std::pair<const char*, const char*>>& pracownicy) {
    // The code goes in twice, once inside the name and once as the second item; the status is the
    // fourth. An empty vector gives an empty instal.dat, which PustaListaIKodSpozaFolderu uses.
    QString t;
    for (const auto& [kod, status] : pracownicy)
        t += QStringLiteral("\"Nazwa %1\",\"%1\",\"\",\"%2\",\"\",\"\",\"\",\"\",0\n").arg(QString::fromUtf8(kod), QString::fromUtf8(status));
    s.zapisz(QStringLiteral("Lurvek\\FIRMA\\instal.dat"), t);
    // Both folders are made even when no card or base file follows, so a test with an empty list
    // still has the firm's whole folder tree.
    QDir().mkpath(s.folder.sciezka() + QStringLiteral("/Lurvek/FIRMA/karta"));
    QDir().mkpath(s.folder.sciezka() + QStringLiteral("/Lurvek/FIRMA/Bazy"));
}
// The defaults describe a record that becomes a row of the sheet: code 0501 and 0 in item 150. The
// test of the fetch changes one of these at a time to get records that are left out.
WpisKartyTestowy Karta(const char* nazwisko, const char* imie, const char* brutto, const char* kod = "0501",
                       const char* p150 = "0", const char* konto = "") {
    WpisKartyTestowy w;
    w.teksty[2] = QString::fromUtf8(nazwisko);
    w.teksty[3] = QString::fromUtf8(imie);
    w.teksty[5] = QString::fromUtf8(kod);
    w.liczby[6] = QString::fromUtf8(brutto);
    w.teksty[36] = QString::fromUtf8(konto);
    w.liczby[150] = QString::fromUtf8(p150);
    return w;
}
// A base record of 155 items, one a line: 2 surname, 3 first name, the rest numbers or texts by their place.
QByteArray Baza(const char* nazwisko, const char* imie) {
    // Each filler value names its own place, for example item 9 is "t9" and item 4 is 4.5. An item
    // written one place off would show at once in a comparison.
    QByteArray b;
    for (int nr = 1; nr <= 155; ++nr) {
        if (nr == 2) b += QByteArray("\"") + nazwisko + "\"\r\n";
        else if (nr == 3) b += QByteArray("\"") + imie + "\"\r\n";
        else if (nr == 51) b += "7\r\n";  // a text item read bare is written back quoted
        else if (nr % 2) b += "\"t" + QByteArray::number(nr) + "\"\r\n";
        else b += QByteArray::number(nr) + ".5\r\n";
    }
    return b;
}
// Raw bytes, not parsed records, so that a file meant to stay untouched can be compared down to
// its line ends and quotes.
QByteArray PlikBazy(const Srodowisko& s, const char* kod) {
    return s.folder.czytajBajty(QStringLiteral("Lurvek\\FIRMA\\Bazy\\") + QString::fromLatin1(kod) + QStringLiteral(".dta"));
}
void ZapiszBaze(const Srodowisko& s, const char* kod, const QByteArray& b) {
    s.folder.zapiszBajty(QStringLiteral("Lurvek\\FIRMA\\Bazy\\") + QString::fromLatin1(kod) + QStringLiteral(".dta"), b);
}
}  // namespace

// Covers which card records become rows. Employee B2 has status w and gets a row here all the
// same, while the test of WstawPremieDoPlac expects that status to be left out.
TEST(PobierzDanePlacDoArkusza, WierszeZKart) {
    Srodowisko s;
    ListaPlac(s, {{"A1", "P"}, {"B2", "w"}, {"C3", "P"}});
    // The card's name is the year in two digits and the month, 2403 for March 2024. Of A1's four
    // records only the first is expected as a row; the others differ from it in code or in item
    // 150.
    ZapiszKartePlac(s.folder, QStringLiteral("Lurvek"), QStringLiteral("FIRMA"), QStringLiteral("A1"), QStringLiteral("2403"),
                    {Karta("Kowalski", "Jan", "3000", "0501", "0", "11 1111"), Karta("Kowalski", "Jan", "500", "0510"),
                     Karta("Kowalski", "Jan", "700", "0511"), Karta("Kowalski", "Jan", "900", "0501", "2")});
    ZapiszKartePlac(s.folder, QStringLiteral("Lurvek"), QStringLiteral("FIRMA"), QStringLiteral("B2"), QStringLiteral("2403"),
                    {Karta("Nowak", "Ewa", "1000,5")});
    // The year box names the cards: 2023's card is not read.
    ZapiszKartePlac(s.folder, QStringLiteral("Lurvek"), QStringLiteral("FIRMA"), QStringLiteral("C3"), QStringLiteral("2303"),
                    {Karta("Zeta", "Ola", "1")});
    ArkuszWynagrodzen a = Arkusz();
    // An annual view with an old row is the starting point, to show that the fetch replaces the
    // rows and does not append to them, and that it returns the sheet to the month view.
    a.WidokRoczny = 1;
    a.wiersze = {Wiersz({{K::Nazwisko, "stary"}})};
    ASSERT_TRUE(PobierzDanePlacDoArkusza(a, s.stan, s.dialogi));
    EXPECT_EQ(a.WidokRoczny, 0);
    ASSERT_EQ(a.wiersze.size(), 2u);
    // The net pay is worked out from the gross, 3000 x 0,717 = 2151. Commission and payout are
    // filled as if the commission were 0, but the index stays empty and not 0.
    EXPECT_EQ(Komorki(a.wiersze[0], {K::Lp, K::Nazwisko, K::PlacaBrutto, K::PlacaNetto, K::ProwizjaBrutto,
                                     K::ProwizjaNetto, K::WyplataBrutto, K::WyplataNetto, K::Wskaznik1}),
              (QStringList{"1", "Kowalski", "3000", "2151", "0", "0", "3000", "2151", ""}));
    // The account keeps the space it has on the card; the fetch does not tidy it.
    EXPECT_EQ(a.wiersze[0].konto, "11 1111");
    EXPECT_EQ(Komorki(a.wiersze[1], {K::Lp, K::Nazwisko}), (QStringList{"2", "Nowak"}));
    EXPECT_TRUE(a.wiersze[1].konto.isEmpty());

    // The year box 2023 names C3's card; an empty payroll setting reads nothing.
    a.txtRok = QStringLiteral("2023");
    // With 2023 in the box neither A1 nor B2 has a card. They are skipped without failing the
    // fetch, and the former two rows give way to one.
    ASSERT_TRUE(PobierzDanePlacDoArkusza(a, s.stan, s.dialogi));
    ASSERT_EQ(a.wiersze.size(), 1u);
    EXPECT_EQ(a.wiersze[0][K::Nazwisko], "Zeta");
    s.stan.parametry.SciezkaPlac.clear();
    s.dialogi.wyczysc();
    // A refusal happens before the sheet is touched, so the row of Zeta is still there.
    EXPECT_FALSE(PobierzDanePlacDoArkusza(a, s.stan, s.dialogi));
    EXPECT_EQ(a.wiersze.size(), 1u);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].startsWith(u"Źle wybrana sciezka do płac"));
}

// An empty employee list is a success with an empty sheet. A code that would lead out of the
// folder, here two dots and a backslash, fails the call, and the message quotes the code.
TEST(PobierzDanePlacDoArkusza, PustaListaIKodSpozaFolderu) {
    Srodowisko s;
    ListaPlac(s, {});
    ArkuszWynagrodzen a = Arkusz();
    ASSERT_TRUE(PobierzDanePlacDoArkusza(a, s.stan, s.dialogi));
    EXPECT_TRUE(a.wiersze.empty());
    ListaPlac(s, {{"..\\x", "P"}});
    EXPECT_FALSE(PobierzDanePlacDoArkusza(a, s.stan, s.dialogi));
    EXPECT_TRUE(s.dialogi.komunikaty().last().contains(u"..\\x"));
}

// The run changes several base files and must change them all or none. The steps after the first
// success each break one condition and compare A1, whose own data is in order, with its bytes from
// before.
TEST(WstawPremieDoPlac, WszystkoAlboNic) {
    Srodowisko s;
    ListaPlac(s, {{"A1", "P"}, {"B2", "w"}, {"C3", "P"}});
    // A1 holds two records in one file. Jan has rows in the sheet and Adam has none, so the test
    // sees a changed and an unchanged record side by side.
    ZapiszBaze(s, "A1", Baza("Kowalski", "Jan") + Baza("Kowalski", "Adam"));
    ZapiszBaze(s, "B2", Baza("Nowak", "Ewa"));
    ZapiszBaze(s, "C3", Baza("Zeta", "Ola"));
    const QByteArray b2 = PlikBazy(s, "B2"), c3 = PlikBazy(s, "C3");
    ArkuszWynagrodzen a = Arkusz();
    // Kowalski Jan appears twice with different figures to show which row wins. Nowak Ewa has
    // figures too, but her file B2 belongs to an employee of status w.
    a.wiersze = {Wiersz({{K::Nazwisko, "Kowalski"}, {K::Imie, "Jan"}, {K::RazemProwizja, "1"}, {K::Dodatki, "1"}}),
                 Wiersz({{K::Nazwisko, "Kowalski"}, {K::Imie, "Jan"}, {K::RazemProwizja, "420"}, {K::Dodatki, "-20,5"}}),
                 Wiersz({{K::Nazwisko, "Nowak"}, {K::Imie, "Ewa"}, {K::RazemProwizja, "5"}, {K::Dodatki, "0"}})};
    ASSERT_TRUE(WstawPremieDoPlac(a, s.stan, s.dialogi)) << s.dialogi.komunikaty().join(u'|').toStdString();
    // The result is read back through the program's own reader. Its records are indexed by item
    // number from 1, as in Baza, so [9] is the item that was filled with t9.
    const OdczytBazyPlac odczyt = CzytajBazePracownika(PlikBazy(s, "A1"));
    ASSERT_TRUE(odczyt.caly);
    ASSERT_EQ(odczyt.rekordy.size(), 2u);
    EXPECT_EQ(odczyt.rekordy[0][9].surowe(), "420");  // the last matching row
    // The sheet writes amounts with a comma and the base file with a point: -20,5 becomes -20.5.
    EXPECT_EQ(odczyt.rekordy[0][15].surowe(), "-20.5");
    // Item 154 numbers the records through all the files written: 1 and 2 in A1, then 3 in C3. The
    // skipped B2 uses up no number.
    EXPECT_EQ(odczyt.rekordy[0][154].surowe(), "1");
    EXPECT_EQ(odczyt.rekordy[1][154].surowe(), "2");
    EXPECT_EQ(odczyt.rekordy[1][9].surowe(), "\"t9\"");  // no row: kept as read
    EXPECT_EQ(odczyt.rekordy[0][51].surowe(), "\"7\"");
    EXPECT_EQ(odczyt.rekordy[0][11].surowe(), "\"t11\"");
    EXPECT_EQ(PlikBazy(s, "B2"), b2);  // status w: left out
    const OdczytBazyPlac zeta = CzytajBazePracownika(PlikBazy(s, "C3"));
    EXPECT_EQ(zeta.rekordy[0][154].surowe(), "3");  // no match: only the sequence number
    EXPECT_EQ(zeta.rekordy[0][9].surowe(), "\"t9\"");
    EXPECT_EQ(s.dialogi.komunikaty().last(), " Prowizje i dodatki zostały zmienione w Bazie Pracowników !");
    // A temporary file is used next to the base file during the run and must be gone once it has
    // succeeded.
    EXPECT_FALSE(QFile::exists(s.folder.sciezka() + QStringLiteral("/Lurvek/FIRMA/Bazy/A1.Tym")));

    // Right after a fetch the commission is empty: refused before any write.
    const QByteArray a1 = PlikBazy(s, "A1"), c3b = PlikBazy(s, "C3");
    // Row 1 is the later of the two Kowalski rows, the one whose figures count. The earlier row
    // still has a commission, and that does not help.
    a.wiersze[1][K::RazemProwizja].clear();
    s.dialogi.wyczysc();
    EXPECT_FALSE(WstawPremieDoPlac(a, s.stan, s.dialogi));
    EXPECT_EQ(PlikBazy(s, "A1"), a1);
    EXPECT_EQ(PlikBazy(s, "C3"), c3b);
    EXPECT_TRUE(s.dialogi.komunikaty().last().contains(u"Kowalski Jan"));

    // A failure at the last file's step leaves every base file as it was.
    a.wiersze[1][K::RazemProwizja] = QStringLiteral("7");
    // The hook gets the temporary file's path. A1 stands before C3 in the list, so its unchanged
    // bytes show that a failure as late as C3 still holds back the files already prepared.
    EXPECT_FALSE(WstawPremieDoPlac(a, s.stan, s.dialogi, [](const Sciezka& tymczasowy) {
        if (tymczasowy.nazwa() == u"C3.Tym") throw Blad(NumerBledu::BrakPliku, QStringLiteral("przerwane"));
    }));
    EXPECT_EQ(PlikBazy(s, "A1"), a1);
    EXPECT_EQ(PlikBazy(s, "C3"), c3b);

    // A base file the payroll program holds refuses the run.
    {
        // Both objects live to the end of the block, so C3 is released before the next step
        // overwrites it. The lock is declared second and therefore goes first.
        KrotkieOczekiwanie krotko;
        BlokadaZapisu trzymana(s.folder.plik(QStringLiteral("Lurvek\\FIRMA\\Bazy\\C3.dta")));
        s.dialogi.wyczysc();
        EXPECT_FALSE(WstawPremieDoPlac(a, s.stan, s.dialogi));
        // Only C3 is held, yet A1 may not change either.
        EXPECT_EQ(PlikBazy(s, "A1"), a1);
        EXPECT_TRUE(s.dialogi.komunikaty().last().contains(u"C3.dta"));
    }

    // A cut base file is named and nothing is written.
    ZapiszBaze(s, "C3", c3b.left(c3b.size() - 10));
    // The last ten bytes take away at least the record's last item, so the record cannot be read
    // whole.
    EXPECT_FALSE(WstawPremieDoPlac(a, s.stan, s.dialogi));
    EXPECT_EQ(PlikBazy(s, "A1"), a1);
    EXPECT_TRUE(s.dialogi.komunikaty().last().contains(u"C3.dta"));
}

// ---- Transfers ----

TEST(PrzelewyWynagrodzen, PaczkaIHistoria) {
    Srodowisko s;
    const QString folder = s.folder.sciezka() + QStringLiteral("/Przelewy");
    // A history of 12 records.
    QString h;
    // A history record is five lines, so twelve of them make 60 lines and the next record gets
    // number 13.
    for (int i = 0; i < 12; ++i) h += QStringLiteral("\"a\"\n\"b\"\n\"c\"\n\"d\"\n\"e\"\n");
    s.zapisz(QStringLiteral("Przelewy\\FIRMA\\FIRMA.dat"), h);
    ArkuszWynagrodzen a = Arkusz();
    // Four rows for four outcomes: a plain account, an account too short, an amount of 0 and an
    // account written with spaces. Only the first and the last are sent.
    a.wiersze = {Wiersz({{K::Nazwisko, "Kowalski"}, {K::Imie, "Jan"}, {K::ProwizjaNetto, "1234,56"}},
                        "12345678901234567890123456"),
                 Wiersz({{K::Nazwisko, "Nowak"}, {K::Imie, "Ewa"}, {K::ProwizjaNetto, "5"}}, "1234"),
                 Wiersz({{K::Nazwisko, "Zeta"}, {K::Imie, "Ola"}, {K::ProwizjaNetto, "0"}}, "12345678901234567890123456"),
                 Wiersz({{K::Nazwisko, "Abacka"}, {K::Imie, "Aleksandra"}, {K::ProwizjaNetto, "10"}},
                        "12 3456 7890 1234 5678 9012 3456")};
    const WynikPrzelewow w = PrzelewyWynagrodzen(a, s.stan, folder, s.zegar, s.dialogi);
    ASSERT_TRUE(w.zapisano) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(w.wyslanych, 2);
    const QString paczka = s.folder.czytaj(QStringLiteral("Przelewy\\FIRMA\\DoECorponet\\FIRMAWynagrodzeniaZa202403.TXT"));
    // The title is padded to 105 characters because the package line splits it into three parts of
    // 35.
    const QString tytul = QStringLiteral("Wynagrodzenie za miesiac 03-2024 dla Kowalski Jan").leftJustified(105);
    // The whole first line is compared: the amount is in grosze without a separator, 1234,56 as
    // 123456, and the date has the form year, month, day. The name's third part is filled with
    // three blanks, and the two last texts are 30 blanks each.
    EXPECT_EQ(paczka.split(QStringLiteral("\r\n"))[0],
              QStringLiteral("111,20240315,123456,0,,11112222333344445555666677,12345678901234567890123456,"
                             "Sklep||30-001 Kraków Długa 5,Kowalski|Jan|   ,0,0,") +
                  tytul.mid(0, 35) + u'|' + tytul.mid(35, 35) + u'|' + tytul.mid(70, 35) + u',' + QString(30, u' ') +
                  u',' + QString(30, u' '));
    EXPECT_EQ(paczka.count(QStringLiteral("\r\n")), 2);
    const QStringList historia = s.folder.czytaj(QStringLiteral("Przelewy\\FIRMA\\FIRMA.dat")).split(QStringLiteral("\r\n"));
    // 60 lines of the old history, two new records of five and one empty piece after the last line
    // end: 71.
    ASSERT_EQ(historia.size(), 12 * 5 + 10 + 1);
    EXPECT_EQ(historia.mid(60, 5), (QStringList{"\"15,03,2024\"", "\"JAN     \"", "\"12345678901234567890123456\"",
                                                 "\"1234,56\"",
                                                 u'"' + tytul.left(70) + QStringLiteral("|Ec15,03,2024  13\"")}));
    EXPECT_EQ(historia[66], "\"ALEKSAND\"");
    // Abacka is the fourth row but the second one sent, and so gets 14 and not 16.
    EXPECT_TRUE(historia[69].endsWith(u"  14\""));
    const QStringList k = s.dialogi.komunikaty();
    // The rows left out are listed in the message before the last, with their numbers in the
    // sheet.
    EXPECT_TRUE(k[k.size() - 2].contains(u"2.Nowak Ewa") && k[k.size() - 2].contains(u"3.Zeta Ola"));
    EXPECT_EQ(k.last(), "Paczka została uzupełniona");
    EXPECT_TRUE(w.folderPaczki.endsWith(u"/FIRMA/DoECorponet"));

    // A second run replaces the month's package; the history grows.
    ASSERT_TRUE(PrzelewyWynagrodzen(a, s.stan, folder, s.zegar, s.dialogi).zapisano);
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("Przelewy\\FIRMA\\DoECorponet\\FIRMAWynagrodzeniaZa202403.TXT")), paczka);
    // Ten more lines for the same two transfers, although the package was replaced and not
    // extended.
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("Przelewy\\FIRMA\\FIRMA.dat")).count(u'\n'), 12 * 5 + 20);

    // No at the question, a failure injected and no row to send write nothing.
    const QByteArray hPrzed = s.folder.czytajBajty(QStringLiteral("Przelewy\\FIRMA\\FIRMA.dat"));
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(PrzelewyWynagrodzen(a, s.stan, folder, s.zegar, s.dialogi).zapisano);
    // The amount is changed so that a package written in spite of the failure would differ from
    // the saved text. With the old amount the comparison at the end could not notice it.
    a.wiersze[0][K::ProwizjaNetto] = QStringLiteral("1");
    EXPECT_FALSE(PrzelewyWynagrodzen(a, s.stan, folder, s.zegar, s.dialogi, [](const Sciezka&) {
                     throw Blad(NumerBledu::BrakPliku, QStringLiteral("przerwane"));
                 }).zapisano);
    // Rows loaded from a month file have no accounts, so nothing is left to send.
    for (auto& r : a.wiersze) r.konto.clear();  // rows of a loaded month
    EXPECT_FALSE(PrzelewyWynagrodzen(a, s.stan, folder, s.zegar, s.dialogi).zapisano);
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("Przelewy\\FIRMA\\FIRMA.dat")), hPrzed);
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("Przelewy\\FIRMA\\DoECorponet\\FIRMAWynagrodzeniaZa202403.TXT")), paczka);
}

TEST(PrzelewyWynagrodzen, WieleWierszyWKolejnosciINumeracji) {
    // Rows enough for several runs of the package's lines, every seventh without an account: the lines and the
    // history's records go in the rows' order, numbered on from the history's records over the sent rows only.
    Srodowisko s;
    const QString folder = s.folder.sciezka() + QStringLiteral("/Przelewy");
    // One record is there already, so the first row sent gets number 2.
    s.zapisz(QStringLiteral("Przelewy\\FIRMA\\FIRMA.dat"), QStringLiteral("\"a\"\n\"b\"\n\"c\"\n\"d\"\n\"e\"\n"));
    ArkuszWynagrodzen a = Arkusz();
    QStringList kwoty, konta;
    for (int n = 0; n < 300; ++n) {
        // The amount differs for every n: 7 gives 107,07 and 299 gives 399,99. Rows put in the
        // wrong order cannot go unnoticed.
        const QString kwota = QStringLiteral("%1,%2").arg(100 + n).arg(n % 100, 2, 10, QLatin1Char('0'));
        // Rows 3, 10, 17 and so on get no account, 43 of the 300. The others are n padded with
        // ones to 26 digits. That makes n = 1, 11 and 111 share one account, and the amounts tell
        // these rows apart.
        const QString konto = n % 7 == 3 ? QString() : QStringLiteral("%1").arg(n, 26, 10, QLatin1Char('1'));
        WierszWynagrodzen w = Wiersz({{K::Imie, "Jan"}});
        w[K::Nazwisko] = QStringLiteral("Nowak%1").arg(n);
        w[K::ProwizjaNetto] = kwota;
        w.konto = konto;
        a.wiersze.push_back(w);
        // The two lists hold the rows expected to be sent, 257 of them, and serve below as the
        // measure for both files.
        if (konto.isEmpty()) continue;
        kwoty << kwota;
        konta << konto;
    }
    const WynikPrzelewow w = PrzelewyWynagrodzen(a, s.stan, folder, s.zegar, s.dialogi);
    ASSERT_TRUE(w.zapisano) << s.dialogi.komunikaty().join(u'|').toStdString();
    ASSERT_EQ(w.wyslanych, kwoty.size());
    QStringList linie = s.folder.czytaj(QStringLiteral("Przelewy\\FIRMA\\DoECorponet\\FIRMAWynagrodzeniaZa202403.TXT"))
                            .split(QStringLiteral("\r\n"));
    // The package ends with a line end, so the split leaves one empty piece, taken off before the
    // lines are counted.
    ASSERT_EQ(linie.takeLast(), QString());
    const QStringList historia = s.folder.czytaj(QStringLiteral("Przelewy\\FIRMA\\FIRMA.dat")).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linie.size(), kwoty.size());
    ASSERT_EQ(historia.size(), 5 + 5 * kwoty.size() + 1);
    for (qsizetype i = 0; i < kwoty.size(); ++i) {
        // The package has no decimal comma: 107,07 is looked for as 10707.
        const QString grosze = QString(kwoty[i]).remove(u',');
        EXPECT_TRUE(linie[i].startsWith(QStringLiteral("111,20240315,") + grosze + u',')) << i;
        EXPECT_TRUE(linie[i].contains(u',' + konta[i] + u',')) << i;
        EXPECT_EQ(historia[5 + 5 * i + 2], u'"' + konta[i] + u'"') << i;
        EXPECT_EQ(historia[5 + 5 * i + 3], u'"' + kwoty[i] + u'"') << i;
        // The number is the place among the sent rows plus the one old record, set right in four
        // characters. Row 4 of the sheet is the fourth sent, because row 3 was skipped, and gets
        // 5.
        EXPECT_TRUE(historia[5 + 5 * i + 4].endsWith(QStringLiteral("|Ec15,03,2024%1\"").arg(i + 2, 4))) << i;
    }
}

// ---- Printout ----

TEST(DrukujWynagrodzenia, MiesiacIRok) {
    Srodowisko s;
    s.stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
    ArkuszWynagrodzen a = Arkusz();
    a.cmbMiesiac = QStringLiteral("02");
    a.txtRok = QStringLiteral("2023");
    // A short, a long and an empty branch name for a column nine characters wide: the first is
    // padded, the second cut to ODDZIAŁ_D and the third printed as blanks.
    a.NazwaOddzialu = {QStringLiteral("FIRMA"), QStringLiteral("ODDZIAŁ_DRUGI_X"), QString()};
    a.wiersze = {Wiersz({{K::Lp, "01"}, {K::Nazwisko, "Konstantynopolitań"}, {K::Imie, "Jan"},
                         {K::PlacaBrutto, "1234567,89"}, {K::ProwizjaNetto, "301,14"}})};
    a.etykiety[0] = QStringLiteral("1234567,89");
    ASSERT_TRUE(DrukujWynagrodzenia(a, s.stan, s.uslugi));
    // A reference to the environment's list, not a copy: a later printout changes what it shows,
    // so it is read only before the second call.
    const QStringList& l = s.wydruk.linie;
    EXPECT_TRUE(s.wydruk.czcionki.contains(u"<poziomo>"));
    ASSERT_GE(l.size(), 12);
    EXPECT_EQ(l[1], "     Zestawienie wynagrodzeń i prowizji za  miesiąc 02 2023 r.");
    const QStringList tabela = LinieWydrukuWynagrodzen(a, QStringLiteral("    "));
    // Every line, rules and totals included, must have the margin of 4 and a table width of 167. A
    // cell that pushed its column wider would break this.
    for (const QString& t : tabela) EXPECT_EQ(t.size(), 4 + 167) << t.toStdString();
    EXPECT_EQ(tabela[1].mid(4, 100),
              QStringLiteral("|L.P |Nazwisko pracowni| Imie pracownika|PłacaBru|PlacaNet|WsPr1|FIRMA    |WsPr2|ODDZIAŁ_D|WsPr3|         |")
                  .left(100));
    // The number 01 prints as 1 set right in four places. The surname has 18 letters for 17 places
    // and loses its last.
    EXPECT_EQ(tabela[3].left(4 + 6 + 18), QStringLiteral("    |   1|Konstantynopolita|"));
    // Amounts are cut at the other end than names: of 1234567,89 the last eight characters remain.
    EXPECT_EQ(tabela[3].mid(4 + 40, 9), QStringLiteral("|34567,89"));
    EXPECT_EQ(tabela[3].right(11), QStringLiteral("|         |"));  // an empty cell: nine blanks
    EXPECT_TRUE(tabela[tabela.size() - 2].startsWith(u"    |    |Razem wynagrodzen|         X      |34567,89|"));
    EXPECT_EQ(l.last(), "     sporzadził w dniu 15-03-2024");

    // Annual view: titled with its employee; an empty grid prints heading and totals.
    a.WidokRoczny = 1;
    ASSERT_TRUE(DrukujWynagrodzenia(a, s.stan, s.uslugi));
    EXPECT_TRUE(s.wydruk.linie.contains(u"     Dla Pracownika Konstantynopolitań Jan"));
    a.wiersze.clear();
    // With no rows left the first three lines are still the heading, and the totals follow at
    // once.
    EXPECT_EQ(LinieWydrukuWynagrodzen(a, QString()).size(), 6);
    // No at the printer question prints nothing.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    // The count is taken before the call, because the lines of the earlier printout are still in
    // the list.
    const qsizetype przed = s.wydruk.linie.size();
    EXPECT_FALSE(DrukujWynagrodzenia(a, s.stan, s.uslugi));
    EXPECT_EQ(s.wydruk.linie.size(), przed);
}

// ---- Branch figures ----

namespace {
// A takings line of 15 items.
QString Utarg(const char* nazwa, const char* netto, const char* ilosc, const char* zakup) {
    // The net amount is the third item, the quantity the fifth and the purchase price the seventh.
    // The rest pads the line to 15 items, the number a whole line must have.
    return QStringLiteral("\"1\",\"%1\",\"%2\",\"23\",\"%3\",\"0\",\"%4\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n")
        .arg(QString::fromUtf8(nazwa), QString::fromUtf8(netto), QString::fromUtf8(ilosc), QString::fromUtf8(zakup));
}
// A book year file whose months carry (purchases, costs, revenue).
QString Ksiega(const std::map<int, std::array<const char*, 3>>& miesiace) {
    // One heading line of 11 items comes first, and the months start on the second line.
    QString t = QStringLiteral("\"Firma\",\"Nowak\",\"Jan\",\"US\",\"123\",\"\",0,\"01-01-2024\",0,0,0\n");
    for (int m = 1; m <= 12; ++m) {
        const auto it = miesiace.find(m);
        // A month not given is written with zeros, so the file has twelve months whatever the map
        // holds. The test of basis 3 uses such a month as one not yet closed.
        const auto v = it == miesiace.end() ? std::array<const char*, 3>{"0", "0", "0"} : it->second;
        t += QStringLiteral("%1,0,%2,%3,0,%4,0,0,0,\"\",0\n").arg(m).arg(QString::fromUtf8(v[0]), QString::fromUtf8(v[1]),
                                                                        QString::fromUtf8(v[2]));
    }
    return t;
}
}  // namespace

// The same files are read on the three bases, which take sales and costs from different places.
// One set of data thus shows that each basis uses its own source and leaves the others out.
TEST(PobierzDaneOddzialu, PodstawyWyliczenia) {
    Srodowisko s;
    const QString oddzial = s.folder.sciezka() + QStringLiteral("/ODDZ2");
    // The fourteenth item, 250, is the cost figure that basis 1 must return.
    s.zapisz(QStringLiteral("ODDZ2\\Magazyny\\Magazyny.dat"),
             QStringLiteral("\"01\",\"B\",\"Tarnów\",\"\",\"x\",,,,,,,,\"ODDZ2\",250\n"));
    // Two lines here must not count: the cash of the day before, whose 100 would raise the sales,
    // and the salt at net 0, whose purchase price of 5 would lower the margin.
    s.zapisz(QStringLiteral("ODDZ2\\utarg\\UD01-03-2024.dta"),
             Utarg("Kasa dnia poprzedniego", "100", "1", "0") + Utarg("Cukier", "10,00", "2", "6.50") +
                 Utarg("Sól", "0", "1", "5"));
    s.zapisz(QStringLiteral("ODDZ2\\utarg\\UD02-03-2024.dta"), Utarg("Mąka", "1", "1", "4"));
    // The costs of 900, 1100 and 700 average 900, a different figure from March's own 700, so
    // bases 2 and 3 cannot be mistaken for each other.
    s.zapisz(QStringLiteral("ODDZ2\\ksiega\\ksia2024.dta"),
             Ksiega({{1, {"0", "900", "0"}}, {2, {"0", "1100", "0"}}, {3, {"5", "700", "150000.00"}}}));
    s.zapisz(QStringLiteral("ODDZ2\\ksiega\\ksia2023.dta"), Ksiega({{3, {"1", "2", "3"}}}));
    // Each call starts from a fresh sheet and cleared messages, so the results do not lean on one
    // another. The chosen branch counts from 0: 1 is the second path, and the figures go to the
    // boxes with index 1.
    const auto pobierz = [&](int podstawa, const char* rok = "2024", const char* mm = "03") {
        ArkuszWynagrodzen a = Arkusz();
        a.txtRok = QString::fromLatin1(rok);
        a.cmbMiesiac = QString::fromLatin1(mm);
        a.cmbSciezkaDoOdzialow = {s.folder.sciezka() + QStringLiteral("/FIRMA"), oddzial, QString()};
        a.cmbSciezkaDoOdzialowTekst = oddzial;
        a.wybranyOddzial = 1;
        a.podstawa = podstawa;
        s.dialogi.wyczysc();
        const bool ok = PobierzDaneOddzialu(a, s.stan, s.dialogi);
        return std::pair{ok, a};
    };
    // Basis 2: sales 20 + 1; costs the book's average of 900, 1100 and 700.
    auto [ok2, a2] = pobierz(2);
    ASSERT_TRUE(ok2) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(a2.txtZysk[1], "21");
    EXPECT_EQ(a2.txtKoszty[1], "900");
    // The box of the branch not chosen is left empty.
    EXPECT_EQ(a2.txtZysk[0], "");
    // Basis 1: margins 7 and -3.
    auto [ok1, a1] = pobierz(1);
    ASSERT_TRUE(ok1);
    // Cukier gives 2 x 10,00 less 2 x 6.50 = 7 and Mąka gives 1 less 4 = -3, together 4.
    EXPECT_EQ(a1.txtZysk[1], "4");
    EXPECT_EQ(a1.txtKoszty[1], "250");
    // Basis 3: the book's month, exact; 2023's book for the year box 2023; an unclosed month.
    auto [ok3, a3] = pobierz(3);
    ASSERT_TRUE(ok3);
    EXPECT_EQ(a3.txtZysk[1], "150000");
    EXPECT_EQ(a3.txtKoszty[1], "700");
    auto [ok23, a23] = pobierz(3, "2023");
    ASSERT_TRUE(ok23);
    // Revenue 3 stands only in the 2023 book, so the year came from the box and not from the
    // environment's date.
    EXPECT_EQ(a23.txtZysk[1], "3");
    auto [ok4, a4] = pobierz(3, "2024", "04");
    EXPECT_FALSE(ok4);
    // April is all zeros in the book and counts as not closed. This is the single message.
    EXPECT_EQ(s.dialogi.komunikaty(),
              QStringList{"Ksiega za miesiąc 04 Nie zostala zamknieta - pobierz koszty z poprzedniego miesiaca !"});
    EXPECT_EQ(a4.txtZysk[1], "");
    // A cut takings file and a missing book are named and fill nothing.
    s.folder.zapiszBajty(QStringLiteral("ODDZ2\\utarg\\UD03-03-2024.dta"), "\"1\",\"Cukier\",\"10\"");
    auto [okc, ac] = pobierz(1);
    EXPECT_FALSE(okc);
    // The first two days can still be read, but a partial sum is not shown.
    EXPECT_EQ(ac.txtZysk[1], "");
    EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(u"UD03-03-2024.dta"));
    // Refused as cut also when a line before the cut holds no number.
    s.folder.zapiszBajty(QStringLiteral("ODDZ2\\utarg\\UD03-03-2024.dta"),
                         Utarg("Cukier", "x", "1", "1").toLatin1() + "\"1\",\"Cukier\",\"10\"");
    auto [okb, ab] = pobierz(1);
    EXPECT_FALSE(okb);
    // The line with x alone would be error 13, as the last test of the file shows. Error 62 for
    // the cut has to win wherever the cut stands in the file.
    EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(u"błąd nr 62 ")) << s.dialogi.komunikaty()[0].toStdString();
    auto [okk, ak] = pobierz(2, "2022");
    EXPECT_FALSE(okk);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(u"ksia2022.dta"));
}

// No branch is chosen in this sheet. The call returns false without a message and fills no box,
// even though the firm's own warehouse file is there.
TEST(PobierzDaneOddzialu, OddzialyNieWypelniajaKolumny) {
    Srodowisko s;
    s.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"), QStringLiteral("\"01\",\"A\",\"K\",\"\",\"x\",,,,,,,,\"F\",0\n"));
    ArkuszWynagrodzen a = Arkusz();
    EXPECT_FALSE(PobierzDaneOddzialu(a, s.stan, s.dialogi));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    for (const QString& t : a.txtZysk) EXPECT_EQ(t, "");
}

// Every day of the month counts, read on several threads, and the message names the first day whose file fails,
// whatever the days after it hold.
TEST(PobierzDaneOddzialu, WszystkieDniIBladPierwszegoZNich) {
    Srodowisko s;
    const QString oddzial = s.folder.sciezka() + QStringLiteral("/ODDZ2");
    s.zapisz(QStringLiteral("ODDZ2\\Magazyny\\Magazyny.dat"), QStringLiteral("\"01\",\"B\",\"T\",\"\",\"x\",,,,,,,,\"ODDZ2\",250\n"));
    const auto dzien = [](int d) { return QStringLiteral("ODDZ2\\utarg\\UD%1-03-2024.dta").arg(d, 2, 10, QChar(u'0')); };
    // Each day has the same sales: 1 x 10,00 + 2 x 1.50 = 13, against a purchase of 4. A day
    // missed or read twice would change the sum by 9.
    for (int d = 1; d <= 31; ++d) s.zapisz(dzien(d), Utarg("Cukier", "10,00", "1", "4") + Utarg("Sól", "1.50", "2", "0"));
    const auto pobierz = [&] {
        ArkuszWynagrodzen a = Arkusz();
        a.txtRok = QStringLiteral("2024");
        a.cmbMiesiac = QStringLiteral("03");
        a.cmbSciezkaDoOdzialow = {s.folder.sciezka() + QStringLiteral("/FIRMA"), oddzial, QString()};
        a.cmbSciezkaDoOdzialowTekst = oddzial;
        a.wybranyOddzial = 1;
        a.podstawa = 1;
        s.dialogi.wyczysc();
        const bool ok = PobierzDaneOddzialu(a, s.stan, s.dialogi);
        return std::pair{ok, a.txtZysk[1]};
    };
    EXPECT_EQ(pobierz(), std::pair(true, QStringLiteral("279")));  // 31 days of 13 sold less 4 bought
    // The order matters, as a broken file stays in place for the next pass. First only day 25 is
    // broken; then day 7 is too, and it must be the one reported although day 25 still fails.
    const struct {
        int dzien;
        QByteArray bajty;
    } zepsute[] = {{25, "\"1\",\"Cukier\",\"10\""}, {7, Utarg("Cukier", "x", "1", "1").toLatin1()}};
    const char* oczekiwane[] = {"błąd nr 62 ", "błąd nr 13 "};
    for (std::size_t i = 0; i < std::size(zepsute); ++i) {
        s.folder.zapiszBajty(dzien(zepsute[i].dzien), zepsute[i].bajty);
        const auto [ok, zysk] = pobierz();
        EXPECT_FALSE(ok);
        EXPECT_EQ(zysk, "");
        // Two broken days still give one message.
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
        const QString k = s.dialogi.komunikaty()[0];
        // The first 12 characters are the folder part, so mid(12) leaves the bare name, for
        // example UD07-03-2024.dta.
        EXPECT_TRUE(k.contains(QString::fromUtf8(oczekiwane[i])) && k.contains(dzien(zepsute[i].dzien).mid(12))) << k.toStdString();
    }
}
