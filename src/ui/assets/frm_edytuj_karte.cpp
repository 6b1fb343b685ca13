/*
 * Lets the user edit one fixed-asset card: the card and year row selected in the shared state are
 * loaded, shown as text, recalculated on request and saved. The selection must be set before the
 * window is constructed, because the constructor ends by loading. pokaz() and pola() are mirror
 * images that carry the whole form to and from PolaEdycjiKarty, and each recalculation is a round
 * trip through both. karta_ keeps the loaded card beside the edited text, and the save needs both.
 * After a successful save the rejestr callback is told which row was written, and the window stays
 * open.
 */
#include "ui/assets/frm_edytuj_karte.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "ui/common/kontrolki.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The order of creation matters twice: dodaj gives each control the next free cell, and Qt's
// default tab order follows the order in which widgets are made. Moving one line therefore shifts
// the later boxes and changes the keyboard path.
frmEdytujKarte::frmEdytujKarte(AppState& stan, Uslugi& uslugi, RejestrEdycjiKarty rejestr, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), rejestr_(std::move(rejestr)) {
    setObjectName(QStringLiteral("frmEdytujKarte"));
    setWindowTitle(QStringLiteral("Edycja karty środka trwałego"));
    auto* uklad = new QVBoxLayout(this);
    auto* siatka = new QGridLayout;
    int wiersz = 0, kolumna = 0;
    // Boxes in two columns of caption and box, filled row by row.
    const auto dodaj = [&](QWidget* w, const QString& podpis) {
        Para(siatka, wiersz, kolumna, podpis, w);
        // A pair takes two grid columns, so kolumna runs 0, 2, 4 and wraps at 6, which gives three
        // pairs to a row. The seventh pair, for example, starts the third row at column 0.
        kolumna += 2;
        if (kolumna == 6) kolumna = 0, ++wiersz;
    };
    const auto pole = [&](QLineEdit*& p, const char* nazwa, const QString& podpis) {
        p = Kontrolka<QLineEdit>(this, nazwa);
        p->setMinimumWidth(Piksele(1800));
        dodaj(p, podpis);
    };
    // Values shown in labels cannot be typed over, yet pola() reads them back with the rest, so
    // they survive a recalculation or reach the save as last displayed.
    const auto etykieta = [&](QLabel*& l, const char* nazwa, const QString& podpis) {
        l = Kontrolka<QLabel>(this, nazwa);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        dodaj(l, podpis);
    };
    etykieta(lbNrSR, "lbNrSR", QStringLiteral("Nr karty"));
    pole(txtNazwa, "txtNazwa", QStringLiteral("Nazwa"));
    // Has to follow pole, which sets the common minimum of 1800 and would otherwise undo the wider
    // one.
    txtNazwa->setMinimumWidth(Piksele(3600));
    pole(txtDataZakupu, "txtDataZakupu", QStringLiteral("Data zakupu"));
    pole(txtNrFakturyZakupu, "txtNrFakturyZakupu", QStringLiteral("Nr faktury zakupu"));
    pole(txtSymbolKRS, "txtSymbolKRS", QStringLiteral("Symbol KRśT"));
    pole(txtWartoscPoczatkowa, "txtWartoscPoczatkowa", QStringLiteral("Wartość początkowa"));
    etykieta(lbWartoscPoczatkowa, "lbWartoscPoczatkowa", QStringLiteral("Wartość Początkowa"));
    pole(txtStawkaAmortyzacji, "txtStawkaAmortyzacji", QStringLiteral("Stawka %"));
    etykieta(lbMiesieczna, "lbMiesieczna", QStringLiteral("A.Miesięczna"));
    etykieta(LbRoczna, "LbRoczna", QStringLiteral("A.Roczna"));
    pole(txtDataRozpoczecia, "txtDataRozpoczecia", QStringLiteral("Data rozp. użytkowania"));
    pole(txtUwagiOgolne, "txtUwagiOgolne", QStringLiteral("Uwagi ogólne"));
    txtUwagiOgolne->setMinimumWidth(Piksele(3600));
    pole(txtDataLikwidacji, "txtDataLikwidacji", QStringLiteral("Data likwidacji (dd-MM-RRR)"));
    cmbPrzyczynaLikwidacji = Kontrolka<QComboBox>(this, "cmbPrzyczynaLikwidacji");
    // Being editable lets the box show a text that is not in its list; setEditText in pokaz() has
    // no effect on a box that is not editable. The same holds for cmbTyp.
    cmbPrzyczynaLikwidacji->setEditable(true);
    cmbPrzyczynaLikwidacji->addItems({QStringLiteral("sprzedano"), QStringLiteral("złomowano")});
    dodaj(cmbPrzyczynaLikwidacji, QStringLiteral("Przyczyna likwidacji"));
    pole(txtNrNadwozia, "txtNrNadwozia", QStringLiteral("Nr.Nadwozia"));
    pole(txtNrRejestracyjny, "txtNrRejestracyjny", QStringLiteral("Nr.Rejestracyjny"));
    pole(txtIloscLatAmortyzacji, "txtIloscLatAmortyzacji", QStringLiteral("Ile lat"));
    pole(txtRokProdukcji, "txtRokProdukcji", QStringLiteral("Rok Produkcji"));
    pole(txtIleMiesiecy, "txtIleMiesiecy", QStringLiteral("Ile miesiecy"));
    pole(txtKoniecAmortyzacji, "txtKoniecAmortyzacji", QStringLiteral("KoniecAmortyzacji (dd-mm-rrr)"));
    cmbTyp = Kontrolka<QComboBox>(this, "cmbTyp");
    cmbTyp->setEditable(true);
    cmbTyp->addItems({QStringLiteral("cięzarowy"), QStringLiteral("osobowy")});
    dodaj(cmbTyp, QStringLiteral("Typ"));
    // A line across the grid needs a fresh row. The 21 pairs so far fill exactly seven rows, so
    // kolumna is already 0 and the note takes row 7; the check starts to matter when a pair is
    // added or removed above.
    if (kolumna) kolumna = 0, ++wiersz;
    siatka->addWidget(new QLabel(QStringLiteral("ciężarowy = netto                         osobowy = (netto+50%Vat)*75%"), this),
                      wiersz++, 0, 1, 6);
    etykieta(LbKtoryRok, "LbKtoryRok", QStringLiteral("Który rok amortyzacji"));
    pole(txtRokAm, "txtRokAm", QStringLiteral("Rok amortyzacji"));
    pole(txtWartoscUlepszenia, "txtWartoscUlepszenia", QStringLiteral("Wartość ulepszenia"));
    pole(txtUmorzeniaPoprzednie, "txtUmorzeniaPoprzednie", QStringLiteral("Umorzenia poprzednie"));
    pole(txtIleMiesiecyUmorzen, "txtIleMiesiecyUmorzen", QStringLiteral("Miesięcy umorzeń"));
    pole(txtPodstawaAmortyzacji, "txtPodstawaAmortyzacji", QStringLiteral("Podstawa.Umorz. aktualna"));
    pole(txtAmortyzacjaRoku, "txtAmortyzacjaRoku", QStringLiteral("Amortyzacja roku"));
    pole(txtMiesiecznaAktualna, "txtMiesiecznaAktualna", QStringLiteral("Miesieczna aktualna"));
    pole(txtDataAktualizacji, "txtDataAktualizacji", QStringLiteral("Data Aktualizacji"));
    pole(txtUwagiRoczne, "txtUwagiRoczne", QStringLiteral("Uwagi do amort. rocznej"));
    pole(txtIloscMiesiecyWRoku, "txtIloscMiesiecyWRoku", QStringLiteral("Ilość miesięcy w roku"));
    // Here the check does act: the 11 pairs since the note fill three rows and two thirds of a
    // fourth, leaving kolumna at 4. Without the step the heading would land on top of the pairs in
    // that row.
    if (kolumna) kolumna = 0, ++wiersz;
    siatka->addWidget(new QLabel(QStringLiteral("Pozostaje Do Umorzenia"), this), wiersz++, 0, 1, 2);
    etykieta(lbIloscMiesiecyDoU, "lbIloscMiesiecyDoU", QStringLiteral("Miesięcy"));
    etykieta(lbWartoscDoUmorzenia, "lbWartoscDoUmorzenia", QStringLiteral("Wartość"));
    uklad->addLayout(siatka);

    auto* ramka = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Sposób amortyzacji"));
    auto* opcje = new QHBoxLayout(ramka);
    // Makes the options exclusive, so once one is checked, a click can only move the choice to
    // another, not clear it.
    auto* grupa = new QButtonGroup(this);
    Option1 = Kontrolka<QRadioButton>(ramka, "Option1", QStringLiteral("Liniowa"));
    Option2 = Kontrolka<QRadioButton>(ramka, "Option2", QStringLiteral("Degresywna"));
    Option3 = Kontrolka<QRadioButton>(ramka, "Option3", QStringLiteral("Expresowa"));
    Option4 = Kontrolka<QRadioButton>(ramka, "Option4", QStringLiteral("Bez(leasing)"));
    for (QRadioButton* o : {Option1, Option2, Option3, Option4}) {
        grupa->addButton(o);
        opcje->addWidget(o);
    }
    uklad->addWidget(ramka);

    auto* przyciski = new QHBoxLayout;
    cmdWylicz = Kontrolka<QPushButton>(this, "cmdWylicz", QStringLiteral("Przelicz amortyzacje"));
    cmdPrzelicz = Kontrolka<QPushButton>(this, "cmdPrzelicz", QStringLiteral("&Przelicz kartę"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    mdKoniec = Kontrolka<QPushButton>(this, "mdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdWylicz, cmdPrzelicz, cmdZapiszZmiany}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(mdKoniec);
    uklad->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdWylicz, &frmEdytujKarte::cmdWylicz_Click},
                           {cmdPrzelicz, &frmEdytujKarte::cmdPrzelicz_Click},
                           {cmdZapiszZmiany, &frmEdytujKarte::cmdZapiszZmiany_Click},
                           {mdKoniec, &frmEdytujKarte::mdKoniec_Click}});
    // Runs after all controls exist, because loading writes to nearly every one of them.
    Form_Load();
}

