/*
 * Shows the FTP window as a view over one state object, s_, which the core FTP functions read and
 * change. Server requests go through Wykonaj, which copies the boxes into s_, runs one core
 * function with the client and writes s_ back into the controls. The client answers later through
 * three callbacks, and a finished request is worked on by Timer1 once the callback has returned. A
 * second timer draws the busy indicator until the client reports that it is idle. The tree and
 * lists are rebuilt on refresh, so selections have to be kept in s_, not in the items.
 */
#include "ui/exchange/frm_ftp_torvan.h"

#include "core/common/app_state.h"
#include "core/exchange/rozpakowanie_paczki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/podpisy.h"
#include "ui/common/praca_w_tle.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <map>

namespace {

// Refuses every request: the program was started without an FTP client.
class BrakKlientaFtp : public FtpClient {
public:
    void Ustaw(const PolaczenieFtp&) override {}
    // Returns true although nothing is sent: the refusal arrives as an ordinary error through
    // naBlad. The zero timer puts it off to a later turn of the event loop, so the caller can
    // finish its own changes to the state before naBlad changes it again.
    bool Rozpocznij(const ZadanieFtp&) override {
        QTimer::singleShot(0, [this] {
            if (naBlad) naBlad(0, QStringLiteral("Brak klienta FTP w programie"));
        });
        return true;
    }
    bool Wykonuje() const override { return false; }
    void Anuluj() override {}
};

}  // namespace

