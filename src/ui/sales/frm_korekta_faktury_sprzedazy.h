#pragma once
// frmKorektaFakturySprzedazy: a saved line correction (PlikDokumentu): its lines as they were and as they
// should be, the totals and their difference; the lower lines can be changed, the reason and the lines saved
// again, the correction printed as a correcting invoice. While another stock-changing window is open it
// says so and stays empty.
#include "core/ports/uslugi.h"
#include "core/sales/korekta_faktury_sprzedazy.h"
#include "ui/app/edytor_magazynowy.h"
#include "ui/common/klasy_kontrolek.h"
#include "ui/sales/kontrolki_korekty.h"

#include <functional>

class ModelKorekty;

struct OknaZapisanejKorekty {
    std::function<void()> pokazZestawienie;  // frmZestawienieRachunkow, loaded first when it is not open
};

class frmKorektaFakturySprzedazy : public EdytorMagazynowy, private OknoKorekty::PolaKorekty {
    Q_OBJECT
public:
    frmKorektaFakturySprzedazy(AppState& stan, Uslugi& uslugi, OknaZapisanejKorekty okna = {}, QWidget* rodzic = nullptr);

    const KorektaFakturySprzedazy& korekta() const { return k_; }

    void MSFlexGrid7_Click();
    void MSFlexGrid8_Click(int wiersz, int kolumna);
    void cmdZapiszKorekte_Click();
    void cmdDrukujKorekte_Click();
    void cmdKoniec_Click();

private:
    void pokaz();
    void zbierz();
    void closeEvent(QCloseEvent* e) override;

    Uslugi& uslugi_;
    OknaZapisanejKorekty okna_;
    KorektaFakturySprzedazy k_;
    ModelKorekty* jest_;
    ModelKorekty* winno_;

    // The grids, the header, buyer boxes and buttons come with PolaKorekty.
    QLabel *lbWartNettoF, *lbWartVATF, *LbWartoscBrSprzF, *lbNetto, *lbVAT, *LbWartoscBrSprz;
    QLabel *lbRazemNettoK, *lbRazemVATK, *lbRazemBruttoK, *lbRoznica, *lbZwrot, *lbSlownie, *Label20;
};
