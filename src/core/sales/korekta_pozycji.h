#pragma once
// The line-correction window (frmKorektaPozycjiRachunku) as plain data, as far as its printout and its
// closing read it: the invoice's lines as they stand ("Jest", MSFlexGrid7), the lines chosen for
// correction as they should be ("Winno być", MSFlexGrid8, column 0 naming the upper row), the correction's
// number and date, the corrected invoice and its buyer, the currency and the difference.
#include "core/ports/uslugi.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/rozbicie_stawek.h"

#include <vector>

struct AppState;
struct ParametryOgolne;

struct KorektaPozycjiRachunku {
    std::vector<WierszEdytora> MSFlexGrid7;  // rows 1, 2 ...: column 0 holds the row's number
    std::vector<WierszEdytora> MSFlexGrid8;  // one row per corrected line, column 0 the upper row's number
    QString txtNrKorekty, txtdataKorekty;
    QString lbNrFaktury, lbMiesiac, lbRok, lbDataSprzedazy;
    QString lbNazwaFirmy, lbImie, lbNip, lbKod, lbPoczta, lbMiejscowosc, lbUlica, lbNumerDomu, lbNrLokalu;
    QString cmbWalutaKL = QStringLiteral("PLN");
    QString lbRoznica;
    QString txtUzasadnienie = QStringLiteral("Zwrot towaru");
    QString cmbTaxFree = QStringLiteral("Korekta Sprzedaży");
};

// The rate classes of the printout: slot A, "5", slot B, slot D, "0" and "zw", in this order.
std::vector<KlasaStawki> KlasyKorektyPozycji(const ParametryOgolne& parametry);

// "&Drukuj korekte": asks whether the printer is ready once, then prints the correction: one sheet marked
// "Oryginał/Kopia" on a dot-matrix printer (RodzajDrukarki "I"), otherwise two print jobs marked
// "ORYGINAŁ" and "KOPIA". A lower row that names no upper row is refused before anything is printed. A
// printer failure is named in a message and its job dropped. The number of jobs printed.
int DrukujKorektePozycji(const KorektaPozycjiRachunku& k, AppState& stan, Uslugi& uslugi);

// "&Koniec": the line counter to 0 and no editor open any more; the window then closes.
void ZamknijKorektePozycji(AppState& stan);
