#include "ui/transfers/frm_korekta_mm.h"

#include "core/common/app_state.h"
#include "core/documents/plik_faktury.h"
#include "core/transfers/wydruk_mm.h"
#include "core/orders/zamowienie.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/goods/model_towarow.h"
#include "ui/goods/siatka_towarow_dokumentu.h"
#include "ui/sales/kontrolki_faktury.h"
#include "ui/sales/modele_faktury.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

using OknoFaktury::Lista;
using OknoFaktury::Para;
using OknoFaktury::Pole;

const UkladSiatkiTowarow& UkladListyKorektyMM() {
    static const UkladSiatkiTowarow u{&NaglowkiListyWz, &KomorkaListyMM, &SortujListeZamowienia, L::Liczba};
    return u;
}
const QColor kTloNaglowkaPozycji(192, 255, 255);
}  // namespace

frmKorektaMM::frmKorektaMM(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), modelListy_(new ModelTowarow(this, UkladListyKorektyMM())),
      modelPozycji_(new ModelPozycjiFaktury(k_.mm.pozycje, NaglowkiPozycjiMM(), kTloNaglowkaPozycji, this)) {
    setObjectName(QStringLiteral("frmKorektaMM"));
    zbuduj();
    polacz();
    resize(1240, 860);
    k_ = OtworzKorekteMM(stan_, uslugi_.dialogs);
    setWindowTitle(k_.tytul);
    ListaTowarow lista;
    lista.wiersze = k_.towary;
    SiatkaTowarowDokumentu::Pokaz(stan_, *modelListy_, *MSFlexGrid11, std::move(lista), {L::Ilosc, L::BruttoS});
    SzerokosciKolumn(MSFlexGrid11, &SzerokoscKolumnyListyMM, 200);
    CmbTylkoGrupa->addItems(k_.grupy);
    CmbTylkoGrupa->setEditText(QStringLiteral("OGÓLNA"));
    modelPozycji_->odswiez();
    txtNumerKolejnyMM->setText(k_.mm.txtNumerKolejnyMM);
    txtDataMM->setText(k_.mm.txtDataMM);
    if (const auto d = DataZPola(k_.mm.txtDataMM)) MonthView1->setSelectedDate(*d);
    pokazSumy();
}

