/*
 * Builds the version line and the two outgoing links, mail and web. Both actions trim an address
 * held in the application state and check it. One that fails ends in a message, and one that
 * passes goes to the launcher.
 */
#include "core/app/o_programie.h"

#include "core/common/app_state.h"
#include "core/common/poczta.h"
#include "core/common/program.h"

#include <QUrl>

QString TekstWersjiOProgramie() { return QStringLiteral("Version ") + TekstWersji(); }

QString LinkProsbyOPomoc(const QString& adres) {
    const QString temat = QStringLiteral("Prośba o pomoc");
    const QString tresc = QStringLiteral(
        "Proszę o pomoc w sprawie : (proszę opisać w jakim module i kiedy wystepuje błąd ewent nr. i linie błędu)");
    return LinkPocztowy(adres, temat, tresc);
}

void WyslijProsbeOPomoc(const AppState& stan, Dialogs& dialogs, Launcher& launcher) {
    const QString adres = stan.wlasna.EmailFirmy.trimmed();
    if (!AdresEmailPoprawny(adres)) {
        dialogs.Komunikat(QStringLiteral("Brak wpisanego adresu email w opisie firmy !"), Przyciski::OK,
                          Ikona::Wykrzyknik);
        return;
    }
    launcher.OtworzAdres(LinkProsbyOPomoc(adres));
}

void OtworzStroneProducenta(const AppState& stan, Dialogs& dialogs, Launcher& launcher) {
    const QString adres = stan.pulpit.StronaProducenta.trimmed();
    // Strict parsing makes a malformed address invalid instead of quietly repairing it.
    const QUrl url(adres, QUrl::StrictMode);
    const QString schemat = url.scheme().toLower();
    // A bare host name typed without http parses as a path, so its scheme and host are empty and
    // it is refused.
    if (adres.isEmpty() || !url.isValid() || url.host().isEmpty() || (schemat != u"http" && schemat != u"https")) {
        dialogs.Komunikat(QStringLiteral("Brak adresu strony producenta w ustawieniach programu !"), Przyciski::OK,
                          Ikona::Wykrzyknik);
        return;
    }
    // The launcher gets the percent-encoded form, while the message shows the address as typed.
    if (!launcher.OtworzAdres(url.toString(QUrl::FullyEncoded)))
        dialogs.Komunikat(QStringLiteral("Nie można otworzyć strony ") + adres, Przyciski::OK, Ikona::Wykrzyknik);
}
