/*
 * Builds a customer order from form data and table cells, writes it, reads it back and compares
 * the bytes. The header is made from one set of data and the lines from rows of twenty cells, with
 * the currency block, date and order mark supplied separately. The status text is prepared by the
 * caller and travels inside the header's packed block of codes, from which it is read again. File
 * name and line mark come from the order's date, while the status carries a date of its own.
 */
#include "core/documents/plik_zamowienia.h"

#include <gtest/gtest.h>

namespace {

// A complete order that the cases below alter one value at a time. The country prefix and the tax
// number are separate here and joined in the file as PL6761234567.
DaneNaglowkaZamowienia Zamowienie17() {
    DaneNaglowkaZamowienia d;
    d.nrRekorduKlienta = 3;
    d.nazwisko = QStringLiteral("SKLEP \"POD LIPĄ\"");
    d.imie = QStringLiteral("SP. Z O.O.");
    d.prefiksNip = QStringLiteral("PL");
    d.nip = QStringLiteral("6761234567");
    d.kodPocztowy = QStringLiteral("30-001");
    d.poczta = d.miejscowosc = QStringLiteral("Kraków");
    d.ulica = QStringLiteral("Długa");
    d.nrDomu = QStringLiteral("5");
    d.skrot = QStringLiteral("LIPA");
    d.zVat = true;
    d.telefon = QStringLiteral("12 111 22 33");
    d.zaliczka = QStringLiteral("100");
    d.formaPlatnosci = QStringLiteral("Przelew 7 dni");
    d.terminPlatnosci = QStringLiteral("12-03-2024");
    d.numer = 17;
    d.data = QDate(2024, 3, 5);
    d.odbiorca = QStringLiteral("Jan Kowalski");
    d.nrSamochodu = QStringLiteral("KR 12345");
    // The status is a ready text and does not follow the number set above, so a case that changes
    // the number has to build the status again.
    d.status = StatusZamowienia::Kompletowane(17, QStringLiteral("05-03-2024"));
    d.uwagi = QStringLiteral("pilne");
    d.magazyn = QStringLiteral("M1");
    return d;
}

// Twenty cells become nineteen items. The leading row number is not written, 20,00 gives way to
// the currency block, 24,6 to a date and 25 to the order mark; the other cells keep their order.
std::array<QString, 20> Wiersz() {
    return {QStringLiteral("1"),          QStringLiteral("KAWA \"MOKKA\""), QStringLiteral("10"),
            QStringLiteral("2"),          QStringLiteral("20,00"),          QStringLiteral("23"),
            QStringLiteral("24,6"),       QStringLiteral("szt"),            QStringLiteral("8"),
            QStringLiteral("25"),         QStringLiteral("12,3"),           QStringLiteral("01-02-2024"),
            QStringLiteral("9,84"),       QString(),                        QStringLiteral("05-03-2024"),
            QStringLiteral("FV 1/2024"),  QStringLiteral("A12"),            QStringLiteral("HURTPOL"),
            QStringLiteral("12"),         QStringLiteral("SPOZYWCZE    01")};
}

QString Kody(const NaglowekZamowienia& h) { return h.KodyJpk.tekst(); }

}  // namespace

TEST(PlikZamowienia, FixtureZapisanyIPrzeczytanyBajtWBajt) {
    PlikZamowienia z;
    z.naglowek = NaglowekZamowieniaZDanych(Zamowienie17());
    // The currency is left alone, as the block starts out as PLN.
    BlokWaluty pln;
    pln.dataKursu = QStringLiteral("05-03-2024");
    pln.kurs = QStringLiteral("1,0000");
    pln.rozliczenie = QStringLiteral("01");
    z.pozycje.push_back(PozycjaZamowieniaZWiersza(Wiersz(), pln, QStringLiteral("05-03-2024"),
                                                  ZnacznikPozycjiZamowienia(QDate(2024, 3, 5), 17)));
    const QByteArray bajty = ZapiszPlikZamowienia(z);
    // Polish letters are written as Windows-1250 byte escapes, since a plain literal would hold
    // UTF-8. The block of codes adds up to 135: car 10, PLPL 4, blanks 71, status 25, and a remark
    // of 25 made of 20 blanks and "pilne".
    const QByteArray oczekiwane =
        "3,\"SKLEP ''POD LIP\xa5''\",\"SP. Z O.O.\",\"PL6761234567\",\"30-001\",\"Krak\xf3w\",\"Krak\xf3w\",\"D\xb3uga\",\"5\",\"\","
        "\"LIPA\",1,\"12 111 22 33\",\"100\",\"\",\"0\",\"Przelew 7 dni   12-03-2024\",\"00017\",\"05-03-2024\",\"Jan Kowalski\","
        "\"KR 12345  PLPL" + QByteArray(71, ' ') + "Kompletowane17/05-03-2024" + QByteArray(20, ' ') + "pilne\",\"M1\"\r\n"
        "\"KAWA ''MOKKA''\",\"10\",\"2\",\"PLN05-03-20241,000001\",\"23\",\"05-03-2024\",\"szt\",\"8\",\"ZS2403000"
        "17\",\"12,3\",\"01-02-2024\",\"9,84\",\"\",\"05-03-2024\",\"FV 1/2024\",\"A12\",\"HURTPOL\",\"12\",\"SPOZYWCZE    01\"\r\n";
    EXPECT_EQ(bajty, oczekiwane);
    const OdczytZamowienia o = CzytajZamowienie(QByteArray(bajty));
    ASSERT_FALSE(o.urwany);
    ASSERT_EQ(o.faktura.pozycje.size(), 1u);
    EXPECT_EQ(ZapiszPlikZamowienia(o.faktura), bajty);
    EXPECT_EQ(o.faktura.naglowek.Nazwisko.tekst(), "SKLEP ''POD LIPĄ''");
    // The same name serves two jobs: with a number and a date it builds the status text, with a
    // header it tells whether the order has that status.
    EXPECT_TRUE(StatusZamowienia::Kompletowane(o.faktura.naglowek));
    EXPECT_EQ(o.faktura.pozycje[0].NrTowaru.tekst(), "12");
}

