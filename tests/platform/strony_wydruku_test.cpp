// The printer port on real pages: page breaks at the bottom of the sheet, nothing past the right edge,
// every PDF job kept; checked on the PDF files the port writes (pdftotext) and on the port's own measure.
#include "core/common/app_state.h"
#include "core/purchases/platnosci.h"
#include "core/sales/druk_faktury_prostej.h"
#include "core/sales/druk_faktury_vat.h"
#include "core/orders/wydruk_zamowienia.h"
#include "core/sales/wydruk_zestawienia.h"
#include "core/orders/zamowienie.h"
#include "platform/qt_printer.h"
#include "support/druk_edytora_testowy.h"
#include "support/drukarka_testowa.h"
#include "support/firma_wydruku.h"
#include "support/folder_testowy.h"
#include "support/srodowisko_testowe.h"
#include "support/strony_pdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <functional>
#include <map>
#include <memory>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The 45-line goods invoice of a firm with a recipient, printed on a laser printer with one copy.
struct DlugaFaktura : DrukEdytoraTestowy {
    OpcjeDrukuFaktury o;
    DlugaFaktura() {
        stan.druk.RodzajDrukarki = QStringLiteral("L");
        // One copy besides the original, which makes two documents in one printing.
        o.cmbIloscKopii = QStringLiteral("1");
        e.txtOdbiorca = QStringLiteral("HURTOWNIA OPAŁU I MATERIAŁÓW SP. Z O.O.");
        e.txtKODOdb = QStringLiteral("31-200");
        e.txtPocztaOdb = QStringLiteral("Kraków");
        // Enough lines to push the invoice past one page, which the page-break checks need.
        for (int i = 1; i <= 45; ++i)
            dodaj(QStringLiteral("WĘGIEL KOSTKA WORKOWANY 25 KG PARTIA %1").arg(i), QStringLiteral("10,00"),
                  QStringLiteral("1"), QStringLiteral("10,00"), QStringLiteral("23"), QStringLiteral("12,30"));
        // The advertising text is one of the closing lines looked for on the last page.
        stan.parametry.TekstReklamowy = QStringLiteral("Dziękujemy za zakupy - zapraszamy ponownie");
    }
};

// The same invoice is printed twice: first by the environment's own recording printer, whose lines
// serve as the pattern, then by the system port into PDF files. Comparing the two shows that no
// line is lost at a page break.
TEST(StronyWydruku, DlugaFakturaOryginalIKopiaNaKolejnychStronach) {
    FolderTestowy f;
    const QString folder = FolderWydrukow(f);
    // A file already standing under a later name is skipped by the port, so a leftover
    // faktura-2.pdf would send the copy to another file, and a leftover faktura-3.pdf would fail
    // the last check.
    for (const char* n : {"/faktura.pdf", "/faktura-2.pdf", "/faktura-3.pdf"}) QFile::remove(folder + QString::fromUtf8(n));
    const QString pdf = folder + QStringLiteral("/faktura.pdf");
    DlugaFaktura wzor;  // what the printout prints, line by line
    ASSERT_EQ(DrukujFaktureVat(wzor.stan, wzor.e, wzor.o, wzor.uslugi).dokumenty, 2);

    DlugaFaktura s;
    // The factory is called anew for each document. The original therefore takes the name given
    // and the copy the next free one, faktura-2.pdf.
    s.uslugi.nowyWydruk = [&pdf] { return NowyWydrukSystemowy(pdf); };
    ASSERT_EQ(DrukujFaktureVat(s.stan, s.e, s.o, s.uslugi).dokumenty, 2);

    const QString pliki[] = {pdf, folder + QStringLiteral("/faktura-2.pdf")};
    const char* znaki[] = {"ORYGINAŁ", "KOPIA"};
    for (int d = 0; d < 2; ++d) {
        const QStringList strony = StronyPdf(pliki[d]);
        // Stops the test for a printout of one page, where the first and last page would be the
        // same and the page-break checks would mean nothing.
        ASSERT_GE(strony.size(), 2) << znaki[d];
        EXPECT_EQ(BrakujaceLinie(wzor.linie(d), strony), QStringList{}) << znaki[d];
        EXPECT_TRUE(strony.front().contains(QString::fromUtf8(znaki[d]))) << znaki[d];
        // The totals, the amount in words, the payment and the signatures close the copy on its last page.
        const QString ostatnia = strony.back();
        for (const char* t : {"Razem (PLN)|", "Do zapłaty :", "Słownie :", "Sposób płatności:",
                              "podpis uprawnionego do odbioru f-ry VAT", "Kowalska Anna", "Data odbioru faktury",
                              "Dziękujemy za zakupy"})
            EXPECT_TRUE(ostatnia.contains(QString::fromUtf8(t))) << znaki[d] << ": " << t;
        // Runs over all the pages but the last; the total to pay must not appear before the end of
        // the copy.
        for (qsizetype i = 0; i + 1 < strony.size(); ++i)
            EXPECT_FALSE(strony[i].contains(QStringLiteral("Do zapłaty :"))) << znaki[d] << ", page " << i + 1;
    }
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/faktura-3.pdf")));
}

