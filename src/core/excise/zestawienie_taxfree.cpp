// The TAX FREE register, its printout, the row click and the deletion (zestawienie_taxfree.h).
#include "core/excise/zestawienie_taxfree.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/pliki.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_tax_free.h"
#include "core/excise/tax_free.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_w_folderze.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/records/klient.h"

#include <QDate>
#include <memory>
#include <vector>

namespace {

namespace K = KolumnaTaxFree;
// Two fixed decimals. Columns and sums formatted with this show grosze; those built with
// TekstLiczby do not follow it.
const QString kWzorKwoty = QStringLiteral("######0.00");
const QString kTytulZestawienia = QStringLiteral("Zestawienie TAXFREE");

struct Okres {
    // A month of 0 stands for the whole year and comes out of OkresZPol only when its `rok`
    // argument is true.
    int miesiac = 0, rok = 0;
};
// The month box (1 to 12, or with `rok` allowed empty or 0 for the whole year) and the four-digit year.
std::optional<Okres> OkresZPol(const QString& txtMM, const QString& txtRok, bool rok, Dialogs& dialogs) {
    const QString mm = txtMM.trimmed();
    // An empty box becomes 0 only where a whole year is allowed; elsewhere it goes to the digit
    // reader, which needs at least one digit, and is refused.
    const std::optional<int> m = mm.isEmpty() && rok ? std::optional<int>(0) : LiczbaZCyfr(mm, 1, 2);
    const std::optional<int> r = LiczbaZCyfr(txtRok.trimmed(), 4, 4);
    // The month is tested for presence before it is compared. With `rok` false, "0" and "13" are
    // both refused; with `rok` true "0" passes and "13" still does not.
    if (!m || *m > 12 || (*m == 0 && !rok) || !r) {
        dialogs.Komunikat(QStringLiteral(" Podaj miesiąc 1 do 12 i rok czterema cyframi (RRRR) ! "), Przyciski::OK,
                          Ikona::Wykrzyknik, kTytulZestawienia);
        return std::nullopt;
    }
    return Okres{*m, *r};
}

// Pads with a zero to two digits, so month 3 reads "03" and 12 stays "12".
QString Mies(int m) { return QStringLiteral("%1").arg(m, 2, 10, QChar(u'0')); }

QString LiteraDokumentu(const Item& rodzaj) {
    // The range is checked before the cast, because a number outside 1 to 8 has no kind to cast
    // to; such a document gets an empty letter.
    const int r = Calkowita(rodzaj.tekst(), Zaokraglenie::OdZera);
    return r >= 1 && r <= 8 ? LiteraRodzaju(static_cast<RodzajFaktury>(r)) : QString();
}

// The month's range of numbers as the table holds it: items 2 and 3, the highest number a name carries.
std::pair<int, int> Zakres(const TabelaNumeracji& t, int miesiac) {
    const MiesiacNumeracji& r = t.miesiac(miesiac);
    // A negative first number is raised to 0, and the upper limit also bounds how many documents
    // CzytajNumery reads for one month.
    return {std::max(r.poczatkowy(), 0), std::min(r.koncowy(), NajwyzszyNumerTaxFree)};
}

// The sums of a listing in grosze.
struct Sumy {
    // The PLN sums go through SumaKwot, while the euro sum is a plain double, so its last digits
    // depend on the order of adding.
    SumaKwot netto, vat, brutto;
    double euro = 0;
    void ustaw(ZestawienieTaxFree& z) const {
        z.lbRazemNetto = FormatujLiczbe(netto.wartosc(), kWzorKwoty);
        z.LbRazemVAT = FormatujLiczbe(vat.wartosc(), kWzorKwoty);
        z.LbRazemBrutto = FormatujLiczbe(brutto.wartosc(), kWzorKwoty);
        z.lbRazemWaluta = TekstLiczby(euro);
    }
};

// A listed document read and valued; the row's columns 2 to 12 (and 13) filled.
enum class StanPlikuTaxFree { Brak, Blad, Wyceniony };
struct Dokument {
    // `w` holds real values only in the state Wyceniony. In the state Blad `plik` may be filled,
    // when reading succeeded but valuing did not, or be left empty.
    StanPlikuTaxFree stan = StanPlikuTaxFree::Brak;
    PlikFaktury plik;
    WartoscTaxFree w;
};
// Turns the bytes of one file into a valued document and reports failure through the state rather
// than an exception, since it runs on pool threads. The bytes are moved out of `plik`, so the
// caller must not read them again.
Dokument Czytaj(const AppState& stan, OdczytPlikuWFolderze& plik) {
    Dokument d;
    if (!plik.plik.jestPlikiem) return d;
    // The failure state is set before the work starts and replaced only at the very end, so a
    // truncated file, a document that cannot be valued and a thrown error all leave it standing.
    d.stan = StanPlikuTaxFree::Blad;
    try {
        OdczytFaktury o = CzytajFakture(std::move(plik.bajtyPliku()));
        if (o.urwany) return d;
        d.plik = std::move(o.faktura);
        const std::optional<WartoscTaxFree> w = WycenTaxFree(stan, d.plik);
        if (!w) return d;
        d.w = *w;
        d.stan = StanPlikuTaxFree::Wyceniony;
    } catch (const Blad&) {
    }
    return d;
}

// The row's columns of a valued document.
void WypelnijWiersz(WierszZestawieniaTaxFree& r, const Dokument& d, bool filtrowane) {
    const NaglowekFaktury& h = d.plik.naglowek;
    auto& c = r.kolumny;
    c[K::DataFaktur] = h.DataSprzedazy.tekst();
    c[K::Nazwisko] = h.Nazwisko.tekst();
    c[K::Imie] = h.Imie.tekst();
    c[K::Nip] = h.Nip.tekst();
    // The filtered listing shows net with two fixed decimals, the opening one as the plain text of
    // the number; VAT and gross are made alike in both.
    c[K::Netto] = filtrowane ? FormatujLiczbe(d.w.netto, kWzorKwoty) : TekstLiczby(d.w.netto);
    c[K::Vat] = TekstLiczby(d.w.vat);
    c[K::Brutto] = FormatujLiczbe(d.w.brutto, kWzorKwoty);
    if (d.w.euro) {
        // Net, VAT and gross above are already in PLN here; this column keeps the part in euro
        // that the document was settled in.
        c[K::WTymEUR] = TekstLiczby(d.w.czescEuro);
        c[K::DataKursu] = d.w.dataKursu;
        c[K::KursNBP] = d.w.kurs;
    } else if (!filtrowane) {
        // The opening listing fills the currency columns of a PLN document with a zero and with
        // blanks as wide as the date (10) and the rate (6); the filtered one leaves them empty.
        c[K::WTymEUR] = QStringLiteral("0");
        c[K::DataKursu] = QString(10, u' ');
        c[K::KursNBP] = QString(6, u' ');
    }
    c[K::RodzajF] = LiteraDokumentu(h.RodzajDokumentu);
    // The filtered listing has 13 columns, so this fourteenth one stays empty there.
    if (!filtrowane) c[K::NrFakturyS] = h.NumerFaktury.tekst();
}

// A valued document's values added to the listing's sums, in the order of its rows.
void DodajDoSum(const Dokument& d, Sumy& s) {
    s.netto.dodaj(d.w.netto);
    s.vat.dodaj(d.w.vat);
    s.brutto.dodaj(d.w.brutto);
    s.euro += d.w.czescEuro;
}

// Puts the message in the surname column, which the printout also shows, so a missing or
// unreadable document stays visible in the register.
void WierszBledu(WierszZestawieniaTaxFree& r, const QString& tekst) {
    r.kolumny[K::Nazwisko] = tekst;
    // The zeros are for display; such a row is not passed to DodajDoSum.
    r.kolumny[K::Netto] = r.kolumny[K::Vat] = r.kolumny[K::Brutto] = QStringLiteral("0");
}

// The documents' folder, found once for a listing; a document's file in it read as ZnajdzSciezke finds the whole
// name (none for a number no name is made of).
FolderPlikow FolderDokumentow(const AppState& stan) {
    // Month, year and number serve here only to get a well-formed name. Everything after its last
    // backslash is dropped, which relies on the folder being the same for all documents.
    const std::optional<QString> nazwa = SciezkaPlikuTaxFree(1, 2000, 0);
    return FolderPlikow(KatalogFirmy(stan), QStringView(*nazwa).first(nazwa->lastIndexOf(u'\\')));
}
OdczytPlikuWFolderze PlikDokumentu(const FolderPlikow& folder, int miesiac, int rok, int numer) {
    const std::optional<QString> nazwa = SciezkaPlikuTaxFree(miesiac, rok, numer);
    if (!nazwa) return {};
    // The folder is already fixed, so only the part after the last backslash is looked up in it.
    return folder.czytaj(QStringView(*nazwa).sliced(nazwa->lastIndexOf(u'\\') + 1));
}

// The documents of numbers `od` to `do_` of a month, each found, read, valued and its row made by `wiersz(n, numer)`
// on a thread of the pool, in number order; the listings then take them up one after another as reading them in
// turn does: the rows' counts and the sums are theirs.
struct DokumentNumeru {
    Sciezka plik;
    Dokument d;
    WierszZestawieniaTaxFree r;
    // Set by the filtered listing's callback and read when its rows are merged; the opening
    // listing leaves it false and does not look at it.
    bool wybrany = false;  // the filter takes it
};
template <class Wiersz>
std::vector<DokumentNumeru> CzytajNumery(const AppState& stan, int miesiac, int rok, int od, int do_, const Wiersz& wiersz) {
    // From 5 to 7 gives three elements, from 5 to 4 gives none. The vector has its full size
    // before the threads start, so no element moves while they write.
    std::vector<DokumentNumeru> wynik(static_cast<std::size_t>(std::max(do_ - od + 1, 0)));
    const FolderPlikow folder = FolderDokumentow(stan);
    // The threads share `wynik`, but an index writes its own element only, so no lock is needed.
    // The callback must keep to that too: it may change the element it is given and only read what
    // it captures.
    NaWatkach(wynik.size(), 8, [&](std::size_t a, std::size_t b) {
        for (std::size_t i = a; i < b; ++i) {
            DokumentNumeru& n = wynik[i];
            // The index decides the number, not the order in which threads finish: with `od` 5,
            // element 3 is document 8.
            const int numer = od + static_cast<int>(i);
            OdczytPlikuWFolderze plik = PlikDokumentu(folder, miesiac, rok, numer);
            n.plik = plik.plik.sciezka;
            n.d = Czytaj(stan, plik);
            // Number and month are set before the callback runs, because it builds the row's texts
            // from them.
            n.r.numer = numer;
            n.r.miesiac = miesiac;
            wiersz(n);
        }
    });
    return wynik;
}

}  // namespace

