#include "core/sales/wartosc_pozycji.h"

#include "core/common/bledy.h"
#include "core/documents/plik_faktury.h"
#include "core/formats/odczyt_pola.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The rate of a line by the rule of its text: trimmed and in small letters, "0", "np", "zw" and an empty text
// rate nothing, any other is read as a document's number.
double StawkaWgTekstu(const Item& stawka) {
    const QString s = stawka.tekst().trimmed().toLower();
    return (s == u"0" || s == u"np" || s == u"zw" || s.isEmpty()) ? 0 : LiczbaDokumentu(Item::Tekst(s), Pusty::Zero);
}
}  // namespace

// The rate of a line read from a file's bytes (quoted or bare, as a writer left it) or made in memory, whatever
// way it is read off, by the rule of its text.
TEST(StawkaLinii, JakRegulaTekstu) {
    for (const char* pole : {"\"23\"", "23", "\"8\"", "\"0\"", "0", "\"zw\"", "\"ZW\"", "\"np\"", "\"NP\"", "\"\"", "",
                             "\" 23\"", "\"23 \"", "\"8,5\"", "\"7.5\"", "7.5", "\"-3\"", "\"023\"", "\"5%\"", "\"x\""}) {
        SCOPED_TRACE(pole);
        const QByteArray bajty = QByteArray(pole) + ",\r\n";
        const std::vector<Item> pozycje = CzytnikPozycji(bajty).wszystkie();
        ASSERT_FALSE(pozycje.empty());
        for (const Item& stawka : {pozycje.front(), Item::Tekst(pozycje.front().tekst())}) {
            PozycjaFaktury p;
            p.StawkaVat = stawka;
            // (a text that is no number fails both ways alike)
            const auto wartosc = [](const auto& f) {
                try {
                    return std::to_string(f());
                } catch (const Blad& b) {
                    return "error " + std::to_string(b.numer());
                }
            };
            EXPECT_EQ(wartosc([&] { return StawkaLinii(p); }), wartosc([&] { return StawkaWgTekstu(stawka); }));
        }
    }
}
