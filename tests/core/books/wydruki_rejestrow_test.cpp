/*
 * Prints the ledger, the VAT registers of sales and purchases and the monthly settlement to a test
 * printer, and compares the lines with texts written out in full or cut out by position. An
 * environment object holds the state, the files, the scripted answers and the recorded printout.
 * Files and answers must be in place before a print call, since the call asks its questions and
 * reads the month in one go. The three registers share one frame of pages, prompt and closing
 * line, so those tests run over all three. The last tests take single cells and amounts and
 * compare fast ways of writing or reading them with the plain ones.
 */
#include "core/books/rozliczenie_miesieczne.h"
#include "core/books/wydruki_rejestrow.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/teksty.h"
#include "core/formats/przeglad_rekordow.h"
#include "support/wydruki_ksiegi_testowe.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Pola = std::initializer_list<std::pair<int, const char*>>;
using Druk = SrodowiskoWydrukowKsiegi;

// Lets one test run the same case over the three registers, which differ in their print function,
// in the printer question and in the left margin.
enum class Rejestr { Ksiazka, Sprzedaz, Zakupy };
const char* Nazwa(Rejestr r) { return r == Rejestr::Ksiazka ? "ksiazka" : r == Rejestr::Sprzedaz ? "sprzedaz" : "zakupy"; }

// The month and the year are passed as typed text, because the checks on them belong to the print
// functions under test. The defaults are the month that most tests write.
WynikWydrukuRejestru Drukuj(Druk& s, Rejestr r, const QString& mm = QStringLiteral("03"), const QString& rrrr = QStringLiteral("2024")) {
    const OknoWydrukuKsiegi okno{mm, rrrr};
    switch (r) {
    case Rejestr::Ksiazka: return DrukujKsiazke(s.stan, s.uslugi, okno);
    case Rejestr::Sprzedaz: return DrukujSprzedazVat(s.stan, s.uslugi, okno);
    case Rejestr::Zakupy: return DrukujZakupyVat(s.stan, s.uslugi, okno);
    }
    // Reached by no listed value; it gives the function a result on every path, as an enum may
    // hold other values too.
    return {};
}
// The printer question first, for the registers that ask it.
void Gotowa(Druk& s, Rejestr r) {
    // Answers are taken in the order they are queued, so this has to come before the answer to the
    // page prompt. The sales register asks no such question, and an extra Tak would be left over
    // for a later dialog.
    if (r != Rejestr::Sprzedaz) s.dialogi.odpowiedz(Odpowiedz::Tak);
}

// n entries that every register prints, numbered FV/1 ... in their document numbers.
std::vector<WpisKsiegi> Wpisy(int n) {
    // Field 7 makes the entry a sale and field 9 a purchase, so it is printed in the ledger and in
    // both VAT registers. The slash after the number marks where it ends, which lets a printed
    // line be matched by its whole number and not by a part of it.
    std::vector<WpisKsiegi> w;
    for (int i = 1; i <= n; ++i) {
        const QByteArray nr = "FV/" + QByteArray::number(i) + "/";
        w.push_back(WpisTestowy(i, {{2, "05"}, {4, "Hurtownia"}, {7, "10,00"}, {9, "10,00"}}));
        w.back().pole(3) = Item::Tekst(QString::fromLatin1(nr));
    }
    return w;
}
// The document numbers of the printed entry lines, in order.
QStringList Numery(const Druk& s) {
    // Only the line with the document number matches, so an entry that prints several lines is
    // counted once. Page headings and summaries have no such number and drop out.
    QStringList n;
    static const QRegularExpression fv(QStringLiteral("FV/(\\d+)/"));
    for (const QString& l : s.linie()) {
        const auto m = fv.match(l);
        if (m.hasMatch()) n << m.captured(1);
    }
    return n;
}
// Both ends are included. The numbers are texts, to compare directly with those found in the
// printout.
QStringList Zakres(int od, int doN) {
    QStringList n;
    for (int i = od; i <= doN; ++i) n << QString::number(i);
    return n;
}

// A printer that fails with error 482 at its n-th printed line.
class DrukarkaPsujaca : public DrukarkaTestowa {
public:
    // The count includes the line that fails: with 2 the first line is still printed and the
    // second throws.
    explicit DrukarkaPsujaca(int n) : n_(n) {}
    void Linia(const QString& t) override {
        // The counter is lowered before the test and goes on below zero, so the failure comes
        // once. The failing line does not reach the base class and is not recorded.
        if (--n_ == 0) throw Blad(NumerBledu::BladDrukarki, OpisBledu(NumerBledu::BladDrukarki));
        DrukarkaTestowa::Linia(t);
    }

private:
    int n_;
};

}  // namespace

// A page holds 26 entries: 60 entries make pages 1 to 26, 27 to 52 and 53 to 60. W prints all
// pages, a number prints that page alone and x prints everything under one heading with the page
// number 0. A month without entries still gives a heading and a closing line when W is chosen,
// while page 1 is refused, as there are 0 pages.
TEST(RamkaRejestru, StronyWyborIZakonczenie) {
    const struct {
        const char* opis;
        int wpisy;
        std::function<void(DialogiSkryptowe&)> skrypt;
        QStringList numery;
        int naglowki;        // page headers printed
        QString strona;      // the page number of the last header
        bool zakonczenie;    // the closing line printed
        // The defaults fit the cases that print without a refusal, so only the others have to
        // state them.
        int odmowy = 0;      // " STRONA POZA ZAKRESEM DRUKOWANIA !" shown
        bool nic = false;    // no document at all
    } przypadki[] = {
        {"0 entries, W", 0, [](DialogiSkryptowe& d) { d.wpisz("W"); }, {}, 1, "1", true},
        {"0 entries, 1 refused then Cancel", 0, [](DialogiSkryptowe& d) { d.wpisz("1").odpowiedz(Odpowiedz::OK).anuluj(); }, {}, 0, "", false, 1, true},
        {"26 entries fill one page", 26, [](DialogiSkryptowe& d) { d.wpisz("W"); }, Zakres(1, 26), 1, "1", true},
        {"the 27th opens page 2", 27, [](DialogiSkryptowe& d) { d.wpisz("W"); }, Zakres(1, 27), 2, "2", true},
        {"page 2 alone", 60, [](DialogiSkryptowe& d) { d.wpisz("2"); }, Zakres(27, 52), 1, "2", true},
        {"the last page", 60, [](DialogiSkryptowe& d) { d.wpisz("3"); }, Zakres(53, 60), 1, "3", true},
        {"w as W", 27, [](DialogiSkryptowe& d) { d.wpisz("w"); }, Zakres(1, 27), 2, "2", true},
        {"x: every entry under one header", 30, [](DialogiSkryptowe& d) { d.wpisz("x"); }, Zakres(1, 30), 1, "0", true},
        {"4 of 3 pages refused, then 1", 60, [](DialogiSkryptowe& d) { d.wpisz("4").odpowiedz(Odpowiedz::OK).wpisz("1"); }, Zakres(1, 26), 1, "1", true, 1},
        {"Cancel", 5, [](DialogiSkryptowe& d) { d.anuluj(); }, {}, 0, "", false, 0, true},
        {"No to the ending", 3, [](DialogiSkryptowe& d) { d.wpisz("W").odpowiedz(Odpowiedz::Nie); }, Zakres(1, 3), 1, "1", false},
    };
    for (const Rejestr r : {Rejestr::Ksiazka, Rejestr::Sprzedaz, Rejestr::Zakupy}) {
        for (const auto& p : przypadki) {
            // A new environment for each case, because the dialogs keep both the unused answers
            // and the messages shown.
            Druk s;
            s.rok(QStringLiteral("2024"));
            s.miesiac(QStringLiteral("2024"), QStringLiteral("03"), Wpisy(p.wpisy));
            Gotowa(s, r);
            // The case adds the answers to the page prompt behind the answer to the printer
            // question. A refused page needs an OK for its message before the next answer is
            // taken.
            p.skrypt(s.dialogi);
            const WynikWydrukuRejestru w = Drukuj(s, r);
            const QString opis = QString::fromLatin1(Nazwa(r)) + u' ' + QString::fromLatin1(p.opis);
            // The printer is taken only when something is to be printed, so a cancelled prompt
            // must leave none behind, not an empty document.
            EXPECT_EQ(s.drukarka == nullptr, p.nic) << opis.toStdString();
            EXPECT_EQ(Numery(s), p.numery) << opis.toStdString();
            const QStringList glowki = s.zawierajace(QStringLiteral("Zapisy strona"));
            EXPECT_EQ(glowki.size(), p.naglowki) << opis.toStdString();
            if (!glowki.isEmpty()) {
                EXPECT_EQ(glowki.back(), QString(55, u' ') + QStringLiteral("Zapisy strona  ") + p.strona) << opis.toStdString();
                // The number in the result must be that of the last heading. The -1 stands for a
                // result without a number and can equal none of the expected ones.
                EXPECT_EQ(QString::number(w.NumerStronyRejestru.value_or(-1)), p.strona) << opis.toStdString();
            }
            // A page break comes between two headings, so there is one fewer than headings. The
            // lower limit of 0 covers the cases that print no heading.
            EXPECT_EQ(s.wydruk.linie.count(QStringLiteral("<strona>")), std::max(0, p.naglowki - 1)) << opis.toStdString();
            EXPECT_EQ(s.zawierajace(QStringLiteral("Sporządził")).size(), p.zakonczenie ? 1 : 0) << opis.toStdString();
            EXPECT_EQ(s.dialogi.komunikaty().count(QStringLiteral(" STRONA POZA ZAKRESEM DRUKOWANIA !")), p.odmowy) << opis.toStdString();
            // Cases without a document have no end to check. For the others, the question about
            // the ending appears even if the answer is No and the closing line is left out.
            if (!p.nic) {
                EXPECT_TRUE(s.wydruk.zakonczony) << opis.toStdString();
                EXPECT_TRUE(s.wydruk.zaSzerokie.isEmpty()) << opis.toStdString();
                EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("zakończenie"))) << opis.toStdString();
            }
            // The prompt names the page count.
            const int strony = (p.wpisy + 25) / 26;
            // The count is rounded up: 26 entries give 51 / 26 = 1 page, 27 give 52 / 26 = 2 and
            // an empty month gives 25 / 26 = 0. It is shown before anything is chosen, so it must
            // be right for the cancelled cases too.
            EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Podaj strone do druku,wszystkie=W\n Ilość stron = ") + QString::number(strony)))
                << opis.toStdString();
        }
    }
}

