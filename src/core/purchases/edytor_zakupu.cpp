/*
 * Builds the state of the purchase invoice editor from the files of the active firm and finds the
 * goods records that belong to invoice lines. A load runs through Wczytaj, which takes the goods
 * groups, reads the invoice, turns its lines into grid rows, then fills the supplier hand-over
 * group, the header boxes and the totals, and last the goods dictionary. What cannot be read whole
 * is cut back and marked in czesciowy, on which OdmowCzesciowej later refuses. Matching goes
 * through Dopasuj, written once for goods records in memory and once more usable on a goods file
 * held for a save. The load also writes into the shared AppState, so its effects reach beyond the
 * state it returns.
 */
#include "core/purchases/edytor_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/hasla.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/purchases/czesci_edytora_zakupu.h"
#include "core/purchases/zapis_faktury_zakupu.h"
#include "core/sales/faktura_sprzedazy.h"

#include <QRegularExpression>

using namespace CzesciEdytoraZakupu;

namespace {

// Serves twice: alone as the refusal of a change, and as the end of the load's message about a
// damaged invoice.
const QString kCzesciowa = QStringLiteral(
    "Faktura zakupu odczytana tylko częściowo - popraw zbiór faktury, zmiany i zapis są niemożliwe !");

// A stored amount as the grid shows it: a bare number's point becomes a comma.
QString TekstKwoty(const Item& pole) { return pole.jestLiczba() ? ZKropkaNaPrzecinek(pole.tekst()) : pole.tekst(); }

// Needs e.plik and e.faktura set beforehand, since the caption and the number are cut from the
// file name: "Fz240300017.dat" gives "Fz240300017" and "00017". Besides the boxes it sets the
// country, kind and goods group codes in stan.kontrahent.
void Naglowek(StanEdytoraZakupu& e, AppState& stan) {
    const NaglowekFakturyZakupu& h = e.faktura.naglowek;
    NaglowekEdytoraZakupu& n = e.naglowek;
    e.tytul = QStringLiteral("Faktura zakupu nr ") + e.plik.left(11) + QStringLiteral(" od ") + h.NazwaKontrahenta.tekst() +
              u' ' + h.NazwaKontrahentaCd.tekst() + QStringLiteral(" NIP-") + h.Nip.tekst();
    n.numerKolejny = e.plik.mid(6, 5);
    e.fakturaRR = h.RodzajKontrahenta.tekst() == u"R";
    n.dataZakupu = h.DataZakupu.tekst();
    n.numerFaktury = h.NumerFaktury.tekst();
    n.sposob = h.SposobPlatnosci.tekst();
    const QString termin = h.TerminIWplyw.tekst();
    n.termin = termin;
    // The purchase date stands in for the date of receipt unless the stored term turns out below
    // to hold both dates.
    n.dataWplywu = n.dataZakupu;
    // The date is compared as text, which gives the order of time because the year comes first,
    // then month and day.
    if (stan.data.DataListyOdwrocona >= u"20191001") {
        const QString typ = h.OpisDokumentu.tekst().left(3);
        // Both codes are shown as "FZV". Another code is kept as it stands, and one without a
        // description leaves Label36 empty.
        if (typ == u"FZV" || typ == u"VAT") n.typ = QStringLiteral("FZV");
        else n.typ = typ;
        e.Label36 = OpisTypuZakupuPrzyOtwarciu(n.typ).value_or(QString());
        // The codes lie in one text at fixed places, with its first character passed over:
        // "xPLDE12307" gives "PL", "DE", "123" and "07". The goods group is counted from the end,
        // the others from the start.
        const QString kody = h.KodyZakupu.tekst();
        PrzekazanieKontrahenta& k = stan.kontrahent;
        k.KodKrajuNip = kody.mid(1, 2);
        k.KodKrajuSiedziby = kody.mid(3, 2);
        k.TypZakupuKontrahenta = kody.mid(5, 3);
        k.KodGrupyTowarowej = kody.right(2);
        // The default "PL" goes into the box alone; the hand-over group keeps the empty code.
        n.kodKrajuNip = k.KodKrajuNip.isEmpty() ? QStringLiteral("PL") : k.KodKrajuNip;
        n.kodGRT = k.KodGrupyTowarowej;
        // Two dates of 10 characters with a separator make 21, for instance "03-04-2024
        // 20-03-2024": the term comes first, the receipt last. A shorter text is the term alone.
        if (termin.size() >= 21) {
            n.termin = termin.left(10);
            n.dataWplywu = termin.right(10);
        }
    }
    n.nazwa = h.NazwaKontrahenta.tekst();
    n.imie = h.NazwaKontrahentaCd.tekst();
    const QString kod = h.KodPoczta.tekst();
    // Six characters are a bare postal code such as "00-950", and the post office is then taken
    // from the town. Otherwise both share the field: in "00-950  Warszawa" the code fills places 0
    // to 5 and the post office starts at place 8.
    if (kod.size() == 6) {
        n.kod = kod;
        n.poczta = h.Miejscowosc.tekst();
    } else {
        n.kod = kod.trimmed().left(6);
        n.poczta = kod.mid(8);
    }
    n.miejscowosc = h.Miejscowosc.tekst();
    n.skrot = h.SkrotKontrahenta.tekst();
    n.ulica = h.Ulica.tekst();
    n.nrDomu = h.NrDomu.tekst();
    n.nip = h.Nip.tekst();
    n.konto = h.KontoKontrahenta.tekst();
    n.nrLokalu = h.NrLokalu.tekst();
}

// The goods records matched to lines in one pass over the goods file; each line comes with its position
// among the goods lines of its invoice.
struct LiniaTowaru {
    // Points into the caller's vector of lines, which must stay unchanged until the matching ends.
    const PozycjaFakturyZakupu* linia;
    int porzadkowa;
};
// The records come from a vector of them, each looked at, or from a goods file held for a save, where only the
// records whose bytes hold one of the invoice numbers can carry it and are split.
const Towar& RekordTowaru(const std::vector<Towar>& towary, std::size_t r) { return towary[r]; }
Towar RekordTowaru(const TowaryWZapisie& towary, std::size_t r) { return towary.rekord(r); }
// Indexes are handed over in rising order, so that the first match found is the first in the file.
template <class Dla>
void KazdyKandydat(const std::vector<Towar>& towary, const std::vector<QByteArray>&, Dla dla) {
    for (std::size_t r = 0; r < towary.size(); ++r) dla(r);
}
// A record may hold the sought bytes in another field, so a candidate is no match yet; Dopasuj
// tests the invoice number field itself.
template <class Dla>
void KazdyKandydat(const TowaryWZapisie& towary, const std::vector<QByteArray>& numery, Dla dla) {
    for (const std::size_t r : towary.zawierajace(numery)) dla(r);
}

// Returns one entry per line, in the order of the lines. The keys of all lines are prepared first,
// so the goods records are gone through once however many lines there are. Lines that are not
// goods, or whose price is no number, keep an empty entry, so callers can use the line's index on
// the result.
template <class Towary>
std::vector<std::optional<std::size_t>> Dopasuj(const Towary& towary, const std::vector<LiniaTowaru>& linie) {
    // `towar` stays false for a line that takes no part; its key remains in the vector to keep the
    // indexes aligned. `pierwszy` is the first record that fits, `wlasny` the first that also
    // carries the line's position.
    struct Klucz {
        QString nazwa, numer, dostawca;
        double cena = 0;
        int porzadkowa = 0;
        bool towar = false;
        std::optional<std::size_t> pierwszy, wlasny;
    };
    std::vector<Klucz> klucze(linie.size());
    // The invoice numbers in the file's bytes: most records are passed over without a text being made.
    std::vector<QByteArray> numery;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const PozycjaFakturyZakupu& l = *linie[i].linia;
        const std::optional<double> cena = LiczbaZPozycji(l.CenaNettoZakupu, Pusty::Zero, std::nothrow);
        if (!Towarowa(l) || !cena) continue;
        klucze[i] = {l.Nazwa.tekst().toUpper(), l.NumerFaktury.tekst().trimmed(), l.Kontrahent.tekst().trimmed(),
                     *cena, linie[i].porzadkowa, true, {}, {}};
        // The number is turned into the file's encoding once and kept without repeats, as the
        // lines of an invoice often share it.
        const QByteArray bajty = DoWindows1250(klucze[i].numer);
        if (std::find(numery.begin(), numery.end(), bajty) == numery.end()) numery.push_back(bajty);
    }
    if (!numery.empty()) KazdyKandydat(towary, numery, [&](std::size_t r) {
        // The reference serves both sources: a record made by value from the held file lives until
        // the end of this call.
        const auto& t = RekordTowaru(towary, r);
        const QByteArrayView bajty = t.NrFakturyZakupu.wartoscBajty().trimmed();
        // The cheap comparison of bytes comes before any decoding. It accepts the number of
        // whichever line, so the loop over the keys still compares the number with each line's
        // own.
        if (std::none_of(numery.begin(), numery.end(), [&](const QByteArray& n) { return bajty == n; })) return;
        const QString numer = t.NrFakturyZakupu.tekst().trimmed();
        const QString nazwa = t.Nazwa.tekst().toUpper(), dostawca = t.Dostawca.tekst().trimmed();
        const std::optional<double> cena = LiczbaZPozycji(t.CenaNettoZakupu, Pusty::Zero, std::nothrow);
        if (!cena) return;
        const int pozycja = Calkowita(LiczbaNaPoczatku(t.NrPozycjiFakturyZakupu.tekst(), Przecinek::JakKropka));
        // With two equal lines at positions 2 and 3 and fitting records 10 and 11 numbered 2 and
        // 3, both lines get 10 as `pierwszy`, but `wlasny` becomes 10 for one and 11 for the
        // other. Without the position both would end at record 10.
        for (Klucz& k : klucze) {
            if (!k.towar || k.numer != numer || k.nazwa != nazwa || k.dostawca != dostawca || k.cena != *cena) continue;
            if (!k.pierwszy) k.pierwszy = r;
            if (!k.wlasny && pozycja == k.porzadkowa) k.wlasny = r;
        }
    });
    std::vector<std::optional<std::size_t>> wynik;
    wynik.reserve(klucze.size());
    for (const Klucz& k : klucze) wynik.push_back(k.wlasny ? k.wlasny : k.pierwszy);
    return wynik;
}

