/*
 * Loads one year of a fixed-asset card into the text boxes of the edit window, recalculates those
 * boxes and writes them back to the card file. PolaEdycjiKarty is what the parts share: loading
 * fills it, the two recalculations change nothing else, and the save reads it. A save needs the
 * WczytanaKarta of a successful load, because it finds the card again by the number and year kept
 * there. It reads the file anew under a write lock and changes that one card, so the boxes do not
 * bring back old contents of the other cards.
 */
#include "core/assets/edycja_karty.h"

#include "core/assets/amortyzacja.h"
#include "core/assets/nowy_srodek.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace {

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
}

// An empty box and a text that is no number both come out as 0, so a caller that must refuse bad
// text has to check it with SprawdzLiczbySrodka first.
double Liczba(const QString& tekst) { return LiczbaPolaSrodka(tekst).value_or(0); }

// Load step 4: the boxes of card `k` at its year record `ktory` (1 for the first).
bool WypelnijPola(const KartaSrodka& k, int ktory, PolaEdycjiKarty& p, Dialogs& dialogs) {
    const NaglowekKartySrodka& h = k.naglowek;
    const double t = LiczbaDokumentu(h.IloscMiesiecyAmortyzacji, Pusty::Zero);
    double s = 0;
    // The sum includes the shown year itself; its months are taken off again where the earlier
    // write-offs are worked out.
    for (int i = 0; i < ktory; ++i)
        s += LiczbaDokumentu(k.lata[static_cast<std::size_t>(i)].IloscMiesiecyWRoku, Pusty::Zero);
    const RokAmortyzacji& y = k.lata[static_cast<std::size_t>(ktory - 1)];
    const double m = LiczbaDokumentu(y.IloscMiesiecyWRoku, Pusty::Zero);
    const double v = LiczbaDokumentu(y.WartoscPoczatkowa, Pusty::Zero);
    const double r = LiczbaDokumentu(h.StawkaAmortyzacji, Pusty::Zero);
    // A rate of 0 is accepted only with method code "4"; for the other methods there would be no
    // write-off to show.
    if (r == 0 && h.SposobAmortyzacji.tekst() != u"4") {
        Krytyczny(dialogs, QStringLiteral("Brak wpisanej stawki amortyzacji !!"),
                  QStringLiteral("Wpisz stawkę wg. wykazu środków trwałych"));
        return false;
    }
    // Based on the starting value of the shown year and not on the one in the card's header.
    double a = KwotaZaokraglona(v * r / 100.0);
    double mies = KwotaZaokraglona(a / 12.0);
    if (mies > 0) {
        p.txtIleMiesiecy = h.IloscMiesiecyAmortyzacji.pusty() ? QStringLiteral("0") : h.IloscMiesiecyAmortyzacji.tekst();
        p.lbMiesieczna = TekstKwotySrodka(mies);
    } else {
        // No monthly write-off to show (a leased asset): the box keeps the stored months, so a save of the
        // card writes them back instead of an empty item.
        p.txtIleMiesiecy = h.IloscMiesiecyAmortyzacji.tekst();
    }
    if (a > 0) {
        p.LbRoczna = TekstKwotySrodka(a);
        p.txtIloscLatAmortyzacji = TekstKwotySrodka(KwotaZaokraglona(v / a));
    } else {
        // With no yearly write-off there is nothing to divide by, so the stored number of years is
        // kept, as the months are above.
        p.txtIloscLatAmortyzacji = h.IloscLatAmortyzacji.tekst();
    }
    // Comes after the yearly and monthly labels are filled: at a rate of 100 they still show the
    // full write-off, while the year's figures below are worked out with 0.
    if (r == 100) a = mies = 0;

    p.lbNrSR = h.NumerKarty.tekst();
    p.txtNazwa = h.NazwaSrodka.tekst();
    p.txtDataZakupu = h.DataZakupu.tekst();
    p.txtNrFakturyZakupu = h.NumerFakturyZakupu.tekst();
    p.txtSymbolKRS = h.SymbolKRST.tekst();
    p.txtWartoscPoczatkowa = p.lbWartoscPoczatkowa = y.WartoscPoczatkowa.tekst();
    p.txtStawkaAmortyzacji = h.StawkaAmortyzacji.tekst();
    p.txtDataRozpoczecia = h.DataRozpoczeciaUzytkowania.tekst();
    p.txtUwagiOgolne = h.UwagiOgolne.tekst();
    // The liquidation date is read from the year record but its reason from the header; a save
    // writes the date to both.
    p.txtDataLikwidacji = y.DataLikwidacji.tekst();
    p.cmbPrzyczynaLikwidacji = h.PrzyczynaLikwidacji.tekst();
    p.txtNrNadwozia = h.NumerNadwozia.tekst();
    p.txtNrRejestracyjny = h.NumerRejestracyjny.tekst();
    // An empty or unknown code gives 0, and the save then leaves the stored code alone.
    p.sposob = SposobAmortyzacjiZKodu(h.SposobAmortyzacji.tekst());
    p.txtRokProdukcji = h.RokProdukcji.tekst();
    p.txtKoniecAmortyzacji = h.DataKoncaAmortyzacji.tekst();
    p.cmbTyp = h.TypSrodka.tekst();
    p.LbKtoryRok = QString::number(ktory);
    p.txtRokAm = y.Rok.tekst();
    p.txtWartoscUlepszenia = y.WartoscUlepszenia.tekst();
    p.txtPodstawaAmortyzacji = TekstKwotySrodka(v + LiczbaDokumentu(y.WartoscUlepszenia, Pusty::Zero));
    p.txtDataAktualizacji = y.DataAktualizacji.tekst();
    p.txtUwagiRoczne = y.UwagiRoczne.tekst();
    p.txtIloscMiesiecyWRoku = y.IloscMiesiecyWRoku.tekst();

    p.txtMiesiecznaAktualna = TekstKwotySrodka(mies);
    // 9 months at 166.67 give 1500.03.
    p.txtAmortyzacjaRoku = TekstKwotySrodka(KwotaZaokraglona(m * mies));
    // Months before this year and months left after it. With t = 60 and years of 9, 12 and 12
    // months, year 3 has s = 33 and m = 12: 21 months lie before it and 27 remain, which at 166.67
    // a month are 3500.07 and 4500.09.
    const double przed = s - m, zostalo = t - s;
    p.txtIleMiesiecyUmorzen = TekstKwotySrodka(przed);
    p.lbIloscMiesiecyDoU = TekstKwotySrodka(zostalo);
    p.txtUmorzeniaPoprzednie = TekstKwotySrodka(przed * mies);
    p.lbWartoscDoUmorzenia = TekstKwotySrodka(zostalo * mies);
    // The monthly figure was set to 0 for this rate, so the products above say nothing about
    // earlier write-offs; the stored amount is shown instead.
    if (r == 100) {
        p.lbIloscMiesiecyDoU = p.lbWartoscDoUmorzenia = QStringLiteral("0");
        p.txtUmorzeniaPoprzednie = y.UmorzeniaPoprzednie.tekst();
    }
    return true;
}

