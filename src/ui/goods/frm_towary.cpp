/*
 * A list of goods over one of two files, chosen by the Option3 and Option4 buttons, with
 * searching, filtering, selling, moving, editing and printing from it. Rows live in model_, and
 * the current position lives in the program-wide stan_.siatka, with rows counted from 1.
 * MSFlexGrid1_RowColChange keeps that position in step with the view, and the sale, price and move
 * actions read it from there. While code itself changes the grid, TrybOtwarcia is held at 1 so
 * that this handler stays quiet. A fully read file is remembered with its bytes, which lets the
 * group filter work from memory; whatever makes the grid differ from the file must clear
 * pelnaWSiatce_.
 */
#include "ui/goods/frm_towary.h"

#include "core/common/hasla.h"
#include "core/common/program.h"
#include "core/goods/sprzedaz.h"
#include "core/goods/towary.h"
#include "core/goods/wydruk_remanentu.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/common/wyglad.h"
#include "ui/goods/frm_dopisz_towar.h"
#include "ui/goods/frm_edycja_pozycji.h"
#include "ui/goods/model_towarow.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {
namespace K = KolumnaTowaru;


// Text in another shape gives an invalid date, which callers have to test: 07-03-2024 is read,
// 2024-03-07 is not.
QDate DataZTekstu(const QString& t) { return QDate::fromString(t, QStringLiteral("dd-MM-yyyy")); }

// The virtual key code of a key: letters as their upper-case codes whatever the Shift state.
int KodKlawisza(const QKeyEvent* e) {
    // Qt's codes for A to Z, 0 to 9 and space are the upper-case character codes, so they pass
    // unchanged: a and A both arrive as Key_A and give 65.
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space) return k;
    switch (k) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    // The four arrows take 37 to 40, the range by which eventFilter lets them through to the view.
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: break;
    }
    // Other printable keys (Polish letters and the like) by their character.
    const QString t = e->text().toUpper();
    // For example ą becomes Ą and gives 260. A key without text, such as F1, gives 0, which
    // eventFilter takes as a key to leave alone.
    return t.size() == 1 ? t[0].unicode() : 0;
}
}  // namespace

