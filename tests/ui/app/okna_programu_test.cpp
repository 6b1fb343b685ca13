#include "ui/app/frm_torvan.h"

#include "core/common/program.h"
#include "platform/libarchive_archiver.h"
#include "platform/qt_dialogs.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"
#include "support/program_testowy.h"
#include "support/sejf_testowy.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/okno_glowne_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/uruchamianie_testowe.h"
#include "ui/assets/frm_srodki_trwale.h"
#include "ui/production/frm_norma.h"
#include "ui/production/frm_produkcja.h"
#include "ui/production/frm_rozliczenie_surowcow.h"
#include "ui/assets/model_siatki_srodkow.h"
#include "ui/books/frm_ksiega_pr.h"
#include "ui/goods/frm_towary.h"
#include "ui/parties/frm_klienci.h"
#include "ui/parties/frm_kontrahenci.h"
#include "ui/purchases/frm_platnosci_z.h"
#include "ui/purchases/frm_zestawienie_faktur.h"
#include "ui/sales/frm_zestawienie_rachunkow.h"
#include "core/records/dlug.h"
#include "core/sales/lista_faktury.h"
#include "ui/sales/frm_faktura_sprzedazy.h"
#include "ui/sales/frm_faktura_uslugowa.h"
#include "ui/goods/model_towarow.h"
#include "ui/delivery/frm_wz.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QFile>
#include <QPushButton>
#include <QStyleOption>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

// ---- every window of the menu, in the program's language and font

namespace {

void Czekaj() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The demo program folder with the long texts a real firm has, its main window started and shown.
struct OknoZDlugimiTekstami : OknoGlowneTestowe {
    OknoZDlugimiTekstami() {
        QString firma = folder.czytaj("MojaFirma.txt");
        firma.replace("\"Demo Handel Sp. z o.o.\"",
                      "\"Przedsiębiorstwo Handlowo-Usługowe DEMO HANDEL Spółka z ograniczoną odpowiedzialnością\"");
        firma.replace("\"Urząd Skarbowy Łódź-Bałuty\"", "\"Drugi Urząd Skarbowy Łódź-Bałuty w Łodzi\"");
        firma.replace("\"biuro@demo.example\"", "\"biuro.ksiegowosc@demo-handel.example.pl\"");
        firma.replace("\"Piotrkowska\"", "\"Aleja Marszałka Józefa Piłsudskiego\"");
        firma.replace("\"Demo Handel\"", "\"PHU DEMO HANDEL SP. Z O.O.\"");
        folder.zapisz("MojaFirma.txt", firma);
        uslugi.sejf = &sejf;
        EXPECT_TRUE(uruchom());
        okno->show();
        Czekaj();
    }
    // The window a menu entry opens.
    QWidget* otworz(const char* nazwaWpisu, const char* nazwaOkna) {
        wpis(nazwaWpisu)->trigger();
        Czekaj();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromUtf8(nazwaOkna) && w->isVisible()) return w;
        return nullptr;
    }
};

// A window as a user meets it on a 1280 x 1024 screen: whole on the screen, no text cut, every box named, every
// row of a grid of months in sight. Its picture goes to the folder TORVAN_ZRZUTY names, when it is set.
void SprawdzOkno(QWidget* w, const std::string& opis) {
    EXPECT_EQ(UcieteTeksty(w), "") << opis;
    EXPECT_EQ(BezNazwy(w), "") << opis;
    EXPECT_EQ(PozaEkranem(w), "") << opis;
    EXPECT_EQ(UkryteWiersze(w), "") << opis;
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        w->grab().save(folder + u'/' + QString::fromStdString(opis).replace(u' ', u'_') + QStringLiteral(".png"));
}

// An invoice window whole on the 1280 x 1024 screen, no text cut, every box named; its picture as above.
void SprawdzFakture(QWidget* w, const std::string& opis) {
    EXPECT_EQ(UcieteTeksty(w), "") << opis;
    EXPECT_EQ(BezNazwy(w), "") << opis;
    EXPECT_EQ(PozaEkranem(w), "") << opis;
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        w->grab().save(folder + u'/' + QString::fromStdString(opis) + QStringLiteral(".png"));
}

}  // namespace

