// The charts of accounts of the financial ledger: their files, the chart editor and the register window.
#include "core/ledger/otwarcie_fk.h"
#include "core/ledger/przeglad_planu_kont.h"
#include "core/ledger/wybor_planu_kont.h"
#include "core/documents/plan_kont.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The separators are backslashes, as the production paths use them. The tests read and write the
// register through this one constant, so the expected contents refer to a single file.
const QString kZbior = QStringLiteral("FIRMA\\FK\\ZbiorPlanow.txt");

// Turns a chart's short name into its path, so "PlanW" gives FIRMA\FK\PlanW.txt. The name goes in
// unchecked; the refusal of bad names is tested on PlikPlanuKont instead.
QString Plik(const char* skrot) { return QStringLiteral("FIRMA\\FK\\") + QString::fromUtf8(skrot) + QStringLiteral(".txt"); }

// A chart line as the writers write it: amounts "0,00", item 17 "01-01-2024".
QString Konto(int nr, const QString& numer, const QString& nazwa, const QString& onOff = QStringLiteral("On")) {
    // The group is the first character of the account number: Konto(1, "100", "Kasa") starts
    // 1,"1","100","1","Kasa". The name is inserted without escaping, so a name passed here must
    // not contain a quotation mark.
    QString l = QString::number(nr) + QStringLiteral(",\"") + numer.left(1) + QStringLiteral("\",\"") + numer +
                QStringLiteral("\",\"1\",\"") + nazwa + QStringLiteral("\",\"Syntetyczne\",\"Jednostronne\"");
    // Seven items come before the loop, so the eight amounts are items 8 to 15, On/Off is item 16
    // and the date item 17. With the three empty items the line has the 20 a chart line needs.
    // Counted from zero, On/Off is kolumny[15], the index used by the tests below.
    for (int i = 0; i < 8; ++i) l += QStringLiteral(",\"0,00\"");
    return l + QStringLiteral(",\"") + onOff + QStringLiteral("\",\"01-01-2024\",\"\",\"\",\"\"\n");
}

// A register line of the six kinds, active or not.
QString LiniaZbioru(int k, bool aktywna, const QString& skrot = {}) {
    // k counts from 1 while the table counts from 0. A k of 0 would wrap round to a huge index, so
    // callers must stay within 1 to 6.
    const RodzajPlanuKont& r = RodzajePlanowKont[static_cast<std::size_t>(k) - 1];
    // The eight items in file order are number, short name, date, person, an empty one, active
    // flag, full name and another empty one. The register window lists them in a different order,
    // so its column indices don't match these positions. A non-empty skrot replaces only the short
    // name; the full name still comes from the table.
    return QString::number(k) + QStringLiteral(",\"") + (skrot.isEmpty() ? r.skrot.toString() : skrot) +
           QStringLiteral("\",\"01-01-2024\",\"Nowak\",\"\",\"") + (aktywna ? u'1' : u'0') + QStringLiteral("\",\"") +
           r.nazwa.toString() + QStringLiteral("\",\"\"\n");
}

// Firm FIRMA on 05-03-2024 with its FK folder and nothing in it.
struct Plany : SrodowiskoTestowe {
    Plany() : SrodowiskoTestowe({.dataListy = "05-03-2024"}) {
        // This surname comes back as the fourth item of each line in the default register, which
        // is how DomyslnyZbiorIWzorzec tells generated lines from those of LiniaZbioru, which say
        // Nowak.
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalski");
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        // mkpath also creates the missing FIRMA level. The folder has to be made here because
        // several tests open a window without writing any file first.
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/FK"));
    }
    // The register with `aktywny` the active kind (0: none).
    void zbior(int aktywny) {
        QString t;
        // k starts at 1, so an aktywny of 0 matches no line and all six get "0". With 3 only the
        // PlanS line gets "1".
        for (int k = 1; k <= 6; ++k) t += LiniaZbioru(k, k == aktywny);
        folder.zapisz(kZbior, t);
    }
    // PlanW active with the accounts "100", "020", "010".
    void trzyKonta() {
        zbior(6);
        // The accounts stand in descending order on purpose: sorting by number reverses them, so a
        // test can tell the grid's order from the file's.
        folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa") + Konto(2, "020", "Wartości") + Konto(3, "010", "Środki"));
    }
    // Opens the editor on whatever the test has prepared, so files, date and state must be set
    // before the call. Messages shown during opening stay recorded in dialogi; tests that count
    // later ones call wyczysc first.
    PrzegladPlanuKont otworz() {
        PrzegladPlanuKont p;
        OtworzPrzegladPlanuKont(p, stan, dialogi);
        return p;
    }
    // Reads the chart from disk, not from the grid, and gives "line number:account", for example
    // "2:020". Having the line number in the text makes a missed renumbering show up as a
    // difference.
    QStringList numery(const char* skrot) const {
        QStringList n;
        for (const KontoPlanu& k : CzytajPlanKont(folder.czytajBajty(Plik(skrot))).rekordy)
            n << k.NrKol.tekst() + u':' + k.Numer.tekst();
        return n;
    }
};

// The grid's counterpart of Plany::numery: account numbers in the order shown, without line
// numbers. Comparing the two tells a change made only on screen from one that was saved.
QStringList Numery(const PrzegladPlanuKont& p) {
    QStringList n;
    for (const WierszPlanuKont& w : p.wiersze) n << w.kolumny[2];
    return n;
}

// Passed as the last argument of a save or delete to make the rewrite fail. It throws an access
// error carrying the temporary file's path, so the tests can check that the number, the text and
// the file name all reach the user.
const PunktPrzepisania kAwaria = [](const Sciezka& tymczasowy) {
    throw Blad(NumerBledu::BladDostepu, QStringLiteral("Dysk pełny"), tymczasowy.pelna());
};
}  // namespace

// ---- the files

