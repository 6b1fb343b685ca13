/*
 * Writes bank statements as text files into a test company's folder, reads them back and compares
 * the rows, totals and dialog messages with what is expected. Blok assembles the text of one
 * account from its operations, the Bank fixture stores it under the statement's file name, and
 * PokazBankowe reads it with the options held in the fixture, so a test can change an option and
 * read again. The rows returned also serve as input to the word search. Line endings, the code
 * page and damaged tags are tried on raw bytes given straight to CzytajWyciagBankowy, without a
 * file.
 */
#include "core/common/app_state.h"
#include "core/records/ustawienia_firmy.h"
#include "core/records/wyciag_bankowy.h"
#include "core/purchases/bankowe.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
namespace B = KolumnaBankowa;
// The 26 digits run together, as in a statement. The fixture keeps the same number in groups, so
// the two match only if the spaces do not count.
const QString kKonto = QStringLiteral("11222233334444555566667777");

struct Operacja {
    QString l0, l1 = QStringLiteral("HURTPOL"), l2 = QStringLiteral("RADOM"), l5, l6, l9, kw = QStringLiteral("-10.00");
};

// L0 to L2 stand two lines below the OPERACJA tag, L5 and L6 two lines further, L9 and KW on the
// line after. The x lines hold the places between; the raw-byte tests leave them blank.
QString TekstOperacji(const Operacja& o) {
    return "<OPERACJA>\n<DATA>x</DATA>\n<L0>" + o.l0 + "</L0><L1>" + o.l1 + "</L1><L2>" + o.l2 + "</L2>\n<L3>x</L3>\n<L5>" + o.l5 +
           "</L5><L6>" + o.l6 + "</L6>\n<L9>" + o.l9 + "</L9><KW>" + o.kw + "</KW>\n";
}
// An account block in the first header form (<SALDO><NRB>, the date before the last 7 characters) or the second.
QString Blok(const QString& konto, const QString& data, const QList<Operacja>& operacje, bool saldo = true, bool koniec = true) {
    QString t = saldo ? "<SALDO><NRB>" + konto + "<DATA>" + data + "</DATA>\n" : "<NRB>" + konto + "<DATAW>" + data + "</DATAW>\n";
    for (const Operacja& o : operacje) t += TekstOperacji(o);
    // With koniec false the block stays open, which lets a test end the file inside an account.
    return t + (koniec ? "</KONTO>\n" : "");
}

struct Bank : SrodowiskoTestowe {
    // The working date makes 2016 the working year, which matters to the word search: it drops its
    // date limits when asked from 1 January of that year.
    Bank() : SrodowiskoTestowe({.dataListy = "31-12-2016"}) {
        stan.wlasna.KontoFirmy1 = "11 2222 3333 4444 5555 6666 7777";  // stored in groups
        opcje.sciezkaH = folder.sciezka() + "/homenet";
        opcje.dataOd = "01-01-2016";
        opcje.dataDo = "31-12-2016";
        // A missing folder is reported in a message, so it is made here even for tests that write
        // no statement.
        QDir().mkpath(opcje.sciezkaH);
    }
    void wyciag(int numer, const QString& tekst) { folder.zapisz("homenet\\" + NazwaWyciagu(2016, numer), tekst); }
    OperacjeBankowe czytaj() { return PokazBankowe(stan, opcje, nullptr, dialogi); }
    OpcjeBankowe opcje;
};
}  // namespace

