#include "ui/purchases/frm_korekta_faktury_z.h"

#include "core/common/app_state.h"
#include "core/common/nip.h"
#include "core/common/daty.h"
#include "core/purchases/faktura_zakupu.h"
#include "core/purchases/wydruki_zakupu.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/kontrolki_zakupu.h"
#include "ui/purchases/model_wierszy.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaZakupu;
using OknoFaktury::Lista;
using OknoFaktury::Para;
using OknoFaktury::Pole;

const char* const kNaglowki[] = {"Nr.kol", "Nazwa towaru- usługi", "CenaNetto", "Ilość ", "Wart.Netto", "VATz",
                                 "Wart.Brutto", "Marża", "J.Miary", "DataZakupu", "CenaNet.Sprz", "CenaBru.Sprz",
                                 "NumerFaktury", "Kontrahent", "Gr.Towarowa", "CenaZakBrut", "Uwagi       ",
                                 "Kod & Poz.FZak", " PKWiU  ", "KwKoszt", "IndexZ"};
int Szerokosc(int k) {
    static const int twipy[] = {500,  4600, 1000, 800,  1000, 500,  1200, 550,  700,  1100, 1300,
                                1300, 1300, 1300, 1300, 1200, 3500, 2500, 1200, 1200, 2000};
    return twipy[k];
}
}  // namespace

frmKorektaFakturyZ::frmKorektaFakturyZ(AppState& stan, Uslugi& uslugi, OknaKorektyFakturyZ okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmKorektaFakturyZ"));
    setWindowTitle(QStringLiteral("Korekta Faktury zakupu"));
    zbuduj();
    polacz();
    Form_Load();
}

void frmKorektaFakturyZ::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    zbudujNaglowek(glowny);
    zbudujPozycje(glowny);
    model_ = new ModelWierszy(
        OknoZakupu::Naglowki(kNaglowki), [this] { return static_cast<int>(e_.wiersze.size()); },
        [this](int w, int k) { return e_.wiersze[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]; }, this);
    MSFlexGrid8 = OknoZakupu::SiatkaPozycji(this, model_, Szerokosc);
    MSFlexGrid8->setAccessibleName(QStringLiteral("Pozycje faktury zakupu"));
    glowny->addWidget(MSFlexGrid8, 1);
    QHBoxLayout* sumy = OknoZakupu::Sumy(this, LbNettoRazem, LbVatRazem, lbBruttoRazem);
    sumy->addStretch();
    glowny->addLayout(sumy);
    zbudujPrzyciski(glowny);
}

