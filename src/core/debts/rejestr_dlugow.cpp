/*
 * Lists the debt files, edits them, moves paid debts between them and books a repayment in the
 * day's takings. Views go through Listuj, which reads a file into rows that keep offsets and sums
 * and are parsed in full when first looked at. Saves take a hold through ZapisWieluPlikow, read
 * the whole file under it, queue the new content and end with zatwierdz; a file that does not read
 * whole is refused with a message. A chosen debt is found again by number, name, first name and
 * invoice number. Client key, record count and listing date are shared through AppState.
 */
#include "core/debts/rejestr_dlugow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/debts/przepisanie_dlugow.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/zestawienie_rachunkow.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {
// Sums are kept as whole grosze and become a fraction only here, for display or storage as text:
// 1250 grosze goes to TekstLiczby as 12.5.
QString TekstGroszy(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }

// For reads that write nothing: the rows before the broken record are still of use, so the text
// says they are shown. PokazNiepelnyZbiorDlugow is the counterpart for saves.
void PokazPrzerwanie(Dialogs& dialogs, PlikDlugow plik, int rekord) {
    const QString tekst = plik == PlikDlugow::Raty
                              ? QStringLiteral("Zbiór rat sklepowych jest uszkodzony: odczyt przerwany na rekordzie nr %1. "
                                               "Pokazano raty zapisane przed nim.")
                              : QStringLiteral("Zbiór długów jest uszkodzony: odczyt przerwany na rekordzie nr %1. "
                                               "Pokazano długi zapisane przed nim.");
    dialogs.Komunikat(tekst.arg(rekord), Przyciski::OK, Ikona::Krytyczna, {});
}


// The records of a view's file that pass `warunek` (every one when it is empty), up to the first one that cannot
// be read; `brak` is the message of a missing file (none: a missing file lists nothing silently). `ostatni`, when
// given, gets the last record listed before `warunek` chose.
// `pola` the items `warunek` reads beside the sums and the due date. With `wybor` the records are chosen by it
// instead, on the threads that read them.
ListaRejestruDlugow Listuj(AppState& stan, Dialogs& dialogs, PlikDlugow plik, const QString& brak, const WarunekDlugu& warunek,
                           const std::vector<int>& pola = {}, std::optional<Dlug>* ostatni = nullptr,
                           const WyborSumDlugu& wybor = {}) {
    ListaRejestruDlugow lista;
    const Sciezka sciezka = SciezkaDlugow(KatalogFirmy(stan), plik);
    if (!sciezka.istniejePlik()) {
        // Set with or without a message, so the caller can tell a missing file from an empty one.
        // The return comes before the record count is reset, so the count keeps its earlier value.
        lista.brakPliku = true;
        if (!brak.isEmpty()) dialogs.Komunikat(brak, Przyciski::OK, Ikona::Krytyczna, {});
        return lista;
    }
    // The listing date as a key, worked out once and compared with each record's due date to mark
    // it overdue.
    const QString kluczDnia = KluczTerminu(stan.data.DataListy);
    std::shared_ptr<CzytnikPozycji> czytnik;
    // The sums of each record and the choice are made a run of records at a time on a few threads, each run reading
    // its bytes of the file there (the whole file read again, and gone through, where a read of them failed).
    std::optional<SumyRekordowDlugow> sumyWBiegach;
    // The threaded way gives sums but no record items. A `warunek` that reads items, which shows
    // as a filled `pola` without `wybor`, therefore goes to the record by record pass further
    // down.
    if (wybor || pola.empty()) {
        CzytaniePoKawalku czytanie(sciezka);
        czytnik = std::make_shared<CzytnikPozycji>(czytanie.bufor());
        sumyWBiegach = SumyRekordow(czytanie, *czytnik, plik, kluczDnia, pola, wybor);
    }
    if (!czytnik || !sumyWBiegach) {
        // (read on the threads that go on to read its records' sums)
        czytnik = std::make_shared<CzytnikPozycji>(CzytajPlikNaWatkach(sciezka));
        // This second try may also give nothing; then `sumyWBiegach` stays empty and the pass over
        // single records decides what can be read.
        if (wybor || pola.empty()) sumyWBiegach = SumyRekordow(*czytnik, plik, kluczDnia, pola, wybor);
    }
    // The rows hold offsets into these bytes and are parsed on demand, so the list must share
    // ownership of the reader and outlive this function with it.
    lista.wiersze.zBajtow(czytnik);
    stan.klient.LicznikRekordow = 0;
    SumaKwot razem;
    // -1 stands for no record seen, since 0 is a valid start; `ostatni` is then left as the caller
    // gave it.
    qsizetype ostatniStart = -1;
    KoniecSum koniec;
    if (sumyWBiegach) {
        // The rows are the runs' sums as they are; a `warunek` without `wybor` leaves out here those it does not take.
        SumyRekordowDlugow& sumy = *sumyWBiegach;
        // Without `wybor` this branch is reached with an empty `pola`, so `warunek` has declared
        // that it reads no items and can be handed an empty record beside the sums.
        const Dlug pusty;
        for (std::vector<SumyDlugu>& bieg : sumy.wBiegach) {
            if (!wybor && warunek)
                std::erase_if(bieg, [&](const SumyDlugu& s) { return !warunek(pusty, s.saldo, s.przeterminowany); });
            // The total is taken after the choice, so it covers the listed rows alone, and before
            // the run is moved into the list, after which `bieg` must not be read.
            for (const SumyDlugu& s : bieg) razem.dodajGrosze(s.saldo);
            lista.wiersze.dodaj(std::move(bieg));
        }
        stan.klient.LicznikRekordow = sumy.rekordow;
        ostatniStart = sumy.ostatni;
        koniec = sumy.koniec;
    } else {
        // The amount, the repayments and the due date of every record, and the items `warunek` reads.
        const std::vector<int> pozycje = PozycjeSumDlugu(pola);
        const MiejscaSumDlugu miejsca(pozycje);
        // A guess of one record per 128 bytes, to avoid repeated growth: 12800 bytes reserve 101
        // places. A wrong guess costs memory or time, not rows.
        lista.wiersze.reserve(static_cast<std::size_t>(czytnik->bajty().size() / 128) + 1);
        // The record `warunek` is given: the items `pola` of each record in turn.
        Dlug rekord;
        // Pairs each field of `rekord` with its slot among the items read, so the loop below
        // copies the fields without looking up their places again for each record.
        std::vector<std::pair<Item*, std::size_t>> doRekordu;
        for (int p : pola) doRekordu.emplace_back(&PoleRekordu(rekord, p), miejsca.miejsce(p));
        // One `rekord` is reused for the whole pass. The fields named in `pola` are overwritten
        // each time and the rest stay empty, so a `warunek` may rely on no item outside `pola`.
        koniec = PrzejdzSumyDlugow(*czytnik, pozycje, plik, kluczDnia, [&](const SumyDlugu& s, const WidokPozycji* w) {
            for (const auto& [pole, k] : doRekordu) *pole = w[k].item();
            ++stan.klient.LicznikRekordow;
            // The count and the last start are taken before `warunek` is asked, so they include
            // the records it refuses; the total and the rows below do not.
            ostatniStart = s.start;
            if (warunek && !warunek(rekord, s.saldo, s.przeterminowany)) return;
            razem.dodajGrosze(s.saldo);
            lista.wiersze.dodaj(s.start, s.splata, s.saldo, s.przeterminowany);
        });
    }
    // (the record whose repayment is not a number is counted; the one the bytes end inside is not)
    if (koniec.zly) ++stan.klient.LicznikRekordow;
    // The number of the record with a bad amount goes first, the cut one is named when there is no
    // bad one, and 0 means the file was read to its end.
    lista.rekordPrzerwania = koniec.zly ? koniec.zly : koniec.urwany;
    // The last record is parsed whole from its offset here, because the passes above hold just its
    // sums or the chosen items.
    if (ostatni && ostatniStart >= 0) *ostatni = RekordOd<Dlug>(*czytnik, ostatniStart);
    lista.razem = razem.grosze();
    // The message comes once the list is complete, and the rows read before the break are still
    // returned.
    if (lista.rekordPrzerwania) PokazPrzerwanie(dialogs, plik, lista.rekordPrzerwania);
    return lista;
}