TEST(PokazBankowe, WyciagiTekstowe) {
    Bank s;
    // The third operation belongs to a foreign account. Its 1000 must reach neither the rows nor
    // the received total, which stays at 500,5.
    s.wyciag(1, Blok(kKonto, "2016.02.15", {Operacja{.l0 = "99887766", .l5 = "Zapłata ", .l6 = "FV 1", .kw = "-123.45"},
                                            Operacja{.l1 = "KLIENT", .kw = "500,50"}}) +
                    Blok("99999999999999999999999999", "2016.02.15", {Operacja{.kw = "1000"}}));
    // Nothing lies between numbers 1 and 390, so a gap in the numbering must not end the search
    // for statements.
    s.wyciag(390, Blok(kKonto, "2016.03.05", {Operacja{.l9 = "opis L9"}, Operacja{.l5 = "12 rata"}}, false));
    const OperacjeBankowe o = s.czytaj();
    ASSERT_EQ(o.wiersze.size(), 4u);
    EXPECT_EQ(o.wiersze[0], (WierszBankowy{"1", "2016.02.15", "-123.45", "", "HURTPOL", "RADOM", "99887766", "Zapłata FV 1", ""}));
    // An empty L0 is the firm's own account; no description at all is a deposit of the owner.
    EXPECT_EQ(o.wiersze[1], (WierszBankowy{"2", "2016.02.15", "", "500,50", "KLIENT", "RADOM", s.stan.wlasna.KontoFirmy1,
                                           "wplata wlasna", ""}));
    EXPECT_EQ(o.wiersze[2][B::Data], "2016.03.05");
    EXPECT_EQ(o.wiersze[2][B::Opis], "opis L9");
    EXPECT_EQ(o.wiersze[3][B::Opis], " 12 rata");
    // -123.45 - 10.00 - 10.00 = -143.45. Amounts written with a point or a comma are both summed;
    // a total gets a comma and loses trailing zeros, so 500,50 becomes 500,5.
    EXPECT_EQ(o.wyslane, "-143,45");
    EXPECT_EQ(o.otrzymane, "500,5");
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    // A row read from a statement gives the same texts once the search has renumbered a copy of it.
    const auto z = TylkoZeSlowem(s.stan, o.wiersze, "KLIENT", "01-01-2016", "31-12-2016", s.dialogi);
    ASSERT_TRUE(z && z->wiersze.size() == 1u);
    EXPECT_EQ(z->wiersze[0], (WierszBankowy{"1", "2016.02.15", "", "500,50", "KLIENT", "RADOM", s.stan.wlasna.KontoFirmy1,
                                            "wplata wlasna", ""}));
    EXPECT_EQ(o.wiersze[1][B::NrKol], "2");

    // The account filter: the numbers skip the operations left out, the totals count the listed ones.
    s.opcje.wybraneKonto = "99887766";
    const OperacjeBankowe f = s.czytaj();
    ASSERT_EQ(f.wiersze.size(), 1u);
    EXPECT_EQ(f.wiersze[0][B::NrKol], "1");
    // The three operations with an empty L0 match this filter, so it must see the firm's account
    // already put in for them. Numbering starts at 2 because the first operation belongs to
    // 99887766.
    s.opcje.wybraneKonto = s.stan.wlasna.KontoFirmy1;
    const OperacjeBankowe w = s.czytaj();
    ASSERT_EQ(w.wiersze.size(), 3u);
    EXPECT_EQ(w.wiersze[0][B::NrKol], "2");
    EXPECT_EQ(w.otrzymane, "500,5");
    EXPECT_EQ(w.wyslane, "-20");
}

TEST(PokazBankowe, OdczytPrzerwanyZachowujeWiersze) {
    // The replace acts on the second block alone, so the first stays readable and its row must
    // survive. The member gdzie is the tag that the message has to name.
    struct {
        const char* opis;
        QString tekst;
        std::size_t wierszy;
        QString gdzie;
    } przypadki[] = {
        {"a tagged line without its end tag",
         Blok(kKonto, "2016.02.15", {Operacja{}}) + Blok(kKonto, "2016.02.16", {Operacja{}}).replace("</KW>", ""), 1, "</KW>"},
        {"a file ending inside an account block", Blok(kKonto, "2016.02.15", {Operacja{}}, true, false), 1, "</KONTO>"},
    };
    for (const auto& p : przypadki) {
        Bank s;
        s.wyciag(1, p.tekst);
        // A sound statement behind the broken one. Had the reading gone on there would be two rows
        // and a total of -20; 1 and -10 show that it stops at the broken file.
        s.wyciag(2, Blok(kKonto, "2016.02.20", {Operacja{}}));
        const OperacjeBankowe o = s.czytaj();
        EXPECT_EQ(o.wiersze.size(), p.wierszy) << p.opis;
        EXPECT_EQ(o.wyslane, "-10") << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(p.gdzie)) << p.opis << s.dialogi.komunikaty().join("/").toStdString();
        EXPECT_TRUE(s.dialogi.pokazano("M0106001.txt")) << p.opis;
    }
    Bank s;
    s.opcje.sciezkaH = s.folder.sciezka() + "/brak";
    EXPECT_TRUE(s.czytaj().wiersze.empty());
    EXPECT_TRUE(s.dialogi.pokazano("brak folderu wyciągów"));
}

