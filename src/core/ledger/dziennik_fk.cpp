#include "core/ledger/dziennik_fk.h"

#include "core/books/miesiac_ksiegi.h"
#include "core/books/podsumowanie_biegu.h"
#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/documents/dziennik_fk.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/plik_danych.h"

namespace {
// The grid column of fields 1 to 44.
constexpr int kKolumnaPolaFK[45] = {-1, -1, 2,  1,  4,  5,  38, 10, 11, 12, 13, 14, 15, 16, 17, 18, -1, 6,  19, 20, 21, 22, 23,
                                    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, -1, -1, -1, -1, -1, -1, -1, -1};

// The field shown in each grid column; 0 for the columns the fill works out.
constexpr std::array<int, kKolumnyDziennikaFK> kPoleKolumnyFK = [] {
    std::array<int, kKolumnyDziennikaFK> k{};
    for (int n = 1; n <= 44; ++n)
        if (kKolumnaPolaFK[n] >= 0) k[static_cast<std::size_t>(kKolumnaPolaFK[n])] = n;
    return k;
}();

// The entry kinds of column 3, by the index the fill keeps.
constexpr QStringView kRodzajeFK[] = {u"", u"Pr", u"Pp", u"PP", u"Zp", u"Kt", u"ZK"};
QString Rodzaj(std::uint8_t r) { return r ? kRodzajeFK[r].toString() : QString(); }


// The rounded VAT term of a net, in grosze; none for a zero net.
std::int64_t Termin(double netto, double ulamek) {
    return netto != 0 ? GroszeKwoty(KwotaZaokraglona(netto * ulamek)) : 0;
}
}  // namespace

WpisWierszaFK::WpisWierszaFK(WpisKsiegi wpis) : wpis_(std::make_unique<WpisKsiegi>(std::move(wpis))) {}

WpisWierszaFK::WpisWierszaFK(const WpisWierszaFK& inny)
    : bajty_(inny.bajty_), start_(inny.start_), liczbaPol_(inny.liczbaPol_),
      wpis_(inny.wpis_ && !inny.bajty_ ? std::make_unique<WpisKsiegi>(*inny.wpis_) : nullptr) {}

WpisWierszaFK& WpisWierszaFK::operator=(const WpisWierszaFK& inny) {
    if (this != &inny) *this = WpisWierszaFK(inny);
    return *this;
}

WpisWierszaFK::~WpisWierszaFK() = default;

const WpisKsiegi& WpisWierszaFK::wpis() const {
    if (!wpis_) {
        wpis_ = std::make_unique<WpisKsiegi>();
        if (bajty_) {
            CzytnikPozycji c = bajty_->odPozycji(static_cast<qsizetype>(start_));
            std::array<Item*, kPolaKsiegiDlugiej> pola{};
            for (int n = 1; n <= liczbaPol_; ++n) pola[static_cast<std::size_t>(n - 1)] = &wpis_->pole(n);
            c.czytajPola(pola.data(), liczbaPol_);
        }
    }
    return *wpis_;
}

Item WpisWierszaFK::pozycja(int n) const {
    if (wpis_ || !bajty_) return wpis().pole(n);
    if (n < 1 || n > liczbaPol_) return {};
    CzytnikPozycji c = bajty_->odPozycji(static_cast<qsizetype>(start_));
    if (n > 1) c.pominPola(n - 1);
    return c.nastepnySam();
}

