/*
 * Checks the listing of sales invoices of a month: what it shows when opened and what it shows
 * when refreshed with a filter. Each test first writes the numbering table, with a first and last
 * number per month, and the invoice files; the listing then goes through those numbers and makes
 * rows and total texts. Opening and refreshing give the same amounts but treat gaps differently:
 * opening puts in a row for a missing or unreadable invoice, while refreshing leaves out the
 * missing one and stops with a message at the unreadable one.
 */
#include "core/common/bledy.h"
#include "core/sales/zestawienie_rachunkow.h"
#include "support/faktury_testowe.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaZestawienia;

// The firm FIRMA on 15-03-2024 with the usual rates; VAT from net unless an invoice says otherwise.
struct Rejestr : SrodowiskoTestowe {
    Rejestr() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.StawkiVat[VatA] = QStringLiteral("23");
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
    }
    void faktura(const NaglowekTestowy& h, const QList<PozycjaTestowa>& l) { ZapiszFaktureTestowa(folder, h, l); }
};

// What is not set here comes from NaglowekTestowy; the tests count on its date of 05-03-2024 and
// on its NIP, which the filter cases look for.
NaglowekTestowy N(const QString& numer, const QString& nazwisko = QStringLiteral("KOWALSKI")) {
    NaglowekTestowy h;
    h.numer = numer;
    h.nazwisko = nazwisko;
    return h;
}

// Nothing is computed here: the gross price must be given to match the net one, such as 12,30 for
// 10,00 at 23 %.
PozycjaTestowa L(const QString& nazwa, const QString& netto, const QString& ilosc, const QString& vat, const QString& brutto) {
    PozycjaTestowa l;
    l.nazwa = nazwa;
    l.cenaNetto = netto;
    l.ilosc = ilosc;
    l.vat = vat;
    l.cenaBrutto = brutto;
    return l;
}

// The fixture month: March 2024 with numbers 1 to 6, number 6 missing; April holds 0/0.
void MiesiacTestowy(Rejestr& s) {
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:6")});
    NaglowekTestowy h1 = N(QStringLiteral("00001"));
    h1.rodzaj = QStringLiteral("8");  // the editor's "TL" number: shown as the older kind's letter
    // Net is 3 x 10,00 + 2 x 4,00 = 38,00, VAT is 23 % of the 30,00 = 6,90, gross 44,90; the zw
    // line adds no VAT.
    s.faktura(h1, {L("KAWA", "10,00", "3,00", "23", "12,30"), L("CUKIER", "4,00", "2,00", "zw", "4,00")});
    NaglowekTestowy h2 = N(QStringLiteral("00002"), QStringLiteral("NOWAK"));
    h2.znaczniki = QStringLiteral("1000000000,00");
    h2.rodzaj = QStringLiteral("9");
    // Gross 24,60 holds 4,60 of VAT at 23/123, and the np line adds 10,00 to both net and gross,
    // which gives 30,00 and 34,60.
    s.faktura(h2, {L("KAWA", "10,00", "2,00", "23", "12,30"), L("OPŁATA", "10,00", "1,00", "np", "10,00")});
    NaglowekTestowy h3 = N(QStringLiteral("00003"), QStringLiteral("EUROTRANS"));
    h3.rodzaj = QStringLiteral("2");
    PozycjaTestowa e = L("USŁUGA", "100,00", "1,00", "23", "123,00");
    // Currency, ten characters of date, six blanks where the rate would stand, and 02; the rate
    // column of the listing must show those blanks as they are.
    e.blok = QStringLiteral("EUR05-03-2024      02");
    s.faktura(h3, {e});
    s.faktura(N(QStringLiteral("00004")), {L("KAWA", "10,00", "-1,00", "23", "12,30")});
    NaglowekTestowy h5 = N(QStringLiteral("00005"));
    h5.adnotacja = QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024");
    h5.znaczniki = QStringLiteral("1 10000000,00");
    // The line as it was comes first and the line as it should be second: the row counts 1 - 3 =
    // -2 pieces, so net -20,00, VAT -4,60 and gross -24,60. The blocks hold the net value of each
    // line.
    PozycjaTestowa jest = L("KAWA", "10,00", "3,00", "23", "12,30"), winno = L("KAWA", "10,00", "1,00", "23", "12,30");
    jest.blok = QStringLiteral("30,00");
    winno.blok = QStringLiteral("10,00");
    jest.znacznik = winno.znacznik = QStringLiteral("FK01");
    s.faktura(h5, {jest, winno});
}

