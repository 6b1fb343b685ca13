#pragma once
// The services the program's start-up hands to its windows: the platform's ports, owned here, and the
// Uslugi over them with every port and factory set.
#include "core/ports/clock.h"
#include "core/ports/uslugi.h"
#include "platform/libarchive_archiver.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_launcher.h"
#include "platform/qt_sejf_hasel.h"

class UslugiProgramu {
public:
    UslugiProgramu();
    UslugiProgramu(const UslugiProgramu&) = delete;
    UslugiProgramu& operator=(const UslugiProgramu&) = delete;

    Uslugi& uslugi() { return uslugi_; }

private:
    QtDialogs dialogs_;
    QtLauncher launcher_;
    ZegarSystemowy zegar_;
    QtSejfHasel sejf_;
    LibarchiveArchiver archiwizator_;
    Uslugi uslugi_;
};
