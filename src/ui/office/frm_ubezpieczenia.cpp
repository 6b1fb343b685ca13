/*
 * Shows one insurance policy in a window and keeps its data in a single state object, s_. Edits,
 * ticks and clicks go into s_, mostly through functions of the core, and pokaz then writes the
 * state back to the controls, so values derived from an edit appear with it. Boxes, combo boxes
 * and ticks are registered by object name, and that name is also the key of their value in s_, so
 * the two must stay the same. Keys come through NaKlawisz and mouse presses through eventFilter,
 * and both end in obsluz. The flag pokazywanie_ keeps text set by pokaz from being taken for the
 * user's typing.
 */
#include "ui/office/frm_ubezpieczenia.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/goods/pliki_towarowe.h"
#include "core/office/wydruk_polisy.h"
#include "core/ports/uslugi.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char* const kBoksyDat[] = {"txtDataRozpoczecia", "txtDataZakonczenia", "txtData1Raty",
                                 "txtData2Raty",       "txtData3Raty",       "txtData4Raty"};

QString Nazwa(const char* n) { return QString::fromUtf8(n); }

// A box filled from code keeps the user's place only when its text stays.
void UstawTekst(QLineEdit* p, const QString& t) {
    if (p->text() != t) p->setText(t);
}

// The whole text of a box or of a combo box's edit selected, as Enter and a press of the mouse leave it.
void ZaznaczCaly(QWidget* w) {
    if (auto* p = qobject_cast<QLineEdit*>(w)) p->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->selectAll();
}

}  // namespace

frmUbezpieczenia::frmUbezpieczenia(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmUbezpieczenia"));
    setWindowTitle(QStringLiteral("Ubezpieczenia"));
    // Closing the window deletes it, so a pointer to it kept elsewhere dangles once cmdKoniec or
    // the title bar has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls must exist before Form_Load, whose pokaz call writes to the buttons, labels and
    // calendar without checking them for null.
    zbuduj();
    Form_Load();
}

QLineEdit* frmUbezpieczenia::pole(QWidget* rodzic, const char* nazwa) {
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa);
    const QString n = Nazwa(nazwa);
    const PoleTekstowePolisy* opis = PoleTekstowePolisyONazwie(n);
    // A screen reader gets the name given in the core's table. When the box has no entry there, or
    // an empty one, its object name without the three-letter prefix serves, so txtMarka is read as
    // Marka.
    p->setAccessibleName(opis && *opis->zastepczy ? Nazwa(opis->zastepczy) : n.mid(3));
    p->setMinimumWidth(Piksele(1900));
    pola_.insert(n, p);
    // QLineEdit emits textEdited for the user's typing but not for setText, so the refill in pokaz
    // does not come back here. The whole state is shown again because one changed text may alter
    // other values.
    connect(p, &QLineEdit::textEdited, this, [this, n](const QString& t) {
        if (pokazywanie_) return;
        UstawTekstPolisy(s_, n, t);
        pokaz();
    });
    // The filter is there for the mouse alone: eventFilter lets key presses pass, and they reach
    // obsluz through NaKlawisz. Were both to handle keys, one press would run its step twice.
    p->installEventFilter(this);
    NaKlawisz(p, [this, p](QKeyEvent* k) { return obsluz(p, k); });
    return p;
}

QCheckBox* frmUbezpieczenia::znacznik(QWidget* rodzic, const char* nazwa) {
    const QString n = Nazwa(nazwa);
    QString podpis;
    // The caption comes from the core's table of ticks. A name not found there leaves the caption
    // empty but still gives a working box.
    for (const PoleWyboruPolisy& z : PolaWyboruPolisy())
        if (n == Nazwa(z.nazwa)) podpis = Nazwa(z.podpis);
    auto* c = Kontrolka<QCheckBox>(rodzic, nazwa, podpis);
    znaczniki_.insert(n, c);
    // The clicked signal comes from the user's action and not from setCheckState, so pokaz can set
    // the boxes without starting zaznaczono again.
    connect(c, &QCheckBox::clicked, this, [this, n, c] { zaznaczono(n, c); });
    c->installEventFilter(this);
    NaKlawisz(c, [this, c](QKeyEvent* k) { return obsluz(c, k); });
    return c;
}

