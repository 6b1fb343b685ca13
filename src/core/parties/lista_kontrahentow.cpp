/*
 * Loads the supplier file for a grid and hands a chosen supplier to the purchase invoice, the
 * packaging ledger or the accounting note through the shared AppState. Choosing a row copies its
 * record into stan.kontrahent, and later actions build on those fields: the purchase compares them
 * with a fresh read of the file, while the note checks only the name. Rows count from 1, and 0
 * means no choice. A Blad from reading ends in an empty list or a refusal, and nothing here writes
 * the file.
 */
#include "core/parties/lista_kontrahentow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/opakowania.h"

namespace {
namespace K = KolumnaKontrahenta;

const QString kBladKardynalny = QStringLiteral(" Błąd kardynalny !!");

// The record at row `wiersz`, or nothing when the rows end before it.
// (a template, so that a vector passed in is not made into a list that goes when the call ends)
template <class Wiersze>
const Kontrahent* Wiersz(const Wiersze& wiersze, int wiersz) {
    // The lower bound is tested first, because a negative row cast to size_t would become a huge
    // number. With 3 records, row 3 is index 2 and row 4 gives nothing. The pointer leads into
    // `wiersze`, which must outlive it.
    if (wiersz < 1 || static_cast<std::size_t>(wiersz) > wiersze.size()) return nullptr;
    return &wiersze[static_cast<std::size_t>(wiersz - 1)];
}
}  // namespace

// The 29 texts stand in column order, in step with the widths below, so a column added here needs
// a width there.
const QStringList& NaglowkiKontrahentow() {
    static const QStringList naglowki = {
        QStringLiteral("Nr.kol"), QStringLiteral("Nazwa kontrahenta   "), QStringLiteral("Imie kontrahenta   "),
        QStringLiteral("Miejscowosc"), QStringLiteral("Ulica     "), QStringLiteral("Telefon   "),
        QStringLiteral("Kod"), QStringLiteral("NipKontr"), QStringLiteral("Svat"), QStringLiteral("Poczta"),
        QStringLiteral("NrDomu"), QStringLiteral("Wojewodztwo"), QStringLiteral("NrKontr"),
        QStringLiteral("NrRachunku1K"), QStringLiteral("UwagiK"), QStringLiteral("SkrotKontrahenta"),
        QStringLiteral("kodNr"), QStringLiteral("NrRachunku2K"), QStringLiteral("FAXK"), QStringLiteral("KomorkaK"),
        QStringLiteral("MailK"), QStringLiteral("WWWK"), QStringLiteral("PowiatK"), QStringLiteral("GminaK"),
        QStringLiteral("IdnK"), QStringLiteral("RegonK"), QStringLiteral("NrLokaluK"),
        QStringLiteral("DataZmianyDanychKontrahenta"), QStringLiteral("WalutaKh")};
    return naglowki;
}

int SzerokoscKolumnyKontrahenta(int kolumna) {
    static const int szerokosci[K::Liczba] = {600,  4500, 2400, 2000, 2000, 1000, 800,  1200, 300,  1600,
                                              600,  1200, 800,  3200, 2200, 1000, 2200, 2600, 800,  1000,
                                              1000, 1000, 1000, 1000, 1000, 1200, 1200, 1200, 1200};
    return kolumna >= 0 && kolumna < K::Liczba ? szerokosci[kolumna] : 0;
}

Sciezka PlikKontrahentow(const AppState& stan) { return PlikKontrahentow(KatalogFirmy(stan)); }

WynikOtwarciaKontrahentow OtworzListeKontrahentow(AppState& stan, Dialogs& dialogs, const PostepKontrahentow& postep) {
    WynikOtwarciaKontrahentow wynik;
    const QString& data = stan.data.DataListy;
    // Cut by position: a date laid out as 05.03.2024 gives 03 and 2024. This is done before the
    // file is looked for, so the caller has both even when the list stays empty.
    wynik.miesiac = data.mid(3, 2);
    wynik.rok = data.right(4);
    Sciezka plik;
    try {
        plik = PlikKontrahentow(stan);
        wynik.brakPliku = !plik.istniejePlik();
    } catch (const Blad&) {
        wynik.brakPliku = true;  // no firm folder to hold the file
    }
    if (wynik.brakPliku) {
        const Odpowiedz o = dialogs.Komunikat(
            QStringLiteral("Nie znaleziono zbioru Kontrahentow! Ok=Założyć - No = pobrac ze zbioru DOS"),
            Przyciski::OKAnuluj, Ikona::Pytanie,
            QStringLiteral("Dodaje rekord! ") + stan.klient.NazwiskoKlienta + u' ' + stan.klient.ImieKlienta);
        if (o == Odpowiedz::OK) {
            // The row is reset so that no earlier choice stands while a new supplier is added.
            stan.klient.WybranyWiersz = 0;
            wynik.dopiszKontrahenta = true;
        }
        return wynik;
    }
    try {
        wynik.wiersze = CzytajKontrahentowNaZadanie(plik);
    } catch (const Blad&) {
        return wynik;  // the file went away or cannot be read: the headers only
    }
    if (postep)
        for (std::size_t r = 0; r < wynik.wiersze.size(); ++r) postep(LiczbaCalkowita(wynik.wiersze.pozycja(r, 1).tekst().trimmed()).value_or(0));
    return wynik;
}

