/*
 * Tests the schedule file, the protection of the password in it, and the window built on both. A
 * test writes records made from Zdarzenie, opens the window, changes st.pola and reads the file
 * back with Odczytaj. A record's number is its position in the file, counted from 1, so removing
 * one renumbers those after it. The window selects rows from 0, with -1 for none, and in the view
 * of due events a row is not the record of the same position. The password tests set uslugi.sejf
 * before opening, since opening and saving both receive the services.
 */
#include "core/common/app_state.h"
#include "core/common/sekret.h"
#include "core/goods/pliki_towarowe.h"
#include "core/office/terminarz.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// Holds the items the tests vary; the rest is fixed in Rekord. The defaults make a record that can
// be saved, with a short name and an event name, and with status 1, which the view of due events
// requires.
struct Zdarzenie {
    QString skrot = QStringLiteral("KOWAL");
    QString akcja1, akcja2;
    int status = 1;
    QString rezerwa;  // item 32 as written: "" an empty line
    QString ulica = QStringLiteral("Długa");
    QString nazwa = QStringLiteral("Przegląd");
    QString haslo;
};

// One record as the schedule file holds it, each item on its own line.
QString Rekord(int nr, const Zdarzenie& z) {
    const auto q = [](const QString& t) { return u'"' + t + u'"'; };
    // There are 32 items, of which the number, the status and the last are unquoted. The fixed
    // dates agree with each other: a contract of 15-11-2023 for 3 months is planned to end on
    // 15-02-2024, which is 36 days after the default test date.
    QStringList l = {QString::number(nr), q(z.skrot), q("Kowalski"), q("Jan"), q("00-950"), q("Warszawa"),
                     q("Warszawa"), q("5"), q(""), q("K1"), q("123456789"), q("U/" + z.skrot),
                     q("15-11-2023"), q(" 3"), q("15-02-2024"), q(""), q("login"), q(z.haslo), q(""), q(" 30"),
                     q(z.akcja1), q(z.nazwa), q(""), q(""), QString::number(z.status), q("01-11-2023"), q(""),
                     q(z.akcja2), q(""), q(z.ulica), q("a@b.pl"), z.rezerwa};
    // With an empty item 32 the record ends in a blank line. That line is part of the record, and
    // without it the next number would be read as item 32.
    return l.join(u'\n') + u'\n';
}

// Numbers come from the position in the vector, so erasing an element and building the text again
// gives the renumbered file expected after a removal.
QString Plik(const std::vector<Zdarzenie>& z) {
    QString t;
    for (std::size_t i = 0; i < z.size(); ++i) t += Rekord(static_cast<int>(i) + 1, z[i]);
    return t;
}

const QString Terminarz = QStringLiteral("FIRMA\\Terminarz\\Terminarz.dat");

struct Srodowisko : SrodowiskoTestowe {
    explicit Srodowisko(const QString& data = QStringLiteral("10-01-2024"))
        : SrodowiskoTestowe({.dataListy = data}) {}
    QString katalog() { return KatalogFirmy(stan); }
    StanTerminarza otworz() { return OtworzTerminarz(stan, uslugi, katalog()); }
};

// The items of record `nr` (from 1) as read back.
ZdarzenieTerminarza Odczytaj(const Srodowisko& s, int nr) {
    // at() throws for a number beyond the records read, so a missing record fails the test instead
    // of reading outside the vector.
    return CzytajTerminarz(s.folder.czytajBajty(Terminarz)).zdarzenia.at(static_cast<std::size_t>(nr - 1));
}

}  // namespace

TEST(PlikTerminarza, DopisanieBierzeKolejnyNumer) {
    for (int przed : {0, 5}) {
        Srodowisko s;
        s.folder.zapisz(Terminarz, Plik(std::vector<Zdarzenie>(static_cast<std::size_t>(przed))));
        const QByteArray stare = s.folder.czytajBajty(Terminarz);
        ZdarzenieTerminarza z;
        z.KontrahentSkrot = Item::Tekst(QStringLiteral("NOWAK"));
        EXPECT_EQ(DopiszZdarzenie(s.katalog(), z), przed + 1);
        const QByteArray nowe = s.folder.czytajBajty(Terminarz);
        // Appending must leave the earlier records byte for byte as they were, even though they
        // use bare line feeds while the new record is written with CRLF.
        EXPECT_TRUE(nowe.startsWith(stare));
        EXPECT_TRUE(nowe.mid(stare.size()).startsWith(QByteArray::number(przed + 1) + "\r\n\"NOWAK\"\r\n"));
        EXPECT_TRUE(nowe.endsWith("\r\n\r\n")) << "item 32 of a new record is an empty line";
    }
}