TEST(PokazBankowe, LiniePoCrLfIWindows1250) {
    // The D is given as \x44 because a hex escape takes in the hex digits that follow it: \xd3 and
    // a plain D would merge into one escape.
    const QByteArray lf = "<NRB>11222233334444555566667777<DATAW>2016.02.15</DATAW>\n<OPERACJA>\n\n<L0></L0><L1>\xa3\xd3\x44\x8f</L1><L2></L2>\n\n"
                          "<L5>a</L5><L6></L6>\n<L9></L9><KW>1</KW>\n</KONTO>\n";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    for (const QByteArray& b : {lf, crlf}) {
        const OdczytWyciagu o = CzytajWyciagBankowy(b, "11222233334444555566667777");
        ASSERT_EQ(o.operacje.size(), 1u);
        EXPECT_EQ(o.operacje[0].data, "2016.02.15");
        EXPECT_EQ(o.operacje[0].nazwa, "ŁÓDŹ");
        EXPECT_TRUE(o.przerwanie.isEmpty());
    }
    // Tags are found without regard to letter case; a letter of the code page beside a tag stays in its value.
    const QByteArray male = "<NRB>11222233334444555566667777<DATAW>2016.02.15</DATAW>\n<OPERACJA>\n\n<l0>\xb3</L0><L1>x</l1><l2></L2>\n\n"
                            "<l5>\xb9</l5><L6></L6>\n<L9></L9><kw>-1</Kw>\n</KONTO>\n";
    const OdczytWyciagu m = CzytajWyciagBankowy(male, "11222233334444555566667777");
    ASSERT_EQ(m.operacje.size(), 1u);
    // The bytes B3 and B9 touch their tags on both sides and decode to ł and ą, so ignoring the
    // letter case of tags must not alter a value.
    EXPECT_EQ(m.operacje[0].konto, "ł");
    EXPECT_EQ(m.operacje[0].nazwa, "x");
    EXPECT_EQ(m.operacje[0].opis5, "ą");
    EXPECT_EQ(m.operacje[0].kwota, "-1");
    EXPECT_TRUE(m.przerwanie.isEmpty());
    // The tags of the last line: one cut at the end of the line, a sign that only looks like a letter with 0x20,
    // a "<" as the last byte.
    const struct {
        QByteArray linia, kwota, przerwanie;
    } ostatnie[] = {
        {"<L9></L9><KW>1</K", "", "brak znacznika </KW> w linii 7"},
        {"<L9></L9><{W>1<KW>2</KW>", "2", ""},
        {"<L9>[</L9><kW>2</kw><", "2", ""},
        {"<L9>\xc5</L9><KW>3</KW><K", "3", ""},
    };
    for (const auto& p : ostatnie) {
        // Six lines precede p.linia: header, OPERACJA, a blank, L0, a blank and L5. Hence "linii
        // 7" in the first message. In the last two cases the amount is closed before the
        // unfinished tag, so the reading counts as complete.
        const QByteArray b = "<NRB>11222233334444555566667777<DATAW>2016.02.15</DATAW>\n<OPERACJA>\n\n<L0></L0><L1></L1><L2></L2>\n\n"
                             "<L5></L5><L6></L6>\n" + p.linia + "\n</KONTO>\n";
        const OdczytWyciagu o = CzytajWyciagBankowy(b, "11222233334444555566667777");
        // An interrupted operation is not added to the list, so the first case compares an empty
        // text.
        EXPECT_EQ(o.operacje.empty() ? QString() : o.operacje[0].kwota, QString::fromLatin1(p.kwota)) << p.linia.toStdString();
        EXPECT_EQ(o.przerwanie, QString::fromLatin1(p.przerwanie)) << p.linia.toStdString();
    }
    EXPECT_EQ(NazwaWyciagu(2016, 1), "M0106001.txt");
    EXPECT_EQ(NazwaWyciagu(2016, 390), "M0106390.txt");
}

TEST(PokazBankowe, BrakSkoroszytuDwaKomunikaty) {
    Bank s;
    s.opcje.tekstowe = false;
    s.opcje.dataOd = "01-01-2017";
    s.opcje.dataDo = "31-01-2017";
    // 17 is the year, 0101 comes from the start date 01-01 and 3101 from the end date 31-01.
    EXPECT_EQ(NazwaSkoroszytu(s.opcje.dataOd, s.opcje.dataDo), "Bankowe\\EC1701013101.xlsx");
    const OperacjeBankowe o = s.czytaj();
    EXPECT_TRUE(o.wiersze.empty());
    ASSERT_EQ(s.dialogi.komunikaty().size(), 2);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].startsWith("Błąd - brak dostepu do pliku Excel ="));
    EXPECT_TRUE(s.dialogi.komunikaty()[0].contains("EC1701013101.xlsx z Banku 1004 w linii "));
    EXPECT_EQ(s.dialogi.komunikaty()[1], "Kliknij opcje do 05-2016");
    // Without clearing, the list would still hold the two messages of the first read. An empty
    // start date must give one message and no attempt at the workbook.
    s.dialogi.wyczysc();
    s.opcje.dataOd.clear();
    s.czytaj();
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList({"Brak wpisanej Daty początkowej"}));
}

