/*
 * Lists the TAX FREE documents of a month, with an optional filter by customer, and opens, deletes
 * or prints them. The constructor runs the plain listing and cmdPokazZmiany_Click the filtered
 * one; both hand their result to pokaz(), which stores it in z_ and fills the model and the
 * totals. Grid row r is z_.wiersze[r], and the handlers rely on that. Opening a document also
 * writes the customer's data into the shared stan_. Other windows are reached through callbacks in
 * okna_, which may be unset.
 */
#include "ui/excise/frm_zestawienie_taxfree.h"

#include "core/app/odmowa_otwarcia.h"
#include "core/common/app_state.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/common/rejestr_miesiaca.h"
#include "ui/common/wyglad.h"
#include "ui/excise/frm_tax_free.h"
#include "ui/sales/model_zestawienia_dokumentow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaTaxFree;
// Fourteen widths in the order of K, matched by position with the headings below. A column added
// to K needs an entry in both: here a missing one would silently become 0.
const int kSzerokosci[K::Liczba] = {550, 950, 1050, 2500, 2000, 1400, 1200, 1000, 1200, 1000, 900, 800, 600, 1000};
QStringList Naglowki() {
    return {QStringLiteral("Nr.kol"),        QStringLiteral("Nr.TAXFREE"),     QStringLiteral("DataFaktur"),
            QStringLiteral("Nazwa firmy(Nazwisko)"), QStringLiteral("Nazwa firmy(Imie)"), QStringLiteral(" NIP      "),
            QStringLiteral("Wartość Netto"), QStringLiteral("Wartość VAT"),    QStringLiteral("Wartość Brutto"),
            QStringLiteral("W tym EUR"),     QStringLiteral("Data kursu"),     QStringLiteral("Kurs NBP"),
            QStringLiteral("RodzajF"),       QStringLiteral("NrFakturyS")};
}
}  // namespace

