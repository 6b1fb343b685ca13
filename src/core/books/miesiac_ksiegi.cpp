#include "core/books/miesiac_ksiegi.h"

#include "core/books/formularz_wpisu.h"
#include "core/books/podsumowanie_biegu.h"
#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/teksty.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/rodzaj_transakcji.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// The grid column of fields 1 to 40.
constexpr int kKolumnaPola[41] = {-1, 0,  2,  1,  4,  5,  38, 10, 11, 12, 13, 14, 15, 16, 17, 18, 40, 6,  19, 20, 21,
                                  22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44};

// The field of each grid column; 0 for the columns that show no field.
constexpr std::array<int, kKolumnyKsiegi> PolaKolumn() {
    std::array<int, kKolumnyKsiegi> p{};
    for (int n = 1; n <= 40; ++n) p[static_cast<std::size_t>(kKolumnaPola[n])] = n;
    return p;
}
constexpr std::array<int, kKolumnyKsiegi> kPoleKolumny = PolaKolumn();

// The amount of a field from its value's bytes: its leading number, a comma or a point as its decimal mark.
double KwotaPola(QByteArrayView b) { return LiczbaNaPoczatku(b, Przecinek::JakKropka); }
double KwotaWpisu(const WpisKsiegi& w, int n) { return KwotaZerowa(w.pole(n)) ? 0 : KwotaPola(w.pole(n).wartoscBajty()); }

using BajtyWpisu = BajtyWpisuKsiegi;
QString Przecinek(QString s) { return KropkaNaPrzecinek(s); }
// Field n shown with a decimal comma where the stored text has a point.
QString PoleZPrzecinkiem(const WpisKsiegi& w, int n) {
    QString tekst = w.pole(n).tekst();
    if (w.pole(n).wartoscBajty().contains('.')) KropkaNaPrzecinek(tekst);
    return tekst;
}
// True when the field's stored bytes are the ASCII text `s`; a text of Windows-1250 decodes those bytes to the
// same characters, and no other bytes to them.
bool Jest(QByteArrayView wartosc, const char* s) { return wartosc == QByteArrayView(s); }
bool Jest(const Item& pole, const char* s) { return Jest(pole.wartoscBajty(), s); }
// The same with the letters of the field taken in upper case: an ASCII letter compares as its capital, and no
// other character of Windows-1250 has an ASCII capital.
bool JestWielkimi(QByteArrayView b, const char* s) {
    const QByteArrayView w(s);
    if (b.size() != w.size()) return false;
    for (qsizetype i = 0; i < b.size(); ++i) {
        const char c = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
        if (c != w[i]) return false;
    }
    return true;
}
// An amount of an entry up to this many grosze is taken as whole grosze off its digits: a double sum of four such
// amounts lies so near its exact decimal value that rounding it to grosze gives the sum of their grosze.
constexpr std::int64_t kGroszeZCyfr = 1'000'000'000'000;  // 10 000 000 000 zł

// The amounts of one entry, each read off its bytes once, before the rules of a load ask for them: as the number the
// readers give, and as whole grosze where its digits give them (`zCyfr`).
template <class Pola>
class KwotyWpisu {
public:
    // The amount fields the rules of both loads look at: 7 to 13, 19 to 23 and 25 to 29.
    static constexpr int kPola[] = {7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29};

    explicit KwotyWpisu(const Pola& w, bool zCyfr = true) {
        if (zCyfr) Wczytaj<true>(w, std::make_index_sequence<std::size(kPola)>());
        else Wczytaj<false>(w, std::make_index_sequence<std::size(kPola)>());
    }
    double operator()(int n) const { return wartosci_[static_cast<std::size_t>(n)]; }
    // Field n in whole grosze, what GroszeKwoty gives for its number, when its stored form is the plain one with
    // two decimals at most and it lies within kGroszeZCyfr; false otherwise.
    bool grosze(int n, std::int64_t& g) const {
        if (!(wGroszach_ >> n & 1u)) return false;
        g = grosze_[static_cast<std::size_t>(n)];
        return true;
    }
    // The same adding the grosze to `suma`.
    bool dodajGrosze(int n, std::int64_t& suma) const {
        if (!(wGroszach_ >> n & 1u)) return false;
        suma += grosze_[static_cast<std::size_t>(n)];
        return true;
    }

private:
    template <bool zCyfr, std::size_t... I>
    void Wczytaj(const Pola& w, std::index_sequence<I...>) {
        (wczytaj<zCyfr>(w, kPola[I]), ...);
    }
    // Most amounts are the usual zero: that test stays in the loop over the fields, the reading of a number does not.
    template <bool zCyfr>
    [[gnu::always_inline]] void wczytaj(const Pola& w, int n) {
        const auto i = static_cast<std::size_t>(n);
        wartosci_[i] = 0;
        grosze_[i] = 0;
        if (KwotaZerowa(w.surowe(n))) {
            if (zCyfr) wGroszach_ |= std::uint64_t{1} << i;
            return;
        }
        czytajLiczbe<zCyfr>(w.wartosc(n), i);
    }
    template <bool zCyfr>
    [[gnu::noinline]] void czytajLiczbe(QByteArrayView b, std::size_t i) {
        const std::optional<std::int64_t> g = zCyfr ? GroszeProsteZBajtow(b, true) : std::nullopt;
        if (g && *g != 0 && *g <= kGroszeZCyfr && *g >= -kGroszeZCyfr) {
            // The nearest double to the amount, as the reader's digits over their power of ten give it.
            wartosci_[i] = static_cast<double>(*g) / 100.0;
            grosze_[i] = *g;
            wGroszach_ |= std::uint64_t{1} << i;
        } else {
            wartosci_[i] = KwotaPola(b);
        }
    }

