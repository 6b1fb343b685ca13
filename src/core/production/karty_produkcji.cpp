/*
 * Keeps one file of production cards per month: creates it from the workers, the product list and
 * the norm cards, shows and edits one worker's card, writes it back, prints and deletes. Viewing
 * and printing read through PrzejdzKarty, which also reports a missing or cut file. A shown card
 * carries its month, its position in the file and its rows; an edit changes those rows alone, and
 * the save reads the file again, checks that the card still fits and replaces just that card's
 * bytes. A card therefore has to be shown before it can be saved, and its row order must stay as
 * the view built it.
 */
#include "core/production/karty_produkcji.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"
#include "core/production/druk_produkcji.h"
#include "core/records/karta_normy.h"
#include "core/records/plik_kart_produkcji.h"
#include "core/records/plik_produkcji.h"

#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {
// The printed tables line up by character counts, so the face must have a fixed width; a
// proportional one would break the columns.
const QString kCourier = QStringLiteral("Courier New");

// A stored item as a quoted text: the text items of the sources keep their bytes.
Item JakoTekst(const Item& pole) { return pole.jestTekstem() ? pole : Item::Tekst(pole.tekst()); }

const WzorBledu& BladKart() {
    static const WzorBledu w{.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna};
    return w;
}

// Reports a bad month or year itself, so a caller that gets nothing just leaves without a second
// message.
std::optional<OkresMiesiaca> Okres(Dialogs& dialogs, const QString& mm, const QString& rrrr) {
    const std::optional<OkresMiesiaca> o = OkresMiesiacaZPol(mm, rrrr);
    if (!o) dialogs.Komunikat(KomunikatBlednegoOkresu(mm, rrrr), Przyciski::OK, Ikona::Krytyczna);
    return o;
}

// Gives both the card file's name and the temporary name its rewriting uses. Creation, view, save,
// print and deletion all take the name from here, so they agree on the file of a given warehouse
// symbol and month.
NazwyPlikuProdukcji NazwyKart(const AppState& stan, const OkresMiesiaca& o) {
    return PlikiMiesiacaProdukcji(PlikMiesiacaProdukcji::KartyPracownikow, stan.wlasna.SymbolMagazynu, o);
}
QString MiesiacRok(const OkresMiesiaca& o) { return o.mm() + u'-' + o.rrrr(); }

void PokazBrakKart(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral(" Brak założonych normowych kart miesięcznych dla osób"), Przyciski::OK,
                      Ikona::Krytyczna, QStringLiteral(" Załóż karty na ten miesiąc"));
}

// The cards of a month's file one by one; false after the card view's message when it is missing or cut.
bool PrzejdzKarty(const AppState& stan, Dialogs& dialogs, const OkresMiesiaca& o,
                  const std::function<void(int, const KartaProdukcji&)>& karta) {
    const Sciezka plik = ZnajdzSciezke(KatalogFirmy(stan), NazwyKart(stan, o).plik);
    if (!plik.istniejePlik()) {
        PokazBrakKart(dialogs);
        return false;
    }
    // A result other than zero means the file ended too early, and it goes on as the step number
    // of the message. Cards ahead of the cut may already have reached the callback, so a caller
    // must drop what it collected when this returns false.
    if (const int przerwana = PrzejdzKartyProdukcji(CzytajPlik(plik), karta)) {
        PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna()), przerwana,
                  BladKart());
        PokazBrakKart(dialogs);
        return false;
    }
    return true;
}

// The card file of a month, whole; nothing after the card view's message when it is missing or cut.
std::optional<OdczytKartProdukcji> CzytajKarty(const AppState& stan, Dialogs& dialogs, const OkresMiesiaca& o) {
    OdczytKartProdukcji odczyt;
    if (!PrzejdzKarty(stan, dialogs, o, [&](int, const KartaProdukcji& k) { odczyt.karty.push_back(k); }))
        return std::nullopt;
    return odczyt;
}

// The first card of a worker in a month's file (none when the worker has none); nothing after the card view's
// message when the file is missing or cut.
std::optional<std::optional<std::pair<int, KartaProdukcji>>> KartaZPliku(const AppState& stan, Dialogs& dialogs,
                                                                         const OkresMiesiaca& o, const KluczPracownika& p) {
    std::optional<std::pair<int, KartaProdukcji>> wynik;
    if (!PrzejdzKarty(stan, dialogs, o, [&](int i, const KartaProdukcji& k) {
            // The first match wins, but the walk still runs to the end, so a cut behind the
            // worker's own card also counts as a failure. The position i is kept because the save
            // finds the card by it.
            if (!wynik && k.pracownika(p.nazwisko, p.imie, p.pesel)) wynik.emplace(i, k);
        }))
        return std::nullopt;
    return wynik;
}

// A file the creation reads is read whole (CzytajPlik names a missing one, error 53); a file that does not
// read whole is named with error 62.
template <class Odczyt>
void Caly(const Odczyt& odczyt, const Sciezka& plik) {
    if (!odczyt.caly()) BladUrwanegoPliku(plik);
}

