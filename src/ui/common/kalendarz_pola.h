#pragma once
// A date box with its calendar, as every window with a date to type or pick has it: a mouse press or a key
// in the box shows the calendar under the box, over the window, while the keyboard stays in the box, so
// that the date can be typed; a change of the box's text hides the calendar; a day picked on it fills the
// box as "dd-mm-yyyy", hides it and moves on; Enter in the box hides it and moves on without a pick.
#include <QObject>

class QCalendarWidget;
class QDate;
class QLineEdit;
class QWidget;

class KalendarzPola : public QObject {
public:
    // `dalej` takes the focus after a pick or Enter; without one the focus stays in the box. The window
    // connects its own rule for a picked day to the calendar's clicked signal after this is made: the box
    // holds the day by then.
    KalendarzPola(QLineEdit* pole, QCalendarWidget* kalendarz, QWidget* dalej);

    // A day as the date boxes hold it.
    static QString Tekst(const QDate& dzien);

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void pokaz();
    void wybrano(const QDate& dzien);

    QLineEdit* pole_;
    QCalendarWidget* kalendarz_;
    QWidget* dalej_;
};
