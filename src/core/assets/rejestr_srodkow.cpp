#include "core/assets/rejestr_srodkow.h"

#include "core/assets/amortyzacja.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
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
    char sposob = 0;           // header item 16 when it is one byte (the method "1" to "4"), else 0
};

char SposobKarty(const NaglowekKartySrodka& h) {
    const QByteArrayView b = h.SposobAmortyzacji.wartoscBajty();
    return b.size() == 1 ? b[0] : char(0);
}

LiczbyKarty PoliczLiczbyKarty(const SkrotKartySrodka& karta, WidokSrodkow widok) {
    const NaglowekKartySrodka& h = karta.naglowek;
    LiczbyKarty w;
    w.sposob = SposobKarty(h);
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
    if (d < 1 || w.sposob == '3' || w.sposob == '4') d = 0;
    w.doUmorzenia = d;
    w.umorzenia = KwotaZaokraglona(umorzenia);

    if (widok == WidokSrodkow::Amortyzowane) {
        const bool koniec = h.DataKoncaAmortyzacji.wartoscBajty().size() == 10;  // (a byte a character)
        const bool bezPlanu = h.DataKoncaAmortyzacji.pusty() && !plan && LiczbaNaPoczatku(h.StawkaAmortyzacji, Przecinek::KonczyLiczbe) == 0;
        w.pokazany = !(koniec || bezPlanu);
    }
    return w;
}

// Where the items of a card stand: those of one reader of a file (a pass of its bytes), or items of any making (a
// card held in memory, whose register row then keeps texts).
enum class ItemyKarty { JednegoCzytnika, Dowolne };

// The items of a card that the cells of its register row show, by cell (none for the cells of figures).
struct PolaKomorek {
    const Item *numer, *nazwa, *dataZakupu, *dataRozpoczecia, *stawka, *wartosc, *miesieczna, *roczna, *uwagi;
    WidokPozycji operator()(std::size_t k) const {
        const Item* const pola[KolumnyRejestruSrodkow] = {numer,      nazwa,   dataZakupu, dataRozpoczecia,
                                                          wartosc,    stawka,  miesieczna, nullptr,
                                                          roczna,     nullptr, nullptr,    uwagi};
        return pola[k] ? pola[k]->widok() : WidokPozycji();
    }
};

// The item cell `k` of a register row shows, read after the two the row keeps: header items 2, 3, 9 and 7 after
// item 1, the last year's items 8, 7 and 12 after its item 2.
WidokPozycji PoleKomorki(const WierszSrodka::Karta& c, std::size_t k) {
    // (items after the one kept: how many to step over, by cell; -1 for the item kept, -2 for none)
    static constexpr int naglowka[KolumnyRejestruSrodkow] = {-1, 0, 1, 7, -2, 5, -2, -2, -2, -2, -2, -2};
    static constexpr int roku[KolumnyRejestruSrodkow] = {-2, -2, -2, -2, -1, -2, 5, -2, 4, -2, -2, 9};
    WidokPozycji pole;
    if (naglowka[k] == -1) return c.numer.widok();
    if (naglowka[k] >= 0) c.numer.widokiZa(naglowka[k], &pole, 1);
    if (!c.maLata) return pole;
    if (roku[k] == -1) return c.wartosc;
    if (roku[k] >= 0) c.wartosc.item().widokiZa(roku[k], &pole, 1);
    return pole;
}