// The boxes the save and the register row take as numbers.
QString SprawdzPolaEdycji(const PolaEdycjiKarty& p) {
    return SprawdzLiczbySrodka({{QStringLiteral("Wartość Początkowa"), p.txtWartoscPoczatkowa},
                               {QStringLiteral("Stawka"), p.txtStawkaAmortyzacji},
                               {QStringLiteral("Ile miesiecy"), p.txtIleMiesiecy},
                               {QStringLiteral("Ile lat"), p.txtIloscLatAmortyzacji},
                               {QStringLiteral("Ilość miesięcy w roku"), p.txtIloscMiesiecyWRoku},
                               {QStringLiteral("Miesieczna aktualna"), p.txtMiesiecznaAktualna},
                               {QStringLiteral("Umorzenia poprzednie"), p.txtUmorzeniaPoprzednie}});
}

}  // namespace

// Looks for the first card with the given number and fills the boxes for one of its years. A
// result with wczytano false means a message has been shown, and ZapiszZmianyKarty refuses to save
// from it.
WczytanaKarta WczytajKarteZOdczytu(const OdczytKartSrodkow& odczyt, int numer, int ktoryRok, Dialogs& dialogs) {
    WczytanaKarta wynik;
    for (const auto& k : odczyt.karty) {
        if (NumerKartySrodka(k.naglowek) != numer) continue;
        // Keeps the year inside the card's records before WypelnijPola uses it as an index.
        if (ktoryRok < 1 || ktoryRok > static_cast<int>(k.lata.size())) {
            Krytyczny(dialogs, QStringLiteral("Karta nr ") + QString::number(numer) + QStringLiteral(" nie ma roku amortyzacji nr ") +
                                   QString::number(ktoryRok) + QStringLiteral(" - wybierz rok w rejestrze środków trwałych."));
            return wynik;
        }
        try {
            if (!WypelnijPola(k, ktoryRok, wynik.pola, dialogs)) return wynik;
        } catch (const Blad& b) {
            dialogs.Komunikat(QStringLiteral("Błąd nr =") + QString::number(b.numer()) + QStringLiteral(" w linii =4"));
            // The error can come when part of the boxes is already filled, so they are emptied
            // rather than handed back half done.
            wynik.pola = {};
            return wynik;
        }
        wynik.wczytano = true;
        // The save finds the card by these two values and not by the boxes, so editing the text of
        // a box cannot send it to another card.
        wynik.numerKarty = numer;
        wynik.ktoryRok = ktoryRok;
        return wynik;
    }
    Krytyczny(dialogs, QStringLiteral("Brak karty nr ") + QString::number(numer) +
                           QStringLiteral(" w zbiorze środków trwałych - wybierz kartę w rejestrze."));
    return wynik;
}

