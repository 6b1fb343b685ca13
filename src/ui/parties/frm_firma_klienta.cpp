/*
 * Builds and drives the card window of one customer. Descriptor rows tie each text box to a field
 * of PolaKartyKlienta: the constructor creates the boxes from them, ustaw() writes a card into the
 * boxes and pola() reads it back. The save handlers collect the card, let a core function work on
 * it with the shared AppState and the dialogs, and show the card again as that function left it.
 * Between clicks klucz_ remembers which customer the card stands for and przyciski_ which of three
 * buttons are shown. Signals are wired before the card is loaded, so loading runs the change
 * handling too.
 */
#include "ui/parties/frm_firma_klienta.h"

#include "core/common/app_state.h"
#include "core/common/nip.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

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

// The boxes of the card in the order they stand on it: control name, the label beside it, the box of
// PolaKartyKlienta and the back colour that marks it.
struct OpisPola {
    // UTF-8, because some names hold Polish letters. It is the key of the box in pola_ and is
    // compared with the box's objectName, so two rows must not share a name.
    const char* nazwa;
    const char* etykieta;
    // A pointer to the member lets one loop copy the texts in either direction through p.*pole,
    // without a line of code for each box.
    QString PolaKartyKlienta::* pole;
    QRgb kolor;
};
constexpr QRgb kCzerwony = qRgb(255, 192, 192), kZolty = qRgb(255, 255, 192), kZoltyMocny = qRgb(255, 255, 128),
               kCzerwonyMocny = qRgb(255, 128, 128), kPomaranczowy = qRgb(255, 224, 192), kBialy = qRgb(255, 255, 255);
// The order of the rows decides both the place in the grid and the order in which ustaw() fills
// the boxes. txtKraj must stay ahead of the two country codes: setting it to POLSKA writes PL into
// them, and their own rows then put back the codes of the card. A further text field needs just a
// row here to be created, shown and read.
const OpisPola kPola[] = {
    {"txtNazwiskoK", "Nazwa Firmy (Nazwisko)", &PolaKartyKlienta::txtNazwiskoK, kCzerwony},
    {"txtImieK", "Nazwa Firmy c.d (Imie)", &PolaKartyKlienta::txtImieK, kZolty},
    {"txtNipSEU", "", &PolaKartyKlienta::txtNipSEU, kZoltyMocny},
    {"txtNIPpesK", "Nip ", &PolaKartyKlienta::txtNIPpesK, kCzerwony},
    {"txtPESELkl", "Pesel lub Paszport dla podróżnych", &PolaKartyKlienta::txtPESELkl, kBialy},
    {"txtKraj", "Kraj", &PolaKartyKlienta::txtKraj, kCzerwony},
    {"txtKodKrajuNadaniaNIP", "Kod kraju nadania NIP", &PolaKartyKlienta::txtKodKrajuNadaniaNIP, kCzerwonyMocny},
    {"txtKodKrajuSiedziby", "Kod kraju siedziby", &PolaKartyKlienta::txtKodKrajuSiedziby, kCzerwonyMocny},
    {"txtKODK", "Kod", &PolaKartyKlienta::txtKODK, kPomaranczowy},
    {"txtPocztK", "Poczta", &PolaKartyKlienta::txtPocztK, kCzerwony},
    {"txtMiejscK", "Miejscowość", &PolaKartyKlienta::txtMiejscK, kCzerwony},
    {"txtUlicaK", "Ulica", &PolaKartyKlienta::txtUlicaK, kCzerwony},
    {"txtNumerDomuK", "Numer domu", &PolaKartyKlienta::txtNumerDomuK, kCzerwony},
    {"txtlokK", "Nr Lokalu", &PolaKartyKlienta::txtlokK, kZolty},
    {"txtWOJK", "Wojewód.", &PolaKartyKlienta::txtWOJK, kBialy},
    {"txtPowK", "Powiat", &PolaKartyKlienta::txtPowK, kBialy},
    {"txtGMINK", "Gmina ", &PolaKartyKlienta::txtGMINK, kBialy},
    {"txtTelK", "Telefon", &PolaKartyKlienta::txtTelK, kCzerwony},
    {"txtKomorkaK", "Komórka", &PolaKartyKlienta::txtKomorkaK, kBialy},
    {"txtFaxK", "FAX", &PolaKartyKlienta::txtFaxK, kBialy},
    {"txtMailK", "Mail", &PolaKartyKlienta::txtMailK, kBialy},
    {"txtWWWK", "WWW", &PolaKartyKlienta::txtWWWK, kBialy},
    {"txtKonto1K", "Bank1", &PolaKartyKlienta::txtKonto1K, kZolty},
    {"txtKonto2K", "Bank2", &PolaKartyKlienta::txtKonto2K, kBialy},
    {"txtKontoWnMA", "KontoWnMa", &PolaKartyKlienta::txtKontoWnMA, kZolty},
    {"txtUwagiK", "Uwagi", &PolaKartyKlienta::txtUwagiK, kBialy},
    {"txtNrSamochodu", "Nr REJ Samochodu", &PolaKartyKlienta::txtNrSamochodu, kBialy},
    {"txtOdbiorca", "Odbiorca", &PolaKartyKlienta::txtOdbiorca, kBialy},
    {"txtRabatS", "Rabat stałego klienta", &PolaKartyKlienta::txtRabatS, kCzerwonyMocny},
};
// The short name and the payer type stand apart, in the short-name frame.
const OpisPola kSkrot{"txtSkrótK", "Skrót", &PolaKartyKlienta::txtSkrotK, kCzerwony};
const OpisPola kPlatnik{"txtRodzajPlatnikaK",
                        "Płatnik : Vatowiec=V, FP do Paragonu=U, Rolnik=R,Marża=M,Niewatowiec=N,MPP=S",
                        &PolaKartyKlienta::txtRodzajPlatnikaK, kCzerwony};

