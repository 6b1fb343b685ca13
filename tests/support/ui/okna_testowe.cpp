#include "support/ui/okna_testowe.h"

#include "ui/app/okna_systemu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

void Kliknij(QWidget* w) {
    const QPointF p(2, 2);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(w, &wcisniecie);
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(w, &puszczenie);
}

void Klawisz(QWidget* w, int klawisz, const QString& tekst) {
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &e);
}

QAction* WpisWMenu(const QWidget& pasek, const QString& nazwa) {
    for (QAction* a : pasek.findChildren<QAction*>())
        if (a->objectName() == nazwa) return a;
    return nullptr;
}

SrodowiskoOkien::SrodowiskoOkien(const OpcjeSrodowiska& opcje, OknaSrodowiska okna) : SrodowiskoTestowe(opcje) {
    if (okna == OknaSrodowiska::Zadne) return;
    ZarejestrujOkna(this->okna, stan, uslugi);
    zbudujMenu();
}

void SrodowiskoOkien::zbudujMenu(const PoleceniaMenu& polecenia) { ZbudujMenuGlowne(pasek, kontekst, polecenia); }

void SrodowiskoOkien::wybierz(const QString& nazwa) {
    QAction* a = wpis(nazwa);
    ASSERT_NE(a, nullptr) << nazwa.toStdString();
    a->trigger();
}

QWidget* SrodowiskoOkien::zMenu(const QString& wpis, const QString& okno) {
    wybierz(wpis);
    return okna.otwarte(okno);
}
