/*
 * Checks the two ways of turning orders into a sales invoice: from the order window, one order at
 * a time, and from the order register, where several marked orders are merged into one. The
 * fixture writes the counters, the takings and the orders, queues the answer to the question and
 * reads the files back. A success must show in the invoice, the counter, the takings, the goods,
 * the orders and the shared state together; a refusal or a failed write must leave the files as
 * they were.
 */
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_zamowienia.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/orders/faktura_z_zamowien.h"
#include "core/orders/zamowienie.h"
#include "core/orders/zestawienie_zamowien.h"
#include "support/zamowienie_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <optional>

namespace {

// A line of an order: name, quantity, gross price, goods number.
struct L {
    QString nazwa, ilosc, brutto, nr;
};

struct FakturaZamowien : SrodowiskoZamowienia {
    FakturaZamowien() {
        // The working month is March 2024, so an invoice takes its number from the March row of
        // the counter even when its orders come from February.
        stan.data.DataListy = "08-03-2024";
        // Row 3 holds 4, so the next invoice of March is number 5: the tests expect
        // Fs240300005.dat and the row rewritten as 3,1,5.
        folder.zapisz("FIRMA\\Parametry\\NumS24.dat",
                      "1,1,3,\"m\"\r\n2,1,9,\"m\"\r\n3,1,4,\"m\"\r\n4,0,0,\"m\"\r\n5,0,0,\"m\"\r\n6,0,0,\"m\"\r\n7,0,0,\"m\"\r\n"
                      "8,0,0,\"m\"\r\n9,0,0,\"m\"\r\n10,0,0,\"m\"\r\n11,0,0,\"m\"\r\n12,0,0,\"m\"\r\n");
        folder.zapisz("FIRMA\\Parametry\\NumZs24.dat",
                      "1,1,20,\"m\"\n2,1,12,\"m\"\n3,1,17,\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                      "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
        folder.zapisz("FIRMA\\utarg\\UD08-03-2024.dta",
                      "\"1\",\"KAWA\",\"10\",\"23\",\"1\",\"100\",\"8\",\"\",\"\",\"\",\"\",\"\",\"szt\",\"\",\"0\"\r\n");
    }
    // Order `numer` of month `mm` of 2024 written through the order codec with its tags in the goods file.
    void zamowienie(int numer, int mm, const std::vector<L>& linie, const QString& zaliczka = {},
                    const QString& platnosc = "Gotówka", const QString& nazwisko = "NOWAK SP. Z O.O.") {
        DaneNaglowkaZamowienia d;
        // The window test finds this record number again in stan.klient.WybranyWiersz once the
        // invoice is made.
        d.nrRekorduKlienta = 2;
        d.nazwisko = nazwisko;
        d.imie = "HURTOWNIA";
        d.nip = "6761234567";
        d.zaliczka = zaliczka;
        d.numer = numer;
        // The day is fixed at the 5th, so order 17 of month 3 is stored as Zs240300017.dat and its
        // invoice cites 05-03-2024.
        d.data = QDate(2024, mm, 5);
        d.status = StatusZamowienia::Kompletowane(numer, d.data.toString("dd-MM-yyyy"));
        d.formaPlatnosci = platnosc;
        PlikZamowienia p{NaglowekZamowieniaZDanych(d), {}};
        for (const L& l : linie) {
            std::array<QString, 20> w;
            w[1] = l.nazwa;
            w[2] = "10,00";
            w[3] = l.ilosc;
            w[5] = "23";
            w[10] = l.brutto;
            w[19] = "SPOZYWCZE    01";
            w[18] = l.nr;
            p.pozycje.push_back(PozycjaZamowieniaZWiersza(w, BlokWaluty::Rozpakuj("PLN05-03-20241,000002"), "05-03-2024",
                                                          ZnacznikPozycjiZamowienia(d.data, numer)));
        }
        folder.zapiszBajty("FIRMA\\ZamowieniaS\\" + NazwaPlikuZamowienia(d.data, numer), ZapiszPlikZamowienia(p));
    }
    // Replaces the remarks of one goods record by writing the whole file anew: each record is
    // parsed, altered if its number matches, and appended. Records with other numbers keep their
    // values.
    void uwagi(const QString& nr, const QString& u) {
        QByteArray b;
        for (Towar t : CzytajRekordy<Towar>(folder.czytajBajty("FIRMA\\bazy\\Towary.dta")).rekordy) {
            if (t.Nr.tekst() == nr) t.Uwagi = Item::Tekst(u);
            ZapiszRekord(b, t, Ksztalt::WierszNaRekord);
        }
        folder.zapiszBajty("FIRMA\\bazy\\Towary.dta", b);
    }
    // Comes back empty when the number is not in the file. The tests dereference the result
    // directly, so they must ask only for numbers the goods file holds.
    std::optional<Towar> towar(const QString& nr) const {
        for (const Towar& t : CzytajRekordy<Towar>(folder.czytajBajty("FIRMA\\bazy\\Towary.dta")).rekordy)
            if (t.Nr.tekst() == nr) return t;
        return std::nullopt;
    }
    PlikFaktury faktura(const QString& nazwa = "Fs240300005.dat") const {
        return CzytajFakture(folder.plik("FIRMA\\Rachunki\\" + nazwa)).faktura;
    }
    PlikZamowienia zam(const QString& nazwa) const { return CzytajZamowienie(folder.plik("FIRMA\\ZamowieniaS\\" + nazwa)).faktura; }
    // The takings after the fixture's first line.
    std::vector<PozycjaUtargu> utarg() const {
        std::vector<PozycjaUtargu> u = CzytajUtarg(folder.plik("FIRMA\\utarg\\UD08-03-2024.dta"));
        // erase needs at least one line here; the one written by the constructor provides it.
        u.erase(u.begin());
        return u;
    }
    // The window's own lines stay empty, yet the invoice gets its lines, so they come from the
    // saved order file named here. The vehicle and the note do come from the window and are looked
    // for later in the order's header.
    ZamowienieNaEkranie okno(const QString& plik = "Zs240300017.dat") const {
        ZamowienieNaEkranie z;
        z.plikZapisany = plik;
        z.TxtNrSamochodu = "KR 777";
        z.txtUwaga = "pilne";
        return z;
    }
    WynikZamianyZamowien zOkna(const ZamowienieNaEkranie& z, const ZapisWieluPlikow::PunktKroku& punkt = {}) {
        dialogi.odpowiedz(Odpowiedz::Tak);
        return FakturaZZamowienia(stan, z, dialogi, punkt);
    }
    // The default month is February, where the register tests put their orders, while the invoice
    // is dated in March.
    ZestawienieZamowien lista(const QString& mm = "02") {
        return ListujZamowienia(stan, ListaZamowien::Otwarcie, mm, "2024", {}, dialogi).value();
    }
    // Marks the rows of the given orders and makes one invoice of them. A number is compared as
    // five digits, so 7 matches a cell starting with 00007 and not one starting with 00017. Marks
    // stay in z between calls, since nothing here clears them.
    WynikZamianyZamowien zRejestru(ZestawienieZamowien& z, std::initializer_list<int> numery) {
        for (WierszZestawieniaZamowien& w : z.wiersze)
            for (int n : numery)
                if (w.kolumny[1].startsWith(QString::number(n).rightJustified(5, u'0'))) w.kolumny[10] = "Do faktury";
        dialogi.odpowiedz(Odpowiedz::Tak);
        return FakturaZWybranychZamowien(stan, z, 7, lb, dialogi);  // the row of order 7
    }
    // Amounts are compared as the stored bytes, with a decimal point and no trailing zeros: a
    // deposit of 0,50 is reversed as -0.5.
    QString kwota(const PozycjaUtargu& u) const { return QString::fromLatin1(u.CenaBrutto.wartoscBajty().toByteArray()); }
    QString lb;
};

}  // namespace

TEST(FakturaZZamowienia, FakturaUtargTowaryIOznaczenie) {
    struct Przypadek {
        const char* opis;
        QString zaliczka, platnosc;
        // An empty optional means that the line must not be written, which the count of takings
        // lines checks.
        std::optional<QString> storno;  // item 6 of the deposit reversal
        std::optional<QString> f;       // item 6 of the "F" line
    };
    // The order is worth 5 × 12,30 + 3 × 100,00 = 361,50. Cash brings no "F" line; a transfer or a
    // card reverses the total less the deposit, so 361,50 - 150,00 gives -211.5 and the card with
    // deposit 0 gives the full -361.5. An empty deposit and a deposit of 0 both bring no deposit
    // reversal.
    const Przypadek przypadki[] = {
        {"cash with a deposit of 0,50", "0,50", "Gotówka", "-0.5", std::nullopt},
        {"a transfer with 150,00", "150,00", "Przelew 14 dni", "-150", "-211.5"},
        {"cash without a deposit", "", "Gotowka", std::nullopt, std::nullopt},
        {"a card, deposit 0", "0", "Karta", std::nullopt, "-361.5"},
    };
    for (const Przypadek& p : przypadki) {
        FakturaZamowien s;
        s.zamowienie(17, 3, {{"KAWA", "5", "12,30", "12"}, {"SÓL", "3", "100,00", "7"}}, p.zaliczka, p.platnosc);
        // A tag is made of the order number, the month and the quantity. Goods 12 carry tags of
        // orders 17 and 13 and a free word, so the test can tell that only the tag of order 17 is
        // removed.
        s.uwagi("12", "Zam_0017/03/005+Zam_0013/03/002+zwrot");
        s.uwagi("7", "Zam_0017/03/003");
        const WynikZamianyZamowien w = s.zOkna(s.okno());
        ASSERT_TRUE(w.zapisano) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_EQ(w.plik, "Fs240300005.dat") << p.opis;
        const PlikFaktury f = s.faktura();
        EXPECT_EQ(f.naglowek.Adnotacja.tekst(), "z zamówienia: nr00017/05-03-2024") << p.opis;
        EXPECT_EQ(f.naglowek.NumerFaktury.tekst(), "00005") << p.opis;
        EXPECT_EQ(f.naglowek.DataSprzedazy.tekst(), "08-03-2024") << p.opis;
        EXPECT_EQ(f.naglowek.WplataCzesciowa.tekst(), p.zaliczka) << p.opis;
        ASSERT_EQ(f.pozycje.size(), 2u) << p.opis;
        for (const PozycjaFaktury& l : f.pozycje) {
            EXPECT_EQ(l.DataWystawienia.tekst(), "08-03-2024") << p.opis;
            EXPECT_EQ(l.DataSprzedazy.tekst(), "08-03-2024") << p.opis;
            EXPECT_EQ(l.ZnacznikPozycji.tekst(), "FS") << p.opis;
            // The currency block is carried over from the order's line, while the dates and the
            // marker are set for the invoice.
            EXPECT_EQ(l.BlokWaluty.tekst(), s.zam("Zs240300017.dat").pozycje[0].BlokWaluty.tekst()) << p.opis;
        }
        EXPECT_TRUE(s.folder.czytaj("FIRMA\\Parametry\\NumS24.dat").contains("3,1,5,\"m\"")) << p.opis;
        const std::vector<PozycjaUtargu> u = s.utarg();
        // The goods lines come first, then the deposit reversal, then the "F" line. Index 2 and
        // back() below rely on that order, and this ASSERT keeps them within the list.
        ASSERT_EQ(u.size(), 2u + (p.storno ? 1 : 0) + (p.f ? 1 : 0)) << p.opis;
        EXPECT_EQ(u[0].Nazwa.tekst(), "KAWA") << p.opis;
        EXPECT_EQ(u[0].NrKatalogowy.tekst(), "00005/03") << p.opis;
        if (p.storno) {
            EXPECT_EQ(u[2].NrTowaru.tekst(), "Z") << p.opis;
            EXPECT_EQ(u[2].Nazwa.tekst(), "Storno zaliczka z zamowienia nr 00017") << p.opis;
            EXPECT_EQ(s.kwota(u[2]), *p.storno) << p.opis;
            EXPECT_EQ(u[2].CenaBruttoPierwotna.tekst(), "1,00") << p.opis;
        }
        if (p.f) {
            EXPECT_EQ(u.back().NrTowaru.tekst(), "F") << p.opis;
            EXPECT_EQ(s.kwota(u.back()), *p.f) << p.opis;
        }
        for (const auto& [plik, tresc] : s.folder.pliki()) EXPECT_FALSE(plik.contains("Dlug")) << p.opis;
        // The stock falls and the order's tags go, in one rewrite; the other order's tag and the text stay.
        EXPECT_EQ(s.towar("12")->Ilosc.tekst(), "5,50") << p.opis;
        EXPECT_EQ(s.towar("12")->DataOstatniejSprzedazy.tekst(), "08-03-2024") << p.opis;
        EXPECT_EQ(s.towar("12")->Uwagi.tekst(), "Zam_0013/03/002+zwrot") << p.opis;
        EXPECT_EQ(s.towar("7")->Ilosc.tekst(), "2,00") << p.opis;
        EXPECT_EQ(s.towar("7")->Uwagi.tekst(), "") << p.opis;
        // Goods 5 are not on the order, so their stock must come through the rewrite of the file
        // unchanged.
        EXPECT_EQ(s.towar("5")->Ilosc.tekst(), "20,00") << p.opis;
        // The order is marked.
        const PlikZamowienia z = s.zam("Zs240300017.dat");
        EXPECT_EQ(z.naglowek.Adnotacja.tekst(), "z zamówienia: nr00017") << p.opis;
        // The status keeps the order's number but takes the working date, 08-03-2024, in place of
        // the 05-03-2024 it was written with.
        EXPECT_EQ(StatusZamowienia::ZNaglowka(z.naglowek), "WplataZad00017/08-03-2024") << p.opis;
        EXPECT_TRUE(z.naglowek.KodyJpk.tekst().startsWith("KR 777    PLPL")) << p.opis;
        EXPECT_TRUE(z.naglowek.KodyJpk.tekst().endsWith("pilne")) << p.opis;
        for (const PozycjaZamowienia& l : z.pozycje) EXPECT_EQ(l.ZnacznikPozycji.tekst(), "Fs240300005.dat") << p.opis;
        EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Fs240300005.dat") << p.opis;
        EXPECT_EQ(s.stan.klient.WybranyWiersz, 2) << p.opis;
        EXPECT_EQ(s.stan.dokument.MagazynDokumentu, "M1") << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano("Faktura wykonana ")) << p.opis;

        // A second click is refused and writes nothing.
        const auto po = s.folder.pliki();
        // The first run's messages are cleared, and mid(1) below skips the first message of the
        // second run, so the refusal must be the only one after it.
        s.dialogi.wyczysc();
        EXPECT_FALSE(s.zOkna(s.okno()).zapisano) << p.opis;
        EXPECT_EQ(s.folder.pliki(), po) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().mid(1), QStringList{" Faktura z tego zamówienia została wykonana"}) << p.opis;
    }
}

