/*
 * These tests pull a month's sales invoices, purchase invoices and notes into the ledger and check
 * which document a ledger row opens. Each pull test writes numbering records and, as a rule,
 * document files into a test folder, then calls a pull, which returns rows, messages and the
 * change in the sums. DopiszPobraneFK puts that result into the model, and a repeated pull finds
 * nothing new only after this step. Several tests then rebuild the sums from the rows' entries and
 * compare them with the model's running sums, so both ways of counting must agree to the grosz.
 * Expected cells are given by column number and compared as text, with a decimal comma.
 */
#include "core/ledger/dokument_fk.h"
#include "core/ledger/pobieranie_fk.h"
#include "core/common/app_state.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "support/faktury_testowe.h"
#include "support/folder_testowy.h"
#include "support/srodowisko_testowe.h"
#include "support/zakupy_testowe.h"

#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace {

// The ledger window of FIRMA on March 2024, the default rates.
struct PobieranieFK : SrodowiskoTestowe {
    // The month the ledger is open on. The month typed in okno has to name the same one, as 03 or
    // 3, or the sales pull is refused.
    OkresMiesiaca okres{3, 2024};
    KontekstDziennikaFK kontekst;
    ModelDziennikaFK model;
    // The choices typed in the pull window: warehouse, month and year. Tests overwrite single
    // fields before a pull, while okres and kontekst stay as they were built.
    OknoPobrania okno{QStringLiteral("Magazyny "), QStringLiteral("03"), QStringLiteral("2024")};

    // The rates are set twice, as text in StawkiVat and as fractions in UlamekVat, so a changed
    // rate has to be changed in both. The context is made last, from a state that already holds
    // the rates and the warehouse symbol. A test that changes stan afterwards does not rebuild it.
    PobieranieFK() : SrodowiskoTestowe({.dataListy = QStringLiteral("05-03-2024")}) {
        auto& s = stan.parametry.StawkiVat;
        s[VatA] = QStringLiteral("23");
        s[VatB] = QStringLiteral("8");
        s[VatC] = QStringLiteral("5");
        s[VatD] = QStringLiteral("0");
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        kontekst = KontekstDziennikaFKStanu(stan, QStringLiteral("2024"), {});
    }
    // The three pulls share the same state, window choices, month, context and model, so calling
    // one twice on a fixture shows what it does with rows already in the model.
    WynikPobraniaFK sprzedaz() { return PobierzSprzedazFK(stan, okno, okres, kontekst, model); }
    WynikPobraniaFK zakupy() { return PobierzZakupyFK(stan, okno, okres, kontekst, model); }
    WynikPobraniaFK noty() { return PobierzNotyFK(stan, okno, okres, kontekst, model); }
    // The month as a sort and save leaves it: every row's entry filled again from its fields.
    PodsumowanieDziennikaFK poPrzeladowaniu() const {
        // Starts from empty sums and lets each row add its own part, so the result owes nothing to
        // model.sumy and can be compared with it.
        PodsumowanieDziennikaFK s;
        for (const WierszDziennikaFK& r : model.wiersze) WierszDziennikaFKWpisu(r.wpis, 1, kontekst, s);
        return s;
    }
};

// The arguments run quantity, net price, VAT rate, gross price, marker. The marker FS is the
// ordinary case; FP sends the line's net to other revenue, column 11, instead of column 10.
PozycjaTestowa Linia(const char* ilosc, const char* netto, const char* vat, const char* brutto = "",
                     const char* znacznik = "FS") {
    return PozycjaZCen(ilosc, netto, vat, brutto, znacznik);
}

// The text has fixed positions: 10 spaces and PLPL put the type at index 14, padded to 6
// characters, and the whole is filled to 135. MR_UZ, with 5 characters, fits; leftJustified does
// not cut, so a type longer than 6 would shift everything after it.
QString Kody(const QString& typ) {
    return (QString(10, u' ') + QStringLiteral("PLPL") + typ.leftJustified(6, u' ') + QString(10, u' ') +
            QStringLiteral("nie dotyczy   "))
        .leftJustified(135, u' ');
}

using Komorki = std::map<int, QString>;

// Only the listed columns are compared. The size is checked first because value() gives an empty
// text for a column out of range, which would pass for an expected empty cell. A failed ASSERT
// leaves this helper alone; the calling test goes on.
void SprawdzKomorki(const QStringList& wiersz, const Komorki& oczekiwane, const std::string& opis) {
    ASSERT_EQ(wiersz.size(), kKolumnyDziennikaFK) << opis;
    for (const auto& [kolumna, tekst] : oczekiwane)
        EXPECT_EQ(wiersz.value(kolumna).toStdString(), tekst.toStdString()) << opis << ", kolumna " << kolumna;
}

