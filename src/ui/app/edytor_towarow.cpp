/*
 * Moves goods between a warehouse goods list and the lines of a document, for windows that differ
 * only in their document and layout. A click or Enter in the list has the window's boxes gathered
 * by zbierz, runs an operation from operacje_ on the list's rows and the vector of lines, and then
 * refreshes the changed rows, the lines and the totals. The handlers share both models, the vector
 * behind pozycje_ and the grid state kept in stan_. Controls have to exist before polaczTowary
 * connects them, so otworz builds, connects and loads in that order.
 */
#include "ui/app/edytor_towarow.h"

#include "core/common/app_state.h"
#include "core/common/zmiana_na_czas.h"
#include "core/orders/zamowienie.h"
#include "core/ports/uslugi.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/goods/model_towarow.h"
#include "ui/goods/siatka_towarow_dokumentu.h"
#include "ui/sales/kontrolki_faktury.h"
#include "ui/sales/modele_faktury.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

using OknoFaktury::Lista;
using OknoFaktury::Pole;

// The heading row of the lines grid on light cyan.
const QColor kTloNaglowkaPozycji(192, 255, 255);
}  // namespace

// Members are initialised in the order of their declaration, so both models read `uklad` before it
// is moved into uklad_. The body has to use uklad_, as the parameter has been emptied by then. The
// vector of lines is held by reference and must stay alive while the handlers can run.
EdytorTowarow::EdytorTowarow(AppState& stan, Uslugi& uslugi, std::vector<WierszPozycji>& pozycje, Uklad uklad,
                             Operacje operacje, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), modelListy_(new ModelTowarow(this, uklad.lista)),
      modelPozycji_(new ModelPozycjiFaktury(pozycje, uklad.naglowkiPozycji, kTloNaglowkaPozycji, this)), pozycje_(pozycje),
      uklad_(std::move(uklad)), operacje_(std::move(operacje)) {
    setObjectName(uklad_.nazwaOkna);
    setWindowTitle(uklad_.tytul);
    // Room for the goods list and the lines; a smaller screen gets the window fitted to it.
    resize(1240, 860);
}

// The three steps are pure virtual and have no override to reach while the base constructor runs,
// which is why the constructor here doesn't call them itself.
void EdytorTowarow::otworz() {
    zbuduj(new QVBoxLayout(this));
    polacz();
    Form_Load();
}

