#include "platform/qt_printer.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The printer keeps its type from one document to the next, as a printout that goes on in the next copy
// expects: a new document starts in the font the last one left.
struct OstatniaCzcionka {
    QString nazwa = QStringLiteral("Courier New");
    double rozmiar = 10;
    bool pogrubiona = false, kursywa = false, podkreslona = false;
};
OstatniaCzcionka& Ostatnia() {
    static OstatniaCzcionka c;
    return c;
}

// The files of the PDF jobs of a run: the first job writes the named file, each later one the next free name
// beside it ("wydruk.pdf", "wydruk-2.pdf", "wydruk-3.pdf", ...), so that every copy and document is kept.
QString PlikZadaniaPdf(const QString& nazwany) {
    static QHash<QString, int> nastepne;  // the named file: the number its next job tries first
    const QFileInfo plik(nazwany);
    const QString klucz = plik.absoluteFilePath();
    const auto it = nastepne.find(klucz);
    if (it == nastepne.end()) {
        nastepne.insert(klucz, 2);
        return nazwany;
    }
    const QString rozszerzenie = plik.suffix().isEmpty() ? QString() : u'.' + plik.suffix();
    const QString poczatek = plik.path() + u'/' + (plik.suffix().isEmpty() ? plik.fileName() : plik.completeBaseName()) + u'-';
    QString wolny;
    int n = it.value();
    do {
        wolny = poczatek + QString::number(n++) + rozszerzenie;
    } while (QFileInfo::exists(wolny));
    it.value() = n;
    return wolny;
}

bool BezTuszu(QStringView t) {
    for (const QChar z : t)
        if (!z.isSpace()) return false;
    return true;
}

// The scale of the fixed-pitch face: `kZnakowLinii` characters of its 10-point size across the printable
// width of the portrait sheet, whatever size it is printed at.
double SkalaStalej(const QPrinter& wzor) {
    static const double skala = [&wzor] {
        QPrinter pionowo(QPrinter::HighResolution);
        pionowo.setOutputFormat(QPrinter::PdfFormat);
        pionowo.setPageLayout(wzor.pageLayout());
        pionowo.setPageOrientation(QPageLayout::Portrait);
        QFont f(CzcionkaDrukarki(QStringLiteral("Courier New")));
        f.setStyleHint(QFont::TypeWriter);
        f.setPointSizeF(10);
        const double znak = QFontMetricsF(f, &pionowo).horizontalAdvance(QStringLiteral("0"));
        const double szerokosc = pionowo.pageLayout().paintRectPixels(pionowo.resolution()).width();
        return znak > 0 ? szerokosc / (ArkuszWydruku::kZnakowLinii * znak) : 1.0;
    }();
    return skala;
}

class QtPrinter : public Printer {
public:
    explicit QtPrinter(const QString& plikPdf) : drukarka_(QPrinter::HighResolution), plikPdf_(plikPdf) {
        if (!plikPdf.isEmpty()) drukarka_.setOutputFormat(QPrinter::PdfFormat);
        using namespace ArkuszWydruku;
        // A4 upright; a printer that cannot print as near the edge keeps its own wider margins.
        drukarka_.setFullPage(false);
        drukarka_.setPageSize(QPageSize(QPageSize::A4));
        drukarka_.setPageOrientation(QPageLayout::Portrait);
        drukarka_.setPageMargins(QMarginsF(kMarginesBocznyMm, kMarginesPionowyMm, kMarginesBocznyMm, kMarginesPionowyMm),
                                 QPageLayout::Millimeter);
        skalaStalej_ = SkalaStalej(drukarka_);
        const OstatniaCzcionka c = Ostatnia();
        podkreslona_ = c.podkreslona;
        Czcionka(c.nazwa, c.rozmiar, c.pogrubiona, c.kursywa);
    }
    ~QtPrinter() override {
        if (malarz_.isActive()) malarz_.end();
    }

