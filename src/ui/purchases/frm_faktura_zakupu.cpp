#include "ui/purchases/frm_faktura_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/nip.h"
#include "core/formats/towar.h"
#include "core/goods/pliki_towarowe.h"
#include "core/purchases/wydruki_zakupu.h"
#include "core/purchases/zapis_faktury_zakupu.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QCalendarWidget>
#include <QCloseEvent>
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

const char* const kNaglowki[] = {"Nr.kol", "Nazwa towaru- usługi", "CenaNetto", "Ilość ", "WartośćNetto", " VAT",
                                 "WartośćBrutto", "Marża", "J.Miary", "DataZakupu", "CenaNettoSprz.", "CenaBruttoSprz",
                                 "NumerFaktury", "Kontrahent", "Gr.Towarowa", "CenaZakBrut", "Uwagi       ",
                                 "poz.F.zak & Kod", " PKWiU  ", "KwKoszt", "Rozszerzenie"};
int Szerokosc(int k) {
    static const int twipy[] = {700, 4600, 1100, 800, 1300, 400, 1400, 550, 800, 1200, 1300,
                                1300, 1300, 1300, 1300, 1200, 3500, 2000, 1200, 2200, 2000};
    return twipy[k];
}

QStringList Naglowki() {
    QStringList n;
    for (const char* t : kNaglowki) n << QString::fromUtf8(t);
    return n;
}
}  // namespace

frmFakturaZakupu::frmFakturaZakupu(AppState& stan, Uslugi& uslugi, OknaFakturyZakupu okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmFakturaZakupu"));
    zbuduj();
    polacz();
    Form_Load();
}

