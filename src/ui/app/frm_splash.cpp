/*
 * Shows the About box and turns clicks and keys in it into actions. The constructor builds the
 * controls inside one frame and ends by filling in the name and the version. QLabel has no clicked
 * signal, so two labels are watched through eventFilter, which passes a click to their handlers.
 * The web page and the help request go out through the dialogs and the launcher of uslugi_.
 */
#include "ui/app/frm_splash.h"

#include "core/app/o_programie.h"
#include "core/common/program.h"
#include "ui/common/kontrolki.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Both references are kept for the handlers, so the state and the services must outlive the box.
frmSplash::frmSplash(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setWindowTitle(QString());
    auto* uklad = new QVBoxLayout(this);
    fmokno1 = Kontrolka<QFrame>(this, "fmokno1");
    fmokno1->setFrameShape(QFrame::Box);
    uklad->addWidget(fmokno1);
    auto* siatka = new QGridLayout(fmokno1);

    imgLogo = Kontrolka<QLabel>(fmokno1, "imgLogo");
    imgLogo->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* orzel = Kontrolka<QLabel>(fmokno1, "orzeł");
    orzel->setPixmap(style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(48, 48));
    lblProductName = Kontrolka<QLabel>(fmokno1, "lblProductName");
    QFont duza = lblProductName->font();
    // Doubles the default size, so a 9 point font becomes 18 points.
    duza.setPointSizeF(duza.pointSizeF() * 2);
    duza.setBold(true);
    lblProductName->setFont(duza);
    lblVersion = Kontrolka<QLabel>(fmokno1, "lblVersion");
    auto* opis = Kontrolka<QLabel>(fmokno1, "lblOpis");
    opis->setText(QStringLiteral("Program dla małych firm: sprzedaż, zakupy, magazyn, księga i deklaracje podatkowe."));
    opis->setWordWrap(true);
    cmdStrona = Kontrolka<QPushButton>(fmokno1, "cmdStrona");
    cmdStrona->setText(QStringLiteral("Najnowsza wersja programu na stronie producenta"));
    lblWarning = Kontrolka<QLabel>(fmokno1, "lblWarning");
    lblWarning->setText(QStringLiteral("Zauważyłeś błąd? Kliknij tutaj i wyślij prośbę o pomoc."));
    lblWarning->setCursor(Qt::PointingHandCursor);
    lblWarning->installEventFilter(this);
    Picture1 = Kontrolka<QLabel>(fmokno1, "Picture1");
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(32, 32));
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->installEventFilter(this);
    Label4 = Kontrolka<QLabel>(fmokno1, "Label4");
    Label4->setText(QStringLiteral("<-klik"));

    // The grid has four columns; both pictures span the two rows that hold the name and the
    // version between them.
    siatka->addWidget(imgLogo, 0, 0, 2, 1);
    siatka->addWidget(lblProductName, 0, 1, 1, 2);
    siatka->addWidget(orzel, 0, 3, 2, 1);
    siatka->addWidget(lblVersion, 1, 1, 1, 2);
    siatka->addWidget(opis, 2, 0, 1, 4);
    siatka->addWidget(cmdStrona, 3, 0, 1, 4);
    siatka->addWidget(lblWarning, 4, 0, 1, 4);
    siatka->addWidget(Picture1, 5, 0);
    siatka->addWidget(Label4, 5, 1, 1, 3);

    connect(cmdStrona, &QPushButton::clicked, this, &frmSplash::cmdStrona_Click);
    // Runs last, because it writes into labels made above.
    Form_Load();
}

void frmSplash::Form_Load() {
    lblVersion->setText(TekstWersjiOProgramie());
    lblProductName->setText(TytulProgramu());
}

void frmSplash::cmdStrona_Click() { OtworzStroneProducenta(stan_, uslugi_.dialogs, uslugi_.launcher); }

void frmSplash::lblWarning_Click() { WyslijProsbeOPomoc(stan_, uslugi_.dialogs, uslugi_.launcher); }

void frmSplash::Picture1_Click() { close(); }

void frmSplash::keyPressEvent(QKeyEvent* e) {
    // Any key that gives a character (Enter and Esc included) closes the box; arrows and shift do not.
    if (!e->text().isEmpty()) {
        // The base handler is not called, so the key event stays accepted and does not travel on
        // to a parent widget.
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The type is tested before the cast, since only mouse events may be read as QMouseEvent. A left
// release on either label is consumed by returning true; other buttons and other events take the
// normal way.
bool frmSplash::eventFilter(QObject* obiekt, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (obiekt == lblWarning) {
            lblWarning_Click();
            return true;
        }
        if (obiekt == Picture1) {
            Picture1_Click();
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, e);
}
