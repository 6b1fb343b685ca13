/*
 * Runs the main window: the clock, the working date, the active firm and warehouse, the choice of
 * the program folder and the menu. The constructor builds the controls before it registers the
 * windows and the menu, whose callbacks write into those controls; Uruchom then performs the
 * start-up and fills them from its result. Handlers change stan_ through core functions and copy
 * the outcome back into the labels and the title. The button, the close box, the upper-case X and
 * a start-up that ends the program all meet in ZakonczProgram, which takes effect once.
 */
#include "ui/app/frm_torvan.h"

#include "core/exchange/aktualizacja.h"

#include "core/app/narzedzia_menu.h"
#include "core/app/srodowisko.h"
#include "core/common/data_listy.h"
#include "ui/app/okna_systemu.h"
#include "ui/common/kontrolki.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Gives the root of the volume that holds the folder: with a volume mounted at /dane, the folder
// /dane/firmy gives /dane. A folder whose volume cannot be found gives the system root.
QString PierwszyFolderDysku(const QString& folder) {
    const QStorageInfo dysk(folder);
    return dysk.isValid() ? dysk.rootPath() : QDir::rootPath();
}
}  // namespace

ListaFolderow::ListaFolderow(QWidget* rodzic) : QListWidget(rodzic) {
    connect(this, &QListWidget::itemActivated, this, &ListaFolderow::wejdz);
}

// Rebuilds the whole list: the folder itself in bold, then ".." unless it is a root, then its
// subfolders by name without regard to case. Each item carries its full path in Qt::UserRole,
// which wejdz follows instead of the visible text.
void ListaFolderow::ustawFolder(const QString& folder) {
    // The path is made absolute and cleaned so that equal folders compare equal: /opt/a/../b
    // becomes /opt/b.
    const QString nowy = QDir::cleanPath(QDir(folder).absolutePath());
    clear();
    auto* biezacy = new QListWidgetItem(nowy, this);
    QFont f = biezacy->font();
    f.setBold(true);
    biezacy->setFont(f);
    biezacy->setData(Qt::UserRole, nowy);
    QDir d(nowy);
    if (!d.isRoot()) (new QListWidgetItem(QStringLiteral(".."), this))->setData(Qt::UserRole, QDir::cleanPath(nowy + "/.."));
    const QStringList podfoldery = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& p : podfoldery) (new QListWidgetItem(p, this))->setData(Qt::UserRole, d.filePath(p));
    setCurrentRow(0);
    // The comparison comes before folder_ is overwritten, and the signal after it, so a slot
    // asking for the folder gets the new one. Reading the same folder again emits nothing.
    const bool zmiana = nowy != folder_;
    folder_ = nowy;
    if (zmiana) emit zmienionoFolder(folder_);
}

void ListaFolderow::wejdz(QListWidgetItem* pozycja) {
    if (!pozycja) return;
    // The path is copied out first, because ustawFolder clears the list and deletes this very
    // item.
    const QString cel = pozycja->data(Qt::UserRole).toString();
    // The first row leads to the current folder and does nothing; a folder deleted since the list
    // was read is not entered.
    if (cel != folder_ && QFileInfo(cel).isDir()) ustawFolder(cel);
}

frmTorvan::frmTorvan(AppState& stan, Uslugi& uslugi, UstawianieCzasu& czas, QWidget* rodzic)
    : QMainWindow(rodzic), stan_(stan), uslugi_(uslugi), czas_(czas) {
    setObjectName(QStringLiteral("frmTorvan"));
    setWindowTitle(QString::fromLatin1(TytulPrzedUruchomieniem));
    // Closing all windows also closes this one, whose closeEvent calls ZakonczProgram again; the
    // flag konczenie_ makes that second call return at once.
    zakonczenie_ = [] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    };
    // Comes first, since the callbacks registered below write into these controls.
    ZbudujKontrolki();
    ZarejestrujOkna(okna_, stan_, uslugi_,
                    OknoGlowneFirmy{[this](const std::optional<KolorRgb>& k) { OdswiezPoWyborzeFirmy(k); },
                                    [this](const KolorRgb& k) { UstawKolor(k); },
                                    [this] {
                                        lbPlatnik->setText(stan_.firma.SkrotFirmy);
                                        LabelMagazyn->setText(stan_.wlasna.SymbolMagazynu);
                                    }});
    // The menu is given okna_, so the windows are registered before it is built.
    ZbudujMenuGlowne(*menuBar(), KontekstMenu{stan_, uslugi_, okna_}, PoleceniaSrodowiska());
}

