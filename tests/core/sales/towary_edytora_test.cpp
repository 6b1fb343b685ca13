/*
 * Checks how a goods record becomes a row of the editor's grid and how the rows are then gathered,
 * searched and sorted. A text line is encoded to Windows-1250, read by CzytajTowary into a Towar,
 * turned by DodajWierszTowaru into a row in one of three styles, and read back cell by cell with
 * KomorkaTowaruEdytora. The first tests build single rows in memory; the later ones write the
 * goods files into a test folder through Firma and call the source, filter and opening functions
 * on its state. Those functions share f.stan, and messages gather in f.dialogi until wyczysc, so a
 * test that counts messages has to clear them between calls.
 */
#include "core/common/kodowanie.h"
#include "core/sales/towary_edytora.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaTowaruEdytora;

// Goods bought at 20,00 net and sold at 10,00 gross at 8 %: net 9,26, gross purchase 21,60, margin -53,7.
const char* const kKawa =
    "7,\"KAWA ZIARNISTA 1KG\",\"HURTPOL\",\"20,00\",\"8\",\"3,5\",\"10,00\",\"kg\",\"15-03-2021\",\"KAWY         07\","
    "\"21,60\",\"2,00\",\"10.83\",\"10-01-2022\",\"2\",\"FV 12/2020\",\"5900001\",\"\",\"4\"";

// The line must hold exactly one record, because only the first one read is returned.
Towar Rekord(const QString& linia) {
    OdczytRekordow<Towar> o = CzytajTowary(DoWindows1250(linia));
    EXPECT_EQ(o.rekordy.size(), 1u);
    return o.rekordy.front();
}

// The cells are put in column order from 0, so the list can be indexed directly with the K::
// column constants.
QStringList Komorki(const WierszTowaru& w) {
    QStringList k;
    for (int c = 0; c < K::Liczba; ++c) k << KomorkaTowaruEdytora(w, c);
    return k;
}

// Rows are told apart by their record number and kept in grid order, so one comparison checks both
// which records were taken and their sequence.
std::vector<QString> Numery(const ListaTowarow& l) {
    std::vector<QString> n;
    for (const WierszTowaru& w : l.wiersze) n.push_back(KomorkaTowaruEdytora(w, K::NrKol));
    return n;
}

// A firm whose goods file and second goods file hold the given lines.
struct Firma : SrodowiskoTestowe {
    // A null text leaves the file out altogether, while an empty but non-null text would create an
    // empty file. The default for the second file is null, so Firma(kTowary) has no Pozostale.dta.
    explicit Firma(const QString& towary, const QString& pozostale = {}) {
        // This is the symbol that MagazynZrodla is expected to return for Towary; for Pozostale
        // the tests expect P instead.
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        if (!towary.isNull()) folder.zapisz("FIRMA\\bazy\\Towary.dta", towary);
        if (!pozostale.isNull()) folder.zapisz("FIRMA\\bazy\\Pozostale.dta", pozostale);
        folder.zapiszLubFolder("FIRMA\\bazy\\x", {});
    }
};

// The four records are chosen to tell the rules apart. Records 2 and 3 share the invoice part
// 77/10 and a group name starting with KAWY, record 2 alone has the Zam_ mark, and record 4 has a
// lower-case zam and no invoice number. The prices 9999,99, 20000,00 and 100000,00 have different
// digit counts, which the sorting test depends on. Changing a field here shifts the expected
// numbers in several tests.
const QString kTowary = QString::fromUtf8(
    "1,\"MLEKO\",\"MLEKPOL\",\"2,40\",\"5\",\"48,00\",\"9999,99\",\"szt\",\"02-11-2026\",\"NABIAŁ       03\",\"2,52\",\"\",\"\","
    "\"\",\"1\",\"FV 101/11\",\"5900820\",\"\",\"\"\n"
    "2,\"kawa mielona\",\"HURTPOL\",\"11,50\",\"23\",\"15,00\",\"100000,00\",\"szt\",\"20-10-2026\",\"KAWY MIELONE 08\","
    "\"14,15\",\"\",\"\",\"\",\"1\",\"xfv 77/10\",\"5900003\",\"Zam_Nowak\",\"\"\n"
    "3,\"KAWA ZIARNISTA\",\"HURTPOL\",\"20,00\",\"8\",\"3,5\",\"10,00\",\"kg\",\"15-03-2021\",\"KAWY         07\","
    "\"21,60\",\"\",\"\",\"\",\"2\",\"FV 77/10\",\"5900001\",\"\",\"\"\n"
    "4,\"CUKIER\",\"HURTPOL\",\"3,20\",\"zw\",\"30,00\",\"20000,00\",\"kg\",\"20-10-2026\",\"Ogolna       00\",\"3,36\",\"\","
    "\"\",\"\",\"3\",\"\",\"5900005\",\"zam\",\"\"\n");
}  // namespace

