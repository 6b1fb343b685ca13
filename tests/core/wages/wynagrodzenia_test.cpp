/*
 * Checks the wage sheet of one month over its whole life: opening, editing, computing, saving,
 * taking rates from another month and summing a year. Input files are put together byte by byte,
 * and results are compared as texts in the sheet, as bytes of the saved file and as the recorded
 * dialogs. Many tests run a table of cases, each with a new environment so that files and messages
 * do not mix, and print the case's description on failure. The refusals matter as much as the
 * results: after one, the sheet or the file must be exactly as before.
 */
#include "core/wages/wynagrodzenia.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/wages/prowizje.h"
#include "core/wages/suma_wynagrodzen.h"
#include "support/folder_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace K = KolumnaWynagrodzen;

namespace {

const char* kMagazyny = "\"01\",\"A\",\"Kraków\",\"Kowalski Jan\",\"C:\\Prog\\FIRMA\",\"C:\\Prog\\Firma\\ODDZ2\","
                        "\"C:\\Prog\\ODDZ3\",,,,,,\"FIRMA\",0\r\n"
                        "\"02\",\"B\",\"Tarnów\",\"Nowak Anna\",\"C:\\Prog\\FIRMA\",,,,,,,,\"FIRMA\",0\r\n";

// The constructor writes the warehouse list, because opening a sheet and loading a month both
// report its absence. A test of that absence has to remove the file itself.
struct SrodowiskoWynagrodzen : SrodowiskoTestowe {
    explicit SrodowiskoWynagrodzen(const char* data = "15-03-2024") : SrodowiskoTestowe({.dataListy = data}) {
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"), QString::fromUtf8(kMagazyny));
    }
    // The default name is March 2024, the month of the environment's default date. The bytes come
    // back unconverted, so line ends and encoding are part of each comparison.
    QByteArray plik(const char* nazwa = "ZyskiKoszty202403.dat") const {
        return folder.czytajBajty(QStringLiteral("FIRMA\\Koszty\\") + QString::fromLatin1(nazwa));
    }
    void zapiszPlik(const QByteArray& b, const char* nazwa = "ZyskiKoszty202403.dat") const {
        folder.zapisz(QStringLiteral("FIRMA\\Koszty\\") + QString::fromLatin1(nazwa), QString::fromUtf8(b));
    }
    // Opens through the environment's own state and dialogs, so the month comes from its date and
    // the messages can be read from s.dialogi afterwards.
    ArkuszWynagrodzen otworz() { return OtworzArkuszWynagrodzen(stan, dialogi); }
};

// A month file: the header's amounts as given, `wiersze` rows of 15 items each (already one item a line).
QByteArray Naglowek(const char* a1, const char* b1, int pracownikow, const char* podstawa = "1",
                    const char* d1 = "\"35\"", const char* a2 = "0", const char* a3 = "0") {
    return QByteArray("\"03\"\r\n") + a1 + "\r\n" + a2 + "\r\n" + a3 + "\r\n" + d1 + "\r\n\"\"\r\n\"\"\r\n" +
           QByteArray::number(pracownikow) + "\r\n" + b1 + "\r\n0\r\n0\r\n\"2100\"\r\n\"\"\r\n\"\"\r\n" + podstawa +
           "\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
}
QByteArray Pozycja(int nr, const char* nazwisko, const char* imie, const char* brutto, const char* netto,
                   const char* p1, const char* p2, const char* p3, const char* w1, const char* x, const char* wyplata) {
    QByteArray b = QByteArray::number(nr) + "\r\n";
    for (const char* t : {nazwisko, imie, brutto, netto, "", p1, p2, p3, w1, "", "", x, wyplata, ""})
        b += QByteArray("\"") + t + "\"\r\n";
    return b;
}

WierszWynagrodzen Wiersz(std::initializer_list<std::pair<int, const char*>> komorki) {
    WierszWynagrodzen w;
    for (const auto& [k, t] : komorki) w[k] = QString::fromUtf8(t);
    return w;
}

// A sheet of March 2024 with the figures typed.
ArkuszWynagrodzen Arkusz() {
    // The figures are chosen to be easy to follow: 10000 less 4000 is 6000, and the share of 35
    // per cent gives a commission pool of 2100.
    ArkuszWynagrodzen a;
    a.txtRok = QStringLiteral("2024");
    a.cmbMiesiac = QStringLiteral("03");
    a.txtZysk = {QStringLiteral("10000"), QStringLiteral("0"), QStringLiteral("0")};
    a.txtKoszty = {QStringLiteral("4000"), QStringLiteral("0"), QStringLiteral("0")};
    a.txtUdzial = {QStringLiteral("35"), QString(), QString()};
    return a;
}

QStringList Komorki(const WierszWynagrodzen& w, std::initializer_list<int> kolumny) {
    QStringList l;
    for (int k : kolumny) l << w[k];
    return l;
}

}  // namespace

// ---- The month file ----

