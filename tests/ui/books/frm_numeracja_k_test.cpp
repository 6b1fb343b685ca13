/*
 * Tests the window that numbers the positions of a yearly ledger: a starting number and monthly
 * counts become running totals on the labels and are saved to the year's file. Both tests create
 * the ledger folder before constructing the window.
 */
#include "core/common/app_state.h"
#include "support/srodowisko_testowe.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/books/frm_numeracja_k.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(frmNumeracjaK, WczytanieIZapis) {
    SrodowiskoTestowe s({.dataListy = "15-03-2021"});
    QDir().mkpath(s.folder.sciezka() + QStringLiteral("/FIRMA/ksiega"));
    frmNumeracjaK okno(s.stan, s.uslugi);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Numeracja pozycji księgi"));
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtNrStartowy")->text(), QStringLiteral("0"));
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbNrKoncowy")->text(), QStringLiteral("0"));
    Znajdz<QLineEdit>(okno, "txtNrStartowy")->setText(QStringLiteral("100"));
    Znajdz<QLineEdit>(okno, "txtIloscPozycjiMiesiąca(0)")->setText(QStringLiteral("10"));
    Znajdz<QLineEdit>(okno, "txtIloscPozycjiMiesiąca(1)")->setText(QStringLiteral("20"));
    s.dialogi.odpowiedz(Odpowiedz::OK);
    Znajdz<QPushButton>(okno, "CmdZapiszZmiany")->click();
    // Running totals from the start number: 100 + 10 = 110, then 110 + 20 = 130. The third month
    // has no count, so it stays at 130, as does the final number.
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbPozNarastajaco(0)")->text(), QStringLiteral("110"));
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbPozNarastajaco(2)")->text(), QStringLiteral("130"));
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbNrKoncowy")->text(), QStringLiteral("130"));
    // The year in the name comes from dataListy. value(2) yields an empty string if the file is
    // too short, so the comparison fails instead of crashing.
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta")).split(QStringLiteral("\r\n")).value(2),
              QStringLiteral("2,0,0,0,0,0,0,0,0,\"\",20"));
}

TEST(frmNumeracjaK, ZadenTekstNieJestUciety) {
    SrodowiskoTestowe s({.dataListy = "15-03-2021"});
    QDir().mkpath(s.folder.sciezka() + QStringLiteral("/FIRMA/ksiega"));
    frmNumeracjaK okno(s.stan, s.uslugi);
    okno.show();
    // An empty result means that nothing was found; otherwise the text names the offending
    // control.
    EXPECT_EQ(UcieteTeksty(&okno), "");
    EXPECT_EQ(PozaEkranem(&okno), "");
    EXPECT_EQ(UkryteWiersze(&okno), "");
    EXPECT_EQ(BezNazwy(&okno), "");
}