// The overdue view has no file of its own and reads the debts file, so it shares the debts
// message.
QString BrakPlikuWidoku(WidokDlugow widok) {
    return widok == WidokDlugow::Splacone
               ? QStringLiteral("Zbiór splat nie istnieje - po usunięciu spłaconego utworzy sie samoczynnie")
               : QStringLiteral("Zbiór dugow nie istnieje - po dodaniu utworzy sie samoczynnie");
}

// Every record of the file.
const WarunekDlugu Wszystkie;

// An amount box: a number with a comma or a point, an empty box 0 where `pusta` allows it.
std::optional<double> KwotaPola(const QString& tekst, bool pusta) {
    // A box of spaces counts as empty. Where an empty box is not allowed it is refused here, since
    // the call below would read it as 0.
    if (!pusta && tekst.trimmed().isEmpty()) return std::nullopt;
    // A point is taken as a comma, an empty text as 0, and text that is no number or not finite
    // gives nothing instead of throwing.
    return LiczbaRegionalna(tekst, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
}

// The first amount box of the panel that holds no number, named; empty when every one does.
QString ZlaKwotaPanelu(const PanelDlugu& p) {
    // The debt amount must be filled in, while a repayment box may stay empty and then counts as
    // 0.
    if (!KwotaPola(p.txtKwotaDlugu, false))
        return QStringLiteral("Kwota zadłużenia \"%1\" nie jest liczbą !").arg(p.txtKwotaDlugu);
    for (int i = 0; i < LiczbaSplatDlugu; ++i)
        if (!KwotaPola(p.txtKwotaSplaty[static_cast<std::size_t>(i)], true))
            return QStringLiteral("Kwota spłaty nr %1 \"%2\" nie jest liczbą !")
                .arg(i + 1)
                .arg(p.txtKwotaSplaty[static_cast<std::size_t>(i)]);
    return {};
}

// A repayment box as stored: rounded to grosze with a decimal comma, "0" when empty.
QString KwotaSplatyPola(const QString& tekst) { return TekstKwotySplaty(ZKropkaNaPrzecinek(tekst.trimmed())); }
// Text that is no number counts as 0 here. The transfer to the paid debts calls OdmowKwotPanelu
// first, so there the 0 comes from an empty box and not from a mistyped one.
std::int64_t GroszePola(const QString& tekst) {
    return GroszeKwoty(KwotaPola(tekst, true).value_or(0));
}

// The items of the panel in a record; items 1, 7, 36 and 38 are left as they are.
void PanelDoRekordu(const PanelDlugu& p, Dlug& d, const QString& kwotaDlugu) {
    // PanelDoPozycjiDlugu fills the plain text items; the amounts and the three items it leaves
    // out are added here.
    PanelDoPozycjiDlugu(p, d);
    // The amount comes as its own argument because the callers store different texts: the manual
    // entry the text as typed, the save of changes the same text with its point turned into a
    // comma.
    d.KwotaDlugu = Item::Tekst(kwotaDlugu);
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i)
        d.Splaty[i].KwotaSplaty = Item::Tekst(KwotaSplatyPola(p.txtKwotaSplaty[i]));
    d.Skrot = Item::Tekst(p.txtSkrot);
    d.Nip = Item::Tekst(p.txtNip);
    d.Limit = Item::Tekst(p.txtLimit);
}

// The place of the chosen debt in the records: its number, and items 2, 3 and 9 as loaded.
bool TenWybrany(const Dlug& d, const WybranyDlug& w);
// Gives the index of the first match, or nothing when the debt was changed or removed since it was
// chosen.
std::optional<std::size_t> MiejsceWybranego(const std::vector<Dlug>& rekordy, const WybranyDlug& w) {
    for (std::size_t i = 0; i < rekordy.size(); ++i)
        if (TenWybrany(rekordy[i], w)) return i;
    return std::nullopt;
}

// Shown by the saves after the file was read whole without finding the chosen debt; they return
// without writing.
void PokazNieZnaleziony(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral("Nie znaleziono wybranego długu w zbiorze - mógł go zmienić inny użytkownik. "
                                     "Wybierz dług ponownie z tabeli."),
                      Przyciski::OK, Ikona::Krytyczna, {});
}

// One record goes through the same writer as a whole file, so its bytes can be put straight at the
// end of the register.
QByteArray BajtyRekordu(const Dlug& d) { return ZapiszDlugi({d}); }

// The file read whole under its hold in the save; nothing (and the message) when it does not read whole.
std::optional<std::vector<Dlug>> CzytajCaly(ZapisWieluPlikow& zapis, const QString& katalog, PlikDlugow plik,
                                            Dialogs& dialogs, int krok) {
    // The hold is taken before the read and stays with `zapis` after this function returns, so the
    // caller's later write is based on the content read here.
    BlokadaZapisu& b = zapis.wez(SciezkaDlugow(katalog, plik), krok);
    // A missing file is an empty register, not a refusal, which is told apart by the empty
    // optional. This is how the first record can be added to a file that does not exist yet.
    if (!b.istnieje()) return std::vector<Dlug>{};
    OdczytDlugow odczyt = CzytajDlugi(b.czytaj());
    if (!odczyt.caly()) {
        PokazNiepelnyZbiorDlugow(dialogs, plik, odczyt.rekordPrzerwania);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i) {
        try {
            // The balance is worked out for its check alone and the result dropped: amounts that
            // are no number throw Blad, and the whole save is refused before it changes anything.
            GroszeSalda(odczyt.rekordy[i], plik);
        } catch (const Blad&) {
            // The index counts from 0 and the message from 1, so a failure at index 4 is named as
            // record 5.
            PokazNiepelnyZbiorDlugow(dialogs, plik, static_cast<int>(i) + 1);
            return std::nullopt;
        }
    }
    // The explicit move is needed because a member of a local object is not moved by itself on
    // return; without it all the records would be copied.
    return std::move(odczyt.rekordy);
}
// The records of a held file one after another as CzytajCaly reads them, each split whole and given to
// `kazdy` with where it starts, without keeping them. Gives the file's bytes (none for a missing file, which
// has no records), which the items `kazdy` was given point into; nothing, after the message CzytajCaly gives,
// when the file does not read whole (what `kazdy` was given is then to be dropped).
using BajtyDlugow = std::shared_ptr<const CzytnikPozycji>;
std::optional<BajtyDlugow> PrzejdzCaly(ZapisWieluPlikow& zapis, const QString& katalog, PlikDlugow plik,
                                       Dialogs& dialogs, int krok,
                                       const std::function<void(const Dlug&, qsizetype start)>& kazdy) {
    BlokadaZapisu& b = zapis.wez(SciezkaDlugow(katalog, plik), krok);
    // The optional is filled but the pointer in it is null, so the caller does not take a missing
    // file for a failed read.
    if (!b.istnieje()) return BajtyDlugow{};
    PrzegladDlugow przeglad(b.czytaj());
    int zly = 0;  // the first record whose amounts are no number
    while (przeglad.nastepny()) {
        if (zly) continue;  // a record cut short further on is named first
        try {
            GroszeSalda(przeglad.rekord(), plik);
        } catch (const Blad&) {
            // The first bad record is remembered and the loop goes on without calling `kazdy`,
            // just to find out whether the file is also cut short.
            zly = przeglad.numer();
            continue;
        }
        kazdy(przeglad.rekord(), przeglad.start());
    }
    // A cut record is named before a bad amount, even when it lies later: with a bad amount in
    // record 3 and a cut in record 9 the message names 9.
    const int rekord = przeglad.rekordPrzerwania() ? przeglad.rekordPrzerwania() : zly;
    // The returned reader keeps alive the bytes that the items handed to `kazdy` point into.
    if (!rekord) return przeglad.czytnik();
    PokazNiepelnyZbiorDlugow(dialogs, plik, rekord);
    return std::nullopt;
}

