#include "core/common/app_state.h"
#include "support/ui/okna_testowe.h"
#include "support/srodowisko_testowe.h"
#include "ui/production/frm_produkcja.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString kLudzie = QStringLiteral("FIRMA\\normy\\Ludzie.dta");

struct OknoProdukcji : ::testing::Test, SrodowiskoTestowe {
    OknoProdukcji() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) { stan.wlasna.SymbolMagazynu = QStringLiteral("A"); }
    void wpisz(frmProdukcja& o, const char* nazwa, const QString& tekst) {
        o.findChild<QLineEdit*>(QString::fromUtf8(nazwa))->setText(tekst);
    }
};

// A list line of the production list file: name, pieces, time norm and value norm.
QString LiniaListy(const QString& nazwa, const QString& szt, const QString& czas, const QString& wart) {
    return QStringLiteral("\"%1\",\"%2\",\"3\",\"%3\",\"\",\"%4\",\"\",\"23\",\"P\",\"\",\"\",\"\",\"\",\"\"\r\n")
        .arg(nazwa, szt, czas, wart);
}

// The texts the grid shows, row by row.
std::vector<QStringList> Wiersze(const QTableView* siatka) {
    std::vector<QStringList> w;
    const QAbstractItemModel* m = siatka->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList komorki;
        for (int k = 0; k < m->columnCount(); ++k) komorki << m->index(r, k).data().toString();
        w.push_back(komorki);
    }
    return w;
}
}  // namespace

TEST_F(OknoProdukcji, PrzeniesienieZPoprzedniegoMiesiacaSzescRazyTamIZPowrotem) {
    // March's list of four, November's list that breaks at its fourth line, no February list. The month box
    // goes 12, 03, 12, 03... and the button is pressed each time; every message paints the grid behind it.
    folder.zapisz(kLudzie, QStringLiteral("1,\"Kowal\",\"Jan\",\"1\",\"01-03-2024\",\"\",\r\n"));
    folder.zapisz(QStringLiteral("FIRMA\\Produkcja\\APR032024.dat"),
                  LiniaListy("Stół", "20", "1,5", "12,40") + LiniaListy("Szafa", "5", "", "3") +
                      LiniaListy("Krzesło", "8", "1", "2") + LiniaListy("Ława", "2", "2", "50"));
    folder.zapisz(QStringLiteral("FIRMA\\Produkcja\\APR112024.dat"),
                  LiniaListy("Regał", "4", "2", "10") + LiniaListy("Półka", "10", "1", "1,5") +
                      LiniaListy("Komoda", "1", "3", "80") + LiniaListy("Biurko", "2", "x", "5") +
                      LiniaListy("Szafka", "3", "1", "4"));
    frmProdukcja okno(stan, uslugi);
    okno.show();
    okno.activateWindow();
    QApplication::processEvents();
    auto* siatka = okno.findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    auto* miesiac = okno.findChild<QComboBox*>(QStringLiteral("cmbMiesiac"));
    auto* przycisk = okno.findChild<QPushButton*>(QStringLiteral("cmdZpoprzedniegoMiesiaca"));
    auto* wartosc = okno.findChild<QLabel*>(QStringLiteral("lbWartoscProdukcji"));
    ASSERT_EQ(Wiersze(siatka).size(), 4u);

    // While a message is up the grid paints, and whatever it shows is a list whole: the one it showed
    // before the press.
    std::vector<QStringList> przed;
    int malowania = 0;
    dialogi.podczas([&](const ZapisKomunikatu&) {
        siatka->viewport()->repaint();
        QApplication::processEvents();
        ++malowania;
        const std::vector<QStringList> teraz = Wiersze(siatka);
        EXPECT_TRUE(teraz.empty() || teraz == przed);
    });
    const QStringList listopad[] = {{"1", "Regał", "4", "3", "2", "8", "10", "40", "23", "P"},
                                    {"2", "Półka", "10", "3", "1", "10", "1,5", "15", "23", "P"},
                                    {"3", "Komoda", "1", "3", "3", "3", "80", "80", "23", "P"}};
    for (int runda = 1; runda <= 6; ++runda) {
        for (const char* mm : {"12", "03"}) {
            SCOPED_TRACE(QStringLiteral("runda %1, miesiąc %2").arg(runda).arg(QString::fromLatin1(mm)).toStdString());
            QTest::mouseClick(miesiac->lineEdit(), Qt::LeftButton);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(mm));
            ASSERT_EQ(miesiac->currentText(), QString::fromLatin1(mm));
            przed = Wiersze(siatka);
            dialogi.wyczysc();
            const int malowanPrzed = malowania;
            QTest::mouseClick(przycisk, Qt::LeftButton);
            EXPECT_EQ(malowania, malowanPrzed + 1);
            const std::vector<QStringList> po = Wiersze(siatka);
            if (QByteArray(mm) == "12") {
                // November reads up to its broken line: the file is named and its first three rows come over.
                ASSERT_EQ(dialogi.komunikaty().size(), 1);
                EXPECT_TRUE(dialogi.komunikaty()[0].contains(QStringLiteral("APR112024.dat")));
                ASSERT_EQ(po.size(), 3u);
                for (std::size_t r = 0; r < po.size(); ++r) EXPECT_EQ(po[r], listopad[r]);
                EXPECT_EQ(wartosc->text(), "135");
            } else {
                EXPECT_EQ(dialogi.komunikaty(), QStringList{" Za wskazany miesiąc brak zbioru do przeniesienia !"});
                EXPECT_EQ(dialogi.zapis()[0].tytul, "Brak zbioru produkcji za 022024");
                EXPECT_TRUE(po.empty());
                EXPECT_EQ(wartosc->text(), "0");
            }
            EXPECT_EQ(okno.lista().wiersze.size(), po.size());
        }
    }
}