// Joins the message texts with a bar, both for searching them and for showing them when a row
// count is wrong.
QString Teksty(const PrzebiegPobrania& w) {
    QString t;
    for (const KomunikatPobrania& k : w.komunikaty) t += k.tekst + u'|';
    return t;
}

// The labels' numbers a summary shows.
std::vector<std::int64_t> Grosze(const PodsumowanieDziennikaFK& s) {
    // The order matters to callers that index the result: 0 is the sales net and 3 the sales VAT.
    return {s.przychodNetto.grosze(), s.zakupNetto.grosze(), s.kosztNetto.grosze(),
            s.vatSprzedazy.grosze(),  s.vatZakupu.grosze(),  s.vatKosztow.grosze()};
}

}  // namespace

// Each case gives one invoice and the cells its row must have. In the first, 3 x 10,00 makes a net
// of 30 and 23% of it is 6,90, so the sum grows by 690 grosze. With an FP line of 10 at 23 and an
// FS line of 4 at 8, column 7 shows 14, columns 11 and 10 split it into 10 and 4, and the VAT is
// 230 + 32.
TEST(PobieranieSprzedazyFK, WierszFaktury) {
    const struct {
        const char* opis;
        std::function<void(NaglowekTestowy&)> naglowek;
        QList<PozycjaTestowa> linie;
        Komorki komorki;
        std::int64_t vat = -1;  // grosze of the sales VAT the row adds; -1 not checked
    } przypadki[] = {
        {"mode 0, 3 x 12,30", {}, {Linia("3,00", "10,00", "23", "12,30")},
         {{0, "1"}, {1, "A00001/03"}, {2, "05"}, {3, "Pr"}, {4, "KOWALSKI JAN"}, {6, "7251234567"}, {7, "30"},
          {8, "0"}, {9, "0"}, {10, "30"}, {11, "0"}, {12, ""}, {17, ""}, {19, "0"}, {22, "0"}, {23, "30"}, {24, "0"},
          {28, "0"}, {31, "V"}, {32, "0"}, {33, ""}, {38, "SprzedFakt"}, {39, "05PrA00001/030000000"},
          {5, " 90-001 Łódź        Piotrkowska  12/ 3"}},
         690},
        {"mode 1, 3 x 12,30", [](NaglowekTestowy& h) { h.znaczniki = QStringLiteral("1000000000,00"); },
         {Linia("3,00", "10,00", "23", "12,30")}, {{7, "30"}, {23, "30"}}, 690},
        {"FP lines as other revenue", {}, {Linia("1,00", "10,00", "23", "12,30", "FP"), Linia("1,00", "4,00", "8", "4,32")},
         {{11, "10"}, {29, "10"}, {10, "4"}, {21, "4"}, {7, "14"}}, 230 + 32},
        {"kind 3: columns 7, 10 and 30", [](NaglowekTestowy& h) { h.rodzaj = QStringLiteral("3"); },
         {Linia("1,00", "10,00", "23", "12,30"), Linia("1,00", "5,00", "8", "5,40", "FP")},
         {{7, "15"}, {10, "10"}, {11, "5"}, {23, "0"}, {24, "0"}, {26, "0"}, {27, "0"}, {30, "5"}, {31, "M"}}, 0},
        {"goods FP", [](NaglowekTestowy& h) { h.kodyJpk = Kody(QStringLiteral("FP")); }, {Linia("1", "1", "23")},
         {{31, "U"}}},
        {"goods MPP", [](NaglowekTestowy& h) { h.kodyJpk = Kody(QStringLiteral("MPP")); }, {Linia("1", "1", "23")},
         {{31, "S"}, {23, "1"}}},
        {"goods MR_UZ under the margin rule", [](NaglowekTestowy& h) { h.kodyJpk = Kody(QStringLiteral("MR_UZ")); },
         {Linia("1", "10", "23")}, {{31, "M"}, {10, "10"}, {23, "0"}, {24, "0"}}},
        {"EUR 100 at 4,5",
         {},
         {[] {
             // The lambda exists because blok has no place among Linia's arguments. The net of 100
             // at 4,5 gives 450 in the row, and 23% of 450 is 103,50, hence the 10350 grosze
             // expected.
             PozycjaTestowa p = Linia("1,00", "100,00", "23", "123,00");
             p.blok = QStringLiteral("EUR05-03-20244,500002");
             return p;
         }()},
         {{7, "450"}, {10, "450"}, {23, "450"}}, 10350},
    };
    // A new fixture for each case keeps the folder and the model empty, so the row is numbered 1
    // and the sums hold this invoice alone.
    for (const auto& p : przypadki) {
        PobieranieFK s;
        // A numbering entry reads month:first:last, so 3:1:1 makes the pull look for the single
        // March invoice 00001.
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:1")});
        NaglowekTestowy h;
        // A case given {} holds an empty std::function, which tests false; the default header is
        // then used unchanged.
        if (p.naglowek) p.naglowek(h);
        ZapiszFaktureTestowa(s.folder, h, p.linie);
        const WynikPobraniaFK w = s.sprzedaz();
        ASSERT_EQ(w.wiersze.size(), 1u) << p.opis << Teksty(w).toStdString();
        SprawdzKomorki(w.wiersze[0], p.komorki, p.opis);
        if (p.vat >= 0) {
            EXPECT_EQ(w.zmiana.vatSprzedazy.grosze(), p.vat) << p.opis;
        }
    }
}

