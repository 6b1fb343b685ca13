/*
 * Prints three listings from one month of the ledger journal: the journal table, the sales
 * register and the purchase register. The three printing functions follow one path: a start step
 * yields the period and a register, or nothing, which ends the run with an empty result; the
 * register is then given its journal reader and page counter, and a layout driver turns entries
 * into amounts. The two VAT registers also pass a closing routine that totals the printed entries,
 * taking amounts already worked out for the rows where it can. Rates are read from the state once
 * per printout, so rows and totals share them.
 */
#include "core/ledger/wydruk_dziennika_fk.h"

#include "core/books/kolumny_rejestrow.h"
#include "core/books/podzial_vat.h"
#include "core/books/wydruki_rejestrow.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/documents/dziennik_fk.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/okres_miesiaca.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"

#include <algorithm>
#include <iterator>

namespace {
using K = KwotaWydruku;

// The frame's steps after its own: the year file.
constexpr int kKrokRoku = 7;

// The indexes are field numbers of the record, not the numbers in the table's headings: the
// purchases come from field 9 while their heading reads 10.
KwotyKsiazki KwotyWpisuDziennika(const WpisKsiegi& w) {
    KwotyKsiazki k;
    k.s7 = K::Pola(w, 7), k.s8 = K::Pola(w, 8), k.zakup = K::Pola(w, 9), k.s10 = K::Pola(w, 10), k.s11 = K::Pola(w, 11);
    k.s12 = K::Pola(w, 12), k.s13 = K::Pola(w, 13);
    return k.zRazem();
}

// The journal's table: the wages in eleven characters, the other revenue before the remark.
const OdmianaKsiazki kDziennik{FormatKwoty11, u"!       -   ", u"    x      ", u"Wynagrodzen", u" Uwagi      ", false,
                               u"!-------------------------!-------------------------------------------!------------!------------!-------------!-----------!------------!",
                               u"!Sprzedaz(7) !  Przychod  !  Zakup (10) !     x     !Pozostale(14!",
                               u"!Pozostale(8)!  Razem(9)  !KosztyUbo(11)!Wyplaty(13)!RazemWydatki!"};

// ---- the sales register ----

struct StawkiFK {
    // Fractions, not percentages: a 23 % rate is held as 0.23, the form the vat() calls take.
    double A = 0, B = 0, C = 0;
};
StawkiFK StawkiStanu(const AppState& stan) {
    const auto& p = stan.parametry;
    return {UlamekDziesietny(p.UlamekVatA), UlamekDziesietny(p.UlamekVatB), UlamekDziesietny(p.UlamekVatC)};
}
// A constant, while the other three rates come from the parameters, so changing those leaves
// amounts at the former rate as they were.
constexpr double kStawka22 = 0.22;

// The sum is tested, not its sign or its parts: a correction of -50 passes, while 100 in field 7
// with -100 in field 8 does not.
bool WpisSprzedazyFK(const WpisKsiegi& w) { return !(K::Pola(w, 7) + K::Pola(w, 8)).zero(); }
// Letter case does not matter, but the text must begin with the phrase: "Raport fiskalny 5"
// matches, the same words after a leading space do not.
bool RaportFiskalnyFK(const WpisKsiegi& w) { return w.pole(6).tekst().toUpper().startsWith(u"RAPORT FISK"); }

// The nets of a sales entry by rate: A, B and C taxed at their fractions, the former 22 % at 0.22, the rate-D
// and exempt amount without VAT.
struct NettoSprzedazy {
    K a, b, c, n22, zero;
};
// Fields 18 to 23 and 24 to 29 are two groups in the same order, so a rate's second field lies six
// above its first: 22 and 28 for A, 20 and 26 for B. A field moved in one group has to move in the
// other.
NettoSprzedazy NettoWpisu(const WpisKsiegi& w) {
    return {K::Pola(w, 22) + K::Pola(w, 28), K::Pola(w, 20) + K::Pola(w, 26), K::Pola(w, 19) + K::Pola(w, 25),
            K::Pola(w, 21) + K::Pola(w, 27),
            K::Pola(w, 18) + K::Pola(w, 24) + K::Pola(w, 23) + K::Pola(w, 29)};
}
// The first group of fields alone, as the summary of an early month takes them.
NettoSprzedazy NettoPierwszejGrupy(const WpisKsiegi& w) {
    return {K::Pola(w, 22), K::Pola(w, 20), K::Pola(w, 19), K::Pola(w, 21), K::Pola(w, 18) + K::Pola(w, 23)};
}

// The revenue comes from fields 7 and 8, not from the sum of the nets, which serve only the VAT
// and their own columns. With 100 in field 7, 0 in field 8 and a net A of 100 at 0.23, the VAT is
// 23 and the gross 123. The gross is rounded, the fiscal report's gross is not.
KwotySprzedazy KwotySprzedazyFK(const WpisKsiegi& w, const NettoSprzedazy& n, const StawkiFK& s) {
    KwotySprzedazy k;
    k.nettoA = n.a, k.nettoB = n.b, k.nettoC = n.c, k.zeroZwNp = n.zero;
    k.s7 = K::Pola(w, 7);
    k.przychod = k.s7 + K::Pola(w, 8);
    k.vatA = n.a.vat(s.A);
    k.vatB = n.b.vat(s.B);
    k.vatC = n.c.vat(s.C);
    k.vat22 = n.n22.vat(kStawka22);
    k.vat = k.vatA + k.vatB + k.vatC + k.vat22;
    k.brutto = (k.przychod + k.vat).zaokraglona();
    k.raport = RaportFiskalnyFK(w);
    if (k.raport) k.bruttoRaportu = k.przychod + k.vat;
    return k;
}

// Both dash cells are eleven characters wide, like the ruled cells of the summary, and differ only
// in where the dash stands; another width would shift the columns after them.
const QString kKreskaS = QStringLiteral("!      -   ");
const QString kKreskaSC = QStringLiteral("!     -    ");
QString KS(K k) { return KomorkaKwoty(QStringLiteral("!"), FormatKwoty10, k, kKreskaS); }
QString KSC(K k) { return KomorkaKwoty(QStringLiteral("!"), FormatKwoty10, k, kKreskaSC); }

// The sales register's table: the whole day in its dates; line 2's one cell beyond the headings, the former 22 % VAT.
const OdmianaSprzedazy kSprzedaz{u"Kwota0%izw", u"WartSprzeB", u"!      -   ", true, -1};

// The entries and the printed flags are walked in parallel, so the flags must cover the whole
// list.
void ZakonczenieSprzedazy(Printer& p, const QString& m, const std::vector<WpisKsiegi>& wpisy,
                          const std::vector<char>& drukowane, const StawkiFK& s,
                          const AppState& stan, const OkresWydruku& o, const QString& txtRRRR,
                          const Wydrukowane<KwotySprzedazy>& wydrukowane) {
    // January and February of 2013 and before take each net from the first group alone.
    const bool pierwszaGrupa = LiczbaCalkowita(o.rrrr).value_or(0) <= 2013 && o.miesiac <= 2;
    NettoSprzedazy n;
    K vA, vB, vC, v22, vat, brutto, raport;
    int liczba = 0;
    for (std::size_t i = 0; i < wpisy.size(); ++i) {
        if (!drukowane[i]) continue;
        const WpisKsiegi& w = wpisy[i];
        // Counts printed entries from 1 and must advance before the lookup below: if the entries
        // at indexes 0 and 2 were printed, they are numbers 1 and 2.
        ++liczba;
        const auto wylicz = [&] { return KwotySprzedazyFK(w, pierwszaGrupa ? NettoPierwszejGrupy(w) : NettoWpisu(w), s); };
        // A printed entry's values are those of its nets as printed, which an early month's are not.
        const KwotySprzedazy k = pierwszaGrupa ? wylicz() : wydrukowane.wartosci(liczba, wylicz);
        n.a += k.nettoA, n.b += k.nettoB, n.c += k.nettoC, n.zero += k.zeroZwNp;
        vA += k.vatA, vB += k.vatB, vC += k.vatC, v22 += k.vat22, vat += k.vat;
        // The total takes the unrounded gross, not k.brutto, so roundings of single entries do not
        // add up in it.
        brutto += k.przychod + k.vat;
        if (k.raport) raport += k.s7 + k.vat;
    }
    const auto& st = stan.parametry.StawkiVat;
    // The 39 spaces stand for the two left columns, which the summary leaves blank, so its first
    // bar falls under the third bar of the double rule.
    const QString P39(39, u' ');
    const QString kreski = P39 + QStringLiteral("!-------------------------------!----------!----------!----------!----------!----------!");
    p.Linia(m + QStringLiteral("!=================!====================!===============================!==========!==========!==========!==========!==========!"));
    p.Linia(m + P39 + QStringLiteral("!                               !Kwota0%iZw!WartSprzeB! Netto ") + st[VatA] +
            QStringLiteral("%!  Netto ") + st[VatB] + QStringLiteral("%!Netto   ") + st[VatC] + QStringLiteral("%!"));
    p.Linia(m + P39 + QStringLiteral("! Posumowanie miesiaca          !BSprzBrutt!VATnalezny! VAT ") + st[VatA] +
            QStringLiteral("%  !  VAT ") + st[VatB] + QStringLiteral("%  ! Vat  ") + st[VatC] + QStringLiteral("%  !"));
    p.Linia(m + kreski);
    p.Linia(m + P39 + QStringLiteral("!    RAZEM pozycji=") + FormatLiczby5(liczba) + QString(8, u' ') + KS(n.zero) + KS(brutto) +
            KS(n.a) + KS(n.b) + KSC(n.c) + u'!');
    // Six amounts under five headings: the last cell is the VAT at the former 22 %, for which the
    // dashed rule has a column but the heading lines have no title.
    p.Linia(m + P39 + QStringLiteral("!         ") + DoLewej(NazwaMiesiaca(o.miesiac), 15) + txtRRRR + QStringLiteral("r. ") +
            KS(raport) + KS(vat) + KS(vA) + KS(vB) + KS(vC) + KSC(v22) + u'!');
    p.Linia(m + kreski);
    p.Linia(QString());
    p.Linia(QString());
}

// ---- the purchase register ----

bool WpisZakupuFK(const WpisKsiegi& w) { return !(K::Pola(w, 9) + K::Pola(w, 10) + K::Pola(w, 11) + K::Pola(w, 13)).zero(); }

// The values of a listed purchase entry: the goods split only when field 9 is not 0, the cost part only when
// the costs are not 0.
WartosciZakupu KwotyZakupu(const WpisKsiegi& w, const StawkiFK& s) {
    WartosciZakupu k;
    // Every amount read once, in the order the values first take them.
    const K p9 = K::Pola(w, 9);
    // Field 9 alone decides this; when it is 0 the goods nets and their VAT keep their initial
    // values, whatever fields 18 to 23 hold.
    k.czescTowarowa = !p9.zero();
    if (k.czescTowarowa) {
        k.nettoA = K::Pola(w, 22), k.nettoB = K::Pola(w, 20), k.nettoC = K::Pola(w, 19), k.netto0 = K::Pola(w, 18);
        k.zwolnione = K::Pola(w, 23);
        k.vatA = k.nettoA.vat(s.A), k.vatB = k.nettoB.vat(s.B), k.vatC = k.nettoC.vat(s.C), k.vat22 = K::Pola(w, 21).vat(kStawka22);
    }
    // Field 12 is left out here, as it is in the test that admits an entry to this register.
    const K koszty = K::Pola(w, 10) + K::Pola(w, 11) + K::Pola(w, 13);
    if (!koszty.zero()) {
        const K p28 = K::Pola(w, 28);
        K kA = p28.vat(s.A);
        // (a text of digits: its stored bytes are its text)
        if (!p28.zero() && w.pole(33).wartoscBajty() == "50") {
            // Only the rate-A VAT of the costs is halved: 1000 in field 28 at 0.23 gives 230, of
            // which 115 is kept. The VAT on fields 25 to 27 stays whole.
            kA = kA.polowa();
            k.uwagi = QStringLiteral("-50%Vat ");
        }
        const K p26 = K::Pola(w, 26), p25 = K::Pola(w, 25), p27 = K::Pola(w, 27);
        const K vat = kA + p26.vat(s.B) + p25.vat(s.C) + p27.vat(kStawka22);
        // Costs of 500 without VAT go whole to the untaxed column. Negative costs without VAT take
        // the other branch, where the amount comes from fields 25 to 28.
        if (vat.zero() && koszty.dodatnia()) {
            k.kosztNieopodatkowany = koszty;
        } else {
            k.vatKosztow = vat;
            // Each net is rounded before the adding, so this can differ from the rounded sum.
            k.kosztOpodatkowany = p26.zaokraglona() + p28.zaokraglona() + p27.zaokraglona() + p25.zaokraglona();
        }
    }
    k.netto = koszty + p9;
    k.doOdliczenia = k.vatA + k.vatB + k.vatC + k.vat22 + k.vatKosztow;
    // The gross holds only the deductible VAT: costs of 1000 with a halved VAT of 115 give 1115,
    // not 1230.
    k.brutto = (k.doOdliczenia + k.netto).zaokraglona();
    return k;
}

// The purchase register's table: both dates to the left but item 14's last five characters to the right, the
// exempt net headed "NettoZwol", an empty line before the head.
const OdmianaZakupow kZakupy{Wyrownanie::DoLewej, Wyrownanie::DoLewej, Wyrownanie::DoPrawej, u"NettoZwol", true};

void ZakonczenieZakupow(Printer& p, const QString& m, int porzadkowy, const std::vector<WpisKsiegi>& wpisy,
                        const std::vector<char>& drukowane,
                        const StawkiFK& s, const AppState& stan, const OkresWydruku& o, const QString& txtRRRR,
                        const Wydrukowane<WartosciZakupu>& wydrukowane) {
    WartosciZakupu z;
    int kolejny = 0;
    for (std::size_t i = 0; i < wpisy.size(); ++i) {
        if (!drukowane[i]) continue;
        const WpisKsiegi& w = wpisy[i];
        // The number passed is the entry's place among the printed ones, from 1, not its index in
        // the list.
        const WartosciZakupu k = wydrukowane.wartosci(++kolejny, [&] { return KwotyZakupu(w, s); });
        z.nettoA += k.nettoA, z.nettoB += k.nettoB, z.nettoC += k.nettoC, z.netto0 += k.netto0, z.zwolnione += k.zwolnione;
        z.vatA += k.vatA, z.vatB += k.vatB, z.vatC += k.vatC, z.vat22 += k.vat22;
        z.kosztOpodatkowany += k.kosztOpodatkowany, z.kosztNieopodatkowany += k.kosztNieopodatkowany;
        z.vatKosztow += k.vatKosztow;
        z.netto += k.netto;
    }
    const K vat = z.vatA + z.vatB + z.vatC + z.vat22 + z.vatKosztow;
    // Rounded once, on the month's totals, instead of adding the rounded gross of the entries.
    const K brutto = (z.netto + vat).zaokraglona();
    // The values in braces go by position, so their order must match what the footer expects. The
    // second is the net less the untaxed costs: 1500 with 500 untaxed gives 1000. The former 22 %
    // VAT goes in only within the VAT total.
    DrukujStopkeZakupow(p, m, porzadkowy, o.miesiac, txtRRRR, stan,
                        {z.netto, z.netto - z.kosztNieopodatkowany, z.nettoA, z.nettoB, z.nettoC, z.netto0, z.kosztOpodatkowany,
                         z.kosztNieopodatkowany, brutto, vat, z.vatA, z.vatB, z.vatC, z.zwolnione, z.vatKosztow},
                        QStringLiteral("Netto Zw "));
}
}  // namespace

