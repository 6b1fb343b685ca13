/*
 * Changes the cards of SrodkiT and turns them into the month's write-off in the ledger. Adding or
 * removing a year edits a single file under its hold, while removing an asset moves its card to
 * SrodkiU in one write over two files. The write-off passes each card through DodajDoAmortyzacji,
 * whether the cards are already in memory or come from file parts read on several threads.
 * WpiszAmortyzacjeDoKsiegi then books the sum once a month. The card to edit is the one named in
 * `stan.srodki`, and money is compared and added in whole grosze.
 */
#include "core/assets/zmiany_srodkow.h"

#include "core/assets/amortyzacja.h"
#include "core/assets/rejestr_srodkow.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/znaczniki_jpk.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/tresc_zapisu.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <QDir>
#include <algorithm>

namespace {

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
}

// The callers move `krok` on as they work, so the number in the message tells which stage failed.
void PokazBladKroku(Dialogs& dialogs, const Blad& b, int krok, const QString& przedrostek = QStringLiteral("Błąd ")) {
    WzorBledu wzor;
    wzor.przedrostek = przedrostek;
    wzor.wLinii = QStringLiteral(" w linii ");
    wzor.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik;
    PokazBlad(dialogs, b, krok, wzor);
}

// The pointer leads into the vector passed in and holds until cards are added or removed there. 0
// means that no card is chosen, so it is turned away before the search.
KartaSrodka* KartaONumerze(std::vector<KartaSrodka>& karty, int numer) {
    if (numer <= 0) return nullptr;
    for (auto& k : karty)
        if (NumerKartySrodka(k.naglowek) == numer) return &k;
    return nullptr;
}

// Whole grosze make sums and comparisons exact; an empty item counts as 0.
std::int64_t Grosze(const Item& pole) { return GroszeKwoty(LiczbaDokumentu(pole, Pusty::Zero)); }
Item LiczbaGroszy(std::int64_t grosze) { return Item::Liczba(static_cast<double>(grosze) / 100.0); }

// The cards of SrodkiT.dta under the hold, or nothing after the message naming where the file stopped.
std::optional<OdczytKartSrodkow> CzytajCale(const BlokadaZapisu& blokada, Dialogs& dialogs) {
    OdczytKartSrodkow odczyt = CzytajKartySrodkow(blokada.czytaj());
    if (!odczyt.caly()) {
        Krytyczny(dialogs, OpisPrzerwaniaKart(blokada.plik(), odczyt));
        return std::nullopt;
    }
    return odczyt;
}

void BrakWybranejKarty(Dialogs& dialogs) {
    Krytyczny(dialogs, QStringLiteral("Nie wybrano karty środka trwałego - nic nie zmieniono."));
}

}  // namespace

