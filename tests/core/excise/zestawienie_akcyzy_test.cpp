/*
 * Checks the monthly listing of excise documents: which files it picks, what its rows and totals
 * hold, how it prints, and how a listed document is opened or deleted. It also checks the settings
 * of the AC and TAXFREE numbering editors. TekstAkcyzy composes a document's text and the Akcyza
 * fixture stores it in a test folder, so documents must be stored before listuj reads them.
 * Questions and messages go through dialogi, and printed lines land in wydruk, where the tests
 * compare them.
 */
#include "core/excise/numeracja_akcyzy.h"
#include "core/excise/zestawienie_akcyzy.h"
#include "support/numeracja_testowa.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <map>

namespace {

namespace K = KolumnaAkcyzy;

// TekstAkcyzy puts ilosc between quotes but writes stawka and opalowa bare. A value with a decimal
// comma in those two must bring its own quotes, as "30,00" does below, or the comma would split it
// into two items.
struct LiniaAkcyzy {
    QString ilosc, stawka, nazwa = QStringLiteral("WEGIEL ORZECH"), opalowa = QStringLiteral("24");
};

// An excise document as the invoice printouts write it: a header of 15 items and lines of 25.
QString TekstAkcyzy(const QString& numer, const QString& nip, const QList<LiniaAkcyzy>& linie,
                    const QString& magazyn = QStringLiteral("A")) {
    QString t = QStringLiteral("\"%1\",\"%2\",\"NOWAK JAN\",\"FIRMA\",\"Kraków\",\"05-03-2024\",\"\",\"NOWAK JAN\","
                               "\"KOWALSKI JAN\",\"30-001 Kraków Długa 1\",\"00245\",\"%3\",\"80010112345\",0,0\n")
                    .arg(numer, magazyn, nip);
    // The rate fills two items of the line, the 4th and the 20th, since %3 stands twice. An empty
    // list leaves the header alone, which makes a document without lines.
    for (const LiniaAkcyzy& l : linie)
        t += QStringLiteral("\"%1\",\"500,00\",\"%2\",%3,\"8\",\"05-03-2024\",\"t\",\"400,00\",\"FS\",\"540,00\","
                            "\"\",\"\",\"2701\",\"05-03-2024\",\"\",\"\",\"\",\"\",\"OPAL\",%3,%4,\"27011290\",\"\",\"\",0\n")
                 .arg(l.nazwa, l.ilosc, l.stawka, l.opalowa);
    return t;
}

struct Akcyza : SrodowiskoTestowe {
    Akcyza() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.wlasna.NazwaFirmy = QStringLiteral("OPAŁ");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("NOWAK");
        stan.parametry.WystawiajacyImie = QStringLiteral("JAN");
    }
    // Stores a document and returns its full path. The padded number goes into both the file name
    // and the header: 7 in month 03 gives AC240300007.txt with "00007" as its first item. The year
    // in the name is fixed at 24.
    QString dokument(int numer, const QString& nip, const QList<LiniaAkcyzy>& linie, const QString& mm = QStringLiteral("03"),
                     const QString& magazyn = QStringLiteral("A")) {
        const QString n = QStringLiteral("%1").arg(numer, 5, 10, QChar(u'0'));
        return folder.zapisz("FIRMA\\AKCYZAZ\\AC24" + mm + n + ".txt", TekstAkcyzy(n, nip, linie, magazyn)).pelna();
    }
    // Lists March 2024. A refused listing is noted as a failure but does not stop the test; the
    // caller gets an empty listing, so it must check the row count with ASSERT before it indexes a
    // row.
    ZestawienieAkcyzy listuj(const std::optional<QString>& magazyn = {}) {
        const std::optional<ZestawienieAkcyzy> z = ListujAkcyze(stan, "03", "2024", dialogi, magazyn);
        EXPECT_TRUE(z);
        return z.value_or(ZestawienieAkcyzy{});
    }
};

}  // namespace

