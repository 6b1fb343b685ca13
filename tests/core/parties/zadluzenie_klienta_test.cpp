/*
 * Holds the search for a customer's overdue debts, and the sale that asks about them, to worked
 * examples. A test puts a debts file in a FirmaKlientow, passes its state and scripted dialogs to
 * the function, then compares the rows, the total, the messages and the fields left in the state.
 * The first tests mostly describe debts by named fields; the later ones build the file's bytes
 * item by item with RekordDlugu, Q and Dlug_, to reach forms the named fields do not give. Those
 * later tests also run both ways of searching, WgMiejsc and KolejnoRekordy, which must agree on
 * every result.
 */
#include "core/parties/zadluzenie_klienta.h"

#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/parties/miejsca_w_kluczu.h"
#include "support/klienci_testowi.h"

#include <QDate>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {
// The working date is 15-03-2024.
Klient Nowak(const QString& skrot = QStringLiteral("NOWAK")) {
    // The first name keeps a blank on each side on purpose: the first test expects it in
    // ImieKlienta exactly so, which shows that the state takes the text untrimmed.
    return RekordKlienta(1, {.nazwisko = QStringLiteral("Nowak"), .imie = QStringLiteral(" Jan "), .nip = QStringLiteral("1234563218"), .skrot = skrot});
}
}  // namespace

// With 15-03-2024 as the working date, debts 1, 3, 4, 5 and 7 are listed. Debt 2 is due that very
// day and so is not overdue, 6 is fully repaid, 8 belongs to someone else and 9 has -1 left. An
// empty due date and an impossible one count as overdue. NOWAKOWSKA is listed because the
// customer's short name need only be a part of the debt's key.
TEST(SprawdzZadluzenieKlienta, ListujePrzeterminowaneZSaldem) {
    FirmaKlientow s;
    s.zapiszDlugi({
        {.nazwisko = "NOWAK", .kwota = "100,00", .termin = "01-03-2024", .splaty = {"30,00", "20,50"}},
        {.nazwisko = "Nowak", .kwota = "10", .termin = "15-03-2024"},             // due on the working date
        {.nazwisko = "NOWAK", .kwota = "10", .termin = "14-03-2024"},             // one day earlier
        {.nazwisko = "NOWAK", .kwota = "10", .termin = ""},                       // no due date
        {.nazwisko = "NOWAK", .kwota = "10", .termin = "31-02-2024"},             // no real date
        {.nazwisko = "NOWAK", .kwota = "10", .termin = "01-01-2024", .splaty = {"10"}},  // paid
        {.nazwisko = "NOWAKOWSKA", .imie = "Ewa", .kwota = "5,5", .termin = "01-01-2024"},
        {.nazwisko = "KOWALSKI", .kwota = "99", .termin = "01-01-2024"},
        {.nazwisko = "X", .skrot = "NOWAK", .kwota = "1", .termin = "01-01-2024", .splaty = {"2"}},  // overpaid
    });
    const Klient k = Nowak();
    const WynikZadluzenia w = SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k);
    ASSERT_TRUE(w.zaktualizuj());
    std::vector<QString> numery;
    for (const WierszZadluzenia& r : w.wiersze) numery.push_back(r.nr);
    EXPECT_EQ(numery, (std::vector<QString>{"1", "3", "4", "5", "7"}));
    // The amount is shown as the file writes it, while the computed sums lose their trailing
    // zeros: 30,00 + 20,50 gives 50,5 and 100,00 - 50,5 gives 49,5.
    EXPECT_EQ(w.wiersze[0].kwota, u"100,00");
    EXPECT_EQ(w.wiersze[0].splata, u"50,5");
    EXPECT_EQ(w.wiersze[0].doSplaty, u"49,5");
    // 49,5 + 10 + 10 + 10 + 5,5 = 85; the overpaid debt must not lower the total.
    EXPECT_EQ(w.razem, u"85");
    EXPECT_TRUE(w.pokazPanel);
    EXPECT_TRUE(w.pokazDrukuj);
    // The counter takes in every record of the file, not just the five listed.
    EXPECT_EQ(s.stan.klient.LicznikRekordow, 9);
    // The key left in the state is that of the ninth debt, its surname X joined to its short name
    // NOWAK, although that debt gives no row.
    EXPECT_EQ(s.stan.klient.KluczKlienta, u"XNOWAK");
    EXPECT_EQ(s.stan.klient.ImieKlienta, u" Jan ");
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

