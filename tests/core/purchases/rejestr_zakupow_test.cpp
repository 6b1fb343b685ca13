/*
 * Covers the purchase register: parsing the period, building the list of invoices, deleting an
 * invoice and printing the list. The counter file gives the last number of a month, and the build
 * goes through the numbers up to it, reading one invoice file for each. Deletion takes a row of a
 * built register, returns the goods to the goods file, removes the invoice and may step the
 * counter back, so goods, invoice and counter have to stay in step. The fixtures write these files
 * into a test folder, and the tests read them back from there.
 */
#include "core/common/app_state.h"
#include "core/common/data_listy.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/tabela_numeracji.h"
#include "core/records/towar.h"
#include "core/purchases/rejestr_zakupow.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <map>

// Google Test finds this by argument-dependent lookup, so it has to stand in the global namespace
// where QString lives and not in the unnamed one below. Failed comparisons then show readable
// text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
namespace K = KolumnaZestawieniaZakupow;

Item T(const QString& t) { return Item::Tekst(t); }

PozycjaFakturyZakupu Linia(const QString& nazwa, const QString& cena, const QString& ilosc, const QString& netto,
                           const QString& vat, const QString& brutto, const QString& kw = "Towar",
                           const QString& numer = "FV 12/2024") {
    PozycjaFakturyZakupu l;
    // Fills the 19 fields with empty text first, so the fields that are not set below are still
    // defined text items when the record is written. The other two builders do the same.
    for (int i = 1; i <= 19; ++i) PoleRekordu(l, i) = T(QString());
    l.Nazwa = T(nazwa);
    l.CenaNettoZakupu = T(cena);
    l.Ilosc = T(ilosc);
    l.WartoscNetto = T(netto);
    l.StawkaVat = T(vat);
    l.WartoscBrutto = T(brutto);
    l.KwalifikacjaKosztow = T(kw);
    l.NumerFaktury = T(numer);
    l.Kontrahent = T("HURTPOL");
    return l;
}

NaglowekFakturyZakupu Glowa(const QString& numer, const QString& data, const QString& skrot = "HURTPOL",
                            const QString& nazwa = "Hurtpol") {
    NaglowekFakturyZakupu n;
    for (int i = 1; i <= 19; ++i) PoleRekordu(n, i) = T(QString());
    // The 23 blanks come out unchanged in the settlement column of the register.
    n.StatusZaplaty = T(QString(23, u' '));
    n.NazwaKontrahenta = T(nazwa);
    n.Miejscowosc = T("WARSZAWA");
    n.SkrotKontrahenta = T(skrot);
    n.RodzajKontrahenta = T("V");
    // The first three characters are the document type: the register shows "FZV" in its type
    // column.
    n.OpisDokumentu = T("FZVFaktura zakupu     :");
    n.KontoKontrahenta = T("12105000997603123456789123");
    n.NumerFaktury = T(numer);
    n.DataZakupu = T(data);
    n.TerminIWplyw = T("28-03-2024-15-03-2024");
    return n;
}

Towar Rekord(int nr, const QString& nazwa, const QString& cena, const QString& ilosc, const QString& pozycja,
             const QString& numer = "FV 12/2024") {
    Towar t;
    for (int i = 1; i <= 19; ++i) PoleRekordu(t, i) = T(QString());
    // The number is stored as a numeric item, whereas the other fields set here are texts,
    // including the quantity and the price.
    t.Nr = Item::Liczba(nr);
    t.Nazwa = T(nazwa);
    t.Dostawca = T("HURTPOL");
    t.CenaNettoZakupu = T(cena);
    t.Ilosc = T(ilosc);
    t.NrPozycjiFakturyZakupu = T(pozycja);
    t.NrFakturyZakupu = T(numer);
    return t;
}

