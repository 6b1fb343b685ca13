/*
 * Shows two lists of files and a preview of the one clicked, and runs the buttons that move,
 * unpack, delete or print. A click stores the file name and passes the loaded document to pokaz,
 * the one place that changes podglad_, the line grid and the header fields. Moving and deleting
 * work on the stored name, while unpacking and printing work on the preview. A step that succeeds
 * empties the preview, and the lists are read again whether it succeeded or not.
 */
#include "ui/transfers/frm_pm.h"

#include "core/common/app_state.h"
#include "core/transfers/mm.h"
#include "ui/common/kontrolki.h"
#include "ui/sales/kontrolki_faktury.h"
#include "ui/sales/modele_faktury.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QColor kTloNaglowka(192, 255, 255);
}

// The model is built over pozycje_, which the class declares before model_, so the vector already
// exists when the model receives it. From then on new lines reach the grid by changing pozycje_
// and calling odswiez on the model.
frmPM::frmPM(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi),
      model_(new ModelPozycjiFaktury(pozycje_, NaglowkiPozycjiMM(), kTloNaglowka, this)) {
    setObjectName(QStringLiteral("frmPM"));
    setWindowTitle(QStringLiteral("Przyjęcie magazynowe z MM"));
    auto* uklad = new QVBoxLayout(this);

    auto* listy = new QGridLayout;
    flstMM = Kontrolka<QListWidget>(this, "flstMM");
    flstPM = Kontrolka<QListWidget>(this, "flstPM");
    flstMM->setAccessibleName(QStringLiteral("MM do wprowadzenia z Magazynu"));
    flstPM->setAccessibleName(QStringLiteral("PM do rozpakowania"));
    for (QListWidget* l : {flstMM, flstPM}) l->setMinimumHeight(160);
    listy->addWidget(Kontrolka<QLabel>(this, "Label1", QStringLiteral("MM do wprowadzenia z Magazynu  ")), 0, 0);
    listy->addWidget(flstMM, 1, 0);
    cmdPlikDoPM = Kontrolka<QPushButton>(this, "cmdPlikDoPM", QStringLiteral("&Przenieś do PM -->"));
    listy->addWidget(cmdPlikDoPM, 1, 1, Qt::AlignVCenter);
    listy->addWidget(Kontrolka<QLabel>(this, "Label2", QStringLiteral("PM do rozpakowania")), 0, 2);
    listy->addWidget(flstPM, 1, 2);
    auto* glowa = new QVBoxLayout;
    txtDataMM = Kontrolka<QLineEdit>(this, "txtDataMM");
    txtDataMM->setReadOnly(true);
    txtDataMM->setAccessibleName(QStringLiteral("Data MM"));
    LBMagazyn = Kontrolka<QLabel>(this, "LBMagazyn");
    lbNazwaM = Kontrolka<QLabel>(this, "lbNazwaM");
    glowa->addWidget(Kontrolka<QLabel>(this, "Label3", QStringLiteral("Data MM")));
    glowa->addWidget(txtDataMM);
    glowa->addWidget(LBMagazyn);
    glowa->addWidget(lbNazwaM);
    glowa->addStretch(1);
    listy->addLayout(glowa, 1, 3);
    // Column 4 holds nothing; it takes the spare width, so the lists and the header fields stay
    // together on the left.
    listy->setColumnStretch(4, 1);
    uklad->addLayout(listy);

    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Pozycje dokumentu"));
    SzerokosciKolumn(MSFlexGrid1, &SzerokoscKolumnyPozycjiMM);
    uklad->addWidget(MSFlexGrid1, 1);

    auto* dol = new QHBoxLayout;
    lbNetto = Kontrolka<QLabel>(this, "lbNetto");
    OknoFaktury::PoleSumy(lbNetto);
    LbWartoscBrSprz = Kontrolka<QLabel>(this, "LbWartoscBrSprz");
    OknoFaktury::PoleSumy(LbWartoscBrSprz);
    dol->addWidget(Kontrolka<QLabel>(this, "Label4", QStringLiteral("Netto")));
    dol->addWidget(lbNetto);
    dol->addWidget(Kontrolka<QLabel>(this, "Label5", QStringLiteral("Brutto")));
    dol->addWidget(LbWartoscBrSprz);
    dol->addStretch(1);
    cmdRozpakuj = Kontrolka<QPushButton>(this, "cmdRozpakuj", QStringLiteral("&Rozpakuj do Baz"));
    CmdUsunMM = Kontrolka<QPushButton>(this, "CmdUsunMM", QStringLiteral("Usuń &MM"));
    CmdUsunPM = Kontrolka<QPushButton>(this, "CmdUsunPM", QStringLiteral("Usuń  &PM"));
    cmdDrukujPM = Kontrolka<QPushButton>(this, "cmdDrukujPM", QStringLiteral("&Drukuj PM"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdRozpakuj, CmdUsunMM, CmdUsunPM, cmdDrukujPM, cmdKoniec}) dol->addWidget(b);
    // Hidden until the first click in flstPM shows it.
    cmdDrukujPM->hide();
    uklad->addLayout(dol);
    resize(1240, 700);

    // The text of an item is the file name itself, so it is handed on without any lookup by row.
    connect(flstMM, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { flstMM_Click(i->text()); });
    connect(flstPM, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { flstPM_Click(i->text()); });
    connect(cmdPlikDoPM, &QPushButton::clicked, this, &frmPM::cmdPlikDoPM_Click);
    connect(cmdRozpakuj, &QPushButton::clicked, this, &frmPM::cmdRozpakuj_Click);
    connect(CmdUsunMM, &QPushButton::clicked, this, &frmPM::CmdUsunMM_Click);
    connect(CmdUsunPM, &QPushButton::clicked, this, &frmPM::CmdUsunPM_Click);
    connect(cmdDrukujPM, &QPushButton::clicked, this, &frmPM::cmdDrukujPM_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmPM::cmdKoniec_Click);
    // Comes last because it fills both list widgets, which must exist by then.
    odswiezListy();
}

