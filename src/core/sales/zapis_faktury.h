#pragma once
// The save of a sales invoice: where an invoice becomes a legal document. It takes the number, writes the
// invoice file, lowers the stock of its goods, queues its receipt lines for the fiscal printer, feeds the
// day's takings and records the debt of a credit sale, all as one save of several files, so that every file
// is new or every file is as it was.
//
// The save runs in two phases. The first writes nothing but the opening of the working day: it checks the
// boxes, reads the day's takings, the numbering table, every goods file the lines touch and the debts
// register, each held from its reading on, and makes sure that no invoice of that number exists. The second
// is one save of several files in this order: the invoice, the numbering table, the goods files, the receipt
// queue, the takings and the debts register. Any failure leaves every file as it was, shows its message and
// keeps the window open.
//
// The goods invoice and the service invoice go the same way; what differs between them is data
// (OdmianaZapisu): the packed header fields, the invoice kind's table, the currency block, stock, the
// takings' catalogue item, the number forms of the reversal and the advance line.
#include "core/documents/plik_faktury.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/dlug.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/sales/dane_faktury.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;
class Blad;
struct WzorBledu;

enum class RodzajZapisu { Towarowa, Uslugowa };

struct WynikZapisuFaktury {
    bool zapisano = false;
    QString numer;                 // the number box after the save
    QString plik;                  // "Fs<yy><mm><nnnnn>.dat", PlikDokumentu
    QString kurs, dataKursu;       // the rate boxes as the save leaves them
    QString termin;                // the due date box (a cash goods invoice: the sale date)
    QString podpisTypu;            // Label46 after a goods save; empty when the type is none of the 13
    std::optional<bool> opcjaVat;  // the option the save selects: true "VAT", false "Nie"
};

// Saves the invoice of the window. On success shows "Faktura zapisana " and sets PlikDokumentu,
// PeselKlienta, VatOdBrutto, Waluta and WybranyWiersz for the invoice editor, and LicznikPozycji to 0.
// `punkt` is handed to the save of several files (tests stop the save there).
WynikZapisuFaktury ZapiszFakture(AppState& stan, const DaneFaktury& f, RodzajZapisu rodzaj, Dialogs& dialogs,
                                 const ZapisWieluPlikow::PunktKroku& punkt = {});

// The location labels of the steps that the error messages name.
namespace KrokZapisu {
constexpr int Sprawdzenie = 1000, Numer = 1001, Utarg = 701, Faktura = 1, Numeracja = 10, Towary = 50,
              UtworzenieKolejki = 5, Kolejka = 6, DopisanieUtargu = 72, OdczytDlugow = 221, Dlugi = 222;
}

// What a save killed in its first phase leaves in the firm folder `katalog`: the empty files that held the
// names of its invoice (Rachunki\Fs<yy><mm><nnnnn>.dat) and of its receipt queue (paragon\PF<yy><mm><nnnnn>.FAK)
// for a number the sales numbering table of the year never gave the month. The start-up removes them; an
// empty file of a number the table gave, a file with content and a file another writer holds stay.
void UsunPustePlikiPrzerwanychFaktur(const QString& katalog);

// ---- the pieces of the save that the invoice editor's save uses as well

// The goods file a line takes its goods from: a line whose purchase invoice column reads "PozSprzedaz" the
// second goods file, every other line the first.
PlikTowarowy PlikTowarowyLinii(const QString& nrFakturyZakupu);

// A check of a save's first phase that refuses the document: its message is shown and OdmowaZapisu thrown,
// which the save catches; nothing is written.
struct OdmowaZapisu {};
[[noreturn]] void OdmowZapisu(Dialogs& dialogs, const QString& tekst, Ikona ikona, const QString& tytul = {});

// The message of an error that ended a document's save: a file another save holds open as " Zbiór juz
// otwarty do zapisu - moment ", any other with the step it came at (the save's own when it knows one, else
// `krok`).
void PokazBladZapisuDokumentu(Dialogs& dialogs, const Blad& blad, const std::optional<ZapisWieluPlikow>& zapis, int krok,
                              const WzorBledu& wzor);

// A typed number of a save's first phase: refused unless a whole number 1 to 99 999; above, with the
// message naming the counter's table of `data`, below (nothing, letters, 0) with `brak`.
void SprawdzWpisanyNumer(const AppState& stan, RodzajNumeru rodzaj, long long wpisany, const QString& data,
                         const QString& brak, Dialogs& dialogs);