// Every line with its goods record, each line numbered among the goods lines.
template <class Towary>
std::vector<std::optional<std::size_t>> DopasujLinie(const Towary& towary, const std::vector<PozycjaFakturyZakupu>& linie) {
    std::vector<LiniaTowaru> l;
    l.reserve(linie.size());
    int porzadkowa = 0;
    // The number rises on goods lines alone: goods, service, goods gives 1, 0, 2.
    for (const PozycjaFakturyZakupu& x : linie) l.push_back({&x, Towarowa(x) ? ++porzadkowa : 0});
    return Dopasuj(towary, l);
}

}  // namespace

namespace CzesciEdytoraZakupu {

// Compared exactly, so another letter case or an added blank makes the line no goods line.
bool Towarowa(const PozycjaFakturyZakupu& l) { return l.KwalifikacjaKosztow.tekst() == u"Towar"; }

// The message is shown before the throw, which is why Odmowa carries no text.
void Odmow(Dialogs& d, const QString& tekst, Ikona ikona, const QString& tytul, Przyciski przyciski) {
    d.Komunikat(tekst, przyciski, ikona, tytul);
    throw Odmowa{};
}

// An empty file name is what Wczytaj leaves when no invoice could be read, so it is refused like a
// partial one.
void OdmowCzesciowej(const StanEdytoraZakupu& e, Dialogs& d) {
    if (e.czesciowy || e.plik.isEmpty()) Odmow(d, kCzesciowa, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
}

void SprawdzZajetosc(const AppState& stan, Dialogs& d) {
    if (PlikZajety(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).pelna(), d)) throw Odmowa{};
}

Sciezka PlikEdytora(const AppState& stan, const QString& plik) {
    return ZnajdzSciezke(KatalogFirmy(stan), QString(QStringLiteral("Faktury\\") + plik));
}

// Reads through the hold and not by the path again, so the content is that of the file being held.
// Unlike the load, which shows what it can of a short file, this gives an error, because a rewrite
// from part of the lines would lose the rest.
PlikFakturyZakupu CzytajWZapisie(ZapisWieluPlikow& zapis, const Sciezka& plik, int krok) {
    const BlokadaZapisu& b = zapis.wez(plik, krok);
    const OdczytFakturyZakupu odczyt = CzytajFaktureZakupu(b.czytaj());
    if (odczyt.urwany) BladUrwanegoPliku(plik);
    return odczyt.faktura;
}

const WzorBledu kBladEdytora{.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                             .dopisek = WzorBledu::Dopisek::OpisNumeru};

// An empty amount counts as 0, while one unreadable amount gives up the whole row. With a price of
// 10, a sale price of 12.50 and a rate of 23 the margin is 12.5 / 10 * 100 - 100 = 25 and the
// gross unit price 10 + 2.30 = 12.30.
std::optional<WierszZakupu> WierszLinii(const PozycjaFakturyZakupu& l, int n, bool wgBrutto) {
    const std::optional<double> cena = LiczbaZPozycji(l.CenaNettoZakupu, Pusty::Zero, std::nothrow),
                                ilosc = LiczbaZPozycji(l.Ilosc, Pusty::Zero, std::nothrow),
                                netto = LiczbaZPozycji(l.WartoscNetto, Pusty::Zero, std::nothrow),
                                brutto = LiczbaZPozycji(l.WartoscBrutto, Pusty::Zero, std::nothrow),
                                sprzedaz = LiczbaZPozycji(l.CenaNettoSprzedazy, Pusty::Zero, std::nothrow);
    if (!cena || !ilosc || !netto || !brutto || !sprzedaz) return std::nullopt;
    const float p = ZaokraglijKwote(*cena);
    // A price of 0 or below has no margin; the test also keeps the division from a zero price.
    const QString marza = p > 0 ? FormatujLiczbe(ZaokraglijKwote(*sprzedaz / p * 100 - 100), u"####0.00") : QString();
    const float v = ZaokraglijKwote(p * LiczbaNaPoczatku(l.StawkaVat.tekst(), Przecinek::JakKropka) / 100);
    // Under gross prices the unit price is the gross value over the quantity; a quantity of 0 has none.
    QString g;
    if (!wgBrutto) g = FormatujLiczbe(p + v, u"#######0.00");
    else if (*ilosc != 0) g = FormatujLiczbe(ZaokraglijKwote(*brutto / *ilosc), u"#######0.00");
    // The columns are filled by position, so their order here must follow the fields of
    // WierszZakupu.
    return WierszZakupu{QString::number(n), l.Nazwa.tekst(), TekstLiczbyPojedynczej(p), TekstKwoty(l.Ilosc),
                        TekstKwoty(l.WartoscNetto), l.StawkaVat.tekst(), TekstKwoty(l.WartoscBrutto), marza,
                        l.JednostkaMiary.tekst(), l.DataZakupu.tekst(), TekstKwoty(l.CenaNettoSprzedazy),
                        l.CenaBruttoSprzedazy.tekst(), l.NumerFaktury.tekst(), l.Kontrahent.tekst(), l.Grupa.tekst(), g,
                        l.Uwagi.tekst(), l.KodTowaru.tekst(), l.PKWiU.tekst(), l.KwalifikacjaKosztow.tekst(),
                        l.Rozszerzenie.tekst()};
}

// An amount that is no number adds 0. Lines of 100 and 50 net, 123 and 61.50 gross give 150 net,
// 184.50 gross and a VAT of 34.50, taken from the sums and not from the rates.
SumyFakturyZakupu Sumy(const std::vector<PozycjaFakturyZakupu>& linie) {
    SumaKwot netto, brutto;
    for (const PozycjaFakturyZakupu& l : linie) {
        netto.dodaj(LiczbaZPozycji(l.WartoscNetto, Pusty::Zero, std::nothrow).value_or(0));
        brutto.dodaj(LiczbaZPozycji(l.WartoscBrutto, Pusty::Zero, std::nothrow).value_or(0));
    }
    return {FormatujLiczbe(netto.wartosc(), u"#######0.00"),
            FormatujLiczbe(brutto.wartosc() - netto.wartosc(), u"######0.00"), TekstLiczby(brutto.wartosc())};
}

std::vector<std::optional<std::size_t>> TowaryLinii(const std::vector<Towar>& towary,
                                                    const std::vector<PozycjaFakturyZakupu>& linie) {
    return DopasujLinie(towary, linie);
}
std::vector<std::optional<std::size_t>> TowaryLinii(const TowaryWZapisie& towary,
                                                    const std::vector<PozycjaFakturyZakupu>& linie) {
    return DopasujLinie(towary, linie);
}

QString Ilosc(double ilosc) { return FormatujLiczbe(ZaokraglijKwote(ilosc), u"#####0.00"); }

// A failure does not leave as an exception of type Blad from the reads guarded here: missing
// groups or goods leave their part empty, and a missing invoice returns a state with an empty file
// name.
StanEdytoraZakupu Wczytaj(AppState& stan, const QString& plik, Dialogs& d, const StanEdytoraZakupu* poprzedni,
                          const QStringList* slownik) {
    StanEdytoraZakupu e;
    stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaZakupu;
    e.wgBrutto = stan.tryby.VatOdBrutto;
    e.wpisDoBazy = HaslaStanowiskaIAdministratoraRowne(stan.dostep.HasloStanowiska, stan.dostep.HasloAdministratora);
    if (poprzedni) {
        e.grupy = poprzedni->grupy;
        // The editor's own price mode is carried on, even if the global setting has changed since.
        e.wgBrutto = poprzedni->wgBrutto;
    } else {
        try {
            e.grupy = CzytajTabeleGrup(stan);
        } catch (const Blad&) {
            d.Komunikat(QStringLiteral("Błąd zbioru grup towarowych !"), Przyciski::OK, Ikona::Krytyczna);
        }
    }
    // The last group of the table becomes the current one in the shared grid state.
    if (!e.grupy.empty()) {
        stan.siatka.NumerGrupy = QString::number(e.grupy.back().numer);
        stan.siatka.NazwaGrupyTowarowej = e.grupy.back().nazwa;
    }

    OdczytFakturyZakupu odczyt;
    try {
        // A name of the wrong form is refused before a path is made from it and ends in the same
        // message as a missing file.
        if (!NazwaFakturyZakupu(plik)) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), plik);
        odczyt = CzytajFaktureZakupu(PlikEdytora(stan, plik));
    } catch (const Blad&) {
        d.Komunikat(QStringLiteral("Brak faktury zakupu !"), Przyciski::OK, Ikona::Krytyczna);
        return e;
    }
    e.plik = plik;
    e.faktura = std::move(odczyt.faktura);
    e.czesciowy = odczyt.urwany;
    if (e.czesciowy && !e.faktura.pozycje.empty()) e.faktura.pozycje.pop_back();  // the cut line is not shown
    for (std::size_t i = 0; i < e.faktura.pozycje.size(); ++i) {
        std::optional<WierszZakupu> w = WierszLinii(e.faktura.pozycje[i], static_cast<int>(i) + 1, e.wgBrutto);
        // Lines from the first unreadable one on are dropped, so that row i always belongs to line
        // i. If the third of five lines fails, i is 2 and two lines and two rows remain.
        if (!w) {
            e.czesciowy = true;
            e.faktura.pozycje.resize(i);
            break;
        }
        e.wiersze.push_back(std::move(*w));
    }
    PrzekazDostawce(stan, e.faktura);
    Naglowek(e, stan);
    // Runs after the cut, so the totals cover just the lines shown.
    e.sumy = Sumy(e.faktura.pozycje);
    if (e.czesciowy)
        d.Komunikat(QStringLiteral("Faktura zakupu ") + plik + QStringLiteral(" jest uszkodzona - odczytano ") +
                        QString::number(e.wiersze.size()) + QStringLiteral(" pozycji. ") + kCzesciowa,
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));

    // A dictionary handed over by the caller spares reading the goods file.
    if (slownik) {
        e.slownik = *slownik;
        return e;
    }
    try {
        const OdczytRekordow<Towar> odczyt = CzytajTowary(CzytajPlik(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary)));
        e.slownik = SlownikTowarow(odczyt.rekordy);
    } catch (const Blad&) {
        // Without a goods file only the dictionary stays empty.
    }
    return e;
}

}  // namespace CzesciEdytoraZakupu