// Opening the register also changes shared state: MagazynDokumentu is set to the firm's own
// SymbolMagazynu, and this window does not put the earlier value back.
frmZestawienieTAXFREE::frmZestawienieTAXFREE(AppState& stan, Uslugi& uslugi, OknaZestawieniaTaxFree okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmZestawienieTAXFREE"));
    setWindowTitle(QStringLiteral("Zestawienie TAXFREE za miesiac"));
    auto* uklad = new QVBoxLayout(this);

    auto* filtry = new QGridLayout;
    const PolaRejestruMiesiaca pola = PolaMiesiacaRoku(this, filtry, "txtMM", QStringLiteral("Miesiac    (TAXFREE)"), true);
    txtMM = pola.mm;
    txtRok = pola.rok;
    // The object name is spelled with "ó" and the member without it, so a lookup by name needs the
    // Polish spelling.
    txtNazwaLubSkrot = Kontrolka<QLineEdit>(this, "txtNazwaLubSkrót");
    txtNIPK = Kontrolka<QLineEdit>(this, "txtNIPK");
    auto* l5 = Kontrolka<QLabel>(this, "Label5", QStringLiteral("Nazwa klienta  lub Skrót"));
    Podpisz(l5, txtNazwaLubSkrot);
    auto* l11 = Kontrolka<QLabel>(this, "Label11", QStringLiteral("NIP"));
    Podpisz(l11, txtNIPK);
    filtry->addWidget(l5, 0, 2);
    filtry->addWidget(txtNazwaLubSkrot, 1, 2);
    filtry->addWidget(l11, 0, 3);
    filtry->addWidget(txtNIPK, 1, 3);
    cmdPokazZmiany = Kontrolka<QPushButton>(this, "cmdPokazZmiany", QStringLiteral("&Pokaż zmiany"));
    filtry->addWidget(cmdPokazZmiany, 1, 4);
    filtry->addWidget(Kontrolka<QLabel>(this, "Label10",
                                        QStringLiteral("Nazwa Klienta pusta= wszystkie z miesiąca,  TAXFREE = puste wszystkie z roku  ")),
                      2, 0, 1, 5);
    filtry->addWidget(Kontrolka<QLabel>(this, "Label3", QStringLiteral("Korekta, edycja, podgląd=kliknij na  nr TAXFREE |  ")), 3, 0,
                      1, 5);
    // Column 5 holds nothing and takes up the spare width, which keeps the filter boxes together
    // on the left.
    filtry->setColumnStretch(5, 1);
    uklad->addLayout(filtry);

    model_ = new ModelZestawieniaDokumentow(Naglowki(), K::NrTAXFREE, K::Nazwisko, this);
    MSFlexGrid12 = Siatka(this, "MSFlexGrid12", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid12->setAccessibleName(QStringLiteral("Dokumenty TAXFREE miesiąca"));
    for (int k = 0; k < K::Liczba; ++k) SzerokoscKolumny(MSFlexGrid12, k, kSzerokosci[k]);
    MSFlexGrid12->setMinimumWidth(std::min(SzerokoscNaKolumny(MSFlexGrid12), 1240));
    uklad->addWidget(MSFlexGrid12);

    auto* sumy = new QGridLayout;
    lbRazemNetto = Kontrolka<QLabel>(this, "lbRazemNetto");
    LbRazemVAT = Kontrolka<QLabel>(this, "LbRazemVAT");
    LbRazemBrutto = Kontrolka<QLabel>(this, "LbRazemBrutto");
    lbRazemWaluta = Kontrolka<QLabel>(this, "lbRazemWaluta");
    const std::pair<const char*, const char*> podpisy[] = {
        {"Label6", "Razem Netto"}, {"Label7", "Razem VAT"}, {"Label8", "Razem Brutto"}, {"Label4", "PLN w tym"}};
    // Matched with podpisy by index. The labels have to exist by now, because their pointers are
    // copied into the array.
    QLabel* const etykiety[] = {lbRazemNetto, LbRazemVAT, LbRazemBrutto, lbRazemWaluta};
    for (int k = 0; k < 4; ++k) {
        auto* p = Kontrolka<QLabel>(this, podpisy[k].first, QString::fromUtf8(podpisy[k].second));
        Podpisz(p, etykiety[k]);
        sumy->addWidget(p, 0, k);
        sumy->addWidget(etykiety[k], 1, k);
    }
    // Placed in the row of the values, right after lbRazemWaluta, so that the unit reads as part
    // of that total.
    sumy->addWidget(Kontrolka<QLabel>(this, "Label9", QStringLiteral("EUR")), 1, 4);
    sumy->setColumnStretch(5, 1);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    CmdUsunFakture = Kontrolka<QPushButton>(this, "CmdUsunFakture", QStringLiteral("&Usuń TAXFREE"));
    CmdDrukujZestawienie = Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("&Drukuj zestawienie"));
    cmdNumeracjaRachunkow = Kontrolka<QPushButton>(this, "cmdNumeracjaRachunków", QStringLiteral("&Numeracja rachunków"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {CmdUsunFakture, CmdDrukujZestawienie, cmdNumeracjaRachunkow, cmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(std::min(Piksele(16500), 1260), 620);

    // The handler counts rows from 1, the view from 0, hence the + 1.
    connect(MSFlexGrid12, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1, i.column()); });
    connect(cmdPokazZmiany, &QPushButton::clicked, this, &frmZestawienieTAXFREE::cmdPokazZmiany_Click);
    connect(CmdUsunFakture, &QPushButton::clicked, this, &frmZestawienieTAXFREE::CmdUsunFakture_Click);
    connect(CmdDrukujZestawienie, &QPushButton::clicked, this, &frmZestawienieTAXFREE::CmdDrukujZestawienie_Click);
    connect(cmdNumeracjaRachunkow, &QPushButton::clicked, this, &frmZestawienieTAXFREE::cmdNumeracjaRachunkow_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmZestawienieTAXFREE::cmdKoniec_Click);

    // Form_Load: the month of the working date.
    stan_.dokument.MagazynDokumentu = stan_.wlasna.SymbolMagazynu;
    // The boxes must be filled before the next line reads them for the first listing.
    MiesiacRokDaty(txtMM, txtRok, stan_.data.DataListy);
    // The first listing takes no name or NIP; those two boxes count only once cmdPokazZmiany_Click
    // runs.
    pokaz(ListujTaxFree(stan_, txtMM->text(), txtRok->text(), uslugi_.dialogs));
}

void frmZestawienieTAXFREE::pokaz(std::optional<ZestawienieTaxFree> z) {
    if (!z) return;  // a refused box or an unreadable table leaves the register as it was
    // Stored before the model is filled, so that the model, the totals and the later handlers all
    // work from the same listing.
    z_ = std::move(*z);
    std::vector<QStringList> wiersze;
    for (const WierszZestawieniaTaxFree& w : z_.wiersze) wiersze.emplace_back(w.kolumny.begin(), w.kolumny.end());
    // A filtered listing passes the index of NrFakturyS, the last heading, where a plain one
    // passes the full count K::Liczba.
    model_->ustaw(std::move(wiersze), z_.filtrowane ? K::NrFakturyS : K::Liczba);
    lbRazemNetto->setText(z_.lbRazemNetto);
    LbRazemVAT->setText(z_.LbRazemVAT);
    LbRazemBrutto->setText(z_.LbRazemBrutto);
    lbRazemWaluta->setText(z_.lbRazemWaluta);
}

void frmZestawienieTAXFREE::cmdPokazZmiany_Click() {
    // When the listing yields nothing, pokaz() returns early and the old rows stay, while the
    // boxes keep the new entries.
    pokaz(ListujTaxFreeFiltr(stan_, txtMM->text(), txtRok->text(), txtNazwaLubSkrot->text(), txtNIPK->text(), uslugi_.dialogs));
    // Moves the current cell to the first column of its row. With no current cell row() is -1, for
    // which there is no valid index, so none is set. CmdUsunFakture_Click takes its row from this
    // index.
    MSFlexGrid12->setCurrentIndex(model_->index(MSFlexGrid12->currentIndex().row(), 0));
}

void frmZestawienieTAXFREE::MSFlexGrid12_Click(int wiersz, int kolumna) {
    // Asked before anything else, so a refusal blocks marking a row and filling the filter boxes
    // as well as opening a document.
    if (OdmowaOtwarcia(WierszStrazy::FakturaZZestawienia, stan_, uslugi_.dialogs)) return;
    const int r = wiersz - 1;
    // Needed because the row is used below to index z_.wiersze without a check; a wiersz of 0
    // gives r = -1.
    if (r < 0 || r >= model_->rowCount()) return;
    model_->zaczern(r, kolumna);
    const WierszZestawieniaTaxFree& w = z_.wiersze[static_cast<std::size_t>(r)];
    if (kolumna == K::NrKol) {
        model_->oznacz(r, K::WTymEUR + 1);
    } else if (kolumna == K::Nazwisko) {
        // A click on the name only prepares the filter: the list does not change until
        // cmdPokazZmiany_Click runs.
        txtNazwaLubSkrot->setText(w.kolumny[K::Nazwisko]);
        txtNIPK->setText(w.kolumny[K::Nip]);
    } else if (kolumna == K::NrTAXFREE) {
        const std::optional<DokumentWiersza> d = DokumentWierszaTaxFree(stan_, z_, r, uslugi_.dialogs);
        // Both conditions are tested before stan_ is touched, so the customer's data are not
        // changed when no document is going to open.
        if (!d || !okna_.pokazDokument) return;
        // Set before the callback runs, so code that reads the customer from stan_ finds the same
        // country and PESEL as are handed over directly.
        stan_.klient.KrajKlienta = d->kraj;
        stan_.klient.PeselKlienta = d->pesel;
        // The fields are filled by position. The first, plikFaktury, stays empty because this is a
        // stored document and not a new one made from an invoice. The register remains open
        // afterwards.
        okna_.pokazDokument(PrzekazanieTaxFree{{}, d->plik, d->numer, d->kraj, d->pesel});
    }
}

void frmZestawienieTAXFREE::CmdUsunFakture_Click() {
    const QModelIndex biezacy = MSFlexGrid12->currentIndex();
    if (!biezacy.isValid()) return;
    // The row is an index into z_, which has the same order as the grid. On false the register
    // stays open as it was.
    if (!UsunTaxFreeZZestawienia(stan_, z_, biezacy.row(), uslugi_.dialogs)) return;
    // Copied before close(), so that reopening uses no member of the closed window. Without a
    // callback the register closes and no new one appears.
    const std::function<void()> ponownie = okna_.otworzPonownie;
    close();
    if (ponownie) ponownie();
}

// Works from z_, the last listing shown; filter texts typed since then are not passed on.
void frmZestawienieTAXFREE::CmdDrukujZestawienie_Click() { DrukujZestawienieTaxFree(z_, stan_, uslugi_); }

void frmZestawienieTAXFREE::cmdNumeracjaRachunkow_Click() {
    // The button is enabled even when no callback was given; a press then does nothing.
    if (okna_.pokazNumeracje) okna_.pokazNumeracje();
}

void frmZestawienieTAXFREE::cmdKoniec_Click() { close(); }
