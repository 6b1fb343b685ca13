#include "core/assets/rejestr_srodkow.h"

#include "core/assets/amortyzacja.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"

#include <cmath>
#include <stdexcept>
#include <utility>

PlikSrodkow PlikWidoku(WidokSrodkow widok) {
    return widok == WidokSrodkow::Usuniete ? PlikSrodkow::SrodkiU : PlikSrodkow::SrodkiT;
}

const std::array<QString, KolumnyRejestruSrodkow>& NaglowkiRejestruSrodkow() {
    static const std::array<QString, KolumnyRejestruSrodkow> n = {
        QStringLiteral("Nr.Śr"),      QStringLiteral("Nazwa środka trwałego    "), QStringLiteral("DataNab"),
        QStringLiteral("DataRozA"),   QStringLiteral("WarPoczatk"), QStringLiteral("Stawka"),
        QStringLiteral("AmMiesię"),   QStringLiteral("IloMiesi"),   QStringLiteral("AmRoczna"),
        QStringLiteral("Umorzenia"),  QStringLiteral("DoUmorzen"),  QStringLiteral("Uwagi")};
    return n;
}
const std::array<int, KolumnyRejestruSrodkow>& SzerokosciRejestruSrodkow() {
    static const std::array<int, KolumnyRejestruSrodkow> s = {500, 4000, 900, 900, 1000, 700, 1000, 700, 1000, 1000, 1000, 5500};
    return s;
}
const std::array<QString, KolumnyRejestruSrodkow>& NaglowkiLatSrodka() {
    static const std::array<QString, KolumnyRejestruSrodkow> n = {
        QStringLiteral("Rok  "),       QStringLiteral("WarPocząt"),   QStringLiteral("WarZaktua"),
        QStringLiteral("PodstawaA"),   QStringLiteral("Stawka"),      QStringLiteral("MiesAmort"),
        QStringLiteral("IloMiesRoku"), QStringLiteral("AmortRoku"),   QStringLiteral("IloscMRazem"),
        QStringLiteral("AmortRazem"),  QStringLiteral("DoUmorzen"),   QStringLiteral("Uwagi Rocz")};
    return n;
}
const std::array<int, KolumnyRejestruSrodkow>& SzerokosciLatSrodka() {
    static const std::array<int, KolumnyRejestruSrodkow> s = {800, 1100, 1100, 1100, 810, 1100, 1100, 1100, 1200, 1200, 1200, 5000};
    return s;
}

