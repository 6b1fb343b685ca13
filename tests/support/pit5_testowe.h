#pragma once
// What the PIT-5 tests share: the settings of dane\Dane.dta, the boxes of a worked month and a tax book year
// file of a firm.
#include "core/documents/ksiega_roczna.h"
#include "core/taxes/pit5.h"
#include "support/folder_testowy.h"

#include <initializer_list>

// dane\Dane.dta with rates 17, 32 and 19 %, threshold I 85528 and the reducing amount 548,30 (`prog` and
// `ulga` change the two).
void ZapiszUstawieniaPIT5(const FolderTestowy& folder, const QString& prog = QStringLiteral("85528"),
                          const QString& ulga = QStringLiteral("548.30"));
UstawieniaPIT5 UstawieniaTestowePIT5();

// The worked month: share 100 in firm 1, revenue 120000, costs 20000, contributions 10000 and 3000, advances
// 10000, the taxpayer and both firms named.
OknoPIT5 OknoTestowePIT5();

// A month of a year file: its number, purchases, other costs, the stock at its end and its revenue.
struct MiesiacTestowyKsiegi {
    int nr;
    const char* zakupy;
    const char* wydatki;
    const char* remanentKM;
    const char* przychod;
};
// ksiega\ksia<rok>.dta under `firma`, with the opening stock `remanent` and the months given (the others 0).
void ZapiszKsiegeRocznaTestowa(const FolderTestowy& folder, const QString& firma, const QString& rok,
                               const char* remanent, std::initializer_list<MiesiacTestowyKsiegi> miesiace);