TEST(SprawdzZadluzenieKlienta, JedenDlugDajeSwojaSume) {
    FirmaKlientow s;
    s.zapiszDlugi({{.nazwisko = "NOWAK", .kwota = "100,00", .termin = "01-03-2024", .splaty = {"30,00", "20,50"}}});
    const Klient k = Nowak();
    EXPECT_EQ(SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k).razem, u"49,5");
}

// Without a short name the customer's name stands in for it, padded with blanks to eight
// characters: "Abc" becomes "Abc" and five blanks, and still finds ABC. Two empty fields give
// eight blanks, which must match no debt rather than all of them. "nowak" finds two debts, one by
// its surname and one by the short name NOWAKI.
TEST(SprawdzZadluzenieKlienta, KryteriaSkrotuINazwy) {
    const struct {
        const char* opis;
        QString nazwisko, skrot;
        std::size_t dlugow;
        QString skrotKlienta;
    } przypadki[] = {
        {"short name empty: the padded name", "Abc", "", 1, "Abc     "},
        {"a name and short name of blanks match nothing", "", "", 0, "        "},
        {"lower case finds upper case", "nowak", "", 2, "nowak   "},
    };
    for (const auto& p : przypadki) {
        FirmaKlientow s;
        s.zapiszDlugi({{.nazwisko = "ABC", .kwota = "5", .termin = "01-01-2024"},
                       {.nazwisko = "NOWAK", .kwota = "5", .termin = "01-01-2024"},
                       {.nazwisko = "Z", .skrot = "NOWAKI", .kwota = "5", .termin = "01-01-2024"}});
        const Klient k = RekordKlienta(1, {.nazwisko = p.nazwisko, .skrot = p.skrot});
        const WynikZadluzenia w = SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k);
        EXPECT_EQ(w.wiersze.size(), p.dlugow) << p.opis;
        EXPECT_EQ(s.stan.klient.SkrotKlienta, p.skrotKlienta) << p.opis;
    }
}

// Neither failure may leave traces: with no customer the name already in the state stays as it
// was, and with no debts file the check reports it without creating one.
TEST(SprawdzZadluzenieKlienta, BrakWyboruIBrakPliku) {
    FirmaKlientow s;
    s.stan.klient.NazwiskoKlienta = QStringLiteral("Przed");
    EXPECT_FALSE(SprawdzZadluzenieKlienta(s.stan, s.dialogi, nullptr).wybrano);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Nie wybrałeś klienta do faktury")});
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, u"Przed");

    // The script still holds the message of the first call; unless it is cleared, the exact
    // comparison of messages below would fail.
    s.dialogi.wyczysc();
    const Klient k = Nowak();
    const WynikZadluzenia w = SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k);
    EXPECT_TRUE(w.brakPliku);
    EXPECT_FALSE(w.zaktualizuj());
    EXPECT_EQ(s.dialogi.komunikaty(),
              QStringList{QStringLiteral("Zbiór długów nie istnieje - po dodaniu utworzy sie samoczynnie")});
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\dlug\\Dlugi.dta")).istniejePlik());
}

