/*
 * Exercises the window that corrects a delivery note, from opening through edits, saving and
 * closing to the minus note, the printout, the fiscal receipt and the transfer to an invoice.
 * OknoKorektyWz lays out the note and its data, and otworz() opens the window through the window
 * registry. Edits change the grids and totals at once while the files stay as they were until the
 * save, so tests compare a snapshot of the folder with its later state. Answers to dialogs are
 * queued before the click that raises the dialog.
 */
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "support/korekta_wz_testowa.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/delivery/frm_korekta_wz.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaPozycji;

struct OknoKorektyWz : SrodowiskoOkien {
    OknoKorektyWz() : SrodowiskoOkien({.dataListy = QStringLiteral("14-03-2025")}) { UlozKorekteWz(*this); }
    // Opening is followed by one round of events, so work the window has queued is done before a
    // test looks at it.
    frmKorektaWz* otworz() {
        auto* o = okna.otworz<frmKorektaWz>(QStringLiteral("frmKorektaWz"));
        QApplication::processEvents();
        return o;
    }
    // Reads the stock from the goods file, not from the grid, so it shows what has really been
    // saved. Unknown goods give an empty text, which fails the comparison in the caller.
    QString towar(const QString& nr) const {
        for (const Towar& t : CzytajTowary(folder.plik("FIRMA\\bazy\\Towary.dta")))
            if (t.Nr.tekst() == nr) return t.Ilosc.tekst();
        return {};
    }
};

// Tries the widget classes in turn, so one table can check boxes, labels and lists alike. A name
// that fits none of them is reported and the test goes on.
QString Tekst(QWidget* okno, const char* nazwa) {
    if (auto* p = okno->findChild<QLineEdit*>(QString::fromUtf8(nazwa))) return p->text();
    if (auto* l = okno->findChild<QLabel*>(QString::fromUtf8(nazwa))) return l->text();
    if (auto* c = okno->findChild<QComboBox*>(QString::fromUtf8(nazwa))) return c->currentText();
    ADD_FAILURE() << nazwa;
    return {};
}
// isVisibleTo() asks whether the control would show once the window does, so the answer does not
// depend on the window itself being on screen.
bool Widoczny(QWidget* okno, const char* nazwa) { return Znajdz<QWidget>(okno, nazwa)->isVisibleTo(okno); }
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
    // The values hang together: 14-03-2025 plus the 14 days of the payment form gives 28-03-2025,
    // and 65.50 net plus 12.65 VAT gives 78.15.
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
    // Both helpers return text, and comparing it with an empty string makes a failure print what
    // they found.
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(BezNazwy(o), "");
    // The note has no deposit yet: the deposit window prepares one under the note's name.
    auto* zadatek = Znajdz<QPushButton>(o, "cmdPotwierdzenieZaliczki");
    // click() does nothing on a disabled button, so this assertion separates a disabled button
    // from a window that fails to open.
    ASSERT_TRUE(zadatek->isEnabled());
    zadatek->click();
    QWidget* z = s.okna.otwarte(QStringLiteral("frmZaliczka"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(Tekst(z, "txtDoDokumentu"), QStringLiteral("WZ lub Proforma Nr Wz250300012.dat"));
    EXPECT_EQ(Tekst(z, "txtNazwisko"), QStringLiteral("NOWAK SP. Z O.O."));
    EXPECT_EQ(Tekst(z, "txtDataWplaty"), QStringLiteral("14-03-2025"));
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 0);
    EXPECT_EQ(PozaEkranem(o), "");
    // A picture of the window is saved only when the variable names a file; a normal run skips it.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_KOREKTY_WZ"); !plik.isEmpty()) o->grab().save(plik);
    KliknijPrzycisk(o, "cmdKoniec");
    QApplication::processEvents();
    // Closing must give the open-document mode back, not just remove the window from the registry.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaWz")), nullptr);
}