QString WierszDziennikaFK::komorka(int kolumna) const {
    if (kolumna < 0 || kolumna >= kKolumnyDziennikaFK) return {};
    if (const QString* c = komorki.wlasna(static_cast<std::size_t>(kolumna))) return *c;
    const int n = kPoleKolumnyFK[kolumna];
    if (!wyliczenie.jest) return n > 0 ? wpis.pozycja(n).tekst() : QString();
    const Wyliczenie& w = wyliczenie;
    switch (kolumna) {
    case KolumnaDziennikaFK::NrKo: return QString::number(w.numer);
    case KolumnaDziennikaFK::Dzien: return wpis.pozycja(2).tekst().left(2);
    case KolumnaDziennikaFK::RT: return Rodzaj(w.rodzaj);
    case KolumnaDziennikaFK::PrzychodR: return TekstLiczby(w.przychod);
    case KolumnaDziennikaFK::ZakupyR: return TekstLiczby(w.zakupy);
    case KolumnaDziennikaFK::KosztyR: return TekstLiczby(w.koszty);
    case KolumnaDziennikaFK::Kolejka: return KluczKolejki(wpis.pozycja(2).tekst(), Rodzaj(w.rodzaj), wpis.pozycja(3).tekst());
    case 12: return FormatujLiczbe(ZKropkaNaPrzecinek(wpis.pozycja(9).tekst()), u"#######0.00");
    case KolumnaDziennikaFK::WydPozos:
        if (w.samochod) return TekstLiczby(w.wydatkiSamochodu);
        break;
    default: break;
    }
    if (n <= 0) return {};
    // An amount with a decimal point is shown with the comma.
    if (w.zKropka >> n & 1) return ZKropkaNaPrzecinek(wpis.pozycja(n).tekst());
    return wpis.pozycja(n).tekst();
}

QStringView WierszDziennikaFK::rodzaj() const { return kRodzajeFK[wyliczenie.rodzaj]; }

int KolumnaPolaFK(int pole) { return pole >= 1 && pole <= 44 ? kKolumnaPolaFK[pole] : -1; }

KontekstDziennikaFK KontekstDziennikaFKStanu(const AppState& stan, const QString& rok, const QString& proporcja) {
    KontekstDziennikaFK k;
    k.A = UlamekDziesietny(stan.parametry.UlamekVatA);
    k.B = UlamekDziesietny(stan.parametry.UlamekVatB);
    k.C = UlamekDziesietny(stan.parametry.UlamekVatC);
    k.D = UlamekDziesietny(stan.parametry.UlamekVatD);
    k.rok = rok;
    k.proporcja = proporcja;
    return k;
}

namespace {
std::uint8_t IndeksRodzajuFK(double p7, double p8, double p9, bool koszt) {
    std::uint8_t r = 0;
    if (p7 != 0) r = 1;
    if (p8 != 0) r = 2;
    if (p7 != 0 && p8 != 0) r = 3;
    if (p9 != 0) r = 4;
    if (koszt) r = 5;
    if (p9 != 0 && koszt) r = 6;
    return r;
}
}  // namespace

QString RodzajWpisuFK(const WpisKsiegi& w) {
    const bool koszt = w.liczba(10) + w.liczba(11) + w.liczba(12) + w.liczba(13) != 0;
    const std::uint8_t r = IndeksRodzajuFK(w.liczba(7), w.liczba(8), w.liczba(9), koszt);
    return Rodzaj(r);
}

QString KluczKolejki(const QString& dzien, const QString& rodzaj, const QString& nrDokumentu) {
    return dzien.left(20) + rodzaj + (nrDokumentu + QStringLiteral("0000000000000000")).left(16);
}