TEST(StronyWydruku, KazdeZadaniePdfWKolejnymPliku) {
    // The first job of a run writes the named file, every later one the next name not yet taken.
    FolderTestowy f;
    const QString pdf = f.sciezka() + QStringLiteral("/wydruk.pdf");
    // Occupies the second name before any job is printed. The three jobs then have to land in
    // wydruk.pdf, wydruk-3.pdf and wydruk-4.pdf, and this file has to keep its bytes.
    QFile stary(f.sciezka() + QStringLiteral("/wydruk-2.pdf"));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("nie ruszać");
    stary.close();
    for (const char* t : {"pierwszy", "drugi", "trzeci"}) {
        auto p = NowyWydrukSystemowy(pdf);
        p->Linia(QString::fromUtf8(t));
        p->Koniec();
        EXPECT_TRUE(p->Przyjety()) << t;
    }
    auto anulowany = NowyWydrukSystemowy(pdf);
    // A cancelled job must leave no file: the next free name, wydruk-5.pdf, is checked at the end.
    // The port is destroyed first, so that nothing it does on closing escapes the check.
    anulowany->Anuluj();
    anulowany.reset();
    // value(0) gives an empty text when there are no pages, so a missing file fails the check
    // instead of ending the program.
    EXPECT_TRUE(StronyPdf(pdf).value(0).contains(QStringLiteral("pierwszy")));
    ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
    EXPECT_EQ(stary.readAll(), QByteArray("nie ruszać"));
    EXPECT_TRUE(StronyPdf(f.sciezka() + QStringLiteral("/wydruk-3.pdf")).value(0).contains(QStringLiteral("drugi")));
    EXPECT_TRUE(StronyPdf(f.sciezka() + QStringLiteral("/wydruk-4.pdf")).value(0).contains(QStringLiteral("trzeci")));
    EXPECT_FALSE(QFile::exists(f.sciezka() + QStringLiteral("/wydruk-5.pdf")));
}

TEST(StronyWydruku, DolIPrawaKrawedz) {
    // Lines past the bottom go on at the top of the next page; a text past the right edge goes on below it.
    FolderTestowy f;
    const QString pdf = f.sciezka() + QStringLiteral("/strony.pdf");
    auto p = NowyWydrukSystemowy(pdf);
    p->Czcionka(QStringLiteral("Courier New"), 12, false, false);
    p->Linia(QStringLiteral("wiersz 1 z 150"));
    // After one line from the top of the page the position equals the height of a line, the unit
    // used for the long text below.
    const double wysokosc = p->PozycjaY();
    QStringList linie = {QStringLiteral("wiersz 1 z 150")};
    double najnizej = 0;
    for (int i = 2; i <= 150; ++i) {
        linie << QStringLiteral("wiersz %1 z 150").arg(i);
        p->Linia(linie.back());
        // Keeps the lowest position reached on any page. Looking only at the end would miss a line
        // that ran past the bottom of an earlier page.
        najnizej = std::max(najnizej, p->PozycjaY());
    }
    EXPECT_LE(najnizej, p->WysokoscStrony() + 1);
    p->NowaStrona();
    // 144 characters at 12 points take about 14,4 inches in a Courier face with ten signs to the
    // inch, well over the width of an upright A4 sheet. The spaces around the middle word leave
    // places where the line can break.
    const QString dluga = QStringLiteral("początek ") + QString(60, u'x') + QStringLiteral(" środek ") + QString(60, u'y') +
                          QStringLiteral(" koniec");
    p->Linia(dluga);
    // At least two lines were used, so the text was carried on; the 1 taken off allows for
    // rounding.
    EXPECT_GE(p->PozycjaY(), 2 * wysokosc - 1);
    p->Koniec();
    const QStringList strony = StronyPdf(pdf);
    // The numbered lines need at least three pages, and the long text has one of its own after
    // NowaStrona().
    EXPECT_GE(strony.size(), 4);
    EXPECT_EQ(BrakujaceLinie(linie, strony), QStringList{});
    const QStringList ostatnia = strony.back().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(ostatnia.size(), 2);
    // The first part has to stay whole with its word, and the end of the text has to follow on a
    // lower line, not vanish at the edge.
    EXPECT_TRUE(Slowa(ostatnia[0]).startsWith(QStringLiteral("początek ") + QString(60, u'x')));
    EXPECT_TRUE(Slowa(strony.back()).endsWith(QString(60, u'y') + QStringLiteral(" koniec")));
}

