#include "core/ledger/wydruk_dziennika_fk.h"
#include "core/common/liczby.h"

#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/kodowanie.h"
#include "core/common/formaty.h"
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

K P(const WpisKsiegi& w, int n) { return K::Pola(w, n); }
QString T(const WpisKsiegi& w, int n) { return w.pole(n).tekst(); }

// The frame's steps after its own: the year file.
constexpr int kKrokRoku = 7;

const QString kKreska12 = QStringLiteral("!        -   ");
const QString kKreska13 = QStringLiteral("!         -   ");
const QString kKreska11 = QStringLiteral("!       -   ");
const QString kLinia = QStringLiteral(
    "!-------------------------!-------------------------------------------!------------!------------!-------------!-----------!------------!");

// The amounts of a journal entry as it prints and sums.
struct KwotyDziennika {
    K s7, s8, s9, s10, s11, s12, s13;
    K wydatki() const { return s10 + s11 + s12 + s13; }
};
KwotyDziennika KwotyWpisuDziennika(const WpisKsiegi& w) {
    return {P(w, 7), P(w, 8), P(w, 9), P(w, 10), P(w, 11), P(w, 12), P(w, 13)};
}

// The day (item 2, its first `znakow` characters; all with -1), "." and the month of the boxes, cut or padded to
// five characters.
void DataWpisu(LiniaWydruku& l, const WpisKsiegi& w, const QString& txtMM, qsizetype znakow = -1) {
    QByteArrayView dzien = w.pole(2).wartoscBajty();
    if (znakow >= 0 && dzien.size() > znakow) dzien = dzien.first(znakow);
    QChar bufor[16];
    if (dzien.size() + 1 + txtMM.size() > qsizetype(std::size(bufor))) {
        l.doLewej((znakow >= 0 ? T(w, 2).left(znakow) : T(w, 2)) + u'.' + txtMM, 5);
        return;
    }
    // A byte of the code page is one character of the text.
    ZWindows1250Do(dzien, bufor);
    qsizetype n = dzien.size();
    bufor[n++] = u'.';
    for (const QChar c : txtMM) bufor[n++] = c;
    l.doLewej(QStringView(bufor, n), 5);
}
// Item `n` is empty or the text "0".
bool PustyLubZero(const WpisKsiegi& w, int n) {
    const QByteArrayView b = w.pole(n).wartoscBajty();
    return b.isEmpty() || b == "0";
}

void Glowka(Printer& p, const QString& m) {
    p.Linia(m + QStringLiteral("!------!-----!------------!-------------------------------------------!------------!------------!-------------!-----------!------------!"));
    p.Linia(m + QStringLiteral("! L.p  !Dzien!NumerDowodu !  Imie i nazwisko  - Nazwa firmy           !Sprzedaz tow!PrzychodRaze! Zakup towaru!    x      !PozostaleWyd!"));
    p.Linia(m + QStringLiteral("!Opis zdarze!  N I P      !  Adres - ulica - nr domu                  !PozostałeSpr! Uwagi      !KosztyUboczne!Wynagrodzen!RazemWydatki!"));
    p.Linia(m + kLinia);
}

// `kreska` the ruling under the entry, with the margin.
void Wpis(Printer& p, const QString& m, const WpisKsiegi& w, int porzadkowy, long long lp, const QString& txtMM,
          Wydrukowane<KwotyDziennika>& wydrukowane, const QString& kreska) {
    const KwotyDziennika k = KwotyWpisuDziennika(w);
    wydrukowane.zapamietaj(porzadkowy, k);
    LiniaWydruku l1(m);
    (l1 << u"! ").liczba(FormatLiczby5, lp) << u'!';
    DataWpisu(l1, w, txtMM);
    l1 << u'!';
    l1.doLewej(w.pole(3), 12) << u'!';
    l1.doLewej(w.pole(4), 43);
    l1.kwota(u"! ", FormatKwoty11, k.s7, kKreska12)
        .kwota(u"! ", FormatKwoty11, k.s7 + k.s8, kKreska12)
        .kwota(u"!", FormatKwoty13, k.s9, kKreska13)
        .kwota(u"!", FormatKwoty11, k.s11, kKreska11)
        .kwota(u"! ", FormatKwoty11, k.s13, kKreska12)
        << u'!';
    p.Linia(l1.zabierz());
    LiniaWydruku l2(m);
    l2 << u'!';
    l2.doLewej(w.pole(6), 11) << u'!';
    l2.doLewej(w.pole(17), 13) << u'!';
    l2.doLewej(w.pole(5), 43);
    l2.kwota(u"! ", FormatKwoty11, k.s8, kKreska12);
    if (w.pole(15).wartoscBajty().isEmpty())
        l2 << u"!            ";
    else
        (l2 << u'!').doLewej(w.pole(15), 12);
    l2.kwota(u"!", FormatKwoty13, k.s10, kKreska13)
        .kwota(u"!", FormatKwoty11, k.s12, kKreska11)
        .kwota(u"! ", FormatKwoty11, k.wydatki(), kKreska12)
        << u'!';
    p.Linia(l2.zabierz());
    p.Linia(kreska);
}

