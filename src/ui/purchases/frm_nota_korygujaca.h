#pragma once
// frmNotaKorygujaca ("Nota Korygująca"): the buyer's correction note to a purchase invoice, laid out as the
// page it prints as: the logo, place and dates, the note and invoice numbers, the buyer and the seller, the
// content as stated and as it is right, the phone and the signature lines. It is printed as its own
// picture, once marked "Oryginał" and once "Kopia".
#include "core/ports/uslugi.h"
#include "core/purchases/nota_korygujaca.h"

#include <QWidget>
#include <array>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;

class frmNotaKorygujaca : public QWidget {
    Q_OBJECT
public:
    frmNotaKorygujaca(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const NotaNaEkranie& nota() const { return n_; }
    void cmdZapisznoteKORYGUJACA_Click();
    void cmdDrukuj_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void pokaz();
    void zbierz();
    QByteArray obraz(const NotaNaEkranie& n);

    AppState& stan_;
    Uslugi& uslugi_;
    NotaNaEkranie n_;

    QLabel *Image2, *Label29;
    QLineEdit *txtMiejscowosc, *txtDataWystawienia, *Text27, *txtNrNOTY, *txtNrFaktury, *txtDataFaktury, *txtTelefonM;
    // The four columns, each in the note's order (name, surname, first name, NIP, postal code, post office,
    // street, house number).
    std::array<std::array<QLineEdit*, PoleNoty::Liczba>, 4> kolumny_;
    QPushButton *cmdZapisznoteKORYGUJACA, *cmdDrukuj, *cmdKoniec;
};
