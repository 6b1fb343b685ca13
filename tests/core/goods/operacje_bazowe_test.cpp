/*
 * Runs the base goods window against real data files in a test folder, with dialog answers lined
 * up beforehand. Each test writes goods as quoted text records, opens them into a grid, calls an
 * operation on that grid and then checks the grid, the dialogs shown and the file read back from
 * disk. State, grid, dialogs and folder live together in one fixture, so answers must be queued
 * before the call that asks for them. The grid must also be opened before it is edited, sorted,
 * saved or trimmed. A large share of the checks is about refusal: when the file is damaged or has
 * changed since it was loaded, its bytes must stay as they were.
 */
#include "core/common/app_state.h"
#include "core/common/hasla.h"
#include "core/common/kodowanie.h"
#include "core/records/grupa_towarowa.h"
#include "core/formats/plik_danych.h"
#include "core/goods/operacje_bazowe.h"
#include "core/goods/pliki_towarowe.h"
#include "core/goods/siatka_bazowa.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

namespace K = KolumnaBazowa;

// The defaults agree with each other, and the expected values below rest on that: 123,00 gross at
// 23% VAT is 100,00 net, and over a purchase price of 80,00 that is a margin of 25,00. A test
// changes just the fields it is about, so altering a default here shifts expectations in many
// tests.
struct Pola {
    QString nazwa = QStringLiteral("KAWA");
    QString netto = QStringLiteral("80,00");
    QString vat = QStringLiteral("23");
    QString ilosc = QStringLiteral("2,00");
    QString brutto = QStringLiteral("123,00");
    QString jm = QStringLiteral("szt");
    QString data = QStringLiteral("01-02-2020");
    QString grupa = QStringLiteral("OGOLNA       00");
    QString zapas;
};

// Builds one record of 19 fields. The number goes in first, as %1; the nine texts then go into %2
// to %10 in a single call, so a percent sign inside a name would not be taken for a placeholder.
// The position in this line is the field number that the tests ask for: 2 is the name, 4 the
// purchase price, 5 the VAT, 7 the gross price, 8 the unit, 10 the group.
QString Linia(int nr, const Pola& p) {
    return QStringLiteral("%1,\"%2\",\"HURTPOL\",\"%3\",\"%4\",\"%5\",\"%6\",\"%7\",\"%8\",\"%9\",\"\",\"\",\"\",\"\","
                          "\"1\",\"FV 1\",\"KT\",\"\",\"%10\"\n")
        .arg(nr)
        .arg(p.nazwa, p.netto, p.vat, p.ilosc, p.brutto, p.jm, p.data, p.grupa, p.zapas);
}

// Records are numbered upwards from `od`, so three goods written with the default get 1, 2 and 3.
QString Plik(const std::vector<Pola>& towary, int od = 1) {
    QString t;
    for (const Pola& p : towary) t += Linia(od++, p);
    return t;
}

const QString kTowary = QStringLiteral("FIRMA\\bazy\\Towary.dta");
// The fixture does not create this file, so a test can take its absence as proof that nothing was
// moved there.
const QString kPozostale = QStringLiteral("FIRMA\\bazy\\Pozostale.dta");

// Fixes the working date at 15-05-2024, which the price reduction codes depend on, and sets VAT
// slot D to "0". Tests that need another value in that slot set it themselves. An empty list of
// goods leaves the goods file out altogether instead of writing an empty one.
struct Bazowe : SrodowiskoTestowe {
    explicit Bazowe(const std::vector<Pola>& towary = {Pola{}})
        : SrodowiskoTestowe({.dataListy = QStringLiteral("15-05-2024")}) {
        stan.parametry.StawkiVat[VatD] = QStringLiteral("0");
        if (!towary.empty()) folder.zapisz(kTowary, Plik(towary));
    }
    // Opens the window and puts it in a known state for editing: unlocked whatever the passwords
    // say, with the save button hidden. The dialogs are cleared last, so messages from the opening
    // are not mistaken for those of the operation under test.
    void otworz() {
        OtworzOperacjeBazowe(stan, siatka, dialogi);
        siatka.odblokowana = true;
        siatka.zapisWidoczny = false;
        dialogi.wyczysc();
    }
    // The field `pole` of every record of a file.
    QStringList pole(const QString& plik, int pole) const {
        QStringList wynik;
        // Reads the file from disk and not the grid, so a check made with this proves what was
        // really written.
        for (Towar& t : CzytajTowary(folder.plik(plik))) wynik << PoleRekordu(t, pole).tekst();
        return wynik;
    }
    SiatkaBazowa siatka;
};

}  // namespace