frmTowary::frmTowary(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), model_(new ModelTowarow(this)) {
    // The controls are built from top to bottom, then connected, and Form_Load comes last because
    // it fills them and reads the file choice from the radio buttons.
    auto* uklad = new QVBoxLayout(this);

    // Search, sort and the date boxes.
    auto* gora = new QHBoxLayout;
    txtSzukaj = Kontrolka<QLineEdit>(this, "txtSzukaj");
    cmdFindTxt = Kontrolka<QPushButton>(this, "cmdFindTxt", QStringLiteral("&Szukaj wg.nazwy"));
    txtKodT = Kontrolka<QLineEdit>(this, "txtKodT");
    cmdSzukajWgKOdu = Kontrolka<QPushButton>(this, "cmdSzukajWgKOdu", QStringLiteral("Szukaj wg &Kodu"));
    cmdSort = Kontrolka<QPushButton>(this, "cmdSort", QStringLiteral("&Sortuj bez zmian w bazie"));
    Label3 = Kontrolka<QLabel>(this, "Label3", QStringLiteral("Początek szybkiego szukania = ESC"));
    for (QWidget* w : std::initializer_list<QWidget*>{txtSzukaj, cmdFindTxt, txtKodT, cmdSzukajWgKOdu, cmdSort, Label3})
        gora->addWidget(w);
    // Boxes without a caption of their own are named after the button that acts on them.
    txtSzukaj->setAccessibleName(QStringLiteral("Szukaj wg.nazwy"));
    txtKodT->setAccessibleName(QStringLiteral("Szukaj wg Kodu"));
    frWgDatyZakupu = Kontrolka<QGroupBox>(this, "frWgDatyZakupu", QStringLiteral("Daty zakupu dd-MM-rrrr "));
    auto* daty = new QHBoxLayout(frWgDatyZakupu);
    Label4 = Kontrolka<QLabel>(frWgDatyZakupu, "Label4", QStringLiteral("od"));
    txtDataod = Kontrolka<QLineEdit>(frWgDatyZakupu, "txtDataod");
    Label5 = Kontrolka<QLabel>(frWgDatyZakupu, "Label5", QStringLiteral("do"));
    txtDataDo = Kontrolka<QLineEdit>(frWgDatyZakupu, "txtDataDo");
    cmdWedlugDatyZakupu = Kontrolka<QPushButton>(frWgDatyZakupu, "cmdWedlugDatyZakupu", QStringLiteral("Tylko wg d&aty zakupu"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, txtDataod, Label5, txtDataDo, cmdWedlugDatyZakupu})
        daty->addWidget(w);
    Podpisz(Label4, txtDataod);
    Podpisz(Label5, txtDataDo);
    gora->addStretch(1);  // a wider window widens the grid, not the boxes
    gora->addWidget(frWgDatyZakupu);
    uklad->addLayout(gora);

    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");
    MonthView3 = Kontrolka<QCalendarWidget>(this, "MonthView3");

    // The grid.
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::ContiguousSelection);
    // A width of 0 from SzerokoscKolumnyTowaru means the column keeps the view's default.
    for (int k = 0; k < K::Liczba; ++k)
        if (const int s = SzerokoscKolumnyTowaru(k)) SzerokoscKolumny(MSFlexGrid1, k, s);
    QPalette paleta = MSFlexGrid1->palette();
    // The selection is what marks the current row and the first search hit, see zaznaczWiersz, so
    // these are the colours of those marks.
    paleta.setColor(QPalette::Highlight, QColor(0, 255, 0));
    paleta.setColor(QPalette::HighlightedText, Qt::black);
    MSFlexGrid1->setPalette(paleta);
    // Brings the grid's key presses to eventFilter before the view acts on them; the quick search
    // depends on it.
    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Towary"));
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(MSFlexGrid1, 1);
    srodek->addWidget(MonthView3, 0, Qt::AlignTop);
    uklad->addLayout(srodek, 1);

    // File choice, filters, move, discount.
    auto* filtry = new QHBoxLayout;
    framWybor = Kontrolka<QGroupBox>(this, "framWybor", QStringLiteral("Wybór magazynu - Towary i Pozostałe"));
    auto* wybor = new QVBoxLayout(framWybor);
    Option3 = Kontrolka<QRadioButton>(framWybor, "Option3", QStringLiteral("Towary"));
    Option4 = Kontrolka<QRadioButton>(framWybor, "Option4", QStringLiteral("Pozostałe sprzedaże"));
    // Form_Load asks plikTowarowy for the file, so one button has to be checked by then. The
    // handlers hang on clicked, which setChecked does not send, so this causes no reading of its
    // own.
    Option3->setChecked(true);
    wybor->addWidget(Option3);
    wybor->addWidget(Option4);
    filtry->addWidget(framWybor);
    CmbTylkoGrupa = Kontrolka<QComboBox>(this, "CmbTylkoGrupa");
    CmbTylkoGrupa->setEditable(true);
    CmbTylkoGrupa->setEditText(QStringLiteral("OGOLNA"));
    CmdSzukajGrupy = Kontrolka<QPushButton>(this, "CmdSzukajGrupy", QStringLiteral("&Tylko Grupa"));
    cmdTylkoFaktura1 = Kontrolka<QPushButton>(this, "cmdTylkoFaktura1", QStringLiteral("Tylko&Faktura"));
    cmdTylkoKod = Kontrolka<QPushButton>(this, "cmdTylkoKod", QStringLiteral("Tylko K&od"));
    cmdPrzeniesienie = Kontrolka<QPushButton>(this, "cmdPrzeniesienie", QStringLiteral("Przeniesienie Wybranej pozycji do Poz.Sprzedaży"));
    Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("Zastosowany rabat"));
    txtRabatT = Kontrolka<QLineEdit>(this, "txtRabatT");
    Label2 = Kontrolka<QLabel>(this, "Label2", QStringLiteral("%"));
    for (QWidget* w : std::initializer_list<QWidget*>{CmbTylkoGrupa, CmdSzukajGrupy, cmdTylkoFaktura1, cmdTylkoKod,
                                                      cmdPrzeniesienie, Label1, txtRabatT, Label2})
        filtry->addWidget(w);
    filtry->addStretch(1);
    CmbTylkoGrupa->setAccessibleName(QStringLiteral("Tylko Grupa"));
    Podpisz(Label1, txtRabatT);
    uklad->addLayout(filtry);

    // Printout, editing access, the other windows, totals.
    auto* dol = new QHBoxLayout;
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Drukowanie remanentu"));
    auto* druk = new QGridLayout(Frame1);
    cmbDodatkowePoz = Kontrolka<QComboBox>(Frame1, "cmbDodatkowePoz");
    cmbDodatkowePoz->setEditable(true);
    cmbDodatkowePoz->addItems(PozycjeDodatkowejKolumny());
    // Set after the items, because the first items added to an empty combo box make it show the
    // first of them.
    cmbDodatkowePoz->setEditText(PoczatekDodatkowejKolumny());
    cmbDodatkowePoz->setAccessibleName(QStringLiteral("Dodatkowa kolumna remanentu"));
    CmdDrukujRemanent = Kontrolka<QPushButton>(Frame1, "CmdDrukujRemanent", QStringLiteral("Dr&ukuj aktualny stan magazynu"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("Brutto sprzedazy"));
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("Netto zakup"));
    // Neither price button is checked at the start, and that state has a meaning of its own:
    // CmdDrukujRemanent_Click then prints by the gross purchase price.
    auto* grupaDruku = new QButtonGroup(Frame1);
    grupaDruku->addButton(Option1);
    grupaDruku->addButton(Option2);
    druk->addWidget(cmbDodatkowePoz, 0, 0, 1, 2);
    druk->addWidget(CmdDrukujRemanent, 1, 0, 1, 2);
    druk->addWidget(Option2, 2, 0);
    druk->addWidget(Option1, 2, 1);
    dol->addWidget(Frame1);
    txtHaslo = Kontrolka<QLineEdit>(this, "txtHaslo");
    txtHaslo->setEchoMode(QLineEdit::Password);
    txtHaslo->setAccessibleName(QStringLiteral("Hasło"));
    // Room for a password of 16 characters, whatever else the row shows (the receipt button after a sale).
    txtHaslo->setMinimumWidth(txtHaslo->fontMetrics().horizontalAdvance(QString(16, QChar(0x25CF))) + 12);
    cmdPokaz = Kontrolka<QPushButton>(this, "cmdPokaz", QStringLiteral("p&Okaż"));
    CmdEdytujPozycje = Kontrolka<QPushButton>(this, "CmdEdytujPozycje", QStringLiteral("&Edytuj pozycję"));
    cmdDopisPozycje = Kontrolka<QPushButton>(this, "cmdDopisPozycje", QStringLiteral("&Dopisz pozycje"));
    cmdOperacjeBazowe = Kontrolka<QPushButton>(this, "cmdOperacjeBazowe", QStringLiteral("&Operacje bazowe"));
    cmdPodgladParagonu = Kontrolka<QPushButton>(this, "cmdPodgladParagonu", QStringLiteral("&Podglad Paragonu"));
    cmdClose = Kontrolka<QPushButton>(this, "cmdClose", QStringLiteral("&Wyjscie"));
    LbRemanentCB = Kontrolka<QLabel>(this, "LbRemanentCB");
    lbRemanentCN = Kontrolka<QLabel>(this, "lbRemanentCN");
    for (QWidget* w : std::initializer_list<QWidget*>{txtHaslo, cmdPokaz, CmdEdytujPozycje, cmdDopisPozycje,
                                                      cmdOperacjeBazowe, cmdPodgladParagonu, LbRemanentCB, lbRemanentCN,
                                                      cmdClose})
        dol->addWidget(w);
    // Puts the stretch in front of the last widget. The row holds ten items here, so it goes in at
    // index 9 and pushes the exit button to the right edge.
    dol->insertStretch(dol->count() - 1, 1);
    uklad->addLayout(dol);

    connect(cmdOperacjeBazowe, &QPushButton::clicked, this, &frmTowary::cmdOperacjeBazowe_Click);
    connect(cmdPodgladParagonu, &QPushButton::clicked, this, &frmTowary::cmdPodgladParagonu_Click);

    connect(cmdFindTxt, &QPushButton::clicked, this, &frmTowary::cmdFindTxt_Click);
    connect(txtSzukaj, &QLineEdit::returnPressed, this, &frmTowary::txtSzukaj_Enter);
    connect(cmdSzukajWgKOdu, &QPushButton::clicked, this, &frmTowary::cmdSzukajWgKOdu_Click);
    connect(txtKodT, &QLineEdit::returnPressed, this, &frmTowary::txtKodT_Enter);
    connect(cmdSort, &QPushButton::clicked, this, &frmTowary::cmdSort_Click);
    connect(CmdSzukajGrupy, &QPushButton::clicked, this, &frmTowary::CmdSzukajGrupy_Click);
    connect(cmdTylkoFaktura1, &QPushButton::clicked, this, &frmTowary::cmdTylkoFaktura1_Click);
    connect(cmdTylkoKod, &QPushButton::clicked, this, &frmTowary::cmdTylkoKod_Click);
    connect(cmdWedlugDatyZakupu, &QPushButton::clicked, this, &frmTowary::cmdWedlugDatyZakupu_Click);
    connect(Option3, &QRadioButton::clicked, this, &frmTowary::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &frmTowary::Option4_Click);
    connect(CmdDrukujRemanent, &QPushButton::clicked, this, &frmTowary::CmdDrukujRemanent_Click);
    connect(cmbDodatkowePoz, &QComboBox::activated, this, &frmTowary::cmbDodatkowePoz_Click);
    connect(cmdPokaz, &QPushButton::clicked, this, &frmTowary::cmdPokaz_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmTowary::cmdClose_Click);
    connect(cmdPrzeniesienie, &QPushButton::clicked, this, &frmTowary::cmdPrzeniesienie_Click);
    connect(cmdDopisPozycje, &QPushButton::clicked, this, &frmTowary::cmdDopisPozycje_Click);
    connect(CmdEdytujPozycje, &QPushButton::clicked, this, &frmTowary::CmdEdytujPozycje_Click);
    connect(MSFlexGrid1, &QTableView::clicked, this, [this] {
        // The view selects the clicked cell alone once the current cell has moved; the mark of the
        // current row is laid on again before the click's action.
        if (stan_.tryby.TrybOtwarcia == 0) {
            const QModelIndex i = MSFlexGrid1->currentIndex();
            if (i.isValid()) zaznaczWiersz(i.row(), i.column(), 6);
        }
        // A click that moves the current cell sends currentChanged first, so the shared position
        // already names the clicked cell when this runs.
        MSFlexGrid1_Click();
    });
    // The connection belongs to the selection model the view has now. Giving the view another
    // model later would create a new selection model and leave this handler behind on the old one.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { MSFlexGrid1_RowColChange(); });

    // The date boxes and their calendars.
    for (auto [pole, kalendarz] : {std::pair{txtDataod, MonthView1}, std::pair{txtDataDo, MonthView2}}) {
        new KalendarzPola(pole, kalendarz, nullptr);
        pole->installEventFilter(this);
    }

    Form_Load();
}

