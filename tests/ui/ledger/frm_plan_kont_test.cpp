// The chart windows of the financial ledger: the editor and the register window, opened from the ledger's menu.
#include "core/common/app_state.h"
#include "support/ksiega_testowa.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/ledger/frm_fk.h"
#include "ui/ledger/frm_przeglad_planu_kont.h"
#include "ui/ledger/frm_wybor_planu_kont.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// The ledger's files for 05-03-2021 and a register with PlanW active; PlanW holds two accounts, the second off.
struct OknaPlanu : SrodowiskoOkien {
    // Every file is written before a window is opened: the tests open windows only once this
    // constructor has run, so they find the firm, the rates and the chart in place.
    OknaPlanu() : SrodowiskoOkien({.dataListy = "05-03-2021"}) {
        auto& p = stan.parametry;
        p.OkresZmianyUkladu = QStringLiteral("202002");
        p.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        p.WystawiajacyNazwisko = QStringLiteral("Kowalski");
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        ZapiszPlikiOtwarcia(folder, {});
        // The name carries the year and month of the list date: 05-03-2021 gives Fk2103. The file
        // exists but is empty.
        folder.zapiszBajty("FIRMA\\Fk\\Fk2103.dta", QByteArray());
        // Account 130 is the one switched off; the editor test relies on it standing second, in
        // grid row 1.
        folder.zapisz("FIRMA\\Fk\\PlanW.txt", konto(1, "100", "Kasa", "On") + konto(2, "130", "Rachunek bieżący", "Off"));
    }
    // Builds one chart line of 20 fields: the line number bare, the rest in quotes. Counted from
    // 0, field 4 is the name, field 7 the first of eight amounts and field 15 the On/Off mark, the
    // same positions the tests read as grid columns. The number goes in first; the three texts
    // then fill %2 to %4 in a single pass, so a percent sign inside a name would not be taken for
    // a place mark.
    static QString konto(int nr, const char* numer, const char* nazwa, const char* onOff) {
        return QStringLiteral("%1,\"1\",\"%2\",\"1\",\"%3\",\"Syntetyczne\",\"Jednostronne\",\"0,00\",\"0,00\",\"0,00\","
                              "\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"%4\",\"01-01-2021\",\"\",\"\",\"\"\n")
            .arg(nr)
            .arg(QString::fromUtf8(numer), QString::fromUtf8(nazwa), QString::fromUtf8(onOff));
    }
    // The cast type and the name must agree. A test that has saved a new chart closes this window
    // and calls here again, so that the grid is filled from the files as they are then.
    frmFK* fk() { return okna.otworz<frmFK>(QStringLiteral("frmFK")); }
    // The window a menu entry of the ledger window opens.
    template <class Okno>
    Okno* zMenuFK(const char* wpis, const char* nazwa) {
        QAction* a = WpisWMenu(*fk()->findChild<QMenuBar*>(), QString::fromLatin1(wpis));
        // EXPECT and not ASSERT, because a fatal gtest assertion returns void and this method
        // returns a pointer. A missing entry is reported here, then nullptr goes back and the
        // caller's ASSERT_NE ends the test.
        EXPECT_TRUE(a && a->isEnabled()) << wpis;
        if (!a) return nullptr;
        a->trigger();
        // Gives nullptr both when no window of that name is open and when the open one is of
        // another class.
        return qobject_cast<Okno*>(okna.otwarte(QString::fromLatin1(nazwa)));
    }
    // Shows the window and checks its layout. Each helper returns text that has to be empty, so on
    // failure the comparison prints what was found, with `nazwa` telling which view it was.
    void obejrzyj(QWidget* okno, const char* nazwa) {
        okno->show();
        // Showing and laying out a window can post further events, so several passes are made
        // before anything is measured.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(UcieteTeksty(okno), "") << nazwa;
        EXPECT_EQ(PozaEkranem(okno), "") << nazwa;
        EXPECT_EQ(BezNazwy(okno), "") << nazwa;
        EXPECT_EQ(UkryteWiersze(okno), "") << nazwa;
        // Pictures are saved only when the variable names a folder. The file is called after
        // `nazwa`, so two views of one window need different names, or the second would overwrite
        // the first.
        if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY_FK"); !folder.isEmpty())
            okno->grab().save(QDir(folder).filePath(QString::fromLatin1(nazwa) + ".png"));
    }
};
}  // namespace

