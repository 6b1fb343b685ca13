// The packaging ledgers: the files, the opening, the statement and the report grid, the dictionary, the saves
// and the two printouts.
#include "core/records/opakowania.h"
#include "core/goods/pliki_towarowe.h"
#include "core/office/okno_opakowan.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// The name is "Op", the side (S or Z), the partner's short name and ".dta", here S and KOW as in
// Kowalski().
constexpr char kPlik[] = "FIRMA\\Opakowania\\OpSKOW.dta";
constexpr char kSlownik[] = "FIRMA\\Opakowania\\Slownik.dta";

// The head record has 14 items, with town and street padded to 15 signs. The 0 near its end is the
// flag that other tests turn into 1 to mark a ledger without operations, so they depend on the
// exact text ",,0,,".
const QString kGlowa = QStringLiteral(
    "\"01-03-2024\",\"Kowalski\",\"Jan\",\"1234567890\",\"90-001\",\"Łódź           \",\"Piotrkowska    \","
    "\" 12\",\"\",\"KOW\",,0,,\n");

// A ledger with a report of two lines and a report of none.
const QString kZestawienie = kGlowa + QStringLiteral(
    "1,\"02-03-2024\",2,\"NieRozlicz\"\n"
    "1,\"Skrzynka\",\"SK\",\"2,50\",10,4,2.5,\"szt\",\"02-03-2024\",\"NieRozliczono\",\"\"\n"
    "2,\"Paleta\",\"PA\",\"0\",3,3,-1.25,\"szt\",\"02-03-2024\",\"Rozliczono\",\"\"\n"
    "2,\"05-03-2024\",0,\"NieRozlicz\"\n");

// An entry's items are "1", name, symbol, price, unit, deposit for one piece and date. The two
// deposits, 0,50 and 5, are the source of the deposits that later tests expect.
const QString kSlownikTekst = QStringLiteral(
    "\"1\",\"Skrzynka\",\"SK\",\"2,50\",\"szt\",\"0,50\",\"01-03-2024\"\n"
    "\"1\",\"Paleta\",\"PA\",\"10\",\"szt\",\"5\",\"01-03-2024\"\n");

// Matches the head in kGlowa by short name and side, which decide the file opened. The address is
// left empty, so tests that check the address in a new head use PartnerZPrzekazania instead.
PartnerOpakowan Kowalski() {
    PartnerOpakowan p;
    p.strona = QStringLiteral("S");
    p.nazwa = QStringLiteral("Kowalski");
    p.nazwaCd = QStringLiteral("Jan");
    p.nip = QStringLiteral("1234567890");
    p.skrot = QStringLiteral("KOW");
    return p;
}

// A report line of the ledger.
QString Linia(int lp, const char* nazwa, const char* cena, int p, int w, const char* kaucja = "0") {
    // The arg calls fill the lowest free place marks first, so their order must follow the items.
    // The status is written as NieRozliczono even for equal quantities; a row that shows
    // Rozliczono therefore got it from the quantities and not from this text.
    return QStringLiteral("%1,\"%2\",\"X\",\"%3\",%4,%5,%6,\"szt\",\"02-03-2024\",\"NieRozliczono\",\"\"\n")
        .arg(lp)
        .arg(QString::fromUtf8(nazwa), QString::fromUtf8(cena))
        .arg(p)
        .arg(w)
        .arg(QString::fromUtf8(kaucja));
}
QString Raport(int nr, const QStringList& linie) {
    // The number also makes the day, so Raport(3, ...) is dated 03-03-2024; keep it between 1 and
    // 9 for a two-digit day. The line count comes from the list and agrees with the lines that
    // follow.
    return QStringLiteral("%1,\"0%1-03-2024\",%2,\"NieRozlicz\"\n").arg(nr).arg(linie.size()) + linie.join(QString());
}

// Puts a ledger and a dictionary in a test folder before the window opens. A null QString leaves
// that file out altogether, which is how the tests reach the path that creates a new ledger.
struct Opakowania : SrodowiskoTestowe {
    explicit Opakowania(const QString& zestawienie = kZestawienie, const QString& slownik = kSlownikTekst)
        : SrodowiskoTestowe({.dataListy = "15-03-2024"}) {
        if (!zestawienie.isNull()) folder.zapisz(kPlik, zestawienie);
        if (!slownik.isNull()) folder.zapisz(kSlownik, slownik);
    }
    QString katalog() const { return KatalogFirmy(stan); }
    StanOpakowan otworz(const PartnerOpakowan& p = Kowalski()) {
        auto o = OtworzOpakowania(katalog(), p, stan.data.DataListy, dialogi);
        // EXPECT and not ASSERT, as ASSERT returns without a value and cannot stand in a function
        // that returns one. A failed opening is recorded and the test goes on with an empty state.
        EXPECT_TRUE(o.has_value());
        return o ? *o : StanOpakowan{};
    }
    // Rows count from 1. Column 1 loads the row's report for editing, while column 0 is used by
    // the tests to choose a row for removal.
    void kliknij(StanOpakowan& s, int wiersz, int kolumna = 1) {
        KliknietoZestawienieOpakowan(s, katalog(), wiersz, kolumna, dialogi);
    }
    QString plik() const { return folder.czytaj(kPlik); }
    // Read from the disk at each call, so a check through it sees what a save really wrote and not
    // the window's state.
    ZestawienieOpakowan zestawienie() const { return CzytajZestawienieOpakowan(folder.czytajBajty(kPlik)).zestawienie; }
};

// Expects text with bare line feeds; a text that already has CRLF would get a second carriage
// return.
QString Crlf(QString t) { return t.replace(QStringLiteral("\n"), QStringLiteral("\r\n")); }

QStringList Teksty(const StanOpakowan& s) {
    QStringList t;
    for (std::size_t i = 0; i < s.zestawienie.size(); ++i)
        t << KomorkiZestawieniaOpakowan(s.zestawienie[i], static_cast<int>(i) + 1).mid(3).join(u';');
    return t;
}

}  // namespace

// ---- files and the opening

