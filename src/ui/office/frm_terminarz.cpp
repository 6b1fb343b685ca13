/*
 * Shows the diary of events as a grid above a frame of entry boxes, with s_ as the window's state.
 * zbuduj makes the boxes from the WierszeRamki table, and a box's name is its key both in pola_
 * and in s_.pola. Adding, saving, removing, searching and the date-only view follow one path:
 * zbierz copies the boxes into s_, a function works on s_, and pokaz draws s_ again. A change made
 * in s_ is not seen until pokaz runs.
 */
#include "ui/office/frm_terminarz.h"

#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <vector>

namespace {

// The frame's rows: each box with the caption before it ("" for none).
struct PoleRamki {
    // Serves as the object name and as the key in pola_ and s_.pola. The handlers look boxes up by
    // the same literal, so a renamed box must be renamed there too.
    const char* nazwa;
    const char* napis;
};
// Each inner list is one row of the frame's grid. The position counts: zbuduj treats the row with
// index 3 specially, and a row holding a single box is drawn wide.
const std::vector<std::vector<PoleRamki>>& WierszeRamki() {
    static const std::vector<std::vector<PoleRamki>> w = {
        {{"txtNazwaZdarzenia", ""}, {"txtDataStart", "Data wpisu"}, {"txtKontrahent", "Kontrahent   skrót"},
         {"txtNazwisko", "Nazwisko"}, {"txtImie", "Imie"}},
        {{"txtKod", "Kod"}, {"txtPoczta", "Poczta"}, {"txtMiejscowosc", "Miejscowość"}, {"txtUlica", "Ulica"},
         {"txtNrDomu", "NrDomu"}, {"txtLokal", "NrLokalu"}},
        {{"txtNrUmowy", "Nr umowy"}, {"txtDataUmowy", "z dnia"}, {"txtIloscMiesiecy", "Ilość miesiecy"},
         {"txtDataPl", "Data planowana"}, {"txtIloscDni", "Ilość dni 1"}, {"txtDataAkcji", "Data akcji 1"}},
        {{"txtIloscDni2", "Ilość dni 2"}, {"txtDataAkcji2", "Data akcji 2"}},
        {{"txtMiejsce", "Miejsce instalacji"}, {"txtNrTelefonu", "Nr telefonu"}, {"txtKodKlienta", "NrIdentyfikacyjny"}},
        {{"txtLogin", "Login"}, {"txtHaslo", "Hasło"}, {"txtNrKonta", "NumerKonta"}},
        {{"txtEmail", "Email"}, {"txtNrEwidencyjny", "NrEwidenc"}},
        {{"txtTresc", "Treść komunikatu"}},
        {{"txtUwagi", "Uwagi"}},
    };
    return w;
}

// In pokaz green marks the cells of the first action, red those of the second and the headers, and
// light green a found row.
const QColor Zielony(0, 255, 0), Czerwony(255, 0, 0), JasnoZielony(192, 255, 192);

}  // namespace

frmTerminarz::frmTerminarz(AppState& stan, Uslugi& uslugi, OknaTerminarza okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmTerminarz"));
    setWindowTitle(QStringLiteral("Terminarz"));
    // Closing deletes the window and so runs the destructor, which also closes the notice window.
    setAttribute(Qt::WA_DeleteOnClose);
    // The widgets must exist before pokaz writes into them, and s_ must be filled before it is
    // shown.
    zbuduj();
    s_ = OtworzTerminarz(stan_, uslugi_, katalog());
    const QDate dzien = DataTerminarza(stan_.data.DataListy);
    // setSelectedDate does not emit clicked, so the click handlers do not run and the fields in s_
    // keep their values.
    for (QCalendarWidget* k : {MonthView1, MonthView2, MonthView3}) k->setSelectedDate(dzien);
    pokaz();
}

// The body runs before the members and child widgets are destroyed, so boksy can still be called
// while the notice window closes. The callback may be unset.
frmTerminarz::~frmTerminarz() {
    // The notice window reads this window's boxes: it goes with it.
    if (okna_.zamknijZawiadomienie) okna_.zamknijZawiadomienie();
}

QString frmTerminarz::katalog() const { return KatalogFirmy(stan_); }

