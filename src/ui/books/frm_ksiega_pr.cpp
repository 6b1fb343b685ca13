#include "ui/books/frm_ksiega_pr.h"

#include "core/books/dokument_wpisu.h"
#include "core/books/kontrahent_wpisu.h"
#include "core/books/podzial_vat.h"
#include "core/books/skoroszyt_jpk_vat.h"
#include "core/books/zamkniecie_miesiaca.h"
#include "core/common/app_state.h"
#include "core/documents/rodzaj_transakcji.h"
#include "core/jpk/jpk_ewp.h"
#include "core/jpk/jpk_fa.h"
#include "core/jpk/jpk_pkpir.h"
#include "core/jpk/jpk_vat.h"
#include "core/jpk/uwagi_jpk.h"
#include "ui/books/model_nazw_firm.h"
#include "ui/books/okno_miesiaca.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The book's month summary: its captions of the twelve sums, then its own labels.
const std::vector<EtykietaSumy<EtykietyPodsumowania>>& EtykietySumKsiegi() {
    using E = EtykietyPodsumowania;
    static const std::vector<EtykietaSumy<E>> pola = EtykietySumMiesiaca<E>(
        {"1.Przychód Net", "2.Vat Przych.", "3.Przychod Brutt", "4.Zakup netto", "5.VATzakupów", "6.Zakup Brutto",
         "7.Koszty netto", "8.VAT Koszt.", "9.Koszt. Brutto", "10.Razem Zak+Koszt", "11.RazemVatZak+Koszt",
         "12.Razem Zak+Koszt"},
        {{"lbRazemRoznica", "Róznica Vat", &E::lbRazemRoznica}, {"LbZyskBrutto", "Zysk netto", &E::LbZyskBrutto},
         {"lb50", "-Vat50%", &E::lb50}, {"LbMarza", "Marża mies", &E::LbMarza}, {"lbStawka", "PodBr wg%", &E::lbStawka},
         {"lbPodPIT", "Podatek", &E::lbPodPIT}, {"lbKosztWspolny", "Koszt wspólny", &E::lbKosztWspolny},
         {"lbPrzychodZwolniony", "Przychód Zwol", &E::lbPrzychodZwolniony},
         {"lbVatWspolny", "VAT wspolny", &E::lbVatWspolny},
         {"LbKwotaZmniejszeniaVAT", "ZmniejszenieVatWsp", &E::LbKwotaZmniejszeniaVAT}});
    return pola;
}

// A cell of the book's grid: its text, the pulled number in bold red, the first cell of a marked row bold and
// a search's hits on light green.
QVariant KomorkaKsiegi(const ModelKsiegi& model, const QModelIndex& i, int rola) {
    const WierszKsiegi& w = model.wiersze[static_cast<std::size_t>(i.row())];
    const bool pogrubiona = w.pogrubiony && i.column() == 0;
    const bool podswietlona = w.podswietlony && i.column() <= 12;
    const bool pobrana = w.pobrany && i.column() == KolumnaKsiegi::NrFaktury;
    switch (rola) {
    case Qt::DisplayRole: return w.komorka(i.column());
    case Qt::ForegroundRole: return pobrana ? QVariant(QColor(255, 0, 0)) : QVariant();
    case Qt::FontRole:
        if (pogrubiona || pobrana) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole: return podswietlona ? QVariant(QColor(192, 255, 192)) : QVariant();
    default: return {};
    }
}
}  // namespace

frmKsiegaPR::frmKsiegaPR(AppState& stan, Uslugi& uslugi, OknaKsiegi okna, QWidget* rodzic)
    : OknoFormularza(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmKsiegaPR"));
    setAttribute(Qt::WA_DeleteOnClose);
    zbuduj();
    Form_Load();
}