void frmFakturaZakupu::zbuduj() {
    auto* glowny = new QVBoxLayout(this);

    auto* dostawca = new QGridLayout;
    txtNazwaKontrahenta = Pole(this, "txtNazwaKontrahenta", 30);
    txtImieK = Pole(this, "txtImieK", 20);
    txtkod = Pole(this, "txtkod", 6);
    txtPoczta = Pole(this, "txtPoczta", 16);
    txtMiejscowosc = Pole(this, "txtMiejscowosc", 16);
    txtUlica = Pole(this, "txtUlica", 16);
    txtNrDomu = Pole(this, "txtNrDomu", 4);
    txtNrLokalu = Pole(this, "txtNrLokalu", 4);
    txtNip = Pole(this, "txtNip", 13);
    txtKodNadaniaNIP = Pole(this, "txtKodNadaniaNIP", 2);
    txtSkrotK = Pole(this, "txtSkrótK", 10);
    txtNrKOntaKontrahenta = Pole(this, "txtNrKOntaKontrahenta", 26);
    txtWaluta = Pole(this, "txtWaluta", 3);
    txtWaluta->setText(QStringLiteral("PLN"));
    cmdPoprawDaneKontrahenta = Kontrolka<QPushButton>(this, "cmdPoprawDaneKontrahenta", QStringLiteral("Popraw dane kontrahenta"));
    cmdSprNIP = Kontrolka<QPushButton>(this, "cmdSprNIP", QStringLiteral("&Sprawdź NIP"));
    Para(dostawca, 0, 0, QStringLiteral("Nazwa"), txtNazwaKontrahenta, 3);
    Para(dostawca, 0, 4, QStringLiteral("Nazwa cd"), txtImieK, 3);
    Para(dostawca, 1, 0, QStringLiteral("Kod"), txtkod);
    Para(dostawca, 1, 2, QStringLiteral("Poczta"), txtPoczta);
    Para(dostawca, 1, 4, QStringLiteral("Miejsc"), txtMiejscowosc);
    Para(dostawca, 1, 6, QStringLiteral("Ulica"), txtUlica);
    Para(dostawca, 2, 0, QStringLiteral("Nr.Domu"), txtNrDomu);
    Para(dostawca, 2, 2, QStringLiteral("NrLok"), txtNrLokalu);
    Para(dostawca, 2, 4, QStringLiteral("NIP"), txtNip);
    txtKodNadaniaNIP->setAccessibleName(QStringLiteral("Kod nadania NIP"));
    dostawca->addWidget(txtKodNadaniaNIP, 2, 6);
    dostawca->addWidget(cmdSprNIP, 2, 7);
    Para(dostawca, 3, 0, QStringLiteral("Skrót"), txtSkrotK);
    Para(dostawca, 3, 2, QStringLiteral("NrKonta Kontr"), txtNrKOntaKontrahenta, 3);
    Para(dostawca, 3, 6, QStringLiteral("Valuta"), txtWaluta);
    dostawca->addWidget(cmdPoprawDaneKontrahenta, 4, 0, 1, 3);
    glowny->addLayout(dostawca);

    auto* dokument = new QGridLayout;
    cmbTyp = Lista(this, "cmbTyp", {"FZV", "MPP", "IMP", "VRR", "WEW", "MK "}, QStringLiteral("FZV"));
    cmbTyp->setToolTip(QStringLiteral("FaktVat= FZS , MPP = mechanizm płatności podzielonej,RR=Rolnicza , IMP =Import,WEW= dok "
                                      "wewnnetrzny, MK = metoda kasowa"));
    Label41 = Kontrolka<QLabel>(this, "Label41", QStringLiteral("Faktura  zakupu VAT krajowa"));
    txtNumerKolejnyFakturyZakupu = Pole(this, "txtNumerKolejnyFakturyZakupu", 6);
    txtNumerFakturyZakupu = Pole(this, "txtNumerFakturyZakupu", 16);
    txtDataZakupu = Pole(this, "txtDataZakupu", 10);
    txtDataWplywu = Pole(this, "txtDataWplywu", 10);
    txtTerminPlatnosci = Pole(this, "txtTerminPlatnosci", 10);
    CmbSposobPlatnosci = Lista(this, "CmbSposobPlatnosci", SposobyPlatnosciZakupu(), QStringLiteral("Gotowka"));
    LBIloscDNI = Kontrolka<QLabel>(this, "LBIloscDNI");
    Para(dokument, 0, 0, QStringLiteral("Typ dokumentu"), cmbTyp);
    dokument->addWidget(Label41, 0, 2, 1, 2);
    Para(dokument, 0, 4, QStringLiteral("NrKol"), txtNumerKolejnyFakturyZakupu);
    Para(dokument, 0, 6, QStringLiteral("Numer faktury"), txtNumerFakturyZakupu);
    Para(dokument, 1, 0, QStringLiteral("Data zakupu"), txtDataZakupu);
    Para(dokument, 1, 2, QStringLiteral("Data wpływu faktury"), txtDataWplywu);
    Para(dokument, 1, 4, QStringLiteral("Termin    płatności"), txtTerminPlatnosci);
    Para(dokument, 1, 6, QStringLiteral("Sposób    płatności"), CmbSposobPlatnosci);
    Para(dokument, 1, 8, QStringLiteral("Ilość dni"), LBIloscDNI);
    glowny->addLayout(dokument);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");
    MonthView3 = Kontrolka<QCalendarWidget>(this, "MonthView3");
    for (QCalendarWidget* k : {MonthView1, MonthView2, MonthView3}) {
        k->setWindowFlags(Qt::Popup);
        k->hide();
    }

    auto* framWybor = Kontrolka<QGroupBox>(this, "framWybor", QStringLiteral("Wybór magazynu - Towary i Pozostałe"));
    auto* wybor = new QHBoxLayout(framWybor);
    Option3 = Kontrolka<QRadioButton>(framWybor, "Option3", QStringLiteral("Towary"));
    Option4 = Kontrolka<QRadioButton>(framWybor, "Option4", QStringLiteral("Pozostałe sprzedaże"));
    wybor->addWidget(Option3);
    wybor->addWidget(Option4);
    glowny->addWidget(framWybor);

    auto* Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("&Edycja pozycji faktury"));
    auto* e = new QGridLayout(Frame1);
    txtNazwaTowaru = Pole(Frame1, "txtNazwaTowaru", 30);
    txtKodTowaru = Pole(Frame1, "txtKodTowaru", 12);
    txtKodTowaru->setToolTip(QStringLiteral("Kod lub Pozycja w fakturze"));
    txtIloscZakupu = Pole(Frame1, "txtIloscZakupu", 8);
    txtIloscZakupu->setToolTip(QStringLiteral("Brak ilości zakupionego towaru  jest błędem"));
    txtCenaNettoZakupu = Pole(Frame1, "txtCenaNettoZakupu", 8);
    txtCenaNettoZakupu->setToolTip(QStringLiteral("Obowiązkowa cena zakupu netto lub kosztów własnych"));
    txtVATZak = Pole(Frame1, "txtVATZak", 3);
    txtCenaBruttoZakupu = Pole(Frame1, "txtCenaBruttoZakupu", 8);
    txtVat = Pole(Frame1, "txtVat", 3);
    txtMarza = Pole(Frame1, "txtMarża", 5);
    txtMarza->setToolTip(QStringLiteral("marża np 15 wyliczy cene netto i brutto sprzedaży z marża 15%"));
    txtCenaBruttoSprzedazy = Pole(Frame1, "txtCenaBruttoSprzedazy", 8);
    txtCenaNettoSprzedazy = Pole(Frame1, "txtCenaNettoSprzedazy", 8);
    cmbJednostkaMiary = Lista(Frame1, "cmbJednostkaMiary", {"szt", "m", "kg", "mkw", "godz", "ton", "opk", "kpl", "litr", "par"},
                              QStringLiteral("szt"));
    cmbGrupaTowarowa = Lista(Frame1, "cmbGrupaTowarowa", {}, QStringLiteral("Wybierz"));
    cmbGrupaTowarowa->setToolTip(QStringLiteral("Listę grup towarowych ustal w zakładce Instalacyjne"));
    txtKodGrupyTowaru = Pole(Frame1, "txtKodGrupyTowaru", 2);
    txtPkwiu = Pole(Frame1, "txtPkwiu", 10);
    txtZapas = Pole(Frame1, "txtZapas", 6);
    txtUwagi = Pole(Frame1, "txtUwagi", 20);
    cmbKwKosztow = Lista(Frame1, "cmbKwKosztow", {"Towar", "KosztyUboczne", "KosztyRreprezentacji", "PozostaleWydatki", "Opakowania"},
                         QStringLiteral("Towar"));
    cmbNazwaTowaru = Lista(Frame1, "cmbNazwaTowaru", {}, QStringLiteral("Towary"));
    // The dictionary is a list model: a goods file of any size is one model, not a widget per goods.
    slownik_ = new QStringListModel(this);
    cmbNazwaTowaru->setModel(slownik_);
    cmbNazwaTowaru->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbNazwaTowaru->setMinimumContentsLength(60);
    CmdWprowadzNettoSprzedazy = Kontrolka<QPushButton>(Frame1, "CmdWprowadzNettoSprzedazy", QStringLiteral("Ne"));
    CmdWprowadzNettoSprzedazy->setToolTip(QStringLiteral("Wyliczenie marży i ceny brutto"));
    cmdWprowadzBruttoSprzedazy = Kontrolka<QPushButton>(Frame1, "cmdWprowadzBruttoSprzedazy", QStringLiteral("Br"));
    cmdWprowadzBruttoSprzedazy->setToolTip(QStringLiteral("Wyliczenie Marży i ceny netto"));
    auto* frmPrzelicz = Kontrolka<QGroupBox>(Frame1, "frmPrzelicz", QStringLiteral("Przelicz Pozycje wg "));
    auto* przelicz = new QHBoxLayout(frmPrzelicz);
    Option5 = Kontrolka<QRadioButton>(frmPrzelicz, "Option5", QStringLiteral("Ceny Netto Zakup"));
    Option6 = Kontrolka<QRadioButton>(frmPrzelicz, "Option6", QStringLiteral("Ceny Brutto Zakup"));
    przelicz->addWidget(Option5);
    przelicz->addWidget(Option6);
    Label7 = Kontrolka<QLabel>(Frame1, "Label7", QStringLiteral("Vat zakupu np (np23)"));
    Para(e, 0, 0, QStringLiteral("Nazwa towaru/usługi"), txtNazwaTowaru, 3);
    Para(e, 0, 4, QStringLiteral("Kod Towaru"), txtKodTowaru);
    Para(e, 0, 6, QStringLiteral("Ilość "), txtIloscZakupu);
    Para(e, 1, 0, QStringLiteral("Cena netto zakupu"), txtCenaNettoZakupu);
    e->addWidget(Label7, 1, 2);
    e->addWidget(txtVATZak, 1, 3);
    Para(e, 1, 4, QStringLiteral("Cena brutto zakupu"), txtCenaBruttoZakupu);
    Para(e, 1, 6, QStringLiteral("VATSprzedazy"), txtVat);
    Para(e, 2, 0, QStringLiteral("Marża np  (15)"), txtMarza);
    Para(e, 2, 2, QStringLiteral("Cena sprzedaży brutto"), txtCenaBruttoSprzedazy);
    Para(e, 2, 4, QStringLiteral("Cena sprzedaży netto"), txtCenaNettoSprzedazy);
    e->addWidget(CmdWprowadzNettoSprzedazy, 2, 6);
    e->addWidget(cmdWprowadzBruttoSprzedazy, 2, 7);
    Para(e, 3, 0, QStringLiteral("Jednostka miary"), cmbJednostkaMiary);
    Para(e, 3, 2, QStringLiteral("Grupa towarowa"), cmbGrupaTowarowa);
    e->addWidget(txtKodGrupyTowaru, 3, 4);
    Para(e, 3, 5, QStringLiteral("PKWiU/CN"), txtPkwiu);
    Para(e, 4, 0, QStringLiteral("Zapas min."), txtZapas);
    Para(e, 4, 2, QStringLiteral("Uwagi"), txtUwagi, 2);
    Para(e, 4, 5, QStringLiteral("Kwalifikacja kosztów"), cmbKwKosztow);
    e->addWidget(Napis(Frame1, QStringLiteral("Słownik z bazy wybierz pozycje i nacisnij Enter"), cmbNazwaTowaru), 5, 0, 1, 2);
    e->addWidget(Napis(Frame1, QStringLiteral("Nazwa towaru = Enter                      |Nr Katalogowy  |CenaNTZa|Vt| Ilość |CenaBSp.|J.Mi|Grupa")),
                 5, 2, 1, 6);
    e->addWidget(cmbNazwaTowaru, 6, 0, 1, 8);
    e->addWidget(frmPrzelicz, 7, 0, 1, 4);
    glowny->addWidget(Frame1);

    model_ = new ModelWierszy(
        Naglowki(), [this] { return static_cast<int>(linie_.wiersze.size()); },
        [this](int w, int k) { return linie_.wiersze[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]; }, this);
    MSFlexGrid8 = Siatka(this, "MSFlexGrid8", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid8->setAccessibleName(QStringLiteral("Pozycje faktury zakupu"));
    MSFlexGrid8->setSelectionBehavior(QAbstractItemView::SelectRows);
    OknoFaktury::Szerokosci(MSFlexGrid8, K::Liczba, Szerokosc);
    glowny->addWidget(MSFlexGrid8, 1);

    auto* sumy = new QHBoxLayout;
    LbNettoRazem = Kontrolka<QLabel>(this, "LbNettoRazem");
    LbVatRazem = Kontrolka<QLabel>(this, "LbVatRazem");
    lbBruttoRazem = Kontrolka<QLabel>(this, "lbBruttoRazem");
    sumy->addWidget(Napis(this, QStringLiteral("Wartość faktury netto")));
    sumy->addWidget(LbNettoRazem);
    sumy->addWidget(Napis(this, QStringLiteral("Vat do odliczenia")));
    sumy->addWidget(LbVatRazem);
    sumy->addWidget(Napis(this, QStringLiteral("Wartość faktury brutto")));
    sumy->addWidget(lbBruttoRazem);
    glowny->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    CmdDodajPozycje = Kontrolka<QPushButton>(this, "CmdDodajPozycje", QStringLiteral("&Dodaj pozycje"));
    CmdDodajPozycje->setToolTip(QStringLiteral("Dodaje pozycje do faktury"));
    cmdEdytujPozycje = Kontrolka<QPushButton>(this, "cmdEdytujPozycje", QStringLiteral("&Edytuj pozycje"));
    cmdZapiszPozycje = Kontrolka<QPushButton>(this, "cmdZapiszPozycje", QStringLiteral("Zapisz &Pozycje"));
    CmdUsunPozycje = Kontrolka<QPushButton>(this, "CmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    CmdZero = Kontrolka<QPushButton>(this, "CmdZero", QStringLiteral("0"));
    CmdZero->setToolTip(QStringLiteral("Wyczysczenie pól Edycji pozycji"));
    CmdZapiszfakture = Kontrolka<QPushButton>(this, "CmdZapiszfakture", QStringLiteral("&Zapisz fakturę"));
    CmdFakturaRR = Kontrolka<QPushButton>(this, "CmdFakturaRR", QStringLiteral("Drukuj fakturę &RR"));
    CmdFakturaRR->setToolTip(QStringLiteral("Drukuje fakture za rolnika ryczltowego"));
    CmdFakturaRR->hide();
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {CmdDodajPozycje, cmdEdytujPozycje, cmdZapiszPozycje, CmdUsunPozycje, CmdZero, CmdZapiszfakture,
                           CmdFakturaRR, cmdKoniec})
        przyciski->addWidget(b);
    glowny->addLayout(przyciski);
}