WczytanaKarta WczytajKarteSrodka(const QString& katalogFirmy, int numer, int ktoryRok, Dialogs& dialogs) {
    const Sciezka plik = SciezkaPlikuSrodkow(katalogFirmy, PlikSrodkow::SrodkiT);
    try {
        const OdczytKartSrodkow odczyt = CzytajKartySrodkow(CzytajPlik(plik));
        if (!odczyt.caly()) {
            // a card before the cut may be the one, but a save could not write the file back
            Krytyczny(dialogs, OpisPrzerwaniaKart(plik, odczyt));
            return {};
        }
        return WczytajKarteZOdczytu(odczyt, numer, ktoryRok, dialogs);
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("Błąd nr =") + QString::number(b.numer()) + QStringLiteral(" w linii =2"));
        return {};
    }
}

// Recalculates the yearly and monthly write-off and the length in months and years from the value
// and rate boxes. The checks come before the first change, so a false return leaves the boxes as
// they were.
bool PrzeliczAmortyzacjeKarty(PolaEdycjiKarty& p, Dialogs& dialogs) {
    if (p.txtStawkaAmortyzacji.isEmpty()) {
        Krytyczny(dialogs, QStringLiteral("Brak wpisanej stawki amortyzacji !!"), QStringLiteral("Wpisz stawke wg. wykazu srodkow trwałych"));
        return false;
    }
    if (p.txtWartoscPoczatkowa.isEmpty()) {
        Krytyczny(dialogs, QStringLiteral("Bład = wpisz Wartość poczatkową środka do amortyzacji!!"));
        return false;
    }
    const QString blad = SprawdzLiczbySrodka({{QStringLiteral("Wartość Początkowa"), p.txtWartoscPoczatkowa},
                                             {QStringLiteral("Stawka"), p.txtStawkaAmortyzacji}});
    if (!blad.isEmpty()) {
        Krytyczny(dialogs, blad);
        return false;
    }
    const auto w = WyliczAmortyzacje(Liczba(p.txtWartoscPoczatkowa), Liczba(p.txtStawkaAmortyzacji));
    if (w.miesiace) p.txtIleMiesiecy = TekstKwotySrodka(*w.miesiace);
    p.txtIloscLatAmortyzacji = w.lata ? TekstKwotySrodka(*w.lata) : QString();
    p.lbMiesieczna = TekstKwotySrodka(w.miesieczna);
    p.LbRoczna = TekstKwotySrodka(w.roczna);
    return true;
}