// The statement row's date: the last line's date item, or the report head's for a report without lines, as the item's
// text, of any length or letters; and the same in a copy of the window's state.
TEST(OtwarcieOpakowan, DataWierszaJakTekstPozycji) {
    const QString linia = QStringLiteral("1,\"Skrzynka\",\"SK\",\"2,50\",1,0,0,\"szt\",\"%1\",\"NieRozliczono\",\"\"\n");
    const QString zestawienie = kGlowa + QStringLiteral("1,\"02-03-2024\",1,\"NieRozlicz\"\n") + linia.arg(u"03-03-2024") +
                                QStringLiteral("2,\"04-03-2024\",0,\"NieRozlicz\"\n") +
                                QStringLiteral("3,\"05-03-2024\",1,\"NieRozlicz\"\n") + linia.arg(u"środa 6 marca 2024 r.") +
                                QStringLiteral("4,\"07-03-2024\",1,\"NieRozlicz\"\n") + linia.arg(u"") +
                                QStringLiteral("5,\"08-03-2024\",1,\"NieRozlicz\"\n") + linia.arg(u"łódź 12345");
    Opakowania o(zestawienie);
    const StanOpakowan s = o.otworz();
    const StanOpakowan kopia = s;
    // The fourth report has a line whose date is empty, and its row stays empty instead of taking
    // 07-03-2024 from the head. The head's date serves report 2 alone, which has no lines.
    const QStringList daty = {QStringLiteral("03-03-2024"), QStringLiteral("04-03-2024"),
                              QStringLiteral("środa 6 marca 2024 r."), QString(), QStringLiteral("łódź 12345")};
    ASSERT_EQ(s.zestawienie.size(), static_cast<std::size_t>(daty.size()));
    for (qsizetype i = 0; i < daty.size(); ++i) {
        const auto w = static_cast<std::size_t>(i);
        EXPECT_EQ(KomorkiZestawieniaOpakowan(s.zestawienie[w], 1).at(2), daty[i]) << i;
        EXPECT_EQ(KomorkiZestawieniaOpakowan(kopia.zestawienie[w], 1).at(2), daty[i]) << i;
    }
}

TEST(PlikOpakowan, CzytaIZapisujeBajtWBajt) {
    Opakowania o;
    const QByteArray dane = o.folder.czytajBajty(kPlik);
    const OdczytZestawieniaOpakowan odczyt = CzytajZestawienieOpakowan(dane);
    ASSERT_FALSE(odczyt.urwany);
    const ZestawienieOpakowan& z = odczyt.zestawienie;
    ASSERT_EQ(z.raporty.size(), 2u);
    EXPECT_EQ(z.raporty[0].pozycje.size(), 2u);
    EXPECT_TRUE(z.raporty[1].pozycje.empty());
    EXPECT_EQ(z.raporty[0].pozycje[0].Cena.tekst(), "2,50");
    // The items keep their text as written, the price with a comma and the deposit with a point.
    // Turning them into numbers on reading would break the byte for byte comparison below.
    EXPECT_EQ(z.raporty[0].pozycje[1].Kaucja.tekst(), "-1.25");
    EXPECT_EQ(z.naglowek.Skrot.tekst(), "KOW");
    EXPECT_EQ(ZapiszZestawienieOpakowan(z), dane);
    // a cut last line, or a report short of its lines, is reported and the cut report left out
    for (int obciete : {3, 70}) {
        // The second report is 31 bytes with its line end, and the cuts take 39 and 106. The first
        // cut thus ends inside the status of report 1's last line, the second inside that of its
        // first line; either way report 1 is short and report 2 is gone, so no report is left.
        const OdczytZestawieniaOpakowan urwany = CzytajZestawienieOpakowan(dane.left(dane.size() - obciete - 36));
        EXPECT_TRUE(urwany.urwany) << obciete;
        EXPECT_TRUE(urwany.zestawienie.raporty.empty()) << obciete;
    }
}

TEST(OtwarcieOpakowan, NowyLedgerKlientaIDostawcy) {
    Opakowania o{QString(), QString()};
    // postal code 6, post office 15, town 15, street 20, house number right-aligned in 3
    o.stan.tryby.StronaOpakowan = QStringLiteral("S");
    // The address below is one text of fixed columns: 6 + 15 + 15 + 20 + 3 signs with a blank
    // between each two make 63. A field of another width would shift all those after it, hence the
    // check of the size.
    o.stan.klient.NazwiskoKlienta = QStringLiteral("Kowalski");
    o.stan.klient.ImieKlienta = QStringLiteral("Jan");
    o.stan.klient.NipKlienta = QStringLiteral("1234567890");
    o.stan.klient.SkrotKlienta = QStringLiteral("KOW");
    o.stan.klient.AdresKlienta = QStringLiteral("90-001 ") + QStringLiteral("Łódź-Polesie").leftJustified(15) + u' ' +
                                 QStringLiteral("Łódź").leftJustified(15) + QStringLiteral(" Piotrkowska Wielka 1") +
                                 QStringLiteral("  12");
    ASSERT_EQ(o.stan.klient.AdresKlienta.size(), 63);
    // Shows that the opening itself makes the folder along with the file.
    ASSERT_FALSE(QDir(o.folder.sciezka() + "/FIRMA/Opakowania").exists());
    const StanOpakowan s = o.otworz(PartnerZPrzekazania(o.stan));
    // The head takes the town and not the post office, cuts the 20-sign street to 15, giving
    // "Piotrkowska Wie", and keeps the house number's leading blank. The date is the one handed to
    // the opening.
    EXPECT_EQ(o.plik(),
              "\"15-03-2024\",\"Kowalski\",\"Jan\",\"1234567890\",\"90-001\",\"Łódź           \",\"Piotrkowska Wie\","
              "\" 12\",\"\",\"KOW\",,0,,\r\n");
    EXPECT_TRUE(s.zestawienie.empty());
    EXPECT_EQ(s.tytul, "Opakowania - rozliczenie z Kowalski, Jan, 1234567890");
    EXPECT_TRUE(o.dialogi.pokazano("Uzupełnij słownik opakowań"));

    // The supplier has the same short name KOW, so only the letter Z keeps the two ledgers apart.
    // Its address comes in separate fields and is written as it stands, neither padded nor cut.
    o.stan.tryby.StronaOpakowan = QStringLiteral("Z");
    PrzekazanieKontrahenta& k = o.stan.kontrahent;
    k.NazwaKontrahenta = QStringLiteral("Hurt");
    k.NazwaKontrahentaCd = QStringLiteral("Sp. z o.o.");
    k.NipKontrahenta = QStringLiteral("5260001234");
    k.SkrotKontrahenta = QStringLiteral("KOW");
    k.KodPocztaKontrahenta = QStringLiteral(" 00-950 Warszawa");
    k.MiejscowoscKontrahenta = QStringLiteral("Warszawa");
    k.UlicaKontrahenta = QStringLiteral("Prosta");
    k.NumerDomuKontrahenta = QStringLiteral("5");
    k.NumerLokaluKontrahenta = QStringLiteral("7");
    o.otworz(PartnerZPrzekazania(o.stan));
    EXPECT_EQ(o.folder.czytaj("FIRMA\\Opakowania\\OpZKOW.dta"),
              "\"15-03-2024\",\"Hurt\",\"Sp. z o.o.\",\"5260001234\",\" 00-950 Warszawa\",\"Warszawa\",\"Prosta\","
              "\"5\",\"7\",\"KOW\",,0,,\r\n");
    // One sign more than kGlowa, since its single line feed is stored as CRLF and the cut street
    // is as long as the padded one.
    EXPECT_EQ(o.plik().size(), kGlowa.size() + 1) << "the customer's ledger stays as it was";
}