void frmFakturaZakupu::polacz() {
    connect(CmdDodajPozycje, &QPushButton::clicked, this, &frmFakturaZakupu::CmdDodajPozycje_Click);
    connect(cmdEdytujPozycje, &QPushButton::clicked, this, &frmFakturaZakupu::cmdEdytujPozycje_Click);
    connect(cmdZapiszPozycje, &QPushButton::clicked, this, &frmFakturaZakupu::cmdZapiszPozycje_Click);
    connect(CmdUsunPozycje, &QPushButton::clicked, this, &frmFakturaZakupu::CmdUsunPozycje_Click);
    connect(CmdZero, &QPushButton::clicked, this, &frmFakturaZakupu::CmdZero_Click);
    connect(CmdZapiszfakture, &QPushButton::clicked, this, &frmFakturaZakupu::CmdZapiszfakture_Click);
    connect(CmdFakturaRR, &QPushButton::clicked, this, &frmFakturaZakupu::CmdFakturaRR_Click);
    connect(cmdPoprawDaneKontrahenta, &QPushButton::clicked, this, &frmFakturaZakupu::cmdPoprawDaneKontrahenta_Click);
    connect(cmdSprNIP, &QPushButton::clicked, this, &frmFakturaZakupu::cmdSprNIP_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmFakturaZakupu::cmdKoniec_Click);
    connect(CmdWprowadzNettoSprzedazy, &QPushButton::clicked, this, &frmFakturaZakupu::CmdWprowadzNettoSprzedazy_Click);
    connect(cmdWprowadzBruttoSprzedazy, &QPushButton::clicked, this, &frmFakturaZakupu::cmdWprowadzBruttoSprzedazy_Click);
    connect(Option5, &QRadioButton::clicked, this, &frmFakturaZakupu::Option5_MouseDown);
    connect(Option6, &QRadioButton::clicked, this, &frmFakturaZakupu::Option6_MouseDown);
    connect(CmbSposobPlatnosci, &QComboBox::currentTextChanged, this, &frmFakturaZakupu::CmbSposobPlatnosci_Zmiana);
    // Typing into the payment form moves on to the due date, as Enter does; a choice from the list keeps the focus.
    connect(CmbSposobPlatnosci->lineEdit(), &QLineEdit::textEdited, this, [this] { txtTerminPlatnosci->setFocus(); });
    connect(cmbGrupaTowarowa, &QComboBox::activated, this, &frmFakturaZakupu::cmbGrupaTowarowa_Click);
    connect(MSFlexGrid8, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid8_Click(i.row() + 1); });
    new OknoFaktury::KalendarzPola(txtDataZakupu, MonthView1, txtNumerFakturyZakupu);
    new OknoFaktury::KalendarzPola(txtDataWplywu, MonthView3, nullptr);
    new OknoFaktury::KalendarzPola(txtTerminPlatnosci, MonthView2, txtNazwaTowaru);
    const auto data = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    connect(MonthView1, &QCalendarWidget::clicked, this, [this, data](const QDate& d) {
        txtDataZakupu->setText(data(d));
        txtDataWplywu->setText(data(d));
        MonthView1->hide();
        txtNumerFakturyZakupu->setFocus();
    });
    connect(MonthView3, &QCalendarWidget::clicked, this, [this, data](const QDate& d) {
        txtDataWplywu->setText(data(d));
        MonthView3->hide();
    });
    connect(MonthView2, &QCalendarWidget::clicked, this, [this, data](const QDate& d) {
        txtTerminPlatnosci->setText(data(d));
        MonthView2->hide();
        txtNazwaTowaru->setFocus();
    });
    for (QWidget* w : {static_cast<QWidget*>(CmbSposobPlatnosci), static_cast<QWidget*>(txtNumerFakturyZakupu), static_cast<QWidget*>(cmbNazwaTowaru), static_cast<QWidget*>(cmbGrupaTowarowa),
                       static_cast<QWidget*>(txtNazwaTowaru), static_cast<QWidget*>(txtIloscZakupu), static_cast<QWidget*>(txtCenaNettoZakupu),
                       static_cast<QWidget*>(txtVATZak), static_cast<QWidget*>(txtVat), static_cast<QWidget*>(txtMarza),
                       static_cast<QWidget*>(txtCenaBruttoSprzedazy), static_cast<QWidget*>(txtCenaNettoSprzedazy)})
        w->installEventFilter(this);
    // Keys typed into an editable list reach its box first.
    for (QComboBox* k : {CmbSposobPlatnosci, cmbNazwaTowaru, cmbGrupaTowarowa}) k->lineEdit()->installEventFilter(this);
}

