/*
 * Turns the marked rows of the daily report into a cash voucher that can be completed, saved and
 * printed. The document is built first, and the title, lines, number and total on screen are taken
 * from it. The customer list is loaded last and serves only to fill the party boxes, which stay
 * editable. Saving and printing both read the boxes through pola(), and the result of a successful
 * save is kept and handed to the next one.
 */
#include "ui/fiscal/frm_kp_kw.h"

#include "core/common/app_state.h"
#include "core/ports/uslugi.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/podpisy.h"

#include <QCalendarWidget>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

// dokument_ is built in the initializer list because the title, grid and labels below are all read
// from it.
frmKpKW::frmKpKW(AppState& stan, Uslugi& uslugi, const std::vector<WierszRaportuDziennego>& zaznaczone, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), dokument_(DokumentZZaznaczonych(zaznaczone, stan)) {
    setObjectName(QStringLiteral("frmKpKW"));
    // Closing destroys the window, so it must be created with new, and a pointer to it must not be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(dokument_.caption());

    auto* glowny = new QVBoxLayout(this);
    MSFlexGrid1 = Kontrolka<QTableView>(this, "MSFlexGrid1");
    MSFlexGrid1->setAccessibleName(QStringLiteral("Pozycje dokumentu"));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Starts with no rows and seven columns. That seven has to agree with the header loop,
    // NaglowkiKPKW, SzerokosciKPKW and the cells returned by Komorki.
    linie_ = new QStandardItemModel(0, 7, this);
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    for (int c = 0; c < 7; ++c) {
        auto* n = new QStandardItem(NaglowkiKPKW()[static_cast<std::size_t>(c)]);
        n->setFont(pogrubiona);
        n->setForeground(QColor(255, 0, 0));
        n->setTextAlignment(Qt::AlignCenter);
        linie_->setHorizontalHeaderItem(c, n);
    }
    // appendRow hands the items to the model, which deletes them.
    for (const LiniaKPKW& l : dokument_.linie) {
        QList<QStandardItem*> wiersz;
        for (const QString& t : DokumentKPKW::Komorki(l)) wiersz.append(new QStandardItem(t));
        linie_->appendRow(wiersz);
    }
    MSFlexGrid1->setModel(linie_);
    MSFlexGrid1->horizontalHeader()->setFont(pogrubiona);
    // Has to follow setModel, because the view has no columns to size until it has a model.
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return SzerokosciKPKW()[static_cast<std::size_t>(k)]; });
    MSFlexGrid1->setMinimumHeight(200);
    glowny->addWidget(MSFlexGrid1, 1);

    auto* pola = new QGridLayout;
    Label1 = Kontrolka<QLabel>(this, "Label1", dokument_.Label1());
    txtNrKPKW = Kontrolka<QLineEdit>(this, "txtNrKPKW", dokument_.txtNrKPKW());
    Podpisz(Label1, txtNrKPKW);
    // The voucher takes the date held in the application state, not today's. "05-03-2024" is read
    // as 5 March 2024; a text in another form gives an invalid date.
    txtdataKPKW = Kontrolka<QLineEdit>(this, "txtdataKPKW", KalendarzPola::Tekst(QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy"))));
    auto* MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView1->setSelectedDate(QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy")));
    MonthView1->hide();
    cmbKlient = Kontrolka<QComboBox>(this, "cmbKlient");
    cmbKlient->setEditable(true);
    cmbKlient->setMinimumWidth(320);
    cmbKlient->setAccessibleName(QStringLiteral("Wybierz klienta"));
    txtNazwisko = Kontrolka<QLineEdit>(this, "txtNazwisko");
    txtImie = Kontrolka<QLineEdit>(this, "txtImie");
    txtAdres = Kontrolka<QLineEdit>(this, "txtAdres");
    txtNumerKonta = Kontrolka<QLineEdit>(this, "txtNumerKonta");
    Label5 = Kontrolka<QLabel>(this, "Label5", QStringLiteral("Kwota razem"));
    LbKwotaRazem = Kontrolka<QLabel>(this, "LbKwotaRazem", dokument_.LbKwotaRazem());
    Label4 = Kontrolka<QLabel>(this, "Label4", dokument_.Label4());
    Label4->setMinimumWidth(60);
    pola->addWidget(Label1, 0, 0);
    pola->addWidget(txtNrKPKW, 0, 1);
    pola->addWidget(Napis(this, QStringLiteral("Data"), txtdataKPKW), 0, 2);
    pola->addWidget(txtdataKPKW, 0, 3);
    pola->addWidget(cmbKlient, 1, 0, 1, 4);
    pola->addWidget(Napis(this, QStringLiteral("Nazwisko"), txtNazwisko), 2, 0);
    pola->addWidget(txtNazwisko, 2, 1, 1, 3);
    pola->addWidget(Napis(this, QStringLiteral("Imie"), txtImie), 3, 0);
    pola->addWidget(txtImie, 3, 1, 1, 3);
    pola->addWidget(Napis(this, QStringLiteral("Adres"), txtAdres), 4, 0);
    pola->addWidget(txtAdres, 4, 1, 1, 3);
    pola->addWidget(Napis(this, QStringLiteral("Nr Konta"), txtNumerKonta), 5, 0);
    pola->addWidget(txtNumerKonta, 5, 1, 1, 3);
    pola->addWidget(Label5, 6, 0);
    pola->addWidget(LbKwotaRazem, 6, 1);
    pola->addWidget(Label4, 6, 2);
    pola->setColumnStretch(4, 1);
    auto* dol = new QHBoxLayout;
    dol->addLayout(pola, 1);
    dol->addWidget(MonthView1);
    glowny->addLayout(dol);

    auto* przyciski = new QHBoxLayout;
    cmdZapisKPKW = Kontrolka<QPushButton>(this, "cmdZapisKPKW", QStringLiteral("&Zapis KP/KW"));
    cmdDrukujKPKW = Kontrolka<QPushButton>(this, "cmdDrukujKPKW", QStringLiteral("&Drukuj"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdZapisKPKW);
    przyciski->addWidget(cmdDrukujKPKW);
    przyciski->addStretch();
    przyciski->addWidget(cmdKoniec);
    glowny->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdZapisKPKW, &frmKpKW::cmdZapisKPKW_Click},
                           {cmdDrukujKPKW, &frmKpKW::cmdDrukujKPKW_Click},
                           {cmdKoniec, &frmKpKW::cmdKoniec_Click}});
    // Needs both the date box and the calendar, so it comes after they are created.
    new KalendarzPola(txtdataKPKW, MonthView1, nullptr);

    // The list is kept as a member because cmbKlient_Click searches it later.
    strony_ = CzytajStronyKPKW(stan_, dokument_);
    for (const StronaKPKW& s : strony_.strony) cmbKlient->addItem(s.wpis);
    // Adding the first item to an empty combo box selects it, so the selection is removed. This
    // also clears the edit text, which is why the prompt is set afterwards.
    cmbKlient->setCurrentIndex(-1);
    cmbKlient->setEditText(QStringLiteral("Wybierz klienta"));
    // activated fires only on a choice by the user, so the setup above does not fill the party
    // boxes.
    connect(cmbKlient, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cmbKlient_Click(); });
    // Enter in the customer list clears the name boxes.
    NaKlawisz(cmbKlient, [this](QKeyEvent* k) {
        if (!KlawiszEnter(k)) return false;
        txtNazwisko->clear();
        txtImie->clear();
        return true;
    });
    resize(900, 560);
    // An empty text means there is nothing to report.
    if (!strony_.komunikat.isEmpty())
        uslugi_.dialogs.Komunikat(strony_.komunikat, Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral(" Lista stron "));
}


