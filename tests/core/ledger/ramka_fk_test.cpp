/*
 * Drives the ledger entry frame without a window: each test fills the fields of a RamkaWpisuFK,
 * calls its event handlers directly with a key code, a button index or a click, and compares what
 * is left in the fields, the shared state, the dialogs and the files. The amount tests work
 * without customer or supplier files; those about customers and suppliers use a Ramka, which joins
 * the frame to a test folder. There cmbRodzajTR has to be set before a handler runs, because the
 * kind decides whether the customer or the supplier file is listed, searched or extended. Steps
 * within a test often build on the state left by earlier ones, so their order matters. Fields are
 * often given a stale value first, so that "emptied" and "left alone" can be told apart.
 */
#include "core/ledger/ramka_fk.h"
#include "core/common/app_state.h"
#include "core/common/kody_pocztowe.h"
#include "core/formats/plik_danych.h"
#include "support/klienci_testowi.h"
#include "support/kontrahenci_testowi.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// The 22 % row (txt12, lb12) has no letter here: the tests expect 22 on 100 in it whatever these
// four rates are.
const KontekstDziennikaFK kStawki;  // A 23 %, B 8 %, C 5 %, D 0 %

// A frame with its own folder, state and dialogs. It starts with neither a customer nor a supplier
// file; a test that needs one calls klienci() or dostawcy() first, and an empty vector gives an
// existing file without records, which is not the same case as a missing file.
struct Ramka : SrodowiskoTestowe {
    RamkaWpisuFK f;
    Ramka() : SrodowiskoTestowe({.dataListy = "05-03-2024"}) {}
    void klienci(const std::vector<KlientTestowy>& k) {
        folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"), BajtyKlientow(k));
    }
    void dostawcy(const std::vector<KontrahentTestowy>& k) { ZbiorKontrahentow(folder).zapisz(k); }
    // Must name the same path as klienci(), since the tests compare the bytes the frame appended
    // to that file.
    QByteArray bajtyKlientow() const { return folder.czytajBajty(QStringLiteral("FIRMA\\klienci\\klient.dta")); }
};

using Ustawienie = std::function<void(RamkaWpisuFK&)>;
}  // namespace

// PrzeliczSumyWpisuFK is called on the rate boxes as typed. Each VAT label takes both boxes of its
// row, the net totals are kept per column, and lbVATWartosc adds the labels. Amounts are read and
// shown with a decimal comma and without trailing zeros: 12,50 at 8 % gives "1" and its net total
// shows as "12,5".
TEST(RamkaFK, SumyWpisu) {
    const struct {
        const char* opis;
        Ustawienie ustaw;
        const char *netto, *koszty, *lb22, *lb12, *lb7, *lb3, *razem;
    } przypadki[] = {
        {"all empty", [](RamkaWpisuFK&) {}, "0", "0", "0", "0", "0", "0", "0"},
        {"rate A both columns, 100", [](RamkaWpisuFK& f) { f.txt22.tekst = f.txtK22.tekst = "100"; }, "100", "100",
         "46", "0", "0", "0", "46"},
        {"rate A, costs halved with 50",
         [](RamkaWpisuFK& f) {
             // At 23 % each column carries 23. The 50 in txt50 halves the VAT of the costs column
             // alone, so 23 + 11,5 = 34,5, while the net total of that column stays 100.
             f.txt22.tekst = f.txtK22.tekst = "100";
             f.txt50 = "50";
         },
         "100", "100", "34,5", "0", "0", "0", "34,5"},
        {"the 22 % row counts in the total", [](RamkaWpisuFK& f) { f.txt12.tekst = "100"; }, "100", "0", "0", "22",
         "0", "0", "22"},
        {"rate D carries no VAT", [](RamkaWpisuFK& f) { f.txt0.tekst = "100"; }, "100", "0", "0", "0", "0", "0", "0"},
        {"rate C row", [](RamkaWpisuFK& f) { f.txt3.tekst = "100"; }, "100", "0", "0", "0", "0", "5", "5"},
        {"a decimal comma", [](RamkaWpisuFK& f) { f.txtK7.tekst = "12,50"; }, "0", "12,5", "0", "0", "1", "0", "1"},
    };
    for (const auto& p : przypadki) {
        RamkaWpisuFK f;
        p.ustaw(f);
        PrzeliczSumyWpisuFK(f, kStawki);
        EXPECT_EQ(f.LbRazemVATNetto, QString::fromUtf8(p.netto)) << p.opis;
        EXPECT_EQ(f.lbRazemNettoKoszty, QString::fromUtf8(p.koszty)) << p.opis;
        EXPECT_EQ(f.lb22, QString::fromUtf8(p.lb22)) << p.opis;
        EXPECT_EQ(f.lb12, QString::fromUtf8(p.lb12)) << p.opis;
        EXPECT_EQ(f.lb7, QString::fromUtf8(p.lb7)) << p.opis;
        EXPECT_EQ(f.lb3, QString::fromUtf8(p.lb3)) << p.opis;
        EXPECT_EQ(f.lbVATWartosc, QString::fromUtf8(p.razem)) << p.opis;
    }
}

