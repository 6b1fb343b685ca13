/*
 * Tests the printed reports of a month: the journal, the sales register, the purchase register and
 * the monthly settlement. Each test writes a month file or the figures of a year into a temporary
 * folder, queues the answers to the dialogs, runs one print and compares the lines it put out. The
 * answers are used up in the order of the questions, so a script must follow the course of its
 * print. The prints take the month as an argument and may read the year file for the firm and the
 * entry numbers. Whole pages are compared as fixed-width text, so a shift of one character fails.
 */
#include "core/books/rozliczenie_miesieczne.h"
#include "core/ledger/wydruk_dziennika_fk.h"
#include "core/common/app_state.h"
#include "core/common/program.h"
#include "support/wydruki_ksiegi_testowe.h"

#include <gtest/gtest.h>

namespace {
using Druk = SrodowiskoWydrukowKsiegi;

// Writes the month file under its two-digit year, so "2024" and "03" give Fk2403.dta. The number
// of items comes from the period "202403" and the layout parameter in the state, which must be set
// before the call if a test changes it.
void Dziennik(Druk& s, const QString& rrrr, const QString& mm, const std::vector<WpisKsiegi>& wpisy) {
    const int pol = LiczbaPolKsiegi(rrrr + mm, s.stan.parametry.OkresZmianyUkladu);
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Fk\\Fk") + rrrr.right(2) + mm + QStringLiteral(".dta"), BajtyKsiegi(wpisy, pol));
}
// The entries differ only in their number, so the sum of a month is the count times 10,00.
std::vector<WpisKsiegi> Wpisy(int n) {
    std::vector<WpisKsiegi> w;
    for (int i = 1; i <= n; ++i) w.push_back(WpisTestowy(i, {{2, "05"}, {3, "FV"}, {4, "Hurtownia"}, {7, "10,00"}}));
    return w;
}
// Queues the answers in the order the journal print asks for them: consent, the page, then whether
// to close with the summary. The page is "W" for the whole print or a number. The month is fixed
// at March 2024, so the journal must be written for it first.
WynikWydrukuRejestru Drukuj(Druk& s, const char* strona, Odpowiedz zakonczenie = Odpowiedz::Tak) {
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    s.dialogi.wpisz(QString::fromLatin1(strona));
    s.dialogi.odpowiedz(zakonczenie);
    return DrukujDziennikFK(s.stan, s.uslugi, {QStringLiteral("03"), QStringLiteral("2024")});
}
}  // namespace

