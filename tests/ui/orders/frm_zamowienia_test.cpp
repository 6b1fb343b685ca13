#include "core/common/app_state.h"
#include "core/documents/plik_zamowienia.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/zamowienie_testowe.h"
#include "ui/goods/model_towarow.h"
#include "ui/parties/frm_klienci.h"
#include "ui/orders/frm_zamowienia.h"

#include <QApplication>
#include <QBrush>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
namespace L = KolumnaListyZamowienia;
namespace P = KolumnaPozycji;

// The program's windows over the firm of the order tests, NOWAK handed over.
struct Srodowisko : SrodowiskoOkien {
    Srodowisko() : SrodowiskoOkien({.dataListy = QString::fromLatin1(kDataZamowien)}) { UstawFirmeZamowien(*this); }
    frmZamowienia* otworz() { return okna.otworz<frmZamowienia>(QStringLiteral("frmZamowienia")); }
};

QString Tekst(QWidget* o, const char* nazwa) { return Znajdz<QLineEdit>(o, nazwa)->text(); }
QString Etykieta(QWidget* o, const char* nazwa) { return Znajdz<QLabel>(o, nazwa)->text(); }
QString Komorka(QTableView* s, int r, int k) { return s->model()->index(r, k).data().toString(); }

void Czekaj() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}
}  // namespace

