#include "ui/delivery/frm_wz.h"

#include "core/common/app_state.h"
#include "core/common/program.h"
#include "core/common/zmiana_na_czas.h"
#include "core/documents/plik_faktury.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/lista_faktury.h"
#include "core/delivery/wydruk_wz.h"
#include "core/delivery/zapis_wz.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/goods/model_towarow.h"
#include "ui/goods/siatka_towarow_dokumentu.h"
#include "ui/sales/kontrolki_faktury.h"
#include "ui/sales/modele_faktury.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

using OknoFaktury::Lista;
using OknoFaktury::Para;
using OknoFaktury::Pole;

// The goods list of the delivery note in the goods grid's model: its 21 columns and their texts.
const UkladSiatkiTowarow& UkladListyWz() {
    static const UkladSiatkiTowarow u{&NaglowkiListyWz, &KomorkaListyWz, &SortujWiersze, L::Liczba};
    return u;
}

// The heading row of the lines grid on light cyan.
const QColor kTloNaglowkaPozycji(192, 255, 255);
}  // namespace

frmWZ::frmWZ(AppState& stan, Uslugi& uslugi, OknaWz okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), okna_(std::move(okna)),
      modelListy_(new ModelTowarow(this, UkladListyWz())),
      modelPozycji_(new ModelPozycjiFaktury(wz_.pozycje, NaglowkiPozycjiWz(), kTloNaglowkaPozycji, this)) {
    setObjectName(QStringLiteral("frmWZ"));
    setWindowTitle(QStringLiteral("Wydanie zewnętrzne lub Proforma dla"));
    zbuduj();
    polacz();
    // Room for the goods list and the lines; a smaller screen gets the window fitted to it.
    resize(1240, 860);
    Form_Load();
}