void frmFakturaZakupu::Form_Load() {
    UstawOtwartyDokument(StanDokumentu::sdFakturaZakupu);
    const PrzekazanieKontrahenta& k = stan_.kontrahent;
    const auto& stawki = stan_.parametry.StawkiVat;
    setWindowTitle(QStringLiteral("Faktura zakupu od - ") + k.NazwaKontrahenta + u' ' + k.NazwaKontrahentaCd +
                   QStringLiteral(" NIP-") + k.NipKontrahenta + k.RodzajKontrahenta);
    txtVATZak->setText(stawki[VatA]);
    txtDataZakupu->setText(stan_.data.DataListy);
    txtNazwaKontrahenta->setText(k.NazwaKontrahenta);
    txtImieK->setText(k.NazwaKontrahentaCd);
    txtkod->setText(k.KodPocztaKontrahenta.mid(1, 7).trimmed());
    txtPoczta->setText(k.KodPocztaKontrahenta.mid(8));
    txtSkrotK->setText(k.SkrotKontrahenta);
    txtUlica->setText(k.UlicaKontrahenta);
    txtNrDomu->setText(k.NumerDomuKontrahenta);
    txtNrLokalu->setText(k.NumerLokaluKontrahenta);
    txtNip->setText(k.NipKontrahenta);
    txtNrKOntaKontrahenta->setText(k.KontoKontrahenta);
    txtMiejscowosc->setText(k.MiejscowoscKontrahenta);
    txtDataWplywu->setText(stan_.data.DataListy);
    (stan_.tryby.VatOdBrutto ? Option6 : Option5)->setChecked(true);
    const RodzajDokumentuZakupu r = RodzajDokumentu(k.RodzajKontrahenta);
    cmbTyp->setEditText(r.typ);
    Label41->setText(r.tytul);
    CmdFakturaRR->setVisible(r.drukRR);
    txtKodNadaniaNIP->setText(k.KodKrajuNip);
    Option3->setChecked(true);
    Label7->setText(QStringLiteral("Vat zakupu np (") + stawki[VatA] + u')');
    cmdEdytujPozycje->hide();
    cmdZapiszPozycje->hide();
    if (CmbSposobPlatnosci->currentText() == u"Gotowka") txtTerminPlatnosci->setText(txtDataZakupu->text());
    for (QCalendarWidget* m : {MonthView1, MonthView2, MonthView3}) m->hide();
    int krok = 13;
    try {
        numerProponowany_ = ProponowanyNumerZakupu(stan_, txtDataZakupu->text());
        txtNumerKolejnyFakturyZakupu->setText(numerProponowany_);
        krok = 14;
        grupy_ = CzytajTabeleGrup(stan_);
        QStringList nazwy;
        for (const GrupaZakupu& g : grupy_) nazwy << g.nazwa;
        cmbGrupaTowarowa->addItems(nazwy);
        cmbGrupaTowarowa->setEditText(QStringLiteral("Wybierz"));
        if (!grupy_.empty()) stan_.siatka.NazwaGrupyTowarowej = grupy_.back().nazwa;
        krok = 15;
        slownik_->setStringList(SlownikTowarow(CzytajTowary(SciezkaPlikuTowarowego(stan_, PlikTowarowy::Towary))));
        cmbNazwaTowaru->setEditText(QStringLiteral("Towary"));
    } catch (const Blad& b) {
        PokazBlad(uslugi_.dialogs, b, krok,
                  WzorBledu{.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                            .dopisek = WzorBledu::Dopisek::OpisNumeru});
    }
    tryb_ = TrybCeny::tcMarza;
}

