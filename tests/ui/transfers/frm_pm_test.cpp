/*
 * Follows incoming warehouse transfers through their files: a .mmm in DoPrzyjecia becomes a .pmm,
 * and unpacking leaves a .pmr and adds the goods to Towary.dta. The first test walks this path by
 * clicks in frmPM, whose two lists show the stage a file has reached. The others put .pmr files in
 * place and check the register built from them. OknaPM supplies the firm, and the documents are
 * written before the window that lists them opens.
 */
#include "core/common/app_state.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/transfers/frm_pm.h"
#include "ui/transfers/frm_zestawienie_pm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// One header record and one goods record, both ending in CRLF. The header's warehouse fields
// reappear in the title of frmPM, and the goods fields feed the goods record made by unpacking.
// With the price of 12,3, a quantity of 3 is worth 36,9.
QString Dokument(const QString& nr, const QString& ilosc) {
    return "\"" + nr + "\",\"B\",\"Nowak Jan\",\" 2\",\"Kraków\",\"15-03-2024\",,\r\n"
           "\"SÓL KAMIENNA\",\"10\",\"" + ilosc + "\",\"0\",\"23\",\"0\",\"szt\",\"8\",\"\",\"12,3\",\"01-02-2024\",\"9,84\",\"\","
           "\"15-03-2024\",\"FV 7/2024\",\"K1\",\"HURT\",\"5\",\"SPOZYWCZE    01\"\r\n";
}