void frmKorektaFakturyZ::zbudujNaglowek(QVBoxLayout* glowny) {
    auto* g = new QGridLayout;
    txtNazwaKontrahenta = Pole(this, "txtNazwaKontrahenta", 30);
    txtImie = Pole(this, "txtImie", 20);
    txtNip = Pole(this, "txtNip", 13);
    OknoZakupu::PolaAdresu(this, txtkod, txtPoczta, txtMiejscowosc, txtUlica, txtNrDomu, txtNrLokalu);
    txtSkrot = Pole(this, "txtSkrot", 10);
    txtNrKOntaKontrahenta = Pole(this, "txtNrKOntaKontrahenta", 26);
    txtKodKrajuNadaniaNIP = Pole(this, "txtKodKrajuNadaniaNIP", 2);
    txtKodKrajuNadaniaNIP->setAccessibleName(QStringLiteral("Kod kraju nadania NIP"));
    Text1 = Pole(this, "Text1", 3);
    Text1->setText(QStringLiteral("PLN"));
    cmdSprNIP = Kontrolka<QPushButton>(this, "cmdSprNIP", QStringLiteral("&Sprawdź NIP"));
    cmdPoprawDaneKontrahenta = Kontrolka<QPushButton>(this, "cmdPoprawDaneKontrahenta", QStringLiteral("Popraw dane kontrahenta"));
    OknoZakupu::UlozDostawce(g, {txtNazwaKontrahenta, txtImie, txtkod, txtPoczta, txtMiejscowosc, txtUlica, txtNrDomu,
                                 txtNrLokalu, txtNip, txtKodKrajuNadaniaNIP, cmdSprNIP, txtSkrot, txtNrKOntaKontrahenta, Text1,
                                 cmdPoprawDaneKontrahenta, QStringLiteral("Mie"), QStringLiteral("Lokal"),
                                 QStringLiteral("NrKonta"), QStringLiteral("Waluta")});

    cmbTyp = Lista(this, "cmbTyp", {"FZV", "MPP", "IMP", "VRR", "WEW", "MK "}, QStringLiteral("FZV"));
    cmbTyp->setToolTip(QStringLiteral("FZV=FaktVAT, MPP= Podzielona Płatność,MRR=Rolnicza , IMP Import,WEW dok wewnętrzny,MK=Metoda kasowa"));
    Label36 = Kontrolka<QLabel>(this, "Label36");
    Label36->setMinimumWidth(Label36->fontMetrics().horizontalAdvance(QString(31, u'M')) / 2);
    txtNumerKolejnyFakturyZakupu = Pole(this, "txtNumerKolejnyFakturyZakupu", 6);
    txtNumerFakturyZakupu = Pole(this, "txtNumerFakturyZakupu", 16);
    txtDataZakupu = Pole(this, "txtDataZakupu", 10);
    txtTerminPlatnosci = Pole(this, "txtTerminPlatnosci", 10);
    txtDataWplywu = Pole(this, "txtDataWplywu", 10);
    CmbSposobPlatnosci = Lista(this, "CmbSposobPlatnosci",
                               {"Gotowka", "Przelew 3 dni", "Przelew 7 dni", "Przelew 14 dni", "Przelew 21 dni", "Przelew 30 dni",
                                "Przelew 60 dnii", "Przelew 90 dni", "Faktoring", "Pobranie", "Karta"},
                               QStringLiteral("Gotówka"));
    LBIloscDNI = Kontrolka<QLabel>(this, "LBIloscDNI");
    Para(g, 5, 0, QStringLiteral("TypDokumentu"), cmbTyp);
    g->addWidget(Label36, 5, 2, 1, 3);
    Para(g, 5, 5, QStringLiteral("Nr kolejny fr"), txtNumerKolejnyFakturyZakupu);
    Para(g, 6, 0, QStringLiteral("Nr faktury"), txtNumerFakturyZakupu);
    Para(g, 6, 2, QStringLiteral("Data zakupu"), txtDataZakupu);
    Para(g, 6, 4, QStringLiteral("Data wpływu Faktury"), txtDataWplywu);
    Para(g, 7, 0, QStringLiteral("Płatność"), CmbSposobPlatnosci);
    Para(g, 7, 2, QStringLiteral("Termin płatn"), txtTerminPlatnosci);
    g->addWidget(LBIloscDNI, 7, 4);
    glowny->addLayout(g);
    OknoZakupu::Kalendarze(this, MonthView1, MonthView2, MonthView3);
}

