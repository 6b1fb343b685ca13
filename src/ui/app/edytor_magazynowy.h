#pragma once
// The base of the windows that change stock (invoices, transfers, delivery notes, the goods list for
// receipts, warehouse operations, the receipt panel). Such a window sets the open-document mode when
// its load admits the opening, and every way it closes (its closing button, the close box) sets the
// mode back to sdBrak, so the guard of the main menu no longer refuses.
#include "core/common/app_state.h"

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class Dialogs;

class QAbstractItemModel;
class QCloseEvent;
class QLineEdit;
class QShowEvent;
class QTableView;
class QVBoxLayout;

class EdytorMagazynowy : public QWidget {
    Q_OBJECT
public:
    explicit EdytorMagazynowy(AppState& stan, QWidget* rodzic = nullptr) : QWidget(rodzic), stan_(stan) {}

protected:
    void UstawOtwartyDokument(StanDokumentu tryb) { stan_.tryby.OtwartyDokument = tryb; }
    // A window that overrides this calls it last; when it has ignored the event the mode stays.
    void closeEvent(QCloseEvent* e) override;
    AppState& stan_;
};

// An editor of one saved document that changes stock (the invoice editor, the delivery note's correction). An
// opening its load refused closes it unseen; its first showing opens it as large as its layout asks with
// `wierszeTowarow` more rows of its goods grid in sight, within the screen; closing asks once, unless the
// opening was refused, whether the changes waiting for the save are saved, dropped or kept with it open.
// The document's texts in the window's boxes go both ways through one list of the boxes.
class EdytorDokumentu : public EdytorMagazynowy {
public:
    // True when the opening was refused: the window closes without being shown.
    bool odmowa() const { return odmowa_; }

protected:
    EdytorDokumentu(AppState& stan, int wierszeTowarow, QWidget* rodzic)
        : EdytorMagazynowy(stan, rodzic), wierszeTowarow_(wierszeTowarow) {}
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Enter in a grid the window filters: in the lines grid its enterWLiniach, in the goods grid its
    // enterWTowarach.
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    virtual void enterWTowarach() = 0;
    virtual void enterWLiniach() {}
    // The boxes into the document, and the document into the controls.
    virtual void zbierz() = 0;
    virtual void pokaz() = 0;
    // A box of the window and the document's text it shows.
    struct PoleTekstu {
        QLineEdit* pole;
        QString* tekst;
    };
    // The window's boxes with the texts they show.
    virtual std::vector<PoleTekstu> polaTekstowe() = 0;
    // The texts into their boxes, each shown from its start; `tylkoZmienione` leaves a box that already
    // shows its text as the user left it.
    void pokazPola(bool tylkoZmienione);
    // The boxes' texts into the document.
    void zbierzPola();
    // The question on the changes waiting for the save; false keeps the window open.
    virtual bool pytanieZamkniecia() = 0;
    // What the window's closing ends besides, however it closes.
    virtual void poZamknieciu() {}
    // The document read by `wczytaj` behind the shared progress window of the goods file, whose bar stays full
    // past its maximum; a message of the reading takes the progress window off the screen first.
    static void wczytajZaPostepem(Dialogs& dialogs,
                                  const std::function<void(Dialogs&, const std::function<void(int)>&)>& wczytaj);
    // The row of the goods' search and filters (`szukanie`, in their order) and under it the goods grid
    // MSFlexGrid11 over `towary`, its `kolumny` columns at the widths `szerokosc` gives, into `uklad`.
    void dodajTowary(QVBoxLayout* uklad, std::initializer_list<QWidget*> szukanie, QAbstractItemModel* towary, int kolumny,
                     int (*szerokosc)(int));
    // The opening refused: the window closes unseen.
    void odmow();
    bool odmowa_ = false;
    // The goods grid whose rows the first showing makes room for, and the document's lines grid; the window
    // makes them.
    QTableView* MSFlexGrid11 = nullptr;
    QTableView* MSFlexGrid18 = nullptr;
    // The buyer's boxes both editors show; the window makes them.
    QLineEdit *txtNazwisko = nullptr, *txtImie = nullptr, *txtNip = nullptr, *txtKod = nullptr, *txtPoczta = nullptr,
              *txtMiejscowosc = nullptr, *txtUlica = nullptr, *txtNrDomu = nullptr, *txtNrLokalu = nullptr,
              *txtSkrotK = nullptr, *txtTelefon = nullptr;
    // The buyer's boxes above with the texts of the document `d` they show, `kod` its postal code.
    template <class Dokument>
    std::vector<PoleTekstu> polaNabywcy(Dokument& d, QString& kod) {
        return {{txtNazwisko, &d.txtNazwisko}, {txtImie, &d.txtImie},     {txtNip, &d.txtNip},
                {txtKod, &kod},                {txtPoczta, &d.txtPoczta}, {txtMiejscowosc, &d.txtMiejscowosc},
                {txtUlica, &d.txtUlica},       {txtNrDomu, &d.txtNrDomu}, {txtNrLokalu, &d.txtNrLokalu},
                {txtSkrotK, &d.txtSkrotK},     {txtTelefon, &d.txtTelefon}};
    }

private:
    int wierszeTowarow_;
    bool rozmiarPoczatkowy_ = false;
    bool zamykanie_ = false;  // the closing question was answered
};
