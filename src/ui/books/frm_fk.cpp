/*
 * Builds the monthly journal window and fills it from the result of OtworzDziennikFK. The
 * constructor runs zbuduj(), which creates the controls, and then Form_Load(), which puts the
 * opened journal, its totals and the chart of accounts into them, so that order is fixed. The
 * result stays in wynik_: the grid model is created over wynik_.model, and WczytajDziennikFK()
 * reads the journal again into the same object before it resets the grid and rewrites the totals.
 * Summary labels are found by name through etykiety_, so the names in zbuduj() and pokazEtykiety()
 * have to agree.
 */
#include "ui/books/frm_fk.h"

#include "core/common/app_state.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

// Table model over the journal rows. Cell text is taken from the rows at each call and nothing is
// cached, so whoever changes the rows has to call odswiez() afterwards. The headings come by value
// and are moved in.
ModelSiatkiDziennikaFK::ModelSiatkiDziennikaFK(const ModelDziennikaFK& model,
                                               std::array<QString, kKolumnyDziennikaFK> naglowki, QObject* rodzic)
    : QAbstractTableModel(rodzic), model_(model), naglowki_(std::move(naglowki)) {}

// A table has no child rows, so a valid parent gives 0; otherwise a view could take each cell for
// a branch with the same rows below it.
int ModelSiatkiDziennikaFK::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(model_.wiersze.size());
}
int ModelSiatkiDziennikaFK::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : kKolumnyDziennikaFK;
}
// Answers the display role alone, so font, colour and alignment stay at the view's defaults. The
// index must lie inside the current rows and columns, as the indexes from an attached view do.
QVariant ModelSiatkiDziennikaFK::data(const QModelIndex& i, int rola) const {
    if (rola != Qt::DisplayRole) return {};
    return model_.wiersze[static_cast<std::size_t>(i.row())].komorka(i.column());
}
// The vertical header and sections out of range go to the base class, which numbers sections from
// 1. Model row 0 is thus headed 1, the same number that MSFlexGrid12_Click() gets for it.
QVariant ModelSiatkiDziennikaFK::headerData(int s, Qt::Orientation o, int rola) const {
    if (o == Qt::Horizontal && rola == Qt::DisplayRole && s >= 0 && s < kKolumnyDziennikaFK) return naglowki_[s];
    return QAbstractTableModel::headerData(s, o, rola);
}
// The rows have already changed when this is called, so nothing stands between the two calls: they
// make views ask for the row count and the cells anew. A reset also drops the selection and the
// current cell.
void ModelSiatkiDziennikaFK::odswiez() {
    beginResetModel();
    endResetModel();
}

frmFK::frmFK(AppState& stan, Uslugi& uslugi, OknaFK okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmFK"));
    setWindowTitle(QStringLiteral("Księga Finansowa FK "));
    // Closing destroys the object, so the window has to be created with new, and a pointer to it
    // must not be used after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    zbuduj();
    Form_Load();
}