// The place of the chosen debt in the records: its number, and items 2, 3 and 9 as loaded.
bool TenWybrany(const Dlug& d, const WybranyDlug& w) {
    // The number alone is not enough, because removals renumber the file. After debt 3 is removed,
    // the old debt 5 carries number 4, and a choice of 4 made earlier would hit it; the three
    // texts, compared exactly as loaded, tell them apart.
    return NumerDlugu(d) == w.numer && d.Nazwisko.tekst() == w.nazwisko && d.Imie.tekst() == w.imie &&
           d.NrFaktury.tekst() == w.nrFaktury;
}

// The content of the held debts file with the chosen debt changed by the panel, from one pass on threads over the
// bytes read: nothing when the file does not read whole so (a record cut short, amounts that are no number) or the
// chosen debt is not among its records, for the plain pass to tell. A record is looked at whole only where its
// number may be the chosen one's (MozeMiecNumer).
std::optional<TrescZapisu> ZmienionyWBajtach(BlokadaZapisu& blokada, PlikDlugow plik, const WybranyDlug& wybrany,
                                             const PanelDlugu& panel, const QString& kwota, int& krok) {
    // Nothing is reported from this method. An empty result sends ZapiszZmianyDlugu to its plain
    // pass, which finds the cause and shows the message.
    if (!blokada.istnieje()) return std::nullopt;
    std::shared_ptr<CzytnikPozycji> czytnik;
    const auto biegi = RekordyDoPrzepisania(blokada, czytnik, plik, QString(), false);
    if (!biegi) return std::nullopt;
    PrzepisanieDlugow nowe(*czytnik, true);
    bool znaleziony = false;
    for (const std::vector<RekordDoPrzepisania>& bieg : *biegi)
        for (const RekordDoPrzepisania& r : bieg) {
            // The search ends at the first match, so a second record with the same number and
            // texts is carried over unchanged.
            if (!znaleziony) {
                // A cheap test on the bytes rules out most work; the record is parsed and
                // TenWybrany decides only where the number may fit.
                if (MozeMiecNumer(*czytnik, r, wybrany.numer)) {
                    Dlug d = RekordOd<Dlug>(*czytnik, r.sumy.start);
                    if (TenWybrany(d, wybrany)) {
                        znaleziony = true;
                        // The step is set through the reference, so a Blad thrown here is shown by
                        // ZapiszZmianyDlugu with the same step numbers, 6 and 10, as in its plain
                        // pass.
                        krok = 6;
                        PanelDoRekordu(panel, d, kwota);
                        krok = 10;
                        nowe.rekord(d);
                        continue;
                    }
                }
            }
            // A record that can stand as it is keeps its own bytes; when wBajtach declines, it is
            // parsed and written anew. Both happen in file order, so the order of the register
            // does not change.
            if (!nowe.wBajtach(r)) nowe.rekord(RekordOd<Dlug>(*czytnik, r.sumy.start));
        }
    // What has been gathered in `nowe` is dropped, as it would be the old register without the
    // user's change.
    if (!znaleziony) return std::nullopt;
    // The bytes read are handed over with the result, since the records taken unchanged are pieces
    // of them.
    return nowe.zakonczWKawalkach(czytnik->tablica());
}
}  // namespace

// For saves that stop before writing; `rekord` counts from 1.
void PokazNiepelnyZbiorDlugow(Dialogs& dialogs, PlikDlugow plik, int rekord) {
    const QString tekst = plik == PlikDlugow::Raty
                              ? QStringLiteral("Zbiór rat sklepowych jest uszkodzony na rekordzie nr %1 - nic nie zapisano.")
                              : QStringLiteral("Zbiór długów jest uszkodzony na rekordzie nr %1 - nic nie zapisano.");
    dialogs.Komunikat(tekst.arg(rekord), Przyciski::OK, Ikona::Krytyczna, {});
}

// Numbers follow the position in the vector, from 1. Run it after a removal and before the write:
// when the third of five is taken out, the old 4 and 5 become 3 and 4.
void Przenumeruj(std::vector<Dlug>& rekordy) {
    for (std::size_t i = 0; i < rekordy.size(); ++i) rekordy[i].NrKolejny = Item::Liczba(static_cast<int>(i) + 1);
}

// Built on the first call and shared by reference, so the saves here report their errors in the
// same form.
const WzorBledu& BladDlugow() {
    static const WzorBledu wzor{QStringLiteral("Błąd "), QStringLiteral(" w lini "), WzorBledu::Dopisek::OpisNumeruIPlik,
                                Ikona::Krytyczna, {}, {}};
    return wzor;
}

// Takes the file itself instead of a view, so a register that has no view, such as Raty, can be
// listed too. A missing file brings no message.
ListaRejestruDlugow ListujDlugi(AppState& stan, Dialogs& dialogs, PlikDlugow plik) {
    return Listuj(stan, dialogs, plik, {}, Wszystkie);
}

// `nowy` must be complete except for its number, which is set here and can be read by the caller
// afterwards. False means the register did not read whole and the message was shown; a Blad passes
// through to the caller.
bool DopiszDlugZNumerem(AppState& stan, Dialogs& dialogs, PlikDlugow plik, Dlug& nowy, int krok,
                        const ZapisWieluPlikow::PunktKroku& punkt) {
    const QString katalog = KatalogFirmy(stan);
    ZapisWieluPlikow zapis(katalog);
    zapis.ustawPunktKroku(punkt);
    const std::optional<std::vector<Dlug>> rekordy = CzytajCaly(zapis, katalog, plik, dialogs, krok);
    if (!rekordy) return false;
    int najwyzszy = 0;
    // The new number follows the highest one and not the count, so gaps cause no duplicate:
    // records 1, 2 and 5 give 6, where the count would give 4. An empty register gives 1.
    for (const Dlug& r : *rekordy) najwyzszy = std::max(najwyzszy, NumerDlugu(r));
    nowy.NrKolejny = Item::Liczba(najwyzszy + 1);
    zapis.dopisz(SciezkaDlugow(katalog, plik), BajtyRekordu(nowy), NazwaTymczasowaDlugow(plik));
    zapis.zatwierdz();
    // Reached only when zatwierdz has returned without a Blad. The value is the highest number in
    // the register, which with gaps is more than the number of records.
    stan.klient.LicznikRekordow = najwyzszy + 1;
    return true;
}

// Hands the records to `zmiana`, which alters the vector in place and returns true to have it
// written. False comes back when the file does not read whole or `zmiana` declines, and nothing is
// written then. A Blad is left for the caller to show.
bool PrzepiszDlugiPoZmianie(const QString& katalog, Dialogs& dialogs, PlikDlugow plik, int& krok,
                            const std::function<bool(std::vector<Dlug>&)>& zmiana,
                            const ZapisWieluPlikow::PunktKroku& punkt) {
    const Sciezka sciezka = SciezkaDlugow(katalog, plik);
    ZapisWieluPlikow zapis(katalog);
    zapis.ustawPunktKroku(punkt);
    // Needed because CzytajCaly takes a missing file for an empty register, and a change to an
    // existing record makes no sense there.
    if (!sciezka.istniejePlik()) CzytajPlik(sciezka);  // error 53 naming the file
    std::optional<std::vector<Dlug>> rekordy = CzytajCaly(zapis, katalog, plik, dialogs, krok);
    // The order matters: `zmiana` is called only when the records were read whole.
    if (!rekordy || !zmiana(*rekordy)) return false;
    zapis.zapisz(sciezka, NazwaTymczasowaDlugow(plik), ZapiszDlugi(*rekordy));
    zapis.zatwierdz();
    return true;
}

