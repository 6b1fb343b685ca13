#pragma once
// The printout of a delivery note or a pro forma invoice as the window shows it, saved or not: the title
// with the number, the seller and the buyer, the table of lines, the VAT summary by rate, the deposit, the
// amount to pay in figures and in words, the payment and the signatures, in fixed-pitch text. Each copy
// ("ORYGINAŁ" and "KOPIA", or the one "Oryginał/Kopia" of a dot-matrix printer) is a print job of its own.
//
// What another window prints in the same layout (the correction window's delivery note) is a table of
// differences over it (OdmianaWydrukuWz). The VAT summary is one routine (PodsumujStawkiDokumentu) that the
// delivery note, order and MM printouts share: its rows are data.
#include "core/sales/pozycje_faktury.h"
#include "core/sales/rozbicie_stawek.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

struct AppState;
struct WlasnaFirma;
struct Uslugi;
struct WzNaEkranie;
struct KorektaWz;
class CzcionkaWydruku;
class Printer;

// ---- the VAT summary

// One row of the summary: the rate text, the sum of the net values, and the VAT rounded to grosze line by
// line (rate x net) when the row is of a rate (`zVat`), or the "x" row of a text that is no number.
struct WierszStawkiDokumentu {
    QString stawka;
    bool zVat = true;
    double netto = 0, vat = 0;
    QString etykieta;  // what the printout writes before "   |": the rate text and "%" unless the row says
    int wciecie = 61;  // the blanks before it
};

// One row of a summary's plan: the lines whose rate text equals a slot's text (or a fixed text) and how
// its VAT is had: from the rate, line by line rounded; as the lines' gross less net; none ("x").
struct RzadStawkiDokumentu {
    enum class Vat { ZeStawki, BruttoMinusNetto, Brak };
    int slot = -1;     // the slot of StawkiVat the row matches; -1: `stawka`
    QString stawka;
    QString etykieta;  // empty: the matched text and "%"
    int wciecie = 61;
    Vat vat = Vat::ZeStawki;
};
// The delivery note window's plan: slots A to D with the VAT of their rate, G and E without.
const std::vector<RzadStawkiDokumentu>& PlanStawekWz();
// The row of a rate text that no row of the plan matches, one for every such text in order of appearance.
struct InneStawkiDokumentu {
    bool vatLiczby = true;  // a text that is a number carries its VAT; false: no such row does ("x")
    bool procent = true;    // the label is the text and "%"; false: the text alone
    int wciecie = 61;
    bool procentLiczb = false;  // with `procent` false: a text that is a number still gets its "%"
    RzadStawkiDokumentu::Vat vatLiczb = RzadStawkiDokumentu::Vat::ZeStawki;  // how a number row has its VAT
};
struct PodsumowanieStawekDokumentu {
    std::vector<WierszStawkiDokumentu> wiersze;  // slots A, B, C, D, G, E, then every other rate in order of appearance
    double netto = 0, vat = 0, brutto = 0;
};
// Every line counts in exactly one row: the first slot of A, B, C, D, G and E whose text equals its rate
// (A to D with their VAT, G and E "x"); any other rate text gets a row of its own, with its VAT when the
// text is a number and "x" when not. The sums are added in whole grosze. `StawkiVat` holds the rate texts
// of the firm's slots in their order (AppState's StawkiVat).
PodsumowanieStawekDokumentu PodsumujStawkiDokumentu(std::span<const QString> StawkiVat, const std::vector<LiniaStawki>& linie);
// The same with the rows of `plan` in its order, each line counting in the first row whose text equals its
// rate.
PodsumowanieStawekDokumentu PodsumujStawkiDokumentu(std::span<const QString> StawkiVat, const std::vector<LiniaStawki>& linie,
                                                    const std::vector<RzadStawkiDokumentu>& plan,
                                                    const InneStawkiDokumentu& inne = {});

// ---- the seller

// The own firm's address line of a printout: the postal code and post office, the town when it differs,
// " ul." and the street, " nr. " and the house number, "/" and the flat, each only when filled in.
QString AdresWlasnejFirmy(const WlasnaFirma& f);

// ---- the table of lines