// Reading stops at the first record that cannot be read, yet the debts before it are still shown
// and summed, and the message names the record. A third record cut short leaves 7 + (8 - 1) = 14;
// a bad repayment in the second leaves just the 7 of the first.
TEST(SprawdzZadluzenieKlienta, ZbiorUcietyPokazujeDlugiSprzedNim) {
    const struct {
        const char* opis;
        std::function<QByteArray(QByteArray)> zepsuj;
        int rekord;
    } przypadki[] = {
        {"cut short", [](QByteArray b) { return b.left(b.lastIndexOf(',')); }, 3},
        {"a repayment that is not a number", [](QByteArray b) { return b.replace("\"zzz\"", "\"abc\""); }, 2},
    };
    for (const auto& p : przypadki) {
        FirmaKlientow s;
        QByteArray b = BajtyDlugow({{.nazwisko = "NOWAK", .kwota = "7", .termin = "01-01-2024"},
                                    {.nazwisko = "NOWAK", .kwota = "8", .termin = "01-01-2024", .splaty = {"zzz"}},
                                    {.nazwisko = "NOWAK", .kwota = "9", .termin = "01-01-2024"}});
        // In the cut case the second record has to be readable, so its placeholder repayment
        // becomes 1 before the file is cut; otherwise reading would stop at record 2 instead of 3.
        if (p.rekord == 3) b.replace("\"zzz\"", "\"1\"");
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"), p.zepsuj(b));
        const Klient k = Nowak();
        const WynikZadluzenia w = SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k);
        EXPECT_EQ(w.rekordPrzerwania, p.rekord) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("odczyt przerwany na rekordzie nr %1").arg(p.rekord))) << p.opis;
        EXPECT_TRUE(w.pokazPanel) << p.opis;
        EXPECT_EQ(w.razem, p.rekord == 3 ? QStringLiteral("14") : QStringLiteral("7")) << p.opis;
    }
}

// The customer's overdue debt is the one thing that lets the user stop the sale. A missing debts
// file gives a message, counted in `pytan` as one dialog, but the invoice still opens.
TEST(SprzedazKlientowi, PytaTylkoGdyJestDlug) {
    const struct {
        const char* opis;
        bool dlugi, plik;
        std::optional<Odpowiedz> odpowiedz;
        bool faktura;
        int pytan;
    } przypadki[] = {
        {"no overdue debt: no question", false, true, {}, true, 0},
        {"a debt, Yes", true, true, Odpowiedz::Tak, true, 1},
        {"a debt, No: nothing opens", true, true, Odpowiedz::Nie, false, 1},
        {"no debts file: the message, and the sale goes on", false, false, {}, true, 1},
    };
    for (int tryb : {1, 5}) {
        for (const auto& p : przypadki) {
            FirmaKlientow s;
            if (p.plik)
                s.zapiszDlugi({{.nazwisko = "NOWAK", .kwota = "5", .termin = p.dlugi ? "01-01-2024" : "01-01-2025"}});
            if (p.odpowiedz) s.dialogi.odpowiedz(*p.odpowiedz);
            const Klient k = Nowak();
            const WynikSprzedazy w = SprzedazKlientowi(s.stan, s.dialogi, &k, tryb);
            EXPECT_EQ(w.otworzFakture, p.faktura) << p.opis;
            EXPECT_EQ(static_cast<int>(s.dialogi.zapis().size()), p.pytan) << p.opis;
            // The chosen mode reaches the state only when the invoice opens; after No it stays 0,
            // so a refused sale leaves no mode behind.
            EXPECT_EQ(s.stan.tryby.TrybWyboru, p.faktura ? tryb : 0) << p.opis;
            if (p.dlugi) {
                EXPECT_EQ(s.dialogi.zapis()[0].tytul, u"Informacja o zadłużeniu klienta Nowak") << p.opis;
            }
        }
    }
    FirmaKlientow s;
    EXPECT_FALSE(SprzedazKlientowi(s.stan, s.dialogi, nullptr, 1).otworzFakture);
}