// The values of a row's three amounts.
QStringList Wartosci(const WierszZestawienia& w) { return {w[K::Netto], w[K::Vat], w[K::Brutto]}; }

}  // namespace

TEST(frmZestawienieRachunkow, OtwarcieIPokazZmianyDajaTeSameWartosci) {
    Rejestr s;
    MiesiacTestowy(s);
    const Zestawienie o = OtworzZestawienieRachunkow(s.stan, s.dialogi);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
    EXPECT_EQ(s.stan.dokument.MagazynDokumentu, QStringLiteral("A"));
    EXPECT_EQ(o.txtMM, QStringLiteral("03"));
    EXPECT_EQ(o.txtRok, QStringLiteral("2024"));
    // Five invoice files and the placeholder for number 6; asserted because the checks below index
    // the rows.
    ASSERT_EQ(o.wiersze.size(), 6u);
    struct Oczekiwany {
        const char* opis;
        QStringList otwarcie;    // columns 6, 7, 8 at opening
        QString rodzaj;
    };
    const Oczekiwany oczekiwane[] = {
        {"net method, a 0% line", {"38", "6,9", "44,90"}, "VK"},
        {"gross method with an np line in no VAT group", {"30", "4,6", "34,60"}, ""},
        {"EUR at a six-blank rate", {"100", "23", "123,00"}, "U"},
        {"a minus invoice", {"-10", "-2,3", "-12,30"}, "V"},
        {"a line correction lowering a line", {"-20", "-4,6", "-24,60"}, "V"},
    };
    for (std::size_t i = 0; i < std::size(oczekiwane); ++i) {
        EXPECT_EQ(Wartosci(o.wiersze[i]), oczekiwane[i].otwarcie) << oczekiwane[i].opis;
        EXPECT_EQ(o.wiersze[i][K::Rodzaj], oczekiwane[i].rodzaj) << oczekiwane[i].opis;
        EXPECT_EQ(o.wiersze[i][K::NrKol], u' ' + QString::number(i + 1)) << oczekiwane[i].opis;
    }
    EXPECT_EQ(o.wiersze[2][K::Euro], QStringLiteral("123"));
    EXPECT_EQ(o.wiersze[2][K::Kurs], QStringLiteral("      "));
    EXPECT_EQ(o.wiersze[2][K::DataKursu], QStringLiteral("05-03-2024"));
    EXPECT_EQ(o.wiersze[0][K::Euro], QStringLiteral("0"));
    EXPECT_EQ(o.wiersze[0][K::DataKursu], QString(10, u' '));
    EXPECT_EQ(o.wiersze[0][K::NrFaktury], QStringLiteral("00001/03"));
    const WierszZestawienia& brak = o.wiersze[5];
    EXPECT_EQ(brak[K::NrFaktury], QStringLiteral("00006/03"));
    EXPECT_EQ(brak[K::Nazwisko], QStringLiteral("Brak faktury 00006/03"));
    EXPECT_EQ(Wartosci(brak), (QStringList{"0", "0", "0,00"}));
    EXPECT_TRUE(brak[K::DataFaktury].isEmpty());
    EXPECT_TRUE(brak[K::Rodzaj].isEmpty());
    // Net is 38 + 30 + 100 - 10 - 20, VAT 6,90 + 4,60 + 23 - 2,30 - 4,60; the placeholder adds
    // nothing. Only the invoice in euro counts in the currency total.
    EXPECT_EQ(o.lbRazemNetto, QStringLiteral("138,00"));
    EXPECT_EQ(o.LbRazemVAT, QStringLiteral("27,60"));
    EXPECT_EQ(o.LbRazemBrutto, QStringLiteral("165,60"));
    EXPECT_EQ(o.lbRazemWaluta, QStringLiteral("123"));
    EXPECT_EQ(s.stan.klient.Waluta, QStringLiteral("PLN"));

    Zestawienie p = o;
    // The filter is month, year, name text and NIP; with both texts empty every invoice of the
    // month is let through.
    ASSERT_TRUE(PokazZmianyZestawienia(s.stan, {"03", "2024", "", ""}, p, s.dialogi));
    ASSERT_EQ(p.wiersze.size(), 5u);  // no row for the missing number
    // Only the net text differs from opening: two decimals, 38,00 for 38, while VAT keeps its
    // short form.
    const QStringList odswiezone[] = {{"38,00", "6,9", "44,90"}, {"30,00", "4,6", "34,60"}, {"100,00", "23", "123,00"},
                                      {"-10,00", "-2,3", "-12,30"}, {"-20,00", "-4,6", "-24,60"}};
    for (std::size_t i = 0; i < p.wiersze.size(); ++i) EXPECT_EQ(Wartosci(p.wiersze[i]), odswiezone[i]) << i;
    // Without a currency the refreshed row leaves these cells empty, where opening gave 0 and ten
    // blanks.
    EXPECT_EQ(p.wiersze[0][K::Euro], QString());
    EXPECT_EQ(p.wiersze[0][K::DataKursu], QString());
    EXPECT_EQ(p.wiersze[1][K::Rodzaj], QString());  // kind 9 keeps nothing of the row before
    EXPECT_EQ(p.lbRazemNetto, o.lbRazemNetto);
    EXPECT_EQ(p.LbRazemVAT, o.LbRazemVAT);
    EXPECT_EQ(p.LbRazemBrutto, o.LbRazemBrutto);
    EXPECT_EQ(p.lbRazemWaluta, o.lbRazemWaluta);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

// An empty month still counts as success: refreshing returns true with no rows in all three cases,
// the 0/0 month included, for which opening shows one placeholder row.
TEST(frmZestawienieRachunkow, MiesiacBezFakturIBrakTabeli) {
    struct Przypadek {
        const char* opis;
        QStringList miesiace;   // of the table; none: no table
        int wierszeOtwarcia;
        QString kolumna3;
    };
    const Przypadek przypadki[] = {
        {"0/0 gives the placeholder", {"3:0:0"}, 1, "Brak faktury 00000/03"},
        {"first above last lists nothing", {"3:5:4"}, 0, ""},
        {"a missing table is made with 0/0 months", {}, 1, "Brak faktury 00000/03"},
    };
    for (const auto& p : przypadki) {
        Rejestr s;
        // With no months given the table is not written, and opening has to make it; the file
        // check below matters most for that case.
        if (!p.miesiace.isEmpty()) ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), p.miesiace);
        Zestawienie z = OtworzZestawienieRachunkow(s.stan, s.dialogi);
        ASSERT_EQ(static_cast<int>(z.wiersze.size()), p.wierszeOtwarcia) << p.opis;
        if (p.wierszeOtwarcia) {
            EXPECT_EQ(z.wiersze[0][K::Nazwisko], p.kolumna3) << p.opis;
        }
        EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")).istniejePlik()) << p.opis;
        EXPECT_TRUE(PokazZmianyZestawienia(s.stan, {"03", "2024", "", ""}, z, s.dialogi)) << p.opis;
        EXPECT_TRUE(z.wiersze.empty()) << p.opis;
    }
}

