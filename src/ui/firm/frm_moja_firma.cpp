/*
 * Shows and edits the record of one firm, steps through the firms, and chooses the one to work
 * with. Records travel one way through PokazRekord and PokazUstawienia, which fill the controls,
 * and back through ZbierzPola, which gathers them for saving or choosing; the core functions do
 * the storing and the dialogs. numerFirmy_ and liczbaFirm_ hold the position and the number of
 * firms, and the handlers that move, add or delete must keep them in step with what is shown.
 * Colours and the news of a chosen firm reach the main window through the callbacks in glowne_.
 */
#include "ui/firm/frm_moja_firma.h"

#include "core/common/app_state.h"
#include "core/common/kody_pocztowe.h"
#include "core/common/teksty.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/podpisy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The text goes into the record as typed, with no trimming or checking here.
Item PozycjaZPola(const QLineEdit* pole) { return Item::Tekst(pole->text()); }

}  // namespace

frmMojaFirma::frmMojaFirma(AppState& stan, Uslugi& uslugi, OknoGlowneFirmy glowne, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), glowne_(std::move(glowne)) {
    setObjectName(QStringLiteral("frmMojaFirma"));
    setWindowTitle(QStringLiteral("Moja Firma - Płatnik"));
    // The window colour set by UstawKolorOkna is painted over the whole area even when this widget
    // sits inside another one, where Qt would otherwise leave the background to the parent.
    setAutoFillBackground(true);
    // The controls must exist before Form_Load writes to them.
    ZbudujKontrolki();
    Form_Load();
}