// The file is derived from the radio button each time and stored nowhere, so the button and the
// rows shown have to change together, as Option3_Click and Option4_Click do.
PlikTowarowy frmTowary::plikTowarowy() const {
    return Option3->isChecked() ? PlikTowarowy::Towary : PlikTowarowy::Pozostale;
}

void frmTowary::Form_Load() {
    // The shared progress window, shown once the goods file is being read; the bar stays full past its
    // maximum: the list itself holds any number of goods.
    PostepOdPierwszego postep(7500, QStringLiteral("Postęp pobierania danych PROSZĘ CZEKAĆ !!!"));
    DialogiPoPostepie dialogi(uslugi_.dialogs);
    WynikOtwarciaListy w = OtworzListeTowarow(stan_, dialogi, postep.funkcja());
    // The progress display is ended before anything else is decided, so it is gone in the refused
    // case too.
    postep.zakoncz();
    if (w.odmowa) {
        odmowa_ = true;
        // This runs inside the constructor, so closing is queued for the event loop. Until then
        // showEvent keeps the window hidden, and closeEvent sees odmowa_ and leaves the document
        // mode alone.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    setWindowTitle(stan_.firma.SkrotFirmy + QStringLiteral(" Towary - sprzedaż "));
    // No goods file yet: the entry window opens so that the first goods can be written.
    if (w.dopiszTowar) QMetaObject::invokeMethod(this, &frmTowary::cmdDopisPozycje_Click, Qt::QueuedConnection);
    CmbTylkoGrupa->addItems(w.grupy);
    // Adding the groups has put the first of them into the box; the starting group is written back
    // over it.
    CmbTylkoGrupa->setEditText(QStringLiteral("OGOLNA"));
    // An absent value means the button's visibility is not to be touched; only a present one is
    // applied. The edit button below follows the same rule.
    if (w.podgladParagonu) cmdPodgladParagonu->setVisible(*w.podgladParagonu);
    if (w.edycja) CmdEdytujPozycje->setVisible(*w.edycja);
    const bool emfaza = w.doKonca;
    // Both texts are taken here because the next call moves the list away and leaves nothing to
    // sum.
    const QString brutto = TekstSumyBrutto(w.lista), netto = TekstSumyNetto(w.lista);
    pokazPelnaListe(std::move(w.lista), emfaza, emfaza);
    // A reading that did not reach the end leaves the total labels empty instead of showing part
    // of a sum.
    if (emfaza) pokazSumy(brutto, netto);
    const QDate dzien = DataZTekstu(stan_.data.DataListy);
    // Without a readable working date the calendars stay on today.
    if (dzien.isValid())
        for (QCalendarWidget* c : {MonthView1, MonthView2, MonthView3}) c->setSelectedDate(dzien);
}

// Marks the grid as being changed by code. The caller must keep the result in a local for as long
// as the change lasts; MSFlexGrid1_RowColChange returns at once while the mode is not 0, so the
// shared position and the row mark are left alone.
ZmianaNaCzas<int> frmTowary::zmianaSiatki() { return {stan_.tryby.TrybOtwarcia, 1}; }

// The common way of putting new rows into the grid. It assumes they are only part of a file and
// clears pelnaWSiatce_; pokazPelnaListe sets the flag again afterwards when that is justified.
void frmTowary::pokazListe(ListaTowarow lista, bool emfaza) {
    const auto zmiana = zmianaSiatki();
    pelnaWSiatce_ = false;
    // The list comes in one of two forms: a view over shared rows or rows of its own. The model
    // takes over whichever is filled.
    if (lista.widok.wiersze) model_->ustawWidok(std::move(lista.widok), emfaza);
    else model_->ustaw(std::move(lista.wiersze), emfaza);
}

// Shows a freshly read file and records whether it may serve the group filter later. It counts as
// whole only if the reading succeeded, was not cut short and met no error.
void frmTowary::pokazPelnaListe(ListaTowarow lista, bool emfaza, bool udane) {
    const bool cala = udane && !lista.urwany && !lista.blad;
    // Has to come before the list is moved below. A default QByteArray is null, and filtruj takes
    // null as having nothing to filter from memory.
    bajtyPelnej_ = cala ? lista.bajty : QByteArray();
    plikPelnej_ = plikTowarowy();
    // Rows kept from an earlier reading no longer belong to these bytes.
    pelna_.reset();
    pokazListe(std::move(lista), emfaza);
    // Must follow pokazListe, which has just cleared the flag.
    pelnaWSiatce_ = cala;
}

void frmTowary::pokazSumy(const QString& brutto, const QString& netto) {
    LbRemanentCB->setText(brutto);
    lbRemanentCN->setText(netto);
}

void frmTowary::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Catches the window being shown between the refusal in the constructor and the queued close.
    if (odmowa_) {
        hide();
        return;
    }
    // A window given its size before it was shown keeps it.
    if (rozmiarPoczatkowy_ || testAttribute(Qt::WA_Resized)) return;
    rozmiarPoczatkowy_ = true;
    // The list opens with room for thirty goods rows and all its columns, as far as the screen allows;
    // beyond the controls around it the grid takes all the room the window has.
    const int ramka = 2 * MSFlexGrid1->frameWidth();
    const int wysokosc = MSFlexGrid1->horizontalHeader()->height() + ramka +
                         MSFlexGrid1->horizontalScrollBar()->sizeHint().height() +
                         30 * MSFlexGrid1->verticalHeader()->defaultSectionSize();
    const int szerokosc = MSFlexGrid1->horizontalHeader()->length() + ramka +
                          MSFlexGrid1->verticalScrollBar()->sizeHint().width();
    // The window grows by what the grid lacks: with a window 900 wide, a grid of 860 and 1000
    // needed, the new width is 900 + 140 = 1040. A grid that is already large enough adds 0.
    QSize rozmiar(width() + std::max(0, szerokosc - MSFlexGrid1->width()),
                  height() + std::max(0, wysokosc - MSFlexGrid1->height()));
    if (const QScreen* ekran = screen()) rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size());
    // Growing to at least the present size comes after the cut to the screen, so this step can't
    // make the window smaller than it is.
    resize(rozmiar.expandedTo(size()));
}

