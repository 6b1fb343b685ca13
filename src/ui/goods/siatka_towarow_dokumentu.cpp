/*
 * Handles the goods grid of a document window as free functions over the shared state, the model
 * and the views, keeping nothing of its own. User moves and clicks write the current cell and a
 * key marker into stan.siatka, and the marks are put on through the model. When the code itself
 * moves the current cell it holds TrybOtwarcia at 1, which makes ZmianaKomorki return at once, so
 * such a move is not taken for the user's.
 */
#include "ui/goods/siatka_towarow_dokumentu.h"

#include "core/common/app_state.h"
#include "core/common/program.h"
#include "core/common/zmiana_na_czas.h"
#include "core/delivery/wz.h"
#include "core/ports/dialogs.h"
#include "core/sales/lista_faktury.h"
#include "ui/goods/model_towarow.h"

#include <QLineEdit>
#include <QTableView>

namespace SiatkaTowarowDokumentu {
namespace L = KolumnaListyWz;

void Pokaz(AppState& stan, ModelTowarow& model, QTableView& towary, ListaTowarow lista, const std::vector<int>& wyroznione) {
    const ZmianaNaCzas<int> zmiana(stan.tryby.TrybOtwarcia, 1);
    // Read before the list is moved into the model.
    const bool pusta = lista.wiersze.empty();
    model.ustaw(std::move(lista.wiersze), pusta ? std::vector<int>{} : wyroznione);
    // A list shown anew has no row chosen.
    towary.setCurrentIndex({});
}

void OznaczPoKliknieciu(AppState& stan, ModelTowarow& model, QTableView& towary, QTableView& pozycje) {
    if (model.rowCount() > 0) {
        stan.siatka.KolumnaSiatki = 0;
        stan.siatka.ZnacznikKlawisza = 5;
        model.wyroznij({L::Ilosc, L::BruttoS});
    }
    const ZmianaNaCzas<int> zmiana(stan.tryby.TrybOtwarcia, 1);
    for (QTableView* s : {&towary, &pozycje}) {
        // NoUpdate moves the current cell to the first column without touching what is selected. A
        // grid with no current cell is left so.
        const QModelIndex i = s->currentIndex();
        if (i.isValid()) s->selectionModel()->setCurrentIndex(s->model()->index(i.row(), 0), QItemSelectionModel::NoUpdate);
    }
}

void Enter(AppState& stan, ModelTowarow& model, QTableView& towary, QTableView& pozycje,
           const std::function<void(int wiersz, int kolumna)>& klik) {
    const QModelIndex i = towary.currentIndex();
    stan.siatka.ZnacznikKlawisza = 1;
    klik(i.isValid() ? i.row() : -1, i.isValid() ? i.column() : 0);
    stan.siatka.ZnacznikKlawisza = 0;
    // Comes after the marker is reset to 0, because with rows in the grid it sets the marker to 5,
    // and that value has to last.
    OznaczPoKliknieciu(stan, model, towary, pozycje);
}

void ZmianaKomorki(AppState& stan, ModelTowarow& model, QTableView& towary) {
    if (stan.tryby.TrybOtwarcia != 0) return;
    const QModelIndex i = towary.currentIndex();
    if (!i.isValid()) return;
    // WierszSiatki counts rows from 1 while the model counts from 0, so the top row is stored as
    // 1; the column is stored unshifted.
    stan.siatka.WierszSiatki = i.row() + 1;
    stan.siatka.KolumnaSiatki = i.column();
    stan.siatka.ZnacznikKlawisza = 0;
    // A selection range needs its left cell first, so min and max order the two ends whichever
    // side of the margin column the cell is on.
    const QItemSelection s(model.index(i.row(), std::min(i.column(), static_cast<int>(L::Marza))),
                           model.index(i.row(), std::max(i.column(), static_cast<int>(L::Marza))));
    towary.selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

void Szukaj(AppState& stan, Dialogs& dialogs, ModelTowarow& model, QTableView& towary, QLineEdit& txtSzukaj, int kolumna) {
    txtSzukaj.setText(txtSzukaj.text().toUpper());
    if (txtSzukaj.text().isEmpty()) {
        dialogs.Komunikat(BrakSlowaDoSzukania(kolumna, false), Przyciski::OK, Ikona::Brak, TytulProgramu());
        return;
    }
    // Old bold goes before the new marks are set, or it would wipe them; it goes even when nothing
    // is found.
    model.zdejmijPogrubienie();
    // wiersze() puts the rows in the order shown, so the hits are row numbers that oznacz and
    // index can use directly.
    const std::vector<int> trafienia = SzukajWKolumnie(model.wiersze(), kolumna, txtSzukaj.text());
    for (std::size_t n = 0; n < trafienia.size(); ++n)
        model.oznacz(trafienia[n], n == 0 ? ZnakSzukania::NazwaPogrubiona | ZnakSzukania::LicznikPogrubiony | ZnakSzukania::TloTrafienia
                                          : ZnakSzukania::NazwaPogrubiona);
    if (trafienia.empty()) return;
    // The first hit is selected across the row and scrolled to the top.
    const int r = trafienia.front();
    const ZmianaNaCzas<int> zmiana(stan.tryby.TrybOtwarcia, 1);
    towary.selectionModel()->setCurrentIndex(model.index(r, L::NrKol), QItemSelectionModel::NoUpdate);
    towary.selectionModel()->select(QItemSelection(model.index(r, 0), model.index(r, L::Liczba - 1)),
                                    QItemSelectionModel::ClearAndSelect);
    towary.scrollTo(model.index(r, L::NrKol), QAbstractItemView::PositionAtTop);
}

}  // namespace SiatkaTowarowDokumentu