// The firm of working date 15-03-2024 with a purchase counter of 2024.
struct Rejestr : SrodowiskoTestowe {
    Rejestr() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) { UstawDateListy(stan, "15-03-2024"); }
    // Writes a new table in which just the given months have a last number. A second call replaces
    // the whole file, so months set earlier have to be named again.
    void licznik(std::map<int, int> konce, const QString& rr = "24") {
        TabelaNumeracji t = NowaTabelaNumeracji(false);
        for (auto [m, n] : konce) t.miesiac(m).ustawKoncowy(n);
        folder.zapiszBajty("FIRMA\\Parametry\\NumZ" + rr + ".dat", ZapiszTabeleNumeracji(t));
    }
    void faktura(const QString& plik, const NaglowekFakturyZakupu& h, std::vector<PozycjaFakturyZakupu> linie) {
        folder.zapiszBajty("FIRMA\\Faktury\\" + plik, ZapiszFaktureZakupu({h, std::move(linie)}));
    }
    void towary(const std::vector<Towar>& t) { folder.zapiszBajty("FIRMA\\bazy\\Towary.dta", ZapiszTowary(t)); }
    std::vector<Towar> towary() const { return CzytajTowary(folder.plik("FIRMA\\bazy\\Towary.dta")); }
    // The dialogs are passed on as well, so messages of a build end up in the same list as those
    // of a deletion. Tests that look at the latter clear the list in between.
    RejestrZakupow buduj(BudowaRejestru b, const QString& filtr = {}, OkresRejestru o = {2024, 3}) {
        return ZbudujRejestrZakupow(stan, o, b, filtr, dialogi);
    }
    // The month of numbers 1 to 4: 2 missing, 4 an empty file.
    void miesiac() {
        // The counter says 4 although just two of the files hold an invoice. This makes the build
        // meet both a number without a file and a file without content.
        licznik({{3, 4}});
        faktura("Fz240300001.dat", Glowa("FV 12/2024", "14-03-2024"),
                {Linia("KAWA", "10", "5", "50,00", "zw", "50,00"), Linia("HERBATA", "100", "1", "100,00", "23", "123,00")});
        faktura("Fz240300003.dat", Glowa("A/3", "15-03-2024", "ABC", "Abecadło"),
                {Linia("a", "0,02", "1", "0,02", "23", "0,02"), Linia("b", "0,02", "1", "0,02", "23", "0,02"),
                 Linia("c", "0,02", "1", "0,02", "23", "0,02")});
        folder.zapiszBajty("FIRMA\\Faktury\\Fz240300004.dat", {});
    }
};

QStringList Numery(const RejestrZakupow& r) {
    QStringList n;
    for (const auto& w : r.wiersze) n << w[K::Numer];
    return n;
}

}  // namespace

TEST(OkresRejestru, RokCzteryCyfryMiesiacJedenDoDwunastu) {
    // The last field counts only for an accepted period. Blanks around the year are allowed and
    // the month may have one digit or two, but a two-digit year is refused.
    struct P {
        const char* rok;
        const char* miesiac;
        bool przyjety;
        int m;
    };
    const P przypadki[] = {{"2024", "5", true, 5},   {"2024", "05", true, 5}, {" 2024 ", "12", true, 12},
                           {"2024", "13", false, 0}, {"2024", "0", false, 0}, {"2024", "..\\x", false, 0},
                           {"24", "03", false, 0},   {"2024", "", false, 0},  {"20245", "3", false, 0}};
    for (const P& p : przypadki) {
        const auto o = OkresZPol(p.rok, p.miesiac);
        EXPECT_EQ(o.has_value(), p.przyjety) << p.rok << " " << p.miesiac;
        if (o) {
            EXPECT_EQ(o->miesiac, p.m);
            // Month and year go into file names, as in Fz2403..., so the month is padded to two
            // digits and the year cut to its last two.
            EXPECT_EQ(o->mm(), QString("%1").arg(p.m, 2, 10, QChar('0')));
            EXPECT_EQ(o->rr(), "24");
        }
    }
}

