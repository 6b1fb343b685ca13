/*
 * Checks the Wz note on screen from opening to hand-over: listing and filtering goods, taking them
 * into the note, correcting and removing lines, proposing the number, setting the payment term and
 * passing data on. Most of it works on two structures side by side, the note's lines in wz.pozycje
 * and a working list of goods whose stock must move against the quantities on the lines. They are
 * tied by the goods number stored on the line, not by position. Answers to input boxes are queued
 * in s.dialogi before the call that opens them.
 */
#include "core/common/app_state.h"
#include "core/delivery/wz.h"
#include "support/wz_testowe.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaPozycji;
namespace L = KolumnaListyWz;

// Gives the stock as text, with r counted from zero. A stock nobody has changed keeps its stored
// form, such as "10,00", while a recalculated one loses trailing zeros, as in "8" or "7,5"; the
// expected texts below tell the two apart.
QString Stan(const std::vector<WierszTowaru>& lista, int r) { return KomorkaListyWz(lista[static_cast<std::size_t>(r)], L::Ilosc); }
}  // namespace

TEST(ListaWz, WierszTowaruWyliczaCeneNettoIMarze) {
    SrodowiskoWz s;
    const auto lista = s.lista();
    ASSERT_EQ(lista.size(), 5u);
    // 12,30 / 1,23 = 10.
    EXPECT_EQ(KomorkaListyWz(lista[0], L::NettoSpr), "10");  // 12,30 at "23"
    EXPECT_EQ(KomorkaListyWz(lista[0], L::Marza), "25");
    EXPECT_EQ(KomorkaListyWz(lista[1], L::Marza), "0");       // no purchase price
    EXPECT_EQ(KomorkaListyWz(lista[2], L::NettoSpr), "4,2");  // "zw": net equals gross
    EXPECT_EQ(KomorkaListyWz(lista[2], L::NrKol), "3");       // the position at opening
    EXPECT_TRUE(lista[1].zamowiony);                          // remarks "Zam. 3/2025"
    EXPECT_FALSE(lista[0].zamowiony);
}

TEST(ListaWz, FiltryISzukanie) {
    SrodowiskoWz s;
    struct Przypadek {
        const char* opis;
        FiltrListyWz filtr;
        QString tekst;
        std::vector<QString> numery;
    };
    const Przypadek przypadki[] = {
        {"the initial \"Ogólna\" is the general group", FiltrListyWz::Grupa, "Ogólna", {"1", "2", "10", "11", "21"}},
        {"a group by its trimmed text", FiltrListyWz::Grupa, "spozywcze    01 ", {"1", "11", "21"}},
        {"a code", FiltrListyWz::Kod, "12", {"1", "2"}},
        {"an empty code lists all", FiltrListyWz::Kod, "", {"1", "2", "10", "11", "21"}},
    };
    for (const auto& p : przypadki) {
        const ListaTowarow l = FiltrujTowaryWz(s.stan, p.filtr, p.tekst, s.dialogi);
        std::vector<QString> numery;
        for (const auto& w : l.wiersze) numery.push_back(KomorkaListyWz(w, L::NrKol));  // a filter shows Nr
        EXPECT_EQ(numery, p.numery) << p.opis;
    }
    // The search matches anywhere in the text and returns row indexes counted from zero.
    EXPECT_EQ(SzukajWKolumnie(s.lista(), L::NrKatalog, "12"), (std::vector<int>{0, 1}));  // A12 and 120
}

