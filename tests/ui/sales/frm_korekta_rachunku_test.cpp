/*
 * Tests the invoice editor: how it fills its window from an invoice file, when it refuses to open
 * or to change, and what its grids, buttons and closing do to the files and the shared state.
 * Edytor sets up the firm and its VAT rates, and its otworz puts the file name and warehouse into
 * s.stan, from which the editor takes them while opening. The tests then work through the widgets
 * and compare the window, o->faktura(), s.stan, the collected dialogs and the files on disk. A
 * sale made in the goods grid waits in the editor until a save.
 */
#include "support/archiwizator_testowy.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/goods/model_towarow.h"
#include "ui/sales/frm_korekta_rachunku.h"
#include "ui/excise/frm_tax_free.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// The firm FIRMA of warehouse A with the invoices of the editor's fixture; warehouse B keeps its invoices in
// the folder MAG2 beside it, as Magazyny.dat names it.
struct Edytor : SrodowiskoOkien {
    Edytor() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024"), .fixture = QStringLiteral("korekta")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.dokument.MagazynDokumentu = QStringLiteral("A");
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
    }
    // The name and warehouse travel in the shared state, so they must be set before the window
    // opens. Pending events are processed before the pointer is returned, so that callers see a
    // settled window.
    frmKorektaRachunku* otworz(const QString& plik, const QString& magazyn = QStringLiteral("A")) {
        stan.dokument.PlikDokumentu = plik;
        stan.dokument.MagazynDokumentu = magazyn;
        auto* o = okna.otworz<frmKorektaRachunku>(QStringLiteral("frmKorektaRachunku"));
        QApplication::processEvents();
        return o;
    }
};

// Reads a control by name whatever its kind, which lets one table hold boxes, labels and combos.
// An unknown name is reported as a failure and gives an empty text; the test goes on, so a check
// for an empty text would still pass after it.
QString Tekst(QWidget* okno, const char* nazwa) {
    if (auto* p = okno->findChild<QLineEdit*>(QString::fromUtf8(nazwa))) return p->text();
    if (auto* l = okno->findChild<QLabel*>(QString::fromUtf8(nazwa))) return l->text();
    if (auto* c = okno->findChild<QComboBox*>(QString::fromUtf8(nazwa))) return c->currentText();
    ADD_FAILURE() << nazwa;
    return {};
}
// isVisibleTo tells whether the control would show once its window does; isVisible would be false
// for controls in a window that has not been shown.
bool Widoczny(QWidget* okno, const char* nazwa) { return Znajdz<QWidget>(okno, nazwa)->isVisibleTo(okno); }
}  // namespace

