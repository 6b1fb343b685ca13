/*
 * Checks that TowaryWZapisie, which works on the bytes of a goods file, gives the same results as
 * reading the file into Towar records and writing them back. Pliki() builds the contents, Stary()
 * reads each in the record way, and the main test compares the error number, the fields, the
 * searches by number and the bytes of a save. Expected values there come from the record
 * functions, not from constants, so a change in those functions moves both sides of the
 * comparison. The smaller tests cover numbers, text comparison and pattern search.
 */
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/goods/towary_w_zapisie.h"
#include "support/folder_testowy.h"
#include "support/pliki_towarowe_testowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// The last item goes in raw, so the caller supplies its quotes too, and an empty koniec leaves the
// record without a line end. The number stands at the very start and again in the name; callers
// that replace the first bytes change the number but not the name.
QByteArray Rekord(int nr, const char* koniec = "\r\n", const char* zapas = "\"5\"") {
    return QByteArray::number(nr) + ",\"KAWA " + QByteArray::number(nr) +
           "\",\"HURTPOL\",\"10,00\",\"23\",\"12,00\",\"15,99\",\"szt\",\"01-02-2020\",\"ALKOHOLE     07\",\"12,30\","
           "\"\",\"\",\"\",\"1\",\"FV 12/2020\",\"KT001\",\"\"," +
           zapas + koniec;
}

// A record of bare items only: 1,2,...,19 (the last item as given).
QByteArray RekordBezTekstow(int nr, const char* ostatnia = "19", const char* koniec = "\r\n") {
    // Items 2 to 18 are their own positions, so an item shifted by one place shows up as a wrong
    // number.
    QByteArray b = QByteArray::number(nr);
    for (int k = 2; k <= 18; ++k) b += ',' + QByteArray::number(k);
    return b + ',' + ostatnia + koniec;
}

// The goods files read whole the way every save read them before: into records, the records written back.
struct Przypadek {
    std::string opis;
    QByteArray bajty;
};

// The last item of a record in forms whose quotes say whether a line end cut it short: texts left open, texts
// with commas, blanks or quotes before their closing quote, bare items with a quote, blanks after the item;
// each ending a record in the middle of a file, the last one, and the last one without a line end.
void DopiszNietypoweOstatniePozycje(std::vector<Przypadek>& p) {
    // Some forms hold a comma outside quotes, as in ,\" where the nineteenth item ends at once and
    // a further one begins on the same line.
    const char* const ostatnie[] = {"\"5",     "\"",       " \"5",   "\"5\t", "\"a, \"", "\"a,\"", "\"a,",  "\"\"",
                                    "\"\"\"", "x\"",      "\"ab\"c", "5",     "",         "\"5\" \t", " \" \"", ",\"",
                                    "\"a\"\"", "\"\" \"", "\t\"",   "\"x,\"y"};
    for (const char* o : ostatnie)
        for (const char* k : {"\r\n", "\n", "\r"}) {
            // The first byte settles LF. Otherwise it is CR, and the second byte is either LF or
            // the zero that ends the string, which makes it CR alone.
            const std::string opis = std::string("last item [") + o + "] ended by " + (k[0] == '\n' ? "LF" : k[1] ? "CR LF" : "CR");
            p.push_back({opis + " in the middle", Rekord(1) + Rekord(2, k, o) + Rekord(3)});
            p.push_back({opis + " at the end", Rekord(1) + Rekord(2, k, o)});
            // Here the tried item brings the only quotes in the file, so a text left open finds no
            // closing quote in the records after it.
            p.push_back({opis + " in bare records", RekordBezTekstow(1) + RekordBezTekstow(2, o, k) + RekordBezTekstow(3)});
        }
    for (const char* o : ostatnie) p.push_back({std::string("last item [") + o + "] with no line end", Rekord(1) + Rekord(2, "", o)});
}

