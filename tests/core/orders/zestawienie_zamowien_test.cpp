/*
 * Checks the order listing and the editor of the yearly order-number table, on files in a test
 * folder and dialogs that record what they show. Orders are built as file bytes, and the listing
 * follows the number range a month has in the table and reads the order behind each number. The
 * returned rows then feed opening, marking for an invoice, deletion and printing. Those calls
 * count rows from 1, while the tests index rows and columns from 0. Answers are queued before the
 * call that asks, and the dialog log is cleared where a message must belong to one step.
 */
#include "core/common/app_state.h"
#include "core/firm/edytor_numeracji.h"
#include "core/documents/plik_zamowienia.h"
#include "core/records/towar.h"
#include "core/orders/numeracja_zamowien.h"
#include "core/orders/zestawienie_zamowien.h"
#include "support/zamowienie_testowe.h"

#include <gtest/gtest.h>

namespace {

// One order of KOWALSKI: `linie` of quantity, gross price, net price and VAT, the last line's mark `znak`.
QByteArray Zamowienie(int nr, int miesiac, const QString& nazwisko, const std::vector<std::array<QString, 4>>& linie,
                      const QString& znak = {}) {
    DaneNaglowkaZamowienia d;
    d.nazwisko = nazwisko;
    d.imie = "JAN";
    // NIP and short name are the same whatever `nazwisko` is, so a search by either one finds the
    // orders of all the customers.
    d.nip = "6761234567";
    d.skrot = "KOWAL";
    d.numer = nr;
    // Only the header date follows `miesiac`; the status and the lines keep 05-03-2024 even for a
    // May order.
    d.data = QDate(2024, miesiac, 5);
    d.zaliczka = "10";
    d.status = StatusZamowienia::Kompletowane(nr, "05-03-2024");
    PlikZamowienia p{NaglowekZamowieniaZDanych(d), {}};
    // An order whose lines bear its own mark lists as Kompletowane; another document's `znak` on
    // the last line alone is enough for Zrealizowane.
    const QString wlasny = ZnacznikPozycjiZamowienia(d.data, nr);
    for (std::size_t i = 0; i < linie.size(); ++i) {
        std::array<QString, 20> w;
        w[1] = "TOWAR";
        w[3] = linie[i][0];
        w[10] = linie[i][1];
        w[2] = linie[i][2];
        w[5] = linie[i][3];
        w[18] = "12";
        p.pozycje.push_back(PozycjaZamowieniaZWiersza(w, {}, "05-03-2024", i + 1 == linie.size() && !znak.isEmpty() ? znak : wlasny));
    }
    return ZapiszPlikZamowienia(p);
}

// March has the range 10 to 13 but no file for 12, which gives the listings a gap to report.
struct Rejestr : SrodowiskoZamowienia {
    Rejestr() {
        // A record is month, first number, last number and code; 0,0 leaves the month without
        // orders.
        folder.zapisz("FIRMA\\Parametry\\NumZs24.dat",
                      "1,0,0,\"m\"\n2,0,0,\"m\"\n3,10,13,\"m\"\n4,0,0,\"m\"\n5,1,1,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                      "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
        folder.zapiszBajty("FIRMA\\ZamowieniaS\\Zs240300010.dat", Zamowienie(10, 3, "KOWALSKI", {{"3", "12,30", "10", "23"}}));
        folder.zapiszBajty("FIRMA\\ZamowieniaS\\Zs240300011.dat",
                           Zamowienie(11, 3, "NOWAK SP. Z O.O.", {{"1", "12,30", "10", "23"}, {"2", "5", "5", "zw"}}, "Fs240300004"));
        folder.zapiszBajty("FIRMA\\ZamowieniaS\\Zs240300013.dat", Zamowienie(13, 3, "KOWALSKI", {{"1", "123", "100", "23"}}, "ZS00041"));
        folder.zapiszBajty("FIRMA\\ZamowieniaS\\Zs240500001.dat", Zamowienie(1, 5, "MAJOWY", {{"1", "1,23", "1", "23"}}));
    }
    std::optional<ZestawienieZamowien> lista(ListaZamowien r, const QString& mm = "03", const QString& firma = {}) {
        return ListujZamowienia(stan, r, mm, "2024", firma, dialogi);
    }
};

QStringList Kolumna(const ZestawienieZamowien& z, int k) {
    QStringList t;
    for (const auto& w : z.wiersze) t << w.kolumny[static_cast<std::size_t>(k)];
    return t;
}

}  // namespace

TEST(ZestawienieZamowien, ListaOtwarcia) {
    Rejestr s;
    const auto z = s.lista(ListaZamowien::Otwarcie);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->liczbaKolumn, 14);
    EXPECT_EQ(Kolumna(*z, 1), QStringList({"00010/03", "00011/03", "00012/03", "00013/03"}));
    const auto& w = z->wiersze[0].kolumny;
    // Quantity 3 at a net price of 10 gives 30,00; 23% of that is 6,90, together 36,90.
    EXPECT_EQ(QStringList({w[6], w[7], w[8]}), QStringList({"30,00", "6,90", "36,90"}));
    EXPECT_EQ(w[10], "ZS240300010");
    EXPECT_EQ(w[11], "10");
    EXPECT_EQ(Kolumna(*z, 3)[2], "Brak ZZ 00012/03");
    // Order 11 is realised through its Fs mark and 13 through its ZS mark; 12 has no file and
    // shows as deleted.
    EXPECT_EQ(Kolumna(*z, 12), QStringList({"Kompletowane", "Zrealizowane", "Skasowane", "Zrealizowane"}));
    // 36,90 + 22,30 + 123,00
    EXPECT_EQ(z->LbRazemBrutto, "182,20");
    // "3" lists March as "03" does; the other listings leave the status out.
    const auto trzy = s.lista(ListaZamowien::PokazZmiany, "3");
    ASSERT_TRUE(trzy);
    EXPECT_EQ(trzy->liczbaKolumn, 13);
    EXPECT_EQ(Kolumna(*trzy, 3)[2], "Brak faktury 00012/03");
    EXPECT_EQ(Kolumna(*trzy, 12), QStringList({"", "", "", ""}));
    // The customer list's mode 4 lists only the customer's orders.
    s.stan.tryby.TrybWyboru = 4;
    s.stan.klient.NazwiskoKlienta = "KOWALSKI";
    s.stan.klient.ImieKlienta = "JAN";
    // NOWAK's 11 drops out, but the gap at 12 stays, though it has no customer to compare.
    EXPECT_EQ(Kolumna(*s.lista(ListaZamowien::Otwarcie), 0), QStringList({"10", "12", "13"}));
}