frmTorvan::~frmTorvan() = default;

void frmTorvan::ZbudujKontrolki() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setAutoFillBackground(true);
    setCentralWidget(panel);
    auto* uklad = new QGridLayout(panel);

    lbdata = Kontrolka<QLabel>(panel, "lbdata");
    lbGodzina = Kontrolka<QLabel>(panel, "lbGodzina");
    QFont duza = lbdata->font();
    duza.setPointSizeF(duza.pointSizeF() * 1.3);
    duza.setBold(true);
    lbdata->setFont(duza);
    lbGodzina->setFont(duza);
    tmCzas = Kontrolka<QTimer>(this, "tmCzas");
    // Only the interval is set here; Uruchom starts the timer once the start-up has succeeded.
    tmCzas->setInterval(1000);
    connect(tmCzas, &QTimer::timeout, this, &frmTorvan::tmCzas_Timer);

    // The working date.
    auto* data = new QGroupBox(QStringLiteral("Data listy"), panel);
    auto* ukladDaty = new QGridLayout(data);
    Label2 = Kontrolka<QLabel>(data, "Label2", QStringLiteral(" dd-mm-RRRR"));
    txtDataListyS = Kontrolka<QLineEdit>(data, "txtDataListyS");
    txtDataListyS->setToolTip(QStringLiteral("Data listy wg. wzoru i Akceptuj"));
    txtDataListyS->setMaxLength(20);
    // A press in the date box brings up the calendar, which stays hidden until then.
    txtDataListyS->installEventFilter(this);
    connect(txtDataListyS, &QLineEdit::returnPressed, this, &frmTorvan::ZatwierdzDateListy);
    cmdPotwierdz = Kontrolka<QPushButton>(data, "cmdPotwierdz");
    cmdPotwierdz->setText(QStringLiteral("&Akceptacja Daty"));
    connect(cmdPotwierdz, &QPushButton::clicked, this, &frmTorvan::cmdPotwierdz_Click);
    MonthView1 = Kontrolka<QCalendarWidget>(data, "MonthView1");
    MonthView1->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    MonthView1->setFirstDayOfWeek(Qt::Monday);
    MonthView1->hide();
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmTorvan::MonthView1_DateClick);
    ukladDaty->addWidget(Label2, 0, 0);
    ukladDaty->addWidget(txtDataListyS, 1, 0);
    ukladDaty->addWidget(cmdPotwierdz, 1, 1);
    ukladDaty->addWidget(MonthView1, 2, 0, 1, 2);

    // The active firm and warehouse.
    auto* firma = new QGroupBox(panel);
    auto* ukladFirmy = new QGridLayout(firma);
    lbFirma = Kontrolka<QLabel>(firma, "lbFirma", QStringLiteral("Firma aktywna skrót"));
    lbPlatnik = Kontrolka<QLabel>(firma, "lbPlatnik");
    Label1 = Kontrolka<QLabel>(firma, "Label1", QStringLiteral("Magazyn"));
    LabelMagazyn = Kontrolka<QLabel>(firma, "LabelMagazyn");
    QFont gruba = lbPlatnik->font();
    gruba.setBold(true);
    lbPlatnik->setFont(gruba);
    LabelMagazyn->setFont(gruba);
    ukladFirmy->addWidget(lbFirma, 0, 0);
    ukladFirmy->addWidget(lbPlatnik, 0, 1);
    ukladFirmy->addWidget(Label1, 1, 0);
    ukladFirmy->addWidget(LabelMagazyn, 1, 1);

    Image2 = Kontrolka<QLabel>(panel, "Image2");
    Image2->setMinimumSize(160, 120);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->installEventFilter(this);

    Label3 = Kontrolka<QLabel>(panel, "Label3");
    Label4 = Kontrolka<QLabel>(panel, "Label4");

    // The program-folder pickers.
    drvStacjaDyskow = Kontrolka<QComboBox>(panel, "drvStacjaDyskow");
    QStringList dyski{QDir::rootPath()};
    // Adds the mounted volumes that are ready and have a device under /dev/, which leaves out
    // virtual file systems such as proc; the root already stands first and is not repeated.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !dyski.contains(v.rootPath()) && v.device().startsWith("/dev/"))
            dyski << v.rootPath();
    drvStacjaDyskow->addItems(dyski);
    dirFolder = new ListaFolderow(panel);
    dirFolder->setObjectName(QStringLiteral("dirFolder"));
    // The folder is set before zmienionoFolder is connected, so building the window does not write
    // SciezkaProgramu.
    dirFolder->ustawFolder(QDir::currentPath());
    cmdAkceptuj = Kontrolka<QPushButton>(panel, "cmdAkceptuj");
    cmdAkceptuj->setText(QStringLiteral("Akceptuj wybór scieżki"));
    // The activated signal comes only from the user's choice, so setting the text from code in
    // Uruchom or drvStacjaDyskow_Change does not run the handler.
    connect(drvStacjaDyskow, &QComboBox::activated, this, &frmTorvan::drvStacjaDyskow_Change);
    connect(dirFolder, &ListaFolderow::zmienionoFolder, this, &frmTorvan::dirFolder_Change);
    connect(cmdAkceptuj, &QPushButton::clicked, this, &frmTorvan::cmdAkceptuj_Click);
    PokazWyborSciezki(false, false);

    cmdKoniec = Kontrolka<QPushButton>(panel, "cmdKoniec");
    cmdKoniec->setText(QStringLiteral("W&yjscie z programu"));
    connect(cmdKoniec, &QPushButton::clicked, this, &frmTorvan::cmdKoniec_Click);

    uklad->addWidget(lbdata, 0, 0, 1, 2);
    uklad->addWidget(lbGodzina, 0, 2, Qt::AlignRight);
    uklad->addWidget(data, 1, 0);
    uklad->addWidget(firma, 1, 1);
    uklad->addWidget(Image2, 1, 2);
    uklad->addWidget(Label3, 2, 0, 1, 3);
    uklad->addWidget(drvStacjaDyskow, 3, 0);
    uklad->addWidget(dirFolder, 4, 0, 1, 2);
    uklad->addWidget(cmdAkceptuj, 4, 2, Qt::AlignTop);
    uklad->addWidget(Label4, 5, 0);
    uklad->addWidget(cmdKoniec, 5, 2);
    // The row of the folder list takes all the spare height.
    uklad->setRowStretch(4, 1);
    resize(760, 480);
}