// A button the layout switches off is never made and its pointer stays null; polaczTowary tests
// the same pointers before connecting.
QHBoxLayout* EdytorTowarow::zbudujTowary(QVBoxLayout* uklad) {
    auto* panel = new QHBoxLayout;
    txtSzukaj = Pole(this, "txtSzukaj", 16);
    txtSzukaj->setAccessibleName(QStringLiteral("Szukaj towaru"));
    CmdSzukajT = Kontrolka<QPushButton>(this, "CmdSzukajT", uklad_.tekstSzukaj);
    if (uklad_.wgKodu) cmdSzukajWgKOdu = Kontrolka<QPushButton>(this, "cmdSzukajWgKOdu", QStringLiteral("Szukaj wg kodu"));
    CmbTylkoGrupa = Lista(this, "CmbTylkoGrupa", {}, uklad_.grupa);
    CmbTylkoGrupa->setMinimumContentsLength(15);
    CmbTylkoGrupa->setAccessibleName(QStringLiteral("Grupa towarów"));
    CmdTylkoGrupa = Kontrolka<QPushButton>(this, "CmdTylkoGrupa", uklad_.tekstTylkoGrupa);
    if (uklad_.wgKodu) cmdTylkoKod = Kontrolka<QPushButton>(this, "cmdTylkoKod", QStringLiteral("Tylko kod"));
    if (uklad_.sortowanie) cmdSortuj = Kontrolka<QPushButton>(this, "cmdSortuj", QStringLiteral("&Sortuj"));
    // The order of this list is the order on the screen; null entries are the buttons this window
    // does not have.
    for (QWidget* x : std::initializer_list<QWidget*>{txtSzukaj, CmdSzukajT, cmdSzukajWgKOdu, CmbTylkoGrupa, CmdTylkoGrupa,
                                                      cmdTylkoKod, cmdSortuj})
        if (x) panel->addWidget(x);
    panel->addStretch(1);
    uklad->addLayout(panel);

    MSFlexGrid11 = Siatka(this, "MSFlexGrid11", modelListy_, QAbstractItemView::ContiguousSelection);
    MSFlexGrid11->setAccessibleName(QStringLiteral("Towary"));
    if (uklad_.ruchy) {
        // The cells a move in the list selects show green.
        QPalette paleta = MSFlexGrid11->palette();
        paleta.setColor(QPalette::Highlight, QColor(0, 255, 0));
        paleta.setColor(QPalette::HighlightedText, Qt::black);
        MSFlexGrid11->setPalette(paleta);
    }
    MSFlexGrid11->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid11, 10));
    // The stretch factors 3 here and 2 for the lines grid share the spare height, so of 500 spare
    // pixels about 300 go to the goods list.
    uklad->addWidget(MSFlexGrid11, 3);

    MSFlexGrid18 = Siatka(this, "MSFlexGrid18", modelPozycji_, QAbstractItemView::SingleSelection);
    MSFlexGrid18->setAccessibleName(uklad_.nazwaPozycji);
    SzerokosciKolumn(MSFlexGrid18, uklad_.szerokoscPozycji);
    if (uklad_.ruchy) {
        // The goods group is the name padded to 13 and the code: its column shows it whole.
        const int grupa = MSFlexGrid18->fontMetrics().horizontalAdvance(QStringLiteral("OGÓLNA       00")) + 12;
        // The column is only ever widened: with 120 needed, a width of 90 becomes 120 and a width
        // of 150 stays.
        MSFlexGrid18->setColumnWidth(P::GrTowaru, std::max(MSFlexGrid18->columnWidth(P::GrTowaru), grupa));
    }
    MSFlexGrid18->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid18, 6));
    uklad->addWidget(MSFlexGrid18, 2);
    return panel;
}

QHBoxLayout* EdytorTowarow::zbudujSumy(QVBoxLayout* uklad) {
    auto* sumy = new QHBoxLayout;
    lbNetto = Kontrolka<QLabel>(this, "lbNetto");
    if (uklad_.vat) lbVAT = Kontrolka<QLabel>(this, "lbVAT");
    LbWartoscBrSprz = Kontrolka<QLabel>(this, "LbWartoscBrSprz");
    // The pairs copy the label pointers, so the labels are made first; without the VAT its pointer
    // is null and the loop skips both the caption and the label.
    const std::pair<const char*, QLabel*> etykiety[] = {{"Netto", lbNetto}, {"VAT", lbVAT}, {"Brutto", LbWartoscBrSprz}};
    for (const auto& [napis, l] : etykiety) {
        if (!l) continue;
        OknoFaktury::PoleSumy(l);
        sumy->addWidget(Napis(this, QString::fromUtf8(napis), l));
        sumy->addWidget(l);
    }
    uklad->addLayout(sumy);
    return sumy;
}

// The vector needs at least one button, since front() on an empty one is undefined. The stretch
// after the first button pushes the others to the right edge.
void EdytorTowarow::zbudujPrzyciski(QVBoxLayout* uklad, const std::vector<QPushButton*>& przyciski) {
    auto* rzad = new QHBoxLayout;
    rzad->addWidget(przyciski.front());
    rzad->addStretch(1);
    for (std::size_t i = 1; i < przyciski.size(); ++i) rzad->addWidget(przyciski[i]);
    uklad->addLayout(rzad);
}

// The operation gives three texts whatever the layout, and the middle one is dropped when there is
// no VAT label.
void EdytorTowarow::pokazSumy() {
    const std::array<QString, 3> s = operacje_.sumy();
    lbNetto->setText(s[0]);
    if (lbVAT) lbVAT->setText(s[1]);
    LbWartoscBrSprz->setText(s[2]);
}

void EdytorTowarow::zakoncz(const std::function<void()>& zamknijListeKlientow) {
    stan_.pozycje.LicznikPozycji = 0;
    UstawOtwartyDokument(StanDokumentu::sdBrak);
    // An empty function is skipped, because calling one would throw std::bad_function_call.
    if (zamknijListeKlientow) zamknijListeKlientow();
    close();
}

