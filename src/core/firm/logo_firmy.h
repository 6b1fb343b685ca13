#pragma once
// The firm's logo, Dane\Logo1.bmp of the program folder, as the documents printed as their window show it.
#include <QString>
#include <optional>

class Dialogs;
struct AppState;

// The full path of the logo; a missing file is said in a message ("Brak pliku logo1.bmp w katalogu dane! ")
// and gives nothing.
std::optional<QString> LogoFirmy(const AppState& stan, Dialogs& dialogs);
