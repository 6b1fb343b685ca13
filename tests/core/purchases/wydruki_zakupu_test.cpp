/*
 * Checks the printed purchase documents line by line: the farmer's invoice, the internal
 * documents, the goods receipt and the price labels, and also the lookup of a supplier's REGON. A
 * fixture fills the shop, the supplier and an invoice of four lines, and each test changes what it
 * needs before it calls a print function. The output lands in a list of text lines in the fixture,
 * which is compared with a stored sheet or searched for exact rows. Answers to dialogs have to be
 * queued before the call that asks.
 */
#include "core/common/app_state.h"
#include "core/records/kontrahent.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"
#include "core/purchases/wydruki_zakupu.h"
#include "support/kontrahenci_testowi.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
namespace K = KolumnaZakupu;

// A grid line as the line editor leaves it.
WierszZakupu Wiersz(const QString& nazwa, const QString& cena, const QString& ilosc, const QString& netto,
                    const QString& vat, const QString& brutto, const QString& vatSprzedazy, const QString& pkwiu = {}) {
    // Columns not named here keep their default, so a test that prints sale prices has to set
    // those columns itself.
    WierszZakupu w;
    w[K::Nazwa] = nazwa;
    w[K::CenaNetto] = cena;
    w[K::Ilosc] = ilosc;
    w[K::WartoscNetto] = netto;
    w[K::Vat] = vat;
    w[K::WartoscBrutto] = brutto;
    w[K::JednostkaMiary] = "kg";
    w[K::PKWiU] = pkwiu;
    // A line carries two VAT rates: the purchase rate in its own column and the sale rate packed
    // into the extension. Tests can therefore make the two differ and show which one a document
    // goes by.
    w[K::Rozszerzenie] = RozszerzeniePozycji{"1", vatSprzedazy, true, {}}.Spakuj();
    return w;
}

// The state shared by the print tests. The working date is 10-01-2024 and the purchase date the
// day before, and the supplier has a REGON but an empty NIP. Each test builds its own instance,
// because printed lines pile up in it.
struct Wydruki : SrodowiskoTestowe {
    FakturaDoWydruku f;
    Wydruki() : SrodowiskoTestowe({.dataListy = "10-01-2024"}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.WystawiajacyImie = "Anna";
        stan.parametry.WystawiajacyNazwisko = "Nowak";
        stan.parametry.TekstReklamowy = "Torvan";
        WlasnaFirma& w = stan.wlasna;
        w.NazwaFirmy = "SKLEP";
        w.NazwiskoWlasciciela = "Kowal";
        w.ImieWlasciciela = "Jan";
        w.KodPocztowyFirmy = "00-001";
        w.PocztaFirmy = "Warszawa";
        w.MiejscowoscFirmy = "Ząbki";
        w.UlicaFirmy = "Polna";
        w.NumerDomuFirmy = "3";
        w.NipFirmy = "1234563218";
        w.TelefonFirmy = "22 111 22 33";
        w.EmailFirmy = "sklep@example.pl";
        stan.firma.SkrotFirmyWybranej = "FIRMA";
        PrzekazanieKontrahenta& k = stan.kontrahent;
        k.NazwaKontrahenta = "Wiśniewski";
        k.NazwaKontrahentaCd = "Adam";
        k.KodPocztaKontrahenta = " 05-200 Wołomin";
        k.MiejscowoscKontrahenta = "Lipinki";
        k.NipKontrahenta = "";
        k.RegonKontrahenta = "70010112345";
        k.KontoKontrahenta = "11 2222 3333";
        f.numerFaktury = "12";
        f.dataZakupu = "09-01-2024";
        f.sposob = "Przelew 14 dni";
        f.termin = "23-01-2024";
        // The four purchase rates are 7, 23, np and 8. Net is 200 + 30 + 6 + 10 = 246, VAT 14 +
        // 6,9 + 0 + 0,8 = 21,7 and gross 267,7. Changing a line here changes the stored sheets and
        // the totals expected further down.
        f.wiersze = {Wiersz("JABŁKA DESEROWE Z SADU RODZINNEGO GRÓJECKIEGO", "2", "100,00", "200", "7", "214", "5", "01.13.11"),
                     Wiersz("GRUSZKI", "3", "10,00", "30", "23", "36,9", "23", "0"),
                     Wiersz("SKRZYNKI", "1,5", "4,00", "6", "np", "6", "23"),
                     Wiersz("ŚLIWKI", "1", "10,00", "10", "8", "10,8", "np")};
    }
};