// Recalculates the year's boxes by the method chosen. The branches read the boxes into local
// values and the boxes are written together at the end. With no method chosen the months and the
// monthly amount become 0 and the yearly and earlier write-offs are emptied.
void PrzeliczKarte(PolaEdycjiKarty& p) {
    const double w = Liczba(p.txtWartoscPoczatkowa), u = Liczba(p.txtWartoscUlepszenia);
    const bool likwidacja = p.cmbPrzyczynaLikwidacji == u"złomowano" || p.cmbPrzyczynaLikwidacji == u"sprzedano";
    // Stays without a value when no method is chosen and the asset is not liquidated; the base box
    // is then emptied instead of showing 0.
    std::optional<double> podstawa;
    if (likwidacja) podstawa = 0;
    double mc = 0, n = 0, lm = 0;
    QString ya, umorzenia;
    bool maUmorzenia = false;
    if (p.sposob == 1 || p.sposob == 2) {
        // straight-line sets the base to value plus improvement; declining keeps the year's base as it stands
        if (likwidacja) {
            podstawa = 0;
            // Must come before the box is read below: the monthly amount then counts as 0, and
            // with it the year's write-off and the value still to be written off.
            p.txtMiesiecznaAktualna.clear();
        } else if (p.sposob == 1) {
            podstawa = w + u;
        } else {
            podstawa = Liczba(p.txtPodstawaAmortyzacji);
        }
        mc = Liczba(p.txtMiesiecznaAktualna);
        n = Liczba(p.txtIloscMiesiecyWRoku);
        ya = TekstKwotySrodka(n * mc);
        umorzenia = p.txtUmorzeniaPoprzednie;
        maUmorzenia = true;
        lm = Liczba(p.lbIloscMiesiecyDoU);
    } else if (p.sposob == 3) {
        // Method 3 counts the whole value as already written off: the earlier write-offs equal the
        // starting value and the year adds 0. The months and the monthly amount keep their
        // starting 0.
        podstawa = w;
        umorzenia = TekstKwotySrodka(w);
        maUmorzenia = true;
        ya = QStringLiteral("0");
        p.LbKtoryRok.clear();
    } else if (p.sposob == 4) {
        // Method 4 has no write-off, so base, earlier write-offs and the year's amount are 0.
        podstawa = 0;
        umorzenia = QStringLiteral("0");
        maUmorzenia = true;
        ya = QStringLiteral("0");
        p.txtIleMiesiecyUmorzen = QStringLiteral("0");
        p.LbKtoryRok.clear();
    }
    p.txtPodstawaAmortyzacji = podstawa ? TekstKwotySrodka(*podstawa) : QString();
    p.txtMiesiecznaAktualna = TekstKwotySrodka(mc);
    p.txtIloscMiesiecyWRoku = TekstKwotySrodka(n);
    p.txtAmortyzacjaRoku = ya;
    p.txtUmorzeniaPoprzednie = maUmorzenia ? umorzenia : QString();
    p.lbIloscMiesiecyDoU = TekstKwotySrodka(lm);
    // Months left times the monthly amount, in the values just written to the boxes: 27 months at
    // 166.67 give 4500.09.
    p.lbWartoscDoUmorzenia = TekstKwotySrodka(KwotaZaokraglona(lm * mc));
}

