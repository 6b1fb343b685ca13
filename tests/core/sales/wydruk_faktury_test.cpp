/*
 * Prints invoices to a test printer that keeps each printed line, then compares those lines with a
 * stored sheet or with strings spelled out in the test. The Wydruk fixture fills in a complete
 * seller, buyer and two invoice lines, so a test changes just the fields it is about, calls
 * drukuj() and reads the result through linie(), jest() and ile(). Changes must come before
 * drukuj(), which hands over the state as it then stands. Printed lines pile up in one list for
 * all sheets of a print, so each case starts from a fresh fixture.
 */
#include "core/common/app_state.h"
#include "core/sales/wydruk_faktury.h"
#include "support/firma_wydruku.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Net comes before the rate here, while LiniaWydruku takes the rate first. All four are strings,
// so the compiler would not notice a swap.
WierszPozycji Linia(const QString& nazwa, const QString& netto, const QString& vat, const QString& brutto) {
    return LiniaWydruku(nazwa, vat, netto, brutto);
}

// The default invoice has round totals that later tests rely on: 1000,00 + 100,00 = 1100,00 net
// and 1230,00 + 100,00 = 1330,00 gross, hence 230,00 of VAT. Changing a line here changes the
// stored sheet and the euro and deposit figures too.
struct Wydruk : SrodowiskoTestowe {
    DaneFaktury f;
    Wydruk() : SrodowiskoTestowe({.dataListy = "15-03-2021"}) {
        auto& w = stan.wlasna;
        w.NazwaFirmy = QStringLiteral("Hurtownia Torvan");
        w.NazwiskoWlasciciela = QStringLiteral("Nowak");
        w.ImieWlasciciela = QStringLiteral("Jan");
        w.KodPocztowyFirmy = QStringLiteral("30-001");
        w.PocztaFirmy = QStringLiteral("Kraków");
        w.MiejscowoscFirmy = QStringLiteral("Kraków");
        w.UlicaFirmy = QStringLiteral("Długa");
        w.NumerDomuFirmy = QStringLiteral("5");
        w.KodyFirmy = QStringLiteral("PLPL    01000012345          ");
        w.NipFirmy = QStringLiteral("676-123-45-67");
        w.TelefonFirmy = QStringLiteral("12 345 67 89");
        w.EmailFirmy = QStringLiteral("biuro@torvan.pl");
        w.KontoFirmy1 = QStringLiteral("11 2222 3333 4444 5555 6666 7777");
        w.KontoFirmy2 = QStringLiteral("PL11 2222 3333 4444 5555 6666 8888");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0"),
                                    QStringLiteral("zw"), QStringLiteral("np"), QStringLiteral("-")};
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalska");
        stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
        stan.parametry.TekstReklamowy = QStringLiteral("Dziękujemy za zakupy");
        stan.klient.Waluta = QStringLiteral("PLN");
        f.numer = QStringLiteral(" 12");
        f.dataSprzedazy = QStringLiteral("12-03-2021");
        // One copy means two sheets, the original and its copy.
        f.kopie = QStringLiteral("1");
        f.nazwisko = QStringLiteral("KOWALSKI");
        f.imie = QStringLiteral("ADAM");
        f.kod = QStringLiteral("31-100");
        f.poczta = QStringLiteral("Kraków");
        f.miejscowosc = QStringLiteral("Kraków");
        f.ulica = QStringLiteral("Plac Wolności");
        f.nrDomu = QStringLiteral("3");
        f.nip = QStringLiteral("6761111111");
        f.zadatek = QStringLiteral("0");
        f.platnosc = QStringLiteral("Przelew 14 dni");
        f.termin = QStringLiteral("26-03-2021");
        f.pozycje = {Linia(QStringLiteral("KAWA"), QStringLiteral("1000,00"), QStringLiteral("23"), QStringLiteral("1230,00")),
                     Linia(QStringLiteral("KSIĄŻKA"), QStringLiteral("100,00"), QStringLiteral("0"), QStringLiteral("100,00"))};
    }
    WynikWydrukuFaktury drukuj() { return DrukujFakture(stan, f, uslugi); }
    QStringList linie() const { return wydruk.linie; }
    // The whole line must match, margin and padding included; ile() is the one that looks for a
    // part of a line.
    bool jest(const QString& linia) const { return wydruk.linie.contains(linia); }
    // Counts lines, not occurrences: a line that holds the fragment twice adds one.
    int ile(const QString& fragment) const {
        int n = 0;
        for (const QString& l : wydruk.linie) n += l.contains(fragment);
        return n;
    }
};

