/*
 * Numbers, calculates, builds and appends the card of a new fixed asset. WyliczNowySrodek fills
 * the calculated boxes from value and rate, and KartaNowegoSrodka copies those texts into the card
 * without recomputing them, so the calculation has to run again after either box changes.
 * DopiszSrodek ties the steps together: question, number check, card number, card, append. It
 * works the number out itself under the hold of SrodkiT.dta instead of taking one from
 * NumerNowejKarty, which reads without a hold.
 */
#include "core/assets/nowy_srodek.h"

#include "core/assets/amortyzacja.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <algorithm>

namespace {

// The highest card number of a file's cards read whole; nothing when the file does not read whole.
std::optional<int> NajwyzszyNumer(const Sciezka& plik, const QByteArray& dane, QString* komunikat) {
    const OdczytKartSrodkow odczyt = CzytajKartySrodkow(dane);
    if (!odczyt.caly()) {
        if (komunikat) *komunikat = OpisPrzerwaniaKart(plik, odczyt);
        return std::nullopt;
    }
    // Starting from 0 makes a file without cards give 0, so the very first card gets number 1.
    int najwyzszy = 0;
    for (const auto& k : odczyt.karty) najwyzszy = std::max(najwyzszy, NumerKartySrodka(k.naglowek));
    return najwyzszy;
}

void Blad_(Dialogs& dialogs, const QString& tekst) { dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna); }

}  // namespace

// The pairs are tested in the order given, so the caller's order decides which box is named when
// several are wrong.
QString SprawdzLiczbySrodka(std::initializer_list<std::pair<QString, QString>> pola) {
    for (const auto& [nazwa, tekst] : pola)
        if (!LiczbaPolaSrodka(tekst))
            return QStringLiteral("Bład = w polu \"") + nazwa + QStringLiteral("\" wpisz liczbę (np. 1234,56) !!");
    return {};
}

std::optional<int> NumerNowejKarty(const QString& katalogFirmy, QString* komunikat) {
    const Sciezka t = SciezkaPlikuSrodkow(katalogFirmy, PlikSrodkow::SrodkiT);
    const Sciezka u = SciezkaPlikuSrodkow(katalogFirmy, PlikSrodkow::SrodkiU);
    // SrodkiT.dta is read first and a failure returns at once, so the message is about that file
    // even if SrodkiU.dta would fail too.
    const auto nt = NajwyzszyNumer(t, CzytajPlikJesliJest(t), komunikat);
    if (!nt) return std::nullopt;
    const auto nu = NajwyzszyNumer(u, CzytajPlikJesliJest(u), komunikat);
    if (!nu) return std::nullopt;
    // Both files count, so a number borne only by a card in SrodkiU.dta is not given again: with
    // highest numbers 7 and 9 the new card gets 10.
    return std::max(*nt, *nu) + 1;
}

bool WyliczNowySrodek(PolaNowegoSrodka& pola, Dialogs& dialogs) {
    if (pola.txtPoczatkowa.isEmpty()) {
        Blad_(dialogs, QStringLiteral("Bład = wpisz Wartość poczatkową środka do amortyzacji!!"));
        return false;
    }
    if (pola.txtStawkaAmortyzacji.isEmpty()) {
        Blad_(dialogs, QStringLiteral("Bład = wpisz stawke amortyzacji!!"));
        return false;
    }
    const QString blad = SprawdzLiczbySrodka(
        {{QStringLiteral("Wartość początkowa"), pola.txtPoczatkowa}, {QStringLiteral("Stawka"), pola.txtStawkaAmortyzacji}});
    if (!blad.isEmpty()) {
        Blad_(dialogs, blad);
        return false;
    }
    // Both dereferences rely on the check just above: an empty message means each text gave a
    // number.
    const auto w = WyliczAmortyzacje(*LiczbaPolaSrodka(pola.txtPoczatkowa), *LiczbaPolaSrodka(pola.txtStawkaAmortyzacji));
    // Months are overwritten only when the calculation gives them, so a typed text otherwise
    // stays; the years box is cleared instead.
    if (w.miesiace) pola.txtIloscMiesiecy = TekstKwotySrodka(*w.miesiace);
    pola.txtIloscLatAmortyzacji = w.lata ? TekstKwotySrodka(*w.lata) : QString();
    pola.LbMiesieczna = TekstKwotySrodka(w.miesieczna);
    pola.LbRoczna = TekstKwotySrodka(w.roczna);
    return true;
}

