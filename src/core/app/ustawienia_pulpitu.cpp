#include "core/app/ustawienia_pulpitu.h"

#include "core/common/app_state.h"
#include "core/common/program.h"

#include <QSettings>
#include <QUrl>

void WczytajUstawieniaPulpitu(UstawieniaPulpitu& pulpit, QSettings& ustawienia) {
    const QString strona = ustawienia.value(QStringLiteral("Pulpit/StronaProducenta")).toString().trimmed();
    const QString schemat = QUrl(strona).scheme().toLower();
    pulpit.StronaProducenta = (schemat == u"http" || schemat == u"https") ? strona : QString();
    pulpit.ProgramKalkulatora = ustawienia.value(QStringLiteral("Pulpit/Kalkulator")).toString().trimmed();
}

void WczytajUstawieniaPulpitu(UstawieniaPulpitu& pulpit) {
    QSettings ustawienia(QSettings::IniFormat, QSettings::UserScope, TytulProgramu(), TytulProgramu());
    WczytajUstawieniaPulpitu(pulpit, ustawienia);
}
