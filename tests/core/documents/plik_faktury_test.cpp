/*
 * Reads sales invoices into a header and its lines, writes them back and unpacks the header fields
 * that hold several values at fixed positions. Stored invoices must survive reading and writing
 * without a changed byte, while the packing cases pin where each part stands and how it is cut or
 * padded. Names and date fields are compared with results built from Qt's own date patterns. The
 * two directions differ for a typed double quote: it is stored as two apostrophes and stays so
 * when read.
 */
#include "core/common/formaty.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury.h"
#include "support/folder_testowy.h"

#include <gtest/gtest.h>

namespace {
QByteArray Fixture(const char* nazwa) {
    return CzytajPlik(Sciezka(SciezkaFixture(QStringLiteral("faktury/") + QString::fromUtf8(nazwa))));
}
}  // namespace

// A goods invoice and a service invoice come back byte for byte, and their items read as the readers of
// both kinds take them.
TEST(PlikFaktury, ZlotePlikiWracajaBajtWBajt) {
    for (const char* nazwa : {"Fs240100012.dat", "Fs240500013.dat"}) {
        const QByteArray bajty = Fixture(nazwa);
        const OdczytFaktury o = CzytajFakture(bajty);
        EXPECT_FALSE(o.urwany) << nazwa;
        EXPECT_EQ(ZapiszFakture(o.faktura), bajty) << nazwa;
    }

    const PlikFaktury towary = CzytajFakture(Fixture("Fs240100012.dat")).faktura;
    const NaglowekFaktury& n = towary.naglowek;
    // Both lines are indexed below, so a different count has to stop the test here.
    ASSERT_EQ(towary.pozycje.size(), 2u);
    // The goods invoice stores the post office padded with blanks, so it is trimmed before
    // comparing; the service invoice further down holds it without padding.
    EXPECT_EQ(n.Poczta.tekst().trimmed(), QStringLiteral("Warszawa"));
    EXPECT_EQ(n.NumerFaktury.tekst(), QStringLiteral("00012"));
    EXPECT_EQ(n.KodyJpk.tekst().size(), 135);
    EXPECT_EQ(TypSprzedazyFaktury(n).tekst(), QStringLiteral("FP"));  // field 12 is 2, which would read "U"
    EXPECT_EQ(ZnacznikiFaktury::Rozpakuj(n.ZnacznikiFaktury.tekst()).procentRabatu(), 5);
    const PlatnoscITermin p = PlatnoscITermin::Rozpakuj(n.PlatnoscITermin.tekst());
    EXPECT_EQ(p.forma, QStringLiteral("Przelew 14 dni"));
    EXPECT_EQ(p.termin, QStringLiteral("08-02-2024"));
    // The number of days is taken out of the wording of the payment form, not worked out from the
    // dates.
    EXPECT_EQ(PlatnoscITermin::DniPlatnosci(n.PlatnoscITermin.tekst()), 14);
    const BlokOdbiorcy b = BlokOdbiorcy::Rozpakuj(n.BlokOdbiorcy.tekst());
    EXPECT_EQ(b.nazwa, QStringLiteral("Hurtownia Społem Sp. z o.o."));
    EXPECT_EQ(b.adres, QStringLiteral("Prosta 7/2"));
    EXPECT_EQ(b.nip, QStringLiteral("5213000000"));
    const KodyJpk k = KodyJpk::Rozpakuj(n.KodyJpk.tekst());
    EXPECT_EQ(k.nrSamochodu, QStringLiteral("WA12345"));
    EXPECT_EQ(k.kodGrupy, QStringLiteral("07"));
    EXPECT_EQ(k.procedura, QStringLiteral("Nie dotyczy"));
    EXPECT_EQ(k.uwagi, QStringLiteral("Dostawa do magazynu"));
    EXPECT_EQ(towary.pozycje[1].Nazwa.tekst(), QStringLiteral("HERBATA ''ZIELONA''"));
    EXPECT_EQ(BlokWaluty::Rozpakuj(towary.pozycje[0].BlokWaluty.tekst()).waluta, QStringLiteral("PLN"));

    const PlikFaktury usluga = CzytajFakture(Fixture("Fs240500013.dat")).faktura;
    EXPECT_EQ(TypSprzedazyFaktury(usluga.naglowek).tekst(), QStringLiteral("U"));
    EXPECT_EQ(usluga.naglowek.Poczta.tekst(), QStringLiteral("Warszawa"));  // as typed, not padded
    EXPECT_EQ(ZnacznikiFaktury::Rozpakuj(usluga.naglowek.ZnacznikiFaktury.tekst()).procentRabatu(), 0);
    ASSERT_EQ(usluga.pozycje.size(), 1u);
    // The net value a PLN service line keeps in field 4 counts as a PLN block.
    const BlokWaluty w = BlokWaluty::Rozpakuj(usluga.pozycje[0].BlokWaluty.tekst());
    EXPECT_EQ(w.waluta, QStringLiteral("PLN"));
    EXPECT_TRUE(w.kurs.isEmpty());
}

