#include "ui/debts/frm_dlugi.h"

#include "core/common/app_state.h"
#include "core/common/hasla.h"
#include "core/common/kody_pocztowe.h"
#include "core/common/liczby.h"
#include "core/debts/wydruki_dlugow.h"
#include "ui/common/kontrolki.h"
#include "ui/debts/model_dlugow.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QLabel* Wynik(QWidget* rodzic, const char* nazwa) {
    auto* l = Kontrolka<QLabel>(rodzic, nazwa);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")));
    return l;
}
}  // namespace

frmDlugi::frmDlugi(AppState& stan, Uslugi& uslugi, OknaRejestruDlugow okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)),
      model_(new ModelDlugow(NaglowkiRejestruDlugow(), this)) {
    auto* uklad = new QVBoxLayout(this);
    MSFlexGrid20 = Siatka(this, "MSFlexGrid20", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid20->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid20->setAccessibleName(QStringLiteral("Długi"));
    MSFlexGrid20->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid20, 12));
    SzerokosciKolumn(MSFlexGrid20, SzerokoscKolumnyRejestruDlugow);
    uklad->addWidget(MSFlexGrid20, 1);

    // The views, the search and the filter, the total.
    auto* widoki = Kontrolka<QGroupBox>(this, "frmRodzajDlugow", QStringLiteral("Długi i Spłacone"));
    Option1 = Kontrolka<QRadioButton>(widoki, "Option1", QStringLiteral("Długi"));
    Option2 = Kontrolka<QRadioButton>(widoki, "Option2", QStringLiteral("Spłacone"));
    Option3 = Kontrolka<QRadioButton>(widoki, "Option3", QStringLiteral("Przeterminowane"));
    auto* uw = new QHBoxLayout(widoki);
    for (QRadioButton* o : {Option1, Option2, Option3}) uw->addWidget(o);
    Option1->setChecked(true);
    txtNrFaktury = Kontrolka<QLineEdit>(this, "txtNrFaktury");
    txtNrFaktury->setMaximumWidth(txtNrFaktury->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    cmdSzukajNrFaktury = Kontrolka<QPushButton>(this, "cmdSzukajNrFaktury", QStringLiteral("NrFaktury(np00044)"));
    txtNrFaktury->setAccessibleName(cmdSzukajNrFaktury->text());
    cmdTylkoSkrot = Kontrolka<QPushButton>(this, "cmdTylkoSkrot", QStringLiteral(" &NIP, Nazwa lub Skrót"));
    LBRazemDlug = Wynik(this, "LBRazemDlug");
    auto* pasek = new QHBoxLayout;
    pasek->addWidget(widoki);
    pasek->addWidget(txtNrFaktury);
    pasek->addWidget(cmdSzukajNrFaktury);
    pasek->addWidget(cmdTylkoSkrot);
    pasek->addStretch(1);
    pasek->addWidget(Kontrolka<QLabel>(this, "lblRazemDlug", QStringLiteral("Razem dług")));
    pasek->addWidget(LBRazemDlug, 0, Qt::AlignVCenter);
    uklad->addLayout(pasek);

    // The entry panel.
    auto* panel = new QGridLayout;
    int r = 0, k = 0;
    const auto pole = [&](QLineEdit*& e, const char* nazwa, const QString& opis) {
        e = Kontrolka<QLineEdit>(this, nazwa);
        auto* l = Kontrolka<QLabel>(this, (QByteArray("lbl") + nazwa).constData(), opis);
        l->setBuddy(e);
        panel->addWidget(l, r, k);
        panel->addWidget(e, r, k + 1);
        k += 2;
        if (k >= 8) k = 0, ++r;
    };
    pole(txtNazwisko, "txtNazwisko", QStringLiteral("Nazwisko(Nazwa)"));
    pole(txtImie, "txtImie", QStringLiteral("Imie(cd Nazwy)"));
    pole(txtNip, "txtNip", QStringLiteral("NIP/Pesel"));
    pole(txtSkrot, "txtSkrot", QStringLiteral("Skrót"));
    pole(txtKod, "txtKod", QStringLiteral("Kod"));
    pole(txtMiejscowosc, "txtMiejscowosc", QStringLiteral("Miejscowość"));
    pole(txtUlica, "txtUlica", QStringLiteral("Ulica"));
    pole(txtNrDomu, "txtNrDomu", QStringLiteral("Nr domu"));
    pole(txtLokal, "txtLokal", QStringLiteral("Lokal"));
    pole(txtTelefon, "txtTelefon", QStringLiteral("telefon/fax"));
    pole(txtFaktura, "txtFaktura", QStringLiteral("Nr Faktury"));
    pole(txtDataZakupu, "txtDataZakupu", QStringLiteral("Data sprzedaży"));
    pole(txtKwotaDlugu, "txtKwotaDlugu", QStringLiteral("Kwota zadłużenia"));
    pole(txtTerminSplaty, "txtTerminSplaty", QStringLiteral("Termin spłaty"));
    pole(txtLimit, "txtLimit", QStringLiteral("Kwota Limitu"));
    pole(txtSaldo, "txtSaldo", QStringLiteral("Pozostaje do spłaty"));
    pole(txtRazemSplata, "txtRazemSplata", QStringLiteral("Razem spłata"));
    ++r, k = 0;
    txtUwagi = Kontrolka<QLineEdit>(this, "txtUwagi");
    auto* lu = Kontrolka<QLabel>(this, "lbltxtUwagi", QStringLiteral("Uwagi / nr faktury lub nazwa towaru"));
    lu->setBuddy(txtUwagi);
    panel->addWidget(lu, r, 0, 1, 2);
    panel->addWidget(txtUwagi, r, 2, 1, 6);
    uklad->addLayout(panel);

    auto* splaty = new QGridLayout;
    splaty->addWidget(Kontrolka<QLabel>(this, "lblDataSplaty", QStringLiteral("Data spłaty")), 1, 0);
    splaty->addWidget(Kontrolka<QLabel>(this, "lblKwotaSplaty", QStringLiteral("Kwota spłaty")), 2, 0);
    for (int i = 0; i < LiczbaSplatDlugu; ++i) {
        const auto n = static_cast<std::size_t>(i);
        splaty->addWidget(Kontrolka<QLabel>(this, QStringLiteral("lblSplata_%1").arg(i).toUtf8().constData(),
                                            QString::number(i + 1)),
                          0, i + 1, Qt::AlignCenter);
        txtDataSplaty[n] = Kontrolka<QLineEdit>(this, QStringLiteral("txtDataSplaty_%1").arg(i).toUtf8().constData());
        txtKwotaSplaty[n] = Kontrolka<QLineEdit>(this, QStringLiteral("txtKwotaSplaty_%1").arg(i).toUtf8().constData());
        txtDataSplaty[n]->setAccessibleName(QStringLiteral("Data spłaty %1").arg(i + 1));
        txtKwotaSplaty[n]->setAccessibleName(QStringLiteral("Kwota spłaty %1").arg(i + 1));
        txtDataSplaty[n]->installEventFilter(this);
        splaty->addWidget(txtDataSplaty[n], 1, i + 1);
        splaty->addWidget(txtKwotaSplaty[n], 2, i + 1);
    }
    uklad->addLayout(splaty);
    txtDataZakupu->installEventFilter(this);
    // The Enter chain of the customer's boxes: each box and the box Enter moves to.
    enter_ = {{{txtNazwisko, txtImie},
               {txtImie, txtKod},
               {txtKod, txtMiejscowosc},
               {txtMiejscowosc, txtUlica},
               {txtUlica, txtNrDomu},
               {txtNrDomu, txtLokal},
               {txtLokal, txtUwagi}}};
    for (const auto& [skad, dokad] : enter_) skad->installEventFilter(this);

    LbDniPrzelewu = Wynik(this, "LbDniPrzelewu");
    LbPrzeterminowane = Wynik(this, "LbPrzeterminowane");
    LbOdsetkiUstawowe = Wynik(this, "LbOdsetkiUstawowe");
    auto* dni = new QHBoxLayout;
    const std::pair<const char*, QLabel*> etykiety[] = {{"Ilość dni przelewu", LbDniPrzelewu},
                                                        {"Ilość dni przeterminowanych", LbPrzeterminowane},
                                                        {"Ustawowe odsetki", LbOdsetkiUstawowe}};
    int e = 0;
    for (const auto& [opis, l] : etykiety) {
        dni->addWidget(Kontrolka<QLabel>(this, QStringLiteral("lblDni_%1").arg(e++).toUtf8().constData(),
                                         QString::fromUtf8(opis)));
        dni->addWidget(l);
    }
    dni->addStretch(1);
    uklad->addLayout(dni);

    CmdWpisReczny = Kontrolka<QPushButton>(this, "CmdWpisReczny", QStringLiteral("&Wpis ręczny"));
    cmdZeruj = Kontrolka<QPushButton>(this, "cmdZeruj", QStringLiteral("wy&Czyść wpis"));
    cmdOtworzFakture = Kontrolka<QPushButton>(this, "cmdOtworzFakture", QStringLiteral("&Otwórz wybraną fakture"));
    cmdRozliczenieKlienta = Kontrolka<QPushButton>(this, "cmdRozliczenieKlienta",
                                                   QStringLiteral("&Rozliczenie klienta (Powiadomienie, Nota, Wezwanie do zapłaty)"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycję do spłaconych"));
    cmdZerowe = Kontrolka<QPushButton>(this, "cmdZerowe", QStringLiteral("usuń  wszystkie &Spłacone"));
    cmdDoUtargu = Kontrolka<QPushButton>(this, "cmdDoUtargu", QStringLiteral("&Do Utargu"));
    cmdDrukujSkrot = Kontrolka<QPushButton>(this, "cmdDrukujSkrot", QStringLiteral("Druk&Tabeli"));
    cmdDrukujZestawienie = Kontrolka<QPushButton>(this, "cmdDrukujZestawienie", QStringLiteral("D&Rukuj  rozliczenie Klienta"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* przyciski = new QGridLayout;
    QPushButton* kolejnosc[] = {CmdWpisReczny, cmdZeruj,    cmdOtworzFakture, cmdZapiszZmiany, cmdUsunPozycje, cmdZerowe,
                                cmdDoUtargu,   cmdDrukujSkrot, cmdDrukujZestawienie, cmdKoniec};
    int n = 0;
    for (QPushButton* b : kolejnosc) przyciski->addWidget(b, n / 5, n % 5), ++n;
    przyciski->addWidget(cmdRozliczenieKlienta, 2, 0, 1, 5);
    uklad->addLayout(przyciski);
    cmdZapiszZmiany->hide();

    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(WidokDlugow::Dlugi); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(WidokDlugow::Splacone); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option_Click(WidokDlugow::Przeterminowane); });
    connect(MSFlexGrid20, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid20_Click(i.row() + 1, i.column()); });
    connect(txtKod, &QLineEdit::textChanged, this, [this](const QString& kod) {
        if (kod.size() != 6) return;
        SzukajKoduPocztowego(kod, stan_);
        txtMiejscowosc->setText(stan_.adres.AdresMiejscowosc);
    });
    PolaczPrzyciski(this, {{cmdSzukajNrFaktury, &frmDlugi::cmdSzukajNrFaktury_Click},
                           {cmdTylkoSkrot, &frmDlugi::cmdTylkoSkrot_Click},
                           {CmdWpisReczny, &frmDlugi::CmdWpisReczny_Click},
                           {cmdZeruj, &frmDlugi::cmdZeruj_Click},
                           {cmdOtworzFakture, &frmDlugi::cmdOtworzFakture_Click},
                           {cmdRozliczenieKlienta, &frmDlugi::cmdRozliczenieKlienta_Click},
                           {cmdZapiszZmiany, &frmDlugi::cmdZapiszZmiany_Click},
                           {cmdUsunPozycje, &frmDlugi::cmdUsunPozycje_Click},
                           {cmdZerowe, &frmDlugi::cmdZerowe_Click},
                           {cmdDoUtargu, &frmDlugi::cmdDoUtargu_Click},
                           {cmdDrukujSkrot, &frmDlugi::cmdDrukujSkrot_Click},
                           {cmdDrukujZestawienie, &frmDlugi::cmdDrukujZestawienie_Click},
                           {cmdKoniec, &frmDlugi::cmdKoniec_Click}});
    Form_Load();
}

void frmDlugi::Form_Load() {
    setWindowTitle(QStringLiteral(" Długi ") + stan_.firma.SkrotFirmy);
    stopa_ = WczytajStopeOdsetek();
    if (!stopa_.blad.isEmpty()) uslugi_.dialogs.Komunikat(stopa_.blad, Przyciski::OK, Ikona::Wykrzyknik, {});
    pokaz(OtworzRejestrDlugow(stan_, uslugi_.dialogs));
    txtDataZakupu->setText(stan_.data.DataListy);
    cmdUsunPozycje->setVisible(
        HaslaStanowiskaIAdministratoraRowne(stan_.dostep.HasloStanowiska, stan_.dostep.HasloAdministratora));
}

void frmDlugi::pokaz(ListaRejestruDlugow lista) {
    if (lista.brakPliku && !lista_.wiersze.empty()) lista.razem = lista_.razem;  // the total keeps its last value
    lista_ = std::move(lista);
    model_->ustaw(static_cast<int>(lista_.wiersze.size()), [this](int w, int k) {
        return lista_.wiersze[static_cast<std::size_t>(w)].komorka(k);
    });
    LBRazemDlug->setText(lista_.tekstRazem());
    wiersz_ = 0;
}

PanelDlugu frmDlugi::panel() const {
    PanelDlugu p;
    p.txtNazwisko = txtNazwisko->text();
    p.txtImie = txtImie->text();
    p.txtMiejscowosc = txtMiejscowosc->text();
    p.txtUlica = txtUlica->text();
    p.txtTelefon = txtTelefon->text();
    p.txtNrDomu = txtNrDomu->text();
    p.txtFaktura = txtFaktura->text();
    p.txtDataZakupu = txtDataZakupu->text();
    p.txtKwotaDlugu = txtKwotaDlugu->text();
    p.txtKod = txtKod->text();
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) {
        p.txtDataSplaty[i] = txtDataSplaty[i]->text();
        p.txtKwotaSplaty[i] = txtKwotaSplaty[i]->text();
    }
    p.txtTerminSplaty = txtTerminSplaty->text();
    p.txtUwagi = txtUwagi->text();
    p.txtLokal = txtLokal->text();
    p.txtSkrot = txtSkrot->text();
    p.txtNip = txtNip->text();
    p.txtLimit = txtLimit->text();
    p.txtSaldo = txtSaldo->text();
    p.txtRazemSplata = txtRazemSplata->text();
    return p;
}