// Sums the lines first and converts the sums afterwards, so rounding to PLN happens once per
// document and not once per line. An empty result makes Czytaj mark the document as faulty.
std::optional<WartoscTaxFree> WycenTaxFree(const AppState& stan, const PlikFaktury& f) {
    WartoscTaxFree w;
    const bool odNetto = TrybOdNettoTaxFree(stan, f.naglowek);
    // The start of the annotation text is what makes a document a correction; the sign of the
    // lines below depends on it.
    const bool korekta = f.naglowek.Adnotacja.tekst().startsWith(u"Korekta pozycji do faktury");
    SumaKwot netto, vat, brutto;
    for (const PozycjaFaktury& p : f.pozycje) {
        PozycjaTaxFree v;
        try {
            v = PrzeliczPozycjeTaxFree(p, odNetto);
        } catch (const Blad&) {
            // One line that cannot be valued rejects the whole document, so a partial sum does not
            // reach the register.
            return std::nullopt;
        }
        // Only the lines of a correction marked "FS" are negated. An "FS" line of 100.00 net and
        // another line of 80.00 give -20.00; in a document that is no correction both would count
        // as plus.
        const double znak = korekta && p.ZnacznikPozycji.tekst().startsWith(u"FS") ? -1 : 1;
        netto.dodaj(znak * v.netto);
        vat.dodaj(znak * v.vat);
        brutto.dodaj(znak * v.brutto);
    }
    w.netto = netto.wartosc();
    w.vat = vat.wartosc();
    w.brutto = brutto.wartosc();
    // Without lines the values are zero and there is no currency block to read; the call of back()
    // below depends on this check.
    if (f.pozycje.empty()) return w;
    // The last line's block decides currency and rate for the whole document. It holds the
    // currency in characters 0 to 2, the date in 3 to 12 and the rate in 13 to 18; its last two
    // characters give the settlement.
    const QString blok = f.pozycje.back().BlokWaluty.tekst();
    if (blok.left(3) != u"EUR") return w;
    w.euro = true;
    w.dataKursu = blok.mid(3, 10);
    w.kurs = blok.mid(13, 6);
    // The row shows the rate as stored, so the trimming and the change to a decimal comma are done
    // on a copy.
    QString kurs = w.kurs.trimmed();
    KropkaNaPrzecinek(kurs);
    // A blank, unreadable, zero or negative rate leaves nothing to convert with, so the document
    // counts as faulty instead of being summed in euro.
    if (!JestLiczbaRegionalna(kurs) || LiczbaRegionalna(kurs) <= 0) return std::nullopt;
    const double k = LiczbaRegionalna(kurs);
    // Must come before the assignments below, which overwrite net and gross with PLN amounts.
    w.czescEuro = blok.right(2) == u"01" ? w.netto : w.brutto;
    // Net and VAT are each rounded to grosze and gross is their sum, so the three columns agree.
    // At a rate of 4.325, net 10.10 gives 43.68 and VAT 2.32 gives 10.03, so gross is 53.71, while
    // converting 12.42 directly would give 53.72.
    const std::int64_t gn = GroszeKwoty(ZaokraglijKwote(k * w.netto)), gv = GroszeKwoty(ZaokraglijKwote(k * w.vat));
    w.netto = static_cast<double>(gn) / 100.0;
    w.vat = static_cast<double>(gv) / 100.0;
    w.brutto = static_cast<double>(gn + gv) / 100.0;
    return w;
}