QComboBox* frmUbezpieczenia::combo(QWidget* rodzic, const char* nazwa, const QStringList& lista) {
    auto* c = Kontrolka<QComboBox>(rodzic, nazwa);
    const QString n = Nazwa(nazwa);
    c->setEditable(true);
    // Text typed by hand stays in the edit only. Without this policy Enter would add it to the
    // list of choices.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(lista);
    c->setAccessibleName(n.mid(3));
    c->setMinimumWidth(Piksele(2600));
    comba_.insert(n, c);
    // Unlike textEdited, editTextChanged is also emitted when code sets the text. The guard is
    // therefore essential here: without it pokaz would write back into s_ and call itself again in
    // the middle of its own loop.
    connect(c, &QComboBox::editTextChanged, this, [this, n](const QString& t) {
        if (pokazywanie_) return;
        UstawTekstPolisy(s_, n, t);
        pokaz();
    });
    // In an editable combo box the mouse press lands on the inner edit, so the filter sits there,
    // while the key handler is put on the combo box itself. obsluz maps the edit back to its combo
    // box.
    c->lineEdit()->installEventFilter(this);
    NaKlawisz(c, [this, c](QKeyEvent* k) { return obsluz(c, k); });
    return c;
}

void frmUbezpieczenia::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    glowny->setSpacing(4);
    menu_ = new QMenuBar(this);
    menu_->setObjectName(QStringLiteral("menuUbezpieczenia"));
    glowny->setMenuBar(menu_);
    // The list of clients and the two dictionaries have no window behind them.
    const auto wpis = [](QMenu* m, const char* nazwa, const QString& tekst) {
        QAction* a = m->addAction(tekst);
        a->setObjectName(Nazwa(nazwa));
        a->setEnabled(false);
    };
    QMenu* wydruki = menu_->addMenu(QStringLiteral("&Wydruki"));
    wydruki->setObjectName(QStringLiteral("mnuWydruki"));
    wpis(wydruki, "mnuWykazKlientow", QStringLiteral("&Wykaz Klientów"));
    QMenu* ogolne = menu_->addMenu(QStringLiteral("&Ogólne"));
    ogolne->setObjectName(QStringLiteral("mnuOgolne"));
    wpis(ogolne, "mnuListaFirm", QStringLiteral("&Lista firm ubezpieczeniowych"));
    wpis(ogolne, "mnuPrzedmiotyUbezpieczenia", QStringLiteral("Lista &przedmiotów ubezpieczenia"));

    // The insurer, the kind of client and the search.
    auto* gora = new QHBoxLayout;
    combo(this, "cmbFirma", FirmyUbezpieczeniowe());
    gora->addWidget(comba_.value("cmbFirma"));
    auto* klient = Kontrolka<QGroupBox>(this, "FrmKlient", QStringLiteral("Klient"));
    auto* kl = new QHBoxLayout(klient);
    kl->setContentsMargins(6, 2, 6, 2);
    OptNowy = Kontrolka<QRadioButton>(klient, "OptNowy", QStringLiteral("Nowy"));
    OptStaly = Kontrolka<QRadioButton>(klient, "OptStaly", QStringLiteral("Stały"));
    kl->addWidget(OptNowy);
    kl->addWidget(OptStaly);
    gora->addWidget(klient);
    cmbWyszukaj = Kontrolka<QComboBox>(this, "cmbWyszukaj");
    cmbWyszukaj->setEditable(true);
    cmbWyszukaj->setInsertPolicy(QComboBox::NoInsert);
    cmbWyszukaj->setAccessibleName(QStringLiteral("Wyszukaj"));
    cmbWyszukaj->setMinimumWidth(Piksele(4500));
    gora->addWidget(cmbWyszukaj, 1);
    cmdWyszukaj = Kontrolka<QPushButton>(this, "cmdWyszukaj", QStringLiteral("&Wyszukaj w zbiorze"));
    gora->addWidget(cmdWyszukaj);
    glowny->addLayout(gora);

    // Boxes of a frame two to a row, in entry order.
    const auto ramka = [this](const char* nazwa, const QString& tytul, std::initializer_list<const char*> pola) {
        // The grid is returned with the frame so that a caller can pass an empty list and place
        // the controls itself, as Frame2 does with its boxes that span both columns.
        auto* g = Kontrolka<QGroupBox>(this, nazwa, tytul);
        auto* u = new QGridLayout(g);
        u->setContentsMargins(6, 4, 6, 4);
        u->setVerticalSpacing(2);
        int i = 0;
        for (const char* p : pola) {
            // Integer division gives the row and the remainder the column: the fifth box, i = 4,
            // goes to row 2, column 0, and the sixth to row 2, column 1.
            u->addWidget(pole(g, p), i / 2, i % 2);
            ++i;
        }
        return std::pair{g, u};
    };
    auto* srodek = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(ramka("frmDaneKlienta", QStringLiteral("Dane klienta"),
                          {"txtNazwiskoU", "txtImieU", "txtPeselU", "txtDowodU", "txtKodU", "txtMiejscowoscU",
                           "txtUlicaU", "txtNrDomuU", "txtLokalU", "txtNrPrawaJazdyU", "txtDataUzyskaniaU",
                           "txtKategoriaU", "txtIdentyfikatorU", "txtTelefonPracaU", "txtTelKOMU", "txtemailU"})
                        .first);
    auto [przedmiot, up] = ramka("Frame2", QStringLiteral("Przedmiot ubezpieczenia"), {});
    up->addWidget(combo(przedmiot, "cmbPrzedmiotUBezpieczenia", PrzedmiotyUbezpieczenia()), 0, 0, 1, 2);
    up->addWidget(pole(przedmiot, "txtOpisPU"), 1, 0, 1, 2);
    up->addWidget(pole(przedmiot, "txtWartosc1PU"), 2, 0);
    up->addWidget(pole(przedmiot, "txtOpisPU2"), 3, 0, 1, 2);
    up->addWidget(pole(przedmiot, "txtWartoscPU2"), 4, 0);
    up->addWidget(znacznik(przedmiot, "chkPUSprzedany"), 5, 0, 1, 2);
    lewa->addWidget(przedmiot);
    lewa->addStretch(1);
    srodek->addLayout(lewa);

    auto* druga = new QVBoxLayout;
    druga->addWidget(ramka("frmSamochód", QStringLiteral("Dane samochodu"),
                           {"txtNrRejestracyjny", "txtNrSilnika", "txtNrVIN", "txtRodzaj", "txtMarka", "txtModel",
                            "txtROKPr", "txtLadownosc", "txtPojemnoscSilnika", "txtKolor"})
                         .first);
    druga->addWidget(ramka("frmWspolwlascicel", QStringLiteral("Współwłaściciel /użytkownik pojazdu"),
                           {"txtNazwiskoW", "txtImieW", "txtPeselW", "txtDowodW", "txtKodW", "txtMiejscowoscW",
                            "txtUlicaW", "txtNrDomuW", "txtLokalW"})
                         .first);
    // the calendar the date boxes open, in the room it keeps while hidden
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    QSizePolicy miejsce = MonthView1->sizePolicy();
    miejsce.setRetainSizeWhenHidden(true);
    MonthView1->setSizePolicy(miejsce);
    MonthView1->setMaximumHeight(MonthView1->sizeHint().height());
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmUbezpieczenia::MonthView1_DateClick);
    druga->addWidget(MonthView1);
    druga->addStretch(1);
    srodek->addLayout(druga);

    // The policy frame: its number, the covers and the options.
    auto* polisa = Kontrolka<QGroupBox>(this, "frmPolisa", QStringLiteral("Polisa"));
    auto* pu = new QGridLayout(polisa);
    pu->setContentsMargins(6, 4, 6, 4);
    pu->setVerticalSpacing(2);
    pu->addWidget(pole(polisa, "txtNumerPolisy"), 0, 0);
    lbPrzetreminowana = Kontrolka<QLabel>(polisa, "lbPrzetreminowana");
    lbPrzetreminowana->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    pu->addWidget(lbPrzetreminowana, 0, 1);
    pu->addWidget(pole(polisa, "txtUmowaNR"), 1, 0);
    pu->addWidget(pole(polisa, "txtAneksNr"), 1, 1);
    const auto okladki = [&](const char* nazwa, const QString& tytul, std::initializer_list<const char*> pola) {
        auto* g = Kontrolka<QGroupBox>(polisa, nazwa, tytul);
        auto* u = new QHBoxLayout(g);
        u->setContentsMargins(6, 2, 6, 2);
        for (const char* p : pola) u->addWidget(znacznik(g, p));
        return g;
    };
    pu->addWidget(okladki("frmNowa", QStringLiteral("Nowa"), {"chkNowaOC", "chkNowaAC", "chkNowaNNW"}), 2, 0);
    pu->addWidget(okladki("Frame1", QStringLiteral("Wznowienie"), {"chkWznowienieOC", "chkWznowienieAC", "ChkWznowienieNNW"}),
                  2, 1);
    pu->addWidget(znacznik(polisa, "chkPakiet"), 3, 0);
    auto* zaswiadczenie = new QHBoxLayout;
    optZaswiadczenieN = Kontrolka<QRadioButton>(polisa, "optZaswiadczenieN", QStringLiteral("Zaświadczenie Nie"));
    optZaswiadczenieT = Kontrolka<QRadioButton>(polisa, "optZaswiadczenieT", QStringLiteral("Tak"));
    zaswiadczenie->addWidget(optZaswiadczenieN);
    zaswiadczenie->addWidget(optZaswiadczenieT);
    zaswiadczenie->addStretch(1);
    pu->addLayout(zaswiadczenie, 3, 1);
    pu->addWidget(pole(polisa, "txtPoprzedniaFirma"), 4, 0);
    pu->addWidget(pole(polisa, "txtWysokoscZnizkiP"), 4, 1);
    // From here w is the next free row. The left control of a pair uses w and the right one w++,
    // so both share a row. The three wide ticks take rows 5 to 7, the pairs rows 8 to 13, and the
    // stretch falls on row 14. A new pair must keep the increment on its second control.
    int w = 5;
    for (const char* n : {"chkGSU", "chkOdstapenie", "chkZniesienie"}) pu->addWidget(znacznik(polisa, n), w++, 0, 1, 2);
    pu->addWidget(znacznik(polisa, "chkJazdyWyscigowe"), w, 0);
    pu->addWidget(znacznik(polisa, "chkRekwizyt"), w++, 1);
    pu->addWidget(znacznik(polisa, "chkJazdyProbne"), w, 0);
    pu->addWidget(znacznik(polisa, "chkRozszerzenie"), w++, 1);
    pu->addWidget(znacznik(polisa, "chkLeasing"), w, 0);
    pu->addWidget(znacznik(polisa, "chkWarunkiS"), w++, 1);
    pu->addWidget(znacznik(polisa, "chkFranszyza"), w, 0);
    pu->addWidget(pole(polisa, "txtFranszyzaKwota"), w++, 1);
    pu->addWidget(znacznik(polisa, "chkUdzialWlasny"), w, 0);
    pu->addWidget(pole(polisa, "txtUdzialWlKwota"), w++, 1);
    pu->addWidget(znacznik(polisa, "chkBezUszkodzen"), w, 0);
    pu->addWidget(znacznik(polisa, "chkUszkodzenia"), w++, 1);
    pu->setRowStretch(w, 1);
    srodek->addWidget(polisa);
    glowny->addLayout(srodek);

    // The premium, the way of payment, the instalments and the sums.
    auto* dol = new QHBoxLayout;
    auto* platnosc = new QGridLayout;
    platnosc->setVerticalSpacing(2);
    UlozPary(platnosc, {{0, 0, QStringLiteral("Data rozpoczęcia  Ubezpieczenia"), pole(this, "txtDataRozpoczecia")},
                        {1, 0, QStringLiteral("Data zakończenia Ubezpieczenia"), pole(this, "txtDataZakonczenia")},
                        {2, 0, QStringLiteral("Składka roczna ubezpieczeniowa"), pole(this, "txtKwotaSkladki")},
                        {3, 0, QStringLiteral("Wysokość b/m  zniżki"), pole(this, "txtZnizka")},
                        {4, 0, QStringLiteral("Ilość lat składkowych"), pole(this, "txtIloscLatSkladkowych")},
                        {5, 0, QStringLiteral("Odsetki za zwłokę"), pole(this, "txtOdsetki")}});
    platnosc->addWidget(Napis(this, QStringLiteral(" %")), 3, 2);
    dol->addLayout(platnosc);

    auto* raty = new QGridLayout;
    raty->setVerticalSpacing(2);
    raty->addWidget(Napis(this, QStringLiteral("Sposób płatności")), 0, 0);
    raty->addWidget(znacznik(this, "chkJednorazowo"), 0, 1);
    raty->addWidget(znacznik(this, "chkWRatach"), 0, 2);
    raty->addWidget(pole(this, "txtIloscRat"), 0, 3);
    // Replaces the accessible name that pole has just given the box, so it has to come after the
    // call that creates it.
    pola_.value("txtIloscRat")->setAccessibleName(QStringLiteral("Ilość rat"));
    raty->addWidget(Napis(this, QStringLiteral("Zaplacone raty")), 3, 0);
    for (int k = 0; k < 4; ++k) {
        // Names are numbered from 1 while k starts at 0: k = 0 makes txtData1Raty, txtKwota1Raty,
        // chkRata1 and lb1RataRazem, all in grid column 1, since column 0 holds the captions.
        // zaznaczono later reads the instalment number back from the last character of the tick's
        // name.
        const QByteArray n = QByteArray::number(k + 1);
        raty->addWidget(pole(this, ("txtData" + n + "Raty").constData()), 1, k + 1);
        raty->addWidget(pole(this, ("txtKwota" + n + "Raty").constData()), 2, k + 1);
        auto* komorka = new QHBoxLayout;
        komorka->addWidget(znacznik(this, ("chkRata" + n).constData()));
        lbRataRazem_[k] = Kontrolka<QLabel>(this, ("lb" + n + "RataRazem").constData());
        komorka->addWidget(lbRataRazem_[k], 1);
        raty->addLayout(komorka, 3, k + 1);
    }
    raty->addWidget(pole(this, "txtUwagiU"), 4, 0, 1, 5);
    dol->addLayout(raty, 1);

    auto* sumy = new QGridLayout;
    lbRazemSkladka = Kontrolka<QLabel>(this, "lbRazemSkladka");
    lbZaplacona = Kontrolka<QLabel>(this, "lbZaplacona");
    lbDoZaplaty = Kontrolka<QLabel>(this, "lbDoZaplaty");
    for (QLabel* l : {lbRazemSkladka, lbZaplacona, lbDoZaplaty}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(Piksele(1500));
    }
    UlozPary(sumy, {{0, 0, QStringLiteral("Naliczona"), lbRazemSkladka},
                    {1, 0, QStringLiteral("Zapłacona"), lbZaplacona},
                    {2, 0, QStringLiteral("Do zapłaty"), lbDoZaplaty}});
    sumy->setRowStretch(3, 1);
    dol->addLayout(sumy);

    glowny->addLayout(dol);

    auto* przyciski = new QHBoxLayout;
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdDrukujPolise = Kontrolka<QPushButton>(this, "cmdDrukujPolise", QStringLiteral("&Drukuj polise"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdZapiszZmiany);
    przyciski->addWidget(cmdDrukujPolise);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniec);
    glowny->addLayout(przyciski);

    PolaczPrzyciski(this, {{cmdWyszukaj, &frmUbezpieczenia::cmdWyszukaj_Click},
                           {cmdZapiszZmiany, &frmUbezpieczenia::cmdZapiszZmiany_Click},
                           {cmdDrukujPolise, &frmUbezpieczenia::cmdDrukujPolise_Click},
                           {OptNowy, &frmUbezpieczenia::OptNowy_Click}});
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);
    // Only the flag changes here, so nothing is redrawn, whereas OptNowy runs a step of the core
    // and shows its result.
    connect(OptStaly, &QRadioButton::clicked, this, [this] { s_.OptNowy = false; });
    // The state holds two separate flags for this pair rather than one, so each handler sets both.
    // Setting just one could leave both true, and pokaz would then try to turn both buttons on.
    connect(optZaswiadczenieN, &QRadioButton::clicked, this, [this] {
        s_.optZaswiadczenieN = true;
        s_.optZaswiadczenieT = false;
    });
    connect(optZaswiadczenieT, &QRadioButton::clicked, this, [this] {
        s_.optZaswiadczenieN = false;
        s_.optZaswiadczenieT = true;
    });
    // The search box is not in comba_, so pokaz never fills its text from s_ and typing in it is
    // not tracked. Its text is read when the search starts.
    NaKlawisz(cmbWyszukaj, [this](QKeyEvent* k) { return obsluz(cmbWyszukaj, k); });
}

