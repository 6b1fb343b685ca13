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

namespace {
// The width a box leaves for its text.
int MiejsceNaTekst(const QLineEdit* p) {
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
        if (!w->isVisibleTo(okno)) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            const bool wysokosc = l->wordWrap() ? l->height() < l->heightForWidth(l->width()) : false;
            if (l->width() < l->minimumSizeHint().width() || wysokosc) uciety(l, l->text());
        } else if (auto* p = qobject_cast<QLineEdit*>(w)) {
            if (fm.horizontalAdvance(p->displayText()) > MiejsceNaTekst(p)) uciety(p, p->text());
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) {
            QStyleOptionComboBox opcje;
            opcje.initFrom(c);
            const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, c);
            if (fm.horizontalAdvance(c->currentText()) > r.width() - 4) uciety(c, c->currentText());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            if (b->width() < b->minimumSizeHint().width() ||
                (qobject_cast<QPushButton*>(b) && fm.horizontalAdvance(Bez(b->text())) + 8 > b->width()))
                uciety(b, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            if (g->width() < g->minimumSizeHint().width()) uciety(g, g->title());
        } else if (auto* n = qobject_cast<QHeaderView*>(w); n && n->orientation() == Qt::Horizontal) {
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
        if (!w->isVisibleTo(okno) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        const bool pole = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                          (qobject_cast<QTableView*>(w) && !qobject_cast<QCalendarWidget*>(w->parentWidget()));
        if (!pole) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty()) bez << Nazwa(w);
    }
    return bez.join(u' ').toStdString();
}