// The Enter chain: each box and the box Enter moves to.
const std::pair<const char*, const char*> kLancuch[] = {
    {"txtSkrótK", "txtRodzajPlatnikaK"}, {"txtRodzajPlatnikaK", "txtNazwiskoK"}, {"txtNazwiskoK", "txtImieK"},
    {"txtImieK", "txtNIPpesK"},          {"txtNipSEU", "txtNIPpesK"},            {"txtNIPpesK", "txtKODK"},
    {"txtKODK", "txtPocztK"},            {"txtPocztK", "txtMiejscK"},            {"txtMiejscK", "txtUlicaK"},
    {"txtUlicaK", "txtNumerDomuK"},      {"txtNumerDomuK", "txtlokK"},           {"txtlokK", "cmdZmianyK"},
};

// Creates the box under the row's name and colours it; the colour goes into the style sheet as
// #rrggbb, so 255, 192, 192 becomes #ffc0c0. The QLineEdit selector keeps the colour from
// spreading to the box's tooltip and context menu.
QLineEdit* Pole(QWidget* rodzic, const OpisPola& o) {
    auto* p = Kontrolka<QLineEdit>(rodzic, o.nazwa);
    const QColor c = QColor::fromRgb(o.kolor);
    p->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(c.name()));
    return p;
}

}  // namespace