TEST(PobieranieSprzedazyFK, LiteryRodzajowBezPrzeniesienia) {
    // Service kinds 1 to 8 and a kind of none of them, in one pull: each invoice its own letter.
    PobieranieFK s;
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:9")});
    const char* rodzaje[] = {"1", "2", "3", "4", "5", "6", "7", "8", "12"};
    for (int i = 0; i < 9; ++i) {
        NaglowekTestowy h;
        h.rodzaj = QString::fromLatin1(rodzaje[i]);
        // The number is padded to five digits, 00001 to 00009, to fall in the range 1 to 9 written
        // above.
        h.numer = QStringLiteral("%1").arg(i + 1, 5, 10, QChar(u'0'));
        ZapiszFaktureTestowa(s.folder, h, {Linia("1", "1", "23")});
    }
    const WynikPobraniaFK w = s.sprzedaz();
    ASSERT_EQ(w.wiersze.size(), 9u) << Teksty(w).toStdString();
    // The unknown kind 12 comes right after kind 8 on purpose: it must give V, while a letter kept
    // from the invoice before would show as VK.
    const char* litery[] = {"V", "U", "M", "R", "N", "S", "E", "VK", "V"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.wiersze[i][31], QString::fromLatin1(litery[i])) << rodzaje[i];
    EXPECT_TRUE(w.Option1);  // kind 7 was among them
}

// The correction holds the same item twice, first as it was and then as it should be: 5 and 3
// pieces at 10,00. Its row carries the difference, (3 - 5) x 10 = -20, with VAT of -4,60. The sums
// therefore end at 5000 - 2000 net and 1150 - 460 VAT.
TEST(PobieranieSprzedazyFK, KorektaPozycjiOdejmujeRoznice) {
    PobieranieFK s;
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:2")});
    ZapiszFaktureTestowa(s.folder, NaglowekTestowy{}, {Linia("5,00", "10,00", "23", "12,30")});
    NaglowekTestowy h;
    h.numer = QStringLiteral("00002");
    h.rodzaj = QStringLiteral("8");
    h.adnotacja = QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024");
    h.znaczniki = ZnacznikiKorekty(QStringLiteral("0000000000,00"), 1, false);
    ZapiszFaktureTestowa(s.folder, h, {Linia("5,00", "10,00", "23", "12,30", "FK01"), Linia("3,00", "10,00", "23", "12,30", "FK01")});
    const WynikPobraniaFK w = s.sprzedaz();
    ASSERT_EQ(w.wiersze.size(), 2u) << Teksty(w).toStdString();
    SprawdzKomorki(w.wiersze[1], {{23, "-20"}, {10, "-20"}, {7, "-20"}, {31, "VK"}}, "correction");
    EXPECT_EQ(w.zmiana.przychodNetto.grosze(), 5000 - 2000);
    EXPECT_EQ(w.zmiana.vatSprzedazy.grosze(), 1150 - 460);
}

TEST(PobieranieSprzedazyFK, AdresZNumeramiUzupelnionymiSpacjami) {
    PobieranieFK s;
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:1")});
    // The invoice text is altered before saving to pad the house and flat numbers with spaces. The
    // replacement has to match what TekstFaktury writes for the default header; with other default
    // numbers it would find nothing and the padding would go untested.
    QString t = TekstFaktury(NaglowekTestowy{}, {Linia("1", "1", "23")});
    t.replace(QStringLiteral("\"12\",\"3\""), QStringLiteral("\"12  \",\"3   \""));
    s.folder.zapisz(QStringLiteral("FIRMA\\Rachunki\\Fs240300001.dat"), t);
    const WynikPobraniaFK w = s.sprzedaz();
    ASSERT_EQ(w.wiersze.size(), 1u) << Teksty(w).toStdString();
    EXPECT_EQ(w.wiersze[0][5], QStringLiteral(" 90-001 Łódź        Piotrkowska  12/ 3"));
    // The padding must not widen the address: the cell keeps the same 38 characters as for the
    // unpadded 12 and 3.
    EXPECT_EQ(w.wiersze[0][5].size(), 38);
}