TEST(PlikiPlanuKont, DomyslnyZbiorIWzorzec) {
    // An empty FK folder gets the default register and the template in PlanW; the working date is a past month's.
    Plany t;
    // The date is changed after the fixture is built but before opening, because opening is what
    // writes the default files. It then appears in each register line and each template line.
    t.stan.data.DataListy = QStringLiteral("10-01-2024");
    t.otworz();
    EXPECT_EQ(t.folder.czytaj(kZbior), "1,\"PlanF\",\"10-01-2024\",\"Kowalski\",\"\",\"0\",\"Firma \",\"\"\r\n"
                                        "2,\"PlanMF\",\"10-01-2024\",\"Kowalski\",\"\",\"0\",\"Mała firma\",\"\"\r\n"
                                        "3,\"PlanS\",\"10-01-2024\",\"Kowalski\",\"\",\"0\",\"Spółdzielczość\",\"\"\r\n"
                                        "4,\"PlanSTOW\",\"10-01-2024\",\"Kowalski\",\"\",\"0\",\"STOW\",\"\"\r\n"
                                        "5,\"PlanK\",\"10-01-2024\",\"Kowalski\",\"\",\"0\",\"Koło łowieckie\",\"\"\r\n"
                                        "6,\"PlanW\",\"10-01-2024\",\"Kowalski\",\"\",\"1\",\"Własne\",\"\"\r\n");
    // The text ends with a line break, so a plain split would leave an empty last piece and give
    // 20 parts instead of 19.
    const QStringList linie = t.folder.czytaj(Plik("PlanW")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // An ASSERT rather than an EXPECT, since the fixed indices below would run past the end of a
    // shorter list.
    ASSERT_EQ(linie.size(), 19);
    EXPECT_EQ(linie[0], "1,\"0\",\"010\",\"1\",\"Środki trwałe\",\"Syntetyczne\",\"Jednostronne\",\"0,00\",\"0,00\",\"0,00\","
                        "\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"On\",\"10-01-2024\",\"\",\"\",\"\"");
    EXPECT_TRUE(linie[11].startsWith("12,\"4\",\"400\",\"1\",\"Koszty Ogółem\","));
    EXPECT_TRUE(linie[12].startsWith("13,\"4\",\"400\",\"1\",\"Pozostałe koszty\","));
    EXPECT_TRUE(linie[15].startsWith("16,\"7\",\"702\",\"1\",\"Sprzedaz usług\","));
    EXPECT_TRUE(linie[18].startsWith("19,\"8\",\"860\",\"1\",\"Wynik finansowy\","));
    for (const QString& l : linie) EXPECT_TRUE(l.endsWith(",\"On\",\"10-01-2024\",\"\",\"\",\"\"")) << l.toStdString();
}

TEST(PlikiPlanuKont, OdczytLiniiIZbioru) {
    // A chart line is 20 items whatever its line breaks (each standing for a comma); a last line too short stops the reading there.
    const auto podzielona = CzytajPlanKont(QByteArray("1,\"0\",\"010\"\r\n\"1\",\"Kasa\",\"S\",\"J\",\"0,00\",\"0,00\"\n"
                                                      "\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"On\"\r\n"
                                                      "\"01-01-2024\",\"\",\"\",\"\"\r\n2,\"1\",\"100\""));
    // The pieces hold 3, 6, 7 and 4 items, which make exactly one line of 20. The remaining three
    // items can't fill a second line, so a single record comes out.
    ASSERT_EQ(podzielona.rekordy.size(), 1u);
    EXPECT_EQ(podzielona.rekordy[0].Nazwa.tekst(), "Kasa");
    EXPECT_EQ(podzielona.rekordy[0].OnOff.tekst(), "On");
    // The number of the unfinished record counts from 1: record 1 was complete and the reading
    // broke off in record 2.
    EXPECT_EQ(podzielona.rekordPrzerwania, 2);
    // Only the names that stay inside the FK folder make files.
    EXPECT_EQ(PlikPlanuKont(QStringLiteral("/f"), QStringLiteral("PlanW")).tymczasowy, "PlanWT.txt");
    // The temporary name is the file's own name with a T before the extension. Later tests look
    // for ZbiorPlanowT.txt and PlanWT.txt to see whether a rewrite cleaned up after itself.
    EXPECT_EQ(PlikZbioruPlanow(QStringLiteral("/f")).tymczasowy, "ZbiorPlanowT.txt");
    // Covers climbing out with either kind of slash, the bare parent folder, an empty name and a
    // separator inside the name. Each must throw before a path is built.
    for (const char* zla : {"..\\x", "../x", "..", "", "a\\b"})
        EXPECT_THROW(PlikPlanuKont(QStringLiteral("/f"), QString::fromUtf8(zla)), Blad) << zla;
}

// A register naming a chart outside the FK folder is told, and the name makes no file.
TEST(PlikiPlanuKont, ZbiorZNazwaSpozaFolderu) {
    Plany t;
    t.folder.zapisz(kZbior, LiniaZbioru(1, true, QStringLiteral("..\\x")) + LiniaZbioru(6, false));
    // The list of files is taken before opening and compared afterwards, which shows that neither
    // a chart nor a temporary file was created under any name.
    const auto przed = t.folder.pliki();
    const PrzegladPlanuKont p = t.otworz();
    EXPECT_TRUE(p.wiersze.empty());
    EXPECT_FALSE(p.plik.has_value());
    // Two messages come in a fixed order: first the refused name, then the notice that no chart is
    // selected, the same one an all-inactive register gives.
    ASSERT_EQ(t.dialogi.komunikaty().size(), 2);
    EXPECT_TRUE(t.dialogi.komunikaty()[0].startsWith("Bład 52 w linii 11")) << t.dialogi.komunikaty()[0].toStdString();
    EXPECT_TRUE(t.dialogi.komunikaty()[0].contains("..\\x"));
    EXPECT_EQ(t.dialogi.komunikaty()[1], " Błąd - nie wybrano aktualnego planu kont");
    EXPECT_EQ(t.folder.pliki(), przed);
    EXPECT_TRUE(t.stan.planKont.SkrotPlanuKont.isEmpty());
}

// ---- the editor's opening

TEST(PrzegladPlanuKont, Otwarcie) {
    // Each row is one state of the folder with what the editor must show for it. przygotuj runs
    // before opening and sprawdz after the common checks; sprawdz may be null when a row needs
    // nothing more.
    const struct {
        const char* opis;
        std::function<void(Plany&)> przygotuj;
        QStringList numery;
        const char* label2;
        const char* komunikat;  // the one message shown; "" none
        std::function<void(Plany&, const PrzegladPlanuKont&)> sprawdz;
    } przypadki[] = {
        {"an empty FK folder",
         [](Plany&) {},
         {"010", "020", "030", "070", "080", "100", "130", "200", "201", "202", "300", "400", "400", "700", "701", "702",
          "800", "845", "860"},
         "Wg. wzoru PlanW Własne",
         "",
         [](Plany& t, const PrzegladPlanuKont& p) {
             EXPECT_EQ(t.stan.planKont.SkrotPlanuKont, "PlanW");
             // The account list keeps duplicates, so the template's two 400 entries both appear.
             EXPECT_EQ(p.listaNrKonta.count(QStringLiteral("400")), 2);
             // The number offered for the next account is one past the last: 19 accounts give 20.
             EXPECT_EQ(p.lbNrKol, "20");
         }},
        {"PlanS active with its file",
         [](Plany& t) {
             t.zbior(3);
             t.folder.zapisz(Plik("PlanS"), Konto(1, "100", "Kasa"));
         },
         {"100"},
         "Wg. wzoru PlanS Spółdzielczość",
         "",
         [](Plany& t, const PrzegladPlanuKont&) {
             // Opening only reads an existing chart: the content is still the one line written
             // above, its break stored as CR LF.
             EXPECT_EQ(t.folder.czytaj(Plik("PlanS")), Konto(1, "100", "Kasa").replace("\n", "\r\n"));
             // Only the active chart matters. PlanS is active, so the absence of PlanW doesn't
             // cause a template to be written.
             EXPECT_FALSE(t.folder.plik(Plik("PlanW")).istniejePlik());
         }},
        {"an empty chart file",
         [](Plany& t) {
             t.zbior(6);
             // The file exists but is empty, which differs from a missing one: it counts as a
             // chart with no accounts and isn't filled from the template.
             t.folder.zapisz(Plik("PlanW"), QString());
         },
         {},
         "Wg. wzoru PlanW Własne",
         "",
         [](Plany& t, const PrzegladPlanuKont&) { EXPECT_TRUE(t.folder.czytajBajty(Plik("PlanW")).isEmpty()); }},
        {"off shows red, On not",
         [](Plany& t) {
             t.zbior(6);
             // The lower-case "off" marks the row as switched off too, so the comparison ignores
             // letter case.
             t.folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa", "off") + Konto(2, "130", "Bank", "On"));
         },
         {"100", "130"},
         "Wg. wzoru PlanW Własne",
         "",
         [](Plany&, const PrzegladPlanuKont& p) {
             EXPECT_TRUE(p.wiersze[0].wylaczony);
             EXPECT_FALSE(p.wiersze[1].wylaczony);
         }},
        {"two active lines: the first",
         [](Plany& t) {
             // The two charts hold different accounts, 201 and 202, so the listed number shows
             // which active line was taken.
             t.folder.zapisz(kZbior, LiniaZbioru(2, true) + LiniaZbioru(5, true));
             t.folder.zapisz(Plik("PlanMF"), Konto(1, "201", "Odbiorcy"));
             t.folder.zapisz(Plik("PlanK"), Konto(1, "202", "Dostawcy"));
         },
         {"201"},
         "Wg. wzoru PlanMF Mała firma",
         "",
         nullptr},
        {"no active line",
         [](Plany& t) { t.zbior(0); },
         {},
         "",
         " Błąd - nie wybrano aktualnego planu kont",
         [](Plany& t, const PrzegladPlanuKont& p) {
             // With no active line the editor doesn't know which chart to fill, so no template is
             // written.
             EXPECT_EQ(t.folder.pliki().size(), 1u);  // the register only
             EXPECT_FALSE(p.plik.has_value());
             EXPECT_EQ(t.dialogi.zapis()[0].tytul, "wybierz Plan kont !");
         }},
        {"an Off line numbered 40 in a chart of 3",
         [](Plany& t) {
             t.zbior(6);
             // The third line calls itself 40. The red mark has to follow the row's position in
             // the grid; used as a row index, 40 would point outside a grid of three rows.
             t.folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa") + Konto(2, "130", "Bank") + Konto(40, "200", "R", "Off"));
         },
         {"100", "130", "200"},
         "Wg. wzoru PlanW Własne",
         "",
         [](Plany&, const PrzegladPlanuKont& p) {
             EXPECT_EQ((std::vector<bool>{p.wiersze[0].wylaczony, p.wiersze[1].wylaczony, p.wiersze[2].wylaczony}),
                       (std::vector<bool>{false, false, true}));
         }},
        {"a last line cut short",
         [](Plany& t) {
             t.zbior(6);
             // The second line has three of its 20 items. The complete first line is still listed,
             // and plikCaly turns false, the state in which UrwanyPlanNieJestZapisywany expects
             // each write to be refused.
             t.folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa") + QStringLiteral("2,\"1\",\"130\""));
         },
         {"100"},
         "Wg. wzoru PlanW Własne",
         "Bład 62 w linii 20",
         [](Plany&, const PrzegladPlanuKont& p) { EXPECT_FALSE(p.plikCaly); }},
    };
    for (const auto& c : przypadki) {
        // A new fixture for each row gives it its own folder, state and message record, so rows
        // can't influence one another.
        Plany t;
        c.przygotuj(t);
        const PrzegladPlanuKont p = t.otworz();
        EXPECT_EQ(Numery(p), c.numery) << c.opis;
        EXPECT_EQ(p.Label2, QString::fromUtf8(c.label2)) << c.opis;
        const QStringList k = t.dialogi.komunikaty();
        // An empty expected text means silence is required. Otherwise exactly one message must
        // appear, and only its beginning is compared.
        if (*c.komunikat) {
            ASSERT_EQ(k.size(), 1) << c.opis;
            EXPECT_TRUE(k[0].startsWith(QString::fromUtf8(c.komunikat))) << c.opis << ": " << k[0].toStdString();
        } else {
            EXPECT_TRUE(k.isEmpty()) << c.opis << ": " << k.join(u'|').toStdString();
        }
        EXPECT_EQ(p.caption, "Przegląd planu kont FK dla firmy FIRMA") << c.opis;
        EXPECT_EQ(p.txtRok, "2024") << c.opis;
        EXPECT_FALSE(p.Frame3) << c.opis;
        if (c.sprawdz) c.sprawdz(t, p);
    }
}