void Zakonczenie(Printer& p, const QString& m, int porzadkowy, const std::vector<WpisKsiegi>& wpisy,
                 const OkresWydruku& o, const QString& txtRRRR, const Wydrukowane<KwotyDziennika>& wydrukowane) {
    K s[14];
    int kolejny = 0;  // the journal prints every entry
    for (const WpisKsiegi& w : wpisy) {
        const KwotyDziennika k = wydrukowane.wartosci(++kolejny, [&] { return KwotyWpisuDziennika(w); });
        s[7] += k.s7, s[8] += k.s8, s[9] += k.s9, s[10] += k.s10, s[11] += k.s11, s[12] += k.s12, s[13] += k.s13;
    }
    const K wydatki = s[10] + s[11] + s[12] + s[13];
    const auto F11 = [](K k) { return FormatKwoty11(k.zl()); };
    const auto F13 = [](K k) { return FormatKwoty13(k.zl()); };
    const QString lewa = QString(26, u' ') + u'!';
    const QString kreski = lewa + QStringLiteral("-------------------------------------------!------------!------------!-------------!-----------!------------!");
    p.Linia(m + QStringLiteral("!=========================!===========================================!============!============!=============!===========!============!"));
    p.Linia(m + lewa + QStringLiteral("                                           !------------!------------!-------------!-----------!------------!"));
    p.Linia(m + lewa + QStringLiteral("     PODSUMOWANIE MIESIACA                 !Sprzedaz(7) !  Przychod  !  Zakup (10) !     x     !Pozostale(14!"));
    p.Linia(m + lewa + QStringLiteral("                                           !Pozostale(8)!  Razem(9)  !KosztyUbo(11)!Wyplaty(13)!RazemWydatki!"));
    p.Linia(m + kreski);
    p.Linia(m + lewa + QStringLiteral("                  RAZEM pozycji ") + FormatLiczby5(porzadkowy) + QString(6, u' ') +
            QStringLiteral("! ") + F11(s[7]) + QStringLiteral("! ") + F11(s[7] + s[8]) + u'!' + F13(s[9]) + u'!' + F11(s[11]) +
            QStringLiteral("! ") + F11(s[13]) + u'!');
    p.Linia(m + lewa + QString(17, u' ') + DoLewej(NazwaMiesiaca(o.miesiac), 15) + txtRRRR + QStringLiteral("r.     ! ") +
            F11(s[8]) + u'!' + QString(12, u' ') + u'!' + F13(s[10]) + u'!' + F11(s[12]) + QStringLiteral("! ") + F11(wydatki) +
            u'!');
    p.Linia(m + kreski);
    p.Linia(QString());
    p.Linia(QString());
}

// ---- the sales register ----

struct StawkiFK {
    double A = 0, B = 0, C = 0;
};
StawkiFK StawkiStanu(const AppState& stan) {
    const auto& p = stan.parametry;
    return {UlamekDziesietny(p.UlamekVatA), UlamekDziesietny(p.UlamekVatB), UlamekDziesietny(p.UlamekVatC)};
}
constexpr double kStawka22 = 0.22;

bool WpisSprzedazyFK(const WpisKsiegi& w) { return !(P(w, 7) + P(w, 8)).zero(); }
bool RaportFiskalnyFK(const WpisKsiegi& w) { return T(w, 6).toUpper().startsWith(u"RAPORT FISK"); }

