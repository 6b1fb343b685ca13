#include "core/books/sortowanie_ksiegi.h"

#include "core/books/otwarcie_ksiegi.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/pamiec.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/documents/ksiega_miesieczna.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {
constexpr int kPolaKwot[] = {7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 34};
const QString kZnacznikiZwrotu = QStringLiteral("          PLPLWEW           00");

void BladSortowania(Dialogs& dialogs, const QString& opis) {
    dialogs.Komunikat(QStringLiteral(" Przy sortowaniu księgi wystąpił błąd - %1 Księga nie została zmieniona. ").arg(opis));
}
}  // namespace

bool TeSameWpisyKsiegi(const WpisKsiegi& a, const WpisKsiegi& b) {
    for (int n = 1; n <= kPolaKsiegiDlugiej; ++n) {
        const Item &x = a.pole(n), &y = b.pole(n);
        // Items written as the same bytes are the same item; only others need their forms and texts.
        if (x.surowe() == y.surowe()) continue;
        if (!(x == y)) return false;
    }
    return true;
}

namespace {
bool MaKropke(QByteArrayView b) {
    for (const char c : b)
        if (c == '.') return true;
    return false;
}

// True when the stored bytes of a purchase are already the text "#######0.00" makes of them: digits without a
// leading zero before others, a comma and two decimals, few enough for a double to hold them to the grosz.
bool ZakupWPostaci(QByteArrayView b) {
    const qsizetype n = b.size();
    if (n < 4 || n > 15 || b[n - 3] != ',') return false;
    for (qsizetype i = 0; i < n; ++i)
        if (i != n - 3 && (b[i] < '0' || b[i] > '9')) return false;
    return b[0] != '0' || n == 4;
}

// The purchase a rewrite of the month stores in place of `zakup` (its bytes as they stand `surowe`, a text when
// `tekstem`, its value's bytes `wartosc`, its text `tekst()`): the text "#######0.00" makes of it (a text that is
// no number stays as it is). Null when the item stays as it is; otherwise valid until the next call.
template <class Tekst>
const Item* ZmienionyZakup(QByteArrayView s, bool tekstem, QByteArrayView wartosc, Tekst tekst) {
    // A quoted text of the written form, the usual purchase, is told by its bytes as they stand.
    if (s.size() >= 6 && s.front() == '"' && s.back() == '"' && ZakupWPostaci(s.sliced(1, s.size() - 2))) return nullptr;
    if (tekstem && ZakupWPostaci(wartosc)) return nullptr;
    // Most entries of a month hold one of few purchase texts ("0" above all): the last one is kept, by the bytes
    // it is written as (which give its text and form), with what it becomes.
    // Kept for each thread: the passes over a month's entries run in runs on several.
    thread_local QByteArray ostatnieBajty;
    thread_local Item ostatniaPozycja;
    thread_local bool zapamietany = false, bezZmiany = false;
    if (!zapamietany || s != ostatnieBajty) {
        const QString t = tekst();
        const QString postac = FormatujLiczbe(t, u"#######0.00");
        bezZmiany = postac == t && tekstem;
        ostatniaPozycja = Item::Tekst(postac);
        ostatnieBajty = s.toByteArray();
        zapamietany = true;
    }
    return bezZmiany ? nullptr : &ostatniaPozycja;
}

// The purchase item a rewrite of the month stores.
Item ZakupPoNormalizacji(const Item& zakup) {
    const Item* nowy = ZmienionyZakup(zakup.surowe(), zakup.jestTekstem(), zakup.wartoscBajty(), [&] { return zakup.tekst(); });
    return nowy ? *nowy : zakup;
}
// The same for an item a pass over the month hands on: null when it stays as it is.
const Item* ZmienionyZakup(const WidokPozycji& zakup) {
    return ZmienionyZakup(zakup.surowe(), zakup.forma() == Item::Forma::Tekst, zakup.wartoscBajty(),
                          [&] { return zakup.tekst(); });
}

// True when an amount field of `pola` holds a decimal point, which the rewrites store as a comma.
bool KwotaZKropka(const WpisKsiegi& w, std::span<const int> pola) {
    // Only the byte of the point stands for a point in the code page: the bytes tell without the text. An item
    // without a point anywhere in its bytes has none in its value either.
    for (int n : pola)
        if (MaKropke(w.pole(n).surowe()) && w.pole(n).wartoscBajty().contains('.')) return true;
    return false;
}
}  // namespace

void NormalizujKwotyWpisu(WpisKsiegi& w) { NormalizujKwotyWpisu(w, kPolaKwot); }