TEST(OknaProgramu, ZadenTekstNieJestUcietyIKazdePoleMaNazwe) {
    OknoZDlugimiTekstami p;
    struct Okno {
        const char* wpis;
        const char* nazwa;
        std::vector<const char*> przyciski;  // buttons that show more of the window, each checked after its click
    };
    const Okno okna[] = {{"Platnik", "frmMojaFirma", {}},
                         {"obsluga", "frmObsługa", {"cmdNowySerwer"}},
                         {"stawki", "frmPodatki", {"cmdZmianaStawekVAT", "cmdPrzecena"}},
                         {"InstalacjaGrup", "frmGrupyTowarowe", {}},
                         {"mnuKodyPocztowe", "frmKodyPocztowe", {"cmdEdytuj"}},
                         {"mnuMagazyny", "frmMagazyny", {}},
                         {"Opisy", "FrmOpisy", {}},
                         {"informacja", "frmSplash", {}},
                         {"kontrahent", "frmKontrahenci", {}},
                         {"Klient", "frmKlienci", {}},
                         {"wybór", "frmTowary", {}},
                         {"Korekty", "frmZestawienieRachunkow", {}},
                         {"NumeracjaR", "frmNumeracjaRachunkow", {}},
                         {"NumeracjaFaktur", "frmNumeracjaFakturZakupu", {}},
                         {"DziennyZakupu", "frmRaportDziennyZakupu", {}},
                         {"RaportDzienny", "frmRaportDzienny", {"cmdPokaz"}},
                         {"Ksiega", "frmKsiegaPR", {}},
                         {"FK", "frmFK", {}},
                         {"mnuVAT7", "frmVAT7", {}},
                         {"ZestawienieFaktur", "frmZestawienieFaktur", {}},
                         {"NotyKORYGUJACE", "frmNotyKorygujące", {}},
                         {"mnuZestawienieNot", "frmZestawienieNot", {}},
                         {"mnuNumeracjaNot", "frmNumeracjaNOT", {}},
                         {"mnuZestawienieTAXFREE", "frmZestawienieTAXFREE", {}},
                         {"mnuNumeracjaTAXFREE", "frmNumeracjaTAXFREE", {}},
                         {"zestawienieA", "frmZestawienieAC", {}},
                         {"NumeracjaA", "frmNumeracjaAC", {}},
                         {"mnuBankowe", "frmBankowe", {}},
                         {"mnuPit4", "frmPit4", {}},
                         {"Prowizje", "frmWynagrodzeniaProwizje", {"cmdSumaWynagrodzen"}},
                         {"Pit5", "frmPIT5", {"cmdHistoriaPit5", "cmdArkuszWpłatZusIPodatków"}},
                         {"zadluzenie", "frmDlugi", {"cmdZeruj"}},
                         {"raty", "frmRaty", {"cmdZeruj"}},
                         {"mnuNowyZadatek", "frmZaliczka", {}},
                         {"mnuEwidencjaZaliczek", "frmEwidencjaZaliczek", {}},
                         {"mnuWyposazenie", "frmWyposazenie", {}},
                         {"mnuUbezpieczenia", "frmUbezpieczenia", {}},
                         {"Serwis", "frmReklamacje", {"cmdEdycja"}},
                         {"mnuTerminarz", "frmTerminarz", {}},
                         {"mnuprzeplywy", "frmRemanenty", {}},
                         {"Odzysk", "frmOdzyskBazy", {}},
                         {"mnuProdukcja", "frmProdukcja", {"cmdOsoba"}},
                         {"mnuPaczka", "frmPaczka", {}}};
    SprawdzOkno(p.okno.get(), "frmTorvan");
    for (const Okno& o : okna) {
        QWidget* w = p.otworz(o.wpis, o.nazwa);
        ASSERT_NE(w, nullptr) << o.nazwa;
        SprawdzOkno(w, o.nazwa);
        for (const char* przycisk : o.przyciski) {
            auto* b = w->findChild<QPushButton*>(QString::fromUtf8(przycisk));
            ASSERT_NE(b, nullptr) << przycisk;
            b->click();
            Czekaj();
            SprawdzOkno(w, std::string(o.nazwa) + " " + przycisk);
        }
    }

    // The notice window, shown beside the schedule window whose boxes it reads.
    QWidget* terminarz = p.okno->okna().otwarte(QStringLiteral("frmTerminarz"));
    ASSERT_NE(terminarz, nullptr);
    terminarz->findChild<QPushButton*>(QStringLiteral("cmdEdycjaZawiadomienia"))->click();
    Czekaj();
    QWidget* zawiadomienie = p.okno->okna().otwarte(QStringLiteral("frmZawiadomienia"));
    ASSERT_NE(zawiadomienie, nullptr);
    SprawdzOkno(zawiadomienie, "frmZawiadomienia");

    // The TAX FREE form and the excise document view, as their openers show them, here without a document.
    for (const char* nazwa : {"frmTAXFREE", "frmKorektaAkcyzy"}) {
        QWidget* w = p.okno->okna().otworz(QString::fromUtf8(nazwa));
        ASSERT_NE(w, nullptr) << nazwa;
        Czekaj();
        SprawdzOkno(w, nazwa);
    }
    // The FTP window, opened from the package window, which closes.
    p.okno->okna().otwarte(QStringLiteral("frmPaczka"))->findChild<QPushButton*>(QStringLiteral("CmdDowysylki"))->click();
    Czekaj();
    QWidget* ftp = p.okno->okna().otwarte(QStringLiteral("frmFTPTorvan"));
    ASSERT_NE(ftp, nullptr);
    SprawdzOkno(ftp, "frmFTPTorvan");

    // The stock operations, once the goods list has let go of its open-document mode.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmTowary")) w->close();
    Czekaj();
    QWidget* bazowe = p.otworz("OperacjeBazowe", "frmBazowe");
    ASSERT_NE(bazowe, nullptr);
    SprawdzOkno(bazowe, "frmBazowe");
    auto* porzadkowanie = bazowe->findChild<QPushButton*>(QStringLiteral("cmdPorządkowanieBazy"));
    ASSERT_TRUE(porzadkowanie && porzadkowanie->isEnabled());
    porzadkowanie->click();
    Czekaj();
    QWidget* przenoszenie = p.okno->okna().otwarte(QStringLiteral("frmPrzenoszenieMiedzyBazami"));
    ASSERT_NE(przenoszenie, nullptr);
    SprawdzOkno(przenoszenie, "frmPrzenoszenieMiedzyBazami");
    przenoszenie->close();
    bazowe->close();
    Czekaj();

    // The note editor, opened by its name as it stands beside the purchase-invoice editor.
    QWidget* notaRtf = p.okno->okna().otworz(QStringLiteral("frmRTFEdycja"));
    ASSERT_NE(notaRtf, nullptr);
    SprawdzOkno(notaRtf, "frmRTFEdycja");
    notaRtf->close();
    Czekaj();

    // The ledger's chart windows, opened from its menu; the editor with its entry panel shown too.
    QWidget* fk = p.otworz("FK", "frmFK");
    ASSERT_NE(fk, nullptr);
    for (const auto& [wpis, nazwa] : {std::pair{"mnuPrzegladPlanuKont", "frmPrzegladPlanuKont"},
                                      std::pair{"mnuWyborPlanuKont", "frmWyborPlanuKont"}}) {
        QAction* a = WpisWMenu(*fk->findChild<QMenuBar*>(), QString::fromUtf8(wpis));
        ASSERT_TRUE(a && a->isEnabled()) << wpis;
        a->trigger();
        Czekaj();
        QWidget* plan = p.okno->okna().otwarte(QString::fromUtf8(nazwa));
        ASSERT_NE(plan, nullptr) << nazwa;
        SprawdzOkno(plan, nazwa);
        if (auto* dodaj = plan->findChild<QPushButton*>(QStringLiteral("cmdDodajKonto"))) {
            dodaj->click();
            Czekaj();
            SprawdzOkno(plan, std::string(nazwa) + " cmdDodajKonto");
        }
    }

    // The PIT-5 history, opened from the PIT-5 window.
    QWidget* historia = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmHistoriaPIT5") && w->isVisible()) historia = w;
    ASSERT_NE(historia, nullptr);
    SprawdzOkno(historia, "frmHistoriaPIT5");
    QWidget* arkusz = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmArkuszWplat") && w->isVisible()) arkusz = w;
    ASSERT_NE(arkusz, nullptr);
    SprawdzOkno(arkusz, "frmArkuszWplat");
    QWidget* suma = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmSumaWynagrodzen") && w->isVisible()) suma = w;
    ASSERT_NE(suma, nullptr);
    SprawdzOkno(suma, "frmSumaWynagrodzen");

    // The supplier card, opened for a new supplier from the supplier list.
    QWidget* kontrahenci = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmKontrahenci") && w->isVisible()) kontrahenci = w;
    ASSERT_NE(kontrahenci, nullptr);
    kontrahenci->findChild<QPushButton*>(QStringLiteral("cmdDodajK"))->click();
    Czekaj();
    QWidget* karta = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmFirmaKontrahenta") && w->isVisible()) karta = w;
    ASSERT_NE(karta, nullptr);
    SprawdzOkno(karta, "frmFirmaKontrahenta");

    // The accounting note, opened for the first customer of the customer list.
    QWidget* klienci = p.otworz("Klient", "frmKlienci");
    ASSERT_NE(klienci, nullptr);
    auto* listaKlientow = klienci->findChild<QTableView*>(QStringLiteral("MSFlexGrid4"));
    const QModelIndex pierwszy = listaKlientow->model()->index(0, 1);
    KliknijKomorke(listaKlientow, pierwszy.row(), pierwszy.column());
    Czekaj();
    klienci->findChild<QPushButton*>(QStringLiteral("cmdNotaksiegowa"))->click();
    Czekaj();
    QWidget* nota = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmNotaKsiegowa") && w->isVisible()) nota = w;
    ASSERT_NE(nota, nullptr);
    SprawdzOkno(nota, "frmNotaKsiegowa");

    // The packaging ledger of the same customer.
    klienci->findChild<QPushButton*>(QStringLiteral("cmdOpakowania"))->click();
    Czekaj();
    QWidget* opakowania = p.okno->okna().otwarte(QStringLiteral("frmOpakowania"));
    ASSERT_NE(opakowania, nullptr);
    SprawdzOkno(opakowania, "frmOpakowania");

    // The goods entry and edit windows of the list, the edit one on the goods of the longest name.
    auto* towary = qobject_cast<frmTowary*>(p.otworz("wybór", "frmTowary"));
    ASSERT_NE(towary, nullptr);
    KliknijPrzycisk(towary, "cmdDopisPozycje");
    Czekaj();
    QWidget* dopisanie = towary->findChild<QWidget*>(QStringLiteral("frmDopiszTowar"));
    ASSERT_NE(dopisanie, nullptr);
    SprawdzOkno(dopisanie, "frmDopiszTowar");
    auto* siatka = towary->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    siatka->setCurrentIndex(siatka->model()->index(3, 1));  // HERBATA CZARNA 100 TOREB.
    KliknijPrzycisk(towary, "CmdEdytujPozycje");
    Czekaj();
    QWidget* edycja = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmEdycjaPozycji") && w->isVisible()) edycja = w;
    ASSERT_NE(edycja, nullptr);
    EXPECT_EQ(edycja->findChild<QLineEdit*>(QStringLiteral("txtNazwaTowaru"))->text(),
              QStringLiteral("HERBATA CZARNA 100 TOREB."));
    SprawdzOkno(edycja, "frmEdycjaPozycji");
}