TEST_F(OknoProdukcji, PanelPracownikaDopisujeEdytujeIUsuwa) {
    // No worker file: the load says so and opens the panel.
    frmProdukcja okno(stan, uslugi);
    okno.show();
    auto* panel = okno.findChild<QGroupBox*>(QStringLiteral("frameDodajOsobe"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), QStringLiteral("Dodaj osobę"));
    for (const char* nazwisko : {"Kowalski", "Nowak"}) {
        KliknijPrzycisk(okno, "cmdOsoba");
        wpisz(okno, "txtNazwisko", QString::fromUtf8(nazwisko));
        wpisz(okno, "txtImie", "Jan");
        KliknijPrzycisk(okno, "cmdDodaj");
    }
    EXPECT_FALSE(panel->isVisible());
    ASSERT_EQ(okno.pracownicy().pracownicy.size(), 2u);
    EXPECT_EQ(okno.pracownicy().pracownicy[1].Nr.tekst(), "2");
    // The edit without a row chosen opens nothing; with row 2 chosen it saves that worker.
    KliknijPrzycisk(okno, "cmdEdycjaOsoby");
    EXPECT_FALSE(panel->isVisible());
    KliknijKomorke(okno, "MSFlexGrid2", 1, 0);
    KliknijPrzycisk(okno, "cmdEdycjaOsoby");
    EXPECT_EQ(panel->title(), QStringLiteral("Edytuj osobę"));
    EXPECT_EQ(okno.findChild<QLineEdit*>(QStringLiteral("txtNazwisko"))->text(), "Nowak");
    EXPECT_FALSE(okno.findChild<QPushButton*>(QStringLiteral("cmdDodaj"))->isVisible());
    wpisz(okno, "txtNazwisko", "Nowakowski");
    KliknijPrzycisk(okno, "cmdZmianyOsoby");
    EXPECT_EQ(okno.pracownicy().pracownicy[1].Nazwisko.tekst(), "Nowakowski");
    // The delete of row 1 leaves the other worker numbered 1 and no row chosen.
    KliknijKomorke(okno, "MSFlexGrid2", 0, 0);
    KliknijPrzycisk(okno, "cmdUsunOsobe");
    ASSERT_EQ(okno.pracownicy().pracownicy.size(), 1u);
    EXPECT_EQ(okno.WybranyPracownik(), 0);
    EXPECT_EQ(folder.czytaj(kLudzie), "1,\"Nowakowski\",\"Jan\",\"\",\"15-03-2024\",\"\",\"\"\r\n");
    KliknijPrzycisk(okno, "cmdUsunOsobe");
    EXPECT_EQ(okno.pracownicy().pracownicy.size(), 1u);
}