// Copies the items as they are stored, amounts included. The balance and the repaid sum are not
// items of the record, so txtSaldo and txtRazemSplata are left for the caller to set.
void PanelZRekordu(const Dlug& d, PanelDlugu& p) {
    p.txtNazwisko = d.Nazwisko.tekst();
    p.txtImie = d.Imie.tekst();
    p.txtMiejscowosc = d.Miejscowosc.tekst();
    p.txtUlica = d.Ulica.tekst();
    p.txtTelefon = d.Telefon.tekst();
    p.txtNrDomu = d.NrDomu.tekst();
    p.txtFaktura = d.NrFaktury.tekst();
    p.txtDataZakupu = d.DataZakupu.tekst();
    p.txtKwotaDlugu = d.KwotaDlugu.tekst();
    p.txtKod = d.Kod.tekst();
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) {
        p.txtDataSplaty[i] = d.Splaty[i].DataSplaty.tekst();
        p.txtKwotaSplaty[i] = d.Splaty[i].KwotaSplaty.tekst();
    }
    p.txtTerminSplaty = d.TerminSplaty.tekst();
    p.txtUwagi = d.Uwagi.tekst();
    p.txtLokal = d.Lokal.tekst();
    p.txtSkrot = d.Skrot.tekst();
    p.txtNip = d.Nip.tekst();
    p.txtLimit = d.Limit.tekst();
}

// Leaves out the amounts and the items Skrot, Nip and Limit, so a caller whose panel lacks those
// boxes does not wipe what the record holds. PanelDoRekordu adds them for the debts panel.
void PanelDoPozycjiDlugu(const PanelDlugu& p, Dlug& d) {
    d.Nazwisko = Item::Tekst(p.txtNazwisko);
    d.Imie = Item::Tekst(p.txtImie);
    d.Miejscowosc = Item::Tekst(p.txtMiejscowosc);
    d.Ulica = Item::Tekst(p.txtUlica);
    d.Telefon = Item::Tekst(p.txtTelefon);
    d.NrDomu = Item::Tekst(p.txtNrDomu);
    d.NrFaktury = Item::Tekst(p.txtFaktura);
    d.DataZakupu = Item::Tekst(p.txtDataZakupu);
    d.Kod = Item::Tekst(p.txtKod);
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) d.Splaty[i].DataSplaty = Item::Tekst(p.txtDataSplaty[i]);
    d.TerminSplaty = Item::Tekst(p.txtTerminSplaty);
    d.Uwagi = Item::Tekst(p.txtUwagi);
    d.Lokal = Item::Tekst(p.txtLokal);
}

// True means the panel is refused and the user has been told which box is wrong, so the caller
// just returns. The first bad box is named, not all of them.
bool OdmowKwotPanelu(Dialogs& dialogs, const PanelDlugu& p) {
    const QString zla = ZlaKwotaPanelu(p);
    if (zla.isEmpty()) return false;
    dialogs.Komunikat(zla, Przyciski::OK, Ikona::Krytyczna, {});
    return true;
}

// The overdue view maps to the debts file as well: it is a choice of records, not a separate file.
PlikDlugow PlikWidoku(WidokDlugow widok) { return widok == WidokDlugow::Splacone ? PlikDlugow::Splaty : PlikDlugow::Dlugi; }

// The order is tied to the column numbers in WierszRejestruDlugow::komorka and to the widths in
// SzerokoscKolumnyRejestruDlugow; change the three together.
const QStringList& NaglowkiRejestruDlugow() {
    static const QStringList naglowki = {QStringLiteral("Nr.kol"),     QStringLiteral("Nazwisko       "),
                                         QStringLiteral("Imie"),       QStringLiteral("NrFaktury"),
                                         QStringLiteral("DataZakupu"), QStringLiteral("Kwota"),
                                         QStringLiteral("Spłata"),     QStringLiteral("Do Spłaty"),
                                         QStringLiteral("TerminSpł")};
    return naglowki;
}

int SzerokoscKolumnyRejestruDlugow(int kolumna) {
    static constexpr std::array<int, 9> szerokosci = {600, 3000, 2000, 1100, 1100, 900, 900, 900, 1100};
    // A column outside 0 to 8 gives 0 instead of reading past the array.
    return kolumna >= 0 && kolumna < 9 ? szerokosci[static_cast<std::size_t>(kolumna)] : 0;
}

// Columns 6 and 7 come from the sums worked out during the read, the others show the record's text
// as stored. A column outside the range gives an empty text.
QString WierszRejestruDlugow::komorka(int kolumna) const {
    switch (kolumna) {
    case 0: return dlug.NrKolejny.tekst();
    case 1: return dlug.Nazwisko.tekst();
    case 2: return dlug.Imie.tekst();
    case 3: return dlug.NrFaktury.tekst();
    case 4: return dlug.DataZakupu.tekst();
    case 5: return dlug.KwotaDlugu.tekst();
    case 6: return TekstGroszy(splata);
    case 7: return TekstGroszy(saldo);
    case 8: return dlug.TerminSplaty.tekst();
    }
    return {};
}

WierszeRejestruDlugow::WierszeRejestruDlugow(std::vector<WierszRejestruDlugow> wiersze) {
    reserve(wiersze.size());
    for (WierszRejestruDlugow& w : wiersze) push_back(std::move(w));
}

// Offsets and reader are taken over, but rows already parsed are not copied, as the copy can parse
// them again. Rows added by push_back have a negative start and no bytes to be read from, so those
// must be cloned.
WierszeRejestruDlugow::WierszeRejestruDlugow(const WierszeRejestruDlugow& inne)
    : bloki_(inne.bloki_), odBloku_(inne.odBloku_), wierszy_(inne.wierszy_), czytnik_(inne.czytnik_) {
    for (std::size_t i = 0; i < inne.gotowe_.size(); ++i)
        if (miejsce(i).start < 0) {
            // The resize has an effect the first time only; a list without ready rows never
            // allocates this vector.
            gotowe_.resize(wierszy_);
            gotowe_[i] = std::make_unique<WierszRejestruDlugow>(*inne.gotowe_[i]);
        }
}

WierszeRejestruDlugow& WierszeRejestruDlugow::operator=(const WierszeRejestruDlugow& inne) {
    // The copy is built in full before it replaces the content, so a failure while copying leaves
    // this list as it was.
    if (this != &inne) *this = WierszeRejestruDlugow(inne);
    return *this;
}

WierszeRejestruDlugow::~WierszeRejestruDlugow() = default;

// Finds the block whose first row is the last one not after `i`. With blocks starting at 0, 100
// and 250, row 120 gives the third entry from upper_bound, minus one the second block, and place
// 20 in it. `i` must be below the number of rows, and `odBloku_` must stay ascending.
const WierszeRejestruDlugow::Miejsce& WierszeRejestruDlugow::miejsce(std::size_t i) const {
    const std::size_t b =
        static_cast<std::size_t>(std::upper_bound(odBloku_.begin(), odBloku_.end(), i) - odBloku_.begin()) - 1;
    return bloki_[b][i - odBloku_[b]];
}