void frmDlugi::ustawPanel(const PanelDlugu& p) {
    const QSignalBlocker kod(txtKod);  // a code put back is no code typed: the town stays as the record has it
    txtNazwisko->setText(p.txtNazwisko);
    txtImie->setText(p.txtImie);
    txtMiejscowosc->setText(p.txtMiejscowosc);
    txtUlica->setText(p.txtUlica);
    txtTelefon->setText(p.txtTelefon);
    txtNrDomu->setText(p.txtNrDomu);
    txtFaktura->setText(p.txtFaktura);
    txtDataZakupu->setText(p.txtDataZakupu);
    txtKwotaDlugu->setText(p.txtKwotaDlugu);
    txtKod->setText(p.txtKod);
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) {
        txtDataSplaty[i]->setText(p.txtDataSplaty[i]);
        txtKwotaSplaty[i]->setText(p.txtKwotaSplaty[i]);
    }
    txtTerminSplaty->setText(p.txtTerminSplaty);
    txtUwagi->setText(p.txtUwagi);
    txtLokal->setText(p.txtLokal);
    txtSkrot->setText(p.txtSkrot);
    txtNip->setText(p.txtNip);
    txtLimit->setText(p.txtLimit);
    txtSaldo->setText(p.txtSaldo);
    txtRazemSplata->setText(p.txtRazemSplata);
}