TEST(OperacjeBazowe, WczytanieIWidoki) {
    {
        // One row for each way of working out the net price: a numeric rate, the two textual rates
        // ZW and np, where net equals gross at 123,00, and a purchase price of 0, which gives
        // margin 0,00 instead of a division by zero and is reported by its position.
        Bazowe b({Pola{}, Pola{.nazwa = "A", .vat = "ZW"}, Pola{.nazwa = "B", .vat = "np"},
                  Pola{.nazwa = "C", .netto = "0"}});
        OtworzOperacjeBazowe(b.stan, b.siatka, b.dialogi);
        ASSERT_EQ(b.siatka.liczbaWierszy(), 4);
        EXPECT_EQ(b.siatka.wiersz(1).komorka(K::NettoSpr), QStringLiteral("100,00"));
        EXPECT_EQ(b.siatka.wiersz(1).komorka(K::Marza), QStringLiteral("25,00"));
        EXPECT_EQ(b.siatka.wiersz(2).komorka(K::NettoSpr), QStringLiteral("123,00"));
        EXPECT_EQ(b.siatka.wiersz(3).komorka(K::NettoSpr), QStringLiteral("123,00"));
        EXPECT_EQ(b.siatka.wiersz(4).komorka(K::Marza), QStringLiteral("0,00"));
        const QStringList wiersz = [&] {
            QStringList k;
            for (int c = 0; c < K::Liczba; ++c) k << b.siatka.wiersz(1).komorka(c);
            return k;
        }();
        // Pins the order of the columns, which differs from the order of fields in the file: the
        // supplier, field 3 there, is next to last here. The last column joins the gross price,
        // padded with zeros to eight characters, and the name. With such padding plain text
        // comparison follows the price: 00009,99 comes before 00010,00.
        EXPECT_EQ(wiersz, QStringList({"1", "KAWA", "2,00", "100,00", "23", "123,00", "25,00", "80,00", "szt",
                                       "01-02-2020", "OGOLNA       00", "", "", "", "", "1", "FV 1", "KT", "", "",
                                       "HURTPOL", "00123,00KAWA"}));
        EXPECT_TRUE(b.dialogi.pokazano(QStringLiteral("Nie ustalono ceny netto zakupu dla poz. 4")));
        EXPECT_EQ(b.stan.tryby.OtwartyDokument, StanDokumentu::sdOperacjeBazowe);
        EXPECT_TRUE(b.siatka.calosc());
    }
    {
        // Goods sold below their purchase price are marked by the view load only.
        Bazowe b({Pola{.netto = "90,00", .brutto = "100,00"}});
        OtworzOperacjeBazowe(b.stan, b.siatka, b.dialogi);
        EXPECT_FALSE(b.siatka.wiersz(1).ponizejKosztu);
        ASSERT_TRUE(PrzelaczWidok(b.stan, b.siatka, WidokBazowy::Towary, b.dialogi));
        EXPECT_TRUE(b.siatka.wiersz(1).ponizejKosztu);
        EXPECT_EQ(b.siatka.wiersz(1).komorka(K::BruttoS), QStringLiteral("100,00"));
    }
    {
        Bazowe b(std::vector<Pola>(9000));
        int postep = 0;
        // The callback overwrites `postep` on each call, so the check is on the last value
        // reported, which must be the full number of rows. The page text checked after it is a
        // fraction and is not rounded up to whole pages.
        OtworzOperacjeBazowe(b.stan, b.siatka, b.dialogi, [&](int n) { postep = n; });
        EXPECT_EQ(postep, 9000);
        EXPECT_EQ(b.siatka.tekstStron, QStringLiteral("113,92"));
    }
}

TEST(OperacjeBazowe, WidokPrzecenionychWedlugKodu) {
    Bazowe b;
    b.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Przec14240560.dta"), Plik({Pola{.nazwa = "PRZECENIONA"}}));
    OtworzOperacjeBazowe(b.stan, b.siatka, b.dialogi);
    struct Przypadek {
        const char* opis;
        std::optional<QString> kod;
        bool przelaczono;
    };
    // The cases share one window, so their order matters: the four refusals come first and must
    // leave the goods view as it was, and the one good code comes last because it changes the
    // view.
    const Przypadek przypadki[] = {{"seven characters", QStringLiteral("1424056"), false},
                                   {"cancel", std::nullopt, false},
                                   {"a percentage of 00", QStringLiteral("14240500"), false},
                                   {"not digits", QStringLiteral("1424056x"), false},
                                   {"eight digits", QStringLiteral("14240560"), true}};
    for (const auto& p : przypadki) {
        if (p.kod) b.dialogi.wpisz(*p.kod);
        else b.dialogi.anuluj();
        EXPECT_EQ(PrzelaczWidok(b.stan, b.siatka, WidokBazowy::Przecenione, b.dialogi), p.przelaczono) << p.opis;
        EXPECT_EQ(b.siatka.widok(), p.przelaczono ? WidokBazowy::Przecenione : WidokBazowy::Towary) << p.opis;
        EXPECT_EQ(b.siatka.wiersz(1).komorka(K::Nazwa), p.przelaczono ? "PRZECENIONA" : "KAWA") << p.opis;
    }
    EXPECT_TRUE(b.siatka.plik().pelna().endsWith(QStringLiteral("Przec14240560.dta")));
    // The code is put together from two digits of the goods' year, the year and month of the
    // working date, and the percentage: 14, 24, 05 and 60 give 14240560. The same code names the
    // file.
    EXPECT_EQ(KodPrzeceny(2014, QStringLiteral("15-05-2024"), 60), QStringLiteral("14240560"));
}