TEST(StronyWydruku, BlokRazemNaJednejStronie) {
    // A block that stays together and would pass the bottom begins the next page; one that fits stays where
    // it is; the type it changes goes on after it. Both the system printer and the test printer.
    FolderTestowy f;
    const QString pdf = f.sciezka() + QStringLiteral("/blok.pdf");
    DrukarkaTestowa t;
    auto q = NowyWydrukSystemowy(pdf);
    // The same steps go to both printers, so the test printer, on which other tests rely for page
    // numbers, is held to the behaviour of the real one. The pointers do not own the printers.
    for (Printer* p : {static_cast<Printer*>(&t), q.get()}) {
        p->Czcionka(QStringLiteral("Courier New"), 10, false, false);
        p->Linia(QStringLiteral("wiersz 1"));
        const double wysokosc = p->PozycjaY();
        // Lines are added while five more would fit, so between four and five line heights remain.
        // The small block of two fits and leaves less than three; the large one has five lines in
        // a bigger type and cannot fit.
        int n = 1;
        while (p->PozycjaY() + 5 * wysokosc <= p->WysokoscStrony()) p->Linia(QStringLiteral("wiersz %1").arg(++n));
        p->Razem(true);
        p->Linia(QStringLiteral("mały blok 1"));
        p->Linia(QStringLiteral("mały blok 2"));
        p->Razem(false);
        p->Razem(true);
        // The type is changed inside the block, so it has to survive the move to the next page and
        // stay in force for the line after the block.
        p->Czcionka(QStringLiteral("Courier New"), 14, true, false);
        for (int i = 1; i <= 5; ++i) p->Linia(QStringLiteral("duży blok %1").arg(i));
        p->Razem(false);
        p->Linia(QStringLiteral("po bloku"));
        p->Koniec();
    }
    // The small block has to remain on page 1 in spite of being a block; only one that does not
    // fit may move.
    EXPECT_EQ(t.stronaLinii(QStringLiteral("mały blok 2")), 1);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.stronaLinii(QStringLiteral("duży blok %1").arg(i)), 2) << i;
    EXPECT_EQ(t.stronaLinii(QStringLiteral("po bloku")), 2);
    EXPECT_EQ(t.czcionki.back(), QStringLiteral("Courier New 14 B"));
    const QStringList strony = StronyPdf(pdf);
    ASSERT_EQ(strony.size(), 2);
    EXPECT_TRUE(strony[0].contains(QStringLiteral("mały blok 2")));
    // Not even the first line of the large block may stay behind on the first page.
    EXPECT_FALSE(strony[0].contains(QStringLiteral("duży blok")));
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(strony[1].contains(QStringLiteral("duży blok %1").arg(i))) << i;
    EXPECT_TRUE(strony[1].contains(QStringLiteral("po bloku")));
}

TEST(StronyWydruku, ZestawienieMiesiacaTrzechTysiecyFaktur) {
    namespace K = KolumnaZestawienia;
    FolderTestowy f;
    const QString pdf = f.sciezka() + QStringLiteral("/zestawienie.pdf");
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    s.stan.druk.MarginesWydruku = QStringLiteral("   ");
    s.uslugi.nowyWydruk = [&pdf] { return NowyWydrukSystemowy(pdf); };
    Zestawienie z;
    for (int i = 1; i <= 3000; ++i) {
        WierszZestawienia w;
        // The number is padded to five digits, so 7 becomes "00007/03" and no number is a part of
        // another.
        w[K::NrFaktury] = QStringLiteral("%1/03").arg(i, 5, 10, QChar(u'0'));
        w[K::DataFaktury] = QStringLiteral("05-03-2024");
        w[K::Nazwisko] = QStringLiteral("KOWALSKI");
        w[K::Netto] = QStringLiteral("100,00");
        w[K::Vat] = QStringLiteral("23,00");
        w[K::Brutto] = QStringLiteral("123,00");
        z.wiersze.push_back(w);
    }
    // 3000 invoices of 123,00 each. The printout takes this sum ready made from the list, so it is
    // set by hand here.
    z.LbRazemBrutto = QStringLiteral("369000,00");
    ASSERT_TRUE(DrukujZestawienie(z, s.stan, s.uslugi));
    const QStringList strony = StronyPdf(pdf);
    // 40 rows a page and the page-break block after the last one: 76 pages, none begun by the printer.
    EXPECT_EQ(strony.size(), 76);
    const QString wszystko = Slowa(strony.join(u'\n'));
    int wiersze = 0;
    // Looks for each number between its column bars and counts those found, so a total below 3000
    // means rows lost at page breaks.
    for (int i = 1; i <= 3000; ++i) wiersze += wszystko.contains(QStringLiteral("|%1/03 |").arg(i, 5, 10, QChar(u'0')));
    EXPECT_EQ(wiersze, 3000);
    EXPECT_TRUE(strony.back().contains(QStringLiteral("369000,00")));
    EXPECT_TRUE(strony.back().contains(QStringLiteral("sporzadził w 15-03-2024")));
}