TEST(UstawieniaBankowe, ZapisZachowujeInnePozycje) {
    Bank s;
    s.stan.firma.KodUrzeduSkarbowego = "1435";
    s.stan.tryby.VatOdBrutto = true;
    // The first read finds no settings file, makes one from the state and reports that in
    // utworzone.
    UstawieniaBankowe u = CzytajUstawieniaBankowe(s.stan, s.dialogi);
    EXPECT_TRUE(u.utworzone);
    EXPECT_EQ(s.folder.czytaj("FIRMA\\Parametry\\Dodatki.dta"), "\"\",\"1435\",,,,,,1,,\r\n");

    // The seventh field is the path and the tenth the switch for text statements. The save must
    // change these two and leave the other fields as they are, quotes included.
    s.folder.zapisz("FIRMA\\Parametry\\Dodatki.dta", "\"2\",\"1471\",\"a\",\"b\",\"c\",\"d\",\"stara\",0,\"1\",0\n");
    u = CzytajUstawieniaBankowe(s.stan, s.dialogi);
    EXPECT_FALSE(u.utworzone);
    EXPECT_FALSE(u.tekstowe);
    EXPECT_EQ(u.sciezkaH, "stara");
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "1471");
    ASSERT_TRUE(ZapiszUstawieniaBankowe(s.stan, "C:\\HomeNet", true, s.dialogi));
    EXPECT_EQ(s.folder.czytaj("FIRMA\\Parametry\\Dodatki.dta"), "\"2\",\"1471\",\"a\",\"b\",\"c\",\"d\",\"C:\\HomeNet\",0,\"1\",1\r\n");
    EXPECT_TRUE(CzytajUstawieniaBankowe(s.stan, s.dialogi).tekstowe);
}