void frmKsiegaPR::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    glowny->setSpacing(4);
    menu_ = new QMenuBar(this);
    glowny->setMenuBar(menu_);
    ZbudujMenuMiesiaca(
        this, menu_, okna_,
        {{QStringLiteral("&Operacje"), nullptr,
          {{"mnuDrukZakupow", QStringLiteral("Druk &zakupów VAT"), {}, [this] { mnuDrukZakupow_Click(); }},
           {"mnuDrukSprzedazy", QStringLiteral("Druk &sprzedaży VAT"), {}, [this] { mnuDrukSprzedazy_Click(); }},
           {"mnuDrukKsiazki", QStringLiteral("Druk &ksiażki przychodów-rozchodów"), {}, [this] { mnuDrukKsiazki_Click(); }},
           {"mnuDrukStornoRU", QStringLiteral("Druk &storno RU"), QStringLiteral("frmPodgladStorno")},
           {"mnuDrukStornoFkturP", QStringLiteral("Druk &storno Faktur P(obcy towar)"),
            QStringLiteral("frmPodgladStornoFakturP")},
           {"mnuRozliczenieMiesieczne", QStringLiteral("Druk &rozliczenia miesięcznego"), {},
            [this] { mnuRozliczenieMiesieczne_Click(); }},
           {"mnuZamkniecie", QStringLiteral("&Zamkniecie miesiąca"), {}, [this] { mnuZamkniecie_Click(); }}}},
         {QStringLiteral("A&nalizy"), nullptr,
          {{"mnuAnaliza", QStringLiteral("&Analiza przychodów i rozchodów"), QStringLiteral("frmAnaliza")}}},
         {QStringLiteral("&Koszty wspólne "), nullptr,
          {{"mnuWykazKosztowWspolnych", QStringLiteral("&Wykaz kosztów wspólnych"),
            QStringLiteral("frmPodgladKosztowWspolnych")},
           {"mnuZestawienieKosztowWspolnych", QStringLiteral("&Zestawienie roczne kosztów wspólnych"),
            QStringLiteral("frmZestawienieKosztowWspolnych")}}},
         {QStringLiteral("N&umeracja"), nullptr,
          {{"mnuNumeracja", QStringLiteral("&Numerator pozycji"), QStringLiteral("frmNumeracjaK")}}}});

    // The period, the counters and the warehouses.
    ZbudujWierszOkresu(this, glowny, 180,
                       {&txtMM, &txtRRRR, &CmbMagazyny, &lbIloscSprzedazy, &lbIloscZakupow, &lbiloscZwrotow,
                        &LbIosclNot, &txtWskaznikProporcji});
    MSFlexGrid12 = ZbudujSiatkeMiesiaca(this, glowny, 150, QStringLiteral("Księga miesiąca"),
                                        [this](int wiersz) { MSFlexGrid12_Click(wiersz); });

    // The month summary.
    glowny->addLayout(ZbudujPodsumowanie(this, EtykietySumKsiegi(), 80, true, etykiety_));

    // The entry form.
    glowny->addWidget(zbudujFormularz());

    // The buttons under the frame; those of the book maintenance stay off until it is built.
    auto* przyciski = new QHBoxLayout;
    CmdNowy = Kontrolka<QPushButton>(this, "CmdNowy", QStringLiteral("&Nowy wpis"));
    cmdDopisz = Kontrolka<QPushButton>(this, "cmdDopisz", QStringLiteral("&Dopisz pozycje"));
    auto* edytuj = Kontrolka<QPushButton>(this, "CmdEdytujPozycje", QStringLiteral("&Edytuj pozycje"));
    CmdZapiszZmiany = Kontrolka<QPushButton>(this, "CmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    auto* usun = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    auto* sortuj = Kontrolka<QPushButton>(this, "CmdSortuj", QStringLiteral("3.S&Ortuj i zapisz do pliku"));
    cmdPobierzSprzedaz = Kontrolka<QPushButton>(this, "cmdPobierzSprzedaz", QStringLiteral("1.Pobierz &Sprzedaż"));
    cmdPobierzZakupy = Kontrolka<QPushButton>(this, "cmdPobierzZakupy", QStringLiteral("2.Pobierz &Zakupy"));
    cmdPobierzNoty = Kontrolka<QPushButton>(this, "cmdPobierzNoty", QStringLiteral("Pobierz &Noty"));
    cmdPobierzZwroty = Kontrolka<QPushButton>(this, "cmdPobierzZwroty", QStringLiteral("Pobierz Zwroty"));
    frmJPK = Kontrolka<QGroupBox>(this, "frmJPK", QStringLiteral("JPK"));
    auto* jpkl = new QGridLayout(frmJPK);
    cmdVAT_JPK = Kontrolka<QPushButton>(frmJPK, "cmdVAT_JPK", QStringLiteral("JPK_&VATxml"));
    cmdJPK_PKPiR = Kontrolka<QPushButton>(frmJPK, "cmdJPK_PKPiR", QStringLiteral("JPK_PKPiR"));
    cmdJPKfaktura = Kontrolka<QPushButton>(frmJPK, "cmdJPKfaktura", QStringLiteral("JPK_Faktura"));
    cmdJPK_EWP = Kontrolka<QPushButton>(frmJPK, "cmdJPK_EWP", QStringLiteral("JPK_EWP  ryczałt"));
    cmd_WB = Kontrolka<QPushButton>(frmJPK, "cmd_WB", QStringLiteral("JPK_WB"));
    cmdJPK_Magazyn = Kontrolka<QPushButton>(frmJPK, "cmdJPK_Magazyn", QStringLiteral("JPK_Magazyn"));
    cmdJPK = Kontrolka<QPushButton>(frmJPK, "cmdJPK", QStringLiteral("&JPK-VAT do Excel "));
    jpkl->addWidget(cmdVAT_JPK, 0, 0);
    jpkl->addWidget(cmdJPK_PKPiR, 0, 1);
    jpkl->addWidget(cmdJPKfaktura, 0, 2);
    jpkl->addWidget(cmdJPK_EWP, 0, 3);
    jpkl->addWidget(cmd_WB, 1, 0);
    jpkl->addWidget(cmdJPK_Magazyn, 1, 1);
    jpkl->addWidget(cmdJPK, 1, 2, 1, 2);
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    CmdZapiszZmiany->setVisible(false);
    auto* szukanie = Kontrolka<QGroupBox>(this, "Szukanie", QStringLiteral("Szukanie"));
    auto* szukaniel = new QHBoxLayout(szukanie);
    cmdSzukajWpisu = Kontrolka<QPushButton>(szukanie, "cmdSzukajWpisu", QStringLiteral("Szukaj wpisu"));
    szukaniel->addWidget(cmdSzukajWpisu);
    cmdPokazFakture = Kontrolka<QPushButton>(szukanie, "cmdPokazFakture", QStringLiteral("Pokaż fakture"));
    szukaniel->addWidget(cmdPokazFakture);
    auto* pobieranie = new QHBoxLayout;
    for (QWidget* b : std::initializer_list<QWidget*>{cmdPobierzSprzedaz, cmdPobierzZakupy, cmdPobierzNoty, cmdPobierzZwroty})
        pobieranie->addWidget(b);
    pobieranie->addStretch();
    glowny->addLayout(pobieranie);
    for (QWidget* b :
         std::initializer_list<QWidget*>{CmdNowy, cmdDopisz, edytuj, CmdZapiszZmiany, usun, sortuj, frmJPK, szukanie})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(cmdKoniec);
    glowny->addLayout(przyciski);

    cmdPodgladKsiegi->setEnabled(okna_.dostepne && okna_.dostepne(QStringLiteral("frmPodgladKsiegi")));

    // The events of the form.
    for (QWidget* w : std::initializer_list<QWidget*>{txtNRFaktury, cmbRodzajTR, cmbFirma, cmbRodzajPlatnosci, txtKod})
        NaKlawisz(w, [this, w](QKeyEvent* k) { return klawisz(w, k); });
    connect(cmbRodzajTR, &QComboBox::activated, this, [this](int i) {
        zdarzenie([this, i] {
            f_.cmbRodzajTR = cmbRodzajTR->itemText(i);
            cmbRodzajTR_Click(f_, stan_, uslugi_.dialogs);
        });
    });
    connect(cmbFirma, &QComboBox::editTextChanged, this, [this] {
        if (!wPokazie_) zdarzenie([this] { cmbFirma_Change(f_); });
    });
    connect(cmbFirma, &QComboBox::activated, this, [this](int i) {
        zdarzenie([this, i] {
            UstawFirme(f_, cmbFirma->itemText(i));
            cmbFirma_Click(f_, stan_);
        });
    });
    connect(cmbTyp, &QComboBox::editTextChanged, this, [this] {
        if (!wPokazie_) zdarzenie([this] { cmbTyp_Change(f_); });
    });
    connect(cmbTyp, &QComboBox::activated, this, [this](int i) { zdarzenie([this, i] { cmbTyp_Click(f_, cmbTyp->itemText(i)); }); });
    connect(cmbRodzajPlatnosci, &QComboBox::activated, this, [this](int i) {
        zdarzenie([this, i] {
            f_.cmbRodzajPlatnosci = cmbRodzajPlatnosci->itemText(i);
            cmbRodzajPlatnosci_Click(f_, uslugi_.dialogs);
        });
    });
    connect(Option1, &QRadioButton::clicked, this, [this] { zdarzenie([this] { f_.Option1 = false; UstawOpcje(f_, true); }); });
    connect(Option2, &QRadioButton::clicked, this, [this] { zdarzenie([this] { f_.Option1 = true; UstawOpcje(f_, false); }); });
    connect(OpWspolne, &QRadioButton::clicked, this, [this] { OpZwolnione->setChecked(false); });
    connect(OpZwolnione, &QRadioButton::clicked, this, [this] { OpWspolne->setChecked(false); });
    connect(CmdNowy, &QPushButton::clicked, this, [this] { zdarzenie([this] { CmdNowy_Click(f_); }); });
    connect(cmdWyczysc, &QPushButton::clicked, this, [this] { zdarzenie([this] { cmdWyczysc_Click(f_); }); });
    connect(cmdWpiszK, &QPushButton::clicked, this, [this] { zdarzenie([this] { cmdWpiszK_Click(f_, stan_, uslugi_.dialogs); }); });
    connect(cmdSprNIP, &QPushButton::clicked, this, [this] { zdarzenie([this] { cmdSprNIP_Click(f_, stan_, uslugi_.dialogs); }); });
    connect(cmdWeryfikacja, &QPushButton::clicked, this,
            [this] { zdarzenie([this] { ::cmdWeryfikacja_Click(f_, stan_, uslugi_.dialogs); }); });
    connect(cmdDopisz, &QPushButton::clicked, this, &frmKsiegaPR::cmdDopisz_Click);
    connect(sortuj, &QPushButton::clicked, this, &frmKsiegaPR::CmdSortuj_Click);
    connect(usun, &QPushButton::clicked, this, &frmKsiegaPR::cmdUsunPozycje_Click);
    connect(edytuj, &QPushButton::clicked, this, &frmKsiegaPR::CmdEdytujPozycje_Click);
    connect(CmdZapiszZmiany, &QPushButton::clicked, this, &frmKsiegaPR::CmdZapiszZmiany_Click);
    connect(cmdSzukajWpisu, &QPushButton::clicked, this, &frmKsiegaPR::cmdSzukajWpisu_Click);
    connect(cmdPobierzSprzedaz, &QPushButton::clicked, this, &frmKsiegaPR::cmdPobierzSprzedaz_Click);
    connect(cmdPobierzZakupy, &QPushButton::clicked, this, &frmKsiegaPR::cmdPobierzZakupy_Click);
    connect(cmdPobierzNoty, &QPushButton::clicked, this, &frmKsiegaPR::cmdPobierzNoty_Click);
    connect(cmdPobierzZwroty, &QPushButton::clicked, this, &frmKsiegaPR::cmdPobierzZwroty_Click);
    connect(cmdJPK, &QPushButton::clicked, this, &frmKsiegaPR::cmdJPK_Click);
    connect(cmdPokazFakture, &QPushButton::clicked, this, &frmKsiegaPR::cmdPokazFakture_Click);
    connect(cmdPodgladKsiegi, &QPushButton::clicked, this, &frmKsiegaPR::cmdPodgladKsiegi_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKsiegaPR::cmdKoniec_Click);
    connect(cmdVAT_JPK, &QPushButton::clicked, this, &frmKsiegaPR::cmdVAT_JPK_Click);
    connect(cmdJPK_PKPiR, &QPushButton::clicked, this, &frmKsiegaPR::cmdJPK_PKPiR_Click);
    connect(cmdJPKfaktura, &QPushButton::clicked, this, &frmKsiegaPR::cmdJPKfaktura_Click);
    connect(cmdJPK_EWP, &QPushButton::clicked, this, &frmKsiegaPR::cmdJPK_EWP_Click);
    connect(cmd_WB, &QPushButton::clicked, this, &frmKsiegaPR::cmd_WB_Click);
    connect(cmdJPK_Magazyn, &QPushButton::clicked, this, &frmKsiegaPR::cmdJPK_Magazyn_Click);
}

