/*
 * Checks the opening of a month's book by OtworzKsiege, which gathers the month's entries,
 * document counters, warehouse list and VAT labels into one result. The fixture writes the files
 * that an opening needs, and a test can leave some out or cut them short. The result then tells by
 * its rule number where the opening went wrong and by its filled fields how far it got. The last
 * test sets the opening beside OdswiezKsiege, which reads the same month again into an existing
 * model and has to reach the same totals.
 */
#include "core/books/otwarcie_ksiegi.h"
#include "core/common/app_state.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// Sets up a firm whose working date lies in March 2021, hence the month file ksie2103.dta. With
// miesiac false that file is not written, while the other files still follow pliki.
struct Otwarcie : SrodowiskoTestowe {
    explicit Otwarcie(const PlikiOtwarciaKsiegi& pliki = {}, bool miesiac = true)
        : SrodowiskoTestowe({.dataListy = "05-03-2021"}) {
        stan.data.DataListyOdwrocona = QStringLiteral("20210305");
        // March 2021 comes after this change period, so the month is read in the newer layout.
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        ZapiszPlikiOtwarcia(folder, pliki);
        if (miesiac)
            folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"),
                               BajtyKsiegi({WpisTestowy(1, {{2, "05"}, {6, "SprzedFakt"}, {7, "100,00"}, {22, "100,00"}}),
                                            WpisTestowy(2, {{2, "06"}, {6, "Zakupy"}, {9, "50,00"}, {22, "50,00"}})},
                                           44));
    }
};
}  // namespace

// With every file in place the opening must finish without a message. The month holds a sale of
// 100,00 and a purchase of 50,00 at 23%, which gives the VAT labels 23,00 and 11,50.
TEST(OtwarcieKsiegi, PelneOtwarcie) {
    Otwarcie t({.zwroty = QStringLiteral("\"0001\"\n\"0002\"\n\"0003\"\n")});
    const WynikOtwarciaKsiegi w = OtworzKsiege(t.stan, t.dialogi);
    EXPECT_TRUE(t.dialogi.komunikaty().isEmpty()) << t.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_TRUE(w.zakonczono);
    EXPECT_EQ(w.caption, QStringLiteral("Księga przychodów i rozchodów dla firmy FIRMA"));
    EXPECT_EQ(w.txtMM, QStringLiteral("03"));
    EXPECT_EQ(w.txtRRRR, QStringLiteral("2021"));
    EXPECT_EQ(w.cmbDzien, QStringLiteral("05"));
    EXPECT_EQ(w.ksiega.plik.nazwa(), QStringLiteral("ksie2103.dta"));
    EXPECT_EQ(w.txtWskaznikProporcji, QStringLiteral("0,9"));  // December's
    EXPECT_EQ(w.lbIloscSprzedazy, QStringLiteral("17"));
    EXPECT_EQ(w.lbIloscZakupow, QStringLiteral("9"));
    EXPECT_EQ(w.lbiloscZwrotow, QStringLiteral("3"));
    EXPECT_EQ(w.magazyny, (QStringList{QStringLiteral(" 1.A - Centrala"), QStringLiteral(" 2.B - Filia")}));
    // The preselected warehouse is the list entry whose symbol equals SymbolMagazynu, here B. It
    // is not simply the first entry.
    EXPECT_EQ(w.magazyn, QStringLiteral(" 2.B - Filia"));
    ASSERT_EQ(w.model.wiersze.size(), 2u);
    EXPECT_EQ(w.gornyWiersz, 2);
    ASSERT_TRUE(w.etykiety);
    EXPECT_EQ(w.etykiety->lbRazemVatSprzedazy, QStringLiteral("23,00"));
    EXPECT_EQ(w.etykiety->LbVatZakupowIkosztow, QStringLiteral("11,50"));
    EXPECT_EQ(t.stan.podatnik.PodatnikNazwisko, QStringLiteral("Nowak"));
    EXPECT_EQ(t.stan.wlasna.UrzadSkarbowyFirmy, QStringLiteral("US Łódź"));
    EXPECT_EQ(w.Label9, QStringLiteral("23%"));
    EXPECT_EQ(w.naglowki[19], QStringLiteral("V0"));
    EXPECT_EQ(w.naglowki[29], QStringLiteral("K23"));
    EXPECT_EQ(w.naglowki[40].size(), 138);
    // The fixture sets the rate text 8 but no fraction, so the 0.08 must have been worked out
    // during the opening.
    EXPECT_FLOAT_EQ(t.stan.parametry.UlamekVatB, 0.08f);

    Otwarcie z({.zwroty = QStringLiteral("")});
    // Rates are taken from the state at each opening. Changing slot A to 21 and opening the same
    // files again must therefore change both the labels and the column headings, V21 in column 23
    // among them.
    t.stan.parametry.StawkiVat[VatA] = QStringLiteral("21");
    EXPECT_EQ(OtworzKsiege(z.stan, z.dialogi).lbiloscZwrotow, QStringLiteral("0"));
    const auto zmienione = OtworzKsiege(t.stan, t.dialogi);
    EXPECT_EQ(zmienione.Label9, QStringLiteral("21%"));
    EXPECT_EQ(zmienione.Label10, QStringLiteral("22%"));
    EXPECT_EQ(zmienione.naglowki[23], QStringLiteral("V21"));
    EXPECT_EQ(zmienione.naglowki[22], QStringLiteral("v22     "));
    EXPECT_EQ(zmienione.naglowki[28], QStringLiteral("K22"));
}

