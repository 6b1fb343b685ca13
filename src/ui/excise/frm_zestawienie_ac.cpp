/*
 * Lists the excise documents of a month and opens, deletes or prints them. Each listing goes
 * through listuj(), which reads the month and year boxes, stores the result in z_ and fills the
 * grid model and the three totals from it. Grid row r is z_.wiersze[r], and the click and delete
 * handlers rely on that. Other windows are reached through the callbacks in okna_, which may be
 * unset.
 */
#include "ui/excise/frm_zestawienie_ac.h"

#include "core/common/app_state.h"
#include "core/records/magazyn.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/common/rejestr_miesiaca.h"
#include "ui/common/wyglad.h"
#include "ui/sales/model_zestawienia_dokumentow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaAkcyzy;
// One width for each column in the order of K. The size is fixed by K::Liczba, so an entry too
// many does not compile, while a missing one becomes 0.
const int kSzerokosci[K::Liczba] = {550, 900, 1000, 1500, 700, 700, 800, 800, 800, 3500, 3500, 1500};
// The same column order as the widths, but a list has no fixed length: the compiler does not
// notice a heading too few or too many.
QStringList Naglowki() {
    return {QStringLiteral("NrAC"),      QStringLiteral("Nr faktury"),    QStringLiteral("DataDostaw"),
            QStringLiteral("RodzajWyrobu"), QStringLiteral("Ilość"),      QStringLiteral("WartOp"),
            QStringLiteral("StawkaAKC"), QStringLiteral("ZwolAC"),        QStringLiteral("NaliAC"),
            QStringLiteral("OdbiorcaNazwa"), QStringLiteral("OdbiorcaAdres"), QStringLiteral("Wydający")};
}
}  // namespace

