/*
 * Generates tax book data for tests: single entries, the set of files read when the book is
 * opened, and a large month with many irregular entries. The month is computed from the entry
 * index alone, so each call gives the same bytes and a test can work out what entry i holds.
 * Variants of the month are made either by changing fields of the parsed entries or by editing the
 * bytes, the latter for forms the writer would not produce. A last helper compares two summaries,
 * so that different ways of computing them can be held against each other.
 */
#include "support/ksiega_testowa.h"

#include "core/books/miesiac_ksiegi.h"
#include "core/documents/ksiega_miesieczna.h"

#include <QDir>
#include <cstring>
#include <gtest/gtest.h>

WpisKsiegi WpisTestowy(int nr, std::initializer_list<std::pair<int, const char*>> pola) {
    WpisKsiegi w;
    // Fields 2 to 40 are emptied first and the given ones set after, so a given field wins, and
    // the later of two for the same field.
    for (int n = 2; n <= 40; ++n) w.pole(n) = Item::Tekst({});
    w.NrPozycji = Item::Liczba(nr);
    for (const auto& [n, t] : pola) w.pole(n) = Item::Tekst(QString::fromUtf8(t));
    return w;
}

QByteArray BajtyKsiegi(const std::vector<WpisKsiegi>& wpisy, int liczbaPol) { return ZapiszWpisyKsiegi(wpisy, liczbaPol); }

// Each switch leaves out one file, and the line counts can cut a counter short, so a test can try
// an opening with something absent. Where the year file, the warehouses or the returns are left
// out, their folder can still be made, which keeps a missing file apart from a missing folder.
void ZapiszPlikiOtwarcia(const FolderTestowy& folder, const PlikiOtwarciaKsiegi& p) {
    const QString yy = p.rok.right(2);
    if (p.roczna) {
        QString t = QStringLiteral("\"Firma\",\"Nowak\",\"Anna\",\"US Łódź\",\"7251002030\",\"\",0,\"02-01-2021\",0,0,0\n");
        // Only December carries the given proportion; the other months hold 0,5, so a read from
        // the wrong line shows.
        for (int m = 1; m <= 12; ++m)
            t += QStringLiteral("%1,0,0,0,0,0,0,0,0,\"%2\",0\n").arg(m).arg(m == 12 ? p.proporcja : QStringLiteral("0,5"));
        folder.zapisz(QStringLiteral("FIRMA\\ksiega\\ksia%1.dta").arg(p.rok), t);
    } else {
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/ksiega"));
    }
    if (p.numS) {
        QString t;
        // March breaks the pattern with 17, where the other months hold their own number. A reader
        // that takes the wrong line or the wrong item gets another figure.
        for (int m = 1; m <= p.linieNumS; ++m) t += QStringLiteral("%1,1,%2,\"m\"\n").arg(m).arg(m == 3 ? 17 : m);
        folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumS%1.dat").arg(yy), t);
    }
    if (p.numZ) {
        QString t;
        // March's number is written in quotes, "9", and the others bare, so both forms stand in
        // one file.
        for (int m = 1; m <= p.linieNumZ; ++m) t += QStringLiteral("%1,1,%2\n").arg(m).arg(m == 3 ? QStringLiteral("\"9\"") : QString::number(m));
        folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumZ%1.dat").arg(yy), t);
    }
    if (!p.magazyny) QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Magazyny"));
    if (p.magazyny)
        folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"),
                      QStringLiteral("\" 1\",\"A\",\"Centrala\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"
                                     "\" 2\",\"B\",\"Filia\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"));
    // Null and empty differ here: an empty text that is not null writes an empty file. With the
    // default year and month the name is NumerZw202103.dta. The folder switch counts only when no
    // text is given.
    if (!p.zwroty.isNull())
        folder.zapisz(QStringLiteral("FIRMA\\Zwroty\\NumerZw%1%2.dta").arg(p.rok, p.mm), p.zwroty);
    else if (p.folderZwrotow)
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Zwroty"));
}