namespace {
// A debt record of 38 items as it stands in a file: item 1 the number bare, the items given as their bytes,
// every other one "" (the repayment dates empty bare items, as the sales write them), joined by `miedzy`.
QByteArray RekordDlugu(int nr, const std::map<int, QByteArray>& pozycje, const QByteArray& miedzy = ",") {
    // An item given in `pozycje` takes precedence over the defaults, item 1 included, and its
    // bytes go in as they are: the caller adds the quotes, or leaves them out to get a bare item.
    QByteArrayList p;
    for (int i = 1; i <= 38; ++i) {
        if (const auto j = pozycje.find(i); j != pozycje.end()) p << j->second;
        else if (i == 1) p << QByteArray::number(nr);
        else if (i >= 13 && i <= 29 && i % 2 == 1) p << QByteArray();
        else p << "\"\"";
    }
    // The record ends with CR LF whatever separates its items, so a record written with LF or CR
    // between items has mixed line ends.
    return p.join(miedzy) + "\r\n";
}
// Source literals are UTF-8 while the debts file is in Windows-1250, so the text is converted
// before it is quoted. Quotes inside the text are not escaped.
QByteArray Q(const char* tekst) { return '"' + DoWindows1250(QString::fromUtf8(tekst)) + '"'; }

// An overdue debt of 10 (or `kwota`) of the given key: surname, first name, short name.
QByteArray Dlug_(int nr, const char* nazwisko, const char* imie = "", const char* skrot = "", const char* kwota = "10,00",
                 const QByteArray& miedzy = ",") {
    // The due date is two weeks before the working date, so whether such a debt is listed depends
    // on its key and amount alone.
    return RekordDlugu(nr, {{2, Q(nazwisko)}, {3, Q(imie)}, {34, Q(skrot)}, {11, Q(kwota)}, {31, Q("01-03-2024")}},
                       miedzy);
}

// The debts files the two passes are held to: keys in every case and across their items, the texts in other
// items, quoted line ends and commas, bare items with blanks, a record of an item a line, a bad repayment, cut
// files, marks and blank lines, and a generated register.
std::vector<std::pair<const char*, QByteArray>> PlikiDlugow() {
    QByteArray mieszany;
    int nr = 0;
    // Several keys come together only across items: "No" + "wak", "X" + "NO" + "WAK" and "N" +
    // "OWA" + "K" all contain NOWAK once joined, though no single item does. A search for the
    // customer's bytes in one place would miss them. The Polish names do the same for letters
    // whose upper and lower case differ outside ASCII.
    for (const auto& [n, i, s] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"NOWAK", "Jan", "NOWAK"}, {"nowak", "", ""}, {"Nowakowska", "Ewa", "NOWAKOWSKA"},
             {"No", "wak", ""}, {"X", "NO", "WAK"}, {"NOW", "", "AK"}, {"N", "OWA", "K"}, {"Kowalski", "", "KL1"},
             {"Łódzka Spółdzielnia", "", "KL12"}, {"łódzka spółdzielnia", "x", "KL123"}, {"ŁÓDZKA", " SPÓŁDZIELNIA", ""},
             {"Nowak, Jan", "", ""}, {"Wiśniewska", "Nowak", "KL12"}, {"KL", "12", ""}, {"Abc", "", ""}, {"ab", "c", ""}}) {
        mieszany += Dlug_(++nr, n, i, s);
    }
    // The customer's texts stand here in items 4 and 32, which are not part of the key. The empty
    // due date would make the debt overdue, so a search that trusted the bytes it found would list
    // a wrong row.
    mieszany += RekordDlugu(++nr, {{2, Q("Z")}, {4, Q("Nowak")}, {32, Q("NOWAK KL12")}, {11, Q("5")}, {31, Q("")}});
    mieszany += RekordDlugu(++nr, {{2, "  Nowak  "}, {3, " Jan "}, {11, "7.5"}, {31, Q("01-01-2024")}});
    // Characters follow the closing quote here, and the search by places has to read such items
    // just as the record reader does.
    mieszany += RekordDlugu(++nr, {{2, "\"Nowa\"k"}, {3, "\"K\" x"}, {11, Q("3")}, {31, Q("01-01-2024")}});
    mieszany += Dlug_(++nr, "Nowak", "", "", "10,00", "\r\n");
    mieszany += RekordDlugu(++nr, {{2, "\"Nowak"}, {3, "\"Jan"}, {11, Q("4")}, {31, Q("01-01-2024")}}, "\r\n");
    mieszany += Dlug_(++nr, "NOWAK", "Jan", "NOWAK", "9,99");

    // The records after the mixed ones go on numbering from the last of them.
    QByteArray zly = mieszany + RekordDlugu(nr + 1, {{2, Q("Z")}, {14, Q("abc")}, {11, Q("3")}, {31, Q("01-01-2024")}}) +
                     RekordDlugu(nr + 2, {{2, Q("NOWAK")}, {14, Q("abc")}, {11, Q("3")}, {31, Q("01-01-2024")}}) +
                     RekordDlugu(nr + 3, {{2, Q("Kowalski")}, {16, Q("zzz")}, {11, Q("3")}, {31, Q("01-01-2024")}}) +
                     Dlug_(nr + 4, "Nowak") + Dlug_(nr + 5, "Kowalski");
    // Padding with line ends brings the size to a multiple of 4096. The single LF at remainder
    // 4095 is what ends the loop for an odd size: adding two bytes at a time keeps the size odd,
    // so it would pass from 4095 to 1 and never reach 0.
    QByteArray doStrony = mieszany;
    while (doStrony.size() % 4096) doStrony += doStrony.size() % 4096 == 4095 ? "\n" : "\r\n";
    QByteArray zrodlo;
    const char* nazwy[] = {"Kowalski", "Nowak", "Wiśniewska", "Łódzka Spółdzielnia", "Żabka", "Ćwik"};
    // The 700 customers come round again and again, so one customer's debts lie far apart. Record
    // 1 is "Wiśniewska 2" with KL2, owes 12,50 and is overdue; record 7 has 10 repaid and 2,5
    // left; every third record is not yet due. Short names such as KL1 are also the beginning of
    // many others.
    for (int i = 1; i <= 8000; ++i) {
        const int k = i % 700 + 1;
        const QByteArray nazwisko = QByteArray(nazwy[k % 6]) + ' ' + QByteArray::number(k);
        zrodlo += RekordDlugu(i, {{2, Q(nazwisko.constData())}, {3, Q("Jan")}, {11, Q(i % 9 ? "12,50" : "0")},
                                  {14, i % 7 ? Q("") : Q("10")}, {31, Q(i % 3 ? "01-03-2024" : "20-03-2024")},
                                  {34, Q(("KL" + QByteArray::number(k)).constData())}});
    }
    // Pieces of the bytes begin after a line end wherever it stands: in the middle of a record, after an item of
    // a record written an item a line, before a blank line that is an empty item of its own (one puts every
    // record after it one item on, 37 more put them back).
    QByteArray powtorzony;
    // In each round of 14 copies, the blank line after copy 3 shifts copies 4 to 10 by one item.
    // The 37 lines after copy 10 make it 38 extra items, one whole record, so the copies that
    // follow are aligned again. A piece that starts in the middle therefore cannot take a line's
    // beginning for a record's beginning.
    for (int i = 0; powtorzony.size() < (qsizetype{1} << 20) + 300000; ++i) {
        powtorzony += mieszany;
        if (i % 14 == 3) powtorzony += "\r\n";
        if (i % 14 == 10) powtorzony += QByteArray("\r\n").repeated(37);
    }
    // The description with each file is printed when a comparison fails, together with the
    // customer and the way of scanning.
    return {
        {"mixed", mieszany},
        {"a bad repayment in a record of the customer", zly},
        {"cut in the last record", mieszany.left(mieszany.size() - 40)},
        {"cut inside the last item", mieszany.left(mieszany.size() - 6)},
        {"no line end after the last record", mieszany.left(mieszany.size() - 2)},
        {"blank lines, blanks and an end mark", "\r\n  \r\n" + mieszany + "\r\n \x1a"},
        {"a size of whole pages", doStrony},
        {"empty", {}},
        {"blanks only", " \r\n\r\n"},
        {"generated, large enough to be searched in pieces", zrodlo + mieszany},
        {"mixed over many pieces, with blank lines", powtorzony},
        {"mixed over many pieces, cut in the last record", powtorzony.left(powtorzony.size() - 40)},
        {"mixed over many pieces, a bad repayment near the end", powtorzony + zly},
    };
}

