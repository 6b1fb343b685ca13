/*
 * Puts an archive's progress on screen through callbacks that the archive calls while it holds the
 * window thread. pokaz picks one of two shared windows, while title changes and bar steps go to
 * MDIForm1 alone. ukryj hides both windows and ends the wait cursor.
 */
#include "ui/common/frm_copy.h"

#include "ui/common/mdi_form1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace {
// Turns null if the window is deleted, so Zniszcz then deletes nothing.
QPointer<frm_copy> okno;
void Zniszcz() { delete okno.data(); }
const QString kTytul = QStringLiteral("Kopiowanie plików do archiwum");
}  // namespace

frm_copy* frm_copy::Okno() {
    if (!okno) {
        okno = new frm_copy;
        // The window has no parent to delete it, so the application's shutdown does.
        qAddPostRoutine(Zniszcz);
    }
    return okno;
}

frm_copy::frm_copy() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frm_copy"));
    setWindowTitle(kTytul);
    Label1 = new QLabel(QStringLiteral("Pracuje nad tym"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Label1);
    resize(460, 80);
}

void frm_copy::pokaz(const QString& tytul) {
    setWindowTitle(tytul.isEmpty() ? kTytul : tytul);
    show();
    raise();
    // Paints at once, without waiting for the event loop.
    repaint();
}

PostepArchiwum PostepArchiwumOkien() {
    // The archive runs on the window thread: under the wait cursor from its first window to their hiding, and
    // every report of progress lets the windows paint (no input is taken meanwhile).
    auto kursor = std::make_shared<bool>(false);
    // pokaz and ukryj share one flag. Override cursors stack, so two pokaz calls push one cursor
    // and the single restore in ukryj clears it.
    PostepArchiwum p;
    p.pokaz = [kursor](PostepArchiwum::Okno o, const QString& tytul, int maksimum) {
        if (!*kursor) QApplication::setOverrideCursor(Qt::WaitCursor);
        *kursor = true;
        if (o == PostepArchiwum::Okno::Kopiowanie) frm_copy::Okno()->pokaz(tytul);
        else MDIForm1::Okno()->pokaz(maksimum, tytul);
    };
    p.tytul = [](const QString& t) { MDIForm1::Okno()->setWindowTitle(t); };
    p.ustaw = [](int w) {
        MDIForm1::Okno()->ustaw(w);
        // Clicks and keys stay queued until later.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    p.ukryj = [kursor] {
        frm_copy::Okno()->hide();
        MDIForm1::Okno()->ukryj();
        if (*kursor) QApplication::restoreOverrideCursor();
        *kursor = false;
    };
    p.sygnal = [] { QApplication::beep(); };
    return p;
}