// Checks the period, takes the number range from the numbering table, reads the documents on the
// pool and then adds them up in number order. It makes one row per number of the range, whether or
// not the document exists.
std::optional<ZestawienieTaxFree> ListujTaxFree(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                                Dialogs& dialogs) {
    const std::optional<Okres> o = OkresZPol(txtMM, txtRok, false, dialogs);
    if (!o) return std::nullopt;
    ZestawienieTaxFree z;
    z.miesiac = o->miesiac;
    z.rok = o->rok;
    std::pair<int, int> zakres;
    try {
        // The table is chosen by the last two digits of the year, "24" for 2024.
        const MiejsceNumeru m = MiejsceNumeruMiesiaca(stan, RodzajNumeru::TaxFree, QString::number(z.rok).right(2), z.miesiac);
        zakres = Zakres(OtworzTabeleNumeracji(m, stan), z.miesiac);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna, .tytul = kTytulZestawienia});
        return std::nullopt;
    }
    Sumy s;
    // The upper end is never below the lower one, so at least one number is read: a table month
    // holding first 1 and last 0 still gives a row for number 1.
    std::vector<DokumentNumeru> dokumenty =
        CzytajNumery(stan, z.miesiac, z.rok, zakres.first, std::max(zakres.first, zakres.second), [&](DokumentNumeru& n) {
            WierszZestawieniaTaxFree& r = n.r;
            // The first column holds the document's own number here; in the filtered listing it is
            // a running count.
            r.kolumny[K::NrKol] = u' ' + QString::number(r.numer);
            r.kolumny[K::NrTAXFREE] = NumerDokumentuTekst(r.numer);
            if (n.d.stan == StanPlikuTaxFree::Brak) {
                // Returning now leaves the row's path empty, which the row click and the deletion
                // take as a document without a file.
                WierszBledu(r, QStringLiteral("Brak faktury %1/").arg(r.numer) + txtMM);
                return;
            }
            r.plik = n.plik.pelna();
            if (n.d.stan == StanPlikuTaxFree::Blad) WierszBledu(r, QStringLiteral("Błąd w fakturze ") + n.plik.pelna() + u'/' + txtMM);
            else WypelnijWiersz(r, n.d, false);
        });
    for (DokumentNumeru& n : dokumenty) {
        // Faulty and missing documents keep their rows but add nothing to the sums.
        if (n.d.stan == StanPlikuTaxFree::Wyceniony) DodajDoSum(n.d, s);
        z.wiersze.push_back(std::move(n.r));
    }
    s.ustaw(z);
    return z;
}