// A month without entries still counts as one page.
int StronyDziennikaFK(int wpisy) { return std::max(1, StronyRejestru(wpisy)); }

namespace {
// The register reads its entries from the journal file of the printout's month and counts its pages.
void CzytajDziennikWydruku(RejestrWydruku& r, const AppState& stan, const OkresWydruku& o) {
    OkresMiesiaca okres;
    okres.miesiac = o.miesiac;
    // A year that is not a whole number becomes 0 instead of stopping the printout here.
    okres.rok = LiczbaCalkowita(o.rrrr).value_or(0);
    // The journal's location is settled now and held by value, because the reader outlives this
    // function's locals; the entries are read only when the register calls it.
    r.miesiac = [dziennik = DziennikFKOkresu(KatalogFirmy(stan), okres, stan.parametry.OkresZmianyUkladu)] {
        return CzytajMiesiacWydruku(dziennik);
    };
    r.strony = StronyDziennikaFK;
}
}  // namespace

WynikWydrukuRejestru DrukujDziennikFK(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno) {
    std::optional<PoczatekKsiazki> poczatek = ZacznijKsiazke(stan, uslugi.dialogs, okno, kKrokRoku);
    if (!poczatek) return {};
    // Points into the optional, which must therefore stay filled until the printing returns.
    const OkresWydruku* const o = &poczatek->okres;
    RejestrWydruku& r = poczatek->rejestr;
    r.nazwaFirmy = poczatek->rok.nazwaFirmy;
    CzytajDziennikWydruku(r, stan, *o);
    r.wierszWersji = false;
    return DrukujKsiazkeZUkladu(stan, uslugi, *poczatek, kDziennik, okno.txtMM, okno.txtRRRR, KwotyWpisuDziennika);
}