namespace {
// The fields the summary and the cells of a read row take: amounts 7 to 13 and 19 to 29, the deduction share 33
// and the cost qualification 36; and field 1, which tells an entry of the month.
constexpr int kPolaWyliczeniaFK[] = {1, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 33, 36};
// The amount fields a decimal point is shown with the comma in, a bit a field.
constexpr std::uint64_t kPolaZKropkiFK = [] {
    std::uint64_t bity = 0;
    for (int n : {7, 8, 10, 11, 12, 13, 19, 20, 21, 22, 25, 26, 27, 28}) bity |= std::uint64_t{1} << n;
    return bity;
}();

// The summary's share of an entry and what its cells are made from. `pole(n)` gives field n (its item or a view
// of it), for the fields of kPolaWyliczeniaFK.
template <class Podsumowanie, class Pole>
void WyliczWpisFK(WierszDziennikaFK::Wyliczenie& c, int numer, const KontekstDziennikaFK& k, Podsumowanie& s,
                  const Pole& pole) {
    // Every amount the row and the summary take, each read once: fields 7 to 13 and 19 to 29. Most are the text
    // "0", told by the bytes as they stand.
    const auto wartosc = [&](int n) { return pole(n).wartoscBajty(); };
    double kw[30];
    std::uint64_t zKropka = 0;
    for (int n = 7; n <= 29; n = n == 13 ? 19 : n + 1) {
        if (KwotaZerowa(pole(n).surowe())) {
            kw[n] = 0;
            continue;
        }
        const QByteArrayView b = wartosc(n);
        kw[n] = LiczbaNaPoczatku(b, Przecinek::JakKropka);
        if (kPolaZKropkiFK >> n & 1)
            for (const char z : b)
                if (z == '.') {
                    zKropka |= std::uint64_t{1} << n;
                    break;
                }
    }
    const auto A = [&](int n) { return kw[n]; };
    const auto vat = [&](int pierwsze, std::int64_t* polowki) {
        std::int64_t g = Termin(A(pierwsze), k.C) + Termin(A(pierwsze + 1), k.B) + Termin(A(pierwsze + 2), 0.22);
        const std::int64_t termA = Termin(A(pierwsze + 3), k.A);
        if (polowki) *polowki += termA;
        else g += termA;
        return g;
    };
    const double p7 = A(7), p8 = A(8), p9 = A(9);
    const double koszt = A(10) + A(11) + A(12) + A(13);
    const auto dodaj = [](auto& suma, double kwota) {
        if (kwota != 0) suma.dodaj(kwota);
    };
    dodaj(s.przychodNetto, p7);
    dodaj(s.przychodNetto, p8);
    dodaj(s.zakupNetto, p9);
    for (int n = 10; n <= 13; ++n) dodaj(s.kosztNetto, A(n));

    double kol7 = 0, kol8 = 0, kol9 = 0;
    bool samochodowy = false;  // column 16 shows the car figure instead of the stored field
    double wydatkiSamochodu = 0;
    if (p7 != 0) {
        kol7 = p7;
        s.vatSprzedazy.dodajGrosze(vat(19, nullptr));
        if (A(23) != 0) s.przychodZwolniony.dodaj(A(23));
    }
    if (p8 != 0) {
        kol7 = p8;
        s.vatSprzedazy.dodajGrosze(vat(25, nullptr));
        if (A(29) != 0) s.przychodZwolniony.dodaj(A(29));
    }
    if (p7 != 0 && p8 != 0) kol7 = p7 + p8;
    if (p9 != 0) {
        kol8 = p9;
        s.vatZakupu.dodajGrosze(vat(19, nullptr));
    }
    if (koszt != 0) {
        kol9 = koszt;
        const double p28 = A(28);
        // Texts of digits alone: their stored bytes are their text.
        const bool samochod = p28 != 0 && wartosc(33) == "50";
        s.vatKosztow.dodajGrosze(vat(25, samochod ? &s.polowkiVatSamochodu : nullptr));
        double p13 = A(13);
        if (samochod) {
            const double v = p28 + p28 * 0.23 * LiczbaNaPoczatku(wartosc(33), Przecinek::JakKropka) / 100;
            p13 = k.rok >= u"2019" ? KwotaZaokraglona(0.75 * v) : v;
            samochodowy = true;
            wydatkiSamochodu = p13;
        }
        if (wartosc(36) == "1") {
            s.vatWspolny += A(25) * k.C + A(26) * k.B + A(27) * 0.22 + p28 * k.A;
            s.kosztWspolny.dodaj(p13);
            s.kosztWspolny.dodaj(A(11));
        }
    }

    c = {};
    c.jest = true;
    c.numer = numer;
    c.przychod = kol7;
    c.zakupy = kol8;
    c.koszty = kol9;
    c.rodzaj = IndeksRodzajuFK(p7, p8, p9, koszt != 0);
    c.samochod = samochodowy;
    c.wydatkiSamochodu = wydatkiSamochodu;
    c.zKropka = zKropka;
}

void WyliczWierszDziennikaFK(WierszDziennikaFK& r, int numer, const KontekstDziennikaFK& k, PodsumowanieDziennikaFK& s) {
    const WpisKsiegi& w = r.wpis;
    WyliczWpisFK(r.wyliczenie, numer, k, s, [&](int n) -> const Item& { return w.pole(n); });
}
}  // namespace

