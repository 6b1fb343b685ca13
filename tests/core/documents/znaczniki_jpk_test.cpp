#include "core/common/teksty.h"
#include "core/documents/znaczniki_jpk.h"

#include <gtest/gtest.h>

// The packed markers are the parts padded and cut to their places one after another: the codes left-aligned (a
// blank country code "PL"), the goods group's first two characters right-aligned, whatever the parts' lengths.
TEST(ZnacznikiJPK, SpakowaneCzesciWSwoichMiejscach) {
    const auto KodKraju = [](const QString& k) { return k.trimmed().isEmpty() ? QStringLiteral("PL") : k.trimmed(); };
    const QString dlugi = QStringLiteral("Ząb%1").arg(QString(200, u'x'));
    const QString czesci[] = {QString(), QStringLiteral(""), QStringLiteral(" "), QStringLiteral(" DE "), QStringLiteral("7"),
                              QStringLiteral("GTU_01"), QStringLiteral("nie dotyczy"), QStringLiteral("Przelew 14 dni  "),
                              QStringLiteral("19-03-2024"), dlugi};
    for (const QString& a : czesci)
        for (const QString& b : czesci) {
            ZnacznikiJPK z;
            z.Samochod = a;
            z.KodKrajuNip = b;
            z.KodKrajuSiedziby = a;
            z.TypDokumentu = b;
            z.KodGrupyTowarowej = a;
            z.Procedura = b;
            z.Srodek = a;
            z.RodzajPlatnosci = b;
            z.TerminPlatnosci = a;
            const QString oczekiwane = DoLewej(a, 10) + DoLewej(KodKraju(b), 2) + DoLewej(KodKraju(a), 2) + DoLewej(b, 6) +
                                       DoPrawej(a.left(2), 10) + DoLewej(b, 14) + DoLewej(a, 91) + DoLewej(b, 16) +
                                       DoLewej(a, 10);
            EXPECT_EQ(z.Spakuj(), oczekiwane) << a.toStdString() << " / " << b.toStdString();
            EXPECT_EQ(z.Spakuj().size(), DlugoscZnacznikowJPK);
        }
}
