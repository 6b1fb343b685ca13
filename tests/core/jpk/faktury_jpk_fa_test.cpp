/*
 * Checks how invoice files become the records of a JPK_FA file. Single invoices go through DoJpk,
 * which writes a file, reads it back and converts it, so each case passes through the file format
 * too. The month tests put a numbering record and invoice files into a test folder and call
 * FakturyMiesiacaJpkFa, which goes by the numbers of the record, gathers the invoices and lists
 * the numbers without one. Amounts and quantities are compared as whole hundredths.
 */
#include "core/jpk/faktury_jpk_fa.h"

#include "core/documents/plik_faktury.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/common/bledy.h"
#include "core/formats/sciezka.h"
#include "support/faktury_testowe.h"
#include "support/folder_testowy.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kNipFirmy = QStringLiteral("5260250995");

// The marker FS goes with a line of an ordinary invoice, FK01 with one of a line correction. Where
// the gross price is left empty, the conversion works it out from the net one.
PozycjaTestowa Linia(const char* ilosc, const char* netto, const char* vat, const char* brutto = "",
                     const char* znacznik = "FS") {
    return PozycjaZCen(ilosc, netto, vat, brutto, znacznik);
}

// A KodyJpk block of 135 characters with the sales type.
QString Kody(const QString& typ) {
    // The sales type takes characters 14 to 19, behind ten blanks and PLPL. Padding it to 6 keeps
    // the procedure behind it in its place.
    return (QString(10, u' ') + QStringLiteral("PLPL") + typ.leftJustified(6, u' ') + QString(10, u' ') +
            QStringLiteral("nie dotyczy   "))
        .leftJustified(135, u' ');
}

QString KatalogFirmy(const FolderTestowy& f) { return QDir(f.sciezka()).filePath(QStringLiteral("FIRMA")); }

// The invoice as its file reads back.
PlikFaktury Faktura(const NaglowekTestowy& h, const QList<PozycjaTestowa>& linie) {
    FolderTestowy f;
    ZapiszFaktureTestowa(f, h, linie);
    // Year, month and number make the name: 05-03-2024 and 00001 give Fs240300001.dat.
    const QString nazwa = QStringLiteral("FIRMA\\Rachunki\\Fs") + h.data.right(2) + h.data.mid(3, 2) + h.numer +
                          QStringLiteral(".dat");
    return CzytajFakture(ZnajdzSciezke(f.sciezka(), nazwa)).faktura;
}

FakturaJpkFa DoJpk(const NaglowekTestowy& h, const QList<PozycjaTestowa>& linie) {
    const PlikFaktury f = Faktura(h, linie);
    // The currency comes from the invoice itself, which suits all but a correction of an invoice
    // in another currency.
    return FakturaDoJpkFa(f, QStringLiteral("03"), kNipFirmy, WalutaFaktury(f));
}

}  // namespace