// Cell `k` of a register row whose figures are `c` and whose cell shows the item `pole` (PoleKomorki).
QString TekstKomorki(const WierszSrodka::Karta& c, std::size_t k, const WidokPozycji& pole) {
    switch (k) {
    case 0:
    case 1:
    case 2:
    case 3: return pole.tekst();
    case 4: return c.maLata ? pole.tekst() : QString();
    case 5:
        return c.stawkaWgMetody.isNull() ? pole.tekst()
               : c.stawkaWgMetody == u'1' ? QStringLiteral("100")
                                          : QStringLiteral("0");
    case 6: return c.maLata ? pole.tekst() : QString();
    case 7: return TekstKwotySrodka(c.ekspres ? 0.0 : c.miesiace);
    case 8: return c.maLata ? pole.tekst() : QString();
    case 9: return TekstKwotySrodka(c.umorzenia);
    case 10: return TekstKwotySrodka(c.doUmorzenia);
    case 11:
        return pole.tekst() + QStringLiteral(" ILoMieś=") +
               TekstKwotySrodka(c.miesiaceWBajtach ? MiesiaceLatKarty(c.wartoscPierwszego.item(), c.lat) : c.miesiaceRazem) +
               QStringLiteral(" z ") + TekstKwotySrodka(c.miesiace);
    default: throw std::out_of_range("register cell");
    }
}

// Whether the two items a register row keeps of the card (PoleKomorki) are items of a file's bytes, which hold the
// items its other cells show after them.
bool ZakotwiczonaWPliku(const SkrotKartySrodka& karta) {
    return karta.naglowek.NumerKarty.zPliku() && (karta.lat == 0 || karta.ostatni.WartoscPoczatkowa.zPliku());
}

// The register row of a card whose numbers are `w` (step 9): the items its cells show and the figures of the
// others, made texts when the row is shown (a card of items of any making: every item of the card at hand).
WierszSrodka KomorkiKarty(const SkrotKartySrodka& karta, const LiczbyKarty& w, ItemyKarty itemy) {
    const NaglowekKartySrodka& h = karta.naglowek;
    const RokAmortyzacji& ostatni = karta.ostatni;
    WierszSrodka::Karta c;
    c.miesiace = w.k;
    c.umorzenia = w.umorzenia;
    c.doUmorzenia = w.doUmorzenia;
    c.miesiaceRazem = karta.miesiaceRazem;
    c.lat = karta.lat;
    c.maLata = karta.lat > 0;
    if (karta.miesiaceWBajtach) {
        c.miesiaceWBajtach = true;
        c.wartoscPierwszego = karta.pierwszy.WartoscPoczatkowa.widok();
    }
    c.stawkaWgMetody = w.sposob == '3' ? QChar(u'1') : w.sposob == '4' ? QChar(u'0') : QChar();
    const QByteArrayView stawka = h.StawkaAmortyzacji.wartoscBajty();
    c.ekspres = stawka == QByteArrayView("100");
    // The items after the two kept are those a reader of the file gives there; items of any other making are
    // made texts while the card's items are at hand.
    if (itemy == ItemyKarty::JednegoCzytnika && ZakotwiczonaWPliku(karta)) {
        c.numer = h.NumerKarty;
        if (c.maLata) c.wartosc = ostatni.WartoscPoczatkowa.widok();
        return WierszSrodka(std::move(c));
    }
    const PolaKomorek pola{&h.NumerKarty,          &h.NazwaSrodka,        &h.DataZakupu,
                           &h.DataRozpoczeciaUzytkowania, &h.StawkaAmortyzacji, &ostatni.WartoscPoczatkowa,
                           &ostatni.AmortyzacjaMiesieczna, &ostatni.AmortyzacjaRoku, &ostatni.UwagiRoczne};
    WierszSrodka wiersz;
    for (std::size_t k = 0; k < WierszSrodka::size(); ++k) wiersz[k] = TekstKomorki(c, k, pola(k));
    return wiersz;
}

// What one card adds to the totals of the register (steps 4 to 8 of the load), kept small for the thread that adds
// them: the value and what is left as SumaKwot::dodaj adds them, in grosze worked out ahead (or, `...Poza`, the
// amount itself, beyond any sum, for the sum to throw at that very card), the cells 6, 8 and 9 as the totals add
// them, and whether the view shows the card.
struct WierszKarty {
    std::int64_t wartosc = 0, doUmorzenia = 0;
    std::int64_t grosze6 = 0, grosze8 = 0, grosze9 = 0;
    bool pokazany = true, wartoscPoza = false, doUmorzeniaPoza = false;
};