TEST(ZapiszArkuszWynagrodzen, TrzechPracownikowJakWzorzec) {
    // Compares a saved file with a stored sample byte for byte, which also holds the order of the
    // items, the quoting, the line ends and the encoding of the Polish letters. The same file is
    // then opened, so writing and reading are checked against each other.
    SrodowiskoWynagrodzen s;
    ArkuszWynagrodzen a = Arkusz();
    a.txtZysk[0] = QStringLiteral("12345,67");
    a.txtProwizja = {QStringLiteral("2100"), QStringLiteral("0"), QString()};
    a.podstawa = 2;
    // The rows differ in what is missing: the first has commission and payout, the second has pay
    // only and the third has no pay but a negative addition.
    a.wiersze = {Wiersz({{K::Nazwisko, "Kowalski"}, {K::Imie, "Jan"}, {K::PlacaBrutto, "3000"}, {K::PlacaNetto, "2151"},
                         {K::Wskaznik1, "20"}, {K::Prowizja1, "420"}, {K::Dodatki, "0"}, {K::WyplataNetto, "2452,14"}}),
                 Wiersz({{K::Nazwisko, "Nowak"}, {K::Imie, "Anna"}, {K::PlacaBrutto, "3500,5"}, {K::PlacaNetto, "2500"}}),
                 Wiersz({{K::Nazwisko, "Wiśniewski"}, {K::Imie, "Łukasz"}, {K::Prowizja2, "50"}, {K::Dodatki, "-150,5"}})};
    ASSERT_TRUE(ZapiszArkuszWynagrodzen(a, s.stan, s.dialogi));
    QFile wzor(SciezkaFixture(QStringLiteral("wynagrodzenia/ZyskiKoszty202403.dat")));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.plik(), wzor.readAll());
    // The log holds questions as well as messages. One entry means that a successful save says
    // nothing after its question.
    EXPECT_EQ(s.dialogi.zapis().size(), 1u);  // only the question

    // Read back whole: the empty cells stay empty, the pay a text, the revenue a number.
    const ArkuszWynagrodzen b = s.otworz();
    EXPECT_TRUE(b.plikNiepelny.isEmpty());
    ASSERT_EQ(b.wiersze.size(), 3u);
    EXPECT_EQ(b.txtZysk[0], "12345,67");
    // An empty cell must not turn into 0 on its way through the file: an employee without an index
    // stays without one.
    EXPECT_EQ(b.wiersze[1][K::Wskaznik1], "");
    EXPECT_EQ(b.wiersze[1][K::PlacaBrutto], "3500,5");
    EXPECT_EQ(b.wiersze[2][K::Imie], "Łukasz");
    EXPECT_EQ(b.podstawa, 2);
}

