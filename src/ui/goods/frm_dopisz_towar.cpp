/*
 * Builds the form for entering a goods item by hand, fills it with defaults, groups and templates,
 * and writes the finished item to the goods file. On a write or a clear the text of the boxes is
 * read into a PolaTowaru, worked on there and shown again; the price calculations are handed to
 * licz as functions on the same kind of record. One calculator lives as long as the window and
 * carries its price mode and base prices from one event to the next, so Form_Load has to seed it
 * before the user types. The file to load from and write to comes from plik(), which asks the list
 * that opened the window.
 */
#include "ui/goods/frm_dopisz_towar.h"

#include "core/common/program.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDopiszTowar::frmDopiszTowar(AppState& stan, Uslugi& uslugi, ListaDopisania lista, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), lista_(std::move(lista)), kalkulator_(stan.parametry.StawkiVat) {
    setWindowTitle(QStringLiteral("Dopisz towar do magazynu"));
    auto* uklad = new QVBoxLayout(this);
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1");
    auto* f = new QFormLayout(Frame1);
    // Makes one text box with its form row and Enter handling. The key handler captures the box
    // pointer by value because it runs long after this helper has returned; an empty hint leaves
    // the box without a tooltip.
    const auto pole = [&](const char* nazwa, const QString& etykieta, const QString& podpowiedz = {}) {
        auto* p = Kontrolka<QLineEdit>(Frame1, nazwa);
        if (!podpowiedz.isEmpty()) p->setToolTip(podpowiedz);
        f->addRow(etykieta, p);
        NaKlawisz(p, [this, p](QKeyEvent* k) { return klawisz(p, k); });
        return p;
    };
    cmbNazwaTowaru = Kontrolka<QComboBox>(Frame1, "cmbNazwaTowaru");
    cmbNazwaTowaru->setEditable(true);
    cmbNazwaTowaru->setEditText(QStringLiteral("Towary"));
    NaKlawisz(cmbNazwaTowaru, [this](QKeyEvent* k) { return klawisz(cmbNazwaTowaru, k); });
    f->addRow(QStringLiteral("Nazwa towaru=Enter"), cmbNazwaTowaru);
    txtNazwaTowaru = pole("txtNazwaTowaru", QStringLiteral("Nazwa towaru/usługi"));
    SzerokoscNazwyTowaru(txtNazwaTowaru);
    txtIloscZakupu = pole("txtIloscZakupu", QStringLiteral("Ilość "), QStringLiteral("Brak ilości zakupionego towaru  jest błędem"));
    txtCenaNettoZakupu = pole("txtCenaNettoZakupu", QStringLiteral("Cena netto zakupu(koszt"),
                              QStringLiteral("Wartość netto zkupu lub wytworzenia uslugi nie moze być zerem"));
    txtVatZakupu = pole("txtVatZakupu", QStringLiteral("Vat zakupu np (23)"));
    txtVatZakupu->setText(QStringLiteral("23"));
    txtCenaBruttoZakupu = pole("txtCenaBruttoZakupu", QStringLiteral("Cena brutto zakupu"));
    txtMarza = pole("txtMarża", QStringLiteral("Marża np  (15)"),
                    QStringLiteral("marża np 15 wyliczy cene netto i brutto sprzedaży z marża 15%"));
    // Routes the events of the margin box through eventFilter, which resets the calculator's price
    // mode when the user enters the box.
    txtMarza->installEventFilter(this);
    txtVat = pole("txtVat", QStringLiteral("Vat sprzedaży"));
    txtCenaNettoSprzedazy = pole("txtCenaNettoSprzedazy", QStringLiteral("Cena sprzedaży netto"));
    txtCenaBruttoSprzedazy = pole("txtCenaBruttoSprzedazy", QStringLiteral("Cena sprzedaży brutto"));
    cmdWprowadzBruttoSprzedazy = Kontrolka<QPushButton>(Frame1, "cmdWprowadzBruttoSprzedazy", QStringLiteral("Br"));
    cmdWprowadzBruttoSprzedazy->setToolTip(QStringLiteral("Wyliczenie Marży i ceny netto"));
    CmdWprowadzNettoSprzedazy = Kontrolka<QPushButton>(Frame1, "CmdWprowadzNettoSprzedazy", QStringLiteral("Ne"));
    CmdWprowadzNettoSprzedazy->setToolTip(QStringLiteral("Wyliczenie marży i ceny brutto"));
    auto* kalk = new QHBoxLayout;
    kalk->addWidget(cmdWprowadzBruttoSprzedazy);
    kalk->addWidget(CmdWprowadzNettoSprzedazy);
    f->addRow(kalk);
    cmbJednostkaMiary = Kontrolka<QComboBox>(Frame1, "cmbJednostkaMiary");
    // Editable, so a unit outside the list can be typed as well. The edit text is set after the
    // items, because filling an empty combo box selects its first entry and changes the text.
    cmbJednostkaMiary->setEditable(true);
    cmbJednostkaMiary->addItems({"szt", "km", "kg", "mkw", "godz", "ton", "opk", "kpl", "litr", "m", "par"});
    cmbJednostkaMiary->setEditText(QStringLiteral("szt"));
    f->addRow(QStringLiteral("Jednostka miary"), cmbJednostkaMiary);
    cmbGrupaTowarowa = Kontrolka<QComboBox>(Frame1, "cmbGrupaTowarowa");
    cmbGrupaTowarowa->setEditable(true);
    cmbGrupaTowarowa->setToolTip(QStringLiteral("Listę grup towarowych ustal w zakładce Instalacyjne"));
    f->addRow(QStringLiteral("Grupa towarowa"), cmbGrupaTowarowa);
    txtKodGrupyTowarowej = pole("txtKodGrupyTowarowej", QStringLiteral("Kod Grupy towarowej"));
    txtKodTowaru = pole("txtKodTowaru", QStringLiteral("Kod Towaru"), QStringLiteral("Unikatowy kod =RRRRmmDD+NRFakt+PozFak+4znNazwy"));
    txtPkwiu = pole("txtPkwiu", QStringLiteral("PKWiU/CN"));
    txtZapas = pole("txtZapas", QStringLiteral("Zapas minim."),
                    QStringLiteral("towar który musi pozostać bez wzgl. na ilość oznacz \"n\""));
    txtUwagi = pole("txtUwagi", QStringLiteral("Uwagi"));
    uklad->addWidget(Frame1);
    auto* przyciski = new QHBoxLayout;
    cmdWpiszDoZbioru =
        Kontrolka<QPushButton>(this, "cmdWpiszDoZbioru", QStringLiteral("&Wpisz do zbioru magazynowego"));
    cmdZero = Kontrolka<QPushButton>(this, "cmdZero", QStringLiteral("W&yczyść"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdWpiszDoZbioru, cmdZero, cmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);

    pokaz(PolaTowaru{});
    connect(cmdWpiszDoZbioru, &QPushButton::clicked, this, &frmDopiszTowar::cmdWpiszDoZbioru_Click);
    connect(cmdZero, &QPushButton::clicked, this, &frmDopiszTowar::cmdZero_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmDopiszTowar::cmdKoniec_Click);
    connect(cmdWprowadzBruttoSprzedazy, &QPushButton::clicked, this, &frmDopiszTowar::cmdWprowadzBruttoSprzedazy_Click);
    connect(CmdWprowadzNettoSprzedazy, &QPushButton::clicked, this, &frmDopiszTowar::CmdWprowadzNettoSprzedazy_Click);
    connect(cmbGrupaTowarowa, &QComboBox::activated, this, &frmDopiszTowar::cmbGrupaTowarowa_Click);
    // textEdited fires for typing but not for setText, so a margin the program writes into the box
    // does not start another calculation.
    connect(txtMarza, &QLineEdit::textEdited, this, [this] {
        licz<PolaTowaru>([this](PolaTowaru& p) {
            // A sale rate outside the table is emptied and the rate box takes the focus.
            const bool bylVat = !p.vat.isEmpty();
            kalkulator_.ZmianaMarzy(p, uslugi_.dialogs);
            return bylVat && p.vat.isEmpty() ? Fokus::Vat : Fokus::Bez;
        });
    });
    // Runs last, since it needs every box to exist and puts the default sale rate in after the
    // blank record has been shown.
    Form_Load();
}