// Covers the closing line with and without an issuer, and a printer that breaks down after the
// heading.
TEST(RamkaRejestru, PustyWystawiajacyIBladDrukarki) {
    for (const Rejestr r : {Rejestr::Ksiazka, Rejestr::Sprzedaz, Rejestr::Zakupy}) {
        // The sales register begins its lines with one more space than the other two.
        const QString margines = r == Rejestr::Sprzedaz ? QStringLiteral(" ") : QString();
        {
            Druk s;
            // With both names empty the closing line offers dots to sign on. The names are cleared
            // before printing, as they are read from the state.
            s.stan.parametry.WystawiajacyNazwisko.clear();
            s.stan.parametry.WystawiajacyImie.clear();
            s.rok(QStringLiteral("2024"));
            s.miesiac(QStringLiteral("2024"), QStringLiteral("03"), Wpisy(2));
            Gotowa(s, r);
            s.dialogi.wpisz("W");
            Drukuj(s, r);
            EXPECT_EQ(s.zawierajace(QStringLiteral("Sporządził")), QStringList{margines + QStringLiteral(" Sporządził :........................")})
                << Nazwa(r);
            // The issuer's surname first.
            Druk t;
            t.rok(QStringLiteral("2024"));
            t.miesiac(QStringLiteral("2024"), QStringLiteral("03"), Wpisy(1));
            Gotowa(t, r);
            t.dialogi.wpisz("W");
            Drukuj(t, r);
            EXPECT_EQ(t.zawierajace(QStringLiteral("Sporządził")), QStringList{margines + QStringLiteral(" Sporządził :Kowalska Ewa")}) << Nazwa(r);
        }
        {
            // A failure in the middle of page 1: the message of the printing pass, the document dropped.
            Druk s;
            // The printer outlives the printout, which owns only what hands the calls on to it.
            DrukarkaPsujaca psujaca(20);
            // Shows that the replaced printer was really asked for. Without it a printout that
            // never began could pass for one that was not finished.
            bool wziety = false;
            s.uslugi.nowyWydruk = [&psujaca, &wziety]() -> std::unique_ptr<Printer> {
                wziety = true;
                return std::make_unique<DrukarkaPrzekazana>(psujaca);
            };
            s.rok(QStringLiteral("2024"));
            s.miesiac(QStringLiteral("2024"), QStringLiteral("03"), Wpisy(10));
            Gotowa(s, r);
            s.dialogi.wpisz("W");
            const WynikWydrukuRejestru w = Drukuj(s, r);
            ASSERT_TRUE(wziety);
            // A failed document has to be cancelled and must not be ended as well, or half a
            // register would come out as if it were complete.
            EXPECT_TRUE(psujaca.anulowany) << Nazwa(r);
            EXPECT_FALSE(psujaca.zakonczony) << Nazwa(r);
            EXPECT_FALSE(w.wydrukowano);
            EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Błąd nr. 482 w lini 4 ") + OpisBledu(NumerBledu::BladDrukarki)) << Nazwa(r);
        }
    }
}

// The month and the year are checked before a file is opened, and each refusal quotes the text as
// it was typed. The last case has a valid period but no month file, which gives a numbered error.
TEST(RamkaRejestru, OkresOknaIBrakPliku) {
    const struct {
        const char *mm, *rrrr, *komunikat;
    } przypadki[] = {
        {"13", "2024", " Nieprawidłowy miesiąc księgi: \"13\" (1 do 12)"},
        {"0", "2024", " Nieprawidłowy miesiąc księgi: \"0\" (1 do 12)"},
        {"ab", "2024", " Nieprawidłowy miesiąc księgi: \"ab\" (1 do 12)"},
        {"03", "24", " Nieprawidłowy rok księgi: \"24\" (cztery cyfry)"},
        {"03", "2024", "Błąd nr. 53 w lini 1 "},  // no month file
    };
    for (const Rejestr r : {Rejestr::Ksiazka, Rejestr::Sprzedaz, Rejestr::Zakupy})
        for (const auto& p : przypadki) {
            Druk s;
            // The year file is there in every case, so the last case can fail only for want of the
            // month file.
            s.rok(QStringLiteral("2024"));
            Gotowa(s, r);
            s.dialogi.wpisz("W");
            Drukuj(s, r, QString::fromLatin1(p.mm), QString::fromLatin1(p.rrrr));
            // None of these failures may take the printer, so the period and the file are settled
            // before the document is begun.
            EXPECT_EQ(s.drukarka, nullptr) << Nazwa(r) << ' ' << p.mm;
            ASSERT_FALSE(s.dialogi.komunikaty().isEmpty());
            // The expected text ends with a space after the 1. That keeps it apart from a message
            // with "w lini 10", which the ledger gives when the year file is missing.
            EXPECT_TRUE(s.dialogi.komunikaty().back().startsWith(QString::fromUtf8(p.komunikat))) << Nazwa(r) << ' ' << p.mm;
        }
}

namespace {
// Prints the month `rrrr``mm` of `wpisy` in register `r` with every page and the ending; the printed lines.
QStringList Wydruk(Druk& s, Rejestr r, const std::vector<WpisKsiegi>& wpisy, const QString& rrrr = QStringLiteral("2024"),
                   const QString& mm = QStringLiteral("03"), const char* strona = "W") {
    // The file and the answers come before the call, in this order of questions: printer ready,
    // then page. No answer is queued here for the question about the ending, and the callers still
    // expect the closing line.
    s.miesiac(rrrr, mm, wpisy);
    Gotowa(s, r);
    s.dialogi.wpisz(QString::fromLatin1(strona));
    Drukuj(s, r, mm, rrrr);
    return s.linie();
}
// The line after the first line that holds `tekst`.
QString Nastepna(const QStringList& l, const QString& tekst) {
    // The loop stops one short of the end, since the last line has none after it. If nothing
    // matches, the result is empty and the comparison in the test fails with a readable text.
    for (qsizetype i = 0; i + 1 < l.size(); ++i)
        if (l[i].contains(tekst)) return l[i + 1];
    return {};
}
// Gives an empty string when no line holds the text, so a missing line shows up as a failed
// comparison and not as an access past the end of the list.
QString Pierwsza(const QStringList& l, const QString& tekst) {
    const QStringList f = l.filter(tekst);
    return f.isEmpty() ? QString() : f.front();
}
}  // namespace

