/*
 * Fills the grid of the base operations window from a goods file, works out the derived cells of
 * its rows, and searches and edits those rows in memory. A load makes one pass over the file's
 * bytes and keeps a small sketch per record; a row is made whole later, by reading its record
 * again from the same bytes at the place the sketch holds. The grid also remembers the bytes it
 * was filled from, so that it can tell whether the file still matches and can take in a single
 * appended record without a reload. Opening the window sets the program's modes and closing it
 * resets them, while a change of view loads another file into the same grid. An edit changes the
 * row and shows the save control; nothing here writes the rows to a file.
 */
#include "core/goods/siatka_bazowa.h"

#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/common/hasla.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/goods/pliki_towarowe.h"

#include <algorithm>
#include <cmath>

namespace {

namespace K = KolumnaBazowa;

// The field of the record a grid column shows; nullptr for the derived columns.
Item* PoleKolumny(Towar& t, int kolumna) {
    // The pointer leads into `t` itself, so ustaw writes through it and komorka reads through it;
    // it must not outlive the record.
    switch (kolumna) {
    case K::Nazwa: return &t.Nazwa;
    case K::Ilosc: return &t.Ilosc;
    case K::Vat: return &t.StawkaVat;
    case K::BruttoS: return &t.CenaBruttoSprzedazy;
    case K::NettoZak: return &t.CenaNettoZakupu;
    case K::Kontrahent: return &t.Dostawca;
    default: break;
    }
    // This relies on the columns from JMiar to Zapas having consecutive numbers that PoleRekordu
    // understands. A column added between them must have a field there too.
    if (kolumna >= K::JMiar && kolumna <= K::Zapas) return &PoleRekordu(t, kolumna);
    return nullptr;
}

// The value as the pattern "0.00" rounds it (halves away from zero on its 15-digit form); away from a half the
// plain rounding of the hundredths gives the same, without building the text.
double DoGroszyWzorem(double x) {
    // Two paths by the distance from a half: 12.344 gives 1234.4 hundredths, well away from a
    // half, and is rounded directly to 12.34. 1.005 gives a product just below 100.5, so plain
    // rounding would go down to 1.00; the text path sees the half and gives 1.01.
    const double setne = x * 100;
    const double reszta = std::abs(setne - std::trunc(setne));
    if (std::abs(reszta - 0.5) > 1e-6) return std::round(setne) / 100;
    return ZaokraglijFormatem(x);
}

void Komunikat(Dialogs& d, const QString& tekst, Ikona ikona = Ikona::Brak, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
}

// The messages of a row added without questions.
class NieMaDialogow : public Dialogs {
public:
    // Returns at once: OK for a message, an empty answer for the questions and pickers. Wylicz has
    // to be given a Dialogs, and an appended record must not stop the work to ask anything.
    Odpowiedz Komunikat(const QString&, Przyciski, Ikona, const QString&) override { return Odpowiedz::OK; }
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString WybierzPlik(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString WybierzFolder(const QString&, const QString&) override { return {}; }
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki&) override { return {}; }
};

// The derived cells of one record in a load variant, from its fields (Items, or views of a pass over the file).
template <class Pole>
void Wylicz(KomorkiWyliczone& w, const Pole& nr, const Pole& vat, const Pole& brutto, const Pole& netto,
            const Pole& iloscPole, WariantWczytania wariant, double& suma, Dialogs& dialogs) {
    const double v = LiczbaNaPoczatku(vat, Przecinek::KonczyLiczbe);  // 0 for "", "0", "np", "zw"
    const double g = LiczbaRegionalna(brutto, Niepoprawny::LiczbaNaPoczatku);
    const double p = LiczbaRegionalna(netto, Niepoprawny::LiczbaNaPoczatku);
    const double q = LiczbaRegionalna(iloscPole, Niepoprawny::LiczbaNaPoczatku);
    // The net sale price taken back out of the gross one: 123 at a rate of 23 gives 100. Each
    // variant below rounds it in its own way before showing it or deriving the margin.
    const double s = g * 100 / (100 + v);
    w.wariant = wariant;
    w.ilosc = q;
    w.nettoZakupu = p;
    w.brutto = 0;
    w.bruttoWzorem = w.ponizejKosztu = false;
    // The variants differ in their messages, in how the price and margin are rounded, and in how
    // the total is added up, so the same file can give slightly different figures in each. `suma`
    // is the caller's running total and is added to, never reset here.
    switch (wariant) {
    case WariantWczytania::Pierwsze: {
        // The gross price is judged by its bytes, empty or exactly "0", while the purchase price
        // below is judged by its parsed value.
        if (brutto.pusty() || brutto.wartoscBajty() == "0")
            Komunikat(dialogs, QStringLiteral("Nie ustalono ceny sprzedaży brutto dla poz. ") + nr.tekst(),
                      Ikona::Krytyczna, QStringLiteral("Błąd"));
        if (p == 0)
            Komunikat(dialogs, QStringLiteral("Nie ustalono ceny netto zakupu dla poz. ") + nr.tekst(),
                      Ikona::Krytyczna, QStringLiteral("Błąd"));
        // The margin comes from the net price as the grid shows it.
        w.nettoSpr = s;
        // A net price of 100 on a purchase price of 80 gives a margin of 25. With no positive
        // purchase price the margin is 0, which also avoids a division by zero.
        w.marza = p > 0 ? DoGroszyWzorem(s) / p * 100 - 100 : 0;
        // The number is kept together with bruttoWzorem, because komorka then formats it by the
        // pattern instead of showing the field's own text.
        w.brutto = g;
        w.bruttoWzorem = true;
        // The running total is rounded to a whole number after every record, not once at the end:
        // two records worth 10.4 give 10 and then 20, where the Widok variant would reach 20.8.
        suma = std::nearbyint(suma + q * p);
        break;
    }
    case WariantWczytania::Widok: {
        // The price is rounded to hundredths and narrowed to single precision first, and the
        // margin is then computed from that narrowed value, so the two cells belong together.
        const float sz = static_cast<float>(std::nearbyint(s * 100) / 100);
        w.nettoSpr = sz;
        w.marza = p > 0 ? sz / p * 100 - 100 : 0;
        // Compares the gross price with the purchase price plus tax, rounded to hundredths: bought
        // at 10 with a rate of 23 the limit is 12.30, so 12.29 is marked and 12.30 is not.
        w.ponizejKosztu = g < std::nearbyint(p * (1 + v / 100) * 100) / 100;
        suma += q * p;
        break;
    }
    case WariantWczytania::PoZapisie: {
        if (g == 0)
            Komunikat(dialogs, QStringLiteral("Brak ustalonej ceny sprzedazy dla poz.") + nr.tekst());
        const float sz = ZaokraglijKwote(s);
        w.nettoSpr = sz;
        w.marza = p > 0 ? ZaokraglijKwote(sz / p * 100 - 100) : 0;
        // The quantity is narrowed to single precision before the multiplication, unlike in the
        // other two variants, so this total can differ from theirs in the last digits.
        suma += static_cast<float>(q) * p;
        break;
    }
    }
}

}  // namespace