TEST(ZbudujRejestrZakupow, WczytanieINowyMiesiac) {
    Rejestr s;
    s.miesiac();
    // Wczytanie gives the number without a file a row of its own, with a note in the name column
    // and 0,00 as its value. The empty file of number 4 gets no row.
    const RejestrZakupow w = s.buduj(BudowaRejestru::Wczytanie);
    EXPECT_EQ(Numery(w), QStringList({"00001", "00002", "00003"}));
    // 50 + 100 net. The "zw" line adds no VAT and the other adds 23, which gives 173 gross.
    EXPECT_EQ(w.wiersze[0][K::Netto], "150");
    EXPECT_EQ(w.wiersze[0][K::Vat], "23");  // the zw line counts 0
    EXPECT_EQ(w.wiersze[0][K::Brutto], "173,00");
    EXPECT_EQ(w.wiersze[0].plik, "Fz240300001.dat");
    EXPECT_EQ(w.wiersze[0][K::Typ], "FZV");
    EXPECT_EQ(w.wiersze[0][K::Rozliczenie], QString(23, u' '));
    EXPECT_EQ(w.wiersze[1][K::Nazwa], "Brak faktury o tym numerze");
    EXPECT_EQ(w.wiersze[1][K::Brutto], "0,00");
    // 23 % of 0,02 is 0,0046, which rounds to 0 on each of the three lines. Taken from the net
    // total of 0,06 it would be 0,0138 and show as 0,01.
    EXPECT_EQ(w.wiersze[2][K::Vat], "0");  // each line's VAT rounded first
    EXPECT_EQ(w.wiersze[2][K::Netto], "0,06");
    EXPECT_EQ(w.netto, "150,06");
    EXPECT_EQ(w.vat, "23");
    EXPECT_EQ(w.brutto, "173,06");
    EXPECT_EQ(s.stan.siatka.ZnacznikKlawisza, 5);
    EXPECT_EQ(s.stan.kontrahent.SkrotKontrahenta, "HURTPOL");

    // NowyMiesiac on the same files skips number 2 silently and writes the gross value without
    // decimals: "173" where the other mode has "173,00".
    const RejestrZakupow n = s.buduj(BudowaRejestru::NowyMiesiac);
    EXPECT_EQ(Numery(n), QStringList({"00001", "00003"}));
    EXPECT_EQ(n.wiersze[0][K::Brutto], "173");
    EXPECT_FALSE(n.przerwane);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

TEST(ZbudujRejestrZakupow, FiltrSkrotuISumyBezStratyGroszy) {
    struct P {
        const char* filtr;
        QStringList numery;
    };
    // The filter ignores case: "ab" and "AB" both find the ABC invoice.
    const P przypadki[] = {{"", {"00001", "00003"}}, {"ab", {"00003"}}, {"AB", {"00003"}}, {"xyz", {}}};
    for (const P& p : przypadki) {
        Rejestr s;
        s.miesiac();
        const RejestrZakupow r = s.buduj(BudowaRejestru::NowyMiesiac, p.filtr);
        EXPECT_EQ(Numery(r), p.numery) << p.filtr;
        if (p.numery.isEmpty()) {
            // With no row left, net and gross stay empty while VAT reads "0". The printout of an
            // empty month further down repeats this pattern.
            EXPECT_EQ(r.netto, "");
            EXPECT_EQ(r.brutto, "");
            EXPECT_EQ(r.vat, "0");
        }
    }
    Rejestr s;
    s.licznik({{3, 1}});
    // The amount has eight significant digits, one more than single precision reliably keeps. If
    // sums were held that way, the last digits could change.
    s.faktura("Fz240300001.dat", Glowa("D/1", "01-03-2024"), {Linia("D", "1", "1", "123456,78", "0", "123456,78")});
    const RejestrZakupow r = s.buduj(BudowaRejestru::Wczytanie);
    EXPECT_EQ(r.wiersze[0][K::Netto], "123456,78");
    EXPECT_EQ(r.netto, "123456,78");
}

TEST(ZbudujRejestrZakupow, BrakLicznikaIZlyZbior) {
    {
        Rejestr s;
        // A firm without a counter file gets an empty list and a message, and a new table is
        // written with zeros for the twelve months.
        const RejestrZakupow r = s.buduj(BudowaRejestru::Wczytanie);
        EXPECT_TRUE(r.wiersze.empty());
        EXPECT_TRUE(s.dialogi.pokazano("Błąd licznika faktur "));
        const TabelaNumeracji t =
            CzytajTabeleNumeracji(s.folder.czytajBajty("FIRMA\\Parametry\\NumZ24.dat"), false, Sciezka());
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(t.miesiac(m).poczatkowy(), 0);
            EXPECT_EQ(t.miesiac(m).koncowy(), 0);
        }
    }
    {
        Rejestr s;
        s.miesiac();
        QByteArray zly = s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300003.dat");
        // Cutting off the last 20 bytes leaves a file that starts properly and ends in the middle
        // of a record.
        s.folder.zapiszBajty("FIRMA\\Faktury\\Fz240300003.dat", zly.left(zly.size() - 20));
        const RejestrZakupow r = s.buduj(BudowaRejestru::NowyMiesiac);
        // A damaged invoice interrupts the build and is named in the message. The totals, VAT
        // included, stay empty, so a partial sum can't pass for the month's result.
        EXPECT_TRUE(r.przerwane);
        EXPECT_TRUE(s.dialogi.pokazano("Fz240300003.dat"));
        EXPECT_EQ(r.netto, "");
        EXPECT_EQ(r.vat, "");
    }
}