// A Printer that keeps each line as its pieces with the type each was printed in, to print them again.
class ZapisKawalkow : public Printer {
public:
    // A piece of a line with the type in force when it was printed, as one line may change type
    // several times.
    struct Kawalek {
        QString nazwa;
        double rozmiar;
        bool gruba, kursywa, podkreslona;
        QString tekst;
    };
    std::vector<std::vector<Kawalek>> linie;

    void Czcionka(const QString& n, double r, bool g, bool k) override {
        nazwa_ = n;
        rozmiar_ = r;
        gruba_ = g;
        kursywa_ = k;
    }
    void Podkreslenie(bool p) override { podkreslona_ = p; }
    // Positions are neither kept nor moved. A printout recorded here sees itself at 0, 0
    // throughout, so the record tells what was printed in which type but not where.
    void Pozycja(double, double) override {}
    double PozycjaX() const override { return 0; }
    double PozycjaY() const override { return 0; }
    // The real sheet size is given, so a printout that asks for it gets the same answer as on
    // paper.
    double SzerokoscStrony() const override { return ArkuszWydruku::Szerokosc(false); }
    double WysokoscStrony() const override { return ArkuszWydruku::Wysokosc(false); }
    void Linia(const QString& t) override {
        Tekst(t);
        // Linia() adds its own text as the last piece and closes the line; an empty line therefore
        // has one empty piece. Pieces printed with Tekst() and never closed by a Linia() do not
        // reach `linie`.
        linie.push_back(std::move(biezaca_));
        biezaca_.clear();
    }
    void Tekst(const QString& t) override { biezaca_.push_back({nazwa_, rozmiar_, gruba_, kursywa_, podkreslona_, t}); }
    void NowaStrona() override {}
    void ObrazStrony(const QByteArray&) override {}
    void Koniec() override {}
    void Anuluj() override {}

private:
    std::vector<Kawalek> biezaca_;
    // The type used for lines printed before the first call of Czcionka().
    QString nazwa_ = QStringLiteral("Courier New");
    double rozmiar_ = 12;
    bool gruba_ = false, kursywa_ = false, podkreslona_ = false;
};

// Prints each recorded line again at the top of a page of the system printer and gives the lines whose
// signs would pass the right edge (the port would carry them on to the next line).
QStringList ZaSzerokie(const std::vector<std::vector<ZapisKawalkow::Kawalek>>& linie, const QString& pdf, bool poziomo) {
    auto p = NowyWydrukSystemowy(pdf);
    p->Poziomo(poziomo);
    QStringList za;
    // Each line is taken as a copy, because blanks at its end are cut off: they leave no sign on
    // paper and must not count as passing the edge. Pieces that are all blank go first, then the
    // blanks at the end of the last one.
    for (std::vector<ZapisKawalkow::Kawalek> l : linie) {
        while (!l.empty() && l.back().tekst.trimmed().isEmpty()) l.pop_back();
        // A line of blanks only has no pieces left; it has to be skipped before its last piece is
        // touched.
        if (l.empty()) continue;
        while (l.back().tekst.back().isSpace()) l.back().tekst.chop(1);
        // Every line starts from the same corner, so the lines lie over one another on the sheet.
        // That does not matter, as only the position is read.
        p->Pozycja(0, 0);
        QString tekst;
        for (const auto& k : l) {
            p->Czcionka(k.nazwa, k.rozmiar, k.gruba, k.kursywa);
            p->Podkreslenie(k.podkreslona);
            p->Tekst(k.tekst);
            tekst += k.tekst;
        }
        // Two signs of a line too wide: the port carried the text on below, so the height is no
        // longer 0, or the position ended beyond the sheet's width.
        if (p->PozycjaY() != 0 || p->PozycjaX() > p->SzerokoscStrony()) za << tekst;
    }
    p->Koniec();
    return za;
}