// Entries of every kind the rewrites treat apart, spread over the runs and at their edges: purchases in and out of
// their written form, amounts with a decimal point, returns, entries without a kind, tax-free corrections, cars at
// 50 %, shared costs, fixed assets, Polish letters, documents whose keys repeat; lines that end with LF alone and
// with CR alone, two of them just before a run begins.
QByteArray MiesiacWBiegach() {
    // Zero, padded, spaced, one-decimal, negative and whole amounts. The list has 9 forms against
    // 5 kinds, so over 45 entries each form meets each kind.
    const char* zakupy[] = {"0", "0,00", "12,50", "012,50", " 2,00", "7,1", "-1,00", "123456789,45", "3"};
    const char* rodzaje[] = {"Zakupy", "SprzedFakt", "PozostWydatki", "RaportFiskalny", "KosztUboczZaku"};
    std::vector<WpisKsiegi> w;
    for (int i = 0; i < kWpisowMiesiacaWBiegach; ++i) {
        // Gives the days 01, 08, 15 and 22 in turn, so the entries are not in date order.
        const QByteArray dzien = QByteArray::number(i * 7 % 28 + 1).rightJustified(2, '0');
        // Numbers start again after 613 entries, and the prefix changes case: entry 0 is "fv/0"
        // and entry 613 is "FV/0", keys that differ only in the size of letters.
        const QByteArray nr = (i % 89 == 5 ? "ZwrotPar" : i % 3 ? "FV/" : "fv/") + QByteArray::number(i % 613);
        // Entry 4096 does not fit the pattern of 97 and is named by itself; it directly follows
        // entry 4095, whose line end is altered below. Its amount is "97.96".
        const bool kropka = i % 97 == 11 || i == 4096;
        const QByteArray kwota = QByteArray::number(i % 500 + 1) + (kropka ? "." : ",") +
                                 QByteArray::number(i % 100).rightJustified(2, '0');
        // The empty kind and the correction replace only the name. The amounts below still follow
        // i % 5, so entry 7 has no kind but keeps its amount in field 13.
        const char* rodzaj = i % 61 == 7 ? "" : i % 71 == 3 ? " KorTAXFREE" : rodzaje[i % 5];
        const int r = i % 5;
        // The pointers lead into byte arrays of this pass of the loop, which is enough because
        // WpisTestowy makes its own texts from them before it returns.
        w.push_back(WpisTestowy(i + 1, {{2, dzien.constData()},
                                        {3, nr.constData()},
                                        {4, i % 2 ? "Łódzka Spółka" : "Hurtownia"},
                                        {6, rodzaj},
                                        {7, r == 1 || r == 3 ? kwota.constData() : "0"},
                                        {9, r == 1 || r == 3 ? "0" : zakupy[i % 9]},
                                        {10, r == 4 ? kwota.constData() : "0"},
                                        {11, i % 13 == 0 ? kwota.constData() : "0"},
                                        {13, r == 2 ? kwota.constData() : "0"},
                                        {22, kwota.constData()},
                                        {28, r >= 2 ? kwota.constData() : "0"},
                                        {33, i % 17 == 0 ? "50" : "100"},
                                        {36, i % 11 == 0 ? "1" : ""}}));
    }
    QByteArray b = BajtyKsiegi(w, kPolaKsiegiDlugiej);
    // The line end of entry n (from 0) made LF alone or CR alone, from the last entry back so that the places
    // found stay right.
    std::vector<qsizetype> konce;
    // One CR LF is found per entry, so konce[n] is the line end of entry n. This must run before
    // any line end is altered.
    for (qsizetype k = b.indexOf("\r\n"); k >= 0; k = b.indexOf("\r\n", k + 2)) konce.push_back(k);
    // The offset picks the byte to drop: at 0 the CR goes and LF stays (2047 and 100), at 1 the LF
    // goes and CR stays (4095 and 777).
    for (const int n : {4095, 2047, 777, 100}) b.remove(konce[static_cast<std::size_t>(n)] + (n == 777 || n == 4095), 1);
    return b;
}

