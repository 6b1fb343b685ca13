#include "ui/common/ekran.h"

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* kDopasowane = "torvanDopasowaneDoEkranu";

bool OknoDoDopasowania(const QWidget* w) {
    if (!w->isWindow() || w->property(kDopasowane).toBool()) return false;
    const Qt::WindowType typ = w->windowType();
    return typ == Qt::Window || typ == Qt::Dialog;
}

// The contents of a window moved into a scrolling frame that fills it.
void Przewijaj(QWidget* okno) {
    auto* przewijanie = new QScrollArea;
    przewijanie->setObjectName(QString::fromUtf8(kPrzewijanieOkna));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    if (auto* glowne = qobject_cast<QMainWindow*>(okno)) {
        QWidget* srodek = glowne->takeCentralWidget();
        if (!srodek) return;
        przewijanie->setWidget(srodek);
        glowne->setCentralWidget(przewijanie);
        return;
    }
    QLayout* uklad = okno->layout();
    if (!uklad) return;
    auto* tresc = new QWidget;
    // The controls placed outside the layout (calendars, pop-up lists) move along, where they were.
    const QList<QWidget*> luzne = okno->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    tresc->setLayout(uklad);
    for (QWidget* k : luzne) {
        if (k->isWindow() || k->parentWidget() != okno) continue;
        const QRect miejsce = k->geometry();
        const bool widoczna = !k->isHidden();
        k->setParent(tresc);
        k->setGeometry(miejsce);
        k->setVisible(widoczna);
    }
    przewijanie->setWidget(tresc);
    auto* nowy = new QVBoxLayout(okno);
    nowy->setContentsMargins(0, 0, 0, 0);
    nowy->addWidget(przewijanie);
    przewijanie->show();
}

class FiltrOkien : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obiekt, QEvent* e) override {
        if (e->type() == QEvent::Show && obiekt->isWidgetType()) {
            auto* w = static_cast<QWidget*>(obiekt);
            if (OknoDoDopasowania(w)) DopasujDoEkranu(w);
        }
        return false;
    }
};

}  // namespace

int SzerokoscNaKolumny(const QTableView* siatka) {
    const int pelna = siatka->horizontalHeader()->length() + siatka->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      2 * siatka->frameWidth() + 2;
    const QScreen* ekran = siatka->screen() ? siatka->screen() : QGuiApplication::primaryScreen();
    if (!ekran) return pelna;
    // The window's margins and frame beside the grid.
    return std::min(pelna, ekran->availableGeometry().width() - 40);
}

void UstawOknaNaEkranie(QApplication& aplikacja) { aplikacja.installEventFilter(new FiltrOkien(&aplikacja)); }

void DopasujDoEkranu(QWidget* okno) {
    okno->setProperty(kDopasowane, true);
    QScreen* ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    const QRect dostepne = ekran->availableGeometry();
    // The frame the window manager adds, where it is known already.
    const QSize ramka = (okno->frameGeometry().size() - okno->geometry().size()).expandedTo(QSize(0, 0));
    const QSize najwieksze = dostepne.size() - ramka;

    // The contents scroll only where the controls cannot be squeezed into the screen.
    const QSize najmniejsze = okno->minimumSizeHint().expandedTo(okno->minimumSize());
    QSize rozmiar = okno->size().expandedTo(najmniejsze);
    if (okno->layout() && !okno->testAttribute(Qt::WA_Resized)) rozmiar = rozmiar.expandedTo(okno->sizeHint());
    if (najmniejsze.width() > najwieksze.width() || najmniejsze.height() > najwieksze.height()) {
        const QSize tresc = rozmiar;
        okno->setMinimumSize(0, 0);
        Przewijaj(okno);
        // The scroll bar of one direction takes room from the other.
        const int pasek = okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
        rozmiar = QSize(tresc.width() + (tresc.height() > najwieksze.height() ? pasek : 0),
                        tresc.height() + (tresc.width() > najwieksze.width() ? pasek : 0))
                      .boundedTo(najwieksze);
    }
    // A window that fits keeps the size it opens at.
    if (okno->width() > najwieksze.width() || okno->height() > najwieksze.height() ||
        okno->findChild<QScrollArea*>(QString::fromUtf8(kPrzewijanieOkna), Qt::FindDirectChildrenOnly))
        okno->resize(rozmiar.boundedTo(najwieksze));
    rozmiar = okno->size();

    // Placed so that its frame lies on the screen.
    QPoint miejsce = okno->pos();
    const QSize calosc = rozmiar + ramka;
    miejsce.setX(std::clamp(miejsce.x(), dostepne.left(), std::max(dostepne.left(), dostepne.right() + 1 - calosc.width())));
    miejsce.setY(std::clamp(miejsce.y(), dostepne.top(), std::max(dostepne.top(), dostepne.bottom() + 1 - calosc.height())));
    okno->move(miejsce);
}
