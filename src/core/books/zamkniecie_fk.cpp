/*
 * Closes the month in the FK journal. mnuZamkniecieFK_Click asks, gathers the data and hands it to
 * ZamknijMiesiacFK, which values the warehouses, replaces the month's storno entry in the journal
 * and then fills the month's record in the year file. Both files go through one ZapisWieluPlikow
 * and are confirmed together at the end. The storno has to be in the entry list before the totals
 * are taken, since the year file must show the revenue already reduced by it.
 */
#include "core/books/zamkniecie_fk.h"

#include "core/books/zamkniecie_miesiaca.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/formats/ksiega_miesieczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <array>
#include <cmath>

namespace {

const QString kTytul = QStringLiteral("Zamykanie miesiąca");

// The text promises unchanged files, so this may be called only while nothing has been confirmed.
void Odmowa(Dialogs& dialogs, const QString& tekst) {
    dialogs.Komunikat(tekst + QStringLiteral(" Zamknięcia nie wykonano, dziennik i plik roczny są bez zmian. "),
                      Przyciski::OK, Ikona::Krytyczna, kTytul);
}

double Kwota(const WpisKsiegi& w, int n) { return LiczbaZKropkaLubPrzecinkiem(w.pole(n)); }

// The storno an earlier closing of the month wrote.
bool WpisStornoFK(const WpisKsiegi& w, const QString& mm) {
    // Both fields must match what WpisStorno writes; change one side alone and a repeated closing
    // would no longer find its earlier entry and would deduct twice.
    return w.pole(3).tekst() == QStringLiteral("Storno/") + mm && w.pole(6).tekst() == u"Storno RU";
}

// An amount of the storno: the sum negated, exact, with a decimal comma.
Item KwotaStorno(const SumaKwot& s) {
    // The sum is whole grosze, so nothing is rounded again: 12345 grosze become -123.45.
    return Item::Tekst(s.grosze() == 0 ? QStringLiteral("0") : TekstLiczby(static_cast<double>(-s.grosze()) / 100.0));
}

// The revenue of the month's "U" entries and their nets by rate, fields k and k + 6 into k (18 to 23).
struct SumyStornoFK {
    SumaKwot przychod;
    std::array<SumaKwot, 6> stawki;
    // Fields 7 and 8 are summed first, so an entry with 100 and -100 counts as having no revenue
    // and its nets are left out too.
    void dodaj(const WpisKsiegi& w) {
        SumaKwot p;
        p.dodaj(Kwota(w, 7));
        p.dodaj(Kwota(w, 8));
        if (p.grosze() == 0 || w.pole(30).tekst() != u"U") return;
        przychod.dodajGrosze(p.grosze());
        for (int k = 18; k <= 23; ++k) {
            // Fields 18 and 24 both land in stawki[0], fields 23 and 29 in stawki[5].
            stawki[static_cast<std::size_t>(k - 18)].dodaj(Kwota(w, k));
            stawki[static_cast<std::size_t>(k - 18)].dodaj(Kwota(w, k + 6));
        }
    }
};

// Fields 2 to 36 start as empty texts and only those the storno needs are then filled. Fields 24
// to 29 stay empty because their sums are already contained in 18 to 23.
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
    // The storno entry passes through here as well: invoices of 100 that a register total of 500
    // repeats give 600, and the storno's -100 brings the revenue back to 500.
    void dodaj(const WpisKsiegi& w) {
        przychod.dodaj(Kwota(w, 7));
        przychod.dodaj(Kwota(w, 8));
        zakupy.dodaj(Kwota(w, 9));
        for (int n = 10; n <= 13; ++n) koszty.dodaj(Kwota(w, n));
        ++wpisy;
    }
};

// The numbers start at 1 because 0 from krokBledu() means that no step was recorded.
enum KrokZamknieciaFK { KrokMagazynow = 1, KrokDziennika = 2, KrokRoczny = 3 };

QString OpisKroku(int krok) {
    switch (krok) {
    case KrokMagazynow: return QStringLiteral("wycena magazynów");
    case KrokDziennika: return QStringLiteral("dziennik miesiąca");
    default: return QStringLiteral("plik roczny księgi");
    }
}

}  // namespace

// Gathers everything the closing needs from the program state and the window, so ZamknijMiesiacFK
// works without AppState.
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