void frmMojaFirma::ZbudujKontrolki() {
    auto* uklad = new QVBoxLayout(this);
    auto* siatka = new QGridLayout;
    uklad->addLayout(siatka);
    int wiersz = 0, kolumna = 0;
    QLabel* etykieta = nullptr;  // the label of the last box
    // A label and its box, two pairs a row; a box of a long text (a name, an office, an address, an
    // account number) takes the whole row, so that it shows its text whole.
    enum Szerokosc { Pol, Caly };
    // Places a caption and its box at the running position and moves that on. The grid has four
    // columns, caption and box twice. "Nr" takes columns 0 and 1 of row 0, "Skrót" columns 2 and
    // 3, then row 1 starts; "Nazwa pełna" fills it, with its box spanning three columns. A
    // full-row box met at column 2 first goes to the next row and leaves the half empty. The order
    // of the calls is therefore the layout.
    auto pole = [&](const QString& nazwa, const QString& tekst, const QString& podpowiedz = {},
                    Szerokosc szerokosc = Pol) {
        auto* e = etykieta = new QLabel(tekst, this);
        auto* p = Kontrolka<QLineEdit>(this, nazwa);
        if (!podpowiedz.isEmpty()) p->setToolTip(podpowiedz);
        Podpisz(e, p);
        if (szerokosc == Caly && kolumna != 0) kolumna = 0, ++wiersz;
        siatka->addWidget(e, wiersz, kolumna);
        siatka->addWidget(p, wiersz, kolumna + 1, 1, szerokosc == Caly ? 3 : 1);
        kolumna += szerokosc == Caly ? 4 : 2;
        if (kolumna == 4) kolumna = 0, ++wiersz;
        return p;
    };
    txtNrIdM = pole(QStringLiteral("txtNrIdM"), QStringLiteral("Nr"));
    // The number identifies the record and comes from the core, so it cannot be typed over;
    // ZbierzPola still reads it back from here.
    txtNrIdM->setReadOnly(true);
    // The object name has the letter ó, which the member's name lacks, so a search by object name
    // must use "txtSkrótM"; the delete button's "cmdUsuń" differs in the same way.
    txtSkrotM = pole(QStringLiteral("txtSkrótM"), QStringLiteral("Skrót"), QStringLiteral("Skrót firmy obowiązkowy"));
    txtNazwaM = pole(QStringLiteral("txtNazwaM"), QStringLiteral("Nazwa pełna"),
                     QStringLiteral("Tak jak w ewidencji działalności gospodarczej"), Caly);
    txtNazwiskoM = pole(QStringLiteral("txtNazwiskoM"), QStringLiteral("Nazwisko"));
    txtImieM = pole(QStringLiteral("txtImieM"), QStringLiteral("Imie"));
    txtDowodM = pole(QStringLiteral("txtDowodM"), QStringLiteral("Dowód Os"));
    txtPeselM = pole(QStringLiteral("txtPeselM"), QStringLiteral(" Pesel"));
    txtDataurodzeniaP = pole(QStringLiteral("txtDataurodzeniaP"), QStringLiteral("Data urodzenia"));
    txtKODM = pole(QStringLiteral("txtKODM"), QStringLiteral("Kod"));
    txtPocztM = pole(QStringLiteral("txtPocztM"), QStringLiteral("Poczta"));
    txtMiejscM = pole(QStringLiteral("txtMiejscM"), QStringLiteral("Miejscowość"));
    txtUlicaM = pole(QStringLiteral("txtUlicaM"), QStringLiteral("Ulica"));
    txtNumerDomuM = pole(QStringLiteral("txtNumerDomuM"), QStringLiteral("Numer domu"));
    txtlokM = pole(QStringLiteral("txtlokM"), QStringLiteral("Nr Lokalu"));
    txtGMINM = pole(QStringLiteral("txtGMINM"), QStringLiteral("Gmina "));
    txtPowM = pole(QStringLiteral("txtPowM"), QStringLiteral("Powiat"));
    txtWOJM = pole(QStringLiteral("txtWOJM"), QStringLiteral("Województwo"));
    txtUrzadSkarbowyM = pole(QStringLiteral("txtUrzadSkarbowyM"), QStringLiteral("Urząd Skarbowy"), {}, Caly);
    txtNumerUrzeduSkarbowego = pole(QStringLiteral("txtNumerUrzeduSkarbowego"), QStringLiteral("Nr UrzęduSkarb"));
    txtTelM = pole(QStringLiteral("txtTelM"), QStringLiteral("Telefon"));
    txtMail = pole(QStringLiteral("txtMail"), QStringLiteral("e-mail"), {}, Caly);
    txtNIPpes = pole(QStringLiteral("txtNIPpes"), QStringLiteral("Nip "));
    txtRegonM = pole(QStringLiteral("txtRegonM"), QStringLiteral("Regon"));
    txtKontoM[0] = pole(QStringLiteral("txtKontoM(0)"), QStringLiteral("Konto 1"), {}, Caly);
    txtKontoM[1] = pole(QStringLiteral("txtKontoM(1)"), QStringLiteral("Konto 2"), {}, Caly);
    txtEU = pole(QStringLiteral("txtEU"), QStringLiteral("Kod Kraju Nip"), QStringLiteral("Jezeli NIP EU To pisz PL"));
    txtKodSiedziby = pole(QStringLiteral("txtKodSiedziby"), QStringLiteral("Kod Kraju Siedziby"));
    txtKodGrupyTowarowej = pole(QStringLiteral("txtKodGrupyTowarowej"), QStringLiteral("Kod GrupyTowarowej"));
    txtNRBDO = pole(QStringLiteral("txtNRBDO"), QStringLiteral("Nr BDO"));
    txtSymbolMagazynu = pole(QStringLiteral("txtSymbolMagazynu"), QStringLiteral("Symbol magazynu"));
    txtRodzajPlatnika = pole(QStringLiteral("txtRodzajPlatnika"), QStringLiteral("Osoba fizyczna  (F   ,  N)"));
    txtNazwaSkrocona = pole(QStringLiteral("txtNazwaSkrocona"), QStringLiteral("Nazwa skrócona jak do ZUS"), {}, Caly);
    txtKasaFiskalna = pole(QStringLiteral("txtKasaFiskalna"),
                           QStringLiteral("Drukarka fiskalna port  (1,2, 3, 12,13) Kasa fiskalna 4"),
                           QStringLiteral("Brak drukarki lub kasy =0 "));
    // The longest label goes over two lines rather than widen its column; at its narrowest it still takes
    // the height of its lines.
    etykieta->setWordWrap(true);
    // Half the text's width plus four average characters, since a break between words seldom falls
    // exactly in the middle: a 400-pixel text with 7-pixel characters gives 200 + 28 = 228. This
    // must stay between the calls for txtKasaFiskalna and txtHasloW, because the next call to pole
    // points etykieta at another label.
    const int dwieLinie = etykieta->fontMetrics().horizontalAdvance(etykieta->text()) / 2 +
                          4 * etykieta->fontMetrics().averageCharWidth();
    etykieta->setMinimumSize(dwieLinie, etykieta->heightForWidth(dwieLinie));
    txtHasloW = pole(QStringLiteral("txtHasloW"), QStringLiteral("Hasło stanowiska"));
    txtHasloW->setEchoMode(QLineEdit::Password);

    auto* podatek = new QLabel(QStringLiteral("Sposób rozliczenia podatku "), this);
    cmbPodatek = Kontrolka<QComboBox>(this, QStringLiteral("cmbPodatek"));
    // Editable so that setCurrentText can show a stored form of taxation that is not one of the
    // two listed; a fixed list would ignore such a text.
    cmbPodatek->setEditable(true);
    cmbPodatek->addItems({QStringLiteral("Podatek liniowy"), QStringLiteral("Zasady ogólne")});
    // Adding items to an empty box selects the first one, so the default has to be set explicitly.
    cmbPodatek->setCurrentText(QStringLiteral("Zasady ogólne"));
    Podpisz(podatek, cmbPodatek);
    // This row uses fixed columns and counts on the running position being at column 0. It is,
    // because the two half-row boxes after the last full one, fiscal printer and password,
    // complete their row. One more half-row box before this point would leave the position at
    // column 2, and these controls would land on top of it.
    siatka->addWidget(podatek, wiersz, 0);
    siatka->addWidget(cmbPodatek, wiersz, 1);
    auto* magazyny = new QLabel(QStringLiteral("Magazyny"), this);
    cmbMagazyny = Kontrolka<QComboBox>(this, QStringLiteral("cmbMagazyny"));
    Podpisz(magazyny, cmbMagazyny);
    siatka->addWidget(magazyny, wiersz, 2);
    siatka->addWidget(cmbMagazyny, wiersz, 3);
    // A box of half a row holds a street or a town of 36 letters; a box of a whole row, twice that and
    // its caption: a firm's full name as registered.
    const int pol = fontMetrics().averageCharWidth() * 36;
    siatka->setColumnMinimumWidth(1, pol);
    siatka->setColumnMinimumWidth(3, pol);

    auto* rzad = new QHBoxLayout;
    uklad->addLayout(rzad);
    auto* ramkaSkrotu = new QGroupBox(QStringLiteral("Skrót nazwy własnej Firmy"), this);
    auto* us = new QHBoxLayout(ramkaSkrotu);
    lbNazwaFirmyM = Kontrolka<QLabel>(ramkaSkrotu, QStringLiteral("lbNazwaFirmyM"));
    us->addWidget(lbNazwaFirmyM);
    us->addWidget(new QLabel(QStringLiteral("od  1 .... do "), ramkaSkrotu));
    lbOstatni = Kontrolka<QLabel>(ramkaSkrotu, QStringLiteral("lbOstatni"));
    us->addWidget(lbOstatni);
    rzad->addWidget(ramkaSkrotu);

    // Radio buttons exclude one another among the children of one parent. The account pair and the
    // VAT pair need separate boxes, or ticking one pair would untick the other.
    auto* konta = new QGroupBox(this);
    auto* uk = new QHBoxLayout(konta);
    Option1 = Kontrolka<QRadioButton>(konta, QStringLiteral("Option1"), QStringLiteral("Konto1"));
    Option2 = Kontrolka<QRadioButton>(konta, QStringLiteral("Option2"), QStringLiteral("Konto2"));
    uk->addWidget(Option1);
    uk->addWidget(Option2);
    rzad->addWidget(konta);

    auto* vat = new QGroupBox(QStringLiteral("Wyliczanie Vat od"), this);
    auto* uv = new QHBoxLayout(vat);
    Option3 = Kontrolka<QRadioButton>(vat, QStringLiteral("Option3"), QStringLiteral("WartNetto"));
    Option3->setToolTip(QStringLiteral("VAT od cen jednostkowych netto"));
    Option4 = Kontrolka<QRadioButton>(vat, QStringLiteral("Option4"), QStringLiteral("WartBrutto"));
    Option4->setToolTip(QStringLiteral("VAT od wartosci pozycji netto"));
    // One of the pair is ticked from the start, so wartNetto has a definite value even when no
    // settings are loaded.
    Option3->setChecked(true);
    uv->addWidget(Option3);
    uv->addWidget(Option4);
    rzad->addWidget(vat);

    auto* kolory = new QGroupBox(QStringLiteral("Kolor tła panelu głównego"), this);
    auto* ukol = new QHBoxLayout(kolory);
    for (int i = 0; i < 4; ++i) {
        Check[i] = Kontrolka<QCheckBox>(kolory, QStringLiteral("Check%1").arg(i + 1), QString::number(i + 1));
        ukol->addWidget(Check[i]);
        // clicked is emitted for the user's clicks but not by setChecked, so code that ticks a box
        // itself must call Check_Click afterwards. The numbers passed run from 1 while the array
        // starts at 0.
        connect(Check[i], &QCheckBox::clicked, this, [this, i] { Check_Click(i + 1); });
    }
    rzad->addWidget(kolory);

    auto* przyciski = new QHBoxLayout;
    uklad->addLayout(przyciski);
    // Creates a button, ties it to its handler and adds it to the row, so the order of the calls
    // below is the order on screen.
    auto przycisk = [&](const QString& nazwa, const QString& tekst, void (frmMojaFirma::*h)()) {
        auto* p = Kontrolka<QPushButton>(this, nazwa, tekst);
        connect(p, &QPushButton::clicked, this, h);
        przyciski->addWidget(p);
        return p;
    };
    cmdWstecz = przycisk(QStringLiteral("cmdWstecz"), QStringLiteral("<-"), &frmMojaFirma::cmdWstecz_Click);
    cmdNext = przycisk(QStringLiteral("cmdNext"), QStringLiteral("->"), &frmMojaFirma::cmdNext_Click);
    cmdZnajdz = przycisk(QStringLiteral("cmdZnajdz"), QStringLiteral("z&Najdź"), &frmMojaFirma::cmdZnajdz_Click);
    cmdDodaj = przycisk(QStringLiteral("cmdDodaj"), QStringLiteral("&Dodaj"), &frmMojaFirma::cmdDodaj_Click);
    cmdUsun = przycisk(QStringLiteral("cmdUsuń"), QStringLiteral("&Usuń"), &frmMojaFirma::cmdUsun_Click);
    cmdZmianyM = przycisk(QStringLiteral("cmdZmianyM"), QStringLiteral("&Zapisz Zmiany"), &frmMojaFirma::cmdZmianyM_Click);
    cmdKoniecM = przycisk(QStringLiteral("cmdKoniecM"), QStringLiteral("W&ybierz"), &frmMojaFirma::cmdKoniecM_Click);

    // As clicked ignores setChecked, ticking an account while the form loads does not write to
    // stan_.wlasna.
    connect(Option1, &QRadioButton::clicked, this, &frmMojaFirma::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmMojaFirma::Option2_Click);
    // activated comes from the user's choice alone; filling the list or setting its index in
    // Form_Load brings up no message.
    connect(cmbMagazyny, qOverload<int>(&QComboBox::activated), this, [this] { cmbMagazyny_Click(); });
    connect(txtKasaFiskalna, &QLineEdit::textChanged, this, &frmMojaFirma::txtKasaFiskalna_Change);
    // setText emits textChanged again, but the second time the text equals its upper case and the
    // chain ends: "f" becomes "F", and "F" is left alone. PokazRekord passes through here too, so
    // a stored small letter is shown as a capital.
    connect(txtRodzajPlatnika, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper()) txtRodzajPlatnika->setText(t.toUpper());
    });
    // Each key in the postal code: a full code fills the address from the code list; Enter moves on.
    NaKlawisz(txtKODM, [this](QKeyEvent* k) {
        // Six characters make a full code with its dash, such as 00-950. The search leaves its
        // result in stan_.adres, so the boxes are copied from there straight after it. The street
        // is left for the user to type.
        if (txtKODM->text().size() == 6) {
            SzukajKoduPocztowego(txtKODM->text(), stan_);
            const AdresZKodu& a = stan_.adres;
            txtMiejscM->setText(a.AdresMiejscowosc);
            txtPocztM->setText(a.AdresPoczta);
            txtWOJM->setText(a.AdresWojewodztwo);
            txtPowM->setText(a.AdresPowiat);
            txtGMINM->setText(a.AdresGmina);
        }
        // True is returned for Enter alone, after the focus has moved to the town; the other keys
        // return false.
        if (!KlawiszEnter(k)) return false;
        txtMiejscM->setFocus();
        return true;
    });
}