TEST(DrukDziennikaFK, MiesiacDwochWpisow) {
    Druk s;
    // The two earlier months hold 40 and 35 entries, 75 together, so the first entry of March is
    // printed as number 76.
    s.rok(QStringLiteral("2024"), QStringLiteral("0"), {{40}, {35}});
    Dziennik(s, QStringLiteral("2024"), QStringLiteral("03"),
             {WpisTestowy(1, {{2, "04"}, {3, "FV/1/2024"}, {4, "Hurtownia Polna Spółka Akcyjna w Radomiu i Kielcach"},
                              {5, "26-600 Radom"}, {6, "Sprzedaż"}, {7, "100,00"}, {8, "0,50"}, {17, "525-000-00-00"}}),
              WpisTestowy(2, {{2, "20"}, {3, "RK/3"}, {4, "Płace"}, {6, "Koszty"}, {9, "200.50"}, {10, "3,10"}, {11, "7,00"},
                              {12, "2500,00"}, {13, "1000,01"}, {15, "uwaga"}})});
    // The working date has moved on to the next year: the printed year's file still numbers the entries.
    s.stan.data.DataListy = QStringLiteral("10-01-2025");
    // The heading prints the firm from the year file, and the name in the state has to be the same
    // afterwards as before the print.
    const QString nazwa = s.stan.wlasna.NazwaFirmy;
    const WynikWydrukuRejestru w = Drukuj(s, "W");
    EXPECT_TRUE(w.wydrukowano);
    EXPECT_EQ(w.NumerStronyRejestru, 1);
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, nazwa);
    // The question about the page already gives the number of pages, so they are counted before
    // the user chooses.
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Podaj strone do druku,wszystkie=W\n Ilość stron = 1")));
    // The revenue is 100,00 + 0,50 = 100,50. The last column is 3,10 + 7,00 + 2500,00 + 1000,01 =
    // 3510,11, with the purchase of 200,50 standing apart. The amount typed as 200.50 comes out
    // with a comma, and a name longer than its column is cut.
    PorownajWydruk(s.linie(), {
        "",
        " Firma Roku Wiśniewski Adam Nip 5250000000",
        " Ksiega przychodow i rozchodow  za miesiąc Marzec 2024r.",
        "                                                       Zapisy strona  1",
        "",
        "!------!-----!------------!-------------------------------------------!------------!------------!-------------!-----------!------------!",
        "! L.p  !Dzien!NumerDowodu !  Imie i nazwisko  - Nazwa firmy           !Sprzedaz tow!PrzychodRaze! Zakup towaru!    x      !PozostaleWyd!",
        "!Opis zdarze!  N I P      !  Adres - ulica - nr domu                  !PozostałeSpr! Uwagi      !KosztyUboczne!Wynagrodzen!RazemWydatki!",
        "!-------------------------!-------------------------------------------!------------!------------!-------------!-----------!------------!",
        "!    76!04.03!FV/1/2024   !Hurtownia Polna Spółka Akcyjna w Radomiu i !      100,00!      100,50!         -   !       -   !        -   !",
        "!Sprzedaż   !525-000-00-00!26-600 Radom                               !        0,50!            !         -   !       -   !        -   !",
        "!-------------------------!-------------------------------------------!------------!------------!-------------!-----------!------------!",
        "!    77!20.03!RK/3        !Płace                                      !        -   !        -   !       200,50!       7,00!     1000,01!",
        "!Koszty     !             !                                           !        -   !uwaga       !         3,10!    2500,00!     3510,11!",
        "!-------------------------!-------------------------------------------!------------!------------!-------------!-----------!------------!",
        "!=========================!===========================================!============!============!=============!===========!============!",
        "                          !                                           !------------!------------!-------------!-----------!------------!",
        "                          !     PODSUMOWANIE MIESIACA                 !Sprzedaz(7) !  Przychod  !  Zakup (10) !     x     !Pozostale(14!",
        "                          !                                           !Pozostale(8)!  Razem(9)  !KosztyUbo(11)!Wyplaty(13)!RazemWydatki!",
        "                          !-------------------------------------------!------------!------------!-------------!-----------!------------!",
        "                          !                  RAZEM pozycji     2      !      100,00!      100,50!       200,50!       7,00!     1000,01!",
        "                          !                 Marzec         2024r.     !        0,50!            !         3,10!    2500,00!     3510,11!",
        "                          !-------------------------------------------!------------!------------!-------------!-----------!------------!",
        "",
        "",
        " Sporządził :Kowalska Ewa",
    });
}

TEST(DrukDziennikaFK, StronyIWybranaStrona) {
    // A page takes 26 entries: the 27th opens the second page and 52 fill it. A month without
    // entries still counts as one page.
    for (const auto& [wpisy, strony] : {std::pair{0, 1}, {25, 1}, {26, 1}, {27, 2}, {52, 2}})
        EXPECT_EQ(StronyDziennikaFK(wpisy), strony) << wpisy;
    Druk s;
    s.rok(QStringLiteral("2024"));
    // Sixty entries make three pages of 26, 26 and 8, so page 2 has a full page before it and a
    // part of one after it.
    Dziennik(s, QStringLiteral("2024"), QStringLiteral("03"), Wpisy(60));
    const WynikWydrukuRejestru w = Drukuj(s, "2");
    EXPECT_EQ(w.NumerStronyRejestru, 2);
    // The firm stands in the first line of an entry, so each printed entry gives one match.
    const QStringList wpisy = s.zawierajace(QStringLiteral("!Hurtownia"));
    ASSERT_EQ(wpisy.size(), 26);
    // Skips the frame sign and reads the six characters of the number column. The year has no
    // earlier months here, so page 2 runs from 27 to 52.
    EXPECT_EQ(wpisy.front().mid(1, 6), QStringLiteral("    27"));
    EXPECT_EQ(wpisy.back().mid(1, 6), QStringLiteral("    52"));
    // The summary sums the whole month and counts what the pass reached.
    EXPECT_TRUE(s.zawierajace(QStringLiteral("RAZEM pozycji    52      !      600,00!")).size() == 1);
}