TEST(OknaProgramu, FakturySprzedazyPokazujaTekstyWCalosci) {
    // The two invoice windows for the demo customer, each with a line and its currency boxes shown.
    OknoZDlugimiTekstami p;
    p.stan.klient.NazwiskoKlienta = QStringLiteral("Kowalski");
    p.stan.klient.ImieKlienta = QStringLiteral("Jan");
    p.stan.klient.NipKlienta = QStringLiteral("1234563218");
    p.stan.tryby.TrybWyboru = 1;
    frmFakturaSprzedazy towarowa(p.stan, p.uslugi);
    towarowa.show();
    Czekaj();
    p.dialogi.wpisz(QStringLiteral("2"));
    KliknijKomorke(towarowa, "MSFlexGrid11", 2, KolumnaListyFaktury::Ilosc);
    auto* waluta = towarowa.findChild<QComboBox*>(QStringLiteral("cmbWalutaKl"));
    waluta->setCurrentIndex(1);
    emit waluta->textActivated(QStringLiteral("EUR"));
    Czekaj();
    SprawdzFakture(&towarowa, "frmFakturaSprzedazy");

    frmFakturaUslugowa uslugowa(p.stan, p.uslugi, {QStringLiteral("00012"), QStringLiteral("1 250,00")});
    uslugowa.show();
    uslugowa.findChild<QLineEdit*>(QStringLiteral("txtCenaNettoSprzedazy"))->setText(QStringLiteral("1200,50"));
    uslugowa.findChild<QLineEdit*>(QStringLiteral("txtVAT"))->setText(QStringLiteral("23"));
    KliknijPrzycisk(uslugowa, "cmdDodajPozycje");
    auto* walutaUslugi = uslugowa.findChild<QComboBox*>(QStringLiteral("cmbWalutaKl"));
    walutaUslugi->setCurrentIndex(1);
    emit walutaUslugi->textActivated(QStringLiteral("EUR"));
    Czekaj();
    EXPECT_EQ(uslugowa.pozycje().pozycje.size(), 1u);
    SprawdzFakture(&uslugowa, "frmFakturaUslugowa");
}

