#include "support/numeracja_testowa.h"

#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <optional>

void SprawdzKomorkiEdytoraNumeracji(const OpisEdytoraNumeracji& opis, const QString& data, const QString& plik) {
    struct Przypadek {
        const char* opis;
        int kolumna;
        std::optional<QString> odpowiedz;
        QString komorka;
        bool odmowa;
    };
    const Przypadek przypadki[] = {
        {"a new first number", 2, "7", "7", false},     {"\"0\" is ignored", 2, "0", "4", false},
        {"the highest number", 3, "99999", "99999", false}, {"past five digits", 3, "100000", "9", true},
        {"digits and letters", 2, "12abc", "4", true},  {"a decimal comma", 3, "12,5", "9", true},
        {"\"C\" lower-cased", 4, "C", "c", false},      {"Cancel empties the code", 4, std::nullopt, "", false},
        {"another code", 4, "x", "m", true},
    };
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s({.dataListy = data});
        QString t;
        for (int m = 1; m <= 12; ++m) t += QString::number(m) + (m == 3 ? QStringLiteral(",4,9,\"m\"\n") : QStringLiteral(",0,0,\"m\"\n"));
        s.folder.zapisz("FIRMA\\Parametry\\" + plik, t);
        SiatkaNumeracji g = OtworzEdytorNumeracji(s.stan, opis, s.dialogi);
        if (p.odpowiedz) s.dialogi.wpisz(*p.odpowiedz);
        else s.dialogi.anuluj();
        ZmienKomorkeNumeracji(g, opis, 3, p.kolumna, s.dialogi);
        const WierszNumeracji& w = g.wiersze[2];
        EXPECT_EQ(p.kolumna == 2 ? w.poczatek : p.kolumna == 3 ? w.koniec : w.kod, p.komorka) << opis.nazwaOkna.toStdString() << ": " << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().size(), p.odmowa ? 1 : 0) << opis.nazwaOkna.toStdString() << ": " << p.opis;
    }
}