void frmWZ::zbuduj() {
    auto* uklad = new QVBoxLayout(this);

    // ---- the customer
    auto* gora = new QHBoxLayout;
    auto* k = new QGridLayout;
    txtNazwisko = Pole(this, "txtNazwisko", 36);
    txtImie = Pole(this, "txtImie", 36);
    txtNip = Pole(this, "txtNip", 13);
    txtSkrotK = Pole(this, "txtSkrotK", 10);
    txtTelefon = Pole(this, "txtTelefon", 12);
    txtKodK = Pole(this, "txtKodK", 6);
    txtPoczta = Pole(this, "txtPoczta", 14);
    txtMiejscowosc = Pole(this, "txtMiejscowosc", 14);
    txtUlica = Pole(this, "txtUlica", 16);
    txtNrDomu = Pole(this, "txtNrDomu", 5);
    txtNrLokalu = Pole(this, "txtNrLokalu", 5);
    txtOdbiorca = Pole(this, "txtOdbiorca", 30);
    TxtNrSamochodu = Pole(this, "TxtNrSamochodu", 10);
    txtZaliczkaKL = Pole(this, "txtZaliczkaKL", 10);
    txtRabaTS = Pole(this, "txtRabaTS", 4);
    Para(k, 0, 0, QStringLiteral("Nazwisko (Nazwa)"), txtNazwisko, 3);
    Para(k, 0, 4, QStringLiteral("Imie ( cd Nazwa)"), txtImie, 3);
    Para(k, 1, 0, QStringLiteral("NIP"), txtNip);
    Para(k, 1, 2, QStringLiteral("Skrót nazwy"), txtSkrotK);
    Para(k, 1, 4, QStringLiteral("Tel/Fax"), txtTelefon);
    Para(k, 2, 0, QStringLiteral("Kod"), txtKodK);
    Para(k, 2, 2, QStringLiteral("      Poczta"), txtPoczta);
    Para(k, 2, 4, QStringLiteral("Miejscowość"), txtMiejscowosc);
    Para(k, 2, 6, QStringLiteral("Ulica"), txtUlica);
    Para(k, 3, 0, QStringLiteral("Nr domu"), txtNrDomu);
    Para(k, 3, 2, QStringLiteral("Nr lokalu"), txtNrLokalu);
    Para(k, 3, 4, QStringLiteral("Odbiera"), txtOdbiorca, 3);
    Para(k, 4, 0, QStringLiteral("NrRej Sam"), TxtNrSamochodu);
    Label23 = Kontrolka<QLabel>(this, "Label23", QStringLiteral("Zadatek"));
    Podpisz(Label23, txtZaliczkaKL);
    k->addWidget(Label23, 4, 2);
    k->addWidget(txtZaliczkaKL, 4, 3);
    Label14 = Kontrolka<QLabel>(this, "Label14", QStringLiteral("Rabat"));
    Podpisz(Label14, txtRabaTS);
    Label24 = Kontrolka<QLabel>(this, "Label24", QStringLiteral("%"));
    auto* rabat = new QHBoxLayout;
    rabat->addWidget(txtRabaTS);
    rabat->addWidget(Label24);
    rabat->addStretch(1);
    k->addWidget(Label14, 4, 4);
    k->addLayout(rabat, 4, 5);
    k->setRowStretch(5, 1);
    gora->addLayout(k, 3);

    // ---- number, dates, payment, type and warehouse
    auto* glowa = new QGridLayout;
    txtNumerKolejnyFakturySprzedazy = Pole(this, "txtNumerKolejnyFakturySprzedazy", 7);
    txtDataSprzedazy = Pole(this, "txtDataSprzedazy", 10);
    CmbSposobPlatnosci = Lista(this, "CmbSposobPlatnosci", SposobyPlatnosci(), QStringLiteral("Gotowka"));
    txtTerminPlatnosci = Pole(this, "txtTerminPlatnosci", 10);
    lbIloscDni = Kontrolka<QLabel>(this, "lbIloscDni");
    lbIloscDni->setMinimumWidth(lbIloscDni->fontMetrics().horizontalAdvance(QStringLiteral(" 00000")));
    Para(glowa, 0, 0, QStringLiteral("Nr.Kol"), txtNumerKolejnyFakturySprzedazy);
    Para(glowa, 0, 2, QStringLiteral("Data Sprz."), txtDataSprzedazy);
    Para(glowa, 1, 0, QStringLiteral("Płatność"), CmbSposobPlatnosci, 3);
    auto* termin = new QHBoxLayout;
    termin->addWidget(txtTerminPlatnosci);
    termin->addWidget(lbIloscDni);
    termin->addWidget(Napis(this, QStringLiteral("dni")));
    termin->addStretch(1);
    glowa->addWidget(Napis(this, QStringLiteral("Termin"), txtTerminPlatnosci), 2, 0);
    glowa->addLayout(termin, 2, 1, 1, 3);

    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("WZ"));
    auto* f = new QHBoxLayout(Frame1);
    cmbTyp = Lista(Frame1, "cmbTyp", TypyWz(), QStringLiteral("V "));
    cmbTyp->setToolTip(PodpowiedzTypuWz());
    Label8 = Kontrolka<QLabel>(Frame1, "Label8", QStringLiteral("Typ "));
    Podpisz(Label8, cmbTyp);
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("VAT"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("Nie"));
    f->addWidget(Label8);
    f->addWidget(cmbTyp);
    f->addWidget(Option1);
    f->addWidget(Option2);
    f->addStretch(1);
    glowa->addWidget(Frame1, 3, 0, 1, 4);
    Label39 = Kontrolka<QLabel>(this, "Label39");
    Label39->hide();
    glowa->addWidget(Label39, 4, 0, 1, 4);
    LbMagazyn = Kontrolka<QLabel>(this, "LbMagazyn");
    LbMagazyn->setMinimumWidth(LbMagazyn->fontMetrics().horizontalAdvance(QStringLiteral("WWW")));
    glowa->addWidget(Napis(this, QStringLiteral("Magazyn"), LbMagazyn), 5, 0);
    glowa->addWidget(LbMagazyn, 5, 1);
    glowa->setRowStretch(6, 1);
    glowa->setColumnStretch(4, 1);
    gora->addLayout(glowa, 2);
    uklad->addLayout(gora);

    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");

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
    for (QWidget* x : std::initializer_list<QWidget*>{txtSzukaj, CmdSzukajT, cmdSzukajWgKOdu, CmbTylkoGrupa, CmdTylkoGrupa,
                                                      cmdTylkoKod})
        panel->addWidget(x);
    panel->addStretch(1);
    uklad->addLayout(panel);

    MSFlexGrid11 = Siatka(this, "MSFlexGrid11", modelListy_, QAbstractItemView::ContiguousSelection);
    MSFlexGrid11->setAccessibleName(QStringLiteral("Towary"));
    // The cells a move in the list selects show green.
    QPalette paleta = MSFlexGrid11->palette();
    paleta.setColor(QPalette::Highlight, QColor(0, 255, 0));
    paleta.setColor(QPalette::HighlightedText, Qt::black);
    MSFlexGrid11->setPalette(paleta);
    MSFlexGrid11->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid11, 10));
    uklad->addWidget(MSFlexGrid11, 3);

    MSFlexGrid18 = Siatka(this, "MSFlexGrid18", modelPozycji_, QAbstractItemView::SingleSelection);
    MSFlexGrid18->setAccessibleName(QStringLiteral("Pozycje WZ"));
    SzerokosciKolumn(MSFlexGrid18, &SzerokoscKolumnyPozycjiWz);
    // The goods group is the name padded to 13 and the code: its column shows it whole.
    const int grupa = MSFlexGrid18->fontMetrics().horizontalAdvance(QStringLiteral("OGÓLNA       00")) + 12;
    MSFlexGrid18->setColumnWidth(P::GrTowaru, std::max(MSFlexGrid18->columnWidth(P::GrTowaru), grupa));
    MSFlexGrid18->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid18, 6));
    uklad->addWidget(MSFlexGrid18, 2);

    // ---- totals, the note and the buttons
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
    sumy->addSpacing(24);
    Label25 = Kontrolka<QLabel>(this, "Label25", QStringLiteral("przy wykonaniu F-ry pro forma nie zapisywac WZ"));
    QPalette czerwony = Label25->palette();
    czerwony.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label25->setPalette(czerwony);
    sumy->addWidget(Label25);
    sumy->addStretch(1);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycję z WZ"));
    CmdZapiszWz = Kontrolka<QPushButton>(this, "CmdZapiszWz", QStringLiteral("&Zapisz WZ"));
    CmdDrukFs = Kontrolka<QPushButton>(this, "CmdDrukFs", QStringLiteral("&Drukuj WZ"));
    CmdDrukujFPF = Kontrolka<QPushButton>(this, "CmdDrukujFPF", QStringLiteral("Drukuj f-ra &ProForma"));
    cmdPotwierdzenieZaliczki = Kontrolka<QPushButton>(this, "cmdPotwierdzenieZaliczki", QStringLiteral("Potwierdz zadatek"));
    cmdDoKorekty = Kontrolka<QPushButton>(this, "cmdDoKorekty", QStringLiteral("Do &Korekty WZ"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdUsunPozycje);
    przyciski->addStretch(1);
    for (QPushButton* b : {CmdZapiszWz, CmdDrukFs, CmdDrukujFPF, cmdPotwierdzenieZaliczki, cmdDoKorekty, CmdKoniec})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);

    // The deposit window, once its opener is handed over.
    cmdPotwierdzenieZaliczki->setEnabled(static_cast<bool>(okna_.pokazZaliczke));
}

