/*
 * Checks how a saved invoice, a header record followed by line records, becomes the editor's
 * boxes, its lines and the program state. Naglowek and Linia build the records as text; Odczyt
 * writes them to the invoice folder and reads them back in its constructor, so a test only
 * inspects the finished object. The state has to be filled before the read, because the working
 * date, the customer's PESEL and, for short flags, the VAT method come from it. The last test uses
 * no file and compares the amount cells of two row builders.
 */
#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/documents/plik_faktury.h"
#include "core/sales/otwarcie_edytora.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaEdytora;


// A header as the goods invoice writes it, with the parts a case changes.
struct Naglowek {
    QString nip = QStringLiteral("7251234567");
    QString zaplacono = QStringLiteral("0,00");
    QString adnotacja;
    // Thirteen characters. A first character of 1 means gross mode, and the expected discount text
    // equals the fourth and fifth characters: "1005 00000,00" gives gross mode and "5 ".
    QString znaczniki = QStringLiteral("0000 00000,00");
    QString typ = QStringLiteral("FSV   ");
    QString kody;  // the whole field 21 when set
    QString tekst() const {
        // A null kody builds the full layout of 10 + 4 + 6 + 8 + 2 + 14 + 91 = 135 characters. typ
        // has to stay six characters wide, or the parts after it shift and the length changes.
        const QString k = !kody.isNull() ? kody
                                         : QString(10, u' ') + QStringLiteral("PLPL") + typ + QString(8, u' ') +
                                               QStringLiteral("00") + QString(14, u' ') + QString(91, u' ');
        // The five-argument arg fills all places in one pass, so a percent sign with a digit
        // inside a value is not replaced again.
        return QStringLiteral("4,\"KOWALSKI\",\"JAN\",\"%1\",\"90-001\",\"Łódź\",\"Łódź\",\"Piotrkowska\",\"12\",\"3\",\"KOWAL\",1,"
                              "\"\",\"%2\",\"%3\",\"%4\",\"Gotowka         05-03-2024\",\"00007\",\"05-03-2024\",\"\",\"%5\",\"A\"\n")
            .arg(nip, zaplacono, adnotacja, znaczniki, k);
    }
};

// The block is the last parameter but the fourth field of the record, ahead of the rate, so the
// arg call lists the values in file order. The block starts with the three-letter currency,
// followed by a date.
QString Linia(const QString& netto, const QString& ilosc, const QString& vat, const QString& brutto,
              const QString& blok = QStringLiteral("PLN05-03-20241,000002")) {
    return QStringLiteral("\"TOWAR\",\"%1\",\"%2\",\"%3\",\"%4\",\"05-03-2024\",\"szt\",\"0,00\",\"FS\",\"%5\",\"\",\"\",\"\","
                          "\"05-03-2024\",\"FV 1\",\"\",\"HURTPOL\",\"1\",\"OGÓLNA       01\"\n")
        .arg(netto, ilosc, blok, vat, brutto);
}

struct Odczyt : SrodowiskoTestowe {
    EdytorFaktury e;
    bool caly = false;
    Odczyt(const QString& tresc, bool vatOdBrutto = false) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        stan.tryby.VatOdBrutto = vatOdBrutto;
        // The working date differs from the 05-03-2024 in the records, so a test can tell which of
        // the two reached txtDataF.
        stan.data.DataListy = QStringLiteral("15-03-2024");
        stan.klient.PeselKlienta = QStringLiteral("80010112345");
        const Sciezka plik = folder.zapisz("FIRMA\\Rachunki\\Fs240300007.dat", tresc);
        caly = CzytajFaktureDoEdytora(e, plik, stan, dialogi);
    }
};
}  // namespace