    void Czcionka(const QString& nazwa, double rozmiar, bool pogrubiona, bool kursywa) override {
        if (blok_.zatrzymaj([=](Printer& p) { p.Czcionka(nazwa, rozmiar, pogrubiona, kursywa); })) return;
        Ostatnia() = {nazwa, rozmiar, pogrubiona, kursywa, podkreslona_};
        czcionka_ = Kroj(nazwa, rozmiar, pogrubiona, kursywa);
        czcionka_.setUnderline(podkreslona_);
        if (malarz_.isActive()) malarz_.setFont(czcionka_);
    }
    void Podkreslenie(bool podkreslona) override {
        if (blok_.zatrzymaj([podkreslona](Printer& p) { p.Podkreslenie(podkreslona); })) return;
        podkreslona_ = podkreslona;
        Ostatnia().podkreslona = podkreslona;
        czcionka_.setUnderline(podkreslona);
        if (malarz_.isActive()) malarz_.setFont(czcionka_);
    }
    void Poziomo(bool poziomo) override {
        drukarka_.setPageOrientation(poziomo ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (formularz_) MarginesyDrukarki();
    }
    // A form's lines place the text on its sheet: on the whole area the printer can print, at the sizes they
    // name, and no page is begun for them at the bottom of that area.
    void NaFormularzu() override {
        formularz_ = true;
        skalaStalej_ = 1;
        MarginesyDrukarki();
        const OstatniaCzcionka c = Ostatnia();
        Czcionka(c.nazwa, c.rozmiar, c.pogrubiona, c.kursywa);
    }
    bool Przyjety() const override { return przyjety_; }
    QString UcietaLiczba() const override { return ucieta_; }
    void Pozycja(double x, double y) override {
        if (blok_.zatrzymaj([x, y](Printer& p) { p.Pozycja(x, y); })) return;
        x_ = x;
        y_ = y;
        sprawdzona_ = false;
    }
    double PozycjaX() const override { return x_; }
    double PozycjaY() const override { return y_; }
    double SzerokoscStrony() const override { return NaTwipy(Pole().width()); }
    double WysokoscStrony() const override { return NaTwipy(Pole().height()); }
    double SzerokoscTekstu(const QString& tekst) const override {
        return NaTwipy(QFontMetricsF(czcionka_, const_cast<QPrinter*>(&drukarka_)).horizontalAdvance(tekst));
    }
    double SzerokoscWCzcionce(const QString& tekst, const QString& nazwa, double rozmiar, bool pogrubiona) const override {
        return NaTwipy(QFontMetricsF(Kroj(nazwa, rozmiar, pogrubiona, false), const_cast<QPrinter*>(&drukarka_))
                           .horizontalAdvance(tekst));
    }

    void Linia(const QString& tekst) override {
        if (blok_.zatrzymaj([tekst](Printer& p) { p.Linia(tekst); })) return;
        Tekst(tekst);
        NowaLinia();
    }
    // A text that would pass the right edge goes on at the left margin of the next line, broken after its
    // last blank that fits (or inside a word longer than the line); blanks past the edge are not carried.
    // On a pre-printed form a line keeps its place: what passes the edge is cut off there, unless that would
    // take digits off a number; the document is then dropped at its end rather than printed with a wrong
    // number.
    void Tekst(const QString& tekst) override {
        if (blok_.zatrzymaj([tekst](Printer& p) { p.Tekst(tekst); })) return;
        Rozpocznij();
        const QFontMetricsF m(czcionka_, &drukarka_);
        if (formularz_) {
            if (!BezTuszu(tekst)) NaStronie();
            const double wolne = SzerokoscStrony() - x_;
            qsizetype n = 0;
            while (n < tekst.size() && NaTwipy(m.horizontalAdvance(tekst.left(n + 1))) <= wolne + 0.5) ++n;
            if (ucieta_.isEmpty() && !mierzenie_) ucieta_ = ArkuszWydruku::LiczbaPoCieciu(tekst, n);
            Rysuj(m, tekst.left(n));
            return;
        }
        QString reszta = tekst;
        while (!reszta.isEmpty()) {
            if (BezTuszu(reszta)) {
                x_ += NaTwipy(m.horizontalAdvance(reszta));
                return;
            }
            NaStronie();
            const double wolne = SzerokoscStrony() - x_;
            qsizetype n = reszta.size();
            while (n > 0 && reszta[n - 1].isSpace()) --n;
            if (NaTwipy(m.horizontalAdvance(reszta.left(n))) <= wolne + 0.5) {
                Rysuj(m, reszta);
                return;
            }
            n = Mieszczace(m, reszta, wolne);
            if (n == 0 && x_ <= 0) n = 1;  // a sign wider than the page: printed all the same
            Rysuj(m, reszta.left(n));
            NowaLinia();
            reszta = reszta.mid(n);
            while (!reszta.isEmpty() && reszta.front().isSpace()) reszta.remove(0, 1);
        }
    }
    void NowaStrona() override {
        if (blok_.zatrzymaj([](Printer& p) { p.NowaStrona(); })) return;
        Rozpocznij();
        if (!mierzenie_) drukarka_.newPage();
        x_ = y_ = 0;
        sprawdzona_ = false;
    }
    void ObrazStrony(const QByteArray& obraz) override {
        if (blok_.zatrzymaj([obraz](Printer& p) { p.ObrazStrony(obraz); })) return;
        Rozpocznij();
        if (mierzenie_) return;
        QImage strona;
        if (!strona.loadFromData(obraz)) return;
        const QRectF pole = malarz_.viewport();
        const QSizeF rozmiar = QSizeF(strona.size()).scaled(pole.size(), Qt::KeepAspectRatio);
        malarz_.drawImage(QRectF(pole.topLeft(), rozmiar), strona);
    }
    // A text wider or longer than its box goes on past it rather than being clipped at its sides, so that
    // no value in a box loses a digit.
    void TekstWPolu(double x, double y, double szerokosc, double wysokosc, const QString& tekst) override {
        Rozpocznij();
        malarz_.drawText(Prostokat(x, y, szerokosc, wysokosc),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, tekst);
    }
    void Ramka(double x, double y, double szerokosc, double wysokosc) override {
        Rozpocznij();
        malarz_.save();
        malarz_.setBrush(Qt::NoBrush);
        malarz_.drawRect(Prostokat(x, y, szerokosc, wysokosc));
        malarz_.restore();
    }
    void Kreska(double x1, double y1, double x2, double y2) override {
        Rozpocznij();
        malarz_.drawLine(QPointF(NaUrzadzenie(x1), NaUrzadzenie(y1)), QPointF(NaUrzadzenie(x2), NaUrzadzenie(y2)));
    }
    void Obraz(double x, double y, double szerokosc, double wysokosc, const QString& plik) override {
        Rozpocznij();
        QImage obraz;
        if (!obraz.load(plik)) return;
        malarz_.drawImage(Prostokat(x, y, szerokosc, wysokosc), obraz);
    }
    void Koniec() override {
        Razem(false);
        if (!ucieta_.isEmpty()) {
            Porzuc();
            przyjety_ = false;
            return;
        }
        if (!malarz_.isActive()) Rozpocznij();
        przyjety_ = malarz_.end() && drukarka_.printerState() != QPrinter::Error;
    }
    void Anuluj() override {
        blok_.zamknij();
        Porzuc();
    }

    void Razem(bool poczatek) override {
        if (poczatek) {
            blok_.otworz();
            return;
        }
        if (!blok_.otwarty()) return;
        const std::vector<BlokRazem::Krok> kroki = blok_.zamknij();
        // Measured first without printing, from where the block begins: one the bottom of the sheet would
        // break begins a new page.
        const double x = x_, y = y_;
        const bool sprawdzona = sprawdzona_, podkreslona = podkreslona_;
        const QFont czcionka = czcionka_;
        const OstatniaCzcionka ostatnia = Ostatnia();
        mierzenie_ = true;
        przelamane_ = 0;
        BlokRazem::odtworz(kroki, *this);
        mierzenie_ = false;
        x_ = x;
        y_ = y;
        sprawdzona_ = sprawdzona;
        podkreslona_ = podkreslona;
        czcionka_ = czcionka;
        Ostatnia() = ostatnia;
        if (malarz_.isActive()) malarz_.setFont(czcionka_);
        if (przelamane_ > 0 && x_ <= 0 && y_ > 0) {
            Rozpocznij();
            drukarka_.newPage();
            y_ = 0;
            sprawdzona_ = false;
        }
        BlokRazem::odtworz(kroki, *this);
    }

private:
    // The type Czcionka sets: "Courier New" and the other fixed-pitch faces at the scale of the text
    // printouts (1 on a form).
    QFont Kroj(const QString& nazwa, double rozmiar, bool pogrubiona, bool kursywa) const {
        const QString rodzina = CzcionkaDrukarki(nazwa);
        QFont f(rodzina);
        const bool stala = rodzina == CzcionkaDrukarki(QString()) || QFontDatabase::isFixedPitch(rodzina);
        f.setPointSizeF((rozmiar > 0 ? rozmiar : 10) * (stala ? skalaStalej_ : 1.0));
        f.setBold(pogrubiona);
        f.setItalic(kursywa || nazwa.compare(QStringLiteral("Italic"), Qt::CaseInsensitive) == 0);
        f.setStyleHint(QFont::TypeWriter);
        return f;
    }
    // The page of a form: the printer's own least margins, so that the page is all it can print on (the
    // whole sheet for a PDF file).
    void MarginesyDrukarki() {
        const QPageLayout uklad = drukarka_.pageLayout();
        drukarka_.setPageMargins(uklad.minimumMargins(), uklad.units());
    }
    void Rozpocznij() {
        if (malarz_.isActive()) return;
        if (!plikPdf_.isEmpty()) {
            plikZadania_ = PlikZadaniaPdf(plikPdf_);
            drukarka_.setOutputFileName(plikZadania_);
        }
        malarz_.begin(&drukarka_);
        malarz_.setFont(czcionka_);
    }
    // The document dropped unsent: a PDF job leaves no file behind.
    void Porzuc() {
        if (!malarz_.isActive()) return;
        drukarka_.abort();
        malarz_.end();
        if (!plikZadania_.isEmpty()) QFile::remove(plikZadania_);
    }
    // Before the first printed sign of a line: a line that would pass the bottom goes on a new page.
    void NaStronie() {
        if (sprawdzona_) return;
        sprawdzona_ = true;
        if (formularz_ || !ArkuszWydruku::PoDolnejKrawedzi(y_, WysokoscLinii(), WysokoscStrony())) return;
        ++przelamane_;
        if (!mierzenie_) drukarka_.newPage();
        y_ = 0;
    }
    void NowaLinia() {
        x_ = 0;
        y_ += WysokoscLinii();
        sprawdzona_ = false;
    }
    void Rysuj(const QFontMetricsF& m, const QString& t) {
        if (!mierzenie_) malarz_.drawText(QPointF(NaUrzadzenie(x_), NaUrzadzenie(y_) + m.ascent()), t);
        x_ += NaTwipy(m.horizontalAdvance(t));
    }
    // How many signs of `t` fit in `wolne` twips, ending after a blank where one falls in the part that fits.
    qsizetype Mieszczace(const QFontMetricsF& m, const QString& t, double wolne) const {
        qsizetype n = 0;
        while (n < t.size() && NaTwipy(m.horizontalAdvance(t.left(n + 1))) <= wolne + 0.5) ++n;
        if (n == 0 || n == t.size()) return n;
        for (qsizetype i = n; i > 0; --i)
            if ((t[i].isSpace() || t[i - 1].isSpace()) && !BezTuszu(QStringView(t).left(i))) return i;
        return n;
    }
    QRectF Prostokat(double x, double y, double szerokosc, double wysokosc) const {
        return QRectF(NaUrzadzenie(x), NaUrzadzenie(y), NaUrzadzenie(szerokosc), NaUrzadzenie(wysokosc));
    }
    QRectF Pole() const { return drukarka_.pageLayout().paintRectPixels(drukarka_.resolution()); }
    double NaUrzadzenie(double twipy) const { return twipy * drukarka_.resolution() / 1440.0; }
    double NaTwipy(double punkty) const { return punkty * 1440.0 / drukarka_.resolution(); }
    double WysokoscLinii() const {
        const QFontMetricsF m(czcionka_, &drukarka_);
        return NaTwipy(m.lineSpacing());
    }

    QPrinter drukarka_;
    QString plikPdf_;
    QString plikZadania_;  // the PDF file of this document once it is begun
    QString ucieta_;       // the number a line of the form would have lost at the right edge
    QPainter malarz_;
    QFont czcionka_;
    double skalaStalej_ = 1;
    bool podkreslona_ = false;
    bool przyjety_ = false;
    bool formularz_ = false;
    bool sprawdzona_ = false;  // the current line was checked against the bottom of the page
    double x_ = 0, y_ = 0;
    BlokRazem blok_;
    bool mierzenie_ = false;  // a block is being measured: nothing is printed
    int przelamane_ = 0;      // the pages the measured block would begin at the bottom of a sheet
};

}  // namespace

QString CzcionkaDrukarki(const QString& nazwa) {
    if (nazwa.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0 || nazwa.isEmpty() ||
        nazwa.compare(QStringLiteral("Italic"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return nazwa;
}

std::unique_ptr<Printer> NowyWydrukSystemowy(const QString& plikPdf) {
    QString pdf = plikPdf;
    if (pdf.isEmpty()) pdf = qEnvironmentVariable("TORVAN_WYDRUK_PDF");
    if (pdf.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty()) return nullptr;
    return std::make_unique<QtPrinter>(pdf);
}

QString BrakDrukarki() { return QStringLiteral("Brak drukarki w systemie - wydruk nie został wykonany !"); }
