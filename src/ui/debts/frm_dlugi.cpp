/*
 * Drives the debts register window: text is collected from the boxes, passed with the application
 * state to the core functions, and their results are put back on screen. Lists reach the grid
 * through pokaz, which stores them in lista_, where the model reads its cells; box contents travel
 * as a PanelDlugu through panel and ustawPanel. A grid click records the row in wiersz_ and the
 * loaded debt in wybrany_, which saving and moving a debt then use, so a debt has to be chosen
 * first. The searches, the filter and the saving steps work on the view held in widok_.
 */
#include "ui/debts/frm_dlugi.h"

#include "core/common/app_state.h"
#include "core/common/hasla.h"
#include "core/common/liczby.h"
#include "core/debts/wydruki_dlugow.h"
#include "ui/common/kontrolki.h"
#include "ui/debts/model_dlugow.h"
#include "ui/debts/panel_dlugu.h"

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
// Makes a sunken label for a computed value. The minimum width is measured from a run of zeros in
// the label's own font, so the field keeps its size while it is still empty, and a longer text can
// still widen it.
QLabel* Wynik(QWidget* rodzic, const char* nazwa) {
    auto* l = Kontrolka<QLabel>(rodzic, nazwa);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")));
    return l;
}
}  // namespace

// Builds the widgets from top to bottom, connects them, and only then loads data. The model gets
// this window as its parent, so Qt deletes it together with the window.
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
    // Matches the initial value of widok_. The clicked signal comes from a user's click and not
    // from setChecked, so no list is loaded by this line.
    Option1->setChecked(true);
    txtNrFaktury = Kontrolka<QLineEdit>(this, "txtNrFaktury");
    txtNrFaktury->setMaximumWidth(txtNrFaktury->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    cmdSzukajNrFaktury = Kontrolka<QPushButton>(this, "cmdSzukajNrFaktury", QStringLiteral("NrFaktury(np00044)"));
    // The box has no caption of its own, so a screen reader is given the text of the button beside
    // it; the button must therefore exist by now.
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
    UkladPolPanelu p(this, panel, 4);
    p.pole(pola_.txtNazwisko, "txtNazwisko", QStringLiteral("Nazwisko(Nazwa)"));
    p.pole(pola_.txtImie, "txtImie", QStringLiteral("Imie(cd Nazwy)"));
    p.pole(pola_.txtNip, "txtNip", QStringLiteral("NIP/Pesel"));
    p.pole(pola_.txtSkrot, "txtSkrot", QStringLiteral("Skrót"));
    p.pole(pola_.txtKod, "txtKod", QStringLiteral("Kod"));
    p.pole(pola_.txtMiejscowosc, "txtMiejscowosc", QStringLiteral("Miejscowość"));
    p.pole(pola_.txtUlica, "txtUlica", QStringLiteral("Ulica"));
    p.pole(pola_.txtNrDomu, "txtNrDomu", QStringLiteral("Nr domu"));
    p.pole(pola_.txtLokal, "txtLokal", QStringLiteral("Lokal"));
    p.pole(pola_.txtTelefon, "txtTelefon", QStringLiteral("telefon/fax"));
    p.pole(pola_.txtFaktura, "txtFaktura", QStringLiteral("Nr Faktury"));
    p.pole(pola_.txtDataZakupu, "txtDataZakupu", QStringLiteral("Data sprzedaży"));
    p.pole(pola_.txtKwotaDlugu, "txtKwotaDlugu", QStringLiteral("Kwota zadłużenia"));
    p.pole(pola_.txtTerminSplaty, "txtTerminSplaty", QStringLiteral("Termin spłaty"));
    p.pole(pola_.txtLimit, "txtLimit", QStringLiteral("Kwota Limitu"));
    p.pole(pola_.txtSaldo, "txtSaldo", QStringLiteral("Pozostaje do spłaty"));
    p.pole(pola_.txtRazemSplata, "txtRazemSplata", QStringLiteral("Razem spłata"));
    p.caly(pola_.txtUwagi, "txtUwagi", QStringLiteral("Uwagi / nr faktury lub nazwa towaru"), 2);
    uklad->addLayout(panel);

    uklad->addLayout(UkladSplat(this, pola_));
    // Has to follow the two layouts above, because they create the entry and repayment boxes that
    // it receives through pola_.
    new KlawiszePaneluDlugu(this, pola_, stan_);

    LbDniPrzelewu = Wynik(this, "LbDniPrzelewu");
    LbPrzeterminowane = Wynik(this, "LbPrzeterminowane");
    LbOdsetkiUstawowe = Wynik(this, "LbOdsetkiUstawowe");
    auto* dni = new QHBoxLayout;
    const std::pair<const char*, QLabel*> etykiety[] = {{"Ilość dni przelewu", LbDniPrzelewu},
                                                        {"Ilość dni przeterminowanych", LbPrzeterminowane},
                                                        {"Ustawowe odsetki", LbOdsetkiUstawowe}};
    int e = 0;
    for (const auto& [opis, l] : etykiety) {
        // The counter gives the captions distinct object names, lblDni_0 to lblDni_2. The
        // temporary byte array behind constData lives until the end of this whole statement, so
        // the pointer is valid during the call.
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
    // Five buttons to a row: n = 7, cmdDrukujSkrot, lands in row 1, column 2. The ten buttons fill
    // rows 0 and 1, which leaves row 2 free for the wide button below. The comma makes ++n run
    // after both positions are computed.
    for (QPushButton* b : kolejnosc) przyciski->addWidget(b, n / 5, n % 5), ++n;
    przyciski->addWidget(cmdRozliczenieKlienta, 2, 0, 1, 5);
    uklad->addLayout(przyciski);
    // Saving is offered only while a debt is loaded: a successful grid click shows the button and
    // a successful save hides it again.
    cmdZapiszZmiany->hide();

    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(WidokDlugow::Dlugi); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(WidokDlugow::Splacone); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option_Click(WidokDlugow::Przeterminowane); });
    // The model counts rows from 0 while the handler and wiersz_ count from 1, hence the + 1; the
    // column stays counted from 0.
    connect(MSFlexGrid20, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid20_Click(i.row() + 1, i.column()); });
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
    // Stays last, since it writes to the labels, boxes and buttons made above.
    Form_Load();
}

