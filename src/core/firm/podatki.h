#pragma once
// The tax parameters window and the advertising text window: the items of dane\Dane.dta they show and
// store. Both re-read the whole file before they write it, so that what another window stored since they
// opened survives, and both write it back through a temporary file with every item they do not edit as
// read.
#include "core/common/app_state.h"
#include "core/ports/dialogs.h"

#include <array>

// The slots of the VAT table the window edits, in the order of its boxes: A, B, C, D, G, E.
enum SlotFormularza { FormA = 0, FormB, FormC, FormD, FormG, FormE, LiczbaStawekFormularza };
using StawkiFormularza = std::array<QString, LiczbaStawekFormularza>;
// The slot of StawkiVat behind each box.
SlotVat SlotStawki(SlotFormularza slot);

// The boxes of frmPodatki.
struct FormularzPodatkow {
    QString txtStawka1, txtStawka2, txtStawka3, txtStawka4;
    QString txtProgI, txtProgII, txtProgIII, txtProgIV;
    QString txtKwotaUlgi, txtKosztyUzyskania, txtPoziomKosztow;
    StawkiFormularza txtStVAT;  // txtStVATA, txtStVATB, txtStVATC, txtStVATD, txtStVATG, txtStVATE
    QString txtSciezkaDoPlac;
    std::array<QString, 3> txtAkcyza;     // txtAkcyza1 to txtAkcyza3: the CN codes
    std::array<QString, 3> txtStAkcyzy;   // txtStAkcyzy1 to txtStAkcyzy3: the rates per tonne
};

struct OtwarciePodatkow {
    FormularzPodatkow formularz;   // empty unless the file was read whole
    StawkiFormularza aktualne;     // lbA ... lbE: the slots as loaded
    bool wczytano = false;
};

// Opening frmPodatki: the file into the shared variables (the access password untouched) and the boxes.
// A missing file is created with the defaults when the user agrees; the boxes then stay empty.
OtwarciePodatkow OtworzPodatki(AppState& stan, Dialogs& dialogs);

// Saving frmPodatki: the decimal commas of the number boxes become points (the boxes show it afterwards),
// the boxes go into the shared variables and the whole file is written anew. False, with a message, when
// the file is missing or short or could not be written: the file is then left as it was.
bool ZapiszPodatki(AppState& stan, FormularzPodatkow& formularz, Dialogs& dialogs);

// The excise table of 33 characters from the three code and rate boxes (each part without its outer
// blanks, right-aligned, a longer one keeping its last characters), and the six boxes from a table.
QString SpakujAkcyze(const std::array<QString, 3>& kody, const std::array<QString, 3>& stawki);
void RozpakujAkcyze(const QString& akcyza, std::array<QString, 3>& kody, std::array<QString, 3>& stawki);

// Opening FrmOpisy: the advertising text, or an empty box after " Brak zbioru dane.dta \Dane " when the
// file is missing or short.
QString OtworzOpisy(AppState& stan, Dialogs& dialogs);
// Saving FrmOpisy: item 26 becomes the text (double quotes as two apostrophes). False when the file is
// missing or short or could not be written; nothing is shown then and the file is left as it was.
bool ZapiszOpisy(AppState& stan, const QString& txtReklama, Dialogs& dialogs);