// The button picks the row: 0 is rate A, 1 the 22 % row, 2 rate B, 3 rate C, 4 and 5 carry no VAT.
// Sales and purchases go to the first box of the row, side costs and other expenses to the second,
// and wages count in txtRazemNetto alone. VAT is rounded to the grosz: 100,5 at 23 % is 23,115 and
// shows as "23,12". Button 1 writes "0" in its first box when there is nothing for it, where
// buttons 0 and 2 leave the box empty.
TEST(RamkaFK, PodzialVat) {
    // The expected twelve boxes "first|second" top to bottom, then lb22, lb12, lb7, lb3, the four totals.
    const struct {
        const char* opis;
        int przycisk;
        Ustawienie ustaw;
        const char* pudla[6];
        const char *lb22, *lb12, *lb7, *lb3, *netto, *kolumna1, *vat, *kolumna2;
    } przypadki[] = {
        {"the worked example", 0, [](RamkaWpisuFK& f) { f.txtPrzychody.tekst = "100,5"; },
         {"100,5|", "|", "|", "|", "|", "|"}, "23,12", "", "", "", "100,5", "100,5", "23,12", "0"},
        {"button 1, purchases 50", 1, [](RamkaWpisuFK& f) { f.txtZakupy.tekst = "50"; },
         {"|", "50|", "|", "|", "|", "|"}, "", "11", "", "", "50", "50", "11", "0"},
        {"button 1, all empty", 1, [](RamkaWpisuFK&) {}, {"|", "0|", "|", "|", "|", "|"}, "", "", "", "", "0", "0",
         "0", "0"},
        {"other expenses on rate B", 2, [](RamkaWpisuFK& f) { f.txtPozostaleKoszty.tekst = "200"; },
         {"|", "|", "|200", "|", "|", "|"}, "", "", "16", "", "200", "0", "16", "200"},
        {"a negative purchase beside sales is summed", 0,
         [](RamkaWpisuFK& f) {
             // Only a positive purchase clashes with sales. A negative one is netted against them:
             // 100 - 10 = 90, and 23 % of 90 is 20,7.
             f.txtPrzychody.tekst = "100";
             f.txtZakupy.tekst = "-10";
         },
         {"90|", "|", "|", "|", "|", "|"}, "20,7", "", "", "", "90", "90", "20,7", "0"},
        {"button 4 carries no VAT", 4, [](RamkaWpisuFK& f) { f.txtPrzychody.tekst = "100"; },
         {"|", "|", "|", "|", "100|", "|"}, "", "", "", "", "100", "100", "0", "0"},
        {"button 5 carries no VAT", 5, [](RamkaWpisuFK& f) { f.txtPrzychody.tekst = "100"; },
         {"|", "|", "|", "|", "|", "100|"}, "", "", "", "", "100", "100", "0", "0"},
        {"button 3 at rate C", 3, [](RamkaWpisuFK& f) { f.txtPrzychody.tekst = "100"; },
         {"|", "|", "|", "100|", "|", "|"}, "", "", "", "5", "100", "100", "5", "0"},
        {"side costs with other expenses", 0,
         [](RamkaWpisuFK& f) {
             // Both amounts share the second box: 20 + 30 = 50, with VAT of 11,5. The first column
             // total is therefore 0 and the second 50.
             f.txtKosztyUboczneZakupu.tekst = "20";
             f.txtPozostaleKoszty.tekst = "30";
         },
         {"|50", "|", "|", "|", "|", "|"}, "11,5", "", "", "", "50", "0", "11,5", "50"},
        {"wages go into no box", 0,
         [](RamkaWpisuFK& f) {
             // The net total is 100 + 30 = 130, but VAT is taken on the 30 alone: 6,9.
             f.txtWynagrodzenia.tekst = "100";
             f.txtPozostaleKoszty.tekst = "30";
         },
         {"|30", "|", "|", "|", "|", "|"}, "6,9", "", "", "", "130", "0", "6,9", "30"},
        {"wages stay out of the 22 % row", 1, [](RamkaWpisuFK& f) { f.txtWynagrodzenia.tekst = "100"; },
         {"|", "0|", "|", "|", "|", "|"}, "", "", "", "", "100", "0", "0", "0"},
        {"a VAT of six figures keeps every grosz", 0, [](RamkaWpisuFK& f) { f.txtZakupy.tekst = "536768,61"; },
         {"536768,61|", "|", "|", "|", "|", "|"}, "123456,78", "", "", "", "536768,61", "536768,61", "123456,78",
         "0"},
    };
    for (const auto& p : przypadki) {
        RamkaWpisuFK f;
        DialogiSkryptowe d;
        p.ustaw(f);
        // A leftover in a box the split may not fill. Rows expecting an empty second box at the
        // top pass only if the boxes are emptied before the new amounts go in.
        f.txtK22.tekst = "stale";
        // With halving, the 50 of side costs and other expenses would give 5,75 instead of the
        // expected 11,5.
        f.txt50 = "50";  // the split applies the full rate
        cmdWyliczVat_Click(f, kStawki, p.przycisk, d);
        // An accepted split shows no dialog; the refusal further down is the one case here that
        // does.
        EXPECT_TRUE(d.zapis().empty()) << p.opis;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(f.kolumna1()[i]->tekst + u'|' + f.kolumna2()[i]->tekst, QString::fromUtf8(p.pudla[i]))
                << p.opis << " row " << i;
        EXPECT_EQ(f.lb22, QString::fromUtf8(p.lb22)) << p.opis;
        EXPECT_EQ(f.lb12, QString::fromUtf8(p.lb12)) << p.opis;
        EXPECT_EQ(f.lb7, QString::fromUtf8(p.lb7)) << p.opis;
        EXPECT_EQ(f.lb3, QString::fromUtf8(p.lb3)) << p.opis;
        EXPECT_EQ(f.txtRazemNetto, QString::fromUtf8(p.netto)) << p.opis;
        EXPECT_EQ(f.LbRazemVATNetto, QString::fromUtf8(p.kolumna1)) << p.opis;
        EXPECT_EQ(f.lbVATWartosc, QString::fromUtf8(p.vat)) << p.opis;
        EXPECT_EQ(f.lbRazemNettoKoszty, QString::fromUtf8(p.kolumna2)) << p.opis;
    }
    // Sales with purchases: the refusal, the sentence in the title; the boxes emptied, the totals kept.
    RamkaWpisuFK f;
    // A new frame and new dialogs, so that the single message counted below can come from this
    // click alone.
    DialogiSkryptowe d;
    f.txtPrzychody.tekst = "100";
    f.txtZakupy.tekst = "10";
    f.txt22.tekst = "5";
    // Values a split would overwrite. They tell apart a refusal that stops before the totals from
    // one that recalculates them.
    f.txtRazemNetto = f.LbRazemVATNetto = "7";
    cmdWyliczVat_Click(f, kStawki, 0, d);
    // ASSERT rather than EXPECT, because the lines below index the first message and must not run
    // on an empty list.
    ASSERT_EQ(d.zapis().size(), 1u);
    EXPECT_EQ(d.zapis()[0].tekst, QStringLiteral("Błąd "));
    EXPECT_EQ(d.zapis()[0].tytul, QStringLiteral(" Nie moze być w jednej pozycji zakupów i przychodów !!"));
    EXPECT_TRUE(f.txt22.tekst.isEmpty());
    EXPECT_EQ(f.txtRazemNetto, QStringLiteral("7"));
    EXPECT_EQ(f.LbRazemVATNetto, QStringLiteral("7"));
}