// The NIP decides whether the same amount, 2,5 × 30 = 75, lands in the exempt or the charged
// column. With a single document the totals must equal the row.
TEST(frmZestawienieAC, AkcyzaZwolnionaINaliczona) {
    struct Przypadek {
        const char* opis;
        QString nip;
        const char* zwol;
        const char* nali;
    };
    const Przypadek przypadki[] = {
        {"a NIP: charged", QStringLiteral("123"), "0", "75"},
        {"no NIP: exempt", QString(), "75", "0"},
        {"NIP 0: exempt, as the printed document says", QStringLiteral("0"), "75", "0"},
        {"blanks: exempt", QStringLiteral("   "), "75", "0"},
    };
    for (const auto& p : przypadki) {
        Akcyza s;
        s.dokument(1, p.nip, {{"2,5", "30"}});
        const ZestawienieAkcyzy z = s.listuj();
        ASSERT_EQ(z.wiersze.size(), 1u) << p.opis;
        EXPECT_EQ(z.wiersze[0].kolumny[K::Ilosc], "2,5") << p.opis;
        EXPECT_EQ(z.wiersze[0].kolumny[K::ZwolAC], p.zwol) << p.opis;
        EXPECT_EQ(z.wiersze[0].kolumny[K::NaliAC], p.nali) << p.opis;
        EXPECT_EQ(z.lbRazemZW, p.zwol) << p.opis;
        EXPECT_EQ(z.LbRazemNL, p.nali) << p.opis;
    }
}

// The files are written in the order 7, 2, 90000 and the cut 5, and must come back as 2, 5, 7,
// 90000. The tonnage total is 0 + 3,5 + 1 = 4,5.
TEST(frmZestawienieAC, PlikiMiesiacaWKolejnosciNumerow) {
    Akcyza s;
    // No counter table at all, and a document far past any range.
    s.dokument(7, "", {{"1", "30", "MIAL WEGLOWY"}, {"2,5", "40"}});
    s.dokument(2, "555", {});
    s.dokument(90000, "555", {{"1", "10"}});
    // An April document with an amount: if it slipped into March, there would be a fifth row and a
    // charged total of 20 instead of 10.
    s.dokument(3, "555", {{"1", "10"}}, "04");
    // The text breaks off inside the quoted third item, so the header cannot be read in full. The
    // row still has its number, and the customer column names the file.
    s.folder.zapisz("FIRMA\\AKCYZAZ\\AC240300005.txt", "\"00005\",\"A\",\"cut");
    const ZestawienieAkcyzy z = s.listuj();
    ASSERT_EQ(z.wiersze.size(), 4u);
    const auto& a = z.wiersze[0].kolumny;
    EXPECT_EQ(a[K::NrAC], "00002");
    // A document without lines: 0 and the last line's columns empty.
    EXPECT_EQ(a[K::Ilosc], "0");
    EXPECT_EQ(a[K::NaliAC], "0");
    EXPECT_TRUE(a[K::RodzajWyrobu].isEmpty());
    EXPECT_TRUE(a[K::StawkaAKC].isEmpty());
    // A cut document gets its row; the totals are those of the rest.
    EXPECT_EQ(z.wiersze[1].kolumny[K::NrAC], "00005");
    EXPECT_TRUE(z.wiersze[1].kolumny[K::OdbiorcaNazwa].contains("AC240300005.txt"));
    const auto& c = z.wiersze[2].kolumny;
    EXPECT_EQ(c[K::NrAC], "00007");
    // Both lines are summed: 1 + 2,5 = 3,5 tonnes and 1 × 30 + 2,5 × 40 = 130 of excise, exempt
    // because the NIP is empty.
    EXPECT_EQ(c[K::Ilosc], "3,5");
    EXPECT_EQ(c[K::ZwolAC], "130");
    // Product and rate come from the last line: MIAL WEGLOWY at 30 gives way to WEGIEL ORZECH at
    // 40.
    EXPECT_EQ(c[K::RodzajWyrobu], "WEGIEL");
    EXPECT_EQ(c[K::StawkaAKC], "40");
    EXPECT_EQ(c[K::Wydajacy], "FIRMA");
    EXPECT_EQ(z.wiersze[3].kolumny[K::NrAC], "90000");
    EXPECT_EQ(z.LbRazemTON, "4,5");
    EXPECT_EQ(z.lbRazemZW, "130");
    EXPECT_EQ(z.LbRazemNL, "10");
    // The warehouse filter.
    s.dokument(8, "555", {{"1", "10"}}, "03", "B");
    // The other documents, the cut one included, belong to A and may add neither a row nor an
    // amount here.
    const ZestawienieAkcyzy b = s.listuj(QStringLiteral("B"));
    ASSERT_EQ(b.wiersze.size(), 1u);
    EXPECT_EQ(b.wiersze[0].kolumny[K::NrAC], "00008");
    EXPECT_EQ(b.LbRazemNL, "10");
    // A month box outside 1 to 12 is refused.
    EXPECT_FALSE(ListujAkcyze(s.stan, "13", "2024", s.dialogi));
    // The year needs four digits, although the file names carry just two.
    EXPECT_FALSE(ListujAkcyze(s.stan, "03", "24", s.dialogi));
}

