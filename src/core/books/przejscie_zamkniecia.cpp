#include "core/books/przejscie_zamkniecia.h"

#include "core/books/wykaz_storno.h"
#include "core/common/liczby.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/odczyt_pola.h"

#include <cmath>
#include <exception>
#include <optional>
#include <vector>

template <class Suma>
void SumyStornoZ<Suma>::dodaj(const WpisKsiegi& wpis) {
    const BajtyWpisuKsiegi w{wpis};
    const auto k = [&](int n) { return LiczbaNaPoczatku(w.wartosc(n), Przecinek::JakKropka); };
    przychod.dodaj(k(7) + k(8));
    stawki[0].dodaj(k(19) + k(25));
    stawki[1].dodaj(k(20) + k(26));
    stawki[2].dodaj(k(21) + k(27));
    stawki[3].dodaj(k(22) + k(28));
    stawki[4].dodaj(k(18) + k(24) + k(23) + k(29));
}

template <class Suma, class Liczba>
template <class Pola>
void SumyMiesiacaZ<Suma, Liczba>::dodaj(const Pola& w, const DanePrzejsciaZamkniecia& d) {
    const auto k = [&](int n) { return LiczbaNaPoczatku(w.wartosc(n), Przecinek::JakKropka); };
    przychod.dodaj(k(7) + k(8));
    const bool polowa = w.wartosc(33) == "50";
    zakupyPolgrosze += 2 * GroszeKwoty(k(9));
    if (polowa && k(22) != 0)
        zakupyPolgrosze += GroszeKwoty(KwotaZaokraglona(k(22) * static_cast<double>(d.UlamekVatA)));
    const double k28 = k(28);
    if (polowa && k28 != 0) {
        double g = k28 + k28 * 0.23 * 50 / 100;
        if (d.DataListy.right(4) >= u"2019") g = KwotaZaokraglona(g * 0.75);
        wydatki.dodaj(k(10) + k(11) + k(12));
        wydatkiSamochodu += g;
    } else {
        wydatki.dodaj(k(10) + k(11) + k(12) + k(13));
    }
    ++wpisy;
}

template <class Suma, class Liczba>
void SumyMiesiacaZ<Suma, Liczba>::dodaj(const WpisKsiegi& w, const DanePrzejsciaZamkniecia& d) {
    dodaj(BajtyWpisuKsiegi{w}, d);
}

template struct SumyStornoZ<SumaKwot>;
template struct SumyMiesiacaZ<SumaKwot, double>;

