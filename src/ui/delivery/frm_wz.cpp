/*
 * Runs the window in which a delivery note is filled in, saved, printed and handed on. The
 * constructor gives the shared goods editor its column layouts and the note's own take, correct
 * and remove operations; zbuduj makes the controls, polacz ties them to handlers and Form_Load
 * fills them. The note lives twice, in the boxes and in wz_: a handler calls zbierz to copy the
 * boxes into wz_, lets a core function work on it, and writes back the few values the window must
 * show. Opening other windows is left to the callbacks in okna_.
 */
#include "ui/delivery/frm_wz.h"

#include "core/common/app_state.h"
#include "core/common/program.h"
#include "core/delivery/wydruk_wz.h"
#include "core/delivery/zapis_wz.h"
#include "core/documents/plik_faktury.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/lista_faktury.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/goods/model_towarow.h"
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
#include <QVBoxLayout>

namespace {
namespace L = KolumnaListyWz;

using OknoFaktury::Lista;
using OknoFaktury::Para;
using OknoFaktury::Pole;

// The goods list of the delivery note in the goods grid's model: its 21 columns and their texts.
const UkladSiatkiTowarow& UkladListyWz() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // after the function ends.
    static const UkladSiatkiTowarow u{&NaglowkiListyWz, &KomorkaListyWz, &SortujWiersze, L::Liczba};
    return u;
}
// The take of a goods row into the note, its line of the plain kind.
ZmienioneWiersze PobierzDoLiniiWz(AppState& stan, WzNaEkranie& wz, std::vector<WierszTowaru>& lista, int wiersz, int kolumna,
                                   bool enter, Dialogs& dialogs) {
    return PobierzTowarDoWz(stan, wz, lista, wiersz, kolumna, enter, dialogs);
}
}  // namespace

frmWZ::frmWZ(AppState& stan, Uslugi& uslugi, OknaWz okna, QWidget* rodzic)
    : EdytorTowarow(stan, uslugi, wz_.pozycje,
                    {.nazwaOkna = QStringLiteral("frmWZ"), .tytul = QStringLiteral("Wydanie zewnętrzne lub Proforma dla"),
                     .lista = UkladListyWz(), .naglowkiPozycji = NaglowkiPozycjiWz(),
                     .szerokoscListy = &SzerokoscKolumnyListyWz, .szerokoscPozycji = &SzerokoscKolumnyPozycjiWz,
                     .nazwaPozycji = QStringLiteral("Pozycje WZ")},
                    OperacjeDokumentu(stan, uslugi.dialogs, wz_, wz_, &PobierzDoLiniiWz, &PoprawPozycjeWz, &UsunPozycjeWz),
                    rodzic),
      okna_(std::move(okna)) {
    // Called from this body and not from the base constructor, because only here do virtual calls
    // reach frmWZ's zbuduj, polacz and Form_Load, and only here are wz_ and okna_ built; zbuduj
    // already reads okna_.
    otworz();
}