// zamknieto is set only after the confirmation; each refusal before it has already shown its
// message, so the caller adds none.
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
        // With true, a missing warehouse list is reported but the firm's own folder is still
        // valued. An empty result means the reason has been shown.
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
        auto odczyt = CzytajKsiegeMiesiecznaCala(bajty, d.dziennik.liczbaPol);
        // Writing back a journal read only in part would drop the entries after the break, so the
        // closing stops here.
        if (!odczyt.caly()) {
            Odmowa(dialogs, QStringLiteral(" Dziennik %1 nie czyta się w całości od pozycji %2.")
                                .arg(d.dziennik.plik.nazwa())
                                .arg(odczyt.rekordPrzerwania));
            return wynik;
        }
        const QString mm = d.okres.mm();
        std::vector<WpisKsiegi> wpisy;
        wpisy.reserve(odczyt.rekordy.size() + 1);
        // Earlier stornos of this month are left out, with or without a fiscal device, so closing
        // again replaces the entry instead of adding a second one.
        for (WpisKsiegi& w : odczyt.rekordy)
            if (!WpisStornoFK(w, mm)) wpisy.push_back(std::move(w));
        if (LiczbaZKropka(d.PortKasyFiskalnej.trimmed()) > 0) {
            SumyStornoFK s;
            long long numer = 0;
            for (const WpisKsiegi& w : wpisy) {
                s.dodaj(w);
                // The storno follows the highest number, not the count: entries 1, 2 and 7 give it
                // number 8.
                numer = std::max(numer, static_cast<long long>(std::llround(Kwota(w, 1))));
            }
            // Entries of 100 and -100 cancel out, and then no storno is written.
            if (s.przychod.grosze() != 0) wpisy.push_back(WpisStorno(d, numer + 1, s));
        }
        const QByteArray nowy = ZapiszWpisyKsiegi(wpisy, d.dziennik.liczbaPol);
        // An identical journal is neither written nor reloaded into the grid.
        if (nowy != bajty) {
            zapis.zapisz(d.dziennik.plik, d.dziennik.tymczasowyZamkniecia, nowy);
            wynik.przeladuj = true;
        }
        SumyMiesiacaFK sumy;
        for (const WpisKsiegi& w : wpisy) sumy.dodaj(w);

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
        // The record is found by its own month number, not by its position.
        for (int i = 1; i <= 12; ++i) {
            MiesiacKsiegi& r = rok.miesiac(i);
            if (LiczbaZKropkaLubPrzecinkiem(r.NrMiesiaca) != d.okres.miesiac) continue;
            const Item* poprzedni = i > 1 ? &rok.miesiac(i - 1).RemanentKM : nullptr;
            // The opening stock is the closing stock of the record before; when that is 0, or for
            // the first record, the year's opening stock from the header is used.
            r.RemanentPM = poprzedni && LiczbaZKropkaLubPrzecinkiem(*poprzedni) != 0 ? *poprzedni
                                                                                   : rok.naglowek.RemanentPoczatkowy;
            r.Zakupy = KwotaKsiegiRocznej(sumy.zakupy.wartosc());
            r.Wydatki = KwotaKsiegiRocznej(sumy.koszty.wartosc());
            r.RemanentKM = Item::Liczba(*remanent);
            r.Przychod = KwotaKsiegiRocznej(sumy.przychod.wartosc());
            // Subtracted in whole grosze to avoid binary fractions: 50000 - 20000 - 5000 gives
            // 250.00. The stock values take no part.
            r.Dochod = KwotaKsiegiRocznej(
                static_cast<double>(sumy.przychod.grosze() - sumy.zakupy.grosze() - sumy.koszty.grosze()) / 100.0);
            // The count includes the storno entry.
            r.IloscPozycji = Item::Liczba(sumy.wpisy);
        }
        zapis.zapisz(plikRoczny, NazwaTymczasowaKsiegiRocznej.toString(), ZapiszKsiegeRoczna(rok));
        // Confirmed only once both files are written, so the journal never gets its storno without
        // the year file getting the totals.
        zapis.zatwierdz();
        wynik.remanent = *remanent;
    } catch (const Blad& b) {
        // The step recorded by zapis comes first: krok already names the year file during the
        // confirmation, even if it is the journal that fails.
        const int k = zapis.krokBledu() ? zapis.krokBledu() : krok;
        Odmowa(dialogs, QStringLiteral(" Zamykanie miesiąca przerwane - krok %1 (%2): błąd %3 %4%5.")
                            .arg(k)
                            .arg(OpisKroku(k))
                            .arg(b.numer())
                            .arg(b.opis(), b.plik().isEmpty() ? QString() : QStringLiteral(" - ") + b.plik()));
        // A fresh result drops a przeladuj that may already be set, as the journal is back to what
        // it was.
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
    // Reloaded before the closing message, so the grid behind it already shows the new storno.
    if (w.przeladuj) WczytajDziennikFK(model, dziennik, kontekst);
    dialogs.Komunikat(QStringLiteral("Miesiąc zamkniety  "), Przyciski::OK, Ikona::Pytanie, kTytul);
    return true;
}