// The table of lines ("|lp.| nazwa ..."), the "Razem" row, the summary by rate of `plan` and its "Razem (zł)"
// row with the window's net and gross labels, every line after `margines`. Gives the summary.
PodsumowanieStawekDokumentu DrukujTabeleDokumentu(Printer& p, CzcionkaWydruku& c, const QString& margines,
                                                  const std::vector<WierszPozycji>& pozycje, std::span<const QString> StawkiVat,
                                                  const std::vector<RzadStawkiDokumentu>& plan, const InneStawkiDokumentu& inne,
                                                  double nettoOkna, double bruttoOkna);

// The rows of a summary after `margines`: a row of a rate its net, VAT and gross, a row without VAT its net,
// "x" and its net again; a row whose net is zero is left out, and with `tylkoDodatnie` one below zero too.
void DrukujWierszeStawekDokumentu(Printer& p, const QString& margines, const PodsumowanieStawekDokumentu& s,
                                  bool tylkoDodatnie = false);

// Asks "Upewnij się czy drukarka jest gotowa!" first, then prints `kopia` once for each copy ("ORYGINAŁ" and
// `kopie` times "KOPIA", or the one "Oryginał/Kopia" of a dot-matrix printer), each a print job of its own,
// its mark in `znak`. A printer that cannot be had or does not take a job is named in a message and the job
// is ended; `blad`, when given, shows that failure (its error number) in the printout's own words. Gives
// the jobs the printer took.
int DrukujKopieDokumentu(const AppState& stan, Uslugi& uslugi,
                         const std::function<void(Printer& p, CzcionkaWydruku& c, const QString& znak)>& kopia,
                         int kopie = 1, const std::function<void(int numer)>& blad = {});

// ---- the printout

// The texts and columns in which a window's printout differs from the delivery note window's.
struct OdmianaWydrukuWz {
    QString tytulWz = QStringLiteral("WZ  Nr ");
    QString tytulProformy = QStringLiteral("Faktura proforma FP Nr ");
    bool numerBezZer = false;      // the number read as a number ("00012" prints 12)
    bool rokCzterocyfrowy = false; // the number ends with the year in four digits
    int blankiPrzedMiejscem = 13, blankiPrzedPodpisemMiejsca = 54;
    bool sprzedawcaProsto = false;  // "Sprzedawca:" upright
    QString telefon = QStringLiteral(" Telefon: ");
    QString nabywca = QStringLiteral("  Nabywca :  ");
    int wciecieOdbiorcy = 40;
    bool doZaplatyZEtykiety = false;  // the amount to pay from the gross label, not the rows' sum
    QString koniecTerminu;            // after the due date of a payment that is not cash
    QString nieFiskalny = QStringLiteral("Wydanie zewnętrzne nie jest dokumentem fiskalnym");
    QString odebrano = QStringLiteral("Przedmioty sprzedaży odebrano zgodnie z WZ");
    QString podpisy = QStringLiteral(" podpis obierajacego towar                              pieczeć i podpis wydającego towar ");
    bool gotowkaBezBlankow = false;   // the cash test ignores blanks after "Gotowka"
    const std::vector<RzadStawkiDokumentu>* stawki = &PlanStawekWz();  // the rows of the VAT summary
};
const OdmianaWydrukuWz& WydrukOknaWz();
// The correction window's delivery note: " Wz Nr " and the number without its zeros, the four-digit year,
// the summary rows slot A (VAT as gross less net), "5%" (slot C's rate), B, D, "0" and "zw", the amount to
// pay from the gross label and the closing texts of that window.
const OdmianaWydrukuWz& WydrukKorektyWz();

// Asks "Upewnij się czy drukarka jest gotowa!" first. `RodzajWydruku` "FP" prints the pro forma invoice,
// anything else the delivery note. A printer that cannot be had or does not take a job is named in a
// message and the job is ended. Gives the jobs the printer took.
int DrukujWzLubProforme(const AppState& stan, const WzNaEkranie& wz, const QString& RodzajWydruku, Uslugi& uslugi,
                        const OdmianaWydrukuWz& odmiana = WydrukOknaWz());

// "&Drukuj WZ" of the correction window: the note as that window shows it, in the correction's variant.
int DrukujKorekteWz(const AppState& stan, const KorektaWz& k, Uslugi& uslugi);
