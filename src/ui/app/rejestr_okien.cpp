#include "ui/app/rejestr_okien.h"

RejestrOkien::~RejestrOkien() {
    for (auto& [nazwa, wpis] : wpisy_) delete wpis.okno.data();
}

void RejestrOkien::dodaj(const QString& nazwa, Fabryka fabryka) { wpisy_[nazwa].fabryka = std::move(fabryka); }

bool RejestrOkien::zarejestrowane(const QString& nazwa) const {
    const auto w = wpisy_.find(nazwa);
    return w != wpisy_.end() && w->second.fabryka;
}

QStringList RejestrOkien::nazwy() const {
    QStringList n;
    for (const auto& [nazwa, wpis] : wpisy_)
        if (wpis.fabryka) n << nazwa;
    return n;
}

QWidget* RejestrOkien::otwarte(const QString& nazwa) const {
    const auto w = wpisy_.find(nazwa);
    if (w == wpisy_.end() || !w->second.okno) return nullptr;
    // A window that has been closed is waiting to be destroyed: Qt clears its delete-on-close mark as it
    // schedules the deletion, so the mark tells an open (possibly hidden) window from a closed one.
    QWidget* okno = w->second.okno.data();
    return okno->testAttribute(Qt::WA_DeleteOnClose) ? okno : nullptr;
}

QWidget* RejestrOkien::otworz(const QString& nazwa) {
    const auto w = wpisy_.find(nazwa);
    if (w == wpisy_.end() || !w->second.fabryka) return nullptr;
    if (QWidget* okno = otwarte(nazwa)) {
        if (okno->isMinimized()) okno->showNormal();
        okno->show();
        okno->raise();
        okno->activateWindow();
        return okno;
    }
    QWidget* okno = w->second.fabryka();
    if (!okno) return nullptr;
    okno->setParent(nullptr);
    okno->setWindowFlag(Qt::Window, true);
    okno->setWindowModality(Qt::NonModal);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    if (okno->objectName().isEmpty()) okno->setObjectName(nazwa);
    w->second.okno = okno;
    okno->show();
    okno->raise();
    okno->activateWindow();
    return okno;
}
