#include "support/ksiega_testowa.h"

#include <QDir>

WpisKsiegi WpisTestowy(int nr, std::initializer_list<std::pair<int, const char*>> pola) {
    WpisKsiegi w;
    for (int n = 2; n <= 40; ++n) w.pole(n) = Item::Tekst({});
    w.NrPozycji = Item::Liczba(nr);
    for (const auto& [n, t] : pola) w.pole(n) = Item::Tekst(QString::fromUtf8(t));
    return w;
}

QByteArray BajtyKsiegi(const std::vector<WpisKsiegi>& wpisy, int liczbaPol) { return ZapiszWpisyKsiegi(wpisy, liczbaPol); }

void ZapiszPlikiOtwarcia(const FolderTestowy& folder, const PlikiOtwarciaKsiegi& p) {
    const QString yy = p.rok.right(2);
    if (p.roczna) {
        QString t = QStringLiteral("\"Firma\",\"Nowak\",\"Anna\",\"US Łódź\",\"7251002030\",\"\",0,\"02-01-2021\",0,0,0\n");
        for (int m = 1; m <= 12; ++m)
            t += QStringLiteral("%1,0,0,0,0,0,0,0,0,\"%2\",0\n").arg(m).arg(m == 12 ? p.proporcja : QStringLiteral("0,5"));
        folder.zapisz(QStringLiteral("FIRMA\\ksiega\\ksia%1.dta").arg(p.rok), t);
    } else {
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/ksiega"));
    }
    if (p.numS) {
        QString t;
        for (int m = 1; m <= p.linieNumS; ++m) t += QStringLiteral("%1,1,%2,\"m\"\n").arg(m).arg(m == 3 ? 17 : m);
        folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumS%1.dat").arg(yy), t);
    }
    if (p.numZ) {
        QString t;
        for (int m = 1; m <= p.linieNumZ; ++m) t += QStringLiteral("%1,1,%2\n").arg(m).arg(m == 3 ? QStringLiteral("\"9\"") : QString::number(m));
        folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumZ%1.dat").arg(yy), t);
    }
    if (!p.magazyny) QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Magazyny"));
    if (p.magazyny)
        folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"),
                      QStringLiteral("\" 1\",\"A\",\"Centrala\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"
                                     "\" 2\",\"B\",\"Filia\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"));
    if (!p.zwroty.isNull())
        folder.zapisz(QStringLiteral("FIRMA\\Zwroty\\NumerZw%1%2.dta").arg(p.rok, p.mm), p.zwroty);
    else if (p.folderZwrotow)
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Zwroty"));
}