// Reads the interest rate once into stopa_, which later grid clicks reuse. A failed read is
// reported in a message, and the register is opened all the same.
void frmDlugi::Form_Load() {
    setWindowTitle(QStringLiteral(" Długi ") + stan_.firma.SkrotFirmy);
    stopa_ = WczytajStopeOdsetek();
    if (!stopa_.blad.isEmpty()) uslugi_.dialogs.Komunikat(stopa_.blad, Przyciski::OK, Ikona::Wykrzyknik, {});
    pokaz(OtworzRejestrDlugow(stan_, uslugi_.dialogs));
    pola_.txtDataZakupu->setText(stan_.data.DataListy);
    // Moving a debt to the paid ones is offered only when the workstation password equals the
    // administrator's. The check is made once, at loading.
    cmdUsunPozycje->setVisible(
        HaslaStanowiskaIAdministratoraRowne(stan_.dostep.HasloStanowiska, stan_.dostep.HasloAdministratora));
}

// The one way a list gets to the grid. It replaces lista_, resets the model, rewrites the total
// and forgets the clicked row, so a caller that wants to keep the row must save wiersz_ before and
// restore it after.
void frmDlugi::pokaz(ListaRejestruDlugow lista) {
    if (lista.brakPliku && !lista_.wiersze.empty()) lista.razem = lista_.razem;  // the total keeps its last value
    lista_ = std::move(lista);
    // The model holds no copy of the cells: this function reads lista_ whenever a cell is asked
    // for. The new list must therefore be in place before the row count is set, or rows could be
    // asked for that lista_ does not have.
    model_->ustaw(static_cast<int>(lista_.wiersze.size()), [this](int w, int k) {
        return lista_.wiersze[static_cast<std::size_t>(w)].komorka(k);
    });
    LBRazemDlug->setText(lista_.tekstRazem());
    wiersz_ = 0;
}

PanelDlugu frmDlugi::panel() const { return pola_.panel(); }

void frmDlugi::ustawPanel(const PanelDlugu& p) { pola_.ustaw(p); }

