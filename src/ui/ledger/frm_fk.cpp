/*
 * Builds and runs the window of a month's ledger journal: the journal grid, the summary labels,
 * the entry frame and the chart of accounts. Form_Load puts the opened month in wynik_, whose
 * period, journal, context and model are then passed to the core functions that do the work. The
 * entry frame lives twice, in the widgets and in f_: zbierz copies the widgets into f_, handlers
 * work on f_, and pokaz writes it back. The chart likewise has its rows in plan_ for the view and
 * in planKont_ for the handlers, so both must keep the same rows in the same order.
 */
#include "ui/ledger/frm_fk.h"

#include "core/books/rozliczenie_miesieczne.h"
#include "core/common/app_state.h"
#include "core/ledger/dokument_fk.h"
#include "core/ledger/wydruk_dziennika_fk.h"
#include "core/ledger/zamkniecie_fk.h"
#include "ui/books/model_nazw_firm.h"
#include "ui/books/okno_miesiaca.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"

#include <QCalendarWidget>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// A cell of the journal's grid: its text, the pulled number in bold red.
QVariant KomorkaDziennika(const ModelDziennikaFK& model, const QModelIndex& i, int rola) {
    // A message in the middle of a rewrite may paint the grid before its reset: rows gone are shown empty.
    if (i.row() < 0 || i.row() >= static_cast<int>(model.wiersze.size())) return {};
    // The number cell of a pulled row is marked bold and red until the month is filled again.
    return KomorkaMiesiaca(model.wiersze[static_cast<std::size_t>(i.row())], i, rola, KolumnaDziennikaFK::NrFaktury);
}
}  // namespace

frmFK::frmFK(AppState& stan, Uslugi& uslugi, OknaKsiag okna, QWidget* rodzic)
    : OknoMiesiaca("frmFK", stan, uslugi, std::move(okna),
                   {&::CmdDodajPozycje_Click, &::CmdSortuj_Click, &::CmdZapiszZmiany_Click, &::cmdUsunPozycje_Click},
                   {&DrukujDziennikFK, &DrukujSprzedazFK, &DrukujZakupyFK, true}, rodzic) {
    // While the base class is being constructed, virtual calls do not reach this class's
    // overrides, so the opening starts here, once the base is complete.
    otworz();
}

