#pragma once
// The policy window's work without the window: its boxes, ticks and labels as plain state, the opening, the
// search that loads a policy, the reset for a new client, the save, the premium split into instalments with
// their due dates, the paid sums, the calendar's target and the order of entry.
//
// A box's text is changed through UstawTekstPolisy, which runs the reactions the window has to a change of
// that box (a postal code of six characters looks its town up, a date box becomes the calendar's target),
// whether the user typed the text or the window wrote it.
//
// Amounts are read by one reader (a decimal comma or point, then the number at the start of the text), and
// counted in whole grosze, rounded as ZaokraglijKwote rounds: so an amount of 100 000 and more keeps its
// grosze. They are shown as their shortest text with a decimal comma ("617,5", "500", "0").
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

class Dialogs;

// A text box (or the edit text of a combo box) of the window and its item of the policy.
struct PoleTekstowePolisy {
    const char* nazwa;
    int pozycja;              // the item of the policy record
    const char* zastepczy;    // the placeholder: written back by the reset and for an empty item; "" none
    const char* poczatkowy;   // the text at opening when it is not the placeholder, else nullptr
    bool wprost;              // loaded as stored and saved without the placeholder test
};
std::span<const PoleTekstowePolisy> PolaTekstowePolisy();
const PoleTekstowePolisy* PoleTekstowePolisyONazwie(const QString& nazwa);

// A check box of the window: its item (0 for the one not stored) and the highest state a load gives it.
struct PoleWyboruPolisy {
    const char* nazwa;
    int pozycja;
    int najwyzszy;
    const char* podpis;
};
std::span<const PoleWyboruPolisy> PolaWyboruPolisy();

// The fixed lists of the insurer and of the insured object.
QStringList FirmyUbezpieczeniowe();
QStringList PrzedmiotyUbezpieczenia();

// The values the calendar's target takes.
enum CelKalendarzaPolisy { ckBrak, ckRozpoczecie, ckZakonczenie, ckRata1, ckRata2, ckRata3, ckRata4 };

// The policy a search loaded: where it stands in the file and its surname, first name and number as read,
// so that a save replaces that record and no other.
struct WczytanaPolisa {
    int indeks = 0;
    QString nazwisko, imie, numer;
};

struct StanPolisy {
    QHash<QString, QString> teksty;  // every text box and combo box by control name
    QHash<QString, int> stany;       // every check box: 0 unticked, 1 ticked, 2 greyed
    bool OptNowy = false;            // "Nowy" selected; "Stały" otherwise
    bool optZaswiadczenieN = true, optZaswiadczenieT = false;
    QString lbRazemSkladka = QStringLiteral("Razem składka"), lbZaplacona, lbDoZaplaty, lbPrzetreminowana;
    std::array<QString, 4> lbRataRazem;
    QStringList wpisyWyszukiwania;   // the list of cmbWyszukaj
    QString cmbWyszukaj;             // its text
    QString NumerWczytanejPolisy;
    std::optional<WczytanaPolisa> wczytana;
    int LicznikPolis = 0;
    int CelKalendarza = ckBrak;
    bool kalendarzWidoczny = false;
    std::array<QString, 3> DataRaty;  // DataRaty2 to DataRaty4
    QString NumerRaty, KwotaRaty;     // the instalment whose paid tick was pressed last
    QString ZnacznikPolisy;           // item 107 of the last record read

    QString tekst(const QString& nazwa) const { return teksty.value(nazwa); }
    int stan(const QString& nazwa) const { return stany.value(nazwa); }
};

// Writes a box's text and runs the window's reactions to its change (none when the text stays the same).
void UstawTekstPolisy(StanPolisy& s, const QString& nazwa, const QString& tekst);

// The opening: every box with its opening text and the search list from the policy file. A missing folder of
// the file is made; a missing file, or one cut inside a record, gives the entries read whole and no message.
StanPolisy OtworzPolisy(const QString& katalogFirmy);

// "&Wyszukaj w zbiorze": loads the first policy in file order whose search entry holds the search text (its
// blanks at both ends cut; letter case counts; an empty text finds the first policy). A search that finds
// none changes nothing. A missing or cut file is reported and changes nothing. `dataListy` is the working
// date, for the expiry mark. True when a policy was loaded.
bool WczytajPolise(StanPolisy& s, const QString& katalogFirmy, const QString& dataListy, Dialogs& dialogs);

// "Nowy": the boxes back to their placeholders for a new client.
void NowyKlientPolisy(StanPolisy& s);

// The text a box's value is stored as: "" for a box still showing one of its placeholders.
QString WartoscDoZapisuPolisy(const StanPolisy& s, const QString& nazwa);

// "&Zapisz zmiany": the loaded policy replaced, or a new one checked and appended. True when written.
bool ZapiszPolise(StanPolisy& s, const QString& katalogFirmy, Dialogs& dialogs);

// The one reader of the window's amount texts, in whole grosze (0 for no number).
std::int64_t GroszePolisy(const QString& tekst);
QString TekstKwotyPolisy(std::int64_t grosze);

// The labels of the premium, of each instalment and of what was paid and is still to pay: "Naliczona" the
// rounded premium, "Zapłacona" the sum of the ticked instalments, "Do zapłaty" the first less the second.
void PrzeliczSumyPolisy(StanPolisy& s);

// Enter in the instalment count: the premium split into 2, 3 or 4 equal instalments with their due dates,
// the rows past the count reset, the sums and the calendar hidden. False (the key goes on) when the premium
// reads as 0.
bool PodzielSkladkeNaRaty(StanPolisy& s);
// The due dates of instalments 2 to n of a start "dd-mm-yyyy", n 2 to 4; nothing for another start text.
std::optional<std::array<QString, 3>> DatyRatPolisy(const QString& poczatek, int liczbaRat);

// A press on "jednorazowo": the premium as the one instalment on the start date.
void WplataJednorazowaPolisy(StanPolisy& s);
// A press on "w ratach": ticked, "jednorazowo" unticked.
void WplataWRatachPolisy(StanPolisy& s);
// The paid tick of instalment k (1 to 4) has changed to `stan`.
void ZaznaczonoRatePolisy(StanPolisy& s, int k, int stan);

// The end of a policy starting on `poczatek`: the day before the same day a year on.
QDate KoniecPolisy(const QDate& poczatek);

// A box of a date steers the calendar: a press shows it and makes the box its target.
void CelKalendarzaZBoksu(StanPolisy& s, const QString& nazwa);
// A day picked in the calendar written into the target box; gives the box to take the focus ("" none).
QString WybranoDzienPolisy(StanPolisy& s, const QDate& dzien);

// The order of entry: Enter in `nazwa` moves the focus to the control it gives ("" for a box that keeps
// it), and a press of the mouse selects the whole text where `mysz` is set.
struct KrokWprowadzaniaPolisy {
    const char* nazwa;
    const char* nastepny;
    bool mysz;
};
std::span<const KrokWprowadzaniaPolisy> KolejnoscWprowadzaniaPolisy();