// The numbering goes on from the year file: 100 at the start, 5 entries in January and 7 in
// February make 113 the first number of March. In the summary the expenses are 3,10 + 3507,01 =
// 3510,11; the purchase of 200,50 has its own column and is not among them.
TEST(DrukKsiazki, MiesiacTrzechWpisow) {
    Druk s;
    s.rok(QStringLiteral("2024"), QStringLiteral("100"), {{5}, {7}});
    // The three entries spread their amounts over the columns. The second line of an entry adds
    // up: fields 11, 12 and 13 of the last one give 7,00 + 2500,00 + 1000,01 = 3507,01. The long
    // name and the description "Zakup towarów" are cut to the width of their cells, with no mark
    // of the cut.
    const QStringList l = Wydruk(
        s, Rejestr::Ksiazka,
        {WpisTestowy(1, {{2, "04"}, {3, "FV/1/2024"}, {4, "Hurtownia Polna Spółka Akcyjna w Radomiu i Kielcach"}, {5, "26-600 Radom"},
                         {6, "Sprzedaż"}, {7, "100,00"}, {8, "0,50"}, {17, "525-000-00-00"}, {22, "100,00"}}),
         WpisTestowy(2, {{2, "12"}, {3, "FZ/7"}, {4, "Sklep"}, {6, "Zakup towarów"}, {9, "200,50"}, {10, "3,10"}, {20, "200,50"}, {15, "uwaga"}}),
         WpisTestowy(3, {{2, "20"}, {3, "RK/3"}, {4, "Płace"}, {6, "Koszty"}, {11, "7,00"}, {12, "2500,00"}, {13, "1000,01"}})});
    PorownajWydruk(l, {
        "",
        " SKLEP Wiśniewski Adam Nip 5250000000",
        " Ksiega przychodow i rozchodow  za miesiąc Marzec 2024r.",
        "                                                       Zapisy strona  1",
        "Wersja " + TekstWersji(),
        "!------!-----!------------!-------------------------------------------!------------!------------!-------------!----------!------------!",
        "! L.p  !Dzien!NumerDowodu !  Imie i nazwisko  - Nazwa firmy           !Sprzedaz tow!PrzychodRaze! Zakup towaru!    x     !PozostaleWyd!",
        "!Opis zdarze!  N I P      !  Adres - ulica - nr domu                  !   Uwagi    !PozostałeSpr!KosztyUboczne!Wynagrodze!RazemWydatki!",
        "!-------------------------!-------------------------------------------!------------!------------!-------------!----------!------------!",
        "!   113!04.03!FV/1/2024   !Hurtownia Polna Spółka Akcyjna w Radomiu i !      100,00!      100,50!         -   !      -   !        -   !",
        "!Sprzedaż   !525-000-00-00!26-600 Radom                               !            !        0,50!         -   !      -   !        -   !",
        "!-------------------------!-------------------------------------------!------------!------------!-------------!----------!------------!",
        "!   114!12.03!FZ/7        !Sklep                                      !        -   !        -   !       200,50!      -   !        -   !",
        "!Zakup towar!             !                                           !uwaga       !        -   !         3,10!      -   !        3,10!",
        "!-------------------------!-------------------------------------------!------------!------------!-------------!----------!------------!",
        "!   115!20.03!RK/3        !Płace                                      !        -   !        -   !         -   !      7,00!     1000,01!",
        "!Koszty     !             !                                           !            !        -   !         -   !   2500,00!     3507,01!",
        "!-------------------------!-------------------------------------------!------------!------------!-------------!----------!------------!",
        "!=========================!===========================================!============!============!=============!==========!============!",
        "                          !                                           !------------!------------!-------------!----------!------------!",
        "                          !     PODSUMOWANIE MIESIACA                 !Sprzedaz(7) !PrzychodRaze!  Zakup (10) !    x     !Pozostale(14!",
        "                          !                                           !            !PozostałeSpr!KosztyUbo(11)!Wyplaty(13!RazemWydatki!",
        "                          !-------------------------------------------!------------!------------!-------------!----------!------------!",
        "                          !                  RAZEM pozycji     3      !      100,00!      100,50!       200,50!      7,00!     1000,01!",
        "                          !                 Marzec         2024r.     !            !        0,50!         3,10!   2500,00!     3510,11!",
        "                          !-------------------------------------------!------------!------------!-------------!----------!------------!",
        "",
        "",
        " Sporządził :Kowalska Ewa",
    });
    EXPECT_EQ(s.wydruk.czcionki, (QStringList{"Courier New 12", "Courier New 7"}));
    // The sheet has a fixed width, so besides the text of the lines the test asks whether any of
    // them ran over it.
    EXPECT_TRUE(s.wydruk.zaSzerokie.isEmpty());
}

// The first number is the start of the year plus the entries of the earlier months plus one.
// February gives 0 + 40 + 1 = 41, and the fourth entry of page 2 in March 0 + 40 + 25 + 30 = 95.
TEST(DrukKsiazki, NumeracjaRokuIOkresWydruku) {
    const struct {
        const char* opis;
        QString dataListy, rrrr, mm;
        int wpisy;
        const char* strona;
        QString pierwszy, ostatni;  // the Lp of the first and the last printed entry
    } przypadki[] = {
        {"February after 40 in January", "15-02-2024", "2024", "02", 25, "W", "    41", "    65"},
        {"page 2 of 30 starts at the 27th", "15-03-2024", "2024", "03", 30, "2", "    92", "    95"},
        {"December 2023 on a January 2024 date", "10-01-2024", "2023", "12", 2, "W", "   612", "   613"},
    };
    for (const auto& p : przypadki) {
        // The working date is set apart from the printed period. In the last case it lies in
        // January 2024 while December 2023 is printed, so the numbering must come from the year of
        // the printout.
        Druk s(p.dataListy);
        // 2024: start 0, January 40, February 25; 2023: start 500, 10 entries a month.
        s.rok(QStringLiteral("2024"), QStringLiteral("0"), {{40}, {25}});
        // Twelve months of ten entries. Eleven of them precede December, so its first number is
        // 501 + 110 + 1 = 612.
        std::vector<MiesiacRokuTestowy> m2023(12, {10});
        s.rok(QStringLiteral("2023"), QStringLiteral("501"), m2023);
        const QStringList l = Wydruk(s, Rejestr::Ksiazka, Wpisy(p.wpisy), p.rrrr, p.mm, p.strona);
        const QStringList wpisy = l.filter(QStringLiteral("!Hurtownia"));
        ASSERT_FALSE(wpisy.isEmpty()) << p.opis;
        // The cell begins after the first ruling character and is six wide, and the number stands
        // at its right edge. The comparison includes the leading spaces and so checks the
        // alignment too.
        EXPECT_EQ(wpisy.front().mid(1, 6).toStdString(), p.pierwszy.toStdString()) << p.opis;
        EXPECT_EQ(wpisy.back().mid(1, 6).toStdString(), p.ostatni.toStdString()) << p.opis;
    }
}

// February 2020 is stored with 36 fields an entry and March 2020 with 44. The first two cases put
// the working date on the other side of the change, so a layout chosen by that date would shift
// the fields and lose the entry numbers.
TEST(DrukKsiazki, UkladOkresuWydruku) {
    // Each month is read in the layout of its own period, whatever the working date.
    const struct {
        const char *dataListy, *mm;
        int pol;
    } przypadki[] = {{"15-03-2020", "02", 36}, {"15-02-2020", "03", 44}, {"15-01-2019", "03", 44}};
    for (const auto& p : przypadki) {
        Druk s(QString::fromLatin1(p.dataListy));
        s.rok(QStringLiteral("2020"));
        // The field count is passed when the month is written, which the shared print helper
        // cannot do, so this test queues its answers and prints by itself.
        s.miesiac(QStringLiteral("2020"), QString::fromLatin1(p.mm), Wpisy(3), p.pol);
        s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz("W");
        Drukuj(s, Rejestr::Ksiazka, QString::fromLatin1(p.mm), QStringLiteral("2020"));
        EXPECT_EQ(Numery(s), Zakres(1, 3)) << p.dataListy;
        // One summary line shows that the month was read to its end and printed as a whole, beyond
        // the entry numbers matching.
        EXPECT_EQ(s.zawierajace(QStringLiteral("RAZEM pozycji")).size(), 1) << p.dataListy;
    }
}

