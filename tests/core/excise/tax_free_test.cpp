/*
 * Covers the tax free document from the calculation of a line to the printed sheets. The fixture
 * writes an invoice into a test firm; OtworzTaxFree turns it into form fields, ZapiszTaxFree takes
 * the next number of the month and files a copy of the invoice, and DrukujTaxFree prints an
 * original and a copy. The order counts: printing needs a saved form, and both saving and printing
 * need the traveller's country, which the tests enter by hand. Numbers come from a table kept for
 * each year, with a row for each month.
 */
#include "core/common/bledy.h"
#include "core/documents/plik_tax_free.h"
#include "core/excise/formularz_tax_free.h"
#include "core/excise/tax_free.h"
#include "support/faktury_testowe.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// The values stay text, as in an invoice file, so a test can pass an empty price or a quantity
// that is no number.
PozycjaFaktury Linia(const QString& ilosc, const QString& netto, const QString& vat, const QString& brutto) {
    PozycjaFaktury p;
    p.Ilosc = Item::Tekst(ilosc);
    p.CenaNetto = Item::Tekst(netto);
    p.StawkaVat = Item::Tekst(vat);
    p.CenaBrutto = Item::Tekst(brutto);
    return p;
}

// A firm whose invoice of 05-03-2024 (or `data`) has `n` lines of KAWA 2 x 10,00 net, 23 %, and `dom` as
// flat number.
struct TaxFree : SrodowiskoTestowe {
    explicit TaxFree(const QString& dataListy = QStringLiteral("15-03-2024")) : SrodowiskoTestowe({.dataListy = dataListy}) {
        stan.wlasna.NazwaFirmy = QStringLiteral("HURTOWNIA");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Kraków");
        stan.wlasna.UlicaFirmy = QStringLiteral("Długa");
        stan.wlasna.NumerDomuFirmy = QStringLiteral("5");
        // Comes back as the first part of the invoice number on the form: 01/245/03/2024.
        stan.wlasna.SymbolMagazynu = QStringLiteral("01");
    }
    QString faktura(int n, const QString& data = QStringLiteral("05-03-2024"), const QString& lokal = QStringLiteral("3")) {
        NaglowekTestowy h;
        h.data = data;
        h.numer = QStringLiteral("00245");
        QList<PozycjaTestowa> linie;
        for (int i = 0; i < n; ++i) linie << PozycjaZCen("2,00", "10,00", "23", "12,30");
        QString t = TekstFaktury(h, linie);
        // Swaps the flat number next to house number 12 in the finished text. With the default "3"
        // nothing changes; an empty text gives a buyer without a flat number.
        t.replace(QStringLiteral("\"12\",\"3\""), QStringLiteral("\"12\",\"") + lokal + u'"');
        // The name is built from year, month and number: 05-03-2024 with 00245 gives
        // Fs240300245.dat.
        const QString nazwa = QStringLiteral("FIRMA\\Rachunki\\Fs") + data.right(2) + data.mid(3, 2) + h.numer + QStringLiteral(".dat");
        return folder.zapisz(nazwa, t).pelna();
    }
    TaxFreeNaEkranie otworz(const QString& plik) { return OtworzTaxFree(stan, plik, dialogi); }
    // Reads the table of numbers for a two-digit year. A row starts with the month, and its third
    // field is the last number given out.
    QString tabela(const QString& rok = QStringLiteral("24")) { return folder.czytaj("FIRMA\\Parametry\\NumTAXFREE" + rok + ".dat"); }
    bool jest(const QString& nazwa) { return folder.plik("FIRMA\\TAXFREE\\" + nazwa).istniejePlik(); }
};

}  // namespace

