#pragma once
// The frame the three registers of the tax book window print in (the tax book, the sales and the purchase VAT
// registers): the month file of the printed period read once, the counting of pages and the page choice, the
// common page header lines, page breaks every 26 entries, the ending question, the closing "Sporządził" line
// and the error stop. Each register gives its own texts and callbacks.
//
// The printed period is the window's txtMM and txtRRRR; the month file and its 36/44 layout follow that period,
// whatever the working date. A printout writes nothing: neither a file nor the shared state.
#include "core/documents/wpis_ksiegi.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct AppState;
class Blad;
struct Uslugi;
class Dialogs;
class Printer;

// The window's period boxes as the print handlers read them.
struct OknoWydrukuKsiegi {
    QString txtMM, txtRRRR;
};

// The period of a printout: txtMM as 1 to 12 and txtRRRR as a four-digit year.
struct OkresWydruku {
    int miesiac = 0;
    QString mm, rrrr;  // "03", "2024"
    QString okres() const { return rrrr + mm; }
};
// The period of the boxes; a month or a year that is not one is named in a message and gives nothing.
std::optional<OkresWydruku> OkresZOkna(const OknoWydrukuKsiegi& okno, Dialogs& dialogs, const QString& tytul);

// The month file of the period with its layout, read whole; error 53 when missing, 62 naming the file when it
// does not read whole.
std::vector<WpisKsiegi> CzytajMiesiacWydruku(const AppState& stan, const OkresWydruku& okres);
// A month file of the same layouts, read whole the same way.
std::vector<WpisKsiegi> CzytajMiesiacWydruku(const PlikiKsiegiMiesiecznej& miesiac);

// An amount of the printouts, held exactly in units of 1/20000 zł: grosze, the halved grosze of the car rule
// and the car rule's 1,115 times a net all add without drift. Rounded only where the printout rounds.
class KwotaWydruku {
public:
    static constexpr std::int64_t kJednostek = 20000;
    KwotaWydruku() = default;
    static KwotaWydruku Pola(const WpisKsiegi& w, int pole);  // the stored amount of field `pole`
    static KwotaWydruku Pola(const WidokPozycji& pole);       // the same of a field as a pass hands it on
    static KwotaWydruku Liczby(double zl);                   // a stored or computed number in złoty
    static KwotaWydruku NaPoczatku(const Item& pozycja);     // the number at the start of an item, a comma as a point
    double zl() const { return static_cast<double>(j_) / kJednostek; }
    QString tekst() const;  // zl() as TekstLiczby writes it
    // The amount rounded to grosze as the column formats round zl() (halves away from zero), while it is small
    // enough for their fifteen digits to hold it exactly; false beyond that.
    bool groszeDoDruku(std::int64_t& grosze) const;
    bool zero() const { return j_ == 0; }
    bool dodatnia() const { return j_ > 0; }
    // ZaokraglijKwote's grosze, in double precision.
    KwotaWydruku zaokraglona() const;
    // The VAT of a net at a fraction, rounded to grosze.
    KwotaWydruku vat(double ulamek) const;
    KwotaWydruku polowa() const;
    KwotaWydruku razy(std::int64_t licznik, std::int64_t mianownik) const;  // rounded to the unit
    KwotaWydruku& operator+=(KwotaWydruku k);  // error 6 past what the files hold
    friend KwotaWydruku operator+(KwotaWydruku a, KwotaWydruku b) { return a += b; }
    friend KwotaWydruku operator-(KwotaWydruku a, KwotaWydruku b) { return a += KwotaWydruku(-b.j_); }
    bool operator==(const KwotaWydruku&) const = default;

private:
    explicit KwotaWydruku(std::int64_t j) : j_(j) {}
    std::int64_t j_ = 0;
};

// What one register gives the frame.
struct RejestrWydruku {
    QString tytulWyboru;          // the page choice's title
    QString margines;             // MarginesWydruku of its header
    QString tytul;                // the header title, ending with a blank
    QString pytanie, tytulPytania;  // the ending question
    // The firm line's owner (the own firm's, or the tax book year file's) and its firm name when not the own
    // firm's.
    QString nazwisko, imie;
    std::optional<QString> nazwaFirmy;
    // The register prints the entry (the counting and the printing pass alike).
    std::function<bool(const WpisKsiegi&)> drukuje;
    // The table head after the common lines, each line after the margin.
    std::function<void(Printer&, const QString& margines)> glowka;
    // The lines of a printed entry, its ordinal among the printed entries from 1.
    std::function<void(Printer&, const QString& margines, const WpisKsiegi&, int porzadkowy)> wpis;
    // After Yes to the ending question: the summary of the whole month, right below the last printed line, and
    // the blank lines before the closing line; `porzadkowy` the ordinal the printing pass reached.
    // `drukowane` tells for each entry of the month whether the register prints it.
    std::function<void(Printer&, const QString& margines, int porzadkowy, const std::vector<WpisKsiegi>& miesiac,
                       const std::vector<char>& drukowane)>
        zakonczenie;
    // A printer error raised while the first page header prints shows this message (critical, titled) instead
    // of the general one; empty: the general one.
    QString bladPierwszejGlowki, tytulBleduPierwszejGlowki;
    // The month the register prints; empty: the tax book's month file of the period.
    std::function<std::vector<WpisKsiegi>()> miesiac;
    // The page count of a count of printed entries; empty: StronyRejestru.
    std::function<int(int)> strony;
    // The header's 7-point line before the table head: the version line, or an empty line.
    bool wierszWersji = true;
};

