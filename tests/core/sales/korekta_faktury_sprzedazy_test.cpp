/*
 * Checks how a saved correction of sales invoice lines is opened, edited and saved again. The
 * fixture writes a correction file into a test folder and opens it, which splits the lines into
 * MSFlexGrid7 as invoiced and MSFlexGrid8 as they should be. Edits go to the second grid and the
 * totals, and the file changes at the explicit save. One file name serves all the steps, so czytaj
 * and a second opening read back what the save wrote.
 */
#include "core/common/app_state.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/sales/korekta_faktury_sprzedazy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaEdytora;
Item T(const QString& t) { return Item::Tekst(t); }

// Item 21 of a saved correction: car number, codes, the reason at 61 to 85, a stored block at 86 to 110 and
// the remark.
QString KodyZapisane() {
    // The fixed places add up to 135 characters: 60 + 25 + 25 + 25. A changed width would move the
    // parts behind it.
    return QStringLiteral("WA12345   PLPLFSV           07Nie dotyczy   ").leftJustified(60, u' ') +
           QStringLiteral("Zwrot towaru").leftJustified(25) + QStringLiteral("BLOK").leftJustified(25) +
           QStringLiteral("pilne").rightJustified(25);
}

PozycjaFaktury Linia(const QString& nazwa, const QString& cena, const QString& ilosc, const QString& vat,
                     const QString& brutto, const QString& znacznik) {
    PozycjaFaktury p;
    for (int k = 1; k <= 19; ++k) PoleRekordu(p, k) = T(QString());
    p.Nazwa = T(nazwa);
    p.CenaNetto = T(cena);
    p.Ilosc = T(ilosc);
    p.StawkaVat = T(vat);
    p.CenaNettoZakupu = T(QStringLiteral("8,00"));
    p.ZnacznikPozycji = T(znacznik);
    p.CenaBrutto = T(brutto);
    return p;
}

// A saved correction of lines 2 and 3 of invoice A/00001/03/2024: line 2 lowered from 5 to 3 units.
struct Zapisana : SrodowiskoTestowe {
    KorektaFakturySprzedazy k;
    explicit Zapisana(const QString& kody = KodyZapisane())
        : SrodowiskoTestowe({.dataListy = QStringLiteral("10-03-2024")}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        PlikKorektyPozycji f;
        NaglowekFaktury& h = f.naglowek;
        for (int i = 1; i <= 22; ++i) PoleRekordu(h, i) = T(QString());
        h.NrRekorduKlienta = Item::Liczba(4);
        h.Nazwisko = T(QStringLiteral("KOWALSKI"));
        h.RodzajDokumentu = Item::Liczba(8);
        // The labels of the corrected invoice match this text, 00001/03/2024 and 05-03-2024, while
        // the header's own 00007 and 10-03-2024 belong to the correction.
        h.Adnotacja = T(QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024"));
        h.ZnacznikiFaktury = T(QStringLiteral("0 20000000,00"));
        h.PlatnoscITermin = T(QStringLiteral("Gotowka         05-03-2024"));
        h.NumerFaktury = T(QStringLiteral("00007"));
        h.DataSprzedazy = T(QStringLiteral("10-03-2024"));
        h.KodyJpk = T(kody);
        h.MagazynFaktury = T(QStringLiteral("A"));
        // The digits after FK are the places on the invoice, shown as 2 and 3 in the grids though
        // the lines are first and second here.
        f.PozycjaJest = {Linia("KAWA", "10,00", "5,00", "23", "12,30", "FK02"), Linia("CUKIER", "4,00", "2,00", "zw", "4,00", "FK03")};
        f.PozycjaWinnoByc = {Linia("KAWA", "10", "3", "23", "12,3", "FK02"), Linia("CUKIER", "4", "2", "0", "4", "FK03")};
        folder.zapiszBajty(QStringLiteral("FIRMA\\Rachunki\\Fs240300007.dat"), ZapiszKorektePozycji(f));
        stan.dokument.PlikDokumentu = QStringLiteral("Fs240300007.dat");
        k = OtworzZapisanaKorekte(stan, dialogi);
    }
    // Counts w from 1, so zmien(1, ...) changes MSFlexGrid8[0]. The answer is queued before the
    // call because the edit asks for it while running.
    void zmien(int w, int kolumna, const QString& odpowiedz) {
        stan.pozycje.WierszPozycji = w;
        stan.pozycje.KolumnaPozycji = kolumna;
        dialogi.wpisz(odpowiedz);
        ZmienPozycjeZapisanejKorekty(k, stan, dialogi);
    }
    PlikKorektyPozycji czytaj() const {
        return CzytajKorektePozycji(folder.czytajBajty(QStringLiteral("FIRMA\\Rachunki\\Fs240300007.dat"))).korekta;
    }
};
}  // namespace

