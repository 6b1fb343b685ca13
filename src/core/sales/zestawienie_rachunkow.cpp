/*
 * Lists the sales invoices of a month or a year as grid rows with totals, and turns a clicked row
 * back into an invoice file and the window for it. A listing takes each month's number range from
 * the numbering table, reads the file of each number, values it and adds the result to integer
 * sums that become text at the end. The opening gives a row to a missing or unreadable invoice,
 * while the refresh skips a missing one and stops at an unreadable one. Both leave customer values
 * in AppState. Column 1 is parsed again on a click, so its form, "00012/05", has to stay.
 */
#include "core/sales/zestawienie_rachunkow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/zaokraglenia.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_w_folderze.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/klient.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/otwarcie_edytora.h"
#include "core/sales/pozycje_faktury.h"

#include <algorithm>
#include <optional>

namespace {
namespace K = KolumnaZestawienia;
namespace E = KolumnaEdytora;

// Ten and six blanks, as wide as the date and the rate that the valuation cuts from a currency
// block.
const QString kBezDaty(10, u' ');
const QString kBezKursu(6, u' ');

// Amounts are carried as whole hundredths and divided by 100 only to make text, so 1205 is shown
// as 12 and 05 hundredths.
QString Wzor(std::int64_t grosze) { return FormatujLiczbe(static_cast<double>(grosze) / 100.0, u"######0.00"); }
QString Zwykla(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }

// The kind letter of header item 12: the older kind numbers 1 to 8 by their letters, whoever wrote them.
QString LiteraKindu(const Item& pole) {
    // The range is checked before the cast, so LiteraRodzaju receives nothing but 1 to 8; a 9 or a
    // text that is no number gives an empty kind.
    const QString t = pole.tekst().trimmed();
    const std::optional<int> n = LiczbaCalkowita(t);
    if (!n || *n < 1 || *n > 8) return {};
    return LiteraRodzaju(static_cast<RodzajFaktury>(*n));
}

// A cell of an amount negated, in the grid's pattern; a cell that is no number stays for the valuation to stop at.
void Zaneguj(QString& komorka) {
    const QString t = komorka.trimmed();
    if (t.isEmpty() || !JestLiczbaRegionalna(t)) return;
    komorka = FormatujLiczbe(-LiczbaRegionalna(t), u"######0.00");
}

// Ends the valuation with a type mismatch error; the opening turns it into a "Błąd w fakturze "
// row, the refresh into its closing message.
[[noreturn]] void BladWartosci(const QString& opis) { throw Blad(NumerBledu::NiezgodnoscTypu, opis); }

QString MiesiacTekst(int m) { return QString::number(m).rightJustified(2, u'0'); }

// A year of four digits.
std::optional<int> Rok(const QString& tekst) { return LiczbaZCyfr(tekst.trimmed(), 4, 4); }
// A month box: empty for the whole year (0), or 1 to 12 in one or two digits.
std::optional<int> MiesiacPola(const QString& tekst) {
    // Two results must be kept apart: 0 is a valid answer for the whole year, an empty optional is
    // bad input such as 13.
    const QString t = tekst.trimmed();
    if (t.isEmpty()) return 0;
    const std::optional<int> m = LiczbaZCyfr(t, 1, 2);
    if (!m || *m < 1 || *m > 12) return std::nullopt;
    return m;
}

// It only shows the message; the caller has to return by itself.
void Odmowa(Dialogs& dialogs, const QString& tekst) {
    dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw !"));
}

// The invoice files of a listing, each read as its whole path under the firm folder resolves, the folder that holds
// them looked up once instead of for every file.
PlikiPodFolderem PlikiFaktur(const AppState& stan, int rok) {
    // January and number 1 serve only to name the folder; the real month and number come with each
    // CzytajPlikFaktury call.
    return PlikiPodFolderem(KatalogFirmy(stan), SciezkaPlikuFaktury(QDate(rok, 1, 1), 1));
}
OdczytPlikuWFolderze CzytajPlikFaktury(const PlikiPodFolderem& pliki, int rok, int miesiac, int numer) {
    return pliki.czytaj(SciezkaPlikuFaktury(QDate(rok, miesiac, 1), numer));
}

// The table of the year, made when missing.
TabelaNumeracji TabelaRoku(const AppState& stan, int rok, bool utworz) {
    // The table covers the whole year, so January is enough to find it; 2024 is passed as "24".
    // Without `utworz` the table is only read, so a refresh for another year doesn't make one.
    const MiejsceNumeru m =
        MiejsceNumeruMiesiaca(stan, RodzajNumeru::FakturaSprzedazy, QString::number(rok).right(2), 1);
    if (utworz) return OtworzTabeleNumeracji(m, stan);
    return CzytajTabeleNumeracji(CzytajPlik(m.tabela), true, m.tabela);
}

// The row of a valued invoice; the opening and the refreshed listing show some cells in their own forms.
WierszZestawienia WierszFaktury(const NaglowekFaktury& h, const WartoscFaktury& w, const QString& kol0,
                                const QString& miesiac, bool otwarcie) {
    WierszZestawienia r;
    r[K::NrKol] = kol0;
    r[K::NrFaktury] = h.NumerFaktury.tekst() + u'/' + miesiac;
    r[K::DataFaktury] = h.DataSprzedazy.tekst();
    r[K::Nazwisko] = h.Nazwisko.tekst();
    r[K::Imie] = h.Imie.tekst();
    r[K::Nip] = h.Nip.tekst();
    r[K::Netto] = otwarcie ? Zwykla(w.netto) : Wzor(w.netto);
    r[K::Vat] = Zwykla(w.vat);
    r[K::Brutto] = Wzor(w.brutto);
    // For an invoice without euro the opening writes 0 and blanks, while the refreshed listing
    // leaves these three cells empty.
    if (w.wEuro) {
        r[K::Euro] = Zwykla(w.euro);
        r[K::DataKursu] = w.dataKursu;
        r[K::Kurs] = w.kurs;
    } else if (otwarcie) {
        r[K::Euro] = QStringLiteral("0");
        r[K::DataKursu] = kBezDaty;
        r[K::Kurs] = kBezKursu;
    }
    r[K::Rodzaj] = w.rodzaj;
    return r;
}

// The row of an invoice that is missing ("Brak faktury ") or cannot be read ("Błąd w fakturze "); its
// number and date from the header when that was read.
WierszZestawienia WierszBraku(int numer, const QString& miesiac, const QString& opis, const NaglowekFaktury* h) {
    WierszZestawienia r;
    r[K::NrKol] = u' ' + QString::number(numer);
    // Without a header the number comes from the range being listed, so the row still names the
    // invoice that was looked for.
    r[K::NrFaktury] = (h ? h->NumerFaktury.tekst() : NumerDokumentuTekst(numer)) + u'/' + miesiac;
    if (h) r[K::DataFaktury] = h->DataSprzedazy.tekst();
    r[K::Nazwisko] = opis + r[K::NrFaktury];
    r[K::Netto] = QStringLiteral("0");
    r[K::Vat] = QStringLiteral("0");
    r[K::Brutto] = Wzor(0);
    r[K::Euro] = QStringLiteral("0");
    r[K::DataKursu] = kBezDaty;
    r[K::Kurs] = kBezKursu;
    return r;
}

// The sums of the rows' values.
struct Sumy {
    // Whole grosze and euro cents, so adding many rows brings no rounding drift. The euro sum is
    // separate: those invoices are also in the other three sums, converted to PLN.
    std::int64_t netto = 0, vat = 0, brutto = 0, euro = 0;
    void dodaj(const WartoscFaktury& w) {
        netto += w.netto;
        vat += w.vat;
        brutto += w.brutto;
        euro += w.euro;
    }
    void pokaz(Zestawienie& z) const {
        z.lbRazemNetto = Wzor(netto);
        z.LbRazemVAT = Wzor(vat);
        z.LbRazemBrutto = Wzor(brutto);
        z.lbRazemWaluta = Zwykla(euro);
    }
};

// The invoice file read whole: a file that ends inside a record is an error, and so is one that could not be read.
PlikFaktury CzytajCala(OdczytPlikuWFolderze& plik, std::optional<NaglowekFaktury>& naglowek) {
    // The bytes are moved out of `plik`, so call this once for each file read.
    OdczytFaktury o = CzytajFakture(std::move(plik.bajtyPliku()));
    // The header is handed out before the error below is thrown, so that the caller's error row
    // can still show number and date. A file cut before its first line gives none, as its header
    // may itself be incomplete.
    if (!o.urwany || !o.faktura.pozycje.empty()) naglowek = o.faktura.naglowek;
    if (o.urwany) BladUrwanegoPliku(plik.plik.sciezka);
    return std::move(o.faktura);
}

bool Pasuje(const NaglowekFaktury& h, const FiltrZestawienia& f, const QString& nip) {
    // The two filters are alternatives: an invoice passes when either the name or the NIP fits,
    // and with both boxes empty each one passes. `nip` must already have gone through OczyscNip,
    // since the invoice's own NIP is cleaned before the comparison.
    if (f.txtNazwaLubSkrot.isEmpty() && f.txtNIPK.isEmpty()) return true;
    if (!f.txtNazwaLubSkrot.isEmpty() &&
        (h.Skrot.tekst() + h.Nazwisko.tekst()).toUpper().contains(f.txtNazwaLubSkrot.toUpper()))
        return true;
    if (!f.txtNIPK.isEmpty()) {
        QString n = h.Nip.tekst();
        OczyscNip(n);
        if (n == nip) return true;
    }
    return false;
}

}  // namespace