// The marker 50 in field 33 adds half of the VAT to the purchase: 100,00 + 11,50 = 111,50, and
// with both field 22 and field 28 filled 100,00 + 11,50 + 11,50 = 123,00. For field 28 in 2019 the
// label changes and the amount stays at 100,00. The marker 100 changes neither the amount nor the
// remark.
TEST(DrukKsiazki, RegulaSamochoduIKorektaTaxFree) {
    const struct {
        const char* opis;
        QString rrrr;
        Pola pola;
        QString zakup, uwagi;  // the purchase cell of line 1, the remarks cell of line 2
        QString suma;          // the purchase sum of the summary
    } przypadki[] = {
        {"field 22", "2024", {{9, "100,00"}, {22, "100,00"}, {33, "50"}}, "!       111,50", "!+ 50% Vat   ", "!       111,50"},
        {"field 28 in 2018", "2018", {{9, "100,00"}, {28, "100,00"}, {33, "50"}}, "!       111,50", "!+50%Vat     ", "!       111,50"},
        {"field 28 in 2019", "2019", {{9, "100,00"}, {28, "100,00"}, {33, "50"}}, "!       100,00", "!+50%Vat*75% ", "!       100,00"},
        {"both: the second label", "2018", {{9, "100,00"}, {22, "100,00"}, {28, "100,00"}, {33, "50"}}, "!       123,00", "!+50%Vat     ", "!       123,00"},
        {"marker 100 leaves it", "2024", {{9, "100,00"}, {22, "100,00"}, {33, "100"}, {15, "uw"}}, "!       100,00", "!uw          ", "!       100,00"},
        {"all zero: dashes", "2024", {}, "!         -   ", "!            ", "!         0,00"},
    };
    for (const auto& p : przypadki) {
        Druk s;
        s.rok(p.rrrr);
        WpisKsiegi w = WpisTestowy(1, p.pola);
        // The document number serves only as a mark by which the two lines of the entry are found
        // again.
        w.pole(3) = Item::Tekst(QStringLiteral("DOK"));
        const QStringList l = Wydruk(s, Rejestr::Ksiazka, {w}, p.rrrr);
        const QString l1 = Pierwsza(l, QStringLiteral("!DOK")), l2 = Nastepna(l, QStringLiteral("!DOK"));
        // Position 96 is the ruling before the purchase cell, which is 13 wide, so 14 characters
        // take in the ruling as well. On the second line position 70 is the ruling before the
        // remarks, 12 wide.
        EXPECT_EQ(l1.mid(96, 14).toStdString(), p.zakup.toStdString()) << p.opis;
        EXPECT_EQ(l2.mid(70, 13).toStdString(), p.uwagi.toStdString()) << p.opis;
        // The summary uses the same columns, so the same cut gives the purchase sum. An entry of
        // nothing but zeros shows a dash, while its sum is written out as 0,00.
        EXPECT_EQ(Pierwsza(l, QStringLiteral("RAZEM pozycji")).mid(96, 14).toStdString(), p.suma.toStdString()) << p.opis;
    }
    // A TAX FREE correction: its revenue counts 0, its column 12 still in the expenses.
    Druk s;
    s.rok(QStringLiteral("2024"));
    const QStringList l = Wydruk(s, Rejestr::Ksiazka, {WpisTestowy(1, {{3, "TF/1"}, {6, "KorTAXFREE"}, {7, "50,00"}, {8, "5,00"}, {11, "11,50"}})});
    // The sale cell reads 0 and not a dash, and the text KorektaVAT takes the place of the amount
    // in its column. The amount itself, 11,50, appears in the expenses of the second line and in
    // the summary.
    EXPECT_EQ(Pierwsza(l, QStringLiteral("!TF/1")).mid(70).toStdString(),
              "!        0   !        -   !         -   !KorektaVAT!        -   !");
    EXPECT_EQ(Nastepna(l, QStringLiteral("!TF/1")).mid(83).toStdString(), "!        -   !         -   !      -   !       11,50!");
    EXPECT_EQ(Pierwsza(l, QStringLiteral("RAZEM pozycji")).mid(70).toStdString(),
              "!        0,00!        0,00!         0,00!     11,50!        0,00!");
    EXPECT_EQ(Nastepna(l, QStringLiteral("RAZEM pozycji")).mid(83).toStdString(), "!        0,00!         0,00!      0,00!       11,50!");
}

// The ledger's heading shows an owner other than the one in the VAT registers' headings. Printing
// must therefore not leave the year's data behind in the shared state, which the rest of the
// program goes on using.
TEST(DrukKsiazki, NieZmieniaStanuWspolnego) {
    Druk s;
    // The tax office and the NIP get values made up for this test, so that anything written over
    // them would show.
    s.stan.wlasna.UrzadSkarbowyFirmy = QStringLiteral("US Kielce");
    s.stan.podatnik.PodatnikNip = QStringLiteral("111");
    // Copies, not references: the comparison after printing needs the values from before it.
    const WlasnaFirma przed = s.stan.wlasna;
    const Podatnik podatnik = s.stan.podatnik;
    // The margin is set and remembered in one step. A margin changed for the printout would have
    // to be put back to this value.
    const QString margines = s.stan.druk.MarginesWydruku = QStringLiteral("xx");
    s.rok(QStringLiteral("2024"));
    Wydruk(s, Rejestr::Ksiazka, Wpisy(2));
    EXPECT_EQ(s.stan.wlasna.NazwiskoWlasciciela, przed.NazwiskoWlasciciela);
    EXPECT_EQ(s.stan.wlasna.ImieWlasciciela, przed.ImieWlasciciela);
    EXPECT_EQ(s.stan.wlasna.UrzadSkarbowyFirmy, przed.UrzadSkarbowyFirmy);
    EXPECT_EQ(s.stan.podatnik.PodatnikNip, podatnik.PodatnikNip);
    EXPECT_EQ(s.stan.podatnik.PodatnikNazwisko, podatnik.PodatnikNazwisko);
    EXPECT_EQ(s.stan.druk.MarginesWydruku, margines);
    // A missing year file stops before anything prints.
    Druk t;
    t.dialogi.odpowiedz(Odpowiedz::Tak).wpisz("W");
    // The month is there and the year file is not, the reverse of the case with the missing month.
    // The ledger needs both, as the year file holds the numbering.
    t.miesiac(QStringLiteral("2024"), QStringLiteral("03"), Wpisy(1));
    Drukuj(t, Rejestr::Ksiazka);
    EXPECT_EQ(t.drukarka, nullptr);
    EXPECT_TRUE(t.dialogi.komunikaty().back().startsWith(QStringLiteral("Błąd nr. 53 w lini 10"))) << t.dialogi.komunikaty().back().toStdString();
}

// The VAT is worked out from the net at each rate: 100 gives 23,00 and a gross of 123,00. An entry
// marked RAPORT FISKALNY repeats its gross on the second line, 200 + 23 + 5 = 228,00. The spelling
// RaportFiskalny is not taken for one, so the summary there holds 228,00 and not 351,00.
TEST(DrukSprzedazyVat, WierszeISumy) {
    const struct {
        const char* opis;
        QString rrrr, mm;
        std::vector<WpisKsiegi> wpisy;
        QStringList wiersze;  // line 1 and line 2 of the first entry, from its money columns
        // The summary may treat an entry otherwise than its own lines do. The zero TAX FREE
        // correction is printed but not counted, so two entries give "pozycji=    1". In February
        // 2013 only the first group of rates is summed: the VAT is 23,00, while the entry itself
        // shows 23 + 23 + 11 = 57,00; in March 2013 the summary has 57,00 too.
        QString razem, miesiac;  // the summary's two lines from "!RAZEM" and from the month name
    } przypadki[] = {
        {"100 at rate A", "2024", "03",
         {WpisTestowy(1, {{3, "A1"}, {7, "100"}, {22, "100"}})},
         {"!      -   !    123,00!    100,00!      -   !     -    !", "!      -   !     23,00!     23,00!      -   !     -    !"},
         "!RAZEM pozycji=    1!     100,00!      -   !    123,00!    100,00!      -   !     -    !",
         "!Marzec        2024r.!          !      -   !     23,00!     23,00!      -   !     -    !"},
        {"0,50 in field 7", "2024", "03",
         {WpisTestowy(1, {{3, "A1"}, {7, "0,50"}, {18, "0,50"}})},
         {"!      0,50!      0,50!      -   !      -   !     -    !", "!      -   !      -   !      -   !      -   !     -    !"},
         "!RAZEM pozycji=    1      -     !      0,50!      0,50!      -   !      -   !     -    !",
         "!Marzec        2024r.!          !      -   !      -   !      -   !      -   !     -    !"},
        {"a zero TAX FREE correction printed, not summed", "2024", "03",
         {WpisTestowy(1, {{3, "A1"}, {6, "KorTAXFREE"}}), WpisTestowy(2, {{3, "A2"}, {7, "10"}, {20, "10"}})},
         {"!      -   !      -   !      -   !      -   !     -    !", "!      -   !      -   !      -   !      -   !     -    !"},
         "!RAZEM pozycji=    1!      10,00!      -   !     10,80!      -   !     10,00!     -    !",
         "!Marzec        2024r.!          !      -   !      0,80!      -   !      0,80!     -    !"},
        {"RAPORT FISKALNY: its gross twice", "2024", "03",
         {WpisTestowy(1, {{3, "A1"}, {6, "RAPORT FISKALNY"}, {7, "200"}, {22, "100"}, {19, "100"}}),
          WpisTestowy(2, {{3, "A2"}, {6, "RaportFiskalny"}, {7, "100"}, {22, "100"}})},
         {"!      -   !    228,00!    100,00!      -   !    100,00!", "!    228,00!     28,00!     23,00!      -   !      5,00!"},
         "!RAZEM pozycji=    2!     300,00!      -   !    351,00!    200,00!      -   !    100,00!",
         "!Marzec        2024r.!          !    228,00!     51,00!     46,00!      -   !      5,00!"},
        {"February 2013 sums the first group only", "2013", "02",
         {WpisTestowy(1, {{3, "A1"}, {7, "200"}, {22, "100"}, {28, "100"}, {27, "50"}})},
         {"!      -   !    257,00!    200,00!      -   !     -    !", "!      -   !     57,00!     46,00!      -   !     -    !"},
         "!RAZEM pozycji=    1!     100,00!      -   !    223,00!    100,00!      -   !     -    !",
         "!Luty          2013r.!          !      -   !     23,00!     23,00!      -   !     -    !"},
        {"March 2013 sums both groups", "2013", "03",
         {WpisTestowy(1, {{3, "A1"}, {7, "200"}, {22, "100"}, {28, "100"}, {27, "50"}})},
         {"!      -   !    257,00!    200,00!      -   !     -    !", "!      -   !     57,00!     46,00!      -   !     -    !"},
         "!RAZEM pozycji=    1!     200,00!      -   !    246,00!    200,00!      -   !     -    !",
         "!Marzec        2013r.!          !      -   !     57,00!     46,00!      -   !     -    !"},
    };
    for (const auto& p : przypadki) {
        Druk s;
        // No year file is written here: unlike the ledger, this register prints without one and
        // numbers its entries from 1.
        const QStringList l = Wydruk(s, Rejestr::Sprzedaz, p.wpisy, p.rrrr, p.mm);
        const QString l1 = Pierwsza(l, QStringLiteral("!A1 ")), l2 = Nastepna(l, QStringLiteral("!A1 "));
        // Position 72 is the ruling before the first money column, after the margin, the numbers,
        // the dates and the names. The search text ends with a space so that it finds the number
        // A1 as a whole.
        EXPECT_EQ(l1.mid(72).toStdString(), p.wiersze[0].toStdString()) << p.opis;
        EXPECT_EQ(l2.mid(72).toStdString(), p.wiersze[1].toStdString()) << p.opis;
        // The summary block is set further right; from position 40 the line begins with its ruling
        // and the count of entries.
        EXPECT_EQ(Pierwsza(l, QStringLiteral("!RAZEM")).mid(40).toStdString(), p.razem.toStdString()) << p.opis;
        EXPECT_EQ(Nastepna(l, QStringLiteral("!RAZEM")).mid(40).toStdString(), p.miesiac.toStdString()) << p.opis;
        // This ruling closes the heading and then follows each entry, hence one more than the
        // number of entries. The top line of the table is divided otherwise and does not match.
        EXPECT_EQ(l.filter(QStringLiteral("!-----------------!--------------------!")).size(), static_cast<qsizetype>(p.wpisy.size()) + 1) << p.opis;
    }
    // A month all at rate A ends with the VAT due.
    Druk s;
    const QStringList l = Wydruk(s, Rejestr::Sprzedaz,
                                 {WpisTestowy(1, {{7, "100"}, {22, "100"}}), WpisTestowy(2, {{7, "33,33"}, {22, "33,33"}})});
    // The last four lines are an empty one, the VAT due, another empty one and the signature. The
    // amount is 23,00 + 7,67 = 30,67, with the VAT on 33,33 rounded from 7,6659.
    EXPECT_EQ(l.mid(l.size() - 4).join(u'|').toStdString(),
              "|  Kwota podatku należnego  =      30,67 PLN||  Sporządził :Kowalska Ewa");
}

