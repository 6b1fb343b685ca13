#include "core/books/sortowanie_ksiegi.h"

#include "core/books/otwarcie_ksiegi.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/formats/ksiega_miesieczna.h"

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

// The purchase item a rewrite of the month stores: the text "#######0.00" makes of it (a text that is no number
// stays as it is).
Item ZakupPoNormalizacji(const Item& zakup) {
    // A quoted text of the written form, the usual purchase, is told by its bytes as they stand.
    const QByteArrayView s = zakup.surowe();
    if (s.size() >= 6 && s.front() == '"' && s.back() == '"' && ZakupWPostaci(s.sliced(1, s.size() - 2))) return zakup;
    if (zakup.jestTekstem() && ZakupWPostaci(zakup.wartoscBajty())) return zakup;
    // Most entries of a month hold one of few purchase texts ("0" above all): the last one is kept, by the bytes
    // it is written as (which give its text and form), with what it becomes.
    static QByteArray ostatnieBajty;
    static Item ostatniaPozycja;
    static bool zapamietany = false, bezZmiany = false;
    if (!zapamietany || s != ostatnieBajty) {
        const QString tekst = zakup.tekst();
        const QString postac = FormatujLiczbe(tekst, u"#######0.00");
        bezZmiany = postac == tekst && zakup.jestTekstem();
        ostatniaPozycja = Item::Tekst(postac);
        ostatnieBajty = s.toByteArray();
        zapamietany = true;
    }
    return bezZmiany ? zakup : ostatniaPozycja;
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
        if (LiczbaZKropkaLubPrzecinkiem(w.ZakupTowarow.tekst()) != 0) {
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
// character by character and then the shorter first, it orders as the key's texts compare without case.
struct KluczWpisu {
    std::array<char16_t, 20> znaki{};
    int dlugosc = 0;
    bool operator<(const KluczWpisu& inny) const {
        return std::lexicographical_compare(znaki.begin(), znaki.begin() + dlugosc, inny.znaki.begin(),
                                            inny.znaki.begin() + inny.dlugosc);
    }
};

KluczWpisu KluczWpisuKsiegi(QByteArrayView dzien, QByteArrayView nr) {
    const auto& f = ZnakiBezWielkosci();
    KluczWpisu k;
    for (const char c : dzien) {
        if (k.dlugosc == 20) break;
        k.znaki[static_cast<std::size_t>(k.dlugosc++)] = f[static_cast<unsigned char>(c)];
    }
    for (qsizetype i = 0; i < 16 && k.dlugosc < 20; ++i)
        k.znaki[static_cast<std::size_t>(k.dlugosc++)] = i < nr.size() ? f[static_cast<unsigned char>(nr[i])] : u'0';
    return k;
}

// The key of a row, its entry not split for it.
KluczWpisu KluczWiersza(const WierszKsiegi& r) {
    if (!r.wpisNiepodzielony()) return KluczWpisuKsiegi(r.wpis().Dzien.wartoscBajty(), r.wpis().NrDokumentu.wartoscBajty());
    std::array<Item, 3> pola;
    r.polaWpisu(pola.data(), 3);
    return KluczWpisuKsiegi(pola[1].wartoscBajty(), pola[2].wartoscBajty());
}

// The order of `n` entries by their keys `klucz(i)`, equal keys in the order they stand.
template <class Klucz>
std::vector<std::size_t> KolejnoscKluczy(std::size_t n, Klucz klucz) {
    std::vector<std::pair<KluczWpisu, std::size_t>> klucze;
    klucze.reserve(n);
    for (std::size_t i = 0; i < n; ++i) klucze.emplace_back(klucz(i), i);
    std::stable_sort(klucze.begin(), klucze.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> kolejnosc;
    kolejnosc.reserve(klucze.size());
    for (const auto& k : klucze) kolejnosc.push_back(k.second);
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
// What the sort writes of an entry of the month file that no row split, found by one pass over the file.
struct LiniaSortowania {
    KluczWpisu klucz;
    // The usual entry, whose line changes only in its number and its purchase: its line goes out as the bytes
    // from field 2 to the last field, the purchase between `zakupOd` and `zakupDo` replaced by `zakup` when it
    // changes.
    bool zwykla = false, zakupZmieniony = false;
    std::uint32_t od = 0, zakupOd = 0, zakupDo = 0, koniec = 0;
    Item zakup;
};

// The lines of the entries of the bytes the rows were read from, entry p at place p; fewer when an entry no row
// split does not stand in those bytes as one line of its items (the sort then splits the file again).
std::vector<LiniaSortowania> LinieSortowania(const ModelKsiegi& model, const std::vector<const WierszKsiegi*>& rzedy,
                                             int liczbaPol) {
    std::vector<LiniaSortowania> linie;
    linie.reserve(rzedy.size());
    bool wMiejscu = true;
    const char* poczatek = model.zrodlo.constData();
    const char* koniec = poczatek + model.zrodlo.size();
    const int przerwanie = PrzejdzPolaKsiegi(
        model.zrodlo, liczbaPol, WszystkiePolaKsiegi(liczbaPol),
        [&](qsizetype start, const PolaWpisuKsiegi& w) {
            const std::size_t p = linie.size();
            if (!wMiejscu || p >= rzedy.size()) return;
            LiniaSortowania& l = linie.emplace_back();
            if (!rzedy[p]->wpisNiepodzielony()) return;
            wMiejscu = start == model.startyWpisow[p] && WpisWMiejscu(w, poczatek + start, koniec, liczbaPol);
            if (!wMiejscu) return;
            l.klucz = KluczWpisuKsiegi(w.wartosc(2), w.wartosc(3));
            l.zwykla = !SortowanieZmieniaWiecej(w) && BezKropekWMiejscu(w);
            if (!l.zwykla) return;
            const QByteArrayView zakup = w.surowe(9), ostatni = w.surowe(OstatniePoleLinii(liczbaPol));
            const auto miejsce = [&](const char* b) { return static_cast<std::uint32_t>(b - poczatek); };
            l.od = miejsce(w.surowe(2).data());
            l.zakupOd = miejsce(zakup.data());
            l.zakupDo = miejsce(zakup.data() + zakup.size());
            l.koniec = miejsce(ostatni.data() + ostatni.size());
            Item nowy = ZakupPoNormalizacji(w.item(9));
            if (nowy.surowe().data() != zakup.data() || nowy.surowe().size() != zakup.size()) {
                l.zakup = std::move(nowy);
                l.zakupZmieniony = true;
            }
        });
    if (przerwanie != 0 || !wMiejscu) linie.clear();
    return linie;
}
}  // namespace

bool CmdSortuj_Click(AppState& stan, const OkresOkna& okres, ModelKsiegi& model, Dialogs& dialogs,
                     const std::function<void(int)>& postep, const PunktPrzepisania& przedZamiana,
                     const std::function<void()>& koniec) {
    if (dialogs.Komunikat(QStringLiteral("Sortowanie wg Daty "), Przyciski::TakNie, Ikona::Pytanie,
                          QStringLiteral("Sortowanie wg. dat")) != Odpowiedz::Tak)
        return false;
    if (!MoznaPisacMiesiac(stan, okres, model, dialogs)) return false;
    const PlikiKsiegiMiesiecznej& ksiega = okres.ksiega;
    QByteArray tresc;  // the sorted month as written, reloaded from here
    try {
        BlokadaZapisu blokada(ksiega.plik);
        const QByteArray bajty = blokada.istnieje() ? blokada.czytaj() : QByteArray();
        // A file that still holds the bytes the rows were read from has no entry but the rows': they are written in
        // sort order from where they stand, each row's entry read for its line alone.
        const auto rzedy = model.wierszeZrodla(bajty, ksiega.liczbaPol);
        bool zWierszy = rzedy.has_value();
        if (zWierszy) {
            // One pass over those bytes finds, for each entry no row split, its key and whether it stands as one
            // line of its items, and for the usual entry where its line goes out from.
            const std::vector<LiniaSortowania> linie = LinieSortowania(model, *rzedy, ksiega.liczbaPol);
            zWierszy = linie.size() == rzedy->size();
            const auto klucz = [&](std::size_t i) {
                const WierszKsiegi& r = model.wiersze[i];
                return r.wpisNiepodzielony() ? linie[static_cast<std::size_t>(r.pozycjaWPliku)].klucz : KluczWiersza(r);
            };
            const std::vector<std::size_t> kolejnosc =
                zWierszy ? KolejnoscKluczy(model.wiersze.size(), klucz) : std::vector<std::size_t>{};
            tresc.reserve(bajty.size() + 512 * static_cast<qsizetype>(model.wiersze.size() - model.startyWpisow.size()) + 64);
            const char* zrodlo = model.zrodlo.constData();
            WpisKsiegi miejsce;
            for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
                const WierszKsiegi& r = model.wiersze[kolejnosc[i]];
                const int numer = static_cast<int>(i) + 1;
                if (r.pozycjaWPliku < 0) {
                    ZapiszWpisSortowania(tresc, r.wpis(), numer, ksiega.liczbaPol);
                } else if (!r.wpisNiepodzielony()) {
                    ZapiszWpisSortowaniaWMiejscu(tresc, r.wpis(), numer, ksiega.liczbaPol);
                } else if (const LiniaSortowania& l = linie[static_cast<std::size_t>(r.pozycjaWPliku)]; l.zwykla) {
                    DopiszNumer(tresc, numer);
                    const QByteArrayView stary(zrodlo + l.zakupOd, l.zakupDo - l.zakupOd);
                    DopiszBajtyWMiejscu(tresc, zrodlo + l.od, zrodlo + l.koniec, stary,
                                        l.zakupZmieniony ? l.zakup.surowe() : stary);
                } else {
                    ZapiszWpisSortowaniaWMiejscu(tresc, r.wpisDo(miejsce), numer, ksiega.liczbaPol);
                }
                if (postep) postep(numer);
            }
            if (!zWierszy) tresc.clear();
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
        blokada.przepisz(ksiega.kopiaSortowania.nazwa(), tresc, przedZamiana);
    } catch (const Blad& b) {
        BladSortowania(dialogs, QStringLiteral("błąd %1 %2.").arg(b.numer()).arg(b.opis()));
        return false;
    }
    model.ZapamietanyWiersz = 1;
    OdswiezKsiegeZBajtow(model, okres.kontekst, ksiega, std::move(tresc), dialogs);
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
