/*
 * Opens two monthly registers over files written by the fixture and follows a click on a row to
 * the document window it leads to. The registers behave differently: the TAXFREE one stays open
 * and goes on taking clicks, while the AC one closes once its document is shown. Row counts are
 * asserted before the clicks, since a click on an absent row would prove nothing. The document
 * windows are fetched from the window registry by name, as the click itself returns nothing.
 */
#include "support/faktury_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/excise/frm_korekta_akcyzy.h"
#include "ui/excise/frm_tax_free.h"
#include "ui/excise/frm_zestawienie_ac.h"
#include "ui/excise/frm_zestawienie_taxfree.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Both registers share this folder: one TAXFREE document filed under February and one AC document
// under March.
struct Rejestry : SrodowiskoOkien {
    Rejestry() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024")}) {
        QString t;
        // Twelve rows, one per month; only February's differs, with 1,1, in step with the single
        // document 00001 stored below.
        for (int m = 1; m <= 12; ++m) t += m == 2 ? QStringLiteral("2,1,1,\"\"\n") : QString::number(m) + QStringLiteral(",0,0,\"\"\n");
        folder.zapisz("FIRMA\\Parametry\\NumTAXFREE24.dat", t);
        folder.zapisz("FIRMA\\TAXFREE\\TAXFREE02-202400001.dat",
                      TekstFaktury(NaglowekTestowy{}, {PozycjaZCen("1,00", "10,00", "23", "12,30")}));
        // The file name holds year 24, month 03 and number 00004. The item carries 2,5 and 30, and
        // 2,5 × 30 = 75 is the total the register shows.
        folder.zapisz("FIRMA\\AKCYZAZ\\AC240300004.txt",
                      "\"00004\",\"A\",\"NOWAK JAN\",\"FIRMA\",\"Kraków\",\"05-03-2024\",\"\",\"NOWAK JAN\",\"KOWALSKI JAN\","
                      "\"30-001 Kraków\",\"00245\",\"\",\"\",0,0\n\"WEGIEL\",\"500,00\",\"2,5\",30,\"8\",\"05-03-2024\",\"t\","
                      "\"400,00\",\"FS\",\"540,00\",\"\",\"\",\"2701\",\"05-03-2024\",\"\",\"\",\"\",\"\",\"OPAL\",30,24,"
                      "\"27011290\",\"\",\"\",0\n");
    }
    // The events are handled after the click, so that a window opened by a queued call exists when
    // the test looks for it.
    void kliknij(QWidget* okno, int wiersz, int kolumna) {
        auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid12");
        KliknijKomorke(siatka, wiersz, kolumna);
        QApplication::processEvents();
    }
};

}  // namespace

TEST(frmZestawienieTAXFREE, KlikniecieNumeruOtwieraZapisanyDokument) {
    Rejestry s;
    auto* r = s.okna.otworz<frmZestawienieTAXFREE>(QStringLiteral("frmZestawienieTAXFREE"));
    ASSERT_NE(r, nullptr);
    // February, after "&Pokaż zmiany": the stored copy opens under its number.
    Znajdz<QLineEdit>(r, "txtMM")->setText(QStringLiteral("02"));
    // The month typed above takes effect with this button.
    Znajdz<QPushButton>(r, "cmdPokazZmiany")->click();
    ASSERT_EQ(r->zestawienie().wiersze.size(), 1u);
    s.kliknij(r, 0, 1);
    auto* t = qobject_cast<frmTAXFREE*>(s.okna.otwarte(QStringLiteral("frmTAXFREE")));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->dokument().zapisany);
    EXPECT_EQ(Znajdz<QLineEdit>(t, "txtNrTAXFREE")->text(), QStringLiteral("1/03-2024"));
    EXPECT_EQ(Znajdz<QLineEdit>(t, "txtNazwisko")->text(), QStringLiteral("KOWALSKI"));
    // A click on the name copies it and the NIP into the filter boxes.
    s.kliknij(r, 0, 3);
    EXPECT_EQ(Znajdz<QLineEdit>(r, "txtNazwaLubSkrót")->text(), QStringLiteral("KOWALSKI"));
    EXPECT_EQ(Znajdz<QLineEdit>(r, "txtNIPK")->text(), QStringLiteral("7251234567"));
}

TEST(frmZestawienieAC, KlikniecieFakturyOtwieraWidokIZamykaRejestr) {
    Rejestry s;
    auto* r = s.okna.otworz<frmZestawienieAC>(QStringLiteral("frmZestawienieAC"));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->zestawienie().wiersze.size(), 1u);
    EXPECT_EQ(Znajdz<QLabel>(r, "lbRazemZW")->text(), QStringLiteral("75"));
    s.kliknij(r, 0, 1);
    QWidget* v = s.okna.otwarte(QStringLiteral("frmKorektaAkcyzy"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Korekta dokumentu akcyzy NR=00004"));
    EXPECT_EQ(Znajdz<QLineEdit>(v, "txtNazwa")->text(), QStringLiteral("KOWALSKI JAN"));
    // Asked by name: after the click `r` may point to a window already gone.
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmZestawienieAC")), nullptr);
}
