#pragma once
// frmKodyPocztowe: the firm's postal code register in a grid, with an entry appended from six boxes and
// an entry edited in them.
#include "core/firm/kody_pocztowe_rejestr.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmKodyPocztowe : public QWidget {
    Q_OBJECT
public:
    frmKodyPocztowe(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void MSFlexGrid1_Click();
    void CmdDopisz_Click();
    void cmdEdytuj_Click();
    void cmdZapisz_Click();
    void cmdKoniec_Click();

private:
    void Form_Load();
    PolaKoduPocztowego pola() const;
    // The text of a grid cell as the system counts rows: 0 the heading row, 1 the first entry.
    QString komorka(int wiersz, int kolumna) const;

    AppState& stan_;
    Uslugi& uslugi_;

    QTableWidget* MSFlexGrid1;
    QLineEdit *txtKodPocztowy, *txtPoczta, *txtMiejscowosc, *txtGmina, *txtWojewodztwo, *txtPowiat;
    QPushButton *CmdDopisz, *cmdEdytuj, *cmdZapisz, *cmdKoniec;
};