// Needs the grids, the panel and cmdUsunPozycje already made. The selection models exist only once
// the grids have their models, and giving a grid another model later would replace its selection
// model and lose the connections made here.
void EdytorTowarow::polaczTowary() {
    connect(MSFlexGrid11, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid11_Click(i.row(), i.column()); });
    connect(MSFlexGrid11->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { SiatkaTowarowDokumentu::ZmianaKomorki(stan_, *modelListy_, *MSFlexGrid11); });
    connect(MSFlexGrid18, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid18_Click(i.row(), i.column()); });
    if (uklad_.ruchy)
        connect(MSFlexGrid18->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
            if (!i.isValid()) return;
            // Rows are kept counted from 1 and columns from 0, so the cell in row 2, column 4 of
            // the model is stored as 3 and 4.
            stan_.siatka.WierszSiatki = i.row() + 1;
            stan_.siatka.KolumnaSiatki = i.column();
        });
    connect(cmdUsunPozycje, &QPushButton::clicked, this, &EdytorTowarow::cmdUsunPozycje_Click);
    connect(CmdSzukajT, &QPushButton::clicked, this, &EdytorTowarow::CmdSzukajT_Click);
    if (cmdSzukajWgKOdu) connect(cmdSzukajWgKOdu, &QPushButton::clicked, this, &EdytorTowarow::cmdSzukajWgKOdu_Click);
    connect(CmdTylkoGrupa, &QPushButton::clicked, this, &EdytorTowarow::CmdTylkoGrupa_Click);
    if (cmdTylkoKod) connect(cmdTylkoKod, &QPushButton::clicked, this, &EdytorTowarow::cmdTylkoKod_Click);
    if (cmdSortuj) connect(cmdSortuj, &QPushButton::clicked, this, &EdytorTowarow::cmdSortuj_Click);
    MSFlexGrid11->installEventFilter(this);
}

bool EdytorTowarow::pokazListeOtwarcia(ListaTowarow lista, const QStringList& grupy) {
    // Whether there are rows is read before the list is moved away.
    const bool zWierszami = !lista.wiersze.empty();
    pokazListe(std::move(lista), {L::Ilosc, L::BruttoS});
    // The columns at their widths, widened where the first rows' texts need it.
    SzerokosciKolumn(MSFlexGrid11, uklad_.szerokoscListy, 200);
    CmbTylkoGrupa->addItems(grupy);
    // Filling an empty combo box makes its first item current, so the starting text is set after
    // the groups are added.
    CmbTylkoGrupa->setEditText(uklad_.grupa);
    return zWierszami;
}

bool EdytorTowarow::wczytajListeOtwarcia() {
    ListyOtwarciaWz listy;
    {
        // The inner block ends the progress object before the list is shown, while `listy`
        // outlives it.
        PostepProcesu postep(7500, QStringLiteral("Postęp pobierania danych PROSZĘ CZEKAĆ !!!"));
        listy = WczytajListyWz(stan_, postep.funkcja());
    }
    return pokazListeOtwarcia(std::move(listy.towary), listy.grupy);
}

void EdytorTowarow::naPoczatekListy() {
    stan_.siatka.KolumnaSiatki = 0;
    // MSFlexGrid11_Click takes 1 here as Enter, so with 5 still in place the next take counts as a
    // click.
    stan_.siatka.ZnacznikKlawisza = 5;
}

// ---- the goods list

void EdytorTowarow::pokazListe(ListaTowarow lista, const std::vector<int>& wyroznione) {
    SiatkaTowarowDokumentu::Pokaz(stan_, *modelListy_, *MSFlexGrid11, std::move(lista), wyroznione);
}

void EdytorTowarow::oznaczListe() {
    SiatkaTowarowDokumentu::OznaczPoKliknieciu(stan_, *modelListy_, *MSFlexGrid11, *MSFlexGrid18);
}

void EdytorTowarow::MSFlexGrid11_Click(int wiersz, int kolumna) {
    zbierz();
    const bool enter = stan_.siatka.ZnacznikKlawisza == 1;
    // The count of lines tells whether goods were taken: going from 3 to 4 redraws the lines and
    // totals and scrolls to model row 3, the last one.
    const std::size_t linie = pozycje_.size();
    modelListy_->odswiez(operacje_.pobierz(modelListy_->wiersze(), wiersz, kolumna, enter));
    if (pozycje_.size() != linie) {
        modelPozycji_->odswiez();
        MSFlexGrid18->scrollTo(modelPozycji_->index(modelPozycji_->rowCount() - 1, P::Nazwa));
        pokazSumy();
    }
    oznaczListe();
}

