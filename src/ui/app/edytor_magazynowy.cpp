#include "ui/app/edytor_magazynowy.h"

#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>

void EdytorMagazynowy::closeEvent(QCloseEvent* e) {
    // A close event arrives accepted; a derived window that keeps itself open has ignored it.
    if (e->isAccepted()) stan_.tryby.OtwartyDokument = StanDokumentu::sdBrak;
}

void EdytorDokumentu::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (odmowa_) {
        hide();
        return;
    }
    if (rozmiarPoczatkowy_ || testAttribute(Qt::WA_Resized)) return;
    rozmiarPoczatkowy_ = true;
    QSize rozmiar = sizeHint().expandedTo(
        QSize(width(), height() + wierszeTowarow_ * MSFlexGrid11->verticalHeader()->defaultSectionSize()));
    if (const QScreen* ekran = screen()) rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size());
    resize(rozmiar);
}

void EdytorDokumentu::closeEvent(QCloseEvent* e) {
    if (!zamykanie_ && !odmowa_) {
        zbierz();
        if (!pytanieZamkniecia()) {
            pokaz();
            e->ignore();
            return;
        }
    }
    zamykanie_ = true;
    poZamknieciu();
    EdytorMagazynowy::closeEvent(e);
}

bool EdytorDokumentu::eventFilter(QObject* obiekt, QEvent* e) {
    if (KlawiszEnter(e) && obiekt == MSFlexGrid18) {
        enterWLiniach();
        return true;
    }
    if (KlawiszEnter(e) && obiekt == MSFlexGrid11) {
        enterWTowarach();
        return true;
    }
    return EdytorMagazynowy::eventFilter(obiekt, e);
}

void EdytorDokumentu::wczytajZaPostepem(
    Dialogs& dialogs, const std::function<void(Dialogs&, const std::function<void(int)>&)>& wczytaj) {
    PostepOdPierwszego postep(7500, QStringLiteral("Postęp pobierania danych PROSZĘ CZEKAĆ !!!"));
    DialogiPoPostepie dialogi(dialogs);
    wczytaj(dialogi, postep.funkcja());
    postep.zakoncz();
}

void EdytorDokumentu::odmow() {
    odmowa_ = true;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void EdytorDokumentu::pokazPola(bool tylkoZmienione) {
    for (const PoleTekstu& p : polaTekstowe()) {
        if (tylkoZmienione && p.pole->text() == *p.tekst) continue;
        p.pole->setText(*p.tekst);
        p.pole->setCursorPosition(0);
    }
}

void EdytorDokumentu::zbierzPola() {
    for (const PoleTekstu& p : polaTekstowe()) *p.tekst = p.pole->text();
}