// The position in the list is the column's number, so a heading may be added or moved only
// together with the KolumnaBazowa constants and the widths below.
const QStringList& NaglowkiSiatkiBazowej() {
    static const QStringList n = {
        QStringLiteral("Nr kol"),     QStringLiteral("Nazwa towaru        "), QStringLiteral("Ilość"),
        QStringLiteral("NettoSpr"),   QStringLiteral("Vat"),                  QStringLiteral("BruttoS"),
        QStringLiteral("Marża"),      QStringLiteral("NettoZak"),             QStringLiteral("JMiar"),
        QStringLiteral("DataZakup"),  QStringLiteral("GrTowarow"),            QStringLiteral("CenaBrZak"),
        QStringLiteral("IlSprz"),     QStringLiteral("PKWiU"),                QStringLiteral("OsDtSp"),
        QStringLiteral("NrPozFak"),   QStringLiteral("NrFaktury"),            QStringLiteral("NrKatal/kod"),
        QStringLiteral(" Uwagi              "), QStringLiteral("Zapas"),       QStringLiteral("Kontrahent"),
        QStringLiteral("SortowanieWg")};
    return n;
}

int SzerokoscKolumnyBazowej(int kolumna) {
    // Matches the headings position by position. The fourth width, under NettoSpr, is 0, the same
    // value that a number outside the columns gets.
    static constexpr int s[K::Liczba] = {600,  5450, 900,  0,    400,  1000, 700,  1000, 500,  1100, 1800,
                                         1000, 600,  1500, 1000, 1000, 1700, 1700, 2000, 600,  1500, 2000};
    return kolumna >= 0 && kolumna < K::Liczba ? s[kolumna] : 0;
}

// Accepts eight digits whose last two, the percentage, lie between 1 and 99: "14181260" passes
// with 60, "14181200" is refused.
bool KodPrzecenyPoprawny(const QString& kod) {
    if (!LiczbaZCyfr(kod, 8, 8)) return false;
    const int procent = LiczbaCalkowita(kod.right(2)).value_or(0);
    return procent >= 1 && procent <= 99;
}