// Asked afresh on each call, so the answer follows the view the list shows at that moment. The
// test is needed because calling an empty std::function throws; without a list the goods file is
// used.
PlikTowarowy frmDopiszTowar::plik() const { return lista_.plik ? lista_.plik() : PlikTowarowy::Towary; }

void frmDopiszTowar::Form_Load() {
    txtVat->setText(stan_.parametry.StawkiVat[VatA]);
    const bool towary = plik() == PlikTowarowy::Towary;
    setWindowTitle(QStringLiteral("Dopisz towar do magazynu ") +
                   (towary ? QStringLiteral(" TOWARÓW ") : QStringLiteral(" Pozostałych Sprzedaży ")));
    const DaneDopisania dane = WczytajDopisanie(stan_, plik());
    Frame1->setTitle(QStringLiteral("&Dopisanie pozycji towaru nr ") + QString::number(dane.numer));
    kalkulator_.TrybCeny = 0;
    // Without goods groups the user gets a message and loading stops here: the group list, the
    // templates and the calculator's base prices stay unset, but the window remains open with its
    // title, number and default rate in place.
    if (dane.brakGrup) {
        uslugi_.dialogs.Komunikat(QStringLiteral("Załóż grupy towarowe - (Instalacyjne)"), Przyciski::OK, Ikona::Brak,
                                  TytulProgramu());
        return;
    }
    nazwyGrup = dane.nazwyGrup;
    kodyGrup = dane.kodyGrup;
    cmbGrupaTowarowa->addItems(nazwyGrup);
    cmbGrupaTowarowa->setEditText(QStringLiteral("Wybierz"));
    cmbNazwaTowaru->addItems(dane.wzorce);
    kalkulator_.NettoZakupu = dane.nettoZakupu;
    kalkulator_.BruttoSprzedazy = dane.bruttoSprzedazy;
    // Set again because adding the templates to the empty combo box replaced the prompt from the
    // constructor with the first template.
    cmbNazwaTowaru->setEditText(QStringLiteral("Towary"));
}