TEST(ZapisanaKorekta, WczytanieDzieliPozycjeIPokazujeRoznice) {
    Zapisana z;
    ASSERT_EQ(z.k.MSFlexGrid7.size(), 2u);
    ASSERT_EQ(z.k.MSFlexGrid8.size(), 2u);
    EXPECT_EQ(z.k.caption, QStringLiteral("Korekta pozycji faktury sprzedaży nr Fs240300007.dat"));
    EXPECT_EQ(z.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
    EXPECT_EQ(z.k.MSFlexGrid7[0][K::NrKol], QStringLiteral("2"));
    EXPECT_EQ(z.k.MSFlexGrid8[1][K::NrKol], QStringLiteral("3"));
    EXPECT_EQ(z.k.MSFlexGrid7[0][K::WarBrutto], QStringLiteral("61,5"));
    EXPECT_EQ(z.k.MSFlexGrid8[0][K::WarBrutto], QStringLiteral("36,9"));
    EXPECT_EQ(z.k.MSFlexGrid7[0][K::Marza], QStringLiteral("25"));
    EXPECT_EQ(z.k.LbMagazyn, QStringLiteral("A"));
    EXPECT_EQ(z.k.lbNrFaktury, QStringLiteral("00001/03/2024"));
    EXPECT_EQ(z.k.lbDataSprzedazy, QStringLiteral("05-03-2024"));
    EXPECT_EQ(z.k.lbMiesiac, QStringLiteral("03"));
    EXPECT_EQ(z.k.lbRok, QStringLiteral("2024"));
    EXPECT_EQ(z.k.lbNrSamochodu, QStringLiteral("WA12345   "));
    EXPECT_EQ(z.k.txtUzasadnienie, QStringLiteral("Zwrot towaru").leftJustified(25));
    // As invoiced 61,50 + 8,00 = 69,50, as corrected 36,90 + 8,00 = 44,90. The signed difference
    // is -24,60; lbRoznica shows it without the sign and lbZwrot says which way the money goes.
    EXPECT_EQ(z.k.LbWartoscBrSprzF, QStringLiteral("69,50"));
    EXPECT_EQ(z.k.LbWartoscBrSprz, QStringLiteral("44,90"));
    EXPECT_EQ(z.k.lbRazemBruttoK, QStringLiteral("-24,60"));
    EXPECT_EQ(z.k.lbRoznica, QStringLiteral("24,60"));
    EXPECT_EQ(z.k.lbZwrot, QStringLiteral(" Do Zwrotu !"));
    EXPECT_TRUE(z.k.Label20.startsWith(u"Słownie; "));
}

TEST(ZapisanaKorekta, EdycjeDolnejPozycji) {
    // A quantity answer is added to the 3 units of the line: -2 gives 1, and -7 gives -4, as the
    // result may fall below zero. With +2 the line is back at the invoiced 5 units, the difference
    // is nil and the label is the one for a surcharge. The rate 7 is not taken: 23 stays, and so
    // does the label from the opening, recognisable by its leading space.
    const struct {
        int kolumna;
        QString odpowiedz, ilosc, vat, zwrot;
    } przypadki[] = {
        {K::Ilosc, "-2", "1", "23", "Do Zwrotu !"},
        {K::Ilosc, "+2", "5", "23", "Do Dopłaty !"},
        {K::Ilosc, "-7", "-4", "23", "Do Zwrotu !"},
        {K::Vat, "zw", "3", "zw", "Do Zwrotu !"},
        {K::Vat, "7", "3", "23", " Do Zwrotu !"},
    };
    for (const auto& c : przypadki) {
        Zapisana z;
        const auto pliki = z.folder.pliki();
        z.zmien(1, c.kolumna, c.odpowiedz);
        EXPECT_EQ(z.k.MSFlexGrid8[0][K::Ilosc], c.ilosc) << c.odpowiedz.toStdString();
        EXPECT_EQ(z.k.MSFlexGrid8[0][K::Vat], c.vat) << c.odpowiedz.toStdString();
        EXPECT_EQ(z.k.lbZwrot, c.zwrot) << c.odpowiedz.toStdString();
        EXPECT_EQ(z.folder.pliki(), pliki);  // the grid alone
    }
}

// An answer without a sign is a change too: 2 on a line of 5 gives 7, not 2.
TEST(ZapisanaKorekta, IloscPieciuZmienianaOPlusMinus) {
    // Minus two, plus two and minus seven on a line of 5.
    const struct {
        QString odpowiedz, ilosc;
    } przypadki[] = {{"-2", "3"}, {"2", "7"}, {"-7", "-2"}};
    for (const auto& c : przypadki) {
        Zapisana z;
        z.k.MSFlexGrid8[0][K::Ilosc] = QStringLiteral("5");
        z.zmien(1, K::Ilosc, c.odpowiedz);
        EXPECT_EQ(z.k.MSFlexGrid8[0][K::Ilosc], c.ilosc);
        EXPECT_EQ(z.k.MSFlexGrid8[0][K::WarBrutto],
                  FormatujLiczbe(ZaokraglijKwote(c.ilosc.toDouble() * 12.3), u"######0.00"));
    }
}

TEST(ZapisanaKorekta, PonownyZapisPrzezTymDat) {
    Zapisana z;
    // 39 characters for a place of 25: the save keeps the first 25, "Zwrot towaru uszkodzonego",
    // so the block and the remark behind it do not move.
    z.k.txtUzasadnienie = QStringLiteral("Zwrot towaru uszkodzonego w transporcie");
    // Double quotes delimit texts in the file, so the name is expected back with two apostrophes
    // for each.
    z.zmien(1, K::Nazwa, QStringLiteral("KAWA \"ZIARNO\""));
    ASSERT_TRUE(ZapiszZapisanaKorekte(z.k, z.stan, z.dialogi));
    EXPECT_TRUE(z.dialogi.pokazano(QStringLiteral("Korekta zapisana ")));
    EXPECT_FALSE(z.k.cmdZapiszKorekte);
    EXPECT_FALSE(z.folder.plik(QStringLiteral("FIRMA\\Rachunki\\tym.dat")).istniejePlik());
    const PlikKorektyPozycji f = z.czytaj();
    EXPECT_EQ(f.naglowek.RodzajDokumentu.tekst(), QStringLiteral("8"));
    QString kody = KodyZapisane();
    // The save writes ten blanks over the car number and keeps the codes behind it, the block and
    // the remark.
    kody.replace(0, 10, QString(10, u' '));
    kody.replace(60, 25, QStringLiteral("Zwrot towaru uszkodzonego"));
    EXPECT_EQ(f.naglowek.KodyJpk.tekst(), kody);
    ASSERT_EQ(f.PozycjaJest.size(), 2u);
    ASSERT_EQ(f.PozycjaWinnoByc.size(), 2u);
    EXPECT_EQ(f.PozycjaJest[0].Ilosc.tekst(), QStringLiteral("5,00"));
    EXPECT_EQ(f.PozycjaJest[1].ZnacznikPozycji.tekst(), QStringLiteral("FK03"));
    EXPECT_EQ(f.PozycjaWinnoByc[0].Nazwa.tekst(), QStringLiteral("KAWA ''ZIARNO''"));
    EXPECT_EQ(f.PozycjaWinnoByc[0].BlokWaluty.tekst(), z.k.MSFlexGrid8[0][K::WarNetto]);  // item 4: the net value
}

// A field 21 of five characters ends before place 61, so the reason opens empty, and the save
// refuses until one is typed, leaving the folder as it was.
TEST(ZapisanaKorekta, KrotkiePole21IPustyPowod) {
    Zapisana z(QStringLiteral("WA123"));
    EXPECT_EQ(z.k.lbNrSamochodu, QStringLiteral("WA123"));
    EXPECT_EQ(z.k.txtUzasadnienie, QString());
    const auto pliki = z.folder.pliki();
    EXPECT_FALSE(ZapiszZapisanaKorekte(z.k, z.stan, z.dialogi));
    EXPECT_EQ(z.dialogi.komunikaty(), QStringList{" Przy korekcie wpisz uzasadnienie "});
    EXPECT_EQ(z.folder.pliki(), pliki);
    z.k.txtUzasadnienie = QStringLiteral("Zwrot");
    ASSERT_TRUE(ZapiszZapisanaKorekte(z.k, z.stan, z.dialogi));
    const QString kody = z.czytaj().naglowek.KodyJpk.tekst();
    // Padded to the full 135 characters: 60 blanks, as WA123 filled just the car number that the
    // save blanks, then the reason and 50 blanks for the block and the remark.
    EXPECT_EQ(kody, QString(60, u' ') + QStringLiteral("Zwrot").leftJustified(75));
    // Opened again, the window shows the reason.
    EXPECT_EQ(OtworzZapisanaKorekte(z.stan, z.dialogi).txtUzasadnienie, QStringLiteral("Zwrot").leftJustified(25));
}