// Switches the view. It also sets the matching radio button, so a call from code leaves the window
// in the same state as a click, and it does not call itself again because setChecked emits no
// clicked signal.
void frmDlugi::Option_Click(WidokDlugow widok) {
    widok_ = widok;
    (widok == WidokDlugow::Dlugi ? Option1 : widok == WidokDlugow::Splacone ? Option2 : Option3)->setChecked(true);
    const bool splacone = widok == WidokDlugow::Splacone;
    // With the paid debts on screen there is nothing to pay in or to move to the paid ones, so
    // both buttons go away; the other two views bring them back.
    cmdDoUtargu->setVisible(!splacone);
    cmdZerowe->setVisible(!splacone);
    pokaz(ListujWidokDlugow(stan_, uslugi_.dialogs, widok));
    // The overdue view leaves the date box as it is; the other two put the list's date back into
    // it.
    if (widok != WidokDlugow::Przeterminowane) pola_.txtDataZakupu->setText(stan_.data.DataListy);
}

// Searches within the current view. The name and the short name come from the entry panel, the
// invoice number from the search box.
void frmDlugi::cmdSzukajNrFaktury_Click() {
    pokaz(SzukajNrFakturyDlugu(stan_, uslugi_.dialogs, widok_, pola_.txtNazwisko->text(), pola_.txtSkrot->text(), txtNrFaktury->text()));
}

// Filters the current view by the tax number, name and short name standing in the entry panel, so
// these boxes serve both as search terms and as data of a debt.
void frmDlugi::cmdTylkoSkrot_Click() {
    pokaz(FiltrujDlugi(stan_, uslugi_.dialogs, widok_, pola_.txtNip->text(), pola_.txtNazwisko->text(), pola_.txtSkrot->text()));
}

// Loads the clicked debt. The row counts from 1, so row 3 is index 2 in lista_; a row outside the
// list is ignored. The current cell is set with its column because cmdOtworzFakture_Click decides
// by that column.
void frmDlugi::MSFlexGrid20_Click(int wiersz, int kolumna) {
    if (wiersz < 1 || wiersz > static_cast<int>(lista_.wiersze.size())) return;
    MSFlexGrid20->setCurrentIndex(model_->index(wiersz - 1, kolumna));
    wiersz_ = wiersz;
    // The debt is identified by the number in its first cell and not by its place in the grid, as
    // a search or filter may list only some of the debts.
    const int numer = Calkowita(lista_.wiersze[static_cast<std::size_t>(wiersz - 1)].komorka(0), Zaokraglenie::OdZera);
    const WynikWyboruDlugu w = WybierzDlug(stan_, uslugi_.dialogs, widok_, numer, stopa_, panel());
    if (!w.wczytano) return;
    wybrany_ = w.wybrany;
    ustawPanel(w.panel);
    // The day counts and the interest are written only when the result says that its dates gave
    // them.
    if (w.daty) {
        LbDniPrzelewu->setText(w.LbDniPrzelewu);
        LbPrzeterminowane->setText(w.LbPrzeterminowane);
        LbOdsetkiUstawowe->setText(w.LbOdsetkiUstawowe);
    }
    cmdZapiszZmiany->show();
}

// Appends the debt entered in the panel to the list on screen without reading the register again,
// so the total has to be raised here by the new row's balance.
void frmDlugi::CmdWpisReczny_Click() {
    const WynikWpisuDlugu w = WpiszDlugRecznie(stan_, uslugi_.dialogs, widok_, panel());
    if (!w.dopisano) return;
    lista_.wiersze.push_back(w.wiersz);
    lista_.razem += w.wiersz.saldo;
    const int wiersz = wiersz_;
    // The list is moved out and handed back, which lets pokaz refresh the row count and the total.
    // It also zeroes wiersz_, hence the copy taken before and put back after.
    pokaz(std::move(lista_));
    wiersz_ = wiersz;
    MSFlexGrid20->scrollToBottom();
    ustawPanel(WyczyszczonyPanel(panel(), QString()));
}

// Clears the panel with the list's date, where the entry and save handlers pass an empty text
// instead.
void frmDlugi::cmdZeruj_Click() { ustawPanel(WyczyszczonyPanel(panel(), stan_.data.DataListy)); }