void frmKsiegaPR::Form_Load() {
    {
        PostepOdPierwszego postep(1000000, QStringLiteral("Wczytywanie księgi"));
        DialogiPoPostepie dialogi(uslugi_.dialogs);
        wynik_ = OtworzKsiege(stan_, dialogi, postep.funkcja());
        postep.zakoncz();
    }
    okres_.kontekst = wynik_.kontekst;
    okres_.ksiega = wynik_.ksiega;
    pokazWynik();
}

void frmKsiegaPR::pokazWynik() {
    const WynikOtwarciaKsiegi& w = wynik_;
    PokazTytulIStawki(this, w, {Label9, Label10, Label11, Label12, Label13});
    nazwijStawki(this);
    f_.txt50 = w.txt50;
    f_.txtKodNadaniaNIP = w.txtKodNadaniaNIP;
    f_.txtKodSiedziby = w.txtKodSiedziby;
    f_.cmbKodGrupyTowarowej = w.cmbKodGrupyTowarowej;
    f_.txtMM = w.txtMM;
    f_.txtRRRR = w.txtRRRR;
    f_.cmbDzien = w.cmbDzien;
    PokazOkresOtwarcia(w, txtMM, txtRRRR, txtWskaznikProporcji, lbIloscSprzedazy, lbIloscZakupow, CmbMagazyny);
    lbiloscZwrotow->setText(w.lbiloscZwrotow);
    siatka_ = new ModelSiatkiKsiegi(wynik_.model, w.naglowki, &KomorkaKsiegi, this);
    MSFlexGrid12->setModel(siatka_);
    for (int k = 0; k < kKolumnyKsiegi; ++k)
        if (SzerokosciKsiegi[static_cast<std::size_t>(k)] > 0)
            MSFlexGrid12->setColumnWidth(k, std::max(Piksele(SzerokosciKsiegi[static_cast<std::size_t>(k)]),
                                                     MSFlexGrid12->horizontalHeader()->sectionSizeHint(k)));
    if (w.gornyWiersz > 0) MSFlexGrid12->scrollTo(siatka_->index(w.gornyWiersz - 1, 0), QAbstractItemView::PositionAtTop);
    if (w.etykiety) {
        pokazEtykiety(*w.etykiety);
        f_.txt43 = w.etykiety->txt43;
        f_.txt44 = w.etykiety->txt44;
    }
    pokaz();
}