TEST(ZestawienieZamowien, PolaBezPlikowITylkoWybrane) {
    // A refused month gives no list and exactly one dialog. "003" has a valid value but too many
    // digits, and 13 is past December.
    for (const QString mm : {"..\\1", "13", "", "1a", "003"}) {
        Rejestr s;
        EXPECT_FALSE(s.lista(ListaZamowien::TylkoWybrane, mm)) << mm.toStdString();
        EXPECT_EQ(s.dialogi.zapis().size(), 1u) << mm.toStdString();
    }
    Rejestr s;
    EXPECT_FALSE(ListujZamowienia(s.stan, ListaZamowien::PokazZmiany, "3", "..\\1", {}, s.dialogi));
    // "0" asks for the whole year, which the selected-orders listing accepts and this one refuses.
    EXPECT_FALSE(s.lista(ListaZamowien::PokazZmiany, "0"));
    EXPECT_TRUE(s.dialogi.pokazano(" Szukanie od poczatku roku Tylko wybrane! "));
    struct Klucz {
        QString firma;
        QStringList numery;
    };
    // Keys match name, short name or NIP without regard to case. "kowal" finds NOWAK's 11 through
    // the shared short name, and a "pl" before the NIP matches nothing.
    const Klucz klucze[] = {{"", {"10", "11", "13"}}, {"kowalski", {"10", "13"}}, {"kowal", {"10", "11", "13"}},
                            {"6761234567", {"10", "11", "13"}}, {"pl6761234567", {}}, {"nowak sp. z o.o.", {"11"}}};
    for (const auto& k : klucze)
        EXPECT_EQ(Kolumna(*s.lista(ListaZamowien::TylkoWybrane, "03", k.firma), 0), k.numery) << k.firma.toStdString();
    // The whole year: a May row is opened from May.
    const auto rok = s.lista(ListaZamowien::TylkoWybrane, "0");
    ASSERT_TRUE(rok);
    EXPECT_EQ(Kolumna(*rok, 1), QStringList({"00010/03", "00011/03", "00013/03", "00001/05"}));
    // The month asked for was "0", so the file name has to come from the row itself.
    ASSERT_TRUE(OtworzZamowienieZWiersza(s.stan, *rok, 4));
    EXPECT_EQ(s.stan.dokument.WybraneZamowienie, "Zs240500001.dat");
    EXPECT_EQ(s.stan.tryby.TrybOtwarcia, 3);
}