void frmTowary::closeEvent(QCloseEvent* e) {
    // A refused window leaves the open-document mode as it found it.
    if (!odmowa_) stan_.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    QWidget::closeEvent(e);
}

void frmTowary::cmdPodgladParagonu_Click() {
    // The function is copied first because closing may end this object; after close() only the
    // local is used. If none was given, the list just closes.
    const std::function<void()> otworz = podgladParagonu_;
    stan_.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    close();
    if (otworz) otworz();
}

void frmTowary::cmdOperacjeBazowe_Click() {
    // The stock operations window's own opening guards it; the list goes first, so that its mode is let go.
    const std::function<void()> otworz = operacjeBazowe_;
    // With nothing to open, the list stays on the screen, unlike the receipt preview, which closes
    // it in any case.
    if (!otworz) return;
    close();
    otworz();
}

void frmTowary::cmdClose_Click() {
    stan_.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    close();
}

// ---- searching and sorting

void frmTowary::przejdzDo(int wiersz, int kolumna, bool naGore) {
    const QModelIndex i = model_->index(wiersz, kolumna);
    // NoUpdate moves the current cell without selecting. The move still sends currentChanged, so
    // outside a zmianaSiatki block the row gets its usual mark and the shared position follows.
    MSFlexGrid1->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    if (naGore) MSFlexGrid1->scrollTo(i, QAbstractItemView::PositionAtTop);
}

