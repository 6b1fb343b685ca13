#pragma once
// The blocks both purchase invoice windows are built of: the supplier, the document's boxes and calendars, the
// line editor with its lists, price buttons and recalculation frame, the line grid with its columns and totals,
// and the line editor's boxes read, shown and focused as one.
#include "core/purchases/ceny_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"
#include "ui/common/klasy_kontrolek.h"
#include "ui/purchases/model_slownika_towarow.h"

#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class ModelWierszy;

namespace OknoZakupu {

// A box a window names its own way: where its control goes and its name.
struct PoleOkna {
    QLineEdit** pole;
    const char* nazwa;
};

// The supplier's boxes and buttons both windows name alike.
struct PolaDostawcy {
    QLineEdit *txtNazwaKontrahenta = nullptr, *txtkod = nullptr, *txtPoczta = nullptr, *txtMiejscowosc = nullptr,
              *txtUlica = nullptr, *txtNrDomu = nullptr, *txtNrLokalu = nullptr, *txtNip = nullptr,
              *txtNrKOntaKontrahenta = nullptr;
    QPushButton *cmdPoprawDaneKontrahenta = nullptr, *cmdSprNIP = nullptr;

    // The boxes each window names its own way, and the captions it words its own way.
    struct Opis {
        PoleOkna imie, kodKraju, skrot, waluta;
        QString napisMiejscowosci, napisLokalu, napisKonta, napisWaluty;
        // The editor's order of the boxes: the NIP before the address, the country code after the account, the
        // NIP check before the supplier correction.
        bool jakWEdytorze;
    };
    // Makes the boxes in `okno` in the order the user moves through them and lays them out in `g`: the name and
    // its continuation in row 0, the address in rows 1 and 2, the NIP with its country code and check button at
    // the end of row 2, the short name, account and currency (PLN at first) in row 3, the supplier correction
    // button in row 4.
    void zbudujDostawce(QWidget* okno, QGridLayout* g, const Opis& o);
};

// The document's boxes both windows name alike, and the calendars of its three dates.
struct PolaDokumentuZakupu {
    QComboBox *cmbTyp = nullptr, *CmbSposobPlatnosci = nullptr;
    QLineEdit *txtNumerKolejnyFakturyZakupu = nullptr, *txtNumerFakturyZakupu = nullptr, *txtDataZakupu = nullptr,
              *txtDataWplywu = nullptr, *txtTerminPlatnosci = nullptr;
    QLabel* LBIloscDNI = nullptr;
    QCalendarWidget *MonthView1 = nullptr, *MonthView2 = nullptr, *MonthView3 = nullptr;

    // Makes in `okno` the document kind list, the kind's caption `podpis` (named `nazwaPodpisu`), the numbers,
    // the purchase, receipt and due dates (the due date before the receipt date in the editor), the payment form
    // list `platnosci` starting at `platnosc` and the days; the window lays them out.
    void zbudujDokument(QWidget* okno, QLabel*& podpis, const char* nazwaPodpisu, const QStringList& platnosci,
                        const QString& platnosc, bool jakWEdytorze);
    // The three date calendars, hidden until their date box asks for them.
    void zbudujKalendarze(QWidget* okno);
    // Each date box with its calendar: after the purchase date the invoice number takes the focus, after the due
    // date `poTerminie`.
    void polaczKalendarze(QWidget* poTerminie);
};

// The line editor's boxes.
struct PolaLinii {
    QLineEdit *nazwa, *ilosc, *cenaNettoZakupu, *vatZakupu, *cenaBruttoZakupu, *vatSprzedazy, *marza,
        *cenaNettoSprzedazy, *cenaBruttoSprzedazy;
    QComboBox *jednostka, *grupa;
    QLineEdit *uwagi, *kodTowaru, *pkwiu, *zapas;
    QComboBox* kwalifikacja;