// The same record is added in each style: stored fields must come out unchanged, while calculated
// columns differ only in how the number is written. The margin is (9,26 - 20,00) / 20,00 = -53,7
// %, shown as -53,7 or -53,70. The key in Zapas joins the price, padded with zeros to five digits
// before the comma (four for Filtr), with the first ten characters of the name.
TEST(SiatkaTowarowEdytora, KolumnyRekorduWCzterechStylach) {
    const Towar t = Rekord(QString::fromLatin1(kKawa));
    struct Przypadek {
        const char* opis;
        RodzajWiersza styl;
        QStringList zmienne;  // columns 2, 3, 5, 6, 7 and 19
    } przypadki[] = {
        {"opening", RodzajWiersza::Wczytanie, {"3,50", "9,26", "10,00", "-53,7", "21,60", "00010,00KAWA ZIARN"}},
        {"source", RodzajWiersza::Przelaczenie, {"3,5", "9,26", "10,00", "-53,70", "21,60", "00010,00KAWA ZIARN"}},
        {"group and invoice", RodzajWiersza::Filtr, {"3,5", "9,26", "10,00", "-53,7", "21,6", "0010,00KAWA ZIARN"}},
    };
    for (const Przypadek& p : przypadki) {
        const QStringList k = Komorki(DodajWierszTowaru(t, p.styl));
        // The order of the cells here has to match the order of the texts in zmienne.
        EXPECT_EQ((QStringList{k[K::Ilosc], k[K::NettoSpr], k[K::BruttoS], k[K::Marza], k[K::BruttoZak], k[K::Zapas]}),
                  p.zmienne)
            << p.opis;
        // The stored fields, in the columns the adding reads, whatever the style.
        EXPECT_EQ((QStringList{k[K::NrKol], k[K::Nazwa], k[K::Vat], k[K::JMiar], k[K::DataZakup], k[K::GrTowarow],
                               k[K::KodTow], k[K::IlSprz], k[K::PKWiU], k[K::ODS], k[K::NrPozFAK], k[K::NrFaktury],
                               k[K::NrKatalog], k[K::Uwagi], k[K::Kontrahent], k[K::NettoZak]}),
                  (QStringList{"7", "KAWA ZIARNISTA 1KG", "8", "kg", "15-03-2021", "KAWY         07", "21,60", "2,00",
                               "10.83", "10-01-2022", "2", "FV 12/2020", "5900001", "", "HURTPOL", "20,00"}))
            << p.opis;
    }
    // The filters pad a short name to ten characters in the key.
    const Towar krotka = Rekord(QString::fromLatin1(kKawa).replace("KAWA ZIARNISTA 1KG", "KAWA"));
    EXPECT_EQ(KluczCenyTowaru(DodajWierszTowaru(krotka, RodzajWiersza::Filtr)), QStringLiteral("0010,00KAWA      "));
    // At the opening a short name gets no blanks, so the key ends with the name itself, and the
    // price has one more leading zero than in the filter's key.
    EXPECT_EQ(KluczCenyTowaru(DodajWierszTowaru(krotka, RodzajWiersza::Wczytanie)), QStringLiteral("00010,00KAWA"));
}

