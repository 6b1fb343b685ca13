#pragma once
// The takings line of an invoice line, as a receipt queue, a receipt of a delivery note and the takings of
// an invoice made from delivery notes write it: the goods number, name, prices, rate, quantity, purchase
// data, unit and catalogue number, the discount item as the writer gives it and the gross purchase price
// last. The items keep the forms they were read in.
#include "core/documents/plik_faktury.h"
#include "core/formats/item.h"
#include "core/records/pozycja_utargu.h"

PozycjaUtargu LiniaUtarguFaktury(const PozycjaFaktury& linia, const Item& rabat = Item());

#include <vector>

struct AppState;
class ZapisWieluPlikow;

// The working day's takings file utarg\UD<DataListy>.dta with `linie` appended, as a step of a save of
// several files (held at step `krok`): a day whose file is new begins with the carry-over line of the
// opening of the day.
void DopiszDoUtarguDnia(ZapisWieluPlikow& zapis, const AppState& stan, std::vector<PozycjaUtargu> linie, int krok);