    std::uint64_t wGroszach_ = 0;
    std::array<double, kPolaKsiegiDlugiej + 1> wartosci_;
    std::array<std::int64_t, kPolaKsiegiDlugiej + 1> grosze_;
};

// Adds the sum of fields `Pola...` (added left to right) as SumaKwot::dodaj adds that double sum: as the sum of their
// grosze when each has them, which rounds to the same grosze.
template <int... Numery, class Suma, class Pola>
void DodajPola(Suma& s, const KwotyWpisu<Pola>& kwota) {
    std::int64_t g = 0;
    if ((kwota.dodajGrosze(Numery, g) && ...)) {
        if (g != 0) s.dodajGrosze(g);
        return;
    }
    double suma = 0;  // 0 + a + b ... is a + b ...: only a zero's sign can differ, and a zero adds nothing
    ((suma += kwota(Numery)), ...);
    if (suma != 0) s.dodaj(suma);
}
// A rounded amount added to one sum or to two; a zero adds nothing.
template <class Suma>
void Dodaj(Suma& s, double v) {
    if (v != 0) s.dodaj(v);
}
template <class Suma>
void Dodaj(Suma& a, Suma& b, double v) {
    if (v == 0) return;
    const std::int64_t g = GroszeKwoty(v);
    a.dodajGrosze(g);
    b.dodajGrosze(g);
}
// The VAT of a net at a rate rounded to grosze; 0 for no net.
double VatNetto(double netto, double ulamek) { return netto == 0 ? 0.0 : KwotaZaokraglona(netto * ulamek); }
QString Kwota(double x) {
    // Most rows show 0 in two of their three amounts: one shared text serves them.
    static const QString zero = FormatujLiczbe(0.0, u"#######0.00");
    return x == 0 ? zero : FormatujLiczbe(x, u"#######0.00");
}
// Field 9 shown with two decimals; an empty field stays empty. The purchases of most entries stand as one text
// ("0"), so the text of the last field is kept with what it shows.
QString ZakupDwaMiejsca(const QString& pole) {
    if (pole.isEmpty()) return {};
    static QString ostatniePole, ostatniWynik;
    if (pole == ostatniePole && !ostatniePole.isNull()) return ostatniWynik;
    ostatniWynik = FormatujLiczbe(FormatujLiczbe(LiczbaNaPoczatku(pole, Przecinek::JakKropka), u"#######0.00"), u"######0.00");
    ostatniePole = pole;
    return ostatniWynik;
}
// A text of the kind table, shown without a copy of its characters (the table lives as long as the program).
QString TekstTablicy(QStringView t) { return QString::fromRawData(reinterpret_cast<const QChar*>(t.data()), t.size()); }

// What the opening's rules give for one entry besides the sums.
struct WartosciOtwarcia {
    double przychod = 0, zakupy = 0, koszty = 0;
    bool pole13Zmienione = false;
    double pole13 = 0;
};