// Everything the check shows and leaves behind, as text.
QStringList Wynik(const WynikZadluzenia& w, const FirmaKlientow& s) {
    // Flattening rows, flags, state and messages into one list lets a single comparison cover them
    // all, and a failure shows which entry differs.
    QStringList t;
    for (const WierszZadluzenia& r : w.wiersze) {
        QStringList komorki;
        for (int c = 0; c < 9; ++c) komorki << r.komorka(c);
        t << komorki.join(u'|');
    }
    t << w.razem << QString::number(w.rekordPrzerwania) << QString::number(w.pokazDrukuj) << QString::number(w.pokazPanel)
      << QString::number(s.stan.klient.LicznikRekordow) << s.stan.klient.KluczKlienta << s.dialogi.komunikaty();
    return t;
}
}  // namespace

// The debts found by the places of the customer's texts are those a look at every record finds: the same rows,
// total, record named and state left, for every customer, file and way of reading.
TEST(SprawdzZadluzenieKlienta, WgMiejscTakJakKolejnoRekordy) {
    // The customers are picked for awkward matches: "N" is a single letter found almost
    // everywhere, "ak" starts in the middle of a name, "✓" has no byte in Windows-1250, and the
    // last customer is blank and should match nothing.
    const std::vector<KlientTestowy> klienci = {
        {.nazwisko = "Nowak", .skrot = "NOWAK"}, {.nazwisko = "nowak"}, {.nazwisko = "N"},
        {.nazwisko = "Łódzka Spółdzielnia", .skrot = "KL12"}, {.nazwisko = "Kowalski", .skrot = "KL1"},
        {.nazwisko = "Wak", .skrot = "ak"}, {.nazwisko = "Abc"}, {.nazwisko = "Nowak 12", .skrot = "KL123"},
        {.nazwisko = "Nowak ✓", .skrot = "✓"}, {}};
    for (const auto& [opis, bajty] : PlikiDlugow()) {
        for (const KlientTestowy& kt : klienci) {
            const Klient k = RekordKlienta(1, kt);
            FirmaKlientow wzor;
            wzor.folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"), bajty);
            // Both runs start from the same marker, so the comparison also shows whether a file
            // without records leaves the earlier key alone.
            wzor.stan.klient.KluczKlienta = QStringLiteral("przed");
            const QStringList oczekiwany =
                Wynik(SprawdzZadluzenieKlienta(wzor.stan, wzor.dialogi, &k, PrzegladDlugowKlienta::KolejnoRekordy), wzor);
            for (const Skanowanie skanowanie :
                 {Skanowanie::Avx512, Skanowanie::Avx2, Skanowanie::Sse2, Skanowanie::PoBajcie}) {
                // The way of scanning is set for the whole process, so the earlier one is kept
                // here and put back after the comparison. The check between them has to stay an
                // EXPECT: a failing ASSERT would leave the test before the setting is restored and
                // change the runs of later tests.
                const Skanowanie przed = UstawSkanowanie(skanowanie);
                FirmaKlientow s;
                s.folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"), bajty);
                s.stan.klient.KluczKlienta = QStringLiteral("przed");
                EXPECT_EQ(Wynik(SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k), s), oczekiwany)
                    << opis << " / " << kt.nazwisko.toStdString() << " / " << static_cast<int>(skanowanie);
                UstawSkanowanie(przed);
            }
        }
    }
}

