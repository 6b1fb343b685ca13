/*
 * Tests the commands behind the entry frame of a monthly journal: adding, sorting, loading for
 * edit, saving a change, deleting and checking the tax sums. A fixture holds the frame, the grid
 * model and the month, and the commands work on these three together with a temporary folder and
 * scripted dialogs. Most checks compare three places after a command, the file on disk, the rows
 * of the grid and the texts of the frame, because a refusal or an error has to leave them as they
 * were. A row can stand for a record of the file or exist in the grid alone, and the sort turns
 * the second kind into the first. Editing goes in two steps: the load hands back an optional, and
 * the save uses it up.
 */
#include "core/ledger/wpisy_fk.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/dziennik_fk.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

namespace {
// Fits only the default date of the fixture. Tests of other months build their own name, such as
// Fk1303.dta for March 2013.
const QString kDziennik = QStringLiteral("FIRMA\\Fk\\Fk2103.dta");

// A firm whose window shows March 2021 (44 items an entry), with its Fk folder.
struct MiesiacTestowy : SrodowiskoTestowe {
    // The frame, the rows and the month are shared by the calls of one test, so what one command
    // leaves in them is the input of the next.
    RamkaWpisuFK f;
    ModelDziennikaFK model;
    MiesiacFK m;
    // The date is cut by position, so it must be dd-mm-yyyy: "05-03-2021" gives month "03" from
    // mid(3, 2) and year "2021" from right(4).
    explicit MiesiacTestowy(const char* data = "05-03-2021") : SrodowiskoTestowe({.dataListy = data}) {
        // Decides between the two record layouts. With 202002 here a file of February 2020 has 36
        // items and one of March 2021 has 44, so the tests reach both by the date alone.
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        // Makes the folder but no month file, so a test that does not call zapisz starts with a
        // month never written.
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Fk"));
        const QString d = QString::fromLatin1(data);
        // The optional is dereferenced unchecked, so the date given must hold a valid month and
        // year.
        m.okres = *OkresMiesiacaZPol(d.mid(3, 2), d.right(4));
        // Needs the period and the layout parameter set above. It yields the path and the number
        // of items, which the helpers below take from m.dziennik.
        m.dziennik = DziennikFKOkresu(folder.sciezka() + QStringLiteral("/FIRMA"), m.okres, stan.parametry.OkresZmianyUkladu);
        m.kontekst.rok = d.right(4);
        m.txtMM = d.mid(3, 2);
        m.txtRRRR = d.right(4);
    }
    // Replaces the whole month file and reads it back at once, so the rows agree with the disk.
    // Tests that want them to disagree write through the folder instead.
    void zapisz(const std::vector<WpisKsiegi>& wpisy) {
        folder.zapiszBajty(kDziennik, BajtyKsiegi(wpisy, m.dziennik.liczbaPol));
        wczytaj();
    }
    void wczytaj() { WczytajDziennikFK(model, m.dziennik, m.kontekst); }
    QByteArray bajty() const { return folder.czytajBajty(kDziennik); }
    // Parses the file afresh rather than asking the model, so an assertion on it proves what was
    // written and not what the grid shows.
    std::vector<WpisKsiegi> wpisy() const {
        return CzytajKsiegeMiesiecznaCala(bajty(), m.dziennik.liczbaPol).rekordy;
    }
    // A typed entry: day 05, document A12, a kind, account 201-1.
    void wpisz(const char* rodzaj = "Przychody") {
        f.txtKontoF = QStringLiteral("201-1");
        f.cmbDzien = QStringLiteral("05");
        f.txtNrFaktury = QStringLiteral("A12");
        f.cmbRodzajTR = QString::fromUtf8(rodzaj);
        // The quotes are deliberate: the add test expects them in the record as pairs of
        // apostrophes.
        f.cmbFirma = QStringLiteral("Hurt \"Lux\"");
    }
    bool dodaj() { return CmdDodajPozycje_Click(f, stan, m, model, dialogi); }
};

// Five entries numbered 1 to 5, one a day, each with its own remark.
std::vector<WpisKsiegi> PiecWpisow() {
    // For i = 3 the entry has number 3, day "03" and remark "u3". Items 7 and 22 are both 100,00,
    // and the document is "D" throughout, so entries are told apart by number, day and remark.
    std::vector<WpisKsiegi> w;
    for (int i = 1; i <= 5; ++i) {
        static const char* const dni[] = {"01", "02", "03", "04", "05"};
        static const char* const uwagi[] = {"u1", "u2", "u3", "u4", "u5"};
        w.push_back(WpisTestowy(i, {{2, dni[i - 1]}, {3, "D"}, {7, "100,00"}, {15, uwagi[i - 1]}, {22, "100,00"}}));
    }
    return w;
}
// The last record also ends in CRLF, and skipping empty parts drops the blank after it, so the
// size of the list is the number of records. A text holding a line break would upset that count.
QStringList Linie(const QByteArray& b) { return QString::fromLatin1(b).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
}  // namespace

// Starts each case from a form that could be added and spoils it in one respect, so the message
// names that fault. A refusal must come before either file is touched.
TEST(DodajPozycjeFK, Odmowy) {
    const struct {
        const char* opis;
        std::function<void(RamkaWpisuFK&)> zmien;
        const char* tekst;
    } przypadki[] = {
        {"no account", [](RamkaWpisuFK& f) { f.txtKontoF.clear(); }, " Brak dekretacji konta głownego "},
        {"no kind", [](RamkaWpisuFK& f) { f.cmbRodzajTR = "Rodzaj transakcji"; }, " Brak zasadniczych danych "},
        {"no kind after an add", [](RamkaWpisuFK& f) { f.cmbRodzajTR = "Rodzaj Transakcji"; }, " Brak zasadniczych danych "},
        {"no day", [](RamkaWpisuFK& f) { f.cmbDzien.clear(); }, " Brak zasadniczych danych "},
        {"no number", [](RamkaWpisuFK& f) { f.txtNrFaktury.clear(); }, " Brak zasadniczych danych "},
        {"sales with purchases below one", [](RamkaWpisuFK& f) {
             // An amount below one still counts as a purchase. A check that rounded 0,30 or cut it
             // to whole units would let this mix of sale and purchase through.
             f.txtPrzychody.tekst = "100";
             f.txtZakupy.tekst = "0,30";
         }, " Błąd wpisu - nie może być w jednej pozycji sprzedaz i zakup "},
        {"an account leaving the folder", [](RamkaWpisuFK& f) { f.txtKontoF = "..\\x"; },
         " Numer konta w polu \"Dekretacja\" nie może stać w nazwie pliku: ..\\x "},
        {"an account with a separator", [](RamkaWpisuFK& f) { f.txtKontoF = "a/b"; },
         " Numer konta w polu \"Dekretacja\" nie może stać w nazwie pliku: a/b "},
        {"a grouped amount", [](RamkaWpisuFK& f) { f.txtPrzychody.tekst = "1 234,50"; },
         " Kwota w polu \"Przychody\" nie jest liczbą: 1 234,50 "},
        {"a rate box that is no number", [](RamkaWpisuFK& f) { f.txtK7.tekst = "x"; },
         " Kwota w polu \"Pozostałe 8%\" nie jest liczbą: x "},
    };
    for (const auto& p : przypadki) {
        // A new fixture for each case keeps the dialogs, files and rows of one refusal out of the
        // next.
        MiesiacTestowy t;
        t.wpisz();
        p.zmien(t.f);
        // Taken after the case has changed the form, since the frame must keep the faulty text for
        // the user to correct.
        const RamkaWpisuFK przed = t.f;
        const auto pliki = t.folder.pliki();
        EXPECT_FALSE(t.dodaj()) << p.opis;
        // Exactly one message, and an ASSERT because the next line reads element 0.
        ASSERT_EQ(t.dialogi.zapis().size(), 1u) << p.opis;
        EXPECT_EQ(t.dialogi.zapis()[0].tekst, QString::fromUtf8(p.tekst)) << p.opis;
        EXPECT_EQ(t.folder.pliki(), pliki) << p.opis;
        EXPECT_EQ(t.f.txtNrFaktury, przed.txtNrFaktury) << p.opis;
        EXPECT_EQ(t.f.txtPrzychody.tekst, przed.txtPrzychody.tekst) << p.opis;
        EXPECT_TRUE(t.model.wiersze.empty()) << p.opis;
    }
}

TEST(DodajPozycjeFK, NumerZPlikuIObaPliki) {
    MiesiacTestowy t;
    t.wpisz();
    // Typed with a point on purpose: the journal keeps 100.5, while the account file gets 100,5.
    t.f.txtPrzychody.tekst = "100.5";
    t.f.txt22.tekst = "100.5";
    t.f.txt0.tekst = "0.5";
    t.f.txtKod = " 00-950 ";
    t.f.txtMiejscowosc = "Konstancin-Jeziorna";
    t.f.txtNrDomu = "1234";
    t.f.txtDataOtrzymania = "06-03-2021";
    t.f.txt50 = "50";
    ASSERT_TRUE(t.dodaj());
    // The first entry of a month without a file is 1; the journal keeps the texts as typed, the account file
    // their display form, both in the 44-item layout.
    const QString firma = QStringLiteral("\"Hurt \\\"Lux\\\"\"");
    const QByteArray dziennik = t.bajty();
    const QByteArray konto = t.folder.czytajBajty("FIRMA\\Fk\\FKS2021201-1.dta");
    const auto wpis = CzytajKsiegeMiesiecznaCala(dziennik, 44).rekordy;
    const auto kopia = CzytajKsiegeMiesiecznaCala(konto, 44).rekordy;
    ASSERT_EQ(wpis.size(), 1u);
    ASSERT_EQ(kopia.size(), 1u);
    // The number stands without quotes and the texts with them, which is why the start of the raw
    // bytes is checked and not only the parsed items.
    EXPECT_TRUE(dziennik.startsWith("1,\"05\",\"A12\","));
    // The account is item 35, and the nine commas after it open the empty items 36 to 44.
    EXPECT_TRUE(dziennik.trimmed().endsWith("\"201-1\",,,,,,,,,"));
    EXPECT_EQ(wpis[0].pole(4).tekst(), "Hurt ''Lux''");
    // The town is cut to 11 characters, "Konstancin-", and the house number 1234 to its last three
    // digits. The blanks are part of the expected text, those typed around the postcode included.
    EXPECT_EQ(wpis[0].pole(5).tekst(), " 00-950 Konstancin- " + QString(11, u' ') + " 234/  ");
    EXPECT_EQ(wpis[0].pole(7).tekst(), "100.5");
    EXPECT_EQ(kopia[0].pole(7).tekst(), "100,5");
    // A purchase box left empty is stored as "0", not as an empty item, and its display form has
    // two decimals.
    EXPECT_EQ(wpis[0].pole(9).tekst(), "0");
    EXPECT_EQ(kopia[0].pole(9).tekst(), "0,00");
    EXPECT_EQ(wpis[0].pole(22).tekst(), "100.5");
    EXPECT_EQ(kopia[0].pole(22).tekst(), "100,5");
    EXPECT_EQ(kopia[0].pole(18).tekst(), "0.5");  // the rate D box as typed
    EXPECT_TRUE(wpis[0].pole(33).jestPusty());    // no other-side amount
    EXPECT_EQ(wpis[0].pole(30).tekst(), "V");
    // The same number in both files is what ties the account copy to its journal entry.
    EXPECT_EQ(wpis[0].pole(1).tekst(), kopia[0].pole(1).tekst());
    ASSERT_EQ(t.model.wiersze.size(), 1u);
    // A reference into the rows of the model, good only until they change. It is not used after
    // the zapisz below, which reads the file again.
    const WierszDziennikaFK& r = t.model.wiersze[0];
    EXPECT_EQ(r.komorka(0), "1");
    EXPECT_EQ(r.komorka(3), "Pr");
    EXPECT_EQ(r.komorka(7), "100.5");
    EXPECT_EQ(r.komorka(10), "100,5");
    // The sort key: day 05, mark Pr and document A12, filled up with zeros on the right.
    EXPECT_EQ(r.komorka(39), "05PrA120000000000000");
    // The position counts from 0 while the entry number counts from 1, so the first record is
    // number 1 at position 0.
    EXPECT_EQ(r.pozycjaWPliku, 0);
    // The frame is ready for the next entry of the account.
    EXPECT_TRUE(t.f.txtNrFaktury.isEmpty());
    // The adding clears what belongs to one document and keeps what is likely to recur: the
    // account, the date of receipt and the 50 stay as typed.
    EXPECT_TRUE(t.f.txtPrzychody.tekst.isEmpty());
    EXPECT_EQ(t.f.cmbRodzajTR, "Rodzaj Transakcji");
    EXPECT_EQ(t.f.cmbFirma, "Wybierz firme, wpisz lub wpisz skrót i Enter");
    EXPECT_EQ(t.f.lb22, "0");
    EXPECT_EQ(t.f.txtKontoF, "201-1");
    EXPECT_EQ(t.f.txtDataOtrzymania, "06-03-2021");
    EXPECT_EQ(t.f.txt50, "50");

    // After the second entry of 1 to 5 was deleted the new one is 6; one account and year, one file.
    auto piec = PiecWpisow();
    // Leaves the numbers 1, 3, 4 and 5. Numbering by the count of records would give 5 again, so
    // the expected 6 has to come from the numbers in the file.
    piec.erase(piec.begin() + 1);
    t.zapisz(piec);
    t.wpisz("Zakupy");
    t.f.txtZakupy.tekst = "10";
    ASSERT_TRUE(t.dodaj());
    EXPECT_EQ(t.wpisy().back().pole(1).tekst(), "6");
    EXPECT_EQ(t.model.wiersze.back().komorka(0), "6");
    // zapisz replaced the journal only, so the account file still holds the entry of the first
    // add, and the new one makes two.
    EXPECT_EQ(CzytajKsiegeMiesiecznaCala(t.folder.czytajBajty("FIRMA\\Fk\\FKS2021201-1.dta"), 44).rekordy.size(), 2u);
    // A trailing blank names another account file.
    t.wpisz("Zakupy");
    // The blank is kept in the file name, so "201-1" and "201-1 " are two accounts with a file
    // each.
    t.f.txtKontoF = "201-1 ";
    t.f.txtZakupy.tekst = "10";
    ASSERT_TRUE(t.dodaj());
    EXPECT_FALSE(t.folder.czytajBajty("FIRMA\\Fk\\FKS2021201-1 .dta").isEmpty());
}

TEST(DodajPozycjeFK, ZnacznikiIStawki) {
    // Each case gives the typed boxes and the results: the mark, revenue and cost are cells 3, 7
    // and 9 of the row, the rest items of the record. "-" stands for an item with nothing in it
    // and "" for an empty text, which the file tells apart.
    const struct {
        const char* opis;
        const char* rodzaj;
        std::function<void(RamkaWpisuFK&)> wpisz;
        const char *znacznik, *przychod, *koszt;
        const char *pole22, *pole28, *pole33, *pole36;
    } przypadki[] = {
        {"only wages", "Wynagrodzenia", [](RamkaWpisuFK& f) { f.txtWynagrodzenia.tekst = "300"; f.txt22.tekst = f.txtK22.tekst = "9"; },
         "Wy", "0", "300", "", "", "-", "-"},
        {"only representation", "Pozostałe wydatki", [](RamkaWpisuFK& f) { f.txtKosztyReklamy.tekst = "40"; f.txtK22.tekst = "40"; },
         "Kt", "0", "40", "", "40", "100", "-"},
        {"representation with 50", "Koszty repr. i reklamy", [](RamkaWpisuFK& f) {
             // Differs from the case before by the 50, among others: item 33 then holds 50 and not
             // 100, and the row has no mark.
             f.txtKosztyReklamy.tekst = "40";
             f.txtK22.tekst = "40";
             f.txt50 = "50";
         }, "", "0", "40", "", "40", "50", "-"},
        {"both revenues", "Przychody", [](RamkaWpisuFK& f) {
             // Each revenue has its own group of bases: 100 goes to item 22 and 20 to item 28.
             // Cell 7 shows the other revenue, 20, under the mark Pp.
             f.txtPrzychody.tekst = "100";
             f.txtPozostalePrzychody.tekst = "20";
             f.txt22.tekst = "100";
             f.txtK22.tekst = "20";
         }, "Pp", "20", "0", "100", "20", "100", "-"},
        {"other expenses shared", "Pozostałe wydatki", [](RamkaWpisuFK& f) {
             f.txtPozostaleKoszty.tekst = "30";
             // The chosen option reaches item 36 because the entry has other expenses; the next
             // case sets the same option without them.
             f.kwalifikacja = 1;
         }, "Pw", "0", "30", "", "", "100", "1"},
        {"the option without other expenses", "Zakupy", [](RamkaWpisuFK& f) {
             f.txtZakupy.tekst = "30";
             // Without other expenses the option is not saved: items 33 and 36 stay empty although
             // the frame has a choice.
             f.kwalifikacja = 1;
         }, "Zk", "0", "0", "", "", "-", "-"},
    };
    for (const auto& p : przypadki) {
        MiesiacTestowy t;
        t.wpisz(p.rodzaj);
        p.wpisz(t.f);
        ASSERT_TRUE(t.dodaj()) << p.opis;
        // Copied by value because wpisy() returns a temporary, and a reference into it would
        // dangle. at() throws if nothing was written, so a missing entry cannot pass unseen.
        const WpisKsiegi w = t.wpisy().at(0);
        const WierszDziennikaFK& r = t.model.wiersze.at(0);
        EXPECT_EQ(r.komorka(3), QString::fromUtf8(p.znacznik)) << p.opis;
        EXPECT_EQ(r.komorka(7), QString::fromUtf8(p.przychod)) << p.opis;
        EXPECT_EQ(r.komorka(9), QString::fromUtf8(p.koszt)) << p.opis;
        EXPECT_EQ(w.pole(22).tekst(), QString::fromUtf8(p.pole22)) << p.opis;
        EXPECT_EQ(w.pole(28).tekst(), QString::fromUtf8(p.pole28)) << p.opis;
        // "-" asks for an item that is empty as such. Any other expectation compares the text, so
        // "" is met by an item whose text is empty.
        const auto pusty = [](const Item& i, const char* s) { return QByteArrayView(s) == "-" ? i.jestPusty() : i.tekst() == QString::fromUtf8(s); };
        EXPECT_TRUE(pusty(w.pole(33), p.pole33)) << p.opis;
        EXPECT_TRUE(pusty(w.pole(36), p.pole36)) << p.opis;
        EXPECT_EQ(w.pole(6).tekst(), QString::fromUtf8(p.rodzaj)) << p.opis;
    }
}

TEST(DodajPozycjeFK, WczesneOkresyIKrotkiUklad) {
    // March 2013 lies before the change of layout, so the file is Fk1303.dta with 36 items, and
    // the helpers bound to kDziennik do not apply.
    MiesiacTestowy t("05-03-2013");
    t.wpisz("Koszty uboczne Zak.");
    t.f.txtKosztyUboczneZakupu.tekst = "10";
    // Typed in the first column of bases, yet in this month expected in item 28, with item 22 left
    // empty. Compare the March 2021 cases, where the same box fills item 22.
    t.f.txt22.tekst = "10";
    t.f.txtZw.tekst = "1";
    ASSERT_TRUE(t.dodaj());
    const QByteArray b = t.folder.czytajBajty("FIRMA\\Fk\\Fk1303.dta");
    const auto w = CzytajKsiegeMiesiecznaCala(b, 36).rekordy;
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(b.trimmed().endsWith("\"201-1\","));  // 36 items, the last one empty
    EXPECT_EQ(w[0].pole(28).tekst(), "10");             // from the first column
    EXPECT_EQ(w[0].pole(29).tekst(), "1");
    EXPECT_TRUE(w[0].pole(22).tekst().isEmpty());
    // The account file carries the year in four digits, 2013, and the journal in two, 13.
    EXPECT_FALSE(t.folder.czytajBajty("FIRMA\\Fk\\FKS2013201-1.dta").isEmpty());
}

// An add writes two files, and a failure on the account file must not leave the entry in the
// journal alone.
TEST(DodajPozycjeFK, BladPlikuKontaNicNieZmienia) {
    MiesiacTestowy t;
    t.zapisz(PiecWpisow());
    t.folder.zapiszBajty("FIRMA\\Fk\\FKS2021201-1.dta", "1,\"x\"\r\n");
    const auto pliki = t.folder.pliki();
    t.wpisz();
    t.f.txtPrzychody.tekst = "5";
    {
        // The lock lives only inside this block, so the files can be compared freely after it.
        // Both guards must stand before the call to dodaj().
        KrotkieOczekiwanie krotko;
        BlokadaZapisu inna(t.folder.plik("FIRMA\\Fk\\FKS2021201-1.dta"));
        EXPECT_FALSE(t.dodaj());
    }
    EXPECT_EQ(t.folder.pliki(), pliki);
    EXPECT_EQ(t.model.wiersze.size(), 5u);
    // The typed form survives the error, so the user can try again without entering it anew.
    EXPECT_EQ(t.f.txtPrzychody.tekst, "5");
    EXPECT_EQ(t.f.txtNrFaktury, "A12");
    ASSERT_EQ(t.dialogi.zapis().size(), 1u);
    // Only the start is compared: the error number matters here, not the description that follows
    // it.
    EXPECT_TRUE(t.dialogi.zapis()[0].tekst.startsWith(" Wpisu nie dopisano - błąd 55"));
}

TEST(SortujFK, KolejnoscNumeryIKwoty) {
    MiesiacTestowy t;
    // Number 3 is missing and the days are out of order, so both the sorting and the renumbering
    // show. Documents "9" and "10" share day 05 to show that they are compared as texts.
    t.zapisz({WpisTestowy(1, {{2, "05"}, {3, "9"}, {9, "12.5"}}), WpisTestowy(2, {{2, "05"}, {3, "10"}, {9, "3"}, {22, "12.5"}}),
              WpisTestowy(4, {{2, "01"}, {3, "X"}, {10, "50,00"}, {13, "50,00"}, {28, "100,00"}, {33, "50"}})});
    // No: nothing at all.
    const QByteArray przed = t.bajty();
    t.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(CmdSortuj_Click(t.stan, t.m, t.model, t.dialogi));
    EXPECT_EQ(t.bajty(), przed);
    // One dialog means the question alone was shown; a refusal brings no further message.
    EXPECT_EQ(t.dialogi.zapis().size(), 1u);
    // A pulled row, and an entry another workstation appended since the grid read the file.
    QStringList komorki(kKolumnyDziennikaFK, QString());
    // Cells of the grid are not numbered like items of a record. Here cell 1 is the document (item
    // 3), cell 2 the day (item 2), cell 10 the revenue (item 7), cell 36 the account (item 35),
    // cell 38 the kind (item 6) and cell 39 the sort key.
    komorki[1] = "P7";
    komorki[2] = "02";
    komorki[10] = "70.1";
    komorki[36] = "201-9";
    komorki[38] = "SprzedFakt";
    komorki[39] = "02PrP700000000000000";
    t.model.dopiszKomorki(komorki);
    // Goes to the file past the model, which does not know the entry. The sort must take it from
    // the disk, or writing the month from the grid would lose it.
    DopiszWpisKsiegi(t.m.dziennik, WpisTestowy(5, {{2, "03"}, {3, "Obcy"}, {7, "1"}}));
    t.dialogi.wyczysc();
    ASSERT_TRUE(CmdSortuj_Click(t.stan, t.m, t.model, t.dialogi));
    const auto w = t.wpisy();
    // Three entries saved, one row pulled and one entry appended from outside.
    ASSERT_EQ(w.size(), 5u);
    QStringList kolejnosc, numery;
    for (const WpisKsiegi& x : w) kolejnosc << x.pole(3).tekst(), numery << x.pole(1).tekst();
    // By day first: 01, 02, 03, then twice 05, where "10" comes before "9" because "1" sorts
    // before "9".
    EXPECT_EQ(kolejnosc, (QStringList{"X", "P7", "Obcy", "10", "9"}));
    EXPECT_EQ(numery, (QStringList{"1", "2", "3", "4", "5"}));
    // Two display forms: the base only changes its point to a comma, 12,5, while the purchase is
    // written with two decimals, 12,50.
    EXPECT_EQ(w[3].pole(22).tekst(), "12,5");
    EXPECT_EQ(w[4].pole(9).tekst(), "12,50");
    EXPECT_EQ(w[0].pole(13).tekst(), "50,00");  // the car entry keeps its typed other expenses
    EXPECT_EQ(w[1].pole(7).tekst(), "70,1");
    EXPECT_EQ(w[1].pole(35).tekst(), "201-9");
    EXPECT_EQ(w[1].pole(6).tekst(), "SprzedFakt");
    // A row built from cells has nothing for the last items, and they must be empty, not empty
    // texts, to keep the layout of 44.
    for (int n = 37; n <= 44; ++n) EXPECT_TRUE(w[1].pole(n).jestPusty());
    EXPECT_EQ(t.dialogi.zapis().back().tekst, " Księga uzupełniona wpisami sprzedazy i zakupów i posortowana ");
    EXPECT_EQ(t.model.wiersze.size(), 5u);
    EXPECT_EQ(t.stan.siatka.SciezkaPliku, t.m.dziennik.plik.pelna());
    EXPECT_FALSE(t.m.dziennik.kopiaSortowania.istniejePlik());
}

// The sort and the save of a change write the month from the bytes its rows stand in: the file they write is the
// one the rule writes over the entries read again, for amounts with points, purchases of every form, a line ended
// by LF alone, texts with quotes and commas, keys alike but for the case of their letters, Polish ones too, and
// both layouts.
TEST(SortujFK, ZBajtowWierszyJakZWpisowPonownieCzytanych) {
    // Entries 1 and 2, and 3 and 4, differ in the document only by case, and 6 and 7 have the days
    // "01" and "1". The amounts include "abc", a leading double zero and three decimals, where a
    // shortcut over raw bytes could part from the full reading.
    const std::vector<WpisKsiegi> wpisy = {
        WpisTestowy(1, {{2, "05"}, {3, "fv/1"}, {7, "12.5"}, {22, "12.5"}, {16, "znaczniki"}}),
        WpisTestowy(2, {{2, "05"}, {3, "FV/1"}, {9, "7,5"}, {22, "7,5"}}),
        WpisTestowy(3, {{2, "04"}, {3, "Łąka/1"}, {9, "12,50"}, {18, "3.25"}, {15, "a, \"b\""}}),
        WpisTestowy(4, {{2, "04"}, {3, "łĄka/1"}, {9, "abc"}, {13, "1,00"}, {28, "1,00"}, {33, "50"}}),
        WpisTestowy(5, {{2, "05"}, {3, "FV/10"}, {9, "0"}, {7, "100"}, {22, "100"}}),
        WpisTestowy(6, {{2, "01"}, {3, "Z"}, {10, "1.5"}, {36, "1"}, {9, "1234567,891"}}),
        WpisTestowy(7, {{2, "1"}, {3, "Z"}, {29, "0.5"}, {24, "2.5"}, {9, "00,50"}}),
    };
    for (const char* data : {"05-03-2021", "05-02-2020"}) {  // the layouts of 44 and of 36 items
        for (const bool sortowanie : {true, false}) {
            // Indexed by the bool: 0 is the result written from the bytes of the rows, 1 the
            // result after the entries were read again.
            QByteArray wyniki[2];
            for (const bool ponownie : {false, true}) {
                MiesiacTestowy t(data);
                const QString plik = QStringLiteral("FIRMA\\Fk\\") + t.m.dziennik.plik.nazwa();
                QByteArray b = BajtyKsiegi(wpisy, t.m.dziennik.liczbaPol);
                // Removes one byte, the CR of the first line end, so the first record ends in LF
                // alone and the others keep CRLF.
                b.remove(b.indexOf("\r\n"), 1);
                t.folder.zapiszBajty(plik, b);
                // The load must follow the raw write, since the rows take their source from the
                // bytes as they are read.
                t.wczytaj();
                ASSERT_EQ(t.model.wiersze.size(), wpisy.size()) << data;
                if (ponownie) t.model.zrodlo.reset();  // the rows no longer vouch for the file
                if (sortowanie) {
                    ASSERT_TRUE(CmdSortuj_Click(t.stan, t.m, t.model, t.dialogi)) << data;
                } else {
                    auto wczytany = CmdEdytujPozycje_Click(t.f, t.model, 3, t.m.kontekst, t.dialogi);
                    ASSERT_TRUE(wczytany) << data;
                    t.f.txtUwagi = "zmieniona";
                    ASSERT_TRUE(CmdZapiszZmiany_Click(t.f, t.stan, t.m, t.model, wczytany, t.dialogi)) << data;
                }
                wyniki[ponownie] = t.folder.czytajBajty(plik);
            }
            // Compared byte by byte, so a difference in quoting or line ends counts as well as one
            // in the values.
            EXPECT_EQ(wyniki[0], wyniki[1]) << data << " " << sortowanie;
        }
    }
}

TEST(SortujFK, PustyIBrakujacyPlikOrazBlad) {
    {
        MiesiacTestowy t;  // no file, no rows: an empty month file
        ASSERT_TRUE(CmdSortuj_Click(t.stan, t.m, t.model, t.dialogi));
        EXPECT_TRUE(t.m.dziennik.plik.istniejePlik());
        EXPECT_TRUE(t.bajty().isEmpty());
    }
    MiesiacTestowy t;
    t.zapisz(PiecWpisow());
    // Gives the sort something to add, so a write that went through in spite of the error would
    // change the file.
    QStringList komorki(kKolumnyDziennikaFK, QString());
    komorki[1] = "P1";
    t.model.dopiszKomorki(komorki);
    const auto pliki = t.folder.pliki();
    // The callback throws while the month is being written. The files must stay as they were, and
    // the pulled row must stay in the grid so that it can be sorted in later.
    EXPECT_FALSE(CmdSortuj_Click(t.stan, t.m, t.model, t.dialogi, {},
                                 [](const Sciezka&) { throw Blad(NumerBledu::BrakSciezki, QStringLiteral("zepsuty dysk")); }));
    EXPECT_EQ(t.folder.pliki(), pliki);
    EXPECT_EQ(t.model.wiersze.size(), 6u);
    EXPECT_FALSE(t.dialogi.pokazano(QStringLiteral("posortowana")));
    EXPECT_TRUE(t.dialogi.pokazano(QStringLiteral("zepsuty dysk")));
}

TEST(EdycjaFK, ZmianaJednegoWpisu) {
    MiesiacTestowy t;
    t.zapisz(PiecWpisow());
    const QStringList przed = Linie(t.bajty());
    // Rows are counted from 1, so with five entries 0 and 6 lie just outside. Each refusal shows
    // one dialog.
    EXPECT_FALSE(CmdEdytujPozycje_Click(t.f, t.model, 0, t.m.kontekst, t.dialogi));
    EXPECT_FALSE(CmdEdytujPozycje_Click(t.f, t.model, 6, t.m.kontekst, t.dialogi));
    EXPECT_EQ(t.dialogi.zapis().size(), 2u);
    auto wczytany = CmdEdytujPozycje_Click(t.f, t.model, 3, t.m.kontekst, t.dialogi);
    ASSERT_TRUE(wczytany);
    EXPECT_EQ(t.f.Frame1, "Pozycja nr. 3");
    EXPECT_EQ(t.f.txtUwagi, "u3");
    EXPECT_EQ(t.f.txt22.tekst, "100,00");
    // The tax is worked out on loading: 23% of the base 100,00 is 23.
    EXPECT_EQ(t.f.lb22, "23");
    EXPECT_TRUE(t.f.CmdZapiszZmianyWidoczny);
    // The save must follow the entry that was loaded, row 3, and not the row selected now.
    t.model.WybranyWiersz = 5;  // a click elsewhere before the save
    t.f.txtUwagi = "zmieniona";
    ASSERT_TRUE(CmdZapiszZmiany_Click(t.f, t.stan, t.m, t.model, wczytany, t.dialogi));
    const QStringList po = Linie(t.bajty());
    ASSERT_EQ(po.size(), 5);
    // The records not edited must come out byte for byte as they were, not merely equal in value.
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(po[i], przed[i]) << i;
    EXPECT_NE(po[2], przed[2]);
    EXPECT_EQ(t.wpisy()[2].pole(15).tekst(), "zmieniona");
    // A successful save empties the optional, so the same load cannot be saved twice and the next
    // edit has to load again.
    EXPECT_FALSE(wczytany);
    EXPECT_FALSE(t.f.CmdZapiszZmianyWidoczny);
    EXPECT_TRUE(t.f.txtUwagi.isEmpty());

    // Entry 3 deleted without a sort: the row showing entry 4 is row 3, and its edit changes entry 4.
    ASSERT_TRUE(cmdUsunPozycje_Click(t.stan, t.m, t.model, 3, t.dialogi));
    wczytany = CmdEdytujPozycje_Click(t.f, t.model, 3, t.m.kontekst, t.dialogi);
    ASSERT_TRUE(wczytany);
    t.f.txtUwagi = "czwarty";
    ASSERT_TRUE(CmdZapiszZmiany_Click(t.f, t.stan, t.m, t.model, wczytany, t.dialogi));
    const auto w = t.wpisy();
    ASSERT_EQ(w.size(), 4u);
    // The deletion leaves the numbers alone, so the third record is number 4, and both the row and
    // the file position have moved up by one.
    EXPECT_EQ(w[2].pole(1).tekst(), "4");
    EXPECT_EQ(w[2].pole(15).tekst(), "czwarty");
    EXPECT_EQ(w[3].pole(15).tekst(), "u5");
}

TEST(EdycjaFK, DwaNumeryTrzyIKwotaPonizejZlotego) {
    MiesiacTestowy t;
    // Both entries have number 3, so the number cannot tell which record to replace; only the
    // place in the file can.
    t.zapisz({WpisTestowy(3, {{2, "01"}, {15, "pierwszy"}, {9, "5,00"}}),
              WpisTestowy(3, {{2, "02"}, {15, "drugi"}, {9, "0,50"}, {22, "0,50"}, {13, "0"}})});
    auto wczytany = CmdEdytujPozycje_Click(t.f, t.model, 2, t.m.kontekst, t.dialogi);
    ASSERT_TRUE(wczytany);
    EXPECT_EQ(t.f.txt22.tekst, "0,50");  // read with its comma
    ASSERT_TRUE(CmdZapiszZmiany_Click(t.f, t.stan, t.m, t.model, wczytany, t.dialogi));
    const auto w = t.wpisy();
    EXPECT_EQ(w[0].pole(15).tekst(), "pierwszy");
    // Loading and saving untouched must not alter the amounts: 0,50 has to come back with its
    // comma and both decimals.
    EXPECT_EQ(w[1].pole(22).tekst(), "0,50");
    EXPECT_EQ(w[1].pole(9).tekst(), "0,50");
}

TEST(EdycjaFK, OdmowyIBledyNicNieZapisuja) {
    const struct {
        const char* opis;
        std::function<void(MiesiacTestowy&)> zmien;
    } przypadki[] = {
        {"sales with purchases", [](MiesiacTestowy& t) { t.f.txtZakupy.tekst = "50"; }},
        {"sales below one with costs", [](MiesiacTestowy& t) {
             // The loaded entry has revenue 100,00, which the first case mixes with purchases of
             // 50. Here the revenue drops to 0,50, and the mix must still be noticed.
             t.f.txtPrzychody.tekst = "0,50";
             t.f.txtPozostaleKoszty.tekst = "3";
         }},
        {"the record changed on disk", [](MiesiacTestowy& t) {
             // Only the remark of record 3 differs, and its number is the same. The save has to
             // compare the content of the record to see that someone else changed it.
             auto w = PiecWpisow();
             w[2].pole(15) = Item::Tekst(QStringLiteral("inny"));
             t.folder.zapiszBajty(kDziennik, BajtyKsiegi(w, 44));
         }},
        {"a failure before the rename", [](MiesiacTestowy&) {}},
    };
    for (const auto& p : przypadki) {
        MiesiacTestowy t;
        t.zapisz(PiecWpisow());
        auto wczytany = CmdEdytujPozycje_Click(t.f, t.model, 3, t.m.kontekst, t.dialogi);
        ASSERT_TRUE(wczytany);
        p.zmien(t);
        // Taken after the change of the case, because one case rewrites the journal itself.
        const auto pliki = t.folder.pliki();
        t.dialogi.wyczysc();
        EXPECT_FALSE(CmdZapiszZmiany_Click(t.f, t.stan, t.m, t.model, wczytany, t.dialogi, [](const Sciezka&) {
            throw Blad(NumerBledu::BrakSciezki, QStringLiteral("zepsuty dysk"));
        })) << p.opis;
        EXPECT_EQ(t.folder.pliki(), pliki) << p.opis;
        EXPECT_EQ(t.dialogi.zapis().size(), 1u) << p.opis;
        // The loaded entry and the save button remain, so the user can correct the form and save
        // again.
        EXPECT_TRUE(wczytany) << p.opis;
        EXPECT_TRUE(t.f.CmdZapiszZmianyWidoczny) << p.opis;
    }
}

TEST(EdycjaFK, PobranyWierszDoPlikuPrzySortowaniu) {
    MiesiacTestowy t;
    t.zapisz(PiecWpisow());
    // Day 09 is later than the days 01 to 05 of the file, so the sort puts this row last, where
    // the end of the test looks for it.
    QStringList komorki(kKolumnyDziennikaFK, QString());
    komorki[1] = "P1";
    komorki[2] = "09";
    komorki[10] = "10";
    komorki[38] = "SprzedFakt";
    t.model.dopiszKomorki(komorki);
    const QByteArray przed = t.bajty();
    auto wczytany = CmdEdytujPozycje_Click(t.f, t.model, 6, t.m.kontekst, t.dialogi);
    ASSERT_TRUE(wczytany);
    t.f.txtUwagi = "pobrany";
    ASSERT_TRUE(CmdZapiszZmiany_Click(t.f, t.stan, t.m, t.model, wczytany, t.dialogi));
    // A pulled row has no record in the file yet, so saving its edit changes the cells alone. The
    // sort is what brings it to the disk.
    EXPECT_EQ(t.bajty(), przed);
    // Cell 18 shows the remark, which is item 15 of the record.
    EXPECT_EQ(t.model.wiersze[5].komorka(18), "pobrany");
    ASSERT_TRUE(CmdSortuj_Click(t.stan, t.m, t.model, t.dialogi));
    EXPECT_EQ(t.wpisy().back().pole(15).tekst(), "pobrany");
}

TEST(WeryfikacjaFK, SumyIOstrzezenie) {
    const struct {
        const char* opis;
        // Fills the boxes of an otherwise empty frame. In the last case 100 in the 5% row gives a
        // tax of 5, and the box of the 23% row stays empty, not "0".
        std::function<void(RamkaWpisuFK&)> wpisz;
        const char *lb22, *lb3, *netto;
        bool ostrzezenie;
    } przypadki[] = {
        {"revenue and its base", [](RamkaWpisuFK& f) { f.txtPrzychody.tekst = f.txt22.tekst = "100"; }, "23", "", "100", false},
        {"all empty", [](RamkaWpisuFK&) {}, "", "", "0", false},
        {"50 halves the costs part only", [](RamkaWpisuFK& f) {
             // 23% of 100 in the first column is 23, and in the costs column 23 halved is 11,5,
             // together 34,5. The net sum stays 200: the 50 acts on the tax only.
             f.txtPozostaleKoszty.tekst = "200";
             f.txt22.tekst = f.txtK22.tekst = "100";
             f.txt50 = "50";
         }, "34,5", "", "200", false},
        {"bases apart from the net", [](RamkaWpisuFK& f) {
             // The taxes are 60 x 23% = 13,8 and 30 x 5% = 1,5. The bases come to 90 against a net
             // of 100, hence the warning.
             f.txtZakupy.tekst = "100";
             f.txt22.tekst = "60";
             f.txtK3.tekst = "30";
         }, "13,8", "1,5", "100", true},
        {"rate C row", [](RamkaWpisuFK& f) { f.txtZakupy.tekst = f.txt3.tekst = "100"; }, "", "5", "100", false},
    };
    for (const auto& p : przypadki) {
        RamkaWpisuFK f;
        DialogiSkryptowe d;
        p.wpisz(f);
        cmdWeryfikacja_Click(f, KontekstDziennikaFK{}, d);
        EXPECT_EQ(f.lb22, QString::fromUtf8(p.lb22)) << p.opis;
        EXPECT_EQ(f.lb3, QString::fromUtf8(p.lb3)) << p.opis;
        EXPECT_EQ(f.txtRazemNetto, QString::fromUtf8(p.netto)) << p.opis;
        // Compared in both directions, so a warning shown without cause fails as well.
        EXPECT_EQ(d.pokazano(QStringLiteral("rozbieżna")), p.ostrzezenie) << p.opis;
    }
}

TEST(UsunPozycjeFK, UsuniecieIOdmowy) {
    MiesiacTestowy t;
    // No month file: its message.
    t.model.wiersze.push_back(WierszDziennikaFK{WpisTestowy(1, {}), 0, {}});
    // The row was put into the model by hand while no month file exists, so the command has to
    // stop at the missing file.
    EXPECT_FALSE(cmdUsunPozycje_Click(t.stan, t.m, t.model, 1, t.dialogi));
    EXPECT_EQ(t.dialogi.zapis().back().tekst, "Błąd - brak zapisanej księgi - kliknik sortuj !");
    // Entry 2 of 1, 2, 3: 1 and 3 keep their numbers, every item copied as it stood.
    auto trzy = PiecWpisow();
    trzy.resize(3);
    // Item 41 exists only in the longer layout. Filling it shows that the records left behind keep
    // such items too.
    trzy[2].pole(41) = Item::Tekst(QStringLiteral("x"));
    t.zapisz(trzy);
    const QStringList przed = Linie(t.bajty());
    ASSERT_TRUE(cmdUsunPozycje_Click(t.stan, t.m, t.model, 2, t.dialogi));
    // The numbers 1 and 3 remain with a gap; deleting does not renumber, only the sort does.
    EXPECT_EQ(Linie(t.bajty()), (QStringList{przed[0], przed[2]}));
    EXPECT_EQ(t.dialogi.zapis().back().tekst, "Wpis usunieto");
    // A record changed on disk: the message, no write, no "Wpis usunieto".
    t.folder.zapiszBajty(kDziennik, BajtyKsiegi({WpisTestowy(1, {{15, "inny"}}), trzy[2]}, 44));
    // The disk now holds another remark in record 1 than the row shows. The files are noted after
    // that write, so they can prove that the refusal wrote nothing.
    const auto pliki = t.folder.pliki();
    t.dialogi.wyczysc();
    EXPECT_FALSE(cmdUsunPozycje_Click(t.stan, t.m, t.model, 1, t.dialogi));
    EXPECT_EQ(t.folder.pliki(), pliki);
    EXPECT_FALSE(t.dialogi.pokazano(QStringLiteral("Wpis usunieto")));
    // A pulled row leaves the grid only.
    t.wczytaj();
    // The rows were read again just before, which gives two from the file, and the pulled row
    // becomes number 3.
    t.model.dopiszKomorki(QStringList(kKolumnyDziennikaFK, QString()));
    ASSERT_TRUE(cmdUsunPozycje_Click(t.stan, t.m, t.model, 3, t.dialogi));
    EXPECT_EQ(t.model.wiersze.size(), 2u);
    EXPECT_EQ(t.folder.pliki(), pliki);
}