// The nets of a sales entry by rate: A, B and C taxed at their fractions, the former 22 % at 0.22, the rate-D
// and exempt amount without VAT.
struct NettoSprzedazy {
    K a, b, c, n22, zero;
};
NettoSprzedazy NettoWpisu(const WpisKsiegi& w) {
    return {P(w, 22) + P(w, 28), P(w, 20) + P(w, 26), P(w, 19) + P(w, 25), P(w, 21) + P(w, 27),
            P(w, 18) + P(w, 24) + P(w, 23) + P(w, 29)};
}
// The first group of fields alone, as the summary of an early month takes them.
NettoSprzedazy NettoPierwszejGrupy(const WpisKsiegi& w) {
    return {P(w, 22), P(w, 20), P(w, 19), P(w, 21), P(w, 18) + P(w, 23)};
}

struct KwotySprzedazyFK {
    NettoSprzedazy n;
    K s7, przychod, vA, vB, vC, v22, vat, brutto, bruttoRaportu;
    bool raport = false;  // a fiscal report entry
};
KwotySprzedazyFK KwotySprzedazy(const WpisKsiegi& w, const NettoSprzedazy& n, const StawkiFK& s) {
    KwotySprzedazyFK k;
    k.n = n;
    k.s7 = P(w, 7);
    k.przychod = k.s7 + P(w, 8);
    k.vA = n.a.vat(s.A);
    k.vB = n.b.vat(s.B);
    k.vC = n.c.vat(s.C);
    k.v22 = n.n22.vat(kStawka22);
    k.vat = k.vA + k.vB + k.vC + k.v22;
    k.brutto = (k.przychod + k.vat).zaokraglona();
    k.raport = RaportFiskalnyFK(w);
    if (k.raport) k.bruttoRaportu = k.przychod + k.vat;
    return k;
}

const QString kKreskaS = QStringLiteral("!      -   ");
const QString kKreskaSC = QStringLiteral("!     -    ");
QString KS(K k) { return KomorkaKwoty(QStringLiteral("!"), FormatKwoty10, k, kKreskaS); }
QString KSC(K k) { return KomorkaKwoty(QStringLiteral("!"), FormatKwoty10, k, kKreskaSC); }
const QString kLiniaSprzedazy = QStringLiteral(
    "!-----------------!--------------------!-------------------------------!----------!----------!----------!----------!----------!");

void GlowkaSprzedazy(Printer& p, const QString& m, const AppState& stan) {
    const auto& s = stan.parametry.StawkiVat;
    p.Linia(m + QStringLiteral("!-----!-----!-----!--------------------!-------------------------------!----------!----------!----------!----------!----------!"));
    p.Linia(m + QStringLiteral("! L.p !Wysta!Otrzy!  Numer Faktury     !  Imie i nazwisko (Skrot Firmy)!Kwota0%izw!WartSprzeB! Netto ") +
            s[VatA] + QStringLiteral("%!  Netto ") + s[VatB] + QStringLiteral("%!Netto   ") + s[VatC] + QStringLiteral("%!"));
    p.Linia(m + QStringLiteral("! NIP             !PrzedmiotOpodatkowan!  Adres                        !BSprzBrutt!VATnalezny! VAT ") +
            s[VatA] + QStringLiteral("%  !  VAT ") + s[VatB] + QStringLiteral("%  !Vat    ") + s[VatC] + QStringLiteral("% !"));
    p.Linia(m + kLiniaSprzedazy);
}

// Line 2 carries one cell beyond the headings: the former 22 % VAT. `kreska` the ruling under the entry, with the
// margin.
void WpisSprzedazy(Printer& p, const QString& m, const WpisKsiegi& w, int n, const QString& txtMM, const StawkiFK& s,
                   Wydrukowane<KwotySprzedazyFK>& wydrukowane, const QString& kreska) {
    const KwotySprzedazyFK k = KwotySprzedazy(w, NettoWpisu(w), s);
    wydrukowane.zapamietaj(n, k);
    LiniaWydruku l1(m);
    (l1 << u'!').liczba(FormatLiczby5, n) << u'!';
    DataWpisu(l1, w, txtMM);
    l1 << u'!';
    if (PustyLubZero(w, 14))
        DataWpisu(l1, w, txtMM);
    else
        l1.doLewej(w.pole(14), 5);
    l1 << u'!';
    l1.doLewej(w.pole(3), 20) << u'!';
    l1.doLewej(w.pole(4), 31);
    l1.kwota(u"!", FormatKwoty10, k.n.zero, kKreskaS)
        .kwota(u"!", FormatKwoty10, k.brutto, kKreskaS)
        .kwota(u"!", FormatKwoty10, k.n.a, kKreskaS)
        .kwota(u"!", FormatKwoty10, k.n.b, kKreskaS)
        .kwota(u"!", FormatKwoty10, k.n.c, kKreskaSC)
        << u'!';
    p.Linia(l1.zabierz());
    LiniaWydruku l2(m);
    l2 << u'!';
    l2.doLewej(w.pole(17), 17) << u'!';
    l2.doLewej(w.pole(6), 20) << u'!';
    l2.doLewej(w.pole(5), 31);
    l2.kwota(u"!", FormatKwoty10, k.bruttoRaportu, kKreskaS)
        .kwota(u"!", FormatKwoty10, k.vat, kKreskaS)
        .kwota(u"!", FormatKwoty10, k.vA, kKreskaS)
        .kwota(u"!", FormatKwoty10, k.vB, kKreskaS)
        .kwota(u"!", FormatKwoty10, k.vC, kKreskaS)
        .kwota(u"!", FormatKwoty10, k.v22, kKreskaSC)
        << u'!';
    p.Linia(l2.zabierz());
    p.Linia(kreska);
}

