#include "core/firm/podatki_przecena.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

// One goods line with the rate, the gross sale price and the quantity sold; the other fields show that
// they are carried through byte for byte (a bare number, an odd spacing, an empty item).
QString Linia(int nr, const QString& stawka, const QString& cena, const QString& sprzedano = QStringLiteral("\"\"")) {
    return QStringLiteral("%1,\"TOWAR %1\",\"HURT\",\"10,00\",%2,\"3,00\",%3,\"szt\",\"01-02-2020\",\"Ogolna       00\","
                          "12.3,%4,\"\",,\"1\",\"FV 1/2020\",\"K%1\",\"uwagi, x\",5")
        .arg(nr)
        .arg(stawka, cena, sprzedano);
}

// The firm FIRMA with its bazy folder and, when lines are given, its goods file.
struct Firma : SrodowiskoTestowe {
    explicit Firma(const QStringList& linie) {
        folder.zapiszLubFolder(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                               linie.isEmpty() ? QString() : linie.join(u'\n') + u'\n');
    }
    QStringList linie() const {
        QStringList l = folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
        return l;
    }
    bool jestTymczasowy() const { return QFile::exists(folder.sciezka() + QStringLiteral("/FIRMA/bazy/TowaryT.dta")); }
};

StawkiFormularza Stawki(const char* a, const char* b, const char* c, const char* d, const char* g, const char* e) {
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c),
            QString::fromUtf8(d), QString::fromUtf8(g), QString::fromUtf8(e)};
}
const StawkiFormularza kAktualne = Stawki("23", "8", "5", "0", "zw", "np");

}  // namespace

TEST(PrzecenaTowarow, CenyPoKrokuCenyIWartoscZmiany) {
    struct P { const char* p; const char* cena; const char* nowa; };
    const P przypadki[] = {
        {"10", "\"12,50\"", "14,00"}, {"10", "\"0,50\"", "0,55"},  {"10", "\"0,95\"", "1,00"},
        {"-10", "\"10,00\"", "9,00"}, {"-10", "\"1,05\"", "0,95"}, {"2,5", "\"100,00\"", "103,00"},
        {"2.5", "\"0,40\"", "0,41"},  {"10", "15.5", "17,00"},     // a bare number with its point
    };
    for (const P& p : przypadki) {
        Firma f({Linia(1, QStringLiteral("\"23\""), QString::fromUtf8(p.cena))});
        const WynikZmianyTowarow w = PrzecenaTowarow(f.stan, QString::fromUtf8(p.p), f.dialogi);
        EXPECT_TRUE(w.zapisano) << p.cena;
        EXPECT_EQ(f.linie(), QStringList{Linia(1, QStringLiteral("\"23\""), u'"' + QString::fromUtf8(p.nowa) + u'"')})
            << p.p << " " << p.cena;
        EXPECT_FALSE(f.jestTymczasowy());
    }
}

