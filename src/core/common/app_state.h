#pragma once
// The shared variables of the running program, one object owned by the application and passed by
// reference. Each group gathers the variables of one concern; windows read and set them as the system
// does, just before showing the window that reads them.
#include <QString>

// Which stock-changing editor is open.
enum class StanDokumentu {
    sdBrak = 0,
    sdFakturaSprzedazy = 1,
    sdFakturaZakupu = 2,
    sdPrzesuniecieMM = 3,
    sdWydanieWZ = 4,
    sdWyborTowaru = 5,
    sdOperacjeBazowe = 6,
    sdParagon = 7,
};

struct KontekstFirmy {
    QString SciezkaProgramu;      // the program folder, from item 2 of instalka.dat
    QString SkrotFirmy;           // the active firm's short name: its folder under the program folder
    QString SkrotFirmyWybranej;   // the record the firm window shows
    int NumerFirmy = 0;           // record number of that firm in MojaFirma.txt
    QString KodUrzeduSkarbowego;
};

struct DataPracy {
    QString DataListy;            // "dd-mm-yyyy"
    QString DataListyOdwrocona;   // "yyyymmdd"
};

struct Drukowanie {
    QString RodzajDrukarki = QStringLiteral("L");  // "I" dot-matrix, "A" ink-jet, "L" laser
    QString MarginesWydruku;
    int NumerStrony = 0;
};

struct Dostep {
    QString HasloDostepu;         // stored form (a hash) of the access password
    QString HasloStanowiska;      // stored form of the workstation password
    QString HasloAdministratora;  // stored form of the administrator password
};

struct Tryby {
    StanDokumentu OtwartyDokument = StanDokumentu::sdBrak;
    int TrybWyboru = 0;
    int ZrodloEdycjiTowaru = 0;
    int TrybOtwarcia = 0;
    QString StronaOpakowan;
    bool VatOdBrutto = false;
};

struct AppState {
    KontekstFirmy firma;
    DataPracy data;
    Drukowanie druk;
    Dostep dostep;
    Tryby tryby;
};
