/*
 * Checks turning delivery notes into a sales invoice, both from notes marked in a monthly list and
 * from a single note that is open for correction. One conversion touches several files: it writes
 * the invoice, raises the month's invoice counter, marks the notes as invoiced and adds the sold
 * lines to the day's takings. The fixtures set up the counter and the takings, put the notes on
 * disk and answer the question asked first; the tests then read the files back. Refusals and
 * failed writes are checked by comparing the whole folder before and after, since a conversion has
 * to happen completely or not at all.
 */
#include "core/common/app_state.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_wz.h"
#include "core/records/pozycja_utargu.h"
#include "core/delivery/faktura_z_wz.h"
#include "core/delivery/korekta_wz.h"
#include "core/delivery/zestawienie_wz.h"
#include "support/korekta_wz_testowa.h"
#include "support/wz_testowe.h"
#include "support/zestawienie_wz_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

namespace {
namespace K = KolumnaZestawieniaWz;

const QString kNowak = "NOWAK SP. Z O.O.", kHurt = "HURTOWNIA", kNip = "6761234567";

// The third item in the counter's March row is 40, so the next invoice is 41, which gives the
// number 00041 and the file Fs250300041.dat expected throughout. The takings begin with one
// earlier sale, so the tests also see that new lines are added after it.
struct Zamiana : SrodowiskoWz {
    Zamiana() {
        folder.zapisz("FIRMA\\Parametry\\NumS25.dat",
                      "1,1,3,\"m\"\r\n2,1,9,\"m\"\r\n3,1,40,\"m\"\r\n4,0,0,\"m\"\r\n5,0,0,\"m\"\r\n6,0,0,\"m\"\r\n7,0,0,\"m\"\r\n"
                      "8,0,0,\"m\"\r\n9,0,0,\"m\"\r\n10,0,0,\"m\"\r\n11,0,0,\"m\"\r\n12,0,0,\"m\"\r\n");
        folder.zapisz("FIRMA\\utarg\\UD14-03-2025.dta",
                      "\"1\",\"KAWA\",\"10\",\"23\",\"1\",\"100\",\"8\",\"\",\"\",\"\",\"\",\"\",\"szt\",\"\",\"0\"\r\n");
    }
    // Notes 1, 2 ... of March with these lines (each a list of raw lines) and payment `platnosc`, listed.
    ZestawienieWz uloz(const std::vector<QStringList>& noty, const QString& platnosc = "Przelew 14 dni") {
        ZapiszNumeracjeWz(folder, 3, 1, static_cast<int>(noty.size()));
        for (std::size_t i = 0; i < noty.size(); ++i) {
            // The first note has index 0 and number 00001, so its file is Wz250300001.dat. An
            // empty list of lines still makes a note, one with a heading only.
            const QString nr = QString::number(i + 1).rightJustified(5, u'0');
            ZapiszWzZestawienia(folder, "Wz2503" + nr + ".dat",
                                NaglowekWzZestawienia(kNowak, kHurt, kNip, "1", nr, "14-03-2025", platnosc), noty[i]);
        }
        return lista();
    }
    // Reads the March notes from disk again, which is how a test sees what a conversion really
    // saved and not only what it changed in the list in memory. If no list comes back, value()
    // throws and the test fails here.
    ZestawienieWz lista() { return ListujWz(stan, "03", "2025", {}, ListowanieWz::Zaladowanie, dialogi).value(); }
    // Row numbers count from 0, while the notes count from 1: row 0 is note 00001.
    static void oznacz(ZestawienieWz& z, std::initializer_list<int> wiersze) {
        for (int w : wiersze) z.wiersze[static_cast<std::size_t>(w)].komorki[K::DoFaktury] = "Do faktury";
    }
    // The answer has to be ready before the call, because the conversion asks for consent first.
    // That question is the first message recorded, which is why the tests compare the messages
    // from the second one on.
    WynikZamianyWz zamien(ZestawienieWz& z, bool uslugowa = false) {
        dialogi.odpowiedz(Odpowiedz::Tak);
        return FakturaZWybranychWz(stan, z, 1, uslugowa, lb, dialogi);
    }
    PlikFaktury faktura(const QString& nazwa = "Fs250300041.dat") const {
        return CzytajFakture(folder.plik("FIRMA\\Rachunki\\" + nazwa)).faktura;
    }
    // The day's takings after the sale of the fixture's day.
    std::vector<PozycjaUtargu> utarg(const QString& dzien = "14-03-2025") const {
        std::vector<PozycjaUtargu> u = CzytajUtarg(folder.plik("FIRMA\\utarg\\UD" + dzien + ".dta"));
        // Drops the fixture's earlier sale, and only from the day that has it. The file for that
        // day must still hold that line, otherwise there is nothing to remove.
        if (dzien == "14-03-2025") u.erase(u.begin());
        return u;
    }
    QString lb;
};

// The 10,00 and the rate 23 stay the same whatever gross price is passed, so the gross price is
// the one that tells two lines with the same name apart.
QString L(const QString& nazwa, const QString& ilosc, const QString& brutto, const QString& nr = "1") {
    return LiniaWzZestawienia(nazwa, "10,00", ilosc, "23", brutto, "WZ", nr);
}

// Keeps the order of the invoice lines and the exact text of each quantity, so ,5 and 0,5 count as
// different.
std::vector<std::pair<QString, QString>> Linie(const PlikFaktury& f) {
    std::vector<std::pair<QString, QString>> l;
    for (const PozycjaFaktury& p : f.pozycje) l.emplace_back(p.Nazwa.tekst(), p.Ilosc.tekst());
    return l;
}

}  // namespace