// The amount `kwota` in grosze into `grosze`; where they cannot be had, its bits, and `poza`.
void GroszeDoSumy(double kwota, std::int64_t& grosze, bool& poza) {
    try {
        grosze = GroszeKwoty(kwota);
    } catch (const Blad&) {
        grosze = std::bit_cast<std::int64_t>(kwota);
        poza = true;
    }
}
void DodajDoSumy(SumaKwot& suma, std::int64_t grosze, bool poza) {
    if (poza) suma.dodaj(std::bit_cast<double>(grosze));
    else suma.dodajGrosze(grosze);
}

// The numbers of a card into `liczby` and what it adds to the totals.
WierszKarty PoliczKarte(const SkrotKartySrodka& karta, WidokSrodkow widok, LiczbyKarty& liczby) {
    WierszKarty w;
    liczby = PoliczLiczbyKarty(karta, widok);
    w.pokazany = liczby.pokazany;
    GroszeDoSumy(liczby.wartoscDoSumy, w.wartosc, w.wartoscPoza);
    if (w.pokazany) GroszeDoSumy(liczby.doUmorzenia, w.doUmorzenia, w.doUmorzeniaPoza);
    // Cells 6 and 8 show the last year's items (empty without years), cell 9 the write-offs rounded to grosze,
    // whose text below 10^12 zł reads back as those very grosze.
    const RokAmortyzacji& ostatni = karta.ostatni;
    if (karta.lat > 0) {
        w.grosze6 = GroszeKomorkiSrodka(ostatni.AmortyzacjaMiesieczna);
        w.grosze8 = GroszeKomorkiSrodka(ostatni.AmortyzacjaRoku);
    }
    const double umorzenia = liczby.umorzenia;
    w.grosze9 = std::fabs(umorzenia) < 1e12 ? GroszeKwoty(umorzenia) : GroszeKomorkiSrodka(TekstKwotySrodka(umorzenia));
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
    if (k >= KolumnyRejestruSrodkow) throw std::out_of_range("register cell");
    return TekstKomorki(karta_, k, PoleKomorki(karta_, k));
}

void WierszSrodka::naTeksty() {
    if (teksty_) return;
    auto teksty = std::make_unique<Teksty>();
    for (std::size_t i = 0; i < KolumnyRejestruSrodkow; ++i) (*teksty)[i] = std::as_const(*this)[i];
    teksty_ = std::move(teksty);
    karta_ = Karta();
}

QString& WierszSrodka::operator[](std::size_t k) {
    naTeksty();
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
    const SkrotKartySrodka skrot = SkrotKarty(karta);
    LiczbyKarty liczby;
    PoliczKarte(skrot, widok, liczby);
    return {KomorkiKarty(skrot, liczby, ItemyKarty::Dowolne), liczby.pokazany};
}

namespace {

// What the cards of a part add to one total, added up on the part's thread, for the total to take them at once: their
// sum and the least and greatest of the sums after each card (0 before the first). `inaczej`: an amount beyond any
// sum, or sums that go beyond twice the largest: the total takes the part card by card then, and throws where it must.
struct SumaCzesci {
    std::int64_t suma = 0, najmniej = 0, najwiecej = 0;
    bool inaczej = false;

    void dodaj(std::int64_t grosze, bool poza) {
        if (inaczej) return;
        if (poza || grosze > NajwiecejGroszy || grosze < -NajwiecejGroszy) {
            inaczej = true;
            return;
        }
        suma += grosze;
        if (suma > 2 * NajwiecejGroszy || suma < -2 * NajwiecejGroszy) inaczej = true;
        najmniej = std::min(najmniej, suma);
        najwiecej = std::max(najwiecej, suma);
    }
    // Whether `s` takes the part at once as it would card by card: no sum on the way beyond the bounds.
    bool miesciSie(const SumaKwot& s) const {
        return !inaczej && suma <= NajwiecejGroszy && suma >= -NajwiecejGroszy && s.grosze() + najwiecej <= NajwiecejGroszy &&
               s.grosze() + najmniej >= -NajwiecejGroszy;
    }
};

// The totals of the cards of a part (WierszKarty, in file order), added up on its thread.
struct SumyCzesci {
    SumaCzesci wartosc, doUmorzenia, miesieczna, roczna, umorzenia;
    std::size_t kart = 0;
    bool pokazana = false;  // a card the view shows