// Both marks depend on the style as well as on the record. The order mark appears only at the
// opening and needs the remark to begin with Zam_ in that letter case; the loss mark appears only
// when a source is chosen.
TEST(SiatkaTowarowEdytora, ZnacznikiZamowieniaIPonizejZakupu) {
    const Towar t = Rekord(QString::fromLatin1(kKawa));
    // The search text spans the empty remark and the last field, because an empty field alone
    // occurs nowhere else in a way that names its position. Only the remark changes.
    const Towar zamowiony = Rekord(QString::fromLatin1(kKawa).replace(",\"\",\"4\"", ",\"Zam_Nowak\",\"4\""));
    const Towar zamMale = Rekord(QString::fromLatin1(kKawa).replace(",\"\",\"4\"", ",\"zam\",\"4\""));
    // The VAT rate is part of the search text so that just the net purchase price is emptied.
    const Towar bezZakupu = Rekord(QString::fromLatin1(kKawa).replace("\"20,00\",\"8\"", "\"\",\"8\""));
    struct Przypadek {
        const char* opis;
        // The table refers to the records above instead of copying them, so they must be declared
        // before it and outlive it.
        const Towar& rekord;
        RodzajWiersza styl;
        bool zamowiony, ponizej;
    } przypadki[] = {
        {"order mark at opening", zamowiony, RodzajWiersza::Wczytanie, true, false},
        {"lower-case zam marks nothing", zamMale, RodzajWiersza::Wczytanie, false, false},
        {"the sources mark no order", zamowiony, RodzajWiersza::Przelaczenie, false, true},
        {"below its purchase price in a source", t, RodzajWiersza::Przelaczenie, false, true},
        {"the opening marks no loss", t, RodzajWiersza::Wczytanie, false, false},
        {"the filters mark nothing", zamowiony, RodzajWiersza::Filtr, false, false},
        {"no purchase price: no loss", bezZakupu, RodzajWiersza::Przelaczenie, false, false},
    };
    for (const Przypadek& p : przypadki) {
        const WierszTowaru w = DodajWierszTowaru(p.rekord, p.styl);
        EXPECT_EQ(w.zamowiony, p.zamowiony) << p.opis;
        // The sample sells below cost both net (9,26 against 20,00) and gross (10,00 against
        // 21,60), so the expected loss mark holds on either basis.
        EXPECT_EQ(w.zakupPowyzejSprzedazy, p.ponizej) << p.opis;
    }
    // Without a purchase price the margin and the gross purchase price are 0, in the style's form.
    EXPECT_EQ(KomorkaTowaruEdytora(DodajWierszTowaru(bezZakupu, RodzajWiersza::Wczytanie), K::Marza), QStringLiteral("0"));
    EXPECT_EQ(KomorkaTowaruEdytora(DodajWierszTowaru(bezZakupu, RodzajWiersza::Przelaczenie), K::BruttoZak),
              QStringLiteral("0,00"));
}

// A price may be stored with a comma or a point, and the calculations must read both as the same
// number in every style.
TEST(SiatkaTowarowEdytora, CenaZPrzecinkiemIKropkaDajaTeSameKolumny) {
    const Towar przecinek = Rekord(QString::fromLatin1(kKawa));
    // The quotes in the search texts limit the change to whole fields, so 10.83 and the dates stay
    // as they are.
    const Towar kropka = Rekord(QString::fromLatin1(kKawa).replace("\"10,00\"", "\"10.00\"").replace("\"20,00\"", "\"20.00\""));
    for (RodzajWiersza styl : {RodzajWiersza::Wczytanie, RodzajWiersza::Przelaczenie, RodzajWiersza::Filtr}) {
        const WierszTowaru a = DodajWierszTowaru(przecinek, styl), b = DodajWierszTowaru(kropka, styl);
        // Only calculated columns are compared; the stored prices themselves are left out because
        // their texts differ by design.
        for (int k : {K::NettoSpr, K::Marza, K::BruttoZak, K::Zapas})
            EXPECT_EQ(KomorkaTowaruEdytora(a, k), KomorkaTowaruEdytora(b, k)) << static_cast<int>(styl) << " " << k;
    }
}