TEST(ZapiszArkuszWynagrodzen, KwotyIMiesiace) {
    struct Przypadek {
        const char* opis;
        const char* miesiac;
        const char* zysk;
        const char* nazwa;  // the file written
        const char* pozycja2;
        const char* pokazany;  // the box when read back
    };
    // A typed month 3 has to reach the same file as 03. The amounts show the two notations: the
    // file has a point and no trailing zero, 12345678.9, while the box shows a comma, so that 0.07
    // typed with a point comes back as 0,07.
    const Przypadek przypadki[] = {
        {"month 03", "03", "3000", "ZyskiKoszty202403.dat", "3000", "3000"},
        {"month typed 3", "3", "123456,78", "ZyskiKoszty202403.dat", "123456.78", "123456,78"},
        {"above ten million", "03", "12345678,90", "ZyskiKoszty202403.dat", "12345678.9", "12345678,9"},
        {"a point typed", "12", "0.07", "ZyskiKoszty202412.dat", "0.07", "0,07"},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoWynagrodzen s;
        ArkuszWynagrodzen a = Arkusz();
        a.cmbMiesiac = QString::fromLatin1(p.miesiac);
        a.txtZysk[0] = QString::fromUtf8(p.zysk);
        ASSERT_TRUE(ZapiszArkuszWynagrodzen(a, s.stan, s.dialogi)) << p.opis;
        const QByteArray b = s.plik(p.nazwa);
        ASSERT_FALSE(b.isEmpty()) << p.opis;
        const QList<QByteArray> linie = b.split('\n');
        EXPECT_EQ(linie.size(), 19) << p.opis;  // 18 lines and nothing after the last line end
        // Splitting at the line feed leaves the carriage return on each line, and trimmed() takes
        // it off.
        EXPECT_EQ(linie[1].trimmed(), p.pozycja2) << p.opis;
        // The eighth line is the number of employees. With the costs filled in, a sheet of no
        // employees can be saved.
        EXPECT_EQ(linie[7].trimmed(), "0") << p.opis;
        // Opening takes the month from the environment's date, so the date is moved to the month
        // of the file just written. Its two digits start at place 15 of the name.
        s.stan.data.DataListy = QStringLiteral("15-%1-2024").arg(QString::fromLatin1(p.nazwa).mid(15, 2));
        EXPECT_EQ(s.otworz().txtZysk[0], p.pokazany) << p.opis;
        // A single file in the folder means that no temporary one was left behind.
        EXPECT_TRUE(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Koszty")).entryList(QDir::Files).size() == 1) << p.opis;
    }
}

TEST(ZapiszArkuszWynagrodzen, OdmowaZostawiaPlik) {
    // An older file lies in place before each attempt, so a refusal that came too late would show
    // as changed or lost bytes.
    const QByteArray dawny = Naglowek("100", "50", 0);
    struct Przypadek {
        const char* opis;
        // Each case starts from the same valid sheet and alters only what its description says.
        std::function<void(ArkuszWynagrodzen&)> zmiana;
        const char* komunikat;  // empty: no message but the question
    };
    // Empty costs give different messages: with employees error 13, without employees the remark
    // that there is nobody to save for. The revenue case puts its text in the second box, so the
    // other boxes are checked too.
    const Przypadek przypadki[] = {
        {"empty costs with employees", [](ArkuszWynagrodzen& a) {
             a.txtKoszty[0].clear();
             a.wiersze = {Wiersz({{K::Nazwisko, "A"}}), Wiersz({{K::Nazwisko, "B"}})};
         }, "Błąd 13 w lini 1"},
        {"empty costs without employees", [](ArkuszWynagrodzen& a) { a.txtKoszty[0].clear(); },
         " Nie ma sensu zapisywać danych do premii skoro nie ma pracowników!"},
        {"revenue no number", [](ArkuszWynagrodzen& a) {
             a.txtZysk[1] = QStringLiteral("12 zł");
             a.wiersze = {Wiersz({{K::Nazwisko, "A"}})};
         }, "Błąd 13 w lini 1"},
        {"annual view", [](ArkuszWynagrodzen& a) { a.WidokRoczny = 1; },
         " Jezeli wyświetlasz wynagrodzenia roczne pracownika to funkcja Zapisz nie jest dostepna !"},
        {"year of two digits", [](ArkuszWynagrodzen& a) { a.txtRok = QStringLiteral("24"); },
         " Rok musi mieć cztery cyfry, a miesiąc być liczbą od 1 do 12 !"},
        {"month 13", [](ArkuszWynagrodzen& a) { a.cmbMiesiac = QStringLiteral("13"); },
         " Rok musi mieć cztery cyfry, a miesiąc być liczbą od 1 do 12 !"},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoWynagrodzen s;
        s.zapiszPlik(dawny);
        ArkuszWynagrodzen a = Arkusz();
        p.zmiana(a);
        EXPECT_FALSE(ZapiszArkuszWynagrodzen(a, s.stan, s.dialogi)) << p.opis;
        EXPECT_EQ(s.plik(), dawny) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().last(), QString::fromUtf8(p.komunikat)) << p.opis;
        EXPECT_EQ(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Koszty")).entryList(QDir::Files).size(), 1) << p.opis;
    }
    // Cancel at the question, and a failure at the rename.
    SrodowiskoWynagrodzen s;
    s.zapiszPlik(dawny);
    // The queued Cancel answers the first save. The second gets past its question and is stopped
    // by the hook, whose exception must end in false and not leave the function.
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(ZapiszArkuszWynagrodzen(Arkusz(), s.stan, s.dialogi));
    EXPECT_EQ(s.plik(), dawny);
    EXPECT_FALSE(ZapiszArkuszWynagrodzen(Arkusz(), s.stan, s.dialogi, [](const Sciezka&) {
        throw Blad(NumerBledu::BrakPliku, QStringLiteral("przerwane"));
    }));
    EXPECT_EQ(s.plik(), dawny);
}

TEST(UsunOsobeZArkusza, WierszeIKonta) {
    SrodowiskoWynagrodzen s;
    ArkuszWynagrodzen a = Arkusz();
    for (const char* n : {"1", "2", "3"}) {
        WierszWynagrodzen w = Wiersz({{K::Lp, n}, {K::Nazwisko, n}});
        // The account belongs to the row but is not a column, so a deletion has to take it along
        // with the cells.
        w.konto = QStringLiteral("konto ") + QString::fromLatin1(n);
        a.wiersze.push_back(w);
    }
    // Counted from 1, so this is the middle employee, and the one after him has to move up.
    a.wiersz = 2;
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    // The queued Cancel serves this one question only; the same call below goes through.
    EXPECT_FALSE(UsunOsobeZArkusza(a, s.dialogi));
    EXPECT_EQ(a.wiersze.size(), 3u);
    ASSERT_TRUE(UsunOsobeZArkusza(a, s.dialogi));
    ASSERT_EQ(a.wiersze.size(), 2u);
    // The visible number keeps its gap for now, 1 and then 3.
    EXPECT_EQ(a.wiersze[1][K::Lp], "3");  // not renumbered until the save
    EXPECT_EQ(a.wiersze[1].konto, "konto 3");
    ASSERT_TRUE(ZapiszArkuszWynagrodzen(a, s.stan, s.dialogi));
    const QList<QByteArray> linie = s.plik().split('\n');
    EXPECT_EQ(linie.size(), 18 + 2 * 15 + 1);
    // The rows start after the 18 header lines and are 15 lines each, so their numbers are at
    // places 18 and 33. The save counts 1, 2 by itself and ignores the Lp cell of 3, while the
    // surname after it is still that of the third employee.
    EXPECT_EQ(linie[18].trimmed(), "1");
    EXPECT_EQ(linie[33].trimmed(), "2");
    EXPECT_EQ(linie[34].trimmed(), "\"3\"");
    // One employee left is never deleted.
    a.wiersze.resize(1);
    a.wiersz = 1;
    // The refusal is for the last row and does not depend on the answer to a question.
    EXPECT_FALSE(UsunOsobeZArkusza(a, s.dialogi));
    EXPECT_EQ(a.wiersze.size(), 1u);
}

// ---- Opening and editing ----

TEST(OtworzArkuszWynagrodzen, DataMagazynyIMiesiac) {
    // Opens a month with basis 3 and checks everything the sheet gets from the date, the warehouse
    // list and the month file.
    SrodowiskoWynagrodzen s;
    // The net payout of 9 fits none of the other figures, which shows below that opening takes it
    // from the file as it is.
    s.zapiszPlik(Naglowek("10000", "4000", 1, "3") +
                 Pozycja(1, "Kowalski", "Jan", "3000", "2151", "100", "50", "0", "20", "20", "9"));
    const ArkuszWynagrodzen a = s.otworz();
    EXPECT_EQ(a.txtRok, "2024");
    EXPECT_EQ(a.cmbMiesiac, "03");
    EXPECT_EQ(a.lbDataM, "Data = 15-03-2024");
    // The second path runs through the firm's folder, though spelt Firma, and is shortened to
    // ODDZ2. The third lies outside it and is expected whole.
    EXPECT_EQ(a.NazwaOddzialu, (std::array<QString, 3>{"FIRMA", "ODDZ2", "C:\\Prog\\ODDZ3"}));
    EXPECT_EQ(a.cmbSciezkaDoOdzialow, (QStringList{"C:\\Prog\\FIRMA", "C:\\Prog\\Firma\\ODDZ2", "C:\\Prog\\ODDZ3"}));
    // The environment's warehouse is the one chosen, and the list holds a heading and the other
    // warehouse, without repeating the chosen one.
    EXPECT_EQ(a.CmbMagazyny, "02.B - Tarnów");
    EXPECT_EQ(a.CmbMagazynyLista, (QStringList{"Magazyny ", "01.A - Kraków"}));
    EXPECT_EQ(a.txtZysk[0], "10000");
    EXPECT_EQ(a.txtUdzial[0], "35");
    EXPECT_EQ(a.podstawa, 3);
    EXPECT_EQ(a.Label12, "A. Netto sprzedaż z Ksiegi ");
    EXPECT_EQ(a.Label13, "B. Koszty z Ksiegi ");
    EXPECT_EQ(a.Label14, "C. Netto sprzedaż  z ksiegi");
    ASSERT_EQ(a.wiersze.size(), 1u);
    // Worked out on opening: 100 + 50 + 0 = 150, with additions of 20 gives 170, net 170 x 0,717 =
    // 121,89 and gross payout 3000 + 170. PobierzMiesiacArkusza treats the same row differently
    // and recalculates the net payout too.
    EXPECT_EQ(Komorki(a.wiersze[0], {K::RazemProwizja, K::ProwizjaBrutto, K::ProwizjaNetto, K::WyplataBrutto,
                                     K::WyplataNetto}),
              (QStringList{"150", "170", "121,89", "3170", "9"}));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Pobrano stawki "});

    // A later basis 1 keeps the captions.
    ArkuszWynagrodzen b = a;
    // The captions depend on the order of the choices: basis 1 leaves what basis 3 wrote.
    WybierzPodstaweWynagrodzen(b, 1);
    EXPECT_EQ(b.Label12, "A. Netto sprzedaż z Ksiegi ");
    // Basis 2 renews the caption of the sales but not that of the costs, so the one from the book
    // stays.
    WybierzPodstaweWynagrodzen(b, 2);
    EXPECT_EQ(b.Label12, "A. Netto sprzedaż ");
    EXPECT_EQ(b.Label13, "B. Koszty z Ksiegi ");
}

TEST(OtworzArkuszWynagrodzen, BrakiIPlikiNiepelne) {
    {
        SrodowiskoWynagrodzen s;  // no month file, no Koszty folder
        const ArkuszWynagrodzen a = s.otworz();
        EXPECT_TRUE(a.wiersze.empty());
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
        // Opening makes the folder that a later save will need.
        EXPECT_TRUE(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Koszty")).exists());
    }
    {
        SrodowiskoWynagrodzen s;
        QFile::remove(s.folder.sciezka() + QStringLiteral("/FIRMA/Magazyny/Magazyny.dat"));
        const ArkuszWynagrodzen a = s.otworz();
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Zbiór magazynow nie został założony!"});
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, " Sprzedaz>Przesuniecia M/M> Magazyny");
        // Without the warehouse list the sheet still gets its year, so opening reports the trouble
        // and goes on.
        EXPECT_EQ(a.txtRok, "2024");
    }
    {
        // An empty net payout reads as 0 and the rows after it follow.
        SrodowiskoWynagrodzen s;
        s.zapiszPlik(Naglowek("100", "0", 2) + Pozycja(1, "A", "a", "1", "1", "", "", "", "", "", "") +
                     Pozycja(2, "B", "b", "1", "1", "", "", "", "", "", "5"));
        const ArkuszWynagrodzen a = s.otworz();
        ASSERT_EQ(a.wiersze.size(), 2u);
        // The empty payout must not be taken for the end of the row, or the second employee would
        // be lost.
        EXPECT_EQ(a.wiersze[0][K::WyplataNetto], "0");
        EXPECT_TRUE(a.plikNiepelny.isEmpty());
    }
    struct Przypadek {
        const char* opis;
        QByteArray plik;
        std::size_t wierszy;
    };
    // The header announces two employees and only one follows. On its own this is the cut file,
    // and with a faulty second row it becomes the third case.
    const QByteArray dwa = Naglowek("100", "0", 2) + Pozycja(1, "A", "a", "1", "1", "", "", "", "", "", "");
    // The 20 bytes end inside the fifth header line, after the opening quote and the 35. A row
    // counts only when it is whole and readable, hence 1, 0 and 1 rows.
    const Przypadek przypadki[] = {
        {"cut after the first row", dwa, 1},
        {"cut inside the header", Naglowek("100", "0", 2).left(20), 0},
        {"a payout that is no number", dwa + Pozycja(2, "B", "b", "1", "1", "", "", "", "", "", "abc"), 1},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoWynagrodzen s;
        s.zapiszPlik(p.plik);
        const ArkuszWynagrodzen a = s.otworz();
        EXPECT_EQ(a.wiersze.size(), p.wierszy) << p.opis;
        // The sheet remembers the name of the damaged file. That is what makes the save below
        // refuse, as writing the rows that could be read would destroy the others.
        EXPECT_EQ(a.plikNiepelny, "Koszty\\ZyskiKoszty202403.dat") << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(u"Koszty\\ZyskiKoszty202403.dat")) << p.opis;
        // Never saved over.
        EXPECT_FALSE(ZapiszArkuszWynagrodzen(a, s.stan, s.dialogi)) << p.opis;
        EXPECT_EQ(s.plik(), p.plik) << p.opis;
    }
}