// Runs every one of the twelve rate boxes with a zero, an empty and a real amount. Any other key
// is reported as not handled; Enter is handled and leaves the text as typed. A real amount
// recalculates all the labels. With zero or nothing in the box there is no recalculation, and just
// two boxes touch a label: txt22 changes lb22 and txt12 changes lb12.
TEST(RamkaFK, EnterWPolachStawek) {
    for (const char* tekst : {"0", "", "12,5"}) {
        for (int i = 0; i < 12; ++i) {
            RamkaWpisuFK f;
            // Indexes 0 to 5 are the first column and 6 to 11 the second, so box 6 is the first
            // one of the costs column.
            PoleKwoty* pole = i < 6 ? f.kolumna1()[i] : f.kolumna2()[i - 6];
            pole->tekst = QString::fromUtf8(tekst);
            // "x" cannot result from a calculation, so finding it again means that the handler did
            // not write to the label.
            f.lb22 = f.lb12 = f.lb7 = f.lb3 = "x";
            EXPECT_FALSE(StawkaKeyPress(f, kStawki, *pole, '1'));
            EXPECT_TRUE(StawkaKeyPress(f, kStawki, *pole, 13));
            EXPECT_EQ(pole->tekst, QString::fromUtf8(tekst));
            const bool liczba = QByteArrayView(tekst) == "12,5";
            // LbRazemVATNetto starts empty and is filled by the full recalculation only, which
            // makes it the sign of whether one ran.
            EXPECT_EQ(f.LbRazemVATNetto.isEmpty(), !liczba) << tekst << " box " << i;
            EXPECT_EQ(f.lb22 == u"x", !liczba && pole != &f.txt22) << tekst << " box " << i;
            EXPECT_EQ(f.lb12 == u"x", !liczba && pole != &f.txt12) << tekst << " box " << i;
            EXPECT_EQ(f.lb7 == u"x", !liczba) << tekst << " box " << i;
        }
    }
}

// Enter walks the focus from the invoice number to the kind and on to the firm, while other keys
// leave it alone. In the postal code box Enter moves to the street whether or not the code is
// found; only the town depends on the search.
TEST(RamkaFK, EnterPrzenosiFokusIKodPocztowy) {
    Ramka t;
    EXPECT_FALSE(txtNrFaktury_KeyPress(t.f, 'a'));
    EXPECT_EQ(t.f.fokus, FokusRamkiFK::Brak);
    EXPECT_TRUE(txtNrFaktury_KeyPress(t.f, 13));
    EXPECT_EQ(t.f.fokus, FokusRamkiFK::cmbRodzajTR);
    EXPECT_TRUE(cmbRodzajTR_KeyPress(t.f, 13));
    EXPECT_EQ(t.f.fokus, FokusRamkiFK::cmbFirma);

    // The expected town comes from the table itself, so the test holds when the table's first row
    // changes.
    const WierszKoduPocztowego& w = TabelaKodowPocztowych().front();
    const QString kod = QString::fromUtf8(w.kod);
    AdresZKodu znaleziony;
    SzukajKoduPocztowego(kod, znaleziony);
    const struct {
        QString kod;
        QString miejscowosc;
    } przypadki[] = {
        {kod, znaleziony.AdresMiejscowosc},
        {QString(kod).remove(u'-'), QStringLiteral("stare")},  // five characters: not looked up
        {QStringLiteral("99-999"), QString()},                  // not in the table: the town emptied
    };
    for (const auto& p : przypadki) {
        // Focus is reset for each code, as otherwise the value left by the previous round would
        // satisfy the check.
        t.f.fokus = FokusRamkiFK::Brak;
        t.f.txtKod = p.kod;
        t.f.txtMiejscowosc = QStringLiteral("stare");
        EXPECT_FALSE(txtKod_KeyPress(t.f, t.stan, 'x'));
        EXPECT_TRUE(txtKod_KeyPress(t.f, t.stan, 13));
        EXPECT_EQ(t.f.fokus, FokusRamkiFK::txtUlica);
        EXPECT_EQ(t.f.txtMiejscowosc, p.miejscowosc) << p.kod.toStdString();
    }
    // Without a real town behind the first code, the first case could not be told from the code
    // that is not found.
    EXPECT_FALSE(znaleziony.AdresMiejscowosc.isEmpty());
}

