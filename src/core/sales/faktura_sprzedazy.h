#pragma once
// The header of the goods invoice window: its fixed lists, the invoice type and the VAT/receipt option
// pair, the payment form with its due date, the currency, the partial payment and the hand-over of the
// customer to the packaging ledger. The window keeps its boxes; these rules say what a change of one box
// does to the others.
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

struct AppState;
class Dialogs;

// The fixed lists of the window's combo boxes, texts exactly as the window offers them.
const QStringList& SposobyPlatnosci();      // CmbSposobPlatnosci, 14 forms
const QStringList& TypyFaktury();           // cmbTyp, the 13 codes as the list spells them
const QStringList& ProceduryJpk();          // cmbKodTypuDokumentu
const QStringList& KodyGrupTowarowych();    // cmbKodGrupyTowarowej
const QStringList& WalutyFaktury();         // cmbWalutaKl
// The starting texts of the editable combo boxes.
QString PoczatkowyTyp();          // "FSV   "
QString PoczatkowaProcedura();    // "nie dotyczy   "
QString PoczatkowyKodGrupy();     // "00- NIE PODLEGA"

// The invoice type box, the option pair "VAT" / "Nie" and the type's caption, kept consistent by the type
// rules and the option rules, each running the other as the window's handlers do.
struct TypFaktury {
    enum Opcja { Zadna = 0, Vat = 1, Nie = 2 };
    QString typ = PoczatkowyTyp();               // text of cmbTyp
    Opcja opcja = Zadna;                          // Option1 "VAT" or Option2 "Nie"
    QString podpis = QStringLiteral("Faktura Vat");  // Label46
    QString procedura = PoczatkowaProcedura();    // text of cmbKodTypuDokumentu

    // A change of the type box's text by the user or the program (nothing when it is the same).
    void zmienTekst(const QString& tekst);
    // A choice from the type box's list.
    void wybierz(const QString& tekst);
    // Selecting an option button; nothing when it is selected already.
    void wybierzOpcje(Opcja o);
    // The type the customer's payer type gives at opening (item 9 of the customer record).
    void zPlatnika(const QString& litera);

private:
    void regula(bool zmianaTekstu);
};

// The day count of a payment form: the number after "PRZELEW" ("Przelew 30 dni" 30, "Przelew" 0), 0 for
// every other form.
int DniPlatnosci(const QString& forma);
// The due date of a payment form chosen on the sale date: the sale date plus its day count, and the count
// as lbIloscDni shows it (" 14"). Nothing when the sale date box holds no date.
struct TerminPlatnosci {
    QString termin;
    QString dni;
};
std::optional<TerminPlatnosci> TerminDlaFormy(const QString& forma, const QString& dataSprzedazy);
// The same, nothing after the message "Brak ustalonej daty! " when the sale date box holds no date.
std::optional<TerminPlatnosci> TerminDlaFormy(const QString& forma, const QString& dataSprzedazy, Dialogs& dialogs);
// The days between the sale date and a due date picked on the calendar, as lbIloscDni shows them: within
// one year the difference of the days of the year, across years the rest of the sale date's year and the
// due date's day of its year. Nothing when either box holds no date ("Brak ustalonej daty! ").
std::optional<int> DniDoTerminu(const QString& dataSprzedazy, const QString& termin);
void KomunikatBrakuDaty(Dialogs& dialogs);
// What lbIloscDni shows after a due date was picked: the days, or empty after the message when a box holds
// no date.
QString DniDoTerminuNaEtykiete(const QString& dataSprzedazy, const QString& termin, Dialogs& dialogs);

// The currency of the currency box: `Waluta` and whether the frame "Waluta" with the rate boxes shows.
// A choice from the list of "PLN" leaves the frame as it was (nullopt).
std::optional<bool> ZmienWalute(AppState& stan, const QString& tekst, bool zListy);

// The amount left to pay after a change of the partial payment: the gross total less the payment, or
// nullopt when the payment is not above 0 (the label keeps its text).
std::optional<QString> PozostajePoWplacie(const QString& bruttoRazem, const QString& wplata);

// What the packaging ledger is handed: the customer boxes as the window shows them.
struct KlientDoOpakowan {
    QString nazwisko, imie, nip, skrot, kod, poczta, miejscowosc, ulica, nrDomu;
};
// Sets the customer hand-over (NazwiskoKlienta ... AdresKlienta) and StronaOpakowan "S"; false, with the
// message "Brak skrótu partnera - popraw w zbiorze", when the short name cannot name a ledger file.
bool PrzekazDoOpakowan(AppState& stan, const KlientDoOpakowan& k, Dialogs& dialogs);

// The window's caption: "<firm> faktura sprzedaży dla <name> <first name> NIP-<nip>".
QString TytulFaktury(const AppState& stan);
// "VAT od ceny  netto" or "VAT od wart brutto".
QString OpisMetodyVat(bool vatOdBrutto);
