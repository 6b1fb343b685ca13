#include "core/common/app_state.h"
#include "core/documents/plik_zamowienia.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/zamowienie_testowe.h"
#include "ui/parties/frm_klienci.h"
#include "ui/orders/frm_zamowienia.h"
#include "ui/orders/frm_zestawienie_zam.h"

#include <QApplication>
#include <QBrush>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
namespace L = KolumnaListyZamowienia;

struct Srodowisko : SrodowiskoOkien {
    Srodowisko() : SrodowiskoOkien({.dataListy = QString::fromLatin1(kDataZamowien)}) {
        UstawFirmeZamowien(*this);
        PrzekazKowalskiego(stan);
    }
    frmZamowienia* zamowienie() { return qobject_cast<frmZamowienia*>(okna.otwarte(QStringLiteral("frmZamowienia"))); }
    // A new order window with `ilosc` pieces of KAWA taken and the phone box filled.
    frmZamowienia* nowe(const QString& ilosc) {
        auto* o = okna.otworz<frmZamowienia>(QStringLiteral("frmZamowienia"));
        Znajdz<QLineEdit>(o, "txtTelefon")->setText("600100200");
        dialogi.wpisz(ilosc);
        KliknijKomorke(o, "MSFlexGrid11", 0, KolumnaListyZamowienia::Ilosc);
        return o;
    }
    frmZestawienieZAM* rejestr() { return qobject_cast<frmZestawienieZAM*>(okna.otwarte(QStringLiteral("frmZestawienieZAM"))); }
    // Items 17 to 19 of the first goods record, KAWA.
    QString uwagiKawy() const { return folder.czytaj("FIRMA\\bazy\\Towary.dta").section('\n', 0, 0).trimmed().section("\",\"", -3); }
};

QString Komorka(QTableView* s, int r, int k) { return s->model()->index(r, k).data().toString(); }
void Czekaj() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}
}  // namespace

TEST(frmZestawienieZAM, ZapisRejestrIPonowneOtwarcie) {
    Srodowisko s;
    // A new order of two pieces of KAWA, saved from the order window.
    frmZamowienia* o = s.okna.otworz<frmZamowienia>(QStringLiteral("frmZamowienia"));
    Znajdz<QLineEdit>(o, "txtTelefon")->setText("600100200");
    s.dialogi.wpisz("2");
    KliknijKomorke(o, "MSFlexGrid11", 0, L::Ilosc);
    auto* zapisz = Znajdz<QPushButton>(o, "CmdZapiszFakture");
    ASSERT_TRUE(zapisz->isEnabled());
    Kliknij(zapisz);
    EXPECT_TRUE(s.dialogi.pokazano("Zamówienie zapisane ")) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_TRUE(zapisz->isHidden());
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNumerKolejnyZamowienia")->text(), " 17");
    EXPECT_EQ(s.uwagiKawy(), "A12\",\"Zam_0017/03/002\",\"\"");

    // The register lists March; a click on the order's number opens it in the order window.
    s.okna.otworz(QStringLiteral("frmZestawienieZAM"));
    frmZestawienieZAM* r = s.rejestr();
    ASSERT_NE(r, nullptr);
    auto* siatka = Znajdz<QTableView>(r, "MSFlexGrid12");
    EXPECT_EQ(siatka->model()->columnCount(), 14);
    ASSERT_EQ(siatka->model()->rowCount(), 17);
    EXPECT_EQ(Komorka(siatka, 16, 1), "00017/03");
    EXPECT_EQ(Komorka(siatka, 16, 8), "24,60");
    EXPECT_EQ(Komorka(siatka, 16, 12), "Kompletowane");
    EXPECT_EQ(Komorka(siatka, 0, 3), "Brak ZZ 00001/03");
    EXPECT_EQ(Znajdz<QLabel>(r, "LbRazemBrutto")->text(), "24,60");
    EXPECT_TRUE(Znajdz<QPushButton>(r, "cmdWykonajFakture")->isEnabled());
    r->show();
    Czekaj();
    EXPECT_EQ(UcieteTeksty(r), "");
    EXPECT_EQ(BezNazwy(r), "");
    EXPECT_EQ(PozaEkranem(r), "");
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        r->grab().save(folder + QStringLiteral("/frmZestawienieZAM.png"));
    Kliknij(Znajdz<QPushButton>(r, "cmdPokazZmiany"));
    EXPECT_EQ(siatka->model()->columnCount(), 13);
    KliknijKomorke(r, "MSFlexGrid12", 16, 3);
    EXPECT_EQ(Znajdz<QLineEdit>(r, "txtFirma")->text(), "KOWALSKI");
    // The clicked row is bold dark blue from the clicked column to column 9, the current row yellow to column 6.
    EXPECT_EQ(siatka->model()->index(16, 9).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 192));
    EXPECT_FALSE(siatka->model()->index(16, 2).data(Qt::ForegroundRole).isValid());
    siatka->setCurrentIndex(siatka->model()->index(15, 4));
    EXPECT_EQ(siatka->model()->index(15, 6).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));
    EXPECT_FALSE(siatka->model()->index(15, 7).data(Qt::BackgroundRole).isValid());
    // The order window still open closes and opens again on the order handed over.
    KliknijKomorke(r, "MSFlexGrid12", 16, 1);
    Czekaj();
    EXPECT_EQ(s.rejestr(), nullptr);
    frmZamowienia* z = s.zamowienie();
    ASSERT_NE(z, nullptr);
    EXPECT_NE(z, o);
    EXPECT_EQ(s.stan.tryby.TrybOtwarcia, 3);
    EXPECT_EQ(Znajdz<QLineEdit>(z, "txtNumerKolejnyZamowienia")->text(), "17");
    EXPECT_EQ(Znajdz<QLabel>(z, "Label30")->text(), "Zamowienie Kompletowane");
    EXPECT_EQ(Znajdz<QTableView>(z, "MSFlexGrid18")->model()->rowCount(), 1);
    // Saved again after its question: the same tag, the counter left.
    s.dialogi.wyczysc();
    s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("tak");
    Kliknij(Znajdz<QPushButton>(z, "CmdZapiszFakture"));
    EXPECT_TRUE(s.dialogi.pokazano("Zamówienie zapisane ")) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_EQ(s.uwagiKawy(), "A12\",\"Zam_0017/03/002\",\"\"") << s.folder.czytaj("FIRMA\\bazy\\Towary.dta").toStdString();
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Parametry\\NumZs24.dat").contains("3,1,17,"));
}

