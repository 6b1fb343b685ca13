#include "core/common/app_state.h"
#include "core/documents/plik_faktury.h"
#include "core/records/pozycja_utargu.h"
#include "support/korekta_wz_testowa.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/zestawienie_wz_testowe.h"
#include "ui/delivery/frm_korekta_wz.h"
#include "ui/delivery/frm_zestawienie_wz.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaZestawieniaWz;

// One row per month. Only rows 3 and 5 carry 40, so the next invoice in March or May is 40 + 1 =
// 41; the names Fs250300041.dat and Fs250500041.dat expected below depend on it.
const char kNumS25[] = "1,0,0,\"m\"\r\n2,0,0,\"m\"\r\n3,1,40,\"m\"\r\n4,0,0,\"m\"\r\n5,1,40,\"m\"\r\n6,0,0,\"m\"\r\n7,0,0,\"m\"\r\n"
                       "8,0,0,\"m\"\r\n9,0,0,\"m\"\r\n10,0,0,\"m\"\r\n11,0,0,\"m\"\r\n12,0,0,\"m\"\r\n";

// The firm FIRMA on 14-05-2025 with the May notes of the register fixture; the invoice editor a stand-in.
struct RejestrWz : SrodowiskoOkien {
    // This date decides the month the register opens on: the boxes must read 05 and 2025 without
    // being filled in.
    RejestrWz() : SrodowiskoOkien({.dataListy = QStringLiteral("14-05-2025")}) {
        UlozMiesiacWz(folder);
        folder.zapisz("FIRMA\\Parametry\\NumS25.dat", kNumS25);
        // Takings file of the fixture's own date; the test with two notes reads the invoice's
        // lines back from it, so its name has to follow `dataListy`.
        folder.zapisz("FIRMA\\utarg\\UD14-05-2025.dta", "");
        // The warehouse symbol that must turn up in `stan.dokument.MagazynDokumentu` once an
        // invoice has been made.
        stan.wlasna.SymbolMagazynu = QStringLiteral("M");
        // The factory runs when the editor is asked for by this name, so `edytory` tells how many
        // editors were built without needing the real window.
        okna.dodaj(QStringLiteral("frmKorektaRachunku"), [this] {
            ++edytory;
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmKorektaRachunku"));
            return w;
        });
    }
    // Goes through the menu entry, so the wiring of the menu is tested too. The cast gives null
    // when no window opened or it has another type, hence the ASSERT_NE in the callers; the event
    // pass lets queued work finish before cells are read.
    frmZestawienieWz* otworz() {
        auto* o = qobject_cast<frmZestawienieWz*>(zMenu(QStringLiteral("mnuEwidencjaWZ"), QStringLiteral("frmZestawienieWz")));
        QApplication::processEvents();
        return o;
    }
    int edytory = 0;
};

// Reads the text from the model, not from the painted view, so it works whether or not the window
// is shown. Rows and columns count from 0.
QString Komorka(QWidget* o, int r, int k) { return Znajdz<QTableView>(o, "MSFlexGrid12")->model()->index(r, k).data().toString(); }

}  // namespace

