#pragma once
// frmKorektaPozycjiRachunku: the line correction of an issued sales invoice (PlikDokumentu). The upper grid
// shows the invoice's lines, a click picks one into the lower grid, whose clicks change the picked lines;
// the save writes the correction document with the stock decreases and opens the saved correction.
#include "core/ports/uslugi.h"
#include "core/sales/korekta_pozycji.h"
#include "ui/app/edytor_magazynowy.h"
#include "ui/common/klasy_kontrolek.h"
#include "ui/sales/kontrolki_korekty.h"

#include <functional>

class ModelKorekty;

// What the window may ask of the windows around it.
struct OknaKorektyPozycji {
    std::function<void()> zamknijZestawienie;     // frmZestawienieRachunkow, when it is open
    std::function<void()> pokazZapisanaKorekte;   // frmKorektaFakturySprzedazy for PlikDokumentu
};

class frmKorektaPozycjiRachunku : public EdytorMagazynowy, private OknoKorekty::PolaKorekty {
    Q_OBJECT
public:
    frmKorektaPozycjiRachunku(AppState& stan, Uslugi& uslugi, OknaKorektyPozycji okna = {}, QWidget* rodzic = nullptr);

    const KorektaPozycjiRachunku& korekta() const { return k_; }

    // Rows 1, 2 ... as the system counts the grids' rows.
    void MSFlexGrid7_Click(int wiersz);
    void MSFlexGrid8_Click(int wiersz, int kolumna);
    void cmdZapiszKorekte_Click();
    void cmdDrukujKorekte_Click();
    void cmdKoniec_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void pokaz();
    void zbierz();

    Uslugi& uslugi_;
    OknaKorektyPozycji okna_;
    KorektaPozycjiRachunku k_;
    ModelKorekty* jest_;
    ModelKorekty* winno_;
    bool koniec_ = false;

    // The grids, the header, buyer boxes and buttons come with PolaKorekty.
    QComboBox* cmbTaxFree;
    QComboBox* cmbWalutaKL;
    QLabel* lbUwagi;
    QLabel *LbWartoscBrSprzF, *LbWartoscBrSprz, *lbNetto, *lbVAT, *lbRoznica, *lbZwrot, *lbSlownie;
};
