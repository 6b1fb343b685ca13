/*
 * Checks debt records from their bytes to their sums: the layouts a record is read from, the one
 * it is written in, amounts, repayments and balance, due dates, document names and numbering. Two
 * constants hold the items of one record and three helpers lay them out differently; the one-line
 * form is the yardstick because the writer gives that form back. Several tests hold a quick way,
 * working on bytes or single items, against the full way and ask for equal results, so a change to
 * one has to keep the other in step.
 */
#include "core/records/dlug.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/tresc_zapisu.h"
#include "support/klienci_testowi.h"

#include <gtest/gtest.h>

namespace {
// Items 1 to 33 of one debt, then 34 to 38, as the comma-separated texts of a record.
const char* kPoczatek =
    "7,\"NOWAK\",\"Jan\",\"Kraków\",\"Długa\",\"123\",\"Kraków\",\"5\",\"00044\",\"17-05-2024\",\"150,50\","
    "\"30-001\",\"01-06-2024\",\"30\",,,,,,,,,,,,,,,,,\"31-05-2024\",\"Fs240500044.dat\",\"2\"";
const char* kKoniec[] = {"\"NOWAK\"", "\"1234563218\"", "", "", ""};

// Each of the last five items brings its own comma, so the three empty ones still count: the line
// closes with three commas and then the line end.
QByteArray JednaLinia() {
    QByteArray b = kPoczatek;
    for (const char* k : kKoniec) b += QByteArray(",") + k;
    return b + "\r\n";
}
// No comma follows item 33, and items 34 to 38 take a line each. The last three are empty lines,
// which the reader has to count as empty items, or it would take three items from the next record
// to fill this one.
QByteArray TrzydziesciTrzyIPiec() {
    QByteArray b = QByteArray(kPoczatek) + "\r\n";
    for (const char* k : kKoniec) b += QByteArray(k) + "\r\n";
    return b;
}
QByteArray PozycjaNaWiersz() {
    QByteArray b = JednaLinia();
    // The loop would copy the old line end through and the return adds another, which would leave
    // one empty line too many between two copies of the record.
    b.chop(2);
    // Commas outside quotes become line ends.
    QByteArray w;
    // Flips at each quote, so the comma inside "150,50" stays part of the amount instead of
    // splitting it over two lines.
    bool wCudzyslowie = false;
    for (char c : b) {
        if (c == '"') wCudzyslowie = !wCudzyslowie;
        w += (c == ',' && !wCudzyslowie) ? QByteArray("\r\n") : QByteArray(1, c);
    }
    return w + "\r\n";
}

// Gives a debt with nothing but its amount set, as a bare number or as a text, since the two kinds
// of item are read differently.
Dlug Z(const QString& kwota, bool liczba = false) {
    Dlug d;
    d.KwotaDlugu = liczba ? Item::LiczbaZTekstu(kwota) : Item::Tekst(kwota);
    return d;
}
}  // namespace

TEST(Dlug, KazdyUkladLiniiDajeTeSamePola) {
    const OdczytDlugow wzor = CzytajDlugi(JednaLinia());
    ASSERT_TRUE(wzor.caly());
    ASSERT_EQ(wzor.rekordy.size(), 1u);
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {{"33 + 5 lines", TrzydziesciTrzyIPiec()}, {"one item a line", PozycjaNaWiersz()}};
    for (const auto& p : przypadki) {
        // Two copies in a row show that the reader finds where a record ends: with one item too
        // many or too few in the first, the second would be shifted.
        const OdczytDlugow o = CzytajDlugi(p.bajty + p.bajty);
        ASSERT_TRUE(o.caly()) << p.opis;
        ASSERT_EQ(o.rekordy.size(), 2u) << p.opis;
        for (int i = 1; i <= LiczbaPozycjiDlugu; ++i)
            EXPECT_EQ(PoleRekordu(o.rekordy[1], i).tekst(), PoleRekordu(wzor.rekordy[0], i).tekst()) << p.opis << " item " << i;
        // Written back, a record takes one line.
        EXPECT_EQ(ZapiszDlugi({o.rekordy[0]}), JednaLinia()) << p.opis;
    }
    // Fixed values are needed as well, because the comparisons above would also pass if every
    // layout were read wrongly in the same way.
    EXPECT_EQ(wzor.rekordy[0].Skrot.tekst(), u"NOWAK");
    EXPECT_EQ(wzor.rekordy[0].Nip.tekst(), u"1234563218");
}

