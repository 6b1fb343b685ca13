#pragma once
// The register of the delivery notes (WZ) of one month: one row for every number of the month's range in
// the WZ counter table, with the customer, the note's net, VAT and gross value, its kind letter and its
// transfer column, and the month's totals; the deletion of a note's file, the hand-over of a row to the
// correction window, the marks "Do faktury" and the printout of the list.
//
// The three listings (the window's load, "&Pokaż zmiany" and "&Tylko wybrane") value every line alike:
// net = quantity x net price and gross = quantity x gross price, each rounded to grosze, VAT the
// difference, so that a note shows the same values in each of them; they differ only in how the values
// are written and in the rows they give.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

namespace KolumnaZestawieniaWz {
constexpr int NrKol = 0, NrWz = 1, DataWz = 2, Nazwisko = 3, Imie = 4, Nip = 5, Netto = 6, Vat = 7, Brutto = 8,
              RodzajF = 9, DoFaktury = 10;
constexpr int Liczba = 11;
}  // namespace KolumnaZestawieniaWz

// The captions of the 11 columns, with their blanks, and their widths in twips.
const QStringList& NaglowkiZestawieniaWz();
int SzerokoscKolumnyZestawieniaWz(int kolumna);

// The user's mark of a row for the conversion into an invoice.
inline constexpr char16_t kDoFakturyWz[] = u"Do faktury";

enum class ListowanieWz { Zaladowanie, PokazZmiany, TylkoWybrane };

// The month the boxes name: the year four digits, the month 1 to 12 in one or two digits.
struct MiesiacZestawieniaWz {
    QString rok;  // "2025"
    QString yy;   // "25"
    QString mm;   // "05", always two digits
    int miesiac = 0;
};
// The first and last number of the month in the counter table Parametry\<tabela><yy>.dat ("NumW", "NumM");
// nothing when the table is missing or empty.
std::optional<std::pair<int, int>> ZakresMiesiacaZestawienia(const QString& katalog, QStringView tabela,
                                                             const MiesiacZestawieniaWz& m);

// The month of the boxes; anything else is refused with a message and nothing is read.
std::optional<MiesiacZestawieniaWz> MiesiacZPolWz(const QString& txtMM, const QString& txtRok, Dialogs& dialogs);

struct WierszZestawieniaWz {
    QStringList komorki;  // the 11 cells
    bool brakPliku = false;
};

struct ZestawienieWz {
    MiesiacZestawieniaWz miesiac;
    std::vector<WierszZestawieniaWz> wiersze;
    // The total labels as the listing leaves them; unset: they keep what they showed (a listing that
    // stopped at a damaged file).
    std::optional<QString> lbRazemNetto, LbRazemVAT, LbRazemBrutto;
    // The bold red number column and (except after "&Pokaż zmiany") the bold dark blue name column.
    bool nazwyNiebieskie = true;
};

// Lists the month of the boxes. "&Tylko wybrane" gives only the notes whose customer name (header field
// 2) equals `txtFirma` exactly, and the missing-file rows. A note whose file is damaged ends the listing
// there with its message; the rows listed so far stay. Nothing when the boxes are refused.
std::optional<ZestawienieWz> ListujWz(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                      const QString& txtFirma, ListowanieWz listowanie, Dialogs& dialogs);

// The file name of a row's note, "Wz" + yy + mm + the first five characters of column 1 + ".dat";
// nothing when those are not five digits.
std::optional<QString> PlikWzWiersza(const MiesiacZestawieniaWz& miesiac, const WierszZestawieniaWz& wiersz);

// A click on the transfer column: a converted note shows "To zamówienie było już przeniesione do faktury
// !!" and keeps its cell; any other row is marked "Do faktury". A missing-file row takes no mark.
void OznaczDoFakturyWz(WierszZestawieniaWz& wiersz, Dialogs& dialogs);

// A click on the number column: PlikDokumentu and the customer of the row for the correction window.
// False when the row names no note file.
bool PrzekazWierszDoKorektyWz(AppState& stan, const MiesiacZestawieniaWz& miesiac, const WierszZestawieniaWz& wiersz);

// "&Usuń Wz": asks, then deletes the row's note file and nothing else. Cancel changes nothing and answers
// false; otherwise the register is to be listed afresh (true), also after " Nie znaleziono już tej faktury !".
bool UsunWzZestawienia(const AppState& stan, const MiesiacZestawieniaWz& miesiac, const WierszZestawieniaWz& wiersz,
                       Dialogs& dialogs);

// "&Drukuj zestawienie": the rows and the totals as the list shows them, the title naming the working
// date's month. The totals are printed without digit grouping and never cut. A printer that cannot be
// had or does not take the job is named in a message. Gives the jobs the printer took.
int DrukujZestawienieWz(const AppState& stan, const ZestawienieWz& zestawienie, Uslugi& uslugi);

// The printout of a month register, shared by the registers of documents: the title "    Zestawienie " + `rodzaj` +
// " za miesiąc " with the working date's month, the columns' header beginning with `naglowek` (its first four
// columns), a row for each entry and the totals as their labels show them, printed whole, then `puste` empty
// lines before the signature.
struct WierszWydrukuZestawienia {
    QString numer, data, nazwa, netto, vat, brutto;
};
int DrukujZestawienieMiesiaca(const AppState& stan, Uslugi& uslugi, QStringView rodzaj, QStringView naglowek,
                              const std::vector<WierszWydrukuZestawienia>& wiersze, const std::optional<QString>& netto,
                              const std::optional<QString>& vat, const std::optional<QString>& brutto, int puste = 1);