// Firm G, warehouse B of A, B, C; one goods record.
struct OknaPM : SrodowiskoOkien {
    OknaPM() : SrodowiskoOkien({.firma = QStringLiteral("GRAND"), .dataListy = QStringLiteral("20-03-2024")}) {
        // The own warehouse decides which incoming files are listed, by the second letter of the
        // pair in the name: AB is taken and AC is left out. It is set here, before any window
        // opens.
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        folder.zapisz("GRAND\\Magazyny\\Magazyny.dat",
                      "\" 1\",\"A\",\"Warszawa\",\"Kowalski Adam\",\"C:\\A\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\n"
                      "\" 2\",\"B\",\"Kraków\",\"Nowak Jan\",\"C:\\B\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\n"
                      "\" 3\",\"C\",\"Kielce\",\"Zając Ewa\",\"C:\\C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\n");
        // The one record has number 1, so goods unpacked later under a new name get number 2.
        folder.zapisz("GRAND\\bazy\\Towary.dta",
                      "1,\"T1\",\"D\",\"1,00\",\"23\",\"1,00\",\"1,23\",\"szt\",\"\",\"OGÓLNA\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    }
};
}  // namespace

TEST(frmPM, PrzeniesienieIRozpakowanie) {
    OknaPM s;
    s.folder.zapisz("GRAND\\Internet\\Przeniesienia\\DoPrzyjecia\\MMFAB240300012.mmm", Dokument("00012", "2"));
    s.folder.zapisz("GRAND\\Internet\\Przeniesienia\\DoPrzyjecia\\MMFAC240300013.mmm", Dokument("00013", "2"));  // not for B
    QAction* a = s.wpis(QStringLiteral("mnuPM"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    auto* o = qobject_cast<frmPM*>(s.zMenu("mnuPM", "frmPM"));
    ASSERT_NE(o, nullptr);
    auto* mm = Znajdz<QListWidget>(o, "flstMM");
    ASSERT_EQ(mm->count(), 1);
    EXPECT_EQ(mm->item(0)->text(), "MMFAB240300012.mmm");
    KliknijWpis(Znajdz<QListWidget>(o, "flstMM"), QStringLiteral("MMFAB240300012.mmm"));
    EXPECT_EQ(o->windowTitle(), "GRAND Przyjęcie Magazynowe z magazynu  2.B Nowak Jan Kraków");
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid1")->model()->rowCount(), 1);
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_PM"); !plik.isEmpty()) o->grab().save(plik);
    // The receipt keeps the warehouse letters, date digits and number of the transfer and changes
    // the prefix and extension: MMFAB240300012.mmm becomes PGAB240300012.pmm.
    KliknijPrzycisk(o, "cmdPlikDoPM");
    EXPECT_EQ(mm->count(), 0);
    auto* pm = Znajdz<QListWidget>(o, "flstPM");
    ASSERT_EQ(pm->count(), 1);
    EXPECT_EQ(pm->item(0)->text(), "PGAB240300012.pmm");
    // Converting the file does not select the result, so printing waits for the click on the new
    // entry.
    EXPECT_FALSE(Znajdz<QWidget>(o, "cmdDrukujPM")->isVisibleTo(o));
    KliknijWpis(Znajdz<QListWidget>(o, "flstPM"), QStringLiteral("PGAB240300012.pmm"));
    EXPECT_TRUE(Znajdz<QWidget>(o, "cmdDrukujPM")->isVisibleTo(o));
    KliknijPrzycisk(o, "cmdDrukujPM");
    EXPECT_EQ(s.wydruk.zadania, 1);
    EXPECT_EQ(UcieteTeksty(o), "");
    KliknijPrzycisk(o, "cmdRozpakuj");
    EXPECT_EQ(pm->count(), 0);
    EXPECT_TRUE(QFile::exists(s.folder.plik("GRAND\\PM\\PGAB240300012.pmr").pelna()));
    // The name, HURT, 8 and 23 come over from the goods line as they stand; the quantity 2 is
    // written as 2,00.
    EXPECT_TRUE(s.folder.czytaj("GRAND\\bazy\\Towary.dta").contains("2,\"SÓL KAMIENNA\",\"HURT\",\"8\",\"23\",\"2,00\""));
}

TEST(frmZestawieniePM, ListaPoZaladowaniuIPokazZmian) {
    OknaPM s;
    s.folder.zapisz("GRAND\\PM\\PGAB240300007.pmr", Dokument("00007", "1"));
    // The mixed-case extension must be found as well, and warehouse C places this file name after
    // both of the others.
    s.folder.zapisz("GRAND\\PM\\PGCB240300060.Pmr", Dokument("00060", "2"));
    s.folder.zapisz("GRAND\\PM\\PGAB240300120.pmr", Dokument("00120", "3"));
    QAction* a = s.wpis(QStringLiteral("ZestawieniePM"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    auto* o = qobject_cast<frmZestawieniePM*>(s.zMenu("ZestawieniePM", "frmZestawieniePM"));
    ASSERT_NE(o, nullptr);
    const auto numery = [&] {
        QStringList n;
        for (const auto& w : o->zestawienie().wiersze) n << w.komorki.value(0);
        return n;
    };
    // Order by number: file names would give 7, 120, 60, and the numbers compared as text 120, 60,
    // 7.
    EXPECT_EQ(numery(), (QStringList{" 7", " 60", " 120"}));
    KliknijPrzycisk(o, "cmdPokazZmiany");
    EXPECT_EQ(numery(), (QStringList{" 7", " 60", " 120"}));
    // Row 2 counted from zero is number 120, whose quantity of 3 at 12,3 makes the 36,9 below.
    KliknijKomorke(o, "MSFlexGrid12", 2, 1);
    EXPECT_EQ(o->linie().size(), 1u);
    EXPECT_EQ(Znajdz<QLabel>(o, "LbWartoscBrSprz")->text(), "36,9");
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_ZESTAWIENIE_PM"); !plik.isEmpty()) o->grab().save(plik);
}

// "&Pokaż zmiany" and "&Tylko wybrany magazyn" leave the register an eleventh column, without a heading
// and empty; the load shows the register's ten.
TEST(frmZestawieniePM, PrzyciskiListyDokladajaPustaKolumne) {
    OknaPM s;
    s.folder.zapisz("GRAND\\PM\\PGAB240300007.pmr", Dokument("00007", "1"));
    s.folder.zapisz("GRAND\\PM\\PGCB240300008.pmr", Dokument("00008", "2"));
    auto* o = qobject_cast<frmZestawieniePM*>(s.zMenu("ZestawieniePM", "frmZestawieniePM"));
    ASSERT_NE(o, nullptr);
    o->show();
    QApplication::processEvents();
    const QAbstractItemModel* m = Znajdz<QTableView>(o, "MSFlexGrid12")->model();
    EXPECT_EQ(m->columnCount(), 10);
    // ASSERT leaves the lambda and not the test, so after a wrong column count the steps behind
    // the call still run. The text in po tells which button the failure belongs to.
    const auto jedenastaPusta = [&](const char* po) {
        ASSERT_EQ(m->columnCount(), 11) << po;
        EXPECT_EQ(m->headerData(10, Qt::Horizontal).toString(), QString()) << po;
        EXPECT_EQ(m->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Wartość Brutto")) << po;
        for (int w = 0; w < m->rowCount(); ++w) EXPECT_EQ(m->index(w, 10).data().toString(), QString()) << po;
    };
    KliknijPrzycisk(o, "cmdPokazZmiany");
    EXPECT_EQ(m->rowCount(), 2);
    jedenastaPusta("Pokaż zmiany");
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    ZrzutEkranu(QStringLiteral("frmZestawieniePM_pokaz_zmiany"));
    auto* magazyny = Znajdz<QComboBox>(o, "cmbMagazyny");
    WybierzZListy(magazyny, magazyny->itemText(0));
    KliknijPrzycisk(o, "cmdTylkoWybrane");
    EXPECT_EQ(m->rowCount(), 1);  // the PM of warehouse A
    jedenastaPusta("Tylko wybrany magazyn");
}
