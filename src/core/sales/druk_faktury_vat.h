#pragma once
// The printout of the invoice shown in the invoice editor: the VAT invoice, the correcting invoice, the
// duplicate and the invoice in EUR (the VAT payable in PLN or in EUR), printed as the editor shows it,
// unsaved edits included. The original and each copy are print documents of their own ("ORYGINAŁ", then
// "KOPIA"; one document "Oryginał/Kopia" on a dot-matrix printer). The summary by rate and every total
// are the editor's valuation of the lines shown, so the paper shows the editor's amounts to the grosz.
#include "core/sales/dane_faktury.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct AppState;
struct EdytorFaktury;
struct Uslugi;

// What the editor's header offers besides its invoice: the copies box, the duplicate box and the goods
// source (goods rather than other sales).
struct OpcjeDrukuFaktury {
    QString cmbIloscKopii = QStringLiteral("1");
    bool chkDuplikat = false;
    bool Option7 = true;
};

struct WynikDrukuFaktury {
    int dokumenty = 0;                   // the documents ended and sent to the printer
    std::optional<QString> numerAkcyzy;  // the excise document saved after the question
};

// CmdDrukFs: an EUR invoice needs a real rate of four decimals and a real rate date, else it is refused
// before anything is printed ("Próba drukowania faktury dewizowej bez podania kursu NBP i Daty kursu ",
// "Źle wpisana data waluty !"); "Upewnij się czy drukarka jest gotowa!" is asked first. The deposit box is
// rewritten with two decimals. A failure shows " Błąd " + number + " w linii " + the section it arose in
// (" Drukarka jest niedostępna !" first for an unavailable printer), drops that document and prints nothing
// more. After the last document of an invoice holding coal the excise question follows.
WynikDrukuFaktury DrukujFaktureVat(AppState& stan, EdytorFaktury& e, const OpcjeDrukuFaktury& opcje, Uslugi& uslugi);

// The currency of a printout or export: "EUR" when the invoice is in euro, with its rate; "PLN" otherwise.
struct WalutaWydruku {
    QString waluta = QStringLiteral("PLN");
    KursWaluty kurs;
};
// An EUR invoice shows its rate boxes and needs a rate of four decimals and a real rate date; false, after
// the message, when it has not. The rate box is left as typed.
bool SprawdzWaluteWydruku(const AppState& stan, EdytorFaktury& e, Dialogs& dialogs, WalutaWydruku& w);

// The correction test of the printouts: either note begins with "Korekta".
bool FakturaKorygujaca(const EdytorFaktury& e);

// ---- shared by the invoice printouts of the editor

class CzcionkaWydruku;
class Dialogs;
class Printer;
// The documents of one printout: `liczba` print documents (at least one), each from a new Printer of
// `uslugi` handed to `dokument` with the type carried over and whether it is the first. A failure drops the
// document under way, is shown with the section `krok` then holds, and ends the printout: false.
bool DrukujDokumenty(Uslugi& uslugi, int liczba, int& krok, int& wydrukowane,
                     const std::function<void(Printer&, CzcionkaWydruku&, bool pierwszy)>& dokument);
// The number of documents of a copies box: its number plus one, rounded half to even; one on a dot-matrix
// printer. A box that holds no number fails with error 13, one past a 16-bit count with error 6.
int LiczbaDokumentow(const AppState& stan, const QString& cmbIloscKopii);
// The message of a failed printout: " Drukarka jest niedostępna !" for an unavailable printer, then
// " Błąd " + number + " w linii " + section.
void PokazBladWydruku(Dialogs& dialogs, int numer, int krok);
// The statement a correcting invoice carries at its foot, four lines.
const QStringList& PouczenieKorekty();
// The notes before the payment line of a payment on term; the goods' ownership note for goods only.
QStringList NotyTerminu(bool towary);
// The advertising line at the foot: one line, or 110 characters and "-" with the rest on the next line.
void ReklamaNaWydruku(Printer& p, const QString& margines, const QString& reklama);
