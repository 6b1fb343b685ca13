#pragma once
// The main menu of frmTorvan as data: every entry with its control name, caption (the access letter
// after "&"), parent, what choosing it does and the window it opens. A window of a later part of the
// system appears in the menu by being registered in ZarejestrujOkna (okna_systemu.cpp); a command by
// its handler in PoleceniaWlasne (menu_glowne.cpp). Until then its entry is shown disabled.
#include "core/app/odmowa_otwarcia.h"
#include "core/ports/uslugi.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct AppState;
class QMenuBar;
class RejestrOkien;

enum class RodzajWpisu {
    Podmenu,    // opens a submenu
    Okno,       // opens its window (through the guard when it has a row of the refusal table)
    Polecenie,  // runs its command (which may open `okno` on the way)
};

struct WpisMenu {
    QString nazwa;   // control name: the objectName of the menu or action
    QString podpis;  // caption with "&" before the access letter
    QString rodzic;  // control name of the parent submenu; empty on the menu bar
    RodzajWpisu rodzaj;
    QString okno;    // the window opened, when there is one
    std::optional<WierszStrazy> straz;
};

// The whole menu tree in the order of the menu bar.
const std::vector<WpisMenu>& MenuGlowne();

// Commands of Polecenie entries by control name.
using PoleceniaMenu = std::map<QString, std::function<void()>>;

// What the menu's handlers work with; every reference must outlive the menu bar.
struct KontekstMenu {
    AppState& stan;
    Uslugi& uslugi;
    RejestrOkien& okna;
};

// The commands this part of the program provides (chart scale, calculator, deposits, ...).
PoleceniaMenu PoleceniaWlasne(const KontekstMenu& k);

// Opens an entry's window as the menu does: a guarded entry asks OdmowaOtwarcia first and a refused
// entry changes nothing. False when refused or when the window is not available.
bool OtworzZMenu(const WpisMenu& wpis, const KontekstMenu& k);

// Fills the menu bar from the table. `polecenia` adds or replaces commands (the main window's own
// environment commands); an entry whose window is not registered or whose command is missing is shown
// disabled.
void ZbudujMenuGlowne(QMenuBar& pasek, const KontekstMenu& k, const PoleceniaMenu& polecenia = {});