// A comma and a dot both work as the decimal sign, and an amount that is empty, unset or no number
// counts as 0 here instead of throwing.
TEST(Dlug, WartoscKwoty) {
    const struct {
        Dlug dlug;
        double wartosc;
    } przypadki[] = {{Z("150,50"), 150.5}, {Z("150.5", true), 150.5}, {Z("150,5"), 150.5}, {Z("100.50"), 100.5},
                     {Z("abc"), 0}, {Z(""), 0}, {Dlug{}, 0}};
    for (const auto& p : przypadki)
        EXPECT_DOUBLE_EQ(LiczbaRegionalna(p.dlug.KwotaDlugu, Niepoprawny::LiczbaNaPoczatku), p.wartosc) << p.dlug.KwotaDlugu.tekst().toStdString();
}

TEST(Dlug, SplatyISaldo) {
    // Repayments are rounded to two places, so 12,345 counts as 12.35 and is written with a comma;
    // an empty one is written as 0.
    const struct {
        QString wpisana;
        double wartosc;
        QString zapisana;
    } przypadki[] = {{"", 0, "0"}, {"0", 0, "0"}, {"50", 50, "50"}, {"12,345", 12.35, "12,35"}};
    Dlug d = Z("100,00");
    int i = 0;
    for (const auto& p : przypadki) {
        Dlug jedna;
        jedna.Splaty[0].KwotaSplaty = Item::Tekst(p.wpisana);
        EXPECT_DOUBLE_EQ(SumaSplat(jedna), p.wartosc) << p.wpisana.toStdString();
        EXPECT_EQ(TekstKwotySplaty(p.wpisana), p.zapisana) << p.wpisana.toStdString();
        d.Splaty[static_cast<std::size_t>(i++)].KwotaSplaty = Item::Tekst(p.wpisana);
    }
    // The four slots now hold an empty text, 0, 50 and 12,345, which makes 0 + 0 + 5000 + 1235 =
    // 6235 grosze; the balance is 10000 - 6235 = 3765.
    EXPECT_EQ(GroszeSplat(d), 6235);
    EXPECT_EQ(GroszeSalda(d), 3765);

    Dlug przyklad = Z("100,00");
    przyklad.Splaty[0].KwotaSplaty = Item::Tekst(QStringLiteral("30"));
    przyklad.Splaty[1].KwotaSplaty = Item::Tekst(QStringLiteral("20,50"));
    EXPECT_DOUBLE_EQ(SumaSplat(przyklad), 50.5);
    EXPECT_DOUBLE_EQ(SaldoDlugu(przyklad), 49.5);

    // Unlike the debt amount, a repayment that is no number throws. It stands in the fourth slot,
    // so the sum has to look past the empty ones before it.
    Dlug zla = Z("10");
    zla.Splaty[3].KwotaSplaty = Item::Tekst(QStringLiteral("dziesięć"));
    EXPECT_THROW(GroszeSplat(zla), Blad);
}

// The amount and a repayment of the plain form are read to grosze straight off their bytes, every other one
// the full way: either way the grosze are those of the full readers, and an amount one refuses both refuse.
TEST(Dlug, GroszeKwotTakJakPelnyOdczyt) {
    const char* wartosci[] = {"150,50", "150.5", "0,07", "-12,5", "5,", ",5", "-0", "7", "12,345", "1.234,5",
                              "1.23", "1.234", " 12,5", "12,5 ", "abc", "-", "9999999999999,99", "-9999999999999,99",
                              "99999999999999", "10000000000000", "123456789012345,6", "1234567890123456", "+3"};
    // Turns a refusal into an empty value, so that two refusals compare as equal and a refusal
    // never equals an amount of 0.
    const auto grosze = [](auto odczyt) -> std::optional<std::int64_t> {
        try {
            return odczyt();
        } catch (const Blad&) {
            return std::nullopt;
        }
    };
    for (const char* w : wartosci) {
        for (const bool tekst : {true, false}) {
            if (!tekst && QByteArray(w).contains(',')) continue;  // a bare number holds no comma
            CzytnikPozycji c(tekst ? '"' + QByteArray(w) + "\"\r\n" : QByteArray(w) + "\r\n");
            Dlug d;
            // One item serves as both the amount and the first repayment, because the two follow
            // different rules for a text that is no number.
            d.KwotaDlugu = d.Splaty[0].KwotaSplaty = c.nastepny();
            const Item& k = d.KwotaDlugu;
            const std::string opis = std::string(w) + (tekst ? " (text)" : " (bare)");
            EXPECT_EQ(grosze([&] { return GroszeWartosciKwoty(k); }),
                      grosze([&] { return GroszeKwoty(LiczbaRegionalna(k, Niepoprawny::LiczbaNaPoczatku)); }))
                << opis;
            EXPECT_EQ(grosze([&] { return GroszeSplat(d); }), grosze([&] {
                          return GroszeKwoty(tekst ? LiczbaRegionalna(k.wartoscBajty()) : LiczbaZPozycji(k));
                      })) << opis;
        }
    }
}