TEST(OperacjeBazowe, BrakPlikuIRekordUrwany) {
    {
        // The first goods the entry writes become the grid's first row, and the grid may be written then.
        Bazowe b(std::vector<Pola>{});
        // With no goods file the opening asks the caller to add goods, and the grid counts as
        // incomplete, so it may not yet be written.
        EXPECT_TRUE(OtworzOperacjeBazowe(b.stan, b.siatka, b.dialogi).dopiszTowar);
        EXPECT_EQ(b.siatka.liczbaWierszy(), 0);
        EXPECT_FALSE(b.siatka.calosc());
        b.folder.zapisz(kTowary, Linia(1, Pola{.nazwa = "PIERWSZY"}));
        // The grid is handed the new bytes of the file and takes the added record from them. That
        // also makes it complete, which is what lets the save below go through.
        ASSERT_TRUE(b.siatka.dopisanoDoPliku(b.folder.czytajBajty(kTowary)));
        EXPECT_TRUE(b.siatka.calosc());
        b.siatka.odblokowana = true;
        EXPECT_TRUE(ZapiszZmianySiatki(b.stan, b.siatka, b.dialogi));
    }
    Bazowe b;
    // The second record breaks off after three fields and has no line end. The grid can show just
    // the first row, so writing the grid back would lose what is left of the second.
    const QByteArray przed = b.folder.czytajBajty(kTowary) + "2,\"UCIETY\",\"X\"";
    b.folder.zapiszBajty(kTowary, przed);
    OtworzOperacjeBazowe(b.stan, b.siatka, b.dialogi);
    EXPECT_TRUE(b.dialogi.pokazano(QStringLiteral("Błąd wpisu pozycji 2")));
    EXPECT_EQ(b.siatka.liczbaWierszy(), 1);
    b.siatka.odblokowana = true;
    b.siatka.wybranyWiersz = 1;
    // A row is selected and agreeing answers are ready, so each refusal below comes from the
    // damaged record and not from a missing selection or a declined question.
    b.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::OK);
    EXPECT_FALSE(ZapiszZmianySiatki(b.stan, b.siatka, b.dialogi));
    EXPECT_FALSE(SortujSiatke(b.stan, b.siatka, b.dialogi));
    EXPECT_FALSE(UsunPozycjeSiatki(b.stan, b.siatka, b.dialogi));
    EXPECT_FALSE(UsunZeroweStany(b.stan, b.siatka, b.dialogi));
    b.dialogi.wpisz(QStringLiteral("1"));
    EXPECT_FALSE(OperacjeAdministratora(b.stan, b.siatka, b.dialogi).zapisano);
    // Comparing whole files as bytes also catches a rewrite that would keep the goods but drop or
    // repair the cut record.
    EXPECT_EQ(b.folder.czytajBajty(kTowary), przed);
    EXPECT_FALSE(b.folder.plik(kPozostale).istniejePlik());
}

TEST(OperacjeBazowe, StrazIOdblokowanie) {
    struct Otwarcie {
        StanDokumentu tryb;
        bool odmowa;
    };
    // An open sales invoice or receipt blocks the window and stays the open document. A purchase
    // invoice does not block it, and the mode then changes to that of the base goods.
    for (const auto& o : {Otwarcie{StanDokumentu::sdFakturaSprzedazy, true}, Otwarcie{StanDokumentu::sdParagon, true},
                          Otwarcie{StanDokumentu::sdFakturaZakupu, false}, Otwarcie{StanDokumentu::sdBrak, false}}) {
        Bazowe b;
        b.stan.tryby.OtwartyDokument = o.tryb;
        EXPECT_EQ(OtworzOperacjeBazowe(b.stan, b.siatka, b.dialogi).odmowa, o.odmowa);
        EXPECT_EQ(b.stan.tryby.OtwartyDokument, o.odmowa ? o.tryb : StanDokumentu::sdOperacjeBazowe);
    }

    // The administrator's password is encoded without regard to case and the workstation's with
    // it, which is why "sZEF" opens the editing below and "kasa1" does not.
    const QString admin = ZakodujHaslo(QStringLiteral("Szef"), Qt::CaseInsensitive);
    const QString stanowisko = ZakodujHaslo(QStringLiteral("Kasa1"));
    struct Przypadek {
        const char* opis;
        QString admin, stanowisko, wpisane;
        bool otwartePrzyOtwarciu, odblokowana, administrator;
    };
    // Two cases are easy to break. An empty entry must not match a workstation password that is
    // not set as long as an administrator's password exists. A workstation whose stored password
    // equals the administrator's is unlocked on opening, a wrong entry afterwards does not lock it
    // again, and it still does not gain administrator rights.
    const Przypadek przypadki[] = {
        {"admin in the other case", admin, stanowisko, "sZEF", false, true, true},
        {"workstation exact", admin, stanowisko, "Kasa1", false, true, false},
        {"workstation in the other case", admin, stanowisko, "kasa1", false, false, false},
        {"empty box, admin set, no workstation", admin, QString(), QString(), false, false, false},
        {"no password at all", QString(), QString(), QString(), true, true, false},
        {"workstation remembers the admin", admin, admin, "zle", true, true, false},
    };
    for (const auto& p : przypadki) {
        Bazowe b;
        b.stan.dostep.HasloAdministratora = p.admin;
        b.stan.dostep.HasloStanowiska = p.stanowisko;
        OtworzOperacjeBazowe(b.stan, b.siatka, b.dialogi);
        EXPECT_EQ(b.siatka.odblokowana, p.otwartePrzyOtwarciu) << p.opis;
        OdblokujEdycje(b.stan, b.siatka, p.wpisane);
        EXPECT_EQ(b.siatka.odblokowana, p.odblokowana) << p.opis;
        EXPECT_EQ(b.siatka.administrator, p.administrator) << p.opis;
    }
}

