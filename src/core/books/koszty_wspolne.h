#pragma once
// The shared costs of taxed and exempt sales: the month's list of the entries qualified as shared costs with
// their VAT, the reduction of the month's input VAT by the proportion indicator, its printout and its record in
// Koszty\Koszt<yyyy>.dta; and the year statement of those records with the actual proportion of the year and
// the correction of input VAT.
//
// Amounts are held in whole grosze. The month is the working month: its book file, its layout and the month
// summary's input VAT and revenue all belong to it.
#include "core/books/miesiac_ksiegi.h"
#include "core/documents/plik_kosztow_wspolnych.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;
class Printer;
struct Uslugi;

// ---- the month

// The book window as the month's figures may come from it: its period and its month summary.
struct KsiegaWOknie {
    QString okres;  // "yyyymm" of txtRRRR and txtMM
    PodsumowanieKsiegi sumy;
};

// The month summary's figures the shared costs need.
struct FiguryMiesiacaKsiegi {
    double vatNaliczony = 0;  // input VAT of purchases and costs (the halved car VAT keeps its third decimal)
    SumaKwot przychodNetto, przychodZwolniony;
};
// The working month's figures: from the book window when it shows that month, from the month file when no book
// window is open; refused, after a message naming both months, when the window shows another month.
std::optional<FiguryMiesiacaKsiegi> FiguryKosztowWspolnych(const AppState& stan, const std::optional<KsiegaWOknie>& okno,
                                                            Dialogs& dialogs);

// The proportion indicator the book window would show: item 10 of December of the working year's year file;
// empty when the file is missing or does not read whole.
QString WskaznikProporcjiKsiegi(const AppState& stan);

// A listed entry: field 36 "1" and field 11 + field 13 not 0.
bool KosztWspolny(const WpisKsiegi& wpis);

struct WpisKosztuWspolnego {
    QString nrDokumentu, nazwa, dataSprzedazy;
    SumaKwot netto, vat, brutto;
};

// The month as the window shows it.
struct KosztyWspolneMiesiaca {
    bool wczytane = false;  // the figures stand (the month holds shared costs)
    std::vector<WpisKosztuWspolnego> wpisy;
    SumaKwot netto, vat, brutto;  // KosztWspolnyNetto, the VAT total, the gross total
    FiguryMiesiacaKsiegi figury;
    QString caption;
    QString txtWskaznikProporcji;  // as taken from the book window
    QString lbRzeczywistWskProp;   // the month's actual indicator
};

// The grid's headings and widths.
extern const std::array<QString, 7> NaglowkiKosztowWspolnych;
extern const std::array<int, 7> SzerokosciKosztowWspolnych;

// Loading: the entries of the working month's book file and the figures. A missing book file or a month
// without shared costs is said in a message and gives a model without figures.
KosztyWspolneMiesiaca WczytajKosztyWspolne(const AppState& stan, const QString& wskaznikKsiegi,
                                           const std::optional<KsiegaWOknie>& okno, Dialogs& dialogs);
// The grid rows: one per entry (number, document, name, date, net, VAT, gross) and the totals row.
std::vector<QStringList> WierszeKosztowWspolnych(const KosztyWspolneMiesiaca& m);

// What the indicator box gives: the reduction and the VAT left to deduct, and their label texts.
struct ZmniejszenieVat {
    double wskaznik = 0;           // the box as a number, empty as 0
    long long zmniejszenie = 0;    // whole units, halves away from zero
    long long vatDoDeklaracji = 0; // input VAT − the unrounded reduction, whole units
    QString lbVatWspolny, LbWartoscZmiejszeniaVAT, LbVatNaliczony, LbVatDoDeklaracji, lbPrzychodNettoOgolem,
        lbPrzychodZwolniony;
};
// Nothing, after a message, when the box holds no number from 0 to 1.
std::optional<ZmniejszenieVat> ZmniejszenieZWskaznika(const KosztyWspolneMiesiaca& m, const QString& txtWskaznik,
                                                      Dialogs& dialogs);

// "&Drukuj wykaz kosztow wsp.": refused below a reduction of 1. False when nothing was printed.
bool DrukujKosztyWspolne(const AppState& stan, Uslugi& uslugi, const KosztyWspolneMiesiaca& m, const QString& txtWskaznik);

// "&Zapis miesiecznych kosztów wspólnych": the working month's record and the indicator of all twelve, through
// Koszt<yyyy>T.dta; a missing file (and folder) is made. True after "Zapisane "; every failure is named.
bool ZapiszKosztyWspolne(const AppState& stan, const KosztyWspolneMiesiaca& m, const QString& txtWskaznik,
                         Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});

// ---- the year

struct ZestawienieKosztowWspolnych {
    bool wczytane = false;
    std::vector<MiesiacKosztowWspolnych> miesiace;  // twelve, months not in the file as zeros
    SumaKwot przychod, zwolniony, koszt, vatNaliczony, vatWspolny, korekta;
    QString wskaznik;  // item 7 of the last record read
    QString caption, cmdPowrot;
};
extern const std::array<QString, 8> NaglowkiZestawieniaKosztow;
extern const std::array<int, 8> SzerokosciZestawieniaKosztow;
ZestawienieKosztowWspolnych WczytajZestawienieKosztow(const AppState& stan, Dialogs& dialogs);
// The grid rows: the month number and items 2 to 8 as numbers' texts.
std::vector<QStringList> WierszeZestawieniaKosztow(const ZestawienieKosztowWspolnych& z);
// The labels of the totals in the window's order: revenue, exempt, shared costs, input VAT, shared VAT, reductions.
std::array<QString, 6> EtykietyZestawieniaKosztow(const ZestawienieKosztowWspolnych& z);

// The frame "Dane aktualne roku".
struct RamkaRoku {
    QString txtDochodyOgolemPR, txtDochodyZwolnionePR, txtKosztyWspolnePR, txtVatWspolnyPR, txtRzWskaznikProporcji,
        txtKwotaKorektyVATPR, txtRoznica, Label14;
};
// "&Wylicz Wskaźnik roku aktualny": the year's totals into the frame, the actual proportion rounded up to the
// next whole percent, the correction of input VAT in whole units and its difference against the reductions
// made. False, after its message, when a total is zero.
bool WyliczWskaznikRoku(const ZestawienieKosztowWspolnych& z, RamkaRoku& r, Dialogs& dialogs);
// "&Drukowanie zestawienia" after OK.
bool DrukujZestawienieKosztow(const AppState& stan, Uslugi& uslugi, const ZestawienieKosztowWspolnych& z,
                              const RamkaRoku& r);