void frmKorektaFakturyZ::zbudujPozycje(QVBoxLayout* glowny) {
    auto* Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("&Edycja pozycji faktury"));
    auto* e = new QGridLayout(Frame1);
    txtNazwaTowaru = Pole(Frame1, "txtNazwaTowaru", 30);
    txtIloscZakupu = Pole(Frame1, "txtIloscZakupu", 8);
    txtCenaNettoZakupu = Pole(Frame1, "txtCenaNettoZakupu", 8);
    txtVatZak = Pole(Frame1, "txtVatZak", 3);
    txtCenaBruttoZakupu = Pole(Frame1, "txtCenaBruttoZakupu", 8);
    txtMarza = Pole(Frame1, "txtMarża", 5);
    txtVat = Pole(Frame1, "txtVat", 3);
    txtCenaNettoSprzedazy = Pole(Frame1, "txtCenaNettoSprzedazy", 8);
    txtCenaBruttoSprzedazy = Pole(Frame1, "txtCenaBruttoSprzedazy", 8);
    OknoZakupu::JednostkaIGrupa(Frame1, cmbJednostkaMiary, cmbGrupaTowarowa);
    txtKodTowaru = Pole(Frame1, "txtKodTowaru", 12);
    txtPkwiu = Pole(Frame1, "txtPkwiu", 10);
    txtZapas = Pole(Frame1, "txtZapas", 6);
    txtUwagi = Pole(Frame1, "txtUwagi", 20);
    cmbKwKosztow = Lista(Frame1, "cmbKwKosztow", {"Towar", "KosztyUboczne", "PozostaleWydatki", "KosztyReprezentacji", "OPakowania"},
                         QStringLiteral("Towar"));
    txtKodGRT = Pole(Frame1, "txtKodGRT", 2);
    slownik_ = new QStringListModel(this);
    cmbNazwaTowaru = OknoZakupu::SlownikTowarow(Frame1, slownik_);
    cmbNazwaTowaru->setFont(QFont(QStringLiteral("Courier")));
    OknoZakupu::PrzyciskiCenSprzedazy(Frame1, CmdWprowadzNettoSprzedazy, cmdWprowadzBruttoSprzedazy);
    auto* frmPrzelicz = Kontrolka<QGroupBox>(Frame1, "frmPrzelicz", QStringLiteral("Przelicz pozycje wg  :"));
    auto* przelicz = new QHBoxLayout(frmPrzelicz);
    Option6 = Kontrolka<QRadioButton>(frmPrzelicz, "Option6", QStringLiteral("Ceny Brutto Zakup"));
    Option5 = Kontrolka<QRadioButton>(frmPrzelicz, "Option5", QStringLiteral("Ceny Neto zakup"));
    przelicz->addWidget(Option6);
    przelicz->addWidget(Option5);
    Para(e, 0, 0, QStringLiteral("Nazwa towaru/usługi"), txtNazwaTowaru, 3);
    Para(e, 0, 4, QStringLiteral("Ilość "), txtIloscZakupu);
    Para(e, 0, 6, QStringLiteral("Kod Towaru"), txtKodTowaru);
    Para(e, 1, 0, QStringLiteral("Cena netto zakupu"), txtCenaNettoZakupu);
    Para(e, 1, 2, QStringLiteral("Vat zakupu np (23)"), txtVatZak);
    Para(e, 1, 4, QStringLiteral("Cena brutto zakupu"), txtCenaBruttoZakupu);
    Para(e, 1, 6, QStringLiteral("VAT Sprzedaży "), txtVat);
    Para(e, 2, 0, QStringLiteral("Marża np  (15)"), txtMarza);
    Para(e, 2, 2, QStringLiteral("Cena sprz netto"), txtCenaNettoSprzedazy);
    Para(e, 2, 4, QStringLiteral("Cena sprzed brutto"), txtCenaBruttoSprzedazy);
    e->addWidget(CmdWprowadzNettoSprzedazy, 2, 6);
    e->addWidget(cmdWprowadzBruttoSprzedazy, 2, 7);
    Para(e, 3, 0, QStringLiteral("Jednostka miary"), cmbJednostkaMiary);
    Para(e, 3, 2, QStringLiteral("Grupa towarowa"), cmbGrupaTowarowa);
    Para(e, 3, 4, QStringLiteral("Kod GRT"), txtKodGRT);
    Para(e, 3, 6, QStringLiteral("PKWiU/CN"), txtPkwiu);
    Para(e, 4, 0, QStringLiteral("Zapas min."), txtZapas);
    Para(e, 4, 2, QStringLiteral("Uwagi"), txtUwagi, 2);
    Para(e, 4, 5, QStringLiteral("Kwalifikacja kosztów"), cmbKwKosztow, 2);
    e->addWidget(cmbNazwaTowaru, 5, 0, 1, 8);
    e->addWidget(frmPrzelicz, 6, 0, 1, 4);
    CmdZero = Kontrolka<QPushButton>(this, "CmdZero", QStringLiteral("&Wyczyszczenie pól Edycji "));
    glowny->addWidget(Frame1);
    glowny->addWidget(CmdZero, 0, Qt::AlignLeft);
}

void frmKorektaFakturyZ::zbudujPrzyciski(QVBoxLayout* glowny) {
    const auto przycisk = [this](const char* nazwa, const char* tekst) {
        return Kontrolka<QPushButton>(this, nazwa, QString::fromUtf8(tekst));
    };
    cmdEdytujPozycje = przycisk("cmdEdytujPozycje", "&Edytuj pozycje");
    cmdZapiszPozycje = przycisk("cmdZapiszPozycje", "Zapisz &Pozycje");
    CmdUsunPozycje = przycisk("CmdUsunPozycje", "&Usuń pozycje");
    CmdDodajPozycje = przycisk("CmdDodajPozycje", "&Dodaj pozycje");
    CmdDodajPozycje->setToolTip(QStringLiteral("Dodaje pozycje do faktury"));
    CmdZapiszZmiany = przycisk("CmdZapiszZmiany", "&Zapisz zmiany nagłówka ");
    cmdWpisanieDoBazy = przycisk("cmdWpisanieDoBazy", "WpiszPozycjeF-do Bazy");
    cmdKorektaFaktury = przycisk("cmdKorektaFaktury", "&Korekta faktury");
    cmdNotaKorygujaca = przycisk("cmdNotaKorygujaca", "&Nota Korygująca");
    CmdFakturaRR = przycisk("CmdFakturaRR", "Drukuj fakturę &RR");
    cmdPrzyjecie = przycisk("cmdPrzyjecie", "Drukuj &Przyjecie W");
    cmdDrukCeny = przycisk("cmdDrukCeny", "Druk etykiet &Ceny");
    cmd2zapisTowarow = przycisk("cmd2zapisTowarow", "2wpis");
    cmdKoniec = przycisk("cmdKoniec", "&Koniec");
    auto* r1 = new QHBoxLayout;
    auto* r2 = new QHBoxLayout;
    for (QPushButton* b : {cmdEdytujPozycje, cmdZapiszPozycje, CmdUsunPozycje, CmdDodajPozycje, CmdZapiszZmiany,
                           cmdWpisanieDoBazy, cmd2zapisTowarow})
        r1->addWidget(b);
    for (QPushButton* b : {cmdKorektaFaktury, cmdNotaKorygujaca, CmdFakturaRR, cmdPrzyjecie, cmdDrukCeny, cmdKoniec})
        r2->addWidget(b);
    r1->addStretch();
    r2->addStretch();
    glowny->addLayout(r1);
    glowny->addLayout(r2);
    // The printouts and the supplier correction are shown but do nothing yet.
    for (QWidget* w : {static_cast<QWidget*>(cmdPoprawDaneKontrahenta)})
        w->setEnabled(false);
    cmdNotaKorygujaca->setEnabled(static_cast<bool>(okna_.notaKorygujaca));
}