TEST(ZbudujRejestrZakupow, WyszukanieIRoczne) {
    Rejestr s;
    s.miesiac();
    // The chosen invoice is given with a leading # before its number, and a build that meets this
    // number returns the file name in znaleziona.
    s.stan.dokument.WybranaFakturaZakupu = "#FV 12/2024";
    RejestrZakupow r = s.buduj(BudowaRejestru::Wczytanie);
    ASSERT_TRUE(r.znaleziona);
    EXPECT_EQ(*r.znaleziona, "Fz240300001.dat");
    EXPECT_EQ(r.wiersze.size(), 1u);  // the build stops at the match

    // With a purchase invoice open, the same choice is not searched for: the full month of three
    // rows is listed, and the choice itself is kept.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaZakupu;
    r = s.buduj(BudowaRejestru::Wczytanie);
    EXPECT_EQ(r.wiersze.size(), 3u);
    EXPECT_EQ(s.stan.dokument.WybranaFakturaZakupu, "#FV 12/2024");

    // The year listing spans months with equal numbers.
    s.licznik({{1, 1}, {3, 4}});
    // The abbreviation here is INNY and just the full name contains the filter, in its middle.
    // Finding this invoice shows that the name is searched too, and not merely from its start.
    s.faktura("Fz240100001.dat", Glowa("S/1", "10-01-2024", "INNY", "Sklep HURTPOL"), {});
    // Month 0 goes with the year listing. Both rows have the number 00001, so the file name is
    // what tells them apart.
    r = s.buduj(BudowaRejestru::Roczne, "hurtpol", {2024, 0});
    EXPECT_EQ(Numery(r), QStringList({"00001", "00001"}));
    EXPECT_EQ(r.wiersze[0].plik, "Fz240100001.dat");
    EXPECT_EQ(r.wiersze[1].plik, "Fz240300001.dat");
    EXPECT_TRUE(r.roczne);
}

// ---- the deletion

