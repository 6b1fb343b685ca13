/*
 * Builds and drives the card window of one contractor. The table kPola pairs each text box with a
 * field of PolaKarty, and pokaz() and zbierz() use it to copy the card into the window and back.
 * The constructor builds and wires the controls before loading the card, so filling the boxes
 * already runs the change handlers for postal code, country and payer type. Saving and the step to
 * the purchase invoice collect the card, let a core function work on it and show it again. The
 * save button hides after a successful save and returns when certain boxes are used.
 */
#include "ui/parties/frm_firma_kontrahenta.h"

#include "core/common/app_state.h"
#include "core/common/kody_pocztowe.h"
#include "core/common/nip.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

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
// Named objects rather than values in place, because the box-building lambda takes a colour by
// address and reads a null pointer as no colour.
const QColor kJasnoczerwony(255, 192, 192), kJasnozolty(255, 255, 192), kZolty(255, 255, 128), kBialy(255, 255, 255),
    kCiemnoczerwony(128, 0, 0);

// Sets two palette roles, since an edit box paints its background with Base and a label with
// Window. A label does not paint its background by itself, hence the auto fill; the other colours
// of the widget's palette are kept.
void Tlo(QWidget* w, const QColor& kolor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, kolor);
    p.setColor(QPalette::Window, kolor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Sets a box's text only when it differs, so that its change handling runs only for a real change.
void Ustaw(QLineEdit* pole, const QString& tekst) {
    // Leaving an equal text alone also spares the cursor, the selection and the undo history,
    // which setText would reset when the card is shown again after a save.
    if (pole->text() != tekst) pole->setText(tekst);
}

// Sets both buttons exactly as given. At most one of wa and wb should be true: while the
// exclusivity is lifted, checking one does not clear the other.
void Zaznacz(QRadioButton* a, bool wa, QRadioButton* b, bool wb) {
    // Neither may be chosen on a new card: the exclusive group is lifted while both are cleared.
    a->setAutoExclusive(false);
    b->setAutoExclusive(false);
    // With the exclusivity on, Qt refuses to uncheck the chosen button of a group, so false and
    // false would leave the old choice standing.
    a->setChecked(wa);
    b->setChecked(wb);
    a->setAutoExclusive(true);
    b->setAutoExclusive(true);
}
}  // namespace

// The controls must exist before Form_Load() fills them, and klucz_ must be set before it, since
// it decides which card is loaded and where the focus goes.
frmFirmaKontrahenta::frmFirmaKontrahenta(AppState& stan, Uslugi& uslugi, KluczKarty klucz, OknaKartyKontrahenta okna,
                                         QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), klucz_(std::move(klucz)), okna_(std::move(okna)) {
    setWindowTitle(QStringLiteral("Firma Kontrahenta"));
    ZbudujKontrolki();
    Form_Load();
}

