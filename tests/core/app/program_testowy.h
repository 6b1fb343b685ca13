#pragma once
// A small program folder for the start-up tests: workstation record, general parameters, firm register,
// the firms' settings and the server list, each written as the system writes it.
#include "core/ports/clock.h"
#include "support/folder_testowy.h"

#include <QStringList>

// Today fixed for a test.
class ZegarStaly : public Clock {
public:
    explicit ZegarStaly(QDate dzien = QDate(2024, 3, 15), QTime czas = QTime(10, 30, 0)) : teraz_(dzien, czas) {}
    QDate Dzisiaj() const override { return teraz_.date(); }
    QDateTime Teraz() const override { return teraz_; }

private:
    QDateTime teraz_;
};

// The 38 lines of dane\Dane.dta with the usual rates; `haslo` as item 36 (already in its stored form).
inline QString DaneDta(const QString& haslo = {}, const QString& akcyza = {}) {
    QStringList l;
    for (int i = 0; i < 38; ++i) l << QString();
    auto t = [](const QString& s) { return u'"' + s + u'"'; };
    l[0] = t("17"), l[1] = t("32"), l[2] = t("19"), l[3] = t("19"), l[4] = t("85528.00"), l[5] = t("85528.00");
    l[8] = QStringLiteral("548.3"), l[16] = t("0"), l[20] = t("23"), l[21] = QStringLiteral("12.5");
    l[22] = t("8"), l[23] = t("5"), l[27] = t("np"), l[28] = t(akcyza), l[32] = t("zw"), l[34] = t("");
    l[35] = haslo.isEmpty() ? QString() : t(haslo);
    l[36] = t("Jan"), l[37] = t("Kowalski");
    return l.join(u'\n') + u'\n';
}

// One record of MojaFirma.txt, 31 lines.
inline QString RekordFirmy(const QString& numer, const QString& skrot, const QString& nazwa, const QString& nip,
                           const QString& kody = QStringLiteral("PLDE    01123456789          ")) {
    QStringList l;
    for (int i = 0; i < 31; ++i) l << QStringLiteral("\"\"");
    auto t = [](const QString& s) { return u'"' + s + u'"'; };
    l[0] = t(numer), l[1] = t(skrot), l[2] = t(nazwa), l[8] = t("11 2222 3333"), l[10] = t(kody);
    l[11] = t("M" + numer.trimmed()), l[12] = t("0"), l[13] = t(nip), l[30] = QString();
    return l.join(u'\n') + u'\n';
}

inline QString InstalkaDat(const QString& folder, const QString& skrot = QStringLiteral("DEMO"), int numer = 1,
                           const QString& data = QStringLiteral("05-03-2024"), const QString& haslo = {}) {
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"L\",,0,%4,\"%5\"\n").arg(haslo, folder, skrot).arg(numer).arg(data);
}

// A whole program folder with the firms DEMO (record 1) and DRUGA (record 2).
inline void ZbudujProgram(const FolderTestowy& f, const QString& folder, const QString& hasloDostepu = {}) {
    const QString baza = f.sciezka() + u'/' + folder;
    auto zapisz = [&](const QString& p, const QString& t) { f.zapisz(folder.isEmpty() ? p : folder + u'\\' + p, t); };
    zapisz(QStringLiteral("dane\\Dane.dta"), DaneDta(hasloDostepu));
    zapisz(QStringLiteral("MojaFirma.txt"),
           RekordFirmy(QStringLiteral("1"), QStringLiteral("DEMO"), QStringLiteral("Demo Sp. z o.o."),
                       QStringLiteral("111-111-11-11")) +
               RekordFirmy(QStringLiteral(" 2"), QStringLiteral("DRUGA"), QStringLiteral("Druga Firma"),
                           QStringLiteral("222-222-22-22"), QStringLiteral("PL")));
    zapisz(QStringLiteral("DEMO\\Parametry\\Dodatki.dta"), QStringLiteral("\"1\",\"1471\",,,,,\"\",0,,0\n"));
    zapisz(QStringLiteral("DRUGA\\Parametry\\Dodatki.dta"), QStringLiteral("\"3\",\"0202\",,,,,\"\",-1,,0\n"));
    zapisz(QStringLiteral("dane\\Serwer.dta"), QStringLiteral("1,\"ftp.a\",\"u\",\"p\",,,,,\"adm1\",1\n"
                                                              "2,\"ftp.b\",\"u\",\"p\",,,,,\"ADMIN\",1\n"));
    (void)baza;
}
