#pragma once
// The frame every pull of a month's documents into a book grid shares: the period the boxes name (it must be
// the window's), the source folder (the active firm's or the chosen warehouse's), the month's number range
// from the source's numbering table, the index of the rows already in the grid, and the loop over the
// numbers of the range that reads each document whose file exists. A pull prepares its rows and messages
// and writes no file; a number without its file is passed over, an unreadable document is named and left out.
//
// The valuation of a sales invoice's lines is shared too, so that every book values a line correction, a
// margin invoice and an invoice in euro alike.
#include "core/common/bledy.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/nota_ksiegowa.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_w_folderze.h"
#include "core/ports/dialogs.h"
#include "core/sales/wartosc_pozycji.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

struct AppState;

// A text of the pulls' tables of kinds, a view of a literal (which lives as long as the program): shared as a
// literal text is rather than copied.
inline QString TekstTablicy(QStringView literal) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(literal.data()), literal.size());
}

// What the pulls read of the window's controls.
struct OknoPobrania {
    QString CmbMagazyny;     // the warehouse box's text; "Magazyny " or empty: the active firm's folder
    QString txtMM, txtRRRR;  // the period boxes: they must name the window's month
};

// A message of a pull, shown by the window in the order the pull met it.
struct KomunikatPobrania {
    QString tekst, tytul;
    Ikona ikona = Ikona::Krytyczna;
};

// What every pull reports besides its rows.
struct PrzebiegPobrania {
    std::optional<QString> licznik;  // the month's last number, for the pull's counter label
    std::vector<KomunikatPobrania> komunikaty;
    bool przerwano = false;  // the pull stopped on a failure: nothing of it is appended
};

void DodajKomunikatPobrania(PrzebiegPobrania& w, const QString& tekst, const QString& tytul,
                            Ikona ikona = Ikona::Krytyczna);
// A failure that stops the pull: its number, the step and the file it names.
void PrzerwijPobranie(PrzebiegPobrania& w, const Blad& b, int krok);

// An amount of a row: the general text of a single-precision number; "0" for nothing.
QString KwotaPobrania(double kwota);
QString KwotaPobrania(const SumaKwot& s);

// The period the boxes name, checked.
struct MiesiacPobrania {
    int rok = 0, miesiac = 0;
    QDate data;  // the 1st of the month
    QString mm;  // two digits
    QString yy;  // the year's last two digits
};
// The boxes' period when it is the window's `okresOkna` ("yyyymm"); nothing after the message otherwise.
std::optional<MiesiacPobrania> MiesiacPobraniaOkna(const QString& txtMM, const QString& txtRRRR, const QString& okresOkna,
                                                   PrzebiegPobrania& w);

// The folder the documents are read from: the active firm's, or the data folder of the warehouse chosen in
// the box (the last record of its symbol; a list of one record keeps the firm's folder). It must exist with
// its Parametry folder.
struct FolderPobrania {
    QString katalog;
    QString symbol;  // the symbol of the matched record; empty when none matched
};
std::optional<FolderPobrania> FolderPobraniaOkna(const AppState& stan, const QString& tekstMagazynu,
                                                 PrzebiegPobrania& w);

// The month's numbers from the source folder's numbering table, through the numbering service's range.
std::optional<ZakresNumerow> ZakresPobrania(const FolderPobrania& z, RodzajNumeru rodzaj, const MiesiacPobrania& o,
                                            const QString& brak, const QString& tytulBraku, PrzebiegPobrania& w);

// The rows of a grid by day, number and party, for the test that a document is there already.
class IndeksPobranych {
public:
    template <class Wiersze>
    explicit IndeksPobranych(const Wiersze& wiersze) {
        klucze_.reserve(static_cast<qsizetype>(wiersze.size()));
        for (const auto& r : wiersze) klucze_.insert(Klucz(r.komorka(2), r.komorka(1), r.komorka(4)));
    }
    static QString Klucz(const QString& dzien, const QString& numer, const QString& nazwa) {
        QString k;
        k.reserve(dzien.size() + numer.size() + nazwa.size() + 2);
        k += dzien;
        k += u'\t';
        k += numer;
        k += u'\t';
        k += nazwa;
        return k;
    }
    IndeksPobranych() = default;
    // The key of a row's cells.
    static QString KluczWiersza(const QStringList& c) { return Klucz(c[2], c[1], c[4]); }
    bool jest(const QStringList& c) const { return klucze_.contains(KluczWiersza(c)); }
    bool jest(const QString& klucz) const { return klucze_.contains(klucz); }
    bool jest(const QString& dzien, const QString& numer, const QString& nazwa) const {
        return klucze_.contains(Klucz(dzien, numer, nazwa));
    }
    void dodaj(const QStringList& c) { klucze_.insert(KluczWiersza(c)); }
    // Adds the key; false, with nothing changed, when it was there.
    bool dodajNowy(const QString& klucz) {
        const qsizetype bylo = klucze_.size();
        klucze_.insert(klucz);
        return klucze_.size() != bylo;
    }

private:
    QSet<QString> klucze_;
};