// Builds the code from a "dd-mm-yyyy" date by position: 2014, "05-12-2018" and 60 give "14" + "18"
// + "12" + "60", so "14181260". A percentage of 100 would come out as "00", which
// KodPrzecenyPoprawny refuses.
QString KodPrzeceny(int rokOdciecia, const QString& dataListy, int procent) {
    const auto dwie = [](int n) { return QStringLiteral("%1").arg(std::abs(n) % 100, 2, 10, QChar(u'0')); };
    return dwie(rokOdciecia) + dataListy.right(2) + dataListy.mid(3, 2) + dwie(procent);
}

// Gives a cell's text from the first source that has one: the text left by an edit, then the
// derived number in its format, then the record's own field. A column with none of these gives an
// empty text.
QString WierszBazowy::komorka(int kolumna) const {
    switch (kolumna) {
    case K::NrKol: return QString::number(nrKol);
    case K::NettoSpr:
        if (edycja && edycja->netto) return *edycja->netto;
        return FormatujLiczbe(nettoSpr, u"######0.00");
    case K::Marza:
        if (edycja && edycja->marza) return *edycja->marza;
        switch (wariant) {
        case WariantWczytania::Pierwsze: return FormatujLiczbeGrupowana(marza, u"####,0.00");
        case WariantWczytania::Widok: return FormatujLiczbe(marza, u"######0.00");
        case WariantWczytania::PoZapisie: break;
        }
        return FormatujLiczbe(marza, u"#####0.00");
    case K::BruttoS:
        // Once ustaw has cleared the flag, the break leads to the field's text below, so an edited
        // price is shown as it was set.
        if (bruttoWzorem) return FormatujLiczbe(brutto, u"######0.00");
        break;
    case K::SortowanieWg:
        // A sort key made for comparison as text: the price is padded to at least five whole
        // digits, so that 9.50 comes before 12.00, and the first ten characters of the name order
        // goods of equal price.
        return FormatujLiczbe(LiczbaRegionalna(rekord.CenaBruttoSprzedazy, Niepoprawny::LiczbaNaPoczatku), u"######00000.00") +
               rekord.Nazwa.tekst().left(10);
    default: break;
    }
    // The const is cast away because PoleKolumny also serves ustaw; the field is only read here.
    if (const Item* p = PoleKolumny(const_cast<Towar&>(rekord), kolumna)) return p->tekst();
    return {};
}

void WierszBazowy::ustaw(int kolumna, const QString& tekst) {
    switch (kolumna) {
    case K::NrKol: nrKol = LiczbaCalkowita(tekst).value_or(0); return;
    case K::NettoSpr:
    case K::Marza:
        // These two columns have no field in the record, so their new text lives in `edycja`, made
        // at the first such edit. The numbers nettoSpr and marza keep their derived values, and
        // komorka prefers the text.
        if (!edycja) edycja = std::make_unique<TekstyEdycji>();
        (kolumna == K::NettoSpr ? edycja->netto : edycja->marza) = tekst;
        return;
    case K::BruttoS: bruttoWzorem = false; break;
    default: break;
    }
    if (Item* p = PoleKolumny(rekord, kolumna)) *p = Item::Tekst(tekst);
    // The numeric copies of the quantity and the purchase price follow their fields, so code that
    // reads the numbers agrees with the cells after an edit.
    if (kolumna == K::Ilosc) ilosc = LiczbaRegionalna(rekord.Ilosc, Niepoprawny::LiczbaNaPoczatku);
    if (kolumna == K::NettoZak) nettoZakupu = LiczbaRegionalna(rekord.CenaNettoZakupu, Niepoprawny::LiczbaNaPoczatku);
}

// `miejsce` picks the sketch, and `wiersz` is the row's place in the grid. The line number comes
// from the latter, so it follows the grid's order even where that differs from the file's.
void ZrodloWierszyBazowych::zrob(WierszBazowy& w, std::uint32_t miejsce, std::size_t wiersz) const {
    const SzkicWierszaBazowego& s = szkice[miejsce];
    CzytnikPozycji c = czytnik->odPozycji(static_cast<qsizetype>(s.start));
    CzytajRekord(c, w.rekord);
    // Assigns just the base part, the derived cells worked out during the load; the record read
    // above stays untouched.
    static_cast<KomorkiWyliczone&>(w) = s;
    w.nrKol = static_cast<int>(wiersz) + 1;
}

