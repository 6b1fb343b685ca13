#pragma once
// The key handlers of the controls a person types into (text boxes, combo boxes, grids): the one place that
// knows where Qt delivers a typed key.
//
// A key goes to the widget that holds the keyboard focus, and that is not always the widget a handler would
// name: an editable combo box takes the focus itself (its line edit's focus proxy is the combo) and hands each
// key on to its line edit by a direct call, so a filter on the line edit never sees a key a person types; a
// grid takes the focus itself, never its viewport. NaKlawisz goes from the widget it is given to the one a
// click on it gives the focus to (QApplication::focusWidget() after the click) and catches the key there,
// before the control does anything with it. A window never installs a key filter on a control by itself.
#include <QKeyEvent>

#include <functional>

class QWidget;

// What a handler does with a pressed key: true takes the key, so the control never sees it.
using ObslugaKlawisza = std::function<bool(QKeyEvent*)>;

// Attaches `obsluga` to the keys pressed in `kontrolka` (a text box, a combo box or its line edit, a grid or
// its viewport). It lives as long as the control; several handlers on one control run in the reverse order
// of attaching, until one takes the key.
void NaKlawisz(QWidget* kontrolka, ObslugaKlawisza obsluga);

// The widget that receives the keys typed into `kontrolka`.
QWidget* OdbiorcaKlawiszy(QWidget* kontrolka);
