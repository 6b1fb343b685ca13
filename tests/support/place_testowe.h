#pragma once
// Fixture folders of the outside payroll program: <payroll>\<firm>\instal.dat and its karta folder of
// month cards, written in the layout the program reads.
#include "support/folder_testowy.h"

#include <QString>
#include <map>
#include <vector>

// One card record: the items given by number (a QString is quoted, a number text bare), the rest 0 and
// items 1 to 5 empty texts.
struct WpisKartyTestowy {
    std::map<int, QString> liczby;  // item -> bare number text
    std::map<int, QString> teksty;  // item -> quoted text
};
// An employee's card record with item 134 (advance) and 138 (sum paid).
WpisKartyTestowy WpisPracownika(const char* zaliczka, const char* suma, const char* kod = "010");
// The owner's record (code "051") with items 107, 167, 101, 131, 95, 138, 139, 127.
WpisKartyTestowy WpisWlasciciela(const char* p107, const char* p167, const char* p101, const char* p131,
                                 const char* p95, const char* p138, const char* p139, const char* p127);

QByteArray BajtyKarty(const std::vector<WpisKartyTestowy>& wpisy);
// instal.dat of the codes given, under `plac`\`firma`; the folder karta made.
void ZapiszListePlac(const FolderTestowy& folder, const QString& plac, const QString& firma, const QStringList& kody);
// The card `kod` + `yymm` of the firm.
void ZapiszKartePlac(const FolderTestowy& folder, const QString& plac, const QString& firma, const QString& kod,
                     const QString& yymm, const std::vector<WpisKartyTestowy>& wpisy);
