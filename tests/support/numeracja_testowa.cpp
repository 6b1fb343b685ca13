/*
 * Holds the cell checks shared by the numbering editors and the table texts they start from.
 * SprawdzKomorkiEdytoraNumeracji writes a table, opens the editor, queues a dialog answer, changes
 * one cell of March and compares the cell and the number of messages.
 */
#include "support/numeracja_testowa.h"

#include <gtest/gtest.h>

#include <optional>

// The description is kept by reference, so it must outlive this object.
EdytorNumeracjiTestowy::EdytorNumeracjiTestowy(const OpisEdytoraNumeracji& o, const QString& data, const QString& p)
    : SrodowiskoTestowe({.dataListy = data}), opis(o), plik(p) {}

QString TabelaNumeracjiTestowa(const QString& marzec) {
    QString t;
    // `marzec` replaces the whole third row and must carry no line end, as one is added here.
    for (int m = 1; m <= 12; ++m) t += (m == 3 ? marzec : QString::number(m) + QStringLiteral(",0,0,\"m\"")) + u'\n';
    return t;
}

QString NowaTabelaNumeracjiTestowa() {
    QString t;
    for (int m = 1; m <= 12; ++m) t += QString::number(m) + QStringLiteral(",0,0,\r\n");
    return t;
}

void SprawdzKomorkiEdytoraNumeracji(const OpisEdytoraNumeracji& opis, const QString& data, const QString& plik) {
    struct Przypadek {
        const char* opis;
        int kolumna;
        std::optional<QString> odpowiedz;
        QString komorka;
        bool odmowa;
    };
    // Every case starts from 4, 9 and "m", so a refused answer must leave these: "100000" has six
    // digits and the last number stays "9".
    const Przypadek przypadki[] = {
        {"a new first number", 2, "7", "7", false},     {"\"0\" is ignored", 2, "0", "4", false},
        {"the highest number", 3, "99999", "99999", false}, {"past five digits", 3, "100000", "9", true},
        {"digits and letters", 2, "12abc", "4", true},  {"a decimal comma", 3, "12,5", "9", true},
        {"\"C\" lower-cased", 4, "C", "c", false},      {"Cancel empties the code", 4, std::nullopt, "", false},
        {"another code", 4, "x", "m", true},
    };
    for (const auto& p : przypadki) {
        // A new environment for each case keeps one change from reaching the next.
        EdytorNumeracjiTestowy s(opis, data, plik);
        s.tabela(TabelaNumeracjiTestowa());
        SiatkaNumeracji g = s.otworz();
        // The answer is queued before the change, which asks for it through the same dialogs.
        if (p.odpowiedz) s.dialogi.wpisz(*p.odpowiedz);
        else s.dialogi.anuluj();
        // Row 3 is March, found at index 2 of the rows.
        ZmienKomorkeNumeracji(g, opis, 3, p.kolumna, s.dialogi);
        const WierszNumeracji& w = g.wiersze[2];
        const std::string nazwa = opis.nazwaOkna.toStdString() + ": " + p.opis;
        EXPECT_EQ(p.kolumna == 2 ? w.poczatek : p.kolumna == 3 ? w.koniec : w.kod, p.komorka) << nazwa;
        EXPECT_EQ(s.dialogi.komunikaty().size(), p.odmowa ? 1 : 0) << nazwa;
    }
}