TEST(ZestawienieZamowien, OznaczenieUsuniecieIWydruk) {
    Rejestr s;
    auto z = s.lista(ListaZamowien::Otwarcie);
    ASSERT_TRUE(z);
    EXPECT_TRUE(OznaczDoFaktury(*z, 1, s.dialogi));
    EXPECT_EQ(z->wiersze[0].kolumny[10], "Do faktury");
    // Rows 2 and 4 are orders 11 and 13, whose last lines already bear another document's mark.
    for (int r : {2, 4}) {
        s.dialogi.wyczysc();
        EXPECT_FALSE(OznaczDoFaktury(*z, r, s.dialogi)) << r;
        EXPECT_TRUE(s.dialogi.pokazano("To zamówienie było już przeniesione do faktury !!")) << r;
    }
    EXPECT_FALSE(OznaczDoFaktury(*z, 3, s.dialogi));  // no VAT in whole złoty

    // The deletion takes the order's tags out of the goods file with it; Cancel deletes nothing.
    s.folder.zapisz("FIRMA\\bazy\\Towary.dta", s.folder.czytaj("FIRMA\\bazy\\Towary.dta").replace(
        "\"A12\",\"\"", "\"A12\",\"Zam_0010/03/003+Zam_0011/03/001+zwrot\""));
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(UsunZamowienie(s.stan, *z, 1, s.dialogi));
    EXPECT_TRUE(s.folder.plik("FIRMA\\ZamowieniaS\\Zs240300010.dat").istniejePlik());
    s.dialogi.wyczysc();
    EXPECT_TRUE(UsunZamowienie(s.stan, *z, 1, s.dialogi));
    EXPECT_FALSE(s.folder.plik("FIRMA\\ZamowieniaS\\Zs240300010.dat").istniejePlik());
    // Only the tag of order 10 goes, with the plus sign that joined it; the tag of order 11 and
    // the plain word stay.
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\bazy\\Towary.dta").contains("\"A12\",\"Zam_0011/03/001+zwrot\""));
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Zs240300010.dat");
    EXPECT_TRUE(s.dialogi.pokazano(" Usunięto !!"));
    // Deleting an order leaves the month's number range alone, so its number becomes a gap like
    // 12.
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Parametry\\NumZs24.dat").contains("3,10,13,"));
    s.dialogi.wyczysc();
    // `z` is still the old list and row 3 never had a file: the call returns true, but with a
    // message that nothing was found.
    EXPECT_TRUE(UsunZamowienie(s.stan, *z, 3, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(" Nie znaleziono już tego zamówienia !"));

    // The printout: totals whole and without grouping.
    Rejestr d;
    d.stan.tryby.VatOdBrutto = true;
    // With a gross price of 0 the net price is the base even under VatOdBrutto: 23% of 53676,83 is
    // 12345,6709, rounded to 12345,67, and the sum is 66022,50.
    d.folder.zapiszBajty("FIRMA\\ZamowieniaS\\Zs240300010.dat", Zamowienie(10, 3, "KOWALSKI", {{"1", "0", "53676,83", "23"}}));
    const auto lista = d.lista(ListaZamowien::Otwarcie);
    ASSERT_TRUE(lista);
    EXPECT_TRUE(DrukujZestawienieZamowien(*lista, d.stan, d.uslugi));
    ASSERT_TRUE(d.drukarka);
    const QStringList& l = d.wydruk.linie;
    ASSERT_GE(l.size(), 10);
    EXPECT_EQ(l[2], "    Zestawienie Zamówień za miesiąc 03-2024     FIRMA");
    EXPECT_EQ(l[6], "|L.P.|NR ZZ     |DataFaktur|Nazwa Klienta            |wart.netto|wart.VAT|wart.brutto|");
    EXPECT_EQ(l[8], "|   1|00010/03  |05-03-2024|KOWALSKI                 |  53676,83|12345,67|   66022,50|");
    // Net is 53676,83 + 20 + 100, VAT 12345,67 + 2,30 + 23 and gross 66022,50 + 22,30 + 123.
    EXPECT_TRUE(l.contains("|  Razem        |          |                         |  53796,83|12370,97|   66167,80|"))
        << l.join('\n').toStdString();
    d.wydruk.odmowa = true;
    d.dialogi.wyczysc();
    EXPECT_FALSE(DrukujZestawienieZamowien(*lista, d.stan, d.uslugi));
    EXPECT_TRUE(d.dialogi.pokazano("Drukarka nie przyjęła wydruku"));
}