// Answers no while the bytes are unknown. After a load of a missing file the known content is
// empty, so an empty file counts as matching.
bool SiatkaBazowa::aktualna(const QByteArray& bajtyPliku) const {
    return znane_ && bajty_.size() == bajtyPliku.size() && bajty_ == bajtyPliku;
}

bool SiatkaBazowa::aktualna(const BlokadaZapisu& plik) const { return znane_ && plik.trzyma(bajty_); }

void SiatkaBazowa::ustawBajty(const QByteArray& bajty) {
    bajty_ = bajty;
    znane_ = true;
}

bool SiatkaBazowa::dopisanoDoPliku(const QByteArray& bajtyPliku) {
    // The new content must begin with exactly the old bytes; any change inside them means that the
    // rows no longer describe the file.
    const bool poprzednie = znane_ && bajtyPliku.size() > bajty_.size() && bajtyPliku.startsWith(bajty_);
    OdczytRekordow<Towar> nowe;
    if (poprzednie) nowe = CzytajRekordy<Towar>(bajtyPliku.mid(bajty_.size()));
    // The added tail must hold exactly one whole record. Otherwise the known bytes are forgotten
    // and the rows are left alone, so aktualna answers no until the grid is loaded again.
    if (!poprzednie || nowe.urwany || nowe.rekordy.size() != 1) {
        bajty_.clear();
        znane_ = brakPliku_ = false;
        return false;
    }
    WierszBazowy w;
    w.rekord = std::move(nowe.rekordy.front());
    w.nrKol = liczbaWierszy() + 1;
    double suma = 0;
    NieMaDialogow brak;
    const Towar& t = w.rekord;
    // An appended row is worked out in the Widok variant whatever variant the grid was loaded in,
    // so its share of the total is added unrounded.
    Wylicz(w, t.Nr, t.StawkaVat, t.CenaBruttoSprzedazy, t.CenaNettoZakupu, t.Ilosc, WariantWczytania::Widok, suma, brak);
    sumaNetto += suma;
    wiersze_.push_back(std::move(w));
    ustawBajty(bajtyPliku);
    // A missing file left calosc_ false with the empty content known. The first record written
    // then passes the tests above as an addition to nothing, and the grid now holds the entire
    // file.
    if (brakPliku_) calosc_ = true;
    brakPliku_ = false;
    return true;
}

// Replaces the entire content of the grid. No bytes with a real path means a missing file; no
// bytes with an empty path is how the callers mark a failed read. In both cases the grid stays
// empty, and the highlighted columns are not touched.
void SiatkaBazowa::wczytaj(WidokBazowy widok, const QString& kod, const Sciezka& plik,
                           const std::optional<QByteArray>& bajty, WariantWczytania wariant, Dialogs& dialogs,
                           const std::function<void(int)>& postep) {
    widok_ = widok;
    kod_ = kod;
    plik_ = plik;
    wiersze_.clear();
    wybranyWiersz = 0;
    sumaNetto = 0;
    calosc_ = bajty.has_value();
    bajty_.clear();
    // A missing file is known to hold nothing: the first record the goods entry writes becomes the first row.
    znane_ = !bajty && !plik.pusta();
    brakPliku_ = znane_;
    if (!bajty) return;
    ustawBajty(*bajty);
    // One pass over the bytes reads each record's fields as views of the bytes: the derived cells are worked out
    // of them, and each row keeps them as a sketch and is made whole when it is asked for.
    auto zrodlo = std::make_shared<ZrodloWierszyBazowych>();
    zrodlo->szkice.reserve(MiejsceNaRekordy<Towar>(*bajty));
    // The source holds its own reader of the bytes, because the rows are made after this function
    // has returned; the pass below moves a separate one.
    zrodlo->czytnik = std::make_shared<const CzytnikPozycji>(*bajty);
    CzytnikPozycji czytnik = zrodlo->czytnik->odPozycji(0);
    const char* poczatek = czytnik.bajty().data();
    static constexpr int kPola[] = {1, 2, 4, 5, 6, 7};  // Nr names the record in a message
    int n = 0;
    // A record cut off at the end of the file is dropped and reported by the result, while the
    // whole ones before it are kept. Wylicz may show its messages during the pass, in the file's
    // order.
    const bool urwany = PrzejdzWybranePola(czytnik, kPola, LiczbaPol<Towar>(), RekordUrwany::Odrzuc,
                                           [&](qsizetype start, const WidokPozycji* v) {
        // v: the number, the name, the net purchase price, the rate, the quantity, the gross sale price
        ++n;
        SzkicWierszaBazowego& s = zrodlo->szkice.emplace_back();
        Wylicz(s, v[0], v[3], v[5], v[2], v[4], wariant, sumaNetto, dialogs);
        // The offset is where zrob will start reading this record again, so it is valid just for
        // the bytes held by this source.
        s.start = static_cast<std::uint32_t>(start);
        const QByteArrayView nazwa = v[1].wartoscBajty();
        // An empty view may have no address to subtract from, so an empty name gets offset 0 and
        // is recognised by its length.
        s.nazwaOd = nazwa.isEmpty() ? 0u : static_cast<std::uint32_t>(nazwa.data() - poczatek);
        s.nazwaDlugosc = static_cast<std::uint32_t>(nazwa.size());
        // Reports after every 1024th record to keep the cost low; the call after the pass gives
        // the final count.
        if (postep && (n & 1023) == 0) postep(n);
    });
    // The rows take over the source once the sketches are complete, and through a pointer to
    // const, so they cannot change afterwards.
    wiersze_ = WierszeBazowe(std::shared_ptr<const ZrodloWierszyBazowych>(std::move(zrodlo)));
    if (urwany) {
        calosc_ = false;
        // `n` counts the whole records, so the damaged one is the next: after 41 good records the
        // message names 42. The good rows stay in the grid, which is marked as incomplete.
        Komunikat(dialogs, QStringLiteral("Błąd wpisu pozycji ") + QString::number(n + 1), Ikona::Krytyczna,
                  QStringLiteral("Wykonaj Sortowanie!!"));
    }
    if (postep) postep(n);
    switch (wariant) {
    // A mask with one bit per column number, naming the columns the grid highlights; SzukajTowaru
    // clears it.
    case WariantWczytania::Pierwsze: wyroznione = (1u << K::Ilosc) | (1u << K::BruttoS); break;
    case WariantWczytania::Widok: wyroznione = (1u << K::Ilosc) | (1u << K::BruttoS); break;
    case WariantWczytania::PoZapisie: wyroznione = 1u << K::BruttoS; break;
    }
}

