#pragma once
// The working date in its two shared forms.
#include <QString>

struct AppState;

// "yyyymmdd" from characters 7 to 10, 4 to 5 and 1 to 2 of a working date "dd-mm-yyyy".
QString OdwroconaDataListy(const QString& dataListy);

// Sets DataListy and derives DataListyOdwrocona from it.
void UstawDateListy(AppState& stan, const QString& dataListy);