void NormalizujKwotyWpisu(WpisKsiegi& w, std::span<const int> pola) {
    for (int n : pola) {
        if (!MaKropke(w.pole(n).surowe()) || !w.pole(n).wartoscBajty().contains('.')) continue;
        QString t = w.pole(n).tekst();
        w.pole(n) = Item::Tekst(KropkaNaPrzecinek(t));
    }
    w.ZakupTowarow = ZakupPoNormalizacji(w.ZakupTowarow);
}

void ZapiszWpisNormalizowany(PisarzRekordow& pisarz, const WpisKsiegi& wpis, int liczbaPol) {
    if (KwotaZKropka(wpis, kPolaKwot)) {
        WpisKsiegi w = wpis;
        NormalizujKwotyWpisu(w);
        ZapiszWpisKsiegi(pisarz, w, liczbaPol);
        return;
    }
    // Only the purchase may change: the entry goes out as it stands, that one item put in.
    const Item zakup = ZakupPoNormalizacji(wpis.ZakupTowarow);
    ZapiszWpisKsiegi(pisarz, wpis, liczbaPol, &zakup);
}

WpisKsiegi WpisSortowania(WpisKsiegi w, int r) {
    w.NrPozycji = Item::Liczba(r);
    NormalizujKwotyWpisu(w);
    if (w.NrDokumentu.wartoscBajty().startsWith("ZwrotPar"))
        w.ZnacznikiJPK = Item::Tekst(kZnacznikiZwrotu + w.ZnacznikiJPK.tekst().mid(30));
    if (w.RodzajTransakcji.wartoscBajty().isEmpty()) {
        if (LiczbaNaPoczatku(w.ZakupTowarow.tekst(), Przecinek::JakKropka) != 0) {
            w.RodzajTransakcji = Item::Tekst(QStringLiteral("Zakupy"));
            w.Uwagi = Item::Tekst(QStringLiteral("ZakupFakturo"));
        }
    }
    if (w.RodzajTransakcji.tekst().trimmed() == QStringLiteral("KorTAXFREE")) {
        w.WartoscSprzedazy = Item::Tekst(QStringLiteral("0"));
        w.PozostalePrzychody = Item::Tekst(QStringLiteral("0"));
    }
    return w;
}

namespace {
// The line of an entry WpisWMiejscu vouches for (its fields as `w` gives them), from the start of field `od` (9 at
// most), with `zakup` in place of field 9: the bytes as they stand and CR LF, as the codec joins the items of a
// changed record.
// The bytes from `start` to `koniec` with `nowy` in place of the purchase `stary` between them, and CR LF.
void DopiszBajtyWMiejscu(QByteArray& wyjscie, const char* start, const char* koniec, QByteArrayView stary,
                         QByteArrayView nowy) {
    if (nowy.data() == stary.data() && nowy.size() == stary.size()) {
        wyjscie.append(start, koniec - start);
    } else {
        wyjscie.append(start, stary.data() - start);
        wyjscie.append(nowy);
        wyjscie.append(stary.data() + stary.size(), koniec - (stary.data() + stary.size()));
    }
    wyjscie.append("\r\n", 2);
}

// The last field of an entry's line that the in-place writers copy up to.
int OstatniePoleLinii(int liczbaPol) { return std::clamp(liczbaPol, 9, kPolaKsiegiDlugiej); }

template <class Pola>
void DopiszWMiejscu(QByteArray& wyjscie, const Pola& w, int liczbaPol, int od, const Item& zakup) {
    const QByteArrayView ostatni = w.surowe(OstatniePoleLinii(liczbaPol));
    DopiszBajtyWMiejscu(wyjscie, w.surowe(od).data(), ostatni.data() + ostatni.size(), w.surowe(9), zakup.surowe());
}

// For an entry WpisWMiejscu vouches for: true when no amount field can hold a point, a search of the bytes of
// fields 7 to 34 at once.
template <class Pola>
bool BezKropekWMiejscu(const Pola& w) {
    const auto bezKropki = [&](int od, int doPola) {
        const char* p = w.surowe(od).data();
        const QByteArrayView ostatnia = w.surowe(doPola);
        return !std::memchr(p, '.', static_cast<std::size_t>(ostatnia.data() + ostatnia.size() - p));
    };
    // Fields 7 to 13 and 18 to 34: the date, remark, markers and NIP between them hold no amount.
    return bezKropki(7, 13) && bezKropki(18, 34);
}

// The kinds of entry the sort changes beyond the number, the amounts and the purchase: a return, an entry without
// a kind and a tax-free correction (its kind anywhere in the kind's bytes).
template <class Pola>
bool SortowanieZmieniaWiecej(const Pola& w) {
    // Told by the bytes as they stand where they begin with the opening quote of a text, the usual form.
    const QByteArrayView nr = w.surowe(3), rodzaj = w.surowe(6);
    if (nr.startsWith('"') && rodzaj.size() > 2 && rodzaj[0] == '"' && rodzaj[1] != '"')
        return nr.startsWith("\"ZwrotPar") || rodzaj.contains("KorTAXFREE");
    const QByteArrayView wartosc = w.wartosc(6);
    return w.wartosc(3).startsWith("ZwrotPar") || wartosc.isEmpty() || wartosc.contains("KorTAXFREE");
}
bool SortowanieZmieniaWiecej(const WpisKsiegi& w) { return SortowanieZmieniaWiecej(BajtyWpisuKsiegi{w}); }

void DopiszNumer(QByteArray& wyjscie, int r) {
    // The number as Item::Liczba writes a whole number.
    char liczba[24];
    const auto koniec = std::to_chars(liczba, liczba + sizeof liczba, r).ptr;
    wyjscie.append(liczba, koniec - liczba);
    wyjscie.append(',');
}
}  // namespace