// The text in the account box is matched against the second item of each plan row, its group, and
// the third item is the account copied back. Rows count from 1, so "130" stands in row 3, and 0
// means that nothing was chosen.
TEST(RamkaFK, SzukanieKontaWPlanie) {
    SiatkaPlanuFK wzor;
    wzor.wiersze = {{"1", "", "000"}, {"2", "0", "010"}, {"3", "1", "130"}, {"4", "2", "201"}, {"5", "", "999"}};
    // The first key in an empty account box: every row with a group, the first in view, the last current.
    SiatkaPlanuFK plan = wzor;
    RamkaWpisuFK f;
    // Rows 2 to 4 have a group, while 1 and 5 have none. The first match, 2, goes to the top of
    // the view and the last, 4, becomes current, so the box receives "201" and not "999".
    txtKontoF_KeyPress(f, plan, 0);
    EXPECT_EQ(plan.gornyWiersz, 2);
    EXPECT_EQ(plan.wiersz, 4);
    EXPECT_EQ(plan.kolumna, 1);
    EXPECT_EQ(f.txtKontoF, QStringLiteral("201"));
    EXPECT_TRUE(plan.zielone);
    // The text of one group.
    plan = wzor;
    f.txtKontoF = QStringLiteral("1");
    txtKontoF_KeyPress(f, plan, 0);
    EXPECT_EQ(plan.gornyWiersz, 3);
    EXPECT_EQ(f.txtKontoF, QStringLiteral("130"));
    // A text found in no group moves nothing.
    plan = wzor;
    f.txtKontoF = QStringLiteral("55");
    txtKontoF_KeyPress(f, plan, 0);
    EXPECT_EQ(plan.wiersz, 0);
    EXPECT_EQ(plan.gornyWiersz, 0);
    EXPECT_EQ(f.txtKontoF, QStringLiteral("55"));
    // Another window left TrybOtwarcia at 1: the grid moves, the account box keeps its text.
    plan = wzor;
    f.txtKontoF.clear();
    txtKontoF_KeyPress(f, plan, 1);
    EXPECT_EQ(plan.wiersz, 4);
    EXPECT_TRUE(f.txtKontoF.isEmpty());
    // Moving to row 3 by hand follows the same rule as the search: with the last argument at 1 the
    // box is left alone, and with 0 it takes "130" from that row.
    MSFlexGrid1_RowColChange(f, plan, 3, 2, 1);
    EXPECT_TRUE(f.txtKontoF.isEmpty());
    MSFlexGrid1_RowColChange(f, plan, 3, 2, 0);
    EXPECT_EQ(f.txtKontoF, QStringLiteral("130"));
    EXPECT_EQ(plan.zaznaczenieDo, 2);
}

// Income and cost amounts exclude each other: pressing on an income field empties the cost fields
// and the other way round, while fields of the same side keep their text. The press also lights
// the column of rate boxes the amount belongs to: the first for txtPrzychody and txtZakupy, the
// second for the others.
TEST(RamkaFK, WcisniecieMyszyNaKwocie) {
    using P = PoleKwoty RamkaWpisuFK::*;
    const struct {
        P pole;
        bool pierwszaKolumna;
        std::vector<P> oproznione;
    } przypadki[] = {
        {&RamkaWpisuFK::txtPrzychody, true,
         {&RamkaWpisuFK::txtZakupy, &RamkaWpisuFK::txtKosztyUboczneZakupu, &RamkaWpisuFK::txtPozostaleKoszty,
          &RamkaWpisuFK::txtKosztyReklamy, &RamkaWpisuFK::txtWynagrodzenia}},
        {&RamkaWpisuFK::txtPozostalePrzychody, false,
         {&RamkaWpisuFK::txtZakupy, &RamkaWpisuFK::txtKosztyUboczneZakupu, &RamkaWpisuFK::txtPozostaleKoszty,
          &RamkaWpisuFK::txtKosztyReklamy, &RamkaWpisuFK::txtWynagrodzenia}},
        {&RamkaWpisuFK::txtZakupy, true, {&RamkaWpisuFK::txtPrzychody, &RamkaWpisuFK::txtPozostalePrzychody}},
        {&RamkaWpisuFK::txtKosztyUboczneZakupu, false, {&RamkaWpisuFK::txtPrzychody, &RamkaWpisuFK::txtPozostalePrzychody}},
        {&RamkaWpisuFK::txtKosztyReklamy, false, {&RamkaWpisuFK::txtPrzychody, &RamkaWpisuFK::txtPozostalePrzychody}},
        {&RamkaWpisuFK::txtPozostaleKoszty, false, {&RamkaWpisuFK::txtPrzychody, &RamkaWpisuFK::txtPozostalePrzychody}},
        {&RamkaWpisuFK::txtWynagrodzenia, false, {&RamkaWpisuFK::txtPrzychody, &RamkaWpisuFK::txtPozostalePrzychody}},
    };
    for (const auto& p : przypadki) {
        RamkaWpisuFK f;  // any mouse button: the handler does not ask which
        // Every amount starts filled and yellow, so a field that should lose its text or its
        // colour has something to lose.
        for (PoleKwoty* k : f.kwoty()) {
            k->tekst = "7";
            k->kolor = KolorPola::Zolty;
        }
        KwotaMouseDown(f, f.*p.pole);
        EXPECT_EQ((f.*p.pole).kolor, KolorPola::Zolty);
        for (PoleKwoty* k : f.kwoty()) {
            const bool pusty = std::any_of(p.oproznione.begin(), p.oproznione.end(), [&](P x) { return &(f.*x) == k; });
            EXPECT_EQ(k->tekst.isEmpty(), pusty);
            if (k != &(f.*p.pole)) {
                EXPECT_EQ(k->kolor, KolorPola::Tlo);
            }
        }
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(f.kolumna1()[i]->kolor, p.pierwszaKolumna ? KolorPola::JasnoZolty : KolorPola::Tlo);
            EXPECT_EQ(f.kolumna2()[i]->kolor, p.pierwszaKolumna ? KolorPola::Tlo : KolorPola::JasnoZolty);
        }
    }
}