void frmWZ::polacz() {
    new KalendarzPola(txtDataSprzedazy, MonthView1, CmbSposobPlatnosci);
    new KalendarzPola(txtTerminPlatnosci, MonthView2, MSFlexGrid11);
    connect(MonthView2, &QCalendarWidget::clicked, this, &frmWZ::MonthView2_DateClick);
    connect(cmbTyp, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        const QString opis = OpisTypuWz(t);
        Label39->setText(opis);
        Label39->setVisible(!opis.isEmpty());
    });
    connect(MSFlexGrid11, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid11_Click(i.row(), i.column()); });
    connect(MSFlexGrid11->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { MSFlexGrid11_RowColChange(); });
    connect(MSFlexGrid18, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid18_Click(i.row(), i.column()); });
    connect(MSFlexGrid18->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (!i.isValid()) return;
        stan_.siatka.WierszSiatki = i.row() + 1;
        stan_.siatka.KolumnaSiatki = i.column();
    });
    connect(cmdUsunPozycje, &QPushButton::clicked, this, &frmWZ::cmdUsunPozycje_Click);
    connect(CmdSzukajT, &QPushButton::clicked, this, &frmWZ::CmdSzukajT_Click);
    connect(cmdSzukajWgKOdu, &QPushButton::clicked, this, &frmWZ::cmdSzukajWgKOdu_Click);
    connect(CmdTylkoGrupa, &QPushButton::clicked, this, &frmWZ::CmdTylkoGrupa_Click);
    connect(cmdTylkoKod, &QPushButton::clicked, this, &frmWZ::cmdTylkoKod_Click);
    connect(CmdZapiszWz, &QPushButton::clicked, this, &frmWZ::CmdZapiszWz_Click);
    connect(CmdDrukFs, &QPushButton::clicked, this, &frmWZ::CmdDrukFs_Click);
    connect(CmdDrukujFPF, &QPushButton::clicked, this, &frmWZ::CmdDrukujFPF_Click);
    connect(cmdPotwierdzenieZaliczki, &QPushButton::clicked, this, &frmWZ::cmdPotwierdzenieZaliczki_Click);
    connect(cmdDoKorekty, &QPushButton::clicked, this, &frmWZ::cmdDoKorekty_Click);
    connect(CmdKoniec, &QPushButton::clicked, this, &frmWZ::CmdKoniec_Click);
    MSFlexGrid11->installEventFilter(this);
    // Any key in the payment box hides the calendar; Enter sets the due date by the payment's days.
    NaKlawisz(CmbSposobPlatnosci, [this](QKeyEvent* k) {
        MonthView2->hide();
        if (!KlawiszEnter(k)) return false;
        CmbSposobPlatnosci_Enter();
        return true;
    });
}

