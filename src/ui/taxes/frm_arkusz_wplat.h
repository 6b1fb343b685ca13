#pragma once
// frmArkuszWplat ("Arkusz wpłat za rok ..."): the owner's payments sheet of the year the PIT-5 window shows,
// twelve months and their totals in MSFlexGrid1. The grid is the working copy; "&Zapisz Zmiany" writes it.
#include "core/ports/uslugi.h"
#include "core/taxes/arkusz_wplat.h"
#include "ui/taxes/frm_pit5.h"

#include <QWidget>

struct AppState;
class QCalendarWidget;
class QLineEdit;
class QStandardItemModel;
class QTableView;

class frmArkuszWplat : public QWidget {
    Q_OBJECT
public:
    frmArkuszWplat(AppState& stan, Uslugi& uslugi, OknoPIT5DlaArkusza pit5, QWidget* rodzic = nullptr);

    void cmdZapiszZmiany_Click();
    void cmdDrukujTabele_Click();
    void cmdImportVAT7_Click();
    void cmdImport_z_Plac_Click();
    void cmdExportDoPIT_Click();
    void cmdKoniec_Click();
    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void MonthView1_DateClick(const QDate& data);

    const ArkuszWplat& arkusz() const { return arkusz_; }

private:
    void Form_Load();
    void pokaz(const ArkuszWplat& a);
    // The month of the PIT-5 window, or the one it showed at the load once it is closed.
    int miesiac() const;

    AppState& stan_;
    Uslugi& uslugi_;
    OknoPIT5DlaArkusza pit5_;
    ArkuszWplat arkusz_;
    QStandardItemModel* model_;
    QTableView* MSFlexGrid1;
    QLineEdit* txtRokWplat;
    QCalendarWidget* MonthView1;
};
