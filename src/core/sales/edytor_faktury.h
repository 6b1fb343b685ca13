#pragma once
// The invoice editor (frmKorektaRachunku) as plain data: a saved sales invoice as the editor shows it, the
// texts of its boxes, combos and labels under the controls' names, its line grid MSFlexGrid18, the totals,
// and the rules that keep them consistent: the valuation of the lines and totals, the recomputation from
// net or gross prices, the document type with the receipt option pair, and the currency.
//
// Amounts are computed from the stored unit prices and quantities, each rounded to grosze with
// ZaokraglijKwote; every total is added up in whole grosze (SumaKwot). The VAT of an invoice is computed
// per rate group on the group's sum: a line belongs to the first slot of StawkiVat whose text equals its
// rate text, and a rate text found in no slot forms a group of its own at its rate number, so that an old
// invoice whose rate has left the table keeps its real amounts. The totals always agree: by the net method
// the gross total is the net total plus the VAT, by the gross method the net total is the gross total
// less the VAT.
#include "core/formats/sciezka.h"
#include "core/records/dlug.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/zapis_faktury.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct AppState;
struct ParametryOgolne;
class Dialogs;

namespace KolumnaEdytora {
constexpr int NrKol = 0, Nazwa = 1, CenNetSp = 2, Ilosc = 3, WarNetto = 4, Vat = 5, WarBrutto = 6, JMiary = 7,
              CenNetZ = 8, Marza = 9, CenBrSp = 10, DataZakupu = 11, CenaBZ = 12, PKWiU = 13, DataSprzed = 14,
              NrFaktZakupu = 15, NrKatalogowy = 16, Dostawca = 17, NrTowaru = 18, GrTowaru = 19;
constexpr int Liczba = 20;
}  // namespace KolumnaEdytora

// One row of the line grid: its 20 cells as text.
using WierszEdytora = std::array<QString, KolumnaEdytora::Liczba>;

// Header texts of the 20 columns, blanks included, and their widths in twips.
const QStringList& NaglowkiPozycjiEdytora();
int SzerokoscKolumnyPozycjiEdytora(int kolumna);

// What the changes made in the editor do to the other files, kept until the save writes them with the
// invoice as one save: the stock moves, the receipt queue, the takings lines in the order of the changes,
// the change of the invoice's debt and a debt record a payment change adds.
struct ZmianyEdytora {
    std::vector<RuchTowaru> towary;
    // Przepisz: the queue written anew from the lines as the invoice then stands; Dopisz: the lines of
    // `kolejka` appended to the waiting queue (created when there is none).
    enum class Kolejka { Bez, Przepisz, Dopisz } rodzajKolejki = Kolejka::Bez;
    std::vector<PozycjaUtargu> kolejka;
    std::vector<PozycjaUtargu> utarg;
    std::int64_t zmianaDlugu = 0;  // grosze added to the amount owed of the invoice's debt record
    std::optional<Dlug> nowyDlug;  // appended with the number the register then gives it
    bool pozycje = false;          // a line, the payment or a date changed since the invoice was read or saved

    bool czekaja() const {
        return pozycje || !towary.empty() || rodzajKolejki != Kolejka::Bez || !utarg.empty() || zmianaDlugu != 0 ||
               nowyDlug;
    }
};

