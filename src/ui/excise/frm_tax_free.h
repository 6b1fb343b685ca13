#pragma once
// frmTAXFREE: the TAX FREE form, laid out from the form's table (formularz_tax_free.h) so that it looks as
// its printout: the seller, the traveller, five goods rows and their totals, the number and the invoice.
// "&Zapis" saves a new document, "&Drukuj" prints a saved one as "Oryginał" and "Kopia", "&Koniec" closes.
#include "core/excise/tax_free.h"
#include "core/ports/uslugi.h"

#include <QHash>
#include <QWidget>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;

// What the opener hands over: the invoice the editor shows (a new document), or a stored document of the
// register with its number and traveller.
struct PrzekazanieTaxFree {
    QString plikFaktury;
    QString plikZapisany;
    int numer = 0;
    QString kraj, pesel;
};

class frmTAXFREE : public QWidget {
    Q_OBJECT
public:
    frmTAXFREE(AppState& stan, Uslugi& uslugi, const PrzekazanieTaxFree& przekazanie = {}, QWidget* rodzic = nullptr);

    void cmdZapisTAXFREE_Click();
    void cmdDrukuj_Click();
    void cmdKoniec_Click();

    const TaxFreeNaEkranie& dokument() const { return e_; }

private:
    void pokaz();
    void zbierz();

    AppState& stan_;
    Uslugi& uslugi_;
    TaxFreeNaEkranie e_;
    QHash<QString, QLineEdit*> pola_;
    QHash<QString, QLabel*> etykiety_;
    QPushButton *cmdZapisTAXFREE, *cmdDrukuj, *cmdKoniec;
};