// Rows must come from the file of the given source, in file order. The group text is compared by
// its name without the trailing number: KAWY 07 also finds KAWY MIELONE 08. The invoice text may
// stand anywhere in the number, so fv 77 finds both FV 77/10 and xfv 77/10.
TEST(SiatkaTowarowEdytora, FiltryCzytajaPlikWybranegoZrodla) {
    // Pozostale.dta holds its own records, numbered as it numbers them.
    const QString pozostale = QString::fromUtf8(
        "5,\"KAWA Z POZOSTAŁYCH\",\"wlasne\",\"1,00\",\"23\",\"1,00\",\"2,00\",\"szt\",\"\",\"KAWY         07\",\"\",\"\","
        "\"\",\"\",\"\",\"FV 77/10\",\"\",\"\",\"\"\n"
        "9,\"MLEKO Z POZOSTAŁYCH\",\"wlasne\",\"1,00\",\"5\",\"1,00\",\"2,00\",\"szt\",\"\",\"NABIAŁ       03\",\"\",\"\","
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n");
    Firma f(kTowary, pozostale);
    struct Przypadek {
        const char* opis;
        PlikTowarowy zrodlo;
        // True runs TylkoGrupa and false TylkoFaktura, with tekst as the group or the invoice
        // text.
        bool grupa;
        QString tekst;
        std::vector<QString> numery;
    } przypadki[] = {
        {"a list item's group and the longer names that begin with it", PlikTowarowy::Towary, true, "KAWY         07", {"2", "3"}},
        {"the general group in any case, with or without its accent", PlikTowarowy::Towary, true, "Ogólna", {"1", "2", "3", "4"}},
        {"a typed group in small letters", PlikTowarowy::Towary, true, "nabiał", {"1"}},
        {"the group of the other file", PlikTowarowy::Pozostale, true, "KAWY         07", {"5"}},
        {"part of a purchase invoice number, any case", PlikTowarowy::Towary, false, "fv 77", {"2", "3"}},
        {"an empty invoice text takes every record", PlikTowarowy::Towary, false, "", {"1", "2", "3", "4"}},
        {"the invoice of the other file", PlikTowarowy::Pozostale, false, "77", {"5"}},
    };
    for (const Przypadek& p : przypadki) {
        const SiatkaTowarowEdytora s = p.grupa ? TylkoGrupa(f.stan, p.zrodlo, p.tekst, f.dialogi)
                                               : TylkoFaktura(f.stan, p.zrodlo, p.tekst, f.dialogi);
        EXPECT_TRUE(s.pelna) << p.opis;
        EXPECT_EQ(Numery(s.lista), p.numery) << p.opis;
        for (const WierszTowaru& w : s.lista.wiersze) EXPECT_EQ(w.rodzaj, RodzajWiersza::Filtr) << p.opis;
    }
    // The message list is never cleared in the loop, so this covers all the cases at once.
    EXPECT_TRUE(f.dialogi.zapis().empty());
    // The group filter makes the price column bold red; the invoice filter none.
    EXPECT_EQ(TylkoGrupa(f.stan, PlikTowarowy::Towary, "KAWY", f.dialogi).wyroznione, std::vector<int>{K::BruttoS});
    EXPECT_TRUE(TylkoFaktura(f.stan, PlikTowarowy::Towary, "", f.dialogi).wyroznione.empty());
    // A group without records gives no highlighted column, so the emphasis depends on having found
    // something.
    EXPECT_TRUE(TylkoGrupa(f.stan, PlikTowarowy::Towary, "BRAK", f.dialogi).wyroznione.empty());
}

// Choosing a source fills the grid and also changes shared state: the selected column, the key
// mark and the selection mode. The null second text keeps Pozostale.dta out of the folder for the
// failure half of the test.
TEST(SiatkaTowarowEdytora, ZrodlaIBrakPliku) {
    Firma f(kTowary, QString());
    // The mode and the column start at values that would show a change: the mode must stay 1 for
    // Towary, while the column must go from 3 to 0.
    f.stan.tryby.TrybWyboru = 1;
    f.stan.siatka.KolumnaSiatki = 3;
    SiatkaTowarowEdytora s = WybierzZrodloTowarow(f.stan, PlikTowarowy::Towary, f.dialogi);
    EXPECT_EQ(Numery(s.lista), (std::vector<QString>{"1", "2", "3", "4"}));
    // The comparison counts order too: a source lists the price column before the quantity, the
    // opening the other way round.
    EXPECT_EQ(s.wyroznione, (std::vector<int>{K::BruttoS, K::Ilosc}));
    EXPECT_EQ(f.stan.siatka.KolumnaSiatki, 0);
    EXPECT_EQ(f.stan.siatka.ZnacznikKlawisza, 5);
    EXPECT_EQ(f.stan.tryby.TrybWyboru, 1);  // "Towary" leaves the selection mode
    EXPECT_EQ(MagazynZrodla(f.stan, PlikTowarowy::Towary), QStringLiteral("A"));
    EXPECT_EQ(MagazynZrodla(f.stan, PlikTowarowy::Pozostale), QStringLiteral("P"));
    // No Pozostale.dta yet: reported as the group filter reports a failure, the grid left empty, the
    // selection mode set all the same; the file is not made.
    s = WybierzZrodloTowarow(f.stan, PlikTowarowy::Pozostale, f.dialogi);
    EXPECT_TRUE(s.lista.wiersze.empty());
    EXPECT_FALSE(s.pelna);
    EXPECT_EQ(f.stan.tryby.TrybWyboru, 5);
    EXPECT_FALSE(f.folder.plik("FIRMA\\bazy\\Pozostale.dta").istniejePlik());
    const QString brak = QStringLiteral("Popraw dane ! Błąd nr  53 w lini 2 ") + OpisBledu(53);
    EXPECT_EQ(f.dialogi.komunikaty(), QStringList{brak});
    // Messages pile up across calls, so without this the next check would see the same text twice.
    f.dialogi.wyczysc();
    EXPECT_TRUE(TylkoGrupa(f.stan, PlikTowarowy::Pozostale, "KAWY", f.dialogi).lista.wiersze.empty());
    EXPECT_EQ(f.dialogi.komunikaty(), QStringList{brak});
    f.dialogi.wyczysc();
    EXPECT_TRUE(TylkoFaktura(f.stan, PlikTowarowy::Pozostale, "", f.dialogi).lista.wiersze.empty());
    EXPECT_TRUE(f.dialogi.zapis().empty());  // the invoice filter ends without a message
}

// The opening takes no dialogs, so a damaged file reaches the caller as a thrown Blad, unlike the
// sources and filters, which return an empty grid.
TEST(SiatkaTowarowEdytora, OtwarcieCzytaWszystkoIWyroznia) {
    Firma f(kTowary);
    const SiatkaTowarowEdytora s = SiatkaTowarowOtwarcia(f.stan);
    EXPECT_EQ(Numery(s.lista), (std::vector<QString>{"1", "2", "3", "4"}));
    EXPECT_EQ(s.wyroznione, (std::vector<int>{K::Ilosc, K::BruttoS}));
    // Four is both the count of records and the number of the last one in this data.
    EXPECT_EQ(f.stan.wartosci.WartoscDlaKorekty, 4.0f);
    // Index 1 is record 2, the one whose remark begins with Zam_.
    EXPECT_TRUE(s.lista.wiersze[1].zamowiony);
    // A file that ends inside a record stops the opening with input past the end.
    f.folder.zapisz("FIRMA\\bazy\\Towary.dta", kTowary + QStringLiteral("5,\"CUT\""));
    try {
        SiatkaTowarowOtwarcia(f.stan);
        ADD_FAILURE() << "no error";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku);
    }
}