TEST(PlikFaktury, PolaSpakowaneIPrzypadkiBrzegowe) {
    // Lets a case name the one part it is about; the other parts keep their defaults.
    const auto Jpk = [](KodyJpk k) { return k.Spakuj(); };
    // The digits repeat in tens, so the last 25 begin with 6 and a cut at the wrong end would be
    // seen.
    const QString uwagi30 = QStringLiteral("123456789012345678901234567890");
    // The results are computed while the table is built, and the loop below compares them. The JPK
    // block has the car in 0-9, the countries in 10-13, the type in 14-19, the group in 20-29, the
    // procedure in 30-43 and the remark, set to the right, in 110-134. A currency block is the
    // code, a date of 10, a rate of 6 and two digits: with no rate typed, PLN gets 1,0000 and the
    // date passed last. In the invoice marks the first character is the VAT flag and the fourth
    // and fifth hold the discount.
    const struct {
        const char* opis;
        QString wynik;
        QString oczekiwany;
    } przypadki[] = {
        {"number 12", NumerDokumentuTekst(QStringLiteral("12")), QStringLiteral("00012")},
        {"number 123456 keeps its last five", NumerDokumentuTekst(123456), QStringLiteral("23456")},
        {"blanks around the number", NumerDokumentuTekst(QStringLiteral(" 7 ")), QStringLiteral("00007")},
        {"the sale date's month, not the working date's",
         SciezkaPlikuFaktury(*DataZPola(QStringLiteral("31-12-2023")), 12), QStringLiteral("Rachunki\\Fs231200012.dat")},
        {"the example of the file name", NazwaPlikuFaktury(*DataZPola(QStringLiteral("07-05-2024")), 12),
         QStringLiteral("Fs240500012.dat")},
        {"no recipient: an empty field 20", BlokOdbiorcy{}.Spakuj(), QString()},
        {"a remark of 30 keeps its last 25", Jpk({.uwagi = uwagi30}).mid(110), uwagi30.right(25)},
        {"a remark of 3 stands in 133-135", Jpk({.uwagi = QStringLiteral("abc")}).mid(110),
         QString(22, u' ') + QStringLiteral("abc")},
        {"a car number of 12 keeps its first 10", Jpk({.nrSamochodu = QStringLiteral("WA1234567890")}).left(10),
         QStringLiteral("WA12345678")},
        {"group code 07", Jpk({.kodGrupy = QStringLiteral("07 - pojazdy sam i częsci")}).mid(20, 10),
         QStringLiteral("        07")},
        {"type RO", Jpk({.kodTypu = KodTypu(KodTypuSprzedazy::ktsRo)}).mid(14, 6), QStringLiteral("RO    ")},
        {"type box \"FSV  \" packs its trimmed code", Jpk({.kodTypu = QStringLiteral("FSV  ")}).mid(14, 6),
         QStringLiteral("FSV   ")},
        {"a short procedure is padded to 14", Jpk({.procedura = QStringLiteral("SW")}).mid(30, 14),
         QStringLiteral("SW            ")},
        {"the whole block is 135", QString::number(Jpk({}).size()), QStringLiteral("135")},
        {"PLN block with an empty rate",
         BlokWaluty::ZOkna(QStringLiteral("PLN"), QString(), QString(), QStringLiteral("25-01-2024")).Spakuj(),
         QStringLiteral("PLN25-01-20241,000002")},
        {"EUR block",
         BlokWaluty::ZOkna(QStringLiteral("EUR"), QStringLiteral("07-05-2024"), QStringLiteral("4,3215"),
                           QStringLiteral("25-01-2024"))
             .Spakuj(),
         QStringLiteral("EUR07-05-20244,321502")},
        {"currency \"0\" is PLN", BlokWaluty::ZOkna(QStringLiteral("0"), QString(), QString(), QStringLiteral("25-01-2024")).Spakuj().left(3),
         QStringLiteral("PLN")},
        {"discount empty", ZnacznikiFaktury{false, QString()}.Spakuj(), QStringLiteral("0000 00000,00")},
        {"discount that is no number", ZnacznikiFaktury{false, QStringLiteral("abc")}.Spakuj(), QStringLiteral("0000 00000,00")},
        {"discount 5, VAT from gross", ZnacznikiFaktury{true, QStringLiteral("5")}.Spakuj(), QStringLiteral("1005 00000,00")},
        {"discount 10", ZnacznikiFaktury{false, QStringLiteral("10")}.Spakuj(), QStringLiteral("0001000000,00")},
        {"payment form and due date",
         PlatnoscITermin{QStringLiteral("Przelew 3 dni"), QStringLiteral("28-01-2024")}.Spakuj(),
         QStringLiteral("Przelew 3 dni   28-01-2024")},
        {"recipient parts at their positions",
         BlokOdbiorcy{QStringLiteral("Odbiorca"), QStringLiteral("00-950"), QStringLiteral("Warszawa"),
                      QStringLiteral("Radom"), QStringLiteral("Prosta 1"), QStringLiteral("123")}
             .Spakuj()
             .mid(70, 6 + 20),
         QStringLiteral("00-950Warszawa            ")},
    };
    // Each result is checked even after a failure, and the text beside it says which case broke.
    for (const auto& p : przypadki) EXPECT_EQ(p.wynik, p.oczekiwany) << p.opis;

    EXPECT_EQ(KodTypuZTekstu(QStringLiteral("RO")), KodTypuSprzedazy::ktsRo);
    // The numeric value is pinned along with the name, so reordering the enumeration would fail
    // here.
    EXPECT_EQ(static_cast<int>(*KodTypuZTekstu(QStringLiteral("RO"))), 13);
    EXPECT_EQ(KodTypuZTekstu(QStringLiteral("XYZ")), std::nullopt);
    EXPECT_EQ(PlatnoscITermin::DniPlatnosci(QStringLiteral("Przelew 3 dni   28-01-2024")), 3);
    // Cash gives 0 days: the digits of the due date behind the form are not mistaken for a number
    // of days.
    EXPECT_EQ(PlatnoscITermin::DniPlatnosci(QStringLiteral("Gotowka         28-01-2024")), 0);
    // The editor right-aligns the discount; the readers take either alignment.
    EXPECT_EQ(ZnacznikiFaktury::Rozpakuj(QStringLiteral("000 500000,00")).procentRabatu(), 5);
    // An impossible day gives no value, so a caller has to check the result before dereferencing
    // it unless the text is known to be a real date.
    EXPECT_EQ(DataZPola(QStringLiteral("31-02-2024")), std::nullopt);
}