// The file is read whole, its last newline included, which is why the caller adds one after
// joining the printed lines.
QString Oczekiwany(const QString& nazwa) {
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/") + nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}

}  // namespace

TEST(DrukujFakture, ArkuszFakturyZLiniami) {
    Wydruk s;
    const WynikWydrukuFaktury w = s.drukuj();
    EXPECT_EQ(w.arkusze, 2);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Upewnij się czy drukarka jest gotowa!"});
    // The whole first sheet as it is printed, line by line; the copy differs in its mark only.
    const QStringList linie = s.linie();
    // Both sheets must have the same number of lines, or the split in half below would cut one of
    // them in the middle.
    ASSERT_EQ(linie.size() % 2, 0);
    const QStringList oryginal = linie.mid(0, linie.size() / 2), kopia = linie.mid(linie.size() / 2);
    EXPECT_EQ(oryginal.join(u'\n') + u'\n', Oczekiwany(QStringLiteral("faktura.txt")));
    // The replacement works on a temporary copy of the list, so the original stays as printed.
    EXPECT_EQ(QStringList(oryginal).replaceInStrings("ORYGINAŁ", "KOPIA"), kopia);
    // The fonts of the sheet: the party headings in the fixed-pitch face in italic, the title bold at 14.
    EXPECT_TRUE(s.wydruk.czcionki.contains("Courier New 14 B"));
    EXPECT_TRUE(s.wydruk.czcionki.contains("Courier New 10 I"));
    EXPECT_EQ(s.stan.druk.MarginesWydruku, "   ");
}

TEST(DrukujFakture, ArkuszeIZnaki) {
    struct Przypadek {
        QString kopie, rodzaj;
        // The marks in printing order; their number is also the number of sheets expected.
        QStringList znaki;
    };
    const QString o = QString(70, u' ') + "ORYGINAŁ", k = QString(70, u' ') + "KOPIA";
    const Przypadek przypadki[] = {
        {"2", "L", {o, k, k}},
        {"2", "I", {QString(66, u' ') + "Oryginał/Kopia"}},
        {"0", "L", {o}},
        {"-3", "A", {o}},
    };
    for (const auto& p : przypadki) {
        Wydruk s;
        s.f.kopie = p.kopie;
        s.stan.druk.RodzajDrukarki = p.rodzaj;
        EXPECT_EQ(s.drukuj().arkusze, p.znaki.size()) << p.kopie.toStdString();
        // The marks are collected from all sheets in order, less the three blanks of the margin,
        // so a missing, extra or swapped sheet shows up.
        QStringList znaki;
        for (const QString& l : s.linie())
            if (l.endsWith("ORYGINAŁ") || l.endsWith("KOPIA") || l.endsWith("Oryginał/Kopia")) znaki << l.mid(3);
        EXPECT_EQ(znaki, p.znaki) << p.kopie.toStdString();
    }
}