bool frmDlugi::eventFilter(QObject* obiekt, QEvent* e) {
    // A double click puts the working date into the sale date and into a repayment date.
    const auto data = std::find(txtDataSplaty.begin(), txtDataSplaty.end(), obiekt);
    if ((data != txtDataSplaty.end() || obiekt == txtDataZakupu) && e->type() == QEvent::MouseButtonDblClick) {
        static_cast<QLineEdit*>(obiekt)->setText(stan_.data.DataListy);
        return true;
    }
    if (!KlawiszEnter(e)) return QWidget::eventFilter(obiekt, e);
    if (data != txtDataSplaty.end()) {
        (*data)->setText(stan_.data.DataListy);
        txtKwotaSplaty[static_cast<std::size_t>(data - txtDataSplaty.begin())]->setFocus();
        return true;
    }
    for (const auto& [skad, dokad] : enter_)
        if (obiekt == skad) {
            dokad->setFocus();
            return true;
        }
    return QWidget::eventFilter(obiekt, e);
}

void frmDlugi::Option_Click(WidokDlugow widok) {
    widok_ = widok;
    (widok == WidokDlugow::Dlugi ? Option1 : widok == WidokDlugow::Splacone ? Option2 : Option3)->setChecked(true);
    const bool splacone = widok == WidokDlugow::Splacone;
    cmdDoUtargu->setVisible(!splacone);
    cmdZerowe->setVisible(!splacone);
    pokaz(ListujWidokDlugow(stan_, uslugi_.dialogs, widok));
    if (widok != WidokDlugow::Przeterminowane) txtDataZakupu->setText(stan_.data.DataListy);
}