void frmEdytujKarte::Form_Load() {
    setWindowTitle(QStringLiteral("Edycja karty środka trwałego ") + stan_.firma.SkrotFirmy);
    // A Blad is reported and ends the load, leaving the window open with its boxes unfilled. It
    // must not leave this function, since the constructor is still running and the window would
    // not come into being.
    try {
        karta_ = WczytajKarteSrodka(KatalogFirmy(stan_), stan_.srodki.NumerWybranejKarty, stan_.srodki.WierszWybranegoRoku,
                                    uslugi_.dialogs);
    } catch (const Blad& b) {
        PokazBlad(uslugi_.dialogs, b, 2, WzorBledu{QStringLiteral("Błąd nr ="), QStringLiteral(" w linii =")});
        return;
    }
    // A load can also end without an exception and without a card; the flag keeps such a result
    // from being displayed.
    if (karta_.wczytano) pokaz(karta_.pola);
}

// Writes every value of p to the form, replacing what was there. A field added to PolaEdycjiKarty
// has to be entered both here and in pola(): missing here, it is not shown; missing there, the
// next recalculation blanks its box.
void frmEdytujKarte::pokaz(const PolaEdycjiKarty& p) {
    // The tables hold pointers into p, which is sound because they are used up before the function
    // returns.
    const std::pair<QLabel*, const QString*> etykiety[] = {
        {lbNrSR, &p.lbNrSR}, {lbWartoscPoczatkowa, &p.lbWartoscPoczatkowa}, {lbMiesieczna, &p.lbMiesieczna},
        {LbRoczna, &p.LbRoczna}, {LbKtoryRok, &p.LbKtoryRok}, {lbIloscMiesiecyDoU, &p.lbIloscMiesiecyDoU},
        {lbWartoscDoUmorzenia, &p.lbWartoscDoUmorzenia}};
    for (const auto& [l, t] : etykiety) l->setText(*t);
    const std::pair<QLineEdit*, const QString*> pola[] = {
        {txtNazwa, &p.txtNazwa}, {txtDataZakupu, &p.txtDataZakupu}, {txtNrFakturyZakupu, &p.txtNrFakturyZakupu},
        {txtSymbolKRS, &p.txtSymbolKRS}, {txtWartoscPoczatkowa, &p.txtWartoscPoczatkowa},
        {txtStawkaAmortyzacji, &p.txtStawkaAmortyzacji}, {txtDataRozpoczecia, &p.txtDataRozpoczecia},
        {txtUwagiOgolne, &p.txtUwagiOgolne}, {txtDataLikwidacji, &p.txtDataLikwidacji}, {txtNrNadwozia, &p.txtNrNadwozia},
        {txtNrRejestracyjny, &p.txtNrRejestracyjny}, {txtIloscLatAmortyzacji, &p.txtIloscLatAmortyzacji},
        {txtRokProdukcji, &p.txtRokProdukcji}, {txtIleMiesiecy, &p.txtIleMiesiecy},
        {txtKoniecAmortyzacji, &p.txtKoniecAmortyzacji}, {txtRokAm, &p.txtRokAm},
        {txtWartoscUlepszenia, &p.txtWartoscUlepszenia}, {txtUmorzeniaPoprzednie, &p.txtUmorzeniaPoprzednie},
        {txtIleMiesiecyUmorzen, &p.txtIleMiesiecyUmorzen}, {txtPodstawaAmortyzacji, &p.txtPodstawaAmortyzacji},
        {txtAmortyzacjaRoku, &p.txtAmortyzacjaRoku}, {txtMiesiecznaAktualna, &p.txtMiesiecznaAktualna},
        {txtDataAktualizacji, &p.txtDataAktualizacji}, {txtUwagiRoczne, &p.txtUwagiRoczne},
        {txtIloscMiesiecyWRoku, &p.txtIloscMiesiecyWRoku}};
    for (const auto& [b, t] : pola) b->setText(*t);
    cmbPrzyczynaLikwidacji->setEditText(p.cmbPrzyczynaLikwidacji);
    cmbTyp->setEditText(p.cmbTyp);
    // The empty slot at 0 lets sposob serve directly as the index, so 3 selects Option3.
    QRadioButton* opcje[] = {nullptr, Option1, Option2, Option3, Option4};
    // The range check keeps the null slot and indexes outside the array from being used. With a
    // value such as 0 the options stay as they were, so a choice already made remains checked.
    if (p.sposob >= 1 && p.sposob <= 4) opcje[p.sposob]->setChecked(true);
}