QString TytulWidoku(WidokBazowy widok, const QString& skrotFirmy) {
    switch (widok) {
    case WidokBazowy::Towary: return QStringLiteral("Bazy - Towary ") + skrotFirmy;
    case WidokBazowy::Pozostale: return QStringLiteral("Bazy - Pozostałe ") + skrotFirmy;
    case WidokBazowy::Przecenione: break;
    }
    return QStringLiteral("Towary - Przecenione ") + skrotFirmy;
}

QString NapisWidoku(WidokBazowy widok) {
    switch (widok) {
    case WidokBazowy::Towary: return QStringLiteral("TOWARY");
    case WidokBazowy::Pozostale: return QStringLiteral("POZOSTAŁE");
    case WidokBazowy::Przecenione: break;
    }
    return QStringLiteral("Przecenione");
}

int TrybWyboruWidoku(WidokBazowy widok) { return widok == WidokBazowy::Towary ? 1 : 5; }

// Nothing returned means that the window may open. That covers every state not listed here, the
// window's own sdOperacjeBazowe included.
std::optional<OdmowaBazowych> OdmowaOknaBazowego(StanDokumentu tryb) {
    switch (tryb) {
    case StanDokumentu::sdWyborTowaru:
        return OdmowaBazowych{QStringLiteral("Zamknij otwarty Wybór Towaru do sprzedaży paragonowej - sprzedaj na "
                                             "paragon, a nastepnie możesz kontynuować operacje bazowe!"),
                              QStringLiteral("Uwaga - otwarty Wybór Towaru do sprzedazy paragonowej !")};
    case StanDokumentu::sdFakturaSprzedazy:
        return OdmowaBazowych{QStringLiteral("Zapisz otwartą fakturę sprzedaży - sprzedaj na paragon, a nastepnie "
                                             "możesz kontynuować sprzedaż fakturową!"),
                              QStringLiteral("Uwaga - otwarta faktura do sprzedaży !")};
    case StanDokumentu::sdPrzesuniecieMM:
        return OdmowaBazowych{QStringLiteral("Zapisz otwarte przesuniecie MM - sprzedaj na paragon, a nastepnie "
                                             "możesz kontynuować przesuniecie topwaru MM!"),
                              QStringLiteral("Uwaga - otwarta przesyniecie towaru MM !")};
    case StanDokumentu::sdWydanieWZ:
        return OdmowaBazowych{QStringLiteral("Zapisz otwartą wydanie towaru WZ - sprzedaj na paragon, a nastepnie "
                                             "możesz kontynuować wydanie towaru WZ!"),
                              QString()};
    case StanDokumentu::sdParagon:
        return OdmowaBazowych{QStringLiteral("Otwarty paragon do wydruku - zamknij panel paragonu lub sprzedaj na "
                                             "paragon, a nastepnie możesz kontynuować "),
                              QStringLiteral("Uwaga - otwarte paragon do wydruku  !")};
    default: return std::nullopt;
    }
}

