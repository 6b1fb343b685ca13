/*
 * Checks the monthly list of products to make: opening it, editing cells, adding and deleting
 * rows, taking over the previous month, saving, and handing one row to the norm card. The list
 * lives in one file per month, named after month and year, and okres in the model follows the
 * month last loaded or saved. Opening fills in the totals that the file may leave empty, and edits
 * keep them up to date. Answers are queued in s.dialogi before the edit that asks for them.
 */
#include "core/production/produkcja.h"

#include "core/common/bledy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
const QString kLista = QStringLiteral("FIRMA\\Produkcja\\APR032024.dat");

// The list date decides that opening reads kLista. The rate stored under VatA is the 23 that newly
// added rows show in column 8.
struct Produkcja : SrodowiskoTestowe {
    Produkcja() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.parametry.StawkiVat[VatA] = QStringLiteral("23");
        folder.zapisz(QStringLiteral("FIRMA\\normy\\Ludzie.dta"), QStringLiteral("1,\"Kowal\",\"Jan\",\"1\",\"01-03-2024\",\"\",\n"));
    }
    // Fourteen items, with 3 operations, rate 23 and unit P fixed. Items 5 and 7, the totals, are
    // left empty so that a test sees them worked out on loading. A grid column has the same number
    // as the item in the line, because column 0 holds the row number.
    QString linia(const QString& nazwa, const QString& szt, const QString& czas, const QString& wart) const {
        return QStringLiteral("\"%1\",\"%2\",\"3\",\"%3\",\"\",\"%4\",\"\",\"23\",\"P\",\"\",\"\",\"\",\"\",\"\"\n")
            .arg(nazwa, szt, czas, wart);
    }
    OtwarcieProdukcji otworz() { return OtworzProdukcje(stan, dialogi); }
};

TEST(PlikProdukcji, LiniaCzytaSieIZapisujeCzternascieMaPozycji) {
    // The list line of 20 pieces, 3 operations, 1,5 and 12,40 as the load shows it and the save writes it; a
    // name with a double quote reads back as 14 items.
    Produkcja s;
    s.folder.zapisz(kLista, s.linia(QStringLiteral("Stół"), QStringLiteral("20"), QStringLiteral("1,5"), QStringLiteral("12,40")) +
                                s.linia(QStringLiteral("Szafa"), QStringLiteral("5"), QStringLiteral(""), QStringLiteral("3")));
    OtwarcieProdukcji o = s.otworz();
    ASSERT_EQ(o.lista.wiersze.size(), 2u);
    // 20 * 1,5 = 30 and 20 * 12,40 = 248. Szafa has no time norm, which counts as 0, and its value
    // 5 * 3 = 15 brings the sum to 263.
    EXPECT_EQ(o.lista.wiersze[0][5], "30");
    EXPECT_EQ(o.lista.wiersze[0][7], "248");
    EXPECT_EQ(o.lista.wiersze[1][5], "0");
    EXPECT_EQ(o.lista.lbWartoscProdukcji, "263");
    EXPECT_EQ(o.cmbProdukt, QStringList({"Stół", "Szafa"}));
    // A double quote inside a name would end the quoted item early and shift the ones after it.
    // The save writes two apostrophes instead, which the reading below gets back.
    o.lista.wiersze[1][1] = QStringLiteral("Szafa 20\" dąb");
    ASSERT_TRUE(ZapiszTowaryProdukcji(s.stan, s.dialogi, o.lista, QStringLiteral("03"), QStringLiteral("2024")));
    // The totals left empty in the source are now stored. The text ends in a carriage return
    // because the CRLF file is split at the line feed.
    EXPECT_EQ(s.folder.czytaj(kLista).section(u'\n', 0, 0),
              QStringLiteral("\"Stół\",\"20\",\"3\",\"1,5\",\"30\",\"12,40\",\"248\",\"23\",\"P\",\"\",\"\",\"\",\"\",\"\"\r"));
    const OdczytListyProdukcji odczyt = CzytajListeProdukcji(s.folder.czytajBajty(kLista));
    ASSERT_TRUE(odczyt.caly());
    ASSERT_EQ(odczyt.rekordy.size(), 2u);
    EXPECT_EQ(odczyt.rekordy[1].Nazwa.tekst(), "Szafa 20'' dąb");
    EXPECT_EQ(odczyt.rekordy[1].Zapas14.tekst(), "");
    EXPECT_EQ(s.dialogi.komunikaty().last(), "Towary zapisane ");
}

