// The invoice editor's grids: the line grid's model, the goods grid with its sources, filters, search and sort,
// and the clicks and keys of both grids.
#include "ui/sales/frm_korekta_rachunku.h"

#include "core/common/app_state.h"
#include "core/sales/towary_edytora.h"
#include "core/sales/zmiany_edytora.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"
#include "ui/goods/model_towarow.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {
namespace K = KolumnaEdytora;
namespace T = KolumnaTowaruEdytora;

}  // namespace

// ---- the line grid

int ModelPozycjiEdytora::rowCount(const QModelIndex& rodzic) const {
    // A table has no child rows, so a valid parent gets 0.
    return rodzic.isValid() ? 0 : static_cast<int>(pozycje_.size());
}

QVariant ModelPozycjiEdytora::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid()) return {};
    // The number column is worked out from the row's position, not read from the line: row 0 shows
    // 1. Numbers therefore stay consecutive after a line is removed.
    const bool numer = indeks.column() == K::NrKol;
    switch (rola) {
    case Qt::DisplayRole: return numer ? QString::number(indeks.row() + 1) : pozycje_[static_cast<std::size_t>(indeks.row())][indeks.column()];
    case Qt::ForegroundRole:
    // Just the number column has its own colour and font; an empty QVariant leaves the other cells
    // to the view's defaults.
    case Qt::FontRole: return numer ? OknoFaktury::NumerLinii(rola) : QVariant();
    default: return {};
    }
}

// ---- the goods grid

void frmKorektaRachunku::pokazTowary(SiatkaTowarowEdytora siatka) {
    towary_->ustaw(std::move(siatka.lista.wiersze), siatka.wyroznione);
}

void frmKorektaRachunku::Option7_Click() {
    // The warehouse label is set before the list is loaded. The first row becomes current only
    // when the list has rows, since index(0, 0) of an empty model is invalid.
    LbMagazyn->setText(MagazynZrodla(stan_, PlikTowarowy::Towary));
    pokazTowary(WybierzZrodloTowarow(stan_, PlikTowarowy::Towary, uslugi_.dialogs));
    if (towary_->rowCount() > 0) MSFlexGrid11->setCurrentIndex(towary_->index(0, 0));
}

void frmKorektaRachunku::Option8_Click() {
    LbMagazyn->setText(MagazynZrodla(stan_, PlikTowarowy::Pozostale));
    pokazTowary(WybierzZrodloTowarow(stan_, PlikTowarowy::Pozostale, uslugi_.dialogs));
    if (towary_->rowCount() > 0) MSFlexGrid11->setCurrentIndex(towary_->index(0, 0));
}

void frmKorektaRachunku::CmdTylkoGrupa_Click() {
    const PlikTowarowy zrodlo = Option8->isChecked() ? PlikTowarowy::Pozostale : PlikTowarowy::Towary;
    pokazTowary(TylkoGrupa(stan_, zrodlo, CmbTylkoGrupa->currentText(), uslugi_.dialogs));
    if (towary_->rowCount() > 0) MSFlexGrid11->setCurrentIndex(towary_->index(0, 0));
}

void frmKorektaRachunku::cmdTylkoFaktura1_Click() {
    const PlikTowarowy zrodlo = Option8->isChecked() ? PlikTowarowy::Pozostale : PlikTowarowy::Towary;
    // Unlike the group filter, this one does not move the current cell to the first row.
    pokazTowary(TylkoFaktura(stan_, zrodlo, CmbTylkoGrupa->currentText(), uslugi_.dialogs));
}

void frmKorektaRachunku::szukaj(QLineEdit* pole, int rodzaj) {
    QString tekst = pole->text();
    // The search gets tekst as a variable of its own, and the box is then written from it, also
    // when no result comes back.
    const auto trafienia = SzukajTowaru(towary_->wiersze(), static_cast<SzukanieTowaru>(rodzaj), tekst, uslugi_.dialogs);
    pole->setText(tekst);
    // No result leaves the earlier marks and selection alone. An empty list of hits goes on: it
    // takes off the old bold type and leaves the whole grid selected.
    if (!trafienia) return;
    towary_->zdejmijPogrubienie();
    MSFlexGrid11->selectAll();
    bool pierwsze = true;
    // With hits in rows 4, 9 and 12, row 4 gets the bold counter, bold name and background, and is
    // the selected row; rows 9 and 12 get a bold name only. The current cell moves along and ends
    // in row 12, with NoUpdate keeping the selection on row 4.
    for (int r : *trafienia) {
        std::uint8_t znak = ZnakSzukania::NazwaPogrubiona;
        if (pierwsze) znak |= ZnakSzukania::LicznikPogrubiony | ZnakSzukania::TloTrafienia;
        towary_->oznacz(r, znak);
        if (pierwsze) {
            MSFlexGrid11->scrollTo(towary_->index(r, 0), QAbstractItemView::PositionAtTop);
            // ClearAndSelect replaces the selectAll() above with columns 0 to 20 of the first hit.
            MSFlexGrid11->selectionModel()->select(QItemSelection(towary_->index(r, 0), towary_->index(r, 20)),
                                                   QItemSelectionModel::ClearAndSelect);
            pierwsze = false;
        }
        // The current cell ends on the name of the last hit; the view keeps the first at the top.
        MSFlexGrid11->selectionModel()->setCurrentIndex(towary_->index(r, T::Nazwa), QItemSelectionModel::NoUpdate);
    }
}