// The operation rows of every product of the list, written once: the rows of the norm cards of its name (any
// letter case, in file order) with their item 2 emptied, or its IloscOperacji of empty rows.
std::vector<std::pair<int, QByteArray>> OperacjeTowarow(const std::vector<TowarDoProdukcji>& lista,
                                                        const std::vector<KartaNormy>& normy) {
    // The map holds pointers into `normy`, which must not change while it is in use. Norm cards
    // sharing a name gather under one key and their operations are strung together: cards of 3 and
    // 2 positions give 5 rows.
    std::unordered_map<QString, std::vector<const KartaNormy*>> karty;
    for (const KartaNormy& k : normy) karty[k.naglowek.NazwaWyrobu.tekst().toUpper()].push_back(&k);
    std::vector<std::pair<int, QByteArray>> wynik;
    wynik.reserve(lista.size());
    const Item pusty = Item::Tekst(QString());
    for (const TowarDoProdukcji& t : lista) {
        int n = 0;
        QByteArray bajty;
        if (const auto k = karty.find(t.Nazwa.tekst().toUpper()); k != karty.end()) {
            for (const KartaNormy* karta : k->second)
                for (const PozycjaKartyNormy& p : karta->pozycje) {
                    OperacjaKartyProdukcji o{JakoTekst(p.NazwaSurowca), pusty, JakoTekst(p.NormaCzasu),
                                             JakoTekst(p.RazemCzas), JakoTekst(p.NormaWart), JakoTekst(p.Wartosc),
                                             JakoTekst(p.Uwagi)};
                    ZapiszRekord(bajty, o, Ksztalt::WierszNaRekord);
                    // The count must stay in step with the bytes: it is written as IloscOperacji
                    // in the product record that stands directly ahead of these rows.
                    ++n;
                }
        } else {
            // Ties round to the even number in the default rounding mode: 2.5 gives 2 rows, 3.5
            // gives 4. Zero or a negative number gives no rows at all, as the loop below does not
            // start.
            const double planowane = std::nearbyint(LiczbaNaPoczatku(t.IloscOperacji, Przecinek::JakKropka));
            const OperacjaKartyProdukcji o{pusty, pusty, pusty, pusty, pusty, pusty, pusty};
            for (; n < planowane; ++n) ZapiszRekord(bajty, o, Ksztalt::WierszNaRekord);
        }
        // One entry per list position, repeated products included, because the creation indexes
        // this vector with the same i as the list.
        wynik.emplace_back(n, std::move(bajty));
    }
    return wynik;
}
}  // namespace