TEST(OknaProgramu, WzZListyKlientowCaleNaEkranie) {
    // The delivery note opened from the customer list for its first customer, with a line taken and the
    // split-payment note shown: whole on a 1280 x 1024 screen, nothing cut.
    OknoZDlugimiTekstami p;
    auto* klienci = qobject_cast<frmKlienci*>(p.otworz("mnuWykonanie", "frmKlienci"));
    ASSERT_NE(klienci, nullptr);
    auto* siatka = klienci->findChild<QTableView*>(QStringLiteral("MSFlexGrid4"));
    KliknijKomorke(siatka, 0, 1);
    klienci->findChild<QPushButton*>(QStringLiteral("cmdWZ"))->click();
    Czekaj();
    frmWZ* wz = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = qobject_cast<frmWZ*>(w); o && o->isVisible()) wz = o;
    ASSERT_NE(wz, nullptr);
    ASSERT_GT(wz->modelListy()->rowCount(), 2);
    p.dialogi.wpisz(QStringLiteral("2"));
    KliknijKomorke(wz, "MSFlexGrid11", 2, KolumnaListyWz::Ilosc);
    EXPECT_EQ(wz->wz().pozycje.size(), 1u);
    wz->findChild<QComboBox*>(QStringLiteral("cmbTyp"))->setEditText(QStringLiteral("S "));
    Czekaj();
    SprawdzOkno(wz, "frmWZ");
    // The sale date's calendar, shown under its box, lies in the window.
    auto* data = wz->findChild<QLineEdit*>(QStringLiteral("txtDataSprzedazy"));
    QMouseEvent klik(QEvent::MouseButtonPress, QPointF(4, 4), data->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(data, &klik);
    Czekaj();
    auto* kalendarz = wz->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
    ASSERT_TRUE(kalendarz->isVisible());
    EXPECT_TRUE(QRect(QPoint(0, 0), kalendarz->parentWidget()->size()).contains(kalendarz->geometry()));
    SprawdzOkno(wz, "frmWZ MonthView1");
}

TEST(OknaProgramu, GridTowarowBierzeWysokoscOkna) {
    OknoZDlugimiTekstami p;
    auto* towary = qobject_cast<frmTowary*>(p.otworz("wybór", "frmTowary"));
    ASSERT_NE(towary, nullptr);
    auto* siatka = towary->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    // The list opens with room for the rows (thirty where the screen allows): every goods row of the demo
    // file is in sight, and a taller window gives all its height to the grid.
    const int wiersz = siatka->verticalHeader()->defaultSectionSize();
    EXPECT_GE(siatka->viewport()->height(), siatka->model()->rowCount() * wiersz);
    const int przed = siatka->height();
    towary->resize(towary->width(), towary->height() + 300);
    Czekaj();
    EXPECT_GE(siatka->height(), przed + 300);
}

