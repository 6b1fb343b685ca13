// The receipt buttons of the invoice editor: the receipt of goods added after the first one, and the restore.
#include "core/common/app_state.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "ui/sales/frm_korekta_rachunku.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(frmKorektaRachunku, ParagonDopisanychIPrzywrocenie) {
    SrodowiskoOkien s({.dataListy = QStringLiteral("15-03-2024"), .fixture = QStringLiteral("korekta")});
    s.stan.wlasna.SymbolMagazynu = QStringLiteral("A");
    s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    s.stan.parametry.StawkiVat = ZwykleStawkiVat();
    // The receipt files below carry the digits of this name, Fs241200012.dat against PF241200012,
    // so the document and both receipt files have to be renamed together.
    s.stan.dokument.PlikDokumentu = QStringLiteral("Fs241200012.dat");
    s.stan.dokument.MagazynDokumentu = QStringLiteral("A");
    const QString linia = QStringLiteral("\"1\",\"Chleb\",\"3,24\",\"8\",\"2,00\",\"3,50\",\"2,00\",\"01-12-2024\","
                                         "\"FZ 1\",\"HURT\",\"Ogolna       00\",\"\",\"szt\",\"00012/12\",\"3,00\"\n");
    // One line stands for the goods already on a receipt and two for those still waiting. Both
    // files are written before the window opens, so they are there for anything it looks up while
    // loading.
    s.folder.zapisz(QStringLiteral("FIRMA\\paragon\\PF241200012.RAH"), linia);
    s.folder.zapisz(QStringLiteral("FIRMA\\paragon\\PF241200012.FAK"), linia + linia);
    auto* o = s.okna.otworz<frmKorektaRachunku>(QStringLiteral("frmKorektaRachunku"));
    QApplication::processEvents();
    ASSERT_NE(o, nullptr);
    auto* drukuj = Znajdz<QPushButton>(o, "CmdDrukujParagon");
    auto* przywroc = Znajdz<QPushButton>(o, "cmdPrzywrocParagon");
    // The goods added since the first receipt wait in ".FAK": every reprint question answered Yes.
    drukuj->click();
    // The messages shown so far are printed on failure, as a refusal by the window would leave its
    // reason there.
    EXPECT_FALSE(s.linia.zapisy.empty()) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\paragon\\PF241200012.FAK")).istniejePlik());
    // The second receipt is kept under the suffix _1, beside the name of the first.
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\paragon\\PF241200012_1.RAH")).istniejePlik());
    // isVisibleTo(o) tells whether the button would show together with the window, so the check
    // holds even when the window is not on screen.
    EXPECT_FALSE(drukuj->isVisibleTo(o));
    EXPECT_TRUE(przywroc->isVisibleTo(o));
    // The first receipt's queue back to waiting.
    przywroc->click();
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\paragon\\PF241200012.FAK")).istniejePlik());
    // The restore has to take away the ".RAH" name as well as bring back ".FAK"; the two buttons
    // then swap places again.
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\paragon\\PF241200012.RAH")).istniejePlik());
    EXPECT_EQ(Znajdz<QLabel>(o, "Label26")->text(), QStringLiteral("Paragon do tego rachunku jest przywrócony !- drukuj"));
    EXPECT_TRUE(drukuj->isVisibleTo(o));
    EXPECT_FALSE(przywroc->isVisibleTo(o));
}
