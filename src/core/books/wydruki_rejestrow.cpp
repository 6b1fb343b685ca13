/*
 * Works out and prints a month's tax book, sales VAT register and purchase VAT register. Each
 * Drukuj function first asks a Zacznij function for the start (period, titles, the test for
 * entries to print) and returns an empty result when it gets nothing. It then fetches the VAT
 * rates of that period and hands the shared printing template a function that turns an entry into
 * row amounts; the two VAT registers also hand over one that prints the month's ending. Amounts
 * are read from an entry by item number into KwotaWydruku and stay in that type through the sums.
 * Entries marked "50" in item 33 are car entries, whose rate-A VAT is halved.
 */
#include "core/books/wydruki_rejestrow.h"

#include "core/books/kolumny_rejestrow.h"
#include "core/books/miesiac_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/program.h"
#include "core/common/teksty.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {
using K = KwotaWydruku;

// Field n's text equals the ASCII `tekst`: compared on the stored bytes, one for each character.
bool Rowne(const WpisKsiegi& w, int n, const char* tekst) { return w.pole(n).wartoscBajty() == QByteArrayView(tekst); }
QString F5(double n) { return FormatLiczby5(n); }

// The rates are asked for the printed period and not for the working date, so a month printed
// later still gets the rates of its own time.
StawkiWydruku Stawki(const AppState& stan, const OkresWydruku& o) {
    const KontekstKsiegi k = KontekstKsiegiOkresu(stan, o.okres());
    return {k.A, k.B, k.C};
}

// ---- the tax book ----

RokWydrukuKsiegi CzytajRokKsiazki(const AppState& stan, const OkresWydruku& o) {
    const Sciezka plik = PlikKsiegiRocznej(KatalogFirmy(stan), o.rrrr);
    const KsiegaRoczna rok = CzytajKsiegeRoczna(plik);
    RokWydrukuKsiegi r;
    r.nazwaFirmy = rok.naglowek.NazwaPodatnika.tekst();
    r.nazwisko = rok.naglowek.NazwiskoPodatnika.tekst();
    r.imie = rok.naglowek.ImiePodatnika.tekst();
    // Held as the number before the month's first entry, so that adding a row's position from 1
    // gives its number: if the month starts at 41, this is 40 and the first row gets 41.
    r.przedMiesiacem = PierwszyNumerMiesiaca(rok, o.miesiac, plik.pelna()) - 1;
    return r;
}

// Items 7 to 13 go into the columns as read, and a car entry then has the half of its VAT that
// cannot be deducted added to the purchases, because that half is a cost. Only rate A is needed,
// since the halving concerns items 22 and 28 alone.
KwotyKsiazki KwotyWpisuKsiazki(const WpisKsiegi& w, double A, const QString& rok) {
    KwotyKsiazki k;
    // A tax-free correction leaves s7 and s8 at zero and is marked by the flag instead, so its
    // revenue does not enter the revenue columns computed here.
    k.korektaTaxFree = Rowne(w, 6, "KorTAXFREE");
    if (!k.korektaTaxFree) {
        k.s7 = K::Pola(w, 7);
        k.s8 = K::Pola(w, 8);
    }
    k.zakup = K::Pola(w, 9);
    k.s10 = K::Pola(w, 10);
    k.s11 = K::Pola(w, 11);
    k.s12 = K::Pola(w, 12);
    k.s13 = K::Pola(w, 13);
    if (Rowne(w, 33, "50")) {
        const K n22 = K::Pola(w, 22), n28 = K::Pola(w, 28);
        if (!n22.zero()) {
            // With item 22 at 1000.00 and A at 0.23 the VAT is 230.00, so 115.00 is added to the
            // purchases.
            k.zakup += n22.vat(A).polowa();
            k.uwagi = QStringLiteral("+ 50% Vat");
        }
        if (!n28.zero()) {
            // The year is compared as text, which orders correctly as long as it has four digits.
            // The remark set here replaces the one from item 22 when an entry has both nets.
            if (rok < u"2019") {
                k.zakup += n28.vat(A).polowa();
                k.uwagi = QStringLiteral("+50%Vat");
            } else {
                // From 2019 the purchases are left as they are for item 28 and the remark alone
                // marks the entry.
                k.uwagi = QStringLiteral("+50%Vat*75%");
            }
        }
    }
    return k.zRazem();
}