void frmKsiegaPR::pokazEtykiety(const EtykietyPodsumowania& e) { PokazPodsumowanie(EtykietySumKsiegi(), e, etykiety_); }

QString frmKsiegaPR::proporcja() const { return txtWskaznikProporcji->text(); }

void frmKsiegaPR::zbierz() {
    f_.txtMM = txtMM->text();
    f_.txtRRRR = txtRRRR->text();
    f_.cmbDzien = cmbDzien->currentText();
    f_.txtNRFaktury = txtNRFaktury->text();
    f_.cmbRodzajTR = cmbRodzajTR->currentText();
    f_.cmbFirma = cmbFirma->currentText();
    f_.txtKod = txtKod->text();
    f_.txtPoczta = txtPoczta->text();
    f_.txtUlica = txtUlica->text();
    f_.txtNrDomu = txtNrDomu->text();
    f_.txtLokal = txtLokal->text();
    f_.txtMiejscowosc = txtMiejscowosc->text();
    f_.txtNIP = txtNIP->text();
    f_.txtDataWystawienia = txtDataWystawienia->text();
    f_.cmbRodzajPlatnosci = cmbRodzajPlatnosci->currentText();
    f_.txtTerminPlatnosci = txtTerminPlatnosci->text();
    f_.Option1 = Option1->isChecked();
    f_.cmbTyp = cmbTyp->currentText();
    f_.txtUwagi = txtUwagi->text();
    ZbierzKwoty(kwoty_);
    f_.txtRazemNetto = txtRazemNetto->text();
    f_.txt50 = txt50->text();
    f_.OpWspolne = OpWspolne->isChecked();
    f_.OpZwolnione = OpZwolnione->isChecked();
    f_.txtWskaznikProporcji = txtWskaznikProporcji->text();
    f_.txt43 = txt43->text();
    f_.txt44 = txt44->text();
    f_.txtKodNadaniaNIP = txtKodNadaniaNIP->text();
    f_.txtKodSiedziby = txtKodSiedziby->text();
    f_.cmbKodTypuDokumentu = cmbKodTypuDokumentu->currentText();
    f_.cmbKodGrupyTowarowej = cmbKodGrupyTowarowej->currentText();
}