template <class Pola, class Sumy>
WartosciOtwarcia Otwarcie(const Pola& w, const KontekstKsiegi& k, Sumy& s, KwotyWpisu<Pola>& kwota) {
    WartosciOtwarcia e;
    const QByteArrayView rodzaj = w.wartosc(6);
    const bool korTaxFree = Jest(rodzaj, "KorTAXFREE");
    const double a7 = korTaxFree ? 0 : kwota(7), a8 = korTaxFree ? 0 : kwota(8);
    if (JestWielkimi(rodzaj, "TAXFREE") || Jest(rodzaj, "Tax FREE") || korTaxFree || a7 != 0) {
        e.przychod = a7;
        for (double v : {VatNetto(kwota(19), k.C), VatNetto(kwota(20), k.B), VatNetto(kwota(21), 0.22), VatNetto(kwota(22), k.A)})
            Dodaj(s.vatPrzychodu, v);
        DodajPola<23>(s.przychodZwolniony, kwota);
    }
    if (a8 != 0) {
        e.przychod = a8;
        for (double v : {VatNetto(kwota(25), k.C), VatNetto(kwota(26), k.B), VatNetto(kwota(27), 0.22), VatNetto(kwota(28), k.A)})
            Dodaj(s.vatPrzychodu, v);
        DodajPola<29>(s.przychodZwolniony, kwota);
    }
    if (a7 != 0 && a8 != 0) e.przychod = a7 + a8;
    const bool samochod = Jest(w.wartosc(33), "50");
    double polowa = 0;
    if (Jest(rodzaj, "KorPozZakVAT") || Jest(rodzaj, "KorZakupVAT") || kwota(9) != 0) {
        e.zakupy = kwota(9);
        double vat22 = VatNetto(kwota(22), k.A);
        if (samochod) polowa = vat22 = vat22 / 2;
        for (double v : {VatNetto(kwota(19), k.C), VatNetto(kwota(20), k.B), VatNetto(kwota(21), 0.22)})
            Dodaj(s.vatZakupu, s.vatZakupuIKosztow, v);
        if (samochod) s.polowkiZakupu += vat22;  // a halved grosz keeps its third decimal
        else Dodaj(s.vatZakupu, s.vatZakupuIKosztow, vat22);
    }
    double pole13 = kwota(13);
    bool pole13Polowy = false;  // field 13 worked out by the car rule
    const double koszty = kwota(10) + kwota(11) + kwota(12) + pole13;
    if (koszty != 0) {
        e.koszty = koszty;
        const double a28 = kwota(28);
        double vat28 = 0;
        if (a28 != 0) {
            if (samochod) {
                vat28 = KwotaZaokraglona(a28 * k.A) / 2;
                const double podstawa = a28 + a28 * 0.23 * 50 / 100;
                pole13 = k.rok < u"2019" ? podstawa : KwotaZaokraglona(0.75 * podstawa);
                pole13Polowy = true;
                e.pole13Zmienione = true;
                e.pole13 = pole13;
            } else {
                vat28 = KwotaZaokraglona(a28 * k.A);
            }
        }
        const double czesci[] = {VatNetto(kwota(25), k.C), VatNetto(kwota(26), k.B), VatNetto(kwota(27), 0.22)};
        if (Jest(w.wartosc(36), "1")) {
            s.vatWspolny += kwota(25) * k.C + kwota(26) * k.B + kwota(27) * 0.22 + a28 * k.A;
            s.kosztWspolnyNetto += pole13 + kwota(11);
        }
        for (double v : czesci) Dodaj(s.vatKosztow, s.vatZakupuIKosztow, v);
        if (samochod) s.polowkiKosztow += vat28;
        else Dodaj(s.vatKosztow, s.vatZakupuIKosztow, vat28);
        if (kwota(11) > 0) {
            s.srodkiTrwaleNetto += kwota(11);
            for (double v : czesci) s.srodkiTrwaleVat += v;
            s.srodkiTrwaleVat += vat28;
        }
    }
    if (!korTaxFree) DodajPola<7, 8>(s.przychodNetto, kwota);
    DodajPola<9>(s.zakupNetto, kwota);
    if (pole13Polowy) Dodaj(s.kosztNetto, kwota(10) + kwota(11) + kwota(12) + pole13);
    else DodajPola<10, 11, 12, 13>(s.kosztNetto, kwota);
    s.polowaVatSamochodu += polowa;
    return e;
}

// Column 18 and the short form of a kind; `przeladowanie` uses the reload's whole table.
void Rodzaj(const WpisKsiegi& w, bool przeladowanie, QString& uwagi, QString& skrot) {
    const QString rodzaj = w.pole(6).tekst();
    const OpisRodzaju* o = OpisRodzajuTransakcji(rodzaj);
    if (!przeladowanie && o && (o->rodzaj == u"RAPORT FISKALNY" || o->rodzaj == u"KorPozZakVAT")) o = nullptr;
    if (!o || o->skrot.isEmpty()) return;
    skrot = TekstTablicy(o->skrot);
    if (!(RodzajZUwagaSamochodu(rodzaj) && w.pole(33).tekst() == u"50")) uwagi = TekstTablicy(o->opis);
}

// The fields a load shows with a decimal comma where the stored text has a point.
bool PoleZPrzecinkiemWidoku(int pole, bool przeladowanie) {
    switch (pole) {
    case 7: case 8: case 10: case 11: case 12: case 13: case 19: case 20: case 21: case 22: case 25: case 26: case 27:
    case 28: return true;
    case 18: case 31: case 34: return przeladowanie;
    default: return false;
    }
}