// Invoices 00001 and 00003 exist and 00002 does not, so a good case yields two rows across the
// gap. With first number 0, code m still finds both but code c finds none. Both lists name a
// folder that is not there, yet the list of one record does no harm; the pull gives up only with
// the list of two.
TEST(PobieranieSprzedazyFK, ZakresFolderIDrugiePobranie) {
    const QString lista1 = QStringLiteral("\" 2\",\"B\",\"Hurt\",\"\",\"/nie/ma\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n");
    const QString lista2 = lista1 + QStringLiteral("\" 3\",\"C\",\"S\",\"\",\"/nie/ma\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n");
    const struct {
        const char* opis;
        QString numeracja;  // the March record of NumS24.dat
        QString txtMM;
        QString lista;      // Magazyny.dat; null none
        std::size_t wierszy;
        const char* komunikat;
    } przypadki[] = {
        {"code c, first number 0", QStringLiteral("3,0,3,\"c\""), QStringLiteral("03"), {}, 0, ""},
        {"code m, first number 0", QStringLiteral("3,0,3,\"m\""), QStringLiteral("03"), {}, 2, ""},
        {"a gap", QStringLiteral("3,1,3,\"m\""), QStringLiteral("03"), {}, 2, ""},
        {"month typed 3", QStringLiteral("3,1,3,\"m\""), QStringLiteral("3"), {}, 2, ""},
        {"a one-record warehouse list", QStringLiteral("3,1,3,\"m\""), QStringLiteral("03"), lista1, 2, ""},
        {"a missing warehouse folder", QStringLiteral("3,1,3,\"m\""), QStringLiteral("03"), lista2, 0,
         "Zbiór magazynow nie został założony"},
    };
    for (const auto& p : przypadki) {
        PobieranieFK s;
        QString t;
        // The numbering file has one record for each month in order; only March is taken from the
        // case and the others have an empty range.
        for (int m = 1; m <= 12; ++m) t += (m == 3 ? p.numeracja : QStringLiteral("%1,0,0,\"m\"").arg(m)) + u'\n';
        s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumS24.dat"), t);
        if (!p.lista.isNull()) s.folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"), p.lista);
        s.okno.CmbMagazyny = QStringLiteral(" 2.B - Hurt");
        s.okno.txtMM = p.txtMM;
        NaglowekTestowy h;
        ZapiszFaktureTestowa(s.folder, h, {Linia("1,00", "100,00", "23", "123,00")});
        h.numer = QStringLiteral("00003");
        h.nazwisko = QStringLiteral("NOWAK");
        ZapiszFaktureTestowa(s.folder, h, {Linia("2,00", "10,00", "8", "10,80")});
        WynikPobraniaFK w = s.sprzedaz();
        EXPECT_EQ(w.wiersze.size(), p.wierszy) << p.opis << Teksty(w).toStdString();
        // An empty expected text is contained in any text, so this line tests a message only for
        // the case that names one.
        EXPECT_TRUE(Teksty(w).contains(QString::fromUtf8(p.komunikat))) << p.opis;
        if (p.wierszy != 2) continue;
        // Rows are numbered by their place in the ledger, not by invoice: invoice 00003 gets 2,
        // and the counter moves to 3.
        EXPECT_EQ(w.wiersze[1][0], QStringLiteral("2")) << p.opis;
        EXPECT_EQ(w.licznik, QStringLiteral("3")) << p.opis;
        // The rows must be in the model before the second pull, which recognises them there and
        // returns nothing.
        DopiszPobraneFK(s.model, w);
        EXPECT_TRUE(s.model.wiersze[0].pobrany);
        const auto przed = Grosze(s.model.sumy);
        // The nets are 100 + 2 x 10 = 120, and the VAT is 23% of 100 plus 8% of 20, that is 23,00
        // + 1,60.
        EXPECT_EQ(przed[0], 12000) << p.opis;
        EXPECT_EQ(przed[3], 2300 + 160) << p.opis;
        w = s.sprzedaz();
        EXPECT_TRUE(w.wiersze.empty()) << p.opis;
        DopiszPobraneFK(s.model, w);
        EXPECT_EQ(Grosze(s.model.sumy), przed) << p.opis;
        EXPECT_EQ(Grosze(s.poPrzeladowaniu()), przed) << p.opis;
    }
}

