#include "ui/sales/frm_korekta_pozycji_rachunku.h"

#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/sales/siatka_korekty.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* Pole(QWidget* r, const char* nazwa) {
    auto* l = Kontrolka<QLabel>(r, nazwa);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(16, u'0')));
    return l;
}
}  // namespace

frmKorektaPozycjiRachunku::frmKorektaPozycjiRachunku(AppState& stan, Uslugi& uslugi, OknaKorektyPozycji okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmKorektaPozycjiRachunku"));
    setWindowTitle(QStringLiteral("Korekta pozycji rachunku nr"));
    auto* uklad = new QVBoxLayout(this);

    auto* naglowek = new QGridLayout;
    lbNrFaktury = Pole(this, "lbNrFaktury");
    lbDataSprzedazy = Pole(this, "lbDataSprzedazy");
    LbMagazyn = Pole(this, "LbMagazyn");
    lbMiesiac = Pole(this, "lbMiesiac");
    lbRok = Pole(this, "lbRok");
    lbMagazynK = Pole(this, "lbMagazynK");
    txtNrKorekty = Kontrolka<QLineEdit>(this, "txtNrKorekty");
    txtdataKorekty = Kontrolka<QLineEdit>(this, "txtdataKorekty");
    txtUzasadnienie = Kontrolka<QLineEdit>(this, "txtUzasadnienie");
    txtUzasadnienie->setMinimumWidth(txtUzasadnienie->fontMetrics().horizontalAdvance(QString(27, u'W')));
    cmbTaxFree = Kontrolka<QComboBox>(this, "cmbTaxFree");
    cmbTaxFree->addItems({QStringLiteral("Korekta Sprzedaży"), QStringLiteral("Korekta TAX FREE")});
    cmbWalutaKL = Kontrolka<QComboBox>(this, "cmbWalutaKL");
    cmbWalutaKL->addItems({QStringLiteral("PLN"), QStringLiteral("EUR")});
    naglowek->addWidget(Napis(this, QStringLiteral("Numer korygowanej faktury "), lbNrFaktury), 0, 0);
    naglowek->addWidget(lbNrFaktury, 0, 1);
    naglowek->addWidget(Napis(this, QStringLiteral("Data korygowanej faktury "), lbDataSprzedazy), 0, 2);
    naglowek->addWidget(lbDataSprzedazy, 0, 3);
    naglowek->addWidget(LbMagazyn, 0, 4);
    naglowek->addWidget(lbMiesiac, 0, 5);
    naglowek->addWidget(lbRok, 0, 6);
    naglowek->addWidget(Napis(this, QStringLiteral("Numer korekty"), txtNrKorekty), 1, 0);
    naglowek->addWidget(txtNrKorekty, 1, 1);
    naglowek->addWidget(Napis(this, QStringLiteral("Data korekty"), txtdataKorekty), 1, 2);
    naglowek->addWidget(txtdataKorekty, 1, 3);
    naglowek->addWidget(lbMagazynK, 1, 4);
    naglowek->addWidget(cmbTaxFree, 1, 5, 1, 2);
    naglowek->addWidget(Napis(this, QStringLiteral("Uzasadnienie korekty"), txtUzasadnienie), 2, 0);
    naglowek->addWidget(txtUzasadnienie, 2, 1, 1, 3);
    naglowek->addWidget(Napis(this, QStringLiteral("Waluta faktury"), cmbWalutaKL), 2, 4);
    naglowek->addWidget(cmbWalutaKL, 2, 5);
    uklad->addLayout(naglowek);

    auto* nabywca = new QGridLayout;
    lbNazwaFirmy = Pole(this, "lbNazwaFirmy");
    lbImie = Pole(this, "lbImie");
    lbNip = Pole(this, "lbNip");
    lbSkrot = Pole(this, "lbSkrot");
    lbKod = Pole(this, "lbKod");
    lbPoczta = Pole(this, "lbPoczta");
    lbMiejscowosc = Pole(this, "lbMiejscowosc");
    lbUlica = Pole(this, "lbUlica");
    lbNumerDomu = Pole(this, "lbNumerDomu");
    lbNrLokalu = Pole(this, "lbNrLokalu");
    lbSposobPlatnosci = Pole(this, "lbSposobPlatnosci");
    lbNrSamochodu = Pole(this, "lbNrSamochodu");
    lbUwagi = Pole(this, "lbUwagi");
    nabywca->addWidget(Napis(this, QStringLiteral("Nazwa Firmy"), lbNazwaFirmy), 0, 0);
    nabywca->addWidget(lbNazwaFirmy, 0, 1, 1, 3);
    nabywca->addWidget(lbImie, 0, 4, 1, 2);
    nabywca->addWidget(Napis(this, QStringLiteral("NIP"), lbNip), 0, 6);
    nabywca->addWidget(lbNip, 0, 7);
    nabywca->addWidget(lbSkrot, 0, 8);
    nabywca->addWidget(Napis(this, QStringLiteral("Adres"), lbKod), 1, 0);
    QLabel* const adres[] = {lbKod, lbPoczta, lbMiejscowosc, lbUlica, lbNumerDomu, lbNrLokalu};
    for (int i = 0; i < 6; ++i) nabywca->addWidget(adres[i], 1, i + 1);
    nabywca->addWidget(Napis(this, QStringLiteral("Sposób płatności"), lbSposobPlatnosci), 2, 0);
    nabywca->addWidget(lbSposobPlatnosci, 2, 1, 1, 2);
    nabywca->addWidget(lbNrSamochodu, 2, 3);
    nabywca->addWidget(lbUwagi, 2, 4, 1, 3);
    uklad->addLayout(nabywca);

    auto* instrukcja = Kontrolka<QLabel>(
        this, "Label21",
        QStringLiteral("1. Wskaz poz do korekty w górnej tabeli               2.  Popraw odpowiednia poz na dole                 "
                       "    3.  Zmiana w ilości przez wpisanie tylko na minus(-). 4 . Na plus tylko nowa faktura   "));
    instrukcja->setWordWrap(true);
    uklad->addWidget(instrukcja);

    jest_ = new ModelKorekty(k_.MSFlexGrid7, false, this);
    winno_ = new ModelKorekty(k_.MSFlexGrid8, true, this);
    uklad->addWidget(Napis(this, QStringLiteral("Jest")));
    MSFlexGrid7 = SiatkaKorekty(this, "MSFlexGrid7", jest_, false, [this](int w, int) { MSFlexGrid7_Click(w); });
    MSFlexGrid7->setAccessibleName(QStringLiteral("Jest"));
    uklad->addWidget(MSFlexGrid7, 1);
    uklad->addWidget(Napis(this, QStringLiteral("Winno być")));
    MSFlexGrid8 = SiatkaKorekty(this, "MSFlexGrid8", winno_, true, [this](int w, int k) { MSFlexGrid8_Click(w, k); });
    MSFlexGrid8->setAccessibleName(QStringLiteral("Winno być"));
    uklad->addWidget(MSFlexGrid8, 1);

    auto* sumy = new QGridLayout;
    LbWartoscBrSprzF = Pole(this, "LbWartoscBrSprzF");
    LbWartoscBrSprz = Pole(this, "LbWartoscBrSprz");
    lbNetto = Pole(this, "lbNetto");
    lbVAT = Pole(this, "lbVAT");
    lbRoznica = Pole(this, "lbRoznica");
    lbZwrot = Kontrolka<QLabel>(this, "lbZwrot");
    lbSlownie = Kontrolka<QLabel>(this, "lbSlownie");
    lbSlownie->setWordWrap(true);
    sumy->addWidget(Napis(this, QStringLiteral("Wartość faktury"), LbWartoscBrSprzF), 0, 0);
    sumy->addWidget(LbWartoscBrSprzF, 0, 1);
    sumy->addWidget(Napis(this, QStringLiteral("Netto"), lbNetto), 0, 2);
    sumy->addWidget(lbNetto, 0, 3);
    sumy->addWidget(Napis(this, QStringLiteral("VAT"), lbVAT), 0, 4);
    sumy->addWidget(lbVAT, 0, 5);
    sumy->addWidget(Napis(this, QStringLiteral("Brutto"), LbWartoscBrSprz), 0, 6);
    sumy->addWidget(LbWartoscBrSprz, 0, 7);
    sumy->addWidget(Napis(this, QStringLiteral("Różnica"), lbRoznica), 1, 0);
    sumy->addWidget(lbRoznica, 1, 1);
    sumy->addWidget(lbZwrot, 1, 2, 1, 2);
    sumy->addWidget(Napis(this, QStringLiteral("Słownie"), lbSlownie), 2, 0);
    sumy->addWidget(lbSlownie, 2, 1, 1, 7);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdZapiszKorekte = Kontrolka<QPushButton>(this, "cmdZapiszKorekte", QStringLiteral("&Zapisz korektę"));
    cmdDrukujKorekte = Kontrolka<QPushButton>(this, "cmdDrukujKorekte", QStringLiteral("&Drukuj korekte"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdZapiszKorekte, cmdDrukujKorekte, cmdKoniec}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);
    connect(cmdZapiszKorekte, &QPushButton::clicked, this, &frmKorektaPozycjiRachunku::cmdZapiszKorekte_Click);
    connect(cmdDrukujKorekte, &QPushButton::clicked, this, &frmKorektaPozycjiRachunku::cmdDrukujKorekte_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKorektaPozycjiRachunku::cmdKoniec_Click);

    // The load.
    if (okna_.zamknijZestawienie) okna_.zamknijZestawienie();
    k_ = OtworzKorektePozycji(stan_, uslugi_.dialogs);
    pokaz();
    if (!k_.MSFlexGrid7.empty()) MSFlexGrid7->scrollToBottom();
}

