/*
 * Checks the yearly payment sheet along its whole path: loading the year file, editing a cell,
 * importing from the VAT-7 declaration or the payroll cards, exporting sums to PIT-5 and writing
 * the file back. The sheet has headings in row 0, months in rows 1 to 12 and totals in row 13. The
 * file has one line a month, with decimal points and without the computed column 3. Load, edit,
 * import and save return a sheet with a success flag, so the tests compare that sheet, the bytes
 * on disk and the recorded dialogs. The fixture holds the folder, state and dialogs these calls
 * share.
 */
#include "core/taxes/arkusz_wplat.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/taxes/zapis_pit5.h"
#include "support/pit5_testowe.h"
#include "support/place_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A table case builds its own instance, so it does not inherit the state or the recorded dialogs
// of the case before it. The Pit5 and VAT7 folders are made here; the case without a VAT7 folder
// removes it again.
struct SrodowiskoArkusza : SrodowiskoTestowe {
    SrodowiskoArkusza() : SrodowiskoTestowe({.dataListy = "15-04-2024"}) {
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Pit5"));
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/VAT7"));
        stan.parametry.SciezkaPlac = folder.sciezka() + QStringLiteral("/Lurvek");
        // The selected firm and the base firm get the same short name, so these tests do not tell
        // which of the two builds a path.
        stan.firma.SkrotFirmyWybranej = stan.firma.SkrotFirmy;
    }
    // Returns the raw bytes, because the tests check the stored form as well: CRLF line ends,
    // decimal points and empty items.
    QByteArray plik(int rok = 2024) const {
        return folder.czytajBajty(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA%1.dta").arg(rok));
    }
    void zapiszPlik(const QByteArray& b, int rok = 2024) const {
        folder.zapiszBajty(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA%1.dta").arg(rok), b);
    }
    // Uses EXPECT because an ASSERT macro returns without a value and cannot stand in a function
    // that returns a sheet. Tests that expect the load to fail call WczytajArkuszWplat themselves.
    ArkuszWplat wczytaj(int rok = 2024, int m = 3) {
        WynikArkuszaWplat w = WczytajArkuszWplat(stan, rok, m, dialogi);
        EXPECT_TRUE(w.wykonano) << dialogi.komunikaty().join(u'|').toStdString();
        return w.arkusz;
    }
    // VAT7\VATR<mm>2024.dta with items 61 and 63.
    void vat7(const char* mm, const char* p61, const char* p63, int pozycji = 94) const {
        // Items other than 61 and 63 are empty quoted strings. With pozycji 80 both amounts are
        // still there and the file merely ends early, so that case tests the length and not a
        // missing amount.
        QByteArray b;
        for (int nr = 1; nr <= pozycji; ++nr) {
            if (nr == 61) b += QByteArray("\"") + p61 + "\"\r\n";
            else if (nr == 63) b += QByteArray("\"") + p63 + "\"\r\n";
            else b += "\"\"\r\n";
        }
        folder.zapiszBajty(QStringLiteral("FIRMA\\VAT7\\VATR") + QString::fromLatin1(mm) + QStringLiteral("2024.dta"), b);
    }
};

// Copies a whole row, so one comparison covers its eight columns. The row number is not checked;
// it must lie between 0 and 13.
QStringList Wiersz(const ArkuszWplat& a, int w) {
    return QStringList(a.komorki[static_cast<std::size_t>(w)].begin(), a.komorki[static_cast<std::size_t>(w)].end());
}

// Builds a year file whose lines differ only in the month number. The pattern must start with the
// comma that follows the number: with ",1,2" month 3 becomes 3,1,2 and a CRLF.
QByteArray Dwanascie(const char* wzor) {
    QByteArray b;
    for (int m = 1; m <= 12; ++m) b += QByteArray::number(m) + wzor + "\r\n";
    return b;
}

}  // namespace

// Loading a year that has no file is a success and already writes the file, before any save.
TEST(WczytajArkuszWplat, RokBezPlikuTworzyDwanascieMiesiecy) {
    SrodowiskoArkusza s;
    const ArkuszWplat a = s.wczytaj();
    EXPECT_EQ(s.plik(), Dwanascie(",,,,,,,,,,,"));
    EXPECT_EQ(a.Caption, QStringLiteral("Arkusz wpłat za rok 2024"));
    EXPECT_EQ(Wiersz(a, 0), (QStringList{"Miesiąc", "SkladkiZUS", "FunduszPra", "Razem  ZUS", "SkłZdr7.75", "WplatyPit5",
                                         "WpłatyPit4", "WpłatyVAT7"}));
    // Column 3 is the sum of columns 1 and 2 and shows 0 even when both are empty; the other
    // amounts stay empty.
    EXPECT_EQ(Wiersz(a, 5), (QStringList{"5", "", "", "0", "", "", "", ""}));
    // An empty year gives 0 in the totals, except in the VAT-7 column, which stays empty.
    EXPECT_EQ(Wiersz(a, 13), (QStringList{"Razem ", "0", "0", "0", "0", "0", "0", ""}));
    EXPECT_FALSE(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Pit5")).entryList(QDir::Files).contains(u"wplatyTFIRMA2024.dta"));

    // Saved unchanged: every amount 0.
    ASSERT_TRUE(ZapiszArkuszWplat(a, s.stan, s.dialogi).wykonano);
    // Saving writes 0 for the six amounts that loading left empty, so the file changes although no
    // cell was edited. The last five items remain empty.
    EXPECT_EQ(s.plik(), Dwanascie(",0,0,0,0,0,0,,,,,"));
}

// Items 2 and 3 of a line go to columns 1 and 2, and items 4 to 7 go to columns 4 to 7, because
// column 3 is computed: 812.5 + 66.6 = 879.1.
TEST(WczytajArkuszWplat, SumyKolumnIDodatnieVat7) {
    SrodowiskoArkusza s;
    QByteArray b = "1,812.5,66.6,270.4,150,0.1,120,,,,,\r\n2,0.2,0.1,,,0.2,-45,,,,,\r\n3,,,,,,30,,,,,\r\n";
    // The remaining months are needed even though they are empty, since a file with fewer than
    // twelve lines fails to load.
    for (int m = 4; m <= 12; ++m) b += QByteArray::number(m) + ",,,,,,,,,,,\r\n";
    s.zapiszPlik(b);
    const ArkuszWplat a = s.wczytaj();
    EXPECT_EQ(Wiersz(a, 1), (QStringList{"1", "812,5", "66,6", "879,1", "270,4", "150", "0,1", "120"}));
    EXPECT_EQ(Wiersz(a, 2), (QStringList{"2", "0,2", "0,1", "0,3", "", "", "0,2", "-45"}));
    // The VAT-7 total adds positive amounts only: 120 + 30 = 150, with -45 left out. In column 6,
    // 0.1 + 0.2 must show as 0,3 without binary rounding digits.
    EXPECT_EQ(Wiersz(a, 13), (QStringList{"Razem ", "812,7", "66,7", "879,4", "270,4", "150", "0,3", "150"}));
}

TEST(ZmienKomorkeArkusza, OdpowiedziWpisaneIZapisane) {
    struct Przypadek {
        const char* odpowiedz;  // nullptr: cancelled
        const char* komorka;
        const char* zapis;      // item 2 of month 4
    };
    // The cell keeps the typed text and only the save converts it. So abc stays visible but is
    // stored as 0, and 1 234,50 loses its space and trailing zero. A plain 0, an empty answer and
    // a cancelled dialog leave the cell empty.
    const Przypadek przypadki[] = {{"0", "", "0"},           {"", "", "0"},         {nullptr, "", "0"},
                                   {"0,00", "0,00", "0"},    {"1 234,50", "1 234,50", "1234.5"},
                                   {"abc", "abc", "0"},      {"-12,345", "-12,345", "-12.345"}};
    for (const Przypadek& p : przypadki) {
        SrodowiskoArkusza s;
        const ArkuszWplat a = s.wczytaj();
        // The answer is queued before the call, because the dialog takes it while
        // ZmienKomorkeArkusza runs.
        if (p.odpowiedz) s.dialogi.wpisz(QString::fromUtf8(p.odpowiedz));
        else s.dialogi.anuluj();
        const WynikArkuszaWplat w = ZmienKomorkeArkusza(a, 4, 1, s.dialogi);
        EXPECT_EQ(w.arkusz.komorka(4, 1), QString::fromUtf8(p.komorka)) << p.odpowiedz;
        ASSERT_EQ(s.dialogi.zapis().size(), 1u);
        EXPECT_EQ(s.dialogi.zapis()[0].tekst, QStringLiteral("Wpisz nowa wartość i zapisz zmiany do  4\nAktualna wartość = "));
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("Nowa wartość  pozycja 4"));
        ASSERT_TRUE(ZapiszArkuszWplat(w.arkusz, s.stan, s.dialogi).wykonano);
        // Index 3 is month 4. Splitting at the line feed leaves the carriage return, so the
        // expected text ends with it.
        EXPECT_EQ(s.plik().split('\n')[3], QByteArray("4,") + p.zapis + ",0,0,0,0,0,,,,,\r") << p.odpowiedz;
    }
}

TEST(ZapiszArkuszWplat, ZaliczkaPIT5ZapisanaWMiedzyczasieZostaje) {
    SrodowiskoArkusza s;
    // The sheet must be loaded before the PIT-5 save below. Its month 3 is then still empty while
    // the file gets 777, which is the conflict this test needs.
    ArkuszWplat a = s.wczytaj(2024, 5);
    // The PIT-5 window saves month 3 while the sheet is open.
    OknoPIT5 o = OknoTestowePIT5();
    o.txtMM = QStringLiteral("03");
    o.txtROK = QStringLiteral("2024");
    o.txtZaliczkaMiesieczna = QStringLiteral("777");
    ASSERT_TRUE(ZapiszMiesiacPIT5(o, s.stan, s.dialogi).wykonano);
    a.zmien(5, 5, QStringLiteral("300,5"));
    // Row 13 and column 3 are computed, so the 999 typed into them must reach neither the file nor
    // the returned sheet.
    a.zmien(13, 1, QStringLiteral("999"));
    a.zmien(5, 3, QStringLiteral("999"));
    const WynikArkuszaWplat w = ZapiszArkuszWplat(a, s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano);
    const QList<QByteArray> linie = s.plik().split('\n');
    // The untouched month 3 takes its value from the file and not from the older sheet, which
    // would have written 0 over 777.
    EXPECT_EQ(linie[2], "3,0,0,0,777,0,0,,,,,\r");
    EXPECT_EQ(linie[4], "5,0,0,0,300.5,0,0,,,,,\r");
    // The total is made from the merged data: 777 from the file plus 300.5 from the edited cell.
    EXPECT_EQ(w.arkusz.komorka(13, 5), QStringLiteral("1077,5"));
    EXPECT_EQ(w.arkusz.komorka(5, 3), QStringLiteral("0"));
}

// The sheet carries the year it was loaded for, and the save goes to that year's file. Here the
// state is dated 2024 and the sheet is for 2023.
TEST(ZapiszArkuszWplat, RokWczytanyNawetGdyOknoPIT5PokazujeInny) {
    SrodowiskoArkusza s;
    ArkuszWplat a = s.wczytaj(2023, 3);
    a.zmien(2, 6, QStringLiteral("50"));
    ASSERT_TRUE(ZapiszArkuszWplat(a, s.stan, s.dialogi).wykonano);
    EXPECT_EQ(s.plik(2023).split('\n')[1], "2,0,0,0,0,50,0,,,,,\r");
    EXPECT_TRUE(s.plik(2024).isEmpty());
}

TEST(ZapiszArkuszWplat, AwariaIUcietyPlikZostawiajaPlik) {
    SrodowiskoArkusza s;
    const QByteArray pelny = Dwanascie(",1,2,3,4,5,6,,,,,");
    s.zapiszPlik(pelny);
    ArkuszWplat a = s.wczytaj();
    a.zmien(1, 1, QStringLiteral("100"));
    // Passed to the save as a hook that gets a step number. Throwing at step 0 imitates a failed
    // disk access, and the error must end as a message and a false flag.
    const auto awaria = [](int krok) {
        if (krok == 0) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
    };
    WynikArkuszaWplat w = ZapiszArkuszWplat(a, s.stan, s.dialogi, awaria);
    EXPECT_FALSE(w.wykonano);
    EXPECT_EQ(w.arkusz.komorka(1, 1), QStringLiteral("100"));
    EXPECT_EQ(s.plik(), pelny);
    EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
    // One file in the folder means the failed save left no partly written file beside the
    // original.
    EXPECT_EQ(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Pit5")).entryList(QDir::Files).size(), 1);

    // A file cut after the sheet was loaded.
    s.dialogi.wyczysc();
    // The cut falls exactly at the start of month 11, so ten whole lines remain and only the
    // number of lines is wrong.
    const QByteArray uciety = pelny.left(pelny.indexOf("11,"));
    s.zapiszPlik(uciety);
    w = ZapiszArkuszWplat(a, s.stan, s.dialogi);
    EXPECT_FALSE(w.wykonano);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("wplatyFIRMA2024.dta")));
    EXPECT_EQ(s.plik(), uciety);

