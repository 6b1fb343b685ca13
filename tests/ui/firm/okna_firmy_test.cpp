#include "core/common/app_state.h"
#include "core/firm/obsluga.h"
#include "core/records/firma.h"
#include "core/records/magazyn.h"
#include "core/records/serwer_ftp.h"
#include "core/records/ustawienia_stanowiska.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "ui/app/okna_systemu.h"
#include "ui/firm/frm_magazyny.h"
#include "ui/firm/frm_moja_firma.h"
#include "ui/firm/frm_obsluga.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The firm choice's program folder with two stores of DEMO; the main window's colours and choices recorded.
struct Srodowisko : SrodowiskoTestowe {
    std::vector<KolorRgb> koloryGlownego;
    int wybory = 0;
    // The first callback reports a choice, with or without a colour, and the second a colour
    // alone. Both add to the same list, but only the first raises `wybory`, so browsing and
    // choosing can be told apart.
    OknoGlowneFirmy glowne{[this](const std::optional<KolorRgb>& k) {
                               ++wybory;
                               if (k) koloryGlownego.push_back(*k);
                           },
                           [this](const KolorRgb& k) { koloryGlownego.push_back(k); }};
    // The list date (5 March) and the clock (20 March, 9:08:07) differ on purpose of the checks:
    // the backup's name takes its date from the first and its time from the second.
    Srodowisko()
        : SrodowiskoTestowe(
              {.firma = "DEMO", .dataListy = "05-03-2024", .teraz = QDateTime(QDate(2024, 3, 20), QTime(9, 8, 7))}) {
        ZbudujProgramWyboruFirmy(folder);
        folder.zapisz("DEMO\\Magazyny\\Magazyny.dat",
                      "\" 1\",\"A\",\"Kraków\",,,,,,,,,,,\n\" 2\",\"M1\",\"Tarnów\",,,,,,,,,,,\n");
        // The windows reach passwords through this pointer, so a test can both seed the store and
        // look into it.
        uslugi.sejf = &sejf;
    }
};

QString Tekst(QWidget& okno, const char* nazwa) { return Znajdz<QLineEdit>(okno, nazwa)->text(); }

}  // namespace

TEST(frmMojaFirma, WczytaniePrzegladanieIWybor) {
    Srodowisko s;
    frmMojaFirma okno(s.stan, s.uslugi, s.glowne);
    EXPECT_EQ(okno.windowTitle(), "Moja Firma - Płatnik");
    EXPECT_EQ(Tekst(okno, "txtSkrótM"), "DEMO");
    // Firm numbers are texts padded to two characters, hence the leading space.
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbOstatni")->text(), " 2");
    EXPECT_TRUE(Znajdz<QCheckBox>(okno, "Check1")->isChecked());  // DEMO's colour code 1
    EXPECT_EQ(Znajdz<QComboBox>(okno, "cmbMagazyny")->count(), 2);
    EXPECT_EQ(Tekst(okno, "txtEU"), "PL");
    EXPECT_EQ(Tekst(okno, "txtKodSiedziby"), "DE");

    Znajdz<QPushButton>(okno, "cmdNext")->click();
    EXPECT_EQ(Tekst(okno, "txtSkrótM"), "DRUGA");
    EXPECT_EQ(okno.numerFirmy(), " 2");
    // One box stands for one colour code: moving to DRUGA ticks Check3 and clears DEMO's Check1.
    EXPECT_TRUE(Znajdz<QCheckBox>(okno, "Check3")->isChecked());
    EXPECT_FALSE(Znajdz<QCheckBox>(okno, "Check1")->isChecked());
    EXPECT_TRUE(Znajdz<QRadioButton>(okno, "Option4")->isChecked());
    EXPECT_EQ(Tekst(okno, "txtNumerUrzeduSkarbowego"), "0202");
    ASSERT_FALSE(s.koloryGlownego.empty());
    // The main window is told the colour while the user is still browsing, before anything is
    // chosen.
    EXPECT_EQ(s.koloryGlownego.back(), (KolorRgb{255, 255, 192}));
    Znajdz<QPushButton>(okno, "cmdNext")->click();  // wraps to the first
    EXPECT_EQ(Tekst(okno, "txtSkrótM"), "DEMO");
    Znajdz<QPushButton>(okno, "cmdWstecz")->click();  // and back to the last
    EXPECT_EQ(Tekst(okno, "txtSkrótM"), "DRUGA");

    // Shown first, otherwise the later check that the button hid the window would pass without it.
    okno.show();
    Znajdz<QPushButton>(okno, "cmdKoniecM")->click();
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_FALSE(okno.isVisible());
    // Three moves between the firms counted as no choice; only the closing button did.
    EXPECT_EQ(s.wybory, 1);
    EXPECT_EQ(s.stan.firma.SkrotFirmy, "DRUGA");
    // The choice is kept twice: in the state for this run and in instalka.dat for the workstation.
    EXPECT_EQ(CzytajUstawieniaStanowiska(s.folder.plik("instalka.dat")).SkrotFirmy.tekst(), "DRUGA");
    // Choosing a firm also makes a backup of its goods. The name joins 05-03-2024 and 09-08-07
    // with nothing between them.
    EXPECT_TRUE(QFile::exists(s.folder.sciezka() + "/DRUGA/Kopie/05-03-202409-08-07Towary.arh"));
}