// The whole name must fit, letter case included: "Fz240300017.dat" does, "fz240300017.dat" or a
// name with a folder before it does not.
bool NazwaFakturyZakupu(const QString& plik) {
    static const QRegularExpression wzor(QStringLiteral("^Fz[0-9]{9}\\.dat$"));
    return wzor.match(plik).hasMatch();
}

// Header items 2 to 11 into the supplier hand-over group, and each line's supplier into SkrotKontrahenta.
void PrzekazDostawce(AppState& stan, const PlikFakturyZakupu& f) {
    PrzekazanieKontrahenta& k = stan.kontrahent;
    const NaglowekFakturyZakupu& h = f.naglowek;
    k.NazwaKontrahenta = h.NazwaKontrahenta.tekst();
    k.NazwaKontrahentaCd = h.NazwaKontrahentaCd.tekst();
    k.NipKontrahenta = h.Nip.tekst();
    k.KodPocztaKontrahenta = h.KodPoczta.tekst();
    k.MiejscowoscKontrahenta = h.Miejscowosc.tekst();
    k.UlicaKontrahenta = h.Ulica.tekst();
    k.NumerDomuKontrahenta = h.NrDomu.tekst();
    k.NumerLokaluKontrahenta = h.NrLokalu.tekst();
    // Of the lines' suppliers the last one remains; the header's short name is used when there are
    // no lines.
    k.SkrotKontrahenta = f.pozycje.empty() ? h.SkrotKontrahenta.tekst() : f.pozycje.back().Kontrahent.tekst();
    k.RodzajKontrahenta = h.RodzajKontrahenta.tekst();
}