// A due date told before the working day off its bytes as its built key would be told, on dates of every form.
TEST(Dlug, TerminPrzedJakKluczTerminu) {
    const char* terminy[] = {"14-03-2024", "15-03-2024", "16-03-2024", "15-03-2025", "01-01-1999", "1-1-2024", "",
                             "14.03.2024", "aa-bb-cccc", "14-03-2024 ", "14-0a-2024", "14-03-202\xb9", "9-99-9999"};
    // The last three days are not eight plain digits, so the byte comparison has to agree with the
    // string comparison there too. It is strict: a key equal to the day is not before it.
    const QString dni[] = {"20240315", "19991231", "2024031\u0105", "2024031", ""};
    for (const char* t : terminy)
        for (const QString& dzien : dni)
            EXPECT_EQ(TerminPrzed(QByteArrayView(t), dzien), KluczTerminu(ZWindows1250(t)) < dzien) << t << ' ' << dzien.toStdString();
}

TEST(Dlug, KluczeTerminuKlientaIPlikDokumentu) {
    // Compared as written, 05-01-2024 would come before 31-12-2023; the key has to put the year
    // first in weight, then the month and the day.
    EXPECT_GT(KluczTerminu("05-01-2024"), KluczTerminu("31-12-2023"));
    EXPECT_LT(KluczTerminu("05-01-2024"), KluczTerminu("06-01-2024"));
    EXPECT_EQ(KluczTerminu(""), QString());
    EXPECT_LT(KluczTerminu(""), KluczTerminu("01-01-1900"));

    Dlug d = CzytajDlugi(JednaLinia()).rekordy.at(0);
    EXPECT_EQ(KluczKlienta(d), u"NOWAKJanNOWAK");
    // The name is built from the purchase date and the invoice number: 24 and 05 from 17-05-2024,
    // then 00044. Item 32 keeps the same name in the cases below, yet they give none, so it is not
    // the source.
    EXPECT_EQ(PlikDokumentuDlugu(d), QStringLiteral("Fs240500044.dat"));
    const struct {
        const char* data;
        const char* numer;
    } bez[] = {{"17-05-2024", "44"}, {"17-05-2024", "0004A"}, {"2024-05-17", "00044"}, {"", "00044"},
               {"17-05-2024", "..\\..\\x"}};
    for (const auto& b : bez) {
        d.DataZakupu = Item::Tekst(QString::fromUtf8(b.data));
        d.NrFaktury = Item::Tekst(QString::fromUtf8(b.numer));
        EXPECT_FALSE(PlikDokumentuDlugu(d)) << b.data << ' ' << b.numer;
    }
}

