/*
 * Builds the monthly wages sheet and keeps its widgets in step with arkusz_, the one copy of the
 * data that the core functions work on. Most button handlers follow the same path: zbierz copies
 * the boxes into arkusz_, a core function works on it, and pokaz writes the result back to the
 * screen. That order matters, because pokaz overwrites the boxes and would lose typed text that
 * was not collected first. The grid is output only: its cell texts are never read back, only the
 * position of its current cell. The mode in stan_.tryby, shared with the rest of the program,
 * decides whether moving through the grid also marks the row.
 */
#include "ui/wages/frm_wynagrodzenia_prowizje.h"

#include "core/common/app_state.h"
#include "core/taxes/dane_oddzialu.h"
#include "core/wages/dane_plac_arkusza.h"
#include "core/wages/premie_do_plac.h"
#include "core/wages/prowizje.h"
#include "core/wages/przelewy_wynagrodzen.h"
#include "core/wages/wydruk_wynagrodzen.h"
#include "core/wages/wynagrodzenia_roczne.h"
#include "ui/common/kontrolki.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Makes a new heading item on each call; the model that receives it becomes its owner.
QStandardItem* Naglowek(const QString& tekst) {
    auto* n = new QStandardItem(tekst);
    QFont f = n->font();
    f.setBold(true);
    n->setFont(f);
    n->setForeground(QColor(255, 0, 0));
    n->setTextAlignment(Qt::AlignCenter);
    return n;
}

QLineEdit* Pole(QWidget* rodzic, const QString& nazwa) {
    // The UTF-8 bytes live only until the end of this statement, so the pointer to them is good
    // for this call and must not be stored.
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa.toUtf8().constData());
    p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QStringLiteral("-12345678901,99")) + 12);
    p->setAlignment(Qt::AlignRight);
    return p;
}
}  // namespace