TEST(PrzecenaTowarow, PytanieKomunikatyIWartosc) {
    // Quantity sold 2,50 with a change of 1,00 adds 2,5; 4 x 0,05 adds 0,2; an empty quantity adds nothing.
    Firma f({Linia(1, QStringLiteral("\"23\""), QStringLiteral("\"10,00\""), QStringLiteral("\"2,50\"")),
             Linia(2, QStringLiteral("\"zw\""), QStringLiteral("\"0,50\""), QStringLiteral("4")),
             Linia(3, QStringLiteral("\"8\""), QStringLiteral("\"3,00\""))});
    const WynikZmianyTowarow w = PrzecenaTowarow(f.stan, QStringLiteral("10"), f.dialogi);
    ASSERT_EQ(f.dialogi.zapis().size(), 2u);
    EXPECT_EQ(f.dialogi.zapis()[0].tekst,
              QStringLiteral("Przecena % ceny brutto towarów w bazie z zaokrągleniem cen powyżej 1 zł do 1 zł"));
    EXPECT_EQ(f.dialogi.zapis()[0].tytul, QStringLiteral("Zmiany nieodwracalne (kontakt z  autorem programu)!"));
    EXPECT_EQ(f.dialogi.zapis()[0].przyciski, Przyciski::TakNie);
    EXPECT_EQ(f.dialogi.zapis()[1].tekst, QStringLiteral("Przecena zrealizowana !"));
    EXPECT_EQ(f.dialogi.zapis()[1].tytul, QStringLiteral(" Przejdź do towarow i dokonaj ew zmian ! "));
    EXPECT_EQ(w.wartoscZmiany, QStringLiteral("2,7"));

    // No: nothing changes and the label keeps its text.
    Firma n({Linia(1, QStringLiteral("\"23\""), QStringLiteral("\"10,00\""))});
    n.dialogi.odpowiedz(Odpowiedz::Nie);
    const QByteArray przed = n.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta"));
    EXPECT_FALSE(PrzecenaTowarow(n.stan, QStringLiteral("10"), n.dialogi).wartoscZmiany);
    EXPECT_EQ(n.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta")), przed);

    // An empty percentage box: the message, the label cleared, no question.
    Firma p({Linia(1, QStringLiteral("\"23\""), QStringLiteral("\"10,00\""))});
    EXPECT_EQ(PrzecenaTowarow(p.stan, QString(), p.dialogi).wartoscZmiany, QString());
    ASSERT_EQ(p.dialogi.zapis().size(), 1u);
    EXPECT_EQ(p.dialogi.zapis()[0].tekst, QStringLiteral("Przecena nie zrealizowana !"));
    EXPECT_EQ(p.dialogi.zapis()[0].tytul, QStringLiteral(" Wprowadź wskaznik procentowy zmiany ! "));
}

TEST(PrzecenaTowarow, WartoscZmianyBezOgonaUlamkow) {
    // A thousand records each adding 0,01 x 7: the label shows 70, not a tail of binary fractions.
    QStringList linie;
    for (int i = 1; i <= 1000; ++i) linie << Linia(i, QStringLiteral("\"23\""), QStringLiteral("\"0,10\""), QStringLiteral("7"));
    Firma f(linie);
    EXPECT_EQ(PrzecenaTowarow(f.stan, QStringLiteral("10"), f.dialogi).wartoscZmiany, QStringLiteral("70"));
}

TEST(PrzecenaTowarow, BledyZostawiajaPlikTowarow) {
    // No goods file: the error message, and no file (neither empty goods nor temporary) is left behind.
    Firma brak({});
    const WynikZmianyTowarow w = PrzecenaTowarow(brak.stan, QStringLiteral("10"), brak.dialogi);
    EXPECT_FALSE(w.zapisano);
    EXPECT_FALSE(w.wartoscZmiany);
    EXPECT_EQ(brak.dialogi.komunikaty().back(), QStringLiteral(" Bład nr 53 w lini 1"));
    EXPECT_FALSE(QFile::exists(brak.folder.sciezka() + QStringLiteral("/FIRMA/bazy/Towary.dta")));
    EXPECT_FALSE(brak.jestTymczasowy());

    // A price that is not a number, and a file that ends inside a record.
    struct P { QString tresc; QString komunikat; };
    const P przypadki[] = {
        {Linia(1, QStringLiteral("\"23\""), QStringLiteral("\"10,00\"")) + u'\n' +
             Linia(2, QStringLiteral("\"23\""), QStringLiteral("\"abc\"")) + u'\n',
         QStringLiteral(" Bład nr 13 w lini 2")},
        // A cut file is named, so that the user knows which one to mend.
        {QStringLiteral("1,\"KAWA\",\"HURT\",\"10,00\",\"23\"\n"), QStringLiteral(" Bład nr 62 w lini 1 %1/FIRMA/bazy/Towary.dta")},
        // cut inside the last item of the last record, after a record with a price that is no number
        {Linia(1, QStringLiteral("\"23\""), QStringLiteral("\"abc\"")) + u'\n' + Linia(2, QStringLiteral("\"23\""), QStringLiteral("\"1,00\"")),
         QStringLiteral(" Bład nr 62 w lini 1 %1/FIRMA/bazy/Towary.dta")},
    };
    for (const P& p : przypadki) {
        Firma f({});
        f.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), p.tresc);
        const QByteArray przed = f.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta"));
        EXPECT_FALSE(PrzecenaTowarow(f.stan, QStringLiteral("10"), f.dialogi).zapisano);
        EXPECT_EQ(f.dialogi.komunikaty().back(), p.komunikat.contains(u'%') ? p.komunikat.arg(f.folder.sciezka()) : p.komunikat);
        EXPECT_EQ(f.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta")), przed);
    }

    // The temporary file gone before the rename: the failure message, the goods file as it was.
    Firma t({Linia(1, QStringLiteral("\"23\""), QStringLiteral("\"10,00\""))});
    const QByteArray przed = t.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta"));
    const auto w2 = PrzecenaTowarow(t.stan, QStringLiteral("10"), t.dialogi,
                                    [](const Sciezka& tymczasowy) { QFile::remove(tymczasowy.pelna()); });
    EXPECT_FALSE(w2.zapisano);
    EXPECT_EQ(t.dialogi.komunikaty().back(), QStringLiteral("Przecena nie zrealizowana !"));
    EXPECT_EQ(t.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta")), przed);
}

TEST(PrzecenaTowarow, PustyPlikTowarow) {
    Firma f({});
    f.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), QString());
    const WynikZmianyTowarow w =
        ZmianaStawekVat(f.stan, kAktualne, Stawki("22", "8", "5", "0", "zw", "np"), true, f.dialogi);
    EXPECT_TRUE(w.zapisano);
    EXPECT_EQ(w.wartoscZmiany, QString());
    EXPECT_EQ(f.dialogi.komunikaty().back(), QStringLiteral("Zmiana stawek VAT zrealizowana !"));
}