// Taking goods applies the discount to the price, subtracts the quantity from the working stock
// and adds one line. Nothing may change when the quantity is zero, empty or cancelled.
TEST(PobierzTowarDoWz, PobranieZRabatemIStanem) {
    struct Przypadek {
        const char* opis;
        int wiersz;
        QString rabat, odpowiedz;
        bool dodano;
        QString netto, brutto, stan, wartNetto;
    };
    // With 2,5 % off, 12,30 becomes 11,9925 and shows as 11,99, with a net of 9,75. In the fourth
    // case five pieces are taken from a stock of 2: this is allowed, leaves -3 and gives 5 x 5 =
    // 25,00.
    const Przypadek przypadki[] = {
        {"no discount: the stored gross price", 0, "0", "2", true, "10", "12,3", "8", "20,00"},
        {"a discount of 10 %", 0, "10", "1", true, "9", "11,07", "9", "9,00"},
        {"a discount of 2,5 % read with its comma", 0, "2,5", "1", true, "9,75", "11,99", "9", "9,75"},
        {"a quantity above the stock", 1, "0", "5", true, "5", "5,4", "-3", "25,00"},
        {"0 takes nothing", 0, "0", "0", false, {}, {}, "10,00", {}},
        {"an empty answer takes nothing", 0, "0", "", false, {}, {}, "10,00", {}},
        {"Cancel takes nothing", 0, "0", QString(), false, {}, {}, "10,00", {}},
    };
    for (const auto& p : przypadki) {
        SrodowiskoWz s;
        WzNaEkranie wz = s.otworz();
        wz.txtRabaTS = p.rabat;
        auto lista = s.lista();
        // A null QString stands for Cancel and "" for OK on an empty box. They have to stay
        // distinct in the table, since isNull() is what separates them here.
        if (p.odpowiedz.isNull()) s.dialogi.anuluj();
        else s.dialogi.wpisz(p.odpowiedz);
        const float licznik = s.stan.pozycje.LicznikPozycji;
        PobierzTowarDoWz(s.stan, wz, lista, p.wiersz, L::Ilosc, false, s.dialogi);
        // ASSERT and not EXPECT, because the checks below read wz.pozycje[0] and must not run on
        // an empty vector.
        ASSERT_EQ(wz.pozycje.size(), p.dodano ? 1u : 0u) << p.opis;
        EXPECT_EQ(Stan(lista, p.wiersz), p.stan) << p.opis;
        if (!p.dodano) {
            // An abandoned entry must not use up a position number either.
            EXPECT_EQ(s.stan.pozycje.LicznikPozycji, licznik) << p.opis;
            continue;
        }
        const WierszPozycji& l = wz.pozycje[0];
        EXPECT_EQ(l[K::CenaNetto], p.netto) << p.opis;
        EXPECT_EQ(l[K::CBrSprzed], p.brutto) << p.opis;
        EXPECT_EQ(l[K::WartNetto], p.wartNetto) << p.opis;
        // The number comes from the goods record, which is how later edits and removals find their
        // way back to the right stock.
        EXPECT_EQ(l[K::NrTowaru], lista[static_cast<std::size_t>(p.wiersz)].rekord.Nr.tekst()) << p.opis;
        EXPECT_EQ(l[K::DataSprzed], "14-03-2025") << p.opis;
        EXPECT_EQ(wz.lbNetto(), p.wartNetto) << p.opis;
    }
}

TEST(PobierzTowarDoWz, KliknieciePozaIlosciaIPustaListaNicNieBiora) {
    SrodowiskoWz s;
    WzNaEkranie wz = s.otworz();
    auto lista = s.lista();
    PobierzTowarDoWz(s.stan, wz, lista, 0, L::Nazwa, false, s.dialogi);
    std::vector<WierszTowaru> pusta;
    // Enter on an empty list must return before it touches row 0.
    PobierzTowarDoWz(s.stan, wz, pusta, 0, L::Ilosc, true, s.dialogi);
    EXPECT_TRUE(wz.pozycje.empty());
    // No input box may have opened at all, neither for the wrong column nor for the empty list.
    EXPECT_TRUE(s.dialogi.zapis().empty());
    // Enter takes the row whatever the column, and the line carries the record's Nr, not its position.
    s.dialogi.wpisz("1");
    PobierzTowarDoWz(s.stan, wz, lista, 4, L::Nazwa, true, s.dialogi);
    ASSERT_EQ(wz.pozycje.size(), 1u);
    EXPECT_EQ(wz.pozycje[0][K::NrTowaru], "21");
    EXPECT_EQ(KomorkaListyWz(lista[4], L::NrKol), "5");
}

