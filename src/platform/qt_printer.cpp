#include "platform/qt_printer.h"

#include <QFont>
#include <QFontMetricsF>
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

class QtPrinter : public Printer {
public:
    explicit QtPrinter(const QString& plikPdf) : drukarka_(QPrinter::HighResolution) {
        if (!plikPdf.isEmpty()) {
            drukarka_.setOutputFormat(QPrinter::PdfFormat);
            drukarka_.setOutputFileName(plikPdf);
        }
        const OstatniaCzcionka c = Ostatnia();
        podkreslona_ = c.podkreslona;
        Czcionka(c.nazwa, c.rozmiar, c.pogrubiona, c.kursywa);
    }
    ~QtPrinter() override {
        if (malarz_.isActive()) malarz_.end();
    }

    void Czcionka(const QString& nazwa, double rozmiar, bool pogrubiona, bool kursywa) override {
        Ostatnia() = {nazwa, rozmiar, pogrubiona, kursywa, podkreslona_};
        czcionka_ = QFont(CzcionkaDrukarki(nazwa));
        czcionka_.setPointSizeF(rozmiar > 0 ? rozmiar : 10);
        czcionka_.setBold(pogrubiona);
        czcionka_.setItalic(kursywa);
        czcionka_.setUnderline(podkreslona_);
        czcionka_.setStyleHint(QFont::TypeWriter);
        if (malarz_.isActive()) malarz_.setFont(czcionka_);
    }
    void Podkreslenie(bool podkreslona) override {
        podkreslona_ = podkreslona;
        Ostatnia().podkreslona = podkreslona;
        czcionka_.setUnderline(podkreslona);
        if (malarz_.isActive()) malarz_.setFont(czcionka_);
    }
    void Poziomo(bool poziomo) override {
        drukarka_.setPageOrientation(poziomo ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    bool Przyjety() const override { return przyjety_; }
    void Pozycja(double x, double y) override {
        x_ = x;
        y_ = y;
    }
    double PozycjaX() const override { return x_; }
    double PozycjaY() const override { return y_; }

    void Linia(const QString& tekst) override {
        Tekst(tekst);
        x_ = 0;
        y_ += WysokoscLinii();
    }
    void Tekst(const QString& tekst) override {
        Rozpocznij();
        const QFontMetricsF m(czcionka_, &drukarka_);
        malarz_.drawText(QPointF(NaUrzadzenie(x_), NaUrzadzenie(y_) + m.ascent()), tekst);
        x_ += m.horizontalAdvance(tekst) * 1440.0 / drukarka_.resolution();
    }
    void NowaStrona() override {
        Rozpocznij();
        drukarka_.newPage();
        x_ = y_ = 0;
    }
    void ObrazStrony(const QByteArray& obraz) override {
        Rozpocznij();
        QImage strona;
        if (!strona.loadFromData(obraz)) return;
        const QRectF pole = malarz_.viewport();
        const QSizeF rozmiar = QSizeF(strona.size()).scaled(pole.size(), Qt::KeepAspectRatio);
        malarz_.drawImage(QRectF(pole.topLeft(), rozmiar), strona);
    }
    void Koniec() override {
        if (!malarz_.isActive()) Rozpocznij();
        przyjety_ = malarz_.end() && drukarka_.printerState() != QPrinter::Error;
    }
    void Anuluj() override {
        if (malarz_.isActive()) {
            drukarka_.abort();
            malarz_.end();
        }
    }

private:
    void Rozpocznij() {
        if (malarz_.isActive()) return;
        malarz_.begin(&drukarka_);
        malarz_.setFont(czcionka_);
    }
    double NaUrzadzenie(double twipy) const { return twipy * drukarka_.resolution() / 1440.0; }
    double WysokoscLinii() const {
        const QFontMetricsF m(czcionka_, &drukarka_);
        return m.lineSpacing() * 1440.0 / drukarka_.resolution();
    }

    QPrinter drukarka_;
    QPainter malarz_;
    QFont czcionka_;
    bool podkreslona_ = false;
    bool przyjety_ = false;
    double x_ = 0, y_ = 0;
};

}  // namespace

QString CzcionkaDrukarki(const QString& nazwa) {
    if (nazwa.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0 || nazwa.isEmpty())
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