// Many invoices are read on a few threads and taken up in number order: the rows and their numbers, the messages
// and the sums are those of reading them one after another, where a number has no file, an invoice is cut, an
// invoice of the grid comes again and a later file repeats an invoice taken up before it (whole, or cut: passed over
// at its header, without a message).
TEST(PobieranieSprzedazyFK, WieleFakturJakPoKolei) {
    PobieranieFK s;
    const auto naglowek = [](int n) {
        NaglowekTestowy h;
        h.numer = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
        h.nazwisko = QStringLiteral("KLIENT%1").arg(n);
        return h;
    };
    // The net equals the invoice number and the rate alternates, 23 for odd and 8 for even, so
    // invoices differ in amounts as well as in names.
    const auto linie = [](int n) {
        return QList<PozycjaTestowa>{Linia("1,00", QString::number(n).toLatin1() + ",00", n % 2 ? "23" : "8")};
    };
    const auto plik = [](int n) { return QStringLiteral("FIRMA\\Rachunki\\Fs2403%1.dat").arg(n, 5, 10, QLatin1Char('0')); };
    for (int n = 1; n <= 60; ++n) {
        // The special numbers are 7 without a file, 12 cut short, 40 a cut copy of invoice 5 and
        // 41 a whole copy of invoice 6. Both copies come after the invoice they repeat, as the
        // check for repeats needs.
        if (n == 7) continue;
        QString t = TekstFaktury(naglowek(n), linie(n));
        if (n == 40) t = TekstFaktury(naglowek(5), linie(5));
        if (n == 41) t = TekstFaktury(naglowek(6), linie(6));
        if (n == 12 || n == 40) t.chop(20);
        s.folder.zapisz(plik(n), t);
    }
    // The first pull takes invoice 50 alone, which makes it a row of the grid before the numbering
    // is widened to 1 to 60.
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:50:50")});
    DopiszPobraneFK(s.model, s.sprzedaz());
    ASSERT_EQ(s.model.wiersze.size(), 1u);
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:60")});
    const WynikPobraniaFK w = s.sprzedaz();
    // The one message belongs to invoice 12. The gap at 7 and the cut copy in 40 add none, and the
    // cut invoice does not stop the pull.
    ASSERT_EQ(w.komunikaty.size(), 1u) << Teksty(w).toStdString();
    EXPECT_TRUE(w.komunikaty[0].tekst.contains(QStringLiteral("Fs240300012.dat"))) << Teksty(w).toStdString();
    EXPECT_FALSE(w.przerwano);
    std::vector<int> numery;
    for (int n = 1; n <= 60; ++n)
        if (n != 7 && n != 12 && n != 40 && n != 41 && n != 50) numery.push_back(n);
    ASSERT_EQ(w.wiersze.size(), numery.size());
    for (std::size_t i = 0; i < numery.size(); ++i) {
        // Invoice 50 already holds row 1, so the new rows start at 2 and end at 56, without holes
        // for the numbers passed over.
        EXPECT_EQ(w.wiersze[i][0], QString::number(i + 2)) << i;
        EXPECT_EQ(w.wiersze[i][1], QStringLiteral("A%1/03").arg(numery[i], 5, 10, QLatin1Char('0'))) << i;
    }
    DopiszPobraneFK(s.model, w);
    EXPECT_EQ(Grosze(s.model.sumy), Grosze(s.poPrzeladowaniu()));
}

TEST(PobieranieSprzedazyFK, InnyMiesiacNizOknaOdmowiony) {
    PobieranieFK s;
    // April has a numbering record too, so the refusal comes from the month differing from the
    // open ledger and not from a month without numbering.
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:1"), QStringLiteral("4:1:1")});
    s.okno.txtMM = QStringLiteral("04");
    const WynikPobraniaFK w = s.sprzedaz();
    EXPECT_TRUE(w.przerwano);
    EXPECT_TRUE(Teksty(w).contains(QStringLiteral("otwarta na miesiąc 03-2024")));
}

