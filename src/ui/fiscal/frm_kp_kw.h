#pragma once
// frmKpKW ("Kp lub KW "): the KP or KW cash voucher of the rows marked in the daily takings report.
//
// Controls (objectNames): MSFlexGrid1 (the lines), Label1 with txtNrKPKW, txtdataKPKW with the calendar
// MonthView1, cmbKlient, txtNazwisko, txtImie, txtAdres, txtNumerKonta, Label5 with LbKwotaRazem, Label4, and
// the buttons cmdZapisKPKW, cmdDrukujKPKW, cmdKoniec.
#include "core/fiscal/dokument_kasowy.h"

#include <QWidget>
#include <optional>
#include <vector>

struct AppState;
struct Uslugi;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class frmKpKW : public QWidget {
    Q_OBJECT
public:
    frmKpKW(AppState& stan, Uslugi& uslugi, const std::vector<WierszRaportuDziennego>& zaznaczone,
            QWidget* rodzic = nullptr);

    const DokumentKPKW& dokument() const { return dokument_; }
    void cmbKlient_Click();
    void cmdZapisKPKW_Click();
    void cmdDrukujKPKW_Click();
    void cmdKoniec_Click();

private:
    PolaKPKW pola() const;

    AppState& stan_;
    Uslugi& uslugi_;
    DokumentKPKW dokument_;
    ListaStronKPKW strony_;
    std::optional<ZapisanyKPKW> zapisany_;

    QTableView* MSFlexGrid1;
    QStandardItemModel* linie_;
    QLabel *Label1, *Label4, *Label5, *LbKwotaRazem;
    QLineEdit *txtNrKPKW, *txtdataKPKW, *txtNazwisko, *txtImie, *txtAdres, *txtNumerKonta;
    QComboBox* cmbKlient;
    QPushButton *cmdZapisKPKW, *cmdDrukujKPKW, *cmdKoniec;
};
