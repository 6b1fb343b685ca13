/*
 * Copies four desktop settings from a QSettings store into UstawieniaPulpitu, two of them web
 * addresses that pass a scheme test. The one-argument form opens the user's INI file and hands it
 * to the other. A key that is not there gives an empty text, which replaces what the field held.
 */
#include "core/app/ustawienia_pulpitu.h"

#include "core/common/app_state.h"
#include "core/common/program.h"

#include <QSettings>
#include <QUrl>

namespace {
// A web address of the settings, or nothing when it is not http or https.
QString AdresStrony(QSettings& ustawienia, const QString& klucz) {
    const QString strona = ustawienia.value(klucz).toString().trimmed();
    // An address typed without a scheme gives an empty one here and is dropped too.
    const QString schemat = QUrl(strona).scheme().toLower();
    return (schemat == u"http" || schemat == u"https") ? strona : QString();
}
}  // namespace

void WczytajUstawieniaPulpitu(UstawieniaPulpitu& pulpit, QSettings& ustawienia) {
    pulpit.StronaProducenta = AdresStrony(ustawienia, QStringLiteral("Pulpit/StronaProducenta"));
    pulpit.AdresSchemJpk = AdresStrony(ustawienia, QStringLiteral("Pulpit/AdresSchemJpk"));
    pulpit.ProgramKalkulatora = ustawienia.value(QStringLiteral("Pulpit/Kalkulator")).toString().trimmed();
    pulpit.KluczAktualizacji = ustawienia.value(QStringLiteral("Pulpit/KluczAktualizacji")).toString().trimmed();
}

void WczytajUstawieniaPulpitu(UstawieniaPulpitu& pulpit) {
    QSettings ustawienia(QSettings::IniFormat, QSettings::UserScope, TytulProgramu(), TytulProgramu());
    WczytajUstawieniaPulpitu(pulpit, ustawienia);
}