void frmDlugi::cmdSzukajNrFaktury_Click() {
    pokaz(SzukajNrFakturyDlugu(stan_, uslugi_.dialogs, widok_, txtNazwisko->text(), txtSkrot->text(), txtNrFaktury->text()));
}

void frmDlugi::cmdTylkoSkrot_Click() {
    pokaz(FiltrujDlugi(stan_, uslugi_.dialogs, widok_, txtNip->text(), txtNazwisko->text(), txtSkrot->text()));
}

void frmDlugi::MSFlexGrid20_Click(int wiersz, int kolumna) {
    if (wiersz < 1 || wiersz > static_cast<int>(lista_.wiersze.size())) return;
    MSFlexGrid20->setCurrentIndex(model_->index(wiersz - 1, kolumna));
    wiersz_ = wiersz;
    const int numer = CalkowitaZKropki(lista_.wiersze[static_cast<std::size_t>(wiersz - 1)].komorka(0));
    const WynikWyboruDlugu w = WybierzDlug(stan_, uslugi_.dialogs, widok_, numer, stopa_, panel());
    if (!w.wczytano) return;
    wybrany_ = w.wybrany;
    ustawPanel(w.panel);
    if (w.daty) {
        LbDniPrzelewu->setText(w.LbDniPrzelewu);
        LbPrzeterminowane->setText(w.LbPrzeterminowane);
        LbOdsetkiUstawowe->setText(w.LbOdsetkiUstawowe);
    }
    cmdZapiszZmiany->show();
}