// A date box reads as the pattern "dd-MM-yyyy" reads its trimmed text, whatever the text.
TEST(PlikFaktury, DataPolaJakWzorDaty) {
    // The list mixes real dates, days and months out of range, leap years, missing or extra
    // characters, signs and digits of other scripts. The expected result is not written out: Qt's
    // pattern reader gives it for each text.
    for (const char* t : {"07-05-2024", " 29-02-2024 ", "29-02-2023", "31-04-2024", "00-05-2024", "15-13-2024",
                          "15-00-2024", "01-01-0000", "01-01-0099", "31-12-9999", "7-05-2024", "07-5-2024", "07.05.2024",
                          "07-05-24", "07-05-2024x", "0a-05-2024", "07-05-202a", "+7-05-2024", "07-05--024", "",
                          "  ", "٠٧-٠٥-٢٠٢٤", "07-05-２０２４"}) {
        // Some of the texts hold digits outside ASCII, so they must be decoded as UTF-8.
        const QString tekst = QString::fromUtf8(t);
        const QDate wzor = QDate::fromString(tekst.trimmed(), QStringLiteral("dd-MM-yyyy"));
        EXPECT_EQ(DataZPola(tekst), wzor.isValid() ? std::optional<QDate>(wzor) : std::nullopt) << t;
    }
}

