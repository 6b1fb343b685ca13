#include "core/common/teksty.h"

QString& ZamienCudzyslowy(QString& tekst) {
    if (tekst.contains(u'"')) tekst.replace(u'"', QStringLiteral("''"));
    return tekst;
}

QString ZamienCudzyslowy(const QString& tekst) {
    QString kopia = tekst;
    return ZamienCudzyslowy(kopia);
}

QString& PrzecinekNaKropke(QString& tekst) {
    tekst.replace(u',', u'.');
    return tekst;
}

QString& KropkaNaPrzecinek(QString& tekst) {
    tekst.replace(u'.', u',');
    return tekst;
}
