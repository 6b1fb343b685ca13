#pragma once
// The pieces that the files of the purchase invoice editor share: the refusal of a check, the invoice file
// under the editor's hold, the grid row and totals of the invoice lines, the goods records of its lines and
// the load itself, on which the minus correction goes on. They are defined with the load, in
// edytor_zakupu.cpp; nothing outside the editor's files uses them.
#include "core/common/bledy.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/goods/towary_w_zapisie.h"
#include "core/ports/dialogs.h"
#include "core/purchases/faktura_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"
#include "core/records/towar.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct AppState;
struct StanEdytoraZakupu;

namespace CzesciEdytoraZakupu {

// A line of goods (its cost qualification "Towar"), the lines that have a goods record.
bool Towarowa(const PozycjaFakturyZakupu& l);

// A check that refuses: its message is shown, nothing is written.
struct Odmowa {};
[[noreturn]] void Odmow(Dialogs& d, const QString& tekst, Ikona ikona, const QString& tytul = {},
                        Przyciski przyciski = Przyciski::OK);
// The refusal of an editor read only in part, or of none read.
void OdmowCzesciowej(const StanEdytoraZakupu& e, Dialogs& d);
// The busy test of the active firm's goods file before a change of the invoice and its goods.
void SprawdzZajetosc(const AppState& stan, Dialogs& d);

// The editor's invoice file in the active firm's Faktury.
Sciezka PlikEdytora(const AppState& stan, const QString& plik);
// The invoice of the editor under its hold, read whole (a file cut short is error 62).
PlikFakturyZakupu CzytajWZapisie(ZapisWieluPlikow& zapis, const Sciezka& plik, int krok);
// The spelling of the editor's error messages.
extern const WzorBledu kBladEdytora;

// The grid row of an invoice line as the load builds it; nothing when one of its amounts is no number.
std::optional<WierszZakupu> WierszLinii(const PozycjaFakturyZakupu& l, int n, bool wgBrutto);
// The three totals: the sums of the lines' net and gross values, the VAT their difference.
SumyFakturyZakupu Sumy(const std::vector<PozycjaFakturyZakupu>& linie);
// Every line of an invoice with its goods record.
std::vector<std::optional<std::size_t>> TowaryLinii(const std::vector<Towar>& towary,
                                                    const std::vector<PozycjaFakturyZakupu>& linie);
std::vector<std::optional<std::size_t>> TowaryLinii(const TowaryWZapisie& towary,
                                                    const std::vector<PozycjaFakturyZakupu>& linie);
// A stock quantity as the goods file keeps it: "#####0.00".
QString Ilosc(double ilosc);

// The load; `poprzedni` the editor an operation goes on from, with its groups and its goods dictionary
// (`slownik`) just brought up to date, so that neither file is read again.
StanEdytoraZakupu Wczytaj(AppState& stan, const QString& plik, Dialogs& d, const StanEdytoraZakupu* poprzedni,
                          const QStringList* slownik);

}  // namespace CzesciEdytoraZakupu
