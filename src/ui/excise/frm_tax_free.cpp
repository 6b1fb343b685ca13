/*
 * Draws the TAX FREE form from the element table FormularzTaxFree() and lets the document be saved
 * and printed. The document lives in e_; pola_ and etykiety_ find the controls by element name,
 * and the same names are the keys of e_.pola. pokaz() carries values from e_ to the controls and
 * zbierz() brings the boxes back. Saving and printing therefore collect first, call the core
 * function, and show the document again when it succeeds.
 */
#include "ui/excise/frm_tax_free.h"

#include "core/excise/formularz_tax_free.h"
#include "core/ports/printer.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

// Width and height are kept at one pixel or more, so a very thin element does not vanish when its
// size is scaled to 0.
QRect Miejsce(int x, int y, int w, int h) { return QRect(Piksele(x), Piksele(y), std::max(Piksele(w), 1), std::max(Piksele(h), 1)); }

void Czcionka(QWidget* w, const ElementTaxFree& e) {
    QFont f = CzcionkaOkien();
    // Size 8 keeps whatever size CzcionkaOkien gives; any other size is set in points.
    if (e.rozmiar != 8) f.setPointSizeF(e.rozmiar);
    f.setBold(e.pogrubiona);
    w->setFont(f);
}

void Tlo(QWidget* w, unsigned rgb) {
    QPalette p = w->palette();
    // A line edit paints its background from Base and a plain widget from Window, so setting both
    // serves either kind. fromRgb ignores the alpha bits, so 0xFFFFFF is opaque white.
    p.setColor(QPalette::Base, QColor::fromRgb(rgb));
    p.setColor(QPalette::Window, QColor::fromRgb(rgb));
    w->setPalette(p);
}

}  // namespace

frmTAXFREE::frmTAXFREE(AppState& stan, Uslugi& uslugi, const PrzekazanieTaxFree& p, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmTAXFREE"));
    setWindowTitle(QStringLiteral("frmTAXFREE"));
    // Without this a form placed inside a parent would not paint the Window colour set next.
    setAutoFillBackground(true);
    Tlo(this, 0xFFFFFF);
    using R = RodzajElementuTaxFree;
    int nr = 0;
    for (const ElementTaxFree& e : FormularzTaxFree()) {
        // Every element is counted, named or not, and the number goes into the names made up here:
        // a line in third place is "Line3", a nameless text there "Label103". An element inserted
        // into the table shifts the names after it.
        ++nr;
        const QRect m = Miejsce(e.x, e.y, e.szerokosc, e.wysokosc);
        switch (e.rodzaj) {
        case R::Ramka:
        case R::Kreska: {
            auto* f = Kontrolka<QFrame>(this, QStringLiteral("Line%1").arg(nr).toUtf8().constData());
            f->setFrameShape(e.rodzaj == R::Ramka ? QFrame::Box : QFrame::VLine);
            f->setGeometry(e.rodzaj == R::Ramka ? m : QRect(m.x(), m.y(), 2, m.height()));
            // Sent to the back, or a frame created after the fields it surrounds would lie over
            // them and take their clicks.
            f->lower();
            break;
        }
        case R::Logo: {
            auto* l = Kontrolka<QLabel>(this, e.nazwa.toUtf8().constData());
            l->setGeometry(m);
            l->setScaledContents(true);
            etykiety_.insert(e.nazwa, l);
            break;
        }
        case R::Pole: {
            auto* t = Kontrolka<QLineEdit>(this, e.nazwa.toUtf8().constData());
            t->setGeometry(m);
            t->setFrame(false);
            Czcionka(t, e);
            Tlo(t, e.tlo);
            t->setAccessibleName(e.nazwa);
            pola_.insert(e.nazwa, t);
            break;
        }
        case R::Tekst:
        case R::Etykieta: {
            const QString nazwa = e.nazwa.isEmpty() ? QStringLiteral("Label%1").arg(100 + nr) : e.nazwa;
            auto* l = Kontrolka<QLabel>(this, nazwa.toUtf8().constData(), e.tekst);
            l->setGeometry(m);
            l->setWordWrap(e.zawijany);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            Czcionka(l, e);
            // A Tekst keeps the wording of the table. An Etykieta is registered, so pokaz()
            // replaces its text with the document's value.
            if (e.rodzaj == R::Etykieta) etykiety_.insert(e.nazwa, l);
            break;
        }
        }
    }
    cmdZapisTAXFREE = Kontrolka<QPushButton>(this, "cmdZapisTAXFREE", QStringLiteral("&Zapis"));
    cmdZapisTAXFREE->setGeometry(Miejsce(240, 8520, 2655, 495));
    cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("&Drukuj"));
    cmdDrukuj->setGeometry(Miejsce(2880, 8520, 6975, 495));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    cmdKoniec->setGeometry(Miejsce(9960, 8520, 1455, 495));
    setFixedSize(Piksele(SzerokoscFormularzaTaxFree), Piksele(WysokoscFormularzaTaxFree));

    connect(cmdZapisTAXFREE, &QPushButton::clicked, this, &frmTAXFREE::cmdZapisTAXFREE_Click);
    connect(cmdDrukuj, &QPushButton::clicked, this, &frmTAXFREE::cmdDrukuj_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmTAXFREE::cmdKoniec_Click);

    // Form_Load
    e_ = OtworzTaxFree(stan_, p.plikFaktury, uslugi_.dialogs, p.plikZapisany, p.numer, p.kraj, p.pesel);
    // Has to come last: it needs e_ loaded, both maps filled and the buttons created.
    pokaz();
}

void frmTAXFREE::pokaz() {
    // A name missing from e_.pola yields an empty string, so the control is cleared and does not
    // keep an old value.
    for (auto it = pola_.begin(); it != pola_.end(); ++it) it.value()->setText(e_.pola.value(it.key()));
    for (auto it = etykiety_.begin(); it != etykiety_.end(); ++it)
        if (it.key() != u"Image2") it.value()->setText(e_.pola.value(it.key()));
    if (QLabel* logo = etykiety_.value(QStringLiteral("Image2"))) {
        // Image2 is left out of the loop above because setting a text on a label drops its
        // picture. Without a logo an empty pixmap removes the earlier one.
        logo->setPixmap(e_.logo ? QPixmap(*e_.logo) : QPixmap());
    }
    cmdZapisTAXFREE->setVisible(e_.przyciski);
    cmdDrukuj->setVisible(e_.przyciski);
}

void frmTAXFREE::zbierz() {
    for (auto it = pola_.begin(); it != pola_.end(); ++it) e_.pola[it.key()] = it.value()->text();
}

void frmTAXFREE::cmdZapisTAXFREE_Click() {
    zbierz();
    // When saving is refused, the boxes stay as the user typed them.
    if (ZapiszTaxFree(stan_, e_, uslugi_.dialogs)) pokaz();
}

void frmTAXFREE::cmdDrukuj_Click() {
    zbierz();
    // Checked before any printer is requested, so a refused document opens no print job.
    if (!MoznaDrukowacTaxFree(e_, uslugi_.dialogs)) return;
    const std::unique_ptr<Printer> oryginal = uslugi_.nowyWydruk();
    // The original and the copy are separate jobs, and both must be there before either is
    // printed. The second is not asked for when the first is missing.
    const std::unique_ptr<Printer> kopia = oryginal ? uslugi_.nowyWydruk() : nullptr;
    if (!oryginal || !kopia) return;
    if (DrukujTaxFree(e_, *oryginal, *kopia, uslugi_.dialogs)) pokaz();
}

void frmTAXFREE::cmdKoniec_Click() { close(); }
