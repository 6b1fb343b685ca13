#pragma once
// What the purchase invoice window computes while it opens and while the user fills its head: the document
// kind from the supplier's payer kind, the number it proposes, the due date from the payment form, the goods
// dictionary and its pick, the goods groups and their codes, and the correction of the supplier's record.
#include "core/purchases/pozycje_zakupu.h"
#include "core/records/towar.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

// The document kind and the title the window shows for a payer kind (compared exactly).
struct RodzajDokumentuZakupu {
    QString typ;             // cmbTyp
    QString tytul;           // Label41
    bool drukRR = false;     // CmdFakturaRR visible
};
RodzajDokumentuZakupu RodzajDokumentu(const QString& rodzajKontrahenta);
// The payment forms of CmbSposobPlatnosci, in list order, as stored.
const QStringList& SposobyPlatnosciZakupu();

// The number box's proposal for the purchase date: the month's last number + 1 with one leading blank
// (" 42"). A missing table of the year is made first (every month 0, 0). Throws Blad when the date is no
// date or the table cannot be read or made.
QString ProponowanyNumerZakupu(const AppState& stan, const QString& dataZakupu);

// The due date and the days label of a payment form: "Przelew" (in any letter case) followed by a number
// gives that many days, every digit of it; any other form gives 0. Nothing when the purchase date is no date.
struct TerminZakupu {
    QString termin;  // "dd-mm-yyyy"
    QString dni;     // the days with one leading blank
};
std::optional<TerminZakupu> TerminPlatnosciZakupu(const QString& dataZakupu, const QString& sposob);

// One entry of the goods dictionary: nine fields of a goods record at fixed widths joined by TABs, 111
// characters.
QString WpisSlownikaTowarow(const Towar& t);
// The dictionary entries of a goods file, in its order; any number of goods.
QStringList SlownikTowarow(const std::vector<Towar>& towary);
// What Enter on a dictionary entry (or on a typed text) puts into the line fields: name, code, net purchase
// price, sale rate, quantity (trimmed), gross sale price, unit and group. Characters past the end of a short
// text give empty fields.
void WybierzZeSlownika(const QString& wpis, PolaPozycjiZakupu& pola);

// The goods groups of Parametry\grupy.dta, every record in file order.
struct GrupaZakupu {
    int numer = 0;
    QString kod;
    QString nazwa;
};
using TabelaGrup = std::vector<GrupaZakupu>;
// Error 53 when the file is missing.
TabelaGrup CzytajTabeleGrup(const AppState& stan);
// The code of the group named exactly `nazwa`; of two groups of one name the later one's. Nothing when no
// group has the name.
std::optional<QString> KodGrupyZTabeli(const TabelaGrup& tabela, const QString& nazwa);

// The supplier's header boxes.
struct DaneKontrahentaZakupu {
    QString nazwa, nazwaCd, kod, poczta, miejscowosc, ulica, nrDomu, nrLokalu, nip, kodKrajuNip, skrot, konto, waluta;
};
// "Popraw dane kontrahenta": the record whose name and NIP are those of the boxes rewritten from the boxes
// through kontrah\tymczK.dta; SkrotKontrahenta takes the new short name. When no record matches nothing is
// rewritten and the user is told so. False when nothing was changed.
bool PoprawKontrahenta(AppState& stan, const DaneKontrahentaZakupu& dane, Dialogs& dialogs);
