/*
 * Drives the accounting note window and the monthly register of notes through their named widgets,
 * within a test environment that supplies a folder, recorded dialogs and replaceable services.
 * Files and state are prepared before a window is constructed, because its constructor already
 * reads them; then the tests type or click and check labels, messages and files. The windows share
 * NumerWybranegoDokumentu in the application state: the register puts a clicked note's path there,
 * and the note window loads the note it names.
 */
#include "core/common/app_state.h"
#include "support/numeracja_testowa.h"
#include "support/srodowisko_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/books/frm_nota_ksiegowa.h"
#include "ui/books/frm_zestawienie_not.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

const QString kTabela = QStringLiteral("FIRMA\\Parametry\\NumNOT24.dat");

// A printer that notes, at each page picture, what the window shows.
struct DrukarkaOkna : DrukarkaTestowa {
    std::function<void()> przyObrazie;
    void ObrazStrony(const QByteArray& obraz) override {
        // Runs before the base class takes the picture, so the hook sees the window as it stands
        // at that moment. Calling an empty std::function would throw, hence the check.
        if (przyObrazie) przyObrazie();
        DrukarkaTestowa::ObrazStrony(obraz);
    }
};

}  // namespace

TEST(frmNotaKsiegowa, SumyZapisIWydruk) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    // The row for month 3 carries 12 as the last number used, so the new note is offered as 13.
    s.folder.zapisz(kTabela, TabelaNumeracjiTestowa("3,1,12,\"m\""));
    s.stan.kontrahent.NazwaKontrahenta = QStringLiteral("HURT");
    s.stan.kontrahent.UlicaKontrahenta = QStringLiteral("Polna");
    s.stan.kontrahent.NumerDomuKontrahenta = QStringLiteral("3");
    frmNotaKsiegowa okno(s.stan, s.uslugi);
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtNrNOTY")->text(), "13/03-2024");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtAdres")->text(), "Polna3 ");
    Znajdz<QLineEdit>(okno, "txtOBC1")->setText("100");
    // The decimal sign is a comma, and the total follows the typing without a button: 100 + 20,5 =
    // 120,5.
    Znajdz<QLineEdit>(okno, "txtObc2")->setText("20,5");
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbOBCrazem")->text(), "120,5");
    // Text that is no number counts as 0 in the total, but saving stops with a message giving the
    // text, its position and its side. The field has to be emptied before the second click can
    // save.
    Znajdz<QLineEdit>(okno, "txtUZN1")->setText("abc");
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbUZNRazem")->text(), "0");
    Znajdz<QPushButton>(okno, "cmdZapisNoty")->click();
    EXPECT_TRUE(s.dialogi.pokazano("\"abc\" w pozycji 1 (Uznaliśmy)"));
    Znajdz<QLineEdit>(okno, "txtUZN1")->clear();
    Znajdz<QPushButton>(okno, "cmdZapisNoty")->click();
    EXPECT_EQ(s.dialogi.komunikaty().last(), " Zapisana nota nr 00013");
    // Saving turns the plain 13 into the five-digit form, 00013.
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtNrNOTY")->text(), "00013/03-2024");

    // The print: the window twice, "Oryginał" then "Kopia", without its buttons; then only "&Koniec".
    okno.show();
    QStringList znaki;
    std::vector<DrukarkaOkna*> drukarki;
    s.uslugi.nowyWydruk = [&]() -> std::unique_ptr<Printer> {
        auto d = std::make_unique<DrukarkaOkna>();
        d->przyObrazie = [&] {
            QString stan = Znajdz<QLabel>(okno, "Label29")->text();
            // isVisible() is true only while the parent window is shown too; without the show()
            // above, no button could be noted and the check would prove nothing.
            for (const char* b : {"cmdZapisNoty", "cmdDrukuj", "cmdKoniec"})
                if (Znajdz<QPushButton>(okno, b)->isVisible()) stan += QStringLiteral(" +") + QString::fromUtf8(b);
            znaki << stan;
        };
        return d;
    };
    Znajdz<QPushButton>(okno, "cmdDrukuj")->click();
    // One entry per page picture. A button left visible would give, for example, "Oryginał
    // +cmdDrukuj".
    EXPECT_EQ(znaki, (QStringList{"Oryginał", "Kopia"}));
    EXPECT_EQ(Znajdz<QLabel>(okno, "Label29")->text(), "Oryginał");
    EXPECT_TRUE(Znajdz<QPushButton>(okno, "cmdKoniec")->isVisible());
    EXPECT_FALSE(Znajdz<QPushButton>(okno, "cmdDrukuj")->isVisible());
    EXPECT_FALSE(Znajdz<QPushButton>(okno, "cmdZapisNoty")->isVisible());
    EXPECT_FALSE(s.dialogi.pokazano("nie przyjęła"));
}