namespace {
// A month whose last invoice has four lines: goods, a side cost and twice the same goods at one
// price. The goods records carry the positions 1 to 3, since the cost line has no record. Record 1
// has the same name and price as record 2 but belongs to another invoice.
struct Usuwanie : Rejestr {
    Usuwanie() {
        licznik({{3, 3}});
        faktura("Fz240300002.dat", Glowa("X/2", "14-03-2024"), {});
        faktura("Fz240300003.dat", Glowa("FV 12/2024", "15-03-2024"),
                {Linia("kawa", "10", "2,5", "25", "23", "30,75"), Linia("transport", "5", "1", "5", "23", "6,15", "KosztyUboczne"),
                 Linia("HERBATA", "4", "1", "4", "8", "4,32"), Linia("HERBATA", "4", "2", "8", "8", "8,64")});
        towary({Rekord(1, "KAWA", "10", "10,00", " 1", "INNA/1"), Rekord(2, "KAWA", "10", "10,00", " 1"),
                Rekord(3, "KAWA", "10", "10,00", " 1"), Rekord(4, "HERBATA", "4", "5,00", " 2"),
                Rekord(5, "HERBATA", "4", "5,00", " 3")});
    }
    // Gets the row from a real build, so it holds the file name and number that a deletion relies
    // on. An unknown number gives an empty row.
    WierszRejestruZakupow wiersz(int numer, const QString& miesiac = "03") {
        const RejestrZakupow r = buduj(BudowaRejestru::Wczytanie, {}, {2024, miesiac.toInt()});
        for (const auto& w : r.wiersze)
            if (w.numer == numer) return w;
        return {};
    }
    // Reads the counter from disk each time, so it shows what was really saved.
    int koniec(int m = 3) const {
        return CzytajTabeleNumeracji(folder.czytajBajty("FIRMA\\Parametry\\NumZ24.dat"), false, Sciezka())
            .miesiac(m)
            .koncowy();
    }
};
}  // namespace

TEST(UsunFaktureZakupu, TowaryPlikILicznik) {
    Usuwanie s;
    const auto w = s.wiersz(3);
    // Drops what the listing may have shown, so the messages checked later belong to the deletion.
    s.dialogi.wyczysc();
    ASSERT_TRUE(UsunFaktureZakupu(s.stan, w, s.dialogi));
    const auto t = s.towary();
    EXPECT_EQ(t[0].Ilosc.tekst(), "10,00");  // another invoice's namesake stays
    // 10,00 - 2,5 = 7,50. The tea records give up 1 and 2 of their 5,00 and end at 4,00 and 3,00.
    EXPECT_EQ(t[1].Ilosc.tekst(), "7,50");   // the lower-case line finds its record; 2,5 with two decimals
    EXPECT_EQ(t[2].Ilosc.tekst(), "10,00");  // of two equal records the first
    EXPECT_EQ(t[3].Ilosc.tekst(), "4,00");   // two lines of one goods at one price: each its own record
    EXPECT_EQ(t[4].Ilosc.tekst(), "3,00");
    EXPECT_FALSE(s.folder.plik("FIRMA\\Faktury\\Fz240300003.dat").istniejePlik());
    EXPECT_EQ(s.koniec(), 2);
    // The first message is the question before the deletion, so the comparison starts with the
    // second. The goods are reported before the counter.
    EXPECT_EQ(s.dialogi.komunikaty().mid(1),
              QStringList({" Usunięto fakture - towary wyłączono z  Bazy !!", " Ostatnia faktura - licznik faktur pomniejszony !!"}));
    // The new last number steps back again; a middle number would not.
    ASSERT_TRUE(UsunFaktureZakupu(s.stan, s.wiersz(2), s.dialogi));
    EXPECT_EQ(s.koniec(), 1);
}

