#pragma once
// The editor of a saved purchase invoice (frmKorektaFakturyZ): the invoice as read with its file name, the
// header boxes, the 21-column line grid, the totals, the price mode, the goods groups and the goods
// dictionary; and the operations that change the invoice and the goods file together: the line save, the
// line deletion, the re-entry into stock and the day's purchase register, the header save and the minus
// correction.
//
// The editor keeps the name of the file it loaded and the row last clicked in its own grid; every operation
// works on those, whatever the registers meanwhile hand over to other windows. An invoice read only in part
// is shown as far as it was read and can be neither saved nor changed, so that its missing part is never
// written over.
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/plik_danych.h"
#include "core/goods/towary_w_zapisie.h"
#include "core/purchases/ceny_zakupu.h"
#include "core/purchases/faktura_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"
#include "core/records/towar.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

// The header boxes of the editor.
struct NaglowekEdytoraZakupu {
    QString nazwa;          // txtNazwaKontrahenta
    QString imie;           // txtImie
    QString nip;            // txtNip
    QString kod;            // txtkod
    QString poczta;         // txtPoczta
    QString miejscowosc;    // txtMiejscowosc
    QString ulica;          // txtUlica
    QString nrDomu;         // txtNrDomu
    QString nrLokalu;       // txtNrLokalu
    QString skrot;          // txtSkrot
    QString konto;          // txtNrKOntaKontrahenta
    QString kodKrajuNip;    // txtKodKrajuNadaniaNIP
    QString kodGRT;         // txtKodGRT
    QString typ = QStringLiteral("FZV");  // cmbTyp
    QString numerKolejny;   // txtNumerKolejnyFakturyZakupu
    QString numerFaktury;   // txtNumerFakturyZakupu
    QString dataZakupu;     // txtDataZakupu
    QString sposob = QStringLiteral("Gotówka");  // CmbSposobPlatnosci
    QString termin;         // txtTerminPlatnosci
    QString dataWplywu;     // txtDataWplywu
};

struct StanEdytoraZakupu {
    QString plik;                   // "Fz<yy><mm><nnnnn>.dat" of the invoice shown; empty until one is read
    PlikFakturyZakupu faktura;      // the file as read (the lines read so far when it was read in part)
    bool czesciowy = false;         // the load stopped early: nothing may be saved or changed
    NaglowekEdytoraZakupu naglowek;
    QString tytul = QStringLiteral("Korekta Faktury zakupu");  // the window caption
    QString Label36;                // the document kind's description
    bool fakturaRR = false;         // CmdFakturaRR visible
    bool wpisDoBazy = false;        // cmdWpisanieDoBazy visible
    std::vector<WierszZakupu> wiersze;  // grid rows 1 to Rows - 1
    SumyFakturyZakupu sumy;
    TrybCeny TrybCenySprzedazy = TrybCeny::tcMarza;  // what a change of the margin recalculates
    int PozycjaWEdycji = 0;         // 1 once "&Edytuj pozycje" loaded a row
    TabelaGrup grupy;               // NazwyGrup and KodyGrup, every group of the file
    int wybrany = 0;                // the row last clicked in this grid; 0 before the first click
    bool wgBrutto = false;          // Option6 "Ceny Brutto Zakup" (VatOdBrutto)
    QStringList slownik;            // cmbNazwaTowaru, one entry per goods record
};

// True for a purchase invoice's file name: "Fz", nine digits and ".dat".
bool NazwaFakturyZakupu(const QString& plik);

// The load: the groups, the invoice `plik` of the active firm's Faktury and the goods dictionary. A missing
// invoice shows "Brak faktury zakupu !"; a file cut short or an amount that is no number is shown as far as
// it reads and reported, and the editor then stays partly read. Sets OtwartyDokument to sdFakturaZakupu and
// leaves the supplier hand-over group holding the invoice's supplier.
StanEdytoraZakupu WczytajEdytorZakupu(AppState& stan, const QString& plik, Dialogs& dialogs);

// The description of a document kind as the load shows it; nothing for a code it does not know.
std::optional<QString> OpisTypuZakupuPrzyOtwarciu(const QString& typ);
// The same as a click in the kind's combo shows it, 31 characters.
std::optional<QString> OpisTypuZakupuPoWyborze(const QString& typ);

