#pragma once
// The debts register of a firm: the listings of its views (open, paid, overdue), the search by invoice
// number and the filter, the entry panel of one debt with its days and interest, the manual entry, the save
// of an edited debt, the moves of repaid debts to the paid file and the booking of a repayment into the
// day's takings. Every operation reads its file whole; none writes a file that does not read whole.
#include "core/common/iterator_indeksu.h"
#include "core/debts/odsetki.h"
#include "core/debts/sumy_dlugow.h"
#include "core/formats/plik_danych.h"
#include "core/records/dlug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

struct AppState;
struct WzorBledu;
class Dialogs;

enum class WidokDlugow { Dlugi, Splacone, Przeterminowane };
// The file a view lists and changes: the paid file for "Spłacone", the debts file otherwise.
PlikDlugow PlikWidoku(WidokDlugow widok);

// The grid MSFlexGrid20: header texts and the widths in twips (0: the grid's default).
const QStringList& NaglowkiRejestruDlugow();
int SzerokoscKolumnyRejestruDlugow(int kolumna);

// One listed record with its repaid sum and balance in grosze.
struct WierszRejestruDlugow {
    Dlug dlug;
    std::int64_t splata = 0, saldo = 0;
    bool przeterminowany = false;  // by the working date of the listing
    QString komorka(int kolumna) const;
};

// The rows of a listing, read like a vector of rows. A row listed from a file keeps where its record starts in
// the file's bytes and its sums, and its record is split into its items the first time the row is asked for;
// rows added after the listing are kept as given. The sums of a pass in runs are kept as the runs gave them, one
// block after another. A vector of rows stands in for it as it is.
class WierszeRejestruDlugow {
public:
    WierszeRejestruDlugow() = default;
    WierszeRejestruDlugow(std::vector<WierszRejestruDlugow> wiersze);  // NOLINT: stands in for it
    WierszeRejestruDlugow(const WierszeRejestruDlugow& inne);
    WierszeRejestruDlugow& operator=(const WierszeRejestruDlugow& inne);
    WierszeRejestruDlugow(WierszeRejestruDlugow&&) noexcept = default;
    WierszeRejestruDlugow& operator=(WierszeRejestruDlugow&&) noexcept = default;
    ~WierszeRejestruDlugow();

    std::size_t size() const { return wierszy_; }
    bool empty() const { return wierszy_ == 0; }
    const WierszRejestruDlugow& operator[](std::size_t i) const;
    const WierszRejestruDlugow& at(std::size_t i) const;
    const WierszRejestruDlugow& front() const { return (*this)[0]; }
    const WierszRejestruDlugow& back() const { return (*this)[size() - 1]; }
    void reserve(std::size_t n);
    void push_back(WierszRejestruDlugow wiersz);
    // The bytes of the listing the rows below come from.
    void zBajtow(std::shared_ptr<const CzytnikPozycji> czytnik) { czytnik_ = std::move(czytnik); }
    // A row of the record at `start` of those bytes, with its sums.
    void dodaj(qsizetype start, std::int64_t splata, std::int64_t saldo, bool przeterminowany);
    // A row of each record of those bytes that `sumy` hold, in their order, the block taken as it is.
    void dodaj(std::vector<SumyDlugu>&& sumy);
    std::vector<WierszRejestruDlugow> wektor() const;
    operator std::vector<WierszRejestruDlugow>() const { return wektor(); }  // NOLINT: reads like a vector

    using const_iterator = IteratorIndeksu<const WierszeRejestruDlugow, const WierszRejestruDlugow>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // Where a row's record starts (-1: a row kept as given) and its sums.
    using Miejsce = SumyDlugu;
    // The place of row `i`.
    const Miejsce& miejsce(std::size_t i) const;
    // The block rows are added to one by one.
    std::vector<Miejsce>& ostatni();

    std::vector<std::vector<Miejsce>> bloki_;  // each holds rows, but a first one that none was added to yet
    std::vector<std::size_t> odBloku_;         // the number of the first row of each block
    std::size_t wierszy_ = 0;
    std::shared_ptr<const CzytnikPozycji> czytnik_;
    // The rows asked for (and those kept as given), by number; as long as the rows once one is asked for.
    mutable std::vector<std::unique_ptr<WierszRejestruDlugow>> gotowe_;
};