// Makes the first block, starting at row 0, when there is none, so the adding methods can rely on
// a block being there.
std::vector<WierszeRejestruDlugow::Miejsce>& WierszeRejestruDlugow::ostatni() {
    if (bloki_.empty()) {
        bloki_.emplace_back();
        odBloku_.push_back(0);
    }
    return bloki_.back();
}

// Parses a row on first use and keeps it, so it changes `gotowe_` although it is const; two
// threads must not read one list without a lock. References already given stay valid when the
// vector grows, because it holds pointers to the rows.
const WierszRejestruDlugow& WierszeRejestruDlugow::operator[](std::size_t i) const {
    if (gotowe_.size() < wierszy_) gotowe_.resize(wierszy_);
    std::unique_ptr<WierszRejestruDlugow>& w = gotowe_[i];
    if (!w) {
        const Miejsce& m = miejsce(i);
        w = std::make_unique<WierszRejestruDlugow>();
        // Only rows added by offset get here, so the reader must have been set through zBajtow
        // before they are read. Rows from push_back are ready already.
        w->dlug = RekordOd<Dlug>(*czytnik_, m.start);
        w->splata = m.splata;
        w->saldo = m.saldo;
        w->przeterminowany = m.przeterminowany;
    }
    return *w;
}

const WierszRejestruDlugow& WierszeRejestruDlugow::at(std::size_t i) const {
    // The checked way in; operator[] relies on the caller for the range.
    if (i >= size()) throw std::out_of_range("row");
    return (*this)[i];
}

// Room is made in the last block, where single rows go. Runs added whole bring their own storage.
void WierszeRejestruDlugow::reserve(std::size_t n) { ostatni().reserve(n); }

void WierszeRejestruDlugow::push_back(WierszRejestruDlugow wiersz) {
    // The start of -1 marks a row that has no bytes behind it. The zero sums beside it are
    // placeholders, as operator[] returns the ready row with its own sums.
    ostatni().push_back({-1, 0, 0, false});
    ++wierszy_;
    // Rows added by offset do not extend `gotowe_`, so the resize may fill several empty places
    // before the new row takes the last one.
    gotowe_.resize(wierszy_);
    gotowe_.back() = std::make_unique<WierszRejestruDlugow>(std::move(wiersz));
}

// Stores the offset and the sums alone; the record is parsed when the row is first asked for,
// which keeps the listing of a large file cheap.
void WierszeRejestruDlugow::dodaj(qsizetype start, std::int64_t splata, std::int64_t saldo, bool przeterminowany) {
    ostatni().push_back({start, splata, saldo, przeterminowany});
    ++wierszy_;
}

void WierszeRejestruDlugow::dodaj(std::vector<SumyDlugu>&& sumy) {
    // An empty run must not become a block, or two blocks would begin at the same row.
    if (sumy.empty()) return;
    // (a first block still empty is the one rows would be added to: it is replaced)
    if (!bloki_.empty() && bloki_.back().empty()) {
        // The recorded first row of an empty block equals the current number of rows, so it stays
        // right for the run that takes its place.
        bloki_.back() = std::move(sumy);
    } else {
        // The start is noted before the count grows below, so it is the number of rows already in
        // the list.
        odBloku_.push_back(wierszy_);
        bloki_.push_back(std::move(sumy));
    }
    // The size is read from the stored block because `sumy` has been moved from.
    wierszy_ += bloki_.back().size();
}

// Going through the list parses each row not yet looked at, and then copies it, so on a large
// register this costs far more than reading single rows.
std::vector<WierszRejestruDlugow> WierszeRejestruDlugow::wektor() const {
    std::vector<WierszRejestruDlugow> wynik;
    wynik.reserve(size());
    for (const WierszRejestruDlugow& w : *this) wynik.push_back(w);
    return wynik;
}

QString ListaRejestruDlugow::tekstRazem() const { return TekstGroszy(razem); }

// A missing debts file is created empty and an empty list returned, without a message and without
// `brakPliku`.
ListaRejestruDlugow OtworzRejestrDlugow(AppState& stan, Dialogs& dialogs) {
    const Sciezka plik = SciezkaDlugow(KatalogFirmy(stan), PlikDlugow::Dlugi);
    if (!plik.istniejePlik()) {
        try {
            BlokadaZapisu b(plik);
            // The file is looked at again under the hold, since another user may have created and
            // filled it after the first check; writing without this would empty it.
            if (!b.istnieje()) b.przepisz(NazwaTymczasowaDlugow(PlikDlugow::Dlugi), QByteArray());
        } catch (const Blad&) {
            // No dlug folder: the window opens with an empty grid, as without the file.
        }
        return {};
    }
    return Listuj(stan, dialogs, PlikDlugow::Dlugi, {}, Wszystkie);
}

ListaRejestruDlugow ListujWidokDlugow(AppState& stan, Dialogs& dialogs, WidokDlugow widok) {
    // The choice is given as `wybor`, so it is made on the reading threads, and it needs no record
    // items because the overdue mark is among the sums.
    if (widok == WidokDlugow::Przeterminowane)
        return Listuj(stan, dialogs, PlikDlugow::Dlugi, BrakPlikuWidoku(widok), Wszystkie, {}, nullptr,
                      [](const SumyDlugu& s, const WidokPozycji*) { return s.przeterminowany; });
    return Listuj(stan, dialogs, PlikWidoku(widok), BrakPlikuWidoku(widok), Wszystkie);
}

// Lists the whole file of the view, so for the overdue view the debts that are not overdue are
// shown too. The saves use it to refill the grid.
ListaRejestruDlugow ListujPlikDlugow(AppState& stan, Dialogs& dialogs, WidokDlugow widok) {
    return Listuj(stan, dialogs, PlikWidoku(widok), BrakPlikuWidoku(widok), Wszystkie);
}

ListaRejestruDlugow ListujPlikDlugow(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const WarunekDlugu& warunek,
                                     const std::vector<int>& pola, std::optional<Dlug>& ostatni) {
    // Cleared first, so that a missing or empty file does not leave the record of an earlier
    // listing. `warunek` may read only the items named in `pola`; the others reach it empty.
    ostatni.reset();
    return Listuj(stan, dialogs, PlikWidoku(widok), BrakPlikuWidoku(widok), warunek, pola, &ostatni);
}

ListaRejestruDlugow ListujPlikDlugow(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const std::vector<int>& pola,
                                     const WyborSumDlugu& wybor, std::optional<Dlug>& ostatni) {
    ostatni.reset();
    // Wszystkie is an empty function here, as `wybor` alone decides which records are listed.
    return Listuj(stan, dialogs, PlikWidoku(widok), BrakPlikuWidoku(widok), Wszystkie, pola, &ostatni, wybor);
}

ListaRejestruDlugow SzukajNrFakturyDlugu(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const QString& nazwisko,
                                         const QString& skrot, const QString& nrFaktury) {
    const QString nazwiskoWielkie = nazwisko.toUpper(), skrotWielki = skrot.toUpper();
    const bool przeterminowane = widok == WidokDlugow::Przeterminowane;
    AppState* s = &stan;
    // The filled list of items at the end of this call sends Listuj through its pass over single
    // records. The condition writes to the shared state, so it must not run on the reading
    // threads.
    return Listuj(stan, dialogs, PlikWidoku(widok), {}, [&, s](const Dlug& d, std::int64_t, bool p) {
        QString skrotRekordu = d.Skrot.tekst();
        // A record without a short name gets one from its surname, padded with spaces to ten
        // characters: "Nowak" becomes "Nowak" and five spaces.
        if (skrotRekordu.isEmpty()) skrotRekordu = (d.Nazwisko.tekst() + QString(10, u' ')).left(10);
        // Set for each record looked at, matching or not, so after the search it holds the key of
        // the last one read.
        s->klient.KluczKlienta = d.Nazwisko.tekst() + d.Imie.tekst() + skrotRekordu;
        // With an empty `skrot` the surname decides, because the record's short name has been
        // filled in above and cannot equal an empty text. With a `skrot` given, the surname plays
        // no part.
        const bool klient = (d.Nazwisko.tekst() == nazwiskoWielkie && skrot.isEmpty()) ||
                            skrotRekordu.toUpper() == skrotWielki;
        return klient && d.NrFaktury.tekst() == nrFaktury && (!przeterminowane || p);
    }, {2, 3, 9, 34});
}