// Follows one set of notes into both the invoice and the takings. Lines with the same name and
// gross price become one, in the place where the first of them stood. Payment by transfer or card
// also adds a line that takes the sum out of the day's cash, while cash adds none.
TEST(FakturaZWybranychWz, ScalanieITakings) {
    struct Przypadek {
        const char* opis;
        std::vector<QStringList> noty;
        QString platnosc;
        std::vector<std::pair<QString, QString>> linie;  // name and quantity text of the invoice lines
        std::optional<QString> storno;                   // item 2 of the reversing line
        QString stornoKwota;                             // its item 6
    };
    // The reversed sums follow from the lines: 5 x 10,00 + 1 x 5,00 gives -55, and 2 x 12,30 +
    // 5,55 gives -30.15. Quantities take the form of a computed sum even with a single line to
    // add: 1,00 becomes 1, 2,50 becomes 2,5 and 0,5 becomes ,5. The second case has equal names at
    // 10,00 and 12,00, which must not be merged.
    const Przypadek przypadki[] = {
        {"A and B, then A again: A 5 and B 1",
         {{L("A", "2", "10,00"), L("B", "1", "5,00", "2")}, {}, {L("A", "3", "10,00")}},
         "Przelew 14 dni",
         {{"A", "5"}, {"B", "1"}},
         "Storno utargu z faktury nr 00041-przelewem",
         "-55"},
        {"one name at two gross prices stays two lines", {{L("A", "1", "10,00"), L("A", "1", "12,00")}}, "Gotowka",
         {{"A", "1"}, {"A", "1"}}, std::nullopt, {}},
        {"a quantity 0,00 is dropped", {{L("A", "0,00", "10,00"), L("B", "1", "5,00", "2")}}, "Gotowka", {{"B", "1"}}, std::nullopt, {}},
        {"2 x 12,30 and 1 x 5,55 by card", {{L("A", "2", "12,30"), L("B", "1", "5,55", "2")}}, "Karta",
         {{"A", "2"}, {"B", "1"}}, "Storno utargu z faktury nr 00041- zapłacono kartą płatniczą", "-30.15"},
        {"quarters add up exactly", {{L("A", "0,25", "10,00")}, {L("A", "0,25", "10,00")}}, "Gotówka", {{"A", ",5"}}, std::nullopt, {}},
        {"a merged half in the sum's text, also when it equals the first line",
         {{L("A", "0,5", "10,00")}, {L("A", "0", "10,00")}}, "Gotówka", {{"A", ",5"}}, std::nullopt, {}},
        {"two lines of 1,50 make 3", {{L("A", "1,50", "10,00")}, {L("A", "1,50", "10,00")}}, "Gotówka", {{"A", "3"}}, std::nullopt, {}},
        {"a line with no namesake says its quantity in the sum's text too",
         {{L("A", "0,5", "10,00"), L("B", "1,00", "5,00", "2")}, {L("C", "2,50", "4,00", "3")}}, "Gotowka",
         {{"A", ",5"}, {"B", "1"}, {"C", "2,5"}}, std::nullopt, {}},
    };
    for (const Przypadek& p : przypadki) {
        Zamiana s;
        ZestawienieWz z = s.uloz(p.noty, p.platnosc);
        std::vector<int> wszystkie;
        // Every note is marked, also the one without lines, which must not stop the conversion or
        // add anything to the invoice.
        for (std::size_t i = 0; i < p.noty.size(); ++i) z.wiersze[i].komorki[K::DoFaktury] = "Do faktury";
        const WynikZamianyWz w = s.zamien(z);
        ASSERT_TRUE(w.zapisano) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_EQ(Linie(s.faktura()), p.linie) << p.opis;
        const std::vector<PozycjaUtargu> u = s.utarg();
        // An assertion that stops the test, because the checks below index the takings by invoice
        // line and read the last one.
        ASSERT_EQ(u.size(), p.linie.size() + (p.storno ? 1 : 0)) << p.opis;
        for (std::size_t i = 0; i < p.linie.size(); ++i) {
            EXPECT_EQ(u[i].Nazwa.tekst(), p.linie[i].first) << p.opis;
            EXPECT_EQ(u[i].Ilosc.tekst(), p.linie[i].second) << p.opis;
            // The discount of a sold line is a text with nothing in it, while in the reversing
            // line the item is empty altogether. The two are stored differently, so each is
            // checked with its own condition.
            EXPECT_TRUE(u[i].Rabat.jestTekstem() && u[i].Rabat.tekst().isEmpty()) << p.opis;
        }
        if (p.storno) {
            EXPECT_EQ(u.back().NrTowaru.tekst(), "F") << p.opis;
            EXPECT_EQ(u.back().Nazwa.tekst(), *p.storno) << p.opis;
            // The amount is a number item, not a text, so its bytes have a decimal point where the
            // quantities have a comma.
            EXPECT_EQ(QString::fromLatin1(u.back().CenaBrutto.wartoscBajty().toByteArray()), p.stornoKwota) << p.opis;
            EXPECT_TRUE(u.back().CenaBrutto.jestLiczba()) << p.opis;
            EXPECT_TRUE(u.back().Rabat.jestPusty()) << p.opis;
            EXPECT_EQ(u.back().DataZakupu.tekst(), "14-03-2025") << p.opis;
        }
        EXPECT_EQ(s.dialogi.komunikaty().mid(1),
                  (QStringList{" Faktura została wykonana a towary wpisane do utargu dziennego ", "Faktura zapisana "}))
            << p.opis;
    }
}