// The tax book's table: the wages in ten characters, the remark before the other revenue.
const OdmianaKsiazki kKsiazka{FormatKwoty10, u"!      -   ", u"    x     ", u"Wynagrodze", u"   Uwagi    ", true,
                              u"!-------------------------!-------------------------------------------!------------!------------!-------------!----------!------------!",
                              u"!Sprzedaz(7) !PrzychodRaze!  Zakup (10) !    x     !Pozostale(14!",
                              u"!            !PozostałeSpr!KosztyUbo(11)!Wyplaty(13!RazemWydatki!"};

// ---- the sales register ----

bool RaportFiskalny(const WpisKsiegi& w) {
    // The kind's first eleven characters in capitals; a letter of the code page outside ASCII has no ASCII capital.
    const QByteArrayView b = w.pole(6).wartoscBajty().first(std::min<qsizetype>(w.pole(6).wartoscBajty().size(), 11));
    // The length is checked before the letters: "Raport" is too short and fails, while "Raport
    // fiskalny" is cut to eleven characters and matches.
    constexpr QByteArrayView kRaport("RAPORT FISK");
    if (b.size() != kRaport.size()) return false;
    for (qsizetype i = 0; i < b.size(); ++i) {
        const char c = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
        if (c != kRaport[i]) return false;
    }
    return true;
}

// The net of a rate is the sum of two items, one from each group of the entry (22 and 28 for rate
// A). The gross is built from the revenue in items 7 and 8 plus the VAT, not from the nets by
// rate: item 7 and item 22 both at 100.00 with A at 0.23 give VAT 23.00 and gross 123.00.
KwotySprzedazy KwotyWierszaSprzedazy(const WpisKsiegi& w, const StawkiWydruku& s) {
    KwotySprzedazy k;
    k.s7 = K::Pola(w, 7);
    k.przychod = k.s7 + K::Pola(w, 8);
    const K nettoRazem = k.przychod;
    k.nettoA = K::Pola(w, 22) + K::Pola(w, 28);
    k.nettoB = K::Pola(w, 20) + K::Pola(w, 26);
    k.nettoC = K::Pola(w, 19) + K::Pola(w, 25);
    const K netto22 = K::Pola(w, 21) + K::Pola(w, 27);
    k.zeroZwNp = K::Pola(w, 18) + K::Pola(w, 24) + K::Pola(w, 23) + K::Pola(w, 29) + K::Pola(w, 31) + K::Pola(w, 34);
    k.vatA = k.nettoA.vat(s.A);
    k.vatB = k.nettoB.vat(s.B);
    k.vatC = k.nettoC.vat(s.C);
    k.vat22 = netto22.vat(0.22);
    k.vat = k.vatA + k.vatB + k.vatC + k.vat22;
    k.brutto = (nettoRazem + k.vat).zaokraglona();
    k.raport = RaportFiskalny(w);
    // A fiscal report keeps its gross unrounded here, beside the rounded one in brutto; for other
    // entries the field stays at its default.
    if (k.raport) k.bruttoRaportu = nettoRazem + k.vat;
    return k;
}

// Items 7 and 8 are tested one by one, so an entry with 100.00 and -100.00 is still printed. A
// tax-free correction is printed even with both at zero.
bool WpisSprzedazy(const WpisKsiegi& w) { return Rowne(w, 6, "KorTAXFREE") || !K::Pola(w, 7).zero() || !K::Pola(w, 8).zero(); }

// Both texts are a bar and ten characters, as wide as a column of the table, and differ only in
// where the dash stands. A change of length would shift the columns to their right.
const QString kKreskaS = QStringLiteral("!      -   ");
const QString kKreskaSC = QStringLiteral("!     -    ");
QString KS(K k) { return KomorkaKwoty(QStringLiteral("!"), FormatKwoty10, k, kKreskaS); }
QString KSC(K k) { return KomorkaKwoty(QStringLiteral("!"), FormatKwoty10, k, kKreskaSC); }

