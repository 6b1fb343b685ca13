/*
 * Runs the goods window, whose grid shows goods, remaining goods or price-reduced goods to be
 * searched, edited, sorted, saved and printed. The rows and their state live in siatka_, which the
 * model reads. Most handlers pass siatka_ to a core function, then refresh the model and call
 * pokaz(), which sets the captions, the sums and the buttons to match. The constructor ends with
 * Form_Load(), which reads the goods file and may be refused, in which case the window closes
 * itself. The windows for adding and editing goods report back through callbacks. View rows count
 * from 0 and those of siatka_ from 1.
 */
#include "ui/goods/frm_bazowe.h"

#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/goods/operacje_bazowe.h"
#include "core/goods/wydruk_bazowy.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/goods/frm_dopisz_towar.h"
#include "ui/goods/frm_edycja_pozycji.h"
#include "ui/goods/model_bazowy.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
namespace K = KolumnaBazowa;
}

// The grid's model reads the rows of siatka_, which goes before the widget's own end closes the window and lets the
// grid ask the model for its rows once more: the model goes first, and the grid is left with none.
frmBazowe::~frmBazowe() { delete model_; }

frmBazowe::frmBazowe(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), model_(new ModelSiatkiBazowej(siatka_, this)) {
    setWindowTitle(QStringLiteral("Operacje bazowe"));
    auto* uklad = new QVBoxLayout(this);

    // The view, its title, the search and the stock value.
    auto* gora = new QHBoxLayout;
    frMagazynTP = Kontrolka<QGroupBox>(this, "frMagazynTP", QStringLiteral("Wybór Towary - Pozostałe -Precenione"));
    auto* widoki = new QHBoxLayout(frMagazynTP);
    Option3 = Kontrolka<QRadioButton>(frMagazynTP, "Option3", QStringLiteral("Towary"));
    Option4 = Kontrolka<QRadioButton>(frMagazynTP, "Option4", QStringLiteral("Pozostałe"));
    Option5 = Kontrolka<QRadioButton>(frMagazynTP, "Option5", QStringLiteral("Przecenione"));
    for (QRadioButton* o : {Option3, Option4, Option5}) widoki->addWidget(o);
    // Checked before the handlers are connected below, so it starts no load; the first load
    // belongs to Form_Load().
    Option3->setChecked(true);
    gora->addWidget(frMagazynTP);
    Label4 = Kontrolka<QLabel>(this, "Label4", QStringLiteral("TOWARY"));
    QFont tytul = Label4->font();
    tytul.setBold(true);
    // The title is scaled from the label's own font and so follows the user's settings: 10 points
    // become 14.
    tytul.setPointSizeF(tytul.pointSizeF() * 1.4);
    Label4->setFont(tytul);
    gora->addWidget(Label4);
    gora->addStretch(1);
    txtSzukaj = Kontrolka<QLineEdit>(this, "txtSzukaj");
    txtSzukaj->setAccessibleName(QStringLiteral("Szukaj"));
    txtSzukaj->setMinimumWidth(txtSzukaj->fontMetrics().horizontalAdvance(QString(24, u'M')));
    cmdSzukaj = Kontrolka<QPushButton>(this, "cmdSzukaj", QStringLiteral("Sz&ukaj"));
    Label2 = Kontrolka<QLabel>(this, "Label2", QStringLiteral("Wartość Netto Zakupu"));
    lbMagazynNettoZ = Kontrolka<QLabel>(this, "lbMagazynNettoZ");
    lbMagazynNettoZ->setMinimumWidth(lbMagazynNettoZ->fontMetrics().horizontalAdvance(QString(16, u'0')));
    for (QWidget* w : std::initializer_list<QWidget*>{txtSzukaj, cmdSzukaj, Label2, lbMagazynNettoZ}) gora->addWidget(w);
    Podpisz(Label2, lbMagazynNettoZ);
    uklad->addLayout(gora);

    // The goods grid.
    MSFlexGrid5 = Siatka(this, "MSFlexGrid5", model_, QAbstractItemView::SingleSelection);
    // A width of 0 means that none is laid down for the column, which then keeps the width it got
    // from Siatka().
    for (int k = 0; k < K::Liczba; ++k)
        if (const int s = SzerokoscKolumnyBazowej(k)) SzerokoscKolumny(MSFlexGrid5, k, s);
    // Lets eventFilter() see Enter before the table view handles the key.
    MSFlexGrid5->installEventFilter(this);
    MSFlexGrid5->setAccessibleName(QStringLiteral("Towary"));
    uklad->addWidget(MSFlexGrid5, 1);

    // The writes of the grid and the goods editors.
    auto* zapisy = new QHBoxLayout;
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    CmdSortTow = Kontrolka<QPushButton>(this, "CmdSortTow", QStringLiteral("&Sortowanie "));
    CmdUsunPozycje = Kontrolka<QPushButton>(this, "CmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    CmdUsunZerowe = Kontrolka<QPushButton>(this, "CmdUsunZerowe", QStringLiteral("Usun Zerowe stan&y"));
    cmdDopisPozycje = Kontrolka<QPushButton>(this, "cmdDopisPozycje", QStringLiteral("&Dopisz Pozycje"));
    CmEdytujPozycje = Kontrolka<QPushButton>(this, "CmEdytujPozycje", QStringLiteral("&Edytuj pozycje"));
    cmdPorzadkowanieBazy = Kontrolka<QPushButton>(this, "cmdPorządkowanieBazy", QStringLiteral("Porządkowanie bazy"));
    CmdPrzecena = Kontrolka<QPushButton>(this, "CmdPrzecena", QStringLiteral("&Przecena"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdZapiszZmiany, CmdSortTow, CmdUsunPozycje, CmdUsunZerowe,
                                                      cmdDopisPozycje, CmEdytujPozycje, cmdPorzadkowanieBazy, CmdPrzecena})
        zapisy->addWidget(w);
    zapisy->addStretch(1);
    uklad->addLayout(zapisy);
    // Enabled once the window is told how to open the mover between groups.
    cmdPorzadkowanieBazy->setEnabled(false);

    // Printouts, the stocktaking file, the access and the end.
    auto* dol = new QHBoxLayout;
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Drukowanie remanentu"));
    auto* druk = new QGridLayout(Frame1);
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("Ceny netto zakup"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("Ceny brutto sprzed"));
    Option1->setChecked(true);
    // The group keeps one of the two prices chosen at a time, so zamowienieWydruku() needs to ask
    // Option2 alone.
    auto* ceny = new QButtonGroup(Frame1);
    ceny->addButton(Option1);
    ceny->addButton(Option2);
    CmdDrukujRemanent = Kontrolka<QPushButton>(Frame1, "CmdDrukujRemanent", QStringLiteral("D&ruk"));
    cmdWykonajRemanent = Kontrolka<QPushButton>(Frame1, "cmdWykonajRemanent",
                                                QStringLiteral("&Wykonanie  remanentu do zbioru na akt. dzień"));
    druk->addWidget(Option1, 0, 0);
    druk->addWidget(Option2, 0, 1);
    druk->addWidget(CmdDrukujRemanent, 0, 2);
    druk->addWidget(cmdWykonajRemanent, 1, 0, 1, 3);
    dol->addWidget(Frame1);
    Frame2 = Kontrolka<QGroupBox>(this, "Frame2", QStringLiteral("Dodatkowe poz na remanencie"));
    auto* dodatkowe = new QVBoxLayout(Frame2);
    lstWyborDodPOZ = Kontrolka<QListWidget>(Frame2, "lstWyborDodPOZ");
    lstWyborDodPOZ->addItems(PozycjeDodatkowejKolumnyBazowej());
    lstWyborDodPOZ->setAccessibleName(QStringLiteral("Dodatkowe poz na remanencie"));
    lstWyborDodPOZ->setMinimumWidth(lstWyborDodPOZ->fontMetrics().horizontalAdvance(QStringLiteral("Bez poz dodatkowych")) + 40);
    // Room for about four lines of text; a longer list scrolls.
    lstWyborDodPOZ->setFixedHeight(lstWyborDodPOZ->fontMetrics().height() * 4 + 8);
    dodatkowe->addWidget(lstWyborDodPOZ);
    dol->addWidget(Frame2);
    auto* strony = new QVBoxLayout;
    cmdIleStron = Kontrolka<QPushButton>(this, "cmdIleStron", QStringLiteral("Ile stron "));
    Label3 = Kontrolka<QLabel>(this, "Label3");
    Label1 = Kontrolka<QLabel>(this, "Label1");
    // The sample text reserves the width, so a page count written later does not move the buttons
    // beside it.
    Label3->setMinimumWidth(Label3->fontMetrics().horizontalAdvance(QStringLiteral("Wykonane!0000")));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdIleStron, Label3, Label1}) strony->addWidget(w);
    dol->addLayout(strony);
    dol->addStretch(1);
    auto* dostep = new QGridLayout;
    txtHaslo = Kontrolka<QLineEdit>(this, "txtHaslo");
    txtHaslo->setEchoMode(QLineEdit::Password);
    txtHaslo->setAccessibleName(QStringLiteral("Hasło"));
    // Measured with the round sign that stands for a hidden character, so that 16 of them fit.
    txtHaslo->setMinimumWidth(txtHaslo->fontMetrics().horizontalAdvance(QString(16, QChar(0x25CF))) + 12);
    cmdPokaz = Kontrolka<QPushButton>(this, "cmdPokaz", QStringLiteral("&p&Okaż"));
    cmdAdmin = Kontrolka<QPushButton>(this, "cmdAdmin", QStringLiteral("Operacje administratora"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    dostep->addWidget(txtHaslo, 0, 0);
    dostep->addWidget(cmdPokaz, 0, 1);
    dostep->addWidget(cmdAdmin, 1, 0, 1, 2);
    dostep->addWidget(CmdKoniec, 0, 2, 2, 1);
    dol->addLayout(dostep);
    uklad->addLayout(dol);

    PolaczPrzyciski<frmBazowe>(this, {{Option3, &frmBazowe::Option3_Click},
                                      {Option4, &frmBazowe::Option4_Click},
                                      {Option5, &frmBazowe::Option5_Click},
                                      {cmdSzukaj, &frmBazowe::cmdSzukaj_Click},
                                      {cmdPokaz, &frmBazowe::cmdPokaz_Click},
                                      {cmdDopisPozycje, &frmBazowe::cmdDopisPozycje_Click},
                                      {CmEdytujPozycje, &frmBazowe::CmEdytujPozycje_Click},
                                      {CmdPrzecena, &frmBazowe::CmdPrzecena_Click},
                                      {cmdPorzadkowanieBazy, &frmBazowe::cmdPorzadkowanieBazy_Click},
                                      {CmdKoniec, &frmBazowe::CmdKoniec_Click},
                                      {cmdZapiszZmiany, &frmBazowe::cmdZapiszZmiany_Click},
                                      {CmdSortTow, &frmBazowe::CmdSortTow_Click},
                                      {CmdUsunPozycje, &frmBazowe::CmdUsunPozycje_Click},
                                      {CmdUsunZerowe, &frmBazowe::CmdUsunZerowe_Click},
                                      {cmdAdmin, &frmBazowe::cmdAdmin_Click},
                                      {CmdDrukujRemanent, &frmBazowe::CmdDrukujRemanent_Click},
                                      {cmdWykonajRemanent, &frmBazowe::cmdWykonajRemanent_Click},
                                      {cmdIleStron, &frmBazowe::cmdIleStron_Click}});
    connect(txtSzukaj, &QLineEdit::returnPressed, this, &frmBazowe::cmdSzukaj_Click);
    // The clicked index is not passed on: edytuj() works from the grid's current cell, which the
    // click has already set.
    connect(MSFlexGrid5, &QTableView::clicked, this, &frmBazowe::MSFlexGrid5_Click);

    // Comes last because pokaz(), called from there, writes to the widgets made above.
    Form_Load();
}

// Has three outcomes. A refusal marks the window and closes it without filling the grid, a normal
// opening shows the rows, and a missing goods file also opens the entry window. That last call is
// queued, so it runs from the event loop after the constructor has finished.
void frmBazowe::Form_Load() {
    // The shared progress window while the goods file is read; the bar stays full past its maximum.
    PostepOdPierwszego postep(7500, QStringLiteral("Postęp pobierania danych PROSZĘ CZEKAĆ !!!"));
    DialogiPoPostepie dialogi(uslugi_.dialogs);
    const WynikOtwarciaBazowych w = OtworzOperacjeBazowe(stan_, siatka_, dialogi, postep.funkcja());
    postep.zakoncz();
    if (w.odmowa) {
        odmowa_ = true;
        // The close is queued because this still runs inside the constructor, before the caller
        // has the window in hand. Until it runs, odmowa_ tells showEvent() and closeEvent() to
        // treat the window as refused.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    model_->odswiez();
    pokaz();
    // No goods file yet: the entry window opens so that the first goods can be written.
    if (w.dopiszTowar) QMetaObject::invokeMethod(this, &frmBazowe::cmdDopisPozycje_Click, Qt::QueuedConnection);
}

// Brings the captions, sums and buttons in line with siatka_. It does not touch the grid rows, so
// a caller that has changed them refreshes the model itself.
void frmBazowe::pokaz() {
    const WidokBazowy widok = siatka_.widok();
    setWindowTitle(TytulWidoku(widok, stan_.firma.SkrotFirmy));
    Label4->setText(NapisWidoku(widok));
    (widok == WidokBazowy::Towary ? Option3 : widok == WidokBazowy::Pozostale ? Option4 : Option5)->setChecked(true);
    lbMagazynNettoZ->setText(siatka_.tekstSumyNetto);
    Label3->setText(siatka_.tekstStron);
    // The three editing buttons appear only while the grid is unlocked, and saving needs
    // zapisWidoczny as well. cmdAdmin follows its own flag and does not depend on the unlocking.
    const bool edycja = siatka_.odblokowana;
    CmdUsunPozycje->setVisible(edycja);
    CmEdytujPozycje->setVisible(edycja);
    CmdUsunZerowe->setVisible(edycja);
    cmdZapiszZmiany->setVisible(edycja && siatka_.zapisWidoczny);
    cmdAdmin->setVisible(siatka_.administrator);
    // The goods editors work on the goods or the remaining-goods file, never on a price-reduced copy.
    const bool pliki = widok != WidokBazowy::Przecenione;
    // These two are greyed and not hidden by the view. CmEdytujPozycje can therefore be visible,
    // because the grid is unlocked, and still be disabled among the price-reduced goods.
    cmdDopisPozycje->setEnabled(pliki);
    CmEdytujPozycje->setEnabled(pliki);
}

// Shared by the three view buttons. pokaz() checks the button that matches siatka_.widok(), so if
// the core keeps the old view, the choice goes back to that view's button.
void frmBazowe::przelacz(WidokBazowy widok) {
    PrzelaczWidok(stan_, siatka_, widok, uslugi_.dialogs);
    model_->odswiez();
    pokaz();
}

void frmBazowe::Option3_Click() { przelacz(WidokBazowy::Towary); }
void frmBazowe::Option4_Click() { przelacz(WidokBazowy::Pozostale); }
void frmBazowe::Option5_Click() { przelacz(WidokBazowy::Przecenione); }

// Serves both a click and Enter; the flag tells the core which of them started the edit.
void frmBazowe::edytuj(bool enter) {
    const QModelIndex i = MSFlexGrid5->currentIndex();
    // With no current cell, as in an empty grid, there is nothing to edit.
    if (!i.isValid()) return;
    // The first row of the view has index 0 and goes to the core as row 1.
    EdytujKomorke(stan_, siatka_, i.row() + 1, i.column(), enter, uslugi_.dialogs);
    // Refreshes the edited row by its number in siatka_ and leaves the rest of the grid alone.
    model_->odswiezWiersz(i.row() + 1);
    pokaz();
}

void frmBazowe::MSFlexGrid5_Click() { edytuj(false); }
void frmBazowe::MSFlexGrid5_Enter() { edytuj(true); }

bool frmBazowe::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == MSFlexGrid5 && e->type() == QEvent::KeyPress) {
        // The cast is valid only because the event type was tested just above.
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            MSFlexGrid5_Enter();
            // Returning true stops the event here, so the table view does not act on the same
            // Enter as well. Both the main key and the one on the keypad count.
            return true;
        }
    }
    return EdytorMagazynowy::eventFilter(obiekt, e);
}