void frmKorektaFakturyZ::polacz() {
    connect(cmdEdytujPozycje, &QPushButton::clicked, this, &frmKorektaFakturyZ::cmdEdytujPozycje_Click);
    connect(cmdZapiszPozycje, &QPushButton::clicked, this, &frmKorektaFakturyZ::cmdZapiszPozycje_Click);
    connect(CmdUsunPozycje, &QPushButton::clicked, this, &frmKorektaFakturyZ::CmdUsunPozycje_Click);
    connect(CmdZero, &QPushButton::clicked, this, &frmKorektaFakturyZ::CmdZero_Click);
    connect(CmdZapiszZmiany, &QPushButton::clicked, this, &frmKorektaFakturyZ::CmdZapiszZmiany_Click);
    connect(cmdWpisanieDoBazy, &QPushButton::clicked, this, &frmKorektaFakturyZ::cmdWpisanieDoBazy_Click);
    connect(cmdKorektaFaktury, &QPushButton::clicked, this, &frmKorektaFakturyZ::cmdKorektaFaktury_Click);
    connect(cmdNotaKorygujaca, &QPushButton::clicked, this, &frmKorektaFakturyZ::cmdNotaKorygujaca_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdDodajPozycje, &QPushButton::clicked, this, &frmKorektaFakturyZ::CmdDodajPozycje_Click);
    connect(cmdPrzyjecie, &QPushButton::clicked, this, [this] {
        const FakturaDoWydruku f{e_.wiersze, txtNumerFakturyZakupu->text(), txtDataZakupu->text(),
                                 CmbSposobPlatnosci->currentText(), txtTerminPlatnosci->text(), {}};
        DrukujPrzyjecieWewnetrzne(stan_, {f, cmbTyp->currentText(), LbNettoRazem->text(), LbVatRazem->text()}, uslugi_);
    });
    connect(CmdFakturaRR, &QPushButton::clicked, this, [this] {
        FakturaDoWydruku f{e_.wiersze, txtNumerFakturyZakupu->text(), txtDataZakupu->text(),
                           CmbSposobPlatnosci->currentText(), txtTerminPlatnosci->text(), {}};
        const NaglowekFakturyZakupu& h = e_.faktura.naglowek;
        f.zapisana = FakturaDoWydruku::Sprzedawca{RegonDostawcy(stan_, h.NazwaKontrahenta.tekst(), h.Nip.tekst()),
                                                  txtNrKOntaKontrahenta->text()};
        DrukujFaktureRR(stan_, f, uslugi_);
    });
    connect(cmdDrukCeny, &QPushButton::clicked, this, [this] { DrukujEtykietyCen(e_.wiersze, e_.wybrany, uslugi_); });
    connect(cmd2zapisTowarow, &QPushButton::clicked, this, &frmKorektaFakturyZ::cmd2zapisTowarow_Click);
    connect(cmdSprNIP, &QPushButton::clicked, this, [this] { SprawdzNip(txtNip->text(), uslugi_.dialogs); });
    connect(cmbGrupaTowarowa, &QComboBox::textActivated, this, &frmKorektaFakturyZ::cmbGrupaTowarowa_Click);
    connect(CmbSposobPlatnosci, &QComboBox::textActivated, this, &frmKorektaFakturyZ::CmbSposobPlatnosci_Click);
    connect(CmdWprowadzNettoSprzedazy, &QPushButton::clicked, this, &frmKorektaFakturyZ::CmdWprowadzNettoSprzedazy_Click);
    connect(cmdWprowadzBruttoSprzedazy, &QPushButton::clicked, this, &frmKorektaFakturyZ::cmdWprowadzBruttoSprzedazy_Click);
    connect(Option5, &QRadioButton::clicked, this, &frmKorektaFakturyZ::Option5_MouseDown);
    connect(Option6, &QRadioButton::clicked, this, &frmKorektaFakturyZ::Option6_MouseDown);
    connect(cmbTyp, &QComboBox::textActivated, this, &frmKorektaFakturyZ::cmbTyp_Click);
    connect(txtMarza, &QLineEdit::textChanged, this, &frmKorektaFakturyZ::txtMarza_Change);
    connect(MSFlexGrid8, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid8_Click(i.row() + 1); });
    new KalendarzPola(txtDataZakupu, MonthView1, txtNumerFakturyZakupu);
    new KalendarzPola(txtTerminPlatnosci, MonthView2, txtNazwaTowaru);
    new KalendarzPola(txtDataWplywu, MonthView3, nullptr);
    for (QWidget* w : {static_cast<QWidget*>(txtNumerFakturyZakupu), static_cast<QWidget*>(cmbNazwaTowaru),
                       static_cast<QWidget*>(txtNazwaTowaru), static_cast<QWidget*>(txtIloscZakupu),
                       static_cast<QWidget*>(txtCenaNettoZakupu), static_cast<QWidget*>(txtVatZak),
                       static_cast<QWidget*>(txtVat), static_cast<QWidget*>(txtMarza),
                       static_cast<QWidget*>(txtCenaBruttoSprzedazy)})
        w->installEventFilter(this);
    cmbNazwaTowaru->lineEdit()->installEventFilter(this);
    for (QComboBox* c : {cmbGrupaTowarowa, CmbSposobPlatnosci}) {
        c->installEventFilter(this);
        if (c->lineEdit()) c->lineEdit()->installEventFilter(this);
    }
    // Installed after its calendar, so that it sees Enter before the calendar takes it.
    txtDataZakupu->installEventFilter(this);
}