TEST(UsunFaktureZakupu, Przypadki) {
    struct P {
        const char* opis;
        std::function<void(Usuwanie&)> przygotuj;
        int numer;
        bool usunieta;
        std::function<void(Usuwanie&)> sprawdz;
    };
    // The second case removes the coffee records: the line is reported for correction by hand, yet
    // the deletion goes on and the tea is still returned. The transport line has no goods record
    // either, but as a side cost it gives no warning. In the third case a higher number exists, so
    // the counter has to stay at 3.
    const P przypadki[] = {
        {"cancel", [](Usuwanie& s) { s.dialogi.odpowiedz(Odpowiedz::Anuluj); }, 3, false,
         [](Usuwanie& s) { EXPECT_EQ(s.towary()[1].Ilosc.tekst(), "10,00"); }},
        {"unmatched line warned, the rest returned",
         [](Usuwanie& s) { s.towary({Rekord(4, "HERBATA", "4", "5,00", " 2"), Rekord(5, "HERBATA", "4", "5,00", " 3")}); },
         3, true,
         [](Usuwanie& s) {
             EXPECT_TRUE(s.dialogi.pokazano("ZWROT TOWARU kawa nie zrealizowany musisz zmienić ręcznie !"));
             EXPECT_FALSE(s.dialogi.pokazano("transport"));
             EXPECT_EQ(s.towary()[0].Ilosc.tekst(), "4,00");
         }},
        {"no lines, a middle number", [](Usuwanie&) {}, 2, true,
         [](Usuwanie& s) {
             EXPECT_EQ(s.koniec(), 3);
             EXPECT_FALSE(s.dialogi.pokazano("licznik"));
         }},
    };
    for (const P& p : przypadki) {
        Usuwanie s;
        // The row is fetched before the case is prepared, so the scripted answer is left for the
        // deletion's own question.
        const auto w = s.wiersz(p.numer);
        s.dialogi.wyczysc();
        p.przygotuj(s);
        EXPECT_EQ(UsunFaktureZakupu(s.stan, w, s.dialogi), p.usunieta) << p.opis;
        EXPECT_EQ(s.folder.plik("FIRMA\\Faktury\\" + w.plik).istniejePlik(), !p.usunieta) << p.opis;
        p.sprawdz(s);
    }
}

TEST(UsunFaktureZakupu, WierszZestawieniaRocznego) {
    Usuwanie s;
    s.licznik({{3, 3}, {5, 1}});
    s.faktura("Fz240500001.dat", Glowa("M/1", "02-05-2024"), {});
    // The listing covers the whole year and its period has no month, so the deletion has to take
    // the month from the row. May goes from 1 to 0, and March keeps its 3.
    const RejestrZakupow r = s.buduj(BudowaRejestru::Roczne, {}, {2024, 0});
    ASSERT_EQ(r.wiersze.back().plik, "Fz240500001.dat");
    ASSERT_TRUE(UsunFaktureZakupu(s.stan, r.wiersze.back(), s.dialogi));
    EXPECT_EQ(s.koniec(5), 0);
    EXPECT_EQ(s.koniec(3), 3);
}

// A busy goods file or a failure at any write leaves goods, invoice and counter byte-identical.
TEST(UsunFaktureZakupu, AwariaZostawiaPliki) {
    // The empty entry stands for the busy goods file. The others are paths of folders created
    // where a file would have to be written, so that write fails.
    const char* przeszkody[] = {"", "FIRMA/bazy/Tymcz.dta/x", "FIRMA/Parametry/NumZT24.dat/x"};
    for (const char* p : przeszkody) {
        Usuwanie s;
        const auto w = s.wiersz(3);
        // A snapshot of the whole folder, taken before the obstacle is put in place. The obstacle
        // is removed again before the comparison, or it would count as a difference itself.
        const auto przed = s.folder.pliki();
        s.dialogi.wyczysc();
        // Held through a pointer because the lock is taken in one of the three cases and has to be
        // released before the files are compared. In the other cases the reset does nothing.
        std::unique_ptr<BlokadaZapisu> inna;
        KrotkieOczekiwanie krotko;
        if (QString(p).size()) QDir().mkpath(s.folder.sciezka() + u'/' + QString::fromUtf8(p));
        else inna = std::make_unique<BlokadaZapisu>(s.folder.plik("FIRMA\\bazy\\Towary.dta"));
        EXPECT_FALSE(UsunFaktureZakupu(s.stan, w, s.dialogi)) << p;
        inna.reset();
        // Cutting the last two characters drops "/x", so the folder that stood in the file's place
        // goes together with its content.
        if (QString(p).size()) QDir(s.folder.sciezka() + u'/' + QString::fromUtf8(p).chopped(2)).removeRecursively();
        EXPECT_EQ(s.folder.pliki(), przed) << p;
        EXPECT_FALSE(s.dialogi.pokazano("Usunięto")) << p;
        EXPECT_FALSE(s.dialogi.komunikaty().isEmpty()) << p;
    }
}