TEST(OknaProgramu, PoSprzedazyPoleHaslaZostajeSzerokie) {
    // The sale shows the receipt button in the row of the password box: the box keeps its width.
    OknoZDlugimiTekstami p;
    auto* towary = qobject_cast<frmTowary*>(p.otworz("wybór", "frmTowary"));
    ASSERT_NE(towary, nullptr);
    auto* paragon = towary->findChild<QPushButton*>(QStringLiteral("cmdPodgladParagonu"));
    auto* haslo = towary->findChild<QLineEdit*>(QStringLiteral("txtHaslo"));
    ASSERT_FALSE(paragon->isVisible());
    const int przed = haslo->width();
    auto* siatka = towary->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    p.dialogi.wpisz(QStringLiteral("1"));
    KliknijKomorke(siatka, 0, 2);
    Czekaj();
    ASSERT_TRUE(paragon->isVisible());
    EXPECT_GE(haslo->width(), przed);
    EXPECT_GE(haslo->width(), haslo->fontMetrics().horizontalAdvance(QString(16, QChar(0x25CF))));
    EXPECT_EQ(UcieteTeksty(towary), "");
}

TEST(OknaProgramu, PolskieTekstyQtKalendarzaIPytan) {
    // The goods list's calendar in Polish, a week from Monday, shown whole.
    OknoZDlugimiTekstami p;
    QWidget* towary = p.otworz("wybór", "frmTowary");
    ASSERT_NE(towary, nullptr);
    auto* od = towary->findChild<QLineEdit*>(QStringLiteral("txtDataod"));
    QMouseEvent klik(QEvent::MouseButtonPress, QPointF(2, 2), od->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(od, &klik);
    Czekaj();
    auto* kalendarz = towary->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
    ASSERT_TRUE(kalendarz->isVisible());
    EXPECT_EQ(kalendarz->firstDayOfWeek(), Qt::Monday);
    QStringList miesiace;
    for (auto* b : kalendarz->findChildren<QAbstractButton*>()) miesiace << b->text();
    EXPECT_TRUE(miesiace.contains(QStringLiteral("grudzień"))) << miesiace.join(u'|').toStdString();
    auto* dni = kalendarz->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(dni, nullptr);
    EXPECT_TRUE(dni->model()->index(0, 1).data().toString().startsWith(QStringLiteral("pon")));
    EXPECT_EQ(UcieteTeksty(kalendarz), "");

    // A question of the system answered "Tak" or "Nie", a prompt "OK" or "Anuluj".
    QtDialogs dialogi;
    QStringList przyciski;
    QTimer::singleShot(0, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        for (auto* b : okno->findChildren<QAbstractButton*>()) przyciski << Bez(b->text());
        EXPECT_EQ(UcieteTeksty(okno), "");
        okno->close();
    });
    dialogi.Komunikat(QStringLiteral("Sortowanie wg : Nazwy = Tak ,N = Nie "), Przyciski::TakNieAnuluj, Ikona::Pytanie,
                      QStringLiteral("Sortowanie"));
    przyciski.sort();
    EXPECT_EQ(przyciski, (QStringList{"Anuluj", "Nie", "Tak"}));

    // The file picker is Qt's own, in Polish.
    QStringList pliku;
    QTimer::singleShot(0, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        for (auto* b : okno->findChildren<QPushButton*>()) pliku << Bez(b->text());
        for (auto* l : okno->findChildren<QLabel*>()) pliku << Bez(l->text());
        okno->close();
    });
    EXPECT_TRUE(dialogi.WybierzPlik(QStringLiteral("Wybierz plik"), p.folder.sciezka(), {}, false).isEmpty());
    EXPECT_TRUE(pliku.contains(QStringLiteral("Anuluj"))) << pliku.join(u'|').toStdString();
    EXPECT_TRUE(pliku.contains(QStringLiteral("Szukaj w:"))) << pliku.join(u'|').toStdString();
}

TEST(OknaProgramu, FolderDemoOtwieraKazdeOknoNaDanychBezBledu) {
    // The demo program folder as scripts/run makes it: its working date the last day of the demo month. Every
    // window of the menu opens on the firm's month without an error box and lies whole on a 1280 x 1024 screen.
    OknoGlowneTestowe p;
    LibarchiveArchiver archiwizator;
    p.uslugi.archiwizator = &archiwizator;
    p.folder.zapisz("instalka.dat", InstalkaDat(p.folder.sciezka(), "DEMO", 1, "30-11-2026"));
    ASSERT_TRUE(p.uruchom());
    p.okno->show();
    Czekaj();
    EXPECT_EQ(p.dialogi.komunikaty(), QStringList());
    for (const WpisMenu& w : MenuGlowne()) {
        if (w.rodzaj != RodzajWpisu::Okno || !p.okno->okna().zarejestrowane(w.okno)) continue;
        p.dialogi.wyczysc();
        p.wpis(w.nazwa)->trigger();
        Czekaj();
        // The MM window greets the user who comes to it with the question of the target warehouse; the fixed-asset
        // register of a firm with no asset yet asks for the first one, and so does the complaints register (the
        // demo's equipment register holds entries, so it asks nothing).
        const QString powitanie = w.okno == u"frmMM"             ? QStringLiteral(" Wybierz na który magazyn przenosisz towar !")
                                  : w.okno == u"frmSrodkiTrwale" ? QStringLiteral("Dopisz Srodek")
                                  : w.okno == u"frmReklamacje"   ? QStringLiteral("Uzupelnij dane i Dopisz pozycje !")
                                                                 : QString();
        EXPECT_EQ(p.dialogi.komunikaty().join(u'|'), powitanie) << w.nazwa.toStdString() << " " << w.okno.toStdString();
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (okno != p.okno.get() && okno->isVisible()) SprawdzOkno(okno, (w.nazwa + u' ' + okno->objectName()).toStdString());
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (okno != p.okno.get() && okno->isVisible()) okno->close();
        Czekaj();
    }
}