// Each case edits one cell of a single line and then checks the dependent cells and the working
// stock. A quantity is entered as a change and not as a new value, and it is the one edit here
// that moves the stock.
TEST(PoprawPozycjeWz, TabelaPoprawek) {
    struct Przypadek {
        const char* opis;
        WierszPozycji linia;
        int kolumna;
        QString odpowiedz;
        std::vector<std::pair<int, QString>> komorki;
        QString stanTowaru1;  // the working stock of goods 1 after the edit
    };
    // Both lines have the prices 10 net and 12,3 gross at 23, so the quantity alone explains the
    // values: 3 x 10 = 30,00 and 3 x 12,3 = 36,90.
    const WierszPozycji trzy = LiniaWz("1", "3", "23", "30,00", "36,90");
    const WierszPozycji dwa = LiniaWz("1", "2");
    // The gross value of 100 is worked backwards: 100 / 3 = 33,33, then 33,33 / 1,23 = 27,1 and 3
    // x 27,1 = 81,3. The value stays at the typed 100 rather than 3 x 33,33 = 99,99. On a quantity
    // of 0 there is nothing to divide by, so that line is left as it was.
    const Przypadek przypadki[] = {
        {"+2 on 3", trzy, K::Ilosc, "2", {{K::Ilosc, "5"}, {K::WartNetto, "50"}, {K::WartBrutto, "61,5"}}, "8"},
        {"-3 on 3 keeps the line", trzy, K::Ilosc, "-3", {{K::Ilosc, "0"}, {K::WartNetto, "0"}, {K::WartBrutto, "0"}}, "13"},
        {"net 10 at 23 on 2", dwa, K::CenaNetto, "10", {{K::CBrSprzed, "12,3"}, {K::WartNetto, "20"}, {K::WartBrutto, "24,6"}}, "10,00"},
        {"gross value 100 at 23 on 3", trzy, K::WartBrutto, "100",
         {{K::CBrSprzed, "33,33"}, {K::CenaNetto, "27,1"}, {K::WartNetto, "81,3"}, {K::WartBrutto, "100"}}, "10,00"},
        {"a rate outside the table is refused", dwa, K::Vat, "7", {{K::Vat, "23"}, {K::CBrSprzed, "12,3"}}, "10,00"},
        {"zw: gross equals net", dwa, K::Vat, "zw", {{K::Vat, "zw"}, {K::CBrSprzed, "10"}, {K::WartBrutto, "20"}}, "10,00"},
        {"0 is slot D's rate", dwa, K::Vat, "0", {{K::Vat, "0"}, {K::CBrSprzed, "10"}}, "10,00"},
        {"0 ends a price edit", dwa, K::CBrSprzed, "0", {{K::CBrSprzed, "12,3"}}, "10,00"},
        {"a gross value on a quantity of 0 leaves the line", LiniaWz("1", "0", "23", "0", "0"), K::WartBrutto, "50",
         {{K::WartBrutto, "0"}, {K::CenaNetto, "10"}}, "10,00"},
    };
    for (const auto& p : przypadki) {
        SrodowiskoWz s;
        WzNaEkranie wz = s.otworz();
        wz.pozycje = {p.linia};
        auto lista = s.lista();
        s.dialogi.wpisz(p.odpowiedz);
        // The line is counted from one here, so 1 means wz.pozycje[0].
        PoprawPozycjeWz(s.stan, wz, lista, 1, p.kolumna, s.dialogi);
        for (const auto& [k, t] : p.komorki) EXPECT_EQ(wz.pozycje[0][k], t) << p.opis << " column " << k;
        EXPECT_EQ(Stan(lista, 0), p.stanTowaru1) << p.opis;
        EXPECT_EQ(Stan(lista, 3), "2,00") << p.opis;  // goods 11 never moves with goods 1
    }
}

TEST(PoprawPozycjeWz, SumyZLiniiPoKazdejZmianie) {
    SrodowiskoWz s;
    WzNaEkranie wz = s.otworz();
    wz.pozycje = {LiniaWz("1", "3", "23", "30,00", "36,90"), LiniaWz("2", "1", "8", "1234,00", "1332,72")};
    auto lista = s.lista();
    PoprawPozycjeWz(s.stan, wz, lista, 1, K::NrKol, s.dialogi);  // no input box: the totals only
    EXPECT_TRUE(s.dialogi.zapis().empty());
    // The thousands separator is a no-break space; an ordinary blank would not match. The sums are
    // 30 + 1234 = 1264 net and 36,90 + 1332,72 = 1369,62 gross, and the VAT of 105,62 is their
    // difference.
    EXPECT_EQ(wz.lbNetto(), QStringLiteral("1\u00a0264,00"));
    EXPECT_EQ(wz.LbWartoscBrSprz(), QStringLiteral("1\u00a0369,62"));
    EXPECT_EQ(wz.lbVAT(), "105,62");
    EXPECT_DOUBLE_EQ(wz.brutto, 1369.62);
}