// A cancelled prompt and an empty answer are two different things. An empty answer clears the pay,
// while for the surname both leave the name as it was.
TEST(ZmienKomorkeWynagrodzen, PytaniaIOdpowiedzi) {
    struct Przypadek {
        const char* opis;
        int kolumna;
        std::optional<const char*> odpowiedz;  // nullopt: cancelled
        const char* wynik;
        bool zmieniono;
    };
    // A surname also refuses 0. In the computed column the typed 99 does not replace 150, though
    // the call returns true and the row is highlighted.
    const Przypadek przypadki[] = {
        {"pay cancelled", K::PlacaBrutto, std::nullopt, "3000", false},
        {"pay emptied", K::PlacaBrutto, "", "", true},
        {"pay typed", K::PlacaBrutto, "3100,5", "3100,5", true},
        {"surname cancelled", K::Nazwisko, std::nullopt, "Kowalski", false},
        {"surname 0", K::Nazwisko, "0", "Kowalski", false},
        {"surname empty", K::Nazwisko, "", "Kowalski", false},
        {"surname typed", K::Nazwisko, "Nowak", "Nowak", true},
        {"computed column", K::RazemProwizja, "99", "150", true},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoWynagrodzen s;
        ArkuszWynagrodzen a = Arkusz();
        a.wiersze = {Wiersz({{K::Nazwisko, "Kowalski"}, {K::PlacaBrutto, "3000"}, {K::RazemProwizja, "150"}})};
        // With nullopt no text is queued, and the results expected are those of a cancelled
        // prompt.
        if (p.odpowiedz) s.dialogi.wpisz(QString::fromUtf8(*p.odpowiedz));
        EXPECT_EQ(ZmienKomorkeWynagrodzen(a, 1, p.kolumna, s.dialogi), p.zmieniono) << p.opis;
        const int k = p.kolumna == K::Nazwisko ? K::Nazwisko : p.kolumna;
        EXPECT_EQ(a.wiersze[0][k], QString::fromUtf8(p.wynik)) << p.opis;
        // The highlight follows the returned value in every case, so a cancelled change leaves no
        // mark on the row.
        EXPECT_EQ(a.wiersze[0].wyrozniony, p.zmieniono) << p.opis;
    }
    SrodowiskoWynagrodzen s;
    ArkuszWynagrodzen a = Arkusz();
    a.wiersze = {Wiersz({{K::Nazwisko, "Kowalski"}, {K::PlacaBrutto, "3000"}})};
    s.dialogi.anuluj();
    ZmienKomorkeWynagrodzen(a, 1, K::PlacaBrutto, s.dialogi);
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    // The prompt repeats the row number, the surname and the old value, and the title has the
    // number again.
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, "Wpisz płace brutto !\n1.Kowalski\nwartość zmieniana = 3000");
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, "Zmiana płacy brutto ! pozycja 1");
}