namespace {

// The loaded card `karta` changed by the boxes at its year `ktoryRok`, and the year row; nothing when it has not
// the year.
std::optional<WierszSrodka> ZmienPolaKarty(KartaSrodka* karta, int ktoryRok, const PolaEdycjiKarty& p) {
    // A null card is how ZmienKarte passes on a number it did not find, so a missing card and a
    // missing year end the same way, before anything is changed.
    if (!karta || ktoryRok < 1 || ktoryRok > static_cast<int>(karta->lata.size())) return std::nullopt;

    NaglowekKartySrodka& h = karta->naglowek;
    h.NazwaSrodka = Item::Tekst(p.txtNazwa);
    h.DataZakupu = Item::Tekst(p.txtDataZakupu);
    h.NumerFakturyZakupu = Item::Tekst(p.txtNrFakturyZakupu);
    h.SymbolKRST = Item::Tekst(p.txtSymbolKRS);
    // The starting value goes into the header here and into the year record below, so editing any
    // year also changes the header's value.
    h.WartoscPoczatkowa = Item::Tekst(p.txtWartoscPoczatkowa);
    h.StawkaAmortyzacji = Item::Tekst(p.txtStawkaAmortyzacji);
    h.AmortyzacjaMiesieczna = Item::Tekst(p.lbMiesieczna);
    h.DataRozpoczeciaUzytkowania = Item::Tekst(p.txtDataRozpoczecia);
    h.UwagiOgolne = Item::Tekst(p.txtUwagiOgolne);
    h.DataLikwidacji = Item::Tekst(p.txtDataLikwidacji);
    h.PrzyczynaLikwidacji = Item::Tekst(p.cmbPrzyczynaLikwidacji);
    h.NumerNadwozia = Item::Tekst(p.txtNrNadwozia);
    h.NumerRejestracyjny = Item::Tekst(p.txtNrRejestracyjny);
    // For an option outside 1 to 4 the stored code stays, so a code the window does not know
    // survives a save.
    if (p.sposob >= 1 && p.sposob <= 4) h.SposobAmortyzacji = Item::Tekst(KodSposobuAmortyzacji(p.sposob));
    h.IloscLatAmortyzacji = Item::Tekst(p.txtIloscLatAmortyzacji);
    h.RokProdukcji = Item::Tekst(p.txtRokProdukcji);
    h.IloscMiesiecyAmortyzacji = Item::Tekst(p.txtIleMiesiecy);
    h.DataKoncaAmortyzacji = Item::Tekst(p.txtKoniecAmortyzacji);
    h.AmortyzacjaRoczna = Item::Tekst(p.LbRoczna);
    h.TypSrodka = Item::Tekst(p.cmbTyp);

    // Years are counted from 1 in the window and from 0 in the vector.
    RokAmortyzacji& y = karta->lata[static_cast<std::size_t>(ktoryRok - 1)];
    const double n = Liczba(p.txtIloscMiesiecyWRoku);
    y.Rok = Item::Tekst(p.txtRokAm);
    y.WartoscPoczatkowa = Item::Tekst(p.txtWartoscPoczatkowa);
    y.WartoscUlepszenia = Item::Tekst(p.txtWartoscUlepszenia);
    y.UmorzeniaPoprzednie = Item::Tekst(p.txtUmorzeniaPoprzednie);
    y.PodstawaAmortyzacji = Item::Tekst(p.txtPodstawaAmortyzacji);
    y.AmortyzacjaRoku = Item::Tekst(p.txtAmortyzacjaRoku);
    y.AmortyzacjaMiesieczna = Item::Tekst(p.txtMiesiecznaAktualna);
    y.DataAktualizacji = Item::Tekst(p.txtDataAktualizacji);
    // The months are stored twice: here as a number and further down as the text typed in the box.
    // The year's amount also goes into two items, both from the same box.
    y.LiczbaMiesiecyRoku = Item::Liczba(n);
    y.DataLikwidacji = Item::Tekst(p.txtDataLikwidacji);
    y.UwagiRoczne = Item::Tekst(p.txtUwagiRoczne);
    y.IloscMiesiecyWRoku = Item::Tekst(p.txtIloscMiesiecyWRoku);
    y.KwotaRoku = Item::Tekst(p.txtAmortyzacjaRoku);

    // the row of the register's year grid
    const double mc = Liczba(p.txtMiesiecznaAktualna);
    // Worked out from the months and the monthly amount again and not taken from the yearly box.
    const double ya = mc * n;
    const double w = Liczba(p.txtWartoscPoczatkowa);
    // The total written off by the end of the year. A stored year rate of 100 makes it the whole
    // value; otherwise it is the earlier write-offs plus this year's, for instance 3500.07 + 12 x
    // 166.67 = 5500.11. A rate that cannot be read counts as 0.
    const double c = LiczbaZPozycji(y.StawkaRoku, Pusty::Zero, std::nothrow).value_or(0) == 100
                         ? w
                         : KwotaZaokraglona(Liczba(p.txtUmorzeniaPoprzednie) + ya);
    double d = KwotaZaokraglona(w - c);
    // Rounded monthly amounts do not add up exactly: 60 x 166.67 is 10000.20 for a value of 10000,
    // which would leave -0.20. A remainder under 1 is therefore shown as 0.
    if (d < 1) d = 0;
    return WierszSrodka{y.Rok.tekst(), y.WartoscPoczatkowa.tekst(), y.WartoscUlepszenia.tekst(),
                        y.PodstawaAmortyzacji.tekst(), p.txtStawkaAmortyzacji, y.AmortyzacjaMiesieczna.tekst(),
                        y.IloscMiesiecyWRoku.tekst(), TekstKwotySrodka(ya), TekstKwotySrodka(n), TekstKwotySrodka(c),
                        TekstKwotySrodka(d), y.UwagiRoczne.tekst()};
}

}  // namespace

// Builds the new contents of the whole card file without touching the disk. The change is made on
// a copy of the cards, so odczyt stays as it was read, and the result is empty when the card or
// its year is not there.
std::optional<NowaZawartoscKart> ZmienKarte(const OdczytKartSrodkow& odczyt, int numer, int ktoryRok,
                                            const PolaEdycjiKarty& p) {
    std::vector<KartaSrodka> karty = odczyt.karty;
    KartaSrodka* karta = nullptr;
    for (auto& k : karty)
        if (NumerKartySrodka(k.naglowek) == numer) {
            karta = &k;
            break;
        }
    auto wiersz = ZmienPolaKarty(karta, ktoryRok, p);
    if (!wiersz) return std::nullopt;
    NowaZawartoscKart wynik;
    wynik.wiersz = std::move(*wiersz);
    // Written out after ZmienPolaKarty has changed the card through the pointer into this vector.
    wynik.tresc = ZapiszKartySrodkow(karty);
    return wynik;
}