namespace {
// The two writers of an entry WpisWMiejscu vouches for, over its fields as `w` gives them; `wpis()` gives the whole
// entry for the kinds the whole rule takes.
template <class Pola, class Wpis>
void NormalizowanyWMiejscu(QByteArray& wyjscie, const Pola& w, int liczbaPol, Wpis wpis) {
    if (!BezKropekWMiejscu(w)) {
        WpisKsiegi zmieniony = wpis();
        NormalizujKwotyWpisu(zmieniony);
        ZapiszWpisKsiegi(wyjscie, zmieniony, liczbaPol);
        return;
    }
    DopiszWMiejscu(wyjscie, w, liczbaPol, 1, ZakupPoNormalizacji(w.item(9)));
}

template <class Pola, class Wpis>
void SortowaniaWMiejscu(QByteArray& wyjscie, const Pola& w, int r, int liczbaPol, Wpis wpis) {
    if (SortowanieZmieniaWiecej(w) || !BezKropekWMiejscu(w)) {
        ZapiszWpisKsiegi(wyjscie, WpisSortowania(wpis(), r), liczbaPol);
        return;
    }
    DopiszNumer(wyjscie, r);
    DopiszWMiejscu(wyjscie, w, liczbaPol, 2, ZakupPoNormalizacji(w.item(9)));
}
}  // namespace

void ZapiszWpisNormalizowanyWMiejscu(QByteArray& wyjscie, const WpisKsiegi& wpis, int liczbaPol) {
    NormalizowanyWMiejscu(wyjscie, BajtyWpisuKsiegi{wpis}, liczbaPol, [&]() -> const WpisKsiegi& { return wpis; });
}

void ZapiszWpisNormalizowanyWMiejscu(QByteArray& wyjscie, const PolaWpisuKsiegi& pola, int liczbaPol,
                                     const std::function<const WpisKsiegi&()>& wpis) {
    NormalizowanyWMiejscu(wyjscie, pola, liczbaPol, wpis);
}

void ZapiszWpisSortowaniaWMiejscu(QByteArray& wyjscie, const WpisKsiegi& wpis, int r, int liczbaPol) {
    SortowaniaWMiejscu(wyjscie, BajtyWpisuKsiegi{wpis}, r, liczbaPol, [&]() -> const WpisKsiegi& { return wpis; });
}

void ZapiszWpisSortowania(QByteArray& wyjscie, const WpisKsiegi& wpis, int r, int liczbaPol) {
    // The number, the amounts and the purchase are all that change in most entries: the rest is written as it
    // stands, without a copy of the entry; the other kinds take the whole rule.
    if (SortowanieZmieniaWiecej(wpis) || KwotaZKropka(wpis, kPolaKwot)) {
        ZapiszWpisKsiegi(wyjscie, WpisSortowania(wpis, r), liczbaPol);
        return;
    }
    const Item zakup = ZakupPoNormalizacji(wpis.ZakupTowarow);
    DopiszNumer(wyjscie, r);
    ZapiszWpisKsiegi(wyjscie, wpis, liczbaPol, &zakup, 2);
}