WierszDziennikaFK WierszDziennikaFKWpisu(WpisKsiegi wpis, int numer, const KontekstDziennikaFK& k,
                                         PodsumowanieDziennikaFK& s) {
    WierszDziennikaFK r;
    r.wpis = std::move(wpis);
    WyliczWierszDziennikaFK(r, numer, k, s);
    return r;
}

void PodsumujWpisFK(const WpisKsiegi& wpis, const KontekstDziennikaFK& k, PodsumowanieDziennikaFK& s) {
    WierszDziennikaFK::Wyliczenie c;
    WyliczWpisFK(c, 0, k, s, [&](int n) -> const Item& { return wpis.pole(n); });
}

WpisKsiegi WpisFKZKomorek(const QStringList& komorki) {
    WpisKsiegi w;
    // The texts of the row's fields go into one buffer together (Item::Teksty).
    static const QString pusty;
    std::array<Item*, 36> pola;
    std::array<const QString*, 36> teksty;
    int ile = 0;
    for (int n = 2; n <= 36; ++n) {
        const int kol = kKolumnaPolaFK[n];
        if (n == 16 || (kol >= 0 && kol < komorki.size())) {
            pola[static_cast<std::size_t>(ile)] = &w.pole(n);
            teksty[static_cast<std::size_t>(ile++)] = n == 16 ? &pusty : &komorki[kol];
        }
    }
    Item::Teksty(pola.data(), teksty.data(), ile);
    return w;
}

EtykietyDziennikaFK EtykietyDziennikaFKSum(const PodsumowanieDziennikaFK& s, const QString& proporcja) {
    const double przychod = s.przychodNetto.wartosc(), zakup = s.zakupNetto.wartosc(), koszt = s.kosztNetto.wartosc();
    const double vatP = s.vatSprzedazy.wartosc(), vatZ = s.vatZakupu.wartosc(), vatK = s.VatKosztow(),
                 vatZK = s.VatZakupuIKosztow();
    const auto F = FormatPodsumowania;
    EtykietyDziennikaFK e;
    e.lbRazemNettoPrzychod = F(przychod);
    e.lbRazemVatSprzedazy = F(vatP);
    e.LbRazemPrzychodBrutto = F(przychod + vatP);
    e.lbRazemZakupyNetto = F(zakup);
    e.LbVatZakupow = F(vatZ);
    e.LbRazemZakupBrutto = F(zakup + vatZ);
    e.lbRazemKosztyNetto = F(koszt);
    e.LbVatKosztow = F(vatK);
    e.lBRazemKosztyBrutto = F(koszt + vatK);
    e.LbRazemZakupyiKoszty = F(zakup + koszt);
    e.LbVatZakupowIkosztow = F(vatZK);
    e.LbRazemBruttoZakupowiKosztow = F(zakup + koszt + vatZK);
    e.LbZyskBrutto = F(przychod - zakup - koszt);
    e.lbRazemRoznica = F(s.RoznicaVat());
    e.LbMarza = FormatMarzyMiesiaca(przychod, zakup);
    e.lbPrzychodZwolniony = F(s.przychodZwolniony.wartosc());
    e.lbKosztWspolny = F(s.kosztWspolny.wartosc());
    e.lbVatWspolny = F(s.vatWspolny);
    e.LbKwotaZmniejszeniaVAT = FormatZmniejszeniaVat(proporcja, s.vatWspolny);
    return e;
}

void ModelDziennikaFK::dopiszKomorki(const QStringList& komorki) { dopiszKomorki(komorki, WpisFKZKomorek(komorki)); }

void ModelDziennikaFK::dopiszKomorki(const QStringList& komorki, WpisKsiegi wpis) {
    WierszDziennikaFK r;
    r.wpis = std::move(wpis);
    for (int kol = 0; kol < kKolumnyDziennikaFK; ++kol)
        r.komorki[static_cast<std::size_t>(kol)] = komorki.value(kol, QStringLiteral(""));
    wiersze.push_back(std::move(r));
}

void ModelDziennikaFK::dopiszKomorki(QStringList&& komorki) {
    WpisKsiegi wpis = WpisFKZKomorek(komorki);
    dopiszKomorki(std::move(komorki), std::move(wpis));
}