// The text is passed in a variable and written back to the box afterwards, so a search text
// changed by the core becomes visible to the user.
void frmBazowe::cmdSzukaj_Click() {
    QString tekst = txtSzukaj->text();
    const int r = SzukajTowaru(siatka_, tekst, uslugi_.dialogs);
    txtSzukaj->setText(tekst);
    model_->odswiez();
    pokaz();
    // The result counts from 1: a find in row 7 scrolls to index 6, and 0 leaves the grid where it
    // is. The scroll follows the refresh, so that it works on the rows now shown.
    if (r > 0) MSFlexGrid5->scrollTo(model_->index(r - 1, 0), QAbstractItemView::PositionAtTop);
}

void frmBazowe::cmdPokaz_Click() {
    // The core judges the password and records the outcome in siatka_; pokaz() then shows the
    // buttons that the new state allows.
    OdblokujEdycje(stan_, siatka_, txtHaslo->text());
    pokaz();
}

// Called back by the entry window for a new record, as arranged in cmdDopisPozycje_Click().
void frmBazowe::dopisano() {
    // The entry appended to the file shown: the new record becomes the last row while the file holds just what
    // the grid knew and that record.
    try {
        // Without a file name nothing is read or handed over, and only the refresh below takes
        // place.
        if (!siatka_.plik().pusta()) siatka_.dopisanoDoPliku(CzytajPlikJesliJest(siatka_.plik()));
    } catch (const Blad&) {
        // A file that cannot be read is handed over as empty content. The error ends here and does
        // not travel back into the entry window that made the call.
        siatka_.dopisanoDoPliku({});
    }
    model_->odswiez();
    pokaz();
    // An empty grid is skipped, as its last row would have the index -1.
    if (siatka_.liczbaWierszy() > 0)
        MSFlexGrid5->scrollTo(model_->index(siatka_.liczbaWierszy() - 1, 0), QAbstractItemView::PositionAtTop);
    show();
}

