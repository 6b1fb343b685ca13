#pragma once
// The entry panel that the registers of debts and of shop instalments share: its boxes by their names, read
// into a PanelDlugu and filled from one, the nine repayment pairs laid out under their numbers, and the
// boxes' keys: a double click puts the working date into the sale date or a repayment date, Enter in a
// repayment date puts it there and moves to its amount, Enter in the customer's boxes moves on, and a postal
// code of six characters looks up its town.
#include "core/debts/rejestr_dlugow.h"

#include <QObject>

#include <array>
#include <utility>

struct AppState;
class QGridLayout;
class QLineEdit;
class QWidget;

// The boxes of a panel; a box the window has not (the instalments have no short name, NIP or limit) stays
// null and reads empty.
struct PolaPaneluDlugu {
    QLineEdit *txtNazwisko = nullptr, *txtImie = nullptr, *txtMiejscowosc = nullptr, *txtUlica = nullptr,
              *txtTelefon = nullptr, *txtNrDomu = nullptr, *txtFaktura = nullptr, *txtDataZakupu = nullptr,
              *txtKwotaDlugu = nullptr, *txtKod = nullptr, *txtTerminSplaty = nullptr, *txtUwagi = nullptr,
              *txtLokal = nullptr, *txtSkrot = nullptr, *txtNip = nullptr, *txtLimit = nullptr, *txtSaldo = nullptr,
              *txtRazemSplata = nullptr;
    std::array<QLineEdit*, LiczbaSplatDlugu> txtDataSplaty{}, txtKwotaSplaty{};

    PanelDlugu panel() const;
    // Every box from `p`; the postal code put back is no code typed, so the town stays as `p` has it.
    void ustaw(const PanelDlugu& p) const;
};

// Boxes of `okno` with their labels ("lbl" and the box's name) laid into `uklad`, `naRzad` pairs to a row.
class UkladPolPanelu {
public:
    UkladPolPanelu(QWidget* okno, QGridLayout* uklad, int naRzad) : okno_(okno), uklad_(uklad), naRzad_(naRzad) {}
    void pole(QLineEdit*& e, const char* nazwa, const QString& opis);
    // A box over the whole of a row of its own, its label over the first `kolumnyOpisu` columns.
    void caly(QLineEdit*& e, const char* nazwa, const QString& opis, int kolumnyOpisu = 1);

private:
    QWidget* okno_;
    QGridLayout* uklad_;
    int naRzad_;
    int r_ = 0, k_ = 0;
};

// The nine repayment pairs of `okno` made (txtDataSplaty_0 ... txtKwotaSplaty_8) and laid out under their
// numbers, with the labels "Data spłaty" and "Kwota spłaty".
QGridLayout* UkladSplat(QWidget* okno, PolaPaneluDlugu& pola);

// The keys of the panel's boxes and the postal lookup, for the life of `okno`.
class KlawiszePaneluDlugu : public QObject {
public:
    KlawiszePaneluDlugu(QWidget* okno, const PolaPaneluDlugu& pola, AppState& stan);

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    PolaPaneluDlugu pola_;
    AppState& stan_;
    std::array<std::pair<QLineEdit*, QLineEdit*>, 7> enter_{};  // a box and the box Enter moves to
};
