/*
 * Tests the yearly analysis: opening the year file into a grid with totals, editing cells, saving
 * either the opening stock or the whole grid, and printing the yearly summary from the monthly
 * ledgers. Most tests write the same prepared year, open it as a model, change the model or its
 * text boxes and then check the file, the messages or the printed lines. A model that failed to
 * load must not be saved. Expected figures are pinned as texts, since rounding and decimal commas
 * are part of the result.
 */
#include "core/books/analiza_roczna.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "support/wydruki_ksiegi_testowe.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
const char* const kNaglowek = "\"Firma Roku\",\"Wiśniewski\",\"Adam\",\"US Radom\",\"7251002030\",\"01-01-2021\",\"12345,67\","
                              "\"02-01-2021\",10,0,0";
// January with no purchases yet, February, March whose revenue and expenses cancel, April; the rest empty;
// December's indicator 0,95.
QStringList LinieRoku() {
    QStringList l{QString::fromUtf8(kNaglowek),
                  "1,12345.67,0,200,12000,1000,800,1.5,0,\"0,9\",5",
                  "2,12000,500,100,11800,1500,900,3,0,\"0,9\",7",
                  "3,0,0,-100,0,100,0,0,0,\"0,9\",2",
                  "4,11800,1000,0,11000,3000,2000,3,0,\"0,9\",12"};
    for (int m = 5; m <= 11; ++m) l << QStringLiteral("%1,0,0,0,0,0,0,0,0,\"0,9\",0").arg(m);
    l << QStringLiteral("12,0,0,0,0,0,0,0,0,\"0,95\",0");
    return l;
}
const QString kPlik = QStringLiteral("FIRMA\\ksiega\\ksia2021.dta");

// A plain struct, not a gtest fixture, so a test can make several of them, each with its own
// folder and messages: one for each case of a loop, or a second one for a damaged file.
struct Srodowisko : SrodowiskoWydrukowKsiegi {
    Srodowisko() : SrodowiskoWydrukowKsiegi(QStringLiteral("15-06-2021")) {}
    void rokTestowy() { folder.zapisz(kPlik, LinieRoku().join(u'\n') + u'\n'); }
    // Splits on CRLF, so a file written back with other line ends would come out as one long
    // string and fail the comparison. The empty piece after the last line is dropped.
    QStringList linieRoku() const { return folder.czytaj(kPlik).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
    // Returns the boxes as the model filled them, as if nothing had been typed. Tests change
    // single fields of this copy. The values are given by position, so their order must follow
    // that of PolaAnalizy.
    PolaAnalizy pola(const ModelAnalizy& m) const {
        return {m.txtRemanentPoczatkowyR, m.txtDataRemanentuPoczatkowego, m.txtWskaznikProporcji, m.txtMiesiac};
    }
};
}  // namespace

