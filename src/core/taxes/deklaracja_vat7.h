#pragma once
// The monthly VAT-7 declaration as the window frmVAT7 holds it, and its saved file VAT7\VATR<mm><yyyy>.dta.
//
// The declaration is the window's controls gathered into one plain struct: the amount boxes by their box
// number (P[10] is box P_10, the same numbers as the elements P_10 to P_69 of the JPK_V7M file), the marks,
// the option pairs, the header boxes, the firm identity it was made or loaded with, and the status labels.
// Box contents are texts exactly as the window shows them: amounts with a decimal comma after a collection,
// whole numbers after the computation, "" for an empty box.
//
// The saved file holds one item a line: items 1 to 94 in the order every reader of the file knows (the
// payments sheet of the PIT-5 settlement reads items 1 to 88 and uses 61 and 63), then items 95 to 102 with
// the marks P_55 to P_59, the boxes P_68 and P_69 and the justification of a correction. A file of 94 items
// (written before those were kept) loads with them clear.
#include "core/formats/item.h"
#include "core/formats/okres_miesiaca.h"
#include "core/formats/sciezka.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct AppState;

// The declarant as the declaration names him: the own firm's record as it stood when the window opened, or
// as a loaded declaration stored it. The printout and the JPK_V7M file use this, never the shared variables,
// so that loading an old declaration changes nothing else in the program.
struct FirmaDeklaracjiVAT7 {
    QString UrzadSkarbowyFirmy;    // item 5
    QString RodzajPlatnika;        // item 7: "F" a natural person
    QString NazwaFirmy;            // item 8
    QString KrajKlienta;           // item 9: the country, "POLSKA"
    QString WojewodztwoFirmy;      // item 10
    QString PowiatFirmy;           // item 11
    QString GminaFirmy;            // item 12
    QString UlicaFirmy;            // item 13
    QString NumerDomuFirmy;        // item 14
    QString NumerLokaluFirmy;      // item 15
    QString MiejscowoscFirmy;      // item 16
    QString KodPocztowyFirmy;      // item 17
    QString PocztaFirmy;           // item 18
    QString RegonFirmy;            // item 19
    QString PeselWlasciciela;      // item 20
    QString ImieWlasciciela;       // item 21
    QString NazwiskoWlasciciela;   // item 22
    QString NipFirmy;              // item 23
    QString WystawiajacyImie;      // item 84
    QString WystawiajacyNazwisko;  // item 85
    QString TelefonFirmy;          // item 86, written only: a load keeps the one the window opened with
    bool operator==(const FirmaDeklaracjiVAT7&) const = default;
};
// The own firm and the issuing person from the shared variables; the country "POLSKA".
FirmaDeklaracjiVAT7 FirmaDeklaracjiZeStanu(const AppState& stan);

inline constexpr QStringView TekstOrdzuPoczatkowy = u"Uzasadnienie przyczyny Korekty";

struct DeklaracjaVAT7 {
    // P[n]: the text of box P_n. Boxes 10 to 54, 62, 68 and 69 are amounts; the other places are unused
    // (the marks P_55 to P_59 and P_63 to P_67 are the check boxes below).
    std::array<QString, 70> P{};
    QString& pole(int nr) { return P[static_cast<std::size_t>(nr)]; }
    const QString& pole(int nr) const { return P[static_cast<std::size_t>(nr)]; }

    // Check boxes, by control: the box each stands for.
    bool Check1 = false;   // P_63 "art.119"
    bool Check2 = false;   // P_64 "art.120"
    bool Check3 = false;   // P_65 "art.122"
    bool Check4 = false;   // P_66 "art.136"
    bool Check5 = false;   // P_67 art. 108d "TAK"
    bool Check6 = false;   // " O zwrot podatku" "Tak" (no box)
    bool Check7 = false;   // "Faktura 106" "Tak" (no box)
    bool Check8 = false;   // P_59 "59.Przenieś na następny miesiąc"
    bool Check9 = false;   // P_55 "55. Na Rachunek Vat"
    bool Check10 = false;  // P_56 "56.Kwota zwrotu  w terminie 25 dni"
    bool Check11 = false;  // P_57 "57.Kwota do zwrotu w terminie 60 dni"
    bool Check12 = false;  // P_58 "58.Kwota do zwrotu w terminie 180"
    // The mark of box 55 to 59 or 63 to 67 (false for any other number).
    bool znacznik(int nr) const;
    void ustawZnacznik(int nr, bool zaznaczony);