// The fixture's invoice opened from its own warehouse, checked in full and closed with cmdKoniec.
// It is the reference for the tests below that open the same file and check just what differs.
TEST(frmKorektaRachunku, WlasnaFakturaZFolderuMagazynu) {
    Edytor s;
    // Preset so that the zero at the end of the test is a change and not the starting value.
    s.stan.pozycje.LicznikPozycji = 3;
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(s.dialogi.zapis().empty()) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Korekta rachunku nr Fs240300007.dat"));
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
    // The expected texts agree with one another: 05-03-2024 plus 14 days is 19-03-2024, 38,00 net
    // plus 6,90 VAT is 44,90 gross, and 44,90 less the 0,50 in txtZadatek leaves 44,40. The blanks
    // inside some texts count, as the comparison is exact.
    const struct {
        const char* kontrolka;
        QString tekst;
    } pola[] = {
        {"txtNumerKolejnyFakturySprzedazy", "00007"}, {"txtDataSprzedazy", "05-03-2024"}, {"txtDataF", "05-03-2024"},
        {"txtNazwisko", "KOWALSKI"}, {"txtNip", "7251234567"}, {"txtMiejscowosc", "Łódź"}, {"LbMagazyn", "A"},
        {"txtOdbiorca", "HURTOWNIA ODBIORCA SP. Z O.O."}, {"txtNIPOdb", "7251234567"}, {"cmbTyp", "FSV   "},
        {"Label39", "Faktura VAT"}, {"cmbKodGrupyTowarowej", "07"}, {"cmbKodTypuDokumentu", "Nie dotyczy   "},
        {"txtUwaga", QString(20, u' ') + "pilne"}, {"CmbSposobPlatnosci", "Przelew 14 dni"},
        {"txtTerminPlatnosci", "19-03-2024"}, {"lbIloscDni", "14"}, {"txtZadatek", "0,50"},
        {"lbNetto", "38,00"}, {"lbVAT", "6,90"}, {"LbWartoscBrSprz", "44,90"}, {"LbPozostajeDoSplaty", "44,40"},
        {"txtRabaTS", "5 "}, {"LbRabat", "Udzielono nabywcy rabatu 5 %"}, {"cmbWalutaKL", "PLN"},
    };
    for (const auto& p : pola) EXPECT_EQ(Tekst(o, p.kontrolka), p.tekst) << p.kontrolka;
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option1")->isChecked());
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option5")->isChecked());
    EXPECT_FALSE(Widoczny(o, "CmdDrukujParagon"));
    EXPECT_FALSE(Widoczny(o, "Frame2"));
    EXPECT_FALSE(Widoczny(o, "Label36"));
    for (const char* b : {"CmdZapiszFakture", "CmdKorektaRachunku", "cmdUsunPozycje"}) EXPECT_TRUE(Widoczny(o, b)) << b;
    auto* linie = Znajdz<QTableView>(o, "MSFlexGrid18");
    ASSERT_EQ(linie->model()->rowCount(), 2);
    EXPECT_EQ(linie->model()->index(1, 0).data().toString(), QStringLiteral("2"));
    EXPECT_EQ(linie->model()->index(0, 4).data().toString(), QStringLiteral("30,00"));
    // 30,00 net at 23 percent is 36,90 gross, so the whole 6,90 of VAT comes from this line.
    EXPECT_EQ(linie->model()->index(0, 6).data().toString(), QStringLiteral("36,90"));
    EXPECT_EQ(linie->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa towaru    -    usługi"));
    EXPECT_EQ(s.stan.wartosci.LicznikWierszy, 2);
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 4);
    EXPECT_EQ(s.stan.wartosci.WartoscDlaKorekty, 5.0f);
    auto* towary = Znajdz<QTableView>(o, "MSFlexGrid11");
    EXPECT_EQ(towary->model()->rowCount(), 5);
    EXPECT_EQ(Znajdz<QComboBox>(o, "CmbTylkoGrupa")->count(), 2);
    EXPECT_EQ(Tekst(o, "CmbTylkoGrupa"), QStringLiteral("OGÓLNA"));
    EXPECT_EQ(s.stan.dokument.MagazynDokumentu, QStringLiteral("A"));
    EXPECT_FALSE(o->faktura().tylkoDoOdczytu);
    EXPECT_FALSE(o->faktura().czesciowoOdczytana);
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_KOREKTY_RACHUNKU"); !plik.isEmpty()) o->grab().save(plik);

    // Enlarged before the layout checks, and the events processed so that the new size reaches the
    // controls.
    o->resize(1500, 1000);
    QApplication::processEvents();
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(UkryteWiersze(o), "");
    EXPECT_EQ(BezNazwy(o), "");

    // "&Koniec" clears the lines added to the document, and the open document.
    KliknijPrzycisk(o, "cmdKoniec");
    QApplication::processEvents();
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 0.0f);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

// The counterpart of cmdKoniec: closing the window itself frees the open document but keeps the
// count of added lines.
TEST(frmKorektaRachunku, ZamkniecieOknaZostawiaLicznikPozycji) {
    Edytor s;
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
    ASSERT_NE(o, nullptr);
    s.stan.pozycje.LicznikPozycji = 3;
    o->close();
    QApplication::processEvents();
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 3.0f);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(frmKorektaRachunku, FakturaInnegoMagazynuTylkoDoOdczytu) {
    Edytor s;
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300003.dat"), QStringLiteral("B"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Tekst(o, "txtNazwisko"), QStringLiteral("NOWAK"));
    EXPECT_EQ(Tekst(o, "LbMagazyn"), QStringLiteral("B"));
    EXPECT_EQ(Tekst(o, "lbNetto"), QStringLiteral("7,80"));
    for (const char* b : {"CmdZapiszFakture", "CmdKorektaRachunku", "cmdUsunPozycje"}) EXPECT_FALSE(Widoczny(o, b)) << b;
    EXPECT_TRUE(Widoczny(o, "CmdDrukFs"));
    EXPECT_TRUE(o->faktura().tylkoDoOdczytu);
    // otworz had set B; the opening puts the program's own warehouse A back, so what follows works
    // on A again.
    EXPECT_EQ(s.stan.dokument.MagazynDokumentu, QStringLiteral("A"));
    // The editor's model refuses the save and every change, whatever the window offers.
    s.dialogi.wyczysc();
    EXPECT_TRUE(OdmowaZmiany(o->faktura(), s.dialogi));
    o->CmdZapiszFakture_Click();  // the hidden button's guard: no click reaches it
    // One refusal comes from OdmowaZmiany's attempt and one from the save.
    EXPECT_EQ(s.dialogi.komunikaty().size(), 2);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(QStringLiteral("tylko do odczytu")));
    EXPECT_TRUE(s.folder.czytaj("MAG2\\Rachunki\\Fs240300003.dat").contains(QStringLiteral("\"NOWAK\"")));
}

