/*
 * Drives the debt register window the way a user would and checks what it shows, what it writes
 * and which dialogs it raises. Okna prepares the firm folder, the menu and the working date
 * 15-03-2024. Records have to be written before rejestr() opens the window, so that they are on
 * disk when it loads. A click on a grid row fills the panel, and saving, the client's settlement
 * and the opening of the debt's invoice follow from that click. Results are read from widgets by
 * object name, from the folder and from the recorded dialogs.
 */
#include "core/common/app_state.h"
#include "core/records/dlug.h"
#include "core/records/firma.h"
#include "support/faktury_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/debts/frm_dlugi.h"
#include "ui/debts/frm_rozliczenie_klienta.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString kDlugi = QStringLiteral("FIRMA\\dlug\\Dlugi.dta");

// The repayment slots all hold "0", so the whole amount counts as owed. The invoice number 00044
// is fixed; tests that open the invoice replace the purchase date so that it agrees with the
// invoice they write.
Dlug Zapis(int nr, const QString& nazwisko, const QString& kwota, const QString& termin) {
    Dlug d;
    d.NrKolejny = Item::Liczba(nr);
    d.Nazwisko = Item::Tekst(nazwisko);
    d.Imie = Item::Tekst(QStringLiteral("JAN"));
    d.Telefon = Item::Tekst(QStringLiteral("600100200"));
    d.NrFaktury = Item::Tekst(QStringLiteral("00044"));
    d.DataZakupu = Item::Tekst(QStringLiteral("01-02-2024"));
    d.KwotaDlugu = Item::Tekst(kwota);
    for (auto& s : d.Splaty) s.KwotaSplaty = Item::Tekst(QStringLiteral("0"));
    d.TerminSplaty = Item::Tekst(termin);
    return d;
}

struct Okna : SrodowiskoOkien {
    // The register's place in the folder is prepared before the menu is built, and the debt entry
    // must come out enabled even without a register file.
    Okna() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024")}) {
        folder.zapiszLubFolder(kDlugi, QString());
        zbudujMenu();
    }
    // NOWAK's term lies 30 days before the working date and KOWALSKI's five days after it, so
    // exactly one of the two debts is overdue.
    void dlugi() const {
        folder.zapiszBajty(kDlugi, ZapiszDlugi({Zapis(1, "NOWAK", "1000", "14-02-2024"), Zapis(2, "KOWALSKI", "100", "20-03-2024")}));
    }
    // Going through the menu tests the entry's wiring as well. The cast gives null when a window
    // of another class comes back, which is why callers assert the result before using it.
    frmDlugi* rejestr() { return qobject_cast<frmDlugi*>(zMenu(QStringLiteral("zadluzenie"), QStringLiteral("frmDlugi"))); }
};
}  // namespace

TEST(frmDlugi, OtwarcieZMenuBezZbioruTworzyGo) {
    Okna o;
    ASSERT_TRUE(o.wpis(QStringLiteral("zadluzenie"))->isEnabled());
    frmDlugi* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), u" Długi FIRMA");
    EXPECT_TRUE(o.folder.plik(kDlugi).istniejePlik());
    EXPECT_EQ(Znajdz<QTableView>(r, "MSFlexGrid20")->model()->rowCount(), 0);
    EXPECT_EQ(Znajdz<QLineEdit>(r, "txtDataZakupu")->text(), u"15-03-2024");
    EXPECT_TRUE(o.dialogi.zapis().empty());
}