// Each list is cleared before it is filled; addItems only appends, so a second refresh would
// otherwise show the files twice.
void frmPM::odswiezListy() {
    flstMM->clear();
    flstMM->addItems(ListaDoPrzyjecia(stan_));
    flstPM->clear();
    flstPM->addItems(ListaOczekujacychPM(stan_));
}

// An empty value clears the grid, the header fields and the totals but leaves the window title as
// it was. The parameter is moved from at once, so the rest must read podglad_ and not v.
void frmPM::pokaz(std::optional<PodgladPM> v) {
    podglad_ = std::move(v);
    pozycje_ = podglad_ ? podglad_->pozycje : std::vector<WierszPozycji>{};
    // Has to follow the change of pozycje_, because the grid does not learn of new lines by
    // itself.
    model_->odswiez();
    txtDataMM->setText(podglad_ ? podglad_->txtDataMM : QString());
    LBMagazyn->setText(podglad_ ? podglad_->LBMagazyn : QString());
    lbNazwaM->setText(podglad_ ? podglad_->lbNazwaM : QString());
    lbNetto->setText(podglad_ ? podglad_->lbNetto : QString());
    LbWartoscBrSprz->setText(podglad_ ? podglad_->LbWartoscBrSprz : QString());
    if (podglad_) setWindowTitle(podglad_->tytul);
}

void frmPM::flstMM_Click(const QString& plik) {
    // Stored whatever the preview brings, so the move and delete buttons know the file clicked
    // last in this list.
    WybranyPlikMM = plik;
    // The flag tells the loader which list the file comes from: false for flstMM, true for flstPM.
    pokaz(PokazDokumentPM(stan_, plik, false, uslugi_.dialogs));
}

void frmPM::flstPM_Click(const QString& plik) {
    WybranyPlikPM = plik;
    pokaz(PokazDokumentPM(stan_, plik, true, uslugi_.dialogs));
    cmdDrukujPM->show();
}

// A null pointer stands for "nothing is previewed"; the printing function receives it and has to
// deal with it.
void frmPM::cmdDrukujPM_Click() { DrukujDokumentPM(stan_, podglad_ ? &*podglad_ : nullptr, uslugi_); }

void frmPM::cmdPlikDoPM_Click() {
    // The preview is dropped only on success. After a refusal the document stays in sight, and the
    // lists are still read again.
    if (PrzeniesDoPM(stan_, WybranyPlikMM, uslugi_.dialogs)) pokaz(std::nullopt);
    odswiezListy();
}

void frmPM::cmdRozpakuj_Click() {
    // Unpacks the document in the preview, not the name stored by the last click. The pointer
    // leads into podglad_, so the preview may be emptied only after the call has returned, as
    // happens here.
    if (RozpakujPM(stan_, podglad_ ? &*podglad_ : nullptr, uslugi_.dialogs)) pokaz(std::nullopt);
    odswiezListy();
}

void frmPM::CmdUsunMM_Click() {
    if (UsunPlikMM(stan_, WybranyPlikMM, uslugi_.dialogs)) pokaz(std::nullopt);
    odswiezListy();
}

void frmPM::CmdUsunPM_Click() {
    // Works on the name from the last click in flstPM, which is kept apart from the one of flstMM,
    // so a click in one list does not change what the other list's button deletes.
    if (UsunPlikPM(stan_, WybranyPlikPM, uslugi_.dialogs)) pokaz(std::nullopt);
    odswiezListy();
}

void frmPM::cmdKoniec_Click() { close(); }
