#pragma once
// The invoice in the editor as a word-processor document: one .docx for the invoice and one for each
// copy, written in the run's working folder and handed to the desktop's handler, as documents laid out
// for printing; the last one may be saved beside the invoice file as rachunki\Fs<yy><mm><nnnnn>.docx.
// The amounts are the editor's valuation of the lines shown, as on the VAT invoice printout.
#include "core/sales/druk_faktury_vat.h"

#include <optional>

struct WynikEksportuWord {
    int dokumenty = 0;                   // the documents built and handed over
    std::optional<QString> numerAkcyzy;  // the excise document saved after the question
    bool zapisano = false;               // the document is saved in rachunki
};

// cmdWord: an EUR invoice needs a real rate and rate date first; the copies box as on the printout. After
// the last document the excise question (an invoice holding coal), then "Czy chcesz zapisać tą fakturę
// sprzedaży w formacie WORD ? " with the bare file name; a file of that name is replaced only after a Yes.
// Label26 names the saved file. A failure shows " Błąd " + number + " w linii " + section.
WynikEksportuWord WykonajFaktureWord(AppState& stan, EdytorFaktury& e, const OpcjeDrukuFaktury& opcje, Uslugi& uslugi,
                                     const QString& folderRoboczy);

class ModelDokumentu;
// The document of one copy, as WykonajFaktureWord builds it; `tonaz` receives the tonnes of coal of its lines.
ModelDokumentu DokumentFakturyWord(AppState& stan, const EdytorFaktury& e, const OpcjeDrukuFaktury& opcje,
                                   const WalutaWydruku& w, float& tonaz, int& krok);
