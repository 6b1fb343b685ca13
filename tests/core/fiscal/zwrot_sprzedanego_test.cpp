/*
 * Follows a return of sold goods from the daily report back to the stock. Marked grid rows become
 * new records in the goods file, lines of negative quantity in the day's file, a new entry in the
 * month's number file and a document of the return. A test builds a Zwrot, marks rows by clicks
 * and queues the dialog answers before it calls ZwrocTowarDoZbioru, which uses them up in order.
 * Refused returns are checked by comparing the folder before and after, while a printer fault has
 * to leave everything already written in place.
 */
#include "core/common/bledy.h"
#include "core/common/slownie.h"
#include "core/fiscal/zwrot_sprzedanego.h"
#include "support/utarg_testowy.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaUtargu;

// A goods file whose last record has the number `ostatni`.
QString Towary(int ostatni) {
    // Returned goods are numbered on from this record: after 120 the first return below makes 121
    // and 122.
    return QStringLiteral("%1,\"MĄKA\",\"HURT\",\"2,00\",\"5\",\"3,00\",\"3,50\",\"szt\",\"01-03-2024\",\"Ogolna       00\","
                          "\"2,10\",\"\",\"\",\"\",\"1\",\"FZ 1\",\"K1\",\"\",\"\"\n")
        .arg(ostatni);
}

// A day of two goods lines behind the carry-over line: bread 2 x 3,50 and coffee 1 x 15,38.
QString Dzien() {
    // The carry-over has no net price, so it counts in the cash but not in the takings: 122,38
    // against 22,38. Returning both goods lines brings the takings to 0 and leaves the 100 in
    // cash.
    return QStringLiteral(
               "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"100\",\"\",\"15-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\","
               "\"0\"\n") +
           LiniaTowaru(17, QStringLiteral("Chleb"), QStringLiteral("3,24"), QStringLiteral("2"), QStringLiteral("3,50"),
                       QStringLiteral("2,00"), QStringLiteral("8")) +
           LiniaTowaru(19, QStringLiteral("Kawa"), QStringLiteral("12,50"), QStringLiteral("1"), QStringLiteral("15,38"),
                       QStringLiteral("12,80"));
}

// A shop with one goods record and one day, its report already open. The files are written before
// OtworzRaportDzienny, which reads its rows from them. The messages are cleared last, so a test
// sees only those of the return itself.
struct Zwrot : SrodowiskoUtargu {
    Zwrot() : SrodowiskoUtargu(QStringLiteral("15-03-2024")) {
        folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"), Towary(120));
        zapiszDzien(QStringLiteral("15-03-2024"), Dzien());
        OtworzRaportDzienny(okno, stan, dialogi);
        stan.wlasna.NazwaFirmy = QStringLiteral("SKLEP");
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Jan");
        stan.wlasna.NipFirmy = QStringLiteral("5250000000");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalska");
        stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
        dialogi.wyczysc();
    }
    // Rows count from 1 with the carry-over first, so 2 is the bread and 3 the coffee. The click
    // switches the mark over and makes the row current, so a second call for a row unmarks it.
    void zaznacz(int wiersz) { KliknijRaport(okno, stan, wiersz, K::Nazwa); }
    OknoRaportuDziennego okno;
};

// A printer that fails on its first line.
class DrukarkaZepsuta : public DrukarkaTestowa {
public:
    void Linia(const QString&) override { throw Blad(NumerBledu::BladDrukarki, OpisBledu(NumerBledu::BladDrukarki)); }
};
}  // namespace