void ZakonczenieSprzedazy(Printer& p, const QString& m, const std::vector<WpisKsiegi>& wpisy, const StawkiFK& s,
                          const AppState& stan, const OkresWydruku& o, const QString& txtRRRR,
                          const Wydrukowane<KwotySprzedazyFK>& wydrukowane) {
    // January and February of 2013 and before take each net from the first group alone.
    const bool pierwszaGrupa = LiczbaCalkowita(o.rrrr).value_or(0) <= 2013 && o.miesiac <= 2;
    NettoSprzedazy n;
    K vA, vB, vC, v22, vat, brutto, raport;
    int liczba = 0;
    for (const WpisKsiegi& w : wpisy) {
        if (!WpisSprzedazyFK(w)) continue;
        ++liczba;
        const auto wylicz = [&] { return KwotySprzedazy(w, pierwszaGrupa ? NettoPierwszejGrupy(w) : NettoWpisu(w), s); };
        // A printed entry's values are those of its nets as printed, which an early month's are not.
        const KwotySprzedazyFK k = pierwszaGrupa ? wylicz() : wydrukowane.wartosci(liczba, wylicz);
        n.a += k.n.a, n.b += k.n.b, n.c += k.n.c, n.zero += k.n.zero;
        vA += k.vA, vB += k.vB, vC += k.vC, v22 += k.v22, vat += k.vat;
        brutto += k.przychod + k.vat;
        if (k.raport) raport += k.s7 + k.vat;
    }
    const auto& st = stan.parametry.StawkiVat;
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
    p.Linia(m + P39 + QStringLiteral("!         ") + DoLewej(NazwaMiesiaca(o.miesiac), 15) + txtRRRR + QStringLiteral("r. ") +
            KS(raport) + KS(vat) + KS(vA) + KS(vB) + KS(vC) + KSC(v22) + u'!');
    p.Linia(m + kreski);
    p.Linia(QString());
    p.Linia(QString());
}

// ---- the purchase register ----

bool WpisZakupuFK(const WpisKsiegi& w) { return !(P(w, 9) + P(w, 10) + P(w, 11) + P(w, 13)).zero(); }

// The values of a listed purchase entry: the goods split only when field 9 is not 0, the cost part only when
// the costs are not 0.
struct KwotyZakupuFK {
    bool towary = false;
    K nA, nB, nC, n0, nZw, vA, vB, vC, v22;
    K kosztOpod, kosztNieO, vatKosztow;
    K netto, doOdliczenia, brutto;
    QString uwagi;  // the remark that replaces item 15's; null: item 15 as it stands
};
KwotyZakupuFK KwotyZakupu(const WpisKsiegi& w, const StawkiFK& s) {
    KwotyZakupuFK k;
    // Every amount read once, in the order the values first take them.
    const K p9 = P(w, 9);
    k.towary = !p9.zero();
    if (k.towary) {
        k.nA = P(w, 22), k.nB = P(w, 20), k.nC = P(w, 19), k.n0 = P(w, 18), k.nZw = P(w, 23);
        k.vA = k.nA.vat(s.A), k.vB = k.nB.vat(s.B), k.vC = k.nC.vat(s.C), k.v22 = P(w, 21).vat(kStawka22);
    }
    const K koszty = P(w, 10) + P(w, 11) + P(w, 13);
    if (!koszty.zero()) {
        const K p28 = P(w, 28);
        K kA = p28.vat(s.A);
        // (a text of digits: its stored bytes are its text)
        if (!p28.zero() && w.pole(33).wartoscBajty() == "50") {
            kA = kA.polowa();
            k.uwagi = QStringLiteral("-50%Vat ");
        }
        const K p26 = P(w, 26), p25 = P(w, 25), p27 = P(w, 27);
        const K vat = kA + p26.vat(s.B) + p25.vat(s.C) + p27.vat(kStawka22);
        if (vat.zero() && koszty.dodatnia()) {
            k.kosztNieO = koszty;
        } else {
            k.vatKosztow = vat;
            k.kosztOpod = p26.zaokraglona() + p28.zaokraglona() + p27.zaokraglona() + p25.zaokraglona();
        }
    }
    k.netto = koszty + p9;
    k.doOdliczenia = k.vA + k.vB + k.vC + k.v22 + k.vatKosztow;
    k.brutto = (k.doOdliczenia + k.netto).zaokraglona();
    return k;
}