// ---- The computation ----

TEST(PrzeliczArkusz, PrzypadkiWyliczenia) {
    // One sheet with three employees: a plain one, one with net pay 0 and old commissions, and one
    // with a deduction. A table then checks the profit boxes alone, without employees.
    SrodowiskoWynagrodzen s;
    ArkuszWynagrodzen a = Arkusz();
    a.wiersze = {Wiersz({{K::PlacaBrutto, "3500"}, {K::PlacaNetto, "2500"}, {K::Wskaznik1, "20"}}),
                 Wiersz({{K::PlacaBrutto, "1000"}, {K::PlacaNetto, "0"}, {K::Wskaznik1, "50"}, {K::Prowizja1, "77"},
                         {K::RazemProwizja, "77"}, {K::ProwizjaBrutto, "77"}, {K::ProwizjaNetto, "55"}}),
                 Wiersz({{K::PlacaBrutto, "3000"}, {K::PlacaNetto, "2151"}, {K::Wskaznik1, "10"},
                         {K::Dodatki, "-150,50"}})};
    ASSERT_TRUE(PrzeliczArkusz(a, s.dialogi));
    // 10000 less 4000 is 6000, and 35 per cent of it is the pool of 2100 from which the rows take
    // their shares.
    EXPECT_EQ(a.txtZyskNetto[0], "6000");
    EXPECT_EQ(a.txtProwizja[0], "2100");
    EXPECT_EQ(a.txtProwizja[1], "0");
    // Index 20 takes 420 from the pool of 2100. At the row's net rate this is 301,14, and the
    // payouts are 3500 + 420 and 2500 + 301,14. The empty additions cell is filled with 0.
    EXPECT_EQ(Komorki(a.wiersze[0], {K::Prowizja1, K::RazemProwizja, K::Dodatki, K::ProwizjaBrutto, K::ProwizjaNetto,
                                     K::WyplataBrutto, K::WyplataNetto}),
              (QStringList{"420", "420", "0", "420", "301,14", "3920", "2801,14"}));
    // Net pay 0: no commission, old ones gone.
    EXPECT_EQ(Komorki(a.wiersze[1], {K::Prowizja1, K::Prowizja2, K::Prowizja3, K::RazemProwizja, K::ProwizjaBrutto,
                                     K::ProwizjaNetto, K::WyplataBrutto, K::WyplataNetto, K::Dodatki}),
              (QStringList{"0", "0", "0", "0", "0", "0", "1000", "0", "0"}));
    // 210 less 150,50 exactly.
    EXPECT_EQ(Komorki(a.wiersze[2], {K::Prowizja1, K::ProwizjaBrutto, K::ProwizjaNetto}),
              (QStringList{"210", "59,5", "42,66"}));
    // The labels count no commission of the row of net pay 0.
    EXPECT_EQ(a.etykiety[3], "630");        // lbProwizjaI
    // The indexes are added over all the rows, 20 + 50 + 10, so the row of net pay 0 counts here
    // although it adds nothing to the commissions.
    EXPECT_EQ(a.etykiety[2], "80");         // lbWskaznikI
    EXPECT_EQ(a.etykiety[0], "7500");       // LbPlacaBrutto
    // Commission with additions: 420 + 0 + 59,5. Added to the gross pay of 7500 it gives the
    // 7979,5 checked next.
    EXPECT_EQ(a.etykiety[10], "479,5");     // LBOgolemBrutto
    EXPECT_EQ(a.etykiety[12], "7979,5");    // LbOgWYPBr
    EXPECT_EQ(a.txtKoszty[1], "0");

    struct Przypadek {
        const char* opis;
        std::array<const char*, 3> A, B, D;
        const char* C1;
        const char* razem;
        const char* sredni;
    };
    // In the first case A less B is -500 and -100: the box shows 0 for a loss, but the total keeps
    // it and comes to -600. The shares are added and not averaged, 35 + 30 + 25 = 90. The large
    // amount must keep its last grosz.
    const Przypadek przypadki[] = {
        {"a branch at a loss", {"1000", "500", ""}, {"1500", "600", ""}, {"35", "", ""}, "0", "-600", "35"},
        {"shares summed", {"100", "100", "100"}, {"", "", ""}, {"35", "30", "25"}, "100", "300", "90"},
        {"above ten million", {"12345678,90", "", ""}, {"0,01", "", ""}, {"35", "", ""}, "12345678,89",
         "12345678,89", "35"},
    };
    for (const Przypadek& p : przypadki) {
        ArkuszWynagrodzen b = Arkusz();
        for (std::size_t i = 0; i < 3; ++i) {
            b.txtZysk[i] = QString::fromUtf8(p.A[i]);
            b.txtKoszty[i] = QString::fromUtf8(p.B[i]);
            b.txtUdzial[i] = QString::fromUtf8(p.D[i]);
        }
        ASSERT_TRUE(PrzeliczArkusz(b, s.dialogi)) << p.opis;
        EXPECT_EQ(b.txtZyskNetto[0], p.C1) << p.opis;
        EXPECT_EQ(b.txtZyskNettoRazem, p.razem) << p.opis;
        EXPECT_EQ(b.txtSredniUdzial, p.sredni) << p.opis;
        // Empty cost boxes are filled in by the computation, also for the branches that have no
        // figures.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(b.txtKoszty[i].isEmpty()) << p.opis;
    }
}