struct WynikWydrukuRejestru {
    // The last page number the header printed, kept by the window; nothing when no page was chosen.
    std::optional<int> NumerStronyRejestru;
    bool wydrukowano = false;     // the document was ended and sent
};

inline constexpr int kWpisowNaStronie = 26;

// Pages for a count of printed entries: 26 a page, rounded up (0 entries give 0 pages).
int StronyRejestru(int wpisy);

// Runs the frame over the month file of the period, read once: the counting pass, the page choice (Cancel ends with nothing
// printed), the header and the printing pass, the ending question and the closing line. A failure after the
// message of its step abandons the document.
WynikWydrukuRejestru DrukujRejestr(const AppState& stan, Uslugi& uslugi, const OkresWydruku& okres,
                                   const RejestrWydruku& rejestr);

// The head of the sales VAT register and of the purchase VAT register, alike in every book: the page choice's
// and the header's titles, the ending question (`pytanie` the sales register's, spelt as each book spells it)
// and the own firm's owner on the firm line.
RejestrWydruku RejestrSprzedazyVat(const AppState& stan, const QString& pytanie);
RejestrWydruku RejestrZakupowVat(const AppState& stan);

// The closing line: margin & " Sporządził :" & surname & " " & first name of the issuer, or 24 dots.
void LiniaSporzadzil(Printer& p, const AppState& stan, const QString& margines);

// The frame's message of a failure at step `krok`: "Błąd nr. 53 w lini 1 Nie znaleziono pliku".
void PokazBladRejestru(Dialogs& dialogs, const Blad& blad, int krok);

// An amount cell: the prefix and the amount in the format when it is not 0, else the dash text.
QString KomorkaKwoty(const QString& przedrostek, QString (*format)(double), KwotaWydruku k, const QString& kreska);

// The values of the printed entries by their ordinal, kept by the printing pass for the month summary, which
// adds up every entry of the register: an entry printed already is not worked out twice.
template <class Wartosci>
class Wydrukowane {
public:
    void zapamietaj(int porzadkowy, const Wartosci& w) {
        if (porzadkowy < 1) return;
        const auto n = static_cast<std::size_t>(porzadkowy);
        if (w_.size() < n) w_.resize(n);
        w_[n - 1] = w;
    }
    // The values of the register's entry of ordinal `porzadkowy`, worked out by `wylicz` when it was not printed.
    template <class Wylicz>
    Wartosci wartosci(int porzadkowy, Wylicz wylicz) const {
        const auto n = static_cast<std::size_t>(porzadkowy);
        return porzadkowy >= 1 && n <= w_.size() && w_[n - 1] ? *w_[n - 1] : wylicz();
    }

private:
    std::vector<std::optional<Wartosci>> w_;
};

// A printed line put together in one text: the pieces appended in place, the book's stored texts decoded straight
// into it and the amounts of the column formats (FormatKwoty7 to FormatKwoty13) written from their units, so
// that a line costs one text, not one for every piece. The pieces are written straight into the text's characters,
// its length kept apart and set when the line is taken.
class LiniaWydruku {
public:
    explicit LiniaWydruku(QStringView margines) : t_(192, Qt::Uninitialized) { dopisz(margines); }
    LiniaWydruku& operator<<(QStringView s) {
        dopisz(s);
        return *this;
    }
    LiniaWydruku& operator<<(QChar c) {
        *miejsce(1) = c;
        ++n_;
        return *this;
    }
    // As DoLewej: the text cut or padded with blanks to `szerokosc` characters.
    LiniaWydruku& doLewej(QStringView s, int szerokosc);
    LiniaWydruku& doLewej(const Item& pole, int szerokosc);  // the item's text
    // As DoPrawej: the last `szerokosc` characters of the text padded in front with blanks.
    LiniaWydruku& doPrawej(QStringView s, int szerokosc);
    // As KomorkaKwoty.
    LiniaWydruku& kwota(QStringView przedrostek, QString (*format)(double), KwotaWydruku k, QStringView kreska);
    // The amount in the format, as format(k.zl()) gives it.
    LiniaWydruku& kwota(QString (*format)(double), KwotaWydruku k);
    // A whole number in a format of whole numbers (FormatLiczby3, FormatLiczby5), as format(n) gives it.
    LiniaWydruku& liczba(QString (*format)(double), std::int64_t n);
    QString zabierz() {
        t_.truncate(n_);
        n_ = 0;
        return std::move(t_);
    }

private:
    // Room for `k` more characters after the line's end.
    QChar* miejsce(qsizetype k) {
        if (n_ + k > t_.size()) t_.resize(std::max(2 * t_.size(), n_ + k));
        return t_.data() + n_;
    }
    void dopisz(QStringView s) {
        std::copy_n(s.data(), s.size(), miejsce(s.size()));
        n_ += s.size();
    }
    void blanki(qsizetype k) {
        std::fill_n(miejsce(k), k, QChar(u' '));
        n_ += k;
    }
    QString t_;
    qsizetype n_ = 0;  // the characters of the line so far
};

// The month summary that closes a purchase register: its figures, and the ruled block of them under the
// headings of the firm's rates A, B and C, the exempt column headed `naglowekZw`, then two empty lines.
struct StopkaZakupow {
    KwotaWydruku netto, opodatkowane, nettoA, nettoB, nettoC, netto0, kosztOpodatkowany, kosztNieopodatkowany;
    KwotaWydruku brutto, doOdliczenia, vatA, vatB, vatC, zwolnione, vatKosztow;
};
void DrukujStopkeZakupow(Printer& p, const QString& m, int porzadkowy, int miesiac, const QString& rrrr,
                         const AppState& stan, const StopkaZakupow& s,
                         const QString& naglowekZw);