// Without Magazyny.dat the editor falls back to the firm's own folder and still reads the invoice
// whole. The list must be gone before the editor opens.
TEST(frmKorektaRachunku, BezWykazuMagazynowCzytaFolderFirmy) {
    Edytor s;
    QFile::remove(s.folder.plik("FIRMA\\Magazyny\\Magazyny.dat").pelna());
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Tekst(o, "txtNazwisko"), QStringLiteral("KOWALSKI"));
    EXPECT_FALSE(o->faktura().czesciowoOdczytana);
}

// A refused opening still hands back a window object, marked by odmowa(), and it disappears from
// the open windows once events are processed. The refusal gives one message and leaves no open
// document behind.
TEST(frmKorektaRachunku, OdmowaOtwarcia) {
    const struct {
        const char* opis;
        QString plik, magazyn;
        // A part of the message; the check looks for it inside the one shown.
        QString komunikat;
    } przypadki[] = {
        {"a warehouse the list does not know", "Fs240300007.dat", "Z", "nie ma w wykazie magazynów"},
        {"a name that is no invoice's", "..\\..\\instalka.dat", "A", "To nie jest nazwa pliku faktury"},
    };
    for (const auto& p : przypadki) {
        Edytor s;
        frmKorektaRachunku* o = s.otworz(p.plik, p.magazyn);
        ASSERT_NE(o, nullptr) << p.opis;
        // Asked before the events below are processed: those close the window, and o is not to be
        // used after that.
        EXPECT_TRUE(o->odmowa()) << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(p.komunikat)) << p.opis;
        QApplication::processEvents();
        EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaRachunku")), nullptr) << p.opis;
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak) << p.opis;
    }
}

TEST(frmKorektaRachunku, ParagonWydrukowanyIDniTerminu) {
    Edytor s;
    // The port decides whether the receipt state is looked up: 1 here makes the editor look, 4 in
    // the second half does not.
    s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs241200012.dat"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Tekst(o, "Label26"), QStringLiteral("Paragon do tego rachunku jest już wydrukowany !"));
    EXPECT_FALSE(Widoczny(o, "CmdDrukujParagon"));
    EXPECT_TRUE(Widoczny(o, "cmdPrzywrocParagon"));
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option2")->isChecked());
    EXPECT_EQ(Tekst(o, "Label39"), QStringLiteral("Faktura do paragonu"));
    // Day 355 of a leap year is 20 December, 11 days before its end, and day 10 of the next year
    // makes 21.
    EXPECT_EQ(Tekst(o, "lbIloscDni"), QStringLiteral("21"));  // 366 - 355 + 10
    // The invoice in euro, its VAT settled in PLN, computed from gross prices.
    EXPECT_EQ(Tekst(o, "cmbWalutaKL"), QStringLiteral("EUR"));
    EXPECT_EQ(Tekst(o, "txtKursNBP"), QStringLiteral("4,2715"));
    EXPECT_EQ(Tekst(o, "txtDataKURSU"), QStringLiteral("19-12-2024"));
    EXPECT_TRUE(Widoczny(o, "Frame2"));
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option3")->isChecked());
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option6")->isChecked());
    EXPECT_TRUE(s.stan.tryby.VatOdBrutto);
    EXPECT_EQ(s.stan.klient.Waluta, QStringLiteral("EUR"));
    o->resize(1500, 1000);
    QApplication::processEvents();
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(UkryteWiersze(o), "");

    // Without a fiscal printer the receipt state is not looked for and the receipt button stays.
    Edytor bez;
    bez.stan.wlasna.PortKasyFiskalnej = QStringLiteral("4");
    frmKorektaRachunku* b = bez.otworz(QStringLiteral("Fs241200012.dat"));
    EXPECT_TRUE(Widoczny(b, "CmdDrukujParagon"));
    EXPECT_EQ(Tekst(b, "Label26"), QString());
    EXPECT_FALSE(Widoczny(b, "cmdPrzywrocParagon"));
}

