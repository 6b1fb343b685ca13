#pragma once
// karta_srodka.h: the fixed-asset cards of a firm, SrodkiTrwale\SrodkiT.dta (assets in use) and
// SrodkiTrwale\SrodkiU.dta (assets removed from the register). A card is one header line of 23 items followed
// by as many year lines of 14 items as its item 11 says. Typed amounts are quoted texts with a decimal comma,
// computed figures bare numbers with a decimal point; readers take both.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

class CzytaniePoKawalku;

struct NaglowekKartySrodka {
    Item NumerKarty;                  // 1 the card's number, its key: a bare whole number
    Item NazwaSrodka;                 // 2
    Item DataZakupu;                  // 3 "dd-mm-yyyy"
    Item NumerFakturyZakupu;          // 4
    Item SymbolKRST;                  // 5 the symbol in the classification of fixed assets
    Item WartoscPoczatkowa;           // 6 amount text
    Item StawkaAmortyzacji;           // 7 yearly rate in percent, text; "100" express, "0" not depreciated
    Item AmortyzacjaMiesieczna;       // 8 amount text, empty when never computed
    Item DataRozpoczeciaUzytkowania;  // 9 "dd-mm-yyyy"
    Item UwagiOgolne;                 // 10
    Item LiczbaRokow;                 // 11 the number of year lines that follow, a bare whole number
    Item DataLikwidacji;              // 12 empty while in use
    Item PrzyczynaLikwidacji;         // 13 "sprzedano", "złomowano", another text or empty
    Item NumerNadwozia;               // 14
    Item NumerRejestracyjny;          // 15
    Item SposobAmortyzacji;           // 16 "1" to "4", or an empty item
    Item IloscLatAmortyzacji;         // 17 text of a number ("5", "6,67") or empty
    Item RokProdukcji;                // 18 "rrrr"
    Item IloscMiesiecyAmortyzacji;    // 19 text of a number ("60")
    Item DataKoncaAmortyzacji;        // 20 empty while depreciation runs
    Item AmortyzacjaRoczna;           // 21 amount text
    Item TypSrodka;                   // 22 "cięzarowy", "osobowy" or empty
    Item Zapas23;                     // 23 always an empty text

    TORVAN_POLA(NumerKarty, NazwaSrodka, DataZakupu, NumerFakturyZakupu, SymbolKRST, WartoscPoczatkowa,
                StawkaAmortyzacji, AmortyzacjaMiesieczna, DataRozpoczeciaUzytkowania, UwagiOgolne, LiczbaRokow,
                DataLikwidacji, PrzyczynaLikwidacji, NumerNadwozia, NumerRejestracyjny, SposobAmortyzacji,
                IloscLatAmortyzacji, RokProdukcji, IloscMiesiecyAmortyzacji, DataKoncaAmortyzacji,
                AmortyzacjaRoczna, TypSrodka, Zapas23)
};

struct RokAmortyzacji {
    Item Rok;                    // 1 "yyyy"
    Item WartoscPoczatkowa;      // 2 amount text
    Item WartoscUlepszenia;      // 3 amount text; above zero it is the base
    Item UmorzeniaPoprzednie;    // 4 write-offs of the earlier years
    Item PodstawaAmortyzacji;    // 5 base of the year
    Item StawkaRoku;             // 6 rate in percent, a bare number
    Item AmortyzacjaRoku;        // 7 write-off of the year
    Item AmortyzacjaMiesieczna;  // 8 monthly write-off in force
    Item DataAktualizacji;       // 9
    Item LiczbaMiesiecyRoku;     // 10 months of the year: a text on a new card, a number after the editor
    Item DataLikwidacji;         // 11
    Item UwagiRoczne;            // 12 "rok " and the ordinal on a new record
    Item IloscMiesiecyWRoku;     // 13 months of the year, text
    Item KwotaRoku;              // 14 amount of the year, the register's write-off of the year

    TORVAN_POLA(Rok, WartoscPoczatkowa, WartoscUlepszenia, UmorzeniaPoprzednie, PodstawaAmortyzacji, StawkaRoku,
                AmortyzacjaRoku, AmortyzacjaMiesieczna, DataAktualizacji, LiczbaMiesiecyRoku, DataLikwidacji,
                UwagiRoczne, IloscMiesiecyWRoku, KwotaRoku)
};