// Builds the month's whole file in memory and puts it in place with a single rewrite at the end,
// so a failure while reading the sources leaves no half-made card file. An existing card file is
// not replaced; true is returned only when a new one was written.
bool TworzKartyProdukcji(const AppState& stan, Dialogs& dialogs, const QString& mm, const QString& rrrr,
                         const PunktPrzepisania& przedZamiana) {
    const std::optional<OkresMiesiaca> o = Okres(dialogs, mm, rrrr);
    if (!o) return false;
    const QString katalog = KatalogFirmy(stan);
    const NazwyPlikuProdukcji nazwy = NazwyKart(stan, *o);
    const auto juz = [&] {
        dialogs.Komunikat(QStringLiteral("Zbiór kart na ") + o->mm() + QStringLiteral(" miesiąc został już wczesniej utworzony"),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Tworzenie zbioru kart normowych"));
        return false;
    };
    // The step number shown with an error tells which stage failed: 1 the card file's name and
    // existence, 2 the workers, 3 the product list, 4 the norm cards, 5 building the bytes, 6
    // writing. It has to be raised before the stage it names.
    int krok = 1;
    try {
        const Sciezka plik = ZnajdzSciezkeTworzac(katalog, nazwy.plik);
        // An early check that spares reading all the sources for nothing; the one that decides
        // comes later, under the write lock.
        if (PlikIstnieje(plik.pelna()) == u"tak") return juz();
        dialogs.Komunikat(QStringLiteral("Zakładam zbiór kart na ten miesiąc"), Przyciski::OK, Ikona::Informacja,
                          QStringLiteral("Zakładanie zbioru kart normowych na miesiąc") + o->mm());
        krok = 2;
        const Sciezka ludzie = SciezkaPracownikow(katalog);
        const OdczytPracownikow pracownicy = CzytajPracownikow(CzytajPlik(ludzie));
        Caly(pracownicy, ludzie);
        krok = 3;
        const Sciezka listaPlik = ZnajdzSciezke(
            katalog, PlikiMiesiacaProdukcji(PlikMiesiacaProdukcji::ListaTowarow, stan.wlasna.SymbolMagazynu, *o).plik);
        const OdczytListyProdukcji lista = CzytajListeProdukcji(CzytajPlik(listaPlik));
        Caly(lista, listaPlik);
        krok = 4;
        const Sciezka normyPlik = SciezkaNorm(katalog);
        const OdczytKartNormy normy = CzytajKartyNormy(CzytajPlik(normyPlik));
        Caly(normy, normyPlik);
        krok = 5;
        // The operation rows do not depend on the worker, so they are turned into bytes once and
        // the same bytes are appended to every card.
        const std::vector<std::pair<int, QByteArray>> operacje = OperacjeTowarow(lista.rekordy, normy.karty);
        qsizetype rozmiar = 0;
        // 96 is a rough allowance for a product record, and below for a worker's header; a poor
        // guess costs only a reallocation. Two products with 300 and 200 bytes of operations make
        // 692, so 10 workers reserve 10 * (692 + 96) = 7880 bytes.
        for (const auto& op : operacje) rozmiar += op.second.size() + 96;
        QByteArray bajty;
        bajty.reserve(static_cast<qsizetype>(pracownicy.rekordy.size()) * (rozmiar + 96));
        const Item pusty;
        for (const Pracownik& p : pracownicy.rekordy) {
            const NaglowekKartyProdukcji n{p.Nr,      p.Nazwisko, p.Imie,
                                           p.PESEL,   p.DataWpisu, p.Uwagi,
                                           Item::Liczba(static_cast<long long>(lista.rekordy.size())),
                                           pusty,     pusty,      pusty};
            ZapiszRekord(bajty, n, Ksztalt::WierszNaRekord);
            // The header above keeps the worker's items as they were read, while the product
            // records carry them as quoted texts. They are converted here once per worker instead
            // of once per product.
            const Item nazwisko = JakoTekst(p.Nazwisko), imie = JakoTekst(p.Imie), pesel = JakoTekst(p.PESEL),
                       data = JakoTekst(p.DataWpisu);
            // The file's order is the worker's header, then each product record followed at once
            // by its operation rows. The header's count of products and the record's count of
            // operations announce exactly what comes after them, so a change to these loops must
            // change the counts too.
            for (std::size_t i = 0; i < lista.rekordy.size(); ++i) {
                const TowarDoProdukcji& t = lista.rekordy[i];
                const TowarKartyProdukcji tk{Item::Liczba(static_cast<long long>(i + 1)),
                                             JakoTekst(t.Nazwa),
                                             nazwisko,
                                             imie,
                                             pesel,
                                             data,
                                             Item::Tekst(QString::number(operacje[i].first)),
                                             JakoTekst(t.NormaCzasu),
                                             JakoTekst(t.IloscSzt),
                                             JakoTekst(t.NormaWartosci),
                                             JakoTekst(t.StatAk)};
                ZapiszRekord(bajty, tk, Ksztalt::WierszNaRekord);
                bajty += operacje[i].second;
            }
        }
        krok = 6;
        BlokadaZapisu blokada(plik);
        // Another station may have created the file while the sources were being read. Asking
        // again once the lock is held keeps that file, with any quantities already entered in it,
        // from being overwritten.
        if (blokada.istnieje()) return juz();
        blokada.przepisz(nazwy.tymczasowy, bajty, przedZamiana);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladKart());
        return false;
    }
    dialogs.Komunikat(QStringLiteral(" Karty pracownicze dla produkcji na miesiąc ") + o->mm() +
                          QStringLiteral(" zostały utworzone !"),
                      Przyciski::OK, Ikona::Informacja, QStringLiteral("Tworzenie Kart"));
    return true;
}

// A worker is recognised by surname, first name and PESEL together. Nr is left out, so a worker
// who was given another number still finds his card.
KluczPracownika KluczWiersza(const Pracownik& p) { return {p.Nazwisko.tekst(), p.Imie.tekst(), p.PESEL.tekst()}; }

namespace {
QString OpisKarty(const Pracownik& p) {
    return QStringLiteral("Karta dla ") + p.Nr.tekst() + u'.' + p.Nazwisko.tekst() + u' ' + p.Imie.tekst();
}

// The product line of the card view: the time and value of the product's pieces.
WierszKartyProdukcji LiniaTowaru(const TowarKartyProdukcji& t) {
    // The cells k[0] to k[7] are number, name, quantity, time norm, time, value norm, value and
    // remarks. On a product line the quantity cell shows the number of operations, while time and
    // value are multiplied by the pieces: with IloscSzt 4, a time norm of 1.5 gives 6 and a value
    // norm of 2.5 gives 10 with two decimals.
    const double szt = LiczbaNaPoczatku(t.IloscSzt, Przecinek::JakKropka);
    WierszKartyProdukcji w;
    w.towar = true;
    w.k = {t.LpTowaru.tekst(),     t.Nazwa.tekst(),
           t.IloscOperacji.tekst(), t.NormaCzasu.tekst(),
           TekstLiczbyPojedynczej(static_cast<float>(LiczbaNaPoczatku(t.NormaCzasu, Przecinek::JakKropka)) * static_cast<float>(szt)),
           t.NormaWartosci.tekst(), FormatujLiczbe(LiczbaNaPoczatku(t.NormaWartosci, Przecinek::JakKropka) * szt, u"#####0.00"),
           t.StatAk.tekst()};
    return w;
}

// Adds up the operation rows as they stand on the screen. Product lines are skipped, since their
// figures cover planned pieces and not work done, and so are operations without a positive
// quantity. When nothing was counted the three totals become empty texts, not zeros.
void Sumy(KartaNaEkranie& karta) {
    float ilosc = 0, czas = 0, wartosc = 0;
    bool liczone = false;
    for (const WierszKartyProdukcji& w : karta.wiersze) {
        if (w.towar) continue;
        const float q = static_cast<float>(LiczbaNaPoczatku(w.k[2], Przecinek::JakKropka));
        if (q <= 0) continue;
        ilosc += q;
        czas += static_cast<float>(LiczbaNaPoczatku(w.k[4], Przecinek::JakKropka));
        wartosc += static_cast<float>(LiczbaNaPoczatku(w.k[6], Przecinek::JakKropka));
        liczone = true;
    }
    karta.LbRazemIloscOP = liczone ? TekstLiczbyPojedynczej(ilosc) : QString();
    karta.lbRazemCzas = liczone ? TekstLiczbyPojedynczej(czas) : QString();
    karta.LbRazemWartosc = liczone ? TekstLiczbyPojedynczej(wartosc) : QString();
}

// Computes the value from the quantity and the norm instead of taking the stored one: 3 operations
// at a norm of 2.5 give 7.5, and a quantity that is not positive gives 0.
QString WartoscOperacji(float q, const QString& norma) {
    return q > 0 ? TekstLiczbyPojedynczej(q * static_cast<float>(LiczbaNaPoczatku(norma, Przecinek::JakKropka))) : QStringLiteral("0");
}

}  // namespace

