#pragma once
// The excise documents of a month: the register frmZestawienieAC (the month's AC files listed with their
// tonnes and their exempt or charged excise, the totals and the landscape printout), the view
// frmKorektaAkcyzy of one document and the deletion of a listed document.
//
//     std::optional<ZestawienieAkcyzy> z = ListujAkcyze(stan, "03", "2024", dialogs);   // the whole month
//     z = ListujAkcyze(stan, "03", "2024", dialogs, "A");                              // warehouse A only
//     DokumentAkcyzyNaEkranie v = OtworzDokumentAkcyzy(z->wiersze[0].plik, z->wiersze[0].kolumny[0]);
//
// The month's documents are the files AKCYZAZ\AC<yy><mm><nnnnn>.txt that are there, in number order, so a
// document the counter's range does not cover, or a year without its counter table, still shows.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class Dialogs;
struct AppState;
struct Uslugi;

namespace KolumnaAkcyzy {
enum : int { NrAC, NrFaktury, DataDostaw, RodzajWyrobu, Ilosc, WartOp, StawkaAKC, ZwolAC, NaliAC, OdbiorcaNazwa,
             OdbiorcaAdres, Wydajacy, Liczba };
}
struct WierszZestawieniaAkcyzy {
    std::array<QString, KolumnaAkcyzy::Liczba> kolumny;
    QString plik;  // the full path of the row's document
};
struct ZestawienieAkcyzy {
    int miesiac = 0, rok = 0;  // the month listed
    std::vector<WierszZestawieniaAkcyzy> wiersze;
    QString LbRazemTON, lbRazemZW, LbRazemNL;
};

// The highest excise number a file name carries.
inline constexpr int NajwyzszyNumerAkcyzy = 99999;

// The month's documents. `txtMM` must be a month 1 to 12 and `txtRok` a four-digit year, anything else is
// refused with a message (nothing then). With `symbolMagazynu` only documents whose header item 2 is that
// symbol are listed. A document that does not read whole gets a row naming it, with nothing summed.
std::optional<ZestawienieAkcyzy> ListujAkcyze(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                              Dialogs& dialogs, const std::optional<QString>& symbolMagazynu = {});

// The warehouse box: an entry of every warehouse ("1.A Kraków Nowak ") and the edit text of this
// installation's warehouse ("1.A - Kraków"); nothing when the list cannot be read.
struct MagazynyAkcyzy {
    QStringList wpisy;
    QString tekst;
};
MagazynyAkcyzy WpisyMagazynowAkcyzy(const AppState& stan);

// "&Drukuj zestawienie": the listed month on a landscape sheet, Courier New 8. False when the printer was
// not ready or the printout failed (reported).
bool DrukujZestawienieAkcyzy(const ZestawienieAkcyzy& z, const AppState& stan, Uslugi& uslugi);

// "&Usuń Akcyze" on a listed row (0 the first): asked first, then the row's file deleted. The excise
// counter is left as it is. True when the user confirmed (the register then opens again).
bool UsunAkcyzeZZestawienia(const ZestawienieAkcyzy& z, int wiersz, Dialogs& dialogs);

// ---- the view of one document (frmKorektaAkcyzy)

namespace KolumnaWidokuAkcyzy {
enum : int { NrKol, Nazwa, Ilosc, JMiary, StawkaAK, WartOpal, Vat, WartAkcy, KodAkc, Liczba };
}
struct DokumentAkcyzyNaEkranie {
    QString tytul;  // "Korekta dokumentu akcyzy NR=" and the number
    QString txtNazwa, txtAdresO, txtPrzewoznik, txtNrLokalu, txtNip, txtPeselKL;
    std::vector<std::array<QString, KolumnaWidokuAkcyzy::Liczba>> wiersze;
};
// The document `plik` (a listed row's path) under the number `numer`. A missing or cut file shows what
// was read before it, without a message.
DokumentAkcyzyNaEkranie OtworzDokumentAkcyzy(const QString& plik, const QString& numer);
