#pragma once
// A month of a declaration (a month box and a year box of a window), checked before any file name is built
// from it: the month 1 to 12 and a year of four digits.
#include <QString>

#include <optional>

struct OkresMiesiaca {
    int miesiac = 0;
    int rok = 0;
    QString mm() const;      // "03"
    QString rrrr() const;    // "2024"
    QString mmrrrr() const;  // "032024"
    QString rrrrmm() const;  // "202403", for comparing periods as text
    OkresMiesiaca poprzedni() const;  // the month before: December of the year before for January
    bool operator==(const OkresMiesiaca&) const = default;
};

// The period of a month box and a year box (blanks around them do not count); nothing when either is not
// a number in its range.
std::optional<OkresMiesiaca> OkresMiesiacaZPol(const QString& txtMM, const QString& txtRRRR);
// The month before the working date "dd-mm-yyyy": December of the year before in January.
OkresMiesiaca OkresPrzedDataListy(const QString& dataListy);
// The message naming a month and year that make no period.
QString KomunikatBlednegoOkresu(const QString& txtMM, const QString& txtRRRR);