// Codes are three characters long, so "MK " needs its blank; Naglowek keeps it by cutting the text
// with left(3).
std::optional<QString> OpisTypuZakupuPrzyOtwarciu(const QString& typ) {
    if (typ == u"FZV") return QStringLiteral("Faktura zakupu krajowa");
    if (typ == u"MPP") return QStringLiteral("Mechanizm płatnosci podzielonej");
    if (typ == u"VRR") return QStringLiteral("Faktura zakupu od rolnika");
    if (typ == u"IMP") return QStringLiteral("Faktura zakupu z importu");
    if (typ == u"WEW") return QStringLiteral("Dokument wewnetrzny");
    if (typ == u"MK ") return QStringLiteral("Faktura metoda kasowa");
    return std::nullopt;
}

std::optional<QString> OpisTypuZakupuPoWyborze(const QString& typ) {
    QString opis;
    if (typ == u"FZV") opis = QStringLiteral("Faktura zakupu krajowa");
    else if (typ == u"MPP") opis = QStringLiteral("Mechanizm platnosci podzielonej");
    else if (typ == u"VRR") opis = QStringLiteral("Faktura zakupu od rolnika");
    else if (typ == u"IMP") opis = QStringLiteral("Faktura zakupu z importu");
    else if (typ == u"WEW") opis = QStringLiteral("Dokument wewnetrzny");
    else if (typ == u"MK ") opis = QStringLiteral("Metoda Kasowa");
    else return std::nullopt;
    // Shorter descriptions are filled with blanks; the longest, "Mechanizm platnosci podzielonej",
    // has exactly 31 characters.
    return opis.leftJustified(31, u' ');
}

StanEdytoraZakupu WczytajEdytorZakupu(AppState& stan, const QString& plik, Dialogs& d) {
    return Wczytaj(stan, plik, d, nullptr, nullptr);
}

// Counts the goods lines up to and including `indeks`; an index past the end counts them all.
int PorzadkowaTowaru(const std::vector<PozycjaFakturyZakupu>& linie, std::size_t indeks) {
    int n = 0;
    for (std::size_t i = 0; i <= indeks && i < linie.size(); ++i)
        if (Towarowa(linie[i])) ++n;
    return n;
}

std::optional<std::size_t> TowarLinii(const std::vector<Towar>& towary, const PozycjaFakturyZakupu& linia, int porzadkowa) {
    // Dopasuj returns one entry per line given, so front() exists even when no record fits.
    return Dopasuj(towary, {{&linia, porzadkowa}}).front();
}
std::optional<std::size_t> TowarLinii(const TowaryWZapisie& towary, const PozycjaFakturyZakupu& linia, int porzadkowa) {
    return Dopasuj(towary, {{&linia, porzadkowa}}).front();
}