// Walks one month or all twelve, reading a month's documents on the pool before merging them in
// order. The callback decides which documents are chosen and fills their rows; the loop after it
// numbers them, sums them and decides where the listing ends.
std::optional<ZestawienieTaxFree> ListujTaxFreeFiltr(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                                     const QString& nazwa, const QString& nip, Dialogs& dialogs) {
    const std::optional<Okres> o = OkresZPol(txtMM, txtRok, true, dialogs);
    if (!o) return std::nullopt;
    ZestawienieTaxFree z;
    z.miesiac = o->miesiac;
    z.rok = o->rok;
    z.filtrowane = true;
    TabelaNumeracji t;
    try {
        // Month 1 is enough to find the table, since the one table supplies the ranges of all
        // twelve months below.
        const MiejsceNumeru m = MiejsceNumeruMiesiaca(stan, RodzajNumeru::TaxFree, QString::number(z.rok).right(2), 1);
        // A missing table is not made here, unlike in the opening listing. The result has no rows,
        // and its sums are empty texts, not "0.00".
        if (!m.tabela.istniejePlik()) return z;
        t = CzytajTabeleNumeracji(CzytajPlik(m.tabela), true, m.tabela);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna, .tytul = kTytulZestawienia});
        return std::nullopt;
    }
    // With a working date of 15-05-2024, the year 2024 gives a limit of 6, 2023 gives 13, which no
    // month reaches, and 2025 gives 1, so the first missing document ends it. An invalid date also
    // gives 13.
    const QDate dzien = QDate::fromString(stan.data.DataListy.trimmed(), QStringLiteral("dd-MM-yyyy"));
    // From which month a missing document ends the listing: past the working month of the working year.
    const int koniec = !dzien.isValid() ? 13 : z.rok < dzien.year() ? 13 : z.rok == dzien.year() ? dzien.month() + 1 : 1;
    // Cleaned in the same way as the document's NIP in the callback, so that the two texts can be
    // compared as equal.
    QString szukanyNip = nip;
    OczyscNip(szukanyNip);
    const QString szukanaNazwa = nazwa.trimmed();
    Sumy s;
    // Counts the listed documents that have a file, faulty ones included.
    int licznik = 0;
    for (int p = 1; p <= 12; ++p) {
        if (z.miesiac != 0 && z.miesiac != p) continue;
        const std::pair<int, int> zakres = Zakres(t, p);
        // The whole month is read before its first row is looked at, so when the listing ends
        // inside a month the rest of that month's results are dropped.
        std::vector<DokumentNumeru> dokumenty =
            CzytajNumery(stan, p, z.rok, zakres.first, std::max(zakres.first, zakres.second), [&](DokumentNumeru& n) {
                WierszZestawieniaTaxFree& r = n.r;
                // The month is added to the number because numbers can repeat from month to month
                // in a listing of a year.
                r.kolumny[K::NrTAXFREE] = NumerDokumentuTekst(r.numer) + u'/' + Mies(p);
                if (n.d.stan == StanPlikuTaxFree::Brak) {
                    WierszBledu(r, QStringLiteral("Brak TAXFREE ") + r.kolumny[K::NrTAXFREE]);
                    return;
                }
                const NaglowekFaktury& h = n.d.plik.naglowek;
                QString nipDokumentu = h.Nip.tekst();
                OczyscNip(nipDokumentu);
                // Name and NIP are alternatives: when both are given, a match of either one is
                // enough. The name has to equal the whole short name or surname, so "Kowal" does
                // not find "Kowalski".
                n.wybrany = (szukanaNazwa.isEmpty() && szukanyNip.isEmpty()) ||
                            (!szukanaNazwa.isEmpty() && (szukanaNazwa.compare(h.Skrot.tekst().trimmed(), Qt::CaseInsensitive) == 0 ||
                                                         szukanaNazwa.compare(h.Nazwisko.tekst().trimmed(), Qt::CaseInsensitive) == 0)) ||
                            (!szukanyNip.isEmpty() && szukanyNip == nipDokumentu);
                // A faulty document is listed whatever the filter says, since its header may not
                // have been read; a valued one that does not match is left without a filled row.
                if (n.d.stan == StanPlikuTaxFree::Wyceniony && !n.wybrany) return;
                r.plik = n.plik.pelna();
                if (n.d.stan == StanPlikuTaxFree::Blad) WierszBledu(r, QStringLiteral("Błąd w fakturze ") + n.plik.pelna() + u'/' + Mies(p));
                else WypelnijWiersz(r, n.d, true);
            });
        for (DokumentNumeru& n : dokumenty) {
            WierszZestawieniaTaxFree& r = n.r;
            if (n.d.stan == StanPlikuTaxFree::Brak) {
                // Missing documents of earlier months become rows; from the limit on, the first
                // gap ends the whole listing. The sums must be written out before this return as
                // well.
                if (p >= koniec) {
                    s.ustaw(z);
                    return z;
                }
                // A missing document shows the count so far without raising it: after two
                // documents it reads 2, and the next one found reads 3.
                r.kolumny[K::NrKol] = u' ' + QString::number(licznik);
                z.wiersze.push_back(std::move(r));
                continue;
            }
            // Repeats the callback's condition, because the row of such a document was left
            // unfilled there.
            if (n.d.stan == StanPlikuTaxFree::Wyceniony && !n.wybrany) continue;
            r.kolumny[K::NrKol] = u' ' + QString::number(++licznik);
            if (n.d.stan == StanPlikuTaxFree::Wyceniony) DodajDoSum(n.d, s);
            z.wiersze.push_back(std::move(r));
        }
    }
    s.ustaw(z);
    return z;
}