// Looks at everything one successful conversion leaves behind: the invoice, the changed notes, the
// counter, the row in the list, the label and the state handed on to other windows.
TEST(FakturaZWybranychWz, FakturaNotyIPrzekazanie) {
    Zamiana s;
    s.stan.wlasna.SymbolMagazynu = "M";
    // A stale value that the conversion has to replace with the firm's own symbol M; if it were
    // kept, the check near the end would find X.
    s.stan.dokument.MagazynDokumentu = "X";  // left by another window
    ZestawienieWz z = s.uloz({{L("KAWA", "2", "12,30")}, {L("HERBATA", "1", "6,15", "2")}});
    Zamiana::oznacz(z, {0, 1});
    const WynikZamianyWz w = s.zamien(z);
    ASSERT_TRUE(w.zapisano) << s.dialogi.komunikaty().join("|").toStdString();
    const PlikFaktury f = s.faktura();
    EXPECT_EQ(f.naglowek.NumerFaktury.tekst(), "00041");
    EXPECT_EQ(f.naglowek.RodzajDokumentu.tekst(), "1");
    EXPECT_EQ(f.naglowek.KodyJpk.tekst(), "KR 1");
    EXPECT_EQ(TypSprzedazyFaktury(f.naglowek).tekst(), "V");
    for (const PozycjaFaktury& p : f.pozycje) {
        EXPECT_EQ(p.BlokWaluty.tekst(), BlokWaluty::ZOkna({}, {}, {}, "14-03-2025").Spakuj());
        EXPECT_EQ(p.DataWystawienia.tekst(), "14-03-2025");
        EXPECT_EQ(p.ZnacznikPozycji.tekst(), "FS");
    }
    // Both notes get the invoice's number in the heading and WF in each line, so every marked note
    // is changed and not just the first.
    for (const QString nazwa : {"Wz250300001.dat", "Wz250300002.dat"}) {
        const PlikWz wz = CzytajWz(s.folder.plik("FIRMA\\WZ\\" + nazwa)).faktura;
        EXPECT_EQ(wz.naglowek.NumerFaktury.tekst(), "00041");
        for (const PozycjaFaktury& p : wz.pozycje) EXPECT_EQ(p.ZnacznikPozycji.tekst(), "WF");
    }
    EXPECT_TRUE(s.czytaj("Parametry\\NumS25.dat").contains("3,1,41,\"m\""));
    // The list in memory changes at once but shows 00001, the digits of the note in that row. The
    // invoice's number appears there only after the notes are read again.
    EXPECT_EQ(z.wiersze[0].komorki[K::DoFaktury], "Przen00001");
    EXPECT_EQ(s.lb, "Wykonana faktura sprzedaży nr 41 dla NOWAK SP. Z O.O.");
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Fs250300041.dat");
    EXPECT_EQ(s.stan.dokument.MagazynDokumentu, "M");
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 2);
    // Listed again, the converted notes read "Przen" and the invoice number.
    EXPECT_EQ(s.lista().wiersze[1].komorki[K::DoFaktury], "Przen00041");
    // The collective service invoice of the same kind of notes: field 21 empty.
    Zamiana u;
    // The service invoice asks a different question and leaves the codes out of its heading, but
    // the note it was made from keeps its own KR 1.
    ZestawienieWz zu = u.uloz({{L("KAWA", "2", "12,30")}});
    Zamiana::oznacz(zu, {0});
    ASSERT_TRUE(u.zamien(zu, true).zapisano);
    EXPECT_TRUE(u.faktura().naglowek.KodyJpk.jestPusty());
    EXPECT_EQ(u.dialogi.zapis().front().tekst, "Czy napewno wykonać fakture za usługi z wybranych WZ ? ");
    EXPECT_EQ(CzytajWz(u.folder.plik("FIRMA\\WZ\\Wz250300001.dat")).faktura.naglowek.KodyJpk.tekst(), "KR 1");
}

