#include "ui/sales/frm_korekta_faktury_sprzedazy.h"

#include "core/app/odmowa_otwarcia.h"
#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/sales/siatka_korekty.h"

#include <QCloseEvent>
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

frmKorektaFakturySprzedazy::frmKorektaFakturySprzedazy(AppState& stan, Uslugi& uslugi, OknaZapisanejKorekty okna,
                                                       QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmKorektaFakturySprzedazy"));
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
    naglowek->addWidget(Napis(this, QStringLiteral("Uzasadnienie korekty"), txtUzasadnienie), 2, 0);
    naglowek->addWidget(txtUzasadnienie, 2, 1, 1, 3);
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
    uklad->addLayout(nabywca);

    jest_ = new ModelKorekty(k_.MSFlexGrid7, false, this);
    winno_ = new ModelKorekty(k_.MSFlexGrid8, true, this);
    uklad->addWidget(Napis(this, QStringLiteral("Jest")));
    MSFlexGrid7 = SiatkaKorekty(this, "MSFlexGrid7", jest_, false, [this](int, int) { MSFlexGrid7_Click(); });
    MSFlexGrid7->setAccessibleName(QStringLiteral("Jest"));
    uklad->addWidget(MSFlexGrid7, 1);
    uklad->addWidget(Napis(this, QStringLiteral("Winno być")));
    MSFlexGrid8 = SiatkaKorekty(this, "MSFlexGrid8", winno_, true, [this](int w, int k) { MSFlexGrid8_Click(w, k); });
    MSFlexGrid8->setAccessibleName(QStringLiteral("Winno być"));
    uklad->addWidget(MSFlexGrid8, 1);

    auto* sumy = new QGridLayout;
    lbWartNettoF = Pole(this, "lbWartNettoF");
    lbWartVATF = Pole(this, "lbWartVATF");
    LbWartoscBrSprzF = Pole(this, "LbWartoscBrSprzF");
    lbNetto = Pole(this, "lbNetto");
    lbVAT = Pole(this, "lbVAT");
    LbWartoscBrSprz = Pole(this, "LbWartoscBrSprz");
    lbRazemNettoK = Pole(this, "lbRazemNettoK");
    lbRazemVATK = Pole(this, "lbRazemVATK");
    lbRazemBruttoK = Pole(this, "lbRazemBruttoK");
    lbRoznica = Pole(this, "lbRoznica");
    lbZwrot = Kontrolka<QLabel>(this, "lbZwrot");
    lbSlownie = Kontrolka<QLabel>(this, "lbSlownie");
    Label20 = Kontrolka<QLabel>(this, "Label20");
    lbSlownie->setWordWrap(true);
    Label20->setWordWrap(true);
    sumy->addWidget(Napis(this, QStringLiteral("Netto")), 0, 1);
    sumy->addWidget(Napis(this, QStringLiteral("VAT")), 0, 2);
    sumy->addWidget(Napis(this, QStringLiteral("Brutto")), 0, 3);
    sumy->addWidget(Napis(this, QStringLiteral("Przed korektą")), 1, 0);
    sumy->addWidget(lbWartNettoF, 1, 1);
    sumy->addWidget(lbWartVATF, 1, 2);
    sumy->addWidget(LbWartoscBrSprzF, 1, 3);
    sumy->addWidget(Napis(this, QStringLiteral("Po korekcie")), 2, 0);
    sumy->addWidget(lbNetto, 2, 1);
    sumy->addWidget(lbVAT, 2, 2);
    sumy->addWidget(LbWartoscBrSprz, 2, 3);
    sumy->addWidget(Napis(this, QStringLiteral("Różnica")), 3, 0);
    sumy->addWidget(lbRazemNettoK, 3, 1);
    sumy->addWidget(lbRazemVATK, 3, 2);
    sumy->addWidget(lbRazemBruttoK, 3, 3);
    sumy->addWidget(lbRoznica, 1, 4);
    sumy->addWidget(lbZwrot, 2, 4);
    sumy->addWidget(lbSlownie, 4, 0, 1, 5);
    sumy->addWidget(Label20, 5, 0, 1, 5);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdZapiszKorekte = Kontrolka<QPushButton>(this, "cmdZapiszKorekte", QStringLiteral("&Zapisz zmiany"));
    cmdDrukujKorekte = Kontrolka<QPushButton>(this, "cmdDrukujKorekte", QStringLiteral("&Drukuj korektę"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdZapiszKorekte, cmdDrukujKorekte, cmdKoniec}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);
    connect(cmdZapiszKorekte, &QPushButton::clicked, this, &frmKorektaFakturySprzedazy::cmdZapiszKorekte_Click);
    connect(cmdDrukujKorekte, &QPushButton::clicked, this, &frmKorektaFakturySprzedazy::cmdDrukujKorekte_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKorektaFakturySprzedazy::cmdKoniec_Click);

    // The load: another stock-changing window open leaves this one empty under its form caption.
    if (OdmowaOtwarcia(WierszStrazy::ZapisanaKorekta, stan_, uslugi_.dialogs)) {
        k_.odmowa = true;
        k_.cmdZapiszKorekte = k_.cmdDrukujKorekte = false;
    } else {
        k_ = OtworzZapisanaKorekte(stan_, uslugi_.dialogs);
    }
    pokaz();
}

