#pragma once
// Errors of file, device and number work, with the numbers the system reports (" Błąd nr 53 ...").
#include <QString>
#include <stdexcept>

namespace NumerBledu {
constexpr int NiepoprawneWywolanie = 5;   // nothing left to delete in a list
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

// " Błąd nr " & number & " w linii " & step: the general failure message of an operation.
QString KomunikatBledu(int numer, int linia, const QString& przedrostek = QStringLiteral(" Błąd nr "),
                       const QString& wLinii = QStringLiteral(" w linii "));