QString K10(K k, const char* kreska) { return KomorkaKwoty(QStringLiteral("!"), FormatKwoty10, k, QString::fromLatin1(kreska)); }
QString K9(K k, const char* kreska) { return KomorkaKwoty(QStringLiteral("!"), FormatKwoty9, k, QString::fromLatin1(kreska)); }
const QString kLiniaZakupow = QStringLiteral(
    "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!");

void GlowkaZakupow(Printer& p, const QString& m, const AppState& stan) {
    const auto& s = stan.parametry.StawkiVat;
    p.Linia(QString());
    p.Linia(m + QStringLiteral("!-----!-----!-----!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!"));
    p.Linia(m + QStringLiteral("! L.p !Wysta!Otrzy!Numer Faktury! Imie i Nazwisko (Firma Nazwa!WartZakBru!Netto  ") + s[VatA] +
            QStringLiteral("%!Netto  ") + s[VatB] + QStringLiteral("%!Netto ") + s[VatC] + QStringLiteral("% !Netto  0%!KosztOpod!KosztNieO!"));
    p.Linia(m + QStringLiteral("! NIP             !PrzedmiOpodat! Adres                       !VATdoOdlic!VAT ") + s[VatA] +
            QStringLiteral("%   !VAT ") + s[VatB] + QStringLiteral("%   !Vat ") + s[VatC] + QStringLiteral("%   !NettoZwol!VatK.Opod! Uwagi   !"));
    p.Linia(m + kLiniaZakupow);
}

// `kreska` the ruling under the entry, with the margin.
void WpisZakupu(Printer& p, const QString& m, const WpisKsiegi& w, int n, const QString& txtMM, const StawkiFK& s,
                Wydrukowane<KwotyZakupuFK>& wydrukowane, const QString& kreska) {
    const KwotyZakupuFK k = KwotyZakupu(w, s);
    wydrukowane.zapamietaj(n, k);
    LiniaWydruku l1(m);
    (l1 << u'!').liczba(FormatLiczby5, n) << u'!';
    DataWpisu(l1, w, txtMM, 2);
    l1 << u'!';
    if (PustyLubZero(w, 14))
        DataWpisu(l1, w, txtMM, 2);
    else
        l1.doPrawej(T(w, 14), 5);
    l1 << u'!';
    l1.doLewej(w.pole(3), 13) << u'!';
    l1.doLewej(w.pole(4), 29);
    l1.kwota(u"!", FormatKwoty10, k.brutto, u"!       -  ")
        .kwota(u"!", FormatKwoty10, k.nA, u"!       -  ")
        .kwota(u"!", FormatKwoty9, k.nB, u"!      -  ")
        .kwota(u"!", FormatKwoty9, k.nC, u"!      -  ")
        .kwota(u"!", FormatKwoty9, k.n0, u"!     -   ")
        .kwota(u"!", FormatKwoty9, k.kosztOpod, u"!     -   ")
        .kwota(u"!", FormatKwoty9, k.kosztNieO, u"!    -    ")
        << u'!';
    p.Linia(l1.zabierz());
    LiniaWydruku l2(m);
    l2 << u'!';
    l2.doLewej(w.pole(17), 17) << u'!';
    l2.doLewej(w.pole(6), 13) << u'!';
    l2.doLewej(w.pole(5), 29);
    l2.kwota(u"!", FormatKwoty10, k.doOdliczenia, u"!       -  ")
        .kwota(u"!", FormatKwoty10, k.vA, u"!       -  ")
        .kwota(u"!", FormatKwoty9, k.vB, u"!      -  ")
        .kwota(u"!", FormatKwoty9, k.vC, u"!     -   ")
        .kwota(u"!", FormatKwoty9, k.nZw, u"!    -    ")
        .kwota(u"!", FormatKwoty9, k.vatKosztow, u"!     -   ");
    if (!k.uwagi.isNull())
        (l2 << u'!').doLewej(k.uwagi, 9);
    else if (w.pole(15).wartoscBajty().isEmpty())
        l2 << u"!     -   ";
    else
        (l2 << u'!').doLewej(w.pole(15), 9);
    l2 << u'!';
    p.Linia(l2.zabierz());
    p.Linia(kreska);
}

