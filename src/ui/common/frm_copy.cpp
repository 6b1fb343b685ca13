#include "ui/common/frm_copy.h"

#include "ui/common/mdi_form1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frm_copy> okno;
void Zniszcz() { delete okno.data(); }
const QString kTytul = QStringLiteral("Kopiowanie plików do archiwum");
}  // namespace

frm_copy* frm_copy::Okno() {
    if (!okno) {
        okno = new frm_copy;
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
    repaint();
}

PostepArchiwum PostepArchiwumOkien() {
    PostepArchiwum p;
    p.pokaz = [](PostepArchiwum::Okno o, const QString& tytul, int maksimum) {
        if (o == PostepArchiwum::Okno::Kopiowanie) frm_copy::Okno()->pokaz(tytul);
        else MDIForm1::Okno()->pokaz(maksimum, tytul);
    };
    p.tytul = [](const QString& t) { MDIForm1::Okno()->setWindowTitle(t); };
    p.ustaw = [](int w) { MDIForm1::Okno()->ustaw(w); };
    p.ukryj = [] {
        frm_copy::Okno()->hide();
        MDIForm1::Okno()->ukryj();
    };
    p.sygnal = [] { QApplication::beep(); };
    return p;
}