// The goods record made from an invoice line: its name equal without regard to letter case, its net purchase
// price equal as a number, its invoice number and supplier those of the line (trimmed); of several the one at
// the line's position among the goods lines (`porzadkowa`, 1 for the first), else the first. Only "Towar"
// lines have goods records. Nothing when no record belongs to the line.
std::optional<std::size_t> TowarLinii(const std::vector<Towar>& towary, const PozycjaFakturyZakupu& linia,
                                      int porzadkowa);
std::optional<std::size_t> TowarLinii(const TowaryWZapisie& towary, const PozycjaFakturyZakupu& linia, int porzadkowa);
// The position of line `indeks` (from 0) among the "Towar" lines of the invoice, 1 for the first.
int PorzadkowaTowaru(const std::vector<PozycjaFakturyZakupu>& linie, std::size_t indeks);

// "&Edytuj pozycje" under the price basis: with gross purchase prices (Option6) the net price derived from the
// row's gross price, otherwise the gross price from the net one, both at the purchase rate.
void CenyZakupuEdycji(PolaPozycjiZakupu& pola, bool wgBrutto);

// The supplier hand-over group from an invoice read: header items 2 to 11, the short name of its last line.
void PrzekazDostawce(AppState& stan, const PlikFakturyZakupu& f);

// The temporary names of the editor's rewrites.
inline constexpr char16_t kTymczasowaFaktura[] = u"Tymczasowa.dat";
inline constexpr char16_t kTymczasowyTowar[] = u"Tymcz.dta";

// What the line save reads of the window besides the line fields.
struct NaglowekZapisuPozycji {
    QString dataZakupu;    // txtDataZakupu
    QString numerFaktury;  // txtNumerFakturyZakupu
    QString typ;           // cmbTyp
};

// "Zapisz &Pozycje": the checks, the busy test of the goods file, then the invoice with the row last clicked
// replaced and, for a goods line loaded with "&Edytuj pozycje", its goods record changed, as one save; the
// grid row and the totals follow once both are written. `punkt` stops the save in tests.
bool ZapiszPozycjeEdytora(AppState& stan, StanEdytoraZakupu& e, const PolaPozycjiZakupu& pola,
                          const NaglowekZapisuPozycji& naglowek, Dialogs& dialogs,
                          const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Dodaj pozycje": the fields checked, the goods file tested for another writer, then the line appended to
// the invoice the editor loaded, its goods record (a "Towar" line only) to the goods file and its register
// line to the working day's purchase register, as one save. The line's VAT is at the purchase rate; the goods
// record takes the sale rate. The grid row and the totals follow success only, and the fields are cleared.
bool DodajPozycjeEdytora(AppState& stan, StanEdytoraZakupu& e, PolaPozycjiZakupu& pola,
                         const NaglowekZapisuPozycji& naglowek, Dialogs& dialogs,
                         const ZapisWieluPlikow::PunktKroku& punkt = {});

// "2wpis": after the question, the invoice file's goods lines appended to the goods file once more, numbered
// on from the file's highest number, as one save.
bool WpiszTowaryPonownie(AppState& stan, const StanEdytoraZakupu& e, Dialogs& dialogs,
                         const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Usuń pozycje": the row last clicked leaves the invoice, and its goods record the goods file, as one save.
bool UsunPozycjeEdytora(AppState& stan, StanEdytoraZakupu& e, Dialogs& dialogs,
                        const ZapisWieluPlikow::PunktKroku& punkt = {});

// "WpiszPozycjeF-do Bazy": the invoice file's goods lines appended to the goods file, then, after the second
// question, every line to the working day's purchase register. True when the editor is to close (both
// written).
bool WpiszFaktureDoBazy(AppState& stan, const StanEdytoraZakupu& e, Dialogs& dialogs,
                        const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Zapisz zmiany nagłówka ": the header boxes into the invoice's header, its lines copied unchanged.
// `bruttoRazem` the caption of the gross total.
bool ZapiszNaglowekEdytora(AppState& stan, StanEdytoraZakupu& e, const NaglowekEdytoraZakupu& naglowek,
                           Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});

// The question of "&Korekta faktury".
enum class WyborKorekty { Minusowa, Pozycji, Nic };
WyborKorekty PytanieKorektyFaktury(Dialogs& dialogs);

// The whole invoice reversed by a minus invoice under the working month's next number: the numbering table,
// the correction file and the goods file as one save; the editor is then loaded afresh from the correction
// file. True when the correction was written (the register window is then to be reopened).
bool WykonajFaktureMinusowa(AppState& stan, StanEdytoraZakupu& e, const NaglowekEdytoraZakupu& naglowek,
                            Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});
