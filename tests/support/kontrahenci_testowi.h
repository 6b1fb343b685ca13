#pragma once
// Suppliers made for a test: records with the items a test cares about, and the supplier file they form.
#include "core/common/app_state.h"
#include "core/formats/kontrahent.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"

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

// A whole record numbered `nr`: the given items, every other one a text of its own ("Ulica 3" and so on).
Kontrahent RekordKontrahenta(int nr, const KontrahentTestowy& k);
// The file of the records, numbered 1, 2, 3 ...
QByteArray PlikKontrahentowTestowy(const std::vector<KontrahentTestowy>& kontrahenci);
// The lines of a supplier file without their line ends.
QStringList LinieKontrahentow(const QByteArray& bajty);

// A program folder with the firm "FIRMA" active, its working date 05-03-2021, and scripted dialogs.
struct FirmaKontrahentow {
    FolderTestowy folder;
    AppState stan;
    DialogiSkryptowe dialogi;
    FirmaKontrahentow();
    // FIRMA\kontrah\kontrah.dta
    Sciezka plik() const;
    void zapiszBajty(const QByteArray& bajty) const;
    void zapisz(const std::vector<KontrahentTestowy>& kontrahenci) const { zapiszBajty(PlikKontrahentowTestowy(kontrahenci)); }
    QByteArray bajty() const;
    std::vector<Kontrahent> rekordy() const;
};