TEST(ZwrotSprzedanego, ZaznaczoneWierszeWracajaDoZbioru) {
    Zwrot s;
    s.zaznacz(2);
    s.zaznacz(3);
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Nie);  // return, no printout
    const WynikZwrotu w = ZwrocTowarDoZbioru(s.okno, s.stan, s.uslugi);
    ASSERT_TRUE(w.zwrocono);
    EXPECT_EQ(w.numer, 1);
    EXPECT_FALSE(w.wydrukowano);

    const QString towary = s.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta"));
    // Each marked row becomes a record of its own, with the purchase price and the quantity of the
    // sale, the day of the return and the mark "zwrot".
    EXPECT_TRUE(towary.endsWith(
        QStringLiteral("121,\"Chleb\",\"HURT\",\"2,00\",\"8\",\"2\",\"3,5\",\"szt\",\"01-03-2024\",\"Ogolna       00\",\"\","
                       "\"\",\"\",\"15-03-2024\",\"\",\"FZ 1\",\"K17\",\"zwrot\",\"\"\r\n"
                       "122,\"Kawa\",\"HURT\",\"12,80\",\"23\",\"1\",\"15,38\",\"szt\",\"01-03-2024\",\"Ogolna       00\",\"\","
                       "\"\",\"\",\"15-03-2024\",\"\",\"FZ 1\",\"K19\",\"zwrot\",\"\"\r\n")));
    // The sale line is written again with its quantity turned from 2 to -2, so its -7,00 cancels
    // the 7,00 sold. The new quantity stands without quotes, unlike the items around it.
    const QString zwrotChleba = QStringLiteral(
        "\"17\",\"Chleb\",\"3,24\",\"8\",-2,\"3,5\",\"2,00\",\"01-03-2024\",\"FZ 1\",\"HURT\",\"Ogolna       00\",\"0\","
        "\"szt\",\"K17\",\"\"\r\n");
    EXPECT_TRUE(s.czytajDzien(QStringLiteral("15-03-2024")).contains(zwrotChleba));
    // The month's file starts at 0000 and gains a line per return, so its last line is the latest
    // number given out.
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("F\\Zwroty\\NumerZw202403.dta")), QStringLiteral("\"0000\"\r\n\"0001\"\r\n"));
    // The name joins the year, the month and the four-digit number: 2024, 03, 0001.
    const QString dokument = s.folder.czytaj(QStringLiteral("F\\Zwroty\\Zw2024030001.dta"));
    EXPECT_TRUE(dokument.startsWith(QStringLiteral(
        "\"\",\"Chleb\",\"3,24\",\"8\",-2,\"3,5\",\"2,00\",\"01-03-2024\",\"FZ 1\",\"HURT\",\"Ogolna       00\",\"15\",")));
    EXPECT_EQ(dokument.count(QStringLiteral("\r\n")), 2);

    // The grid shows the working day again, lowered by the returned 22,38.
    EXPECT_EQ(s.okno.wiersze.size(), 5u);
    // Five rows are the three of the day and the two lines of the return: 122,38 - 22,38 leaves
    // the carry-over alone.
    EXPECT_EQ(s.okno.gotowkaGrosze, 10000);
    EXPECT_EQ(s.okno.utargGrosze, 0);
    EXPECT_FALSE(s.okno.wiersze[1].zaznaczony);
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Wybrany towar zwrócono na magazyn "));

    // The next return of the month takes number 2.
    s.zaznacz(2);
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(ZwrocTowarDoZbioru(s.okno, s.stan, s.uslugi).numer, 2);
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("F\\Zwroty\\NumerZw202403.dta")),
              QStringLiteral("\"0000\"\r\n\"0001\"\r\n\"0002\"\r\n"));
    // The first return took 121 and 122, so the bread now gets 123.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta")).contains(QStringLiteral("123,\"Chleb\"")));
}