PolaTowaru frmDopiszTowar::pola() const {
    PolaTowaru p;
    czytaj(p);
    return p;
}

// Runs the write on a copy of the boxes, then shows that copy again, so whatever DopiszTowar
// leaves in it becomes visible whether or not the record was saved. The focus also follows the
// result in both cases. The list hears of the new row only after a successful write and only if it
// supplied a callback; the window stays open for the next item.
void frmDopiszTowar::cmdWpiszDoZbioru_Click() {
    PolaTowaru p = pola();
    const WynikDopisania w = DopiszTowar(stan_, plik(), p, kalkulator_, uslugi_.dialogs);
    pokaz(p);
    fokus(w.fokus);
    if (w.zapisano && lista_.dopisano) lista_.dopisano(w.wiersz);
}

void frmDopiszTowar::cmdZero_Click() {
    PolaTowaru p = pola();
    const QString marza = p.marza;
    WyczyscPola(p);
    // Clearing changes the margin from code, which does not fire textEdited, so the calculator is
    // told by hand. This happens before the fields are shown, so its results are part of what
    // appears, and it is skipped when the margin text is the same as before.
    if (marza != p.marza) kalkulator_.ZmianaMarzy(p, uslugi_.dialogs);
    pokaz(p);
}

void frmDopiszTowar::cmdKoniec_Click() {
    // Advice only: the answer is not read and the window closes after it in any case.
    uslugi_.dialogs.Komunikat(QStringLiteral("Zaleca sie sortowanie w operacjach bazowych !"), Przyciski::OK,
                              Ikona::Informacja, TytulProgramu());
    close();
}

void frmDopiszTowar::cmdWprowadzBruttoSprzedazy_Click() {
    licz<PolaTowaru>([this](PolaTowaru& p) { return kalkulator_.Br(p, uslugi_.dialogs); });
}

void frmDopiszTowar::CmdWprowadzNettoSprzedazy_Click() {
    licz<PolaTowaru>([this](PolaTowaru& p) { return kalkulator_.Ne(p, uslugi_.dialogs); });
}

void frmDopiszTowar::cmbNazwaTowaru_Enter() {
    licz<PolaTowaru>([this](PolaTowaru& p) {
        // Takes the text of the combo box, not the selected index, so a typed name works like a
        // picked one. The template has to be in the record before the prices are recalculated from
        // it, and the focus then goes to the name so that it can be changed for the new item.
        WezWzorzec(cmbNazwaTowaru->currentText(), p);
        kalkulator_.PrzeliczOdBrutto(p, uslugi_.dialogs);
        return Fokus::Nazwa;
    });
}

void frmDopiszTowar::cmbGrupaTowarowa_Click() { kodGrupy(); }

// Watches the margin box without consuming anything: the event goes on to the base class, so the
// box still takes the focus and the click. The type test stands first because the cast to
// QFocusEvent is valid only for focus events.
bool frmDopiszTowar::eventFilter(QObject* obiekt, QEvent* e) {
    // The margin box entered or clicked; the focus it gets back from a message box or another window
    // does not count.
    const bool wejscie = e->type() == QEvent::FocusIn &&
                         static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
                         static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason;
    if (obiekt == txtMarza && (wejscie || e->type() == QEvent::MouseButtonPress)) kalkulator_.TrybCeny = 0;
    return QWidget::eventFilter(obiekt, e);
}

// Enter either moves to the next box or starts the calculation of the box it was pressed in. Other
// keys, and Enter in a box with no branch here such as the purchase rate, return false and are
// left unhandled. In the price boxes the key counts as taken whatever focus the calculator asks
// for.
bool frmDopiszTowar::klawisz(QWidget* obiekt, QKeyEvent* e) {
    if (!KlawiszEnter(e)) return false;
    if (obiekt == cmbNazwaTowaru) cmbNazwaTowaru_Enter();
    else if (obiekt == txtNazwaTowaru) PrzejdzDo(txtIloscZakupu);
    else if (obiekt == txtIloscZakupu) PrzejdzDo(txtCenaNettoZakupu);
    else if (obiekt == txtCenaNettoZakupu)
        licz<PolaTowaru>([this](PolaTowaru& p) { return kalkulator_.EnterNettoZakupu(p, uslugi_.dialogs); });
    else if (obiekt == txtMarza)
        licz<PolaTowaru>([this](PolaTowaru& p) { return kalkulator_.EnterMarzy(p, uslugi_.dialogs); });
    else if (obiekt == txtCenaBruttoSprzedazy)
        licz<PolaTowaru>([this](PolaTowaru& p) { return kalkulator_.EnterBruttoSprzedazy(p, uslugi_.dialogs); });
    else return false;
    return true;
}
