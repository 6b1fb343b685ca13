#pragma once
// A firm with takings files: the firm F on the working date 05-03-2024 with its folders utarg, bazy,
// Parametry and ksiega, and a fixture day of every kind of takings line.
#include "support/srodowisko_testowe.h"

#include <QString>

// One takings line of goods as a sale writes it: the quantity bare, every other item quoted.
QString LiniaTowaru(int nr, const QString& nazwa, const QString& netto, const QString& ilosc, const QString& brutto,
                    const QString& nettoZakupu, const QString& vat = QStringLiteral("23"));

// The fixture day: the carry-over of 100, bread 2 x 3,50, a gift at net price "0" for 5,00, coffee sold at
// 12,50 net below its purchase price 12,80 for 15,38, a manual cash-out of -50 and a card storno of -7.
// Cash 70,38, takings 27,38, profit 1,18.
QString DzienWzorcowy();

// The lines of a file whose starts lie between the fractions `od` and `do_` of its length with the last comma of
// each made a line end: a record of such a line goes on on the next line, and a file cut into runs there is cut
// inside a record.
QString RekordyRozdzielone(const QString& tresc, double od, double do_);

struct SrodowiskoUtargu : SrodowiskoTestowe {
    explicit SrodowiskoUtargu(const QString& dataListy = QStringLiteral("05-03-2024"));
    // utarg\UD<dzien>.dta of the firm.
    void zapiszDzien(const QString& dzien, const QString& linie);
    QString czytajDzien(const QString& dzien) const;
};