// Returns whatever could be filled in: for column 0 just the worker's key, after a bad month or a
// missing card also the caption, and the rows only when the card was found. Callers must be ready
// for a card without rows.
KartaNaEkranie PokazKartePracownika(const AppState& stan, Dialogs& dialogs, const QString& mm, const QString& rrrr,
                                    const Pracownik& p, int kolumna) {
    KartaNaEkranie karta;
    karta.pracownik = KluczWiersza(p);
    if (kolumna == 0) return karta;
    karta.lbKartaDlaOsoby = OpisKarty(p);
    const std::optional<OkresMiesiaca> o = Okres(dialogs, mm, rrrr);
    if (!o) return karta;
    try {
        const auto z = KartaZPliku(stan, dialogs, *o, karta.pracownik);
        // Two cases end here: the file could not be read, which was already reported, or the
        // worker has no card in it, which passes without a message.
        if (!z || !*z) return karta;
        const int pozycja = (*z)->first;
        const KartaProdukcji* k = &(*z)->second;
        // Each product line is followed by its operations in file order. The save walks the card
        // in this same order and pairs rows with operations by position, so the rows must not be
        // sorted or filtered.
        for (const TowarKartyZOperacjami& t : k->towary) {
            karta.wiersze.push_back(LiniaTowaru(t.towar));
            // Operation numbers start again from 1 under each product.
            int i = 0;
            for (const OperacjaKartyProdukcji& op : t.operacje) {
                const float q = static_cast<float>(LiczbaNaPoczatku(op.IloscWykonanych, Przecinek::JakKropka));
                karta.wiersze.push_back({{QString::number(++i), op.NazwaOperacji.tekst(), op.IloscWykonanych.tekst(),
                                          op.NormaCzasuOperacji.tekst(), op.CzasOperacji.tekst(),
                                          op.NormaWartosciOperacji.tekst(), WartoscOperacji(q, op.NormaWartosciOperacji.tekst()),
                                          op.UwagiOperacji.tekst()},
                                         false});
            }
        }
        // The month and the position are set only once all rows are in place, because the save
        // relies on them to find this card again.
        karta.okres = o;
        karta.karta = pozycja;
        Sumy(karta);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 4, BladKart());
    }
    return karta;
}

// The row r counts from 1. False means just that there is no such row; a cancelled or unusable
// answer still returns true, because the row has been selected. The change stays on the screen
// until ZapiszKartePracownika writes it.
bool WpiszWykonaneOperacje(KartaNaEkranie& karta, Dialogs& dialogs, int r, int c) {
    if (r < 1 || r > static_cast<int>(karta.wiersze.size())) return false;
    karta.wybrany = r;
    // Sumy leaves the totals empty when nothing was done; once a row is chosen they read 0
    // instead.
    for (QString* l : {&karta.LbRazemIloscOP, &karta.lbRazemCzas, &karta.LbRazemWartosc})
        if (l->isEmpty()) *l = QStringLiteral("0");
    // Only the quantity cell can be edited; a click in another column ends with the selection.
    if (c != 2) return true;
    WierszKartyProdukcji& w = karta.wiersze[static_cast<std::size_t>(r - 1)];
    const QString nr = QString::number(r);
    const std::optional<QString> odp =
        dialogs.Zapytaj(QStringLiteral("Poz.") + nr + QStringLiteral(".Ilość wykonanych = ") + w.k[2] +
                            QStringLiteral("\nWpisz ilość operacji "),
                        QStringLiteral(" Zmiana ilosci wykonanych operacji poz.") + nr, w.k[2]);
    // Cancel, an empty answer and a plain 0 all leave the row as it was.
    if (!odp || odp->isEmpty() || *odp == u"0") return true;
    const std::optional<int> q = LiczbaZCyfr(odp->trimmed(), 1, 9);
    if (!q) return true;
    w.k[2] = *odp;
    const float ilosc = static_cast<float>(*q);
    // Time and value follow from the norms beside them: 4 operations at a time norm of 1.5 and a
    // value norm of 2 give 6 and 8.
    w.k[4] = TekstLiczbyPojedynczej(ilosc * static_cast<float>(LiczbaNaPoczatku(w.k[3], Przecinek::JakKropka)));
    w.k[6] = TekstLiczbyPojedynczej(ilosc * static_cast<float>(LiczbaNaPoczatku(w.k[5], Przecinek::JakKropka)));
    // Product lines do not enter the totals, so a change on one needs no new sum.
    if (!w.towar) Sumy(karta);
    return true;
}