TEST(OtwarcieOpakowan, ZnacznikBrakuOperacjiINazwyOdrzucone) {
    {
        QString glowa = kZestawienie;
        // The reports stay in the file and only the flag changes, so the empty statement below is
        // the flag's doing. The dictionary must be loaded all the same.
        glowa.replace(QStringLiteral(",,0,,"), QStringLiteral(",,1,,"));
        Opakowania o(glowa);
        const StanOpakowan s = o.otworz();
        EXPECT_TRUE(o.dialogi.pokazano("Brak wpisu operacji opakowaniami"));
        EXPECT_TRUE(s.zestawienie.empty());
        EXPECT_EQ(s.slownik, QStringList({"Skrzynka", "Paleta"}));
    }
    // The short name becomes part of a file name, so an empty one or one with a path or drive sign
    // is refused. The refusal has to come before the folder is made, which the last two checks in
    // the loop show.
    for (const char* skrot : {"A/B", "..", "C:", "", "A\\B"}) {
        Opakowania o{QString(), QString()};
        PartnerOpakowan p = Kowalski();
        p.skrot = QString::fromUtf8(skrot);
        EXPECT_FALSE(OtworzOpakowania(o.katalog(), p, o.stan.data.DataListy, o.dialogi)) << skrot;
        EXPECT_TRUE(o.dialogi.pokazano("Brak skrótu partnera - popraw w zbiorze")) << skrot;
        EXPECT_TRUE(o.folder.pliki().empty()) << skrot;
        EXPECT_FALSE(QDir(o.folder.sciezka() + "/FIRMA/Opakowania").exists()) << skrot;
    }
}

TEST(OtwarcieOpakowan, LedgerUcietyPokazujeRaportyPrzedUcieciem) {
    // prices that change inside a report and between reports
    const QString zestawienie = kGlowa + Raport(1, {Linia(1, "A", "1,10", 3, 0), Linia(2, "B", "2", 1, 0), Linia(3, "A", "1,10", 0, 1)}) +
                                Raport(2, {Linia(1, "B", "2", 4, 4)}) + Raport(3, {Linia(1, "A", "0,5", 2, 7)});
    const QStringList cale = Teksty(Opakowania(zestawienie).otworz());
    // Row 1 is worked out line by line: received 3 × 1,10 + 1 × 2 = 5,3, issued 1 × 1,10 = 1,1,
    // difference 4,2. Using one price for the whole report would give another value.
    ASSERT_EQ(cale, QStringList({"4;5,3;1;1,1;4,2;0;3;NieRozliczono", "4;8;4;8;0;0;1;Rozliczono",
                                 "2;1;7;3,5;-2,5;0;1;NieRozliczono"}));
    const QByteArray bajty = Opakowania(zestawienie).folder.czytajBajty(kPlik);
    // Tries each length from the empty file to the whole one, so cuts fall inside the head, inside
    // items and exactly between reports. The window must show as many rows as the reader finds
    // whole reports, and name the file in a message exactly when the reader calls it cut.
    for (qsizetype n = 0; n <= bajty.size(); ++n) {
        Opakowania o(zestawienie);
        o.folder.zapiszBajty(kPlik, bajty.left(n));
        const OdczytZestawieniaOpakowan odczyt = CzytajZestawienieOpakowan(bajty.left(n));
        const StanOpakowan s = o.otworz();
        EXPECT_EQ(Teksty(s), cale.mid(0, static_cast<qsizetype>(odczyt.zestawienie.raporty.size()))) << n;
        EXPECT_EQ(o.dialogi.komunikaty().join(u'|').contains(u"OpSKOW.dta"), odczyt.urwany) << n;
    }
}

TEST(OtwarcieOpakowan, LiczbyLiniiWKazdejPostaci) {
    // a line's quantities and deposit as the leading number with a decimal point reads them, at a price of 2,50
    struct Przypadek {
        const char *opis, *pozycje, *komorki;  // the line's items from the quantity received to the deposit; the
                                               // row's figures from the quantity received on
    };
    // Quantities are rounded to whole pieces before the value is taken: 2.5 becomes 3 and gives
    // 7,5, and -2.5 becomes -3. The deposit keeps two places, so 0.125 shows as 0,13. Ten digits
    // at 2,50 give 3086419725, more than a 32-bit signed integer holds, and -0 must show as a
    // plain 0.
    const Przypadek przypadki[] = {
        {"plain", "12,5,3.5", "12;30;5;12,5;17,5;3,5"},
        {"quoted", "\"12\",\"5\",\"3.5\"", "12;30;5;12,5;17,5;3,5"},
        {"halves away from zero", "2.5,-2.5,-2.5", "3;7,5;-3;-7,5;15;-2,5"},
        {"a comma ends the number", "\"12,5\",5,\"3,5\"", "12;30;5;12,5;17,5;3"},
        {"blanks around", " 7 ,0, 1.25 ", "7;17,5;0;0;17,5;1,25"},
        {"a deposit of three decimals", "1,0,0.125", "1;2,5;0;0;2,5;0,13"},
        {"quantities past the usual", "70,-3,12.", "70;175;-3;-7,5;182,5;12"},
        {"ten digits, an empty deposit", "1234567890,0,", "1234567890;3086419725;0;0;3086419725;0"},
        {"no numbers", "abc,-0,x", "0;0;0;0;0;0"},
    };
    for (const Przypadek& p : przypadki) {
        const QString linia = QStringLiteral("1,\"Skrzynka\",\"SK\",\"2,50\",%1,\"szt\",\"02-03-2024\",\"NieRozliczono\",\"\"\n")
                                  .arg(QString::fromUtf8(p.pozycje));
        Opakowania o(kGlowa + QStringLiteral("1,\"02-03-2024\",1,\"NieRozlicz\"\n") + linia);
        const StanOpakowan s = o.otworz();
        ASSERT_EQ(s.zestawienie.size(), 1u) << p.opis;
        EXPECT_EQ(KomorkiZestawieniaOpakowan(s.zestawienie[0], 1).mid(3, 6).join(u';'), QString::fromUtf8(p.komorki)) << p.opis;
    }
}

// ---- the statement and the report grid