// Selects part of one row and drops the previous selection. The columns may come in either order:
// from 3 to 6 marks 3 to 6, from 9 to 6 marks 6 to 9.
void frmTowary::zaznaczWiersz(int wiersz, int od, int doKolumny) {
    const QItemSelection s(model_->index(wiersz, std::min(od, doKolumny)), model_->index(wiersz, std::max(od, doKolumny)));
    MSFlexGrid1->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

// The search behind both boxes. It bolds all the hits, puts the first at the top with a wide mark,
// and leaves the current cell on the last. With hits in rows 4, 9 and 17, row 4 is marked and in
// view while the current cell is in row 17, and the shared position says 18.
void frmTowary::szukaj(QLineEdit* pole, int kolumna, const QString& pusty, bool zamowienia) {
    pole->setText(pole->text().toUpper());
    // An empty box ends here, before the marks of the previous search are taken off.
    if (pole->text().isEmpty()) {
        uslugi_.dialogs.Komunikat(pusty, Przyciski::OK, Ikona::Brak, TytulProgramu());
        return;
    }
    model_->zdejmijPogrubienie();
    const std::vector<int> trafienia = SzukajWKolumnie(model_->wiersze(), kolumna, pole->text());
    bool pierwsze = true;
    for (int r : trafienia) {
        // The marks are bits joined together: each hit gets its name in bold, the first one also
        // the counter and the background, and an order its own mark on top of those.
        std::uint8_t znak = ZnakSzukania::NazwaPogrubiona;
        if (pierwsze) znak |= ZnakSzukania::LicznikPogrubiony | ZnakSzukania::TloTrafienia;
        if (zamowienia && model_->wiersz(r).rekord.Uwagi.tekst().startsWith(u"Zam")) znak |= ZnakSzukania::NazwaZamowienia;
        model_->oznacz(r, znak);
        if (pierwsze) {
            przejdzDo(r, K::NrKol, true);
            // Has to follow przejdzDo, whose move of the current cell lays the narrower everyday
            // mark on the row; this replaces it with the wide one.
            zaznaczWiersz(r, 0, 20);
            pierwsze = false;
        }
    }
    // The current cell ends on the last hit, the first one stays at the top.
    if (!trafienia.empty()) {
        {
            // Without this the jump to the last hit would run MSFlexGrid1_RowColChange, which
            // would take the mark off the first hit and put it on the last.
            const auto zmiana = zmianaSiatki();
            MSFlexGrid1->selectionModel()->setCurrentIndex(model_->index(trafienia.back(), K::Nazwa),
                                                           QItemSelectionModel::NoUpdate);
        }
        // The handler that normally records the position was kept quiet above, so it is recorded
        // by hand. Otherwise a sale after the search would go to the row current before it.
        ustawBiezaca(trafienia.back(), K::Nazwa);
    }
}

// The button and Enter run the same search; only the button also picks out hits whose remarks
// begin with Zam.
void frmTowary::cmdFindTxt_Click() {
    szukaj(txtSzukaj, K::Nazwa, QStringLiteral(" Nie wybrałeś słowa do wyszukania !?"), true);
}
void frmTowary::txtSzukaj_Enter() {
    szukaj(txtSzukaj, K::Nazwa, QStringLiteral(" Nie wybrałeś słowa do wyszukania !?"), false);
}
void frmTowary::cmdSzukajWgKOdu_Click() {
    szukaj(txtKodT, K::Kod, QStringLiteral(" Nie wpisany kod towaru do wyszukania !?"), false);
}
void frmTowary::txtKodT_Enter() {
    szukaj(txtKodT, K::Kod, QStringLiteral(" Nie wprowadzono kodu do wyszukiwania  !?"), false);
}

void frmTowary::cmdSort_Click() {
    const auto zmiana = zmianaSiatki();
    // Only Yes sorts by name. Any other answer sorts by price, so the question offers no way to
    // leave the order as it is.
    const bool wgNazwy = uslugi_.dialogs.Komunikat(QStringLiteral("Sortowanie wg Nazwy =Tak lub Ceny=Nie "),
                                                  Przyciski::TakNie, Ikona::Pytanie,
                                                  QStringLiteral("Sortowanie")) == Odpowiedz::Tak;
    // Only the order in the grid changes, so pelnaWSiatce_ stays as it is; filtruj puts the rows
    // back into file order when it takes them.
    model_->sortuj(wgNazwy);
}

// Escape starts the quick search afresh and Enter acts as a click for a sale. Other codes go to
// szybkie_, and the grid then jumps to the rows that match what has been typed so far.
void frmTowary::MSFlexGrid1_KeyDown(int kod) {
    if (kod == 27) {
        szybkie_.wyczysc();
        return;
    }
    if (kod == 13) {
        // With the marker at 1, MSFlexGrid1_Click takes the quantity column whatever column the
        // cursor is in. The next recorded move of the current cell sets it back to 0.
        stan_.siatka.ZnacznikKlawisza = 1;
        stan_.siatka.KolumnaSiatki = 2;
        MSFlexGrid1_Click();
        return;
    }
    szybkie_.klawisz(kod);
    const std::vector<int> trafienia = SzukajSzybko(model_->wiersze(), szybkie_);
    // Nothing matches: cursor, mark and scroll position stay where they were.
    if (trafienia.empty()) return;
    {
        // The whole jump runs under the guard, as both moves of the current cell would otherwise
        // replace the wide mark on the first hit.
        const auto zmiana = zmianaSiatki();
        przejdzDo(trafienia.front(), K::Nazwa, true);
        zaznaczWiersz(trafienia.front(), 0, 20);
        MSFlexGrid1->selectionModel()->setCurrentIndex(model_->index(trafienia.back(), K::Nazwa),
                                                       QItemSelectionModel::NoUpdate);
    }
    // Done after the guard has ended, for the same reason as in szukaj: the sale handler reads
    // this position, not the view's.
    ustawBiezaca(trafienia.back(), K::Nazwa);
}

// The shared grid position follows the current cell the searches leave (their marks keep the selection).
void frmTowary::ustawBiezaca(int wiersz, int kolumna) {
    stan_.siatka.KolumnaSiatki = kolumna;
    stan_.siatka.WierszSiatki = wiersz + 1;
    // Clears what Enter may have left, so the next click goes by its own column again.
    stan_.siatka.ZnacznikKlawisza = 0;
}

void frmTowary::MSFlexGrid1_RowColChange() {
    // Moves made by code are not recorded here; whoever makes them calls ustawBiezaca if the
    // position matters.
    if (stan_.tryby.TrybOtwarcia != 0) return;
    const QModelIndex i = MSFlexGrid1->currentIndex();
    if (!i.isValid()) return;
    stan_.siatka.KolumnaSiatki = i.column();
    stan_.siatka.WierszSiatki = i.row() + 1;  // row 0 of the grid is its header
    stan_.siatka.ZnacznikKlawisza = 0;
    // Marks the row from the current column to column 6, in whichever direction that lies.
    zaznaczWiersz(i.row(), i.column(), 6);
}

bool frmTowary::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == MSFlexGrid1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int kod = KodKlawisza(k);
        // False gives a key without a code to the view untouched.
        if (kod == 0) return false;
        MSFlexGrid1_KeyDown(kod);
        // Cursor keys still move the current cell; letters and the rest go only to the quick search.
        return !(kod >= 37 && kod <= 40) && kod != 9;
    }
    // A press in a date box takes the purchase-date filter's calendar away; the box shows its own.
    if ((obiekt == txtDataod || obiekt == txtDataDo) && e->type() == QEvent::MouseButtonPress) MonthView3->hide();
    return QWidget::eventFilter(obiekt, e);
}