// A name is cut into pieces of 35 characters, at most four of them: 35 fits the first line, 50
// needs one more, and 150 stops after three more because 4 x 35 = 140.
TEST(DrukujFakture, NazwyTowarowWKilkuLiniach) {
    struct Przypadek {
        int dlugosc;
        int ciagi;  // continuation lines
    };
    for (const auto& p : {Przypadek{35, 0}, Przypadek{50, 1}, Przypadek{150, 3}}) {
        Wydruk s;
        // Letters, and last the ten digits that only a name longer than 140 characters carries.
        QString nazwa = QString(std::min(p.dlugosc, 140), u'A') + QStringLiteral("0123456789").left(std::max(0, p.dlugosc - 140));
        s.f.pozycje = {Linia(nazwa, "10,00", "23", "12,30")};
        // One sheet only, so that the lines counted below are not doubled by a copy.
        s.stan.druk.RodzajDrukarki = "I";
        s.drukuj();
        // An empty number column marks a continuation line. The 35-character case expects none,
        // which also shows that nothing else on the sheet matches.
        EXPECT_EQ(s.ile("|   |"), p.ciagi) << p.dlugosc;
        if (p.dlugosc == 150) {
            // The fourth and last piece, characters 105 to 139, with every other column left
            // blank.
            EXPECT_TRUE(s.jest("   |   |" + nazwa.mid(105, 35) +
                               "|              |   |          |         |          |    |           |"));
            EXPECT_FALSE(s.ile(nazwa.right(10)));  // past character 140 nothing is printed
        }
    }
}

// The lines are summed by rate, with the VAT as gross less net: 12,30 - 10,00 = 2,30. Rates that
// bear no VAT print an x in that column.
TEST(DrukujFakture, PodsumowanieWgStawek) {
    struct Przypadek {
        const char* opis;
        std::vector<WierszPozycji> linie;
        QStringList wiersze;  // the rate rows printed, after the margin
        QString razem;
    };
    // The labels are aligned on the right, so the indent shrinks as the label grows: 66 + 3 for
    // "23%", 67 + 2 for "0%" and 68 + 1 for "-" all end at column 69.
    const QString b66(66, u' '), b67(67, u' '), b68(68, u' ');
    const Przypadek przypadki[] = {
        {"23 % and 0 %",
         {Linia("A", "1000,00", "23", "1230,00"), Linia("B", "100,00", "0", "100,00")},
         {b66 + "23%   |    1000,00|   230,00|      1230,00|", b67 + "0%   |     100,00|    x    |       100,00|"},
         "Razem (PLN)|    1100,00|   230,00|      1330,00|"},
        {"a rate without a row of its own counts like zw",
         {Linia("A", "10,00", "23", "12,30"), Linia("B", "5,00", "-", "5,00")},
         {b66 + "23%   |      10,00|     2,30|        12,30|", b68 + "-   |       5,00|    x    |         5,00|"},
         "Razem (PLN)|      15,00|     2,30|        17,30|"},
        {"a negative row is printed, a zero row is not",
         {Linia("A", "-10,00", "8", "-10,80"), Linia("B", "0,00", "23", "0,00")},
         {b67 + "8%   |     -10,00|    -0,80|       -10,80|"},
         "Razem (PLN)|     -10,00|    -0,80|       -10,80|"},
    };
    for (const auto& p : przypadki) {
        Wydruk s;
        s.f.pozycje = p.linie;
        s.stan.druk.RodzajDrukarki = "I";
        s.drukuj();
        QStringList wiersze;
        // A rate row is known by its deep indent and the blanks before the first bar; the heading
        // and the ruled line share that shape and are left out by their text.
        for (const QString& l : s.linie())
            if (l.startsWith("   " + QString(66, u' ')) && l.contains("   |") && !l.contains("Wart.") && !l.contains("==="))
                wiersze << l.mid(3);
        EXPECT_EQ(wiersze, p.wiersze) << p.opis;
        EXPECT_EQ(s.ile(p.razem), 1) << p.opis;
    }
}