void ZakonczenieZakupow(Printer& p, const QString& m, int porzadkowy, const std::vector<WpisKsiegi>& wpisy,
                        const StawkiFK& s, const AppState& stan, const OkresWydruku& o, const QString& txtRRRR,
                        const Wydrukowane<KwotyZakupuFK>& wydrukowane) {
    KwotyZakupuFK z;
    int kolejny = 0;
    for (const WpisKsiegi& w : wpisy) {
        if (!WpisZakupuFK(w)) continue;
        const KwotyZakupuFK k = wydrukowane.wartosci(++kolejny, [&] { return KwotyZakupu(w, s); });
        z.nA += k.nA, z.nB += k.nB, z.nC += k.nC, z.n0 += k.n0, z.nZw += k.nZw;
        z.vA += k.vA, z.vB += k.vB, z.vC += k.vC, z.v22 += k.v22;
        z.kosztOpod += k.kosztOpod, z.kosztNieO += k.kosztNieO, z.vatKosztow += k.vatKosztow;
        z.netto += k.netto;
    }
    const K vat = z.vA + z.vB + z.vC + z.v22 + z.vatKosztow;
    const K brutto = (z.netto + vat).zaokraglona();
    DrukujStopkeZakupow(p, m, porzadkowy, o.miesiac, txtRRRR, stan,
                        {z.netto, z.netto - z.kosztNieO, z.nA, z.nB, z.nC, z.n0, z.kosztOpod, z.kosztNieO, brutto, vat, z.vA,
                         z.vB, z.vC, z.nZw, z.vatKosztow},
                        QStringLiteral("Netto Zw "));
}
}  // namespace

int StronyDziennikaFK(int wpisy) { return std::max(1, StronyRejestru(wpisy)); }

namespace {
// The journal file of the printout's month.
PlikiKsiegiMiesiecznej DziennikWydruku(const AppState& stan, const OkresWydruku& o) {
    OkresMiesiaca okres;
    okres.miesiac = o.miesiac;
    okres.rok = LiczbaCalkowita(o.rrrr).value_or(0);
    return DziennikFKOkresu(KatalogFirmy(stan), okres, stan.parametry.OkresZmianyUkladu);
}
// The register reads its entries and counts its pages from `dziennik`, which outlives the printout.
void CzytajDziennikWydruku(RejestrWydruku& r, const PlikiKsiegiMiesiecznej& dziennik) {
    r.miesiac = [&dziennik] { return CzytajMiesiacWydruku(dziennik); };
    r.strony = StronyDziennikaFK;
}
}  // namespace

