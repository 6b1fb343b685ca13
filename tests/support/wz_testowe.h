#pragma once
// The delivery note of a test: the firm FIRMA on the working date 14-03-2025 with a goods file whose goods
// numbers are not their positions (1, 2, 10, 11, 21), two customers, the WZ counter table of 2025 and the
// note window's head as the opening fills it for the customer NOWAK.
#include "core/delivery/wz.h"
#include "support/srodowisko_testowe.h"

#include <QString>

// The files and the state of that firm, in an environment made with the working date 14-03-2025 (a window
// test's too).
void PrzygotujFirmeWz(SrodowiskoTestowe& s);

struct SrodowiskoWz : SrodowiskoTestowe {
    SrodowiskoWz();
    QString czytaj(const QString& p) const { return folder.czytaj("FIRMA\\" + p); }
    std::vector<Towar> towary() const;
    // The goods list of the opening's load.
    std::vector<WierszTowaru> lista() const;
    // The note as the window shows it after the opening for NOWAK, with no lines.
    WzNaEkranie otworz();
};

// A line as a take writes it: goods `nr`, `ilosc` at the net price 10 and the VAT text `vat`.
WierszPozycji LiniaWz(const QString& nr, const QString& ilosc, const QString& vat = QStringLiteral("23"),
                      const QString& netto = QStringLiteral("20,00"), const QString& brutto = QStringLiteral("24,60"));