TEST(ZestawienieOpakowan, WierszeISumy) {
    Opakowania o(kGlowa + Raport(1, {Linia(1, "A", "1,10", 3, 0), Linia(2, "A", "1,10", 0, 2)}) +
                 Raport(2, {Linia(1, "B", "1", 10, 10)}) + Raport(3, {Linia(1, "B", "1", 10, 7)}) + Raport(4, {}));
    StanOpakowan s = o.otworz();
    // Report 4 has no lines and counts as settled, as does report 2 with 10 received and 10
    // issued. Report 3 is short by three pieces and stays open.
    EXPECT_EQ(Teksty(s), QStringList({"3;3,3;2;2,2;1,1;0;2;NieRozliczono", "10;10;10;10;0;0;1;Rozliczono",
                                      "10;10;7;7;3;0;1;NieRozliczono", "0;0;0;0;0;0;0;Rozliczono"}));
    // Totals of pieces over all rows: 3 + 10 + 10 + 0 = 23 received and 2 + 10 + 7 + 0 = 19
    // issued, so the difference 4 is in pieces and not in money.
    EXPECT_EQ(s.lbIloscPrzyjeta, "23");
    EXPECT_EQ(s.lbIloscWydana, "19");
    EXPECT_EQ(s.lbRoznica, "4");

    // only column 1 loads a report
    o.kliknij(s, 1, 2);
    EXPECT_TRUE(s.raport.empty());
    EXPECT_FALSE(s.numerRaportu);
    // With no report loaded the six totals are empty texts. A loaded report without lines gives
    // six zeros instead, as the click on row 4 shows below.
    EXPECT_EQ(SumyRaportuOpakowan(s), QStringList(6, QString()));
    o.kliknij(s, 1);
    ASSERT_EQ(s.raport.size(), 2u);
    EXPECT_EQ(s.numerRaportu, 1);
    EXPECT_EQ(s.lbRaport, "Raport przyjęcia i wydania opakowań z dnia :01-03-2024");
    EXPECT_EQ(SumyRaportuOpakowan(s), QStringList({"3", "3,3", "2", "2,2", "1,1", "0"}));
    o.kliknij(s, 4);
    EXPECT_TRUE(s.raport.empty());
    EXPECT_EQ(SumyRaportuOpakowan(s), QStringList({"0", "0", "0", "0", "0", "0"}));
}

TEST(ZestawienieOpakowan, LiniaRaportuIJejEdycja) {
    Opakowania o;
    StanOpakowan s = o.otworz();
    s.cmbSlownik = QStringLiteral("Skrzynka");
    // Choosing a kind copies its price from the dictionary and sets both quantities to 0, so the
    // quantities have to be typed after this call.
    WybranoOpakowanie(s, o.katalog());
    EXPECT_EQ(s.txtCena, "2,50");
    EXPECT_EQ(s.txtIloscPrzyjeta, "0");
    EXPECT_EQ(s.txtIloscW, "0");
    s.txtIloscPrzyjeta = QStringLiteral("10");
    s.txtIloscW = QStringLiteral("4");
    // The difference 10 - 4 = 6 gives the value 6 × 2,50 = 15 and the deposit 6 × 0,50 = 3, the
    // last from the dictionary's deposit for one piece.
    PrzeliczLinieOpakowan(s);
    EXPECT_EQ(s.lbRoznicaIlosci, "6");
    EXPECT_EQ(s.lbRoznicaWartosci, "15");
    EXPECT_EQ(s.txtKaucja, "3");
    ASSERT_TRUE(DodajLinieOpakowan(s, "15-03-2024", o.dialogi));
    EXPECT_EQ(KomorkiRaportuOpakowan(s.raport[0], 1),
              QStringList({"1", "Skrzynka", "SK", "2,50", "10", "25", "4", "10", "3", "szt", "15-03-2024"}));
    // An empty price turns into 1 on the next calculation. It stays 1 from here on, which matters
    // for the line added near the end of this test.
    s.txtCena.clear();
    PrzeliczLinieOpakowan(s);
    EXPECT_EQ(s.txtCena, "1");
    // A decimal point is refused with a message and the report keeps its one line; numbers typed
    // in the window take a comma.
    s.txtIloscW = QStringLiteral("4.5");
    EXPECT_FALSE(DodajLinieOpakowan(s, "15-03-2024", o.dialogi));
    EXPECT_TRUE(o.dialogi.pokazano(" Seperatorem liczb jest przecinek !"));
    EXPECT_EQ(s.raport.size(), 1u);

    struct {
        int kolumna;
        const char* odpowiedz;  // nullptr: cancelled
        const char* komorka;    // the cell after the answer
        bool separator;
    } przypadki[] = {
        {4, "12,6", "13", false}, {6, "7", "7", false},     {8, "7", "7,00", false}, {8, "0", "7,00", false},
        {8, "", "7,00", false},   {4, nullptr, "13", false}, {4, "1.5", "13", true},  {6, "abc", "7", true},
    };
    // The cases share one report line and run in order, so a refused answer must leave what the
    // case before it put there: the deposit stays 7,00 after "0" and after an empty answer.
    // Quantities are rounded, 12,6 to 13. The dialogs are cleared each time so that an earlier
    // message cannot satisfy the check.
    for (const auto& p : przypadki) {
        o.dialogi.wyczysc();
        if (p.odpowiedz) o.dialogi.wpisz(QString::fromUtf8(p.odpowiedz));
        else o.dialogi.anuluj();
        ZmienKomorkeRaportuOpakowan(s, 1, p.kolumna, o.dialogi);
        EXPECT_EQ(KomorkiRaportuOpakowan(s.raport[0], 1).value(p.kolumna), p.komorka) << p.kolumna << p.odpowiedz;
        EXPECT_EQ(o.dialogi.pokazano(" Seperatorem liczb jest przecinek !"), p.separator) << p.odpowiedz;
    }
    // the totals follow the edits; other columns ask nothing
    EXPECT_EQ(SumyRaportuOpakowan(s), QStringList({"13", "32,5", "7", "17,5", "15", "7"}));
    o.dialogi.wyczysc();
    ZmienKomorkeRaportuOpakowan(s, 1, 5, o.dialogi);
    EXPECT_TRUE(o.dialogi.zapis().empty());

    // PrzeliczLinieOpakowan is not called after this change, so the new line takes the deposit 3
    // worked out earlier for 10 and 4. Once the first line is removed, the totals below are this
    // line's alone, at the price 1.
    s.txtIloscW = QStringLiteral("1");
    ASSERT_TRUE(DodajLinieOpakowan(s, "15-03-2024", o.dialogi));
    UsunLinieRaportuOpakowan(s, 1, o.dialogi);
    EXPECT_EQ(SumyRaportuOpakowan(s), QStringList({"10", "10", "1", "1", "9", "3"}));
    UsunLinieRaportuOpakowan(s, 1, o.dialogi);
    o.dialogi.wyczysc();
    UsunLinieRaportuOpakowan(s, 1, o.dialogi);
    EXPECT_TRUE(o.dialogi.pokazano("Przeciez nie ma co usuwać!"));
}