// ---- the editor's operations

TEST(PrzegladPlanuKont, AktywnoscKonta) {
    const struct {
        const char* opis;
        // An empty optional stands for cancelling the prompt, which isn't the same as typing
        // something. Both cancel and a typed "0" must leave the cell as it was, while other text
        // is taken over unchecked.
        std::optional<QString> odpowiedz;
        const char* wynik;
    } przypadki[] = {{"Off confirmed", QStringLiteral("Off"), "Off"},
                     {"0", QStringLiteral("0"), "On"},
                     {"cancel", std::nullopt, "On"},
                     {"any text", QStringLiteral("abc"), "abc"}};
    for (const auto& c : przypadki) {
        Plany t;
        t.trzyKonta();
        PrzegladPlanuKont p = t.otworz();
        // The answer has to be queued before the click, because the prompt is answered inside
        // KliknieciePlanuKont.
        if (c.odpowiedz) t.dialogi.wpisz(*c.odpowiedz);
        else t.dialogi.anuluj();
        // Rows count from 1 and columns from 0: row 2 is wiersze[1], and column 15 is its On/Off
        // cell.
        KliknieciePlanuKont(p, 2, 15, t.dialogi);
        ASSERT_EQ(t.dialogi.zapis().size(), 1u) << c.opis;
        const ZapisKomunikatu& z = t.dialogi.zapis()[0];
        EXPECT_EQ(z.tekst, "Aktywność konta 020 aktualnie= On\nPozycja 2.zamiana na \n") << c.opis;
        EXPECT_EQ(z.tytul, "Aktywność konta ! pozycja 2") << c.opis;
        EXPECT_EQ(z.domyslny, "Off") << c.opis;
        EXPECT_EQ(p.wiersze[1].kolumny[15], QString::fromUtf8(c.wynik)) << c.opis;
        EXPECT_EQ(p.WierszKonta, 2) << c.opis;
        EXPECT_EQ(t.numery("PlanW"), (QStringList{"1:100", "2:020", "3:010"})) << c.opis;  // the file as it was
    }
    // "Off" proposes "On"; another text proposes nothing; a click elsewhere only chooses the row.
    Plany t;
    t.trzyKonta();
    PrzegladPlanuKont p = t.otworz();
    // The cells are set directly in the grid while the file still says On, so the proposals
    // checked below must come from the grid's own text.
    p.wiersze[0].kolumny[15] = QStringLiteral("Off");
    p.wiersze[1].kolumny[15] = QStringLiteral("x");
    KliknieciePlanuKont(p, 1, 15, t.dialogi);
    KliknieciePlanuKont(p, 2, 15, t.dialogi);
    KliknieciePlanuKont(p, 3, 4, t.dialogi);
    // Three clicks but two prompts: the click in column 4 only moved WierszKonta to 3.
    ASSERT_EQ(t.dialogi.zapis().size(), 2u);
    EXPECT_EQ(t.dialogi.zapis()[0].domyslny, "On");
    EXPECT_EQ(t.dialogi.zapis()[1].domyslny, "");
    EXPECT_EQ(p.WierszKonta, 3);
}

