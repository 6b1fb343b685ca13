#pragma once
// frmZawiadomienia: the expiry notice of the schedule entry on show in the schedule window, whose boxes it
// reads through the function handed over (nothing shown when there is none): the template to edit and save,
// one notice to print or to mail.
#include "core/office/zawiadomienia.h"

#include <QWidget>
#include <array>
#include <functional>

struct AppState;
struct Uslugi;
class QLabel;
class QLineEdit;
class QPushButton;


class frmZawiadomienia : public QWidget {
    Q_OBJECT
public:
    frmZawiadomienia(AppState& stan, Uslugi& uslugi, std::function<BoksyTerminarza()> terminarz,
                     QWidget* rodzic = nullptr);

    void cmdZapisz_Click();
    void cmdDrukuj_Click();
    void cmdWyslijMail_Click();
    void cmdKoniec_Click();

private:
    void Form_Load();
    WzorZawiadomienia boksy() const;
    BoksyTerminarza terminarz() const;

    AppState& stan_;
    Uslugi& uslugi_;
    std::function<BoksyTerminarza()> terminarz_;
    std::array<QLineEdit*, WzorZawiadomienia::kLiczbaPozycji> txt_{};
    QLabel* Label1 = nullptr;
    QPushButton *cmdZapisz = nullptr, *cmdDrukuj = nullptr, *cmdWyslijMail = nullptr, *cmdKoniec = nullptr;
};