// Most cases take away or shorten one file and state the rule number, the message and what the
// window still shows. A missing month file costs the rows and counters but not the warehouses and
// returns. A missing year file leaves all four empty.
TEST(OtwarcieKsiegi, RegulyBledow) {
    const struct {
        const char* opis;
        PlikiOtwarciaKsiegi pliki;
        bool miesiac;
        int regula;
        const char* komunikat;  // empty: no message
        // Say in turn whether rows, the purchase counter, the warehouse list and the returns count
        // are expected to be filled.
        bool wiersze, liczniki, magazyny, zwroty;
    } przypadki[] = {
        {"no returns folder", {.folderZwrotow = false}, true, 1, "", true, true, true, false},
        {"no returns file", {}, true, 2, "", true, true, true, false},
        {"no warehouse list", {.magazyny = false, .zwroty = "\"0001\"\n"}, true, 3, " Zbiór magazynow nie został załozony!",
         true, true, false, false},
        {"no month file", {.zwroty = "\"0001\"\n"}, false, 5,
         " Ksiazka na ten miesiąc jeszcze nie zainicjowana!lub nieprawidłowa data w systemie", false, false, true, true},
        {"no sales counter", {.numS = false, .zwroty = "\"0001\"\n"}, true, 6, "Wykonaj!:Sprzedaz>Numeracja Rachunków>Zapisz ",
         true, false, false, false},
        {"no year file", {.roczna = false, .zwroty = "\"0001\"\n"}, true, 7,
         " Księga na ten rok jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie", false, false, false, false},
        {"no purchase counter", {.numZ = false, .zwroty = "\"0001\"\n"}, true, 8, "Wykonaj!: Zakupy> LICZNIK zakupów > Zapisz!",
         true, false, false, false},
        {"a short sales counter", {.linieNumS = 11, .zwroty = "\"0001\"\n"}, true, 9, "Błąd nr. 62 w lini 101 ", true, false,
         false, false},
    };
    for (const auto& p : przypadki) {
        Otwarcie t(p.pliki, p.miesiac);
        const WynikOtwarciaKsiegi w = OtworzKsiege(t.stan, t.dialogi);
        EXPECT_EQ(w.regula, p.regula) << p.opis;
        const QStringList k = t.dialogi.komunikaty();
        // Tests the first character: an empty text means that no message at all may appear.
        if (*p.komunikat) {
            ASSERT_EQ(k.size(), 1) << p.opis;
            // Just the beginning is compared, because a message may go on with further details.
            EXPECT_TRUE(k[0].startsWith(QString::fromUtf8(p.komunikat))) << p.opis << ": " << k[0].toStdString();
            // Rule 9 reports a read error and not a missing file, so the critical icon is not
            // required of it.
            if (p.regula != 9) {
                EXPECT_EQ(t.dialogi.zapis()[0].ikona, Ikona::Krytyczna) << p.opis;
            }
        } else {
            EXPECT_TRUE(k.isEmpty()) << p.opis;
        }
        EXPECT_EQ(!w.model.wiersze.empty(), p.wiersze) << p.opis;
        EXPECT_EQ(w.lbIloscZakupow.has_value(), p.liczniki) << p.opis;
        EXPECT_EQ(!w.magazyny.isEmpty(), p.magazyny) << p.opis;
        // The cases with a returns file give it one record, so the label reads 1 when the opening
        // got that far and 0 when it did not.
        EXPECT_EQ(w.lbiloscZwrotow, p.zwroty ? QStringLiteral("1") : QStringLiteral("0")) << p.opis;
    }
}