TEST(frmMojaFirma, PortKasyIKodPocztowy) {
    Srodowisko s;
    frmMojaFirma okno(s.stan, s.uslugi, s.glowne);
    QLineEdit* port = Znajdz<QLineEdit>(okno, "txtKasaFiskalna");
    // setText emits textChanged, so the range is checked as the text changes, with no Enter or
    // save. 14 is the first value above the allowed 0 to 13.
    port->setText("14");
    EXPECT_TRUE(s.dialogi.pokazano("Zły zakres dla przyłączonej kasy- tylko od 0 do 13"));
    port->setText("");
    // An emptied box turns into 0, so the port is never left blank here.
    EXPECT_EQ(port->text(), "0");
    Znajdz<QLineEdit>(okno, "txtRodzajPlatnika")->setText("f");
    EXPECT_EQ(Tekst(okno, "txtRodzajPlatnika"), "F");
}

TEST(frmMojaFirma, PrzezRejestrOkienZMenu) {
    Srodowisko s;
    RejestrOkien okna;
    ZarejestrujOkna(okna, s.stan, s.uslugi, s.glowne);
    // The registered names keep the Polish letter, "frmObsługa", although the class is frmObsluga;
    // a lookup by the class's spelling would use a different key.
    for (const char* nazwa : {"frmMojaFirma", "frmObsługa", "frmMagazyny"}) EXPECT_TRUE(okna.zarejestrowane(nazwa)) << nazwa;
    auto* okno = okna.otworz<frmMojaFirma>("frmMojaFirma");
    ASSERT_NE(okno, nullptr);
    KliknijPrzycisk(okno, "cmdKoniecM");
    EXPECT_FALSE(okno->isVisible());
    // The menu shows the hidden window again as it was left.
    EXPECT_EQ(okna.otworz("frmMojaFirma"), okno);
    EXPECT_TRUE(okno->isVisible());
}

TEST(frmObsluga, OtwarcieIZapis) {
    Srodowisko s;
    s.stan.dostep.HasloAdministratora = "ADMIN";
    // With the workstation's password equal to the administrator's, the window opens without a
    // refusal; the next test leaves this one unset and is asked.
    s.stan.dostep.HasloStanowiska = "ADMIN";
    s.sejf.Zapisz(KluczHaslaSerwera(s.folder.sciezka(), 1), "tajne1");
    frmObsluga okno(s.stan, s.uslugi);
    EXPECT_FALSE(okno.odmowa());
    EXPECT_EQ(okno.windowTitle(), "Administrator");
    // The mask has six stars although "ADMIN" has five letters, so it does not give the length
    // away.
    EXPECT_EQ(Tekst(okno, "txtHasłoA"), "******");
    EXPECT_EQ(Tekst(okno, "txtHasłoW"), "");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtHasloFTP")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Znajdz<QComboBox>(okno, "cmbWybierzSerwer")->currentText(), "1.ftp.a || u || ******");
    EXPECT_EQ(Tekst(okno, "txtHasloFTP"), "p");  // a plain password of the older file, until the save
    Znajdz<QLineEdit>(okno, "txtHasloFTP")->setText("nowe-haslo");
    Znajdz<QPushButton>(okno, "cmdZapiszZmiany")->click();
    EXPECT_TRUE(s.dialogi.pokazano("Zmiany zapisane"));
    EXPECT_FALSE(s.folder.czytaj("dane\\Serwer.dta").contains("nowe-haslo"));
    // The new password replaces the "tajne1" seeded under server 1 in the store, while Serwer.dta,
    // checked above, does not contain it.
    EXPECT_EQ(s.sejf.hasla().at(KluczHaslaSerwera(s.folder.sciezka(), 1)), "nowe-haslo");
    const auto serwery = CzytajSerwery(s.folder.plik("dane\\Serwer.dta"));
    // Saving writes the same administrator's password into both server records, so they must
    // agree.
    EXPECT_EQ(serwery[0].HasloAdministratora.tekst(), serwery[1].HasloAdministratora.tekst());
}