    // A cut file at the load: its rows shown, named, not written back.
    s.dialogi.wyczysc();
    const WynikArkuszaWplat l = WczytajArkuszWplat(s.stan, 2024, 3, s.dialogi);
    EXPECT_FALSE(l.wykonano);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("wplatyFIRMA2024.dta")));
    EXPECT_EQ(l.arkusz.komorka(10, 1), QStringLiteral("1"));
    // Months after the cut stay blank, and so does the totals row: sums over ten months would look
    // like a full year.
    EXPECT_TRUE(l.arkusz.komorka(11, 0).isEmpty());
    EXPECT_TRUE(l.arkusz.komorka(13, 0).isEmpty());
    s.dialogi.wyczysc();
    EXPECT_FALSE(ZapiszArkuszWplat(l.arkusz, s.stan, s.dialogi).wykonano);
    EXPECT_EQ(s.plik(), uciety);
    // Both files have twelve lines but a bad month 4: first text in place of an amount, then one
    // item too few.
    for (const QByteArray& zly : {QByteArray(pelny).replace("4,1,2,", "4,\"x\",2,"), QByteArray(pelny).replace("4,1,2,", "4,1,")}) {
        s.zapiszPlik(zly);
        EXPECT_FALSE(WczytajArkuszWplat(s.stan, 2024, 3, s.dialogi).wykonano);
        EXPECT_EQ(s.plik(), zly);
    }
}