// A saved order opened from the register after the program started again (no customer handed over) is
// captioned with the order's own customer.
TEST(frmZestawienieZAM, OtwarteZamowienieNosiNazweSwojegoKlienta) {
    Srodowisko s;
    s.nowe("2");
    Kliknij(Znajdz<QPushButton>(s.zamowienie(), "CmdZapiszFakture"));
    ASSERT_TRUE(s.dialogi.pokazano("Zamówienie zapisane "));
    s.zamowienie()->close();
    Czekaj();
    s.stan.klient = {};
    s.okna.otworz(QStringLiteral("frmZestawienieZAM"));
    frmZestawienieZAM* r = s.rejestr();
    ASSERT_NE(r, nullptr);
    r->show();
    auto* siatka = Znajdz<QTableView>(r, "MSFlexGrid12");
    ASSERT_EQ(Komorka(siatka, 16, 1), "00017/03");
    const QModelIndex numer = siatka->model()->index(16, 1);
    siatka->scrollTo(numer);
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->visualRect(numer).center());
    Czekaj();
    frmZamowienia* z = s.zamowienie();
    ASSERT_NE(z, nullptr);
    // The order keeps the NIP as saved, after the customer's EU prefix (item 36 of the test customer).
    EXPECT_EQ(z->windowTitle(), "FIRMA Zamowienie sprzedaży dla KOWALSKI JAN NIP-Pole36 1123456789");
}