KartaSrodka KartaNowegoSrodka(const PolaNowegoSrodka& p, int numer, const QString& dataListy) {
    // Options 3 and 4 fix the rate whatever the box holds. This text goes into the header and, as
    // a number, into the year record.
    const QString stawka = p.sposob == 3 ? QStringLiteral("100") : p.sposob == 4 ? QStringLiteral("0") : p.txtStawkaAmortyzacji;
    const Item pusty = Item::Tekst({});
    KartaSrodka k;
    NaglowekKartySrodka& h = k.naglowek;
    h.NumerKarty = Item::Liczba(numer);
    h.NazwaSrodka = Item::Tekst(p.txtNazwaST);
    h.DataZakupu = Item::Tekst(p.txtDataZakupu);
    h.NumerFakturyZakupu = Item::Tekst(p.txtNrFakturySt);
    h.SymbolKRST = Item::Tekst(p.txtsymbolKRS);
    h.WartoscPoczatkowa = Item::Tekst(p.txtPoczatkowa);
    h.StawkaAmortyzacji = Item::Tekst(stawka);
    h.AmortyzacjaMiesieczna = Item::Tekst(p.LbMiesieczna);
    h.DataRozpoczeciaUzytkowania = Item::Tekst(p.txtDataRozpoczecia);
    h.UwagiOgolne = Item::Tekst(p.txtUwagiOgolne);
    // Must agree with the single year record added to `lata` below.
    h.LiczbaRokow = Item::Liczba(1);
    h.DataLikwidacji = pusty;
    h.PrzyczynaLikwidacji = pusty;
    h.NumerNadwozia = Item::Tekst(p.txtNrNadwozia);
    h.NumerRejestracyjny = Item::Tekst(p.txtNrRejestracyjny);
    // Without a chosen option the item is a default Item, not the empty text used for the other
    // blank items.
    h.SposobAmortyzacji = p.sposob >= 1 && p.sposob <= 4 ? Item::Tekst(KodSposobuAmortyzacji(p.sposob)) : Item();
    h.IloscLatAmortyzacji = Item::Tekst(p.txtIloscLatAmortyzacji);
    h.RokProdukcji = Item::Tekst(p.txtRokProdukcji);
    h.IloscMiesiecyAmortyzacji = Item::Tekst(p.txtIloscMiesiecy);
    // The Amortyzowane view leaves out a card whose end date is ten bytes long; an empty one does
    // not trigger that.
    h.DataKoncaAmortyzacji = pusty;
    h.AmortyzacjaRoczna = Item::Tekst(p.LbRoczna);
    h.TypSrodka = pusty;
    h.Zapas23 = pusty;

    const QString miesiace = QString::number(MiesiacePierwszegoRoku(p.txtDataRozpoczecia));
    RokAmortyzacji& r = k.lata.emplace_back();
    r.Rok = Item::Tekst(RokPierwszegoZapisu(dataListy));
    r.WartoscPoczatkowa = Item::Tekst(p.txtPoczatkowa);
    r.WartoscUlepszenia = Item::Tekst(QStringLiteral("0"));
    // The register subtracts this and KwotaRoku from the value to get what is left: 12000 with a
    // yearly 2400 shows 12000 - (2400 + 0) = 9600.
    r.UmorzeniaPoprzednie = Item::Tekst(QStringLiteral("0"));
    r.PodstawaAmortyzacji = Item::Tekst(p.txtPoczatkowa);
    r.StawkaRoku = Item::Liczba(LiczbaPolaSrodka(stawka).value_or(0));
    r.AmortyzacjaRoku = Item::Tekst(p.LbRoczna);
    r.AmortyzacjaMiesieczna = Item::Tekst(p.LbMiesieczna);
    r.DataAktualizacji = pusty;
    r.LiczbaMiesiecyRoku = Item::Tekst(miesiace);
    r.DataLikwidacji = pusty;
    r.UwagiRoczne = Item::Tekst(QStringLiteral("rok 1"));
    r.IloscMiesiecyWRoku = Item::Tekst(miesiace);
    r.KwotaRoku = Item::Tekst(p.LbRoczna);
    return k;
}

std::optional<ZapisanySrodek> DopiszSrodek(AppState& stan, const PolaNowegoSrodka& pola, Dialogs& dialogs,
                                           bool* anulowano) {
    const bool ok = dialogs.Komunikat(QStringLiteral("Uzupełnij dane nowego środka i Dopisz środek"), Przyciski::OKAnuluj,
                                      Ikona::Brak, QStringLiteral("Dopisz środek ")) == Odpowiedz::OK;
    // Set before the checks, so a refused box or failed write reports false and the caller can
    // tell it from Cancel.
    if (anulowano) *anulowano = !ok;
    if (!ok) return std::nullopt;
    const QString blad = SprawdzLiczbySrodka({{QStringLiteral("Wartość początkowa"), pola.txtPoczatkowa},
                                             {QStringLiteral("Stawka"), pola.txtStawkaAmortyzacji},
                                             {QStringLiteral("Ilość Miesiecy"), pola.txtIloscMiesiecy},
                                             {QStringLiteral("Ilość lat "), pola.txtIloscLatAmortyzacji}});
    if (!blad.isEmpty()) {
        Blad_(dialogs, blad);
        return std::nullopt;
    }
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka t = SciezkaPlikuSrodkow(katalog, PlikSrodkow::SrodkiT);
        const Sciezka u = SciezkaPlikuSrodkow(katalog, PlikSrodkow::SrodkiU);
        // The hold comes before the numbering and lasts through the append, so the highest number
        // read still applies when the card is written.
        BlokadaZapisu blokada(t);
        QString komunikat;
        auto nt = NajwyzszyNumer(t, blokada.istnieje() ? blokada.czytaj() : QByteArray(), &komunikat);
        // SrodkiU.dta is read only if SrodkiT.dta read whole, which keeps the first failure's
        // message in `komunikat`.
        auto nu = nt ? NajwyzszyNumer(u, CzytajPlikJesliJest(u), &komunikat) : std::nullopt;
        if (!nt || !nu) {
            Blad_(dialogs, komunikat);
            return std::nullopt;
        }
        ZapisanySrodek wynik;
        wynik.numer = std::max(*nt, *nu) + 1;
        wynik.karta = KartaNowegoSrodka(pola, wynik.numer, stan.data.DataListy);
        QByteArray rekordy;
        ZapiszKarteSrodka(rekordy, wynik.karta);
        // Header and year record are already in one buffer, so a Blad thrown while building them
        // leaves the file untouched.
        blokada.dopisz(rekordy);
        // Reached only when the append did not throw, so a failed save keeps the previous
        // selection.
        stan.srodki.NumerWybranejKarty = wynik.numer;
        return wynik;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2);
        return std::nullopt;
    }
}
