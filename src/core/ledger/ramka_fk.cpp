/*
 * Handles one ledger entry while it is typed. The handlers work on a RamkaWpisuFK passed in by
 * reference, so amounts, rate boxes, labels and the wanted focus live in that one object. Amounts
 * flow from the seven amount boxes into the two rate columns, then into the VAT labels and totals,
 * and the later steps read back the text the earlier ones wrote. The transaction kind decides
 * whether the customer or the supplier file serves the list, the search and the adding of a new
 * party. A party that is found also leaves some values in AppState for other code.
 */
#include "core/ledger/ramka_fk.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kody_pocztowe.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/indeks_w_kawalkach.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/formats/przeglad_wybranych_pol.h"
#include "core/goods/pliki_towarowe.h"
#include "core/parties/lista_klientow.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/nazwy_partnerow.h"
#include "core/ports/dialogs.h"
#include "core/records/klient.h"
#include "core/records/kontrahent.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <optional>

std::array<PoleKwoty*, 7> RamkaWpisuFK::kwoty() {
    return {&txtPrzychody, &txtPozostalePrzychody, &txtZakupy, &txtPozostaleKoszty, &txtKosztyUboczneZakupu,
            &txtKosztyReklamy, &txtWynagrodzenia};
}
// The position in both columns is the row number that cmdWyliczVat_Click receives, and the field
// tables kPolaKolumny1 and kPolaKolumny2 in wpisy_fk.cpp follow the same order. Reordering one of
// them alone would put amounts in the wrong VAT row.
std::array<PoleKwoty*, 6> RamkaWpisuFK::kolumna1() { return {&txt22, &txt12, &txt7, &txt3, &txt0, &txtZw}; }
std::array<PoleKwoty*, 6> RamkaWpisuFK::kolumna2() { return {&txtK22, &txtK12, &txtK7, &txtK3, &txtK0, &txtKzW}; }

// The search, the list and the adding of a party all ask this one function, so they agree on the
// file. The comparison is exact, letter case included, and the hint text of an untouched kind box
// therefore leads to the supplier file.
bool RodzajFKZKlientem(const QString& rodzaj) {
    const QString r = rodzaj.trimmed();
    return r == u"Przychody" || r == u"Pozostałe przychody" || r == u"SprzedFakt" || r == u"RAPORT FISKALNY";
}

namespace {

template <std::size_t N>
double Suma(const std::array<PoleKwoty*, N>& pola) {
    double s = 0;
    for (const PoleKwoty* p : pola) s += WartoscPola(*p);
    return s;
}

// The sum of the VAT labels, grosz by grosz.
QString SumaEtykiet(std::initializer_list<const QString*> etykiety) {
    SumaKwot s;
    for (const QString* e : etykiety) s.dodaj(WartoscPola(*e));
    return TekstLiczby(s.wartosc());
}

// Empties the four rate labels and their total; the two column sums and the net total keep their
// text.
void WyczyscVat(RamkaWpisuFK& f) {
    for (QString* e : {&f.lb22, &f.lb12, &f.lb7, &f.lb3, &f.lbVATWartosc}) e->clear();
}
}  // namespace

void PrzeliczSumyWpisuFK(RamkaWpisuFK& f, const KontekstDziennikaFK& k) {
    f.LbRazemVATNetto = TekstLiczby(Suma(f.kolumna1()));
    f.lbRazemNettoKoszty = TekstLiczby(Suma(f.kolumna2()));
    // Half of the costs VAT is dropped before the row is rounded, so the row is rounded once. With
    // k.A at 0.23, txt22 at 200, txtK22 at 100 and txt50 at "50", the label gets 46 + 11.5 = 57.5;
    // with txt50 at "100" it gets 69.
    const double koszty22 = f.txt50 == u"50" ? k.A * WartoscPola(f.txtK22) / 2 : k.A * WartoscPola(f.txtK22);
    f.lb22 = TekstLiczby(KwotaZaokraglona(WartoscPola(f.txt22) * k.A + koszty22));
    // This row's rate is fixed at 0.22, while the other three come from the context.
    f.lb12 = TekstLiczby(KwotaZaokraglona(WartoscPola(f.txt12) * 0.22 + WartoscPola(f.txtK12) * 0.22));
    f.lb7 = TekstLiczby(KwotaZaokraglona(WartoscPola(f.txt7) * k.B + k.B * WartoscPola(f.txtK7)));
    f.lb3 = TekstLiczby(KwotaZaokraglona(WartoscPola(f.txt3) * k.C + k.C * WartoscPola(f.txtK3)));
    // Must follow the four labels: it adds their rounded texts, so the total agrees with the
    // figures on screen.
    f.lbVATWartosc = SumaEtykiet({&f.lb22, &f.lb12, &f.lb7, &f.lb3});
}