// The sales register's table: the issue date of the day's first two characters.
const OdmianaSprzedazy kSprzedaz{u"Kwo0%Zw+Np", u"BruttoSprz", u"!     -    ", false, 2};

// Sums the month from the entries themselves, not from the printed rows, and prints the summary
// box and the line with the tax due.
void ZakonczenieSprzedazy(Printer& p, const QString& m, const std::vector<WpisKsiegi>& wpisy, const OkresWydruku& o,
                          const StawkiWydruku& s, const AppState& stan) {
    // Early periods kept their split in the first group alone.
    const bool wczesny = LiczbaCalkowita(o.rrrr).value_or(0) <= 2013 && o.miesiac < 3;
    K nA, nB, nC, nD, nZw, nNp, vA, vB, vC, v22, raport, brutto;
    int porzadkowy = 0;
    for (const WpisKsiegi& w : wpisy) {
        const K przychod = K::Pola(w, 7) + K::Pola(w, 8);
        // The test is on the sum of items 7 and 8, so an entry whose two revenues cancel out adds
        // nothing and is not counted in porzadkowy.
        if (przychod.zero()) continue;
        ++porzadkowy;
        K a, b, c, d, zw, np, n22;
        // In this branch items 24 to 29 stay out of the split and therefore out of the VAT worked
        // out from it, while przychod still takes items 7 and 8 in full.
        if (wczesny) {
            a = K::Pola(w, 22), b = K::Pola(w, 20), c = K::Pola(w, 19), d = K::Pola(w, 18);
            zw = K::Pola(w, 23), np = K::Pola(w, 31), n22 = K::Pola(w, 21);
        } else {
            a = K::Pola(w, 22) + K::Pola(w, 28), b = K::Pola(w, 20) + K::Pola(w, 26);
            c = K::Pola(w, 19) + K::Pola(w, 25), d = K::Pola(w, 18) + K::Pola(w, 24);
            // Item 31 is put into zw here and np stays zero. The RAZEM line prints nD + nZw + nNp
            // together, so its total does not depend on which of the two holds the item.
            zw = K::Pola(w, 23) + K::Pola(w, 29) + K::Pola(w, 31), n22 = K::Pola(w, 21) + K::Pola(w, 27);
        }
        // The VAT is worked out entry by entry and then added up, not taken from the month's net.
        const K va = a.vat(s.A), vb = b.vat(s.B), vc = c.vat(s.C), vd22 = n22.vat(0.22);
        nA += a, nB += b, nC += c, nD += d, nZw += zw, nNp += np;
        vA += va, vB += vb, vC += vc, v22 += vd22;
        if (RaportFiskalny(w)) raport += K::Pola(w, 7) + va + vb + vc;
        brutto += va + vb + vc + przychod;
    }
    const auto& st = stan.parametry.StawkiVat;
    const QString P39(39, u' ');
    // The net at 0 %, exempt and untaxed is left out because it has its own column next to this
    // one.
    const K netto = nA + nB + nC;
    p.Linia(m + QStringLiteral("! Wersja ") + TekstWersji());
    p.Linia(m + QStringLiteral("!=================!====================!====================!==========!==========!==========!==========!==========!==========!"));
    p.Linia(m + P39 + QStringLiteral("!                    !RazemSprze!Kwota0%iZw!WartSprzeB! Netto ") + st[VatA] +
            QStringLiteral("%!  Netto ") + st[VatB] + QStringLiteral("%!Netto   ") + st[VatC] + QStringLiteral("%!"));
    p.Linia(m + P39 + QStringLiteral("!Posumowanie miesiaca!  Netto   !BSprzBrutt!VATnalezny! VAT ") + st[VatA] +
            QStringLiteral("%  !  VAT ") + st[VatB] + QStringLiteral("%  ! Vat  ") + st[VatC] + QStringLiteral("%  !"));
    p.Linia(m + P39 + QStringLiteral("!--------------------!----------!----------!----------!----------!----------!----------!"));
    p.Linia(m + P39 + QStringLiteral("!RAZEM pozycji=") + F5(porzadkowy) +
            KomorkaKwoty(QStringLiteral("!"), FormatKwoty11, netto, QStringLiteral("      -     ")) + KS(nD + nZw + nNp) +
            KS(brutto) + KS(nA) + KS(nB) + KSC(nC) + u'!');
    p.Linia(m + P39 + u'!' + DoLewej(NazwaMiesiaca(o.miesiac), 14) + o.rrrr + QStringLiteral("r.!          ") + KS(raport) +
            KS(vA + vB + vC + v22) + KS(vA) + KS(vB) + KSC(vC) + u'!');
    p.Linia(m + P39 + QStringLiteral("!-------------------------------!----------!----------!----------!----------!----------!"));
    p.Linia(QString());
    p.Linia(QString());
    p.Linia(QString());
    p.Linia(m + QStringLiteral(" Kwota podatku należnego  = ") + FormatKwoty10((vA + vB + vC).zl()) + QStringLiteral(" PLN"));
    p.Linia(QString());
}

