/*
 * Exercises the arithmetic and form state of an invoice editor: lines are valued from net or gross
 * prices, VAT is summed per rate, and the results appear as totals, an amount in words, a document
 * type and a currency. Grid rows go in by reference and the calls write values back into them, so
 * the tests compare rows as well as totals. The AppState passed along supplies the rates and
 * receives results such as the amount to spell out. Messages are read back from DialogiSkryptowe.
 */
#include "core/common/app_state.h"
#include "core/common/slownie.h"
#include "core/sales/edytor_faktury.h"
#include "support/dialogi_skryptowe.h"
#include "support/program_testowy.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaEdytora;

// A line as the opening puts it into the grid: name, net price, quantity, rate, net purchase price, gross
// price (columns 1, 2, 3, 5, 8 and 10).
WierszEdytora Linia(const QString& nazwa, const QString& netto, const QString& ilosc, const QString& vat,
                    const QString& brutto, const QString& zakup = QStringLiteral("0,00")) {
    // The value columns and the margin are not set here, so what a test later reads there was
    // written by the valuation. The gross price precedes the purchase price in the argument list;
    // left out, the purchase price is 0,00, which yields an empty margin.
    WierszEdytora w;
    w[K::Nazwa] = nazwa;
    w[K::CenNetSp] = netto;
    w[K::Ilosc] = ilosc;
    w[K::Vat] = vat;
    w[K::CenNetZ] = zakup;
    w[K::CenBrSp] = brutto;
    return w;
}

// Gives a fresh state per call, so a change such as the "-" that one test puts into slot G cannot
// reach another case.
AppState Stan() {
    AppState s;
    s.parametry.StawkiVat = ZwykleStawkiVat();
    s.parametry.UlamekVatA = 0.23f;
    s.parametry.UlamekVatB = 0.08f;
    s.parametry.UlamekVatC = 0.05f;
    return s;
}

// Turns grosze into the comma form of the expected texts: 690 splits into 6 and 90 and gives
// "6,90", while 2 is padded to "0,02".
QString Zl(std::int64_t grosze) { return QString::number(grosze / 100) + u',' + QString::number(std::abs(grosze % 100)).rightJustified(2, u'0'); }
}  // namespace