    PolaPozycjiZakupu czytaj() const;
    void pokaz(const PolaPozycjiZakupu& p) const;
    // Moves the focus to `pole` (nowhere for Brak), its text selected where `zaznacz`.
    void fokus(PolePozycji pole, bool zaznacz) const;

private:
    // The text boxes with the field each shows.
    std::vector<std::pair<QLineEdit*, QString PolaPozycjiZakupu::*>> pudelka() const;
};

// The line editor's boxes, lists and buttons both windows name alike.
struct PolaEdycjiZakupu {
    QLineEdit *txtNazwaTowaru = nullptr, *txtKodTowaru = nullptr, *txtIloscZakupu = nullptr,
              *txtCenaNettoZakupu = nullptr, *txtCenaBruttoZakupu = nullptr, *txtMarza = nullptr, *txtVat = nullptr,
              *txtCenaNettoSprzedazy = nullptr, *txtCenaBruttoSprzedazy = nullptr, *txtPkwiu = nullptr,
              *txtZapas = nullptr, *txtUwagi = nullptr;
    QComboBox *cmbJednostkaMiary = nullptr, *cmbGrupaTowarowa = nullptr, *cmbKwKosztow = nullptr,
              *cmbNazwaTowaru = nullptr;
    QPushButton *CmdWprowadzNettoSprzedazy = nullptr, *cmdWprowadzBruttoSprzedazy = nullptr;
    QRadioButton *Option5 = nullptr, *Option6 = nullptr;
    QGroupBox* frmPrzelicz = nullptr;            // the recalculation frame of the two choices
    ModelSlownikaTowarow* slownikTowarow = nullptr;  // the goods dictionary's model

    // What each window names, lists or words its own way.
    struct Opis {
        PoleOkna vatZakupu, kodGrupy;
        QStringList koszty;          // the cost qualifications, "Towar" first chosen
        QString tytulPrzeliczenia;   // the recalculation frame's title
        QString napisNetto, napisBrutto;
        // The editor's order: the code after the prices, the group code last, the gross choice first.
        bool jakWEdytorze;
    };
    // Makes the frame "&Edycja pozycji faktury" in `okno` with its boxes in the order the user moves through
    // them, the goods dictionary over its model, the sale price buttons and the recalculation frame; returns the
    // frame's grid for the window to lay them out in.
    QGridLayout* zbudujEdycje(QWidget* okno, const Opis& o);
    // Where Enter in the name or the quantity box moves on to; nothing for another box.
    std::optional<WynikCen> enterDalej(const QObject* pole) const;
    // The boxes as one, the purchase VAT box the window's own.
    PolaLinii polaLinii(QLineEdit* vatZakupu) const;

    // The sale price buttons and the recalculation choices run the window's handlers.
    template <class Okno>
    void polaczEdycje(Okno* okno) {
        QObject::connect(CmdWprowadzNettoSprzedazy, &QAbstractButton::clicked, okno, &Okno::CmdWprowadzNettoSprzedazy_Click);
        QObject::connect(cmdWprowadzBruttoSprzedazy, &QAbstractButton::clicked, okno, &Okno::cmdWprowadzBruttoSprzedazy_Click);
        QObject::connect(Option5, &QAbstractButton::clicked, okno, &Okno::Option5_MouseDown);
        QObject::connect(Option6, &QAbstractButton::clicked, okno, &Okno::Option6_MouseDown);
    }
};

// Everything both windows name alike: the supplier, the document and the line editor.
struct PolaFakturyZakupu : PolaDostawcy, PolaDokumentuZakupu, PolaEdycjiZakupu {};

// The line grid MSFlexGrid8 over `wiersze` (one row chosen at a time), its columns headed and wide as the window
// (`wEdytorze`) shows them, with room for eight lines; its model in `model`.
QTableView* SiatkaPozycji(QWidget* rodzic, const std::vector<WierszZakupu>& wiersze, bool wEdytorze, ModelWierszy*& model);
// The net, VAT and gross totals under their captions in a row.
QHBoxLayout* Sumy(QWidget* rodzic, QLabel*& LbNettoRazem, QLabel*& LbVatRazem, QLabel*& lbBruttoRazem);


}  // namespace OknoZakupu
