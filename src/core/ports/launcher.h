#pragma once
// Hands things to the desktop: web and mail addresses to their handlers, programs started with an
// argument list. Nothing is ever passed through a shell.
#include <QString>
#include <QStringList>

class Launcher {
public:
    virtual ~Launcher() = default;
    // Opens an http(s) address or a mailto: link with the desktop's handler; false when it could not.
    virtual bool OtworzAdres(const QString& adres) = 0;
    // Opens a local file (a written document) with the desktop's handler for its kind; false when it could not.
    virtual bool OtworzPlik(const QString& sciezka) = 0;
    // Starts a program (a full path or a name found on the system path) with its arguments.
    virtual bool Uruchom(const QString& program, const QStringList& argumenty, const QString& folder = {}) = 0;
};