TEST(OperacjeBazowe, EdycjeKomorek) {
    struct Przypadek {
        const char* opis;
        Pola towar;
        int kolumna;
        std::optional<QString> odpowiedz;
        bool enter;
        std::vector<std::pair<int, QString>> komorki;
        // Expected both as the result of the edit and as the visibility of the save button, so an
        // edit that changes nothing must not offer a save.
        bool edycja;
    };
    // Changing one price works out the others: gross 123 at 23% gives net 100 and, over 80, margin
    // 25; net 100 at 8% gives gross 108. An answer of exactly "0" counts as no change, while "0,0"
    // really sets zero. A point becomes a comma in a quantity but stays in a name, as in "SOK 0.5
    // l".
    const Przypadek przypadki[] = {
        {"gross 123 at 23 on purchase 80", Pola{.brutto = "150,00"}, K::BruttoS, "123", false,
         {{K::NettoSpr, "100"}, {K::Marza, "25"}, {K::BruttoS, "123"}}, true},
        {"net 100 at 8", Pola{.vat = "8"}, K::NettoSpr, "100", true, {{K::BruttoS, "108"}}, true},
        {"2.5 by click", Pola{}, K::Ilosc, "2.5", false, {{K::Ilosc, "2,50"}}, true},
        {"2.5 by Enter", Pola{}, K::Ilosc, "2.5", true, {{K::Ilosc, "2,50"}}, true},
        {"0 keeps", Pola{}, K::Ilosc, "0", false, {{K::Ilosc, "2,00"}}, false},
        {"0,0 gives 0,00", Pola{}, K::Ilosc, "0,0", false, {{K::Ilosc, "0,00"}}, true},
        {"cancel", Pola{}, K::Ilosc, std::nullopt, false, {{K::Ilosc, "2,00"}}, false},
        {"a name as typed", Pola{}, K::Nazwa, "SOK 0.5 l", false, {{K::Nazwa, "SOK 0.5 l"}}, true},
        {"purchase 0 gives margin 0", Pola{.netto = "0"}, K::BruttoS, "123", false, {{K::Marza, "0"}}, true},
    };
    for (const auto& p : przypadki) {
        Bazowe b({p.towar});
        b.otworz();
        if (p.odpowiedz) b.dialogi.wpisz(*p.odpowiedz);
        else b.dialogi.anuluj();
        EXPECT_EQ(EdytujKomorke(b.stan, b.siatka, 1, p.kolumna, p.enter, b.dialogi), p.edycja) << p.opis;
        EXPECT_EQ(b.siatka.zapisWidoczny, p.edycja) << p.opis;
        for (const auto& [k, t] : p.komorki) EXPECT_EQ(b.siatka.wiersz(1).komorka(k), t) << p.opis << " column " << k;
    }
    Bazowe b;
    b.otworz();
    // On a locked grid a click still selects the row and marks the cell, but asks nothing. `zolte`
    // holds one bit for each column, so the test looks at the bit of the quantity column alone.
    b.siatka.odblokowana = false;
    EXPECT_FALSE(EdytujKomorke(b.stan, b.siatka, 1, K::Ilosc, false, b.dialogi));
    EXPECT_TRUE(b.dialogi.zapis().empty());
    EXPECT_EQ(b.stan.klient.WybranyWiersz, 1);
    EXPECT_NE(b.siatka.wiersz(1).zolte & (1u << K::Ilosc), 0u);
    b.dialogi.wpisz(QStringLiteral("3"));
    b.siatka.odblokowana = true;
    EdytujKomorke(b.stan, b.siatka, 1, K::Ilosc, false, b.dialogi);
    EXPECT_EQ(b.dialogi.zapis().back().tytul, QStringLiteral(" Zmiana ilości towaru ! pozycja 1"));
    EXPECT_EQ(b.dialogi.zapis().back().tekst,
              QStringLiteral("Wpisz zmienioną ilość towaru !\n1.KAWA\nAktualna ilość towaru = 2,00"));
}

// The sort by name orders by the characters' codes (Polish letters by theirs), a name before a longer one that
// begins with it, an empty name first, and rows of equal names in the order they had.
TEST(OperacjeBazowe, SortowanieWgNazwyKodamiZnakow) {
    Bazowe b({Pola{.nazwa = "Żaba", .brutto = "1,00"}, Pola{.nazwa = "AB", .brutto = "2,00"},
              Pola{.nazwa = "", .brutto = "3,00"}, Pola{.nazwa = "ąa", .brutto = "4,00"},
              Pola{.nazwa = "A", .brutto = "5,00"}, Pola{.nazwa = "AB", .brutto = "6,00"},
              Pola{.nazwa = "Za", .brutto = "7,00"}});
    b.otworz();
    b.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(SortujSiatke(b.stan, b.siatka, b.dialogi));
    // The letters go by their Unicode codes and not by the bytes of the file: ą (U+0105) comes
    // before Ż (U+017B), although in Windows-1250 Ż is 0xAF and ą is 0xB9.
    EXPECT_EQ(b.pole(kTowary, 2), QStringList({"", "A", "AB", "AB", "Za", "ąa", "Żaba"}));
    // The gross prices tell the two rows named AB apart: 2,00 stood before 6,00 and must still do
    // so, which a sort that is not stable could break.
    EXPECT_EQ(b.pole(kTowary, 7), QStringList({"3,00", "5,00", "2,00", "6,00", "7,00", "4,00", "1,00"}));
}