void frmFK::zbuduj() {
    // An entry opens its window through the registry; one whose window is not built yet stays disabled. Under
    // the menus the period, the counts, the warehouses, the proportion and the journal's grid.
    QVBoxLayout* glowny = zbudujMiesiac(
        3, "menuFK",
        {{QStringLiteral("&Operacje"), "mnuOperacje",
          wpisyMenu({"mnuZamkniecie", "mnuDrukZakupow", "mnuDrukSprzedazy", "mnuDrukKsiazki", "mnuRozliczenieMiesieczne",
                     "mnuDrukStornoRU"})},
         {QStringLiteral("&Plan kont"), "mnuPlanKont",
          {{"mnuPrzegladPlanuKont", QStringLiteral("&Aktualny plan kont - podląd"), QStringLiteral("frmPrzegladPlanuKont")},
           {"mnuWyborPlanuKont", QStringLiteral("&Wybór planu kont"), QStringLiteral("frmWyborPlanuKont")}}},
         {{}, nullptr,
          wpisyMenu({"mnuAnaliza", "mnuNumerator"},
                    {{"mnuNumerator", QStringLiteral("&Numerator pozycji"), QStringLiteral("frmNumeracjaK")}})},
         menuKosztowWspolnych("mnuKosztyWspolne"),
         {QStringLiteral("&Pomoc"), "mnuPomoc", {}}},
        200, nullptr, 200, QStringLiteral("Dziennik miesiąca"));

    // The month summary: each label to the right of its caption.
    // "Zysk netto" is the caption of LbZyskNetto.
    using E = EtykietyDziennikaFK;
    // Each entry ties a label's object name and caption to the member of EtykietyDziennikaFK that
    // supplies its text, so a wrong pointer here shows a figure under another caption.
    QGridLayout* podsumowanie = zbudujPodsumowanie(
        EtykietySumMiesiaca<E>(
            {"1.Przychód Net", "2.Vat Przych.", "3.Przychod Brutt", "4.Zakup netto", "5.VAT zakupów", "6.Zakup Brutto",
             "7.Koszty netto", "8.VAT Koszt.", "9.Koszt. Brutto", "10.Razem Zak +Koszt", "11.Razem VatZak+Koszt",
             "12.Razem Zak+Koszt"},
            {{"LbZyskBrutto", "Zysk netto", &E::LbZyskBrutto, "LbZyskNetto"},
             {"lbRazemRoznica", "Róznica Vat", &E::lbRazemRoznica}, {"LbMarza", "Marża mies", &E::LbMarza},
             {"lbPrzychodZwolniony", "Przychód Zwol", &E::lbPrzychodZwolniony},
             {"lbKosztWspolny", "Koszt wspólny", &E::lbKosztWspolny}, {"lbVatWspolny", "VAT wspolny", &E::lbVatWspolny},
             {"LbKwotaZmniejszeniaVAT", "ZmniejVatWsp", &E::LbKwotaZmniejszeniaVAT}}),
        95, false);
    // The last column takes the spare width, which keeps the captions and figures together on the
    // left.
    podsumowanie->setColumnStretch(10, 1);
    glowny->addLayout(podsumowanie);

    // The entry frame and the chart of accounts.
    auto* dol = new QHBoxLayout;
    dol->addWidget(zbudujRamke());
    // Must follow zbudujRamke: the list copies the widget pointers, and these boxes are created
    // there.
    nazwijPola({{txtNrFaktury, &RamkaWpisuFK::txtNrFaktury}, {txtDataOtrzymania, &RamkaWpisuFK::txtDataOtrzymania},
                {txtKontoF, &RamkaWpisuFK::txtKontoF}},
               {});

    MSFlexGrid1 = Kontrolka<SiatkaSystemu>(this, "MSFlexGrid1");
    // The chart is for looking up and picking accounts, so no click or key opens an editor in a
    // cell.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Plan kont"));
    // Starts with 16 columns and no rows; Form_Load appends the accounts. NaglowkiPlanuKontFK has
    // to offer a header for each of the 16.
    plan_ = new QStandardItemModel(0, 16, this);
    for (int c = 0; c < 16; ++c)
        plan_->setHorizontalHeaderItem(c, new QStandardItem(NaglowkiPlanuKontFK[static_cast<std::size_t>(c)].toString()));
    MSFlexGrid1->setModel(plan_);
    dol->addWidget(MSFlexGrid1, 1);
    glowny->addLayout(dol);

    // The buttons of the journal.
    auto* przyciski = new QHBoxLayout;
    zbudujPrzyciskiWpisu("CmdDodajPozycje");
    cmdWeryfikacja = Kontrolka<QPushButton>(this, "cmdWeryfikacja", QStringLiteral("&Weryfikacja wpisu"));
    zbudujUsunISortuj();
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    // The list takes the button pointers as they are now, so each button in it has to be created
    // above.
    for (QPushButton* b : {CmdDopisz, CmdEdytujPozycje, CmdZapiszZmiany, cmdWeryfikacja, cmdUsunPozycje, CmdSortuj})
        przyciski->addWidget(b);
    // The hidden button keeps its slot in the row but takes no space until it is shown.
    CmdZapiszZmiany->hide();
    przyciski->addStretch();
    przyciski->addWidget(CmdKoniec);
    glowny->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdWeryfikacja, &frmFK::cmdWeryfikacja_Click}, {CmdKoniec, &frmFK::CmdKoniec_Click}});

    // The pulls of the month's documents and the documents behind the rows.
    auto* pobrania = new QHBoxLayout;
    zbudujPobrania();
    cmdPokazFakture = przycisk(this, "cmdPokazFakture", QStringLiteral("&Pokaż Fakturę"), &frmFK::cmdPokazFakture_Click);
    cmdPodgladKsiegi =
        przycisk(this, "cmdPodgladKsiegi", QStringLiteral("&Podgląd wybranych  wpisów"), &frmFK::cmdPodgladKsiegi_Click);
    for (QPushButton* b : {cmdPobierzSprzedaz, cmdPobierzZakupy, cmdPobierzNoty, cmdPokazFakture, cmdPodgladKsiegi})
        pobrania->addWidget(b);
    pobrania->addStretch();
    // count() - 1 is the index of the button row, added last, so the pulls go in just above it.
    // With four items the buttons stand at 3; the pulls take 3 and the buttons move to 4.
    glowny->insertLayout(glowny->count() - 1, pobrania);
}