// A due date is overdue when it is no real date "dd-mm-yyyy" as QDate reads that pattern, or when its key orders
// before the working date's: the rows listed are those this rule gives, for due dates in odd forms and for every
// day of a few years' months, of the customer's debts among others.
TEST(SprawdzZadluzenieKlienta, TerminyJakDatyWzorca) {
    // The entries are raw item bytes: those made with Q are quoted and keep their inner blanks,
    // the others are bare or have text after the closing quote.
    std::vector<QByteArray> terminy = {
        Q("01-03-2024"), Q("15-03-2024"), Q("16-03-2024"), Q(""), "01-03-2024", "  14-03-2024  ", Q(" 1-03-2024"),
        Q("1-03-2024"), Q("01-3-2024"), Q("01-03-24"), Q("01-03-20245"), Q("01-03-2024 "), Q(" 01-03-2024"),
        Q("31-04-2024"), Q("29-02-2023"), Q("29-02-2024"), Q("29-02-1900"), Q("29-02-2000"), Q("00-01-2024"),
        Q("01-00-2024"), Q("01-13-2024"), Q("32-01-2024"), Q("01-01-0999"), Q("01-01-0000"), Q("01-01-0024"),
        Q("+1-01-2024"), Q("01-+1-2024"), Q("01-01-+024"), Q("01-01--024"), Q("01/03/2024"), Q("01.03.2024"),
        Q("ab-cd-efgh"), Q("ął-03-2024"), Q("01-03-2ó24"), Q("2024-03-01"), Q("01-03-9999"), Q("01-01-1000"),
        Q("1"), Q("-"), Q("--"), Q("01-03-2024x"), Q("0a-03-2024"), "\"01-03-2024\" x"};
    // Months 0 to 13 and days 0 to 32 go past both ends of the calendar. Of the years, 1900 and
    // 2023 have no 29 February while 2000 and 2024 do, so the century rule is covered too.
    for (const int rok : {1900, 2000, 2023, 2024})
        for (int miesiac = 0; miesiac <= 13; ++miesiac)
            for (int dzien = 0; dzien <= 32; ++dzien)
                terminy.push_back('"' + QStringLiteral("%1-%2-%3").arg(dzien, 2, 10, QChar(u'0')).arg(miesiac, 2, 10, QChar(u'0')).arg(rok).toLatin1() + '"');
    const QString kluczDnia = KluczTerminu(QStringLiteral("15-03-2024"));
    QByteArray bajty;
    QStringList oczekiwane;
    int nr = 0;
    for (const QByteArray& termin : terminy) {
        // Each due date is written twice, once for the customer and once for KOWALSKI; the second
        // copy must never show up, however overdue it is.
        bajty += RekordDlugu(++nr, {{2, Q("NOWAK")}, {11, Q("10")}, {31, termin}, {34, Q("NOWAK")}});
        bajty += RekordDlugu(++nr, {{2, Q("KOWALSKI")}, {11, Q("10")}, {31, termin}});
        // (the reference: the text of the item as the reader gives it)
        CzytnikPozycji c(termin);
        const QString t = c.nastepny().tekst();
        // The validity test comes first because a text that is no real date is overdue whatever
        // its key. For real dates the comparison is strict: 14-03-2024 is listed, 15-03-2024
        // itself is not.
        if (!QDate::fromString(t, QStringLiteral("dd-MM-yyyy")).isValid() || KluczTerminu(t) < kluczDnia) oczekiwane << t;
    }
    for (const PrzegladDlugowKlienta przeglad : {PrzegladDlugowKlienta::WgMiejsc, PrzegladDlugowKlienta::KolejnoRekordy}) {
        FirmaKlientow s;
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"), bajty);
        const Klient k = Nowak();
        QStringList pokazane;
        // Looping straight over `wiersze` of the returned value is sound because it is a data
        // member: the loop's reference keeps the whole result alive. Through a function that
        // returns a reference, the result would be gone before the first pass in C++ before C++23.
        for (const WierszZadluzenia& r : SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k, przeglad).wiersze) pokazane << r.termin;
        EXPECT_EQ(pokazane.join(u'|').toStdString(), oczekiwane.join(u'|').toStdString()) << static_cast<int>(przeglad);
    }
}