TEST(OperacjeBazowe, ZapisyISortowanie) {
    const std::vector<Pola> trzy = {Pola{.nazwa = "C", .brutto = "10,00"}, Pola{.nazwa = "A", .brutto = "9,99"},
                                    Pola{.nazwa = "B", .brutto = "100,00"}};
    {
        Bazowe b(trzy);
        b.otworz();
        // The answer picks the key: Yes sorts by name, No by gross price. Both rewrite the file
        // and number the records anew from 1.
        b.dialogi.odpowiedz(Odpowiedz::Tak);
        ASSERT_TRUE(SortujSiatke(b.stan, b.siatka, b.dialogi));
        EXPECT_EQ(b.pole(kTowary, 2), QStringList({"A", "B", "C"}));
        EXPECT_EQ(b.pole(kTowary, 1), QStringList({"1", "2", "3"}));
        EXPECT_EQ(b.siatka.wiersz(3).nrKol, 3);
        b.dialogi.odpowiedz(Odpowiedz::Nie);
        ASSERT_TRUE(SortujSiatke(b.stan, b.siatka, b.dialogi));
        // The order is by value. Compared as text, 10,00 and 100,00 would both come before 9,99.
        EXPECT_EQ(b.pole(kTowary, 7), QStringList({"9,99", "10,00", "100,00"}));
    }
    {
        // A save fills a purchase price of 0, keeps "szt." and reads the grid back.
        Bazowe b({Pola{.netto = "0", .jm = "szt."}});
        b.otworz();
        ASSERT_TRUE(ZapiszZmianySiatki(b.stan, b.siatka, b.dialogi));
        // The missing purchase price is filled with the net selling price, 123,00 at 23% being
        // 100,00.
        EXPECT_EQ(b.pole(kTowary, 4), QStringList({"100,00"}));
        EXPECT_EQ(b.pole(kTowary, 8), QStringList({"szt."}));
        EXPECT_EQ(b.siatka.wiersz(1).komorka(K::NettoZak), QStringLiteral("100,00"));
        EXPECT_TRUE(b.dialogi.pokazano(QStringLiteral("Zmiany zapisane !")));
        EXPECT_FALSE(b.siatka.zapisWidoczny);
        // A rewrite keeps "szt." as well.
        b.dialogi.odpowiedz(Odpowiedz::Tak);
        ASSERT_TRUE(SortujSiatke(b.stan, b.siatka, b.dialogi));
        EXPECT_EQ(b.pole(kTowary, 8), QStringList({"szt."}));
    }
    {
        // The rewrite turns points into commas and gives an empty VAT slot D; the save leaves it empty.
        Bazowe b({Pola{.netto = "1.5", .vat = "", .ilosc = "2.5", .brutto = "12.5"}});
        b.stan.parametry.StawkiVat[VatD] = QStringLiteral("ZW");
        b.otworz();
        b.dialogi.odpowiedz(Odpowiedz::Tak);
        ASSERT_TRUE(SortujSiatke(b.stan, b.siatka, b.dialogi));
        // The gross price is brought to two decimals, 12.5 becoming 12,50, while the purchase
        // price and the quantity just change the point for a comma. The line end is CR LF.
        EXPECT_EQ(b.folder.czytaj(kTowary), QStringLiteral("1,\"KAWA\",\"HURTPOL\",\"1,5\",\"ZW\",\"2,5\",\"12,50\",\"szt\","
                                                          "\"01-02-2020\",\"OGOLNA       00\",\"\",\"\",\"\",\"\",\"1\","
                                                          "\"FV 1\",\"KT\",\"\",\"\"\r\n"));
        Bazowe z({Pola{.vat = ""}});
        z.otworz();
        ASSERT_TRUE(ZapiszZmianySiatki(z.stan, z.siatka, z.dialogi));
        EXPECT_EQ(z.pole(kTowary, 5), QStringList({""}));
    }
    {
        Bazowe b;
        b.folder.zapisz(kPozostale, Plik({Pola{}, Pola{.nazwa = "HERBATA", .vat = "8"}}));
        b.otworz();
        ASSERT_TRUE(PrzelaczWidok(b.stan, b.siatka, WidokBazowy::Pozostale, b.dialogi));
        b.siatka.odblokowana = true;
        ASSERT_TRUE(ZapiszZmianySiatki(b.stan, b.siatka, b.dialogi));
        // A save from the remaining goods view sets the VAT of its records to 0, here from 23 and
        // from 8. The main goods file is not touched by it.
        EXPECT_EQ(b.pole(kPozostale, 5), QStringList({"0", "0"}));
        EXPECT_EQ(b.siatka.widok(), WidokBazowy::Pozostale);
        EXPECT_EQ(b.pole(kTowary, 2), QStringList({"KAWA"}));
    }
}

TEST(OperacjeBazowe, SortowanieZapisujeRekordyJakZrobioneWiersze) {
    // A record the rewrite copies as it stands (a line of quoted texts in the stored forms, ending with CR LF) next
    // to every record it has to write anew: the file a sort (and then a removal) writes is the one it writes when
    // every row of the grid has been made from its record first, with a row changed in the grid among them.
    const QByteArray wForm = "7,\"DZEM\",\"HURTPOL\",\"8,00\",\"23\",\"3,00\",\"12,30\",\"szt\",\"01-02-2020\","
                             "\"OGOLNA       00\",\"\",\"\",\"\",\"\",\"1\",\"FV 1\",\"KT\",\"\",\"\"\r\n";
    // Makes a record from the stored form with another name and, if asked, one piece swapped for a
    // differently written one. Each record carries the number 7, so the numbers expected after a
    // sort can come from nowhere but the rewrite.
    const auto linia = [&](const char* nazwa, const QByteArray& z = {}, const QByteArray& na = {}) {
        QByteArray l = wForm;
        l.replace("DZEM", nazwa);
        return z.isEmpty() ? l : l.replace(z, na);
    };
    const struct {
        const char* opis;
        QByteArray bajty;
    } pliki[] = {
        {"every record as it stands", linia("C") + linia("A") + linia("B")},
        {"records written anew among them",
         linia("E") + linia("D", "\"12,30\"", "\"12,3\"") + linia("C", "\"8,00\"", "\"8.5\"") +
             linia("B", "\"23\"", "\"\"") + linia("A", "\"3,00\"", "3.5") + linia("F", "\"szt\"", " \"szt\"") +
             linia("G", "\r\n", "\n") + linia("H", ",\"KT\"", ",\"K\"x") + linia("AA")},
        {"a name of Polish letters", linia("\xaf" "UBR") + linia("ZEBRA") + linia("\xa5" "A")},
    };
    for (const auto& p : pliki) {
        SCOPED_TRACE(p.opis);
        QByteArray zapisane[2], poUsunieciu[2];
        for (const bool zrobione : {false, true}) {
            Bazowe b(std::vector<Pola>{});
            b.stan.parametry.StawkiVat[VatD] = QStringLiteral("ZW");
            b.folder.zapiszBajty(kTowary, p.bajty);
            b.otworz();
            b.siatka.wiersz(2).ustaw(K::Nazwa, QStringLiteral("ZMIENIONA"));
            // Called for its effect, as the result is dropped: it makes the rows from their
            // records before the sort, and the other pass leaves that to the sort itself.
            if (zrobione) b.siatka.wiersze().wektor();
            b.dialogi.odpowiedz(Odpowiedz::Tak);
            ASSERT_TRUE(SortujSiatke(b.stan, b.siatka, b.dialogi));
            // The flag serves as the index, so slot 0 holds the output of the pass without rows
            // made first and slot 1 that of the pass with them.
            zapisane[zrobione] = b.folder.czytajBajty(kTowary);
            // The grid stands as the file now reads, numbered 1, 2, 3 ...
            for (int r = 1; r <= b.siatka.liczbaWierszy(); ++r) EXPECT_EQ(b.siatka.wiersz(r).nrKol, r);
            // The grid has to recognise its own output as current, or the removal that follows
            // would be refused as if someone else had changed the file.
            EXPECT_TRUE(b.siatka.aktualna(zapisane[zrobione]));
            // A row taken out of the sorted grid: the rest written anew.
            b.siatka.wybranyWiersz = 2;
            ASSERT_TRUE(UsunPozycjeSiatki(b.stan, b.siatka, b.dialogi));
            poUsunieciu[zrobione] = b.folder.czytajBajty(kTowary);
        }
        EXPECT_EQ(zapisane[0], zapisane[1]);
        EXPECT_EQ(poUsunieciu[0], poUsunieciu[1]);
    }
    // The records that stand as the rewrite writes them go out with their new numbers only.
    Bazowe b(std::vector<Pola>{});
    b.folder.zapiszBajty(kTowary, pliki[0].bajty);
    b.otworz();
    b.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(SortujSiatke(b.stan, b.siatka, b.dialogi));
    // `mid(1)` cuts off the old number 7, so apart from the number each record must match its
    // source byte for byte.
    EXPECT_EQ(b.folder.czytajBajty(kTowary), "1" + linia("A").mid(1) + "2" + linia("B").mid(1) + "3" + linia("C").mid(1));
}