// The header of a document file's bytes, read before its lines so that a document already in the grid is
// passed over without reading them.
template <class Naglowek>
Naglowek NaglowekDokumentu(const QByteArray& bajty) {
    CzytnikPozycji czytnik(bajty);
    Naglowek h;
    CzytajRekord(czytnik, h);
    return h;
}

// The message of a document that does not read; the pull goes on without it.
void DokumentNieczytelny(PrzebiegPobrania& w, const Sciezka& plik, const Blad& b);

// A number without its file (a deleted or never saved document), which the pull passes over: the reading of `plik`
// failed for want of it. The reading is the only test, so the folder is looked at once per document.
bool BrakDokumentu(const Blad& b, const Sciezka& plik);

// The document of the system path `systemowa` made by `czytaj(plik)`, which reads the file at `plik`: tried at the
// path `pliki` gives, then at the entry of another letter case when nothing stood there; a failure other than a
// missing file goes to `nieczytelny(plik, blad)`. False when the document has no file.
template <class Czytaj, class Nieczytelny>
bool CzytajDokumentPobrania(const PlikiPodFolderem& pliki, QStringView systemowa, Czytaj&& czytaj,
                            Nieczytelny&& nieczytelny) {
    Sciezka plik = pliki.sciezka(systemowa);
    for (bool inna = false;; inna = true) {
        try {
            czytaj(std::as_const(plik));
            return true;
        } catch (const Blad& b) {
            if (!BrakDokumentu(b, plik)) {
                nieczytelny(std::as_const(plik), b);
                return true;
            }
        }
        std::optional<Sciezka> dalej = inna ? std::nullopt : pliki.innaWielkosc(systemowa, plik);
        if (!dalej) return false;
        plik = std::move(*dalej);
    }
}

// The document loop: every number of the range whose file exists, read and made into a document by
// `dokument` (nothing: the document is skipped, `nrWiersza` the grid row it would get); a document whose
// cells are in the index is left out, every other one handed to `przyjmij` and indexed.
template <class Dokument>
void PetlaDokumentow(const QString& katalog, int wierszyWSiatce, IndeksPobranych& indeks, const ZakresNumerow& zakres,
                     const std::function<QString(int)>& nazwa,
                     const std::function<std::optional<Dokument>(const Sciezka&, int nrWiersza)>& dokument,
                     const std::function<void(Dokument&&)>& przyjmij, PrzebiegPobrania& w) {
    const int ostatni = std::min(zakres.ostatni, kNajwyzszyNumer);
    if (ostatni < zakres.pierwszy) return;
    const PlikiPodFolderem pliki(katalog, nazwa(zakres.pierwszy));
    int dodane = 0;
    for (int n = zakres.pierwszy; n <= ostatni; ++n) {
        const QString systemowa = nazwa(n);
        std::optional<Dokument> d;
        const bool jest = CzytajDokumentPobrania(
            pliki, systemowa, [&](const Sciezka& plik) { d = dokument(plik, wierszyWSiatce + dodane + 1); },
            [&](const Sciezka& plik, const Blad& b) { DokumentNieczytelny(w, plik, b); });
        if (!jest || !d || !indeks.dodajNowy(IndeksPobranych::KluczWiersza(d->komorki))) continue;
        ++dodane;
        przyjmij(std::move(*d));
    }
}

// What the loop below makes of one document on a thread of its own: the document, the messages it left (and whether
// it stopped the pull), the key of its header (IndeksPobranych::Klucz) once that was read, and the key of the
// document's cells (IndeksPobranych::KluczWiersza).
template <class Dokument>
struct DokumentPobrany {
    std::optional<Dokument> dokument;
    PrzebiegPobrania przebieg;
    std::optional<QString> klucz;
    QString kluczWiersza;
};