bool KorektaPozycji(const NaglowekFaktury& h) { return h.Adnotacja.tekst().startsWith(u"Korekta pozycji"); }

std::size_t LiniePrzedKorekta(const PlikFaktury& f) {
    // With 6 lines a flag of 3 agrees, as 3 * 2 = 6; a flag of 4 would need 8 lines, so half of 6
    // is taken instead. The result never exceeds the number of lines, which keeps the negating
    // loop of the valuation inside its rows.
    const std::size_t linie = f.pozycje.size();
    const QString n = f.naglowek.ZnacznikiFaktury.tekst().mid(1, 2).trimmed();
    const std::optional<int> przed = LiczbaCalkowita(n);
    if (przed && *przed >= 0 && static_cast<std::size_t>(*przed) * 2 == linie) return static_cast<std::size_t>(*przed);
    return linie / 2;
}

const std::array<QString, KolumnaZestawienia::Liczba>& NaglowkiZestawienia() {
    // The order must follow the KolumnaZestawienia indexes, as must the widths below. The array is
    // built once, so the returned reference stays valid.
    static const std::array<QString, K::Liczba> n = {
        QStringLiteral("Nr.kol"),         QStringLiteral("Nr.Faktury"),        QStringLiteral("DataFaktur"),
        QStringLiteral("Nazwa firmy(Nazwisko)"), QStringLiteral("Nazwa firmy(Imie)"), QStringLiteral(" NIP      "),
        QStringLiteral("Wartość Netto"),  QStringLiteral("Wartość VAT"),       QStringLiteral("Wartość Brutto"),
        QStringLiteral("W tym EUR"),      QStringLiteral("Data kursu"),        QStringLiteral("Kurs NBP"),
        QStringLiteral("RodzajF")};
    return n;
}