// Checks the row's file again, rereads the document for the customer's names and looks those up
// among the firm's customers. The listing itself is not changed.
std::optional<DokumentWiersza> DokumentWierszaTaxFree(const AppState& stan, const ZestawienieTaxFree& z, int wiersz,
                                                      Dialogs& dialogs) {
    if (wiersz < 0 || wiersz >= static_cast<int>(z.wiersze.size())) return std::nullopt;
    const WierszZestawieniaTaxFree& r = z.wiersze[static_cast<std::size_t>(wiersz)];
    // A row whose number begins with five zeros opens nothing and gives no message.
    if (r.kolumny[K::NrTAXFREE].startsWith(u"00000")) return std::nullopt;
    // The file may have gone since the listing was made, so a filled path is not enough.
    if (r.plik.isEmpty() || !Sciezka(r.plik).istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Brak takiej faktury"), Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Wybierz inną "));
        return std::nullopt;
    }
    DokumentWiersza d;
    d.plik = r.plik;
    d.numer = r.numer;
    try {
        const OdczytFaktury o = CzytajFakture(Sciezka(r.plik));
        // Surname and first name are joined without a separator and compared as stored, with
        // regard to case and blanks; the customer's key below must be built in the same way.
        const QString klucz = o.faktura.naglowek.Nazwisko.tekst() + o.faktura.naglowek.Imie.tekst();
        const Sciezka klienci = PlikKlientow(KatalogFirmy(stan));
        // Without the customers' file, or without a match in it, the defaults of DokumentWiersza
        // stay and the document still opens.
        if (klienci.istniejePlik()) {
            for (const Klient& k : CzytajKlientow(klienci).rekordy) {
                if (k.NazwiskoKl.tekst() + k.ImieKl.tekst() != klucz) continue;
                d.kraj = k.KRAJ.tekst();
                d.pesel = k.PeselKl.tekst();
                d.waluta = k.WalutaKL.tekst();
                break;
            }
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna, .tytul = kTytulZestawienia});
        return std::nullopt;
    }
    return d;
}