void frmKorektaFakturyZ::Form_Load() {
    UstawOtwartyDokument(StanDokumentu::sdFakturaZakupu);
    txtVatZak->setText(stan_.parametry.StawkiVat[VatA]);
    e_ = WczytajEdytorZakupu(stan_, stan_.dokument.WybranaFakturaZakupu, uslugi_.dialogs);
    (e_.wgBrutto ? Option6 : Option5)->setChecked(true);
    cmdEdytujPozycje->hide();
    cmdZapiszPozycje->hide();
    cmd2zapisTowarow->hide();  // the firm's switch for the second entry is off
    const QDate dzien = QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    for (QCalendarWidget* m : {MonthView1, MonthView2}) {
        if (dzien.isValid()) m->setSelectedDate(dzien);
        m->hide();
    }
    QStringList nazwy;
    for (const GrupaZakupu& g : e_.grupy) nazwy << g.nazwa;
    cmbGrupaTowarowa->addItems(nazwy);
    cmbGrupaTowarowa->setEditText(QStringLiteral("Wybierz"));
    pokazEdytor();
}

// The editor's header, lines, totals and dictionary into the window.
void frmKorektaFakturyZ::pokazEdytor() {
    if (!e_.plik.isEmpty()) setWindowTitle(e_.tytul);
    const NaglowekEdytoraZakupu& n = e_.naglowek;
    const std::pair<QLineEdit*, QString> pola[] = {
        {txtNazwaKontrahenta, n.nazwa}, {txtImie, n.imie}, {txtNip, n.nip}, {txtkod, n.kod}, {txtPoczta, n.poczta},
        {txtMiejscowosc, n.miejscowosc}, {txtUlica, n.ulica}, {txtNrDomu, n.nrDomu}, {txtNrLokalu, n.nrLokalu},
        {txtSkrot, n.skrot}, {txtNrKOntaKontrahenta, n.konto}, {txtKodKrajuNadaniaNIP, n.kodKrajuNip},
        {txtNumerKolejnyFakturyZakupu, n.numerKolejny}, {txtNumerFakturyZakupu, n.numerFaktury},
        {txtDataZakupu, n.dataZakupu}, {txtTerminPlatnosci, n.termin}, {txtDataWplywu, n.dataWplywu}};
    for (const auto& [pole, tekst] : pola) pole->setText(tekst);
    if (!n.kodGRT.isEmpty() || !e_.plik.isEmpty()) txtKodGRT->setText(n.kodGRT);
    cmbTyp->setEditText(n.typ);
    Label36->setText(e_.Label36);
    CmbSposobPlatnosci->setEditText(n.sposob);
    CmdFakturaRR->setVisible(e_.fakturaRR);
    cmdWpisanieDoBazy->setVisible(e_.wpisDoBazy);
    slownik_->setStringList(e_.slownik);
    cmbNazwaTowaru->setEditText(QStringLiteral("Towary"));
    if (e_.plik.isEmpty()) {
        txtNumerKolejnyFakturyZakupu->clear();
        txtDataZakupu->clear();
        txtDataWplywu->clear();
    }
    pokazLinie();
}

