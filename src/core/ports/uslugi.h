#pragma once
// The ports a window or operation may need, handed over together.
#include "core/ports/archiver.h"
#include "core/ports/clock.h"
#include "core/ports/dialogs.h"
#include "core/ports/ftp_client.h"
#include "core/ports/launcher.h"
#include "core/ports/printer.h"
#include "core/ports/sejf_hasel.h"
#include "core/ports/serial_line.h"
#include "core/ports/workbook_writer.h"

#include <QString>
#include <functional>
#include <memory>

struct Uslugi {
    Dialogs& dialogs;
    Launcher& launcher;
    Clock& clock;
    // A new print document on the default printer (or the PDF file a setting names).
    std::function<std::unique_ptr<Printer>()> nowyWydruk;
    // Zip containers of office documents.
    Archiver* archiwizator = nullptr;
    // The system keyring; nothing when the program runs without one (FTP passwords are then asked).
    SejfHasel* sejf = nullptr;
    // A new serial line for the fiscal printer; nothing set: no serial port can be opened (error 8002).
    std::function<std::unique_ptr<SerialLine>()> nowaLinia;
    // A new workbook to write (.xlsx); nothing set: no workbook can be written.
    std::function<std::unique_ptr<WorkbookWriter>()> nowySkoroszyt;
    // A new FTP client for the FTP window; nothing set: every request is refused.
    std::function<std::unique_ptr<FtpClient>()> nowyKlientFtp;
    // The fixed folder of the wage transfer packages for the home-banking program (C:\Przelewy on the firm's
    // computers); empty: no package can be written.
    QString folderPrzelewow;
};
