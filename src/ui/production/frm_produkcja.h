#pragma once
// frmProdukcja ("Produkcja towarów i usług"): the month's products to produce with their norms, the
// production workers and a worker's card of the month. A click on a product cell edits it through its input
// box; the list is saved, carried over from the month before, added to and removed from; the norm card of the
// chosen product opens in frmNorma, which reports its save back here.
#include "core/ports/uslugi.h"
#include "core/production/karty_produkcji.h"
#include "core/production/produkcja.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

struct AppState;
class ModelSiatkiProdukcji;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

struct OknaProdukcji {
    std::function<void(const WyrobNormy&)> otworzNorme;  // frmNorma for the product handed over
};

class frmProdukcja : public QWidget {
    Q_OBJECT
public:
    frmProdukcja(AppState& stan, Uslugi& uslugi, OknaProdukcji okna = {}, QWidget* rodzic = nullptr);

    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void cmdZapiszTowar_Click();
    void cmdZpoprzedniegoMiesiaca_Click();
    void cmdDodajTowar_Click();
    void cmdUsunTowar_Click();
    void cmdUtworzNorme_Click();
    void cmdKoniec_Click();
    void MSFlexGrid2_Click(int wiersz, int kolumna);
    void MSFlexGrid3_Click(int wiersz, int kolumna);
    void cmdOsoba_Click();
    void cmdDodaj_Click();
    void cmdEdycjaOsoby_Click();
    void cmdZmianyOsoby_Click();
    void cmdUsunOsobe_Click();
    void cmdLudzieZPoprzedniegoMiesiaca_Click();
    void cmdTworzenieKart_Click();
    void cmdZapiszZmianyWKarcie_Click();
    void cmdDrukujWypelniona_Click();
    void cmdDrukujKartyPR_Click();
    void cmdusunKartyMiesieczne_Click();
    void cmbProdukt_Click(const QString& tekst);
    // The norm card window saved a card: the product's row takes its totals.
    void ZapisanoNorme(const ZapisanaNorma& zapis);

    const ListaProdukcji& lista() const { return lista_; }
    const ListaPracownikow& pracownicy() const { return pracownicy_; }
    const KartaNaEkranie& karta() const { return karta_; }
    int WybranyPracownik() const { return WybranyPracownik_; }

private:
    void Form_Load();
    void pokazListe(bool odNowa);
    void pokazPracownikow(ListaPracownikow lista);
    void odswiezPracownikow();
    void pokazKarte();
    void otworzPanel(bool edycja);
    QString mm() const;
    QString rrrr() const;

    AppState& stan_;
    Uslugi& uslugi_;
    OknaProdukcji okna_;
    ListaProdukcji lista_;
    std::vector<std::array<bool, 10>> oznaczone_;  // the cells marked by clicks since the grid was filled
    ListaPracownikow pracownicy_;
    int WybranyPracownik_ = 0;  // the worker grid's row clicked last; 0: none
    int KolumnaSiatki_ = 0;
    std::vector<std::array<bool, 5>> oznaczeniPracownicy_;
    KartaNaEkranie karta_;
    std::vector<std::array<bool, 8>> oznaczoneKarty_;
    ModelSiatkiProdukcji *model1_, *model2_, *model3_;

    QComboBox *cmbMiesiac, *cmbProdukt;
    QLineEdit *txtRok, *txtNazwisko, *txtImie, *txtPesel, *txtUwagi;
    QTableView *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3;
    QLabel *lbWartoscProdukcji, *lbKartaDlaOsoby, *LbRazemIloscOP, *lbRazemCzas, *LbRazemWartosc;
    QGroupBox* frameDodajOsobe;
    QPushButton *cmdZapiszTowar, *cmdZpoprzedniegoMiesiaca, *cmdDodajTowar, *cmdUsunTowar, *cmdUtworzNorme, *cmdOsoba,
        *cmdEdycjaOsoby, *cmdUsunOsobe, *cmdLudzieZPoprzedniegoMiesiaca, *cmdDodaj, *cmdZmianyOsoby, *cmdTworzenieKart,
        *cmdZapiszZmianyWKarcie, *cmdDrukujWypelniona, *cmdDrukujKartyPR, *cmdusunKartyMiesieczne, *cmdKoniec;
};