// Returns false when the start-up ended the program; the steps after that, the clock's start among
// them, are then left out.
bool frmTorvan::Uruchom(const OpcjeUruchomienia& opcje) {
    // The window texts come first, as the start-up writes them.
    const QDate dzis = uslugi_.clock.Dzisiaj();
    Label4->setText(EtykietaWersji());
    lbdata->setText(DataDluga(dzis));
    Label3->setText(LicznikDni(dzis));
    // Called directly so that the hour is there at once and not after the first second.
    tmCzas_Timer();
    {
        // With its signals blocked the list cannot have dirFolder_Change overwrite SciezkaProgramu
        // before the start-up runs. The block ends before anything else is set.
        const QSignalBlocker blokada(dirFolder);
        dirFolder->ustawFolder(opcje.folderBiezacy);
    }
    const QString& dysk = PierwszyFolderDysku(opcje.folderBiezacy);
    // A combo box that is not editable selects only a text it contains, so a missing volume is
    // added first.
    if (drvStacjaDyskow->findText(dysk) < 0) drvStacjaDyskow->addItem(dysk);
    drvStacjaDyskow->setCurrentText(dysk);

    WynikUruchomienia wynik = UruchomienieProgramu(stan_, uslugi_.dialogs, uslugi_.clock, opcje);
    if (wynik.koniecProgramu) {
        ZakonczProgram();
        return false;
    }
    // Moved into the window because `wynik` ends with this method, while the lock is to be held
    // on.
    blokada_ = std::move(wynik.blokada);
    PokazWyborSciezki(wynik.pokazWyborSciezki, wynik.pokazAkceptujSciezke);
    if (wynik.odczytanoStanowisko) OdswiezTytul();
    txtDataListyS->setText(stan_.data.DataListy);
    // The calendar follows only a text that is a real date: 05-03-2024 selects 5 March, while an
    // empty or malformed text leaves its selection alone.
    if (const QDate d = QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy")); d.isValid())
        MonthView1->setSelectedDate(d);
    if (wynik.pokazFirme) {
        lbPlatnik->setText(stan_.firma.SkrotFirmy);
        LabelMagazyn->setText(stan_.wlasna.SymbolMagazynu);
    }
    if (wynik.kolorPanelu) UstawKolor(*wynik.kolorPanelu);
    if (!wynik.logo.isEmpty()) PokazLogo(wynik.logo);
    tmCzas->start();
    return true;
}

// Ties the names of the menu commands to this window's handlers. The functions capture this
// window, so they may be called only while it exists.
PoleceniaMenu frmTorvan::PoleceniaSrodowiska() {
    PoleceniaMenu p;
    p[QStringLiteral("Data")] = [this] { Data_Click(); };
    p[QStringLiteral("Czas")] = [this] { Czas_Click(); };
    p[QStringLiteral("Sciezka")] = [this] { Sciezka_Click(); };
    p[QStringLiteral("Drukarki")] = [this] { Drukarki_Click(); };
    p[QStringLiteral("zInternetu")] = [this] {
        // Without an update package the program ends, as the message says; nothing is saved on the way out.
        if (RozpakujWersjeZInternetu(stan_, uslugi_) == WynikAktualizacji::BrakPaczki) ZakonczProgram();
    };
    return p;
}

void frmTorvan::ZatwierdzDateListy() {
    MonthView1->hide();
    // The leading :: picks the core function; without it the name would find this method, which
    // takes no arguments.
    const WynikDatyListy w = ::ZatwierdzDateListy(stan_, uslugi_.dialogs, txtDataListyS->text());
    // The text comes back even when the date is refused; the long date, the title and the logo
    // change only for an accepted one.
    txtDataListyS->setText(w.tekst);
    if (!w.przyjeta) return;
    lbdata->setText(DataDluga(uslugi_.clock.Dzisiaj()));
    OdswiezTytul();
    if (!w.logo.isEmpty()) PokazLogo(w.logo);
}

void frmTorvan::cmdPotwierdz_Click() {
    ZatwierdzDateListy();
    MonthView1->hide();
}

// Only fills the box: the working date in stan_ stays until the user accepts it with the button or
// Enter.
void frmTorvan::MonthView1_DateClick(const QDate& dzien) {
    txtDataListyS->setText(dzien.toString(QStringLiteral("dd-MM-yyyy")));
}

void frmTorvan::tmCzas_Timer() {
    lbGodzina->setText(uslugi_.clock.Teraz().time().toString(QStringLiteral("HH:mm:ss")));
}

// A volume has to be valid, ready and readable before its folders are listed. Otherwise the box
// goes back to the volume of the folder still shown, so the two pickers keep agreeing.
void frmTorvan::drvStacjaDyskow_Change(int indeks) {
    const QString dysk = drvStacjaDyskow->itemText(indeks);
    const QStorageInfo info(dysk);
    if (!info.isValid() || !info.isReady() || !QFileInfo(dysk).isReadable()) {
        uslugi_.dialogs.Komunikat(QStringLiteral("Stacja dysków nie przygotowana!"), Przyciski::OK, Ikona::Informacja,
                                  QStringLiteral("Brak dysku"));
        drvStacjaDyskow->setCurrentText(PierwszyFolderDysku(dirFolder->folder()));
        return;
    }
    // When this changes the folder, the list's signal carries it on into SciezkaProgramu.
    dirFolder->ustawFolder(dysk);
}

// The path follows every change of folder in the list, before cmdAkceptuj is pressed.
void frmTorvan::dirFolder_Change(const QString& folder) { stan_.firma.SciezkaProgramu = folder; }

void frmTorvan::cmdAkceptuj_Click() {
    const QString data = AkceptujSciezke(stan_, uslugi_.dialogs, dirFolder->folder());
    // Accepting a path may change the firm's state, so the title is made anew after it.
    OdswiezTytul();
    PokazWyborSciezki(false, false);
    txtDataListyS->setText(data);
}

void frmTorvan::cmdKoniec_Click() { ZakonczProgram(); }

void frmTorvan::Image2_Click() { PodpowiedzLoga(uslugi_.dialogs); }

void frmTorvan::Data_Click() {
    if (ZmienDateSystemowa(uslugi_.dialogs, czas_, uslugi_.clock)) lbdata->setText(DataDluga(uslugi_.clock.Dzisiaj()));
}

void frmTorvan::Czas_Click() {
    if (ZmienCzasSystemowy(uslugi_.dialogs, czas_, uslugi_.clock)) tmCzas_Timer();
}

void frmTorvan::Sciezka_Click() { PokazWyborSciezki(true, true); }

void frmTorvan::Drukarki_Click() { ZmienRodzajDrukarki(stan_, uslugi_.dialogs); }

// The start-up result sets the pickers and the accept button separately, hence two flags. Reading
// the same folder again emits no signal, so SciezkaProgramu is not touched by showing the pickers.
void frmTorvan::PokazWyborSciezki(bool pickery, bool akceptuj) {
    // The folder list is read again, so that a folder made since (a new firm's) can be chosen.
    if (pickery && !dirFolder->folder().isEmpty()) dirFolder->ustawFolder(dirFolder->folder());
    drvStacjaDyskow->setVisible(pickery);
    dirFolder->setVisible(pickery);
    cmdAkceptuj->setVisible(akceptuj);
}

// The colour shows because ZbudujKontrolki makes the panel fill its own background; the rest of
// the palette is kept.
void frmTorvan::UstawKolor(const KolorRgb& kolor) {
    QWidget* panel = centralWidget();
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(kolor.r, kolor.g, kolor.b));
    panel->setPalette(p);
}