// The month's files by their names: AC<yy><mm><nnnnn>.txt with its letters in either case, listed by the number in
// the name; nothing else (a digit short or one too many, a letter among the digits, another month or year, another
// extension, a folder of such a name).
TEST(frmZestawienieAC, NazwyPlikowMiesiaca) {
    Akcyza s;
    const struct {
        const char* nazwa;
        int numer;  // the number of a listed name, 0 for one not listed
    } przypadki[] = {
        {"AC240300003.txt", 3},     {"ac240300001.TXT", 1},     {"Ac240300002.tXt", 2},     {"AC24030004.txt", 0},
        {"AC2403000005.txt", 0},    {"AC2403000x6.txt", 0},     {"AC24O300007.txt", 0},     {"AC240400008.txt", 0},
        {"AC250300009.txt", 0},     {"AC240300010.dat", 0},     {"AC240300011.txt.bak", 0}, {"XAC240300012.txt", 0},
        {"AC240300013_txt", 0},     {"BC240300014.txt", 0},
    };
    std::map<int, QString> oczekiwane;
    // Counts each table row, listed or not, so it differs from the number in the name:
    // AC240300003.txt is labelled 00001. Names 1, 2, 3 must therefore give the labels 00002,
    // 00003, 00001, which shows that the names set the order and not the headers.
    int etykieta = 0;
    for (const auto& p : przypadki) {
        // The header's number tells which file a row came from.
        const QString n = QStringLiteral("%1").arg(++etykieta, 5, 10, QChar(u'0'));
        s.folder.zapisz(QStringLiteral("FIRMA\\AKCYZAZ\\") + QString::fromLatin1(p.nazwa), TekstAkcyzy(n, "555", {{"1", "10"}}));
        if (p.numer) oczekiwane[p.numer] = n;
    }
    // This folder's name fits the pattern in full, so a match by name alone would list it.
    ASSERT_TRUE(QDir().mkpath(s.folder.sciezka() + QStringLiteral("/FIRMA/AKCYZAZ/AC240300015.txt")));
    QStringList wiersze, kolejnosc;
    for (const auto& w : s.listuj().wiersze) wiersze << w.kolumny[K::NrAC];
    for (const auto& [numer, n] : oczekiwane) kolejnosc << n;
    EXPECT_EQ(wiersze, kolejnosc);
}