int SzerokoscKolumnyZestawienia(int kolumna) {
    static const int s[K::Liczba] = {550, 950, 1050, 2500, 2000, 1400, 1200, 1000, 1200, 1000, 900, 800, 600};
    return kolumna >= 0 && kolumna < K::Liczba ? s[kolumna] : 0;
}

WartoscFaktury WycenFaktureZestawienia(const PlikFaktury& f, const AppState& stan) {
    const NaglowekFaktury& h = f.naglowek;
    std::vector<WierszEdytora> wiersze;
    wiersze.reserve(f.pozycje.size());
    for (const PozycjaFaktury& p : f.pozycje) {
        WierszEdytora w = CenyWierszaEdytora(p);
        // A line without its gross price: the net price and its rate, not rounded.
        if (!w[E::CenNetSp].isEmpty() && w[E::CenBrSp].isEmpty()) {
            // A net price of 10 at a rate of 23 gives 10 + 10 * 23 / 100 = 12.3. The check comes
            // first so that a bad price is reported with the name of its goods.
            const QString netto = w[E::CenNetSp].trimmed();
            if (!JestLiczbaRegionalna(netto)) BladWartosci(QStringLiteral("Cena netto nie jest liczbą: ") + p.Nazwa.tekst());
            const double n = LiczbaRegionalna(netto);
            w[E::CenBrSp] = TekstLiczby(n + n * StawkaPozycji(w[E::Vat]) / 100);
        }
        wiersze.push_back(std::move(w));
    }
    // A line correction is worth what it changes: its lines before the correction count negated.
    if (KorektaPozycji(h)) {
        // If 5 pieces at 10 are corrected to 3, the lines count as -5 and 3, and the invoice is
        // worth -20. The quantity is negated, not the price, and it must happen before the rows
        // are valued.
        const std::size_t przed = LiniePrzedKorekta(f);
        for (std::size_t i = 0; i < przed; ++i) Zaneguj(wiersze[i][E::Ilosc]);
    }
    const QString znaczniki = h.ZnacznikiFaktury.tekst();
    // The invoice's own flag decides whether VAT is counted from gross, but only when the flags
    // have their full 13 characters; otherwise the current program setting applies.
    const bool odBrutto = znaczniki.size() == 13 ? znaczniki[0] != u'0' : stan.tryby.VatOdBrutto;
    const WycenaFaktury wycena = WartoscPozycji(wiersze, odBrutto, stan.parametry);
    if (wycena.brakCeny)
        BladWartosci(QStringLiteral("Cena lub ilość nie jest liczbą: ") + f.pozycje[*wycena.brakCeny].Nazwa.tekst());

    WartoscFaktury w;
    w.netto = wycena.netto;
    w.vat = wycena.vat;
    w.brutto = wycena.brutto;
    w.rodzaj = LiteraKindu(h.RodzajDokumentu);
    // The last line's block speaks for the whole invoice: characters 0-2 are the currency, 3-12
    // the date of the rate, 13-18 the rate. An invoice without lines has no block and stays in
    // PLN.
    const QString blok = f.pozycje.empty() ? QString() : f.pozycje.back().BlokWaluty.tekst();
    if (blok.left(3) == u"EUR") {
        w.wEuro = true;
        w.kurs = blok.mid(13, 6);
        w.dataKursu = blok.mid(3, 10);
        // A blank rate leaves 1, so the amounts pass unconverted.
        double kurs = 1;
        if (!w.kurs.trimmed().isEmpty()) {
            const QString k = w.kurs.trimmed();
            if (!JestLiczbaRegionalna(k, Kropka::JakPrzecinek)) BladWartosci(QStringLiteral("Kurs waluty nie jest liczbą: ") + w.kurs);
            kurs = LiczbaRegionalna(k, Kropka::JakPrzecinek);
        }
        // Must be taken before the next lines overwrite net and gross with their PLN values.
        w.euro = blok.endsWith(u"01") ? w.netto : w.brutto;
        // Net and VAT are converted and rounded separately, and gross is their sum, so the three
        // always agree. Net 10.00 and VAT 2.30 at 4.30 give 43.00 and 9.89, hence 52.89.
        w.netto = GroszeKwoty(KwotaZaokraglona(kurs * static_cast<double>(w.netto) / 100.0));
        w.vat = GroszeKwoty(KwotaZaokraglona(kurs * static_cast<double>(w.vat) / 100.0));
        w.brutto = w.netto + w.vat;
    }
    return w;
}

