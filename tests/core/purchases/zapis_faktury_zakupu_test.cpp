/*
 * Saves purchase invoices into a test folder and reads the files back: the invoice, the yearly
 * counter, the goods records and the daily register. These four belong together, so the tests
 * check both that a save writes them all and that a refused or broken one leaves the whole folder
 * unchanged. A common fixture builds a valid invoice through the real line editor, and each test
 * spoils or alters one side of it before saving. The last test replays the saves with the power
 * cut at each point and runs the start-up recovery.
 */
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/records/towar.h"
#include "core/purchases/zapis_faktury_zakupu.h"
#include "core/sales/zapis_faktury.h"
#include "support/dysk_po_awarii.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <functional>
#include <map>

namespace {
namespace K = KolumnaZakupu;

// Works on a copy of the "zakupy" fixture with the working date 15-03-2024, one day after the
// purchase date of the sample invoice. The gap shows which date each file is filed under.
struct Zakupy : SrodowiskoTestowe {
    Zakupy() : SrodowiskoTestowe({.dataListy = "15-03-2024", .fixture = "zakupy"}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.wlasna.SymbolMagazynu = "A";
        PrzekazanieKontrahenta& k = stan.kontrahent;
        k.NazwaKontrahenta = "Hurtpol";
        k.NazwaKontrahentaCd = "Sp. z o.o.";
        k.SkrotKontrahenta = "HURTPOL";
        k.RodzajKontrahenta = "V";
        k.KontoKontrahenta = "12105000997603123456789123";
    }
    QString czytaj(const QString& p) const { return folder.czytaj("FIRMA\\" + p); }
    // Parses the file from disk on each call, so the checks see what was saved and not what is
    // held in memory.
    std::vector<Towar> towary(const QString& plik = "Towary") const {
        return CzytajTowary(folder.plik("FIRMA\\bazy\\" + plik + ".dta"));
    }
    // A line through the line editor: `ilosc` at `cena` net, bought at 23 %, sold at 8 %.
    void dodaj(DaneFakturyZakupu& f, const QString& nazwa, const QString& kw = "Towar", const QString& zapas = {}) {
        PolaPozycjiZakupu p;
        // The amounts agree with each other: 10 net at 23 % is 12,3 gross, a margin of 20 % makes
        // 12 net for sale, and 8 % on that is 12,96. An empty `zapas` means the line has no
        // minimum stock of its own.
        p.nazwa = nazwa;
        p.ilosc = "2";
        p.cenaNettoZakupu = "10";
        p.cenaBruttoZakupu = "12,3";
        p.vatSprzedazy = "8";
        p.marza = "20";
        p.cenaNettoSprzedazy = "12";
        p.cenaBruttoSprzedazy = "12,96";
        p.kwalifikacja = kw;
        p.zapas = zapas;
        LiniePozycji l{f.wiersze, {f.bruttoRazem, {}, f.bruttoRazem}, 0};
        // ASSERT_TRUE ends only this helper and not the test that called it, and it needs a
        // function returning void. That is why the invoice is changed through a reference.
        ASSERT_TRUE(DodajPozycje(l, p, {f.dataZakupu, f.numerFaktury, "HURTPOL"}, stan.parametry.StawkiVat, dialogi).wykonano);
        // Lines and gross total go back into the invoice, so the next call continues from them:
        // three lines of 2 x 12,3 each.
        f.wiersze = l.wiersze;
        f.bruttoRazem = l.sumy.brutto;
    }
    // A complete invoice that can be saved as it is: two goods lines with a cost line between
    // them. The consecutive number equals the proposed one, which marks it as not typed by the
    // user.
    DaneFakturyZakupu faktura() {
        DaneFakturyZakupu f;
        f.kontrahent = {"Hurtpol", "Sp. z o.o.", "00-950", "Warszawa", "WARSZAWA", "Marszałkowska", "12", "", "526-025-09-95",
                        "", "HURTPOL", "12105000997603123456789123", "PLN"};
        f.typ = "FZV";
        f.numerKolejny = f.numerProponowany = " 42";
        f.numerFaktury = "FV 17/03";
        f.dataZakupu = "14-03-2024";
        f.sposob = "Przelew 14 dni";
        f.termin = "28-03-2024";
        f.kodGrupy = "1";
        dodaj(f, "kawa");
        dodaj(f, "transport", "KosztyUboczne");
        dodaj(f, "herbata", "Towar", "3");
        // Drops whatever the line editor reported, so that later checks on the messages count only
        // those of the save.
        dialogi.wyczysc();
        return f;
    }
    WynikZapisuZakupu zapisz(const DaneFakturyZakupu& f) { return ZapiszFaktureZakupu(stan, f, dialogi); }
    std::map<QString, QByteArray> pliki() const { return folder.pliki(); }
};

}  // namespace

