#pragma once
// The controls both invoice windows are built of: boxes sized for their text, editable lists, captions
// beside their boxes, grid columns at the system's widths, and the date boxes with their calendars.
#include <QObject>
#include <QString>
#include <QStringList>

class QCalendarWidget;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QTableView;
class QWidget;

namespace OknoFaktury {

// A box wide enough for about `znaki` characters.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int znaki = 0);
// An editable list: the user may type a text that is not in it.
QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, const QString& tekst);
// Caption and box side by side in a grid row, the caption naming the box.
void Para(QGridLayout* g, int wiersz, int kolumna, const QString& napis, QWidget* pole, int rozpietosc = 1);
// Every column at its width in twips, widened where its heading would be cut; a column whose width the
// system leaves unset keeps the grid's default.
void Szerokosci(QTableView* s, int kolumny, int (*szerokosc)(int));

// A date box and its calendar: a mouse press or a key in the box shows the calendar under it, a change of
// the box's text hides it, and Enter hides it and moves on to `dalej` (the focus stays when there is none).
class KalendarzPola : public QObject {
public:
    KalendarzPola(QLineEdit* pole, QCalendarWidget* kalendarz, QWidget* dalej);

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    QLineEdit* pole_;
    QCalendarWidget* kalendarz_;
    QWidget* dalej_;
};

}  // namespace OknoFaktury
