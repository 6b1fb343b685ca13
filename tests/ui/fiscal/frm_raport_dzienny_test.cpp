/*
 * Covers the daily sales report and, in the last test, the window of cancelled documents. Raport
 * writes a sample day under the date 05-03-2024, and frmRaportDzienny loads it on construction, so
 * the expected sums rest on that sample. Most tests build the window directly from the shared
 * state and services; one goes through the menu and checks the layout. Rola, Tlo and Napis read
 * the grid's model and the labels, whether or not the window is shown.
 */
#include "core/common/app_state.h"
#include "core/common/hasla.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/utarg_testowy.h"
#include "ui/books/frm_podglad_storno.h"
#include "ui/fiscal/frm_raport_dzienny.h"

#include <QBrush>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaUtargu;

QVariant Rola(frmRaportDzienny& o, int r, int k, int rola) { return o.model()->index(r, k).data(rola); }
// A cell with no background also yields a colour, the black of a default brush, so the absence of
// one is tested through Rola.
QColor Tlo(frmRaportDzienny& o, int r, int k) { return Rola(o, r, k, Qt::BackgroundRole).value<QBrush>().color(); }
QString Napis(frmRaportDzienny& o, const char* nazwa) { return Znajdz<QLabel>(o, nazwa)->text(); }

struct Raport : SrodowiskoUtargu {
    // The day file must exist before the window is constructed, so it is written here and not in
    // the tests.
    Raport() { zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy()); }
};
}  // namespace