TEST(frmKorektaWz, BrakWzZamykaOkno) {
    OknoKorektyWz s;
    // The name has to be changed before otworz(), because the window loads the note named in the
    // state.
    s.stan.dokument.PlikDokumentu = QStringLiteral("Wz250300099.dat");
    frmKorektaWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The refusal is read while the window object is still there; after the next round of events
    // the registry no longer has it.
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
    // Taken after opening, so it is the state that unsaved edits must leave untouched.
    const auto przed = s.folder.pliki();
    auto* linie = Znajdz<QTableView>(o, "MSFlexGrid18");
    auto* towary = Znajdz<QTableView>(o, "MSFlexGrid11");
    // A quantity edit of the first line: the grid, the shown stock and the totals at once, no file.
    s.dialogi.wpisz(QStringLiteral("-2"));
    KliknijKomorke(linie, 0, K::Ilosc);
    // The typed number is a change and not a new quantity: 5 - 2 = 3. The two pieces return to the
    // stock, 10 + 2 = 12, and the total falls by 2 * 12.30, from 78.15 to 53.55.
    EXPECT_EQ(Komorka(o, "MSFlexGrid18", 0, K::Ilosc), "3");
    EXPECT_EQ(Komorka(o, "MSFlexGrid11", 0, 2), "12");
    EXPECT_EQ(Tekst(o, "LbWartoscBrSprz"), "53,55");
    EXPECT_EQ(linie->currentIndex().row(), 0);  // the clicked row stays the row the buttons act on
    EXPECT_EQ(s.folder.pliki(), przed);
    // Goods 2 taken from the goods grid by Enter.
    towary->setCurrentIndex(towary->model()->index(1, 1));
    s.dialogi.wpisz(QStringLiteral("1"));
    Klawisz(towary, Qt::Key_Return);
    // These goods are already on the note's second line, yet they are added as a fourth line and
    // not merged. The stock shown goes from 10 to 9.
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
    // The file now holds what the grid showed before the save, written with two decimals.
    EXPECT_EQ(s.towar("1"), "12,00");
    EXPECT_EQ(s.towar("2"), "9,00");
    // With no changes waiting, the close below raises no question, so no answer is queued for it.
    EXPECT_FALSE(o->korekta().zmianyCzekaja());
    KliknijPrzycisk(o, "cmdKoniec");
    QApplication::processEvents();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaWz")), nullptr);
}

TEST(frmKorektaWz, ZamkniecieZeZmianami) {
    // Each answer gets a fresh environment, since "Tak" writes to the files and would spoil the
    // snapshot for another pass.
    for (Odpowiedz odpowiedz : {Odpowiedz::Anuluj, Odpowiedz::Nie, Odpowiedz::Tak}) {
        OknoKorektyWz s;
        frmKorektaWz* o = s.otworz();
        ASSERT_NE(o, nullptr);
        const auto przed = s.folder.pliki();
        auto* linie = Znajdz<QTableView>(o, "MSFlexGrid18");
        KliknijKomorke(linie, 1, K::NrKol);
        KliknijPrzycisk(o, "cmdUsunPozycje");
        EXPECT_EQ(linie->model()->rowCount(), 2);
        // The line after the removed one keeps its number 3; lines are not renumbered on removal.
        EXPECT_EQ(Komorka(o, "MSFlexGrid18", 1, K::NrKol), "3");
        // The removed 2.5 goes back to the stock shown, 10 + 2.5 = 12.5, while the file still
        // holds the old figure.
        EXPECT_EQ(Komorka(o, "MSFlexGrid11", 1, 2), "12,5");
        s.dialogi.odpowiedz(odpowiedz);
        KliknijPrzycisk(o, "cmdKoniec");
        QApplication::processEvents();
        const bool otwarte = s.okna.otwarte(QStringLiteral("frmKorektaWz")) != nullptr;
        // "Anuluj" alone keeps the window open; "Nie" closes it and drops the changes, "Tak" saves
        // them and closes.
        EXPECT_EQ(otwarte, odpowiedz == Odpowiedz::Anuluj);
        if (odpowiedz == Odpowiedz::Tak) EXPECT_EQ(s.towar("2"), "12,50");
        else EXPECT_EQ(s.folder.pliki(), przed);
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, otwarte ? StanDokumentu::sdWydanieWZ : StanDokumentu::sdBrak);
        // After "Anuluj" the window still holds its changes, so it is closed with "Nie" before the
        // environment goes. In the other two cases o must not be used any more.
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
    // The minus note is a new document with the next number, 13 after 12, and the window moves on
    // to it.
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Korekta Wz nr Wz250300013.dat"));
    EXPECT_EQ(Tekst(o, "txtNumerKolejnyWZ"), "13");
    // The new note carries the quantities with the opposite sign, and the stock in the file rises
    // at once by the same amount, 10 + 5 = 15, without a separate save.
    EXPECT_EQ(Komorka(o, "MSFlexGrid18", 0, K::Ilosc), "-5");
    EXPECT_EQ(s.towar("1"), "15,00");
}

