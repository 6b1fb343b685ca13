#pragma once
// ksiega\ksia<yyyy>.dta: the year file of the tax book. Thirteen lines of eleven items: the header
// NaglowekKsiegiRocznej, then one MiesiacKsiegi for each month, January to December. Texts are quoted,
// numbers bare with a decimal point (1234567.89); an item that was typed into a box may hold its number as a
// quoted text.
//
// Every item keeps the form it was read in, so what an operation does not set goes back byte for byte.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <array>
#include <functional>
#include <optional>

struct AppState;

struct NaglowekKsiegiRocznej {
    Item NazwaPodatnika;             // 1 the firm's name
    Item NazwiskoPodatnika;          // 2 owner's surname
    Item ImiePodatnika;              // 3 owner's first name
    Item UrzadSkarbowyPodatnika;     // 4 tax office
    Item NipPodatnika;               // 5
    Item DataRemanentuPoczatkowego;  // 6 "dd-mm-yyyy" as typed, or empty
    Item RemanentPoczatkowy;         // 7 the opening stock of the year
    Item DataZalozenia;              // 8 the working date the file was made on
    Item NrStartowy;                 // 9 the start number of the year's entry numbering
    Item Rezerwa1;                   // 10
    Item Rezerwa2;                   // 11
    TORVAN_POLA(NazwaPodatnika, NazwiskoPodatnika, ImiePodatnika, UrzadSkarbowyPodatnika, NipPodatnika,
                DataRemanentuPoczatkowego, RemanentPoczatkowy, DataZalozenia, NrStartowy, Rezerwa1, Rezerwa2)
};

struct MiesiacKsiegi {
    Item NrMiesiaca;         // 1 the month 1 to 12, its place in the file
    Item RemanentPM;         // 2 stock at the beginning of the month
    Item Zakupy;             // 3
    Item Wydatki;            // 4
    Item RemanentKM;         // 5 stock at the end of the month
    Item Przychod;           // 6
    Item Dochod;             // 7
    Item Marza;              // 8
    Item Rezerwa;            // 9
    Item WskaznikProporcji;  // 10 the VAT proportion indicator as typed
    Item IloscPozycji;       // 11 the number of entries of the month
    TORVAN_POLA(NrMiesiaca, RemanentPM, Zakupy, Wydatki, RemanentKM, Przychod, Dochod, Marza, Rezerwa,
                WskaznikProporcji, IloscPozycji)
};

struct KsiegaRoczna {
    NaglowekKsiegiRocznej naglowek;
    std::array<MiesiacKsiegi, 12> miesiace;
    MiesiacKsiegi& miesiac(int m) { return miesiace[static_cast<std::size_t>(m - 1)]; }
    const MiesiacKsiegi& miesiac(int m) const { return miesiace[static_cast<std::size_t>(m - 1)]; }
};

// ksiega\ksia<yyyy>.dta under the firm folder.
Sciezka PlikKsiegiRocznej(const QString& katalogFirmy, const QString& rok);
inline constexpr QStringView NazwaTymczasowaKsiegiRocznej = u"ksiaT";

// A new year file: the own firm's name, owner, tax office and NIP, an empty date, 0, the working date, 0, 0
// and 0; then the twelve months, each its number, eight zeros, an empty text and 0.
KsiegaRoczna NowaKsiegaRoczna(const AppState& stan);
// The own firm's identity as a new year file's header takes it.
struct FirmaKsiegiRocznej {
    QString NazwaFirmy, NazwiskoWlasciciela, ImieWlasciciela, UrzadSkarbowyFirmy, NipFirmy;
};
FirmaKsiegiRocznej FirmaKsiegiRocznejStanu(const AppState& stan);
KsiegaRoczna NowaKsiegaRoczna(const FirmaKsiegiRocznej& firma, const QString& dataListy);

// The header and the first twelve months of a file's bytes; nothing when the file ends before the twelfth
// month is whole. What follows the twelfth month is not read.
std::optional<KsiegaRoczna> CzytajKsiegeRoczna(const QByteArray& bajty);
// The file; error 53 (76) when missing, 62 naming the file when it does not read whole.
KsiegaRoczna CzytajKsiegeRoczna(const Sciezka& plik);

// Thirteen lines ended by CR LF; item 1 of every month written as its place.
QByteArray ZapiszKsiegeRoczna(const KsiegaRoczna& ksiega);

// Changes the year file under its hold, through ksiaT. A missing file is made new first (with `stan`); a
// file that does not read whole is refused with error 62 and stays as it was.
void PrzepiszKsiegeRoczna(const Sciezka& plik, const AppState& stan, const std::function<void(KsiegaRoczna&)>& zmiana,
                          const std::function<void(const Sciezka&)>& przedZamiana = {});

// The year's VAT proportion indicator: item 10 of December.
QString WskaznikProporcjiRoku(const KsiegaRoczna& ksiega);
// The number the first entry of month `m` takes in the year's numbering: the start number plus the entries of
// the months before, plus one. The start number is read as a bare number or a number text alike. A number
// past 9e15 fails with error 6 naming its record (1 the header, 2 January ...) and `plik`.
long long PierwszyNumerMiesiaca(const KsiegaRoczna& ksiega, int m, const QString& plik = {});
// An amount for the year file: bare, with a decimal point and every grosz ("1234567.89").
Item KwotaKsiegiRocznej(double kwota);
