#include "core/orders/rezerwacje.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/records/towar.h"
#include "core/goods/towary_w_zapisie.h"
#include "core/ports/dialogs.h"

#include <map>

namespace ZnacznikRezerwacji {

QString Przedrostek(long long numerZamowienia, int miesiac) {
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
    czesci.removeIf([&](const QString& c) { return c.startsWith(przedrostek); });
    return czesci.join(u'+');
}

QString UwagiZRezerwacja(const QString& uwagi, const QString& znacznik) {
    if (uwagi.isEmpty()) return znacznik;
    QStringList czesci = uwagi.split(u'+');
    qsizetype i = 0;
    while (i < czesci.size() && czesci[i].startsWith(u"Zam")) ++i;
    czesci.insert(i, znacznik);
    return czesci.join(u'+');
}

namespace {

struct ZmianaTowarow {
    std::vector<QString> przedrostki;
    const std::vector<RezerwacjaLinii>* nowe = nullptr;
    const std::vector<std::pair<double, double>>* ilosci = nullptr;
    QString dataSprzedazy;
};

// One pass over the records: only the records that hold a tag to go, get a new one or sell are read
// whole and written anew; the bytes of every other record go out as they stand, as pieces of the bytes read.
TrescZapisu Przepisz(const QByteArray& bajty, const Sciezka& plik, const ZmianaTowarow& z) {
    std::multimap<double, const QString*> dodane;
    if (z.nowe)
        for (const RezerwacjaLinii& r : *z.nowe) dodane.emplace(r.nrTowaru, &r.znacznik);
    std::multimap<double, double> sprzedane;
    if (z.ilosci)
        for (const auto& [nr, ilosc] : *z.ilosci) sprzedane.emplace(nr, ilosc);
    // Each tag's next place in the file, found by one search over the whole file rather than one per record.
    struct Szukany {
        QByteArray wzor;
        SzukanieBajtow szukanie;
        qsizetype nastepny = -1;
        qsizetype dlugosc = 0;
    };
    std::vector<Szukany> szukane;
    szukane.reserve(z.przedrostki.size());
    for (const QString& p : z.przedrostki) {
        const QByteArray b = p.toLatin1();
        Szukany& s = szukane.emplace_back(Szukany{b, SzukanieBajtow(bajty, {}), -1, b.size()});
        s.szukanie = SzukanieBajtow(bajty, s.wzor);
        s.nastepny = s.szukanie.nastepne(0);
    }
    const auto urwany = [&] { BladUrwanegoPliku(plik); };
    TrescWKawalkach wynik;
    CzytnikPozycji czytnik(bajty);
    qsizetype skopiowane = 0;
    while (!czytnik.koniec()) {
        const qsizetype od = czytnik.pozycja();
        Towar t;
        t.Nr = czytnik.nastepny();
        const std::optional<double> nr = NumerTowaru(t);
        constexpr int kReszta = LiczbaPol<Towar>() - 1;
        if (czytnik.pominPola(kReszta) < kReszta || czytnik.ostatniaUrwana()) urwany();
        const auto [poczatek, koniec] = nr ? dodane.equal_range(*nr) : std::make_pair(dodane.end(), dodane.end());
        const auto [odS, doS] = nr ? sprzedane.equal_range(*nr) : std::make_pair(sprzedane.end(), sprzedane.end());
        const qsizetype koniecRekordu = czytnik.pozycja();
        bool zeZnacznikiem = false;
        for (Szukany& s : szukane) {
            if (s.nastepny >= 0 && s.nastepny < od) s.nastepny = s.szukanie.nastepne(od);
            zeZnacznikiem = zeZnacznikiem || (s.nastepny >= 0 && s.nastepny + s.dlugosc <= koniecRekordu);
        }
        if (poczatek == koniec && odS == doS && !zeZnacznikiem) continue;
        CzytnikPozycji jeden(bajty.mid(od, czytnik.pozycja() - od));
        if (!RekordCaly<Towar>(CzytajRekord(jeden, t), jeden)) urwany();
        QString uwagi = t.Uwagi.tekst();
        for (const QString& p : z.przedrostki) uwagi = UwagiBezRezerwacji(uwagi, p);
        for (auto it = poczatek; it != koniec; ++it) uwagi = UwagiZRezerwacja(uwagi, *it->second);
        if (uwagi == t.Uwagi.tekst() && odS == doS) continue;
        t.Uwagi = Item::Tekst(uwagi);
        if (odS != doS) {
            double ilosc = LiczbaZPozycji(t.Ilosc);
            for (auto it = odS; it != doS; ++it) ilosc = KwotaZaokraglona(ilosc - it->second);
            t.Ilosc = Item::Tekst(FormatujLiczbe(ilosc, u"#####0.00"));
            t.DataOstatniejSprzedazy = Item::Tekst(z.dataSprzedazy);
        }
        wynik.cudze(QByteArrayView(bajty).sliced(skopiowane, od - skopiowane));
        ZapiszRekord(wynik.wlasne(), t, Ksztalt::WierszNaRekord);
        skopiowane = czytnik.pozycja();
    }
    wynik.cudze(QByteArrayView(bajty).sliced(skopiowane));
    return TrescZapisu(std::move(wynik), bajty);
}

std::optional<PrzepisanyPlikTowarow> Przygotuj(ZapisWieluPlikow& zapis, const AppState& stan, const ZmianaTowarow& z,
                                               Dialogs& d, int krok) {
    PrzepisanyPlikTowarow pt{SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary),
                             NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Sprzedaz), {}};
    if (!pt.sciezka.istniejePlik()) CzytajPlik(pt.sciezka);  // error 53 naming it
    if (PlikZajety(pt.sciezka.pelna(), d)) return std::nullopt;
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