// Pins the grid and the totals of the prepared year. March, whose revenue of 100 and expenses of
// -100 add up to 0, is left out of the sums of money and the averages, though its 2 entries still
// count.
TEST(AnalizaRoczna, OtwarcieRoku) {
    Srodowisko s;
    s.rokTestowy();
    const ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
    ASSERT_TRUE(m.wczytany);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    // Mies, RemanentPM, Przychod, Zakupy, Wydatki, RemanentKM, ZyskNarastaj, ZyskRemanent, Marża, IloscPoz
    EXPECT_EQ(m.siatka[0], (QStringList{"1", "12345,67", "1000", "0", "200", "12000", "800", "454", "1,5", "5"}));
    // From here the margin is cumulative revenue over cumulative purchases: (1000 + 1500) / 500 =
    // 5, not the 3 stored in the file. April gives 5500 / 1500 = 3,67, again without March.
    EXPECT_EQ(m.siatka[1], (QStringList{"2", "12000", "1500", "500", "100", "11800", "900", "1154", "5", "7"}));
    EXPECT_EQ(m.siatka[2], (QStringList{"3", "0", "100", "0", "-100", "0", "0", "0", "0", "2"}));
    EXPECT_EQ(m.siatka[3], (QStringList{"4", "11800", "3000", "1000", "0", "11000", "2000", "2354", "3,67", "12"}));
    EXPECT_EQ(m.txtRemanentPoczatkowyR, QStringLiteral("12345,67"));
    EXPECT_EQ(m.txtDataRemanentuPoczatkowego, QStringLiteral("01-01-2021"));
    // The indicator comes from December's line, 0,95, although the other months hold 0,9.
    EXPECT_EQ(m.txtWskaznikProporcji, QStringLiteral("0,95"));
    EXPECT_EQ(m.txtMiesiac, QStringLiteral("06"));
    EXPECT_EQ(m.Label19, QStringLiteral("2021"));
    // April's closing stock, the last month with data, counts as the final one. Less the opening
    // 12345,67 it gives -1345,67, and 3700 - 1345,67 = 2354,33 is the profit of the year.
    EXPECT_EQ(m.lbRemanentKoncowy, QStringLiteral("11000"));
    EXPECT_EQ(m.LbRoznicaRemanentow, QStringLiteral("-1345,67"));
    EXPECT_EQ(m.lbRazemPrzychod, QStringLiteral("5500"));
    EXPECT_EQ(m.lbRazemZakupy, QStringLiteral("1500"));
    EXPECT_EQ(m.LbRazemWydatki, QStringLiteral("300"));
    EXPECT_EQ(m.LbOgolemZakupy, QStringLiteral("1800"));
    EXPECT_EQ(m.LbZyskRoku, QStringLiteral("2354,33"));
    EXPECT_EQ(m.lbZyskNarastajaco, QStringLiteral("3700"));
    // Both averages run over the three counted months: (1,5 + 5 + 3,67) / 3 = 3,39 for the margin
    // and (200 + 100 + 0) / 3 = 100 for the expenses.
    EXPECT_EQ(m.LbMarzaSr, QStringLiteral("3,39"));
    EXPECT_EQ(m.LbSredniaW, QStringLiteral("100"));
    EXPECT_EQ(m.lbRazemIloscPoz, QStringLiteral("26"));
}

