/*
 * Drives the WZ window through its widgets and compares what it shows, what it leaves in the
 * shared program state and what it writes to the firm's folder. Each test builds its own firm,
 * opens the window over it, queues the answers to the input boxes and then clicks, types or
 * presses keys. Goods go from the goods list to the lines grid, so a take, an edit or a removal is
 * checked on both sides: the line's values and the stock left in the list. The later tests follow
 * the note out of the window: saving, printing, closing, the correction window, the customer list
 * and the deposit window.
 */
#include "core/common/app_state.h"
#include "core/documents/plik_wz.h"
#include "core/records/towar.h"
#include "support/korekta_wz_testowa.h"
#include "support/ui/okna_testowe.h"
#include "support/wz_testowe.h"
#include "ui/goods/model_towarow.h"
#include "ui/parties/frm_klienci.h"
#include "ui/delivery/frm_wz.h"

#include <QApplication>
#include <QBrush>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

// The firm of the delivery note tests (goods 1, 2, 10, 11, 21; customers KOWALSKI and NOWAK; the WZ table
// of 2025 with 11 notes in March) with the program's windows, NOWAK handed over by the customer list.
struct OknoWz : SrodowiskoOkien {
    // The date given here is the sale date and due date the window opens with, and it selects
    // March 2025 for the note number. The groups file must be on disk before otworz() runs,
    // because the window fills its group box while it is built.
    OknoWz() : SrodowiskoOkien({.dataListy = QStringLiteral("14-03-2025")}) {
        PrzygotujFirmeWz(*this);
        folder.zapisz(QStringLiteral("FIRMA\\Parametry\\grupy.dta"),
                      QStringLiteral("1,\"SPOZYWCZE    \",\"01\"\n2,\"CHEMIA\",\"02\"\n"));
    }
    // The window works on this fixture's own state and services and is not shown here. The caller
    // owns it and must let it go before the fixture; declaring it after the fixture does that.
    std::unique_ptr<frmWZ> otworz() { return std::make_unique<frmWZ>(stan, uslugi); }
    // Reads the goods file again on each call, so it gives the stock as saved on disk, which can
    // differ from the stock shown in the open window.
    std::vector<Towar> towary() const { return CzytajTowary(folder.plik(QStringLiteral("FIRMA\\bazy\\Towary.dta"))); }
};

QString Pole(frmWZ& o, const char* nazwa) { return Znajdz<QLineEdit>(o, nazwa)->text(); }
QString Etykieta(frmWZ& o, const char* nazwa) { return Znajdz<QLabel>(o, nazwa)->text(); }
// Takes the displayed text, not a number, so the expected values carry the decimal comma and the
// exact count of decimals: "10" and "10,00" are different results.
QString Komorka(frmWZ& o, int wiersz, int kolumna) { return o.modelListy()->index(wiersz, kolumna).data().toString(); }
QString Linia(frmWZ& o, int wiersz, int kolumna) {
    return Znajdz<QTableView>(o, "MSFlexGrid18")->model()->index(wiersz, kolumna).data().toString();
}
// Takes goods row `wiersz` with the quantity typed into the input box.
void Pobierz(OknoWz& s, frmWZ& o, int wiersz, const QString& ilosc) {
    // The answer has to be waiting before the click, because the click itself asks for the
    // quantity.
    s.dialogi.wpisz(ilosc);
    KliknijKomorke(o, "MSFlexGrid11", wiersz, L::Ilosc);
}
QStringList Pozycje(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}
// A variant without a brush gives a default QBrush, whose colour is black. A missing colour is
// therefore checked with isValid() on the variant and not with this helper.
QColor Kolor(const QVariant& v) { return v.value<QBrush>().color(); }
}  // namespace