ListaRejestruDlugow FiltrujDlugi(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const QString& nip,
                                 const QString& nazwisko, const QString& skrot) {
    enum class Pole { Brak, Nip, Nazwisko, Skrot } pole = Pole::Brak;
    QString szukany;
    // A later line overrides an earlier one: the short name goes before the surname, and the
    // surname before the tax number, which counts only with exactly 10 characters.
    if (nip.size() == 10) pole = Pole::Nip, szukany = nip;
    if (!nazwisko.isEmpty()) pole = Pole::Nazwisko, szukany = nazwisko.toUpper();
    if (!skrot.isEmpty()) pole = Pole::Skrot, szukany = skrot.toUpper();
    const bool przeterminowane = widok == WidokDlugow::Przeterminowane;
    // The texts are matched as a part of the item, so "KOWAL" also finds "Kowalski". When no field
    // was usable, each record is refused and the list comes out empty.
    return Listuj(stan, dialogs, PlikWidoku(widok), {}, [&](const Dlug& d, std::int64_t, bool p) {
        if (przeterminowane && !p) return false;
        switch (pole) {
        case Pole::Nip: return d.Nip.tekst().contains(szukany);
        case Pole::Nazwisko: return d.Nazwisko.tekst().toUpper().contains(szukany);
        case Pole::Skrot: return d.Skrot.tekst().toUpper().contains(szukany);
        case Pole::Brak: return false;
        }
        return false;
    }, {2, 34, 35});
}

WynikWyboruDlugu WybierzDlug(AppState& stan, Dialogs& dialogs, WidokDlugow widok, int numer, const StopaOdsetek& stopa,
                             const PanelDlugu& panel) {
    WynikWyboruDlugu wynik;
    // The caller's panel goes back unchanged when no record carries the number.
    wynik.panel = panel;
    int krok = 2;
    try {
        // The register is read afresh instead of taking the row from the grid, so changes made by
        // others since the listing are seen.
        OdczytDlugow odczyt = CzytajDlugi(CzytajPlik(SciezkaDlugow(KatalogFirmy(stan), PlikWidoku(widok))));
        stan.klient.LicznikRekordow = static_cast<int>(odczyt.rekordy.size());
        const Dlug* d = nullptr;
        // The loop does not stop at a match, so with a repeated number the last such record is
        // taken.
        for (const Dlug& r : odczyt.rekordy)
            if (NumerDlugu(r) == numer) d = &r;
        if (!d) {
            // A missing number gets a message only when the read broke off, as the record may then
            // lie behind the break.
            if (!odczyt.caly()) PokazPrzerwanie(dialogs, PlikWidoku(widok), odczyt.rekordPrzerwania);
            return wynik;
        }
        krok = 4;
        // Worked out before the panel is filled, so amounts that are no number throw while the
        // panel is still the caller's.
        const std::int64_t splata = GroszeSplat(*d), saldo = GroszeSalda(*d);
        stan.klient.KluczKlienta = KluczKlienta(*d);
        PanelDlugu& p = wynik.panel;
        PanelZRekordu(*d, p);
        for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) {
            const Item& k = d->Splaty[i].KwotaSplaty;
            // Replaces the stored text set by PanelZRekordu with the amount rounded to grosze, and
            // an empty item with "0".
            p.txtKwotaSplaty[i] = k.pusty() ? QStringLiteral("0") : TekstLiczby(KwotaZaokraglona(LiczbaZPozycji(k)));
        }
        p.txtSaldo = TekstGroszy(saldo);
        p.txtRazemSplata = TekstGroszy(splata);
        // These values, as stored, are what TenWybrany compares later, so a save finds the record
        // only while they are unchanged in the file.
        wynik.wybrany = {numer, d->Nazwisko.tekst(), d->Imie.tekst(), d->NrFaktury.tekst()};
        // Set before the dates are checked: a debt with a bad date is still loaded and can be
        // corrected, while `daty` stays false.
        wynik.wczytano = true;

        krok = 7;
        const QString termin = d->TerminSplaty.tekst(), zakup = d->DataZakupu.tekst();
        // A date written dd-MM-rrrr has 10 characters; other lengths are turned away before the
        // days are counted.
        if (termin.size() != 10 || zakup.size() != 10) {
            dialogs.Komunikat(QStringLiteral("Brak ustalonej daty! "), Przyciski::OK, Ikona::Krytyczna,
                              QStringLiteral("Wprowadź datę "));
            return wynik;
        }
        // Days from the purchase to the due date, and from the due date to the listing date.
        // Either is empty when a date cannot be read.
        const std::optional<int> przelew = DniOdDo(zakup, termin), zwloka = DniOdDo(termin, stan.data.DataListy);
        if (!przelew || !zwloka) {
            dialogs.Komunikat(QStringLiteral(" Błąd = zły format daty spłaty lub daty zakupu"), Przyciski::OK,
                              Ikona::Krytyczna, QStringLiteral(" Wpisz datę w formacie dd-MM-rrrr"));
            return wynik;
        }
        wynik.daty = true;
        wynik.LbDniPrzelewu = QString::number(*przelew);
        wynik.LbPrzeterminowane = QString::number(*zwloka);
        // Interest is counted on the balance for the days past the due date; with no rate known
        // the box is left empty.
        wynik.LbOdsetkiUstawowe = stopa.stopa ? TekstGroszy(GroszeOdsetek(saldo, *zwloka, *stopa.stopa)) : QString();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, WzorBledu{QStringLiteral(" Błąd "), QStringLiteral(" w linii "),
                                              WzorBledu::Dopisek::OpisNumeruIPlik, Ikona::Brak, {}, {}});
        // A Blad may come after the debt was marked as loaded, for instance while the interest is
        // counted, so the mark is taken back.
        wynik.wczytano = false;
    }
    return wynik;
}

// Starts from an empty panel and carries over just the limit; the purchase date is the text given,
// which may be empty.
PanelDlugu WyczyszczonyPanel(const PanelDlugu& panel, const QString& dataListy) {
    PanelDlugu p;
    p.txtLimit = panel.txtLimit;
    p.txtDataZakupu = dataListy;
    return p;
}

WynikWpisuDlugu WpiszDlugRecznie(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const PanelDlugu& panel,
                                 const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikWpisuDlugu wynik;
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz dopisać do zbioru dluzników zawarte w obok dane ?"),
                          Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Dodaj dłuznika")) != Odpowiedz::OK)
        return wynik;
    if (panel.txtTerminSplaty.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Brak ustalonego terminu spłaty zadłużenia !"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Wprowadź datę dd-mm-rrrr "));
        return wynik;
    }
    // A surname or a first name is enough for a manual entry, whereas the save of changes insists
    // on the surname.
    if ((panel.txtNazwisko.isEmpty() && panel.txtImie.isEmpty()) || panel.txtKwotaDlugu.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Brak danych o kliencie lub kwoty zadłużenia"), Przyciski::OK, Ikona::Krytyczna,
                          {});
        return wynik;
    }
    if (OdmowKwotPanelu(dialogs, panel)) return wynik;
    PanelDlugu p = panel;
    // The default date goes into a copy, so the caller's panel is not altered.
    if (p.txtDataZakupu.isEmpty()) p.txtDataZakupu = stan.data.DataListy;
    Dlug d;
    PanelDoRekordu(p, d, p.txtKwotaDlugu);
    const int krok = 7;
    try {
        if (!DopiszDlugZNumerem(stan, dialogs, PlikWidoku(widok), d, krok, punkt)) return wynik;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladDlugow());
        return wynik;
    }
    wynik.dopisano = true;
    wynik.wiersz.splata = GroszeSplat(d);
    // OdmowKwotPanelu has refused an amount box without a number, so the optional holds a value
    // here.
    wynik.wiersz.saldo = GroszeKwoty(*KwotaPola(p.txtKwotaDlugu, false)) - wynik.wiersz.splata;
    wynik.wiersz.przeterminowany = DlugPrzeterminowany(wynik.wiersz.saldo, d.TerminSplaty, KluczTerminu(stan.data.DataListy));
    // The record is moved last because the sums and the due date above are still read from it; by
    // now it carries the number given by DopiszDlugZNumerem.
    wynik.wiersz.dlug = std::move(d);
    return wynik;
}