TEST(frmObsluga, BezHaslaAdministratoraOknoSieZamyka) {
    Srodowisko s;
    s.stan.dostep.HasloAdministratora = "ADMIN";
    // Queued before the window is built, because the constructor itself asks for the password.
    s.dialogi.wpisz("zle");
    frmObsluga okno(s.stan, s.uslugi);
    EXPECT_TRUE(okno.odmowa());
    // The refusal happens inside the constructor, which still yields an object. `odmowa()` reports
    // it, and a later show() must leave the window hidden.
    okno.show();
    EXPECT_FALSE(okno.isVisible());
}

TEST(frmMagazyny, SiatkaEdycjaIZapis) {
    Srodowisko s;
    // The selected firm decides whose Magazyny folder is read and saved.
    s.stan.firma.SkrotFirmyWybranej = "DEMO";
    frmMagazyny okno(s.stan, s.uslugi);
    EXPECT_EQ(okno.windowTitle(), "Wykaz magazynów 2024r.");
    QTableWidget* siatka = Znajdz<QTableWidget>(okno, "MSFlexGrid2");
    ASSERT_EQ(siatka->rowCount(), 2);
    EXPECT_EQ(siatka->horizontalHeaderItem(4)->text(), "Ścieżka dostepu do zbioru i faktur");
    s.dialogi.wpisz("nowak");
    // The click asks for the new text, taken from the answer queued above, and the cell stores it
    // in capitals: "nowak" becomes "NOWAK".
    KliknijKomorke(okno, "MSFlexGrid2", 1, 3);
    EXPECT_EQ(siatka->item(1, 3)->text(), "NOWAK");
    Znajdz<QPushButton>(okno, "cmdDodaj")->click();
    ASSERT_EQ(siatka->rowCount(), 3);
    // The added row gets the next number, padded like the others: " 3".
    EXPECT_EQ(siatka->item(2, 0)->text(), " 3");
    Znajdz<QPushButton>(okno, "cmdZapiszZmiany")->click();
    const auto lista = CzytajMagazyny(s.folder.plik("DEMO\\Magazyny\\Magazyny.dat"));
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[1].Odpowiedzialny.tekst(), "NOWAK");
    // The firm's short name is filled in by the window: the fixture's line for this store held
    // only a number, a symbol and a town.
    EXPECT_EQ(lista[1].SkrotFirmy.tekst(), "DEMO");
    // The removal works on the current row, so the row is set first.
    siatka->setCurrentCell(0, 1);
    Znajdz<QPushButton>(okno, "cmdUsun")->click();
    ASSERT_EQ(siatka->rowCount(), 2);
    EXPECT_EQ(siatka->item(0, 1)->text(), "M1");
    // The remaining stores are numbered anew: M1 was " 2" and is now " 1". Only the grid is
    // checked, as `lista` was read before the removal.
    EXPECT_EQ(siatka->item(0, 0)->text(), " 1");
}

TEST(frmMojaFirma, WyborZaznaczaJedenKolorFirmy) {
    // A box ticked by hand and not saved gives way to the chosen firm's colour code: one box stays ticked.
    Srodowisko s;
    frmMojaFirma okno(s.stan, s.uslugi, s.glowne);
    Znajdz<QPushButton>(okno, "cmdNext")->click();
    ASSERT_TRUE(Znajdz<QCheckBox>(okno, "Check3")->isChecked());
    // click() acts like the user's own: ticking Check1 clears Check3 at once, so the window now
    // shows a colour that is not DRUGA's saved one.
    Znajdz<QCheckBox>(okno, "Check1")->click();
    ASSERT_FALSE(Znajdz<QCheckBox>(okno, "Check3")->isChecked());
    KliknijPrzycisk(okno, "cmdKoniecM");
    EXPECT_TRUE(Znajdz<QCheckBox>(okno, "Check3")->isChecked());
    EXPECT_FALSE(Znajdz<QCheckBox>(okno, "Check1")->isChecked());
}
