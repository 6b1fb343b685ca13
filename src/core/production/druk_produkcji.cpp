/*
 * Hands a drawing callback a fresh print document and turns the ways printing can fail into a
 * message and a false result. A small helper rearranges a date by character position.
 */
#include "core/production/druk_produkcji.h"

#include "core/common/bledy.h"
#include "core/fiscal/strona_wydruku.h"
#include "core/ports/uslugi.h"

#include <memory>

bool DrukujDokumentProdukcji(const Uslugi& uslugi, const std::function<void(Printer&)>& druk) {
    const auto zglos = [&](int numer) {
        PokazBlad(uslugi.dialogs, Blad(numer, OpisBledu(numer)), 0, BladDrukarkiKasowej());
    };
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!p) {
        zglos(NumerBledu::BladDrukarkiNiedostepna);
        return false;
    }
    try {
        druk(*p);
        p->Koniec();
    } catch (const Blad& b) {
        p->Anuluj();
        PokazBlad(uslugi.dialogs, b, 0, BladDrukarkiKasowej());
        return false;
    }
    // Koniec can return without an error while the document is still refused, so success is
    // reported only after this check.
    if (!p->Przyjety()) {
        zglos(NumerBledu::BladDrukarki);
        return false;
    }
    return true;
}

QString DataKropkami(const QString& data) {
    return data.left(2) + QStringLiteral(", ") + data.mid(3, 2) + QStringLiteral(", ") + data.mid(6);
}
