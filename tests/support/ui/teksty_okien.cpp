/*
 * Inspects a window's widget tree and reports what a user would find cut, unnamed, off the screen
 * or hidden. The checks that return a std::string walk the descendants that isVisibleTo counts as
 * shown, collect an entry per finding and join them, so an empty string means that nothing was
 * found. No state is kept between calls. Sizes are read as they stand, so the window must be laid
 * out before a check runs and, for PozaEkranem, already be in its place on the screen.
 */
#include "support/ui/teksty_okien.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QTableView>
#include <QAbstractSpinBox>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QPlainTextEdit>

#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"

namespace {
// The width a box leaves for its text.
int MiejsceNaTekst(const QLineEdit* p) {
    // The option is filled by hand because QLineEdit's own initStyleOption is protected. From the
    // style's contents rectangle the text margins and 2 pixels at each side come off: 100 pixels
    // without text margins leave 96.
    QStyleOptionFrame opcje;
    opcje.initFrom(p);
    opcje.rect = p->rect();
    opcje.lineWidth = p->hasFrame() ? p->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcje, p) : 0;
    const QRect r = p->style()->subElementRect(QStyle::SE_LineEditContents, &opcje, p);
    return r.width() - p->textMargins().left() - p->textMargins().right() - 4;  // the box's own margin of 2
}

}  // namespace

QString Bez(QString t) { return t.remove(u'&'); }

QString Nazwa(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
}

std::string UcieteTeksty(QWidget* okno) {
    QStringList uciete;
    auto uciety = [&](const QWidget* w, const QString& tekst) { uciete << Nazwa(w) + QStringLiteral(": ") + tekst; };
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        // This asks whether the widget would show once okno does, so a hidden tab page is passed
        // over while a window not yet shown can still be examined.
        if (!w->isVisibleTo(okno)) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            // A wrapping label can lose lines although its width fits, so its height is compared
            // with what the text needs at the present width.
            const bool wysokosc = l->wordWrap() ? l->height() < l->heightForWidth(l->width()) : false;
            if (l->width() < l->minimumSizeHint().width() || wysokosc) uciety(l, l->text());
        } else if (auto* p = qobject_cast<QLineEdit*>(w)) {
            // The displayed text is measured, so a box in password mode is judged by its masking
            // characters and not by what was typed.
            if (fm.horizontalAdvance(p->displayText()) > MiejsceNaTekst(p)) uciety(p, p->text());
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) {
            // An editable combo box does not get here: its inner line edit turns up in
            // findChildren by itself and is measured by the branch above.
            QStyleOptionComboBox opcje;
            opcje.initFrom(c);
            const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, c);
            if (fm.horizontalAdvance(c->currentText()) > r.width() - 4) uciety(c, c->currentText());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            // The second test drops the access-key mark, which takes no width on the screen, and
            // wants 8 pixels beyond the text: a caption of 60 pixels needs a button of at least
            // 68.
            if (b->width() < b->minimumSizeHint().width() ||
                (qobject_cast<QPushButton*>(b) && fm.horizontalAdvance(Bez(b->text())) + 8 > b->width()))
                uciety(b, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            if (g->width() < g->minimumSizeHint().width()) uciety(g, g->title());
        } else if (auto* n = qobject_cast<QHeaderView*>(w); n && n->orientation() == Qt::Horizontal) {
            // A hidden section has size 0 and is skipped, so hiding a column is not taken for
            // cutting its heading.
            for (int k = 0; k < n->count(); ++k)
                if (n->sectionSize(k) > 0 && n->sectionSize(k) < n->sectionSizeHint(k))
                    uciety(n, n->model()->headerData(k, Qt::Horizontal).toString());
        } else if (auto* k = qobject_cast<QCalendarWidget*>(w)) {
            if (k->height() < k->sizeHint().height() || k->width() < k->minimumSizeHint().width())
                uciety(k, QStringLiteral("kalendarz"));
        }
    }
    return uciete.join(u'\n').toStdString();
}

std::string BezNazwy(QWidget* okno) {
    QStringList bez;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        // The line edit inside a combo box is skipped because the box itself is the control that
        // has to carry the name.
        if (!w->isVisibleTo(okno) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        // Headers and the table inside a calendar are item views too, so they must be ruled out
        // explicitly.
        const bool pole = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                          (qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QHeaderView*>(w) &&
                           !qobject_cast<QCalendarWidget*>(w->parentWidget()));
        if (!pole) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // A name made of blanks counts as none, and so does a control that yields no accessible
        // interface.
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty()) bez << Nazwa(w);
    }
    return bez.join(u' ').toStdString();
}


