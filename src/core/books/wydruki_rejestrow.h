#pragma once
// The printouts of the tax book window's menu "&Operacje": the tax book of revenue and expenses, the sales VAT
// register and the purchase VAT register of the month in the window's boxes, each in the register frame, and
// what each computes for an entry and for its month summary.
#include "core/books/kolumny_rejestrow.h"

#include <optional>

struct AppState;
struct Uslugi;

// The tax book, after the printer-ready question; the year file of the printed year gives the entry numbers
// and the owner of the firm line.
WynikWydrukuRejestru DrukujKsiazke(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno);
// The sales VAT register, without the printer-ready question.
WynikWydrukuRejestru DrukujSprzedazVat(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno);
// The purchase VAT register with its month summary, after the printer-ready question.
WynikWydrukuRejestru DrukujZakupyVat(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno);

// What the tax book and the journal need of the year file: the firm, the owner and the number before the month's
// first entry.
struct RokWydrukuKsiegi {
    QString nazwaFirmy, nazwisko, imie;
    long long przedMiesiacem = 0;  // start number + the entries of the earlier months
};
// The tax book's printout and the journal's up to their entries: the printer question, the period of the window's
// boxes, the year file of the printed year (a failure to read it shown as step `krokRoku`) and the register's
// head, its titles, ending question and the year file's owner on the firm line. Nothing when a step stops it.
struct PoczatekKsiazki {
    OkresWydruku okres;
    RokWydrukuKsiegi rok;
    RejestrWydruku rejestr;
};
std::optional<PoczatekKsiazki> ZacznijKsiazke(const AppState& stan, Dialogs& dialogs, const OknoWydrukuKsiegi& okno,
                                              int krokRoku);
// The tax book's or the journal's printout from its start `poczatek`: the table of the book `odmiana`, each entry
// in the amounts `wylicz` works out and numbered on from the year's entries before the month, `mm` the month of
// its dates, and the month's summary of the printed entries in the year `rrrr`.
template <class Wylicz>
WynikWydrukuRejestru DrukujKsiazkeZUkladu(const AppState& stan, Uslugi& uslugi, PoczatekKsiazki& poczatek,
                                          const OdmianaKsiazki& odmiana, const QString& mm, const QString& rrrr,
                                          Wylicz wylicz) {
    const OkresWydruku& o = poczatek.okres;
    return DrukujZUkladu(
        stan, uslugi, o, poczatek.rejestr, UkladKsiazki(odmiana), mm, wylicz,
        [&](Printer& p, const QString& m, int n, const auto& wpisy, const auto&, const auto& wydrukowane) {
            PodsumowanieKsiazki(p, m, odmiana, SumyKsiazki(wpisy, wydrukowane, wylicz), n, o.miesiac, rrrr);
        },
        poczatek.rok.przedMiesiacem);
}

// The VAT registers of the tax book and the journal up to their entries: the purchases' printer question, the
// register's head (`pytanie` the sales register's ending question, spelt as each book spells it), the entries
// it prints (`drukuje`) and the period of the window's boxes. Nothing when a step stops it.
struct PoczatekRejestru {
    OkresWydruku okres;
    RejestrWydruku rejestr;
};
std::optional<PoczatekRejestru> ZacznijSprzedazVat(const AppState& stan, Dialogs& dialogs, const OknoWydrukuKsiegi& okno,
                                                 const QString& pytanie, std::function<bool(const WpisKsiegi&)> drukuje);
std::optional<PoczatekRejestru> ZacznijZakupyVat(const AppState& stan, Dialogs& dialogs, const OknoWydrukuKsiegi& okno,
                                                std::function<bool(const WpisKsiegi&)> drukuje);

struct StawkiWydruku {
    double A = 0.23, B = 0.08, C = 0.05;
};
WartosciZakupu WartosciWpisuZakupu(const WpisKsiegi& w, const StawkiWydruku& s, const QString& rok);
bool WpisZakupu(const WpisKsiegi& w);