// Hits are row indexes from 0, not record numbers: kawa gives 1 and 2, which are records 2 and 3.
// An empty search text gives no result at all (nullopt) and a message, while a search without hits
// gives an empty list and stays silent.
TEST(SiatkaTowarowEdytora, Szukanie) {
    Firma f(kTowary);
    const std::vector<WierszTowaru> wiersze = SiatkaTowarowOtwarcia(f.stan).lista.wiersze;
    struct Przypadek {
        const char* opis;
        SzukanieTowaru rodzaj;
        QString tekst, poWielkich;
        std::optional<std::vector<int>> trafienia;
        QString komunikat;
    } przypadki[] = {
        {"a word in the names, any case", SzukanieTowaru::WgSlowa, "kawa", "KAWA", std::vector<int>{1, 2}, {}},
        {"no hit: no message", SzukanieTowaru::WgSlowa, "herbata", "HERBATA", std::vector<int>{}, {}},
        {"a code", SzukanieTowaru::WgKodu, "5900", "5900", std::vector<int>{0, 1, 2, 3}, {}},
        {"a code from the code box", SzukanieTowaru::WgKoduZPolaKodu, "00001", "00001", std::vector<int>{2}, {}},
        {"no word", SzukanieTowaru::WgSlowa, "", "", std::nullopt, " Nie wybrałeś słowa do wyszukania !?"},
        {"no code", SzukanieTowaru::WgKodu, "", "", std::nullopt, " Nie wybrałeś kodu towaru do wyszukania !?"},
        {"no code in the code box", SzukanieTowaru::WgKoduZPolaKodu, "", "", std::nullopt,
         " Nie wprowadzono kodu do wyszukiwania  !?"},
    };
    for (const Przypadek& p : przypadki) {
        f.dialogi.wyczysc();
        // SzukajTowaru turns the text to capitals in the caller's variable, so each case passes a
        // copy and checks it afterwards.
        QString tekst = p.tekst;
        EXPECT_EQ(SzukajTowaru(wiersze, p.rodzaj, tekst, f.dialogi), p.trafienia) << p.opis;
        EXPECT_EQ(tekst, p.poWielkich) << p.opis;
        EXPECT_EQ(f.dialogi.komunikaty(), p.komunikat.isEmpty() ? QStringList{} : QStringList{p.komunikat}) << p.opis;
    }
}