TEST(ZmianaStawekVat, ZeZmianaCenyCenaNettoZostaje) {
    // A 23 -> 8 and B 8 -> 5: each record moves once, from its own rate.
    const QStringList przed{
        Linia(1, QStringLiteral("\"23\""), QStringLiteral("\"123,00\"")),
        Linia(2, QStringLiteral("\"8\""), QStringLiteral("\"10,80\""), QStringLiteral("\"2\"")),
        Linia(3, QStringLiteral("\"5\""), QStringLiteral("\"12,40\"")),  // slot C: never moved, not rounded
        Linia(4, QStringLiteral("\"zw\""), QStringLiteral("\"7,77\"")),
        Linia(5, QStringLiteral("\"\""), QStringLiteral("\"7,77\"")),
        Linia(6, QStringLiteral("\"0\""), QStringLiteral("\"7,77\"")),   // slot D left as it was
        Linia(7, QStringLiteral("23"), QStringLiteral("\"0,50\"")),      // a bare rate
    };
    Firma f(przed);
    const WynikZmianyTowarow w =
        ZmianaStawekVat(f.stan, kAktualne, Stawki("8", "5", "7", "0", "zw", "np"), true, f.dialogi);
    EXPECT_TRUE(w.zapisano);
    const QStringList po = f.linie();
    ASSERT_EQ(po.size(), przed.size());
    EXPECT_EQ(po[0], Linia(1, QStringLiteral("\"8\""), QStringLiteral("\"108,00\"")));
    EXPECT_EQ(po[1], Linia(2, QStringLiteral("\"5\""), QStringLiteral("\"11,00\""), QStringLiteral("\"2\"")));
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(po[i], przed[i]) << i;
    EXPECT_EQ(po[6], Linia(7, QStringLiteral("\"8\""), QStringLiteral("\"0,44\"")));
    // Only record 2 has a quantity sold: (11,00 - 10,80) x 2.
    EXPECT_EQ(w.wartoscZmiany, QStringLiteral("0,4"));
    EXPECT_EQ(f.dialogi.zapis()[0].tekst, QStringLiteral("Uwaga zmiana stawek Vat ze zmianą Cen Sprzedaży Brutto "));
}