Zestawienie OtworzZestawienieRachunkow(AppState& stan, Dialogs& dialogs) {
    stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaSprzedazy;
    stan.dokument.MagazynDokumentu = stan.wlasna.SymbolMagazynu;
    Zestawienie z;
    const QString data = stan.data.DataListy.trimmed();
    // The month is read from the fourth and fifth characters and the year from the last four, as
    // in 15-05-2024.
    z.txtMM = data.mid(3, 2);
    z.txtRok = data.right(4);
    z.rok = z.txtRok;
    Sumy sumy;
    // Puts zeros into the totals, so that an early return still gives a complete, empty register.
    sumy.pokaz(z);
    const std::optional<int> rok = Rok(z.txtRok);
    const std::optional<int> miesiac = MiesiacPola(z.txtMM);
    // A blank month, which the refresh takes as the whole year, is refused here because the
    // opening lists a single month.
    if (!rok || !miesiac || *miesiac == 0) {
        Odmowa(dialogs, QStringLiteral("Data pracy nie wskazuje miesiąca zestawienia: ") + data);
        return z;
    }
    int pierwszy = 0, ostatni = 0;
    try {
        const TabelaNumeracji t = TabelaRoku(stan, *rok, true);
        pierwszy = t.miesiac(*miesiac).poczatkowy();
        ostatni = t.miesiac(*miesiac).koncowy();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 6, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisIPlik});
        return z;
    }
    const QString mm = MiesiacTekst(*miesiac);
    const PlikiPodFolderem pliki = PlikiFaktur(stan, *rok);
    // Both ends belong to the range; when the last number is below the first, no row is made.
    for (int n = pierwszy; n <= ostatni; ++n) {
        OdczytPlikuWFolderze faktura = CzytajPlikFaktury(pliki, *rok, *miesiac, n);
        if (!faktura.plik.jestPlikiem) {
            z.wiersze.push_back(WierszBraku(n, mm, QStringLiteral("Brak faktury "), nullptr));
            continue;
        }
        // Declared outside the try so that the handler can use a header read before the failure.
        std::optional<NaglowekFaktury> h;
        try {
            const PlikFaktury f = CzytajCala(faktura, h);
            stan.klient.WybranyWiersz = Calkowita(LiczbaNaPoczatku(f.naglowek.NrRekorduKlienta.tekst(), Przecinek::KonczyLiczbe));
            const WartoscFaktury w = WycenFaktureZestawienia(f, stan);
            z.wiersze.push_back(WierszFaktury(f.naglowek, w, u' ' + QString::number(n), mm, true));
            // Reached only after valuation succeeded, so an invoice with an error row adds nothing
            // to the totals.
            sumy.dodaj(w);
        } catch (const Blad&) {
            z.wiersze.push_back(WierszBraku(n, mm, QStringLiteral("Błąd w fakturze "), h ? &*h : nullptr));
        }
    }
    sumy.pokaz(z);
    stan.klient.Waluta = QStringLiteral("PLN");
    return z;
}