// A cell of a loaded row that no text was given for, as the load that built the row shows it.
QString KomorkaWidoku(const WierszKsiegi& r, int kolumna) {
    const WpisKsiegi& w = r.wpis();
    const bool przeladowanie = r.widok == WidokWierszaKsiegi::Przeladowanie;
    namespace K = KolumnaKsiegi;
    switch (kolumna) {
    case K::RT:
    case K::Uwagi: {
        QString uwagi, skrot;
        if (przeladowanie && KwotaWpisu(w, 8) != 0) skrot = QStringLiteral("PoP");
        Rodzaj(w, przeladowanie, uwagi, skrot);
        if (kolumna == K::RT) return skrot;
        return uwagi.isNull() ? w.pole(15).tekst() : uwagi;
    }
    case K::Adres:
        return r.adresSkrocony && w.AdresPodmiotu.wartoscBajty().size() > 19 ? w.pole(5).tekst().left(19) : w.pole(5).tekst();
    case K::Nip: {
        QString nip = w.pole(17).tekst();
        if (przeladowanie && w.NipPodmiotu.wartoscBajty().size() > 10 && nip.size() > 10) NipBezKresek(nip);
        return nip;
    }
    case K::PrzychodR: return Kwota(r.przychod);
    case K::ZakupyR: return Kwota(r.zakupy);
    case K::KosztyR: return Kwota(r.koszty);
    case K::Kolejka: return KluczSortowania(w.pole(2).tekst(), w.pole(3).tekst());
    case 10:
    case 11:
        if (Jest(w.RodzajTransakcji, "KorTAXFREE")) return QStringLiteral("0");
        break;
    case 12: return ZakupDwaMiejsca(przeladowanie ? Przecinek(w.pole(9).tekst()) : w.pole(9).tekst());
    case 16:
        if (r.pole13Zmienione) return TekstLiczby(r.pole13);
        break;
    case 41: case 42: case 43: case 44:
        if (r.bezAdresu) return QStringLiteral("");
        break;
    default: break;
    }
    const int pole = kPoleKolumny[static_cast<std::size_t>(kolumna)];
    if (pole == 0) return {};
    return PoleZPrzecinkiemWidoku(pole, przeladowanie) ? PoleZPrzecinkiem(w, pole) : w.pole(pole).tekst();
}

}  // namespace

QString WierszKsiegi::komorka(int kolumna) const {
    if (kolumna < 0 || kolumna >= kKolumnyKsiegi) return {};
    if (kolumna < komorki.size() && !komorki[kolumna].isNull()) return komorki[kolumna];
    if (widok != WidokWierszaKsiegi::Zapisany) return KomorkaWidoku(*this, kolumna);
    const int pole = kPoleKolumny[static_cast<std::size_t>(kolumna)];
    return pole > 0 ? wpis().pole(pole).tekst() : QString();
}

ZrodloWierszyKsiegi::ZrodloWierszyKsiegi(QByteArray bajty, int liczbaPol)
    : bajty_(std::move(bajty)), czytnik_(bajty_), liczbaPol_(std::clamp(liczbaPol, 0, kPolaKsiegiDlugiej)) {}

void ZrodloWierszyKsiegi::czytaj(std::uint32_t start, WpisKsiegi& wpis) const {
    std::array<Item*, kPolaKsiegiDlugiej> pola{};
    for (int n = 1; n <= liczbaPol_; ++n) pola[static_cast<std::size_t>(n - 1)] = &wpis.pole(n);
    CzytnikPozycji c = czytnik_.odPozycji(static_cast<qsizetype>(start));
    c.czytajPola(pola.data(), liczbaPol_);
}

void ZrodloWierszyKsiegi::pola(std::uint32_t start, Item* wynik, int ile) const {
    CzytnikPozycji c = czytnik_.odPozycji(static_cast<qsizetype>(start));
    for (int n = 1; n <= ile; ++n) wynik[n - 1] = n <= liczbaPol_ ? c.nastepnySam() : Item();
}

WierszKsiegi::WierszKsiegi(WpisKsiegi wpis) : wpis_(std::make_unique<WpisKsiegi>(std::move(wpis))) {}

WierszKsiegi::WierszKsiegi(std::shared_ptr<const ZrodloWierszyKsiegi> zrodlo, std::uint32_t start)
    : zrodlo_(std::move(zrodlo)), start_(start) {}

WierszKsiegi::WierszKsiegi(const WierszKsiegi& inny)
    : pozycjaWPliku(inny.pozycjaWPliku), komorki(inny.komorki), pogrubiony(inny.pogrubiony),
      podswietlony(inny.podswietlony), pobrany(inny.pobrany), widok(inny.widok), pole13Zmienione(inny.pole13Zmienione),
      adresSkrocony(inny.adresSkrocony), bezAdresu(inny.bezAdresu), przychod(inny.przychod), zakupy(inny.zakupy),
      koszty(inny.koszty), pole13(inny.pole13),
      wpis_(inny.wpis_ ? std::make_unique<WpisKsiegi>(*inny.wpis_) : nullptr), zrodlo_(inny.zrodlo_),
      start_(inny.start_) {}

WierszKsiegi& WierszKsiegi::operator=(const WierszKsiegi& inny) {
    if (this != &inny) *this = WierszKsiegi(inny);
    return *this;
}

const WpisKsiegi& WierszKsiegi::wpis() const {
    if (!wpis_) {
        wpis_ = std::make_unique<WpisKsiegi>();
        if (zrodlo_) zrodlo_->czytaj(start_, *wpis_);
    }
    return *wpis_;
}

WpisKsiegi& WierszKsiegi::zmienWpis() {
    wpis();
    return *wpis_;
}

const WpisKsiegi& WierszKsiegi::wpisDo(WpisKsiegi& miejsce) const {
    if (!wpisNiepodzielony()) return wpis();
    zrodlo_->czytaj(start_, miejsce);
    return miejsce;
}