TEST(frmZestawienieZAM, ZamowieniaKlientaIBrakujaceZamowienie) {
    Srodowisko s;
    QWidget* numeracja = s.okna.otworz(QStringLiteral("frmNumeracjaZs"));
    ASSERT_NE(numeracja, nullptr);
    EXPECT_EQ(numeracja->windowTitle(), "Numeracja Zs w 2024r.");
    EXPECT_TRUE(s.folder.plik("FIRMA\\Parametry\\NumZs24.dat").istniejePlik());
    numeracja->close();
    auto* l = s.okna.otworz<frmKlienci>(QStringLiteral("frmKlienci"));
    auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
    KliknijKomorke(siatka, 1, 1);
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    Kliknij(Znajdz<QPushButton>(l, "cmdZamówienie"));
    Czekaj();
    frmZestawienieZAM* r = s.rejestr();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(s.stan.tryby.TrybWyboru, 4);
    EXPECT_EQ(Znajdz<QLabel>(r, "lbFakturaSprzedazy")->text(), "NOWAK SP. Z O.O.HURTOWNIA");
    // None of the month's orders is NOWAK's: every number has no file, so only the deleted rows stay.
    EXPECT_EQ(Znajdz<QTableView>(r, "MSFlexGrid12")->model()->rowCount(), 16);
    r->close();

    // A save that fails writes nothing and leaves the save button for another try.
    QDir().mkpath(s.folder.sciezka() + "/FIRMA/bazy/Tymcz.dta/x");
    frmZamowienia* nowe = s.okna.otworz<frmZamowienia>(QStringLiteral("frmZamowienia"));
    Znajdz<QLineEdit>(nowe, "txtTelefon")->setText("600100200");
    // NOWAK, handed over by the list, pays in EUR: the rate boxes are filled.
    Znajdz<QLineEdit>(nowe, "txtKursNBP")->setText("4,1234");
    Znajdz<QLineEdit>(nowe, "txtDataKURSU")->setText("04-03-2024");
    s.dialogi.wpisz("1");
    KliknijKomorke(nowe, "MSFlexGrid11", 0, L::Ilosc);
    const auto przed = s.folder.pliki();
    s.dialogi.wyczysc();
    Kliknij(Znajdz<QPushButton>(nowe, "CmdZapiszFakture"));
    EXPECT_TRUE(s.dialogi.pokazano("Błąd nr 75 w lini 88")) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_FALSE(s.dialogi.pokazano("Zamówienie zapisane "));
    EXPECT_FALSE(Znajdz<QPushButton>(nowe, "CmdZapiszFakture")->isHidden());
    EXPECT_EQ(s.folder.pliki(), przed);
    nowe->close();
    Czekaj();
    QDir(s.folder.sciezka() + "/FIRMA/bazy/Tymcz.dta").removeRecursively();

    // An invoiced order is neither saved nor converted again.
    DaneNaglowkaZamowienia d;
    d.nazwisko = "KOWALSKI";
    d.numer = 5;
    d.data = QDate(2024, 3, 5);
    std::array<QString, 20> w;
    w[1] = "KAWA";
    w[3] = "1";
    PlikZamowienia p{NaglowekZamowieniaZDanych(d), {PozycjaZamowieniaZWiersza(w, {}, "05-03-2024", "Fs240300004")}};
    s.folder.zapiszBajty("FIRMA\\ZamowieniaS\\Zs240300005.dat", ZapiszPlikZamowienia(p));
    s.stan.tryby.TrybOtwarcia = 3;
    s.stan.dokument.WybraneZamowienie = "Zs240300005.dat";
    frmZamowienia* z = s.okna.otworz<frmZamowienia>(QStringLiteral("frmZamowienia"));
    EXPECT_EQ(Znajdz<QLabel>(z, "Label30")->text(), "Zamowienie zrealizowane do faktury nr Fs240300004");
    for (const char* b : {"cmdFakturaUslugowa", "cmdTworzFakture", "cmdTworzWZ", "cmdUsunPozycje", "CmdZapiszFakture",
                          "cmdDopiszDodatkowe", "cmdPozycjeDodatkowe", "CmdWykonajParagon"})
        EXPECT_TRUE(Znajdz<QPushButton>(z, b)->isHidden()) << b;
    z->close();
    Czekaj();

    // A saved order that is missing is reported and the order window closes.
    s.stan.tryby.TrybOtwarcia = 3;
    s.stan.dokument.WybraneZamowienie = "Zs240300006.dat";
    s.dialogi.wyczysc();
    s.okna.otworz(QStringLiteral("frmZamowienia"));
    Czekaj();
    EXPECT_EQ(s.zamowienie(), nullptr);
    EXPECT_TRUE(s.dialogi.pokazano("Nie można otworzyć zamówienia Zs240300006.dat"));
}

