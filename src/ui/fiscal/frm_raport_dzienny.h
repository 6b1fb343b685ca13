#pragma once
// frmRaportDzienny: the daily takings report. The grid MSFlexGrid3 shows one day's takings file over the
// report held in core (OknoRaportuDziennego); the window's buttons run the core operations on it and show
// what they leave.
#include "core/fiscal/raport_dzienny.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>

struct AppState;
struct Uslugi;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// MSFlexGrid3 over the report's rows: row 0 holds the column titles, row n the n-th line of the day.
class ModelRaportuDziennego : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelRaportuDziennego(const OknoRaportuDziennego& okno, QObject* rodzic = nullptr)
        : QAbstractTableModel(rodzic), okno_(okno) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    void odswiez();

    // The marked rows (red column-0 cell), in grid order: the lines of a cash document.
    std::vector<WierszRaportuDziennego> zaznaczone() const;

private:
    const OknoRaportuDziennego& okno_;
};

// What the window may open: the monthly report and the cash-document window, each given the report's model.
// A window not given stays out of reach (its button is disabled, or for the cash document only the number
// is offered).
struct OknaRaportuDziennego {
    std::function<void()> otworzRaportMiesieczny;
    std::function<void(const ModelRaportuDziennego&)> otworzKpKw;
};

class frmRaportDzienny : public QWidget {
    Q_OBJECT
public:
    frmRaportDzienny(AppState& stan, Uslugi& uslugi, OknaRaportuDziennego okna = {}, QWidget* rodzic = nullptr);

    const OknoRaportuDziennego& okno() const { return okno_; }
    const ModelRaportuDziennego* model() const { return model_; }

    void CmdZmienDateU_Click();
    void MonthView1_DateClick(const QDate& data);
    void MSFlexGrid3_Click(int wiersz, int kolumna);
    void cmdPokaz_Click();
    void cmdDrukujUtargDzienny_Click();
    void cmdRaportMiesieczny_Click();
    void cmdKoniec_Click();
    void cmdKasaDniaPoprzedniego_Click();
    void cmdKPKW_Click();
    void CmdWpiszZmiany_Click();
    void CmdUsunPozycje_Click();
    void cmdDrukujPotwierdzenie_Click();
    void cmdWpiszSPdoZbioru_Click();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void Form_Load();
    // PokazUtargDnia: the calendar's date into the date box, then the date change.
    void PokazUtargDnia();
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    OknaRaportuDziennego okna_;
    OknoRaportuDziennego okno_;
    ModelRaportuDziennego* model_;

    QTableView* MSFlexGrid3;
    QLineEdit* txtDataUtargu;
    QLabel* Label1;
    QCalendarWidget* MonthView1;
    QPushButton* CmdZmienDateU;
    QLabel *LbUtargDzienny, *Label4, *lbRazemKasa, *Label5, *LbZyskD, *Label3, *lbKosztD, *Label6, *LbZyskN, *Label7;
    QLineEdit* txtHaslo;
    QPushButton* cmdPokaz;
    QPushButton* cmdDrukujUtargDzienny;
    QPushButton* cmdRaportMiesieczny;
    QPushButton* cmdKoniec;
    QPushButton* cmdKasaDniaPoprzedniego;
    QPushButton* cmdKPKW;
    QLabel *lbOpis, *Label2;
    QComboBox* cmbWpisNazwy;
    QLineEdit* txtKwotaWpisu;
    QPushButton* CmdWpiszZmiany;
    QPushButton* CmdUsunPozycje;
    QPushButton* cmdDrukujPotwierdzenie;
    QPushButton* cmdWpiszSPdoZbioru;
};
