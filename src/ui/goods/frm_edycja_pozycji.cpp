#include "ui/goods/frm_edycja_pozycji.h"

#include "ui/common/kontrolki.h"
#include "ui/goods/frm_towary.h"
#include "ui/goods/kontrolki_towaru.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmEdycjaPozycji::frmEdycjaPozycji(AppState& stan, Uslugi& uslugi, frmTowary* lista, const QString& nr, int wiersz,
                                   QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), lista_(lista), nr_(nr) {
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
        p->installEventFilter(this);
        return p;
    };
    txtNazwaTowaru = pole("txtNazwaTowaru", QStringLiteral("Nazwa towaru/usługi"));
    SzerokoscNazwyTowaru(txtNazwaTowaru);
    txtIloscZakupu = pole("txtIloscZakupu", QStringLiteral("Ilość "));
    txtCenaNettoZakupu = pole("txtCenaNettoZakupu", QStringLiteral("Cena netto zakupu"));
    txtVat = pole("txtVat", QStringLiteral("Vat zakupu np (23)"));
    txtCenaBruttoZakupu = pole("txtCenaBruttoZakupu", QStringLiteral("Cena brutto zakupu"));
    txtMarza = Kontrolka<QLineEdit>(Frame1, "txtMarża");
    txtMarza->installEventFilter(this);
    txtMarza->setAccessibleName(QStringLiteral("Marża np  (15)"));  // its caption stands before the box and "%"
    auto* marza = new QHBoxLayout;
    marza->addWidget(txtMarza);
    marza->addWidget(new QLabel(QStringLiteral("%"), Frame1));
    f->addRow(QStringLiteral("Marża np  (15)"), marza);
    txtCenaNettoSprzedazy = pole("txtCenaNettoSprzedazy", QStringLiteral("Cena sprzedaży netto"));
    txtCenaBruttoSprzedazy = pole("txtCenaBruttoSprzedazy", QStringLiteral("Cena sprzedaży brutto"));
    CmdWprowadzNettoSprzedazy = Kontrolka<QPushButton>(Frame1, "CmdWprowadzNettoSprzedazy");
    CmdWprowadzNettoSprzedazy->setText(QStringLiteral("Ne"));
    cmdWprowadzBruttoSprzedazy = Kontrolka<QPushButton>(Frame1, "cmdWprowadzBruttoSprzedazy");
    cmdWprowadzBruttoSprzedazy->setText(QStringLiteral("Br"));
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
    CmdZapiszZmiany = Kontrolka<QPushButton>(this, "CmdZapiszZmiany");
    CmdZapiszZmiany->setText(QStringLiteral("&Zapisz zmiany"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec");
    cmdKoniec->setText(QStringLiteral("&Koniec"));
    przyciski->addWidget(CmdZapiszZmiany);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski);

    connect(CmdZapiszZmiany, &QPushButton::clicked, this, &frmEdycjaPozycji::CmdZapiszZmiany_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmEdycjaPozycji::cmdKoniec_Click);
    connect(cmdWprowadzBruttoSprzedazy, &QPushButton::clicked, this, &frmEdycjaPozycji::cmdWprowadzBruttoSprzedazy_Click);
    connect(CmdWprowadzNettoSprzedazy, &QPushButton::clicked, this, &frmEdycjaPozycji::CmdWprowadzNettoSprzedazy_Click);
    connect(cmbGrupaTowarowa, &QComboBox::activated, this, &frmEdycjaPozycji::cmbGrupaTowarowa_Click);
    connect(txtMarza, &QLineEdit::textEdited, this, [this] { licz([this](PolaEdycji& p) { kalkulator_.ZmianaMarzy(p, uslugi_.dialogs); return Fokus::Bez; }); });
    connect(txtVat, &QLineEdit::textEdited, this, [this] { licz([this](PolaEdycji& p) { kalkulator_.ZmianaVat(p, uslugi_.dialogs); return Fokus::Bez; }); });
    connect(txtIloscZakupu, &QLineEdit::textEdited, this, [this] {
        licz([this](PolaEdycji& p) { return kalkulator_.SprawdzIlosc(p, uslugi_.dialogs) ? Fokus::Ilosc : Fokus::Bez; });
    });
    connect(txtCenaNettoZakupu, &QLineEdit::textEdited, this, [this] {
        licz([this](PolaEdycji& p) { return kalkulator_.SprawdzNettoZakupu(p, uslugi_.dialogs) ? Fokus::NettoZakupu : Fokus::Bez; });
    });

    const DaneEdycji dane = WczytajEdycje(stan_, plik(), nr_, uslugi_.dialogs);
    nazwyGrup_ = dane.nazwyGrup;
    kodyGrup_ = dane.kodyGrup;
    cmbGrupaTowarowa->addItems(nazwyGrup_);
    znaleziony_ = dane.znaleziony;
    pokaz(dane.pola);
    stan_.klient.WybranyWiersz = static_cast<int>(nr_.toLongLong());
}

