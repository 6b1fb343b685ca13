// The JPK_PKPIR and JPK_EWP writers, run as the book window runs them: over the saved month book of the working
// date and the template the user placed in SchemyJPK.
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/jpk/jpk_ewp.h"
#include "core/jpk/jpk_pkpir.h"
#include "support/ksiega_testowa.h"
#include "support/schemy_jpk.h"
#include "support/srodowisko_testowe.h"
#include "support/szablony_jpk_testowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The two writers behind one face, so that their common behaviour is one table.
struct Pisarz {
    // Besides labelling failures, the name selects the expectations that differ between the
    // writers. Those checks wrap it in std::string, because == on two char pointers would compare
    // addresses and not text.
    const char* nazwa;
    // The last argument is a hook that runs when the temporary file is written but has not yet
    // replaced the final one. An empty hook is a normal run, and one that throws simulates a
    // failed replacement.
    WynikJpk (*wykonaj)(const AppState&, Dialogs&, const Clock&, const PunktPrzepisania&);
    QString szablon;
    QByteArray (*trescSzablonu)();
    QString folderSchemy;
    QString folderWyjscia;  // as the firm folder tree spells it
    QString plik;           // the final file of March 2023
};
// The order matters: the JpkPkpir tests take kPisarze[0] and the JpkEwp tests kPisarze[1].
const Pisarz kPisarze[] = {
    {"JPK_PKPIR", WykonajJpkPkpir, QStringLiteral("Schemat_JPK_PKPIR.xml"), SzablonJpkPkpir,
     QStringLiteral("JPK_PKPIR(2)_v1-0"), QStringLiteral("Jpk_PKPIR"), QStringLiteral("JPK_PKPIR202303.xml")},
    {"JPK_EWP", WykonajJpkEwp, QStringLiteral("Schemat_JPK_EWP.xml"), SzablonJpkEwp, QStringLiteral("JPK_EWP(1)_v1-0"),
     QStringLiteral("Jpk_EWP"), QStringLiteral("JPK_EWP202303.xml")},
};

// The added tail is 9 characters long, so any start of at least one character gives 30 repeats of
// 10 or more, and left(300) then cuts to exactly 300. An empty start would give only 270.
QString Dlugi(const QString& poczatek) { return (poczatek + QStringLiteral(" Ł&<>'\"ż ")).repeated(30).left(300); }

// The firm's variables a writer could touch, to see that none changed.
QStringList ZmienneFirmy(const AppState& s) {
    // The list holds copies, so a snapshot taken before a run keeps its values when the state
    // changes. A firm field left out here could be altered by a writer without any test noticing.
    const WlasnaFirma& f = s.wlasna;
    return {f.NazwaFirmy,  f.NipFirmy,  f.RegonFirmy,   f.WojewodztwoFirmy, f.PowiatFirmy,     f.GminaFirmy,
            f.UlicaFirmy,  f.NumerDomuFirmy, f.NumerLokaluFirmy, f.MiejscowoscFirmy, f.KodPocztowyFirmy,
            f.PocztaFirmy, f.EmailFirmy, s.firma.KodUrzeduSkarbowego};
}

