#pragma once
// frmKorektaAkcyzy: one excise document shown: the buyer, the delivery address, the carrier, NIP and PESEL
// from its header, and the grid MSFlexGrid1 of its lines with the excise of each. Nothing is saved; the one
// button "&Koniec" closes it.
#include "core/excise/zestawienie_akcyzy.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

class frmKorektaAkcyzy : public QWidget {
    Q_OBJECT
public:
    // The document `plik` under its number `numer` (a row of the excise register).
    frmKorektaAkcyzy(const QString& plik, const QString& numer, QWidget* rodzic = nullptr);

private:
    QLineEdit *txtNazwa, *txtAdresO, *txtPrzewoznik, *txtNrLokalu, *txtNip, *txtPeselKL;
    QTableWidget* MSFlexGrid1;
    QPushButton* cmdKoniec;
};