TEST(PrzegladPlanuKont, DopisanieKonta) {
    Plany t;
    PrzegladPlanuKont p = t.otworz();
    ASSERT_EQ(p.wiersze.size(), 19u);
    OtworzPanelNowegoKonta(p);
    // The panel serves two tasks, and only the button of the current one is available.
    // EdytujKontoPlanu opens it the other way round.
    EXPECT_TRUE(p.Frame3 && p.cmdDopiszKonto && !p.cmdZmien);
    p.txtGrupa = QStringLiteral("5");
    p.cmbNrKonta = QStringLiteral("501");
    p.cmbNazwa = QStringLiteral("Koszty \"działalności\"");
    p.cmbAktywnosc = QStringLiteral("Off");
    // The date moves on after opening, so the new line must take the working date at the moment of
    // the append, not the one the editor started with.
    t.stan.data.DataListy = QStringLiteral("07-03-2024");
    ASSERT_TRUE(DopiszKontoPlanu(p, t.stan, t.dialogi));
    const QStringList linie = t.folder.czytaj(Plik("PlanW")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 20);
    // Quotation marks delimit the items, so a quote typed in the name is stored as two
    // apostrophes. The account also gets number 20, one past the 19 of the template.
    EXPECT_EQ(linie[19], "20,\"5\",\"501\",\"1\",\"Koszty ''działalności''\",\"Analityczne\",\"Jednostronne\",\"0,00\",\"0,00\","
                         "\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"Off\",\"07-03-2024\",\"\",\"\",\"\"");
    EXPECT_EQ(p.wiersze.size(), 20u);
    // The grid scrolls to the new account, counted from 1, so the user sees it even though it
    // lands at the bottom.
    EXPECT_EQ(p.gornyWiersz, 20);
    EXPECT_FALSE(p.Frame3);
    EXPECT_TRUE(p.wiersze[19].wylaczony);
    EXPECT_TRUE(t.dialogi.komunikaty().isEmpty());
}