PolaPozycjiZakupu frmFakturaZakupu::pola() const {
    PolaPozycjiZakupu p;
    p.nazwa = txtNazwaTowaru->text();
    p.ilosc = txtIloscZakupu->text();
    p.cenaNettoZakupu = txtCenaNettoZakupu->text();
    p.vatZakupu = txtVATZak->text();
    p.cenaBruttoZakupu = txtCenaBruttoZakupu->text();
    p.vatSprzedazy = txtVat->text();
    p.marza = txtMarza->text();
    p.cenaNettoSprzedazy = txtCenaNettoSprzedazy->text();
    p.cenaBruttoSprzedazy = txtCenaBruttoSprzedazy->text();
    p.jednostka = cmbJednostkaMiary->currentText();
    p.grupa = cmbGrupaTowarowa->currentText();
    p.uwagi = txtUwagi->text();
    p.kodTowaru = txtKodTowaru->text();
    p.pkwiu = txtPkwiu->text();
    p.zapas = txtZapas->text();
    p.kwalifikacja = cmbKwKosztow->currentText();
    return p;
}

void frmFakturaZakupu::pokazPola(const PolaPozycjiZakupu& p) {
    txtNazwaTowaru->setText(p.nazwa);
    txtIloscZakupu->setText(p.ilosc);
    txtCenaNettoZakupu->setText(p.cenaNettoZakupu);
    txtVATZak->setText(p.vatZakupu);
    txtCenaBruttoZakupu->setText(p.cenaBruttoZakupu);
    txtVat->setText(p.vatSprzedazy);
    txtMarza->setText(p.marza);
    txtCenaNettoSprzedazy->setText(p.cenaNettoSprzedazy);
    txtCenaBruttoSprzedazy->setText(p.cenaBruttoSprzedazy);
    cmbJednostkaMiary->setEditText(p.jednostka);
    cmbGrupaTowarowa->setEditText(p.grupa);
    txtUwagi->setText(p.uwagi);
    txtKodTowaru->setText(p.kodTowaru);
    txtPkwiu->setText(p.pkwiu);
    txtZapas->setText(p.zapas);
    cmbKwKosztow->setEditText(p.kwalifikacja);
}