WynikZmianyDlugow ZapiszZmianyDlugu(AppState& stan, Dialogs& dialogs, WidokDlugow widok, const WybranyDlug& wybrany,
                                    const PanelDlugu& panel, const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZmianyDlugow wynik;
    wynik.panel = panel;
    // Each refusal shows its message and returns the result as it stands: not saved, with the
    // user's edits kept in the panel.
    const auto odmow = [&](const QString& tekst, const QString& tytul = {}) {
        dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
        return wynik;
    };
    if (panel.txtNazwisko.isEmpty() || panel.txtKwotaDlugu.isEmpty())
        return odmow(QStringLiteral("Brak wpisu kwoty zadluzenia  lub nazwy klienta "));
    if (panel.txtDataZakupu.isEmpty()) return odmow(QStringLiteral("Wpisz Date zakupu!"));
    if (panel.txtTerminSplaty.isEmpty())
        return odmow(QStringLiteral("Brak ustalonego terminu spłaty zadłużenia !"), QStringLiteral("Wprowadź datę dd-mm-rrrr "));
    if (panel.txtTelefon.size() < 9) return odmow(QStringLiteral("To nie jest prawidłowy nr telefonu "));
    // With no debt chosen the save ends silently, but only after the box checks above have had
    // their say.
    if (!wybrany.wybrany()) return wynik;
    if (OdmowKwotPanelu(dialogs, panel)) return wynik;

    int krok = 2;
    try {
        // Converted once, so the text stored in the record and the one shown in the panel after
        // the save are the same.
        const QString kwota = ZKropkaNaPrzecinek(panel.txtKwotaDlugu);
        const QString katalog = KatalogFirmy(stan);
        const PlikDlugow plik = PlikWidoku(widok);
        const Sciezka sciezka = SciezkaDlugow(katalog, plik);
        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        if (!sciezka.istniejePlik()) CzytajPlik(sciezka);  // error 53 naming the file
        // A file that reads whole goes through a pass on threads that reads it: each record around the chosen one
        // goes in as a piece of the bytes read where it stands as the writer writes it, any other is written anew,
        // and the chosen one anew in its place.
        if (std::optional<TrescZapisu> tresc =
                ZmienionyWBajtach(zapis.wez(sciezka, krok), plik, wybrany, panel, kwota, krok)) {
            zapis.zapisz(sciezka, NazwaTymczasowaDlugow(plik), std::move(*tresc));
            zapis.zatwierdz();
            wynik.panel.txtKwotaDlugu = kwota;
            wynik.zapisano = true;
            wynik.lista = ListujPlikDlugow(stan, dialogs, widok);
            return wynik;
        }
        // Otherwise (or when the chosen record is not found there) the plain pass over the records, which names a
        // record that does not read whole: those before the chosen one and those after it go in as read; the
        // chosen one is written anew between them.
        QByteArray przed, po;
        PisarzRekordow pisarzPrzed(przed), pisarzPo(po);
        std::optional<Dlug> zmieniany;
        // The records handed to the lambda point into the bytes read, and so may the copy kept in
        // `zmieniany`. `bajty` has to stay alive until that record has been written.
        const std::optional<BajtyDlugow> bajty = PrzejdzCaly(zapis, katalog, plik, dialogs, krok, [&](const Dlug& d, qsizetype) {
            // The first match is set aside. A second matching record falls to the other branch and
            // is written behind it unchanged.
            if (!zmieniany && TenWybrany(d, wybrany)) zmieniany = d;
            else ZapiszRekord(zmieniany ? pisarzPo : pisarzPrzed, d, Ksztalt::WierszNaRekord);
        });
        if (!bajty) return wynik;
        if (!zmieniany) {
            PokazNieZnaleziony(dialogs);
            return wynik;
        }
        // Both writers are closed before `przed` is added to directly, so the changed record lands
        // after the last one they wrote.
        pisarzPrzed.zakoncz();
        pisarzPo.zakoncz();
        krok = 6;
        PanelDoRekordu(panel, *zmieniany, kwota);
        krok = 10;
        // Room for both parts and 512 bytes for the changed record, to join them with one
        // allocation; a longer record just makes the array grow.
        przed.reserve(przed.size() + po.size() + 512);
        ZapiszRekord(przed, *zmieniany, Ksztalt::WierszNaRekord);
        przed.append(po);
        po.clear();
        zapis.zapisz(sciezka, NazwaTymczasowaDlugow(plik), std::move(przed));
        zapis.zatwierdz();
        wynik.panel.txtKwotaDlugu = kwota;
        wynik.zapisano = true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladDlugow());
        return wynik;
    }
    wynik.lista = ListujPlikDlugow(stan, dialogs, widok);
    return wynik;
}