// ---- selling from the grid and moving a record

void frmTowary::MSFlexGrid1_Click() {
    // Turns the shared row, counted from 1, into the model's index. The check below covers both 0,
    // meaning no row yet, and a number left over from a longer list.
    const int r = stan_.siatka.WierszSiatki - 1;
    if (r < 0 || r >= model_->rowCount()) return;
    // Enter asks for a sale whatever the column; a click goes by the column it hit. Columns other
    // than quantity, gross selling price and invoice number do nothing below.
    const int kolumna = stan_.siatka.ZnacznikKlawisza == 1 ? K::Ilosc : stan_.siatka.KolumnaSiatki;
    QStringList komorki;
    // The texts are copied out in column order, so the functions below work on the row as it was
    // at the click.
    for (int k = 0; k < K::Liczba; ++k) komorki << model_->wiersz(r).komorka(k);
    if (kolumna == K::Ilosc) {
        const WynikSprzedazy w =
            SprzedajZListy(stan_, SprzedazTowaru{plikTowarowy(), komorki, txtRabatT->text(), r + 1}, uslugi_.dialogs);
        // The two outcomes are separate: an accepted quantity is enough to offer the receipt,
        // while the cell changes only once the sale is done.
        if (w.przyjetoIlosc) cmdPodgladParagonu->setVisible(true);
        if (w.sprzedano) model_->zmienKomorke(r, K::Ilosc, w.nowaIlosc);
    } else if (kolumna == K::BruttoS) {
        // No result leaves the row alone. A result flagged with an error still changes the price,
        // but the margin keeps its old text.
        if (const auto z = ZmienCeneWSiatce(komorki, r + 1, uslugi_.dialogs)) {
            model_->zmienKomorke(r, K::BruttoS, z->cena);
            if (!z->blad) model_->zmienKomorke(r, K::Marza, z->marza);
        }
    } else if (kolumna == K::NrFaktury) {
        // The filters take their text from this box, so after the click the invoice filter can be
        // used at once.
        CmbTylkoGrupa->setEditText(komorki[K::NrFaktury]);
    }
}

