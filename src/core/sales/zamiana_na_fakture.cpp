/*
 * Carries the common steps of turning saved documents into one sales invoice. ZapiszZamiane is the
 * frame: it holds and reads each chosen document, then calls the caller's `zapisz`, which can use
 * the other functions for the number, the file names and the takings line. Refusals travel as
 * OdmowaZamiany and failures as Blad, and both end in ZapiszZamiane as a plain false.
 */
#include "core/sales/zamiana_na_fakture.h"

#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/sales/zapis_faktury.h"

void OdmowZamiany(Dialogs& d, const QString& tekst, const QString& tytul) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
    throw OdmowaZamiany{};
}

const WzorBledu& BladZamianyNaFakture() {
    static const WzorBledu w{.przedrostek = QStringLiteral("Bład nr"), .wLinii = QStringLiteral(" w lini "),
                             .dopisek = WzorBledu::Dopisek::Brak, .ikona = Ikona::Krytyczna, .tytul = {}, .zakonczenie = {}};
    return w;
}

QDate DataFakturyZamiany(const QString& dataSprzedazy) {
    const std::optional<QDate> dzien = DataZPola(dataSprzedazy);
    if (!dzien) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
    return *dzien;
}

NowaFakturaZamiany NumerFakturyZamiany(ZapisWieluPlikow& zapis, AppState& stan, const QString& katalog,
                                       const QString& dataSprzedazy, const QDate& dzien, int krokNumeracji) {
    NowaFakturaZamiany n{PobierzNastepnyNumer(zapis, stan, RodzajNumeru::FakturaSprzedazy, dataSprzedazy, krokNumeracji),
                         {}, {}, {}, {}};
    // The texts below all derive from the number just taken, never from one the user saw earlier.
    // Dropping the last four characters swaps the extension: "Fs240300012.dat" becomes
    // "Fs240300012.TYM".
    n.nnnnn = NumerDokumentuTekst(static_cast<long long>(n.numer.numer));
    n.plik = NazwaPlikuFaktury(dzien, n.numer.numer);
    n.tymczasowa = n.plik.left(n.plik.size() - 4) + QStringLiteral(".TYM");
    n.faktura = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuFaktury(dzien, n.numer.numer));
    return n;
}

QString TekstFakturaIstnieje(const NowaFakturaZamiany& n, const QString& skad) {
    return QStringLiteral("Faktura nr ") + n.nnnnn + QStringLiteral(" już istnieje (") + n.plik + QStringLiteral(") - faktura z ") +
           skad + QStringLiteral(" nie wykonana !");
}

bool TenSamKlient(const NaglowekFaktury& a, const NaglowekFaktury& b) {
    return a.Nazwisko.tekst() == b.Nazwisko.tekst() && a.Imie.tekst() == b.Imie.tekst() && a.Nip.tekst() == b.Nip.tekst();
}

PozycjaUtargu StornoUtarguZamiany(const PlikFaktury& f, const QString& nnnnn, const QString& platnosc, double kwota,
                                  const AppState& stan) {
    // `kwota` becomes the line's price with the sign it came with, so a caller that wants a
    // reversal passes it negative.
    PozycjaUtargu s = LiniaStornaFaktury(nnnnn, platnosc.left(5).toUpper() == u"KARTA", kwota, stan);
    s.Grupa = Item::Tekst(f.pozycje.empty() ? QString() : f.pozycje.back().Grupa.tekst());
    s.Rabat = Item();
    s.NrKatalogowy = Item();
    return s;
}

bool ZapiszZamiane(AppState& stan, Dialogs& d, const std::function<void(int)>& punkt, const WyborZamiany& wybor, int& krok,
                   const std::function<void(ZapisWieluPlikow& zapis, const DokumentyZamiany& dokumenty)>& zapisz) {
    // Lives outside the try because the catch asks it for the step that failed.
    std::optional<ZapisWieluPlikow> zapis;
    try {
        if (wybor.pliki.empty()) OdmowZamiany(d, wybor.brakWyboru);
        DokumentyZamiany w{KatalogFirmy(stan), {}};
        zapis.emplace(w.katalog);
        zapis->ustawPunktKroku(punkt);
        for (const QString& nazwa : wybor.pliki) {
            Sciezka plik = ZnajdzSciezke(w.katalog, wybor.folder + nazwa);
            wybor.sprawdz(nazwa, plik);
            // Read under the hold the save has just taken, so the bytes given to `zapisz` are
            // those of the held file.
            QByteArray bajty = zapis->wez(plik, wybor.krok).czytaj();
            w.dokumenty.push_back({nazwa, std::move(plik), std::move(bajty)});
        }
        // No commit is made here; `zapisz` has to call zatwierdz itself.
        zapisz(*zapis, w);
        return true;
    } catch (const OdmowaZamiany&) {
        return false;
    } catch (const Blad& b) {
        // A step recorded by the save is more exact than the caller's `krok`, so it wins when it
        // is not 0.
        if (zapis && zapis->krokBledu() != 0) krok = zapis->krokBledu();
        PokazBlad(d, b, krok, BladZamianyNaFakture());
        return false;
    }
}

void ZamianaWykonana(AppState& stan, const QString& plik) {
    stan.dokument.PlikDokumentu = plik;
    stan.dokument.MagazynDokumentu = stan.wlasna.SymbolMagazynu;
}