TEST(frmWZ, OtwarcieDlaZnanegoKlienta) {
    OknoWz s;
    // Set before the window is built, since the label LbMagazyn takes its text during the opening.
    s.stan.wlasna.SymbolMagazynu = QStringLiteral("M");
    s.stan.pozycje.LicznikPozycji = 4;  // the load leaves the count as it was
    auto o = s.otworz();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdWydanieWZ);
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 4);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("FIRMAWydanie zewnętrzne dla NOWAK SP. Z O.O. HURTOWNIA NIP-6761234567"));
    // The customer's boxes from its record; item 34 "0" leaves the car box empty; "Nie" selected.
    const std::pair<const char*, QString> pola[] = {
        {"txtNazwisko", "NOWAK SP. Z O.O."}, {"txtImie", "HURTOWNIA"}, {"txtNip", "6761234567"},
        {"txtSkrotK", "NOWAK"},              {"txtKodK", "30-001"},    {"txtPoczta", "Kraków"},
        {"txtMiejscowosc", "Kraków"},        {"txtUlica", "Długa"},    {"txtNrDomu", "5"},
        {"txtNrLokalu", "2"},                {"txtOdbiorca", "Jan Odbiorca"}, {"txtTelefon", "123456789"},
        {"txtRabaTS", "0"},                  {"TxtNrSamochodu", ""},   {"txtZaliczkaKL", "0"},
        {"txtNumerKolejnyFakturySprzedazy", " 12"}, {"txtDataSprzedazy", "14-03-2025"},
        {"txtTerminPlatnosci", "14-03-2025"}};
    // The proposed number is March's last number in the year's table plus one, 11 + 1 = 12, with a
    // space in front. The sale date and the due date both start at the list date.
    for (const auto& [nazwa, tekst] : pola) EXPECT_EQ(Pole(*o, nazwa), tekst) << nazwa;
    EXPECT_TRUE(Znajdz<QRadioButton>(*o, "Option2")->isChecked());
    EXPECT_FALSE(Znajdz<QRadioButton>(*o, "Option1")->isChecked());
    EXPECT_EQ(s.stan.klient.KrajKlienta, QStringLiteral("POLSKA"));
    EXPECT_EQ(Etykieta(*o, "LbMagazyn"), QStringLiteral("M"));
    for (const char* kalendarz : {"MonthView1", "MonthView2"}) {
        EXPECT_EQ(Znajdz<QCalendarWidget>(*o, kalendarz)->selectedDate(), QDate(2025, 3, 14)) << kalendarz;
        // The window itself is never shown here, so isVisible() would be false for all its
        // children. isHidden() tells whether the calendar itself is set to stay hidden.
        EXPECT_TRUE(Znajdz<QCalendarWidget>(*o, kalendarz)->isHidden()) << kalendarz;
    }

    // The fixed lists and texts.
    auto* platnosc = Znajdz<QComboBox>(*o, "CmbSposobPlatnosci");
    EXPECT_EQ(platnosc->currentText(), QStringLiteral("Gotowka"));
    EXPECT_EQ(Pozycje(platnosc),
              (QStringList{"Gotowka", "Przelew 3 dni", "Przelew 7 dni", "Przelew 14 dni", "Przelew 21 dni", "Przelew 30 dni",
                           "Przelew 60 dni", "Przelew 90 dni", "Kompensata", "Przelew", "Faktoring", "Wpłata częsciowa",
                           "Karta", "Przedpłata"}));
    auto* typ = Znajdz<QComboBox>(*o, "cmbTyp");
    EXPECT_EQ(typ->currentText(), QStringLiteral("V "));
    EXPECT_EQ(Pozycje(typ), (QStringList{"V ", "S ", "U ", "VK", "E ", "R "}));
    EXPECT_EQ(typ->toolTip(), QStringLiteral("V-Zwykła VAT, S=MPP,R=Rolnicza, U=BezVAT,VK =korVAT,E=Export "));
    // The length guards the encoding and the end of the text: "ł" must count as one character, and
    // the closing space is the 61st.
    EXPECT_EQ(typ->toolTip().size(), 61);
    EXPECT_EQ(Znajdz<QGroupBox>(*o, "Frame1")->title(), QStringLiteral("WZ"));
    auto* podzielona = Znajdz<QLabel>(*o, "Label39");
    EXPECT_TRUE(podzielona->isHidden());
    // The label follows the text of the box, not a choice from its list, so setting the text is
    // enough. The code is two characters wide, "S" and a space.
    typ->setEditText(QStringLiteral("S "));
    EXPECT_FALSE(podzielona->isHidden());
    EXPECT_EQ(podzielona->text(), QStringLiteral("Mechanizm płatności podzielonej"));
    typ->setEditText(QStringLiteral("VK"));
    EXPECT_TRUE(podzielona->isHidden());
    EXPECT_EQ(Etykieta(*o, "Label25"), QStringLiteral("przy wykonaniu F-ry pro forma nie zapisywac WZ"));
    EXPECT_FALSE(Znajdz<QPushButton>(*o, "cmdPotwierdzenieZaliczki")->isEnabled());
    auto* grupy = Znajdz<QComboBox>(*o, "CmbTylkoGrupa");
    // The box opens on a text that is not among its entries. The group name kept in the shared
    // state is a third value, the last group of the file.
    EXPECT_EQ(grupy->currentText(), QStringLiteral("Ogólna"));
    EXPECT_EQ(Pozycje(grupy), (QStringList{"SPOZYWCZE    01", "CHEMIA"}));
    EXPECT_EQ(s.stan.siatka.NazwaGrupyTowarowej, QStringLiteral("CHEMIA"));

    // The goods list: every record in file order, the running position in column 0.
    QAbstractItemModel* lista = o->modelListy();
    // Stops the test on a wrong row count, since the checks below address rows up to 4.
    ASSERT_EQ(lista->rowCount(), 5);
    EXPECT_EQ(lista->columnCount(), 21);
    EXPECT_EQ(lista->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa towaru        "));
    EXPECT_EQ(lista->headerData(11, Qt::Horizontal).toString(), QStringLiteral("KodTow"));
    EXPECT_EQ(lista->headerData(20, Qt::Horizontal).toString(), QStringLiteral("Kontrahent"));
    EXPECT_EQ(Kolor(lista->headerData(20, Qt::Horizontal, Qt::ForegroundRole)), QColor(255, 0, 0));
    EXPECT_TRUE(lista->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // Prices are derived from the stored gross: 12,30 at 23 % gives 10 net. Goods 11 in row 3 is
    // left out of this table; its fonts and colours are checked further down.
    const struct {
        int wiersz;
        const char *nr, *netto, *marza;
    } wiersze[] = {{0, "1", "10", "25"}, {1, "2", "5", "0"}, {2, "3", "4,2", "40"}, {4, "5", "3", "50"}};
    for (const auto& w : wiersze) {
        EXPECT_EQ(Komorka(*o, w.wiersz, L::NrKol), w.nr) << w.wiersz;
        EXPECT_EQ(Komorka(*o, w.wiersz, L::NettoSpr), w.netto) << w.wiersz;  // "zw" (row 2): the gross price
        EXPECT_EQ(Komorka(*o, w.wiersz, L::Marza), w.marza) << w.wiersz;     // no purchase price (row 1): 0
    }
    // 9,84 at 23 % is 8 net, and 10 is 25 % above 8, which agrees with the margin expected for row
    // 0. The column holds a price although its heading reads "KodTow".
    EXPECT_EQ(Komorka(*o, 0, L::KodTow), QStringLiteral("9,84"));
    EXPECT_EQ(Komorka(*o, 0, L::Kontrahent), QStringLiteral("HURTPOL"));
    // The goods an order took: columns 1 to 17 red on blue.
    EXPECT_EQ(Kolor(lista->index(1, 1).data(Qt::BackgroundRole)), QColor(0, 0, 255));
    EXPECT_EQ(Kolor(lista->index(1, 17).data(Qt::ForegroundRole)), QColor(255, 0, 0));
    EXPECT_FALSE(lista->index(1, 18).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(lista->index(0, 1).data(Qt::BackgroundRole).isValid());
    // Quantity and gross price in bold red.
    for (int k : {L::Ilosc, L::BruttoS}) {
        EXPECT_TRUE(lista->index(3, k).data(Qt::FontRole).value<QFont>().bold()) << k;
        EXPECT_EQ(Kolor(lista->index(3, k).data(Qt::ForegroundRole)), QColor(255, 0, 0)) << k;
    }
    // Both values live in the shared state, so they outlast the window. Taking goods with Enter is
    // expected to leave ZnacznikKlawisza at 5 again.
    EXPECT_EQ(s.stan.siatka.KolumnaSiatki, 0);
    EXPECT_EQ(s.stan.siatka.ZnacznikKlawisza, 5);

    // The lines grid: 20 columns, the headings to column 18 on light cyan.
    QAbstractItemModel* linie = Znajdz<QTableView>(*o, "MSFlexGrid18")->model();
    EXPECT_EQ(linie->rowCount(), 0);
    EXPECT_EQ(linie->columnCount(), 20);
    EXPECT_EQ(linie->headerData(13, Qt::Horizontal).toString(), QStringLiteral(" P K W iU "));
    EXPECT_EQ(Kolor(linie->headerData(18, Qt::Horizontal, Qt::BackgroundRole)), QColor(192, 255, 255));
    EXPECT_FALSE(linie->headerData(19, Qt::Horizontal, Qt::BackgroundRole).isValid());
    // Before the first line the total is an empty text, not "0,00".
    EXPECT_EQ(Etykieta(*o, "lbNetto"), QString());
    // Saves a picture of the window when the environment variable names a file; without it nothing
    // is written. grab() also renders a window that has not been shown.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_WZ"); !plik.isEmpty()) o->grab().save(plik);
}

TEST(frmWZ, OtwarcieNieznanegoKlientaIPropozycjeNumeru) {
    {
        // The inner block ends this window and its firm before the next ones are made.
        OknoWz s;
        // No customer record has this name, so the boxes must stay empty. The currency is set to
        // EUR to show that the opening puts PLN back and does not keep what was there.
        s.stan.klient.NazwiskoKlienta = QStringLiteral("NIEZNANY");
        s.stan.klient.Waluta = QStringLiteral("EUR");
        auto o = s.otworz();
        for (const char* nazwa : {"txtNazwisko", "txtImie", "txtNip", "txtTelefon", "txtOdbiorca", "txtRabaTS"})
            EXPECT_EQ(Pole(*o, nazwa), QString()) << nazwa;
        EXPECT_FALSE(Znajdz<QRadioButton>(*o, "Option1")->isChecked() || Znajdz<QRadioButton>(*o, "Option2")->isChecked());
        // The number depends on the date and the table alone, so an unknown customer gets the same
        // proposal as a known one.
        EXPECT_EQ(Pole(*o, "txtNumerKolejnyFakturySprzedazy"), QStringLiteral(" 12"));
        EXPECT_EQ(s.stan.klient.Waluta, QStringLiteral("PLN"));
        EXPECT_TRUE(s.stan.klient.KrajKlienta.isEmpty());
    }
    // A table line starts with the month; its third value is the last number used and its fourth
    // the numbering code. With "m" and 0 the month gives 0 + 1 = 1, and an empty code with 4 gives
    // 5. With "c" March goes on from February, whose last number is 7, so 8. January with "c" has
    // no earlier month in the table and gives 1.
    const struct {
        const char* opis;
        QString dataListy, styczen, marzec, numer;
    } przypadki[] = {
        {"m restarts", "14-03-2025", "1,1,20,\"m\"", "3,0,0,\"m\"", " 1"},
        {"c continues February", "14-03-2025", "1,1,20,\"m\"", "3,0,0,\"c\"", " 8"},
        {"C continues as c", "14-03-2025", "1,1,20,\"m\"", "3,0,0,\"C\"", " 8"},
        {"empty code restarts", "14-03-2025", "1,1,20,\"m\"", "3,0,4,", " 5"},
        {"January c", "14-01-2025", "1,0,0,\"c\"", "3,1,11,\"m\"", " 1"},
    };
    for (const auto& p : przypadki) {
        OknoWz s;
        s.stan.data.DataListy = p.dataListy;
        QString tabela = s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumW25.dat"));
        // replace() changes nothing when its text is not found, so both search texts must match
        // the lines the fixture writes. A case that leaves a month alone passes the original line.
        tabela.replace(QStringLiteral("1,1,20,\"m\""), p.styczen).replace(QStringLiteral("3,1,11,\"m\""), p.marzec);
        s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumW25.dat"), tabela);
        // The window made by otworz() lives until the end of this statement, long enough for its
        // box to be read.
        EXPECT_EQ(Pole(*s.otworz(), "txtNumerKolejnyFakturySprzedazy"), p.numer) << p.opis;
    }
    // The first note of a year: its table is made and the proposal is 1.
    OknoWz s;
    s.stan.data.DataListy = QStringLiteral("02-01-2026");
    EXPECT_EQ(Pole(*s.otworz(), "txtNumerKolejnyFakturySprzedazy"), QStringLiteral(" 1"));
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumW26.dat")).startsWith(QStringLiteral("1,0,0,")));
}

TEST(frmWZ, TerminZFormyPlatnosciIZKalendarza) {
    OknoWz s;
    auto o = s.otworz();
    auto* data = Znajdz<QLineEdit>(*o, "txtDataSprzedazy");
    auto* termin = Znajdz<QLineEdit>(*o, "txtTerminPlatnosci");
    auto* platnosc = Znajdz<QComboBox>(*o, "CmbSposobPlatnosci");
    auto* kalendarz = Znajdz<QCalendarWidget>(*o, "MonthView2");
    o->show();
    // Enter in the payment box: the sale date plus the form's days; any other key only hides the calendar.
    data->setText(QStringLiteral("10-01-2025"));
    // Opened by hand so that the typing in the next step has something to hide.
    kalendarz->show();
    WpiszWPole(platnosc, QStringLiteral("Przelew 90 dni"));
    EXPECT_TRUE(kalendarz->isHidden());
    // Typing alone leaves the due date as it was; the date is worked out on Enter.
    EXPECT_EQ(termin->text(), QStringLiteral("14-03-2025"));
    Nacisnij(Qt::Key_Return);
    // 90 days from 10 January: 21 to the end of January, 28 in February, 31 in March and 10 in
    // April.
    EXPECT_EQ(termin->text(), QStringLiteral("10-04-2025"));
    EXPECT_EQ(Etykieta(*o, "lbIloscDni"), QStringLiteral("90"));
    // A day picked on the calendar: the days across the year's end.
    data->setText(QStringLiteral("20-12-2024"));
    KliknijWPole(termin);
    KliknijDzien(kalendarz, QDate(2025, 1, 5));
    EXPECT_EQ(termin->text(), QStringLiteral("05-01-2025"));
    // 11 days from 20 to 31 December and 5 in January make 16.
    EXPECT_EQ(Etykieta(*o, "lbIloscDni"), QStringLiteral("16"));
    EXPECT_TRUE(kalendarz->isHidden());
    // A sale date that is no date: the message, nothing changes.
    data->setText(QStringLiteral("32-13-2024"));
    KliknijWPole(platnosc);
    Nacisnij(Qt::Key_Return);
    // The payment box still holds "Przelew 90 dni", so a valid sale date would have moved the due
    // date. The old value shows that the bad date stopped the calculation.
    EXPECT_EQ(termin->text(), QStringLiteral("05-01-2025"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Brak ustalonej daty! ")));
}

// The sale date typed, Enter moves on to the payment box; a transfer of 14 days typed there or picked from its
// list, and Enter: the due date is 14 days on and the day count shows them.
TEST(frmWZ, EnterWPlatnosciPoWpisaniuLubWyborzeZListy) {
    // Typing and picking reach the box by different events, so both ways go through the same
    // checks: 15-12-2026 plus 14 days is 29-12-2026.
    for (const bool zListy : {false, true}) {
        OknoWz s;
        auto o = s.otworz();
        auto* platnosc = Znajdz<QComboBox>(*o, "CmbSposobPlatnosci");
        WpiszWPole(Znajdz<QLineEdit>(*o, "txtDataSprzedazy"), QStringLiteral("15-12-2026"));
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), platnosc);
        if (zListy) WybierzZListy(platnosc, QStringLiteral("Przelew 14 dni"));
        else WpiszWPole(platnosc, QStringLiteral("Przelew 14 dni"));
        EXPECT_EQ(platnosc->currentText(), QStringLiteral("Przelew 14 dni"));
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(Pole(*o, "txtTerminPlatnosci"), QStringLiteral("29-12-2026")) << zListy;
        EXPECT_EQ(Etykieta(*o, "lbIloscDni"), QStringLiteral("14")) << zListy;
        ZrzutEkranu(zListy ? QStringLiteral("frmWZ_platnosc_z_listy") : QStringLiteral("frmWZ_platnosc"));
        // An empty list of messages proves that the typed sale date was accepted; on failure the
        // messages themselves are printed.
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join('|').toStdString();
    }
}

// A payment form typed into its box stays as typed, also one that begins an entry of the list ("Przelew" begins
// "Przelew 3 dni", "Przelew 1" begins "Przelew 14 dni"): Enter takes the days of the typed text, and the save from
// its button writes the text as typed.
TEST(frmWZ, PlatnoscWpisanaZostajeJakWpisana) {
    // "Przelew" carries no number and counts as 0 days, so the due date stays at the sale date.
    // "Przelew 1" counts as 1 day and gives 15-03-2025.
    const struct {
        const char* forma;
        const char* dni;
        const char* termin;
    } przypadki[] = {{"Przelew", "0", "14-03-2025"}, {"Przelew 1", "1", "15-03-2025"}};
    for (const auto& p : przypadki) {
        const QString forma = QString::fromUtf8(p.forma);
        OknoWz s;
        auto o = s.otworz();
        auto* platnosc = Znajdz<QComboBox>(*o, "CmbSposobPlatnosci");
        WpiszWPole(platnosc, forma);
        // An editable QComboBox by default completes typed text to a matching entry, which would
        // turn "Przelew" into a longer form with other days. The text is compared before and after
        // Enter, since either step could change it.
        EXPECT_EQ(platnosc->currentText(), forma);
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(platnosc->currentText(), forma);
        EXPECT_EQ(Pole(*o, "txtTerminPlatnosci"), QString::fromUtf8(p.termin)) << p.forma;
        EXPECT_EQ(Etykieta(*o, "lbIloscDni"), QString::fromUtf8(p.dni)) << p.forma;
        ZrzutEkranu(QStringLiteral("frmWZ_wpisana_") + QString(forma).replace(u' ', u'_'));
        Pobierz(s, *o, 0, QStringLiteral("1"));
        KliknijPrzycisk(o.get(), "CmdZapiszWz");
        // Without a saved note there is no file to read below, so the test stops here and prints
        // the messages.
        ASSERT_TRUE(s.dialogi.pokazano(QStringLiteral("Wz zapisana "))) << s.dialogi.komunikaty().join('|').toStdString();
        // The file name is built from the year 25, the month 03 and the number in five digits: 12
        // becomes 00012.
        const OdczytWz wz = CzytajWz(s.folder.plik(QStringLiteral("FIRMA\\WZ\\Wz250300012.dat")));
        // The header keeps the payment form and the due date in one text. Splitting it must give
        // back the form whole, also when the form itself ends in a digit, as "Przelew 1" does.
        const PlatnoscITermin zapisana = PlatnoscITermin::Rozpakuj(wz.faktura.naglowek.PlatnoscITermin.tekst());
        EXPECT_EQ(zapisana.forma, forma);
        EXPECT_EQ(zapisana.termin, QString::fromUtf8(p.termin)) << p.forma;
    }
}

TEST(frmWZ, PobranieTowaruDoLinii) {
    // The discount lowers the net price and the gross follows from it: 10 less 2,5 % is 9,75, and
    // 9,75 * 1,23 = 11,9925 gives 11,99. Stock may go below zero: 2 - 5 = -3. A taken quantity
    // rewrites the stock without spare zeros ("8"), while an untouched cell keeps the text of the
    // file ("10,00").
    const struct {
        const char* opis;
        int wiersz;
        QString rabat, ilosc;
        bool dodano;
        QString stan, netto, brutto, wartNetto;
    } przypadki[] = {
        {"12,30 at 23 lists 10; no discount keeps the stored gross", 0, "0", "2", true, "8", "10", "12,3", "20,00"},
        {"a discount of 10", 0, "10", "1", true, "9", "9", "11,07", "9,00"},
        {"a discount of 2,5 is 2,5 %", 0, "2,5", "1", true, "9", "9,75", "11,99", "9,75"},
        {"a quantity above the stock", 1, "0", "5", true, "-3", "5", "5,4", "25,00"},
        {"the answer 0 takes nothing", 0, "0", "0", false, "10,00", "", "", ""},
        {"an empty answer takes nothing", 0, "0", "", false, "10,00", "", "", ""},
    };
    for (const auto& p : przypadki) {
        OknoWz s;
        auto o = s.otworz();
        // Set before the take, because the line's prices are worked out with the discount at that
        // moment.
        Znajdz<QLineEdit>(*o, "txtRabaTS")->setText(p.rabat);
        Pobierz(s, *o, p.wiersz, p.ilosc);
        ASSERT_EQ(o->wz().pozycje.size(), p.dodano ? 1u : 0u) << p.opis;
        EXPECT_EQ(Komorka(*o, p.wiersz, L::Ilosc), p.stan) << p.opis;
        EXPECT_EQ(s.stan.pozycje.LicznikPozycji, p.dodano ? 1 : 0) << p.opis;
        if (!p.dodano) continue;
        EXPECT_EQ(Linia(*o, 0, P::CenaNetto), p.netto) << p.opis;
        EXPECT_EQ(Linia(*o, 0, P::CBrSprzed), p.brutto) << p.opis;
        EXPECT_EQ(Linia(*o, 0, P::WartNetto), p.wartNetto) << p.opis;
        EXPECT_EQ(Linia(*o, 0, P::NrTowaru), p.wiersz == 0 ? "1" : "2") << p.opis;
        EXPECT_EQ(Etykieta(*o, "lbNetto"), p.wartNetto) << p.opis;
    }
    // Cancel and a click beside the quantity take nothing; Enter takes the current row whatever its column.
    OknoWz s;
    auto o = s.otworz();
    // The cancelled question belongs to the click on the quantity. The click on the name asks
    // nothing, so it needs no answer.
    s.dialogi.anuluj();
    KliknijKomorke(o.get(), "MSFlexGrid11", 0, L::Ilosc);
    KliknijKomorke(o.get(), "MSFlexGrid11", 0, L::Nazwa);
    EXPECT_TRUE(o->wz().pozycje.empty());
    EXPECT_EQ(Etykieta(*o, "LbWartoscBrSprz"), QString());
    auto* siatka = Znajdz<QTableView>(*o, "MSFlexGrid11");
    // The current cell is put on the name column on purpose: a click there takes nothing, but
    // Enter does.
    siatka->setCurrentIndex(o->modelListy()->index(4, L::Nazwa));
    s.dialogi.wpisz(QStringLiteral("2"));
    Klawisz(siatka, Qt::Key_Return);
    ASSERT_EQ(o->wz().pozycje.size(), 1u);
    EXPECT_EQ(Linia(*o, 0, P::NrTowaru), QStringLiteral("21"));
    EXPECT_EQ(Linia(*o, 0, P::Nazwa), QStringLiteral("MĄKA"));
    EXPECT_EQ(Komorka(*o, 4, L::Ilosc), QStringLiteral("5"));
    EXPECT_EQ(s.stan.siatka.ZnacznikKlawisza, 5);
    // After the take the selection stays on the same goods but goes to column 0.
    EXPECT_EQ(siatka->currentIndex().column(), 0);
    EXPECT_EQ(siatka->currentIndex().row(), 4);
    // Two pieces at 3 net make 6, and 5 % of that is 0,30.
    EXPECT_EQ(Etykieta(*o, "lbVAT"), QStringLiteral("0,30"));
}

TEST(frmWZ, SzukanieIFiltryListy) {
    OknoWz s;
    auto o = s.otworz();
    auto* szukaj = Znajdz<QLineEdit>(*o, "txtSzukaj");
    // The code search marks every code holding the text; the first hit on yellow.
    szukaj->setText(QStringLiteral("12"));
    Znajdz<QPushButton>(*o, "cmdSzukajWgKOdu")->click();
    QAbstractItemModel* lista = o->modelListy();
    // Rows 0 and 1 have codes holding "12", so their names are bold and the other three are not.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(lista->index(r, L::Nazwa).data(Qt::FontRole).value<QFont>().bold(), r <= 1) << r;
    EXPECT_EQ(Kolor(lista->index(0, L::NrKol).data(Qt::BackgroundRole)), QColor(255, 255, 128));
    EXPECT_FALSE(lista->index(1, L::NrKol).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(Znajdz<QTableView>(*o, "MSFlexGrid11")->currentIndex().row(), 0);
    // The name search upper-cases the box first; an empty box only says so.
    szukaj->setText(QStringLiteral("sól"));
    Znajdz<QPushButton>(*o, "CmdSzukajT")->click();
    // The letter "ó" must be raised as well, or the name would not match the upper-case names of
    // the list.
    EXPECT_EQ(szukaj->text(), QStringLiteral("SÓL"));
    EXPECT_TRUE(lista->index(3, L::Nazwa).data(Qt::FontRole).value<QFont>().bold());
    // Row 0 was marked by the code search; the new search has to clear the old marks before
    // setting its own.
    EXPECT_FALSE(lista->index(0, L::Nazwa).data(Qt::FontRole).value<QFont>().bold());
    szukaj->clear();
    Znajdz<QPushButton>(*o, "cmdSzukajWgKOdu")->click();
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral(" Nie wybrałeś kodu towaru do wyszukania !?"));

    // "Tylko Grupa" with the initial "Ogólna" lists every goods, numbered by their Nr.
    Znajdz<QPushButton>(*o, "CmdTylkoGrupa")->click();
    ASSERT_EQ(lista->rowCount(), 5);
    QStringList numery;
    for (int r = 0; r < 5; ++r) numery << lista->index(r, L::NrKol).data().toString();
    // After this button column 0 holds the goods' own numbers and not the running position 1 to 5
    // of the opening.
    EXPECT_EQ(numery, (QStringList{"1", "2", "10", "11", "21"}));
    EXPECT_TRUE(lista->index(0, L::BruttoS).data(Qt::FontRole).value<QFont>().bold());
    // The filtered list is drawn differently from the opening one, where the quantity is bold as
    // well.
    EXPECT_FALSE(lista->index(0, L::Ilosc).data(Qt::FontRole).value<QFont>().bold());
    // The text has to equal the entry of the group box, with the blanks inside the name and the
    // code at its end.
    Znajdz<QComboBox>(*o, "CmbTylkoGrupa")->setEditText(QStringLiteral("SPOZYWCZE    01"));
    Znajdz<QPushButton>(*o, "CmdTylkoGrupa")->click();
    EXPECT_EQ(lista->rowCount(), 3);
    // "Tylko kod" keeps the box as typed and matches the code in any case.
    szukaj->setText(QStringLiteral("b"));
    Znajdz<QPushButton>(*o, "cmdTylkoKod")->click();
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->index(0, L::Nazwa).data().toString(), QStringLiteral("CUKIER"));
    EXPECT_EQ(szukaj->text(), QStringLiteral("b"));
    // A take from the filtered list carries the goods' Nr.
    Pobierz(s, *o, 0, QStringLiteral("1"));
    // The goods stand in row 0 of the filtered list but are number 10, so a take that went by row
    // position would pick goods 1.
    EXPECT_EQ(Linia(*o, 0, P::NrTowaru), QStringLiteral("10"));
}

TEST(frmWZ, PoprawkiLinii) {
    // The answer for a quantity is a change and not the new quantity: 3 + 2 = 5, and the stock
    // falls to 5. For a gross value of 100 on 3 pieces the price is 33,33, its net 33,33 / 1,23 =
    // 27,1 and the net value 81,3, while the gross stays at the 100 typed and not 99,99.
    // Recalculated cells lose spare zeros, so "24,60" after the refused rate shows that nothing
    // was recalculated.
    const struct {
        const char* opis;
        QString ilosc;
        int kolumna;
        QString odpowiedz;
        std::vector<std::pair<int, QString>> komorki;
        QString stanTowaru;
    } przypadki[] = {
        {"+2 on 3", "3", P::Ilosc, "2", {{P::Ilosc, "5"}, {P::WartNetto, "50"}, {P::WartBrutto, "61,5"}}, "5"},
        {"-3 on 3 keeps the line", "3", P::Ilosc, "-3", {{P::Ilosc, "0"}, {P::WartNetto, "0"}, {P::WartBrutto, "0"}}, "10"},
        {"net 10 at 23 on 2", "2", P::CenaNetto, "10",
         {{P::CBrSprzed, "12,3"}, {P::WartNetto, "20"}, {P::WartBrutto, "24,6"}}, "8"},
        {"gross value 100 at 23 on 3", "3", P::WartBrutto, "100",
         {{P::CBrSprzed, "33,33"}, {P::CenaNetto, "27,1"}, {P::WartNetto, "81,3"}, {P::WartBrutto, "100"}}, "7"},
        {"a rate outside the table is refused", "2", P::Vat, "7", {{P::Vat, "23"}, {P::WartBrutto, "24,60"}}, "8"},
        {"the answer 0 leaves the name", "2", P::Nazwa, "0", {{P::Nazwa, "KAWA"}}, "8"},
    };
    for (const auto& p : przypadki) {
        OknoWz s;
        auto o = s.otworz();
        Pobierz(s, *o, 0, p.ilosc);
        // Queued after the take, which uses up its own answer first.
        s.dialogi.wpisz(p.odpowiedz);
        KliknijKomorke(o.get(), "MSFlexGrid18", 0, p.kolumna);
        ASSERT_EQ(o->wz().pozycje.size(), 1u) << p.opis;
        for (const auto& [k, t] : p.komorki) EXPECT_EQ(Linia(*o, 0, k), t) << p.opis << " column " << k;
        EXPECT_EQ(Komorka(*o, 0, L::Ilosc), p.stanTowaru) << p.opis;
        EXPECT_EQ(Komorka(*o, 3, L::Ilosc), QStringLiteral("2,00")) << p.opis;  // goods 11 never moves with goods 1
    }
    // The totals follow the edit: 100 gross and 81,3 net.
    OknoWz s;
    auto o = s.otworz();
    Pobierz(s, *o, 0, QStringLiteral("3"));
    s.dialogi.wpisz(QStringLiteral("100"));
    KliknijKomorke(o.get(), "MSFlexGrid18", 0, P::WartBrutto);
    EXPECT_EQ(Etykieta(*o, "lbNetto"), QStringLiteral("81,30"));
    EXPECT_EQ(Etykieta(*o, "LbWartoscBrSprz"), QStringLiteral("100,00"));
    // The VAT is the difference of the two totals, 100 - 81,30 = 18,70, not 23 % of the net worked
    // out anew.
    EXPECT_EQ(Etykieta(*o, "lbVAT"), QStringLiteral("18,7"));
    // The question shows the value before the edit: 3 * 12,30 = 36,90.
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Aktualna wartość brutto = 36,90")));
}

TEST(frmWZ, UsuniecieLiniiOddajeIloscSwojemuTowarowi) {
    OknoWz s;
    auto o = s.otworz();
    // No line yet: the message.
    KliknijPrzycisk(o.get(), "cmdUsunPozycje");
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Nie ma juz co usuwać"));
    // A fraction, so that giving it back shows 7,5 + 2,5 = 10 exactly. The other takes leave 19, 1
    // and 6 in rows 2, 3 and 4, and the removal must not touch them.
    Pobierz(s, *o, 0, QStringLiteral("2,5"));  // goods 1
    for (int r : {2, 3, 4}) Pobierz(s, *o, r, QStringLiteral("1"));  // goods 10, 11 and 21
    ASSERT_EQ(o->wz().pozycje.size(), 4u);
    // No line clicked since the opening: nothing removed, whatever another window left in WierszPozycji.
    s.stan.pozycje.WierszPozycji = 2;
    // Clears the earlier message, so the empty list below speaks for this click alone.
    s.dialogi.wyczysc();
    KliknijPrzycisk(o.get(), "cmdUsunPozycje");
    EXPECT_EQ(o->wz().pozycje.size(), 4u);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    // The click chooses the line for removal. The number column is used because it opens no input
    // box, so no answer has to be queued.
    KliknijKomorke(o.get(), "MSFlexGrid18", 0, P::NrKol);  // a click without a question
    KliknijPrzycisk(o.get(), "cmdUsunPozycje");
    ASSERT_EQ(o->wz().pozycje.size(), 3u);
    EXPECT_EQ(Komorka(*o, 0, L::Ilosc), QStringLiteral("10"));
    EXPECT_EQ(Komorka(*o, 2, L::Ilosc), QStringLiteral("19"));
    EXPECT_EQ(Komorka(*o, 3, L::Ilosc), QStringLiteral("1"));
    EXPECT_EQ(Komorka(*o, 4, L::Ilosc), QStringLiteral("6"));
    EXPECT_EQ(Linia(*o, 0, P::NrTowaru), QStringLiteral("10"));
    EXPECT_EQ(Linia(*o, 0, P::NrKol), QStringLiteral("2"));  // the numbers keep their gap
    // The removed row is gone: a second removal without a click removes nothing.
    KliknijPrzycisk(o.get(), "cmdUsunPozycje");
    EXPECT_EQ(o->wz().pozycje.size(), 3u);
    Pobierz(s, *o, 1, QStringLiteral("1"));
    EXPECT_EQ(Linia(*o, 3, P::NrKol), QStringLiteral("5"));
}

TEST(frmWZ, ZapisZPrzyciskuIBladZostawiaPrzycisk) {
    {
        OknoWz s;
        auto o = s.otworz();
        // Set without pressing Enter, so the due date is not worked out anew. That is why the
        // saved header pairs "Przelew 14 dni" with 14-03-2025.
        Znajdz<QComboBox>(*o, "CmbSposobPlatnosci")->setEditText(QStringLiteral("Przelew 14 dni"));
        Pobierz(s, *o, 0, QStringLiteral("2,5"));
        // Taking the same goods again makes a second line and does not add to the first.
        Pobierz(s, *o, 0, QStringLiteral("1"));
        auto* zapisz = Znajdz<QPushButton>(*o, "CmdZapiszWz");
        zapisz->click();
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Wz zapisana "))) << s.dialogi.komunikaty().join('|').toStdString();
        // With the button gone the same note cannot be saved twice from this window. The number
        // box keeps 12, the number the note was saved under.
        EXPECT_TRUE(zapisz->isHidden());
        EXPECT_EQ(Pole(*o, "txtNumerKolejnyFakturySprzedazy"), QStringLiteral(" 12"));
        // Saving replaces the margin shown in the lines with "WZ"; after the failed save below the
        // margin 25 must still be there.
        EXPECT_EQ(Linia(*o, 1, P::Marza), QStringLiteral("WZ"));
        const OdczytWz wz = CzytajWz(s.folder.plik(QStringLiteral("FIRMA\\WZ\\Wz250300012.dat")));
        ASSERT_EQ(wz.faktura.pozycje.size(), 2u);
        EXPECT_EQ(wz.faktura.naglowek.NrRekorduKlienta.tekst(), QStringLiteral("2"));
        EXPECT_EQ(wz.faktura.naglowek.PlatnoscITermin.tekst(), QStringLiteral("Przelew 14 dni  14-03-2025"));
        EXPECT_EQ(s.towary()[0].Ilosc.tekst(), QStringLiteral("6,50"));  // both lines of goods 1
        // The shared count goes back to 0 although the window still shows its lines.
        EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 0);
        // The debt is the gross of both lines: 3,5 * 12,30 = 43,05.
        EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\dlug\\Dlugi.dta")).contains(QStringLiteral("\"43,05\"")));
        // Saved, the note still prints.
        Znajdz<QPushButton>(*o, "CmdDrukFs")->click();
        EXPECT_EQ(s.wydruk.zadania, 2);
    }
    OknoWz s;
    // A folder stands where the save needs the file Tymcz.dta, so the file cannot be opened for
    // writing. The folder x inside keeps it from being removed as an empty one.
    QDir().mkpath(s.folder.sciezka() + QStringLiteral("/FIRMA/bazy/Tymcz.dta/x"));
    // Taken after the obstacle is made and before the window opens, so any file the opening or the
    // failed save left behind would show as a difference.
    const auto przed = s.folder.pliki();
    auto o = s.otworz();
    Pobierz(s, *o, 0, QStringLiteral("1"));
    auto* zapisz = Znajdz<QPushButton>(*o, "CmdZapiszWz");
    zapisz->click();
    // The button stays after an error, so the note can be saved again once the cause is gone.
    EXPECT_FALSE(zapisz->isHidden());
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Błąd nr. 75 w lini 50 ")));
    EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("Wz zapisana ")));
    EXPECT_EQ(Linia(*o, 0, P::Marza), QStringLiteral("25"));
}