void frmMojaFirma::Form_Load() {
    const ZaladowanieOknaFirmy w = ZaladujOknoFirmy(stan_, uslugi_.dialogs);
    // Without a first firm the record boxes stay empty, while the password and the warehouses
    // below are still filled in.
    if (w.pierwsza) {
        PokazRekord(w.pierwsza->rekord, false);
        numerFirmy_ = TekstNumeruFirmy(1);
        liczbaFirm_ = w.liczbaFirm;
        lbOstatni->setText(TekstNumeruFirmy(liczbaFirm_));
        // Values other than 0 and 1 leave both accounts unticked. They match the texts "0" and "1"
        // that Option1_Click and Option2_Click store.
        if (w.wyborKonta == 0) Option1->setChecked(true);
        if (w.wyborKonta == 1) Option2->setChecked(true);
    }
    txtHasloW->setText(stan_.dostep.HasloStanowiska);
    cmbMagazyny->addItems(w.magazyny);
    // A negative index means no warehouse was matched, and the list stays as addItems left it.
    if (w.wybranyMagazyn >= 0) cmbMagazyny->setCurrentIndex(w.wybranyMagazyn);
    if (w.pierwsza) PokazUstawienia(w.pierwsza->ustawienia);
}

// Copies a record into the controls and is the counterpart of ZbierzPola: a field added to one
// must be added to the other, or it would be shown and not saved, or saved without having been
// shown. skrotWielkimi concerns the caption lbNazwaFirmyM, as the box gets the short name in
// capitals either way; cmdZnajdz_Click is the caller that passes true.
void frmMojaFirma::PokazRekord(const Firma& f, bool skrotWielkimi) {
    // Showing a stored port must not look like the user typing one: without the blocker
    // txtKasaFiskalna_Change would run, with whatever dialogs the core opens there.
    const QSignalBlocker blokada(txtKasaFiskalna);
    txtNrIdM->setText(f.NumerFirmy.tekst());
    txtSkrotM->setText(f.SkrotFirmy.tekst().toUpper());
    lbNazwaFirmyM->setText(skrotWielkimi ? f.SkrotFirmy.tekst().toUpper() : f.SkrotFirmy.tekst());
    const std::pair<QLineEdit*, const Item*> pary[] = {
        {txtNazwaM, &f.NazwaFirmy},          {txtNazwiskoM, &f.NazwiskoWlasciciela},
        {txtKODM, &f.KodPocztowyFirmy},      {txtUrzadSkarbowyM, &f.UrzadSkarbowyFirmy},
        {txtUlicaM, &f.UlicaFirmy},          {txtNumerDomuM, &f.NumerDomuFirmy},
        {txtKontoM[0], &f.KontoFirmy1},      {txtKontoM[1], &f.KontoFirmy2},
        {txtSymbolMagazynu, &f.SymbolMagazynu}, {txtNIPpes, &f.NipFirmy},
        {txtRegonM, &f.RegonFirmy},          {txtPowM, &f.PowiatFirmy},
        {txtWOJM, &f.WojewodztwoFirmy},      {txtlokM, &f.NumerLokaluFirmy},
        {txtGMINM, &f.GminaFirmy},           {txtTelM, &f.TelefonFirmy},
        {txtMiejscM, &f.MiejscowoscFirmy},   {txtRodzajPlatnika, &f.RodzajPlatnika},
        {txtPocztM, &f.PocztaFirmy},         {txtPeselM, &f.PeselWlasciciela},
        {txtDataurodzeniaP, &f.DataUrodzeniaWlasciciela}, {txtImieM, &f.ImieWlasciciela},
        {txtDowodM, &f.DowodWlasciciela},    {txtNazwaSkrocona, &f.NazwaSkroconaFirmy},
        {txtKasaFiskalna, &f.PortKasyFiskalnej}, {txtMail, &f.EmailFirmy},
    };
    for (const auto& [pole, item] : pary) pole->setText(item->tekst());
    // Four boxes share one packed field of the record. When it cannot be unpacked, both country
    // codes fall back to PL.
    if (const auto kody = RozpakujKodyFirmy(f.KodyFirmy.tekst())) {
        txtEU->setText(kody->KodKrajuNip);
        txtKodSiedziby->setText(kody->KodKrajuSiedziby);
        txtKodGrupyTowarowej->setText(kody->KodGrupyTowarowej);
        txtNRBDO->setText(kody->NumerBdo);
    } else {
        txtEU->setText(QStringLiteral("PL"));
        txtKodSiedziby->setText(QStringLiteral("PL"));
    }
    // A record without a form of taxation shows the same default as a freshly built window.
    cmbPodatek->setCurrentText(f.FormaOpodatkowania.pusty() ? QStringLiteral("Zasady ogólne")
                                                            : f.FormaOpodatkowania.tekst());
}

