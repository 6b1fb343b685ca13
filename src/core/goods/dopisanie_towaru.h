#pragma once
// Adding a goods record by hand (frmDopiszTowar): the template list, the price calculators that tie the
// price boxes together, the checks and the new record with its grid row.
#include "core/common/app_state.h"
#include "core/goods/ceny_towaru.h"
#include "core/goods/lista_towarow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

// The texts of the entry boxes: `vat` is the sale rate, with the purchase rate beside it; the group code
// starts at 1.
struct PolaTowaru : PolaPozycji {
    PolaTowaru() { kodGrupy = QStringLiteral("1"); }
    QString vatZakupu = QStringLiteral("23");
};

// One entry of the template list: name, code, net purchase price, VAT, quantity, gross sale price, unit,
// group and number in fixed columns separated by tabs.
QString PozycjaListyTowarow(const Towar& t);
// The template taken over into the boxes (the gross purchase price stays as it is).
void WezWzorzec(const QString& pozycja, PolaTowaru& pola);

// The price calculators of the entry window with their working values.
class KalkulatorDopisania {
public:
    explicit KalkulatorDopisania(const std::array<QString, LiczbaSlotowVat>& stawki) : stawki_(stawki) {}

    int TrybCeny = 0;  // 0 margin-driven, 1 net sale entered, 2 gross sale entered, 3 record saved
    float NettoZakupu = 0, BruttoZakupu = 0, StawkaZakupu = 0, StawkaSprzedazy = 0, NettoSprzedazy = 0,
          BruttoSprzedazy = 0, Marza = 0;

    Fokus EnterNettoZakupu(PolaTowaru& p, Dialogs& d);
    // The margin box's text changed (typed, or written by a calculator or the clearing).
    void ZmianaMarzy(PolaTowaru& p, Dialogs& d);
    Fokus EnterMarzy(PolaTowaru& p, Dialogs& d);
    Fokus EnterBruttoSprzedazy(PolaTowaru& p, Dialogs& d);
    Fokus Br(PolaTowaru& p, Dialogs& d);
    Fokus Ne(PolaTowaru& p, Dialogs& d);
    void PrzeliczOdBrutto(PolaTowaru& p, Dialogs& d);
    // Writes the margin box and runs its change handling when the text differs.
    void UstawMarze(PolaTowaru& p, const QString& tekst, Dialogs& d);
    // The sale rate: 0 for "np", "zw", "" and "0", otherwise the box's value.
    float StawkaSprzedazyZ(const QString& vat) const;
    bool WTabeli(const QString& vat) const;

private:
    const std::array<QString, LiczbaSlotowVat>& stawki_;
};

// "Popraw dane ! Błąd nr. 13 w lini 5 Niezgodność typów": a price calculator that could not go on.
WzorBledu BladKalkulatora();

// What the entry window loads: the number the next record takes, the groups and the template list.
struct DaneDopisania {
    long long numer = 1;
    QStringList nazwyGrup, kodyGrup;  // at most 100, in the order of grupy.dta
    bool brakGrup = false;            // grupy.dta missing: the loading stops there
    QStringList wzorce;               // PozycjaListyTowarow of every record
    float nettoZakupu = 0, bruttoSprzedazy = 0;  // of the last record listed
};
DaneDopisania WczytajDopisanie(const AppState& stan, PlikTowarowy plik);

struct WynikDopisania {
    bool zapisano = false;
    Fokus fokus = Fokus::Bez;
    WierszTowaru wiersz;  // the row for the opener's grid
};

// The save: the twelve checks in order, the completeness question, the append of record N (the number of
// records in the file + 1), the grid row; the boxes are cleared after a save.
WynikDopisania DopiszTowar(AppState& stan, PlikTowarowy plik, PolaTowaru& pola, KalkulatorDopisania& kalkulator,
                           Dialogs& dialogs);
// The boxes after a save.
void WyczyscPoZapisie(PolaTowaru& p, const AppState& stan);
// "W&yczyść".
void WyczyscPola(PolaTowaru& p);