TEST(ZapiszFaktureZakupu, FakturaLicznikTowaryIRejestr) {
    Zakupy s;
    const WynikZapisuZakupu w = s.zapisz(s.faktura());
    ASSERT_TRUE(w.zapisano) << s.dialogi.komunikaty().join("|").toStdString();
    // The name is built from year 24, month 03 and the number padded to five digits, 00042.
    EXPECT_EQ(w.plik, "Fz240300042.dat");
    EXPECT_EQ(w.numer, " 42");
    EXPECT_EQ(w.nip, "5260250995");
    EXPECT_EQ(w.dataWplywu, "14-03-2024");
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Faktura zapisana "});
    // The counter file has one line per month; the first field is the month and the last the
    // number used last, here 42 for March.
    EXPECT_TRUE(s.czytaj("Parametry\\NumZ24.dat").contains("3,1,42\r\n"));

    const OdczytFakturyZakupu o = CzytajFaktureZakupu(s.folder.plik("FIRMA\\Faktury\\Fz240300042.dat"));
    ASSERT_FALSE(o.urwany);
    const NaglowekFakturyZakupu& n = o.faktura.naglowek;
    // An unpaid transfer gets a status of 23 blanks, the same width as the filled status of a cash
    // purchase.
    EXPECT_EQ(n.StatusZaplaty.tekst(), QString(23, u' '));
    EXPECT_EQ(n.Nip.tekst(), "5260250995");
    EXPECT_EQ(n.KodPoczta.tekst(), " 00-950 Warszawa");
    EXPECT_EQ(n.KodyZakupu.tekst(), "APLPLFZV1 ");
    EXPECT_TRUE(n.OpisDokumentu.tekst().startsWith("FZVFaktura zakupu     :"));
    EXPECT_TRUE(n.OpisDokumentu.tekst().endsWith("Fz240300042.dat"));
    // Two dates joined by a dash: first the due date, then the date of receipt, which here is the
    // purchase date.
    EXPECT_EQ(n.TerminIWplyw.tekst(), "28-03-2024-14-03-2024");
    ASSERT_EQ(o.faktura.pozycje.size(), 3u);
    EXPECT_EQ(o.faktura.pozycje[1].KwalifikacjaKosztow.tekst(), "KosztyUboczne");

    // Two goods lines become records 3 and 4, positions " 1" and " 2", at the sale rate; the cost line does not.
    const auto t = s.towary();
    // The fixture starts with two goods records. Positions count goods lines only, so HERBATA is
    // third on the invoice but gets position 2.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2].Nr.surowe(), "3");
    EXPECT_EQ(t[2].Nazwa.tekst(), "KAWA");
    EXPECT_EQ(t[2].StawkaVat.tekst(), "8");
    EXPECT_EQ(t[2].NrPozycjiFakturyZakupu.tekst(), " 1");
    EXPECT_EQ(t[2].ZapasMinimalny.tekst(), "7");  // the last record's: the line has none of its own
    EXPECT_EQ(t[3].Nazwa.tekst(), "HERBATA");
    EXPECT_EQ(t[3].NrPozycjiFakturyZakupu.tekst(), " 2");
    EXPECT_EQ(t[3].ZapasMinimalny.tekst(), "3");  // the line's own
    EXPECT_EQ(t[3].NrFakturyZakupu.tekst(), "FV 17/03");

    // Every line, the cost line too, in the register of the working date.
    const auto rejestr = CzytajRekordy<PozycjaZakupuDziennego>(CzytajPlik(s.folder.plik("FIRMA\\zk\\ZK15032024.dta"))).rekordy;
    ASSERT_EQ(rejestr.size(), 3u);
    EXPECT_EQ(rejestr[1].Nazwa.tekst(), "TRANSPORT");
    EXPECT_EQ(rejestr[0].NrTowaru.tekst().size(), 66);
}