TEST(frmZamowienia, OtwarcieDlaZnalezionegoKlienta) {
    Srodowisko s;
    s.stan.tryby.VatOdBrutto = true;
    s.okna.otworz(QStringLiteral("frmKlienci"));
    frmZamowienia* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);  // the opening closes the customer list
    EXPECT_EQ(o->windowTitle(), "FIRMA Zamowienie sprzedaży dla NOWAK SP. Z O.O. HURTOWNIA NIP-6761234567");
    const std::pair<const char*, const char*> pola[] = {
        {"txtNumerKolejnyZamowienia", " 17"}, {"txtDataSprzedazy", "05-03-2024"}, {"txtTerminPlatnosci", "05-03-2024"},
        {"txtNazwisko", "NOWAK SP. Z O.O."},  {"txtImie", "HURTOWNIA"},           {"txtNip", "6761234567"},
        {"txtNIPSEU", "PL"},                  {"txtKodK", "30-001"},              {"txtPoczta", "Kraków"},
        {"txtUlica", "Długa"},                {"txtNrDomu", "5"},                 {"txtNrLokalu", "2"},
        {"txtOdbiorca", "Jan Odbiorca"},      {"txtTelefon", "123456789"},        {"TxtNrSamochodu", "KR 12345"},
        {"txtRabaTS", "3"},                   {"txtZaliczkaKL", ""},              {"txtUwaga", ""}};
    for (const auto& [nazwa, tekst] : pola) EXPECT_EQ(Tekst(o, nazwa), QString::fromUtf8(tekst)) << nazwa;
    EXPECT_EQ(Znajdz<QComboBox>(o, "CmbSposobPlatnosci")->currentText(), "Gotówka");
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbWalutaKl")->currentText(), "EUR");
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbIloscKopii")->currentText(), "1");
    EXPECT_EQ(Znajdz<QComboBox>(o, "CmbTylkoGrupa")->currentText(), "Ogólna");
    EXPECT_EQ(Znajdz<QComboBox>(o, "CmbTylkoGrupa")->count(), 2);
    EXPECT_EQ(Etykieta(o, "LbMagazyn"), "M1");
    EXPECT_EQ(Znajdz<QCalendarWidget>(o, "MonthView2")->selectedDate(), QDate(2024, 3, 5));
    // A NIP of 10 characters: "VAT", and no receipt.
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option1")->isChecked());
    EXPECT_TRUE(Znajdz<QPushButton>(o, "CmdWykonajParagon")->isHidden());
    EXPECT_TRUE(Znajdz<QGroupBox>(o, "Frame4")->isHidden());
    auto* zadatek = Znajdz<QPushButton>(o, "cmdPotwierdzenieZaliczki");
    ASSERT_TRUE(zadatek->isEnabled());
    Znajdz<QLineEdit>(o, "txtZaliczkaKL")->setText(QStringLiteral("50"));
    zadatek->click();
    QWidget* z = s.okna.otwarte(QStringLiteral("frmZaliczka"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(Tekst(z, "txtDoDokumentu"), QStringLiteral("Zamowienie Nr Zs240300017.dat"));
    EXPECT_EQ(Tekst(z, "txtNazwaTowaru"), QStringLiteral("Zadatek nr 01/03 do Zamowienie Nr Zs240300017.dat"));
    EXPECT_EQ(Tekst(z, "txtDataWplaty"), QStringLiteral("05-03-2024"));
    EXPECT_EQ(Tekst(z, "txtTelefonKl"), QStringLiteral("123456789"));
    EXPECT_EQ(Tekst(z, "txtKwotaZaliczki"), QStringLiteral("50,00"));
    z->close();
    EXPECT_TRUE(s.stan.tryby.VatOdBrutto);

    // The goods grid: 23 columns, the position in column 0, the reserved goods red on blue.
    auto* towary = Znajdz<QTableView>(o, "MSFlexGrid11");
    ASSERT_EQ(towary->model()->columnCount(), 23);
    ASSERT_EQ(towary->model()->rowCount(), 5);
    EXPECT_EQ(towary->model()->headerData(22, Qt::Horizontal).toString(), "Sortowanie");
    EXPECT_EQ(Komorka(towary, 2, L::NrKol), "3");
    EXPECT_EQ(Komorka(towary, 2, L::NettoSpr), "4,20");  // "zw": net equals gross
    EXPECT_EQ(Komorka(towary, 1, L::Marza), "0");        // no purchase price
    const QModelIndex zam = towary->model()->index(1, L::Nazwa);
    EXPECT_EQ(zam.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(zam.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_FALSE(towary->model()->index(1, L::NrKol).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(towary->model()->index(1, L::Uwagi).data(Qt::BackgroundRole).isValid());
    auto* pozycje = Znajdz<QTableView>(o, "MSFlexGrid18");
    EXPECT_EQ(pozycje->model()->columnCount(), 20);
    EXPECT_EQ(pozycje->model()->rowCount(), 0);

    // Whole on a 1280 x 1024 screen, no text cut, every box named; its picture for a look.
    o->show();
    Czekaj();
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(BezNazwy(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        o->grab().save(folder + QStringLiteral("/frmZamowienia.png"));

    // The close box, as every close, puts the opening mode back.
    s.stan.tryby.TrybOtwarcia = 3;
    o->close();
    EXPECT_EQ(s.stan.tryby.TrybOtwarcia, 0);
}

TEST(frmZamowienia, NipKrotkiIKlientNieznaleziony) {
    Srodowisko s;
    PrzekazKowalskiego(s.stan);
    frmZamowienia* o = s.otworz();
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option2")->isChecked());
    EXPECT_FALSE(Znajdz<QPushButton>(o, "CmdWykonajParagon")->isHidden());
    o->close();

    s.stan.klient.NazwiskoKlienta = QStringLiteral("NIEZNANY");
    s.stan.klient.Waluta = QStringLiteral("EUR");
    QFile::remove(s.folder.plik(QStringLiteral("FIRMA\\Parametry\\NumZs24.dat")).pelna());
    o = s.otworz();
    EXPECT_EQ(Tekst(o, "txtNazwisko"), "");
    EXPECT_EQ(Tekst(o, "txtTelefon"), "");
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbWalutaKl")->currentText(), "PLN");
    EXPECT_EQ(s.stan.klient.Waluta, "PLN");
    // The missing counter table is made: the first number of the month.
    EXPECT_EQ(Tekst(o, "txtNumerKolejnyZamowienia"), " 1");
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

TEST(frmZamowienia, PozycjeZListyPoprawkaUsuniecieIDodatkowe) {
    Srodowisko s;
    frmZamowienia* o = s.otworz();
    auto* towary = Znajdz<QTableView>(o, "MSFlexGrid11");
    auto* pozycje = Znajdz<QTableView>(o, "MSFlexGrid18");

    // A click on the stock of KAWA: 2 pieces at 12,30.
    s.dialogi.wpisz("2");
    KliknijKomorke(o, "MSFlexGrid11", 0, L::Ilosc);
    ASSERT_EQ(pozycje->model()->rowCount(), 1);
    EXPECT_EQ(Komorka(pozycje, 0, P::WartBrutto), "24,6");
    EXPECT_EQ(Komorka(towary, 0, L::Ilosc), "8,50");
    EXPECT_EQ(Etykieta(o, "lbNetto"), "20,00");
    EXPECT_EQ(Etykieta(o, "lbVAT"), "4,60");
    EXPECT_EQ(Etykieta(o, "LbWartoscBrSprz"), "24,60");
    // Enter on the current row of the list takes it whatever the column.
    towary->setCurrentIndex(towary->model()->index(2, L::Nazwa));
    s.dialogi.wpisz("1");
    Klawisz(towary, Qt::Key_Return);
    ASSERT_EQ(pozycje->model()->rowCount(), 2);
    EXPECT_EQ(Komorka(pozycje, 1, P::NrTowaru), "5");  // the goods' Nr, not its position

    // The quantity of the first line edited: -1 gives its stock back.
    s.dialogi.wpisz("-1");
    KliknijKomorke(o, "MSFlexGrid18", 0, P::Ilosc);
    EXPECT_EQ(Komorka(pozycje, 0, P::Ilosc), "1");
    EXPECT_EQ(Komorka(towary, 0, L::Ilosc), "9,5");
    EXPECT_EQ(Etykieta(o, "LbWartoscBrSprz"), "16,50");
    // The line clicked is the one removed.
    Kliknij(Znajdz<QPushButton>(o, "cmdUsunPozycje"));
    ASSERT_EQ(pozycje->model()->rowCount(), 1);
    EXPECT_EQ(Komorka(towary, 0, L::Ilosc), "10,5");
    EXPECT_EQ(Etykieta(o, "LbWartoscBrSprz"), "4,2");

    // The extra lines: typed 1, 2, 3 into the gross box shows the net of 123 at once.
    Kliknij(Znajdz<QPushButton>(o, "cmdPozycjeDodatkowe"));
    EXPECT_FALSE(Znajdz<QGroupBox>(o, "Frame4")->isHidden());
    Znajdz<QLineEdit>(o, "txtNazwa1")->setText(QStringLiteral("Transport"));
    QTest::keyClicks(Znajdz<QLineEdit>(o, "txtCenaBrutto1"), QStringLiteral("123"));
    EXPECT_EQ(Tekst(o, "txtCenaNetto1"), "100,00");
    EXPECT_EQ(Tekst(o, "txtWartoscZamowieniaOgolem"), "123");
    Znajdz<QLineEdit>(o, "txtDataSprzedazy")->setText(QStringLiteral("01-03-2024"));
    Kliknij(Znajdz<QPushButton>(o, "cmdDopiszDodatkowe"));
    ASSERT_EQ(pozycje->model()->rowCount(), 2);
    EXPECT_EQ(Komorka(pozycje, 1, P::NrKol), "2");
    EXPECT_EQ(Komorka(pozycje, 1, P::Dostawca), "WpisRęczny");
    EXPECT_EQ(Tekst(o, "txtDataSprzedazy"), "05-03-2024");
    EXPECT_EQ(Etykieta(o, "LbWartoscBrSprz"), "127,20");

    o->show();
    Czekaj();
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        o->grab().save(folder + QStringLiteral("/frmZamowienia_pozycje.png"));
}

TEST(frmZamowienia, FiltrySzukanieIKontrolkiNaglowka) {
    Srodowisko s;
    frmZamowienia* o = s.otworz();
    auto* towary = Znajdz<QTableView>(o, "MSFlexGrid11");
    Znajdz<QComboBox>(o, "CmbTylkoGrupa")->setEditText(QStringLiteral("SPOZYWCZE    01"));
    Kliknij(Znajdz<QPushButton>(o, "CmdTylkoGrupa"));
    ASSERT_EQ(towary->model()->rowCount(), 3);
    EXPECT_EQ(Komorka(towary, 1, L::NrKol), "7");  // the Nr after a filter
    Znajdz<QComboBox>(o, "CmbTylkoGrupa")->setEditText(QStringLiteral("OGÓLNA"));
    Kliknij(Znajdz<QPushButton>(o, "CmdTylkoGrupa"));
    EXPECT_EQ(towary->model()->rowCount(), 5);
    Znajdz<QLineEdit>(o, "txtSzukaj")->setText(QStringLiteral("x1"));
    Kliknij(Znajdz<QPushButton>(o, "cmdTylkoKod"));
    EXPECT_EQ(towary->model()->rowCount(), 2);
    Kliknij(Znajdz<QPushButton>(o, "cmdTylkoFaktura1"));  // "OGÓLNA" is in no invoice number
    EXPECT_EQ(towary->model()->rowCount(), 0);
    Znajdz<QComboBox>(o, "CmbTylkoGrupa")->setEditText(QString());
    Kliknij(Znajdz<QPushButton>(o, "cmdTylkoFaktura1"));
    EXPECT_EQ(towary->model()->rowCount(), 5);
    Znajdz<QLineEdit>(o, "txtSzukaj")->setText(QStringLiteral("sól"));
    Kliknij(Znajdz<QPushButton>(o, "CmdSzukajT"));
    EXPECT_EQ(Tekst(o, "txtSzukaj"), "SÓL");
    EXPECT_TRUE(towary->model()->index(3, L::Nazwa).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(towary->currentIndex().row(), 3);

    // The price sort by value: 2 000,00 before 10 000,00.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    Kliknij(Znajdz<QPushButton>(o, "cmdSortuj"));
    EXPECT_EQ(Komorka(towary, 3, L::Nazwa), "SÓL");
    EXPECT_EQ(Komorka(towary, 4, L::Nazwa), "MĄKA");

    // Enter in the payment box: the due date of a transfer of 7 days.
    auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
    WpiszWPole(platnosc, QStringLiteral("Przelew 7 dni"));
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(Tekst(o, "txtTerminPlatnosci"), "12-03-2024");

    // The currency: "USD" refused, "EUR" shows the currency fields.
    auto* waluta = Znajdz<QComboBox>(o, "cmbWalutaKl");
    s.dialogi.wyczysc();
    waluta->setEditText(QStringLiteral("USD"));
    o->cmbWalutaKl_Zmiana();
    EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_EQ(waluta->currentText(), "EUR");
    waluta->setEditText(QStringLiteral("PLN"));
    o->cmbWalutaKl_Zmiana();
    EXPECT_EQ(s.stan.klient.Waluta, "PLN");
    // NOWAK pays in EUR: the rate boxes are shown from the opening, and once shown they stay.
    EXPECT_TRUE(Znajdz<QGroupBox>(o, "Frame3")->isVisibleTo(o));
    waluta->setEditText(QStringLiteral("EUR"));
    o->cmbWalutaKl_Zmiana();
    EXPECT_TRUE(Znajdz<QGroupBox>(o, "Frame3")->isVisibleTo(o));
    EXPECT_TRUE(Znajdz<QGroupBox>(o, "Frame2")->isVisibleTo(o));

    o->show();
    Czekaj();
    EXPECT_EQ(PozaEkranem(o), "");
    Kliknij(Znajdz<QPushButton>(o, "CmdKoniec"));
    Czekaj();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmZamowienia")), nullptr);
}

// The order date typed, Enter moves on to the payment box; a transfer of 14 days typed there or picked from its
// list, and Enter: the due date is 14 days on and the focus is in it.
TEST(frmZamowienia, EnterWPlatnosciPoWpisaniuLubWyborzeZListy) {
    for (const bool zListy : {false, true}) {
        Srodowisko s;
        frmZamowienia* o = s.otworz();
        ASSERT_NE(o, nullptr);
        auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
        WpiszWPole(Znajdz<QLineEdit>(o, "txtDataSprzedazy"), QStringLiteral("15-12-2026"));
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), platnosc);
        if (zListy) WybierzZListy(platnosc, QStringLiteral("Przelew 14 dni"));
        else WpiszWPole(platnosc, QStringLiteral("Przelew 14 dni"));
        EXPECT_EQ(platnosc->currentText(), QStringLiteral("Przelew 14 dni"));
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(Tekst(o, "txtTerminPlatnosci"), QStringLiteral("29-12-2026")) << zListy;
        ZrzutEkranu(zListy ? QStringLiteral("frmZamowienia_platnosc_z_listy") : QStringLiteral("frmZamowienia_platnosc"));
        EXPECT_EQ(QApplication::focusWidget(), Znajdz<QLineEdit>(o, "txtTerminPlatnosci"));
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join('|').toStdString();
    }
}

// A payment form typed into its box stays as typed, also one that begins an entry of the list ("Przelew" begins
// "Przelew 3 dni", "Przelew 1" begins "Przelew 14 dni"): Enter takes the days of the typed text, and the save from
// its button writes the text as typed.
TEST(frmZamowienia, PlatnoscWpisanaZostajeJakWpisana) {
    const struct {
        const char* forma;
        const char* termin;
    } przypadki[] = {{"Przelew", "05-03-2024"}, {"Przelew 1", "06-03-2024"}};
    for (const auto& p : przypadki) {
        const QString forma = QString::fromUtf8(p.forma);
        Srodowisko s;
        frmZamowienia* o = s.otworz();
        ASSERT_NE(o, nullptr);
        WybierzZListy(Znajdz<QComboBox>(o, "cmbWalutaKl"), QStringLiteral("PLN"));  // NOWAK's EUR would ask for a rate
        auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
        WpiszWPole(platnosc, forma);
        EXPECT_EQ(platnosc->currentText(), forma);
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(platnosc->currentText(), forma);
        EXPECT_EQ(Tekst(o, "txtTerminPlatnosci"), QString::fromUtf8(p.termin)) << p.forma;
        ZrzutEkranu(QStringLiteral("frmZamowienia_wpisana_") + QString(forma).replace(u' ', u'_'));
        s.dialogi.wpisz("2");
        KliknijKomorke(o, "MSFlexGrid11", 0, L::Ilosc);
        KliknijPrzycisk(o, "CmdZapiszFakture");
        EXPECT_TRUE(Znajdz<QPushButton>(o, "CmdZapiszFakture")->isHidden()) << s.dialogi.komunikaty().join(u'|').toStdString();
        const PlikZamowienia z = CzytajZamowienie(s.folder.plik("FIRMA\\ZamowieniaS\\Zs240300017.dat")).faktura;
        const PlatnoscITermin zapisana = PlatnoscITermin::Rozpakuj(z.naglowek.PlatnoscITermin.tekst());
        EXPECT_EQ(zapisana.forma, forma);
        EXPECT_EQ(zapisana.termin, QString::fromUtf8(p.termin)) << p.forma;
    }
}

TEST(frmZamowienia, PrzyciskZamowieniaListyKlientow) {
    Srodowisko s;
    auto* l = s.okna.otworz<frmKlienci>(QStringLiteral("frmKlienci"));
    auto* przycisk = Znajdz<QPushButton>(l, "cmdZamówienie");
    ASSERT_TRUE(przycisk->isEnabled());
    auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
    KliknijKomorke(siatka, 1, 1);
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    Kliknij(przycisk);
    Czekaj();
    auto* o = qobject_cast<frmZamowienia*>(s.okna.otwarte(QStringLiteral("frmZamowienia")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Tekst(o, "txtNazwisko"), "NOWAK SP. Z O.O.");
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);
}

TEST(frmZamowienia, DrukZamowienia) {
    Srodowisko s;
    frmZamowienia* o = s.otworz();
    auto* druk = Znajdz<QPushButton>(o, "cmdDrukFS");
    ASSERT_TRUE(druk->isEnabled());
    s.dialogi.wpisz("2");
    KliknijKomorke(o, "MSFlexGrid11", 0, L::Ilosc);
    ASSERT_EQ(s.stan.klient.Waluta, "EUR");
    // An EUR order without its rate: refused, nothing printed, the currency fields shown.
    Kliknij(druk);
    EXPECT_EQ(s.dialogi.komunikaty().last(),
              "Próba drukowania zamówienia dewizowego bez podania kursu NBP i Daty kursu ");
    EXPECT_EQ(s.wydruk.zadania, 0);
    EXPECT_FALSE(Znajdz<QGroupBox>(o, "Frame2")->isHidden());
    // With the rate, the date and two copies: the original and two copies of what the window shows.
    s.dialogi.wyczysc();
    Znajdz<QLineEdit>(o, "txtKursNBP")->setText(QStringLiteral("4,3210"));
    Znajdz<QLineEdit>(o, "txtDataKURSU")->setText(QStringLiteral("04-03-2024"));
    Znajdz<QLineEdit>(o, "txtZaliczkaKL")->setText(QStringLiteral("0,50"));
    Znajdz<QComboBox>(o, "cmbIloscKopii")->setCurrentText(QStringLiteral("2"));
    Znajdz<QRadioButton>(o, "Option4")->setChecked(true);
    Kliknij(druk);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Upewnij się czy drukarka jest gotowa!"});
    EXPECT_EQ(s.wydruk.zadania, 3);
    EXPECT_EQ(s.wydruk.linie.filter("KOPIA").size(), 2);
    EXPECT_TRUE(s.wydruk.linie.contains("    Do zapłaty :24,10 EUR")) << s.wydruk.linie.filter("zapłaty").join(u'|').toStdString();
    EXPECT_EQ(Tekst(o, "txtKursNBP"), "4,3210");
    // The currency fields shown, the window still whole on the screen.
    o->show();
    Czekaj();
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        o->grab().save(folder + QStringLiteral("/frmZamowienia_druk.png"));
}