TEST(frmPrzegladPlanuKont, ListaPanelIDopisanie) {
    OknaPlanu t;
    // The register has to be there before the window opens. Its sixth field, "1", marks PlanW as
    // active, and its seventh, "Własne", returns in Label2 behind the chart's name.
    t.folder.zapisz("FIRMA\\Fk\\ZbiorPlanow.txt",
                    "6,\"PlanW\",\"01-01-2021\",\"Nowak\",\"\",\"1\",\"Własne\",\"\"\n");
    auto* okno = t.zMenuFK<frmPrzegladPlanuKont>("mnuPrzegladPlanuKont", "frmPrzegladPlanuKont");
    ASSERT_NE(okno, nullptr);
    t.obejrzyj(okno, "frmPrzegladPlanuKont");
    EXPECT_EQ(okno->windowTitle(), "Przegląd planu kont FK dla firmy FIRMA");
    EXPECT_EQ(Znajdz<QLabel>(okno, "Label2")->text(), "Wg. wzoru PlanW Własne");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtRok")->text(), "2021");
    EXPECT_FALSE(Znajdz<QGroupBox>(okno, "Frame3")->isVisible());
    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid1");
    // This pointer is read again after the append and after the edit, so the window has to change
    // this model and not put another in its place.
    QAbstractItemModel* m = siatka->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->columnCount(), 16);
    EXPECT_EQ(m->headerData(7, Qt::Horizontal).toString(), "BO  WN");
    EXPECT_EQ(m->headerData(15, Qt::Horizontal).toString(), "OnOff");
    // Red marks just the OnOff cell of the account that is off: the same column in row 0 and the
    // neighbouring column in row 1 have no background of their own.
    EXPECT_EQ(m->index(1, 15).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(m->index(0, 15).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(m->index(1, 14).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(Znajdz<QComboBox>(okno, "cmbNrKonta")->count(), 2);

    // The panel for a new account, then appended: the file gets line 3 and the grid shows it.
    Znajdz<QPushButton>(okno, "cmdDodajKonto")->click();
    t.obejrzyj(okno, "frmPrzegladPlanuKont_panel");
    // The panel serves both adding and editing, and the visible button tells which: cmdDopiszKonto
    // here, cmdZmien once a chosen row is edited.
    EXPECT_TRUE(Znajdz<QPushButton>(okno, "cmdDopiszKonto")->isVisible());
    EXPECT_FALSE(Znajdz<QPushButton>(okno, "cmdZmien")->isVisible());
    Znajdz<QLineEdit>(okno, "txtGrupa")->setText(QStringLiteral("2"));
    // The number is not among the two in the list, so it is put in as free text of the editable
    // box.
    Znajdz<QComboBox>(okno, "cmbNrKonta")->setEditText(QStringLiteral("201"));
    Znajdz<QComboBox>(okno, "cmbNazwa")->setEditText(QStringLiteral("Odbiorcy"));
    Znajdz<QPushButton>(okno, "cmdDopiszKonto")->click();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(2, 4).data().toString(), "Odbiorcy");
    EXPECT_FALSE(Znajdz<QGroupBox>(okno, "Frame3")->isVisible());
    // Group, number and name come from the boxes. The test sets nothing else: the line number 3
    // follows the two accounts, the mark is On and the date is the list date.
    EXPECT_TRUE(t.folder.czytaj("FIRMA\\Fk\\PlanW.txt")
                    .endsWith("3,\"2\",\"201\",\"1\",\"Odbiorcy\",\"Analityczne\",\"Jednostronne\",\"0,00\",\"0,00\",\"0,00\","
                              "\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"On\",\"05-03-2021\",\"\",\"\",\"\"\r\n"));

    // Editing the chosen row fills the panel; "Zmień w siatce" puts it back into the grid only.
    KliknijKomorke(okno, "MSFlexGrid1", 0, 2);
    Znajdz<QPushButton>(okno, "cmdEdytujWybraneKonto")->click();
    EXPECT_EQ(Znajdz<QComboBox>(okno, "cmbNazwa")->currentText(), "Kasa");
    EXPECT_TRUE(Znajdz<QPushButton>(okno, "cmdZmien")->isVisible());
    Znajdz<QComboBox>(okno, "cmbNazwa")->setEditText(QStringLiteral("Kasa główna"));
    Znajdz<QPushButton>(okno, "cmdZmien")->click();
    EXPECT_EQ(m->index(0, 4).data().toString(), "Kasa główna");
    // The file must still hold the old name at this point; the change reaches it with
    // cmdZapiszZmiany below.
    EXPECT_FALSE(t.folder.czytaj("FIRMA\\Fk\\PlanW.txt").contains("Kasa główna"));
    Znajdz<QPushButton>(okno, "cmdZapiszZmiany")->click();
    EXPECT_TRUE(t.folder.czytaj("FIRMA\\Fk\\PlanW.txt").contains("\"Kasa główna\""));
    EXPECT_TRUE(t.dialogi.pokazano("Zmiany zapisane"));
    Znajdz<QPushButton>(okno, "cmdKoniec")->click();
    QApplication::processEvents();
    EXPECT_EQ(t.okna.otwarte(QStringLiteral("frmPrzegladPlanuKont")), nullptr);
}

TEST(frmWyborPlanuKont, OpcjePrzyWierszachZapisIEdycja) {
    OknaPlanu t;
    // The editor makes the default register; the register window then selects PlanW's option.
    t.okna.otworz(QStringLiteral("frmPrzegladPlanuKont"))->close();
    auto* okno = t.zMenuFK<frmWyborPlanuKont>("mnuWyborPlanuKont", "frmWyborPlanuKont");
    ASSERT_NE(okno, nullptr);
    t.obejrzyj(okno, "frmWyborPlanuKont");
    EXPECT_EQ(okno->windowTitle(), "Wybor Planu kont");
    EXPECT_TRUE(t.dialogi.komunikaty().isEmpty()) << t.dialogi.komunikaty().join(u'|').toStdString();
    auto* rejestr = Znajdz<QTableView>(okno, "MSFlexGrid1");
    ASSERT_EQ(rejestr->model()->rowCount(), 6);
    EXPECT_EQ(rejestr->model()->headerData(4, Qt::Horizontal).toString(), "Nazwisko administratora");
    // Column 5 is the active mark. PlanW stands in row 5, counted from 0, which is why the sixth
    // option is the one checked.
    EXPECT_EQ(rejestr->model()->index(5, 5).data().toString(), "1");
    EXPECT_TRUE(Znajdz<QRadioButton>(okno, "Option6")->isChecked());
    EXPECT_EQ(Znajdz<QLabel>(okno, "Label1")->text(), "Wybrano konto PlanW");
    EXPECT_EQ(Znajdz<QTableView>(okno, "MSFlexGrid2")->model()->rowCount(), 2);
    // Each option stands level with its register row.
    for (int k = 1; k <= 6; ++k) {
        // The joined name is a temporary that lives to the end of this statement, long enough for
        // the lookup.
        auto* o = Znajdz<QRadioButton>(okno, ("Option" + std::to_string(k)).c_str());
        // Button and grid have different parents, so both are turned into screen coordinates. The
        // cell's rectangle is relative to the viewport, not to the table with its header, hence
        // the viewport's own mapping. The range takes in the top edge and leaves out the bottom
        // one, so a centre on the border of two rows counts for the lower row alone.
        const int srodek = o->mapToGlobal(o->rect().center()).y();
        const QRect r = rejestr->visualRect(rejestr->model()->index(k - 1, 0));
        const int gora = rejestr->viewport()->mapToGlobal(r.topLeft()).y();
        EXPECT_GE(srodek, gora) << k;
        EXPECT_LT(srodek, gora + r.height()) << k;
    }

    // Option 2 picked (its chart filled from the template on OK) and saved; the ledger window then lists it.
    Znajdz<QRadioButton>(okno, "Option2")->click();
    EXPECT_EQ(Znajdz<QLabel>(okno, "Label1")->text(), "Wybrano konto PlanMF");
    EXPECT_EQ(Znajdz<QTableView>(okno, "MSFlexGrid2")->model()->rowCount(), 19);
    Znajdz<QPushButton>(okno, "cmdZapiszZmiany")->click();
    EXPECT_TRUE(t.dialogi.pokazano("Zmiany zapisano !!"));
    // Saving moves the mark from row 5 to row 1, so one chart stays active.
    EXPECT_EQ(rejestr->model()->index(1, 5).data().toString(), "1");
    EXPECT_EQ(rejestr->model()->index(5, 5).data().toString(), "0");
    // The ledger window opened earlier through the menu is closed first; the one opened next has
    // to show the 19 accounts of the saved chart.
    t.fk()->close();
    QApplication::processEvents();
    EXPECT_EQ(Znajdz<QTableView>(t.fk(), "MSFlexGrid1")->model()->rowCount(), 19);

    // "&Edycja kont" opens the editor on the active chart and closes the register window.
    Znajdz<QRadioButton>(okno, "Option6")->click();  // picked, not saved
    Znajdz<QPushButton>(okno, "cmdDoEdycjiKont")->click();
    QApplication::processEvents();
    EXPECT_EQ(t.okna.otwarte(QStringLiteral("frmWyborPlanuKont")), nullptr);
    auto* edytor = qobject_cast<frmPrzegladPlanuKont*>(t.okna.otwarte(QStringLiteral("frmPrzegladPlanuKont")));
    ASSERT_NE(edytor, nullptr);
    // The editor goes by the saved register, where PlanMF is active, and not by the unsaved pick
    // of Option6.
    EXPECT_EQ(Znajdz<QLabel>(edytor, "Label2")->text(), "Wg. wzoru PlanMF Mała firma");
}