// The result of opening is not checked. A fixture that can't be opened reads as an empty text, and
// the comparison then fails because the printed side ends with at least one line break.
QString Oczekiwany(const QString& nazwa) {
    QFile plik(SciezkaFixture("wydruki/" + nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}

}  // namespace

// The farmer's invoice: the line at "7" in a bucket of its own, so that net and VAT add up to the amount due.
TEST(DrukujFaktureRR, ArkuszIKoszyki) {
    Wydruki s;
    ASSERT_TRUE(DrukujFaktureRR(s.stan, s.f, s.uslugi));
    EXPECT_EQ(s.wydruk.linie.join(u'\n') + u'\n', Oczekiwany("faktura_rr.txt"));
    EXPECT_TRUE(s.wydruk.zakonczony);

    // Cash, and a warehouse symbol in the number.
    Wydruki g;
    // The symbol goes in front of the number with a slash. Purchase and working date are both in
    // January 2024, so 01/24 does not show which of them it comes from.
    g.stan.wlasna.SymbolMagazynu = "B";
    // The trailing blanks are deliberate: a padded payment method must still be taken as cash,
    // which prints the paid sentence and drops the wording with "wezwaniem".
    g.f.sposob = "Gotowka         ";
    ASSERT_TRUE(DrukujFaktureRR(g.stan, g.f, g.uslugi));
    EXPECT_TRUE(g.wydruk.linie.contains("   Faktura VAT RR  Nr. B/12/01/24"));
    EXPECT_TRUE(g.wydruk.linie.contains("Sposób płatności :  Zapłacono gotówką."));
    EXPECT_FALSE(g.wydruk.linie.join('\n').contains("wezwaniem"));
}

TEST(DrukujDokumentyWewnetrzne, TylkoLinieNpWDwochDokumentach) {
    Wydruki s;
    ASSERT_TRUE(DrukujDokumentyWewnetrzne(s.stan, s.f, s.uslugi));
    // Printing also leaves its margin of four blanks in the shared print settings, so the state is
    // checked as well as the sheet.
    EXPECT_EQ(s.stan.druk.MarginesWydruku, "    ");
    EXPECT_EQ(s.wydruk.linie.join(u'\n') + u'\n', Oczekiwany("dokumenty_wewnetrzne.txt"));
    // Only the exact "np": in capitals or with a blank the line is left out, and each document has one line.
    Wydruki w;
    w.f.wiersze.push_back(Wiersz("NP W CAPITALS", "1", "1,00", "1", "NP", "1", "23"));
    w.f.wiersze.push_back(Wiersz("NP WITH A BLANK", "1", "1,00", "1", "np ", "1", "23"));
    ASSERT_TRUE(DrukujDokumentyWewnetrzne(w.stan, w.f, w.uslugi));
    // The filter counts rows containing the text, so 2 means one first row in each of the two
    // documents. The fixture has np as purchase rate on SKRZYNKI and as sale rate on ŚLIWKI; if
    // either rate were enough, a row numbered 2 would appear.
    EXPECT_EQ(w.wydruk.linie.filter("|  1|").size(), 2);
    EXPECT_TRUE(w.wydruk.linie.filter("|  2|").isEmpty());
    Wydruki n;
    // Refusing the question must return false and print nothing at all.
    n.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujDokumentyWewnetrzne(n.stan, n.f, n.uslugi));
    EXPECT_TRUE(n.wydruk.linie.isEmpty());
}