// Builds the widgets from top to bottom, connects them and only then loads the sheet. The model is
// created in the initializer list because the grid needs it as soon as it is made.
frmWynagrodzeniaProwizje::frmWynagrodzeniaProwizje(AppState& stan, Uslugi& uslugi, OknaWynagrodzen okna,
                                                   QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)),
      model_(new QStandardItemModel(0, KolumnyArkuszaWynagrodzen, this)) {
    setObjectName(QStringLiteral("frmWynagrodzeniaProwizje"));
    // Closing deletes the object, so it has to be made with new, and no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Wynagrodzenia i prowizje pracowników"));
    auto* glowny = new QVBoxLayout(this);

    // The month, the year, the warehouse, the branch folders and the basis.
    auto* gora = new QHBoxLayout;
    glowny->addLayout(gora);
    cmbMiesiac = Kontrolka<QComboBox>(this, "cmbMiesiac");
    cmbMiesiac->setEditable(true);
    // Padded with a zero to two digits: 1 becomes "01", 12 stays "12".
    for (int m = 1; m <= 12; ++m) cmbMiesiac->addItem(QStringLiteral("%1").arg(m, 2, 10, QChar(u'0')));
    txtRok = Kontrolka<QLineEdit>(this, "txtRok");
    txtRok->setMaximumWidth(txtRok->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    auto* Label24 = Kontrolka<QLabel>(this, "Label24", QStringLiteral("Miesiąc"));
    Podpisz(Label24, cmbMiesiac);
    gora->addWidget(Label24);
    gora->addWidget(cmbMiesiac);
    auto* Label16 = Kontrolka<QLabel>(this, "Label16", QStringLiteral("Rok"));
    Podpisz(Label16, txtRok);
    gora->addWidget(Label16);
    gora->addWidget(txtRok);
    lbDataM = Kontrolka<QLabel>(this, "lbDataM");
    gora->addWidget(lbDataM);
    CmbMagazyny = Kontrolka<QComboBox>(this, "CmbMagazyny");
    CmbMagazyny->setEditable(true);
    CmbMagazyny->setMinimumWidth(CmbMagazyny->fontMetrics().horizontalAdvance(QStringLiteral("99.X - Miejscowość długa")) + 30);
    gora->addWidget(CmbMagazyny);
    auto* Frame4 = Kontrolka<QGroupBox>(this, "Frame4", QStringLiteral("Sciezki do odziałów"));
    auto* f4 = new QHBoxLayout(Frame4);
    cmbSciezkaDoOdzialow = Kontrolka<QComboBox>(Frame4, "cmbSciezkaDoOdziałow");
    cmbSciezkaDoOdzialow->setEditable(true);
    cmbSciezkaDoOdzialow->setMinimumWidth(cmbSciezkaDoOdzialow->fontMetrics().horizontalAdvance(QStringLiteral("C:\\Program\\Firma\\ODDZ2")) + 30);
    f4->addWidget(cmbSciezkaDoOdzialow);
    gora->addWidget(Frame4);
    auto* Frame3 = Kontrolka<QGroupBox>(this, "Frame3", QStringLiteral("Podstawa wyliczenia"));
    auto* f3 = new QHBoxLayout(Frame3);
    const char* nazwyOpcji[] = {"Option1", "Option2", "Option3"};
    const QString napisyOpcji[] = {QStringLiteral("Od Zysku"), QStringLiteral("Od Netta utargow dziennych"),
                                   QStringLiteral("Z ksiegi PR")};
    for (int i = 0; i < 3; ++i) {
        opcje[static_cast<std::size_t>(i)] = Kontrolka<QRadioButton>(Frame3, nazwyOpcji[i], napisyOpcji[i]);
        f3->addWidget(opcje[static_cast<std::size_t>(i)]);
        // The signal is clicked, not toggled, so a setChecked made by the code does not call
        // Option_Click; pokaz relies on this to set the option without starting itself again. The
        // index is captured by value and passed on counted from 1: Option3 has i = 2 and sends 3.
        connect(opcje[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option_Click(i + 1); });
    }
    opcje[0]->setChecked(true);
    gora->addWidget(Frame3);
    gora->addStretch();

    // The month figures of the three branches and their totals.
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1");
    auto* f1 = new QGridLayout(Frame1);
    const char* nazwyOddzialow[] = {"Label15", "Label11", "Label4"};
    const QString napisyOddzialow[] = {QStringLiteral("Oddział I  "), QStringLiteral("Oddział II"),
                                       QStringLiteral("Oddzial III")};
    for (int i = 0; i < 3; ++i) {
        etykietyOddzialow[static_cast<std::size_t>(i)] = Kontrolka<QLabel>(Frame1, nazwyOddzialow[i], napisyOddzialow[i]);
        f1->addWidget(etykietyOddzialow[static_cast<std::size_t>(i)], 0, i + 1, Qt::AlignCenter);
    }
    f1->addWidget(Kontrolka<QLabel>(Frame1, "Label17", QStringLiteral(" Razem ")), 0, 4, Qt::AlignCenter);
    Label12 = Kontrolka<QLabel>(Frame1, "Label12");
    Label13 = Kontrolka<QLabel>(Frame1, "Label13");
    Label14 = Kontrolka<QLabel>(Frame1, "Label14");
    auto* Label1 = Kontrolka<QLabel>(Frame1, "Label1", QStringLiteral("D. Wsk. udziału płac w dochodach  % ="));
    Label2 = Kontrolka<QLabel>(Frame1, "Label2", QStringLiteral("E. Podstawa prowizjii    Cx D"));
    // One line of the figures: its caption, the name stem and array of its three branch boxes, and
    // the name and member of its total box. The last two pointers aim at members of the window, so
    // the loop below fills those members directly.
    struct RzadPol {
        QLabel* etykieta;
        const char* przedrostek;
        std::array<QLineEdit*, 3>* pola;
        const char* razem;
        QLineEdit** poleRazem;
    };
    const RzadPol rzedy[] = {{Label12, "txtZysk", &txtZysk, "txtZyskRazem", &txtZyskRazem},
                             {Label13, "txtKoszty", &txtKoszty, "txtRazemKoszty", &txtRazemKoszty},
                             {Label14, "txtZyskNetto", &txtZyskNetto, "txtZyskNettoRazem", &txtZyskNettoRazem},
                             {Label1, "txtUdzial", &txtUdzial, "txtSredniUdzial", &txtSredniUdzial},
                             {Label2, "txtProwizja", &txtProwizja, "txtRazemProwizja", &txtRazemProwizja}};
    for (int r = 0; r < 5; ++r) {
        f1->addWidget(rzedy[r].etykieta, r + 1, 0);
        for (int i = 0; i < 3; ++i) {
            // For r = 1 and i = 2 this makes "txtKoszty3", keeps it in txtKoszty[2] and puts it in
            // layout row 2, column 3. Layout row 0 and column 0 are taken by the captions, hence
            // the + 1.
            QLineEdit* p = Pole(Frame1, QString::fromLatin1(rzedy[r].przedrostek) + QString::number(i + 1));
            (*rzedy[r].pola)[static_cast<std::size_t>(i)] = p;
            f1->addWidget(p, r + 1, i + 1);
        }
        *rzedy[r].poleRazem = Pole(Frame1, QString::fromLatin1(rzedy[r].razem));
        // Column 4 is the total, under the " Razem " heading.
        f1->addWidget(*rzedy[r].poleRazem, r + 1, 4);
    }
    // Label12 to Label14 change with the basis: room for the longest caption.
    Label12->setMinimumWidth(Label1->sizeHint().width());
    // The empty column 5 takes the spare width, so the boxes stay together on the left.
    f1->setColumnStretch(5, 1);
    glowny->addWidget(Frame1);

    // The grid and its column totals.
    Frame2 = Kontrolka<QGroupBox>(this, "Frame2");
    auto* f2 = new QVBoxLayout(Frame2);
    MSFlexGrid1 = Siatka(Frame2, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Wynagrodzenia i prowizje"));
    f2->addWidget(MSFlexGrid1, 1);
    auto* sumy = new QGridLayout;
    f2->addLayout(sumy);
    // Label i gets its name from NazwyEtykietSum and later its text from arkusz_.etykiety[i], so
    // both lists must keep the same order.
    for (int i = 0; i < EtykietySumWynagrodzen; ++i) {
        auto* l = Kontrolka<QLabel>(Frame2, NazwyEtykietSum()[static_cast<std::size_t>(i)]);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-123456,99")) + 8);
        etykiety[static_cast<std::size_t>(i)] = l;
        sumy->addWidget(l, 0, i);
    }
    glowny->addWidget(Frame2, 1);

    // The buttons.
    auto* przyciski = new QGridLayout;
    glowny->addLayout(przyciski);
    auto* cmdZapisz = Kontrolka<QPushButton>(this, "cmdZapisz", QStringLiteral("&Zapisz"));
    auto* cmdUsunOsobe = Kontrolka<QPushButton>(this, "cmdUsunOsobe", QStringLiteral("&Usuń osobe"));
    auto* cmdSumaWynagrodzen = Kontrolka<QPushButton>(this, "cmdSumaWynagrodzen", QStringLiteral("&Suma Wynagrodzeń"));
    auto* cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* cmdDaneF1 = Kontrolka<QPushButton>(this, "cmdDaneF1", QStringLiteral("Pobierz Netto i koszty z oddziałow"));
    auto* CmdPobierzMmiesiac = Kontrolka<QPushButton>(this, "CmdPobierzMmiesiac", QStringLiteral("Po&Bierz z miesiąca"));
    auto* cmdStawkiP = Kontrolka<QPushButton>(this, "cmdStawkiP", QStringLiteral("Udzialy w prowizji"));
    auto* cmdPrzelicz = Kontrolka<QPushButton>(this, "cmdPrzelicz", QStringLiteral("&Przelicz"));
    auto* cmdWynagrodzeniaRoczne = Kontrolka<QPushButton>(this, "cmdWynagrodzeniaRoczne",
                                                          QStringLiteral("&Wynagrodzenia roczne wskazanego pracownika"));
    auto* cmdPobierzDanePlac = Kontrolka<QPushButton>(this, "cmdPobierzDanePlac", QStringLiteral("&Dane z płac"));
    auto* cmdDoListyPlac = Kontrolka<QPushButton>(this, "cmdDoListyPlac",
                                                  QStringLiteral("Wstaw premie i dodatki do aktuanej listy płac "));
    auto* cmdDoPaczki = Kontrolka<QPushButton>(this, "cmdDoPaczki", QStringLiteral("Do Przelewu"));
    auto* cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("Dr&Ukuj"));
    // The order here is the order on the screen, not the order in which the buttons were created
    // above.
    QPushButton* kolejne[] = {cmdPobierzDanePlac, CmdPobierzMmiesiac,  cmdStawkiP,  cmdDaneF1,
                              cmdPrzelicz,        cmdWynagrodzeniaRoczne, cmdDoListyPlac, cmdDoPaczki,
                              cmdZapisz,          cmdUsunOsobe,        cmdSumaWynagrodzen, cmdDrukuj, cmdKoniec};
    // Five buttons to a row: cmdZapisz has index 8 and lands in row 1, column 3; cmdKoniec has
    // index 12 and lands in row 2, column 2.
    for (int i = 0; i < static_cast<int>(std::size(kolejne)); ++i) przyciski->addWidget(kolejne[i], i / 5, i % 5);
    PolaczPrzyciski(this, {{cmdZapisz, &frmWynagrodzeniaProwizje::cmdZapisz_Click},
                           {cmdUsunOsobe, &frmWynagrodzeniaProwizje::cmdUsunOsobe_Click},
                           {cmdSumaWynagrodzen, &frmWynagrodzeniaProwizje::cmdSumaWynagrodzen_Click},
                           {cmdKoniec, &frmWynagrodzeniaProwizje::cmdKoniec_Click},
                           {CmdPobierzMmiesiac, &frmWynagrodzeniaProwizje::CmdPobierzMmiesiac_Click},
                           {cmdStawkiP, &frmWynagrodzeniaProwizje::cmdStawkiP_Click},
                           {cmdPrzelicz, &frmWynagrodzeniaProwizje::cmdPrzelicz_Click},
                           {cmdDaneF1, &frmWynagrodzeniaProwizje::cmdDaneF1_Click},
                           {cmdPobierzDanePlac, &frmWynagrodzeniaProwizje::cmdPobierzDanePlac_Click},
                           {cmdDoListyPlac, &frmWynagrodzeniaProwizje::cmdDoListyPlac_Click},
                           {cmdDoPaczki, &frmWynagrodzeniaProwizje::cmdDoPaczki_Click},
                           {cmdWynagrodzeniaRoczne, &frmWynagrodzeniaProwizje::cmdWynagrodzeniaRoczne_Click},
                           {cmdDrukuj, &frmWynagrodzeniaProwizje::cmdDrukuj_Click}});
    // The selection model exists only after the grid has got its model, and a later setModel would
    // replace it and leave this connection behind. The signal also fires when the code moves the
    // current cell, as pokaz does.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& biezacy) { zaznaczWiersz(biezacy); });
    // Qt counts rows from 0, the sheet from 1; columns start at 0 in both.
    connect(MSFlexGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row() + 1, i.column()); });
    // Has to stay last: it writes to nearly all the widgets made above, and current cell changes
    // during the load already need the connections.
    Form_Load();
}