frmFTPTorvan::frmFTPTorvan(AppState& stan, Uslugi& uslugi, std::unique_ptr<FtpClient> klient, OknaFtp okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), klient_(std::move(klient)), okna_(std::move(okna)) {
    // From here on klient_ is not null, so the handlers below use it without a check.
    if (!klient_) klient_ = std::make_unique<BrakKlientaFtp>();
    setObjectName(QStringLiteral("frmFTPTorvan"));
    auto* uklad = new QGridLayout(this);

    // The server boxes.
    auto* serwer = new QGridLayout;
    Label1 = Kontrolka<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("FTP Nazwa aktywnego Serwera"));
    txtFTPURL = Kontrolka<QLineEdit>(this, QStringLiteral("txtFTPURL"));
    Label3 = Kontrolka<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("Nazwa użytkownika"));
    txtUserName = Kontrolka<QLineEdit>(this, QStringLiteral("txtUserName"));
    Label4 = Kontrolka<QLabel>(this, QStringLiteral("Label4"), QStringLiteral("Hasło"));
    txtPassword = Kontrolka<QLineEdit>(this, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    Label5 = Kontrolka<QLabel>(this, QStringLiteral("Label5"), QStringLiteral("Wybierz aktywny serwer "));
    cmbWybierzSerwer = Kontrolka<QComboBox>(this, QStringLiteral("cmbWybierzSerwer"));
    cmbWybierzSerwer->setMinimumContentsLength(30);
    Podpisz(Label1, txtFTPURL);
    Podpisz(Label3, txtUserName);
    Podpisz(Label4, txtPassword);
    Podpisz(Label5, cmbWybierzSerwer);
    serwer->addWidget(Label1, 0, 0);
    serwer->addWidget(txtFTPURL, 0, 1);
    serwer->addWidget(Label3, 1, 0);
    serwer->addWidget(txtUserName, 1, 1);
    serwer->addWidget(Label4, 2, 0);
    serwer->addWidget(txtPassword, 2, 1);
    serwer->addWidget(Label5, 3, 0);
    serwer->addWidget(cmbWybierzSerwer, 3, 1);
    cmdConnect = Kontrolka<QPushButton>(this, QStringLiteral("cmdConnect"), QStringLiteral("&Połącz z serwerem"));
    cmdQuit = Kontrolka<QPushButton>(this, QStringLiteral("cmdQuit"), QStringLiteral("&Zamknij połaczenie"));
    serwer->addWidget(cmdConnect, 0, 2);
    serwer->addWidget(cmdQuit, 1, 2);
    Picture1 = Kontrolka<QLabel>(this, QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Praca w toku"));
    // The width of 100 matches KrokWskaznika, which draws one pixel column per step and starts
    // again after 100.
    Picture1->setFixedSize(100, 16);
    Picture1->setFrameShape(QFrame::Box);
    serwer->addWidget(Picture1, 2, 2);
    uklad->addLayout(serwer, 0, 0, 1, 3);

    Label2 = Kontrolka<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Status połączenia"));
    lblStatusInfo = Kontrolka<QLabel>(this, QStringLiteral("lblStatusInfo"));
    lblStatusInfo->setWordWrap(true);
    // Room for two lines of text is kept from the start, so a message that wraps once does not
    // push the rest of the window down. With a font height of 16 this gives 16 * 2 + 4 = 36
    // pixels.
    lblStatusInfo->setMinimumHeight(lblStatusInfo->fontMetrics().height() * 2 + 4);
    uklad->addWidget(Label2, 1, 0);
    uklad->addWidget(lblStatusInfo, 1, 1, 1, 2);
    Label9 = Kontrolka<QLabel>(this, QStringLiteral("Label9"), QStringLiteral("Przebieg procesu"));
    lstState = Kontrolka<QListWidget>(this, QStringLiteral("lstState"));
    lstState->setAccessibleName(QStringLiteral("Przebieg procesu"));
    lstState->setMaximumHeight(90);
    uklad->addWidget(Label9, 2, 0);
    uklad->addWidget(lstState, 2, 1, 1, 2);

    // The server side.
    Frame2 = new QGroupBox(QStringLiteral("FTP Serwer zbiorów i katalogów"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* zdalne = new QVBoxLayout(Frame2);
    tvFTPDirs = Kontrolka<QTreeWidget>(Frame2, QStringLiteral("tvFTPDirs"));
    tvFTPDirs->setHeaderHidden(true);
    tvFTPDirs->setAccessibleName(QStringLiteral("Katalogi serwera"));
    // The row number in this list is what s_.zaznaczonyPlik holds, so the rows must stay in the
    // order of s_.lvFTPFiles. Sorting the widget would make a request act on another file.
    lvFTPFiles = Kontrolka<QListWidget>(Frame2, QStringLiteral("lvFTPFiles"));
    lvFTPFiles->setAccessibleName(QStringLiteral("Pliki serwera"));
    zdalne->addWidget(tvFTPDirs);
    zdalne->addWidget(lvFTPFiles);
    auto* plikiSerwera = new QGridLayout;
    cmdDelete = Kontrolka<QPushButton>(Frame2, QStringLiteral("cmdDelete"), QStringLiteral("&Usuń plik"));
    cmdSize = Kontrolka<QPushButton>(Frame2, QStringLiteral("cmdSize"), QStringLiteral("Pokaż &rozmiar pliku"));
    cmdReName = Kontrolka<QPushButton>(Frame2, QStringLiteral("cmdReName"), QStringLiteral("Zmień &Nazwe pliku"));
    txtReName = Kontrolka<QLineEdit>(Frame2, QStringLiteral("txtReName"));
    txtReName->setAccessibleName(QStringLiteral("Nowa nazwa pliku"));
    cmdMkDir = Kontrolka<QPushButton>(Frame2, QStringLiteral("cmdMkDir"), QStringLiteral("Nowy &Katalog"));
    txtMkDir = Kontrolka<QLineEdit>(Frame2, QStringLiteral("txtMkDir"));
    txtMkDir->setAccessibleName(QStringLiteral("Nazwa nowego katalogu"));
    plikiSerwera->addWidget(cmdDelete, 0, 0);
    plikiSerwera->addWidget(cmdSize, 0, 1);
    plikiSerwera->addWidget(cmdReName, 1, 0);
    plikiSerwera->addWidget(txtReName, 1, 1);
    plikiSerwera->addWidget(cmdMkDir, 2, 0);
    plikiSerwera->addWidget(txtMkDir, 2, 1);
    zdalne->addLayout(plikiSerwera);
    uklad->addWidget(Frame2, 3, 0);

    auto* srodek = new QVBoxLayout;
    cmdGet = Kontrolka<QPushButton>(this, QStringLiteral("cmdGet"), QStringLiteral("-->  z_Serwera -->"));
    cmdPut = Kontrolka<QPushButton>(this, QStringLiteral("cmdPut"), QStringLiteral("<--do_Serwera<--"));
    srodek->addStretch();
    srodek->addWidget(cmdGet);
    srodek->addWidget(cmdPut);
    srodek->addStretch();
    uklad->addLayout(srodek, 3, 1);

    // The local side.
    Frame1 = new QGroupBox(QStringLiteral("Lokalny komputer"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* lokalne = new QVBoxLayout(Frame1);
    Drive1 = Kontrolka<QComboBox>(Frame1, QStringLiteral("Drive1"));
    Drive1->setAccessibleName(QStringLiteral("Dysk"));
    for (const QFileInfo& d : QDir::drives()) Drive1->addItem(d.absoluteFilePath());
    Dir1 = Kontrolka<QListWidget>(Frame1, QStringLiteral("Dir1"));
    Dir1->setAccessibleName(QStringLiteral("Foldery"));
    File1 = Kontrolka<QListWidget>(Frame1, QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("Pliki"));
    cmdUsunPlikLokalny = Kontrolka<QPushButton>(Frame1, QStringLiteral("cmdUsunPlikLokalny"), QStringLiteral("U&suń plik lokalny"));
    cmdUsunPlikLokalny->setToolTip(QStringLiteral("Usuwa wskazany poniżej plik "));
    cmdRozpakuj = Kontrolka<QPushButton>(Frame1, QStringLiteral("cmdRozpakuj"), QStringLiteral("&Rozpakuj  wskazany plik 7z do podkatalogów "));
    cmdRozpakuj->setToolTip(QStringLiteral("Rozpakowuje wskazany plik do podkatalodow programu"));
    lokalne->addWidget(Drive1);
    lokalne->addWidget(Dir1);
    lokalne->addWidget(cmdUsunPlikLokalny);
    lokalne->addWidget(File1);
    lokalne->addWidget(cmdRozpakuj);
    uklad->addWidget(Frame1, 3, 2);

    auto* dol = new QHBoxLayout;
    cmdRaportDzienny = Kontrolka<QPushButton>(this, QStringLiteral("cmdRaportDzienny"), QStringLiteral("Raport dzienny &Aktualny"));
    cmdRaportDniaPoprzedniego =
        Kontrolka<QPushButton>(this, QStringLiteral("cmdRaportDniaPoprzedniego"), QStringLiteral("Raport &dnia poprzedniego"));
    CmdWyjscie = Kontrolka<QPushButton>(this, QStringLiteral("CmdWyjscie"), QStringLiteral("&Wyjście"));
    // Both report buttons are usable only if the caller supplied a way to open the report.
    cmdRaportDzienny->setEnabled(static_cast<bool>(okna_.otworzRaportDzienny));
    cmdRaportDniaPoprzedniego->setEnabled(static_cast<bool>(okna_.otworzRaportDzienny));
    dol->addWidget(cmdRaportDzienny);
    dol->addWidget(cmdRaportDniaPoprzedniego);
    dol->addStretch();
    dol->addWidget(CmdWyjscie);
    uklad->addLayout(dol, 4, 0, 1, 3);

    timWorking = new QTimer(this);
    timWorking->setObjectName(QStringLiteral("timWorking"));
    timWorking->setInterval(200);
    // Single shot: each finished request gives one call of ObsluzOdpowiedz_Timer, about 100 ms
    // later. Finishing again within that time restarts the wait instead of adding a second call.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);

    // Each change of the client's state also starts the indicator. Starting a timer that already
    // runs begins its 200 ms anew, so changes in quick succession hold back the next step. Rysuj
    // is what stops it.
    klient_->naStan = [this](int st) {
        StanZadaniaFtp(s_, st);
        timWorking->start();
        Pokaz();
    };
    // The answer is only recorded and shown here. Its handling waits for Timer1, so that any
    // follow-up request starts after the client has left its own callback.
    klient_->naKoniec = [this](int kod, const QString& tekst, const QByteArray& dane) {
        ZakonczenieZadaniaFtp(s_, kod, tekst, dane);
        Pokaz();
        Timer1->start();
    };
    // An error does not start Timer1, so the response handling is not run for it.
    klient_->naBlad = [this](int kod, const QString& tekst) {
        BladZadaniaFtp(s_, kod, tekst);
        Pokaz();
    };

    connect(Timer1, &QTimer::timeout, this, &frmFTPTorvan::ObsluzOdpowiedz_Timer);
    connect(timWorking, &QTimer::timeout, this, &frmFTPTorvan::Rysuj);
    connect(cmdConnect, &QPushButton::clicked, this, &frmFTPTorvan::cmdConnect_Click);
    // The buttons below share one pattern: Wykonaj brings the state up to date with the boxes, the
    // core function does the work, and the controls are refreshed from the result.
    connect(cmdQuit, &QPushButton::clicked, this, [this] { Wykonaj([this] { ZamknijPolaczenieFtp(s_, *klient_); }); });
    connect(cmdGet, &QPushButton::clicked, this, [this] { Wykonaj([this] { PobierzPlikFtp(s_, uslugi_, *klient_); }); });
    connect(cmdPut, &QPushButton::clicked, this, [this] { Wykonaj([this] { WyslijPlikFtp(s_, uslugi_, *klient_); }); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { Wykonaj([this] { UsunPlikFtp(s_, uslugi_, *klient_); }); });
    connect(cmdReName, &QPushButton::clicked, this, [this] { Wykonaj([this] { ZmienNazwePlikuFtp(s_, uslugi_, *klient_); }); });
    connect(cmdSize, &QPushButton::clicked, this, [this] { Wykonaj([this] { RozmiarPlikuFtp(s_, uslugi_, *klient_); }); });
    connect(cmdMkDir, &QPushButton::clicked, this, [this] { Wykonaj([this] { NowyKatalogFtp(s_, uslugi_, *klient_); }); });
    connect(cmdUsunPlikLokalny, &QPushButton::clicked, this, [this] { Wykonaj([this] { UsunPlikLokalny(s_, uslugi_); }); });
    connect(cmdRozpakuj, &QPushButton::clicked, this, &frmFTPTorvan::cmdRozpakuj_Click);
    connect(CmdWyjscie, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdRaportDzienny, &QPushButton::clicked, this, [this] {
        if (okna_.otworzRaportDzienny) okna_.otworzRaportDzienny();
        close();
    });
    connect(cmdRaportDniaPoprzedniego, &QPushButton::clicked, this, [this] {
        // The mode has to be set before the report opens, because the report takes its date from
        // it.
        stan_.tryby.TrybOtwarcia = 5;
        if (okna_.otworzRaportDzienny) okna_.otworzRaportDzienny();
        close();
    });
    // The activated signal comes only from the user's choice, so filling the box further down does
    // not trigger this. Wczytaj is left out on purpose of the flow: the address, user and password
    // shown afterwards come from the state for the chosen server, not from what was typed in the
    // boxes.
    connect(cmbWybierzSerwer, &QComboBox::activated, this, [this] {
        s_.cmbWybierzSerwer = cmbWybierzSerwer->currentText();
        WybierzSerwerFtp(s_, stan_, uslugi_);
        Pokaz();
    });
    connect(tvFTPDirs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* w) {
        // The key is copied out of the item first, because the refresh at the end of Wykonaj
        // deletes all items of the tree.
        const QString klucz = w->data(0, Qt::UserRole).toString();
        Wykonaj([this, klucz] { KliknijWezelFtp(s_, klucz, uslugi_, *klient_); });
    });
    connect(tvFTPDirs, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* w) {
        w->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    });
    connect(tvFTPDirs, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* w) {
        w->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    });
    // This also fires with -1 when Pokaz clears the list, which is why Pokaz keeps its own copy of
    // the row.
    connect(lvFTPFiles, &QListWidget::currentRowChanged, this, [this](int r) { s_.zaznaczonyPlik = r; });
    connect(Drive1, &QComboBox::activated, this, [this] {
        // The drive is not used: the folder list goes back to the firm's internet folder.
        s_.folderLokalny = FolderInternetuFirmy(stan_);
        PokazLokalne();
    });
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* w) {
        // Joining the item's stored name to the folder and cleaning the path covers all three
        // kinds of row. From C:/firma/internet, ".." gives C:/firma, "." gives the same folder,
        // and "dane" gives C:/firma/internet/dane.
        const QString nowy = QDir::cleanPath(QDir(s_.folderLokalny).filePath(w->data(Qt::UserRole).toString()));
        // A folder that has vanished since it was listed is not entered; the current one is simply
        // read again.
        if (QFileInfo(nowy).isDir()) s_.folderLokalny = nowy;
        PokazLokalne();
    });
    connect(File1, &QListWidget::currentTextChanged, this, [this](const QString& t) { s_.plikLokalny = t; });

    // The state must be loaded before anything below reads it. The signals are already connected
    // by now, so selections made while filling the lists reach s_ as well.
    ZaladujOknoFtp(s_, stan_, uslugi_);
    setWindowTitle(s_.tytul.isEmpty() ? QStringLiteral("FTPTorvan") : s_.tytul);
    txtFTPURL->setText(s_.txtFTPURL);
    txtUserName->setText(s_.txtUserName);
    txtPassword->setText(s_.txtPassword);
    cmbWybierzSerwer->addItems(s_.serwery);
    cmbWybierzSerwer->setCurrentText(s_.cmbWybierzSerwer);
    // A server name that is not in the list gives index -1, which leaves the box with nothing
    // selected.
    if (!s_.cmbWybierzSerwer.isEmpty()) cmbWybierzSerwer->setCurrentIndex(s_.serwery.indexOf(s_.cmbWybierzSerwer));
    Pokaz();
    PokazLokalne();
}

// The callbacks hold a pointer to this window and use s_. Members are destroyed in reverse order,
// so s_ goes before klient_; emptying the callbacks first keeps a client that reports during its
// own shutdown from reaching a state that is gone.
frmFTPTorvan::~frmFTPTorvan() {
    klient_->naStan = nullptr;
    klient_->naKoniec = nullptr;
    klient_->naBlad = nullptr;
}

// Must run before a core function that depends on what the user typed, since Pokaz later
// overwrites the address, user and password from s_. With nothing selected the row becomes -1 and
// the local file name empty. The chosen server is not read here; its own handler stores it.
void frmFTPTorvan::Wczytaj() {
    s_.txtFTPURL = txtFTPURL->text();
    s_.txtUserName = txtUserName->text();
    s_.txtPassword = txtPassword->text();
    s_.txtReName = txtReName->text();
    s_.txtMkDir = txtMkDir->text();
    s_.zaznaczonyPlik = lvFTPFiles->currentRow();
    s_.plikLokalny = File1->currentItem() ? File1->currentItem()->text() : QString();
}

// The order matters: read, act, show. The local lists are read from disk again only if the action
// set odswiezPliki, and PokazLokalne resets that flag.
template <class F>
void frmFTPTorvan::Wykonaj(F f) {
    Wczytaj();
    f();
    Pokaz();
    if (s_.odswiezPliki) PokazLokalne();
}

void frmFTPTorvan::cmdConnect_Click() {
    Wykonaj([this] { PolaczFtp(s_, uslugi_, *klient_); });
}

void frmFTPTorvan::cmdRozpakuj_Click() {
    // Wykonaj is not used here, so Pokaz and PokazLokalne do not follow; only the selected file
    // name is needed, and it is empty if no file is selected.
    Wczytaj();
    // The busy indicator runs while the package is laid over the firm folder.
    RozpakujPaczkeDanych(stan_, uslugi_, s_.plikLokalny, {}, PracaWTleOkna([this] { KrokWskaznika(); }));
    Picture1->clear();
    LicznikPaska = 0;
}

void frmFTPTorvan::ObsluzOdpowiedz_Timer() {
    Wykonaj([this] { ObsluzOdpowiedz(s_, stan_, uslugi_, *klient_); });
}

// Writes s_ into the controls and sends no request: selecting a tree node from code does not emit
// itemClicked. The rename and new folder boxes are not written, so their text stays as typed.
void frmFTPTorvan::Pokaz() {
    txtFTPURL->setText(s_.txtFTPURL);
    txtUserName->setText(s_.txtUserName);
    txtPassword->setText(s_.txtPassword);
    lblStatusInfo->setText(s_.lblStatusInfo);
    // The empty style for any other colour value brings back the normal text colour.
    const char* kolor = s_.kolor == KolorStatusuFtp::Czerwony ? "color: rgb(255, 0, 0);"
                        : s_.kolor == KolorStatusuFtp::Niebieski ? "color: rgb(0, 0, 255);" : "";
    lblStatusInfo->setStyleSheet(QString::fromLatin1(kolor));
    // The log is refilled only if its length or last line changed, so an unrelated refresh does
    // not move the user's scroll position. The count test in front keeps item() and back() from
    // being used on an empty list.
    if (lstState->count() != s_.lstState.size() || (lstState->count() && lstState->item(lstState->count() - 1)->text() != s_.lstState.back())) {
        lstState->clear();
        lstState->addItems(s_.lstState);
        lstState->scrollToBottom();
    }
    // The tree, rebuilt from the nodes; the expanded ones stay open.
    QSet<QString> otwarte;
    // Open nodes are remembered by key, as the items themselves are deleted by clear(). The map
    // finds the new item for a parent's key.
    std::map<QString, QTreeWidgetItem*> elementy;
    for (QTreeWidgetItemIterator it(tvFTPDirs); *it; ++it)
        if ((*it)->isExpanded()) otwarte.insert((*it)->data(0, Qt::UserRole).toString());
    tvFTPDirs->clear();
    for (const WezelFtp& w : s_.drzewo) {
        // A parent has to come before its children in s_.drzewo; a node whose parent is not in the
        // map yet is placed at the top level.
        QTreeWidgetItem* e = w.rodzic.isEmpty() || !elementy.count(w.rodzic) ? new QTreeWidgetItem(tvFTPDirs)
                                                                              : new QTreeWidgetItem(elementy.at(w.rodzic));
        e->setText(0, w.tekst);
        e->setData(0, Qt::UserRole, w.klucz);
        e->setIcon(0, style()->standardIcon(w.obraz == u"OpenFld" ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
        elementy[w.klucz] = e;
    }
    // Expansion waits until the whole tree is built. ROOT is opened each time, and the ancestors
    // of the selected node are opened so that it can be seen.
    for (const auto& [klucz, e] : elementy) {
        if (otwarte.contains(klucz) || klucz == u"ROOT") e->setExpanded(true);
        if (klucz == s_.zaznaczonyWezel) {
            tvFTPDirs->setCurrentItem(e);
            for (QTreeWidgetItem* r = e->parent(); r; r = r->parent()) r->setExpanded(true);
        }
    }
    // Taken before clear(), whose signal sets s_.zaznaczonyPlik to -1. Selecting the row again
    // below restores it; a row past the end of a shorter list stays unselected.
    const int wiersz = s_.zaznaczonyPlik;
    lvFTPFiles->clear();
    for (const QString& p : s_.lvFTPFiles) lvFTPFiles->addItem(new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), p));
    if (wiersz >= 0 && wiersz < lvFTPFiles->count()) lvFTPFiles->setCurrentRow(wiersz);
}

void frmFTPTorvan::PokazLokalne() {
    s_.odswiezPliki = false;
    Dir1->clear();
    const QDir folder(s_.folderLokalny);
    auto* biezacy = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirOpenIcon), QDir::toNativeSeparators(s_.folderLokalny), Dir1);
    // The row shows the full path, but the stored "." is what the activation handler uses.
    biezacy->setData(Qt::UserRole, QStringLiteral("."));
    if (!folder.isRoot()) {
        auto* wyzej = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."), Dir1);
        wyzej->setData(Qt::UserRole, QStringLiteral(".."));
    }
    for (const QString& d : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* e = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirClosedIcon), d, Dir1);
        e->setData(Qt::UserRole, d);
    }
    // Copied because clearing File1 empties s_.plikLokalny through its signal. A file of the same
    // name is selected again, even after a change of folder.
    const QString wybrany = s_.plikLokalny;
    File1->clear();
    File1->addItems(folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    const QList<QListWidgetItem*> t = File1->findItems(wybrany, Qt::MatchExactly);
    if (!t.isEmpty()) File1->setCurrentItem(t.front());
}

// Runs every 200 ms while timWorking is active. Once the client is idle it stops the timer and
// wipes the picture, so the next request starts from an empty bar.
void frmFTPTorvan::Rysuj() {
    if (!klient_->Wykonuje()) {
        timWorking->stop();
        Picture1->clear();
        LicznikPaska = 0;
        return;
    }
    KrokWskaznika();
}

// Adds one red column to a copy of the current picture and puts it back. Columns 0 to 99 are
// drawn, then the counter reaches 100 and the next call begins on white again; at 200 ms a step,
// one sweep takes 20 seconds.
void frmFTPTorvan::KrokWskaznika() {
    QPixmap obraz = Picture1->pixmap().isNull() ? QPixmap(Picture1->size()) : Picture1->pixmap();
    if (Picture1->pixmap().isNull() || LicznikPaska == 100) {
        // A new pixmap has undefined content, so it is filled before the first line is drawn.
        obraz.fill(Qt::white);
        LicznikPaska = 0;
    }
    QPainter p(&obraz);
    p.setPen(QColor(255, 0, 0));
    p.drawLine(LicznikPaska, 0, LicznikPaska, obraz.height());
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    Picture1->setPixmap(obraz);
    ++LicznikPaska;
}