// Follows a firm from the list to the form. The kind chooses the file, a click looks for the list
// text, and Enter looks for the short name without regard to case. Filler values such as "Pole5 1"
// carry the item number and the record number, so an expected value shows which record was read.
TEST(RamkaFK, RodzajIKontrahent) {
    // The payer letter: "V" and a customer's "E" choose "Tak", "R" chooses "Nie", an empty letter neither.
    const struct {
        const char* rodzaj;
        const char* platnik;
        bool przed, po;
    } litery[] = {{"Przychody", "E", false, true}, {"Zakupy", "E", false, false}, {"Zakupy", "R", true, false},
                  {"Zakupy", "", true, true},      {"Zakupy", "", false, false},  {"Zakupy", "V", false, true}};
    for (const auto& p : litery) {
        Ramka t;
        // The same list text is put in both files, so picking "Kowal Jan" succeeds for either kind
        // and the outcome for "E" depends on the file alone: a customer's "E" sets Option1, a
        // supplier's leaves it as it was.
        t.klienci({{.nazwisko = "Kowal", .imie = "Jan", .skrot = "KOWAL", .vat = p.platnik}});
        t.dostawcy({{.nazwa = "Kowal", .nazwaCd = "Jan", .rodzaj = p.platnik, .skrot = "KOWAL"}});
        t.f.cmbRodzajTR = QString::fromUtf8(p.rodzaj);
        t.f.cmbFirma = QStringLiteral("Kowal Jan");
        t.f.Option1 = p.przed;
        cmbFirma_Click(t.f, t.stan);
        EXPECT_EQ(t.f.Option1, p.po) << p.rodzaj << " " << p.platnik;
        EXPECT_EQ(t.f.txtUlica, QStringLiteral("Pole5 1"));
    }

    Ramka t;
    // List texts are name, space, item 3. With item 3 empty the trailing space remains, so "Sam "
    // has to be matched with it.
    t.klienci({{.nazwisko = "Sam", .skrot = "SAM"},
               {.nazwisko = "Dwa", .imie = "Razy", .skrot = "D1"},
               {.nazwisko = "Dwa", .imie = "Razy", .skrot = "D2"},
               {.nazwisko = "Ostatni", .skrot = "KLIENT"}});
    // "KLIENT" is also a short name here, as record 2, while among customers it is record 4. The
    // "Pole4 4" expected below therefore proves that the customer file was searched.
    t.dostawcy({{.nazwa = "Hurt", .skrot = "HURT"}, {.nazwa = "Ostatni", .skrot = "KLIENT"}});
    t.stan.klient.KrajKlienta = QStringLiteral("Niemcy");
    t.stan.klient.Waluta = QStringLiteral("EUR");
    // "RAPORT FISKALNY" lists, picks and searches customers; the kind click leaves the shared values.
    t.f.cmbRodzajTR = QStringLiteral("RAPORT FISKALNY");
    // Old VAT results, which a change of kind has to clear.
    t.f.lb22 = t.f.lbVATWartosc = QStringLiteral("9");
    cmbRodzajTR_Click(t.f, t.stan, t.dialogi);
    EXPECT_EQ(t.f.listaFirm, (QStringList{"Sam ", "Dwa Razy", "Dwa Razy", "Ostatni "}));
    EXPECT_EQ(t.f.txtPrzychody.kolor, KolorPola::Zolty);
    EXPECT_TRUE(t.f.lb22.isEmpty());
    EXPECT_TRUE(t.f.lbVATWartosc.isEmpty());
    EXPECT_EQ(t.stan.klient.KrajKlienta, QStringLiteral("Niemcy"));
    EXPECT_EQ(t.stan.klient.Waluta, QStringLiteral("EUR"));
    // A name with an empty item 3, found by its list text.
    t.f.cmbFirma = QStringLiteral("Sam ");
    // Unlike the click on the kind, picking a firm does overwrite the shared values: Waluta
    // becomes item 37 of record 1.
    cmbFirma_Click(t.f, t.stan);
    EXPECT_EQ(t.f.txtMiejscowosc, QStringLiteral("Pole4 1"));
    EXPECT_EQ(t.stan.klient.Waluta, QStringLiteral("Pole37 1"));
    // Two records of one list text: the first.
    t.f.cmbFirma = QStringLiteral("Dwa Razy");
    cmbFirma_Click(t.f, t.stan);
    EXPECT_EQ(t.f.txtMiejscowosc, QStringLiteral("Pole4 2"));
    // A short name in lower case, in the customer file for this kind.
    t.f.cmbFirma = QStringLiteral("klient");
    // Enter both fills the form and replaces the typed short name with the full list text.
    cmbFirma_KeyDown(t.f, t.stan, 13);
    EXPECT_EQ(t.f.cmbFirma, QStringLiteral("Ostatni "));
    EXPECT_EQ(t.f.txtMiejscowosc, QStringLiteral("Pole4 4"));
    // A miss changes nothing, the shared values included.
    t.stan.klient.KrajKlienta = QStringLiteral("Niemcy");
    t.f.cmbFirma = QStringLiteral("nikt");
    cmbFirma_KeyDown(t.f, t.stan, 13);
    cmbFirma_Click(t.f, t.stan);
    EXPECT_EQ(t.f.cmbFirma, QStringLiteral("nikt"));
    EXPECT_EQ(t.f.txtMiejscowosc, QStringLiteral("Pole4 4"));
    EXPECT_EQ(t.stan.klient.KrajKlienta, QStringLiteral("Niemcy"));

    // "Koszty repr. i reklamy" colours nothing and lists the suppliers.
    RamkaWpisuFK g;
    g.cmbRodzajTR = QStringLiteral("Koszty repr. i reklamy");
    cmbRodzajTR_Click(g, t.stan, t.dialogi);
    EXPECT_EQ(g.listaFirm, (QStringList{"Hurt ", "Ostatni "}));
    for (PoleKwoty* p : g.kwoty()) EXPECT_EQ(p->kolor, KolorPola::Tlo);
    // "Zakupy" adds its colours to those already set.
    g.cmbRodzajTR = QStringLiteral("Zakupy");
    g.txtPrzychody.kolor = KolorPola::Zolty;
    cmbRodzajTR_Click(g, t.stan, t.dialogi);
    EXPECT_EQ(g.txtZakupy.kolor, KolorPola::Zolty);
    EXPECT_EQ(g.txtPozostaleKoszty.kolor, KolorPola::JasnoZolty);
    EXPECT_EQ(g.txtPrzychody.kolor, KolorPola::Zolty);
}