void frmTorvan::PokazLogo(const QString& plik) {
    const QPixmap obraz(plik);
    // A file that cannot be read as a picture leaves the earlier logo in place.
    if (obraz.isNull()) return;
    // The picture is fitted into 160 by 120 with its proportions kept, so one of 800 by 400
    // becomes 160 by 80.
    Image2->setPixmap(obraz.scaled(Image2->minimumSize().expandedTo(QSize(160, 120)), Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation));
}

// Called back after a firm is chosen in another window. Without a colour the panel keeps the one
// it has.
void frmTorvan::OdswiezPoWyborzeFirmy(const std::optional<KolorRgb>& kolor) {
    OdswiezTytul();
    Label4->setText(EtykietaWersji());
    lbPlatnik->setText(stan_.firma.SkrotFirmy);
    LabelMagazyn->setText(stan_.wlasna.SymbolMagazynu);
    txtDataListyS->setText(stan_.data.DataListy);
    lbdata->setText(DataDluga(uslugi_.clock.Dzisiaj()));
    if (kolor) UstawKolor(*kolor);
}

void frmTorvan::OdswiezTytul() { setWindowTitle(TytulOknaGlownego(stan_.firma.SkrotFirmy)); }

void frmTorvan::ZakonczProgram() {
    if (konczenie_) return;
    // Set before zakonczenie_ runs, because closing the windows leads back into this method
    // through closeEvent.
    konczenie_ = true;
    tmCzas->stop();
    if (zakonczenie_) zakonczenie_();
}

// The key gets here only if the focused control has not taken it, so an X typed into the date box
// remains text.
void frmTorvan::keyPressEvent(QKeyEvent* e) {
    // Only the upper-case X ends the program; a lower-case x does nothing.
    if (e->text() == u"X") {
        ZakonczProgram();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void frmTorvan::closeEvent(QCloseEvent* e) {
    ZakonczProgram();
    // The close is always accepted, so this window cannot be kept open from here.
    e->accept();
}

// The press is passed on after the reaction, so the date box still places its cursor while the
// calendar opens.
bool frmTorvan::eventFilter(QObject* obiekt, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        if (obiekt == txtDataListyS) MonthView1->show();
        if (obiekt == Image2) Image2_Click();
    }
    return QMainWindow::eventFilter(obiekt, e);
}