// For a vehicle cost of 1000,00 the half of the VAT not deducted, 115,00, joins the cost. In 2018
// that makes 1115,00 and a gross of 1230,00. In 2019 the cost is 75 % of it, 836,25, and the gross
// 836,25 + 115,00 = 951,25. The correction KorZakupVAT is printed although it holds no amount,
// whereas an entry with wages alone is left out.
TEST(DrukZakupowVat, WartosciWpisu) {
    const struct {
        const char* opis;
        QString rrrr;
        Pola pola;
        // The two lines of the entry start at the gross and at the VAT to deduct, the two of the
        // summary at the net sum and at the gross sum, so one case checks all four against each
        // other.
        QString l1, l2;  // line 1 from the gross cell, line 2 from the VAT to deduct
        QString razem, miesiac;  // the block's two figure lines from their first amount
    } przypadki[] = {
        {"vehicle in 2018", "2018", {{13, "1000,00"}, {28, "1000,00"}, {33, "50"}},
         "!   1230,00!       -  !      -  !      -  !     -   !  1115,00!    -    !",
         "!    115,00!       -  !      -  !     -   !    -    !   115,00!+50%VAT  !",
         "!      1115,00!    1115,00!      0,00!     0,00!     0,00!     0,00!  1115,00!     0,00!",
         "!      1230,00!     115,00!      0,00!     0,00!     0,00!     0,00!   115,00!   -     !"},
        {"vehicle in 2019", "2019", {{13, "1000,00"}, {28, "1000,00"}, {33, "50"}},
         "!    951,25!       -  !      -  !      -  !     -   !   836,25!    -    !",
         "!    115,00!       -  !      -  !     -   !    -    !   115,00!50%VAT*75!",
         "!       836,25!     836,25!      0,00!     0,00!     0,00!     0,00!   836,25!     0,00!",
         "!       951,25!     115,00!      0,00!     0,00!     0,00!     0,00!   115,00!   -     !"},
        {"goods at half VAT", "2024", {{9, "100,00"}, {22, "100,00"}, {33, "50"}},
         "!    111,50!    100,00!      -  !      -  !     -   !     -   !    -    !",
         "!     11,50!     11,50!      -  !     -   !    -    !     -   !-50% Vat !",
         "!       100,00!     100,00!    100,00!     0,00!     0,00!     0,00!     0,00!     0,00!",
         "!       111,50!      11,50!     11,50!     0,00!     0,00!     0,00!     0,00!   -     !"},
        {"a zero purchase correction", "2024", {{6, "KorZakupVAT"}},
         "!       -  !       -  !      -  !      -  !     -   !     -   !    -    !",
         "!       -  !       -  !      -  !     -   !    -    !     -   !     -   !",
         "!         0,00!       0,00!      0,00!     0,00!     0,00!     0,00!     0,00!     0,00!",
         "!         0,00!       0,00!      0,00!     0,00!     0,00!     0,00!     0,00!   -     !"},
        {"a cost at 22 % only", "2024", {{13, "100,00"}, {27, "100,00"}},
         "!    122,00!       -  !      -  !      -  !     -   !   100,00!    -    !",
         "!     22,00!       -  !      -  !     -   !    -    !    22,00!     -   !",
         "!       100,00!     100,00!      0,00!     0,00!     0,00!     0,00!   100,00!     0,00!",
         "!       122,00!      22,00!      0,00!     0,00!     0,00!     0,00!    22,00!   -     !"},
        {"a sale and a cost: dashes in the goods columns", "2024", {{7, "100,00"}, {13, "50,00"}, {22, "100,00"}, {28, "50,00"}},
         "!     61,50!       -  !      -  !      -  !     -   !    50,00!    -    !",
         "!     11,50!       -  !      -  !     -   !    -    !    11,50!     -   !",
         "!        50,00!      50,00!      0,00!     0,00!     0,00!     0,00!    50,00!     0,00!",
         "!        61,50!      11,50!      0,00!     0,00!     0,00!     0,00!    11,50!   -     !"},
        {"an untaxed cost", "2024", {{10, "0,50"}, {24, "0,50"}},
         "!      0,50!       -  !      -  !      -  !     -   !     -   !     0,50!",
         "!       -  !       -  !      -  !     -   !    -    !     -   !     -   !",
         "!         0,50!       0,00!      0,00!     0,00!     0,00!     0,00!     0,00!     0,50!",
         "!         0,50!       0,00!      0,00!     0,00!     0,00!     0,00!     0,00!   -     !"},
    };
    for (const auto& p : przypadki) {
        Druk s;
        // The amounts come from the case, while the day and the number are set here for all of
        // them. The number DOK is what the lines are looked up by.
        WpisKsiegi w = WpisTestowy(1, p.pola);
        w.pole(2) = Item::Tekst(QStringLiteral("05"));
        w.pole(3) = Item::Tekst(QStringLiteral("DOK"));
        // The second entry has only field 12. It must neither appear in the printout nor raise the
        // count of the summary, which stays at 1.
        const QStringList l = Wydruk(s, Rejestr::Zakupy, {w, WpisTestowy(2, {{3, "PLACE"}, {12, "5000,00"}})}, p.rrrr);
        EXPECT_TRUE(l.filter(QStringLiteral("PLACE")).isEmpty()) << p.opis;  // wages alone: not printed
        // Position 62 is the ruling before the gross cell; what stands to the left of it is the
        // same in every case.
        EXPECT_EQ(Pierwsza(l, QStringLiteral("!DOK")).mid(62).toStdString(), p.l1.toStdString()) << p.opis;
        EXPECT_EQ(Nastepna(l, QStringLiteral("!DOK")).mid(62).toStdString(), p.l2.toStdString()) << p.opis;
        // The count is part of the search text. If the wages were counted, the line would not be
        // found and the comparison would fail with an empty string.
        EXPECT_EQ(Pierwsza(l, QStringLiteral("RAZEM pozycji zakupu     1 ")).mid(47).toStdString(), p.razem.toStdString()) << p.opis;
        EXPECT_EQ(Nastepna(l, QStringLiteral("RAZEM pozycji zakupu")).mid(47).toStdString(), p.miesiac.toStdString()) << p.opis;
        // The page count in the prompt comes from the entries chosen for this register, not from
        // the empty printout or the cases' amounts.
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Ilość stron = 1"))) << p.opis;
    }
}