// Every refusal has to come before the first write to the sheet, as a half-computed sheet could
// not be told from a finished one.
TEST(PrzeliczArkusz, OdmowyNieZmieniajaNiczego) {
    struct Przypadek {
        const char* opis;
        std::function<void(ArkuszWynagrodzen&)> zmiana;
        const char* komunikat;
    };
    // The message names the place the way the user sees it, counted from 1: the first row and its
    // column caption, or txtZysk3 for the box with index 2.
    const Przypadek przypadki[] = {
        {"annual view", [](ArkuszWynagrodzen& a) { a.WidokRoczny = 1; },
         " Jezeli wyswietlasz wynagrodzenia roczne pracownika to funkcja Przelicz nie  jest dostępna"},
        {"no share", [](ArkuszWynagrodzen& a) { a.txtUdzial[0].clear(); },
         " Wskaznik udziału prowizji w zyskach firmy musi być określony "},
        {"abc in a cell", [](ArkuszWynagrodzen& a) { a.wiersze[0][K::Wskaznik1] = QStringLiteral("abc"); },
         " Wiersz 1, kolumna WskI = \"abc\" nie jest liczbą - nic nie zostało zmienione !"},
        {"abc in a box", [](ArkuszWynagrodzen& a) { a.txtZysk[2] = QStringLiteral("abc"); },
         " txtZysk3 = \"abc\" nie jest liczbą - nic nie zostało zmienione !"},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoWynagrodzen s;
        ArkuszWynagrodzen a = Arkusz();
        // A successful run would fill this box. Leaving it empty makes a too early write visible.
        a.txtKoszty[1].clear();
        a.wiersze = {Wiersz({{K::PlacaNetto, "2500"}, {K::Wskaznik1, "20"}})};
        p.zmiana(a);
        const ArkuszWynagrodzen przed = a;
        EXPECT_FALSE(PrzeliczArkusz(a, s.dialogi)) << p.opis;
        // The list has exactly one entry, so the first fault found ends the work.
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QString::fromUtf8(p.komunikat)}) << p.opis;
        EXPECT_EQ(a.wiersze[0].komorki, przed.wiersze[0].komorki) << p.opis;
        EXPECT_EQ(a.txtKoszty, przed.txtKoszty) << p.opis;
        EXPECT_EQ(a.txtProwizja, przed.txtProwizja) << p.opis;
    }
}

// ---- Shares of another month and loading a month ----