TEST(DrukujPrzyjecieWewnetrzne, WierszeSumaISlownie) {
    struct P {
        const char* typ;
        const char* lokal;
        bool mpp;
    };
    // The two cases vary the document type and the flat number together: MPP without a flat must
    // print the split payment note, FZV with flat 7 must not.
    for (const P& p : {P{"MPP", "", true}, P{"FZV", "7", false}}) {
        Wydruki s;
        s.stan.wlasna.NumerLokaluFirmy = p.lokal;
        PrzyjecieDoWydruku d{s.f, p.typ, "30", "6,9"};
        // The name has 45 letters and the column holds 38, so the row below expects it cut. The
        // sale value is not given anywhere: it is worked out as 3 x 12,99 = 38,97.
        WierszZakupu w = Wiersz(QString(45, u'K'), "10", "3", "30", "23", "36,9", "23");
        w[K::CenaBruttoSprzedazy] = "12,99";
        d.faktura.wiersze = {w};
        ASSERT_TRUE(DrukujPrzyjecieWewnetrzne(s.stan, d, s.uslugi));
        const QStringList& l = s.wydruk.linie;
        // The flat number follows the house number after a slash. Without one the address line
        // ends in a blank, and since the whole line is compared, that blank counts.
        EXPECT_TRUE(l.contains(QString(p.lokal).isEmpty() ? "00-001 Warszawa Ząbki ul.Polna nr.3 "
                                                          : "00-001 Warszawa Ząbki ul.Polna nr.3/7"))
            << l.join("\n").toStdString();
        EXPECT_TRUE(l.contains("|  1|" + QString(38, u'K') + "|kg  |    3|      10| 23|      30|    36,9|   12,99|   38,97|"))
            << l.join("\n").toStdString();
        EXPECT_TRUE(l.contains("| X   Razem                                |  x |    3|    x   | x |      30|    36,9|    x   |   38,97|"));
        EXPECT_TRUE(l.join("\n").contains(" Przyjęta wartość brutto towarów wg. cen sprzedaży :      38,97 zł"))
            << l.join("\n").toStdString();
        EXPECT_EQ(l.contains("Płatnośc faktury mechanizmem płatności podzielonej !"), p.mpp);
        EXPECT_TRUE(s.wydruk.zakonczony);
    }
}

TEST(DrukujEtykietyCen, ParyIDokumenty) {
    // One printing of labels: how many lines the invoice has, the answer to the question, the line
    // chosen (counted from 1, 0 for none), and the documents and label pairs expected.
    struct P {
        const char* opis;
        int linii;
        Odpowiedz odpowiedz;
        int wybrany;
        int dokumentow;
        int par;
    };
    // A document holds five pairs. Seven lines printed in full give 5 + 2 pairs in two documents,
    // five lines fit in one, and a single chosen line fills one document with five pairs of
    // itself.
    const P przypadki[] = {{"seven lines, all", 7, Odpowiedz::Tak, 0, 2, 7},
                           {"five lines, all", 5, Odpowiedz::Tak, 0, 1, 5},
                           {"the third line", 7, Odpowiedz::Nie, 3, 1, 5},
                           {"none clicked", 7, Odpowiedz::Nie, 0, 0, 0},
                           {"cancel", 7, Odpowiedz::Anuluj, 0, 0, 0}};
    for (const P& p : przypadki) {
        Wydruki s;
        int dokumenty = 0;
        // Counts the documents asked for, while every printer made here passes its text on to the
        // same list. Pairs can thus be counted across documents.
        s.uslugi.nowyWydruk = [&] {
            ++dokumenty;
            return std::unique_ptr<Printer>(std::make_unique<DrukarkaPrzekazana>(s.wydruk));
        };
        std::vector<WierszZakupu> wiersze;
        for (int i = 1; i <= p.linii; ++i) {
            // The third name is 40 letters long, so that the chosen line is told apart from the
            // others and its cut to 37 letters is seen.
            WierszZakupu w = Wiersz(i == 3 ? QString(40, u'N') : QString("T%1").arg(i), "1", "1", "1", "23", "1", "23");
            w[K::CenaNettoSprzedazy] = "0";
            w[K::CenaBruttoSprzedazy] = "12,30";
            wiersze.push_back(w);
        }
        s.dialogi.odpowiedz(p.odpowiedz);
        EXPECT_EQ(DrukujEtykietyCen(wiersze, p.wybrany, s.uslugi), p.par > 0) << p.opis;
        EXPECT_EQ(dokumenty, p.dokumentow) << p.opis;
        const QStringList& l = s.wydruk.linie;
        // This bottom edge closes a left and a right label together, so its count is the number of
        // pairs.
        EXPECT_EQ(l.count("|_____________________________________| |_____________________________________|"), p.par) << p.opis;
        // The row of 80 dashes goes with each pair only when all lines are printed; labels of one
        // chosen line have none.
        EXPECT_EQ(l.count(QString(80, u'-')), p.odpowiedz == Odpowiedz::Tak ? p.par : 0) << p.opis;
        if (p.wybrany == 3) {
            EXPECT_EQ(l.count("|" + QString(37, u'N') + "| |" + QString(37, u'N') + "|"), 5) << l.join("\n").toStdString();
            EXPECT_TRUE(l.contains("|Cena netto sprzedaży =        0  PLN | |Cena netto sprzedaży =        0  PLN |"));
        }
        // With no line chosen the user has to be told to pick one.
        if (p.wybrany == 0 && p.odpowiedz == Odpowiedz::Nie) {
            EXPECT_TRUE(s.dialogi.pokazano("Wskaż towar"));
        }
    }
}