void cmdWyliczVat_Click(RamkaWpisuFK& f, const KontekstDziennikaFK& k, int indeks, Dialogs& dialogs) {
    // Refused before anything is cleared; the range also guards the indexing of the six-box
    // columns below.
    if (indeks < 0 || indeks > 5) return;
    // The old split goes first, so an entry refused below is left with empty rate boxes and VAT
    // labels, and a new split never mixes with amounts from a previous row.
    for (PoleKwoty* p : f.kolumna1()) p->tekst.clear();
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    WyczyscVat(f);
    // Wages count as costs for this check although they reach no rate row, so wages beside revenue
    // are refused too.
    const double zakupy = WartoscPola(f.txtZakupy) + WartoscPola(f.txtKosztyUboczneZakupu) + WartoscPola(f.txtKosztyReklamy) +
                          WartoscPola(f.txtWynagrodzenia) + WartoscPola(f.txtPozostaleKoszty);
    const double przychody = WartoscPola(f.txtPrzychody) + WartoscPola(f.txtPozostalePrzychody);
    if (zakupy > 0 && przychody > 0) {
        dialogs.Komunikat(QStringLiteral("Błąd "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Nie moze być w jednej pozycji zakupów i przychodów !!"));
        return;
    }
    // Wages go into no rate row: the journal keeps them out of the VAT bases.
    const PoleKwoty* const doPierwszej[] = {&f.txtPrzychody, &f.txtZakupy};
    const PoleKwoty* const doDrugiej[] = {&f.txtPozostalePrzychody, &f.txtPozostaleKoszty, &f.txtKosztyUboczneZakupu,
                                          &f.txtKosztyReklamy};
    // The returned arrays are temporaries, but the pointers copied out of them lead to boxes of
    // the frame, so F and S stay valid.
    PoleKwoty* F = f.kolumna1()[static_cast<std::size_t>(indeks)];
    PoleKwoty* S = f.kolumna2()[static_cast<std::size_t>(indeks)];
    // In this row both groups go into the first column as one sum and the second column stays
    // empty. Purchases of 100 and other expenses of 50 give txt12 150 and lb12 33.
    if (indeks == 1) {
        double suma = 0;
        for (const PoleKwoty* p : doPierwszej) suma += WartoscPola(*p);
        for (const PoleKwoty* p : doDrugiej) suma += WartoscPola(*p);
        F->tekst = TekstLiczby(suma);
        f.lb12 = suma != 0 ? TekstLiczby(KwotaZaokraglona(suma * 0.22)) : QString();
    } else {
        // Amounts bound for one box are summed into it; a box none of them reaches stays empty.
        const auto umiesc = [](PoleKwoty* box, std::initializer_list<const PoleKwoty*> kwoty) {
            double suma = 0;
            bool jest = false;
            // Each amount is tested, not the sum: 50 and -50 still count as present, and the box
            // then gets the text of zero instead of staying empty.
            for (const PoleKwoty* p : kwoty)
                if (WartoscPola(*p) != 0) {
                    suma += WartoscPola(*p);
                    jest = true;
                }
            if (jest) box->tekst = TekstLiczby(suma);
            return jest;
        };
        const bool pierwsza = umiesc(F, {doPierwszej[0], doPierwszej[1]});
        const bool druga = umiesc(S, {doDrugiej[0], doDrugiej[1], doDrugiej[2], doDrugiej[3]});
        // Rows 4 and 5 carry no VAT and have no label. The null pointer keeps line `r` harmless
        // for them, where it falls through to k.C without being used.
        QString* etykieta = indeks == 0 ? &f.lb22 : indeks == 2 ? &f.lb7 : indeks == 3 ? &f.lb3 : nullptr;
        const double r = indeks == 0 ? k.A : indeks == 2 ? k.B : k.C;
        // The boxes are read back after being filled. In row 2 with k.B at 0.08, purchases of 100
        // and other expenses of 50 give (100 + 50) * 0.08 = 12 in lb7.
        if (etykieta && (pierwsza || druga)) *etykieta = TekstLiczby(KwotaZaokraglona((WartoscPola(*F) + WartoscPola(*S)) * r));
    }
    // Wages are part of this total but of neither column sum, so with wages typed it differs from
    // the two column sums by that amount.
    f.txtRazemNetto = TekstLiczby(Suma(f.kwoty()));
    f.LbRazemVATNetto = TekstLiczby(Suma(f.kolumna1()));
    f.lbVATWartosc = SumaEtykiet({&f.lb3, &f.lb7, &f.lb12, &f.lb22});
    f.lbRazemNettoKoszty = TekstLiczby(Suma(f.kolumna2()));
}

bool StawkaKeyPress(RamkaWpisuFK& f, const KontekstDziennikaFK& k, PoleKwoty& pole, int klawisz) {
    if (klawisz != 13) return false;
    // The box is recognised by its address, so `pole` must be the frame's own member and not a
    // copy.
    if (WartoscPola(pole) != 0)
        PrzeliczSumyWpisuFK(f, k);
    else if (&pole == &f.txt22)
        f.lb22.clear();
    else if (&pole == &f.txt12)
        f.lb12.clear();
    return true;
}

bool txtNrFaktury_KeyPress(RamkaWpisuFK& f, int klawisz) {
    if (klawisz != 13) return false;
    // The handler just records the wanted control in `fokus`. Enter leads from the document number
    // to the kind and from there to the counterparty.
    f.fokus = FokusRamkiFK::cmbRodzajTR;
    return true;
}

bool cmbRodzajTR_KeyPress(RamkaWpisuFK& f, int klawisz) {
    if (klawisz != 13) return false;
    f.fokus = FokusRamkiFK::cmbFirma;
    return true;
}

bool txtKod_KeyPress(RamkaWpisuFK& f, AppState& stan, int klawisz) {
    if (klawisz != 13) return false;
    f.fokus = FokusRamkiFK::txtUlica;
    // Six characters is the length of a code with its hyphen, as in 00-950. The search hands the
    // town back through the shared address, so it has to run before the copy; a code of another
    // length leaves the town as typed.
    if (f.txtKod.size() == 6) {
        SzukajKoduPocztowego(f.txtKod, stan);
        f.txtMiejscowosc = stan.adres.AdresMiejscowosc;
    }
    return true;
}

void MSFlexGrid1_RowColChange(RamkaWpisuFK& f, SiatkaPlanuFK& plan, int wiersz, int kolumna, int trybOtwarcia) {
    plan.wiersz = wiersz;
    plan.kolumna = kolumna;
    // The current cell is recorded in either mode; in a mode other than 0 the selection and the
    // account box stay as they were.
    if (trybOtwarcia != 0) return;
    plan.zaznaczenieDo = kolumna;
    plan.zielone = true;
    // Row 0 is the header and row 1 is element 0 of the list. A row outside the chart leaves the
    // account box alone, and a line with fewer than three items gives an empty account, as
    // QStringList::value does.
    if (wiersz >= 1 && wiersz <= static_cast<int>(plan.wiersze.size()))
        f.txtKontoF = plan.wiersze[static_cast<std::size_t>(wiersz - 1)].value(2);
}

void txtKontoF_KeyPress(RamkaWpisuFK& f, SiatkaPlanuFK& plan, int trybOtwarcia) {
    // The text is copied because a row change can overwrite txtKontoF; without the copy, rows
    // after the first hit would be compared with that hit's account number.
    const QString szukany = f.txtKontoF;
    const int wierszy = static_cast<int>(plan.wiersze.size());
    int trafien = 0;
    for (int i = 1; i <= wierszy; ++i) {
        const QString grupa = plan.wiersze[static_cast<std::size_t>(i - 1)].value(1).left(2).toUpper();
        // A text occurs in a group that holds it; the empty text in every group that is not empty.
        if (grupa.isEmpty() || !grupa.contains(szukany)) continue;
        // Each hit moves the current cell, so the last one wins while the view stays at the first.
        // With hits in rows 3 and 7 and mode 0, the cell ends at row 7, column 1, txtKontoF holds
        // the account of row 7, and row 3 is the top row.
        MSFlexGrid1_RowColChange(f, plan, i, 1, trybOtwarcia);
        if (++trafien == 1) {
            MSFlexGrid1_RowColChange(f, plan, i, 0, trybOtwarcia);
            plan.zaznaczenieDo = 2;
            plan.gornyWiersz = i;
        }
    }
}

void KwotaMouseDown(RamkaWpisuFK& f, PoleKwoty& pole) {
    // The side and the target column are separate questions: the side decides which amounts are
    // emptied, the column which rate boxes light up. Both compare addresses, so `pole` must belong
    // to `f`.
    const bool przychod = &pole == &f.txtPrzychody || &pole == &f.txtPozostalePrzychody;
    const bool pierwsza = &pole == &f.txtPrzychody || &pole == &f.txtZakupy;
    for (PoleKwoty* p : f.kolumna1()) p->kolor = pierwsza ? KolorPola::JasnoZolty : KolorPola::Tlo;
    for (PoleKwoty* p : f.kolumna2()) p->kolor = pierwsza ? KolorPola::Tlo : KolorPola::JasnoZolty;
    for (PoleKwoty* p : f.kwoty()) {
        if (p == &pole) continue;
        p->kolor = KolorPola::Tlo;
        // Keeps one entry to one side, the rule cmdWyliczVat_Click checks. A press on txtZakupy
        // empties both revenue amounts and leaves the other costs as typed.
        const bool innyPrzychod = p == &f.txtPrzychody || p == &f.txtPozostalePrzychody;
        if (innyPrzychod != przychod) p->tekst.clear();
    }
    pole.kolor = KolorPola::Zolty;
}

namespace {
// cmbFirma_Click compares names built from the same items 2 and 3, so a text put in the box from
// here can be found again by it.
template <class Rekord>
QString TekstListy(const Rekord& r) {
    return NazwaWyswietlana(r.pole(2), r.pole(3));
}

// The boxes and the payer option from a matched record.
template <class Rekord>
void Wypelnij(RamkaWpisuFK& f, const Rekord& r, bool klient) {
    // Both record types keep these values under the same item numbers, which cmdWpiszK_Click also
    // fills when it adds a party.
    f.txtKod = r.pole(7).tekst();
    f.txtMiejscowosc = r.pole(4).tekst();
    f.txtUlica = r.pole(5).tekst();
    f.txtNrDomu = r.pole(11).tekst();
    f.txtLokal = r.pole(27).tekst();
    f.txtNIP = r.pole(8).tekst();
    const QString platnik = r.pole(9).tekst();
    // Code E counts as "Tak" for a customer alone. A code outside both lists leaves the option as
    // it stood.
    if (platnik == u"V" || (klient && platnik == u"E"))
        f.Option1 = true;
    else if (platnik == u"U" || platnik == u"M" || platnik == u"R" || platnik == u"N")
        f.Option1 = false;
}

// The country kept here is later stored in item 32 of a customer added by cmdWpiszK_Click.
void ZapamietajKlienta(AppState& stan, const Klient& k) {
    stan.klient.KrajKlienta = k.KRAJ.tekst();
    stan.klient.Waluta = k.WalutaKL.tekst();
}
void ZapamietajKontrahenta(AppState& stan, const Kontrahent& k) {
    stan.kontrahent.KodPocztaKontrahenta = k.KodKontrahenta.tekst();
    stan.kontrahent.SkrotKontrahenta = k.Skrot.tekst();
}

// The start of the first record of `czytnik`'s bytes that `pasuje(pole)` accepts, or -1 when none is before the
// end or before the first record that `poprawny(pole)` refuses (the file's reader stops there); `pole(n)` gives
// item n of the record (one of `pola`, ascending) as a view of the bytes. The whole records are those the file's
// readers find (IndeksWKawalkach, the pieces of the bytes indexed on a few threads); runs of them are then gone
// through on a few threads, each run's bytes by a reader of its own that hands on views only, and the first record
// in file order that is found or refused ends the search.
template <class Rekord, class Poprawny, class Pasuje>
qsizetype ZnajdzRekordFK(const CzytnikPozycji& czytnik, const std::vector<int>& pola, Poprawny poprawny, Pasuje pasuje) {
    constexpr int kPol = LiczbaPol<Rekord>();
    constexpr qsizetype kKawalek = qsizetype{256} << 10;
    constexpr int kRekordowBiegu = 1024;
    const IndeksWKawalkach indeks(czytnik, kPol, kKawalek);
    const int rekordow = indeks.rekordow();
    // Maps an item number to its place among the views: with `pola` {1, 2, 3}, item 2 is at place
    // 1. An item absent from `pola` maps to place 0, so the predicates may ask just for items they
    // listed.
    std::array<int, kPol + 1> miejsce{};
    for (std::size_t k = 0; k < pola.size(); ++k) miejsce[static_cast<std::size_t>(pola[k])] = static_cast<int>(k);
    // Where each run's records start and end (the index steps a reader of the bytes it was given: on this thread).
    const auto biegow = static_cast<std::size_t>((rekordow + kRekordowBiegu - 1) / kRekordowBiegu);
    // The extra last element is the end of the records, so run b spans granice[b] to granice[b +
    // 1] for the last run too. With 2500 records there are 3 runs, starting at records 0, 1024 and
    // 2048.
    std::vector<qsizetype> granice(biegow + 1, indeks.koniecRekordow());
    for (std::size_t b = 0; b < biegow; ++b) granice[b] = indeks.start(static_cast<int>(b) * kRekordowBiegu);
    // The first record found or refused so far: its number times two, plus one when it was found.
    std::atomic<std::int64_t> pierwszy{std::numeric_limits<std::int64_t>::max()};
    const QByteArrayView bajty = czytnik.bajty();
    NaWatkach(biegow, 1, [&](std::size_t od, std::size_t do_) {
        // Thrown to leave the pass over a run early, from inside the callback it makes for its
        // records.
        struct Dalej {};
        for (std::size_t b = od; b < do_; ++b) {
            // fromRawData copies nothing, so `czytnik` must keep its bytes alive until the threads
            // are done.
            CzytnikPozycji wlasny(QByteArray::fromRawData(bajty.data() + granice[b], granice[b + 1] - granice[b]));
            std::int64_t r = static_cast<std::int64_t>(b) * kRekordowBiegu;
            try {
                PrzejdzWybranePola(wlasny, pola, kPol, RekordUrwany::Odrzuc, [&](qsizetype, const WidokPozycji* w) {
                    // The stored number only falls, so an outdated relaxed read is too large at
                    // worst. That costs some extra work but cannot skip an earlier record.
                    if (r * 2 > pierwszy.load(std::memory_order_relaxed)) throw Dalej{};
                    const auto pole = [&](int n) -> const WidokPozycji& {
                        return w[miejsce[static_cast<std::size_t>(n)]];
                    };
                    // Refusal is tested first, so a record that is both refused and matching
                    // counts as refused.
                    const bool odrzucony = !poprawny(pole);
                    if (odrzucony || pasuje(pole)) {
                        const std::int64_t zdarzenie = r * 2 + (odrzucony ? 0 : 1);
                        std::int64_t byl = pierwszy.load(std::memory_order_relaxed);
                        // Keeps the minimum: a failed exchange reloads `byl`, and the loop ends
                        // once another thread has stored an earlier record.
                        while (zdarzenie < byl &&
                               !pierwszy.compare_exchange_weak(byl, zdarzenie, std::memory_order_relaxed)) {
                        }
                        throw Dalej{};
                    }
                    ++r;
                });
            } catch (const Dalej&) {
                return;  // the runs after this one hold no record before the one found
            }
        }
    });
    const std::int64_t z = pierwszy.load();
    // An even number is a refusal. If record 3 is refused (6) and record 5 matches (11), 6 wins
    // and the result is -1.
    if (z == std::numeric_limits<std::int64_t>::max() || z % 2 == 0) return -1;
    return indeks.start(static_cast<int>(z / 2));
}

// The first record `pasuje(pole)` accepts fills the frame and the shared values; nothing changes without one. The
// records are looked at with the items `pola` only (and item 1, which the supplier file's reader checks), as views
// of the file's bytes (ZnajdzRekordFK); the one found is read whole.
template <class Pasuje>
void Szukaj(RamkaWpisuFK& f, AppState& stan, std::vector<int> pola, Pasuje pasuje, bool nazwaZListy) {
    const QString katalog = KatalogFirmy(stan);
    // The added item may already be listed, so the list is sorted and freed of duplicates to give
    // the ascending order ZnajdzRekordFK needs; {16} becomes {1, 16}.
    pola.push_back(1);
    std::sort(pola.begin(), pola.end());
    pola.erase(std::unique(pola.begin(), pola.end()), pola.end());
    const auto znaleziony = [&](const Sciezka& plik, auto pusty, auto poprawny, auto zapamietaj, bool klient) {
        using Rekord = decltype(pusty);
        // The helpers are woken now, for the read and the passes over the records, so that all start with all of them.
        const CzuwanieWatkow czuwanie;
        QByteArray bajty;
        try {
            bajty = CzytajPlikNaWatkach(plik);
        } catch (const Blad&) {
            // A file that cannot be read ends like a search without a match: no message, and the
            // frame and shared values unchanged.
            return;
        }
        const CzytnikPozycji czytnik(std::move(bajty));
        const qsizetype start = ZnajdzRekordFK<Rekord>(czytnik, pola, poprawny, pasuje);
        if (start < 0) return;
        const Rekord r = RekordOd<Rekord>(czytnik, start);
        // Set for the search by short name, where the typed abbreviation gives way to the full
        // display name.
        if (nazwaZListy) f.cmbFirma = TekstListy(r);
        Wypelnij(f, r, klient);
        zapamietaj(stan, r);
    };
    if (RodzajFKZKlientem(f.cmbRodzajTR))
        znaleziony(PlikKlientow(katalog), Klient{}, [](const auto&) { return true; }, ZapamietajKlienta, true);
    else
        znaleziony(PlikKontrahentow(katalog), Kontrahent{},
                   [](const auto& pole) { return NumerKontrahentaPoprawny(pole(1)); }, ZapamietajKontrahenta, false);
}

// The counterparty list from the file of the kind. A missing file gives its message when `komunikat` is set;
// the rows read until a damaged record stay.
void WczytajListeFK(RamkaWpisuFK& f, const AppState& stan, bool klienci, Dialogs* komunikat) {
    // Emptied before the read, so a file that fails to open leaves no rows of the previous kind.
    f.listaFirm.clear();
    const QString katalog = KatalogFirmy(stan);
    try {
        if (klienci)
            f.listaFirm = NazwyWyswietlane(CzytajKlientowNaZadanie(PlikKlientow(katalog)));
        else
            f.listaFirm = NazwyWyswietlane(CzytajKontrahentowNaZadanie(PlikKontrahentow(katalog)));
    } catch (const Blad& b) {
        // Other errors pass without a message, and a null `komunikat` silences these two as well.
        if (komunikat && (b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki))
            komunikat->Komunikat(klienci ? QStringLiteral("Brak założonego zbioru klientów ")
                                         : QStringLiteral("Brak założonego zbioru kontrahentów "),
                                 Przyciski::OK, Ikona::Krytyczna);
    }
}
}  // namespace

void cmbRodzajTR_Click(RamkaWpisuFK& f, const AppState& stan, Dialogs& dialogs) {
    // A kind without a branch below, such as "SprzedFakt", colours nothing but still loads its
    // list.
    const QString rodzaj = f.cmbRodzajTR.trimmed();
    const bool klienci = RodzajFKZKlientem(rodzaj);
    // Colours are only added: a second kind keeps the first one's.
    if (rodzaj == u"Przychody")
        Maluj({&f.txtPrzychody, &f.txtPozostalePrzychody}, KolorPola::Zolty);
    else if (rodzaj == u"Pozostałe przychody")
        f.txtPozostalePrzychody.kolor = KolorPola::Zolty;
    else if (rodzaj == u"RAPORT FISKALNY")
        f.txtPrzychody.kolor = KolorPola::Zolty;
    else if (rodzaj == u"Zakupy") {
        f.txtZakupy.kolor = KolorPola::Zolty;
        Maluj({&f.txtPozostaleKoszty, &f.txtKosztyUboczneZakupu}, KolorPola::JasnoZolty);
    } else if (rodzaj == u"Wynagrodzenia")
        f.txtWynagrodzenia.kolor = KolorPola::Zolty;
    else if (rodzaj == u"Pozostałe wydatki")
        f.txtPozostaleKoszty.kolor = KolorPola::Zolty;
    else if (rodzaj == u"Koszty uboczne Zak.")
        f.txtKosztyUboczneZakupu.kolor = KolorPola::Zolty;
    f.cmbFirma.clear();  // emptying the list empties its text
    WczytajListeFK(f, stan, klienci, &dialogs);
    WyczyscVat(f);
}

void cmbFirma_Click(RamkaWpisuFK& f, AppState& stan) {
    const QString nazwa = f.cmbFirma;
    // When several records share the display name, the first in file order is taken.
    Szukaj(
        f, stan, {2, 3}, [&](const auto& pole) { return NazwaWyswietlana(pole(2), pole(3)) == nazwa; }, false);
}

void cmbFirma_KeyDown(RamkaWpisuFK& f, AppState& stan, int klawisz) {
    if (klawisz != 13) return;
    // Item 16 is compared with the whole typed text. cmdWpiszK_Click stores at most eight
    // characters there, so a party added by it is found by that abbreviation and not by a longer
    // name.
    const QString skrot = f.cmbFirma.toUpper();
    Szukaj(f, stan, {16}, [&](const auto& pole) { return WielkimiRowne(pole(16).wartoscBajty(), skrot); }, true);
}

bool cmdWpiszK_Click(RamkaWpisuFK& f, AppState& stan, Dialogs& dialogs) {
    const bool klient = RodzajFKZKlientem(f.cmbRodzajTR);
    const QString wpisana = f.cmbFirma.trimmed();
    // Both hint texts count as empty, otherwise a hint could be saved as a party's name.
    if (wpisana.isEmpty() || wpisana == PodpowiedzFirmy || wpisana == PodpowiedzFirmyPoczatkowa) {
        dialogs.Komunikat(QStringLiteral(" Wpisz nazwę firmy lub nazwisko "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Popraw !"));
        return false;
    }
    const Odpowiedz o =
        klient ? dialogs.Komunikat(QStringLiteral("Czy chcesz dopisać klienta do zbioru klientów na stałe?"),
                                   Przyciski::TakNie, Ikona::Informacja,
                                   QStringLiteral("Dopisanie rekordu do zbioru Klientów"))
               : dialogs.Komunikat(QStringLiteral("Czy chcesz dopisać kontrahenta do zbioru kontrahentów na stałe?"),
                                   Przyciski::TakNie, Ikona::Informacja,
                                   QStringLiteral("Dopisanie rekordu do zbioru kontrahentów"));
    if (o != Odpowiedz::Tak) return false;

    QString nazwa = ZamienCudzyslowy(wpisana);
    if (nazwa.size() > 1) nazwa[0] = nazwa[0].toUpper();
    // The short name is cut to eight characters: "Hurtownia Rolna" becomes "Hurtowni".
    const QString skrot = ZamienCudzyslowy(f.cmbFirma).left(8);
    const QString katalog = KatalogFirmy(stan);
    const Item tekst = Item::Tekst({});
    try {
        if (klient) {
            Klient k;
            // Every item first becomes an empty text, then the listed ones are set back to a
            // default Item, so the two loops must keep this order. The real values follow and
            // overwrite the blanks.
            for (int i = 1; i <= LiczbaPozycjiKlienta; ++i) k.pole(i) = tekst;
            for (int i : {9, 13, 17, 25, 26, 30, 31, 33, 35}) k.pole(i) = Item();
            // Padded or cut to exactly 15 characters before OczyscNip works on it; the trim at
            // item 8 removes the padding left at the ends.
            QString nip = f.txtNIP.isEmpty() ? QString() : f.txtNIP.leftJustified(15, u' ', true);
            OczyscNip(nip);
            k.NazwiskoKl = Item::Tekst(nazwa);
            k.pole(4) = k.pole(10) = Item::Tekst(f.txtMiejscowosc);
            k.pole(5) = Item::Tekst(f.txtUlica.trimmed());
            k.pole(7) = Item::Tekst(f.txtKod);
            k.pole(8) = Item::Tekst(nip.trimmed());
            k.pole(11) = Item::Tekst(f.txtNrDomu.trimmed());
            k.pole(16) = Item::Tekst(skrot);
            k.pole(27) = Item::Tekst(f.txtLokal);
            k.pole(32) = Item::Tekst(stan.klient.KrajKlienta);
            k.pole(37) = Item::Tekst(QStringLiteral("PLN"));
            DopiszKlienta(PlikKlientow(katalog), std::move(k));
            // Set after the write, so a write that throws leaves the shared currency as it was.
            // The supplier branch treats its shared values the same way.
            stan.klient.Waluta = QStringLiteral("PLN");
        } else {
            Kontrahent k;
            for (int i = 1; i <= LiczbaPozycjiKontrahenta; ++i) k.pole(i) = tekst;
            for (int i : {9, 17, 25}) k.pole(i) = Item();
            k.Nazwa = Item::Tekst(nazwa);
            k.pole(4) = k.pole(10) = Item::Tekst(f.txtMiejscowosc);
            k.pole(5) = Item::Tekst(f.txtUlica);
            k.pole(7) = Item::Tekst(f.txtKod);
            k.pole(8) = Item::Tekst(f.txtNIP);
            k.pole(11) = Item::Tekst(f.txtNrDomu);
            k.pole(16) = Item::Tekst(skrot);
            k.pole(27) = Item::Tekst(f.txtLokal);
            k.pole(29) = Item::Tekst(QStringLiteral("PLN"));
            DopiszKontrahenta(PlikKontrahentow(katalog), std::move(k));
            stan.kontrahent.KodPocztaKontrahenta.clear();
            stan.kontrahent.SkrotKontrahenta = skrot;
        }
    } catch (const ZbiorNiepelny& z) {
        if (klient)
            KomunikatZbioruKlientowNiepelnego(dialogs, z.rekord);
        else
            KomunikatZbioruNiepelnego(dialogs, z.rekord);
        // Nothing in the frame has changed by now, so the user can try again with the typed data.
        return false;
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("Błąd %1 - %2").arg(b.numer()).arg(b.opis()), Przyciski::OK);
        return false;
    }
    f.Option1 = false;
    // With no dialogs passed, a failed reload stays silent: the record is already written and the
    // result is still true.
    WczytajListeFK(f, stan, klient, nullptr);
    dialogs.Komunikat(klient ? QStringLiteral("Dopisany  klient") : QStringLiteral("Dopisany  kontrahent"), Przyciski::OK,
                      Ikona::Informacja, QStringLiteral("Dopisanie do zbioru"));
    return true;
}