void frmFK::Form_Load() {
    // Comes first because the rest of the load reads its result; w below is a reference to the
    // member, not a copy.
    wynik_ = OtworzDziennikFK(stan_, uslugi_.dialogs);
    const WynikOtwarciaFK& w = wynik_;
    pokazOtwarcie(&KomorkaDziennika);
    Label14->setText(w.Label14);
    SzerokosciKolumn(MSFlexGrid12, [](int k) { return SzerokosciDziennikaFK[static_cast<std::size_t>(k)]; }, 200);
    // gornyWiersz counts from 1 and 0 asks for no scroll, so a value of 5 brings model row 4 to
    // the top.
    if (w.gornyWiersz > 0) MSFlexGrid12->scrollTo(siatka_->index(w.gornyWiersz - 1, 0), QAbstractItemView::PositionAtTop);
    if (w.etykiety) pokazEtykiety(*w.etykiety);
    for (const QStringList& konto : w.planKont) {
        QList<QStandardItem*> wiersz;
        for (const QString& t : konto) wiersz.append(new QStandardItem(t));
        // The model takes ownership of the items, so they are not deleted here.
        plan_->appendRow(wiersz);
    }
    // The handlers get the same rows as plan_, which lets a row number from the grid be used in
    // either.
    planKont_.wiersze = w.planKont;
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return SzerokosciPlanuKontFK[static_cast<std::size_t>(k)]; }, 200);
    // A row or column change moved by the user is the grid's row change.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        // pokaz moves the current cell itself through pokazPlan; without the wPokazie_ test that
        // move would run the handler again as if the user had made it. An invalid index means the
        // grid has no current cell.
        if (!i.isValid() || wPokazie_) return;
        zdarzenie([this, i] {
            // The handler counts rows from 1 and columns from 0, as pokazPlan does when it turns
            // them back.
            MSFlexGrid1_RowColChange(f_, planKont_, i.row() + 1, i.column(), stan_.tryby.TrybOtwarcia);
        });
    });
    f_.cmbDzien = w.cmbDzien;
    // 0 stands for the first of the three qualification buttons and -1 for no choice, the same
    // codes that zbierz and pokaz use.
    f_.kwalifikacja = w.OpOpodatkowane ? 0 : -1;
    // Last, so that the day and the qualification just put into f_ reach the widgets too.
    pokaz();
}

// The leading :: on the core call matters: without it the name would be looked up in this class
// first and find this method. The grid and the sums are refreshed before the message, so the rows
// that were read are already in place when it appears. A nonzero rekordPrzerwania is reported as
// the position, next to the file's name.
void frmFK::WczytajDziennikFK() {
    ::WczytajDziennikFK(wynik_.model, wynik_.dziennik, wynik_.kontekst);
    siatka_->odswiez();
    pokazEtykiety(EtykietyDziennikaFKSum(wynik_.model.sumy, wynik_.kontekst.proporcja));
    if (wynik_.model.rekordPrzerwania != 0)
        uslugi_.dialogs.Komunikat(QStringLiteral(" Błąd 62 - %1, pozycja %2")
                                      .arg(wynik_.dziennik.plik.nazwa())
                                      .arg(wynik_.model.rekordPrzerwania));
}

void frmFK::MSFlexGrid12_Click(int wiersz) {
    // The chosen row is kept twice: the model's copy is what CmdEdytujPozycje_Click passes on, the
    // other is in the state shared with the rest of the program.
    wynik_.model.WybranyWiersz = wiersz;
    stan_.klient.WybranyWiersz = wiersz;
}

MiesiacFK frmFK::miesiacZapisu() const {
    // Month and year are taken from the boxes at the moment of the call, so they carry what stands
    // there now beside the period the journal was opened with.
    return {wynik_.okres, wynik_.dziennik, wynik_.kontekst, txtMM->text(), txtRRRR->text()};
}

void frmFK::pokazMiesiac() {
    siatka_->odswiez();
    pokazEtykiety(EtykietyDziennikaFKSum(wynik_.model.sumy, wynik_.kontekst.proporcja));
}

void frmFK::CmdEdytujPozycje_Click() {
    zdarzenie([this] {
        // wczytany_ is replaced only when the core function gives an entry back; an empty result
        // leaves the one loaded before.
        if (auto w = ::CmdEdytujPozycje_Click(f_, wynik_.model, wynik_.model.WybranyWiersz, wynik_.kontekst,
                                              uslugi_.dialogs))
            wczytany_ = std::move(w);
    });
}

void frmFK::cmdWeryfikacja_Click() {
    zdarzenie([this] { ::cmdWeryfikacja_Click(f_, wynik_.kontekst, uslugi_.dialogs); });
}

void frmFK::CmdKoniec_Click() { close(); }

namespace {
// NoInsert stops Enter from adding typed text to the list, which an editable box does by default.
// The text is set after setEditable because a box that is not editable has no line to hold it.
QComboBox* Combo(QWidget* r, const char* nazwa, const QString& tekst) {
    auto* c = Kontrolka<QComboBox>(r, nazwa);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setEditText(tekst);
    return c;
}
}  // namespace