// The firm and invoice with the longest texts the printouts lay out in their lines: a five-digit number, a
// recipient that fills its signature place, an advertising text that runs over two lines, long addresses.
struct SzerokaFaktura : DrukEdytoraTestowy {
    OpcjeDrukuFaktury o;
    ZapisKawalkow zapis;
    SzerokaFaktura() {
        o.cmbIloscKopii = QStringLiteral("0");
        o.chkDuplikat = true;
        stan.wlasna.NazwaFirmy = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe TORVAN");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Katowice");
        stan.wlasna.PocztaFirmy = QStringLiteral("Katowice");
        stan.wlasna.UlicaFirmy = QStringLiteral("Partyzantów");
        stan.wlasna.NumerDomuFirmy = QStringLiteral("120");
        stan.wlasna.NumerLokaluFirmy = QStringLiteral("15");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalska");
        stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
        // The runs of 30 and 60 equal letters cannot be broken inside, so the text has to be
        // divided at the spaces between them.
        stan.parametry.TekstReklamowy = QString(30, u'x') + QStringLiteral(" Zapraszamy do naszego składu opału ") +
                                        QString(60, u'y') + QStringLiteral(" codziennie");
        e.txtNumerKolejnyFakturySprzedazy = QStringLiteral("12345");
        e.txtNazwisko = QStringLiteral("PRZEDSIĘBIORSTWO BUDOWLANE KOWALSKI I SYNOWIE");
        e.txtImie = QStringLiteral("SP. J.");
        e.txtKod = QStringLiteral("43-300");
        e.txtPoczta = QStringLiteral("Bielsko-Biała");
        e.txtMiejscowosc = QStringLiteral("Bielsko-Biała");
        e.txtUlica = QStringLiteral("Partyzantów");
        e.txtNrDomu = QStringLiteral("120");
        e.txtNrLokalu = QStringLiteral("15");
        e.txtTelefon = QStringLiteral("33 812 34 56");
        e.txtOdbiorca = QStringLiteral("HURTOWNIA OPAŁU I MATERIAŁÓW SP. Z O.O.");
        e.TxtNrSamochodu = QStringLiteral("SB 12345AB");
        e.txtZadatek = QStringLiteral("1000,00");
        e.CmbSposobPlatnosci = QStringLiteral("Przelew 14 dni");
        e.LbWartoscBrSprz = QStringLiteral("123456,78");
        // The goods name of 150 capital letters has no space at all, and the amounts beside it
        // fill their columns.
        dodaj(QString(150, u'N'), QStringLiteral("100000,00"), QStringLiteral("1000,000"), QStringLiteral("100000,00"),
              QStringLiteral("23"), QStringLiteral("123000,00"), QStringLiteral("2701.12.90"));
        // The factory captures `this`, so the fixture has to stay where it was built for as long
        // as printing goes on.
        uslugi.nowyWydruk = [this] { return std::make_unique<ZapisKawalkowPrzekazany>(zapis); };
    }
    // Hands each document the same record.
    struct ZapisKawalkowPrzekazany : ZapisKawalkow {
        // Every call that shapes the record is passed to the shared recorder, and this object's
        // own `linie` stays empty. The record has to live outside because the printout owns the
        // port and destroys it before the test reads the lines.
        explicit ZapisKawalkowPrzekazany(ZapisKawalkow& z) : z_(z) {}
        void Czcionka(const QString& n, double r, bool g, bool k) override { z_.Czcionka(n, r, g, k); }
        void Podkreslenie(bool p) override { z_.Podkreslenie(p); }
        void Linia(const QString& t) override { z_.Linia(t); }
        void Tekst(const QString& t) override { z_.Tekst(t); }
        ZapisKawalkow& z_;
    };
    // Turns the same invoice into a correction by filling both correction fields with one text,
    // wide enough to test the heading.
    void korekta() {
        e.lbInformacja = QStringLiteral("Korekta do faktury : M1/12345/02/2024 z dnia 03-02-2024");
        e.LbKorekta = e.lbInformacja;
    }
    // Switches the client and the invoice to EUR with the bank's rate; `vatWPln` chooses the
    // variant with the VAT given in PLN.
    void euro(bool vatWPln) {
        stan.klient.Waluta = QStringLiteral("EUR");
        e.cmbWalutaKL = QStringLiteral("EUR");
        e.txtKursNBP = QStringLiteral("4,3210");
        e.txtDataKURSU = QStringLiteral("02-02-2024");
        e.Option3 = vatWPln;
    }
};