TEST(frmKorektaRachunku, BrakPlikuTowarow) {
    Edytor s;
    QFile::remove(s.folder.plik("FIRMA\\bazy\\Towary.dta").pelna());
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
    ASSERT_NE(o, nullptr);
    // The filling stops at the goods: header, lines and totals stay empty, and the due days find no dates.
    EXPECT_EQ(Tekst(o, "txtNazwisko"), QString());
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid18")->model()->rowCount(), 0);
    EXPECT_EQ(Tekst(o, "lbNetto"), QString());
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Brak ustalonej daty! ")));
    // The mark for a partly read invoice goes with a refusal of changes: the boxes are empty here,
    // and saving them would overwrite the customer and lines.
    EXPECT_TRUE(o->faktura().czesciowoOdczytana);
    EXPECT_TRUE(OdmowaZmiany(o->faktura(), s.dialogi));
}

TEST(frmKorektaRachunku, SiatkaTowarowFiltrujeIPrzelicza) {
    Edytor s;
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
    ASSERT_NE(o, nullptr);
    auto* towary = Znajdz<QTableView>(o, "MSFlexGrid11");
    // The trailing blanks are part of the group text as entered; the filter still finds the one
    // item of the group.
    Znajdz<QComboBox>(o, "CmbTylkoGrupa")->setEditText(QStringLiteral("CHEMIA       "));
    KliknijPrzycisk(o, "CmdTylkoGrupa");
    ASSERT_EQ(towary->model()->rowCount(), 1);
    EXPECT_EQ(towary->model()->index(0, 0).data().toString(), QStringLiteral("4"));
    // The word search upper-cases its box and marks the first hit yellow.
    Znajdz<QLineEdit>(o, "txtSzukaj")->setText(QStringLiteral("proszek"));
    KliknijPrzycisk(o, "CmdSzukajT");
    EXPECT_EQ(Tekst(o, "txtSzukaj"), QStringLiteral("PROSZEK"));
    EXPECT_EQ(towary->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 128));
    // The gross recomputation: the net total as a plain number.
    KliknijPrzycisk(o, "Option6");
    // The opening showed 38,00; the recomputation writes the same amount without decimals, and the
    // gross stays at 44,90.
    EXPECT_EQ(Tekst(o, "lbNetto"), QStringLiteral("38"));
    EXPECT_EQ(Tekst(o, "LbWartoscBrSprz"), QStringLiteral("44,90"));
    // The type and currency handlers.
    Znajdz<QComboBox>(o, "cmbTyp")->setEditText(QStringLiteral("FP"));
    EXPECT_EQ(Tekst(o, "Label39"), QStringLiteral("Faktura do paragonu"));
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option2")->isChecked());
    WybierzZListy(Znajdz<QComboBox>(o, "cmbWalutaKL"), QStringLiteral("EUR"));
    EXPECT_TRUE(Widoczny(o, "txtKursNBP"));
    EXPECT_EQ(s.stan.klient.Waluta, QStringLiteral("EUR"));
}

TEST(frmKorektaRachunku, ZapisZmianZPrzycisku) {
    Edytor s;
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
    ASSERT_NE(o, nullptr);
    Znajdz<QLineEdit>(o, "txtTelefon")->setText(QStringLiteral("601 000 000"));
    // The type changes to FP here, which is why the receipt button, hidden for the invoice as
    // opened, is there after the save.
    Znajdz<QComboBox>(o, "cmbTyp")->setEditText(QStringLiteral("FP"));
    s.dialogi.wyczysc();
    Znajdz<QPushButton>(o, "CmdZapiszFakture")->click();
    // Comparing the whole list also proves that the save asked nothing and warned of nothing else.
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Faktura zapisana "});
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Rachunki\\Fs240300007.dat").contains(QStringLiteral("\"601 000 000\"")));
    // An invoice for a receipt: its receipt button shows after the save.
    EXPECT_TRUE(Widoczny(o, "CmdDrukujParagon"));
}