struct ListaRejestruDlugow {
    WierszeRejestruDlugow wiersze;
    std::int64_t razem = 0;     // the balances of the rows listed, in grosze
    int rekordPrzerwania = 0;   // the record that could not be read (named to the user); 0 when the file read whole
    bool brakPliku = false;
    QString tekstRazem() const;  // LBRazemDlug: "49,5", "0"
};

// Opening of the window: the "Długi" view; a missing debts file is created empty, without a message.
ListaRejestruDlugow OtworzRejestrDlugow(AppState& stan, Dialogs& dialogs);
// A view chosen by its option button; a missing file is reported in the view's words.
ListaRejestruDlugow ListujWidokDlugow(AppState& stan, Dialogs& dialogs, WidokDlugow widok);
// Every record of the view's file, as the refill after a change lists it.
ListaRejestruDlugow ListujPlikDlugow(AppState& stan, Dialogs& dialogs, WidokDlugow widok);
// The records of that listing that `warunek` takes (given each record read, its balance and its overdue mark),
// the total of their balances; `ostatni` gets the last record of the whole listing (nothing when it is empty).
// The record `warunek` is given holds the items `pola` (1 to 38); the others are empty there (the rows have
// them all).
using WarunekDlugu = std::function<bool(const Dlug&, std::int64_t saldo, bool przeterminowany)>;
ListaRejestruDlugow ListujPlikDlugow(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const WarunekDlugu& warunek,
                                     const std::vector<int>& pola, std::optional<Dlug>& ostatni);

// The same with the records chosen by `wybor` from their sums and items `pola` (views of the bytes), on the
// threads that read them.
ListaRejestruDlugow ListujPlikDlugow(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const std::vector<int>& pola,
                                     const WyborSumDlugu& wybor, std::optional<Dlug>& ostatni);

// "NrFaktury(np00044)": the customer of the panel's name or short name and the invoice number typed.
ListaRejestruDlugow SzukajNrFakturyDlugu(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const QString& nazwisko,
                                         const QString& skrot, const QString& nrFaktury);
// " &NIP, Nazwa lub Skrót": a short name wins over a name, a name over a NIP of ten characters.
ListaRejestruDlugow FiltrujDlugi(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const QString& nip,
                                 const QString& nazwisko, const QString& skrot);

// The boxes of the entry panel, by control name.
struct PanelDlugu {
    QString txtNazwisko, txtImie, txtMiejscowosc, txtUlica, txtTelefon, txtNrDomu, txtFaktura, txtDataZakupu,
        txtKwotaDlugu, txtKod;
    std::array<QString, LiczbaSplatDlugu> txtDataSplaty, txtKwotaSplaty;
    QString txtTerminSplaty, txtUwagi, txtLokal, txtSkrot, txtNip, txtLimit;
    QString txtSaldo, txtRazemSplata;
};

// The debt loaded into the panel: its number and the items 2, 3 and 9 that must still be its own when it is
// saved or moved.
struct WybranyDlug {
    int numer = 0;
    QString nazwisko, imie, nrFaktury;
    bool wybrany() const { return numer != 0; }
};

struct WynikWyboruDlugu {
    bool wczytano = false;  // a record of the number was found and the panel filled
    WybranyDlug wybrany;
    PanelDlugu panel;
    bool daty = false;      // the three labels below were computed
    QString LbDniPrzelewu, LbPrzeterminowane, LbOdsetkiUstawowe;
};
// The grid click: the record numbered `numer` of the view's file into the panel (the last of that number),
// with the days of transfer, the days overdue and the interest at `stopa` (the interest empty without one).
// `panel` is what the panel holds, kept where the record does not fill it (the credit limit).
WynikWyboruDlugu WybierzDlug(AppState& stan, Dialogs& dialogs, WidokDlugow widok, int numer, const StopaOdsetek& stopa,
                             const PanelDlugu& panel = {});

// The panel emptied: the sale date gets the working date, the credit limit stays.
PanelDlugu WyczyszczonyPanel(const PanelDlugu& panel, const QString& dataListy);