TEST(PrzegladPlanuKont, UsuniecieKonta) {
    // Row 5 of 19: 18 lines numbered 1 to 18, the former line 6 now 5.
    {
        Plany t;
        PrzegladPlanuKont p = t.otworz();
        // Row 5 of the template is account 080. The click is what chooses it; UsunKontoPlanu works
        // on the row left in WierszKonta.
        KliknieciePlanuKont(p, 5, 2, t.dialogi);
        ASSERT_TRUE(UsunKontoPlanu(p, t.stan, t.dialogi));
        const QStringList n = t.numery("PlanW");
        ASSERT_EQ(n.size(), 18);
        EXPECT_EQ(n[4], "5:100");
        EXPECT_EQ(n[17], "18:860");
        EXPECT_FALSE(n.contains("5:080"));
        EXPECT_EQ(p.wiersze.size(), 18u);
        // The chosen row number stays at 5 after the relisting and now stands on account 100, so a
        // second delete without a new click would aim at that account.
        EXPECT_EQ(p.WierszKonta, 5);
        EXPECT_EQ(t.dialogi.komunikaty(), QStringList{"Wpis usunięto"});
        EXPECT_EQ(t.dialogi.zapis()[0].tytul, "Usuwanie wpisu");
    }
    // No row chosen: nothing written, the user told nothing is chosen.
    {
        Plany t;
        t.trzyKonta();
        PrzegladPlanuKont p = t.otworz();
        const QByteArray przed = t.folder.czytajBajty(Plik("PlanW"));
        EXPECT_FALSE(UsunKontoPlanu(p, t.stan, t.dialogi));
        EXPECT_EQ(t.folder.czytajBajty(Plik("PlanW")), przed);
        EXPECT_EQ(t.dialogi.komunikaty(), QStringList{"Nie wybrano konta w siatce !"});
    }
    // After an unsaved sort the account shown goes; the drop of the sort is asked first, No does nothing.
    for (const Odpowiedz odp : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        Plany t;
        t.trzyKonta();
        PrzegladPlanuKont p = t.otworz();
        SortujKontaPlanu(p, 1, 1, t.dialogi);
        EXPECT_EQ(Numery(p), (QStringList{"010", "020", "100"}));
        // Sorting moves whole rows together with their file numbers: 010 is shown first but still
        // carries 3. That number ties a sorted row to its line in the file.
        EXPECT_EQ(p.wiersze[0].kolumny[0], "3");
        KliknieciePlanuKont(p, 1, 2, t.dialogi);
        // Clearing the record makes the question about the unsaved sort entry 0 in the check
        // below.
        t.dialogi.wyczysc();
        t.dialogi.odpowiedz(odp);
        const bool usunieto = UsunKontoPlanu(p, t.stan, t.dialogi);
        EXPECT_EQ(t.dialogi.zapis()[0].przyciski, Przyciski::TakNie);
        if (odp == Odpowiedz::Nie) {
            EXPECT_FALSE(usunieto);
            EXPECT_EQ(t.numery("PlanW"), (QStringList{"1:100", "2:020", "3:010"}));
            EXPECT_EQ(Numery(p), (QStringList{"010", "020", "100"}));
        } else {
            EXPECT_TRUE(usunieto);
            EXPECT_EQ(t.numery("PlanW"), (QStringList{"1:100", "2:020"}));
        }
    }
}

TEST(PrzegladPlanuKont, ZmianaWSiatcePotemDopisanie) {
    Plany t;
    t.trzyKonta();
    PrzegladPlanuKont p = t.otworz();
    KliknieciePlanuKont(p, 2, 1, t.dialogi);
    // The panel is filled from the row chosen by the click, here account 020 with its number 2.
    EdytujKontoPlanu(p, t.dialogi);
    EXPECT_TRUE(p.Frame3 && !p.cmdDopiszKonto && p.cmdZmien);
    EXPECT_EQ(p.cmbNrKonta, "020");
    EXPECT_EQ(p.lbNrKol, "2");
    p.cmbNazwa = QStringLiteral("Wartości niematerialne");
    // Copies the panel back into the grid row and closes the panel. The file isn't touched, so
    // from here on the editor holds an unsaved change.
    ZmienKontoWSiatce(p);
    EXPECT_FALSE(p.Frame3);
    EXPECT_EQ(p.wiersze[1].kolumny[4], "Wartości niematerialne");
    // The append asks first; No keeps the change and writes nothing.
    t.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DopiszKontoPlanu(p, t.stan, t.dialogi));
    EXPECT_EQ(p.wiersze[1].kolumny[4], "Wartości niematerialne");
    EXPECT_EQ(t.numery("PlanW").size(), 3);
    ASSERT_EQ(t.dialogi.komunikaty().size(), 1);
    EXPECT_EQ(t.dialogi.zapis()[0].przyciski, Przyciski::TakNie);
    // Yes drops it: the file is listed again with the new account.
    t.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(DopiszKontoPlanu(p, t.stan, t.dialogi));
    // The append lists the file again, and the file still holds the old name, so the grid edit
    // disappears while the fourth account arrives.
    EXPECT_EQ(p.wiersze[1].kolumny[4], "Wartości");
    EXPECT_EQ(p.wiersze.size(), 4u);
}

TEST(PrzegladPlanuKont, ZapisSiatki) {
    Plany t;
    t.trzyKonta();
    // Replaces the file from trzyKonta so that account 020 has a date of its own. After sorting
    // and saving, that date must still stand beside 020.
    t.folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa") + Konto(2, "020", "Wartości").replace("01-01-2024", "02-02-2023") +
                                       Konto(3, "010", "Środki"));
    PrzegladPlanuKont p = t.otworz();
    SortujKontaPlanu(p, 1, 1, t.dialogi);
    // Row 3 after the sort is account 100. The answer is queued within the argument itself, so it
    // is there before the prompt appears.
    KliknieciePlanuKont(p, 3, 15, t.dialogi.wpisz(QStringLiteral("Off")));
    t.dialogi.wyczysc();
    ASSERT_TRUE(ZapiszPlanZSiatki(p, t.stan, t.dialogi));
    // The save follows the grid: lines take the sorted order and are numbered again from 1. Each
    // amount read as "0,00" is written as "0", and each account keeps its own date.
    EXPECT_EQ(t.folder.czytaj(Plik("PlanW")),
              "1,\"0\",\"010\",\"1\",\"Środki\",\"Syntetyczne\",\"Jednostronne\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
              "\"On\",\"01-01-2024\",\"\",\"\",\"\"\r\n"
              "2,\"0\",\"020\",\"1\",\"Wartości\",\"Syntetyczne\",\"Jednostronne\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
              "\"On\",\"02-02-2023\",\"\",\"\",\"\"\r\n"
              "3,\"1\",\"100\",\"1\",\"Kasa\",\"Syntetyczne\",\"Jednostronne\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
              "\"Off\",\"01-01-2024\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(t.dialogi.komunikaty(), QStringList{"Zmiany zapisane"});
    EXPECT_TRUE(p.wiersze[2].wylaczony);  // red after the relisting
    EXPECT_EQ(p.wiersze[0].kolumny[0], "1");
    // The temporary file must be gone after a successful save, leaving only the chart itself.
    EXPECT_FALSE(t.folder.plik("FIRMA\\FK\\PlanWT.txt").istniejePlik());
}

