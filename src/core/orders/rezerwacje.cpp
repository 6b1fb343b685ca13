/*
 * Changes the order tags in the remarks of goods records and, for a sale, their stock and last
 * sale date. The rewrites of bytes and the preparing calls for a save all describe their work in
 * one ZmianaTowarow and pass it to Przepisz. That routine finds the records concerned, works out
 * each once and leaves the rest as read. In a record the old tags go before the new ones come, so
 * saving an order again replaces its tags instead of doubling them.
 */
#include "core/orders/rezerwacje.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/towary_w_zapisie.h"
#include "core/ports/dialogs.h"
#include "core/records/towar.h"

#include <algorithm>
#include <map>
#include <vector>

namespace ZnacznikRezerwacji {

QString Przedrostek(long long numerZamowienia, int miesiac) {
    // Order 17 of March gives "Zam_0017/03/", and 12345 keeps only "2345".
    return QStringLiteral("Zam_") + (QStringLiteral("0000") + QString::number(numerZamowienia)).right(4) + u'/' +
           QStringLiteral("%1").arg(miesiac, 2, 10, QLatin1Char('0')) + u'/';
}

QString Znacznik(long long numerZamowienia, int miesiac, const QString& ilosc) {
    return Przedrostek(numerZamowienia, miesiac) + (QStringLiteral("000") + ilosc).right(3);
}

}  // namespace ZnacznikRezerwacji

QString UwagiBezRezerwacji(const QString& uwagi, const QString& przedrostek) {
    if (!uwagi.contains(przedrostek)) return uwagi;
    QStringList czesci = uwagi.split(u'+');
    // Whole parts between plus signs are dropped, never a piece of one, so
    // "Zam_0017/03/005+Zam_0017/03/002+zwrot" without order 17 of March becomes "zwrot".
    czesci.removeIf([&](const QString& c) { return c.startsWith(przedrostek); });
    return czesci.join(u'+');
}

QString UwagiZRezerwacja(const QString& uwagi, const QString& znacznik) {
    // Splitting an empty text gives one empty part, which would leave a stray "+" behind the tag.
    if (uwagi.isEmpty()) return znacznik;
    QStringList czesci = uwagi.split(u'+');
    qsizetype i = 0;
    while (i < czesci.size() && czesci[i].startsWith(u"Zam")) ++i;
    czesci.insert(i, znacznik);
    return czesci.join(u'+');
}