// VAT is worked out per rate group, not per line: three lines of 0,02 at 23 % sum to 0,06, the VAT
// 0,0138 rounds to 0,01 and the gross is 0,07, although the line grosses add up to 0,06. In gross
// mode the VAT is taken out of the gross: 100 x 0,99 = 99,00 holds 99,00 x 23/123 = 18,51 of VAT,
// which leaves 80,49 net and not 100 x 0,80 = 80,00.
TEST(WycenaFaktury, GrupyStawekISumy) {
    struct Przypadek {
        const char* opis;
        std::vector<WierszEdytora> linie;
        bool odBrutto;
        QString netto, vat, brutto;
        std::vector<QString> netLinii, bruttoLinii;
    } przypadki[] = {
        {"net mode", {Linia("A", "10,00", "3,00", "23", "12,30")}, false, "30,00", "6,90", "36,90", {"30,00"}, {"36,90"}},
        {"VAT on the group's sum: two lines of 0,01", {Linia("A", "0,01", "1,00", "23", "0,01"), Linia("B", "0,01", "1,00", "23", "0,01")},
         false, "0,02", "0,00", "0,02", {"0,01", "0,01"}, {"0,01", "0,01"}},
        {"three lines of 0,02: the gross total is the net plus the group's VAT",
         {Linia("A", "0,02", "1,00", "23", "0,02"), Linia("B", "0,02", "1,00", "23", "0,02"), Linia("C", "0,02", "1,00", "23", "0,02")},
         false, "0,06", "0,01", "0,07", {"0,02", "0,02", "0,02"}, {"0,02", "0,02", "0,02"}},
        {"a zw line counts in the net total only", {Linia("A", "10,00", "1,00", "23", "12,30"), Linia("Z", "5,00", "2,00", "zw", "5,00")},
         false, "20,00", "2,30", "22,30", {"10,00", "10,00"}, {"12,30", "10,00"}},
        {"a rate that has left the table is a group of its own", {Linia("Stara", "100,00", "1,00", "22", "122,00")},
         false, "100,00", "22,00", "122,00", {"100,00"}, {"122,00"}},
        {"a rate held by two slots counts once", {Linia("Myślnik", "10,00", "1,00", "-", "10,00")}, false, "10,00", "0,00",
         "10,00", {"10,00"}, {"10,00"}},
        {"gross mode", {Linia("A", "10,00", "3,00", "23", "12,30")}, true, "30,00", "6,90", "36,90", {"30,00"}, {"36,90"}},
        {"gross mode: the net is the gross less the VAT", {Linia("A", "0,80", "100,00", "23", "0,99")}, true, "80,49",
         "18,51", "99,00", {"80,49"}, {"99,00"}},
        {"a price written with a point", {Linia("A", "10.00", "3", "23", "12.30")}, false, "30,00", "6,90", "36,90", {"30,00"}, {"36,90"}},
    };
    // The reference is not const because WycenPozycje writes the line values into p.linie, which
    // the inner loop then reads.
    for (Przypadek& p : przypadki) {
        AppState s = Stan();
        // Gives "-" a second slot in the table. The "-" line must still enter the net total as
        // 10,00, not 20,00.
        s.parametry.StawkiVat[VatG] = QStringLiteral("-");
        const WycenaFaktury w = WycenPozycje(p.linie, p.odBrutto, s.parametry);
        EXPECT_FALSE(w.brakCeny) << p.opis;
        EXPECT_EQ(Zl(w.netto), p.netto) << p.opis;
        EXPECT_EQ(Zl(w.vat), p.vat) << p.opis;
        EXPECT_EQ(Zl(w.brutto), p.brutto) << p.opis;
        for (std::size_t i = 0; i < p.linie.size(); ++i) {
            EXPECT_EQ(p.linie[i][K::WarNetto], p.netLinii[i]) << p.opis << " " << i;
            EXPECT_EQ(p.linie[i][K::WarBrutto], p.bruttoLinii[i]) << p.opis << " " << i;
        }
    }
}

// The third line has an empty gross price, which counts as missing even in net mode. Valuation
// runs from the top and stops there, so A and B are done and C is left untouched.
TEST(WycenaFaktury, MarzaIBrakCeny) {
    AppState s = Stan();
    std::vector<WierszEdytora> linie = {Linia("A", "12,00", "1,00", "23", "14,76", "10,00"), Linia("B", "5,00", "1,00", "8", "5,40"),
                                        Linia("Bez ceny", "5,00", "1,00", "8", ""), Linia("C", "1,00", "1,00", "8", "1,08")};
    const WycenaFaktury w = WycenPozycje(linie, false, s.parametry);
    // The margin is measured against the purchase price: (12,00 - 10,00) / 10,00 = 20 %. Against
    // the sale price it would be about 17 %.
    EXPECT_EQ(linie[0][K::Marza], QStringLiteral("20"));
    EXPECT_EQ(linie[1][K::Marza], QString());  // no purchase price above 0
    ASSERT_TRUE(w.brakCeny);
    // The index counts from zero, so 2 is the third line.
    EXPECT_EQ(*w.brakCeny, 2u);
    EXPECT_EQ(Zl(w.netto), QStringLiteral("17,00"));  // the lines before the faulty one
    EXPECT_TRUE(linie[3][K::WarNetto].isEmpty());
    // A quantity that is no number stops the valuation the same way.
    std::vector<WierszEdytora> zla = {Linia("A", "1,00", "dwa", "23", "1,23")};
    EXPECT_EQ(WycenPozycje(zla, false, s.parametry).brakCeny, std::optional<std::size_t>(0));
}