void frmBazowe::cmdDopisPozycje_Click() {
    stan_.tryby.ZrodloEdycjiTowaru = 1;
    // One entry window at a time: an open one is brought to the front with whatever has been typed
    // in it, and no second one is made.
    if (dopisanie_) {
        dopisanie_->show();
        dopisanie_->raise();
        return;
    }
    // The file is asked for through a function and not fixed at opening, so a view changed while
    // the entry window is open counts from the next call. Only Pozostale leads to the
    // remaining-goods file; the other views lead to Towary.
    ListaDopisania lista{[this] {
                             return siatka_.widok() == WidokBazowy::Pozostale ? PlikTowarowy::Pozostale
                                                                               : PlikTowarowy::Towary;
                         },
                         [this](const WierszTowaru&) { dopisano(); }};
    dopisanie_ = new frmDopiszTowar(stan_, uslugi_, std::move(lista), this);
    dopisanie_->setObjectName(QStringLiteral("frmDopiszTowar"));
    // The flag makes it a separate window on the screen although it has a parent, and as a child
    // it is still destroyed together with this one.
    dopisanie_->setWindowFlag(Qt::Window, true);
    // The window deletes itself on closing. The test of dopisanie_ at the start relies on the
    // pointer being null after that.
    dopisanie_->setAttribute(Qt::WA_DeleteOnClose);
    dopisanie_->show();
}

