/*
 * Drives the deposit window and the deposit register from the menu through their controls, and
 * checks the result in the windows, the dialogs and the register file. Each test builds its own
 * environment. The first starts with no deposits and follows one from entry through saving and the
 * takings to settlement. The other two write the register file before the menu opens the window
 * that loads it, then check that the file keeps its bytes.
 */
#include "ui/orders/frm_zaliczka.h"

#include "core/common/app_state.h"
#include "core/records/zadatek.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/orders/frm_ewidencja_zaliczek.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {
const QString kZadatki = QStringLiteral("FIRMA\\zaliczki\\zaliczki.dta");

struct OknaZaliczek : SrodowiskoOkien {
    // Expected values rest on this date: month 12 gives the first number 01/12, and the settlement
    // is written under 15-12-2026.
    OknaZaliczek() : SrodowiskoOkien({.dataListy = QStringLiteral("15-12-2026")}) {
        folder.zapiszLubFolder(QStringLiteral("FIRMA\\utarg\\x"), {});
        zbudujMenu();
    }
    // Reads the file anew on each call, so checks see what was saved and not what a window still
    // holds.
    std::vector<Zadatek> zadatki() const { return CzytajZadatki(folder.czytajBajty(kZadatki)).rekordy; }
};

Zadatek Rekord(int n, const QString& historia) {
    Zadatek z;
    // Each position first gets a text telling its record and place, so a box showing the wrong
    // field gives itself away: r3p3 is position 3 of record 3. The fields with a fixed form are
    // overwritten afterwards, so they must follow the loop; the amounts agree, 300,00 - 100,00 =
    // 200,00.
    for (int i = 1; i <= LiczbaPozycjiZadatku; ++i) PoleRekordu(z, i) = Item::Tekst(QStringLiteral("r%1p%2").arg(n).arg(i));
    z.NrZaliczki = Item::Tekst(NumerZadatku(n, QStringLiteral("12")));
    z.DataWplaty = Item::Tekst(QStringLiteral("01-12-2026"));
    z.KwotaZaliczki = Item::Tekst(QStringLiteral("100,00"));
    z.CenaTowaru = Item::Tekst(QStringLiteral("300,00"));
    z.DoZaplaty = Item::Tekst(QStringLiteral("200,00"));
    z.Historia = Item::Tekst(historia);
    z.KluczDokumentu = Item::Tekst(QString::number(n));
    z.Rozliczenie = Item::Tekst(QStringLiteral("nie rozliczono"));
    return z;
}

QString Tekst(QWidget* o, const char* nazwa) { return Znajdz<QLineEdit>(o, nazwa)->text(); }
// Sets the text without key events, so it cannot stand in for typing where a handler waits for
// keys.
void Wpisz(QWidget* o, const char* nazwa, const QString& t) { Znajdz<QLineEdit>(o, nazwa)->setText(t); }
// Asks whether the control would show if its window did, so the answer does not depend on the
// window being on screen.
bool Widoczny(QWidget* o, const char* nazwa) { return Znajdz<QWidget>(o, nazwa)->isVisibleTo(o); }
void Czekaj() {
    // Handling one event can post another, as when one window closes and the next opens, so a
    // single pass may not be enough.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}
void Sprawdz(QWidget* w, const std::string& opis) {
    EXPECT_EQ(UcieteTeksty(w), "") << opis;
    EXPECT_EQ(BezNazwy(w), "") << opis;
    EXPECT_EQ(PozaEkranem(w), "") << opis;
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        w->grab().save(folder + u'/' + QString::fromStdString(opis) + QStringLiteral(".png"));
}
}  // namespace

