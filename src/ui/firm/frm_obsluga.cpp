/*
 * Builds the administrator window in code and passes its work to functions that take the
 * application state, the dialogs and the safe. The constructor creates the controls, connects them
 * and runs Form_Load last, which either fills the fields or marks the window as refused. After
 * that, choosing or typing a server in the list refills the server fields, and the buttons gather
 * field texts, hand them over and adjust the window from the result. Two flags steer this: odmowa_
 * keeps a refused window off the screen, and wczytany_ holds back the list's text handler during
 * loading.
 */
#include "ui/firm/frm_obsluga.h"

#include "core/firm/obsluga.h"
#include "ui/common/kontrolki.h"
#include "ui/common/podpisy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmObsluga::frmObsluga(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmObsługa"));
    setWindowTitle(QStringLiteral("Administrator"));
    // The grid has three columns: captions in 0, boxes in 1 and, in some rows, a second control in
    // 2. Wide boxes span 1 and 2, and the bottom button row spans all three.
    auto* s = new QGridLayout(this);
    // A caption in the first column, the label of the box it stands before.
    auto etykieta = [&](const char* t, int w, QWidget* pole) {
        auto* l = new QLabel(QString::fromUtf8(t), this);
        Podpisz(l, pole);
        s->addWidget(l, w, 0);
    };
    txtNazwiskoA = Kontrolka<QLineEdit>(this, QStringLiteral("txtNazwiskoA"));
    etykieta("Nazwisko administratora", 0, txtNazwiskoA);
    txtHasloW = Kontrolka<QLineEdit>(this, QStringLiteral("txtHasłoW"));
    txtHasloW->setEchoMode(QLineEdit::Password);
    txtHasloW->setAccessibleName(QStringLiteral("Hasło administratora"));  // a box without a caption
    s->addWidget(txtNazwiskoA, 0, 1);
    s->addWidget(txtHasloW, 0, 2);
    txtImieA = Kontrolka<QLineEdit>(this, QStringLiteral("txtImieA"));
    etykieta("Imie", 1, txtImieA);
    s->addWidget(txtImieA, 1, 1);
    txtHasloA = Kontrolka<QLineEdit>(this, QStringLiteral("txtHasłoA"));
    etykieta("Hasło dostępu do sklepu", 2, txtHasloA);
    // Read-only because the box only ever holds a fixed mask; the password is changed through
    // cmdZmianaHasla.
    txtHasloA->setReadOnly(true);
    cmdZmianaHasla = Kontrolka<QPushButton>(this, QStringLiteral("cmdZmianaHasla"), QStringLiteral("Zmiana &Hasła"));
    s->addWidget(txtHasloA, 2, 1);
    s->addWidget(cmdZmianaHasla, 2, 2);
    cmbWybierzSerwer = Kontrolka<QComboBox>(this, QStringLiteral("cmbWybierzSerwer"));
    etykieta("Wybierz aktywny serwer ", 3, cmbWybierzSerwer);
    cmbWybierzSerwer->setEditable(true);
    s->addWidget(cmbWybierzSerwer, 3, 1, 1, 2);
    txtNumerSerwera = Kontrolka<QLineEdit>(this, QStringLiteral("txtNumerSerwera"));
    etykieta("Numer serwera", 4, txtNumerSerwera);
    cmdNowySerwer = Kontrolka<QPushButton>(this, QStringLiteral("cmdNowySerwer"), QStringLiteral("NowySerwer"));
    cmdDodajSerwer = Kontrolka<QPushButton>(this, QStringLiteral("cmdDodajSerwer"), QStringLiteral("&Dodaj serwer"));
    auto* nr = new QHBoxLayout;
    nr->addWidget(txtNumerSerwera);
    nr->addWidget(cmdNowySerwer);
    nr->addWidget(cmdDodajSerwer);
    s->addLayout(nr, 4, 1, 1, 2);
    txtAdresFTP = Kontrolka<QLineEdit>(this, QStringLiteral("txtAdresFTP"));
    etykieta("Adres FTP", 5, txtAdresFTP);
    s->addWidget(txtAdresFTP, 5, 1, 1, 2);
    txtLoginFTP = Kontrolka<QLineEdit>(this, QStringLiteral("txtLoginFTP"));
    etykieta("Login FTP", 6, txtLoginFTP);
    s->addWidget(txtLoginFTP, 6, 1, 1, 2);
    txtHasloFTP = Kontrolka<QLineEdit>(this, QStringLiteral("txtHasloFTP"));
    etykieta("Hasło FTP", 7, txtHasloFTP);
    txtHasloFTP->setEchoMode(QLineEdit::Password);
    s->addWidget(txtHasloFTP, 7, 1, 1, 2);
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, QStringLiteral("cmdZapiszZmiany"), QStringLiteral("&Zapisz zmiany"));
    cmdKoniec = Kontrolka<QPushButton>(this, QStringLiteral("cmdKoniec"), QStringLiteral("&Koniec"));
    auto* dol = new QHBoxLayout;
    dol->addWidget(cmdZapiszZmiany);
    dol->addWidget(cmdKoniec);
    s->addLayout(dol, 8, 0, 1, 3);

    connect(cmbWybierzSerwer, qOverload<int>(&QComboBox::activated), this, [this] { cmbWybierzSerwer_Click(); });
    // The list is editable, so typed text counts as a choice too. Filling the list in Form_Load
    // also changes this text, and without the wczytany_ test that would start a server lookup
    // halfway through loading.
    connect(cmbWybierzSerwer, &QComboBox::editTextChanged, this, [this] {
        if (wczytany_) cmbWybierzSerwer_Click();
    });
    connect(cmdZapiszZmiany, &QPushButton::clicked, this, &frmObsluga::cmdZapiszZmiany_Click);
    connect(cmdNowySerwer, &QPushButton::clicked, this, &frmObsluga::cmdNowySerwer_Click);
    connect(cmdDodajSerwer, &QPushButton::clicked, this, &frmObsluga::cmdDodajSerwer_Click);
    connect(cmdZmianaHasla, &QPushButton::clicked, this, &frmObsluga::cmdZmianaHasla_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmObsluga::cmdKoniec_Click);
    // Has to come last: it writes to the controls created above.
    Form_Load();
}

