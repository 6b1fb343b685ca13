/*
 * Builds the supplier grid window with its button row and the monthly turnover line, and passes
 * each action to the core functions, opening other windows through the callbacks in okna_. Records
 * reach the grid through pokaz, on opening and on every reload, and each time the choice is reset.
 * MSFlexGrid4_Wybor sets the choice: it stores the 1-based row in wybrany_ and passes the supplier
 * to the shared stan_. Editing, deleting, purchase, packaging and turnover start from wybrany_,
 * while the shared WybranyWiersz is written just before the card opens from the add and edit
 * buttons.
 */
#include "ui/parties/frm_kontrahenci.h"

#include "core/purchases/obroty_kontrahenta.h"

#include "core/common/app_state.h"
#include "core/common/zmiana_na_czas.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/obsluga_kontrahentow.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/parties/model_kontrahentow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaKontrahenta;
}  // namespace

frmKontrahenci::frmKontrahenci(AppState& stan, Uslugi& uslugi, OknaListyKontrahentow okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)), model_(new ModelKontrahentow(this)) {
    setWindowTitle(QStringLiteral("Kontrahenci"));
    auto* uklad = new QVBoxLayout(this);

    MSFlexGrid4 = Siatka(this, "MSFlexGrid4", model_, QAbstractItemView::NoSelection);
    MSFlexGrid4->horizontalHeader()->setHighlightSections(false);
    MSFlexGrid4->installEventFilter(this);
    MSFlexGrid4->setAccessibleName(QStringLiteral("Kontrahenci"));
    uklad->addWidget(MSFlexGrid4, 1);

    auto* przyciski = new QHBoxLayout;
    cmdDodajK = Kontrolka<QPushButton>(this, "cmdDodajK", QStringLiteral("&Dopisz"));
    cmdEdytuj = Kontrolka<QPushButton>(this, "cmdEdytuj", QStringLiteral("&Edytuj"));
    cmdUsun = Kontrolka<QPushButton>(this, "cmdUsun", QStringLiteral("&Usuń"));
    CmdSortowanie = Kontrolka<QPushButton>(this, "CmdSortowanie", QStringLiteral("&Sortowanie"));
    cmdUsunPodwojne = Kontrolka<QPushButton>(this, "cmdUsunPodwojne", QStringLiteral("Usun podwójne wpisy"));
    cmdZnajdzK = Kontrolka<QPushButton>(this, "cmdZnajdzK", QStringLiteral("z&Najdź"));
    cmdZakup = Kontrolka<QPushButton>(this, "cmdZakup", QStringLiteral("&Zakup"));
    cmdOpakowania = Kontrolka<QPushButton>(this, "cmdOpakowania", QStringLiteral("&Opakowania"));
    cmdNotaksiegowa = Kontrolka<QPushButton>(this, "cmdNotaksiegowa", QStringLiteral("&Nota ksiegowa"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    // This list sets the places on screen, not the order of creation: cmdZakup is created seventh
    // but stands first. Qt's default tab order follows creation, so moving a button here does not
    // move it in that order.
    for (QPushButton* b : {cmdZakup, cmdDodajK, cmdEdytuj, cmdZnajdzK, cmdUsun, CmdSortowanie, cmdUsunPodwojne,
                           cmdOpakowania, cmdNotaksiegowa, cmdKoniec})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);

    auto* obroty = new QHBoxLayout;
    txtMiesiacF = Kontrolka<QLineEdit>(this, "txtMiesiacF");
    txtRokF = Kontrolka<QLineEdit>(this, "txtRokF");
    // The widths are measured in the box's own font, room for six digits here and eight for the
    // year. They limit the size of the box, not the length of what can be typed.
    txtMiesiacF->setMaximumWidth(txtMiesiacF->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    txtRokF->setMaximumWidth(txtRokF->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    cmdZestawienie =
        Kontrolka<QPushButton>(this, "cmdZestawienie", QStringLiteral("Sprawdź sumę &obrotów za akt. miesiąc "));
    lbZestawienieBruttozakupu = Kontrolka<QLabel>(this, "lbZestawienieBruttozakupu");
    lbZestawienieBruttozakupu->setMinimumWidth(lbZestawienieBruttozakupu->fontMetrics().horizontalAdvance(
        QStringLiteral("0000000000000")));
    lbZestawienieBruttozakupu->setFrameShape(QFrame::Panel);
    lbZestawienieBruttozakupu->setFrameShadow(QFrame::Sunken);
    obroty->addWidget(Napis(this, QStringLiteral("Miesiąc"), txtMiesiacF));
    obroty->addWidget(txtMiesiacF);
    obroty->addWidget(Napis(this, QStringLiteral("Rok"), txtRokF));
    obroty->addWidget(txtRokF);
    obroty->addWidget(cmdZestawienie);
    obroty->addWidget(lbZestawienieBruttozakupu);
    obroty->addStretch(1);
    uklad->addLayout(obroty);

    // The other windows come with their own parts.
    cmdZakup->setEnabled(static_cast<bool>(okna_.otworzFaktureZakupu));
    cmdOpakowania->setEnabled(static_cast<bool>(okna_.otworzOpakowania));
    cmdNotaksiegowa->setEnabled(static_cast<bool>(okna_.otworzNote));

    connect(cmdZestawienie, &QPushButton::clicked, this, &frmKontrahenci::cmdZestawienie_Click);
    connect(cmdDodajK, &QPushButton::clicked, this, &frmKontrahenci::cmdDodajK_Click);
    connect(cmdEdytuj, &QPushButton::clicked, this, &frmKontrahenci::cmdEdytuj_Click);
    connect(cmdUsun, &QPushButton::clicked, this, &frmKontrahenci::cmdUsun_Click);
    connect(CmdSortowanie, &QPushButton::clicked, this, &frmKontrahenci::CmdSortowanie_Click);
    connect(cmdUsunPodwojne, &QPushButton::clicked, this, &frmKontrahenci::cmdUsunPodwojne_Click);
    connect(cmdZnajdzK, &QPushButton::clicked, this, &frmKontrahenci::cmdZnajdzK_Click);
    connect(cmdZakup, &QPushButton::clicked, this, &frmKontrahenci::cmdZakup_Click);
    connect(cmdOpakowania, &QPushButton::clicked, this, &frmKontrahenci::cmdOpakowania_Click);
    connect(cmdNotaksiegowa, &QPushButton::clicked, this, &frmKontrahenci::cmdNotaksiegowa_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKontrahenci::cmdKoniec_Click);
    // Needed beside the connection below, because clicking the cell that is already current
    // changes nothing and gives no currentChanged.
    connect(MSFlexGrid4, &QTableView::clicked, this, &frmKontrahenci::MSFlexGrid4_Wybor);
    // Catches moves by keyboard and by setCurrentIndex, which the search relies on. Since
    // TrybOtwarcia is shared through stan_, any value but 0 in it silences this handler, while
    // clicks and Enter still choose.
    connect(MSFlexGrid4->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (stan_.tryby.TrybOtwarcia == 0) MSFlexGrid4_Wybor();
    });

    resize(1100, 640);
    Form_Load();
}

void frmKontrahenci::Form_Load() {
    // Lives outside the block so that the loaded rows remain after the progress window is gone;
    // the window closes at the inner brace, before the grid is filled.
    WynikOtwarciaKontrahentow w;
    {
        // The shared progress window while the file loads; the bar stays full past its maximum, the list
        // itself holds any number of suppliers.
        PostepProcesu postep(7500, QStringLiteral("Postęp pobierania danych kontrahentów  PROSZĘ CZEKAĆ !!!"));
        w = OtworzListeKontrahentow(stan_, uslugi_.dialogs, postep.funkcja());
    }
    // The opening supplies the first month and year. The user may type over them, and the turnover
    // check reads the boxes at the time of its click.
    txtMiesiacF->setText(w.miesiac);
    txtRokF->setText(w.rok);
    pokaz(std::move(w.wiersze), false);
    // The card of the first supplier opens once this list is shown, so that the card's save finds it open.
    if (w.dopiszKontrahenta && okna_.otworzKarte)
        QMetaObject::invokeMethod(this, [this] { okna_.otworzKarte({}); }, Qt::QueuedConnection);
}

void frmKontrahenci::pokaz(RekordyNaZadanie<Kontrahent> wiersze, bool poZapisieKarty) {
    // TrybOtwarcia 1 while the grid is rebuilt: its current-cell handler then does nothing.
    ZmianaNaCzas przebudowa(stan_.tryby.TrybOtwarcia, 1);
    model_->ustaw(std::move(wiersze), poZapisieKarty);
    // Row numbers belong to the records just replaced, so the handlers must see no choice until a
    // row is picked again.
    wybrany_ = 0;
    SzerokosciKolumn(MSFlexGrid4, SzerokoscKolumnyKontrahenta);
}

void frmKontrahenci::cmdZestawienie_Click() {
    // The short name of the chosen row; with none chosen the column's heading, which names no supplier.
    const QString skrot = wybrany_ > 0 ? KomorkaKontrahenta(model_->wiersz(wybrany_ - 1), KolumnaKontrahenta::Skrot)
                                       : model_->headerData(KolumnaKontrahenta::Skrot, Qt::Horizontal, Qt::DisplayRole).toString();
    // When no sum comes back, the label keeps its previous text, which may belong to another
    // supplier or month.
    if (const auto suma = ObrotyKontrahenta(stan_, txtMiesiacF->text(), txtRokF->text(), skrot))
        lbZestawienieBruttozakupu->setText(*suma);
}

// Reads the file anew and drops the choice. The flag goes on to the model, which is how it can
// tell a reload after the card's save from the others.
void frmKontrahenci::przeladuj(bool poZapisieKarty) { pokaz(WczytajListeKontrahentow(stan_), poZapisieKarty); }

bool frmKontrahenci::eventFilter(QObject* obiekt, QEvent* e) {
    // Enter confirms the current cell even if it never moved; the event stops here, so the grid
    // does not act on it as well.
    if (obiekt == MSFlexGrid4 && KlawiszEnter(e)) {
        MSFlexGrid4_Wybor();
        return true;
    }
    return QWidget::eventFilter(obiekt, e);
}

void frmKontrahenci::MSFlexGrid4_Wybor() {
    const QModelIndex i = MSFlexGrid4->currentIndex();
    if (!i.isValid()) return;
    // The grid's row 6 is stored as 7, leaving 0 free to mean no choice. The same number goes to
    // WybierzKontrahenta, so window and shared state agree.
    wybrany_ = i.row() + 1;
    WybierzKontrahenta(stan_, model_->wiersz(i.row()), wybrany_);
    model_->oznacz(i.row(), i.column());
}

void frmKontrahenci::cmdDodajK_Click() {
    // Set before the card opens, so that the shared state names no row by then. wybrany_ keeps the
    // list's own choice, and the list stays open.
    stan_.klient.WybranyWiersz = 0;
    if (okna_.otworzKarte) okna_.otworzKarte({});
}

void frmKontrahenci::cmdEdytuj_Click() {
    // Stays at its defaults when no row is chosen, and the card still opens with it. For wybrany_
    // 3 it takes the names from model row 2 but carries the number 3.
    KluczKarty klucz;
    if (wybrany_ > 0) {
        const Kontrahent& k = model_->wiersz(wybrany_ - 1);
        klucz = KluczKarty{wybrany_, k.Nazwa.tekst(), k.NazwaCd.tekst()};
    }
    // Written again from wybrany_ because cmdDodajK_Click or another window may have changed the
    // shared number since the row was chosen.
    stan_.klient.WybranyWiersz = wybrany_;
    if (okna_.otworzKarte) okna_.otworzKarte(klucz);
}

void frmKontrahenci::cmdUsun_Click() {
    // A copy, not a reference, so the record stays the same whatever happens to the model during
    // the deletion. With no choice it is a blank record beside row number 0.
    const Kontrahent wiersz = wybrany_ > 0 ? model_->wiersz(wybrany_ - 1) : Kontrahent{};
    // The reload follows only a true result; it also clears wybrany_, whose number would now fit
    // the supplier that moved up.
    if (UsunKontrahenta(stan_, uslugi_.dialogs, wybrany_, wiersz)) przeladuj();
}

void frmKontrahenci::CmdSortowanie_Click() {
    // A false result leaves both the grid and the choice alone.
    if (SortujKontrahentow(stan_, uslugi_.dialogs)) przeladuj();
}

void frmKontrahenci::cmdUsunPodwojne_Click() {
    if (UsunPodwojneKontrahentow(stan_, uslugi_.dialogs)) przeladuj();
}

void frmKontrahenci::cmdZnajdzK_Click() {
    const WynikSzukaniaKontrahenta w = SzukajKontrahenta(stan_, uslugi_.dialogs, model_->wiersze());
    if (w.szukano) model_->zdejmijPogrubienie();
    bool pierwsze = true;
    // Hits are 1-based, so 4 and 9 are model rows 3 and 8. The choice runs through the
    // currentChanged handler alone, so TrybOtwarcia must be 0 here; each hit then replaces the one
    // before and wybrany_ ends as 9. Every hit gets its number set bold, but only the first is
    // marked and scrolled to the top.
    for (int r : w.trafienia) {
        // Each hit becomes the current row, which runs the selection on it.
        const QModelIndex i = model_->index(r - 1, K::NrKol);
        MSFlexGrid4->setCurrentIndex(i);
        model_->pogrubNumer(r - 1);
        if (pierwsze) {
            model_->oznacz(r - 1, K::NrKol);
            MSFlexGrid4->scrollTo(i, QAbstractItemView::PositionAtTop);
            pierwsze = false;
        }
    }
    // Opens the card with an empty key and then closes the list, whereas the add button leaves it
    // open.
    if (w.dopisz) {
        if (okna_.otworzKarte) okna_.otworzKarte({});
        close();
    }
}

void frmKontrahenci::cmdZakup_Click() {
    // The preparation runs first, with 0 when no row is chosen, and its result decides whether the
    // invoice opens.
    if (RozpocznijZakup(stan_, uslugi_.dialogs, wybrany_) && okna_.otworzFaktureZakupu) okna_.otworzFaktureZakupu();
}

void frmKontrahenci::cmdOpakowania_Click() {
    // Takes all the rows with the 1-based number instead of one record, so the number must belong
    // to the rows now in the model; pokaz keeps this by resetting it.
    if (PrzekazDoOpakowan(stan_, uslugi_.dialogs, model_->wiersze(), wybrany_) && okna_.otworzOpakowania)
        okna_.otworzOpakowania();
}

void frmKontrahenci::cmdNotaksiegowa_Click() {
    // Unlike the purchase and the packaging, this is given no row from the window and works from
    // stan_ and the dialogs alone.
    if (PrzekazDoNoty(stan_, uslugi_.dialogs) && okna_.otworzNote) okna_.otworzNote();
}

void frmKontrahenci::cmdKoniec_Click() { close(); }
