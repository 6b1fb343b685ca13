// Window tests need one application object for the whole run.
#include "ui/common/wyglad.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The program's settings (serial ports, rates, desktop addresses) are read and written in a folder of
    // the run's own, never in the user's settings.
    QTemporaryDir ustawienia;
    if (!ustawienia.isValid()) return 1;
    for (const char* zmienna : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(zmienna, QFile::encodeName(ustawienia.path() + u'/' + QString::fromLatin1(zmienna)));
    // Without a screen of its own the run gets the screen of a common office computer, 1280 x 1024.
    QByteArray platforma = qgetenv("QT_QPA_PLATFORM");
    if (platforma.isEmpty() || platforma == "offscreen")
        platforma = QByteArray("offscreen:configfile=") + TORVAN_FIXTURES "/ekran_1280x1024.json";
    qputenv("QT_QPA_PLATFORM", platforma);
    QApplication app(argc, argv);
    UstawPolskiWyglad(app);  // the windows are tested in the program's language, locale and font
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