WynikZmianyDlugow PrzeniesDlugDoSplaconych(AppState& stan, Dialogs& dialogs, WidokDlugow widok,
                                           const WybranyDlug& wybrany, const PanelDlugu& panel,
                                           const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZmianyDlugow wynik;
    wynik.panel = panel;
    if (!wybrany.wybrany()) return wynik;
    // The transfer stores the panel's content, so the panel must still show the chosen debt;
    // otherwise one debt would be removed and another written to the paid ones.
    if (panel.txtNazwisko != wybrany.nazwisko || panel.txtImie != wybrany.imie || panel.txtFaktura != wybrany.nrFaktury) {
        dialogs.Komunikat(QStringLiteral("Wpis obok nie jest wybranym długiem - wybierz dług z tabeli."), Przyciski::OK,
                          Ikona::Krytyczna, {});
        return wynik;
    }
    const bool splacone = widok == WidokDlugow::Splacone;
    // The amounts matter only when the panel is written to the paid debts. Removing an entry from
    // the paid ones does not use them.
    if (!splacone && OdmowKwotPanelu(dialogs, panel)) return wynik;

    int krok = 2;
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka plik = SciezkaDlugow(katalog, PlikWidoku(widok));
        {
            ZapisWieluPlikow zapis(katalog);
            zapis.ustawPunktKroku(punkt);
            if (!plik.istniejePlik()) CzytajPlik(plik);
            std::optional<std::vector<Dlug>> rekordy = CzytajCaly(zapis, katalog, PlikWidoku(widok), dialogs, krok);
            if (!rekordy) return wynik;
            const std::optional<std::size_t> i = MiejsceWybranego(*rekordy, wybrany);
            if (!i) {
                PokazNieZnaleziony(dialogs);
                return wynik;
            }
            // Copied out before the erase, which would leave the index pointing at the next
            // record.
            Dlug przeniesiony = (*rekordy)[*i];
            rekordy->erase(rekordy->begin() + static_cast<std::ptrdiff_t>(*i));
            Przenumeruj(*rekordy);
            if (!splacone) {
                krok = 241;
                const Sciezka splaty = SciezkaDlugow(katalog, PlikDlugow::Splaty);
                // The second file is held and read under the same `zapis`, so the removal and the
                // addition are confirmed by one zatwierdz. If the paid file does not read whole,
                // the debt stays where it is.
                const std::optional<std::vector<Dlug>> wSplatach = CzytajCaly(zapis, katalog, PlikDlugow::Splaty, dialogs, krok);
                if (!wSplatach) return wynik;
                krok = 30;
                Dlug s = przeniesiony;  // items 7 and 38 as stored
                PanelDoRekordu(panel, s, panel.txtKwotaDlugu);
                std::int64_t wplacono = 0;
                for (const QString& k : panel.txtKwotaSplaty) wplacono += GroszePola(k);
                const std::int64_t reszta = GroszePola(panel.txtKwotaDlugu) - wplacono;
                // The last repayment takes up what is still owed, so the debt closes at zero. For
                // a debt of 100 with 30 in the first box and 10 in the last, 40 is paid, 60
                // remains and the last becomes 70. An overpaid debt lowers it instead.
                s.Splaty[LiczbaSplatDlugu - 1].KwotaSplaty =
                    Item::Tekst(TekstGroszy(reszta + GroszePola(panel.txtKwotaSplaty[LiczbaSplatDlugu - 1])));
                s.TerminSplaty = Item::Tekst(stan.data.DataListy);
                s.DataPrzeniesienia = Item::Tekst(stan.data.DataListy);
                // Removals from the paid file renumber it from 1, so the count plus one is the
                // next number.
                s.NrKolejny = Item::Liczba(static_cast<int>(wSplatach->size()) + 1);
                krok = 70;
                zapis.zapisz(plik, NazwaTymczasowaDlugow(PlikWidoku(widok)), ZapiszDlugi(*rekordy));
                zapis.dopisz(splaty, BajtyRekordu(s), NazwaTymczasowaDlugow(PlikDlugow::Splaty));
            } else {
                // In the view of paid debts the entry is removed for good; no other file receives
                // it.
                krok = 21;
                zapis.zapisz(plik, NazwaTymczasowaDlugow(PlikWidoku(widok)), ZapiszDlugi(*rekordy));
            }
            zapis.zatwierdz();
        }
        wynik.zapisano = true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladDlugow());
        return wynik;
    }
    wynik.panel = WyczyszczonyPanel(panel, {});
    wynik.lista = ListujPlikDlugow(stan, dialogs, widok);
    return wynik;
}

bool WplacDoUtargu(AppState& stan, Dialogs& dialogs, const PanelDlugu& panel, const QString& przedrostek,
                   const ZapisWieluPlikow::PunktKroku& punkt) {
    std::optional<QString> kwota;
    // The loop does not stop, so with several repayments dated on the listing date the one in the
    // highest box is used.
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i)
        if (panel.txtDataSplaty[i] == stan.data.DataListy) kwota = ZKropkaNaPrzecinek(panel.txtKwotaSplaty[i].trimmed());
    const std::optional<double> wartosc = kwota ? KwotaPola(*kwota, false) : std::nullopt;
    // No repayment of that date, an empty box, text that is no number, and an amount of zero or
    // less all end here.
    if (!wartosc || GroszeKwoty(*wartosc) <= 0) {
        dialogs.Komunikat(QStringLiteral("Nie wskazano wpłaty!"), Przyciski::OK, Ikona::Brak, {});
        return false;
    }
    if (dialogs.Komunikat(QStringLiteral("Czy wpisujesz kwotę ") + *kwota + QStringLiteral("zł do utargu? "),
                          Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Wpisanie spłaty długu do utargu ")) !=
        Odpowiedz::Tak)
        return false;
    // The repayment is booked as a sales line: quantity 1, the amount as gross price and a VAT
    // rate of 0, with the customer's name and the remarks as the name of the goods.
    PozycjaUtargu l;
    l.NrTowaru = Item::Tekst(QStringLiteral("d"));
    l.Nazwa = Item::Tekst(przedrostek + panel.txtNazwisko + u' ' + panel.txtImie + u' ' + panel.txtUwagi);
    l.CenaNetto = Item::Tekst({});
    l.StawkaVat = Item::Tekst(QStringLiteral("0"));
    l.Ilosc = Item::Tekst(QStringLiteral("1"));
    l.CenaBrutto = Item::Tekst(*kwota);
    l.CenaNettoZakupu = Item::Tekst(QStringLiteral("0"));
    l.DataZakupu = Item::Tekst(stan.data.DataListy);
    l.NrFakturyZakupu = Item::Tekst({});
    l.Dostawca = Item::Tekst({});
    l.Grupa = Item::Tekst({});
    l.JednostkaMiary = Item::Tekst({});
    l.NrKatalogowy = Item::Tekst({});
    l.CenaBruttoPierwotna = Item::Tekst(QStringLiteral("0"));
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka utarg = SciezkaUtargu(katalog, stan.data.DataListy);
        // The day is opened before the hold is taken, so the takings file is there for the line
        // appended below.
        if (!utarg.istniejePlik()) OtworzDzien(stan);
        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        zapis.wez(utarg, 5);
        zapis.dopisz(utarg, ZapiszRekordy(std::vector<PozycjaUtargu>{l}, Ksztalt::WierszNaRekord));
        zapis.zatwierdz();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 5, BladDlugow());
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Wpisane !"), Przyciski::OK, Ikona::Brak, {});
    return true;
}

OknoFakturyDlugu OtworzFaktureDlugu(AppState& stan, Dialogs& dialogs, const QString& kolumna1,
                                    const QString& dataZakupu, const QString& nrFaktury) {
    // An entry whose text begins with five zeros has no invoice to open, so there is no message.
    if (kolumna1.left(5) == u"00000") return OknoFakturyDlugu::Zadne;
    // A throwaway record with just the sale date and the invoice number, from which
    // PlikDokumentuDlugu builds the file name.
    Dlug d;
    d.DataZakupu = Item::Tekst(dataZakupu);
    d.NrFaktury = Item::Tekst(nrFaktury);
    const std::optional<QString> nazwa = PlikDokumentuDlugu(d);
    if (!nazwa) {
        dialogs.Komunikat(QStringLiteral("Data sprzedaży (dd-mm-rrrr) lub numer faktury (5 cyfr, np. 00044) w wpisie "
                                         "nie pozwalają odnaleźć faktury."),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Sprawdź w Zestawieniu "));
        return OknoFakturyDlugu::Zadne;
    }
    const Sciezka plik = ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("Rachunki\\") + *nazwa);
    if (!plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Brak takiej faktury"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Sprawdź w Zestawieniu "));
        return OknoFakturyDlugu::Zadne;
    }
    NaglowekFaktury h;
    try {
        const OdczytFaktury o = CzytajFakture(plik);
        // An invoice cut short is still opened when at least one of its positions was read.
        if (o.urwany && o.faktura.pozycje.empty()) return OknoFakturyDlugu::Zadne;
        h = o.faktura.naglowek;
    } catch (const Blad&) {
        return OknoFakturyDlugu::Zadne;
    }
    // The shared state is set only after the invoice was read, so the returns above leave the
    // previously chosen document in place.
    stan.dokument.PlikDokumentu = *nazwa;
    // The client's record number is the leading number of the item, read with a comma ending it,
    // so "12,5" gives 12.
    stan.klient.WybranyWiersz = Calkowita(LiczbaNaPoczatku(h.NrRekorduKlienta.tekst(), Przecinek::KonczyLiczbe));
    return KorektaPozycji(h) ? OknoFakturyDlugu::KorektaPozycji : OknoFakturyDlugu::Edytor;
}