// Writes the shown card back by reading the month's file again, carrying the screen's cells into
// that card and rewriting the file with the other cards' bytes untouched. The totals on the screen
// change only after the write has succeeded.
bool ZapiszKartePracownika(const AppState& stan, Dialogs& dialogs, KartaNaEkranie& karta, const QString& mm,
                           const QString& rrrr, const PunktPrzepisania& przedZamiana) {
    const auto nic = [&](const QString& tekst) {
        dialogs.Komunikat(tekst + QStringLiteral(" - karta nie została zapisana "), Przyciski::OK, Ikona::Krytyczna);
        return false;
    };
    if (!karta.pokazana()) return nic(QStringLiteral(" Nie pokazano karty pracownika"));
    const std::optional<OkresMiesiaca> o = Okres(dialogs, mm, rrrr);
    if (!o) return false;
    // The month fields may have been changed since the card was shown. Without this check its
    // position would be looked up in another month's file.
    if (o != karta.okres)
        return nic(QStringLiteral(" Pokazana karta jest kartą miesiąca ") + MiesiacRok(*karta.okres) +
                   QStringLiteral(", nie ") + MiesiacRok(*o));
    const NazwyPlikuProdukcji nazwy = NazwyKart(stan, *o);
    const Sciezka plik = ZnajdzSciezke(KatalogFirmy(stan), nazwy.plik);
    if (!plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Utwórz wczesniej karty produkcji na ten miesiąc "), Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    float ilosc = 0, czas = 0;
    SumaKwot wartosc;
    try {
        BlokadaZapisu blokada(plik);
        // The content is read again through the lock instead of being kept from the view, so
        // changes made to other cards in the meantime survive the rewrite.
        const QByteArray bajty = blokada.czytaj();
        std::optional<KartaProdukcji> wybrana;
        if (PrzejdzKartyProdukcji(bajty, [&](int i, const KartaProdukcji& k) {
                if (i == karta.karta) wybrana = k;
            }) != 0)
            BladUrwanegoPliku(plik);
        // The card at the remembered position must belong to the same worker and have as many rows
        // as the screen: products with 2 and 3 operations need 1 + 2 + 1 + 3 = 7. The count also
        // guarantees that the indexing below stays within the rows.
        const auto pasuje = [&] {
            if (!wybrana || !wybrana->pracownika(karta.pracownik.nazwisko, karta.pracownik.imie, karta.pracownik.pesel))
                return false;
            std::size_t wierszy = 0;
            for (const TowarKartyZOperacjami& t : wybrana->towary) wierszy += 1 + t.operacje.size();
            return wierszy == karta.wiersze.size();
        };
        if (!pasuje()) return nic(QStringLiteral(" Karta w zbiorze zmieniła się od jej pokazania"));
        KartaProdukcji& k = *wybrana;
        std::size_t g = 0;
        for (TowarKartyZOperacjami& t : k.towary) {
            // Steps over the product line, which is not written back. With two operations under
            // the first product, g takes rows 1 and 2 and then stands on the next product line,
            // row 3.
            ++g;
            for (OperacjaKartyProdukcji& op : t.operacje) {
                const auto& w = karta.wiersze[g++].k;
                int i = 0;
                // Visits the operation's fields in order; i is raised first, so field 1 meets cell
                // 1 and cell 0, the row number, is left out. The first six fields are compared,
                // the remarks are not. Only a differing field becomes a new text, so the others
                // keep their stored form. As the view recomputes the value cell, a save can also
                // change the stored value of a row nobody edited.
                std::apply(
                    [&](auto&... pole) {
                        ((++i <= 6 && pole.tekst() != w[static_cast<std::size_t>(i)] ? (pole = Item::Tekst(w[static_cast<std::size_t>(i)]), 0) : 0), ...);
                    },
                    op.pola());
                // Read after the cells were carried over, so the totals count the new quantities.
                // Time is computed here as quantity times norm, not taken from the time cell.
                const float x = static_cast<float>(LiczbaNaPoczatku(op.IloscWykonanych, Przecinek::JakKropka));
                ilosc += x;
                czas += x * static_cast<float>(LiczbaNaPoczatku(op.NormaCzasuOperacji, Przecinek::JakKropka));
                const QString norma = op.NormaWartosciOperacji.tekst();
                if (norma != u"" && norma != u"0" && norma != u" ")
                    wartosc.dodaj(ZaokraglijKwote(static_cast<double>(static_cast<float>(LiczbaNaPoczatku(norma, Przecinek::JakKropka)) * x)));
            }
        }
        QByteArray nowe;
        nowe.reserve(bajty.size() + 1024);
        // k.od and k.do_ bound the card within `bajty`. With 400 and 900 the new file is the first
        // 400 bytes, the rebuilt card and everything from byte 900 on. The offsets hold only for
        // the bytes they were read from, and the rebuilt card may have another length.
        nowe.append(QByteArrayView(bajty).first(k.od));
        PisarzRekordow pisarz(nowe);
        ZapiszKarteProdukcji(pisarz, k);
        // The writer appends to `nowe` itself, so it must be finished before the rest of the file
        // is put behind it.
        pisarz.zakoncz();
        nowe.append(QByteArrayView(bajty).sliced(k.do_));
        blokada.przepisz(nazwy.tymczasowy, nowe, przedZamiana);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladKart());
        return nic(QStringLiteral(" Błąd zapisu"));
    }
    karta.LbRazemIloscOP = TekstLiczbyPojedynczej(ilosc);
    karta.lbRazemCzas = TekstLiczbyPojedynczej(czas);
    karta.LbRazemWartosc = TekstLiczby(wartosc.wartosc());
    dialogs.Komunikat(QStringLiteral(" Karta dla pracownika dla produkcji na miesiąc ") + MiesiacRok(*o) +
                          QStringLiteral("  zostały zmieniona !"),
                      Przyciski::OK, Ikona::Informacja);
    return true;
}

