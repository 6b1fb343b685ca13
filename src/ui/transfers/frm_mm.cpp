#include "ui/transfers/frm_mm.h"

#include "core/common/app_state.h"
#include "core/common/program.h"
#include "core/common/zmiana_na_czas.h"
#include "core/documents/plik_faktury.h"
#include "core/sales/lista_faktury.h"
#include "core/transfers/wydruk_mm.h"
#include "core/orders/zamowienie.h"
#include "core/transfers/zapis_mm.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/goods/model_towarow.h"
#include "ui/goods/siatka_towarow_dokumentu.h"
#include "ui/sales/kontrolki_faktury.h"
#include "ui/sales/modele_faktury.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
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

// The goods list of the MM in the goods grid's model: the delivery note's 21 columns, the order's sort.
const UkladSiatkiTowarow& UkladListyMM() {
    static const UkladSiatkiTowarow u{&NaglowkiListyWz, &KomorkaListyMM, &SortujListeZamowienia, L::Liczba};
    return u;
}

const QColor kTloNaglowkaPozycji(192, 255, 255);
}  // namespace

frmMM::frmMM(AppState& stan, Uslugi& uslugi, OknaMM okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), okna_(std::move(okna)),
      modelListy_(new ModelTowarow(this, UkladListyMM())),
      modelPozycji_(new ModelPozycjiFaktury(mm_.pozycje, NaglowkiPozycjiMM(), kTloNaglowkaPozycji, this)) {
    setObjectName(QStringLiteral("frmMM"));
    setWindowTitle(QStringLiteral("Przesuniecie miedzymagazynowe"));
    zbuduj();
    polacz();
    resize(1240, 860);
    Form_Load();
}