// The notes are from March while the list's date is already in April. Number, file name and
// counter follow the month of the sale, so March goes to 41 and April stays at 0, but the takings
// go to the day of the list's date.
TEST(FakturaZWybranychWz, MiesiacDatySprzedazyIOtwarcieDnia) {
    Zamiana s;
    s.stan.data.DataListy = "02-04-2025";
    ZestawienieWz z = s.uloz({{L("KAWA", "1", "12,30")}}, "Gotowka");
    Zamiana::oznacz(z, {0});
    ASSERT_TRUE(s.zamien(z).zapisano) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_TRUE(s.folder.plik("FIRMA\\Rachunki\\Fs250300041.dat").istniejePlik());
    const QString tabela = s.czytaj("Parametry\\NumS25.dat");
    EXPECT_TRUE(tabela.contains("3,1,41,\"m\"")) << tabela.toStdString();
    EXPECT_TRUE(tabela.contains("4,0,0,\"m\"")) << tabela.toStdString();
    // That day had no takings file yet, so it is opened with a line for the previous day's cash
    // before the sale is added. Payment is in cash, so no reversing line makes a third.
    const std::vector<PozycjaUtargu> u = s.utarg("02-04-2025");
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].Nazwa.tekst(), "Kasa dnia poprzedniego");
    EXPECT_EQ(u[1].Nazwa.tekst(), "KAWA");
}