TEST(PobieranieZakupowFK, WierszFaktury) {
    using L = LiniaZakupuTestowa;
    const auto linia = [](const char* netto, const char* vat, const char* kw) {
        L l;
        l.netto = QString::fromUtf8(netto);
        l.vat = QString::fromUtf8(vat);
        l.kwalifikacja = QString::fromUtf8(kw);
        return l;
    };
    // The qualification of a line decides where its net goes: goods to column 12, side and
    // representation costs to 13, other expenses to 16. Goods of 100 and a side cost of 50 at 23
    // give 150 in column 8, with VAT of 23,00 and 11,50 kept in separate sums. The order of lines
    // changes the label in column 38 but not the sums. A rate of 7 counts in the goods net yet
    // leaves columns 8 and 23 at zero.
    const struct {
        const char* opis;
        QList<L> linie;
        Komorki komorki;
        std::vector<std::int64_t> sumy;  // purchases net, costs net, purchases VAT, costs VAT
    } przypadki[] = {
        {"goods 100 and a side cost 50 at 23", {linia("100,00", "23", "Towar"), linia("50,00", "23", "KosztyUboczne")},
         {{0, "1"}, {1, "XFV 1"}, {2, "05"}, {3, "Zk"}, {4, "Hurtpol "}, {7, "0"}, {8, "150"}, {9, "0"}, {12, "100"},
          {13, "50"}, {16, "0"}, {23, "100"}, {29, "50"}, {31, "V"}, {38, "Zakup+Koszty"}, {39, "05ZkXFV 100000000000"},
          {5, " 00-950 Warszawa    Polna         5/  "}},
         {10000, 5000, 2300, 1150}},
        {"side cost then goods", {linia("50,00", "23", "KosztyUboczne"), linia("100,00", "23", "Towar")},
         {{38, "ZakupFakt"}}, {10000, 5000, 2300, 1150}},
        {"other expenses alone", {linia("40,00", "8", "PozostaleWydatki")}, {{38, "WydatkiPoz"}, {16, "40"}, {27, "40"}},
         {0, 4000, 0, 320}},
        {"np in columns 32 and 35", {linia("10,00", "np", "Towar"), linia("5,00", "np", "KosztyUboczne")},
         {{32, "10"}, {35, "5"}, {8, "15"}}, {1000, 500, 0, 0}},
        {"a rate 7 only in the goods net", {linia("10,00", "7", "Towar")}, {{12, "10"}, {8, "0"}, {23, "0"}},
         {1000, 0, 0, 0}},
        {"a zero representation line", {linia("0,00", "23", "KosztyReprezentacji")}, {{38, "KosztUboczny"}, {13, "0"}},
         {0, 0, 0, 0}},
        {"the purchase window's spelling", {linia("20,00", "23", "KosztyRreprezentacji")},
         {{38, "KosztUboczny"}, {13, "20"}, {29, "20"}}, {0, 2000, 0, 460}},
    };
    for (const auto& p : przypadki) {
        PobieranieFK s;
        // The list runs by month from January, so the third number is March's count and must match
        // the invoices written below.
        ZapiszNumeracjeZakupu(s.folder, 2024, {0, 0, 1});
        FakturaZakupuTestowa f;
        f.data = QStringLiteral("05-03-2024");
        f.linie = p.linie;
        ZapiszFaktureZakupuTestowa(s.folder, 2024, 3, 1, f);
        const WynikPobraniaFK w = s.zakupy();
        ASSERT_EQ(w.wiersze.size(), 1u) << p.opis << Teksty(w).toStdString();
        SprawdzKomorki(w.wiersze[0], p.komorki, p.opis);
        // Column 33 keeps the path of the invoice file. Only its end is compared, as the folder
        // before it belongs to the test run.
        EXPECT_TRUE(w.wiersze[0][33].endsWith(QStringLiteral("Fz240300001.dat"))) << p.opis;
        const std::vector<std::int64_t> sumy = {w.zmiana.zakupNetto.grosze(), w.zmiana.kosztNetto.grosze(),
                                                w.zmiana.vatZakupu.grosze(), w.zmiana.vatKosztow.grosze()};
        EXPECT_EQ(sumy, p.sumy) << p.opis;
        // Even the rows with rate np, rate 7 or a zero amount must give the same sums when their
        // entries are filled again.
        DopiszPobraneFK(s.model, w);
        EXPECT_EQ(Grosze(s.poPrzeladowaniu()), Grosze(s.model.sumy)) << p.opis;
    }
}

// The second invoice has an unknown counterparty kind, X, after one with U. Its column 31 must be
// empty, which shows that the letter is set anew for each invoice.
TEST(PobieranieZakupowFK, PlatnikKazdejFakturyIDrugiePobranie) {
    PobieranieFK s;
    ZapiszNumeracjeZakupu(s.folder, 2024, {0, 0, 2});
    FakturaZakupuTestowa f;
    f.data = QStringLiteral("05-03-2024");
    f.rodzajKontrahenta = QStringLiteral("U");
    ZapiszFaktureZakupuTestowa(s.folder, 2024, 3, 1, f);
    // The same object is reused, so everything but the number and the counterparty kind is equal
    // in both invoices.
    f.numer = QStringLiteral("FV 2");
    f.rodzajKontrahenta = QStringLiteral("X");
    ZapiszFaktureZakupuTestowa(s.folder, 2024, 3, 2, f);
    WynikPobraniaFK w = s.zakupy();
    ASSERT_EQ(w.wiersze.size(), 2u) << Teksty(w).toStdString();
    EXPECT_EQ(w.wiersze[0][31], QStringLiteral("U"));
    EXPECT_EQ(w.wiersze[1][31], QString());
    DopiszPobraneFK(s.model, w);
    w = s.zakupy();
    EXPECT_TRUE(w.wiersze.empty());
}