// Creates the controls, lays them out, fixes the tab order and connects the signals last. Nothing
// is filled in here except the captions and the currency list.
void frmFirmaKontrahenta::ZbudujKontrolki() {
    auto* uklad = new QVBoxLayout(this);

    auto* gora = new QHBoxLayout;
    frSkrot = Kontrolka<QGroupBox>(this, "frSkrot", QStringLiteral("Skrót nazwy kontrahenta"));
    auto* ukladSkrotu = new QHBoxLayout(frSkrot);
    lbNazwaFirmyK = Kontrolka<QLabel>(frSkrot, "lbNazwaFirmyK");
    QFont courier(QStringLiteral("Courier New"));
    // Where Courier New is not installed, the hint makes Qt look for another typewriter font.
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(lbNazwaFirmyK->font().pointSizeF() * 1.4);
    courier.setBold(true);
    lbNazwaFirmyK->setFont(courier);
    QPalette ciemny = lbNazwaFirmyK->palette();
    ciemny.setColor(QPalette::WindowText, kCiemnoczerwony);
    lbNazwaFirmyK->setPalette(ciemny);
    // Measured with the enlarged bold font, so that twelve wide letters fit and the frame does not
    // change its width with each short name.
    lbNazwaFirmyK->setMinimumWidth(QFontMetrics(courier).horizontalAdvance(QString(12, u'W')));
    ukladSkrotu->addWidget(lbNazwaFirmyK);
    gora->addWidget(frSkrot);
    gora->addStretch(1);
    gora->addWidget(Napis(this, QStringLiteral("Data Zmiany")));
    lbDataZmiany = Kontrolka<QLabel>(this, "lbDataZmiany");
    lbDataZmiany->setMinimumWidth(lbDataZmiany->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")));
    // Without the fixed height the label would grow to the height of the frame beside it, and its
    // yellow background with it.
    lbDataZmiany->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Tlo(lbDataZmiany, kZolty);
    gora->addWidget(lbDataZmiany);
    uklad->addLayout(gora);

    auto* siatka = new QGridLayout;
    // The current grid row, shared with the lambda dodaj through its reference capture. dodaj does
    // not advance it, so several pairs can stand in one row and the caller moves on when the row
    // is full.
    int wiersz = 0;
    // Makes a box, colours it if a colour is given and attaches the key handler. The inner lambda
    // copies p instead of referring to it, because p ends with this call while the handler lives
    // on with the box.
    const auto pole = [&](const char* nazwa, const QColor* kolor = nullptr) {
        auto* p = Kontrolka<QLineEdit>(this, nazwa);
        if (kolor) Tlo(p, *kolor);
        NaKlawisz(p, [this, p](QKeyEvent* k) { return klawisz(p, k); });
        return p;
    };
    // A label in column `kolumna` and its control beside it, `szerokosc` columns wide.
    const auto dodaj = [&](const QString& podpis, QWidget* w, int kolumna, int szerokosc = 1) {
        if (!podpis.isEmpty()) siatka->addWidget(Napis(this, podpis, w), wiersz, kolumna);
        // With kolumna 0 and szerokosc 5 the control covers columns 1 to 5, the full width beside
        // its label; with the default of 1 three pairs fit in a row.
        siatka->addWidget(w, wiersz, kolumna + 1, 1, szerokosc);
    };
    txtSkrotK = pole("txtSkrótK", &kJasnoczerwony);
    txtRodzajPlatnikaK = pole("txtRodzajPlatnikaK", &kJasnoczerwony);
    txtRodzajPlatnikaK->setMaximumWidth(txtRodzajPlatnikaK->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")));
    txtNazwiskoK = pole("txtNazwiskoK", &kJasnoczerwony);
    txtImieK = pole("txtImieK", &kJasnozolty);
    txtNIPpesK = pole("txtNIPpesK", &kJasnoczerwony);
    txtRegonK = pole("txtRegonK", &kBialy);
    txtKODK = pole("txtKODK", &kJasnoczerwony);
    txtPocztK = pole("txtPocztK", &kJasnoczerwony);
    txtMiejscK = pole("txtMiejscK", &kJasnoczerwony);
    txtUlicaK = pole("txtUlicaK", &kJasnoczerwony);
    txtNumerDomuK = pole("txtNumerDomuK", &kJasnoczerwony);
    txtlokK = pole("txtlokK", &kJasnoczerwony);
    txtGMINK = pole("txtGMINK");
    txtPowK = pole("txtPowK");
    txtWOJK = pole("txtWOJK");
    txtTelK = pole("txtTelK", &kJasnoczerwony);
    txtKomorkaK = pole("txtKomorkaK");
    txtFaxK = pole("txtFaxK");
    txtMailK = pole("txtMailK");
    txtWWWK = pole("txtWWWK");
    txtUwagiK = pole("txtUwagiK");
    txtKodKontrahenta = pole("txtKodKontrahenta");
    txtKonto1K = pole("txtKonto1K", &kJasnoczerwony);
    txtKonto2K = pole("txtKonto2K");
    txtKraj = pole("txtKraj", &kJasnoczerwony);
    txtKodKrajuNadaniaNIP = pole("txtKodKrajuNadaniaNIP", &kJasnoczerwony);
    txtKodKrajuSiedziby = pole("txtKodKrajuSiedziby", &kJasnoczerwony);
    txtZEU = pole("txtZEU", &kZolty);
    txtZEU->setToolTip(QStringLiteral("Jezeli Kontrahent z EU to wpisz symbol państwa"));
    txtZEU->setAccessibleName(QStringLiteral("Symbol państwa EU"));
    txtZEU->setMaximumWidth(txtZEU->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")));
    Option1 = Kontrolka<QRadioButton>(this, "Option1", QStringLiteral("Konto1"));
    Option2 = Kontrolka<QRadioButton>(this, "Option2", QStringLiteral("Konto2"));
    cmbWalutaKH = Kontrolka<QComboBox>(this, "cmbWalutaKH");
    cmbWalutaKH->setEditable(true);
    cmbWalutaKH->addItems({QStringLiteral("PLN"), QStringLiteral("EUR")});
    LbKodTypuDokumentu = Kontrolka<QLabel>(this, "LbKodTypuDokumentu");
    LbKodTypuDokumentu->setMinimumWidth(LbKodTypuDokumentu->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")));
    Tlo(LbKodTypuDokumentu, kJasnoczerwony);
    CmdSprNIP = Kontrolka<QPushButton>(this, "CmdSprNIP", QStringLiteral("&Sprawdź NIP"));

    auto* rodzaj = Napis(this, QStringLiteral("Rodzaj płatnika  VAT  (V=Vat czynny  ,R= rolnicza , U=Nie vatowiec, "
                                              "K= Kasowa , S=MPP)"),
                        txtRodzajPlatnikaK);
    dodaj(QStringLiteral("Skrót nazwy"), txtSkrotK, 0);
    siatka->addWidget(rodzaj, wiersz, 2, 1, 3);
    // The increment takes effect after the present row has been passed on: the box still joins the
    // short name's row, and the next line starts a new one.
    siatka->addWidget(txtRodzajPlatnikaK, wiersz++, 5);
    dodaj(QStringLiteral("Nazwa Firmy (Nazwisko)"), txtNazwiskoK, 0, 5);
    ++wiersz;
    dodaj(QStringLiteral("Nazwa Firmy c.d (Imie)"), txtImieK, 0, 5);
    ++wiersz;
    auto* nip = new QHBoxLayout;
    nip->addWidget(txtNIPpesK, 1);
    nip->addWidget(txtZEU);
    nip->addWidget(CmdSprNIP);
    siatka->addWidget(Napis(this, QStringLiteral("Nip "), txtNIPpesK), wiersz, 0);
    // The number, the country symbol and the check button share columns 1 to 3, which leaves
    // columns 4 and 5 of this row for the REGON.
    siatka->addLayout(nip, wiersz, 1, 1, 3);
    dodaj(QStringLiteral("Regon / Pesel"), txtRegonK, 4);
    ++wiersz;
    const std::pair<const char*, QLineEdit*> trojki[][3] = {
        {{"Kod", txtKODK}, {"Poczta", txtPocztK}, {"Miejscowość", txtMiejscK}},
        {{"Ulica", txtUlicaK}, {"Numer domu", txtNumerDomuK}, {"Nr Lokalu", txtlokK}},
        {{"Gmina ", txtGMINK}, {"Powiat", txtPowK}, {"Woj", txtWOJK}},
        {{"Telefon", txtTelK}, {"Komórka", txtKomorkaK}, {"FAX", txtFaxK}},
        {{"Mail", txtMailK}, {"WWW", txtWWWK}, {"Kod kontrahenta", txtKodKontrahenta}},
    };
    for (const auto& trojka : trojki) {
        // The three pairs take label columns 0, 2 and 4, with the boxes in 1, 3 and 5.
        for (int i = 0; i < 3; ++i) dodaj(QString::fromUtf8(trojka[i].first), trojka[i].second, 2 * i);
        ++wiersz;
    }
    dodaj(QStringLiteral("Uwagi"), txtUwagiK, 0, 5);
    ++wiersz;
    dodaj(QStringLiteral("Konto 1"), txtKonto1K, 0, 3);
    siatka->addWidget(Option1, wiersz++, 5);
    dodaj(QStringLiteral("Konto 2"), txtKonto2K, 0, 3);
    siatka->addWidget(Option2, wiersz++, 5);
    dodaj(QStringLiteral("Kraj"), txtKraj, 0);
    dodaj(QStringLiteral("Kod Kraju NadaniaNIP"), txtKodKrajuNadaniaNIP, 2);
    dodaj(QStringLiteral("Kod siedziby"), txtKodKrajuSiedziby, 4);
    ++wiersz;
    dodaj(QStringLiteral("Waluta kontrahenta"), cmbWalutaKH, 0);
    dodaj(QStringLiteral("Kod Typu Dokumentu"), LbKodTypuDokumentu, 2);
    ++wiersz;
    // Room in every box column for a REGON, a PESEL or a voivodeship's name.
    for (int kolumna : {1, 3, 5}) {
        // The long voivodeship name is only a measure for the width, with 12 pixels added for the
        // frame and margins of the box.
        siatka->setColumnStretch(kolumna, 1);
        siatka->setColumnMinimumWidth(kolumna, fontMetrics().horizontalAdvance(QStringLiteral("warmińsko-mazurskie")) + 12);
    }
    uklad->addLayout(siatka);

    auto* przyciski = new QHBoxLayout;
    cmdZmianyK = Kontrolka<QPushButton>(this, "cmdZmianyK", QStringLiteral("&Zapisz Zmiany"));
    cmdDoFakturyZakupu = Kontrolka<QPushButton>(this, "cmdDoFakturyZakupu", QStringLiteral("&Do faktury zakupu"));
    cmdKoniecM = Kontrolka<QPushButton>(this, "cmdKoniecM", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdZmianyK);
    przyciski->addWidget(cmdDoFakturyZakupu);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniecM);
    uklad->addLayout(przyciski);
    // The purchase invoice comes with its own part of the program.
    cmdDoFakturyZakupu->setEnabled(static_cast<bool>(okna_.otworzFaktureZakupu));

    // The order in which Tab walks the window. It is separate from the Enter chain in klawisz():
    // from txtImieK, Tab goes to txtRegonK but Enter to txtNIPpesK. A control added to the window
    // has to be put in here as well.
    QWidget* kolejnosc[] = {cmdKoniecM,   txtNazwiskoK, txtImieK,      txtRegonK,   txtNIPpesK,         txtRodzajPlatnikaK,
                            txtKODK,      txtPocztK,    txtMiejscK,    txtUlicaK,   txtNumerDomuK,      txtlokK,
                            txtSkrotK,    txtWOJK,      txtGMINK,      txtTelK,     txtPowK,            cmdZmianyK,
                            Option1,      Option2,      txtKomorkaK,   txtWWWK,     txtFaxK,            txtMailK,
                            txtUwagiK,    txtKonto1K,   txtKonto2K,    txtKodKontrahenta, cmdDoFakturyZakupu, txtZEU,
                            cmbWalutaKH,  txtKodKrajuNadaniaNIP, txtKodKrajuSiedziby, txtKraj, CmdSprNIP};
    // setTabOrder places the second widget behind the first, so the pairs have to be linked from
    // front to back for the whole chain to hold.
    for (std::size_t i = 1; i < std::size(kolejnosc); ++i) setTabOrder(kolejnosc[i - 1], kolejnosc[i]);

    connect(cmdZmianyK, &QPushButton::clicked, this, &frmFirmaKontrahenta::cmdZmianyK_Click);
    connect(cmdDoFakturyZakupu, &QPushButton::clicked, this, &frmFirmaKontrahenta::cmdDoFakturyZakupu_Click);
    connect(CmdSprNIP, &QPushButton::clicked, this, &frmFirmaKontrahenta::CmdSprNIP_Click);
    connect(cmdKoniecM, &QPushButton::clicked, this, &frmFirmaKontrahenta::cmdKoniecM_Click);
    connect(txtKODK, &QLineEdit::textChanged, this, &frmFirmaKontrahenta::txtKODK_Change);
    connect(txtKraj, &QLineEdit::textChanged, this, &frmFirmaKontrahenta::txtKraj_Change);
    connect(txtRodzajPlatnikaK, &QLineEdit::textChanged, this, &frmFirmaKontrahenta::txtRodzajPlatnikaK_Change);
    // A changed first account brings the save button back after a save has hidden it; the boxes
    // named in klawisz() do the same on a key press.
    connect(txtKonto1K, &QLineEdit::textChanged, cmdZmianyK, &QWidget::show);
}

// An existing card starts on the closing button, so that stray typing does not alter it. For a new
// card the focus is left to showEvent().
void frmFirmaKontrahenta::Form_Load() {
    const ZaladowanieKarty z = ZaladujKarteKontrahenta(stan_, uslugi_.dialogs, klucz_);
    pokaz(z.pola);
    if (!klucz_.nowy()) cmdKoniecM->setFocus();
}

// Puts a new card's focus on the short name once the window is being shown; klucz_ is asked again
// on each showing.
void frmFirmaKontrahenta::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (klucz_.nowy()) txtSkrotK->setFocus();
}

namespace {
// Each box with the field of the card it shows, in the order the load fills them: the postal code before the
// address boxes it looks up, the country before its codes.
using PoleOkna = std::pair<QLineEdit* frmFirmaKontrahenta::*, QString PolaKarty::*>;
// Filling txtKODK runs the postal-code lookup, which overwrites town, post office, voivodeship,
// county and commune. The rows of those five stand further down, so the card's own values win, and
// the same holds for the two country codes after txtKraj. Moving one of them above its trigger
// would replace stored data with looked-up data. Both pokaz() and zbierz() walk this table, so a
// box without a row would be neither shown nor saved.
const PoleOkna kPola[] = {
    {&frmFirmaKontrahenta::txtSkrotK, &PolaKarty::txtSkrotK},
    {&frmFirmaKontrahenta::txtNazwiskoK, &PolaKarty::txtNazwiskoK},
    {&frmFirmaKontrahenta::txtImieK, &PolaKarty::txtImieK},
    {&frmFirmaKontrahenta::txtKODK, &PolaKarty::txtKODK},
    {&frmFirmaKontrahenta::txtUlicaK, &PolaKarty::txtUlicaK},
    {&frmFirmaKontrahenta::txtNumerDomuK, &PolaKarty::txtNumerDomuK},
    {&frmFirmaKontrahenta::txtRodzajPlatnikaK, &PolaKarty::txtRodzajPlatnikaK},
    {&frmFirmaKontrahenta::txtKonto1K, &PolaKarty::txtKonto1K},
    {&frmFirmaKontrahenta::txtKraj, &PolaKarty::txtKraj},
    {&frmFirmaKontrahenta::txtKodKrajuNadaniaNIP, &PolaKarty::txtKodKrajuNadaniaNIP},
    {&frmFirmaKontrahenta::txtZEU, &PolaKarty::txtZEU},
    {&frmFirmaKontrahenta::txtKodKrajuSiedziby, &PolaKarty::txtKodKrajuSiedziby},
    {&frmFirmaKontrahenta::txtKonto2K, &PolaKarty::txtKonto2K},
    {&frmFirmaKontrahenta::txtNIPpesK, &PolaKarty::txtNIPpesK},
    {&frmFirmaKontrahenta::txtWOJK, &PolaKarty::txtWOJK},
    {&frmFirmaKontrahenta::txtPowK, &PolaKarty::txtPowK},
    {&frmFirmaKontrahenta::txtlokK, &PolaKarty::txtlokK},
    {&frmFirmaKontrahenta::txtPocztK, &PolaKarty::txtPocztK},
    {&frmFirmaKontrahenta::txtMiejscK, &PolaKarty::txtMiejscK},
    {&frmFirmaKontrahenta::txtGMINK, &PolaKarty::txtGMINK},
    {&frmFirmaKontrahenta::txtRegonK, &PolaKarty::txtRegonK},
    {&frmFirmaKontrahenta::txtTelK, &PolaKarty::txtTelK},
    {&frmFirmaKontrahenta::txtKomorkaK, &PolaKarty::txtKomorkaK},
    {&frmFirmaKontrahenta::txtFaxK, &PolaKarty::txtFaxK},
    {&frmFirmaKontrahenta::txtMailK, &PolaKarty::txtMailK},
    {&frmFirmaKontrahenta::txtWWWK, &PolaKarty::txtWWWK},
    {&frmFirmaKontrahenta::txtUwagiK, &PolaKarty::txtUwagiK},
    {&frmFirmaKontrahenta::txtKodKontrahenta, &PolaKarty::txtKodKontrahenta},
};
}  // namespace

// Boxes whose text already matches are skipped, so their change handlers stay quiet. The labels,
// the account choice and the currency are not in the table and are set one by one.
void frmFirmaKontrahenta::pokaz(const PolaKarty& p) {
    for (const auto& [okno, karta] : kPola) Ustaw(this->*okno, p.*karta);
    lbDataZmiany->setText(p.lbDataZmiany);
    LbKodTypuDokumentu->setText(p.LbKodTypuDokumentu);
    Zaznacz(Option1, p.Option1, Option2, p.Option2);
    // Sets the edit text directly, so a currency missing from the list can be shown too.
    cmbWalutaKH->setEditText(p.cmbWalutaKH);
    lbNazwaFirmyK->setText(p.lbNazwaFirmyK);
}

// Starts from an empty card and fills it from the window. Both account flags are read, because on
// a new card neither may be chosen and that state has to survive the way back through pokaz(). The
// labels are read as well, so that their values are not lost on that way.
PolaKarty frmFirmaKontrahenta::zbierz() const {
    PolaKarty p;
    for (const auto& [okno, karta] : kPola) p.*karta = (this->*okno)->text();
    p.Option1 = Option1->isChecked();
    p.Option2 = Option2->isChecked();
    p.cmbWalutaKH = cmbWalutaKH->currentText();
    p.lbDataZmiany = lbDataZmiany->text();
    p.LbKodTypuDokumentu = LbKodTypuDokumentu->text();
    p.lbNazwaFirmyK = lbNazwaFirmyK->text();
    return p;
}

// Returns true when the key is taken. In the four boxes that name the contractor, a key press of
// whatever kind, Enter included, first brings back the save button; this has to happen before
// other keys are let through.
bool frmFirmaKontrahenta::klawisz(QWidget* obiekt, QKeyEvent* e) {
    if (obiekt == txtSkrotK || obiekt == txtNazwiskoK || obiekt == txtImieK || obiekt == txtNIPpesK) cmdZmianyK->show();
    if (!KlawiszEnter(e)) return false;
    // Enter walks the main boxes in a fixed chain and is swallowed.
    QWidget* lancuch[] = {txtSkrotK,  txtRodzajPlatnikaK, txtNazwiskoK, txtImieK,      txtNIPpesK, txtKODK,
                          txtPocztK,  txtMiejscK,         txtUlicaK,    txtNumerDomuK, txtlokK,    cmdZmianyK};
    // The loop ends one short of the array because the last entry, the save button, has no
    // successor and serves only as a target.
    for (std::size_t i = 0; i + 1 < std::size(lancuch); ++i) {
        if (obiekt != lancuch[i]) continue;
        QWidget* nastepny = lancuch[i + 1];
        // From txtlokK the next stop is the save button, which may be hidden after a save. The
        // focus then stays where it is, but the Enter is still taken.
        if (nastepny->isVisible()) nastepny->setFocus();
        return true;
    }
    return false;
}

// Looks the address up as soon as the code has six characters, the length of the form NN-NNN; with
// five or seven nothing happens and the address boxes keep their texts. The result comes back
// through the shared stan_.adres, not as a return value, and replaces what stood in the five
// boxes.
void frmFirmaKontrahenta::txtKODK_Change() {
    if (txtKODK->text().size() != 6) return;
    SzukajKoduPocztowego(txtKODK->text(), stan_);
    const AdresZKodu& a = stan_.adres;
    txtMiejscK->setText(a.AdresMiejscowosc);
    txtPocztK->setText(a.AdresPoczta);
    txtWOJK->setText(a.AdresWojewodztwo);
    txtPowK->setText(a.AdresPowiat);
    txtGMINK->setText(a.AdresGmina);
}

// The comparison ignores letter case, so Polska counts as well. Another country, or an emptied
// box, leaves both codes as they are.
void frmFirmaKontrahenta::txtKraj_Change() {
    if (txtKraj->text().toUpper() != u"POLSKA") return;
    txtKodKrajuNadaniaNIP->setText(QStringLiteral("PL"));
    txtKodKrajuSiedziby->setText(QStringLiteral("PL"));
}

// Turns the payer type into capitals while it is typed or loaded. The setText below raises
// textChanged again and so calls this method a second time; that call finds the text already in
// capitals and returns, which ends the recursion.
void frmFirmaKontrahenta::txtRodzajPlatnikaK_Change() {
    const QString duze = txtRodzajPlatnikaK->text().toUpper();
    if (duze == txtRodzajPlatnikaK->text()) return;
    // setText moves the cursor to the end. If v is typed in front of S, the cursor stands at 1,
    // and putting it back there lets the typing go on in the middle of the text.
    const int kursor = txtRodzajPlatnikaK->cursorPosition();
    txtRodzajPlatnikaK->setText(duze);
    txtRodzajPlatnikaK->setCursorPosition(kursor);
}

// The card is shown again even when the save failed, so the window matches p as the core function
// left it. On failure the save button stays for another try.
void frmFirmaKontrahenta::cmdZmianyK_Click() {
    PolaKarty p = zbierz();
    const bool zapisano = ZapiszKarteKontrahenta(stan_, uslugi_.dialogs, p, klucz_);
    pokaz(p);
    if (!zapisano) return;
    if (okna_.przeladujListe) okna_.przeladujListe();
    // Must come after pokaz(): if the first account's text changes there, the signal shows the
    // button again and would undo the hiding.
    cmdZmianyK->hide();
}

// Works like a save up to showing the card again; the invoice opens only if the core function
// agrees. The contractor list is closed before that, while this method does not close the card
// itself.
void frmFirmaKontrahenta::cmdDoFakturyZakupu_Click() {
    PolaKarty p = zbierz();
    const bool otworz = KartaDoFakturyZakupu(stan_, uslugi_.dialogs, p);
    pokaz(p);
    if (!otworz) return;
    if (okna_.zamknijListe) okna_.zamknijListe();
    if (okna_.otworzFaktureZakupu) okna_.otworzFaktureZakupu();
}

// Passes the number alone, without the country symbol from txtZEU.
void frmFirmaKontrahenta::CmdSprNIP_Click() { SprawdzNip(txtNIPpesK->text(), uslugi_.dialogs); }

// The result of the core call decides only whether the main window is refreshed; the card closes
// either way. The call stands first in the condition so that it also runs when no refresh function
// was given.
void frmFirmaKontrahenta::cmdKoniecM_Click() {
    if (ZamknijKarteKontrahenta(stan_, uslugi_.dialogs) && okna_.odswiezGlowne) okna_.odswiezGlowne();
    close();
}
