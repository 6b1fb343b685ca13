#pragma once
// The MM of a test: the firm FIRMA of warehouse M on the working date 05-03-2024, three warehouses (M, W, K),
// a goods file whose numbers are not all their positions, the MM counter table of 2024 with March at 7 and
// the MM window's head as the opening fills it.
#include "core/transfers/mm.h"
#include "support/srodowisko_testowe.h"

#include <QString>

// The files and the state of that firm, in an environment made with the working date 05-03-2024.
void PrzygotujFirmeMM(SrodowiskoTestowe& s);

struct SrodowiskoMM : SrodowiskoTestowe {
    SrodowiskoMM();
    QString czytaj(const QString& p) const { return folder.czytaj("FIRMA\\" + p); }
    std::vector<Towar> towary() const;
    // The goods list of the opening's load.
    std::vector<WierszTowaru> lista() const;
    // The MM as the window shows it after the opening, with no lines and the target W chosen.
    MMNaEkranie otworz();
};

// The combo text of the target warehouse W.
inline QString MagazynW() { return QStringLiteral(" 2.W Kraków Nowak Jan C:\\PROGRAM\\FIRMAW"); }