namespace {
// Builds a note of 45 fields: 6 in the heading, 5 lines of 3, 8 for the recipient, and blanks for
// fields 30 to 45, which is where the last loop gets its bounds. Amounts come in pairs, one pair
// to a line; those not given are written as 0.
QString Nota(const char* data, const QStringList& kwoty, const char* odbiorca = "ODBIORCA SA") {
    QString t = QStringLiteral("\"00001\"\n\"Nota księgowa\"\n\"01-03-2024\"\n\"%1\"\n\"\"\n\"\"\n").arg(QString::fromUtf8(data));
    for (int i = 0; i < 5; ++i)
        t += QStringLiteral("\"wiersz\",\"%1\",\"%2\"\n").arg(kwoty.value(2 * i, QStringLiteral("0")), kwoty.value(2 * i + 1, QStringLiteral("0")));
    t += QStringLiteral("\"%1\"\n\"\"\n\"\"\n\"7251234567\"\n\"90-001\"\n\"Łódź\"\n\"Długa 5\"\n\"\"\n").arg(QString::fromUtf8(odbiorca));
    for (int i = 30; i <= 45; ++i) t += QStringLiteral("\"\"\n");
    return t;
}
}  // namespace

// A note's value is the sum of the first amounts of its lines less the sum of the second: (100 +
// 20) - (0 + 30) = 90. All three files carry the inner number 00001, yet each gives its own row.
// The day in column 2 comes from the note's second date, 12-03, and not from 01-03.
TEST(PobieranieNotFK, NotyMiesiacaOkna) {
    PobieranieFK s;
    s.stan.data.DataListy = QStringLiteral("02-04-2024");  // another working month: the window's month counts
    QString t;
    for (int m = 1; m <= 12; ++m) t += QStringLiteral("%1,%2,%3,\"m\"\n").arg(m).arg(m == 3 ? 1 : 0).arg(m == 3 ? 3 : 0);
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumNOT24.dat"), t);
    s.folder.zapisz(QStringLiteral("FIRMA\\Noty\\Nota03-202400001.dat"), Nota("12-03-2024", {"100", "0", "20", "30"}));
    s.folder.zapisz(QStringLiteral("FIRMA\\Noty\\Nota03-202400002.dat"), Nota("12-03-2024", {"10", "15,5"}));
    // One amount has a decimal point and the other a comma; both are read, and 0,10 - 0,2 has to
    // show as exactly -0,1.
    s.folder.zapisz(QStringLiteral("FIRMA\\Noty\\Nota03-202400003.dat"), Nota("14-03-2024", {"0.10", "0,2"}));
    WynikPobraniaFK w = s.noty();
    ASSERT_EQ(w.wiersze.size(), 3u) << Teksty(w).toStdString();
    SprawdzKomorki(w.wiersze[0],
                   {{1, "Nota00001/03"}, {2, "12"}, {3, "Pp"}, {4, "ODBIORCA SA "}, {6, "7251234567"}, {7, "90"},
                    {8, "0"}, {10, "0"}, {11, "90"}, {16, "0"}, {17, "12-03-2024"}, {18, "NotaKsiegowa"}, {19, ""},
                    {31, "V"}, {38, "Nota"}, {39, "12PpNota00001/030000"},
                    {5, " 90-001 Łódź        Długa 5        /  "}},
                   "note");
    EXPECT_EQ(w.wiersze[1][11], QStringLiteral("-5,5"));
    EXPECT_EQ(w.wiersze[2][11], QStringLiteral("-0,1"));
    // In grosze the three notes give 9000 - 550 - 10 = 8440, so negative notes lower the revenue.
    EXPECT_EQ(w.zmiana.przychodNetto.grosze(), 9000 - 550 - 10);
    DopiszPobraneFK(s.model, w);
    EXPECT_EQ(Grosze(s.poPrzeladowaniu()), Grosze(s.model.sumy));
    w = s.noty();
    EXPECT_TRUE(w.wiersze.empty());
}