TEST(PobierzStawkiZMiesiaca, KazdyPracownikSwojeStawki) {
    SrodowiskoWynagrodzen s;
    // The file has the employees in another order than the sheet, one whom the sheet lacks, and
    // pays of 9999 and 8888 that must not reach the sheet.
    s.zapiszPlik(Naglowek("100", "0", 3, "2", "\"40\"") +
                 Pozycja(1, "Nowak", "Anna", "9999", "9999", "100", "", "", "20", "10", "1") +
                 Pozycja(2, "Kowalski", "Jan", "8888", "8888", "50", "", "", "10", "", "2") +
                 Pozycja(3, "Zieliński", "Piotr", "1", "1", "5", "", "", "1", "", "3"));
    ArkuszWynagrodzen a = Arkusz();
    // Two Nowaks with different first names: only Anna is in the file. Ewa keeps her index of 7,
    // and her commission stays empty.
    a.wiersze = {Wiersz({{K::Lp, "1"}, {K::Nazwisko, "Kowalski"}, {K::Imie, "Jan"}, {K::PlacaBrutto, "3000"}}),
                 Wiersz({{K::Lp, "2"}, {K::Nazwisko, "Nowak"}, {K::Imie, "Ewa"}, {K::PlacaBrutto, "2000"},
                         {K::Wskaznik1, "7"}}),
                 Wiersz({{K::Lp, "3"}, {K::Nazwisko, "Nowak"}, {K::Imie, "Anna"}, {K::PlacaBrutto, "2500"}})};
    a.wiersze[0].konto = QStringLiteral("11");
    ASSERT_TRUE(PobierzStawkiZMiesiaca(a, s.stan, s.dialogi));
    EXPECT_EQ(a.txtUdzial[0], "40");
    EXPECT_EQ(a.podstawa, 2);
    // Index and commission come from the file, the pay from the sheet: 3000 + 50 = 3050.
    EXPECT_EQ(Komorki(a.wiersze[0], {K::Nazwisko, K::PlacaBrutto, K::Wskaznik1, K::Prowizja1, K::ProwizjaBrutto,
                                     K::WyplataBrutto}),
              (QStringList{"Kowalski", "3000", "10", "50", "50", "3050"}));
    EXPECT_EQ(a.wiersze[0].konto, "11");
    EXPECT_EQ(Komorki(a.wiersze[1], {K::Imie, K::Wskaznik1, K::Prowizja1}), (QStringList{"Ewa", "7", ""}));
    // Her additions come along too: 100 + 10 = 110, net 110 x 0,717 = 78,87, and the payout is her
    // own 2500 + 110.
    EXPECT_EQ(Komorki(a.wiersze[2], {K::Imie, K::Wskaznik1, K::Prowizja1, K::Dodatki, K::ProwizjaBrutto,
                                     K::ProwizjaNetto, K::WyplataBrutto}),
              (QStringList{"Anna", "20", "100", "10", "110", "78,87", "2610"}));
    const QStringList k = s.dialogi.komunikaty();
    ASSERT_EQ(k.size(), 3);  // the question, the missing employee, " Pobrano stawki "
    // Somebody who is in the file but not in the sheet is reported by name, and no row is added
    // for him.
    EXPECT_TRUE(k[1].contains(u"Zieliński Piotr"));
    EXPECT_EQ(k[2], " Pobrano stawki ");
}

