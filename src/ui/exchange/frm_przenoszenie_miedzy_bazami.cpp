/*
 * Asks for a goods group and a piece of text and has PrzeniesDoGrupy apply them to the grid of
 * another window. The grid is not kept here: cmdWykonaj_Click asks baza_ for it on every press,
 * runs the move, then refreshes the other window. The window closes itself only when the move
 * reports that it has saved.
 */
#include "ui/exchange/frm_przenoszenie_miedzy_bazami.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/exchange/przenoszenie_grup.h"
#include "core/goods/pliki_towarowe.h"
#include "ui/common/kontrolki.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

frmPrzenoszenieMiedzyBazami::frmPrzenoszenieMiedzyBazami(AppState& stan, Uslugi& uslugi, BazaPrzenoszenia baza,
                                                         QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), baza_(std::move(baza)) {
    setObjectName(QStringLiteral("frmPrzenoszenieMiedzyBazami"));
    setWindowTitle(QStringLiteral("Przenoszenie między grupami"));
    // Qt deletes the window once it is closed, so it has to be created with new and its pointer
    // not used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* uklad = new QGridLayout(this);
    Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("1.Wybierz grupe do której chcesz przesunąć towar"));
    CmbTylkoGrupa = Kontrolka<QComboBox>(this, "CmbTylkoGrupa");
    // A group missing from the list can be typed in, as cmdWykonaj_Click reads the text and not
    // the chosen index.
    CmbTylkoGrupa->setEditable(true);
    CmbTylkoGrupa->setMinimumWidth(CmbTylkoGrupa->fontMetrics().horizontalAdvance(QString(18, u'W')));
    Podpisz(Label1, CmbTylkoGrupa);
    Label2 = Kontrolka<QLabel>(this, "Label2", QStringLiteral("2. Wpisz unikalny ciąg znaków opisujących grupe towarów"));
    txtCiagZnakow = Kontrolka<QLineEdit>(this, "txtCiagZnakow");
    Podpisz(Label2, txtCiagZnakow);
    Label3 = Kontrolka<QLabel>(this, "Label3", QStringLiteral("3.Wykonaj"));
    cmdWykonaj = Kontrolka<QPushButton>(this, "cmdWykonaj", QStringLiteral("&Wykonaj"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    Podpisz(Label3, cmdWykonaj);
    uklad->addWidget(Label1, 0, 0);
    uklad->addWidget(CmbTylkoGrupa, 1, 0);
    uklad->addWidget(Label2, 2, 0);
    uklad->addWidget(txtCiagZnakow, 3, 0);
    uklad->addWidget(Label3, 4, 0);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(cmdWykonaj);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski, 5, 0);
    PolaczPrzyciski(this, {{cmdWykonaj, &frmPrzenoszenieMiedzyBazami::cmdWykonaj_Click},
                           {cmdKoniec, &frmPrzenoszenieMiedzyBazami::cmdKoniec_Click}});
    Form_Load();
}

void frmPrzenoszenieMiedzyBazami::Form_Load() {
    try {
        // If reading the groups throws, nothing has been added yet: the error is shown and the
        // window opens with an empty list.
        CmbTylkoGrupa->addItems(PozycjeGrupDoPrzeniesienia(stan_));
    } catch (const Blad& b) {
        PokazBlad(uslugi_.dialogs, b, 1, BladTowarow());
    }
    // Filling an empty combo box selects its first entry. Dropping the selection also clears the
    // edit text, so "INNE" has to be set after it.
    CmbTylkoGrupa->setCurrentIndex(-1);
    CmbTylkoGrupa->setEditText(QStringLiteral("INNE"));
}

void frmPrzenoszenieMiedzyBazami::cmdWykonaj_Click() {
    // A callback that was not given and one that returns null end the same way: a message, and
    // nothing is moved.
    SiatkaBazowa* siatka = baza_.siatka ? baza_.siatka() : nullptr;
    if (!siatka) {
        uslugi_.dialogs.Komunikat(QStringLiteral("Otwórz okno Operacje bazowe - przenoszenie nie wykonane !"),
                                  Przyciski::OK, Ikona::Krytyczna);
        return;
    }
    const bool zapisano =
        PrzeniesDoGrupy(stan_, *siatka, CmbTylkoGrupa->currentText(), txtCiagZnakow->text(), uslugi_.dialogs);
    // The refresh runs after a refused move too; the window then stays open with both entries for
    // another try.
    if (baza_.odswiez) baza_.odswiez();
    if (zapisano) close();
}

void frmPrzenoszenieMiedzyBazami::cmdKoniec_Click() { close(); }
