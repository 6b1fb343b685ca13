/*
 * Lists the archived copies of the goods database and puts a chosen one back in place of the
 * current file. A click in the list copies the name into the text box, and the recovery button
 * works from that box alone, so the name can also be typed.
 */
#include "ui/exchange/frm_odzysk_bazy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/exchange/odzysk_bazy.h"
#include "ui/common/kontrolki.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmOdzyskBazy::frmOdzyskBazy(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmOdzyskBazy"));
    setWindowTitle(QStringLiteral("Odzyskanie bazy towarowej Towary.dta"));
    // Closing the window deletes it, so it must be created with new and not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* uklad = new QVBoxLayout(this);
    Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("Zawartość archiwum - wybierz plik do odzysku"));
    FileListOdzysk = Kontrolka<QListWidget>(this, "FileListOdzysk");
    FileListOdzysk->setAccessibleName(Label1->text());
    // Wide enough for a name of 34 digits, plus 40 pixels for the frame and scroll bar.
    FileListOdzysk->setMinimumWidth(FileListOdzysk->fontMetrics().horizontalAdvance(QString(34, u'0')) + 40);
    Podpisz(Label1, FileListOdzysk);
    Label2 = Kontrolka<QLabel>(this, "Label2", QStringLiteral("Wybrany plik arh.do podmiany na Towary.dta"));
    txtWybranyPlik = Kontrolka<QLineEdit>(this, "txtWybranyPlik");
    Podpisz(Label2, txtWybranyPlik);
    cmdOdzysk = Kontrolka<QPushButton>(this, "cmdOdzysk", QStringLiteral("Odzyskaj z archiwum plik bazowy towarów"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    uklad->addWidget(Label1);
    uklad->addWidget(FileListOdzysk, 1);
    uklad->addWidget(Label2);
    uklad->addWidget(txtWybranyPlik);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(cmdOdzysk);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdOdzysk, &frmOdzyskBazy::cmdOdzysk_Click}, {cmdKoniec, &frmOdzyskBazy::cmdKoniec_Click}});
    connect(FileListOdzysk, &QListWidget::itemClicked, this, &frmOdzyskBazy::FileListOdzysk_Click);
    resize(520, 420);
    // Comes last because it fills FileListOdzysk, which must exist by then.
    Form_Load();
}

void frmOdzyskBazy::Form_Load() {
    FileListOdzysk->clear();
    try {
        FileListOdzysk->addItems(KopieTowarow(stan_));
    } catch (const Blad&) {
        // A firm without a folder lists no copies.
    }
}

void frmOdzyskBazy::FileListOdzysk_Click() {
    // The check covers a list without a current item; the box then keeps its text.
    if (QListWidgetItem* i = FileListOdzysk->currentItem()) txtWybranyPlik->setText(i->text());
}

// The text is handed on as it stands, even if empty, together with the dialogs the core function
// may use.
void frmOdzyskBazy::cmdOdzysk_Click() { OdzyskajPlikTowarowy(stan_, txtWybranyPlik->text(), uslugi_.dialogs); }

void frmOdzyskBazy::cmdKoniec_Click() { close(); }