// The order of the steps matters: a box has to be in pola_ before pole() can find it for the
// layout or the signals, and the load at the end writes into controls made by all the steps before
// it.
frmFirmaKlienta::frmFirmaKlienta(AppState& stan, Uslugi& uslugi, KluczKartyKlienta klucz, OknaKartyKlienta okna,
                                 QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), klucz_(std::move(klucz)), okna_(std::move(okna)) {
    setWindowTitle(QStringLiteral("Firma Klienta"));
    auto* uklad = new QVBoxLayout(this);

    ramkaSkrotu = Kontrolka<QGroupBox>(this, "ramkaSkrotu", QStringLiteral("Skrót nazwy klienta"));
    auto* skrot = new QGridLayout(ramkaSkrotu);
    podpowiedzSkrotu = Kontrolka<QLabel>(ramkaSkrotu, "podpowiedzSkrotu");
    // The two boxes of this frame are not in kPola, so they are entered into pola_ by hand; pola()
    // and ustaw() have to name their two rows separately for the same reason.
    QLineEdit* s = pola_[QString::fromUtf8(kSkrot.nazwa)] = Pole(ramkaSkrotu, kSkrot);
    QLineEdit* pl = pola_[QString::fromUtf8(kPlatnik.nazwa)] = Pole(ramkaSkrotu, kPlatnik);
    pl->setToolTip(QStringLiteral("V=Faktura Vat, U=FVat z paragonem , R=Rolnik, M= Faktura Marża , N= NieVatowiec "
                                  "Rachunek uproszczony, S=MPP,"));
    // Widths are measured in the box's own font with the wide letter W, so they follow the font
    // size instead of being fixed in pixels.
    s->setMaximumWidth(s->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWWWWWWW")));
    pl->setMaximumWidth(pl->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")));
    skrot->addWidget(Napis(ramkaSkrotu, QString::fromUtf8(kSkrot.etykieta), s), 0, 0);
    skrot->addWidget(s, 0, 1);
    skrot->addWidget(podpowiedzSkrotu, 0, 2);
    skrot->addWidget(Napis(ramkaSkrotu, QString::fromUtf8(kPlatnik.etykieta), pl), 1, 0, 1, 2);
    skrot->addWidget(pl, 1, 2, Qt::AlignLeft);
    skrot->setColumnStretch(2, 1);
    uklad->addWidget(ramkaSkrotu);

    auto* siatka = new QGridLayout;
    int n = 0;
    // All the boxes are made first and placed in a second pass, so the prefix box can be set up
    // before the NIP cell takes it in.
    for (const OpisPola& o : kPola) pola_[QString::fromUtf8(o.nazwa)] = Pole(this, o);
    QLineEdit* prefiks = pole("txtNipSEU");
    prefiks->setToolTip(QStringLiteral("Jezeli klient z innego kraju - wpisz kod kraju "));
    prefiks->setAccessibleName(QStringLiteral("Symbol państwa EU"));
    // The limit of two characters holds for text set by ustaw() as well as for typing: QLineEdit
    // cuts a longer text.
    prefiks->setMaxLength(2);
    prefiks->setFixedWidth(prefiks->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 8);
    for (const OpisPola& o : kPola) {
        // The EU prefix stands in the NIP's cell, just before the number.
        if (o.pole == &PolaKartyKlienta::txtNipSEU) continue;
        // Three pairs of label and box fill a row, so labels go to columns 0, 2 and 4 and boxes to
        // the column after. Since the skipped prefix does not raise n, the NIP has n = 2 and lands
        // in row 0, column 4, and the next box, txtPESELkl, with n = 3 opens row 1.
        const int wiersz = n / 3, kolumna = (n % 3) * 2;
        siatka->addWidget(Napis(this, QString::fromUtf8(o.etykieta), pole(o.nazwa)), wiersz, kolumna, Qt::AlignRight);
        if (o.pole == &PolaKartyKlienta::txtNIPpesK) {
            auto* nip = new QHBoxLayout;
            nip->addWidget(prefiks);
            nip->addWidget(pole(o.nazwa), 1);
            siatka->addLayout(nip, wiersz, kolumna + 1);
        } else {
            siatka->addWidget(pole(o.nazwa), wiersz, kolumna + 1);
        }
        ++n;
    }
    // Closed to typing only: ustaw() still fills it and pola() still reads it, so its value goes
    // along when the card is saved.
    pole("txtKontoWnMA")->setReadOnly(true);
    // The box columns share the spare width while the label columns keep the width of their texts.
    for (int k : {1, 3, 5}) siatka->setColumnStretch(k, 1);
    uklad->addLayout(siatka);

    auto* konta = new QHBoxLayout;
    Option1 = Kontrolka<QRadioButton>(this, "Option1", QStringLiteral("Konto1"));
    Option2 = Kontrolka<QRadioButton>(this, "Option2", QStringLiteral("Konto2"));
    // The two radio buttons have the same parent, so checking one clears the other and exactly one
    // is set from here on. That is why pola() needs to read just Option2.
    Option1->setChecked(true);
    cmbWaluta = Kontrolka<QComboBox>(this, "cmbWaluta");
    // Being editable, the box can show and return a currency that is not among the two offered.
    cmbWaluta->setEditable(true);
    cmbWaluta->addItems({QStringLiteral("PLN"), QStringLiteral("EUR")});
    LBNumer = Kontrolka<QLabel>(this, "LBNumer");
    LBNumer->setMinimumWidth(LBNumer->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    konta->addWidget(Option1);
    konta->addWidget(Option2);
    konta->addWidget(Napis(this, QStringLiteral("Jeżeli klient bedzie kupował na termin, przelew, faktoring - "
                                                "koniecznie wpisz nr telefonu !!!")));
    konta->addStretch(1);
    konta->addWidget(Napis(this, QStringLiteral("Waluta klienta"), cmbWaluta));
    konta->addWidget(cmbWaluta);
    konta->addWidget(Napis(this, QStringLiteral("NUMER")));
    konta->addWidget(LBNumer);
    uklad->addLayout(konta);

    auto* przyciski = new QHBoxLayout;
    cmdDopiszKlienta = Kontrolka<QPushButton>(this, "cmdDopiszKlienta", QStringLiteral("&Dopisz klienta"));
    cmdZmianyK = Kontrolka<QPushButton>(this, "cmdZmianyK", QStringLiteral("&Zapisz Zmiany"));
    CmdDoSprzedazy = Kontrolka<QPushButton>(this, "CmdDoSprzedazy", QStringLiteral("&Do faktury sprzedazy"));
    cmdZamowienie = Kontrolka<QPushButton>(this, "cmdZamówienie", QStringLiteral("&Zamówienie i zadatek"));
    cmdDoKlientow = Kontrolka<QPushButton>(this, "cmdDoKlientow", QStringLiteral("Przejdź do &Klientów"));
    cmdSprNIP = Kontrolka<QPushButton>(this, "cmdSprNIP", QStringLiteral("&Sprawdź NIP"));
    cmdNowyAdres = Kontrolka<QPushButton>(this, "cmdNowyAdres", QStringLiteral("Nowy adres do Kodów"));
    cmdKoniecM = Kontrolka<QPushButton>(this, "cmdKoniecM", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdDopiszKlienta, cmdZmianyK, CmdDoSprzedazy, cmdZamowienie, cmdDoKlientow, cmdSprNIP,
                           cmdNowyAdres, cmdKoniecM})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    // The goods invoice and the orders come with their own windows.
    CmdDoSprzedazy->setEnabled(static_cast<bool>(okna_.otworzFakture));
    cmdZamowienie->setEnabled(static_cast<bool>(okna_.otworzZamowienie));

    // Keys are handled just in the boxes that start a step of the Enter chain. The lambda copies
    // the pointer p, because the loop variable is gone by the time a key is pressed.
    for (const auto& [z, _] : kLancuch) {
        QLineEdit* p = pole(z);
        NaKlawisz(p, [this, p](QKeyEvent* k) { return klawisz(p, k); });
    }
    // Fills in both country codes once the country reads POLSKA in any letter case. It reacts to a
    // change of the country text, so codes edited afterwards stay as typed, and another country
    // leaves them untouched.
    connect(pole("txtKraj"), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.compare(QStringLiteral("POLSKA"), Qt::CaseInsensitive) != 0) return;
        pole("txtKodKrajuSiedziby")->setText(QStringLiteral("PL"));
        pole("txtKodKrajuNadaniaNIP")->setText(QStringLiteral("PL"));
    });
    connect(cmdDopiszKlienta, &QPushButton::clicked, this, &frmFirmaKlienta::cmdDopiszKlienta_Click);
    connect(cmdZmianyK, &QPushButton::clicked, this, &frmFirmaKlienta::cmdZmianyK_Click);
    connect(CmdDoSprzedazy, &QPushButton::clicked, this, &frmFirmaKlienta::CmdDoSprzedazy_Click);
    connect(cmdZamowienie, &QPushButton::clicked, this, &frmFirmaKlienta::cmdZamowienie_Click);
    connect(cmdDoKlientow, &QPushButton::clicked, this, &frmFirmaKlienta::cmdDoKlientow_Click);
    connect(cmdSprNIP, &QPushButton::clicked, this, &frmFirmaKlienta::cmdSprNIP_Click);
    connect(cmdNowyAdres, &QPushButton::clicked, this, &frmFirmaKlienta::cmdNowyAdres_Click);
    connect(cmdKoniecM, &QPushButton::clicked, this, &frmFirmaKlienta::cmdKoniecM_Click);

    Form_Load();
}