// Opens the sheet into arkusz_, shows it and then fixes the smallest size of the grid.
void frmWynagrodzeniaProwizje::Form_Load() {
    arkusz_ = OtworzArkuszWynagrodzen(stan_, uslugi_.dialogs);
    pokaz();
    const auto& twipy = SzerokosciWynagrodzen();
    SzerokosciKolumn(MSFlexGrid1, [&twipy](int k) { return twipy[static_cast<std::size_t>(k)]; });
    // Sums the widths as they are after SzerokosciKolumn, so it cannot come earlier. With both
    // frame edges and the scroll bar added, all the columns fit without sideways scrolling; the
    // height below leaves room for 8 rows.
    int szerokosc = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int k = 0; k < KolumnyArkuszaWynagrodzen; ++k) szerokosc += MSFlexGrid1->columnWidth(k);
    MSFlexGrid1->setMinimumWidth(szerokosc);
    MSFlexGrid1->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid1, 8));
}

// Must run before any core call that uses arkusz_. It takes only what the user can change:
// captions, column totals and employee rows are left alone, since arkusz_ itself is their source.
void frmWynagrodzeniaProwizje::zbierz() {
    ArkuszWynagrodzen& a = arkusz_;
    a.txtRok = txtRok->text();
    a.cmbMiesiac = cmbMiesiac->currentText();
    a.CmbMagazyny = CmbMagazyny->currentText();
    a.cmbSciezkaDoOdzialowTekst = cmbSciezkaDoOdzialow->currentText();
    const int oddzial = cmbSciezkaDoOdzialow->currentIndex();
    // An editable box keeps its old index while another path is typed over it, so the index counts
    // only if its item still has the text shown. With index 1 chosen and a different path typed,
    // the result is -1, and only the text in cmbSciezkaDoOdzialowTekst tells the folder. An index
    // above 2 also gives -1, as there are three branches.
    a.wybranyOddzial = oddzial >= 0 && oddzial < 3 && cmbSciezkaDoOdzialow->itemText(oddzial) == a.cmbSciezkaDoOdzialowTekst
                           ? oddzial
                           : -1;
    for (std::size_t i = 0; i < 3; ++i) {
        a.txtZysk[i] = txtZysk[i]->text();
        a.txtKoszty[i] = txtKoszty[i]->text();
        a.txtZyskNetto[i] = txtZyskNetto[i]->text();
        a.txtUdzial[i] = txtUdzial[i]->text();
        a.txtProwizja[i] = txtProwizja[i]->text();
        // If no option were checked, the earlier basis would stay.
        if (opcje[i]->isChecked()) a.podstawa = static_cast<int>(i) + 1;
    }
    a.txtZyskRazem = txtZyskRazem->text();
    a.txtRazemKoszty = txtRazemKoszty->text();
    a.txtZyskNettoRazem = txtZyskNettoRazem->text();
    a.txtSredniUdzial = txtSredniUdzial->text();
    a.txtRazemProwizja = txtRazemProwizja->text();
    const QModelIndex biezacy = MSFlexGrid1->currentIndex();
    // With no current cell the position from before is kept. Otherwise the first grid row becomes
    // wiersz 1, while the column keeps its number from 0.
    if (biezacy.isValid()) {
        a.wiersz = biezacy.row() + 1;
        a.kolumna = biezacy.column();
    }
}