TEST(ZwrotSprzedanego, OdmowaWierszaNicNieZapisuje) {
    const struct {
        const char* opis;
        int wiersz;  // the marked row beside the bread
        const char* komunikat;
    } przypadki[] = {
        {"carry-over line", 1, "- tej pozycji nie można wrócić na magazyn "},
    };
    for (const auto& p : przypadki) {
        // One row that cannot go back refuses the whole return, the marked bread included, so the
        // folder must hold exactly what it held before.
        Zwrot s;
        s.zaznacz(2);
        s.zaznacz(p.wiersz);
        // The click above made the refused row current. Moving back to the bread makes sure that
        // the marked rows are checked and not just the current one.
        s.okno.biezacyWiersz = 2;  // the current row is a goods row
        const auto przed = s.folder.pliki();
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        EXPECT_FALSE(ZwrocTowarDoZbioru(s.okno, s.stan, s.uslugi).zwrocono) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 2) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty()[1].endsWith(QString::fromUtf8(p.komunikat))) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty()[1].startsWith(QStringLiteral("Poz. %1 ").arg(p.wiersz))) << p.opis;
    }

    // The last four cases change one thing each against a row that could go back: the goods
    // number, the purchase price, the net price, or the sign of the quantity with its value. The
    // storno and the manual entry have more than one reason for refusal.
    const struct {
        const char* opis;
        WierszRaportuDziennego w;
        bool odmowa;
    } wiersze[] = {
        {"goods", {.k = {"1", "Chleb", "3,24", "8", "3,5", "2", "7", "2,00", "", "", "", "", "", "", "", "", "", "17"}}, false},
        {"card storno", {.k = {"1", "Storno", "", "", "-7", "1", "-7", "", "", "", "", "", "", "", "", "", "", "K"}}, true},
        {"manual entry", {.k = {"1", "Handel ", "", "0", "10", "1", "10", "0", "", "", "", "", "", "", "", "", "", "W"}}, true},
        {"no goods number", {.k = {"1", "Korekta", "1", "8", "10", "1", "10", "1", "", "", "", "", "", "", "", "", "", ""}}, true},
        {"purchase price 0", {.k = {"1", "Gratis", "1", "8", "5", "1", "5", "0", "", "", "", "", "", "", "", "", "", "18"}}, true},
        {"no net price", {.k = {"1", "Gratis", "", "8", "5", "1", "5", "1", "", "", "", "", "", "", "", "", "", "18"}}, true},
        {"returned already", {.k = {"1", "Chleb", "3,24", "8", "3,5", "-2", "-7", "2", "", "", "", "", "", "", "", "", "", "17"}}, true},
    };
    for (const auto& p : wiersze) EXPECT_EQ(OdmowaZwrotuWiersza(p.w).has_value(), p.odmowa) << p.opis;
}

TEST(ZwrotSprzedanego, PotwierdzenieZwrotuZNumeremDokumentu) {
    Zwrot s;
    s.zaznacz(2);
    s.zaznacz(3);
    // The order has to match the questions. After two answers of yes come the customer's name,
    // printed over the signature line, and the receipt number, printed in the title.
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("Jan Klient")).wpisz(QStringLiteral("0042"))
        .odpowiedz(Odpowiedz::Tak);
    const WynikZwrotu w = ZwrocTowarDoZbioru(s.okno, s.stan, s.uslugi);
    ASSERT_TRUE(w.wydrukowano);
    // Rows keep their numbers from the report, 2 and 3. The net value is 2 x 3,24 + 12,50 = 18,98,
    // and the tax is what remains of 22,38, that is 3,40, written 3,4.
    const QStringList wzor = {
        "",
        "",
        "",
        "    SKLEP Nowak Jan Nip 5250000000",
        "",
        "",
        "        Potwierdzenie zwrotu towarów nr  0001 /15 nr. paragonu :0042",
        "     z dnia 15-03-2024",
        "    |===|=====================================|=========|=========|=======|==========|",
        "    |NR.| Nazwa towaru                        |CenaNetto|Cenabrutt|IlośćSz|WartośćBru|",
        "    |===|=====================================|=========|=========|=======|==========|",
        "    |2  |Chleb                                |     3,24|      3,5|      2|      7,00|",
        "    |3  |Kawa                                 |    12,50|    15,38|      1|     15,38|",
        "    |===|=====================================|=========|=========|=======|==========|",
        "    | x | Razem                               |    X    |    X    |    X  |     22,38|",
        "    |===|=====================================|=========|=========|=======|==========|",
        "    Słownie : " + KwotaSlownie(QStringLiteral("22,38"), s.stan),
        "",
        "    Potwierdzam zwrot wymienionego wyżej towaru i odbiór gotówki",
        "    Wartość netto zwracanego towaru to  18,98  zł.",
        "    Wartość PTU zwracanego towaru to  3,4  zł.",  // rounded to grosze, not 3,400002
        "",
        "",
        "      Kowalska Anna                             Jan Klient",
        "     .....................................             ..............................",
        "     Pieczatka sklepu i podpis sprzedawcy                  czytelny podpis klienta ",
    };
    PorownajWydruk(s.wydruk.linie, wzor);
    EXPECT_TRUE(s.wydruk.zakonczony);
    EXPECT_EQ(s.stan.druk.MarginesWydruku, QStringLiteral("    "));
    // The receipt number typed for the printout also becomes the first item of the document.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("F\\Zwroty\\Zw2024030001.dta")).startsWith(QStringLiteral("\"0042\",")));
}

