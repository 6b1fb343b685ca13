#pragma once
// frmNorma ("Karta wyrobu" until its load names the product): the norm card of one product of the month's
// list, bound at its load to the product and the month handed over. A click edits a cell; the save writes the
// card and the product's line of that month's list and reports them back; the card prints; the settlement of a
// component opens in frmRozliczenieSurowcow.
#include "core/ports/uslugi.h"
#include "core/production/norma.h"

#include <QWidget>
#include <functional>

struct AppState;
class ModelSiatkiProdukcji;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

struct RaportNormy {
    std::function<void(const ZapisanaNorma&)> zapisano;         // the production window's product row
    std::function<void(const QString&)> otworzRozliczenie;      // frmRozliczenieSurowcow for the component
};

class frmNorma : public QWidget {
    Q_OBJECT
public:
    frmNorma(AppState& stan, Uslugi& uslugi, const WyrobNormy& wyrob, RaportNormy raport = {}, QWidget* rodzic = nullptr);

    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void cmdZapiszZmiany_Click();
    void CmdDrukujKalkulacje_Click();
    void cmdRozliczenieSurowcow_Click();
    void CmdKoniec_Click();

    const ModelNormy& model() const { return model_; }

private:
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    RaportNormy raport_;
    ModelNormy model_;
    ModelSiatkiProdukcji* siatka_;

    QTableView* MSFlexGrid1;
    QLineEdit* txtIloscPozycjiNormy;
    QLabel *lbRazemNorma, *lbRazemWartosc, *lbIloscOperacji, *Label4;
    QComboBox* cmbSurowiec;
};
