#pragma once
// The base of the windows that change stock (invoices, transfers, delivery notes, the goods list for
// receipts, warehouse operations, the receipt panel). Such a window sets the open-document mode when
// its load admits the opening, and every way it closes (its closing button, the close box) sets the
// mode back to sdBrak, so the guard of the main menu no longer refuses.
#include "core/common/app_state.h"

#include <QWidget>

class QCloseEvent;

class EdytorMagazynowy : public QWidget {
    Q_OBJECT
public:
    explicit EdytorMagazynowy(AppState& stan, QWidget* rodzic = nullptr) : QWidget(rodzic), stan_(stan) {}

protected:
    void UstawOtwartyDokument(StanDokumentu tryb) { stan_.tryby.OtwartyDokument = tryb; }
    // A window that overrides this calls it last; when it has ignored the event the mode stays.
    void closeEvent(QCloseEvent* e) override;
    AppState& stan_;
};