void WierszKsiegi::polaWpisu(Item* wynik, int ile) const {
    if (wpisNiepodzielony()) return zrodlo_->pola(start_, wynik, ile);
    for (int n = 1; n <= ile; ++n) wynik[n - 1] = wpis().pole(n);
}

int KolumnaPola(int pole) { return pole >= 1 && pole <= 40 ? kKolumnaPola[pole] : -1; }

KontekstKsiegi KontekstKsiegiOkresu(const AppState& stan, const QString& okres) {
    KontekstKsiegi k;
    k.A = UlamekDziesietny(stan.parametry.UlamekVatA);
    k.B = UlamekDziesietny(stan.parametry.UlamekVatB);
    k.C = UlamekDziesietny(stan.parametry.UlamekVatC);
    k.okres = okres;
    k.okresZmianyUkladu = stan.parametry.OkresZmianyUkladu;
    k.okresOdwrocony = stan.data.DataListyOdwrocona.left(6);
    k.rok = okres.left(4);
    k.liczbaPol = LiczbaPolKsiegi(okres, stan.parametry.OkresZmianyUkladu);
    return k;
}

QString KluczSortowania(const QString& dzien, const QString& nrDokumentu) {
    return (dzien + (nrDokumentu + QStringLiteral("0000000000000000")).left(16)).left(20);
}

namespace {
template <class Pola, class Sumy>
void Podsumuj(const Pola& wpis, const KontekstKsiegi& k, Sumy& sumy) {
    KwotyWpisu kwota(wpis);
    Otwarcie(wpis, k, sumy, kwota);
}
}  // namespace

void PodsumujWpis(const WpisKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy) {
    Podsumuj(BajtyWpisu{wpis}, k, sumy);
}

void PodsumujWpis(const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy) {
    Podsumuj(wpis, k, sumy);
}

void PodsumujWpis(const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieBiegu& sumy) {
    Podsumuj(wpis, k, sumy);
}

std::span<const int> PolaWidokuWiersza() {
    // The kind, the amounts 7 to 13 and 19 to 29, the car mark and the cost qualification.
    static constexpr int pola[] = {6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 33, 36};
    return pola;
}

namespace {
template <class Pola, class Sumy>
void Otwarcie(WierszKsiegi& r, const Pola& wpis, const KontekstKsiegi& k, const UkladWierszyKsiegi& uklad, Sumy& sumy,
              bool zCyfr = true) {
    KwotyWpisu kwota(wpis, zCyfr);
    const WartosciOtwarcia e = Otwarcie(wpis, k, sumy, kwota);
    r.widok = WidokWierszaKsiegi::Otwarcie;
    r.bezAdresu = uklad.bezAdresu;
    r.pole13Zmienione = e.pole13Zmienione;
    r.pole13 = e.pole13;
    r.adresSkrocony = uklad.adresSkrocony;
    r.przychod = e.przychod;
    r.zakupy = e.zakupy;
    r.koszty = e.koszty;
}
}  // namespace

UkladWierszyKsiegi::UkladWierszyKsiegi(const KontekstKsiegi& k)
    : bezAdresu(!k.adresWSiatce()), adresSkrocony(k.okresOdwrocony >= k.okresZmianyUkladu) {}

void UstawWierszOtwarcia(WierszKsiegi& r, const WpisKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy) {
    Otwarcie(r, BajtyWpisu{wpis}, k, UkladWierszyKsiegi(k), sumy);
}

void UstawWierszOtwarcia(WierszKsiegi& r, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                         PodsumowanieKsiegi& sumy) {
    Otwarcie(r, wpis, k, UkladWierszyKsiegi(k), sumy);
}

void UstawWierszOtwarcia(WierszKsiegi& r, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                         const UkladWierszyKsiegi& uklad, PodsumowanieKsiegi& sumy) {
    Otwarcie(r, wpis, k, uklad, sumy);
}

void UstawWierszOtwarcia(WierszKsiegi& r, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                         const UkladWierszyKsiegi& uklad, PodsumowanieBiegu& sumy) {
    Otwarcie(r, wpis, k, uklad, sumy);
}

void UstawWierszOtwarciaZLiczb(WierszKsiegi& r, const WpisKsiegi& wpis, const KontekstKsiegi& k,
                               PodsumowanieKsiegi& sumy) {
    Otwarcie(r, BajtyWpisu{wpis}, k, UkladWierszyKsiegi(k), sumy, false);
}

WierszKsiegi WierszOtwarcia(WpisKsiegi wpisOtwarcia, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy) {
    WierszKsiegi r(std::move(wpisOtwarcia));
    UstawWierszOtwarcia(r, r.wpis(), k, sumy);
    return r;
}