TEST(OdczytFakturyEdytora, WartosciITryby) {
    const Naglowek zwykly;
    Naglowek krotkie;
    krotkie.znaczniki = QStringLiteral("1");
    Naglowek brutto;
    brutto.znaczniki = QStringLiteral("1005 00000,00");
    Naglowek zaplacona;
    zaplacona.zaplacono = QStringLiteral("0,50");
    // The gross case tells the two methods apart: 0,99 x 100 = 99,00 contains 99,00 x 23 / 123 =
    // 18,51 VAT, while the net price would give 80,00 + 18,40 = 98,40. Flags of one character are
    // too short to count, so the firm's method applies and the discount stays empty.
    const struct {
        const char* opis;
        QString tresc;
        bool vatOdBrutto;  // the firm's method
        bool odBrutto;     // the invoice's method as read
        QStringList sumy;  // lbNetto, lbVAT, LbWartoscBrSprz, LbPozostajeDoSplaty
        QString rabat;
    } przypadki[] = {
        {"net mode", zwykly.tekst() + Linia("10,00", "3,00", "23", "12,30"), true, false,
         {"30,00", "6,90", "36,90", "36,90"}, "0 "},
        {"flags shorter than 13 take the firm's method", krotkie.tekst() + Linia("10,00", "3,00", "23", "12,30"), true, true,
         {"30,00", "6,90", "36,90", "36,90"}, ""},
        {"gross mode from the flags", brutto.tekst() + Linia("0,80", "100,00", "23", "0,99"), false, true,
         {"80,49", "18,51", "99,00", "99,00"}, "5 "},
        {"two lines of 0,01: VAT on the group", zwykly.tekst() + Linia("0,01", "1,00", "23", "0,01") + Linia("0,01", "1,00", "23", "0,01"),
         false, false, {"0,02", "0,00", "0,02", "0,02"}, "0 "},
        {"a zw line", zwykly.tekst() + Linia("5,00", "2,00", "zw", "5,00"), false, false, {"10,00", "0,00", "10,00", "10,00"}, "0 "},
        {"a rate that left the table", zwykly.tekst() + Linia("100,00", "1,00", "22", "122,00"), false, false,
         {"100,00", "22,00", "122,00", "122,00"}, "0 "},
        {"paid 0,50", zaplacona.tekst() + Linia("10,00", "3,00", "23", "12,30"), false, false,
         {"30,00", "6,90", "36,90", "36,40"}, "0 "},
    };
    for (const auto& p : przypadki) {
        Odczyt o(p.tresc, p.vatOdBrutto);
        EXPECT_TRUE(o.caly) << p.opis;
        EXPECT_EQ(o.e.Option6, p.odBrutto) << p.opis;
        // The invoice's method also replaces the firm's setting in the state: in the first case it
        // goes in as true and comes out as false.
        EXPECT_EQ(o.stan.tryby.VatOdBrutto, p.odBrutto) << p.opis;
        EXPECT_EQ((QStringList{o.e.lbNetto, o.e.lbVAT, o.e.LbWartoscBrSprz, o.e.LbPozostajeDoSplaty}), p.sumy) << p.opis;
        EXPECT_EQ(o.e.txtRabaTS, p.rabat) << p.opis;
        EXPECT_TRUE(o.dialogi.zapis().empty()) << p.opis;
    }
}

TEST(OdczytFakturyEdytora, NaglowekNipWalutaIKorekta) {
    Naglowek n;
    n.nip = QStringLiteral("725-123-45-67");
    n.adnotacja = QStringLiteral("Korekta do faktury :00003");
    Odczyt o(n.tekst() + Linia("10,00", "-3,00", "23", "12,30", "USD05-03-20244,000002"));
    EXPECT_TRUE(o.caly);
    // The 13 characters are more than ten, so the dashes are dropped and ten digits remain.
    EXPECT_EQ(o.e.txtNip, QStringLiteral("7251234567"));
    EXPECT_EQ(o.e.txtPeselKL, QStringLiteral("80010112345"));
    // The foreign currency reaches the state only; the editor's box stays at PLN and polaWaluty
    // stays off.
    EXPECT_EQ(o.e.cmbWalutaKL, QStringLiteral("PLN"));
    EXPECT_EQ(o.stan.klient.Waluta, QStringLiteral("USD"));
    EXPECT_FALSE(o.e.polaWaluty);
    EXPECT_EQ(o.e.txtDataF, QStringLiteral("15-03-2024"));  // a correction is issued on the working date
    EXPECT_EQ(o.e.cmbKodGrupyTowarowej, QStringLiteral("00 - NIE PODLEGA"));
    EXPECT_EQ(o.e.cmbKodTypuDokumentu, QStringLiteral("Nie dotyczy   "));
    // The negative quantity gives the totals their sign: -3,00 x 10,00 = -30,00 net and -6,90 VAT.
    EXPECT_EQ(o.e.LbWartoscBrSprz, QStringLiteral("-36,90"));
    EXPECT_EQ(o.e.LbPozostajeDoSplaty, QStringLiteral("-36,90"));
    // The amount meant for the words has no minus sign, although both labels above carry one.
    EXPECT_EQ(o.stan.wartosci.TekstKwotySlownie, QStringLiteral("36,90"));
    // A recomputation of the negative invoice keeps the correction note of the printouts.
    o.e.LbKorekta = QStringLiteral("Korekta do faktury :00003");
    PrzeliczOdNetto(o.e, o.stan, o.dialogi);
    EXPECT_EQ(o.e.LbKorekta, QStringLiteral("Korekta do faktury :00003"));
    // A NIP of ten characters or fewer is shown as stored.
    Naglowek krotki;
    krotki.nip = QStringLiteral("725-12-45");
    EXPECT_EQ(Odczyt(krotki.tekst() + Linia("1,00", "1,00", "23", "1,23")).e.txtNip, QStringLiteral("725-12-45"));
}