TEST(OknaProgramu, OknaOtwieraneZOkienMenuLezaNaEkranie) {
    // The windows that the menu's windows open, on the demo month as scripts/run starts it: each opens without an
    // error box, whole on the screen, no text cut, every box named, every fixed row in sight.
    OknoGlowneTestowe p;
    p.folder.zapisz("instalka.dat", InstalkaDat(p.folder.sciezka(), "DEMO", 1, "30-11-2026"));
    ASSERT_TRUE(p.uruchom());
    p.okno->show();
    Czekaj();
    QStringList sprawdzone;
    // Runs `akcja` and checks every window it shows; the windows stay open for the next step. A window may note
    // what the month lacks (`uwaga`).
    const auto otwiera = [&](const std::function<void()>& akcja, const QString& uwaga = {}) {
        QSet<QWidget*> byly;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) byly.insert(w);
        p.dialogi.wyczysc();
        akcja();
        Czekaj();
        EXPECT_EQ(p.dialogi.komunikaty().join(u'|'), uwaga) << sprawdzone.join(u' ').toStdString();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !byly.contains(w) && !qobject_cast<QMenu*>(w)) {
                sprawdzone << w->objectName();
                SprawdzOkno(w, w->objectName().toStdString());
            }
    };
    const auto zamknijWszystkie = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != p.okno.get() && w->isVisible()) w->close();
        Czekaj();
    };
    const auto otwarte = [&](const char* nazwa) { return p.okno->okna().otwarte(QString::fromUtf8(nazwa)); };

    // The purchase register opens an invoice in the purchase invoice editor.
    otwiera([&] { p.wpis("ZestawienieFaktur")->trigger(); });
    auto* zakupy = qobject_cast<frmZestawienieFaktur*>(otwarte("frmZestawienieFaktur"));
    ASSERT_NE(zakupy, nullptr);
    otwiera([&] { KliknijKomorke(zakupy, "MSFlexGrid11", 3, KolumnaZestawieniaZakupow::NrFaktury); });
    EXPECT_NE(otwarte("frmKorektaFakturyZ"), nullptr);
    zamknijWszystkie();

    // The payables open the chosen invoice in the same editor.
    otwiera([&] { p.wpis("PlatnosciZ")->trigger(); });
    auto* platnosci = qobject_cast<frmPlatnosciZ*>(otwarte("frmPlatnosciZ"));
    ASSERT_NE(platnosci, nullptr);
    auto* rejestr = platnosci->findChild<QTableView*>(QStringLiteral("MSFlexGrid11"));
    rejestr->setCurrentIndex(rejestr->model()->index(0, 1));
    otwiera([&] { KliknijPrzycisk(platnosci, "CmdFaktura"); });
    EXPECT_NE(otwarte("frmKorektaFakturyZ"), nullptr);
    zamknijWszystkie();

    // The sales register opens a saved invoice in the invoice editor.
    otwiera([&] { p.wpis("Korekty")->trigger(); });
    auto* sprzedaz = qobject_cast<frmZestawienieRachunkow*>(otwarte("frmZestawienieRachunkow"));
    ASSERT_NE(sprzedaz, nullptr);
    otwiera([&] { KliknijKomorke(sprzedaz, "MSFlexGrid12", 0, KolumnaZestawienia::NrFaktury); });
    EXPECT_NE(otwarte("frmKorektaRachunku"), nullptr);
    zamknijWszystkie();

    // The supplier list opens a supplier's card and the purchase window for him.
    otwiera([&] { p.wpis("kontrahent")->trigger(); });
    auto* kontrahenci = qobject_cast<frmKontrahenci*>(otwarte("frmKontrahenci"));
    ASSERT_NE(kontrahenci, nullptr);
    auto* dostawcy = kontrahenci->findChild<QTableView*>(QStringLiteral("MSFlexGrid4"));
    KliknijKomorke(dostawcy, 0, 1);
    otwiera([&] { KliknijPrzycisk(kontrahenci, "cmdEdytuj"); });
    EXPECT_NE(otwarte("frmFirmaKontrahenta"), nullptr);
    otwarte("frmFirmaKontrahenta")->close();
    otwiera([&] { KliknijPrzycisk(kontrahenci, "cmdZakup"); });
    EXPECT_NE(otwarte("frmFakturaZakupu"), nullptr);
    zamknijWszystkie();

    // The customer list opens a customer's card.
    otwiera([&] { p.wpis("Klient")->trigger(); });
    auto* klienci = qobject_cast<frmKlienci*>(otwarte("frmKlienci"));
    ASSERT_NE(klienci, nullptr);
    auto* odbiorcy = klienci->findChild<QTableView*>(QStringLiteral("MSFlexGrid4"));
    KliknijKomorke(odbiorcy, 0, 1);
    otwiera([&] { KliknijPrzycisk(klienci, "cmdEdytuj"); });
    EXPECT_NE(otwarte("frmFirmaKlienta"), nullptr);
    zamknijWszystkie();

    // The goods list sells into the receipt queue and shows it.
    otwiera([&] { p.wpis("wybór")->trigger(); });
    auto* towary = qobject_cast<frmTowary*>(otwarte("frmTowary"));
    ASSERT_NE(towary, nullptr);
    auto* siatka = towary->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    p.dialogi.wpisz(QStringLiteral("1"));
    KliknijKomorke(siatka, 0, 2);
    Czekaj();
    otwiera([&] { KliknijPrzycisk(towary, "cmdPodgladParagonu"); });
    EXPECT_NE(otwarte("frmParagon"), nullptr);
    zamknijWszystkie();

    // The tax book's own menu: the numbering of its entries and the storno lists.
    otwiera([&] { p.wpis("Ksiega")->trigger(); });
    auto* ksiega = qobject_cast<frmKsiegaPR*>(otwarte("frmKsiegaPR"));
    ASSERT_NE(ksiega, nullptr);
    // The demo shop has no fiscal printer, hence no register of simplified receipts, and no foreign goods.
    const std::pair<const char*, QString> wpisyKsiegi[] = {
        {"mnuNumeracja", QString()},
        {"mnuDrukStornoRU", QStringLiteral("Drukarka fiskalna nie istnieje więc nie ma rejestru rachunków uproszczonych")},
        {"mnuDrukStornoFkturP", QStringLiteral(" W tym miesiącu nie odnotowano FakturP do odliczenia!!")}};
    for (const auto& [wpis, uwaga] : wpisyKsiegi) {
        auto* a = ksiega->findChild<QAction*>(QString::fromUtf8(wpis));
        ASSERT_NE(a, nullptr) << wpis;
        if (a->isEnabled()) otwiera([&] { a->trigger(); }, uwaga);
    }
    EXPECT_NE(otwarte("frmNumeracjaK"), nullptr);
    zamknijWszystkie();

    // The production window opens the norm card of the demo month's first product, and the card the settlement
    // of one of its components.
    otwiera([&] { p.wpis("mnuProdukcja")->trigger(); });
    auto* produkcja = qobject_cast<frmProdukcja*>(otwarte("frmProdukcja"));
    ASSERT_NE(produkcja, nullptr);
    otwiera([&] { KliknijPrzycisk(produkcja, "cmdUtworzNorme"); });
    auto* norma = qobject_cast<frmNorma*>(otwarte("frmNorma"));
    ASSERT_NE(norma, nullptr);
    EXPECT_EQ(norma->model().wiersze.size(), 3u);
    norma->findChild<QComboBox*>(QStringLiteral("cmbSurowiec"))->setEditText(QStringLiteral("Klej stolarski"));
    otwiera([&] { KliknijPrzycisk(norma, "cmdRozliczenieSurowcow"); });
    auto* rozliczenie = qobject_cast<frmRozliczenieSurowcow*>(otwarte("frmRozliczenieSurowcow"));
    ASSERT_NE(rozliczenie, nullptr);
    EXPECT_EQ(rozliczenie->model().lbRazemSurowiec, "8");
    // The grid shows each card's row as the norm file holds it, and "&Przelicz" works the same sums out again.
    auto* siatkaRozliczenia = rozliczenie->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    ASSERT_NE(siatkaRozliczenia, nullptr);
    ASSERT_EQ(siatkaRozliczenia->model()->rowCount(), 2);
    QStringList pierwszy;
    for (int k = 0; k < 8; ++k) pierwszy << siatkaRozliczenia->model()->index(0, k).data().toString();
    EXPECT_EQ(pierwszy, (QStringList{"1", QStringLiteral("Stół dębowy 120x80"), "", "20", "0,2", "4", "0", "4"}));
    EXPECT_EQ(siatkaRozliczenia->model()->index(1, 1).data().toString(), QStringLiteral("Krzesło bukowe"));
    KliknijPrzycisk(rozliczenie, "cmdPrzelicz");
    EXPECT_EQ(rozliczenie->findChild<QLabel*>(QStringLiteral("lbRazemSurowiec"))->text(), "8");
    EXPECT_EQ(rozliczenie->findChild<QLabel*>(QStringLiteral("lbOgolemZuzycie"))->text(), "8");
    zamknijWszystkie();
    // The demo workers get the month's cards; the first worker's card shown, an operation entered and saved.
    otwiera([&] { p.wpis("mnuProdukcja")->trigger(); });
    produkcja = qobject_cast<frmProdukcja*>(otwarte("frmProdukcja"));
    ASSERT_NE(produkcja, nullptr);
    KliknijPrzycisk(produkcja, "cmdTworzenieKart");
    EXPECT_TRUE(p.dialogi.pokazano(QStringLiteral("zostały utworzone"))) << p.dialogi.komunikaty().join(u'|').toStdString();
    KliknijKomorke(produkcja, "MSFlexGrid2", 0, 1);
    ASSERT_TRUE(produkcja->karta().pokazana());
    p.dialogi.wpisz(QStringLiteral("2"));
    KliknijKomorke(produkcja, "MSFlexGrid3", 1, 2);
    EXPECT_EQ(produkcja->karta().wiersze[1].k[2], "2");
    KliknijPrzycisk(produkcja, "cmdZapiszZmianyWKarcie");
    EXPECT_TRUE(p.dialogi.pokazano(QStringLiteral("zostały zmieniona !")));
    KliknijPrzycisk(produkcja, "cmdEdycjaOsoby");
    Czekaj();
    SprawdzOkno(produkcja, "frmProdukcja_karta");
    zamknijWszystkie();
    EXPECT_TRUE(sprawdzone.contains(QStringLiteral("frmFakturaZakupu"))) << sprawdzone.join(u' ').toStdString();
}

