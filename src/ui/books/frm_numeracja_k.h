#pragma once
// frmNumeracjaK ("Numeracja pozycji księgi"): the start number of the year's book numbering and the number
// of entries of each month, with the running number at the end of each month and of the year.
//
// Controls (objectNames): txtNrStartowy, txtIloscPozycjiMiesiąca(0) to (11), lbPozNarastajaco(0) to (11),
// lbNrKoncowy, CmdZapiszZmiany, CmdKoniec.
#include "core/books/numeracja_ksiegi.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <array>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;

class frmNumeracjaK : public QWidget {
    Q_OBJECT
public:
    frmNumeracjaK(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void CmdZapiszZmiany_Click();
    void CmdKoniec_Click();

private:
    void Form_Load();
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    NumeracjaKsiegi n_;

    QLineEdit* txtNrStartowy;
    std::array<QLineEdit*, 12> txtIloscPozycjiMiesiaca{};
    std::array<QLabel*, 12> lbPozNarastajaco{};
    QLabel* lbNrKoncowy;
    QPushButton* CmdZapiszZmiany;
    QPushButton* CmdKoniec;
};