namespace {
// Each byte of the code page as the character it stands for, folded as a comparison without case folds it.
const std::array<char16_t, 256>& ZnakiBezWielkosci() {
    static const std::array<char16_t, 256> znaki = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            t[static_cast<std::size_t>(b)] = ZWindows1250(QByteArrayView(&c, 1)).at(0).toCaseFolded().unicode();
        }
        return t;
    }();
    return znaki;
}

// The sort key of KluczSortowania put together from the entry's bytes, its characters folded: compared
// character by character and then the shorter first, it orders as the key's texts compare without case. The
// characters stand as 16-bit units, the first highest, four to a word and zero past the key's end, so that the
// words compare as the characters do (a key that runs on past the end of another, even with zero characters,
// has equal or greater words and is the longer).
struct KluczWpisu {
    static constexpr int kZnakow = 20;
    std::array<std::uint64_t, kZnakow / 4> slowa{};
    int dlugosc = 0;
    bool operator<(const KluczWpisu& inny) const {
        for (std::size_t k = 0; k < slowa.size(); ++k)
            if (slowa[k] != inny.slowa[k]) return slowa[k] < inny.slowa[k];
        return dlugosc < inny.dlugosc;
    }
    void dopisz(char16_t znak) {
        slowa[static_cast<std::size_t>(dlugosc / 4)] |= std::uint64_t{znak} << (48 - 16 * (dlugosc % 4));
        ++dlugosc;
    }
};

KluczWpisu KluczWpisuKsiegi(QByteArrayView dzien, QByteArrayView nr) {
    const auto& f = ZnakiBezWielkosci();
    KluczWpisu k;
    for (const char c : dzien) {
        if (k.dlugosc == KluczWpisu::kZnakow) break;
        k.dopisz(f[static_cast<unsigned char>(c)]);
    }
    for (qsizetype i = 0; i < 16 && k.dlugosc < KluczWpisu::kZnakow; ++i)
        k.dopisz(i < nr.size() ? f[static_cast<unsigned char>(nr[i])] : u'0');
    return k;
}

// The key of a row, its entry not split for it.
KluczWpisu KluczWiersza(const WierszKsiegi& r) {
    if (!r.wpisNiepodzielony()) return KluczWpisuKsiegi(r.wpis().Dzien.wartoscBajty(), r.wpis().NrDokumentu.wartoscBajty());
    std::array<Item, 3> pola;
    r.polaWpisu(pola.data(), 3);
    return KluczWpisuKsiegi(pola[1].wartoscBajty(), pola[2].wartoscBajty());
}

// The order of `n` entries by their keys `klucz(i)` (asked once for each entry, in turn), equal keys in the order
// they stand. The sort moves the first eight characters of each key with its place and looks at the whole key only
// where those are the same.
template <class Klucz>
std::vector<std::size_t> KolejnoscKluczy(std::size_t n, Klucz klucz) {
    struct Miejsce {
        std::uint64_t slowo0, slowo1;
        std::uint32_t indeks;
    };
    std::vector<KluczWpisu> klucze;
    std::vector<Miejsce> miejsca;
    klucze.reserve(n);
    miejsca.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const KluczWpisu& k = klucze.emplace_back(klucz(i));
        miejsca.push_back({k.slowa[0], k.slowa[1], static_cast<std::uint32_t>(i)});
    }
    const auto przed = [&](const Miejsce& a, const Miejsce& b) {
        if (a.slowo0 != b.slowo0) return a.slowo0 < b.slowo0;
        if (a.slowo1 != b.slowo1) return a.slowo1 < b.slowo1;
        return klucze[a.indeks] < klucze[b.indeks];
    };
    // Runs of places sorted on threads, then merged two by two in the order they stand: a merge puts the places
    // of the run before first where keys are equal, so equal keys keep their order.
    constexpr std::size_t kBieg = 8192;
    NaWatkach((n + kBieg - 1) / kBieg, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t b = od; b < do_; ++b)
            std::stable_sort(miejsca.begin() + static_cast<std::ptrdiff_t>(b * kBieg),
                             miejsca.begin() + static_cast<std::ptrdiff_t>(std::min(n, (b + 1) * kBieg)), przed);
    });
    for (std::size_t szerokosc = kBieg; szerokosc < n; szerokosc *= 2)
        for (std::size_t od = 0; od + szerokosc < n; od += 2 * szerokosc)
            std::inplace_merge(miejsca.begin() + static_cast<std::ptrdiff_t>(od),
                               miejsca.begin() + static_cast<std::ptrdiff_t>(od + szerokosc),
                               miejsca.begin() + static_cast<std::ptrdiff_t>(std::min(n, od + 2 * szerokosc)), przed);
    std::vector<std::size_t> kolejnosc;
    kolejnosc.reserve(n);
    for (const Miejsce& m : miejsca) kolejnosc.push_back(m.indeks);
    return kolejnosc;
}
}  // namespace

