#include "ui/common/kontrolki.h"

#include <QEvent>

namespace {

// The completer of the line edit of `lista` dropped (the line edit deletes the one Qt made for it).
void UsunDopelnianie(QComboBox* lista) {
    if (lista->lineEdit() && lista->completer()) lista->setCompleter(nullptr);
}

// Qt makes the completer in setEditable(true) or setLineEdit, after the line edit has become a child of the box,
// so none can be taken away beforehand. The line edit is polished later, before it is first shown and so before
// a key can reach it (the box shows it itself when it is shown already), and the box hears of that as
// ChildPolished: every way of making the box editable passes there with its completer made.
class StrazDopelniania : public QObject {
public:
    explicit StrazDopelniania(QComboBox* lista) : QObject(lista) { lista->installEventFilter(this); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override {
        if (e->type() == QEvent::ChildPolished) UsunDopelnianie(static_cast<QComboBox*>(obiekt));
        return QObject::eventFilter(obiekt, e);
    }
};

}  // namespace

void BezDopelniania(QComboBox* lista) {
    new StrazDopelniania(lista);
    UsunDopelnianie(lista);
}