// Each printout is made twice. The first goes into a record whose lines are measured one at a time
// on the system printer; the second goes through the system port to a PDF meant for the eye.
TEST(StronyWydruku, NicPozaPrawaKrawedzia) {
    struct Przypadek {
        const char* opis;
        std::function<void(SzerokaFaktura&)> przygotuj;
        std::function<void(SzerokaFaktura&)> drukuj;
    };
    const auto vat = [](SzerokaFaktura& s) { DrukujFaktureVat(s.stan, s.e, s.o, s.uslugi); };
    const auto marza = [](SzerokaFaktura& s) { DrukujFaktureProsta(s.stan, s.e, s.o, s.uslugi, FakturaProsta::Marza); };
    const auto uproszczona = [](SzerokaFaktura& s) {
        DrukujFaktureProsta(s.stan, s.e, s.o, s.uslugi, FakturaProsta::Uproszczona);
    };
    // Stands for no preparation, so that each case has a function that can be called.
    const auto nic = [](SzerokaFaktura&) {};
    const Przypadek przypadki[] = {
        {"faktura VAT", nic, vat},
        {"faktura korygująca", [](SzerokaFaktura& s) { s.korekta(); }, vat},
        {"faktura w EUR", [](SzerokaFaktura& s) { s.euro(false); }, vat},
        {"faktura w EUR z VAT w PLN", [](SzerokaFaktura& s) { s.euro(true); }, vat},
        {"faktura marża", nic, marza},
        {"korekta faktury marża", [](SzerokaFaktura& s) { s.korekta(); }, marza},
        {"faktura uproszczona", nic, uproszczona},
        {"korekta faktury uproszczonej", [](SzerokaFaktura& s) { s.korekta(); }, uproszczona},
    };
    FolderTestowy f;
    const QString folder = FolderWydrukow(f);
    int n = 0;
    for (const auto& p : przypadki) {
        // A new fixture for each case and each printing, so that a correction or a currency set in
        // one does not reach the next.
        SzerokaFaktura s;
        p.przygotuj(s);
        p.drukuj(s);
        // Guards the check that follows: an empty record would have no lines too wide and would
        // pass without testing anything.
        ASSERT_GT(s.zapis.linie.size(), 40u) << p.opis;
        // The measuring job is given the same file name in each case. The port moves on to free
        // names by itself, and the result comes from its positions and not from the file.
        EXPECT_EQ(ZaSzerokie(s.zapis.linie, f.sciezka() + QStringLiteral("/szerokosc.pdf"), false), QStringList{}) << p.opis;
        // The printout itself on the sheet, to be looked at.
        SzerokaFaktura w;
        p.przygotuj(w);
        const QString pdf = folder + QStringLiteral("/szeroka-%1.pdf").arg(++n);
        // Removed first, because the port avoids a name already taken, and then an old printout
        // would be the one examined.
        QFile::remove(pdf);
        w.uslugi.nowyWydruk = [&pdf] { return NowyWydrukSystemowy(pdf); };
        p.drukuj(w);
        EXPECT_FALSE(StronyPdf(pdf).isEmpty()) << p.opis;
    }
}

// The order printout with its widest texts, in EUR with the VAT in PLN and the account of two lines: no
// line passes the right edge, and its PDF is kept for a look.
TEST(StronyWydruku, ZamowienieNicPozaPrawaKrawedzia) {
    // Used for both printings below, so that the measured order and the one in the PDF have the
    // same texts.
    const auto przygotuj = [](SrodowiskoTestowe& s, ZamowienieNaEkranie& z) {
        UstawFirmeWydruku(s.stan);
        s.stan.klient.Waluta = QStringLiteral("EUR");
        s.stan.wlasna.NazwaFirmy = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe TORVAN");
        s.stan.wlasna.KontoFirmy2 = QStringLiteral("PL12 1020 0000 0000 0000 0000 0001 SWIFT BPKOPLPW EUR KONTO");
        s.stan.parametry.TekstReklamowy = QString(110, u'x') + QStringLiteral(" codziennie");
        z.txtNumerKolejnyZamowienia = QStringLiteral("12345");
        z.txtDataSprzedazy = QStringLiteral("05-03-2024");
        z.txtTerminPlatnosci = QStringLiteral("19-03-2024");
        z.CmbSposobPlatnosci = QStringLiteral("Przelew 14 dni");
        z.txtNazwisko = QStringLiteral("PRZEDSIĘBIORSTWO BUDOWLANE KOWALSKI I SYNOWIE");
        z.txtImie = QStringLiteral("SP. J.");
        z.txtKodK = QStringLiteral("43-300");
        z.txtPoczta = QStringLiteral("Bielsko-Biała");
        z.txtMiejscowosc = QStringLiteral("Bielsko-Biała");
        z.txtUlica = QStringLiteral("Partyzantów");
        z.txtNrDomu = QStringLiteral("120");
        z.txtNrLokalu = QStringLiteral("15");
        z.txtOdbiorca = QStringLiteral("HURTOWNIA OPAŁU I MATERIAŁÓW SP. Z O.O.");
        z.TxtNrSamochodu = QStringLiteral("SB 12345AB");
        z.txtZaliczkaKL = QStringLiteral("1000,00");
        z.txtKursNBP = QStringLiteral("4,3210");
        z.txtDataKURSU = QStringLiteral("04-03-2024");
        z.Option3 = true;
        WierszPozycji w = LiniaWydruku(QString(150, u'N'), QStringLiteral("23"), QStringLiteral("100000,00"),
                                       QStringLiteral("123000,00"), QStringLiteral("2701.12.90"));
        w[KolumnaPozycji::Ilosc] = QStringLiteral("1000,000");
        // The second item, exempt from VAT and with a short name, gives the order a second rate to
        // add up.
        z.pozycje = {w, LiniaWydruku(QStringLiteral("USŁUGA"), QStringLiteral("zw"), QStringLiteral("999,99"),
                                     QStringLiteral("999,99"))};
        // Has to come after the items are set, since the totals are worked out from them.
        PrzeliczSumyZamowienia(z, PokazSumZamowienia::PoDodaniu);
    };
    FolderTestowy f;
    {
        SrodowiskoTestowe s;
        ZamowienieNaEkranie z;
        przygotuj(s, z);
        ZapisKawalkow zapis;
        // The record lives in this block and the factory holds a reference to it, so the printing
        // has to end before the block does.
        s.uslugi.nowyWydruk = [&zapis] { return std::make_unique<SzerokaFaktura::ZapisKawalkowPrzekazany>(zapis); };
        // With "0" copies a single document is expected, so the record holds one printout and not
        // several in a row.
        ASSERT_EQ(DrukujZamowienie(s.stan, z, QStringLiteral("0"), s.uslugi), 1);
        ASSERT_GT(zapis.linie.size(), 60u);
        EXPECT_EQ(ZaSzerokie(zapis.linie, f.sciezka() + QStringLiteral("/szerokosc.pdf"), false), QStringList{});
    }
    SrodowiskoTestowe s;
    ZamowienieNaEkranie z;
    przygotuj(s, z);
    const QString pdf = FolderWydrukow(f) + QStringLiteral("/zamowienie.pdf");
    QFile::remove(pdf);
    s.uslugi.nowyWydruk = [&pdf] { return NowyWydrukSystemowy(pdf); };
    ASSERT_EQ(DrukujZamowienie(s.stan, z, QStringLiteral("0"), s.uslugi), 1);
    const QStringList strony = StronyPdf(pdf);
    ASSERT_FALSE(strony.isEmpty());
    // The currency block shows that the order really was printed in the EUR variant, whose lines
    // are the ones under test.
    EXPECT_TRUE(strony.join(u'\n').contains(QStringLiteral("Przelicznik walut")));
}

}  // namespace