frmZestawienieAC::frmZestawienieAC(AppState& stan, Uslugi& uslugi, OknaZestawieniaAC okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmZestawienieAC"));
    setWindowTitle(QStringLiteral("Zestawienie Akcyzy za miesiac"));
    auto* uklad = new QVBoxLayout(this);

    auto* filtry = new QGridLayout;
    const PolaRejestruMiesiaca pola = PolaMiesiacaRoku(this, filtry, "txtMM", QStringLiteral("Data zestawienia  akcyzy {MM}"), true);
    txtMM = pola.mm;
    txtRok = pola.rok;
    cmdPokazZmiany = Kontrolka<QPushButton>(this, "cmdPokazZmiany", QStringLiteral("&Pokaż zmiany"));
    filtry->addWidget(cmdPokazZmiany, 1, 2);
    cmbMagazyny = Kontrolka<QComboBox>(this, "cmbMagazyny");
    cmbMagazyny->setEditable(true);
    cmbMagazyny->setAccessibleName(QStringLiteral("Magazyny"));
    cmbMagazyny->setMinimumWidth(Piksele(3500));
    filtry->addWidget(cmbMagazyny, 1, 3);
    cmdTylkoWybrane = Kontrolka<QPushButton>(this, "cmdTylkoWybrane", QStringLiteral("&Tylko wybrany magazyn"));
    filtry->addWidget(cmdTylkoWybrane, 1, 4);
    filtry->setColumnStretch(5, 1);
    uklad->addLayout(filtry);

    model_ = new ModelZestawieniaDokumentow(Naglowki(), K::NrFaktury, K::RodzajWyrobu, this);
    MSFlexGrid12 = Siatka(this, "MSFlexGrid12", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid12->setAccessibleName(QStringLiteral("Dokumenty akcyzy miesiąca"));
    for (int k = 0; k < K::Liczba; ++k) SzerokoscKolumny(MSFlexGrid12, k, kSzerokosci[k]);
    // The grid asks for room for its columns up to 1240 pixels; beyond that it does not force the
    // window wider.
    MSFlexGrid12->setMinimumWidth(std::min(SzerokoscNaKolumny(MSFlexGrid12), 1240));
    uklad->addWidget(MSFlexGrid12);

    auto* sumy = new QGridLayout;
    LbRazemTON = Kontrolka<QLabel>(this, "LbRazemTON");
    lbRazemZW = Kontrolka<QLabel>(this, "lbRazemZW");
    LbRazemNL = Kontrolka<QLabel>(this, "LbRazemNL");
    const std::pair<const char*, const char*> podpisy[] = {
        {"Label8", "Razem il. ton"}, {"Label6", "Razem akcyza zwolniona"}, {"Label7", "Razem akcyza naliczona"}};
    // Paired with podpisy by index, so both must keep the same order. The pointers are copied
    // here, which is why the three labels are created first.
    QLabel* const etykiety[] = {LbRazemTON, lbRazemZW, LbRazemNL};
    for (int k = 0; k < 3; ++k) {
        auto* p = Kontrolka<QLabel>(this, podpisy[k].first, QString::fromUtf8(podpisy[k].second));
        Podpisz(p, etykiety[k]);
        sumy->addWidget(p, 0, k);
        sumy->addWidget(etykiety[k], 1, k);
    }
    sumy->setColumnStretch(3, 1);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    CmdUsunMM = Kontrolka<QPushButton>(this, "CmdUsunMM", QStringLiteral("&Usuń Akcyze"));
    CmdDrukujZestawienie = Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("&Drukuj zestawienie"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {CmdUsunMM, CmdDrukujZestawienie, cmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(std::min(Piksele(16800), 1260), 600);

    // The view counts rows from 0 and the handler from 1: a click on the top row arrives as 1 and
    // is turned back into 0 there.
    connect(MSFlexGrid12, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1, i.column()); });
    connect(cmdPokazZmiany, &QPushButton::clicked, this, &frmZestawienieAC::cmdPokazZmiany_Click);
    connect(cmdTylkoWybrane, &QPushButton::clicked, this, &frmZestawienieAC::cmdTylkoWybrane_Click);
    connect(CmdUsunMM, &QPushButton::clicked, this, &frmZestawienieAC::CmdUsunMM_Click);
    connect(CmdDrukujZestawienie, &QPushButton::clicked, this, &frmZestawienieAC::CmdDrukujZestawienie_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmZestawienieAC::cmdKoniec_Click);

    // Form_Load: the month of the working date and the firm's warehouses.
    MiesiacRokDaty(txtMM, txtRok, stan_.data.DataListy);
    const MagazynyAkcyzy m = WpisyMagazynowAkcyzy(stan_);
    cmbMagazyny->addItems(m.wpisy);
    // Adding the entries has selected the first one; this text replaces it, with the word
    // "Magazyny" when the core gives none.
    cmbMagazyny->setEditText(m.tekst.isEmpty() ? QStringLiteral("Magazyny") : m.tekst);
    // Reads the month and year boxes, so it must follow MiesiacRokDaty. This is the one listing
    // that passes true for granatowa.
    listuj(std::nullopt, true);
}

void frmZestawienieAC::listuj(const std::optional<QString>& magazyn, bool granatowa) {
    std::optional<ZestawienieAkcyzy> z = ListujAkcyze(stan_, txtMM->text(), txtRok->text(), uslugi_.dialogs, magazyn);
    if (!z) return;  // a refused box leaves the register as it was
    // z_ and the model are replaced together, which keeps their rows matched. The model gets its
    // own copies of the columns, because z_ is still needed for clicks, deleting and printing.
    z_ = std::move(*z);
    std::vector<QStringList> wiersze;
    for (const WierszZestawieniaAkcyzy& w : z_.wiersze) wiersze.emplace_back(w.kolumny.begin(), w.kolumny.end());
    model_->ustaw(std::move(wiersze), K::Liczba, granatowa);
    LbRazemTON->setText(z_.LbRazemTON);
    lbRazemZW->setText(z_.lbRazemZW);
    LbRazemNL->setText(z_.LbRazemNL);
}

void frmZestawienieAC::cmdPokazZmiany_Click() { listuj(std::nullopt, false); }

// The box is editable, so its text is used and not its index. A value is passed even if the symbol
// comes out empty, which is not the same as the nullopt of the unfiltered listing.
void frmZestawienieAC::cmdTylkoWybrane_Click() { listuj(SymbolZTekstuMagazynu(cmbMagazyny->currentText()), false); }

void frmZestawienieAC::MSFlexGrid12_Click(int wiersz, int kolumna) {
    const int r = wiersz - 1;
    // The method is public and the row indexes z_.wiersze below without a check; row 0 would give
    // r = -1.
    if (r < 0 || r >= model_->rowCount()) return;
    model_->zaczern(r, kolumna);
    if (kolumna == K::NrAC) {
        model_->oznacz(r, K::NaliAC + 1);
        return;
    }
    // Without a callback the register stays open, since the close() at the end is not reached.
    if (kolumna != K::NrFaktury || !okna_.pokazDokument) return;
    const WierszZestawieniaAkcyzy& w = z_.wiersze[static_cast<std::size_t>(r)];
    // The callback is copied, so the function being run does not depend on okna_. The window must
    // still outlive the call: w refers into z_, and close() follows.
    const auto pokaz = okna_.pokazDokument;
    pokaz(w.plik, w.kolumny[K::NrAC]);
    close();
}

void frmZestawienieAC::CmdUsunMM_Click() {
    const QModelIndex biezacy = MSFlexGrid12->currentIndex();
    // With no current cell there is nothing to delete.
    if (!biezacy.isValid()) return;
    // False leaves the register open with its list unchanged.
    if (!UsunAkcyzeZZestawienia(z_, biezacy.row(), uslugi_.dialogs)) return;
    // Taken out before close(), so the last step touches no member. The list is not refreshed in
    // place: the opener is asked for a new register, and without a callback this one just closes.
    const std::function<void()> ponownie = okna_.otworzPonownie;
    close();
    if (ponownie) ponownie();
}

// Prints the last accepted listing. The month and year boxes are not passed on, so a month typed
// but not yet listed does not choose the rows.
void frmZestawienieAC::CmdDrukujZestawienie_Click() { DrukujZestawienieAkcyzy(z_, stan_, uslugi_); }

void frmZestawienieAC::cmdKoniec_Click() { close(); }