namespace {

// The entries an earlier closing of the month booked: kept out, so that the new ones replace them.
bool WpisZamkniecia(const PolaWpisuKsiegi& w, const QString& mm) {
    // The closing's own entries have numbers of ASCII letters: any other entry is told by its first bytes alone.
    const QByteArrayView b = w.wartosc(3);
    if (!b.startsWith("WskaznikProporcji") && !b.startsWith("Storno")) return false;
    const QString nr = w.item(3).tekst(), rodzaj = w.item(6).tekst(), uwagi = w.item(15).tekst();
    return (nr == u"WskaznikProporcji" && rodzaj == u"KorZakupVAT" && uwagi == u"KorekVATZak") ||
           (nr == QStringLiteral("Storno/") + mm && rodzaj == u"Storno RU" && uwagi == u"StornoPAR") ||
           (nr == QStringLiteral("StornoP/") + mm && rodzaj == u"Storno FP" && uwagi == u"StornoFAK");
}

// Whether an entry adds to the summary the VAT correction of shared costs is worked out from.
bool KosztWspolny(const PolaWpisuKsiegi& w) { return w.wartosc(36) == "1"; }

// The fields the closing looks at: the number, kind and remark of its own entries, the fields of the summary
// (PolaWidokuWiersza) and the amounts of the year's record.
constexpr int kPolaZamkniecia[] = {3, 6, 7, 8, 9, 10, 11, 12, 13, 15, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 33, 36};

// What every entry of the pass needs besides its fields.
struct OkolicznosciPrzejscia {
    const DanePrzejsciaZamkniecia& d;
    QString mm;
    int liczbaPol;
    const char* koniec;  // of the month's bytes
};

// The sums of the pass one entry after another, and those of a run.
using SumyPoKolei = SumyZamknieciaZ<PodsumowanieKsiegi, SumaKwot, double>;
using SumyBiegu = SumyZamknieciaZ<PodsumowanieBiegu, SumaBiegu, DodawaniaBiegu>;

// True when the entry a pass read stands in the month's bytes as its line, its items one after another with a comma
// between them and CR LF after the last, as the codec writes an unchanged record (WierszeWMiejscu); where its bytes
// hold another line end (inside a quoted text, or an entry over two lines) the entry is split into `caly` by
// `podziel()` and every field looked at.
template <class Podziel>
bool LiniaWMiejscu(const PolaWpisuKsiegi& w, const char* koniec, int liczbaPol, const WpisKsiegi& caly,
                   Podziel&& podziel) {
    const char* od = w.surowe(1).data();
    const QByteArrayView ostatni = w.surowe(liczbaPol);
    const char* p = ostatni.data() + ostatni.size();
    if (!od || !(p + 1 < koniec && p[0] == '\r' && p[1] == '\n')) return false;
    if (WierszeWMiejscu(QByteArrayView(od, p + 2 - od), 1)) return true;
    podziel();
    return WpisWMiejscu(caly, od, koniec, liczbaPol);
}

// One entry of the pass: its sums added to `s`, and what it gives of the month to `wyjscie`, which splits entries
// (`czytnikOd(start)`, into `caly()`) and takes lines that stand in place (`linia`) or entries written anew (`wpis`).
template <class Sumy, class Wyjscie>
void PrzejdzWpis(Sumy& s, Wyjscie& wyjscie, const OkolicznosciPrzejscia& o, qsizetype start, const PolaWpisuKsiegi& w) {
    if (WpisZamkniecia(w, o.mm)) return;
    ++s.zostalo;
    s.ostatni = start;
    if (KosztWspolny(w)) PodsumujWpis(w, o.d.kontekst, s.wspolne);
    s.sumy.dodaj(w, o.d);
    WpisKsiegi& caly = wyjscie.caly();
    bool podzielony = false;
    const auto podziel = [&] {
        std::array<Item*, kPolaKsiegiDlugiej> pola{};
        for (int i = 1; i <= kPolaKsiegiDlugiej; ++i) pola[static_cast<std::size_t>(i - 1)] = &caly.pole(i);
        CzytnikPozycji c = wyjscie.czytnikOd(start);
        c.czytajPola(pola.data(), o.liczbaPol);
        podzielony = true;
    };
    const bool wMiejscu = LiniaWMiejscu(w, o.koniec, o.liczbaPol, caly, podziel);
    const bool storno =
        o.d.zKasa && LiczbaNaPoczatku(w.wartosc(7), Przecinek::JakKropka) + LiczbaNaPoczatku(w.wartosc(8), Przecinek::JakKropka) != 0;
    if (!podzielony && (!wMiejscu || storno)) podziel();
    if (storno) {
        const QString nr = caly.NrDokumentu.tekst();
        if (OpisWykazu(RodzajWykazuStorno::RachunkiUproszczone).wybrany(caly) && !nr.startsWith(u"PO"))
            s.rachunki.dodaj(caly);
        if (OpisWykazu(RodzajWykazuStorno::FakturyP).wybrany(caly)) s.fakturyP.dodaj(caly);
    }
    if (wMiejscu) {
        const char* od = w.surowe(1).data();
        const QByteArrayView ostatniePole = w.surowe(o.liczbaPol);
        wyjscie.linia(QByteArrayView(od, ostatniePole.data() + ostatniePole.size() + 2 - od));
    } else {
        wyjscie.wpis(caly);
    }
}

// The month as the closing writes it back, made in the pass's order. While every entry kept goes out as the bytes
// it stands in, right after the one kept before it, the new month begins with the old one's first `zgodne` bytes:
// only what follows them is written anew.
class NowyMiesiac {
public:
    NowyMiesiac(const QByteArray& bajty, const CzytnikPozycji& czytnik, int liczbaPol, PrzejscieZamkniecia& wynik)
        : bajty_(bajty), czytnik_(czytnik), liczbaPol_(liczbaPol), w_(wynik), pisarz_(wynik.nowy) {}
    WpisKsiegi& caly() { return caly_; }
    CzytnikPozycji czytnikOd(qsizetype start) const { return czytnik_.odPozycji(start); }
    // Bytes of the month that stand as the writer writes them.
    void linia(QByteArrayView linia) {
        if (w_.zgodny && linia.data() == bajty_.constData() + w_.zgodne) {
            w_.zgodne += linia.size();
        } else {
            rozbiezny();
            pisarz_.bajty(linia);
        }
    }
    void wpis(const WpisKsiegi& wpis) {
        rozbiezny();
        ZapiszWpisKsiegi(pisarz_, wpis, liczbaPol_);
    }
    // Bytes of an entry written anew elsewhere.
    void zapisane(QByteArrayView bajty) {
        rozbiezny();
        pisarz_.bajty(bajty);
    }
    void zakoncz() { pisarz_.zakoncz(); }

private:
    void rozbiezny() {
        if (!w_.zgodny) return;
        w_.zgodny = false;
        w_.nowy.reserve(bajty_.size() + 2048);
        if (w_.zgodne > 0) pisarz_.bajty(QByteArrayView(bajty_.constData(), w_.zgodne));
    }
    const QByteArray& bajty_;
    const CzytnikPozycji& czytnik_;
    int liczbaPol_;
    PrzejscieZamkniecia& w_;
    PisarzRekordow pisarz_;
    WpisKsiegi caly_;
};

// A run's part of the month: pieces in file order, each a line of the month's bytes that stands in place (lines
// that follow one another joined) or an entry written anew into the run's own bytes.
struct KawalekBiegu {
    qsizetype od = 0, dlugosc = 0;
    bool zapisany = false;
};
struct BiegZamkniecia {
    SumyBiegu sumy;
    std::vector<KawalekBiegu> kawalki;
    QByteArray zapisane;
    std::optional<CzytnikPozycji> czytnik;  // the run's own reader of the month, for the entries it splits
    WpisKsiegi caly;
};

class WyjscieBiegu {
public:
    WyjscieBiegu(BiegZamkniecia& bieg, const QByteArray& bajty, int liczbaPol)
        : b_(bieg), bajty_(bajty), liczbaPol_(liczbaPol) {}
    WpisKsiegi& caly() { return b_.caly; }
    CzytnikPozycji czytnikOd(qsizetype start) {
        // Over the month's bytes as they lie, not counting on their buffer: the items are counted on this thread.
        if (!b_.czytnik) b_.czytnik.emplace(QByteArray::fromRawData(bajty_.constData(), bajty_.size()));
        return b_.czytnik->odPozycji(start);
    }
    void linia(QByteArrayView linia) {
        const qsizetype od = linia.data() - bajty_.constData();
        if (!b_.kawalki.empty() && !b_.kawalki.back().zapisany && b_.kawalki.back().od + b_.kawalki.back().dlugosc == od)
            b_.kawalki.back().dlugosc += linia.size();
        else b_.kawalki.push_back({od, linia.size(), false});
    }
    void wpis(const WpisKsiegi& wpis) {
        const qsizetype od = b_.zapisane.size();
        ZapiszWpisKsiegi(b_.zapisane, wpis, liczbaPol_);
        b_.kawalki.push_back({od, b_.zapisane.size() - od, true});
    }

private:
    BiegZamkniecia& b_;
    const QByteArray& bajty_;
    int liczbaPol_;
};

PrzejscieZamkniecia PoKolei(const QByteArray& bajty, const OkolicznosciPrzejscia& o) {
    PrzejscieZamkniecia wynik;
    const CzytnikPozycji czytnik(bajty);
    NowyMiesiac miesiac(bajty, czytnik, o.liczbaPol, wynik);
    wynik.przerwanie = PrzejdzPolaKsiegi(bajty, o.liczbaPol, kPolaZamkniecia, [&](qsizetype start, const PolaWpisuKsiegi& w) {
        PrzejdzWpis(wynik, miesiac, o, start, w);
    });
    miesiac.zakoncz();
    return wynik;
}

// The runs' sums taken up into `w`'s, which start at zero; false when their grosze together pass a bound.
bool DodajSumyBiegow(SumyPoKolei& w, const std::vector<SumyBiegu>& biegi) {
    std::vector<const PodsumowanieBiegu*> wspolne;
    wspolne.reserve(biegi.size());
    for (const SumyBiegu& b : biegi) {
        wspolne.push_back(&b.wspolne);
        w.zostalo += b.zostalo;
        if (b.ostatni >= 0) w.ostatni = b.ostatni;
        w.sumy.zakupyPolgrosze += b.sumy.zakupyPolgrosze;
        w.sumy.wpisy += b.sumy.wpisy;
        b.sumy.wydatkiSamochodu.dodajDo(w.sumy.wydatkiSamochodu);
    }
    if (!DodajBiegi(w.wspolne, wspolne)) return false;
    const auto suma = [&](SumaKwot& s, auto&& wBiegu) { return DodajSumeBiegow(s, biegi, wBiegu); };
    bool dodane = suma(w.sumy.przychod, [](const SumyBiegu& b) -> const SumaBiegu& { return b.sumy.przychod; }) &&
                  suma(w.sumy.wydatki, [](const SumyBiegu& b) -> const SumaBiegu& { return b.sumy.wydatki; });
    for (auto [s, z] : {std::pair{&w.rachunki, &SumyBiegu::rachunki}, {&w.fakturyP, &SumyBiegu::fakturyP}}) {
        dodane = dodane && suma(s->przychod, [z](const SumyBiegu& b) -> const SumaBiegu& { return (b.*z).przychod; });
        for (std::size_t i = 0; i < s->stawki.size(); ++i)
            dodane = dodane &&
                     suma(s->stawki[i], [z, i](const SumyBiegu& b) -> const SumaBiegu& { return (b.*z).stawki[i]; });
    }
    return dodane;
}

}  // namespace