TEST(ZestawienieOpakowan, Slownik) {
    struct {
        const char* opis;
        const char* nazwa;
        const char* cena;
        const char* jednostka;
        QString slownik;  // after the save
        const char* komunikat;
    } przypadki[] = {
        {"the prompt in any case", " WYBIERZ opakowanie", "1", "szt", kSlownikTekst, " Nie wpisana nazwa opakowania "},
        {"a name differing in case updates the entry, an empty price becomes 1", "SKRZYNKA", "", "",
         QStringLiteral("\"1\",\"Skrzynka\",\"S2\",\"1\",\"szt\",\"0,2\",\"15-03-2024\"\n"
                        "\"1\",\"Paleta\",\"PA\",\"10\",\"szt\",\"5\",\"01-03-2024\"\n"),
         nullptr},
        {"a new kind keeps its empty price", "Butla", "", "kg",
         kSlownikTekst + QStringLiteral("\"1\",\"Butla\",\"S2\",\"\",\"kg\",\"0,2\",\"15-03-2024\"\n"),
         "Wpisane opakowanie "},
    };
    for (const auto& p : przypadki) {
        Opakowania o;
        StanOpakowan s = o.otworz();
        s.cmbSlownik = QString::fromUtf8(p.nazwa);
        s.txtSymbol = QStringLiteral("S2");
        s.txtCena = QString::fromUtf8(p.cena);
        s.txtJednMiary = QString::fromUtf8(p.jednostka);
        s.txtJednostkowaKaucja = QStringLiteral("0,2");
        ZapiszSlownikOpakowan(s, o.katalog(), o.stan.data.DataListy, o.dialogi);
        EXPECT_EQ(o.folder.czytaj(kSlownik), Crlf(p.slownik)) << p.opis;
        if (p.komunikat) {
            EXPECT_TRUE(o.dialogi.pokazano(QString::fromUtf8(p.komunikat))) << p.opis;
        }
    }
    // a kind without its unit proposes "szt"
    Opakowania o(kZestawienie, QStringLiteral("\"1\",\"Worek\",\"W\",\"3\",\"\",\"1\",\"01-03-2024\"\n"));
    StanOpakowan s = o.otworz();
    s.cmbSlownik = QStringLiteral("Worek");
    // A unit left over from earlier typing must not survive the choice of a kind that has none of
    // its own.
    s.txtJednMiary = QStringLiteral("kg");
    WybranoOpakowanie(s, o.katalog());
    EXPECT_EQ(s.txtJednMiary, "szt");
    EXPECT_EQ(s.txtKaucja, "0");
}

// ---- the saves

TEST(ZapisOpakowan, ZapisZmianRaportu) {
    Opakowania o(kGlowa + Raport(1, {Linia(1, "A", "2", 5, 1), Linia(2, "B", "3", 2, 2)}) +
                 Raport(2, {Linia(1, "C", "0", 4, 0)}));
    StanOpakowan s = o.otworz();
    o.kliknij(s, 1);
    UsunLinieRaportuOpakowan(s, 1, o.dialogi);
    ASSERT_TRUE(ZapiszZmianyRaportuOpakowan(s, o.katalog(), o.dialogi));
    // Line B moves up to number 1, the head's count falls to 1, and the status is worked out again
    // from 2 received and 2 issued. Report 2 keeps its text, as only the loaded report is
    // rewritten.
    EXPECT_EQ(o.plik(), Crlf(kGlowa + QStringLiteral("1,\"01-03-2024\",1,\"NieRozlicz\"\n"
                                                     "1,\"B\",\"X\",\"3\",2,2,0,\"szt\",\"02-03-2024\",\"Rozliczono\",\"\"\n") +
                             Raport(2, {Linia(1, "C", "0", 4, 0)})));
    EXPECT_EQ(Teksty(s)[0], "2;6;2;6;0;0;1;Rozliczono");
    EXPECT_TRUE(o.dialogi.pokazano("Zmiany wprowadzone "));

    // no report loaded, or its number gone from the ledger meanwhile: nothing is written
    const QByteArray przed = o.folder.czytajBajty(kPlik);
    NowyRaportOpakowan(s);
    EXPECT_FALSE(ZapiszZmianyRaportuOpakowan(s, o.katalog(), o.dialogi));
    // Report 2 is loaded first and the file is then replaced by one that has only report 1. The
    // save has to look the number up in the file as it is now and not trust the rows on the
    // screen.
    o.kliknij(s, 2);
    o.folder.zapisz(kPlik, kGlowa + Raport(1, {}));
    const QByteArray inny = o.folder.czytajBajty(kPlik);
    EXPECT_FALSE(ZapiszZmianyRaportuOpakowan(s, o.katalog(), o.dialogi));
    EXPECT_EQ(o.folder.czytajBajty(kPlik), inny);
    EXPECT_TRUE(o.dialogi.pokazano("W zestawieniu nie ma już raportu nr 2"));
    // Proves that the replacement really changed the file; without that the comparison with `inny`
    // could pass on the old content.
    EXPECT_NE(przed, inny);
}

TEST(ZapisOpakowan, DopisanieIUsuniecieRaportu) {
    Opakowania o(kGlowa);
    StanOpakowan s = o.otworz();
    // A report may be added with no lines; it is written as a head with the count 0.
    ASSERT_TRUE(DopiszRaportOpakowan(s, o.katalog(), "15-03-2024", o.dialogi));
    EXPECT_EQ(o.plik(), Crlf(kGlowa + "1,\"15-03-2024\",0,\"NieRozlicz\"\n"));
    s.cmbSlownik = QStringLiteral("Paleta");
    WybranoOpakowanie(s, o.katalog());
    s.txtIloscPrzyjeta = QStringLiteral("2");
    PrzeliczLinieOpakowan(s);
    ASSERT_TRUE(DodajLinieOpakowan(s, "15-03-2024", o.dialogi));
    ASSERT_TRUE(DopiszRaportOpakowan(s, o.katalog(), "16-03-2024", o.dialogi));
    // The head carries the date of the save and the line the date given when it was added. The
    // deposit 10 is two pieces at 5 each.
    EXPECT_TRUE(o.plik().endsWith(
        "2,\"16-03-2024\",1,\"NieRozlicz\"\r\n"
        "1,\"Paleta\",\"PA\",\"10\",2,0,10,\"szt\",\"15-03-2024\",\"NieRozliczono\",\"\"\r\n"));
    // Adding a report does not empty the window's lines, so this third report holds the same
    // Paleta line, as the row with 2 pieces after the removal shows.
    ASSERT_TRUE(DopiszRaportOpakowan(s, o.katalog(), "17-03-2024", o.dialogi));
    ASSERT_EQ(s.zestawienie.size(), 3u);

    // removing row 2 numbers the others again, each keeping its status from its quantities
    o.kliknij(s, 2, 0);
    ASSERT_TRUE(UsunRaportOpakowan(s, o.katalog(), o.dialogi));
    const ZestawienieOpakowan z = o.zestawienie();
    ASSERT_EQ(z.raporty.size(), 2u);
    // Report 3 of 17-03-2024 becomes number 2, so the numbers in the file run without a gap and
    // keep matching the rows.
    EXPECT_EQ(z.raporty[0].naglowek.Numer.tekst(), "1");
    EXPECT_EQ(z.raporty[1].naglowek.Numer.tekst(), "2");
    EXPECT_EQ(z.raporty[1].naglowek.Data.tekst(), "17-03-2024");
    EXPECT_EQ(Teksty(s), QStringList({"0;0;0;0;0;0;0;Rozliczono", "2;20;0;0;20;10;1;NieRozliczono"}));
    for (int i = 0; i < 2; ++i) {
        // Row 1 both times, because the remaining report moves up after the first removal.
        o.kliknij(s, 1, 0);
        ASSERT_TRUE(UsunRaportOpakowan(s, o.katalog(), o.dialogi));
    }
    EXPECT_EQ(o.plik(), Crlf(kGlowa));
    EXPECT_FALSE(UsunRaportOpakowan(s, o.katalog(), o.dialogi)) << "no row chosen";
}