TEST(OperacjeBazowe, UsuwanieIZeroweStany) {
    // Zero and negative quantities are removed, and so is a gross price of 0 even with goods in
    // stock. The mark "N" in the last field keeps ZOSTAJE despite its zero quantity.
    Bazowe b({Pola{.nazwa = "ZERO", .ilosc = "0"}, Pola{.nazwa = "MINUS", .ilosc = "-1"},
              Pola{.nazwa = "ZOSTAJE", .ilosc = "0", .zapas = "N"}, Pola{.nazwa = "JEST"},
              Pola{.nazwa = "BEZ CENY", .brutto = "0"}});
    b.otworz();
    // No row is selected yet, so the removal must refuse and leave the five records. The selection
    // goes back to 0 after a successful removal, so that a second call cannot take the row that
    // moved up into its place.
    EXPECT_FALSE(UsunPozycjeSiatki(b.stan, b.siatka, b.dialogi));
    EXPECT_EQ(b.pole(kTowary, 2).size(), 5);
    b.dialogi.odpowiedz(Odpowiedz::OK);
    ASSERT_TRUE(UsunZeroweStany(b.stan, b.siatka, b.dialogi));
    EXPECT_EQ(b.pole(kTowary, 2), QStringList({"ZOSTAJE", "JEST"}));
    EXPECT_EQ(b.pole(kTowary, 1), QStringList({"1", "2"}));
    b.siatka.wybranyWiersz = 1;
    ASSERT_TRUE(UsunPozycjeSiatki(b.stan, b.siatka, b.dialogi));
    EXPECT_EQ(b.pole(kTowary, 2), QStringList({"JEST"}));
    EXPECT_EQ(b.siatka.wybranyWiersz, 0);
}

TEST(OperacjeBazowe, ZapisOdmowionyGdyPlikSieZmienil) {
    Bazowe b({Pola{.nazwa = "B"}, Pola{.nazwa = "A"}});
    b.otworz();
    // A PM take-in appends its goods while the window is open.
    DopiszDoPliku(b.folder.plik(kTowary), DoWindows1250(Linia(3, Pola{.nazwa = "Z PM"}).replace("\n", "\r\n")));
    const QByteArray przed = b.folder.czytajBajty(kTowary);
    b.siatka.wybranyWiersz = 1;
    // As in the test of the cut record, a selection and agreeing answers are in place, which
    // leaves the changed file as the sole reason to refuse.
    b.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::OK);
    EXPECT_FALSE(SortujSiatke(b.stan, b.siatka, b.dialogi));
    EXPECT_FALSE(ZapiszZmianySiatki(b.stan, b.siatka, b.dialogi));
    EXPECT_FALSE(UsunPozycjeSiatki(b.stan, b.siatka, b.dialogi));
    EXPECT_FALSE(UsunZeroweStany(b.stan, b.siatka, b.dialogi));
    b.dialogi.wpisz(QStringLiteral("1"));
    EXPECT_FALSE(OperacjeAdministratora(b.stan, b.siatka, b.dialogi).zapisano);
    EXPECT_EQ(b.folder.czytajBajty(kTowary), przed);
    EXPECT_TRUE(b.dialogi.pokazano(QStringLiteral("otwórz widok ponownie")));

    // In the price-reduced view nothing is written.
    b.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Przec14240560.dta"), Plik({Pola{}}));
    b.dialogi.wpisz(QStringLiteral("14240560"));
    // Switching works although the goods file has changed, since the view loads a file of its own.
    // Sorting and saving are then refused because of the view.
    ASSERT_TRUE(PrzelaczWidok(b.stan, b.siatka, WidokBazowy::Przecenione, b.dialogi));
    b.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_FALSE(SortujSiatke(b.stan, b.siatka, b.dialogi));
    EXPECT_FALSE(ZapiszZmianySiatki(b.stan, b.siatka, b.dialogi));
    EXPECT_FALSE(b.folder.plik(kPozostale).istniejePlik());
    EXPECT_EQ(b.folder.czytajBajty(kTowary), przed);
}