std::vector<Przypadek> Pliki() {
    // The cuts differ by single bytes: chopped(2) takes only the line end, chopped(3) also the
    // closing quote, so the last item is left as an open text. Replacing the commas of a record
    // reaches those inside quotes as well, and \"10,00\" then runs over two lines. In the case of
    // numbers out of order the highest, 40, stands first, followed by a quoted 3, an empty number
    // and 12.5 between blanks.
    std::vector<Przypadek> p = {
        {"empty", {}},
        {"CR LF records", Rekord(1) + Rekord(2) + Rekord(3)},
        {"LF records", Rekord(1, "\n") + Rekord(2, "\n") + Rekord(7, "\n")},
        {"CR records and mixed", Rekord(1, "\r") + Rekord(2) + Rekord(3, "\n")},
        {"blank lines and an end mark after", Rekord(1) + Rekord(2) + "\r\n\r\n\x1a"},
        {"a blank line between records shifts the items", Rekord(1) + "\r\n" + Rekord(2) + Rekord(3)},
        {"one item a line", Rekord(1).replace(',', "\r\n") + Rekord(2)},
        {"numbers out of order, quoted and empty", Rekord(40) + Rekord(3).replace(0, 1, "\"3\"") + Rekord(5).replace(0, 1, "") +
                                                       Rekord(12).replace(0, 2, " 12.5 ")},
        {"a twentieth item on the line", Rekord(1).replace("\"5\"\r\n", "\"5\",\"x\"\r\n") + Rekord(2)},
        {"Polish letters and quoted commas", DoWindows1250(u"1,\"MĄKA, ŻYTNIA\",\"HURT\",\"1\",\"23\",\"1,00\",\"2\",\"szt\","
                                                           u"\"01-02-2020\",\"OGÓLNA       01\",\"1\",\"\",\"\",\"\",\"brak\","
                                                           u"\"wpis ręczny\",\"\",\"\",\"\"\r\n") + Rekord(2)},
        {"cut inside the last record", Rekord(1) + Rekord(2).left(40)},
        {"cut inside the last item", Rekord(1) + Rekord(2).chopped(3)},
        {"no line end after the last record", Rekord(1) + Rekord(2).chopped(2)},
        {"an unclosed text ends a record in the middle", Rekord(1, "\r\n", "\"5") + Rekord(2)},
        {"an unclosed text in the middle of a record", Rekord(1).replace("\"HURTPOL\"", "\"HURTPOL") + Rekord(2)},
        {"bare records only", RekordBezTekstow(1) + RekordBezTekstow(2) + RekordBezTekstow(3, "19", "")},
    };
    DopiszNietypoweOstatniePozycje(p);
    // Files of many runs of the pass, whole, with a record of an odd form far in (where the runs stop being taken as
    // read), and cut.
    QByteArray duzy, jedenNaLinie, pustaLinia;
    // The three files are alike up to record 2500, where one gets its items on separate lines and
    // another a blank line before the record.
    for (int i = 1; i <= 4000; ++i) {
        duzy += Rekord(i);
        jedenNaLinie += i == 2500 ? Rekord(i).replace(',', "\r\n") : Rekord(i);
        pustaLinia += i == 2500 ? "\r\n" + Rekord(i) : Rekord(i);
    }
    p.push_back({"many runs", duzy});
    p.push_back({"many runs, one item a line far in", jedenNaLinie});
    p.push_back({"many runs, a blank line far in", pustaLinia});
    // Seven bytes are the line end, the item \"5\", the comma before it and the closing quote of
    // item 18, so the file ends in an open text.
    p.push_back({"many runs, cut", duzy.chopped(7)});
    // Generated files in odd forms, whole and cut at a place of their own.
    std::mt19937 los(4402);
    for (int i = 0; i < 80; ++i) {
        QByteArray b = PlikTowarowWOsobliwychFormach(los, 1 + static_cast<int>(los() % 9));
        // Every third file is cut to between 0 and size - 1 bytes, so at least one byte goes. The
        // file must not be empty here, or the remainder would divide by zero.
        if (i % 3 == 2) b.truncate(static_cast<qsizetype>(los() % static_cast<unsigned>(b.size())));
        // The bytes after the cut go into the description in hex, so a failing case can be rebuilt
        // from the test's output alone.
        p.push_back({"generated " + std::to_string(i) + ": " + b.toHex(' ').toStdString(), b});
    }
    for (const char* f : {"korekta/FIRMA", "zakupy/FIRMA", "sprzedaz/FIRMA", "demo/DEMO"})
        p.push_back({f, CzytajPlik(Sciezka(SciezkaFixture(QString::fromLatin1(f) + QStringLiteral("/bazy/Towary.dta"))))});
    return p;
}

