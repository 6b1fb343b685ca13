/*
 * Runs the shop instalments window: a grid of instalment purchases above an entry panel. Handlers
 * pass the panel's text to the core functions, then show the list and the panel that come back.
 * The list is kept in lista_, which the model reads directly, and the panel is the debt panel
 * extended by the number of instalments. A grid click stores the chosen entry in wybrana_, which
 * saving and removing pass on. The obligation preview gets a callback to the live panel and not a
 * copy of it.
 */
#include "ui/debts/frm_raty.h"

#include "core/common/app_state.h"
#include "core/debts/wydruki_dlugow.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/debts/model_dlugow.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Builds and connects the widgets, then calls Form_Load, which relies on all of them.
frmRaty::frmRaty(AppState& stan, Uslugi& uslugi, OknaRat okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)),
      model_(new ModelDlugow(NaglowkiRejestruDlugow(), this)) {
    setWindowTitle(QStringLiteral("Raty sklepowe"));
    auto* uklad = new QVBoxLayout(this);
    MSFlexGrid20 = Siatka(this, "MSFlexGrid20", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid20->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid20->setAccessibleName(QStringLiteral("Raty sklepowe"));
    MSFlexGrid20->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid20, 12));
    SzerokosciKolumn(MSFlexGrid20, SzerokoscKolumnyRat);
    uklad->addWidget(MSFlexGrid20, 1);

    LBRazemDlug = Kontrolka<QLabel>(this, "LBRazemDlug");
    LBRazemDlug->setFrameShape(QFrame::Panel);
    LBRazemDlug->setFrameShadow(QFrame::Sunken);
    LBRazemDlug->setMinimumWidth(LBRazemDlug->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")));
    auto* suma = new QHBoxLayout;
    suma->addStretch(1);
    suma->addWidget(Kontrolka<QLabel>(this, "lblRazemDlug", QStringLiteral("Razem dług")));
    suma->addWidget(LBRazemDlug);
    uklad->addLayout(suma);

    // The entry panel: the name and the address two boxes to a row, the short boxes five to a row.
    auto* dlugie = new QGridLayout;
    auto* krotkie = new QGridLayout;
    UkladPolPanelu d(this, dlugie, 2), k(this, krotkie, 5);
    d.pole(pola_.txtNazwisko, "txtNazwisko", QStringLiteral("  Nazwisko(Nazwa)"));
    d.pole(pola_.txtImie, "txtImie", QStringLiteral("  Imie(cd Nazwy)"));
    d.pole(pola_.txtMiejscowosc, "txtMiejscowosc", QStringLiteral("Miejscowość"));
    d.pole(pola_.txtUlica, "txtUlica", QStringLiteral("Ulica"));
    d.caly(pola_.txtUwagi, "txtUwagi", QStringLiteral("Uwagi / nr faktury lub nazwa towaru"));
    k.pole(pola_.txtKod, "txtKod", QStringLiteral("Kod"));
    k.pole(pola_.txtNrDomu, "txtNrDomu", QStringLiteral("Nr domu"));
    k.pole(pola_.txtLokal, "txtLokal", QStringLiteral("Lokal"));
    k.pole(pola_.txtTelefon, "txtTelefon", QStringLiteral("telefon/fax"));
    k.pole(pola_.txtFaktura, "txtFaktura", QStringLiteral("Nr Faktury"));
    k.pole(pola_.txtDataZakupu, "txtDataZakupu", QStringLiteral("Data sprzedazy"));
    k.pole(pola_.txtKwotaDlugu, "txtKwotaDlugu", QStringLiteral("Kwota zadłużenia"));
    k.pole(pola_.txtTerminSplaty, "txtTerminSplaty", QStringLiteral("Termin spłaty"));
    k.pole(txtIloscRat, "txtIloscRat", QStringLiteral("  Ilość Rat"));
    k.pole(pola_.txtRazemSplata, "txtRazemSplata", QStringLiteral("Razem spłata"));
    k.pole(pola_.txtSaldo, "txtSaldo", QStringLiteral("Pozostaje do spłaty"));
    // Room for half of forty capital W, the widest of letters, plus 60 pixels: names and addresses
    // get a usable width that follows the font.
    const int szeroki = pola_.txtNazwisko->fontMetrics().horizontalAdvance(QString(40, u'W')) / 2 + 60;
    for (QLineEdit* e : {pola_.txtNazwisko, pola_.txtImie, pola_.txtMiejscowosc, pola_.txtUlica})
        e->setMinimumWidth(szeroki);
    uklad->addLayout(dlugie);
    uklad->addLayout(krotkie);
    uklad->addLayout(UkladSplat(this, pola_));
    // The repayment boxes come into being in UkladSplat, so the tooltip can be set only after it.
    pola_.txtDataSplaty[0]->setToolTip(QStringLiteral("Data aktualna DblClick lub Enter"));
    new KlawiszePaneluDlugu(this, pola_, stan_);
    // The calendar belongs to no layout. It lies over the window as a plain child and serves the
    // payment date box it is tied to below.
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    new KalendarzPola(pola_.txtTerminSplaty, MonthView1, nullptr);

    CmdWpisReczny = Kontrolka<QPushButton>(this, "CmdWpisReczny", QStringLiteral("&Wpis ręczny"));
    cmdZeruj = Kontrolka<QPushButton>(this, "cmdZeruj", QStringLiteral("&Wyczyść"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    cmdZerowe = Kontrolka<QPushButton>(this, "cmdZerowe", QStringLiteral("usuń &Stany zerowe"));
    cmdDoUtargu = Kontrolka<QPushButton>(this, "cmdDoUtargu", QStringLiteral("&Do Utargu"));
    CmdDrukujZestawienie =
        Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("D&Rukuj stan zadłuzenia - spłaty"));
    cmdPodglad = Kontrolka<QPushButton>(this, "cmdPodglad", QStringLiteral("&Podląd i wydruk zobowiązania"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* przyciski = new QGridLayout;
    QPushButton* kolejnosc[] = {CmdWpisReczny, cmdZeruj,    cmdZapiszZmiany,      cmdUsunPozycje, cmdZerowe,
                                cmdDoUtargu,   cmdPodglad, CmdDrukujZestawienie, cmdKoniec};
    int n = 0;
    // Five buttons to a row: n = 7, CmdDrukujZestawienie, takes row 1, column 2, and the ninth
    // button ends the second row one place short.
    for (QPushButton* b : kolejnosc) przyciski->addWidget(b, n / 5, n % 5), ++n;
    uklad->addLayout(przyciski);
    // Offered once a row of this grid is clicked.
    cmdZapiszZmiany->hide();

    // Model rows count from 0, the handler's rows from 1.
    connect(MSFlexGrid20, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid20_Click(i.row() + 1, i.column()); });
    PolaczPrzyciski(this, {{CmdWpisReczny, &frmRaty::CmdWpisReczny_Click},
                           {cmdZeruj, &frmRaty::cmdZeruj_Click},
                           {cmdZapiszZmiany, &frmRaty::cmdZapiszZmiany_Click},
                           {cmdUsunPozycje, &frmRaty::cmdUsunPozycje_Click},
                           {cmdZerowe, &frmRaty::cmdZerowe_Click},
                           {cmdDoUtargu, &frmRaty::cmdDoUtargu_Click},
                           {CmdDrukujZestawienie, &frmRaty::cmdDrukujZestawienie_Click},
                           {cmdPodglad, &frmRaty::cmdPodglad_Click},
                           {cmdKoniec, &frmRaty::cmdKoniec_Click}});
    Form_Load();
}

// Opens the register and sets the starting date.
void frmRaty::Form_Load() {
    pokaz(OtworzRejestrRat(stan_, uslugi_.dialogs));
    // When the file is absent the total is left blank; this must follow pokaz, which has just
    // written a total.
    if (lista_.brakPliku) LBRazemDlug->clear();
    pola_.txtDataZakupu->setText(stan_.data.DataListy);
    // A child widget that is not hidden explicitly would appear together with its window.
    MonthView1->hide();
}

// Stores the list first and sets the model's row count second, because the model reads its cells
// from lista_ through this function. The total on screen is the one carried by the new list.
void frmRaty::pokaz(ListaRejestruDlugow lista) {
    lista_ = std::move(lista);
    model_->ustaw(static_cast<int>(lista_.wiersze.size()),
                  [this](int w, int k) { return lista_.wiersze[static_cast<std::size_t>(w)].komorka(k); });
    LBRazemDlug->setText(lista_.tekstRazem());
}

PanelRat frmRaty::panel() const {
    PanelRat p;
    // Fills the part shared with the debts register through a reference to the base; the number of
    // instalments has its own box and is added separately. ustawPanel writes the two parts back in
    // the same way.
    static_cast<PanelDlugu&>(p) = pola_.panel();
    p.txtIloscRat = txtIloscRat->text();
    return p;
}

void frmRaty::ustawPanel(const PanelRat& p) {
    pola_.ustaw(p);
    txtIloscRat->setText(p.txtIloscRat);
}

// Chooses an entry by its place in the grid, counted from 1, together with the texts of its second
// and third cells. Rows outside the list are ignored.
void frmRaty::MSFlexGrid20_Click(int wiersz, int kolumna) {
    if (wiersz < 1 || wiersz > static_cast<int>(lista_.wiersze.size())) return;
    MSFlexGrid20->setCurrentIndex(model_->index(wiersz - 1, kolumna));
    const WierszRejestruDlugow& w = lista_.wiersze[static_cast<std::size_t>(wiersz - 1)];
    const WynikWyboruRaty r = WybierzRate(stan_, uslugi_.dialogs, wiersz, w.komorka(1), w.komorka(2), panel());
    // The choice is stored even when no panel was loaded; the boxes are overwritten only when one
    // was.
    wybrana_ = r.wybrana;
    if (r.wczytano) ustawPanel(r.panel);
    cmdZapiszZmiany->show();
}

// The returned panel is shown whether or not the entry was added. An added row goes to the end of
// the list in memory and its balance into the total, without opening the register again.
void frmRaty::CmdWpisReczny_Click() {
    const WynikWpisuRaty w = WpiszRateRecznie(stan_, uslugi_.dialogs, panel());
    ustawPanel(w.panel);
    if (!w.dopisano) return;
    lista_.wiersze.push_back(w.wiersz);
    lista_.razem += w.wiersz.saldo;
    pokaz(std::move(lista_));
    const int n = static_cast<int>(lista_.wiersze.size());
    // Brings the end of a longer list into view. With 20 rows it asks for model row 14, the
    // fifteenth, at the top, so that the last six rows, the new one among them, can be seen.
    if (n > 7) MSFlexGrid20->scrollTo(model_->index(n - 6, 0), QAbstractItemView::PositionAtTop);
}

// Empties the panel but gives it the list's date to start a new entry with.
void frmRaty::cmdZeruj_Click() { ustawPanel(WyczyszczonyPanelRat(panel(), stan_.data.DataListy)); }

// Writes the panel over the entry in wybrana_. If nothing was saved, the boxes and the button stay
// for another try; after a save the button is hidden until the next grid click.
void frmRaty::cmdZapiszZmiany_Click() {
    const WynikZmianyRat w = ZapiszZmianyRaty(stan_, uslugi_.dialogs, wybrana_, panel());
    if (!w.zapisano) return;
    pokaz(w.lista);
    // The new list may be shorter, so the entry's number is checked before the grid scrolls back
    // to it.
    if (wybrana_.numer <= model_->rowCount())
        MSFlexGrid20->scrollTo(model_->index(wybrana_.numer - 1, 0), QAbstractItemView::PositionAtTop);
    ustawPanel(w.panel);
    cmdZapiszZmiany->hide();
}

// Removes the entry in wybrana_, then shows the list and the panel that result; a removal that did
// not go through changes nothing on screen.
void frmRaty::cmdUsunPozycje_Click() {
    const WynikZmianyRat w = UsunRate(stan_, uslugi_.dialogs, wybrana_, panel());
    if (!w.zapisano) return;
    pokaz(w.lista);
    ustawPanel(w.panel);
}

// Works on the register as a whole, so no row has to be chosen; the present panel goes in and the
// returned one replaces it.
void frmRaty::cmdZerowe_Click() {
    const WynikZmianyRat w = UsunStanyZeroweRat(stan_, uslugi_.dialogs, panel());
    if (!w.zapisano) return;
    pokaz(w.lista);
    ustawPanel(w.panel);
}

// Shares its core function with the debts register; the last argument tells it that the payment
// comes from shop instalments.
void frmRaty::cmdDoUtargu_Click() { WplacDoUtargu(stan_, uslugi_.dialogs, panel(), kWplataZRatSklepowych); }

// The customer is taken from the name boxes as they read now, not from the chosen row.
void frmRaty::cmdDrukujZestawienie_Click() {
    DrukujZestawienieRat(stan_, uslugi_, pola_.txtNazwisko->text(), pola_.txtImie->text(), pola_.txtDataZakupu->text());
}

// Gives the preview a way to read this panel later, since both windows can be open together.
// Without the callback in okna_ the button does nothing.
void frmRaty::cmdPodglad_Click() {
    if (!okna_.otworzZobowiazanie) return;
    okna_.otworzZobowiazanie({[okno = QPointer<frmRaty>(this)]() -> std::optional<PanelRat> {
        // Two cases end the supply of data: QPointer turns null once the window is destroyed, and
        // a window that was closed but still exists is merely invisible. In both the preview gets
        // no panel and uses what it copied at opening.
        if (!okno || !okno->isVisible()) return std::nullopt;
        return okno->panel();
    }});
}

void frmRaty::cmdKoniec_Click() { close(); }
