#pragma once
// The daily purchase register of one working day, zk\ZK<ddmmyyyy>.dta: its lines with the purchase gross
// price and value worked out, the checks of a typed day, the deletion of a line and the two receipt reports
// of the day (NZ at purchase prices, BS at sale gross prices).
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;
struct Uslugi;

// The 18 columns of a register grid row.
namespace KolumnaRaportu {
enum : int {
    Lp = 0, Nazwa, NettoZak, Vat, Brutto, Ilosc, WartoscBrutto, CenaBruttoSprzed, DataZakupu, NrFaktZakupu, Dostawca,
    GrupaT, PKWiU, Rabat, JednMiar, GrRabatowa, Rodzaj, NrTowaWbazie, Liczba
};
}
using WierszRaportu = std::array<QString, KolumnaRaportu::Liczba>;

struct DzienZakupow {
    QDate dzien;
    std::vector<WierszRaportu> wiersze;
    QString razem;              // lbRazemKasa; empty when the load did not finish
    bool brakPliku = false;
    QString bladTowaru;         // item 1 of the record whose quantity or price is no number
};

// The day's lines, each gross price and value rounded to grosze and summed exactly.
DzienZakupow WczytajDzienZakupow(const AppState& stan, const QDate& dzien);

// The day typed in the date box, checked as texts: a text of another length is replaced by the working date
// (after "źle wpisana data "); a day, month or year out of range is refused with its message. The date to
// load as text, or nothing.
std::optional<QString> SprawdzDzienZakupow(const QString& tekst, const QString& dataListy, Dialogs& dialogs);

// Deletes line `wiersz` (1 for the first) of the day after a Yes to the question that names it, through
// zk\ZKT<ddmmyyyy>.dta. True when the register was rewritten.
bool UsunPozycjeZakupu(const AppState& stan, const QDate& dzien, int wiersz, const QString& nazwa, Dialogs& dialogs);

// "&Drukuj zakup dzienny NZ" and "Drukuj &raport przyjecia BS" of the rows shown, after the printer prompt;
// the heading names `dzien`. False when the user answered No.
bool DrukujZakupDzienny(const AppState& stan, const std::vector<WierszRaportu>& wiersze, const QString& razem,
                        const QString& dzien, Uslugi& uslugi);
bool DrukujRaportPrzyjeciaBS(const AppState& stan, const std::vector<WierszRaportu>& wiersze, const QString& dzien,
                             Uslugi& uslugi);