TEST(PobierzMiesiacArkusza, PrzeliczaKolumnyIUstawiaWidokMiesiaca) {
    SrodowiskoWynagrodzen s;
    // The payouts in the file are 1, nothing and 700. None of them agrees with the row's other
    // figures as recalculated below, except that an empty commission leaves the second row at its
    // net pay.
    s.zapiszPlik(Naglowek("10000", "4000", 3) +
                 Pozycja(1, "A", "a", "3000", "2151", "100", "50", "0", "20", "20", "1") +
                 Pozycja(2, "B", "b", "2000", "1500", "", "", "", "", "", "") +
                 Pozycja(3, "C", "c", "1000", "700", "10", "", "", "", "-5", "700"));
    ArkuszWynagrodzen a = Arkusz();
    a.CmbMagazyny = QStringLiteral("02.B - Tarnów");
    a.WidokRoczny = 1;
    a.Frame2 = QStringLiteral("roczne");
    // The title of the month view is kept apart while the annual one is shown, and loading a month
    // brings it back.
    a.Frame2Miesiaca = QStringLiteral("miesiąc");
    a.wiersze = {Wiersz({{K::Nazwisko, "X"}})};
    a.wiersze[0].konto = QStringLiteral("11");
    ASSERT_TRUE(PobierzMiesiacArkusza(a, s.stan, s.dialogi));
    EXPECT_EQ(a.WidokRoczny, 0);
    EXPECT_EQ(a.Frame2, "miesiąc");
    ASSERT_EQ(a.wiersze.size(), 3u);
    // The month file has no place for accounts, so the loaded rows have none, and the 11 of the
    // replaced row must not linger.
    for (const auto& w : a.wiersze) EXPECT_TRUE(w.konto.isEmpty());
    // 2151 + 121,89 = 2272,89 replaces the 1 from the file.
    EXPECT_EQ(Komorki(a.wiersze[0], {K::RazemProwizja, K::ProwizjaBrutto, K::ProwizjaNetto, K::WyplataBrutto,
                                     K::WyplataNetto}),
              (QStringList{"150", "170", "121,89", "3170", "2272,89"}));
    EXPECT_EQ(a.wiersze[1][K::WyplataNetto], "1500");
    // 10 less 5 is 5, net 5 x 0,7 = 3,5 would be expected from the row's own pay, yet 703,59 shows
    // the fixed rate of 0,717: 3,585 rounded to 3,59 and added to 700.
    EXPECT_EQ(a.wiersze[2][K::WyplataNetto], "703,59");
    // Computed and saved after the annual view.
    EXPECT_TRUE(PrzeliczArkusz(a, s.dialogi));
    // The save refuses an annual view, so its success proves that the view was really left.
    EXPECT_TRUE(ZapiszArkuszWynagrodzen(a, s.stan, s.dialogi));

    // A missing month, a missing warehouse list.
    a.cmbMiesiac = QStringLiteral("04");
    s.dialogi.wyczysc();
    EXPECT_FALSE(PobierzMiesiacArkusza(a, s.stan, s.dialogi));
    // A month without a file leaves an empty sheet and not the rows of the month before.
    EXPECT_TRUE(a.wiersze.empty());
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Brak danych do kosztow "});
    QFile::remove(s.folder.sciezka() + QStringLiteral("/FIRMA/Magazyny/Magazyny.dat"));
    s.dialogi.wyczysc();
    // The month goes back to one that has a file, so only the missing warehouse list can be the
    // cause of the failure.
    a.cmbMiesiac = QStringLiteral("03");
    EXPECT_FALSE(PobierzMiesiacArkusza(a, s.stan, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Zbiór magazynow nie został założony!"});
}

// The folder is missing at the start and gets made during the call. The only message is about the
// month, the same as when the folder exists without the file.
TEST(PobierzMiesiacArkusza, BrakFolderuKosztowOdRazuZglaszaMiesiac) {
    SrodowiskoWynagrodzen s;
    ArkuszWynagrodzen a = Arkusz();
    EXPECT_FALSE(PobierzMiesiacArkusza(a, s.stan, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Brak danych do kosztow "});
    EXPECT_TRUE(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Koszty")).exists());
}

// ---- Wage sums ----

TEST(SumaWynagrodzen, MiesiaceRoku) {
    struct Przypadek {
        const char* opis;
        std::vector<int> miesiace;  // months with a file of one employee of 3000 + 150 + 20
        int bezPracownikow = 0;     // a month with a file and no employees
        int uciety = 0;             // a month whose file is cut
        const char* a1 = "100";
    };
    // The cases cover a full year, a year starting late, months with revenue 0, a month without
    // employees and a cut file between two good ones.
    const Przypadek przypadki[] = {
        {"twelve months", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"from March on", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"revenue 0 listed", {5, 6}, 0, 0, "0"},
        {"a month without employees", {2}, 7},
        {"a cut month", {1, 3}, 0, 2},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoWynagrodzen s;
        for (int m : p.miesiace)
            s.zapiszPlik(Naglowek(p.a1, "40", 1) + Pozycja(1, "Kowalski", "Jan", "3000", "2151", "100", "50", "",
                                                            "", "20", "2272,89"),
                         QStringLiteral("ZyskiKoszty2024%1.dat").arg(m, 2, 10, QChar(u'0')).toLatin1().constData());
        if (p.bezPracownikow)
            s.zapiszPlik(Naglowek("100", "40", 0),
                         QStringLiteral("ZyskiKoszty2024%1.dat").arg(p.bezPracownikow, 2, 10, QChar(u'0')).toLatin1().constData());
        // The header announces one employee and no row follows, which makes the file a cut one.
        if (p.uciety)
            s.zapiszPlik(Naglowek("100", "40", 1),
                         QStringLiteral("ZyskiKoszty2024%1.dat").arg(p.uciety, 2, 10, QChar(u'0')).toLatin1().constData());
        const auto w = SumaWynagrodzen(s.stan, QStringLiteral("2024"), s.dialogi);
        // A month with one employee takes five lines, one without employees three, and the year
        // ends with a single closing line. A cut month adds nothing: months 1 and 3 around it give
        // 2 x 5 + 1 = 11.
        const std::size_t blokow = p.miesiace.size() * 5 + (p.bezPracownikow ? 3 : 0);
        ASSERT_EQ(w.size(), blokow + 1) << p.opis;
        EXPECT_EQ(w.back().komorki[1], "Razem   ") << p.opis;
        EXPECT_EQ(w.back().kolor, 255) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().last(), " Pobrano stawki ") << p.opis;
        EXPECT_EQ(w[0].komorki[0], "M-c") << p.opis;
        // The month without employees is listed in its calendar place, so it can be the first one
        // in the table.
        const int pierwszy = p.bezPracownikow && p.bezPracownikow < p.miesiace.front() ? p.bezPracownikow
                                                                                      : p.miesiace.front();
        EXPECT_EQ(w[1].komorki[0], QStringLiteral("%1").arg(pierwszy, 2, 10, QChar(u'0'))) << p.opis;
        if (p.uciety) {
            // A cut file does not stop the year: it is named first, and the closing message still
            // follows.
            ASSERT_EQ(s.dialogi.komunikaty().size(), 2) << p.opis;
            EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(u"ZyskiKoszty202402.dat")) << p.opis;
        }
    }
    // Running totals: 3000 then 6000, the line 3000 + 150 + 20.
    SrodowiskoWynagrodzen s;
    // Two months with the same figures, so a running total is twice that of one month. The second
    // revenue of 20.5 has a point in the file.
    for (const char* m : {"ZyskiKoszty202401.dat", "ZyskiKoszty202402.dat"})
        s.zapiszPlik(Naglowek("100", "40", 1, "1", "\"35\"", "20.5", "0") +
                         Pozycja(1, "Kowalski", "Jan", "3000", "2151", "100", "50", "", "", "20", "2272,89"),
                     m);
    const auto w = SumaWynagrodzen(s.stan, QStringLiteral("2024"), s.dialogi);
    ASSERT_EQ(w.size(), 11u);
    // 100 + 20,5 + 0 = 120,5 of revenue, less costs of 40 leaves 80,5. The 2100 is copied from the
    // header and not worked out from the share.
    EXPECT_EQ(w[1].komorki, (std::array<QString, 8>{"01", "100", "20,5", "0", "120,5", "40", "80,5", "2100"}));
    EXPECT_EQ(w[2].kolor, 65280);
    // The two commissions are joined to 150, and 3000 + 150 + 20 gives 3170. The net payout is the
    // one saved in the file.
    EXPECT_EQ(w[3].komorki, (std::array<QString, 8>{"1", "Kowalski", "Jan", "3000", "150", "20", "3170", "2272,89"}));
    EXPECT_EQ(w[4].komorki[3], "3000");
    EXPECT_EQ(w[4].kolor, 16711680);
    // February's total line continues January's: 2 x 3170 = 6340 and 2 x 2272,89 = 4545,78. Its
    // place is 9, the last of the second month's five lines.
    EXPECT_EQ(w[9].komorki, (std::array<QString, 8>{"02", " Razem    ", "    X     ", "6000", "300", "40", "6340",
                                                    "4545,78"}));
}
