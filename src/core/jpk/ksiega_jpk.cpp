/*
 * Supplies what JPK writers working from the month book share: conversions of book fields, checks
 * of the REGON and the working date, and one common run. WykonajJpkZKsiegi takes the particular
 * file's behaviour as callbacks in PisarzKsiegiJpk: firm check, head rules and body. It asks and
 * checks first, then reads the book, makes the body, copies the head and saves the joined text.
 */
#include "core/jpk/ksiega_jpk.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/clock.h"

// A day that is no number or lies outside the month gives the first of the month, so "31" in April
// becomes 1 April. Only the year and month of miesiac are used.
QDate DataWpisuJpk(const QDate& miesiac, const Item& dzien) {
    const QDate pierwszy(miesiac.year(), miesiac.month(), 1);
    const std::optional<int> d = LiczbaCalkowita(dzien.tekst());
    if (!d || *d < 1 || *d > pierwszy.daysInMonth()) return pierwszy;
    return QDate(pierwszy.year(), pierwszy.month(), *d);
}

// An empty field counts as zero grosze.
std::int64_t GroszePolaKsiegi(const Item& pole) { return GroszeKwoty(LiczbaDokumentu(pole, Pusty::Zero)); }

// An empty REGON is accepted and returned as an empty text; only nullopt means refusal. Spaces and
// hyphens are removed first, so "123-456-785" passes as nine digits.
std::optional<QString> RegonJpk(const QString& regon, Dialogs& dialogs) {
    QString r = regon;
    r.remove(u' ').remove(u'-');
    bool cyfry = true;
    for (QChar c : r) cyfry = cyfry && c >= u'0' && c <= u'9';
    if (r.isEmpty() || (cyfry && (r.size() == 9 || r.size() == 14))) return r;
    dialogs.Komunikat(QStringLiteral("REGON firmy ") + regon.trimmed() +
                          QStringLiteral(" nie ma 9 ani 14 cyfr. Popraw dane firmy i wykonaj plik JPK ponownie."),
                      Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Dane firmy"));
    return std::nullopt;
}

// Tells the user itself when the date is bad, so a caller only has to stop on an empty result.
std::optional<OkresJpk> OkresDatyListy(const AppState& stan, Dialogs& dialogs) {
    auto okres = OkresJpk::ZDaty(stan.data.DataListy);
    if (!okres)
        dialogs.Komunikat(QStringLiteral(" Data listy ") + stan.data.DataListy +
                              QStringLiteral(" nie jest poprawną datą - plik JPK nie został zapisany."),
                          Przyciski::OK, Ikona::Krytyczna);
    return okres;
}

namespace {
// The steps the error box names.
enum KrokJpk { KrokKsiegi = 3, KrokGlowy = 5, KrokCiala = 6, KrokZapisu = 9 };

QString NieZapisano(const PisarzJpk& p) {
    return QStringLiteral(" - plik ") + p.nazwa + QStringLiteral(" nie został zapisany.");
}
}  // namespace

WynikJpk WykonajJpkZKsiegi(const AppState& stan, Dialogs& dialogs, const Clock& zegar, const PisarzKsiegiJpk& p,
                          const PunktPrzepisania& przedZamiana) {
    WynikJpk wynik;
    DialogiJpk d(dialogs, wynik.komunikaty);
    const std::optional<QString> cel = PytajOCel(p.pisarz, d);
    if (!cel) return wynik;
    const DaneFirmyJpk firma = KopiaDanychFirmy(stan);
    if (!p.sprawdzFirme(firma, d)) return wynik;
    // The rules may refuse by returning nothing, and get the dialogs to say why; this function
    // adds no message.
    const auto reguly = p.reguly(*cel, CzasWytworzenia(stan.data.DataListy, zegar), firma, d);
    if (!reguly) return wynik;

    const QString katalogFirmy = KatalogFirmy(stan);
    int krok = KrokKsiegi;
    try {
        const PlikiKsiegiMiesiecznej ksiega =
            KsiegaMiesiecznaDnia(katalogFirmy, stan.data.DataListy, stan.parametry.OkresZmianyUkladu);
        const auto odczyt = CzytajKsiegeMiesiecznaCala(CzytajPlikJesliJest(ksiega.plik), ksiega.liczbaPol);
        // A partly readable book is refused whole, since a register made from its first records
        // would look complete.
        if (!odczyt.caly()) {
            d.Komunikat(QStringLiteral(" Plik księgi %1 nie czyta się w całości od pozycji %2")
                                .arg(ksiega.plik.nazwa())
                                .arg(odczyt.rekordPrzerwania) +
                            NieZapisano(p.pisarz),
                        Przyciski::OK, Ikona::Krytyczna);
            return wynik;
        }
        // The body comes before the head, so a month without matching rows ends with its own
        // message before the template is touched.
        krok = KrokCiala;
        const std::optional<QByteArray> cialo = p.cialo(odczyt.rekordy);
        if (!cialo) {
            d.Komunikat(p.brakWierszy + NieZapisano(p.pisarz), Przyciski::OK, Ikona::Informacja);
            return wynik;
        }
        krok = KrokGlowy;
        LinieXml plik;
        // Room for the body plus a margin for the head, to avoid regrowing the buffer.
        plik.rezerwuj(cialo->size() + 4096);
        if (!SkopiujGlowe(p.pisarz, katalogFirmy, *reguly, AdresSchemJpk(stan), plik, d)) return wynik;
        plik.dopisz(*cialo);
        krok = KrokZapisu;
        wynik.sciezka = ZapiszPlikJpk(p.pisarz, katalogFirmy, plik.tresc(), przedZamiana).pelna();
        wynik.zapisano = true;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, WzorBleduJpk());
        return wynik;
    }
    d.Komunikat(p.zapisano + wynik.sciezka, Przyciski::OK, Ikona::Informacja);
    return wynik;
}