// A document's file name is the prefix, the date in the pattern "yyMM", the number padded as NumerDokumentuTekst
// pads it and ".dat", whatever the date and the number.
TEST(PlikFaktury, NazwaPlikuJakWzorDatyINumer) {
    // Besides ordinary days there are years of one and five digits, a year before our era and a
    // null date. Qt turns a null date into an empty text, so with number 7 the name is
    // Fs00007.dat.
    const QDate daty[] = {QDate(2024, 3, 1), QDate(1999, 12, 31), QDate(2000, 1, 1), QDate(5, 7, 1), QDate(9999, 12, 1),
                          QDate(10000, 1, 1), QDate(-44, 3, 15), QDate()};
    // Numbers above five digits keep the last five: 123456 on 1 March 2024 gives Fs240323456.dat.
    // Negative numbers just have to match the padding function.
    for (const QDate& d : daty)
        for (long long n : {0LL, 7LL, 3000LL, 99999LL, 100000LL, 123456LL, -1LL, -12LL})
            EXPECT_EQ(NazwaPlikuDokumentu(u"Fs", d, n),
                      QStringLiteral("Fs") + d.toString(QStringLiteral("yyMM")) + NumerDokumentuTekst(n) + QStringLiteral(".dat"))
                << d.toString(Qt::ISODate).toStdString() << " " << n;
}

TEST(PlikFaktury, CudzyslowWpisanyZapisujeSieJakoDwaApostrofy) {
    PlikFaktury f;
    f.naglowek.Nazwisko = Item::Tekst(QStringLiteral("Sklep \"Pod Lipą\""));
    f.pozycje.push_back({});
    f.pozycje[0].Nazwa = Item::Tekst(QStringLiteral("Wkręt 3\""));
    const QByteArray zapis = ZapiszFakture(f);
    // The first header item was left unset, so the file starts with a bare comma and the name
    // follows as the second item.
    EXPECT_TRUE(zapis.startsWith(DoWindows1250(QStringLiteral(",\"Sklep ''Pod Lipą''\","))));
    const OdczytFaktury o = CzytajFakture(zapis);
    EXPECT_FALSE(o.urwany);
    ASSERT_EQ(o.faktura.pozycje.size(), 1u);
    // Reading does not turn the apostrophes back into a quote, so what was typed and what is read
    // differ by design of the format.
    EXPECT_EQ(o.faktura.pozycje[0].Nazwa.tekst(), QStringLiteral("Wkręt 3''"));
    // Nothing after the header but a cut line: the line is kept with its missing items empty.
    const OdczytFaktury urwana = CzytajFakture(zapis.left(zapis.indexOf("Wkr") + 10));
    // Ten bytes from the W cover the nine of the stored name and its closing quote, so the cut
    // falls right behind the name.
    EXPECT_TRUE(urwana.urwany);
    EXPECT_EQ(urwana.faktura.pozycje.size(), 1u);
    // An invoice needs its header, so no bytes at all count as cut.
    EXPECT_TRUE(CzytajFakture(QByteArray()).urwany);
}