// Sorting by price compares the key texts, not the numbers, so the order depends on the style the
// rows were added in. At the opening 9999,99 becomes 09999,99 and sorts before 100000,00; after a
// filter it stays 9999,99 and comes last. By name, capitals come before small letters, which puts
// kawa mielona after MLEKO.
TEST(SiatkaTowarowEdytora, SortowanieWgKluczaCeny) {
    Firma f(kTowary);
    struct Przypadek {
        const char* opis;
        bool grupa, wgNazwy;
        std::vector<QString> numery;
    } przypadki[] = {
        // Keys compare as text: 100000,00 has six digits before the comma and comes before 20000,00.
        {"by price at opening", false, false, {"3", "1", "2", "4"}},
        {"by name, letter case counting", false, true, {"4", "3", "1", "2"}},
        // With four digits in the key 20000,00 and 100000,00 also come before 9999,99.
        {"by price after a filter", true, false, {"3", "2", "4", "1"}},
    };
    for (const Przypadek& p : przypadki) {
        // The general group takes every record, so both branches sort the same four goods and only
        // their keys differ.
        std::vector<WierszTowaru> w = p.grupa ? TylkoGrupa(f.stan, PlikTowarowy::Towary, "OGOLNA", f.dialogi).lista.wiersze
                                              : SiatkaTowarowOtwarcia(f.stan).lista.wiersze;
        SortujTowaryEdytora(w, p.wgNazwy);
        std::vector<QString> n;
        for (const WierszTowaru& r : w) n.push_back(KomorkaTowaruEdytora(r, K::NrKol));
        EXPECT_EQ(n, p.numery) << p.opis;
    }
}