// Item 61 is taken as it is and item 63 with a minus, so 350 there gives -350. An empty item
// counts as 0, and both a comma and a point are read as the decimal sign.
TEST(ImportujVat7DoArkusza, Pozycje61I63) {
    struct Przypadek {
        const char* p61;
        const char* p63;
        const char* komorka;
    };
    const Przypadek przypadki[] = {{"1200", "0", "1200"}, {"0", "350", "-350"}, {"1200,50", "0", "1200,5"},
                                   {"12.5", "0", "12,5"}, {"", "0", "0"}};
    for (const Przypadek& p : przypadki) {
        SrodowiskoArkusza s;
        s.vat7("03", p.p61, p.p63);
        const WynikArkuszaWplat w = ImportujVat7DoArkusza(s.wczytaj(), 3, s.stan, s.dialogi);
        EXPECT_TRUE(w.wykonano) << p.p61 << s.dialogi.komunikaty().join(u"|").toStdString();
        EXPECT_EQ(w.arkusz.komorka(3, 7), QString::fromLatin1(p.komorka)) << p.p61;
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    }
    SrodowiskoArkusza s;
    s.vat7("03", "0", "350");
    ArkuszWplat a = ImportujVat7DoArkusza(s.wczytaj(), 3, s.stan, s.dialogi).arkusz;
    a.zmien(1, 7, QStringLiteral("100"));
    ASSERT_TRUE(ZapiszArkuszWplat(a, s.stan, s.dialogi).wykonano);
    // The sheet is read again from disk. The imported -350 of month 3 does not lower the total,
    // which stays at the 100 of month 1.
    EXPECT_EQ(s.wczytaj().komorka(13, 7), QStringLiteral("100"));
}