TEST(PlikZamowienia, PrzypadkiBrzegowe) {
    // Each case changes one value of order 17 and looks at what it becomes in the file.
    struct Przypadek {
        const char* opis;
        // The change is applied to the data before the header is built, and the check then looks
        // at the finished header.
        std::function<void(DaneNaglowkaZamowienia&)> zmiana;
        std::function<void(const NaglowekZamowienia&)> sprawdz;
    };
    // The limits come from the fixed positions in the packed fields: a remark loses its beginning,
    // a car number its end. In the recipient a typed quote becomes two apostrophes, and a carriage
    // return and a line feed become one blank each, so the text stays on one line.
    const Przypadek przypadki[] = {
        {"status of order 17", [](DaneNaglowkaZamowienia&) {},
         [](const NaglowekZamowienia& h) {
             // The status fills positions 85-109: 12 letters, a two-digit number, a slash and a
             // date of 10 make exactly 25.
             EXPECT_EQ(StatusZamowienia::ZNaglowka(h), "Kompletowane17/05-03-2024");
             EXPECT_EQ(Kody(h).size(), 135);
         }},
        {"remark of 30 keeps its last 25",
         [](DaneNaglowkaZamowienia& d) { d.uwagi = QStringLiteral("123456789012345678901234567890"); },
         [](const NaglowekZamowienia& h) { EXPECT_EQ(Kody(h).mid(110), "6789012345678901234567890"); }},
        {"remark of 3 after 22 blanks", [](DaneNaglowkaZamowienia& d) { d.uwagi = QStringLiteral("abc"); },
         [](const NaglowekZamowienia& h) { EXPECT_EQ(Kody(h).mid(110), QString(22, u' ') + "abc"); }},
        {"blank car number", [](DaneNaglowkaZamowienia& d) { d.nrSamochodu = QStringLiteral("   "); },
         [](const NaglowekZamowienia& h) { EXPECT_EQ(Kody(h).left(14), QString(10, u' ') + "PLPL"); }},
        {"car number of 11 loses its last", [](DaneNaglowkaZamowienia& d) { d.nrSamochodu = QStringLiteral("KR1234567AB"); },
         [](const NaglowekZamowienia& h) { EXPECT_EQ(Kody(h).left(10), "KR1234567A"); }},
        {"PL twice whatever the country", [](DaneNaglowkaZamowienia& d) { d.prefiksNip = QStringLiteral("DE"); },
         [](const NaglowekZamowienia& h) {
             // The country goes in front of the tax number and leaves the block of codes alone.
             // The 71 characters behind PLPL, up to the status, stay blank in an order.
             EXPECT_EQ(Kody(h).mid(10, 4), "PLPL");
             EXPECT_EQ(Kody(h).mid(14, 71), QString(71, u' '));
             EXPECT_EQ(h.Nip.tekst(), "DE6761234567");
         }},
        {"long payment form, empty date",
         [](DaneNaglowkaZamowienia& d) {
             // The form is cut to 16 characters, and an empty date still takes its 10 blanks, so
             // the field keeps its length of 26.
             d.formaPlatnosci = QStringLiteral("Przelew 120 dni bankowy");
             d.terminPlatnosci.clear();
         },
         [](const NaglowekZamowienia& h) { EXPECT_EQ(h.PlatnoscITermin.tekst(), "Przelew 120 dni " + QString(10, u' ')); }},
        {"typed double quote", [](DaneNaglowkaZamowienia& d) { d.odbiorca = QStringLiteral("firma \"X\"\r\nul. 1"); },
         [](const NaglowekZamowienia& h) { EXPECT_EQ(h.BlokOdbiorcy.tekst(), "firma ''X''  ul. 1"); }},
        {"order 7", [](DaneNaglowkaZamowienia& d) { d.numer = 7; d.status = StatusZamowienia::Kompletowane(7, "05-03-2024"); },
         [](const NaglowekZamowienia& h) {
             // The same number is padded to five digits in its own field but to two in the status.
             EXPECT_EQ(h.NumerFaktury.tekst(), "00007");
             EXPECT_EQ(StatusZamowienia::ZNaglowka(h), "Kompletowane07/05-03-2024");
         }},
    };
    for (const Przypadek& p : przypadki) {
        // A fresh copy for each case keeps one change from leaking into the next.
        DaneNaglowkaZamowienia d = Zamowienie17();
        p.zmiana(d);
        // The checks sit in lambdas shared by this loop, so the trace adds the name of the case to
        // a failure.
        SCOPED_TRACE(p.opis);
        const NaglowekZamowienia h = NaglowekZamowieniaZDanych(d);
        p.sprawdz(h);
        // Whatever the values, the header reads back as written.
        PlikZamowienia z;
        z.naglowek = h;
        const OdczytZamowienia o = CzytajZamowienie(ZapiszPlikZamowienia(z));
        EXPECT_FALSE(o.urwany);
        EXPECT_TRUE(o.faktura.pozycje.empty());  // a header alone is an order without lines
        // The texts are compared after a second writing, which would reveal a value that changes
        // each time it passes through the file.
        EXPECT_EQ(ZapiszPlikZamowienia(o.faktura), ZapiszPlikZamowienia(z));
    }
}

