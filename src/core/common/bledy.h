#pragma once
// Errors of file, device and number work, with the numbers the system reports (" Błąd nr 53 ...").
#include "core/ports/dialogs.h"

#include <QString>
#include <stdexcept>

namespace NumerBledu {
constexpr int NiepoprawneWywolanie = 5;   // nothing left to delete in a list
constexpr int Przepelnienie = 6;          // a number past its limit
constexpr int NiezgodnoscTypu = 13;       // a text that is not a number
constexpr int ZlaNazwaPliku = 52;         // a name that is not a file name (or leaves its folder)
constexpr int BrakPliku = 53;             // file not found
constexpr int PlikOtwarty = 55;           // file already open / held by another writer
constexpr int KoniecPliku = 62;           // input past the end of the file
constexpr int BladDrukarkiNiedostepna = 68;
constexpr int DyskNieGotowy = 71;
constexpr int BladDostepu = 75;           // path or file access error
constexpr int BrakSciezki = 76;           // path not found
constexpr int BrakKontrolkiPortu = 339;
constexpr int BladDrukarki = 482;
constexpr int NieprawidlowyPort = 8002;   // a serial port that does not exist
constexpr int PortZajety = 8005;          // a serial port another program holds
constexpr int BladZapisuPortu = 8010;     // bytes that did not leave the serial port
constexpr int BladUstawienPortu = 8015;   // line settings the serial port refuses
}

// One exception type for every file, path and device error of the engine.
class Blad : public std::runtime_error {
public:
    Blad(int numer, const QString& opis, const QString& plik = {});
    int numer() const { return numer_; }
    const QString& opis() const { return opis_; }
    const QString& plik() const { return plik_; }

private:
    int numer_;
    QString opis_;
    QString plik_;
};

// The Polish description of an error number ("Nie znaleziono pliku" and the like), one text per number,
// whatever the machine's language: no message shows the runtime's own text.
QString OpisBledu(int numer);

// How a family of messages spells a numbered error: prefix & number & at-line & step & the addition, in
// an OK box with the family's icon and title. The default is the plain " Błąd nr 53 w linii 2".
struct WzorBledu {
    // What follows the step.
    enum class Dopisek {
        Brak,
        OpisNumeru,         // ' ' & the description of the error number (OpisBledu)
        Opis,               // "  " & the error's own description
        OpisIPlik,          // "  " & the error's own description & ' ' & its file, unless empty or already named
        Plik,               // ' ' & the error's file (the space stays when there is none)
        OpisIPlikWNawiasie,  // " - " & the error's own description & " (" & its file & ')' when there is one
        OpisNumeruIPlik      // as OpisNumeru, then ' ' & the error's file when there is one
    };
    QString przedrostek = QStringLiteral(" Błąd nr ");
    QString wLinii = QStringLiteral(" w linii ");  // empty: the step is not shown
    Dopisek dopisek = Dopisek::Brak;
    Ikona ikona = Ikona::Brak;
    QString tytul;
    QString zakonczenie;  // a fixed text that ends every message of the family
};

// The one reporter of an operation's failure: shows the error at step `krok` in the family's spelling. A
// file that ends inside a record (error 62) is always named, so that the user knows which file to mend.
void PokazBlad(Dialogs& dialogs, const Blad& blad, int krok, const WzorBledu& wzor = {});
