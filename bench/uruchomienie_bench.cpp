// The start-up of the program on the demo program folder, up to the main window shown (offscreen), against an
// empty Qt main window with one menu shown the same way.
#include "core/common/app_state.h"
#include "core/ports/czas_systemowy.h"
#include "core/ports/launcher.h"
#include "core/ports/clock.h"
#include "core/ports/uslugi.h"
#include "pomiar.h"
#include "ui/app/frm_torvan.h"
#include "zawsze_tak.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class BezUruchamiania : public Launcher {
public:
    bool OtworzAdres(const QString&) override { return false; }
    bool OtworzPlik(const QString&) override { return false; }
    bool Uruchom(const QString&, const QStringList&, const QString&) override { return false; }
};

class BezZmianyCzasu : public UstawianieCzasu {
public:
    QString UstawCzasSystemowy(const QDateTime&) override { return {}; }
};

QApplication& Aplikacja() {
    static int argc = 1;
    static char nazwa[] = "torvan_bench";
    static char* argv[] = {nazwa, nullptr};
    // Never destroyed: at the exit of the process Qt's own globals may be gone before it.
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A copy of the demo program folder with DEMO active on its working date.
struct FolderDemo {
    QTemporaryDir katalog, blokady;
    FolderDemo() {
        const QString zrodlo = QStringLiteral(TORVAN_FIXTURES_DIR "/demo");
        QDirIterator it(zrodlo, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plik = it.next();
            const QString cel = katalog.path() + QStringLiteral("/") + QDir(zrodlo).relativeFilePath(plik);
            QDir().mkpath(QFileInfo(cel).path());
            if (QFileInfo(plik).fileName() != QStringLiteral(".keep")) QFile::copy(plik, cel);
        }
        ZapiszPlikTestowy(katalog.path() + QStringLiteral("/instalka.dat"),
                          QStringLiteral("\"\",\"%1\",\"DEMO\",\"L\",,0,1,\"14-12-2026\"\n").arg(katalog.path()).toUtf8());
    }
};

// The main window started and shown, then closed.
bool Start(const FolderDemo& f) {
    AppState stan;
    ZawszeTak dialogi;
    BezUruchamiania uruchamianie;
    ZegarSystemowy zegar;
    BezZmianyCzasu czas;
    Uslugi uslugi{dialogi, uruchamianie, zegar, {}};
    frmTorvan okno(stan, uslugi, czas);
    okno.UstawZakonczenie([] {});
    if (!okno.Uruchom(OpcjeUruchomienia{f.katalog.path(), f.blokady.path()})) return false;
    okno.show();
    QApplication::processEvents();
    return okno.isVisible();
}

void PustyStart() {
    QMainWindow okno;
    okno.menuBar()->addMenu(QStringLiteral("&Plik"))->addAction(QStringLiteral("&Koniec"));
    okno.show();
    QApplication::processEvents();
}

void BM_UruchomienieProgramu(benchmark::State& state) {
    Aplikacja();
    static FolderDemo f;
    PustyStart();
    const double pusty = Sredni(10, [] { PustyStart(); });
    double suma = 0;
    bool pokazano = false;
    for (auto _ : state) suma += Sredni(1, [&] { pokazano = Start(f); });
    if (!pokazano) return state.SkipWithError("the main window was not shown");
    // How many empty windows with one menu the start-up costs.
    state.counters["x_pustego_okna"] = suma / static_cast<double>(state.iterations()) / pusty;
}
BENCHMARK(BM_UruchomienieProgramu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