// A row shows items 1, 2, 3, 9, 10, 11 and 31 of its record, the repaid sum of the amounts of items 14 to 30 and
// what is left, whatever line ends the record's items stand between and whatever form the amounts take.
TEST(SprawdzZadluzenieKlienta, WierszZPozycjiRekordu) {
    // Repayments add up to 10 + 5,5 + 1 + 2 + 0,5 + 0,25 = 19,25, which leaves 80,75 of 100,00.
    // Items 8, 12, 32 and 33 also hold digits, and the odd items hold dates, so a sum that strays
    // by one item gives another result. Items 17 to 29 with odd numbers stay empty and become
    // blank lines in the forms with an item a line.
    const std::map<int, QByteArray> pozycje = {
        {2, Q("NOWAK")},       {3, Q("Jan")},         {4, Q("Miasto")},     {5, Q("Ulica")},      {6, Q("601")},
        {7, Q("Poczta")},      {8, Q("8")},           {9, Q("00044")},      {10, Q("02-01-2024")}, {11, Q("100,00")},
        {12, Q("00-950")},     {13, Q("03-01-2024")}, {14, Q("10")},        {15, Q("04-01-2024")}, {16, Q("5,5")},
        {18, Q("1")},          {20, Q("2")},          {24, Q("0,5")},       {30, Q("0,25")},      {31, Q("01-03-2024")},
        {32, Q("Uwagi 1,2")},  {33, Q("3")},          {34, Q("NOWAK")},     {35, Q("5260000000")}};
    // Works on a copy, so each case differs from the base record just in the items it names. With
    // item 11 at 20 and item 16 empty, 13,75 is repaid and 6,25 left.
    const auto inne = [&](std::map<int, QByteArray> zmiany) {
        std::map<int, QByteArray> p = pozycje;
        for (auto& [n, b] : zmiany) p[n] = b;
        return p;
    };
    const QByteArray wiersz = "7|NOWAK|Jan|00044|02-01-2024|100,00|19,25|80,75|01-03-2024";
    const struct {
        const char* opis;
        QByteArray bajty;
        QByteArray oczekiwany;
    } przypadki[] = {
        {"one line", RekordDlugu(7, pozycje), wiersz},
        {"an item a line, CR LF", RekordDlugu(7, pozycje, "\r\n"), wiersz},
        {"an item a line, LF", RekordDlugu(7, pozycje, "\n"), wiersz},
        {"an item a line, CR", RekordDlugu(7, pozycje, "\r"), wiersz},
        {"bare amounts with a point", RekordDlugu(7, inne({{11, "100.5"}, {14, "10"}})), "7|NOWAK|Jan|00044|02-01-2024|100.5|19,25|81,25|01-03-2024"},
        {"blanks around bare items", RekordDlugu(7, inne({{1, " 8 "}, {11, " 20 "}, {16, Q("")}})), "8|NOWAK|Jan|00044|02-01-2024|20|13,75|6,25|01-03-2024"},
        {"after another customer's debt and an end mark",
         RekordDlugu(1, {{2, Q("KOWALSKI")}, {11, Q("5")}, {31, Q("01-01-2024")}}) + RekordDlugu(7, pozycje) + "\x1a", wiersz},
    };
    for (const auto& p : przypadki) {
        FirmaKlientow s;
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"), p.bajty);
        const Klient k = Nowak();
        // Both ways run on the same state and dialogs, so the second also shows that what the
        // first left behind does not affect the row.
        for (const PrzegladDlugowKlienta przeglad : {PrzegladDlugowKlienta::WgMiejsc, PrzegladDlugowKlienta::KolejnoRekordy}) {
            const WynikZadluzenia w = SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k, przeglad);
            // An ASSERT is needed here, since the cells are read from row 0 right after it and an
            // empty list would be read out of bounds.
            ASSERT_EQ(w.wiersze.size(), 1u) << p.opis;
            QStringList komorki;
            for (int c = 0; c < 9; ++c) komorki << w.wiersze[0].komorka(c);
            EXPECT_EQ(komorki.join(u'|').toStdString(), p.oczekiwany.toStdString()) << p.opis << " / " << static_cast<int>(przeglad);
            // Zero means that reading never broke off: the end mark after the last record must not
            // be taken for the start of another, incomplete one.
            EXPECT_EQ(w.rekordPrzerwania, 0) << p.opis;
        }
    }
}
