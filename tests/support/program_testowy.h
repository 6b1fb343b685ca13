#pragma once
// A small program folder, each file written as the system writes it: workstation record, general
// parameters, firm register, the firms' settings and the server list.
#include "core/common/app_state.h"
#include "support/folder_testowy.h"

#include <array>

// The 38 lines of dane\Dane.dta with the usual rates; `haslo` as item 36 (already in its stored form).
QString DaneDta(const QString& haslo = {}, const QString& akcyza = {});

// One record of MojaFirma.txt, 31 lines.
QString RekordFirmy(const QString& numer, const QString& skrot, const QString& nazwa, const QString& nip,
                    const QString& kody = QStringLiteral("PLDE    01123456789          "));

// The line of instalka.dat naming the program folder, the active firm and the working date.
QString InstalkaDat(const QString& folder, const QString& skrot = QStringLiteral("DEMO"), int numer = 1,
                    const QString& data = QStringLiteral("05-03-2024"), const QString& haslo = {});

// A whole program folder (under `folder`, or the test folder itself when empty) with the firms DEMO
// (record 1) and DRUGA (record 2).
void ZbudujProgram(const FolderTestowy& f, const QString& folder, const QString& hasloDostepu = {});

// ZbudujProgram with DEMO active on 05-03-2024, a goods file of DRUGA and its backup folder: the folder
// in which the firm window chooses DRUGA.
void ZbudujProgramWyboruFirmy(const FolderTestowy& f);

// The VAT table the usual Dane.dta gives: 23, 8, 5, 0, "zw", "np" and "-".
std::array<QString, LiczbaSlotowVat> ZwykleStawkiVat();
