/*
 * Builds debts files in awkward layouts and checks a given list against a fresh one. One function
 * rewrites the line ends of records already written, one puts together four variants of the same
 * records, and one names the first place where two listings part.
 */
#include "support/dlugi_testowe.h"

#include "core/debts/rejestr_dlugow.h"
#include "core/formats/item.h"

// Each record needs at least 37 commas and a closing line end, as the start of the next is found
// from them.
QByteArray OstatniePrzecinkiJakoKonceLinii(QByteArray wz, int coIle, int pusteCo) {
    for (qsizetype linia = 0, nr = 0; linia < wz.size(); ++nr) {
        qsizetype p = linia;
        for (int przecinek = 0; przecinek < 37; ++przecinek) {
            p = wz.indexOf(',', p) + 1;
            // Here p stands just past a comma; commas 33 to 37 grow to two bytes, so p takes one
            // more step to stay past the line end.
            if (przecinek >= 32 && nr % coIle == 0) wz.replace(p - 1, 1, "\r\n"), ++p;
        }
        linia = wz.indexOf('\n', p) + 1;
        // Records count from 0, so pusteCo 5 picks 3, 8 and 13; the 38 line ends are 76 bytes,
        // stepped over lest they be read as records.
        if (pusteCo && nr % pusteCo == 3) wz.insert(linia, QByteArray("\r\n").repeated(38)), linia += 76;
    }
    return wz;
}

std::vector<ZbiorWBiegach> ZbioryWBiegach(int rekordow, const std::function<Dlug(int)>& rekord, const char* opisInnego,
                                          const std::function<void(QByteArray&)>& inny) {
    // Records count from 1, so 0 for wierszami or zmieniony picks none. With 300 records the
    // middle one is 150 and the changed one 101.
    const auto zbior = [&](int wierszami, int zmieniony, bool urwany) {
        QByteArray bajty;
        for (int i = 1; i <= rekordow; ++i) {
            QByteArray r;
            ZapiszRekord(r, rekord(i), i == wierszami ? Ksztalt::PozycjaNaWiersz : Ksztalt::WierszNaRekord);
            if (i == zmieniony) inny(r);
            bajty += r;
        }
        if (urwany) bajty.chop(30);
        return bajty;
    };
    return {{"as written", zbior(0, 0, false), true},
            {"an item a line in the middle", zbior(rekordow / 2, 0, false), true},
            {opisInnego, zbior(0, rekordow / 3 + 1, false), true},
            {"cut short at the end", zbior(0, 0, true), false}};
}

std::string RoznicaOdSwiezejListy(AppState& stan, Dialogs& dialogs, const ListaRejestruDlugow& lista, PlikDlugow plik,
                                  std::initializer_list<int> kolumny) {
    const ListaRejestruDlugow swieza = ListujDlugi(stan, dialogs, plik);
    // Row counts must match first, as the loop below indexes both lists by one number.
    if (lista.wiersze.size() != swieza.wiersze.size())
        return "rows " + std::to_string(lista.wiersze.size()) + " against " + std::to_string(swieza.wiersze.size());
    for (std::size_t i = 0; i < swieza.wiersze.size(); ++i)
        for (const int k : kolumny)
            if (lista.wiersze[i].komorka(k) != swieza.wiersze[i].komorka(k))
                return "row " + std::to_string(i) + " column " + std::to_string(k) + ": " +
                       lista.wiersze[i].komorka(k).toStdString() + " against " + swieza.wiersze[i].komorka(k).toStdString();
    if (lista.tekstRazem() != swieza.tekstRazem())
        return "total " + lista.tekstRazem().toStdString() + " against " + swieza.tekstRazem().toStdString();
    return {};
}