// Enter is given the click handler as its callback, so a take by key follows the same path as a
// take by mouse.
void EdytorTowarow::MSFlexGrid11_Enter() {
    SiatkaTowarowDokumentu::Enter(stan_, *modelListy_, *MSFlexGrid11, *MSFlexGrid18,
                                  [this](int wiersz, int kolumna) { MSFlexGrid11_Click(wiersz, kolumna); });
}

void EdytorTowarow::szukaj(int kolumna) {
    SiatkaTowarowDokumentu::Szukaj(stan_, uslugi_.dialogs, *modelListy_, *MSFlexGrid11, *txtSzukaj, kolumna);
}

void EdytorTowarow::CmdSzukajT_Click() { szukaj(L::Nazwa); }
void EdytorTowarow::cmdSzukajWgKOdu_Click() { szukaj(L::NrKatalog); }

// Only a group filter that found rows resets the grid state; an empty result or the code filter
// leaves it as it was. The group list marks the price column, the code list marks none.
void EdytorTowarow::filtruj(FiltrListyWz filtr, const QString& tekst) {
    ListaTowarow l = FiltrujTowaryWz(stan_, filtr, tekst, uslugi_.dialogs);
    const bool grupa = filtr == FiltrListyWz::Grupa;
    const bool zWierszami = !l.wiersze.empty();
    pokazListe(std::move(l), grupa ? std::vector<int>{L::BruttoS} : std::vector<int>{});
    if (grupa && zWierszami) naPoczatekListy();
}

void EdytorTowarow::CmdTylkoGrupa_Click() { filtruj(FiltrListyWz::Grupa, CmbTylkoGrupa->currentText()); }
void EdytorTowarow::cmdTylkoKod_Click() { filtruj(FiltrListyWz::Kod, txtSzukaj->text()); }

void EdytorTowarow::cmdSortuj_Click() { modelListy_->sortuj(SortowanieWgNazwy(uslugi_.dialogs)); }

// ---- the lines

void EdytorTowarow::MSFlexGrid18_Click(int wiersz, int kolumna) {
    if (wiersz < 0 || wiersz >= modelPozycji_->rowCount()) return;
    // Kept counted from 1 for cmdUsunPozycje_Click, so model row 0 is stored as 1.
    wybranaPozycja_ = wiersz + 1;
    zbierz();
    modelListy_->odswiez(operacje_.popraw(modelListy_->wiersze(), wiersz + 1, kolumna));
    modelPozycji_->odswiez();
    pokazSumy();
    // Has to stand before the move, because setCurrentIndex emits currentChanged at once. Without
    // wierszBezRuchu the value is replaced by itself.
    const ZmianaNaCzas<int> zmiana(stan_.tryby.TrybOtwarcia, uklad_.wierszBezRuchu ? 1 : stan_.tryby.TrybOtwarcia);
    MSFlexGrid18->selectionModel()->setCurrentIndex(modelPozycji_->index(wiersz, 0), QItemSelectionModel::NoUpdate);
}

void EdytorTowarow::cmdUsunPozycje_Click() {
    // The line last clicked in this window, whatever another window's lines grid left in WierszPozycji.
    stan_.pozycje.WierszPozycji = wybranaPozycja_;
    const std::size_t linie = pozycje_.size();
    modelListy_->odswiez(operacje_.usun(modelListy_->wiersze()));
    // An unchanged count means no line was removed, and the chosen line stays chosen.
    if (pozycje_.size() == linie) return;
    wybranaPozycja_ = 0;
    modelPozycji_->odswiez();
    pokazSumy();
}

bool EdytorTowarow::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == MSFlexGrid11 && KlawiszEnter(e)) {
        MSFlexGrid11_Enter();
        // Returning true keeps the key from the grid's own handling.
        return true;
    }
    return EdytorMagazynowy::eventFilter(obiekt, e);
}