TEST(PlikZamowienia, NazwyIZnaczniki) {
    EXPECT_EQ(NazwaPlikuZamowienia(QDate(2024, 3, 5), 17), "Zs240300017.dat");
    EXPECT_EQ(SciezkaPlikuZamowienia(QDate(2024, 3, 5), 17), "ZamowieniaS\\Zs240300017.dat");
    // The temporary name has a T behind the prefix and stands in the same folder; a suffix, if
    // given, goes before the extension.
    EXPECT_EQ(SciezkaTymczasowaZamowienia(QDate(2024, 3, 5), 17), "ZamowieniaS\\ZsT240300017.dat");
    EXPECT_EQ(SciezkaTymczasowaZamowienia(QDate(2024, 3, 5), 17, "_1"), "ZamowieniaS\\ZsT240300017_1.dat");
    // This status pads the number to five digits behind a shorter word, and so has the same 25
    // characters as the other one.
    EXPECT_EQ(StatusZamowienia::WplataZad(17, "05-03-2024"), "WplataZad00017/05-03-2024");

    // An order dated 31-12-2024 saved on a January working date: named and marked in December, its lines
    // and its status carrying the January date.
    const QDate grudzien(2024, 12, 31);
    EXPECT_EQ(NazwaPlikuZamowienia(grudzien, 3), "Zs241200003.dat");
    EXPECT_EQ(ZnacznikPozycjiZamowienia(grudzien, 3), "ZS241200003");
    EXPECT_EQ(StatusZamowienia::Kompletowane(3, "02-01-2025"), "Kompletowane03/02-01-2025");
    const PozycjaZamowienia p = PozycjaZamowieniaZWiersza(Wiersz(), BlokWaluty{}, "02-01-2025", ZnacznikPozycjiZamowienia(grudzien, 3));
    // The line takes the date passed to the function, not the 05-03-2024 that stands in the row of
    // cells.
    EXPECT_EQ(p.DataWystawienia.tekst(), "02-01-2025");

    // The EUR block: the code, the rate date in 10, the rate in 6 and "01" for VAT in PLN.
    BlokWaluty eur;
    eur.waluta = QStringLiteral("EUR");
    eur.dataKursu = QStringLiteral("04-03-2024");
    eur.kurs = QStringLiteral("4,1234");
    eur.rozliczenie = QStringLiteral("01");
    const PozycjaZamowienia pe = PozycjaZamowieniaZWiersza(Wiersz(), eur, "05-03-2024", "ZS240300017");
    // Three characters of currency, ten of date, six of rate and two of settlement; unpacking cuts
    // the rate out again by the same widths.
    EXPECT_EQ(pe.BlokWaluty.tekst(), "EUR04-03-20244,123401");
    EXPECT_EQ(BlokWaluty::Rozpakuj(pe.BlokWaluty.tekst()).kurs, "4,1234");
}