// The sums cover the whole month even if one page is printed: 99 times 10,00 and 500,00 make
// 1490,00. The VAT is 99 times 2,30 and half of 115,00, so 227,70 + 57,50 = 285,20. The count on
// the same line reads 52, the number of the last entry on page 2.
TEST(DrukZakupowVat, PodsumowanieCalegoMiesiaca) {
    // Page 2 of a month of 100 purchases of 10,00 at rate A, one of them a car's goods at half VAT.
    Druk s;
    std::vector<WpisKsiegi> wpisy;
    for (int i = 1; i <= 99; ++i) wpisy.push_back(WpisTestowy(i, {{9, "10,00"}, {22, "10,00"}}));
    // The one entry at half VAT stands at number 100, beyond the printed page. Its 57,50 shows in
    // the closing lines only if the entries after page 2 are summed as well.
    wpisy.push_back(WpisTestowy(100, {{9, "500,00"}, {22, "500,00"}, {33, "50"}}));
    const QStringList l = Wydruk(s, Rejestr::Zakupy, wpisy, QStringLiteral("2024"), QStringLiteral("03"), "2");
    // Exactly one page heading may appear, the one of page 2; the summary must not bring a heading
    // of its own.
    EXPECT_EQ(l.filter(QStringLiteral("!Zapisy")).size() + l.filter(QStringLiteral("Zapisy strona  2")).size(), 1);
    EXPECT_EQ(Pierwsza(l, QStringLiteral("RAZEM pozycji zakupu")).toStdString(),
              "                  ! RAZEM pozycji zakupu    52 !      1490,00!    1490,00!   1490,00!     0,00!     0,00!     0,00!     0,00!     0,00!");
    EXPECT_EQ(Nastepna(l, QStringLiteral("RAZEM pozycji zakupu")).toStdString(),
              "                  !         Marzec  2024r.     !      1775,20!     285,20!    285,20!     0,00!     0,00!     0,00!     0,00!   -     !");
    EXPECT_EQ(Pierwsza(l, QStringLiteral("Kwota VAT")).toStdString(), " Kwota VAT podatku naliczonego do odliczenia =  285,2 ");
    // Both closing amounts are written without a trailing zero, 285,2 and 57,5, unlike the two
    // decimals in the table.
    EXPECT_EQ(Pierwsza(l, QStringLiteral("W tym kwota")).toStdString(), " W tym kwota - Vat 50% do odliczenia =  57,5 ");
    EXPECT_TRUE(s.wydruk.zaSzerokie.isEmpty());

    // 1000,00 net, of which 200,00 untaxed: 800,00 taxed; no car: no 50 % line.
    Druk t;
    const QStringList m = Wydruk(t, Rejestr::Zakupy, {WpisTestowy(1, {{9, "800,00"}, {22, "800,00"}}), WpisTestowy(2, {{10, "200,00"}})});
    EXPECT_EQ(Pierwsza(m, QStringLiteral("RAZEM pozycji zakupu")).mid(47, 27).toStdString(), "!      1000,00!     800,00!");
    // The line about the 50 % VAT is printed only if the month has such an amount, so it is left
    // out here and not shown with a zero.
    EXPECT_TRUE(m.filter(QStringLiteral("W tym kwota")).isEmpty());
}

// A failure while the first heading is printed gets a message of its own about a printer that is
// not connected, with its own title and icon. A failure further down the page gives the numbered
// error instead.
TEST(DrukZakupowVat, BladDrukarkiPrzyPierwszejGlowce) {
    Druk s;
    // The second line still belongs to the heading, so no entry has been printed when the failure
    // comes.
    DrukarkaPsujaca psujaca(2);
    bool wziety = false;
    s.uslugi.nowyWydruk = [&psujaca, &wziety]() -> std::unique_ptr<Printer> {
        wziety = true;
        return std::make_unique<DrukarkaPrzekazana>(psujaca);
    };
    Wydruk(s, Rejestr::Zakupy, Wpisy(3));
    ASSERT_TRUE(wziety);
    EXPECT_TRUE(psujaca.anulowany);
    // The whole dialog record is taken, as the title and the icon are part of what is expected
    // here and not just the text.
    const ZapisKomunikatu& k = s.dialogi.zapis().back();
    EXPECT_EQ(k.tekst, QStringLiteral(" Błąd - druarka nie jest podłączona do komputera lub nie przydzielona"));
    EXPECT_EQ(k.tytul, QStringLiteral(" Włącz Drukarkę"));
    EXPECT_EQ(k.ikona, Ikona::Krytyczna);
    // The printer-ready question answered No: nothing at all.
    Druk t;
    t.miesiac(QStringLiteral("2024"), QStringLiteral("03"), Wpisy(3));
    t.dialogi.odpowiedz(Odpowiedz::Nie);
    Drukuj(t, Rejestr::Zakupy);
    EXPECT_EQ(t.drukarka, nullptr);
    // One dialog means that the printer question was the last: neither the page prompt nor a
    // message may follow a No.
    EXPECT_EQ(t.dialogi.zapis().size(), 1u);
}

// The form N adds the months up: 2 times 1200 to the end of February and 1200 for March make
// 3600,00, and 4500,00 less that is 900,00. The form R counts the stock: 5000,00 + 4000,00 +
// 800,00 - 450,25 = 9349,75, which 6000,00 of revenue turns into -3349,75. Small letters work like
// capitals.
TEST(RozliczenieMiesieczne, FormyNiR) {
    // A month without entries, with 1000 of purchases, 200 of purchase costs, a stock of 0 and
    // 1500 of sales. The stock of 0 marks a month that is not closed, so the form R passes over it
    // and takes the last month with a stock, February with 450,25.
    const MiesiacRokuTestowy kwartal{0, "1000", "200", "0", "1500"};
    const struct {
        const char* opis;
        const char *mm, *forma;
        std::vector<MiesiacRokuTestowy> miesiace;
        QStringList tresc;  // the body between the three empty lines and the closing
    } przypadki[] = {
        {"N to March", "03", "N", {kwartal, kwartal, kwartal},
         {"    A. Koszty", "       Koszty                 za Luty              2400,00",
          "       Zakupy towarow         za Marzec            1000,00", "       Koszty zakupu          za Marzec             200,00",
          "       =======================================================", "       Razem koszty zakupow   za Marzec            3600,00", "",
          "    B. Przychody", "       Przychody ze sprzedazy za  3   mies.       4500,00", "", "    C. Dochod",
          "       Dochod B-A             za  3   mies.        900,00", "                              ================================", ""}},
        {"n as N, January", "01", "n", {{0, "1000.50", "200", "0", "1500"}},
         {"    A. Koszty", "       Koszty                 za                      0,00",
          "       Zakupy towarow         za Styczeń           1000,50", "       Koszty zakupu          za Styczeń            200,00",
          "       =======================================================", "       Razem koszty zakupow   za Styczeń           1200,50", "",
          "    B. Przychody", "       Przychody ze sprzedazy za  1   mies.       1500,00", "", "    C. Dochod",
          "       Dochod B-A             za  1   mies.        299,50", "                              ================================", ""}},
        {"r as R: the stock of the latest closed month", "04", "r",
         {{0, "1000", "200", "300", "1500"}, {0, "1000", "200", "450.25", "1500"}, kwartal, kwartal},
         {"      Koszty", "       Remanent Poczatkowy +  na 01-01-2024        5000,00",
          "       Zakupy towarow         za  4  mies.        4000,00", "       Koszty zakupu          za  4  mies.         800,00",
          "       Remanent koncowy    -  na 29-02-2024         450,25",
          "       ==============================================================", "    A. Razem koszty zakupow   za Kwiecień          9349,75", "",
          "    B. Przychody", "       Przychody ze sprzedazy za  4  mies.        6000,00", "", "    C. Dochod",
          "       Dochod B-A             za  4  mies.       -3349,75", "                              =======================================", "", ""}},
        {"X: no body", "03", "X", {kwartal}, {}},
    };
    for (const auto& p : przypadki) {
        Druk s;
        s.rok(QStringLiteral("2024"), QStringLiteral("0"), p.miesiace, QStringLiteral("5000"));
        s.dialogi.wpisz(QString::fromLatin1(p.forma));
        // The result is true for the unknown form X as well: it prints the heading and the closing
        // without a body and counts as done.
        EXPECT_TRUE(DrukujRozliczenieMiesieczne(s.stan, s.uslugi, {QString::fromLatin1(p.mm), QStringLiteral("2024")})) << p.opis;
        const QStringList l = s.linie();
        // Nine lines of heading and three at the end are cut off below. With fewer than 12 lines
        // the length would turn negative, and mid() would then take everything up to the end.
        ASSERT_GE(l.size(), 12) << p.opis;
        EXPECT_EQ(l[2].toStdString(), "  SKLEP Wiśniewski Adam Nip 5250000000") << p.opis;
        EXPECT_TRUE(l[3].startsWith(QStringLiteral(" Rozliczenie miesieczne przychodow i rozchodow  za miesiąc "))) << p.opis;
        // Only N, in either case, gives the cumulative title; any other letter, X included, gets
        // the one about stocks.
        EXPECT_EQ(l[5], QString(20, u' ') + (QString::fromLatin1(p.forma).toUpper() == u"N" ? QStringLiteral(" Narastajaco ") : QStringLiteral("Remanentami")))
            << p.opis;
        PorownajWydruk(l.mid(9, l.size() - 12), p.tresc);
        EXPECT_EQ(l.back(), QStringLiteral("  Sporządził :Kowalska Ewa")) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral(" Rozliczenie wykonane")) << p.opis;
        EXPECT_TRUE(s.wydruk.zakonczony) << p.opis;
    }
    // A missing year file: its message and nothing printed; Cancel: nothing.
    Druk s;
    // The month file exists and the year file does not. The settlement takes its figures from the
    // year file alone, so the month cannot stand in for it.
    s.miesiac(QStringLiteral("2024"), QStringLiteral("03"), {});
    s.dialogi.wpisz("N");
    EXPECT_FALSE(DrukujRozliczenieMiesieczne(s.stan, s.uslugi, {QStringLiteral("03"), QStringLiteral("2024")}));
    EXPECT_EQ(s.drukarka, nullptr);
    EXPECT_EQ(s.dialogi.zapis().back().tekst, QStringLiteral("Bład 53 w lini 1"));
    EXPECT_EQ(s.dialogi.zapis().back().ikona, Ikona::Krytyczna);
    // A year file cut short is named and nothing prints.
    Druk u;
    // The file has its heading and one line for a month, then ends. The figures for the printout
    // cannot be read to the end, so the message names the file and nothing is printed, not even
    // the month that is there.
    u.folder.zapisz(QStringLiteral("FIRMA\\ksiega\\ksia2024.dta"), QStringLiteral("\"F\",\"N\",\"I\",\"US\",\"1\",\"\",0,\"\",0,0,0\n1,0,0,0,0,0,0,0,0,\"\",0\n"));
    u.dialogi.wpisz("N");
    EXPECT_FALSE(DrukujRozliczenieMiesieczne(u.stan, u.uslugi, {QStringLiteral("03"), QStringLiteral("2024")}));
    EXPECT_EQ(u.drukarka, nullptr);
    EXPECT_TRUE(u.dialogi.zapis().back().tekst.startsWith(QStringLiteral("Bład 62 w lini 1"))) << u.dialogi.zapis().back().tekst.toStdString();
    EXPECT_TRUE(u.dialogi.zapis().back().tekst.contains(QStringLiteral("ksia2024.dta"))) << u.dialogi.zapis().back().tekst.toStdString();
    Druk t;
    t.rok(QStringLiteral("2024"));
    // Cancel at the question about the form ends the call before anything is printed, although the
    // year file is in order.
    t.dialogi.anuluj();
    EXPECT_FALSE(DrukujRozliczenieMiesieczne(t.stan, t.uslugi, {QStringLiteral("03"), QStringLiteral("2024")}));
    EXPECT_EQ(t.drukarka, nullptr);
}