TEST(FakturyJpkFa, SumyWgStawek) {
    NaglowekTestowy odBrutto;
    odBrutto.znaczniki = QStringLiteral("1000000000,00");
    PozycjaTestowa euro = Linia("1,00", "100,00", "23", "123,00");
    euro.blok = QStringLiteral("EUR05-03-20244,500002");
    // P_13 and P_14 hold three groups: 22 and 23 %, 7 and 8 %, and 5 %. Lines at 0 % or exempt
    // join no group but count in P_15, so 10,00 at each of 8, 5, 22, 7 and 0 % gives 50,00 + 4,20
    // = 5420. Worked from gross, 3 * 12,34 = 37,02 holds 37,02 * 23 / 123 = 6,92 of VAT and leaves
    // 30,10, not the 30,00 of the net prices. Of the euro invoice just the VAT is turned into PLN:
    // 23,00 * 4,5 = 103,50.
    const struct {
        const char* opis;
        NaglowekTestowy h;
        QList<PozycjaTestowa> linie;
        KwotyStawekJpkFa P_13, P_14;
        std::int64_t P_15;
        QString waluta;
        std::optional<KwotyStawekJpkFa> P_14W;
    } przypadki[] = {
        {"two lines at 23", {}, {Linia("1,00", "100,00", "23"), Linia("2,00", "25,00", "23")},
         {15000, 0, 0}, {3450, 0, 0}, 18450, "PLN", std::nullopt},
        {"an exempt line adds to P_15 only", {}, {Linia("1,00", "100,00", "23"), Linia("1,00", "10,00", "zw")},
         {10000, 0, 0}, {2300, 0, 0}, 13300, "PLN", std::nullopt},
        {"each rate in its group, 22 with 23 and 7 with 8",
         {}, {Linia("1,00", "10,00", "8"), Linia("1,00", "10,00", "5"), Linia("1,00", "10,00", "22"),
              Linia("1,00", "10,00", "7"), Linia("1,00", "10,00", "0")},
         {1000, 2000, 1000}, {220, 150, 50}, 5420, "PLN", std::nullopt},
        {"VAT from gross by the invoice's own item 16", odBrutto, {Linia("3,00", "10,00", "23", "12,34")},
         {3010, 0, 0}, {692, 0, 0}, 3702, "PLN", std::nullopt},
        {"euro at 4,5: P_15 in euro, the VAT also in PLN", {}, {euro},
         {10000, 0, 0}, {2300, 0, 0}, 12300, "EUR", KwotyStawekJpkFa{10350, 0, 0}},
    };
    for (const auto& p : przypadki) {
        const FakturaJpkFa j = DoJpk(p.h, p.linie);
        EXPECT_EQ(j.P_13, p.P_13) << p.opis;
        EXPECT_EQ(j.P_14, p.P_14) << p.opis;
        EXPECT_EQ(j.P_15, p.P_15) << p.opis;
        EXPECT_EQ(j.KodWaluty, p.waluta) << p.opis;
        // An invoice in PLN must have no P_14W at all; comparing the optionals tells that from a
        // zero.
        EXPECT_EQ(j.P_14W, p.P_14W) << p.opis;
        EXPECT_EQ(j.RodzajFaktury, QStringLiteral("VAT")) << p.opis;
    }
}

TEST(FakturyJpkFa, KorektaPozycjiToRoznica) {
    NaglowekTestowy h = NaglowekKorektyPozycji(QStringLiteral("00001"), 1);
    const FakturaJpkFa j =
        DoJpk(h, {Linia("5,00", "10,00", "23", "12,30", "FK01"), Linia("3,00", "10,00", "23", "12,30", "FK01")});
    EXPECT_EQ(j.RodzajFaktury, QStringLiteral("KOREKTA"));
    // One corrected line is stored as two, the state before and the state after, and the first
    // counts with a minus: -50,00 + 30,00 = -20,00 net. VAT follows with -4,60 and the gross with
    // -61,50 + 36,90 = -24,60.
    EXPECT_EQ(j.P_13, (KwotyStawekJpkFa{-2000, 0, 0}));
    EXPECT_EQ(j.P_14, (KwotyStawekJpkFa{-460, 0, 0}));
    EXPECT_EQ(j.P_15, -2460);
    ASSERT_EQ(j.wiersze.size(), 2u);
    EXPECT_EQ(j.wiersze[0].P_11, -5000);
    EXPECT_EQ(j.wiersze[0].P_8B, -500);
    EXPECT_EQ(j.wiersze[0].P_11A, -6150);
    EXPECT_EQ(j.wiersze[1].P_11, 3000);
    EXPECT_EQ(j.wiersze[1].P_8B, 300);

    // Lines that are not twice the correction's N are refused, not guessed at.
    h.znaczniki = ZnacznikiKorekty(QStringLiteral("0000000000,00"), 2, false);
    const PlikFaktury zla = Faktura(h, {Linia("5,00", "10,00", "23", "12,30", "FK01")});
    EXPECT_THROW(FakturaDoJpkFa(zla, QStringLiteral("03"), kNipFirmy, {}), Blad);
}