namespace {

// The file of a view read under its hold; nothing when it is missing.
std::optional<QByteArray> CzytajWidok(const Sciezka& plik) {
    if (!plik.istniejePlik()) return std::nullopt;
    BlokadaZapisu blokada(plik);
    // Tested again under the hold, since the file can vanish between the first test and the taking
    // of the hold. An existing but empty file gives empty bytes, which wczytaj treats differently
    // from no bytes.
    if (!blokada.istnieje()) return std::nullopt;
    return blokada.czytaj();
}

// `kod` matters for the marked-down view alone; the other two have one fixed file each.
Sciezka PlikWidoku(const AppState& stan, WidokBazowy widok, const QString& kod) {
    switch (widok) {
    case WidokBazowy::Towary: return SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
    case WidokBazowy::Pozostale: return SciezkaPlikuTowarowego(stan, PlikTowarowy::Pozostale);
    case WidokBazowy::Przecenione: break;
    }
    return SciezkaPlikuPrzeceny(stan, kod);
}

}  // namespace

WynikOtwarciaBazowych OtworzOperacjeBazowe(AppState& stan, SiatkaBazowa& siatka, Dialogs& dialogs,
                                           const std::function<void(int)>& postep) {
    WynikOtwarciaBazowych w;
    // The refusal comes before any change, so the other open document keeps its mode and the grid
    // its rows.
    if (const auto o = OdmowaOknaBazowego(stan.tryby.OtwartyDokument)) {
        dialogs.Komunikat(o->tekst, Przyciski::OK, Ikona::Krytyczna, o->tytul);
        w.odmowa = true;
        return w;
    }
    stan.tryby.ZrodloEdycjiTowaru = 1;
    stan.tryby.TrybWyboru = 1;
    stan.tryby.OtwartyDokument = StanDokumentu::sdOperacjeBazowe;
    try {
        const Sciezka plik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        const auto bajty = CzytajWidok(plik);
        // Tells the caller that the goods file is missing. A read that throws never gets here, so
        // a failure is not taken for a missing file.
        w.dopiszTowar = !bajty;
        siatka.wczytaj(WidokBazowy::Towary, {}, plik, bajty, WariantWczytania::Pierwsze, dialogs, postep);
    } catch (const Blad& b) {
        // Any other failure ends the load without a message; nothing read is written back.
        siatka.wczytaj(WidokBazowy::Towary, {}, Sciezka(), std::nullopt, WariantWczytania::Pierwsze, dialogs);
        PokazBlad(dialogs, b, 5, BladTowarow());
    }
    stan.klient.WybranyWiersz = 0;
    siatka.tekstStron = TekstLiczbyPojedynczej(ZaokraglijKwote(siatka.liczbaWierszy() / 79.0));
    siatka.tekstSumyNetto = TekstLiczby(siatka.sumaNetto);
    siatka.administrator = false;
    // Equal passwords leave nothing to ask for, so editing is open at once; otherwise
    // OdblokujEdycje has to open it. The administrator's flag is not granted by this.
    siatka.odblokowana =
        HaslaStanowiskaIAdministratoraRowne(stan.dostep.HasloStanowiska, stan.dostep.HasloAdministratora);
    siatka.zapisWidoczny = siatka.odblokowana;
    return w;
}

// Gives back the mode that OdmowaOknaBazowego tests, so other documents can be opened again.
// TrybWyboru keeps its last value.
void ZamknijOperacjeBazowe(AppState& stan) {
    stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    stan.tryby.ZrodloEdycjiTowaru = 0;
}

// Loads a view and sets the modes that go with it, also when the read fails and the grid is left
// empty. The text of the total is not refreshed here; PrzelaczWidok does that after the load.
void WczytajWidok(AppState& stan, SiatkaBazowa& siatka, WidokBazowy widok, const QString& kod, Dialogs& dialogs,
                  WariantWczytania wariant) {
    try {
        const Sciezka plik = PlikWidoku(stan, widok, kod);
        siatka.wczytaj(widok, kod, plik, CzytajWidok(plik), wariant, dialogs);
    } catch (const Blad& b) {
        siatka.wczytaj(widok, kod, Sciezka(), std::nullopt, wariant, dialogs);
        PokazBlad(dialogs, b, 3, BladTowarow());
    }
    stan.klient.WybranyWiersz = 0;
    stan.tryby.TrybWyboru = TrybWyboruWidoku(widok);
    stan.tryby.ZrodloEdycjiTowaru = 1;
}