void frmBazowe::CmEdytujPozycje_Click() {
    stan_.tryby.TrybWyboru = TrybWyboruWidoku(siatka_.widok());
    // An editor still open is closed and replaced, because each is made for one record; the entry
    // window, by contrast, is reused.
    if (edycja_) edycja_->close();
    // The record is found by its own number: the row chosen last.
    QString nr;
    const int r = siatka_.wybranyWiersz;
    // Rows count from 1. With none chosen, or a number past the end, nr stays empty and the editor
    // opens all the same.
    if (r >= 1 && r <= siatka_.liczbaWierszy()) {
        const Towar& t = siatka_.wiersz(r).rekord;
        // A record without a number of its own is known by its row: row 12 with an empty Nr gives
        // "12".
        nr = t.Nr.pusty() ? QString::number(r) : t.Nr.tekst();
    }
    // The editor receives przeladuj() as its means of bringing the grid up to date.
    edycja_ = new frmEdycjaPozycji(stan_, uslugi_, ListaEdycji{[this] { przeladuj(); }}, nr, r, this);
    edycja_->setObjectName(QStringLiteral("frmEdycjaPozycji"));
    edycja_->setWindowFlag(Qt::Window, true);
    edycja_->setAttribute(Qt::WA_DeleteOnClose);
    edycja_->show();
}