void frmFK::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    glowny->setSpacing(3);
    menu_ = new QMenuBar(this);
    menu_->setObjectName(QStringLiteral("menuFK"));
    glowny->setMenuBar(menu_);
    // An entry opens its window through the registry; one whose window is not built yet stays disabled.
    const auto wpis = [this](QMenu* m, const char* nazwa, const QString& tekst, const QString& okno) {
        QAction* a = m->addAction(tekst);
        a->setObjectName(QString::fromUtf8(nazwa));
        // An entry is enabled if its window name is not empty and the registry reports the window.
        // "mnuZamkniecie" is given an empty name, so it stays disabled whatever the registry says.
        // okna_.dostepne is tested before the call, so an unset function also leaves the entry
        // disabled. The answer is taken once, while the menu is built.
        const bool jest = !okno.isEmpty() && okna_.dostepne && okna_.dostepne(okno);
        a->setEnabled(jest);
        // okno is captured by value because the action outlives this call. okna_.otworz is called
        // without a test, so a registry that sets dostepne has to set otworz too.
        if (jest) connect(a, &QAction::triggered, this, [this, okno] { okna_.otworz(okno); });
        return a;
    };
    // The same rule for entries that sit directly on the menu bar. Both callers pass a window
    // name, so there is no test for an empty one.
    const auto glowne = [&](const char* nazwa, const QString& tekst, const QString& okno) {
        QAction* a = menu_->addAction(tekst);
        a->setObjectName(QString::fromUtf8(nazwa));
        const bool jest = okna_.dostepne && okna_.dostepne(okno);
        a->setEnabled(jest);
        if (jest) connect(a, &QAction::triggered, this, [this, okno] { okna_.otworz(okno); });
    };
    QMenu* operacje = menu_->addMenu(QStringLiteral("&Operacje"));
    operacje->setObjectName(QStringLiteral("mnuOperacje"));
    wpis(operacje, "mnuZamkniecie", QStringLiteral("&Zamkniecie miesiąca"), {});
    wpis(operacje, "mnuDrukZakupow", QStringLiteral("Druk &zakupów VAT"), {});
    wpis(operacje, "mnuDrukSprzedazy", QStringLiteral("Druk &sprzedaży VAT"), {});
    wpis(operacje, "mnuDrukKsiazki", QStringLiteral("Druk &ksiażki przychodów-rozchodów"), {});
    wpis(operacje, "mnuRozliczenieMiesieczne", QStringLiteral("Druk &rozliczenia miesięcznego"), {});
    wpis(operacje, "mnuDrukStornoRU", QStringLiteral("Druk &storno RU"), QStringLiteral("frmPodgladStorno"));
    QMenu* plan = menu_->addMenu(QStringLiteral("&Plan kont"));
    plan->setObjectName(QStringLiteral("mnuPlanKont"));
    wpis(plan, "mnuPrzegladPlanuKont", QStringLiteral("&Aktualny plan kont - podląd"), QStringLiteral("frmPrzegladPlanuKont"));
    wpis(plan, "mnuWyborPlanuKont", QStringLiteral("&Wybór planu kont"), QStringLiteral("frmWyborPlanuKont"));
    glowne("mnuAnaliza", QStringLiteral("&Analiza przychodów i rozchodów"), QStringLiteral("frmAnaliza"));
    glowne("mnuNumerator", QStringLiteral("&Numerator pozycji"), QStringLiteral("frmNumeracjaK"));
    QMenu* wspolne = menu_->addMenu(QStringLiteral("&Koszty wspólne "));
    wspolne->setObjectName(QStringLiteral("mnuKosztyWspolne"));
    wpis(wspolne, "mnuWykazKosztowWspolnych", QStringLiteral("&Wykaz kosztów wspólnych"),
         QStringLiteral("frmPodgladKosztowWspolnych"));
    wpis(wspolne, "mnuZestawienieKosztowWspolnych", QStringLiteral("&Zestawienie roczne kosztów wspólnych"),
         QStringLiteral("frmZestawienieKosztowWspolnych"));
    QMenu* pomoc = menu_->addMenu(QStringLiteral("&Pomoc"));
    pomoc->setObjectName(QStringLiteral("mnuPomoc"));

    // The period, the counts, the warehouses and the proportion.
    auto* gora = new QHBoxLayout;
    txtMM = Kontrolka<QLineEdit>(this, "txtMM");
    txtRRRR = Kontrolka<QLineEdit>(this, "txtRRRR");
    txtMM->setMaximumWidth(40);
    txtRRRR->setMaximumWidth(60);
    CmbMagazyny = Kontrolka<QComboBox>(this, "CmbMagazyny");
    CmbMagazyny->setEditable(true);
    // An editable box can show text that is not among its items, so this serves as a caption while
    // the list is still empty.
    CmbMagazyny->setEditText(QStringLiteral("Magazyny "));
    CmbMagazyny->setMinimumWidth(200);
    lbIloscSprzedazy = Kontrolka<QLabel>(this, "lbIloscSprzedazy");
    lbIloscZakupow = Kontrolka<QLabel>(this, "lbIloscZakupow");
    LbIosclNot = Kontrolka<QLabel>(this, "LbIosclNot");
    txtWskaznikProporcji = Kontrolka<QLineEdit>(this, "txtWskaznikProporcji");
    txtWskaznikProporcji->setMaximumWidth(70);
    gora->addWidget(Napis(this, QStringLiteral("Miesiąc"), txtMM));
    gora->addWidget(txtMM);
    gora->addWidget(Napis(this, QStringLiteral("Rok"), txtRRRR));
    gora->addWidget(txtRRRR);
    gora->addWidget(CmbMagazyny);
    gora->addWidget(Napis(this, QStringLiteral("Sprzedaż nr")));
    gora->addWidget(lbIloscSprzedazy);
    gora->addWidget(Napis(this, QStringLiteral("Zakupy nr")));
    gora->addWidget(lbIloscZakupow);
    gora->addWidget(Napis(this, QStringLiteral("Noty nr")));
    gora->addWidget(LbIosclNot);
    gora->addWidget(Napis(this, QStringLiteral("WskProp"), txtWskaznikProporcji));
    gora->addWidget(txtWskaznikProporcji);
    gora->addStretch();
    glowny->addLayout(gora);

    MSFlexGrid12 = Kontrolka<SiatkaSystemu>(this, "MSFlexGrid12");
    MSFlexGrid12->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid12->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid12->verticalHeader()->setDefaultSectionSize(MSFlexGrid12->fontMetrics().height() + 4);
    MSFlexGrid12->setMinimumHeight(200);
    MSFlexGrid12->setAccessibleName(QStringLiteral("Dziennik miesiąca"));
    glowny->addWidget(MSFlexGrid12, 1);
    // clicked belongs to the view itself, so it can be connected before Form_Load() attaches the
    // model. The handler gets the row counted from 1.
    connect(MSFlexGrid12, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1); });

    // The month summary: each label to the right of its caption.
    auto* podsumowanie = new QGridLayout;
    podsumowanie->setVerticalSpacing(1);
    const std::pair<const char*, const char*> etykiety[] = {
        {"lbRazemNettoPrzychod", "1.Przychód Net"}, {"lbRazemVatSprzedazy", "2.Vat Przych."},
        {"LbRazemPrzychodBrutto", "3.Przychod Brutt"}, {"lbRazemZakupyNetto", "4.Zakup netto"},
        {"LbVatZakupow", "5.VAT zakupów"}, {"LbRazemZakupBrutto", "6.Zakup Brutto"},
        {"lbRazemKosztyNetto", "7.Koszty netto"}, {"LbVatKosztow", "8.VAT Koszt."},
        {"lBRazemKosztyBrutto", "9.Koszt. Brutto"}, {"LbRazemZakupyiKoszty", "10.Razem Zak +Koszt"},
        {"LbVatZakupowIkosztow", "11.Razem VatZak+Koszt"}, {"LbRazemBruttoZakupowiKosztow", "12.Razem Zak+Koszt"},
        {"LbZyskBrutto", "Zysk netto"}, {"lbRazemRoznica", "Róznica Vat"}, {"LbMarza", "Marża mies"},
        {"lbPrzychodZwolniony", "Przychód Zwol"}, {"lbKosztWspolny", "Koszt wspólny"},
        {"lbVatWspolny", "VAT wspolny"}, {"LbKwotaZmniejszeniaVAT", "ZmniejVatWsp"}};
    int i = 0;
    for (const auto& [nazwa, podpis] : etykiety) {
        QLabel* l = Kontrolka<QLabel>(this, nazwa);
        l->setMinimumWidth(95);
        etykiety_[QString::fromUtf8(nazwa)] = l;
        QLabel* p = Napis(this, QString::fromUtf8(podpis));
        // "Zysk netto" is the caption of LbZyskNetto.
        if (QByteArrayView(nazwa) == "LbZyskBrutto") p->setObjectName(QStringLiteral("LbZyskNetto"));
        // Pairs run down four rows and then move right by two columns. Entry 13, "lbRazemRoznica",
        // goes to row 13 % 4 = 1, with its caption in column 13 / 4 * 2 = 6 and its value in
        // column 7.
        podsumowanie->addWidget(p, i % 4, (i / 4) * 2);
        podsumowanie->addWidget(l, i % 4, (i / 4) * 2 + 1);
        ++i;
    }
    // The last entry, number 18, ends in column 9. Column 10 is empty and takes the spare width,
    // which keeps the captions beside their values.
    podsumowanie->setColumnStretch(10, 1);
    glowny->addLayout(podsumowanie);

    // The entry frame and the chart of accounts.
    auto* dol = new QHBoxLayout;
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Pozycja nr"));
    auto* f = new QGridLayout(Frame1);
    f->setVerticalSpacing(2);
    cmbDzien = Kontrolka<QComboBox>(Frame1, "cmbDzien");
    cmbDzien->setEditable(true);
    // Pads to two digits: day 7 becomes "07" and day 31 stays "31".
    for (int d = 1; d <= 31; ++d) cmbDzien->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    cmbDzien->setMaximumWidth(60);
    txtNrFaktury = Kontrolka<QLineEdit>(Frame1, "txtNrFaktury");
    cmbRodzajTR = Kontrolka<QComboBox>(Frame1, "cmbRodzajTR");
    cmbRodzajTR->addItems({QStringLiteral("Przychody"), QStringLiteral("Pozostałe przychody"), QStringLiteral("Zakupy"),
                           QStringLiteral("Koszty uboczne Zak."), QStringLiteral("Koszty repr. i reklamy"),
                           QStringLiteral("Wynagrodzenia"), QStringLiteral("Pozostałe wydatki"),
                           QStringLiteral("RAPORT FISKALNY")});
    // Adding items to an empty box makes the first one current; -1 clears that, so no kind is
    // chosen in advance.
    cmbRodzajTR->setCurrentIndex(-1);
    cmbFirma = Kontrolka<QComboBox>(Frame1, "cmbFirma");
    cmbFirma->setEditable(true);
    cmbFirma->setMinimumWidth(220);
    const auto pole = [&](const char* nazwa, int szer = 0) {
        QLineEdit* e = Kontrolka<QLineEdit>(Frame1, nazwa);
        if (szer) e->setMaximumWidth(szer);
        return e;
    };
    txtKod = pole("txtKod", 70);
    txtMiejscowosc = pole("txtMiejscowosc");
    txtUlica = pole("txtUlica");
    txtNrDomu = pole("txtNrDomu", 50);
    txtLokal = pole("txtLokal", 40);
    txtNIP = pole("txtNIP");
    txtUwagi = pole("txtUwagi");
    txtDataOtrzymania = pole("txtDataOtrzymania", 100);
    // The calendar is a child of the window and sits in no layout, so it takes no space and is not
    // clipped to Frame1.
    auto* kalendarz = Kontrolka<QCalendarWidget>(this, "MonthView1");
    kalendarz->hide();
    int w = 0;
    f->addWidget(Napis(Frame1, QStringLiteral("Dzień"), cmbDzien), w, 0);
    f->addWidget(cmbDzien, w, 1);
    f->addWidget(Napis(Frame1, QStringLiteral("Nr dokumentu"), txtNrFaktury), w, 2);
    f->addWidget(txtNrFaktury, w, 3);
    f->addWidget(Napis(Frame1, QStringLiteral("Rodzaj"), cmbRodzajTR), w, 4);
    f->addWidget(cmbRodzajTR, w, 5, 1, 3);
    ++w;
    f->addWidget(Napis(Frame1, QStringLiteral("Firma"), cmbFirma), w, 0);
    f->addWidget(cmbFirma, w, 1, 1, 3);
    f->addWidget(Napis(Frame1, QStringLiteral("NIP"), txtNIP), w, 4);
    f->addWidget(txtNIP, w, 5, 1, 3);
    ++w;
    auto* adres = new QHBoxLayout;
    for (auto [n, e] : {std::pair{"Kod", txtKod}, {"Miejscowość", txtMiejscowosc}, {"Ulica", txtUlica},
                        {"Nr", txtNrDomu}, {"Lok.", txtLokal}}) {
        adres->addWidget(Napis(Frame1, QString::fromUtf8(n), e));
        adres->addWidget(e);
    }
    f->addLayout(adres, w, 0, 1, 8);
    ++w;
    f->addWidget(Napis(Frame1, QStringLiteral("Uwagi"), txtUwagi), w, 0);
    f->addWidget(txtUwagi, w, 1, 1, 3);
    f->addWidget(Napis(Frame1, QStringLiteral("Data otrz."), txtDataOtrzymania), w, 4);
    f->addWidget(txtDataOtrzymania, w, 5);
    ++w;
    // The seven amounts.
    auto* kwoty = new QGridLayout;
    const std::pair<const char*, const char*> pola[] = {
        {"txtPrzychody", "Przychody"}, {"txtPozostalePrzychody", "Poz. przych."}, {"txtZakupy", "Zakupy"},
        {"txtKosztyUboczneZakupu", "Koszty ub."}, {"txtKosztyReklamy", "Reklama"}, {"txtWynagrodzenia", "Wynagr."},
        {"txtPozostaleKoszty", "Poz. wydatki"}};
    int k = 0;
    QLineEdit* pierwszaKwota = nullptr;
    for (const auto& [nazwa, podpis] : pola) {
        QLineEdit* e = pole(nazwa, 90);
        if (!pierwszaKwota) pierwszaKwota = e;
        kwoty->addWidget(Napis(Frame1, QString::fromUtf8(podpis), e), 0, k);
        kwoty->addWidget(e, 1, k);
        ++k;
    }
    f->addLayout(kwoty, w, 0, 1, 8);
    ++w;
    // The six rate rows in two columns, the VAT of each row on the right.
    auto* stawki = new QGridLayout;
    stawki->setVerticalSpacing(1);
    stawki->addWidget(Napis(Frame1, QStringLiteral("Przych i Zakup")), 0, 1);
    stawki->addWidget(Napis(Frame1, QStringLiteral("Pozostałe")), 0, 2);
    stawki->addWidget(Napis(Frame1, QStringLiteral("VAT")), 0, 3);
    Label9 = Kontrolka<QLabel>(Frame1, "Label9");
    Label10 = Kontrolka<QLabel>(Frame1, "Label10", QStringLiteral("22%"));
    Label11 = Kontrolka<QLabel>(Frame1, "Label11");
    Label12 = Kontrolka<QLabel>(Frame1, "Label12");
    Label13 = Kontrolka<QLabel>(Frame1, "Label13");
    Label14 = Kontrolka<QLabel>(Frame1, "Label14", QStringLiteral("zw"));
    // One entry per row: the caption label, the names of two amount fields and the name of the VAT
    // label. nullptr marks a row without a VAT label, as in the last two. The field names do not
    // tell the rate: txt12 stands beside Label10, created as "22%", and Form_Load() replaces the
    // captions with the texts of the opened journal.
    const struct {
        QLabel* podpis;
        const char *pierwsza, *druga, *vat;
    } rzedy[] = {{Label9, "txt22", "txtK22", "lb22"}, {Label10, "txt12", "txtK12", "lb12"},
                 {Label11, "txt7", "txtK7", "lb7"},   {Label12, "txt3", "txtK3", "lb3"},
                 {Label13, "txt0", "txtK0", nullptr}, {Label14, "txtZw", "txtKzW", nullptr}};
    // Row 0 holds the column headings. After the six rows r is 7, which is where the totals go.
    int r = 1;
    for (const auto& rz : rzedy) {
        stawki->addWidget(rz.podpis, r, 0);
        stawki->addWidget(pole(rz.pierwsza, 90), r, 1);
        stawki->addWidget(pole(rz.druga, 90), r, 2);
        if (rz.vat) stawki->addWidget(Kontrolka<QLabel>(Frame1, rz.vat), r, 3);
        ++r;
    }
    stawki->addWidget(Napis(Frame1, QStringLiteral("Razem")), r, 0);
    stawki->addWidget(Kontrolka<QLabel>(Frame1, "LbRazemVATNetto"), r, 1);
    stawki->addWidget(Kontrolka<QLabel>(Frame1, "lbRazemNettoKoszty"), r, 2);
    stawki->addWidget(Kontrolka<QLabel>(Frame1, "lbVATWartosc"), r, 3);
    // The rates take columns 0 to 3 and the right-hand block takes columns 4 to 7 of the same row,
    // so w is not advanced between them.
    f->addLayout(stawki, w, 0, 1, 4);
    // The car share, the account, the payer and the cost qualification.
    auto* prawa = new QGridLayout;
    txt50 = pole("txt50", 50);
    txt50->setText(QStringLiteral("100"));
    txtKontoF = pole("txtKontoF", 120);
    txtRazemNetto = pole("txtRazemNetto", 100);
    prawa->addWidget(Napis(Frame1, QStringLiteral("% VAT"), txt50), 0, 0);
    prawa->addWidget(txt50, 0, 1);
    prawa->addWidget(Napis(Frame1, QStringLiteral("Konto"), txtKontoF), 1, 0);
    prawa->addWidget(txtKontoF, 1, 1);
    prawa->addWidget(Napis(Frame1, QStringLiteral("Netto"), txtRazemNetto), 2, 0);
    prawa->addWidget(txtRazemNetto, 2, 1);
    // Radio buttons exclude each other within one parent. Each set has its own group box, so
    // choosing "Tak" or "Nie" does not clear the cost qualification.
    auto* platnik = Kontrolka<QGroupBox>(Frame1, "FramePlatnikVat", QStringLiteral("Płatnik Vat"));
    auto* pl = new QHBoxLayout(platnik);
    Option1 = Kontrolka<QRadioButton>(platnik, "Option1", QStringLiteral("Tak"));
    Option2 = Kontrolka<QRadioButton>(platnik, "Option2", QStringLiteral("Nie"));
    pl->addWidget(Option1);
    pl->addWidget(Option2);
    prawa->addWidget(platnik, 3, 0, 1, 2);
    auto* kwal = Kontrolka<QGroupBox>(Frame1, "FrameKwalifikacja", QStringLiteral("K&walifikacja kosztów i wydatków"));
    auto* kw = new QVBoxLayout(kwal);
    OpOpodatkowane = Kontrolka<QRadioButton>(kwal, "OpOpodatkowane", QStringLiteral("Opodatkowane"));
    OpWspolne = Kontrolka<QRadioButton>(kwal, "OpWspolne", QStringLiteral("Wspólne"));
    OpZwolnione = Kontrolka<QRadioButton>(kwal, "OpZwolnione", QStringLiteral("Zwolnione"));
    kw->addWidget(OpOpodatkowane);
    kw->addWidget(OpWspolne);
    kw->addWidget(OpZwolnione);
    prawa->addWidget(kwal, 4, 0, 1, 2);
    f->addLayout(prawa, w, 4, 1, 4);
    new KalendarzPola(txtDataOtrzymania, kalendarz, pierwszaKwota);
    dol->addWidget(Frame1);

    MSFlexGrid1 = Kontrolka<SiatkaSystemu>(this, "MSFlexGrid1");
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Plan kont"));
    // Starts with sixteen columns and no rows; Form_Load() appends the accounts. Column 2 is the
    // one copied into txtKontoF.
    plan_ = new QStandardItemModel(0, 16, this);
    for (int c = 0; c < 16; ++c)
        plan_->setHorizontalHeaderItem(c, new QStandardItem(NaglowkiPlanuKontFK[static_cast<std::size_t>(c)].toString()));
    // Setting a model gives the view a new selection model, the one Form_Load() connects to.
    // Another setModel() after that would leave the connection behind.
    MSFlexGrid1->setModel(plan_);
    dol->addWidget(MSFlexGrid1, 1);
    glowny->addLayout(dol);

    // The buttons; entering, editing, deleting and the sort come with their own handlers.
    auto* przyciski = new QHBoxLayout;
    CmdDopisz = Kontrolka<QPushButton>(this, "CmdDopisz", QStringLiteral("1.&Dopisz pozycje"));
    CmdEdytujPozycje = Kontrolka<QPushButton>(this, "CmdEdytujPozycje", QStringLiteral("&Edytuj pozycje"));
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    CmdSortuj = Kontrolka<QPushButton>(this, "CmdSortuj", QStringLiteral("3.S&Ortuj i zapisz do pliku"));
    CmdZapiszZmiany = Kontrolka<QPushButton>(this, "CmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {CmdDopisz, CmdEdytujPozycje, cmdUsunPozycje, CmdSortuj}) {
        b->setEnabled(false);
        przyciski->addWidget(b);
    }
    CmdZapiszZmiany->hide();
    przyciski->addWidget(CmdZapiszZmiany);
    przyciski->addStretch();
    przyciski->addWidget(CmdKoniec);
    glowny->addLayout(przyciski);
    connect(CmdKoniec, &QPushButton::clicked, this, &frmFK::CmdKoniec_Click);
}