TEST(frmDlugi, KlikniecieWypelniaPanelIZapisZmienia) {
    Okna o;
    o.dlugi();
    frmDlugi* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    // Option3 leaves the overdue debts: of the two records the 1000 stays and the 100 goes, and
    // the total follows the rows shown, not the file.
    Znajdz<QRadioButton>(r, "Option3")->click();
    EXPECT_EQ(Znajdz<QTableView>(r, "MSFlexGrid20")->model()->rowCount(), 1);
    EXPECT_EQ(Znajdz<QLabel>(r, "LBRazemDlug")->text(), u"1000");
    KliknijKomorke(r, "MSFlexGrid20", 0, 1);
    EXPECT_EQ(Znajdz<QLineEdit>(r, "txtNazwisko")->text(), u"NOWAK");
    // From 14-02-2024 to 15-03-2024 there are 15 days left in a leap-year February and 15 in
    // March, so 30. The interest fits 12.5% a year: 1000 * 0.125 * 30 / 365 = 10.27.
    EXPECT_EQ(Znajdz<QLabel>(r, "LbPrzeterminowane")->text(), u"30");
    EXPECT_EQ(Znajdz<QLabel>(r, "LbOdsetkiUstawowe")->text(), u"10,27");
    auto* zapisz = Znajdz<QPushButton>(r, "cmdZapiszZmiany");
    // isHidden() looks at the button's own state, so the check does not depend on the window being
    // on screen.
    EXPECT_FALSE(zapisz->isHidden());
    Znajdz<QLineEdit>(r, "txtDataSplaty_0")->setText(QStringLiteral("15-03-2024"));
    // Typed with a decimal point on purpose: the file must hold it with a comma.
    Znajdz<QLineEdit>(r, "txtKwotaSplaty_0")->setText(QStringLiteral("250.5"));
    zapisz->click();
    EXPECT_TRUE(zapisz->isHidden());
    EXPECT_TRUE(Znajdz<QLineEdit>(r, "txtNazwisko")->text().isEmpty());
    const std::vector<Dlug> d = CzytajDlugi(o.folder.czytajBajty(kDlugi)).rekordy;
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].Splaty[0].KwotaSplaty.tekst(), u"250,5");
    EXPECT_EQ(Znajdz<QTableView>(r, "MSFlexGrid20")->model()->rowCount(), 2);  // the whole file after a save
    // The total is net of repayments: 1000 - 250.5 + 100 = 849.5.
    EXPECT_EQ(Znajdz<QLabel>(r, "LBRazemDlug")->text(), u"849,5");
    EXPECT_TRUE(o.dialogi.zapis().empty()) << o.dialogi.komunikaty().join('|').toStdString();
}

// The statutory rate typed into the user's Torvan.ini with a decimal comma, as a Polish user writes it.
TEST(frmDlugi, OdsetkiZeStopyUstawieniaZPrzecinkiem) {
    // This settings object is built just to learn where Qt keeps the user's file; the test then
    // writes that file as raw text, because QSettings would quote a value with a comma.
    const QString sciezka =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Torvan"), QStringLiteral("Torvan")).fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sciezka).path()));
    // The destructor removes the file on each way out, a failed ASSERT included, so the rate does
    // not leak into other tests that expect the default interest.
    struct Usun {
        QString sciezka;
        ~Usun() { QFile::remove(sciezka); }
    } usun{sciezka};
    // Qt reads an unquoted comma in an INI value as a list separator, so "11,25" arrives as two
    // strings and "11.25" as one. Both must give 1000 * 0.1125 * 30 / 365 = 9.25.
    for (const auto& [wiersz, odsetki] : {std::pair{"OdsetkiUstawowe=11,25", u"9,25"}, {"OdsetkiUstawowe=11.25", u"9,25"}}) {
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plik.write(QByteArray("[Dlugi]\r\n") + wiersz + "\r\n");
        // Closing flushes the text to disk before the environment and the window of this pass are
        // created.
        plik.close();
        Okna o;
        o.dlugi();
        frmDlugi* r = o.rejestr();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(o.dialogi.zapis().empty()) << wiersz << " " << o.dialogi.komunikaty().join('|').toStdString();
        Kliknij(Znajdz<QRadioButton>(r, "Option3"));
        auto* siatka = Znajdz<QTableView>(r, "MSFlexGrid20");
        ASSERT_EQ(siatka->model()->rowCount(), 1);
        QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->visualRect(siatka->model()->index(0, 1)).center());
        EXPECT_EQ(Znajdz<QLineEdit>(r, "txtNazwisko")->text(), u"NOWAK") << wiersz;
        EXPECT_EQ(Znajdz<QLabel>(r, "LbOdsetkiUstawowe")->text(), odsetki) << wiersz;
        r->close();
    }
}