// The number a save takes: the counter's next while the number box holds what the window proposed, otherwise
// the typed number `wpisany`, which the month's range is made to hold; the table is held at step `krok`.
PobranyNumer PobierzNumerZapisu(ZapisWieluPlikow& zapis, const AppState& stan, RodzajNumeru rodzaj, const QString& pole,
                                const QString& propozycja, int wpisany, const QString& data, int krok);
// Holds a document file for the save (its write reported at `krok`) and says whether a document stands
// there already; an empty file left by a stopped save is none.
bool DokumentZapisany(ZapisWieluPlikow& zapis, const Sciezka& plik, int krok);
// "<Dokument> nr 00012 z miesiąca 03-2025 już jest zapisana (<file>) - zmień numer <dopełniacz> !"
QString KomunikatZapisanegoNumeru(QStringView dokument, QStringView dopelniacz, const QString& numer, const QString& data,
                                  const QString& nazwaPliku);
// A payment paid in cash: its text ends in "Gotowka" or "Gotówka" (what the lists and the typed texts offer).
bool GotowkaWKoncowce(const QString& platnosc);
// The number of a number box: a whole number of at most nine digits, blanks around it aside; 0 otherwise.
long long WpisanyNumer(const QString& pole);

// The debts register of a document sold on credit, held and read in the save (its write reported at step
// Dlugi) with its records counted; a register cut inside a record is refused with error 62.
struct RejestrDlugow {
    Sciezka plik;
    QByteArray tresc;
    int rekordy = 0;
};
RejestrDlugow PrzygotujRejestrDlugow(ZapisWieluPlikow& zapis, const QString& katalogFirmy);
// The new debt of a document: the next record number, the customer's fields, the document's number and date
// from its header; the repayments, the due date, the remark and the flat number empty texts, the last three
// items empty. The writer sets the amount and what else it keeps.
Dlug NowyDlugDokumentu(const NaglowekFaktury& naglowek, const RejestrDlugow& rejestr);
// The register with the record appended, as a step of the save.
void DopiszDlugDokumentu(ZapisWieluPlikow& zapis, const RejestrDlugow& rejestr, const Dlug& dlug);

// A quantity that leaves a goods record (negative: comes back into stock).
struct RuchTowaru {
    PlikTowarowy plik = PlikTowarowy::Towary;
    double nrTowaru = 0;
    double ilosc = 0;
    bool dataSprzedazy = true;  // the record's date of last sale becomes the working date
};
// A goods file read under its hold with every move applied, ready to be written.
struct PrzepisanyPlikTowarow {
    Sciezka sciezka;
    QString tymczasowy;
    TrescZapisu tresc;  // the unchanged runs as pieces of the bytes read
    std::map<double, QString> nazwy;  // the name of each goods record a move found, by its number
};
// Takes the hold of every goods file the moves touch (a file another workstation holds is reported and gives
// nothing), reads each once and applies every move in one pass: the stock less each quantity, rounded to
// grosze, in "####0.00", the date of the last sale the working date; the quantity sold stays as read. The
// records no move touches keep their bytes. A file cut inside a record is refused with error 62.
std::optional<std::map<PlikTowarowy, PrzepisanyPlikTowarow>> PrzygotujStanyTowarow(
    ZapisWieluPlikow& zapis, const AppState& stan, const std::vector<RuchTowaru>& ruchy, Dialogs& dialogs);

// The cash line of the takings that reverses (a negative amount) or balances an invoice: quantity 1 and the
// amount as the gross price, bare numbers when `liczby`, otherwise texts.
PozycjaUtargu LiniaKasowaUtargu(bool liczby, const Item& rabat, const QString& grupa, double kwota, const AppState& stan);
// "Storno utargu z faktury nr " and the number, in the wording of a card or of a transfer.
QString NazwaStornaFaktury(const QString& numer, bool karta);
// The "F" line of `kwota` that takes an invoice's value out of (a negative amount) or back into the day's
// cash, named after document `numer` in the wording of a card or of a transfer.
PozycjaUtargu LiniaStornaFaktury(const QString& numer, bool karta, double kwota, const AppState& stan);
