#pragma once
// The fixed-asset register: the rows of its card grid with their totals (the load WczytajSrodki) and the
// year grid of one card, worked out from the card files without a window.
#include "core/records/karta_srodka.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct AppState;

// The three views of the register.
enum class WidokSrodkow {
    Wszystkie,     // "Środki wszytkie": SrodkiT.dta
    Amortyzowane,  // "Środki amortyzowane": the cards of SrodkiT.dta being depreciated
    Usuniete,      // "Środki usunięte z ewidencji": SrodkiU.dta
};
PlikSrodkow PlikWidoku(WidokSrodkow widok);

constexpr int KolumnyRejestruSrodkow = 12;

// A row of the card grid or of the year grid: its twelve cells. A row of a register load keeps two items of the
// card its cells show (views of the file's bytes, which the row keeps) and the figures worked out for the others,
// and makes a cell's text when it is asked for; any other row keeps its texts. A cell taken to be changed makes
// the row one of texts. Rows are copied and let go on one thread, as the items they keep are.
class WierszSrodka {
public:
    // The items and figures of a register row (see WierszKartySrodka). Of the items it shows the row keeps two, as a
    // reader of the file read them: header item 1, whose count keeps the bytes, and item 2 of the last year; the
    // others are the items after these in the bytes, read when their cells are made.
    struct Karta {
        Item numer;            // header item 1 (header items 2, 3, 7 and 9 follow it)
        WidokPozycji wartosc;  // item 2 of the last year, when the card has years (its items 7, 8 and 12 follow it)
        double miesiace = 0, umorzenia = 0, doUmorzenia = 0, miesiaceRazem = 0;
        // With `miesiaceWBajtach` the months of the `lat` years are read when cell 11 is made, from the bytes after
        // item 2 of the first year (MiesiaceLatKarty), and miesiaceRazem is not set.
        WidokPozycji wartoscPierwszego;
        int lat = 0;
        QChar stawkaWgMetody;  // null: the rate item; else the rate the method shows ('1' "100", '0' "0")
        bool maLata = false, ekspres = false, miesiaceWBajtach = false;
    };

    WierszSrodka() : teksty_(std::make_unique<Teksty>()) {}
    WierszSrodka(std::initializer_list<QString> komorki);
    explicit WierszSrodka(Karta karta) : karta_(std::move(karta)) {}
    WierszSrodka(const WierszSrodka& inny)
        : teksty_(inny.teksty_ ? std::make_unique<Teksty>(*inny.teksty_) : nullptr), karta_(inny.karta_) {}
    WierszSrodka(WierszSrodka&&) noexcept = default;
    WierszSrodka& operator=(const WierszSrodka& inny) {
        if (this != &inny) *this = WierszSrodka(inny);
        return *this;
    }
    WierszSrodka& operator=(WierszSrodka&&) noexcept = default;

    // Cell `k` (0 to 11).
    QString operator[](std::size_t k) const;
    // Cell `k` to be changed.
    QString& operator[](std::size_t k);
    // The row made one of texts, its cells as they read now; it keeps none of the bytes its items were read from.
    void naTeksty();
    static constexpr std::size_t size() { return KolumnyRejestruSrodkow; }
    bool operator==(const WierszSrodka& inny) const;

private:
    using Teksty = std::array<QString, KolumnyRejestruSrodkow>;
    std::unique_ptr<Teksty> teksty_;  // none: the cells are made from karta_
    Karta karta_;
};

// The headings and widths (twips) of the card grid MSFlexGrid1 and of the year grid MSFlexGrid2.
const std::array<QString, KolumnyRejestruSrodkow>& NaglowkiRejestruSrodkow();
const std::array<int, KolumnyRejestruSrodkow>& SzerokosciRejestruSrodkow();
const std::array<QString, KolumnyRejestruSrodkow>& NaglowkiLatSrodka();
const std::array<int, KolumnyRejestruSrodkow>& SzerokosciLatSrodka();

// What a load of the register shows.
struct WynikWczytaniaSrodkow {
    std::vector<WierszSrodka> wiersze;  // one per card shown, in file order; column 0 the card number
    // The total labels: lbRazemWartoscP, lbRazemMiesieczna, LbRoczneUmorzenia, LbOgolemUmorzenia, lbDoUmorzenia.
    QString lbRazemWartoscP, lbRazemMiesieczna, LbRoczneUmorzenia, LbOgolemUmorzenia, lbDoUmorzenia;
    QString Label6;          // " MM = " and the working month "mm-yyyy"
    bool brakPliku = false;  // the file of the view is missing: "Dopisz Srodek" and the new-asset window
    QStringList komunikaty;  // messages to show, each in an OK box with the critical icon
};

// Reads the file of `widok` once and works out every row and total. A file cut or garbled inside a card lists
// the cards before it, names the card in a message and leaves the totals as the window showed them before
// (the labels of the result then hold nothing: `przerwany`).
struct WczytanieSrodkow : WynikWczytaniaSrodkow {
    bool przerwany = false;
};
WczytanieSrodkow WczytajSrodki(const QString& katalogFirmy, const QString& dataListy, WidokSrodkow widok);
// The same on the cards of a file already read (the bench and the tests).
WczytanieSrodkow WierszeSrodkow(const OdczytKartSrodkow& odczyt, const QString& dataListy, WidokSrodkow widok);
// The same read from the file's bytes card by card, without keeping the cards; `odczyt`, when given, takes
// where reading stopped.
WczytanieSrodkow WierszeSrodkowZBajtow(QByteArray dane, const QString& dataListy, WidokSrodkow widok,
                                       OdczytKartSrodkow* odczyt = nullptr);

// The register row of one card in `widok` and whether the view shows it; Blad when an amount of the card is
// no number.
struct WierszRejestruKarty {
    WierszSrodka komorki;
    bool pokazany = true;
};
WierszRejestruKarty WierszKartySrodka(const KartaSrodka& karta, WidokSrodkow widok);
// Whether the view "Środki amortyzowane" shows the card; Blad when an amount of the card is no number.
bool PokazanaWAmortyzowanych(const SkrotKartySrodka& karta);
// A cell of the card grid as the totals add it: its text read in full, in grosze (0 when it is no number).
std::int64_t GroszeKomorkiSrodka(const QString& tekst);
// The same of a cell that shows the text of `pole`: a plain amount read off its bytes.
std::int64_t GroszeKomorkiSrodka(const Item& pole);

// The year grid of the card bearing `numerKarty` in the file of `widok`.
struct LataSrodka {
    std::vector<WierszSrodka> wiersze;  // one per year record of the card, in file order
    bool znaleziono = false;            // a card bears the number
    QString Label2;                     // " Środek trwały zamortyzowany całkowicie !" or a single blank
    QString lbRazemUmorzenia;           // year item 4 of the card's last record, as stored
    QStringList komunikaty;
};
LataSrodka WczytajLataSrodka(const QString& katalogFirmy, WidokSrodkow widok, int numerKarty);
LataSrodka WierszeLatSrodka(const KartaSrodka& karta);

// The card chosen by a register row: the number in its column 0; nothing for the heading row or no number.
std::optional<int> NumerKartyWiersza(const std::vector<WierszSrodka>& wiersze, int wiersz);
