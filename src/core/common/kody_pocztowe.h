#pragma once
// The built-in postal code lookup of the address boxes: a typed code fills the post office, town, commune,
// voivodeship and county of the address. Independent of any data file of the firm.
#include <QString>

#include <span>

struct AppState;
struct AdresZKodu;

struct WierszKoduPocztowego {
    const char* kod;  // "dd-ddd"
    const char* poczta;
    const char* miejscowosc;
    const char* gmina;
    const char* wojewodztwo;
    const char* powiat;
};

// The 27 rows of the built-in table, in lookup order.
std::span<const WierszKoduPocztowego> TabelaKodowPocztowych();

// Empties the five results, then fills them from every row whose code equals `kod` exactly (no trimming,
// case counts); where a code stands in two rows the later row's texts stay.
void SzukajKoduPocztowego(const QString& kod, AdresZKodu& wynik);
void SzukajKoduPocztowego(const QString& kod, AppState& stan);