void frmKorektaRachunku::CmdSzukajT_Click() { szukaj(txtSzukaj, static_cast<int>(SzukanieTowaru::WgSlowa)); }
void frmKorektaRachunku::cmdSzukajWgKOdu_Click() { szukaj(txtSzukaj, static_cast<int>(SzukanieTowaru::WgKodu)); }
// The code search reads its own box, while the two searches above share txtSzukaj.
void frmKorektaRachunku::txtKodT_Enter() { szukaj(txtKodT, static_cast<int>(SzukanieTowaru::WgKoduZPolaKodu)); }

void frmKorektaRachunku::cmdSortuj_Click() {
    // Tak sorts by name; any other answer sorts by price.
    const bool wgNazwy = uslugi_.dialogs.Komunikat(QStringLiteral("Sortowanie wg Nazwy =Tak lub Ceny=Nie "),
                                                  Przyciski::TakNie, Ikona::Pytanie,
                                                  QStringLiteral("Sortowanie")) == Odpowiedz::Tak;
    towary_->sortuj(wgNazwy);
}

PlikTowarowy frmKorektaRachunku::zrodloTowarow() const {
    // Towary is the fallback: it is the source whenever Option8 is not checked.
    return Option8->isChecked() ? PlikTowarowy::Pozostale : PlikTowarowy::Towary;
}

void frmKorektaRachunku::pokazZmiane(const WynikZmiany& wynik) {
    // Goods cells are changed one by one, without loading the goods list again.
    for (const ZmianaKomorkiTowaru& z : wynik.towary) towary_->zmienKomorke(z.wiersz, z.kolumna, z.tekst);
    const QModelIndex biezaca = MSFlexGrid18->currentIndex();
    {
        // Refilling the grid and restoring the current cell could signal a move to
        // MSFlexGrid18_RowColChange, which, with no mouse button down, would run the line change
        // again. The blocker holds those signals until the end of this block.
        const QSignalBlocker cisza(MSFlexGrid18->selectionModel());
        pokaz();
        // The old row may be gone after a deletion: with five lines and the last one (row 4)
        // removed, 4 < 4 is false and no cell is restored.
        if (biezaca.isValid() && biezaca.row() < pozycje_->rowCount())
            MSFlexGrid18->setCurrentIndex(pozycje_->index(biezaca.row(), biezaca.column()));
    }
    if (!wynik.towary.empty() || wynik.zmieniono) MSFlexGrid18->scrollToBottom();
}

void frmKorektaRachunku::MSFlexGrid18_Click() {
    zbierz();
    pokazZmiane(ZmienPozycjeEdytora(e_, stan_, {towary_->wiersze(), zrodloTowarow()}, uslugi_.dialogs));
}

void frmKorektaRachunku::MSFlexGrid18_RowColChange() {
    // Moves in the grid count only in opening mode 0; otherwise neither the position nor the
    // selection is touched.
    if (stan_.tryby.TrybOtwarcia != 0) return;
    const QModelIndex i = MSFlexGrid18->currentIndex();
    if (!i.isValid()) return;
    stan_.pozycje.KolumnaPozycji = i.column();
    // The state counts rows from 1, the model from 0, so row 0 is stored as 1. Columns are the
    // same in both.
    stan_.pozycje.WierszPozycji = i.row() + 1;
    stan_.siatka.ZnacznikKlawisza = 0;
    // The selection runs from the current column to column 6, or covers one cell further right:
    // column 2 selects 2 to 6, column 8 only 8.
    MSFlexGrid18->selectionModel()->select(QItemSelection(pozycje_->index(i.row(), i.column()),
                                                          pozycje_->index(i.row(), std::max(i.column(), 6))),
                                           QItemSelectionModel::ClearAndSelect);
    // A mouse click runs the change from its Click, once; a move by the keys runs it here.
    if (QApplication::mouseButtons() == Qt::NoButton) MSFlexGrid18_Click();
}

void frmKorektaRachunku::MSFlexGrid18_KeyDown(int klawisz) {
    if (klawisz != 13) return;
    // The mark is 1 only while this call runs, which tells Enter from a plain move or click; it is
    // cleared so that the next click is not taken for Enter.
    stan_.siatka.ZnacznikKlawisza = 1;
    MSFlexGrid18_Click();
    stan_.siatka.ZnacznikKlawisza = 0;
}

void frmKorektaRachunku::MSFlexGrid11_Click() {
    const QModelIndex i = MSFlexGrid11->currentIndex();
    if (!i.isValid()) return;
    // The position must be in stan_ before KliknijTowarEdytora runs, as the call is given no row
    // or column of its own.
    stan_.siatka.KolumnaSiatki = i.column();
    stan_.siatka.WierszSiatki = i.row() + 1;
    zbierz();
    pokazZmiane(KliknijTowarEdytora(e_, stan_, {towary_->wiersze(), zrodloTowarow()}, uslugi_.dialogs));
}

void frmKorektaRachunku::MSFlexGrid11_KeyDown(int klawisz) {
    if (klawisz != 13) return;
    stan_.siatka.ZnacznikKlawisza = 1;
    MSFlexGrid11_Click();
}

void frmKorektaRachunku::cmdUsunPozycje_Click() {
    zbierz();
    // The goods rows and their source go along because the result can also carry changes to goods
    // cells, which pokazZmiane() applies.
    pokazZmiane(UsunPozycjeEdytora(e_, stan_, {towary_->wiersze(), zrodloTowarow()}, uslugi_.dialogs));
}