TEST(OknaProgramu, RozliczenieKlientaZRejestruDlugow) {
    // The settlement opened from the debts register for the customer typed into its panel, a letter's text shown.
    OknoZDlugimiTekstami p;
    QWidget* dlugi = p.otworz("zadluzenie", "frmDlugi");
    ASSERT_NE(dlugi, nullptr);
    dlugi->findChild<QLineEdit*>(QStringLiteral("txtNazwisko"))->setText(QStringLiteral("KOWALSKI"));
    dlugi->findChild<QPushButton*>(QStringLiteral("cmdRozliczenieKlienta"))->click();
    Czekaj();
    QWidget* r = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmRozliczenieKlienta" && w->isVisible()) r = w;
    ASSERT_NE(r, nullptr);
    r->findChild<QRadioButton*>(QStringLiteral("Option3"))->click();
    Czekaj();
    SprawdzOkno(r, "frmRozliczenieKlienta");
}

TEST(OknaProgramu, RatySklepoweIZobowiazanie) {
    // The register with an entry of long names chosen, and the obligation opened for it.
    OknoZDlugimiTekstami p;
    Dlug d;
    d.NrKolejny = Item::Liczba(1);
    d.Nazwisko = Item::Tekst(QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE"));
    d.Imie = Item::Tekst(QStringLiteral("KOWALSKI I SYNOWIE SPÓŁKA JAWNA"));
    d.Miejscowosc = Item::Tekst(QStringLiteral("Grodzisk Mazowiecki"));
    d.Ulica = Item::Tekst(QStringLiteral("Aleja Marszałka Józefa Piłsudskiego"));
    d.DataZakupu = Item::Tekst(QStringLiteral("01-02-2024"));
    d.KwotaDlugu = Item::Tekst(QStringLiteral("12345,67"));
    d.Splaty[0].DataSplaty = Item::Tekst(QStringLiteral("01-03-2024"));
    d.Splaty[0].KwotaSplaty = Item::Tekst(QStringLiteral("1234,56"));
    d.TerminSplaty = Item::Tekst(QStringLiteral("01-12-2024"));
    d.Uwagi = Item::Tekst(QStringLiteral("Pralka automatyczna z suszarką, model 2024, kolor biały"));
    d.PoleZapasowe = Item::Tekst(QStringLiteral("12"));
    p.folder.zapiszBajty(QStringLiteral("DEMO\\raty\\Raty.dta"), ZapiszDlugi({d}));
    QWidget* raty = p.otworz("raty", "frmRaty");
    ASSERT_NE(raty, nullptr);
    auto* siatka = raty->findChild<QTableView*>(QStringLiteral("MSFlexGrid20"));
    ASSERT_NE(siatka, nullptr);
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->visualRect(siatka->model()->index(0, 1)).center());
    Czekaj();
    SprawdzOkno(raty, "frmRaty z wpisem");
    raty->findChild<QPushButton*>(QStringLiteral("cmdPodglad"))->click();
    Czekaj();
    QWidget* z = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmPodgladZobowiazania" && w->isVisible()) z = w;
    ASSERT_NE(z, nullptr);
    SprawdzOkno(z, "frmPodgladZobowiazania");
}