// The old way, or the error number it failed with.
struct Odczyt {
    std::vector<Towar> towary;
    // 0 stands for a reading without an error; the main test compares it directly with the number
    // of the exception caught.
    int blad = 0;
};
Odczyt Stary(const QByteArray& bajty) {
    Odczyt o;
    const OdczytRekordow<Towar> r = CzytajRekordy<Towar>(bajty);
    // A cut file is reported here by a flag, whereas TowaryWZapisie throws; turning the flag into
    // the error number makes the two comparable.
    if (r.urwany) o.blad = NumerBledu::KoniecPliku;
    o.towary = r.rekordy;
    return o;
}

// The pieces of a content one after another, as a save writes them.
QByteArray Zlozone(const TrescZapisu& t) {
    QByteArray b;
    for (const QByteArrayView k : t.kawalki()) b.append(k);
    // A check that does not end the function is needed here, as gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    EXPECT_EQ(b.size(), t.rozmiar());
    return b;
}

// Comparing the written bytes covers the form of the items as well as their values: a quoted 5 and
// a bare 5 differ.
QByteArray Surowe(const Towar& t) {
    QByteArray b;
    ZapiszRekord(b, t, Ksztalt::PozycjaNaWiersz);
    return b;
}

}  // namespace

TEST(TowaryWZapisie, TeSameRekordyNumerIBajtyCoOdczytCalychRekordow) {
    const Sciezka plik(QStringLiteral("/tmp/Towary.dta"));
    for (const Przypadek& p : Pliki()) {
        SCOPED_TRACE(p.opis);
        const Odczyt stary = Stary(p.bajty);
        // The constructor may throw, and the object has to outlive the try block, hence the
        // optional filled inside it.
        std::optional<TowaryWZapisie> nowe;
        int blad = 0;
        try {
            nowe.emplace(p.bajty, plik);
        } catch (const Blad& b) {
            blad = b.numer();
            EXPECT_EQ(b.plik(), plik.pelna());
        }
        // Both ways must fail with the same number or both succeed. After a shared failure there
        // is nothing more to compare, and nowe is empty.
        ASSERT_EQ(blad, stary.blad);
        if (blad) continue;
        ASSERT_EQ(nowe->size(), stary.towary.size());
        for (std::size_t i = 0; i < stary.towary.size(); ++i) {
            EXPECT_EQ(Surowe(nowe->rekord(i)), Surowe(stary.towary[i])) << i;
            // Items are counted from 1, as in the record: the number, the name, the invoice and
            // the last item.
            for (int k : {1, 2, 16, 19}) EXPECT_EQ(nowe->pole(i, k).surowe(), PoleRekordu(stary.towary[i], k).surowe()) << i;
        }
        EXPECT_EQ(nowe->numerNowego(), NumerNowegoTowaru(stary.towary));
        std::vector<std::size_t> oNumerach;
        for (const double n : {1.0, 3.0, 2500.0, 12.5})
            for (const std::size_t i : nowe->oNumerze(n)) oNumerach.push_back(i);
        std::sort(oNumerach.begin(), oNumerach.end());
        // The numbers are given out of order and 1 twice, yet the result is expected in file order
        // with each record once; that is why the list gathered above is sorted.
        EXPECT_EQ(nowe->oNumerach({2500, 12.5, 1, 3, 1}), oNumerach);
        // A save without changes is measured against the records written back, not against
        // p.bajty, while appending below is measured against the bytes of the file itself.
        EXPECT_EQ(nowe->zapisz({}), ZapiszTowary(stary.towary));
        EXPECT_EQ(TowaryWZapisie(p.bajty, plik).zDopisanymi(Rekord(99)), ZDopisanymi(p.bajty, Rekord(99)));
        EXPECT_EQ(Zlozone(nowe->kawalki({})), ZapiszTowary(stary.towary));
        EXPECT_EQ(Zlozone(nowe->zDopisanymiWKawalkach(Rekord(99))), ZDopisanymi(p.bajty, Rekord(99)));
        // With no records, size() - 1 below would wrap round to a huge index.
        if (stary.towary.empty()) continue;

        // One record changed, one gone: the bytes the records give with the same changes.
        const std::size_t zmieniony = stary.towary.size() / 2, usuniety = stary.towary.size() - 1;
        std::vector<Towar> oczekiwane = stary.towary;
        Towar t = nowe->rekord(zmieniony);
        t.Ilosc = Item::Tekst(QStringLiteral("99,00"));
        oczekiwane[zmieniony] = t;
        // The keys are positions in the unchanged file; a record as the value replaces the one
        // there, and nullopt removes it.
        TowaryWZapisie::Zmiany zmiany{{zmieniony, t}};
        // With one or two records the middle and the last are the same, 0 and 0 or 1 and 1, so
        // only the change is tried. From three on, 1 and 2, both are.
        if (usuniety != zmieniony) {
            oczekiwane.erase(oczekiwane.begin() + static_cast<std::ptrdiff_t>(usuniety));
            zmiany.emplace(usuniety, std::nullopt);
        }
        EXPECT_EQ(nowe->zapisz(zmiany), ZapiszTowary(oczekiwane));
        EXPECT_EQ(Zlozone(nowe->kawalki(zmiany)), ZapiszTowary(oczekiwane));
    }
}