TEST(frmDlugi, RozliczenieDlaKlientaPanelu) {
    Okna o;
    o.dlugi();
    frmDlugi* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    KliknijKomorke(r, "MSFlexGrid20", 0, 0);
    Znajdz<QPushButton>(r, "cmdRozliczenieKlienta")->click();
    auto* rozliczenie = qobject_cast<frmRozliczenieKlienta*>(o.okna.otwarte(QStringLiteral("frmRozliczenieKlienta")));
    ASSERT_NE(rozliczenie, nullptr);
    // One row, because the settlement takes in NOWAK's debt and leaves KOWALSKI's out; its
    // interest equals the one the panel shows for the same debt.
    EXPECT_EQ(rozliczenie->rozliczenie().wiersze.size(), 1u);
    EXPECT_EQ(Znajdz<QLabel>(rozliczenie, "lbRazemOdsetki")->text(), u"10,27");
    EXPECT_EQ(Znajdz<QLabel>(rozliczenie, "Label1")->text(), u"  Rozliczenie klienta NOWAK JAN NIP ");
}

TEST(frmDlugi, FakturaDluguOtwieraSiePrzezRejestrOkien) {
    Okna o;
    Dlug d = Zapis(1, "KOWALSKI", "100", "20-03-2024");
    // The invoice file is found from the purchase date and the number: 15-03-2024 and 00044 give
    // Fs240300044.dat. With the date Zapis sets, the month part would be 02 and would miss the
    // invoice written below.
    d.DataZakupu = Item::Tekst(QStringLiteral("15-03-2024"));
    o.folder.zapiszBajty(kDlugi, ZapiszDlugi({d}));
    NaglowekTestowy h;
    h.numer = "00044";
    h.data = "15-03-2024";
    ZapiszFaktureTestowa(o.folder, h, {PozycjaTestowa{}});
    frmDlugi* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    KliknijKomorke(r, "MSFlexGrid20", 0, 1);
    Znajdz<QPushButton>(r, "cmdOtworzFakture")->click();
    EXPECT_EQ(o.stan.dokument.PlikDokumentu, u"Fs240300044.dat");
    // The invoice window is looked up by name in the window registry, so this test needs no header
    // of its class.
    EXPECT_NE(o.okna.otwarte(QStringLiteral("frmKorektaRachunku")), nullptr) << o.dialogi.komunikaty().join('|').toStdString();
}

// A firm with a warehouse list: the start-up leaves this installation's warehouse as the document's, so the
// debt's invoice opens from the firm's own folder, which the list names for it.
TEST(frmDlugi, FakturaDluguZWykazemMagazynow) {
    Okna o;
    Firma firma;
    firma.SkrotFirmy = Item::Tekst(QStringLiteral("FIRMA"));
    firma.SymbolMagazynu = Item::Tekst(QStringLiteral("A"));
    // The firm's symbol A is the first entry of the list written next, whose folder is FIRMA; the
    // second entry, B, points to MAG2 and must not be used.
    WczytajFirme(o.stan, firma);
    o.folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"),
                    QStringLiteral("\" 1\",\"A\",\"Łódź\",\"Kowalski\",\"FIRMA\",,,,,,,,\"FIRMA\",\"0\"\r\n"
                                   "\" 2\",\"B\",\"Zgierz\",\"Kowalski\",\"MAG2\",,,,,,,,\"FIRMA\",\"0\"\r\n"));
    Dlug d = Zapis(1, "KOWALSKI", "100", "20-03-2024");
    d.DataZakupu = Item::Tekst(QStringLiteral("15-01-2024"));
    o.folder.zapiszBajty(kDlugi, ZapiszDlugi({d}));
    NaglowekTestowy h;
    h.numer = "00044";
    h.data = "15-01-2024";
    ZapiszFaktureTestowa(o.folder, h, {PozycjaTestowa{}});
    // Confirms that the invoice lies where the window should look, so a later failure points to
    // the window and not to the test data.
    ASSERT_TRUE(o.folder.plik("FIRMA\\Rachunki\\Fs240100044.dat").istniejePlik());
    frmDlugi* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    r->show();
    auto* siatka = Znajdz<QTableView>(r, "MSFlexGrid20");
    const QModelIndex nazwa = siatka->model()->index(0, 1);
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->visualRect(nazwa).center());
    QTest::mouseClick(Znajdz<QPushButton>(r, "cmdOtworzFakture"), Qt::LeftButton);
    EXPECT_EQ(o.stan.dokument.PlikDokumentu, u"Fs240100044.dat");
    EXPECT_FALSE(o.dialogi.pokazano(QStringLiteral("nie ma w wykazie magazynów"))) << o.dialogi.komunikaty().join('|').toStdString();
    EXPECT_NE(o.okna.otwarte(QStringLiteral("frmKorektaRachunku")), nullptr) << o.dialogi.komunikaty().join('|').toStdString();
}