// A failure of the save or of the delete leaves the chart byte for byte, names itself, keeps the grid and says
// nothing of success.
TEST(PrzegladPlanuKont, AwariaZapisuIUsuniecia) {
    // The same failure is tried on both operations: true stands for the save, false for the
    // delete.
    for (const bool zapis : {true, false}) {
        Plany t;
        t.trzyKonta();
        PrzegladPlanuKont p = t.otworz();
        const QByteArray przed = t.folder.czytajBajty(Plik("PlanW"));
        // The sort leaves an unsaved order behind. That makes the delete ask first, hence the
        // queued Yes in its branch, and gives the grid an order that a needless relisting would
        // visibly undo.
        SortujKontaPlanu(p, 1, 1, t.dialogi);
        KliknieciePlanuKont(p, 1, 2, t.dialogi);
        t.dialogi.wyczysc();
        const bool udane = zapis ? ZapiszPlanZSiatki(p, t.stan, t.dialogi, kAwaria)
                                 : UsunKontoPlanu(p, t.stan, t.dialogi.odpowiedz(Odpowiedz::Tak), kAwaria);
        EXPECT_FALSE(udane) << zapis;
        EXPECT_EQ(t.folder.czytajBajty(Plik("PlanW")), przed) << zapis;
        EXPECT_EQ(Numery(p), (QStringList{"010", "020", "100"})) << zapis;
        // The delete shows its question before the error, so the error is looked up as the last
        // message, not the first.
        const QString ostatni = t.dialogi.komunikaty().last();
        EXPECT_TRUE(ostatni.startsWith("Błąd 75 w linii ") && ostatni.contains("Dysk pełny") && ostatni.contains("PlanWT.txt"))
            << ostatni.toStdString();
        EXPECT_FALSE(t.dialogi.pokazano("Zmiany zapisane") || t.dialogi.pokazano("Wpis usunięto")) << zapis;
    }
}

// A chart that did not read whole is written by no operation.
TEST(PrzegladPlanuKont, UrwanyPlanNieJestZapisywany) {
    Plany t;
    t.zbior(6);
    t.folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa") + QStringLiteral("2,\"1\",\"130\""));
    PrzegladPlanuKont p = t.otworz();
    const QByteArray przed = t.folder.czytajBajty(Plik("PlanW"));
    // A row is chosen so that the delete can't stop at its "nothing chosen" check and has to reach
    // the refusal for the incomplete chart.
    KliknieciePlanuKont(p, 1, 2, t.dialogi);
    t.dialogi.wyczysc();
    EXPECT_FALSE(DopiszKontoPlanu(p, t.stan, t.dialogi));
    EXPECT_FALSE(UsunKontoPlanu(p, t.stan, t.dialogi));
    EXPECT_FALSE(ZapiszPlanZSiatki(p, t.stan, t.dialogi));
    EXPECT_EQ(t.folder.czytajBajty(Plik("PlanW")), przed);
    // One refusal for each of the three operations. Rewriting from the rows read would lose
    // whatever follows the cut, so the bytes compared above must be unchanged.
    ASSERT_EQ(t.dialogi.komunikaty().size(), 3);
    for (const QString& k : t.dialogi.komunikaty()) EXPECT_TRUE(k.startsWith("Błąd 62 w linii ")) << k.toStdString();
}

// A kind picked in the register window meanwhile leaves the editor on its own chart.
TEST(PrzegladPlanuKont, WyborWOknieRejestruNieZmieniaEdytora) {
    Plany t;
    t.trzyKonta();
    PrzegladPlanuKont p = t.otworz();
    WyborPlanuKont w;
    OtworzWyborPlanuKont(w, t.stan, t.dialogi);
    WybierzRodzajPlanu(w, 3, t.stan, t.dialogi);  // PlanS filled from the template on OK
    // The shared state now names PlanS while the editor is still open on PlanW. The operations
    // below must go by the editor's own file and not by this field.
    EXPECT_EQ(t.stan.planKont.SkrotPlanuKont, "PlanS");
    p.cmbNrKonta = QStringLiteral("999");
    ASSERT_TRUE(DopiszKontoPlanu(p, t.stan, t.dialogi));
    KliknieciePlanuKont(p, 1, 2, t.dialogi);
    ASSERT_TRUE(UsunKontoPlanu(p, t.stan, t.dialogi));
    ASSERT_TRUE(ZapiszPlanZSiatki(p, t.stan, t.dialogi));
    // The append gives 100, 020, 010, 999; deleting row 1 removes 100, and the rest are renumbered
    // 1 to 3. PlanS keeps its 19 template accounts, so nothing went there.
    EXPECT_EQ(t.numery("PlanW"), (QStringList{"1:020", "2:010", "3:999"}));
    EXPECT_EQ(t.numery("PlanS").size(), 19);
    EXPECT_EQ(p.Label2, "Wg. wzoru PlanW Własne");
}

// ---- the register window

