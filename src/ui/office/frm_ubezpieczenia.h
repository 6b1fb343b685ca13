#pragma once
// frmUbezpieczenia: the register of motor insurance policies, one policy at a time: found in the policy file,
// changed and saved, its premium split into instalments, printed onto the insurer's form.
#include "core/office/okno_polisy.h"

#include <QHash>
#include <QWidget>

struct AppState;
struct Uslugi;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

class frmUbezpieczenia : public QWidget {
    Q_OBJECT
public:
    frmUbezpieczenia(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const StanPolisy& stanOkna() const { return s_; }
    void cmdWyszukaj_Click();
    void cmdZapiszZmiany_Click();
    void cmdDrukujPolise_Click();
    void OptNowy_Click();
    void MonthView1_DateClick(const QDate& dzien);

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    // A key or a mouse press in one of the boxes; true when it is taken.
    bool obsluz(QWidget* w, QEvent* e);
    void Form_Load();
    void zbuduj();
    QLineEdit* pole(QWidget* rodzic, const char* nazwa);
    QCheckBox* znacznik(QWidget* rodzic, const char* nazwa);
    QComboBox* combo(QWidget* rodzic, const char* nazwa, const QStringList& lista);
    QWidget* kontrolka(const QString& nazwa) const;
    void zaznaczono(const QString& nazwa, QCheckBox* c);
    void fokus(const QString& nazwa);
    // The state shown in the controls.
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    StanPolisy s_;
    bool pokazywanie_ = false;

    QHash<QString, QLineEdit*> pola_;
    QHash<QString, QComboBox*> comba_;
    QHash<QString, QCheckBox*> znaczniki_;
    QMenuBar* menu_ = nullptr;
    QComboBox* cmbWyszukaj = nullptr;
    QRadioButton *OptNowy = nullptr, *OptStaly = nullptr, *optZaswiadczenieN = nullptr, *optZaswiadczenieT = nullptr;
    QLabel *lbPrzetreminowana = nullptr, *lbRazemSkladka = nullptr, *lbZaplacona = nullptr, *lbDoZaplaty = nullptr;
    QLabel* lbRataRazem_[4] = {};
    QCalendarWidget* MonthView1 = nullptr;
    QPushButton *cmdWyszukaj = nullptr, *cmdZapiszZmiany = nullptr, *cmdDrukujPolise = nullptr, *cmdKoniec = nullptr;
};