TEST(TylkoZeSlowem, DatyISlowo) {
    Bank s;
    // The number 9 and the note N are there to be replaced: the search numbers its rows from 1 and
    // empties OpisDodatkowy.
    const auto wiersz = [](const QString& data, const QString& nazwa, const QString& wysl, const QString& otrz) {
        return WierszBankowy{"9", data, wysl, otrz, nazwa, "RADOM", "1", "opis", "N"};
    };
    // The dates lie on both sides of the limits used below. 15 February and 31 March must be
    // found, 14 February and 1 April not, so both end dates belong to the range.
    const std::vector<WierszBankowy> wiersze = {wiersz("2016.02.14", "HURTPOL", "-1,10", ""), wiersz("2016.02.15", "Hurtpol", "-2,20", ""),
                                                wiersz("2016.03.05", "INNY", "", "3,30"), wiersz("2016.03.05", "HURT POL", "", "4"),
                                                wiersz("2016.03.31", "HURTPOL", "", "0,1"), wiersz("2016.04.01", "HURTPOL", "-5", "")};
    const auto daty = [](const OperacjeBankowe& o) {
        QStringList t;
        for (const WierszBankowy& w : o.wiersze) t << w[B::NrKol] + u' ' + w[B::Data];
        return t;
    };
    auto o = TylkoZeSlowem(s.stan, wiersze, "hurtpol", "15-02-2016", "31-03-2016", s.dialogi);
    ASSERT_TRUE(o);
    EXPECT_EQ(daty(*o), QStringList({"1 2016.02.15", "2 2016.03.31"}));
    EXPECT_EQ(o->wyslane, "-2,2");
    EXPECT_EQ(o->otrzymane, "0,1");
    EXPECT_EQ(o->wiersze[0][B::OpisDodatkowy], "");
    // The address is searched after the name; the dates of the boxes stay usable for a second search.
    o = TylkoZeSlowem(s.stan, wiersze, "POLR", "15-02-2016", "31-03-2016", s.dialogi);
    // POLR is found where HURTPOL meets RADOM, so name and address are joined without a blank
    // between them.
    EXPECT_EQ(daty(*o), QStringList({"1 2016.02.15", "2 2016.03.05", "3 2016.03.31"}));
    // The blank at the end of the word is kept, which leaves HURT POL as the one match.
    const auto drugie = TylkoZeSlowem(s.stan, o->wiersze, "HURT ", "15-02-2016", "31-03-2016", s.dialogi);
    EXPECT_EQ(daty(*drugie), QStringList({"1 2016.03.05"}));
    // From 1 January of the working year no date limit applies, the end date neither.
    o = TylkoZeSlowem(s.stan, wiersze, "HURTPOL", "01-01-2016", "31-01-2016", s.dialogi);
    EXPECT_EQ(o->wiersze.size(), 4u);
    o = TylkoZeSlowem(s.stan, wiersze, "BRAK", "01-01-2016", "31-01-2016", s.dialogi);
    EXPECT_TRUE(o->wiersze.empty());
    EXPECT_EQ(o->wyslane, "0");
    EXPECT_EQ(o->otrzymane, "0");
    // An empty word gives no result at all, unlike a word without a match, which gives an empty
    // list and totals of 0.
    EXPECT_FALSE(TylkoZeSlowem(s.stan, wiersze, "", "01-01-2016", "31-01-2016", s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(" Nie wybrałeś słowa do wyszukania !?"));
}

TEST(DrukujHistorieBanku, Wydruk) {
    Bank s;
    const std::vector<WierszBankowy> wiersze = {
        {"1", "2016.02.15", "-123.45", "", "HURTPOL", "RADOM", "99887766", "Zapłata FV 1", ""},
        {"2", "2016.03.05", "", "500,50", "KLIENT", "", "1", QString(70, u'o'), ""}};
    ASSERT_TRUE(DrukujHistorieBanku(s.stan, wiersze, s.uslugi));
    QFile plik(SciezkaFixture("wydruki/historia_banku.txt"));
    plik.open(QIODevice::ReadOnly);
    // A fixture that cannot be opened reads as empty and fails here, since the left side holds at
    // least the final line break.
    EXPECT_EQ(s.wydruk.linie.join(u'\n') + u'\n', QString::fromUtf8(plik.readAll()));
    EXPECT_EQ(s.stan.druk.MarginesWydruku, "  ");
    EXPECT_EQ(s.wydruk.czcionki, QStringList({"Courier New 9"}));
}

// A year of many statements is read on a few threads: the rows of the files in the order of their numbers,
// numbered on from file to file, up to the first file that stops the reading (of two, the one with the lower
// number is named), with the totals of the rows shown.
TEST(PokazBankowe, WieleWyciagowWKolejnosciNumerow) {
    // The undamaged run has 103 statements and 309 rows. The damaged one keeps 52 whole statements
    // and two rows of number 61, 158 in total.
    for (const bool zPrzerwaniem : {false, true}) {
        Bank s;
        QStringList kwoty;  // the rows expected, in order
        for (int n = 1; n <= 120; ++n) {
            if (n % 7 == 0) continue;  // no statement under this number
            QList<Operacja> operacje;
            // Number 61 gets -61.10, -61.11 and -61.12. No amount occurs twice, so a file taken
            // out of turn shows up in the comparison by position.
            for (int k = 0; k < 3; ++k) operacje << Operacja{.kw = QStringLiteral("-%1.%2").arg(n).arg(k + 10)};
            QString tekst = Blok(kKonto, "2016.02.15", operacje);
            if (zPrzerwaniem && (n == 61 || n == 90)) {
                tekst.replace(tekst.lastIndexOf("</KW>"), 5, QString());  // the third operation without its end tag
                if (n == 61) kwoty << operacje[0].kw << operacje[1].kw;
            } else if (!zPrzerwaniem || n < 61) {
                for (const Operacja& o : operacje) kwoty << o.kw;
            }
            s.wyciag(n, tekst);
        }
        const OperacjeBankowe o = s.czytaj();
        ASSERT_EQ(o.wiersze.size(), static_cast<std::size_t>(kwoty.size()));
        double suma = 0;
        for (qsizetype i = 0; i < kwoty.size(); ++i) {
            EXPECT_EQ(o.wiersze[static_cast<std::size_t>(i)][B::NrKol], QString::number(i + 1)) << i;
            EXPECT_EQ(o.wiersze[static_cast<std::size_t>(i)][B::Wyslana], kwoty[i]) << i;
            suma += kwoty[i].toDouble();
        }
        // The totals are -18600,99 and -4873,37. Neither may end in a zero: the two fixed decimals
        // here would then differ from a total written without trailing zeros.
        EXPECT_EQ(o.wyslane, QString::number(suma, 'f', 2).replace(u'.', u',')) << zPrzerwaniem;
        EXPECT_EQ(s.dialogi.pokazano("M0106061.txt"), zPrzerwaniem);
        EXPECT_FALSE(s.dialogi.pokazano("M0106090.txt"));
    }
}