NaglowekPozycji frmFakturaZakupu::naglowek() const {
    return {txtDataZakupu->text(), txtNumerFakturyZakupu->text(), stan_.kontrahent.SkrotKontrahenta};
}

void frmFakturaZakupu::pokazLinie() {
    model_->odswiez();
    LbNettoRazem->setText(linie_.sumy.netto);
    LbVatRazem->setText(linie_.sumy.vat);
    lbBruttoRazem->setText(linie_.sumy.brutto);
}

void frmFakturaZakupu::fokus(PolePozycji pole, bool zaznacz) {
    QWidget* w = nullptr;
    switch (pole) {
    case PolePozycji::Brak: return;
    case PolePozycji::Nazwa: w = txtNazwaTowaru; break;
    case PolePozycji::Ilosc: w = txtIloscZakupu; break;
    case PolePozycji::CenaNettoZakupu: w = txtCenaNettoZakupu; break;
    case PolePozycji::VatZakupu: w = txtVATZak; break;
    case PolePozycji::CenaBruttoZakupu: w = txtCenaBruttoZakupu; break;
    case PolePozycji::VatSprzedazy: w = txtVat; break;
    case PolePozycji::Marza: w = txtMarza; break;
    case PolePozycji::CenaBruttoSprzedazy: w = txtCenaBruttoSprzedazy; break;
    case PolePozycji::CenaNettoSprzedazy: w = txtCenaNettoSprzedazy; break;
    case PolePozycji::Grupa: w = cmbGrupaTowarowa; break;
    }
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w); e && zaznacz) e->selectAll();
}
void frmFakturaZakupu::fokus(const WynikCen& w) { fokus(w.fokus, w.zaznacz); }

