#include "ui/common/kalendarz_pola.h"

#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>

#include <algorithm>

KalendarzPola::KalendarzPola(QLineEdit* pole, QCalendarWidget* kalendarz, QWidget* dalej)
    : QObject(pole), pole_(pole), kalendarz_(kalendarz), dalej_(dalej) {
    // A child of the window laid over it, not a window of its own: a pop-up window would take the keyboard
    // from the box.
    kalendarz_->setParent(pole_->window(), Qt::Widget);
    kalendarz_->setFocusPolicy(Qt::ClickFocus);
    kalendarz_->hide();
    QObject::connect(pole_, &QLineEdit::textChanged, kalendarz_, &QWidget::hide);
    QObject::connect(kalendarz_, &QCalendarWidget::clicked, this, &KalendarzPola::wybrano);
    pole_->installEventFilter(this);
    // Shown before the key reaches the box: a key that changes the text hides it again at once.
    NaKlawisz(pole_, [this](QKeyEvent* k) {
        if (!KlawiszEnter(k)) {
            pokaz();
            return false;
        }
        kalendarz_->hide();
        if (dalej_) dalej_->setFocus();
        return true;
    });
}

QString KalendarzPola::Tekst(const QDate& dzien) { return dzien.toString(QStringLiteral("dd-MM-yyyy")); }

bool KalendarzPola::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == pole_ && e->type() == QEvent::MouseButtonPress) pokaz();
    return false;
}

void KalendarzPola::pokaz() {
    // The box's window may have changed since the calendar was made (a box laid into a scrolled page).
    QWidget* okno = pole_->window();
    if (kalendarz_->parentWidget() != okno) kalendarz_->setParent(okno, Qt::Widget);
    // Every week of the month shown: the size hint with half a line to spare for the digits of the last week.
    const QSize rozmiar = kalendarz_->sizeHint() + QSize(0, kalendarz_->fontMetrics().height() / 2);
    kalendarz_->resize(rozmiar);
    // Under the box; above it when the window ends first; always within the window.
    const QPoint gora = pole_->mapTo(okno, QPoint(0, 0));
    int y = gora.y() + pole_->height();
    if (y + rozmiar.height() > okno->height() && gora.y() - rozmiar.height() >= 0) y = gora.y() - rozmiar.height();
    const int x = std::clamp(gora.x(), 0, std::max(0, okno->width() - rozmiar.width()));
    kalendarz_->move(x, std::clamp(y, 0, std::max(0, okno->height() - rozmiar.height())));
    kalendarz_->raise();
    kalendarz_->show();
}

void KalendarzPola::wybrano(const QDate& dzien) {
    pole_->setText(Tekst(dzien));
    kalendarz_->hide();
    if (dalej_) dalej_->setFocus();
    else pole_->setFocus();
}