// Each case prepares one reason to refuse. The conversion must then leave the folder as it was and
// give exactly one message after the question, which comes first even when nothing is marked.
TEST(FakturaZWybranychWz, OdmowyNicNieZapisuja) {
    struct Przypadek {
        const char* opis;
        // May change the files and the list, and has to mark the rows itself. The case with two
        // customers rewrites the second note, so it lists the notes again before marking; marks
        // made earlier would be lost.
        std::function<void(Zamiana&, ZestawienieWz&)> przygotuj;
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"nothing marked", [](Zamiana&, ZestawienieWz&) {}, "Nie wybrano żadnej Wz do faktury - zaznacz kolumnę DoFaktury !"},
        {"two customers",
         [](Zamiana& s, ZestawienieWz& z) {
             ZapiszWzZestawienia(s.folder, "Wz250300002.dat",
                                 NaglowekWzZestawienia("KOWALSKI", "JAN", "1112223344", "2", "00002", "14-03-2025"),
                                 {L("CUKIER", "1", "4,00")});
             z = s.lista();
             Zamiana::oznacz(z, {0, 1});
         },
         "Wz nr 00002 jest dla innego klienta niż Wz nr 00001 - faktura nie wykonana !"},
        {"a receipted note",
         [](Zamiana& s, ZestawienieWz& z) {
             s.folder.zapisz("FIRMA\\paragon\\PF250300002.RWP", "\"1\",\"HERBATA\"\r\n");
             Zamiana::oznacz(z, {0, 1});
         },
         " Paragon do tej WZ nr= 00002 był już wydrukowany !!"},
        {"an invoice under the new number",
         [](Zamiana& s, ZestawienieWz& z) {
             s.folder.zapisz("FIRMA\\Rachunki\\Fs250300041.dat", "1,\"INNA\"\r\n");
             Zamiana::oznacz(z, {0});
         },
         "Faktura nr 00041 już istnieje (Fs250300041.dat) - faktura z Wz nie wykonana !"},
        {"its temporary copy",
         [](Zamiana& s, ZestawienieWz& z) {
             s.folder.zapisz("FIRMA\\Rachunki\\Fs250300041.TYM", "1,\"INNA\"\r\n");
             Zamiana::oznacz(z, {0});
         },
         "Faktura nr 00041 już istnieje (Fs250300041.dat) - faktura z Wz nie wykonana !"},
    };
    for (const Przypadek& p : przypadki) {
        Zamiana s;
        ZestawienieWz z = s.uloz({{L("KAWA", "1", "12,30")}, {L("HERBATA", "1", "6,15", "2")}});
        p.przygotuj(s, z);
        // Taken after the preparation, so the files that cause the refusal belong to the expected
        // state.
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(s.zamien(z).zapisano) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().mid(1), QStringList{p.komunikat}) << p.opis;
        // The current document may still be a delivery note, but must not name an invoice that was
        // never written.
        EXPECT_TRUE(s.stan.dokument.PlikDokumentu.isEmpty() || !s.stan.dokument.PlikDokumentu.startsWith("Fs")) << p.opis;
    }
    // No is no.
    Zamiana s;
    ZestawienieWz z = s.uloz({{L("KAWA", "1", "12,30")}});
    Zamiana::oznacz(z, {0});
    const auto przed = s.folder.pliki();
    // Calls the conversion directly, because the fixture's helper would prepare a Yes.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(FakturaZWybranychWz(s.stan, z, 1, false, s.lb, s.dialogi).zapisano);
    EXPECT_EQ(s.folder.pliki(), przed);
}

