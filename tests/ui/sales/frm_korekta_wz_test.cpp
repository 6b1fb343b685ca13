/*
 * Exercises the WZ correction form through its real widgets: opening a note, editing its lines,
 * closing with changes waiting and issuing the minus note. The fixture lays out the firm's folder
 * and program state, otworz opens the form, and the tests then press controls found by name.
 * Results are checked in three places that change at different moments: the form's grids and
 * labels, the files in the folder, and the shared state s.stan. A dialog's answer has to be queued
 * before the click that raises the dialog, and the event loop has to run after a close before the
 * window registry is asked again.
 */
#include "core/formats/towar.h"
#include "support/korekta_wz_testowa.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/sales/frm_korekta_wz.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaPozycji;

struct OknoKorektyWz : SrodowiskoOkien {
    // The base sets the list date first and UlozKorekteWz then works on the finished environment,
    // so a test may still change the state between building the fixture and calling otworz.
    OknoKorektyWz() : SrodowiskoOkien({.dataListy = QStringLiteral("14-03-2025")}) { UlozKorekteWz(*this); }
    frmKorektaWz* otworz() {
        auto* o = okna.otworz<frmKorektaWz>(QStringLiteral("frmKorektaWz"));
        QApplication::processEvents();
        return o;
    }
    // Reads the stock from the goods file and not from the form, so it shows what has really been
    // saved. The text is the file's own, with two decimals: 12 in the grid is 12,00 here. An
    // unknown number gives an empty string, which fails the comparison with an expected quantity.
    QString towar(const QString& nr) const {
        for (const Towar& t : CzytajTowary(folder.plik("FIRMA\\bazy\\Towary.dta")))
            if (t.Nr.tekst() == nr) return t.Ilosc.tekst();
        return {};
    }
};

// Tries a line edit, then a label, then a combo box, so one table of expected texts can cover the
// three kinds. A name found in none of them records a failure with that name, and the test goes on
// with an empty text.
QString Tekst(QWidget* okno, const char* nazwa) {
    if (auto* p = okno->findChild<QLineEdit*>(QString::fromUtf8(nazwa))) return p->text();
    if (auto* l = okno->findChild<QLabel*>(QString::fromUtf8(nazwa))) return l->text();
    if (auto* c = okno->findChild<QComboBox*>(QString::fromUtf8(nazwa))) return c->currentText();
    ADD_FAILURE() << nazwa;
    return {};
}
// isVisibleTo asks whether the control would show once the form itself is shown, so the answer
// reflects the control's own hidden flag and not the state of the screen.
bool Widoczny(QWidget* okno, const char* nazwa) { return Znajdz<QWidget>(okno, nazwa)->isVisibleTo(okno); }
// Row and column count from 0 in the model and the header is not a row, so the first line of the
// note is w = 0.
QString Komorka(QWidget* okno, const char* siatka, int w, int k) {
    return Znajdz<QTableView>(okno, siatka)->model()->index(w, k).data().toString();
}
}  // namespace