// ---- the purchase register ----

// The purchase register's table: the issue date as it stands, the date received to the right, the exempt and
// untaxed net headed "NettoZwNp".
const OdmianaZakupow kZakupy{Wyrownanie::Bez, Wyrownanie::PoczatekDoPrawej, Wyrownanie::PoczatekDoPrawej, u"NettoZwNp", false};

// Prints the month's footer of the purchase register. The flags in drukowane run parallel to
// wpisy, so both must have the same length and order.
void ZakonczenieZakupow(Printer& p, const QString& m, int porzadkowy, const std::vector<WpisKsiegi>& wpisy,
                        const std::vector<char>& drukowane,
                        const OkresWydruku& o, const StawkiWydruku& s, const AppState& stan,
                        const Wydrukowane<WartosciZakupu>& wydrukowane) {
    WartosciZakupu sum;
    // The deductible half of the rate-A VAT of the month, as the month summary of the book counts it.
    const KontekstKsiegi kontekst = KontekstKsiegiOkresu(stan, o.okres());
    PodsumowanieKsiegi podsumowanie;
    // Counts the printed entries from 1, since wydrukowane is asked by position among those and
    // not by position in wpisy. It may advance only after the check of drukowane, or later entries
    // would be paired with another entry's values.
    int kolejny = 0;
    for (std::size_t i = 0; i < wpisy.size(); ++i) {
        const WpisKsiegi& w = wpisy[i];
        // Only an entry with the car mark has a halved VAT to add; the summary of any other adds nothing to it.
        if (Rowne(w, 33, "50")) PodsumujWpis(w, kontekst, podsumowanie);
        // This check comes after the car summary on purpose: a car entry that is not printed still
        // counts in the month's halved VAT, though not in the column sums.
        if (!drukowane[i]) continue;
        // The function passed along works the values out from the entry with the same rates and
        // year as the row, so both ways must give equal amounts.
        const WartosciZakupu z = wydrukowane.wartosci(++kolejny, [&] { return WartosciWpisuZakupu(w, s, o.rrrr); });
        sum.netto += z.netto;
        sum.nettoA += z.nettoA, sum.nettoB += z.nettoB, sum.nettoC += z.nettoC, sum.netto0 += z.netto0;
        sum.zwolnione += z.zwolnione;
        sum.vatA += z.vatA, sum.vatB += z.vatB, sum.vatC += z.vatC, sum.vat22 += z.vat22;
        sum.kosztOpodatkowany += z.kosztOpodatkowany, sum.kosztNieopodatkowany += z.kosztNieopodatkowany;
        sum.vatKosztow += z.vatKosztow;
    }
    const K doOdliczenia = sum.vatA + sum.vatB + sum.vat22 + sum.vatC + sum.vatKosztow;
    // Everything except the costs without VAT counts as taxed: a net of 500.00 with 200.00 of such
    // costs gives 300.00.
    const K opodatkowane = (sum.netto - sum.kosztNieopodatkowany).zaokraglona();
    // The gross is rounded once from the month's sums, so it can differ slightly from the rounded
    // gross amounts of the rows added up.
    const K brutto = (sum.netto + doOdliczenia).zaokraglona();
    DrukujStopkeZakupow(p, m, porzadkowy, o.miesiac, o.rrrr, stan,
                        {sum.netto, opodatkowane, sum.nettoA, sum.nettoB, sum.nettoC, sum.netto0, sum.kosztOpodatkowany,
                         sum.kosztNieopodatkowany, brutto, doOdliczenia, sum.vatA, sum.vatB, sum.vatC,
                         sum.zwolnione, sum.vatKosztow},
                        QStringLiteral("NettoZwNp"));
    p.Linia(m + QStringLiteral(" Kwota VAT podatku naliczonego do odliczenia =  ") + TekstLiczby(doOdliczenia.zaokraglona().zl()) + u' ');
    // The amount comes from the book's month summary, not from the sums above, and its line is
    // left out when there is no halved VAT.
    const double polowa = podsumowanie.polowaVatSamochodu;
    if (polowa > 0)
        p.Linia(m + QStringLiteral(" W tym kwota - Vat 50% do odliczenia =  ") + TekstLiczby(KwotaZaokraglona(polowa)) + u' ');
    p.Linia(QString());
}
}  // namespace

