#pragma once
// "Szukanie operacji": the tax book entries of one counterparty in the month files of the working year, from
// the month of a from-date to the working month, with the amounts each entry adds and the three totals with
// their VAT; and the source document of a found entry. The search only reads.
#include "core/books/ramka_rejestru.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

struct AppState;
class Dialogs;

inline constexpr int kKolumnySzukania = 40;

// The grid's headings (the rate columns joined with the rate texts) and widths in twips (0: the grid's own).
std::array<QString, kKolumnySzukania> NaglowkiSzukania(const AppState& stan);
extern const std::array<int, kKolumnySzukania> SzerokosciSzukania;

// The three boxes of the search window.
struct WarunkiSzukania {
    QString txtKient, txtNIP, txtDataOd;
};

// One listed entry: its cells and the amounts it adds, exactly.
struct WierszSzukania {
    QStringList komorki;  // kKolumnySzukania cells
    QString tag;          // "Pr", "Pp", "PP", "Zp", "Kt", "ZK" or empty
    KwotaWydruku przychod, zakup, koszt;           // the nets
    KwotaWydruku vatPrzychodu, vatZakupu, vatKosztow;  // the rounded VAT parts, halves of the car rule kept
};

struct WynikSzukania {
    std::vector<WierszSzukania> wiersze;
    bool zakonczone = false;  // the search reached its end: the totals below stand
    KwotaWydruku przychod, zakup, koszt;  // net totals
    KwotaWydruku vatPrzychodu, vatZakupu, vatKosztow;  // VAT totals, the revenue VAT rounded to grosze
    QString LbPrzychod, lbZakup, lbKoszty;  // "##,###,###00.00" of VAT + net
};

// The search (cmdSzukaj). The VAT fractions of slots A to D are computed afresh from the rate texts and left
// in the shared state. A missing month is named and passed over; a missing book folder or any other failure
// ends the search after its message, the rows found so far kept and the totals not set. `postep` hears the
// number of each month once it is gone through (a month passed over included).
WynikSzukania SzukajWpisowKsiegi(AppState& stan, const WarunkiSzukania& w, Dialogs& dialogs,
                                 const std::function<void(int)>& postep = {});

// Whether an entry matches: its NIP, cleaned, equal to the NIP typed, cleaned; or the name typed (not empty)
// within its counterparty name, regardless of case.
bool WpisPasujeDoSzukania(const WpisKsiegi& wpis, const QString& nipOczyszczony, const QString& nazwaDuza);

// ---- the source document of a found row

enum class OknoZrodla { Zadne, FakturaSprzedazy, KorektaFakturySprzedazy, FakturaZakupu };

struct ZrodloWpisu {
    OknoZrodla okno = OknoZrodla::Zadne;
    QString MagazynDokumentu;      // the first character of column 1, whatever opens
    QString PlikDokumentu;         // "Fs<yy><mm><nnnnn>.dat"
    QString WybranaFakturaZakupu;  // "Fz<yy><mm><nnnnn>.dat"
};

// "&Pokaż fakture" on the row `wiersz` (its cells) with the current column `kolumna`. A sales row ("Pr...")
// names its invoice by the searched year, the row's month and the five digits after the warehouse symbol; a
// purchase row ("Zp") by the last 15 characters of field 32, which must be such a name. A name that cannot be
// built, or a sales invoice of this warehouse that is not there, opens nothing after a message saying why. A
// sales invoice of this warehouse whose note begins "Korekta pozycji" opens in the correction window.
ZrodloWpisu ZrodloWpisuSzukania(const AppState& stan, const QStringList& wiersz, int kolumna, Dialogs& dialogs);
