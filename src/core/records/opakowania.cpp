/*
 * Reads, walks and writes the packaging ledgers and builds their paths. A ledger is read in one
 * direction: its head, then report after report, where the count in a report's header tells how
 * many lines belong to it. Loading and saving work on whole records, while the pass class hands on
 * views of chosen items and turns to the record reader when its group pass yields no group.
 * Reports and views are held in storage used again for the next report, so what must outlast a
 * step has to be copied.
 */
#include "core/records/opakowania.h"

#include "core/common/liczby.h"
#include "core/formats/biegi_grup.h"
#include "core/formats/odczyt_pola.h"
#include "core/ports/dialogs.h"

#include <algorithm>
#include <cstring>
#include <tuple>

// After false the report is not usable: its header and some lines may be new while others remain
// from the report before, since the vector is cut to size only on success.
bool CzytajRaportOpakowan(CzytnikPozycji& czytnik, RaportOpakowan& r, int polLinii) {
    constexpr int kPolLinii = LiczbaPol<PozycjaRaportuOpakowan>();
    // The clamp keeps the item index inside the array of a line's fields, whatever number the
    // caller gives.
    polLinii = std::clamp(polLinii, 1, kPolLinii);
    if (!RekordCaly<NaglowekRaportuOpakowan>(CzytajRekord(czytnik, r.naglowek), czytnik)) return false;
    const int liczba = LiczbaLiniiRaportu(r.naglowek.Liczba.widok());
    // The lines are read over those of the report before (their items let go as the new ones come); the
    // vector grows with the lines found, never by the count alone, which a damaged file may make huge.
    std::size_t n = 0;
    for (int i = 0; i < liczba; ++i) {
        if (n == r.pozycje.size()) r.pozycje.emplace_back();
        // A count greater than the lines present ends here as a cut report.
        if (czytnik.koniec()) return false;
        PozycjaRaportuOpakowan& p = r.pozycje[n++];
        int przeczytane = 0;
        std::apply(
            [&](auto&... pole) {
                Item* const pola[] = {&pole...};
                przeczytane = czytnik.czytajPola(pola, polLinii);
                // The line may be one used for an earlier report, whose values would otherwise
                // show in the items not read now.
                for (int k = polLinii; k < kPolLinii; ++k) *pola[k] = Item();
            },
            p.pola());
        // The rest is stepped over only when the wanted items were all there: with polLinii 4, 4
        // read and 7 passed make the 11 tested below. A shorter line fails that test.
        if (przeczytane == polLinii && polLinii < kPolLinii) przeczytane += czytnik.pominPola(kPolLinii - polLinii);
        if (przeczytane != kPolLinii || czytnik.ostatniaUrwana()) return false;
    }
    // Drops the lines of a longer report read before: after one of 5 lines, a report of 2 leaves n
    // at 2 and three go. A count of zero or less gives an empty report and true.
    r.pozycje.resize(n);
    return true;
}

// Both the record reader and the group layout take the count from here, so they agree on where a
// report ends.
int LiczbaLiniiRaportu(const WidokPozycji& liczba) { return Calkowita(liczba, Zaokraglenie::OdZera); }

namespace {
// The items 1 to `polLinii` of a line, as many as a line has at most.
std::vector<int> PierwszePola(int polLinii) {
    std::vector<int> pozycje;
    for (int k = 1; k <= std::clamp(polLinii, 1, LiczbaPol<PozycjaRaportuOpakowan>()); ++k) pozycje.push_back(k);
    return pozycje;
}
}  // namespace

WidokRaportuOpakowan WidokRaportu(const RaportOpakowan& r, std::span<const int> pozycjeLinii, std::vector<WidokPozycji>& widoki) {
    widoki.clear();
    std::apply([&](const auto&... pole) { (widoki.push_back(pole.widok()), ...); }, r.naglowek.pola());
    for (const PozycjaRaportuOpakowan& p : r.pozycje)
        std::apply(
            [&](const auto&... pole) {
                const WidokPozycji linia[] = {pole.widok()...};
                // The positions count from 1 and must lie within the line's fields, as nothing
                // checks them here.
                for (const int k : pozycjeLinii) widoki.push_back(linia[k - 1]);
            },
            p.pola());
    // The pointers are taken only after the last push_back, which could have moved the vector's
    // storage. They hold until `widoki` is changed again.
    WidokRaportuOpakowan w;
    w.naglowek = widoki.data();
    w.linie = widoki.data() + LiczbaPol<NaglowekRaportuOpakowan>();
    w.linii = static_cast<int>(r.pozycje.size());
    w.polLinii = static_cast<int>(pozycjeLinii.size());
    return w;
}

WidokRaportuOpakowan WidokRaportu(const RaportOpakowan& r, int polLinii, std::vector<WidokPozycji>& widoki) {
    return WidokRaportu(r, PierwszePola(polLinii), widoki);
}

namespace {
// The reports' shape: every item of a header, the items `pozycjeLinii` of each line.
UkladGrup UkladRaportow(const std::vector<int>& pozycjeLinii) {
    UkladGrup u;
    u.polNaglowka = LiczbaPol<NaglowekRaportuOpakowan>();
    u.pozycjeNaglowka = {1, 2, 3, 4};
    u.poleLiczby = 3;
    // A negative count becomes 0, matching the record reader, whose loop then does not run.
    u.liczba = [](const WidokPozycji& liczba) -> long long { return std::max(LiczbaLiniiRaportu(liczba), 0); };
    u.polRekordu = LiczbaPol<PozycjaRaportuOpakowan>();
    u.pozycjeRekordu = pozycjeLinii;
    return u;
}
}  // namespace

