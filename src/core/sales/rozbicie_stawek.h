#pragma once
// The breakdown of a correction by VAT rate: the lines before and after the correction put into rate
// classes, each line into the first class whose rate text it equals, and one printed row per class that
// holds a line before or after, showing after minus before of net, VAT and gross with their sign. A
// class without VAT (0%, zw) shows its net difference with a fixed text ("x") in its VAT cell. A line of no class
// ("np") counts in the gross sums only. The correction printouts build their breakdown here, each with
// its own classes.
#include <QString>
#include <QStringList>
#include <vector>

struct KlasaStawki {
    QString stawka;     // the VAT text that enters the class
    QString poczatek;   // the row's text before its first amount: "  ...  23%   |"
    bool zVat = true;   // the class keeps a VAT sum
    QStringList inne;   // other VAT texts that enter the class
    QString bezVat = QStringLiteral("|    x    |");  // the VAT cell with its bars of a class without VAT
};

// A corrected line as the breakdown reads it.
struct LiniaStawki {
    QString stawka;
    double netto = 0, brutto = 0;   // the line's VAT is gross less net
};

struct RozbicieStawek {
    struct Suma {
        double nettoPrzed = 0, vatPrzed = 0, nettoPo = 0, vatPo = 0;
        bool linie = false;  // the class holds a line before or after
    };
    std::vector<Suma> klasy;           // in the order of the classes
    double bruttoPrzed = 0, bruttoPo = 0;

    // The sums of the classes (VAT of the classes that keep it).
    double nettoPrzed() const;
    double nettoPo() const;
    double vatPrzed() const;
    double vatPo() const;
};

RozbicieStawek RozbijNaStawki(const std::vector<KlasaStawki>& klasy, const std::vector<LiniaStawki>& przed,
                              const std::vector<LiniaStawki>& po);
// The rows of the breakdown, without the margin: the amounts after minus before, rounded to grosze, in
// FormatKwoty11 (net), FormatKwoty9 (VAT) and FormatKwoty13 (gross) cells.
QStringList WierszeRozbicia(const std::vector<KlasaStawki>& klasy, const RozbicieStawek& r);
