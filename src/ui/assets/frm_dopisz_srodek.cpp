/*
 * Builds the form for a new fixed asset and moves its text between the boxes and the core
 * functions that calculate and save. The constructor creates the controls, connects them and then
 * asks for the next card number. Both calculating and saving begin with pola(), which copies the
 * form into a plain structure, so the core code does not touch the controls. A successful
 * calculation is written back to the form, while a successful save is reported through the rejestr
 * callback before the window closes.
 */
#include "ui/assets/frm_dopisz_srodek.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmDopiszSrodek::frmDopiszSrodek(AppState& stan, Uslugi& uslugi, RejestrNowegoSrodka rejestr, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), rejestr_(std::move(rejestr)) {
    setObjectName(QStringLiteral("frmDopiszSrodek"));
    setWindowTitle(QStringLiteral("Dopisz srodek"));
    auto* uklad = new QVBoxLayout(this);
    auto* pola = new QGridLayout;
    int wiersz = 0;
    // Places a captioned box in the current row without advancing wiersz. Callers advance it
    // themselves, which lets a second box with kolumna 2 share the row: the purchase date sits at
    // column 0 and the invoice number at column 2.
    const auto pole = [&](QLineEdit*& p, const char* nazwa, const QString& podpis, int kolumna = 0) {
        p = Kontrolka<QLineEdit>(this, nazwa);
        Para(pola, wiersz, kolumna, podpis, p);
    };
    lbNumerkolejny = Kontrolka<QLabel>(this, "lbNumerkolejny");
    Para(pola, wiersz++, 0, QStringLiteral("Nr kolejny"), lbNumerkolejny);
    pole(txtNazwaST, "txtNazwaST", QStringLiteral("Nazwa środka"));
    txtNazwaST->setMinimumWidth(Piksele(5000));
    ++wiersz;
    pole(txtDataZakupu, "txtDataZakupu", QStringLiteral("Data zakupu"));
    pole(txtNrFakturySt, "txtNrFakturySt", QStringLiteral("Nr.Faktury"), 2);
    ++wiersz;
    pole(txtsymbolKRS, "txtsymbolKRS", QStringLiteral("Symbol KRśT"));
    pole(txtPoczatkowa, "txtPoczatkowa", QStringLiteral("Wartość początkowa"), 2);
    ++wiersz;
    pole(txtStawkaAmortyzacji, "txtStawkaAmortyzacji", QStringLiteral("Stawka %"));
    pole(txtDataRozpoczecia, "txtDataRozpoczęcia", QStringLiteral("Data rozp. użytkowania"), 2);
    ++wiersz;
    pole(txtUwagiOgolne, "txtUwagiOgolne", QStringLiteral("Uwagi ogólne"));
    ++wiersz;
    pole(txtNrNadwozia, "txtNrNadwozia", QStringLiteral("Nr.Nadwozia"));
    pole(txtNrRejestracyjny, "txtNrRejestracyjny", QStringLiteral("Nr.Rejestracyjny"), 2);
    ++wiersz;
    pole(txtIloscLatAmortyzacji, "txtIloscLatAmortyzacji", QStringLiteral("Ilość lat "));
    pole(txtRokProdukcji, "txtRokProdukcji", QStringLiteral("Rok Produkcji(rrrr)"), 2);
    ++wiersz;
    pole(txtIloscMiesiecy, "txtIloscMiesiecy", QStringLiteral("Ilość Miesiecy"));
    ++wiersz;
    LbMiesieczna = Kontrolka<QLabel>(this, "LbMiesieczna");
    LbRoczna = Kontrolka<QLabel>(this, "LbRoczna");
    for (QLabel* l : {LbMiesieczna, LbRoczna}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumHeight(txtNazwaST->sizeHint().height());
    }
    // Only the second call advances the row, so both results stand side by side.
    Para(pola, wiersz, 0, QStringLiteral("A.Miesięczna"), LbMiesieczna);
    Para(pola, wiersz++, 2, QStringLiteral("A.Roczna"), LbRoczna);
    uklad->addLayout(pola);

    auto* ramka = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Sposób amortyzacji"));
    auto* opcje = new QHBoxLayout(ramka);
    // The group makes the four methods mutually exclusive. None is checked at the start, so pola()
    // can report 0 until the user picks one.
    auto* grupa = new QButtonGroup(this);
    Option1 = Kontrolka<QRadioButton>(ramka, "Option1", QStringLiteral("Liniowa"));
    Option2 = Kontrolka<QRadioButton>(ramka, "Option2", QStringLiteral("Degresywna"));
    Option3 = Kontrolka<QRadioButton>(ramka, "Option3", QStringLiteral("Ekspresowa"));
    Option4 = Kontrolka<QRadioButton>(ramka, "Option4", QStringLiteral("Bez( leasing)"));
    for (QRadioButton* o : {Option1, Option2, Option3, Option4}) {
        grupa->addButton(o);
        opcje->addWidget(o);
    }
    uklad->addWidget(ramka);

    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView1->hide();
    // Setting the date from code does not emit clicked, so today is preselected in the calendar
    // while both date boxes stay empty until a day is picked.
    MonthView1->setSelectedDate(uslugi_.clock.Dzisiaj());
    new KalendarzPola(txtDataZakupu, MonthView1, txtNrFakturySt);
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmDopiszSrodek::MonthView1_DateClick);

    auto* przyciski = new QHBoxLayout;
    cmdWylicz = Kontrolka<QPushButton>(this, "cmdWylicz", QStringLiteral("&Wylicz"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Dopisz środek"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdWylicz);
    przyciski->addWidget(cmdZapiszZmiany);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdWylicz, &frmDopiszSrodek::cmdWylicz_Click},
                           {cmdZapiszZmiany, &frmDopiszSrodek::cmdZapiszZmiany_Click},
                           {cmdKoniec, &frmDopiszSrodek::cmdKoniec_Click}});
    // The note is composed from the boxes as they are at the click and replaces what was typed
    // there. With 60 months and a rate of 20 it reads "Amortyzacja liniowa na 60 miesiecy , Stawka
    // =20 %". Later changes to those boxes do not refresh it; clicking the option again does.
    connect(Option1, &QRadioButton::clicked, this, [this] {
        txtUwagiOgolne->setText(QStringLiteral("Amortyzacja liniowa na ") + txtIloscMiesiecy->text() +
                                QStringLiteral(" miesiecy , Stawka =") + txtStawkaAmortyzacji->text() + QStringLiteral(" %"));
    });
    // Like the linear option, this overwrites the remarks, here with the start date and rate. The
    // other two methods have no such handler and leave the remarks alone.
    connect(Option3, &QRadioButton::clicked, this, [this] {
        txtUwagiOgolne->setText(QStringLiteral("Amortyzacja expresowa wg.art.22.k.ust.7-12 na dzień ") +
                                txtDataRozpoczecia->text() + QStringLiteral(", Stawka =") + txtStawkaAmortyzacji->text() +
                                QStringLiteral(" %"));
    });
    // Comes last because it writes to lbNumerkolejny, which must exist by then.
    Form_Load();
}