TEST(WyborPlanuKont, OtwarcieZDomyslnymZbiorem) {
    Plany t;
    t.zbior(6);
    t.folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa"));
    WyborPlanuKont w;
    OtworzWyborPlanuKont(w, t.stan, t.dialogi);
    EXPECT_TRUE(t.dialogi.komunikaty().isEmpty());
    // The option is the number of the active kind: the sixth line, PlanW, is the one marked "1".
    EXPECT_EQ(w.opcja, 6);
    ASSERT_EQ(w.rejestr.size(), 6u);
    QStringList aktywnosc;
    for (const auto& r : w.rejestr) aktywnosc << r[5];
    EXPECT_EQ(aktywnosc, (QStringList{"0", "0", "0", "0", "0", "1"}));
    // The window puts the full name before the short one, unlike the file, where the short name is
    // the second item. The active flag is at index 5 in both.
    EXPECT_EQ((QStringList{w.rejestr[0][0], w.rejestr[0][1], w.rejestr[0][2], w.rejestr[0][3], w.rejestr[0][4]}),
              (QStringList{"1", "Firma ", "PlanF", "01-01-2024", "Nowak"}));
    ASSERT_EQ(w.plan.size(), 1u);
    EXPECT_EQ(w.plan[0].kolumny[4], "Kasa");
    EXPECT_EQ(w.Label1, "Wybrano konto PlanW");
    EXPECT_TRUE(w.siatkaPlanu);
    EXPECT_EQ(t.stan.planKont.SkrotPlanuKont, "PlanW");
}

TEST(WyborPlanuKont, PytanieOWzorzecPrzyOtwarciu) {
    // OK: the template listed. Cancel: asked again as loading ends, nothing written.
    for (const Odpowiedz odp : {Odpowiedz::OK, Odpowiedz::Anuluj}) {
        Plany t;
        t.zbior(6);
        // Two answers are queued because a cancelled question comes back once more as loading
        // ends. After OK the chart exists, the question isn't repeated and the second answer stays
        // unused.
        t.dialogi.odpowiedz(odp).odpowiedz(odp);
        WyborPlanuKont w;
        OtworzWyborPlanuKont(w, t.stan, t.dialogi);
        const ZapisKomunikatu& z = t.dialogi.zapis()[0];
        EXPECT_EQ(z.tekst, "Brak danych dla konta PlanW");
        EXPECT_EQ(z.tytul, "Czy chesz wprowadzić dane z wzorca kont ?");
        EXPECT_EQ(z.przyciski, Przyciski::OKAnuluj);
        EXPECT_EQ(z.ikona, Ikona::Krytyczna);
        if (odp == Odpowiedz::OK) {
            EXPECT_EQ(t.dialogi.komunikaty().size(), 1);
            EXPECT_EQ(w.plan.size(), 19u);
        } else {
            EXPECT_EQ(t.dialogi.komunikaty().size(), 2);
            EXPECT_TRUE(w.plan.empty());
            EXPECT_FALSE(t.folder.plik(Plik("PlanW")).istniejePlik());
        }
    }
}