void frmFK::Form_Load() {
    wynik_ = OtworzDziennikFK(stan_, uslugi_.dialogs);
    const WynikOtwarciaFK& w = wynik_;
    setWindowTitle(w.caption);
    Label9->setText(w.Label9);
    Label10->setText(w.Label10);
    Label11->setText(w.Label11);
    Label12->setText(w.Label12);
    Label13->setText(w.Label13);
    Label14->setText(w.Label14);
    txtMM->setText(w.txtMM);
    txtRRRR->setText(w.txtRRRR);
    cmbDzien->setEditText(w.cmbDzien);
    // Values that the opening did not deliver are skipped, here and below, and the control keeps
    // the state zbuduj() gave it.
    if (w.txtWskaznikProporcji) txtWskaznikProporcji->setText(*w.txtWskaznikProporcji);
    if (w.OpOpodatkowane) OpOpodatkowane->setChecked(true);
    if (w.lbIloscSprzedazy) lbIloscSprzedazy->setText(*w.lbIloscSprzedazy);
    if (w.lbIloscZakupow) lbIloscZakupow->setText(*w.lbIloscZakupow);
    CmbMagazyny->addItems(w.magazyny);
    // Filling the empty list makes its first warehouse current and replaces the edit text, so the
    // delivered one is written after addItems().
    if (w.magazyn) CmbMagazyny->setEditText(*w.magazyn);
    siatka_ = new ModelSiatkiDziennikaFK(wynik_.model, w.naglowki, this);
    MSFlexGrid12->setModel(siatka_);
    // Needs the model in place: without one the header has no columns to size.
    SzerokosciKolumn(MSFlexGrid12, [](int k) { return SzerokosciDziennikaFK[static_cast<std::size_t>(k)]; }, 200);
    // gornyWiersz counts from 1, and 0 means no scrolling: a value of 25 puts model row 24 at the
    // top.
    if (w.gornyWiersz > 0) MSFlexGrid12->scrollTo(siatka_->index(w.gornyWiersz - 1, 0), QAbstractItemView::PositionAtTop);
    if (w.etykiety) pokazEtykiety(*w.etykiety);
    for (const QStringList& konto : w.planKont) {
        QList<QStandardItem*> wiersz;
        for (const QString& t : konto) wiersz.append(new QStandardItem(t));
        plan_->appendRow(wiersz);
    }
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return SzerokosciPlanuKontFK[static_cast<std::size_t>(k)]; }, 200);
    // A row or column change copies the row's account number into the account box.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        // Column 2 is read whichever column became current. An invalid index, which means there is
        // no current cell, leaves the box as it was.
        if (i.isValid()) txtKontoF->setText(plan_->index(i.row(), 2).data().toString());
    });
}