void frmMM::zbuduj() {
    auto* uklad = new QVBoxLayout(this);

    // ---- target, number, date
    auto* glowa = new QGridLayout;
    cmbMagazyny = Lista(this, "cmbMagazyny", {}, QString::fromUtf16(TekstBezMagazynuMM));
    cmbMagazyny->setMinimumContentsLength(40);
    txtNumerKolejnyMM = Pole(this, "txtNumerKolejnyMM", 7);
    txtDataMM = Pole(this, "txtDataMM", 10);
    Para(glowa, 0, 0, QStringLiteral("Na Mag Nr"), cmbMagazyny, 3);
    Para(glowa, 1, 0, QStringLiteral("Nr.Kol MM"), txtNumerKolejnyMM);
    Para(glowa, 1, 2, QStringLiteral("Data przesuniecia"), txtDataMM);
    glowa->setColumnStretch(4, 1);
    uklad->addLayout(glowa);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");

    // ---- the goods list and its panel
    auto* panel = new QHBoxLayout;
    txtSzukaj = Pole(this, "txtSzukaj", 16);
    txtSzukaj->setAccessibleName(QStringLiteral("Szukaj towaru"));
    CmdSzukajT = Kontrolka<QPushButton>(this, "CmdSzukajT", QStringLiteral("Szukaj towaru"));
    cmdSzukajWgKOdu = Kontrolka<QPushButton>(this, "cmdSzukajWgKOdu", QStringLiteral("Szukaj wg kodu"));
    CmbTylkoGrupa = Lista(this, "CmbTylkoGrupa", {}, QStringLiteral("Ogólna"));
    CmbTylkoGrupa->setMinimumContentsLength(15);
    CmbTylkoGrupa->setAccessibleName(QStringLiteral("Grupa towarów"));
    CmdTylkoGrupa = Kontrolka<QPushButton>(this, "CmdTylkoGrupa", QStringLiteral("Tylko Grupa"));
    cmdTylkoKod = Kontrolka<QPushButton>(this, "cmdTylkoKod", QStringLiteral("Tylko kod"));
    cmdSortuj = Kontrolka<QPushButton>(this, "cmdSortuj", QStringLiteral("&Sortuj"));
    for (QWidget* x : std::initializer_list<QWidget*>{txtSzukaj, CmdSzukajT, cmdSzukajWgKOdu, CmbTylkoGrupa, CmdTylkoGrupa,
                                                      cmdTylkoKod, cmdSortuj})
        panel->addWidget(x);
    panel->addStretch(1);
    uklad->addLayout(panel);

    MSFlexGrid11 = Siatka(this, "MSFlexGrid11", modelListy_, QAbstractItemView::ContiguousSelection);
    MSFlexGrid11->setAccessibleName(QStringLiteral("Towary"));
    QPalette paleta = MSFlexGrid11->palette();
    paleta.setColor(QPalette::Highlight, QColor(0, 255, 0));
    paleta.setColor(QPalette::HighlightedText, Qt::black);
    MSFlexGrid11->setPalette(paleta);
    MSFlexGrid11->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid11, 10));
    uklad->addWidget(MSFlexGrid11, 3);

    MSFlexGrid18 = Siatka(this, "MSFlexGrid18", modelPozycji_, QAbstractItemView::SingleSelection);
    MSFlexGrid18->setAccessibleName(QStringLiteral("Pozycje MM"));
    SzerokosciKolumn(MSFlexGrid18, &SzerokoscKolumnyPozycjiMM);
    const int grupa = MSFlexGrid18->fontMetrics().horizontalAdvance(QStringLiteral("OGÓLNA       00")) + 12;
    MSFlexGrid18->setColumnWidth(P::GrTowaru, std::max(MSFlexGrid18->columnWidth(P::GrTowaru), grupa));
    MSFlexGrid18->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid18, 6));
    uklad->addWidget(MSFlexGrid18, 2);

    // ---- totals and the buttons
    auto* sumy = new QHBoxLayout;
    lbNetto = Kontrolka<QLabel>(this, "lbNetto");
    lbVAT = Kontrolka<QLabel>(this, "lbVAT");
    LbWartoscBrSprz = Kontrolka<QLabel>(this, "LbWartoscBrSprz");
    const std::pair<const char*, QLabel*> etykiety[] = {{"Netto", lbNetto}, {"VAT", lbVAT}, {"Brutto", LbWartoscBrSprz}};
    for (const auto& [napis, l] : etykiety) {
        OknoFaktury::PoleSumy(l);
        sumy->addWidget(Napis(this, QString::fromUtf8(napis), l));
        sumy->addWidget(l);
    }
    sumy->addStretch(1);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycję z MM"));
    CmdDrukFs = Kontrolka<QPushButton>(this, "CmdDrukFs", QStringLiteral("&Drukuj MM"));
    CmdZapiszMM = Kontrolka<QPushButton>(this, "CmdZapiszMM", QStringLiteral("&Zapisz MM"));
    cmdDoPrzeniesienia = Kontrolka<QPushButton>(this, "cmdDoPrzeniesienia", QStringLiteral("Do &Internetu MM"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdUsunPozycje);
    przyciski->addStretch(1);
    for (QPushButton* b : {CmdDrukFs, CmdZapiszMM, cmdDoPrzeniesienia, CmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    cmdDoPrzeniesienia->hide();
}

void frmMM::polacz() {
    new KalendarzPola(txtDataMM, MonthView1, MSFlexGrid11);
    connect(cmbMagazyny, &QComboBox::currentTextChanged, this, [this] { cmbMagazyny_Change(); });
    connect(MSFlexGrid11, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid11_Click(i.row(), i.column()); });
    connect(MSFlexGrid11->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { MSFlexGrid11_RowColChange(); });
    connect(MSFlexGrid18, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid18_Click(i.row(), i.column()); });
    connect(MSFlexGrid18->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (!i.isValid()) return;
        stan_.siatka.WierszSiatki = i.row() + 1;
        stan_.siatka.KolumnaSiatki = i.column();
    });
    connect(cmdUsunPozycje, &QPushButton::clicked, this, &frmMM::cmdUsunPozycje_Click);
    connect(CmdSzukajT, &QPushButton::clicked, this, &frmMM::CmdSzukajT_Click);
    connect(cmdSzukajWgKOdu, &QPushButton::clicked, this, &frmMM::cmdSzukajWgKOdu_Click);
    connect(CmdTylkoGrupa, &QPushButton::clicked, this, &frmMM::CmdTylkoGrupa_Click);
    connect(cmdTylkoKod, &QPushButton::clicked, this, &frmMM::cmdTylkoKod_Click);
    connect(cmdSortuj, &QPushButton::clicked, this, &frmMM::cmdSortuj_Click);
    connect(CmdDrukFs, &QPushButton::clicked, this, &frmMM::CmdDrukFs_Click);
    connect(CmdZapiszMM, &QPushButton::clicked, this, &frmMM::CmdZapiszMM_Click);
    connect(cmdDoPrzeniesienia, &QPushButton::clicked, this, &frmMM::cmdDoPrzeniesienia_Click);
    connect(CmdKoniec, &QPushButton::clicked, this, &frmMM::CmdKoniec_Click);
    MSFlexGrid11->installEventFilter(this);
}