TEST(ZwrotSprzedanego, BladDrukarkiZostawiaZwrotCaly) {
    Zwrot s;
    DrukarkaZepsuta zepsuta;
    // The return asks this factory for its printer. The lambda holds a reference, so `zepsuta` has
    // to outlive the call, and it can be questioned afterwards.
    s.uslugi.nowyWydruk = [&zepsuta] { return std::make_unique<DrukarkaPrzekazana>(zepsuta); };
    s.zaznacz(2);
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("Jan")).wpisz(QStringLiteral("7"))
        .odpowiedz(Odpowiedz::Tak);
    const WynikZwrotu w = ZwrocTowarDoZbioru(s.okno, s.stan, s.uslugi);
    // The return counts as done although the printout failed. The number, the goods record, the
    // day's line and the document all stay, and only the print job is cancelled.
    EXPECT_TRUE(w.zwrocono);
    EXPECT_FALSE(w.wydrukowano);
    EXPECT_TRUE(zepsuta.anulowany);
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("F\\Zwroty\\NumerZw202403.dta")), QStringLiteral("\"0000\"\r\n\"0001\"\r\n"));
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta")).contains(QStringLiteral("121,\"Chleb\"")));
    EXPECT_TRUE(s.czytajDzien(QStringLiteral("15-03-2024")).contains(QStringLiteral("\"17\",\"Chleb\",\"3,24\",\"8\",-2,")));
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("F\\Zwroty\\Zw2024030001.dta")).startsWith(QStringLiteral("\"7\",\"Chleb\"")));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Błąd drukarki nr 482")));
}

TEST(ZwrotSprzedanego, MiesiacZNumerem9999OdmawiaZwrotu) {
    Zwrot s;
    // The number has four digits, so nothing can follow 9999 in this month. The return has to be
    // refused before any file is touched.
    s.folder.zapisz(QStringLiteral("F\\Zwroty\\NumerZw202403.dta"), QStringLiteral("\"0000\"\n\"9999\"\n"));
    s.zaznacz(2);
    const auto przed = s.folder.pliki();
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_FALSE(ZwrocTowarDoZbioru(s.okno, s.stan, s.uslugi).zwrocono);
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("9999")));
}

TEST(ZwrotSprzedanego, BrakPlikuTowarowZostawiaPlikiBezZmian) {
    Zwrot s;
    QFile::remove(s.folder.plik(QStringLiteral("F\\bazy\\Towary.dta")).pelna());
    s.zaznacz(2);
    // Taken after the goods file is removed, or its absence would itself count as a change. The
    // return must leave no number, document or day line behind when the goods cannot be stored.
    const auto przed = s.folder.pliki();
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(ZwrocTowarDoZbioru(s.okno, s.stan, s.uslugi).zwrocono);
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" w linii 5")));
}

TEST(ZwrotSprzedanego, BezZaznaczonychWierszyPustyDokument) {
    Zwrot s;
    // Both files are kept as they were before the return, to show that a return without marked
    // rows changes neither.
    const QByteArray towary = s.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta"));
    const QString dzien = s.czytajDzien(QStringLiteral("15-03-2024"));
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Nie);
    const WynikZwrotu w = ZwrocTowarDoZbioru(s.okno, s.stan, s.uslugi);
    // With nothing marked the return still succeeds and takes number 1, but its document is an
    // empty file.
    EXPECT_TRUE(w.zwrocono);
    EXPECT_EQ(w.numer, 1);
    EXPECT_TRUE(s.folder.plik(QStringLiteral("F\\Zwroty\\Zw2024030001.dta")).istniejePlik());
    EXPECT_TRUE(s.folder.czytajBajty(QStringLiteral("F\\Zwroty\\Zw2024030001.dta")).isEmpty());
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta")), towary);
    EXPECT_EQ(s.czytajDzien(QStringLiteral("15-03-2024")), dzien);
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Wybrany towar zwrócono na magazyn "));
}