// The same loop with the documents read and made on a few threads (NaWatkach), each into a place of its own, and
// taken up in number order on the calling thread. `wytworca()` gives each run of documents a builder of its own,
// whose `dokument(plik, przebieg, klucz)` reads and makes a document as
// the builder of the loop above does against the index as it stood before the loop (nothing changes it
// meanwhile), leaving its messages in `przebieg` and its header's key in `klucz`; a document whose key a document
// taken up before it put into the index is passed over with what it said, as the loop above passes it over at its
// header. `numeruj(dokument, nrWiersza)` gives a document taken up its grid row. So the rows, their numbers, the
// messages and their order are those of the loop above.
template <class Dokument, class Wytworca, class Numeruj>
void PetlaDokumentowNaWatkach(const QString& katalog, int wierszyWSiatce, IndeksPobranych& indeks,
                              const ZakresNumerow& zakres, const std::function<QString(int)>& nazwa, Wytworca&& wytworca,
                              Numeruj&& numeruj, const std::function<void(Dokument&&)>& przyjmij, PrzebiegPobrania& w) {
    const int pierwszy = zakres.pierwszy, ostatni = std::min(zakres.ostatni, kNajwyzszyNumer);
    if (ostatni < pierwszy) return;
    std::vector<DokumentPobrany<Dokument>> pobrane(static_cast<std::size_t>(ostatni - pierwszy + 1));
    const PlikiPodFolderem pliki(katalog, nazwa(pierwszy));
    NaWatkach(pobrane.size(), 16, [&](std::size_t od, std::size_t do_) {
        auto dokument = wytworca();
        for (std::size_t i = od; i < do_; ++i) {
            DokumentPobrany<Dokument>& p = pobrane[i];
            CzytajDokumentPobrania(
                pliki, nazwa(pierwszy + static_cast<int>(i)),
                [&](const Sciezka& plik) {
                    p = {};
                    p.dokument = dokument(plik, p.przebieg, p.klucz);
                    if (p.dokument) p.kluczWiersza = IndeksPobranych::KluczWiersza(p.dokument->komorki);
                },
                [&](const Sciezka& plik, const Blad& b) {
                    p.dokument.reset();
                    DokumentNieczytelny(p.przebieg, plik, b);
                });
        }
    });
    int dodane = 0;
    for (DokumentPobrany<Dokument>& p : pobrane) {
        if (p.klucz && indeks.jest(*p.klucz)) continue;
        for (KomunikatPobrania& k : p.przebieg.komunikaty) w.komunikaty.push_back(std::move(k));
        w.przerwano = w.przerwano || p.przebieg.przerwano;
        if (!p.dokument || !indeks.dodajNowy(p.kluczWiersza)) continue;
        numeruj(*p.dokument, wierszyWSiatce + dodane + 1);
        ++dodane;
        przyjmij(std::move(*p.dokument));
    }
}

// What differs between the numbered pulls of a book: the counter, the message of its missing table and the
// name of document n of the month.
struct RodzajPobrania {
    RodzajNumeru licznik;
    QString brakTabeli, tytulBraku;
    std::function<QString(const QDate& miesiac, int numer)> nazwa;
};
// The month's sales invoices, purchase invoices and accounting notes, as every book pulls them.
const RodzajPobrania& PobranieSprzedazy();
const RodzajPobrania& PobranieZakupow();
const RodzajPobrania& PobranieNot();

// The frame of a numbered pull: the boxes' period (it must be `okresOkna`), the source folder and the month's
// range, then every document of the range made into a row. `kontekst(miesiac, folder)` makes what the row
// builder knows; `Wiersze(kontekst, indeks)` is the builder, called with the file, its row number and `w`;
// each document kept goes to `przyjmij`.
template <class Dokument, class Wiersze, class Wynik, class WierszeSiatki, class ZrobKontekst, class Przyjmij>
void PobierzNumerowane(const AppState& stan, const OknoPobrania& okno, const QString& okresOkna,
                       const WierszeSiatki& siatka, const RodzajPobrania& r, const ZrobKontekst& kontekst,
                       const Przyjmij& przyjmij, Wynik& w) {
    const std::optional<MiesiacPobrania> o = MiesiacPobraniaOkna(okno.txtMM, okno.txtRRRR, okresOkna, w);
    if (!o) return;
    const std::optional<FolderPobrania> z = FolderPobraniaOkna(stan, okno.CmbMagazyny, w);
    if (!z) return;
    const std::optional<ZakresNumerow> zakres = ZakresPobrania(*z, r.licznik, *o, r.brakTabeli, r.tytulBraku, w);
    if (!zakres) return;
    const auto k = kontekst(*o, *z);
    IndeksPobranych indeks(siatka);
    const auto nazwa = [&](int n) { return r.nazwa(o->data, n); };
    if constexpr (requires { requires Wiersze::kNaWatkach; }) {
        // A builder for each run of documents, as a builder keeps what it read for later documents.
        const IndeksPobranych& przed = indeks;
        PetlaDokumentowNaWatkach<Dokument>(
            z->katalog, static_cast<int>(siatka.size()), indeks, *zakres, nazwa,
            [&] {
                return [wiersze = std::make_shared<Wiersze>(k, przed)](const Sciezka& p, PrzebiegPobrania& przebieg,
                                                                        std::optional<QString>& klucz) {
                    return wiersze->naWatku(p, przebieg, klucz);
                };
            },
            [](Dokument& d, int nr) { Wiersze::Numeruj(d, nr); }, przyjmij, w);
    } else {
        Wiersze wiersze(k, indeks);
        PetlaDokumentow<Dokument>(
            z->katalog, static_cast<int>(siatka.size()), indeks, *zakres, nazwa,
            [&](const Sciezka& p, int nr) { return wiersze(p, nr, w); }, przyjmij, w);
    }
}

