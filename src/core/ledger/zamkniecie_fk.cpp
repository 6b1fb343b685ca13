#include "core/ledger/zamkniecie_fk.h"

#include "core/books/zamkniecie_miesiaca.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/documents/dziennik_fk.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <array>
#include <cmath>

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

// The revenue of the month's "U" entries and their nets by rate, fields k and k + 6 into k (18 to 23).
struct SumyStornoFK {
    SumaKwot przychod;
    std::array<SumaKwot, 6> stawki;
    template <class Pole>
    void dodaj(const Pole& pole) {
        const auto kwota = [&](int n) { return KwotaPolaFK(pole(n)); };
        SumaKwot p;
        p.dodaj(kwota(7));
        p.dodaj(kwota(8));
        if (p.grosze() == 0 || pole(30).wartoscBajty() != "U") return;
        przychod.dodajGrosze(p.grosze());
        for (int k = 18; k <= 23; ++k) {
            stawki[static_cast<std::size_t>(k - 18)].dodaj(kwota(k));
            stawki[static_cast<std::size_t>(k - 18)].dodaj(kwota(k + 6));
        }
    }
};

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

// The month's totals for its record of the year file, exact.
struct SumyMiesiacaFK {
    SumaKwot przychod, zakupy, koszty;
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
        const std::optional<long long> remanent =
            WycenMagazynyZamkniecia(d.katalogFirmy, d.SciezkaProgramu, true, dialogs, postep);
        if (!remanent) return wynik;

        krok = KrokDziennika;
        BlokadaZapisu& dziennik = zapis.wez(d.dziennik.plik, KrokDziennika);
        if (!dziennik.istnieje()) {
            Odmowa(dialogs, QStringLiteral(" Brak dziennika miesiąca %1.").arg(d.dziennik.plik.pelna()));
            return wynik;
        }
        const QByteArray bajty = dziennik.czytaj();
        const QByteArray nrStorna = "Storno/" + d.okres.mm().toLatin1();
        const bool kasa = LiczbaNaPoczatku(d.PortKasyFiskalnej.trimmed(), Przecinek::KonczyLiczbe) > 0;
        const int liczbaPol = d.dziennik.liczbaPol;
        // One pass over the fields the closing adds up. While the month holds no storno of an earlier closing and
        // stands in its bytes as the writer writes it (every entry one line ended by CR LF, nothing after the
        // last), the month it writes back is those bytes with the new storno after them.
        SumyStornoFK storno;
        SumyMiesiacaFK sumy;
        long long numer = 0;
        bool wMiejscu = true;
        CzytnikPozycji czytnik(bajty);
        const int przerwanie = PrzejdzDziennikFK(czytnik, liczbaPol, kPolaZamknieciaFK, [&](qsizetype start, const auto& pola) {
            if (start > 0 && (start < 2 || bajty[start - 2] != '\r' || bajty[start - 1] != '\n')) wMiejscu = false;
            if (WpisStornoFK(pola, nrStorna)) wMiejscu = false;
            if (!wMiejscu) return;
            if (kasa) {
                storno.dodaj(pola);
                numer = std::max(numer, static_cast<long long>(std::llround(KwotaPolaFK(pola(1)))));
            }
            sumy.dodaj(pola);
        });
        if (przerwanie != 0) {
            Odmowa(dialogs, QStringLiteral(" Dziennik %1 nie czyta się w całości od pozycji %2.")
                                .arg(d.dziennik.plik.nazwa())
                                .arg(przerwanie));
            return wynik;
        }
        wMiejscu = wMiejscu && czytnik.pozycja() == bajty.size() && bajty.endsWith("\r\n") &&
                   WierszeWMiejscu(bajty, static_cast<std::size_t>(sumy.wpisy));
        if (wMiejscu) {
            if (storno.przychod.grosze() != 0) {
                const WpisKsiegi w = WpisStorno(d, numer + 1, storno);
                sumy.dodaj(PolaWpisu(w));
                QByteArray nowy = bajty;
                ZapiszWpisKsiegi(nowy, w, liczbaPol);
                zapis.zapisz(d.dziennik.plik, d.dziennik.tymczasowyZamkniecia, std::move(nowy));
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