TEST(ZapiszFaktureZakupu, SprawdzeniaWKolejnosciNicNieZapisuja) {
    // `zmiana` breaks a valid invoice, and `komunikat` is the one message that must follow.
    struct Przypadek {
        const char* opis;
        std::function<void(DaneFakturyZakupu&)> zmiana;
        QString komunikat;
    };
    // The first case breaks two rules at once and expects the message about the number, which
    // fixes that check before the one on the date. The dates 31-02-2024 and 28-3-2024 stand for a
    // day that does not exist and a month without its leading zero.
    const Przypadek przypadki[] = {
        {"no number and no date", [](auto& f) { f.numerFaktury.clear(); f.dataZakupu.clear(); },
         "Zapomniałeś wpisać nr Faktury - to ważne!! "},
        {"no date", [](auto& f) { f.dataZakupu.clear(); }, "Zapomniałeś wpisać Daty zakupu  - to ważne!! "},
        {"no line", [](auto& f) { f.wiersze.clear(); }, "Nie wpisany żaden towar do faktury - to bezsens!! "},
        {"no NIP", [](auto& f) { f.kontrahent.nip.clear(); }, "Zapomniałeś wpisać numer NIP - to ważne!! "},
        {"no real date", [](auto& f) { f.dataZakupu = "31-02-2024"; }, "Brak ustalonej daty! "},
        {"due date no date", [](auto& f) { f.termin = "28-3-2024"; }, "Brak ustalonej daty! "},
        {"typed number no number", [](auto& f) { f.numerKolejny = "4a"; }, "Numer kolejny faktury zakupu musi być liczbą od 1 do 99999 "},
        {"typed number taken", [](auto& f) { f.numerKolejny = "7"; },
         "Faktura o tym numerze 00007 już jest zapisana - sprawdź stan licznika zakupu !  "},
    };
    for (const auto& p : przypadki) {
        Zakupy s;
        // Takes number 7 of March 2024 for the last case. It lies there in the other cases too,
        // where it does no harm because their number is different.
        s.folder.zapisz("FIRMA\\Faktury\\Fz240300007.dat", "\"x\"\n");
        DaneFakturyZakupu f = s.faktura();
        p.zmiana(f);
        // Taken after the setup and compared as a whole, so that a new, changed or deleted file
        // shows up.
        const auto przed = s.pliki();
        EXPECT_FALSE(s.zapisz(f).zapisano) << p.opis;
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        // value(0) gives an empty text when there was no message, so the case fails with its
        // description instead of reading past the end of the list.
        EXPECT_EQ(s.dialogi.komunikaty().value(0), p.komunikat) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
    }
}

TEST(ZapiszFaktureZakupu, NumerWpisanyPodnosiLicznik) {
    Zakupy s;
    DaneFakturyZakupu f = s.faktura();
    // Differs from the proposed " 42", so it counts as typed: the invoice takes 60 and the counter
    // is raised to it.
    f.numerKolejny = "60";
    const WynikZapisuZakupu w = s.zapisz(f);
    ASSERT_TRUE(w.zapisano);
    EXPECT_EQ(w.plik, "Fz240300060.dat");
    EXPECT_TRUE(s.czytaj("Parametry\\NumZ24.dat").contains("3,1,60\r\n"));
    // A stale proposal: the commit's number, not the box's.
    Zakupy t;
    DaneFakturyZakupu g = t.faktura();
    // Both fields are set alike, so 5 is a proposal and not a typed number. The counter decides at
    // the moment of saving and gives 42.
    g.numerKolejny = g.numerProponowany = " 5";
    EXPECT_EQ(t.zapisz(g).plik, "Fz240300042.dat");
}