void frmKorektaMM::zbuduj() {
    auto* uklad = new QVBoxLayout(this);
    auto* glowa = new QGridLayout;
    txtNumerKolejnyMM = Pole(this, "txtNumerKolejnyMM", 7);
    txtNumerKolejnyMM->setReadOnly(true);
    txtDataMM = Pole(this, "txtDataMM", 10);
    txtOdbiorca = Pole(this, "txtOdbiorca", 40);
    Para(glowa, 0, 0, QStringLiteral("Nr MM"), txtNumerKolejnyMM);
    Para(glowa, 0, 2, QStringLiteral("Data MM"), txtDataMM);
    Para(glowa, 0, 4, QStringLiteral("Odbiorca"), txtOdbiorca);
    glowa->setColumnStretch(6, 1);
    uklad->addLayout(glowa);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");

    auto* panel = new QHBoxLayout;
    txtSzukaj = Pole(this, "txtSzukaj", 16);
    txtSzukaj->setAccessibleName(QStringLiteral("Szukaj towaru"));
    CmdSzukajT = Kontrolka<QPushButton>(this, "CmdSzukajT", QStringLiteral("&Szukaj towaru"));
    CmbTylkoGrupa = Lista(this, "CmbTylkoGrupa", {}, QStringLiteral("OGÓLNA"));
    CmbTylkoGrupa->setMinimumContentsLength(15);
    CmbTylkoGrupa->setAccessibleName(QStringLiteral("Grupa towarów"));
    CmdTylkoGrupa = Kontrolka<QPushButton>(this, "CmdTylkoGrupa", QStringLiteral("Tylko grupa"));
    for (QWidget* x : std::initializer_list<QWidget*>{txtSzukaj, CmdSzukajT, CmbTylkoGrupa, CmdTylkoGrupa}) panel->addWidget(x);
    panel->addStretch(1);
    panel->addWidget(new QLabel(QStringLiteral("    M a g a z y n  "), this));
    uklad->addLayout(panel);

    MSFlexGrid11 = Siatka(this, "MSFlexGrid11", modelListy_, QAbstractItemView::ContiguousSelection);
    MSFlexGrid11->setAccessibleName(QStringLiteral("Towary"));
    MSFlexGrid11->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid11, 10));
    uklad->addWidget(MSFlexGrid11, 3);
    MSFlexGrid18 = Siatka(this, "MSFlexGrid18", modelPozycji_, QAbstractItemView::SingleSelection);
    MSFlexGrid18->setAccessibleName(QStringLiteral("Pozycje MM"));
    SzerokosciKolumn(MSFlexGrid18, &SzerokoscKolumnyPozycjiMM);
    MSFlexGrid18->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid18, 6));
    uklad->addWidget(MSFlexGrid18, 2);

    auto* sumy = new QHBoxLayout;
    lbNetto = Kontrolka<QLabel>(this, "lbNetto");
    LbWartoscBrSprz = Kontrolka<QLabel>(this, "LbWartoscBrSprz");
    for (const auto& [napis, l] : {std::pair<const char*, QLabel*>{"Netto", lbNetto}, {"Brutto", LbWartoscBrSprz}}) {
        OknoFaktury::PoleSumy(l);
        sumy->addWidget(Napis(this, QString::fromUtf8(napis), l));
        sumy->addWidget(l);
    }
    sumy->addStretch(1);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    CmdDrukFs = Kontrolka<QPushButton>(this, "CmdDrukFs", QStringLiteral("&Drukuj"));
    CmdZapiszMM = Kontrolka<QPushButton>(this, "CmdZapiszMM", QStringLiteral("&Zapisz MM"));
    cmdDoPrzeniesienia = Kontrolka<QPushButton>(this, "cmdDoPrzeniesienia", QStringLiteral("Do &Internetu MM"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdUsunPozycje);
    przyciski->addStretch(1);
    for (QPushButton* b : {CmdDrukFs, CmdZapiszMM, cmdDoPrzeniesienia, cmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    cmdDoPrzeniesienia->hide();
}

void frmKorektaMM::polacz() {
    new KalendarzPola(txtDataMM, MonthView1, MSFlexGrid11);
    connect(MSFlexGrid11, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid11_Click(i.row(), i.column()); });
    connect(MSFlexGrid11->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { SiatkaTowarowDokumentu::ZmianaKomorki(stan_, *modelListy_, *MSFlexGrid11); });
    connect(MSFlexGrid18, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid18_Click(i.row(), i.column()); });
    connect(cmdUsunPozycje, &QPushButton::clicked, this, &frmKorektaMM::cmdUsunPozycje_Click);
    connect(CmdSzukajT, &QPushButton::clicked, this, &frmKorektaMM::CmdSzukajT_Click);
    connect(CmdTylkoGrupa, &QPushButton::clicked, this, &frmKorektaMM::CmdTylkoGrupa_Click);
    connect(CmdDrukFs, &QPushButton::clicked, this, &frmKorektaMM::CmdDrukFs_Click);
    connect(CmdZapiszMM, &QPushButton::clicked, this, &frmKorektaMM::CmdZapiszMM_Click);
    connect(cmdDoPrzeniesienia, &QPushButton::clicked, this, &frmKorektaMM::cmdDoPrzeniesienia_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKorektaMM::cmdKoniec_Click);
    MSFlexGrid11->installEventFilter(this);
}

void frmKorektaMM::zbierz() {
    k_.mm.txtDataMM = txtDataMM->text();
    k_.txtOdbiorca = txtOdbiorca->text();
}

void frmKorektaMM::pokazSumy() {
    lbNetto->setText(k_.mm.lbNetto());
    LbWartoscBrSprz->setText(k_.mm.LbWartoscBrSprz());
}