TEST(FakturyJpkFa, NaglowekIWiersze) {
    NaglowekTestowy mpp;
    mpp.kodyJpk = Kody(QStringLiteral("MPP"));
    NaglowekTestowy rodzaj6;
    rodzaj6.rodzaj = QStringLiteral("6");
    NaglowekTestowy wlasnyNip;
    wlasnyNip.nip = kNipFirmy;
    NaglowekTestowy bezNipu;
    bezNipu.nip = QString();
    // P_18A has two independent sources, the sales type MPP in the code block and the kind 6. P_17
    // depends on the buyer's NIP being equal to the firm's, which is passed in.
    const struct {
        const char* opis;
        NaglowekTestowy h;
        bool P_18A, P_17;
        QString P_5B;
    } przypadki[] = {
        {"an ordinary invoice", {}, false, false, "7251234567"},
        {"the sales type MPP", mpp, true, false, "7251234567"},
        {"the kind 6", rodzaj6, true, false, "7251234567"},
        {"the firm's own NIP", wlasnyNip, false, true, kNipFirmy},
        {"no NIP", bezNipu, false, false, ""},
    };
    for (const auto& p : przypadki) {
        const FakturaJpkFa j = DoJpk(p.h, {Linia("1,00", "10,00", "23", "12,30")});
        EXPECT_EQ(j.P_18A, p.P_18A) << p.opis;
        EXPECT_EQ(j.P_17, p.P_17) << p.opis;
        EXPECT_EQ(j.P_5B, p.P_5B) << p.opis;
    }

    PozycjaTestowa bezBrutto = Linia("2,00", "10,01", "23");
    PozycjaTestowa obca = Linia("1,00", "1,00", " ZW ");
    obca.vat = QStringLiteral(" ZW ");
    const FakturaJpkFa j = DoJpk({}, {bezBrutto, obca, Linia("1,00", "1,00", "17", "1,17")});
    EXPECT_EQ(j.P_2A, QStringLiteral("00001/03"));
    EXPECT_EQ(j.P_3A, QStringLiteral("KOWALSKI JAN"));
    EXPECT_EQ(j.P_3B, QStringLiteral("90-001 Łódź Piotrkowska 12 3"));
    EXPECT_EQ(j.P_1, QDate(2024, 3, 5));
    EXPECT_FALSE(j.P_6.has_value());  // the sale date is the issue date
    ASSERT_EQ(j.wiersze.size(), 3u);
    const WierszJpkFa& w = j.wiersze[0];
    EXPECT_EQ(w.P_2B, QStringLiteral("00001/03"));
    EXPECT_EQ(w.P_7, QStringLiteral("KAWA"));
    EXPECT_EQ(w.P_8A, QStringLiteral("szt"));
    // The quantity is in hundredths like the prices, so 2,00 is 200. The gross value comes to 2462
    // either way, as 2 * 12,31 or as 20,02 with 23 % added.
    EXPECT_EQ(w.P_8B, 200);
    EXPECT_EQ(w.P_9A, 1001);
    EXPECT_EQ(w.P_9B, 1231);  // 10,01 + 23 %: 12,3123 to the grosz
    EXPECT_EQ(w.P_11, 2002);
    EXPECT_EQ(w.P_11A, 2462);
    EXPECT_EQ(w.P_12, QStringLiteral("23"));
    // The rate was stored in capitals with blanks around it.
    EXPECT_EQ(j.wiersze[1].P_12, QStringLiteral("zw"));
    EXPECT_EQ(j.wiersze[2].P_12, QString());  // no rate of the schema
    // A price of white space alone is no price: the net one is left out, the gross one worked out from the net.
    for (const char* pusta : {" ", "\t "}) {
        const FakturaJpkFa b = DoJpk({}, {Linia("1,00", pusta, "23", pusta), Linia("2,00", "10,01", "23", pusta)});
        EXPECT_FALSE(b.wiersze[0].P_9A.has_value()) << pusta;
        EXPECT_FALSE(b.wiersze[0].P_9B.has_value()) << pusta;
        EXPECT_EQ(b.wiersze[1].P_9B, 1231) << pusta;
    }

    // The town, or the post office from its 8th character when the town is empty; the sale date in P_6
    // when it is another day than the issue date.
    PlikFaktury f = Faktura({}, {Linia("1,00", "10,00", "23")});
    // These fields are changed in the invoice already read, so the writer of the test files has no
    // part in the case.
    f.naglowek.Miejscowosc = Item::Tekst(QString());
    f.naglowek.Poczta = Item::Tekst(QStringLiteral("90-001 Łódź Bałuty"));
    f.naglowek.DataSprzedazy = Item::Tekst(QStringLiteral("04-03-2024"));
    const FakturaJpkFa k = FakturaDoJpkFa(f, QStringLiteral("03"), kNipFirmy, {});
    EXPECT_EQ(k.P_3B, QStringLiteral("90-001 Łódź Bałuty Piotrkowska 12 3"));
    EXPECT_EQ(k.P_1, QDate(2024, 3, 5));
    EXPECT_EQ(k.P_6, QDate(2024, 3, 4));
}