// Makes one write fail at a time and expects every file to be as before, including those that
// other steps had to change. If the takings cannot be written, for example, neither the invoice
// nor the raised counter may remain.
TEST(FakturaZWybranychWz, BladKazdegoZapisuZostawiaPliki) {
    struct Przypadek {
        const char* opis;
        QString przeszkoda;  // a folder standing where the step's temporary file must go
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"the invoice", "FIRMA/Rachunki/Fs250300041.TYM/x", "Bład nr75 w lini 34"},
        {"the counter", "FIRMA/Parametry/NumST25.dat/x", "Bład nr75 w lini 92"},
        {"the second note", "FIRMA/WZ/Wz250300002.TYM/x", "Bład nr75 w lini 96"},
        {"the takings", "FIRMA/utarg/UD14-03-2025T.dta/x", "Bład nr75 w lini 387"},
    };
    for (const Przypadek& p : przypadki) {
        Zamiana s;
        ZestawienieWz z = s.uloz({{L("KAWA", "1", "12,30")}, {L("HERBATA", "1", "6,15", "2")}});
        Zamiana::oznacz(z, {0, 1});
        // Creating the path makes a folder under the temporary file's own name, with x inside it,
        // so a file of that name cannot be created and the write fails with error 75.
        QDir().mkpath(s.folder.sciezka() + u'/' + p.przeszkoda);
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(s.zamien(z).zapisano) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().mid(1), QStringList{p.komunikat}) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("Faktura zapisana ")) << p.opis;
        // The row stays marked, so the user can try again without choosing the notes anew.
        EXPECT_EQ(z.wiersze[0].komorki[K::DoFaktury], "Do faktury") << p.opis;
        EXPECT_TRUE(s.stan.dokument.PlikDokumentu.isEmpty()) << p.opis;
    }
}

namespace {
// The same counter as in Zamiana, so the next invoice is 41 here too, but the note comes from the
// fixture for corrections and is held open in a KorektaWz.
struct ZamianaOtwartej : SrodowiskoKorektyWz {
    ZamianaOtwartej() {
        folder.zapisz("FIRMA\\Parametry\\NumS25.dat",
                      "1,1,3,\"m\"\r\n2,1,9,\"m\"\r\n3,1,40,\"m\"\r\n4,0,0,\"m\"\r\n5,0,0,\"m\"\r\n6,0,0,\"m\"\r\n7,0,0,\"m\"\r\n"
                      "8,0,0,\"m\"\r\n9,0,0,\"m\"\r\n10,0,0,\"m\"\r\n11,0,0,\"m\"\r\n12,0,0,\"m\"\r\n");
    }
    // Returns all the day's lines, including those there before the conversion, so a test has to
    // note their count first and look only past it.
    std::vector<PozycjaUtargu> utarg() const { return CzytajUtarg(folder.plik("FIRMA\\utarg\\UD14-03-2025.dta")); }
    WynikZamianyWz zamien(KorektaWz& k) {
        dialogi.odpowiedz(Odpowiedz::Tak);
        return FakturaZOtwartejWz(stan, k, dialogi);
    }
};
}  // namespace