// Items 9, 10, 11 and 13 are tested as one sum, so amounts that cancel out do not print an entry,
// unless its kind is one of the two corrections. Item 12 has no part in the test.
bool WpisZakupu(const WpisKsiegi& w) {
    return !(K::Pola(w, 9) + K::Pola(w, 10) + K::Pola(w, 11) + K::Pola(w, 13)).zero() || Rowne(w, 6, "KorZakupVAT") ||
           Rowne(w, 6, "KorPozZakVAT");
}

// Works in two independent parts: goods (item 9 with the nets in items 18 to 23 and 31) and costs
// (items 10, 11 and 13 with the nets in items 25 to 28). A part that is closed leaves its fields
// at their defaults, even if its net items hold amounts. The car mark halves VAT at rate A alone.
WartosciZakupu WartosciWpisuZakupu(const WpisKsiegi& w, const StawkiWydruku& s, const QString& rok) {
    WartosciZakupu z;
    const bool samochod = Rowne(w, 33, "50");
    // The amounts the values are made of, each read once.
    const K p9 = K::Pola(w, 9), p10 = K::Pola(w, 10), p11 = K::Pola(w, 11);
    // The two correction kinds open this part even when item 9 is zero, since they can change the
    // VAT without changing the purchase value.
    z.czescTowarowa = !p9.zero() || Rowne(w, 6, "KorZakupVAT") || Rowne(w, 6, "KorPozZakVAT");
    if (z.czescTowarowa) {
        z.nettoA = K::Pola(w, 22), z.nettoB = K::Pola(w, 20), z.nettoC = K::Pola(w, 19), z.netto0 = K::Pola(w, 18);
        z.zwolnione = K::Pola(w, 23) + K::Pola(w, 31);
        z.vatA = z.nettoA.vat(s.A);
        if (!z.vatA.zero() && samochod) {
            z.vatA = z.vatA.polowa();
            z.uwagi = QStringLiteral("-50% Vat");
        }
        z.vatB = z.nettoB.vat(s.B);
        z.vat22 = K::Pola(w, 21).vat(0.22);
        z.vatC = z.nettoC.vat(s.C);
    }
    // A copy that the car rule below may replace. The condition that follows sees the amount as
    // stored, while the cost and the final net use the replaced one.
    K pole13 = K::Pola(w, 13);
    K vatKosztuA;
    if (!(p10 + p11 + pole13).zero()) {
        const K n28 = K::Pola(w, 28);
        if (!n28.zero() && samochod) {
            // With item 28 at 1000.00 and A at 0.23 the deductible half is 115.00, and pojazd is
            // 1000.00 + 115.00 = 1115.00. The deductible half follows the period's rate, but the
            // half added to the net is fixed at 23 %.
            vatKosztuA = n28.vat(s.A).polowa();
            // The net with the half of a 23 % VAT that is not deducted.
            const K pojazd = n28 + n28.razy(23 * 50, 100 * 100);
            // Item 13 as stored is dropped here in favour of the amount computed from item 28. The
            // remark also replaces one set by the goods part.
            if (rok < u"2019") {
                pole13 = pojazd;
                z.uwagi = QStringLiteral("+50%VAT");
            } else {
                // From 2019 three quarters of the car cost count: 1115.00 becomes 836.25, and with
                // the VAT of 115.00 the gross is 951.25 if the entry holds nothing else.
                pole13 = pojazd.razy(3, 4).zaokraglona();
                z.uwagi = QStringLiteral("50%VAT*75%");
            }
        } else if (!n28.zero()) {
            vatKosztuA = n28.vat(s.A);
        }
        const K vatKosztuB = K::Pola(w, 26).vat(s.B), vatKosztu22 = K::Pola(w, 27).vat(0.22), vatKosztuC = K::Pola(w, 25).vat(s.C);
        const K koszt = p10 + p11 + pole13;
        const K vatKosztu = vatKosztuB + vatKosztuA + vatKosztuC + vatKosztu22;
        // A cost is never split between the two columns: any VAT on it sends the whole amount to
        // the taxed one, where it is rounded, and without VAT it goes unrounded to the other.
        if (vatKosztu.zero() && !koszt.zero()) {
            z.kosztNieopodatkowany = koszt;
        } else {
            z.kosztOpodatkowany = koszt.zaokraglona();
            z.vatKosztow = vatKosztu;
        }
    }
    // Both sums come last because the halved VAT and the replaced item 13 must already be in
    // place; only the gross is rounded.
    z.doOdliczenia = z.vatA + z.vatB + z.vatC + z.vat22 + z.vatKosztow;
    z.netto = p9 + p10 + p11 + pole13;
    z.brutto = (z.doOdliczenia + z.netto).zaokraglona();
    return z;
}

