/*
 * Saves a new delivery note together with the goods it moves, its document number and, unless it
 * is paid in cash, its debt. ZapiszWz first checks the boxes and prepares the number, the stock
 * contents and the debt register, then queues every file on one ZapisWieluPlikow and commits them
 * with a single zatwierdz. NaglowekWz and LinieWz turn the window's boxes and lines into the
 * note's records, and the correction's saves build their files with them too. A refusal leaves as
 * Odmowa and a failure as Blad, both before the window's lines and number box are updated.
 */
#include "core/delivery/zapis_wz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/delivery/wz.h"
#include "core/documents/plik_wz.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/zapis_faktury.h"

namespace {
namespace P = KolumnaPozycji;


// A check of the first phase that refuses the note: its message is shown, nothing is written.
struct Odmowa {};
// The message is shown before the throw, so the handler of Odmowa only has to return. Callers rely
// on this never returning: the code after a refused check uses the checked value directly.
[[noreturn]] void Odmow(Dialogs& d, const QString& tekst, Ikona ikona, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
    throw Odmowa{};
}

// Shared by two refusals: an empty number box and a number below 1.
const QString& BrakNumeru() {
    static const QString t = QStringLiteral("Nie wpisany nr Wz - to ważne!! ");
    return t;
}

}  // namespace

// The number comes as a parameter because the box may hold it in another form than the file, which
// takes the NumerDokumentuTekst form. The minus note calls this too and then blanks the part
// payment, the payment terms and the warehouse.
NaglowekFaktury NaglowekWz(const WzNaEkranie& wz, const QString& numer) {
    NaglowekFaktury h;
    h.NrRekorduKlienta = Item::Liczba(wz.nrRekorduKlienta);
    h.Nazwisko = Item::Tekst(wz.txtNazwisko);
    h.Imie = Item::Tekst(wz.txtImie);
    h.Nip = Item::Tekst(wz.txtNip);
    h.KodPocztowy = Item::Tekst(wz.txtKodK);
    h.Poczta = Item::Tekst(wz.txtPoczta);
    h.Miejscowosc = Item::Tekst(wz.txtMiejscowosc);
    h.Ulica = Item::Tekst(wz.txtUlica);
    h.NrDomu = Item::Tekst(wz.txtNrDomu);
    h.NrLokalu = Item::Tekst(wz.txtNrLokalu);
    h.Skrot = Item::Tekst(wz.txtSkrotK);
    h.RodzajDokumentu = ZnacznikVatWz(wz.Option1);
    h.Telefon = Item::Tekst(wz.txtTelefon);
    h.WplataCzesciowa = Item::Tekst(wz.txtZaliczkaKL);
    h.Adnotacja = Item::Tekst(QString());
    // Payment method and term share one header field, so they are packed into one text.
    h.PlatnoscITermin = Item::Tekst(PlatnoscITermin{wz.CmbSposobPlatnosci, wz.txtTerminPlatnosci}.Spakuj());
    h.NumerFaktury = Item::Tekst(numer);
    h.DataSprzedazy = Item::Tekst(wz.txtDataSprzedazy);
    h.BlokOdbiorcy = Item::Tekst(wz.txtOdbiorca);
    h.KodyJpk = Item::Tekst(wz.TxtNrSamochodu);
    h.MagazynFaktury = Item::Tekst(wz.LbMagazyn);
    return h;
}

// The caller chooses the mark: a correction of an invoiced note passes a different one, so its
// lines stay marked as invoiced.
std::vector<PozycjaFaktury> LinieWz(const WzNaEkranie& wz, QStringView znacznik) {
    std::vector<PozycjaFaktury> linie;
    linie.reserve(wz.pozycje.size());
    for (const WierszPozycji& p : wz.pozycje) {
        PozycjaFaktury l;
        int k = 1;
        // The comma fold runs left to right, so the first field takes column 1, the second column
        // 2, and so on; column 0 is not copied. The order of pola() must therefore match the
        // window's columns.
        std::apply([&](auto&... pole) { ((pole = Item::Tekst(p[k++])), ...); }, l.pola());
        // Set after the copy, so the mark replaces whatever the fold put in this field.
        l.ZnacznikPozycji = Item::Tekst(znacznik.toString());
        linie.push_back(std::move(l));
    }
    return linie;
}

