/*
 * Adds, changes, removes, filters, sums and prints items of equipment kept in one file in the
 * company folder. The functions take the folder for each call and work on the file itself, so the
 * tests see the outcome by reading it again or comparing its exact bytes. An item is known by its
 * number, which is also its place in the file and moves when an earlier item is removed.
 */
#include "core/assets/wyposazenie.h"

#include "core/common/app_state.h"
#include "core/goods/pliki_towarowe.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const QString kW = QStringLiteral("FIRMA\\Wyposazenie\\Wyposazenie.dta");

// The values follow the order in which PolaWyposazenia declares its fields: name, date, document
// number, value, place, one left empty, person. A new field put in the middle would shift them
// without an error, as most are plain texts.
PolaWyposazenia Pola(const QString& nazwa, const QString& wartosc = QStringLiteral("100,50"),
                     const QString& osoba = QStringLiteral("Nowak"), const QString& miejsce = QStringLiteral("Biuro")) {
    return {nazwa, QStringLiteral("10-03-2024"), QStringLiteral("FV 1"), wartosc, miejsce, QString(), osoba};
}

struct Wyposazenie : ::testing::Test, SrodowiskoTestowe {
    Wyposazenie() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) {}
    QString katalog() { return KatalogFirmy(stan); }
    // Reads the file anew on each call, so it shows what was stored and not what a function
    // returned. The number is put before the name to make renumbering visible.
    std::vector<QString> nazwy() {
        std::vector<QString> w;
        for (const auto& p : WczytajWyposazenie(katalog()).pozycje) w.push_back(p.NrPozycji.tekst() + u' ' + p.NazwaWyposazenia.tekst());
        return w;
    }
};
}  // namespace

TEST_F(Wyposazenie, SprawdzeniaDodaniaWKolejnosci) {
    PolaWyposazenia p = Pola("Biurko");
    // The fields are emptied from the last one checked to the first and stay empty, so each step
    // has one more gap than the step before. The message must name the newest gap, which fixes the
    // order of the checks as name, date, document number, value.
    const std::pair<QString PolaWyposazenia::*, const char*> kolejne[] = {
        {&PolaWyposazenia::txtWartoscW, "Brak wartości wyposażenia"},
        {&PolaWyposazenia::txtNumerDW, "Brak Numeru dowodu zakupu wyposażenia"},
        {&PolaWyposazenia::txtDataW, "Brak Daty zakupu wyposażenia"},
        {&PolaWyposazenia::txtNazwaW, "Brak Nazwy wyposażenia"},
    };
    for (const auto& [pole, tekst] : kolejne) {
        p.*pole = QString();
        EXPECT_EQ(BrakPolaWyposazenia(p), QString::fromUtf8(tekst));
        EXPECT_FALSE(DodajWyposazenie(katalog(), p, dialogi));
    }
    // A refused item must not even create the file. An empty one left behind would change how the
    // first real item is written.
    EXPECT_FALSE(folder.plik(kW).istniejePlik());
    EXPECT_FALSE(BrakPolaWyposazenia(Pola("Biurko")));
}

TEST_F(Wyposazenie, NumeracjaNowegoPlikuIUsuniecie) {
    EXPECT_EQ(DodajWyposazenie(katalog(), Pola("Biurko \"duże\""), dialogi), 1);
    EXPECT_EQ(DodajWyposazenie(katalog(), Pola("Krzesło"), dialogi), 2);
    // The first record of a new file ends in two empty items, and later ones end in 0 and an empty
    // text. A double quote in a name is stored as two single ones, because it would otherwise end
    // the quoted text early.
    EXPECT_EQ(folder.czytaj(kW),
              "1,\"Biurko ''duże''\",\"10-03-2024\",\"FV 1\",\"100,50\",\"Biuro\",\"\",\"Nowak\",,\r\n"
              "2,\"Krzesło\",\"10-03-2024\",\"FV 1\",\"100,50\",\"Biuro\",\"\",\"Nowak\",0,\"\"\r\n");
    for (const char* n : {"Szafa", "Lampa", "Regał"}) DodajWyposazenie(katalog(), Pola(n), dialogi);
    ASSERT_TRUE(UsunWyposazenie(katalog(), 2, dialogi));
    // Removing number 2 moves the later items down by one, so Szafa goes from 3 to 2. Numbers kept
    // from before a removal no longer point to the same item.
    EXPECT_EQ(nazwy(), (std::vector<QString>{"1 Biurko ''duże''", "2 Szafa", "3 Lampa", "4 Regał"}));
    // The rewrite has to keep the two bare endings of the first record and not fill them in as 0
    // and an empty text.
    EXPECT_TRUE(folder.czytaj(kW).startsWith("1,\"Biurko ''duże''\",\"10-03-2024\",\"FV 1\",\"100,50\",\"Biuro\",\"\",\"Nowak\",,\r\n"));
    EXPECT_FALSE(UsunWyposazenie(katalog(), 0, dialogi));  // no row chosen
    EXPECT_EQ(nazwy().size(), 4u);
}