namespace {
// The printer port on the system printer, with the height every printed line took: a line that went on
// below itself takes two.
class PrzesuniecieLinii : public Printer {
public:
    // Takes over the system printer; it lives exactly as long as this wrapper.
    explicit PrzesuniecieLinii(std::unique_ptr<Printer> p) : p_(std::move(p)) {}
    struct Linia_ {
        QString tekst;
        double rozmiar, wysokosc;
    };
    // Belongs to the caller and has to outlive the port. While it is null, lines are printed but
    // not measured.
    std::vector<Linia_>* linie = nullptr;
    void Czcionka(const QString& n, double r, bool b, bool k) override {
        rozmiar_ = r;
        p_->Czcionka(n, r, b, k);
    }
    // Poziomo() and NaFormularzu() have to be passed on explicitly: the base class has its own
    // versions, and with those the real printer would never learn that it prints on a landscape
    // form.
    void Poziomo(bool poziomo) override { p_->Poziomo(poziomo); }
    void NaFormularzu() override { p_->NaFormularzu(); }
    void Pozycja(double x, double y) override { p_->Pozycja(x, y); }
    double PozycjaX() const override { return p_->PozycjaX(); }
    double PozycjaY() const override { return p_->PozycjaY(); }
    double SzerokoscStrony() const override { return p_->SzerokoscStrony(); }
    double WysokoscStrony() const override { return p_->WysokoscStrony(); }
    void Linia(const QString& t) override {
        // The height is the difference of the position before and after the line, so a text
        // carried on below itself shows about twice the height of a plain line.
        const double y = p_->PozycjaY();
        p_->Linia(t);
        if (linie) linie->push_back({t, rozmiar_, p_->PozycjaY() - y});
    }
    void Tekst(const QString& t) override { p_->Tekst(t); }
    void NowaStrona() override { p_->NowaStrona(); }
    void ObrazStrony(const QByteArray& o) override { p_->ObrazStrony(o); }
    void Koniec() override { p_->Koniec(); }
    bool Przyjety() const override { return p_->Przyjety(); }
    void Anuluj() override { p_->Anuluj(); }

private:
    std::unique_ptr<Printer> p_;
    double rozmiar_ = 0;
};
}  // namespace