TEST(FakturyJpkFa, MiesiacZZakresuNumeracji) {
    // Each invoice is worth 150,00 net and 184,50 gross, which gives the 15000 and 18450 per
    // invoice checked below.
    const QList<PozycjaTestowa> dwie = {Linia("1,00", "100,00", "23"), Linia("1,00", "50,00", "23")};
    const struct {
        const char* opis;
        QStringList numery;     // the invoice files written
        QString zakres;         // the March record "3:first:last"
        std::vector<int> pominiete;
    } przypadki[] = {
        {"three invoices", {"00001", "00002", "00003"}, "3:1:3", {}},
        {"a deleted middle number", {"00001", "00003"}, "3:1:3", {2}},
        {"a month without invoices", {}, "3:0:0", {}},
    };
    for (const auto& p : przypadki) {
        FolderTestowy f;
        // The range decides which numbers are looked for, whatever files there are. In 3:1:3
        // without a file for 2, that number is reported and the others are still read; 3:0:0 gives
        // neither invoices nor gaps.
        ZapiszNumeracjeTestowa(f, QStringLiteral("24"), {p.zakres});
        for (const QString& n : p.numery) {
            NaglowekTestowy h;
            h.numer = n;
            ZapiszFaktureTestowa(f, h, dwie);
        }
        const MiesiacJpkFa m = FakturyMiesiacaJpkFa(KatalogFirmy(f), 2024, 3, kNipFirmy);
        ASSERT_EQ(m.faktury.size(), static_cast<std::size_t>(p.numery.size())) << p.opis;
        for (qsizetype i = 0; i < p.numery.size(); ++i)
            EXPECT_EQ(m.faktury[static_cast<std::size_t>(i)].P_2A, p.numery[i] + QStringLiteral("/03")) << p.opis;
        EXPECT_EQ(m.pominiete, p.pominiete) << p.opis;
        // Rows are counted over all invoices. The value of the invoices is gross and that of the
        // rows net, so the two totals differ.
        EXPECT_EQ(LiczbaWierszyJpkFa(m.faktury), 2 * p.numery.size()) << p.opis;
        EXPECT_EQ(WartoscFakturJpkFa(m.faktury), 18450 * p.numery.size()) << p.opis;
        EXPECT_EQ(WartoscWierszyJpkFa(m.faktury), 15000 * p.numery.size()) << p.opis;
    }
    // An invoice file named in other letters is found as the resolver finds it; a folder under an invoice's
    // name is no invoice.
    FolderTestowy f;
    ZapiszNumeracjeTestowa(f, QStringLiteral("24"), {QStringLiteral("3:1:2")});
    NaglowekTestowy h;
    h.numer = QStringLiteral("00001");
    ZapiszFaktureTestowa(f, h, dwie);
    QDir rachunki(KatalogFirmy(f) + QStringLiteral("/Rachunki"));
    ASSERT_TRUE(rachunki.rename(QStringLiteral("Fs240300001.dat"), QStringLiteral("FS240300001.DAT")));
    ASSERT_TRUE(rachunki.mkdir(QStringLiteral("Fs240300002.dat")));
    const MiesiacJpkFa m = FakturyMiesiacaJpkFa(KatalogFirmy(f), 2024, 3, kNipFirmy);
    ASSERT_EQ(m.faktury.size(), 1u);
    EXPECT_EQ(m.faktury[0].P_2A, QStringLiteral("00001/03"));
    // The folder leaves number 2 in the same state as a file that doesn't exist.
    EXPECT_EQ(m.pominiete, std::vector<int>{2});
}

TEST(FakturyJpkFa, BledyOdczytu) {
    FolderTestowy f;
    EXPECT_THROW(FakturyMiesiacaJpkFa(KatalogFirmy(f), 2024, 3, kNipFirmy), Blad);  // no numbering table

    ZapiszNumeracjeTestowa(f, QStringLiteral("24"), {QStringLiteral("3:1:1")});
    // The text ends inside an open quoted field, so reading has to report the end of the file
    // instead of giving back a short invoice.
    f.zapisz(QStringLiteral("FIRMA\\Rachunki\\Fs240300001.dat"), QStringLiteral("4,\"KOWALSKI\",\"JAN"));
    try {
        FakturyMiesiacaJpkFa(KatalogFirmy(f), 2024, 3, kNipFirmy);
        ADD_FAILURE() << "a cut invoice file was read";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku);
        EXPECT_TRUE(b.plik().endsWith(QStringLiteral("Fs240300001.dat"))) << b.plik().toStdString();
    }
}