// The calorific value and the rate stored with a decimal point ("23.8", "32.10") show and print with a
// decimal comma and only the decimals they have; a text that is no number stays as read.
TEST(frmZestawienieAC, LiczbyLiniiZPrzecinkiem) {
    // The first two texts go into the file as they stand, the last two are what the listing shows.
    // 32.10 loses its trailing zero and becomes 32,1, and the quoted "30,00" becomes 30.
    const struct {
        const char *opalowa, *stawka, *wartOp, *stawkaAkc;
    } przypadki[] = {{"23.8", "32.10", "23,8", "32,1"}, {"\"24,50\"", "\"30,00\"", "24,5", "30"}, {"\"brak\"", "0.5", "brak", "0,5"}};
    for (const auto& p : przypadki) {
        Akcyza s;
        s.dokument(1, "123", {{.ilosc = "2", .stawka = p.stawka, .opalowa = p.opalowa}});
        ZestawienieAkcyzy z = s.listuj();
        ASSERT_EQ(z.wiersze.size(), 1u) << p.opalowa;
        EXPECT_EQ(z.wiersze[0].kolumny[K::WartOp], p.wartOp);
        EXPECT_EQ(z.wiersze[0].kolumny[K::StawkaAKC], p.stawkaAkc);
        ASSERT_TRUE(DrukujZestawienieAkcyzy(z, s.stan, s.uslugi));
        ASSERT_GE(s.wydruk.linie.size(), 9);
        EXPECT_TRUE(s.wydruk.linie[8].contains(QStringLiteral("|%1|%2|").arg(QString(p.wartOp).rightJustified(7), QString(p.stawkaAkc).rightJustified(6))))
            << s.wydruk.linie[8].toStdString();
    }
}