// Entries are changed after parsing, so a new text may be of any length. The index is not checked
// and must lie within the month.
QByteArray MiesiacWBiegachZPolami(std::initializer_list<std::tuple<int, int, const char*>> zmiany) {
    OdczytKsiegiMiesiecznej o = CzytajKsiegeMiesiecznaCala(MiesiacWBiegach(), kPolaKsiegiDlugiej);
    for (const auto& [wpis, pole, tekst] : zmiany)
        o.rekordy[static_cast<std::size_t>(wpis)].pole(pole) = Item::Tekst(QString::fromUtf8(tekst));
    return BajtyKsiegi(o.rekordy, kPolaKsiegiDlugiej);
}

QByteArray MiesiacWBiegachZWpisemWDwochLiniach(int wpis, int pole, QByteArray b) {
    qsizetype p = 0;
    for (int n = 0; n < wpis; ++n) p = b.indexOf('\n', p) + 1;
    for (int n = 0; n < pole; ++n) {
        // (the generated month's texts hold no comma)
        p = b.indexOf(',', p) + 1;
    }
    b.replace(p - 1, 1, "\r\n");
    return b;
}

// Each form is a function that builds its bytes when called, so the list itself is cheap and a
// test may alter what it gets without touching the next form.
std::vector<OsobliwyMiesiac> OsobliweMiesiaceWBiegach() {
    return {
        {"as written", [] { return MiesiacWBiegach(); }},
        {"an entry over two lines in the second run", [] { return MiesiacWBiegachZWpisemWDwochLiniach(2500, 20); }},
        {"an entry over two lines as the first of a run", [] { return MiesiacWBiegachZWpisemWDwochLiniach(2048, 3); }},
        {"CR alone after every line", [] { return MiesiacWBiegach().replace("\r\n", "\r"); }},
        {"LF alone after every line", [] { return MiesiacWBiegach().replace("\r\n", "\n"); }},
        {"the last entry cut", [] { return MiesiacWBiegach().chopped(40); }},
        {"the 0x1A mark after the last entry", [] { return MiesiacWBiegach() + "\x1a"; }},
        {"blank lines in the middle", [] {
             QByteArray b = MiesiacWBiegach();
             // The search goes on from the middle to the next LF, so the two blank lines fall
             // between entries and never inside one.
             return b.insert(b.indexOf('\n', b.size() / 2) + 1, "\r\n\r\n");
         }},
        {"an entry of the short layout in the third run", [] {
             QByteArray b = MiesiacWBiegach();
             const qsizetype p = b.indexOf('\n', b.size() * 2 / 3) + 1;
             // Inserted at the start of a line, so the entry of 36 fields stands whole among the
             // long ones. Its number is 1, which the month's first entry also has.
             return b.insert(p, BajtyKsiegi({WpisTestowy(1, {{7, "1,00"}})}, 36));
         }},
    };
}

// Expectations do not stop at the first difference, so one run reports every sum that differs,
// each with `opis` to tell the case.
void TeSameSumyKsiegi(const PodsumowanieKsiegi& s, const PodsumowanieKsiegi& z, const std::string& opis) {
    for (const auto& [x, y] : {std::pair{&s.przychodNetto, &z.przychodNetto}, {&s.zakupNetto, &z.zakupNetto},
                               {&s.kosztNetto, &z.kosztNetto}, {&s.vatPrzychodu, &z.vatPrzychodu},
                               {&s.vatZakupu, &z.vatZakupu}, {&s.vatKosztow, &z.vatKosztow},
                               {&s.vatZakupuIKosztow, &z.vatZakupuIKosztow}, {&s.przychodZwolniony, &z.przychodZwolniony}})
        EXPECT_EQ(x->grosze(), y->grosze()) << opis;
    // Compared byte by byte, which is stricter than ==: 0.0 and -0.0 count as different, and so do
    // 0.1 + 0.2 and 0.3, although both round to the same grosz.
    for (const auto& [x, y] : {std::pair{s.kosztWspolnyNetto, z.kosztWspolnyNetto}, {s.vatWspolny, z.vatWspolny},
                               {s.srodkiTrwaleNetto, z.srodkiTrwaleNetto}, {s.srodkiTrwaleVat, z.srodkiTrwaleVat},
                               {s.polowaVatSamochodu, z.polowaVatSamochodu}, {s.polowkiZakupu, z.polowkiZakupu},
                               {s.polowkiKosztow, z.polowkiKosztow}})
        EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << opis << ": " << x << " against " << y;
}
