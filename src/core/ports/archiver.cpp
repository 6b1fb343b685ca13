/*
 * Judges an archive entry's name by its text alone, without touching the disk.
 */
#include "core/ports/archiver.h"

#include <QStringList>

bool NazwaWpisuArchiwum(const QString& nazwa) {
    if (nazwa.isEmpty() || nazwa.startsWith(u'/') || nazwa.contains(u'\\') || nazwa.contains(u':')) return false;
    for (const QChar z : nazwa)
        if (z.unicode() < 0x20 || z.unicode() == 0x7f) return false;
    // The split keeps empty parts, so "a//b" and "a/" both fail here.
    for (const QString& czesc : nazwa.split(u'/'))
        if (czesc.isEmpty() || czesc == u"." || czesc == u"..") return false;
    return true;
}