TEST(frmZestawienieZAM, FakturaZOknaZamowieniaIZRejestru) {
    Srodowisko s;
    // A saved order of two pieces of KAWA becomes an invoice from the order window, which closes itself
    // and shows the invoice in the editor.
    frmZamowienia* o = s.nowe("2");
    auto* faktura = Znajdz<QPushButton>(o, "cmdTworzFakture");
    ASSERT_TRUE(faktura->isEnabled());
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    Kliknij(faktura);  // not saved yet
    EXPECT_TRUE(s.dialogi.pokazano("Zamówienie to nie jest jeszcze zapisane - kliknij zapisz zamówienie !"));
    Kliknij(Znajdz<QPushButton>(o, "cmdTworzWZ"));
    EXPECT_TRUE(s.dialogi.pokazano("Jeszcze nad tym pracuję"));
    Kliknij(Znajdz<QPushButton>(o, "CmdZapiszFakture"));
    ASSERT_TRUE(s.dialogi.pokazano("Zamówienie zapisane "));
    s.dialogi.wyczysc();
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    Kliknij(faktura);
    Czekaj();
    EXPECT_TRUE(s.dialogi.pokazano("Faktura wykonana ")) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Fs240300001.dat");
    EXPECT_TRUE(s.folder.plik("FIRMA\\Rachunki\\Fs240300001.dat").istniejePlik());
    EXPECT_EQ(s.zamowienie(), nullptr);
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmKorektaRachunku")), nullptr);
    if (QWidget* e = s.okna.otwarte(QStringLiteral("frmKorektaRachunku"))) e->close();
    Czekaj();

    // A second order marked in the register: the register hides itself and the editor shows the invoice.
    o = s.nowe("3");
    Kliknij(Znajdz<QPushButton>(o, "CmdZapiszFakture"));
    ASSERT_TRUE(s.dialogi.pokazano("Zamówienie zapisane "));
    o->close();
    Czekaj();
    s.okna.otworz(QStringLiteral("frmZestawienieZAM"));
    frmZestawienieZAM* r = s.rejestr();
    ASSERT_NE(r, nullptr);
    auto* siatka = Znajdz<QTableView>(r, "MSFlexGrid12");
    ASSERT_EQ(siatka->model()->rowCount(), 18);
    EXPECT_EQ(Komorka(siatka, 16, 12), "Zrealizowane");
    KliknijKomorke(r, "MSFlexGrid12", 17, 10);
    EXPECT_EQ(Komorka(siatka, 17, 10), "Do faktury");
    s.dialogi.wyczysc();
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    Kliknij(Znajdz<QPushButton>(r, "cmdWykonajFakture"));
    Czekaj();
    EXPECT_TRUE(s.dialogi.pokazano("Faktura zapisana ")) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_EQ(Komorka(siatka, 17, 10), "Przen00002");
    EXPECT_TRUE(r->isHidden());
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Fs240300002.dat");
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmKorektaRachunku")), nullptr);
}

TEST(frmZestawienieZAM, FakturaUslugowaZZamowienia) {
    Srodowisko s;
    frmZamowienia* o = s.nowe("2");
    Znajdz<QLineEdit>(o, "txtZaliczkaKL")->setText("20,00");
    auto* uslugowa = Znajdz<QPushButton>(o, "cmdFakturaUslugowa");
    ASSERT_TRUE(uslugowa->isEnabled());
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    Kliknij(uslugowa);
    Czekaj();
    EXPECT_TRUE(s.dialogi.pokazano(" Towary wpisane do utargu dziennego ")) << s.dialogi.komunikaty().join('|').toStdString();
    // The day opened first: its carry-over line is line 1.
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\utarg\\UD05-03-2024.dta").contains("\"Storno utargu poz.od 2 do 3 z zamówienia Nr 17\""));
    EXPECT_TRUE(o->isHidden());
    QWidget* f = s.okna.otwarte(QStringLiteral("frmFakturaUslugowa"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Znajdz<QLineEdit>(f, "txtNazwaTowaru")->text(), " Usługa wg. zamówienia nr 17");
    EXPECT_EQ(Znajdz<QLineEdit>(f, "txtZaliczkaKL")->text(), "20,00");
}
