// The price and rate changes on goods files of many records in odd forms, held to a rewrite that takes one record
// after another: each record read whole through the rule, one that stands as a single CR LF line copied with its
// changed items put in, any other written by the writer. The bytes written, the value shown and the message agree.
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/firm/podatki_przecena.h"
#include "core/formats/item.h"
#include "core/formats/przeglad_rekordow.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <cstdlib>
#include <random>

namespace {

const QString kTowary = QStringLiteral("FIRMA\\bazy\\Towary.dta");

// What a change gives: whether it wrote, the value shown, the last message and the goods file after it.
struct Wynik {
    bool zapisano = false;
    std::optional<QString> wartosc;
    QString komunikat;
    QByteArray plik;
};

// The rule of the reference for one record, adding to the value.
using RegulaWzorca = std::function<void(Towar&, WartoscZmiany&)>;

// The reference rewrite of `bajty`, with the message it ends with on success.
Wynik Wzorzec(const QByteArray& bajty, const RegulaWzorca& regula, const QString& udana, const QString& folder,
              bool wartoscZRegul) {
    Wynik w;
    w.plik = bajty;
    QByteArray tresc;
    PisarzRekordow pisarz(tresc);
    WartoscZmiany wartosc;
    std::optional<Blad> blad;
    PrzegladRekordow<Towar> przeglad(bajty);
    bool urwany = false;
    while (przeglad.nastepny()) {
        if ((urwany = przeglad.ostatniaUrwana())) break;
        if (blad) continue;
        Towar t = przeglad.rekord();
        const Item stawka = t.StawkaVat, cena = t.CenaBruttoSprzedazy;
        try {
            regula(t, wartosc);
        } catch (const Blad& b) {
            blad = b;
            continue;
        }
        const QByteArrayView rekord = QByteArrayView(bajty).sliced(przeglad.start(), przeglad.koniec() - przeglad.start());
        if (!rekord.endsWith("\r\n") || !WierszeWMiejscu(rekord, 1)) {
            ZapiszRekord(pisarz, t, Ksztalt::WierszNaRekord);
            continue;
        }
        const char* p = rekord.data();
        for (const auto& [stare, nowe] : {std::pair<const Item&, const Item&>{stawka, t.StawkaVat},
                                          std::pair<const Item&, const Item&>{cena, t.CenaBruttoSprzedazy}}) {
            const QByteArrayView s = stare.surowe(), n = nowe.surowe();
            if (n.data() == s.data() && n.size() == s.size()) continue;
            pisarz.bajty(QByteArrayView(p, s.data() - p));
            pisarz.zakoncz();
            tresc.append(n);
            p = s.data() + s.size();
        }
        pisarz.bajty(QByteArrayView(p, rekord.data() + rekord.size() - p));
    }
    if (urwany || przeglad.rekordPrzerwania() != 0) {
        w.komunikat = QStringLiteral(" Bład nr 62 w lini 1 %1/FIRMA/bazy/Towary.dta").arg(folder);
        return w;
    }
    if (blad) {
        w.komunikat = QStringLiteral(" Bład nr %1 w lini 2").arg(static_cast<int>(blad->numer()));
        return w;
    }
    pisarz.zakoncz();
    w.zapisano = true;
    w.komunikat = udana;
    w.plik = tresc;
    w.wartosc = !wartoscZRegul ? QStringLiteral("0") : wartosc.pusta() ? QString() : TekstLiczby(wartosc.wartosc());
    return w;
}

// One change as the window makes it, with its reference.
struct Zmiana {
    const char* nazwa;
    std::function<WynikZmianyTowarow(SrodowiskoTestowe&)> program;
    RegulaWzorca regula;
    QString udana;
    bool wartoscZRegul = true;
};

StawkiFormularza Stawki(const char* a, const char* b, const char* c, const char* d, const char* g, const char* e) {
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c),
            QString::fromUtf8(d), QString::fromUtf8(g), QString::fromUtf8(e)};
}
const StawkiFormularza kAktualne = Stawki("23", "8", "5", "0", "zw", "np");
const StawkiFormularza kNowe = Stawki("22", "7", "5", "0", "zw", "np");

// The rate change of the reference: slots A, B and D (and E without the price change), the first holding the
// record's rate deciding.
RegulaWzorca RegulaStawek(bool zeZmianaCeny) {
    return [zeZmianaCeny](Towar& t, WartoscZmiany& wartosc) {
        const QString stara = t.StawkaVat.tekst();
        if (stara.isEmpty() || stara == u"zw" || stara == u"np") return;
        std::vector<SlotFormularza> sloty{FormA, FormB, FormD};
        if (!zeZmianaCeny) sloty.push_back(FormE);
        for (SlotFormularza s : sloty) {
            if (kAktualne[s] != stara) continue;
            if (kNowe[s] == kAktualne[s]) return;
            t.StawkaVat = Item::Tekst(kNowe[s]);
            const double mianownik = 1.0 + LiczbaNaPoczatku(stara, Przecinek::JakKropka) / 100.0;
            if (zeZmianaCeny)
                KrokCeny(t, mianownik == 0 ? 1.0 : (1.0 + LiczbaNaPoczatku(kNowe[s], Przecinek::JakKropka) / 100.0) / mianownik,
                         wartosc);
            return;
        }
    };
}

