#pragma once
// frmKorektaPozycjiFakturyZ: the line correction of a saved purchase invoice, entered from the supplier's
// correcting invoice. The "Jest" grid shows the invoice's lines; a click picks one into the "Winno być" grid,
// whose clicks change the picked lines; "W Y L I C Z" shows the difference by VAT rate and the save writes the
// correction as a new purchase document.
#include "core/ports/uslugi.h"
#include "core/purchases/korekta_pozycji_zakupu.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>
#include <functional>

struct AppState;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

// What the window may ask of the windows around it.
struct OknaKorektyPozycjiZakupu {
    std::function<bool()> edytorOtwarty;        // frmKorektaFakturyZ is still open
    std::function<void()> zamknijZestawienie;   // frmZestawienieFaktur, when it is open
};

class frmKorektaPozycjiFakturyZ : public QWidget {
    Q_OBJECT
public:
    frmKorektaPozycjiFakturyZ(AppState& stan, Uslugi& uslugi, OknaKorektyPozycjiZakupu okna = {}, QWidget* rodzic = nullptr);

    const KorektaPozycjiZakupu& korekta() const { return k_; }

    // Rows 1, 2 ... as the system counts the grids' rows.
    void MSFlexGrid7_Click(int wiersz, int kolumna);
    void MSFlexGrid8_Click(int wiersz, int kolumna);
    void cmdWylicz_Click();
    void cmdZapiszKorekte_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void pokaz();
    void zbierz();

    AppState& stan_;
    Uslugi& uslugi_;
    OknaKorektyPozycjiZakupu okna_;
    KorektaPozycjiZakupu k_;
    ModelWierszy *jest_, *winno_, *roznica_;

    QLineEdit *txtNrFaktKorygowanej, *txtDataFakKoryg, *txtNrKorekty, *txtdataKorekty;
    QComboBox* cmbWalutaKL;
    QListWidget* List1;
    QLabel *lbNrFaktury, *lbDataSprzedazy, *lbNazwaFirmy, *lbImie, *lbKod, *lbPoczta, *lbMiejscowosc, *lbUlica,
        *lbNumerDomu, *lbNrLokalu, *lbNip, *lbSkrot, *lbSposobPlatnosci, *lbMagazyn, *lbMiesiac, *lbRok, *lbMagazynK;
    QLabel *LbWartoscBrSprzF, *lbRoznica, *lbZwrot, *lbSlownie;
    QTableView *MSFlexGrid7, *MSFlexGrid8, *MSFlexGrid1;
    QPushButton *cmdWylicz, *cmdZapiszKorekte, *cmdKoniec;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