TEST(frmKorektaWz, OtwarcieNaEkranie1280x1024) {
    OknoKorektyWz s;
    frmKorektaWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(s.dialogi.zapis().empty()) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Korekta Wz nr Wz250300012.dat"));
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdWydanieWZ);
    // The texts are compared exactly, blanks included. The totals agree with one another: 65,50
    // net + 12,65 VAT = 78,15 gross.
    const struct {
        const char* kontrolka;
        QString tekst;
    } pola[] = {
        {"txtNumerKolejnyWZ", "00012"}, {"txtDataSprzedazy", "14-03-2025"}, {"CmbSposobPlatnosci", "Przelew 14 dni"},
        {"txtTerminPlatnosci", "28-03-2025"}, {"txtNazwisko", "NOWAK SP. Z O.O."}, {"txtKod", "30-001"},
        {"txtZaliczkaKl", "0"}, {"txtOdbiorca", "Jan Odbiorca"}, {"TxtNrSamochodu", "KR 1"}, {"LbMagazyn", "M"},
        {"lbNetto", "65,50"}, {"lbVAT", "12,65"}, {"LbWartoscBrSprz", "78,15"},
        {"Label26", " Brak wykonanego Paragonu do tej WZ nr= 00012 !!"}, {"CmbTylkoGrupa", "OGÓLNA"},
    };
    for (const auto& p : pola) EXPECT_EQ(Tekst(o, p.kontrolka), p.tekst) << p.kontrolka;
    EXPECT_FALSE(Tekst(o, "Label20").trimmed().isEmpty());
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option2")->isChecked());
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid18")->model()->rowCount(), 3);
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid11")->model()->rowCount(), 5);
    EXPECT_EQ(Komorka(o, "MSFlexGrid18", 1, K::WartBrutto), "13,50");
    for (const char* b : {"CmdZapiszFakture", "CmdKorektaRachunku", "cmdUsunPozycje", "cmdDrukujParagonzWZ", "cmdKoniec",
                          "CmdDrukFs", "cmdPrzenieśDoFaktury", "cmdPotwierdzenieZaliczki", "CmdSzukajT", "CmdTylkoGrupa"})
        EXPECT_TRUE(Widoczny(o, b)) << b;
    EXPECT_FALSE(Widoczny(o, "MonthView1"));
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(BezNazwy(o), "");
    // The note has no deposit yet: the deposit window prepares one under the note's name.
    auto* zadatek = Znajdz<QPushButton>(o, "cmdPotwierdzenieZaliczki");
    ASSERT_TRUE(zadatek->isEnabled());
    zadatek->click();
    QWidget* z = s.okna.otwarte(QStringLiteral("frmZaliczka"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(Tekst(z, "txtDoDokumentu"), QStringLiteral("WZ lub Proforma Nr Wz250300012.dat"));
    EXPECT_EQ(Tekst(z, "txtNazwisko"), QStringLiteral("NOWAK SP. Z O.O."));
    EXPECT_EQ(Tekst(z, "txtDataWplaty"), QStringLiteral("14-03-2025"));
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 0);
    EXPECT_EQ(PozaEkranem(o), "");
    // Saves a picture only when the variable holds a path; unset or empty it does nothing. It has
    // to come before cmdKoniec, while the form is still open.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_KOREKTY_WZ"); !plik.isEmpty()) o->grab().save(plik);
    KliknijPrzycisk(o, "cmdKoniec");
    QApplication::processEvents();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaWz")), nullptr);
}

TEST(frmKorektaWz, BrakWzZamykaOkno) {
    OknoKorektyWz s;
    // Set before otworz, because the form takes the note to load from the state as it opens. The
    // expected result is one message and a form that closes itself.
    s.stan.dokument.PlikDokumentu = QStringLiteral("Wz250300099.dat");
    frmKorektaWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->odmowa());
    EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
    QApplication::processEvents();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaWz")), nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(frmKorektaWz, PoprawkaDodanieIZapis) {
    OknoKorektyWz s;
    frmKorektaWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The state of the folder before the edits. Comparing with it after a step proves that the
    // step stayed in memory.
    const auto przed = s.folder.pliki();
    auto* linie = Znajdz<QTableView>(o, "MSFlexGrid18");
    auto* towary = Znajdz<QTableView>(o, "MSFlexGrid11");
    // A quantity edit of the first line: the grid, the shown stock and the totals at once, no file.
    s.dialogi.wpisz(QStringLiteral("-2"));
    // The typed value is a change and not the new quantity: 5 + (-2) = 3. The two pieces return to
    // the shown stock, 10 + 2 = 12, and the gross total falls by 2 x 12,30, from 78,15 to 53,55.
    KliknijKomorke(linie, 0, K::Ilosc);
    EXPECT_EQ(Komorka(o, "MSFlexGrid18", 0, K::Ilosc), "3");
    EXPECT_EQ(Komorka(o, "MSFlexGrid11", 0, 2), "12");
    EXPECT_EQ(Tekst(o, "LbWartoscBrSprz"), "53,55");
    EXPECT_EQ(linie->currentIndex().row(), 0);  // the clicked row stays the row the buttons act on
    EXPECT_EQ(s.folder.pliki(), przed);
    // Goods 2 taken from the goods grid by Enter.
    towary->setCurrentIndex(towary->model()->index(1, 1));
    s.dialogi.wpisz(QStringLiteral("1"));
    // Enter acts on the current row of the goods grid, here the second one, so setCurrentIndex
    // must come first. The new line goes to the end with number 4 and its one piece leaves the
    // stock, 10 - 1 = 9.
    Klawisz(towary, Qt::Key_Return);
    ASSERT_EQ(linie->model()->rowCount(), 4);
    EXPECT_EQ(Komorka(o, "MSFlexGrid18", 3, K::NrKol), "4");
    EXPECT_EQ(Komorka(o, "MSFlexGrid11", 1, 2), "9");
    EXPECT_EQ(towary->currentIndex().row(), 1);
    // The minus note refuses while the changes wait.
    KliknijPrzycisk(o, "CmdKorektaRachunku");
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("zapisz je najpierw")));
    EXPECT_EQ(s.folder.pliki(), przed);
    KliknijPrzycisk(o, "CmdZapiszFakture");
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Wz zapisana ")));
    // The file now holds the figures the grid showed before the save, so the changes reach the
    // stock once and are not applied a second time on saving.
    EXPECT_EQ(s.towar("1"), "12,00");
    EXPECT_EQ(s.towar("2"), "9,00");
    EXPECT_FALSE(o->korekta().zmianyCzekaja());
    KliknijPrzycisk(o, "cmdKoniec");
    QApplication::processEvents();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaWz")), nullptr);
}