TEST(ZapisOpakowan, ZapisyZostajaPrzyPartnerzeOkna) {
    Opakowania o;
    // The state the partner is taken from is gone once this statement ends, so the window has to
    // keep the partner itself.
    StanOpakowan s = o.otworz(PartnerZPrzekazania([] {
        AppState a;
        a.tryby.StronaOpakowan = QStringLiteral("S");
        a.klient.SkrotKlienta = QStringLiteral("KOW");
        return a;
    }()));
    // another window hands over another partner after the opening
    o.stan.tryby.StronaOpakowan = QStringLiteral("Z");
    o.stan.kontrahent.SkrotKontrahenta = QStringLiteral("INNY");
    ASSERT_TRUE(DopiszRaportOpakowan(s, o.katalog(), "15-03-2024", o.dialogi));
    // The ledger opened had two reports, and the third shows that the save went to the partner of
    // the opening although the shared state now names another one.
    EXPECT_EQ(o.zestawienie().raporty.size(), 3u);
    EXPECT_FALSE(QFile::exists(o.folder.sciezka() + "/FIRMA/Opakowania/OpZINNY.dta"));
}

TEST(ZapisOpakowan, NieudanyZapisZostawiaPlik) {
    Opakowania o;
    StanOpakowan s = o.otworz();
    o.kliknij(s, 1);
    // the temporary file cannot be made: its name is taken by a folder
    ASSERT_TRUE(QDir().mkpath(o.folder.sciezka() + "/FIRMA/Opakowania/OpSTKOW.dta"));
    const QByteArray przed = o.folder.czytajBajty(kPlik);
    EXPECT_FALSE(ZapiszZmianyRaportuOpakowan(s, o.katalog(), o.dialogi));
    o.kliknij(s, 1, 0);
    EXPECT_FALSE(UsunRaportOpakowan(s, o.katalog(), o.dialogi));
    // Both the save of changes and the removal fail here, and the ledger keeps each byte, since
    // the new content goes to the temporary file first.
    EXPECT_EQ(o.folder.czytajBajty(kPlik), przed);
    // a ledger cut inside a report is never written back
    QDir(o.folder.sciezka() + "/FIRMA/Opakowania/OpSTKOW.dta").removeRecursively();
    // Forty bytes take the whole of report 2 and the end of report 1's last line. The blocking
    // folder is gone by now, so the refusals below are due to the cut alone.
    o.folder.zapiszBajty(kPlik, przed.left(przed.size() - 40));
    const QByteArray urwany = o.folder.czytajBajty(kPlik);
    EXPECT_FALSE(DopiszRaportOpakowan(s, o.katalog(), "15-03-2024", o.dialogi));
    EXPECT_FALSE(UsunRaportOpakowan(s, o.katalog(), o.dialogi));
    EXPECT_EQ(o.folder.czytajBajty(kPlik), urwany);
}

// ---- the printouts

namespace {

QStringList Wzor(const QString& nazwa) {
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/") + nazwa));
    plik.open(QIODevice::ReadOnly);
    QString t = QString::fromUtf8(plik.readAll());
    // Without this the split would give an empty last line that the printout does not have.
    if (t.endsWith(u'\n')) t.chop(1);
    return t.split(u'\n');
}

struct WydrukOpakowan : Opakowania {
    explicit WydrukOpakowan(const QString& zestawienie) : Opakowania(zestawienie) {
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Pod Lipą");
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Anna");
        stan.wlasna.NipFirmy = QStringLiteral("7251234567");
        stan.parametry.WystawiajacyImie = QStringLiteral("Ewa");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Lis");
        // A mark that neither printout sets: the tests can tell a margin replaced by printing,
        // three blanks for the report and two for the summary, from one left alone after a cancel.
        stan.druk.MarginesWydruku = QStringLiteral("#");
    }
};

}  // namespace

TEST(WydrukOpakowan, RaportDnia) {
    WydrukOpakowan o(kGlowa + Raport(1, {Linia(1, "Skrzynka", "2,50", 10, 4, "3"),
                                         Linia(2, "Paleta EUR z atestem sanitarnym", "0,5", 0, 2, "-15.5"),
                                         Linia(3, "Kontener", "123456,78", 1, 0, "0")}));
    StanOpakowan s = o.otworz();
    o.kliknij(s, 1);
    DrukujRaportOpakowan(s, o.stan, o.uslugi);
    EXPECT_EQ(o.dialogi.zapis().front().tekst, "Wydruk rozliczenia opakowania z dnia :15-03-2024");
    PorownajWydruk(o.wydruk.linie, Wzor("opakowania_raport.txt"));
    EXPECT_EQ(o.stan.druk.MarginesWydruku, "   ");
    EXPECT_EQ(o.wydruk.zadania, 1);
}

TEST(WydrukOpakowan, ZestawienieNaDzien) {
    // Skrzynka balances in every line, Butla is missing from the dictionary
    WydrukOpakowan o(kGlowa + Raport(1, {Linia(1, "Skrzynka", "2,50", 4, 4), Linia(2, "Paleta", "10", 1, 3, "-10")}) +
                     Raport(2, {Linia(1, "Paleta", "10", 2, 2), Linia(2, "Butla", "1,5", 0, 5, "-2.5"),
                                Linia(3, "Paleta", "10", 0, 1)}));
    StanOpakowan s = o.otworz();
    DrukujZestawienieOpakowan(s, o.katalog(), o.stan, o.uslugi);
    PorownajWydruk(o.wydruk.linie, Wzor("opakowania_zestawienie.txt"));
    EXPECT_EQ(o.stan.druk.MarginesWydruku, "  ");
}

TEST(WydrukOpakowan, ZestawienieKomorkiPrzycietePoBajtach) {
    // texts longer than their cells cut as the cells cut them: a number to its last signs, a name to its first ones,
    // Polish letters kept
    WydrukOpakowan o(kGlowa + QStringLiteral("1,\"02-03-2024\",1,\"NieRozlicz\"\n"
                                            "12345,\"Skrzynka żółta z pokrywą i uchwytem\",\"SYMBOL-DLUGI\",\"123456,78\",3,1,"
                                            "-15.5,\"sztuki\",\"02-03-2024\",\"NieRozliczono\",\"\"\n"));
    StanOpakowan s = o.otworz();
    DrukujZestawienieOpakowan(s, o.katalog(), o.stan, o.uslugi);
    // Numbers keep their last signs: 12345 shows as 345, and 3 × 123456,78 = 370370,34 as 0370,34.
    // The name keeps its first 28 signs, counted in letters and not in bytes, so Polish letters do
    // not shorten it.
    EXPECT_TRUE(o.wydruk.linie.contains(
        QStringLiteral("  |345|Skrzynka żółta z pokrywą i u|L-DLUGI|tuki|456,78|     3|0370,34|     1|23456,78|  -15,5|02-03-2024|")))
        << o.wydruk.linie.join(u'\n').toStdString();
}