void frmKsiegaPR::pokaz() {
    wPokazie_ = true;
    UstawTekst(cmbDzien, f_.cmbDzien);
    UstawTekst(txtNRFaktury, f_.txtNRFaktury);
    UstawTekst(cmbRodzajTR, f_.cmbRodzajTR);
    PokazListeFirm(firmy_, cmbFirma, f_.listaFirm);
    UstawTekst(cmbFirma, f_.cmbFirma);
    UstawTekst(txtKod, f_.txtKod);
    UstawTekst(txtPoczta, f_.txtPoczta);
    UstawTekst(txtUlica, f_.txtUlica);
    UstawTekst(txtNrDomu, f_.txtNrDomu);
    UstawTekst(txtLokal, f_.txtLokal);
    UstawTekst(txtMiejscowosc, f_.txtMiejscowosc);
    UstawTekst(txtNIP, f_.txtNIP);
    UstawTekst(txtDataWystawienia, f_.txtDataWystawienia);
    UstawTekst(cmbRodzajPlatnosci, f_.cmbRodzajPlatnosci);
    UstawTekst(txtTerminPlatnosci, f_.txtTerminPlatnosci);
    Option1->setChecked(f_.Option1);
    Option2->setChecked(!f_.Option1);
    UstawTekst(cmbTyp, f_.cmbTyp);
    Label61->setText(f_.Label61);
    UstawTekst(txtUwagi, f_.txtUwagi);
    PokazKwoty(kwoty_);
    UstawTekst(txtRazemNetto, f_.txtRazemNetto);
    PokazVat(f_, {lb22, lb12, lb7, lb3, LbRazemVATNetto, lbRazemNettoKoszty, lbVATWartosc});
    UstawTekst(txt50, f_.txt50);
    OpWspolne->setChecked(f_.OpWspolne);
    OpZwolnione->setChecked(f_.OpZwolnione);
    UstawTekst(txt43, f_.txt43);
    UstawTekst(txt44, f_.txt44);
    UstawTekst(txtKodNadaniaNIP, f_.txtKodNadaniaNIP);
    UstawTekst(txtKodSiedziby, f_.txtKodSiedziby);
    UstawTekst(cmbKodTypuDokumentu, f_.cmbKodTypuDokumentu);
    UstawTekst(cmbKodGrupyTowarowej, f_.cmbKodGrupyTowarowej);
    CmdZapiszZmiany->setVisible(f_.CmdZapiszZmianyWidoczny);
    switch (std::exchange(f_.fokus, FokusFormularza::Brak)) {
    case FokusFormularza::cmbRodzajTR: cmbRodzajTR->setFocus(); break;
    case FokusFormularza::cmbFirma: cmbFirma->setFocus(); break;
    case FokusFormularza::txtTerminPlatnosci: txtTerminPlatnosci->setFocus(); break;
    case FokusFormularza::txtPoczta: txtPoczta->setFocus(); break;
    case FokusFormularza::txt44: txt44->setFocus(); break;
    case FokusFormularza::Brak: break;
    }
    wPokazie_ = false;
}