// The steps run in the order the user meets them: printer, period, year file. An empty result
// means the printing must not go on.
std::optional<PoczatekKsiazki> ZacznijKsiazke(const AppState& stan, Dialogs& d, const OknoWydrukuKsiegi& okno, int krokRoku) {
    if (!SprawdzDrukarke(d)) return {};
    PoczatekKsiazki p;
    RejestrWydruku& r = p.rejestr;
    r.tytulWyboru = QStringLiteral("Drukowanie stron ksiegi przychodów-rozchodów");
    const std::optional<OkresWydruku> o = OkresZOkna(okno, d, r.tytulWyboru);
    if (!o) return {};
    p.okres = *o;
    // Only a Blad is turned into a message, under the caller's step number, since the same start
    // serves books that count their steps differently.
    try {
        p.rok = CzytajRokKsiazki(stan, *o);
    } catch (const Blad& b) {
        PokazBladRejestru(d, b, krokRoku);
        return {};
    }
    r.tytul = QStringLiteral(" Ksiega przychodow i rozchodow ");
    r.pytanie = QStringLiteral("Czy chcesz drukowac zakończenie Ksiegi Przychodów-Rozchodów ?");
    r.tytulPytania = QStringLiteral("Druk Ksiegi Przychodów-Rozchodów");
    r.nazwisko = p.rok.nazwisko;
    r.imie = p.rok.imie;
    // The book prints the month's entries without exception, so a row's position is also the
    // entry's position in the month.
    r.drukuje = [](const WpisKsiegi&) { return true; };
    return p;
}

namespace {
// The common end of both register starts: r is taken by value, given its test for entries once the
// period is known, and moved into the result.
std::optional<PoczatekRejestru> ZacznijRejestr(RejestrWydruku r, Dialogs& d, const OknoWydrukuKsiegi& okno,
                                               std::function<bool(const WpisKsiegi&)> drukuje) {
    const std::optional<OkresWydruku> o = OkresZOkna(okno, d, r.tytulWyboru);
    if (!o) return {};
    r.drukuje = std::move(drukuje);
    return PoczatekRejestru{*o, std::move(r)};
}
}  // namespace