TEST(PlikTerminarza, UsuniecieNumerujeResztePozostawiajacBajty) {
    Srodowisko s;
    std::vector<Zdarzenie> z(6);
    for (std::size_t i = 0; i < z.size(); ++i) z[i].skrot = QStringLiteral("K%1").arg(i + 1);
    // Makes record 4 end in "0" while the others end in an empty line, so the comparison shows
    // that each keeps its own item 32 when it moves up.
    z[3].rezerwa = QStringLiteral("0");
    s.folder.zapisz(Terminarz, Plik(z));
    UsunZdarzenie(s.katalog(), 2);
    z.erase(z.begin() + 1);
    EXPECT_EQ(s.folder.czytaj(Terminarz).toStdString(), Plik(z).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString());
}

TEST(PlikTerminarza, ZamianaZmieniaTylkoJedenRekord) {
    Srodowisko s;
    std::vector<Zdarzenie> z(5);
    s.folder.zapisz(Terminarz, Plik(z));
    ZdarzenieTerminarza nowe = Odczytaj(s, 3);
    nowe.KontrahentSkrot = Item::Tekst(QStringLiteral("ZMIANA"));
    ZamienZdarzenie(s.katalog(), 3, nowe);
    QString oczekiwany = Plik(z);
    const QString r3 = Rekord(3, z[2]);
    QString r3nowy = r3;
    r3nowy.replace(QStringLiteral("\"KOWAL\""), QStringLiteral("\"ZMIANA\""));
    // A replaced record gets "0" as item 32 where it had an empty line: the last line end is taken
    // off and "0" with a new one is put on. The neighbours keep their empty line.
    r3nowy.chop(1);
    r3nowy += QStringLiteral("0\n");
    oczekiwany.replace(r3, r3nowy);
    EXPECT_EQ(s.folder.czytaj(Terminarz), oczekiwany.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

TEST(PlikTerminarza, UlicaZPrzecinkiemJednaPozycja) {
    Srodowisko s;
    Zdarzenie z;
    z.ulica = QStringLiteral("Długa 5, m. 3");
    // The second record is there to catch a shift: if the comma in the street split the item in
    // two, every later item, and the next record with them, would move by one.
    s.folder.zapisz(Terminarz, Plik({z, Zdarzenie{}}));
    const OdczytTerminarza o = CzytajTerminarz(s.folder.czytajBajty(Terminarz));
    ASSERT_EQ(o.zdarzenia.size(), 2u);
    EXPECT_EQ(o.zdarzenia[0].Ulica.tekst(), z.ulica);
    EXPECT_EQ(o.zdarzenia[1].Email.tekst(), QStringLiteral("a@b.pl"));
}

TEST(PlikTerminarza, UrwanyRekordNieJestPrzepisany) {
    Srodowisko s;
    QString t = Plik(std::vector<Zdarzenie>(3));
    // Cuts into the third record, so two whole ones can be read. Writing the file from those two
    // would lose what is left of the third, which is why both the save and the removal must leave
    // the bytes alone.
    t.chop(40);
    s.folder.zapisz(Terminarz, t);
    const QByteArray przed = s.folder.czytajBajty(Terminarz);
    StanTerminarza st = s.otworz();
    EXPECT_EQ(st.wiersze.size(), 2u);
    ASSERT_FALSE(s.dialogi.komunikaty().isEmpty());
    EXPECT_TRUE(s.dialogi.komunikaty().last().startsWith(QStringLiteral("Błąd 62 w lini ")));
    WybierzZdarzenie(st, 0, s.stan, s.uslugi, s.katalog());
    ZapiszZmianyZdarzenia(st, s.stan, s.uslugi, s.katalog());
    UsunWybraneZdarzenie(st, s.stan, s.dialogi, s.katalog());
    EXPECT_EQ(s.folder.czytajBajty(Terminarz), przed);
}

TEST(HasloTerminarza, ChronioneWPliku) {
    Srodowisko s;
    s.uslugi.sejf = &s.sejf;
    s.folder.zapisz(Terminarz, Plik({}));
    StanTerminarza st = s.otworz();
    st.pola[QStringLiteral("txtHaslo")] = QStringLiteral("tajne123");
    DodajZdarzenie(st, s.stan, s.uslugi, s.katalog());
    const QString zapisane = Odczytaj(s, 1).Haslo.tekst();
    EXPECT_TRUE(JestZapieczetowany(zapisane));
    EXPECT_FALSE(s.folder.czytaj(Terminarz).contains(QStringLiteral("tajne123")));
    // Opening again makes the field come from the file, so the readable password proves that the
    // sealed text can be opened with the key kept in the store.
    st = s.otworz();
    WybierzZdarzenie(st, 0, s.stan, s.uslugi, s.katalog());
    EXPECT_EQ(st.tekst(QStringLiteral("txtHaslo")), QStringLiteral("tajne123"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

TEST(HasloTerminarza, JawneZeStaregoPlikuChronionePrzyZapisie) {
    Srodowisko s;
    s.uslugi.sejf = &s.sejf;
    Zdarzenie z;
    // A password that is not sealed is shown as it stands and is sealed by the next save, even if
    // the user changed nothing.
    z.haslo = QStringLiteral("stare");
    s.folder.zapisz(Terminarz, Plik({z}));
    StanTerminarza st = s.otworz();
    WybierzZdarzenie(st, 0, s.stan, s.uslugi, s.katalog());
    EXPECT_EQ(st.tekst(QStringLiteral("txtHaslo")), QStringLiteral("stare"));
    ZapiszZmianyZdarzenia(st, s.stan, s.uslugi, s.katalog());
    const QString zapisane = Odczytaj(s, 1).Haslo.tekst();
    ASSERT_TRUE(JestZapieczetowany(zapisane));
    // The key is stored under a name made from the program path and the company folder. Opening
    // the sealed text with it here shows that the save used the stored key.
    const QString klucz = *s.sejf.Odczytaj(KluczSejfuTerminarza(s.stan.firma.SciezkaProgramu, QStringLiteral("FIRMA")));
    EXPECT_EQ(Odpieczetuj(klucz, zapisane), QStringLiteral("stare"));
}

TEST(HasloTerminarza, BezKluczaZostajeJakWczytane) {
    struct Przypadek {
        const char* opis;
        bool sejfDostepny;
    };
    for (const Przypadek p : {Przypadek{"no keyring", false}, Przypadek{"another workstation's key", true}}) {
        Srodowisko s;
        SejfTestowy sejf(p.sejfDostepny);
        s.uslugi.sejf = &sejf;
        Zdarzenie z;
        // Sealed with a new key that is kept nowhere, so neither case can open it: the first has
        // no usable store, the second a store that lacks this key.
        z.haslo = *Zapieczetuj(NowyKluczSekretu(), QStringLiteral("obce"));
        s.folder.zapisz(Terminarz, Plik({z}));
        StanTerminarza st = s.otworz();
        WybierzZdarzenie(st, 0, s.stan, s.uslugi, s.katalog());
        EXPECT_TRUE(st.tekst(QStringLiteral("txtHaslo")).isEmpty()) << p.opis;
        st.pola[QStringLiteral("txtHaslo")] = QStringLiteral("nowe");
        ZapiszZmianyZdarzenia(st, s.stan, s.uslugi, s.katalog());
        // The typed password is dropped and the sealed text stays as loaded, because replacing it
        // would destroy a password that another workstation may still open. One message in all
        // tells the user.
        EXPECT_EQ(Odczytaj(s, 1).Haslo.tekst(), z.haslo) << p.opis;
        EXPECT_FALSE(s.folder.czytaj(Terminarz).contains(QStringLiteral("nowe"))) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
    }
}

TEST(OknoTerminarza, KomunikatRoku) {
    // Days gone and days left add up to the length of the year less one: 365 in 2024, a leap year,
    // and 364 in 2023. The wording changes between 178 and 179 days gone.
    EXPECT_EQ(KomunikatRoku(QDate(2024, 1, 1)),
              QStringLiteral("Minęło dopiero  0 dni tego roku. Pozostało jeszcze  365"));
    EXPECT_EQ(KomunikatRoku(QDate(2024, 1, 1).addDays(178)),
              QStringLiteral("Minęło dopiero  178 dni tego roku. Pozostało jeszcze  187"));
    EXPECT_EQ(KomunikatRoku(QDate(2024, 1, 1).addDays(179)),
              QStringLiteral("Minęło już  179 dni tego roku. Pozostało tylko  186"));
    Srodowisko s;
    s.zegar = ZegarStaly(QDate(2023, 1, 1));
    s.folder.zapisz(Terminarz, Plik({}));
    EXPECT_EQ(s.otworz().Label7, QStringLiteral("Minęło dopiero  0 dni tego roku. Pozostało jeszcze  364"));
}

TEST(OknoTerminarza, DataPlanowana) {
    struct Przypadek {
        const char* umowa;
        const char* miesiace;
        const char* wynik;  // nullptr: refused
    };
    // Months are added by the calendar and a day that doesn't exist falls back to the end of the
    // month, so 31-01-2024 plus 1 gives 29-02-2024. An empty month count keeps the date already
    // there; a negative count, a word or an impossible date is refused with one message.
    const Przypadek przypadki[] = {
        {"15-11-2023", "3", "15-02-2024"},  {"15-11-2023", "13", "15-12-2024"}, {"15-11-2023", "0", "15-11-2023"},
        {"31-01-2024", "12", "31-01-2025"}, {"31-01-2024", "11", "31-12-2024"}, {"31-01-2024", "1", "29-02-2024"},
        {"15-11-2023", "", "stare"},        {"15-11-2023", "-1", nullptr},      {"15-11-2023", "abc", nullptr},
        {"32-11-2023", "3", nullptr},
    };
    for (const Przypadek& p : przypadki) {
        DialogiSkryptowe d;
        const auto w = DataPlanowanaUmowy(QString::fromLatin1(p.umowa), QString::fromLatin1(p.miesiace),
                                          QStringLiteral("stare"), d);
        if (p.wynik) {
            EXPECT_EQ(w, QString::fromLatin1(p.wynik)) << p.umowa << " + " << p.miesiace;
            EXPECT_TRUE(d.komunikaty().isEmpty());
        } else {
            EXPECT_FALSE(w) << p.umowa << " + " << p.miesiace;
            EXPECT_EQ(d.komunikaty().size(), 1);
        }
    }
    DialogiSkryptowe d;
    DataPlanowanaUmowy(QStringLiteral("15-11-2023"), QStringLiteral("-2"), {}, d);
    EXPECT_EQ(d.komunikaty(), QStringList{QStringLiteral(" Zły wpis ilości miesięcy ")});
}

TEST(OknoTerminarza, DatyAkcji) {
    DialogiSkryptowe d;
    // The two functions are inverses: 30 days before 15-02-2024 is 16-01-2024, and counting from
    // that day gives 30 again, written with a leading space.
    EXPECT_EQ(DataAkcjiZDni(QStringLiteral("15-02-2024"), QStringLiteral(" 30"), d), QStringLiteral("16-01-2024"));
    EXPECT_EQ(DniDoDatyPlanowanej(QStringLiteral("15-02-2024"), QDate(2024, 1, 16), d), QStringLiteral(" 30"));
    EXPECT_TRUE(d.komunikaty().isEmpty());
    EXPECT_FALSE(DataAkcjiZDni(QStringLiteral("31-02-2024"), QStringLiteral("3"), d));
    EXPECT_EQ(d.komunikaty(), QStringList{QStringLiteral(" Błędnie wprowdzona data")});
}

TEST(OknoTerminarza, KoloryDatAkcji) {
    Srodowisko s;
    Zdarzenie a, b, c;
    // Today is 10-01-2024 here. An action is marked when its date is today or earlier, so the 10th
    // and the 9th are marked and the 11th is not.
    a.akcja1 = QStringLiteral("10-01-2024");
    a.akcja2 = QStringLiteral("11-01-2024");
    b.akcja2 = QStringLiteral("09-01-2024");
    s.folder.zapisz(Terminarz, Plik({a, b, c}));
    const StanTerminarza st = s.otworz();
    ASSERT_EQ(st.wiersze.size(), 3u);
    EXPECT_TRUE(st.wiersze[0].akcja1);
    EXPECT_FALSE(st.wiersze[0].akcja2);
    EXPECT_FALSE(st.wiersze[1].akcja1) << "an empty action date 1 is no date, whatever the row before";
    EXPECT_TRUE(st.wiersze[1].akcja2);
    EXPECT_FALSE(st.wiersze[2].akcja1 || st.wiersze[2].akcja2);
    EXPECT_EQ(st.wiersze[0].kolumny.size(), 13);
}

TEST(OknoTerminarza, WidokTerminowyWiazeWierszeZRekordami) {
    Srodowisko s;
    std::vector<Zdarzenie> z(7);
    for (std::size_t i = 0; i < z.size(); ++i) z[i].skrot = QStringLiteral("K%1").arg(i + 1);
    // Records 2 and 5 are due, one by each action date. Record 4 is due by date as well, but its
    // status 0 keeps it out of the view.
    z[1].akcja1 = QStringLiteral("01-01-2024");
    z[4].akcja2 = QStringLiteral("10-01-2024");
    z[3].akcja1 = QStringLiteral("01-01-2024");
    z[3].status = 0;
    s.folder.zapisz(Terminarz, Plik(z));
    StanTerminarza st = s.otworz();
    PokazTylkoTermin(st, s.stan, s.dialogi, s.katalog());
    ASSERT_EQ(st.wiersze.size(), 2u);
    EXPECT_EQ(st.wiersze[0].kolumny.value(0), QStringLiteral("1"));
    EXPECT_EQ(st.wiersze[1].kolumny.value(0), QStringLiteral("2"));
    EXPECT_EQ(st.wiersze[1].kolumny.size(), 12);

    // Adding from the view of due events still numbers by the file: seven records give 8, not 3.
    // The new row goes below the two shown, so the rows above keep their records.
    DodajZdarzenie(st, s.stan, s.uslugi, s.katalog());
    EXPECT_EQ(NumerZdarzenia(Odczytaj(s, 8)), 8);
    EXPECT_EQ(st.wiersze.back().kolumny.value(0), QStringLiteral("8"));

    // Row 1 is the second row, numbered 2 on screen, but it stands for record 5. The save must
    // follow that link; taking the number on screen would overwrite record 2.
    WybierzZdarzenie(st, 1, s.stan, s.uslugi, s.katalog());
    EXPECT_EQ(st.frDodajZdarzenie, QStringLiteral("Zdarzenie nr  5"));
    EXPECT_EQ(st.tekst(QStringLiteral("txtKontrahent")), QStringLiteral("K5"));
    EXPECT_EQ(st.lbIloscDni, QStringLiteral(" 36"));
    EXPECT_TRUE(st.Label7.endsWith(QStringLiteral(", a do końca umowy pozostało  36 dni !")));
    st.pola[QStringLiteral("txtKontrahent")] = QStringLiteral("PIATY");
    ZapiszZmianyZdarzenia(st, s.stan, s.uslugi, s.katalog());
    EXPECT_EQ(Odczytaj(s, 5).KontrahentSkrot.tekst(), QStringLiteral("PIATY"));
    EXPECT_EQ(Odczytaj(s, 5).Rezerwa.tekst(), QStringLiteral("0"));
    EXPECT_EQ(Odczytaj(s, 2).KontrahentSkrot.tekst(), QStringLiteral("K2"));
    // A save returns to the full list and clears the selection. Otherwise the same index would now
    // mean another record, and the removal that follows would delete the wrong one.
    EXPECT_FALSE(st.tylkoTermin);
    EXPECT_EQ(st.wybrany, -1);

    UsunWybraneZdarzenie(st, s.stan, s.dialogi, s.katalog());
    EXPECT_EQ(CzytajTerminarz(s.folder.czytajBajty(Terminarz)).zdarzenia.size(), 8u) << "no row chosen after a save";
    PokazTylkoTermin(st, s.stan, s.dialogi, s.katalog());
    WybierzZdarzenie(st, 1, s.stan, s.uslugi, s.katalog());
    UsunWybraneZdarzenie(st, s.stan, s.dialogi, s.katalog());
    const OdczytTerminarza o = CzytajTerminarz(s.folder.czytajBajty(Terminarz));
    ASSERT_EQ(o.zdarzenia.size(), 7u);
    // Once record 5 is gone, K6 takes its place and its number, which is why links from rows to
    // records must be built again after a removal.
    EXPECT_EQ(o.zdarzenia[4].KontrahentSkrot.tekst(), QStringLiteral("K6"));
    EXPECT_EQ(NumerZdarzenia(o.zdarzenia[4]), 5);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

TEST(OknoTerminarza, SzukaniePierwszegoWKolejnosciKolumn) {
    Srodowisko s;
    std::vector<Zdarzenie> z(8);
    // Two records match, ignoring case: the seventh in the short name, the third in the event
    // name. The search goes through one column in all rows before the next column, so the seventh
    // wins although the third stands higher. The third only gets its number in bold.
    z[6].skrot = QStringLiteral("ABCnowak");
    z[2].nazwa = QStringLiteral("serwis NoWaKa");
    s.folder.zapisz(Terminarz, Plik(z));
    StanTerminarza st = s.otworz();
    s.dialogi.wpisz(QStringLiteral("nowak"));
    SzukajWTerminarzu(st, s.dialogi);
    EXPECT_EQ(st.wybrany, 6);
    EXPECT_EQ(st.gornyWiersz, 6);
    EXPECT_TRUE(st.wiersze[6].znaleziony && st.wiersze[6].pogrubiony);
    EXPECT_TRUE(st.wiersze[2].numerPogrubiony);
    EXPECT_FALSE(st.wiersze[2].znaleziony);
    s.dialogi.wpisz(QStringLiteral("brak"));
    SzukajWTerminarzu(st, s.dialogi);
    EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral("Nie znaleziono rekordu o tym skrócie"));
    // No answer was scripted for this search, so the prompt yields nothing, which has its own
    // message apart from a text that isn't found.
    SzukajWTerminarzu(st, s.dialogi);
    EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?"));
}

TEST(OknoTerminarza, ZapisBezNazwyOdrzucony) {
    Srodowisko s;
    s.folder.zapisz(Terminarz, Plik({Zdarzenie{}}));
    const QByteArray przed = s.folder.czytajBajty(Terminarz);
    StanTerminarza st = s.otworz();
    WybierzZdarzenie(st, 0, s.stan, s.uslugi, s.katalog());
    // The event name is required together with the short name. The refused save must leave the
    // file as it was.
    st.pola[QStringLiteral("txtNazwaZdarzenia")].clear();
    ZapiszZmianyZdarzenia(st, s.stan, s.uslugi, s.katalog());
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral(" Brak skrótu lub opisu zdarzenia ")});
    EXPECT_EQ(s.folder.czytajBajty(Terminarz), przed);
}

TEST(OknoTerminarza, BrakFolderuIPliku) {
    Srodowisko s;
    s.otworz();
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\Terminarz")).istniejeFolder());
    StanTerminarza st = s.otworz();
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Brak zbioru - załóż ")});
    // The first event added creates the missing file, gets number 1 and takes its entry date from
    // the test's fixed day.
    DodajZdarzenie(st, s.stan, s.uslugi, s.katalog());
    EXPECT_EQ(NumerZdarzenia(Odczytaj(s, 1)), 1);
    EXPECT_EQ(Odczytaj(s, 1).DataWpisu.tekst(), QStringLiteral("10-01-2024"));
}

TEST(OknoTerminarza, KodSpozaTabeliOprozniaMiejscowosc) {
    StanTerminarza st;
    st.pola[QStringLiteral("txtPoczta")] = QStringLiteral("Stara");
    st.pola[QStringLiteral("txtMiejscowosc")] = QStringLiteral("Stara");
    // Five characters are an unfinished code, so the town and post office stay while the user is
    // typing. The sixth completes it, and as the table has no such code, both are emptied rather
    // than left showing the old place.
    ZmienionoKodZdarzenia(st, QStringLiteral("99-99"));
    EXPECT_EQ(st.tekst(QStringLiteral("txtPoczta")), QStringLiteral("Stara"));
    ZmienionoKodZdarzenia(st, QStringLiteral("99-999"));
    EXPECT_TRUE(st.tekst(QStringLiteral("txtPoczta")).isEmpty());
    EXPECT_TRUE(st.tekst(QStringLiteral("txtMiejscowosc")).isEmpty());
}