TEST(WydrukOpakowan, AnulowanieNicNieDrukuje) {
    // Both printouts ask before they start. After a cancel no printer may have been made, no line
    // printed and the margin not touched.
    for (bool zestawienie : {false, true}) {
        WydrukOpakowan o(kZestawienie);
        StanOpakowan s = o.otworz();
        o.kliknij(s, 1);
        o.dialogi.odpowiedz(Odpowiedz::Anuluj);
        if (zestawienie) DrukujZestawienieOpakowan(s, o.katalog(), o.stan, o.uslugi);
        else DrukujRaportOpakowan(s, o.stan, o.uslugi);
        EXPECT_EQ(o.drukarka, nullptr) << zestawienie;
        EXPECT_TRUE(o.wydruk.linie.isEmpty()) << zestawienie;
        EXPECT_EQ(o.stan.druk.MarginesWydruku, "#") << zestawienie;
    }
}

namespace {
// Reports of every form a ledger holds: counts quoted, with a fraction rounded up or below zero, names holding a
// comma, a line spread over two lines, prices bare, empty or changing, lines settled and not.
QString RaportyWszelkichPostaci() {
    // The count 2.5 in report 3 stands for three lines and the -1 in report 4 for none. In report
    // 5 the line breaks after five items and goes on with six more, so a reader must count items
    // and not line ends.
    QString t = Raport(1, {Linia(1, "Skrzynka", "2,50", 10, 4, "3"), Linia(2, "Paleta, EUR", "10", 1, 1)});
    t += QStringLiteral("2,\"03-03-2024\",\"2\",\"NieRozlicz\"\n") + Linia(1, "A", "1,10", 3, 0) + Linia(2, "B", "", 0, 2, "-1.5");
    t += QStringLiteral("3,\"04-03-2024\",2.5,\"NieRozlicz\"\n") + Linia(1, "A", "1,10", 3, 0) + Linia(2, "A", "0,5", 1, 0) +
         Linia(3, "C", "7", 0, 9);
    t += QStringLiteral("4,\"05-03-2024\",-1,\"NieRozlicz\"\n");
    t += QStringLiteral("5,\"06-03-2024\",1,\"NieRozlicz\"\n1,\"D\",\"X\",2.5,4\n1,0.5,\"szt\",\"06-03-2024\",\"NieRozliczono\",\"\"\n");
    t += Raport(6, {});
    return t;
}
}  // namespace

TEST(OtwarcieOpakowan, RaportyWszelkichPostaciJakCzytaneRekordami) {
    // the pass over the reports gives each report's items as the reading item by item does, at every cut
    const QByteArray bajty = (kGlowa + RaportyWszelkichPostaci()).toUtf8();
    for (qsizetype n = 0; n <= bajty.size(); ++n) {
        // Two readers over the same bytes go in step, one through the pass and one item by item.
        // Both must take the head first; a cut that leaves no whole head has no reports to compare
        // and is skipped.
        CzytnikPozycji a(bajty.left(n)), b(bajty.left(n));
        NaglowekZestawieniaOpakowan glowa;
        if (a.koniec() || !RekordCaly<NaglowekZestawieniaOpakowan>(CzytajRekord(a, glowa), a)) continue;
        CzytajRekord(b, glowa);
        PrzegladRaportowOpakowan przeglad(9);
        RaportOpakowan r;
        while (!a.koniec()) {
            WidokRaportuOpakowan w;
            const bool cale = przeglad.nastepny(a, w);
            // Both ways must agree on whether the next report is whole. At the first one that is
            // not, the comparison of this cut ends, as no further whole report can follow.
            ASSERT_EQ(cale, CzytajRaportOpakowan(b, r, 9)) << n;
            if (!cale) break;
            // Equal positions after each report matter as much as equal items, because a
            // difference here would shift the reading of all later reports.
            ASSERT_EQ(a.pozycja(), b.pozycja()) << n;
            std::vector<WidokPozycji> widoki;
            const WidokRaportuOpakowan oczekiwany = WidokRaportu(r, 9, widoki);
            ASSERT_EQ(w.linii, oczekiwany.linii) << n;
            for (int k = 0; k < 4; ++k) EXPECT_EQ(w.naglowek[k].surowe(), oczekiwany.naglowek[k].surowe()) << n;
            // The views of the lines lie in one row, nine to a line, so item k of line j is at j *
            // 9 + k, both from 0.
            for (int i = 0; i < w.linii * 9; ++i) EXPECT_EQ(w.linie[i].surowe(), oczekiwany.linie[i].surowe()) << n << ' ' << i;
        }
    }
    // a ledger of many runs of the pass: the statement of the same reports over and over
    const QStringList raz = Teksty(Opakowania(kGlowa + RaportyWszelkichPostaci()).otworz());
    ASSERT_EQ(raz.size(), 6);
    QString wiele = kGlowa;
    QStringList oczekiwane;
    for (int i = 0; i < 2500; ++i) {
        wiele += RaportyWszelkichPostaci();
        oczekiwane += raz;
    }
    // 4 << 18 is 1048576 signs, the size meant to make the pass go in several runs. If the blocks
    // get shorter, raise the number of repeats and do not lower this bound.
    ASSERT_GT(wiele.size(), 4 << 18);
    Opakowania o(wiele);
    // The report numbers start again at 1 in each block, so the 15000 rows must come from the
    // order in the file and not from looking up numbers.
    EXPECT_EQ(Teksty(o.otworz()), oczekiwane);
    EXPECT_TRUE(o.dialogi.komunikaty().isEmpty());
}