TEST(OdczytFakturyEdytora, UkladKorektyIPustaFaktura) {
    // A correction's layout: field 21 shorter than 135 characters and line field 4 no currency block: PLN and
    // no type code.
    Naglowek korekta;
    korekta.kody = QStringLiteral("WA 12345");
    Odczyt o(korekta.tekst() + Linia("10,00", "1,00", "23", "12,30", "10,00"));
    EXPECT_TRUE(o.caly);
    EXPECT_EQ(o.e.cmbTyp, QString());
    EXPECT_FALSE(o.e.Option2);
    EXPECT_EQ(o.stan.klient.Waluta, QStringLiteral("PLN"));
    EXPECT_EQ(o.e.TxtNrSamochodu, QStringLiteral("WA 12345  "));
    // A header without lines: no line, totals of 0, no issue date and no currency.
    Odczyt pusta(Naglowek{}.tekst());
    EXPECT_TRUE(pusta.caly);
    EXPECT_TRUE(pusta.e.pozycje.empty());
    EXPECT_EQ(pusta.e.lbNetto, QStringLiteral("0,00"));
    // The 05-03-2024 in the header itself does not fill the issue date.
    EXPECT_EQ(pusta.e.txtDataF, QString());
    EXPECT_EQ(pusta.stan.klient.Waluta, QString());
    EXPECT_EQ(pusta.e.cmbWalutaKL, QStringLiteral("PLN"));
}

TEST(OdczytFakturyEdytora, BrakCenyCzytaCzesc) {
    // The second line has no gross price, which ends the read there: the first line stays and the
    // second is not added.
    Odczyt o(Naglowek{}.tekst() + Linia("10,00", "3,00", "23", "12,30") + Linia("5,00", "1,00", "23", ""));
    EXPECT_FALSE(o.caly);
    EXPECT_EQ(o.dialogi.komunikaty(), QStringList{"Brak wpisanej ceny towaru  =TOWAR"});
    ASSERT_EQ(o.e.pozycje.size(), 1u);
    EXPECT_EQ(o.e.lbNetto, QString());  // the totals are not set
}

TEST(OdczytFakturyEdytora, KwotyLiniiWeWzorze) {
    // Every amount cell of a line in "######0.00", whether the stored text already stands in that form or not.
    const char* kwoty[] = {"12,50",  "0,50",   "0,00",   "-0,00",  "-0,01", "-12,30",           "0012,50",
                           "012,50", "12,5",   "12,505", "12.50",  " 12,50", "12,50 ",          "1,2,3",
                           "abc",    "",       "   ",    "1234567890123,45", "12345678901234,56", "-1234567890123,45",
                           "9999999999999,99", "1e3", "+12,50", ",50"};
    for (const char* k : kwoty) {
        const QString tekst = QString::fromLatin1(k);
        PozycjaFaktury p;
        p.CenaNetto = Item::Tekst(tekst);
        p.Ilosc = Item::Tekst(tekst);
        p.CenaNettoZakupu = Item::Tekst(tekst);
        p.CenaBrutto = Item::Tekst(tekst);
        const QString t = tekst.trimmed();
        const std::optional<double> v = LiczbaRegionalna(tekst, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow);
        // Blank text gives an empty cell, a number is written in the pattern, and text that is no
        // number passes through untrimmed. The expected value comes from the program's own parser
        // and formatter, so the test shows that the row builders agree with them, not that those
        // two are right.
        const QString oczekiwane = t.isEmpty() ? QString() : v ? FormatujLiczbe(*v, u"######0.00") : tekst;
        for (const WierszEdytora& w : {WierszEdytoraZPozycji(p), CenyWierszaEdytora(p)})
            for (const int kolumna : {K::CenNetSp, K::Ilosc, K::CenNetZ, K::CenBrSp})
                EXPECT_EQ(w[static_cast<std::size_t>(kolumna)], oczekiwane) << k << " column " << kolumna;
    }
}