// Each payment runs on the same note of three lines, and only the transfer reverses its sum in the
// takings. The accented and the plain spelling of cash must both be recognised, or a cash sale
// would be reversed by mistake.
TEST(FakturaZOtwartejWz, PlatnosciIKodyJpk) {
    struct Przypadek {
        const char* opis;
        QString platnosc;
        std::optional<QString> storno;
    };
    const Przypadek przypadki[] = {
        {"cash", "Gotowka", std::nullopt},
        {"cash with its accent", "Gotówka", std::nullopt},
        {"a transfer", "Przelew 14 dni", "Storno utargu z faktury nr 00041-przelewem"},
    };
    for (const Przypadek& p : przypadki) {
        ZamianaOtwartej s;
        s.zapiszWz(NaglowekWzTestowej("2", p.platnosc), LinieWzTestowej());
        KorektaWz k = s.otworzKorekte();
        // Clears the box before the conversion, so the codes field below is expected with nothing
        // but the payment text and spaces.
        k.wz.TxtNrSamochodu.clear();
        const std::size_t przed = s.utarg().size();
        const WynikZamianyWz w = s.zamien(k);
        ASSERT_TRUE(w.zapisano) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        const PlikFaktury f = CzytajFakture(s.folder.plik("FIRMA\\Rachunki\\Fs250300041.dat")).faktura;
        ASSERT_EQ(f.pozycje.size(), 3u) << p.opis;
        // The field has fixed places: 85 spaces, 25 characters of text made from the note's number
        // and date, and 25 spaces, 135 in all. Trimming it would move the text from its place.
        EXPECT_EQ(f.naglowek.KodyJpk.tekst(), QString(85, u' ') + "WplataZad00012/14-03-2025" + QString(25, u' ')) << p.opis;
        EXPECT_EQ(TypSprzedazyFaktury(f.naglowek).tekst(), "U") << p.opis;  // the note's VAT mark 2, no type code
        const std::vector<PozycjaUtargu> u = s.utarg();
        ASSERT_EQ(u.size(), przed + 3 + (p.storno ? 1 : 0)) << p.opis;
        // Unlike in the conversion from the list, the discount here is an empty item and not an
        // empty text.
        EXPECT_TRUE(u[przed].Rabat.jestPusty()) << p.opis;
        EXPECT_EQ(u[przed].CenaBruttoPierwotna.tekst(), "9,84") << p.opis;
        if (p.storno) {
            EXPECT_EQ(u.back().Nazwa.tekst(), *p.storno) << p.opis;
            EXPECT_EQ(QString::fromLatin1(u.back().CenaBrutto.wartoscBajty().toByteArray()), "-78.15") << p.opis;
        }
        const PlikWz wz = CzytajWz(s.folder.plik("FIRMA\\WZ\\Wz250300012.dat")).faktura;
        EXPECT_EQ(wz.naglowek.NumerFaktury.tekst(), "00041") << p.opis;
        EXPECT_TRUE(WzZafakturowana(wz)) << p.opis;
        EXPECT_EQ(k.Label26, "Wykonana faktura sprzedaży nr 41 dla WZ 00012") << p.opis;
        // Both flags must be off after the conversion, so the window does not offer to save or
        // correct the same note again.
        EXPECT_FALSE(k.CmdZapiszFakture || k.CmdKorektaRachunku) << p.opis;
        EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Fs250300041.dat") << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano("Faktura zapisana ")) << p.opis;
    }
}

// Two refusals that protect a note already dealt with or not yet saved. The second conversion uses
// the same open note, so it must be recognised as invoiced, and the message gives the invoice's
// number 00041.
TEST(FakturaZOtwartejWz, DrugaZamianaIZmianyOdmowione) {
    ZamianaOtwartej s;
    KorektaWz k = s.otworzKorekte();
    ASSERT_TRUE(s.zamien(k).zapisano);
    const auto po = s.folder.pliki();
    // Empties the messages of the first conversion; without this the second one's question would
    // not be the first in the list.
    s.dialogi.wyczysc();
    EXPECT_FALSE(s.zamien(k).zapisano);
    EXPECT_EQ(s.folder.pliki(), po);
    EXPECT_EQ(s.dialogi.komunikaty().mid(1), QStringList{" Faktura do tej WZ nr= 00041 była już zapisana !!"});

    ZamianaOtwartej t;
    KorektaWz kt = t.otworzKorekte();
    // Unsaved changes are refused before the question is asked, so no answer is prepared and the
    // message is the only one.
    kt.zmiany.naglowek = true;  // a box was typed into
    const auto przed = t.folder.pliki();
    EXPECT_FALSE(FakturaZOtwartejWz(t.stan, kt, t.dialogi).zapisano);
    EXPECT_EQ(t.folder.pliki(), przed);
    EXPECT_EQ(t.dialogi.komunikaty(), QStringList{"Zmiany WZ nie są zapisane - zapisz je najpierw !"});
}

// Fixes the form of a summed quantity: a comma, no zero before it and none at the end. So 0,1 +
// 0,2 + 0,2 reads ,5, and a third decimal place, as in 3,001, is kept and not rounded away.
TEST(TekstSumyIlosci, Dokladnie) {
    EXPECT_EQ(TekstSumyIlosci({"2", "3"}), "5");
    EXPECT_EQ(TekstSumyIlosci({"2,5"}), "2,5");
    EXPECT_EQ(TekstSumyIlosci({"0,1", "0,2", "0,2"}), ",5");
    EXPECT_EQ(TekstSumyIlosci({"1,001", "2"}), "3,001");
}
