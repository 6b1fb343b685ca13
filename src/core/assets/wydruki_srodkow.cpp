/*
 * Prints the fixed-asset register in three layouts, all sent through one runner, Wydrukuj, which
 * owns the printer job and calls a lambda to emit the lines. The month's document asks first and
 * then reads SrodkiT, the single card has to be read first because its question names the asset,
 * and the register printout uses rows the caller has already loaded. Reading errors are dealt with
 * before the job is opened, printing errors inside the runner. The tables are plain characters, so
 * borders, headings, rows and total lines must keep the same column widths; changing one means
 * changing the others.
 */
#include "core/assets/wydruki_srodkow.h"

#include "core/assets/amortyzacja.h"
#include "core/assets/zmiany_srodkow.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <memory>

namespace {

// A fixed-pitch face: the columns line up by counting characters, so a proportional font would
// break the tables.
const QString kCourier = QStringLiteral("Courier New");

// Heavy border of the register tables. Its segments repeat the widths WierszTabeli pads to, with
// the last one taken from `uwagi`, so a caller must pass the same `uwagi` to the border, the thin
// line and the row.
QString Rowne(int uwagi) {
    return QStringLiteral("|===|==============================================|==========|==========|==========|======|=========|======|=========|=========|=========|") +
           QString(uwagi, u'=') + u'|';
}
QString Kreski(int uwagi) {
    return QStringLiteral("|---|----------------------------------------------|----------|----------|----------|------|---------|------|---------|---------|---------|") +
           QString(uwagi, u'-') + u'|';
}

// A register row in the twelve columns of both register tables; `uwagi` the width of the last.
QString WierszTabeli(const WierszSrodka& c, int uwagi, const QString& stawka) {
    // The first eleven widths add up to 127 and stand among 12 bars; with `uwagi` 24 and the
    // closing bar that makes a line of 164 characters. Cell 5 is skipped on purpose: the rate
    // comes in as `stawka`, because the register printout may put something else in its place. The
    // row needs at least twelve cells.
    return u'|' + DoPrawejCaly(c[0], 3) + u'|' + DoLewej(c[1], 46) + u'|' + DoPrawejCaly(c[2], 10) + u'|' +
           DoPrawejCaly(c[3], 10) + u'|' + DoPrawejCaly(c[4], 10) + u'|' + DoPrawejCaly(stawka, 6) + u'|' +
           DoPrawejCaly(c[6], 9) + u'|' + DoPrawejCaly(c[7], 6) + u'|' + DoPrawejCaly(c[8], 9) + u'|' +
           DoPrawejCaly(c[9], 9) + u'|' + DoPrawejCaly(c[10], 9) + u'|' + DoLewej(c[11], uwagi) + u'|';
}

QString Wlasciciel(const AppState& stan) {
    return stan.wlasna.NazwaFirmy + u' ' + stan.wlasna.NazwiskoWlasciciela + u' ' + stan.wlasna.ImieWlasciciela;
}
// Starts with a blank that the month's document cuts off with mid(1), as it puts its own indent in
// front; keep the two in step.
QString Sporzadzil(const AppState& stan) {
    return QStringLiteral(" Sporządził : ") + stan.parametry.WystawiajacyImie + u' ' + stan.parametry.WystawiajacyNazwisko +
           QStringLiteral(" ........................");
}

// Anything but OK counts as a refusal, so closing the question in another way does not start a
// printout.
bool Zapytaj(Dialogs& dialogs, const QString& tekst, const QString& tytul) {
    return dialogs.Komunikat(tekst, Przyciski::OKAnuluj, Ikona::Brak, tytul) == Odpowiedz::OK;
}

// Runs one print job: the margin set, the lines printed, the job ended. No printer, or a failure on the way,
// is said in a message and the job dropped.
template <class Linie>
bool Wydrukuj(AppState& stan, Uslugi& uslugi, const QString& margines, Linie&& linie) {
    // The job belongs to this function and ends with it. An unset factory and a factory that gives
    // back nothing are treated alike, and both are settled before the margin is touched, so a
    // missing printer leaves the state as it was.
    std::unique_ptr<Printer> d;
    if (uslugi.nowyWydruk) d = uslugi.nowyWydruk();
    if (!d) {
        uslugi.dialogs.Komunikat(QStringLiteral("Brak drukarki - nic nie wydrukowano."), Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    // Kept for the failure path alone. After a successful job the new margin stays in the state,
    // and a caller wanting another one sets it afterwards, as DrukujRejestrSrodkow does.
    const QString przed = stan.druk.MarginesWydruku;
    stan.druk.MarginesWydruku = margines;
    try {
        // The lambda runs here, before this function returns, which is why the callers may capture
        // their locals by reference.
        linie(*d, margines);
        // Inside the try, so a failure while closing the job is handled like one in the middle of
        // the lines.
        d->Koniec();
        return true;
    } catch (const Blad& b) {
        // The job is dropped and the margin put back before the message opens, so nothing is left
        // half done while the user reads it.
        d->Anuluj();
        stan.druk.MarginesWydruku = przed;
        PokazBlad(uslugi.dialogs, b, 1,
                  WzorBledu{.przedrostek = QStringLiteral(" Nie wydrukowano ! Błąd nr "),
                            .dopisek = WzorBledu::Dopisek::OpisNumeru,
                            .ikona = Ikona::Krytyczna});
        return false;
    }
}

}  // namespace

// Collects the rows, the sum and the messages completely before the print job starts, so a damaged
// file or an unreadable amount on a card is met while there is still nothing on paper. The lambda
// then works from `wiersze` and `am` and opens no file.
bool DrukujDokumentOdpisu(AppState& stan, Uslugi& uslugi) {
    const QString& data = stan.data.DataListy;
    // Month and year of a "dd-mm-yyyy" date: "15-03-2024" gives "03-2024".
    const QString miesiac = data.right(7);
    if (!Zapytaj(uslugi.dialogs, QStringLiteral("Wydruk miesięcznego zestawienia amortyzacji do księgi  za ") + miesiac,
                 QStringLiteral("Wydruk miesięcznego zestawienia ")))
        return false;
    // Declared outside the try because the print lambda needs them after the read cards themselves
    // are gone.
    std::vector<WierszSrodka> wiersze;
    AmortyzacjaMiesiaca am;
    try {
        const Sciezka plik = SciezkaPlikuSrodkow(KatalogFirmy(stan), PlikSrodkow::SrodkiT);
        const OdczytKartSrodkow odczyt = CzytajKartySrodkow(CzytajPlik(plik));
        // A file read in part is refused: the cards behind the break would be missing from the sum
        // without a trace.
        if (!odczyt.caly()) {
            uslugi.dialogs.Komunikat(OpisPrzerwaniaKart(plik, odczyt), Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
        am = ObliczAmortyzacjeMiesiaca(odczyt, data);
        // `ktoraKarta` is an index from 0 into the same `odczyt.karty` the calculation went
        // through, so the two must come from one reading. Positions of 0 are left off the list;
        // they add nothing to the sum.
        for (const auto& p : am.pozycje)
            if (p.groszeMiesiaca > 0)
                wiersze.push_back(WierszKartySrodka(odczyt.karty[static_cast<std::size_t>(p.ktoraKarta)], WidokSrodkow::Amortyzowane).komorki);
    } catch (const Blad& b) {
        PokazBlad(uslugi.dialogs, b, 1, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna});
        return false;
    }
    // These name the cards the calculation left out. They are shown before printing, and the
    // document is still printed for the remaining cards.
    for (const QString& k : am.komunikaty) uslugi.dialogs.Komunikat(k, Przyciski::OK, Ikona::Krytyczna);
    const QString suma = am.sumaTekst();
    return Wydrukuj(stan, uslugi, QStringLiteral("   "), [&](Printer& d, const QString& m) {
        d.Poziomo(true);
        d.Czcionka(kCourier, 12);
        d.Linia(m);
        d.Linia(m);
        d.Linia(m + Wlasciciel(stan));
        d.Linia(m + QStringLiteral("NIP: ") + stan.wlasna.NipFirmy);
        d.Czcionka(kCourier, 14);
        d.Linia(m + QStringLiteral("                                         Odliczenia amortyzacyjne za ") + miesiac +
                QStringLiteral("r."));
        d.Czcionka(kCourier, 12);
        d.Linia(m);
        d.Czcionka(kCourier, 9);
        d.Linia(m);
        d.Linia(m);
        d.Czcionka(kCourier, 12);
        d.Linia(m + QStringLiteral("  Wykaz środków trwałych do amortyzacji :"));
        d.Linia(m);
        d.Czcionka(kCourier, 8);
        d.Linia(m + Rowne(24));
        d.Linia(m + QStringLiteral("|Nr.| Nazwa środka trwałego                        |DataZakupu|DataRozpAm|Warto.Pocz|Stawka|AmMiesiec|IlMies|AmRoczna |Umorzenie|DoUmorzen|Uwagi                   |"));
        d.Linia(m + Rowne(24));
        // Totals are added up from the cell texts of the rows while these are printed, so they
        // agree with the columns on paper. The monthly total is not summed here but taken from the
        // calculation.
        SumaKwot wartosc, roczna, umorzenia;
        for (const auto& w : wiersze) {
            d.Linia(m + WierszTabeli(w, 24, w[5]));
            d.Linia(m + Kreski(24));
            // Cells 4, 8 and 9 are the initial value, the yearly write-off and the write-offs so
            // far; the numbers must follow the cell order of WierszTabeli.
            wartosc.dodajGrosze(GroszeKomorkiSrodka(w[4]));
            roczna.dodajGrosze(GroszeKomorkiSrodka(w[8]));
            umorzenia.dodajGrosze(GroszeKomorkiSrodka(w[9]));
        }
        d.Linia(m + Rowne(24));
        // The last total is the difference of two others, not a sum of its column. It is taken in
        // whole grosze and divided once: 1000000 less 250000 gives 750000, printed from 7500.00,
        // so no fractions pile up. The fixed pieces of text carry the column widths of the rows
        // above.
        d.Linia(m + QStringLiteral("| X | Razem miesięczne odliczenia amortyzacji      |     X    |     X    |") +
                DoPrawejCaly(TekstKwotySrodka(wartosc.wartosc()), 10) + QStringLiteral("|  x   |") + DoPrawejCaly(suma, 9) +
                QStringLiteral("|  x   |") + DoPrawejCaly(TekstKwotySrodka(roczna.wartosc()), 9) + u'|' +
                DoPrawejCaly(TekstKwotySrodka(umorzenia.wartosc()), 9) + u'|' +
                DoPrawejCaly(TekstKwotySrodka(static_cast<double>(wartosc.grosze() - umorzenia.grosze()) / 100.0), 9) +
                QStringLiteral("|            x           |"));
        d.Linia(m + Rowne(24));
        d.Czcionka(kCourier, 12);
        d.Linia(m + QStringLiteral(" Kwota miesięczna odliczenia amortyzacyjnego za ") + miesiac + QStringLiteral("r.= ") + suma +
                QStringLiteral(" zł"));
        // The amount goes in as text with a decimal comma: 123450 grosze become "1234.50" and then
        // "1234,50". It comes from the same `am.suma` as the figures, so words and figures agree.
        d.Linia(m + QStringLiteral(" Słownie : ") + KwotaSlownie(QString::number(static_cast<double>(am.suma) / 100.0, 'f', 2).replace(u'.', u','), u""));
        d.Linia(m);
        d.Linia(m);
        d.Linia(m + QStringLiteral("                                                                        ") +
                Sporzadzil(stan).mid(1) + QStringLiteral("Data ") + data + QStringLiteral("r."));
    });
}

// Reads no file and adds nothing up: rows and totals are printed as `r` holds them. They must come
// from one loading, or the total line will not match the rows above it.
bool DrukujRejestrSrodkow(const WynikWczytaniaSrodkow& r, AppState& stan, Uslugi& uslugi) {
    const QString& data = stan.data.DataListy;
    const QString rok = data.right(4);
    if (!Zapytaj(uslugi.dialogs, QStringLiteral("Ewidencja środków trwałych za ") + rok, QStringLiteral("Wydruk karty środka trwałego")))
        return false;
    const bool wydrukowano = Wydrukuj(stan, uslugi, QStringLiteral("    "), [&](Printer& d, const QString& m) {
        d.Poziomo(true);
        d.Linia(m);
        d.Czcionka(kCourier, 12);
        d.Linia(m + QStringLiteral("     Ewidencja środków trwałych firmy w ") + rok + QStringLiteral("r."));
        d.Linia(m + Wlasciciel(stan));
        d.Linia(m + QStringLiteral("     NIP: ") + stan.wlasna.NipFirmy);
        d.Linia(m);
        d.Czcionka(kCourier, 8);
        // The last column is 23 wide here, against 24 in the month's document; the heading and the
        // closing piece of the total line are typed to that width.
        d.Linia(m + Rowne(23));
        d.Linia(m + QStringLiteral("|lp.| Nazwa środka trwałego                        |DataZakupu|DataRozp.U|WartośćPo.|Stawka|AmMiesiec|IlMies|AmRoczna |Umorzenie|DoUmorzen|  Uwagi                |"));
        d.Linia(m + Rowne(23));
        for (const auto& w : r.wiersze) {
            // A row without a date of putting into use shows the rate "0" in place of its own cell
            // 5.
            d.Linia(m + WierszTabeli(w, 23, w[3].isEmpty() ? QStringLiteral("0") : w[5]));
            d.Linia(m + Kreski(23));
        }
        d.Linia(m + Rowne(23));
        d.Linia(m + QStringLiteral("| X | Razem wartość                                |     X    |     X    |") +
                DoPrawejCaly(r.lbRazemWartoscP, 10) + QStringLiteral("|   x  |") + DoPrawejCaly(r.lbRazemMiesieczna, 9) +
                QStringLiteral("|   x  |") + DoPrawejCaly(r.LbRoczneUmorzenia, 9) + u'|' + DoPrawejCaly(r.LbOgolemUmorzenia, 9) +
                u'|' + DoPrawejCaly(r.lbDoUmorzenia, 9) + QStringLiteral("|        x              |"));
        d.Linia(m + Rowne(23));
        d.Linia(m);
        d.Linia(m);
        d.Linia(m + Sporzadzil(stan) + QStringLiteral("Data ") + data + QStringLiteral("r."));
    });
    // Done after success alone: on a refusal nothing was set, and on a failure Wydrukuj has
    // already put the former margin back.
    if (wydrukowano) stan.druk.MarginesWydruku = QStringLiteral(" ");
    return wydrukowano;
}

// Takes the chosen card from the file, not from the screen, so the paper shows what was last
// saved. The card is copied out of the reading, since the reading ends with the try block while
// the card is needed until the job is over.
bool DrukujKarteSrodka(AppState& stan, Uslugi& uslugi) {
    const int numer = stan.srodki.NumerWybranejKarty;
    std::optional<KartaSrodka> karta;
    try {
        const Sciezka plik = SciezkaPlikuSrodkow(KatalogFirmy(stan), PlikSrodkow::SrodkiT);
        // With no card chosen the number is 0 and the filter accepts nothing, so the run ends in
        // the message about no chosen card.
        const OdczytKartSrodkow odczyt = CzytajKartySrodkow(
            CzytajPlik(plik), [numer](const NaglowekKartySrodka& h) { return numer > 0 && NumerKartySrodka(h) == numer; }, true);
        // The order of these tests matters. A card that was found is printed even when the reading
        // stopped early; the break is reported when the card was not found, as it may lie behind
        // it. A whole file without the card leaves `karta` empty for the check below.
        if (!odczyt.karty.empty()) {
            karta = odczyt.karty.front();
        } else if (!odczyt.caly()) {
            uslugi.dialogs.Komunikat(OpisPrzerwaniaKart(plik, odczyt), Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
    } catch (const Blad& b) {
        PokazBlad(uslugi.dialogs, b, 2, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna});
        return false;
    }
    if (!karta) {
        uslugi.dialogs.Komunikat(QStringLiteral("Nie wybrano karty środka trwałego - nic nie wydrukowano."), Przyciski::OK,
                                 Ikona::Krytyczna);
        return false;
    }
    const NaglowekKartySrodka& h = karta->naglowek;
    if (!Zapytaj(uslugi.dialogs,
                 QStringLiteral("Wydruk karty środka trwałego ") + h.NazwaSrodka.tekst() + QStringLiteral(" za ") + stan.data.DataListy.right(4),
                 QStringLiteral("Wydruk karty środka trwałego")))
        return false;
    // Two tables of different shape follow: seven columns for the card's heading, framed by
    // `rowne`, and nine for its years, parted by `kreski`.
    const QString rowne = QStringLiteral("|===|===================================|=========|==========|==============|===========|===============|");
    const QString kreski = QStringLiteral("|----|-----------|-----------|-----------|-----------|------|-----------|-----------|-------------------|");
    return Wydrukuj(stan, uslugi, QString(), [&](Printer& d, const QString& m) {
        d.Linia(m);
        d.Czcionka(kCourier, 12);
        d.Linia(m + Wlasciciel(stan));
        d.Linia(m + QStringLiteral("NIP: ") + stan.wlasna.NipFirmy);
        d.Linia(m);
        d.Linia(m);
        d.Linia(m + QStringLiteral("     Karta środka trwałego ") + h.NazwaSrodka.tekst());
        // The registration number decides about both lines: without it the body number and the
        // production date are left out too.
        if (!h.NumerRejestracyjny.pusty()) {
            d.Linia(m + QStringLiteral("Numer Nadwozia = ") + h.NumerNadwozia.tekst() + QStringLiteral(" , Nr Rejestracyjny = ") +
                    h.NumerRejestracyjny.tekst());
            d.Linia(m + QStringLiteral(" Data produkcji= ") + h.RokProdukcji.tekst());
        }
        d.Linia(m);
        d.Czcionka(kCourier, 9);
        d.Linia(m + rowne);
        d.Linia(m + QStringLiteral("|lp.| Nazwa środka trwałego             |GrupaKRśT|DataZakupu| Nr.Rachunku  |WartośćPocz|DataRozp.Użytko|"));
        d.Linia(m + rowne);
        // The invoice number is cut to its first 14 characters, the width of its column, so a long
        // one cannot push the value and the date out of line.
        d.Linia(m + u'|' + DoPrawejCaly(h.NumerKarty.tekst(), 3) + u'|' + DoLewej(h.NazwaSrodka.tekst(), 35) + u'|' +
                DoPrawejCaly(h.SymbolKRST.tekst(), 9) + u'|' + DoPrawejCaly(h.DataZakupu.tekst(), 10) + u'|' +
                DoPrawej(h.NumerFakturyZakupu.tekst().left(14), 14) + u'|' + DoPrawejCaly(h.WartoscPoczatkowa.tekst(), 11) + u'|' +
                DoPrawejCaly(h.DataRozpoczeciaUzytkowania.tekst(), 15) + u'|');
        d.Linia(m + rowne);
        d.Linia(m + QStringLiteral("|Rok |War.Początk|War.Zaktua.| Umorzenia |PodstawaAmo|Stawka|AmortRoczna|Am.Miesiecz|Uwagi              |"));
        d.Linia(m + kreski);
        // One row for each year record, in the order the card holds them; a card without years
        // prints the heading and the closing border.
        for (const RokAmortyzacji& y : karta->lata) {
            d.Linia(m + u'|' + DoPrawejCaly(y.Rok.tekst(), 4) + u'|' + DoPrawejCaly(y.WartoscPoczatkowa.tekst(), 11) + u'|' +
                    DoPrawejCaly(y.WartoscUlepszenia.tekst(), 11) + u'|' + DoPrawejCaly(y.UmorzeniaPoprzednie.tekst(), 11) + u'|' +
                    DoPrawejCaly(y.PodstawaAmortyzacji.tekst(), 11) + u'|' + DoPrawejCaly(y.StawkaRoku.tekst(), 6) + u'|' +
                    DoPrawejCaly(y.AmortyzacjaRoku.tekst(), 11) + u'|' + DoPrawejCaly(y.AmortyzacjaMiesieczna.tekst(), 11) + u'|' +
                    DoLewej(y.UwagiRoczne.tekst(), 19) + u'|');
            d.Linia(m + kreski);
        }
        d.Linia(m + rowne);
        d.Linia(m + QStringLiteral(" Data likwidacji : ") + h.DataLikwidacji.tekst());
        d.Linia(m + QStringLiteral(" Przyczyna likwidacji : ") + h.PrzyczynaLikwidacji.tekst());
        d.Linia(m + QStringLiteral(" Uwagi : ") + h.UwagiOgolne.tekst());
        d.Linia(m);
        d.Linia(m);
        // Cards of method "3" get one more line with the sum worked out. The percentage is the
        // number its parameter text begins with: from "19" comes p = 0.19, and a value of 10000
        // gives 1900. An empty initial value counts as 0.
        if (h.SposobAmortyzacji.tekst() == u"3") {
            const double p = LiczbaNaPoczatku(QStringView(stan.parametry.StawkaPodatku3), Przecinek::JakKropka) / 100.0;
            const double k = KwotaZaokraglona(LiczbaDokumentu(h.WartoscPoczatkowa, Pusty::Zero) * p);
            d.Linia(m + QStringLiteral(" Kwota umorzenia =") + h.WartoscPoczatkowa.tekst() + QStringLiteral(" x ") +
                    TekstKwotySrodka(p) + QStringLiteral(" = ") + TekstKwotySrodka(k) + QStringLiteral(" PLN"));
        }
        d.Linia(m);
        d.Linia(m);
        d.Linia(m + Sporzadzil(stan));
    });
}