TEST(frmKorektaRachunku, SprzedazZSiatkiTowarowCzekaNaZapis) {
    // Enter on KAWA MIELONA in the goods grid sells one; closing then asks about the waiting change.
    const struct {
        Odpowiedz odpowiedz;
        bool otwarte;  // the editor stays open
        bool zapisane;
    } przypadki[] = {{Odpowiedz::Anuluj, true, false}, {Odpowiedz::Nie, false, false}, {Odpowiedz::Tak, false, true}};
    for (const auto& p : przypadki) {
        Edytor s;
        frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
        ASSERT_NE(o, nullptr);
        o->show();
        // The goods file as it was: it must be the same after the sale, and differ after closing
        // just when the answer is Tak.
        const QByteArray towary = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
        auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid11");
        int wiersz = -1;
        // The row is found by the item number 3 in column 0, so the test does not depend on the
        // order of the goods.
        for (int r = 0; r < siatka->model()->rowCount(); ++r)
            if (siatka->model()->index(r, 0).data().toString() == u"3") wiersz = r;
        ASSERT_GE(wiersz, 0);
        siatka->setCurrentIndex(siatka->model()->index(wiersz, 1));
        s.dialogi.wyczysc();
        s.dialogi.wpisz(QStringLiteral("1"));
        // Sent straight to the grid, which therefore needs no keyboard focus; the last test
        // presses the key with the real focus.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(siatka, &enter);
        EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid18")->model()->rowCount(), 3);
        // The grid already counts the sale, showing 14,00, while the goods file is still
        // untouched.
        EXPECT_EQ(siatka->model()->index(wiersz, 2).data().toString(), QStringLiteral("14,00"));
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta"), towary);
        // Queued after the sale has used up its own answer, and before the close that asks.
        s.dialogi.odpowiedz(p.odpowiedz);
        const QPointer<frmKorektaRachunku> okno(o);  // a closed editor is deleted
        Znajdz<QPushButton>(o, "cmdKoniec")->click();
        QApplication::processEvents();
        // The pointer is tested first: after Nie or Tak the editor may be deleted, and isVisible
        // would then be called on nothing.
        EXPECT_EQ(okno && okno->isVisible(), p.otwarte);
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta") != towary, p.zapisane);
        if (p.otwarte) {
            // The removal, the payment, packaging and TAX FREE are offered.
            EXPECT_TRUE(Znajdz<QPushButton>(o, "cmdUsunPozycje")->isEnabled());
            EXPECT_TRUE(Znajdz<QPushButton>(o, "cmdOpakowania")->isEnabled());
            EXPECT_TRUE(Znajdz<QPushButton>(o, "cmdTAXFREE")->isEnabled());
        }
    }
}

TEST(frmKorektaRachunku, TaxFreeDlaPokazanejFaktury) {
    // Warehouse B's invoice lies in its own folder: the form copies the file the editor read.
    Edytor s;
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300003.dat"), QStringLiteral("B"));
    ASSERT_NE(o, nullptr);
    Znajdz<QPushButton>(o, "cmdTAXFREE")->click();
    QApplication::processEvents();
    auto* t = qobject_cast<frmTAXFREE*>(s.okna.otwarte(QStringLiteral("frmTAXFREE")));
    ASSERT_NE(t, nullptr);
    // TAX FREE must take the path from the editor's model. The program's warehouse is A again by
    // now, so a path built from it would miss MAG2.
    EXPECT_EQ(t->dokument().plikFaktury, o->faktura().plikFaktury.pelna());
    EXPECT_TRUE(t->dokument().plikFaktury.contains(QStringLiteral("MAG2")));
    EXPECT_FALSE(t->dokument().zapisany);
    EXPECT_FALSE(Znajdz<QLineEdit>(t, "txtNrFaktury")->text().isEmpty());
}