void frmDopiszSrodek::Form_Load() {
    // a file that does not read whole shows no number; the save says why
    try {
        // An absent number gives an empty label, the same result as a Blad caught below. The
        // number is only displayed: pola() does not include it, so the save does not receive it
        // from this form.
        const auto numer = NumerNowejKarty(KatalogFirmy(stan_));
        lbNumerkolejny->setText(numer ? QString::number(*numer) : QString());
    } catch (const Blad&) {
        lbNumerkolejny->clear();
    }
}

// One pick fills both the purchase date and the start of use with the same text, replacing a start
// date entered earlier. A different start date therefore has to be typed after the pick.
void frmDopiszSrodek::MonthView1_DateClick(const QDate& dzien) {
    const QString tekst = KalendarzPola::Tekst(dzien);
    txtDataZakupu->setText(tekst);
    txtDataRozpoczecia->setText(tekst);
    txtNrFakturySt->setFocus();
    MonthView1->hide();
}

// Copies raw text without checking or converting it. LbMiesieczna and LbRoczna are included, so
// the save receives the results as displayed, blank if nothing has been calculated.
PolaNowegoSrodka frmDopiszSrodek::pola() const {
    PolaNowegoSrodka p;
    p.txtNazwaST = txtNazwaST->text();
    p.txtDataZakupu = txtDataZakupu->text();
    p.txtNrFakturySt = txtNrFakturySt->text();
    p.txtsymbolKRS = txtsymbolKRS->text();
    p.txtPoczatkowa = txtPoczatkowa->text();
    p.txtStawkaAmortyzacji = txtStawkaAmortyzacji->text();
    p.txtDataRozpoczecia = txtDataRozpoczecia->text();
    p.txtUwagiOgolne = txtUwagiOgolne->text();
    p.txtNrNadwozia = txtNrNadwozia->text();
    p.txtNrRejestracyjny = txtNrRejestracyjny->text();
    p.txtIloscLatAmortyzacji = txtIloscLatAmortyzacji->text();
    p.txtRokProdukcji = txtRokProdukcji->text();
    p.txtIloscMiesiecy = txtIloscMiesiecy->text();
    p.LbMiesieczna = LbMiesieczna->text();
    p.LbRoczna = LbRoczna->text();
    // The number follows the order of the options: 1 linear, 2 degressive, 3 express, 4 none
    // (leasing). 0 means no choice was made.
    p.sposob = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : Option4->isChecked() ? 4 : 0;
    return p;
}

void frmDopiszSrodek::cmdWylicz_Click() {
    PolaNowegoSrodka p = pola();
    // The calculation works on the copy, so a refusal leaves the form exactly as the user filled
    // it. On success just the two periods and the two amounts are written back.
    if (!WyliczNowySrodek(p, uslugi_.dialogs)) return;
    txtIloscMiesiecy->setText(p.txtIloscMiesiecy);
    txtIloscLatAmortyzacji->setText(p.txtIloscLatAmortyzacji);
    LbMiesieczna->setText(p.LbMiesieczna);
    LbRoczna->setText(p.LbRoczna);
}

void frmDopiszSrodek::cmdZapiszZmiany_Click() {
    bool anulowano = false;
    // An empty result covers both a cancel and a refusal; anulowano tells them apart and starts as
    // false, so a refusal keeps the window open.
    const auto zapis = DopiszSrodek(stan_, pola(), uslugi_.dialogs, &anulowano);
    if (!zapis) {
        // Cancel closes the window; a refusal leaves the boxes for the user to mend
        if (anulowano) close();
        return;
    }
    // The callback is optional, and calling an empty std::function would throw. It runs only after
    // a successful save, so the listener does not hear of refused cards.
    if (rejestr_.dopisano) rejestr_.dopisano(*zapis);
    close();
}

void frmDopiszSrodek::cmdKoniec_Click() { close(); }
