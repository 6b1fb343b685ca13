#pragma once
// The whole environment of one test: a temporary program folder, the shared state pointed at it, scripted
// dialogs, a launcher that only records, a fixed clock, a keyring in memory, a test printer and the
// services handing them to windows and operations.
//
//     SrodowiskoTestowe s;                                  // firm FIRMA in the temporary folder
//     SrodowiskoTestowe s({.firma = "DEMO", .dataListy = "05-03-2024"});
//     SrodowiskoTestowe s({.przedStartem = true});         // the state as before the start-up
#include "core/app/uruchomienie.h"
#include "core/common/app_state.h"
#include "core/ports/uslugi.h"
#include "support/dialogi_skryptowe.h"
#include "support/drukarka_testowa.h"
#include "support/folder_testowy.h"
#include "support/linia_testowa.h"
#include "support/sejf_testowy.h"
#include "support/uruchamianie_testowe.h"
#include "support/zegar_staly.h"

#include <QDateTime>

struct OpcjeSrodowiska {
    // The state left as the program holds it before the start-up has read instalka.dat: no program folder,
    // no firm, no working date (`firma` and `dataListy` are then not used).
    bool przedStartem = false;
    // The active firm: its folder under the program folder (SkrotFirmy); empty: no firm chosen.
    QString firma = QStringLiteral("FIRMA");
    QString dataListy;  // the working date "dd-mm-yyyy"; empty: none
    QString fixture;    // a folder of tests/fixtures copied into the program folder first
    QDateTime teraz = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0));  // what the clock says
};

class SrodowiskoTestowe {
public:
    explicit SrodowiskoTestowe(const OpcjeSrodowiska& opcje = {});
    SrodowiskoTestowe(const SrodowiskoTestowe&) = delete;
    SrodowiskoTestowe& operator=(const SrodowiskoTestowe&) = delete;
    virtual ~SrodowiskoTestowe() = default;

    FolderTestowy folder;
    AppState stan;
    DialogiSkryptowe dialogi;
    UruchamianieTestowe launcher;
    ZegarStaly zegar;
    SejfTestowy sejf;                     // in the services only once a test sets uslugi.sejf = &sejf
    DrukarkaTestowa wydruk;               // everything the print documents handed out printed
    DrukarkaTestowa* drukarka = nullptr;  // &wydruk once a document was asked for
    LiniaTestowa linia;                   // what the serial lines of the services wrote
    Uslugi uslugi;

private:
    std::unique_ptr<Printer> nowyWydruk();
};

// The environment of the start-up: the state as before it, and a folder for the second-copy locks.
class SrodowiskoStartu : public SrodowiskoTestowe {
public:
    explicit SrodowiskoStartu(const OpcjeSrodowiska& opcje = {});
    FolderTestowy blokady;
    // Started in `biezacy`, by default the program folder.
    OpcjeUruchomienia opcjeStartu(const QString& biezacy = {}) const;
};