void frmDlugi::CmdWpisReczny_Click() {
    const WynikWpisuDlugu w = WpiszDlugRecznie(stan_, uslugi_.dialogs, widok_, panel());
    if (!w.dopisano) return;
    lista_.wiersze.push_back(w.wiersz);
    lista_.razem += w.wiersz.saldo;
    const int wiersz = wiersz_;
    pokaz(std::move(lista_));
    wiersz_ = wiersz;
    MSFlexGrid20->scrollToBottom();
    ustawPanel(WyczyszczonyPanel(panel(), QString()));
}

void frmDlugi::cmdZeruj_Click() { ustawPanel(WyczyszczonyPanel(panel(), stan_.data.DataListy)); }

void frmDlugi::cmdOtworzFakture_Click() {
    const QModelIndex biezaca = MSFlexGrid20->currentIndex();
    if (!biezaca.isValid()) return;
    if (biezaca.column() == 0) {
        model_->oznacz(biezaca.row());
        return;
    }
    if (biezaca.column() != 1) return;
    const OknoFakturyDlugu okno = OtworzFaktureDlugu(stan_, uslugi_.dialogs, model_->index(biezaca.row(), 1).data().toString(),
                                                     txtDataZakupu->text(), txtFaktura->text());
    if (okno != OknoFakturyDlugu::Zadne && okna_.otworzFakture) okna_.otworzFakture(okno);
}