std::vector<std::size_t> KolejnoscSortowania(const std::vector<WierszKsiegi>& wiersze) {
    return KolejnoscKluczy(wiersze.size(), [&](std::size_t i) { return KluczWiersza(wiersze[i]); });
}

void SortujWiersze(std::vector<WierszKsiegi>& wiersze) {
    std::vector<WierszKsiegi> posortowane;
    posortowane.reserve(wiersze.size());
    for (const std::size_t i : KolejnoscSortowania(wiersze)) posortowane.push_back(std::move(wiersze[i]));
    wiersze = std::move(posortowane);
}

namespace {
// The bytes of the line of entry `l` as the rewrites write it, from `od` (its field 1 or 2): up to the purchase, the
// purchase (`zakup`), the rest of the line and CR LF, at `w`. Gives the end.
char* KopiujLinie(char* w, const char* zrodlo, std::uint32_t od, const LiniaWpisuKsiegi& l, QByteArrayView zakup) {
    std::memcpy(w, zrodlo + od, l.zakupOd - od);
    w += l.zakupOd - od;
    std::memcpy(w, zakup.data(), static_cast<std::size_t>(zakup.size()));
    w += zakup.size();
    std::memcpy(w, zrodlo + l.zakupDo, l.koniec - l.zakupDo);
    w += l.koniec - l.zakupDo;
    *w++ = '\r';
    *w++ = '\n';
    return w;
}

// The number of the sorted entry as Item::Liczba writes a whole number, and its comma.
char* NumerWMiejscu(char* w, int r) {
    w = std::to_chars(w, w + 16, r).ptr;
    *w = ',';
    return w + 1;
}
}  // namespace

LinieWpisowKsiegi LinieWpisow(const ModelKsiegi& model, const std::vector<const WierszKsiegi*>& rzedy,
                              const QByteArray& bajty, int liczbaPol, std::size_t pominiety,
                              const std::function<void(std::size_t, const PolaWpisuKsiegi&)>& kazdy) {
    LinieWpisowKsiegi m;
    const QByteArray& zrodlo = model.zrodlo;
    const std::vector<std::uint32_t>& starty = model.startyWpisow;
    const std::size_t n = starty.size();
    if (zrodlo.isNull() || bajty.size() != zrodlo.size() || rzedy.size() != n) return m;
    if (n == 0) {
        m.wMiejscu = bajty == zrodlo;
        return m;
    }
    m.linie.resize(n);
    // Runs of entries each of which begins a line of its own are read apart, each by a reader of its own over its
    // part of the bytes (a reader looks at none past its end; the views and purchases it makes stay on the run's
    // thread); otherwise the month is one run.
    constexpr std::size_t kWpisowBiegu = 2048;
    std::size_t biegow = (n + kWpisowBiegu - 1) / kWpisowBiegu;
    for (std::size_t r = 1; r < biegow; ++r) {
        const char przed = zrodlo[static_cast<qsizetype>(starty[r * kWpisowBiegu]) - 1];
        if (przed != '\n' && przed != '\r') biegow = 1;
    }
    const std::size_t naBieg = biegow == 1 ? n : kWpisowBiegu;
    std::vector<std::vector<QByteArray>> zakupy(biegow);
    std::vector<char> dobre(biegow, 0);
    NaWatkach(biegow, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t b = od; b < do_; ++b) {
            const std::size_t pierwszy = b * naBieg, ostatni = std::min(n, pierwszy + naBieg);
            const qsizetype poczatek = b == 0 ? 0 : starty[pierwszy];
            const qsizetype koniec = ostatni < n ? static_cast<qsizetype>(starty[ostatni]) : zrodlo.size();
            // The file as it stands under the hold must still hold the bytes the rows were read from.
            if (std::memcmp(bajty.constData() + poczatek, zrodlo.constData() + poczatek,
                            static_cast<std::size_t>(koniec - poczatek)) != 0)
                continue;
            const QByteArray kopia =
                biegow == 1 ? zrodlo : QByteArray::fromRawData(zrodlo.constData() + poczatek, koniec - poczatek);
            const char* baza = kopia.constData();
            const auto miejsce = [&](const char* c) { return static_cast<std::uint32_t>(c - baza + poczatek); };
            std::vector<QByteArray>& zakupyBiegu = zakupy[b];
            std::size_t p = pierwszy;
            bool dobrze = true;
            const int przerwanie = PrzejdzPolaKsiegi(
                kopia, liczbaPol, WszystkiePolaKsiegi(liczbaPol), [&](qsizetype start, const PolaWpisuKsiegi& w) {
                    if (!dobrze || p >= ostatni) {
                        dobrze = false;
                        return;
                    }
                    const std::size_t q = p++;
                    if (q == pominiety || !rzedy[q]->wpisNiepodzielony()) return;
                    dobrze = start + poczatek == starty[q] && WpisWMiejscu(w, baza + start, baza + kopia.size(), liczbaPol);
                    if (!dobrze) return;
                    LiniaWpisuKsiegi& l = m.linie[q];
                    const QByteArrayView zakup = w.surowe(9), ostatnie = w.surowe(OstatniePoleLinii(liczbaPol));
                    l.start = miejsce(baza + start);
                    l.od = miejsce(w.surowe(2).data());
                    l.zakupOd = miejsce(zakup.data());
                    l.zakupDo = miejsce(zakup.data() + zakup.size());
                    l.koniec = miejsce(ostatnie.data() + ostatnie.size());
                    l.znaleziona = true;
                    l.bezKropek = BezKropekWMiejscu(w);
                    l.zmieniaWiecej = SortowanieZmieniaWiecej(w);
                    if (const Item* nowy = ZmienionyZakup(w.pole(9))) {
                        // Entries in a row mostly take the same purchase: it is kept once for them.
                        if (zakupyBiegu.empty() || zakupyBiegu.back() != nowy->surowe())
                            zakupyBiegu.push_back(nowy->surowe().toByteArray());
                        l.zakup = static_cast<std::int32_t>(zakupyBiegu.size()) - 1;
                    }
                    if (kazdy) kazdy(q, w);
                });
            dobre[b] = dobrze && przerwanie == 0 && p == ostatni;
        }
    });
    m.wMiejscu = std::all_of(dobre.begin(), dobre.end(), [](char d) { return d != 0; });
    // The purchases of the runs one after another, each line's number of its purchase moved with them.
    for (std::size_t b = 0, przed = 0; b < biegow; ++b) {
        for (std::size_t q = b * naBieg; przed > 0 && q < std::min(n, (b + 1) * naBieg); ++q)
            if (m.linie[q].zakup >= 0) m.linie[q].zakup += static_cast<std::int32_t>(przed);
        przed += zakupy[b].size();
        for (QByteArray& z : zakupy[b]) m.zakupy.push_back(std::move(z));
    }
    return m;
}