// ---- the printout

TEST(DrukujRejestrZakupow, Uklad) {
    Rejestr s;
    s.stan.firma.SkrotFirmy = "FIRMA";
    // Filled by hand and not built, so the layout is tested without files. Net and gross are left
    // empty, which gives the total line its single 0 under VAT.
    RejestrZakupow r;
    r.okres = {2024, 3};
    r.vat = "0";
    ASSERT_TRUE(DrukujRejestrZakupow(s.stan, r, s.uslugi));
    const QStringList pusty = s.wydruk.linie;
    EXPECT_EQ(pusty[2], "    Zestawienie faktur zakupu  za miesiąc 03-2024  dla firmyFIRMA");
    EXPECT_EQ(pusty[5], QString(63, u' ') + "Strona =  1 ");
    EXPECT_EQ(pusty[9], "|====|==========|==========|=========================|==========|========|===========|");
    EXPECT_EQ(pusty[10], "|  Razem        |          |                         |          |       0|           |");
    EXPECT_EQ(pusty.last(), " sporzadził w 15-03-2024");

    struct P {
        int wierszy;
        int stron;
    };
    // The page counts fit 30 rows to a page with a break right after the thirtieth: 30 rows
    // already take a second page, 31 still take two, and 1000 take 33 full pages and a 34th.
    for (const P& p : {P{30, 2}, P{31, 2}, P{1000, 34}}) {
        Rejestr t;
        RejestrZakupow y;
        y.okres = {2024, 0};
        y.roczne = true;
        for (int i = 0; i < p.wierszy; ++i) {
            WierszRejestruZakupow w;
            // Name and invoice number are both too long for their columns and are cut at opposite
            // ends: the name keeps its first 25 characters, the number its last ten, so "FV
            // 123456/2024" prints as "23456/2024".
            w.kolumny[K::Nazwa] = "Przedsiębiorstwo Handlowo-Usługowe";
            w.kolumny[K::NrFaktury] = "FV 123456/2024";
            w.kolumny[K::DataZakupu] = "15-03-2024";
            w.kolumny[K::Netto] = "10";
            y.wiersze.push_back(w);
        }
        ASSERT_TRUE(DrukujRejestrZakupow(t.stan, y, t.uslugi));
        const QStringList& l = t.wydruk.linie;
        EXPECT_TRUE(l[2].contains(" za rok 2024  dla firmy ")) << l[2].toStdString();
        EXPECT_EQ(l[9], "|   1|23456/2024|15-03-2024|Przedsiębiorstwo Handlowo|        10|        |           |")
            << l[9].toStdString();
        // The mark stands between pages, so there is one less of them than there are pages.
        EXPECT_EQ(l.count("<strona>"), p.stron - 1) << p.wierszy;
        EXPECT_TRUE(l.contains(" Koniec strony  1 "));
        if (p.wierszy == 1000) {
            // The rows were given no number of their own, so the one printed is their place in the
            // list. A four-digit place widens its column by one character and is not cut.
            EXPECT_TRUE(l.join("\n").contains("| 1000|"));
        }
    }
}