TEST(AnalizaRoczna, BrakPlikuTworzyRok) {
    Srodowisko s;
    const ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
    // A missing year is reported and then created at once with a header from the company's own
    // data and twelve zero months, so the model still counts as loaded.
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral(" Kasiega na rok bieżacy nie jest jeszcze otwarta ")});
    ASSERT_TRUE(m.wczytany);
    const QStringList l = s.linieRoku();
    ASSERT_EQ(l.size(), 13);
    EXPECT_EQ(l[0], QStringLiteral("\"SKLEP\",\"Nowak\",\"Jan\",\"\",\"5250000000\",\"\",0,\"15-06-2021\",0,0,0"));
    EXPECT_EQ(l[12], QStringLiteral("12,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(m.lbRemanentKoncowy, QStringLiteral("0"));
    // With no month holding data, the averages have to come out as 0 instead of dividing by zero.
    EXPECT_EQ(m.LbMarzaSr, QStringLiteral("0"));
    EXPECT_EQ(m.siatka[5][7], QStringLiteral("0"));

    // A year file cut short is named and never written.
    Srodowisko u;
    u.folder.zapisz(kPlik, QString::fromUtf8(kNaglowek) + QStringLiteral("\n1,0,0"));
    const QByteArray przed = u.folder.czytajBajty(kPlik);
    // The file ends in the middle of January, so the model stays unloaded. Saving from it would
    // replace what is left of the year with empty figures, which is why the save must refuse.
    ModelAnalizy c = OtworzAnalize(u.stan, u.dialogi);
    EXPECT_FALSE(c.wczytany);
    EXPECT_TRUE(u.dialogi.komunikaty().value(0).startsWith(QStringLiteral(" Błąd 62 w Linii 4")));
    EXPECT_FALSE(ZapiszRemanentAnalizy(u.stan, c, u.pola(c), u.dialogi));
    EXPECT_EQ(u.folder.czytajBajty(kPlik), przed);
}

// Covers which answers change a cell. Zero, an empty answer, a cancelled prompt and text that is
// no number leave it as it was; a comma and a point both work as decimal separator and are shown
// as a comma.
TEST(AnalizaRoczna, EdycjaKomorki) {
    const struct {
        const char* opis;
        // A lambda without captures converts to a plain function pointer. It queues the answer
        // before the edit, since the scripted dialogs do not wait for anyone.
        void (*skrypt)(DialogiSkryptowe&);
        int kolumna;
        bool zmiana;
        const char* komorka;
    } przypadki[] = {
        {"zero", [](DialogiSkryptowe& d) { d.wpisz("0"); }, 2, false, "1000"},
        {"cancel", [](DialogiSkryptowe& d) { d.anuluj(); }, 2, false, "1000"},
        {"empty", [](DialogiSkryptowe& d) { d.wpisz(""); }, 3, false, "0"},
        {"a comma", [](DialogiSkryptowe& d) { d.wpisz("1,5"); }, 3, true, "1,5"},
        {"a point", [](DialogiSkryptowe& d) { d.wpisz("1.5"); }, 4, true, "1,5"},
        {"every grosz of a large amount", [](DialogiSkryptowe& d) { d.wpisz("1234567,89"); }, 5, true, "1234567,89"},
        {"no number", [](DialogiSkryptowe& d) { d.wpisz("12a"); }, 1, false, "12345,67"},
        {"the income column", [](DialogiSkryptowe& d) { d.wpisz("5"); }, 6, false, "800"},
    };
    for (const auto& p : przypadki) {
        Srodowisko s;
        s.rokTestowy();
        ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
        p.skrypt(s.dialogi);
        // Rows are counted from 1 and siatka from 0, so row 1 is siatka[0]. Column numbers are the
        // same in both, because column 0 holds the month. Column 6 is worked out from the others
        // and refuses editing.
        EXPECT_EQ(EdytujKomorkeAnalizy(m, 1, p.kolumna, s.dialogi), p.zmiana) << p.opis;
        EXPECT_EQ(m.siatka[0][p.kolumna], QString::fromLatin1(p.komorka)) << p.opis;
    }
    Srodowisko s;
    s.rokTestowy();
    ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
    s.dialogi.anuluj();
    EdytujKomorkeAnalizy(m, 2, 2, s.dialogi);
    ASSERT_FALSE(s.dialogi.zapis().empty());
    // Cancelling leaves the last recorded prompt to look at: it has to name the column and the row
    // and quote the current value, here February's 1500.
    EXPECT_EQ(s.dialogi.zapis().back().tekst, QStringLiteral("Wpisz wartość przychodu=2\nAktualna wartość przychodu = 1500"));
    EXPECT_EQ(s.dialogi.zapis().back().tytul, QStringLiteral("Przychód miesiąca =  pozycja 2"));
}

// Saving the opening stock must rewrite only its date and amount in the header and the indicator
// in every month. The month figures keep even their old spelling, such as 12345.67 and 1.5.
TEST(AnalizaRoczna, ZapisRemanentuZmieniaTylkoSwojePozycje) {
    Srodowisko s;
    s.rokTestowy();
    ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
    PolaAnalizy p = s.pola(m);
    p.txtRemanentPoczatkowyR = QStringLiteral("15000,50");
    p.txtDataRemanentuPoczatkowego = QStringLiteral("31-12-2020");
    p.txtWskaznikProporcji = QStringLiteral("0,8");
    ASSERT_TRUE(ZapiszRemanentAnalizy(s.stan, m, p, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Dane do ksiegi zapisane ")});
    QStringList wzor = LinieRoku();
    wzor[0] = QStringLiteral("\"Firma Roku\",\"Wiśniewski\",\"Adam\",\"US Radom\",\"7251002030\",\"31-12-2020\",\"15000,50\","
                             "\"02-01-2021\",10,0,0");
    // The pattern needs the quotes, so it meets both 0,9 and 0,95 but none of the month amounts,
    // which are written without them.
    for (int i = 1; i <= 12; ++i) wzor[i].replace(QRegularExpression(QStringLiteral("\"0,95?\"")), QStringLiteral("\"0,8\""));
    EXPECT_EQ(s.linieRoku(), wzor);

    // A box of a wrong kind is refused before the file is touched.
    p.txtWskaznikProporcji = QStringLiteral("1,5");
    EXPECT_FALSE(ZapiszRemanentAnalizy(s.stan, m, p, s.dialogi));
    EXPECT_EQ(s.linieRoku(), wzor);
}

// Saving the grid, unlike saving the stock, rewrites every month: amounts get two decimals, the
// profit is worked out again and the indicator from the box goes into all twelve lines.
TEST(AnalizaRoczna, ZapisZmianZSiatki) {
    Srodowisko s;
    s.rokTestowy();
    ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
    s.dialogi.wpisz("700");
    ASSERT_TRUE(EdytujKomorkeAnalizy(m, 5, 2, s.dialogi));  // May's revenue
    ASSERT_TRUE(ZapiszZmianyAnalizy(s.stan, m, s.pola(m), s.dialogi));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    // The margin written is the month's own revenue over purchases, 1500 / 500 = 3.00 in February,
    // and 0 where there are no purchases. March's profit becomes 100 - 0 - (-100) = 200.00 in
    // place of the 0 that stood in the file.
    QStringList wzor{QString::fromUtf8(kNaglowek),
                     "1,12345.67,0.00,200.00,12000.00,1000.00,800.00,0,0,\"0,95\",5",
                     "2,12000.00,500.00,100.00,11800.00,1500.00,900.00,3.00,0,\"0,95\",7",
                     "3,0.00,0.00,-100.00,0.00,100.00,200.00,0,0,\"0,95\",2",
                     "4,11800.00,1000.00,0.00,11000.00,3000.00,2000.00,3.00,0,\"0,95\",12",
                     "5,0.00,0.00,0.00,0.00,700.00,700.00,0,0,\"0,95\",0"};
    for (int i = 6; i <= 12; ++i) wzor << QStringLiteral("%1,0.00,0.00,0.00,0.00,0.00,0.00,0,0,\"0,95\",0").arg(i);
    EXPECT_EQ(s.linieRoku(), wzor);
    // May has data now, with no closing stock: the final stock is May's 0.
    EXPECT_EQ(m.lbRemanentKoncowy, QStringLiteral("0"));
    // May's closing stock is 0, so its corrected profit is 4400 + 0 - 12345,67 = -7945,67. The
    // 4400 is 800 + 900 + 2000 + 700; March stays out of it although its line now holds 200.
    EXPECT_EQ(m.siatka[4][7], QStringLiteral("-7945,67"));
    EXPECT_EQ(m.siatka[1][8], QStringLiteral("3"));
    EXPECT_EQ(m.lbZyskNarastajaco, QStringLiteral("4400"));
    EXPECT_EQ(m.LbMarzaSr, QStringLiteral("3,39"));  // the averages keep the opening's
}

// The file changes between opening and saving, so the model holds a May that is out of date. The
// save has to notice this, name the month and ask before overwriting it.
TEST(AnalizaRoczna, MiesiacZamknietyWMiedzyczasie) {
    for (const Odpowiedz odp : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        Srodowisko s;
        s.rokTestowy();
        ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
        QStringList zamkniety = LinieRoku();
        // Written after the model was opened; the order matters, since opening later would load
        // these figures and leave nothing to ask about.
        zamkniety[5] = QStringLiteral("5,11000,400,50,10500,900,450,2.25,0,\"0,9\",9");
        s.folder.zapisz(kPlik, zamkniety.join(u'\n') + u'\n');
        s.dialogi.odpowiedz(odp);
        // The save succeeds only after Tak. Nie leaves the newer May in the file, while Tak
        // replaces it with the model's zeros, the number of entries included.
        EXPECT_EQ(ZapiszZmianyAnalizy(s.stan, m, s.pola(m), s.dialogi), odp == Odpowiedz::Tak);
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
        EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(QStringLiteral("miesiące: Maj.")));
        if (odp == Odpowiedz::Nie)
            EXPECT_EQ(s.linieRoku(), zamkniety);
        else
            EXPECT_EQ(s.linieRoku().value(5), QStringLiteral("5,0.00,0.00,0.00,0.00,0.00,0.00,0,0,\"0,95\",0"));
    }
}

TEST(AnalizaRoczna, NieudanyZapisZostawiaPlik) {
    Srodowisko s;
    s.rokTestowy();
    ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
    const QByteArray przed = s.folder.czytajBajty(kPlik);
    // Thrown while the file is being written. Both ways of saving must catch it, report it with
    // their own line number and return false, without claiming that the data was saved.
    auto awaria = [](const Sciezka&) { throw Blad(NumerBledu::BladDostepu, QStringLiteral("Błąd dostępu do ścieżki/pliku")); };
    EXPECT_FALSE(ZapiszZmianyAnalizy(s.stan, m, s.pola(m), s.dialogi, awaria));
    EXPECT_FALSE(ZapiszRemanentAnalizy(s.stan, m, s.pola(m), s.dialogi, awaria));
    EXPECT_EQ(s.folder.czytajBajty(kPlik), przed);
    ASSERT_EQ(s.dialogi.komunikaty().size(), 2);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].startsWith(QStringLiteral(" Błąd 75 w Linii 3")));
    EXPECT_TRUE(s.dialogi.komunikaty()[1].startsWith(QStringLiteral(" Błąd 75 w Linii 4")));
    EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("zapisane")));
}