void ZlozLinie(QByteArray& tresc, const QByteArray& zrodlo, const LinieWpisowKsiegi& m,
               const std::vector<LiniaWyjscia>& wyjscie, const QByteArray& inne) {
    // Where each line goes, then the lines copied on threads, each to its own place: they are copied in their new
    // order from all over the bytes, so the line a few places ahead is asked of the memory while one is copied.
    const auto zakupLinii = [&](const LiniaWpisuKsiegi& l) {
        return l.zakup < 0 ? QByteArrayView(zrodlo.constData() + l.zakupOd, l.zakupDo - l.zakupOd)
                           : QByteArrayView(m.zakupy[static_cast<std::size_t>(l.zakup)]);
    };
    std::vector<qsizetype> miejsca(wyjscie.size() + 1, 0);
    for (std::size_t i = 0; i < wyjscie.size(); ++i) {
        const LiniaWyjscia& o = wyjscie[i];
        qsizetype dl = o.dlugosc;
        if (o.wpis >= 0) {
            const LiniaWpisuKsiegi& l = m.linie[static_cast<std::size_t>(o.wpis)];
            char numer[16];
            const std::uint32_t od = o.numer > 0 ? l.od : l.start;
            dl = (o.numer > 0 ? NumerWMiejscu(numer, o.numer) - numer : 0) + (l.zakupOd - od) + zakupLinii(l).size() +
                 (l.koniec - l.zakupDo) + 2;
        }
        miejsca[i + 1] = miejsca[i] + dl;
    }
    ZarezerwujDuzyBufor(tresc, miejsca.back());
    tresc.resize(miejsca.back());
    char* cel = tresc.data();
    const char* z = zrodlo.constData();
    NaWatkach(wyjscie.size(), 4096, [&](std::size_t od, std::size_t do_) {
        constexpr std::size_t kNaprzod = 8;
        const auto zapowiedz = [&](std::size_t i) {
            if (i >= do_ || wyjscie[i].wpis < 0) return;
            const LiniaWpisuKsiegi& l = m.linie[static_cast<std::size_t>(wyjscie[i].wpis)];
            for (std::uint32_t b = l.start; b < l.koniec; b += 64) __builtin_prefetch(z + b);
            __builtin_prefetch(z + l.koniec - 1);
        };
        for (std::size_t i = od; i < od + kNaprzod; ++i) zapowiedz(i);
        for (std::size_t i = od; i < do_; ++i) {
            zapowiedz(i + kNaprzod);
            const LiniaWyjscia& o = wyjscie[i];
            char* w = cel + miejsca[i];
            if (o.wpis < 0) {
                std::memcpy(w, inne.constData() + o.od, static_cast<std::size_t>(o.dlugosc));
                continue;
            }
            const LiniaWpisuKsiegi& l = m.linie[static_cast<std::size_t>(o.wpis)];
            if (o.numer > 0) w = NumerWMiejscu(w, o.numer);
            KopiujLinie(w, z, o.numer > 0 ? l.od : l.start, l, zakupLinii(l));
        }
    });
}

