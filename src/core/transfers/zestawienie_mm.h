#pragma once
// The register of the outgoing MM documents of one month: for every number of the month's range in the MM
// counter table, the document of the first warehouse of Magazyny.dat (in file order) to which an MM of that
// number went, with its target warehouse, date and net, VAT and gross values, and the month's totals; the
// filter of one target warehouse, the hand-over of a row to the correction window, the deletion of a
// row's file and the printout.
//
// The MM folder is read once into an index of its names (IndeksMM), any letter case, so that neither the
// register nor any other reader of MM names tries name after name on the disk.
#include "core/common/zaokraglenia.h"
#include "core/delivery/zestawienie_wz.h"
#include "core/documents/dokument_mm.h"
#include "core/records/magazyn.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

// The names of the MM documents in a folder, by their parsed parts (symbols compared letter case aside).
class IndeksMM {
public:
    // The folder's files whose names are of the MM form; a missing folder gives an empty index.
    explicit IndeksMM(const QString& folder);
    // The file name (as it stands in the folder) of the MM of those parts; empty when there is none.
    QString plik(QChar inicjal, QChar symbol, QChar symbolDocelowy, int rok, int miesiac, int numer) const;
    // Every MM of the index, in name order.
    const std::map<std::tuple<QChar, QChar, QChar, int, int, int>, QString>& pliki() const { return pliki_; }

private:
    std::map<std::tuple<QChar, QChar, QChar, int, int, int>, QString> pliki_;
};

namespace KolumnaZestawieniaMM {
constexpr int NrKol = 0, NrMM = 1, DataMM = 2, NrMagazynu = 3, NazwaMagazynu = 4, Miejsce = 5, Nazwisko = 6, Netto = 7,
              Vat = 8, Brutto = 9;
constexpr int Liczba = 10;
// The two listing buttons leave the grid one empty column wider, without a heading.
constexpr int LiczbaPoPrzycisku = Liczba + 1;
}  // namespace KolumnaZestawieniaMM

const QStringList& NaglowkiZestawieniaMM();
int SzerokoscKolumnyZestawieniaMM(int kolumna);

struct WierszZestawieniaMM {
    QStringList komorki;  // the 10 cells
    bool brakPliku = false;
};

struct ZestawienieMM {
    MiesiacZestawieniaWz miesiac;
    std::vector<WierszZestawieniaMM> wiersze;
    // Unset: the labels keep what they showed (a listing stopped at a damaged document).
    std::optional<QString> lbRazemNetto, LbRazemVAT, LbRazemBrutto;
};

// The values of one document, line by line: net = quantity x net price rounded to grosze, VAT = the line's net
// x its rate (the number its rate text begins with; "zw" and "np" 0) rounded to grosze, gross = their sum.
struct WartoscMM {
    SumaKwot netto, vat, brutto;
};
WartoscMM WycenMM(const DokumentMM& mm);

// The combo's items: item 1, ".", item 2, " ", item 3, " ", item 4 and a blank, of every warehouse.
QStringList ListaMagazynowZestawieniaMM(const std::vector<Magazyn>& magazyny);
// The warehouses of Magazyny.dat in file order; none when the list is missing.
std::vector<Magazyn> MagazynyZestawieniaMM(const AppState& stan);

// Lists the month of the boxes (month 1 to 12, four-digit year; anything else refused with a message). With
// `tylkoMagazyn`, only documents whose header items 4 and 2 equal that warehouse's items 1 and 2 (trimmed),
// and the rows of numbers without a file. A damaged document ends the listing with its message; the rows so
// far stay and the totals are unset.
std::optional<ZestawienieMM> ListujMM(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                      const Magazyn* tylkoMagazyn, Dialogs& dialogs);

// A click on the name column: NumerWybranegoDokumentu the row's file name for the correction window. False
// for a row without a file.
bool PrzekazWierszDoKorektyMM(AppState& stan, const WierszZestawieniaMM& wiersz);

// "&Usuń MM": asks, then deletes the row's MM file (its name of the MM form, inside the MM folder) and nothing
// else. Cancel answers false; otherwise the register is to list the working month again (true), also after
// " Nie znaleziono już tego dokumentu MM !".
bool UsunMMZestawienia(const AppState& stan, const WierszZestawieniaMM& wiersz, Dialogs& dialogs);

// The printed columns of the rows: the name, the date, the symbol and the three values.
std::vector<WierszWydrukuZestawienia> WierszeWydrukuMM(const std::vector<WierszZestawieniaMM>& wiersze);

// "&Drukuj zestawienie": the rows and the totals as the list shows them. Gives the jobs the printer took.
int DrukujZestawienieMM(const AppState& stan, const ZestawienieMM& zestawienie, Uslugi& uslugi);