// A firm folder, a state and scripted dialogs ready for one run. A test adds the templates with
// szablony() and the book with miesiac(), changes the state if it needs to, and then calls
// wykonaj(). The working date is in March 2023 and the clock in May 2024, so a writer that took
// its period from the clock would be caught.
struct Ksiega : SrodowiskoTestowe {
    explicit Ksiega(const char* data = "15-03-2023")
        : SrodowiskoTestowe({.dataListy = QString::fromLatin1(data), .teraz = QDateTime(QDate(2024, 5, 2), QTime(10, 30, 0))}) {
        // The books of the tests lie on both sides of this period: March 2023 is stored with 44
        // fields an entry, March 2019 with 36.
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.firma.KodUrzeduSkarbowego = QStringLiteral("1471");
        WlasnaFirma& f = stan.wlasna;
        // The ampersand and the hyphens of the NIP are there on purpose: the file must carry "A i
        // B" and 7251002030, while these variables keep their spelling.
        f.NazwaFirmy = QStringLiteral("A & B");
        f.NipFirmy = QStringLiteral("725-100-20-30");
        f.RegonFirmy = QStringLiteral("123456785");
        f.WojewodztwoFirmy = QStringLiteral("łódzkie");
        f.PowiatFirmy = QStringLiteral("Łódź");
        f.GminaFirmy = QStringLiteral("Łódź");
        f.UlicaFirmy = QStringLiteral("Piotrkowska");
        f.NumerDomuFirmy = QStringLiteral("12");
        f.NumerLokaluFirmy = QString();
        f.MiejscowoscFirmy = QStringLiteral("Łódź");
        f.KodPocztowyFirmy = QStringLiteral("90-001");
        f.PocztaFirmy = QStringLiteral("Łódź");
        // Both output folders exist beforehand in the spelling that Pisarz::folderWyjscia repeats.
        // NieudanaZamianaZostawiaStaryPlik removes one again to see it created.
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Jpk_PKPIR"));
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Jpk_EWP"));
    }
    // The file name carries the two-digit year and the month, and has to agree with the working
    // date: ksie2303.dta goes with 15-03-2023. A second call replaces the month written by the
    // first.
    void miesiac(const std::vector<WpisKsiegi>& wpisy, const char* plik = "ksie2303.dta", int pola = 44) {
        folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\") + QString::fromLatin1(plik), BajtyKsiegi(wpisy, pola));
    }
    void szablony() {
        for (const Pisarz& p : kPisarze) ZapiszSzablon(folder, p.szablon, p.trescSzablonu());
    }
    // The writer asks for the purpose while it runs, so the answer must be queued before the call.
    WynikJpk wykonaj(const Pisarz& p, const char* cel = "1", const PunktPrzepisania& punkt = {}) {
        dialogi.wpisz(QString::fromLatin1(cel));
        return p.wykonaj(stan, dialogi, zegar, punkt);
    }
    // This reads the March 2023 file only. A test with another working date has to spell out its
    // own path.
    QString wynik(const Pisarz& p) const { return folder.czytaj(QStringLiteral("FIRMA\\") + p.folderWyjscia + u'\\' + p.plik); }
};

// A month whose texts hold everything that could break the XML or its lengths.
std::vector<WpisKsiegi> MiesiacTrudny() {
    // The texts are kept in named arrays because the entries below take bare char pointers into
    // them, which must stay valid while the entries are built.
    const QByteArray nazwa = Dlugi(QStringLiteral("Kowalski <K_19> & \"Syn\" 'x'")).toUtf8();
    const QByteArray adres = Dlugi(QStringLiteral("90-001 Łódź, ul. Żółta")).toUtf8();
    const QByteArray uwagi = Dlugi(QStringLiteral("uwaga </K_17>")).toUtf8();
    return {
        WpisTestowy(1, {{2, "03"}, {3, "FV <1>/03 & 'a'"}, {4, nazwa.constData()}, {5, adres.constData()},
                        {6, "SprzedFakt"}, {7, "1200,50"}, {15, uwagi.constData()}, {22, "1200,50"}}),
        WpisTestowy(2, {{2, "10"}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {9, "300"}, {13, "0,40"}, {22, "300"}}),
        WpisTestowy(3, {{2, "31"}, {3, nazwa.constData()}, {7, "100"}, {8, "50,5"}, {22, "100"}, {28, "50,5"}}),
    };
}