namespace {
template <class Pola>
void Przeladowanie(WierszKsiegi& r, const Pola& wpis, const KontekstKsiegi& k, KwotyWpisu<Pola>& kwota) {
    r.widok = WidokWierszaKsiegi::Przeladowanie;
    r.bezAdresu = !k.adresWSiatce();
    double przychod = 0, zakupy = 0, koszty = 0;
    if (RodzajPrzychoduPrzeladowania(wpis.wartosc(6))) przychod = KwotaZaokraglona(kwota(7));
    if (kwota(8) != 0) przychod = KwotaZaokraglona(kwota(8) + kwota(7));
    if (kwota(9) != 0) {
        przychod = 0;
        zakupy = KwotaZaokraglona(kwota(9));
    }
    const double sumaKosztow = kwota(10) + kwota(11) + kwota(12) + kwota(13);
    if (sumaKosztow != 0) {
        przychod = 0;
        koszty = sumaKosztow;
        const double a28 = kwota(28);
        if (Jest(wpis.wartosc(33), "50") && a28 != 0) {
            const double polowa = KwotaZaokraglona(a28 * k.A) / 2;
            r.pole13 = KwotaZaokraglona((polowa + a28) * 0.75);
            r.pole13Zmienione = true;
        }
    }
    r.przychod = przychod;
    r.zakupy = zakupy;
    r.koszty = koszty;
}

template <class Pola, class Sumy>
void Przeladowanie(WierszKsiegi& r, const Pola& wpis, const KontekstKsiegi& k, Sumy& sumy) {
    KwotyWpisu kwota(wpis);
    Otwarcie(wpis, k, sumy, kwota);
    Przeladowanie(r, wpis, k, kwota);
}
}  // namespace

void UstawWierszPrzeladowania(WierszKsiegi& r, const WpisKsiegi& wpis, const KontekstKsiegi& k) {
    const BajtyWpisu b{wpis};
    KwotyWpisu kwota(b);
    Przeladowanie(r, b, k, kwota);
}

void UstawWierszPrzeladowania(WierszKsiegi& r, const WpisKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy) {
    Przeladowanie(r, BajtyWpisu{wpis}, k, sumy);
}

void UstawWierszPrzeladowania(WierszKsiegi& r, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                              PodsumowanieKsiegi& sumy) {
    Przeladowanie(r, wpis, k, sumy);
}

void UstawWierszPrzeladowania(WierszKsiegi& r, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                              PodsumowanieBiegu& sumy) {
    Przeladowanie(r, wpis, k, sumy);
}

bool DodajBiegi(PodsumowanieKsiegi& sumy, const std::vector<const PodsumowanieBiegu*>& biegi) {
    // Each sum with the same sum of every run; the sizes of a sum's grosze over all runs within the bound.
    const auto dodajSume = [&](SumaKwot& suma, SumaBiegu PodsumowanieBiegu::*bieg) {
        return DodajSumeBiegow(suma, biegi, [bieg](const PodsumowanieBiegu* b) -> const SumaBiegu& { return b->*bieg; });
    };
    using P = PodsumowanieKsiegi;
    using B = PodsumowanieBiegu;
    const std::pair<SumaKwot P::*, SumaBiegu B::*> sumyGroszy[] = {
        {&P::przychodNetto, &B::przychodNetto}, {&P::zakupNetto, &B::zakupNetto},
        {&P::kosztNetto, &B::kosztNetto},       {&P::vatPrzychodu, &B::vatPrzychodu},
        {&P::vatZakupu, &B::vatZakupu},         {&P::vatKosztow, &B::vatKosztow},
        {&P::vatZakupuIKosztow, &B::vatZakupuIKosztow}, {&P::przychodZwolniony, &B::przychodZwolniony}};
    for (const auto& [s, b] : sumyGroszy)
        if (!dodajSume(sumy.*s, b)) return false;
    const std::pair<double P::*, DodawaniaBiegu B::*> liczby[] = {
        {&P::kosztWspolnyNetto, &B::kosztWspolnyNetto}, {&P::vatWspolny, &B::vatWspolny},
        {&P::srodkiTrwaleNetto, &B::srodkiTrwaleNetto}, {&P::srodkiTrwaleVat, &B::srodkiTrwaleVat},
        {&P::polowaVatSamochodu, &B::polowaVatSamochodu}, {&P::polowkiZakupu, &B::polowkiZakupu},
        {&P::polowkiKosztow, &B::polowkiKosztow}};
    for (const auto& [s, b] : liczby)
        for (const PodsumowanieBiegu* bieg : biegi) (bieg->*b).dodajDo(sumy.*s);
    return true;
}

WierszKsiegi WierszPrzeladowania(WpisKsiegi wpisPrzeladowania, const KontekstKsiegi& k) {
    WierszKsiegi r(std::move(wpisPrzeladowania));
    UstawWierszPrzeladowania(r, r.wpis(), k);
    return r;
}

WpisKsiegi WpisZKomorek(const QStringList& komorki) {
    // Most cells of a pulled row are empty or "0": their items are made once and shared.
    static const Item pusty = Item::Tekst(QString()), zero = Item::Tekst(QStringLiteral("0"));
    return WpisZKomorek(komorki, pusty, zero);
}