TEST(UsunPozycjeWz, OddajeIloscTylkoSwojemuTowarowi) {
    SrodowiskoWz s;
    WzNaEkranie wz = s.otworz();
    auto lista = s.lista();
    s.dialogi.wpisz("2,5");
    PobierzTowarDoWz(s.stan, wz, lista, 0, L::Ilosc, false, s.dialogi);
    EXPECT_EQ(Stan(lista, 0), "7,5");
    // The clicked line is passed through the shared state and counted from one; 0 means that none
    // was clicked.
    s.stan.pozycje.WierszPozycji = 1;
    UsunPozycjeWz(s.stan, wz, lista, s.dialogi);
    EXPECT_TRUE(wz.pozycje.empty());
    EXPECT_EQ(Stan(lista, 0), "10");
    // Rows 2, 3 and 4 hold goods 10, 11 and 21, whose numbers all contain a 1. A partial match on
    // goods 1 would give the returned quantity to them too, so they are compared with a freshly
    // read list.
    for (int r : {2, 3, 4}) EXPECT_EQ(Stan(lista, r), KomorkaListyWz(s.lista()[static_cast<std::size_t>(r)], L::Ilosc));
    EXPECT_EQ(wz.lbNetto(), "0");
    // Nothing is left: the message; a line whose row is gone, or none clicked, removes nothing.
    UsunPozycjeWz(s.stan, wz, lista, s.dialogi);
    EXPECT_TRUE(s.dialogi.pokazano("Nie ma juz co usuwać"));
    wz.pozycje = {LiniaWz("1", "1")};
    s.stan.pozycje.WierszPozycji = 0;
    UsunPozycjeWz(s.stan, wz, lista, s.dialogi);
    s.stan.pozycje.WierszPozycji = 2;
    UsunPozycjeWz(s.stan, wz, lista, s.dialogi);
    EXPECT_EQ(wz.pozycje.size(), 1u);
}

TEST(OtworzWz, KlientPropozycjaIMagazyn) {
    SrodowiskoWz s;
    s.stan.wlasna.SymbolMagazynu = "M";
    const WzNaEkranie wz = s.otworz();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdWydanieWZ);
    // The March record of the numbering table ends at 11, so 12 is proposed, with a blank in
    // front.
    EXPECT_EQ(wz.txtNumerKolejnyFakturySprzedazy, " 12");
    EXPECT_EQ(wz.txtTerminPlatnosci, "14-03-2025");
    EXPECT_EQ(wz.LbMagazyn, "M");
    EXPECT_EQ(wz.txtNazwisko, "NOWAK SP. Z O.O.");
    EXPECT_EQ(wz.txtMiejscowosc, "Kraków");
    EXPECT_EQ(wz.txtOdbiorca, "Jan Odbiorca");
    EXPECT_EQ(wz.TxtNrSamochodu, "");  // item 34 "0"
    EXPECT_EQ(wz.nrRekorduKlienta, 2);
    EXPECT_TRUE(wz.Option2);
    EXPECT_FALSE(wz.Option1);
    EXPECT_EQ(s.stan.klient.KrajKlienta, "POLSKA");

    // A client who is not found leaves the buyer fields and options empty, yet the number is still
    // proposed. The country is blank and the currency goes back to PLN, so nothing of the earlier
    // client carries over.
    SrodowiskoWz n;
    n.stan.klient.NazwiskoKlienta = "NOWAK SP. Z O.O.HURT";  // joined texts of another split do not match
    n.stan.klient.ImieKlienta = "OWNIA";
    n.stan.klient.Waluta = "EUR";
    const WzNaEkranie nieznany = n.otworz();
    EXPECT_TRUE(nieznany.txtNazwisko.isEmpty());
    EXPECT_FALSE(nieznany.Option1 || nieznany.Option2);
    EXPECT_EQ(nieznany.nrRekorduKlienta, 0);
    EXPECT_EQ(nieznany.txtNumerKolejnyFakturySprzedazy, " 12");
    EXPECT_TRUE(n.stan.klient.KrajKlienta.isEmpty());
    EXPECT_EQ(n.stan.klient.Waluta, "PLN");
}

