#pragma once
// The buyer's correction note to a purchase invoice (frmNotaKorygujaca) as plain data: the boxes of the
// note's page, its filling for a new note (the own firm and the invoice's supplier) or from a saved note,
// its save as Faktury\Nota<yy><mm><nnnnn>.dat, its printing as two pictures of the window ("Oryginał" and
// "Kopia"), and the list of the picker (frmNotyKorygujące).
#include "core/documents/plik_noty_korygujacej.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

struct AppState;
struct Uslugi;
class Clock;
class Dialogs;

// One column of six numbered rows, in the note file's order: name, surname, first name, NIP, postal code,
// post office, street, house number.
namespace PoleNoty {
enum : int { Nazwa = 0, Nazwisko, Imie, Nip, Kod, Poczta, Adres, NrDomu, Liczba };
}
using KolumnaNoty = std::array<QString, PoleNoty::Liczba>;

struct NotaNaEkranie {
    QString plik;          // the note file the save writes; empty: there is nothing to save it under
    QString numerKolejny;  // item 1
    bool doZapisu = true;  // false for a saved note that could not be read whole
    QString txtMiejscowosc, txtDataWystawienia, txtNrNOTY, txtNrFaktury, txtDataFaktury, txtTelefonM;
    KolumnaNoty nabywca;     // txtNazwaM ... txtNrDomuM
    KolumnaNoty sprzedawca;  // txtNazwa1, txtNazwisko, txtImie, txtNIP, txtKOd, txtPoczta, txtAdres, txtNrDomu
    KolumnaNoty korygowana;  // "Treść korygowana ": txtNazwa2 ... txtNrDomu2
    KolumnaNoty prawidlowa;  // "Treść prawidłowa": txtNazwa1P ... txtNrDomuP
    QString Label29 = QStringLiteral("Oryginał");
    QString cmdDrukuj = QStringLiteral("&Drukuj");
    bool cmdKoniec = true, cmdZapisznoteKORYGUJACA = true;  // shown
};

// True for a note's file name: "Nota", nine digits and ".dat", without regard to letter case.
bool NazwaNotyKorygujacej(const QString& plik);
// The note of a purchase invoice file "Fz<yy><mm><nnnnn>.dat": "Nota<yy><mm><nnnnn>.dat".
QString NotaDoFaktury(const QString& plikFaktury);


// The load. With `wybranaNota` a note's name, the saved note of that name with every stored item in its box;
// otherwise a new note for the purchase invoice `plikFaktury`: the own firm's data in the buyer and both
// content columns, the supplier of the invoice's header as the seller. A missing invoice, or a saved note
// missing or cut short, is reported and the boxes keep what was filled before.
NotaNaEkranie OtworzNoteKorygujaca(AppState& stan, const QString& wybranaNota, const QString& plikFaktury,
                                   const Clock& zegar, Dialogs& dialogs);

// "Zapisz Notę": the boxes as they stand into the note's 39 items, written through the rewrite. The place and
// the phone go to MiejscowoscFirmy and TelefonFirmy (in memory). False when nothing was written.
bool ZapiszNoteKorygujaca(AppState& stan, const NotaNaEkranie& nota, Dialogs& dialogs);

// "&Drukuj": without the printer question, two print jobs of the window's picture, the first marked
// "Oryginał", the second "Kopia"; `obraz` gives the picture of the window as the note stands (encoded image
// bytes). Both buttons are shown again afterwards. The number of jobs the printer took.
// A document printed as the picture of its window: two one-page jobs, the picture `obraz` gives for the mark
// "Oryginał" and then for "Kopia". Gives the number of jobs the print service took; no printer is reported.
int DrukujOryginalIKopie(Uslugi& uslugi, const std::function<QByteArray(const QString& znak)>& obraz);
int DrukujNoteKorygujaca(NotaNaEkranie& nota, Uslugi& uslugi, const std::function<QByteArray(const NotaNaEkranie&)>& obraz);

// Closing the note window: no note is chosen any more.
void ZamknijNoteKorygujaca(AppState& stan);

// The picker's list: the note files of the active firm's Faktury folder ("Nota*.dat" without regard to letter
// case) in name order; nothing when the folder is missing.
std::optional<QStringList> NotyKorygujace(const AppState& stan);
// The folder the picker shows.
QString FolderNotKorygujacych(const AppState& stan);