// ---- the order numbering editor

TEST(frmNumeracjaZs, TabelaZamowien) {
    SrodowiskoTestowe s({.dataListy = "10-03-2025"});
    const OpisEdytoraNumeracji& opis = OpisNumeracjiZamowien();
    SiatkaNumeracji g = OtworzEdytorNumeracji(s.stan, opis, s.dialogi);
    ASSERT_TRUE(g.wczytana);
    EXPECT_EQ(TytulEdytoraNumeracji(opis, g), "Numeracja Zs w 2025r.");
    EXPECT_EQ(s.folder.czytaj("FIRMA\\Parametry\\NumZs25.dat").count("0,0,\r\n"), 12);
    struct Przypadek {
        int kolumna;
        QString odpowiedz, komorka;
        bool odmowa;
    };
    // Column 2 is the first number, 3 the last and 4 the code. 99999 still fits, C is stored as c,
    // and a refusal shows one message and leaves the cell as it was.
    const Przypadek przypadki[] = {{2, "7", "7", false}, {2, "0", "0", false}, {3, "99999", "99999", false},
                                   {3, "100000", "0", true}, {4, "C", "c", false}, {4, "x", "", true}};
    for (const auto& p : przypadki) {
        // A copy for each case keeps one change from reaching the next case and the save below.
        SiatkaNumeracji k = g;
        s.dialogi.wyczysc();
        s.dialogi.wpisz(p.odpowiedz);
        ZmienKomorkeNumeracji(k, opis, 3, p.kolumna, s.dialogi);
        const WierszNumeracji& w = k.wiersze[2];
        EXPECT_EQ(p.kolumna == 2 ? w.poczatek : p.kolumna == 3 ? w.koniec : w.kod, p.komorka) << p.odpowiedz.toStdString();
        EXPECT_EQ(s.dialogi.komunikaty().size(), p.odmowa ? 1 : 0) << p.odpowiedz.toStdString();
    }
    // Filling all the rows keeps the capital M, unlike the single cell above, which turned C into
    // c.
    EXPECT_TRUE(WstawKodDoWszystkich(g, "M", s.dialogi));
    g.wiersze[2].koniec = "12";
    // A temporary table left by a stopped save is replaced by the save's own.
    s.folder.zapisz("FIRMA\\Parametry\\NumZST25.dat", "stary\n");
    s.dialogi.wyczysc();
    EXPECT_TRUE(ZapiszEdytorNumeracji(g, opis, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty().value(0), "Czy chcesz dokonać zmian w numeracji Zs ?");
    const QString t = s.folder.czytaj("FIRMA\\Parametry\\NumZs25.dat");
    EXPECT_TRUE(t.contains("3,0,12,\"M\"\r\n")) << t.toStdString();
    EXPECT_EQ(t.count("\r\n"), 12);
    // A table not of twelve records is refused and kept.
    s.folder.zapisz("FIRMA\\Parametry\\NumZs25.dat", "1,0,0,\"m\"\n");
    // The save has to stop on `wczytana` being false, or the contents of a grid that was not
    // loaded would replace the table on disk.
    SiatkaNumeracji zla = OtworzEdytorNumeracji(s.stan, opis, s.dialogi);
    EXPECT_FALSE(zla.wczytana);
    EXPECT_FALSE(ZapiszEdytorNumeracji(zla, opis, s.dialogi));
    EXPECT_EQ(s.folder.czytaj("FIRMA\\Parametry\\NumZs25.dat"), "1,0,0,\"m\"\r\n");
}
