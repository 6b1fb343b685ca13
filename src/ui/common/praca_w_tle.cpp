/*
 * Runs the given work on its own thread while a local event loop holds the caller, so a call
 * returns only after the work has ended and the cursor is restored.
 */
#include "ui/common/praca_w_tle.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <thread>

PracaWTle PracaWTleOkna(std::function<void()> tyknij) {
    return [tyknij = std::move(tyknij)](const std::function<void()>& praca) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QEventLoop petla;
        QTimer zegar;
        zegar.setInterval(200);
        QObject::connect(&zegar, &QTimer::timeout, &petla, [&tyknij] {
            if (tyknij) tyknij();
        });
        std::exception_ptr blad;
        std::thread watek([&] {
            try {
                praca();
            } catch (...) {
                blad = std::current_exception();
            }
            // Queued: taken by the loop below even when the piece ends before the loop starts.
            QMetaObject::invokeMethod(&petla, &QEventLoop::quit, Qt::QueuedConnection);
        });
        if (tyknij) tyknij();
        zegar.start();
        petla.exec(QEventLoop::ExcludeUserInputEvents);
        // The join comes before blad is read, so the thread has finished writing it and no lock is
        // needed; petla also outlives the thread's use of it.
        watek.join();
        zegar.stop();
        QApplication::restoreOverrideCursor();
        if (blad) std::rethrow_exception(blad);
    };
}