WynikZapisuWz ZapiszWz(AppState& stan, WzNaEkranie& wz, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZapisuWz w;
    w.numer = wz.txtNumerKolejnyFakturySprzedazy;
    // Moved on before each stage, because the error message takes its location from it.
    int krok = KrokZapisuWz::Sprawdzenie;
    const WzorBledu wzor{.przedrostek = QStringLiteral("Błąd nr. "), .wLinii = QStringLiteral(" w lini "),
                         .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Brak, .tytul = {}};
    // Declared outside the try so the Blad handler can reach it; it stays empty until the boxes
    // have passed their checks.
    std::optional<ZapisWieluPlikow> zapis;
    try {
        // ---- the first phase: nothing is written
        if (wz.txtNumerKolejnyFakturySprzedazy.trimmed().isEmpty()) Odmow(d, BrakNumeru(), Ikona::Wykrzyknik);
        if (wz.txtTelefon.isEmpty()) Odmow(d, QStringLiteral(" telefon do klienta napewno sie przyda !"), Ikona::Krytyczna);
        const long long wpisany = WpisanyNumer(wz.txtNumerKolejnyFakturySprzedazy);
        const std::optional<QDate> data = DataZPola(wz.txtDataSprzedazy);
        if (!data || wz.txtDataSprzedazy.trimmed().size() != 10) {
            KomunikatBrakuDaty(d);
            return w;
        }
        // Tested after the date, whose text the message needs to name the place of the number.
        // Together with the next check it also keeps the later cast to int in range.
        if (wpisany > kNajwyzszyNumer)
            Odmow(d, KomunikatNajwyzszegoNumeru(MiejsceNumeruDokumentu(stan, RodzajNumeru::WydanieWZ, wz.txtDataSprzedazy), wpisany),
                  Ikona::Wykrzyknik);
        if (wpisany < 1) Odmow(d, BrakNumeru(), Ikona::Wykrzyknik);

        const QString katalog = KatalogFirmy(stan);
        zapis.emplace(katalog);
        zapis->ustawPunktKroku(punkt);

        // The number: the counter's next while the box holds the opening's proposal, otherwise the typed
        // number, which the month's range is made to hold.
        krok = KrokZapisuWz::Numeracja;
        // The number taken may differ from the typed one, so everything below uses pobrany.numer.
        // The counter itself is queued later by ZapiszTabele.
        const PobranyNumer pobrany =
            PobierzNumerZapisu(*zapis, stan, RodzajNumeru::WydanieWZ, wz.txtNumerKolejnyFakturySprzedazy, wz.numerProponowany,
                               static_cast<int>(wpisany), wz.txtDataSprzedazy, krok);
        const QString numer = NumerDokumentuTekst(pobrany.numer);
        const QString nazwa = NazwaPlikuWz(*data, pobrany.numer);

        // No note of this number may be there already.
        krok = KrokZapisuWz::Wz;
        const Sciezka plikWz = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuWz(*data, pobrany.numer));
        if (DokumentZapisany(*zapis, plikWz, KrokZapisuWz::Wz))
            Odmow(d, KomunikatZapisanegoNumeru(u"Wz", u"Wz", numer, wz.txtDataSprzedazy, nazwa), Ikona::Wykrzyknik);

        // The goods file, rewritten once with every line in line order.
        krok = KrokZapisuWz::Towary;
        // A quantity of "2,5" is read as 2.5 and taken out of stock; the minus note sends -2.5
        // through the same kind of move to give it back.
        std::vector<RuchTowaru> ruchy;
        ruchy.reserve(wz.pozycje.size());
        for (const WierszPozycji& p : wz.pozycje)
            ruchy.push_back({PlikTowarowy::Towary, LiczbaNaPoczatku(p[P::NrTowaru], Przecinek::JakKropka),
                             LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka)});
        const auto towary = PrzygotujStanyTowarow(*zapis, stan, ruchy, d);
        if (!towary)
            Odmow(d, QStringLiteral("Sprzedaż nie zrealizowana !"), Ikona::Krytyczna,
                  QStringLiteral(" Blokada dostepu do bazy towarowej ! "));

        const bool dlug = !GotowkaWKoncowce(wz.CmbSposobPlatnosci);
        krok = KrokZapisuWz::Dlugi;
        RejestrDlugow dlugi;
        if (dlug) dlugi = PrzygotujRejestrDlugow(*zapis, katalog);

        // ---- the second phase: one save of several files
        krok = KrokZapisuWz::Wz;
        PlikWz pw;
        pw.naglowek = NaglowekWz(wz, numer);
        pw.pozycje = LinieWz(wz, ZnacznikPozycjiWz);
        zapis->zapisz(plikWz, NazwaTymczasowaDla(plikWz), ZapiszPlikWz(pw));
        ZapiszTabele(*zapis, pobrany);
        for (const auto& [rodzaj, pt] : *towary) zapis->zapisz(pt.sciezka, pt.tymczasowy, pt.tresc);
        if (dlug) {
            krok = KrokZapisuWz::Dlugi;
            // Summed from the lines just built for the file, so the debt agrees with the note:
            // gross values of 12,30 and 7,70 give a debt of 20.
            SumaKwot brutto;
            // Line field 6 of a note is its gross value (the invoice's issue date stands there).
            for (const PozycjaFaktury& l : pw.pozycje) brutto.dodaj(LiczbaNaPoczatku(l.DataWystawienia.tekst(), Przecinek::JakKropka));
            Dlug n = NowyDlugDokumentu(pw.naglowek, dlugi);
            n.KwotaDlugu = Item::Tekst(FormatujLiczbe(brutto.wartosc(), u"######0.00"));
            DopiszDlugDokumentu(*zapis, dlugi, n);
        }
        krok = KrokZapisuWz::Wz;
        zapis->zatwierdz();
        // Reached only when the commit has succeeded; until then w.numer keeps the text typed in
        // the box.
        w.zapisano = true;
        w.numer = u' ' + QString::number(pobrany.numer);
        w.plik = nazwa;
    } catch (const Odmowa&) {
        return w;
    } catch (const Blad& b) {
        PokazBladZapisuDokumentu(d, b, zapis, krok, wzor);
        return w;
    }
    for (WierszPozycji& p : wz.pozycje) p[P::Marza] = QString::fromUtf16(ZnacznikPozycjiWz);
    wz.txtNumerKolejnyFakturySprzedazy = w.numer;
    stan.pozycje.LicznikPozycji = 0;
    stan.klient.WybranyWiersz = wz.nrRekorduKlienta;
    d.Komunikat(QStringLiteral("Wz zapisana "), Przyciski::OK, Ikona::Wykrzyknik, {});
    return w;
}