void ModelDziennikaFK::dopiszKomorki(QStringList&& komorki, WpisKsiegi wpis) {
    WierszDziennikaFK r;
    r.wpis = std::move(wpis);
    for (int kol = 0; kol < kKolumnyDziennikaFK; ++kol)
        r.komorki[static_cast<std::size_t>(kol)] = kol < komorki.size() ? std::move(komorki[kol]) : QStringLiteral("");
    wiersze.push_back(std::move(r));
}

namespace {
// The month summary of one run of a long journal, read on a thread of its own and added to the month's summary
// afterwards, run after run in file order (see PodsumowanieBiegu): the sums in grosze add in any order while
// their sizes stay within the bound, the halved car terms are whole grosze, the shared VAT keeps its additions.
struct PodsumowanieBieguFK {
    SumaBiegu przychodNetto, zakupNetto, kosztNetto;
    SumaBiegu vatSprzedazy, vatZakupu, vatKosztow;
    std::int64_t polowkiVatSamochodu = 0;
    SumaBiegu przychodZwolniony, kosztWspolny;
    DodawaniaBiegu vatWspolny;
};

// The runs added to `sumy`, which starts at zero; false, with `sumy` unspecified, when their grosze together pass
// the summary's bound.
bool DodajBiegiFK(PodsumowanieDziennikaFK& sumy, const std::vector<const PodsumowanieBieguFK*>& biegi) {
    using P = PodsumowanieDziennikaFK;
    using B = PodsumowanieBieguFK;
    const std::pair<SumaKwot P::*, SumaBiegu B::*> sumyGroszy[] = {
        {&P::przychodNetto, &B::przychodNetto},         {&P::zakupNetto, &B::zakupNetto},
        {&P::kosztNetto, &B::kosztNetto},               {&P::vatSprzedazy, &B::vatSprzedazy},
        {&P::vatZakupu, &B::vatZakupu},                 {&P::vatKosztow, &B::vatKosztow},
        {&P::przychodZwolniony, &B::przychodZwolniony}, {&P::kosztWspolny, &B::kosztWspolny}};
    for (const auto& [s, b] : sumyGroszy)
        if (!DodajSumeBiegow(sumy.*s, biegi, [b](const B* bieg) -> const SumaBiegu& { return bieg->*b; })) return false;
    for (const B* bieg : biegi) {
        sumy.polowkiVatSamochodu += bieg->polowkiVatSamochodu;
        bieg->vatWspolny.dodajDo(sumy.vatWspolny);
    }
    return true;
}

// What a run worked out for the row of one entry.
struct WierszBieguFK {
    std::uint32_t start;
    WierszDziennikaFK::Wyliczenie wyliczenie;
};
}  // namespace