void frmWZ::Form_Load() {
    // The note's head: the mode, the dates, the number proposed for the working month and the customer.
    wz_ = OtworzWz(stan_);
    setWindowTitle(TytulWz(stan_));
    if (const auto d = DataZPola(stan_.data.DataListy))
        for (QCalendarWidget* c : {MonthView1, MonthView2}) c->setSelectedDate(*d);
    // The goods file of the warehouse while the progress window shows the count.
    ListyOtwarciaWz listy;
    {
        PostepProcesu postep(7500, QStringLiteral("Postęp pobierania danych PROSZĘ CZEKAĆ !!!"));
        listy = WczytajListyWz(stan_, postep.funkcja());
    }
    const bool zWierszami = !listy.towary.wiersze.empty();
    pokazListe(std::move(listy.towary), {L::Ilosc, L::BruttoS});
    // The columns at their widths, widened where the first rows' texts need it.
    SzerokosciKolumn(MSFlexGrid11, &SzerokoscKolumnyListyWz, 200);
    CmbTylkoGrupa->addItems(listy.grupy);
    CmbTylkoGrupa->setEditText(QStringLiteral("Ogólna"));
    pokazGlowe();
    if (zWierszami) {
        stan_.siatka.KolumnaSiatki = 0;
        stan_.siatka.ZnacznikKlawisza = 5;
    }
    pokazSumy();
}

// ---- the note and the boxes

void frmWZ::zbierz() {
    wz_.txtNumerKolejnyFakturySprzedazy = txtNumerKolejnyFakturySprzedazy->text();
    wz_.txtDataSprzedazy = txtDataSprzedazy->text();
    wz_.CmbSposobPlatnosci = CmbSposobPlatnosci->currentText();
    wz_.txtTerminPlatnosci = txtTerminPlatnosci->text();
    wz_.lbIloscDni = lbIloscDni->text();
    wz_.Option1 = Option1->isChecked();
    wz_.Option2 = Option2->isChecked();
    wz_.cmbTyp = cmbTyp->currentText();
    const std::pair<QString*, QLineEdit*> pola[] = {
        {&wz_.txtNazwisko, txtNazwisko},       {&wz_.txtImie, txtImie},         {&wz_.txtNip, txtNip},
        {&wz_.txtKodK, txtKodK},               {&wz_.txtPoczta, txtPoczta},     {&wz_.txtMiejscowosc, txtMiejscowosc},
        {&wz_.txtUlica, txtUlica},             {&wz_.txtNrDomu, txtNrDomu},     {&wz_.txtNrLokalu, txtNrLokalu},
        {&wz_.txtSkrotK, txtSkrotK},           {&wz_.txtTelefon, txtTelefon},   {&wz_.txtOdbiorca, txtOdbiorca},
        {&wz_.TxtNrSamochodu, TxtNrSamochodu}, {&wz_.txtZaliczkaKL, txtZaliczkaKL}, {&wz_.txtRabaTS, txtRabaTS}};
    for (const auto& [tekst, pole] : pola) *tekst = pole->text();
    wz_.LbMagazyn = LbMagazyn->text();
}

