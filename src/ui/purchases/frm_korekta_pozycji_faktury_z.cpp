/*
 * Shows the lines of a purchase invoice as they are beside the lines as they should be, with the
 * resulting difference. The data lives in k_, which the constructor loads for the invoice chosen
 * in the shared state. A click in either line grid first collects the boxes into k_ with zbierz,
 * leaves the clicked cell in the shared state, lets a function from outside the window work on
 * both, and redraws with pokaz. The three grids keep no data of their own: their models read k_
 * directly, so they show a change only after a refresh.
 */
#include "ui/purchases/frm_korekta_pozycji_faktury_z.h"

#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaKorektyZakupu;

// Both grids share one list of 21 captions, and the second one replaces three of them. The
// positions follow the KolumnaKorektyZakupu constants, so a column added here also needs a width
// in Szerokosc.
QStringList Naglowki(bool winno) {
    QStringList n = {"Nr.kol", "Nazwa towaru- usługi", "CenaNetto", "Ilość ", "WarNetto", " VAT", "WarBrutto",
                     "J.Miary", "CNetSprz", "Marża", "CBrSprz", "DataZakupu", "Gr.Rabat", " P K W i U", "DataSprzed",
                     "NrFakt.Zakupu", "Nr.Katalogowy", " Dostawca    ", "Nr.Towaru", "GR.Towaru", "IndexT"};
    if (winno) {
        n[K::Nr] = QStringLiteral("Nr.poz");
        n[K::CenaNetto] = QStringLiteral("CNetto");
        n[K::CNetSprz] = QStringLiteral("CSprz");
    }
    return n;
}

