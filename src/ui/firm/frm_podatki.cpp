/*
 * Lays out the parameters window in code, fills it from the stored parameters and passes the edits
 * back to the core functions. All the boxes travel together as one FormularzPodatkow: Form_Load
 * obtains it and pokaz spreads it over the controls, then zbierz gathers it again for saving. The
 * two bulk operations on goods sit in group boxes that start hidden, and opening one hides the
 * other. They work from the texts on screen at that moment, saved or not. Arrays of VAT rates run
 * A, B, C, D, G, E throughout, although the window lists E above G.
 */
#include "ui/firm/frm_podatki.h"

#include "core/firm/podatki_przecena.h"
#include "ui/common/kontrolki.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The control members have no value until this body assigns them, so each must be created before
// the Form_Load call at the end, which writes through them. The widgets and layouts hang on this
// window or its group boxes, and Qt deletes them with it.
frmPodatki::frmPodatki(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmPodatki"));
    setWindowTitle(QStringLiteral("Instalacja - Podatki , Stawki ,Wskazniki"));
    auto* uklad = new QVBoxLayout(this);

    auto* podatki = new QGridLayout;
    podatki->addWidget(Napis(this, QStringLiteral("Podatki       (19)")), 0, 0);
    podatki->addWidget(Napis(this, QStringLiteral("Progi (2561.20)")), 0, 2);
    // Takes the two member pointers by reference and assigns them, so one call creates a rate box
    // and its threshold box and places both in row r. The rate box has to exist before its
    // caption, because Napis receives it as an argument.
    const auto wiersz = [&](int r, const QString& napis, const char* stawka, const char* prog, QLineEdit*& s,
                            QLineEdit*& p, const QString& doNapis) {
        s = Kontrolka<QLineEdit>(this, stawka);
        podatki->addWidget(Napis(this, napis, s), r, 0);
        podatki->addWidget(s, r, 1);
        p = Kontrolka<QLineEdit>(this, prog);
        // The threshold boxes stand under "Progi": each is named after its rate's row.
        p->setAccessibleName(QStringLiteral("Próg ") + napis);
        if (!doNapis.isEmpty()) podatki->addWidget(Napis(this, doNapis), r, 2);
        podatki->addWidget(p, r, 3);
    };
    // Row 0 holds the headings, so the rates start at row 1. The first row alone has a text in
    // column 2; the {} in the others gives an empty QString, which the lambda skips.
    wiersz(1, QStringLiteral("Stawka 1"), "txtStawka1", "txtProgI", txtStawka1, txtProgI, QStringLiteral(" do"));
    wiersz(2, QStringLiteral("Stawka 2"), "txtStawka2", "txtProgII", txtStawka2, txtProgII, {});
    wiersz(3, QStringLiteral("Stawka L1"), "txtStawka3", "txtProgIII", txtStawka3, txtProgIII, {});
    wiersz(4, QStringLiteral("Stawka L2"), "txtStawka4", "txtProgIV", txtStawka4, txtProgIV, {});
    txtKwotaUlgi = Kontrolka<QLineEdit>(this, "txtKwotaUlgi");
    podatki->addWidget(Napis(this, QStringLiteral("Roczna kwota ulgi podatkowej"), txtKwotaUlgi), 5, 0);
    podatki->addWidget(txtKwotaUlgi, 5, 1);
    txtKosztyUzyskania = Kontrolka<QLineEdit>(this, "txtKosztyUzyskania");
    podatki->addWidget(Napis(this, QStringLiteral("Koszty uzyskania"), txtKosztyUzyskania), 5, 2);
    podatki->addWidget(txtKosztyUzyskania, 5, 3);
    txtPoziomKosztow = Kontrolka<QLineEdit>(this, "txtPoziomKosztow");
    podatki->addWidget(Napis(this, QStringLiteral("Średni poziom kosztów ogólnych firmy"), txtPoziomKosztow), 6, 0);
    podatki->addWidget(txtPoziomKosztow, 6, 1);
    txtSciezkaDoPlac = Kontrolka<QLineEdit>(this, "txtSciezkaDoPlac");
    podatki->addWidget(Napis(this, QStringLiteral("Ścieżka do płac"), txtSciezkaDoPlac), 7, 0);
    podatki->addWidget(txtSciezkaDoPlac, 7, 1);
    podatki->addWidget(Napis(this, QStringLiteral("np. C:\\Lurvek")), 7, 2);
    uklad->addLayout(podatki);

    auto* vat = new QGridLayout;
    vat->addWidget(Napis(this, QStringLiteral("Stawki VAT %")), 0, 1);
    vat->addWidget(Napis(this, QStringLiteral("Aktualne")), 0, 2);
    // Same pattern as wiersz: column 1 gets the box for the new rate and column 2 the label with
    // the rate in force. The label has no text until Form_Load sets it.
    const auto stawka = [&](int r, const QString& napis, const char* pole, const char* etykieta, QLineEdit*& p,
                            QLabel*& l) {
        p = Kontrolka<QLineEdit>(this, pole);
        vat->addWidget(Napis(this, napis, p), r, 0);
        vat->addWidget(p, r, 1);
        l = Kontrolka<QLabel>(this, etykieta);
        vat->addWidget(l, r, 2);
    };
    stawka(1, QStringLiteral("Stawka Vat  A"), "txtStVATA", "lbA", txtStVATA, lbA);
    stawka(2, QStringLiteral("Stawka Vat  B"), "txtStVATB", "lbB", txtStVATB, lbB);
    stawka(3, QStringLiteral("Stawka Vat  C"), "txtStVATC", "lbC", txtStVATC, lbC);
    stawka(4, QStringLiteral("Stawka Vat  D"), "txtStVATD", "lbD", txtStVATD, lbD);
    // E stands before G on screen only. In the arrays G has index 4 and E index 5, so a rate must
    // be looked up by its array position, not by its row here.
    stawka(5, QStringLiteral("Stawka Vat  E"), "txtStVATE", "lbE", txtStVATE, lbE);
    stawka(6, QStringLiteral("Stawka Vat  G"), "txtStVATG", "lbG", txtStVATG, lbG);
    // Rate O lies outside the six-rate arrays, so neither pokaz nor zbierz touches this box.
    Text1 = Kontrolka<QLineEdit>(this, "Text1", QStringLiteral("   -"));
    vat->addWidget(Napis(this, QStringLiteral("Stawka Vat O"), Text1), 7, 0);
    vat->addWidget(Text1, 7, 1);

    auto* akcyza = Kontrolka<QGroupBox>(this, "fraAkcyza", QStringLiteral("Akcyza"));
    auto* ua = new QGridLayout(akcyza);
    ua->addWidget(Napis(akcyza, QStringLiteral(" Kod CN                 Stawka za 1 tone")), 0, 0, 1, 2);
    // These are addresses of the member pointers, since the members themselves are still unset;
    // the loop stores the new widgets through them. For i = 0 it creates txtAkcyza1 and
    // txtStAkcyzy1 and puts them in grid row 1, below the heading. The byte array behind each
    // generated name lives only until the end of its statement.
    QLineEdit** kody[] = {&txtAkcyza1, &txtAkcyza2, &txtAkcyza3};
    QLineEdit** stawki[] = {&txtStAkcyzy1, &txtStAkcyzy2, &txtStAkcyzy3};
    for (int i = 0; i < 3; ++i) {
        *kody[i] = Kontrolka<QLineEdit>(akcyza, QStringLiteral("txtAkcyza%1").arg(i + 1).toUtf8().constData());
        *stawki[i] = Kontrolka<QLineEdit>(akcyza, QStringLiteral("txtStAkcyzy%1").arg(i + 1).toUtf8().constData());
        (*kody[i])->setAccessibleName(QStringLiteral("Kod CN %1").arg(i + 1));
        (*stawki[i])->setAccessibleName(QStringLiteral("Stawka za 1 tone %1").arg(i + 1));
        ua->addWidget(*kody[i], i + 1, 0);
        ua->addWidget(*stawki[i], i + 1, 1);
    }
    auto* srodek = new QHBoxLayout;
    srodek->addLayout(vat);
    srodek->addWidget(akcyza);
    uklad->addLayout(srodek);

    auto* przyciski = new QHBoxLayout;
    cmdZapisz = Kontrolka<QPushButton>(this, "cmdZapisz", QStringLiteral("&Zapisz zmiany"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    cmdZmianaStawekVAT = Kontrolka<QPushButton>(this, "cmdZmianaStawekVAT", QStringLiteral("Zmiana &Stawek VAT"));
    cmdPrzecena = Kontrolka<QPushButton>(this, "cmdPrzecena", QStringLiteral("&Przecena"));
    for (QPushButton* b : {cmdZapisz, cmdKoniec, cmdZmianaStawekVAT, cmdPrzecena}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);

    auto* ostrzezenie = new QLabel(
        QStringLiteral("Przecena lub Zmiana Stawek VAT to działanie na bazie towarów i jest ono nieodwracalne - przed "
                       "wykonaniem tych funkcji kliknij Instalcyjne > Wybierz Firme > Wybierz  ta sekwencja kliknięć "
                       "wykonuje aktualną archiwizacje bazy - przywrócenie bazy z przed zmian wymaga kontaktu z "
                       "autorem programu"),
        this);
    ostrzezenie->setWordWrap(true);
    uklad->addWidget(ostrzezenie);

    Frame1 = Kontrolka<QGroupBox>(this, "Frame1",
                                  QStringLiteral("zmiana stawek Vat w zbiorze bazowym - zmiany nieodwracalne"));
    auto* u1 = new QVBoxLayout(Frame1);
    for (const QString& t :
         {QStringLiteral("Zmiana stawek VAT  w bazach ze zmianą ceny brutto sprzedaży  powyżej 1 zł zaokrąglonej do 1 "
                         "zł lub bez zmiany ceny brutto sprzedaży"),
          QStringLiteral("Wpisz nowe stawki VAT  - naciśnij 1) lub 2)                         po wyświetleniu "
                         "komunikatu o zmianach kliknij Zapisz zmiany")}) {
        auto* l = new QLabel(t, Frame1);
        l->setWordWrap(true);
        u1->addWidget(l);
    }
    cmdVATBR = Kontrolka<QPushButton>(Frame1, "cmdVATBR", QStringLiteral("1)ze zmiana ceny BrSprz"));
    cmdVATbz = Kontrolka<QPushButton>(Frame1, "cmdVATbz", QStringLiteral("2)bez zmiany ceny BrSprz"));
    u1->addWidget(cmdVATBR);
    u1->addWidget(cmdVATbz);
    uklad->addWidget(Frame1);

    Frame2 = Kontrolka<QGroupBox>(this, "Frame2",
                                  QStringLiteral("Wykonaj przecenę towarów w bazie o stawkę procentową +,-     "));
    auto* u2 = new QHBoxLayout(Frame2);
    txtZMB = Kontrolka<QLineEdit>(Frame2, "txtZMB");
    txtZMB->setAccessibleName(QStringLiteral("Przecena o stawkę procentową"));
    u2->addWidget(txtZMB);
    u2->addWidget(Napis(Frame2, QStringLiteral("%")));
    cmdPrzecenaTowarow =
        Kontrolka<QPushButton>(Frame2, "cmdPrzecenaTowarow", QStringLiteral("Przecena towarów wg  ceny brutto sprzedaży"));
    u2->addWidget(cmdPrzecenaTowarow);
    uklad->addWidget(Frame2);

    auto* wartosc = new QHBoxLayout;
    // The name given here is spelled with Polish letters, unlike the member, so a search by object
    // name has to use this spelling.
    lbOgolnaWartoscZmiany = Kontrolka<QLabel>(this, "lbOgolnaWartośćZmiany", QStringLiteral("Ogólna wartość zmiany"));
    lbWartoscZmiany = Kontrolka<QLabel>(this, "lbWartoscZmiany");
    wartosc->addWidget(lbOgolnaWartoscZmiany);
    wartosc->addWidget(lbWartoscZmiany);
    uklad->addLayout(wartosc);

    // The window opens without the bulk operations; cmdZmianaStawekVAT_Click and cmdPrzecena_Click
    // reveal them. The list type is spelled out because the pointers are of different classes and
    // no common type could be deduced from the braces.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, lbOgolnaWartoscZmiany, lbWartoscZmiany})
        w->hide();

    connect(cmdZapisz, &QPushButton::clicked, this, &frmPodatki::cmdZapisz_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmPodatki::cmdKoniec_Click);
    connect(cmdZmianaStawekVAT, &QPushButton::clicked, this, &frmPodatki::cmdZmianaStawekVAT_Click);
    connect(cmdPrzecena, &QPushButton::clicked, this, &frmPodatki::cmdPrzecena_Click);
    connect(cmdPrzecenaTowarow, &QPushButton::clicked, this, &frmPodatki::cmdPrzecenaTowarow_Click);
    connect(cmdVATBR, &QPushButton::clicked, this, &frmPodatki::cmdVATBR_Click);
    connect(cmdVATbz, &QPushButton::clicked, this, &frmPodatki::cmdVATbz_Click);
    Form_Load();
}

void frmPodatki::Form_Load() {
    const OtwarciePodatkow o = OtworzPodatki(stan_, uslugi_.dialogs);
    if (!o.wczytano) return;  // the boxes and labels stay empty
    // The order must match o.aktualne: index 4 goes to lbG and index 5 to lbE. The labels are
    // written only here, so they keep the rates read at opening even after a save, and
    // zmianaStawek takes them as the old rates.
    QLabel* etykiety[] = {lbA, lbB, lbC, lbD, lbG, lbE};
    for (int s = 0; s < LiczbaStawekFormularza; ++s) etykiety[s]->setText(o.aktualne[s]);
    pokaz(o.formularz);
}

// Counterpart of zbierz: a field added to one must be added to the other, or a save would lose it
// or leave its box stale. The labels with the current rates are not touched.
void frmPodatki::pokaz(const FormularzPodatkow& f) {
    txtStawka1->setText(f.txtStawka1);
    txtStawka2->setText(f.txtStawka2);
    txtStawka3->setText(f.txtStawka3);
    txtStawka4->setText(f.txtStawka4);
    txtProgI->setText(f.txtProgI);
    txtProgII->setText(f.txtProgII);
    txtProgIII->setText(f.txtProgIII);
    txtProgIV->setText(f.txtProgIV);
    txtKwotaUlgi->setText(f.txtKwotaUlgi);
    txtKosztyUzyskania->setText(f.txtKosztyUzyskania);
    txtPoziomKosztow->setText(f.txtPoziomKosztow);
    txtSciezkaDoPlac->setText(f.txtSciezkaDoPlac);
    // Same order as nowe(), so s = 4 fills the G box and s = 5 the E box. The array has six
    // entries, which LiczbaStawekFormularza must not exceed.
    QLineEdit* vat[] = {txtStVATA, txtStVATB, txtStVATC, txtStVATD, txtStVATG, txtStVATE};
    for (int s = 0; s < LiczbaStawekFormularza; ++s) vat[s]->setText(f.txtStVAT[s]);
    QLineEdit* kody[] = {txtAkcyza1, txtAkcyza2, txtAkcyza3};
    QLineEdit* stawki[] = {txtStAkcyzy1, txtStAkcyzy2, txtStAkcyzy3};
    for (int i = 0; i < 3; ++i) {
        kody[i]->setText(f.txtAkcyza[i]);
        stawki[i]->setText(f.txtStAkcyzy[i]);
    }
}

// Copies the texts exactly as typed, with no trimming or number check at this point.
FormularzPodatkow frmPodatki::zbierz() const {
    FormularzPodatkow f;
    f.txtStawka1 = txtStawka1->text();
    f.txtStawka2 = txtStawka2->text();
    f.txtStawka3 = txtStawka3->text();
    f.txtStawka4 = txtStawka4->text();
    f.txtProgI = txtProgI->text();
    f.txtProgII = txtProgII->text();
    f.txtProgIII = txtProgIII->text();
    f.txtProgIV = txtProgIV->text();
    f.txtKwotaUlgi = txtKwotaUlgi->text();
    f.txtKosztyUzyskania = txtKosztyUzyskania->text();
    f.txtPoziomKosztow = txtPoziomKosztow->text();
    f.txtSciezkaDoPlac = txtSciezkaDoPlac->text();
    // Taken from nowe() so that saving and the bulk VAT change share one order of rates.
    f.txtStVAT = nowe();
    f.txtAkcyza = {txtAkcyza1->text(), txtAkcyza2->text(), txtAkcyza3->text()};
    f.txtStAkcyzy = {txtStAkcyzy1->text(), txtStAkcyzy2->text(), txtStAkcyzy3->text()};
    return f;
}

// Reads the old rates back from the labels. If loading failed, all six are empty strings.
StawkiFormularza frmPodatki::aktualne() const {
    return {lbA->text(), lbB->text(), lbC->text(), lbD->text(), lbG->text(), lbE->text()};
}

// Returns what stands in the boxes now, so a bulk VAT change can run on rates not yet saved. The
// instruction in Frame1 accordingly tells the user to save afterwards.
StawkiFormularza frmPodatki::nowe() const {
    return {txtStVATA->text(), txtStVATB->text(), txtStVATC->text(),
            txtStVATD->text(), txtStVATG->text(), txtStVATE->text()};
}

// The form is a local that ZapiszPodatki may adjust, and pokaz then puts the adjusted texts back
// in the boxes. This happens whatever the outcome of the save, as no result is checked.
void frmPodatki::cmdZapisz_Click() {
    FormularzPodatkow f = zbierz();
    ZapiszPodatki(stan_, f, uslugi_.dialogs);
    pokaz(f);  // the number boxes show their points
}

// Unsaved edits are dropped without a question.
void frmPodatki::cmdKoniec_Click() { close(); }

// Both operations share the two total labels, so switching panels leaves the last figure on
// display.
void frmPodatki::cmdZmianaStawekVAT_Click() {
    Frame1->show();
    Frame2->hide();
    lbOgolnaWartoscZmiany->show();
    lbWartoscZmiany->show();
}

void frmPodatki::cmdPrzecena_Click() {
    Frame2->show();
    Frame1->hide();
    lbOgolnaWartoscZmiany->show();
    lbWartoscZmiany->show();
}

// The percentage goes to the core as typed. An empty wartoscZmiany means there is no new figure,
// and the label keeps its earlier text.
void frmPodatki::cmdPrzecenaTowarow_Click() {
    const WynikZmianyTowarow w = PrzecenaTowarow(stan_, txtZMB->text(), uslugi_.dialogs);
    if (w.wartoscZmiany) lbWartoscZmiany->setText(*w.wartoscZmiany);
}

// Common path of both VAT buttons. Old and new rates are paired by index: with 22 on label A and
// 23 in its box, element 0 holds "22" in one list and "23" in the other. The flag chooses between
// changing the gross sale price and keeping it.
void frmPodatki::zmianaStawek(bool zeZmianaCeny) {
    const WynikZmianyTowarow w = ZmianaStawekVat(stan_, aktualne(), nowe(), zeZmianaCeny, uslugi_.dialogs);
    if (w.wartoscZmiany) lbWartoscZmiany->setText(*w.wartoscZmiany);
}

void frmPodatki::cmdVATBR_Click() { zmianaStawek(true); }

void frmPodatki::cmdVATbz_Click() { zmianaStawek(false); }