// "&Wpis ręczny": the panel appended to the view's file as a new debt numbered the file's highest + 1.
struct WynikWpisuDlugu {
    bool dopisano = false;
    WierszRejestruDlugow wiersz;
};
WynikWpisuDlugu WpiszDlugRecznie(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const PanelDlugu& panel,
                                 const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Zapisz zmiany": the panel written over the chosen debt. On success the whole file is listed again; on any
// failure nothing is written and the panel stays.
struct WynikZmianyDlugow {
    bool zapisano = false;
    PanelDlugu panel;            // the panel as the operation left it (the debt amount with a decimal comma)
    ListaRejestruDlugow lista;   // the refill, when zapisano
};
WynikZmianyDlugow ZapiszZmianyDlugu(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const WybranyDlug& wybrany,
                                    const PanelDlugu& panel, const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Usuń pozycję do spłaconych": the chosen debt out of the view's file and, but in the paid view, into the
// paid file as the panel shows it, its balance as the ninth repayment; both files in one save.
WynikZmianyDlugow PrzeniesDlugDoSplaconych(AppState& stan, Dialogs& dialogs, WidokDlugow widok,
                                           const WybranyDlug& wybrany, const PanelDlugu& panel,
                                           const ZapisWieluPlikow::PunktKroku& punkt = {});
// "usuń  wszystkie &Spłacone": every debt with a balance under one złoty either way into the paid file.
WynikZmianyDlugow PrzeniesSplaconeDlugi(AppState& stan, Dialogs& dialogs,
                                        const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Do Utargu": the repayment dated with the working date booked as one line of the day's takings, named
// `przedrostek` ("Z długów ", "Z rat sklepowych ") and the customer. True once the line is written.
inline const QString kWplataZDlugow = QStringLiteral("Z długów ");
inline const QString kWplataZRatSklepowych = QStringLiteral("Z rat sklepowych ");
bool WplacDoUtargu(AppState& stan, Dialogs& dialogs, const PanelDlugu& panel, const QString& przedrostek,
                   const ZapisWieluPlikow::PunktKroku& punkt = {});

// ---- shared by the registers of debts and of shop instalments

// Every record of a file of debts as the grid lists it, each with its repaid sum and balance by the file's own
// rule; a file that does not read whole lists the records before the one that stopped it, which is named.
ListaRejestruDlugow ListujDlugi(AppState& stan, Dialogs& dialogs, PlikDlugow plik);
// The message of a file that does not read whole at record `rekord`, for an operation that then writes nothing.
void PokazNiepelnyZbiorDlugow(Dialogs& dialogs, PlikDlugow plik, int rekord);
// Item 1 of each record its position, from 1.
void Przenumeruj(std::vector<Dlug>& rekordy);
// The message "Błąd " + number + " w lini " + step of the registers' operations.
const WzorBledu& BladDlugow();
// `nowy` appended to the file numbered the file's highest number + 1, read under the file's hold. False, with
// nothing written, when the file does not read whole (named). Blad on a file error, reported at `krok`.
bool DopiszDlugZNumerem(AppState& stan, Dialogs& dialogs, PlikDlugow plik, Dlug& nowy, int krok,
                        const ZapisWieluPlikow::PunktKroku& punkt = {});
// The file read whole under its hold, changed by `zmiana` and written back through its temporary file in one
// save. False, with nothing written, when the file does not read whole (named) or `zmiana` refuses (having said
// why). Error 53 when the file is missing; `zmiana` may move `krok` on.
bool PrzepiszDlugiPoZmianie(const QString& katalog, Dialogs& dialogs, PlikDlugow plik, int& krok,
                            const std::function<bool(std::vector<Dlug>&)>& zmiana,
                            const ZapisWieluPlikow::PunktKroku& punkt = {});
// The panel's boxes from a record's items as they are stored.
void PanelZRekordu(const Dlug& d, PanelDlugu& p);
// The record's items 2 to 6, 8 to 10, 12, the nine repayment dates and 31 to 33 from the panel's boxes; the
// amounts and the items the panel of each register holds beside these are the caller's.
void PanelDoPozycjiDlugu(const PanelDlugu& p, Dlug& d);
// The first amount box of the panel that holds no number named in a message; false when every one does.
bool OdmowKwotPanelu(Dialogs& dialogs, const PanelDlugu& p);

// "&Otwórz wybraną fakture", column 1: the invoice of the panel's sale date and five-digit number; sets
// PlikDokumentu and WybranyWiersz (header item 1). A row of 00000, a name that cannot be built (said why)
// or a missing invoice (" Brak takiej faktury") open nothing.
enum class OknoFakturyDlugu { Zadne, Edytor, KorektaPozycji };
OknoFakturyDlugu OtworzFaktureDlugu(AppState& stan, Dialogs& dialogs, const QString& kolumna1,
                                    const QString& dataZakupu, const QString& nrFaktury);
