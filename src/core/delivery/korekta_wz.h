#pragma once
// The correction of a saved delivery note (WZ): the note opened from its file with the goods list of the
// active warehouse, its lines added from the list, edited cell by cell and deleted, its dates and the
// deposit hand-over. The lines and the goods list follow the rules of the note window (wz.h), with the
// differences of the correction as an OdmianaPozycjiWz.
//
// A line operation changes the grids, the shown stock and the totals at once and works out what it does
// to the goods file, the note's receipt queue, the day's takings and the debts register; those effects
// wait in the window (ZmianyKorektyWz) until the correction is saved, and the save writes them with the
// note file as one save of several files (zapis_korekty_wz.h). A window closed without saving leaves every
// file as it was.
#include "core/delivery/wz.h"
#include "core/goods/lista_towarow.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/zapis_faktury.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

// What one click on the lines grid changed, as its effects read it; a field of 0 is unchanged.
struct ZmianaPozycjiWz {
    float DodanaIlosc = 0;        // the quantity added by a quantity edit (+/-)
    float NowaCenaBrutto = 0;     // the gross unit price typed
    float NowaWartoscBrutto = 0;  // the gross value typed
    float NowaStawkaVat = 0;      // the VAT rate typed
    double WartoscBruttoRazem = 0;  // the sum of the lines' gross values after the edit
};

// A takings line the window wrote or holds for one of its lines: waiting until the save appends it to
// the day's file, then its position there, so that a later price edit of the line reaches it.
struct UtargKorektyWz {
    int linia = 0;           // the line's number of life (KorektaWz::idLinii)
    QString dzien;           // the day's file, "dd-mm-yyyy", the working date of the edit
    PozycjaUtargu pozycja;
    long long indeks = -1;   // the record's position in the day's file once saved; -1 while waiting
    bool przepisac = false;  // a saved line whose prices changed since
};

// The effects waiting for the save.
struct ZmianyKorektyWz {
    std::vector<RuchTowaru> towary;       // stock moves of bazy\Towary.dta, in the order of the operations
    std::vector<PozycjaUtargu> kolejka;   // lines for the note's receipt queue paragon\PW<yy><mm><nnnnn>.FAK
    bool pozycje = false;                 // the lines changed since the last save
    bool naglowek = false;                // a box of the head was typed into
};

struct KorektaWz {
    // The file the window works on, "Wz" + yy + mm + five digits + ".dat" in the firm's WZ folder: the one
    // opened, until a save under another name or a minus note moves the window onto that file.
    QString plik;
    QString plikOtwarty;  // PlikDokumentu as the window opened it: the key of the note's deposit
    // The head's boxes, the lines and their totals; nrRekorduKlienta is PozycjaKlientaWz, the customer's
    // record position that the saves write back.
    WzNaEkranie wz;
    QString txtRegon, txtUwaga, txtTyp, txtSzukaj, CmbTylkoGrupa = QStringLiteral("OGÓLNA");
    QStringList grupy;                 // the list of CmbTylkoGrupa
    // The goods grid MSFlexGrid11: the rows as the list read them, each made when it is first asked for.
    WierszeTowarow towary;
    std::vector<int> idLinii;          // for each line of wz.pozycje a number kept for the window's life
    int nastepnaLinia = 1;
    int LicznikWierszy = 0;            // the highest line number given; a new line takes the next
    int wierszKlikniety = 0;           // the line last clicked in this window's lines grid (1 first); 0 none
    QString Label20, Label26;
    bool cmdDrukujParagonzWZ = true, CmdZapiszFakture = true, CmdKorektaRachunku = true;
    // The note as it was opened, by which its debt record is found.
    QString nazwiskoOtwarte, imieOtwarte, numerOtwarty, dataOtwarta;
    ZmianyKorektyWz zmiany;
    std::vector<UtargKorektyWz> utargi;

    QString lbNetto() const { return wz.lbNetto(); }
    QString LbWartoscBrSprz() const { return wz.LbWartoscBrSprz(); }
    // "0,00" for a note without lines.
    QString lbVAT() const;
    // True while effects or typed boxes wait for the save.
    bool zmianyCzekaja() const;
};

// The header texts of the two grids and their widths in twips (0: the grid's default).
const QStringList& NaglowkiTowarowKorektyWz();
int SzerokoscKolumnyTowaruKorektyWz(int kolumna);
const QStringList& NaglowkiPozycjiKorektyWz();
int SzerokoscKolumnyPozycjiKorektyWz(int kolumna);
// The fixed list of CmbSposobPlatnosci.
const QStringList& SposobyPlatnosciKorektyWz();
// "Korekta Wz nr " and the file name.
QString TytulKorektyWz(const QString& plik);

