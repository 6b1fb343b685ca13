/*
 * Converts dates between text, stored bytes and QDate, and answers small calendar questions. The
 * text helpers cut by fixed character positions, while DataZBajtow checks its result against the
 * calendar. An invalid QDate gives 0 from both DzienRoku and OstatniDzienMiesiaca.
 */
#include "core/common/daty.h"

#include "core/common/kodowanie.h"
#include "core/common/liczby.h"

#include <cmath>

QString& OdwrocDate(QString& tekst) {
    if (tekst.size() >= 3 && tekst[2] == u'-') return tekst;
    // The separators are skipped, not checked, so "2024/05/17" works too; an empty text becomes
    // "--".
    tekst = tekst.right(2) + u'-' + tekst.mid(5, 2) + u'-' + tekst.left(4);
    return tekst;
}

QString NazwaMiesiaca(int miesiac) {
    static const char* const kNazwy[] = {"Styczeń", "Luty",     "Marzec",      "Kwiecień", "Maj",      "Czerwiec",
                                         "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzien"};
    if (miesiac < 1 || miesiac > 12) return {};
    return QString::fromUtf8(kNazwy[miesiac - 1]);
}

QString NazwaMiesiaca(const QString& miesiac) {
    const double m = LiczbaRegionalna(miesiac);
    // A fraction such as 3.5 is refused here, since the cast below would cut it to March.
    if (m != std::floor(m) || m < 1 || m > 12) return {};
    return NazwaMiesiaca(static_cast<int>(m));
}

std::optional<QDate> DataZBajtow(QByteArrayView t) {
    // Years beginning with 0 and all other layouts go to Qt's parser below.
    if (t.size() == 10 && t[2] == '-' && t[5] == '-' && t[6] != '0') {
        const std::optional<int> d = LiczbaZCyfr(t.sliced(0, 2), 2, 2), m = LiczbaZCyfr(t.sliced(3, 2), 2, 2),
                                 r = LiczbaZCyfr(t.sliced(6, 4), 4, 4);
        if (d && m && r) {
            // Digits in place but no such day, as in "31-02-2024", need no second attempt.
            if (!QDate::isValid(*r, *m, *d)) return std::nullopt;
            return QDate(*r, *m, *d);
        }
    }
    const QDate data = QDate::fromString(ZWindows1250(t), QStringLiteral("dd-MM-yyyy"));
    if (!data.isValid()) return std::nullopt;
    return data;
}

std::int16_t DzienRoku(const QDate& data) { return static_cast<std::int16_t>(data.dayOfYear()); }

int OstatniDzienMiesiaca(const QDate& data) {
    // Starting from day 1 avoids any clamping of the day: for February 2024 it reaches 1 March,
    // and one day back is 29.
    const QDate pierwszyNastepnego = QDate(data.year(), data.month(), 1).addMonths(1);
    return pierwszyNastepnego.addDays(-1).day();
}