TEST(OtwarcieKsiegi, MiesiacNiepelnyPokazujeWierszePrzedUcieciem) {
    Otwarcie t;
    QByteArray b = t.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"));
    // Cutting 30 bytes off the end damages the second entry and leaves the first one whole.
    t.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"), b.left(b.size() - 30));
    const WynikOtwarciaKsiegi w = OtworzKsiege(t.stan, t.dialogi);
    EXPECT_EQ(w.regula, 9);
    EXPECT_EQ(w.model.wiersze.size(), 1u);
    // Entries are counted from 1 here, so 2 is the entry that could not be read. The one before it
    // stays in the model.
    EXPECT_EQ(w.model.rekordPrzerwania, 2);
    ASSERT_EQ(t.dialogi.komunikaty().size(), 1);
    EXPECT_TRUE(t.dialogi.komunikaty()[0].contains(QStringLiteral("ksie2103.dta, pozycja 2")));
    // Totals of half a month would mislead, so no labels are given.
    EXPECT_FALSE(w.etykiety);
}

TEST(OtwarcieKsiegi, PrzeladowanieTeSameEtykietyIWierszePrzeladowania) {
    Otwarcie t;
    t.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"),
                         BajtyKsiegi({WpisTestowy(1, {{6, "KorTAXFREE"}, {7, "100,00"}, {22, "10,00"}}),
                                      WpisTestowy(2, {{9, "100,00"}, {22, "100,00"}, {33, "50"}}),
                                      WpisTestowy(3, {{13, "100,00"}, {28, "100,00"}, {33, "50"}})},
                                     44));
    WynikOtwarciaKsiegi w = OtworzKsiege(t.stan, t.dialogi);
    ASSERT_TRUE(w.etykiety);
    // A copy is needed because the reload below changes the model, including its sums.
    const PodsumowanieKsiegi przed = w.model.sumy;
    ASSERT_TRUE(OdswiezKsiege(w.model, w.kontekst, w.ksiega, t.dialogi));
    // The labels are worked out again from the reloaded sums, with the same state, context and
    // proportion as before. The proportion is dereferenced, so the opening must have filled it in.
    const auto po = Etykiety(w.model.sumy, t.stan, w.kontekst, QString(), *w.txtWskaznikProporcji);
    EXPECT_EQ(po.LbVatZakupowIkosztow, w.etykiety->LbVatZakupowIkosztow);
    EXPECT_EQ(po.lbRazemVatSprzedazy, w.etykiety->lbRazemVatSprzedazy);
    EXPECT_EQ(po.lbRazemKosztyNetto, w.etykiety->lbRazemKosztyNetto);
    EXPECT_DOUBLE_EQ(w.model.sumy.VatZakupu(), przed.VatZakupu());
    EXPECT_EQ(w.model.wiersze[0].komorka(7), QStringLiteral("100,00"));  // the reload's row revenue
    EXPECT_EQ(w.model.wiersze[0].komorka(10), QStringLiteral("0"));

    QByteArray b = t.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"));
    t.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"), b.left(b.size() - 30));
    EXPECT_FALSE(OdswiezKsiege(w.model, w.kontekst, w.ksiega, t.dialogi));
    // A failed reload does not bring the old rows back: of three entries the two before the break
    // remain, and the third is named as the breaking point.
    EXPECT_EQ(w.model.wiersze.size(), 2u);
    EXPECT_EQ(w.model.rekordPrzerwania, 3);
    EXPECT_TRUE(t.dialogi.komunikaty().back().startsWith(QStringLiteral(" Błąd 62 w linii 14")));
}