// After a failed import the sheet must equal the one passed in. A missing file and a missing
// folder give the same message, while a short file and a non-numeric item give different error
// numbers.
TEST(ImportujVat7DoArkusza, BrakIUszkodzonaDeklaracja) {
    const struct {
        const char* opis;
        const char* p61;
        int pozycji;
        bool folder;
        const char* komunikat;
    } przypadki[] = {{"missing", nullptr, 0, true, "Brak wykonanego i zapisanego Vat7 na ten miesiac ! "},
                     {"no VAT7 folder", nullptr, 0, false, "Brak wykonanego i zapisanego Vat7 na ten miesiac ! "},
                     {"80 items", "5", 80, true, "Błąd nr 62 w lini 2 "},
                     {"item 61 letters", "abc", 94, true, "Błąd nr 13 w lini 2 "}};
    for (const auto& p : przypadki) {
        SrodowiskoArkusza s;
        if (!p.folder) QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/VAT7")).removeRecursively();
        if (p.p61) s.vat7("03", p.p61, "0", p.pozycji);
        const ArkuszWplat a = s.wczytaj();
        const WynikArkuszaWplat w = ImportujVat7DoArkusza(a, 3, s.stan, s.dialogi);
        EXPECT_FALSE(w.wykonano) << p.opis;
        EXPECT_EQ(w.arkusz.komorki, a.komorki) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(p.komunikat))) << p.opis;
    }
}