// Finds a box by its control name. map::at throws std::out_of_range for a name that is not
// registered, so this works for the text boxes alone and not for buttons, labels or the currency
// box.
QLineEdit* frmFirmaKlienta::pole(const char* nazwa) const { return pola_.at(QString::fromUtf8(nazwa)); }

// Hides the customer list if the caller gave a way to do so, then loads the card klucz_ points to.
// The loaded button state is stored before pokazPrzyciski() reads it.
void frmFirmaKlienta::Form_Load() {
    if (okna_.ukryjListe) okna_.ukryjListe();
    const ZaladowanieKartyKlienta z = ZaladujKarteKlienta(stan_, uslugi_.dialogs, klucz_);
    przyciski_ = z.przyciski;
    ustaw(z.pola);
    pokazPrzyciski();
    pole("txtSkrótK")->setFocus();
}

// Takes a snapshot of what the window shows, saved or not. The number and the hint are labels, yet
// they are read back too, so that a card passed through a core function and ustaw() keeps them.
PolaKartyKlienta frmFirmaKlienta::pola() const {
    PolaKartyKlienta p;
    for (const OpisPola* o : {&kSkrot, &kPlatnik}) p.*o->pole = pole(o->nazwa)->text();
    for (const OpisPola& o : kPola) p.*o.pole = pole(o.nazwa)->text();
    p.Option2 = Option2->isChecked();
    p.cmbWaluta = cmbWaluta->currentText();
    p.LBNumer = LBNumer->text();
    p.podpowiedzSkrotu = podpowiedzSkrotu->text();
    return p;
}