void frmFakturaZakupu::CmdDodajPozycje_Click() {
    PolaPozycjiZakupu p = pola();
    tryb_ = TrybCeny::tcCzyszczenie;
    const WynikPozycji w = DodajPozycje(linie_, p, naglowek(), stan_.parametry.StawkiVat, uslugi_.dialogs);
    if (w.wykonano) {
        pokazPola(p);
        pokazLinie();
        MSFlexGrid8->scrollToBottom();
    }
    tryb_ = TrybCeny::tcMarza;
    fokus(w.fokus);
}

void frmFakturaZakupu::cmdEdytujPozycje_Click() {
    PolaPozycjiZakupu p = pola();
    NaglowekPozycji n = naglowek();
    WczytajPozycje(linie_, p, n);
    pokazPola(p);
    txtDataZakupu->setText(n.dataZakupu);
    txtNumerFakturyZakupu->setText(n.numerFaktury);
    stan_.kontrahent.SkrotKontrahenta = n.skrotKontrahenta;
}

void frmFakturaZakupu::cmdZapiszPozycje_Click() {
    const WynikPozycji w = ZapiszPozycje(linie_, pola(), naglowek(), stan_.parametry.StawkiVat, uslugi_.dialogs);
    if (w.wykonano) {
        cmdEdytujPozycje->hide();
        cmdZapiszPozycje->hide();
        pokazLinie();
    }
    fokus(w.fokus);
}

void frmFakturaZakupu::CmdUsunPozycje_Click() {
    if (UsunPozycje(linie_, uslugi_.dialogs)) pokazLinie();
}

void frmFakturaZakupu::CmdZero_Click() {
    PolaPozycjiZakupu p;
    WyczyscPola(p);
    pokazPola(p);
    CmdUsunPozycje->show();
    CmdDodajPozycje->show();
}

void frmFakturaZakupu::MSFlexGrid8_Click(int wiersz) {
    linie_.wybrany = wiersz;
    stan_.klient.WybranyWiersz = wiersz;
    cmdEdytujPozycje->show();
    cmdZapiszPozycje->show();
}

void frmFakturaZakupu::CmdZapiszfakture_Click() {
    DaneFakturyZakupu f;
    f.kontrahent = {txtNazwaKontrahenta->text(), txtImieK->text(), txtkod->text(), txtPoczta->text(), txtMiejscowosc->text(),
                    txtUlica->text(), txtNrDomu->text(), txtNrLokalu->text(), txtNip->text(), txtKodNadaniaNIP->text(),
                    txtSkrotK->text(), txtNrKOntaKontrahenta->text(), txtWaluta->text()};
    f.typ = cmbTyp->currentText();
    f.numerKolejny = txtNumerKolejnyFakturyZakupu->text();
    f.numerProponowany = numerProponowany_;
    f.numerFaktury = txtNumerFakturyZakupu->text();
    f.dataZakupu = txtDataZakupu->text();
    f.dataWplywu = txtDataWplywu->text();
    f.termin = txtTerminPlatnosci->text();
    f.sposob = CmbSposobPlatnosci->currentText();
    f.kodGrupy = txtKodGrupyTowaru->text();
    f.pozostale = Option4->isChecked();
    f.wiersze = linie_.wiersze;
    f.bruttoRazem = lbBruttoRazem->text();
    const WynikZapisuZakupu w = ZapiszFaktureZakupu(stan_, f, uslugi_.dialogs);
    txtNip->setText(w.nip);
    txtDataWplywu->setText(w.dataWplywu);
    if (!w.zapisano) return;
    txtNumerKolejnyFakturyZakupu->setText(w.numer);
    if (okna_.zamknijListeKontrahentow) okna_.zamknijListeKontrahentow();
    close();
}

void frmFakturaZakupu::CmdFakturaRR_Click() {
    DrukujFaktureRR(stan_, {linie_.wiersze, txtNumerFakturyZakupu->text(), txtDataZakupu->text(), CmbSposobPlatnosci->currentText(),
                            txtTerminPlatnosci->text()},
                    uslugi_);
}

void frmFakturaZakupu::cmdPoprawDaneKontrahenta_Click() {
    PoprawKontrahenta(stan_,
                      {txtNazwaKontrahenta->text(), txtImieK->text(), txtkod->text(), txtPoczta->text(), txtMiejscowosc->text(),
                       txtUlica->text(), txtNrDomu->text(), txtNrLokalu->text(), txtNip->text(), txtKodNadaniaNIP->text(),
                       txtSkrotK->text(), txtNrKOntaKontrahenta->text(), txtWaluta->text()},
                      uslugi_.dialogs);
}

