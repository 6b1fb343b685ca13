/*
 * Paints a chart as a list of rectangles, labels and lines, scaled from chart units to the
 * widget's current size. The widget only refers to the chart, so its owner must keep it alive and
 * call update() after changing it.
 */
#include "ui/reports/widok_wykresu.h"

#include "core/reports/wykres.h"
#include "ui/common/wyglad.h"

#include <QPainter>

namespace {
// The colour value 0xBBGGRR.
QColor Kolor(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Maps a fill style number to a Qt brush. An unlisted number gives NoBrush, so the bar is drawn as
// an outline only.
Qt::BrushStyle Wzor(int styl) {
    switch (styl) {
    case StylWypelnienia::Pelny: return Qt::SolidPattern;
    case StylWypelnienia::Poziome: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case StylWypelnienia::UkosneWDol: return Qt::FDiagPattern;
    case StylWypelnienia::Krzyzowe: return Qt::CrossPattern;
    case StylWypelnienia::UkosneKrzyzowe: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}
}  // namespace

WidokWykresu::WidokWykresu(const Wykres& wykres, double szerokosc, double wysokosc, QWidget* rodzic)
    : QWidget(rodzic), wykres_(wykres), szerokosc_(szerokosc), wysokosc_(wysokosc) {
    // Needed for the white palette colour below to be painted as the background before paintEvent.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

QSize WidokWykresu::sizeHint() const { return {Piksele(static_cast<int>(szerokosc_)), Piksele(static_cast<int>(wysokosc_))}; }
QSize WidokWykresu::minimumSizeHint() const { return sizeHint() * 0.8; }

void WidokWykresu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The axes scale separately, so the chart fills the widget and may change its proportions.
    // With 11880 units on 594 pixels sx is 0.05, and x = 1188 lands at 59.4.
    const double sx = width() / szerokosc_, sy = height() / wysokosc_;
    QFont f = font();
    p.setFont(f);
    // Elements are painted in list order, so later ones cover earlier ones.
    for (const ElementWykresu& e : wykres_.elementy()) {
        switch (e.rodzaj) {
        case RodzajElementuWykresu::Prostokat: {
            // Without this, the pen would still draw a line for a bar of no height.
            if (e.wysokosc <= 0) break;
            const QRectF r(e.x * sx, e.y * sy, e.szerokosc * sx, e.wysokosc * sy);
            p.setPen(QPen(Kolor(e.kolor)));
            p.setBrush(QBrush(Kolor(e.kolor), Wzor(e.styl)));
            p.drawRect(r);
            break;
        }
        case RodzajElementuWykresu::Etykieta: {
            if (e.tekst.isEmpty()) break;
            p.setPen(Qt::black);
            const double w = e.szerokosc > 0 ? e.szerokosc * sx : p.fontMetrics().horizontalAdvance(e.tekst) + 2;
            // The box is never narrower than the text plus 2 pixels, as the font does not scale
            // with the chart: a 30 pixel box for a 40 pixel text becomes 42.
            p.drawText(QRectF(e.x * sx, e.y * sy, std::max(w, p.fontMetrics().horizontalAdvance(e.tekst) + 2.0),
                              p.fontMetrics().height()),
                       Qt::AlignLeft | Qt::AlignTop, e.tekst);
            break;
        }
        case RodzajElementuWykresu::Linia:
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(e.x * sx, e.y * sy), QPointF(e.x2 * sx, e.y2 * sy));
            break;
        }
    }
}
