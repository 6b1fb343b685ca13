/*
 * Pins down the exact results of the text, date, tax number and postal code helpers, mostly
 * through tables of input and expected output. Many of the helpers change the string they are
 * given, so those tests start each case from a fresh copy and look at the argument after the call.
 * Two functions work through the shared state object: one reads its markers from it, the other
 * writes the address it found into it. Messages go to a scripted dialog object whose records are
 * compared.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/kody_pocztowe.h"
#include "core/common/nip.h"
#include "core/common/teksty.h"
#include "support/dialogi_skryptowe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
struct Zmiana {
    const char* przed;
    const char* po;
};
// Each function must both change its argument and return the new text, so the two are compared
// separately. The lambdas passed in spell out `QString&` as their return type, because a deduced
// one would drop the reference and not fit this signature.
void SprawdzZmiany(const char* nazwa, const std::function<QString&(QString&)>& f, std::initializer_list<Zmiana> lista) {
    for (const auto& z : lista) {
        QString t = QString::fromUtf8(z.przed);
        const QString wynik = f(t);
        EXPECT_EQ(t, QString::fromUtf8(z.po)) << nazwa << ": " << z.przed;
        EXPECT_EQ(wynik, t) << nazwa << ": " << z.przed;
    }
}
}  // namespace

TEST(Teksty, ZmianyWMiejscu) {
    // Every occurrence is replaced, not just the first, and a separator at either end is handled
    // as well.
    SprawdzZmiany("PrzecinekNaKropke", [](QString& t) -> QString& { return PrzecinekNaKropke(t); },
                  {{"1,5", "1.5"}, {",5", ".5"}, {"5,", "5."}, {"1,2,3", "1.2.3"}, {"0", "0"}, {"", ""}});
    SprawdzZmiany("KropkaNaPrzecinek", [](QString& t) -> QString& { return KropkaNaPrzecinek(t); },
                  {{".", ","}, {"12.50", "12,50"}, {"0", "0"}, {"", ""}});
    // A date that already starts with the day stays as it is, and slashes become dashes. An empty
    // text still gets its two separators, giving "--".
    SprawdzZmiany("OdwrocDate", [](QString& t) -> QString& { return OdwrocDate(t); },
                  {{"2024-05-17", "17-05-2024"}, {"17-05-2024", "17-05-2024"}, {"2024/05/17", "17-05-2024"}, {"", "--"}});
    SprawdzZmiany("RozstrzelTekst", [](QString& t) -> QString& { return RozstrzelTekst(t); },
                  {{"A", "A"}, {"AB", "A B"}, {"ABCD", "A B C D"}, {"", ""}});
    SprawdzZmiany("ZamienCudzyslowy", [](QString& t) -> QString& { return ZamienCudzyslowy(t); },
                  {{"\"", "''"}, {"a\"", "a''"}, {"bez", "bez"}});
    SprawdzZmiany("ZamienAmpersand", [](QString& t) -> QString& { return ZamienAmpersand(t); },
                  {{"&", "i"}, {"A&B&C", "AiBiC"}, {"bez", "bez"}});
}

TEST(Teksty, PolskieZnakiDoXml) {
    // The argument must stay unchanged here, unlike in the functions above. The ampersand becomes
    // "i", and that has to happen before the letters are encoded, or the ampersands of the new
    // entities would be replaced too.
    const QString t = QStringLiteral("Źródło ź & x");
    EXPECT_EQ(PolskieZnakiDoXml(t), QStringLiteral("&#377;r&#243;d&#322;o &#378; i x"));
    EXPECT_EQ(t, QStringLiteral("Źródło ź & x"));
    EXPECT_EQ(PolskieZnakiDoXml(QStringLiteral("ĄąĆćĘęŁłŃńÓóŚśŹźŻż")),
              QStringLiteral("&#260;&#261;&#262;&#263;&#280;&#281;&#321;&#322;&#323;&#324;&#211;&#243;&#346;&#347;"
                             "&#377;&#378;&#379;&#380;"));
}

TEST(Teksty, TekstMiedzyZnacznikami) {
    AppState stan;
    stan.znaczniki.ZnacznikPoczatku = QStringLiteral("<L0>");
    stan.znaczniki.ZnacznikKonca = QStringLiteral("</L0>");
    // The second line shows that markers match regardless of case and that text outside them is
    // ignored.
    for (const char* linia : {"<L0>12,50</L0>", "xx<l0>12,50</l0>yy"}) {
        QString t = QString::fromUtf8(linia);
        EXPECT_EQ(TekstMiedzyZnacznikami(t, stan), QStringLiteral("12,50")) << linia;
    }
    // A missing end marker and markers in the wrong order both raise the same error number, and
    // the line must come out of the failed call unaltered.
    for (const char* zla : {"<L0>12,50", "</L0>12,50<L0>"}) {
        QString t = QString::fromUtf8(zla);
        try {
            TekstMiedzyZnacznikami(t, stan);
            ADD_FAILURE() << zla;
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), NumerBledu::NiepoprawneWywolanie);
        }
        EXPECT_EQ(t, QString::fromUtf8(zla));
    }
}

TEST(Teksty, SumaKontrolnaRamki) {
    // The sum starts at 255 and XORs in each character code: 0x61 ^ 0x62 ^ 0x63 is 0x60, and 0xFF
    // ^ 0x60 is 0x9F. With no characters the starting value remains.
    EXPECT_EQ(SumaKontrolnaRamki(QStringLiteral("abc")), QStringLiteral("9F"));
    EXPECT_EQ(SumaKontrolnaRamki(QString()), QStringLiteral("FF"));
    EXPECT_EQ(SumaKontrolnaRamki(QStringLiteral("đ")), QStringLiteral("F"));  // 255 ^ 0xF0: no leading zero
    // A Polish letter counts by its Windows-1250 code: "ą" is 0xB9.
    EXPECT_EQ(SumaKontrolnaRamki(QStringLiteral("ą")), QString::number(255 ^ 0xB9, 16).toUpper());
}

TEST(Daty, MiesiaceIDni) {
    EXPECT_EQ(NazwaMiesiaca(1), QStringLiteral("Styczeń"));
    EXPECT_EQ(NazwaMiesiaca(12), QStringLiteral("Grudzien"));
    // A number outside 1 to 12 gives an empty name, whereas text that is no number throws.
    EXPECT_EQ(NazwaMiesiaca(13), QString());
    EXPECT_EQ(NazwaMiesiaca(0), QString());
    EXPECT_EQ(NazwaMiesiaca(QStringLiteral("03")), QStringLiteral("Marzec"));
    EXPECT_THROW(NazwaMiesiaca(QStringLiteral("marzec")), Blad);
    // The day passed in does not matter, only its month and year; February covers a leap year and
    // a common one, and December the turn of the year.
    EXPECT_EQ(OstatniDzienMiesiaca(QDate(2024, 2, 10)), 29);
    EXPECT_EQ(OstatniDzienMiesiaca(QDate(2023, 2, 1)), 28);
    EXPECT_EQ(OstatniDzienMiesiaca(QDate(2024, 12, 5)), 31);
    EXPECT_EQ(OstatniDzienMiesiaca(QDate(2024, 4, 30)), 30);
    EXPECT_EQ(DzienRoku(QDate(2024, 1, 1)), 1);
    EXPECT_EQ(DzienRoku(QDate(2024, 12, 31)), 366);
    // Days count from 1: 31 + 28 + 1 = 60.
    EXPECT_EQ(DzienRoku(QDate(2023, 3, 1)), 60);
}

TEST(Nip, SprawdzNipCzteryKomunikaty) {
    // The order of the checks shows in the table. "12 3456 3218" has 12 characters, yet the
    // message about spaces wins over the one about length. For 1234563218 the weighted sum is 118,
    // and 118 mod 11 = 8 matches the last digit. For 1234567890 it is 230 with remainder 10, which
    // no digit can match, so the final 0 is refused.
    const struct {
        const char* nip;
        const char* tekst;
        Ikona ikona;
        const char* tytul;
    } przypadki[] = {
        {"1234563218", "Wpisany numer NIP jest OK ", Ikona::Informacja, "OK !!"},
        {"1234567890", "Wpisany numer NIP jest błędny !! , lub napisany ze spacjami", Ikona::Krytyczna, "Popraw !!"},
        {"123-456-32-18", "Nip nie wpisany lub zła ilość znaków ", Ikona::Krytyczna, "Popraw !"},
        {"12 3456 3218", "Nip napisany ze spacjami ", Ikona::Krytyczna, "Popraw !"},
        {"", "Nip nie wpisany lub zła ilość znaków ", Ikona::Krytyczna, "Popraw !"},
        {"PL12345678", "Wpisany numer NIP jest błędny !! , lub napisany ze spacjami", Ikona::Krytyczna, "Popraw !!"},
    };
    for (const auto& p : przypadki) {
        DialogiSkryptowe d;
        SprawdzNip(QString::fromUtf8(p.nip), d);
        // Exactly one message per number; the assertion also guards the indexing below.
        ASSERT_EQ(d.zapis().size(), 1u) << p.nip;
        EXPECT_EQ(d.zapis()[0].tekst, QString::fromUtf8(p.tekst)) << p.nip;
        EXPECT_EQ(d.zapis()[0].ikona, p.ikona) << p.nip;
        EXPECT_EQ(d.zapis()[0].tytul, QString::fromUtf8(p.tytul)) << p.nip;
        EXPECT_EQ(d.zapis()[0].przyciski, Przyciski::OK) << p.nip;
    }
    // P and L count as 0: 0*6 + 0*5 + 1*7 + 2*2 + 3*3 + 4*4 + 5*5 + 6*6 + 7*7 = 146, remainder 3.
    EXPECT_TRUE(CyfraKontrolnaNipZgodna(QStringLiteral("PL12345673")));
}

TEST(Nip, BezBlankowIKresek) {
    // Blanks and dashes go wherever they stand, a country prefix stays, and the result is cut to
    // 15 characters.
    const Zmiana oczysc[] = {{"  123-456-78-90  ", "1234567890"}, {"", ""}, {"PL 123-456-78-90", "PL1234567890"},
                             {"1234567890123456789", "123456789012345"}};
    for (const auto& z : oczysc) {
        QString t = QString::fromUtf8(z.przed);
        OczyscNip(t);
        EXPECT_EQ(t, QString::fromUtf8(z.po)) << z.przed;
    }
    // Blanks count as separators just like dashes, and what follows the tenth digit is dropped.
    // The short "12-34" keeps its dash.
    const Zmiana bezKresek[] = {{"123-456-78-90", "1234567890"}, {"1234567890", "1234567890"},
                                {"123 456 78 90 12", "1234567890"}, {"12-34", "12-34"}};
    for (const auto& z : bezKresek) {
        QString t = QString::fromUtf8(z.przed);
        NipBezKresek(t);
        EXPECT_EQ(t, QString::fromUtf8(z.po)) << z.przed;
    }
    EXPECT_EQ(KontoBezSpacji(QStringLiteral("12 1234 5678 9012 3456 7890 1234")),
              QStringLiteral("12123456789012345678901234"));
    // A text too short for an account number keeps its blanks.
    EXPECT_EQ(KontoBezSpacji(QStringLiteral("12 3456")), QStringLiteral("12 3456"));
    // The prefix and its dash stay, while the end is cut: the final "34 99" is lost.
    EXPECT_EQ(KontoBezSpacji(QStringLiteral("PL-12 1234 5678 9012 3456 7890 1234 99")),
              QStringLiteral("PL-121234567890123456789012"));
}

TEST(KodyPocztowe, SzukajKoduPocztowego) {
    AppState stan;
    SzukajKoduPocztowego(QStringLiteral("30-001"), stan);
    EXPECT_EQ(stan.adres.AdresMiejscowosc, QStringLiteral("Kraków"));
    EXPECT_EQ(stan.adres.AdresWojewodztwo, QStringLiteral("małopolskie"));

    // A code in two rows: the later row stands; post office and town differ there.
    SzukajKoduPocztowego(QStringLiteral("05-090"), stan);
    EXPECT_EQ(stan.adres.AdresPoczta, QStringLiteral("Raszyn"));
    EXPECT_EQ(stan.adres.AdresMiejscowosc, QStringLiteral("Raszyn"));
    EXPECT_EQ(stan.adres.AdresPowiat, QStringLiteral("pruszkowski"));

    // Unknown, or with a blank around it: all five emptied.
    for (const char* kod : {"99-999", " 30-001", "30-001 ", ""}) {
        // Fills the fields with a known code before each failing search, so that empty fields
        // afterwards prove they were cleared and not merely never set.
        SzukajKoduPocztowego(QStringLiteral("62-030"), stan);
        ASSERT_FALSE(stan.adres.AdresGmina.isEmpty());
        SzukajKoduPocztowego(QString::fromUtf8(kod), stan);
        EXPECT_TRUE(stan.adres.AdresPoczta.isEmpty() && stan.adres.AdresMiejscowosc.isEmpty() &&
                    stan.adres.AdresGmina.isEmpty() && stan.adres.AdresWojewodztwo.isEmpty() &&
                    stan.adres.AdresPowiat.isEmpty())
            << kod;
    }
    // Adding or removing a row of the table means changing this count.
    EXPECT_EQ(TabelaKodowPocztowych().size(), 27u);
    for (const auto& w : TabelaKodowPocztowych()) {
        const QString kod = QString::fromUtf8(w.kod);
        // The length is tested first, so the dash is never looked up in a shorter text.
        EXPECT_TRUE(kod.size() == 6 && kod[2] == u'-') << w.kod;
    }
}