TEST(DrukDziennikaFK, BrakRokuIZakonczenieNie) {
    Druk s;
    Dziennik(s, QStringLiteral("2024"), QStringLiteral("03"), Wpisy(1));
    // One answer is enough, as the print stops at the missing year file before it asks for a page.
    // For that reason this call does not go through Drukuj, which would queue more.
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    const WynikWydrukuRejestru w = DrukujDziennikFK(s.stan, s.uslugi, {QStringLiteral("03"), QStringLiteral("2024")});
    EXPECT_FALSE(w.wydrukowano);
    // No year file (its folder missing too): the path error, nothing printed.
    EXPECT_TRUE(s.dialogi.komunikaty().back().startsWith(QStringLiteral("Błąd nr. 76 w lini 7 ")));
    // With the year file in place the same month prints, so the second half tests the closing
    // answer alone.
    s.rok(QStringLiteral("2024"));
    Drukuj(s, "W", Odpowiedz::Nie);
    // Answering no to the closing question leaves out both the summary and the signature line.
    EXPECT_TRUE(s.zawierajace(QStringLiteral("PODSUMOWANIE")).isEmpty());
    EXPECT_TRUE(s.zawierajace(QStringLiteral("Sporządził")).isEmpty());
}

TEST(DrukSprzedazyFK, WierszeIPodsumowanie) {
    Druk s;
    auto& p = s.stan.parametry;
    // The fractions work out the tax, while the texts in StawkiVat name the rates in the headings.
    // Both have to be set to matching values.
    p.UlamekVatA = 0.23f, p.UlamekVatB = 0.08f, p.UlamekVatC = 0.05f, p.UlamekVatD = 0.0f;
    p.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
    Dziennik(s, QStringLiteral("2024"), QStringLiteral("03"),
             {WpisTestowy(1, {{2, "04"}, {3, "FV/1"}, {4, "Hurtownia"}, {6, "Sprzedaż"}, {7, "200,00"}, {22, "100,00"}, {19, "100.00"}}),
              WpisTestowy(2, {{2, "06"}, {3, "Z1"}, {4, "Energia"}, {9, "50,00"}}),
              WpisTestowy(3, {{2, "31"}, {3, "RF"}, {4, "Kasa"}, {6, "raport fiskalny"}, {7, "0"}, {8, "10,40"}, {14, "01.04"},
                              {21, "10,00"}, {18, "0,40"}})});
    // This print asks for the page first and has one yes or no question after it, unlike the
    // journal, which asks for consent before the page.
    s.dialogi.wpisz(QStringLiteral("W")).odpowiedz(Odpowiedz::Tak);
    const WynikWydrukuRejestru w = DrukujSprzedazFK(s.stan, s.uslugi, {QStringLiteral("03"), QStringLiteral("2024")});
    EXPECT_TRUE(w.wydrukowano);
    // The version line is compared with the running program's own text and kept out of the fixed
    // listing, so a new version does not break the page.
    EXPECT_EQ(s.linie().at(4), QStringLiteral(" Wersja ") + TekstWersji());
    // The purchase is left out and the numbers run on, 1 and 2. The first sale has taxes of 23,00
    // and 5,00, so 200,00 becomes 228,00. The third entry is 10,40 with a tax of 2,20, so 12,60.
    // The totals follow: 240,60 gross and 30,20 tax. An entry without a date of receipt repeats
    // its own date, 04.03.
    PorownajWydruk(s.linie().mid(5), {
        " !-----!-----!-----!--------------------!-------------------------------!----------!----------!----------!----------!----------!",
        " ! L.p !Wysta!Otrzy!  Numer Faktury     !  Imie i nazwisko (Skrot Firmy)!Kwota0%izw!WartSprzeB! Netto 23%!  Netto 8%!Netto   5%!",
        " ! NIP             !PrzedmiotOpodatkowan!  Adres                        !BSprzBrutt!VATnalezny! VAT 23%  !  VAT 8%  !Vat    5% !",
        " !-----------------!--------------------!-------------------------------!----------!----------!----------!----------!----------!",
        " !    1!04.03!04.03!FV/1                !Hurtownia                      !      -   !    228,00!    100,00!      -   !    100,00!",
        " !                 !Sprzedaż            !                               !      -   !     28,00!     23,00!      -   !      5,00!     -    !",
        " !-----------------!--------------------!-------------------------------!----------!----------!----------!----------!----------!",
        " !    2!31.03!01.04!RF                  !Kasa                           !      0,40!     12,60!      -   !      -   !     -    !",
        " !                 !raport fiskalny     !                               !     12,60!      2,20!      -   !      -   !      -   !      2,20!",
        " !-----------------!--------------------!-------------------------------!----------!----------!----------!----------!----------!",
        " !=================!====================!===============================!==========!==========!==========!==========!==========!",
        "                                        !                               !Kwota0%iZw!WartSprzeB! Netto 23%!  Netto 8%!Netto   5%!",
        "                                        ! Posumowanie miesiaca          !BSprzBrutt!VATnalezny! VAT 23%  !  VAT 8%  ! Vat  5%  !",
        "                                        !-------------------------------!----------!----------!----------!----------!----------!",
        "                                        !    RAZEM pozycji=    2        !      0,40!    240,60!    100,00!      -   !    100,00!",
        "                                        !         Marzec         2024r. !      2,20!     30,20!     23,00!      -   !      5,00!      2,20!",
        "                                        !-------------------------------!----------!----------!----------!----------!----------!",
        "",
        "",
        "  Sporządził :Kowalska Ewa",
    });
}