// A missing file, a failed read and a file with no records all give an empty list without a
// message, so the caller cannot tell them apart.
RekordyNaZadanie<Kontrahent> WczytajListeKontrahentow(const AppState& stan) {
    try {
        const Sciezka plik = PlikKontrahentow(stan);
        if (!plik.istniejePlik()) return {};
        return CzytajKontrahentowNaZadanie(plik);
    } catch (const Blad&) {
        return {};
    }
}

// The name and NIP are copied untrimmed, because RozpocznijZakup compares them exactly with the
// file. KodPocztaKontrahenta gets the postal code alone here; the purchase later replaces it with
// the code and the post office together.
void WybierzKontrahenta(AppState& stan, const Kontrahent& k, int wiersz) {
    stan.klient.WybranyWiersz = wiersz;
    PrzekazanieKontrahenta& g = stan.kontrahent;
    g.NazwaKontrahenta = k.Nazwa.tekst();
    g.NazwaKontrahentaCd = k.NazwaCd.tekst();
    g.NipKontrahenta = k.Nip.tekst();
    g.KodPocztaKontrahenta = k.KodPocztowy.tekst();
    g.MiejscowoscKontrahenta = k.Miejscowosc.tekst();
    g.UlicaKontrahenta = k.Ulica.tekst();
    g.NumerDomuKontrahenta = k.NrDomu.tekst();
    g.NumerLokaluKontrahenta = k.NrLokalu.tekst();
    g.SkrotKontrahenta = k.Skrot.tekst();
    g.RodzajKontrahenta = k.RodzajPlatnikaVat.tekst();
}

// Hits are gathered column by column, so a row can appear twice: a text found in column 1 of row 4
// and in column 7 of rows 2 and 4 gives 4, 2, 4, and row 4 supplies the name and NIP.
WynikSzukaniaKontrahenta SzukajKontrahenta(AppState& stan, Dialogs& dialogs, const RekordyNaZadanie<Kontrahent>& wiersze) {
    WynikSzukaniaKontrahenta wynik;
    const std::optional<QString> odp = dialogs.Zapytaj(
        QStringLiteral("Podaj dowolny ciąg znaków charakterystycznych dla kontrahenta np.NIP, ulica, miejscowosc )"),
        QStringLiteral(" Szukanie kontrahenta "));
    if (!odp || odp->isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś słowa do wyszukania !?"), Przyciski::OK, Ikona::Brak, {});
        return wynik;
    }
    wynik.szukano = true;
    const QString szukany = odp->toUpper();
    for (int kolumna = 0; kolumna < K::Liczba; ++kolumna)
        for (std::size_t r = 0; r < wiersze.size(); ++r)
            if (KomorkaKontrahenta(wiersze[r], kolumna).toUpper().contains(szukany))
                wynik.trafienia.push_back(static_cast<int>(r) + 1);
    if (!wynik.trafienia.empty()) {
        // The hits come from this same `wiersze`, so Wiersz cannot return null here.
        const Kontrahent& ostatni = *Wiersz(wiersze, wynik.trafienia.back());
        stan.kontrahent.NazwaKontrahenta = ostatni.Nazwa.tekst();
        stan.kontrahent.NazwaKontrahentaCd = ostatni.NazwaCd.tekst();
        stan.kontrahent.NipKontrahenta = ostatni.Nip.tekst();
        return wynik;
    }
    const Odpowiedz o = dialogs.Komunikat(QStringLiteral("Przejscie do dopisania kontrahenta = Tak , Wyjście = Nie ?"),
                                          Przyciski::TakNie, Ikona::Krytyczna,
                                          QStringLiteral("Nie znaleziono takiego rekordu !! "));
    if (o != Odpowiedz::Tak) return wynik;
    // The searched text, in capitals, travels in the customer's NIP field, and the new record's
    // number is one past the list.
    stan.klient.NipKlienta = szukany;
    stan.tryby.TrybWyboru = 2;
    stan.klient.LicznikRekordow = static_cast<int>(wiersze.size()) + 1;
    stan.klient.WybranyWiersz = 0;
    wynik.dopisz = true;
    return wynik;
}