// Each combination of firm data and writer starts from a fresh Ksiega, so no file or changed
// variable carries over. The result has to pass the real schema, which is why the test is skipped
// where the schemas are not installed.
TEST(PisarzeKsiegiJpk, PlikMiesiacaJestZgodnyZeSchema) {
    POMIN_BEZ_SCHEM_JPK();
    struct Wariant {
        const char* opis;
        void (*firma)(WlasnaFirma&);
    };
    const Wariant warianty[] = {
        {"texts that could break the file", [](WlasnaFirma& f) {
             // Five of the texts are 300 characters long and full of markup characters, while the
             // house and flat numbers are short but hold the same characters. The file must still
             // be valid, so escaping alone is not enough: lengths count as well.
             f.NazwaFirmy = Dlugi(QStringLiteral("Firma \"Nowak\" & 'Syn' <sp. j.>"));
             f.UlicaFirmy = Dlugi(QStringLiteral("Żółkiewskiego <&>"));
             f.NumerDomuFirmy = QStringLiteral("12 <a> & 'b' \"c\"");
             f.NumerLokaluFirmy = QStringLiteral("Łą&<>'\"żźćńśóęŁ");
             f.MiejscowoscFirmy = Dlugi(QStringLiteral("Łódź"));
             f.PocztaFirmy = Dlugi(QStringLiteral("Poczta 'Ś'"));
             f.GminaFirmy = Dlugi(QStringLiteral("Gmina \"Ę\""));
         }},
        {"no REGON, street or flat", [](WlasnaFirma& f) {
             // The schema must accept the file although these three values are empty.
             f.RegonFirmy.clear();
             f.UlicaFirmy.clear();
             f.NumerLokaluFirmy.clear();
         }},
    };
    for (const Wariant& w : warianty) {
        for (const Pisarz& p : kPisarze) {
            Ksiega s;
            s.szablony();
            s.miesiac(MiesiacTrudny());
            w.firma(s.stan.wlasna);
            // The snapshot is taken after w.firma() has changed the variables, otherwise that
            // change itself would be reported as the writer's.
            const QStringList przed = ZmienneFirmy(s.stan);
            const WynikJpk wynik = s.wykonaj(p);
            ASSERT_TRUE(wynik.zapisano) << p.nazwa << ' ' << w.opis << ' ' << wynik.komunikaty.join(u'|').toStdString();
            EXPECT_EQ(BledySchemyJpk(wynik.sciezka, p.folderSchemy), QString()) << p.nazwa << ' ' << w.opis;
            EXPECT_EQ(ZmienneFirmy(s.stan), przed) << p.nazwa << ' ' << w.opis;
            const QByteArray bajty = s.folder.czytajBajty(QStringLiteral("FIRMA\\") + p.folderWyjscia + u'\\' + p.plik);
            // Polish letters are expected as numeric references, for example &#322; for ł, so no
            // byte may reach 128. The cast is needed because a plain char may be signed, and such
            // bytes would then compare as negative.
            for (char c : bajty) {
                const auto u = static_cast<unsigned char>(c);
                ASSERT_TRUE(u >= 1 && u < 128) << p.nazwa << " writes ASCII only";
            }
            // Each CR LF pair holds one LF, so equal counts mean that no LF stands without its CR.
            EXPECT_EQ(bajty.count("\r\n"), bajty.count('\n')) << p.nazwa << ": every line ends with CR LF";
            EXPECT_EQ(wynik.komunikaty.last(), QStringLiteral(" WPISANE do %1 XML pod adresem -")
                                                   .arg(p.nazwa == std::string("JPK_EWP") ? QStringLiteral("schemy")
                                                                                          : QStringLiteral("pliku")) +
                                                   wynik.sciezka);
        }
    }
}

// The expected values show where each part comes from: the period is the whole month of the
// working date, while the creation time joins the working date 2023-03-15 with the clock's
// 10:30:00. The region is searched without its opening bracket, so a namespace prefix does not
// matter.
TEST(PisarzeKsiegiJpk, NaglowekOkresuIFirmy) {
    for (const Pisarz& p : kPisarze) {
        Ksiega s;
        s.szablony();
        s.miesiac(MiesiacTrudny());
        ASSERT_TRUE(s.wykonaj(p).zapisano) << p.nazwa;
        const QString plik = s.wynik(p);
        for (const char* fragment : {"<DataOd>2023-03-01</DataOd>", "<DataDo>2023-03-31</DataDo>",
                                     "<DataWytworzeniaJPK>2023-03-15T10:30:00</DataWytworzeniaJPK>",
                                     "<CelZlozenia>1</CelZlozenia>", "<etd:PelnaNazwa>A i B</etd:PelnaNazwa>",
                                     "<etd:NIP>7251002030</etd:NIP>", "<KodUrzedu>1471</KodUrzedu>",
                                     "Wojewodztwo>&#322;&#243;dzkie</"})
            EXPECT_TRUE(plik.contains(QString::fromLatin1(fragment))) << p.nazwa << ": " << fragment;
        EXPECT_FALSE(plik.contains(QStringLiteral("NrLokalu"))) << p.nazwa << ": an empty flat is left out";
        // The name, flat and NIP were adapted for the file, but the state must still hold them as
        // the user typed them.
        EXPECT_EQ(s.stan.wlasna.NazwaFirmy, QStringLiteral("A & B"));
        EXPECT_TRUE(s.stan.wlasna.NumerLokaluFirmy.isEmpty());
        EXPECT_EQ(s.stan.wlasna.NipFirmy, QStringLiteral("725-100-20-30"));
    }
}

