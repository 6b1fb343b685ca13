#pragma once
// The MM (goods moved from this warehouse to another warehouse of the firm) on the screen: the target
// warehouse, the number, the date, the lines of its lines grid and its three totals, with the goods list of
// the warehouse from which lines are taken. The window gathers its controls into MMNaEkranie and calls the
// operations here; nothing is written until the MM is saved (zapis_mm.h).
//
// The goods list is the delivery note's (its 21 columns, its filters and its working stock): a take lowers
// the quantity shown in its row, a quantity edit and a removal move it back. Every line keeps the Nr of its
// goods record in column 18, whatever the list's column 0 shows; the working stock and the save find the
// goods by it.
#include "core/delivery/wz.h"
#include "core/goods/lista_towarow.h"
#include "core/sales/pozycje_faktury.h"

#include <QString>
#include <QStringList>
#include <vector>

struct AppState;
class Dialogs;

// The combo's text before a target is chosen.
inline constexpr char16_t TekstBezMagazynuMM[] = u"Magazyny";

struct MMNaEkranie {
    QString cmbMagazyny = QString::fromUtf16(TekstBezMagazynuMM);  // "01.W Kraków Kowalski C:\\..." once chosen
    QString txtNumerKolejnyMM;   // " 8": the proposal has a blank in the sign's place
    QString numerProponowany;    // the number box as the opening left it
    QString txtDataMM;           // "dd-mm-yyyy"
    std::vector<WierszPozycji> pozycje;  // rows 1, 2 ... of the lines grid
    // The goods record's name of each line as it was taken (a name edit changes only column 1): the save
    // finds the record by the line's Nr and refuses a record that bears another name since.
    std::vector<QString> nazwyTowarow;
    const QString& nazwaTowaru(std::size_t linia) const {
        return linia < nazwyTowarow.size() ? nazwyTowarow[linia] : pozycje[linia][KolumnaPozycji::Nazwa];
    }
    // The totals of the lines, recomputed after every take, edit and removal; the labels show them.
    double netto = 0, vat = 0, brutto = 0;
    bool sumyPokazane = false;  // the labels are empty until the first line

    QString lbNetto() const;
    QString lbVAT() const;
    QString LbWartoscBrSprz() const;
};

// ---- the goods list MSFlexGrid11 (the delivery note's columns)

// The cell of KomorkaListyWz, except the gross sale price of a row of the opening's load, shown as a number
// ("12,3" for "12,30").
QString KomorkaListyMM(const WierszTowaru& wiersz, int kolumna);
int SzerokoscKolumnyListyMM(int kolumna);
// The lines grid's 20 headers: the delivery note's, with "J.Miary".
const QStringList& NaglowkiPozycjiMM();
int SzerokoscKolumnyPozycjiMM(int kolumna);

// ---- the head

// The opening: OtwartyDokument sdPrzesuniecieMM, the date box the working date, the number proposed for its
// month by the numbering service (its table made when missing).
MMNaEkranie OtworzMM(AppState& stan);
// The warehouse combo's items from Magazyny\Magazyny.dat: item 1, ".", item 2, and items 3, 4 and 5 after a
// blank each. A missing list gives none.
QStringList ListaMagazynowMM(const AppState& stan);
// The caption: the firm's short name and " Przesuniecie miedzymagazynowe MM dla ", or, once a target is
// chosen, " - MM dla " and the combo's text.
QString TytulMM(const AppState& stan, const MMNaEkranie& mm);

// ---- the lines

// The totals from every line: net the values of column 4, VAT each line's net value times its rate rounded
// to grosze ("zw", "np" and texts without a number rate 0), gross the values of column 6, in whole grosze.
void PrzeliczSumyMM(MMNaEkranie& mm);

// A click in the goods list (or Enter, which takes whatever the column): the quantity column asks for the
// quantity and appends a line. An answer "0" or empty (Cancel) takes nothing; a click on an empty list or
// outside the quantity column takes nothing. `wiersz` is the index of the row in `lista`. The line is
// numbered `numerLinii`, or LicznikPozycji + 1 when it is 0. The correction of a saved MM (`korekta`) asks
// its own question and values the line from its unit prices: net value rounded (q x rounded net price), gross
// value rounded (q x the record's gross price as written), the markup only over a purchase price above 0.
ZmienioneWiersze PobierzTowarDoMM(AppState& stan, MMNaEkranie& mm, std::vector<WierszTowaru>& lista, int wiersz,
                                  int kolumna, bool enter, Dialogs& dialogs, int numerLinii = 0, bool korekta = false);
// A click on cell (`wiersz`, `kolumna`) of the lines grid, `wiersz` 1 for the first line: the name, net
// price, quantity, VAT, gross value and gross price columns ask for their new value as the delivery note's
// lines do; the VAT only a text of StawkiVat (stored as the slot's text). Every click not ended by an empty
// or "0" answer recomputes all three totals.
ZmienioneWiersze PoprawPozycjeMM(AppState& stan, MMNaEkranie& mm, std::vector<WierszTowaru>& lista, int wiersz,
                                 int kolumna, Dialogs& dialogs);
// The same, telling what the click did (the answer, whether the cells took it). The correction of a saved MM
// (`korekta`) asks its own questions: its quantity answer is a change ("+-"), as the entry's is too.
PoprawkaPozycjiWz PoprawLinieMM(AppState& stan, MMNaEkranie& mm, std::vector<WierszTowaru>& lista, int wiersz, int kolumna,
                                Dialogs& dialogs, bool korekta = false);
// "&Usuń pozycję z MM": removes line WierszPozycji and gives its quantity back to its goods' working stock.
ZmienioneWiersze UsunPozycjeMM(AppState& stan, MMNaEkranie& mm, std::vector<WierszTowaru>& lista, Dialogs& dialogs);
