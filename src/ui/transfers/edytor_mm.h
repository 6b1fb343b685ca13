#pragma once
// What the MM and its correction both have besides the goods list and the lines: the MM's number and date
// boxes, the date's calendar MonthView1, the totals under the lines and the row of buttons: the removal of a
// line, the printout, the save, the hand-over (hidden until a save offers it) and the end.
#include "ui/app/edytor_towarow.h"

#include <functional>

class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class EdytorMM : public EdytorTowarow {
public:
    virtual void CmdDrukFs_Click() = 0;
    virtual void CmdZapiszMM_Click() = 0;
    virtual void cmdDoPrzeniesienia_Click() = 0;

protected:
    using EdytorTowarow::EdytorTowarow;

    // The totals, closing their row, and under them the row of buttons into `uklad`: the removal of a line (its
    // caption `usun`), the printout (`druk`), "&Zapisz MM", "Do &Internetu MM" (hidden) and "&Koniec", named
    // `nazwaKonca` and running `koniec`, which comes back.
    QPushButton* zbudujSumyIPrzyciski(QVBoxLayout* uklad, const QString& usun, const QString& druk, const char* nazwaKonca,
                                      const std::function<void()>& koniec);
    // The date box's calendar, the grids and the panel to their handlers.
    void polacz() override;

    QLineEdit *txtNumerKolejnyMM = nullptr, *txtDataMM = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QPushButton *CmdDrukFs = nullptr, *CmdZapiszMM = nullptr, *cmdDoPrzeniesienia = nullptr;
};