namespace {

// One change to the goods file. The two pointers are borrowed and must stay valid until Przepisz
// returns; null means that nothing is added or nothing is sold.
struct ZmianaTowarow {
    std::vector<QString> przedrostki;
    const std::vector<RezerwacjaLinii>* nowe = nullptr;
    const std::vector<std::pair<double, double>>* ilosci = nullptr;
    QString dataSprzedazy;
};

// The records that hold a tag to go, get a new one or sell are found by the index of the file (their numbers, and
// the places of the tags' bytes), read whole and written anew; the bytes of every other record go out as they
// stand, as pieces of the bytes read.
TrescZapisu Przepisz(const QByteArray& bajty, const Sciezka& plik, const ZmianaTowarow& z) {
    // Entries with equal keys keep the order in which they were put in, so two lines of the same
    // goods add their tags in line order. The values point into the caller's list.
    std::multimap<double, const QString*> dodane;
    if (z.nowe)
        for (const RezerwacjaLinii& r : *z.nowe) dodane.emplace(r.nrTowaru, &r.znacznik);
    std::multimap<double, double> sprzedane;
    if (z.ilosci)
        for (const auto& [nr, ilosc] : *z.ilosci) sprzedane.emplace(nr, ilosc);
    const TowaryWZapisie towary(bajty, plik);
    std::vector<QByteArray> wzory;
    for (const QString& p : z.przedrostki) wzory.push_back(p.toLatin1());
    std::vector<std::size_t> doPrzejrzenia = wzory.empty() ? std::vector<std::size_t>() : towary.zawierajace(wzory);
    std::vector<double> numery;
    for (const auto& [nr, znacznik] : dodane) numery.push_back(nr);
    for (const auto& [nr, ilosc] : sprzedane) numery.push_back(nr);
    for (const std::size_t i : towary.oNumerach(std::move(numery))) doPrzejrzenia.push_back(i);
    // A record can be found both by a tag and by its number, so the places are sorted and repeats
    // dropped to work out each record once.
    std::sort(doPrzejrzenia.begin(), doPrzejrzenia.end());
    doPrzejrzenia.erase(std::unique(doPrzejrzenia.begin(), doPrzejrzenia.end()), doPrzejrzenia.end());
    std::map<std::size_t, Towar> zmiany;
    for (const std::size_t i : doPrzejrzenia) {
        Towar t = towary.rekord(i);
        const std::optional<double> nr = NumerTowaru(t);
        // A record without a readable number gets empty ranges: it can still lose tags, but gains
        // none and sells nothing.
        const auto [poczatek, koniec] = nr ? dodane.equal_range(*nr) : std::make_pair(dodane.end(), dodane.end());
        const auto [odS, doS] = nr ? sprzedane.equal_range(*nr) : std::make_pair(sprzedane.end(), sprzedane.end());
        QString uwagi = t.Uwagi.tekst();
        for (const QString& p : z.przedrostki) uwagi = UwagiBezRezerwacji(uwagi, p);
        for (auto it = poczatek; it != koniec; ++it) uwagi = UwagiZRezerwacja(uwagi, *it->second);
        // Tags that are removed and put back in the same order leave the remark equal; without a
        // sale such a record stays out of the changes and is not written anew.
        if (uwagi == t.Uwagi.tekst() && odS == doS) continue;
        t.Uwagi = Item::Tekst(uwagi);
        if (odS != doS) {
            double ilosc = LiczbaZPozycji(t.Ilosc);
            // Several sales of one goods number are taken off one after another with rounding each
            // time: 10 less 2.5 and 1.25 goes to 7.5 and then 6.25.
            for (auto it = odS; it != doS; ++it) ilosc = KwotaZaokraglona(ilosc - it->second);
            t.Ilosc = Item::Tekst(FormatujLiczbe(ilosc, u"#####0.00"));
            t.DataOstatniejSprzedazy = Item::Tekst(z.dataSprzedazy);
        }
        zmiany.emplace(i, std::move(t));
    }
    return towary.kawalkiZmienionych(zmiany);
}

// Gives nothing when the file is busy, and the caller must then give up its save. A missing file
// is an error thrown by the read, not an empty result.
std::optional<PrzepisanyPlikTowarow> Przygotuj(ZapisWieluPlikow& zapis, const AppState& stan, const ZmianaTowarow& z,
                                               Dialogs& d, int krok) {
    PrzepisanyPlikTowarow pt{SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary),
                             NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Sprzedaz), {}};
    if (!pt.sciezka.istniejePlik()) CzytajPlik(pt.sciezka);  // error 53 naming it
    if (PlikZajety(pt.sciezka.pelna(), d)) return std::nullopt;
    // The hold is taken before the read, so the new content is worked out from the bytes that the
    // save will replace.
    const BlokadaZapisu& blokada = zapis.wez(pt.sciezka, krok);
    pt.tresc = Przepisz(blokada.czytaj(), pt.sciezka, z);
    return pt;
}

}  // namespace

QByteArray PrzepiszRezerwacje(const QByteArray& bajty, const Sciezka& plik, const QString& przedrostek,
                              const std::vector<RezerwacjaLinii>& nowe) {
    return Przepisz(bajty, plik, {.przedrostki = {przedrostek}, .nowe = &nowe, .ilosci = nullptr, .dataSprzedazy = {}}).razem();
}

QByteArray PrzepiszSprzedazZamowien(const QByteArray& bajty, const Sciezka& plik, const SprzedazZamowien& s) {
    return Przepisz(bajty, plik, {.przedrostki = s.przedrostki, .nowe = nullptr, .ilosci = &s.ilosci, .dataSprzedazy = s.dataSprzedazy})
        .razem();
}

std::optional<PrzepisanyPlikTowarow> PrzygotujSprzedazZamowien(ZapisWieluPlikow& zapis, const AppState& stan,
                                                               const SprzedazZamowien& s, Dialogs& d, int krok) {
    return Przygotuj(zapis, stan, {.przedrostki = s.przedrostki, .nowe = nullptr, .ilosci = &s.ilosci, .dataSprzedazy = s.dataSprzedazy},
                     d, krok);
}

std::optional<PrzepisanyPlikTowarow> PrzygotujRezerwacje(ZapisWieluPlikow& zapis, const AppState& stan,
                                                         const QString& przedrostek,
                                                         const std::vector<RezerwacjaLinii>& nowe, Dialogs& d, int krok) {
    return Przygotuj(zapis, stan, {.przedrostki = {przedrostek}, .nowe = &nowe, .ilosci = nullptr, .dataSprzedazy = {}}, d, krok);
}