TEST_F(Wyposazenie, ZmianaWWidokuOsobyIFiltr) {
    DodajWyposazenie(katalog(), Pola("Biurko", "1 200,50", "Nowak", "Biuro"), dialogi);
    DodajWyposazenie(katalog(), Pola("Szafa", "20", "Kowal", "biuro"), dialogi);
    DodajWyposazenie(katalog(), Pola("Lampa", "abc", "Kowal", "Hala"), dialogi);
    const auto kowal = WybraneWyposazenie(WczytajWyposazenie(katalog()).pozycje, "Kowal");
    ASSERT_EQ(kowal.size(), 2u);
    // Lampa is second in the filtered list but number 3 in the file. Passing the position in the
    // view would overwrite Szafa instead.
    ASSERT_TRUE(ZmienWyposazenie(katalog(), static_cast<int>(kowal[1].NrPozycji.tekst().toInt()), Pola("Lampa LED", "30", "Kowal", "Hala"), dialogi));
    EXPECT_EQ(nazwy(), (std::vector<QString>{"1 Biurko", "2 Szafa", "3 Lampa LED"}));

    const auto wszystkie = WczytajWyposazenie(katalog()).pozycje;
    // One text is matched against both person and place, and letter case counts: "Biuro" finds
    // Biurko and "biuro" finds Szafa. "Wszystkie" lets all the items through.
    EXPECT_EQ(WybraneWyposazenie(wszystkie, "Biuro").size(), 1u);
    EXPECT_EQ(WybraneWyposazenie(wszystkie, "biuro").size(), 1u);
    EXPECT_EQ(WybraneWyposazenie(wszystkie, "Wszystkie").size(), 3u);
    // Sums are whole numbers of hundredths, so 1250,50 is 125050. The space in "1 200,50" is
    // accepted.
    EXPECT_EQ(SumaWyposazenia(wszystkie), 125050);  // 1 200,50 + 20 + 30
    EXPECT_EQ(SumaWyposazenia(WybraneWyposazenie(wszystkie, "Biuro")), 120050);

    EXPECT_FALSE(ZmienWyposazenie(katalog(), 2, Pola(""), dialogi));
    EXPECT_TRUE(dialogi.pokazano("Nie wpisane wyposażenie !"));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(WczytajWyposazenie(QStringLiteral("/brak")).pozycje.empty());
}

TEST_F(Wyposazenie, WydrukWykazu) {
    stan.wlasna.NazwaFirmy = QStringLiteral("Firma");
    stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
    stan.wlasna.ImieWlasciciela = QStringLiteral("Jan");
    DodajWyposazenie(katalog(), Pola("Biurko z nazwą dłuższą niż dwadzieścia osiem znaków"), dialogi);
    DodajWyposazenie(katalog(), Pola("Krzesło", "20", "Osoba o nazwisku bardzo długim"), dialogi);
    ASSERT_TRUE(DrukujWykazWyposazenia(WczytajWyposazenie(katalog()).pozycje, stan, uslugi));
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/wykaz_wyposazenia.txt")));
    plik.open(QIODevice::ReadOnly);
    EXPECT_EQ(wydruk.linie.join(u'\n') + u'\n', QString::fromUtf8(plik.readAll()));
    EXPECT_EQ(stan.druk.MarginesWydruku, QStringLiteral("  "));
    for (const QString& l : wydruk.linie)
        if (l.startsWith("  |")) {
            // The 117 characters include the margin of two spaces. Long names and persons must not
            // push the frame out, and QString counts a Polish letter as one character, so the
            // lines stay even.
            EXPECT_EQ(l.size(), 117) << l.toStdString();
        }
}