// A printout onto pre-printed forms never breaks a line: each keeps its one line of the form, and a text
// that would pass the sheet's right edge is cut there (the plain printouts go on below, as above).
TEST(StronyWydruku, FormularzNieLamieLinii) {
    FolderTestowy f;
    // About 15 inches for the 150 letters alone at 12 points, more than the longer side of an A4
    // sheet, so the line passes the edge in landscape too. The last word marks the part that has
    // to be cut.
    const QString dluga = QStringLiteral("początek ") + QString(150, u'x') + QStringLiteral(" KONIEC");
    {
        const QString pdf = f.sciezka() + QStringLiteral("/formularz.pdf");
        auto p = NowyWydrukSystemowy(pdf);
        p->Poziomo(true);
        p->NaFormularzu();
        p->Czcionka(QStringLiteral("Courier New"), 12, false, false);
        p->Linia(QStringLiteral("pierwsza"));
        const double wysokosc = p->PozycjaY();
        p->Linia(dluga);
        // The second line ends two heights from the top, so the long text took one line, and
        // "trzecia" lands in its proper line of the form.
        EXPECT_NEAR(p->PozycjaY(), 2 * wysokosc, 1);
        p->Linia(QStringLiteral("trzecia"));
        p->Koniec();
        const QStringList strony = StronyPdf(pdf);
        ASSERT_EQ(strony.size(), 1);
        const QStringList linie = strony[0].split(u'\n', Qt::SkipEmptyParts);
        // Exactly three lines of text on the page: the rest of the long one was neither carried on
        // nor printed elsewhere.
        ASSERT_EQ(linie.size(), 3) << strony[0].toStdString();
        EXPECT_TRUE(Slowa(linie[1]).startsWith(QStringLiteral("początek xxx")));
        EXPECT_FALSE(strony[0].contains(QStringLiteral("KONIEC")));
        EXPECT_EQ(Slowa(linie[2]), QStringLiteral("trzecia"));
    }
    // "&Drukuj 4 przelew" of two invoices: the long title of the right-hand copy reaches near the sheet's
    // edge, and every line of the four forms takes one line of its size.
    for (const char* rodzaj : {"L", "I", "A"}) {
        SrodowiskoTestowe s({.dataListy = "28-12-2026", .teraz = QDateTime(QDate(2026, 12, 28), QTime(9, 0))});
        s.stan.druk.RodzajDrukarki = QString::fromLatin1(rodzaj);
        s.stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Ala");
        s.stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
        s.stan.wlasna.KodPocztowyFirmy = QStringLiteral("00-001");
        s.stan.wlasna.MiejscowoscFirmy = QStringLiteral("Warszawa");
        s.stan.wlasna.UlicaFirmy = QStringLiteral("Polna");
        s.stan.wlasna.NumerDomuFirmy = QStringLiteral("1");
        s.stan.wlasna.AktywneKonto = QStringLiteral("12 1020 0000 1111 2222 3333 4444");
        PolaPrzelewu pola;
        pola.txtNazwa = QStringLiteral("Hurtownia Artykułów Spożywczych");
        pola.txtImie = QStringLiteral("Sp. z o.o.");
        pola.txtSkrot = QStringLiteral("HURT");
        pola.txtKODPOCZTOWY = QStringLiteral("01-234");
        pola.txtMiejscowosc = QStringLiteral("Radom");
        pola.txtUlica = QStringLiteral("Lipowa");
        pola.txtNrDomu = QStringLiteral("5");
        pola.txtNrKonta = QStringLiteral("11 2222 3333 4444 5555 6666 7777");
        pola.txtKwotaPrzelewu = QStringLiteral("1234,56");
        pola.txtTytul = QStringLiteral("F-RA.NR FV/230/2026 Z 2026-12-01 I FV/215/2026 Z 2026-12-03");
        // Declared outside the factory so that the measurements remain after the printout has
        // destroyed its port.
        std::vector<PrzesuniecieLinii::Linia_> linie;
        const QString pdf = FolderWydrukow(f) + QStringLiteral("/przelew-%1.pdf").arg(QString::fromLatin1(rodzaj));
        QFile::remove(pdf);
        s.uslugi.nowyWydruk = [&] {
            auto p = std::make_unique<PrzesuniecieLinii>(NowyWydrukSystemowy(pdf));
            // Set before the port is handed over, as an unset pointer would mean that no line is
            // recorded.
            p->linie = &linie;
            return std::unique_ptr<Printer>(std::move(p));
        };
        ASSERT_TRUE(DrukujPrzelew(s.stan, pola, s.uslugi)) << rodzaj;
        ASSERT_FALSE(linie.empty());
        // Empty lines cannot be broken, so their height is the measure of one line in each size.
        // The first one found in a size is kept; later ones do not replace it.
        std::map<double, double> pustej;  // the height of an empty line in each size
        for (const auto& l : linie)
            if (l.tekst.isEmpty()) pustej.emplace(l.rozmiar, l.wysokosc);
        int zTytulem = 0;
        for (const auto& l : linie) {
            if (l.tekst.contains(QStringLiteral("F-RA.NR"))) ++zTytulem;
            // A size without an empty line has nothing to be compared with. This stops the test
            // there, before the map lookup below would add a height of 0.
            ASSERT_TRUE(pustej.count(l.rozmiar)) << l.rozmiar;
            EXPECT_NEAR(l.wysokosc, pustej[l.rozmiar], 0.5) << rodzaj << ": " << l.tekst.toStdString();
        }
        // The title has to turn up in at least two lines; otherwise the widest text of the form
        // would not have been measured.
        EXPECT_GE(zTytulem, 2) << rodzaj;
        EXPECT_FALSE(StronyPdf(pdf).isEmpty()) << rodzaj;
    }
}