namespace {

// What the register takes of one card as numbers (steps 4 to 8 of the load); Blad when an amount of the card is
// no number.
struct LiczbyKarty {
    double wartoscDoSumy = 0;  // step 4
    double doUmorzenia = 0;    // step 7
    double umorzenia = 0;      // the last year's write-offs of the years before, rounded to grosze
    double k = 0;              // the months of the plan
    bool pokazany = true;      // step 8
};

bool SposobJest(const NaglowekKartySrodka& h, char kod) {
    const QByteArrayView b = h.SposobAmortyzacji.wartoscBajty();
    return b.size() == 1 && b[0] == kod;
}

LiczbyKarty PoliczLiczbyKarty(const SkrotKartySrodka& karta, WidokSrodkow widok) {
    const NaglowekKartySrodka& h = karta.naglowek;
    LiczbyKarty w;
    w.wartoscDoSumy = h.PrzyczynaLikwidacji.pusty() ? LiczbaDokumentu(h.WartoscPoczatkowa, Pusty::Zero) : 0.0;

    const double testMiesieczny = LiczbaDokumentu(h.AmortyzacjaMiesieczna, Pusty::Zero);
    const bool maLata = karta.lat > 0;
    const bool plan = h.DataKoncaAmortyzacji.pusty() && maLata && testMiesieczny != 0;
    double v = w.wartoscDoSumy;
    double l = 0;  // the plan's years, as a number
    double lWiodaca = LiczbaNaPoczatku(h.IloscLatAmortyzacji, Przecinek::KonczyLiczbe);
    if (plan) {
        v = LiczbaDokumentu(karta.pierwszy.WartoscPoczatkowa, Pusty::Zero);
        const double a = KwotaZaokraglona(v * LiczbaDokumentu(h.StawkaAmortyzacji, Pusty::Zero) / 100.0);
        if (a > 0) {
            l = std::floor(v / a);
            lWiodaca = l;
        } else {
            l = LiczbaDokumentu(h.IloscLatAmortyzacji, Pusty::Zero);
        }
    } else {
        l = LiczbaDokumentu(h.IloscLatAmortyzacji, Pusty::Zero);
    }

    const RokAmortyzacji& ostatni = karta.ostatni;
    if (testMiesieczny != 0 && maLata) w.k = LiczbaDokumentu(ostatni.LiczbaMiesiecyRoku, Pusty::Zero);
    if (lWiodaca > 0) w.k = 12 * l;

    const double kwotaRoku = LiczbaDokumentu(ostatni.KwotaRoku, Pusty::Zero);
    const double umorzenia = LiczbaDokumentu(ostatni.UmorzeniaPoprzednie, Pusty::Zero);
    double d = KwotaZaokraglona(v - (kwotaRoku + umorzenia));
    if (d < 1 || SposobJest(h, '3') || SposobJest(h, '4')) d = 0;
    w.doUmorzenia = d;
    w.umorzenia = KwotaZaokraglona(umorzenia);

    if (widok == WidokSrodkow::Amortyzowane) {
        const bool koniec = h.DataKoncaAmortyzacji.wartoscBajty().size() == 10;  // (a byte a character)
        const bool bezPlanu = h.DataKoncaAmortyzacji.pusty() && !plan && LiczbaNaPoczatku(h.StawkaAmortyzacji, Przecinek::KonczyLiczbe) == 0;
        w.pokazany = !(koniec || bezPlanu);
    }
    return w;
}

// The register row of a card whose numbers are `w` (step 9): the items its cells show and the figures of the
// others, made texts when the row is shown.
WierszSrodka KomorkiKarty(const SkrotKartySrodka& karta, const LiczbyKarty& w) {
    const NaglowekKartySrodka& h = karta.naglowek;
    const RokAmortyzacji& ostatni = karta.ostatni;
    WierszSrodka::Karta c;
    c.numer = h.NumerKarty;
    c.nazwa = h.NazwaSrodka;
    c.dataZakupu = h.DataZakupu;
    c.dataRozpoczecia = h.DataRozpoczeciaUzytkowania;
    c.stawka = h.StawkaAmortyzacji;
    c.wartosc = ostatni.WartoscPoczatkowa;
    c.miesieczna = ostatni.AmortyzacjaMiesieczna;
    c.roczna = ostatni.AmortyzacjaRoku;
    c.uwagi = ostatni.UwagiRoczne;
    c.miesiace = w.k;
    c.umorzenia = w.umorzenia;
    c.doUmorzenia = w.doUmorzenia;
    c.miesiaceRazem = karta.miesiaceRazem;
    if (karta.miesiaceWBajtach) {
        c.miesiaceWBajtach = true;
        c.wartoscPierwszego = karta.pierwszy.WartoscPoczatkowa;
        c.lat = karta.lat;
    }
    c.stawkaWgMetody = SposobJest(h, '3') ? QChar(u'1') : SposobJest(h, '4') ? QChar(u'0') : QChar();
    c.maLata = karta.lat > 0;
    const QByteArrayView stawka = h.StawkaAmortyzacji.wartoscBajty();
    c.ekspres = stawka == QByteArrayView("100");
    return WierszSrodka(std::move(c));
}

// The register row of one card and what it adds to the totals (steps 4 to 9 of the load): the cells 6, 8 and 9
// as the totals add them too.
struct WierszKarty {
    WierszSrodka komorki;
    LiczbyKarty liczby;
    std::int64_t grosze6 = 0, grosze8 = 0, grosze9 = 0;
};

WierszKarty PoliczKarte(const SkrotKartySrodka& karta, WidokSrodkow widok) {
    WierszKarty w;
    w.liczby = PoliczLiczbyKarty(karta, widok);
    w.komorki = KomorkiKarty(karta, w.liczby);
    // Cells 6 and 8 show the last year's items (empty without years), cell 9 the write-offs rounded to grosze,
    // whose text below 10^12 zł reads back as those very grosze.
    const RokAmortyzacji& ostatni = karta.ostatni;
    if (karta.lat > 0) {
        w.grosze6 = GroszeKomorkiSrodka(ostatni.AmortyzacjaMiesieczna);
        w.grosze8 = GroszeKomorkiSrodka(ostatni.AmortyzacjaRoku);
    }
    const double umorzenia = w.liczby.umorzenia;
    w.grosze9 = std::fabs(umorzenia) < 1e12 ? GroszeKwoty(umorzenia) : GroszeKomorkiSrodka(std::as_const(w.komorki)[9]);
    return w;
}

}  // namespace