// Creates the frame's widgets and wires their keys, clicks and choices. f->addWidget places go by
// w, the running grid row, which is raised after each block; the last block, row 4, is shared side
// by side by the net amounts in columns 0 and 1, the rates in 2 to 4 and the rest in 5 and 6.
QGroupBox* frmFK::zbudujRamke() {
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", f_.Frame1);
    Frame1->setToolTip(QStringLiteral("Dopisanie pozycji pominietych przychodow , zakupów i kosztów"));
    auto* f = new QGridLayout(Frame1);
    f->setVerticalSpacing(2);
    cmbDzien = Combo(Frame1, "cmbDzien", {});
    // Padded to two digits, so day 3 is listed as 03. The list runs to 31 whatever the month.
    for (int d = 1; d <= 31; ++d) cmbDzien->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    cmbDzien->setMaximumWidth(60);
    txtNrFaktury = Kontrolka<QLineEdit>(Frame1, "txtNrFaktury");
    cmbRodzajTR = Combo(Frame1, "cmbRodzajTR", {});
    cmbRodzajTR->addItems({QStringLiteral("Przychody"), QStringLiteral("Pozostałe przychody"), QStringLiteral("Zakupy"),
                           QStringLiteral("Koszty uboczne Zak."), QStringLiteral("Koszty repr. i reklamy"),
                           QStringLiteral("Wynagrodzenia"), QStringLiteral("Pozostałe wydatki"),
                           QStringLiteral("RAPORT FISKALNY")});
    // Filling an empty combo box makes its first item current and writes it into the edit line, so
    // the frame's own text has to be set after the items.
    cmbRodzajTR->setEditText(f_.cmbRodzajTR);
    cmbRodzajTR->setMinimumWidth(170);
    cmbFirma = Combo(Frame1, "cmbFirma", {});
    firmy_ = new ModelNazwFirm(this);
    cmbFirma->setModel(firmy_);  // a customer file of many thousands fills it at once
    cmbFirma->setEditText(f_.cmbFirma);
    cmbFirma->setToolTip(QStringLiteral("Poberanie danych z baz klientów i kontrahentów"));
    cmbFirma->setMinimumWidth(300);
    cmdWpiszK = Kontrolka<QPushButton>(Frame1, "cmdWpiszK", QStringLiteral("Dopisz &Firme"));
    // Width 0 stands for no limit, which leaves the box to share the spare space of its layout.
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
    // A child of the window and not of Frame1, so the frame's edges do not clip it; it is hidden
    // and belongs to no layout.
    auto* kalendarz = Kontrolka<QCalendarWidget>(this, "MonthView1");
    kalendarz->hide();
    int w = 0;
    f->addWidget(Napis(Frame1, QStringLiteral("Dzień"), cmbDzien), w, 0);
    f->addWidget(cmbDzien, w, 1);
    f->addWidget(Napis(Frame1, QStringLiteral("Nr.F-ry"), txtNrFaktury), w, 2);
    f->addWidget(txtNrFaktury, w, 3);
    f->addWidget(cmbRodzajTR, w, 4, 1, 3);
    ++w;
    f->addWidget(Napis(Frame1, QStringLiteral("Firma"), cmbFirma), w, 0);
    f->addWidget(cmbFirma, w, 1, 1, 3);
    f->addWidget(cmdWpiszK, w, 4);
    f->addWidget(Napis(Frame1, QStringLiteral("NIP"), txtNIP), w, 5);
    f->addWidget(txtNIP, w, 6);
    ++w;
    auto* adres = new QHBoxLayout;
    for (auto [n, e] : {std::pair{"Kod", txtKod}, {"Miejscowość", txtMiejscowosc}, {"Ulica", txtUlica},
                        {"Nr", txtNrDomu}, {"Lok.", txtLokal}}) {
        adres->addWidget(Napis(Frame1, QString::fromUtf8(n), e));
        adres->addWidget(e);
    }
    f->addLayout(adres, w, 0, 1, 7);
    ++w;
    f->addWidget(Napis(Frame1, QStringLiteral("Uwagi"), txtUwagi), w, 0);
    f->addWidget(txtUwagi, w, 1, 1, 3);
    f->addWidget(Napis(Frame1, QStringLiteral("Data otrz."), txtDataOtrzymania), w, 4);
    f->addWidget(txtDataOtrzymania, w, 5);
    ++w;
    // The seven amounts under "Kwoty netto".
    auto* kwoty = new QGridLayout;
    kwoty->setVerticalSpacing(1);
    // Each entry joins an amount in the frame to its box's object name and its caption. The object
    // name and the pointer must speak of the same amount, since nothing checks one against the
    // other.
    const std::pair<PoleKwoty RamkaWpisuFK::*, std::pair<const char*, const char*>> pola[] = {
        {&RamkaWpisuFK::txtPrzychody, {"txtPrzychody", "Przychody"}},
        {&RamkaWpisuFK::txtPozostalePrzychody, {"txtPozostalePrzychody", "PozostałePrzy"}},
        {&RamkaWpisuFK::txtZakupy, {"txtZakupy", "Zakupy"}},
        {&RamkaWpisuFK::txtKosztyUboczneZakupu, {"txtKosztyUboczneZakupu", "Koszty ub. zak"}},
        {&RamkaWpisuFK::txtKosztyReklamy, {"txtKosztyReklamy", "Koszty Reprez"}},
        {&RamkaWpisuFK::txtPozostaleKoszty, {"txtPozostaleKoszty", "Pozostałe wyd"}},
        {&RamkaWpisuFK::txtWynagrodzenia, {"txtWynagrodzenia", "Wynagrodzenia"}}};
    kwoty->addWidget(Napis(Frame1, QStringLiteral("Kwoty netto")), 0, 0, 1, 2);
    // Row 0 holds the heading, so the seven amounts take rows 1 to 7 and leave k at 8 for the
    // total.
    int k = 1;
    QLineEdit* pierwszaKwota = nullptr;
    for (const auto& [pk, opis] : pola) {
        QLineEdit* e = pole(opis.first, 90);
        if (!pierwszaKwota) pierwszaKwota = e;
        // The key is the address of the amount inside f_. Assigning a whole new frame to f_ keeps
        // these addresses, but f_ itself must stay a member that does not move.
        kwoty_[&(f_.*pk)] = e;
        e->installEventFilter(this);
        // e is captured by value because the loop variable is gone by the time a key is pressed;
        // the inner k is the key event, not the row counter.
        NaKlawisz(e, [this, e](QKeyEvent* k) { return klawisz(e, k); });
        QLabel* podpis = Napis(Frame1, QString::fromUtf8(opis.second), e);
        if (k == 1) podpis->setToolTip(QStringLiteral("wpisz kwote netto W wyliczy odpowiednio do VAT"));
        kwoty->addWidget(podpis, k, 0);
        kwoty->addWidget(e, k++, 1);
    }
    txtRazemNetto = pole("txtRazemNetto", 90);
    kwoty->addWidget(Napis(Frame1, QStringLiteral("Razem Netto"), txtRazemNetto), k, 0);
    kwoty->addWidget(txtRazemNetto, k, 1);
    f->addLayout(kwoty, w, 0, 1, 2);
    // The six rate rows: the W button, the rate, the two columns and the VAT of the row.
    auto* stawki = new QGridLayout;
    stawki->setVerticalSpacing(1);
    stawki->addWidget(Napis(Frame1, QStringLiteral("Przych i Zakup")), 0, 2);
    stawki->addWidget(Napis(Frame1, QStringLiteral("Pozostałe")), 0, 3);
    stawki->addWidget(Napis(Frame1, QStringLiteral("VAT")), 0, 4);
    Label9 = Kontrolka<QLabel>(Frame1, "Label9");
    Label10 = Kontrolka<QLabel>(Frame1, "Label10", QStringLiteral("22%"));
    Label11 = Kontrolka<QLabel>(Frame1, "Label11");
    Label12 = Kontrolka<QLabel>(Frame1, "Label12");
    Label13 = Kontrolka<QLabel>(Frame1, "Label13");
    // Only a starting text: Form_Load replaces it with the one the opened journal brings.
    Label14 = Kontrolka<QLabel>(Frame1, "Label14", QStringLiteral("zw"));
    lb22 = Kontrolka<QLabel>(Frame1, "lb22");
    lb12 = Kontrolka<QLabel>(Frame1, "lb12");
    lb7 = Kontrolka<QLabel>(Frame1, "lb7");
    lb3 = Kontrolka<QLabel>(Frame1, "lb3");
    // These arrays and the two columns of f_ run in parallel, one index per rate. Index 2, for
    // example, joins Label11, lb7, txt7 and txtK7 in grid row 3. A rate moved in one of them must
    // be moved in the others. The last two entries of vat are null because those rows have no VAT
    // label.
    QLabel* podpisy[] = {Label9, Label10, Label11, Label12, Label13, Label14};
    QLabel* vat[] = {lb22, lb12, lb7, lb3, nullptr, nullptr};
    const char* p1[] = {"txt22", "txt12", "txt7", "txt3", "txt0", "txtZw"};
    const char* p2[] = {"txtK22", "txtK12", "txtK7", "txtK3", "txtK0", "txtKzW"};
    // Pointers to the amounts inside f_, which serve as keys of kwoty_ just as those of the net
    // amounts do.
    const auto k1 = f_.kolumna1(), k2 = f_.kolumna2();
    for (int j = 0; j < 6; ++j) {
        const auto u = static_cast<std::size_t>(j);
        auto* b = Kontrolka<QPushButton>(Frame1, "cmdWyliczVat", QStringLiteral(" &W"));
        // The six buttons share one base name, so the index is added to keep their object names
        // distinct, from cmdWyliczVat_0 to cmdWyliczVat_5.
        b->setObjectName(QStringLiteral("cmdWyliczVat_%1").arg(j));
        if (j == 0) b->setToolTip(QStringLiteral("Wyliczenie wskazanego procentu z całości kwoty "));
        connect(b, &QPushButton::clicked, this, [this, j] {
            // j is captured by value, which fixes each button to its own rate row.
            zdarzenie([this, j] { cmdWyliczVat_Click(f_, wynik_.kontekst, j, uslugi_.dialogs); });
        });
        QLineEdit* e1 = pole(p1[j], 90);
        QLineEdit* e2 = pole(p2[j], 90);
        kwoty_[k1[u]] = e1;
        kwoty_[k2[u]] = e2;
        for (QLineEdit* e : {e1, e2}) {
            e->installEventFilter(this);
            NaKlawisz(e, [this, e](QKeyEvent* k) { return klawisz(e, k); });
        }
        stawki->addWidget(b, j + 1, 0);
        stawki->addWidget(podpisy[j], j + 1, 1);
        stawki->addWidget(e1, j + 1, 2);
        stawki->addWidget(e2, j + 1, 3);
        if (vat[j]) {
            vat[j]->setMinimumWidth(70);
            stawki->addWidget(vat[j], j + 1, 4);
        }
    }
    LbRazemVATNetto = Kontrolka<QLabel>(Frame1, "LbRazemVATNetto");
    lbRazemNettoKoszty = Kontrolka<QLabel>(Frame1, "lbRazemNettoKoszty");
    lbVATWartosc = Kontrolka<QLabel>(Frame1, "lbVATWartosc");
    // Row 0 has the headings and rows 1 to 6 the rates, so the column totals go in 7 and the VAT
    // total in 8.
    stawki->addWidget(LbRazemVATNetto, 7, 2);
    stawki->addWidget(lbRazemNettoKoszty, 7, 3);
    stawki->addWidget(Napis(Frame1, QStringLiteral("Razem VAT"), lbVATWartosc), 8, 3);
    stawki->addWidget(lbVATWartosc, 8, 4);
    f->addLayout(stawki, w, 2, 1, 3);
    // The car share, the account, the payer and the cost qualification.
    auto* prawa = new QGridLayout;
    txt50 = pole("txt50", 50);
    txt50->setText(f_.txt50);
    txt50->setToolTip(QStringLiteral("Paliwa od samochodów wpisz  50"));
    txtKontoF = pole("txtKontoF", 120);
    NaKlawisz(txtKontoF, [this](QKeyEvent* k) { return klawisz(txtKontoF, k); });
    prawa->addWidget(Napis(Frame1, QStringLiteral("100/50%"), txt50), 0, 0);
    prawa->addWidget(txt50, 0, 1);
    prawa->addWidget(Napis(Frame1, QStringLiteral("Dekretacja"), txtKontoF), 1, 0);
    prawa->addWidget(txtKontoF, 1, 1);
    // Radio buttons exclude each other among children of one parent. With a group box for each
    // question, choosing the payer does not clear the cost qualification.
    auto* platnik = Kontrolka<QGroupBox>(Frame1, "Frame2", QStringLiteral("Płatnik Vat"));
    auto* pl = new QHBoxLayout(platnik);
    Option1 = Kontrolka<QRadioButton>(platnik, "Option1", QStringLiteral("Tak"));
    Option2 = Kontrolka<QRadioButton>(platnik, "Option2", QStringLiteral("Nie"));
    pl->addWidget(Option1);
    pl->addWidget(Option2);
    prawa->addWidget(platnik, 2, 0, 1, 2);
    auto* kwal = Kontrolka<QGroupBox>(Frame1, "FrameKwalifikacja", QStringLiteral("K&walifikacja kosztów i wydatków"));
    auto* kw = new QVBoxLayout(kwal);
    OpOpodatkowane = Kontrolka<QRadioButton>(kwal, "OpOpodatkowane", QStringLiteral("Opodatkowane"));
    OpWspolne = Kontrolka<QRadioButton>(kwal, "OpWspolne", QStringLiteral("Wspólne"));
    OpZwolnione = Kontrolka<QRadioButton>(kwal, "OpZwolnione", QStringLiteral("Zwolnione"));
    kw->addWidget(OpOpodatkowane);
    kw->addWidget(OpWspolne);
    kw->addWidget(OpZwolnione);
    prawa->addWidget(kwal, 3, 0, 1, 2);
    // The empty row below takes the spare height and keeps the fields at the top.
    prawa->setRowStretch(4, 1);
    f->addLayout(prawa, w, 5, 1, 2);
    // Placed this late because it needs the date box, the calendar and the first amount box, which
    // are created at different points above.
    new KalendarzPola(txtDataOtrzymania, kalendarz, pierwszaKwota);

    // The casts give the list one element type, as it mixes line edits and combo boxes. These
    // boxes only get the key hook; the amount boxes have an event filter besides.
    for (QWidget* e : {static_cast<QWidget*>(txtNrFaktury), static_cast<QWidget*>(txtKod),
                       static_cast<QWidget*>(cmbRodzajTR), static_cast<QWidget*>(cmbFirma)})
        NaKlawisz(e, [this, e](QKeyEvent* k) { return klawisz(e, k); });
    // activated is sent for the user's choice and not when code sets the text or the index, so
    // writing f_ back into the box does not run the handler.
    connect(cmbRodzajTR, &QComboBox::activated, this, [this](int i) {
        zdarzenie([this, i] {
            // The handler works on f_ and never sees the combo box, so the chosen text has to be
            // in f_ before the call.
            f_.cmbRodzajTR = cmbRodzajTR->itemText(i);
            cmbRodzajTR_Click(f_, stan_, uslugi_.dialogs);
        });
    });
    connect(cmbFirma, &QComboBox::activated, this, [this](int i) {
        zdarzenie([this, i] {
            f_.cmbFirma = cmbFirma->itemText(i);
            cmbFirma_Click(f_, stan_);
        });
    });
    connect(cmdWpiszK, &QPushButton::clicked, this, [this] { zdarzenie([this] { cmdWpiszK_Click(f_, stan_, uslugi_.dialogs); }); });
    return Frame1;
}

