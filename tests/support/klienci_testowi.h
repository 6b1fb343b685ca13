#pragma once
// Customers and debts made for a test: records with the items a test cares about, the files they form, and
// the customer and debts files of the firm FIRMA in a test's program folder.
#include "core/records/dlug.h"
#include "core/records/klient.h"
#include "support/srodowisko_testowe.h"

#include <QString>
#include <vector>

struct KlientTestowy {
    QString nazwisko;
    QString imie;
    QString nip;
    QString skrot;
    QString vat = QStringLiteral("V");
    QString kraj = QStringLiteral("POLSKA");
};

// A whole record numbered `nr` (quoted): the given items, every other one a text of its own ("Pole5 3" and so
// on), item 38 "201-" and the number.
Klient RekordKlienta(int nr, const KlientTestowy& k);
// The file of the records, numbered 1, 2, 3 ...
QByteArray BajtyKlientow(const std::vector<KlientTestowy>& klienci);
// The six customers of tests/fixtures/klienci/klient.dta, as its bytes: item 1 quoted and bare, empty items as
// empty lines and as "", a 9-character German NIP beside its prefix "DE" in record 5.
QByteArray SzescKlientow();

struct DlugTestowy {
    QString nazwisko;
    QString imie;
    QString skrot;
    QString kwota;               // item 11 as stored
    QString termin;              // item 31
    std::vector<QString> splaty;  // the repayment amounts, from item 14 on
};
// The debts file of the records, one line each, numbered 1, 2, 3 ...
QByteArray BajtyDlugow(const std::vector<DlugTestowy>& dlugi);

// The test environment with the working date 15-03-2024.
OpcjeSrodowiska OpcjeKlientow();

// The environment of a test of the customer operations, with FIRMA's customer and debts files.
struct FirmaKlientow : SrodowiskoTestowe {
    FirmaKlientow() : SrodowiskoTestowe(OpcjeKlientow()) {}
    Sciezka plik() const;
    void zapisz(const std::vector<KlientTestowy>& klienci) const { zapiszBajty(BajtyKlientow(klienci)); }
    void zapiszBajty(const QByteArray& bajty) const;
    QByteArray bajty() const;
    std::vector<Klient> rekordy() const;
    void zapiszDlugi(const std::vector<DlugTestowy>& dlugi) const;
    // The customer record as the list keeps it for row `r` (1 the first).
    Klient wiersz(int r) const { return rekordy().at(static_cast<std::size_t>(r - 1)); }
};