TEST(frmRaportDzienny, SiatkaSumyIZaznaczenie) {
    Raport s;
    frmRaportDzienny o(s.stan, s.uslugi);
    // One heading row and six entries; entries therefore start at row 1.
    EXPECT_EQ(o.model()->rowCount(), 7);
    EXPECT_EQ(o.model()->columnCount(), 18);
    EXPECT_EQ(Rola(o, 0, K::Nazwa, Qt::DisplayRole).toString(), QStringLiteral("Nazwa towaru        "));
    EXPECT_TRUE(Rola(o, 0, K::WartoscBrutto, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(Rola(o, 0, K::NettoZakupu, Qt::FontRole).isValid());
    EXPECT_EQ(Tlo(o, 4, K::Nazwa), QColor(255, 0, 0));  // the loss row
    EXPECT_FALSE(Rola(o, 4, K::NrKol, Qt::BackgroundRole).isValid());
    EXPECT_EQ(Napis(o, "LbUtargDzienny"), QStringLiteral("27,38"));
    EXPECT_EQ(Napis(o, "lbRazemKasa"), QStringLiteral("70,38"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtDataUtargu")->text(), QStringLiteral("05-03-2024"));
    EXPECT_TRUE(o.windowTitle().endsWith(QStringLiteral("- raport dzienny sprzedaży 05-03-2024")));
    // The window is never shown here, so isVisible would be false for every widget in it. isHidden
    // tells which ones were hidden on purpose. The same names are checked again once the
    // administrator's password is accepted.
    for (const char* n : {"LbZyskD", "Label3", "lbKosztD", "Label6", "LbZyskN", "Label7", "CmdUsunPozycje"})
        EXPECT_TRUE(Znajdz<QWidget>(o, n)->isHidden()) << n;
    EXPECT_FALSE(Znajdz<QPushButton>(o, "cmdRaportMiesięczny")->isEnabled());

    KliknijKomorke(o, "MSFlexGrid3", 2, K::Nazwa);
    EXPECT_EQ(Tlo(o, 2, K::NrKol), QColor(255, 0, 0));
    ASSERT_EQ(o.model()->zaznaczone().size(), 1u);
    // Row 2 of the grid is Chleb; the selection hands over the entry itself, not its row number.
    EXPECT_EQ(o.model()->zaznaczone()[0].k[K::Nazwa], QStringLiteral("Chleb"));
}

TEST(frmRaportDzienny, PozycjeAdministratora) {
    Raport s;
    // The password is encoded without regard to case, so "szef" typed below must match "Szef". It
    // has to be in the state before cmdPokaz compares it.
    s.stan.dostep.HasloAdministratora = ZakodujHaslo(QStringLiteral("Szef"), Qt::CaseInsensitive);
    frmRaportDzienny o(s.stan, s.uslugi);
    Znajdz<QLineEdit>(o, "txtHaslo")->setText(QStringLiteral("szef"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtHaslo")->echoMode(), QLineEdit::Password);
    Znajdz<QPushButton>(o, "cmdPokaz")->click();
    for (const char* n : {"LbZyskD", "Label3", "lbKosztD", "Label6", "LbZyskN", "Label7", "CmdUsunPozycje"})
        EXPECT_FALSE(Znajdz<QWidget>(o, n)->isHidden()) << n;
    EXPECT_EQ(Napis(o, "LbZyskD"), QStringLiteral("1,18"));
    EXPECT_EQ(Napis(o, "lbKosztD"), QStringLiteral("100"));
    // Net profit is the day's profit less the cost: 1,18 - 100 = -98,82.
    EXPECT_EQ(Napis(o, "LbZyskN"), QStringLiteral("-98,82"));
}

TEST(frmRaportDzienny, EnterWPoluDatyPokazujeDzienKalendarza) {
    Raport s;
    // A second day with a single entry of 5, so its sums cannot be mistaken for those of the
    // sample day.
    s.zapiszDzien(QStringLiteral("04-03-2024"), LiniaTowaru(1, "A", "1", "1", "5", "1"));
    frmRaportDzienny o(s.stan, s.uslugi);
    auto* pole = Znajdz<QLineEdit>(o, "txtDataUtargu");
    auto* kalendarz = Znajdz<QCalendarWidget>(o, "MonthView1");
    EXPECT_TRUE(kalendarz->isHidden());
    // Typing in the date box opens the calendar; Enter closes it and loads the day.
    Klawisz(pole, Qt::Key_1, QStringLiteral("1"));
    EXPECT_FALSE(kalendarz->isHidden());
    kalendarz->setSelectedDate(QDate(2024, 3, 4));
    // setSelectedDate only moves the selection and does not emit the clicked signal, so the
    // handler is called directly.
    o.MonthView1_DateClick(QDate(2024, 3, 4));
    EXPECT_EQ(pole->text(), QStringLiteral("04-03-2024"));
    Klawisz(pole, Qt::Key_Return);
    EXPECT_TRUE(kalendarz->isHidden());
    // The date in the box alone changes nothing; the day counts as loaded only when dzien, the
    // rows and the sum follow.
    EXPECT_EQ(o.okno().dzien, QStringLiteral("04-03-2024"));
    EXPECT_EQ(o.model()->rowCount(), 2);
    EXPECT_EQ(Napis(o, "lbRazemKasa"), QStringLiteral("5,00"));
}

TEST(frmRaportDzienny, WpisRecznyZPol) {
    Raport s;
    frmRaportDzienny o(s.stan, s.uslugi);
    auto* opis = Znajdz<QComboBox>(o, "cmbWpisNazwy");
    EXPECT_EQ(opis->count(), 9);
    opis->setEditText(QStringLiteral("Odbior gotówki "));
    // The amount is typed with a point and must be read as -150,50: 70,38 - 150,50 = -80,12.
    Znajdz<QLineEdit>(o, "txtKwotaWpisu")->setText(QStringLiteral("-150.5"));
    Znajdz<QPushButton>(o, "CmdWpiszZmiany")->click();
    EXPECT_EQ(Napis(o, "lbRazemKasa"), QStringLiteral("-80,12"));
    // The seven rows of the sample day plus the new entry. Both boxes are emptied so that a second
    // press cannot enter the same amount again.
    EXPECT_EQ(o.model()->rowCount(), 8);
    EXPECT_TRUE(opis->currentText().isEmpty());
    EXPECT_TRUE(Znajdz<QLineEdit>(o, "txtKwotaWpisu")->text().isEmpty());
}

TEST(frmRaportDzienny, OtwieranyZMenu) {
    SrodowiskoOkien s({.dataListy = QStringLiteral("05-03-2024")});
    s.folder.zapisz(QStringLiteral("FIRMA\\utarg\\UD05-03-2024.dta"), DzienWzorcowy());
    // The menu has to exist before wpis can look up its entry.
    s.zbudujMenu();
    ASSERT_TRUE(s.wpis(QStringLiteral("RaportDzienny"))->isEnabled());
    QWidget* w = s.zMenu(QStringLiteral("RaportDzienny"), QStringLiteral("frmRaportDzienny"));
    ASSERT_NE(w, nullptr);
    // The layout checks below hold for this size; a smaller window could cut texts.
    w->resize(1000, 600);
    // TORVAN_ZRZUT_RAPORTU names a PNG file for a look at the window.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_RAPORTU"); !plik.isEmpty()) w->grab().save(plik);
    EXPECT_EQ(UcieteTeksty(w), "");
    EXPECT_EQ(PozaEkranem(w), "");
    EXPECT_EQ(UkryteWiersze(w), "");
    EXPECT_EQ(BezNazwy(w), "");
}

TEST(frmPodgladStorno, JednaKlasaDwaWykazy) {
    SrodowiskoUtargu s(QStringLiteral("15-03-2024"));
    s.stan.parametry.UlamekVatA = 0.23f;
    // The file name carries year and month, 2403 for 15-03-2024. The repeated empty fields keep
    // the values in their positions: of 44 fields, 123 is the 17th and the U the 30th.
    s.folder.zapisz(QStringLiteral("F\\ksiega\\ksie2403.dta"),
                    QStringLiteral("1,\"03\",\"FV/1\",\"Kowalski\"") + QStringLiteral(",\"\"").repeated(2) +
                        QStringLiteral(",\"100\",\"0\"") + QStringLiteral(",\"\"").repeated(8) +
                        QStringLiteral(",\"123\",\"\",\"\",\"\",\"\",\"100\"") + QStringLiteral(",\"\"").repeated(7) +
                        QStringLiteral(",\"U\"") + QStringLiteral(",\"\"").repeated(14) + u'\n');
    s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    // One class serves both lists, and the kind passed here decides the title, the headings and
    // the print button.
    frmPodgladStorno u(s.stan, s.uslugi, RodzajWykazuStorno::RachunkiUproszczone);
    EXPECT_EQ(u.objectName(), QStringLiteral("frmPodgladStorno"));
    EXPECT_EQ(u.windowTitle(), QStringLiteral("Podgląd strono "));
    auto* siatka = Znajdz<QTableWidget>(u, "MSFlexGrid1");
    // Headings, the one matching document and the total. Here the headings are an ordinary row 0
    // of the table.
    ASSERT_EQ(siatka->rowCount(), 3);
    EXPECT_EQ(siatka->item(0, 7)->text(), QStringLiteral("Nip klienta"));
    EXPECT_EQ(siatka->item(1, 6)->text(), QStringLiteral("123,00"));
    EXPECT_EQ(siatka->item(2, 0)->text(), QStringLiteral("Razem"));
    EXPECT_EQ(siatka->item(2, 7)->background().color(), QColor(0, 255, 0));
    EXPECT_NE(Znajdz<QPushButton>(u, "cmdDrukStornoRU"), nullptr);

    frmPodgladStorno p(s.stan, s.uslugi, RodzajWykazuStorno::FakturyP);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Podgląd strono FakturP "));
    EXPECT_EQ(Znajdz<QTableWidget>(p, "MSFlexGrid1")->rowCount(), 1);  // no P0 invoice: the headings alone
    // The heading ends with a blank in this list and without one in the other.
    EXPECT_EQ(Znajdz<QTableWidget>(p, "MSFlexGrid1")->item(0, 7)->text(), QStringLiteral("Nip klienta "));
    EXPECT_NE(Znajdz<QPushButton>(p, "cmdDrukStornoFakturP"), nullptr);

    // With no port set, the window still opens, but its grid has no columns.
    s.stan.wlasna.PortKasyFiskalnej.clear();
    frmPodgladStorno bez(s.stan, s.uslugi, RodzajWykazuStorno::RachunkiUproszczone);
    EXPECT_EQ(Znajdz<QTableWidget>(bez, "MSFlexGrid1")->columnCount(), 0);
    // This window was built while the port was set, so its grid is still filled and worth
    // measuring.
    u.resize(960, 300);
    u.show();
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_STORNO"); !plik.isEmpty()) u.grab().save(plik);
    EXPECT_EQ(UcieteTeksty(&u), "");
    EXPECT_EQ(PozaEkranem(&u), "");
    EXPECT_EQ(UkryteWiersze(&u), "");
}