// Writes the texts into the summary labels made by zbuduj(). A new figure needs an entry in both
// tables: at() throws for a name that was not registered there. The pointers refer to the fields
// of e and are used within this call.
void frmFK::pokazEtykiety(const EtykietyDziennikaFK& e) {
    const std::pair<const char*, const QString*> t[] = {
        {"lbRazemNettoPrzychod", &e.lbRazemNettoPrzychod},
        {"lbRazemVatSprzedazy", &e.lbRazemVatSprzedazy},
        {"LbRazemPrzychodBrutto", &e.LbRazemPrzychodBrutto},
        {"lbRazemZakupyNetto", &e.lbRazemZakupyNetto},
        {"LbVatZakupow", &e.LbVatZakupow},
        {"LbRazemZakupBrutto", &e.LbRazemZakupBrutto},
        {"lbRazemKosztyNetto", &e.lbRazemKosztyNetto},
        {"LbVatKosztow", &e.LbVatKosztow},
        {"lBRazemKosztyBrutto", &e.lBRazemKosztyBrutto},
        {"LbRazemZakupyiKoszty", &e.LbRazemZakupyiKoszty},
        {"LbVatZakupowIkosztow", &e.LbVatZakupowIkosztow},
        {"LbRazemBruttoZakupowiKosztow", &e.LbRazemBruttoZakupowiKosztow},
        {"LbZyskBrutto", &e.LbZyskBrutto},
        {"lbRazemRoznica", &e.lbRazemRoznica},
        {"LbMarza", &e.LbMarza},
        {"lbPrzychodZwolniony", &e.lbPrzychodZwolniony},
        {"lbKosztWspolny", &e.lbKosztWspolny},
        {"lbVatWspolny", &e.lbVatWspolny},
        {"LbKwotaZmniejszeniaVAT", &e.LbKwotaZmniejszeniaVAT}};
    for (const auto& [nazwa, tekst] : t) etykiety_.at(QString::fromUtf8(nazwa))->setText(*tekst);
}