bool PrzelaczWidok(AppState& stan, SiatkaBazowa& siatka, WidokBazowy widok, Dialogs& dialogs) {
    QString kod;
    if (widok == WidokBazowy::Przecenione) {
        const auto odp = dialogs.Zapytaj(
            QString(),
            QStringLiteral("Podaj Rok przeceny RP , RokWykonania RW, MiesiacWykonania MW i wsk % przeceny WS w formacie "
                           "RPRWmwWS "),
            QStringLiteral("14181260"));
        // A cancelled question or a malformed code returns before anything is loaded, so the
        // present view stays. A well-formed code with no file behind it does switch, to an empty
        // grid.
        if (!odp) return false;
        if (!KodPrzecenyPoprawny(*odp)) return false;
        kod = *odp;
    }
    WczytajWidok(stan, siatka, widok, kod, dialogs);
    siatka.tekstSumyNetto = TekstLiczby(KwotaZaokraglona(siatka.sumaNetto));
    return true;
}

void OdblokujEdycje(const AppState& stan, SiatkaBazowa& siatka, const QString& wpisane) {
    const QString& admin = stan.dostep.HasloAdministratora;
    const QString& stanowisko = stan.dostep.HasloStanowiska;
    // An empty box never opens anything while a password is stored; with none stored the window opened
    // unlocked already.
    if (wpisane.isEmpty()) return;
    // Tested first because this match alone also grants the administrator's flag; letter case is
    // ignored here. The station's password, tested below, just unlocks editing.
    if (!admin.isEmpty() && HasloZgodne(admin, wpisane, Qt::CaseInsensitive)) {
        siatka.administrator = true;
        siatka.odblokowana = siatka.zapisWidoczny = true;
        return;
    }
    if (HaslaStanowiskaIAdministratoraRowne(stanowisko, admin) ||
        (!stanowisko.isEmpty() && HasloZgodne(stanowisko, wpisane)))
        siatka.odblokowana = siatka.zapisWidoczny = true;
}

// Finds the goods whose name contains the text, ignoring letter case, and gives the first one's
// row counted from 1, or 0 for none. The caller's text is itself turned to upper case. An empty
// text returns before any marking changes.
int SzukajTowaru(SiatkaBazowa& siatka, QString& tekst, Dialogs& dialogs) {
    tekst = tekst.toUpper();
    if (tekst.isEmpty()) {
        Komunikat(dialogs, QStringLiteral(" Nie wybrałeś kodu towaru do wyszukania !?"));
        return 0;
    }
    siatka.wyroznione = 0;
    int pierwszy = 0;
    for (int r = 1; r <= siatka.liczbaWierszy(); ++r) {
        WierszBazowy& w = siatka.wiersz(r);
        // Cleared before the test, so the bold marks of an earlier search also go from the rows
        // that no longer match.
        w.pogrubione = 0;
        if (!w.rekord.Nazwa.tekst().toUpper().contains(tekst)) continue;
        w.pogrubione |= 1u << K::Nazwa;
        // Every match gets its name in bold, but only the first also has its line number marked,
        // which is the row returned.
        if (!pierwszy) {
            pierwszy = r;
            w.pogrubione |= 1u << K::NrKol;
            w.zolte |= 1u << K::NrKol;
        }
    }
    return pierwszy;
}

namespace {

// Reads the number from the text the cell shows, so a price typed by the user counts rather than
// the derived one.
double LiczbaKomorki(const WierszBazowy& w, int kolumna) { return LiczbaNaPoczatku(w.komorka(kolumna), Przecinek::JakKropka); }

// Must run after both sale prices are set, as it reads them back from the row. The quotient is
// rounded before it becomes a percentage: 100 over 80 gives 1.25 and a margin of 25. A zero
// purchase price gives "0" instead of a division.
void PoEdycjiCeny(WierszBazowy& w) {
    const float n = static_cast<float>(LiczbaKomorki(w, K::NettoSpr));
    const float p = static_cast<float>(LiczbaKomorki(w, K::NettoZak));
    w.ustaw(K::Marza, p == 0 ? QStringLiteral("0") : TekstLiczbyPojedynczej(ZaokraglijKwote(n / p) * 100.0f - 100.0f));
}

}  // namespace