TEST(ImportujPlaceDoArkusza, WlascicielIPracownicy) {
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<const char*, std::vector<WpisKartyTestowy>>> karty;
        QStringList kolumny;  // 1, 2, 3, 4, 6
    };
    // Z = 2 * 500 + 20 + 30 = 1050; column 1 adds 131 (15.5) and 95 (4.5).
    const WpisKartyTestowy wlasciciel = WpisWlasciciela("500", "20", "30", "15.5", "4.5", "3000", "9", "1.25");
    // A copy of the owner's entry that differs in two numbers. If it were counted, the expected
    // row would no longer match that of the owner's entry alone.
    WpisKartyTestowy pominiety = wlasciciel;
    pominiety.liczby[150] = QStringLiteral("2");
    pominiety.liczby[107] = QStringLiteral("99999");
    // In the owner's row 1050 + 15.5 + 4.5 = 1070, column 3 is 1070 + 15.5 = 1085.5, and 232.5
    // equals 3000 at 9 - 1.25 = 7.75 percent. Column 6 adds up the employees: 150 + 230 = 380.
    const Przypadek przypadki[] = {
        {"owner first, then employees", {{"ABC", {wlasciciel}}, {"E1", {WpisPracownika("150", "1")}}, {"E2", {WpisPracownika("230", "1")}}},
         {"1070", "15,5", "1085,5", "232,5", "380"}},
        {"owner last, 150 = 2 ignored",
         {{"E1", {WpisPracownika("0.1", "1")}}, {"ABC", {pominiety, wlasciciel}}},
         {"1070", "15,5", "1085,5", "232,5", "0,1"}},
        {"no owner", {{"E1", {WpisPracownika("150", "1")}}}, {"0", "", "0", "0", "150"}},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoArkusza s;
        // NIE gets no card in any case, so a listed code without a card must be skipped and not
        // reported as an error.
        QStringList kody = {"ABC", "E1", "E2", "NIE"};
        ZapiszListePlac(s.folder, QStringLiteral("Lurvek"), QStringLiteral("FIRMA"), kody);
        for (const auto& [kod, wpisy] : p.karty)
            ZapiszKartePlac(s.folder, QStringLiteral("Lurvek"), QStringLiteral("FIRMA"), QString::fromLatin1(kod),
                            QStringLiteral("2403"), wpisy);
        ArkuszWplat a = s.wczytaj();
        // Column 5 is not filled from payroll. The value 44 shows that the import leaves it alone,
        // as it does column 7 and the next month.
        a.zmien(3, 5, QStringLiteral("44"));
        const WynikArkuszaWplat w = ImportujPlaceDoArkusza(a, 3, s.stan, s.dialogi);
        ASSERT_TRUE(w.wykonano) << p.opis << s.dialogi.komunikaty().join(u'|').toStdString();
        const ArkuszWplat& n = w.arkusz;
        EXPECT_EQ((QStringList{n.komorka(3, 1), n.komorka(3, 2), n.komorka(3, 3), n.komorka(3, 4), n.komorka(3, 6)}),
                  p.kolumny)
            << p.opis;
        EXPECT_EQ(n.komorka(3, 5), QStringLiteral("44")) << p.opis;
        EXPECT_EQ(n.komorka(3, 7), QString()) << p.opis;
        EXPECT_EQ(Wiersz(n, 4), Wiersz(a, 4)) << p.opis;
    }
}