TEST(LiniaWydruku, KomorkiJakFormatyIDoLewej) {
    // Amounts of every column format written from their units give what the format gives for zl(): halves away
    // from zero, tiny amounts that round to nothing without a sign, a value wider than its column, and amounts
    // past the exact range (the format's own digits then).
    using Format = QString (*)(double);
    // The casts give the formats one common pointer type, so that a single loop can go over them.
    const Format formaty[] = {Format(FormatKwoty7), Format(FormatKwoty9), Format(FormatKwoty10),
                              Format(FormatKwoty11), Format(FormatKwoty13), Format(FormatLiczby5)};
    // The values sit on the edges of rounding: 0,005 and -0,005 round away from zero, 0,0025 has
    // to lose its sign when it becomes nothing, and 999999,995 gains a digit. The largest ones are
    // wider than the narrow columns.
    const double kwoty[] = {0.00005, -0.00005, 0.0025, -0.0025, 0.005, -0.005, 0.015, -1.115, 12.345, -12.34,
                            999999.995, 1234567.89, -99999999.99, 9999999999.99, 123456789012.34};
    for (const Format f : formaty) {
        for (const double zl : kwoty) {
            const KwotaWydruku k = KwotaWydruku::Liczby(zl);
            // The expected text formats the value that the amount gives back, not the double it
            // was made from, so only the writing is compared and not the conversion into an
            // amount.
            EXPECT_EQ(LiniaWydruku(u"!").kwota(f, k).zabierz(), u'!' + f(k.zl())) << zl;
            EXPECT_EQ(KomorkaKwoty(QStringLiteral("! "), f, k, QStringLiteral("-")), QStringLiteral("! ") + f(k.zl())) << zl;
        }
        // An amount left at its default takes the text for empty as it is, without the ruling and
        // space that come before a real amount. That text must therefore fill the whole cell by
        // itself.
        EXPECT_EQ(KomorkaKwoty(QStringLiteral("! "), f, {}, QStringLiteral("  -  ")), QStringLiteral("  -  "));
    }
    // A stored text cut or padded as DoLewej does, Polish letters included; DoPrawej keeps the last characters.
    for (const char* t : {"", "Łódź", "Hurtownia \xa3\xf3" "dzka sp. z o.o.", "12345"}) {
        // The string with the two escapes is split in two in the list above, because a hex escape
        // takes in every hex digit that follows and the "d" would become part of it.
        const Item pole = Item::Tekst(ZWindows1250(t));
        // Width 0 must give nothing, 3 cuts and 12 pads, while 5 fits "12345" exactly. The item is
        // written once as a stored field and, in the next loop, as a ready text.
        for (int szerokosc : {0, 3, 5, 12})
            EXPECT_EQ(LiniaWydruku(u">").doLewej(pole, szerokosc).zabierz(), u'>' + DoLewej(pole.tekst(), szerokosc));
        for (int szerokosc : {0, 3, 5, 12}) {
            EXPECT_EQ(LiniaWydruku({}).doLewej(pole.tekst(), szerokosc).zabierz(), DoLewej(pole.tekst(), szerokosc));
            EXPECT_EQ(LiniaWydruku({}).doPrawej(pole.tekst(), szerokosc).zabierz(), DoPrawej(pole.tekst(), szerokosc));
        }
    }
}

TEST(LiniaWydruku, LiczbyJakFormaty) {
    using Format = QString (*)(double);
    // The long long values are turned into doubles for the expected text. All of them lie below 2
    // to the 53rd, so the conversion is exact; the last two stand on either side of the step to 16
    // digits.
    for (const Format f : {Format(FormatLiczby3), Format(FormatLiczby5), Format(FormatKwoty9)})
        for (const long long n : {0LL, 7LL, -7LL, 123LL, 12345LL, -12345LL, 1234567LL, 999999999999999LL, 1000000000000000LL})
            EXPECT_EQ(LiniaWydruku(u"!").liczba(f, n).zabierz(), u'!' + f(static_cast<double>(n))) << n;
}

// An amount field read by its bytes as they stand comes to what the number the reader gives it comes to, in
// every stored form, quoted or bare, and the same off a pass's view of the field.
TEST(KwotaWydruku, PoleJakLiczbaCzytnika) {
    // Besides ordinary amounts the list holds texts that are numbers only at their start, such as
    // "12,5,5" or "1 234,50", others with no number at all, and signs, leading zeros and spaces.
    // Whatever the reader makes of them, the fast way has to give the same.
    const char* wartosci[] = {"12,50", "12.5", "-3", "0", "0,00", "-0", "12,", ",5", "0012", "1,234", "12,5,5",
                              " 12", "12 ", "1 234,50", "abc", "", "9999999999999,99", "99999999999,99",
                              "100000000000,01", "-123456789012,34", "7,1", "0,07", "1e5", "+5"};
    for (const char* w : wartosci) {
        for (const bool cudzyslow : {true, false}) {
            // In quotes a comma is part of the text, while in a bare value it ends the item. So
            // "12,50" gives 12,50 when quoted and 12 when bare, and the same list tests both.
            const QByteArray bajty = cudzyslow ? '"' + QByteArray(w) + '"' : QByteArray(w);
            CzytnikPozycji czytnik(bajty + ",\r\n");
            WpisKsiegi wpis;
            wpis.pole(7) = czytnik.nastepny();
            // The yardstick starts from the bytes that were stored in the field and not from the
            // text of the list, so it holds for a bare value cut at its comma as well.
            const double liczba = LiczbaNaPoczatku(wpis.pole(7).wartoscBajty(), Przecinek::JakKropka);
            EXPECT_EQ(KwotaWydruku::Pola(wpis, 7), KwotaWydruku::Liczby(liczba)) << bajty.constData();
            static constexpr int kPierwsze[] = {1};
            // The reader has already taken the first item, so the pass needs one set back to the
            // start to see the same bytes.
            CzytnikPozycji odPoczatku = czytnik.odPozycji(0);
            // (the first record only: a bare value with commas stands for several items)
            bool pierwszy = true;
            PrzejdzWybranePola(odPoczatku, kPierwsze, 2, RekordUrwany::Zostaw,
                               [&](qsizetype, const WidokPozycji* p) {
                                   // Later calls may be about what a bare value left behind its
                                   // comma, to which the expected number does not apply.
                                   if (pierwszy) {
                                       EXPECT_EQ(KwotaWydruku::Pola(p[0]), KwotaWydruku::Liczby(liczba)) << bajty.constData();
                                   }
                                   pierwszy = false;
                               });
        }
    }
}

