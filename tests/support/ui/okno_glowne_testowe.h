#pragma once
// The main window started on a program folder, for the tests of the main window and of what it opens.
#include "support/czas_testowy.h"
#include "support/srodowisko_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/app/frm_torvan.h"

#include <memory>

// The main window on a copy of the demo program folder, with DEMO active and the working date 14-12-2026;
// the clock says 15 December 2026, 09:05:07. Without `demo` the program folder is empty.
class OknoGlowneTestowe : public SrodowiskoStartu {
public:
    explicit OknoGlowneTestowe(bool demo = true);
    CzasTestowy czas;
    std::unique_ptr<frmTorvan> okno;
    int zakonczenia = 0;  // how many times the program was ended

    // Creates the window and runs its start-up in the program folder.
    bool uruchom();
    template <class T>
    T* znajdz(const char* nazwa) {
        return Znajdz<T>(okno.get(), nazwa);
    }
    QAction* wpis(const QString& nazwa) const;
};