WynikWydrukuRejestru DrukujDziennikFK(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno) {
    Dialogs& d = uslugi.dialogs;
    if (!SprawdzDrukarke(d)) return {};
    const QString tytulWyboru = QStringLiteral("Drukowanie stron ksiegi przychodów-rozchodów");
    const std::optional<OkresWydruku> o = OkresZOkna(okno, d, tytulWyboru);
    if (!o) return {};
    // The year file of the printed year: the heading's firm and owner and the numbering before the month.
    long long przedMiesiacem = 0;
    NaglowekKsiegiRocznej naglowek;
    try {
        const Sciezka plik = PlikKsiegiRocznej(KatalogFirmy(stan), o->rrrr);
        const KsiegaRoczna rok = CzytajKsiegeRoczna(plik);
        naglowek = rok.naglowek;
        przedMiesiacem = PierwszyNumerMiesiaca(rok, o->miesiac, plik.pelna()) - 1;
    } catch (const Blad& b) {
        PokazBladRejestru(d, b, kKrokRoku);
        return {};
    }
    const PlikiKsiegiMiesiecznej dziennik = DziennikWydruku(stan, *o);
    RejestrWydruku r;
    r.tytulWyboru = tytulWyboru;
    r.tytul = QStringLiteral(" Ksiega przychodow i rozchodow ");
    r.pytanie = QStringLiteral("Czy chcesz drukowac zakończenie Ksiegi Przychodów-Rozchodów ?");
    r.tytulPytania = QStringLiteral("Druk Ksiegi Przychodów-Rozchodów");
    r.nazwaFirmy = naglowek.NazwaPodatnika.tekst();
    r.nazwisko = naglowek.NazwiskoPodatnika.tekst();
    r.imie = naglowek.ImiePodatnika.tekst();
    CzytajDziennikWydruku(r, dziennik);
    r.wierszWersji = false;
    r.drukuje = [](const WpisKsiegi&) { return true; };
    r.glowka = Glowka;
    Wydrukowane<KwotyDziennika> wydrukowane;
    const QString kreska = r.margines + kLinia;
    r.wpis = [&](Printer& p, const QString& m, const WpisKsiegi& w, int n) {
        Wpis(p, m, w, n, przedMiesiacem + n, okno.txtMM, wydrukowane, kreska);
    };
    r.zakonczenie = [&](Printer& p, const QString& m, int n, const std::vector<WpisKsiegi>& wpisy) {
        Zakonczenie(p, m, n, wpisy, *o, okno.txtRRRR, wydrukowane);
    };
    return DrukujRejestr(stan, uslugi, *o, r);
}

WynikWydrukuRejestru DrukujSprzedazFK(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno) {
    RejestrWydruku r = RejestrSprzedazyVat(stan, QStringLiteral("Czy chcesz drukowac zakończenie VAT sprzedaży ?"));
    const std::optional<OkresWydruku> o = OkresZOkna(okno, uslugi.dialogs, r.tytulWyboru);
    if (!o) return {};
    const PlikiKsiegiMiesiecznej dziennik = DziennikWydruku(stan, *o);
    const StawkiFK s = StawkiStanu(stan);
    CzytajDziennikWydruku(r, dziennik);
    r.drukuje = WpisSprzedazyFK;
    r.glowka = [&](Printer& p, const QString& m) { GlowkaSprzedazy(p, m, stan); };
    Wydrukowane<KwotySprzedazyFK> wydrukowane;
    const QString kreska = r.margines + kLiniaSprzedazy;
    r.wpis = [&](Printer& p, const QString& m, const WpisKsiegi& w, int n) {
        WpisSprzedazy(p, m, w, n, okno.txtMM, s, wydrukowane, kreska);
    };
    r.zakonczenie = [&](Printer& p, const QString& m, int, const std::vector<WpisKsiegi>& wpisy) {
        ZakonczenieSprzedazy(p, m, wpisy, s, stan, *o, okno.txtRRRR, wydrukowane);
    };
    return DrukujRejestr(stan, uslugi, *o, r);
}

WynikWydrukuRejestru DrukujZakupyFK(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno) {
    Dialogs& d = uslugi.dialogs;
    if (!SprawdzDrukarke(d)) return {};
    RejestrWydruku r = RejestrZakupowVat(stan);
    const std::optional<OkresWydruku> o = OkresZOkna(okno, d, r.tytulWyboru);
    if (!o) return {};
    const PlikiKsiegiMiesiecznej dziennik = DziennikWydruku(stan, *o);
    const StawkiFK s = StawkiStanu(stan);
    CzytajDziennikWydruku(r, dziennik);
    r.drukuje = WpisZakupuFK;
    r.glowka = [&](Printer& p, const QString& m) { GlowkaZakupow(p, m, stan); };
    Wydrukowane<KwotyZakupuFK> wydrukowane;
    const QString kreska = r.margines + kLiniaZakupow;
    r.wpis = [&](Printer& p, const QString& m, const WpisKsiegi& w, int n) {
        WpisZakupu(p, m, w, n, okno.txtMM, s, wydrukowane, kreska);
    };
    r.zakonczenie = [&](Printer& p, const QString& m, int n, const std::vector<WpisKsiegi>& wpisy) {
        ZakonczenieZakupow(p, m, n, wpisy, s, stan, *o, okno.txtRRRR, wydrukowane);
    };
    return DrukujRejestr(stan, uslugi, *o, r);
}