// Widths are in twips, 1440 to the inch, so 600 is 40 pixels at 96 dpi. The second grid has two
// exceptions: WarNetto grows from 1000 to 1100 and PKWiU shrinks from 1300 to 1100. The last
// column, IndexT, has width 0. k is not checked and must lie between 0 and 20.
int Szerokosc(int k, bool winno) {
    static const int twipy[] = {600, 4000, 1000, 800, 1000, 500, 1000, 800, 1000, 1000, 1000,
                                1000, 800, 1300, 1100, 1200, 2500, 1500, 1200, 1200, 0};
    if (winno && (k == K::WarNetto || k == K::PKWiU)) return 1100;
    return twipy[k];
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa) {
    auto* l = Kontrolka<QLabel>(rodzic, nazwa);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Keeps an empty label visible as a sunken box, so the layout holds its shape before the data
    // arrives.
    l->setMinimumWidth(60);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

// The same builder serves both grids; winno picks the widths and the accessible name, which is
// what tells the two apart for a screen reader.
QTableView* SiatkaKorekty(QWidget* rodzic, const char* nazwa, ModelWierszy* model, bool winno) {
    QTableView* s = Siatka(rodzic, nazwa, model, QAbstractItemView::SingleSelection);
    s->setAccessibleName(QString::fromUtf8(winno ? "Winno być" : "Jest"));
    SzerokosciKolumn(s, [winno](int k) { return Szerokosc(k, winno); }, 0);
    return s;
}

// Column 0 of the "Jest" grid is bold and red.
QVariant WygladJest(int, int kolumna, int rola) {
    if (kolumna != K::Nr) return {};
    if (rola == Qt::ForegroundRole) return QColor(255, 0, 0);
    if (rola == Qt::FontRole) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

}  // namespace

// Builds the window first and loads the data last. The models are created while k_ is empty and
// keep reading the same object, so the later assignment to k_ is enough to give them their rows.
// okna_ may hold empty callbacks; each is tested before it is called.
frmKorektaPozycjiFakturyZ::frmKorektaPozycjiFakturyZ(AppState& stan, Uslugi& uslugi, OknaKorektyPozycjiZakupu okna,
                                                     QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmKorektaPozycjiFakturyZ"));
    setWindowTitle(QStringLiteral("Korekta pozycji faktury zakupu"));
    auto* uklad = new QVBoxLayout(this);

    // The corrected invoice and the correction's number and date.
    auto* naglowek = new QGridLayout;
    txtNrFaktKorygowanej = Kontrolka<QLineEdit>(this, "txtNrFaktKorygowanej");
    txtDataFakKoryg = Kontrolka<QLineEdit>(this, "txtDataFakKoryg");
    txtNrKorekty = Kontrolka<QLineEdit>(this, "txtNrKorekty");
    txtdataKorekty = Kontrolka<QLineEdit>(this, "txtdataKorekty");
    cmbWalutaKL = Kontrolka<QComboBox>(this, "cmbWalutaKL");
    cmbWalutaKL->addItems({QStringLiteral("PLN"), QStringLiteral("EUR")});
    List1 = Kontrolka<QListWidget>(this, "List1");
    List1->addItems({QStringLiteral("VAT"), QStringLiteral("RC ")});
    // Sized for exactly two entries: a row hint of 17 and a frame of 1 give 17 * 2 + 2 * 1 + 4 =
    // 40 pixels. The entries must already be in the list, because a list without rows gives no
    // usable row height.
    List1->setMaximumHeight(List1->sizeHintForRow(0) * 2 + 2 * List1->frameWidth() + 4);
    List1->setMaximumWidth(80);
    List1->setAccessibleName(QStringLiteral("Typ Fakt"));
    const struct {
        const char* napis;
        QWidget* pole;
    } pola[] = {{"Numer Faktury korygowanej", txtNrFaktKorygowanej}, {"Data Fakt. Korygow", txtDataFakKoryg},
                {"Numer korekty", txtNrKorekty},                      {"Data korekty", txtdataKorekty},
                {"Waluta faktury", cmbWalutaKL},                      {"Typ Fakt", List1}};
    // Each caption goes in row 0 with its field below it in row 1. The column advances only in the
    // second call, so both land in the same one.
    int kol = 0;
    for (const auto& p : pola) {
        naglowek->addWidget(Napis(this, QString::fromUtf8(p.napis), p.pole), 0, kol);
        naglowek->addWidget(p.pole, 1, kol++);
    }
    uklad->addLayout(naglowek);

    // The supplier and the invoice, as the labels show them.
    auto* dostawca = new QGridLayout;
    lbNrFaktury = Etykieta(this, "lbNrFaktury");
    lbDataSprzedazy = Etykieta(this, "lbDataSprzedazy");
    lbNazwaFirmy = Etykieta(this, "lbNazwaFirmy");
    lbImie = Etykieta(this, "lbImie");
    lbKod = Etykieta(this, "lbKod");
    lbPoczta = Etykieta(this, "lbPoczta");
    lbMiejscowosc = Etykieta(this, "lbMiejscowosc");
    lbUlica = Etykieta(this, "lbUlica");
    lbNumerDomu = Etykieta(this, "lbNumerDomu");
    lbNrLokalu = Etykieta(this, "lbNrLokalu");
    lbNip = Etykieta(this, "lbNip");
    lbSkrot = Etykieta(this, "lbSkrot");
    lbSposobPlatnosci = Etykieta(this, "lbSposobPlatnosci");
    lbMagazyn = Etykieta(this, "lbMagazyn");
    lbMiesiac = Etykieta(this, "lbMiesiac");
    lbRok = Etykieta(this, "lbRok");
    lbMagazynK = Etykieta(this, "lbMagazynK");
    for (QLabel* l : {lbMagazyn, lbMiesiac, lbRok, lbMagazynK}) l->setMinimumWidth(40);
    dostawca->addWidget(Napis(this, QStringLiteral("Numer korygowanej faktury "), lbNrFaktury), 0, 0);
    dostawca->addWidget(lbNrFaktury, 0, 1);
    dostawca->addWidget(lbMagazyn, 0, 2);
    dostawca->addWidget(lbMiesiac, 0, 3);
    dostawca->addWidget(lbRok, 0, 4);
    dostawca->addWidget(lbMagazynK, 0, 5);
    dostawca->addWidget(Napis(this, QStringLiteral("Data korygowanej faktury "), lbDataSprzedazy), 0, 6);
    dostawca->addWidget(lbDataSprzedazy, 0, 7);
    dostawca->addWidget(Napis(this, QStringLiteral("Sposób płatności"), lbSposobPlatnosci), 0, 8);
    dostawca->addWidget(lbSposobPlatnosci, 0, 9);
    dostawca->addWidget(Napis(this, QStringLiteral("Nazwa Firmy"), lbNazwaFirmy), 1, 0);
    dostawca->addWidget(lbNazwaFirmy, 1, 1, 1, 5);
    dostawca->addWidget(lbImie, 1, 6, 1, 2);
    dostawca->addWidget(lbSkrot, 1, 8);
    dostawca->addWidget(Napis(this, QStringLiteral("NIP"), lbNip), 1, 9);
    dostawca->addWidget(lbNip, 1, 10);
    dostawca->addWidget(Napis(this, QStringLiteral("Adres"), lbKod), 2, 0);
    dostawca->addWidget(lbKod, 2, 1);
    dostawca->addWidget(lbPoczta, 2, 2, 1, 2);
    dostawca->addWidget(lbMiejscowosc, 2, 4, 1, 2);
    dostawca->addWidget(lbUlica, 2, 6, 1, 2);
    dostawca->addWidget(lbNumerDomu, 2, 8);
    dostawca->addWidget(lbNrLokalu, 2, 9);
    uklad->addLayout(dostawca);

    // The two line grids.
    const auto komorka = [](const std::vector<WierszKorektyZakupu>& w) {
        // The reference leads to the vector inside k_, not to a copy, and assigning a new k_ keeps
        // that vector in place. The indexes are unchecked; the row count given to the model comes
        // from the same vector and keeps the rows in range.
        return [&w](int r, int k) { return w[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]; };
    };
    jest_ = new ModelWierszy(Naglowki(false), [this] { return static_cast<int>(k_.MSFlexGrid7.size()); },
                             komorka(k_.MSFlexGrid7), this);
    jest_->ustawWyglad(WygladJest);
    winno_ = new ModelWierszy(Naglowki(true), [this] { return static_cast<int>(k_.MSFlexGrid8.size()); },
                              komorka(k_.MSFlexGrid8), this);
    MSFlexGrid7 = SiatkaKorekty(this, "MSFlexGrid7", jest_, false);
    MSFlexGrid8 = SiatkaKorekty(this, "MSFlexGrid8", winno_, true);
    uklad->addWidget(Napis(this, QStringLiteral("Jest"), MSFlexGrid7));
    uklad->addWidget(MSFlexGrid7, 2);
    uklad->addWidget(Napis(this, QString::fromUtf8("Winno być"), MSFlexGrid8));
    uklad->addWidget(MSFlexGrid8, 2);
    // Rows are passed counted from 1 and columns from 0, so the first cell arrives as 1, 0. The
    // grid below uses the same rule.
    connect(MSFlexGrid7, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid7_Click(i.row() + 1, i.column()); });
    connect(MSFlexGrid8, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid8_Click(i.row() + 1, i.column()); });

    // The difference to the book and the totals.
    auto* dol = new QHBoxLayout;
    auto* ramka = Kontrolka<QGroupBox>(this, "Frame1", QString::fromUtf8("Róznica do księgi"));
    auto* r = new QHBoxLayout(ramka);
    roznica_ = new ModelWierszy({QStringLiteral("StawkaVAT"), QStringLiteral("WartNetto"), QStringLiteral("KwotaVAT "),
                                 QStringLiteral("WartBrutt")},
                                [this] { return static_cast<int>(k_.MSFlexGrid1.size()); },
                                [this](int w, int k) { return k_.MSFlexGrid1[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]; },
                                this);
    MSFlexGrid1 = Siatka(ramka, "MSFlexGrid1", roznica_, QAbstractItemView::NoSelection);
    MSFlexGrid1->setAccessibleName(QString::fromUtf8("Róznica do księgi"));
    SzerokosciKolumn(MSFlexGrid1, [](int) { return 1200; }, 0);
    // Wide enough for the four columns of 1200 twips, with 30 pixels to spare. At 15 twips to the
    // pixel that is 4800 / 15 + 30 = 350 pixels.
    MSFlexGrid1->setMinimumWidth(Piksele(4 * 1200) + 30);
    cmdWylicz = Kontrolka<QPushButton>(ramka, "cmdWylicz", QStringLiteral("W Y L I C Z"));
    r->addWidget(MSFlexGrid1);
    r->addWidget(cmdWylicz, 0, Qt::AlignTop);
    dol->addWidget(ramka, 1);

    auto* sumy = new QGridLayout;
    LbWartoscBrSprzF = Etykieta(this, "LbWartoscBrSprzF");
    lbRoznica = Etykieta(this, "lbRoznica");
    lbZwrot = Kontrolka<QLabel>(this, "lbZwrot");
    lbSlownie = Kontrolka<QLabel>(this, "lbSlownie");
    lbSlownie->setWordWrap(true);
    lbSlownie->setMinimumWidth(360);
    sumy->addWidget(Napis(this, QStringLiteral("Wartość faktury brutto"), LbWartoscBrSprzF), 0, 0);
    sumy->addWidget(LbWartoscBrSprzF, 0, 1);
    sumy->addWidget(Napis(this, QString::fromUtf8("Różnica"), lbRoznica), 1, 0);
    sumy->addWidget(lbRoznica, 1, 1);
    sumy->addWidget(lbZwrot, 1, 2);
    sumy->addWidget(Napis(this, QString::fromUtf8("Słownie"), lbSlownie), 2, 0);
    sumy->addWidget(lbSlownie, 2, 1, 1, 3);
    cmdZapiszKorekte = Kontrolka<QPushButton>(this, "cmdZapiszKorekte", QString::fromUtf8("&Zapisz korektę"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    sumy->addWidget(cmdZapiszKorekte, 3, 1);
    sumy->addWidget(cmdKoniec, 3, 2);
    dol->addLayout(sumy, 1);
    uklad->addLayout(dol);

    connect(cmdWylicz, &QPushButton::clicked, this, &frmKorektaPozycjiFakturyZ::cmdWylicz_Click);
    connect(cmdZapiszKorekte, &QPushButton::clicked, this, &frmKorektaPozycjiFakturyZ::cmdZapiszKorekte_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);

    // The load, for the invoice the editor handed over.
    k_ = OtworzKorektePozycjiZakupu(stan_, stan_.dokument.WybranaFakturaZakupu, uslugi_.dialogs);
    // Must come before the scrolling below, since it refreshes the models and only then do the
    // loaded rows have valid indexes.
    pokaz();
    if (!k_.otwarta) {
        // A close called inside the constructor would come before the caller can show the window.
        // The zero timer puts it off until the event loop runs. Tied to this object, it does
        // nothing if the window is deleted first.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // Brings the last line to the top of the view; with 5 lines that is index 4. The test for
    // empty lines avoids asking for row -1.
    if (!k_.MSFlexGrid7.empty()) MSFlexGrid7->scrollTo(jest_->index(static_cast<int>(k_.MSFlexGrid7.size()) - 1, 0),
                                                      QAbstractItemView::PositionAtTop);
}

// Writes k_ over the boxes, labels and grids, so text typed since the last zbierz is replaced by
// what k_ holds. The choice in List1 is not written back and stays as the user left it.
void frmKorektaPozycjiFakturyZ::pokaz() {
    setWindowTitle(k_.caption.isEmpty() ? QStringLiteral("Korekta pozycji faktury zakupu") : k_.caption);
    txtNrFaktKorygowanej->setText(k_.txtNrFaktKorygowanej);
    txtDataFakKoryg->setText(k_.txtDataFakKoryg);
    txtNrKorekty->setText(k_.txtNrKorekty);
    txtdataKorekty->setText(k_.txtdataKorekty);
    cmbWalutaKL->setCurrentText(k_.cmbWalutaKL);
    // Without this flag the sixteen labels of the supplier and invoice keep their earlier text.
    // lbMagazynK is set below in either case.
    if (k_.etykiety) {
        const struct {
            QLabel* l;
            const QString& t;
        } etykiety[] = {{lbNrFaktury, k_.lbNrFaktury},   {lbDataSprzedazy, k_.lbDataSprzedazy},
                        {lbNazwaFirmy, k_.lbNazwaFirmy}, {lbImie, k_.lbImie},
                        {lbKod, k_.lbKod},               {lbPoczta, k_.lbPoczta},
                        {lbMiejscowosc, k_.lbMiejscowosc}, {lbUlica, k_.lbUlica},
                        {lbNumerDomu, k_.lbNumerDomu},   {lbNrLokalu, k_.lbNrLokalu},
                        {lbNip, k_.lbNip},               {lbSkrot, k_.lbSkrot},
                        {lbSposobPlatnosci, k_.lbSposobPlatnosci}, {lbMagazyn, k_.lbMagazyn},
                        {lbMiesiac, k_.lbMiesiac},       {lbRok, k_.lbRok}};
        for (const auto& e : etykiety) e.l->setText(e.t);
    }
    lbMagazynK->setText(k_.lbMagazynK);
    LbWartoscBrSprzF->setText(k_.LbWartoscBrSprzF);
    lbRoznica->setText(k_.lbRoznica);
    lbZwrot->setText(k_.lbZwrot);
    lbSlownie->setText(k_.lbSlownie);
    // k_ decides whether saving is offered, so each redraw can show or hide the button.
    cmdZapiszKorekte->setVisible(k_.cmdZapiszKorekte);
    jest_->odswiez();
    winno_->odswiez();
    roznica_->odswiez();
}

// Takes over what the user can edit outside the grids. It has to run before work on k_ that needs
// those values, and before pokaz, which would put the old ones back.
void frmKorektaPozycjiFakturyZ::zbierz() {
    k_.txtNrFaktKorygowanej = txtNrFaktKorygowanej->text();
    k_.txtDataFakKoryg = txtDataFakKoryg->text();
    k_.txtNrKorekty = txtNrKorekty->text();
    k_.txtdataKorekty = txtdataKorekty->text();
    k_.cmbWalutaKL = cmbWalutaKL->currentText();
    // A list can have a current item that is not selected, so both are tested. With nothing
    // selected the type is stored as an empty text.
    k_.List1 = List1->currentItem() && List1->currentItem()->isSelected() ? List1->currentItem()->text() : QString();
}

// The function called here gets no cell of its own, so the row and column must be in the shared
// state before the call. The redraw follows whatever it returns, because k_ may have changed.
void frmKorektaPozycjiFakturyZ::MSFlexGrid7_Click(int wiersz, int kolumna) {
    zbierz();
    stan_.siatka.WierszSiatki = wiersz;
    stan_.siatka.KolumnaSiatki = kolumna;
    if (WybierzPozycjeKorektyZakupu(k_, stan_, uslugi_.dialogs)) MSFlexGrid8->scrollToBottom();
    pokaz();
}

// Uses the pozycje fields where the upper grid uses siatka, so a click in one grid does not
// overwrite the cell remembered for the other.
void frmKorektaPozycjiFakturyZ::MSFlexGrid8_Click(int wiersz, int kolumna) {
    zbierz();
    stan_.pozycje.WierszPozycji = wiersz;
    stan_.pozycje.KolumnaPozycji = kolumna;
    ZmienPozycjeKorektyZakupu(k_, stan_, uslugi_.dialogs);
    pokaz();
}

// The calculation gets k_ alone, without the shared state or the dialogs. Its result appears only
// through pokaz, which refreshes the difference grid and the labels.
void frmKorektaPozycjiFakturyZ::cmdWylicz_Click() {
    WyliczRozniceKorektyZakupu(k_);
    pokaz();
}

// The boxes are collected first, so the number and date typed last are the ones saved. The window
// is redrawn even after a failed save, but the list is closed only after a successful one.
void frmKorektaPozycjiFakturyZ::cmdZapiszKorekte_Click() {
    zbierz();
    const bool zapisano = ZapiszKorektePozycjiZakupu(k_, stan_, uslugi_.dialogs);
    pokaz();
    if (zapisano && okna_.zamknijZestawienie) okna_.zamknijZestawienie();
}

// Tells the closing step whether the invoice editor is still open; a callback that was not
// supplied counts as closed. It runs on every close event, including the one from the timer when
// the correction could not be opened.
void frmKorektaPozycjiFakturyZ::closeEvent(QCloseEvent* e) {
    ZamknijKorektePozycjiZakupu(stan_, okna_.edytorOtwarty && okna_.edytorOtwarty());
    QWidget::closeEvent(e);
}
