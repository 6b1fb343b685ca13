#pragma once
// The customer order of a test: the firm FIRMA on the working date 05-03-2024 with a goods file whose goods
// numbers are not their positions (12, 112, 5, 7, 8), two customers (KOWALSKI with a NIP of 9 characters,
// NOWAK with one of 10), the goods groups, the order counter table of 2024 and the VAT table.
#include "core/orders/zamowienie.h"
#include "support/srodowisko_testowe.h"

#include <QString>

// The working date of the order tests.
inline constexpr const char* kDataZamowien = "05-03-2024";
// The files of the firm and the customer NOWAK handed over, in the environment `s`.
void UstawFirmeZamowien(SrodowiskoTestowe& s);
// The handed-over customer KOWALSKI.
void PrzekazKowalskiego(AppState& stan);

struct SrodowiskoZamowienia : SrodowiskoTestowe {
    SrodowiskoZamowienia() : SrodowiskoTestowe({.dataListy = QString::fromLatin1(kDataZamowien)}) { UstawFirmeZamowien(*this); }
    // The opening for the customer handed over (NOWAK unless a test changes it).
    OtwarcieZamowienia otworz() { return OtworzZamowienie(stan, dialogi); }
    void kowalski() { PrzekazKowalskiego(stan); }
};
