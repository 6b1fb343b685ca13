#pragma once
// frmNotaKsiegowa: one accounting note laid out as the page it prints as: the heading and number, the place
// and date, the issuer and the recipient, what the note concerns, five rows of text, charge and credit with
// their totals, the footer with the telephone, the signature line and the logo. "&Zapis" saves it, "&Drukuj"
// prints the window's picture as "Oryginał" and then "Kopia" and leaves only "&Koniec".
#include "core/books/noty_ksiegowe.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <array>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;

class frmNotaKsiegowa : public QWidget {
    Q_OBJECT
public:
    frmNotaKsiegowa(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const NotaKsiegowaNaEkranie& nota() const { return n_; }
    void cmdZapisNoty_Click();
    void cmdDrukuj_Click();
    void cmdKoniec_Click();
    // The Change handlers of the two amount columns.
    void txtOBC_Change();
    void txtUZN_Change();

private:
    void pokaz();
    void zbierz();
    QByteArray obraz();

    AppState& stan_;
    Uslugi& uslugi_;
    NotaKsiegowaNaEkranie n_;

    QLabel *Image2, *Label29, *lbOBCrazem, *lbUZNRazem;
    QLineEdit *Text27, *txtNrNOTY, *txtMiejscowosc, *txtDataWystawienia;
    QLineEdit *txtNazwaM, *txtNazwiskoM, *txtKonto, *txtKODM, *txtADRESM, *txtPocztaM, *txtNIPM;
    QLineEdit *txtNazwa1, *txtNazwisko, *txtImie, *txtKOd, *txtPoczta, *txtAdres, *txtNIP;
    QLineEdit *txtNrFaktury, *txtDataFaktury, *txtIloscZalacznikow, *txtTelefonM;
    std::array<QLineEdit*, 5> tresc_, obciazenie_, uznanie_;
    QPushButton *cmdZapisNoty, *cmdDrukuj, *cmdKoniec;
};
