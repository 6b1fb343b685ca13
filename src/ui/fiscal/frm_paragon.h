#pragma once
// The receipt queue window (caption "Paragon"): the goods sold from the goods list waiting for a fiscal receipt,
// their edits before the receipt, and the buttons that make the receipt, move lines into the day's takings,
// give a line back to stock, delete one and print the purchase confirmations.
#include "core/fiscal/kolejka_paragonu.h"
#include "ui/app/edytor_magazynowy.h"

#include <QAbstractTableModel>
#include <functional>

struct Uslugi;
class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QTableView;

// MSFlexGrid2 over the window's rows: row 0 holds the column titles, row n the n-th queued line.
class ModelParagonu : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelParagonu(const OknoParagonu& okno, QObject* rodzic = nullptr) : QAbstractTableModel(rodzic), okno_(okno) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    void odswiez();

    bool tytuly = false;  // the opening laid the titles and their format
    bool kolory = false;  // the column colours laid over the rows after the load

private:
    const OknoParagonu& okno_;
};

// What the window may ask of the program: the goods list, which it opens after closing itself.
struct OknaParagonu {
    std::function<void()> otworzTowary;
};

class frmParagon : public EdytorMagazynowy {
    Q_OBJECT
public:
    frmParagon(AppState& stan, Uslugi& uslugi, OknaParagonu okna = {}, QWidget* rodzic = nullptr);

    const OknoParagonu& okno() const { return okno_; }
    const ModelParagonu* model() const { return model_; }

    void cmdOdswierz_Click();
    void cmdUsunPozycje_Click();
    void cmdDosprzedazy_Click();
    void cmdKoniec_Click();
    void cmdDrukujFiskalny_Click();
    void cmdParagonPozycja_Click();
    void cmdDoUtarguB_Click();
    void cmdWrocPozycjeDoMagazynu_Click();
    void cmdDrukujPotwierdzenie_Click();
    void cmdDrukWszystko_Click();
    void MSFlexGrid2_Click(int wiersz, int kolumna);

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void Form_Load();
    // The queue read into the grid, the colours laid when `kolory`, the count, the buttons and the total shown.
    void wczytaj(bool kolory);
    void pokaz();
    int biezacyWiersz() const;

    Uslugi& uslugi_;
    OknaParagonu okna_;
    OknoParagonu okno_;
    ModelParagonu* model_;

    QTableView* MSFlexGrid2;
    QLabel* LbIloscPozycjiDoKasy;
    QLabel* lbRazemBrutto;
    QPushButton* cmdOdswierz;
    QPushButton* cmdUsunPozycje;
    QPushButton* cmdDosprzedazy;
    QPushButton* cmdKoniec;
    QPushButton* cmdDrukujFiskalny;
    QPushButton* cmdParagonPozycja;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* cmdDoUtarguB;
    QPushButton* cmdWrocPozycjeDoMagazynu;
    QPushButton* cmdDrukujPotwierdzenie;
    QPushButton* cmdDrukWszystko;
};
