#include "core/ledger/zamkniecie_fk.h"

#include "core/books/zamkniecie_miesiaca.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/documents/dziennik_fk.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/tresc_zapisu.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <array>
#include <cmath>
#include <exception>
#include <type_traits>

namespace {

const QString kTytul = QStringLiteral("Zamykanie miesiąca");
// The fields the closing reads of each journal entry: the number, those that tell a storno, the amounts and
// the VAT payer type.
constexpr int kPolaZamknieciaFK[] = {1, 3, 6, 7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

void Odmowa(Dialogs& dialogs, const QString& tekst) {
    dialogs.Komunikat(tekst + QStringLiteral(" Zamknięcia nie wykonano, dziennik i plik roczny są bez zmian. "),
                      Przyciski::OK, Ikona::Krytyczna, kTytul);
}

double Kwota(const WpisKsiegi& w, int n) { return LiczbaNaPoczatku(w.pole(n), Przecinek::JakKropka); }

// The fields of an entry as a pass over the journal gives them.
auto PolaWpisu(const WpisKsiegi& w) {
    return [&w](int n) -> const Item& { return w.pole(n); };
}

// The storno an earlier closing of the month wrote, told by the value bytes of fields 3 and 6 (its texts are
// of letters without diacritics and digits, which the bytes are).
template <class Pole>
bool WpisStornoFK(const Pole& pole, const QByteArray& nrStorna) {
    return pole(3).wartoscBajty() == nrStorna && pole(6).wartoscBajty() == "Storno RU";
}

// An amount of the storno: the sum negated, exact, with a decimal comma.
Item KwotaStorno(const SumaKwot& s) {
    return Item::Tekst(s.grosze() == 0 ? QStringLiteral("0") : TekstLiczby(static_cast<double>(-s.grosze()) / 100.0));
}

// The revenue of the month's "U" entries and their nets by rate, fields k and k + 6 into k (18 to 23). `Suma` is
// SumaKwot, or SumaBiegu for a run of a long journal read on a thread of its own; `naGranicy` tells a run that
// met an entry whose revenue alone passes the bound, which a pass one entry after another stops at.
template <class Suma>
struct SumyStornoFKZ {
    Suma przychod;
    std::array<Suma, 6> stawki;
    bool naGranicy = false;
    template <class Pole>
    void dodaj(const Pole& pole) {
        const auto kwota = [&](int n) { return KwotaPolaFK(pole(n)); };
        Suma p;
        p.dodaj(kwota(7));
        p.dodaj(kwota(8));
        if constexpr (std::is_same_v<Suma, SumaBiegu>) {
            if (p.ponadGranica()) {
                naGranicy = true;
                return;
            }
        }
        if (p.grosze() == 0 || pole(30).wartoscBajty() != "U") return;
        przychod.dodajGrosze(p.grosze());
        for (int k = 18; k <= 23; ++k) {
            stawki[static_cast<std::size_t>(k - 18)].dodaj(kwota(k));
            stawki[static_cast<std::size_t>(k - 18)].dodaj(kwota(k + 6));
        }
    }
};
using SumyStornoFK = SumyStornoFKZ<SumaKwot>;

WpisKsiegi WpisStorno(const DaneZamknieciaFK& d, long long numer, const SumyStornoFK& s) {
    WpisKsiegi w;
    for (int n = 2; n <= 36; ++n) w.pole(n) = Item::Tekst({});
    w.pole(1) = Item::Liczba(numer);
    w.pole(2) = Item::Tekst(d.DataListy.left(2));
    w.pole(3) = Item::Tekst(QStringLiteral("Storno/") + d.okres.mm());
    w.pole(4) = Item::Tekst(d.firma.NazwaFirmy + u' ' + d.firma.NazwiskoWlasciciela);
    w.pole(5) = Item::Tekst(DoLewej(d.KodPocztowyFirmy.trimmed(), 6) + u' ' + DoLewej(d.MiejscowoscFirmy, 11) + u' ' +
                            DoLewej(d.UlicaFirmy, 11) + u' ' + DoLewej(d.NumerDomuFirmy, 3) + u' ');
    w.pole(6) = Item::Tekst(QStringLiteral("Storno RU"));
    w.pole(7) = KwotaStorno(s.przychod);
    w.pole(17) = Item::Tekst(d.firma.NipFirmy);
    for (int k = 18; k <= 23; ++k) w.pole(k) = KwotaStorno(s.stawki[static_cast<std::size_t>(k - 18)]);
    w.pole(30) = Item::Tekst(QStringLiteral("V"));
    return w;
}

// The month's totals for its record of the year file, exact (`Suma` as above).
template <class Suma>
struct SumyMiesiacaFKZ {
    Suma przychod, zakupy, koszty;
    long long wpisy = 0;
    template <class Pole>
    void dodaj(const Pole& pole) {
        const auto kwota = [&](int n) { return KwotaPolaFK(pole(n)); };
        przychod.dodaj(kwota(7));
        przychod.dodaj(kwota(8));
        zakupy.dodaj(kwota(9));
        for (int n = 10; n <= 13; ++n) koszty.dodaj(kwota(n));
        ++wpisy;
    }
};
using SumyMiesiacaFK = SumyMiesiacaFKZ<SumaKwot>;

// What the pass over the journal gives the closing: the storno's sums and number, the month's sums, whether the
// month stands in its bytes as the writer writes it with no storno of an earlier closing, and where reading
// stopped.
struct PrzejscieDziennikaFK {
    SumyStornoFK storno;
    SumyMiesiacaFK sumy;
    long long numer = 0;
    bool wMiejscu = true;
    int przerwanie = 0;
    qsizetype koniec = 0;  // where the pass ends in the bytes
};

// What one entry adds to a pass (of the whole journal, or of a run of it): nothing once an entry does not stand in
// place, since the month is then read whole again.
template <class Przejscie, class Pole>
void DodajWpisZamknieciaFK(Przejscie& p, const QByteArray& bajty, qsizetype start, const Pole& pola,
                           const QByteArray& nrStorna, bool kasa) {
    if (start > 0 && (start < 2 || bajty[start - 2] != '\r' || bajty[start - 1] != '\n')) p.wMiejscu = false;
    if (WpisStornoFK(pola, nrStorna)) p.wMiejscu = false;
    if (!p.wMiejscu) return;
    if (kasa) {
        p.storno.dodaj(pola);
        p.numer = std::max(p.numer, static_cast<long long>(std::llround(KwotaPolaFK(pola(1)))));
    }
    p.sumy.dodaj(pola);
}

// The pass over the journal's bytes. A long journal is gone through in runs on a few threads, each adding up sums of
// its own, taken up in file order; where a run fails or the runs' grosze together pass a sum's bound, it is gone
// through again one entry after another, so the sums, where reading stops and the first error are those of that pass.
PrzejscieDziennikaFK PrzejdzDziennikZamknieciaFK(const QByteArray& bajty, int liczbaPol, const QByteArray& nrStorna,
                                                 bool kasa) {
    struct Bieg {
        SumyStornoFKZ<SumaBiegu> storno;
        SumyMiesiacaFKZ<SumaBiegu> sumy;
        long long numer = 0;
        bool wMiejscu = true;
        qsizetype ostatni = -1;  // where its last entry starts
    };
    std::vector<Bieg> biegi;
    PrzejscieDziennikaFK w;
    bool wBiegach = true;
    try {
        CzytnikPozycji czytnik(bajty);
        w.przerwanie = PrzejdzPolaKsiegiWBiegach<Bieg>(
            czytnik, liczbaPol, kPolaZamknieciaFK, kBajtowBieguKsiegi,
            [&](Bieg& b, qsizetype start, const PolaWpisuKsiegi& wpis) {
                b.ostatni = start;
                DodajWpisZamknieciaFK(b, bajty, start, [&wpis](int n) -> const WidokPozycji& { return wpis.pole(n); },
                                      nrStorna, kasa);
            },
            [&](Bieg& b) { biegi.push_back(std::move(b)); });
    } catch (...) {
        wBiegach = false;
    }
    // The sums of every run together, while within their bounds.
    const auto dodaj = [&](SumaKwot& suma, auto sumaBiegu) {
        return DodajSumeBiegow(suma, biegi, [&](const Bieg& b) -> const SumaBiegu& { return sumaBiegu(b); });
    };
    for (const Bieg& b : biegi) wBiegach = wBiegach && !b.storno.naGranicy;
    wBiegach = wBiegach && dodaj(w.storno.przychod, [](const Bieg& b) -> const SumaBiegu& { return b.storno.przychod; });
    for (std::size_t i = 0; i < 6 && wBiegach; ++i)
        wBiegach = dodaj(w.storno.stawki[i], [i](const Bieg& b) -> const SumaBiegu& { return b.storno.stawki[i]; });
    wBiegach = wBiegach && dodaj(w.sumy.przychod, [](const Bieg& b) -> const SumaBiegu& { return b.sumy.przychod; }) &&
               dodaj(w.sumy.zakupy, [](const Bieg& b) -> const SumaBiegu& { return b.sumy.zakupy; }) &&
               dodaj(w.sumy.koszty, [](const Bieg& b) -> const SumaBiegu& { return b.sumy.koszty; });
    if (wBiegach) {
        // A run past an entry that does not stand in place has added up only the entries before it, as the pass
        // one entry after another would; the runs after it add nothing.
        qsizetype ostatni = -1;
        for (const Bieg& b : biegi) {
            ostatni = std::max(ostatni, b.ostatni);
            if (!w.wMiejscu) continue;
            w.numer = std::max(w.numer, b.numer);
            w.sumy.wpisy += b.sumy.wpisy;
            w.wMiejscu = b.wMiejscu;
        }
        // Where the pass one entry after another ends: a reader from the last entry's start reads on from there as
        // that pass does.
        const CzytnikPozycji calosc(bajty);
        CzytnikPozycji c = calosc.odPozycji(std::max<qsizetype>(ostatni, 0));
        PrzejdzDziennikFK(c, liczbaPol, kPolaZamknieciaFK, [](qsizetype, const auto&) {});
        w.koniec = c.pozycja();
        return w;
    }
    w = {};
    CzytnikPozycji czytnik(bajty);
    w.przerwanie = PrzejdzDziennikFK(czytnik, liczbaPol, kPolaZamknieciaFK, [&](qsizetype start, const auto& pola) {
        DodajWpisZamknieciaFK(w, bajty, start, pola, nrStorna, kasa);
    });
    w.koniec = czytnik.pozycja();
    return w;
}

enum KrokZamknieciaFK { KrokMagazynow = 1, KrokDziennika = 2, KrokRoczny = 3 };

QString OpisKroku(int krok) {
    switch (krok) {
    case KrokMagazynow: return QStringLiteral("wycena magazynów");
    case KrokDziennika: return QStringLiteral("dziennik miesiąca");
    default: return QStringLiteral("plik roczny księgi");
    }
}

}  // namespace

DaneZamknieciaFK DaneZamknieciaFKOkna(const AppState& stan, const OkresMiesiaca& okres,
                                      const PlikiKsiegiMiesiecznej& dziennik, const QString& txtMM,
                                      const QString& txtRRRR) {
    DaneZamknieciaFK d;
    d.okres = okres;
    d.dziennik = dziennik;
    d.txtMM = txtMM;
    d.txtRRRR = txtRRRR;
    d.DataListy = stan.data.DataListy;
    d.PortKasyFiskalnej = stan.wlasna.PortKasyFiskalnej;
    d.firma = FirmaKsiegiRocznejStanu(stan);
    const WlasnaFirma& f = stan.wlasna;
    d.KodPocztowyFirmy = f.KodPocztowyFirmy;
    d.MiejscowoscFirmy = f.MiejscowoscFirmy;
    d.UlicaFirmy = f.UlicaFirmy;
    d.NumerDomuFirmy = f.NumerDomuFirmy;
    d.katalogFirmy = KatalogFirmy(stan);
    d.SciezkaProgramu = stan.firma.SciezkaProgramu;
    return d;
}

WynikZamknieciaFK ZamknijMiesiacFK(const DaneZamknieciaFK& d, Dialogs& dialogs, const std::function<void(int)>& postep,
                                   const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZamknieciaFK wynik;
    if (const QString odmowa = OdmowaZapisuFK(d.okres, d.txtMM, d.txtRRRR, d.DataListy); !odmowa.isEmpty()) {
        Odmowa(dialogs, odmowa);
        return wynik;
    }
    int krok = KrokMagazynow;
    // Without a journal of its own: a failure at any step gives both files back what they held.
    ZapisWieluPlikow zapis;
    if (punkt) zapis.ustawPunktKroku(punkt);
    try {
        // The journal is held, read and gone through while the warehouses are valued; what it gives is taken up
        // only when they are, as the steps would come one after the other.
        const bool kasa = LiczbaNaPoczatku(d.PortKasyFiskalnej.trimmed(), Przecinek::KonczyLiczbe) > 0;
        const int liczbaPol = d.dziennik.liczbaPol;
        const QByteArray nrStorna = "Storno/" + d.okres.mm().toLatin1();
        BlokadaZapisu* dziennik = nullptr;
        QByteArray bajty;
        PrzejscieDziennikaFK przejscie;
        std::exception_ptr bladDziennika;
        const auto przejdzDziennik = [&] {
            try {
                dziennik = &zapis.wez(d.dziennik.plik, KrokDziennika);
                if (!dziennik->istnieje()) return;
                bajty = dziennik->czytaj();
                przejscie = PrzejdzDziennikZamknieciaFK(bajty, liczbaPol, nrStorna, kasa);
            } catch (...) {
                bladDziennika = std::current_exception();
            }
        };
        const std::optional<long long> remanent =
            WycenMagazynyZamkniecia(d.katalogFirmy, d.SciezkaProgramu, true, dialogs, postep, przejdzDziennik);
        if (!remanent) return wynik;

        krok = KrokDziennika;
        if (!dziennik && !bladDziennika) przejdzDziennik();
        if (bladDziennika) std::rethrow_exception(bladDziennika);
        if (!dziennik->istnieje()) {
            Odmowa(dialogs, QStringLiteral(" Brak dziennika miesiąca %1.").arg(d.dziennik.plik.pelna()));
            return wynik;
        }
        // One pass over the fields the closing adds up. While the month holds no storno of an earlier closing and
        // stands in its bytes as the writer writes it (every entry one line ended by CR LF, nothing after the
        // last), the month it writes back is those bytes with the new storno after them.
        SumyStornoFK& storno = przejscie.storno;
        SumyMiesiacaFK& sumy = przejscie.sumy;
        const long long numer = przejscie.numer;
        bool wMiejscu = przejscie.wMiejscu;
        const int przerwanie = przejscie.przerwanie;
        if (przerwanie != 0) {
            Odmowa(dialogs, QStringLiteral(" Dziennik %1 nie czyta się w całości od pozycji %2.")
                                .arg(d.dziennik.plik.nazwa())
                                .arg(przerwanie));
            return wynik;
        }
        wMiejscu = wMiejscu && przejscie.koniec == bajty.size() && bajty.endsWith("\r\n") &&
                   WierszeWMiejscu(bajty, static_cast<std::size_t>(sumy.wpisy));
        if (wMiejscu) {
            if (storno.przychod.grosze() != 0) {
                const WpisKsiegi w = WpisStorno(d, numer + 1, storno);
                sumy.dodaj(PolaWpisu(w));
                // The month's bytes go to the disk as they were read, the storno's line after them.
                TrescWKawalkach nowy;
                nowy.cudze(bajty);
                ZapiszWpisKsiegi(nowy.wlasne(), w, liczbaPol);
                zapis.zapisz(d.dziennik.plik, d.dziennik.tymczasowyZamkniecia, TrescZapisu(std::move(nowy), bajty));
                wynik.przeladuj = true;
            }
        } else {
            auto odczyt = CzytajKsiegeMiesiecznaCala(bajty, liczbaPol);
            std::vector<WpisKsiegi> wpisy;
            wpisy.reserve(odczyt.rekordy.size() + 1);
            for (WpisKsiegi& w : odczyt.rekordy)
                if (!WpisStornoFK(PolaWpisu(w), nrStorna)) wpisy.push_back(std::move(w));
            if (kasa) {
                SumyStornoFK s;
                long long n = 0;
                for (const WpisKsiegi& w : wpisy) {
                    s.dodaj(PolaWpisu(w));
                    n = std::max(n, static_cast<long long>(std::llround(Kwota(w, 1))));
                }
                if (s.przychod.grosze() != 0) wpisy.push_back(WpisStorno(d, n + 1, s));
            }
            const QByteArray nowy = ZapiszWpisyKsiegi(wpisy, liczbaPol);
            if (nowy != bajty) {
                zapis.zapisz(d.dziennik.plik, d.dziennik.tymczasowyZamkniecia, nowy);
                wynik.przeladuj = true;
            }
            sumy = {};
            for (const WpisKsiegi& w : wpisy) sumy.dodaj(PolaWpisu(w));
        }

        krok = KrokRoczny;
        const Sciezka plikRoczny = PlikKsiegiRocznej(d.katalogFirmy, d.okres.rrrr());
        BlokadaZapisu& roczny = zapis.wez(plikRoczny, KrokRoczny);
        KsiegaRoczna rok;
        if (roczny.istnieje()) {
            auto r = CzytajKsiegeRoczna(roczny.czytaj());
            if (!r) BladUrwanegoPliku(plikRoczny);
            rok = std::move(*r);
        } else {
            rok = NowaKsiegaRoczna(d.firma, d.DataListy);
        }
        for (int i = 1; i <= 12; ++i) {
            MiesiacKsiegi& r = rok.miesiac(i);
            if (LiczbaNaPoczatku(r.NrMiesiaca, Przecinek::JakKropka) != d.okres.miesiac) continue;
            const Item* poprzedni = i > 1 ? &rok.miesiac(i - 1).RemanentKM : nullptr;
            r.RemanentPM = poprzedni && LiczbaNaPoczatku(*poprzedni, Przecinek::JakKropka) != 0 ? *poprzedni
                                                                                   : rok.naglowek.RemanentPoczatkowy;
            r.Zakupy = KwotaKsiegiRocznej(sumy.zakupy.wartosc());
            r.Wydatki = KwotaKsiegiRocznej(sumy.koszty.wartosc());
            r.RemanentKM = Item::Liczba(*remanent);
            r.Przychod = KwotaKsiegiRocznej(sumy.przychod.wartosc());
            r.Dochod = KwotaKsiegiRocznej(
                static_cast<double>(sumy.przychod.grosze() - sumy.zakupy.grosze() - sumy.koszty.grosze()) / 100.0);
            r.IloscPozycji = Item::Liczba(sumy.wpisy);
        }
        zapis.zapisz(plikRoczny, NazwaTymczasowaKsiegiRocznej.toString(), ZapiszKsiegeRoczna(rok));
        zapis.zatwierdz();
        wynik.remanent = *remanent;
    } catch (const Blad& b) {
        const int k = zapis.krokBledu() ? zapis.krokBledu() : krok;
        Odmowa(dialogs, QStringLiteral(" Zamykanie miesiąca przerwane - krok %1 (%2): błąd %3 %4%5.")
                            .arg(k)
                            .arg(OpisKroku(k))
                            .arg(b.numer())
                            .arg(b.opis(), b.plik().isEmpty() ? QString() : QStringLiteral(" - ") + b.plik()));
        return WynikZamknieciaFK();
    }
    wynik.zamknieto = true;
    return wynik;
}

bool mnuZamkniecieFK_Click(const AppState& stan, const OkresMiesiaca& okres, const PlikiKsiegiMiesiecznej& dziennik,
                           const KontekstDziennikaFK& kontekst, ModelDziennikaFK& model, const QString& txtMM,
                           const QString& txtRRRR, Dialogs& dialogs, const std::function<void(int)>& postep,
                           const ZapisWieluPlikow::PunktKroku& punkt) {
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz zamknąć miesiąc podatkowy   "), Przyciski::TakNie, Ikona::Pytanie,
                          kTytul) != Odpowiedz::Tak)
        return false;
    const WynikZamknieciaFK w =
        ZamknijMiesiacFK(DaneZamknieciaFKOkna(stan, okres, dziennik, txtMM, txtRRRR), dialogs, postep, punkt);
    if (!w.zamknieto) return false;
    if (w.przeladuj) WczytajDziennikFK(model, dziennik, kontekst);
    dialogs.Komunikat(QStringLiteral("Miesiąc zamkniety  "), Przyciski::OK, Ikona::Pytanie, kTytul);
    return true;
}