// Checks the boxes, locks the file, reads it again and replaces the one card. Returns the row for
// the register's year grid, or nothing once a message has been shown. There are two ways to the
// new contents: copying the other cards as bytes when the file has the writer's form, or reading
// and writing out the whole set of cards when it has not.
std::optional<WierszSrodka> ZapiszZmianyKarty(AppState& stan, const WczytanaKarta& karta, const PolaEdycjiKarty& pola,
                                             Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    if (!karta.wczytano) {
        Krytyczny(dialogs, QStringLiteral("Nie wczytano karty środka trwałego - nic nie zapisano."));
        return std::nullopt;
    }
    const QString blad = SprawdzPolaEdycji(pola);
    if (!blad.isEmpty()) {
        Krytyczny(dialogs, blad);
        return std::nullopt;
    }
    // Shown in the error message: 2 while the file is being locked, 3 while it is read and
    // changed, 5 while it is written.
    int krok = 2;
    try {
        const Sciezka plik = SciezkaPlikuSrodkow(KatalogFirmy(stan), PlikSrodkow::SrodkiT);
        // Declared before the read and alive until after the rewrite, so reading, changing and
        // writing are done under one lock.
        BlokadaZapisu blokada(plik);
        krok = 3;
        // Read anew, because the file may have changed since the card was loaded into the window.
        const QByteArray bajty = blokada.czytaj();
        const auto brakKarty = [&] {
            Krytyczny(dialogs, QStringLiteral("Brak karty nr ") + QString::number(karta.numerKarty) + QStringLiteral(" z rokiem nr ") +
                                   QString::number(karta.ktoryRok) + QStringLiteral(" w zbiorze środków trwałych - nic nie zapisano."));
            return std::nullopt;
        };
        const MapaKartSrodkow mapa = MapaKart(bajty);
        if (mapa.wFormiePisarza) {
            // The other cards stand as the writer writes them: they go to the new file from the bytes read.
            const MiejsceKartySrodka* miejsce = mapa.karta(karta.numerKarty);
            if (!miejsce) return brakKarty();
            KartaSrodka zmieniona = KartaOd(bajty, miejsce->start);
            auto wiersz = ZmienPolaKarty(&zmieniona, karta.ktoryRok, pola);
            if (!wiersz) return brakKarty();
            TrescWKawalkach tresc;
            // The new file is the bytes before the card, the card written afresh and the bytes
            // after it. For a card at 400 to 520 in a map that ends at 2000, the first 400 bytes
            // are taken, then the new card, then 1480 bytes from position 520. The new card may
            // have another length, since the rest simply follows it.
            tresc.cudze(QByteArrayView(bajty).first(miejsce->start));
            ZapiszKarteSrodka(tresc.wlasne(), zmieniona);
            tresc.cudze(QByteArrayView(bajty).sliced(miejsce->koniec, mapa.koniec() - miejsce->koniec));
            krok = 5;
            blokada.przepisz(NazwaTymczasowaSrodkow, tresc, przedZamiana);
            return wiersz;
        }
        const OdczytKartSrodkow odczyt = CzytajKartySrodkow(bajty);
        // A file cut short is not written back, because the cards after the cut are not in odczyt
        // and would be lost.
        if (!odczyt.caly()) {
            Krytyczny(dialogs, OpisPrzerwaniaKart(plik, odczyt));
            return std::nullopt;
        }
        auto nowa = ZmienKarte(odczyt, karta.numerKarty, karta.ktoryRok, pola);
        // Nothing has been written at this point, so the file stays as it was.
        if (!nowa) return brakKarty();
        krok = 5;
        blokada.przepisz(NazwaTymczasowaSrodkow, nowa->tresc, przedZamiana);
        return nowa->wiersz;
    } catch (const Blad& b) {
        WzorBledu wzor;
        wzor.przedrostek = QStringLiteral("Błąd nr ");
        wzor.wLinii = QStringLiteral(" w lini ");
        wzor.dopisek = WzorBledu::Dopisek::OpisNumeru;
        // krok has the value of the part that failed, and the message gives it as the line number.
        PokazBlad(dialogs, b, krok, wzor);
        return std::nullopt;
    }
}