bool RozpocznijZakup(AppState& stan, Dialogs& dialogs, int wybrany) {
    if (wybrany == 0) {
        dialogs.Komunikat(QStringLiteral("Nie wybrałeś kontrahenta do wypisania faktury"), Przyciski::OK,
                          Ikona::Krytyczna, kBladKardynalny);
        return false;
    }
    PrzekazanieKontrahenta& g = stan.kontrahent;
    const auto odmowa = [&] {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś kontrahenta do faktury zakupu "), Przyciski::OK,
                          Ikona::Krytyczna, {});
        return false;
    };
    std::vector<Kontrahent> rekordy;
    try {
        // Only the records before a break are available. If the chosen row lies beyond it, Wiersz
        // gives nothing and the purchase is refused.
        rekordy = CzytajKontrahentow(PlikKontrahentow(stan)).rekordy;
    } catch (const Blad&) {
        return odmowa();
    }
    // The supplier is the one at the chosen place, and only while it is still the one chosen: a namesake
    // elsewhere in the file never gives its account to the invoice.
    const Kontrahent* k = Wiersz(rekordy, wybrany);
    if (!k || k->Nazwa.tekst() != g.NazwaKontrahenta || k->Nip.tekst() != g.NipKontrahenta) return odmowa();
    const QString kody = k->KodyKontrahenta.tekst();
    g.KontoKontrahenta = k->Rachunek1.tekst();
    g.RegonKontrahenta = k->Regon.tekst();
    g.SkrotKontrahenta = k->Skrot.tekst();
    // The codes sit at fixed places, counted from 0: 12 and 13, 14 and 15, then 16 to 19. The
    // group is taken from the end, so it is at 20 and 21 only when the text has 22 characters.
    // mid() gives an empty text when the start lies past the end.
    g.KodKrajuNip = kody.mid(12, 2);
    g.KodKrajuSiedziby = kody.mid(14, 2);
    g.TypZakupuKontrahenta = kody.mid(16, 4);
    g.KodGrupyTowarowej = kody.right(2);
    g.KodPocztaKontrahenta = u' ' + k->KodPocztowy.tekst() + u' ' + k->Poczta.tekst();
    // An empty chosen name passes the comparison above when the record's name is empty too, so it
    // is refused here, after the fields were filled.
    if (g.NazwaKontrahenta.isEmpty()) return odmowa();
    return true;
}

bool PrzekazDoOpakowan(AppState& stan, Dialogs& dialogs, const RekordyNaZadanie<Kontrahent>& wiersze, int wybrany) {
    if (wybrany == 0) {
        dialogs.Komunikat(QStringLiteral("Nie wybrałeś kontrahenta do rozliczenia opakowań "), Przyciski::OK,
                          Ikona::Krytyczna, kBladKardynalny);
        return false;
    }
    const Kontrahent* k = Wiersz(wiersze, wybrany);
    if (!k) return false;  // the row is gone: the action ends silently
    // Must come before the next check, which reads the short name this call puts into AppState.
    WybierzKontrahenta(stan, *k, wybrany);
    if (!SkrotPartneraOpakowan(stan.kontrahent.SkrotKontrahenta, dialogs)) return false;  // it names the ledger file
    stan.tryby.StronaOpakowan = QStringLiteral("Z");
    return true;
}

bool PrzekazDoNoty(AppState& stan, Dialogs& dialogs) {
    // Emptied even when the note is then refused. PrzekazDoNotyKlienta does the reverse and
    // empties the supplier's name, so the two do not stand side by side.
    stan.klient.NazwiskoKlienta.clear();
    if (!stan.kontrahent.NazwaKontrahenta.isEmpty()) return true;
    dialogs.Komunikat(QStringLiteral("Nie wybrałeś kontrahenta do wpisania faktury"), Przyciski::OK, Ikona::Krytyczna,
                      kBladKardynalny);
    return false;
}

void KomunikatZbioruNiepelnego(Dialogs& dialogs, int rekord) {
    dialogs.Komunikat(QStringLiteral("Zbiór kontrahentów jest uszkodzony: odczyt przerwany na rekordzie nr %1. "
                                     "Zbiór nie został zmieniony !")
                          .arg(rekord),
                      Przyciski::OK, Ikona::Krytyczna, {});
}

// Fields not named here keep the defaults of WzorBledu.
WzorBledu BladKontrahentow() {
    return {.przedrostek = QStringLiteral("Bład nr "), .dopisek = WzorBledu::Dopisek::OpisIPlik};
}

// `czego` finishes the sentence after the dash, so the caller passes the words for what was not
// done.
void KomunikatBrakuKontrahenta(Dialogs& dialogs, const QString& czego) {
    dialogs.Komunikat(QStringLiteral("Nie znaleziono wybranego kontrahenta w zbiorze - ") + czego, Przyciski::OK,
                      Ikona::Krytyczna, {});
}