TEST(frmKorektaWz, ZamkniecieZeZmianami) {
    // The answers to the closing question need separate environments, since Tak rewrites the
    // files: Anuluj keeps the form open, Nie drops the changes and Tak saves them.
    for (Odpowiedz odpowiedz : {Odpowiedz::Anuluj, Odpowiedz::Nie, Odpowiedz::Tak}) {
        OknoKorektyWz s;
        frmKorektaWz* o = s.otworz();
        ASSERT_NE(o, nullptr);
        const auto przed = s.folder.pliki();
        auto* linie = Znajdz<QTableView>(o, "MSFlexGrid18");
        // The click makes this row current for cmdUsunPozycje. It lands in the number column
        // because a click on the quantity would ask for a value.
        KliknijKomorke(linie, 1, K::NrKol);
        KliknijPrzycisk(o, "cmdUsunPozycje");
        EXPECT_EQ(linie->model()->rowCount(), 2);
        // The remaining lines keep their numbers, so after the second of three is removed the grid
        // reads 1 and 3. The removed 2,5 returns to the shown stock: 10 + 2,5 = 12,5.
        EXPECT_EQ(Komorka(o, "MSFlexGrid18", 1, K::NrKol), "3");
        EXPECT_EQ(Komorka(o, "MSFlexGrid11", 1, 2), "12,5");
        s.dialogi.odpowiedz(odpowiedz);
        KliknijPrzycisk(o, "cmdKoniec");
        QApplication::processEvents();
        const bool otwarte = s.okna.otwarte(QStringLiteral("frmKorektaWz")) != nullptr;
        EXPECT_EQ(otwarte, odpowiedz == Odpowiedz::Anuluj);
        if (odpowiedz == Odpowiedz::Tak) EXPECT_EQ(s.towar("2"), "12,50");
        else EXPECT_EQ(s.folder.pliki(), przed);
        // The open-document mark has to follow the window: it stays while Anuluj keeps the form
        // and is cleared when the form goes.
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, otwarte ? StanDokumentu::sdWydanieWZ : StanDokumentu::sdBrak);
        // After Anuluj the form still has its changes waiting, so the second close needs an answer
        // of its own.
        if (otwarte) {
            s.dialogi.odpowiedz(Odpowiedz::Nie);
            KliknijPrzycisk(o, "cmdKoniec");
            QApplication::processEvents();
        }
    }
}

TEST(frmKorektaWz, WzMinusowaUkrywaPrzyciski) {
    OknoKorektyWz s;
    frmKorektaWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    s.dialogi.odpowiedz(Odpowiedz::OK);
    KliknijPrzycisk(o, "CmdKorektaRachunku");
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Wz skorygowana  ! - Wydrukuj")));
    EXPECT_FALSE(Widoczny(o, "CmdZapiszFakture"));
    EXPECT_FALSE(Widoczny(o, "CmdKorektaRachunku"));
    // The form moves on from note 12 to the new note 13. Its quantities are the negated ones, 5
    // becoming -5.
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Korekta Wz nr Wz250300013.dat"));
    EXPECT_EQ(Tekst(o, "txtNumerKolejnyWZ"), "13");
    EXPECT_EQ(Komorka(o, "MSFlexGrid18", 0, K::Ilosc), "-5");
    // The minus note writes the stock at once, 10 + 5 = 15, with no use of CmdZapiszFakture.
    EXPECT_EQ(s.towar("1"), "15,00");
}
