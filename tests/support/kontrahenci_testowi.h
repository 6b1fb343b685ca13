#pragma once
// Suppliers made for a test: records with the items a test cares about, the supplier file they form, and
// the supplier file of the firm FIRMA in a test's program folder.
#include "core/records/kontrahent.h"
#include "support/folder_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QString>
#include <vector>

struct KontrahentTestowy {
    QString nazwa;
    QString nazwaCd;
    QString nip;
    QString rodzaj = QStringLiteral("V");
    QString skrot;
    QString rachunek;  // item 14
    QString miejscowosc;
    QString kody = QStringLiteral("POLSKA      PLPLVAT  ");
};

// A whole record numbered `nr`: the given items, every other one a text of its own ("Pole5 3" and so on).
Kontrahent RekordKontrahenta(int nr, const KontrahentTestowy& k);
// The file of the records, numbered 1, 2, 3 ...
QByteArray BajtyKontrahentow(const std::vector<KontrahentTestowy>& kontrahenci);
// The lines of a supplier file without their line ends.
QStringList LinieKontrahentow(const QByteArray& bajty);
// The two suppliers of tests/fixtures/kontrahenci/kontrah.dta, as its bytes.
QByteArray DwajKontrahenci();

// FIRMA\kontrah\kontrah.dta in a test's program folder (the kontrah folder is made).
class ZbiorKontrahentow {
public:
    explicit ZbiorKontrahentow(const FolderTestowy& folder);
    Sciezka plik() const;
    void zapisz(const std::vector<KontrahentTestowy>& kontrahenci) const { zapiszBajty(BajtyKontrahentow(kontrahenci)); }
    void zapiszBajty(const QByteArray& bajty) const;
    QByteArray bajty() const;
    std::vector<Kontrahent> rekordy() const;

private:
    const FolderTestowy& folder_;
};

// The test environment with the working date 05-03-2021.
OpcjeSrodowiska OpcjeKontrahentow();

// The environment of a test of the supplier operations.
struct FirmaKontrahentow : SrodowiskoTestowe, ZbiorKontrahentow {
    FirmaKontrahentow() : SrodowiskoTestowe(OpcjeKontrahentow()), ZbiorKontrahentow(folder) {}
};