// Neither file exists here. Choosing a kind reports this once, with a text that depends on the
// file wanted, and still clears the old VAT labels. The message count stays at one after the pick
// and the search, so neither reports the missing file again.
TEST(RamkaFK, BrakZbiorowKontrahentow) {
    for (const char* rodzaj : {"Przychody", "Zakupy"}) {
        Ramka t;
        t.f.cmbRodzajTR = QString::fromUtf8(rodzaj);
        t.f.lb3 = QStringLiteral("1");
        cmbRodzajTR_Click(t.f, t.stan, t.dialogi);
        ASSERT_EQ(t.dialogi.zapis().size(), 1u);
        EXPECT_EQ(t.dialogi.zapis()[0].tekst, QByteArrayView(rodzaj) == "Zakupy"
                                                   ? QStringLiteral("Brak założonego zbioru kontrahentów ")
                                                   : QStringLiteral("Brak założonego zbioru klientów "));
        EXPECT_EQ(t.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
        EXPECT_TRUE(t.f.listaFirm.isEmpty());
        EXPECT_TRUE(t.f.lb3.isEmpty());
        // The pick and the Enter search of a missing file: nothing, quietly.
        t.f.cmbFirma = QStringLiteral("X");
        t.f.txtKod = QStringLiteral("kod");
        cmbFirma_Click(t.f, t.stan);
        cmbFirma_KeyDown(t.f, t.stan, 13);
        EXPECT_EQ(t.f.txtKod, QStringLiteral("kod"));
        EXPECT_EQ(t.dialogi.zapis().size(), 1u);
    }
}

namespace {
// Builds the expected file image: one item a line, with CR LF after the last item too, since the
// comparison covers the whole file byte by byte.
QByteArray Linie(const QStringList& linie) { return (linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(); }
// The values are untidy on purpose: a lower-case first letter, spaces around the street and house
// number, hyphens in the tax number. They show where the two files differ, as the customer record
// is trimmed and loses those hyphens while the supplier record keeps both as typed.
void WpiszFirme(RamkaWpisuFK& f, const char* rodzaj) {
    f.cmbRodzajTR = QString::fromUtf8(rodzaj);
    f.cmbFirma = QStringLiteral("abc sp. z o.o.");
    f.txtMiejscowosc = QStringLiteral("Krakow");
    f.txtUlica = QStringLiteral(" Polna ");
    f.txtKod = QStringLiteral("30-001");
    f.txtNIP = QStringLiteral("123-456-78-90");
    f.txtNrDomu = QStringLiteral(" 12 ");
    f.txtLokal = QStringLiteral("3");
}
}  // namespace

// The Enter search and the pick read the file in one pass and stop where its reader stops: at a supplier whose
// number is no number, and before a record the end of the file cuts short.
TEST(RamkaFK, SzukanieDoRekorduPrzerwania) {
    Ramka t;
    QByteArray dostawcy = BajtyKontrahentow({{.nazwa = "Hurt", .skrot = "Straße"}, {.nazwa = "Zly", .skrot = "ZLY"},
                                              {.nazwa = "Dalej", .skrot = "DALEJ"}});
    // The number stands alone on its line without quotes, so this pattern hits the number of
    // record 2 and not a digit inside some text.
    dostawcy.replace("\r\n2\r\n", "\r\nx\r\n");  // the second supplier's number
    ZbiorKontrahentow(t.folder).zapiszBajty(dostawcy);
    const QByteArray klienci = BajtyKlientow({{.nazwisko = "Pierwszy", .skrot = "P1"}, {.nazwisko = "Uciety", .skrot = "U2"}});
    // Dropping the last ten bytes leaves the second customer incomplete and the first one whole.
    t.folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"), klienci.left(klienci.size() - 10));
    const struct {
        const char* opis;
        const char* rodzaj;
        const char* wpisany;
        bool enter;
        const char* ulica;  // "": not found
    } przypadki[] = {
        {"an upper case of two letters", "Zakupy", "strasse", true, "Pole5 1"},
        {"past a supplier whose number is no number", "Zakupy", "dalej", true, ""},
        {"that supplier itself", "Zakupy", "zly", true, ""},
        {"picked past it", "Zakupy", "Dalej ", false, ""},
        {"a customer before the cut one", "Przychody", "p1", true, "Pole5 1"},
        {"the customer cut short", "Przychody", "u2", true, ""},
    };
    for (const auto& p : przypadki) {
        t.f.cmbRodzajTR = QString::fromUtf8(p.rodzaj);
        t.f.cmbFirma = QString::fromUtf8(p.wpisany);
        // A miss leaves the form unchanged, so a street found in the round before would otherwise
        // look like a hit.
        t.f.txtUlica.clear();
        if (p.enter) cmbFirma_KeyDown(t.f, t.stan, 13);
        else cmbFirma_Click(t.f, t.stan);
        EXPECT_EQ(t.f.txtUlica, QString::fromUtf8(p.ulica)) << p.opis;
    }
}

// A long supplier file is searched in runs of its bytes on a few threads: the record found, and where the search
// stops, are those of the pass one record after another, at the first record or the last, past a refused record in
// an earlier part of the file, and before a last record the end of the file cuts short.
TEST(RamkaFK, SzukanieWDlugimZbiorze) {
    // The file has to be long enough to be divided, with the damaged record 15000 well inside it:
    // a later part may find "hu15001" by itself, yet the result must still be a miss.
    constexpr int kDostawcow = 20000;
    std::vector<KontrahentTestowy> d;
    for (int i = 1; i <= kDostawcow; ++i)
        d.push_back({.nazwa = QStringLiteral("Hurtownia %1").arg(i), .skrot = QStringLiteral("HU%1").arg(i)});
    const QByteArray bajty = BajtyKontrahentow(d);
    // (an item a line: the number of supplier 15000 no number; the last supplier without its last item)
    QByteArray zlyNumer = bajty;
    const QByteArray numer = "\r\n15000\r\n";
    // A pattern that is not found would pass -1 to replace() as the position.
    ASSERT_GT(zlyNumer.indexOf(numer), 0);
    // The replacement is as long as the original, so every later record keeps its offset in the
    // file.
    zlyNumer.replace(zlyNumer.indexOf(numer), numer.size(), "\r\nx5000\r\n");
    // The final CR LF starts at size - 2. Searching back from size - 3 skips it and finds the end
    // of the line before, and + 2 keeps that line's ending, so exactly the last item is gone.
    const QByteArray uciety = bajty.left(bajty.lastIndexOf("\r\n", bajty.size() - 3) + 2);
    const struct {
        const char* opis;
        QByteArray plik;
        const char* wpisany;
        const char* ulica;  // "": not found
    } przypadki[] = {
        {"the first", bajty, "hu1", "Pole5 1"},
        {"the last", bajty, "hu20000", "Pole5 20000"},
        {"a miss", bajty, "hu20001", ""},
        {"before a refused number", zlyNumer, "hu14999", "Pole5 14999"},
        {"past a refused number", zlyNumer, "hu15001", ""},
        {"the last cut short", uciety, "hu20000", ""},
        {"before the last cut short", uciety, "hu19999", "Pole5 19999"},
    };
    for (const auto& p : przypadki) {
        Ramka t;
        ZbiorKontrahentow(t.folder).zapiszBajty(p.plik);
        t.f.cmbRodzajTR = QStringLiteral("Zakupy");
        t.f.cmbFirma = QString::fromUtf8(p.wpisany);
        cmbFirma_KeyDown(t.f, t.stan, 13);
        EXPECT_EQ(t.f.txtUlica, QString::fromUtf8(p.ulica)) << p.opis;
    }
}

// Writes two customers through the form and checks the first as a full file image of 38 items. The
// name gets a capital first letter, and item 16, the short name, is the first eight characters as
// typed: "abc sp. " with its trailing space.
TEST(RamkaFK, DopisanieKlienta) {
    Ramka t;
    t.klienci({});
    t.stan.klient.KrajKlienta = QStringLiteral("POLSKA");
    WpiszFirme(t.f, "SprzedFakt");
    ASSERT_TRUE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
    // A quoted empty item and a bare empty line are different bytes, and the record uses both, so
    // the table keeps them apart as e and "".
    const QString e = QStringLiteral("\"\"");
    QStringList oczekiwane = {"\"1\"", "\"Abc sp. z o.o.\"", e, "\"Krakow\"", "\"Polna\"", e, "\"30-001\"",
                              "\"1234567890\"", "", "\"Krakow\"", "\"12\"", e, "", e, e, "\"abc sp. \"", ""};
    for (int i = 18; i <= 24; ++i) oczekiwane << e;
    oczekiwane << "" << "" << "\"3\"" << e << e << "" << "" << "\"POLSKA\"" << "" << e << "" << e << "\"PLN\""
               << "\"201-1\"";
    ASSERT_EQ(oczekiwane.size(), 38);
    EXPECT_EQ(t.bajtyKlientow(), Linie(oczekiwane));
    EXPECT_FALSE(t.f.Option1);
    EXPECT_EQ(t.stan.klient.Waluta, QStringLiteral("PLN"));
    EXPECT_EQ(t.dialogi.zapis().back().tekst, QStringLiteral("Dopisany  klient"));
    EXPECT_EQ(t.f.listaFirm, QStringList{QStringLiteral("Abc sp. z o.o. ")});

    // A second one at once: numbered from the file, pickable from the list read again.
    t.f.cmbFirma = QStringLiteral("Nowak \"Jan\"");
    t.f.txtMiejscowosc = QStringLiteral("Gdynia");
    ASSERT_TRUE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
    const auto rekordy = CzytajKlientow(t.bajtyKlientow()).rekordy;
    ASSERT_EQ(rekordy.size(), 2u);
    EXPECT_EQ(rekordy[1].Nrkl.tekst(), QStringLiteral("2"));
    EXPECT_EQ(rekordy[1].NazwiskoKl.tekst(), QStringLiteral("Nowak ''Jan''"));
    ASSERT_EQ(t.f.listaFirm.size(), 2);
    t.f.cmbFirma = t.f.listaFirm[1];
    // The typed town is removed first; "Gdynia" can then return only from the record that was
    // written.
    t.f.txtMiejscowosc.clear();
    cmbFirma_Click(t.f, t.stan);
    EXPECT_EQ(t.f.txtMiejscowosc, QStringLiteral("Gdynia"));
}

// The supplier record has 29 items. Its number is unquoted, and street, house number and tax
// number are stored as typed, while the capital letter and the short name follow the customer
// rule.
TEST(RamkaFK, DopisanieKontrahenta) {
    Ramka t;
    t.dostawcy({});
    // A value from an earlier supplier; writing a new one has to empty it instead of carrying it
    // over.
    t.stan.kontrahent.KodPocztaKontrahenta = QStringLiteral("stary");
    WpiszFirme(t.f, "Zakupy");
    ASSERT_TRUE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
    const QString e = QStringLiteral("\"\"");
    QStringList oczekiwane = {"1", "\"Abc sp. z o.o.\"", e, "\"Krakow\"", "\" Polna \"", e, "\"30-001\"",
                              "\"123-456-78-90\"", "", "\"Krakow\"", "\" 12 \"", e, e, e, e, "\"abc sp. \"", ""};
    for (int i = 18; i <= 24; ++i) oczekiwane << e;
    oczekiwane << "" << e << "\"3\"" << e << "\"PLN\"";
    ASSERT_EQ(oczekiwane.size(), 29);
    EXPECT_EQ(ZbiorKontrahentow(t.folder).bajty(), Linie(oczekiwane));
    EXPECT_EQ(t.stan.kontrahent.SkrotKontrahenta, QStringLiteral("abc sp. "));
    EXPECT_TRUE(t.stan.kontrahent.KodPocztaKontrahenta.isEmpty());
    // The first dialog is the question asked before writing and the last one the confirmation.
    EXPECT_EQ(t.dialogi.zapis().front().tytul, QStringLiteral("Dopisanie rekordu do zbioru kontrahentów"));
    EXPECT_EQ(t.dialogi.zapis().back().tekst, QStringLiteral("Dopisany  kontrahent"));
}

// Goes through the ways an entry can fail to be written, all against one supplier file whose bytes
// are taken at the start. The order matters, because the final checks cover the whole sequence:
// the file is unchanged and Option1 is still set, whereas a successful write clears it.
TEST(RamkaFK, DopisanieOdmowyIBlad) {
    Ramka t;
    t.dostawcy({{.nazwa = "Hurt", .skrot = "HURT"}});
    const QByteArray przed = ZbiorKontrahentow(t.folder).bajty();
    WpiszFirme(t.f, "Zakupy");
    // No: nothing written, no message after the question.
    t.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
    EXPECT_EQ(t.dialogi.zapis().size(), 1u);
    // The hint texts and an empty name are refused before the question.
    for (const QString& nazwa : {QString(), PodpowiedzFirmy.toString(), PodpowiedzFirmyPoczatkowa.toString()}) {
        t.dialogi.wyczysc();
        t.f.cmbFirma = nazwa;
        EXPECT_FALSE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
        ASSERT_EQ(t.dialogi.zapis().size(), 1u);
        // A single message with only an OK button shows that the refusal came instead of the
        // question, not after it.
        EXPECT_EQ(t.dialogi.zapis()[0].przyciski, Przyciski::OK);
    }
    // A file another writer holds: the failure told, the file byte for byte, no "Dopisany".
    t.f.cmbFirma = QStringLiteral("Nowy");
    t.dialogi.wyczysc();
    {
        // The block keeps the other writer's lock for the length of the click and gives it up
        // before the file is read again below.
        KrotkieOczekiwanie krotko(std::chrono::milliseconds(50));
        BlokadaZapisu inna(ZbiorKontrahentow(t.folder).plik());
        EXPECT_FALSE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
    }
    EXPECT_EQ(ZbiorKontrahentow(t.folder).bajty(), przed);
    EXPECT_FALSE(t.dialogi.pokazano(QStringLiteral("Dopisany")));
    // The two dialogs are the question, which was accepted, and the report of the failure.
    EXPECT_EQ(t.dialogi.zapis().size(), 2u);
    EXPECT_TRUE(t.f.Option1);
}