void frmBazowe::ustawPorzadkowanie(std::function<void()> porzadkowanie) {
    // Passing an empty function takes the mover away again and disables the button; the click
    // handler makes the same test before calling.
    porzadkowanie_ = std::move(porzadkowanie);
    cmdPorzadkowanieBazy->setEnabled(static_cast<bool>(porzadkowanie_));
}

void frmBazowe::cmdPorzadkowanieBazy_Click() {
    if (porzadkowanie_) porzadkowanie_();
}

void frmBazowe::pokazSiatke() {
    model_->odswiez();
    pokaz();
}

void frmBazowe::przeladuj() {
    // The window is closed and opened anew when a way to do so was given and no entry window is
    // open. An open entry window is a child of this one and calls back into it, so then the file
    // is read again in place.
    if (ponowneOtwarcie_ && !dopisanie_) {
        // Copied to a local variable because closing may destroy this object and its members with
        // it. For the same reason nothing of the window is used after close(), and the method
        // returns at once.
        const std::function<void()> otworz = ponowneOtwarcie_;
        close();
        otworz();
        return;
    }
    // Reads again with the view and the code already in siatka_, so the user stays in the same
    // list.
    WczytajWidok(stan_, siatka_, siatka_.widok(), siatka_.kodPrzeceny(), uslugi_.dialogs);
    model_->odswiez();
    pokaz();
}