void frmMojaFirma::PokazUstawienia(const std::optional<WidokUstawien>& u) {
    // No settings means leave the controls alone, so callers can pass the core's result on without
    // testing it.
    if (!u) return;
    (u->wartBrutto ? Option4 : Option3)->setChecked(true);
    // Colour numbers start at 1, with 0 for none: 3 ticks Check[2]. Check_Click is called by hand
    // because setChecked does not emit clicked; it clears the other boxes and paints the window.
    if (u->zaznaczonyKolor > 0) {
        Check[u->zaznaczonyKolor - 1]->setChecked(true);
        Check_Click(u->zaznaczonyKolor);
    }
    KolorGlowny(u->kolorGlowny);
    txtNumerUrzeduSkarbowego->setText(u->kodUrzedu);
}

void frmMojaFirma::UstawKolorOkna(const KolorRgb& kolor) {
    // The palette is copied and one role changed, so the other colours keep their values. This
    // paints the form alone; the main window's panel goes through KolorGlowny.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(kolor.r, kolor.g, kolor.b));
    setPalette(p);
}

void frmMojaFirma::KolorGlowny(const std::optional<KolorRgb>& kolor) {
    // Both tests matter: the core may give no colour, and calling an empty std::function throws.
    if (kolor && glowne_.kolorPanelu) glowne_.kolorPanelu(*kolor);
}