// The price on the chosen side stays and the rest is derived. From net, 10,00 at 23 % replaces the
// old gross price 99,00 with 12,30. From gross, 12,30 x 3 = 36,90 gives 6,90 VAT and 30,00 net,
// while the net price column keeps its 1,00.
TEST(PrzeliczenieEdytora, OdNettoIOdBrutto) {
    auto Kolumny = [](const WierszEdytora& w) {
        return QStringList{w[K::CenNetSp], w[K::WarNetto], w[K::WarBrutto], w[K::CenBrSp]};
    };
    const struct {
        const char* opis;
        std::vector<WierszEdytora> linie;
        bool odBrutto;
        QStringList sumy;    // lbNetto, lbVAT, LbWartoscBrSprz
        QStringList wiersz;  // columns 2, 4, 6, 10 of the first row
    } przypadki[] = {
        {"net", {Linia("A", "10,00", "3,00", "23", "99,00")}, false, {"30,00", "6,90", "36,90"}, {"10,00", "30,00", "36,90", "12,30"}},
        {"gross: the net total in its shortest form", {Linia("A", "1,00", "3,00", "23", "12,30")}, true, {"30", "6,90", "36,90"},
         {"1,00", "30,00", "36,90", "12,30"}},
        {"gross, a net total with one decimal", {Linia("A", "81,30", "1,00", "23", "100,00")}, true, {"81,3", "18,70", "100,00"},
         {"81,30", "81,30", "100,00", "100,00"}},
        {"two lines of 0,01: no VAT on the group", {Linia("A", "0,01", "1,00", "23", "0,01"), Linia("B", "0,01", "1,00", "23", "0,01")},
         false, {"0,02", "0,00", "0,02"}, {"0,01", "0,01", "0,01", "0,01"}},
        {"a net price of 0,50 is a price", {Linia("A", "0,50", "2,00", "zw", "0,50")}, false, {"1,00", "0,00", "1,00"},
         {"0,50", "1,00", "1,00", "0,50"}},
        {"a rate out of the table keeps its VAT", {Linia("A", "100,00", "1,00", "22", "122,00")}, false, {"100,00", "22,00", "122,00"},
         {"100,00", "100,00", "122,00", "122,00"}},
    };
    for (const auto& p : przypadki) {
        AppState s = Stan();
        DialogiSkryptowe d;
        EdytorFaktury e;
        e.pozycje = p.linie;
        // Starts from a value other than 0, so the check below fails if the call does not reset
        // it.
        s.wartosci.LicznikWierszy = 7;
        if (p.odBrutto) PrzeliczOdBrutto(e, s, d);
        else PrzeliczOdNetto(e, s, d);
        // In gross mode lbNetto drops trailing zeros: 81,30 in the row reads 81,3 in the label,
        // while the other two labels keep two decimals.
        EXPECT_EQ((QStringList{e.lbNetto, e.lbVAT, e.LbWartoscBrSprz}), p.sumy) << p.opis;
        EXPECT_EQ(Kolumny(e.pozycje[0]), p.wiersz) << p.opis;
        // The words are compared with those for the text the call left in the state; the next
        // check ties that text to the gross total.
        EXPECT_EQ(e.Label20, QStringLiteral("Słownie; ") + KwotaSlownie(s.wartosci.TekstKwotySlownie, s)) << p.opis;
        EXPECT_EQ(s.wartosci.TekstKwotySlownie, p.sumy[2]) << p.opis;
        EXPECT_EQ(s.wartosci.LicznikWierszy, 0) << p.opis;
        EXPECT_TRUE(d.zapis().empty()) << p.opis;
    }
}

