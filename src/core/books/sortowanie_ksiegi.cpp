#include "core/books/sortowanie_ksiegi.h"

#include "core/books/otwarcie_ksiegi.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/formats/ksiega_miesieczna.h"

#include <algorithm>
#include <array>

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

void NormalizujKwotyWpisu(WpisKsiegi& w) { NormalizujKwotyWpisu(w, kPolaKwot); }

void NormalizujKwotyWpisu(WpisKsiegi& w, std::span<const int> pola) {
    for (int n : pola) {
        // Only the byte of the point stands for a point in the code page: the bytes tell without the text. An item
        // without a point anywhere in its bytes has none in its value either.
        if (!w.pole(n).surowe().contains('.') || !w.pole(n).wartoscBajty().contains('.')) continue;
        QString t = w.pole(n).tekst();
        w.pole(n) = Item::Tekst(KropkaNaPrzecinek(t));
    }
    // Most entries of a month hold one of few purchase texts ("0,00" above all): the last one is kept with its form
    // and its item, which the entries share.
    static QString ostatniZakup, ostatniaPostac;
    static Item ostatniaPozycja;
    static bool zapamietany = false;
    const QString tekst = w.ZakupTowarow.tekst();
    if (!zapamietany || tekst != ostatniZakup) {
        ostatniaPostac = FormatujLiczbe(tekst, u"#######0.00");
        ostatniaPozycja = Item::Tekst(ostatniaPostac);
        ostatniZakup = tekst;
        zapamietany = true;
    }
    if (ostatniaPostac != tekst || !w.ZakupTowarow.jestTekstem()) w.ZakupTowarow = ostatniaPozycja;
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

KluczWpisu KluczWpisuKsiegi(const WpisKsiegi& w) {
    const auto& f = ZnakiBezWielkosci();
    KluczWpisu k;
    for (const char c : w.Dzien.wartoscBajty()) {
        if (k.dlugosc == 20) break;
        k.znaki[static_cast<std::size_t>(k.dlugosc++)] = f[static_cast<unsigned char>(c)];
    }
    const QByteArrayView nr = w.NrDokumentu.wartoscBajty();
    for (qsizetype i = 0; i < 16 && k.dlugosc < 20; ++i)
        k.znaki[static_cast<std::size_t>(k.dlugosc++)] = i < nr.size() ? f[static_cast<unsigned char>(nr[i])] : u'0';
    return k;
}

// The order of the entries `wpis(0)` to `wpis(n - 1)` by the sort key, equal keys in the order they stand.
template <class Wpis>
std::vector<std::size_t> KolejnoscWpisow(std::size_t n, Wpis wpis) {
    std::vector<std::pair<KluczWpisu, std::size_t>> klucze;
    klucze.reserve(n);
    for (std::size_t i = 0; i < n; ++i) klucze.emplace_back(KluczWpisuKsiegi(wpis(i)), i);
    std::stable_sort(klucze.begin(), klucze.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> kolejnosc;
    kolejnosc.reserve(klucze.size());
    for (const auto& k : klucze) kolejnosc.push_back(k.second);
    return kolejnosc;
}
}  // namespace

std::vector<std::size_t> KolejnoscSortowania(const std::vector<WierszKsiegi>& wiersze) {
    return KolejnoscWpisow(wiersze.size(), [&](std::size_t i) -> const WpisKsiegi& { return wiersze[i].wpis; });
}

void SortujWiersze(std::vector<WierszKsiegi>& wiersze) {
    std::vector<WierszKsiegi> posortowane;
    posortowane.reserve(wiersze.size());
    for (const std::size_t i : KolejnoscSortowania(wiersze)) posortowane.push_back(std::move(wiersze[i]));
    wiersze = std::move(posortowane);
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
    try {
        BlokadaZapisu blokada(ksiega.plik);
        const QByteArray bajty = blokada.istnieje() ? blokada.czytaj() : QByteArray();
        auto odczyt = CzytajKsiegeMiesiecznaCala(bajty, ksiega.liczbaPol);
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
                                        .arg(r->wpis.NrPozycji.tekst(), r->wpis.NrDokumentu.tekst(),
                                             ksiega.plik.nazwa()));
            return false;
        }
        // The rows' entries, then the entries appended since the grid read the file.
        std::vector<const WpisKsiegi*> wpisy;
        wpisy.reserve(model.wiersze.size() + 16);
        for (const WierszKsiegi& r : model.wiersze) wpisy.push_back(&r.wpis);
        for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i)
            if (!wGrid[i]) wpisy.push_back(&odczyt.rekordy[i]);
        // The entries are written in sort order straight from where they stand.
        const std::vector<std::size_t> kolejnosc =
            KolejnoscWpisow(wpisy.size(), [&](std::size_t i) -> const WpisKsiegi& { return *wpisy[i]; });
        tresc.reserve(bajty.size() + 512 * static_cast<qsizetype>(wpisy.size() - odczyt.rekordy.size()) + 64);
        for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
            ZapiszWpisKsiegi(tresc, WpisSortowania(*wpisy[kolejnosc[i]], static_cast<int>(i) + 1), ksiega.liczbaPol);
            if (postep) postep(static_cast<int>(i) + 1);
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