void frmWZ::zbuduj(QVBoxLayout* uklad) {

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
    // The deposit and discount labels are laid by hand because the window keeps pointers to them.
    // Podpisz ties each label to its box, and the grid cells continue the label and box columns of
    // the pairs above: 2 and 3 for the deposit, 4 and 5 for the discount.
    Label23 = Kontrolka<QLabel>(this, "Label23", QStringLiteral("Zadatek"));
    Podpisz(Label23, txtZaliczkaKL);
    k->addWidget(Label23, 4, 2);
    k->addWidget(txtZaliczkaKL, 4, 3);
    Label14 = Kontrolka<QLabel>(this, "Label14", QStringLiteral("Rabat"));
    Podpisz(Label14, txtRabaTS);
    Label24 = Kontrolka<QLabel>(this, "Label24", QStringLiteral("%"));
    // The discount box and its percent sign share one grid cell through this inner row; the
    // stretch at its end keeps them together at the left.
    auto* rabat = new QHBoxLayout;
    rabat->addWidget(txtRabaTS);
    rabat->addWidget(Label24);
    rabat->addStretch(1);
    k->addWidget(Label14, 4, 4);
    k->addLayout(rabat, 4, 5);
    // Row 5 holds nothing and takes all spare height, so rows 0 to 4 stay packed at the top when
    // the other column is taller.
    k->setRowStretch(5, 1);
    // The stretch of 3 here against 2 for the head shares the width 3:2; of 1000 free pixels the
    // customer gets about 600 and the head about 400, as far as minimum widths allow.
    gora->addLayout(k, 3);

    // ---- number, dates, payment, type and warehouse
    auto* glowa = new QGridLayout;
    txtNumerKolejnyFakturySprzedazy = Pole(this, "txtNumerKolejnyFakturySprzedazy", 7);
    txtDataSprzedazy = Pole(this, "txtDataSprzedazy", 10);
    CmbSposobPlatnosci = Lista(this, "CmbSposobPlatnosci", SposobyPlatnosci(), QStringLiteral("Gotowka"));
    txtTerminPlatnosci = Pole(this, "txtTerminPlatnosci", 10);
    lbIloscDni = Kontrolka<QLabel>(this, "lbIloscDni");
    // Room for five digits is reserved from the start, so the row does not shift when the empty
    // label receives a number of days.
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
    // Hidden until the type handler set in polacz finds a description to show. The type preset
    // above raises no description, since that handler is connected later.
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

    // Neither calendar is put into a layout here, so they take no room among the boxes; polacz
    // binds each one to its date box.
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");

    // ---- the goods list and its panel, the lines
    zbudujTowary(uklad);

    // ---- totals, the note and the buttons
    QHBoxLayout* sumy = zbudujSumy(uklad);
    sumy->addSpacing(24);
    Label25 = Kontrolka<QLabel>(this, "Label25", QStringLiteral("przy wykonaniu F-ry pro forma nie zapisywac WZ"));
    // The label's own palette is copied and only WindowText, the colour a QLabel draws its text
    // with, is changed, so its other colours stay as they were.
    QPalette czerwony = Label25->palette();
    czerwony.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label25->setPalette(czerwony);
    sumy->addWidget(Label25);
    sumy->addStretch(1);

    // The buttons are passed by the address of their pointers, which this call fills; code that
    // uses a button, like the setEnabled below, has to come after it. The remove button is listed
    // without a handler of this class, as the line operations were given to the base editor in the
    // constructor.
    zbudujPrzyciski(
        uklad, ZbudujPrzyciski<frmWZ>(
                   this, {{&cmdUsunPozycje, "cmdUsunPozycje", QStringLiteral("&Usuń pozycję z WZ")},
                          {&CmdZapiszWz, "CmdZapiszWz", QStringLiteral("&Zapisz WZ"), &frmWZ::CmdZapiszWz_Click},
                          {&CmdDrukFs, "CmdDrukFs", QStringLiteral("&Drukuj WZ"), &frmWZ::CmdDrukFs_Click},
                          {&CmdDrukujFPF, "CmdDrukujFPF", QStringLiteral("Drukuj f-ra &ProForma"), &frmWZ::CmdDrukujFPF_Click},
                          {&cmdPotwierdzenieZaliczki, "cmdPotwierdzenieZaliczki", QStringLiteral("Potwierdz zadatek"),
                           &frmWZ::cmdPotwierdzenieZaliczki_Click},
                          {&cmdDoKorekty, "cmdDoKorekty", QStringLiteral("Do &Korekty WZ"), &frmWZ::cmdDoKorekty_Click},
                          {&CmdKoniec, "CmdKoniec", QStringLiteral("&Koniec"), &frmWZ::CmdKoniec_Click}}));

    // The deposit window, once its opener is handed over.
    cmdPotwierdzenieZaliczki->setEnabled(static_cast<bool>(okna_.pokazZaliczke));
}

void frmWZ::polacz() {
    new KalendarzPola(txtDataSprzedazy, MonthView1, CmbSposobPlatnosci);
    new KalendarzPola(txtTerminPlatnosci, MonthView2, MSFlexGrid11);
    // Connected after the KalendarzPola of the same calendar, because Qt runs slots in the order
    // of their connection: the helper must put the day into the box before MonthView2_DateClick
    // reads it.
    connect(MonthView2, &QCalendarWidget::clicked, this, &frmWZ::MonthView2_DateClick);
    // The description follows the type's text; a type without one hides the label instead of
    // leaving an empty line or the previous type's words.
    connect(cmbTyp, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        const QString opis = OpisTypuWz(t);
        Label39->setText(opis);
        Label39->setVisible(!opis.isEmpty());
    });
    polaczTowary();
    // Any key in the payment box hides the calendar; Enter sets the due date by the payment's days.
    NaKlawisz(CmbSposobPlatnosci, [this](QKeyEvent* k) {
        MonthView2->hide();
        if (!KlawiszEnter(k)) return false;
        CmbSposobPlatnosci_Enter();
        return true;
    });
}