TEST(FakturaZZamowienia, NiezapisaneIBrakTowaru) {
    FakturaZamowien s;
    const auto przed = s.folder.pliki();
    // An empty file name and a name with no file behind it are refused with the same message, once
    // for each call.
    EXPECT_FALSE(s.zOkna(s.okno(QString())).zapisano);
    EXPECT_FALSE(s.zOkna(s.okno("Zs240300099.dat")).zapisano);
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_EQ(s.dialogi.komunikaty().filter("nie jest jeszcze zapisane").size(), 2);

    // A line without a goods number and a number not in the file change no goods record.
    s.zamowienie(17, 3, {{"USŁUGA", "1", "50,00", ""}, {"INNE", "1", "10,00", "999"}});
    const QByteArray towary = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
    ASSERT_TRUE(s.zOkna(s.okno()).zapisano) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta"), towary);
}

TEST(FakturaZWybranychZamowien, ScalenieZaliczkiIOznaczenie) {
    FakturaZamowien s;
    // Lines with equal name and price merge, those with another price do not: KAWA at 12,30 gives
    // 2 + 0,5 = 2,5, KAWA at 12,50 stays on its own, and SÓL with quantity 0 drops out.
    s.zamowienie(7, 2, {{"KAWA", "2", "12,30", "12"}, {"SÓL", "0", "5,00", "7"}, {"KAWA", "1", "12,50", "12"}}, "10,00",
                 "Przelew 14 dni");
    s.zamowienie(12, 2, {{"KAWA", "0,5", "12,30", "12"}, {"CUKIER", "1", "4,20", "5"}}, "5,50", "Przelew 14 dni");
    // All three tags belong to the two invoiced orders, so the remarks end up empty. Goods 12 lose
    // 2 + 1 + 0,5 = 3,5 of stock in all.
    s.uwagi("12", "Zam_0007/02/002+Zam_0007/02/001+Zam_0012/02/0,5");
    ZestawienieZamowien z = s.lista();
    const WynikZamianyZamowien w = s.zRejestru(z, {7, 12});
    ASSERT_TRUE(w.zapisano) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(w.plik, "Fs240300005.dat");  // the working month, not the register's
    const PlikFaktury f = s.faktura();
    EXPECT_EQ(f.naglowek.Adnotacja.tekst(), "z zamówienia: nr00007nr00012");
    // The header adds the deposits up, 10,00 + 5,50, but each order still gets its own reversal
    // line in the takings.
    EXPECT_EQ(f.naglowek.WplataCzesciowa.tekst(), "15,50");
    std::vector<std::pair<QString, QString>> linie;
    for (const PozycjaFaktury& l : f.pozycje) linie.emplace_back(l.Nazwa.tekst(), l.Ilosc.tekst());
    const std::vector<std::pair<QString, QString>> oczekiwane{{"KAWA", "2,5"}, {"KAWA", "1"}, {"CUKIER", "1"}};
    EXPECT_EQ(linie, oczekiwane);
    for (const PozycjaFaktury& l : f.pozycje) EXPECT_EQ(l.ZnacznikPozycji.tekst(), "FS");
    // 2,5 × 12,30 + 12,50 + 4,20 = 47,45; the deposits 15,50 reversed.
    const std::vector<PozycjaUtargu> u = s.utarg();
    // Three merged goods lines, two deposit reversals and one reversal of 47,45 - 15,50 = 31,95
    // for the transfer.
    ASSERT_EQ(u.size(), 6u);
    EXPECT_EQ(u[3].Nazwa.tekst(), "Storno zaliczka z zamowienia nr 00007");
    EXPECT_EQ(s.kwota(u[3]), "-10");
    EXPECT_EQ(u[4].Nazwa.tekst(), "Storno zaliczka z zamowienia nr 00012");
    EXPECT_EQ(s.kwota(u[4]), "-5.5");
    EXPECT_EQ(u[5].Nazwa.tekst(), "Storno utargu z faktury nr 00005-przelewem");
    EXPECT_EQ(s.kwota(u[5]), "-31.95");
    EXPECT_EQ(s.towar("12")->Ilosc.tekst(), "7,00");
    EXPECT_EQ(s.towar("12")->Uwagi.tekst(), "");
    EXPECT_EQ(s.towar("5")->Ilosc.tekst(), "19,00");
    EXPECT_EQ(s.towar("7")->Ilosc.tekst(), "5,00");  // its only line added up to 0
    for (const QString& n : {QString("Zs240200007.dat"), QString("Zs240200012.dat")})
        for (const PozycjaZamowienia& l : s.zam(n).pozycje) EXPECT_EQ(l.ZnacznikPozycji.tekst(), "Fs240300005.dat") << n.toStdString();
    EXPECT_EQ(s.lb, "Wykonana faktura sprzedaży nr 5 dla NOWAK SP. Z O.O.");
    EXPECT_TRUE(s.dialogi.pokazano("Faktura zapisana "));
    // The caller's list is updated in place: both marked rows now show the invoice number in the
    // cell that held the mark.
    int przen = 0;
    for (const WierszZestawieniaZamowien& r : z.wiersze) przen += r.kolumny[10] == "Przen00005";
    EXPECT_EQ(przen, 2);
    int zrealizowane = 0;
    // A new listing is made here, so the orders must count as fulfilled by what was saved and not
    // just in the list z.
    for (const WierszZestawieniaZamowien& r : s.lista().wiersze) zrealizowane += r.kolumny[12] == "Zrealizowane";
    EXPECT_EQ(zrealizowane, 2);
}