TEST(WyborPlanuKont, WyborIZapis) {
    Plany t;
    t.zbior(6);
    // Field 5 bare and field 8 quoted on line 2, field 1 quoted on line 3: written back as read.
    QString zbior = t.folder.czytaj(kZbior);
    zbior.replace("2,\"PlanMF\",\"01-01-2024\",\"Nowak\",\"\",\"0\",\"Mała firma\",\"\"",
                  "2,\"PlanMF\",\"01-01-2024\",\"Nowak\",7,\"0\",\"Mała firma\",\"x\"");
    zbior.replace("3,\"PlanS\"", "\"3\",\"PlanS\"");
    t.folder.zapisz(kZbior, zbior);
    t.folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa"));
    WyborPlanuKont w;
    OtworzWyborPlanuKont(w, t.stan, t.dialogi);
    // Option 3 with OK creates PlanS from the template.
    WybierzRodzajPlanu(w, 3, t.stan, t.dialogi);
    EXPECT_EQ(w.plan.size(), 19u);
    EXPECT_EQ(t.numery("PlanS").size(), 19);
    EXPECT_EQ(w.Label1, "Wybrano konto PlanS");
    // A pick without a save: the editor stays on the active chart.
    WybierzRodzajPlanu(w, 2, t.stan, t.dialogi);
    // A pick changes the shared state at once, but the register on disk stays the same until
    // ZapiszWyborPlanu runs.
    EXPECT_EQ(t.stan.planKont.SkrotPlanuKont, "PlanMF");
    EXPECT_EQ(t.folder.czytaj(kZbior), zbior);
    {
        PrzegladPlanuKont p = t.otworz();
        // The editor takes the active chart from the register file, which still marks PlanW, and
        // not from the short name the pick left in the state.
        EXPECT_EQ(p.Label2, "Wg. wzoru PlanW Własne");
    }
    // Saving option 2: "1" on line 2, "0" elsewhere, every other field byte for byte.
    t.dialogi.wyczysc();
    // The save follows the window's own option, still 2, even though the editor opened in between
    // was working with PlanW.
    ASSERT_TRUE(ZapiszWyborPlanu(w, t.stan, t.dialogi));
    // The expected text is built from the odd input, so the bare 7, the quoted "3" and the "x"
    // must survive. A save that rebuilt the lines in a uniform format would fail here.
    QString oczekiwany = zbior;
    oczekiwany.replace("7,\"0\",\"Mała firma\"", "7,\"1\",\"Mała firma\"");
    oczekiwany.replace("\"1\",\"Własne\"", "\"0\",\"Własne\"");
    EXPECT_EQ(t.folder.czytaj(kZbior), oczekiwany);
    // The window's list is checked as well as the file, since it has to show the new flags after
    // the save.
    QStringList aktywnosc;
    for (const auto& r : w.rejestr) aktywnosc << r[5];
    EXPECT_EQ(aktywnosc, (QStringList{"0", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(t.dialogi.komunikaty(), QStringList{"Zmiany zapisano !!"});
    EXPECT_EQ(t.dialogi.zapis()[0].tytul, " Zmiana planu kont");
    EXPECT_FALSE(t.folder.plik("FIRMA\\FK\\ZbiorPlanowT.txt").istniejePlik());
}

TEST(WyborPlanuKont, NietypoweZbiory) {
    // Two active lines: each selects its option, the later stays; the chart shown is the first's.
    {
        Plany t;
        t.folder.zapisz(kZbior, LiniaZbioru(2, true) + LiniaZbioru(5, true));
        t.folder.zapisz(Plik("PlanMF"), Konto(1, "201", "Odbiorcy"));
        t.folder.zapisz(Plik("PlanK"), Konto(1, "202", "Dostawcy"));
        WyborPlanuKont w;
        OtworzWyborPlanuKont(w, t.stan, t.dialogi);
        // Option and chart part ways here: the later active line, 5, sets the option, while the
        // accounts come from PlanMF on the first. The editor also takes the first.
        EXPECT_EQ(w.opcja, 5);
        ASSERT_EQ(w.plan.size(), 1u);
        EXPECT_EQ(w.plan[0].kolumny[2], "201");
    }
    // No active line: no option, the last line's chart shown.
    {
        Plany t;
        t.zbior(0);
        t.folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa"));
        WyborPlanuKont w;
        OtworzWyborPlanuKont(w, t.stan, t.dialogi);
        EXPECT_EQ(w.opcja, 0);
        ASSERT_EQ(w.plan.size(), 1u);
        // With no option selected the save writes "0" on every line.
        ASSERT_TRUE(ZapiszWyborPlanu(w, t.stan, t.dialogi));
        // The line number 1 is written without quotes, so a quoted "1" could only be an active
        // flag.
        EXPECT_FALSE(t.folder.czytaj(kZbior).contains("\"1\""));
    }
    // No register: nothing listed, no chart grid, no message; a save names the missing file.
    {
        Plany t;
        WyborPlanuKont w;
        // Unlike the editor, this window doesn't create a default register when none exists, and
        // the failed save below must not create one either.
        OtworzWyborPlanuKont(w, t.stan, t.dialogi);
        EXPECT_TRUE(w.rejestr.empty());
        EXPECT_FALSE(w.siatkaPlanu);
        EXPECT_TRUE(t.dialogi.komunikaty().isEmpty());
        EXPECT_FALSE(ZapiszWyborPlanu(w, t.stan, t.dialogi));
        // value(0) gives an empty string when there is no message, so a silent save fails the
        // check instead of reading past the end of the list.
        EXPECT_TRUE(t.dialogi.komunikaty().value(0).startsWith("Błąd 53")) << t.dialogi.komunikaty().value(0).toStdString();
        EXPECT_FALSE(t.folder.plik(kZbior).istniejePlik());
    }
    // A register cut short is named; the rows before the cut stay.
    {
        Plany t;
        // The second line has two of its eight items. Here too the complete line before it is kept
        // and listed.
        t.folder.zapisz(kZbior, LiniaZbioru(1, false) + QStringLiteral("2,\"PlanMF\""));
        WyborPlanuKont w;
        OtworzWyborPlanuKont(w, t.stan, t.dialogi);
        EXPECT_EQ(w.rejestr.size(), 1u);
        ASSERT_EQ(t.dialogi.komunikaty().size(), 1);
        EXPECT_TRUE(t.dialogi.komunikaty()[0].startsWith("Błąd 62")) << t.dialogi.komunikaty()[0].toStdString();
        EXPECT_TRUE(t.dialogi.komunikaty()[0].contains("ZbiorPlanow.txt"));
    }
    // A failed save leaves the register byte for byte and says nothing of success.
    {
        Plany t;
        t.zbior(6);
        // PlanMF has a file, so picking option 2 needs no template question. PlanW has none, which
        // is why two Cancel answers are queued for the opening.
        t.folder.zapisz(Plik("PlanMF"), Konto(1, "201", "Odbiorcy"));
        const QByteArray przed = t.folder.czytajBajty(kZbior);
        WyborPlanuKont w;
        OtworzWyborPlanuKont(w, t.stan, t.dialogi.odpowiedz(Odpowiedz::Anuluj).odpowiedz(Odpowiedz::Anuluj));
        WybierzRodzajPlanu(w, 2, t.stan, t.dialogi);
        t.dialogi.wyczysc();
        EXPECT_FALSE(ZapiszWyborPlanu(w, t.stan, t.dialogi, kAwaria));
        EXPECT_EQ(t.folder.czytajBajty(kZbior), przed);
        EXPECT_FALSE(t.dialogi.pokazano("Zmiany zapisano"));
        // Index 1 is the PlanMF line that was to become active. Its flag stays "0" in the list, in
        // agreement with the unchanged file.
        EXPECT_EQ(w.rejestr[1][5], "0");
    }
}

// The ledger window's chart grid lists the chart the register window made active.
TEST(WyborPlanuKont, KsiegaFKBierzeAktywnyPlan) {
    Plany t;
    t.stan.data.DataListy = QStringLiteral("05-03-2021");
    t.stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
    t.stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
    // The ledger window needs its own opening files, so they are written before the chart files.
    // The date, period and VAT rates above belong to the same preparation.
    ZapiszPlikiOtwarcia(t.folder, {});
    t.zbior(6);
    t.folder.zapisz(Plik("PlanW"), Konto(1, "100", "Kasa"));
    // PlanMF gets two accounts and PlanW one, so the size of the ledger's grid already tells which
    // chart was listed.
    t.folder.zapisz(Plik("PlanMF"), Konto(1, "201", "Odbiorcy") + Konto(2, "202", "Dostawcy"));
    WyborPlanuKont w;
    OtworzWyborPlanuKont(w, t.stan, t.dialogi);
    WybierzRodzajPlanu(w, 2, t.stan, t.dialogi);
    // The save is essential: it puts the pick into the register, marking PlanMF active in place of
    // PlanW before the ledger opens.
    ASSERT_TRUE(ZapiszWyborPlanu(w, t.stan, t.dialogi));
    t.dialogi.wyczysc();
    const WynikOtwarciaFK fk = OtworzDziennikFK(t.stan, t.dialogi);
    ASSERT_EQ(fk.planKont.size(), 2u);
    EXPECT_EQ(fk.planKont[1][2], "202");
}