TEST(JpkPkpir, WierszeIKontrolaWPliku) {
    Ksiega s;
    s.szablony();
    s.miesiac(MiesiacTrudny());
    ASSERT_TRUE(s.wykonaj(kPisarze[0]).zapisano);
    const QString plik = s.wynik(kPisarze[0]);
    for (const char* fragment :
         {"           <K_7>1200.5</K_7>\r\n", "           <K_9>1200.5</K_9>\r\n", "           <K_13>.4</K_13>\r\n",
          "           <K_14>.4</K_14>\r\n", "<K_17>uwaga &lt;/K_17&gt;", "<K_3>FV &lt;1&gt;/03 i &apos;a&apos;</K_3>",
          "<K_3>brak</K_3>", "<K_2>2023-03-31</K_2>", "      <LiczbaWierszy>3</LiczbaWierszy>\r\n",
          "      <SumaPrzychodow>1351</SumaPrzychodow>\r\n", "  </PKPIRCtrl>\r\n</JPK>\r\n"})
        EXPECT_TRUE(plik.contains(QString::fromLatin1(fragment))) << fragment;
    EXPECT_EQ(plik.count(QStringLiteral("<K_17>")), 1) << "an empty remark is left out";
    EXPECT_TRUE(plik.endsWith(QStringLiteral("</JPK>\r\n")));
}

// Only entries with revenue become rows. Fields 7 and 8 of the third entry are added, 100 + 50.5 =
// 150.5, and the total is 1200.5 + 150.5 = 1351, the same as in the JPK_PKPIR file.
TEST(JpkEwp, WierszeIKontrolaWPliku) {
    Ksiega s;
    s.szablony();
    s.miesiac(MiesiacTrudny());
    ASSERT_TRUE(s.wykonaj(kPisarze[1]).zapisano);
    const QString plik = s.wynik(kPisarze[1]);
    for (const char* fragment : {"           <K_5>150.5</K_5>\r\n", "           <K_10>150.5</K_10>\r\n",
                                 "           <K_5>1200.5</K_5>\r\n", "      <LiczbaWierszy>2</LiczbaWierszy>\r\n",
                                 "      <SumaPrzychodow>1351</SumaPrzychodow>\r\n",
                                 "<K_2>2023-03-31</K_2>\r\n           <K_3>2023-03-31</K_3>"})
        EXPECT_TRUE(plik.contains(QString::fromLatin1(fragment))) << fragment;
    EXPECT_FALSE(plik.contains(QStringLiteral("K_12")));
    // The blank after the element name keeps closing tags out of the count.
    EXPECT_EQ(plik.count(QStringLiteral("<EWPWiersz ")), 2) << "the purchase is no revenue";
    // Of the template only lines 1 to 4 and 6 are copied.
    const QList<QByteArray> szablon = LinieSzablonu(SzablonJpkEwp());
    const QStringList linie = plik.split(QStringLiteral("\r\n"));
    for (int i : {0, 1, 2, 3, 5}) EXPECT_EQ(linie[i], QString::fromLatin1(szablon[i]));
    EXPECT_EQ(linie[4], QStringLiteral("    <Naglowek>"));
}

// The entry has 36 fields and lies before the period set in OkresZmianyUkladu. Its amount and date
// must still come from the right fields.
TEST(JpkEwp, KsiegaWUkladzie36PolCzytanaTakSamo) {
    Ksiega s("07-03-2019");
    s.szablony();
    s.miesiac({WpisTestowy(1, {{2, "07"}, {3, "FV 1"}, {7, "1000"}, {22, "1000"}})}, "ksie1903.dta", 36);
    const WynikJpk wynik = s.wykonaj(kPisarze[1]);
    ASSERT_TRUE(wynik.zapisano) << wynik.komunikaty.join(u'|').toStdString();
    const QString plik = s.folder.czytaj(QStringLiteral("FIRMA\\Jpk_EWP\\JPK_EWP201903.xml"));
    EXPECT_TRUE(plik.contains(QStringLiteral("<K_2>2019-03-07</K_2>")));
    EXPECT_TRUE(plik.contains(QStringLiteral("<K_5>1000</K_5>")));
    EXPECT_TRUE(plik.contains(QStringLiteral("<DataDo>2019-03-31</DataDo>")));
}