WpisKsiegi WpisZKomorek(const QStringList& komorki, const Item& pusty, const Item& zero) {
    WpisKsiegi w;
    // The other texts go into one buffer together (Item::Teksty).
    std::array<Item*, 40> pola;
    std::array<const QString*, 40> teksty;
    int ile = 0;
    for (int n = 1; n <= 40; ++n) {
        const int kolumna = kKolumnaPola[n];
        if (kolumna < 0 || kolumna >= komorki.size()) {
            w.pole(n) = n == 1 ? Item() : pusty;
            continue;
        }
        const QString& komorka = komorki[kolumna];
        if (n == 1) w.pole(n) = Item::LiczbaZTekstu(komorka);
        else if (komorka.isEmpty()) w.pole(n) = pusty;
        else if (komorka == u"0") w.pole(n) = zero;
        else {
            pola[static_cast<std::size_t>(ile)] = &w.pole(n);
            teksty[static_cast<std::size_t>(ile++)] = &komorka;
        }
    }
    Item::Teksty(pola.data(), teksty.data(), ile);
    return w;
}

QString FormatPodsumowania(double wartosc) { return FormatujLiczbeGrupowana(wartosc, u"00.00"); }

QString FormatMarzyMiesiaca(double przychodNetto, double zakupNetto) {
    return zakupNetto > 0 && przychodNetto > zakupNetto
               ? FormatujLiczbeGrupowana(przychodNetto / zakupNetto * 100, u"0.00") + u'%'
               : QStringLiteral("0");
}

QString FormatZmniejszeniaVat(const QString& proporcja, double vatWspolny) {
    return FormatujLiczbeGrupowana((1 - LiczbaNaPoczatku(proporcja, Przecinek::JakKropka)) * vatWspolny, u"00");
}

QString StawkaPodatkuKsiegi(const AppState& stan) {
    return stan.wlasna.FormaOpodatkowania == u"Podatek liniowy" ? stan.parametry.StawkaPodatku3
                                                                 : stan.parametry.StawkaPodatku1;
}

double SzacunekPodatku(const PodsumowanieKsiegi& s, const AppState& stan, const KontekstKsiegi&, const QString& txt43) {
    const double stawka = LiczbaNaPoczatku(StawkaPodatkuKsiegi(stan), Przecinek::JakKropka) / 100;
    double szacunek = KwotaZaokraglona(stawka * (s.przychodNetto.wartosc() - s.zakupNetto.wartosc() - s.kosztNetto.wartosc() -
                                  s.polowaVatSamochodu));
    if (!txt43.isEmpty()) szacunek -= KwotaZaokraglona(stawka * LiczbaNaPoczatku(txt43, Przecinek::JakKropka));
    return szacunek;
}

EtykietyPodsumowania Etykiety(const PodsumowanieKsiegi& s, const AppState& stan, const KontekstKsiegi& k,
                              const QString& txt43, const QString& proporcja) {
    const double przychod = s.przychodNetto.wartosc(), zakup = s.zakupNetto.wartosc(), koszt = s.kosztNetto.wartosc();
    const double vatP = s.vatPrzychodu.wartosc(), vatZ = s.VatZakupu(), vatK = s.VatKosztow(),
                 vatZK = s.VatZakupuIKosztow();
    const auto F = FormatPodsumowania;
    EtykietyPodsumowania e;
    e.lbRazemNettoPrzychod = F(przychod);
    e.lbRazemVatSprzedazy = F(vatP);
    e.LbRazemPrzychodBrutto = F(vatP + przychod);
    e.lbRazemZakupyNetto = F(zakup);
    e.LbVatZakupow = F(vatZ);
    e.LbRazemZakupBrutto = F(vatZ + zakup);
    e.lbRazemKosztyNetto = F(koszt);
    e.LbVatKosztow = F(vatK);
    e.lBRazemKosztyBrutto = F(vatK + koszt);
    e.LbRazemZakupyiKoszty = F(koszt + zakup);
    e.LbVatZakupowIkosztow = F(vatZK);
    e.LbRazemBruttoZakupowiKosztow = F(koszt + zakup + vatZK);
    e.lbRazemRoznica = F(vatP - vatZK);
    e.LbZyskBrutto = F(przychod - zakup - koszt - (k.rok < u"2019" ? s.polowaVatSamochodu : 0));
    e.lb50 = TekstLiczby(KwotaZaokraglona(s.polowaVatSamochodu));
    e.txt43 = TekstLiczby(s.srodkiTrwaleNetto);
    e.txt44 = TekstLiczby(s.srodkiTrwaleVat);
    e.LbMarza = FormatMarzyMiesiaca(przychod, zakup);
    e.lbStawka = StawkaPodatkuKsiegi(stan);
    e.lbPodPIT = TekstLiczby(SzacunekPodatku(s, stan, k, txt43));
    e.lbKosztWspolny = F(s.kosztWspolnyNetto);
    e.lbPrzychodZwolniony = F(s.przychodZwolniony.wartosc());
    e.lbVatWspolny = F(s.vatWspolny);
    e.LbKwotaZmniejszeniaVAT = FormatZmniejszeniaVat(proporcja, s.vatWspolny);
    return e;
}