PlikTowarowy frmEdycjaPozycji::plik() const {
    return stan_.tryby.TrybWyboru == 5 ? PlikTowarowy::Pozostale : PlikTowarowy::Towary;
}

PolaEdycji frmEdycjaPozycji::pola() const {
    PolaEdycji p;
    p.nazwa = txtNazwaTowaru->text();
    p.ilosc = txtIloscZakupu->text();
    p.nettoZakupu = txtCenaNettoZakupu->text();
    p.vat = txtVat->text();
    p.bruttoZakupu = txtCenaBruttoZakupu->text();
    p.marza = txtMarza->text();
    p.nettoSprzedazy = txtCenaNettoSprzedazy->text();
    p.bruttoSprzedazy = txtCenaBruttoSprzedazy->text();
    p.jednostka = cmbJednostkaMiary->currentText();
    p.grupa = cmbGrupaTowarowa->currentText();
    p.kodGrupy = txtKodGrupyTowarowej->text();
    p.uwagi = txtUwagi->text();
    p.kod = txtKodTowaru->text();
    p.pkwiu = txtPkwiu->text();
    p.zapas = txtZapas->text();
    return p;
}

void frmEdycjaPozycji::pokaz(const PolaEdycji& p) {
    txtNazwaTowaru->setText(p.nazwa);
    txtIloscZakupu->setText(p.ilosc);
    txtCenaNettoZakupu->setText(p.nettoZakupu);
    txtVat->setText(p.vat);
    txtCenaBruttoZakupu->setText(p.bruttoZakupu);
    txtMarza->setText(p.marza);
    txtCenaNettoSprzedazy->setText(p.nettoSprzedazy);
    txtCenaBruttoSprzedazy->setText(p.bruttoSprzedazy);
    cmbJednostkaMiary->setEditText(p.jednostka);
    cmbGrupaTowarowa->setEditText(p.grupa);
    txtKodGrupyTowarowej->setText(p.kodGrupy);
    txtUwagi->setText(p.uwagi);
    txtKodTowaru->setText(p.kod);
    txtPkwiu->setText(p.pkwiu);
    txtZapas->setText(p.zapas);
}

void frmEdycjaPozycji::fokus(Fokus f) {
    UstawFokus({txtNazwaTowaru, txtIloscZakupu, txtCenaNettoZakupu, txtVat, txtMarza, txtCenaNettoSprzedazy,
                txtCenaBruttoSprzedazy, cmbGrupaTowarowa, txtCenaBruttoZakupu},
               f);
}

template <class F>
void frmEdycjaPozycji::licz(F f) {
    PolaEdycji p = pola();
    const Fokus nowy = f(p);
    pokaz(p);
    fokus(nowy);
}

void frmEdycjaPozycji::CmdZapiszZmiany_Click() {
    Fokus f = Fokus::Bez;
    bool zapisywano = false;
    if (!ZapiszEdycje(stan_, plik(), nr_, pola(), uslugi_.dialogs, &f, &zapisywano) && !zapisywano) {
        fokus(f);
        return;
    }
    // Saved or not, a save that got past the checks ends with the list read afresh.
    if (lista_) lista_->przeladuj();
    close();
}

void frmEdycjaPozycji::cmdKoniec_Click() {
    close();
    stan_.tryby.TrybWyboru = 0;
}

void frmEdycjaPozycji::cmdWprowadzBruttoSprzedazy_Click() {
    licz([this](PolaEdycji& p) { return kalkulator_.Br(p, uslugi_.dialogs); });
}

void frmEdycjaPozycji::CmdWprowadzNettoSprzedazy_Click() {
    licz([this](PolaEdycji& p) { return kalkulator_.Ne(p, uslugi_.dialogs); });
}

void frmEdycjaPozycji::cmbGrupaTowarowa_Click() { UstawKodGrupy(cmbGrupaTowarowa, txtKodGrupyTowarowej, nazwyGrup_, kodyGrup_); }

bool frmEdycjaPozycji::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == txtMarza && e->type() == QEvent::MouseButtonPress) kalkulator_.TrybCeny = 0;
    if (!KlawiszEnter(e)) return QWidget::eventFilter(obiekt, e);
    if (obiekt == txtNazwaTowaru) PrzejdzDo(txtIloscZakupu);
    else if (obiekt == txtIloscZakupu) PrzejdzDo(txtCenaNettoZakupu);
    else if (obiekt == txtCenaNettoZakupu) txtVat->setFocus();
    else if (obiekt == txtVat) txtMarza->setFocus();
    else if (obiekt == txtMarza) PrzejdzDo(txtCenaBruttoSprzedazy);
    else if (obiekt == txtCenaBruttoSprzedazy) {
        PolaEdycji p = pola();
        const Fokus f = kalkulator_.EnterBruttoSprzedazy(p, uslugi_.dialogs);
        pokaz(p);
        fokus(f);
        return f == Fokus::Grupa;  // the key goes on when the check stopped it
    } else return QWidget::eventFilter(obiekt, e);
    return true;
}
