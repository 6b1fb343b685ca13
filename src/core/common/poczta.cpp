#include "core/common/poczta.h"

#include <QRegularExpression>
#include <QUrl>

bool AdresEmailPoprawny(const QString& adres) {
    static const QRegularExpression wzor(
        QStringLiteral(R"(^[A-Za-z0-9!#$'*+/=^_`{|}~-]+(\.[A-Za-z0-9!#$'*+/=^_`{|}~-]+)*)"
                       R"(@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$)"));
    return wzor.match(adres).hasMatch();
}

QString LinkPocztowy(const QString& adres, const QString& temat, const QString& tresc) {
    // The address is encoded too: a "#" or "/" allowed in its local part would otherwise cut the link short
    // and the message would go to another address.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(adres, "@!$'*+=")) +
           QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(temat)) +
           QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(tresc));
}