// Every case ends without a file, and the table tells the silent refusals from those that show
// exactly one box.
TEST(PisarzeKsiegiJpk, BezPlikuGdyNieMaCoZapisac) {
    struct Przypadek {
        const char* opis;
        std::function<void(Ksiega&)> przygotuj;
        const char* cel;
        QString komunikat;  // a fragment of the last box; empty: no box at all
        bool tylkoEwp = false;  // a firm item only the JPK_EWP schema requires
    };
    // Purchases alone give the JPK_EWP no row. As only one box is allowed, the refusals over the
    // purpose and the firm's data must come before any complaint about missing rows.
    const std::vector<WpisKsiegi> koszty = {WpisTestowy(1, {{2, "05"}, {9, "300"}, {22, "300"}})};
    const Przypadek przypadki[] = {
        {"a month never saved", [](Ksiega&) {}, "1", QStringLiteral(" za 202303")},
        {"an empty month file", [](Ksiega& s) { s.miesiac({}); }, "1", QStringLiteral(" za 202303")},
        {"purpose 3", [&](Ksiega& s) { s.miesiac(koszty); }, "3", QString()},
        {"purpose 7", [&](Ksiega& s) { s.miesiac(koszty); }, "7", QString()},
        {"purpose left empty", [&](Ksiega& s) { s.miesiac(koszty); }, "", QString()},
        {"purpose 2, which the schema does not take", [&](Ksiega& s) { s.miesiac(koszty); }, "2",
         QStringLiteral("tylko cel złożenia 1")},
        {"a firm without a county", [&](Ksiega& s) {
             s.miesiac(koszty);
             s.stan.wlasna.PowiatFirmy.clear();
         }, "1", QStringLiteral("powiat"), true},
        {"a NIP of nine digits", [&](Ksiega& s) {
             s.miesiac(koszty);
             s.stan.wlasna.NipFirmy = QStringLiteral("725-100-20-3");
         }, "1", QStringLiteral("NIP")},
        {"a REGON of eight digits", [&](Ksiega& s) {
             s.miesiac(koszty);
             s.stan.wlasna.RegonFirmy = QStringLiteral("12345678");
         }, "1", QStringLiteral("REGON firmy 12345678")},
        {"a month file cut inside an entry", [](Ksiega& s) {
             // The line ends after four fields, far short of the 44 of an entry, and the box has
             // to name the file and the entry where reading stopped.
             s.folder.zapisz(QStringLiteral("FIRMA\\ksiega\\ksie2303.dta"), QStringLiteral("1,\"05\",\"FV 1\",\"Nowak\"\n"));
         }, "1", QStringLiteral("ksie2303.dta nie czyta się w całości od pozycji 1")},
        {"an amount that is no number", [](Ksiega& s) {
             s.miesiac({WpisTestowy(1, {{2, "05"}, {7, "12zł"}, {22, "12"}})});
         }, "1", QStringLiteral(" Błąd nr 13 w linii 6")},
        {"no template", [](Ksiega& s) {
             // This entry has revenue, so both writers have a row to write and the missing
             // template is the only obstacle.
             s.miesiac({WpisTestowy(1, {{2, "05"}, {7, "12"}, {22, "12"}})});
             QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/SchemyJPK")).removeRecursively();
         }, "1", QStringLiteral("Musisz do katalogu SchemyJPK wkopiowac odpowiednia scheme z https://")},
    };
    for (const Pisarz& p : kPisarze) {
        for (const auto& c : przypadki) {
            // The JPK_PKPIR writer accepts a firm without a county, as FirmaBezPowiatuIUlicy
            // shows.
            if (c.tylkoEwp && p.nazwa != std::string("JPK_EWP")) continue;
            Ksiega s;
            s.szablony();
            c.przygotuj(s);
            // Taken after the preparation, which itself writes and deletes files. The later
            // comparison therefore also catches a temporary file left behind.
            const auto pliki = s.folder.pliki();
            const WynikJpk wynik = s.wykonaj(p, c.cel);
            const std::string opis = std::string(p.nazwa) + ": " + c.opis;
            EXPECT_FALSE(wynik.zapisano) << opis;
            EXPECT_TRUE(wynik.sciezka.isEmpty()) << opis;
            EXPECT_EQ(s.folder.pliki(), pliki) << opis << ": nothing written";
            if (c.komunikat.isEmpty()) {
                EXPECT_TRUE(wynik.komunikaty.isEmpty()) << opis;
            } else {
                ASSERT_EQ(wynik.komunikaty.size(), 1) << opis;
                EXPECT_TRUE(wynik.komunikaty[0].contains(c.komunikat)) << opis << ": " << wynik.komunikaty[0].toStdString();
            }
        }
    }
}

