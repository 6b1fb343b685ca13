/*
 * Keeps an order's reservations as tags in the remarks of goods records, joined by "+". The tags
 * of one order share a prefix built from its number and month, so the old ones can be dropped
 * before the new ones go in. PrzygotujRezerwacje takes the file through `zapis` and returns its
 * rewritten content with the path and temporary name; it does not write that content itself.
 */
#include "core/sales/rezerwacje.h"

#include "core/common/app_state.h"
#include "core/formats/towar.h"
#include "core/ports/dialogs.h"

#include <map>

namespace ZnacznikRezerwacji {

QString Przedrostek(long long numerZamowienia, int miesiac) {
    return QStringLiteral("Zam_") + (QStringLiteral("0000") + QString::number(numerZamowienia)).right(4) + u'/' +
           QStringLiteral("%1").arg(miesiac, 2, 10, QLatin1Char('0')) + u'/';
}

// Order 42, month 3 and quantity "5" give "Zam_0042/03/005".
QString Znacznik(long long numerZamowienia, int miesiac, const QString& ilosc) {
    return Przedrostek(numerZamowienia, miesiac) + (QStringLiteral("000") + ilosc).right(3);
}

}  // namespace ZnacznikRezerwacji

QString UwagiBezRezerwacji(const QString& uwagi, const QString& przedrostek) {
    if (!uwagi.contains(przedrostek)) return uwagi;
    QStringList czesci = uwagi.split(u'+');
    czesci.removeIf([&](const QString& c) { return c.startsWith(przedrostek); });
    return czesci.join(u'+');
}

QString UwagiZRezerwacja(const QString& uwagi, const QString& znacznik) {
    // Splitting an empty text gives one empty part, which would leave a stray "+" after the tag.
    if (uwagi.isEmpty()) return znacznik;
    QStringList czesci = uwagi.split(u'+');
    qsizetype i = 0;
    while (i < czesci.size() && czesci[i].startsWith(u"Zam")) ++i;
    // The new tag goes behind the tags that lead the text and ahead of other remarks:
    // "Zam_0041/03/002+abc" becomes "Zam_0041/03/002+Zam_0042/03/005+abc".
    czesci.insert(i, znacznik);
    return czesci.join(u'+');
}

QByteArray PrzepiszRezerwacje(const QByteArray& bajty, const Sciezka& plik, const QString& przedrostek,
                              const std::vector<RezerwacjaLinii>& nowe) {
    // Several lines may name the same goods, and each adds its own tag; the pointers refer into
    // `nowe`.
    std::multimap<double, const QString*> dodane;
    for (const RezerwacjaLinii& r : nowe) dodane.emplace(r.nrTowaru, &r.znacznik);
    // Only the records that hold the order's tags or get a new one are read whole and written anew; the
    // bytes of every other record are copied as they stand.
    const QByteArray szukany = przedrostek.toLatin1();
    const auto urwany = [&] { BladUrwanegoPliku(plik); };
    QByteArray wynik;
    wynik.reserve(bajty.size() + static_cast<qsizetype>(nowe.size()) * 20 + 64);
    CzytnikPozycji czytnik(bajty);
    // End of the input already carried into `wynik`; it moves only when a record is rewritten, so
    // the untouched records between go over in one block.
    qsizetype skopiowane = 0;
    while (!czytnik.koniec()) {
        const qsizetype od = czytnik.pozycja();
        Towar t;
        t.Nr = czytnik.nastepny();
        const std::optional<double> nr = NumerTowaru(t);
        for (int i = 1; i < LiczbaPol<Towar>(); ++i) {
            if (czytnik.wyczerpany()) urwany();
            czytnik.pomin();
        }
        if (czytnik.ostatniaUrwana()) urwany();
        // A record with no number gets an empty range: it gains no tag but can still lose old
        // ones.
        const auto [poczatek, koniec] = nr ? dodane.equal_range(*nr) : std::make_pair(dodane.end(), dodane.end());
        const QByteArrayView rekord(bajty.constData() + od, czytnik.pozycja() - od);
        if (poczatek == koniec && !rekord.contains(szukany)) continue;
        CzytnikPozycji jeden(bajty.mid(od, czytnik.pozycja() - od));
        if (!RekordCaly<Towar>(CzytajRekord(jeden, t), jeden)) urwany();
        QString uwagi = UwagiBezRezerwacji(t.Uwagi.tekst(), przedrostek);
        for (auto it = poczatek; it != koniec; ++it) uwagi = UwagiZRezerwacja(uwagi, *it->second);
        // The new tags may equal the old, or the prefix may stand in another field; the original
        // bytes are then kept.
        if (uwagi == t.Uwagi.tekst()) continue;
        t.Uwagi = Item::Tekst(uwagi);
        wynik.append(bajty.constData() + skopiowane, od - skopiowane);
        ZapiszRekord(wynik, t, Ksztalt::WierszNaRekord);
        skopiowane = czytnik.pozycja();
    }
    // Copies what follows the last rewritten record, or the whole input when none changed.
    wynik.append(bajty.constData() + skopiowane, bajty.size() - skopiowane);
    return wynik;
}

std::optional<PrzepisanyPlikTowarow> PrzygotujRezerwacje(ZapisWieluPlikow& zapis, const AppState& stan,
                                                         const QString& przedrostek,
                                                         const std::vector<RezerwacjaLinii>& nowe, Dialogs& d, int krok) {
    PrzepisanyPlikTowarow pt{SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary),
                             NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Sprzedaz), {}};
    if (!pt.sciezka.istniejePlik()) CzytajPlik(pt.sciezka);  // error 53 naming it
    if (PlikZajety(pt.sciezka.pelna(), d)) return std::nullopt;
    // The content is read after the file is taken, so the tags are worked out from what it holds
    // then.
    const BlokadaZapisu& blokada = zapis.wez(pt.sciezka, krok);
    pt.tresc = PrzepiszRezerwacje(blokada.czytaj(), pt.sciezka, przedrostek, nowe);
    return pt;
}