// The reverse of zbierz: everything visible is set again from arkusz_. Text typed since the last
// zbierz is lost here, so the handlers collect first.
void frmWynagrodzeniaProwizje::pokaz() {
    const ArkuszWynagrodzen& a = arkusz_;
    Frame1->setTitle(a.Frame1);
    Frame2->setTitle(a.Frame2);
    txtRok->setText(a.txtRok);
    cmbMiesiac->setCurrentText(a.cmbMiesiac);
    lbDataM->setText(a.lbDataM);
    // The number of items decides whether the list is filled again. The text is set afterwards,
    // because clearing and filling change it.
    if (CmbMagazyny->count() != a.CmbMagazynyLista.size()) {
        CmbMagazyny->clear();
        CmbMagazyny->addItems(a.CmbMagazynyLista);
    }
    CmbMagazyny->setCurrentText(a.CmbMagazyny);
    if (cmbSciezkaDoOdzialow->count() != a.cmbSciezkaDoOdzialow.size()) {
        cmbSciezkaDoOdzialow->clear();
        cmbSciezkaDoOdzialow->addItems(a.cmbSciezkaDoOdzialow);
        // Filling an empty combo box makes its first item current, which would look like a chosen
        // branch; -1 takes that back.
        cmbSciezkaDoOdzialow->setCurrentIndex(-1);
    }
    // A valid branch is set by index, so that the next zbierz finds the same index and text again.
    // Otherwise only the text is set, which in an editable box does not move the index; the
    // comparison in zbierz allows for that.
    if (a.wybranyOddzial >= 0 && a.wybranyOddzial < cmbSciezkaDoOdzialow->count())
        cmbSciezkaDoOdzialow->setCurrentIndex(a.wybranyOddzial);
    else
        cmbSciezkaDoOdzialow->setCurrentText(a.cmbSciezkaDoOdzialowTekst);
    for (std::size_t i = 0; i < 3; ++i) {
        // An empty name leaves the caption as it is, so the "Oddział I" kind of caption from the
        // constructor stays until a name is known.
        if (!a.NazwaOddzialu[i].isEmpty()) etykietyOddzialow[i]->setText(a.NazwaOddzialu[i]);
        txtZysk[i]->setText(a.txtZysk[i]);
        txtKoszty[i]->setText(a.txtKoszty[i]);
        txtZyskNetto[i]->setText(a.txtZyskNetto[i]);
        txtUdzial[i]->setText(a.txtUdzial[i]);
        txtProwizja[i]->setText(a.txtProwizja[i]);
    }
    // The clamp keeps the array index in range: a basis of 0 is shown as option 1, and 5 as option
    // 3. The value in arkusz_ itself is not changed here.
    opcje[static_cast<std::size_t>(std::clamp(a.podstawa, 1, 3) - 1)]->setChecked(true);
    Label12->setText(a.Label12);
    Label13->setText(a.Label13);
    Label14->setText(a.Label14);
    Label2->setText(a.Label2);
    txtZyskRazem->setText(a.txtZyskRazem);
    txtRazemKoszty->setText(a.txtRazemKoszty);
    txtZyskNettoRazem->setText(a.txtZyskNettoRazem);
    txtSredniUdzial->setText(a.txtSredniUdzial);
    txtRazemProwizja->setText(a.txtRazemProwizja);
    for (std::size_t i = 0; i < etykiety.size(); ++i) etykiety[i]->setText(a.etykiety[i]);

    // The headings depend on the sheet, so they are made anew each time; the model deletes the
    // items they replace.
    const auto naglowki = NaglowkiWynagrodzen(a);
    for (int k = 0; k < KolumnyArkuszaWynagrodzen; ++k)
        model_->setHorizontalHeaderItem(k, Naglowek(naglowki[static_cast<std::size_t>(k)]));
    const int wierszy = static_cast<int>(a.wiersze.size());
    // Drops surplus rows or adds empty ones. Added rows have no items yet, so item() below returns
    // null for them and a new item is set; items of the other rows are reused.
    model_->setRowCount(wierszy);
    for (int r = 0; r < wierszy; ++r) {
        const WierszWynagrodzen& w = a.wiersze[static_cast<std::size_t>(r)];
        for (int k = 0; k < KolumnyArkuszaWynagrodzen; ++k) {
            QStandardItem* c = model_->item(r, k);
            if (!c) {
                c = new QStandardItem;
                model_->setItem(r, k, c);
            }
            c->setText(w[k]);
            c->setTextAlignment(k == 1 || k == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // Only columns 1 and 2 of a marked row are bold red. Weight and colour are set for
            // every cell in both cases, because a reused item may still carry the look of the row
            // shown there before.
            const bool wyroznij = w.wyrozniony && (k == 1 || k == 2);
            QFont f = c->font();
            f.setBold(wyroznij);
            c->setFont(f);
            c->setForeground(wyroznij ? QColor(255, 0, 0) : QColor(0, 0, 0));
        }
    }
    // Done last, when the rows exist. A row outside 1 to wierszy, for example after the last one
    // was removed or when the sheet is empty, leaves the current cell to the view. A real move
    // fires currentChanged and so reaches zaznaczWiersz.
    if (a.wiersz >= 1 && a.wiersz <= wierszy)
        MSFlexGrid1->setCurrentIndex(model_->index(a.wiersz - 1, std::clamp(a.kolumna, 0, KolumnyArkuszaWynagrodzen - 1)));
}

// On a real click the button is already checked, so zbierz has stored the new basis before
// WybierzPodstaweWynagrodzen gets it as an argument; the earlier one can no longer be read from
// arkusz_.
void frmWynagrodzeniaProwizje::Option_Click(int podstawa) {
    zbierz();
    WybierzPodstaweWynagrodzen(arkusz_, podstawa);
    pokaz();
}

void frmWynagrodzeniaProwizje::MSFlexGrid1_Click(int wiersz, int kolumna) {
    zbierz();
    // The screen is redrawn only when the call returns true; otherwise the boxes and the grid stay
    // as they are.
    if (ZmienKomorkeWynagrodzen(arkusz_, wiersz, kolumna, uslugi_.dialogs)) pokaz();
}

// The core call gets no row as an argument; the grid's current cell reaches it through wiersz and
// kolumna, which zbierz has just set.
void frmWynagrodzeniaProwizje::cmdUsunOsobe_Click() {
    zbierz();
    if (UsunOsobeZArkusza(arkusz_, uslugi_.dialogs)) pokaz();
}

void frmWynagrodzeniaProwizje::cmdZapisz_Click() {
    zbierz();
    // No pokaz follows, so the screen keeps what the user sees at the moment of saving.
    ZapiszArkuszWynagrodzen(arkusz_, stan_, uslugi_.dialogs);
}

void frmWynagrodzeniaProwizje::CmdPobierzMmiesiac_Click() {
    zbierz();
    PobierzMiesiacArkusza(arkusz_, stan_, uslugi_.dialogs);
    // Runs whatever the outcome, as the call's result is not looked at here: the screen shows
    // arkusz_ as the call left it.
    pokaz();
}

void frmWynagrodzeniaProwizje::cmdStawkiP_Click() {
    zbierz();
    if (PobierzStawkiZMiesiaca(arkusz_, stan_, uslugi_.dialogs)) pokaz();
}

void frmWynagrodzeniaProwizje::cmdPrzelicz_Click() {
    zbierz();
    if (PrzeliczArkusz(arkusz_, uslugi_.dialogs)) pokaz();
}

void frmWynagrodzeniaProwizje::cmdSumaWynagrodzen_Click() {
    // Takes the year straight from the box, with no need for zbierz. The function may be left
    // empty when the window is made, and calling an empty std::function throws, so the button then
    // does nothing.
    if (okna_.otworzSumeWynagrodzen) okna_.otworzSumeWynagrodzen(txtRok->text());
}

// Closes without saving or asking; what is only in arkusz_ goes with the window.
void frmWynagrodzeniaProwizje::cmdKoniec_Click() { close(); }

void frmWynagrodzeniaProwizje::cmdDaneF1_Click() {
    // Also settles wybranyOddzial and the path text, so the call sees the folder that is in the
    // box now.
    zbierz();
    if (PobierzDaneOddzialu(arkusz_, stan_, uslugi_.dialogs)) pokaz();
}

void frmWynagrodzeniaProwizje::cmdPobierzDanePlac_Click() {
    zbierz();
    if (!PobierzDanePlacDoArkusza(arkusz_, stan_, uslugi_.dialogs)) return;
    // Set before pokaz, because pokaz can move the current cell, and zaznaczWiersz would still
    // mark the row if it found mode 1. When the call fails, the mode and the screen both stay as
    // they were.
    stan_.tryby.TrybOtwarcia = 0;
    pokaz();
}

void frmWynagrodzeniaProwizje::cmdDoListyPlac_Click() {
    zbierz();
    WstawPremieDoPlac(arkusz_, stan_, uslugi_.dialogs);
}

void frmWynagrodzeniaProwizje::cmdDoPaczki_Click() {
    zbierz();
    const WynikPrzelewow w =
        PrzelewyWynagrodzen(arkusz_, stan_, uslugi_.folderPrzelewow, uslugi_.clock, uslugi_.dialogs);
    // If nothing was written, the caption and the screen stay unchanged.
    if (!w.zapisano) return;
    // The folder path takes the place of the commission basis caption in Frame1. It goes into
    // arkusz_ and not straight into the label, since pokaz would overwrite the label. On Windows
    // "C:/a/b" is shown as "C:\a\b".
    arkusz_.Label2 = QDir::toNativeSeparators(w.folderPaczki);
    pokaz();
}

void frmWynagrodzeniaProwizje::cmdWynagrodzeniaRoczne_Click() {
    zbierz();
    if (!WynagrodzeniaRoczne(arkusz_, stan_, uslugi_.dialogs)) return;
    // Set before pokaz, so that a current cell moved by pokaz is already marked and recorded by
    // zaznaczWiersz. From then on each move in the grid does the same while the mode stays 1.
    stan_.tryby.TrybOtwarcia = 1;
    pokaz();
}

void frmWynagrodzeniaProwizje::cmdDrukuj_Click() {
    // The printout is made from arkusz_, so what was typed last has to be collected first.
    zbierz();
    DrukujWynagrodzenia(arkusz_, stan_, uslugi_);
}

void frmWynagrodzeniaProwizje::zaznaczWiersz(const QModelIndex& biezacy) {
    // Outside mode 1 the shared grid position in stan_ is left untouched. An invalid index comes
    // when the grid loses its current cell, for example when its rows are removed.
    if (stan_.tryby.TrybOtwarcia != 1 || !biezacy.isValid()) return;
    stan_.siatka.WierszSiatki = biezacy.row() + 1;
    stan_.siatka.KolumnaSiatki = biezacy.column();
    stan_.siatka.ZnacznikKlawisza = 0;
    // The smaller column has to come first, since a selection range runs from its top left to its
    // bottom right cell. If RazemProwizja is 11, a cell in column 3 gives 3 to 11, and a cell to
    // the right of it gives 11 to that column.
    const int od = std::min(biezacy.column(), static_cast<int>(KolumnaWynagrodzen::RazemProwizja));
    const int do_ = std::max(biezacy.column(), static_cast<int>(KolumnaWynagrodzen::RazemProwizja));
    QPalette p = MSFlexGrid1->palette();
    p.setColor(QPalette::Highlight, QColor(0, 255, 0));
    MSFlexGrid1->setPalette(p);
    // Selecting through the selection model allows a range although the grid is set to
    // SingleSelection, which limits only what the user selects. The current cell does not move, so
    // currentChanged is not fired again.
    MSFlexGrid1->selectionModel()->select(
        QItemSelection(model_->index(biezacy.row(), od), model_->index(biezacy.row(), do_)),
        QItemSelectionModel::ClearAndSelect);
}
