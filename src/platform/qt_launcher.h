/*
 * Declares a Launcher that keeps no state and reports each outcome as a bool.
 */
#pragma once
#include "core/ports/launcher.h"

class QtLauncher : public Launcher {
public:
    bool OtworzAdres(const QString& adres) override;
    bool OtworzPlik(const QString& sciezka) override;
    bool Uruchom(const QString& program, const QStringList& argumenty, const QString& folder) override;
};