void frmMM::Form_Load() {
    mm_ = OtworzMM(stan_);
    if (const auto d = DataZPola(stan_.data.DataListy)) MonthView1->setSelectedDate(*d);
    ListyOtwarciaWz listy;
    {
        PostepProcesu postep(7500, QStringLiteral("Postęp pobierania danych PROSZĘ CZEKAĆ !!!"));
        listy = WczytajListyWz(stan_, postep.funkcja());
    }
    const bool zWierszami = !listy.towary.wiersze.empty();
    pokazListe(std::move(listy.towary), {L::Ilosc, L::BruttoS});
    SzerokosciKolumn(MSFlexGrid11, &SzerokoscKolumnyListyMM, 200);
    CmbTylkoGrupa->addItems(listy.grupy);
    CmbTylkoGrupa->setEditText(QStringLiteral("Ogólna"));
    {
        const QSignalBlocker cisza(cmbMagazyny);
        cmbMagazyny->addItems(ListaMagazynowMM(stan_));
        cmbMagazyny->setEditText(mm_.cmbMagazyny);
    }
    txtNumerKolejnyMM->setText(mm_.txtNumerKolejnyMM);
    txtDataMM->setText(mm_.txtDataMM);
    setWindowTitle(TytulMM(stan_, mm_));
    if (zWierszami) {
        stan_.siatka.KolumnaSiatki = 0;
        stan_.siatka.ZnacznikKlawisza = 5;
    }
    pokazSumy();
}

void frmMM::zbierz() {
    mm_.cmbMagazyny = cmbMagazyny->currentText();
    mm_.txtNumerKolejnyMM = txtNumerKolejnyMM->text();
    mm_.txtDataMM = txtDataMM->text();
}

void frmMM::pokazSumy() {
    lbNetto->setText(mm_.lbNetto());
    lbVAT->setText(mm_.lbVAT());
    LbWartoscBrSprz->setText(mm_.LbWartoscBrSprz());
}

void frmMM::cmbMagazyny_Change() {
    zbierz();
    setWindowTitle(TytulMM(stan_, mm_));
}

void frmMM::Form_Activate() {
    if (!zInnegoOkna_) return;
    zInnegoOkna_ = false;
    uslugi_.dialogs.Komunikat(QStringLiteral(" Wybierz na który magazyn przenosisz towar !"), Przyciski::OK, Ikona::Informacja,
                              QStringLiteral(" Przesunięcie MM"));
}

bool frmMM::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        Form_Activate();
    } else if (e->type() == QEvent::WindowDeactivate) {
        // Left for another window of the program, not for a message or question of this window.
        QWidget* nowe = QApplication::activeWindow();
        zInnegoOkna_ = nowe && nowe != window() && !qobject_cast<QDialog*>(nowe);
    }
    return EdytorMagazynowy::event(e);
}

// ---- the goods list

void frmMM::pokazListe(ListaTowarow lista, const std::vector<int>& wyroznione) {
    SiatkaTowarowDokumentu::Pokaz(stan_, *modelListy_, *MSFlexGrid11, std::move(lista), wyroznione);
}

void frmMM::oznaczListe() {
    SiatkaTowarowDokumentu::OznaczPoKliknieciu(stan_, *modelListy_, *MSFlexGrid11, *MSFlexGrid18);
}

void frmMM::MSFlexGrid11_RowColChange() {
    SiatkaTowarowDokumentu::ZmianaKomorki(stan_, *modelListy_, *MSFlexGrid11);
}

void frmMM::MSFlexGrid11_Click(int wiersz, int kolumna) {
    zbierz();
    const bool enter = stan_.siatka.ZnacznikKlawisza == 1;
    const std::size_t linie = mm_.pozycje.size();
    modelListy_->odswiez(PobierzTowarDoMM(stan_, mm_, modelListy_->wiersze(), wiersz, kolumna, enter, uslugi_.dialogs));
    if (mm_.pozycje.size() != linie) {
        modelPozycji_->odswiez();
        MSFlexGrid18->scrollTo(modelPozycji_->index(modelPozycji_->rowCount() - 1, P::Nazwa));
        pokazSumy();
    }
    oznaczListe();
}