// Looks in the name cell of products and operations alike, minding letter case, and returns the
// last matching row counted from 1, or -1. An empty text is contained in every name, so it gives
// the last row.
int WierszProduktuWKarcie(const KartaNaEkranie& karta, const QString& tekst) {
    int wynik = -1;
    for (int i = 0; i < static_cast<int>(karta.wiersze.size()); ++i)
        if (karta.wiersze[static_cast<std::size_t>(i)].k[1].contains(tekst)) wynik = i + 1;
    return wynik;
}

namespace {
// Each half of the blank card has columns of 3, 37 and 6 characters. The padding in KartaPusta
// uses the same widths, so the two must be changed together.
const QString kRamkaPustej = QStringLiteral(
    "|===|=====================================|======|===|=====================================|======|");
const QString kKreskaPustej = QStringLiteral(
    "|---|-------------------------------------|------|---|-------------------------------------|------|");
const QString kTowaryPustej = QStringLiteral(
    "|NrT|Nazwa przedmiotu produkcji           |SZtPRr|NrT|Nazwa przedmiotu produkcji           |SZtPRr|");
const QString kOperacjePustej = QStringLiteral(
    "|NrO|Nazwa operacji                       |IlOper|NrO|Nazwa operacji                       |IlOper|");
const QString kPieczatka = QStringLiteral(
    " Pieczatka firmy i podpis      ........................                podpis pracownika   .....................");

void BlokTytulow(Printer& p, const QString& M, const QString& ramka, const QString& tytuly) {
    p.Linia(M + ramka);
    p.Linia(M + tytuly);
    p.Linia(M + ramka);
}

// Prints a card to be filled in by hand: the operations run in two columns side by side, with the
// quantity boxes and the totals left blank.
void KartaPusta(Printer& p, const AppState& stan, const QString& M, const KartaProdukcji& k, const OkresMiesiaca& o) {
    const QString nazwisko = k.naglowek.Nazwisko.tekst(), imie = k.naglowek.Imie.tekst();
    p.Linia({});
    p.Czcionka(kCourier, 10, false);
    p.Czcionka(kCourier, 10, true);
    p.Linia({});
    p.Linia(M + QStringLiteral("    Karta produkcji dla ") + nazwisko + u' ' + imie + QStringLiteral(" na miesiąc ") +
            o.mm() + u'/' + o.rrrr());
    p.Czcionka(kCourier, 8, false);
    for (const TowarKartyZOperacjami& t : k.towary) {
        BlokTytulow(p, M, kRamkaPustej, kTowaryPustej);
        const QString komorki = u'|' + FormatLiczby3(t.towar.LpTowaru) + u'|' + DoLewej(t.towar.Nazwa.tekst(), 37) + u'|' +
                                DoPrawej(t.towar.IloscOperacji.tekst(), 6);
        p.Czcionka(kCourier, 8, true);
        // The same product cells are printed twice, as the heading of the left and of the right
        // half.
        p.Linia(M + komorki + komorki + u'|');
        p.Czcionka(kCourier, 8, false);
        BlokTytulow(p, M, kRamkaPustej, kOperacjePustej);
        const int n = static_cast<int>(t.operacje.size());
        // Takes numbers from 1 and gives an empty name past the end. With 5 operations the pairs
        // are 1-2, 3-4 and 5-6, where box 6 has its number but no name.
        const auto nazwa = [&](int i) { return i <= n ? t.operacje[static_cast<std::size_t>(i - 1)].NazwaOperacji.tekst() : QString(); };
        for (int i = 1; i <= n; i += 2) {
            p.Linia(M + u'|' + FormatLiczby3(i) + u'|' + DoLewej(nazwa(i), 37) + QStringLiteral("|      ") + u'|' +
                    FormatLiczby3(i + 1) + u'|' + DoLewej(nazwa(i + 1), 37) + QStringLiteral("|      ") + u'|');
            p.Linia(M + kKreskaPustej);
        }
        const QString razem = QStringLiteral("| x | Razem operacje towaru lub usługi    |      ");
        p.Czcionka(kCourier, 8, true);
        p.Linia(M + razem + razem + u'|');
        p.Czcionka(kCourier, 8, false);
    }
    BlokTytulow(p, M, kRamkaPustej, kOperacjePustej);
    for (int i = 0; i < 4; ++i) p.Linia({});
    p.Linia(M + u' ' + stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie + QStringLiteral("  ") +
            o.mm() + u' ' + o.rrrr() + QStringLiteral("r.") + QString(34, u' ') + nazwisko + u' ' + imie);
    p.Linia({});
    p.Linia(M + kPieczatka);
}
}  // namespace