TEST(frmZestawienieWz, OtwarcieZMenuNaEkranie1280x1024) {
    RejestrWz s;
    ASSERT_TRUE(s.wpis(QStringLiteral("mnuEwidencjaWZ"))->isEnabled());
    frmZestawienieWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The checks of cut-off texts and of the screen edges below look at real geometry, so the
    // window must be shown and its events handled first.
    o->show();
    QApplication::processEvents();
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Zestawienie Wz za miesiac"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtMM")->text(), QStringLiteral("05"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtRok")->text(), QStringLiteral("2025"));
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid12");
    // Rows follow the note numbers, so row r holds number r + 1. Number 7 has no file and still
    // takes its row, row 6, which names the gap instead of a customer.
    ASSERT_EQ(siatka->model()->rowCount(), 8);
    EXPECT_EQ(siatka->model()->columnCount(), 11);
    EXPECT_EQ(siatka->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("DoFaktury"));
    EXPECT_EQ(Komorka(o, 6, K::Nazwisko), QStringLiteral("Brak Wz 00007/05"));
    // The two columns are coloured separately: red for the number, dark blue for the name until
    // the changes are shown.
    EXPECT_EQ(siatka->model()->index(0, K::NrWz).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(siatka->model()->index(0, K::Nazwisko).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 192));
    EXPECT_EQ(Znajdz<QLabel>(o, "LbRazemBrutto")->text(), QStringLiteral("82,35"));
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(BezNazwy(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    // A picture is saved only when the variable names a file; an ordinary run writes nothing.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_ZESTAWIENIA_WZ"); !plik.isEmpty()) o->grab().save(plik);
    // "&Pokaż zmiany": the name column no longer dark blue; "&Tylko wybrane" with the name clicked.
    Kliknij(Znajdz<QPushButton>(o, "cmdPokazZmiany"));
    // The same gap is worded differently after the button: "Brak Wz" has become "Brak faktury",
    // which shows that the rows were built anew and not merely recoloured.
    EXPECT_EQ(Komorka(o, 6, K::Nazwisko), QStringLiteral("Brak faktury 00007/05"));
    // An invalid value means the model gives no colour of its own, so the view falls back to its
    // palette.
    EXPECT_FALSE(siatka->model()->index(0, K::Nazwisko).data(Qt::ForegroundRole).isValid());
    KliknijKomorke(o, "MSFlexGrid12", 1, K::Nazwisko);
    // The click on the name fills the filter box, and the next button narrows the rows by it;
    // without this step there would be no name to select by.
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtFirma")->text(), QStringLiteral("KOWALSKI"));
    Kliknij(Znajdz<QPushButton>(o, "cmdTylkoWybrane"));
    EXPECT_EQ(siatka->model()->rowCount(), 3);  // 2, 8 and the missing row
}

TEST(frmZestawienieWz, FakturaZZaznaczonychOtwieraEdytor) {
    RejestrWz s;
    frmZestawienieWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    KliknijKomorke(o, "MSFlexGrid12", 3, K::DoFaktury);  // converted: the message, the cell kept
    EXPECT_EQ(Komorka(o, 3, K::DoFaktury), QStringLiteral("Przen00041"));
    // Rows 0 and 2 are notes 1 and 3. A click in this column marks a note for the joint invoice,
    // while the converted note in row 3 has just refused the mark.
    KliknijKomorke(o, "MSFlexGrid12", 0, K::DoFaktury);
    KliknijKomorke(o, "MSFlexGrid12", 2, K::DoFaktury);
    EXPECT_EQ(Komorka(o, 0, K::DoFaktury), QStringLiteral("Do faktury"));
    // Sets the current row outright, so the result does not hang on which cell was clicked last.
    Znajdz<QTableView>(o, "MSFlexGrid12")->setCurrentIndex(Znajdz<QTableView>(o, "MSFlexGrid12")->model()->index(0, 0));
    // Must come before the click: the question is raised while the click is being handled, and the
    // test gets no turn in between.
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    Kliknij(Znajdz<QPushButton>(o, "cmdWykonajFakture"));
    QApplication::processEvents();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktura zapisana "))) << s.dialogi.komunikaty().join(u'|').toStdString();
    // Two notes were marked but one editor opens, because both go into a single invoice.
    EXPECT_EQ(s.edytory, 1);
    // The register is hidden, not destroyed: its label and cells are still read through `o` below.
    EXPECT_FALSE(o->isVisible());
    // The name is built from year 25, month 05 and the five-digit number 00041, the 40 of the May
    // row plus one.
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, QStringLiteral("Fs250500041.dat"));
    EXPECT_EQ(s.stan.dokument.MagazynDokumentu, QStringLiteral("M"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbFakturaSprzedazy")->text(), QStringLiteral("Wykonana faktura sprzedaży nr 41 dla NOWAK SP. Z O.O."));
    // The mark "Do faktury" has given way to the transfer text, so the row can no longer be taken
    // for one awaiting an invoice.
    EXPECT_EQ(Komorka(o, 2, K::DoFaktury), QStringLiteral("Przen00003"));
    EXPECT_TRUE(s.folder.plik("FIRMA\\Rachunki\\Fs250500041.dat").istniejePlik());
}

// Two notes of one customer, the flour on one of them only: the invoice writes every line's quantity as the
// text of its sum, the flour's 0,5 as ",5" both in the invoice and in its takings line.
TEST(frmZestawienieWz, FakturaZDwochWzPiszeIloscJakoTekstSumy) {
    // The notes are written after the fixture's constructor and before the register opens, so the
    // window reads these contents for numbers 1 and 3.
    RejestrWz s;
    const QString nowak = QStringLiteral("NOWAK SP. Z O.O."), hurt = QStringLiteral("HURTOWNIA"), nip = QStringLiteral("6761234567");
    const QString maka = QStringLiteral("MĄKA PSZENNA 1KG");
    // Coffee stands on both notes, 2 here and 1 on the other, and flour on this one only; the
    // first must be summed and the second carried over alone.
    ZapiszWzZestawienia(s.folder, "Wz250500001.dat", NaglowekWzZestawienia(nowak, hurt, nip, "1", "00001"),
                        {LiniaWzZestawienia("KAWA", "10,00", "2", "23", "12,30"),
                         LiniaWzZestawienia(maka, "3,00", "0,5", "23", "3,69", "WZ", "6")});
    ZapiszWzZestawienia(s.folder, "Wz250500003.dat", NaglowekWzZestawienia(nowak, hurt, nip, "1", "00003"),
                        {LiniaWzZestawienia("KAWA", "10,00", "1", "23", "12,30")});
    frmZestawienieWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    o->show();
    QApplication::processEvents();
    KliknijKomorke(o, "MSFlexGrid12", 0, K::DoFaktury);
    KliknijKomorke(o, "MSFlexGrid12", 2, K::DoFaktury);
    ASSERT_EQ(Komorka(o, 0, K::DoFaktury), QStringLiteral("Do faktury"));
    ASSERT_EQ(Komorka(o, 2, K::DoFaktury), QStringLiteral("Do faktury"));
    ZrzutEkranu(QStringLiteral("frmZestawienieWz_do_faktury"));
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    QTest::mouseClick(Znajdz<QPushButton>(o, "cmdWykonajFakture"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktura zapisana "))) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(s.edytory, 1);

    // Read back from disk, since the saved file is what has to hold the quantities, whatever a
    // window shows.
    const PlikFaktury f = CzytajFakture(s.folder.plik("FIRMA\\Rachunki\\Fs250500041.dat")).faktura;
    std::vector<std::pair<QString, QString>> linie;
    for (const PozycjaFaktury& p : f.pozycje) linie.emplace_back(p.Nazwa.tekst(), p.Ilosc.tekst());
    // Coffee gives 2 + 1 = "3" in one line. Flour has only 0,5 to add, and the text of that sum
    // drops the leading zero. The comparison also fixes the order of the lines.
    EXPECT_EQ(linie, (std::vector<std::pair<QString, QString>>{{"KAWA", "3"}, {maka, ",5"}}));
    // Looks at the raw text too, so that the quoting and the place of ",5" right after the price
    // are fixed along with the parsed value.
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Rachunki\\Fs250500041.dat").contains(QStringLiteral("\"MĄKA PSZENNA 1KG\",\"3,00\",\",5\",")));
    std::vector<std::pair<QString, QString>> utarg;
    for (const PozycjaUtargu& u : CzytajUtarg(s.folder.plik("FIRMA\\utarg\\UD14-05-2025.dta")))
        if (u.NrTowaru.tekst() != u"F") utarg.emplace_back(u.Nazwa.tekst(), u.Ilosc.tekst());
    EXPECT_EQ(utarg, linie);
}

// The two parts run on one fixture: the deletion replaces the register window, and the click on a
// number is then made in the new one.
TEST(frmZestawienieWz, KorektaIUsuniecie) {
    RejestrWz s;
    frmZestawienieWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // Deleting number 8 opens the register afresh with a missing-file row in its place.
    Znajdz<QTableView>(o, "MSFlexGrid12")->setCurrentIndex(Znajdz<QTableView>(o, "MSFlexGrid12")->model()->index(7, 0));
    s.dialogi.odpowiedz(Odpowiedz::OK);
    Kliknij(Znajdz<QPushButton>(o, "CmdUsunFakture"));
    QApplication::processEvents();
    EXPECT_FALSE(s.folder.plik("FIRMA\\WZ\\Wz250500008.dat").istniejePlik());
    // The register has been opened afresh, so the window is looked up by name again and `o` is not
    // used from here on.
    auto* nowe = qobject_cast<frmZestawienieWz*>(s.okna.otwarte(QStringLiteral("frmZestawienieWz")));
    ASSERT_NE(nowe, nullptr);
    // Number 8 held the last row, and it keeps that row after its file is gone: deleting leaves a
    // visible gap and does not shorten the list.
    EXPECT_EQ(Komorka(nowe, 7, K::Nazwisko), QStringLiteral("Brak Wz 00008/05"));
    // A click on a note's number hands it to the correction window, and the register closes.
    KliknijKomorke(nowe, "MSFlexGrid12", 0, K::NrWz);
    QApplication::processEvents();
    // The file name in the shared state tells the correction window which note to load; its title
    // below repeats the name.
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, QStringLiteral("Wz250500001.dat"));
    auto* korekta = qobject_cast<frmKorektaWz*>(s.okna.otwarte(QStringLiteral("frmKorektaWz")));
    ASSERT_NE(korekta, nullptr);
    EXPECT_EQ(korekta->windowTitle(), QStringLiteral("Korekta Wz nr Wz250500001.dat"));
    // Looked up by name, because a pointer to a closed window may no longer be valid.
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmZestawienieWz")), nullptr);
}

namespace {
// Fixture of the correction window, set in March 2025 around note 00012. The own warehouse is M
// while the document's starts as X, so an M seen by the editor proves that the invoice step
// changed it.
struct KorektaZFaktura : SrodowiskoOkien {
    KorektaZFaktura() : SrodowiskoOkien({.dataListy = QStringLiteral("14-03-2025")}) {
        UlozKorekteWz(*this);
        folder.zapisz("FIRMA\\Parametry\\NumS25.dat", kNumS25);
        stan.wlasna.SymbolMagazynu = QStringLiteral("M");
        stan.dokument.MagazynDokumentu = QStringLiteral("X");
        okna.dodaj(QStringLiteral("frmKorektaRachunku"), [this] {
            ++edytory;
            // Copied while the editor is being built: what counts is the warehouse at that moment,
            // not the one left in the state afterwards.
            magazyn = stan.dokument.MagazynDokumentu;
            return new QWidget;
        });
    }
    int edytory = 0;
    QString magazyn;
};
}  // namespace

// The order of the clicks matters: printing the receipt changes the note, and the last part relies
// on that change to have the invoice refused.
TEST(frmKorektaWz, PrzyciskiDrukuParagonuIFaktury) {
    KorektaZFaktura s;
    auto* o = s.okna.otworz<frmKorektaWz>(QStringLiteral("frmKorektaWz"));
    ASSERT_NE(o, nullptr);
    QApplication::processEvents();
    for (const char* b : {"CmdDrukFs", "cmdDrukujParagonzWZ", "cmdPrzenieśDoFaktury"})
        EXPECT_TRUE(Znajdz<QPushButton>(o, b)->isEnabled()) << b;
    // The printout, after the printer question.
    QTest::mouseClick(Znajdz<QPushButton>(o, "CmdDrukFs"), Qt::LeftButton);
    EXPECT_TRUE(s.wydruk.linie.join(u'\n').contains(QStringLiteral("Przedmioty sprzedaży odebrano zgodnie z Wz.")));
    // The receipt on the services' line.
    QTest::mouseClick(Znajdz<QPushButton>(o, "cmdDrukujParagonzWZ"), Qt::LeftButton);
    // isVisibleTo asks whether the button would show if its window did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(Znajdz<QPushButton>(o, "cmdDrukujParagonzWZ")->isVisibleTo(o)) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(Znajdz<QLabel>(o, "Label26")->text(), QStringLiteral("Paragon do tej WZ jest już wydrukowany !"));
    // The receipt's name follows the note: year 25, month 03, number 00012.
    EXPECT_TRUE(s.folder.plik("FIRMA\\paragon\\PF250300012.RWP").istniejePlik());
    // A receipted note is no longer turned into an invoice.
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    // With a Yes waiting, the missing editor cannot be put down to a declined question; the
    // receipt is what stops the invoice.
    QTest::mouseClick(Znajdz<QPushButton>(o, "cmdPrzenieśDoFaktury"), Qt::LeftButton);
    EXPECT_EQ(s.edytory, 0);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Paragon do tej WZ nr= 00012 był już wydrukowany !!")));
}

// The counterpart of the refusal above: a fresh fixture with no receipt printed, where the same
// button and the same answer do lead to the editor.
TEST(frmKorektaWz, FakturaZOtwartejOtwieraEdytorDoEdycji) {
    KorektaZFaktura s;
    auto* o = s.okna.otworz<frmKorektaWz>(QStringLiteral("frmKorektaWz"));
    ASSERT_NE(o, nullptr);
    QApplication::processEvents();
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    QTest::mouseClick(Znajdz<QPushButton>(o, "cmdPrzenieśDoFaktury"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(s.edytory, 1) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(s.magazyn, QStringLiteral("M"));  // the editor's own warehouse: open for editing
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, QStringLiteral("Fs250300041.dat"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label26")->text(), QStringLiteral("Wykonana faktura sprzedaży nr 41 dla WZ 00012"));
}