TEST(FakturyJpkFa, KorektaWalutyKorygowanej) {
    // A line correction's lines hold their values where an invoice keeps its currency block: the currency
    // and the rate are the corrected invoice's.
    FolderTestowy f;
    ZapiszNumeracjeTestowa(f, QStringLiteral("24"), {QStringLiteral("3:1:2")});
    PozycjaTestowa euro = Linia("5,00", "10,00", "23", "12,30");
    euro.blok = QStringLiteral("EUR05-03-20244,000002");
    ZapiszFaktureTestowa(f, NaglowekTestowy{}, {euro});
    // The only other invoice in the folder is number 1, so the currency EUR and the rate 4 have to
    // come from there.
    const NaglowekTestowy h = NaglowekKorektyPozycji(QStringLiteral("00002"), 1);
    PozycjaTestowa przed = Linia("5,00", "10,00", "23", "12,30", "FK01"), po = Linia("3,00", "10,00", "23", "12,30", "FK01");
    przed.blok = QStringLiteral("50,00");
    po.blok = QStringLiteral("30,00");
    ZapiszFaktureTestowa(f, h, {przed, po});
    const MiesiacJpkFa m = FakturyMiesiacaJpkFa(KatalogFirmy(f), 2024, 3, kNipFirmy);
    ASSERT_EQ(m.faktury.size(), 2u);
    const FakturaJpkFa& k = m.faktury[1];
    EXPECT_EQ(k.KodWaluty, QStringLiteral("EUR"));
    EXPECT_EQ(k.P_14, (KwotyStawekJpkFa{-460, 0, 0}));
    // The VAT difference at the rate of the corrected invoice: -4,60 * 4 = -18,40.
    EXPECT_EQ(k.P_14W, (KwotyStawekJpkFa{-1840, 0, 0}));
}

TEST(FakturyJpkFa, StawkiLinii) {
    // A rate as the line stores it: its value in the prices, its P_12 text and its rate group.
    const struct {
        // Prices go by the value of the rate, P_12 and the group by its text. 023, 08 and 22,0
        // raise the price like 23, 8 and 22 but get neither a P_12 nor a group, while a blank
        // before 23 does no harm. 0 and zw have a P_12 but belong to no group.
        const char* stawka;
        std::int64_t P_9B, P_11A;
        const char* P_12;
        int grupa;
    } przypadki[] = {
        {"23", 12300, 12300, "23", 0}, {" 23", 12300, 12300, "23", 0}, {"023", 12300, 12300, "", -1},
        {"08", 10800, 10800, "", -1},  {"7", 10700, 10700, "7", 1},     {"5", 10500, 10500, "5", 2},
        {"22,0", 12200, 12200, "", -1}, {"ZW", 10000, 10000, "zw", -1},  {"0", 10000, 10000, "0", -1},
    };
    for (const auto& p : przypadki) {
        const FakturaJpkFa j = DoJpk({}, {Linia("1,00", "100,00", p.stawka)});
        ASSERT_EQ(j.wiersze.size(), 1u) << p.stawka;
        EXPECT_EQ(j.wiersze[0].P_9B, p.P_9B) << p.stawka;
        EXPECT_EQ(j.wiersze[0].P_11A, p.P_11A) << p.stawka;
        EXPECT_EQ(j.wiersze[0].P_12, QString::fromLatin1(p.P_12)) << p.stawka;
        // A grupa of -1 equals no index, so each group has to stay 0.
        for (int g = 0; g < kGrupyStawekJpkFa; ++g)
            EXPECT_EQ(j.P_13[static_cast<std::size_t>(g)], g == p.grupa ? 10000 : 0) << p.stawka << " group " << g;
    }
}