// Three different outcomes: no file gives one placeholder row and a message, an empty file gives
// no rows and no message, and a damaged file gives the rows before the damage.
TEST(PlikProdukcji, ListaBrakujacaPustaIUszkodzona) {
    Produkcja brak;
    OtwarcieProdukcji o = brak.otworz();
    ASSERT_EQ(o.lista.wiersze.size(), 1u);
    EXPECT_EQ(o.lista.wiersze[0], (WierszProdukcji{"1", "Nowy towar", "1", "", "1", "", "1", "", "23", "P"}));
    EXPECT_EQ(o.lista.lbWartoscProdukcji, "");
    EXPECT_TRUE(brak.dialogi.pokazano(QStringLiteral("Brak zbioru towarów do produkcji")));

    Produkcja pusta;
    pusta.folder.zapisz(kLista, QString());
    o = pusta.otworz();
    EXPECT_TRUE(o.lista.wiersze.empty());
    EXPECT_EQ(o.lista.lbWartoscProdukcji, "0");
    EXPECT_TRUE(pusta.dialogi.komunikaty().isEmpty());

    // A norm "x" stops the reading: the rows before it stay, the file is named and never saved over.
    Produkcja zla;
    const QString tresc = zla.linia("A", "2", "1", "2") + zla.linia("B", "2", "x", "2") + zla.linia("C", "1", "1", "1");
    zla.folder.zapisz(kLista, tresc);
    const QByteArray przed = zla.folder.czytajBajty(kLista);
    o = zla.otworz();
    // Just A is left: B holds the bad norm, and C is not read although its own line is good.
    EXPECT_EQ(o.lista.wiersze.size(), 1u);
    EXPECT_TRUE(zla.dialogi.pokazano(QStringLiteral("APR032024.dat")));
    // Saving the shortened grid over this month would lose B and C, so the save is refused and the
    // bytes stay the same.
    EXPECT_FALSE(ZapiszTowaryProdukcji(zla.stan, zla.dialogi, o.lista, "03", "2024"));
    EXPECT_EQ(zla.folder.czytajBajty(kLista), przed);
}