constexpr int LiczbaPozycjiNaglowkaKarty = 23;
constexpr int LiczbaPozycjiRokuAmortyzacji = 14;

struct KartaSrodka {
    NaglowekKartySrodka naglowek;
    std::vector<RokAmortyzacji> lata;  // in file order, as many as header item 11 says
};

// Why reading a card file stopped before its end.
enum class PrzerwanieKart {
    Brak,           // the file read whole
    Urwana,         // the file ends inside the card (its header or one of its year records)
    LiczbaRokow,    // header item 11 is no whole number of records
};

// The cards of a file in order, up to the card where reading stopped.
struct OdczytKartSrodkow {
    std::vector<KartaSrodka> karty;
    int kartaPrzerwania = 0;  // the ordinal of the card where reading stopped (1 for the first); 0 when whole
    PrzerwanieKart przyczyna = PrzerwanieKart::Brak;
    bool caly() const { return kartaPrzerwania == 0; }
};

OdczytKartSrodkow CzytajKartySrodkow(QByteArray dane);
// The same keeping only the cards `wybrana` takes by their header; the year records of the others are stepped
// over (and still checked whole), and the first chosen card ends the reading when `tylkoPierwsza`.
OdczytKartSrodkow CzytajKartySrodkow(QByteArray dane, const std::function<bool(const NaglowekKartySrodka&)>& wybrana,
                                     bool tylkoPierwsza);

// The number of a card (header item 1) as a whole number; 0 when it is none.
int NumerKartySrodka(const NaglowekKartySrodka& naglowek);

// What a card's register row is worked out from: its header, its first and last year records (empty items when
// it has none; the same record when it has one) and the months of all its years (year item 13, each as
// LiczbaNaPoczatku reads it with Przecinek::KonczyLiczbe, added in file order).
struct SkrotKartySrodka {
    NaglowekKartySrodka naglowek;
    int lat = 0;
    RokAmortyzacji pierwszy, ostatni;
    double miesiaceRazem = 0;
    // The months were not added (miesiaceRazem stays 0): the years stand in the file's bytes after
    // pierwszy.WartoscPoczatkowa, where MiesiaceLatKarty reads them.
    bool miesiaceWBajtach = false;
};
SkrotKartySrodka SkrotKarty(const KartaSrodka& karta);
// The months of the `lat` years of a card as SkrotKarty adds them, read from the bytes after `wartoscPierwszego`,
// item 2 of its first year as a pass of the whole card read it from a file.
double MiesiaceLatKarty(const Item& wartoscPierwszego, int lat);

// What a pass of the cards (PrzejrzyjCzesciKartSrodkow) makes of each: the items of the header and of the last
// year (1 for the first, ascending; every one when none is given) and whether it adds the months of the years.
// The items not taken stay empty. Item 11 of the header and item 2 of the last year are taken in any case (and
// its item 13 with the months).
struct PolaSkrotuKart {
    std::vector<int> naglowka, ostatniego;
    bool zMiesiacami = true;
};

// Reads the cards of `dane` as CzytajKartySrodkow does and gives each whole card to `naKarte` in file order,
// splitting only its header and its last year record; of the first year item 2 (its initial value) is made, the
// other items of `pierwszy` may stay empty, and of the years between item 13 alone. Without `zMiesiacami` the months
// are not read where the pass reads the cards by windows (miesiaceWBajtach). The result tells where reading stopped,
// as CzytajKartySrodkow's does; its cards stay empty.
OdczytKartSrodkow PrzejrzyjKartySrodkow(QByteArray dane, const std::function<void(const SkrotKartySrodka&)>& naKarte,
                                        bool zMiesiacami = true);