Zmiana Przecena(const char* procent) {
    const QString p = QString::fromUtf8(procent);
    return {procent, [p](SrodowiskoTestowe& s) { return PrzecenaTowarow(s.stan, p, s.dialogi); },
            [f = 1.0 + LiczbaNaPoczatku(p, Przecinek::JakKropka) / 100.0](Towar& t, WartoscZmiany& w) { KrokCeny(t, f, w); },
            QStringLiteral("Przecena zrealizowana !")};
}

Zmiana ZmianaStawek(bool zeZmianaCeny) {
    return {zeZmianaCeny ? "stawki z cenami" : "stawki bez cen",
            [zeZmianaCeny](SrodowiskoTestowe& s) { return ZmianaStawekVat(s.stan, kAktualne, kNowe, zeZmianaCeny, s.dialogi); },
            RegulaStawek(zeZmianaCeny), QStringLiteral("Zmiana stawek VAT zrealizowana !"), zeZmianaCeny};
}

const Zmiana& Zmiany(std::size_t i) {
    static const Zmiana z[] = {Przecena("10"), Przecena("-33,3"), Przecena("2.5"), ZmianaStawek(true), ZmianaStawek(false)};
    return z[i];
}
constexpr std::size_t kZmian = 5;

// Goods records in the forms files hold: CR LF lines mostly, LF and CR lines, a record spread over two lines,
// blanks around items, bare numbers, empty items, quoted commas, Polish letters, prices at the edges of the
// roundings. Where the bytes come near the first `granic` multiples of a megabyte the odd forms come thick, so that
// they fall where a pass over the file in parts may cut it; elsewhere they are rare.
class Generator {
public:
    explicit Generator(unsigned ziarno, int granic = 1000) : los_(ziarno), granic_(granic) {}

    QByteArray plik(qsizetype bajtow) {
        QByteArray b;
        int nr = 0;
        while (b.size() < bajtow) b += rekord(++nr, blisko(b.size()));
        return b;
    }
    QByteArray rekord(int nr, bool dziwny) {
        const auto z = [&](int n) { return static_cast<int>(los_() % static_cast<unsigned>(n)); };
        static const char* const stawki[] = {"\"23\"", "\"8\"", "\"5\"", "\"zw\"", "\"np\"", "\"0\"", "23", " \"8\" ", "\"\""};
        static const char* const ceny[] = {"\"12,50\"", "\"0,50\"", "\"0,95\"", "\"1,00\"", "\"0,994\"", "\"0,995\"",
                                           "\"1,005\"", "\"99,995\"", "15.5", " \"7,77\" ", "", "\"-3,10\"",
                                           "\"1234567,89\"", "\"0,01\"", "\"2,5\"", "\"4,49\"", "\"4,5\""};
        static const char* const ilosci[] = {"\"\"", "\"1,5\"", "\"2\"", "3.25", "\"-1\"", ""};
        QString cena;
        if (z(4) == 0) cena = QStringLiteral("\"%1,%2\"").arg(z(5000)).arg(z(100), 2, 10, QChar(u'0'));  // many prices
        else cena = QString::fromLatin1(ceny[z(static_cast<int>(std::size(ceny)))]);
        const QString nazwa = z(3) == 0 ? QStringLiteral("\"ŻÓŁW, %1 zł\"").arg(nr) : QStringLiteral("\"TOWAR %1\"").arg(nr);
        const int nStawek = static_cast<int>(dziwny ? std::size(stawki) : 6);
        QString r = QStringLiteral("%1,%2,\"HURT\",\"10,00\",%3,\"3,00\",%4,\"szt\",\"01-02-2020\",\"Ogolna       00\","
                                   "12.3,%5,\"\",,\"1\",\"FV 1/2020\",\"K%1\",\"uwagi, x\",5")
                        .arg(nr)
                        .arg(nazwa, QString::fromLatin1(stawki[z(nStawek)]), cena,
                             QString::fromLatin1(ilosci[z(static_cast<int>(std::size(ilosci)))]));
        QString koniec = QStringLiteral("\r\n");
        if (dziwny) {
            switch (z(6)) {
            case 0: koniec = QStringLiteral("\n"); break;
            case 1: koniec = QStringLiteral("\r"); break;
            case 2: r.replace(QStringLiteral(",\"szt\","), QStringLiteral(",\"szt\"\r\n")); break;  // over two lines
            case 3: r.replace(QStringLiteral(",,"), QStringLiteral(", ,")); break;
            case 4: r.replace(QStringLiteral("\"uwagi, x\""), QStringLiteral("uwagi")); break;
            default: break;
            }
        }
        return DoWindows1250(r + koniec);
    }

private:
    bool blisko(qsizetype bajt) {
        constexpr qsizetype kMegabajt = qsizetype{1} << 20, kPas = 4096;
        const qsizetype granica = (bajt + kPas) / kMegabajt;  // the multiple nearest, when within kPas
        const bool przy = granica > 0 && granica <= granic_ && std::abs(bajt - granica * kMegabajt) < kPas;
        return los_() % (przy ? 2u : 40u) == 0;
    }
    std::mt19937 los_;
    int granic_;
};