TEST(ZmianaStawekVat, BezZmianyCenyITeSameStawki) {
    const QStringList przed{Linia(1, QStringLiteral("\"23\""), QStringLiteral("\"123,00\"")),
                            Linia(2, QStringLiteral("\"8\""), QStringLiteral("\"10,83\""))};
    Firma f(przed);
    const WynikZmianyTowarow w =
        ZmianaStawekVat(f.stan, kAktualne, Stawki("8", "5", "5", "0", "zw", "np"), false, f.dialogi);
    EXPECT_EQ(w.wartoscZmiany, QStringLiteral("0"));
    EXPECT_EQ(f.linie(), (QStringList{Linia(1, QStringLiteral("\"8\""), QStringLiteral("\"123,00\"")),
                                      Linia(2, QStringLiteral("\"5\""), QStringLiteral("\"10,83\""))}));
    EXPECT_EQ(f.dialogi.zapis()[0].tekst, QStringLiteral("Uwaga zmiana stawek Vat bez zmiany Cen Sprzedaży Brutto "));

    // Every box as its label: the message after the question, and the file untouched.
    Firma t(przed);
    const QByteArray bajty = t.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta"));
    EXPECT_FALSE(ZmianaStawekVat(t.stan, kAktualne, kAktualne, true, t.dialogi).zapisano);
    ASSERT_EQ(t.dialogi.zapis().size(), 2u);
    EXPECT_EQ(t.dialogi.zapis()[1].tekst,
              QStringLiteral("Zastanów się co robisz - to nie ma sensu wartości są takie same !!"));
    EXPECT_EQ(t.dialogi.zapis()[1].tytul, QStringLiteral(" Zmień wartości VAT"));
    EXPECT_EQ(t.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta")), bajty);
}

// A goods file whose records stand as the writer writes them (CR LF) is rewritten item by item where the rule
// changed an item; the bytes are those of the same records read whole from a file of other line ends, whichever
// change, and so is the value of the change.
TEST(ZmianaStawekVat, RekordyWierszamiJakCzytaneCale) {
    const QStringList linie{
        Linia(1, QStringLiteral("\"23\""), QStringLiteral("\"123,00\""), QStringLiteral("\"1,5\"")),
        Linia(2, QStringLiteral("\"8\""), QStringLiteral("\"10,80\""), QStringLiteral("\"2\"")),
        Linia(3, QStringLiteral("\"zw\""), QStringLiteral("\"7,77\"")),
        Linia(4, QStringLiteral(" \"23\" "), QStringLiteral(" 15.5 ")),
        Linia(5, QStringLiteral("23"), QStringLiteral("\"0,50\"")),
    };
    const std::function<WynikZmianyTowarow(Firma&)> zmiany[] = {
        [](Firma& f) { return PrzecenaTowarow(f.stan, QStringLiteral("10"), f.dialogi); },
        [](Firma& f) { return ZmianaStawekVat(f.stan, kAktualne, Stawki("8", "5", "7", "0", "zw", "np"), true, f.dialogi); },
        [](Firma& f) { return ZmianaStawekVat(f.stan, kAktualne, Stawki("8", "5", "7", "0", "zw", "np"), false, f.dialogi); },
    };
    for (std::size_t z = 0; z < std::size(zmiany); ++z) {
        Firma cale(linie);  // LF: every record read whole
        Firma wiersze({});
        // CR LF, but for one record with an LF alone
        QString tresc;
        for (qsizetype i = 0; i < linie.size(); ++i) tresc += linie[i] + QString::fromUtf16(i == 2 ? u"\n" : u"\r\n");
        wiersze.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), tresc);
        const WynikZmianyTowarow a = zmiany[z](cale), b = zmiany[z](wiersze);
        EXPECT_TRUE(a.zapisano && b.zapisano) << z;
        EXPECT_EQ(a.wartoscZmiany, b.wartoscZmiany) << z;
        EXPECT_EQ(wiersze.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta")),
                  cale.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta")))
            << z;
        EXPECT_NE(cale.folder.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta")),
                  QStringLiteral("%1\r\n").arg(linie.join(QStringLiteral("\r\n"))).toLatin1())
            << z;
    }
}