PrzejscieZamkniecia PrzejdzMiesiacZamkniecia(const QByteArray& bajty, const DanePrzejsciaZamkniecia& d, qsizetype bajtowBiegu) {
    const OkolicznosciPrzejscia o{d, d.DataListy.mid(3, 2), d.liczbaPol, bajty.constData() + bajty.size()};
    const auto zNumerem = [&](PrzejscieZamkniecia w) {
        if (w.przerwanie == 0 && w.ostatni >= 0)
            w.numer = std::llround(LiczbaNaPoczatku(CzytnikPozycji(bajty).pozycjaOd(w.ostatni), Przecinek::JakKropka));
        return w;
    };
    if (bajtowBiegu <= 0) return zNumerem(PoKolei(bajty, o));

    PrzejscieZamkniecia wynik;
    bool wBiegach = true;
    {
        CzytnikPozycji czytnik(bajty);
        NowyMiesiac miesiac(bajty, czytnik, o.liczbaPol, wynik);
        std::vector<SumyBiegu> sumy;
        std::vector<QByteArray> zapisane;  // the runs' entries written anew, until the month is made
        try {
            wynik.przerwanie = PrzejdzPolaKsiegiWBiegach<BiegZamkniecia>(
                czytnik, o.liczbaPol, kPolaZamkniecia, bajtowBiegu,
                [&](BiegZamkniecia& b, qsizetype start, const PolaWpisuKsiegi& w) {
                    WyjscieBiegu wyjscie(b, bajty, o.liczbaPol);
                    PrzejdzWpis(b.sumy, wyjscie, o, start, w);
                },
                [&](BiegZamkniecia& b) {
                    for (const KawalekBiegu& k : b.kawalki) {
                        if (k.zapisany) miesiac.zapisane(QByteArrayView(b.zapisane).sliced(k.od, k.dlugosc));
                        else miesiac.linia(QByteArrayView(bajty).sliced(k.od, k.dlugosc));
                    }
                    zapisane.push_back(std::move(b.zapisane));
                    sumy.push_back(std::move(b.sumy));
                });
            wBiegach = DodajSumyBiegow(wynik, sumy);
        } catch (...) {
            wBiegach = false;
        }
        miesiac.zakoncz();
    }
    if (!wBiegach) return zNumerem(PoKolei(bajty, o));
    return zNumerem(std::move(wynik));
}