// The counterpart of pola(): a field copied in one and forgotten in the other would be lost at the
// next save or address lookup, since both pass the whole card through these two methods.
void frmFirmaKlienta::ustaw(const PolaKartyKlienta& p) {
    for (const OpisPola* o : {&kSkrot, &kPlatnik}) pole(o->nazwa)->setText(p.*o->pole);
    for (const OpisPola& o : kPola) pole(o.nazwa)->setText(p.*o.pole);
    (p.Option2 ? Option2 : Option1)->setChecked(true);
    cmbWaluta->setCurrentText(p.cmbWaluta);
    LBNumer->setText(p.LBNumer);
    podpowiedzSkrotu->setText(p.podpowiedzSkrotu);
}

// Applies przyciski_ to the buttons, so it has to follow each call that may change that state. The
// other buttons are not governed by it.
void frmFirmaKlienta::pokazPrzyciski() {
    cmdDopiszKlienta->setVisible(przyciski_.cmdDopiszKlienta);
    cmdZmianyK->setVisible(przyciski_.cmdZmianyK);
    CmdDoSprzedazy->setVisible(przyciski_.CmdDoSprzedazy);
}

// Enter is taken and moves on along the chain; other keys are reported as not taken, after the
// payer type has been put in capitals.
bool frmFirmaKlienta::klawisz(QLineEdit* skad, QKeyEvent* e) {
    if (KlawiszEnter(e)) {
        enter(skad);
        return true;
    }
    // The payer type is kept in upper case as it is typed, also from the short-name box.
    const QString nazwa = skad->objectName();
    if (nazwa == u"txtSkrótK" || nazwa == u"txtRodzajPlatnikaK") {
        QLineEdit* platnik = pole("txtRodzajPlatnikaK");
        platnik->setText(platnik->text().toUpper());
    }
    return false;
}