std::function<bool()> frmKsiegaPR::klawiszPola(QWidget* o, int k) {
    if (o == txtNRFaktury) return [this, k] { return txtNRFaktury_KeyPress(f_, k); };
    if (o == cmbRodzajTR) return [this, k] { return cmbRodzajTR_KeyPress(f_, k); };
    if (o == cmbFirma)
        return [this, k] {
            cmbFirma_KeyDown(f_, stan_, k);
            return false;
        };
    if (o == cmbRodzajPlatnosci) return [this] { return cmbRodzajPlatnosci_KeyPress(f_, uslugi_.dialogs); };
    if (o == txtKod) return [this, k] { return txtKod_KeyPress(f_, stan_, uslugi_.dialogs, k); };
    if (o == txt43) return [this, k] { return txt43_KeyPress(f_, k); };
    return {};
}

bool frmKsiegaPR::klawiszStawki(PoleKwoty& p, int k) { return StawkaKeyPress(f_, stan_, p, k); }

void frmKsiegaPR::cmdKoniec_Click() { close(); }

void frmKsiegaPR::cmdPodgladKsiegi_Click() { PodgladWpisow(stan_, okna_, txtNIP, cmbFirma); }

void frmKsiegaPR::cmdDopisz_Click() {
    zdarzenie([this] {
        if (::cmdDopisz_Click(f_, stan_, okres_, wynik_.model, uslugi_.dialogs)) {
            siatka_->odswiez();
            MSFlexGrid12->scrollToBottom();
        }
    });
}