void frmKorektaPozycjiRachunku::pokaz() {
    setWindowTitle(k_.caption);
    txtNrKorekty->setText(k_.txtNrKorekty);
    txtdataKorekty->setText(k_.txtdataKorekty);
    txtUzasadnienie->setText(k_.txtUzasadnienie);
    cmbTaxFree->setCurrentText(k_.cmbTaxFree);
    cmbWalutaKL->setCurrentText(k_.cmbWalutaKL);
    const struct {
        QLabel* l;
        const QString& t;
    } etykiety[] = {{lbNrFaktury, k_.lbNrFaktury},   {lbDataSprzedazy, k_.lbDataSprzedazy},
                    {LbMagazyn, k_.LbMagazyn},       {lbMiesiac, k_.lbMiesiac},
                    {lbRok, k_.lbRok},               {lbMagazynK, k_.lbMagazynK},
                    {lbNazwaFirmy, k_.lbNazwaFirmy}, {lbImie, k_.lbImie},
                    {lbNip, k_.lbNip},               {lbSkrot, k_.lbSkrot},
                    {lbKod, k_.lbKod},               {lbPoczta, k_.lbPoczta},
                    {lbMiejscowosc, k_.lbMiejscowosc}, {lbUlica, k_.lbUlica},
                    {lbNumerDomu, k_.lbNumerDomu},   {lbNrLokalu, k_.lbNrLokalu},
                    {lbSposobPlatnosci, k_.lbSposobPlatnosci}, {lbNrSamochodu, k_.lbNrSamochodu},
                    {lbUwagi, k_.lbUwagi},           {LbWartoscBrSprzF, k_.LbWartoscBrSprzF},
                    {LbWartoscBrSprz, k_.LbWartoscBrSprz}, {lbNetto, k_.lbNetto},
                    {lbVAT, k_.lbVAT},               {lbRoznica, k_.lbRoznica},
                    {lbZwrot, k_.lbZwrot},           {lbSlownie, k_.lbSlownie}};
    for (const auto& e : etykiety) e.l->setText(e.t);
    cmdZapiszKorekte->setVisible(k_.cmdZapiszKorekte);
    jest_->odswiez();
    winno_->odswiez();
}

