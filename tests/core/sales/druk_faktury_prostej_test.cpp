/*
 * Tests the printing of two plain invoice kinds, margin and simplified, by comparing the recorded
 * lines with fixture files or with exact expected lines. The Druk fixture fills the editor with
 * two items worth 1100,00 together; a case alters the editor, the options or the state, and drukuj
 * then runs DrukujFaktureProsta, which asks for confirmation before printing. Each copy is
 * recorded as a separate document, so the copy tests look at the list of documents, while the
 * layout tests ask for 0 copies and read the original alone.
 */
#include "core/common/app_state.h"
#include "core/sales/druk_faktury_prostej.h"
#include "support/druk_edytora_testowy.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

const QString M = QStringLiteral("   ");
// The columns are 3, 50, 3, 10, 6 and 11 characters wide, which with seven bars makes 90. Changing
// a width also breaks the expected rows in the Tabela test.
const QString kRamka = QStringLiteral("|---|--------------------------------------------------|---|----------|------|-----------|");

struct Druk : DrukEdytoraTestowy {
    OpcjeDrukuFaktury o;
    Druk() {
        e.Option6 = true;
        dodaj("ROWER UŻYWANY", "813,01", "1", "813,01", "23", "1000,00");
        dodaj("KASK", "40,65", "2", "81,30", "23", "100,00");
        e.LbWartoscBrSprz = "1100,00";
        e.CmbSposobPlatnosci = "Gotowka";
    }
    // With no answer queued the confirmation counts as yes, so just the refusal test has to queue
    // one.
    WynikDrukuFaktury drukuj(FakturaProsta r = FakturaProsta::Marza) { return DrukujFaktureProsta(stan, e, o, uslugi, r); }
    QStringList znaki() const {
        QStringList z;
        // The copy mark stands on the seventh line. For a shorter document value(6) gives an empty
        // string, so a changed layout shows up as a failed comparison and not as a crash.
        for (const auto& d : dokumenty) z << d.linie.value(6).trimmed();
        return z;
    }
};

QString Oczekiwany(const QString& nazwa) {
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/") + nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}

}  // namespace

TEST(DrukujFaktureProsta, CaleDokumenty) {
    struct Przypadek {
        FakturaProsta rodzaj;
        QString pytanie, wzor;
    };
    const Przypadek przypadki[] = {
        {FakturaProsta::Marza, "Czy napewno chcesz drukować fakturę z Marży ?", "faktura_marza.txt"},
        {FakturaProsta::Uproszczona, "Czy napewno chcesz drukować Rachunek UPROSZCZONY ?", "faktura_uproszczona.txt"},
    };
    for (const auto& p : przypadki) {
        Druk s;
        s.e.txtOdbiorca = "ODBIORCA";
        // With the copy count left at its default, the original and one copy are printed.
        EXPECT_EQ(s.drukuj(p.rodzaj).dokumenty, 2);
        // Recorded lines carry no line ends, so they are joined with line feeds and one more is
        // added to match the end of the file.
        EXPECT_EQ(s.linie(0).join(u'\n') + u'\n', Oczekiwany(p.wzor)) << p.wzor.toStdString();
        EXPECT_EQ(s.dialogi.zapis().front().tekst, p.pytanie);
        EXPECT_EQ(s.dialogi.zapis().front().tytul, "Pytanie ?");
        EXPECT_EQ(s.stan.druk.MarginesWydruku, M);
    }
}

TEST(DrukujFaktureProsta, KopieIZnaki) {
    struct Przypadek {
        QString rodzaj, kopie;
        QStringList znaki;
    };
    const Przypadek przypadki[] = {
        {"L", "1", {"ORYGINAŁ", "KOPIA"}},
        {"L", "2", {"ORYGINAŁ", "KOPIA", "KOPIA"}},
        {"L", "0", {"ORYGINAŁ"}},
        {"A", "-1", {"ORYGINAŁ"}},
        {"I", "2", {"Oryginał/Kopia"}},
    };
    for (const auto& p : przypadki) {
        Druk s;
        s.stan.druk.RodzajDrukarki = p.rodzaj;
        s.o.cmbIloscKopii = p.kopie;
        s.drukuj();
        EXPECT_EQ(s.znaki(), p.znaki) << p.rodzaj.toStdString() << p.kopie.toStdString();
    }
}

TEST(DrukujFaktureProsta, OdmowaIBlad) {
    // A copy count that is not a number stops the job before the first document, and the error
    // arrives as a message instead of an exception.
    for (const QString kopie : {"", "x"}) {
        Druk s;
        s.o.cmbIloscKopii = kopie;
        s.drukuj(FakturaProsta::Uproszczona);
        EXPECT_TRUE(s.dokumenty.empty());
        EXPECT_EQ(s.dialogi.komunikaty().last(), " Błąd 13 w linii 0");
    }
    Druk nie;
    nie.dialogi.odpowiedz(Odpowiedz::Nie);
    nie.drukuj();
    EXPECT_TRUE(nie.dokumenty.empty());
    // The single entry is the question itself, so a refusal shows no further message.
    EXPECT_EQ(nie.dialogi.zapis().size(), 1u);
}

