/*
 * Lists a month's receipts in an upper grid and the lines of the clicked document in a lower one.
 * The upper grid, the warehouse box and the check of the choice come from the MM register; the two
 * windows differ in what they load. Both a new listing and a narrowing to one warehouse end in
 * pokaz, which replaces z_, points the model at its rows and writes the totals. The lower grid
 * reads linie_, which a click in the upper grid empties and may fill again.
 */
#include "ui/transfers/frm_zestawienie_pm.h"

#include "core/common/app_state.h"
#include "core/transfers/mm.h"
#include "ui/common/kontrolki.h"
#include "ui/common/rejestr_miesiaca.h"
#include "ui/common/wyglad.h"
#include "ui/sales/kontrolki_faktury.h"
#include "ui/sales/modele_faktury.h"
#include "ui/transfers/frm_zestawienie_mm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaZestawieniaMM;
const QColor kTloNaglowka(192, 255, 255);
}  // namespace

frmZestawieniePM::frmZestawieniePM(AppState& stan, Uslugi& uslugi, std::function<void()> otworzPonownie, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), otworzPonownie_(std::move(otworzPonownie)) {
    setObjectName(QStringLiteral("frmZestawieniePM"));
    setWindowTitle(QStringLiteral("Zestawienie PM za miesiac"));
    auto* uklad = new QVBoxLayout(this);

    auto* filtry = new QGridLayout;
    const PolaRejestruMiesiaca pola = PolaMiesiacaRoku(this, filtry, "txtPM", QStringLiteral("Data zestawienia    (PM)"), true);
    txtPM = pola.mm;
    txtRok = pola.rok;
    cmbMagazyny = PoleMagazynowZestawienia(this, filtry);
    filtry->setColumnStretch(3, 1);
    uklad->addLayout(filtry);

    // The same model class as in the MM register, given other headings; it refers to the heading
    // list, which must therefore outlive it.
    model_ = new ModelZestawieniaMM(NaglowkiZestawieniaPM(), this);
    MSFlexGrid12 = SiatkaZestawieniaMM(this, model_, QStringLiteral("PM miesiąca"), &SzerokoscKolumnyZestawieniaPM,
                                       QStringLiteral("PWWW240300000.pmr"));
    // Stretch 2 here against 1 for the line grid below, so the register takes the larger share of
    // the spare height.
    uklad->addWidget(MSFlexGrid12, 2);

    auto* sumy = new QGridLayout;
    const SumyRejestruMiesiaca razem = SumyRazem(this, sumy, {"Label3", "Label4", "Label5"});
    lbRazemNetto = razem.netto;
    LbRazemVAT = razem.vat;
    LbRazemBrutto = razem.brutto;
    sumy->setColumnStretch(3, 1);
    uklad->addLayout(sumy);

    // Built over linie_, so the handler changes that vector and then calls odswiez; no lines are
    // passed to the model again.
    modelLinii_ = new ModelPozycjiFaktury(linie_, NaglowkiPozycjiMM(), kTloNaglowka, this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", modelLinii_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Pozycje PM"));
    SzerokosciKolumn(MSFlexGrid1, &SzerokoscKolumnyPozycjiMM);
    uklad->addWidget(MSFlexGrid1, 1);

    auto* przyciski = new QHBoxLayout;
    LbNetto = Kontrolka<QLabel>(this, "LbNetto");
    OknoFaktury::PoleSumy(LbNetto);
    LbWartoscBrSprz = Kontrolka<QLabel>(this, "LbWartoscBrSprz");
    OknoFaktury::PoleSumy(LbWartoscBrSprz);
    przyciski->addWidget(Kontrolka<QLabel>(this, "Label6", QStringLiteral("Netto")));
    przyciski->addWidget(LbNetto);
    przyciski->addWidget(Kontrolka<QLabel>(this, "Label7", QStringLiteral("Brutto")));
    przyciski->addWidget(LbWartoscBrSprz);
    przyciski->addStretch(1);
    cmdPokazZmiany = Kontrolka<QPushButton>(this, "cmdPokazZmiany", QStringLiteral("&Pokaż zmiany"));
    cmdTylkoWybrane = Kontrolka<QPushButton>(this, "cmdTylkoWybrane", QStringLiteral("&Tylko wybrany magazyn"));
    CmdUsunPM = Kontrolka<QPushButton>(this, "CmdUsunPM", QStringLiteral("&Usuń PM"));
    CmdDrukujZestawienie = Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("&Drukuj zestawienie"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdPokazZmiany, cmdTylkoWybrane, CmdUsunPM, CmdDrukujZestawienie, cmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(1240, 760);

    // Rows are handed on counted from 1, as MSFlexGrid12_Click expects.
    connect(MSFlexGrid12, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1, i.column()); });
    connect(cmdPokazZmiany, &QPushButton::clicked, this, &frmZestawieniePM::cmdPokazZmiany_Click);
    connect(cmdTylkoWybrane, &QPushButton::clicked, this, &frmZestawieniePM::cmdTylkoWybrane_Click);
    connect(CmdUsunPM, &QPushButton::clicked, this, &frmZestawieniePM::CmdUsunPM_Click);
    connect(CmdDrukujZestawienie, &QPushButton::clicked, this, &frmZestawieniePM::CmdDrukujZestawienie_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmZestawieniePM::cmdKoniec_Click);

    MiesiacRokDaty(txtPM, txtRok, stan_.data.DataListy);
    magazyny_ = WypelnijMagazynyZestawienia(cmbMagazyny, stan_);
    // Reads the month and year boxes, so it has to follow MiesiacRokDaty.
    listuj(true);
}

