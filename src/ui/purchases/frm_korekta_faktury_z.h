#pragma once
// frmKorektaFakturyZ ("Korekta Faktury zakupu"): a saved purchase invoice opened again: its header in boxes, its
// lines in the 21-column grid, the line editor with its price block and the goods dictionary; the line save and
// deletion, the header save, the re-entry into stock and the minus correction. It works on the invoice it
// loaded and the row last clicked in its own grid. While it is open no other stock-changing editor opens.
#include "core/ports/uslugi.h"
#include "core/purchases/edytor_zakupu.h"
#include "ui/app/edytor_magazynowy.h"
#include "ui/purchases/kontrolki_zakupu.h"
#include "ui/purchases/model_wierszy.h"

#include <functional>

class QKeyEvent;

// The windows the editor opens; each is handed the editor's own invoice file.
struct OknaKorektyFakturyZ {
    std::function<void(const QString& plik)> korektaPozycji;  // frmKorektaPozycjiFakturyZ, once it exists
    std::function<void(const QString& plik)> notaKorygujaca;  // frmNotaKorygujaca, once it exists
    std::function<void()> otworzZestawienie;                  // frmZestawienieFaktur closed and shown again
};

class frmKorektaFakturyZ : public EdytorMagazynowy, private OknoZakupu::PolaFakturyZakupu {
    Q_OBJECT
public:
    frmKorektaFakturyZ(AppState& stan, Uslugi& uslugi, OknaKorektyFakturyZ okna = {}, QWidget* rodzic = nullptr);

    const StanEdytoraZakupu& edytor() const { return e_; }

    void MSFlexGrid8_Click(int wiersz);  // `wiersz` 1 for the first line
    void cmdEdytujPozycje_Click();
    void cmdZapiszPozycje_Click();
    void CmdUsunPozycje_Click();
    void CmdZero_Click();
    void CmdZapiszZmiany_Click();
    void cmdWpisanieDoBazy_Click();
    void cmdKorektaFaktury_Click();
    void cmdNotaKorygujaca_Click();
    void CmdDodajPozycje_Click();
    void cmd2zapisTowarow_Click();
    void cmbGrupaTowarowa_Click();
    void CmbSposobPlatnosci_Click();
    void cmbTyp_Click();
    void cmbNazwaTowaru_Enter();
    void CmdWprowadzNettoSprzedazy_Click();
    void cmdWprowadzBruttoSprzedazy_Click();
    void Option5_MouseDown();
    void Option6_MouseDown();
    void txtMarza_Change();

    ModelSlownikaTowarow* slownik() const { return slownikTowarow; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    // A key pressed in one of the boxes; true when it is taken.
    bool klawisz(QWidget* o, QKeyEvent* e);
    void zbuduj();
    void zbudujNaglowek(QVBoxLayout* glowny);
    void zbudujPozycje(QVBoxLayout* glowny);
    void zbudujPrzyciski(QVBoxLayout* glowny);
    void polacz();
    void Form_Load();
    void pokazEdytor();
    void pokazLinie();
    OknoZakupu::PolaLinii linia() const;
    PolaPozycjiZakupu pola() const;
    void pokazPola(const PolaPozycjiZakupu& p);
    NaglowekEdytoraZakupu naglowek() const;
    void fokus(PolePozycji pole, bool zaznacz = false);
    // The choice of the net (or gross) purchase prices marked, kept for the editor and the line's prices
    // recalculated from them.
    void przeliczWgCen(bool brutto);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaKorektyFakturyZ okna_;
    StanEdytoraZakupu e_;
    ModelWierszy* model_ = nullptr;
    bool pokazywanie_ = false;  // the fields are being shown: their changes run nothing

    // The supplier, document and line editor boxes come with PolaFakturyZakupu; these are the window's own.
    QLineEdit *txtImie, *txtSkrot, *txtKodKrajuNadaniaNIP, *Text1;
    QLabel* Label36;
    QLabel *LbNettoRazem, *LbVatRazem, *lbBruttoRazem;
    QLineEdit *txtVatZak, *txtKodGRT;
    QPushButton* CmdZero;
    QTableView* MSFlexGrid8;
    QPushButton *cmdEdytujPozycje, *cmdZapiszPozycje, *CmdUsunPozycje, *CmdDodajPozycje, *CmdZapiszZmiany,
        *cmdWpisanieDoBazy, *cmdKorektaFaktury, *cmdNotaKorygujaca, *CmdFakturaRR, *cmdPrzyjecie, *cmdDrukCeny,
        *cmd2zapisTowarow, *cmdKoniec;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