TEST(frmZestawienieAC, WydrukPoziomyZMiesiacemZestawienia) {
    Akcyza s;
    // The printed place, "Kraków Długa 1", is the third item of this row, whose symbol A is the
    // document's warehouse.
    s.folder.zapisz("FIRMA\\Magazyny\\Magazyny.dat", "\" 1\",\"A\",\"Kraków Długa 1\",\"NOWAK\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",0\n");
    s.dokument(1, "123", {{"2,5", "30"}});
    // February has no files, yet the result holds a listing: an empty month is not a refusal.
    const std::optional<ZestawienieAkcyzy> z = ListujAkcyze(s.stan, "02", "2024", s.dialogi);
    ASSERT_TRUE(z);
    ZestawienieAkcyzy m = s.listuj();
    ASSERT_TRUE(DrukujZestawienieAkcyzy(m, s.stan, s.uslugi));
    const QStringList& l = s.wydruk.linie;
    EXPECT_TRUE(s.wydruk.czcionki.contains("<poziomo>"));
    ASSERT_GE(l.size(), 16);
    EXPECT_EQ(l[1], "Zestawienie dokumentów akcyzy za sprzedany węgiel w miesiącu 03-2024");
    const QStringList tabela = {l[4], l[5], l[6], l[7], l[8], l[9], l[10], l[11], l[12], l[13]};
    for (const QString& t : tabela) EXPECT_EQ(t.size(), 163) << t.toStdString();
    // A document takes two lines and a rule: the address goes under the buyer's name, the issuer's
    // first name under the surname.
    PorownajWydruk(l.mid(8, 3),
                   {"|   1|00001|00245|05-03-2024|Kraków Długa 1           |     2,5|     24|    30|         0|       75|"
                    "KOWALSKI JAN                               |             NOWAK|",
                    "|    |     |     |          |                         |        |       |      |          |         |"
                    "30-001 Kraków Długa 1                      |               JAN|",
                    "|----|-----|-----|----------|-------------------------|--------|-------|------|----------|---------|"
                    "-------------------------------------------|------------------|"});
    EXPECT_EQ(l[12], "|  Razem         |          |                         |     2,5|       |      |         0|       75|"
                     "                                                              |");
    // The closing line has the working date, not the 05-03-2024 of the document.
    EXPECT_EQ(l.back(), " sporzadził w dniu 15-03-2024");
}

// The excise of a line is quantity times rate: 2,5 × 30 = 75 and 1,333 × 30 = 39,99.
TEST(frmKorektaAkcyzy, WidokDokumentuWiersza) {
    Akcyza s;
    const QString plik = s.dokument(4, "123", {{"2,5", "30"}, {"1,333", "30"}});
    const DokumentAkcyzyNaEkranie v = OtworzDokumentAkcyzy(plik, "00004");
    EXPECT_EQ(v.tytul, "Korekta dokumentu akcyzy NR=00004");
    EXPECT_EQ(v.txtNazwa, "KOWALSKI JAN");
    EXPECT_EQ(v.txtNip, "123");
    EXPECT_EQ(v.txtPeselKL, "80010112345");
    EXPECT_TRUE(v.txtNrLokalu.isEmpty());
    ASSERT_EQ(v.wiersze.size(), 2u);
    EXPECT_EQ(v.wiersze[0][KolumnaWidokuAkcyzy::WartAkcy], "75");
    EXPECT_EQ(v.wiersze[1][KolumnaWidokuAkcyzy::WartAkcy], "39,99");
    EXPECT_EQ(v.wiersze[1][KolumnaWidokuAkcyzy::KodAkc], "27011290");
    // A missing file: the caption and nothing else.
    const DokumentAkcyzyNaEkranie brak = OtworzDokumentAkcyzy(plik + "x", "00004");
    // The number in the caption comes from the argument, so it is there without a file.
    EXPECT_EQ(brak.tytul, "Korekta dokumentu akcyzy NR=00004");
    EXPECT_TRUE(brak.wiersze.empty());
    EXPECT_TRUE(brak.txtNazwa.isEmpty());
}

TEST(frmZestawienieAC, UsuniecieZostawiaLicznik) {
    Akcyza s;
    // March runs from 1 to 2, so 00002 is the last number taken. Even then the deletion leaves the
    // table as it was, unlike that of a TAXFREE document, which lowers the counter.
    s.folder.zapisz("FIRMA\\Parametry\\NumAC24.dat", TabelaNumeracjiTestowa("3,1,2,\"c\""));
    const QString licznik = s.folder.czytaj("FIRMA\\Parametry\\NumAC24.dat");
    s.dokument(2, "123", {{"1", "30"}});
    ZestawienieAkcyzy z = s.listuj();
    // The queued Cancel answers one question and is used up; the second deletion goes through
    // without an answer queued.
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(UsunAkcyzeZZestawienia(z, 0, s.dialogi));
    EXPECT_TRUE(s.folder.plik("FIRMA\\AKCYZAZ\\AC240300002.txt").istniejePlik());
    EXPECT_TRUE(UsunAkcyzeZZestawienia(z, 0, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Czy chcesz usunąć dokument AC nr 00002"));
    EXPECT_TRUE(s.dialogi.pokazano(" Usunięto !!"));
    EXPECT_FALSE(s.folder.plik("FIRMA\\AKCYZAZ\\AC240300002.txt").istniejePlik());
    EXPECT_EQ(s.folder.czytaj("FIRMA\\Parametry\\NumAC24.dat"), licznik);
    // Already gone.
    EXPECT_TRUE(UsunAkcyzeZZestawienia(z, 0, s.dialogi));
    // The result is true although nothing was left to delete; it was false after Cancel.
    EXPECT_TRUE(s.dialogi.pokazano(" Nie znaleziono już tego dokumentu Akcyzy !"));
}

// The year 24 in the file names and 2024 in the titles follow from the working date 15-03-2024.
TEST(frmNumeracjaAC, UstawieniaObuEdytorow) {
    struct Przypadek {
        const OpisEdytoraNumeracji& opis;
        const char* plik;
        const char* tytul;
        const char* etykieta;
    };
    const Przypadek przypadki[] = {
        {OpisNumeracjiAkcyzy(), "NumAC24.dat", "Numeracja dokumentów AC w 2024r.", "Numeracja miesięczna = m , ciągła = c"},
        {OpisNumeracjiTaxFree(), "NumTAXFREE24.dat", "Numeracja dokumentów TAXFREE w 2024r.", "Numeracja miesięczna"},
    };
    for (const auto& p : przypadki) {
        EdytorNumeracjiTestowy s(p.opis, QStringLiteral("15-03-2024"), QString::fromLatin1(p.plik));
        const SiatkaNumeracji g = s.otworz();
        ASSERT_TRUE(g.wczytana) << p.plik;
        EXPECT_EQ(s.czytaj(), NowaTabelaNumeracjiTestowa()) << p.plik;
        EXPECT_EQ(TytulEdytoraNumeracji(p.opis, g), p.tytul);
        EXPECT_EQ(p.opis.etykieta, p.etykieta);
        EXPECT_FALSE(p.opis.kodDoWszystkich);
        SprawdzKomorkiEdytoraNumeracji(p.opis, QStringLiteral("15-03-2024"), QString::fromLatin1(p.plik));
    }
}