void frmBazowe::CmdPrzecena_Click() {
    uslugi_.dialogs.Komunikat(QStringLiteral(" Jeszcze nad tym pracuję - sorry "), Przyciski::OK, Ikona::Wykrzyknik);
}

void frmBazowe::CmdKoniec_Click() {
    ZamknijOperacjeBazowe(stan_);
    close();
}

void frmBazowe::closeEvent(QCloseEvent* e) {
    // A refused window leaves the open-document mode as it found it.
    if (odmowa_) {
        // Goes straight to QWidget and so passes over the closing work of EdytorMagazynowy.
        QWidget::closeEvent(e);
        return;
    }
    EdytorMagazynowy::closeEvent(e);
}

void frmBazowe::showEvent(QShowEvent* e) {
    EdytorMagazynowy::showEvent(e);
    // The caller may show a refused window before the queued close has run, so it hides itself
    // again at once.
    if (odmowa_) {
        hide();
        return;
    }
    // The opening size is worked out once. A size set earlier by the program sets WA_Resized and
    // is then left alone.
    if (rozmiarPoczatkowy_ || testAttribute(Qt::WA_Resized)) return;
    rozmiarPoczatkowy_ = true;
    // Room for thirty goods rows and the columns up to the supplier, as far as the screen allows.
    const int ramka = 2 * MSFlexGrid5->frameWidth();
    // Adds up what the grid needs: a header of 25 pixels, a frame of 2, a scroll bar of 15 and 30
    // rows of 20 make 642.
    const int wysokosc = MSFlexGrid5->horizontalHeader()->height() + ramka +
                         MSFlexGrid5->horizontalScrollBar()->sizeHint().height() +
                         30 * MSFlexGrid5->verticalHeader()->defaultSectionSize();
    const int szerokosc = MSFlexGrid5->horizontalHeader()->length() + ramka +
                          MSFlexGrid5->verticalScrollBar()->sizeHint().width();
    // The window grows by what the grid lacks: if it needs 642 pixels and has 400, the window gets
    // 242 more. The lower limit of 0 keeps a grid that is already large enough from shrinking the
    // window.
    QSize rozmiar(width() + std::max(0, szerokosc - MSFlexGrid5->width()),
                  height() + std::max(0, wysokosc - MSFlexGrid5->height()));
    if (const QScreen* ekran = screen()) rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size());
    // The screen limits the growth, but the window is never made smaller than it already is, even
    // where it exceeds the screen.
    resize(rozmiar.expandedTo(size()));
}