bool PokazanaWAmortyzowanych(const SkrotKartySrodka& karta) {
    return PoliczLiczbyKarty(karta, WidokSrodkow::Amortyzowane).pokazany;
}

WierszSrodka::WierszSrodka(std::initializer_list<QString> komorki) : teksty_(std::make_unique<Teksty>()) {
    std::size_t k = 0;
    for (const QString& t : komorki)
        if (k < KolumnyRejestruSrodkow) (*teksty_)[k++] = t;
}

QString WierszSrodka::operator[](std::size_t k) const {
    if (teksty_) return (*teksty_)[k];
    const Karta& c = karta_;
    switch (k) {
    case 0: return c.numer.tekst();
    case 1: return c.nazwa.tekst();
    case 2: return c.dataZakupu.tekst();
    case 3: return c.dataRozpoczecia.tekst();
    case 4: return c.maLata ? c.wartosc.tekst() : QString();
    case 5:
        return c.stawkaWgMetody.isNull() ? c.stawka.tekst()
               : c.stawkaWgMetody == u'1' ? QStringLiteral("100")
                                          : QStringLiteral("0");
    case 6: return c.maLata ? c.miesieczna.tekst() : QString();
    case 7: return TekstKwotySrodka(c.ekspres ? 0.0 : c.miesiace);
    case 8: return c.maLata ? c.roczna.tekst() : QString();
    case 9: return TekstKwotySrodka(c.umorzenia);
    case 10: return TekstKwotySrodka(c.doUmorzenia);
    case 11:
        return c.uwagi.tekst() + QStringLiteral(" ILoMieś=") +
               TekstKwotySrodka(c.miesiaceWBajtach ? MiesiaceLatKarty(c.wartoscPierwszego, c.lat) : c.miesiaceRazem) +
               QStringLiteral(" z ") + TekstKwotySrodka(c.miesiace);
    default: throw std::out_of_range("register cell");
    }
}

QString& WierszSrodka::operator[](std::size_t k) {
    if (!teksty_) {
        auto teksty = std::make_unique<Teksty>();
        for (std::size_t i = 0; i < KolumnyRejestruSrodkow; ++i) (*teksty)[i] = std::as_const(*this)[i];
        teksty_ = std::move(teksty);
        karta_ = Karta();
    }
    return teksty_->at(k);
}

bool WierszSrodka::operator==(const WierszSrodka& inny) const {
    for (std::size_t k = 0; k < KolumnyRejestruSrodkow; ++k)
        if ((*this)[k] != inny[k]) return false;
    return true;
}