// Selects and marks the row even when editing is locked; true comes back only when a cell was
// changed. `r` counts from 1, and a row outside the grid changes nothing.
bool EdytujKomorke(AppState& stan, SiatkaBazowa& siatka, int r, int c, bool enter, Dialogs& dialogs) {
    if (r < 1 || r > siatka.liczbaWierszy()) return false;
    stan.klient.WybranyWiersz = r;
    siatka.wybranyWiersz = r;
    WierszBazowy& w = siatka.wiersz(r);
    // Marks the columns from the clicked one to Kontrahent; a negative column starts at 0, since a
    // shift by a negative count is undefined.
    for (int k = std::max(c, 0); k <= K::Kontrahent; ++k) {
        w.pogrubione |= 1u << k;
        w.zolte |= 1u << k;
    }
    if (!siatka.odblokowana) return false;
    const QString nr = QString::number(r);
    const QString nazwa = w.komorka(K::Nazwa);
    const QString lf(u'\n');
    QString pytanie, tytul, domyslny;
    switch (c) {
    case K::Nazwa:
        pytanie = QStringLiteral("Podaj zmienioną nazwę Towaru z pozycji -") + nr + lf +
                  QStringLiteral("Nazwa zmieniana = ") + nazwa;
        tytul = QStringLiteral("Zmiana nazwy towaru!");
        // With `enter` the box opens empty; otherwise it offers the present name for correction.
        if (!enter) domyslny = nazwa;
        break;
    case K::Ilosc:
        pytanie = QStringLiteral("Wpisz zmienioną ilość towaru !") + lf + nr + u'.' + nazwa + lf +
                  QStringLiteral("Aktualna ilość towaru = ") + w.komorka(K::Ilosc);
        tytul = QStringLiteral(" Zmiana ilości towaru !");
        break;
    case K::NettoSpr:
        pytanie = QStringLiteral("Wpisz zmieniona kwotę netto sprzedaży!") + lf + nr + u'.' + nazwa + lf +
                  QStringLiteral("Kwota zmieniana = ") + w.komorka(K::NettoSpr);
        tytul = QStringLiteral("Zmiana kwoty netto sprzedaży !");
        break;
    case K::BruttoS:
        pytanie = QStringLiteral("Wpisz zmienioną kwotę brutto sprzedaży !") + lf + nr + u'.' + nazwa + lf +
                  QStringLiteral("Kwota zmieniana = ") + w.komorka(K::BruttoS);
        tytul = QStringLiteral("Zmiana kwoty brutto sprzedazy !");
        break;
    default: return false;
    }
    const auto odp = dialogs.Zapytaj(pytanie, tytul + QStringLiteral(" pozycja ") + nr, domyslny);
    // A cancelled box, an empty answer and the exact text "0" leave the cell as it was.
    if (!odp || odp->isEmpty() || *odp == u"0") return false;
    const double liczba = LiczbaNaPoczatku(*odp, Przecinek::JakKropka);
    const float v = static_cast<float>(LiczbaNaPoczatku(w.rekord.StawkaVat, Przecinek::KonczyLiczbe));
    switch (c) {
    case K::Nazwa: w.ustaw(K::Nazwa, *odp); break;
    // The quantity is rewritten with two decimals, while the prices below keep the digits as
    // typed.
    case K::Ilosc: w.ustaw(K::Ilosc, FormatujLiczbe(liczba, u"######0.00")); break;
    case K::NettoSpr:
        w.ustaw(K::NettoSpr, ZKropkaNaPrzecinek(*odp));
        // The gross price follows the net one: 100 at a rate of 23 gives 123. The margin comes
        // last, because it is worked out from the cells just set.
        w.ustaw(K::BruttoS, TekstLiczbyPojedynczej(ZaokraglijKwote(liczba * (v / 100 + 1))));
        PoEdycjiCeny(w);
        break;
    case K::BruttoS:
        w.ustaw(K::BruttoS, ZKropkaNaPrzecinek(*odp));
        // The reverse of the case above: a gross price of 123 at a rate of 23 gives a net price of
        // 100.
        w.ustaw(K::NettoSpr, TekstLiczbyPojedynczej(ZaokraglijKwote(liczba * 100 / (v + 100))));
        PoEdycjiCeny(w);
        break;
    }
    // The change exists in the row alone so far, and sumaNetto keeps the value from the load.
    siatka.zapisWidoczny = true;
    return true;
}