// Compares both VAT registers line by line for one month, where other tests look at single cells.
// A register picks its own entries and numbers them from 1, so the third entry of the month is
// number 1 among the purchases. The received date comes from field 14 cut to five characters,
// "02-03-2024" to "02-03", and is the issue date where that field is empty.
TEST(WydrukiRejestrowVat, CalyWydrukMalegoMiesiaca) {
    // A month of a sale, a fiscal report, a purchase of goods received on another day, a car's cost at half VAT
    // and a cost with a long remark, the car's goods at half VAT: every line of both registers, the heads, the rulings
    // and the summaries.
    const std::vector<WpisKsiegi> wpisy = {
        WpisTestowy(1, {{2, "04"}, {3, "FV/1/2024/bardzo/dlugi"}, {4, "Hurtownia Polna Spółka Akcyjna w Radomiu"}, {5, "26-600 Radom"},
                        {6, "Sprzedaż towarów i usług"}, {7, "200,00"}, {8, "0,50"}, {17, "525-000-00-00-123"}, {22, "100,00"}, {19, "100,00"},
                        {18, "0,50"}}),
        WpisTestowy(2, {{2, "31"}, {3, "RF"}, {4, "Kasa"}, {6, "raport fiskalny"}, {7, "10,00"}, {14, "01.04"}, {20, "10,00"}}),
        WpisTestowy(3, {{2, "06"}, {3, "FZ/7"}, {4, "Sklep"}, {6, "Zakup"}, {9, "300,00"}, {22, "100,00"}, {20, "100,00"}, {19, "50,00"},
                        {18, "50,00"}, {23, "0,00"}, {14, "02-03-2024"}, {15, "uwaga"}}),
        WpisTestowy(4, {{2, "10"}, {3, "P/7"}, {4, "Auto"}, {6, "Paliwo"}, {13, "200,00"}, {28, "200,00"}, {33, "50"}}),
        WpisTestowy(5, {{2, "12"}, {3, "K/2"}, {4, "Biuro"}, {6, "Koszt"}, {10, "50,00"}, {11, "1,00"}, {26, "51,00"},
                        {15, "remont dachu"}}),
        WpisTestowy(6, {{2, "15"}, {3, "FZ/9"}, {4, "Salon"}, {6, "Zakup"}, {9, "100,00"}, {22, "100,00"}, {33, "50"}}),
    };
    // Among the purchases the car's cost is 75 % of 200,00 + 23,00, so 167,25, and the net sum
    // 300,00 + 167,25 + 51,00 + 100,00 = 618,25. The VAT adds up to 33,50 + 23,00 + 4,08 + 11,50 =
    // 72,08. The line about the 50 % VAT holds only the 11,50 of the goods and not the 23,00 of
    // the car's cost.
    const struct {
        Rejestr rejestr;
        QStringList linie;
    } przypadki[] = {
        {Rejestr::Sprzedaz,
         {
             "",
             "  SKLEP Nowak Jan Nip 5250000000",
             "  EWIDENCJA Sprzedaży VAT  za miesiąc Marzec 2024r.",
             "                                                       Zapisy strona  1",
             " Wersja " + TekstWersji(),
             " !-----!-----!-----!--------------------!-------------------------------!----------!----------!----------!----------!----------!",
             " ! L.p !Wysta!Otrzy!  Numer Faktury     !  Imie i nazwisko (Skrot Firmy)!Kwo0%Zw+Np!BruttoSprz! Netto 23%!  Netto 8%!Netto   5%!",
             " ! NIP             !PrzedmiotOpodatkowan!  Adres                        !BSprzBrutt!VATnalezny! VAT 23%  !  VAT 8%  !Vat    5% !",
             " !-----------------!--------------------!-------------------------------!----------!----------!----------!----------!----------!",
             " !    1!04.03!04.03!FV/1/2024/bardzo/dlu!Hurtownia Polna Spółka Akcyjna !      0,50!    228,50!    100,00!      -   !    100,00!",
             " !525-000-00-00-123!Sprzedaż towarów i u!26-600 Radom                   !      -   !     28,00!     23,00!      -   !      5,00!",
             " !-----------------!--------------------!-------------------------------!----------!----------!----------!----------!----------!",
             " !    2!31.03!01.04!RF                  !Kasa                           !      -   !     10,80!      -   !     10,00!     -    !",
             " !                 !raport fiskalny     !                               !     10,80!      0,80!      -   !      0,80!     -    !",
             " !-----------------!--------------------!-------------------------------!----------!----------!----------!----------!----------!",
             " ! Wersja " + TekstWersji(),
             " !=================!====================!====================!==========!==========!==========!==========!==========!==========!",
             "                                        !                    !RazemSprze!Kwota0%iZw!WartSprzeB! Netto 23%!  Netto 8%!Netto   5%!",
             "                                        !Posumowanie miesiaca!  Netto   !BSprzBrutt!VATnalezny! VAT 23%  !  VAT 8%  ! Vat  5%  !",
             "                                        !--------------------!----------!----------!----------!----------!----------!----------!",
             "                                        !RAZEM pozycji=    2!     210,00!      0,50!    239,30!    100,00!     10,00!    100,00!",
             "                                        !Marzec        2024r.!          !     10,80!     28,80!     23,00!      0,80!      5,00!",
             "                                        !-------------------------------!----------!----------!----------!----------!----------!",
             "",
             "",
             "",
             "  Kwota podatku należnego  =      28,80 PLN",
             "",
             "  Sporządził :Kowalska Ewa",
         }},
        {Rejestr::Zakupy,
         {
             "",
             " SKLEP Nowak Jan Nip 5250000000",
             " EWIDENCJA ZAKUPOW VAT  za miesiąc Marzec 2024r.",
             "                                                       Zapisy strona  1",
             QStringLiteral("Wersja ") + TekstWersji(),
             "!-----!-----!-----!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
             "! L.p !Wysta!Otrzy!Numer Faktury! Imie i Nazwisko (Firma Nazwa!WartZakBru!Netto  23%!Netto  8%!Netto 5% !Netto  0%!KosztOpod!KosztNieO!",
             "! NIP             !PrzedmiOpodat! Adres                       !VATdoOdlic!VAT 23%   !VAT 8%   !Vat 5%   !NettoZwNp!VatK.Opod! Uwagi   !",
             "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
             "!    1!06.03!02-03!FZ/7         !Sklep                        !    333,50!    100,00!   100,00!    50,00!    50,00!     -   !    -    !",
             "!                 !Zakup        !                             !     33,50!     23,00!     8,00!     2,50!    -    !     -   !uwaga    !",
             "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
             "!    2!10.03!10.03!P/7          !Auto                         !    190,25!       -  !      -  !      -  !     -   !   167,25!    -    !",
             "!                 !Paliwo       !                             !     23,00!       -  !      -  !     -   !    -    !    23,00!50%VAT*75!",
             "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
             "!    3!12.03!12.03!K/2          !Biuro                        !     55,08!       -  !      -  !      -  !     -   !    51,00!    -    !",
             "!                 !Koszt        !                             !      4,08!       -  !      -  !     -   !    -    !     4,08!remont da!",
             "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
             "!    4!15.03!15.03!FZ/9         !Salon                        !    111,50!    100,00!      -  !      -  !     -   !     -   !    -    !",
             "!                 !Zakup        !                             !     11,50!     11,50!      -  !     -   !    -    !     -   !-50% Vat !",
             "!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!",
             "                  !============================!=============!===========!==========!=========!=========!=========!=========!=========!",
             "                  !                            !WarZakupuNett!OpodZakuNet!Netto 23 %!Netto 8% !Netto  5%!Netto 0% !KosztOpod!KosztyNiO!",
             "                  ! Podsumowanie miesiąca      !RazemBruttoZa!VATdoOdlicz!VAT  23%  !VAT  8%  ! Vat   5%!NettoZwNp!Vat Opod !    -    !",
             "                  !----------------------------!-------------!-----------!----------!---------!---------!---------!---------!---------!",
             "                  ! RAZEM pozycji zakupu     4 !       618,25!     618,25!    200,00!   100,00!    50,00!    50,00!   218,25!     0,00!",
             "                  !         Marzec  2024r.     !       690,33!      72,08!     34,50!     8,00!     2,50!     0,00!    27,08!   -     !",
             "                  !----------------------------!-------------!-----------!----------!---------!---------!---------!---------!---------!",
             "",
             "",
             " Kwota VAT podatku naliczonego do odliczenia =  72,08 ",
             " W tym kwota - Vat 50% do odliczenia =  11,5 ",
             "",
             " Sporządził :Kowalska Ewa",
         }},
    };
    // Both registers print from the same entries, so an entry that is missing from one of them was
    // left out by its rule and not by the data. The long number and description also have to keep
    // within their cells, or the rulings would no longer line up.
    for (const auto& p : przypadki) {
        Druk s;
        const QStringList l = Wydruk(s, p.rejestr, wpisy);
        PorownajWydruk(l, p.linie);
        EXPECT_TRUE(s.wydruk.zaSzerokie.isEmpty()) << Nazwa(p.rejestr);
    }
}