// Gathers the controls into the structure that saving and choosing share. Fields of the record not
// set here keep the defaults of a new Firma. The choice between the two accounts is not part of
// it, as the option handlers put that straight into stan_.wlasna.
PolaFirmy frmMojaFirma::ZbierzPola() const {
    PolaFirmy p;
    Firma& r = p.rekord;
    r.NumerFirmy = PozycjaZPola(txtNrIdM);
    // PokazRekord shows the short name in capitals, so an untouched record hands it back in
    // capitals.
    r.SkrotFirmy = PozycjaZPola(txtSkrotM);
    r.NazwaFirmy = PozycjaZPola(txtNazwaM);
    r.NazwiskoWlasciciela = PozycjaZPola(txtNazwiskoM);
    r.KodPocztowyFirmy = PozycjaZPola(txtKODM);
    r.UrzadSkarbowyFirmy = PozycjaZPola(txtUrzadSkarbowyM);
    r.UlicaFirmy = PozycjaZPola(txtUlicaM);
    r.NumerDomuFirmy = PozycjaZPola(txtNumerDomuM);
    r.KontoFirmy1 = PozycjaZPola(txtKontoM[0]);
    r.KontoFirmy2 = PozycjaZPola(txtKontoM[1]);
    r.SymbolMagazynu = PozycjaZPola(txtSymbolMagazynu);
    r.NipFirmy = PozycjaZPola(txtNIPpes);
    r.RegonFirmy = PozycjaZPola(txtRegonM);
    r.PowiatFirmy = PozycjaZPola(txtPowM);
    r.WojewodztwoFirmy = PozycjaZPola(txtWOJM);
    r.NumerLokaluFirmy = PozycjaZPola(txtlokM);
    r.GminaFirmy = PozycjaZPola(txtGMINM);
    r.TelefonFirmy = PozycjaZPola(txtTelM);
    r.MiejscowoscFirmy = PozycjaZPola(txtMiejscM);
    r.RodzajPlatnika = PozycjaZPola(txtRodzajPlatnika);
    r.PocztaFirmy = PozycjaZPola(txtPocztM);
    r.PeselWlasciciela = PozycjaZPola(txtPeselM);
    r.DataUrodzeniaWlasciciela = PozycjaZPola(txtDataurodzeniaP);
    r.ImieWlasciciela = PozycjaZPola(txtImieM);
    r.DowodWlasciciela = PozycjaZPola(txtDowodM);
    r.NazwaSkroconaFirmy = PozycjaZPola(txtNazwaSkrocona);
    r.FormaOpodatkowania = Item::Tekst(cmbPodatek->currentText());
    r.PortKasyFiskalnej = PozycjaZPola(txtKasaFiskalna);
    r.EmailFirmy = PozycjaZPola(txtMail);
    // Assigned by position, so the order must match the members of the codes structure.
    p.kody = {txtEU->text(), txtKodSiedziby->text(), txtKodGrupyTowarowej->text(), txtNRBDO->text()};
    for (int i = 0; i < 4; ++i) p.kolory[static_cast<std::size_t>(i)] = Check[i]->isChecked();
    // One flag covers the pair: when Option3 is not ticked, Option4 is the one chosen.
    p.wartNetto = Option3->isChecked();
    p.numerUrzedu = txtNumerUrzeduSkarbowego->text();
    p.hasloStanowiska = txtHasloW->text();
    return p;
}