TEST(PlikProdukcji, EdycjaKomorekIWartoscProdukcji) {
    Produkcja s;
    s.folder.zapisz(kLista, s.linia("Stół", "20", "1,5", "12,40") + s.linia("Szafa", "5", "", "3"));
    ListaProdukcji l = s.otworz().lista;
    s.dialogi.wpisz("10");
    EXPECT_TRUE(EdytujTowarProdukcji(l, s.dialogi, 1, 2));
    // 10 * 12,40 = 124 and 10 * 1,5 = 15; with Szafa's 15 the sum is 139. Setting the pieces back
    // to 20 restores 263, so the refused edits below start from a known grid.
    EXPECT_EQ(l.wiersze[0][7], "124");
    EXPECT_EQ(l.wiersze[0][5], "15");
    EXPECT_EQ(l.lbWartoscProdukcji, "139");
    EXPECT_EQ(s.dialogi.zapis().back().tekst, "Poz.1.Ilość szt towaru do produkcji = 20\nWpisz nową ilość szt do produkcji");
    EXPECT_EQ(s.dialogi.zapis().back().tytul, " Zmiana ilości sztuk do produkcji poz.1");
    s.dialogi.wpisz("20");
    EdytujTowarProdukcji(l, s.dialogi, 1, 2);
    EXPECT_EQ(l.lbWartoscProdukcji, "263");

    struct Przypadek {
        const char* opis;
        int kolumna;
        std::optional<QString> odpowiedz;
    };
    // Answers that must change nothing: a norm of 0, a cancelled prompt, letters, and pieces that
    // are not a whole number. The whole grid is compared, so a total recalculated by mistake would
    // show as well.
    const Przypadek bez[] = {{"0 in the norm", 4, "0"}, {"cancel", 4, std::nullopt}, {"abc", 4, "abc"},
                             {"a fraction of pieces", 2, "2,5"}, {"a text of pieces", 2, "dwa"}};
    for (const Przypadek& p : bez) {
        const ListaProdukcji przed = l;
        if (p.odpowiedz) s.dialogi.wpisz(*p.odpowiedz);
        else s.dialogi.anuluj();
        EXPECT_FALSE(EdytujTowarProdukcji(l, s.dialogi, 1, p.kolumna)) << p.opis;
        EXPECT_EQ(l.wiersze, przed.wiersze) << p.opis;
    }
    s.dialogi.wpisz("p");
    EdytujTowarProdukcji(l, s.dialogi, 2, 9);
    EXPECT_EQ(l.wiersze[1][9], "P");
    l.wybrany = 1;
    UsunTowarProdukcji(s.dialogi, l);
    EXPECT_EQ(l.wiersze.size(), 1u);
    // The row left is Szafa, 5 * 3 = 15. A second delete is refused, since the last row cannot be
    // removed.
    EXPECT_EQ(l.lbWartoscProdukcji, "15");
    UsunTowarProdukcji(s.dialogi, l);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("jedynej poz się nie usuwa")));
    DodajTowarProdukcji(s.stan, s.dialogi, l);
    // An added row has empty pieces and totals, unlike the placeholder for a list without a file,
    // which has 1 in those places. The save below is refused while the name is still the default
    // one.
    EXPECT_EQ(l.wiersze.back(), (WierszProdukcji{"2", "Nowy towar", "", "", "", "", "", "", "23", "P"}));
    l.wybrany = 2;
    EXPECT_FALSE(ZapiszTowaryProdukcji(s.stan, s.dialogi, l, "03", "2024"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Nie wpisana nazwa towaru do produkcji")));
}

TEST(PlikProdukcji, PrzeniesienieIZapisDoMiesiacaPol) {
    Produkcja s;
    s.folder.zapisz(QStringLiteral("FIRMA\\Produkcja\\APR022024.dat"), s.linia("Luty", "3", "1,5", "2,5"));
    s.folder.zapisz(QStringLiteral("FIRMA\\Produkcja\\APR122023.dat"), s.linia("Grudzień", "1", "1", "1"));
    ListaProdukcji l = s.otworz().lista;
    // The month passed in is the target and the rows come from the one before it, here February.
    // The totals are worked out on the way, 3 * 1,5 = 4,5 and 3 * 2,5 = 7,5, and okres is set to
    // the target.
    PrzeniesTowaryZPoprzedniegoMiesiaca(s.stan, s.dialogi, l, "03", "2024");
    ASSERT_EQ(l.wiersze.size(), 1u);
    EXPECT_EQ(l.wiersze[0][1], "Luty");
    EXPECT_EQ(l.wiersze[0][5], "4,5");
    EXPECT_EQ(l.wiersze[0][7], "7,5");
    EXPECT_EQ(l.okres, (OkresMiesiaca{3, 2024}));
    // January reaches back over the year's end to December 2023.
    PrzeniesTowaryZPoprzedniegoMiesiaca(s.stan, s.dialogi, l, "01", "2024");
    EXPECT_EQ(l.wiersze.at(0)[1], "Grudzień");
    // There is no June list, so the grid is emptied instead of keeping the December rows, and the
    // message names 062024.
    PrzeniesTowaryZPoprzedniegoMiesiaca(s.stan, s.dialogi, l, "07", "2024");
    EXPECT_TRUE(l.wiersze.empty());
    EXPECT_EQ(l.lbWartoscProdukcji, "0");
    EXPECT_EQ(s.dialogi.zapis().back().tytul, "Brak zbioru produkcji za 062024");
    // Month 13 is refused before a file of that name is created.
    EXPECT_FALSE(ZapiszTowaryProdukcji(s.stan, s.dialogi, l, "13", "2024"));
    EXPECT_FALSE(s.folder.plik("FIRMA\\Produkcja\\APR132024.dat").istniejePlik());

    // "05" and a save write the grid shown to the May list; a failure at the rename leaves the old list whole.
    PrzeniesTowaryZPoprzedniegoMiesiaca(s.stan, s.dialogi, l, "03", "2024");
    ASSERT_TRUE(ZapiszTowaryProdukcji(s.stan, s.dialogi, l, "05", "2024"));
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Produkcja\\APR052024.dat").startsWith("\"Luty\",\"3\""));
    EXPECT_EQ(l.okres, (OkresMiesiaca{5, 2024}));
    const QByteArray przed = s.folder.czytajBajty("FIRMA\\Produkcja\\APR022024.dat");
    // The callback throws before the new file takes the old one's place. February must keep its
    // bytes, and the success message must not be the last one shown.
    EXPECT_FALSE(ZapiszTowaryProdukcji(s.stan, s.dialogi, l, "02", "2024", [](const Sciezka&) {
        throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
    }));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Produkcja\\APR022024.dat"), przed);
    EXPECT_NE(s.dialogi.komunikaty().last(), "Towary zapisane ");
}

// Right after opening, the first row is the chosen one. Its texts are handed over as numbers, 20
// pieces and 3 operations, along with the row number and the month; setting wybrany to 2 picks
// Szafa.
TEST(PlikProdukcji, OtwarcieNormyBierzeJedenWiersz) {
    Produkcja s;
    s.folder.zapisz(kLista, s.linia("Stół", "20", "1,5", "12,40") + s.linia("Szafa", "5", "", "3"));
    ListaProdukcji l = s.otworz().lista;
    std::optional<WyrobNormy> w = WyrobDoNormy(s.dialogi, l);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->NazwaWyrobu, "Stół");
    EXPECT_EQ(w->LicznikWierszy, 1);
    EXPECT_EQ(w->IloscSztukWyrobu, 20);
    EXPECT_EQ(w->LicznikPozycji, 3.0f);
    EXPECT_EQ(w->okres, (OkresMiesiaca{3, 2024}));
    l.wybrany = 2;
    EXPECT_EQ(WyrobDoNormy(s.dialogi, l)->NazwaWyrobu, "Szafa");
}
}  // namespace