TEST(frmZestawienieRachunkow, NieczytelnaFakturaDajeWierszBledu) {
    Rejestr s;
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:2")});
    // The net price is a word, so the line cannot be computed, but the header can still be read;
    // that is why the error row has a date.
    s.faktura(N(QStringLiteral("00001")), {L("KAWA", "dziesięć", "1,00", "23", "12,30")});
    s.faktura(N(QStringLiteral("00002")), {L("KAWA", "10,00", "1,00", "23", "12,30")});
    Zestawienie z = OtworzZestawienieRachunkow(s.stan, s.dialogi);
    ASSERT_EQ(z.wiersze.size(), 2u);
    EXPECT_EQ(z.wiersze[0][K::Nazwisko], QStringLiteral("Błąd w fakturze 00001/03"));
    EXPECT_EQ(z.wiersze[0][K::DataFaktury], QStringLiteral("05-03-2024"));
    EXPECT_EQ(z.LbRazemBrutto, QStringLiteral("12,30"));
    // The refreshed listing stops at it and says so; the totals keep their texts.
    z.LbRazemBrutto = QStringLiteral("poprzednie");
    EXPECT_FALSE(PokazZmianyZestawienia(s.stan, {"03", "2024", "", ""}, z, s.dialogi));
    EXPECT_TRUE(z.wiersze.empty());
    // The text set before the call is one that no listing would make, so finding it again shows
    // that a stopped listing writes no totals, not even of the part already read.
    EXPECT_EQ(z.LbRazemBrutto, QStringLiteral("poprzednie"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Fs240300001.dat")));
}

TEST(frmZestawienieRachunkow, FiltryIMiesiacePokazZmian) {
    struct Przypadek {
        const char* opis;
        FiltrZestawienia filtr;
        QStringList numery;  // column 1 of the rows listed
    };
    // WALKOW occurs only where a short name ending in WAL runs straight into KOWALSKI, so both
    // names are searched as one text. With both filters given an invoice needs to match just one
    // of them; an empty filter beside a filled one matches nothing, or the first case would list
    // every invoice of March.
    const Przypadek przypadki[] = {
        {"a name in lower case", {"3", "2024", "nowak", ""}, {"00002/03"}},
        {"a text across the short name and the name", {"03", "2024", "WALKOW", ""}, {"00001/03"}},
        {"a NIP with dashes and blanks", {"", "2024", "", "725-123 45-67"}, {"00001/03", "00003/05"}},
        {"either filter lists", {"03", "2024", "nowak", "725-123-45-67"}, {"00001/03", "00002/03"}},
        {"\"5\" is May", {"5", "2024", "", ""}, {"00003/05"}},
        {"\"05\" is May", {"05", "2024", "", ""}, {"00003/05"}},
        {"an empty month lists the year in month order", {"", "2024", "", ""}, {"00001/03", "00002/03", "00003/05"}},
        {"a blank month too", {"  ", "2024", "", ""}, {"00001/03", "00002/03", "00003/05"}},
    };
    for (const auto& p : przypadki) {
        Rejestr s;
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:2"), QStringLiteral("5:3:3")});
        s.faktura(N(QStringLiteral("00001")), {L("KAWA", "10,00", "1,00", "23", "12,30")});
        NaglowekTestowy n = N(QStringLiteral("00002"), QStringLiteral("NOWAK SP. J."));
        n.skrot = QStringLiteral("NOW");
        n.nip = QStringLiteral("1112223344");
        s.faktura(n, {L("KAWA", "10,00", "1,00", "23", "12,30")});
        NaglowekTestowy maj = N(QStringLiteral("00003"));
        maj.data = QStringLiteral("07-05-2024");
        maj.skrot = QStringLiteral("X");
        // Stored with blanks and asked for with dashes: separators are dropped on both sides
        // before comparing.
        maj.nip = QStringLiteral("725 123 45 67");
        s.faktura(maj, {L("KAWA", "10,00", "1,00", "23", "12,30")});
        Zestawienie z;
        ASSERT_TRUE(PokazZmianyZestawienia(s.stan, p.filtr, z, s.dialogi)) << p.opis;
        QStringList numery;
        for (const auto& w : z.wiersze) numery << w[K::NrFaktury];
        EXPECT_EQ(numery, p.numery) << p.opis;
        if (!z.wiersze.empty()) {
            // Rows are numbered as listed, not by invoice: in May alone, invoice 3 gets " 1".
            EXPECT_EQ(z.wiersze.back()[K::NrKol], u' ' + QString::number(z.wiersze.size())) << p.opis;
        }
    }
}

TEST(frmZestawienieRachunkow, PolaRokuIMiesiacaSprawdzone) {
    // The year must be four digits and the month 1 to 12 in digits alone; 0 is refused, although
    // an empty month means the whole year.
    const FiltrZestawienia zle[] = {{"03", "..\\2", "", ""}, {"03", "24", "", ""},   {"13", "2024", "", ""},
                                    {"0", "2024", "", ""},   {"3a", "2024", "", ""}, {"-1", "2024", "", ""}};
    for (const auto& f : zle) {
        Rejestr s;
        Zestawienie z;
        z.lbRazemNetto = QStringLiteral("bez zmian");
        EXPECT_FALSE(PokazZmianyZestawienia(s.stan, f, z, s.dialogi)) << f.txtMM.toStdString() << f.txtRok.toStdString();
        EXPECT_EQ(s.dialogi.komunikaty().size(), 1) << f.txtRok.toStdString();
        EXPECT_EQ(z.lbRazemNetto, QStringLiteral("bez zmian"));
        // No numbering table was written, so a Parametry folder here would mean that the refusal
        // came after the listing had begun making files.
        EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\Parametry")).istniejeFolder());
    }
}
