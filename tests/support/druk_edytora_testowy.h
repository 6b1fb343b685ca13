#pragma once
// The invoice editor's printouts in a test: a firm with its data, an invoice in the editor, and every
// print document kept apart, in the order they were asked for.
#include "core/sales/edytor_faktury.h"
#include "support/srodowisko_testowe.h"

#include <deque>

class DrukEdytoraTestowy : public SrodowiskoTestowe {
public:
    DrukEdytoraTestowy();

    EdytorFaktury e;
    std::deque<DrukarkaTestowa> dokumenty;

    // A line of the grid: name, net unit price, quantity, net value, rate, gross value; the gross unit price
    // is the gross value over the quantity as the editor shows it.
    WierszEdytora& dodaj(const QString& nazwa, const QString& cena, const QString& ilosc, const QString& netto,
                         const QString& vat, const QString& brutto, const QString& pkwiu = {});
    QStringList linie(std::size_t dokument = 0) const;
    bool jest(const QString& linia, std::size_t dokument = 0) const;
    // The first line that begins with `poczatek` after the margin and blanks are trimmed; empty when none.
    QString linia(const QString& poczatek, std::size_t dokument = 0) const;
};