// The invoice in the editor: the control texts and states, by the controls' names.
struct EdytorFaktury {
    // Header and dates.
    QString txtNumerKolejnyFakturySprzedazy, txtDataSprzedazy, txtDataF;
    QString lbInformacja;  // the origin or correction note (header item 15)
    QString LbKorekta;     // the correction note of the printouts; no recomputation clears it
    QString LbMagazyn;     // the warehouse symbol of the invoice
    // The buyer.
    QString txtNazwisko, txtImie, txtNip, txtKod, txtPoczta, txtMiejscowosc, txtUlica, txtNrDomu, txtNrLokalu,
        txtSkrotK, txtTelefon, txtNrKontaKlienta, txtPeselKL, txtNIPSEU;
    // The recipient.
    QString txtOdbiorca, txtKODOdb, txtPocztaOdb, txtMiejscowoscOdb, txtAdresOdb, txtNIPOdb;
    // The codes of KodyJpk.
    QString TxtNrSamochodu, txtKodNadaniaNIP, txtKodSiedziby;
    QString cmbTyp = QStringLiteral("FSV     ");
    QString cmbKodGrupyTowarowej = QStringLiteral("00 - NIE PODLEGA");
    QString cmbKodTypuDokumentu = QStringLiteral("Nie dotyczy   ");
    QString txtUwaga;
    // Document type and receipt flag: Label39 describes the type; Option2 "NIE" marks an invoice for a
    // receipt, Option1 "Tak" every other one.
    QString Label39;
    bool Option2 = false;
    // Payment.
    QString CmbSposobPlatnosci = QStringLiteral("Gotowka"), txtTerminPlatnosci, lbIloscDni, txtZadatek,
            LbPozostajeDoSplaty;
    // Currency: the rate boxes and the frame of the VAT settlement shown only for "EUR"; Option3 "Vat w PLN".
    QString cmbWalutaKL = QStringLiteral("PLN"), txtKursNBP, txtDataKURSU;
    bool polaWaluty = false;
    bool Option3 = false;
    // Recomputation method: Option6 "BruttoSprzedazy" (VAT from gross), else Option5 "NettoSprzeda".
    bool Option6 = false;
    // Totals and discount.
    QString lbNetto, lbVAT, LbWartoscBrSprz, Label20, txtRabaTS, LbRabat, Label26;
    std::vector<WierszEdytora> pozycje;  // rows 1, 2 ... of MSFlexGrid18

    // The form-level values: the customer's record number and KodyJpk as read.
    qint16 NumerKlientaFaktury = 0;
    QString KodyJpkFaktury;

    // The receipt buttons: "Drukuj Para&Gon" while a receipt waits, "&Przywróć paragon" once it is printed.
    bool CmdDrukujParagon = true, cmdPrzywrocParagon = false;
    // "&Zapisz zmiany": hidden once the editor shows a minus correction it wrote, which is never saved here.
    bool CmdZapiszFakture = true;

    // The file the editor opened, in the folder of the warehouse that owns it.
    Sciezka plikFaktury;
    // Another warehouse's invoice: shown and printed, never changed here.
    bool tylkoDoOdczytu = false;
    // The reading stopped part-way: what is shown is not the whole invoice, so it is neither saved nor changed.
    bool czesciowoOdczytana = false;

    // The changes waiting for the save.
    ZmianyEdytora zmiany;
    // The day's takings hold the invoice reversed (it was opened with, or changed to, a method that brings
    // no cash), in the card wording or the transfer wording.
    bool odwrocona = false, odwroconaKarta = false;
};

// Refuses an action that changes the invoice, its lines, the goods, the payment, the customer file or the
// invoice file, with a message, when the invoice is another warehouse's or was read only in part; true when
// the action is refused.
bool OdmowaZmiany(const EdytorFaktury& e, Dialogs& dialogs);
// What the editor says when the reading of an invoice stopped part-way.
QString KomunikatCzesciowegoOdczytu();

// ---- valuation

// What the lines are worth: the totals in grosze, and where the valuation stopped.
struct WycenaFaktury {
    std::int64_t netto = 0, vat = 0, brutto = 0;
    // The line (index into the rows) that has a net price and no gross price: the valuation stopped there
    // and the rows before it are valued.
    std::optional<std::size_t> brakCeny;
};

// The opening's valuation of the rows (columns 2, 3, 5, 8 and 10 as read): fills columns 4 (net), 6 (gross)
// and 9 (margin, empty without a purchase price above 0) of each row and gives the totals. By the net
// method a line's gross is its net plus its own VAT; by the gross method its net is taken out of its gross.
WycenaFaktury WycenPozycje(std::vector<WierszEdytora>& pozycje, bool odBrutto, const ParametryOgolne& parametry);
// The same totals without filling any cell: for a list that shows the invoice's sums only.
WycenaFaktury WartoscPozycji(std::vector<WierszEdytora>& pozycje, bool odBrutto, const ParametryOgolne& parametry);