    // Option pairs: true selects the first option of the pair, false the second.
    bool Option3 = false;  // VAT-ZD attachments: "1.Tak" (Option3) or "2.Nie" (Option4)
    bool Option5 = true;   // purpose: "1.Złożenie " (Option5) or "2.Korekta" (Option6)
    bool Option7 = false;  // taxpayer: "Os&Fiz" (Option7) or "Os&NieF" (Option8)
    bool korekta() const { return !Option5; }  // Option6: txtORDZU is shown

    QString txtORDZU = TekstOrdzuPoczatkowy.toString();  // P_ORDZU, the justification of a correction
    QString txtDataVAT7;           // date of filling "dd-mm-yyyy"
    QString txtMM;                 // month of the declared period, as typed ("03")
    QString txtRRRR;               // year of the declared period, as typed
    QString txtWskaznikProporcji;  // the year's VAT proportion, set by the collection
    QString txtKodUST;             // tax-office code

    FirmaDeklaracjiVAT7 firma;     // the declarant the declaration was opened or loaded with

    // Status and display labels.
    QString Label50;               // "Wyliczone ! ", "Zapisane ! ", "Wydrukowane ! "
    QString lbKwotaZmniejszenia;   // the reduction of input tax on shared costs, "######0"
    bool zmniejszenieWidoczne = false;  // lbKwotaZmniejszenia and Label56 shown
    QString Label59, Label66, Label67, Label70, Label71;  // the JPK_V7M writer's figures

    bool operator==(const DeklaracjaVAT7&) const = default;
};

// The window's amount boxes: control name and box number, in the window's order.
struct PoleOknaVAT7 {
    const char* kontrolka;
    int nr;
};
const std::vector<PoleOknaVAT7>& PolaOknaVAT7();

// The window as it opens (its load): the office code, the working date as the date of filling, the month
// before the working date as the period (December of the year before in January, the month in two digits),
// "Os&Fiz" for payer kind "F" and "Os&NieF" otherwise, "1.Złożenie " and "2.Nie", every box empty, every
// mark clear, the own firm as the declarant.
DeklaracjaVAT7 NowaDeklaracjaVAT7(const AppState& stan);

// A declared period, checked: the month 1 to 12 and a year of four digits.
using OkresVAT7 = OkresMiesiaca;
inline std::optional<OkresVAT7> OkresVAT7ZPol(const QString& txtMM, const QString& txtRRRR) {
    return OkresMiesiacaZPol(txtMM, txtRRRR);
}
// The period of a "mmRRRR" answer: six digits, the month 01 to 12 first.
std::optional<OkresVAT7> OkresZOdpowiedzi(const QString& mmrrrr);
// VAT7\VATR<mm><yyyy>.dta under the firm folder.
Sciezka PlikDeklaracjiVAT7(const QString& katalogFirmy, const OkresVAT7& okres);

inline constexpr int LiczbaPozycjiVAT7 = 94;         // the items every reader of the file knows
inline constexpr int LiczbaPozycjiVAT7Pelna = 102;   // with the marks, the art. 89a boxes and the justification

// The items of the file: 1 to 94, then 95 to 99 the marks P_55 to P_59 (1 or 0), 100 P_68, 101 P_69 and
// 102 txtORDZU. `okres` is item 4 and the file's period; item 2 is txtMM and item 3 txtRRRR, trimmed.
std::vector<Item> PozycjeDeklaracjiVAT7(const DeklaracjaVAT7& d, const OkresVAT7& okres);
// The bytes of the file, one item a line.
QByteArray TrescDeklaracjiVAT7(const DeklaracjaVAT7& d, const OkresVAT7& okres);

// What a file's bytes hold.
struct OdczytDeklaracjiVAT7 {
    std::vector<Item> pozycje;  // every item read, in order
    // True when the file holds a whole declaration: its 94 items, or all 102, the last not cut short.
    bool cala = false;
};
OdczytDeklaracjiVAT7 CzytajDeklaracjeVAT7(QByteArray bajty);
// A declaration filled from the items of a whole file, over `d`: every stored box, mark and option, the
// date of filling, the period (txtMM and txtRRRR from item 4), the declarant's items 5, 7 to 23, 84 and 85;
// the boxes not stored and the header boxes txtKodUST and txtWskaznikProporcji stay as `d` has them. A file of
// 94 items leaves P_55 to P_59, P_68, P_69 clear and the justification at its first text.
DeklaracjaVAT7 DeklaracjaZPozycji(const std::vector<Item>& pozycje, DeklaracjaVAT7 d);

// What each command of the window gives back: the declaration as the window is to show it (boxes, marks,
// labels), and whether the command did its work; a command refused or failed gives the declaration it was
// handed, after its message.
struct WynikVAT7 {
    DeklaracjaVAT7 deklaracja;
    bool wykonano = false;
};

// The message naming a box that holds no number.
QString KomunikatPolaNieLiczby(int nr, const QString& tekst);