TEST(DrukujFaktureProsta, PolaZBlankamiJakPuste) {
    // The car-number box always holds ten characters: blanks alone print no line, as an empty box.
    struct Przypadek {
        QString samochod, odbiorca;
        bool samochodu, odbiorcy;
    };
    // Blanks matter just for deciding whether to print. The value itself is not trimmed: "KR 1234
    // " keeps its trailing blanks, and " X" leaves two blanks after the colon.
    const Przypadek przypadki[] = {
        {"", "", false, false},
        {"          ", "   ", false, false},
        {"KR 1234   ", "ODBIORCA", true, true},
        {"0         ", " X", true, true},
    };
    for (const FakturaProsta rodzaj : {FakturaProsta::Marza, FakturaProsta::Uproszczona}) {
        for (const auto& p : przypadki) {
            Druk s;
            s.o.cmbIloscKopii = "0";
            s.e.TxtNrSamochodu = p.samochod;
            s.e.txtOdbiorca = p.odbiorca;
            s.drukuj(rodzaj);
            EXPECT_EQ(s.jest(M + QString(36, u' ') + "Nr samochodu: " + p.samochod), p.samochodu) << p.samochod.toStdString();
            // The exact match above would also miss a line with different spacing, so this search
            // by fragment proves that no car-number line is printed at all.
            EXPECT_EQ(s.linia("Nr samochodu").isEmpty(), !p.samochodu) << p.samochod.toStdString();
            EXPECT_EQ(s.jest(M + "Odbiorca: " + p.odbiorca), p.odbiorcy) << p.odbiorca.toStdString();
        }
    }
}

TEST(DrukujFaktureProsta, Tabela) {
    struct Przypadek {
        const char* opis;
        std::function<void(Druk&)> ustaw;
        QStringList linie;
    };
    // Names wrap after 50 characters, and a continuation row leaves the other columns blank. A
    // name of 51 therefore puts its last letter, Z, on a row of its own.
    const QString ciag = "|   |          |      |           |";
    // The total is summed from the items, so without any it is 0,00 although LbWartoscBrSprz still
    // says 1100,00; its row is 12 + 65 + 13 = 90 characters, as wide as the frame. The number
    // column keeps three digits, so row 1000 prints as 000.
    const Przypadek przypadki[] = {
        {"heading only", [](Druk& s) { s.e.pozycje.clear(); },
         {M + kRamka, M + "| X |  Razem" + QString(65, u' ') + "|       0,00|", M + kRamka}},
        {"name of 51", [](Druk& s) { s.e.pozycje[0][KolumnaEdytora::Nazwa] = QString(50, u'A') + u'Z'; },
         {M + "|   |" + QString("Z").leftJustified(50) + ciag}},
        {"name of 230", [](Druk& s) {
             s.e.pozycje[0][KolumnaEdytora::Nazwa] = QString(50, u'A') + QString(50, u'B') + QString(50, u'C') +
                                                     QString(50, u'D') + QString(30, u'E');
         },
         {M + "|   |" + QString(50, u'B') + ciag, M + "|   |" + QString(50, u'C') + ciag, M + "|   |" + QString(50, u'D') + ciag}},
        {"empty price", [](Druk& s) { s.e.pozycje[1][KolumnaEdytora::CenBrSp].clear(); },
         {M + "|  2|" + QString("KASK").leftJustified(50) + "|szt|         |     2|     100,00|"}},
        {"row 1000", [](Druk& s) {
             while (s.e.pozycje.size() < 1000) s.e.pozycje.push_back(s.e.pozycje[1]);
         },
         {M + "|000|" + QString("KASK").leftJustified(50) + "|szt|    100,00|     2|     100,00|"}},
    };
    for (const auto& p : przypadki) {
        Druk s;
        p.ustaw(s);
        s.o.cmbIloscKopii = "0";
        s.drukuj();
        for (const QString& l : p.linie) EXPECT_TRUE(s.jest(l)) << p.opis << ": " << l.toStdString();
    }
}