// A zero price in the second row ends the run halfway without undoing the first row, so the grid
// then holds both new and old values.
TEST(PrzeliczenieEdytora, BrakCenyPustaSiatkaIKorekta) {
    AppState s = Stan();
    DialogiSkryptowe d;
    EdytorFaktury e;
    e.lbNetto = QStringLiteral("przed");
    // Recomputed from net, the gross prices 1,00 and 9,00 would become 12,30 and 2,46, which tells
    // a processed row from an untouched one.
    e.pozycje = {Linia("A", "10,00", "3,00", "23", "1,00"), Linia("Bez ceny", "0,00", "1,00", "23", "0,00"),
                 Linia("C", "2,00", "1,00", "23", "9,00")};
    PrzeliczOdNetto(e, s, d);
    EXPECT_EQ(d.komunikaty(), QStringList{"Brak wpisanej ceny netto towaru  =Bez ceny"});
    EXPECT_EQ(d.zapis()[0].ikona, Ikona::Krytyczna);
    EXPECT_EQ(e.pozycje[0][K::CenBrSp], QStringLiteral("12,30"));  // the rows before are recomputed
    EXPECT_EQ(e.pozycje[2][K::CenBrSp], QStringLiteral("9,00"));   // the rows after are not
    EXPECT_EQ(e.lbNetto, QStringLiteral("przed"));                 // the totals stay
    // Without this the message of the net run would still be in the list compared below.
    d.wyczysc();
    PrzeliczOdBrutto(e, s, d);
    EXPECT_EQ(d.komunikaty(), QStringList{"Brak wpisanej ceny towaru  =Bez ceny"});

    // An empty grid: nothing changes.
    EdytorFaktury pusta;
    pusta.lbVAT = QStringLiteral("1,00");
    PrzeliczOdNetto(pusta, s, d);
    PrzeliczOdBrutto(pusta, s, d);
    EXPECT_EQ(pusta.lbVAT, QStringLiteral("1,00"));

    // A minus correction keeps its note; the amount in words is that of the amount without its sign.
    EdytorFaktury minus;
    minus.LbKorekta = QStringLiteral("Korekta do faktury :00012 z dnia 05-03-2024");
    minus.pozycje = {Linia("A", "10,00", "-3,00", "23", "12,30")};
    // Both directions run on the same row, net first: 10,00 x -3 = -30,00 plus -6,90 VAT, then
    // 12,30 x -3 = -36,90 from the gross price.
    for (bool odBrutto : {false, true}) {
        if (odBrutto) PrzeliczOdBrutto(minus, s, d);
        else PrzeliczOdNetto(minus, s, d);
        EXPECT_EQ(minus.LbWartoscBrSprz, QStringLiteral("-36,90")) << odBrutto;
        EXPECT_EQ(s.wartosci.TekstKwotySlownie, QStringLiteral("36,90")) << odBrutto;
        EXPECT_EQ(minus.LbKorekta, QStringLiteral("Korekta do faktury :00012 z dnia 05-03-2024")) << odBrutto;
    }
}

// Description and option change independently: an empty or unknown type keeps the old description,
// yet Option2 still ends false. For SW with the split payment procedure the earlier option decides
// the text, so the state before the call is part of each case.
TEST(TypDokumentu, OpisIParaOpcji) {
    struct Przypadek {
        const char* opis;
        QString typ, procedura;
        bool nieWczesniej;  // Option2 selected before
        QString opisPrzed, opisPo;
        bool niePo;
    } przypadki[] = {
        {"FP chosen from the list", "FP      ", "Nie dotyczy   ", false, "Faktura VAT", "Faktura do paragonu", true},
        {"FSV after FP", "FSV  ", "Nie dotyczy   ", true, "Faktura do paragonu", "Faktura VAT", false},
        {"an empty type keeps the description", "", "Nie dotyczy   ", true, "Faktura do paragonu", "Faktura do paragonu", false},
        {"typed MR_UZ", "MR_UZ", "Nie dotyczy   ", false, "", "Marża towary używane", false},
        {"FSV with a split payment procedure", "FSV  ", "MPP           - Metoda Podzielonej Płatności", false, "",
         "Metoda podzielonej płatności", false},
        {"SW with it: the later row wins", "SW   ", "MPP           - Metoda Podzielonej Płatności", false, "",
         "Sprzedaz wysyłkowa", false},
        {"SW with it after FP: Tak's click shows the split payment", "SW   ",
         "MPP           - Metoda Podzielonej Płatności", true, "", "Metoda podzielonej płatności", false},
        {"a code out of the table", "XYZ", "Nie dotyczy   ", false, "Faktura VAT", "Faktura VAT", false},
        {"a longer text keeps its first six characters", "TT_WNTX", "Nie dotyczy   ", false, "", "Transakcje zagraniczne", false},
    };
    for (const Przypadek& p : przypadki) {
        EdytorFaktury e;
        e.cmbTyp = p.typ;
        e.cmbKodTypuDokumentu = p.procedura;
        e.Option2 = p.nieWczesniej;
        e.Label39 = p.opisPrzed;
        ZmienTypDokumentu(e);
        EXPECT_EQ(e.Label39, p.opisPo) << p.opis;
        EXPECT_EQ(e.Option2, p.niePo) << p.opis;
    }
    EdytorFaktury e;
    e.cmbKodTypuDokumentu = QStringLiteral("MPP           - Metoda Podzielonej Płatności");
    // No type is set on this form, so the description comes from the procedure alone.
    KliknijOption1(e);
    EXPECT_EQ(e.Label39, QStringLiteral("Metoda podzielonej płatności"));
    WybierzOption2(e);
    EXPECT_TRUE(e.Option2);
}