TEST(OknaProgramu, SrodkiTrwaleCaleNaEkranie) {
    // The register on the golden card file of three cards, a card's years shown, and the two card windows.
    OknoZDlugimiTekstami p;
    QFile wzor(SciezkaFixture(QStringLiteral("srodki/SrodkiT.dta")));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    p.folder.zapiszBajty(QStringLiteral("DEMO\\SrodkiTrwale\\SrodkiT.dta"), wzor.readAll());
    auto* rejestr = qobject_cast<frmSrodkiTrwale*>(p.otworz("SrodkiTrwale", "frmSrodkiTrwale"));
    ASSERT_NE(rejestr, nullptr);
    ASSERT_EQ(rejestr->modelRejestru()->rowCount(), 3);
    KliknijKomorke(rejestr, "MSFlexGrid1", 0, 1);
    Czekaj();
    EXPECT_EQ(rejestr->modelLat()->rowCount(), 3);
    SprawdzOkno(rejestr, "frmSrodkiTrwale");
    p.stan.srodki.WierszWybranegoRoku = 2;
    for (const auto& [przycisk, nazwa] : {std::pair{"cmdDodaj", "frmDopiszSrodek"}, std::pair{"cmdEdycjaKartySr", "frmEdytujKarte"}}) {
        rejestr->findChild<QPushButton*>(QString::fromUtf8(przycisk))->click();
        Czekaj();
        QWidget* okno = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromUtf8(nazwa) && w->isVisible()) okno = w;
        ASSERT_NE(okno, nullptr) << nazwa;
        SprawdzOkno(okno, nazwa);
    }
    EXPECT_TRUE(p.dialogi.komunikaty().isEmpty()) << p.dialogi.komunikaty().join(u'|').toStdString();
}
