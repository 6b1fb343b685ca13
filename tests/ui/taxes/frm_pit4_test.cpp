/*
 * Checks the PIT-4 form and the yearly payment sheet opened from the PIT-5 window. The PIT-4 tests
 * go from payroll files through the computation, saving and loading to the printed pages; the
 * sheet tests edit a month, save it and carry the sums back to PIT-5. The environment is prepared
 * before the menu is built and the windows are opened from that menu. The sheet keeps the year it
 * was opened for, while the PIT-5 window can change its year or close, so saving and exporting are
 * tested in both situations. The printing tests read the pages back from a test printer.
 */
#include "core/common/app_state.h"
#include "core/taxes/pit5.h"
#include "support/pit5_testowe.h"
#include "support/place_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/taxes/frm_arkusz_wplat.h"
#include "ui/taxes/frm_pit4.h"
#include "ui/taxes/frm_pit5.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
struct SrodowiskoPIT4 : SrodowiskoOkien {
    SrodowiskoPIT4() : SrodowiskoOkien({.dataListy = "15-04-2024"}) {
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Żółw");
        // The chosen firm is made the same as the program's own firm, so the files are looked for
        // under FIRMA.
        stan.firma.SkrotFirmyWybranej = stan.firma.SkrotFirmy;
        // The last part of the path has to match the directory name passed to ZapiszListePlac and
        // ZapiszKartePlac.
        stan.parametry.SciezkaPlac = folder.sciezka() + QStringLiteral("/Lurvek");
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Pit4"));
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Pit5"));
        ZapiszUstawieniaPIT5(folder);
        // The menu is built again last, when the state, the directories and the PIT-5 settings are
        // in place.
        zbudujMenu();
    }
};
QLineEdit* Pole(QWidget* o, const char* nazwa) { return Znajdz<QLineEdit>(o, nazwa); }
// Reads line edits only; a label such as Label30 has to be fetched with Znajdz<QLabel>.
QString Tekst(QWidget* o, const char* nazwa) { return Pole(o, nazwa)->text(); }
}  // namespace