void frmMojaFirma::cmdNext_Click() {
    // The core decides where a step may lead from the current number and the count of firms. The
    // number it returns is taken over even if no record comes with it, and the display changes
    // just for the parts that are present.
    const KrokFirmy k = NastepnaFirma(stan_, numerFirmy_, liczbaFirm_);
    numerFirmy_ = k.numer;
    if (k.pokazana) PokazRekord(k.pokazana->rekord, false);
    PokazUstawienia(k.ustawienia);
}

void frmMojaFirma::cmdWstecz_Click() {
    // Mirrors cmdNext_Click with the step going back, under the same rules for missing parts.
    const KrokFirmy k = PoprzedniaFirma(stan_, numerFirmy_, liczbaFirm_);
    numerFirmy_ = k.numer;
    if (k.pokazana) PokazRekord(k.pokazana->rekord, false);
    PokazUstawienia(k.ustawienia);
}

void frmMojaFirma::cmdZnajdz_Click() {
    const std::optional<PokazanaFirma> z = ZnajdzFirme(stan_, uslugi_.dialogs);
    // With nothing found the shown firm and the position stay as they were.
    if (!z) return;
    PokazRekord(z->rekord, true);
    // The position follows the found record, so the arrows continue from that firm and not from
    // the one shown before the search.
    numerFirmy_ = z->rekord.NumerFirmy.tekst();
    PokazUstawienia(z->ustawienia);
}