// The note's receipt lines file, "paragon\\PF" + yy + mm of the sale date "dd-mm-yyyy" + the number in five
// digits + ".RWP": a file holding a line means the note was sold on a receipt.
QString NazwaParagonuWz(const QString& dataSprzedazy, const QString& numer);

// ---- opening

// Opens the note named by PlikDokumentu ("Wz" + nine digits + ".dat") from the WZ folder with the goods
// list and the group list, sets OtwartyDokument to sdWydanieWZ and makes the opening's checks (Label26,
// the receipt button). A name of another form, a missing, unreadable or cut-short note is reported and
// gives nothing (the window is to close; OtwartyDokument is sdBrak again). A goods file that cannot be read
// is reported and leaves the list empty.
std::optional<KorektaWz> OtworzKorekteWz(AppState& stan, Dialogs& dialogs, const PostepWczytania& postep = {});
// The window's unload: OtwartyDokument sdBrak, LicznikPozycji 0.
void ZamknietoKorekteWz(AppState& stan);

// ---- the line operations (each keeps its effects waiting; none on a minus note shown, which is not
// saved again)

struct WynikOperacjiKorektyWz {
    bool zmieniono = false;    // the lines changed
    ZmienioneWiersze towary;   // the goods grid rows whose shown stock moved
    ZmianaPozycjiWz zmiana;    // what a click on the lines grid changed
};

// A click on cell (`wiersz`, `kolumna`) of the lines grid (`wiersz` 1 for the first line): the line is
// remembered for the deletion, an editable column asks for its value (the quantity typed is added), and
// the effects of the edit wait: a quantity moves the stock and books a takings line of the quantity added;
// a quantity, gross price or gross value edit queues the line for the receipt when a fiscal printer is
// linked and the customer is no VAT payer; a price, rate or value edit gives the new prices to the takings
// lines this window holds or wrote for the line.
WynikOperacjiKorektyWz PoprawPozycjeKorektyWz(AppState& stan, KorektaWz& k, int wiersz, int kolumna, Dialogs& dialogs);

// A click on the goods grid (or Enter): the stock column asks for a quantity and appends a line numbered
// after LicznikWierszy, lowering the shown stock; its stock move waits for the save.
WynikOperacjiKorektyWz PobierzTowarDoKorektyWz(AppState& stan, KorektaWz& k, int wiersz, int kolumna, bool enter,
                                               Dialogs& dialogs);

// "&Usuń pozycje": removes the line last clicked in this window's lines grid ("Nie ma juz co usuwać" with no
// lines, nothing with none clicked) and gives its quantity back to the shown stock; the move waits.
WynikOperacjiKorektyWz UsunPozycjeKorektyWz(AppState& stan, KorektaWz& k, Dialogs& dialogs);

// "&Szukaj towaru": the search word upper-cased in its box; the rows whose name contains it (letter case
// counting), in order. An empty box shows " Nie wybrałeś słowa do wyszukania !?" and finds nothing.
std::vector<int> SzukajTowaruKorektyWz(KorektaWz& k, Dialogs& dialogs);
// "&Tylko grupa": the goods grid listed again for the combo's group (every record for the general group),
// the waiting stock moves shown on it; a group no record has leaves the grid empty.
void TylkoGrupaKorektyWz(AppState& stan, KorektaWz& k, Dialogs& dialogs);

// ---- dates and the deposit

// The exact number of days from the date `od` to `doDnia` (both "dd-mm-yyyy" real dates), negative when
// `doDnia` is earlier; nothing when either is not such a date.
std::optional<int> DniMiedzyDatamiWz(const QString& od, const QString& doDnia);
// A day picked on the sale date's calendar.
void DataSprzedazyZKalendarzaWz(KorektaWz& k, const QDate& dzien);
// A day picked on the payment date's calendar: the box and the day count, or "Brak ustalonej daty! " and an
// empty count when either box holds no date.
void TerminZKalendarzaKorektyWz(KorektaWz& k, const QDate& dzien, Dialogs& dialogs);
// "Potwierdzenie Zadatku": the deposit window's variables for the stored deposit of this note, keyed by
// the file the window opened, with the note's title, phone, gross value and deposit for a note that has none
// yet.
void PrzekazZadatekKorektyWz(AppState& stan, const KorektaWz& k);