TEST(frmWZ, DrukWzIProformy) {
    // Each case changes the button and the printer kind together, so the count of jobs belongs to
    // the pair. The printed number is built from the note's number, the month and the year:
    // 12/03/25.
    const struct {
        const char* przycisk;
        QString rodzajDrukarki;
        int zadania;
        QString tytul, zamkniecie;
    } przypadki[] = {
        {"CmdDrukFs", "I", 1, "   WZ  Nr  12/03/25", "Przedmioty sprzedaży odebrano zgodnie z WZ"},
        {"CmdDrukujFPF", "L", 2, "   Faktura proforma FP Nr  12/03/25", "Faktura Proforma nie jest dokumentem  fiskalnym"},
    };
    for (const auto& p : przypadki) {
        OknoWz s;
        s.stan.druk.RodzajDrukarki = p.rodzajDrukarki;
        auto o = s.otworz();
        Pobierz(s, *o, 0, QStringLiteral("2"));
        Znajdz<QPushButton>(*o, p.przycisk)->click();
        EXPECT_EQ(s.wydruk.zadania, p.zadania) << p.przycisk;
        const QString tekst = s.wydruk.linie.join(u'\n');
        EXPECT_TRUE(tekst.contains(p.tytul)) << p.przycisk << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(p.zamkniecie)) << p.przycisk;
        EXPECT_TRUE(tekst.contains(QStringLiteral("|  1|KAWA"))) << p.przycisk;
        // The printout changes nothing in the window.
        EXPECT_EQ(o->wz().pozycje.size(), 1u) << p.przycisk;
        EXPECT_FALSE(Znajdz<QPushButton>(*o, "CmdZapiszWz")->isHidden()) << p.przycisk;
    }
}