void frmWZ::pokazGlowe() {
    txtNumerKolejnyFakturySprzedazy->setText(wz_.txtNumerKolejnyFakturySprzedazy);
    txtDataSprzedazy->setText(wz_.txtDataSprzedazy);
    CmbSposobPlatnosci->setEditText(wz_.CmbSposobPlatnosci);
    txtTerminPlatnosci->setText(wz_.txtTerminPlatnosci);
    lbIloscDni->setText(wz_.lbIloscDni);
    if (wz_.Option1) Option1->setChecked(true);
    if (wz_.Option2) Option2->setChecked(true);
    const std::pair<QLineEdit*, const QString*> pola[] = {
        {txtNazwisko, &wz_.txtNazwisko},       {txtImie, &wz_.txtImie},         {txtNip, &wz_.txtNip},
        {txtKodK, &wz_.txtKodK},               {txtPoczta, &wz_.txtPoczta},     {txtMiejscowosc, &wz_.txtMiejscowosc},
        {txtUlica, &wz_.txtUlica},             {txtNrDomu, &wz_.txtNrDomu},     {txtNrLokalu, &wz_.txtNrLokalu},
        {txtSkrotK, &wz_.txtSkrotK},           {txtTelefon, &wz_.txtTelefon},   {txtOdbiorca, &wz_.txtOdbiorca},
        {TxtNrSamochodu, &wz_.TxtNrSamochodu}, {txtZaliczkaKL, &wz_.txtZaliczkaKL}, {txtRabaTS, &wz_.txtRabaTS}};
    for (const auto& [pole, tekst] : pola) pole->setText(*tekst);
    LbMagazyn->setText(wz_.LbMagazyn);
}

void frmWZ::pokazSumy() {
    lbNetto->setText(wz_.lbNetto());
    lbVAT->setText(wz_.lbVAT());
    LbWartoscBrSprz->setText(wz_.LbWartoscBrSprz());
}

// ---- the goods list

void frmWZ::pokazListe(ListaTowarow lista, const std::vector<int>& wyroznione) {
    SiatkaTowarowDokumentu::Pokaz(stan_, *modelListy_, *MSFlexGrid11, std::move(lista), wyroznione);
}

void frmWZ::oznaczListe() {
    SiatkaTowarowDokumentu::OznaczPoKliknieciu(stan_, *modelListy_, *MSFlexGrid11, *MSFlexGrid18);
}

void frmWZ::MSFlexGrid11_RowColChange() {
    SiatkaTowarowDokumentu::ZmianaKomorki(stan_, *modelListy_, *MSFlexGrid11);
}

void frmWZ::MSFlexGrid11_Click(int wiersz, int kolumna) {
    zbierz();
    const bool enter = stan_.siatka.ZnacznikKlawisza == 1;
    const std::size_t linie = wz_.pozycje.size();
    modelListy_->odswiez(PobierzTowarDoWz(stan_, wz_, modelListy_->wiersze(), wiersz, kolumna, enter, uslugi_.dialogs));
    if (wz_.pozycje.size() != linie) {
        modelPozycji_->odswiez();
        MSFlexGrid18->scrollTo(modelPozycji_->index(modelPozycji_->rowCount() - 1, P::Nazwa));
        pokazSumy();
    }
    oznaczListe();
}

void frmWZ::MSFlexGrid11_Enter() {
    SiatkaTowarowDokumentu::Enter(stan_, *modelListy_, *MSFlexGrid11, *MSFlexGrid18,
                                  [this](int wiersz, int kolumna) { MSFlexGrid11_Click(wiersz, kolumna); });
}

void frmWZ::szukaj(int kolumna) {
    SiatkaTowarowDokumentu::Szukaj(stan_, uslugi_.dialogs, *modelListy_, *MSFlexGrid11, *txtSzukaj, kolumna);
}

void frmWZ::CmdSzukajT_Click() { szukaj(L::Nazwa); }
void frmWZ::cmdSzukajWgKOdu_Click() { szukaj(L::NrKatalog); }

void frmWZ::filtruj(FiltrListyWz filtr, const QString& tekst) {
    ListaTowarow l = FiltrujTowaryWz(stan_, filtr, tekst, uslugi_.dialogs);
    const bool grupa = filtr == FiltrListyWz::Grupa;
    const bool zWierszami = !l.wiersze.empty();
    pokazListe(std::move(l), grupa ? std::vector<int>{L::BruttoS} : std::vector<int>{});
    if (grupa && zWierszami) {
        stan_.siatka.KolumnaSiatki = 0;
        stan_.siatka.ZnacznikKlawisza = 5;
    }
}