// Takes the listing by value: the caller may compute it from z_ itself, and the result is complete
// before z_ is replaced.
void frmZestawieniePM::pokaz(ZestawieniePM z, bool granat, int kolumny) {
    // Has to run before PokazSumyRejestru writes the labels, as it takes from them the totals that
    // the new listing lacks.
    SumyJakBylyGdyBrak(z, {lbRazemNetto, LbRazemVAT, LbRazemBrutto});
    z_ = std::move(z);
    // The model keeps the address of the rows inside z_, so z_ must hold the new listing by now.
    model_->ustaw(&z_.wiersze, granat, kolumny);
    PokazSumyRejestru(z_, {lbRazemNetto, LbRazemVAT, LbRazemBrutto});
}

// One flag decides two things. At a load the warehouse column is dark blue and the grid has
// K::Liczba columns; after the button the colour is off and the grid has K::LiczbaPoPrzycisku
// columns. When ListujPM returns nothing, the rows, totals and columns stay as they were.
void frmZestawieniePM::listuj(bool zaladowanie) {
    if (std::optional<ZestawieniePM> z = ListujPM(stan_, txtPM->text(), txtRok->text(), uslugi_.dialogs))
        pokaz(std::move(*z), zaladowanie, zaladowanie ? K::Liczba : K::LiczbaPoPrzycisku);
}

void frmZestawieniePM::MSFlexGrid12_Click(int wiersz, int kolumna) {
    const int r = wiersz - 1;
    if (r < 0 || r >= model_->rowCount()) return;
    // Any click on a listed row empties the lower part first, so lines of an earlier document
    // never stand beside another row. Only a click on the name column loads new lines; one on
    // another cell leaves the grid and both sums empty.
    linie_.clear();
    LbNetto->clear();
    LbWartoscBrSprz->clear();
    if (kolumna == K::NrMM)
        if (const std::optional<LiniePM> l = PokazLiniePM(stan_, z_.wiersze[static_cast<std::size_t>(r)], uslugi_.dialogs)) {
            linie_ = l->pozycje;
            LbNetto->setText(l->LbNetto);
            LbWartoscBrSprz->setText(l->LbWartoscBrSprz);
            // Changed only when lines were loaded; a click that merely clears leaves the earlier
            // title.
            setWindowTitle(l->tytul);
        }
    // Outside the condition, because the grid must also be told when the lines have only been
    // removed.
    modelLinii_->odswiez();
}

void frmZestawieniePM::cmdPokazZmiany_Click() { listuj(false); }

void frmZestawieniePM::cmdTylkoWybrane_Click() {
    // Narrows the listing already held in z_ and does not read the month again, unlike the same
    // button of the MM register. With no valid choice the user has been told and nothing changes.
    if (const std::optional<std::size_t> i = WybranyMagazynZestawienia(cmbMagazyny, magazyny_, uslugi_.dialogs))
        pokaz(FiltrujPM(z_, magazyny_[*i]), true, K::LiczbaPoPrzycisku);
}

void frmZestawieniePM::CmdUsunPM_Click() {
    const int r = MSFlexGrid12->currentIndex().row();
    // Without a current cell the row is -1, and the button then does nothing.
    if (r < 0 || r >= model_->rowCount()) return;
    if (!UsunPMZestawienia(stan_, z_.wiersze[static_cast<std::size_t>(r)], uslugi_.dialogs)) return;
    if (otworzPonownie_) {
        // Copied out first, because closing may destroy this window together with its member; the
        // return below keeps the code after it from touching the object.
        const std::function<void()> otworz = otworzPonownie_;
        close();
        otworz();
        return;
    }
    // Reached only without a callback: the boxes go back to the working month, and the register is
    // then listed as at the load.
    MiesiacRokDaty(txtPM, txtRok, stan_.data.DataListy);
    listuj(true);
}

// Prints what z_ holds, so after a narrowing to one warehouse the narrowed listing is printed.
void frmZestawieniePM::CmdDrukujZestawienie_Click() { DrukujZestawieniePM(stan_, z_, uslugi_); }
void frmZestawieniePM::cmdKoniec_Click() { close(); }