// The reverse of pokaz(): collects the form as raw text, including unsaved edits. It does not
// alter karta_, which still describes the card as it was loaded.
PolaEdycjiKarty frmEdytujKarte::pola() const {
    PolaEdycjiKarty p;
    p.lbNrSR = lbNrSR->text();
    p.lbWartoscPoczatkowa = lbWartoscPoczatkowa->text();
    p.lbMiesieczna = lbMiesieczna->text();
    p.LbRoczna = LbRoczna->text();
    p.LbKtoryRok = LbKtoryRok->text();
    p.lbIloscMiesiecyDoU = lbIloscMiesiecyDoU->text();
    p.lbWartoscDoUmorzenia = lbWartoscDoUmorzenia->text();
    p.txtNazwa = txtNazwa->text();
    p.txtDataZakupu = txtDataZakupu->text();
    p.txtNrFakturyZakupu = txtNrFakturyZakupu->text();
    p.txtSymbolKRS = txtSymbolKRS->text();
    p.txtWartoscPoczatkowa = txtWartoscPoczatkowa->text();
    p.txtStawkaAmortyzacji = txtStawkaAmortyzacji->text();
    p.txtDataRozpoczecia = txtDataRozpoczecia->text();
    p.txtUwagiOgolne = txtUwagiOgolne->text();
    p.txtDataLikwidacji = txtDataLikwidacji->text();
    // currentText gives the text in the edit field, so a reason typed by hand is taken just like
    // one picked from the list.
    p.cmbPrzyczynaLikwidacji = cmbPrzyczynaLikwidacji->currentText();
    p.txtNrNadwozia = txtNrNadwozia->text();
    p.txtNrRejestracyjny = txtNrRejestracyjny->text();
    p.txtIloscLatAmortyzacji = txtIloscLatAmortyzacji->text();
    p.txtRokProdukcji = txtRokProdukcji->text();
    p.txtIleMiesiecy = txtIleMiesiecy->text();
    p.txtKoniecAmortyzacji = txtKoniecAmortyzacji->text();
    p.cmbTyp = cmbTyp->currentText();
    p.txtRokAm = txtRokAm->text();
    p.txtWartoscUlepszenia = txtWartoscUlepszenia->text();
    p.txtUmorzeniaPoprzednie = txtUmorzeniaPoprzednie->text();
    p.txtIleMiesiecyUmorzen = txtIleMiesiecyUmorzen->text();
    p.txtPodstawaAmortyzacji = txtPodstawaAmortyzacji->text();
    p.txtAmortyzacjaRoku = txtAmortyzacjaRoku->text();
    p.txtMiesiecznaAktualna = txtMiesiecznaAktualna->text();
    p.txtDataAktualizacji = txtDataAktualizacji->text();
    p.txtUwagiRoczne = txtUwagiRoczne->text();
    p.txtIloscMiesiecyWRoku = txtIloscMiesiecyWRoku->text();
    // Uses the same numbers that pokaz() accepts, with 0 for no choice, so a method goes through a
    // round trip unchanged.
    p.sposob = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : Option4->isChecked() ? 4 : 0;
    return p;
}