TEST(ZapiszFaktureZakupu, PozostaleICalyZbior) {
    {
        Zakupy s;
        DaneFakturyZakupu f = s.faktura();
        // Sends the goods lines to Pozostale instead of Towary, which must stay at its two
        // records. KAWA has no minimum stock of its own and gets 9 here, where the Towary file
        // gave 7.
        f.pozostale = true;
        ASSERT_TRUE(s.zapisz(f).zapisano);
        EXPECT_EQ(s.towary().size(), 2u);
        const auto p = s.towary("Pozostale");
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(p[1].ZapasMinimalny.tekst(), "9");
    }
    {
        // The busy test is made on the file that will be written.
        Zakupy s;
        DaneFakturyZakupu f = s.faktura();
        f.pozostale = true;
        const auto przed = s.pliki();
        {
            // Holds the write lock until the end of the inner block. It is on Pozostale and not on
            // Towary, so a test of the wrong file would let the save through.
            BlokadaZapisu inna(s.folder.plik("FIRMA\\bazy\\Pozostale.dta"));
            EXPECT_FALSE(s.zapisz(f).zapisano);
        }
        EXPECT_EQ(s.pliki(), przed);
        EXPECT_TRUE(s.dialogi.pokazano("jest zajęty do zapisu"));
    }
    {
        // A goods file of 120 records: the new ones are 121 and 122.
        Zakupy s;
        // Every record has the minimum stock 6 in its last field. KAWA, which has none, must take
        // it from record 120, while HERBATA keeps its own 3.
        QString linie;
        for (int i = 1; i <= 120; ++i)
            linie += QString::number(i) + ",\"T" + QString::number(i) + "\",\"\",\"1\",\"23\",\"1\",\"1\",\"szt\",\"\",\"\",\"1\",,\"\",\"\",\"1\",\"\",\"\",\"\",\"6\"\n";
        s.folder.zapisz("FIRMA\\bazy\\Towary.dta", linie);
        ASSERT_TRUE(s.zapisz(s.faktura()).zapisano);
        const auto t = s.towary();
        ASSERT_EQ(t.size(), 122u);
        EXPECT_EQ(t[120].Nr.surowe(), "121");
        EXPECT_EQ(t[121].Nr.surowe(), "122");
        EXPECT_EQ(t[120].ZapasMinimalny.tekst(), "6");
        EXPECT_EQ(t[121].ZapasMinimalny.tekst(), "3");
    }
}

// A December purchase entered in January: filed under its month, its year's counter, January's register.
TEST(ZapiszFaktureZakupu, ZakupZPoprzedniegoRoku) {
    Zakupy s;
    // Only the working date moves to January; the purchase stays in December, so the two years can
    // be told apart in the file names.
    s.stan.data.DataListy = "10-01-2024";
    DaneFakturyZakupu f = s.faktura();
    f.dataZakupu = "05-12-2023";
    // Without a due date the header must repeat the purchase date in its place, as checked below.
    f.termin.clear();
    f.numerKolejny = "7";
    const auto przed = s.pliki();
    EXPECT_FALSE(s.zapisz(f).zapisano);  // no NumZ23.dat
    EXPECT_EQ(s.pliki(), przed);
    EXPECT_EQ(s.dialogi.komunikaty().last(), "Faktura nie zapisana !!- błąd  Numer 53 w linii = 20");

    // Twelve months, with December at 6. The typed 7 is then the next number, and the counter must
    // end at 12,1,7.
    s.folder.zapisz("FIRMA\\Parametry\\NumZ23.dat", "1,0,0\n2,0,0\n3,0,0\n4,0,0\n5,0,0\n6,0,0\n7,0,0\n8,0,0\n9,0,0\n10,0,0\n11,0,0\n12,1,6\n");
    const WynikZapisuZakupu w = s.zapisz(f);
    ASSERT_TRUE(w.zapisano);
    EXPECT_EQ(w.plik, "Fz231200007.dat");
    EXPECT_EQ(CzytajFaktureZakupu(s.folder.plik("FIRMA\\Faktury\\Fz231200007.dat")).faktura.naglowek.TerminIWplyw.tekst(),
              "05-12-2023-05-12-2023");
    // The register goes by the working date, so the December purchase lands in the file of 10
    // January.
    EXPECT_TRUE(s.folder.plik("FIRMA\\zk\\ZK10012024.dta").istniejePlik());
    EXPECT_TRUE(s.czytaj("Parametry\\NumZ23.dat").contains("12,1,7\r\n"));
}

TEST(ZapiszFaktureZakupu, GotowkaIStatus) {
    Zakupy s;
    s.stan.data.DataListy = "10-01-2024";
    DaneFakturyZakupu f = s.faktura();
    f.dataZakupu = "10-01-2024";
    f.termin.clear();
    f.numerKolejny = f.numerProponowany = " 3";
    f.sposob = "Gotowka";
    // Set directly, so the expected status does not depend on the prices of the sample lines.
    f.bruttoRazem = "1234,56";
    ASSERT_TRUE(s.zapisz(f).zapisano);
    const auto n = CzytajFaktureZakupu(s.folder.plik("FIRMA\\Faktury\\Fz240100003.dat")).faktura.naglowek;
    // For cash the status holds the padded amount, the letter G and the date, 23 characters in
    // all: 2 + 7 + 3 + 1 + 10.
    EXPECT_EQ(n.StatusZaplaty.tekst(), "  1234,56   G10-01-2024");
    // Still two full dates and a dash, 10 + 1 + 10, although the due date is empty.
    EXPECT_EQ(n.TerminIWplyw.tekst().size(), 21);
}