// The rows of a pull appended to a grid's model, marked as pulled, each with the entry the pull mapped beside it
// where it did; the rows and entries of a pull given as a temporary are moved rather than copied.
template <class Model, class Wynik>
void DopiszWierszePobrane(Model& model, Wynik&& wynik) {
    constexpr bool przenies = !std::is_lvalue_reference_v<Wynik>;
    model.wiersze.reserve(model.wiersze.size() + wynik.wiersze.size());
    for (std::size_t i = 0; i < wynik.wiersze.size(); ++i) {
        if constexpr (przenies) {
            if (i < wynik.wpisy.size()) model.dopiszKomorki(std::move(wynik.wiersze[i]), std::move(wynik.wpisy[i]));
            else model.dopiszKomorki(std::move(wynik.wiersze[i]));
        } else {
            if (i < wynik.wpisy.size()) model.dopiszKomorki(wynik.wiersze[i], wynik.wpisy[i]);
            else model.dopiszKomorki(wynik.wiersze[i]);
        }
        model.wiersze.back().pobrany = true;
    }
}

// The firm's rate texts, the slots a row's nets are put in.
struct StawkiPobrania {
    QString A, B, C, D;
};
StawkiPobrania StawkiPobraniaFirmy(const AppState& stan);

// How a net is put into the rate slots: in the first slot whose text its rate matches, or in every such slot.
enum class PrzydzialStawki { Pierwsza, Kazda };

// The nets of one group of a sale's lines (goods, or other sales) by rate slot.
struct GrupaStawek {
    SumaKwot D, C, B, A, zwnp, netto;
};
void DodajDoGrupy(GrupaStawek& g, const QString& stawka, double netto, const StawkiPobrania& s, PrzydzialStawki p);
// The six rate cells of a sales group from column `od`: D, C, B, the old 22 % slot (nothing), A, zw and np.
void KomorkiGrupy(QStringList& c, int od, const GrupaStawek& g);

// The nets of the goods or the costs of a purchase by rate: D, C, B, "22", A, "zw", "np".
struct StawkiZakupu {
    SumaKwot D, C, B, s22, A, zw, np;
};
// The six rate cells of a purchase group from column `od`: D, C, B, 22 %, A and zw (np has a column apart).
void KomorkiStawekZakupu(QStringList& c, int od, const StawkiZakupu& s);
// The rate cells of a purchase invoice's goods (from 19) and costs (from 25), their np nets (32 and 35) and its
// file (33).
void KomorkiStawekFakturyZakupu(QStringList& c, const StawkiZakupu& towary, const StawkiZakupu& koszty,
                                const Sciezka& plik);

// An invoice's number in a book row: its warehouse letter, its number and the month ("A00012/03"); a purchase
// invoice's: the first letter of its codes and its number.
QString NumerSprzedazyPobrania(const NaglowekFaktury& h, const QString& mm);
QString NumerZakupuPobrania(const NaglowekFakturyZakupu& h);

// ---- accounting notes

