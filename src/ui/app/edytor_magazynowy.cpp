#include "ui/app/edytor_magazynowy.h"

#include <QCloseEvent>

void EdytorMagazynowy::closeEvent(QCloseEvent* e) {
    // A close event arrives accepted; a derived window that keeps itself open has ignored it.
    if (e->isAccepted()) stan_.tryby.OtwartyDokument = StanDokumentu::sdBrak;
}