void frmMojaFirma::cmdDodaj_Click() {
    const WynikDodaniaFirmy w = DodajFirme(stan_, uslugi_.dialogs);
    // On refusal the form still shows the former firm, and the position still belongs to it.
    if (!w.dodano) return;
    numerFirmy_ = w.rekord.NumerFirmy.tekst();
    // The count has to grow together with the number, since both are passed to the stepping
    // functions.
    liczbaFirm_ = w.liczbaFirm;
    txtNrIdM->setText(numerFirmy_);
    txtSkrotM->setText(w.rekord.SkrotFirmy.tekst());
    for (QLineEdit* p : {txtNazwaSkrocona, txtNazwaM, txtNazwiskoM, txtImieM, txtDowodM, txtKODM, txtUrzadSkarbowyM,
                         txtUlicaM, txtNumerDomuM, txtKontoM[0], txtKontoM[1], txtNIPpes, txtRegonM, txtGMINM, txtWOJM,
                         txtMail, txtTelM})
        p->clear();
    lbNazwaFirmyM->clear();
    // The new firm stands last, so its number is also the upper end of the range shown in the
    // frame.
    lbOstatni->setText(numerFirmy_);
}

void frmMojaFirma::cmdUsun_Click() {
    const WynikUsunieciaFirmy w = UsunFirme(stan_, uslugi_.dialogs);
    // The count and the record to show are separate results, each used if present. When a record
    // comes, the display returns to the first firm and the position is set back to 1 with it.
    if (w.liczbaFirm) {
        liczbaFirm_ = *w.liczbaFirm;
        lbOstatni->setText(TekstNumeruFirmy(liczbaFirm_));
    }
    if (w.pierwsza) {
        PokazRekord(*w.pierwsza, false);
        numerFirmy_ = TekstNumeruFirmy(1);
        PokazUstawienia(w.ustawienia);
    }
}