// The same shared among the threads, a part of the file each, taking of every card what `pola` says:
// CzesciKartSrodkow gives where the parts start (0 first; each other at a line that looks like a card's header, some
// `bajtowCzesci` after the one before), and PrzejrzyjCzesciKartSrodkow gives the cards of part `czesc` to
// `naKarte(czesc, karta)` in file order on the thread reading the part, which may keep only what is its own (the
// part's slot of a vector made before; core/common/rownolegle.h). The items of a card are those of a reader of the
// part's bytes alone, which holds a copy of them with `kopie` and else points into
// `dane` (its items then must not outlive the call). True when every part read as whole cards ending where the
// next part starts: the cards of the parts one after another are then those PrzejrzyjKartySrodkow gives, and the
// file reads whole. False for any other file, which PrzejrzyjKartySrodkow then reads (what naKarte kept is to be
// dropped).
std::vector<qsizetype> CzesciKartSrodkow(QByteArrayView dane, qsizetype bajtowCzesci = 96 * 1024);
bool PrzejrzyjCzesciKartSrodkow(const QByteArray& dane, const std::vector<qsizetype>& starty, bool kopie,
                                const std::function<void(std::size_t czesc, const SkrotKartySrodka&)>& naKarte,
                                const PolaSkrotuKart& pola = {});

// The same over a file being read (`plik`, into `bufor`, its buffer taken): `czesci` parts (LiczbaCzesciCzytanychKart of
// its length), each part's bytes read from the file on the part's thread into their place in `bufor` and gone through
// there, part r from the first line that looks like a card's header after its share of the length; with `kopie` each
// part is read straight into its copy instead. Once it returns every byte of the file is in `bufor`, whatever it gives
// (with `kopie`, when it gives false). Throws as CzytaniePoKawalku::czytaj does, once the parts are done.
std::size_t LiczbaCzesciCzytanychKart(qsizetype dlugosc, qsizetype bajtowCzesci = 96 * 1024);
bool PrzejrzyjCzesciKartSrodkow(const CzytaniePoKawalku& plik, const QByteArray& bufor, std::size_t czesci, bool kopie,
                                const std::function<void(std::size_t czesc, const SkrotKartySrodka&)>& naKarte,
                                const PolaSkrotuKart& pola = {});

// The first card bearing `numer`, as CzytajKartySrodkow(dane, a card of that number, true) reads it; of the cards
// before it only items 1 and 11 are made, the rest stepped over (and still checked whole).
OdczytKartSrodkow CzytajKarteSrodkaONumerze(QByteArray dane, int numer);
// The same over a file being read into `bufor` (its buffer, taken), as the parts of PrzejrzyjCzesciKartSrodkow read it.
OdczytKartSrodkow CzytajKarteSrodkaONumerze(const CzytaniePoKawalku& plik, QByteArray bufor, int numer);

// Where the cards of a file stand, found by one pass that makes none of their items but the number.
struct MiejsceKartySrodka {
    int numer = 0;         // header item 1 as NumerKartySrodka reads it
    qsizetype start = 0;   // where its header starts
    qsizetype koniec = 0;  // where the next card starts: after the line end of its last record
};
struct MapaKartSrodkow {
    std::vector<MiejsceKartySrodka> karty;
    // Every card read whole (as CzytajKartySrodkow reads them) and each of their records one line of items
    // joined by commas ending CR LF: the bytes of a card are then what ZapiszKarteSrodka writes of it, and the
    // bytes up to the end of the last card what ZapiszKartySrodkow writes of them all. False for any other file,
    // which a rewrite reads and writes card by card.
    bool wFormiePisarza = false;
    qsizetype koniec() const { return karty.empty() ? 0 : karty.back().koniec; }
    // The first card bearing `numer`; nothing when none does.
    const MiejsceKartySrodka* karta(int numer) const;
};
MapaKartSrodkow MapaKart(const QByteArray& dane);
// The card that starts at `start` of `dane` (a start of MapaKart), every item of it.
KartaSrodka KartaOd(const QByteArray& dane, qsizetype start);

// One card, its header and year records a line each, every item as it stands (unedited ones as read).
void ZapiszKarteSrodka(QByteArray& wyjscie, const KartaSrodka& karta);
QByteArray ZapiszKartySrodkow(const std::vector<KartaSrodka>& karty);

// The two card files of the firm folder and the temporary file of rewrites of SrodkiT.dta.
enum class PlikSrodkow { SrodkiT, SrodkiU };
// The path of the file under `katalogFirmy`; the folder SrodkiTrwale is made when missing.
Sciezka SciezkaPlikuSrodkow(const QString& katalogFirmy, PlikSrodkow plik);
inline const QString NazwaTymczasowaSrodkow = QStringLiteral("SrodkiTym.dta");

// The message naming the card where reading `plik` stopped.
QString OpisPrzerwaniaKart(const Sciezka& plik, const OdczytKartSrodkow& odczyt);