void frmKorektaFakturyZ::pokazLinie() {
    model_->odswiez();
    LbNettoRazem->setText(e_.sumy.netto);
    LbVatRazem->setText(e_.sumy.vat);
    lbBruttoRazem->setText(e_.sumy.brutto);
}

NaglowekEdytoraZakupu frmKorektaFakturyZ::naglowek() const {
    NaglowekEdytoraZakupu n;
    n.nazwa = txtNazwaKontrahenta->text();
    n.imie = txtImie->text();
    n.nip = txtNip->text();
    n.kod = txtkod->text();
    n.poczta = txtPoczta->text();
    n.miejscowosc = txtMiejscowosc->text();
    n.ulica = txtUlica->text();
    n.nrDomu = txtNrDomu->text();
    n.nrLokalu = txtNrLokalu->text();
    n.skrot = txtSkrot->text();
    n.konto = txtNrKOntaKontrahenta->text();
    n.kodKrajuNip = txtKodKrajuNadaniaNIP->text();
    n.kodGRT = txtKodGRT->text();
    n.typ = cmbTyp->currentText();
    n.numerKolejny = txtNumerKolejnyFakturyZakupu->text();
    n.numerFaktury = txtNumerFakturyZakupu->text();
    n.dataZakupu = txtDataZakupu->text();
    n.sposob = CmbSposobPlatnosci->currentText();
    n.termin = txtTerminPlatnosci->text();
    n.dataWplywu = txtDataWplywu->text();
    return n;
}

OknoZakupu::PolaLinii frmKorektaFakturyZ::linia() const {
    return {txtNazwaTowaru, txtIloscZakupu, txtCenaNettoZakupu, txtVatZak, txtCenaBruttoZakupu, txtVat, txtMarza,
            txtCenaNettoSprzedazy, txtCenaBruttoSprzedazy, cmbJednostkaMiary, cmbGrupaTowarowa, txtUwagi, txtKodTowaru,
            txtPkwiu, txtZapas, cmbKwKosztow};
}

PolaPozycjiZakupu frmKorektaFakturyZ::pola() const { return linia().czytaj(); }

// The fields shown; a margin whose text changed recalculates the sale prices in the current mode, as any change
// of the margin box does.
void frmKorektaFakturyZ::pokazPola(const PolaPozycjiZakupu& p) {
    const bool marzaZmieniona = txtMarza->text() != p.marza;
    {
        const bool poprzednio = std::exchange(pokazywanie_, true);
        linia().pokaz(p);
        pokazywanie_ = poprzednio;
    }
    if (marzaZmieniona && !pokazywanie_) txtMarza_Change();
}

void frmKorektaFakturyZ::fokus(PolePozycji pole, bool zaznacz) { linia().fokus(pole, zaznacz); }

void frmKorektaFakturyZ::MSFlexGrid8_Click(int wiersz) {
    e_.wybrany = wiersz;
    cmdEdytujPozycje->show();
    cmdZapiszPozycje->show();
}

void frmKorektaFakturyZ::cmdEdytujPozycje_Click() {
    if (e_.wybrany < 1 || e_.wybrany > static_cast<int>(e_.wiersze.size())) return;
    PolaPozycjiZakupu p = pola();
    NaglowekPozycji n;
    WczytajPozycje({e_.wiersze, e_.sumy, e_.wybrany}, p, n);
    const WierszZakupu& r = e_.wiersze[static_cast<std::size_t>(e_.wybrany - 1)];
    p.cenaBruttoZakupu = r[K::CenaBruttoZakupu];
    CenyZakupuEdycji(p, Option6->isChecked());
    txtDataZakupu->setText(n.dataZakupu);
    txtNumerFakturyZakupu->setText(n.numerFaktury);
    stan_.kontrahent.SkrotKontrahenta = n.skrotKontrahenta;
    if (r[K::Rozszerzenie].size() == 66 && p.vatSprzedazy.isEmpty()) p.vatSprzedazy = p.vatZakupu;
    e_.PozycjaWEdycji = 1;
    // The row's fields stand as the line stores them: loading its margin is no change of the margin.
    {
        const bool poprzednio = std::exchange(pokazywanie_, true);
        pokazPola(p);
        pokazywanie_ = poprzednio;
    }
    CmdDodajPozycje->hide();
    CmdUsunPozycje->hide();
}

void frmKorektaFakturyZ::cmdZapiszPozycje_Click() {
    if (ZapiszPozycjeEdytora(stan_, e_, pola(),
                             {txtDataZakupu->text(), txtNumerFakturyZakupu->text(), cmbTyp->currentText()},
                             uslugi_.dialogs)) {
        cmdEdytujPozycje->hide();
        cmdZapiszPozycje->hide();
        pokazLinie();
    }
}