void ModelKsiegi::dopiszKomorki(const QStringList& komorki) { dopiszKomorki(komorki, WpisZKomorek(komorki)); }

void ModelKsiegi::dopiszKomorki(const QStringList& komorki, WpisKsiegi wpis) {
    dopiszKomorki(QStringList(komorki), std::move(wpis));
}

void ModelKsiegi::dopiszKomorki(QStringList&& komorki) {
    WpisKsiegi wpis = WpisZKomorek(komorki);
    dopiszKomorki(std::move(komorki), std::move(wpis));
}

void ModelKsiegi::dopiszKomorki(QStringList&& komorki, WpisKsiegi wpis) {
    WierszKsiegi r(std::move(wpis));
    r.komorki = std::move(komorki);
    r.komorki.resize(kKolumnyKsiegi);
    for (QString& c : r.komorki)
        if (c.isNull()) c = QStringLiteral("");
    wiersze.push_back(std::move(r));
}

void ModelKsiegi::przeliczPodsumowanie(const KontekstKsiegi& k) {
    sumy = {};
    for (const WierszKsiegi& r : wiersze) PodsumujWpis(r.wpis(), k, sumy);
}

int ModelKsiegi::gornyWiersz() {
    if (ZapamietanyWiersz < 9) ZapamietanyWiersz = 1;
    return std::min(ZapamietanyWiersz, std::max(1, static_cast<int>(wiersze.size())));
}

void ModelKsiegi::porzucZrodlo() {
    zrodlo = QByteArray();
    startyWpisow = {};
}

namespace {
template <class Pola>
bool PolaWMiejscu(const Pola& w, const char* od, const char* koniec, int liczbaPol) {
    const int n = std::clamp(liczbaPol, 1, kPolaKsiegiDlugiej);
    const char* nastepny = od;
    for (int k = 1; k <= kPolaKsiegiDlugiej; ++k) {
        const QByteArrayView b = w.surowe(k);
        if (k > n) {
            if (!b.isEmpty()) return false;
            continue;
        }
        const char* e = b.data() + b.size();
        if (b.data() != nastepny || !b.data() || e > koniec) return false;
        if (k == n) continue;
        if (e == koniec || *e != ',') return false;
        nastepny = e + 1;
    }
    return true;
}
}  // namespace

bool WpisWMiejscu(const WpisKsiegi& w, const char* od, const char* koniec, int liczbaPol) {
    return PolaWMiejscu(BajtyWpisu{w}, od, koniec, liczbaPol);
}

bool WpisWMiejscu(const PolaWpisuKsiegi& w, const char* od, const char* koniec, int liczbaPol) {
    return PolaWMiejscu(w, od, koniec, liczbaPol);
}

std::optional<std::vector<const WierszKsiegi*>> ModelKsiegi::wierszeZrodla(const QByteArray& bajty, int liczbaPol) const {
    if (zrodlo.isNull() || bajty != zrodlo) return std::nullopt;
    return wierszeZrodla(liczbaPol);
}

std::optional<std::vector<const WierszKsiegi*>> ModelKsiegi::wierszeZrodla(int liczbaPol) const {
    if (zrodlo.isNull()) return std::nullopt;
    std::vector<const WierszKsiegi*> wynik(startyWpisow.size(), nullptr);
    for (const WierszKsiegi& r : wiersze) {
        if (r.pozycjaWPliku < 0) continue;
        const auto p = static_cast<std::size_t>(r.pozycjaWPliku);
        if (p >= wynik.size() || wynik[p]) return std::nullopt;
        // The row's items must be the ones read from that entry.
        if (!r.wpisNiepodzielony() && !wpisWMiejscu(r.wpis(), p, liczbaPol)) return std::nullopt;
        wynik[p] = &r;
    }
    for (const WierszKsiegi* r : wynik)
        if (!r) return std::nullopt;
    return wynik;
}

bool ModelKsiegi::wpisWMiejscu(const WpisKsiegi& wpis, std::size_t p, int liczbaPol) const {
    const char* poczatek = zrodlo.constData();
    return p < startyWpisow.size() && wpis.NrPozycji.zPliku() &&
           WpisWMiejscu(wpis, poczatek + startyWpisow[p], poczatek + zrodlo.size(), liczbaPol);
}

std::optional<std::vector<const WpisKsiegi*>> ModelKsiegi::wpisyZrodla(const QByteArray& bajty, int liczbaPol) const {
    const auto rzedy = wierszeZrodla(bajty, liczbaPol);
    if (!rzedy) return std::nullopt;
    std::vector<const WpisKsiegi*> wpisy;
    wpisy.reserve(rzedy->size());
    for (std::size_t p = 0; p < rzedy->size(); ++p) {
        const WpisKsiegi& w = (*rzedy)[p]->wpis();
        if (!wpisWMiejscu(w, p, liczbaPol)) return std::nullopt;
        wpisy.push_back(&w);
    }
    return wpisy;
}