void frmKorektaPozycjiRachunku::zbierz() {
    k_.txtNrKorekty = txtNrKorekty->text();
    k_.txtdataKorekty = txtdataKorekty->text();
    k_.txtUzasadnienie = txtUzasadnienie->text();
    k_.cmbTaxFree = cmbTaxFree->currentText();
    k_.cmbWalutaKL = cmbWalutaKL->currentText();
}

void frmKorektaPozycjiRachunku::MSFlexGrid7_Click(int wiersz) {
    zbierz();
    stan_.siatka.WierszSiatki = wiersz;
    stan_.siatka.KolumnaSiatki = 0;
    WybierzPozycjeKorekty(k_, stan_, uslugi_.dialogs);
    pokaz();
}

void frmKorektaPozycjiRachunku::MSFlexGrid8_Click(int wiersz, int kolumna) {
    zbierz();
    stan_.pozycje.WierszPozycji = wiersz;
    stan_.pozycje.KolumnaPozycji = kolumna;
    ZmienPozycjeKorekty(k_, stan_, uslugi_.dialogs);
    pokaz();
}

void frmKorektaPozycjiRachunku::cmdZapiszKorekte_Click() {
    zbierz();
    const bool zapisano = ZapiszKorektePozycji(k_, stan_, uslugi_.dialogs);
    pokaz();
    if (!zapisano) return;
    if (okna_.zamknijZestawienie) okna_.zamknijZestawienie();
    if (okna_.pokazZapisanaKorekte) okna_.pokazZapisanaKorekte();
}

void frmKorektaPozycjiRachunku::cmdDrukujKorekte_Click() {
    zbierz();
    DrukujKorektePozycji(k_, stan_, uslugi_);
}

void frmKorektaPozycjiRachunku::cmdKoniec_Click() {
    koniec_ = true;
    close();
    koniec_ = false;
}

void frmKorektaPozycjiRachunku::closeEvent(QCloseEvent* e) {
    zbierz();
    bool zapisano = false;
    if (!ZamknijKorektePozycji(k_, stan_, uslugi_.dialogs, &zapisano)) {
        pokaz();
        e->ignore();
        return;
    }
    if (koniec_) ZamknijKorektePozycji(stan_);
    EdytorMagazynowy::closeEvent(e);
    if (zapisano && okna_.pokazZapisanaKorekte) okna_.pokazZapisanaKorekte();
}
