#pragma once
// The JPK_FA file of a month (button "JPK_Faktura" of the tax book window): every sales invoice of the month
// the window shows, read from the invoice files themselves (faktury_jpk_fa.h), written after the head of the
// firm's template SchemyJPK\JPK_Faktura.xml of the JPK_FA(3) schema into JPK_Faktura\JPK_Faktura<yyyymm>.xml.
//
// A run asks the purpose (only "1", the first filing, is what the schema takes), checks the firm's data,
// reads the month once, and writes nothing when the month has no invoice. The file replaces the month's old
// one in one rename; a failure at any step leaves the old file whole.
#include "core/formats/plik_danych.h"
#include "core/jpk/faktury_jpk_fa.h"
#include "core/jpk/szablon_jpk.h"
#include "core/ports/dialogs.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct AppState;
class Clock;

// The writer's row of the writer table.
PisarzJpk PisarzJpkFa(const QString& okres);

// The template's line rules for the firm's data and the period (lines 6 to 28 of a JPK_FA(3) template).
std::vector<RegulaLinii> RegulyJpkFa(const DaneFirmyJpk& firma, const OkresJpk& okres, const QString& cel,
                                     const QByteArray& czasWytworzenia);

// The body after the head: one Faktura for each invoice, FakturaCtrl, one FakturaWiersz for each line,
// FakturaWierszCtrl and the closing tag of the root. Every control is the sum of what is written.
QByteArray TrescJpkFa(const std::vector<FakturaJpkFa>& faktury, const DaneFirmyJpk& firma);
// The same body written after the lines already in `linie`.
void DopiszTrescJpkFa(LinieXml& linie, const std::vector<FakturaJpkFa>& faktury, const DaneFirmyJpk& firma);
// The same body as pieces to be written one after another (made on a few threads for a long month).
std::vector<QByteArray> CzesciTresciJpkFa(const std::vector<FakturaJpkFa>& faktury, const DaneFirmyJpk& firma);

// What the writer reads of the window: the month and year boxes that choose the invoices and the period.
struct OknoJpkFa {
    QString txtMM, txtRRRR;
};

// "JPK_Faktura": one run. `przedZamiana` lets tests stop the run just before the file is put in place.
WynikJpk ZapiszJpkFa(const AppState& stan, const OknoJpkFa& okno, const Clock& zegar, Dialogs& dialogs,
                     const PunktPrzepisania& przedZamiana = {});