// A register searched item by item and written from its pieces, as a save does, against the same register read
// into whole records and written whole: the document names agree record by record, and with one record changed
// the bytes written agree, whatever the register's line ends, blanks and end-of-file mark.
TEST(Dlug, SzukanieIZapisZKawalkowJakZCalychRekordow) {
    auto zamien = [](QByteArray b, const char* z, const char* na) { return b.replace(z, na); };
    const QByteArray a = JednaLinia();
    // The number loses its quotes and the date gains a blank inside them, so the search by items
    // must treat both as the whole record does.
    const QByteArray inny = zamien(zamien(a, "\"00044\"", "00045"), "\"17-05-2024\"", "\" 18-05-2024\"");
    // The replacement changes every match, so items 2 and 34 both get a comma inside their quotes,
    // and the year-first date leaves this record without a document name.
    const QByteArray bezDaty = zamien(zamien(a, "\"17-05-2024\"", "\"2024-05-17\""), "\"NOWAK\"", "\"NOWAK, Jan\"");
    const QByteArray przypadki[] = {
        a + inny + bezDaty,
        zamien(a + inny + bezDaty, "\r\n", "\n"),
        zamien(a + inny + bezDaty, "\r\n", "\r"),
        a + TrzydziesciTrzyIPiec() + PozycjaNaWiersz() + inny,
        a + "\r\n   \r\n" + inny + QByteArray("\x1a", 1),
        a + zamien(inny, "\r\n", "  "),
        zamien(a, "\r\n", "\n") + bezDaty + a + "\r\n\r\n",
    };
    for (std::size_t n = 0; n < std::size(przypadki); ++n) {
        const QByteArray& bajty = przypadki[n];
        OdczytDlugow caly = CzytajDlugi(bajty);
        RekordyNaZadanie<Dlug> dlugi = CzytajZbiorNaZadanie<Dlug>(bajty);
        // Asks for the same answer from both readings, not for a complete one.
        ASSERT_EQ(dlugi.caly(), caly.caly()) << n;
        ASSERT_EQ(dlugi.size(), caly.rekordy.size()) << n;
        for (std::size_t i = 0; i < dlugi.size(); ++i)
            EXPECT_EQ(PlikDokumentuDlugu(dlugi.pozycja(i, 10), dlugi.pozycja(i, 9)), PlikDokumentuDlugu(caly.rekordy[i]))
                << n << " record " << i;
        for (std::size_t i = 0; i < dlugi.size(); ++i) {
            // Read afresh for each record, so that exactly one record differs from the bytes when
            // the pieces are taken. Records left alone must still come out as one line each, even
            // where they were read from several.
            RekordyNaZadanie<Dlug> zmienione = CzytajZbiorNaZadanie<Dlug>(bajty);
            std::vector<Dlug> wzor = caly.rekordy;
            zmienione.zmien(i).KwotaDlugu = Item::Liczba(12.5);
            wzor[i].KwotaDlugu = Item::Liczba(12.5);
            EXPECT_EQ(TrescZapisu(zmienione.kawalki(Ksztalt::WierszNaRekord), bajty).razem(), ZapiszDlugi(wzor))
                << n << " record " << i;
        }
    }
}

TEST(Dlug, DopisanieNumerujeOdLiczbyRekordow) {
    FirmaKlientow s;
    s.zapiszDlugi({{.nazwisko = "A", .kwota = "1"}, {.nazwisko = "B", .kwota = "2"}});
    const QString katalog = s.folder.plik(QStringLiteral("FIRMA")).pelna();
    Dlug nowy;
    nowy.Nazwisko = Item::Tekst(QStringLiteral("C"));
    // Two records stand in the file, so the new one gets 3; the caller sets no number itself.
    EXPECT_EQ(DopiszDlug(katalog, PlikDlugow::Dlugi, nowy), 3);
    int licznik = 0;
    const OdczytDlugow o = CzytajDlugi(katalog, PlikDlugow::Dlugi, licznik);
    EXPECT_EQ(licznik, 3);
    EXPECT_EQ(o.rekordy[2].NrKolejny.surowe(), QByteArrayView("3"));
    // The paid and instalment files are made by their first append, in a folder that is there.
    EXPECT_THROW(DopiszDlug(katalog, PlikDlugow::Raty, nowy), Blad);
    s.folder.zapiszLubFolder(QStringLiteral("FIRMA\\raty\\Raty.dta"), QString());
    // Numbering goes by the file appended to, so this one starts at 1 although the debts already
    // hold three.
    EXPECT_EQ(DopiszDlug(katalog, PlikDlugow::Raty, nowy), 1);
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\raty\\Raty.dta")).istniejePlik());
    // Reading a register whose file was not made throws instead of giving an empty list.
    EXPECT_THROW(CzytajDlugi(katalog, PlikDlugow::Splaty, licznik), Blad);
}

TEST(Dlug, NumerZCyfrIZTekstu) {
    // Plain digits are read off the bytes, anything else as a whole number of its text, halves away from zero.
    const struct {
        const char* pozycja;
        int numer;
    } przypadki[] = {
        {"7", 7},          {"000123", 123}, {"999999999", 999999999}, {"1234567890", 1234567890}, {"\"12\"", 12},
        {"\" 12 \"", 12},  {"2.5", 3},      {"-3", -3},               {"", 0},                    {"\"\"", 0},
        {"\"abc\"", 0},    {"12a", 12},
    };
    for (const auto& p : przypadki) {
        Dlug d;
        d.NrKolejny = Item::LiczbaZTekstu(QString::fromLatin1(p.pozycja));
        // Quoted cases are replaced by a text item without the quotes but with its inner blanks.
        // For the empty case the first character is the closing zero, so it stays a number item.
        if (p.pozycja[0] == '"') d.NrKolejny = Item::Tekst(QString::fromLatin1(p.pozycja).mid(1).chopped(1));
        EXPECT_EQ(NumerDlugu(d), p.numer) << p.pozycja;
    }
}
