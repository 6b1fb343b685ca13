#pragma once
// The fixed-pitch printouts of the receipts and the takings: a page in "Courier New" 10 with the printout
// margin in front of every line that is not empty, run on a new document of the default printer.
#include "core/common/bledy.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"

#include <QString>
#include <memory>

class StronaKasowa {
public:
    StronaKasowa(Printer& p, const QString& margines) : p_(p), m_(margines) {}
    void linia(const QString& t) { p_.Linia(t.isEmpty() ? t : m_ + t); }
    void pusta(int ile = 1) {
        for (int i = 0; i < ile; ++i) p_.Linia(QString());
    }
    // An empty line, the font, and `poCzcionce` more empty lines.
    void poczatek(int poCzcionce = 1) {
        pusta();
        p_.Czcionka(QStringLiteral("Courier New"), 10, false, false);
        pusta(poCzcionce);
    }
    // The dotted line and the signature's caption, then the end of the document.
    void koniec(const QString& podpis) {
        linia(QStringLiteral(" ....................................."));
        linia(podpis);
        p_.Koniec();
    }
    Printer& drukarka() { return p_; }

private:
    Printer& p_;
    QString m_;
};

// The message of a printer that fails: " Błąd drukarki nr " and the number with its description.
WzorBledu BladDrukarkiKasowej();

// Runs a printout on a new document; a printer that fails is reported and the document dropped. False when
// nothing was printed.
template <class Druk>
bool DrukujNaDrukarce(const Uslugi& uslugi, Druk druk) {
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!p) return false;
    try {
        druk(*p);
        return true;
    } catch (const Blad& b) {
        p->Anuluj();
        PokazBlad(uslugi.dialogs, b, 0, BladDrukarkiKasowej());
        return false;
    }
}
