/*
 * Opens one existing goods record for correction, recalculates its prices while the user types and
 * writes it back under the same record number. The constructor builds the boxes, connects the
 * calculations and loads the record last; saving reads the boxes into a fresh PolaEdycji, and once
 * a write has been attempted the list is reloaded and the window closed. Which file is used
 * depends on the shared TrybWyboru, read at loading and again at saving, so it must not change
 * while the editor is open.
 */
#include "ui/goods/frm_edycja_pozycji.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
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

// nr identifies the record for loading and saving, while wiersz only supplies the number shown in
// the frame title.
frmEdycjaPozycji::frmEdycjaPozycji(AppState& stan, Uslugi& uslugi, ListaEdycji lista, const QString& nr, int wiersz,
                                   QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), lista_(std::move(lista)), nr_(nr) {
    setWindowTitle(QStringLiteral("Edycja pozycji "));
    // The list that opened the editor takes no input until the editor closes: a sale from it in between
    // would be undone by the save, which writes the stock the editor loaded.
    setWindowModality(Qt::WindowModal);
    auto* uklad = new QVBoxLayout(this);
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1");
    Frame1->setTitle(QStringLiteral("&Edycja pozycji towaru nr. ") + QString::number(wiersz));
    auto* f = new QFormLayout(Frame1);
    const auto pole = [&](const char* nazwa, const QString& etykieta) {
        auto* p = Kontrolka<QLineEdit>(Frame1, nazwa);
        f->addRow(etykieta, p);
        NaKlawisz(p, [this, p](QKeyEvent* k) { return enter(p, k); });
        return p;
    };
    txtNazwaTowaru = pole("txtNazwaTowaru", QStringLiteral("Nazwa towaru/usługi"));
    SzerokoscNazwyTowaru(txtNazwaTowaru);
    txtIloscZakupu = pole("txtIloscZakupu", QStringLiteral("Ilość "));
    txtCenaNettoZakupu = pole("txtCenaNettoZakupu", QStringLiteral("Cena netto zakupu"));
    txtVat = pole("txtVat", QStringLiteral("Vat zakupu np (23)"));
    txtCenaBruttoZakupu = pole("txtCenaBruttoZakupu", QStringLiteral("Cena brutto zakupu"));
    // Built without the pole helper because its row holds the box and a percent label together;
    // the key handler that pole would attach is therefore added here.
    txtMarza = Kontrolka<QLineEdit>(Frame1, "txtMarża");
    txtMarza->installEventFilter(this);
    NaKlawisz(txtMarza, [this](QKeyEvent* k) { return enter(txtMarza, k); });
    txtMarza->setAccessibleName(QStringLiteral("Marża np  (15)"));  // its caption stands before the box and "%"
    auto* marza = new QHBoxLayout;
    marza->addWidget(txtMarza);
    marza->addWidget(new QLabel(QStringLiteral("%"), Frame1));
    f->addRow(QStringLiteral("Marża np  (15)"), marza);
    txtCenaNettoSprzedazy = pole("txtCenaNettoSprzedazy", QStringLiteral("Cena sprzedaży netto"));
    txtCenaBruttoSprzedazy = pole("txtCenaBruttoSprzedazy", QStringLiteral("Cena sprzedaży brutto"));
    CmdWprowadzNettoSprzedazy = Kontrolka<QPushButton>(Frame1, "CmdWprowadzNettoSprzedazy", QStringLiteral("Ne"));
    cmdWprowadzBruttoSprzedazy = Kontrolka<QPushButton>(Frame1, "cmdWprowadzBruttoSprzedazy", QStringLiteral("Br"));
    auto* kalk = new QHBoxLayout;
    kalk->addWidget(CmdWprowadzNettoSprzedazy);
    kalk->addWidget(cmdWprowadzBruttoSprzedazy);
    f->addRow(kalk);
    cmbJednostkaMiary = Kontrolka<QComboBox>(Frame1, "cmbJednostkaMiary");
    cmbJednostkaMiary->setEditable(true);
    cmbJednostkaMiary->addItems({"szt", "km", "kg", "m2", "godz", "ton", "opk", "kpl", "m"});
    f->addRow(QStringLiteral("Jednostka miary"), cmbJednostkaMiary);
    cmbGrupaTowarowa = Kontrolka<QComboBox>(Frame1, "cmbGrupaTowarowa");
    cmbGrupaTowarowa->setEditable(true);
    f->addRow(QStringLiteral("Grupa towarowa"), cmbGrupaTowarowa);
    txtKodGrupyTowarowej = pole("txtKodGrupyTowarowej", QStringLiteral("Kod grupy towarowej"));
    txtUwagi = pole("txtUwagi", QStringLiteral("Uwagi"));
    txtKodTowaru = pole("txtKodTowaru", QStringLiteral("Kod Towaru"));
    txtPkwiu = pole("txtPkwiu", QStringLiteral("PKWiU"));
    txtZapas = pole("txtZapas", QStringLiteral("Zapas Min."));
    uklad->addWidget(Frame1);
    auto* przyciski = new QHBoxLayout;
    CmdZapiszZmiany = Kontrolka<QPushButton>(this, "CmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(CmdZapiszZmiany);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski);

    connect(CmdZapiszZmiany, &QPushButton::clicked, this, &frmEdycjaPozycji::CmdZapiszZmiany_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmEdycjaPozycji::cmdKoniec_Click);
    connect(cmdWprowadzBruttoSprzedazy, &QPushButton::clicked, this, &frmEdycjaPozycji::cmdWprowadzBruttoSprzedazy_Click);
    connect(CmdWprowadzNettoSprzedazy, &QPushButton::clicked, this, &frmEdycjaPozycji::CmdWprowadzNettoSprzedazy_Click);
    connect(cmbGrupaTowarowa, &QComboBox::activated, this, &frmEdycjaPozycji::cmbGrupaTowarowa_Click);
    // These calculations hang on textEdited, which setText does not fire. Showing the loaded
    // record therefore leaves its stored prices as they were read, and a value written back by a
    // calculation does not start the next one.
    connect(txtMarza, &QLineEdit::textEdited, this, [this] {
        licz<PolaEdycji>([this](PolaEdycji& p) { kalkulator_.ZmianaMarzy(p, uslugi_.dialogs); return Fokus::Bez; });
    });
    connect(txtVat, &QLineEdit::textEdited, this, [this] {
        licz<PolaEdycji>([this](PolaEdycji& p) { kalkulator_.ZmianaVat(p, uslugi_.dialogs); return Fokus::Bez; });
    });
    connect(txtIloscZakupu, &QLineEdit::textEdited, this, [this] {
        licz<PolaEdycji>([this](PolaEdycji& p) {
            // A true result asks for the focus in the quantity box; on false no box is asked for
            // and the user types on. The net purchase price below works the same way.
            return kalkulator_.SprawdzIlosc(p, uslugi_.dialogs) ? Fokus::Ilosc : Fokus::Bez;
        });
    });
    connect(txtCenaNettoZakupu, &QLineEdit::textEdited, this, [this] {
        licz<PolaEdycji>([this](PolaEdycji& p) {
            return kalkulator_.SprawdzNettoZakupu(p, uslugi_.dialogs) ? Fokus::NettoZakupu : Fokus::Bez;
        });
    });

    const DaneEdycji dane = WczytajEdycje(stan_, plik(), nr_, uslugi_.dialogs);
    nazwyGrup = dane.nazwyGrup;
    kodyGrup = dane.kodyGrup;
    cmbGrupaTowarowa->addItems(nazwyGrup);
    znaleziony_ = dane.znaleziony;
    // Has to follow the filling of the group list: adding items to an empty combo box selects the
    // first one, and its name would otherwise replace the group of the record.
    pokaz(dane.pola);
    // Publishes the record number to the rest of the program as a number: "17" gives 17, and text
    // that does not parse gives 0.
    stan_.klient.WybranyWiersz = static_cast<int>(LiczbaCalkowita<long long>(nr_).value_or(0));
}

// Mode 5 selects the remaining-goods file; every other value, including the 0 that cmdKoniec_Click
// leaves behind, means the main goods file.
PlikTowarowy frmEdycjaPozycji::plik() const {
    return stan_.tryby.TrybWyboru == 5 ? PlikTowarowy::Pozostale : PlikTowarowy::Towary;
}

void frmEdycjaPozycji::CmdZapiszZmiany_Click() {
    PolaEdycji p;
    czytaj(p);
    const WynikEdycji w = ZapiszEdycje(stan_, plik(), nr_, p, uslugi_.dialogs);
    // Neither flag set means a check stopped the save before any writing: the window stays open
    // with the focus on the box named in the result, and the list is not touched. With zapisano
    // false but zapisywano true the code goes on to reload and close.
    if (!w.zapisano && !w.zapisywano) {
        fokus(w.fokus);
        return;
    }
    // Saved or not, a save that got past the checks ends with the list read afresh.
    if (lista_.przeladuj) lista_.przeladuj();
    close();
}

// Leaves without saving. The mode is reset because plik() depends on it; doing so before a load or
// save would turn an edit of the remaining goods towards the main file. Touching stan_ after
// close() is fine, as Qt defers the deletion of a window that deletes itself on closing.
void frmEdycjaPozycji::cmdKoniec_Click() {
    close();
    stan_.tryby.TrybWyboru = 0;
}

void frmEdycjaPozycji::cmdWprowadzBruttoSprzedazy_Click() {
    licz<PolaEdycji>([this](PolaEdycji& p) { return kalkulator_.Br(p, uslugi_.dialogs); });
}

void frmEdycjaPozycji::CmdWprowadzNettoSprzedazy_Click() {
    licz<PolaEdycji>([this](PolaEdycji& p) { return kalkulator_.Ne(p, uslugi_.dialogs); });
}

void frmEdycjaPozycji::cmbGrupaTowarowa_Click() { kodGrupy(); }

bool frmEdycjaPozycji::eventFilter(QObject* obiekt, QEvent* e) {
    // Only a mouse press resets the price mode here; reaching the margin with Enter from the rate
    // box leaves the mode as it was.
    if (obiekt == txtMarza && e->type() == QEvent::MouseButtonPress) kalkulator_.TrybCeny = 0;
    return QWidget::eventFilter(obiekt, e);
}

// Enter walks from name to quantity, net purchase price, rate, margin and gross sale price,
// passing over the gross purchase and net sale boxes. Boxes without a branch return false.
bool frmEdycjaPozycji::enter(QWidget* obiekt, QKeyEvent* e) {
    if (!KlawiszEnter(e)) return false;
    if (obiekt == txtNazwaTowaru) PrzejdzDo(txtIloscZakupu);
    else if (obiekt == txtIloscZakupu) PrzejdzDo(txtCenaNettoZakupu);
    else if (obiekt == txtCenaNettoZakupu) txtVat->setFocus();
    else if (obiekt == txtVat) txtMarza->setFocus();
    else if (obiekt == txtMarza) PrzejdzDo(txtCenaBruttoSprzedazy);
    else if (obiekt == txtCenaBruttoSprzedazy) {
        // Captured by reference so that the calculator's answer is still known after licz returns.
        // Grupa means the price was accepted and the key is taken; any other answer, or the
        // initial Bez, returns false.
        Fokus f = Fokus::Bez;
        licz<PolaEdycji>([&](PolaEdycji& p) { return f = kalkulator_.EnterBruttoSprzedazy(p, uslugi_.dialogs); });
        return f == Fokus::Grupa;  // the key goes on when the check stopped it
    } else return false;
    return true;
}