TEST(DrukSprzedazyFK, PierwszaGrupaWczesnegoMiesiaca) {
    // February 2013 sums the first group alone; March 2013 both, whatever the working date.
    for (const auto& [mm, netto] : {std::pair{"02", "    100,00"}, {"03", "    150,00"}}) {
        // A new environment for each month, so that the printed lines and the answers of February
        // do not run into those of March.
        Druk s;
        s.stan.parametry.UlamekVatA = 0.23f;
        // The same entry serves both months: base 100,00 in the first group and 50,00 in the
        // second. February prints 100,00 and March 150,00, so only the printed period can make the
        // difference.
        Dziennik(s, QStringLiteral("2013"), QString::fromLatin1(mm),
                 {WpisTestowy(1, {{2, "04"}, {3, "FV/1"}, {4, "Hurtownia"}, {7, "150,00"}, {22, "100,00"}, {28, "50,00"}})});
        s.dialogi.wpisz(QStringLiteral("W")).odpowiedz(Odpowiedz::Tak);
        DrukujSprzedazFK(s.stan, s.uslugi, {QString::fromLatin1(mm), QStringLiteral("2013")});
        const QStringList razem = s.zawierajace(QStringLiteral("RAZEM pozycji="));
        ASSERT_EQ(razem.size(), 1) << mm;
        // Ten characters from position 95 are the net column of the 23% rate in the summary line.
        // A change in the widths before it moves this position.
        EXPECT_EQ(razem.front().mid(95, 10), QString::fromLatin1(netto)) << mm;
    }
}