bool PokazZmianyZestawienia(AppState& stan, const FiltrZestawienia& filtr, Zestawienie& z, Dialogs& dialogs) {
    const std::optional<int> rok = Rok(filtr.txtRok);
    const std::optional<int> miesiac = MiesiacPola(filtr.txtMM);
    // Both boxes are checked before `z` or the state is touched, so a refusal leaves the shown
    // register intact.
    if (!rok) {
        Odmowa(dialogs, QStringLiteral("Rok zestawienia wpisz czterema cyframi (RRRR) !"));
        return false;
    }
    if (!miesiac) {
        Odmowa(dialogs, QStringLiteral("Miesiąc zestawienia wpisz liczbą od 1 do 12 lub zostaw puste !"));
        return false;
    }
    QString nip = filtr.txtNIPK;
    OczyscNip(nip);
    stan.klient.NipZnormalizowany = nip;
    z.txtMM = filtr.txtMM;
    z.txtRok = filtr.txtRok;
    z.rok = QString::number(*rok);
    // The old rows go before anything is read, so after a failure the grid holds only rows of the
    // new listing.
    z.wiersze.clear();
    Sumy sumy;
    // Kept outside the try for the message; it stays empty until the first invoice is looked up,
    // so a failure in reading the table shows no file name.
    Sciezka plik;
    try {
        const TabelaNumeracji t = TabelaRoku(stan, *rok, false);
        const PlikiPodFolderem pliki = PlikiFaktur(stan, *rok);
        for (int m = 1; m <= 12; ++m) {
            if (*miesiac != 0 && *miesiac != m) continue;
            const QString mm = MiesiacTekst(m);
            for (int n = t.miesiac(m).poczatkowy(); n <= t.miesiac(m).koncowy(); ++n) {
                OdczytPlikuWFolderze faktura = CzytajPlikFaktury(pliki, *rok, m, n);
                plik = faktura.plik.sciezka;
                if (!faktura.plik.jestPlikiem) continue;
                std::optional<NaglowekFaktury> h;
                const PlikFaktury f = CzytajCala(faktura, h);
                stan.klient.WybranyWiersz = Calkowita(LiczbaNaPoczatku(f.naglowek.NrRekorduKlienta.tekst(), Przecinek::KonczyLiczbe));
                // The filter comes after reading but before valuation: a bad price in an invoice
                // that doesn't match is passed over, while a file cut short stops the listing
                // whether it matches or not.
                if (!Pasuje(f.naglowek, filtr, nip)) continue;
                const WartoscFaktury w = WycenFaktureZestawienia(f, stan);
                // The first column counts the rows shown, unlike the opening, where it is the
                // invoice number.
                z.wiersze.push_back(WierszFaktury(f.naglowek, w, u' ' + QString::number(z.wiersze.size() + 1), mm, false));
                sumy.dodaj(w);
            }
        }
    } catch (const Blad& b) {
        stan.klient.Waluta = QStringLiteral("PLN");
        // The rows so far stay; the totals, which would not be the month's, keep their texts.
        dialogs.Komunikat(QStringLiteral("Zestawienie przerwane - błąd nr ") + QString::number(b.numer()) + u' ' +
                              OpisBledu(b.numer()) + (plik.pusta() ? QString() : u' ' + plik.nazwa()),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Zestawienie niepełne !"));
        return false;
    }
    sumy.pokaz(z);
    stan.klient.Waluta = QStringLiteral("PLN");
    return true;
}

std::optional<FakturaWiersza> FakturaZWiersza(const AppState& stan, const QString& rok, const QString& kolumna1,
                                              Dialogs& dialogs) {
    const std::optional<int> r = Rok(rok);
    const QString k = kolumna1.trimmed();
    // The length is tested first, so the index 5 and the loop below stay inside the text. The test
    // for codes above 127 is needed because isDigit also accepts digits of other scripts.
    bool cyfry = k.size() == 8 && k[5] == u'/';
    for (int i = 0; cyfry && i < 8; ++i)
        if (i != 5 && (!k[i].isDigit() || k[i].unicode() > 127)) cyfry = false;
    const int miesiac = cyfry ? LiczbaCalkowita(k.right(2)).value_or(0) : 0;
    if (!r || !cyfry || miesiac < 1 || miesiac > 12) {
        Odmowa(dialogs, QStringLiteral("To nie jest numer faktury zestawienia: ") + kolumna1 + u' ' + rok);
        return std::nullopt;
    }
    // "00012/05" gives number 12 and month 5. The path is only worked out here; whether the file
    // exists is for the caller to check.
    FakturaWiersza f;
    f.rok = *r;
    f.miesiac = miesiac;
    f.numer = LiczbaCalkowita(k.left(5)).value_or(0);
    const QDate data(f.rok, f.miesiac, 1);
    f.plikDokumentu = NazwaPlikuFaktury(data, f.numer);
    f.plik = ZnajdzSciezke(KatalogFirmy(stan), SciezkaPlikuFaktury(data, f.numer));
    return f;
}

OknoZZestawienia OtworzFaktureZZestawienia(AppState& stan, const QString& rok, const QString& kolumna1, Dialogs& dialogs) {
    // The placeholder of a month without invoices.
    if (kolumna1.left(5) == u"00000") return OknoZZestawienia::Zadne;
    const std::optional<FakturaWiersza> f = FakturaZWiersza(stan, rok, kolumna1, dialogs);
    if (!f) return OknoZZestawienia::Zadne;
    if (!f->plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Brak takiej faktury"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Wybierz inną "));
        return OknoZZestawienia::Zadne;
    }
    NaglowekFaktury h;
    std::vector<Klient> klienci;
    try {
        const OdczytFaktury o = CzytajFakture(f->plik);
        // A file cut after at least one line still opens, since only the header is needed here,
        // although the listings treat it as an error.
        if (o.urwany && o.faktura.pozycje.empty()) return OknoZZestawienia::Zadne;  // not even the header
        h = o.faktura.naglowek;
        const Sciezka plikKlientow = PlikKlientow(KatalogFirmy(stan));
        // Without a customers file the list stays empty and the defaults below remain.
        if (plikKlientow.istniejePlik()) klienci = CzytajKlientow(plikKlientow).rekordy;
    } catch (const Blad&) {
        return OknoZZestawienia::Zadne;
    }
    // The state is written only from here on, after all reading succeeded, so each earlier return
    // leaves it as it was.
    stan.dokument.PlikDokumentu = f->plikDokumentu;
    stan.dokument.MagazynDokumentu = stan.wlasna.SymbolMagazynu;
    stan.klient.WybranyWiersz = Calkowita(LiczbaNaPoczatku(h.NrRekorduKlienta.tekst(), Przecinek::KonczyLiczbe));
    // Another customer's country, currency or PESEL never passes to the invoice's windows.
    stan.klient.KrajKlienta.clear();
    stan.klient.Waluta = QStringLiteral("PLN");
    stan.klient.PeselKlienta.clear();
    // The customer is matched by the joined name and first name, exactly as written; when several
    // share them, the first in the file is taken.
    const QString klucz = h.Nazwisko.tekst() + h.Imie.tekst();
    for (const Klient& k : klienci)
        if (k.NazwiskoKl.tekst() + k.ImieKl.tekst() == klucz) {
            stan.klient.KrajKlienta = k.KRAJ.tekst();
            stan.klient.Waluta = k.WalutaKL.tekst();
            stan.klient.PeselKlienta = k.PeselKl.tekst();
            break;
        }
    return KorektaPozycji(h) ? OknoZZestawienia::KorektaPozycji : OknoZZestawienia::Edytor;
}