PrzegladRaportowOpakowan::PrzegladRaportowOpakowan(int polLinii) : PrzegladRaportowOpakowan(PierwszePola(polLinii)) {}

// `pozycje_` is declared before `przeglad_` and so is built first; swapping the two members would
// build the layout from an unset list.
PrzegladRaportowOpakowan::PrzegladRaportowOpakowan(std::vector<int> pozycjeLinii)
    : pozycje_(std::move(pozycjeLinii)), przeglad_(UkladRaportow(pozycje_)) {}

bool PrzegladRaportowOpakowan::nastepny(CzytnikPozycji& czytnik, WidokRaportuOpakowan& raport) {
    const int polLinii = static_cast<int>(pozycje_.size());
    if (przeglad_.nastepna(czytnik) == PrzegladGrup::Grupa) {
        raport.naglowek = &przeglad_.naglowek(0);
        raport.linii = przeglad_.rekordow();
        // A report without lines has no record 0 to point at, so `linie` is null and must not be
        // read.
        raport.linie = raport.linii ? przeglad_.rekord(0) : nullptr;
        raport.polLinii = polLinii;
        return true;
    }
    // (the views are of the reader's bytes, which outlive the items read here); the items up to the last taken read
    if (!CzytajRaportOpakowan(czytnik, r_, pozycje_.back())) return false;
    raport = WidokRaportu(r_, pozycje_, widoki_);
    return true;
}

void PrzegladRaportowOpakowan::zwolnij() {
    przeglad_.zwolnij();
    r_ = RaportOpakowan();
    widoki_.clear();
}

bool PoczatekRaportuOpakowan(QByteArrayView bajty, qsizetype p) {
    // Position 0 is refused, as the ledger's head stands there, and so is a place that does not
    // follow a line end.
    if (p < 1 || p >= bajty.size() || bajty[p - 1] != '\n') return false;
    const char* d = bajty.data();
    const qsizetype koniec = KoniecLinii(bajty, p, bajty.size());
    // Four items have three commas. A comma inside a quoted text is counted too, so the answer
    // remains a guess.
    return std::count(d + p, d + koniec, ',') == LiczbaPol<NaglowekRaportuOpakowan>() - 1;
}

bool PrzejdzZestawienieOpakowan(QByteArray dane, NaglowekZestawieniaOpakowan& naglowek,
                                const std::function<void(const RaportOpakowan&)>& raport) {
    CzytnikPozycji czytnik(std::move(dane));
    // Empty bytes are not a cut ledger: the answer is false and `naglowek` stays as it was.
    if (czytnik.koniec()) return false;
    if (!RekordCaly<NaglowekZestawieniaOpakowan>(CzytajRekord(czytnik, naglowek), czytnik)) return true;
    RaportOpakowan r;
    while (!czytnik.koniec()) {
        // The reports before the cut one have already been handed on, so the caller keeps results
        // from them even when this gives true.
        if (!CzytajRaportOpakowan(czytnik, r)) return true;
        raport(r);
    }
    return false;
}

OdczytZestawieniaOpakowan CzytajZestawienieOpakowan(QByteArray dane) {
    OdczytZestawieniaOpakowan wynik;
    ZestawienieOpakowan& z = wynik.zestawienie;
    wynik.urwany = PrzejdzZestawienieOpakowan(std::move(dane), z.naglowek,
                                              [&z](const RaportOpakowan& r) { z.raporty.push_back(r); });
    return wynik;
}

namespace {
// The header's count is written as the record holds it, not taken from the vector; whoever adds or
// removes lines must set it first.
void ZapiszRaport(PisarzRekordow& pisarz, const RaportOpakowan& r) {
    ZapiszRekord(pisarz, r.naglowek, Ksztalt::WierszNaRekord);
    for (const auto& p : r.pozycje) ZapiszRekord(pisarz, p, Ksztalt::WierszNaRekord);
}
}  // namespace

QByteArray ZapiszZestawienieOpakowan(const ZestawienieOpakowan& z) {
    QByteArray wynik;
    PisarzRekordow pisarz(wynik);
    ZapiszRekord(pisarz, z.naglowek, Ksztalt::WierszNaRekord);
    for (const auto& r : z.raporty) ZapiszRaport(pisarz, r);
    pisarz.zakoncz();
    return wynik;
}

QByteArray ZapiszRaportOpakowan(const RaportOpakowan& r) {
    QByteArray wynik;
    PisarzRekordow pisarz(wynik);
    ZapiszRaport(pisarz, r);
    pisarz.zakoncz();
    return wynik;
}

Sciezka SciezkaZestawieniaOpakowan(const QString& katalogFirmy, const QString& strona, const QString& skrot) {
    return ZnajdzSciezkeTworzac(katalogFirmy, QStringLiteral("Opakowania\\Op") + strona + skrot + QStringLiteral(".dta"));
}
// The "T" goes between side and short name: "S" and "ABC" give "OpSTABC.dta".
QString NazwaTymczasowaZestawieniaOpakowan(const QString& strona, const QString& skrot) {
    return QStringLiteral("Op") + strona + u'T' + skrot + QStringLiteral(".dta");
}
Sciezka SciezkaSlownikaOpakowan(const QString& katalogFirmy) {
    return ZnajdzSciezkeTworzac(katalogFirmy, u"Opakowania\\Slownik.dta");
}

// The ledger's path takes the short name in unchanged, so this check belongs before the path is
// built.
bool SkrotPartneraOpakowan(const QString& skrot, Dialogs& dialogs) {
    if (NazwaBezpieczna(skrot)) return true;
    dialogs.Komunikat(QStringLiteral("Brak skrótu partnera - popraw w zbiorze"), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral("Błąd danych"));
    return false;
}