void frmFakturaZakupu::cmdSprNIP_Click() {
    QString nip = txtNip->text();
    if (nip.size() > 10) {
        NipBezKresek(nip);
        txtNip->setText(nip);
    }
    SprawdzNip(txtNip->text(), uslugi_.dialogs);
}

void frmFakturaZakupu::cmdKoniec_Click() { close(); }

void frmFakturaZakupu::closeEvent(QCloseEvent* e) { EdytorMagazynowy::closeEvent(e); }

void frmFakturaZakupu::CmbSposobPlatnosci_Zmiana() {
    if (const auto t = TerminPlatnosciZakupu(txtDataZakupu->text(), CmbSposobPlatnosci->currentText())) {
        txtTerminPlatnosci->setText(t->termin);
        LBIloscDNI->setText(t->dni);
    }
}

void frmFakturaZakupu::cmbNazwaTowaru_Enter() {
    PolaPozycjiZakupu p = pola();
    WybierzZeSlownika(cmbNazwaTowaru->currentText(), p);
    PrzyciskBrutto(p, tryb_, uslugi_.dialogs, true);
    pokazPola(p);
    txtNazwaTowaru->setFocus();
}

void frmFakturaZakupu::cmbGrupaTowarowa_Click() {
    if (const auto kod = KodGrupyZTabeli(grupy_, cmbGrupaTowarowa->currentText())) txtKodGrupyTowaru->setText(*kod);
}

void frmFakturaZakupu::CmdWprowadzNettoSprzedazy_Click() {
    PolaPozycjiZakupu p = pola();
    const WynikCen w = PrzyciskNetto(p, tryb_, uslugi_.dialogs);
    pokazPola(p);
    fokus(w);
}

void frmFakturaZakupu::cmdWprowadzBruttoSprzedazy_Click() {
    PolaPozycjiZakupu p = pola();
    const WynikCen w = PrzyciskBrutto(p, tryb_, uslugi_.dialogs);
    pokazPola(p);
    fokus(w);
}

void frmFakturaZakupu::Option5_MouseDown() {
    Option5->setChecked(true);
    PolaPozycjiZakupu p = pola();
    PrzeliczWgCenZakupu(p, false, uslugi_.dialogs);
    pokazPola(p);
}

void frmFakturaZakupu::Option6_MouseDown() {
    Option6->setChecked(true);
    PolaPozycjiZakupu p = pola();
    PrzeliczWgCenZakupu(p, true, uslugi_.dialogs);
    pokazPola(p);
}

bool frmFakturaZakupu::eventFilter(QObject* obiekt, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return EdytorMagazynowy::eventFilter(obiekt, e);
    QObject* o = obiekt;
    for (QComboBox* k : {CmbSposobPlatnosci, cmbNazwaTowaru, cmbGrupaTowarowa})
        if (obiekt == k->lineEdit()) o = k;
    const bool enter = KlawiszEnter(e);
    // Keys that type nothing (Tab, arrows) move about without running the boxes' handlers.
    if (!enter && static_cast<QKeyEvent*>(e)->text().isEmpty()) return EdytorMagazynowy::eventFilter(obiekt, e);
    PolaPozycjiZakupu p = pola();
    WynikCen w;
    // The keys of the rate boxes act on every key, from the text before it; the others on Enter only.
    if (o == txtVATZak) {
        w = KlawiszVatZakupu(p, enter, uslugi_.dialogs);
    } else if (o == txtVat) {
        w = KlawiszVatSprzedazy(p, tryb_, enter, uslugi_.dialogs);
    } else if (!enter) {
        return EdytorMagazynowy::eventFilter(obiekt, e);
    } else if (o == CmbSposobPlatnosci) {
        CmbSposobPlatnosci_Zmiana();
        txtTerminPlatnosci->setFocus();
        return true;
    } else if (o == txtNumerFakturyZakupu) {
        CmbSposobPlatnosci->setFocus();
        return true;
    } else if (o == cmbNazwaTowaru) {
        cmbNazwaTowaru_Enter();
        return true;
    } else if (o == cmbGrupaTowarowa) {
        CmdDodajPozycje->setFocus();
        return true;
    } else if (o == txtNazwaTowaru) {
        w = {PolePozycji::Ilosc, true};
    } else if (o == txtIloscZakupu) {
        w = {PolePozycji::CenaNettoZakupu, true};
    } else if (o == txtCenaNettoZakupu) {
        w = EnterCenaNettoZakupu(p, uslugi_.dialogs);
    } else if (o == txtMarza) {
        w = EnterMarza(p, tryb_, stan_.parametry.StawkiVat, uslugi_.dialogs);
    } else if (o == txtCenaBruttoSprzedazy) {
        w = EnterCenaBruttoSprzedazy(p, tryb_, uslugi_.dialogs);
    } else if (o == txtCenaNettoSprzedazy) {
        return true;
    } else {
        return EdytorMagazynowy::eventFilter(obiekt, e);
    }
    pokazPola(p);
    fokus(w);
    // Enter is swallowed; another key in a rate box still types into it.
    return enter;
}