// Reads the journal again with the file and context kept from the opening. The leading :: is
// needed because this method hides the free function of the same name, and without it the call
// would look up the method. The grid is refreshed first, then the totals.
void frmFK::WczytajDziennikFK() {
    ::WczytajDziennikFK(wynik_.model, wynik_.dziennik, wynik_.kontekst);
    siatka_->odswiez();
    // The proportion comes from the context kept in wynik_, not from the text in
    // txtWskaznikProporcji.
    pokazEtykiety(EtykietyDziennikaFKSum(wynik_.model.sumy, wynik_.kontekst.proporcja));
    // 0 means there is nothing to report. Another value is the record number quoted in the
    // message, which comes after the redraw, so the rows that were read are already in the grid.
    if (wynik_.model.rekordPrzerwania != 0)
        uslugi_.dialogs.Komunikat(QStringLiteral(" Błąd 62 - %1, pozycja %2")
                                      .arg(wynik_.dziennik.plik.nazwa())
                                      .arg(wynik_.model.rekordPrzerwania));
}

// The row is counted from 1, since the connection in zbuduj() passes row() + 1. Storing it redraws
// nothing.
void frmFK::MSFlexGrid12_Click(int wiersz) { wynik_.model.WybranyWiersz = wiersz; }

void frmFK::CmdKoniec_Click() { close(); }