    void dodaj(const WierszKarty& w) {
        ++kart;
        wartosc.dodaj(w.wartosc, w.wartoscPoza);
        if (!w.pokazany) return;
        pokazana = true;
        doUmorzenia.dodaj(w.doUmorzenia, w.doUmorzeniaPoza);
        miesieczna.dodaj(w.grosze6, false);
        roczna.dodaj(w.grosze8, false);
        umorzenia.dodaj(w.grosze9, false);
    }
};

// The rows and totals of a register load, card after card in file order.
class ZbieranieSrodkow {
public:
    ZbieranieSrodkow(WczytanieSrodkow& wynik, const QString& dataListy, WidokSrodkow widok) : wynik_(wynik), widok_(widok) {
        wynik_.Label6 = QStringLiteral(" MM = ") + dataListy.mid(3);
    }
    // A card that reads as no number stops the rows there, with its message.
    void karta(const SkrotKartySrodka& karta, ItemyKarty itemy) {
        WierszKarty w;
        LiczbyKarty liczby;
        try {
            w = PoliczKarte(karta, widok_, liczby);
        } catch (const Blad&) {
            blad(karta.naglowek.NumerKarty);
            return;
        }
        if (dodaj(w)) wynik_.wiersze.push_back(KomorkiKarty(karta, liczby, itemy));
    }
    // The same with the card's numbers worked out already: its sums added, and true when its row is to follow
    // (the view shows it, and no card before stopped the rows).
    bool dodaj(const WierszKarty& w) {
        if (wynik_.przerwany) return false;
        ++ktora_;
        if (!wartosc_) wartosc_.emplace();
        DodajDoSumy(*wartosc_, w.wartosc, w.wartoscPoza);
        if (!w.pokazany) return false;
        if (!doUmorzenia_) doUmorzenia_.emplace();
        DodajDoSumy(*doUmorzenia_, w.doUmorzenia, w.doUmorzeniaPoza);
        miesieczna_.dodajGrosze(w.grosze6);
        roczna_.dodajGrosze(w.grosze8);
        umorzenia_.dodajGrosze(w.grosze9);
        return true;
    }
    // The same for the cards of a part at once, from their sums `sumy`, where no total goes beyond its bounds on the
    // way; false, having added nothing, where one could (or a card before stopped the rows): the cards are then to be
    // added one by one.
    bool dodaj(const SumyCzesci& sumy) {
        if (wynik_.przerwany || sumy.kart == 0) return !wynik_.przerwany;
        SumaKwot wartosc = wartosc_.value_or(SumaKwot()), doUmorzenia = doUmorzenia_.value_or(SumaKwot());
        if (!sumy.wartosc.miesciSie(wartosc)) return false;
        if (sumy.pokazana && !(sumy.doUmorzenia.miesciSie(doUmorzenia) && sumy.miesieczna.miesciSie(miesieczna_) &&
                               sumy.roczna.miesciSie(roczna_) && sumy.umorzenia.miesciSie(umorzenia_)))
            return false;
        ktora_ += sumy.kart;
        wartosc.dodajGrosze(sumy.wartosc.suma);
        wartosc_ = wartosc;
        if (!sumy.pokazana) return true;
        doUmorzenia.dodajGrosze(sumy.doUmorzenia.suma);
        doUmorzenia_ = doUmorzenia;
        miesieczna_.dodajGrosze(sumy.miesieczna.suma);
        roczna_.dodajGrosze(sumy.roczna.suma);
        umorzenia_.dodajGrosze(sumy.umorzenia.suma);
        return true;
    }
    // The card bearing `numer` (its header item 1), which has an amount that is no number.
    void blad(const Item& numer) {
        if (wynik_.przerwany) return;
        ++ktora_;
        wynik_.przerwany = true;
        wynik_.komunikaty << QStringLiteral("Karta nr ") + numer.tekst() +
                                 QStringLiteral(" (karta ") + QString::number(ktora_) +
                                 QStringLiteral(" w zbiorze) ma kwotę, która nie jest liczbą - odczyt przerwany.");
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
    for (const KartaSrodka& karta : odczyt.karty) zbieranie.karta(SkrotKarty(karta), ItemyKarty::Dowolne);
    zbieranie.zakoncz(odczyt.caly());
    return wynik;
}

namespace {

// What the rows and totals of the register are worked out from (PoliczKarte): the header items 1, 6, 7, 8, 13, 16,
// 17 and 20, the last year's items 2, 4, 7, 8, 10 and 14, and the months of the years read when a row shows them;
// the other items the cells show are read after header item 1 and the last year's item 2 (PoleKomorki).
const PolaSkrotuKart& PolaRejestru() {
    static const PolaSkrotuKart pola{{1, 6, 7, 8, 13, 16, 17, 20}, {2, 4, 7, 8, 10, 14}, false};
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
        // rows keep their part's bytes. A part stops at its first card that reads as no number.
        struct Czesc {
            std::vector<WierszKarty> karty;     // the cards read, up to the one that reads as no number
            std::vector<WierszSrodka> wiersze;  // the rows of those the view shows
            SumyCzesci sumy;                    // of `karty`
            std::optional<Item> blad;           // the number of the card that reads as no number
            bool inaczej = false;               // a card whose row would need the items the pass does not take
        };
        const auto naKarte = [&](Czesc& czesc, const SkrotKartySrodka& karta) {
            if (czesc.blad || czesc.inaczej) return;
            if (!ZakotwiczonaWPliku(karta)) {
                czesc.inaczej = true;
                return;
            }
            WierszKarty w;
            LiczbyKarty liczby;
            try {
                w = PoliczKarte(karta, widok, liczby);
            } catch (const Blad&) {
                czesc.blad = karta.naglowek.NumerKarty;
                return;
            }
            if (czesc.karty.empty()) {
                // (a part holds some dozens of cards or more: the vectors need not grow from one)
                czesc.karty.reserve(128);
                czesc.wiersze.reserve(128);
            }
            czesc.karty.push_back(w);
            czesc.sumy.dodaj(w);
            if (w.pokazany) czesc.wiersze.push_back(KomorkiKarty(karta, liczby, ItemyKarty::JednegoCzytnika));
        };
        std::vector<Czesc> czesci;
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
        const bool inaczej = std::any_of(czesci.begin(), czesci.end(), [](const Czesc& c) { return c.inaczej; });
        // (parts read whole into copies of their own left the buffer unread: it is read for the reading below)
        if (cale && inaczej && czytanie) czytanie->czytaj(0, czytanie->dlugosc());
        if (cale && !inaczej) {
            std::size_t wierszy = 0;
            for (const Czesc& czesc : czesci) wierszy += czesc.wiersze.size();
            wynik.wiersze.reserve(wierszy);
            for (Czesc& czesc : czesci) {
                if (zbieranie.dodaj(czesc.sumy)) {
                    // (every row of the part follows: no card of it stopped the rows)
                    std::move(czesc.wiersze.begin(), czesc.wiersze.end(), std::back_inserter(wynik.wiersze));
                } else {
                    std::size_t wiersz = 0;
                    for (const WierszKarty& w : czesc.karty)
                        if (zbieranie.dodaj(w)) wynik.wiersze.push_back(std::move(czesc.wiersze[wiersz++]));
                }
                if (czesc.blad) zbieranie.blad(*czesc.blad);
            }
            zbieranie.zakoncz(true);
            if (odczyt) *odczyt = OdczytKartSrodkow();
            return wynik;
        }
    }
    const OdczytKartSrodkow o =
        PrzejrzyjKartySrodkow(std::move(dane), [&](const SkrotKartySrodka& karta) { zbieranie.karta(karta, ItemyKarty::JednegoCzytnika); });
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