void frmKsiegaPR::CmdSortuj_Click() {
    const bool zapisano = SortujZaPostepem(
        static_cast<int>(wynik_.model.wiersze.size()), uslugi_.dialogs,
        [this](Dialogs& dialogi, const std::function<void(int)>& postep, const std::function<void()>& koniec) {
            return ::CmdSortuj_Click(stan_, okres_, wynik_.model, dialogi, postep, {}, koniec);
        });
    if (!zapisano) return;
    siatka_->odswiez();
    pokazEtykiety(Etykiety(wynik_.model.sumy, stan_, okres_.kontekst, txt43->text(), txtWskaznikProporcji->text()));
    const int gora = wynik_.model.gornyWiersz();
    if (gora > 0) MSFlexGrid12->scrollTo(siatka_->index(gora - 1, 0), QAbstractItemView::PositionAtTop);
}

void frmKsiegaPR::CmdEdytujPozycje_Click() {
    zdarzenie([this] {
        QString caption;
        QStringList typy;
        auto w = ::CmdEdytujPozycje_Click(f_, stan_, wynik_.model, wybranyWiersz_, uslugi_.dialogs, &caption, &typy);
        if (!w) return;
        wczytany_ = std::move(w);
        Frame1->setTitle(caption);
        const bool bylo = wPokazie_;
        wPokazie_ = true;
        cmbTyp->clear();
        cmbTyp->addItems(typy);
        wPokazie_ = bylo;
    });
}

void frmKsiegaPR::CmdZapiszZmiany_Click() {
    zdarzenie([this] {
        if (!::CmdZapiszZmiany_Click(f_, stan_, okres_, wynik_.model, wczytany_, uslugi_.dialogs)) return;
        siatka_->odswiez();
        pokazEtykiety(Etykiety(wynik_.model.sumy, stan_, okres_.kontekst, txt43->text(), txtWskaznikProporcji->text()));
    });
}

void frmKsiegaPR::cmdUsunPozycje_Click() {
    if (!::cmdUsunPozycje_Click(stan_, okres_, wynik_.model, wybranyWiersz_, uslugi_.dialogs)) return;
    siatka_->odswiez();
    pokazEtykiety(Etykiety(wynik_.model.sumy, stan_, okres_.kontekst, txt43->text(), txtWskaznikProporcji->text()));
}

void frmKsiegaPR::cmdSzukajWpisu_Click() {
    const int pierwszy = ::cmdSzukajWpisu_Click(wynik_.model, uslugi_.dialogs);
    siatka_->odswiez();
    if (pierwszy >= 0) MSFlexGrid12->scrollTo(siatka_->index(pierwszy, 0), QAbstractItemView::PositionAtTop);
}

void frmKsiegaPR::mnuZamkniecie_Click() {
    const bool zamknieto = ZaPostepem(
        std::max(1, static_cast<int>(wynik_.magazyny.size())), QString(), uslugi_.dialogs,
        [this](Dialogs& dialogi, PostepOdPierwszego& postep) {
            return ::mnuZamkniecie_Click(stan_, okres_, wynik_.model, txtMM->text(), txtRRRR->text(),
                                         txtWskaznikProporcji->text(), dialogi, postep.funkcja());
        });
    if (!zamknieto) return;
    siatka_->odswiez();
    pokazEtykiety(Etykiety(wynik_.model.sumy, stan_, okres_.kontekst, txt43->text(), txtWskaznikProporcji->text()));
}

void frmKsiegaPR::MSFlexGrid12_Click(int wiersz) {
    stan_.klient.WybranyWiersz = wiersz;
    wybranyWiersz_ = wiersz;
    wynik_.model.ZapamietanyWiersz = wiersz;
}

