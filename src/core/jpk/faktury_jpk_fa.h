#pragma once
// The sales invoices of one month as the JPK_FA file holds them: every invoice of the month's range in the
// sales numbering table NumS<yy>.dat of the firm folder, read once from Rachunki\Fs<yy><mm><nnnnn>.dat, with
// its values by rate and its lines. A number of the range without its file (a deleted invoice) is skipped.
//
// Amounts stay in the invoice's own currency, in grosze (cents for euro). Each line is valued by its
// invoice's own VAT method, as the book posting values it; a line correction counts its lines before the
// correction negated and its lines after it as they are, so that it is worth its difference. The VAT of an
// invoice in euro is also given converted at the rate its currency block holds (a line correction: the rate
// of the invoice it corrects).
#include "core/documents/plik_faktury.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One FakturaWiersz: a line as written.
struct WierszJpkFa {
    QString P_2B;                  // the invoice's number, as its P_2A
    Item P_7;                      // the line's name, the invoice's own item
    QString P_8A;                  // the unit, trimmed; empty: left out
    std::int64_t P_8B = 0;         // the quantity in hundredths, negated on a line before the correction
    std::optional<std::int64_t> P_9A, P_9B;  // the net and gross unit price in grosze; none when not given
    std::int64_t P_11 = 0;         // the line's net value
    std::int64_t P_11A = 0;        // the line's gross value
    QString P_12;                  // one of the schema's rate texts; empty: left out
};

// The rate groups of P_13_x and P_14_x: 23 % (and the former 22 %), 8 % (and 7 %), 5 %.
constexpr int kGrupyStawekJpkFa = 3;
using KwotyStawekJpkFa = std::array<std::int64_t, kGrupyStawekJpkFa>;

// One Faktura.
struct FakturaJpkFa {
    QString KodWaluty;             // "PLN" or "EUR"
    QDate P_1;                     // the issue date
    std::optional<QDate> P_6;      // the sale date, when it is a date other than the issue date
    QString P_2A;                  // header item 18, "/", the month's two digits
    QString P_3A;                  // the buyer's name (items 2 and 3), trimmed; empty: left out
    QString P_3B;                  // the buyer's address, its parts joined by blanks; empty: left out
    QString P_5B;                  // the buyer's NIP as typed, trimmed; empty: "brak"
    KwotyStawekJpkFa P_13{}, P_14{};        // the nets and their VAT by rate group
    std::optional<KwotyStawekJpkFa> P_14W;  // euro: the VAT by rate group in PLN
    std::int64_t P_15 = 0;         // the gross total of every line
    bool P_17 = false;             // the buyer's NIP is the firm's own
    bool P_18A = false;            // split payment: the sales type MPP or the kind 6
    QString RodzajFaktury;         // "KOREKTA" when the note begins "Korekta", else "VAT"
    std::vector<WierszJpkFa> wiersze;
};

// The invoice's currency and the rate its VAT is converted at.
struct WalutaJpkFa {
    QString kod = QStringLiteral("PLN");
    double kurs = 1;
};
// The currency of an invoice from the currency block of its last line; a rate that is no number fails
// with error 13.
WalutaJpkFa WalutaFaktury(const PlikFaktury& faktura);

// One invoice of the month `mm` ("05"). `nipFirmy` is the firm's cleaned NIP (P_17), `waluta` the
// invoice's currency (for a line correction that of the invoice it corrects). A line correction whose
// lines are not twice its N fails with error 62 naming `plik`; a price or quantity that is no number with
// error 13.
FakturaJpkFa FakturaDoJpkFa(const PlikFaktury& faktura, const QString& mm, const QString& nipFirmy,
                            const WalutaJpkFa& waluta, const QString& plik = {});

// The month's invoices in the order of their numbers.
struct MiesiacJpkFa {
    std::vector<FakturaJpkFa> faktury;
    std::vector<int> pominiete;  // the numbers of the range without an invoice file
};
// The month `miesiac` of the year `rok` under the firm folder `katalogFirmy`. A missing numbering table
// fails with error 53, an invoice file cut inside a record with error 62 naming it.
MiesiacJpkFa FakturyMiesiacaJpkFa(const QString& katalogFirmy, int rok, int miesiac, const QString& nipFirmy);

// The same month handed over invoice by invoice as it is made, for a writer that takes each one up on the thread
// that read it rather than keeping the month. `i` is the place of the invoice's number in the month's range (from 0).
struct OdbiorFakturJpkFa {
    // Before any invoice: the number of places in the range.
    std::function<void(std::size_t miejsc)> zakres;
    // On the thread that read it: the invoice at `i`, read in the run of places that starts at `bieg`; the places of
    // one run come in order, on one thread.
    std::function<void(std::size_t bieg, std::size_t i, FakturaJpkFa& faktura)> przeczytana;
    // On the calling thread, in the places' order once every file is read: a line correction, finished there (it
    // looks up the invoice it corrects).
    std::function<void(std::size_t i, FakturaJpkFa& faktura)> korekta;
};
// Gives the numbers without an invoice file. The invoices handed over, the numbers skipped and the first failure
// (thrown once the places before it are taken up) are those of FakturyMiesiacaJpkFa; invoices after a failure may
// have been handed to `przeczytana` all the same.
std::vector<int> PrzejdzFakturyMiesiacaJpkFa(const QString& katalogFirmy, int rok, int miesiac, const QString& nipFirmy,
                                             const OdbiorFakturJpkFa& odbior);

// The control sums, of what the file holds: the P_15 of every invoice and the P_11 of every line.
std::int64_t WartoscFakturJpkFa(const std::vector<FakturaJpkFa>& faktury);
std::int64_t WartoscWierszyJpkFa(const std::vector<FakturaJpkFa>& faktury);
std::int64_t LiczbaWierszyJpkFa(const std::vector<FakturaJpkFa>& faktury);