void frmUbezpieczenia::Form_Load() {
    // Replaces the whole state, so nothing set in s_ before this point survives.
    s_ = OtworzPolisy(KatalogFirmy(stan_));
    // The date is expected as day, month and four-digit year, so 05-03-2024 is the fifth of March.
    // Text in another form gives an invalid QDate, which the calendar ignores, keeping its own
    // date.
    MonthView1->setSelectedDate(QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy")));
    pokaz();
}

// Looks through the three registers in turn and returns null for a name in none of them. Radio
// buttons, push buttons and the search box are not registered and cannot be found this way.
QWidget* frmUbezpieczenia::kontrolka(const QString& nazwa) const {
    if (QLineEdit* p = pola_.value(nazwa)) return p;
    if (QComboBox* c = comba_.value(nazwa)) return c;
    return znaczniki_.value(nazwa);
}

// Does nothing for an unknown name. In a text or combo box the text is also selected, so the next
// typing replaces it; a tick just takes the focus.
void frmUbezpieczenia::fokus(const QString& nazwa) {
    if (QWidget* w = kontrolka(nazwa)) {
        w->setFocus();
        ZaznaczCaly(w);
    }
}

void frmUbezpieczenia::pokaz() {
    // The old value is restored at the end instead of false, so a call made while another is still
    // running would not lift the guard of the outer one.
    const bool bylo = pokazywanie_;
    pokazywanie_ = true;
    for (auto i = pola_.cbegin(); i != pola_.cend(); ++i) UstawTekst(i.value(), s_.tekst(i.key()));
    for (auto i = comba_.cbegin(); i != comba_.cend(); ++i)
        if (i.value()->currentText() != s_.tekst(i.key())) i.value()->setEditText(s_.tekst(i.key()));
    for (auto i = znaczniki_.cbegin(); i != znaczniki_.cend(); ++i) {
        // The numbers of the state are not those of Qt: here 1 is ticked and 2 is the grey middle
        // state, while Qt::PartiallyChecked is 1 and Qt::Checked is 2, so a plain cast would swap
        // them. Three-state mode is on only while the value is 2; otherwise the user's clicks
        // would pass through the grey state too.
        const int stan = s_.stan(i.key());
        i.value()->setTristate(stan == 2);
        i.value()->setCheckState(stan == 2 ? Qt::PartiallyChecked : stan == 1 ? Qt::Checked : Qt::Unchecked);
    }
    (s_.OptNowy ? OptNowy : OptStaly)->setChecked(true);
    for (auto [przycisk, wlaczony] : {std::pair{optZaswiadczenieN, s_.optZaswiadczenieN},
                                      std::pair{optZaswiadczenieT, s_.optZaswiadczenieT}}) {
        // both may be off, as a record stores them
        przycisk->setAutoExclusive(false);
        // Qt refuses to uncheck the chosen button of an auto-exclusive group. If N was on and the
        // new record has both flags off, setChecked(false) would leave N lit were the
        // exclusiveness not lifted first.
        przycisk->setChecked(wlaczony);
        przycisk->setAutoExclusive(true);
    }
    lbPrzetreminowana->setText(s_.lbPrzetreminowana);
    lbRazemSkladka->setText(s_.lbRazemSkladka);
    lbZaplacona->setText(s_.lbZaplacona);
    lbDoZaplaty->setText(s_.lbDoZaplaty);
    for (int k = 0; k < 4; ++k) lbRataRazem_[k]->setText(s_.lbRataRazem[static_cast<std::size_t>(k)]);
    if (cmbWyszukaj->count() != s_.wpisyWyszukiwania.size()) {
        // Clearing and refilling the list changes the text in the edit, so what the user typed is
        // put aside and set again afterwards.
        const QString t = cmbWyszukaj->currentText();
        cmbWyszukaj->clear();
        cmbWyszukaj->addItems(s_.wpisyWyszukiwania);
        cmbWyszukaj->setEditText(t);
    }
    MonthView1->setVisible(s_.kalendarzWidoczny);
    pokazywanie_ = bylo;
}

void frmUbezpieczenia::zaznaczono(const QString& nazwa, QCheckBox* c) {
    // Turns Qt's state into the numbers used in s_, the reverse of the mapping in pokaz. The
    // partial state is tested first because isChecked is also true for it.
    const int stan = c->checkState() == Qt::PartiallyChecked ? 2 : c->isChecked() ? 1 : 0;
    if (nazwa.startsWith(u"chkRata")) {
        // The last character is the instalment number, so chkRata3 passes 3. A name without a
        // digit at its end would pass 0.
        ZaznaczonoRatePolisy(s_, LiczbaCalkowita(nazwa.right(1)).value_or(0), stan);
    } else if (nazwa == u"chkWRatach") {
        // The new tick is not passed on: the core's step runs whichever way the box was clicked,
        // and the pokaz call below sets the box to what s_ then holds.
        WplataWRatachPolisy(s_);
        fokus(QStringLiteral("txtIloscRat"));
    } else {
        // The tick is stored before the single-payment step runs, so that step finds the new value
        // in s_.
        s_.stany[nazwa] = stan;
        if (nazwa == u"chkJednorazowo") WplataJednorazowaPolisy(s_);
    }
    pokaz();
}

void frmUbezpieczenia::cmdWyszukaj_Click() {
    // The text must be copied before the call, since WczytajPolise gets only the state and not the
    // control.
    s_.cmbWyszukaj = cmbWyszukaj->currentText();
    WczytajPolise(s_, KatalogFirmy(stan_), stan_.data.DataListy, uslugi_.dialogs);
    pokaz();
}

void frmUbezpieczenia::cmdZapiszZmiany_Click() {
    // No control is read here, because edits have already been written to s_ as they were made. A
    // new control has to keep s_ current too, or its value will not be there at saving.
    ZapiszPolise(s_, KatalogFirmy(stan_), uslugi_.dialogs);
    pokaz();
}

void frmUbezpieczenia::cmdDrukujPolise_Click() { DrukujPolise(s_, stan_, uslugi_); }

void frmUbezpieczenia::OptNowy_Click() {
    NowyKlientPolisy(s_);
    pokaz();
}

void frmUbezpieczenia::MonthView1_DateClick(const QDate& dzien) {
    // The core answers with the name of the box to go to next, or with an empty name when the
    // focus should stay. The focus moves after pokaz, because filling a box with new text would
    // drop the selection made in it.
    const QString cel = WybranoDzienPolisy(s_, dzien);
    pokaz();
    if (!cel.isEmpty()) fokus(cel);
}

// The presses of the mouse; the keys come through NaKlawisz.
bool frmUbezpieczenia::eventFilter(QObject* obiekt, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(obiekt);
    if (!w || e->type() == QEvent::KeyPress) return false;
    return obsluz(w, e);
}

// Gets every kind of event the filter passes on, not only presses, so anything it does not handle
// must end in false; true would keep the event from the control. The order of the branches
// matters: the special boxes come first and the general table of entry order last.
bool frmUbezpieczenia::obsluz(QWidget* w, QEvent* e) {
    // a combo box's edit answers for the combo box
    if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()); c && qobject_cast<QLineEdit*>(w)) w = c;
    const QString nazwa = w->objectName();
    const bool enter = KlawiszEnter(e);
    const bool nacisk = e->type() == QEvent::MouseButtonPress;

    if (w == cmbWyszukaj) {
        if (enter) cmdWyszukaj_Click();
        return enter;
    }
    // Any key pressed on this box runs the instalment step, but only Enter and Space are taken.
    // Tab, for example, still goes on to move the focus.
    if (nazwa == u"chkWRatach" && e->type() == QEvent::KeyPress) {
        WplataWRatachPolisy(s_);
        pokaz();
        if (enter) fokus(QStringLiteral("txtIloscRat"));
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        return enter || klawisz == Qt::Key_Space;  // the key ticks the box, it does not toggle it
    }
    // Runs for a press on any filtered control, before the branches that may return, so the core
    // learns of each press whichever box it falls on.
    if (nacisk) {
        CelKalendarzaZBoksu(s_, nazwa);
        pokaz();
    }
    if (nazwa == u"txtDataRozpoczecia" || nazwa == u"txtDataZakonczenia") {
        if (e->type() == QEvent::KeyPress) {
            // Any key but Enter opens the calendar and Enter hides it. Typing 1 sets the flag to
            // true and returns false, so the digit still reaches the box; Enter is taken. Only the
            // end date moves the focus on, while Enter in the start date leaves it in place.
            s_.kalendarzWidoczny = !enter;
            pokaz();
            if (enter && nazwa == u"txtDataZakonczenia") fokus(QStringLiteral("txtKwotaSkladki"));
        }
        return enter;
    }
    if (nazwa == u"txtKwotaSkladki" && enter) {
        fokus(QStringLiteral("txtZnizka"));
        return true;
    }
    if (nazwa == u"txtIloscRat" && enter) {
        // The result is shown whether or not the split succeeded. On failure Enter is not taken
        // and goes on to the box.
        const bool podzielono = PodzielSkladkeNaRaty(s_);
        pokaz();
        return podzielono;
    }
    for (const KrokWprowadzaniaPolisy& k : KolejnoscWprowadzaniaPolisy()) {
        if (nazwa != Nazwa(k.nazwa)) continue;
        if (enter) {
            // An empty next name marks a box where Enter is still taken but the focus stays.
            if (*k.nastepny) fokus(Nazwa(k.nastepny));
            return true;
        }
        if (nacisk && k.mysz) {
            w->setFocus();
            // The press has not reached the box yet, and its own handling would place the cursor
            // and drop a selection made now. The zero timer selects the text once that is done.
            // Passing w as context cancels the call if the control is destroyed first.
            QTimer::singleShot(0, w, [w] { ZaznaczCaly(w); });
        }
        return false;
    }
    return false;
}