void frmFK::zbierz() {
    zbierzPola();
    // 0, 1 and 2 follow the order of the array in pokaz, and -1 means that no button is checked; a
    // new choice has to be added in both places.
    f_.kwalifikacja = OpOpodatkowane->isChecked() ? 0 : OpWspolne->isChecked() ? 1 : OpZwolnione->isChecked() ? 2 : -1;
}

void frmFK::pokaz() {
    // Held for the whole refresh so that the chart's change signal is ignored while the cell is
    // set from here.
    wPokazie_ = true;
    Frame1->setTitle(f_.Frame1);
    pokazPola();
    QRadioButton* kwalifikacje[] = {OpOpodatkowane, OpWspolne, OpZwolnione};
    // With -1 the buttons are left as they are: an exclusive group does not let its checked button
    // simply be unchecked.
    if (f_.kwalifikacja >= 0 && f_.kwalifikacja <= 2) kwalifikacje[f_.kwalifikacja]->setChecked(true);
    pokazPlan();
    // The request for focus is taken and cleared in one step, so it is served once; left in f_, it
    // would pull the focus back at the next refresh. It is served after the fields and the chart
    // have been filled.
    switch (std::exchange(f_.fokus, FokusRamkiFK::Brak)) {
    case FokusRamkiFK::cmbRodzajTR: cmbRodzajTR->setFocus(); break;
    case FokusRamkiFK::cmbFirma: cmbFirma->setFocus(); break;
    case FokusRamkiFK::txtUlica: txtUlica->setFocus(); break;
    case FokusRamkiFK::Brak: break;
    }
    wPokazie_ = false;
}