TEST(frmKorektaRachunku, WydrukiZPrzyciskow) {
    struct Przypadek {
        const char* przycisk;
        QString tytul;
    };
    const Przypadek przypadki[] = {
        {"CmdDrukFs", "   Faktura VAT  Nr A/7/03/2024"},
        {"cmdFakturaMarza", "Faktura Marża Nr A/7/03/2024"},
        {"cmdUproszczonyRachunek", "Faktura       Nr A/7/03/2024"},
    };
    for (const auto& p : przypadki) {
        // A fresh setup for each button, so that the lines collected in s.wydruk belong to one
        // printout.
        Edytor s;
        frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
        ASSERT_NE(o, nullptr);
        auto* b = Znajdz<QPushButton>(o, p.przycisk);
        ASSERT_TRUE(b->isEnabled()) << p.przycisk;
        Znajdz<QComboBox>(o, "cmbIloscKopii")->setEditText(QStringLiteral("0"));
        b->click();
        bool tytul = false;
        // The title may stand on any line and have text around it, so one hit is enough.
        for (const QString& l : s.wydruk.linie) tytul = tytul || l.contains(p.tytul);
        EXPECT_TRUE(tytul) << p.przycisk << ": " << s.wydruk.linie.join(u'\n').toStdString();
        // A title alone would also come from a printout broken off halfway; this checks that it
        // was finished.
        EXPECT_TRUE(s.wydruk.zakonczony) << p.przycisk;
    }
}

TEST(frmKorektaRachunku, DokumentZPrzycisku) {
    Edytor s;
    ArchiwizatorTestowy archiwum;
    s.uslugi.archiwizator = &archiwum;
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
    ASSERT_NE(o, nullptr);
    auto* b = Znajdz<QPushButton>(o, "cmdWord");
    ASSERT_TRUE(b->isEnabled());
    s.dialogi.odpowiedz(Odpowiedz::OK);
    b->click();
    // The original and one copy handed to the desktop, the last one saved beside the invoice file.
    EXPECT_EQ(s.launcher.pliki.size(), 2);
    EXPECT_TRUE(Tekst(o, "Label26").startsWith(QStringLiteral("Dokument zapisany pod nazwą ")));
    // Start and end are checked apart, which leaves the folder in between open.
    EXPECT_TRUE(Tekst(o, "Label26").endsWith(QStringLiteral("Fs240300007.docx")));
}

// Enter pressed where the keyboard is after a click in a grid: in the goods grid it sells the goods row as its
// Enter does, in the lines grid it edits the clicked cell of the line.
TEST(frmKorektaRachunku, EnterPoKliknieciuWSiatkach) {
    Edytor s;
    frmKorektaRachunku* o = s.otworz(QStringLiteral("Fs240300007.dat"));
    ASSERT_NE(o, nullptr);
    o->show();
    auto* towary = Znajdz<QTableView>(o, "MSFlexGrid11");
    auto* linie = Znajdz<QTableView>(o, "MSFlexGrid18");
    int wiersz = -1;
    for (int r = 0; r < towary->model()->rowCount(); ++r)
        if (towary->model()->index(r, 0).data().toString() == u"3") wiersz = r;
    ASSERT_GE(wiersz, 0);
    s.dialogi.wyczysc();
    KliknijKomorke(towary, wiersz, 1);
    // The click must leave the focus on the grid, because Nacisnij sends Enter to where the focus
    // is; on another control the key would do something else.
    ASSERT_EQ(QApplication::focusWidget(), towary);
    s.dialogi.wpisz(QStringLiteral("1"));
    Nacisnij(Qt::Key_Return);
    ASSERT_EQ(linie->model()->rowCount(), 3);
    EXPECT_EQ(towary->model()->index(wiersz, 2).data().toString(), QStringLiteral("14,00"));

    // The answer is added to the line's quantity of 3: first by the click, then by Enter on the same cell.
    EXPECT_EQ(linie->model()->index(0, KolumnaEdytora::Ilosc).data().toString(), QStringLiteral("3,00"));
    s.dialogi.wpisz(QStringLiteral("4"));
    KliknijKomorke(linie, 0, KolumnaEdytora::Ilosc);
    ASSERT_EQ(QApplication::focusWidget(), linie);
    // The edited quantity is written without decimals, 7 and later 13, where the opened invoice
    // showed 3,00.
    EXPECT_EQ(linie->model()->index(0, KolumnaEdytora::Ilosc).data().toString(), QStringLiteral("7"));
    s.dialogi.wpisz(QStringLiteral("6"));
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(linie->model()->index(0, KolumnaEdytora::Ilosc).data().toString(), QStringLiteral("13"));
    // The key mark must be back at 0 once the Enter is dealt with.
    EXPECT_EQ(s.stan.siatka.ZnacznikKlawisza, 0);
}