std::int64_t GroszeKomorkiSrodka(const QString& tekst) {
    const auto liczba = LiczbaRegionalna(tekst, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
    return liczba ? GroszeKwoty(*liczba) : 0;
}

std::int64_t GroszeKomorkiSrodka(const Item& pole) {
    if (const auto grosze = GroszeProsteZBajtow(pole.wartoscBajty(), true)) return *grosze;
    return GroszeKomorkiSrodka(pole.tekst());
}

WierszRejestruKarty WierszKartySrodka(const KartaSrodka& karta, WidokSrodkow widok) {
    WierszKarty w = PoliczKarte(SkrotKarty(karta), widok);
    return {std::move(w.komorki), w.liczby.pokazany};
}

namespace {

// The rows and totals of a register load, card after card in file order.
class ZbieranieSrodkow {
public:
    ZbieranieSrodkow(WczytanieSrodkow& wynik, const QString& dataListy, WidokSrodkow widok) : wynik_(wynik), widok_(widok) {
        wynik_.Label6 = QStringLiteral(" MM = ") + dataListy.mid(3);
    }
    // A card that reads as no number stops the rows there, with its message.
    void karta(const SkrotKartySrodka& karta) {
        std::optional<WierszKarty> w;
        try {
            w = PoliczKarte(karta, widok_);
        } catch (const Blad&) {
        }
        policzona(karta.naglowek.NumerKarty, w);
    }
    // The same with the row worked out already: nothing when an amount of the card bearing `numer` (its header
    // item 1) is no number.
    void policzona(const Item& numer, std::optional<WierszKarty>& policzony) {
        if (wynik_.przerwany) return;
        ++ktora_;
        if (!policzony) {
            wynik_.przerwany = true;
            wynik_.komunikaty << QStringLiteral("Karta nr ") + numer.tekst() +
                                     QStringLiteral(" (karta ") + QString::number(ktora_) +
                                     QStringLiteral(" w zbiorze) ma kwotę, która nie jest liczbą - odczyt przerwany.");
            return;
        }
        WierszKarty& w = *policzony;
        if (!wartosc_) wartosc_.emplace();
        wartosc_->dodaj(w.liczby.wartoscDoSumy);
        if (!w.liczby.pokazany) return;
        if (!doUmorzenia_) doUmorzenia_.emplace();
        doUmorzenia_->dodaj(w.liczby.doUmorzenia);
        miesieczna_.dodajGrosze(w.grosze6);
        roczna_.dodajGrosze(w.grosze8);
        umorzenia_.dodajGrosze(w.grosze9);
        wynik_.wiersze.push_back(std::move(w.komorki));
    }
    // The totals, when every card was read and listed.
    void zakoncz(bool caly) {
        if (wynik_.przerwany) return;
        if (!caly) {
            wynik_.przerwany = true;
            return;
        }
        wynik_.lbRazemMiesieczna = TekstKwotySrodka(miesieczna_.wartosc());
        wynik_.LbRoczneUmorzenia = TekstKwotySrodka(roczna_.wartosc());
        wynik_.LbOgolemUmorzenia = TekstKwotySrodka(umorzenia_.wartosc());
        if (wartosc_) wynik_.lbRazemWartoscP = TekstKwotySrodka(wartosc_->wartosc());
        if (doUmorzenia_) wynik_.lbDoUmorzenia = TekstKwotySrodka(doUmorzenia_->wartosc());
    }

private:
    WczytanieSrodkow& wynik_;
    WidokSrodkow widok_;
    std::size_t ktora_ = 0;
    std::optional<SumaKwot> wartosc_, doUmorzenia_;
    SumaKwot miesieczna_, roczna_, umorzenia_;
};

}  // namespace

WczytanieSrodkow WierszeSrodkow(const OdczytKartSrodkow& odczyt, const QString& dataListy, WidokSrodkow widok) {
    WczytanieSrodkow wynik;
    ZbieranieSrodkow zbieranie(wynik, dataListy, widok);
    wynik.wiersze.reserve(odczyt.karty.size());
    for (const KartaSrodka& karta : odczyt.karty) zbieranie.karta(SkrotKarty(karta));
    zbieranie.zakoncz(odczyt.caly());
    return wynik;
}

namespace {

// What the rows and totals of the register are worked out from (PoliczKarte): the header items 1, 2, 3, 6, 7, 8, 9,
// 13, 16, 17 and 20, the last year's items 2, 4, 7, 8, 10, 12 and 14, and the months of the years read when a row
// shows them.
const PolaSkrotuKart& PolaRejestru() {
    static const PolaSkrotuKart pola{{1, 2, 3, 6, 7, 8, 9, 13, 16, 17, 20}, {2, 4, 7, 8, 10, 12, 14}, false};
    return pola;
}

// WierszeSrodkowZBajtow of the bytes `dane`, or of the file `czytanie` reads into them (its buffer taken), the
// parts of it read on their threads.
WczytanieSrodkow WierszeSrodkow(QByteArray dane, const CzytaniePoKawalku* czytanie, const QString& dataListy,
                                WidokSrodkow widok, OdczytKartSrodkow* odczyt) {
    WczytanieSrodkow wynik;
    ZbieranieSrodkow zbieranie(wynik, dataListy, widok);
    {
        // The rows worked out on the threads, a part of the file each, and added in file order; the register
        // rows keep their part's bytes.
        struct Policzona {
            Item numer;  // what a message names of a card that reads as no number
            std::optional<WierszKarty> wiersz;
        };
        const auto naKarte = [&](std::vector<Policzona>& czesc, const SkrotKartySrodka& karta) {
            Policzona& p = czesc.emplace_back();
            try {
                p.wiersz = PoliczKarte(karta, widok);
            } catch (const Blad&) {
                p.numer = karta.naglowek.NumerKarty;
            }
        };
        std::vector<std::vector<Policzona>> czesci;
        bool cale;
        if (czytanie) {
            czesci.resize(LiczbaCzesciCzytanychKart(czytanie->dlugosc()));
            cale = PrzejrzyjCzesciKartSrodkow(*czytanie, dane, czesci.size(), true,
                                              [&](std::size_t c, const SkrotKartySrodka& karta) { naKarte(czesci[c], karta); },
                                              PolaRejestru());
        } else {
            const std::vector<qsizetype> starty = CzesciKartSrodkow(dane);
            czesci.resize(starty.size());
            cale = PrzejrzyjCzesciKartSrodkow(dane, starty, true,
                                              [&](std::size_t c, const SkrotKartySrodka& karta) { naKarte(czesci[c], karta); },
                                              PolaRejestru());
        }
        if (cale) {
            std::size_t kart = 0;
            for (const auto& czesc : czesci) kart += czesc.size();
            wynik.wiersze.reserve(kart);
            for (auto& czesc : czesci)
                for (Policzona& p : czesc) zbieranie.policzona(p.numer, p.wiersz);
            zbieranie.zakoncz(true);
            if (odczyt) *odczyt = OdczytKartSrodkow();
            return wynik;
        }
    }
    const OdczytKartSrodkow o =
        PrzejrzyjKartySrodkow(std::move(dane), [&](const SkrotKartySrodka& karta) { zbieranie.karta(karta); });
    zbieranie.zakoncz(o.caly());
    if (odczyt) *odczyt = o;
    return wynik;
}

}  // namespace

WczytanieSrodkow WierszeSrodkowZBajtow(QByteArray dane, const QString& dataListy, WidokSrodkow widok,
                                       OdczytKartSrodkow* odczyt) {
    return WierszeSrodkow(std::move(dane), nullptr, dataListy, widok, odczyt);
}

WczytanieSrodkow WczytajSrodki(const QString& katalogFirmy, const QString& dataListy, WidokSrodkow widok) {
    const Sciezka plik = SciezkaPlikuSrodkow(katalogFirmy, PlikWidoku(widok));
    if (!plik.istniejePlik()) {
        WczytanieSrodkow wynik;
        wynik.Label6 = QStringLiteral(" MM = ") + dataListy.mid(3);
        wynik.brakPliku = true;
        return wynik;
    }
    const CzuwanieWatkow czuwanie;  // the helpers woken while the file is opened, to read its parts
    OdczytKartSrodkow odczyt;
    std::optional<WczytanieSrodkow> wynik;
    {
        CzytaniePoKawalku czytanie(plik);
        try {
            wynik = WierszeSrodkow(czytanie.bufor(), &czytanie, dataListy, widok, &odczyt);
        } catch (const CzytaniePoKawalku::Krotszy&) {
            // cut meanwhile: read again as it stands now
        }
    }
    if (!wynik) wynik = WierszeSrodkowZBajtow(CzytajPlik(plik), dataListy, widok, &odczyt);
    if (!odczyt.caly()) wynik->komunikaty.prepend(OpisPrzerwaniaKart(plik, odczyt));
    return std::move(*wynik);
}

LataSrodka WierszeLatSrodka(const KartaSrodka& karta) {
    LataSrodka wynik;
    wynik.znaleziono = true;
    wynik.Label2 = QStringLiteral(" ");
    const NaglowekKartySrodka& h = karta.naglowek;
    const double r = LiczbaDokumentu(h.StawkaAmortyzacji, Pusty::Zero);
    const bool bezAmortyzacji = h.SposobAmortyzacji.tekst() == u"4";
    double s = 0;
    SumaKwot c;
    for (const auto& rok : karta.lata) {
        const double w = LiczbaDokumentu(rok.WartoscPoczatkowa, Pusty::Zero);
        const double a = KwotaZaokraglona(w * r / 100.0);
        double m = KwotaZaokraglona(a / 12.0);
        const double miesiace = std::nearbyint(LiczbaNaPoczatku(rok.IloscMiesiecyWRoku, Przecinek::KonczyLiczbe));
        const Item& podstawa =
            LiczbaDokumentu(rok.WartoscUlepszenia, Pusty::Zero) > 0 ? rok.WartoscUlepszenia : rok.WartoscPoczatkowa;
        if (r == 100) {
            m = 0;
            c = SumaKwot();
            c.dodaj(LiczbaDokumentu(podstawa, Pusty::Zero));
        }
        const double y = KwotaZaokraglona(miesiace * m);
        s += miesiace;
        c.dodaj(y);
        double e = KwotaZaokraglona(w - c.wartosc());
        if (e < 1 || bezAmortyzacji) e = 0;
        wynik.wiersze.push_back({rok.Rok.tekst(), rok.WartoscPoczatkowa.tekst(), rok.WartoscUlepszenia.tekst(),
                                 podstawa.tekst(), h.StawkaAmortyzacji.tekst(), TekstKwotySrodka(m),
                                 rok.IloscMiesiecyWRoku.tekst(), TekstKwotySrodka(y), TekstKwotySrodka(s),
                                 TekstKwotySrodka(c.wartosc()), TekstKwotySrodka(e), rok.UwagiRoczne.tekst()});
    }
    if (!karta.lata.empty()) {
        const RokAmortyzacji& ostatni = karta.lata.back();
        if (LiczbaDokumentu(ostatni.UmorzeniaPoprzednie, Pusty::Zero) ==
            LiczbaDokumentu(ostatni.WartoscPoczatkowa, Pusty::Zero))
            wynik.Label2 = QStringLiteral(" Środek trwały zamortyzowany całkowicie !");
        wynik.lbRazemUmorzenia = ostatni.UmorzeniaPoprzednie.tekst();
    }
    return wynik;
}

LataSrodka WczytajLataSrodka(const QString& katalogFirmy, WidokSrodkow widok, int numerKarty) {
    const Sciezka plik = SciezkaPlikuSrodkow(katalogFirmy, PlikWidoku(widok));
    LataSrodka wynik;
    wynik.Label2 = QStringLiteral(" ");
    const CzuwanieWatkow czuwanie;  // the helpers woken while the file is opened, to read its parts
    std::optional<OdczytKartSrodkow> czytany;
    {
        CzytaniePoKawalku czytanie(plik);
        try {
            czytany = CzytajKarteSrodkaONumerze(czytanie, czytanie.bufor(), numerKarty);
        } catch (const CzytaniePoKawalku::Krotszy&) {
            // cut meanwhile: read again as it stands now
        }
    }
    const OdczytKartSrodkow odczyt = czytany ? std::move(*czytany) : CzytajKarteSrodkaONumerze(CzytajPlik(plik), numerKarty);
    for (const auto& karta : odczyt.karty) {
        try {
            return WierszeLatSrodka(karta);
        } catch (const Blad& b) {
            wynik.komunikaty << QStringLiteral(" Błąd ") + QString::number(b.numer()) + QStringLiteral(" w linii 5");
            return wynik;
        }
    }
    if (!odczyt.caly()) wynik.komunikaty << OpisPrzerwaniaKart(plik, odczyt);
    return wynik;
}

std::optional<int> NumerKartyWiersza(const std::vector<WierszSrodka>& wiersze, int wiersz) {
    if (wiersz < 1 || wiersz > static_cast<int>(wiersze.size())) return std::nullopt;
    const auto numer = LiczbaZKropka(wiersze[static_cast<std::size_t>(wiersz - 1)][0], Przecinek::JakKropka);
    if (!numer || std::floor(*numer) != *numer) return std::nullopt;
    return static_cast<int>(*numer);
}
