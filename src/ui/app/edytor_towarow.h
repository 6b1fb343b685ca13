#pragma once
// The base of the windows that take goods from the goods list of the warehouse into the lines of a document
// (the delivery note, the MM and the MM's correction): the goods list with its search panel, the lines grid,
// the totals, the row of buttons, and the clicks, keys and buttons that move goods between the list and the
// lines. A window gives its document's three operations on the lines and its totals, its texts and which of
// the panel's buttons it has; its head, its other buttons' work and its closing stay its own.
#include "core/delivery/wz.h"
#include "ui/app/edytor_magazynowy.h"

#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class Dialogs;
struct Uslugi;
struct UkladSiatkiTowarow;
class ModelPozycjiFaktury;
class ModelTowarow;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

class EdytorTowarow : public EdytorMagazynowy {
    Q_OBJECT
public:
    ModelTowarow* modelListy() const { return modelListy_; }

    // The goods list's click on a cell (row 0 the first goods row) and Enter on its current row.
    void MSFlexGrid11_Click(int wiersz, int kolumna);
    void MSFlexGrid11_Enter();
    // The lines grid's click on a cell (row 0 the first line).
    void MSFlexGrid18_Click(int wiersz, int kolumna);
    void cmdUsunPozycje_Click();
    void CmdSzukajT_Click();
    void cmdSzukajWgKOdu_Click();
    void CmdTylkoGrupa_Click();
    void cmdTylkoKod_Click();
    void cmdSortuj_Click();

    // What one window's goods list, panel and lines look like; the defaults are the delivery note's.
    struct Uklad {
        QString nazwaOkna;  // the window's form name, its objectName
        QString tytul;      // the window's title before its document is read
        const UkladSiatkiTowarow& lista;
        const QStringList& naglowkiPozycji;
        int (*szerokoscListy)(int kolumna);
        int (*szerokoscPozycji)(int kolumna);
        QString nazwaPozycji;                                    // the lines grid's accessible name
        QString tekstSzukaj = QStringLiteral("Szukaj towaru");   // the search button
        QString tekstTylkoGrupa = QStringLiteral("Tylko Grupa");  // the group filter's button
        QString grupa = QStringLiteral("Ogólna");                // the group box's text before a group is chosen
        bool wgKodu = true;       // the search by code and the code filter are there
        bool sortowanie = false;  // "&Sortuj" is there
        // The list's moves show green, the lines' group column fits the group whole and a move in the lines
        // sets WierszSiatki and KolumnaSiatki.
        bool ruchy = true;
        bool vat = true;  // the totals show the VAT
        // A line's click moves the lines grid's current row with TrybOtwarcia 1 (no move handler reacts).
        bool wierszBezRuchu = true;
    };
    // The document's operations on its lines, each giving the goods list's rows it changed, and its totals.
    struct Operacje {
        std::function<ZmienioneWiersze(std::vector<WierszTowaru>& lista, int wiersz, int kolumna, bool enter)> pobierz;
        std::function<ZmienioneWiersze(std::vector<WierszTowaru>& lista, int pozycja, int kolumna)> popraw;
        std::function<ZmienioneWiersze(std::vector<WierszTowaru>& lista)> usun;
        // The net, the VAT and the gross of the document as the totals' labels show them.
        std::function<std::array<QString, 3>()> sumy;
    };
    // The operations of the document `d` by the core's three functions on its lines, the totals those of
    // `sumy` (which tells its net, VAT and gross).
    template <class Dokument, class Sumy>
    static Operacje OperacjeDokumentu(
        AppState& stan, Dialogs& dialogs, Dokument& d, const Sumy& sumy,
        ZmienioneWiersze (*pobierz)(AppState&, Dokument&, std::vector<WierszTowaru>&, int, int, bool, Dialogs&),
        ZmienioneWiersze (*popraw)(AppState&, Dokument&, std::vector<WierszTowaru>&, int, int, Dialogs&),
        ZmienioneWiersze (*usun)(AppState&, Dokument&, std::vector<WierszTowaru>&, Dialogs&)) {
        return {.pobierz = [&stan, &dialogs, &d, pobierz](std::vector<WierszTowaru>& l, int w, int k, bool e) {
                    return pobierz(stan, d, l, w, k, e, dialogs);
                },
                .popraw = [&stan, &dialogs, &d, popraw](std::vector<WierszTowaru>& l, int p, int k) {
                    return popraw(stan, d, l, p, k, dialogs);
                },
                .usun = [&stan, &dialogs, &d, usun](std::vector<WierszTowaru>& l) { return usun(stan, d, l, dialogs); },
                .sumy = [&sumy] { return std::array<QString, 3>{sumy.lbNetto(), sumy.lbVAT(), sumy.LbWartoscBrSprz()}; }};
    }

protected:
    EdytorTowarow(AppState& stan, Uslugi& uslugi, std::vector<WierszPozycji>& pozycje, Uklad uklad, Operacje operacje,
                  QWidget* rodzic);
    // The window made and opened, from the constructor of the window itself: its controls built into the
    // window's layout, connected, then its document loaded.
    void otworz();
    virtual void zbuduj(QVBoxLayout* uklad) = 0;
    virtual void polacz() = 0;
    virtual void Form_Load() = 0;