void frmTowary::cmdPrzeniesienie_Click() {
    const int r = stan_.siatka.WierszSiatki - 1;
    // Without a valid row the request carries row 0 and a null record; handling that is left to
    // PrzeniesTowar, and false from it leaves the list as it was.
    const bool jest = r >= 0 && r < model_->rowCount();
    PrzeniesienieTowaru p{plikTowarowy(), jest ? stan_.siatka.WierszSiatki : 0, CmbTylkoGrupa->currentText(),
                          jest ? &model_->wiersz(r) : nullptr};
    if (!PrzeniesTowar(stan_, p, uslugi_.dialogs)) return;
    // Removing a row can move the view's current cell, which must not be taken for a move by the
    // user.
    const auto zmiana = zmianaSiatki();
    // The grid now lacks a record that the remembered bytes still hold, so it may no longer be
    // used as the whole file.
    pelnaWSiatce_ = false;
    model_->usunPrzeniesiony(r);
}

void frmTowary::cmdDopisPozycje_Click() {
    // One entry window per list: a second call brings the open one to the front and keeps what has
    // been typed in it.
    if (dopisanie_) {
        dopisanie_->show();
        dopisanie_->raise();
        return;
    }
    // The entry window is this list's child and goes with it, so its callbacks never outlive the list (the
    // same holds for the editor).
    ListaDopisania lista{[this] { return plikTowarowy(); }, [this](const WierszTowaru& w) { dopiszWiersz(w); }};
    dopisanie_ = new frmDopiszTowar(stan_, uslugi_, std::move(lista), this);
    dopisanie_->setObjectName(QStringLiteral("frmDopiszTowar"));
    // Makes it a window of its own on the screen although it has a parent; the parent still
    // deletes it.
    dopisanie_->setWindowFlag(Qt::Window, true);
    dopisanie_->setAttribute(Qt::WA_DeleteOnClose);
    dopisanie_->show();
}

void frmTowary::CmdEdytujPozycje_Click() {
    stan_.tryby.TrybWyboru = Option3->isChecked() ? 1 : 5;
    const QModelIndex i = MSFlexGrid1->currentIndex();
    // A list has one editor at a time. The former one is closed before the new one is made, since
    // it was opened for another row.
    if (edycja_) edycja_->close();
    // The record is found by its own number, whatever order or filter the list shows.
    QString nr;
    // With no current cell the editor is opened with an empty number and row 0.
    int wiersz = 0;
    if (i.isValid()) {
        const WierszTowaru& w = model_->wiersz(i.row());
        // A record without a number of its own is looked up by the text in its number column.
        nr = w.rekord.Nr.pusty() ? w.komorka(K::NrKol) : w.rekord.Nr.tekst();
        wiersz = i.row() + 1;
    }
    // The editor reports back through this callback, which has the list read again after a save.
    edycja_ = new frmEdycjaPozycji(stan_, uslugi_, ListaEdycji{[this] { przeladuj(); }}, nr, wiersz, this);
    edycja_->setObjectName(QStringLiteral("frmEdycjaPozycji"));
    edycja_->setWindowFlag(Qt::Window, true);
    edycja_->setAttribute(Qt::WA_DeleteOnClose);
    edycja_->show();
}

void frmTowary::przeladuj() {
    // An open goods entry window belongs to this list and would go with it: the list is then re-read in place.
    if (ponowneOtwarcie_ && !dopisanie_) {
        // Copied out before close(), as in cmdPodgladParagonu_Click, because the object may be
        // gone once it has closed. The list is then built anew by its opener.
        const std::function<void()> otworz = ponowneOtwarcie_;
        close();
        otworz();
        return;
    }
    // Reads the file again through the handler of the checked button, which also sets the caption,
    // the receipt button and the totals.
    if (Option3->isChecked()) Option3_Click();
    else Option4_Click();
}

void frmTowary::dopiszWiersz(const WierszTowaru& wiersz) {
    // The grid holds a row that the remembered bytes do not, so the group filter must not take
    // these rows for the file.
    pelnaWSiatce_ = false;
    model_->dopisz(wiersz);
    MSFlexGrid1->scrollTo(model_->index(model_->rowCount() - 1, 0), QAbstractItemView::PositionAtTop);
    show();
}

// ---- filters and the file switch