// The chart grid's current cell, the row in view and the green selection as the frame's handlers left them.
void frmFK::pokazPlan() {
    const SiatkaPlanuFK& p = planKont_;
    // Rows count from 1 here, so 0 or a number past the end names no account, and the grid is left
    // alone, its scroll and colours included.
    if (p.wiersz < 1 || p.wiersz > plan_->rowCount()) return;
    const QModelIndex biezacy = plan_->index(p.wiersz - 1, p.kolumna);
    // Must come before the selection below, because setting the current cell changes the selection
    // as well.
    if (MSFlexGrid1->currentIndex() != biezacy) MSFlexGrid1->setCurrentIndex(biezacy);
    if (p.gornyWiersz > 0) MSFlexGrid1->scrollTo(plan_->index(p.gornyWiersz - 1, 0), QAbstractItemView::PositionAtTop);
    // zaznaczenieDo is the last column to select, and a negative value asks for none. Row 3 with a
    // value of 2 selects the first three cells of model row 2.
    if (p.zaznaczenieDo >= 0)
        MSFlexGrid1->selectionModel()->select(
            QItemSelection(plan_->index(p.wiersz - 1, 0), plan_->index(p.wiersz - 1, p.zaznaczenieDo)),
            QItemSelectionModel::ClearAndSelect);
    if (p.zielone) {
        // The colours are set on the grid's palette, so they apply to whatever is selected in it,
        // not just to this stretch.
        QPalette paleta = MSFlexGrid1->palette();
        paleta.setColor(QPalette::Highlight, QColor(0, 255, 0));
        paleta.setColor(QPalette::HighlightedText, Qt::black);
        MSFlexGrid1->setPalette(paleta);
    }
}