TEST(PrzeliczPozycjeTaxFree, StawkiITryby) {
    // One invoice line with the values expected of it. odNetto chooses the side the calculation
    // starts from; the other side is derived by the VAT rate.
    struct Przypadek {
        const char* opis;
        PozycjaFaktury linia;
        bool odNetto;
        float cenaNetto, netto, vat, brutto;
    };
    // The last row tells the two ways apart: from gross, 3 x 1,99 = 5,97, of which 5,97 x 23 / 123
    // = 1,12 is VAT, leaving 4,85 net. Starting from net would give 3 x 1,62 = 4,86. Where the
    // gross price is empty it is derived from net: 10,00 at 8 % is 10,80, and three of them make
    // 32,40.
    const Przypadek przypadki[] = {
        {"23 % from net", Linia("2", "10,00", "23", "12,30"), true, 10.0f, 20.0f, 4.6f, 24.6f},
        {"23 % from gross", Linia("2", "10,00", "23", "12,30"), false, 10.0f, 20.0f, 4.6f, 24.6f},
        {"zw from net: the net price is the gross price", Linia("3", "9,00", "zw", "10,00"), true, 10.0f, 30.0f, 0, 30.0f},
        {"np from gross", Linia("3", "9,00", "NP", "10,00"), false, 9.0f, 30.0f, 0, 30.0f},
        {"0 from net", Linia("1", "5,00", "0", "5,00"), true, 5.0f, 5.0f, 0, 5.0f},
        {"an empty rate", Linia("1", "5,00", "", "5,00"), false, 5.0f, 5.0f, 0, 5.0f},
        {"an empty gross price from net", Linia("3", "10,00", "8", ""), true, 10.0f, 30.0f, 2.4f, 32.4f},
        {"an empty gross price from gross", Linia("3", "10,00", "8", ""), false, 10.0f, 30.0f, 2.4f, 32.4f},
        {"gross 1,99 x 3 at 23 %", Linia("3", "1,62", "23", "1,99"), false, 1.62f, 4.85f, 1.12f, 5.97f},
    };
    for (const auto& p : przypadki) {
        const PozycjaTaxFree w = PrzeliczPozycjeTaxFree(p.linia, p.odNetto);
        // The results are floats, so they are compared with a tolerance of a few units in the last
        // place.
        EXPECT_FLOAT_EQ(w.cenaNetto, p.cenaNetto) << p.opis;
        EXPECT_FLOAT_EQ(w.netto, p.netto) << p.opis;
        EXPECT_FLOAT_EQ(w.vat, p.vat) << p.opis;
        EXPECT_FLOAT_EQ(w.brutto, p.brutto) << p.opis;
    }
    // A quantity that is no number throws instead of counting as 0.
    EXPECT_THROW(PrzeliczPozycjeTaxFree(Linia("x", "1", "23", "1"), true), Blad);
}

TEST(PrzeliczPozycjeTaxFree, TrybDokumentuAlboUstawienFirmy) {
    TaxFree s;
    NaglowekFaktury h;
    // Thirteen characters, so the document decides for itself: a leading 1 means from gross, a
    // leading 0 from net.
    h.ZnacznikiFaktury = Item::Tekst(QStringLiteral("1000000000,00"));
    EXPECT_FALSE(TrybOdNettoTaxFree(s.stan, h));
    h.ZnacznikiFaktury = Item::Tekst(QStringLiteral("0000000000,00"));
    EXPECT_TRUE(TrybOdNettoTaxFree(s.stan, h));
    // Flags not of 13 characters: the firm's setting, whatever another window left in the shared mode.
    h.ZnacznikiFaktury = Item::Tekst(QStringLiteral("1"));
    // Set against the expected answer: a function that looked at the shared mode would return
    // false here.
    s.stan.tryby.VatOdBrutto = true;
    EXPECT_TRUE(TrybOdNettoTaxFree(s.stan, h));
    // The firm's settings of VAT from gross values.
    s.folder.zapisz("FIRMA\\Parametry\\Dodatki.dta", "\"\",\"1435\",,,,,,1,,\n");
    // Again the opposite of what the file says, so false can only come from the firm's settings.
    s.stan.tryby.VatOdBrutto = false;
    EXPECT_FALSE(TrybOdNettoTaxFree(s.stan, h));
}