void frmKorektaFakturyZ::CmdUsunPozycje_Click() {
    if (UsunPozycjeEdytora(stan_, e_, uslugi_.dialogs)) pokazLinie();
}

void frmKorektaFakturyZ::CmdZero_Click() {
    PolaPozycjiZakupu p = pola();
    for (QString* pole : {&p.marza, &p.nazwa, &p.ilosc, &p.cenaNettoZakupu, &p.vatSprzedazy, &p.cenaBruttoZakupu,
                          &p.cenaNettoSprzedazy, &p.cenaBruttoSprzedazy, &p.uwagi, &p.kodTowaru, &p.pkwiu, &p.zapas})
        pole->clear();
    p.grupa = QStringLiteral("Wybierz");
    // The margin goes first, so that its recalculation still sees the other fields.
    PolaPozycjiZakupu najpierw = pola();
    najpierw.marza.clear();
    pokazPola(najpierw);
    pokazPola(p);
    CmdDodajPozycje->show();
    CmdUsunPozycje->show();
}

void frmKorektaFakturyZ::CmdZapiszZmiany_Click() { ZapiszNaglowekEdytora(stan_, e_, naglowek(), uslugi_.dialogs); }

void frmKorektaFakturyZ::cmdWpisanieDoBazy_Click() {
    if (WpiszFaktureDoBazy(stan_, e_, uslugi_.dialogs)) close();
}

void frmKorektaFakturyZ::cmdKorektaFaktury_Click() {
    switch (PytanieKorektyFaktury(uslugi_.dialogs)) {
    case WyborKorekty::Minusowa:
        if (WykonajFaktureMinusowa(stan_, e_, naglowek(), uslugi_.dialogs)) {
            pokazEdytor();
            if (okna_.otworzZestawienie) okna_.otworzZestawienie();
        }
        break;
    case WyborKorekty::Pozycji:
        if (okna_.korektaPozycji && !e_.plik.isEmpty()) okna_.korektaPozycji(e_.plik);
        break;
    case WyborKorekty::Nic: break;
    }
}

void frmKorektaFakturyZ::CmdDodajPozycje_Click() {
    PolaPozycjiZakupu p = pola();
    const bool dodano = DodajPozycjeEdytora(
        stan_, e_, p, {txtDataZakupu->text(), txtNumerFakturyZakupu->text(), cmbTyp->currentText()}, uslugi_.dialogs);
    pokazPola(p);
    if (dodano) {
        pokazLinie();
        MSFlexGrid8->scrollToBottom();
    }
    txtNazwaTowaru->setFocus();
}

void frmKorektaFakturyZ::cmd2zapisTowarow_Click() { WpiszTowaryPonownie(stan_, e_, uslugi_.dialogs); }

void frmKorektaFakturyZ::cmbGrupaTowarowa_Click() {
    if (const auto kod = KodGrupyZTabeli(e_.grupy, cmbGrupaTowarowa->currentText())) txtKodGRT->setText(*kod);
}

void frmKorektaFakturyZ::CmbSposobPlatnosci_Click() {
    const auto t = TerminPlatnosciZakupu(txtDataZakupu->text(), CmbSposobPlatnosci->currentText());
    if (!t) {
        uslugi_.dialogs.Komunikat(QStringLiteral("Popraw datę zakupu (dd-mm-rrrr) !"), Przyciski::OK, Ikona::Wykrzyknik,
                                  QStringLiteral(" Popraw !"));
        return;
    }
    txtTerminPlatnosci->setText(t->termin);
    LBIloscDNI->setText(t->dni);
    txtTerminPlatnosci->setFocus();
}

void frmKorektaFakturyZ::cmdNotaKorygujaca_Click() {
    if (okna_.notaKorygujaca && !e_.plik.isEmpty()) okna_.notaKorygujaca(e_.plik);
}

void frmKorektaFakturyZ::cmbTyp_Click() {
    if (const auto opis = OpisTypuZakupuPoWyborze(cmbTyp->currentText())) Label36->setText(*opis);
}

void frmKorektaFakturyZ::txtMarza_Change() {
    if (pokazywanie_) return;
    PolaPozycjiZakupu p = pola();
    EnterMarza(p, e_.TrybCenySprzedazy, stan_.parametry.StawkiVat, uslugi_.dialogs, CenyEdytoraZakupu());
    pokazPola(p);
}

void frmKorektaFakturyZ::cmbNazwaTowaru_Enter() {
    PolaPozycjiZakupu p = pola();
    WybierzZeSlownika(cmbNazwaTowaru->currentText(), p);
    PrzeliczCenyZeSlownika(p, e_.TrybCenySprzedazy, uslugi_.dialogs);
    pokazPola(p);
    txtNazwaTowaru->setFocus();
}