TEST(frmZaliczka, NowyZadatekZMenuZapisIWpisDoUtargu) {
    OknaZaliczek s;
    QWidget* o = s.zMenu(QStringLiteral("mnuNowyZadatek"), QStringLiteral("frmZaliczka"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Zaliczka na towar"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbNrZaliczki")->text(), QStringLiteral("01/12"));
    EXPECT_EQ(Tekst(o, "txtDoDokumentu"), QStringLiteral("Zadatek na towar 1"));
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option1")->isChecked());
    EXPECT_FALSE(Widoczny(o, "FrameRozliczenie"));
    // The amount to pay follows the deposit typed.
    Wpisz(o, "txtCenaTowaru", QStringLiteral("1000"));
    auto* kwota = Znajdz<QLineEdit>(o, "txtKwotaZaliczki");
    kwota->clear();
    kwota->setFocus();
    // For a digit the character code equals the Qt key code, so c[0] serves as the key. The amount
    // follows, 1000 - 200 = 800, and Enter then gives it two decimals.
    for (const char* c : {"2", "0", "0"}) Klawisz(kwota, c[0], QString::fromLatin1(c));
    EXPECT_EQ(Tekst(o, "txtDoZaplaty"), QStringLiteral("800"));
    Klawisz(kwota, Qt::Key_Return);
    EXPECT_EQ(Tekst(o, "txtDoZaplaty"), QStringLiteral("800,00"));
    // The delivery date from the calendar, shown by a key in the box.
    auto* dostawa = Znajdz<QLineEdit>(o, "txtDataDostawy");
    Kliknij(dostawa);
    auto* kalendarz = Znajdz<QCalendarWidget>(o, "MonthView1");
    EXPECT_TRUE(kalendarz->isVisible());
    KliknijDzien(kalendarz, QDate(2027, 1, 20));
    EXPECT_EQ(dostawa->text(), QStringLiteral("20-01-2027"));
    EXPECT_FALSE(kalendarz->isVisible());
    Wpisz(o, "txtTelefonKl", QStringLiteral("600100200"));
    Znajdz<QPushButton>(o, "cmdZapiszZaliczke")->click();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Zapisano zadatek ")));
    ASSERT_EQ(s.zadatki().size(), 1u);
    EXPECT_EQ(s.zadatki()[0].DoZaplaty.tekst(), QStringLiteral("800,00"));
    EXPECT_EQ(Znajdz<QListWidget>(o, "LstHistoria")->count(), 1);
    Znajdz<QPushButton>(o, "cmdDoUtargu")->click();
    EXPECT_FALSE(Widoczny(o, "cmdDoUtargu"));
    EXPECT_FALSE(Widoczny(o, "cmdZapiszZaliczke"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbZapisano")->text(), QStringLiteral("Wpisany do Utargu"));
    // A history entry is a letter and a ten-character date, 11 characters, so 22 means two
    // entries: the save and the takings.
    EXPECT_EQ(s.zadatki()[0].Historia.tekst().size(), 22);
    Znajdz<QRadioButton>(o, "Option2")->click();
    EXPECT_TRUE(Widoczny(o, "FrameRozliczenie"));
    EXPECT_EQ(Tekst(o, "txtKwotaRozliczenia"), QStringLiteral("800,00"));
    EXPECT_EQ(Tekst(o, "txtStornoZaliczka"), QStringLiteral("-200"));
    Sprawdz(o, "frmZaliczka Option2");
    Znajdz<QPushButton>(o, "cmdStornoDoUtargu")->click();
    EXPECT_EQ(Znajdz<QLabel>(o, "Label15")->text(), QStringLiteral("Dopłacono"));
    EXPECT_EQ(s.zadatki()[0].Rozliczenie.tekst(), QStringLiteral("15-12-2026K  800,00"));
}

TEST(frmZaliczka, EwidencjaOtwieraWybranyZadatek) {
    OknaZaliczek s;
    std::vector<Zadatek> z;
    for (int i = 1; i <= 4; ++i) z.push_back(Rekord(i, QStringLiteral("Z01-12-2026U02-12-2026")));
    // The added R entry marks this deposit as settled. Its Rozliczenie still says "nie
    // rozliczono", so the "rozliczono" expected later does not come from that field.
    z[2].Historia = Item::Tekst(QStringLiteral("Z01-12-2026U02-12-2026R03-12-2026"));
    s.folder.zapiszBajty(kZadatki, ZapiszZadatki(z));
    QWidget* e = s.zMenu(QStringLiteral("mnuEwidencjaZaliczek"), QStringLiteral("frmEwidencjaZaliczek"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 0);
    auto* siatka = Znajdz<QTableView>(e, "MSFlexGrid22");
    ASSERT_EQ(siatka->model()->rowCount(), 4);
    EXPECT_EQ(siatka->model()->columnCount(), 15);
    EXPECT_EQ(siatka->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Nazwa  towaru "));
    EXPECT_FALSE(Widoczny(e, "cmdZapiszZmiany"));
    Sprawdz(e, "frmEwidencjaZaliczek wiersze");
    // "&Edycja" with no row chosen does nothing.
    Znajdz<QPushButton>(e, "cmdEdycja")->click();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmZaliczka")), nullptr);
    // The first row removed, not saved; the row of the third deposit chosen.
    KliknijKomorke(siatka, 0, 2);
    Znajdz<QPushButton>(e, "cmdUsunPozucje")->click();
    EXPECT_TRUE(Widoczny(e, "cmdZapiszZmiany"));
    ASSERT_EQ(siatka->model()->rowCount(), 3);
    // With the first row gone, row 1 is the third deposit, while in the file that index still
    // belongs to the second. Taking the row for a file index would open 02/12.
    KliknijKomorke(siatka, 1, 2);
    Znajdz<QPushButton>(e, "cmdEdycja")->click();
    Czekaj();
    QWidget* o = s.okna.otwarte(QStringLiteral("frmZaliczka"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmEwidencjaZaliczek")), nullptr);
    EXPECT_EQ(Znajdz<QLabel>(o, "lbNrZaliczki")->text(), QStringLiteral("03/12"));
    EXPECT_EQ(Tekst(o, "txtNazwisko"), QStringLiteral("r3p3"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbZapisano")->text(), QStringLiteral("rozliczono"));
    EXPECT_FALSE(Widoczny(o, "cmdZapiszZaliczke"));
    EXPECT_FALSE(Widoczny(o, "Option1"));
    EXPECT_EQ(Znajdz<QListWidget>(o, "LstHistoria")->count(), 3);
    Sprawdz(o, "frmZaliczka rozliczony");
    // The row was removed only in the grid, so the file must still hold all four records.
    EXPECT_EQ(s.folder.czytajBajty(kZadatki), ZapiszZadatki(z));
}

TEST(frmZaliczka, UcietyZbiorEwidencjiOtwieraNowyZadatekBezZapisu) {
    OknaZaliczek s;
    // Taking 30 bytes off the end spoils only the second record, so the grid still shows one row.
    const QByteArray cut = ZapiszZadatki({Rekord(1, QStringLiteral("Z01-12-2026")), Rekord(2, QStringLiteral("Z01-12-2026"))}).chopped(30);
    s.folder.zapiszBajty(kZadatki, cut);
    QWidget* e = s.zMenu(QStringLiteral("mnuEwidencjaZaliczek"), QStringLiteral("frmEwidencjaZaliczek"));
    ASSERT_NE(e, nullptr);
    Czekaj();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Zła struktura zbioru zadatków")));
    EXPECT_EQ(Znajdz<QTableView>(e, "MSFlexGrid22")->model()->rowCount(), 1);
    QWidget* o = s.okna.otwarte(QStringLiteral("frmZaliczka"));
    ASSERT_NE(o, nullptr);
    Wpisz(o, "txtDataDostawy", QStringLiteral("20-01-2027"));
    Wpisz(o, "txtTelefonKl", QStringLiteral("1"));
    // The message about the structure is cleared, so the check after the click sees only what the
    // save says. The cut file must stay as it is: writing back the one record read would lose what
    // remains of the second.
    s.dialogi.wyczysc();
    Znajdz<QPushButton>(o, "cmdZapiszZaliczke")->click();
    EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral(" Zapisano zadatek ")));
    EXPECT_EQ(s.folder.czytajBajty(kZadatki), cut);
}