TEST(frmDlugi, EnterPrzechodziPoPolachPanelu) {
    Okna o;
    frmDlugi* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    r->show();
    r->activateWindow();
    // Without an active window QApplication::focusWidget() is null, and the key presses below are
    // sent to the focused widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(r));
    const auto pole = [&](const char* nazwa) { return Znajdz<QLineEdit>(r, nazwa); };
    // Gives an empty name when nothing has the focus, so a lost focus shows as a failed
    // comparison.
    const auto naPolu = [&] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };

    // The customer's boxes, typed one after another: each Enter moves on, the postal code fills the town.
    pole("txtNazwisko")->setFocus();
    // Each row is typed into the box the previous row led to, so the order of rows is the order of
    // the chain. The town's text is empty because the postal code before it has already filled
    // that box.
    const struct {
        const char* tekst;
        Qt::Key klawisz;
        const char* dalej;
    } lancuch[] = {
        {"NOWAK", Qt::Key_Return, "txtImie"},
        {"JAN", Qt::Key_Return, "txtKod"},
        {"05-800", Qt::Key_Enter, "txtMiejscowosc"},  // the keypad's Enter too
        {"", Qt::Key_Return, "txtUlica"},
        {"Lipowa", Qt::Key_Return, "txtNrDomu"},
        {"7", Qt::Key_Return, "txtLokal"},
        {"2", Qt::Key_Return, "txtUwagi"},
    };
    for (const auto& k : lancuch) {
        // The starting box is noted before the key moves the focus, so a failure names the step
        // that went wrong.
        const QString skad = naPolu();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(k.tekst));
        QTest::keyClick(QApplication::focusWidget(), k.klawisz);
        EXPECT_EQ(naPolu(), QString::fromLatin1(k.dalej)) << skad.toStdString();
    }
    EXPECT_EQ(pole("txtMiejscowosc")->text(), u"Pruszków");
    EXPECT_EQ((QStringList{pole("txtNazwisko")->text(), pole("txtImie")->text(), pole("txtKod")->text(),
                           pole("txtUlica")->text(), pole("txtNrDomu")->text(), pole("txtLokal")->text()}),
              (QStringList{"NOWAK", "JAN", "05-800", "Lipowa", "7", "2"}));
    QTest::keyClick(pole("txtUwagi"), Qt::Key_Return);  // the chain ends in the remarks
    EXPECT_EQ(naPolu(), u"txtUwagi");

    // A repayment date: Enter puts the working date over what was typed and moves to its amount.
    pole("txtDataSplaty_3")->setFocus();
    QTest::keyClicks(pole("txtDataSplaty_3"), QStringLiteral("01-01-2000"));
    QTest::keyClick(pole("txtDataSplaty_3"), Qt::Key_Return);
    // The fourth repayment row is used to show that Enter works on its own row: the amount with
    // the same index gets the focus and the row before it stays empty.
    EXPECT_EQ(pole("txtDataSplaty_3")->text(), u"15-03-2024");
    EXPECT_EQ(naPolu(), u"txtKwotaSplaty_3");
    EXPECT_TRUE(pole("txtDataSplaty_2")->text().isEmpty());

    // A double click puts the working date into the dates only.
    pole("txtDataZakupu")->clear();
    // The purchase date already holds the working date from the opening, so it was emptied first;
    // otherwise this double click would prove nothing.
    QTest::mouseDClick(pole("txtDataZakupu"), Qt::LeftButton);
    QTest::mouseDClick(pole("txtDataSplaty_0"), Qt::LeftButton);
    QTest::mouseDClick(pole("txtNazwisko"), Qt::LeftButton);
    EXPECT_EQ(pole("txtDataZakupu")->text(), u"15-03-2024");
    EXPECT_EQ(pole("txtDataSplaty_0")->text(), u"15-03-2024");
    EXPECT_EQ(pole("txtNazwisko")->text(), u"NOWAK");
    EXPECT_TRUE(o.dialogi.zapis().empty()) << o.dialogi.komunikaty().join('|').toStdString();
}
