#pragma once
// The PIT-5 window's three printouts: the declaration onto the three sheets of the pre-printed form, the
// month's advance sheet and the annual settlement with stocktaking, both on plain paper.
//
// A page is a list of lines, each with the size of the type it is printed at: the text lines of the form at
// size 12, the blank lines at the size that moves the paper to the next line of the form. Every line is a
// call of its own, so that the form's spacing is what the printer receives.
#include "core/ports/uslugi.h"
#include "core/taxes/pit5.h"

#include <span>
#include <vector>

struct AppState;

struct LiniaWydrukuPIT5 {
    double rozmiar = 12;
    QString tekst;
    bool operator==(const LiniaWydrukuPIT5&) const = default;
};
using StronaWydrukuPIT5 = std::vector<LiniaWydrukuPIT5>;

// A page of a form being built: blank lines at the sizes that move the paper, text lines at 12.
class StronaFormularza {
public:
    void puste(double rozmiar, int ile = 1) {
        for (int i = 0; i < ile; ++i) s_.push_back({rozmiar, QString()});
    }
    void linia(const QString& t) { s_.push_back({12, t}); }
    StronaWydrukuPIT5 s_;
};

// Prints a page in "Courier New" as a print job of its own (onto the pre-printed form when `formularz`); a
// printer that fails or takes no document gives the message of step `krok` titled `tytul`, and false.
// Before a form's page is printed, its lines and those of the pages `dalsze` that follow it on the same
// form are measured on its printer: a number that would not fit whole is said, titled `tytul`, and nothing
// is printed (false).
bool DrukujStroneFormularza(const StronaWydrukuPIT5& strona, bool formularz, bool pogrubiona, Uslugi& uslugi,
                            int krok, const QString& tytul, std::span<const StronaWydrukuPIT5> dalsze = {});

// The three sheets of the declaration and the advance page, from the window's boxes and the print-time
// computation; the annual page from the frame's labels.
StronaWydrukuPIT5 Arkusz1PIT5(const OknoPIT5& o, const LiczbyDrukuPIT5& l);
StronaWydrukuPIT5 Arkusz2PIT5(const OknoPIT5& o, const LiczbyDrukuPIT5& l);
StronaWydrukuPIT5 Arkusz3PIT5(const OknoPIT5& o, const LiczbyDrukuPIT5& l);
StronaWydrukuPIT5 StronaZaliczkiPIT5(const OknoPIT5& o, const LiczbyDrukuPIT5& l, const UstawieniaPIT5& u,
                                     const AppState& stan);
StronaWydrukuPIT5 StronaRozliczeniaRocznegoPIT5(const OknoPIT5& o, const AppState& stan);

// "&Drukuj PIT5": the printer question, the settings read afresh, sheet 1, then sheets 2 and 3 each after its
// Yes to the question that it is in the printer. The label of the overpaid amount takes the surplus when the
// advance comes out below 0. Settings that cannot be read or a printer that fails give a message and leave the
// window as it was.
WynikPIT5 DrukujPIT5(const OknoPIT5& o, AppState& stan, Uslugi& uslugi);
// "Druk Zaliczki &M": the printer question, then the advance page.
WynikPIT5 DrukujZaliczkePIT5(const OknoPIT5& o, AppState& stan, Uslugi& uslugi);
// "Drukuj rozliczenie &Remanentami": the annual page at once, without the printer question.
WynikPIT5 DrukujRozliczenieRocznePIT5(const OknoPIT5& o, AppState& stan, Uslugi& uslugi);