// A long month is read on a few threads: each invoice as it reads alone, in the numbers' order, the numbers without
// a file listed, and of two damaged files the first in that order named.
TEST(FakturyJpkFa, DlugiMiesiacJakKazdaFakturaOsobno) {
    constexpr int kNumerow = 300;
    FolderTestowy f;
    ZapiszNumeracjeTestowa(f, QStringLiteral("24"), {QStringLiteral("3:1:%1").arg(kNumerow)});
    std::vector<int> pominiete;
    for (int n = 1; n <= kNumerow; ++n) {
        // Multiples of 37 get no file, which makes eight gaps from 37 to 296.
        if (n % 37 == 0) {
            pominiete.push_back(n);
            continue;
        }
        // 120 and 240 become line corrections with N = 1 and so need exactly two lines; the others
        // get one to four.
        NaglowekTestowy h = n % 120 == 0 ? NaglowekKorektyPozycji(QString(), 1) : NaglowekTestowy{};
        h.numer = QString::number(n).rightJustified(5, u'0');
        QList<PozycjaTestowa> linie;
        const int ile = n % 120 == 0 ? 2 : n % 4 + 1;
        for (int l = 0; l < ile; ++l) {
            // The price depends on both the invoice and the line, so invoices or lines that change
            // places give other sums.
            const QByteArray cena = QByteArray::number(n + l) + ",50";
            linie << Linia("2,00", cena.constData(), l % 2 ? "8" : "23", "", n % 120 == 0 ? "FK01" : "FS");
            // Number 1 has to be in euro, because the two corrections take their currency from it.
            // The multiples of 50 spread further euro invoices over the month.
            if (n == 1 || n % 50 == 0) linie.back().blok = QStringLiteral("EUR05-03-20244,500002");
        }
        ZapiszFaktureTestowa(f, h, linie);
    }
    const QString rachunki = KatalogFirmy(f) + QStringLiteral("/Rachunki/");
    const MiesiacJpkFa m = FakturyMiesiacaJpkFa(KatalogFirmy(f), 2024, 3, kNipFirmy);
    EXPECT_EQ(m.pominiete, pominiete);
    const WalutaJpkFa euro = WalutaFaktury(CzytajFakture(Sciezka(rachunki + QStringLiteral("Fs240300001.dat"))).faktura);
    ASSERT_EQ(euro.kod, QStringLiteral("EUR"));
    // Counts the invoices found, while n counts the numbers; the two drift apart by one at each
    // gap.
    std::size_t k = 0;
    for (int n = 1; n <= kNumerow; ++n) {
        if (n % 37 == 0) continue;
        ASSERT_LT(k, m.faktury.size());
        // Only the year and month of the date go into the name, so the 1st serves for invoices
        // dated the 5th.
        const PlikFaktury plik = CzytajFakture(Sciezka(rachunki + NazwaPlikuFaktury(QDate(2024, 3, 1), n))).faktura;
        const FakturaJpkFa sama = FakturaDoJpkFa(plik, QStringLiteral("03"), kNipFirmy, n % 120 == 0 ? euro : WalutaFaktury(plik));
        const FakturaJpkFa& j = m.faktury[k++];
        EXPECT_EQ(j.P_2A, sama.P_2A) << n;
        EXPECT_EQ(j.KodWaluty, sama.KodWaluty) << n;
        EXPECT_EQ(j.P_13, sama.P_13) << n;
        EXPECT_EQ(j.P_14, sama.P_14) << n;
        EXPECT_EQ(j.P_14W, sama.P_14W) << n;
        EXPECT_EQ(j.P_15, sama.P_15) << n;
        ASSERT_EQ(j.wiersze.size(), sama.wiersze.size()) << n;
        for (std::size_t l = 0; l < j.wiersze.size(); ++l) EXPECT_EQ(j.wiersze[l].P_11A, sama.wiersze[l].P_11A) << n;
    }
    // Nothing may be left over behind the last number.
    EXPECT_EQ(k, m.faktury.size());

    // 260 is damaged first and 150 second, yet 150 has to be named: the order of the numbers
    // decides, not which file was written or failed first. Neither number is a multiple of 37, so
    // both files take the place of whole invoices.
    for (const char* uszkodzony : {"Fs240300260.dat", "Fs240300150.dat"})
        f.zapisz(QStringLiteral("FIRMA\\Rachunki\\") + QString::fromLatin1(uszkodzony), QStringLiteral("4,\"KOWALSKI\",\"JAN"));
    try {
        FakturyMiesiacaJpkFa(KatalogFirmy(f), 2024, 3, kNipFirmy);
        ADD_FAILURE() << "a cut invoice file was read";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku);
        EXPECT_TRUE(b.plik().endsWith(QStringLiteral("Fs240300150.dat"))) << b.plik().toStdString();
    }
}
