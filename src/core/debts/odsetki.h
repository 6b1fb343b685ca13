#pragma once
// The day counts and the statutory interest of a debt, one routine for the debts register's panel, its grid
// and the settlement letters.
#include <QString>

#include <cstdint>
#include <optional>

class QSettings;

// The calendar days from date `od` to date `do_` ("dd-mm-yyyy", or "yyyy-mm-dd" as some writers stored it):
// negative when `do_` comes first; nothing when either is not a real date.
std::optional<int> DniOdDo(const QString& od, const QString& do_);

// The yearly rate of the statutory interest, in per cent, as the workstation's settings give it.
inline constexpr double DomyslnaStopaOdsetek = 12.5;
struct StopaOdsetek {
    std::optional<double> stopa;  // nothing: the setting is no rate, and the interest stays empty
    QString blad;                 // the message naming a setting that is no rate; empty when it is one
};
// The setting's text (nothing when it is not set): a number from 0 to 100 with a comma or a point.
StopaOdsetek StopaOdsetekZTekstu(const std::optional<QString>& ustawienie);
// Dlugi/OdsetkiUstawowe of the settings; the user's own settings file of the program without an argument.
StopaOdsetek WczytajStopeOdsetek(QSettings& ustawienia);
StopaOdsetek WczytajStopeOdsetek();

// The interest on `saldo` grosze for `dni` days overdue: saldo x rate x days / (100 x 365), rounded once to
// grosze as every amount is; 0 for a count of 0 days or fewer and for a balance of 0 or less.
std::int64_t GroszeOdsetek(std::int64_t saldo, int dni, double stopa);