TEST(DrukujFakture, WalutaZadatekIReklama) {
    {
        Wydruk s;  // EUR at 4,321: the rate prints " 4.321" and the box keeps four decimals
        s.stan.klient.Waluta = "EUR";
        s.f.kurs = "4,321";
        s.f.dataKursu = "11-03-2021";
        s.stan.druk.RodzajDrukarki = "I";
        const WynikWydrukuFaktury w = s.drukuj();
        EXPECT_TRUE(w.pokazKurs);
        EXPECT_EQ(w.kurs, "4,3210");
        // Each total is multiplied by the rate: 1100,00 x 4,321 = 4753,10, 230,00 x 4,321 = 993,83
        // and 1330,00 x 4,321 = 5746,93.
        EXPECT_TRUE(s.jest("   Przelicznik walut średni kurs NBP z 11-03-2021 r.=  4.321 Razem (PLN)|    4753,10|   993,83|"
                           "      5746,93|"));
        // A sale in euro prints the second account of the seller, KontoFirmy2.
        EXPECT_TRUE(s.jest("   Konto EUR : PL11 2222 3333 4444 5555 6666 8888"));
        EXPECT_EQ(s.ile("Waluta sprzedaży :EUR"), 1);
    }
    {
        Wydruk s;  // EUR without a rate: nothing printed
        s.stan.klient.Waluta = "EUR";
        EXPECT_EQ(s.drukuj().arkusze, 0);
        EXPECT_TRUE(s.linie().isEmpty());
        EXPECT_TRUE(s.dialogi.pokazano("Próba drukowania faktury dewizowej bez podania kursu NBP i Daty kursu "));
    }
    // The advertising text breaks after 110 characters: 110 stay on one line, while 111 give 110
    // with a hyphen and a single letter on the next line.
    for (const auto& [reklama, linie] : {std::pair{QString(110, u'r'), 1}, std::pair{QString(111, u'r'), 2}}) {
        Wydruk s;
        s.stan.parametry.TekstReklamowy = reklama;
        s.f.zadatek = "100";
        s.stan.druk.RodzajDrukarki = "I";
        s.drukuj();
        EXPECT_TRUE(s.jest("    Do zapłaty :1230,00 PLN"));  // 1330,00 less the 100 paid
        EXPECT_EQ(s.jest("    " + reklama), linie == 1);
        EXPECT_EQ(s.jest("    " + QString(110, u'r') + "-"), linie == 2);
        EXPECT_EQ(s.jest("    r"), linie == 2);
    }
}

// Of the three streets just the first gets "ul." before it; the other two are printed as they were
// typed. The payment text is replaced by a full sentence, and a transfer also names the due date.
TEST(DrukujFakture, AdresIPlatnosc) {
    struct Przypadek {
        QString ulica, platnosc;
        QString adres, sposob;
    };
    const Przypadek przypadki[] = {
        {"Plac Wolności", "Gotowka", "   31-100, Kraków, Kraków, ul.Plac Wolności, nr 3", "    Sposób płatności:   Zapłacono gotówką."},
        {"Osiedle Kalinowe PL", "karta", "   31-100, Kraków, Kraków, Osiedle Kalinowe PL, nr 3",
         "    Sposób płatności:   Zapłacono kartą płatniczą."},
        {"Zielone os", "Przelew", "   31-100, Kraków, Kraków, Zielone os, nr 3",
         "    Sposób płatności:   Przelew do 26-03-2021 r."},
    };
    for (const auto& p : przypadki) {
        Wydruk s;
        s.f.ulica = p.ulica;
        s.f.platnosc = p.platnosc;
        s.stan.druk.RodzajDrukarki = "I";
        s.drukuj();
        EXPECT_TRUE(s.jest(p.adres)) << p.adres.toStdString();
        EXPECT_TRUE(s.jest(p.sposob)) << p.sposob.toStdString();
        // The sentence about a demand for payment belongs to the transfer alone, where money is
        // still owed.
        EXPECT_EQ(s.ile("wezwaniem do zapłaty"), p.platnosc == "Przelew" ? 1 : 0);
    }
    Wydruk s;  // the printer question answered No: nothing at all
    // The answer has to be set before printing, since the question is asked inside drukuj().
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(s.drukuj().arkusze, 0);
    EXPECT_TRUE(s.linie().isEmpty());
}