// Returns the action for a key instead of running it, so the caller decides when it runs; an empty
// function means this box has nothing to do for the key. The keys common to the month windows are
// tried first and win over those below.
std::function<bool()> frmFK::klawiszPola(QWidget* o, int k) {
    // Enter in cmbFirma only searches.
    if (std::function<bool()> wspolny = klawiszWspolny(o, k, true)) return wspolny;
    if (o == txtNrFaktury) return [this, k] { return txtNrFaktury_KeyPress(f_, k); };
    if (o == txtKod) return [this, k] { return txtKod_KeyPress(f_, stan_, k); };
    if (o == txtKontoF)
        return [this] {
            // Works on planKont_ as well as on f_, so the account typed can move the chart's cell;
            // pokazPlan then shows where it went. The false returned after it is fixed, whatever
            // the key was.
            txtKontoF_KeyPress(f_, planKont_, stan_.tryby.TrybOtwarcia);
            return false;
        };
    return {};
}

// p is the amount inside f_ that the key was pressed in, so the core function changes the frame
// directly and the widget follows at the next refresh.
bool frmFK::klawiszStawki(PoleKwoty& p, int k) { return StawkaKeyPress(f_, wynik_.kontekst, p, k); }

// The common end of the three pulls below, which differ in the core function that collects the
// documents and in the label that shows the count. When the opening step returns false, nothing is
// added to the journal.
void frmFK::pokazPobranie(WynikPobraniaFK w, QLabel* licznik) {
    if (!PokazPoczatekPobrania(w, licznik, uslugi_.dialogs)) return;
    // Read before w is moved into the journal on the next line.
    const bool platnikVat = w.Option1;
    DopiszPobraneFK(wynik_.model, std::move(w));
    // A pull can only switch the payer choice on. It is set in f_ and in the widget together, so
    // the two copies do not disagree.
    if (platnikVat) {
        f_.Option1 = true;
        Option1->setChecked(true);
    }
    pokazPobrane();
}