TEST(DrukZakupowFK, WierszeIPodsumowanie) {
    Druk s;
    auto& p = s.stan.parametry;
    p.UlamekVatA = 0.23f, p.UlamekVatB = 0.08f, p.UlamekVatC = 0.05f, p.UlamekVatD = 0.0f;
    p.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
    Dziennik(s, QStringLiteral("2024"), QStringLiteral("03"),
             {WpisTestowy(1, {{2, "04"}, {3, "FZ/1"}, {4, "Hurtownia"}, {6, "Zakup"}, {9, "200,00"}, {22, "100,00"}, {21, "100,00"},
                              {14, "02-03-2024"}}),
              WpisTestowy(2, {{2, "06"}, {3, "S1"}, {4, "Sklep"}, {7, "50,00"}}),
              WpisTestowy(3, {{2, "10"}, {3, "P/7"}, {4, "Auto"}, {6, "Paliwo"}, {10, "200,00"}, {28, "200,00"}, {33, "50"}}),
              WpisTestowy(4, {{2, "12"}, {3, "K/2"}, {4, "Biuro"}, {6, "Koszt"}, {13, "50,00"}, {22, "30,00"}, {15, "brak"}})});
    // Here consent is asked before the page, as in the journal print and unlike the sales
    // register.
    s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("W")).odpowiedz(Odpowiedz::Tak);
    const WynikWydrukuRejestru w = DrukujZakupyFK(s.stan, s.uslugi, {QStringLiteral("03"), QStringLiteral("2024")});
    EXPECT_TRUE(w.wydrukowano);
    // Entry 1: 23,00 and 22,00 of tax, 45,00 together, on 200,00 give 245,00. Entry 3: 23% of
    // 200,00 is 46,00, halved to 23,00, so 223,00 with the note -50%Vat. Entry 4 prints 50,00
    // without tax. The totals are 450,00 net, 68,00 tax and 518,00 gross. The column of receipt
    // prints the last five characters of its text, which for 02-03-2024 is -2024.
    PorownajWydruk(s.linie().mid(4), {
        "Wersja " + TekstWersji(),
        "",
        "!-----!-----!-----!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
        "! L.p !Wysta!Otrzy!Numer Faktury! Imie i Nazwisko (Firma Nazwa!WartZakBru!Netto  23%!Netto  8%!Netto 5% !Netto  0%!KosztOpod!KosztNieO!",
        "! NIP             !PrzedmiOpodat! Adres                       !VATdoOdlic!VAT 23%   !VAT 8%   !Vat 5%   !NettoZwol!VatK.Opod! Uwagi   !",
        "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
        "!    1!04.03!-2024!FZ/1         !Hurtownia                    !    245,00!    100,00!      -  !      -  !     -   !     -   !    -    !",
        "!                 !Zakup        !                             !     45,00!     23,00!      -  !     -   !    -    !     -   !     -   !",
        "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
        "!    2!10.03!10.03!P/7          !Auto                         !    223,00!       -  !      -  !      -  !     -   !   200,00!    -    !",
        "!                 !Paliwo       !                             !     23,00!       -  !      -  !     -   !    -    !    23,00!-50%Vat  !",
        "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
        "!    3!12.03!12.03!K/2          !Biuro                        !     50,00!       -  !      -  !      -  !     -   !     -   !    50,00!",
        "!                 !Koszt        !                             !       -  !       -  !      -  !     -   !    -    !     -   !brak     !",
        "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
        "                  !============================!=============!===========!==========!=========!=========!=========!=========!=========!",
        "                  !                            !WarZakupuNett!OpodZakuNet!Netto 23 %!Netto 8% !Netto  5%!Netto 0% !KosztOpod!KosztyNiO!",
        "                  ! Podsumowanie miesiąca      !RazemBruttoZa!VATdoOdlicz!VAT  23%  !VAT  8%  ! Vat   5%!Netto Zw !Vat Opod !    -    !",
        "                  !----------------------------!-------------!-----------!----------!---------!---------!---------!---------!---------!",
        "                  ! RAZEM pozycji zakupu     3 !       450,00!     400,00!    100,00!     0,00!     0,00!     0,00!   200,00!    50,00!",
        "                  !         Marzec  2024r.     !       518,00!      68,00!     23,00!     0,00!     0,00!     0,00!    23,00!   -     !",
        "                  !----------------------------!-------------!-----------!----------!---------!---------!---------!---------!---------!",
        "",
        "",
        " Sporządził :Kowalska Ewa",
    });
}

TEST(RozliczenieMiesieczneFK, FirmaRokuIFiguryN) {
    Druk s;
    // One group of figures a month, January to March. The 800 of February must not enter the sums,
    // and the listing below would show it if it did.
    s.rok(QStringLiteral("2024"), QStringLiteral("0"),
          {{0, "100", "10", "0", "1000"}, {0, "200", "20", "800", "1000"}, {0, "300", "30", "0", "1000"}});
    const QString nazwa = s.stan.wlasna.NazwaFirmy;
    // The only answer queued, so this settlement is expected to ask for nothing but a text.
    s.dialogi.wpisz(QStringLiteral("N"));
    EXPECT_TRUE(DrukujRozliczenieMiesieczne(s.stan, s.uslugi, {QStringLiteral("03"), QStringLiteral("2024")}, true));
    const QStringList l = s.linie();
    ASSERT_GE(l.size(), 22);
    EXPECT_EQ(l[2], QStringLiteral("  Firma Roku Wiśniewski Adam Nip 5250000000"));
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, nazwa);
    // The costs up to February are 100 + 10 + 200 + 20 = 330,00. With 300,00 and 30,00 of March
    // they make 660,00. The revenue is three months of 1000, so the income is 3000,00 - 660,00 =
    // 2340,00.
    PorownajWydruk(l.mid(9, 12), {
        "    A. Koszty",
        "       Koszty                 za Luty               330,00",
        "       Zakupy towarow         za Marzec             300,00",
        "       Koszty zakupu          za Marzec              30,00",
        "       =======================================================",
        "       Razem koszty zakupow   za Marzec             660,00",
        "",
        "    B. Przychody",
        "       Przychody ze sprzedazy za  3   mies.       3000,00",
        "",
        "    C. Dochod",
        "       Dochod B-A             za  3   mies.       2340,00",
    });
}