TEST(frmWZ, KoniecZamykanieIPrzekazanieDoKorekty) {
    // The three ways out differ in what they leave: whether the customer list stays open, whether
    // the document mode is cleared, and whether the correction window opens. The hand-over keeps
    // the WZ mode because work on the document goes on.
    const struct {
        const char* opis;
        std::function<void(frmWZ&)> zamknij;
        bool listaOtwarta;
        StanDokumentu tryb;
        bool korekta;
    } przypadki[] = {
        {"Koniec closes the customer list too", [](frmWZ& o) { KliknijPrzycisk(o, "CmdKoniec"); }, false,
         StanDokumentu::sdBrak, false},
        {"the title bar leaves the list", [](frmWZ& o) { o.close(); }, true, StanDokumentu::sdBrak, false},
        {"the hand-over opens the correction window on the saved note",
         [](frmWZ& o) { KliknijPrzycisk(o, "cmdDoKorekty"); }, true, StanDokumentu::sdWydanieWZ, true},
    };
    for (const auto& p : przypadki) {
        OknoWz s;
        // The correction window works on a saved note, so the file must exist before the
        // hand-over. Its number 00007 matches the " 7" typed into the number box below.
        if (p.korekta)
            ZapiszWzTestowa(s.folder, NaglowekWzTestowej(), LinieWzTestowej(), QStringLiteral("Wz250300007.dat"));
        // Opened before the WZ window, because the cases check whether closing the one also closes
        // the other.
        s.okna.otworz(QStringLiteral("frmKlienci"));
        s.stan.pozycje.LicznikPozycji = 0;
        // The window belongs to the window service here, and a QPointer turns null by itself if
        // the window is deleted.
        QPointer<frmWZ> o = s.okna.otworz<frmWZ>(QStringLiteral("frmWZ"));
        ASSERT_NE(o, nullptr) << p.opis;
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdWydanieWZ) << p.opis;
        Pobierz(s, *o, 0, QStringLiteral("1"));
        Znajdz<QLineEdit>(*o, "txtNumerKolejnyFakturySprzedazy")->setText(QStringLiteral(" 7"));
        Znajdz<QLineEdit>(*o, "txtNazwisko")->setText(QStringLiteral("NOWAK SA"));
        p.zamknij(*o);
        // Gives events posted by the closing their turn before the open windows are looked up.
        QApplication::processEvents();
        EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmWZ")), nullptr) << p.opis;
        EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")) != nullptr, p.listaOtwarta) << p.opis;
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, p.tryb) << p.opis;
        EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaWz")) != nullptr, p.korekta) << p.opis;
    }
    // The hand-over: the note's file name and the customer as the boxes hold them.
    OknoWz s;
    // This window is opened directly and no note 7 is saved first: the checks concern the state
    // handed over, not the correction window.
    auto o = s.otworz();
    Znajdz<QLineEdit>(*o, "txtNumerKolejnyFakturySprzedazy")->setText(QStringLiteral(" 7"));
    // Quotation marks and Polish letters in the box must reach the state unchanged.
    Znajdz<QLineEdit>(*o, "txtImie")->setText(QStringLiteral("ODDZIAŁ \"PÓŁNOC\""));
    KliknijPrzycisk(o.get(), "cmdDoKorekty");
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, QStringLiteral("Wz250300007.dat"));
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, QStringLiteral("NOWAK SP. Z O.O."));
    EXPECT_EQ(s.stan.klient.ImieKlienta, QStringLiteral("ODDZIAŁ \"PÓŁNOC\""));
    EXPECT_EQ(s.stan.klient.NipKlienta, QStringLiteral("6761234567"));
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 0);
}