TEST(frmNotaKsiegowa, LogoNieObrazemIOdmowaDrukarki) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    // The file exists but does not decode as a picture, and the window reports it with the same
    // message as a missing one.
    s.folder.zapisz("Dane\\Logo1.bmp", "to nie jest obraz");
    frmNotaKsiegowa okno(s.stan, s.uslugi);
    EXPECT_TRUE(s.dialogi.pokazano("Brak pliku logo1.bmp w katalogu dane! "));
    okno.show();
    s.uslugi.nowyWydruk = []() -> std::unique_ptr<Printer> {
        auto d = std::make_unique<DrukarkaTestowa>();
        d->odmowa = true;
        return d;
    };
    // Drops the logo message raised by the constructor, so the exact comparison below sees only
    // what printing says.
    s.dialogi.wyczysc();
    Znajdz<QPushButton>(okno, "cmdDrukuj")->click();
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Drukarka nie przyjęła wydruku noty - sprawdź drukarkę ! "});
    EXPECT_EQ(Znajdz<QLabel>(okno, "Label29")->text(), "Oryginał");
    EXPECT_TRUE(Znajdz<QPushButton>(okno, "cmdKoniec")->isVisible());
}

TEST(frmNotaKsiegowa, UcietaNotaNieDoZapisu) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    QString t = QStringLiteral("\"00005\"\r\n\"Nota księgowa\"\r\n\"01-03-2024\"\r\n\"05-03-2024\"\r\n\"FV\"\r\n\"FV\"\r\n");
    // Each line holds three comma-separated items, so the head's 6 and these 15 make 21; the 9
    // that follow bring the file to 30, short of the 45 in a full note.
    for (int i = 0; i < 5; ++i) t += QStringLiteral("\"w\",100,0\r\n");
    t += QStringLiteral("\"ODBIORCA\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");  // 30 items
    const Sciezka plik = s.folder.zapisz("FIRMA\\Noty\\Nota03-202400005.dat", t);
    s.stan.dokument.NumerWybranegoDokumentu = plik.pelna();
    frmNotaKsiegowa okno(s.stan, s.uslugi);
    EXPECT_TRUE(s.dialogi.pokazano("Nota03-202400005.dat"));
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbOBCrazem")->text(), "500");
    // The amounts were read (5 x 100 = 500), yet saving must leave the file's text unchanged, or
    // the cut note would be overwritten.
    Znajdz<QPushButton>(okno, "cmdZapisNoty")->click();
    EXPECT_FALSE(s.dialogi.pokazano(" Zapisana nota nr "));
    EXPECT_EQ(s.folder.czytaj("FIRMA\\Noty\\Nota03-202400005.dat"), t);
}

TEST(frmZestawienieNot, ListaOtwarcieIUsuniecie) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    // Numbers 1 to 2 give the register two rows, while only note 00001 gets a file.
    s.folder.zapisz(kTabela, TabelaNumeracjiTestowa("3,1,2,\"m\""));
    QString t = QStringLiteral("\"00001\"\r\n\"Nota księgowa\"\r\n\"01-03-2024\"\r\n\"05-03-2024\"\r\n\"FV\"\r\n\"FV\"\r\n");
    for (int i = 0; i < 5; ++i) t += QStringLiteral("\"w\",10,0\r\n");
    for (int i = 22; i <= 45; ++i) t += QStringLiteral("\"\"\r\n");
    const Sciezka plik = s.folder.zapisz("FIRMA\\Noty\\Nota03-202400001.dat", t);
    int otwarte = 0, ponownie = 0;
    auto* okno = new frmZestawienieNot(s.stan, s.uslugi, {[&] { ++otwarte; }, [&] { ++ponownie; }});
    // The test deletes the window itself; if closing also deleted it, the grid pointer would
    // dangle and the final delete would free it twice.
    okno->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(okno->windowTitle(), "Zestawienie Not za miesiac 03");
    EXPECT_EQ(Znajdz<QLabel>(*okno, "lbKwotaObciazenia")->text(), "50");
    auto* siatka = Znajdz<QTableView>(*okno, "MSFlexGrid12");
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->index(1, 3).data().toString(), "Brak noty o tym numerze");
    // A month typed as "3" lists March; "13" is refused and the listing stays.
    Znajdz<QLineEdit>(*okno, "txtMM")->setText("13");
    KliknijPrzycisk(okno, "cmdPokazZmiany");
    EXPECT_EQ(siatka->model()->rowCount(), 2);
    // Counted since construction, so listing the missing note raised no message of its own.
    EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
    // A missing note's row opens nothing; a note's row hands over its path.
    KliknijKomorke(okno, "MSFlexGrid12", 1, 1);
    EXPECT_EQ(otwarte, 0);
    KliknijKomorke(okno, "MSFlexGrid12", 0, 1);
    EXPECT_EQ(otwarte, 1);
    EXPECT_EQ(s.stan.dokument.NumerWybranegoDokumentu, plik.pelna());
    // Deleting the clicked row asks, deletes and opens the register again.
    siatka->setCurrentIndex(siatka->model()->index(0, 0));
    // The answer is set before the click, because the question is asked while the click is being
    // handled.
    s.dialogi.odpowiedz(Odpowiedz::OK);
    KliknijPrzycisk(okno, "CmdUsunMM");
    EXPECT_FALSE(plik.istniejePlik());
    EXPECT_EQ(ponownie, 1);
    delete okno;
}