void frmTowary::filtruj(int rodzaj) {
    // The common path of the four filter buttons: it collects the request from the controls, has
    // the core pick the rows and shows them. Rows already in memory are offered only for the group
    // filter.
    ZamowienieFiltru z;
    z.rodzaj = static_cast<RodzajFiltru>(rodzaj);
    z.plik = plikTowarowy();
    // The same combo box feeds the group, invoice and code filters, which is why clicking an
    // invoice number in the grid writes into it.
    z.tekst = CmbTylkoGrupa->currentText();
    z.od = txtDataod->text();
    z.doDaty = txtDataDo->text();
    // The group filter works on the rows of the whole file shown when the file has not changed since they were
    // read: the grid's rows are taken out in file order and kept for the next group filter.
    ListaWPamieci wPamieci;
    if (z.rodzaj == RodzajFiltru::Grupa && !bajtyPelnej_.isNull() && plikPelnej_ == z.plik) {
        if (pelnaWSiatce_) {
            // Takes the rows out of the model, not a copy of them; the grid is filled again by
            // pokazListe further down.
            auto pelna = std::make_shared<std::vector<WierszTowaru>>(model_->zabierz());
            // Rows not sorted since the load are in file order already and stay where they are.
            const auto wgPozycji = [](const WierszTowaru& a, const WierszTowaru& b) { return a.pozycja < b.pozycja; };
            // After sorting by name the positions may run 3, 1, 2; they go back to 1, 2, 3, so the
            // filtered list comes out in file order whatever the grid showed.
            if (!std::is_sorted(pelna->begin(), pelna->end(), wgPozycji))
                std::stable_sort(pelna->begin(), pelna->end(), wgPozycji);
            // Kept beyond this call: once the grid shows a single group, the next group filter can
            // still start from the whole file.
            pelna_ = std::move(pelna);
            pelnaWSiatce_ = false;
        }
        // Otherwise wPamieci stays empty and the filter is given no rows from memory. The bytes go
        // along with the rows they were read from.
        if (pelna_ && !pelna_->empty()) wPamieci = ListaWPamieci{bajtyPelnej_, pelna_};
    }
    auto [l, pelny] = FiltrujListeTowarow(stan_, z, uslugi_.dialogs, wPamieci);
    // The dates are written back from the request, so the boxes show the period as it stands after
    // the filter has run.
    if (z.rodzaj == RodzajFiltru::DataZakupu) {
        txtDataod->setText(z.od);
        txtDataDo->setText(z.doDaty);
    }
    // Group and purchase-date filters also renew the totals; the invoice and code filters leave
    // the totals of the previous list standing.
    const bool przeladowanie = z.rodzaj == RodzajFiltru::Grupa || z.rodzaj == RodzajFiltru::DataZakupu;
    // Texts and row count are taken now, because the list is moved into the grid two lines below.
    const QString brutto = TekstSumyBruttoFiltru(l), netto = TekstSumyNettoFiltru(l);
    const bool dane = l.liczbaWierszy() != 0;
    pokazListe(std::move(l), przeladowanie && pelny);
    if (przeladowanie) {
        if (pelny && dane) {
            // Runs after the guard in pokazListe has ended, so the move is recorded and the shared
            // position becomes row 1.
            przejdzDo(0, K::Nazwa, false);
            // Typing after the filter then goes to the grid and starts the quick search.
            MSFlexGrid1->setFocus();
        }
        pokazSumy(brutto, netto);
    }
    // Stays until the mouse is pressed in one of the date boxes, see eventFilter.
    if (z.rodzaj == RodzajFiltru::DataZakupu) MonthView3->show();
}

void frmTowary::CmdSzukajGrupy_Click() { filtruj(static_cast<int>(RodzajFiltru::Grupa)); }
void frmTowary::cmdTylkoFaktura1_Click() { filtruj(static_cast<int>(RodzajFiltru::Faktura)); }
void frmTowary::cmdTylkoKod_Click() { filtruj(static_cast<int>(RodzajFiltru::Kod)); }
void frmTowary::cmdWedlugDatyZakupu_Click() { filtruj(static_cast<int>(RodzajFiltru::DataZakupu)); }

void frmTowary::Option3_Click() {
    cmdPodgladParagonu->setVisible(true);
    cmdPrzeniesienie->setText(QStringLiteral("Przeniesienie Wybranej pozycji do Poz.Sprzedaży"));
    auto [l, udane] = PrzelaczPlikTowarowy(stan_, PlikTowarowy::Towary, uslugi_.dialogs);
    // The sums are read before the list is moved into the grid.
    const QString brutto = TekstSumyBrutto(l), netto = TekstSumyNetto(l);
    // After a failed switch the list is still shown, but without emphasis and not as a whole file,
    // and the totals keep their former text.
    pokazPelnaListe(std::move(l), udane, udane);
    if (udane) pokazSumy(brutto, netto);
}

// The counterpart for the other file: the receipt button goes away and the move button names the
// opposite direction.
void frmTowary::Option4_Click() {
    cmdPodgladParagonu->setVisible(false);
    cmdPrzeniesienie->setText(QStringLiteral("Przeniesienie Wybranej pozycji do Towarów "));
    auto [l, udane] = PrzelaczPlikTowarowy(stan_, PlikTowarowy::Pozostale, uslugi_.dialogs);
    const QString brutto = TekstSumyBrutto(l), netto = TekstSumyNetto(l);
    pokazPelnaListe(std::move(l), udane, udane);
    if (udane) pokazSumy(brutto, netto);
}

// ---- printout and editing access

void frmTowary::CmdDrukujRemanent_Click() {
    ZamowienieRemanentu z;
    // Three price bases from two buttons: with neither chosen the gross purchase price is used.
    z.podstawa = Option1->isChecked()   ? PodstawaCeny::NettoZakupu
                 : Option2->isChecked() ? PodstawaCeny::BruttoSprzedazy
                                        : PodstawaCeny::BruttoZakupu;
    z.grupa = CmbTylkoGrupa->currentText();
    z.dodatkowa = cmbDodatkowePoz->currentText();
    // A missing factory and a factory that returns no printer end the same way, with nothing
    // printed and no message from here.
    std::unique_ptr<Printer> drukarka = uslugi_.nowyWydruk ? uslugi_.nowyWydruk() : nullptr;
    if (!drukarka) return;
    // Prints the rows the grid holds at this moment, so a filter or sort applied before shows in
    // the printout.
    DrukujRemanent(model_->wiersze(), z, stan_, uslugi_.dialogs, *drukarka);
}

void frmTowary::cmbDodatkowePoz_Click() {
    // Only brings the date frame into view; choosing another column does not hide it again.
    if (cmbDodatkowePoz->currentText() == u"Data zakupu") frWgDatyZakupu->setVisible(true);
}

// Works in both directions: a password that does not match hides the edit button again if it was
// showing.
void frmTowary::cmdPokaz_Click() {
    // The typed password against the administrator's, letter case not counting; an empty administrator
    // password is matched by an empty box.
    CmdEdytujPozycje->setVisible(HasloZgodne(stan_.dostep.HasloAdministratora, txtHaslo->text(), Qt::CaseInsensitive));
}
