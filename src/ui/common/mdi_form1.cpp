/*
 * Keeps one progress window that all its users share through Okno, and drives its bar from the
 * window thread. PostepProcesu ties showing and hiding to its own lifetime, and PostepOdPierwszego
 * puts off creating one until the first report. DialogiPoPostepie hides the same window before it
 * passes a dialog on.
 */
#include "ui/common/mdi_form1.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

namespace {
// Turns null by itself when the window is deleted, so Okno can make a new one and Zniszcz never
// deletes the same window twice.
QPointer<MDIForm1> okno;
void Zniszcz() { delete okno.data(); }
}  // namespace

MDIForm1* MDIForm1::Okno() {
    if (!okno) {
        okno = new MDIForm1;
        qAddPostRoutine(Zniszcz);  // before the application's own end, while widgets may still go
    }
    return okno;
}

namespace {
const QString kTytul = QStringLiteral("Postęp procesu");
}

MDIForm1::MDIForm1() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(kTytul);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ProgressBar1);
    resize(420, 60);
}

void MDIForm1::pokaz(int maksimum, const QString& tytul) {
    setWindowTitle(tytul.isEmpty() ? kTytul : tytul);
    // The range goes first: after a run that ended at 300, a new maximum of 100 makes Qt reset the
    // bar, and setValue then puts it at 0.
    ProgressBar1->setRange(0, maksimum);
    ProgressBar1->setValue(0);
    show();
    raise();
    ProgressBar1->repaint();
}

void MDIForm1::ustaw(int wartosc) {
    // With a maximum of 120, a report of 130 becomes 120 and a repeated one returns early. Under a
    // maximum of 0, the bar without an end, a positive report becomes 0 and changes nothing.
    const int w = std::min(wartosc, ProgressBar1->maximum());
    if (w == ProgressBar1->value()) return;
    ProgressBar1->setValue(w);
    // Repainted in place: the read runs on the window thread and no events are taken meanwhile.
    if (isVisible() && w % 50 == 0) ProgressBar1->repaint();
}

void MDIForm1::ukryj() { hide(); }

void MDIForm1::zakonczZTytulem(const QString& tytul, int ms) {
    // A window already hidden, for instance by a dialog, gets neither the caption nor the pause.
    if (isVisible()) {
        setWindowTitle(tytul);
        repaint();
        // The work is over but the window thread is not free yet: the caption stays for the pause.
        QThread::msleep(static_cast<unsigned long>(ms));
    }
    hide();
}

PostepProcesu::PostepProcesu(int maksimum, const QString& tytul) { MDIForm1::Okno()->pokaz(maksimum, tytul); }

PostepProcesu::~PostepProcesu() { MDIForm1::Okno()->ukryj(); }

void PostepProcesu::operator()(int wartosc) const { MDIForm1::Okno()->ustaw(wartosc); }

void PostepOdPierwszego::zakoncz(const QString& tytul) {
    // The caption must come before the reset, which hides the window and would make
    // zakonczZTytulem skip it. A report after the reset shows the window anew.
    if (postep_) MDIForm1::Okno()->zakonczZTytulem(tytul);
    postep_.reset();
}

void PostepOdPierwszego::operator()(int wartosc) {
    if (!postep_) postep_.emplace(maksimum_, tytul_);
    (*postep_)(wartosc);
}

Odpowiedz DialogiPoPostepie::Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) {
    // Only the window is hidden; a PostepProcesu stays alive, and its later reports move the bar
    // without showing the window again.
    MDIForm1::Okno()->ukryj();
    return dialogi_.Komunikat(tekst, przyciski, ikona, tytul);
}

std::optional<QString> DialogiPoPostepie::Zapytaj(const QString& pytanie, const QString& tytul,
                                                  const QString& domyslny, bool maskowane) {
    MDIForm1::Okno()->ukryj();
    return dialogi_.Zapytaj(pytanie, tytul, domyslny, maskowane);
}

QString DialogiPoPostepie::WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr,
                                       bool doZapisu) {
    MDIForm1::Okno()->ukryj();
    return dialogi_.WybierzPlik(tytul, folder, filtr, doZapisu);
}

QString DialogiPoPostepie::WybierzFolder(const QString& tytul, const QString& folder) {
    MDIForm1::Okno()->ukryj();
    return dialogi_.WybierzFolder(tytul, folder);
}

std::optional<OpisCzcionki> DialogiPoPostepie::WybierzCzcionke(const OpisCzcionki& poczatkowa) {
    MDIForm1::Okno()->ukryj();
    return dialogi_.WybierzCzcionke(poczatkowa);
}
