#include "ui/sales/kontrolki_faktury.h"

#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace OknoFaktury {

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int znaki) {
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa);
    if (znaki) p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QString(znaki, u'W')) / 2 + 16);
    return p;
}

QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, const QString& tekst) {
    auto* c = Kontrolka<QComboBox>(rodzic, nazwa);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(pozycje);
    c->setEditText(tekst);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

void Para(QGridLayout* g, int wiersz, int kolumna, const QString& napis, QWidget* pole, int rozpietosc) {
    g->addWidget(Napis(g->parentWidget(), napis, pole), wiersz, kolumna);
    g->addWidget(pole, wiersz, kolumna + 1, 1, rozpietosc);
}

void Szerokosci(QTableView* s, int kolumny, int (*szerokosc)(int)) {
    for (int k = 0; k < kolumny; ++k) {
        if (const int twipy = szerokosc(k)) SzerokoscKolumny(s, k, twipy);
        else s->setColumnWidth(k, std::max(s->columnWidth(k), s->horizontalHeader()->sectionSizeHint(k)));
    }
}

KalendarzPola::KalendarzPola(QLineEdit* pole, QCalendarWidget* kalendarz, QWidget* dalej)
    : QObject(pole), pole_(pole), kalendarz_(kalendarz), dalej_(dalej) {
    kalendarz_->setWindowFlag(Qt::Popup);
    kalendarz_->hide();
    QObject::connect(pole_, &QLineEdit::textChanged, kalendarz_, &QWidget::hide);
    pole_->installEventFilter(this);
}

bool KalendarzPola::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt != pole_) return false;
    if (KlawiszEnter(e)) {
        kalendarz_->hide();
        if (dalej_) dalej_->setFocus();
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) {
        kalendarz_->move(pole_->mapToGlobal(QPoint(0, pole_->height())));
        kalendarz_->show();
        pole_->setFocus();
    }
    return false;
}

}  // namespace OknoFaktury