// The order matters: wz_ is replaced as a whole first, the goods are loaded next, and only then do
// the controls receive the values. A zbierz run before pokazGlowe would copy the still unfilled
// boxes over the opening values in wz_.
void frmWZ::Form_Load() {
    // The note's head: the mode, the dates, the number proposed for the working month and the customer.
    wz_ = OtworzWz(stan_);
    setWindowTitle(TytulWz(stan_));
    // A working date that cannot be read as a date leaves both calendars on the day they already
    // show.
    if (const auto d = DataZPola(stan_.data.DataListy))
        for (QCalendarWidget* c : {MonthView1, MonthView2}) c->setSelectedDate(*d);
    // The goods file of the warehouse while the progress window shows the count.
    const bool zWierszami = wczytajListeOtwarcia();
    pokazGlowe();
    if (zWierszami) naPoczatekListy();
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
    // Pairs each text of the note with its box. pokazGlowe holds the same list in the other
    // direction; a new box has to enter both, or its text is either typed and not stored, or
    // stored and not shown.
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
    // setEditText shows the payment's text as it stands, even when it is not one of the listed
    // entries, and currentText in zbierz reads that text back.
    CmbSposobPlatnosci->setEditText(wz_.CmbSposobPlatnosci);
    txtTerminPlatnosci->setText(wz_.txtTerminPlatnosci);
    lbIloscDni->setText(wz_.lbIloscDni);
    // A radio button is only ever switched on here. Both sit in Frame1 and exclude each other, so
    // checking one clears the other; if both flags are false the buttons keep their state, and if
    // both are true Option2 wins as the later one.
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
    // Only the day count is written back, since the date box already holds the picked day. Without
    // this line the next zbierz would bring the old count back into wz_.
    lbIloscDni->setText(wz_.lbIloscDni);
}

// ---- save, print, hand-overs, close

void frmWZ::CmdZapiszWz_Click() {
    zbierz();
    const WynikZapisuWz w = ZapiszWz(stan_, wz_, uslugi_.dialogs);
    if (!w.zapisano) return;
    // The number returned by the save may differ from the one proposed at opening. It is put into
    // the box, from where the zbierz of a later print or hand-over carries it into wz_.
    txtNumerKolejnyFakturySprzedazy->setText(w.numer);
    modelPozycji_->odswiez();
    // With the button gone, the same window cannot be used to save the note a second time.
    CmdZapiszWz->hide();
}

// Both print buttons come through here and differ only in the code they pass, "WZ" or "FP". The
// boxes are gathered first, so the print shows what is on the screen, saved or not.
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
    // The button is disabled without this callback, but the method is public and can be called
    // directly, so the callback is tested before the call.
    if (okna_.pokazZaliczke) okna_.pokazZaliczke();
}

void frmWZ::cmdDoKorekty_Click() {
    zbierz();
    PrzekazDoKorektyWz(stan_, wz_);
    // Has to be set before close(), because closeEvent reads it to choose its path. Without a
    // callback the note is still handed over and the window still closes.
    doKorekty_ = true;
    if (okna_.pokazKorekteWz) okna_.pokazKorekteWz();
    close();
}

void frmWZ::CmdKoniec_Click() { zakoncz(okna_.zamknijListeKlientow); }

// doKorekty_ is set in cmdDoKorekty_Click alone and is not reset, so once the note was handed over
// this window takes the short path, which passes over the editor's own closing steps.
void frmWZ::closeEvent(QCloseEvent* e) {
    // Handed to the correction window, the note's stock-changing mode stays with that window.
    if (doKorekty_) {
        QWidget::closeEvent(e);
        return;
    }
    EdytorMagazynowy::closeEvent(e);
}