// Reads the whole file before printing, so a cut file prints nothing. Every worker gets a document
// of his own; the first one that fails ends the run, and those already printed stay printed.
bool DrukujKartyProdukcji(AppState& stan, const Uslugi& uslugi, const QString& mm, const QString& rrrr) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const std::optional<OkresMiesiaca> o = Okres(uslugi.dialogs, mm, rrrr);
    if (!o) return false;
    std::optional<OdczytKartProdukcji> odczyt;
    try {
        odczyt = CzytajKarty(stan, uslugi.dialogs, *o);
    } catch (const Blad& b) {
        PokazBlad(uslugi.dialogs, b, 3, BladKart());
    }
    if (!odczyt) return false;
    // The margin is left in the shared state after printing; the filled card sets a narrower one
    // of its own.
    stan.druk.MarginesWydruku = QStringLiteral("   ");
    const QString M = stan.druk.MarginesWydruku;
    for (const KartaProdukcji& k : odczyt->karty) {
        if (!DrukujDokumentProdukcji(uslugi, [&](Printer& p) { KartaPusta(p, stan, M, k, *o); })) return false;
        uslugi.dialogs.Komunikat(QStringLiteral("Następny pracownik !"), Przyciski::TakNie, Ikona::Pytanie,
                                 QStringLiteral("Sprawdź Kartkę"));
    }
    uslugi.dialogs.Komunikat(QStringLiteral(" Karty dla pracowników dla produkcji na miesiąc ") + MiesiacRok(*o) +
                                 QStringLiteral("  wydrukowane !"),
                             Przyciski::OK, Ikona::Informacja);
    return true;
}

namespace {
// The one double line of the card: it rules the products' heading, the operations' heading and the card's end.
const QString kRamkaTowarow = QStringLiteral(
    "|===|=====================================|==========|==========|==========|==========|=========================|");
const QString kTytulTowarow = QStringLiteral(
    "|NrT|Nazwa przedmiotu produkcji           |IloscSztPr|IloscOper.|CzasProduk|WartośćPro|         Uwagi           |");
// Operations have one column more than products. The product's remarks of 25 characters are split
// into a value of 10, a bar and remarks of 14, which is why the same double line fits both
// headings.
const QString kTytulOperacji = QStringLiteral(
    "|NrO|Nazwa operacji                       |IloscOpera|NormaCzasu|CzasOperac|NormaOpera|WartOperac|    Uwagi     |");

QString R10(const QString& t) { return DoPrawej(t, 10); }

// `poczatek` must fill the first two columns, 42 characters with their bars, and come without a
// closing bar. The norm columns get an x because norms have no meaningful total.
QString LiniaSum(const QString& poczatek, float ilosc, float czas, double wartosc) {
    return poczatek + u'|' + R10(TekstLiczbyPojedynczej(ilosc)) + QStringLiteral("|     x    ") + u'|' +
           R10(TekstLiczbyPojedynczej(czas)) + QStringLiteral("|     x    ") + u'|' + R10(TekstLiczby(wartosc)) + u'|' +
           QString(14, u' ') + u'|';
}

// A null k stands for a worker without a card in that month: the heading, zero totals and the
// signature lines are still printed.
void KartaWypelniona(Printer& p, const AppState& stan, const QString& M, const KartaProdukcji* k, const Pracownik& pr,
                     const OkresMiesiaca& o) {
    p.Linia({});
    p.Czcionka(kCourier, 10, false);
    p.Linia({});
    p.Linia(M + QStringLiteral("    Karta produkcji dla ") + OpisKarty(pr) + QStringLiteral(" na miesiąc ") + o.mm() + u'/' +
            o.rrrr());
    p.Czcionka(kCourier, 8, false);
    float ilosc = 0, czas = 0;
    SumaKwot wartosc;
    if (k)
        for (const TowarKartyZOperacjami& t : k->towary) {
            BlokTytulow(p, M, kRamkaTowarow, kTytulTowarow);
            // The same computation as on the screen, so the product's time and value agree in both
            // places.
            const WierszKartyProdukcji w = LiniaTowaru(t.towar);
            p.Czcionka(kCourier, 8, true);
            p.Linia(M + u'|' + FormatLiczby3(t.towar.LpTowaru) + u'|' + DoLewej(t.towar.Nazwa.tekst(), 37) + u'|' +
                    R10(t.towar.IloscSzt.tekst()) + u'|' + R10(t.towar.IloscOperacji.tekst()) + u'|' + R10(w.k[4]) + u'|' +
                    R10(w.k[6]) + u'|' + QString(25, u' ') + u'|');
            p.Czcionka(kCourier, 8, false);
            BlokTytulow(p, M, kRamkaTowarow, kTytulOperacji);
            float iT = 0, cT = 0;
            SumaKwot wT;
            int i = 0;
            for (const OperacjaKartyProdukcji& op : t.operacje) {
                // Counted before the skip below, so a printed operation keeps its number from the
                // card: if only the second and fourth were done, they print as 2 and 4.
                ++i;
                const float q = static_cast<float>(LiczbaNaPoczatku(op.IloscWykonanych, Przecinek::JakKropka));
                if (q <= 0) continue;
                // Value and time come from the stored card, unlike on the screen, where the value
                // is recomputed. The printout therefore shows what was last saved.
                const float wart = ZaokraglijKwote(LiczbaNaPoczatku(op.WartoscOperacji, Przecinek::JakKropka));
                p.Linia(M + u'|' + FormatLiczby3(i) + u'|' + DoLewej(op.NazwaOperacji.tekst(), 37) + u'|' +
                        R10(op.IloscWykonanych.tekst()) + u'|' + R10(op.NormaCzasuOperacji.tekst()) + u'|' +
                        R10(op.CzasOperacji.tekst()) + u'|' + R10(op.NormaWartosciOperacji.tekst()) + u'|' +
                        R10(TekstLiczbyPojedynczej(wart)) + u'|' + DoLewej(op.UwagiOperacji.tekst(), 14) + u'|');
                iT += q;
                cT += static_cast<float>(LiczbaNaPoczatku(op.CzasOperacji, Przecinek::JakKropka));
                wT.dodaj(wart);
            }
            p.Czcionka(kCourier, 8, true);
            p.Linia(M + LiniaSum(QStringLiteral("| x | Razem operacje towaru lub usługi    "), iT, cT, wT.wartosc()));
            p.Czcionka(kCourier, 8, false);
            ilosc += iT;
            czas += cT;
            // The product's total is passed on in grosze, so the grand total is built from the
            // very amounts printed above it.
            wartosc.dodajGrosze(wT.grosze());
        }
    BlokTytulow(p, M, kRamkaTowarow, kTytulOperacji);
    p.Linia(M + LiniaSum(QStringLiteral("| X | Ogólem                              "), ilosc, czas, wartosc.wartosc()));
    p.Linia(M + kRamkaTowarow);
    for (int j = 0; j < 3; ++j) p.Linia({});
    p.Linia(M + u' ' + stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie + QStringLiteral("  ") +
            stan.data.DataListy + QStringLiteral("r.") + QString(34, u' ') + pr.Nazwisko.tekst() + u' ' + pr.Imie.tekst());
    p.Linia({});
    p.Linia(M + kPieczatka);
}
}  // namespace