TEST(frmTAXFREE, WypelnienieZFaktury) {
    TaxFree s;
    // Five lines just fill the form, so there must be no message about too many.
    const TaxFreeNaEkranie e = s.otworz(s.faktura(5));
    const auto& p = e.pola;
    EXPECT_EQ(s.dialogi.komunikaty().filter("przekracza").size(), 0);
    EXPECT_EQ(p["txtNazwaM"], "HURTOWNIA");
    EXPECT_EQ(p["txtADRESM"], "Długa 5");
    EXPECT_EQ(p["txtMiejscowość"], "Kraków");
    EXPECT_EQ(p["txtNazwisko"], "KOWALSKI");
    // House and flat number are joined by a backslash, which is left out when there is no flat
    // number.
    EXPECT_EQ(p["txtAdres"], "Piotrkowska 12\\3");
    // The number is a proposal: one more than the last given in the month of the invoice. Opening
    // the form does not use it up.
    EXPECT_EQ(p["txtNrTAXFREE"], "1/03-2024");
    EXPECT_EQ(p["txtNrFaktury"], "01/245/03/2024");
    EXPECT_EQ(p["txtDataWystawienia"], "05-03-2024");
    EXPECT_EQ(p["txtCNetto4"], "10,00");
    EXPECT_EQ(p["txtWartNetto4"], "20,00");
    // The VAT of a row is shown without a closing zero, 4,6, while net, gross and the totals have
    // two decimals.
    EXPECT_EQ(p["txtWartVAT4"], "4,6");
    EXPECT_EQ(p["txWartBrutto4"], "24,60");
    // Five rows of 20,00 net and 4,60 VAT: 100,00 + 23,00 = 123,00.
    EXPECT_EQ(p["lbRazemNetto"], "100,00");
    EXPECT_EQ(p["lbRazemVat"], "23,00");
    EXPECT_EQ(p["lbRazemBrutto"], "123,00");
    EXPECT_FALSE(e.zapisany);
    // The preview makes the year's table and changes nothing else.
    EXPECT_TRUE(s.tabela().startsWith("1,0,0,"));

    // Six lines: the message, five rows and their totals; no flat number, no backslash.
    TaxFree t;
    const TaxFreeNaEkranie f = t.otworz(t.faktura(6, QStringLiteral("05-03-2024"), QString()));
    EXPECT_TRUE(t.dialogi.pokazano("Ilość pozycji dokumentu sprzedaży przekracza TAX formularz FREE"));
    // Six lines would come to 147,60. The total covers the five rows on the form, not the whole
    // invoice.
    EXPECT_EQ(f.pola["lbRazemBrutto"], "123,00");
    EXPECT_EQ(f.pola["txtAdres"], "Piotrkowska 12");
    // Without an invoice the form stays empty.
    TaxFree u;
    const TaxFreeNaEkranie g = u.otworz(QString());
    EXPECT_TRUE(g.pola["txtNazwaM"].isEmpty());
    EXPECT_TRUE(g.plikFaktury.isEmpty());
}