namespace {

// The widths between the bars are 4, 10, 10, 25, 10, 8, 11, 9, 10 and 8. The header, the dashes,
// the rows and the totals line follow them, so a change of one column has to be made in all of
// these.
const QString kRownosciTaxFree = QStringLiteral(
    "|====|==========|==========|=========================|==========|========|===========|=========|==========|========|");
const QString kKreskiTaxFree = QStringLiteral(
    "|----|----------|----------|-------------------------|----------|--------|-----------|---------|----------|--------|");

// Sends the listing as it stands, without reading a document again. An error thrown on the way is
// left to DrukujZestawienieTaxFree, which cancels the printout.
void DrukujTaxFreeZestawienie(const ZestawienieTaxFree& z, const AppState& stan, Printer& d) {
    const QString m = stan.druk.MarginesWydruku;
    d.Linia(QString());
    d.Czcionka(QStringLiteral("Courier New"), 8, false, false);
    d.Linia(QString());
    // A whole year prints as "2024", a single month as "03-2024".
    const QString okres = z.miesiac == 0 ? QString::number(z.rok) : Mies(z.miesiac) + u'-' + QString::number(z.rok);
    d.Linia(m + QStringLiteral("    Zestawienie TAXFREE za miesiąc ") + okres + QStringLiteral("     ") + stan.firma.SkrotFirmy);
    d.Linia(m + QStringLiteral("    -----------------------------------------------   "));
    d.Linia(QString());
    d.Linia(m + kRownosciTaxFree);
    d.Linia(m + QStringLiteral("|L.P.|NR.TAXFREE|DataTAXFRE|Nazwa Klienta            |wart.netto|wart.VAT|wart.brutto|"
                               "w tym EUR|Data Kursu|Kurs NBP|"));
    d.Linia(m + kRownosciTaxFree);
    int i = 0;
    for (const WierszZestawieniaTaxFree& w : z.wiersze) {
        const auto& c = w.kolumny;
        // The printout numbers its rows itself from 1, because the listing's first column may hold
        // a document number or repeat a count.
        d.Linia(m + QStringLiteral("| ") + FormatLiczby3(++i) + u'|' + DoLewej(c[K::NrTAXFREE], 10) + u'|' +
                DoLewej(c[K::DataFaktur], 10) + u'|' + DoLewej(c[K::Nazwisko], 25) + u'|' + DoPrawej(c[K::Netto], 10) + u'|' +
                DoPrawej(c[K::Vat], 8) + u'|' + DoPrawej(c[K::Brutto], 11) + u'|' + DoPrawej(c[K::WTymEUR], 9) + u'|' +
                DoPrawej(c[K::DataKursu], 10) + u'|' + DoPrawej(c[K::KursNBP], 8) + u'|');
        d.Linia(m + kKreskiTaxFree);
    }
    d.Linia(m + kRownosciTaxFree);
    // The first cell spans two columns, 4 + 1 + 10 = 15 characters, and the last one also two, 10
    // + 1 + 8 = 19, so the bars stay in line.
    d.Linia(m + QStringLiteral("|  Razem        |          |                         |") + DoPrawej(z.lbRazemNetto, 10) + u'|' +
            DoPrawej(z.LbRazemVAT, 8) + u'|' + DoPrawej(z.LbRazemBrutto, 11) + u'|' + DoPrawej(z.lbRazemWaluta, 9) +
            QStringLiteral("|                   |"));
    d.Linia(m + kRownosciTaxFree);
    d.Linia(QString());
    d.Linia(QString());
    d.Linia(m + QString(28, u'.'));
    d.Linia(m + QStringLiteral(" sporzadził w ") + stan.data.DataListy);
    d.Koniec();
}

}  // namespace

