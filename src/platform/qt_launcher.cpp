/*
 * Hands addresses and files to the desktop's default handlers and starts programs detached,
 * reporting only whether the hand-over succeeded.
 */
#include "platform/qt_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool QtLauncher::OtworzAdres(const QString& adres) {
    const QUrl url(adres, QUrl::StrictMode);
    const QString s = url.scheme().toLower();
    // An address without a scheme gives an empty `s` and is refused, as is a file: address.
    if (!url.isValid() || (s != u"http" && s != u"https" && s != u"mailto")) return false;
    return QDesktopServices::openUrl(url);
}

bool QtLauncher::OtworzPlik(const QString& sciezka) {
    if (sciezka.isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka));
}

bool QtLauncher::Uruchom(const QString& program, const QStringList& argumenty, const QString& folder) {
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, argumenty, folder);
}