// The price of the first record from byte `od` on set to `cena`.
QByteArray ZCena(QByteArray bajty, qsizetype od, const char* cena) {
    const qsizetype p = bajty.indexOf(",\"3,00\",", od) + 8;
    const qsizetype koniec = bajty.indexOf(',', bajty[p] == '"' ? bajty.indexOf('"', p + 1) : p);
    return bajty.replace(p, koniec - p, cena);
}

// Runs change `z` on `bajty` as the goods file and checks it against the reference.
void Porownaj(const QByteArray& bajty, const Zmiana& z, const char* opis) {
    SrodowiskoTestowe s;
    s.folder.zapiszBajty(kTowary, bajty);
    const Wynik oczekiwany = Wzorzec(bajty, z.regula, z.udana, s.folder.sciezka(), z.wartoscZRegul);
    const WynikZmianyTowarow w = z.program(s);
    EXPECT_EQ(w.zapisano, oczekiwany.zapisano) << opis << " " << z.nazwa;
    EXPECT_EQ(w.wartoscZmiany, oczekiwany.wartosc) << opis << " " << z.nazwa;
    EXPECT_EQ(s.dialogi.komunikaty().back(), oczekiwany.komunikat) << opis << " " << z.nazwa;
    EXPECT_TRUE(s.folder.czytajBajty(kTowary) == oczekiwany.plik) << opis << " " << z.nazwa;
}

}  // namespace

// Small files and the ends a file may have: none after the last line end, the end-of-file mark, a blank line, a
// record cut short, a last item cut inside its quotes, a price that is no number (alone and before a cut).
TEST(PrzepisanieTowarow, KonceIBledyJakRekordPoRekordzie) {
    Generator g(7);
    QByteArray trzy;
    for (int nr = 1; nr <= 3; ++nr) trzy += g.rekord(nr, false);
    const QByteArray zla = ZCena(g.rekord(4, false), 0, "\"abc\"");
    struct P {
        const char* opis;
        QByteArray bajty;
    };
    const P przypadki[] = {
        {"pusty", QByteArray()},
        {"trzy", trzy},
        {"bez konca linii", trzy.chopped(2)},
        {"znak konca pliku", trzy + "\x1A"},
        {"pusta linia", trzy + "\r\n"},
        {"urwany rekord", trzy + "9,\"KAWA\",\"HURT\",\"10,00\",\"23\"\r\n"},
        {"urwany po przecinku", trzy.chopped(3)},
        {"urwany w cudzyslowie", trzy.chopped(5)},
        {"pusta cena w cudzyslowie", ZCena(trzy, 0, "\"\"")},
        {"cena z odstepem tysiecy", ZCena(trzy, 0, "\"1 000,00\"")},
        {"LF", QByteArray(trzy).replace("\r\n", "\n")},
        {"CR", QByteArray(trzy).replace("\r\n", "\r")},
        {"zla cena", trzy + zla + trzy},
        {"zla cena i urwany", zla + trzy + "9,\"KAWA\""},
    };
    for (const P& p : przypadki)
        for (std::size_t z = 0; z < kZmian; ++z) Porownaj(p.bajty, Zmiany(z), p.opis);
}

// Files of a few megabytes, their odd records rare or thick at the first megabytes, each change over each.
TEST(PrzepisanieTowarow, DuzePlikiJakRekordPoRekordzie) {
    struct P {
        const char* opis;
        unsigned ziarno;
        int granic;
        QByteArray koniec;
    };
    const P przypadki[] = {
        {"caly", 1, 0, {}},
        {"gesto przy pierwszym", 5, 1, {}},
        {"znak konca pliku", 2, 1000, "\x1A"},
        {"urwany", 3, 0, "9,\"KAWA\",\"HURT\""},
    };
    for (const P& p : przypadki) {
        const QByteArray bajty = Generator(p.ziarno, p.granic).plik(qsizetype{3300} << 10) + p.koniec;
        for (std::size_t z = 0; z < kZmian; ++z) Porownaj(bajty, Zmiany(z), p.opis);
    }
    // a price that is no number near the end of a megabyte, and one past the second
    Generator g(4, 0);
    QByteArray bajty = g.plik(qsizetype{2300} << 10);
    for (const qsizetype gdzie : {(qsizetype{1} << 20) - 300, qsizetype{2} << 20}) {
        bajty = ZCena(bajty, bajty.indexOf("\r\n", gdzie) + 2, "\"x\"");
        for (std::size_t z = 0; z < kZmian; ++z) Porownaj(bajty, Zmiany(z), "zla cena");
    }
}
