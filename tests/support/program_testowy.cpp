/*
 * Writes a small program folder with two firms, DEMO and DRUGA, as text files. DaneDta,
 * RekordFirmy and InstalkaDat only build texts; ZbudujProgram puts the first two on disk with each
 * firm's settings and the server list, and ZbudujProgramWyboruFirmy adds what choosing a firm
 * needs.
 */
#include "support/program_testowy.h"

#include <QDir>
#include <QStringList>

namespace {
QString WCudzyslowie(const QString& s) { return u'"' + s + u'"'; }
}  // namespace

QString DaneDta(const QString& haslo, const QString& akcyza) {
    QStringList l;
    // All 38 lines exist from the start, so lines not set below stay as blank lines and the
    // positions hold.
    for (int i = 0; i < 38; ++i) l << QString();
    const auto t = WCudzyslowie;
    // Indexes count from 0, so item 36 of the file is l[35].
    l[0] = t("17"), l[1] = t("32"), l[2] = t("19"), l[3] = t("19"), l[4] = t("85528.00"), l[5] = t("85528.00");
    l[8] = QStringLiteral("548.3"), l[16] = t("0"), l[20] = t("23"), l[21] = QStringLiteral("12.5");
    l[22] = t("8"), l[23] = t("5"), l[27] = t("np"), l[28] = t(akcyza), l[32] = t("zw"), l[34] = t("");
    // Without a password the line is blank, not a pair of quotes.
    l[35] = haslo.isEmpty() ? QString() : t(haslo);
    l[36] = t("Jan"), l[37] = t("Kowalski");
    return l.join(u'\n') + u'\n';
}

QString RekordFirmy(const QString& numer, const QString& skrot, const QString& nazwa, const QString& nip,
                    const QString& kody) {
    QStringList l;
    for (int i = 0; i < 31; ++i) l << QStringLiteral("\"\"");
    const auto t = WCudzyslowie;
    // The number keeps its leading blank in the first line but loses it in the symbol: " 2" gives
    // "M2".
    l[0] = t(numer), l[1] = t(skrot), l[2] = t(nazwa), l[8] = t("11 2222 3333"), l[10] = t(kody);
    // The last line is blank, unlike the other unused ones, which hold an empty pair of quotes.
    l[11] = t("M" + numer.trimmed()), l[12] = t("0"), l[13] = t(nip), l[30] = QString();
    return l.join(u'\n') + u'\n';
}

QString InstalkaDat(const QString& folder, const QString& skrot, int numer, const QString& data, const QString& haslo) {
    // The three texts are filled in one pass, so a "%2" inside the first is not replaced by the
    // second.
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"L\",,0,%4,\"%5\"\n").arg(haslo, folder, skrot).arg(numer).arg(data);
}

void ZbudujProgram(const FolderTestowy& f, const QString& folder, const QString& hasloDostepu) {
    // With an empty `folder` the paths start in the test folder itself; otherwise `folder` and a
    // backslash go in front.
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
}

void ZbudujProgramWyboruFirmy(const FolderTestowy& f) {
    ZbudujProgram(f, {});
    // The record names the real path of the test folder, which is known only at run time.
    f.zapisz(QStringLiteral("instalka.dat"),
             InstalkaDat(f.sciezka(), QStringLiteral("DEMO"), 1, QStringLiteral("05-03-2024")));
    f.zapisz(QStringLiteral("DRUGA\\Bazy\\Towary.dta"), QStringLiteral("\"1\",\"Mąka\"\n"));
    QDir(f.sciezka()).mkpath(QStringLiteral("DRUGA/Kopie"));
}

// The order is the slot order of the table, so a rate must keep its place.
std::array<QString, LiczbaSlotowVat> ZwykleStawkiVat() {
    return {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0"),
            QStringLiteral("zw"), QStringLiteral("np"), QStringLiteral("-")};
}