TEST(FakturaZWybranychZamowien, Odmowy) {
    FakturaZamowien s;
    s.zamowienie(7, 2, {{"KAWA", "2", "12,30", "12"}});
    s.zamowienie(8, 2, {{"KAWA", "2", "12,30", "12"}}, {}, "Gotówka", "KOWALSKI");
    const auto przed = s.folder.pliki();
    ZestawienieZamowien z = s.lista();
    EXPECT_FALSE(s.zRejestru(z, {}).zapisano);  // nothing marked takes no number
    EXPECT_TRUE(s.dialogi.pokazano("Nie wybrano żadnego zamówienia"));
    EXPECT_FALSE(s.zRejestru(z, {7, 8}).zapisano);
    EXPECT_TRUE(s.dialogi.pokazano("jest dla innego klienta"));
    // The counter is among the compared files, so neither refusal uses up an invoice number.
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_FALSE(s.dialogi.pokazano("Faktura zapisana "));
}

TEST(FakturaZZamowien, BladKazdegoZapisuZostawiaWszystkiePliki) {
    struct Przypadek {
        const char* opis;
        QString przeszkoda;  // a folder standing where the step's temporary file must go
    };
    const Przypadek przypadki[] = {
        {"the invoice", "FIRMA/Rachunki/Fs240300005.TYM/x"},
        {"the counter", "FIRMA/Parametry/NumST24.dat/x"},
        {"the window's order", "FIRMA/ZamowieniaS/Zs240300017T.dat/x"},
        {"a register's order", "FIRMA/ZamowieniaS/Zs240200012T.dat/x"},
        {"the goods", "FIRMA/bazy/Tymcz.dta/x"},
        {"the takings", "FIRMA/utarg/UD08-03-2024T.dta/x"},
    };
    for (const Przypadek& p : przypadki) {
        // Both ways are tried against each obstacle. Of the twelve runs two are left out, where
        // the blocked order file belongs to the other way.
        for (const bool okno : {true, false}) {
            FakturaZamowien s;
            s.zamowienie(17, 3, {{"KAWA", "5", "12,30", "12"}}, "1,00", "Przelew 14 dni");
            s.zamowienie(7, 2, {{"KAWA", "2", "12,30", "12"}});
            // Only order 12 is blocked on the register's way, so the file of order 7 must stay as
            // it was although nothing hinders its own write.
            s.zamowienie(12, 2, {{"SÓL", "1", "5,00", "7"}}, "2,00");
            ZestawienieZamowien z = s.lista();
            // The folder is put in place after the orders are written and listed but before the
            // snapshot, so only the making of the invoice meets it and the comparison covers
            // nothing else.
            QDir().mkpath(s.folder.sciezka() + u'/' + p.przeszkoda);
            const auto przed = s.folder.pliki();
            const WynikZamianyZamowien w = okno ? s.zOkna(s.okno()) : s.zRejestru(z, {7, 12});
            const bool dotyczy = QString(p.przeszkoda).contains(okno ? "Zs2402" : "Zs240300017");
            if (dotyczy) continue;  // the other road's order
            EXPECT_FALSE(w.zapisano) << p.opis << okno;
            EXPECT_EQ(s.folder.pliki(), przed) << p.opis << okno;
            EXPECT_TRUE(s.dialogi.pokazano("Bład nr")) << p.opis << okno << s.dialogi.komunikaty().join("|").toStdString();
            EXPECT_FALSE(s.dialogi.pokazano("Faktura wykonana ")) << p.opis;
            EXPECT_FALSE(s.dialogi.pokazano("Faktura zapisana ")) << p.opis;
            EXPECT_FALSE(s.dialogi.pokazano(" Faktura została wykonana")) << p.opis;
            // A name left here after a failure would point to an invoice that was not saved.
            EXPECT_TRUE(s.stan.dokument.PlikDokumentu.isEmpty()) << p.opis;
        }
    }
}