namespace {
// The first number of each pair is the field of the entry, not the number in the printed heading:
// fields 7, 8 and 9 are goods sold, other revenue and purchases, and 10 to 13 are the four kinds
// of expenses.
WpisKsiegi Wpis(int nr, std::initializer_list<std::pair<int, const char*>> pola) { return WpisTestowy(nr, pola); }
}  // namespace

TEST(ZestawienieAnalizy, WydrukDoPazdziernika) {
    Srodowisko s;
    s.rokTestowy();
    // January combines two entries: 1000,00 + 50,50 = 1050,50 of revenue and 5,00 + 150,00 =
    // 155,00 of expenses. The purchases of 300,00 have a column of their own and do not enter the
    // expenses.
    s.miesiac("2021", "01", {Wpis(1, {{7, "1000,00"}, {13, "150,00"}}), Wpis(2, {{8, "50,50"}, {9, "300,00"}, {10, "5,00"}})});
    std::vector<WpisKsiegi> marzec;
    // Twelve entries add up to 12 * 10,00 = 120,00 and 12 * 1,01 = 12,12, together 132,12. A month
    // without revenue must still get its line.
    for (int i = 1; i <= 12; ++i) marzec.push_back(Wpis(i, {{11, "10,00"}, {12, "1,01"}}));
    s.miesiac("2021", "03", marzec);  // costs, no revenue
    s.miesiac("2021", "04", {});      // an empty file
    s.miesiac("2021", "10", {Wpis(1, {{7, "99,99"}})});
    ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
    PolaAnalizy p = s.pola(m);
    // The month in the box sets how far the summary goes. October has to be included, whereas
    // months with an empty ledger or none get no line at all.
    p.txtMiesiac = QStringLiteral("10");
    p.txtRemanentPoczatkowyR = QStringLiteral("20000");  // typed, not saved
    ASSERT_TRUE(DrukujZestawienieAnalizy(s.stan, s.uslugi, m, p));
    EXPECT_EQ(s.dialogi.zapis().at(0).tytul, QStringLiteral("Druk zestawienia -2021"));
    const QString M = QStringLiteral("   ");
    const QString kreski = M + QStringLiteral(
        "!---------!-----------!-----------!-----------!-----------!-----------!-----------!-----------!------------!-----------!---------!");
    const QString rowne = M + QStringLiteral(
        "!=========!===========!===========!===========!===========!===========!===========!===========!============!===========!=========!");
    const QString P = QStringLiteral("    ");
    // The heading takes the company from the program's own data, not the name in the year file. In
    // the settlement 1150,49 - 1345,67 = -195,18, the costs are 300,00 + 287,12 = 587,12, and the
    // difference of the two is -782,30. The difference of stocks follows the opened model, so the
    // typed 20000 shows only in its own line.
    PorownajWydruk(s.linie(), {
        QString(),
        M + " SKLEP Nowak Jan Nip 5250000000",
        QString(),
        "       Zestawienie podsumowań miesięcznych księgi przychodów i rozchodów ",
        "       za 2021 r.",
        "       ==================================================================",
        QString(),
        kreski,
        M + "!Miesiąc  !WartSprzeda! Pozostałe !   Razem   !   Zakupy  !   Koszty  !KosztyRepre!Wynagrodzen! Pozostałe  !   Razem   !  Ilosc  !",
        M + "!         !nychTowarow! przychody ! przychody !towarowHand!uboczne zak!zent.iRekla!w gotówce  ! wydatki    !  Wydatki  ! pozycji !",
        kreski,
        M + "!         !     (7)   !    (8)    !    (9)    !    (10)   !    (11)   !     (12)  !     (13)  !     (14)   !    (14)   !         !",
        rowne,
        M + "!Styczeń  !    1000,00!      50,50!    1050,50!     300,00!       5,00!       0,00!       0,00!      150,00!     155,00!     2,00!",
        kreski,
        M + "!Marzec   !       0,00!       0,00!       0,00!       0,00!       0,00!     120,00!      12,12!        0,00!     132,12!    12,00!",
        kreski,
        M + "!Październ!      99,99!       0,00!      99,99!       0,00!       0,00!       0,00!       0,00!        0,00!       0,00!     1,00!",
        kreski,
        rowne,
        M + "! RAZEM   !    1099,99!      50,50!    1150,49!     300,00!       5,00!     120,00!      12,12!      150,00!     287,12!    15,00!",
        rowne,
        QString(), QString(), QString(), QString(),
        P + "   Rozliczenie dochodu firmy remanentami ",
        QString(), QString(),
        P + "   Przychód razem                    = 1150,49",
        P + " ---------------------------------------------------",
        P + "   Remanent początkowy               = 20000,00",
        P + "   Remanent końcowy                  = 11000,00",
        P + " ---------------------------------------------------",
        P + "   Różnica remanentów              + = -1345,67",
        P + " ===================================================",
        P + "I. Przychód remanentowy razem        = -195,18",
        QString(), QString(),
        P + "   Zakupy towarow                    = 300,00",
        P + "   Razem wydatki                     = 287,12",
        P + " ===================================================",
        P + "II.Koszty razem                      = 587,12",
        QString(), QString(),
        P + "I-II Dochód firmy brutto remanentami = -782,30",
        QString(), QString(),
        P + " Sporządził :Kowalska Ewa",
    });
}