// The order matters: pola_ is filled by the loop over the rows, and the calendars and key handlers
// below look their boxes up in it. An unknown name would give a null pointer.
void frmTerminarz::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    glowny->setSpacing(4);
    auto* gora = new QHBoxLayout;
    Label7 = Kontrolka<QLabel>(this, "Label7");
    gora->addWidget(Label7, 1);
    cmdDrukujWybrane = Kontrolka<QPushButton>(this, "cmdDrukujWybrane", QStringLiteral("&Drukuj Wybrane"));
    cmdTylkoTermin = Kontrolka<QPushButton>(this, "cmdTylkoTermin", QStringLiteral("&Tylko termin"));
    gora->addWidget(cmdDrukujWybrane);
    gora->addWidget(cmdTylkoTermin);
    glowny->addLayout(gora);

    model_ = new QStandardItemModel(0, 13, this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Zdarzenia"));
    MSFlexGrid1->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid1, 12));
    connect(MSFlexGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row()); });
    glowny->addWidget(MSFlexGrid1, 1);

    frDodajZdarzenie = Kontrolka<QGroupBox>(this, "frDodajZdarzenie", QStringLiteral("Zdarzenie "));
    auto* ramka = new QGridLayout(frDodajZdarzenie);
    ramka->setVerticalSpacing(3);
    int wiersz = 0;
    for (const auto& rzad : WierszeRamki()) {
        // Counted from zero; grid columns 0 and 1 of this row are left free for Label1 and
        // lbIloscDni.
        int kolumna = wiersz == 3 ? 2 : 0;  // row 4 begins with the days to the planned date
        for (const PoleRamki& p : rzad) {
            QLineEdit* pole = Kontrolka<QLineEdit>(frDodajZdarzenie, p.nazwa);
            pole->setMinimumWidth(Piksele(1300));
            pola_.insert(ZUtf8(p.nazwa), pole);
            const bool szerokie = rzad.size() == 1;
            if (*p.napis) {
                Para(ramka, wiersz, kolumna, ZUtf8(p.napis), pole, szerokie ? 9 : 1);
            } else {
                // This box has no caption, so it gets a name for assistive tools and takes the
                // caption's column as well.
                pole->setAccessibleName(QStringLiteral("Nazwa zdarzenia"));
                ramka->addWidget(pole, wiersz, kolumna, 1, 2);
            }
            // textEdited reports the user's typing and not setText, so values written by code must
            // reach s_ another way.
            connect(pole, &QLineEdit::textEdited, this, [this, n = ZUtf8(p.nazwa)](const QString& t) {
                if (pokazywanie_) return;
                s_.pola[n] = t;
            });
            // A caption and its box take two columns, so the third box of a row starts in column
            // 4. Six boxes fill columns 0 to 11, the twelve that the button row spans.
            kolumna += 2;
        }
        ++wiersz;
    }
    // Only the display is masked; text() returns what was typed, so zbierz and boksy treat this
    // box like the others.
    pola_.value(QStringLiteral("txtHaslo"))->setEchoMode(QLineEdit::Password);
    Label1 = Kontrolka<QLabel>(frDodajZdarzenie, "Label1", QStringLiteral("Ilosc dni razem"));
    lbIloscDni = Kontrolka<QLabel>(frDodajZdarzenie, "lbIloscDni");
    ramka->addWidget(Label1, 3, 0);
    ramka->addWidget(lbIloscDni, 3, 1);
    auto* dol = new QHBoxLayout;
    cmdUsunZdarzenie = Kontrolka<QPushButton>(frDodajZdarzenie, "cmdUsuńZdarzenie", QStringLiteral("&Usuń zdarzenie"));
    cmdDodaj = Kontrolka<QPushButton>(frDodajZdarzenie, "cmdDodaj", QStringLiteral("&Dodaj zdarzenie"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(frDodajZdarzenie, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdEdycjaZawiadomienia =
        Kontrolka<QPushButton>(frDodajZdarzenie, "cmdEdycjaZawiadomienia", QStringLiteral("&Edycja zawiadomienia"));
    frStatus = Kontrolka<QGroupBox>(frDodajZdarzenie, "frStatus", QStringLiteral("Status"));
    auto* st = new QHBoxLayout(frStatus);
    st->setContentsMargins(6, 2, 6, 2);
    Option1 = Kontrolka<QRadioButton>(frStatus, "Option1", QStringLiteral("Aktywny"));
    Option2 = Kontrolka<QRadioButton>(frStatus, "Option2", QStringLiteral("Nieaktywny"));
    st->addWidget(Option1);
    st->addWidget(Option2);
    // One handler is enough: radio buttons with the same parent exclude each other, so Option2 is
    // the opposite of Option1. setChecked in pokaz does emit toggled, hence the test of the flag.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (!pokazywanie_) s_.Option1 = on;
    });
    for (QPushButton* b : {cmdUsunZdarzenie, cmdDodaj, cmdZapiszZmiany}) dol->addWidget(b);
    dol->addStretch(1);
    dol->addWidget(cmdEdycjaZawiadomienia);
    dol->addWidget(frStatus);
    ramka->addLayout(dol, wiersz, 0, 1, 12);
    glowny->addWidget(frDodajZdarzenie);

    auto* stopka = new QHBoxLayout;
    cmdSzukaj = Kontrolka<QPushButton>(this, "cmdSzukaj", QStringLiteral("&Szukaj"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    stopka->addWidget(cmdSzukaj);
    stopka->addStretch(1);
    stopka->addWidget(cmdKoniec);
    glowny->addLayout(stopka);

    const auto kalendarz = [this](const char* nazwa, const char* pole, const char* dalej) {
        auto* k = Kontrolka<QCalendarWidget>(this, nazwa);
        new KalendarzPola(pola_.value(ZUtf8(pole)), k, dalej ? pola_.value(ZUtf8(dalej)) : nullptr);
        // A text set by code emits no textEdited, so the click copies the box into s_ itself. It
        // is connected after KalendarzPola is created, because Qt runs slots in the order of
        // connection.
        connect(k, &QCalendarWidget::clicked, this, [this, p = ZUtf8(pole)] { s_.pola[p] = pola_.value(p)->text(); });
        return k;
    };
    MonthView1 = kalendarz("MonthView1", "txtDataPl", "txtIloscDni");
    MonthView2 = kalendarz("MonthView2", "txtDataAkcji", nullptr);
    MonthView3 = kalendarz("MonthView3", "txtDataStart", "txtKontrahent");
    MonthView4 = kalendarz("MonthView4", "txtDataUmowy", "txtIloscMiesiecy");
    // Works backwards from the clicked action date to the number of days. zbierz comes first so
    // that the planned date is the one now in its box; without a result the days box stays as it
    // is.
    connect(MonthView2, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        zbierz();
        if (const auto dni = DniDoDatyPlanowanej(s_.tekst(QStringLiteral("txtDataPl")), d, uslugi_.dialogs)) {
            s_.pola[QStringLiteral("txtIloscDni")] = *dni;
            pokaz();
        }
    });

    QLineEdit* kod = pola_.value(QStringLiteral("txtKod"));
    // The second textEdited handler of this box. It runs after the general one, which has already
    // stored the code in s_.pola.
    connect(kod, &QLineEdit::textEdited, this, [this](const QString& t) {
        ZmienionoKodZdarzenia(s_, t);
        pokaz();
    });
    for (const char* n : {"txtIloscMiesiecy", "txtIloscDni", "txtIloscDni2", "txtKod"}) {
        QLineEdit* pole = pola_.value(ZUtf8(n));
        NaKlawisz(pole, [this, pole](QKeyEvent* k) { return klawisz(pole, k); });
    }

    PolaczPrzyciski(this, {{cmdDodaj, &frmTerminarz::cmdDodaj_Click},
                           {cmdZapiszZmiany, &frmTerminarz::cmdZapiszZmiany_Click},
                           {cmdUsunZdarzenie, &frmTerminarz::cmdUsunZdarzenie_Click},
                           {cmdSzukaj, &frmTerminarz::cmdSzukaj_Click},
                           {cmdTylkoTermin, &frmTerminarz::cmdTylkoTermin_Click},
                           {cmdEdycjaZawiadomienia, &frmTerminarz::cmdEdycjaZawiadomienia_Click},
                           {cmdDrukujWybrane, &frmTerminarz::cmdDrukujWybrane_Click},
                           {cmdKoniec, &frmTerminarz::cmdKoniec_Click}});
}

// Serves four boxes and tells them apart by object name. The result is true for Enter and false
// for every other key.
bool frmTerminarz::klawisz(QLineEdit* pole, QKeyEvent* e) {
    const QString n = pole->objectName();
    const bool enter = KlawiszEnter(e);
    // The calculations read s_, so the boxes are collected before any of them.
    zbierz();
    if (n == u"txtKod") {
        if (!enter) return false;
        pola_.value(QStringLiteral("txtPoczta"))->setFocus();
        return true;
    }
    if (n == u"txtIloscMiesiecy") {
        // Only Enter leaves the months box.
        if (!enter) return false;
        // Without a result the planned date and the focus stay where they are, yet Enter still
        // counts as handled.
        if (const auto d = DataPlanowanaUmowy(s_.tekst(QStringLiteral("txtDataUmowy")), pole->text(),
                                              s_.tekst(QStringLiteral("txtDataPl")), uslugi_.dialogs)) {
            s_.pola[QStringLiteral("txtDataPl")] = *d;
            pokaz();
            pola_.value(QStringLiteral("txtIloscDni"))->setFocus();
        }
        return true;
    }
    // The days boxes: the planned date is checked at every key, the action date computed on Enter.
    const bool druga = n == u"txtIloscDni2";
    if (!enter) {
        // The returned date is dropped here. The call is made only while the planned date is not
        // valid, and no field changes.
        if (!DataTerminarza(s_.tekst(QStringLiteral("txtDataPl"))).isValid())
            DataAkcjiZDni(s_.tekst(QStringLiteral("txtDataPl")), pole->text(), uslugi_.dialogs);
        return false;
    }
    if (const auto d = DataAkcjiZDni(s_.tekst(QStringLiteral("txtDataPl")), pole->text(), uslugi_.dialogs)) {
        // Both days boxes count from the same planned date; only the target field differs.
        s_.pola[druga ? QStringLiteral("txtDataAkcji2") : QStringLiteral("txtDataAkcji")] = *d;
        pokaz();
    }
    return true;
}

// Reads every box again, so texts set by code also get into s_.
void frmTerminarz::zbierz() {
    for (auto i = pola_.cbegin(); i != pola_.cend(); ++i) s_.pola[i.key()] = i.value()->text();
    s_.Option1 = Option1->isChecked();
}

// Returns a copy of the texts as they stand at the call. lbIloscDni is a label and not in pola_,
// so it is added by hand.
BoksyTerminarza frmTerminarz::boksy() const {
    BoksyTerminarza b;
    for (auto i = pola_.cbegin(); i != pola_.cend(); ++i) b.insert(i.key(), i.value()->text());
    b.insert(QStringLiteral("lbIloscDni"), lbIloscDni->text());
    return b;
}

void frmTerminarz::pokaz() {
    // While the flag is up the handlers do not write back into s_. It is lowered on the last line,
    // so a return added in between would leave them switched off.
    pokazywanie_ = true;
    Label7->setText(s_.Label7);
    lbIloscDni->setText(s_.lbIloscDni);
    frDodajZdarzenie->setTitle(s_.frDodajZdarzenie);
    cmdZapiszZmiany->setVisible(s_.cmdZapiszZmianyWidoczny);
    // Only differing texts are set, because setText moves the cursor to the end, and pokaz runs at
    // each character typed into txtKod.
    for (auto i = pola_.cbegin(); i != pola_.cend(); ++i)
        if (i.value()->text() != s_.tekst(i.key())) i.value()->setText(s_.tekst(i.key()));
    (s_.Option1 ? Option1 : Option2)->setChecked(true);

    // The date-only view leaves out the last column.
    const int kolumny = s_.tylkoTermin ? 12 : 13;
    // clear() removes the headers and columns along with the rows, so they are all built again
    // below. The model owns the items handed to it and deletes them.
    model_->clear();
    model_->setColumnCount(kolumny);
    // Read by index without a check, so it must hold at least as many entries as there are
    // columns; the same goes for the widths further down.
    const QStringList naglowki = NaglowkiTerminarza();
    for (int k = 0; k < kolumny; ++k) {
        auto* n = new QStandardItem(naglowki[k]);
        if (k < 12) {
            n->setFont(Pogrubiona());
            n->setForeground(Czerwony);
        }
        model_->setHorizontalHeaderItem(k, n);
    }
    model_->setRowCount(static_cast<int>(s_.wiersze.size()));
    for (int r = 0; r < static_cast<int>(s_.wiersze.size()); ++r) {
        const WierszTerminarza& w = s_.wiersze[static_cast<std::size_t>(r)];
        for (int k = 0; k < kolumny; ++k) {
            auto* c = new QStandardItem(w.kolumny.value(k));
            // Later colours win over earlier ones: in a found row with akcja1 set, columns 6 and 7
            // turn green and the rest stay light green.
            if (w.znaleziony) c->setBackground(JasnoZielony);
            if (w.akcja1 && (k == 6 || k == 7)) c->setBackground(Zielony);
            if (w.akcja2 && (k == 8 || k == 9)) c->setBackground(Czerwony);
            if (w.pogrubiony || (k == 0 && w.numerPogrubiony)) c->setFont(Pogrubiona());
            model_->setItem(r, k, c);
        }
    }
    const auto szerokosci = SzerokosciTerminarza();
    for (int k = 0; k < kolumny; ++k) SzerokoscKolumny(MSFlexGrid1, k, szerokosci[static_cast<std::size_t>(k)]);
    // A negative wybrany means no row, and the empty index then clears the current cell. Setting
    // it by code emits no clicked, so MSFlexGrid1_Click is not started again.
    if (s_.wybrany >= 0) MSFlexGrid1->setCurrentIndex(model_->index(s_.wybrany, 0));
    else MSFlexGrid1->setCurrentIndex({});
    // A one-time request to scroll. It is reset to -1 so that later redraws do not jump back to
    // that row.
    if (s_.gornyWiersz >= 0) {
        MSFlexGrid1->scrollTo(model_->index(s_.gornyWiersz, 0), QAbstractItemView::PositionAtTop);
        s_.gornyWiersz = -1;
    }
    pokazywanie_ = false;
}

// Unlike the buttons, a click on a row does not collect the boxes first.
void frmTerminarz::MSFlexGrid1_Click(int wiersz) {
    WybierzZdarzenie(s_, wiersz, stan_, uslugi_, katalog());
    pokaz();
}

void frmTerminarz::cmdDodaj_Click() {
    zbierz();
    DodajZdarzenie(s_, stan_, uslugi_, katalog());
    pokaz();
}

void frmTerminarz::cmdZapiszZmiany_Click() {
    zbierz();
    ZapiszZmianyZdarzenia(s_, stan_, uslugi_, katalog());
    pokaz();
}

void frmTerminarz::cmdUsunZdarzenie_Click() {
    zbierz();
    UsunWybraneZdarzenie(s_, stan_, uslugi_.dialogs, katalog());
    pokaz();
}

void frmTerminarz::cmdSzukaj_Click() {
    zbierz();
    SzukajWTerminarzu(s_, uslugi_.dialogs);
    pokaz();
}

// pokaz has to rebuild the columns afterwards, since their number depends on tylkoTermin.
void frmTerminarz::cmdTylkoTermin_Click() {
    zbierz();
    PokazTylkoTermin(s_, stan_, uslugi_.dialogs, katalog());
    pokaz();
}

void frmTerminarz::cmdEdycjaZawiadomienia_Click() {
    // The notice window gets a function and not a copy, so each call reads the boxes as they are
    // then. The function holds this window's pointer and must not be called after the window is
    // gone.
    if (okna_.otworzZawiadomienie) okna_.otworzZawiadomienie([this] { return boksy(); });
}

// Works from stan_ and the directory and not from s_, so the boxes are neither collected nor
// redrawn.
void frmTerminarz::cmdDrukujWybrane_Click() { DrukujWybraneZawiadomienia(stan_, uslugi_, katalog()); }

void frmTerminarz::cmdKoniec_Click() { close(); }