namespace {
QString Prostokat(const QRect& r) {
    return QStringLiteral("%1,%2 %3 x %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// A control a user sees and works with, not a part of another control.
bool KontrolkaOkna(const QWidget* w, const QWidget* okno) {
    const bool rodzaj = qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
                        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                        qobject_cast<const QGroupBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
                        qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
                        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
    if (!rodzaj) return false;
    // The walk up rules out parts of a composite control, such as the line edit of a spin box.
    // Scroll areas rule out their contents as well, since those may be scrolled out of view; the
    // one named kPrzewijanieOkna is let through, so the controls in it are still checked.
    for (const QWidget* r = w->parentWidget(); r && r != okno; r = r->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(r) || qobject_cast<const QCalendarWidget*>(r) ||
            qobject_cast<const QComboBox*>(r) || qobject_cast<const QAbstractSpinBox*>(r) ||
            (qobject_cast<const QAbstractScrollArea*>(r) && r->objectName() != QString::fromUtf8(kPrzewijanieOkna)))
            return false;
    return true;
}
}  // namespace

std::string PozaEkranem(QWidget* okno) {
    QStringList poza;
    const QRect ekran = okno->screen()->geometry();
    // Larger than the screen, or placed past its edge (the frame a window manager adds aside).
    const QRect g = okno->geometry();
    // QRect::right() is left + width - 1, so a screen 1024 wide starting at 0 ends at 1023 and a
    // window's right edge may reach 1025 before it is reported, as long as its width stays within
    // 1024. The frame's top left corner gets no such slack.
    if (g.width() > ekran.width() || g.height() > ekran.height() || !ekran.contains(okno->frameGeometry().topLeft()) ||
        g.right() > ekran.right() + 2 || g.bottom() > ekran.bottom() + 2)
        poza << Nazwa(okno) + QStringLiteral(": ") + Prostokat(g);
    if (auto* p = okno->findChild<QScrollArea*>(QString::fromUtf8(kPrzewijanieOkna)); p && p->widget()) {
        const QSize tresc = p->widget()->size(), widok = p->viewport()->size();
        if (tresc.width() > widok.width() || tresc.height() > widok.height())
            poza << QStringLiteral("%1: przewijane %2 x %3 w %4 x %5")
                        .arg(Nazwa(okno)).arg(tresc.width()).arg(tresc.height()).arg(widok.width()).arg(widok.height());
    }
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(okno) || w->isWindow() || !KontrolkaOkna(w, okno)) continue;
        // Global coordinates let one rectangle be compared with the screen and then with each
        // ancestor; the walk ends after the window itself or at the first ancestor that cuts the
        // control.
        const QRect naEkranie(w->mapToGlobal(QPoint(0, 0)), w->size());
        bool cala = ekran.contains(naEkranie);
        // Whole inside each frame and box around it, up to the window.
        for (QWidget* r = w->parentWidget(); cala && r; r = r->isWindow() ? nullptr : r->parentWidget())
            cala = QRect(r->mapToGlobal(QPoint(0, 0)), r->size()).contains(naEkranie);
        if (!cala) poza << Nazwa(w) + QStringLiteral(": ") + Prostokat(naEkranie);
    }
    return poza.join(u'\n').toStdString();
}

int WidoczneWiersze(const QTableView* siatka) {
    const QHeaderView* wiersze = siatka->verticalHeader();
    const int wysokosc = siatka->viewport()->height();
    // Row heights add up until one no longer fits whole: in a viewport 100 high, rows of 30 reach
    // 30, 60, 90 and 120, so 3 count. A grid of just two such rows gives 2 + (100 - 60) / 30 = 3,
    // as the free space would hold another.
    int widoczne = 0;
    for (int r = 0, y = 0; r < wiersze->count(); ++r) {
        if (wiersze->isSectionHidden(r)) continue;
        y += wiersze->sectionSize(r);
        if (y > wysokosc) break;
        ++widoczne;
    }
    // Below the last row, room for more of the usual height.
    if (widoczne == wiersze->count()) widoczne += std::max(0, wysokosc - wiersze->length()) / wiersze->defaultSectionSize();
    return widoczne;
}

std::string UkryteWiersze(QWidget* okno) {
    QStringList ukryte;
    for (QTableView* s : okno->findChildren<QTableView*>()) {
        if (!s->isVisibleTo(okno) || !s->model()) continue;
        // Only a grid of fixed rows names them; a list of any length scrolls.
        const int wiersze = s->property(kStaleWierszeSiatki).toInt();
        // An unset property reads as 0, which is how ordinary lists drop out.
        if (wiersze <= 0) continue;
        if (const int widoczne = WidoczneWiersze(s); widoczne < wiersze)
            ukryte << QStringLiteral("%1: %2 z %3 wierszy").arg(Nazwa(s)).arg(widoczne).arg(wiersze);
    }
    return ukryte.join(u'\n').toStdString();
}