void frmMM::MSFlexGrid11_Enter() {
    SiatkaTowarowDokumentu::Enter(stan_, *modelListy_, *MSFlexGrid11, *MSFlexGrid18,
                                  [this](int wiersz, int kolumna) { MSFlexGrid11_Click(wiersz, kolumna); });
}

void frmMM::szukaj(int kolumna) {
    SiatkaTowarowDokumentu::Szukaj(stan_, uslugi_.dialogs, *modelListy_, *MSFlexGrid11, *txtSzukaj, kolumna);
}

void frmMM::CmdSzukajT_Click() { szukaj(L::Nazwa); }
void frmMM::cmdSzukajWgKOdu_Click() { szukaj(L::NrKatalog); }

void frmMM::CmdTylkoGrupa_Click() {
    ListaTowarow l = FiltrujTowaryWz(stan_, FiltrListyWz::Grupa, CmbTylkoGrupa->currentText(), uslugi_.dialogs);
    const bool zWierszami = !l.wiersze.empty();
    pokazListe(std::move(l), {L::BruttoS});
    if (zWierszami) {
        stan_.siatka.KolumnaSiatki = 0;
        stan_.siatka.ZnacznikKlawisza = 5;
    }
}

void frmMM::cmdTylkoKod_Click() { pokazListe(FiltrujTowaryWz(stan_, FiltrListyWz::Kod, txtSzukaj->text(), uslugi_.dialogs), {}); }

void frmMM::cmdSortuj_Click() { modelListy_->sortuj(SortowanieWgNazwy(uslugi_.dialogs)); }

// ---- the lines

void frmMM::MSFlexGrid18_Click(int wiersz, int kolumna) {
    if (wiersz < 0 || wiersz >= modelPozycji_->rowCount()) return;
    wybranaPozycja_ = wiersz + 1;
    zbierz();
    modelListy_->odswiez(PoprawPozycjeMM(stan_, mm_, modelListy_->wiersze(), wiersz + 1, kolumna, uslugi_.dialogs));
    modelPozycji_->odswiez();
    pokazSumy();
    const ZmianaNaCzas<int> zmiana(stan_.tryby.TrybOtwarcia, 1);
    MSFlexGrid18->selectionModel()->setCurrentIndex(modelPozycji_->index(wiersz, 0), QItemSelectionModel::NoUpdate);
}

void frmMM::cmdUsunPozycje_Click() {
    stan_.pozycje.WierszPozycji = wybranaPozycja_;
    const std::size_t linie = mm_.pozycje.size();
    modelListy_->odswiez(UsunPozycjeMM(stan_, mm_, modelListy_->wiersze(), uslugi_.dialogs));
    if (mm_.pozycje.size() == linie) return;
    wybranaPozycja_ = 0;
    modelPozycji_->odswiez();
    pokazSumy();
}

// ---- print, save, hand-over, close

void frmMM::CmdDrukFs_Click() {
    RodzajWydruku = QStringLiteral("MM");
    zbierz();
    DrukujDokumentMM(stan_, mm_, RodzajWydruku, uslugi_);
}

void frmMM::CmdZapiszMM_Click() {
    zbierz();
    const WynikZapisuMM w = ZapiszMM(stan_, mm_, uslugi_.dialogs);
    // The save dates the MM with the working date, whatever it ends in.
    txtDataMM->setText(mm_.txtDataMM);
    if (const auto d = DataZPola(mm_.txtDataMM)) MonthView1->setSelectedDate(*d);
    if (!w.zapisano) return;
    txtNumerKolejnyMM->setText(w.numer);
    sciezkaZapisanegoMM_ = w.sciezka;
    CmdZapiszMM->hide();
    cmdDoPrzeniesienia->show();
}

void frmMM::cmdDoPrzeniesienia_Click() { PrzekazMMDoWyslania(stan_, sciezkaZapisanegoMM_, uslugi_.dialogs); }

void frmMM::CmdKoniec_Click() {
    stan_.pozycje.LicznikPozycji = 0;
    UstawOtwartyDokument(StanDokumentu::sdBrak);
    if (okna_.zamknijListeKlientow) okna_.zamknijListeKlientow();
    close();
}

bool frmMM::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == MSFlexGrid11 && KlawiszEnter(e)) {
        MSFlexGrid11_Enter();
        return true;
    }
    return EdytorMagazynowy::eventFilter(obiekt, e);
}