void frmKorektaFakturySprzedazy::pokaz() {
    setWindowTitle(k_.caption);
    txtNrKorekty->setText(k_.txtNrKorekty);
    txtdataKorekty->setText(k_.txtdataKorekty);
    txtUzasadnienie->setText(k_.txtUzasadnienie);
    const struct {
        QLabel* l;
        const QString& t;
    } etykiety[] = {{lbNrFaktury, k_.lbNrFaktury},     {lbDataSprzedazy, k_.lbDataSprzedazy},
                    {LbMagazyn, k_.LbMagazyn},         {lbMiesiac, k_.lbMiesiac},
                    {lbRok, k_.lbRok},                 {lbMagazynK, k_.lbMagazynK},
                    {lbNazwaFirmy, k_.lbNazwaFirmy},   {lbImie, k_.lbImie},
                    {lbNip, k_.lbNip},                 {lbSkrot, k_.lbSkrot},
                    {lbKod, k_.lbKod},                 {lbPoczta, k_.lbPoczta},
                    {lbMiejscowosc, k_.lbMiejscowosc}, {lbUlica, k_.lbUlica},
                    {lbNumerDomu, k_.lbNumerDomu},     {lbNrLokalu, k_.lbNrLokalu},
                    {lbSposobPlatnosci, k_.lbSposobPlatnosci}, {lbNrSamochodu, k_.lbNrSamochodu},
                    {lbWartNettoF, k_.lbWartNettoF},   {lbWartVATF, k_.lbWartVATF},
                    {LbWartoscBrSprzF, k_.LbWartoscBrSprzF}, {lbNetto, k_.lbNetto},
                    {lbVAT, k_.lbVAT},                 {LbWartoscBrSprz, k_.LbWartoscBrSprz},
                    {lbRazemNettoK, k_.lbRazemNettoK}, {lbRazemVATK, k_.lbRazemVATK},
                    {lbRazemBruttoK, k_.lbRazemBruttoK}, {lbRoznica, k_.lbRoznica},
                    {lbZwrot, k_.lbZwrot},             {lbSlownie, k_.lbSlownie},
                    {Label20, k_.Label20}};
    for (const auto& e : etykiety) e.l->setText(e.t);
    cmdZapiszKorekte->setVisible(k_.cmdZapiszKorekte);
    cmdDrukujKorekte->setVisible(k_.cmdDrukujKorekte);
    jest_->odswiez();
    winno_->odswiez();
}

void frmKorektaFakturySprzedazy::zbierz() {
    k_.txtNrKorekty = txtNrKorekty->text();
    k_.txtdataKorekty = txtdataKorekty->text();
    k_.txtUzasadnienie = txtUzasadnienie->text();
}

void frmKorektaFakturySprzedazy::MSFlexGrid7_Click() {
    if (k_.odmowa) return;
    KliknijPozycjeJest(uslugi_.dialogs);
}

void frmKorektaFakturySprzedazy::MSFlexGrid8_Click(int wiersz, int kolumna) {
    if (k_.odmowa) return;
    zbierz();
    stan_.pozycje.WierszPozycji = wiersz;
    stan_.pozycje.KolumnaPozycji = kolumna;
    ZmienPozycjeZapisanejKorekty(k_, stan_, uslugi_.dialogs);
    pokaz();
}

void frmKorektaFakturySprzedazy::cmdZapiszKorekte_Click() {
    zbierz();
    ZapiszZapisanaKorekte(k_, stan_, uslugi_.dialogs);
    pokaz();
}

void frmKorektaFakturySprzedazy::cmdDrukujKorekte_Click() {
    zbierz();
    DrukujKorekteFaktury(k_, stan_, uslugi_);
}

void frmKorektaFakturySprzedazy::cmdKoniec_Click() {
    ZamknijZapisanaKorekte(stan_, true);
    if (okna_.pokazZestawienie) okna_.pokazZestawienie();
    close();
}

void frmKorektaFakturySprzedazy::closeEvent(QCloseEvent* e) {
    // Closed any way, refused at opening too, the open document is freed.
    ZamknijZapisanaKorekte(stan_, false);
    EdytorMagazynowy::closeEvent(e);
}