void WypelnijDziennikFK(ModelDziennikaFK& model, QByteArray dane, int liczbaPol, const KontekstDziennikaFK& k) {
    model.wiersze.clear();
    model.sumy = {};
    model.wczytany = true;
    model.wiersze.reserve(LiczbaLiniiNaZapas(dane) + 1);
    auto czytnik = std::make_shared<CzytnikPozycji>(std::move(dane));
    const std::shared_ptr<const CzytnikPozycji> bajty = czytnik;
    int pozycja = 0;
    const auto wiersz = [&](std::uint32_t start) -> WierszDziennikaFK& {
        WierszDziennikaFK& r = model.wiersze.emplace_back();
        r.wpis = WpisWierszaFK(bajty, start, liczbaPol);
        r.pozycjaWPliku = pozycja++;
        return r;
    };

    // A long journal is read in runs on a few threads, the runs taken up in file order; where a run fails or
    // the runs' grosze together pass the summary's bound, it is read again one entry after another, as the rows,
    // the sums and the first failure then come out only that way.
    struct Bieg {
        std::vector<WierszBieguFK> wiersze;
        PodsumowanieBieguFK sumy;
    };
    std::vector<Bieg> biegi;
    bool wBiegach = true;
    int przerwanie = 0;
    try {
        CzytnikPozycji c = czytnik->odPozycji(0);
        przerwanie = PrzejdzPolaKsiegiWBiegach<Bieg>(
            c, liczbaPol, kPolaWyliczeniaFK, kBajtowBieguKsiegi,
            [&](Bieg& b, qsizetype start, const PolaWpisuKsiegi& w) {
                WierszBieguFK& r = b.wiersze.emplace_back();
                r.start = static_cast<std::uint32_t>(start);
                WyliczWpisFK(r.wyliczenie, 0, k, b.sumy, [&w](int n) -> const WidokPozycji& { return w.pole(n); });
            },
            [&](Bieg& b) { biegi.push_back(std::move(b)); });
    } catch (...) {
        wBiegach = false;
    }
    if (wBiegach) {
        std::vector<const PodsumowanieBieguFK*> sumy;
        sumy.reserve(biegi.size());
        for (const Bieg& b : biegi) sumy.push_back(&b.sumy);
        wBiegach = DodajBiegiFK(model.sumy, sumy);
    }
    if (wBiegach) {
        for (const Bieg& b : biegi)
            for (const WierszBieguFK& z : b.wiersze) {
                WierszDziennikaFK& r = wiersz(z.start);
                r.wyliczenie = z.wyliczenie;
                r.wyliczenie.numer = pozycja;
            }
        model.rekordPrzerwania = przerwanie;
    } else {
        model.wiersze.clear();
        model.sumy = {};
        pozycja = 0;
        model.rekordPrzerwania = PrzejdzDziennikFK(*czytnik, liczbaPol, kPolaWyliczeniaFK, [&](qsizetype start, const auto& pola) {
            WierszDziennikaFK& r = wiersz(static_cast<std::uint32_t>(start));
            WyliczWpisFK(r.wyliczenie, pozycja, k, model.sumy, pola);
        });
    }
    const bool caly = model.rekordPrzerwania == 0;
    model.zrodlo = caly ? bajty : nullptr;
    model.wpisowZrodla = caly ? pozycja : 0;
    model.koniecZrodla = 0;
    if (caly) {
        // Where the pass one entry after another ends: a reader from the last entry's start reads on from there
        // as that pass does.
        CzytnikPozycji c = czytnik->odPozycji(model.wiersze.empty() ? 0 : model.wiersze.back().wpis.start());
        PrzejdzDziennikFK(c, liczbaPol, kPolaWyliczeniaFK, [](qsizetype, const auto&) {});
        model.koniecZrodla = c.pozycja();
    }
}

bool WczytajDziennikFK(ModelDziennikaFK& model, const PlikiKsiegiMiesiecznej& dziennik, const KontekstDziennikaFK& k) {
    if (!dziennik.plik.istniejePlik()) {
        model.wiersze.clear();
        model.sumy = {};
        model.rekordPrzerwania = 0;
        model.wczytany = false;
        model.zrodlo = nullptr;
        model.wpisowZrodla = 0;
        model.koniecZrodla = 0;
        return false;
    }
    // The helpers are woken now, for the read and the pass over the entries, so that both start with all of them.
    const CzuwanieWatkow czuwanie;
    WypelnijDziennikFK(model, CzytajPlikNaWatkach(dziennik.plik), dziennik.liczbaPol, k);
    return true;
}

QString OdmowaZapisuFK(const OkresMiesiaca& okres, const QString& txtMM, const QString& txtRRRR, const QString& dataListy) {
    const auto opis = [](const OkresMiesiaca& o) { return o.mm() + u'-' + o.rrrr(); };
    const auto zPol = OkresMiesiacaZPol(txtMM, txtRRRR);
    if (!zPol) return KomunikatBlednegoOkresu(txtMM, txtRRRR);
    const auto zDaty = OkresMiesiacaZPol(dataListy.mid(3, 2), dataListy.right(4));
    for (const auto& inny : {zPol, zDaty})
        if (!inny || !(*inny == okres))
            return QStringLiteral(" Dziennik okna jest z miesiąca %1, a ")
                       .arg(opis(okres)) +
                   (inny ? QStringLiteral("wskazano miesiąc %1").arg(opis(*inny))
                         : QStringLiteral("data pracy ") + dataListy + QStringLiteral(" nie wskazuje miesiąca")) +
                   QStringLiteral(" - nic nie zapisano.");
    return {};
}