void frmKorektaFakturyZ::CmdWprowadzNettoSprzedazy_Click() {
    PolaPozycjiZakupu p = pola();
    const WynikCen w = PrzyciskNetto(p, e_.TrybCenySprzedazy, uslugi_.dialogs, CenyEdytoraZakupu());
    pokazPola(p);
    fokus(w.fokus, w.zaznacz);
}

void frmKorektaFakturyZ::cmdWprowadzBruttoSprzedazy_Click() {
    PolaPozycjiZakupu p = pola();
    PrzyciskBrutto(p, e_.TrybCenySprzedazy, uslugi_.dialogs, false, CenyEdytoraZakupu());
    pokazPola(p);
}

void frmKorektaFakturyZ::Option5_MouseDown() {
    Option5->setChecked(true);
    e_.wgBrutto = false;
    PolaPozycjiZakupu p = pola();
    PrzeliczWgCenZakupu(p, false, uslugi_.dialogs);
    pokazPola(p);
}

void frmKorektaFakturyZ::Option6_MouseDown() {
    Option6->setChecked(true);
    e_.wgBrutto = true;
    PolaPozycjiZakupu p = pola();
    PrzeliczWgCenZakupu(p, true, uslugi_.dialogs);
    pokazPola(p);
}

bool frmKorektaFakturyZ::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == txtMarza && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress))
        e_.TrybCenySprzedazy = TrybCeny::tcMarza;
    if (e->type() != QEvent::KeyPress) return EdytorMagazynowy::eventFilter(obiekt, e);
    // Enter in the purchase date copies it into the receipt date; the calendar then moves on.
    if (obiekt == txtDataZakupu) {
        if (KlawiszEnter(e)) txtDataWplywu->setText(txtDataZakupu->text());
        return EdytorMagazynowy::eventFilter(obiekt, e);
    }
    QObject* o = obiekt == cmbNazwaTowaru->lineEdit() ? cmbNazwaTowaru : obiekt;
    const bool enter = KlawiszEnter(e);
    // Enter in the goods group moves on to the addition; in the payment form it sets the due date.
    for (QComboBox* c : {cmbGrupaTowarowa, CmbSposobPlatnosci}) {
        if (obiekt != c && obiekt != c->lineEdit()) continue;
        if (!enter) return EdytorMagazynowy::eventFilter(obiekt, e);
        if (c == cmbGrupaTowarowa) CmdDodajPozycje->setFocus();
        else CmbSposobPlatnosci_Click();
        return true;
    }
    if (!enter && static_cast<QKeyEvent*>(e)->text().isEmpty()) return EdytorMagazynowy::eventFilter(obiekt, e);
    PolaPozycjiZakupu p = pola();
    WynikCen w;
    if (o == txtVatZak) {
        w = KlawiszVatZakupu(p, enter, uslugi_.dialogs, CenyEdytoraZakupu());
    } else if (o == txtVat) {
        if (p.vatSprzedazy.isEmpty() || p.vatSprzedazy == u" ")
            uslugi_.dialogs.Komunikat(QStringLiteral("Stawka Vat poza zakresem ustalonych wartości Vat w Instalacyjne>Stawki"),
                                      Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Zmień !"));
        else if (enter) w = {PolePozycji::Marza};
        if (!enter) return EdytorMagazynowy::eventFilter(obiekt, e);
    } else if (!enter) {
        return EdytorMagazynowy::eventFilter(obiekt, e);
    } else if (o == txtNumerFakturyZakupu) {
        CmbSposobPlatnosci->setFocus();
        return true;
    } else if (o == cmbNazwaTowaru) {
        cmbNazwaTowaru_Enter();
        return true;
    } else if (o == txtNazwaTowaru) {
        w = {PolePozycji::Ilosc, true};
    } else if (o == txtIloscZakupu) {
        w = {PolePozycji::CenaNettoZakupu, true};
    } else if (o == txtCenaNettoZakupu) {
        w = EnterCenaNettoZakupu(p, uslugi_.dialogs, CenyEdytoraZakupu());
    } else if (o == txtMarza) {
        w = {PolePozycji::CenaBruttoSprzedazy, true};
    } else if (o == txtCenaBruttoSprzedazy) {
        w = EnterCenaBruttoSprzedazy(p, e_.TrybCenySprzedazy, uslugi_.dialogs, CenyEdytoraZakupu());
    } else {
        return EdytorMagazynowy::eventFilter(obiekt, e);
    }
    pokazPola(p);
    fokus(w.fokus, w.zaznacz);
    return enter;
}