// ---- the printout, the receipt and the invoice, each by its button

TEST(frmKorektaWz, DrukujWzDrukujeNote) {
    OknoKorektyWz s;
    frmKorektaWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    const auto przed = s.folder.pliki();
    QTest::mouseClick(Znajdz<QPushButton>(o, "CmdDrukFs"), Qt::LeftButton);
    EXPECT_EQ(s.wydruk.zadania, 2) << s.dialogi.komunikaty().join(u'|').toStdString();  // the note and its copy
    const QString tekst = s.wydruk.linie.join(u'\n');
    // The printed number is built from the note's number, month and year: Wz250300012 becomes
    // 12/03/2025.
    EXPECT_TRUE(tekst.contains(QStringLiteral(" Wz Nr 12/03/2025"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Wz nie jest dokumentem fiskalnym.")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Przedmioty sprzedaży odebrano zgodnie z Wz.")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Przelew 14 dni do 28-03-2025 r.")));
    EXPECT_EQ(s.folder.pliki(), przed);  // a printout changes no file
}

TEST(frmKorektaWz, DrukujParagonWysylaRamkiIWpisujeUtarg) {
    OknoKorektyWz s;
    frmKorektaWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The day's takings may already hold lines, so their count is kept and the receipt's lines are
    // looked for from that position on.
    const std::size_t przed = CzytajUtarg(s.folder.plik("FIRMA\\utarg\\UD14-03-2025.dta")).size();
    auto* paragon = Znajdz<QPushButton>(o, "cmdDrukujParagonzWZ");
    QTest::mouseClick(paragon, Qt::LeftButton);
    // The frames on the fiscal printer's line: the sum, the lines of the note, the closing with the total.
    const QByteArray b = s.linia.bajty();
    const QByteArray cr(1, 13);
    EXPECT_EQ(s.linia.zdarzenia.value(0), QStringLiteral("otwórz 1 9600,N,8,1"));
    EXPECT_TRUE(b.contains("\x1bP2$d78.15\x1b\\")) << b.toStdString();
    // The name is padded to 40 characters, 4 + 36 here and 7 + 33 for HERBATA, and the quantity
    // with its unit to 16, 11 + 5 and 9 + 7. The price and value follow: 5 * 12.3 = 61.5.
    EXPECT_TRUE(b.contains("1$lKAWA" + QByteArray(36, ' ') + cr + QByteArray(11, ' ') + "5 szt" + cr + "A/12.3/61.5/"));
    EXPECT_TRUE(b.contains("2$lHERBATA" + QByteArray(33, ' ') + cr + QByteArray(9, ' ') + "2.5 szt" + cr + "B/5.4/13.5/"));
    EXPECT_TRUE(b.contains("3$l"));
    EXPECT_TRUE(b.contains("1;0$e01S" + cr + "0/78.15/"));
    // The receipt lines file and the day's takings hold the note's three lines; the button goes.
    EXPECT_EQ(CzytajUtarg(s.folder.plik("FIRMA\\paragon\\PF250300012.RWP")).size(), 3u);
    const std::vector<PozycjaUtargu> utarg = CzytajUtarg(s.folder.plik("FIRMA\\utarg\\UD14-03-2025.dta"));
    ASSERT_EQ(utarg.size(), przed + 3);
    EXPECT_EQ(utarg[przed].Nazwa.tekst(), QStringLiteral("KAWA"));
    EXPECT_EQ(utarg[przed + 2].Nazwa.tekst(), QStringLiteral("MĄKA"));
    // value() gives an empty text for a position outside the list, so the test fails cleanly if no
    // message was shown.
    EXPECT_EQ(s.dialogi.komunikaty().value(s.dialogi.komunikaty().size() - 1), QStringLiteral("Towary wpisane do utargu !! "));
    EXPECT_FALSE(paragon->isVisible());
    EXPECT_EQ(Tekst(o, "Label26"), QStringLiteral("Paragon do tej WZ jest już wydrukowany !"));
}

TEST(frmKorektaWz, PrzeniesDoFakturyZapisujeFaktureIOtwieraEdytor) {
    OknoKorektyWz s;
    // Row 3 holds 40, and the invoice made in March gets the next number, 41, hence
    // Fs250300041.dat below.
    s.folder.zapisz("FIRMA\\Parametry\\NumS25.dat",
                    "1,0,0,\"m\"\n2,0,0,\"m\"\n3,1,40,\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                    "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    s.stan.wlasna.SymbolMagazynu = QStringLiteral("M");
    frmKorektaWz* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // "Nie" to the question: nothing is written.
    const auto przed = s.folder.pliki();
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    QTest::mouseClick(Znajdz<QPushButton>(o, "cmdPrzenieśDoFaktury"), Qt::LeftButton);
    // The question must have been asked; an unchanged folder alone would also fit a button that
    // does nothing.
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Czy napewno wykonać fakture z tej WZ ? ")));
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaRachunku")), nullptr);
    // "Tak": the invoice file, the note marked, the takings with the transfer's reversing line, the editor.
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    QTest::mouseClick(Znajdz<QPushButton>(o, "cmdPrzenieśDoFaktury"), Qt::LeftButton);
    QApplication::processEvents();
    const QStringList faktura = s.folder.czytaj("FIRMA\\Rachunki\\Fs250300041.dat").split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The header and the note's three lines make four; SkipEmptyParts drops the empty piece after
    // the last line break.
    ASSERT_EQ(faktura.size(), 4) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_TRUE(faktura[0].contains(QStringLiteral("\"00041\",\"14-03-2025\""))) << faktura[0].toStdString();
    EXPECT_TRUE(faktura[1].startsWith(QStringLiteral("\"KAWA\"")));
    // Three marks, as many as the note has lines.
    EXPECT_EQ(s.folder.czytaj("FIRMA\\WZ\\Wz250300012.dat").count(QStringLiteral("\"WF\"")), 3);
    const std::vector<PozycjaUtargu> utarg = CzytajUtarg(s.folder.plik("FIRMA\\utarg\\UD14-03-2025.dta"));
    ASSERT_FALSE(utarg.empty());
    // The invoice is paid by transfer, so the takings end with a line that reverses it.
    EXPECT_EQ(utarg.back().Nazwa.tekst(), QStringLiteral("Storno utargu z faktury nr 00041-przelewem"));
    EXPECT_EQ(Tekst(o, "Label26"), QStringLiteral("Wykonana faktura sprzedaży nr 41 dla WZ 00012"));
    // The state now names the invoice instead of the note, which is the document the opened editor
    // works on.
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, QStringLiteral("Fs250300041.dat"));
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmKorektaRachunku")), nullptr);
}