void frmMojaFirma::cmdZmianyM_Click() {
    // Runs before the lines below because they read stan_, where the short name of the chosen firm
    // and the stored password are kept. The caption changes after a successful save, while the
    // password box is refreshed either way.
    const WynikZapisuFirmy w = ZapiszFirme(stan_, uslugi_.dialogs, ZbierzPola());
    KolorGlowny(w.kolorGlowny);
    if (w.zapisano) lbNazwaFirmyM->setText(stan_.firma.SkrotFirmyWybranej);
    txtHasloW->setText(stan_.dostep.HasloStanowiska);  // the stored form, never the typed password
}

void frmMojaFirma::cmdKoniecM_Click() {
    // Choosing a firm also hands over the boxes as they stand, not just the number. The result
    // leads to one of three endings: close the window, stay open, or hide and tell the main
    // window.
    const WynikWyboruFirmy w = WybierzFirme(stan_, uslugi_.dialogs, uslugi_.clock, ZbierzPola(), uslugi_.sejf);
    // PokazUstawienia is not used here because it would send the panel colour on its own; in this
    // path the colour goes along with poWyborzeFirmy.
    if (w.ustawienia) {
        (w.ustawienia->wartBrutto ? Option4 : Option3)->setChecked(true);
        if (w.ustawienia->zaznaczonyKolor > 0) {
            // Ticked as a click ticks it: the other boxes are cleared, so a later save keeps this code.
            Check[w.ustawienia->zaznaczonyKolor - 1]->setChecked(true);
            Check_Click(w.ustawienia->zaznaczonyKolor);
        }
    }
    if (w.zamknijOkno) {
        close();
        return;
    }
    // The window stays open with the texts as typed, password included, so the user can correct
    // them and try again.
    if (!w.ukryjOkno) return;
    txtHasloW->setText(stan_.dostep.HasloStanowiska);
    // The window is hidden before the callback, so it is out of the way while the main window
    // reacts to the new firm. The callback may be empty and is tested first.
    hide();
    if (glowne_.poWyborzeFirmy) glowne_.poWyborzeFirmy(w.kolorGlowny);
}

// Keeps at most one colour ticked and paints the form with it. The argument runs from 1 to 4, as 0
// or 5 would index outside Check. Number 2 keeps Check[1] and clears indexes 0, 2 and 3.
void frmMojaFirma::Check_Click(int numer) {
    QCheckBox* box = Check[numer - 1];
    // Unticking the chosen box ends here: no colour is then ticked, and the window keeps the one
    // it has.
    if (!box->isChecked()) return;
    if (const auto kolor = KolorPanelu(QString::number(numer))) UstawKolorOkna(*kolor);
    // setChecked does not emit clicked, so clearing the others does not come back into this
    // method.
    for (int i = 0; i < 4; ++i)
        if (i != numer - 1) Check[i]->setChecked(false);
}

void frmMojaFirma::Option1_Click() {
    // The account number is copied at the moment of the click, so it is the text then in the box,
    // saved or not.
    stan_.wlasna.AktywneKonto = txtKontoM[0]->text();
    stan_.wlasna.WyborKonta = QStringLiteral("0");
}

void frmMojaFirma::Option2_Click() {
    // Same as for the first account, with "1" as the code that Form_Load later reads as the second
    // one.
    stan_.wlasna.AktywneKonto = txtKontoM[1]->text();
    stan_.wlasna.WyborKonta = QStringLiteral("1");
}

void frmMojaFirma::cmbMagazyny_Click() {
    // The notice comes after the choice is already made; it has a single button and its answer is
    // not read, so it cannot take the choice back.
    uslugi_.dialogs.Komunikat(QStringLiteral(" Zmiana magazynu spowoduje zmianę numeracji dokumentów !"), Przyciski::OK,
                              Ikona::Informacja, QStringLiteral(" Ustalenie aktywnego magazynu towarów do MM"));
}

void frmMojaFirma::txtKasaFiskalna_Change() {
    // The core may answer with a different text than the one typed, and that text replaces the
    // user's.
    const QString t = ZmianaPortuKasy(stan_, uslugi_.dialogs, txtKasaFiskalna->text());
    if (t != txtKasaFiskalna->text()) {
        // Writing the corrected text would emit textChanged and enter this method again, asking
        // the core a second time about its own answer. Comparing first also leaves the cursor in
        // place when nothing changed.
        const QSignalBlocker blokada(txtKasaFiskalna);
        txtKasaFiskalna->setText(t);
    }
}