void frmObsluga::Form_Load() {
    const OtwarcieObslugi o = OtworzObsluge(stan_, uslugi_.dialogs, uslugi_.sejf);
    if (o.zamknij) {
        odmowa_ = true;
        // Queued because the constructor is still running here; the close happens once the event
        // loop gets control. The early return leaves the fields empty and wczytany_ false.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // Adding is offered only after cmdNowySerwer_Click has prepared a new entry.
    cmdDodajSerwer->hide();
    txtNazwiskoA->setText(o.nazwisko);
    txtImieA->setText(o.imie);
    txtHasloA->setText(QStringLiteral("******"));
    cmbWybierzSerwer->addItems(o.wpisy);
    cmbWybierzSerwer->setCurrentText(o.tekstListy);
    // Without a server in use the four server boxes stay empty.
    if (o.serwer) {
        txtNumerSerwera->setText(o.serwer->numer);
        txtAdresFTP->setText(o.serwer->adres);
        txtLoginFTP->setText(o.serwer->uzytkownik);
        txtHasloFTP->setText(o.serwer->haslo);
    }
    // Set only after the list and its text are in place, so that from now on edits count as
    // choices.
    wczytany_ = true;
}

void frmObsluga::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The creator may call show() before the queued close has run; hiding here stops a refused
    // window from staying visible.
    if (odmowa_) hide();
}

void frmObsluga::cmbWybierzSerwer_Click() {
    const auto s = WybierzSerwer(stan_, uslugi_.dialogs, uslugi_.sejf, cmbWybierzSerwer->currentText());
    // Text that yields no server, such as a half-typed entry, leaves the fields as they were.
    if (!s) return;
    txtNumerSerwera->setText(s->numer);
    txtAdresFTP->setText(s->adres);
    txtLoginFTP->setText(s->uzytkownik);
    txtHasloFTP->setText(s->haslo);
}

void frmObsluga::cmdZapiszZmiany_Click() {
    PolaObslugi p;
    p.nazwisko = txtNazwiskoA->text();
    p.imie = txtImieA->text();
    p.hasloAdministratora = txtHasloW->text();
    // The list text goes along with the server fields; the content of txtNumerSerwera is not
    // passed on.
    p.tekstListy = cmbWybierzSerwer->currentText();
    p.adres = txtAdresFTP->text();
    p.uzytkownik = txtLoginFTP->text();
    p.haslo = txtHasloFTP->text();
    // The administrator password is cleared only after a successful save; after a failure it stays
    // in the box for another try.
    if (ZapiszObsluge(stan_, uslugi_.dialogs, uslugi_.sejf, p)) txtHasloW->clear();
}

void frmObsluga::cmdNowySerwer_Click() {
    const NowySerwer n = ProponujNowySerwer(stan_, uslugi_.dialogs);
    // Three outcomes: a failed read withdraws both the new-server and save buttons; a number
    // without dodac only shows that number; with dodac, say number 4, the box shows "4", the other
    // server fields are emptied and the add button replaces the other two.
    if (!n.odczytano) {
        cmdNowySerwer->hide();
        cmdZapiszZmiany->hide();
        return;
    }
    txtNumerSerwera->setText(QString::number(n.numer));
    if (!n.dodac) return;
    txtAdresFTP->clear();
    txtLoginFTP->clear();
    txtHasloFTP->clear();
    cmdDodajSerwer->show();
    cmdNowySerwer->hide();
    cmdZapiszZmiany->hide();
}

void frmObsluga::cmdDodajSerwer_Click() {
    cmdNowySerwer->hide();
    const auto wpis = DodajSerwer(stan_, uslugi_.dialogs, uslugi_.sejf,
                                  {txtNumerSerwera->text(), txtAdresFTP->text(), txtLoginFTP->text(), txtHasloFTP->text()});
    // On failure the add button and the typed fields remain, so the user can correct them and try
    // again.
    if (!wpis) return;
    // The returned text becomes the new list entry, so the list needs no reloading.
    cmbWybierzSerwer->addItem(*wpis);
    cmdDodajSerwer->hide();
    cmdNowySerwer->show();
}

void frmObsluga::cmdZmianaHasla_Click() { ZmienHasloDostepu(stan_, uslugi_.dialogs); }

void frmObsluga::cmdKoniec_Click() { close(); }