TEST(OtworzWz, PropozycjaWgKoduMiesiaca) {
    struct Przypadek {
        const char* opis;
        QString dataListy, marzec;
        QString numer;
    };
    // The record holds the month, two numbers and a code. With "m" March starts anew at 1, while
    // "c" goes on from February's 7 to 8. An empty code goes on from the month's own last number,
    // 4 to 5. January has no month before it in the table, so "c" gives 1 there even with 20 in
    // the record.
    const Przypadek przypadki[] = {
        {"m", "14-03-2025", "3,0,0,\"m\"", " 1"},
        {"c continues February", "14-03-2025", "3,0,0,\"c\"", " 8"},
        {"C continues, as every reading of the codes takes it", "14-03-2025", "3,0,0,\"C\"", " 8"},
        {"empty", "14-03-2025", "3,0,4,", " 5"},
        {"January c", "14-01-2025", "3,0,0,\"m\"", " 1"},
    };
    for (const auto& p : przypadki) {
        SrodowiskoWz s;
        s.stan.data.DataListy = p.dataListy;
        QString tabela = s.czytaj("Parametry\\NumW25.dat");
        // replace() does nothing when the text is not found, so both patterns have to match the
        // environment's table exactly, or a case would quietly run on the unchanged one.
        tabela.replace("3,1,11,\"m\"", p.marzec);
        if (p.dataListy.startsWith("14-01")) tabela.replace("1,1,20,\"m\"", "1,0,20,\"c\"");
        s.folder.zapisz("FIRMA\\Parametry\\NumW25.dat", tabela);
        EXPECT_EQ(s.otworz().txtNumerKolejnyFakturySprzedazy, p.numer) << p.opis;
    }
    SrodowiskoWz nowy;
    // The first opening in a new year starts at 1 and also creates that year's table.
    nowy.stan.data.DataListy = "02-01-2026";
    EXPECT_EQ(nowy.otworz().txtNumerKolejnyFakturySprzedazy, " 1");
    EXPECT_TRUE(nowy.czytaj("Parametry\\NumW26.dat").startsWith("1,0,0,"));
}

TEST(TerminWz, TerminZFormyIDni) {
    SrodowiskoWz s;
    WzNaEkranie wz = s.otworz();
    wz.txtDataSprzedazy = "10-01-2025";
    wz.CmbSposobPlatnosci = "Przelew 90 dni";
    EXPECT_TRUE(TerminZFormyWz(wz, s.dialogi));
    // The days are read out of the payment text: from 10 January, 21 days remain in the month,
    // then 28 and 31, and the last 10 lead to 10 April.
    EXPECT_EQ(wz.txtTerminPlatnosci, "10-04-2025");
    EXPECT_EQ(wz.lbIloscDni, "90");
    wz.txtDataSprzedazy = "20-12-2024";
    // The calendar hands over year-month-day, but the field keeps day-month-year. Here the days
    // follow from the date: 11 left in December and 5 in January make 16.
    TerminZKalendarzaWz(wz, "2025-01-05", s.dialogi);
    EXPECT_EQ(wz.txtTerminPlatnosci, "05-01-2025");
    EXPECT_EQ(wz.lbIloscDni, "16");
    // With no valid sale date there is nothing to count from, so the call returns false and the
    // earlier term stays.
    wz.txtDataSprzedazy = "32-13-2024";
    EXPECT_FALSE(TerminZFormyWz(wz, s.dialogi));
    EXPECT_EQ(wz.txtTerminPlatnosci, "05-01-2025");
    EXPECT_TRUE(s.dialogi.pokazano("Brak ustalonej daty! "));
}

TEST(PrzekazanieWz, ZadatekIKorekta) {
    SrodowiskoWz s;
    WzNaEkranie wz = s.otworz();
    wz.txtNumerKolejnyFakturySprzedazy = " 7";
    wz.txtZaliczkaKL = "50,50";
    wz.pozycje = {LiniaWz("1", "2")};
    // The deposit data includes the note's gross value, 2 x 12,3 = 24,6, so the totals have to be
    // ready before the hand-over.
    PrzeliczSumyWz(wz, PokazSumWz::PoPobraniu);
    PrzekazZadatekWz(s.stan, wz);
    // The file name joins the year 25, the month 03 and the number padded to five digits; the
    // blank in " 7" is dropped.
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Wz250300007.dat");
    EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, "Wz250300007.dat");
    EXPECT_EQ(s.stan.zadatek.TytulZadatku, "WZ lub Proforma Nr Wz250300007.dat");
    EXPECT_EQ(s.stan.zadatek.DataZadatku, "14-03-2025");
    EXPECT_FLOAT_EQ(s.stan.zadatek.KwotaZadatku, 50.5f);
    EXPECT_FLOAT_EQ(s.stan.zadatek.WartoscDokumentuZadatku, 24.6f);
    EXPECT_EQ(s.stan.klient.AdresKlienta, "30-001 Kraków Długa 5 2");  // the town is the post office
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 0);
    // The buyer is read from the screen again at this hand-over, so a name changed after the first
    // one still gets through.
    wz.txtNazwisko = "INNY";
    PrzekazDoKorektyWz(s.stan, wz);
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, "INNY");
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Wz250300007.dat");
}