// The totals into the labels: lbNetto, lbVAT and LbWartoscBrSprz in "######0.00", Label20 the amount in
// words of the gross total.
void PokazSumy(EdytorFaktury& e, const WycenaFaktury& w, const AppState& stan);

// ---- recomputation ("Przelicz fakture VAT wg :")

// Option5: every line again from its net price: columns 2, 4, 6 and 10 rewritten, the totals from the net
// sums of the rate groups. A line without a net price stops it with "Brak wpisanej ceny netto towaru  ="
// and its name: the rows before keep their new values, the totals stay as they were. An empty grid changes
// nothing. LicznikWierszy becomes 0.
void PrzeliczOdNetto(EdytorFaktury& e, AppState& stan, Dialogs& dialogs);
// Option6: every line again from its gross price (columns 2, 4, 6 and 10), the VAT from the gross sums of
// the rate groups, lbNetto the gross less the VAT in its shortest form. A line without a gross price stops
// it with "Brak wpisanej ceny towaru  =" and its name; a cell that holds no number ends it silently.
void PrzeliczOdBrutto(EdytorFaktury& e, AppState& stan, Dialogs& dialogs);

// ---- document type, receipt flag and currency

// The type code of a type box text: trimmed, padded with blanks and cut to six characters.
QString KodTypuDokumentu(const QString& tekst);
// What Label39 shows for a type code; nothing for a code outside the table.
std::optional<QString> OpisTypuDokumentu(const QString& kod);
// The number the save writes into header item 12: the type's number, 3 for "FSV" and "FP" when the
// procedure text begins with "MPP"; nothing for a code outside the table.
std::optional<int> NumerTypuDokumentu(const QString& tekstTypu, const QString& procedura);

// A change of cmbTyp, typed or chosen: Label39 from the type (the split payment's description when the
// procedure begins with "MPP" and no later row of the table matches), then "NIE" for "FP" and "Tak" for
// any other type.
void ZmienTypDokumentu(EdytorFaktury& e);
// A click on "Tak" (Option1): selected, and the split payment's description when the procedure begins with
// "MPP".
void KliknijOption1(EdytorFaktury& e);
// "Tak" selected by the program: the click's action runs only when it was not selected.
void WybierzOption1(EdytorFaktury& e);
// Selecting "NIE" (Option2).
void WybierzOption2(EdytorFaktury& e);
// A choice in cmbWalutaKL: "EUR" shows the rate boxes; anything else becomes "PLN" and hides them. `Waluta`
// follows. The rate, its date and the VAT settlement keep what they hold.
void ZmienWaluteFaktury(EdytorFaktury& e, AppState& stan);

// ---- the VAT summary of the printouts

// The VAT of one rate group on its sum in grosze (net sums, or gross sums by the gross method), rounded to
// grosze; 0 for a group without VAT.
std::int64_t VatGrupyStawki(float ulamek, std::int64_t suma, bool odBrutto);

// One row of the VAT summary: the lines of one rate text, with the editor's valuation of their values.
struct StawkaPodsumowania {
    QString tekst;     // the rate text of the lines
    QString etykieta;  // what the row shows: "23%" for a rate with VAT, "0%" for slot D, "zw", "np", or the text
    enum class Rodzaj { ZVat, BezVat } rodzaj = Rodzaj::BezVat;
    float ulamek = 0;  // the VAT fraction of a row with VAT
    std::int64_t netto = 0, vat = 0, brutto = 0;  // grosze
};
struct PodsumowanieStawek {
    // Slots A, B and C, slot D, "zw", "np", then every other rate text in the order its first line comes.
    std::vector<StawkaPodsumowania> stawki;
    std::int64_t netto = 0, vat = 0, brutto = 0;  // the sums of the rows
};
// The summary of the lines as shown: each line's value (column 4, or 6 by the gross method) counts in the
// row of its rate text, so every line is in exactly one row and the totals are the editor's. A value that
// is no number fails with error 13.
PodsumowanieStawek PodsumujStawki(const std::vector<WierszEdytora>& pozycje, bool odBrutto,
                                  const ParametryOgolne& parametry);
