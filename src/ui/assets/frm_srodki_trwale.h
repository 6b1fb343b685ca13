#pragma once
// frmSrodkiTrwale: the register of the firm's fixed assets in its three views, with the year grid of the card
// clicked. Its buttons add and remove year records, remove an asset, post the month's write-off and print; the new-asset
// window and the card editor report back to it.
#include "core/assets/nowy_srodek.h"

#include <QWidget>
#include <functional>

struct AppState;
struct Uslugi;
class ModelSiatkiSrodkow;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

// The windows the register opens.
struct OknaSrodkowTrwalych {
    std::function<void()> pokazDopiszSrodek;  // frmDopiszSrodek
    std::function<void()> pokazEdytujKarte;   // frmEdytujKarte, for the card and year chosen
};

class frmSrodkiTrwale : public QWidget {
    Q_OBJECT
public:
    frmSrodkiTrwale(AppState& stan, Uslugi& uslugi, OknaSrodkowTrwalych okna = {}, QWidget* rodzic = nullptr);

    void Option_Click(WidokSrodkow widok);
    // A click on the register's row `wiersz` (1 for the first card row, 0 the heading row).
    void MSFlexGrid1_Click(int wiersz);
    void cmdDodaj_Click();
    void cmdEdycjaKartySr_Click();
    void cmdKoniec_Click();
    void cmdDopiszNowaKarte_Click();
    void cmdUsunKarte_Click();
    void cmdUsunSrodek_Click();
    void cmdWpiszDoKsiegiAmMiesieczna_Click();
    void cmdDrukujMiesieczyDokument_Click();
    void cmdDrukujSrodkiT_Click();
    void cmdDrukujSr_Click();

    // What the new-asset window and the editor hand back.
    void DopisanoSrodek(const ZapisanySrodek& srodek);
    void ZapisanoRokKarty(int numerKarty, int ktoryRok, const WierszSrodka& wiersz);

    WidokSrodkow widok() const { return widok_; }
    int numerKartyLat() const { return numerKartyLat_; }
    ModelSiatkiSrodkow* modelRejestru() const { return model1_; }
    ModelSiatkiSrodkow* modelLat() const { return model2_; }

private:
    void Form_Load();
    void WczytajSrodki();
    void PokazLata(int numerKarty);
    void WierszRejestru(int wiersz);  // the current row moved (model row)

    AppState& stan_;
    Uslugi& uslugi_;
    OknaSrodkowTrwalych okna_;
    WidokSrodkow widok_ = WidokSrodkow::Wszystkie;
    int numerKartyLat_ = 0;  // the card the year grid shows; 0 none

    ModelSiatkiSrodkow* model1_;
    ModelSiatkiSrodkow* model2_;
    QRadioButton *Option1, *Option2, *Option3;
    QTableView *MSFlexGrid1, *MSFlexGrid2;
    QLabel *Label6, *Label1, *Label3, *Label4, *Label5, *Label7, *Label8, *Label9, *Label2;
    QLabel *lbRazemWartoscP, *lbRazemMiesieczna, *LbRoczneUmorzenia, *LbOgolemUmorzenia, *lbDoUmorzenia;
    QLabel *lbRazemUmorzenia, *lbIloscMiesiecyDoAmortyzacji;
    QPushButton *cmdDodaj, *cmdUsunSrodek, *cmdWpiszDoKsiegiAmMiesieczna, *cmdEdycjaKartySr, *cmdDopiszNowaKarte,
        *cmdUsunKarte, *cmdDrukujSr, *cmdDrukujSrodkiT, *cmdDrukujMiesieczyDokument, *cmdKoniec;
};