TEST(PisarzeKsiegiJpk, PustyMiesiacMowiDlaczego) {
    // Purchases only: no row for either file.
    for (const Pisarz& p : kPisarze) {
        Ksiega s;
        s.szablony();
        s.miesiac(p.nazwa == std::string("JPK_EWP") ? std::vector<WpisKsiegi>{WpisTestowy(1, {{7, "50"}})}
                                                    : std::vector<WpisKsiegi>{});
        const WynikJpk wynik = s.wykonaj(p);
        ASSERT_EQ(wynik.komunikaty.size(), 1);
        EXPECT_TRUE(wynik.komunikaty[0].endsWith(QStringLiteral(" - plik ") + QString::fromLatin1(p.nazwa) +
                                                  QStringLiteral(" nie został zapisany.")))
            << wynik.komunikaty[0].toStdString();
        // The purpose question is recorded too, so the box is the last record. Its icon is the
        // informational one, because a month without rows is not an error.
        EXPECT_EQ(s.dialogi.zapis().back().ikona, Ikona::Informacja);
    }
}

// The first run creates the folder and the old file, and the second, with a different month, fails
// at the hook. Unlike ZapiszPlikJpk, the writer does not let the exception out: it turns it into
// one box and a result without a file.
TEST(PisarzeKsiegiJpk, NieudanaZamianaZostawiaStaryPlik) {
    for (const Pisarz& p : kPisarze) {
        Ksiega s;
        s.szablony();
        s.miesiac(MiesiacTrudny());
        QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/") + p.folderWyjscia).removeRecursively();
        const WynikJpk pierwszy = s.wykonaj(p);
        ASSERT_TRUE(pierwszy.zapisano) << p.nazwa << ": a missing output folder is made and the file written";
        QFile plik(pierwszy.sciezka);
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << p.nazwa;
        const QByteArray stary = plik.readAll();
        // Closed before the second run, as an open handle can block a replacement on Windows.
        plik.close();
        ASSERT_FALSE(stary.isEmpty());
        s.miesiac({WpisTestowy(1, {{2, "05"}, {7, "99"}, {22, "99"}})});
        const WynikJpk wynik = s.wykonaj(p, "1", [](const Sciezka&) {
            throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
        });
        EXPECT_FALSE(wynik.zapisano) << p.nazwa;
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
        EXPECT_EQ(plik.readAll(), stary) << p.nazwa;
        // Hidden files are listed as well, so a leftover under a hidden name would show up.
        EXPECT_EQ(QFileInfo(pierwszy.sciezka).dir().entryList(QDir::Files | QDir::Hidden), QStringList{p.plik})
            << p.nazwa << ": no temporary file left";
        ASSERT_EQ(wynik.komunikaty.size(), 1) << p.nazwa;
        EXPECT_EQ(wynik.komunikaty[0], QStringLiteral(" Błąd nr 75 w linii 9")) << p.nazwa;
    }
}

TEST(JpkPkpir, FirmaBezPowiatuIUlicy) {
    POMIN_BEZ_SCHEM_JPK();
    Ksiega s;
    s.szablony();
    s.miesiac(MiesiacTrudny());
    s.stan.wlasna.PowiatFirmy.clear();
    // A street of blanks only must count as empty, so its element is left out just like that of
    // the cleared county.
    s.stan.wlasna.UlicaFirmy = QStringLiteral("  ");
    const WynikJpk wynik = s.wykonaj(kPisarze[0]);
    ASSERT_TRUE(wynik.zapisano) << "the address of this schema needs only the town";
    const QString plik = s.wynik(kPisarze[0]);
    EXPECT_FALSE(plik.contains(QStringLiteral("Powiat")));
    EXPECT_FALSE(plik.contains(QStringLiteral("Ulica")));
    EXPECT_EQ(BledySchemyJpk(wynik.sciezka, kPisarze[0].folderSchemy), QString());
}

}  // namespace