TEST(ImportujPlaceDoArkusza, ZlaSciezkaNicNieZmienia) {
    SrodowiskoArkusza s;
    s.stan.parametry.SciezkaPlac.clear();
    const ArkuszWplat a = s.wczytaj();
    const WynikArkuszaWplat w = ImportujPlaceDoArkusza(a, 3, s.stan, s.dialogi);
    EXPECT_FALSE(w.wykonano);
    EXPECT_EQ(w.arkusz.komorki, a.komorki);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Źle wybrana sciezka do płac")));
}

TEST(EksportujArkuszDoPIT5, SumyDoMiesiaca) {
    SrodowiskoArkusza s;
    QByteArray b = "1,10,1,2.5,150,0,0,,,,,\r\n2,10,1,2.5,160,0,0,,,,,\r\n3,10,1,2.5,999,0,0,,,,,\r\n";
    for (int m = 4; m <= 12; ++m) b += QByteArray::number(m) + ",10,1,2.5,0,0,0,,,,,\r\n";
    s.zapiszPlik(b);
    ArkuszWplat a = s.wczytaj();
    a.zmien(2, 5, QStringLiteral("160,00"));
    // Text in the computed column 3 must not matter, because the exported ZUS sum comes from
    // columns 1 and 2.
    a.zmien(1, 3, QStringLiteral("abc"));
    const struct {
        int m;
        const char* zaliczki;
        const char* zus;
        // Advances and ZUS stop before the chosen month, while NFZ includes it. For month 3 that
        // is 150 + 160 = 310, 2 x 11 = 22 and 3 x 2.5 = 7.5; for month 1 the first two are 0.
        const char* nfz;
    } przypadki[] = {{1, "0", "0", "2,5"}, {3, "310", "22", "7,5"}, {12, "1309", "121", "30"}};
    for (const auto& p : przypadki) {
        s.dialogi.wyczysc();
        const auto e = EksportujArkuszDoPIT5(a, OkresMiesiaca{p.m, 2024}, s.dialogi);
        ASSERT_TRUE(e) << p.m;
        EXPECT_EQ(e->txtSumaZaliczek, QString::fromLatin1(p.zaliczki)) << p.m;
        EXPECT_EQ(e->txtSkladkiZUS, QString::fromLatin1(p.zus)) << p.m;
        EXPECT_EQ(e->txtSkladkiNFZ, QString::fromLatin1(p.nfz)) << p.m;
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Przeniesiono - wylicz i zapisz "});
    }
    // A period of another year, or no period at all, gives no result and one message that names
    // the sheet's year.
    for (const std::optional<OkresMiesiaca>& inny : {std::optional<OkresMiesiaca>(OkresMiesiaca{3, 2023}),
                                                     std::optional<OkresMiesiaca>()}) {
        s.dialogi.wyczysc();
        EXPECT_FALSE(EksportujArkuszDoPIT5(a, inny, s.dialogi));
        EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("2024")));
    }
}