TEST(OperacjeAdministratora, PrzeniesienieDoPozostalych) {
    // HERBATA is moved for its VAT, recognised despite the trailing space. Kawa best has the
    // ordinary 23 like KAWA, which stays, so it is moved for its name.
    Bazowe b({Pola{.nazwa = "KAWA"}, Pola{.nazwa = "HERBATA", .vat = "ZW "}, Pola{.nazwa = "Kawa best"}});
    b.folder.zapisz(kPozostale, Linia(1, Pola{.nazwa = "STARA"}) + Linia(7, Pola{.nazwa = "STARSZA"}));
    b.otworz();
    b.dialogi.wpisz(QStringLiteral(" 1"));
    ASSERT_TRUE(OperacjeAdministratora(b.stan, b.siatka, b.dialogi).zapisano);
    EXPECT_EQ(b.pole(kTowary, 2), QStringList({"KAWA"}));
    EXPECT_EQ(b.pole(kPozostale, 2), QStringList({"STARA", "STARSZA", "HERBATA", "Kawa best"}));
    // Numbering goes on from the last record of the target file, 7, and gives 8 and 9. The records
    // already there keep their numbers, gap included, and their VAT; the moved ones get VAT 0.
    EXPECT_EQ(b.pole(kPozostale, 1), QStringList({"1", "7", "8", "9"}));
    EXPECT_EQ(b.pole(kPozostale, 5), QStringList({"23", "23", "0", "0"}));
    EXPECT_EQ(b.siatka.widok(), WidokBazowy::Towary);
    EXPECT_EQ(b.siatka.liczbaWierszy(), 1);
    EXPECT_TRUE(b.dialogi.pokazano(QStringLiteral("Zmiany zapisane !")));
}

TEST(OperacjeAdministratora, PrzeniesienieStarychIPrzecena) {
    // Goods without a date are treated as old ones and go together with those of the chosen year.
    const std::vector<Pola> towary = {Pola{.nazwa = "Z 2014", .data = "03-04-2014"},
                                      Pola{.nazwa = "Z 2015", .data = "03-04-2015"}, Pola{.nazwa = "BEZ DATY", .data = ""}};
    {
        Bazowe b(towary);
        b.otworz();
        b.dialogi.wpisz(QStringLiteral("2")).wpisz(QStringLiteral("2014")).odpowiedz(Odpowiedz::OK);
        ASSERT_TRUE(OperacjeAdministratora(b.stan, b.siatka, b.dialogi).zapisano);
        EXPECT_EQ(b.pole(kTowary, 2), QStringList({"Z 2015"}));
        EXPECT_EQ(b.pole(kPozostale, 2), QStringList({"Z 2014", "BEZ DATY"}));
        EXPECT_EQ(b.siatka.widok(), WidokBazowy::Pozostale);
        EXPECT_EQ(b.siatka.wiersz(1).komorka(K::Nazwa), QStringLiteral("Z 2014"));
    }
    {
        Bazowe b(towary);
        b.otworz();
        b.dialogi.wpisz(QStringLiteral("3")).wpisz(QStringLiteral("2014")).odpowiedz(Odpowiedz::OK).wpisz(QStringLiteral("60"));
        ASSERT_TRUE(OperacjeAdministratora(b.stan, b.siatka, b.dialogi).zapisano);
        const QString przec = QStringLiteral("FIRMA\\bazy\\Przec14240560.dta");
        EXPECT_EQ(b.pole(przec, 2), QStringList({"Z 2014", "BEZ DATY"}));
        EXPECT_EQ(b.pole(przec, 1), QStringList({"1", "2"}));
        // The percentage is the part of the price that remains: 60% of 123,00 is 73.8. In this
        // file the price is written without quotes and with a point.
        EXPECT_TRUE(b.folder.czytaj(przec).contains(QStringLiteral(",73.8,")));
        // The goods are copied and not moved: the main file keeps its three records at the full
        // price.
        EXPECT_EQ(b.pole(kTowary, 7), QStringList({"123,00", "123,00", "123,00"}));
        EXPECT_EQ(b.siatka.widok(), WidokBazowy::Przecenione);
        EXPECT_EQ(b.siatka.kodPrzeceny(), QStringLiteral("14240560"));
    }
}

TEST(OperacjeAdministratora, PorzadkowanieGrup) {
    Bazowe b({Pola{.nazwa = "PRALKA", .grupa = "AGD RTV      01"}, Pola{.nazwa = "RADIO", .grupa = "RTV X        03"}});
    b.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\grupy.dta"), QStringLiteral("\"1\",\"AGD\",\"05\"\n\"2\",\"RTV\",\"\"\n"));
    b.otworz();
    b.dialogi.wpisz(QStringLiteral("6"));
    ASSERT_TRUE(OperacjeAdministratora(b.stan, b.siatka, b.dialogi).zapisano);
    // A group text is a name padded to 13 characters and a two-character code. "AGD RTV" contains
    // both names and goes to AGD, which takes its code 05 from the group file. RTV has no code
    // there, so its goods get none, while the group file itself is completed with 00.
    EXPECT_EQ(b.pole(kTowary, 10), QStringList({"AGD          05", "RTV          "}));
    const auto grupy = CzytajGrupyTowarowe(b.folder.czytajBajty(QStringLiteral("FIRMA\\Parametry\\grupy.dta"))).rekordy;
    ASSERT_EQ(grupy.size(), 2u);
    EXPECT_EQ(grupy[0].NazwaGrupy.tekst(), QStringLiteral("AGD          "));
    EXPECT_EQ(grupy[1].KodGrupy.tekst(), QStringLiteral("00"));
    EXPECT_TRUE(b.dialogi.pokazano(QStringLiteral("Zmiany zrealizowane !")));
}