std::optional<PoczatekRejestru> ZacznijSprzedazVat(const AppState& stan, Dialogs& d, const OknoWydrukuKsiegi& okno,
                                                 const QString& pytanie, std::function<bool(const WpisKsiegi&)> drukuje) {
    return ZacznijRejestr(RejestrSprzedazyVat(stan, pytanie), d, okno, std::move(drukuje));
}

std::optional<PoczatekRejestru> ZacznijZakupyVat(const AppState& stan, Dialogs& d, const OknoWydrukuKsiegi& okno,
                                                std::function<bool(const WpisKsiegi&)> drukuje) {
    // Asked before the period is read, so a refusal here ends the printout without any question
    // about the month.
    if (!SprawdzDrukarke(d)) return {};
    return ZacznijRejestr(RejestrZakupowVat(stan), d, okno, std::move(drukuje));
}

WynikWydrukuRejestru DrukujKsiazke(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno) {
    std::optional<PoczatekKsiazki> poczatek = ZacznijKsiazke(stan, uslugi.dialogs, okno, 10);
    if (!poczatek) return {};
    // Points into poczatek, which therefore has to stay in place until the printing returns.
    const OkresWydruku* const o = &poczatek->okres;
    const double A = Stawki(stan, *o).A;
    // The function is used for the rows and handed on again for the month's sums, so it must give
    // the same amounts for the same entry however often it is called.
    return DrukujKsiazkeZUkladu(stan, uslugi, *poczatek, kKsiazka, o->mm, o->rrrr,
                                [&](const WpisKsiegi& w) { return KwotyWpisuKsiazki(w, A, o->rrrr); });
}

WynikWydrukuRejestru DrukujSprzedazVat(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno) {
    std::optional<PoczatekRejestru> p = ZacznijSprzedazVat(
        stan, uslugi.dialogs, okno, QStringLiteral("Czy chcesz drukować zakończenie VAT sprzedaży ?"), WpisSprzedazy);
    if (!p) return {};
    // The ending below names its Printer p, which hides the start of the same name; the period is
    // reached through this pointer instead.
    const OkresWydruku* const o = &p->okres;
    const StawkiWydruku s = Stawki(stan, *o);
    // (the summary works out every entry of the month afresh)
    return DrukujZUkladu(stan, uslugi, *o, p->rejestr, UkladSprzedazy(kSprzedaz), o->mm,
                         [&](const WpisKsiegi& w) { return KwotyWierszaSprzedazy(w, s); },
                         [&](Printer& p, const QString& m, int, const auto& wpisy, const auto&, const auto&) {
                             ZakonczenieSprzedazy(p, m, wpisy, *o, s, stan);
                         });
}

WynikWydrukuRejestru DrukujZakupyVat(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno) {
    std::optional<PoczatekRejestru> p = ZacznijZakupyVat(stan, uslugi.dialogs, okno, WpisZakupu);
    if (!p) return {};
    const OkresWydruku* const o = &p->okres;
    const StawkiWydruku s = Stawki(stan, *o);
    // A reference into the start, so the texts set on it below reach the printing, which takes the
    // same object.
    RejestrWydruku& r = p->rejestr;
    r.bladPierwszejGlowki = QStringLiteral(" Błąd - druarka nie jest podłączona do komputera lub nie przydzielona");
    r.tytulBleduPierwszejGlowki = QStringLiteral(" Włącz Drukarkę");
    return DrukujZUkladu(stan, uslugi, *o, r, UkladZakupow(kZakupy), o->mm,
                         [&](const WpisKsiegi& w) { return WartosciWpisuZakupu(w, s, o->rrrr); },
                         [&](Printer& p, const QString& m, int n, const auto& wpisy, const auto& drukowane, const auto& wydrukowane) {
                             ZakonczenieZakupow(p, m, n, wpisy, drukowane, *o, s, stan, wydrukowane);
                         });
}
