#pragma once
// "Sprawdź sumę &obrotów za akt. miesiąc ": the gross value of every line of the month's purchase invoices
// whose supplier short name is the chosen supplier's, summed to the grosz.
#include <QString>
#include <optional>

struct AppState;

// The month box is read as a whole number 1 to 12 (so "3" and "03" are one month) and the year's last two
// characters must be digits; the invoice names are built from these values only. The sum with a decimal
// comma and no trailing zeros ("12,5", "123456,78"); nothing when the check cannot be made (the month's
// table missing or unreadable, an invoice cut short, a value that is no number): the label stays as it was.
std::optional<QString> ObrotyKontrahenta(const AppState& stan, const QString& miesiac, const QString& rok,
                                         const QString& skrot);
