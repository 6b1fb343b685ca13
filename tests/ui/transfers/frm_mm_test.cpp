/*
 * Drives the warehouse transfer window through clicks, queued dialog answers and file reads in a
 * test firm folder. OknoMM builds the environment and the firm's data, then each test opens a
 * window and finds its widgets by object name. The main path goes from a quantity taken off the
 * goods list, through a document line and its totals, to the save and the handover file. An answer
 * has to be queued with dialogi.wpisz before the click that opens its prompt.
 */
#include "core/common/app_state.h"
#include "core/records/towar.h"
#include "support/mm_testowe.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/transfers/frm_mm.h"
#include "ui/goods/model_towarow.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

// The base is built first with the list date, which the window later shows as its document date.
// The firm's data follow in the constructor body, so they are ready before otworz opens the
// window.
struct OknoMM : SrodowiskoOkien {
    OknoMM() : SrodowiskoOkien({.dataListy = QStringLiteral("05-03-2024")}) { PrzygotujFirmeMM(*this); }
    frmMM* otworz() { return okna.otworz<frmMM>(QStringLiteral("frmMM")); }
};

QString Tekst(QWidget* o, const char* nazwa) {
    // An edit box is tried first, then a combo box; whatever else bears the name is taken for a
    // label.
    if (auto* l = o->findChild<QLineEdit*>(QString::fromUtf8(nazwa))) return l->text();
    if (auto* c = o->findChild<QComboBox*>(QString::fromUtf8(nazwa))) return c->currentText();
    return Znajdz<QLabel>(o, nazwa)->text();
}
QString Linia(QWidget* o, int w, int k) { return Znajdz<QTableView>(o, "MSFlexGrid18")->model()->index(w, k).data().toString(); }
// isVisibleTo asks whether the widget would show if the window did, so the answer does not depend
// on the window being on screen.
bool Widoczny(QWidget* o, const char* nazwa) { return Znajdz<QWidget>(o, nazwa)->isVisibleTo(o); }
}  // namespace

TEST(frmMM, OtwarcieNaEkranie1280x1024) {
    OknoMM s;
    frmMM* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdPrzesuniecieMM);
    EXPECT_EQ(o->windowTitle(), "FIRMA Przesuniecie miedzymagazynowe MM dla ");
    EXPECT_EQ(Tekst(o, "cmbMagazyny"), "Magazyny");
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbMagazyny")->count(), 3);
    EXPECT_EQ(Tekst(o, "txtNumerKolejnyMM"), " 8");
    EXPECT_EQ(Tekst(o, "txtDataMM"), "05-03-2024");
    EXPECT_EQ(Tekst(o, "CmbTylkoGrupa"), "Ogólna");
    EXPECT_EQ(o->modelListy()->rowCount(), 4);
    for (const char* b : {"CmdSzukajT", "cmdSzukajWgKOdu", "CmdTylkoGrupa", "cmdTylkoKod", "cmdSortuj", "cmdUsunPozycje",
                          "CmdDrukFs", "CmdZapiszMM", "CmdKoniec"})
        EXPECT_TRUE(Widoczny(o, b)) << b;
    EXPECT_FALSE(Widoczny(o, "cmdDoPrzeniesienia"));
    EXPECT_FALSE(Widoczny(o, "MonthView1"));
    // Coming to the window from another window of the program asks for the target once.
    o->Form_Activate();
    EXPECT_TRUE(s.dialogi.pokazano(" Wybierz na który magazyn przenosisz towar !"));
    s.dialogi.wyczysc();
    o->Form_Activate();
    EXPECT_TRUE(s.dialogi.zapis().empty());
    // A line, so that the grid shows its columns on the picture.
    s.dialogi.wpisz("3");
    KliknijKomorke(o, "MSFlexGrid11", 3, L::Ilosc);
    Znajdz<QComboBox>(o, "cmbMagazyny")->setCurrentIndex(1);
    EXPECT_EQ(o->windowTitle(), "FIRMA - MM dla " + MagazynW());
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(BezNazwy(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_MM"); !plik.isEmpty()) o->grab().save(plik);
    o->close();
    QApplication::processEvents();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);  // the close box ends the mode too
}