void frmWZ::CmdTylkoGrupa_Click() { filtruj(FiltrListyWz::Grupa, CmbTylkoGrupa->currentText()); }
void frmWZ::cmdTylkoKod_Click() { filtruj(FiltrListyWz::Kod, txtSzukaj->text()); }

// ---- the lines

void frmWZ::MSFlexGrid18_Click(int wiersz, int kolumna) {
    if (wiersz < 0 || wiersz >= modelPozycji_->rowCount()) return;
    wybranaPozycja_ = wiersz + 1;
    zbierz();
    modelListy_->odswiez(PoprawPozycjeWz(stan_, wz_, modelListy_->wiersze(), wiersz + 1, kolumna, uslugi_.dialogs));
    modelPozycji_->odswiez();
    pokazSumy();
    const ZmianaNaCzas<int> zmiana(stan_.tryby.TrybOtwarcia, 1);
    MSFlexGrid18->selectionModel()->setCurrentIndex(modelPozycji_->index(wiersz, 0), QItemSelectionModel::NoUpdate);
}

void frmWZ::cmdUsunPozycje_Click() {
    // The line last clicked in this window, whatever another window's lines grid left in WierszPozycji.
    stan_.pozycje.WierszPozycji = wybranaPozycja_;
    const std::size_t linie = wz_.pozycje.size();
    modelListy_->odswiez(UsunPozycjeWz(stan_, wz_, modelListy_->wiersze(), uslugi_.dialogs));
    if (wz_.pozycje.size() == linie) return;
    wybranaPozycja_ = 0;
    modelPozycji_->odswiez();
    pokazSumy();
}

// ---- the head

void frmWZ::CmbSposobPlatnosci_Enter() {
    zbierz();
    if (!TerminZFormyWz(wz_, uslugi_.dialogs)) return;
    txtTerminPlatnosci->setText(wz_.txtTerminPlatnosci);
    lbIloscDni->setText(wz_.lbIloscDni);
    txtTerminPlatnosci->setFocus();
}

void frmWZ::MonthView2_DateClick() {
    // The calendar has put the picked day into the box by now.
    zbierz();
    TerminZKalendarzaWz(wz_, txtTerminPlatnosci->text(), uslugi_.dialogs);
    lbIloscDni->setText(wz_.lbIloscDni);
}

// ---- save, print, hand-overs, close

void frmWZ::CmdZapiszWz_Click() {
    zbierz();
    const WynikZapisuWz w = ZapiszWz(stan_, wz_, uslugi_.dialogs);
    if (!w.zapisano) return;
    txtNumerKolejnyFakturySprzedazy->setText(w.numer);
    modelPozycji_->odswiez();
    CmdZapiszWz->hide();
}

void frmWZ::drukuj(const QString& rodzaj) {
    RodzajWydruku = rodzaj;
    zbierz();
    DrukujWzLubProforme(stan_, wz_, RodzajWydruku, uslugi_);
}

void frmWZ::CmdDrukFs_Click() { drukuj(QStringLiteral("WZ")); }
void frmWZ::CmdDrukujFPF_Click() { drukuj(QStringLiteral("FP")); }

void frmWZ::cmdPotwierdzenieZaliczki_Click() {
    zbierz();
    PrzekazZadatekWz(stan_, wz_);
    if (okna_.pokazZaliczke) okna_.pokazZaliczke();
}

void frmWZ::cmdDoKorekty_Click() {
    zbierz();
    PrzekazDoKorektyWz(stan_, wz_);
    doKorekty_ = true;
    if (okna_.pokazKorekteWz) okna_.pokazKorekteWz();
    close();
}

void frmWZ::CmdKoniec_Click() {
    stan_.pozycje.LicznikPozycji = 0;
    UstawOtwartyDokument(StanDokumentu::sdBrak);
    if (okna_.zamknijListeKlientow) okna_.zamknijListeKlientow();
    close();
}

void frmWZ::closeEvent(QCloseEvent* e) {
    // Handed to the correction window, the note's stock-changing mode stays with that window.
    if (doKorekty_) {
        QWidget::closeEvent(e);
        return;
    }
    EdytorMagazynowy::closeEvent(e);
}

bool frmWZ::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == MSFlexGrid11 && KlawiszEnter(e)) {
        MSFlexGrid11_Enter();
        return true;
    }
    return EdytorMagazynowy::eventFilter(obiekt, e);
}
