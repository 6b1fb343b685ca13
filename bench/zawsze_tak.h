#pragma once
// Dialogs for the benchmarks: every question answered Yes, every input box cancelled.
#include "core/ports/dialogs.h"

class ZawszeTak : public Dialogs {
public:
    Odpowiedz Komunikat(const QString&, Przyciski, Ikona, const QString&) override { return Odpowiedz::Tak; }
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString WybierzPlik(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString WybierzFolder(const QString&, const QString&) override { return {}; }
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki&) override { return {}; }
};