TEST(TowaryWZapisie, NumerTowaruJakWRekordach) {
    // The number 7 appears in three forms: bare, quoted between blanks, and 7.0. No record keeps
    // the number 3, since it was replaced, and 8 never occurs, so the search also meets numbers
    // without a match.
    const QByteArray bajty = Rekord(1) + Rekord(7) + Rekord(3).replace(0, 1, "\" 7 \"") + Rekord(7).replace(0, 1, "7.0");
    const TowaryWZapisie t(bajty, Sciezka(QStringLiteral("/tmp/Towary.dta")));
    const std::vector<Towar> stare = CzytajTowary(bajty).rekordy;
    for (double nr : {1.0, 7.0, 3.0, 8.0}) {
        std::vector<std::size_t> oczekiwane;
        for (std::size_t i = 0; i < stare.size(); ++i)
            if (TowarONumerze(stare[i], nr)) oczekiwane.push_back(i);
        EXPECT_EQ(t.oNumerze(nr), oczekiwane) << nr;
    }
}

TEST(TowaryWZapisie, TekstyRowneJakTekstyPozycji) {
    const struct {
        // The bytes 81 and 98 have no character of their own in Windows-1250, so two different
        // bytes may still decode to equal texts. The expected answer is therefore taken from the
        // decoded texts, not from the bytes.
        QByteArray a, b;
    } przypadki[] = {{"", ""}, {"KAWA", "KAWA"}, {"KAWA", "KAWy"}, {"KAWA", "KAW"}, {"\x81x", "\x98x"}, {"\x81x", "\x80x"},
                     {"\xa5", "\xb9"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstyRowne1250(p.a, p.b), ZWindows1250(p.a) == ZWindows1250(p.b)) << p.a.toHex().constData() << " " << p.b.toHex().constData();
}

TEST(TowaryWZapisie, RekordyZawierajaceWzory) {
    const TowaryWZapisie t(Rekord(1) + Rekord(2) + Rekord(12), Sciezka(QStringLiteral("/tmp/Towary.dta")));
    const struct {
        std::vector<QByteArray> wzory;
        // Positions count from 0. \"KAWA 1\" is also the beginning of \"KAWA 12\", which gives 0
        // and 2. One matching pattern is enough, an empty pattern fits every record, and an empty
        // list of patterns fits none.
        std::vector<std::size_t> rekordy;
    } przypadki[] = {{{"KAWA 1"}, {0, 2}}, {{"KAWA 2", "KAWA 12"}, {1, 2}}, {{"HURTPOL"}, {0, 1, 2}},
                     {{""}, {0, 1, 2}},     {{"BRAK"}, {}},                {{}, {}}};
    for (const auto& p : przypadki) EXPECT_EQ(t.zawierajace(p.wzory), p.rekordy) << (p.wzory.empty() ? "" : p.wzory[0].constData());
    // The byte looked for is the pattern's rarest, wherever it stands in the pattern.
    const struct {
        const char *bajty, *wzor;
        // The position found counts from the start of the bytes, not from od. In zzabzab the
        // pattern zab stands at 1 and 4; a search from 2 passes over the first and gives 4. An
        // empty pattern is found at od itself.
        qsizetype od, gdzie;
    } szukania[] = {{"abcabd", "abd", 0, 3}, {"abcabd", "abd", 4, -1}, {"aaaaxa", "ax", 0, 3}, {"xaaaaa", "ax", 0, -1},
                    {"abc", "", 1, 1},       {"ab", "abc", 0, -1},     {"zzabzab", "zab", 2, 4}};
    for (const auto& s : szukania)
        EXPECT_EQ(SzukanieBajtow(s.bajty, s.wzor).nastepne(s.od), s.gdzie) << s.bajty << " " << s.wzor;
}
