/*
 * Drives the correction of single invoice lines from opening to saving, in a test folder with
 * scripted dialog answers. Pozycji writes an invoice, a numbering table and a goods file, then
 * opens the correction on that invoice. A test picks lines of the upper grid into the lower one,
 * may edit them there, and saves. A lowered quantity only waits in the correction until the save,
 * which writes the document, the number, the goods record and the takings together or leaves the
 * folder as it was. The tests therefore look both at the window's state and at the files.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/sales/korekta_pozycji.h"
#include "support/faktury_testowe.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaEdytora;

// An invoice of `n` lines of the firm FIRMA, line 2 of 5 units at 12,30; a goods file of two records.
struct Pozycji : SrodowiskoTestowe {
    KorektaPozycjiRachunku k;
    // Everything the window reads must be in place before OtworzKorektePozycji runs: the VAT
    // rates, the invoice, the numbering, the goods file and the document name in the state.
    explicit Pozycji(int n = 12, const QString& platnosc = {})
        : SrodowiskoTestowe({.dataListy = QStringLiteral("10-03-2024")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        QList<PozycjaTestowa> linie;
        for (int i = 1; i <= n; ++i) {
            PozycjaTestowa p;
            p.nazwa = QStringLiteral("TOWAR %1").arg(i);
            p.nrTowaru = QString::number(i);
            if (i == 2) {
                p.ilosc = QStringLiteral("5,00");
                p.cenaNetto = QStringLiteral("10,00");
                p.cenaBrutto = QStringLiteral("12,30");
            }
            linie << p;
        }
        ZapiszFaktureTestowa(folder, NaglowekTestowy{}, linie);
        // The payment is swapped in the text of the written invoice. The replacement used below is
        // as long as the cash text, 26 characters with the date in the same columns, so the
        // positions inside the item do not move.
        if (!platnosc.isEmpty()) {
            const QString plik = QStringLiteral("FIRMA\\Rachunki\\Fs240300001.dat");
            folder.zapisz(plik, folder.czytaj(plik).replace(QStringLiteral("Gotowka         05-03-2024"), platnosc));
        }
        // The last number used in month 3 is 6, so a correction saved from this fixture gets 7 and
        // the file name Fs240300007.dat.
        ZapiszNumeracjeTestowa(folder, QStringLiteral("24"), {QStringLiteral("3:1:6")});
        // The goods are numbered 1 and 7, not 1 and 2, so a new record's number shows whether it
        // follows the last number (8) or the count of records (3).
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                      RekordTowaru(1, QStringLiteral("A"), QStringLiteral("1,00"), QStringLiteral("1,00")) +
                          RekordTowaru(7, QStringLiteral("B"), QStringLiteral("1,00"), QStringLiteral("1,00")));
        stan.dokument.PlikDokumentu = QStringLiteral("Fs240300001.dat");
        k = OtworzKorektePozycji(stan, dialogi);
        // Messages shown while opening are dropped, so that tests can compare the whole list of
        // messages with what their own steps caused.
        dialogi.wyczysc();
    }
    // A null answer, the default, types the number of the row itself, which is what the pick asks
    // for; any other answer is typed as given. The answer has to be queued before the call, since
    // the pick asks for it while it runs.
    bool wybierz(int w, const QString& odpowiedz = {}) {
        stan.siatka.WierszSiatki = w;
        dialogi.wpisz(odpowiedz.isNull() ? QString::number(w) : odpowiedz);
        return WybierzPozycjeKorekty(k, stan, dialogi);
    }
    // The row is counted from 1, while MSFlexGrid8 is indexed from 0: row 1 here is MSFlexGrid8[0]
    // in the checks.
    void zmien(int w, int kolumna, const QString& odpowiedz) {
        stan.pozycje.WierszPozycji = w;
        stan.pozycje.KolumnaPozycji = kolumna;
        dialogi.wpisz(odpowiedz);
        ZmienPozycjeKorekty(k, stan, dialogi);
    }
    // The optional step callback is handed on to the save, which lets a test throw from a chosen
    // step of the commit.
    bool zapisz(const ZapisWieluPlikow::PunktKroku& p = {}) { return ZapiszKorektePozycji(k, stan, dialogi, p); }
    PlikKorektyPozycji czytaj(const QString& nazwa = QStringLiteral("Fs240300007.dat")) const {
        return CzytajKorektePozycji(folder.czytajBajty(QStringLiteral("FIRMA\\Rachunki\\") + nazwa)).korekta;
    }
    // March is the third line of the table, index 2. A missing line gives an empty string, and
    // trimming removes a carriage return left by the split.
    QString numeracjaMarca() const {
        return folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")).split(u'\n').value(2).trimmed();
    }
    bool jest(const QString& plik) const { return folder.plik(plik).istniejePlik(); }
};
}  // namespace

TEST(OknoKorektyPozycji, WybranePozycjeWParachZnacznikow) {
    Pozycji p;
    ASSERT_TRUE(p.wybierz(3));
    ASSERT_TRUE(p.wybierz(12));
    EXPECT_EQ(p.k.txtdataKorekty, QStringLiteral("10-03-2024"));
    EXPECT_EQ(p.k.txtNrKorekty, QStringLiteral("7"));
    EXPECT_EQ(p.k.txtUzasadnienie, QStringLiteral("Zwrot towaru"));
    ASSERT_TRUE(p.zapisz()) << p.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(p.dialogi.komunikaty(), QStringList{"Korekta zapisana "});
    EXPECT_EQ(p.stan.dokument.PlikDokumentu, QStringLiteral("Fs240300007.dat"));
    EXPECT_EQ(p.numeracjaMarca(), QStringLiteral("3,1,7,\"m\""));

    const PlikKorektyPozycji f = p.czytaj();
    const NaglowekFaktury& h = f.naglowek;
    EXPECT_EQ(h.RodzajDokumentu.tekst(), QStringLiteral("8"));
    EXPECT_EQ(h.Adnotacja.tekst(), QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024"));
    // Two lines were picked, and characters 2 and 3 of this item hold " 2", the count padded to
    // two places, as the next check reads it.
    EXPECT_EQ(h.ZnacznikiFaktury.tekst(), QStringLiteral("0 20000000,00"));
    EXPECT_EQ(h.ZnacznikiFaktury.tekst().mid(1, 2), QStringLiteral(" 2"));
    EXPECT_EQ(h.NumerFaktury.tekst(), QStringLiteral("00007"));
    // The invoice's item 21 was empty: the correction's is whole, with the reason at 61 to 85.
    EXPECT_EQ(h.KodyJpk.tekst().size(), 135);
    EXPECT_EQ(h.KodyJpk.tekst().mid(60, 25), QStringLiteral("Zwrot towaru").leftJustified(25));
    EXPECT_EQ(h.KodyJpk.tekst().trimmed(), QStringLiteral("Zwrot towaru"));
    ASSERT_EQ(f.PozycjaJest.size(), 2u);
    ASSERT_EQ(f.PozycjaWinnoByc.size(), 2u);
    // Each picked line is stored twice, before and after the correction, and both copies carry the
    // same marker: FK and the invoice line's number in two digits, not its place in the
    // correction.
    const QStringList znaczniki = {"FK03", "FK12"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f.PozycjaJest[static_cast<std::size_t>(i)].ZnacznikPozycji.tekst(), znaczniki[i]);
        EXPECT_EQ(f.PozycjaWinnoByc[static_cast<std::size_t>(i)].ZnacznikPozycji.tekst(), znaczniki[i]);
    }
    EXPECT_EQ(f.PozycjaJest[1].Nazwa.tekst(), QStringLiteral("TOWAR 12"));

    // The save runs once: a second press writes no second document.
    EXPECT_FALSE(p.k.cmdZapiszKorekte);
    // A second document would have taken number 8, so both the absent file and the numbering still
    // at 7 show that nothing ran again.
    EXPECT_FALSE(p.zapisz());
    EXPECT_FALSE(p.jest(QStringLiteral("FIRMA\\Rachunki\\Fs240300008.dat")));
    EXPECT_EQ(p.numeracjaMarca(), QStringLiteral("3,1,7,\"m\""));
}

// A refused save must not use up a number: with an empty reason the table stays at 6 and no
// document appears. The TAX FREE kind changes the wording of the annotation.
TEST(OknoKorektyPozycji, UzasadnienieIRodzajKorekty) {
    const struct {
        const char* opis;
        QString uzasadnienie, rodzaj;
        bool zapisano;
        QString adnotacja;
    } przypadki[] = {
        {"empty reason", "", "Korekta Sprzedaży", false, ""},
        {"TAX FREE", "Zwrot", "Korekta TAX FREE", true, "Korekta pozycji TAXFREE do f-ry A/00001/03/2024 z 05-03-2024"},
    };
    for (const auto& c : przypadki) {
        Pozycji p;
        ASSERT_TRUE(p.wybierz(2));
        p.k.txtUzasadnienie = c.uzasadnienie;
        p.k.cmbTaxFree = c.rodzaj;
        EXPECT_EQ(p.zapisz(), c.zapisano) << c.opis;
        EXPECT_EQ(p.jest(QStringLiteral("FIRMA\\Rachunki\\Fs240300007.dat")), c.zapisano) << c.opis;
        if (!c.zapisano) {
            EXPECT_EQ(p.dialogi.komunikaty(), QStringList{" Przy korekcie wpisz uzasadnienie "}) << c.opis;
            EXPECT_EQ(p.numeracjaMarca(), QStringLiteral("3,1,6,\"m\"")) << c.opis;
        } else {
            EXPECT_EQ(p.czytaj().naglowek.Adnotacja.tekst(), c.adnotacja) << c.opis;
        }
    }
}

TEST(OknoKorektyPozycji, WyborPozycjiOdmawia) {
    const struct {
        const char* opis;
        int linie;
        std::function<bool(Pozycji&)> wybor;
        QString komunikat;
    } przypadki[] = {
        {"an answer naming another row", 12, [](Pozycji& p) { return p.wybierz(3, QStringLiteral("4")); },
         "Wpisz numer wskazanej pozycji : 3 !"},
        {"a line picked twice", 12, [](Pozycji& p) { p.wybierz(3); p.dialogi.wyczysc(); return p.wybierz(3); },
         "Pozycja 3 jest już w korekcie - popraw ją w tabeli poniżej !"},
        {"a hundredth pick", 100,
         [](Pozycji& p) {
             // The limit is inclusive: the 99th pick still succeeds. The hundredth row is given
             // its correct answer, so only the limit can refuse it.
             for (int w = 1; w <= 99; ++w) EXPECT_TRUE(p.wybierz(w)) << w;
             p.dialogi.wyczysc();
             return p.wybierz(100);
         },
         "Korekta może objąć najwyżej 99 pozycji !"},
    };
    for (const auto& c : przypadki) {
        Pozycji p(c.linie);
        // The grid must keep the size it had before the refused pick: 99 rows after the full run,
        // 1 when the line was already there, 0 when the only pick was refused.
        const std::size_t przed = c.linie == 100 ? 99 : (QString::fromLatin1(c.opis).contains(u"twice") ? 1 : 0);
        EXPECT_FALSE(c.wybor(p)) << c.opis;
        EXPECT_EQ(p.k.MSFlexGrid8.size(), przed) << c.opis;
        EXPECT_TRUE(p.dialogi.pokazano(c.komunikat)) << c.opis << p.dialogi.komunikaty().join(u'|').toStdString();
    }
}

TEST(OknoKorektyPozycji, NiezmienionaPozycjaBezRoznicy) {
    Pozycji p;
    ASSERT_TRUE(p.wybierz(2));
    const WierszEdytora& w = p.k.MSFlexGrid8[0];
    // 5 units at 12,30 make 61,5. The sale date is the list date of the state, 10-03-2024, not the
    // invoice's 05-03-2024.
    EXPECT_EQ(w[K::WarBrutto], QStringLiteral("61,5"));
    EXPECT_EQ(w[K::Vat], QStringLiteral("23"));
    EXPECT_EQ(w[K::DataSprzed], QStringLiteral("10-03-2024"));
    SumyKorektyPozycji(p.k, p.stan);
    EXPECT_EQ(p.k.lbRoznica, QStringLiteral("0"));
    // A difference of zero is labelled as a payment, not as a refund.
    EXPECT_EQ(p.k.lbZwrot, QStringLiteral("Do Zapłaty !"));
}

TEST(OknoKorektyPozycji, EdycjeWierszaITowaryZZapisem) {
    const struct {
        const char* opis;
        int kolumna;
        QString odpowiedz;
        QString ilosc, brutto;  // columns 3 and 6 after
        bool czeka;             // a decrease waits for the save
        QString komunikat;      // a refusal's message, or empty
    } przypadki[] = {
        {"minus two", K::Ilosc, "-2", "3", "36,9", true, ""},
        {"plus three", K::Ilosc, "3", "5,00", "61,5", false, "Zmiana ilości tylko na minus (-)"},
        {"minus six", K::Ilosc, "-6", "5,00", "61,5", false, "Zmiana ilości tylko na minus (-)"},
        {"the prefilled answer", K::Ilosc, "Zmiana!", "5", "61,5", false, ""},
        {"a rate outside the table", K::Vat, "7", "5,00", "61,5", false, " Wpisana stawka VAT jest poza zakresu obowiązujących stawek "},
        {"gross price 11,90", K::CenBrSp, "11,9", "5,00", "59,5", false, ""},
    };
    for (const auto& c : przypadki) {
        Pozycji p;
        ASSERT_TRUE(p.wybierz(2));
        p.dialogi.wyczysc();
        // Taken after the pick and before the edit, so the later comparison covers the edit alone.
        const auto pliki = p.folder.pliki();
        p.zmien(1, c.kolumna, c.odpowiedz);
        const WierszEdytora& w = p.k.MSFlexGrid8[0];
        EXPECT_EQ(w[K::Ilosc], c.ilosc) << c.opis;
        EXPECT_EQ(w[K::WarBrutto], c.brutto) << c.opis;
        EXPECT_EQ(p.k.zmniejszenia.size(), c.czeka ? 1u : 0u) << c.opis;
        EXPECT_EQ(p.folder.pliki(), pliki) << c.opis;  // nothing moves before the save
        if (!c.komunikat.isEmpty()) {
            EXPECT_TRUE(p.dialogi.pokazano(c.komunikat)) << c.opis;
        }
    }
}

TEST(OknoKorektyPozycji, ZmniejszenieIdzieDoBazyIUtarguZZapisem) {
    Pozycji p;
    ASSERT_TRUE(p.wybierz(2));
    p.zmien(1, K::Ilosc, QStringLiteral("-2"));
    EXPECT_FALSE(p.jest(QStringLiteral("FIRMA\\utarg\\UD10-03-2024.dta")));
    p.dialogi.wyczysc();
    ASSERT_TRUE(p.zapisz()) << p.dialogi.komunikaty().join(u'|').toStdString();
    // The order matters: the decrease is reported first, then the saved correction.
    EXPECT_EQ(p.dialogi.komunikaty(), (QStringList{"Zmiana zrealizowana !", "Korekta zapisana "}));
    const auto towary = CzytajRekordy<Towar>(p.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta"))).rekordy;
    // The two returned units become a third goods record of their own, numbered 7 + 1 = 8, with
    // the invoice's number in its remarks; the fixture's two records stay.
    ASSERT_EQ(towary.size(), 3u);
    EXPECT_EQ(towary[2].Nr.tekst(), QStringLiteral("8"));
    EXPECT_EQ(towary[2].Ilosc.tekst(), QStringLiteral("2,00"));
    EXPECT_EQ(towary[2].Uwagi.tekst(), QStringLiteral("z korekty fakt nr 00001/03/2024"));
    EXPECT_EQ(towary[2].ZapasMinimalny.tekst(), QStringLiteral("1"));
    const auto utarg = CzytajRekordy<PozycjaUtargu>(p.folder.czytajBajty(QStringLiteral("FIRMA\\utarg\\UD10-03-2024.dta"))).rekordy;
    ASSERT_EQ(utarg.size(), 2u);  // the carry-over line of the day opened first, then the decrease
    EXPECT_EQ(utarg[0].NrTowaru.tekst(), QStringLiteral("U"));
    EXPECT_EQ(utarg[1].NrTowaru.tekst(), QStringLiteral("8"));
    // The goods record holds the quantity as 2,00 and the takings line as a bare -2, both under
    // goods number 8. The price stays that of the invoice, 12,30.
    EXPECT_EQ(utarg[1].Ilosc.tekst(), QStringLiteral("-2"));
    EXPECT_TRUE(utarg[1].Ilosc.jestLiczba());
    EXPECT_EQ(utarg[1].CenaBrutto.tekst(), QStringLiteral("12,30"));
}

TEST(OknoKorektyPozycji, PustaGrupaRabatuZostajePusta) {
    // The invoice's lines hold an empty item 12, as a service line does: the upper grid shows it empty, and
    // neither the lower row nor the document, the decrease's goods record or its takings line makes it "1".
    Pozycji p;
    ASSERT_EQ(p.k.MSFlexGrid7[1][K::CenaBZ], QString());
    ASSERT_TRUE(p.wybierz(2));
    EXPECT_EQ(p.k.MSFlexGrid8[0][K::CenaBZ], QString());
    p.zmien(1, K::Ilosc, QStringLiteral("-2"));
    ASSERT_TRUE(p.zapisz()) << p.dialogi.komunikaty().join(u'|').toStdString();
    const PlikKorektyPozycji f = p.czytaj();
    ASSERT_EQ(f.PozycjaJest.size(), 1u);
    EXPECT_EQ(f.PozycjaJest[0].CenaBruttoZakupu.tekst(), QString());
    EXPECT_EQ(f.PozycjaWinnoByc[0].CenaBruttoZakupu.tekst(), QString());
    const auto towary = CzytajRekordy<Towar>(p.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta"))).rekordy;
    ASSERT_EQ(towary.size(), 3u);
    EXPECT_EQ(towary[2].CenaBruttoZakupu.tekst(), QString());
    const auto utarg = CzytajRekordy<PozycjaUtargu>(p.folder.czytajBajty(QStringLiteral("FIRMA\\utarg\\UD10-03-2024.dta"))).rekordy;
    ASSERT_EQ(utarg.size(), 2u);
    // The same empty value is followed under another name here: CenaBruttoZakupu in the document
    // and the goods record is CenaBruttoPierwotna in the takings.
    EXPECT_EQ(utarg[1].CenaBruttoPierwotna.tekst(), QString());
}

TEST(OknoKorektyPozycji, ZmniejszenieFakturyPrzelewowejRownowazoneWKasie) {
    Pozycji p(12, QStringLiteral("Przelew 14 dni  19-03-2024"));
    ASSERT_TRUE(p.wybierz(2));
    p.zmien(1, K::Ilosc, QStringLiteral("-2"));
    ASSERT_TRUE(p.zapisz());
    const auto utarg = CzytajRekordy<PozycjaUtargu>(p.folder.czytajBajty(QStringLiteral("FIRMA\\utarg\\UD10-03-2024.dta"))).rekordy;
    // An invoice paid by transfer brought no cash, so the returned goods must not lower the till.
    // After the carry-over line and the decrease of 2 × 12,30 comes a third line, F, at 24.6 to
    // balance it. It names the correction's number, 00007, not the invoice's.
    ASSERT_EQ(utarg.size(), 3u);
    EXPECT_EQ(utarg[2].NrTowaru.tekst(), QStringLiteral("F"));
    EXPECT_EQ(utarg[2].Nazwa.tekst(), QStringLiteral("Storno utargu z faktury nr 00007-przelewem"));
    EXPECT_EQ(utarg[2].CenaBrutto.tekst(), QStringLiteral("24.6"));
}

TEST(OknoKorektyPozycji, ZamkniecieZeZmniejszeniem) {
    // With a decrease waiting, closing asks first. Nie closes and drops it, Anuluj keeps the
    // window open, and Tak saves and then closes; files may appear only with Tak.
    const struct {
        Odpowiedz odpowiedz;
        bool zamknieto, zapisano;
    } przypadki[] = {{Odpowiedz::Nie, true, false}, {Odpowiedz::Anuluj, false, false}, {Odpowiedz::Tak, true, true}};
    for (const auto& c : przypadki) {
        Pozycji p;
        ASSERT_TRUE(p.wybierz(2));
        p.zmien(1, K::Ilosc, QStringLiteral("-2"));
        p.dialogi.odpowiedz(c.odpowiedz);
        bool zapisano = false;
        EXPECT_EQ(ZamknijKorektePozycji(p.k, p.stan, p.dialogi, &zapisano), c.zamknieto);
        EXPECT_EQ(zapisano, c.zapisano);
        EXPECT_EQ(p.jest(QStringLiteral("FIRMA\\utarg\\UD10-03-2024.dta")), c.zapisano);
        EXPECT_EQ(p.jest(QStringLiteral("FIRMA\\Rachunki\\Fs240300007.dat")), c.zapisano);
    }
}

TEST(OknoKorektyPozycji, BladZapisuNieZostawiaDokumentuANumeru) {
    const struct {
        const char* opis;
        std::function<void(Pozycji&)> psuj;
    } przypadki[] = {
        {"the disk fails as the save commits", [](Pozycji&) {}},
        {"the numbering table cannot be held",
         [](Pozycji& p) {
             // A directory under the table's name cannot be opened as a file. The file has to be
             // removed first, because the two cannot share one name.
             QFile::remove(p.folder.plik(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")).pelna());
             QDir(p.folder.sciezka()).mkpath(QStringLiteral("FIRMA/Parametry/NumS24.dat"));
         }},
        {"the goods file ends inside a record",
         [](Pozycji& p) {
             // The added text ends inside an open quote, so the last goods record cannot be read
             // whole.
             p.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                             p.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")) + QStringLiteral("9,\"UCIETY"));
         }},
        {"the day's takings cannot be held",
         [](Pozycji& p) { QDir(p.folder.sciezka()).mkpath(QStringLiteral("FIRMA/utarg/UD10-03-2024.dta")); }},
    };
    for (const auto& c : przypadki) {
        Pozycji p;
        p.folder.zapisz(QStringLiteral("FIRMA\\utarg\\UD10-03-2024.dta"), QStringLiteral("\"U\",\"Kasa\",\"\",\"\",\"1\",\"0\",\"\",\"10-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\n"));
        ASSERT_TRUE(p.wybierz(2));
        p.zmien(1, K::Ilosc, QStringLiteral("-2"));
        // The takings file written above must go before c.psuj can make a directory of the same
        // name; the other cases keep the file.
        if (QString::fromLatin1(c.opis).contains(u"takings")) QFile::remove(p.folder.plik(QStringLiteral("FIRMA\\utarg\\UD10-03-2024.dta")).pelna());
        c.psuj(p);
        // Taken after the damage is done, so that the comparison shows only what the failed save
        // left behind.
        const auto pliki = p.folder.pliki();
        // Comparing the pointers is enough, since c refers to the array's own element.
        const bool pierwszy = c.opis == przypadki[0].opis;
        // Only the first case throws from the callback, at step 0. In the others the callback does
        // nothing, so the save has to fail on the damaged files themselves.
        EXPECT_FALSE(p.zapisz([&](int k) {
            if (pierwszy && k == 0) throw Blad(71, QStringLiteral("Dysk nie jest gotowy"));
        })) << c.opis;
        EXPECT_EQ(p.folder.pliki(), pliki) << c.opis;
        // After a failure the save can be tried again: the button stays enabled, the decrease
        // still waits, and the state still names the invoice instead of the correction.
        EXPECT_TRUE(p.k.cmdZapiszKorekte) << c.opis;
        EXPECT_EQ(p.k.zmniejszenia.size(), 1u) << c.opis;
        EXPECT_EQ(p.stan.dokument.PlikDokumentu, QStringLiteral("Fs240300001.dat")) << c.opis;
        EXPECT_TRUE(p.dialogi.komunikaty().value(0).startsWith(u"Popraw dane ! Błąd nr  ")) << c.opis;
    }
}

TEST(OknoKorektyPozycji, DataKorektyZMiesiacaNumeru) {
    // Each date fails for its own reason: a month other than that of the list date, a day that
    // February does not have, and a day and month without their leading zeros. The number is taken
    // from the list date's month, so a date outside it would not match the numbering.
    for (const char* data : {"10-04-2024", "31-02-2024", "1-3-2024"}) {
        Pozycji p;
        ASSERT_TRUE(p.wybierz(2));
        p.k.txtdataKorekty = QString::fromLatin1(data);
        EXPECT_FALSE(p.zapisz()) << data;
        EXPECT_EQ(p.numeracjaMarca(), QStringLiteral("3,1,6,\"m\"")) << data;
        EXPECT_TRUE(p.dialogi.pokazano(QStringLiteral("Data korekty musi być datą dd-mm-rrrr z miesiąca daty listy 10-03-2024 !")));
    }
}