void frmEdytujKarte::cmdWylicz_Click() {
    PolaEdycjiKarty p = pola();
    // The form is refreshed only on success. After a refusal the changed copy is dropped and the
    // user's entries stay in place for correction.
    if (PrzeliczAmortyzacjeKarty(p, uslugi_.dialogs)) pokaz(p);
}

// Unlike cmdWylicz_Click, this has no outcome to test, so the form is rewritten each time. Nothing
// is saved by either button; the new figures exist only on the form until cmdZapiszZmiany_Click
// runs.
void frmEdytujKarte::cmdPrzelicz_Click() {
    PolaEdycjiKarty p = pola();
    PrzeliczKarte(p);
    pokaz(p);
}

void frmEdytujKarte::cmdZapiszZmiany_Click() {
    // The form is read afresh at this moment, so edits made since the last recalculation are
    // passed on too, next to amounts that may still be the earlier ones.
    const auto wiersz = ZapiszZmianyKarty(stan_, karta_, pola(), uslugi_.dialogs);
    // An empty result means there is no row to report, so the listener is skipped. Otherwise it
    // gets the card number and year from karta_, not from the boxes, together with the row
    // returned by the save.
    if (wiersz && rejestr_.zapisano) rejestr_.zapisano(karta_.numerKarty, karta_.ktoryRok, *wiersz);
}

// Closes without saving or asking, so edits not yet saved are lost.
void frmEdytujKarte::mdKoniec_Click() { close(); }