// Where type and procedure both match, the higher number wins in these rows: FP alone gives 2 but
// 3 with the MPP procedure, while SW keeps its 4. An unknown type still gets 3 from the procedure;
// an empty one without it gets no number.
TEST(TypDokumentu, NumerDoNaglowka) {
    const QString mpp = QStringLiteral("MPP           - Metoda Podzielonej Płatności"), brak = QStringLiteral("Nie dotyczy   ");
    const struct {
        QString typ, procedura;
        std::optional<int> numer;
    } przypadki[] = {
        {"RO    ", brak, 13}, {"MR_T  ", brak, 10}, {"WEW   ", brak, 12}, {"FSV  ", mpp, 3}, {"FP      ", mpp, 3},
        {"SW   ", mpp, 4},    {"FP", brak, 2},      {"TT_WNT", brak, 9},  {"", brak, std::nullopt}, {"XX", mpp, 3},
    };
    for (const auto& p : przypadki) EXPECT_EQ(NumerTypuDokumentu(p.typ, p.procedura), p.numer) << p.typ.toStdString();
}

TEST(WalutaFaktury, PolaKursuIWaluta) {
    const struct {
        const char* opis;
        QString wybrana;
        bool pola;
        QString waluta, tekst;
    } przypadki[] = {
        {"EUR shows the rate boxes", "EUR", true, "EUR", "EUR"},
        {"PLN hides them", "PLN", false, "PLN", "PLN"},
        {"anything else is PLN", "USD", false, "PLN", "PLN"},
        {"an empty text is PLN", "", false, "PLN", "PLN"},
    };
    for (const auto& p : przypadki) {
        AppState s;
        EdytorFaktury e;
        // Starts from the opposite of the expected value, so a call that leaves the field alone
        // fails the check.
        e.polaWaluty = !p.pola;
        e.txtKursNBP = QStringLiteral("4,3215");
        e.txtDataKURSU = QStringLiteral("04-03-2024");
        e.Option3 = true;
        // The combo text is both input and result: USD goes in and is rewritten to PLN.
        e.cmbWalutaKL = p.wybrana;
        ZmienWaluteFaktury(e, s);
        EXPECT_EQ(e.polaWaluty, p.pola) << p.opis;
        EXPECT_EQ(s.klient.Waluta, p.waluta) << p.opis;
        EXPECT_EQ(e.cmbWalutaKL, p.tekst) << p.opis;
        // The rate and its date stay in the boxes, hidden or not.
        EXPECT_EQ(e.txtKursNBP, QStringLiteral("4,3215")) << p.opis;
        EXPECT_EQ(e.txtDataKURSU, QStringLiteral("04-03-2024")) << p.opis;
        EXPECT_TRUE(e.Option3) << p.opis;
    }
}
