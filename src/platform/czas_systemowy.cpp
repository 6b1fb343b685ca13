/*
 * Sets the clock by running timedatectl and waiting for it; an empty result means success, any
 * other text says why it failed.
 */
#include "platform/czas_systemowy.h"

#include <QProcess>
#include <QStandardPaths>

QString CzasSystemowyTimedatectl::UstawCzasSystemowy(const QDateTime& nowy) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("timedatectl"));
    if (program.isEmpty()) return QStringLiteral("brak usługi czasu systemowego (timedatectl)");
    QProcess p;
    p.setProgram(program);
    // The arguments go to the program without a shell, so date and time stay one argument despite
    // the space.
    p.setArguments({QStringLiteral("set-time"), nowy.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    p.start();
    // The time service may ask the user for the right to change the clock, so the wait is long.
    if (!p.waitForStarted(10000)) return p.errorString();
    if (!p.waitForFinished(5 * 60 * 1000)) {
        p.kill();
        p.waitForFinished(2000);
        return QStringLiteral("usługa czasu systemowego nie odpowiada");
    }
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return {};
    // The program's own message is preferred; the exit code is the fallback when it wrote none.
    const QString blad = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return blad.isEmpty() ? QStringLiteral("kod wyjścia ") + QString::number(p.exitCode()) : blad;
}