TEST(OperacjeAdministratora, OdpowiedziBezZapisu) {
    struct Przypadek {
        const char* opis;
        std::vector<std::optional<QString>> odpowiedzi;
    };
    // The cases cover a cancelled second question, choices that save nothing, a cancelled menu,
    // and operation 1 called from a view in which it is not allowed.
    const Przypadek przypadki[] = {{"8, then cancel", {QStringLiteral("8"), std::nullopt}},
                                   {"0", {QStringLiteral("0")}},
                                   {"7", {QStringLiteral("7")}},
                                   {"cancel", {std::nullopt}},
                                   {"1 in the remaining goods view", {QStringLiteral("1")}}};
    for (const auto& p : przypadki) {
        Bazowe b;
        b.folder.zapisz(kPozostale, Plik({Pola{.vat = "0"}}));
        b.otworz();
        // The first character of the description decides whether the view is switched, so
        // rewording a case can change what it tests.
        if (p.opis[0] == '1') PrzelaczWidok(b.stan, b.siatka, WidokBazowy::Pozostale, b.dialogi);
        // The state of the folder is taken after the opening and the switch, so that just the
        // operation itself is measured.
        const auto pliki = b.folder.pliki();
        for (const auto& o : p.odpowiedzi) {
            if (o) b.dialogi.wpisz(*o);
            else b.dialogi.anuluj();
        }
        const WynikAdministratora w = OperacjeAdministratora(b.stan, b.siatka, b.dialogi);
        EXPECT_FALSE(w.zapisano) << p.opis;
        EXPECT_FALSE(w.protokol) << p.opis;
        EXPECT_EQ(b.folder.pliki(), pliki) << p.opis;
    }
    Bazowe b;
    b.otworz();
    // The choice is read as a number, so "5.0" means 5. It asks the caller for the protocol.
    b.dialogi.wpisz(QStringLiteral("5.0"));
    EXPECT_TRUE(OperacjeAdministratora(b.stan, b.siatka, b.dialogi).protokol);
}

TEST(OperacjeAdministratora, BladPrzyZamianieZostawiaObaPliki) {
    for (const QString& operacja : {QStringLiteral("1"), QStringLiteral("6")}) {
        int nieudane = 0;
        for (int krok = 0; krok <= 2; ++krok) {
            // The second goods give both operations something to do: the VAT "zw" makes operation
            // 1 move them, and the group "AGD x" makes operation 6 tidy it.
            Bazowe b({Pola{}, Pola{.nazwa = "HERBATA", .vat = "zw", .grupa = "AGD x        01"}});
            b.folder.zapisz(kPozostale, Plik({Pola{.nazwa = "STARA"}}));
            b.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\grupy.dta"), QStringLiteral("\"1\",\"AGD\",\"05\"\n"));
            b.otworz();
            const auto pliki = b.folder.pliki();
            int wywolania = 0;
            b.dialogi.wpisz(operacja);
            const WynikAdministratora w = OperacjeAdministratora(b.stan, b.siatka, b.dialogi, [&](const Sciezka&) {
                // Throws at one chosen call and at no later one, so putting the files back is not
                // disturbed. The operation has to catch the error and report it through
                // `zapisano`; an exception that escaped would fail the test.
                if (wywolania++ == krok) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
            });
            // Either the save went through whole, or both files are as they were.
            if (!w.zapisano) {
                ++nieudane;
                EXPECT_EQ(b.folder.pliki(), pliki) << operacja.toStdString() << " step " << krok;
            }
        }
        // Without this count the test would pass even if the callback were never called. Operation
        // 1 must fail at one of the three steps and operation 6 at two, so each of them also goes
        // through at least once.
        EXPECT_EQ(nieudane, operacja == u"1" ? 1 : 2) << operacja.toStdString();
    }
}

TEST(OperacjeBazowe, DopisanieZEdytoraOdswiezaSiatke) {
    Bazowe b({Pola{.nazwa = "B"}, Pola{.nazwa = "A"}});
    b.otworz();
    const Sciezka plik = b.folder.plik(kTowary);
    DopiszDoPliku(plik, DoWindows1250(Linia(3, Pola{.nazwa = "NOWY"}).replace("\n", "\r\n")));
    // The old content still stands unchanged at the start of the file, so the grid can accept the
    // new record, stay current and be sorted straight away.
    ASSERT_TRUE(b.siatka.dopisanoDoPliku(CzytajPlik(plik)));
    ASSERT_EQ(b.siatka.liczbaWierszy(), 3);
    EXPECT_EQ(b.siatka.wiersz(3).komorka(K::Nazwa), QStringLiteral("NOWY"));
    b.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(SortujSiatke(b.stan, b.siatka, b.dialogi));
    EXPECT_EQ(b.pole(kTowary, 2), QStringList({"A", "B", "NOWY"}));

    // Another change beside the entry's record: the grid is no longer current and writes nothing.
    b.folder.zapisz(kTowary, Plik({Pola{.nazwa = "INNY"}}) + Linia(2, Pola{.nazwa = "NOWY 2"}));
    // Here the first record has been replaced too, so the file no longer continues what the grid
    // was loaded from. The grid must refuse it, and the sort after it must leave the file alone.
    EXPECT_FALSE(b.siatka.dopisanoDoPliku(CzytajPlik(plik)));
    const QByteArray przed = b.folder.czytajBajty(kTowary);
    b.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_FALSE(SortujSiatke(b.stan, b.siatka, b.dialogi));
    EXPECT_EQ(b.folder.czytajBajty(kTowary), przed);
}