// The braces fill PolaKPKW by position, so this order must follow its members.
PolaKPKW frmKpKW::pola() const {
    return {txtNrKPKW->text(), txtdataKPKW->text(), txtNazwisko->text(), txtImie->text(), txtAdres->text(),
            txtNumerKonta->text()};
}

// Finds the customer by the text shown, not by index. Of several identical entries the first wins,
// and a text that matches none leaves the boxes as they are.
void frmKpKW::cmbKlient_Click() {
    const QString wybrany = cmbKlient->currentText();
    for (const StronaKPKW& s : strony_.strony) {
        if (s.wpis != wybrany) continue;
        txtNazwisko->setText(s.nazwisko);
        txtImie->setText(s.imie);
        txtAdres->setText(s.adres);
        txtNumerKonta->setText(s.konto);
        return;
    }
}

// p is a local copy whose number and date are written back after the save, so the boxes show what
// was stored. zapisany_ is empty on the first call and afterwards tells ZapiszKPKW about the
// earlier save. If nothing is returned, the boxes stay open for correction.
void frmKpKW::cmdZapisKPKW_Click() {
    PolaKPKW p = pola();
    if (auto z = ZapiszKPKW(stan_, dokument_, p, zapisany_, uslugi_.dialogs)) {
        zapisany_ = z;
        txtNrKPKW->setText(p.txtNrKPKW);
        txtdataKPKW->setText(p.txtdataKPKW);
        // The saved voucher keeps its number and date.
        txtNrKPKW->setReadOnly(true);
        txtdataKPKW->setReadOnly(true);
    }
}

// Prints the boxes as they stand now and does not ask here for a save first.
void frmKpKW::cmdDrukujKPKW_Click() { DrukujKPKW(dokument_, pola(), stan_, uslugi_); }

void frmKpKW::cmdKoniec_Click() { close(); }