void frmKsiegaPR::pokazPobranie(const WynikPobrania& w, QLabel* licznik) {
    if (!PokazPoczatekPobrania(w, licznik, uslugi_.dialogs)) return;
    DopiszPobrane(wynik_.model, w);
    siatka_->odswiez();
    MSFlexGrid12->scrollToBottom();
    pokazEtykiety(Etykiety(wynik_.model.sumy, stan_, okres_.kontekst, txt43->text(), txtWskaznikProporcji->text()));
}

namespace {
OknoPobrania Okno(const QComboBox* magazyny, const QLineEdit* mm, const QLineEdit* rrrr) {
    return {magazyny->currentText(), mm->text(), rrrr->text()};
}
}  // namespace

void frmKsiegaPR::cmdPobierzSprzedaz_Click() {
    pokazPobranie(PobierzSprzedaz(stan_, Okno(CmbMagazyny, txtMM, txtRRRR), okres_, wynik_.model), lbIloscSprzedazy);
}

void frmKsiegaPR::cmdPobierzZakupy_Click() {
    pokazPobranie(PobierzZakupy(stan_, Okno(CmbMagazyny, txtMM, txtRRRR), okres_, wynik_.model), lbIloscZakupow);
}

void frmKsiegaPR::cmdPobierzNoty_Click() {
    pokazPobranie(PobierzNoty(stan_, Okno(CmbMagazyny, txtMM, txtRRRR), okres_, wynik_.model), LbIosclNot);
}

// The workbook of the month shown in the boxes, from its file as last saved.
void frmKsiegaPR::cmdJPK_Click() { ::cmdJPK_Click(stan_, {txtMM->text(), txtRRRR->text()}, uslugi_); }

void frmKsiegaPR::cmdPobierzZwroty_Click() { pokazPobranie(PobierzZwroty(stan_, okres_, wynik_.model), lbiloscZwrotow); }

// The JPK writers read the saved files of the window's period, never the grid.
void frmKsiegaPR::cmdVAT_JPK_Click() { WykonajJpkVat(stan_, {txtRRRR->text(), txtMM->text()}, uslugi_.dialogs, uslugi_.clock); }

void frmKsiegaPR::cmd_WB_Click() { UwagiJpkWB(uslugi_.dialogs); }

void frmKsiegaPR::cmdJPK_Magazyn_Click() { UwagiJpkMagazyn(uslugi_.dialogs); }

// JPK_PKPIR and JPK_EWP are files of the working date's month, whatever month the window shows.
void frmKsiegaPR::cmdJPK_PKPiR_Click() { WykonajJpkPkpir(stan_, uslugi_.dialogs, uslugi_.clock); }

void frmKsiegaPR::cmdJPKfaktura_Click() {
    ZapiszJpkFa(stan_, {txtMM->text(), txtRRRR->text()}, uslugi_.clock, uslugi_.dialogs);
}

void frmKsiegaPR::cmdJPK_EWP_Click() { WykonajJpkEwp(stan_, uslugi_.dialogs, uslugi_.clock); }


void frmKsiegaPR::cmdPokazFakture_Click() {
    const QModelIndex biezaca = MSFlexGrid12->currentIndex();
    if (!biezaca.isValid() || biezaca.row() >= static_cast<int>(wynik_.model.wiersze.size())) return;
    const DokumentWpisu d =
        DokumentWpisuKsiegi(okres_, wynik_.model.wiersze[static_cast<std::size_t>(biezaca.row())], biezaca.column());
    stan_.dokument.MagazynDokumentu = d.MagazynDokumentu;
    const auto otworz = [this](const QString& okno) { OtworzOkno(okna_, okno); };
    switch (d.okno) {
    case OknoDokumentu::FakturaSprzedazy:
        stan_.dokument.PlikDokumentu = d.PlikDokumentu;
        otworz(QStringLiteral("frmKorektaRachunku"));
        break;
    case OknoDokumentu::RejestrZakupow:
        stan_.dokument.WybranaFakturaZakupu = d.WybranaFakturaZakupu;
        otworz(QStringLiteral("frmZestawienieFaktur"));
        break;
    case OknoDokumentu::Zadne: break;
    }
}

void frmKsiegaPR::dopiszWiersz(const QStringList& komorki) {
    wynik_.model.dopiszKomorki(komorki);
    siatka_->odswiez();
}