// An address box first runs its lookup and then moves the focus; the remaining boxes go straight
// to the move. A box without a row in kLancuch would do nothing.
void frmFirmaKlienta::enter(QLineEdit* skad) {
    const QString nazwa = skad->objectName();
    const std::optional<PoleAdresu> szukaj = nazwa == u"txtKODK"      ? std::optional(PoleAdresu::Kod)
                                            : nazwa == u"txtPocztK"   ? std::optional(PoleAdresu::Poczta)
                                            : nazwa == u"txtMiejscK"  ? std::optional(PoleAdresu::Miejscowosc)
                                                                      : std::nullopt;
    if (szukaj) {
        // The whole card goes through the lookup, so what was typed in the other boxes and not yet
        // saved comes back with the address.
        PolaKartyKlienta p = pola();
        SzukajAdresuKarty(stan_, uslugi_.dialogs, *szukaj, p);
        ustaw(p);
    }
    for (const auto& [z, dokad] : kLancuch) {
        if (nazwa != QString::fromUtf8(z)) continue;
        // The chain's last target is a button and is missing from pola_, so pole() would throw for
        // it. Enter in txtlokK therefore leads to the save button, or if that is hidden to the add
        // button, or if both are hidden to the closing button.
        QWidget* cel = QString::fromUtf8(dokad) == u"cmdZmianyK" ? static_cast<QWidget*>(cmdZmianyK) : pole(dokad);
        // While adding, the save button is hidden: the add button takes the focus instead.
        if (cel == cmdZmianyK && !cmdZmianyK->isVisible()) cel = cmdDopiszKlienta->isVisible() ? cmdDopiszKlienta : cmdKoniecM;
        cel->setFocus();
        return;
    }
}

// Shows the card and the buttons again whether or not the customer was added. Only a successful
// add gives the card a key with the new position and name, which a later cmdZmianyK_Click() uses
// to find the customer.
void frmFirmaKlienta::cmdDopiszKlienta_Click() {
    PolaKartyKlienta p = pola();
    const WynikZapisuKarty w = DopiszKlientaZKarty(stan_, uslugi_.dialogs, p, przyciski_);
    ustaw(p);
    pokazPrzyciski();
    if (w.zapisano) klucz_ = {w.pozycja, p.txtNazwiskoK, p.txtImieK};
}

// Passes klucz_ as it was before the edit, because the boxes may already hold a different name
// than the one the card was opened with.
void frmFirmaKlienta::cmdZmianyK_Click() {
    PolaKartyKlienta p = pola();
    const WynikZapisuKarty w = ZapiszZmianyKlienta(stan_, uslugi_.dialogs, p, przyciski_, klucz_);
    ustaw(p);
    pokazPrzyciski();
    // The saved customer stays the card's: the key follows the name written.
    if (w.zapisano) klucz_ = {klucz_.pozycja, p.txtNazwiskoK, p.txtImieK};
    if (w.zamknijListe && okna_.zamknijListe) okna_.zamknijListe();
}

// The customer is put into the shared state before the invoice window opens. The list is closed
// first and the card itself last.
void frmFirmaKlienta::CmdDoSprzedazy_Click() {
    KartaDoFakturySprzedazy(stan_, pola());
    if (okna_.zamknijListe) okna_.zamknijListe();
    if (okna_.otworzFakture) okna_.otworzFakture();
    close();
}

// The transfer runs first and its result decides: on false no order window opens. The card stays
// open in either case.
void frmFirmaKlienta::cmdZamowienie_Click() {
    if (KartaDoZamowienia(stan_, uslugi_.dialogs, pola()) && okna_.otworzZamowienie) okna_.otworzZamowienie();
}

// The card closes before the list opens, so that closeEvent() cannot overwrite a document state
// set while opening the list. The object has to outlive close(), as okna_ is read after it.
void frmFirmaKlienta::cmdDoKlientow_Click() {
    KartaDoKlientow(stan_);
    close();
    if (okna_.otworzListe) okna_.otworzListe();
}

// Checks the number alone; the country prefix from its separate box is not passed on.
void frmFirmaKlienta::cmdSprNIP_Click() { SprawdzNip(pole("txtNIPpesK")->text(), uslugi_.dialogs); }

// Hands over a copy of the card as it is typed now; nothing is written back into the boxes.
void frmFirmaKlienta::cmdNowyAdres_Click() { NowyAdresDoKodow(stan_, uslugi_.dialogs, pola()); }

void frmFirmaKlienta::cmdKoniecM_Click() { close(); }

// Clears the open-document state here and not in the button handlers, so it is also done when the
// window is closed by its frame.
void frmFirmaKlienta::closeEvent(QCloseEvent* e) {
    stan_.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    QWidget::closeEvent(e);
}