TEST(frmWZ, ListaKlientowOtwieraWzDlaWybranego) {
    OknoWz s;
    // The fixture hands over NOWAK beforehand. With that cleared, the customer in the WZ window
    // can come from the list alone.
    s.stan.klient = {};
    auto* l = s.okna.otworz<frmKlienci>(QStringLiteral("frmKlienci"));
    ASSERT_NE(l, nullptr);
    auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
    // Row 1 is the second customer, so the window is expected to hold record number 2.
    siatka->setCurrentIndex(siatka->model()->index(1, 1));
    l->MSFlexGrid4_Wybor(true);
    Znajdz<QPushButton>(l, "cmdWZ")->click();
    // The cast gives null both when no window is open under the name and when it is of another
    // type, so the next check covers both.
    auto* o = qobject_cast<frmWZ*>(s.okna.otwarte(QStringLiteral("frmWZ")));
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(Pole(*o, "txtNazwisko"), QStringLiteral("NOWAK SP. Z O.O."));
    EXPECT_EQ(Pole(*o, "txtSkrotK"), QStringLiteral("NOWAK"));
    EXPECT_EQ(o->wz().nrRekorduKlienta, 2);
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdWydanieWZ);
}

TEST(frmWZ, PotwierdzZadatekOtwieraOknoZadatku) {
    OknoWz s;
    s.okna.otworz(QStringLiteral("frmKlienci"));
    QPointer<frmWZ> o = s.okna.otworz<frmWZ>(QStringLiteral("frmWZ"));
    ASSERT_NE(o, nullptr);
    Znajdz<QLineEdit>(*o, "txtNumerKolejnyFakturySprzedazy")->setText(QStringLiteral(" 7"));
    // Typed with one decimal; the deposit window shows the amount with two, "20,50".
    Znajdz<QLineEdit>(*o, "txtZaliczkaKL")->setText(QStringLiteral("20,5"));
    Znajdz<QLineEdit>(*o, "txtTelefon")->setText(QStringLiteral("600100200"));
    auto* b = Znajdz<QPushButton>(*o, "cmdPotwierdzenieZaliczki");
    // click() on a disabled button does nothing, so a button left disabled is reported here and
    // not as a missing window below.
    ASSERT_TRUE(b->isEnabled());
    b->click();
    QWidget* z = s.okna.otwarte(QStringLiteral("frmZaliczka"));
    ASSERT_NE(z, nullptr);
    // The text names the note by its file name, built from the date and the number in the box,
    // though no note has been saved.
    EXPECT_EQ(Znajdz<QLineEdit>(z, "txtDoDokumentu")->text(), QStringLiteral("WZ lub Proforma Nr Wz250300007.dat"));
    EXPECT_EQ(Znajdz<QLineEdit>(z, "txtNazwisko")->text(), QStringLiteral("NOWAK SP. Z O.O."));
    EXPECT_EQ(Znajdz<QLineEdit>(z, "txtKwotaZaliczki")->text(), QStringLiteral("20,50"));
    EXPECT_EQ(Znajdz<QLineEdit>(z, "txtTelefonKl")->text(), QStringLiteral("600100200"));
    EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, QStringLiteral("Wz250300007.dat"));
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 0);
    z->close();
}
