#pragma once
// frm_copy: the second shared progress window, "Kopiowanie plików do archiwum", with its label "Pracuje nad
// tym" and no bar, shown by the year archives while they copy and delete. PostepArchiwumOkien hands an
// archive this window or MDIForm1, as the archive asks.
#include "core/exchange/archiwa.h"

#include <QWidget>

class QLabel;

class frm_copy : public QWidget {
    Q_OBJECT
public:
    // The one window of the program, made on first use and destroyed with the application.
    static frm_copy* Okno();
    void pokaz(const QString& tytul);

private:
    frm_copy();
    QLabel* Label1;
};

// The progress of an archive shown in the shared windows, with the end signal of the system's beep.
PostepArchiwum PostepArchiwumOkien();
