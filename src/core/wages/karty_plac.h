#pragma once
// The month's cards of the outside payroll program, read for the PIT-4 fetch and the payments sheet: the
// employee list of the firm, then each employee's card of the month, every record kept as read.
#include "core/formats/okres_miesiaca.h"
#include "core/records/plik_plac.h"

#include <optional>

class Dialogs;

// A card record taken in turn by an import.
struct KartaMiesiaca {
    QString plik;  // the card file's name
    std::vector<WpisKartyPracownika> wpisy;
};

// The cards of every employee of the list in list order (a missing card is passed over); nothing after the
// message when the payroll folder is wrong, an employee code names no file, or a file does not read whole.
std::optional<std::vector<KartaMiesiaca>> CzytajKartyMiesiaca(const QString& sciezkaPlac, const QString& skrotFirmy,
                                                              const OkresMiesiaca& okres, Dialogs& dialogs);

// The used items of a card record: a whole number and an amount (a bare number with its point, a quoted text
// with the decimal comma or point, an empty item 0); nothing when the item is not what its use needs.
std::optional<int> CalkowitaKarty(const Item& pozycja);
std::optional<double> KwotaKarty(const Item& pozycja);
// The general message of a payroll import's failure at step `krok`.
void KomunikatBleduPlac(Dialogs& dialogs, int numer, int krok, const QString& opis);
// A record whose code begins with "051" is the owner's own.
bool WpisWlasciciela(const WpisKartyPracownika& w);