// Works out the next year from the card's last one and touches neither card nor file. Take a value
// of 12000, a rate of 20, earlier write-offs of 2400 and 2400 for the last year. The write-offs so
// far become 4800. With method "1" and a base of 12000 the new year gets 2400, or 200 a month;
// with a reducing base it gets 9600 x 20% = 1920, or 160 a month.
std::optional<RokAmortyzacji> NowyRokAmortyzacji(const KartaSrodka& karta, const QString& rok) {
    // isDigit also accepts the digits of other scripts, hence the second test for plain ASCII.
    if (karta.lata.empty() || rok.size() != 4 || !std::all_of(rok.begin(), rok.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    const RokAmortyzacji& p = karta.lata.back();
    const auto rokPoprzedni = LiczbaZCyfr(QStringView(p.Rok.tekst()).trimmed(), 1, 4);
    // The year must be later than the last one: after 2023 both 2022 and 2023 are refused, while
    // 2025 passes, as a gap is allowed. If the last year's text is not a number, this test is
    // skipped.
    if (rokPoprzedni && LiczbaCalkowita(rok).value_or(0) <= *rokPoprzedni) return std::nullopt;

    const QString metoda = karta.naglowek.SposobAmortyzacji.tekst();
    const std::int64_t umorzenia = Grosze(p.UmorzeniaPoprzednie) + Grosze(p.AmortyzacjaRoku);
    // Starts as a copy, so the rate, the initial value and the improvement carry over; the lines
    // below replace what changes from year to year.
    RokAmortyzacji n = p;
    n.Rok = Item::Tekst(rok);
    n.UmorzeniaPoprzednie = LiczbaGroszy(umorzenia);
    std::int64_t podstawa;
    // Without a method the base goes back to the initial value, whatever base the last year had.
    if (metoda.isEmpty()) {
        n.PodstawaAmortyzacji = p.WartoscPoczatkowa;
        podstawa = Grosze(p.WartoscPoczatkowa);
    } else if (metoda == u"1") {
        // straight-line: the same base every year
        n.PodstawaAmortyzacji = p.PodstawaAmortyzacji;
        podstawa = Grosze(p.PodstawaAmortyzacji);
    } else {
        // Any other method: the base shrinks by what was written off last year.
        podstawa = Grosze(p.PodstawaAmortyzacji) - Grosze(p.AmortyzacjaRoku);
        n.PodstawaAmortyzacji = LiczbaGroszy(podstawa);
    }
    std::int64_t roczna = GroszeKwoty(static_cast<double>(podstawa) / 100.0 * LiczbaNaPoczatku(p.StawkaRoku, Przecinek::KonczyLiczbe) / 100.0);
    // the write-offs end at the initial value with its improvement
    const std::int64_t zostalo =
        std::max<std::int64_t>(0, Grosze(p.WartoscPoczatkowa) + Grosze(p.WartoscUlepszenia) - umorzenia);
    // The cap bites in the last years: with 11000 of 12000 written off, a computed 2400 is cut to
    // 1000. `zostalo` was kept from going below 0 because std::clamp needs its upper bound not to
    // be less than the lower.
    roczna = std::clamp<std::int64_t>(roczna, 0, zostalo);
    n.AmortyzacjaRoku = LiczbaGroszy(roczna);
    // One division does two steps, grosze to złote and year to month: 240000 / 1200 gives 200.00.
    n.AmortyzacjaMiesieczna = LiczbaGroszy(GroszeKwoty(static_cast<double>(roczna) / 1200.0));
    // The new year is not in the list yet, hence the + 1: the third record reads "rok 3".
    n.UwagiRoczne = Item::Tekst(QStringLiteral("rok ") + QString::number(karta.lata.size() + 1));
    return n;
}

// A cancelled question, an answer of the wrong length and a year NowyRokAmortyzacji refuses end
// without a message; the other refusals and errors are reported here. The year is returned once
// the file has been rewritten, so a result means it is saved.
std::optional<RokAmortyzacji> DopiszRokKarty(AppState& stan, const std::optional<QString>& odpowiedz, Dialogs& dialogs,
                                             const PunktPrzepisania& przedZamiana) {
    if (!odpowiedz || odpowiedz->size() != 4) return std::nullopt;
    int krok = 2;
    try {
        const Sciezka plik = SciezkaPlikuSrodkow(KatalogFirmy(stan), PlikSrodkow::SrodkiT);
        BlokadaZapisu blokada(plik);
        krok = 3;
        auto odczyt = CzytajCale(blokada, dialogs);
        if (!odczyt) return std::nullopt;
        // Points into `odczyt->karty`, so the edit below changes the very list that is written
        // back.
        KartaSrodka* karta = KartaONumerze(odczyt->karty, stan.srodki.NumerWybranejKarty);
        if (!karta) {
            BrakWybranejKarty(dialogs);
            return std::nullopt;
        }
        krok = 6;
        if (karta->lata.empty()) {
            Krytyczny(dialogs, QStringLiteral("Karta nr ") + karta->naglowek.NumerKarty.tekst() +
                                   QStringLiteral(" nie ma żadnego roku amortyzacji - nie ma z czego wyliczyć nowego roku."));
            return std::nullopt;
        }
        auto nowy = NowyRokAmortyzacji(*karta, *odpowiedz);
        if (!nowy) return std::nullopt;
        karta->lata.push_back(*nowy);
        // The heading stores the number of year records and must be set again whenever the list
        // changes, as in UsunRokKarty.
        karta->naglowek.LiczbaRokow = Item::Liczba(static_cast<int>(karta->lata.size()));
        krok = 12;
        blokada.przepisz(NazwaTymczasowaSrodkow, ZapiszKartySrodkow(odczyt->karty), przedZamiana);
        return nowy;
    } catch (const Blad& b) {
        PokazBladKroku(dialogs, b, krok);
        return std::nullopt;
    }
}

// `ktory` counts from 1 in the list of years on screen, and `numerKartyLat` says whose list that
// is. If it is not the chosen card's, the same position would hit a year of another asset, so the
// two must agree before the file is opened.
bool UsunRokKarty(AppState& stan, int numerKartyLat, int ktory, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    const int numer = stan.srodki.NumerWybranejKarty;
    if (numer <= 0 || numerKartyLat != numer) {
        Krytyczny(dialogs, QStringLiteral("Lata na ekranie nie należą do wybranej karty - kliknij środek w rejestrze."));
        return false;
    }
    int krok = 2;
    try {
        const Sciezka plik = SciezkaPlikuSrodkow(KatalogFirmy(stan), PlikSrodkow::SrodkiT);
        BlokadaZapisu blokada(plik);
        krok = 3;
        auto odczyt = CzytajCale(blokada, dialogs);
        if (!odczyt) return false;
        KartaSrodka* karta = KartaONumerze(odczyt->karty, numer);
        if (!karta) {
            BrakWybranejKarty(dialogs);
            return false;
        }
        // Checked against the card just read under the hold, not against the screen, because the
        // file may have changed since the list was shown.
        if (ktory < 1 || ktory > static_cast<int>(karta->lata.size())) {
            Krytyczny(dialogs, QStringLiteral("Nie wybrano roku karty nr ") + karta->naglowek.NumerKarty.tekst() +
                                   QStringLiteral(" - nic nie usunięto."));
            return false;
        }
        krok = 4;
        // Position 1 is offset 0. The remaining years keep their amounts and remarks; nothing is
        // worked out again.
        karta->lata.erase(karta->lata.begin() + (ktory - 1));
        karta->naglowek.LiczbaRokow = Item::Liczba(static_cast<int>(karta->lata.size()));
        krok = 12;
        blokada.przepisz(NazwaTymczasowaSrodkow, ZapiszKartySrodkow(odczyt->karty), przedZamiana);
        return true;
    } catch (const Blad& b) {
        PokazBladKroku(dialogs, b, krok);
        return false;
    }
}

// Moves the chosen card from SrodkiT to the end of SrodkiU. Both changes belong to one
// ZapisWieluPlikow and are committed at the end, so a return before that point leaves the removal
// uncommitted. Two paths lead there: cutting the card out by its byte range, or parsing the cards
// and writing them again.
bool UsunSrodek(AppState& stan, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt) {
    const int numer = stan.srodki.NumerWybranejKarty;
    if (numer <= 0) {
        BrakWybranejKarty(dialogs);
        return false;
    }
    // Lives outside the try so that the handler can still ask it at which step it failed.
    std::optional<ZapisWieluPlikow> zapis;
    int krok = 1;
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka t = SciezkaPlikuSrodkow(katalog, PlikSrodkow::SrodkiT);
        const Sciezka u = SciezkaPlikuSrodkow(katalog, PlikSrodkow::SrodkiU);
        zapis.emplace(katalog);  // with its journal: a crash between the two files is finished at the next start
        if (punkt) zapis->ustawPunktKroku(punkt);
        // Both files are taken before either is read, so what is checked here is still true at the
        // commit. The second argument is the step number reported for that file.
        BlokadaZapisu& bt = zapis->wez(t, 1);
        krok = 2;
        BlokadaZapisu& bu = zapis->wez(u, 2);
        krok = 3;
        QByteArray bajty;
        MapaKartSrodkow mapa;
        {
            const CzuwanieWatkow czuwanie;  // the helpers woken while the file is read, for the map's parts
            bajty = bt.czytaj();
            mapa = MapaKart(bajty);
        }
        std::optional<OdczytKartSrodkow> odczyt;
        if (!mapa.wFormiePisarza) {
            // A file of another form is read and written card by card; one read whole as the writer writes it
            // keeps the bytes of every card but the one removed.
            odczyt = CzytajKartySrodkow(bajty);
            if (!odczyt->caly()) {
                Krytyczny(dialogs, OpisPrzerwaniaKart(t, *odczyt));
                return false;
            }
        }
        // Read just to see that it is whole, since the card would otherwise land behind a break. A
        // file that does not exist yet has nothing to check.
        if (bu.istnieje()) {
            const OdczytKartSrodkow usuniete = CzytajKartySrodkow(bu.czytaj());
            if (!usuniete.caly()) {
                Krytyczny(dialogs, OpisPrzerwaniaKart(u, usuniete));
                return false;
            }
        }
        if (!odczyt) {
            // The card lies from `start` up to but not including `koniec`. With a card at 100 to
            // 180 in a map ending at 300, the rest is bytes 0 to 100 and 180 to 300, and the 80
            // bytes between them go to SrodkiU.
            const MiejsceKartySrodka* miejsce = mapa.karta(numer);
            if (!miejsce) {
                BrakWybranejKarty(dialogs);
                return false;
            }
            const QByteArrayView wszystkie(bajty);
            TrescWKawalkach reszta;
            // The pieces are views into `bajty`, not copies, which is why `bajty` is handed over
            // together with them below.
            reszta.cudze(wszystkie.first(miejsce->start));
            reszta.cudze(wszystkie.sliced(miejsce->koniec, mapa.koniec() - miejsce->koniec));
            krok = 410;
            zapis->zapisz(t, NazwaTymczasowaSrodkow, TrescZapisu(std::move(reszta), bajty));
            zapis->dopisz(u, bajty.sliced(miejsce->start, miejsce->koniec - miejsce->start));
        } else {
            auto it = std::find_if(odczyt->karty.begin(), odczyt->karty.end(),
                                   [numer](const KartaSrodka& k) { return NumerKartySrodka(k.naglowek) == numer; });
            if (it == odczyt->karty.end()) {
                BrakWybranejKarty(dialogs);
                return false;
            }
            QByteArray przeniesiona;
            // Must come before the erase, after which `it` no longer points at this card.
            ZapiszKarteSrodka(przeniesiona, *it);
            odczyt->karty.erase(it);
            krok = 410;
            zapis->zapisz(t, NazwaTymczasowaSrodkow, ZapiszKartySrodkow(odczyt->karty));
            zapis->dopisz(u, przeniesiona);
        }
        // Both writes are only prepared above; this call carries them out together.
        zapis->zatwierdz();
    } catch (const Blad& b) {
        // A step recorded by the write itself is closer to the cause than the local counter, so it
        // wins when there is one.
        if (zapis && zapis->krokBledu()) krok = zapis->krokBledu();
        PokazBladKroku(dialogs, b, krok, QStringLiteral("Bład "));
        return false;
    }
    // Cleared after the commit alone. The number no longer names a card, and at 0 the other
    // operations ask for a new choice instead of working on a removed asset.
    stan.srodki.NumerWybranejKarty = 0;
    stan.srodki.WierszWybranegoRoku = 0;
    dialogs.Komunikat(QStringLiteral("Usunięto środek "), Przyciski::OK, Ikona::Informacja, QStringLiteral("Usunięto środek "));
    return true;
}

QString AmortyzacjaMiesiaca::sumaTekst() const { return TekstKwotySrodka(static_cast<double>(suma) / 100.0); }

namespace {

// The months since the era of the working date "dd-mm-yyyy", 0 when it is no date.
int MiesiacPracy(const QString& dataListy) {
    // Makes months comparable as plain numbers: 12-2023 is 24288 and 01-2024 is 24289. With 0 for
    // a bad date, DodajDoAmortyzacji finds no start month early enough and takes no card.
    const auto dzien = DataZPola(dataListy);
    return dzien ? dzien->year() * 12 + dzien->month() : 0;
}

// The part of card `ktora` (from 0) in the month's write-off.
void DodajDoAmortyzacji(AmortyzacjaMiesiaca& wynik, const SkrotKartySrodka& karta, int ktora, int miesiacPracy) {
    // Cards not shown among the amortised ones, without years, not yet due or fully written off
    // are passed over in silence; a bad amount or start date leaves a message. The index comes
    // from the caller, who counts skipped cards too.
    const NaglowekKartySrodka& h = karta.naglowek;
    const auto opis = [&] {
        return QStringLiteral("Karta nr ") + h.NumerKarty.tekst() + QStringLiteral(" (") + h.NazwaSrodka.tekst() + QStringLiteral(") ");
    };
    bool pokazana = false;
    try {
        // Caught for this one card, so an amount that is not a number costs a message and not the
        // whole month's calculation.
        pokazana = PokazanaWAmortyzowanych(karta);
    } catch (const Blad&) {
        wynik.komunikaty << opis() + QStringLiteral("ma kwotę, która nie jest liczbą - pominięta w amortyzacji.");
        return;
    }
    // Without a year record there is no last year to take the monthly amount from.
    if (!pokazana || karta.lat == 0) return;
    const auto start = DataZPola(h.DataRozpoczeciaUzytkowania.tekst());
    if (!start) {
        wynik.komunikaty << opis() + QStringLiteral("ma błędną datę rozpoczęcia użytkowania \"") +
                                h.DataRozpoczeciaUzytkowania.tekst() + QStringLiteral("\" - pominięta w amortyzacji.");
        return;
    }
    // depreciation runs from the month after the asset was put into use
    if (start->year() * 12 + start->month() >= miesiacPracy) return;
    // Compares the write-offs of the years before the last record with the value and its
    // improvement. For a value of 12000 a card with 12000 written off earlier is left out, one
    // with 9600 still counts.
    const RokAmortyzacji& ostatni = karta.ostatni;
    if (Grosze(ostatni.UmorzeniaPoprzednie) >= Grosze(ostatni.WartoscPoczatkowa) + Grosze(ostatni.WartoscUlepszenia))
        return;
    // the register's column 6: the last year's monthly write-off
    const std::int64_t m = GroszeKomorkiSrodka(ostatni.AmortyzacjaMiesieczna);
    // A monthly amount of 0 is listed as well; the printed document filters such positions out
    // itself.
    wynik.pozycje.push_back({ktora, m});
    wynik.suma += m;
}

}  // namespace

// The indexes in the result follow `odczyt.karty`, and the printout uses them to find its cards.
// The caller should make sure the reading was whole, as this does not look at it.
AmortyzacjaMiesiaca ObliczAmortyzacjeMiesiaca(const OdczytKartSrodkow& odczyt, const QString& dataListy) {
    AmortyzacjaMiesiaca wynik;
    const int miesiacPracy = MiesiacPracy(dataListy);
    for (std::size_t i = 0; i < odczyt.karty.size(); ++i)
        DodajDoAmortyzacji(wynik, SkrotKarty(odczyt.karty[i]), static_cast<int>(i), miesiacPracy);
    return wynik;
}

namespace {

// AmortyzacjaMiesiacaZBajtow of the bytes `dane`, or of the file `czytanie` reads into them (its buffer taken), the
// parts of it read on their threads.
AmortyzacjaMiesiaca Amortyzacja(QByteArray dane, const CzytaniePoKawalku* czytanie, const QString& dataListy,
                                OdczytKartSrodkow& odczyt) {
    // Tries the parallel way first and falls back to reading the cards one after another. The
    // parts collect into `czesci`, so `wynik` is still empty if the fallback has to start over.
    AmortyzacjaMiesiaca wynik;
    const int miesiacPracy = MiesiacPracy(dataListy);
    {
        // Each part of the file on a thread, into a write-off of its own counting its cards from 0; the parts'
        // ones then added in file order.
        struct Czesc {
            AmortyzacjaMiesiaca amortyzacja;
            int kart = 0;
        };
        std::vector<Czesc> czesci;
        const auto naKarte = [&](std::size_t c, const SkrotKartySrodka& karta) {
            // Runs on the threads, but a part touches its own element alone, so no lock is needed.
            // That holds because `czesci` gets its full size before the reading starts and is not
            // resized during it.
            DodajDoAmortyzacji(czesci[c].amortyzacja, karta, czesci[c].kart++, miesiacPracy);
        };
        bool cale;
        if (czytanie) {
            czesci.resize(LiczbaCzesciCzytanychKart(czytanie->dlugosc()));
            cale = PrzejrzyjCzesciKartSrodkow(*czytanie, dane, czesci.size(), false, naKarte, PolaSkrotuKart{{}, {}, false});
        } else {
            const std::vector<qsizetype> starty = CzesciKartSrodkow(dane);
            // One slot for each start found in the bytes; the index the reader passes to `naKarte`
            // selects the slot.
            czesci.resize(starty.size());
            cale = PrzejrzyjCzesciKartSrodkow(dane, starty, false, naKarte, PolaSkrotuKart{{}, {}, false});
        }
        if (cale) {
            // Turns the indexes within a part into indexes within the file. If the first part held
            // 40 cards, index 3 of the second becomes 43. The offset grows by the cards seen, not
            // by the positions kept, since skipped cards also take up an index.
            int kart = 0;
            for (Czesc& cz : czesci) {
                for (PozycjaAmortyzacjiMiesiaca p : cz.amortyzacja.pozycje) {
                    p.ktoraKarta += kart;
                    wynik.pozycje.push_back(p);
                }
                wynik.suma += cz.amortyzacja.suma;
                wynik.komunikaty << cz.amortyzacja.komunikaty;
                kart += cz.kart;
            }
            // The caller gets a fresh reading without cards: on this path it serves as the sign
            // that the file was read to its end.
            odczyt = OdczytKartSrodkow();
            return wynik;
        }
    }
    // Some part did not read to its end, so their results are dropped and the bytes are gone
    // through once more in order. `odczyt` then tells where the file stops, and the sum covers
    // just the cards before that point; a caller must look at caly() before using it.
    int ktora = 0;
    odczyt = PrzejrzyjKartySrodkow(
        std::move(dane), [&](const SkrotKartySrodka& karta) { DodajDoAmortyzacji(wynik, karta, ktora++, miesiacPracy); },
        false);
    return wynik;
}

}  // namespace

AmortyzacjaMiesiaca AmortyzacjaMiesiacaZBajtow(QByteArray dane, const QString& dataListy, OdczytKartSrodkow& odczyt) {
    return Amortyzacja(std::move(dane), nullptr, dataListy, odczyt);
}

AmortyzacjaMiesiaca AmortyzacjaMiesiacaZPliku(const Sciezka& plik, const QString& dataListy, OdczytKartSrodkow& odczyt) {
    const CzuwanieWatkow czuwanie;  // the helpers woken while the file is opened, to read its parts
    {
        // In a block of its own, so the reader is gone before the file is opened a second time
        // below.
        CzytaniePoKawalku czytanie(plik);
        try {
            return Amortyzacja(czytanie.bufor(), &czytanie, dataListy, odczyt);
        } catch (const CzytaniePoKawalku::Krotszy&) {
            // cut meanwhile: read again as it stands now
        }
    }
    return AmortyzacjaMiesiacaZBajtow(CzytajPlik(plik), dataListy, odczyt);
}

// Builds the ledger entry in memory and writes nothing. The sum goes into PozostaleWydatki, and
// the firm's own data stand in as the other party.
WpisKsiegi WpisAmortyzacji(const AppState& stan, const QString& suma, int dzienOstatni) {
    const QString& data = stan.data.DataListy;
    const WlasnaFirma& f = stan.wlasna;
    const auto t = [](const QString& s) { return Item::Tekst(s); };
    const Item zero = t(QStringLiteral("0"));
    WpisKsiegi w;
    w.NrPozycji = Item::Liczba(30);
    w.Dzien = t(QString::number(dzienOstatni));
    // "31-03-2024" gives "Amortyzacja 03-2024". WpiszAmortyzacjeDoKsiegi builds the same text to
    // find out whether the month is already booked, so a change here must be made there too, or
    // the month could be entered twice.
    w.NrDokumentu = t(QStringLiteral("Amortyzacja ") + data.mid(3));
    w.NazwaPodmiotu = t(f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela);
    w.AdresPodmiotu = t(u' ' + f.KodPocztowyFirmy + u' ' + f.PocztaFirmy);
    w.RodzajTransakcji = t(QStringLiteral("PozostWydatki"));
    // The zeros are filled in before the sum is set on the next line, so the loop cannot wipe it.
    for (int n = 7; n <= 12; ++n) w.pole(n) = zero;
    w.PozostaleWydatki = t(suma);
    w.DataWystawienia = t(data);
    w.Uwagi = t({});
    ZnacznikiJPK z;
    z.KodKrajuNip = QStringLiteral("PL");
    z.KodKrajuSiedziby = QStringLiteral("PL");
    z.TypDokumentu = QStringLiteral("None");
    z.KodGrupyTowarowej = QStringLiteral("00");
    // A fixed layout of 91 characters: 66 blanks, then the word padded to 25. The text must start
    // at the 67th character, so the blanks are part of the data.
    z.Srodek = QString(66, u' ') + QStringLiteral("Amortyzacja").leftJustified(25, u' ');
    z.RodzajPlatnosci = QStringLiteral("Gotowka");
    z.TerminPlatnosci = data;
    w.ZnacznikiJPK = t(z.Spakuj());
    w.NipPodmiotu = t(f.NipFirmy);
    w.NettoVatD = w.NettoVatC = zero;
    w.NettoVatB = t({});
    for (int n = 21; n <= 29; ++n) w.pole(n) = zero;  // 28 too: no purchase at rate A
    w.TypPlatnikaVat = t({});
    w.NettoNp = zero;
    w.KopiaNrDokumentu = t(QStringLiteral("Amortyzacja-"));
    w.ProcentOdliczeniaVat = t(QStringLiteral("100"));
    w.PozostaleNettoNp = zero;
    w.NrKontaFK = w.KwalifikacjaKosztu = t({});
    // Without a town of its own the firm gets the text of its post office field from the eighth
    // character on.
    w.Miejscowosc = t(f.MiejscowoscFirmy.isEmpty() ? f.PocztaFirmy.mid(7) : f.MiejscowoscFirmy);
    w.Ulica = t(f.UlicaFirmy);
    w.NrDomu = t(f.NumerDomuFirmy);
    return w;
}

// Works out the sum from the cards, looks for an earlier entry of the month, and appends a new
// one. The cards and the ledger month must both read whole before anything is written, because a
// sum or a search over part of a file could mislead.
bool WpiszAmortyzacjeDoKsiegi(AppState& stan, Dialogs& dialogs) {
    const QString& data = stan.data.DataListy;
    const auto dzien = DataZPola(data);
    // Refused at once: the month and its last day are both derived from this date.
    if (!dzien) {
        Krytyczny(dialogs, QStringLiteral("Błędna data pracy \"") + data + QStringLiteral("\" - nic nie wpisano do księgi."));
        return false;
    }
    int krok = 3;
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka karty = SciezkaPlikuSrodkow(katalog, PlikSrodkow::SrodkiT);
        OdczytKartSrodkow odczyt;
        const AmortyzacjaMiesiaca am = AmortyzacjaMiesiacaZPliku(karty, data, odczyt);
        if (!odczyt.caly()) {
            Krytyczny(dialogs, OpisPrzerwaniaKart(karty, odczyt));
            return false;
        }
        // Cards left out are named first, and the booking then goes on with the sum of the others.
        for (const QString& k : am.komunikaty) Krytyczny(dialogs, k);
        const QString suma = am.sumaTekst();

        krok = 20;
        // The working date and the parameter for the change of layout decide which file is the
        // month's ledger and how many fields its records have; the reading below needs that
        // number.
        const PlikiKsiegiMiesiecznej ksiega = KsiegaMiesiecznaDnia(katalog, data, stan.parametry.OkresZmianyUkladu);
        const QString dokument = QStringLiteral("Amortyzacja ") + data.mid(3);
        const QByteArray dane = CzytajPlikJesliJest(ksiega.plik);
        const OdczytKsiegiMiesiecznej miesiac = CzytajKsiegeMiesiecznaCala(dane, ksiega.liczbaPol);
        // Thrown to reach the handler further down, which names the record. An entry behind the
        // break would escape the search for a duplicate.
        if (!miesiac.caly()) throw ZbiorNiepelny{miesiac.rekordPrzerwania};
        // An entry counts as the same when its document number matches exactly; the amount is not
        // compared, so a month with a changed sum is not booked again either.
        const auto jestWpis = [&](const std::vector<WpisKsiegi>& wpisy) {
            return std::any_of(wpisy.begin(), wpisy.end(),
                               [&](const WpisKsiegi& w) { return w.NrDokumentu.tekst() == dokument; });
        };
        const auto juzWpisana = [&] {
            Krytyczny(dialogs, QStringLiteral("W księdze ") + ksiega.plik.pelna() + QStringLiteral(" jest już wpis \"") + dokument +
                                   QStringLiteral("\" - amortyzacji nie wpisano drugi raz."));
            return false;
        };
        // This first look takes no hold and settles the usual repeat early; the one inside
        // DopiszWpisKsiegi is the one that decides.
        if (jestWpis(miesiac.rekordy)) return juzWpisana();
        krok = 22;
        // Asked again under the month's hold: another workstation may have entered the month meanwhile.
        struct WpisanaWMiedzyczasie {};
        try {
            // The entry is dated on the month's last day, whatever the working day: 15-02-2024
            // gives day 29.
            DopiszWpisKsiegi(ksiega, WpisAmortyzacji(stan, suma, OstatniDzienMiesiaca(*dzien)),
                             [&](const std::vector<WpisKsiegi>& wpisy) {
                                 // Throwing is the callback's way to stop the append. The local
                                 // type keeps this case apart from real errors, so it ends in the
                                 // duplicate message and not in the error handlers below.
                                 if (jestWpis(wpisy)) throw WpisanaWMiedzyczasie{};
                             });
        } catch (const WpisanaWMiedzyczasie&) {
            return juzWpisana();
        }
        dialogs.Komunikat(QStringLiteral(" Wpisano do ksiegi amortyzację za miesiac ") + data.mid(3) +
                              QStringLiteral(" w kwocie = ") + suma,
                          Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Posortuj"));
        return true;
    } catch (const ZbiorNiepelny& z) {
        Krytyczny(dialogs, QStringLiteral("Księga miesiąca nie czyta się cała (wpis nr ") + QString::number(z.rekord) +
                               QStringLiteral(") - amortyzacji nie wpisano."));
        return false;
    } catch (const Blad& b) {
        WzorBledu wzor;
        wzor.przedrostek = QStringLiteral("Błąd ");
        wzor.wLinii = QStringLiteral(" w lini ");
        wzor.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik;
        wzor.ikona = Ikona::Krytyczna;
        PokazBlad(dialogs, b, krok, wzor);
        return false;
    }
}
