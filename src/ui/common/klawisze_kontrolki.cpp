#include "ui/common/klawisze_kontrolki.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

class FiltrKlawiszy : public QObject {
public:
    FiltrKlawiszy(QWidget* odbiorca, ObslugaKlawisza obsluga) : QObject(odbiorca), obsluga_(std::move(obsluga)) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && obsluga_(static_cast<QKeyEvent*>(e))) return true;
        return QObject::eventFilter(obiekt, e);
    }

private:
    ObslugaKlawisza obsluga_;
};

}  // namespace

QWidget* OdbiorcaKlawiszy(QWidget* kontrolka) {
    QWidget* w = kontrolka;
    // A scroll area's viewport: the keys go to the area (a grid) itself.
    if (auto* obszar = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); obszar && obszar->viewport() == w)
        w = obszar;
    // The focus proxies lead to the widget that takes the focus (an editable combo box for its line edit).
    while (w->focusProxy()) w = w->focusProxy();
    return w;
}

void NaKlawisz(QWidget* kontrolka, ObslugaKlawisza obsluga) {
    QWidget* odbiorca = OdbiorcaKlawiszy(kontrolka);
    odbiorca->installEventFilter(new FiltrKlawiszy(odbiorca, std::move(obsluga)));
}