WynikWydrukuRejestru DrukujSprzedazFK(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno) {
    std::optional<PoczatekRejestru> p = ZacznijSprzedazVat(
        stan, uslugi.dialogs, okno, QStringLiteral("Czy chcesz drukowac zakończenie VAT sprzedaży ?"), WpisSprzedazyFK);
    if (!p) return {};
    const OkresWydruku* const o = &p->okres;
    CzytajDziennikWydruku(p->rejestr, stan, *o);
    const StawkiFK s = StawkiStanu(stan);
    // The closing's own p is the printer and hides the register's p, so the period is reached
    // through o. Both lambdas capture locals by reference and must not be called after this
    // function returns.
    return DrukujZUkladu(stan, uslugi, *o, p->rejestr, UkladSprzedazy(kSprzedaz), okno.txtMM,
                         [&](const WpisKsiegi& w) { return KwotySprzedazyFK(w, NettoWpisu(w), s); },
                         [&](Printer& p, const QString& m, int, const auto& wpisy, const auto& drukowane, const auto& wydrukowane) {
                             ZakonczenieSprzedazy(p, m, wpisy, drukowane, s, stan, *o, okno.txtRRRR, wydrukowane);
                         });
}

WynikWydrukuRejestru DrukujZakupyFK(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno) {
    std::optional<PoczatekRejestru> p = ZacznijZakupyVat(stan, uslugi.dialogs, okno, WpisZakupuFK);
    if (!p) return {};
    const OkresWydruku* const o = &p->okres;
    CzytajDziennikWydruku(p->rejestr, stan, *o);
    const StawkiFK s = StawkiStanu(stan);
    return DrukujZUkladu(stan, uslugi, *o, p->rejestr, UkladZakupow(kZakupy), okno.txtMM, [&](const WpisKsiegi& w) { return KwotyZakupu(w, s); },
                         [&](Printer& p, const QString& m, int n, const auto& wpisy, const auto& drukowane, const auto& wydrukowane) {
                             // Unlike the sales closing, this one passes on the number n it
                             // receives, which the purchase footer takes.
                             ZakonczenieZakupow(p, m, n, wpisy, drukowane, s, stan, *o, okno.txtRRRR, wydrukowane);
                         });
}