// A deposit is taken off the total: 1100,00 less 12,50 leaves 1087,50, and a line shows the paid
// part. A deposit of 0,00 prints no such line.
TEST(DrukujFaktureProsta, NaleznoscIPlatnosc) {
    struct Przypadek {
        const char* opis;
        FakturaProsta rodzaj;
        std::function<void(Druk&)> ustaw;
        QStringList linie;
        // Entries of linie must equal whole lines, trailing blanks included, while entries of nie
        // are searched for as fragments. Rows that leave out the last members get these defaults.
        QStringList nie = {};
        int slownie = 1;  // amount-in-words lines
    };
    // "Gotowka" and a card payment count as settled and print a fixed sentence. The match on cash
    // is case-sensitive: "gotowka" is handled like a transfer and gets a due date.
    const QString zaplata = M + " Sposób płatności:  ";
    // The same due date follows "gotowka" and "Przelew 14 dni", so it does not depend on the
    // number of days in the text.
    const QString wezwanie = M + " Rachunek jest wezwaniem do zapłaty w ustalonym poniżej terminie !";
    // Either lbInformacja or LbKorekta can turn the invoice into a correction, which changes the
    // title and adds the refund line. The reference line is five blanks plus LbKorekta, hence bare
    // blanks when just the note is set. "ul." goes before "Os. Słoneczne" but not before "Nowe
    // os". The invoice number starts with LbMagazyn, so M7 gives M7/15/02/2024.
    const Przypadek przypadki[] = {
        {"deposit 0,00", FakturaProsta::Marza, [](Druk&) {}, {M + " Do zapłaty :1100,00 PLN"}, {"Należność"}, 2},
        {"deposit 12,50", FakturaProsta::Marza, [](Druk& s) { s.e.txtZadatek = "12,50"; },
         {M + " Należność zapłacona: 12,50 PLN", M + " Do zapłaty :1087,50 PLN"}, {}, 2},
        {"deposit 0,50", FakturaProsta::Marza, [](Druk& s) { s.e.txtZadatek = "0,50"; },
         {M + " Należność zapłacona: 0,50 PLN", M + " Do zapłaty :1099,50 PLN"}, {}, 2},
        {"EUR", FakturaProsta::Marza, [](Druk& s) { s.e.cmbWalutaKL = "EUR"; s.stan.klient.Waluta = "EUR"; },
         {M + " Do zapłaty :1100,00 "}, {"Konto PLN", " zł."}, 2},
        {"EUR with VAT in PLN", FakturaProsta::Marza,
         [](Druk& s) { s.e.cmbWalutaKL = "EUR"; s.e.Option3 = true; }, {M + "Konto PLN : 11 2222 3333 4444 5555 6666 7777"}, {}, 2},
        {"card", FakturaProsta::Marza, [](Druk& s) { s.e.CmbSposobPlatnosci = " KARTA VISA"; },
         {zaplata + " Zapłacono kartą płatniczą."}, {"wezwaniem"}, 1},
        {"cash, simplified", FakturaProsta::Uproszczona, [](Druk&) {}, {zaplata + " Zapłacono gotówką."}, {}, 1},
        {"cash in lower case", FakturaProsta::Marza, [](Druk& s) { s.e.CmbSposobPlatnosci = "gotowka"; },
         {wezwanie, zaplata + " gotowka do 17-02-2024 r."}, {}, 2},
        {"transfer", FakturaProsta::Uproszczona, [](Druk& s) { s.e.CmbSposobPlatnosci = "Przelew 14 dni"; },
         {wezwanie, zaplata + " Przelew 14 dni do 17-02-2024 r."}, {}, 1},
        {"correction from the note", FakturaProsta::Marza, [](Druk& s) { s.e.lbInformacja = "Korekta do faktury :X"; },
         {M + "   Faktura Korekcyjna Marży  Nr M1/15/02/2024" + QString(11, u' ') + "Kraków 03-02-2024 r.", "     ",
          M + " Do zwrotu !!", " faktury korygującej przez nabywcę.''"}, {}, 2},
        {"correction made here", FakturaProsta::Uproszczona,
         [](Druk& s) { s.e.LbKorekta = "Korekta do faktury :Y"; },
         {M + "   Korekta Faktury  Nr M1/15/02/2024" + QString(11, u' ') + "Kraków 03-02-2024 r.",
          "     Korekta do faktury :Y", M + " Do zwrotu !!"}, {}, 1},
        {"street Os.", FakturaProsta::Marza, [](Druk& s) { s.e.txtUlica = "Os. Słoneczne"; },
         {M + "31-100, Kraków, Kraków, ul.Os. Słoneczne, nr 3"}, {}, 2},
        {"street ending os", FakturaProsta::Marza, [](Druk& s) { s.e.txtUlica = "Nowe os"; },
         {M + "31-100, Kraków, Kraków, Nowe os, nr 3"}, {}, 2},
        {"vehicle 0", FakturaProsta::Marza, [](Druk& s) { s.e.TxtNrSamochodu = "0"; },
         {M + QString(36, u' ') + "Nr samochodu: 0"}, {}, 2},
        {"another warehouse", FakturaProsta::Uproszczona, [](Druk& s) { s.e.LbMagazyn = "M7"; },
         {M + "         Faktura       Nr M7/15/02/2024" + QString(11, u' ') + "Kraków 03-02-2024 r."}, {"M9/"}, 1},
    };
    for (const auto& p : przypadki) {
        Druk s;
        p.ustaw(s);
        s.o.cmbIloscKopii = "0";
        s.drukuj(p.rodzaj);
        const QStringList l = s.linie();
        for (const QString& o : p.linie) EXPECT_TRUE(l.contains(o)) << p.opis << ": " << o.toStdString();
        for (const QString& brak : p.nie)
            for (const QString& linia : l) EXPECT_FALSE(linia.contains(brak)) << p.opis << ": " << linia.toStdString();
        // The count depends on kind and payment: in these cases a margin invoice prints the amount
        // in words twice, or once when paid by card, and a simplified one prints it once.
        EXPECT_EQ(l.filter(M + " Słownie : ").size(), p.slownie) << p.opis;
    }
}