// What a note's row is in a book: its kind (column 3), its remark (18) and its VAT payer type (31).
struct RodzajWierszaNoty {
    QStringView skrot, uwagi, typ;
};
// The amounts of a note one after another, each given to `dodaj`: its charges, then its credits negated.
template <class Dodaj>
void KwotyNoty(const NotaKsiegowa& n, Dodaj&& dodaj) {
    for (const Item* obciazenie : {&n.Obciazenie1, &n.Obciazenie2, &n.Obciazenie3, &n.Obciazenie4, &n.Obciazenie5})
        dodaj(LiczbaDokumentu(*obciazenie, Pusty::Zero));
    for (const Item* uznanie : {&n.Uznanie1, &n.Uznanie2, &n.Uznanie3, &n.Uznanie4, &n.Uznanie5})
        dodaj(-LiczbaDokumentu(*uznanie, Pusty::Zero));
}
// The row of `komorek` cells of the note `n` (the file `plik` of the folder `z`) as every book makes it: its number
// `nrWiersza`, the folder's symbol with "Nota", the file's number and the month, the day, the recipient, `adres`,
// the NIP, `kwota` as the revenue and the other sales, zeros in the other amounts, the date, the kind's texts and
// "Nota" as the description. The sort key and the markers are each book's own.
QStringList KomorkiNoty(const NotaKsiegowa& n, const Sciezka& plik, const FolderPobrania& z, const MiesiacPobrania& o,
                        int nrWiersza, int komorek, const RodzajWierszaNoty& rodzaj, const QString& adres,
                        const QString& kwota);

// The invoice of `plik` read for a pull: nothing when the grid holds it already (its header is read first, so
// that its lines are not read then), or when it is cut, after the message that names it.
// `klucz`, when given, gets the key of the invoice's header (IndeksPobranych::Klucz) once it is read.
std::optional<OdczytFaktury> FakturaDoPobrania(const Sciezka& plik, const IndeksPobranych& indeks, const QString& mm,
                                               PrzebiegPobrania& w, std::optional<QString>* klucz = nullptr);
std::optional<OdczytFakturyZakupu> FakturaZakupuDoPobrania(const Sciezka& plik, const IndeksPobranych& indeks,
                                                          PrzebiegPobrania& w);

// The row builder of a pull of notes: each note of the month read and made into a book's document by
// `dokument(kontekst, nota, plik, nrWiersza)`.
template <class Kontekst, class Dokument, auto dokument>
class WierszeNotPobrania {
public:
    WierszeNotPobrania(const Kontekst& k, const IndeksPobranych&) : k_(k) {}
    std::optional<Dokument> operator()(const Sciezka& plik, int nrWiersza, PrzebiegPobrania&) {
        return dokument(k_, CzytajNoteKsiegowa(plik), plik, nrWiersza);
    }

private:
    const Kontekst& k_;
};

// The row builder of a pull of purchase invoices: each invoice not in the grid yet read (FakturaZakupuDoPobrania)
// and made into a book's document by `dokument(kontekst, odczyt, plik, nrWiersza)`.
template <class Kontekst, class Dokument, auto dokument>
class WierszeZakupowPobrania {
public:
    WierszeZakupowPobrania(const Kontekst& k, const IndeksPobranych& indeks) : k_(k), indeks_(indeks) {}
    std::optional<Dokument> operator()(const Sciezka& plik, int nrWiersza, PrzebiegPobrania& w) {
        const std::optional<OdczytFakturyZakupu> odczyt = FakturaZakupuDoPobrania(plik, indeks_, w);
        if (!odczyt) return std::nullopt;
        return dokument(k_, *odczyt, plik, nrWiersza);
    }

private:
    const Kontekst& k_;
    const IndeksPobranych& indeks_;
};

// ---- sales invoices

// The row of the older invoice kinds an invoice falls under: 1 to 7, from the goods invoice's sales type (FP
// 2, MPP 6, the margin types 3, the others 1) or the service invoice's kind; 8 a service correction (VK).
int RodzajSprzedazyKsiegi(const NaglowekFaktury& h);

// One line valued for a book: its amounts in PLN, signed as the document counts it.
struct LiniaSprzedazyKsiegi {
    WartoscLinii v;
    QString znacznik;  // item 9: "FS", "FP" or "FK"
    QString stawka;    // the rate text as stored
};
struct WycenaSprzedazyKsiegi {
    std::vector<LiniaSprzedazyKsiegi> linie;
    bool korekta = false;          // a line correction of an invoice (not of a TAXFREE document)
    bool korektaWykonana = false;  // some line was negated or the document is a line correction
};
// The rates of the corrected invoices, read once per pull.
using KursyKorygowanych = std::map<QString, double>;
// The lines of `f` (the file `plik` of the folder `katalog`) valued: from net or gross as the invoice says, in
// PLN at the invoice's rate (a line correction at its corrected invoice's), a correction's first half
// negated. Nothing, after a message, for a correction that cannot be posted.
std::optional<WycenaSprzedazyKsiegi> WycenSprzedazKsiegi(const PlikFaktury& f, const Sciezka& plik,
                                                         const QString& katalog, KursyKorygowanych& kursy,
                                                         PrzebiegPobrania& w);