// Acts on the column of the current cell: column 0 marks the row, column 1 opens the invoice, and
// other columns do nothing. Whole rows are selected, yet the current index still remembers which
// cell was clicked.
void frmDlugi::cmdOtworzFakture_Click() {
    const QModelIndex biezaca = MSFlexGrid20->currentIndex();
    if (!biezaca.isValid()) return;
    if (biezaca.column() == 0) {
        model_->oznacz(biezaca.row());
        return;
    }
    if (biezaca.column() != 1) return;
    const OknoFakturyDlugu okno = OtworzFaktureDlugu(stan_, uslugi_.dialogs, model_->index(biezaca.row(), 1).data().toString(),
                                                     pola_.txtDataZakupu->text(), pola_.txtFaktura->text());
    // The callback is optional, as the constructor's default leaves it empty, and calling an empty
    // std::function throws.
    if (okno != OknoFakturyDlugu::Zadne && okna_.otworzFakture) okna_.otworzFakture(okno);
}

// Hands the customer over through the shared state. The four fields are written before the
// callback runs, so the window it opens can find them there.
void frmDlugi::cmdRozliczenieKlienta_Click() {
    stan_.klient.NazwiskoKlienta = pola_.txtNazwisko->text();
    stan_.klient.ImieKlienta = pola_.txtImie->text();
    stan_.klient.NipKlienta = pola_.txtNip->text();
    stan_.klient.SkrotKlienta = pola_.txtSkrot->text();
    if (okna_.otworzRozliczenie) okna_.otworzRozliczenie();
}

// Saves the panel over the debt in wybrany_. When nothing was saved the handler leaves early, and
// the list, the panel and the button stay as they were, so the user can correct the entry and try
// again.
void frmDlugi::cmdZapiszZmiany_Click() {
    const WynikZmianyDlugow w = ZapiszZmianyDlugu(stan_, uslugi_.dialogs, widok_, wybrany_, panel());
    if (!w.zapisano) return;
    const int wiersz = wiersz_;
    pokaz(w.lista);
    // The list was replaced, so the remembered row is checked against the new row count before the
    // grid returns to it.
    if (wiersz > 0 && wiersz <= model_->rowCount())
        MSFlexGrid20->scrollTo(model_->index(wiersz - 1, 0), QAbstractItemView::PositionAtTop);
    wiersz_ = wiersz;
    ustawPanel(WyczyszczonyPanel(panel(), QString()));
    cmdZapiszZmiany->hide();
}

// Needs a clicked row: wiersz_ is 0 at the start and after each new list, until a click or a
// handler that restores it.
void frmDlugi::cmdUsunPozycje_Click() {
    if (wiersz_ == 0) return;
    const WynikZmianyDlugow w = PrzeniesDlugDoSplaconych(stan_, uslugi_.dialogs, widok_, wybrany_, panel());
    if (!w.zapisano) return;
    pokaz(w.lista);
    ustawPanel(w.panel);
    // Puts the row before the moved debt at the top, so the user stays near the same place. Number
    // 5 gives 4, which is model row 3; number 1 is held at 1, model row 0. An empty list has no
    // such row, and the scroll is skipped.
    const int gora = std::max(1, wybrany_.numer - 1);
    if (gora <= model_->rowCount()) MSFlexGrid20->scrollTo(model_->index(gora - 1, 0), QAbstractItemView::PositionAtTop);
}

void frmDlugi::cmdZerowe_Click() {
    const WynikZmianyDlugow w = PrzeniesSplaconeDlugi(stan_, uslugi_.dialogs);
    if (!w.zapisano) return;
    pokaz(w.lista);
    // The new panel overwrites every box it covers, so the limit is read first and written back
    // afterwards.
    const QString limit = pola_.txtLimit->text();
    ustawPanel(w.panel);
    pola_.txtLimit->setText(limit);
}

// Sends the boxes as they stand at the press, whether or not they were saved.
void frmDlugi::cmdDoUtargu_Click() { WplacDoUtargu(stan_, uslugi_.dialogs, panel(), kWplataZDlugow); }

// Prints the rows now in the grid, so a search or a filter narrows the printout too.
void frmDlugi::cmdDrukujSkrot_Click() { DrukujTabeleDlugow(stan_, uslugi_, lista_.wiersze); }

// The customer is the one named in the boxes at the press, not the row last clicked.
void frmDlugi::cmdDrukujZestawienie_Click() {
    DrukujRozliczenieDlugowKlienta(stan_, uslugi_, widok_, pola_.txtNazwisko->text(), pola_.txtImie->text(), pola_.txtDataZakupu->text());
}

void frmDlugi::cmdKoniec_Click() { close(); }