TEST(frmMM, PozycjeZapisIPrzekazanie) {
    OknoMM s;
    frmMM* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // 3 of SÓL (12,30 at 23) and then its quantity raised by 2.
    s.dialogi.wpisz("3");
    KliknijKomorke(o, "MSFlexGrid11", 3, L::Ilosc);
    // 3 x 12,30 = 36,90 gross; at 23% that is 36,90 / 1,23 = 30 net and 6,90 VAT.
    EXPECT_EQ(Linia(o, 0, P::WartBrutto), "36,9");
    EXPECT_EQ(Tekst(o, "lbNetto"), "30");
    EXPECT_EQ(Tekst(o, "lbVAT"), "6,9");
    // The line takes its goods off the list at once: 3 taken leave 2. The 2 added next bring the
    // line to 5, its value to 5 x 12,30 = 61,50 and the list to 0.
    EXPECT_EQ(o->modelListy()->index(3, L::Ilosc).data().toString(), "2");
    s.dialogi.wpisz("2");
    KliknijKomorke(o, "MSFlexGrid18", 0, P::Ilosc);
    EXPECT_EQ(Linia(o, 0, P::Ilosc), "5");
    EXPECT_EQ(Tekst(o, "LbWartoscBrSprz"), "61,5");
    EXPECT_EQ(o->modelListy()->index(3, L::Ilosc).data().toString(), "0");
    // The date picked on the calendar: 5 March 2024 written as 05-03-2024.
    auto* data = Znajdz<QLineEdit>(o, "txtDataMM");
    // Another date goes in first, as the window opens with 05-03-2024 and the check on the pick
    // would otherwise pass without any change.
    data->setText("01-01-2024");
    auto* kalendarz = Znajdz<QCalendarWidget>(o, "MonthView1");
    KliknijWPole(data);
    KliknijDzien(kalendarz, QDate(2024, 3, 5));
    EXPECT_EQ(data->text(), "05-03-2024");
    EXPECT_FALSE(kalendarz->isVisible());
    // No target: nothing saved; with W chosen the MM is saved and may be handed over.
    KliknijPrzycisk(o, "CmdZapiszMM");
    EXPECT_TRUE(s.dialogi.pokazano(" Zapomniałeś wybrać do ktorego magazynu przesuwasz towar !"));
    EXPECT_TRUE(Widoczny(o, "CmdZapiszMM"));
    Znajdz<QComboBox>(o, "cmbMagazyny")->setCurrentIndex(1);
    KliknijPrzycisk(o, "CmdZapiszMM");
    EXPECT_TRUE(s.dialogi.pokazano("MM zapisana "));
    EXPECT_FALSE(Widoczny(o, "CmdZapiszMM"));
    EXPECT_TRUE(Widoczny(o, "cmdDoPrzeniesienia"));
    EXPECT_EQ(Tekst(o, "txtNumerKolejnyMM"), " 8");
    // The quotes make the match a whole field, so 10,00 cannot count. The one hit agrees with the
    // stock of 5 less the 5 moved.
    EXPECT_EQ(s.folder.czytaj("FIRMA\\bazy\\Towary.dta").count("\"0,00\""), 1);
    KliknijPrzycisk(o, "cmdDoPrzeniesienia");
    // The name ends in the year and month of the document date, 2403, and the number 8 padded to
    // five digits.
    EXPECT_TRUE(s.folder.plik("FIRMA\\Internet\\Przeniesienia\\DoWyslania\\MMFMW240300008.mmm").istniejePlik());
    KliknijPrzycisk(o, "CmdKoniec");
    QApplication::processEvents();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(frmMM, WpisyMenu) {
    OknoMM s;
    for (const char* wpis : {"mnuPrzesuniecieMM", "NumeracjaMM"}) {
        QAction* a = s.wpis(QString::fromLatin1(wpis));
        ASSERT_NE(a, nullptr) << wpis;
        EXPECT_TRUE(a->isEnabled()) << wpis;
    }
    QWidget* n = s.zMenu("NumeracjaMM", "frmNumeracjaMM");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->windowTitle(), "Numeracja dokumentów MM w 2024r.");
    EXPECT_EQ(PozaEkranem(n), "");
    EXPECT_NE(s.zMenu("mnuPrzesuniecieMM", "frmMM"), nullptr);
}