// This handler and the three after it work alike: the core changes siatka_ and tells the user what
// it must through the dialogs, and the grid and buttons are then refreshed without testing a
// result.
void frmBazowe::cmdZapiszZmiany_Click() {
    ZapiszZmianySiatki(stan_, siatka_, uslugi_.dialogs);
    model_->odswiez();
    pokaz();
}

void frmBazowe::CmdSortTow_Click() {
    SortujSiatke(stan_, siatka_, uslugi_.dialogs);
    model_->odswiez();
    pokaz();
}

void frmBazowe::CmdUsunPozycje_Click() {
    UsunPozycjeSiatki(stan_, siatka_, uslugi_.dialogs);
    model_->odswiez();
    pokaz();
}

void frmBazowe::CmdUsunZerowe_Click() {
    UsunZeroweStany(stan_, siatka_, uslugi_.dialogs);
    model_->odswiez();
    pokaz();
}

ZamowienieWydrukuBazowego frmBazowe::zamowienieWydruku() const {
    ZamowienieWydrukuBazowego z;
    z.cenyBrutto = Option2->isChecked();
    // A list item can be current without being selected, so both are tested. With nothing
    // selected, dodatkowa keeps its initial value.
    if (const QListWidgetItem* w = lstWyborDodPOZ->currentItem(); w && w->isSelected()) z.dodatkowa = w->text();
    return z;
}

void frmBazowe::cmdAdmin_Click() {
    const WynikAdministratora w = OperacjeAdministratora(stan_, siatka_, uslugi_.dialogs);
    model_->odswiez();
    pokaz();
    // The grid is refreshed before this test, so it shows the outcome of the operation even when
    // no protocol is to be printed.
    if (!w.protokol) return;
    // Without a source of printers, or when it gives none, the handler ends with no printout.
    // Label1 reports success only after DrukujProtokol() has returned true.
    std::unique_ptr<Printer> drukarka = uslugi_.nowyWydruk ? uslugi_.nowyWydruk() : nullptr;
    if (drukarka && DrukujProtokol(stan_, siatka_, zamowienieWydruku(), uslugi_.dialogs, *drukarka))
        Label1->setText(QStringLiteral("Wykonane!"));
}

void frmBazowe::CmdDrukujRemanent_Click() {
    std::unique_ptr<Printer> drukarka = uslugi_.nowyWydruk ? uslugi_.nowyWydruk() : nullptr;
    // The printer is tested before it is dereferenced, so the order of the two conditions matters.
    if (drukarka && DrukujStanMagazynu(stan_, siatka_, zamowienieWydruku(), uslugi_.dialogs, *drukarka))
        Label1->setText(QStringLiteral("Wykonane!"));
}

void frmBazowe::cmdWykonajRemanent_Click() {
    // A false result leaves both captions as they were. After a success they stay through later
    // refreshes, since pokaz() sets neither of them.
    if (!WykonajRemanentDnia(stan_, siatka_, uslugi_.dialogs)) return;
    cmdWykonajRemanent->setText(QStringLiteral("Wykonany remanent na dzień ") + stan_.data.DataListy);
    Label1->setText(QStringLiteral("Wykonane!"));
}

void frmBazowe::cmdIleStron_Click() {
    // The count is stored in siatka_ and not only in the label, because pokaz() writes Label3 from
    // there and would otherwise wipe it out.
    siatka_.tekstStron = QString::number(IleStronRemanentu(stan_, siatka_, uslugi_.dialogs));
    Label3->setText(siatka_.tekstStron);
}