void frmDlugi::cmdRozliczenieKlienta_Click() {
    stan_.klient.NazwiskoKlienta = txtNazwisko->text();
    stan_.klient.ImieKlienta = txtImie->text();
    stan_.klient.NipKlienta = txtNip->text();
    stan_.klient.SkrotKlienta = txtSkrot->text();
    if (okna_.otworzRozliczenie) okna_.otworzRozliczenie();
}

void frmDlugi::cmdZapiszZmiany_Click() {
    const WynikZmianyDlugow w = ZapiszZmianyDlugu(stan_, uslugi_.dialogs, widok_, wybrany_, panel());
    if (!w.zapisano) return;
    const int wiersz = wiersz_;
    pokaz(w.lista);
    if (wiersz > 0 && wiersz <= model_->rowCount())
        MSFlexGrid20->scrollTo(model_->index(wiersz - 1, 0), QAbstractItemView::PositionAtTop);
    wiersz_ = wiersz;
    ustawPanel(WyczyszczonyPanel(panel(), QString()));
    cmdZapiszZmiany->hide();
}

void frmDlugi::cmdUsunPozycje_Click() {
    if (wiersz_ == 0) return;
    const WynikZmianyDlugow w = PrzeniesDlugDoSplaconych(stan_, uslugi_.dialogs, widok_, wybrany_, panel());
    if (!w.zapisano) return;
    pokaz(w.lista);
    ustawPanel(w.panel);
    const int gora = std::max(1, wybrany_.numer - 1);
    if (gora <= model_->rowCount()) MSFlexGrid20->scrollTo(model_->index(gora - 1, 0), QAbstractItemView::PositionAtTop);
}

void frmDlugi::cmdZerowe_Click() {
    const WynikZmianyDlugow w = PrzeniesSplaconeDlugi(stan_, uslugi_.dialogs);
    if (!w.zapisano) return;
    pokaz(w.lista);
    const QString limit = txtLimit->text();
    ustawPanel(w.panel);
    txtLimit->setText(limit);
}

void frmDlugi::cmdDoUtargu_Click() { WplacDoUtargu(stan_, uslugi_.dialogs, panel(), kWplataZDlugow); }

void frmDlugi::cmdDrukujSkrot_Click() { DrukujTabeleDlugow(stan_, uslugi_, lista_.wiersze); }

void frmDlugi::cmdDrukujZestawienie_Click() {
    DrukujRozliczenieDlugowKlienta(stan_, uslugi_, widok_, txtNazwisko->text(), txtImie->text(), txtDataZakupu->text());
}

void frmDlugi::cmdKoniec_Click() { close(); }