// The sheet of a saved invoice: its own rows (the "7" line in a row of its own, "0" beside D), the invoice's
// account and the REGON of its own supplier record, whatever supplier the list chose last.
TEST(DrukujFaktureRR, ZapisanaFaktura) {
    Wydruki s;
    // An empty symbol leaves two blanks after "Nr", as the expected title shows.
    s.stan.wlasna.SymbolMagazynu = "";
    s.f.sposob = "Gotowka   ";
    s.f.wiersze.push_back(Wiersz("MARCHEW", "1", "10,00", "10", "0", "10", "0"));
    // Both values differ from those of the supplier in the state, so the sheet shows which source
    // was used.
    s.f.zapisana = FakturaDoWydruku::Sprzedawca{"80010154321", "99 8888 7777"};
    ASSERT_TRUE(DrukujFaktureRR(s.stan, s.f, s.uslugi));
    const QStringList& l = s.wydruk.linie;
    const QString t = l.join('\n');
    EXPECT_TRUE(l.contains("   Faktura VAT RR  Nr  12/01/24")) << t.toStdString();
    EXPECT_TRUE(l.contains("Regon/Pesel : 80010154321"));
    EXPECT_TRUE(l.contains("Konto : 99 8888 7777"));
    EXPECT_FALSE(t.contains("70010112345"));
    EXPECT_TRUE(l.contains(QString(62, u' ') + "7%   |     200,00|    14,00|       214,00|")) << t.toStdString();
    // Slot D holds "0": the first matching row takes the line.
    EXPECT_TRUE(l.contains(QString(62, u' ') + "0%   |      10,00|     0,00|        10,00|")) << t.toStdString();
    // The fixture's lines plus MARCHEW at rate 0: net 246 + 10 = 256, VAT 21,7 + 0, gross 267,7 +
    // 10 = 277,7.
    EXPECT_TRUE(t.contains("Razem (zł)|     256,00|    21,70|       277,70|")) << t.toStdString();
    EXPECT_TRUE(t.contains(" Do zapłaty :     277,70 zł"));
    EXPECT_TRUE(l.contains("Sposób płatności :  Zapłacono gotówką."));
}

TEST(RegonDostawcy, RekordONazwieINipie) {
    Wydruki s;
    EXPECT_EQ(RegonDostawcy(s.stan, "Rolnik", "123"), "");  // no supplier file
    // Two suppliers share the name, and the wanted one is second. Taking the first match by name
    // would give 111, and an unknown NIP must give an empty text instead of falling back to the
    // name.
    Kontrahent a = RekordKontrahenta(1, {.nazwa = "Rolnik", .nip = "999"});
    Kontrahent b = RekordKontrahenta(2, {.nazwa = "Rolnik", .nip = "123"});
    a.Regon = Item::Tekst("111");
    b.Regon = Item::Tekst("222");
    s.folder.zapiszBajty("FIRMA\\kontrah\\kontrah.dta", ZapiszKontrahentow({a, b}));
    EXPECT_EQ(RegonDostawcy(s.stan, "Rolnik", "123"), "222");
    EXPECT_EQ(RegonDostawcy(s.stan, "Rolnik", "000"), "");
}
