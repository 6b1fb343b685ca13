#include "core/common/app_state.h"
#include "support/ui/okna_testowe.h"
#include "support/srodowisko_testowe.h"
#include "ui/production/frm_produkcja.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
const QString kLudzie = QStringLiteral("FIRMA\\normy\\Ludzie.dta");

struct OknoProdukcji : ::testing::Test, SrodowiskoTestowe {
    OknoProdukcji() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) { stan.wlasna.SymbolMagazynu = QStringLiteral("A"); }
    void wpisz(frmProdukcja& o, const char* nazwa, const QString& tekst) {
        o.findChild<QLineEdit*>(QString::fromUtf8(nazwa))->setText(tekst);
    }
};
}  // namespace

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