void frmFK::cmdPobierzSprzedaz_Click() {
    // The pull itself runs first, as the argument, and sees the model as it is before any of its
    // rows are added.
    pokazPobranie(PobierzSprzedazFK(stan_, oknoPobrania(), wynik_.okres, wynik_.kontekst, wynik_.model), lbIloscSprzedazy);
}

void frmFK::cmdPobierzZakupy_Click() {
    pokazPobranie(PobierzZakupyFK(stan_, oknoPobrania(), wynik_.okres, wynik_.kontekst, wynik_.model), lbIloscZakupow);
}

void frmFK::cmdPobierzNoty_Click() {
    pokazPobranie(PobierzNotyFK(stan_, oknoPobrania(), wynik_.okres, wynik_.kontekst, wynik_.model), LbIosclNot);
}

void frmFK::pokazDokument(const WierszDziennikaFK& wiersz, int kolumna) {
    const DokumentWpisuFK d = DokumentWpisuFKWiersza(stan_, wynik_.okres, wiersz, kolumna);
    // The message does not end the method: the result is still passed on below, where the table
    // gives the window name for each kind of document.
    if (!d.komunikat.isEmpty())
        uslugi_.dialogs.Komunikat(d.komunikat, Przyciski::OK, Ikona::Krytyczna, TytulDokumentuFK.toString());
    OtworzDokumentWiersza<DokumentWpisuFK, OknoDokumentuFK>(
        stan_, okna_, d,
        {{OknoDokumentuFK::FakturaSprzedazy, "frmKorektaRachunku"},
         {OknoDokumentuFK::KorektaFakturySprzedazy, "frmKorektaFakturySprzedazy"},
         {OknoDokumentuFK::RejestrZakupow, "frmZestawienieFaktur", true}});
}

bool frmFK::zamknijMiesiac(Dialogs& dialogi, const std::function<void(int)>& postep) {
    // The core function gets the journal and the model of this window, with month and year as they
    // stand in the boxes, and its result goes back to the caller unchanged.
    return mnuZamkniecieFK_Click(stan_, wynik_.okres, wynik_.dziennik, wynik_.kontekst, wynik_.model, txtMM->text(),
                                 txtRRRR->text(), dialogi, postep);
}