TEST(frmTAXFREE, ZapisNumerujeWMiesiacuWystawienia) {
    TaxFree s;
    // Six lines on purpose: the form shows five, but the filed copy has to hold the sixth too.
    TaxFreeNaEkranie e = s.otworz(s.faktura(6));
    e.pola["txtKraj"] = "Ukraina";
    ASSERT_TRUE(ZapiszTaxFree(s.stan, e, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(" Zapisana TAXFREE nr 00001"));
    // The March row after the first save. The second save moves only its third field on, from 1 to
    // 2.
    EXPECT_TRUE(s.tabela().contains("3,1,1,"));
    // The copy is the invoice, all six lines, byte for byte.
    const QString faktura = s.folder.czytaj("FIRMA\\Rachunki\\Fs2403" "00245.dat");
    EXPECT_EQ(s.folder.czytaj("FIRMA\\TAXFREE\\TAXFREE03-202400001.dat"), faktura);
    EXPECT_EQ(e.numer, 1);
    EXPECT_TRUE(e.zapisany);
    // A second save makes a second document with the next number.
    ASSERT_TRUE(ZapiszTaxFree(s.stan, e, s.dialogi));
    EXPECT_TRUE(s.jest("TAXFREE03-202400002.dat"));
    EXPECT_TRUE(s.tabela().contains("3,1,2,"));

    // An invoice of February taken on a March working date: numbered and filed in February.
    TaxFree f;
    // The working date is 15-03-2024. Both the number and the file name follow the date of issue,
    // so the March row stays at zero.
    TaxFreeNaEkranie g = f.otworz(f.faktura(1, QStringLiteral("20-02-2024")));
    EXPECT_EQ(g.pola["txtNrTAXFREE"], "1/02-2024");
    g.pola["txtKraj"] = "Ukraina";
    ASSERT_TRUE(ZapiszTaxFree(f.stan, g, f.dialogi));
    EXPECT_TRUE(f.jest("TAXFREE02-202400001.dat"));
    EXPECT_TRUE(f.tabela().contains("2,1,1,"));
    EXPECT_TRUE(f.tabela().contains("3,0,0,"));
}

TEST(frmTAXFREE, OdmowyIAwarieNieZmieniajaNic) {
    // An empty country refuses the save and the printout.
    {
        TaxFree s;
        TaxFreeNaEkranie e = s.otworz(s.faktura(1));
        EXPECT_FALSE(ZapiszTaxFree(s.stan, e, s.dialogi));
        EXPECT_TRUE(s.dialogi.pokazano("Brak wpisu kraju podróżnego !"));
        // Set by hand, so that the printout is refused for the empty country and not because the
        // form is unsaved.
        e.zapisany = true;
        DrukarkaTestowa a, b;
        EXPECT_FALSE(DrukujTaxFree(e, a, b, s.dialogi));
        EXPECT_EQ(a.zadania + b.zadania, 0);
        // A refused printout leaves the buttons of the form in place; a successful one switches
        // them off.
        EXPECT_TRUE(e.przyciski);
    }
    // Printing before the save is refused.
    {
        TaxFree s;
        TaxFreeNaEkranie e = s.otworz(s.faktura(1));
        // The reverse case: the country is there, the save is missing.
        e.pola["txtKraj"] = "Ukraina";
        DrukarkaTestowa a, b;
        EXPECT_FALSE(DrukujTaxFree(e, a, b, s.dialogi));
        EXPECT_TRUE(s.dialogi.pokazano("Zapisz TAXFREE przed wydrukiem"));
        EXPECT_EQ(a.zadania + b.zadania, 0);
    }
    // A file of the number already there is refused, the counter unchanged.
    {
        TaxFree s;
        TaxFreeNaEkranie e = s.otworz(s.faktura(1));
        e.pola["txtKraj"] = "Ukraina";
        // Takes the name of document 1 after the form was opened, so the save finds out only when
        // it writes.
        s.folder.zapisz("FIRMA\\TAXFREE\\TAXFREE03-202400001.dat", "cudzy");
        const QString tabela = s.tabela();
        EXPECT_FALSE(ZapiszTaxFree(s.stan, e, s.dialogi));
        EXPECT_EQ(s.tabela(), tabela);
        EXPECT_EQ(s.folder.czytaj("FIRMA\\TAXFREE\\TAXFREE03-202400001.dat"), "cudzy");
        EXPECT_FALSE(e.zapisany);
    }
    // A failure at either step of the save leaves both files.
    for (const char* gdzie : {"NumTAXFREE", "TAXFREE0"}) {
        TaxFree s;
        TaxFreeNaEkranie e = s.otworz(s.faktura(1));
        e.pola["txtKraj"] = "Ukraina";
        const QString tabela = s.tabela();
        // Called with the temporary file while a file is being rewritten. Throwing there acts as a
        // full disk, before the new content has replaced the old.
        const PunktPrzepisania awaria = [&](const Sciezka& tymczasowy) {
            if (tymczasowy.nazwa().startsWith(QString::fromUtf8(gdzie), Qt::CaseInsensitive))
                throw Blad(NumerBledu::BladDostepu, QStringLiteral("Dysk pełny"), tymczasowy.pelna());
        };
        EXPECT_FALSE(ZapiszTaxFree(s.stan, e, s.dialogi, awaria)) << gdzie;
        // The two files belong together: a number used up without a document, or a document
        // without its number, would both be wrong.
        EXPECT_EQ(s.tabela(), tabela) << gdzie;
        EXPECT_FALSE(s.jest("TAXFREE03-202400001.dat")) << gdzie;
        EXPECT_FALSE(e.zapisany) << gdzie;
    }
    // A date of issue that is no date is refused.
    TaxFree s;
    TaxFreeNaEkranie e = s.otworz(s.faktura(1));
    e.pola["txtKraj"] = "Ukraina";
    // Looks like a date, but February has no 31st day. The month decides the row and the file
    // name, so the save has to stop before it takes a number.
    e.pola["txtDataWystawienia"] = "31-02-2024";
    EXPECT_FALSE(ZapiszTaxFree(s.stan, e, s.dialogi));
    EXPECT_TRUE(s.tabela().contains("3,0,0,"));
}

TEST(frmTAXFREE, WydrukOryginalIKopiaZTabeliFormularza) {
    TaxFree s;
    // Must exist before the form is opened, because the logo is looked for at the opening.
    s.folder.zapisz("Dane\\Logo1.bmp", "BM");
    TaxFreeNaEkranie e = s.otworz(s.faktura(1));
    e.pola["txtKraj"] = "Ukraina";
    ASSERT_TRUE(ZapiszTaxFree(s.stan, e, s.dialogi));
    DrukarkaTestowa a, b;
    ASSERT_TRUE(DrukujTaxFree(e, a, b, s.dialogi));
    EXPECT_FALSE(e.przyciski);
    EXPECT_EQ(a.zadania, 1);
    EXPECT_EQ(b.zadania, 1);
    const QStringList oryginal = a.linie;
    // The first nine items are compared in their printing order, with position and size. The
    // checks below only ask whether an item is somewhere on the sheet.
    PorownajWydruk(oryginal.mid(0, 9),
                   {"<obraz 240,120,2235,1185> " + s.folder.plik("Dane\\Logo1.bmp").pelna(),
                    "<pole 3480,0,1095,285> Miejscowość :", "<pole 4560,0,3255,285> Kraków",
                    "<pole 7920,0,1935,285> Data wystawienia: ", "<pole 9960,0,1215,285> 05-03-2024",
                    "<pole 2640,360,4935,855> Zwrot VAT dla Podróżnych nr \nTAX  FREE FOR TOURISTS",
                    "<pole 7560,360,1695,525> 1/03-2024", "<pole 9960,360,1215,375> Oryginał",
                    "<pole 240,1320,5055,285> Zwrot dotyczy zakupu wg dowodu zakupu nr "});
    EXPECT_TRUE(oryginal.contains("<pole 6840,3120,4215,285> Ukraina"));
    EXPECT_TRUE(oryginal.contains("<ramka 120,2160,11175,2535>"));
    EXPECT_TRUE(oryginal.contains("<kreska 5520,2280,5520,4920>"));
    EXPECT_TRUE(oryginal.contains("<pole 9960,7200,1095,285> 24,60"));
    EXPECT_TRUE(oryginal.contains("<pole 240,10920,10815,285> Poniżej miejsce na adnotacje urzędowe"));
    // The copy is the same sheet marked "Kopia".
    QStringList kopia = b.linie;
    // With the mark exchanged, the rest of the copy must equal the original item by item,
    // positions included.
    kopia.replaceInStrings("<pole 9960,360,1215,375> Kopia", "<pole 9960,360,1215,375> Oryginał");
    EXPECT_EQ(kopia, oryginal);
    EXPECT_TRUE(a.formularz);
    // A missing logo: a message at the opening and no picture.
    TaxFree t;
    TaxFreeNaEkranie f = t.otworz(t.faktura(1));
    EXPECT_TRUE(t.dialogi.pokazano("Brak pliku logo1.bmp w katalogu dane! "));
    f.pola["txtKraj"] = "Ukraina";
    // Allows printing without a save, which this check of the missing logo does not need.
    f.zapisany = true;
    DrukarkaTestowa c, d;
    ASSERT_TRUE(DrukujTaxFree(f, c, d, t.dialogi));
    EXPECT_TRUE(c.linie.filter("<obraz").isEmpty());
}

TEST(PlikTaxFree, NazwaZCzesciPoprawnych) {
    // The month is filled up to two digits and the number to five: 17 becomes 00017.
    EXPECT_EQ(SciezkaPlikuTaxFree(3, 2024, 17), "TAXFREE\\TAXFREE03-202400017.dat");
    EXPECT_EQ(SciezkaPlikuTaxFree(12, 2024, 99999), "TAXFREE\\TAXFREE12-202499999.dat");
    // No path is returned for parts that do not fit the name: month 13, a two-digit year, and
    // 100000, the first number with six digits.
    EXPECT_FALSE(SciezkaPlikuTaxFree(13, 2024, 1));
    EXPECT_FALSE(SciezkaPlikuTaxFree(3, 24, 1));
    EXPECT_FALSE(SciezkaPlikuTaxFree(3, 2024, 100000));
}
