/*
 * Gives document editor windows their common behaviour: first size, closing, Enter in the grids,
 * and copying between text fields and the strings they are bound to. Closing gathers the fields
 * before asking; only a close that stays accepted marks the shared state as having no open
 * document.
 */
#include "ui/app/edytor_magazynowy.h"

#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

void EdytorMagazynowy::closeEvent(QCloseEvent* e) {
    // A close event arrives accepted; a derived window that keeps itself open has ignored it.
    if (e->isAccepted()) stan_.tryby.OtwartyDokument = StanDokumentu::sdBrak;
}

void EdytorDokumentu::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A refused window may still be shown before its queued close arrives, so it is hidden at
    // once.
    if (odmowa_) {
        hide();
        return;
    }
    // Sized once only, and not at all if an explicit resize has already set WA_Resized.
    if (rozmiarPoczatkowy_ || testAttribute(Qt::WA_Resized)) return;
    rozmiarPoczatkowy_ = true;
    // Room for the goods rows is added to the current height: 10 rows of 24 pixels add 240, before
    // the screen limit.
    QSize rozmiar = sizeHint().expandedTo(
        QSize(width(), height() + wierszeTowarow_ * MSFlexGrid11->verticalHeader()->defaultSectionSize()));
    if (const QScreen* ekran = screen()) rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size());
    resize(rozmiar);
}

void EdytorDokumentu::closeEvent(QCloseEvent* e) {
    // A refused window, or one already past the question, closes without gathering fields or
    // asking again.
    if (!zamykanie_ && !odmowa_) {
        zbierz();
        if (!pytanieZamkniecia()) {
            pokaz();
            e->ignore();
            return;
        }
    }
    // Set before poZamknieciu, so a close event arriving from here on skips the question.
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

void EdytorDokumentu::dodajTowary(QVBoxLayout* uklad, std::initializer_list<QWidget*> szukanie, QAbstractItemModel* towary,
                                  int kolumny, int (*szerokosc)(int)) {
    auto* wiersz = new QHBoxLayout;
    for (QWidget* w : szukanie) wiersz->addWidget(w);
    wiersz->addStretch(1);
    uklad->addLayout(wiersz);
    MSFlexGrid11 = OknoFaktury::SiatkaEdytora(this, "MSFlexGrid11", towary, QAbstractItemView::ContiguousSelection,
                                              QStringLiteral("Towary"), kolumny, szerokosc);
    uklad->addWidget(MSFlexGrid11, 3);
}

void EdytorDokumentu::odmow() {
    odmowa_ = true;
    // Queued, so the window closes only once control is back in the event loop, not inside the
    // caller's code.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void EdytorDokumentu::pokazPola(bool tylkoZmienione) {
    for (const PoleTekstu& p : polaTekstowe()) {
        // Skipping an equal field keeps its cursor where the user left it.
        if (tylkoZmienione && p.pole->text() == *p.tekst) continue;
        p.pole->setText(*p.tekst);
        p.pole->setCursorPosition(0);
    }
}

void EdytorDokumentu::zbierzPola() {
    for (const PoleTekstu& p : polaTekstowe()) *p.tekst = p.pole->text();
}