TEST(WydrukOpakowan, ZestawienieWieluBiegowWKolejnosciRodzajow) {
    // the ledger of the summary above over and over, read in many runs: each kind's lines in the ledger's order,
    // the kinds in the order they first come
    const QString blok = Raport(1, {Linia(1, "Skrzynka", "2,50", 4, 4), Linia(2, "Paleta", "10", 1, 3, "-10")}) +
                         Raport(2, {Linia(1, "Paleta", "10", 2, 2), Linia(2, "Butla", "1,5", 0, 5, "-2.5"),
                                    Linia(3, "Paleta", "10", 0, 1)});
    constexpr int kRazy = 3000;
    QString zestawienie = kGlowa;
    for (int i = 0; i < kRazy; ++i) zestawienie += blok;
    ASSERT_GT(zestawienie.size(), 4 << 18);
    WydrukOpakowan o(zestawienie);
    StanOpakowan s = o.otworz();
    DrukujZestawienieOpakowan(s, o.katalog(), o.stan, o.uslugi);
    const QStringList wzor = Wzor("opakowania_zestawienie.txt");
    // Picks the detail lines of one kind. The prefix takes a one-digit line number set to the
    // right of three places, which holds since the lines here are numbered 1 to 3; the name is in
    // the 28 columns from position 7.
    const auto szczegoly = [](const QStringList& linie, const QString& rodzaj) {
        QStringList w;
        for (const QString& l : linie)
            if (l.startsWith(QStringLiteral("  |  ")) && l.mid(7, 28).trimmed() == rodzaj) w << l;
        return w;
    };
    for (const QString& rodzaj : {QStringLiteral("Paleta"), QStringLiteral("Butla")}) {
        QStringList oczekiwane;
        // The expected lines are the small printout's lines for the kind, repeated whole, so a run
        // finished out of turn would show as a wrong order.
        for (int i = 0; i < kRazy; ++i) oczekiwane += szczegoly(wzor, rodzaj);
        EXPECT_EQ(szczegoly(o.wydruk.linie, rodzaj), oczekiwane) << rodzaj.toStdString();
    }
    QStringList razem;
    for (const QString& l : o.wydruk.linie)
        if (l.startsWith(QStringLiteral("  | x |"))) razem << l.mid(7, 28).trimmed();
    // Each kind gets one total however many runs it was read in. Skrzynka has none, as it balances
    // in each line.
    EXPECT_EQ(razem, QStringList({"Paleta", "Butla", "Ogółem"}));
    // Each block after the first adds six printed lines, 2999 × 6 = 17994 in all, and the rest of
    // the printout does not grow.
    EXPECT_EQ(o.wydruk.linie.size(), wzor.size() + (kRazy - 1) * 6);
}

TEST(OtwarcieOpakowan, DuzyLedgerCzytanyWBiegachJakMaly) {
    // a large ledger is read in pieces while its runs go through it, its head read first: whatever the head, the
    // statement holds the ledger's whole reports in order, and where the head leaves the reports after it as they are
    // (`poRaportach`), the window and the printout show what they show of the same reports in a small ledger
    const struct {
        const char* opis;
        QString glowa;
        bool poRaportach;
    } kGlowy[] = {
        {"zwykla", kGlowa, true},
        {"crlf", Crlf(kGlowa), true},
        {"dluzsza niz poczatek pliku", QString(kGlowa).replace(QStringLiteral("Kowalski"), QString(5000, u'K')), true},
        {"bez operacji", QString(kGlowa).replace(QStringLiteral(",,0,,"), QStringLiteral(",,1,,")), true},
        {"pusta linia przed", QStringLiteral("\n") + kGlowa, false},
        {"tekst przez dwie linie", QString(kGlowa).replace(QStringLiteral("Kowalski"), QStringLiteral("Kowal\nski")), false},
        {"za krotka", QStringLiteral("\"01-03-2024\",\"Kowalski\"\n"), false},
        {"za dluga", QString(kGlowa).replace(QStringLiteral(",,0,,\n"), QStringLiteral(",,0,,,,\n")), false},
    };
    const QString blok = RaportyWszelkichPostaci();
    constexpr int kRazy = 2500;
    // the printed lines of the reports by kind, and the kinds of the total lines in order
    const auto poRodzajach = [](const QStringList& linie) {
        QMap<QString, QStringList> w;
        for (const QString& l : linie) {
            if (l.startsWith(QStringLiteral("  | x |"))) w[QStringLiteral("<razem>")] << l.mid(7, 28).trimmed();
            else if (l.startsWith(QStringLiteral("  |")) && !QStringList({"---", "===", "lp."}).contains(l.mid(3, 3)))
                w[l.mid(7, 28).trimmed()] << l;
        }
        return w;
    };
    for (const auto& g : kGlowy) {
        SCOPED_TRACE(g.opis);
        QString wiele = g.glowa;
        for (int i = 0; i < kRazy; ++i) wiele += blok;
        ASSERT_GT(wiele.size(), 4 << 18);
        WydrukOpakowan duzy(wiele);
        // Taken before the window opens, so the comparison after the printout shows that neither
        // opening nor printing wrote to the ledger.
        const QByteArray bajty = duzy.folder.czytajBajty(kPlik);
        const StanOpakowan d = duzy.otworz();
        const OdczytZestawieniaOpakowan odczyt = CzytajZestawienieOpakowan(bajty);
        // A ledger flagged as having no operations shows no rows although the reader still finds
        // its reports, so the counts are compared only when there are rows.
        if (!d.zestawienie.empty()) {
            ASSERT_EQ(d.zestawienie.size(), odczyt.zestawienie.raporty.size());
            for (std::size_t r = 0; r < d.zestawienie.size(); ++r)
                ASSERT_EQ(d.zestawienie[r].pozycji, static_cast<int>(odczyt.zestawienie.raporty[r].pozycje.size())) << r;
        }
        DrukujZestawienieOpakowan(d, duzy.katalog(), duzy.stan, duzy.uslugi);
        EXPECT_EQ(duzy.folder.czytajBajty(kPlik), bajty);
        if (!g.poRaportach) continue;
        WydrukOpakowan maly(g.glowa + blok);
        const StanOpakowan s = maly.otworz();
        DrukujZestawienieOpakowan(s, maly.katalog(), maly.stan, maly.uslugi);
        QStringList oczekiwane;
        for (int i = 0; i < kRazy; ++i) oczekiwane += Teksty(s);
        EXPECT_EQ(Teksty(d), oczekiwane);
        if (!s.zestawienie.empty()) {
            // The totals of the large ledger are exactly 2500 times those of one block, so a run
            // that is lost or counted twice shows here.
            EXPECT_EQ(d.lbIloscPrzyjeta.toLongLong(), kRazy * s.lbIloscPrzyjeta.toLongLong());
            EXPECT_EQ(d.lbIloscWydana.toLongLong(), kRazy * s.lbIloscWydana.toLongLong());
        }
        QMap<QString, QStringList> wydrukowane = poRodzajach(maly.wydruk.linie);
        for (auto k = wydrukowane.begin(); k != wydrukowane.end(); ++k) {
            if (k.key() == u"<razem>") continue;
            // A copy is needed, since *k grows in the loop; adding the growing list to itself
            // would double it at each step. The totals are skipped above because they are printed
            // once per kind, whatever the number of blocks.
            const QStringList raz = *k;
            for (int i = 1; i < kRazy; ++i) *k += raz;
        }
        EXPECT_EQ(poRodzajach(duzy.wydruk.linie), wydrukowane);
        // Size alone must not bring up another message, such as one about a cut file.
        EXPECT_EQ(duzy.dialogi.komunikaty(), maly.dialogi.komunikaty());
    }
}
