#pragma once
// The sales and purchase registers of the JPK_V7M file, computed from the saved month book read once.
//
// Every amount is a whole number of grosze. Each row's amounts come from the declaration's own rule for a book
// entry (PodzielKwotyVAT7), so that the boxes P_10 to P_43 equal the sums of the register elements of the same
// file:
//   - a sale's first split (fields 18 to 23) counts when the entry has revenue in field 7 (or is a correction of
//     a TAX FREE document, whose field 22 stands for field 7), its second split (24 to 29) when it has other
//     revenue in field 8; the 22 % nets join K_19 and their VAT at 0,22 joins K_20;
//   - an intra-EU supply ("SprzedFaktWDT" with revenue) has the one amount K_21, fields 18 and 24;
//   - a purchase's other net K_42 is the stored goods net and fields 10 and 13 (the car rule's cost is an
//     income-tax figure, not a VAT base), K_40 is field 11, and the VAT at slot A of a car ("50" in field 33)
//     is halved after rounding.
// A line correction enters as the book holds it: its nets are already after minus before, so a negative
// amount is written as such. The controls are the schema's sums over the elements written.
#include "core/common/bledy.h"
#include "core/documents/wpis_ksiegi.h"
#include "core/taxes/pobranie_vat7.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One SprzedazWiersz. Texts are as stored (the writer escapes them): the party's name and the document's number
// are the book's own items; an empty optional text is left out.
struct WierszSprzedazyV7M {
    QString KodKrajuNadaniaTIN;   // two letters, or empty
    QString NrKontrahenta;        // the cleaned NIP, "brak" when the book has none
    Item NazwaKontrahenta;
    Item DowodSprzedazy;
    QDate DataWystawienia;
    QDate DataSprzedazy;
    QString TypDokumentu;         // "RO", "WEW", "FP" or empty
    int GTU = 0;                  // 1 to 13; 0 none
    QString Procedura;            // the element name of the procedure ("MR_UZ", "TT_WNT" ...), or empty
    bool KorektaPodstawyOpodt = false;
    std::int64_t K_10 = 0, K_13 = 0, K_15 = 0, K_16 = 0, K_17 = 0, K_18 = 0, K_19 = 0, K_20 = 0, K_21 = 0;

    bool FP() const { return TypDokumentu == u"FP"; }
};

// One ZakupWiersz.
struct WierszZakupuV7M {
    QString KodKrajuNadaniaTIN;
    QString NrDostawcy;
    Item NazwaDostawcy;
    Item DowodZakupu;
    QDate DataZakupu;
    QDate DataWplywu;
    QString DokumentZakupu;       // "VAT_RR", "WEW", "MK" or empty
    bool IMP = false;
    std::int64_t K_40 = 0, K_41 = 0, K_42 = 0, K_43 = 0;
};

struct EwidencjaV7M {
    std::vector<WierszSprzedazyV7M> sprzedaz;
    std::vector<WierszZakupuV7M> zakupy;
    // PodatekNalezny: K_16 + K_18 + K_20 of the rows not marked FP.
    std::int64_t PodatekNalezny = 0;
    // PodatekNaliczony: K_41 + K_43 of every purchase row.
    std::int64_t PodatekNaliczony = 0;
    std::int64_t VatFP = 0;          // K_16 + K_18 + K_20 of the FP rows
    std::int64_t NettoSprzedazy = 0; // K_15 + K_17 + K_19 of every sales row
};

// The registers of the month `rok` ("yyyy") `mm` ("01" to "12") from its book entries, in the book's order.
// An entry's own dates fall back on the book's day in that month when field 14 holds no real date. A field
// that is no number fails with error 13 (the caller reports it and writes nothing).
EwidencjaV7M ZbudujEwidencjeV7M(const std::vector<WpisKsiegi>& wpisy, const UlamkiVAT7& ulamki,
                                const QString& rok, const QString& mm);
// The same registers built one entry at a time in the book's order, for a reader that hands over each entry as it
// reads it (the rows keep the entries' texts, not the entries).
class BudowaEwidencjiV7M {
public:
    BudowaEwidencjiV7M(const UlamkiVAT7& ulamki, const QString& rok, const QString& mm);
    void dodaj(const WpisKsiegi& w);  // error 13 as ZbudujEwidencjeV7M fails
    // Room for the rows of about `wpisow` entries, so that the registers are not moved as they grow.
    void rezerwuj(std::size_t wpisow) {
        e_.sprzedaz.reserve(wpisow);
        e_.zakupy.reserve(wpisow);
    }
    EwidencjaV7M zabierz() { return std::move(e_); }

private:
    UlamkiVAT7 ulamki_;
    int rok_ = 0, miesiac_ = 0;
    EwidencjaV7M e_;
};

// The registers of a month file's bytes, read as PrzejdzKsiegeMiesieczna reads the month and built as
// BudowaEwidencjiV7M builds them: `przerwanie` the number of the entry where reading stopped (0 when the file
// read whole), which the caller reports before `blad`, the first field that is no number (error 13); the
// registers hold what was read before either. A long month is read in runs of its bytes on a few threads.
struct OdczytEwidencjiV7M {
    EwidencjaV7M ewidencja;
    int przerwanie = 0;
    std::optional<Blad> blad;
};
OdczytEwidencjiV7M CzytajEwidencjeV7M(QByteArray bajty, int liczbaPol, const UlamkiVAT7& ulamki, const QString& rok,
                                      const QString& mm);

// The element name of a stored procedure code (the code trimmed): "MRT_UZ" and "MRUZ" give "MR_UZ", "TTWNT"
// "TT_WNT" and so on; empty for "nie dotyczy", an unknown code, and for "KorektaPodstaw", which marks the
// correction element instead (KodKorektyPodstawy).
QString ElementProcedury(const QString& kod);
bool KodKorektyPodstawy(const QString& kod);
// The sales document type of the markers as the schema knows it ("RO", "WEW", "FP"), or empty.
QString TypDokumentuSprzedazy(const QString& kod);
// The purchase document type of the markers as the schema knows it: "VRR", "VAT_RR" and "VAT RR" give "VAT_RR",
// "WEW" and "MK" themselves; empty for any other.
QString DokumentZakupuV7M(const QString& kod);
