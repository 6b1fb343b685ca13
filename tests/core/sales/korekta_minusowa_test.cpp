/*
 * Checks the minus invoice that takes back a whole sales invoice, together with the files it
 * changes in one go: the new invoice, the goods, the day's takings and the numbering. The fixture
 * lays out those files for a firm, opens an invoice in the editor and clears the dialogs; koryguj
 * then runs the correction with the confirmation answered. Success is checked by reading the files
 * back, refusals and failures by comparing the folder before and after. Cash and transfer invoices
 * differ in the takings, where a transfer gets a second line that cancels the first.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/plik_faktury.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/sales/korekta_minusowa.h"
#include "core/sales/otwarcie_edytora.h"
#include "core/sales/zestawienie_rachunkow.h"
#include "support/faktury_testowe.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>

namespace {
// A cash invoice of three lines of the editor's fixture firm, one of them of 2,5 units; the goods file ends
// with the record 40, as after goods were deleted.
const QString kGotowkowa = QStringLiteral(
    "4,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",1,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"A\"\n"
    "\"KAWA MIELONA 250G\",\"10,00\",\"3,00\",\"PLN20-05-20241,000002\",\"23\",\"20-05-2024\",\"szt\",\"8,00\",\"FS\",\"12,30\","
    "\"20-10-2023\",\"9,84\",\"10.83.11.0\",\"20-05-2024\",\"FV 77/10\",\"5900000300035\",\"HURTPOL\",\"3\",\"SPOZYWCZE     3\"\n"
    "\"CUKIER BIALY 1KG\",\"4,00\",\"2,50\",\"PLN20-05-20241,000002\",\"zw\",\"20-05-2024\",\"kg\",\"3,20\",\"FS\",\"4,00\","
    "\"20-10-2023\",\"3,20\",\"\",\"20-05-2024\",\"FV 77/10\",\"5900000300011\",\"HURTPOL\",\"5\",\"SPOZYWCZE     3\"\n"
    "\"MLEKO UHT 3,2% 1L\",\"3,32\",\"1,00\",\"PLN20-05-20241,000002\",\"5\",\"20-05-2024\",\"szt\",\"2,40\",\"FS\",\"3,49\","
    "\"02-11-2023\",\"2,52\",\"10.51.11.0\",\"20-05-2024\",\"FV 101/11\",\"5900820000011\",\"MLEKOPOL\",\"1\",\"SPOZYWCZE     3\"\n");

struct Minusowa : SrodowiskoTestowe {
    EdytorFaktury e;
    // The argument picks the invoice to open: the cash invoice built here, or Fs240300007.dat, the
    // fixture's own one paid by transfer.
    explicit Minusowa(const QString& plik = QStringLiteral("Fs240500008.dat"))
        : SrodowiskoTestowe({.dataListy = QStringLiteral("10-06-2024"), .fixture = QStringLiteral("korekta")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        // The correction's day with the year first; the code of a returned goods is expected to
        // end in it.
        stan.data.DataListyOdwrocona = QStringLiteral("20240610");
        // The header of the fixture's invoice (its recipient block and codes), paid in cash, with three lines.
        PlikFaktury f = CzytajFakture(folder.czytajBajty(QStringLiteral("FIRMA\\Rachunki\\Fs240300007.dat"))).faktura;
        f.pozycje = CzytajFakture(kGotowkowa.toUtf8()).faktura.pozycje;
        f.naglowek.PlatnoscITermin = Item::Tekst(QStringLiteral("Gotowka         20-05-2024"));
        f.naglowek.NumerFaktury = Item::Tekst(QStringLiteral("00008"));
        f.naglowek.DataSprzedazy = Item::Tekst(QStringLiteral("20-05-2024"));
        folder.zapiszBajty(QStringLiteral("FIRMA\\Rachunki\\Fs240500008.dat"), ZapiszFakture(f));
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                      folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")) + RekordTowaru(40, QStringLiteral("OSTATNI"), QStringLiteral("1,00"), QStringLiteral("1,00")));
        // June stands at 4, so the correction takes 5 and the file Fs240600005.dat, while the
        // invoice it corrects carries May's 8.
        ZapiszNumeracjeTestowa(folder, QStringLiteral("24"), {QStringLiteral("5:1:8"), QStringLiteral("6:1:4")});
        stan.dokument.PlikDokumentu = plik;
        stan.dokument.MagazynDokumentu = QStringLiteral("A");
        e = OtworzEdytorFaktury(stan, dialogi).faktura;
        // Messages of the opening are dropped, so the lists the tests compare start with the
        // correction.
        dialogi.wyczysc();
    }
    // Queues the OK for the question the correction asks and passes p on, a hook called with step
    // numbers, from which a test can throw. The test of a refusal at the confirmation calls
    // WykonajKorekteMinusowa itself, since this OK would get in the way.
    bool koryguj(const ZapisWieluPlikow::PunktKroku& p = {}) {
        dialogi.odpowiedz(Odpowiedz::OK);
        return WykonajKorekteMinusowa(e, stan, dialogi, p);
    }
    PlikFaktury czytaj(const QString& nazwa) const {
        return CzytajFakture(folder.plik(QStringLiteral("FIRMA\\Rachunki\\") + nazwa)).faktura;
    }
    std::vector<Towar> towary() const {
        return CzytajRekordy<Towar>(folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta"))).rekordy;
    }
    std::vector<PozycjaUtargu> utarg() const {
        return CzytajRekordy<PozycjaUtargu>(folder.czytajBajty(QStringLiteral("FIRMA\\utarg\\UD10-06-2024.dta"))).rekordy;
    }
    QString numeracjaCzerwca() const {
        return folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")).split(u'\n').value(5).trimmed();
    }
};

// The cash a takings file brings into the day: quantity times gross price, carry-over lines left out.
double Kasa(const std::vector<PozycjaUtargu>& linie) {
    double s = 0;
    for (const PozycjaUtargu& u : linie)
        if (u.NrTowaru.tekst() != u"U") s += u.Ilosc.tekst().replace(u',', u'.').toDouble() * u.CenaBrutto.tekst().replace(u',', u'.').toDouble();
    return s;
}
}  // namespace

TEST(KorektaMinusowa, TrzyPozycjeWracajaDoBazyIUtarguGotowki) {
    Minusowa m;
    const PlikFaktury korygowana = m.czytaj(QStringLiteral("Fs240500008.dat"));
    const std::size_t towaryPrzed = m.towary().size();
    ASSERT_TRUE(m.koryguj()) << m.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(m.dialogi.komunikaty(),
              (QStringList{"Czy chcesz wykonać fakture korekcyjną ! ", "Zwrot zrealizowany !",
                           " Faktura skorygowana  ! utarg stornowany ! baza zaktualizowana(towary wrociły na ostatnie pozycje w bazie) - Wydrukuj"}));

    // A June number and a June file for the May invoice, in the layout every reader of invoices reads.
    EXPECT_EQ(m.numeracjaCzerwca(), QStringLiteral("6,1,5,\"m\""));
    const PlikFaktury f = m.czytaj(QStringLiteral("Fs240600005.dat"));
    const NaglowekFaktury& h = f.naglowek;
    EXPECT_EQ(h.RodzajDokumentu.tekst(), QStringLiteral("8"));
    EXPECT_EQ(h.Adnotacja.tekst(), QStringLiteral("Korekta do faktury :A/00008/05/2024 z 20-05-2024"));
    EXPECT_EQ(h.NumerFaktury.tekst(), QStringLiteral("00005"));
    EXPECT_EQ(h.DataSprzedazy.tekst(), QStringLiteral("10-06-2024"));
    EXPECT_EQ(h.BlokOdbiorcy.tekst(), korygowana.naglowek.BlokOdbiorcy.tekst());
    EXPECT_EQ(h.KodyJpk.tekst(), korygowana.naglowek.KodyJpk.tekst());
    EXPECT_EQ(h.PlatnoscITermin.tekst(), korygowana.naglowek.PlatnoscITermin.tekst());
    ASSERT_EQ(f.pozycje.size(), 3u);
    const QStringList ilosci = {"-3", "-2,5", "-1"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.pozycje[i].Ilosc.tekst(), ilosci[static_cast<int>(i)]);
        // The line keeps its currency block with the date 20-05-2024 inside, while the date of
        // issue becomes the correction's.
        EXPECT_EQ(f.pozycje[i].BlokWaluty.tekst(), korygowana.pozycje[i].BlokWaluty.tekst());
        EXPECT_EQ(f.pozycje[i].DataWystawienia.tekst(), QStringLiteral("10-06-2024"));
        EXPECT_EQ(f.pozycje[i].ZnacznikPozycji.tekst(), QStringLiteral("FS"));
        EXPECT_EQ(f.pozycje[i].NrTowaru.tekst(), korygowana.pozycje[i].NrTowaru.tekst());
    }

    // Opened in the editor, the minus invoice shows its negated lines.
    m.stan.dokument.PlikDokumentu = QStringLiteral("Fs240600005.dat");
    const EdytorFaktury pokazana = OtworzEdytorFaktury(m.stan, m.dialogi).faktura;
    ASSERT_EQ(pokazana.pozycje.size(), 3u);
    EXPECT_TRUE(pokazana.pozycje[1][KolumnaEdytora::Ilosc].startsWith(u"-2,5"));
    EXPECT_EQ(pokazana.lbInformacja, h.Adnotacja.tekst());

    // The register values it as a correcting invoice worth the negated lines.
    const WartoscFaktury w = WycenFaktureZestawienia(f, m.stan);
    EXPECT_EQ(w.rodzaj, QStringLiteral("VK"));
    // In grosze: 3 x 12,30 + 2,5 x 4,00 + 1 x 3,49 = 50,39, negated.
    EXPECT_EQ(w.brutto, -5039);

    // The goods come back as new records after the highest number, 40.
    const std::vector<Towar> towary = m.towary();
    ASSERT_EQ(towary.size(), towaryPrzed + 3);
    const Towar& cukier = towary[towaryPrzed + 1];
    EXPECT_EQ(towary[towaryPrzed].Nr.tekst(), QStringLiteral("41"));
    EXPECT_EQ(cukier.Nr.tekst(), QStringLiteral("42"));
    EXPECT_EQ(towary[towaryPrzed + 2].Nr.tekst(), QStringLiteral("43"));
    EXPECT_TRUE(cukier.Ilosc.jestLiczba());
    // The quantity is saved as a number, positive and with a point, where the minus invoice holds
    // the text -2,5.
    EXPECT_EQ(cukier.Ilosc.tekst(), QStringLiteral("2.5"));
    // The invoice line's code 5900000300011 followed by the day 20240610.
    EXPECT_EQ(cukier.KodTowaru.tekst(), QStringLiteral("590000030001120240610"));
    EXPECT_EQ(cukier.NrPozycjiFakturyZakupu.tekst(), QStringLiteral("5"));
    EXPECT_EQ(cukier.ZapasMinimalny.tekst(), QString());
    EXPECT_TRUE(cukier.Uwagi.tekst().startsWith(u"z korekty ")) << cukier.Uwagi.tekst().toStdString();
    EXPECT_TRUE(cukier.Uwagi.tekst().endsWith(u"Fs240600005.dat"));

    // One takings line of the negated rounded line values: 36,90 + 10,00 + 3,49, after the day's carry-over.
    const std::vector<PozycjaUtargu> utarg = m.utarg();
    ASSERT_EQ(utarg.size(), 2u);
    EXPECT_EQ(utarg[0].NrTowaru.tekst(), QStringLiteral("U"));
    EXPECT_EQ(utarg[1].Nazwa.tekst(), QStringLiteral("Korekta z Fakt.Kor. nr. 00005"));
    EXPECT_EQ(utarg[1].CenaBrutto.tekst(), QStringLiteral("-50.39"));
    EXPECT_EQ(utarg[1].Dostawca.tekst(), QStringLiteral("KOWALSKI"));
    // 2,52 belongs to MLEKO, the last line of the invoice, so that line's value is the one the
    // single takings line carries.
    EXPECT_EQ(utarg[1].CenaBruttoPierwotna.tekst(), QStringLiteral("2,52"));

    // The editor shows the minus invoice and offers no save of it.
    EXPECT_EQ(m.e.txtNumerKolejnyFakturySprzedazy, QStringLiteral("00005"));
    EXPECT_EQ(m.e.txtDataSprzedazy, QStringLiteral("10-06-2024"));
    // The correction is on disk already, so the editor must not offer to save it again.
    EXPECT_FALSE(m.e.CmdZapiszFakture);
    EXPECT_EQ(m.e.pozycje[0][KolumnaEdytora::WarBrutto], QStringLiteral("-36,9"));
}

// No cash came in for an invoice paid by transfer, so the negative correction line must not lower
// the day's cash. The storno line carries the opposite amount and the two add up to 0.
TEST(KorektaMinusowa, FakturaPrzelewowaNieZmieniaKasyDnia) {
    Minusowa m(QStringLiteral("Fs240300007.dat"));
    // Guards the premise: with another way of payment in the fixture the checks below would prove
    // nothing.
    ASSERT_EQ(m.e.CmbSposobPlatnosci.trimmed(), QStringLiteral("Przelew 14 dni"));
    ASSERT_TRUE(m.koryguj()) << m.dialogi.komunikaty().join(u'|').toStdString();
    const std::vector<PozycjaUtargu> utarg = m.utarg();
    ASSERT_EQ(utarg.size(), 3u);
    EXPECT_EQ(utarg[1].Nazwa.tekst(), QStringLiteral("Korekta z Fakt.Kor. nr. 00005"));
    EXPECT_EQ(utarg[2].NrTowaru.tekst(), QStringLiteral("F"));
    EXPECT_EQ(utarg[2].Nazwa.tekst(), QStringLiteral("Storno utargu z faktury nr 00005-przelewem"));
    EXPECT_LT(Kasa({utarg[1]}), 0);
    EXPECT_DOUBLE_EQ(Kasa(utarg), 0);
}

TEST(KorektaMinusowa, OdmowyNieZmieniajaNiczego) {
    const struct {
        const char* opis;
        std::function<void(Minusowa&)> przygotuj;
        // Returns true when the correction goes ahead, so every row must give false.
        std::function<bool(Minusowa&)> wykonaj;
    } przypadki[] = {
        {"cancel at the choice",
         [](Minusowa& m) { m.dialogi.odpowiedz(Odpowiedz::Anuluj); },
         [](Minusowa& m) { return WybierzKorekte(m.e, m.dialogi) != WyborKorekty::Brak; }},
        {"cancel at the confirmation",
         [](Minusowa& m) { m.dialogi.odpowiedz(Odpowiedz::Anuluj); },
         [](Minusowa& m) { return WykonajKorekteMinusowa(m.e, m.stan, m.dialogi); }},
        {"a second run on the minus invoice",
         [](Minusowa& m) { ASSERT_TRUE(m.koryguj()); },
         [](Minusowa& m) { return WybierzKorekte(m.e, m.dialogi) != WyborKorekty::Brak; }},
    };
    for (const auto& p : przypadki) {
        Minusowa m;
        p.przygotuj(m);
        // Taken after the preparation, because the last row has by then made a real correction,
        // whose files belong to the state to be kept.
        const auto pliki = m.folder.pliki();
        const EdytorFaktury przed = m.e;
        EXPECT_FALSE(p.wykonaj(m)) << p.opis;
        EXPECT_EQ(m.folder.pliki(), pliki) << p.opis;
        EXPECT_EQ(m.e.pozycje, przed.pozycje) << p.opis;
    }
}

// Yes means the whole invoice, No the correction of lines; Cancel is covered among the refusals
// above. Each round has a fresh fixture, so the message list holds just the one question.
TEST(KorektaMinusowa, WyborKorektyPytaOMinusowaLubPozycje) {
    const struct {
        Odpowiedz odpowiedz;
        WyborKorekty wybor;
    } przypadki[] = {{Odpowiedz::Tak, WyborKorekty::Minusowa}, {Odpowiedz::Nie, WyborKorekty::Pozycji}};
    for (const auto& p : przypadki) {
        Minusowa m;
        m.dialogi.odpowiedz(p.odpowiedz);
        EXPECT_EQ(WybierzKorekte(m.e, m.dialogi), p.wybor);
        EXPECT_EQ(m.dialogi.komunikaty(), QStringList{"Tak - wykonanie faktury korekcyjnej w całości-Faktura minusowa !! \r"
                                                      "Nie - korekta pozycji !"});
    }
}

// The files of the correction are changed together or not at all. The rows break one of them, or
// the commit itself, and the correction must fail with the folder, the number and the editor as
// they were. The last row already has the file Fs240600005.dat, which must not be overwritten.
TEST(KorektaMinusowa, BladNaKazdymKrokuZostawiaPlikiINumer) {
    const struct {
        const char* opis;
        std::function<void(Minusowa&)> psuj;
        int krok;  // the step the message names; 0 for the refusal of an existing file
    } przypadki[] = {
        {"the disk fails as the save commits", [](Minusowa&) {}, 0},
        {"the numbering table cannot be held",
         [](Minusowa& m) {
             // A directory takes the file's name, so it cannot be opened as a file.
             QFile::remove(m.folder.plik(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")).pelna());
             QDir(m.folder.sciezka()).mkpath(QStringLiteral("FIRMA/Parametry/NumS24.dat"));
         },
         5},
        {"the goods file ends inside a record",
         [](Minusowa& m) {
             // A record that stops inside its second field must stop the correction, since the
             // returned goods are numbered and appended behind the last record.
             m.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                             m.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")) + QStringLiteral("41,\"UCIETY"));
         },
         11},
        {"the day's takings cannot be held",
         [](Minusowa& m) {
             // The loop has written this file just before; it must go first, as mkpath cannot
             // create a directory where a file stands.
             QFile::remove(m.folder.plik(QStringLiteral("FIRMA\\utarg\\UD10-06-2024.dta")).pelna());
             QDir(m.folder.sciezka()).mkpath(QStringLiteral("FIRMA/utarg/UD10-06-2024.dta"));
         },
         12},
        {"the number's file exists already",
         [](Minusowa& m) { m.folder.zapisz(QStringLiteral("FIRMA\\Rachunki\\Fs240600005.dat"), QStringLiteral("inna\n")); }, 0},
    };
    for (const auto& p : przypadki) {
        Minusowa m;
        // The day is open already: its opening is no part of the correction's save.
        m.folder.zapisz(QStringLiteral("FIRMA\\utarg\\UD10-06-2024.dta"),
                        QStringLiteral("\"U\",\"Kasa dnia poprzedniego\",\"\",\"\",\"1\",\"0\",\"\",\"10-06-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\n"));
        p.psuj(m);
        // Taken after the damage, so it is the damaged folder that must stay unchanged.
        const auto pliki = m.folder.pliki();
        // Throws for the first row alone: opis is compared as a pointer, and no other row shares
        // that text. Step 0 is the commit, by the row's own description.
        const bool wynik = m.koryguj([&](int k) {
            if (k == 0 && p.opis == przypadki[0].opis) throw Blad(71, QStringLiteral("Dysk nie jest gotowy"));
        });
        EXPECT_FALSE(wynik) << p.opis;
        EXPECT_EQ(m.folder.pliki(), pliki) << p.opis;
        EXPECT_EQ(m.e.txtNumerKolejnyFakturySprzedazy, QStringLiteral("00008")) << p.opis;
        EXPECT_TRUE(m.e.CmdZapiszFakture) << p.opis;
        // For a row with 0 no step number is looked for in the messages.
        if (p.krok) {
            EXPECT_TRUE(m.dialogi.pokazano(QStringLiteral(" w lini ") + QString::number(p.krok)))
                << p.opis << m.dialogi.komunikaty().join(u'|').toStdString();
        }
    }
}
