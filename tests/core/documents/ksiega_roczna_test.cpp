/*
 * Exercises the yearly book, the fixed-width JPK marks and the table of transaction kinds. A
 * yearly book is a header record followed by twelve month records; it is read whole, changed by a
 * callback and written back, and the start number plus the counts of earlier months gives the
 * first entry number of a month. The marks are packed by position, so a shift of one character
 * would move the parts behind it. The kinds are looked up by text, and one of the lookups also
 * takes stored bytes and must agree with the text form.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/plik_danych.h"
#include "core/documents/rodzaj_transakcji.h"
#include "core/documents/znaczniki_jpk.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// The company name carries double quotes and Polish letters on purpose: the expected header shows
// each quote as two apostrophes and the letters encoded in Windows-1250.
void UstawFirme(AppState& stan) {
    stan.wlasna.NazwaFirmy = QStringLiteral("Hurtownia \"Pod Lipą\"");
    stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
    stan.wlasna.ImieWlasciciela = QStringLiteral("Anna");
    stan.wlasna.UrzadSkarbowyFirmy = QStringLiteral("US Łódź");
    stan.wlasna.NipFirmy = QStringLiteral("725-100-20-30");
}
}  // namespace

TEST(KsiegaRoczna, NowyPlikMaTrzynascieLinii) {
    // The date set here comes back as item 8 of a new header, the founding date.
    SrodowiskoTestowe s({.dataListy = "15-03-2021"});
    UstawFirme(s.stan);
    const QByteArray bajty = ZapiszKsiegeRoczna(NowaKsiegaRoczna(s.stan));
    // The expected text is UTF-8 and the file is Windows-1250, so both are turned into QString
    // before they are compared.
    QByteArray oczekiwane =
        "\"Hurtownia ''Pod Lipą''\",\"Nowak\",\"Anna\",\"US Łódź\",\"725-100-20-30\",\"\",0,\"15-03-2021\",0,0,0\r\n";
    for (int m = 1; m <= 12; ++m) oczekiwane += QByteArray::number(m) + ",0,0,0,0,0,0,0,0,\"\",0\r\n";
    EXPECT_EQ(ZWindows1250(bajty), QString::fromUtf8(oczekiwane));
    // One header and twelve months, each closed by its own line end.
    EXPECT_EQ(bajty.count('\n'), 13);
}

TEST(KsiegaRoczna, PrzepisanieZachowujeNieustawionePolaINumerujeMiesiace) {
    SrodowiskoTestowe s({.dataListy = "15-03-2021"});
    UstawFirme(s.stan);
    // Items 7 and 9 are quoted texts here, where a new book has plain zeros, and the company data
    // differ from those in the state. A header rebuilt from the state would therefore show up in
    // the comparison below.
    QByteArray plik = "\"F\",\"N\",\"I\",\"US\",\"1\",\"01-01-2021\",\"1234,50\",\"02-01-2021\",\"12\",7,8\r\n";
    // May's line starts with 9 instead of 5 to show that a month is known by its place and not by
    // its first item. The last item, the month's count of entries, equals the month number.
    for (int m = 1; m <= 12; ++m)
        plik += (m == 5 ? QByteArray("9") : QByteArray::number(m)) + ",0,0,0,0,0,0,\"1,25\",3,\"0,9\"," +
                QByteArray::number(m) + "\r\n";
    // The leading 12 makes the pattern match December's line alone.
    plik.replace("12,0,0,0,0,0,0,\"1,25\",3,\"0,9\"", "12,0,0,0,0,0,0,\"1,25\",3,\"0,75\"");
    plik += "13,0,0,0,0,0,0,0,0,\"\",0\r\n";  // a thirteenth month is not read
    const Sciezka sciezka = s.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta"), plik);

    const KsiegaRoczna k = CzytajKsiegeRoczna(sciezka);
    EXPECT_EQ(WskaznikProporcjiRoku(k), QStringLiteral("0,75"));  // December's, the others differ
    // The start number is the last one used before January: 12 in the header makes January begin
    // at 13. April adds the counts of three months, 12 + 1 + 2 + 3, and then one more, which gives
    // 19.
    EXPECT_EQ(PierwszyNumerMiesiaca(k, 1), 13);
    EXPECT_EQ(PierwszyNumerMiesiaca(k, 4), 12 + 1 + 2 + 3 + 1);

    // The amount is rounded to two decimals and written as a bare number with a point, 1234567.89,
    // while the quoted texts beside it keep their decimal commas.
    PrzepiszKsiegeRoczna(sciezka, s.stan, [](KsiegaRoczna& r) { r.miesiac(3).Przychod = KwotaKsiegiRocznej(1234567.891); });
    const QByteArray po = s.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta"));
    // Splitting at the line feed leaves the carriage return at the end of each piece, hence the \r
    // in the expected lines.
    const QList<QByteArray> linie = po.split('\n');
    // Fourteen lines went in and thirteen come out, as the thirteenth month is dropped by the
    // rewrite.
    ASSERT_EQ(po.count('\n'), 13);
    EXPECT_EQ(linie[0], plik.split('\n')[0]);  // header items 8, 10, 11 as read
    EXPECT_EQ(linie[3], "3,0,0,0,0,1234567.89,0,\"1,25\",3,\"0,9\",3\r");
    EXPECT_EQ(linie[5], "5,0,0,0,0,0,0,\"1,25\",3,\"0,9\",5\r");  // item 1 set to its place
    // No file of this name may remain beside the book once the rewrite is done.
    EXPECT_FALSE(QFile::exists(s.folder.sciezka() + QStringLiteral("/FIRMA/ksiega/ksiaT")));
}

TEST(KsiegaRoczna, NrStartowyJakoTekstILiczbaNumerujeTakSamo) {
    SrodowiskoTestowe s;
    KsiegaRoczna k = NowaKsiegaRoczna(s.stan);
    k.miesiac(1).IloscPozycji = Item::Liczba(4);
    k.naglowek.NrStartowy = Item::Liczba(20);
    // Start number 20 and four entries in January make February begin at 20 + 4 + 1 = 25, whether
    // the 20 is stored as a number or as a text.
    const long long bez = PierwszyNumerMiesiaca(k, 2);
    k.naglowek.NrStartowy = Item::Tekst(QStringLiteral("20"));
    EXPECT_EQ(PierwszyNumerMiesiaca(k, 2), bez);
    EXPECT_EQ(bez, 25);
}

TEST(KsiegaRoczna, OgromnyNumerToPrzepelnienieZRekordem) {
    // A start number or a month's count that no file of entries could hold is refused with error 6 naming
    // the file and the record, never rounded or added past the range.
    const struct {
        // The header is record 1, so month m is record m + 1: February's count is reported in
        // record 3. The last case is negative, as the size of a value is limited on both sides of
        // zero.
        const char* opis;
        bool naglowek;
        int miesiac;
        QString liczba;
        QString rekord;
    } przypadki[] = {
        {"start number 1e300", true, 0, QStringLiteral("1e300"), QStringLiteral(" w rekordzie 1")},
        {"February's count past 64 bits", false, 2, QStringLiteral("9223372036854775807"), QStringLiteral(" w rekordzie 3")},
        {"a count as a text past 9e15", false, 1, QStringLiteral("-9000000000000000"), QStringLiteral(" w rekordzie 2")},
    };
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s;
        KsiegaRoczna k = NowaKsiegaRoczna(s.stan);
        // The start number goes in as a number and the counts as texts, so both kinds of item meet
        // the range check.
        if (p.naglowek) k.naglowek.NrStartowy = Item::LiczbaZTekstu(p.liczba);
        else k.miesiac(p.miesiac).IloscPozycji = Item::Tekst(p.liczba);
        // April is asked for because its sum takes in the start number and the counts of January
        // to March, which covers each record spoiled above.
        try {
            (void)PierwszyNumerMiesiaca(k, 4, QStringLiteral("ksia2021.dta"));
            // A non-fatal failure lets the remaining cases run.
            ADD_FAILURE() << p.opis;
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), NumerBledu::Przepelnienie) << p.opis;
            EXPECT_EQ(b.opis(), OpisBledu(NumerBledu::Przepelnienie) + p.rekord) << p.opis;
            EXPECT_EQ(b.plik(), QStringLiteral("ksia2021.dta")) << p.opis;
        }
    }
}

TEST(KsiegaRoczna, PlikNiepelnyNieJestPrzepisywanyABrakujacyPowstaje) {
    SrodowiskoTestowe s({.dataListy = "15-03-2021"});
    UstawFirme(s.stan);
    // The header and January are whole, but the other eleven months are absent, so reading meets
    // the end of the file and the rewrite stops before the bytes change.
    QByteArray uciety = "\"F\",\"N\",\"I\",\"US\",\"1\",\"\",0,\"02-01-2021\",0,0,0\r\n1,0,0,0,0,0,0,0,0,\"\",0\r\n";
    const Sciezka sciezka = s.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta"), uciety);
    try {
        PrzepiszKsiegeRoczna(sciezka, s.stan, [](KsiegaRoczna&) {});
        FAIL() << "a cut year file was rewritten";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku);
    }
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta")), uciety);

    const Sciezka nowy = PlikKsiegiRocznej(s.folder.sciezka() + QStringLiteral("/FIRMA"), QStringLiteral("2022"));
    // Without a file at the path the callback works on a new book: the founding date comes from
    // the state, the count from the callback.
    PrzepiszKsiegeRoczna(nowy, s.stan, [](KsiegaRoczna& r) { r.miesiac(1).IloscPozycji = Item::Liczba(3); });
    const auto k = CzytajKsiegeRoczna(nowy);
    EXPECT_EQ(k.naglowek.DataZalozenia.tekst(), QStringLiteral("15-03-2021"));
    EXPECT_EQ(k.miesiac(1).IloscPozycji.tekst(), QStringLiteral("3"));
}

// The layout by position: 0-9 car, 10-11 and 12-13 the two country codes, 14-19 document type,
// 20-29 group code set to the right, 30-43 procedure, 44-134 the middle part, 135-150 payment
// form, 151-160 due date. That makes 161 characters, and both country codes are PL when nothing is
// set.
TEST(ZnacznikiJPK, ZawszeStoSzescdziesiatJedenZnakow) {
    const QString puste = ZnacznikiJPK{}.Spakuj();
    EXPECT_EQ(puste.size(), DlugoscZnacznikowJPK);
    EXPECT_EQ(puste.mid(10, 4), QStringLiteral("PLPL"));
    EXPECT_EQ(puste.mid(20, 10), QStringLiteral("          "));

    ZnacznikiJPK z;
    // The values come as a form may hold them: with blanks around them, or with a description
    // behind the code. Packing trims the country, keeps 00 of the group and cuts the procedure to
    // its 14 characters.
    z.KodKrajuNip = QStringLiteral(" DE ");
    z.TypDokumentu = QStringLiteral("FSV   ");
    z.KodGrupyTowarowej = QStringLiteral("00 - NIE PODLEGA");
    z.Procedura = QStringLiteral("KorektaPodstaw- Korekta podstawy");
    z.RodzajPlatnosci = QStringLiteral("Przelew 14 dni");
    z.TerminPlatnosci = QStringLiteral("03-01-2025");
    const QString t = z.Spakuj();
    ASSERT_EQ(t.size(), DlugoscZnacznikowJPK);
    EXPECT_EQ(t.left(30), QStringLiteral("          DEPLFSV           00"));
    EXPECT_EQ(t.mid(30, 14), QStringLiteral("KorektaPodstaw"));
    EXPECT_EQ(t.mid(135, 16), QStringLiteral("Przelew 14 dni  "));
    EXPECT_EQ(t.right(10), QStringLiteral("03-01-2025"));

    QString zapisany = t;
    // Positions 85-89 lie inside the middle part, which unpacking must carry along, or saving the
    // form again would wipe them.
    zapisany.replace(85, 5, QStringLiteral("KSeF1"));  // a reserved part that the form does not fill
    const ZnacznikiJPK r = ZnacznikiJPK::Rozpakuj(zapisany);
    EXPECT_EQ(r.KodKrajuNip, QStringLiteral("DE"));
    EXPECT_EQ(r.TypDokumentu, QStringLiteral("FSV"));
    EXPECT_EQ(r.KodGrupyTowarowej, QStringLiteral("00"));
    EXPECT_EQ(r.RodzajPlatnosci, QStringLiteral("Przelew 14 dni"));
    EXPECT_EQ(r.TerminPlatnosci, QStringLiteral("03-01-2025"));
    EXPECT_EQ(r.Spakuj(), QString(zapisany).replace(13, 1, u'L').replace(12, 1, u'P'));

    // A field cut short or of blanks: the parts past its end and the blank parts are empty texts, not null ones.
    for (const QString& pole : {QString(), QStringLiteral("   "), t.left(16), t.left(40)}) {
        const ZnacznikiJPK c = ZnacznikiJPK::Rozpakuj(pole);
        // Qt tells a null text from an empty one, and isEmpty() holds for both, so the test has to
        // ask isNull().
        for (const QString* p : {&c.Samochod, &c.KodKrajuNip, &c.TypDokumentu, &c.KodGrupyTowarowej, &c.Procedura,
                                 &c.RodzajPlatnosci, &c.TerminPlatnosci})
            EXPECT_FALSE(p->isNull()) << pole.toStdString();
        // Even the longest of these fields, 40 characters, ends before position 44, so the middle
        // part is filled up with its 91 blanks.
        EXPECT_EQ(c.Srodek, QString(91, u' '));
    }
    // Sixteen characters reach past the country codes but stop inside the type; the seventeenth
    // completes FSV.
    EXPECT_EQ(ZnacznikiJPK::Rozpakuj(t.left(16)).KodKrajuSiedziby, QStringLiteral("PL"));
    EXPECT_EQ(ZnacznikiJPK::Rozpakuj(t.left(17)).TypDokumentu, QStringLiteral("FSV"));
    EXPECT_TRUE(ZnacznikiJPK::Rozpakuj(t.left(16)).Procedura.isEmpty());
}

// A kind has a short mark, a description and two independent traits: whether it goes with a client
// and whether it counts as income when reloading. SprzedFaktWDT has the second without the first,
// PozostPrzycho the first without the second.
TEST(RodzajTransakcji, TabelaRodzajow) {
    const struct {
        const char* rodzaj;
        const char* skrot;
        const char* opis;
        bool klient;
        bool przychodPrzeladowania;
    } przypadki[] = {
        {"SprzedFakt", "PrF", "PrzychFaktur", true, true},
        {"SprzedFaktWDT", "EXP", "WewnWspDostawa", false, true},
        {"PozostPrzycho", "PoP", "PozostPrzych", true, false},
        {"KorTAXFREE", "KTF", "KorTAXFREE", true, true},
        {"RAPORT FISKALNY", "RPF", "RaportFiskal", false, false},
        {"KosztRepIrekl", "", "", false, false},
        {"Wynagrodzenia", "WYN", "Wynagrodzeni", false, false},
    };
    for (const auto& p : przypadki) {
        const OpisRodzaju* o = OpisRodzajuTransakcji(QString::fromUtf8(p.rodzaj));
        // The pointer is read right below, so a missing kind must end the test here. KosztRepIrekl
        // is in the table with empty texts, which is not the same as being absent.
        ASSERT_NE(o, nullptr) << p.rodzaj;
        EXPECT_EQ(o->skrot, QString::fromUtf8(p.skrot)) << p.rodzaj;
        EXPECT_EQ(o->opis, QString::fromUtf8(p.opis)) << p.rodzaj;
        EXPECT_EQ(RodzajZKlientem(QString::fromUtf8(p.rodzaj)), p.klient) << p.rodzaj;
        EXPECT_EQ(RodzajPrzychoduPrzeladowania(QString::fromUtf8(p.rodzaj)), p.przychodPrzeladowania) << p.rodzaj;
        EXPECT_EQ(RodzajPrzychoduPrzeladowania(QByteArrayView(p.rodzaj)), p.przychodPrzeladowania) << p.rodzaj;
    }
    // The stored bytes of a kind decide as its text does, a letter outside ASCII too.
    for (const char* b : {"Storno", "Sprzeda\xBF", "RaportFiskalny ", "\xA3Przychody", "KorektaPrzycho", ""})
        EXPECT_EQ(RodzajPrzychoduPrzeladowania(QByteArrayView(b)), RodzajPrzychoduPrzeladowania(ZWindows1250(b))) << b;
    // A kind may lack a table row and still count as income, so the income test cannot rest on the
    // row alone.
    EXPECT_EQ(OpisRodzajuTransakcji(u"Storno RU"), nullptr);
    EXPECT_TRUE(RodzajPrzychoduPrzeladowania(u"Storno RU"));
    // Blanks around a kind do not hide it from the client test.
    EXPECT_TRUE(RodzajZKlientem(QStringLiteral(" SprzedFakt ")));
    EXPECT_FALSE(RodzajZKlientem(QStringLiteral("Przychody ")));
    EXPECT_FALSE(RodzajZKlientem(SeparatorRodzajow.toString()));
}