bool DrukujWypelnionaKarte(AppState& stan, const Uslugi& uslugi, const QString& mm, const QString& rrrr,
                           const Pracownik& pr) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const std::optional<OkresMiesiaca> o = Okres(uslugi.dialogs, mm, rrrr);
    if (!o) return false;
    std::optional<std::optional<std::pair<int, KartaProdukcji>>> z;
    try {
        z = KartaZPliku(stan, uslugi.dialogs, *o, KluczWiersza(pr));
    } catch (const Blad& b) {
        PokazBlad(uslugi.dialogs, b, 3, BladKart());
    }
    // Nothing here means the file itself failed, which has been reported. A worker without a card
    // passes this test and is printed with a null card.
    if (!z) return false;
    stan.druk.MarginesWydruku = QStringLiteral("  ");
    const QString M = stan.druk.MarginesWydruku;
    const KartaProdukcji* k = *z ? &(*z)->second : nullptr;
    if (!DrukujDokumentProdukcji(uslugi, [&](Printer& p) { KartaWypelniona(p, stan, M, k, pr, *o); })) return false;
    uslugi.dialogs.Komunikat(QStringLiteral(" Karta dla pracownika dla produkcji na miesiąc ") + o->mm() +
                                 QStringLiteral(" wydrukowana !"),
                             Przyciski::OK, Ikona::Informacja);
    return true;
}

// Removes the cards of all workers for the month, together with the quantities entered in them.
// TworzKartyProdukcji refuses while the file exists, so this has to come first when the cards are
// to be made anew.
bool UsunKartyProdukcji(const AppState& stan, Dialogs& dialogs, const QString& mm, const QString& rrrr) {
    const std::optional<OkresMiesiaca> o = Okres(dialogs, mm, rrrr);
    if (!o) return false;
    const Sciezka plik = ZnajdzSciezke(KatalogFirmy(stan), NazwyKart(stan, *o).plik);
    if (!plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Brak zbioru kart produkcji na miesiąc ") + MiesiacRok(*o) +
                              QStringLiteral(" - nie ma czego usuwać "),
                          Przyciski::OK, Ikona::Informacja);
        return false;
    }
    if (PlikZajety(plik.pelna(), dialogs)) {
        dialogs.Komunikat(QStringLiteral("Zajęty do zapisu "), Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    try {
        BlokadaZapisu blokada(plik);
        blokada.usun();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladKart());
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Usunieto"), Przyciski::OK, Ikona::Informacja, QStringLiteral(" załóż od nowa !"));
    return true;
}
