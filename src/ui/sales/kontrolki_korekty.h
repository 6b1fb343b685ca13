#pragma once
// The controls both sales correction windows are built of: the corrected invoice's header, the buyer, the
// "Jest" and "Winno być" grids and the buttons, each under the control's name; the totals are the windows' own.
#include <QLabel>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class ModelKorekty;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;
class QWidget;

namespace OknoKorekty {

// A value shown in a sunken panel wide enough for sixteen digits.
QLabel* Pole(QWidget* rodzic, const char* nazwa);
// Such labels, each under its name, made in the order given.
void Pola(QWidget* rodzic, std::initializer_list<std::pair<QLabel**, const char*>> pola);

struct PolaKorekty {
    QTableView *MSFlexGrid7 = nullptr, *MSFlexGrid8 = nullptr;
    QLineEdit *txtNrKorekty = nullptr, *txtdataKorekty = nullptr, *txtUzasadnienie = nullptr;
    QLabel *lbNrFaktury = nullptr, *lbDataSprzedazy = nullptr, *LbMagazyn = nullptr, *lbMiesiac = nullptr,
           *lbRok = nullptr, *lbMagazynK = nullptr;
    QLabel *lbNazwaFirmy = nullptr, *lbImie = nullptr, *lbNip = nullptr, *lbSkrot = nullptr, *lbKod = nullptr,
           *lbPoczta = nullptr, *lbMiejscowosc = nullptr, *lbUlica = nullptr, *lbNumerDomu = nullptr,
           *lbNrLokalu = nullptr, *lbSposobPlatnosci = nullptr, *lbNrSamochodu = nullptr;
    QPushButton *cmdZapiszKorekte = nullptr, *cmdDrukujKorekte = nullptr, *cmdKoniec = nullptr;

    // The corrected invoice's number, date and stores, the correction's number, date and reason in `g`: rows
    // 0 to 2, columns 0 to 4 (the rest of the rows is the window's).
    void zbudujNaglowek(QWidget* okno, QGridLayout* g);
    // The buyer's name, NIP, short name, address, payment form and car number in `g`: rows 0 to 2, the
    // rest of row 2 from column 4 left to the window.
    void zbudujNabywce(QWidget* okno, QGridLayout* g);
    // "Jest" over `jest` and "Winno być" over `winno`, each under its caption; a click on a cell calls the
    // grid's `klik` with the row (1 for the first line) and the column.
    void zbudujSiatki(QWidget* okno, QVBoxLayout* uklad, ModelKorekty* jest, ModelKorekty* winno,
                      std::function<void(int, int)> klikJest, std::function<void(int, int)> klikWinno);
    // The save, print and "&Koniec" buttons in a row.
    void zbudujPrzyciski(QWidget* okno, QVBoxLayout* uklad, const QString& zapisz, const QString& drukuj);

    // The correction's header and buyer into the boxes, from a correction `k` that has fields of the controls'
    // names.
    template <class Korekta>
    void pokazPola(const Korekta& k) const {
        pokazNaglowek(k.txtNrKorekty, k.txtdataKorekty, k.txtUzasadnienie);
        const std::pair<QLabel*, const QString&> etykiety[] = {
            {lbNrFaktury, k.lbNrFaktury},     {lbDataSprzedazy, k.lbDataSprzedazy},
            {LbMagazyn, k.LbMagazyn},         {lbMiesiac, k.lbMiesiac},
            {lbRok, k.lbRok},                 {lbMagazynK, k.lbMagazynK},
            {lbNazwaFirmy, k.lbNazwaFirmy},   {lbImie, k.lbImie},
            {lbNip, k.lbNip},                 {lbSkrot, k.lbSkrot},
            {lbKod, k.lbKod},                 {lbPoczta, k.lbPoczta},
            {lbMiejscowosc, k.lbMiejscowosc}, {lbUlica, k.lbUlica},
            {lbNumerDomu, k.lbNumerDomu},     {lbNrLokalu, k.lbNrLokalu},
            {lbSposobPlatnosci, k.lbSposobPlatnosci}, {lbNrSamochodu, k.lbNrSamochodu}};
        for (const auto& [l, t] : etykiety) l->setText(t);
    }
    // The boxes the user edits back into `k`.
    template <class Korekta>
    void zbierzPola(Korekta& k) const {
        zbierzNaglowek(k.txtNrKorekty, k.txtdataKorekty, k.txtUzasadnienie);
    }

private:
    void pokazNaglowek(const QString& nr, const QString& data, const QString& uzasadnienie) const;
    void zbierzNaglowek(QString& nr, QString& data, QString& uzasadnienie) const;
};

}  // namespace OknoKorekty
