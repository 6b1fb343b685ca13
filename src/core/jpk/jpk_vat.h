#pragma once
// The JPK_VAT file of one month: the VAT sales register and the VAT purchase register of the month, made from the
// saved month book of the tax book window's period, in the layout of JPK_VAT(3).
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/plik_danych.h"
#include "core/jpk/szablon_jpk.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct AppState;
class Clock;
class Dialogs;

// What the book window hands over: its year box txtRRRR and month box txtMM.
struct ZadanieJpkVat {
    QString rok;
    QString miesiac;
};

// The writer's row for a period: prompt, template "Schemat_JPK_VAT2018.xml", folder JPK_VAT, "Tymcza<yyyymm>.xml"
// and "JPK_VAT<yyyymm>.xml", head lines 1 to 16.
PisarzJpk PisarzJpkVat(const QString& okres);

// The VAT fractions of rate slots A (23 %), B (8 %) and C (5 %); the former 22 % is always 0,22.
struct StawkiJpkVat {
    double A = 0.23, B = 0.08, C = 0.05;
};
StawkiJpkVat StawkiJpkVatFirmy(const AppState& stan);

// The body after the head: the sales rows and their control block when the month has a sales row, the purchase
// rows and theirs when it has a purchase row, then the closing line. The control sums are the sums of the rows
// written: PodatekNalezny of K_16, K_18 and K_20, PodatekNaliczony of K_44 and K_46.
void CialoJpkVat(const std::vector<WpisKsiegi>& wpisy, const OkresJpk& okres, const StawkiJpkVat& stawki, LinieXml& linie);
// The same body as pieces to be written one after another (made on a few threads for a long month).
std::vector<QByteArray> CzesciCialaJpkVat(const std::vector<WpisKsiegi>& wpisy, const OkresJpk& okres,
                                          const StawkiJpkVat& stawki);

// The whole run of the button: the purpose prompt, the firm data check, the template's head, the saved month book
// of the period read once, the body, the file put in place, and the two closing boxes. Nothing of the shared state
// changes.
WynikJpk WykonajJpkVat(const AppState& stan, const ZadanieJpkVat& zadanie, Dialogs& dialogs, const Clock& zegar,
                       const PunktPrzepisania& przedZamiana = {});