bool CmdSortuj_Click(AppState& stan, const OkresOkna& okres, ModelKsiegi& model, Dialogs& dialogs,
                     const std::function<void(int)>& postep, const PunktPrzepisania& przedZamiana,
                     const std::function<void()>& koniec) {
    if (dialogs.Komunikat(QStringLiteral("Sortowanie wg Daty "), Przyciski::TakNie, Ikona::Pytanie,
                          QStringLiteral("Sortowanie wg. dat")) != Odpowiedz::Tak)
        return false;
    if (!MoznaPisacMiesiac(stan, okres, model, dialogs)) return false;
    const PlikiKsiegiMiesiecznej& ksiega = okres.ksiega;
    QByteArray tresc;  // the sorted month as written, reloaded from here
    ModelKsiegi przeladowana;
    try {
        BlokadaZapisu blokada(ksiega.plik);
        const QByteArray bajty = blokada.istnieje() ? blokada.czytaj() : QByteArray();
        // A file that still holds the bytes the rows were read from has no entry but the rows': they are written in
        // sort order from where they stand, each row's entry read for its line alone.
        const bool tenSamRozmiar = !model.zrodlo.isNull() && bajty.size() == model.zrodlo.size();
        const auto rzedy = tenSamRozmiar ? model.wierszeZrodla(ksiega.liczbaPol) : std::nullopt;
        bool zWierszy = rzedy.has_value();
        if (zWierszy) {
            // One pass over those bytes finds, for each entry no row split, its key and whether it stands as one
            // line of its items, and for the usual entry where its line goes out from; it also finds the file's
            // bytes still the same.
            std::vector<KluczWpisu> klucze(rzedy->size());
            const LinieWpisowKsiegi linie =
                LinieWpisow(model, *rzedy, bajty, ksiega.liczbaPol, kZadenWpis, [&](std::size_t p, const PolaWpisuKsiegi& w) {
                    klucze[p] = KluczWpisuKsiegi(w.wartosc(2), w.wartosc(3));
                });
            zWierszy = linie.wMiejscu;
            if (zWierszy) {
                // Each row's key, and the entry of the row of a usual entry no row split (-1 for the others).
                std::vector<std::int32_t> linia(model.wiersze.size(), -1);
                const std::vector<std::size_t> kolejnosc = KolejnoscKluczy(model.wiersze.size(), [&](std::size_t i) {
                    const WierszKsiegi& r = model.wiersze[i];
                    if (!r.wpisNiepodzielony()) return KluczWiersza(r);
                    const auto p = static_cast<std::size_t>(r.pozycjaWPliku);
                    if (linie.linie[p].bezKropek && !linie.linie[p].zmieniaWiecej) linia[i] = r.pozycjaWPliku;
                    return klucze[p];
                });
                // The line of a usual entry no row split goes out from its bytes; the others are written here first.
                std::vector<LiniaWyjscia> wyjscie(kolejnosc.size());
                QByteArray inne;
                WpisKsiegi miejsce;
                for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
                    LiniaWyjscia& o = wyjscie[i];
                    o.numer = static_cast<int>(i) + 1;
                    if (const std::int32_t q = linia[kolejnosc[i]]; q >= 0) {
                        o.wpis = q;
                        continue;
                    }
                    const WierszKsiegi& r = model.wiersze[kolejnosc[i]];
                    o.od = inne.size();
                    if (r.pozycjaWPliku < 0) ZapiszWpisSortowania(inne, r.wpis(), o.numer, ksiega.liczbaPol);
                    else ZapiszWpisSortowaniaWMiejscu(inne, r.wpisDo(miejsce), o.numer, ksiega.liczbaPol);
                    o.dlugosc = inne.size() - o.od;
                }
                ZlozLinie(tresc, model.zrodlo, linie, wyjscie, inne);
                if (postep)
                    for (std::size_t i = 0; i < wyjscie.size(); ++i) postep(static_cast<int>(i) + 1);
            }
        }
        if (!zWierszy) {
            // The rows' entries, then the entries appended since the grid read the file.
            std::vector<const WpisKsiegi*> wpisy;
            wpisy.reserve(model.wiersze.size() + 16);
            for (const WierszKsiegi& r : model.wiersze) wpisy.push_back(&r.wpis());
            OdczytKsiegiMiesiecznej odczyt = CzytajKsiegeMiesiecznaCala(bajty, ksiega.liczbaPol);
            if (!odczyt.caly()) {
                BladSortowania(dialogs, QStringLiteral("plik %1 nie czyta się w całości od pozycji %2.")
                                            .arg(ksiega.plik.nazwa())
                                            .arg(odczyt.rekordPrzerwania));
                return false;
            }
            // Each row that stands for an entry of the file found again in the file.
            std::vector<char> wGrid;
            if (const WierszKsiegi* r = WierszBezWpisuWPliku(model.wiersze, odczyt.rekordy, wGrid)) {
                BladSortowania(dialogs, QStringLiteral("wpisu %1 (%2) nie ma już w pliku %3 - miesiąc zmieniono na "
                                                       "innym stanowisku. Otwórz księgę ponownie.")
                                            .arg(r->wpis().NrPozycji.tekst(), r->wpis().NrDokumentu.tekst(),
                                                 ksiega.plik.nazwa()));
                return false;
            }
            for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i)
                if (!wGrid[i]) wpisy.push_back(&odczyt.rekordy[i]);
            const std::size_t wPliku = odczyt.rekordy.size();
            const std::vector<std::size_t> kolejnosc = KolejnoscKluczy(wpisy.size(), [&](std::size_t i) {
                return KluczWpisuKsiegi(wpisy[i]->Dzien.wartoscBajty(), wpisy[i]->NrDokumentu.wartoscBajty());
            });
            tresc.reserve(bajty.size() + 512 * static_cast<qsizetype>(wpisy.size() - std::min(wpisy.size(), wPliku)) + 64);
            for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
                ZapiszWpisSortowania(tresc, *wpisy[kolejnosc[i]], static_cast<int>(i) + 1, ksiega.liczbaPol);
                if (postep) postep(static_cast<int>(i) + 1);
            }
        }
        przeladowana = PrzepiszIPrzeladuj(blokada, ksiega.kopiaSortowania.nazwa(), tresc, okres.kontekst, przedZamiana);
    } catch (const Blad& b) {
        BladSortowania(dialogs, QStringLiteral("błąd %1 %2.").arg(b.numer()).arg(b.opis()));
        return false;
    }
    model.ZapamietanyWiersz = 1;
    PrzyjmijPrzeladowanie(model, std::move(przeladowana), ksiega, dialogs);
    if (koniec) koniec();
    dialogs.Komunikat(QStringLiteral(" Księga uzupełniona wpisami sprzedazy i zakupów i posortowana "), Przyciski::OK,
                      Ikona::Wykrzyknik, QStringLiteral("Zapis do Księgi"));
    return true;
}

int cmdSzukajWpisu_Click(ModelKsiegi& model, Dialogs& dialogs) {
    const auto odpowiedz =
        dialogs.Zapytaj(QStringLiteral("Podaj dowolny ciąg znaków charakterystycznych dla klienta np.NIP, ulica, "
                                       "miejscowosc )"),
                        QStringLiteral(" Szukanie klienta "), QString());
    if (!odpowiedz || odpowiedz->isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?"));
        return -1;
    }
    const QString szukany = odpowiedz->toUpper();
    for (WierszKsiegi& r : model.wiersze) r.pogrubiony = false;
    int pierwszy = -1;
    for (int c = 0; c < kKolumnyKsiegi; ++c)
        for (std::size_t i = 0; i < model.wiersze.size(); ++i) {
            WierszKsiegi& r = model.wiersze[i];
            if (!r.komorka(c).toUpper().contains(szukany)) continue;
            r.pogrubiony = true;
            if (pierwszy < 0) {
                pierwszy = static_cast<int>(i);
                r.podswietlony = true;
            }
        }
    return pierwszy;
}