bool DrukujZestawienieTaxFree(const ZestawienieTaxFree& z, const AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // Declared outside the try block so that the handler can still reach a printout that was
    // already begun.
    std::unique_ptr<Printer> d;
    try {
        d = uslugi.nowyWydruk();
        DrukujTaxFreeZestawienie(z, stan, *d);
        return true;
    } catch (const Blad& b) {
        // The pointer is null when making the printout was itself what failed, and then there is
        // nothing to cancel.
        if (d) d->Anuluj();
        PokazBlad(uslugi.dialogs, b, 1, WzorBledu{.przedrostek = QStringLiteral(" Zestawienia TAXFREE nie wydrukowano ! Błąd nr "),
                                                  .dopisek = WzorBledu::Dopisek::OpisNumeru,
                                                  .ikona = Ikona::Krytyczna});
        return false;
    }
}

// Deletes the document and lowers the counter as one save. The result tells the caller whether to
// open the register again, not whether the deletion succeeded: a failed save also returns true.
bool UsunTaxFreeZZestawienia(const AppState& stan, const ZestawienieTaxFree& z, int wiersz, Dialogs& dialogs,
                             const ZapisWieluPlikow::PunktKroku& punkt) {
    if (wiersz < 0 || wiersz >= static_cast<int>(z.wiersze.size())) return false;
    const WierszZestawieniaTaxFree& r = z.wiersze[static_cast<std::size_t>(wiersz)];
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz usunąć TAXFREE nr ") + r.kolumny[K::NrTAXFREE], Przyciski::OKAnuluj,
                          Ikona::Brak, QStringLiteral("Usuwanie TAXFREE !")) != Odpowiedz::OK)
        return false;
    const Sciezka plik(r.plik);
    // Covers a row that had no file from the start as well as a file removed since the listing;
    // the counter is left alone in both cases.
    if (r.plik.isEmpty() || !plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Nie znaleziono już tej TAXFREE ! ") + r.kolumny[K::NrTAXFREE]);
        return true;
    }
    QString dataSprzedazy;
    bool cofniety = false;
    // The step goes into the error message: 1 for reading and taking the document, 2 for the
    // counter, the deletion and the commit.
    int krok = 1;
    try {
        // The date is needed for the reminder at the end, when the file no longer exists. Reading
        // it first also means that an unreadable document stops the deletion before the save
        // begins.
        dataSprzedazy = CzytajFakture(plik).faktura.naglowek.DataSprzedazy.tekst();
        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        if (punkt) zapis.ustawPunktKroku(punkt);
        zapis.wez(plik, 1);
        krok = 2;
        // The month comes from the row, since the listing's own month is 0 for a whole year.
        cofniety = CofnijNumer(zapis, stan, RodzajNumeru::TaxFree, QString::number(z.rok).right(2), r.miesiac, r.numer, 2);
        zapis.usun(plik);
        // The counter change and the deletion are committed together here, so an error raised
        // earlier ends in the message that nothing was deleted.
        zapis.zatwierdz();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, {.przedrostek = QStringLiteral(" TAXFREE nie została usunięta ! Błąd nr "),
                                     .dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
        return true;
    }
    dialogs.Komunikat(QStringLiteral(" Usunięto TAXFREE !!"));
    if (cofniety) dialogs.Komunikat(QStringLiteral(" Ostatnia TAXFREE - licznik TAXFREE pomniejszony !!"));
    // The day's takings are not touched by this deletion; the user has to correct them by hand,
    // and the title names the day.
    dialogs.Komunikat(QStringLiteral(" Usuń pozycje z faktury wpisane do utargu dnia ręcznie  !!"), Przyciski::OK,
                      Ikona::Informacja, QStringLiteral("Usuń pozycje z utargu dn ") + dataSprzedazy);
    return true;
}
