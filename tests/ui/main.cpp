// Window tests need one application object for the whole run.
#include "ui/common/wyglad.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    UstawPolskiWyglad(app);  // the windows are tested in the program's language, locale and font
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