    // The search panel, the goods list and the lines grid into `uklad`; the panel comes back for what the
    // window shows beside it.
    QHBoxLayout* zbudujTowary(QVBoxLayout* uklad);
    // The totals' labels into a row of `uklad`; the row comes back for what the window shows after them.
    QHBoxLayout* zbudujSumy(QVBoxLayout* uklad);
    // The row of buttons under the totals: the first (the removal of a line, cmdUsunPozycje) at the left, the
    // window's own at the right.
    void zbudujPrzyciski(QVBoxLayout* uklad, const std::vector<QPushButton*>& przyciski);
    // The grids' clicks, moves and Enter and the panel's buttons to their handlers; `cmdUsunPozycje` too.
    void polaczTowary();
    // The document's totals into the labels.
    void pokazSumy();
    // "&Koniec" of a new document: the line counter and the open-document mode cleared, the customer list
    // closed by `zamknijListeKlientow` when there is one, the window closed.
    void zakoncz(const std::function<void()>& zamknijListeKlientow);
    // The goods as the window opens: quantity and price marked, the columns at their widths, the groups into
    // their box; true when the list has rows.
    bool pokazListeOtwarcia(ListaTowarow lista, const QStringList& grupy);
    // The goods file of the warehouse, read while the progress window shows the count, shown as above.
    bool wczytajListeOtwarcia();
    // A list with rows starts at the first column, waiting for a take.
    void naPoczatekListy();
    void pokazListe(ListaTowarow lista, const std::vector<int>& wyroznione);
    bool eventFilter(QObject* obiekt, QEvent* e) override;

    // The boxes into the document, before an operation reads it.
    virtual void zbierz() = 0;

    Uslugi& uslugi_;
    ModelTowarow* modelListy_;
    ModelPozycjiFaktury* modelPozycji_;
    QTableView *MSFlexGrid11 = nullptr, *MSFlexGrid18 = nullptr;
    QLineEdit* txtSzukaj = nullptr;
    QComboBox* CmbTylkoGrupa = nullptr;
    QPushButton *CmdSzukajT = nullptr, *cmdSzukajWgKOdu = nullptr, *CmdTylkoGrupa = nullptr, *cmdTylkoKod = nullptr,
                *cmdSortuj = nullptr;
    // Made by the window among its buttons; polaczTowary connects it.
    QPushButton* cmdUsunPozycje = nullptr;
    QLabel *lbNetto = nullptr, *lbVAT = nullptr, *LbWartoscBrSprz = nullptr;

private:
    void szukaj(int kolumna);
    void filtruj(FiltrListyWz filtr, const QString& tekst);
    // After a click in the goods list: quantity and price in bold red again, the current column the first.
    void oznaczListe();

    std::vector<WierszPozycji>& pozycje_;
    Uklad uklad_;
    Operacje operacje_;
    // The line last clicked in this window's lines grid (1 for the first), 0 before the first click.
    int wybranaPozycja_ = 0;
};