// Two ways for the printout to end before it starts: a month outside 1 to 12, refused with a
// message, and a cancelled dialog. In neither case may a printer have been created.
TEST(ZestawienieAnalizy, MiesiacSpozaRokuIAnulowanie) {
    Srodowisko s;
    s.rokTestowy();
    ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
    PolaAnalizy p = s.pola(m);
    p.txtMiesiac = QStringLiteral("13");
    EXPECT_FALSE(DrukujZestawienieAnalizy(s.stan, s.uslugi, m, p));
    EXPECT_TRUE(s.dialogi.komunikaty().value(0).startsWith(QStringLiteral(" Miesiąc musi być liczbą od 1 do 12")));
    p.txtMiesiac = QStringLiteral("6");
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(DrukujZestawienieAnalizy(s.stan, s.uslugi, m, p));
    EXPECT_EQ(s.drukarka, nullptr);
}

// Long months are added up in runs on a few threads, each month on a thread of its own: their lines are those of
// the amounts entry after entry.
TEST(ZestawienieAnalizy, DlugieMiesiaceWBiegach) {
    Srodowisko s;
    s.rokTestowy();
    std::vector<WpisKsiegi> styczen, marzec;
    // The sums are easy to check by hand: 6000 * 1,25 = 7500,00 and 6000 * 0,10 = 600,00 in
    // January. In March the alternating purchases give 3000 * 2,01 - 3000 * 1,00 = 3030,00, so a
    // run lost or added twice would show.
    for (int i = 1; i <= 6000; ++i) {
        styczen.push_back(Wpis(i, {{7, "1,25"}, {13, "0,10"}}));
        marzec.push_back(Wpis(i, {{9, i % 2 ? "2,01" : "-1,00"}, {12, "0,03"}}));
    }
    s.miesiac("2021", "01", styczen);
    s.miesiac("2021", "03", marzec);
    // Makes sure that January's ledger is really long, over 600 KiB. If entries became shorter,
    // the test could pass without the adding in runs being used.
    ASSERT_GT(s.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksie2101.dta")).size(), 600 << 10);
    ModelAnalizy m = OtworzAnalize(s.stan, s.dialogi);
    PolaAnalizy p = s.pola(m);
    p.txtMiesiac = QStringLiteral("3");
    ASSERT_TRUE(DrukujZestawienieAnalizy(s.stan, s.uslugi, m, p));
    const QStringList linie = s.linie();
    const QString M = QStringLiteral("   ");
    EXPECT_TRUE(linie.contains(M + "!Styczeń  !    7500,00!       0,00!    7500,00!       0,00!       0,00!       0,00!       0,00!"
                                   "      600,00!     600,00!  6000,00!"));
    EXPECT_TRUE(linie.contains(M + "!Marzec   !       0,00!       0,00!       0,00!    3030,00!       0,00!       0,00!     180,00!"
                                   "        0,00!     180,00!  6000,00!"));
    // The total joins the months added on separate threads: 600,00 + 180,00 = 780,00 of expenses
    // and 12000 entries.
    EXPECT_TRUE(linie.contains(M + "! RAZEM   !    7500,00!       0,00!    7500,00!    3030,00!       0,00!       0,00!     180,00!"
                                   "      600,00!     780,00! 12000,00!"));
}