TEST(frmPit4, PobierzWyliczZapiszIWczytaj) {
    SrodowiskoPIT4 s;
    ASSERT_TRUE(s.wpis(QStringLiteral("mnuPit4"))->isEnabled());
    auto* o = qobject_cast<frmPit4*>(s.zMenu(QStringLiteral("mnuPit4"), QStringLiteral("frmPit4")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral(" PIT4 Sklep Żółw"));
    // TORVAN_ZRZUT_PIT4 names a PNG file for a look at the window.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_PIT4"); !plik.isEmpty()) o->grab().save(plik);
    // The month before the list date: 15-04-2024 gives 03.
    EXPECT_EQ(Tekst(o, "txtMM"), QStringLiteral("03"));
    // The payroll is written after the form has opened, so the values below can only come from the
    // button's own reading. The card is for 2403, March 2024, the month shown in the form.
    ZapiszListePlac(s.folder, QStringLiteral("Lurvek"), QStringLiteral("FIRMA"), {"A1"});
    ZapiszKartePlac(s.folder, QStringLiteral("Lurvek"), QStringLiteral("FIRMA"), QStringLiteral("A1"),
                    QStringLiteral("2403"), {WpisPracownika("100,5", "1000")});
    Kliknij(Znajdz<QPushButton>(o, "CmdPobierzPIT4"));
    EXPECT_EQ(Tekst(o, "TxtIlosc1"), QStringLiteral("1"));
    EXPECT_EQ(Tekst(o, "txtZaliczka1"), QStringLiteral("100,5"));
    Pole(o, "txtKwotaPotracenia")->setText(QStringLiteral("0,5"));
    Kliknij(Znajdz<QPushButton>(o, "cmdWylicz"));
    // Computed texts are compared exactly: this box has a leading blank and a decimal point, while
    // the typed and loaded boxes use a comma. The amount due is 100,5 - 0,5 = 100.
    EXPECT_EQ(Tekst(o, "txtKwotaPobranegoPod"), QStringLiteral(" 100.5"));
    EXPECT_EQ(Tekst(o, "txtKwotaDoWplaty"), QStringLiteral("100"));
    Kliknij(Znajdz<QPushButton>(o, "cmdZapiszPit4"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label30")->text(), QStringLiteral("Zapisane ! "));
    // Saving rewrites the box with a leading blank, and loading the file below gives it back
    // without one.
    EXPECT_EQ(Tekst(o, "txtKwotaDoWplaty"), QStringLiteral(" 100"));
    // Emptied first, so that finding 100,5 again proves it was read from the file.
    Pole(o, "txtZaliczka1")->setText(QString());
    Kliknij(Znajdz<QPushButton>(o, "CmdZeZbioru"));
    EXPECT_EQ(Tekst(o, "txtZaliczka1"), QStringLiteral("100,5"));
    EXPECT_EQ(Tekst(o, "txtKwotaDoWplaty"), QStringLiteral("100"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join(u'|').toStdString();

    // The month box: a full box sends the key on to the year box; Enter moves there too.
    Pole(o, "txtRRRR")->clear();
    Pole(o, "txtMM")->setFocus();
    // The month box already holds 03, so the key must leave it as it is. The year box was cleared
    // before, which makes the passed-on 2 its whole text.
    Klawisz(Pole(o, "txtMM"), Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(Tekst(o, "txtMM"), QStringLiteral("03"));
    EXPECT_EQ(Tekst(o, "txtRRRR"), QStringLiteral("2"));
    // txtSumaWyplat1 losing the focus.
    Pole(o, "txtSumaWyplat1")->setText(QStringLiteral("12,5"));
    // The event is sent straight to the box, so the check does not depend on which window is
    // active. Leaving the box pads the amount to four whole digits and two decimals: 12,5 becomes
    // 0012,50.
    QFocusEvent wyjscie(QEvent::FocusOut);
    QApplication::sendEvent(Pole(o, "txtSumaWyplat1"), &wyjscie);
    EXPECT_EQ(Tekst(o, "txtSumaWyplat1"), QStringLiteral("0012,50"));
}

TEST(frmArkuszWplat, OtwieraRokPIT5ZmieniaZapisujeIEksportuje) {
    SrodowiskoPIT4 s;
    auto* p = qobject_cast<frmPIT5*>(s.zMenu(QStringLiteral("Pit5"), QStringLiteral("frmPIT5")));
    ASSERT_NE(p, nullptr);
    // Set before the button is pressed, because the sheet takes its year from this box when it
    // opens.
    Pole(p, "txtROK")->setText(QStringLiteral("2023"));
    Kliknij(Znajdz<QPushButton>(p, "cmdArkuszWpłatZusIPodatków"));
    auto* a = qobject_cast<frmArkuszWplat*>(s.okna.otwarte(QStringLiteral("frmArkuszWplat")));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Arkusz wpłat za rok 2023"));
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_ARKUSZ"); !plik.isEmpty()) a->grab().save(plik);
    auto* siatka = Znajdz<QTableView>(a, "MSFlexGrid1");
    // Twelve months and the total in the last row, index 12.
    ASSERT_EQ(siatka->model()->rowCount(), 13);
    EXPECT_EQ(siatka->model()->index(12, 0).data().toString(), QStringLiteral("Razem "));
    EXPECT_EQ(siatka->model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));

    // A click on month 2, column 5 asks for the value; the grid keeps the clicked cell.
    s.dialogi.wpisz(QStringLiteral("150"));
    const QModelIndex komorka = siatka->model()->index(1, 5);
    KliknijKomorke(siatka, komorka.row(), komorka.column());
    EXPECT_EQ(siatka->model()->index(1, 5).data().toString(), QStringLiteral("150"));
    EXPECT_EQ(siatka->currentIndex(), komorka);
    // The PIT-5 window moves to 2024 before the save: the sheet of 2023 is written.
    Pole(p, "txtROK")->setText(QStringLiteral("2024"));
    Kliknij(Znajdz<QPushButton>(a, "cmdZapiszZmiany"));
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA2023.dta")).split(QStringLiteral("\r\n"))[1],
              QStringLiteral("2,0,0,0,150,0,0,,,,,"));
    // The export to a window of another year is refused and the sheet stays.
    Kliknij(Znajdz<QPushButton>(a, "cmdExportDoPIT"));
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmArkuszWplat")), nullptr);
    // With both windows on 2023 the same export is accepted. The message log is cleared so that it
    // holds only the answer to this second attempt.
    Pole(p, "txtROK")->setText(QStringLiteral("2023"));
    s.dialogi.wyczysc();
    Kliknij(Znajdz<QPushButton>(a, "cmdExportDoPIT"));
    QApplication::processEvents();
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Przeniesiono - wylicz i zapisz "});
    // The single 150 typed for February is the whole sum of its column.
    EXPECT_EQ(Tekst(p, "txtSumaZaliczek"), QStringLiteral("150"));
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmArkuszWplat")), nullptr);
}

TEST(frmArkuszWplat, ZamknieteOknoPIT5ZostawiaRokIMiesiacWczytany) {
    SrodowiskoPIT4 s;
    auto* p = qobject_cast<frmPIT5*>(s.zMenu(QStringLiteral("Pit5"), QStringLiteral("frmPIT5")));
    ASSERT_NE(p, nullptr);
    // No year is typed here, so the sheet opens for 2024, the year of the list date.
    Kliknij(Znajdz<QPushButton>(p, "cmdArkuszWpłatZusIPodatków"));
    auto* a = qobject_cast<frmArkuszWplat*>(s.okna.otwarte(QStringLiteral("frmArkuszWplat")));
    ASSERT_NE(a, nullptr);
    p->close();
    QApplication::processEvents();
    // Written only after the PIT-5 window has closed, so the import has to rely on the year and
    // month the sheet already knows. The file has 60 + 3 + 31 = 94 lines, with 1200 on the 61st.
    s.folder.zapisz(QStringLiteral("FIRMA\\VAT7\\VATR032024.dta"), QString(QStringLiteral("\"\"\n")).repeated(60) +
                                                                     QStringLiteral("\"1200\"\n\"\"\n\"0\"\n") +
                                                                     QString(QStringLiteral("\"\"\n")).repeated(31));
    Kliknij(Znajdz<QPushButton>(a, "cmdImportVAT7"));
    // The sheet counts months from 1, so March is row 3 here, while in the grid's model it would
    // be row 2.
    EXPECT_EQ(a->arkusz().komorka(3, 7), QStringLiteral("1200"));
    Kliknij(Znajdz<QPushButton>(a, "cmdZapiszZmiany"));
    // The line break in front ties the match to the start of the March line, with 1200 as its
    // seventh field.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA2024.dta")).contains(QStringLiteral("\r\n3,0,0,0,0,0,1200,")));
    s.dialogi.wyczysc();
    Kliknij(Znajdz<QPushButton>(a, "cmdExportDoPIT"));
    // With no PIT-5 window to receive the sums, the export ends in one message and the sheet stays
    // open.
    EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmArkuszWplat")), nullptr);
}

namespace {
// The amount as the form prints it: its thousands grouped by the hard blank.
QString NaFormularzu(const char* t) { return QString::fromUtf8(t).replace(u' ', QChar(0x00A0)); }

// Each box typed as a person types it.
void Wpisz(QWidget* o, const std::vector<std::pair<const char*, const char*>>& pola) {
    for (const auto& [nazwa, tekst] : pola) WpiszWPole(Pole(o, nazwa), QString::fromUtf8(tekst));
}

// The lines of a page that print something.
QStringList Zapisane(const DrukarkaTestowa& d, int dokument) {
    QStringList l;
    for (const QString& t : d.linieStrony(1, dokument))
        if (!t.trimmed().isEmpty()) l << t;
    return l;
}
}  // namespace

// The widest amounts the boxes of page 2 hold, 99 999,99, each printed whole at its column, on a printer
// that prints to the sheet's edges (a PDF file) and on one that keeps a sixth of an inch from them.
TEST(frmPit4, DrukujNajszerszeKwotyCale) {
    const struct {
        const char* opis;
        double marginesMm;
        std::vector<std::pair<const char*, const char*>> pola;
        // Boxes that print nothing have no entry. The first case gives boxes 44 to 49 and then 51
        // and 53, which follow from the advance in row 1. In the second, box 53 is 99 999,99 - 99
        // 999,99 and is printed as 0,00, not left blank.
        QStringList strona2;  // the box lines of page 2 in their order 44, 45, 47, 46, 48 to 53
    } przypadki[] = {
        {"boxes 44 to 49 and row 1", 0,
         {{"TxtKwotaZaliczek", "99999,99"}, {"txtKwotadoPobrania", "99999,99"}, {"txtKwotaDodatkowo", "99999,99"},
          {"txtZaliczenieNadplaty", "99999,99"}, {"txtZwrotGotowki", "99999,99"}, {"txtKwotaNaPfron", "99999,99"},
          {"TxtIlosc1", "999"}, {"txtSumaWyplat1", "9999999,99"}, {"txtZaliczka1", "99999,99"}},
         {QString(69, u' ') + NaFormularzu("99 999,99"), QString(69, u' ') + NaFormularzu("99 999,99"),
          QString(69, u' ') + NaFormularzu("99 999,99"), QString(69, u' ') + NaFormularzu("99 999,99"),
          QString(70, u' ') + NaFormularzu("99 999,99"), QString(70, u' ') + NaFormularzu("99 999,99"),
          QString(69, u' ') + NaFormularzu("99 999,99"), QString(68, u' ') + NaFormularzu("99 999,99")}},
        {"boxes 50 and 52", 0,
         {{"txtKwotaZaliczeK13", "99999,99"}, {"txtKwotaPotracenia", "99999,99"}},
         {QString(68, u' ') + NaFormularzu("99 999,99"), QString(69, u' ') + NaFormularzu("99 999,99"),
          QString(68, u' ') + NaFormularzu("99 999,99"), QString(68, u' ') + QStringLiteral("0,00")}},
    };
    // 4.23 mm is the sixth of an inch: 25.4 / 6. Both cases run at both margins and must give the
    // same lines.
    for (double margines : {0.0, 4.23}) {
        for (const auto& p : przypadki) {
            SrodowiskoPIT4 s;
            s.wydruk.marginesUrzadzeniaMm = margines;
            auto* o = qobject_cast<frmPit4*>(s.zMenu(QStringLiteral("mnuPit4"), QStringLiteral("frmPit4")));
            ASSERT_NE(o, nullptr);
            Wpisz(o, p.pola);
            KliknijPrzycisk(o, "CmdDrukujPIT4");
            const std::string opis = std::string(p.opis) + (margines > 0 ? ", 4.23 mm" : ", to the edges");
            // Both readiness questions come before the first page is printed, and the question
            // about changing the page comes between the two.
            EXPECT_EQ(s.dialogi.komunikaty(),
                      (QStringList{QStringLiteral("Upewnij się czy drukarka jest gotowa!"),
                                   QStringLiteral("Upewnij się czy drukarka jest gotowa!"),
                                   QStringLiteral("Czy zmieniłes stronę Pit4!")}))
                << opis;
            EXPECT_EQ(s.wydruk.zadania, 2) << opis;
            EXPECT_TRUE(s.wydruk.Przyjety()) << opis;
            // The printer collects the texts that did not fit, so an empty list says that no
            // amount was cut.
            EXPECT_EQ(s.wydruk.zaSzerokie, QStringList{}) << opis;
            EXPECT_EQ(Zapisane(s.wydruk, 1), p.strona2) << opis;
        }
    }
    // Row 1 on page 1: the count, the sum paid and the advance in their columns, the total of the advances.
    SrodowiskoPIT4 s;
    auto* o = qobject_cast<frmPit4*>(s.zMenu(QStringLiteral("mnuPit4"), QStringLiteral("frmPit4")));
    ASSERT_NE(o, nullptr);
    Wpisz(o, przypadki[0].pola);
    KliknijPrzycisk(o, "CmdDrukujPIT4");
    const QStringList strona1 = Zapisane(s.wydruk, 0);
    // Page 1 prints the amounts without grouping the thousands, so NaFormularzu is not used. The
    // count starts at column 40, the sum at 49 and the advance at 67.
    EXPECT_TRUE(strona1.contains(QString(40, u' ') + QStringLiteral("999      9999999,99        99999,99")))
        << strona1.join(u'\n').toStdString();
    // value gives an empty string when nothing was printed, so the check fails without reading
    // outside the list.
    EXPECT_EQ(strona1.value(strona1.size() - 1), QString(67, u' ') + QStringLiteral(" 99999,99"));
}

// A wider amount that the form cannot hold whole is said before anything is printed; the boxes show the
// computation as the printout's preparation left it.
TEST(frmPit4, DrukujZaSzerokaKwoteNieDrukuje) {
    // The limit depends on the margin: 999 999,99 is already too wide at 4.23 mm, while the cases
    // at the sheet's edges need ten million or more. Boxes 48 and 49 do not enter box 53, which
    // stays 0; box 50 passes through 51 into 53, shown there with a leading blank, a decimal point
    // and no grouping.
    const struct {
        const char* opis;
        double marginesMm;
        const char* pole;
        const char* tekst;
        const char* liczba;      // as the message names it
        const char* pole53;      // box 53 after the preparation
    } przypadki[] = {
        {"box 49 of ten million", 0, "txtKwotaNaPfron", "10000000", "10 000 000,00", " 0"},
        {"box 50 of a milliard, and so boxes 51 and 53", 0, "txtKwotaZaliczeK13", "1000000000", "1 000 000 000,00",
         " 1000000000"},
        {"box 48 of a million less a grosz, 4.23 mm from the edges", 4.23, "txtZwrotGotowki", "999999,99", "999 999,99",
         " 0"},
        {"box 50 of 1 234 567,89, and so boxes 51 and 53, 4.23 mm from the edges", 4.23, "txtKwotaZaliczeK13",
         "1234567,89", "1 234 567,89", " 1234567.89"},
    };
    for (const auto& p : przypadki) {
        SrodowiskoPIT4 s;
        s.wydruk.marginesUrzadzeniaMm = p.marginesMm;
        auto* o = qobject_cast<frmPit4*>(s.zMenu(QStringLiteral("mnuPit4"), QStringLiteral("frmPit4")));
        ASSERT_NE(o, nullptr);
        Wpisz(o, {{p.pole, p.tekst}});
        KliknijPrzycisk(o, "CmdDrukujPIT4");
        // txtKwotaZaliczeK13 occurs at both margins, so taking the picture only at margin 0 keeps
        // one file for each name.
        if (p.marginesMm == 0) ZrzutEkranu(QStringLiteral("pit4-bez-wydruku-%1").arg(p.pole));
        // The third message, after the two readiness questions. value(2) gives an empty string if
        // there are fewer, so the comparison fails and nothing is read out of range.
        EXPECT_EQ(s.dialogi.komunikaty().value(2),
                  QStringLiteral("Wartość %1 nie mieści się na formularzu - wydruk nie został wykonany !")
                      .arg(QString::fromUtf8(p.liczba)))
            << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().size(), 3) << p.opis;  // no page question: page 1 was never printed
        // The amount that does not fit belongs to page 2, yet page 1 is not printed either: both
        // pages are checked before the first job starts.
        EXPECT_EQ(s.wydruk.zadania, 0) << p.opis;
        EXPECT_EQ(Tekst(o, "txtKwotaDoWplaty"), QString::fromUtf8(p.pole53)) << p.opis;
        // The box the user filled keeps the text as typed, so the amount can be corrected in
        // place.
        EXPECT_EQ(Tekst(o, p.pole), QString::fromUtf8(p.tekst)) << p.opis;
    }
}