// A failure at any step of the unit leaves every file as it was, and the next press saves the invoice whole.
TEST(ZapiszFaktureZakupu, BladKazdegoKrokuZostawiaWszystkiePliki) {
    // One obstacle for each of the four files: a folder sits at the name with the extra T, so that
    // step of the save can't put a file there. The inner x keeps the folder from being empty, so a
    // plain delete does not clear it away.
    for (const char* przeszkoda : {"FIRMA/Faktury/Fz240300042T.dat/x", "FIRMA/Parametry/NumZT24.dat/x",
                                   "FIRMA/bazy/TowaryT.dta/x", "FIRMA/zk/ZK15032024T.dta/x"}) {
        Zakupy s;
        const DaneFakturyZakupu f = s.faktura();
        QDir().mkpath(s.folder.sciezka() + u'/' + QString::fromUtf8(przeszkoda));
        const auto przed = s.pliki();
        EXPECT_FALSE(s.zapisz(f).zapisano) << przeszkoda;
        EXPECT_EQ(s.pliki(), przed) << przeszkoda;
        EXPECT_FALSE(s.dialogi.pokazano("Faktura zapisana")) << przeszkoda;
        // Cutting off the last two characters, "/x", leaves the blocking folder itself, which is
        // then removed with its content.
        QDir(s.folder.sciezka() + u'/' + QString::fromUtf8(przeszkoda).chopped(2)).removeRecursively();
        s.dialogi.wyczysc();
        // The same invoice goes through once the obstacle is gone. Four goods records, and not
        // six, show that the failed attempt left nothing behind.
        EXPECT_TRUE(s.zapisz(f).zapisano) << przeszkoda << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_EQ(s.towary().size(), 4u) << przeszkoda;
    }
}

TEST(ZapiszFaktureZakupu, PoZanikuZasilaniaZapisCalyStaryLubCalyNowy) {
    // Nine purchase invoices, the power cut after every call of the file system they make: what the disk keeps,
    // put right by the start-up's recovery, is every invoice with its counter, goods records and register lines
    // (a new day's register file too), or none of them; never one that reported success lost.
    Zakupy s;
    // All nine are prepared before the disk is watched, so the calls recorded later belong to the
    // saves alone. Number and proposal are equal in each, 42 to 50, in step with the counter.
    std::vector<DaneFakturyZakupu> faktury;
    for (int i = 0; i < 9; ++i) {
        DaneFakturyZakupu f = s.faktura();
        f.numerKolejny = f.numerProponowany = QStringLiteral(" %1").arg(42 + i);
        f.numerFaktury = QStringLiteral("FV %1/03").arg(17 + i);
        faktury.push_back(f);
    }
    // The first entry is the folder before any save, and entry i the folder after i saves. These
    // ten are the states that count as whole after a cut.
    std::vector<std::map<QString, QByteArray>> stany{DrzewoPlikow(s.folder.sciezka())};
    DyskPoAwarii dysk(s.folder.sciezka());
    for (const DaneFakturyZakupu& f : faktury) {
        ASSERT_TRUE(s.zapisz(f).zapisano) << s.dialogi.komunikaty().join("|").toStdString();
        // Marks the point where success was reported; from here on a cut may no longer lose this
        // invoice. It has to come straight after the save.
        dysk.potwierdzono();
        stany.push_back(DrzewoPlikow(s.folder.sciezka()));
    }
    // Once the last save has returned, nothing may still be waiting to reach the disk.
    EXPECT_TRUE(dysk.nieutrwalone().isEmpty()) << dysk.nieutrwalone().join(u'\n').toStdString();
    int ciec = 0;
    const QStringList bledy = SprawdzAwarie(
        dysk, stany,
        [](const QString& korzen) {
            // Recovery of one cut disk image, run on its own root folder: first the interrupted
            // writes of several files are completed, then empty files left by broken-off invoices
            // are removed.
            DokonczZapisyWieluPlikow(korzen + QStringLiteral("/FIRMA"));
            UsunPustePlikiPrzerwanychFaktur(korzen + QStringLiteral("/FIRMA"));
        },
        &ciec);
    // Guards the test itself: with few or no cuts tried the list of errors would be empty too.
    // More than 240 cuts means over 26 for each invoice on average.
    EXPECT_GT(ciec, 240);
    EXPECT_TRUE(bledy.isEmpty()) << bledy.size() << " cuts:\n" << bledy.mid(0, 10).join(u'\n').toStdString();
}
