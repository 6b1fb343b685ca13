#pragma once
// frmReklamacje: the complaints register: the list of equipment taken in for repair with its two status
// filters, the entry fields of one complaint, its add, edit, save and removal, the service list, the
// acceptance printout and the repair mail.
#include "core/office/reklamacje.h"

#include <QHash>
#include <QWidget>

struct AppState;
struct Uslugi;
class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

class frmReklamacje : public QWidget {
    Q_OBJECT
public:
    frmReklamacje(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const StanReklamacji& stanOkna() const { return s_; }
    void MSFlexGrid12_Click(int wiersz);
    void Option1_Click();
    void Option2_Click();
    void cmdDopiszPozycje_Click();
    void cmdEdycja_Click();
    void CmdZapiszZmiany_Click();
    void cmdUsunPozycje_Click();
    void cmdZapiszSerwis_Click();
    void cmdDrukujPrzyjecie_Click();
    void cmdWyslijMail_Click();
    void cmdKoniec_Click();

private:
    void zbuduj();
    void zbierz();
    void pokaz();
    QString katalog() const;
    QLineEdit* pole(QWidget* rodzic, const char* nazwa);
    QComboBox* lista(QWidget* rodzic, const char* nazwa, const QStringList& wpisy);

    AppState& stan_;
    Uslugi& uslugi_;
    StanReklamacji s_;

    QHash<QString, QLineEdit*> pola_;
    QHash<QString, QComboBox*> listy_;
    QLabel* lbNrReklamacji = nullptr;
    QTableView* MSFlexGrid12 = nullptr;
    class ModelReklamacji* model_ = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QPushButton *cmdDopiszPozycje = nullptr, *cmdEdycja = nullptr, *CmdZapiszZmiany = nullptr, *cmdUsunPozycje = nullptr,
                *cmdZapiszSerwis = nullptr, *cmdDrukujPrzyjecie = nullptr, *cmdWyslijMail = nullptr, *cmdKoniec = nullptr;
    QCalendarWidget *MonthView1 = nullptr, *MonthView2 = nullptr, *MonthView3 = nullptr;
};