TEST(DokumentFK, CoOtwieraWiersz) {
    // The row is made through a model's dopiszKomorki, so its cells and entry are filled as for a
    // ledger row, and it is returned by value because the model ends with the lambda.
    const auto wiersz = [](const char* nr, const char* rt, const char* opis = "", const char* pole32 = "") {
        QStringList c(kKolumnyDziennikaFK, QString());
        c[1] = QString::fromUtf8(nr);
        c[3] = QString::fromUtf8(rt);
        c[38] = QString::fromUtf8(opis);
        c[33] = QString::fromUtf8(pole32);
        ModelDziennikaFK m;
        m.dopiszKomorki(c);
        return m.wiersze[0];
    };
    // The row kind in column 3 and the clicked column decide the result: only column 1 opens a
    // window here, Pr and PP lead to sales, Zk and ZK to the purchase register, and a note opens
    // nothing. A00012 with May 2024 becomes Fs240500012.dat.
    const struct {
        const char* opis;
        WierszDziennikaFK w;
        int kolumna;
        OknoDokumentuFK okno;
        const char* plik;
        const char* komunikat;
    } przypadki[] = {
        {"sales row", wiersz("A00012/05", "Pr", "SprzedFakt"), 1, OknoDokumentuFK::FakturaSprzedazy, "Fs240500012.dat", ""},
        {"reloaded PP row", wiersz("A00012/05", "PP", "SprzedFakt"), 1, OknoDokumentuFK::FakturaSprzedazy, "Fs240500012.dat", ""},
        {"name column", wiersz("A00012/05", "Pr"), 4, OknoDokumentuFK::Zadne, "", ""},
        {"00000", wiersz("00000", "Pr"), 1, OknoDokumentuFK::Zadne, "", ""},
        {"A0001x", wiersz("A0001x/05", "Pr"), 1, OknoDokumentuFK::Zadne, "", "nie wskazuje faktury"},
        {"own warehouse, no file", wiersz("B00012/05", "Pr"), 1, OknoDokumentuFK::Zadne, "", "Brak takiej faktury"},
        {"purchase row", wiersz("XFV 1", "Zk"), 1, OknoDokumentuFK::RejestrZakupow, "", ""},
        {"saved purchase row", wiersz("XFV 1", "ZK", "ZakupFakt", "C:\\T\\FIRMA\\Faktury\\Fz240500001.dat"), 1,
         OknoDokumentuFK::RejestrZakupow, "", ""},
        {"note", wiersz("ANota00001/05", "Pp", "Nota"), 1, OknoDokumentuFK::Zadne, "", ""},
    };
    for (const auto& p : przypadki) {
        PobieranieFK s;
        // With B as the own warehouse, the row B00012 is refused because no such invoice file
        // exists, while rows of warehouse A get their file name although none was written.
        s.stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        const DokumentWpisuFK d = DokumentWpisuFKWiersza(s.stan, OkresMiesiaca{5, 2024}, p.w, p.kolumna);
        EXPECT_EQ(d.okno, p.okno) << p.opis;
        EXPECT_EQ(d.PlikDokumentu, QString::fromLatin1(p.plik)) << p.opis;
        // The warehouse is the first character of the number whatever the row is, so it is X for a
        // purchase and 0 for 00000.
        EXPECT_EQ(d.MagazynDokumentu, p.w.komorka(1).left(1)) << p.opis;
        // Besides containing the expected text, the message has to be empty exactly when none is
        // expected.
        EXPECT_TRUE(d.komunikat.contains(QString::fromUtf8(p.komunikat)) && (*p.komunikat != 0) == !d.komunikat.isEmpty())
            << p.opis << d.komunikat.toStdString();
        if (p.okno == OknoDokumentuFK::RejestrZakupow) {
            EXPECT_EQ(d.WybranaFakturaZakupu, QStringLiteral("XFV 1"));
        }
    }
}

TEST(DokumentFK, KorektaPozycjiWSwoimOknie) {
    PobieranieFK s;
    NaglowekTestowy h;
    h.numer = QStringLiteral("00002");
    h.adnotacja = QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024");
    // The row below carries just a number and Pr. That the document is a correction can be learned
    // only from this file, so it must be saved before the row is asked about.
    ZapiszFaktureTestowa(s.folder, h, {Linia("1", "1", "23", "", "FK01"), Linia("1", "1", "23", "", "FK01")});
    QStringList c(kKolumnyDziennikaFK, QString());
    c[1] = QStringLiteral("A00002/03");
    c[3] = QStringLiteral("Pr");
    ModelDziennikaFK m;
    m.dopiszKomorki(c);
    const DokumentWpisuFK d = DokumentWpisuFKWiersza(s.stan, s.okres, m.wiersze[0], 1);
    EXPECT_EQ(d.okno, OknoDokumentuFK::KorektaFakturySprzedazy);
    EXPECT_EQ(d.PlikDokumentu, QStringLiteral("Fs240300002.dat"));
}
