#pragma once
// The packaging window's work without the window: one partner's ledger of returnable packaging shown as its
// statement (a row a day report), the day report in the report grid with its totals, the entry line of a
// report, the dictionary of kinds, the saves and the two printouts.
//
// The side and the partner are taken from the hand-over when the window opens and kept for its life, so that
// every write acts on that partner's ledger. Values are ZaokraglijKwote(quantity x price) a line and every sum
// is kept in whole grosze; quantities are whole numbers.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Dialogs;
struct AppState;
struct Uslugi;

// The partner of the ledger and what a new ledger's head line takes of it.
struct PartnerOpakowan {
    QString strona;  // "S" a customer, "Z" a supplier
    QString nazwa, nazwaCd, nip, skrot;
    QString kod, miejscowosc, ulica, numerDomu, numerLokalu;
};
// The partner of the hand-over; a customer's address cut from AdresKlienta as the head line takes it.
PartnerOpakowan PartnerZPrzekazania(const AppState& stan);

// A line of the report grid: its texts as the grid holds them and its numbers.
struct LiniaRaportuOpakowan {
    QString nazwa, symbol, cena, jednostka, data;
    long long iloscP = 0, iloscW = 0;
    std::int64_t kaucja = 0;  // grosze
    QString kaucjaTekst;      // the deposit cell as typed or edited; empty: the number as read
    std::int64_t wartoscP() const;
    std::int64_t wartoscW() const;
};

// The totals of some lines.
struct SumyOpakowan {
    long long iloscP = 0, iloscW = 0;
    std::int64_t wartoscP = 0, wartoscW = 0, kaucja = 0;
    void dodaj(const LiniaRaportuOpakowan& l);
    // A line by its quantities, its price as a number and its deposit in grosze.
    void dodaj(long long p, long long w, double cena, std::int64_t kaucjaLinii);
};

// The date of a statement row, its text as the report's item gives it: kept in the row itself up to eleven
// characters (the files' dates take ten), a longer text beside it. The 5 000 rows of a large ledger then hold no text
// of their own, each to be counted when the row is made and let go with it, where that took about a fifth of the
// ledger's opening.
class DataWiersza {
public:
    DataWiersza() = default;
    explicit DataWiersza(QStringView tekst);
    DataWiersza(const DataWiersza& d);
    DataWiersza& operator=(const DataWiersza& d);
    DataWiersza(DataWiersza&&) noexcept = default;
    DataWiersza& operator=(DataWiersza&&) noexcept = default;

    QString tekst() const;

private:
    static constexpr int kZnakow = 11;
    char16_t znaki_[kZnakow] = {};
    std::uint8_t dlugosc_ = 0;
    std::unique_ptr<QString> dluga_;  // a text longer than kZnakow
};

// A row of the statement: one day report of the ledger.
struct WierszZestawieniaOpakowan {
    int numer = 0;
    int pozycji = 0;
    DataWiersza data;
    SumyOpakowan sumy;
    bool rozliczono() const { return sumy.iloscP == sumy.iloscW; }
};

struct StanOpakowan {
    PartnerOpakowan partner;
    QString tytul, lbZestawienie, lbRaport;
    std::vector<WierszZestawieniaOpakowan> zestawienie;
    QString lbIloscPrzyjeta, lbIloscWydana, lbRoznica;
    std::vector<LiniaRaportuOpakowan> raport;
    std::optional<int> numerRaportu;  // the ledger's report the grid holds; none for a new one
    bool sumyRaportu = false;         // the six total labels show the grid's totals (empty before any)
    int wybranyWiersz = 0;            // the statement row last clicked in this window; 0 none
    // the entry line of a report
    QString cmbSlownik = QStringLiteral(" Wybierz opakowanie");
    QString txtSymbol, txtCena, txtJednMiary, txtJednostkowaKaucja, txtKaucja, txtIloscPrzyjeta, txtIloscW;
    QString lbRoznicaIlosci, lbRoznicaWartosci;
    QStringList slownik;  // the names of the dictionary, in file order
};

// A number text as the grids and labels show it: "12,5", "40", "-1,25".
QString TekstOpakowan(std::int64_t grosze);
// The six total labels of the report grid: received, value received, issued, value issued, value difference,
// deposit.
QStringList SumyRaportuOpakowan(const StanOpakowan& s);
// The statement cell texts of a row (columns 0 to 10).
QStringList KomorkiZestawieniaOpakowan(const WierszZestawieniaOpakowan& w, int wiersz);
// The report grid cell texts of a line (columns 0 to 10).
QStringList KomorkiRaportuOpakowan(const LiniaRaportuOpakowan& l, int wiersz);

// The opening: the ledger made with its head line when it is missing (its folder too), the statement, the
// dictionary's names. Nothing when the side or the short name cannot name a ledger (the message shown).
std::optional<StanOpakowan> OtworzOpakowania(const QString& katalogFirmy, const PartnerOpakowan& partner,
                                             const QString& dataListy, Dialogs& dialogs);

// A click on the statement grid: a click in column 1 loads that row's report into the report grid.
void KliknietoZestawienieOpakowan(StanOpakowan& s, const QString& katalogFirmy, int wiersz, int kolumna,
                                  Dialogs& dialogs);

// A kind picked in the dictionary combo: its symbol, price, unit and unit deposit, the quantities "0".
void WybranoOpakowanie(StanOpakowan& s, const QString& katalogFirmy);
// "Zapisz w  &Słowniku".
void ZapiszSlownikOpakowan(StanOpakowan& s, const QString& katalogFirmy, const QString& dataListy, Dialogs& dialogs);

// The differences of the entry line, its deposit, and "1" into an empty price box (a change of the quantity
// issued).
void PrzeliczLinieOpakowan(StanOpakowan& s);
// "Do rapor&Tu rozliczenia": the entry line into the report grid. False, with the message, when a quantity box
// holds no whole number.
bool DodajLinieOpakowan(StanOpakowan& s, const QString& dataListy, Dialogs& dialogs);
// A click on the report grid's cell: columns 4, 6 and 8 are changed through an input box.
void ZmienKomorkeRaportuOpakowan(StanOpakowan& s, int wiersz, int kolumna, Dialogs& dialogs);
// "&Usuń pozycje z raportu": the line `wiersz` (1 the first) out of the report grid.
void UsunLinieRaportuOpakowan(StanOpakowan& s, int wiersz, Dialogs& dialogs);
// "&Nowy Raport".
void NowyRaportOpakowan(StanOpakowan& s);

// "Z&Apis  zmiany w raporcie": the report grid written back over the report it was loaded from.
bool ZapiszZmianyRaportuOpakowan(StanOpakowan& s, const QString& katalogFirmy, Dialogs& dialogs);
// "&Zapis do zestawienia  ": the report grid appended as a further report.
bool DopiszRaportOpakowan(StanOpakowan& s, const QString& katalogFirmy, const QString& dataListy, Dialogs& dialogs);
// "Usuń &Pozycje z zestawienia": the report of the statement row clicked out of the ledger, the others numbered
// again.
bool UsunRaportOpakowan(StanOpakowan& s, const QString& katalogFirmy, Dialogs& dialogs);

// "&Drukuj raport" and "D&Rukuj zestawienie".
void DrukujRaportOpakowan(const StanOpakowan& s, AppState& stan, Uslugi& uslugi);
void DrukujZestawienieOpakowan(const StanOpakowan& s, const QString& katalogFirmy, AppState& stan, Uslugi& uslugi);