void frmKorektaMM::MSFlexGrid11_Click(int wiersz, int kolumna) {
    zbierz();
    const bool enter = stan_.siatka.ZnacznikKlawisza == 1;
    const std::size_t linie = k_.mm.pozycje.size();
    modelListy_->odswiez(PobierzTowarDoKorektyMM(stan_, k_, modelListy_->wiersze(), wiersz, kolumna, enter, uslugi_.dialogs));
    if (k_.mm.pozycje.size() != linie) {
        modelPozycji_->odswiez();
        MSFlexGrid18->scrollTo(modelPozycji_->index(modelPozycji_->rowCount() - 1, P::Nazwa));
        pokazSumy();
    }
    SiatkaTowarowDokumentu::OznaczPoKliknieciu(stan_, *modelListy_, *MSFlexGrid11, *MSFlexGrid18);
}

void frmKorektaMM::MSFlexGrid18_Click(int wiersz, int kolumna) {
    if (wiersz < 0 || wiersz >= modelPozycji_->rowCount()) return;
    wybranaPozycja_ = wiersz + 1;
    zbierz();
    modelListy_->odswiez(PoprawPozycjeKorektyMM(stan_, k_, modelListy_->wiersze(), wiersz + 1, kolumna, uslugi_.dialogs));
    modelPozycji_->odswiez();
    pokazSumy();
    MSFlexGrid18->selectionModel()->setCurrentIndex(modelPozycji_->index(wiersz, 0), QItemSelectionModel::NoUpdate);
}

void frmKorektaMM::cmdUsunPozycje_Click() {
    stan_.pozycje.WierszPozycji = wybranaPozycja_;
    const std::size_t linie = k_.mm.pozycje.size();
    modelListy_->odswiez(UsunPozycjeKorektyMM(stan_, k_, modelListy_->wiersze(), uslugi_.dialogs));
    if (k_.mm.pozycje.size() == linie) return;
    wybranaPozycja_ = 0;
    modelPozycji_->odswiez();
    pokazSumy();
}

void frmKorektaMM::CmdSzukajT_Click() {
    SiatkaTowarowDokumentu::Szukaj(stan_, uslugi_.dialogs, *modelListy_, *MSFlexGrid11, *txtSzukaj, L::Nazwa);
}

void frmKorektaMM::CmdTylkoGrupa_Click() {
    ListaTowarow l = FiltrujTowaryWz(stan_, FiltrListyWz::Grupa, CmbTylkoGrupa->currentText(), uslugi_.dialogs);
    const bool zWierszami = !l.wiersze.empty();
    SiatkaTowarowDokumentu::Pokaz(stan_, *modelListy_, *MSFlexGrid11, std::move(l), {L::BruttoS});
    if (zWierszami) {
        stan_.siatka.KolumnaSiatki = 0;
        stan_.siatka.ZnacznikKlawisza = 5;
    }
}

void frmKorektaMM::CmdDrukFs_Click() {
    zbierz();
    DrukujKorekteMM(stan_, k_, uslugi_);
}

void frmKorektaMM::CmdZapiszMM_Click() {
    zbierz();
    if (ZapiszKorekteMM(stan_, k_, uslugi_.dialogs)) cmdDoPrzeniesienia->show();
}

void frmKorektaMM::cmdDoPrzeniesienia_Click() { PrzekazKorekteMM(stan_, k_, uslugi_.dialogs); }

void frmKorektaMM::cmdKoniec_Click() { close(); }

void frmKorektaMM::closeEvent(QCloseEvent* e) {
    if (!zamykanie_) {
        zbierz();
        if (!ZamknijKorekteMM(stan_, k_, uslugi_.dialogs)) {
            e->ignore();
            return;
        }
    }
    zamykanie_ = true;
    EdytorMagazynowy::closeEvent(e);
}

bool frmKorektaMM::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == MSFlexGrid11 && KlawiszEnter(e)) {
        SiatkaTowarowDokumentu::Enter(stan_, *modelListy_, *MSFlexGrid11, *MSFlexGrid18,
                                      [this](int wiersz, int kolumna) { MSFlexGrid11_Click(wiersz, kolumna); });
        return true;
    }
    return EdytorMagazynowy::eventFilter(obiekt, e);
}
