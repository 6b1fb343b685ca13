/*
 * Checks two printouts, the sales register and the correction of invoice lines, by printing them
 * to a test printer that keeps the lines, and checks how a correction is closed. Full pages are
 * compared with stored text files, while single rules are checked on the lines they affect.
 * Rejestr() builds a register of any length; the Korekta fixture holds a correction with its lines
 * before and after, which a test alters and then prints. Refusals and printer failures are
 * followed through the return value, the messages shown and the state of the print job.
 */
#include "core/common/bledy.h"
#include "core/sales/korekta_pozycji.h"
#include "core/sales/wydruk_zestawienia.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaZestawienia;
namespace E = KolumnaEdytora;

QString Oczekiwany(const QString& nazwa) {
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/") + nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}

// Ends the last line with a newline as well, to match the stored files.
QString Tekst(const QStringList& linie) { return linie.join(u'\n') + u'\n'; }

struct Wydruk : SrodowiskoTestowe {
    Wydruk() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) {
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.druk.MarginesWydruku = QStringLiteral("  ");
    }
};

// A register of `n` rows like the listing gives them, the last customer name longer than its column.
Zestawienie Rejestr(int n) {
    // Every row is worth 100 + 23 = 123, so the totals below are plain multiples: 40 rows give
    // 4000,00, 920,00 and 4920,00. With n = 0 there are no rows and the totals read 0,00.
    Zestawienie z;
    for (int i = 1; i <= n; ++i) {
        WierszZestawienia w;
        w[K::NrKol] = u' ' + QString::number(i);
        // The number is padded with zeros to five digits: 7 becomes 00007/03.
        w[K::NrFaktury] = QStringLiteral("%1/03").arg(i, 5, 10, QChar(u'0'));
        w[K::DataFaktury] = QStringLiteral("05-03-2024");
        w[K::Nazwisko] = i == n ? QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE KOWALSKI") : QStringLiteral("KOWALSKI");
        w[K::Netto] = QStringLiteral("100");
        w[K::Vat] = QStringLiteral("23");
        w[K::Brutto] = QStringLiteral("123,00");
        w[K::Euro] = QStringLiteral("0");
        // Rows without a currency rate carry blanks here rather than empty strings.
        w[K::DataKursu] = QString(10, u' ');
        w[K::Kurs] = QString(6, u' ');
        z.wiersze.push_back(w);
    }
    z.lbRazemNetto = QString::number(100 * n) + QStringLiteral(",00");
    z.LbRazemVAT = QString::number(23 * n) + QStringLiteral(",00");
    z.LbRazemBrutto = QString::number(123 * n) + QStringLiteral(",00");
    z.lbRazemWaluta = QStringLiteral("0");
    return z;
}

}  // namespace

// The page count is checked both on the printer and in the state, which must agree once printing
// is over.
TEST(DrukujZestawienie, StronyPoCzterdziesciWierszy) {
    struct Przypadek {
        int wiersze;
        const char* wzor;
        int strony;
    };
    // The edges of a page: an empty register still prints one page, and exactly 40 rows already
    // lead to a second one, just as 41 do.
    const Przypadek przypadki[] = {{0, "zestawienie_0.txt", 1}, {40, "zestawienie_40.txt", 2}, {41, "zestawienie_41.txt", 2}};
    for (const auto& p : przypadki) {
        Wydruk s;
        ASSERT_TRUE(DrukujZestawienie(Rejestr(p.wiersze), s.stan, s.uslugi)) << p.wiersze;
        EXPECT_EQ(Tekst(s.wydruk.linie), Oczekiwany(QString::fromUtf8(p.wzor))) << p.wiersze;
        EXPECT_EQ(s.wydruk.strony, p.strony) << p.wiersze;
        EXPECT_EQ(s.stan.druk.NumerStrony, p.strony) << p.wiersze;
        EXPECT_TRUE(s.wydruk.zakonczony);
        EXPECT_EQ(s.wydruk.czcionki, QStringList{"Courier New 8"});
    }
}

TEST(DrukujZestawienie, DrukarkaNieGotowaLubBlad) {
    Wydruk s;
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujZestawienie(Rejestr(3), s.stan, s.uslugi));
    // After the answer No the printer was not even created.
    EXPECT_EQ(s.drukarka, nullptr);

    // A printer that fails part-way: named in a message, the job dropped.
    struct Zepsuta : DrukarkaTestowa {
        // Five lines are accepted and the sixth call throws, so the failure comes in the middle of
        // a started job.
        void Linia(const QString& t) override {
            if (linie.size() == 5) throw Blad(NumerBledu::BladDrukarki, QStringLiteral("papier"));
            DrukarkaTestowa::Linia(t);
        }
    } zepsuta;
    // A copy of the services, so that the broken printer does not replace the one of the fixture.
    Uslugi u = s.uslugi;
    // The printing code owns and destroys what it gets here. Handing it a wrapper around zepsuta
    // leaves the printer itself alive for the checks below.
    u.nowyWydruk = [&] { return std::make_unique<DrukarkaPrzekazana>(zepsuta); };
    // The No given above served the first print only: this one gets as far as the printer and
    // fails there.
    EXPECT_FALSE(DrukujZestawienie(Rejestr(3), s.stan, u));
    EXPECT_TRUE(zepsuta.anulowany);
    EXPECT_FALSE(zepsuta.zakonczony);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Zestawienia nie wydrukowano ! Błąd nr 482")));
}

namespace {

// The rate stands before net and gross here. All values are text, as in the grid, and the unit is
// the same for every row.
WierszEdytora W(const QString& nr, const QString& nazwa, const QString& cena, const QString& ilosc, const QString& vat,
                const QString& netto, const QString& brutto, const QString& pkwiu = QStringLiteral("10.83.11.0")) {
    WierszEdytora w;
    w[E::NrKol] = nr;
    w[E::Nazwa] = nazwa;
    w[E::CenNetSp] = cena;
    w[E::Ilosc] = ilosc;
    w[E::Vat] = vat;
    w[E::WarNetto] = netto;
    w[E::WarBrutto] = brutto;
    w[E::JMiary] = QStringLiteral("szt");
    w[E::PKWiU] = pkwiu;
    return w;
}

// A correction of invoice 00012/03/2024 that lowers three lines: coffee at 23 from 3 to 1, sugar at 0
// from 2 to 1, and a box at "np" from 1 to 0.
struct Korekta : SrodowiskoTestowe {
    KorektaPozycjiRachunku k;
    // Print jobs started, counted when a printer is asked for, so a job that fails later is
    // counted too.
    int zadania = 0;
    Korekta() : SrodowiskoTestowe({.dataListy = "20-03-2024"}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.StawkiVat[VatA] = QStringLiteral("23");
        stan.parametry.StawkiVat[VatB] = QStringLiteral("8");
        stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Nowak");
        stan.parametry.TekstReklamowy = QStringLiteral("Zapraszamy");
        WlasnaFirma& f = stan.wlasna;
        f.NazwaFirmy = QStringLiteral("HURTOWNIA");
        f.NazwiskoWlasciciela = QStringLiteral("ZIELIŃSKI");
        f.ImieWlasciciela = QStringLiteral("PIOTR");
        f.KodPocztowyFirmy = QStringLiteral("90-001");
        f.PocztaFirmy = QStringLiteral("Łódź");
        f.MiejscowoscFirmy = QStringLiteral("Łódź");
        f.UlicaFirmy = QStringLiteral("Piotrkowska");
        f.NumerDomuFirmy = QStringLiteral("12");
        f.NipFirmy = QStringLiteral("7251234567");
        f.TelefonFirmy = QStringLiteral("42 123 45 67");
        f.EmailFirmy = QStringLiteral("biuro@hurtownia.pl");
        f.KontoFirmy1 = QStringLiteral("12 1020 3040 5060 7080 9000 1234");
        f.SymbolMagazynu = QStringLiteral("A");
        k.txtNrKorekty = QStringLiteral("00031");
        k.txtdataKorekty = QStringLiteral("20-03-2024");
        k.lbNrFaktury = QStringLiteral("00012");
        k.lbMiesiac = QStringLiteral("03");
        k.lbRok = QStringLiteral("2024");
        k.lbDataSprzedazy = QStringLiteral("05-03-2024");
        k.lbNazwaFirmy = QStringLiteral("KOWALSKI");
        k.lbImie = QStringLiteral("JAN");
        k.lbNip = QStringLiteral("725-123-45-67");
        k.lbKod = QStringLiteral("91-222");
        k.lbPoczta = QStringLiteral("Łódź");
        k.lbMiejscowosc = QStringLiteral("Łódź");
        k.lbUlica = QStringLiteral("Zgierska");
        k.lbNumerDomu = QStringLiteral("5");
        // Grid 7 holds the lines as invoiced and grid 8 the same lines after the correction; a row
        // of grid 8 finds its counterpart by the number in NrKol.
        k.MSFlexGrid7 = {W("1", "KAWA MIELONA 250G", "10,00", "3,00", "23", "30,00", "36,90"),
                         W("2", "CUKIER BIAŁY 1KG", "4,00", "2,00", "0", "8,00", "8,00", "0"),
                         W("3", "PUDEŁKO", "2,50", "1,00", "np", "2,50", "2,50", "")};
        k.MSFlexGrid8 = {W("1", "KAWA MIELONA 250G", "10,00", "1,00", "23", "10,00", "12,30"),
                         W("2", "CUKIER BIAŁY 1KG", "4,00", "1,00", "0", "4,00", "4,00", "0"),
                         W("3", "PUDEŁKO", "2,50", "0,00", "np", "0,00", "0,00", "")};
        // Gross after less gross before: (12,30 + 4,00 + 0,00) - (36,90 + 8,00 + 2,50) = 16,30 -
        // 47,40 = -31,10.
        k.lbRoznica = QStringLiteral("-31,10");
        // All jobs write to the same recording printer, so the lines of the original and of the
        // copy follow each other in one list. The lambda keeps a pointer to this fixture, which
        // therefore must not be copied or moved.
        uslugi.nowyWydruk = [this] {
            ++zadania;
            return std::make_unique<DrukarkaPrzekazana>(wydruk);
        };
    }
    int drukuj() { return DrukujKorektePozycji(k, stan, uslugi); }
    // The lines of the breakdown: those between its head and its closing rule.
    QStringList rozbicie() const {
        const QStringList& l = wydruk.linie;
        // A search by expression in a string list has to match the whole line, hence the .* on
        // both sides.
        const int od = static_cast<int>(l.indexOf(QRegularExpression(".*w tym wg.stawek VAT.*"))) + 1;
        // The search starts after the heading, so that a similar rule higher up on the page is not
        // taken for the closing one.
        const int d = static_cast<int>(l.indexOf(QRegularExpression(".*\\|===========\\|.*"), od));
        return l.mid(od, d - od);
    }
};

}  // namespace

TEST(DrukujKorektePozycji, DokumentIKopie) {
    struct Przypadek {
        QString rodzaj;
        int zadania;
        QStringList znaki;
    };
    const Przypadek przypadki[] = {
        {"L", 2, {QString(70, u' ') + "ORYGINAŁ", QString(70, u' ') + "KOPIA"}},
        {"A", 2, {QString(70, u' ') + "ORYGINAŁ", QString(70, u' ') + "KOPIA"}},
        {"I", 1, {QString(66, u' ') + "Oryginał/Kopia"}},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        s.stan.druk.RodzajDrukarki = p.rodzaj;
        EXPECT_EQ(s.drukuj(), p.zadania) << p.rodzaj.toStdString();
        EXPECT_EQ(s.zadania, p.zadania);
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Upewnij się czy drukarka jest gotowa!"});
        const QStringList& l = s.wydruk.linie;
        ASSERT_EQ(l.size() % p.zadania, 0);
        // All copies are equally long, so copy i starts at line i * naKopie.
        const int naKopie = static_cast<int>(l.size()) / p.zadania;
        for (int i = 0; i < p.zadania; ++i) {
            QStringList kopia = l.mid(i * naKopie, naKopie);
            EXPECT_EQ(kopia[7], u' ' + p.znaki[i]);
            // The mark has been checked, so it is replaced by a neutral text; one stored file then
            // serves the original, the copy and the joint sheet.
            kopia[7] = QStringLiteral(" <znak>");
            EXPECT_EQ(Tekst(kopia), Oczekiwany(QStringLiteral("korekta_pozycji.txt"))) << p.rodzaj.toStdString() << i;
        }
        EXPECT_EQ(s.stan.druk.MarginesWydruku, QStringLiteral(" "));
    }
}

// Each row is the value after less the value before, by rate. For the coffee that is 10,00 - 30,00
// = -20,00 net and 12,30 - 36,90 = -24,60 gross, leaving -4,60 of VAT. The box at "np" has no row,
// yet its -2,50 is part of the gross total: -24,60 - 4,00 - 2,50 = -31,10.
TEST(DrukujKorektePozycji, RozbicieWedlugStawek) {
    struct Przypadek {
        const char* opis;
        // Alters the fixture before printing. lbRoznica is left as it was, so the changing totals
        // show that they are worked out from the grids.
        std::function<void(Korekta&)> zmiana;
        QStringList rozbicie;
        QString razem;  // the "Razem (" line without its margin and blanks
    };
    // The labels end at the same column: 62 blanks with "23%" or 63 with a one-digit rate.
    const QString a = QString(62, u' ') + "23%   |", d0 = QString(63, u' ') + "0%   |", b = QString(63, u' ') + "8%   |";
    const Przypadek przypadki[] = {
        {"a 0% line counted once, in slot D", [](Korekta&) {},
         {a + "     -20,00|    -4,60|       -24,60|", d0 + "      -4,00|     0,00|        -4,00|"},
         "Razem (PLN)|     -24,00|    -4,60|       -31,10|"},
        {"a class reduced to zero still prints its row",
         [](Korekta& s) {
             s.k.MSFlexGrid8[0] = W("1", "KAWA MIELONA 250G", "10,00", "0,00", "23", "0,00", "0,00");
         },
         {a + "     -30,00|    -6,90|       -36,90|", d0 + "      -4,00|     0,00|        -4,00|"},
         "Razem (PLN)|     -34,00|    -6,90|       -43,40|"},
        {"a line moved to another rate leaves both rows",
         [](Korekta& s) { s.k.MSFlexGrid8[0] = W("1", "KAWA MIELONA 250G", "10,00", "1,00", "8", "10,00", "10,80"); },
         {a + "     -30,00|    -6,90|       -36,90|", b + "      10,00|     0,80|        10,80|",
          d0 + "      -4,00|     0,00|        -4,00|"},
         "Razem (PLN)|     -24,00|    -6,10|       -32,60|"},
        {"an empty lower grid prints no row", [](Korekta& s) { s.k.MSFlexGrid8.clear(); }, {},
         "Razem (PLN)|       0,00|     0,00|         0,00|"},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        s.stan.druk.RodzajDrukarki = QStringLiteral("I");
        p.zmiana(s);
        ASSERT_EQ(s.drukuj(), 1) << p.opis;
        QStringList r = s.rozbicie();
        for (QString& w : r) w = w.mid(1);  // the margin
        EXPECT_EQ(r.join(u'\n').toStdString(), p.rozbicie.join(u'\n').toStdString()) << p.opis;
        // With no such line value(0) gives an empty string, so the comparison fails instead of
        // reading past the list.
        const QString razem = s.wydruk.linie.filter(QStringLiteral("Razem (")).value(0).trimmed();
        EXPECT_EQ(razem.toStdString(), p.razem.toStdString()) << p.opis;
    }
}

TEST(DrukujKorektePozycji, DlugieNazwyIWaluta) {
    struct Przypadek {
        int dlugosc;
        int dalszych;
    };
    // Both sides of each cut at 35 characters. The last two cases give the same number because
    // four pieces, 140 characters, are the limit.
    const Przypadek przypadki[] = {{35, 0}, {36, 1}, {71, 2}, {106, 3}, {141, 3}};
    for (const auto& p : przypadki) {
        Korekta s;
        s.stan.druk.RodzajDrukarki = QStringLiteral("I");
        QString nazwa;
        // The alphabet repeats every 26 letters and a piece has 35, so the pieces differ and a
        // wrong cut would be noticed.
        for (int i = 0; i < p.dlugosc; ++i) nazwa += QChar(u'A' + i % 26);
        s.k.MSFlexGrid7[0][E::Nazwa] = s.k.MSFlexGrid8[0][E::Nazwa] = nazwa;
        ASSERT_EQ(s.drukuj(), 1);
        const QStringList dalsze = s.wydruk.linie.filter(QRegularExpression("^ \\|   \\|"));
        EXPECT_EQ(dalsze.size(), 2 * p.dalszych) << p.dlugosc;  // before and after
        if (p.dalszych) {
            // The margin, the bar and the empty number column take six characters, so the name
            // starts at index 6. Trimming removes the padding of a short piece, such as the single
            // letter left from 36.
            EXPECT_EQ(dalsze[0].mid(6, 35).trimmed(), nazwa.mid(35, 35)) << p.dlugosc;
        }
        if (p.dlugosc == 141) {
            // The 141st letter is K (140 % 26 = 10), while the four pieces end in I, R, A and J. A
            // K right before a bar would thus mean a piece one letter too long.
            EXPECT_FALSE(s.wydruk.linie.join(u'\n').contains(nazwa.right(1) + u'|')) << "141st";
        }
    }

    Korekta s;
    s.stan.druk.RodzajDrukarki = QStringLiteral("I");
    s.k.cmbWalutaKL = QStringLiteral("EUR");
    s.stan.klient.Waluta = QStringLiteral("EUR");
    // A positive difference is money the buyer still has to pay, which selects the "Do Zapłaty"
    // heading checked below.
    s.k.lbRoznica = QStringLiteral("12,50");
    // One letter over the 110 that fit, and a different one, so that the remainder can be
    // recognised as the last line.
    s.stan.parametry.TekstReklamowy = QString(110, u'x') + u'y';
    s.drukuj();
    const QStringList& l = s.wydruk.linie;
    EXPECT_TRUE(l.contains(QStringLiteral("  Do zapłaty :      12,50 EUR")));
    EXPECT_TRUE(l.contains(QStringLiteral(" Do Zapłaty !!")));
    EXPECT_TRUE(l.filter(QStringLiteral("Słownie : ")).value(0).contains(QStringLiteral(" ct.")));
    EXPECT_TRUE(l.contains(QStringLiteral("  ") + QString(110, u'x') + u'-'));
    EXPECT_EQ(l.back(), QStringLiteral("  y"));
}

TEST(DrukujKorektePozycji, OdmowyIBledy) {
    {
        Korekta s;
        s.dialogi.odpowiedz(Odpowiedz::Nie);
        EXPECT_EQ(s.drukuj(), 0);
        EXPECT_EQ(s.zadania, 0);
        // The margin for the correction is not set either: the refusal comes before the print
        // settings are touched.
        EXPECT_NE(s.stan.druk.MarginesWydruku, QStringLiteral(" "));
    }
    {
        Korekta s;
        s.k.MSFlexGrid8[1][E::NrKol] = QStringLiteral("7");
        EXPECT_EQ(s.drukuj(), 0);
        EXPECT_EQ(s.zadania, 0);
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Pozycja korekty 7 nie wskazuje pozycji faktury")));
    }
    {
        // The copy fails on its tenth line: the message names the failure, its job is dropped, no more copies.
        Korekta s;
        struct Zepsuta : DrukarkaTestowa {
            void Linia(const QString& t) override {
                // Ten lines are kept and the next call throws.
                if (linie.size() == 10) throw Blad(NumerBledu::BladDrukarki, QStringLiteral("papier"));
                DrukarkaTestowa::Linia(t);
            }
        } zepsuta;
        // This replaces the factory set by the fixture, so it has to raise the counter itself.
        s.uslugi.nowyWydruk = [&] {
            ++s.zadania;
            return std::make_unique<DrukarkaPrzekazana>(zepsuta);
        };
        // One job was started but none was finished, and the return value counts the finished
        // ones.
        EXPECT_EQ(s.drukuj(), 0);
        EXPECT_EQ(s.zadania, 1);
        EXPECT_TRUE(zepsuta.anulowany);
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Korekty nie wydrukowano ! Błąd nr 482")));
    }
}

// Closing needs only the state, no printer or dialogs. Both fields start with other values, so the
// test shows that they are really reset.
TEST(ZamknijKorektePozycji, ZwalniaDokument) {
    AppState stan;
    stan.pozycje.LicznikPozycji = 4;
    stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaSprzedazy;
    ZamknijKorektePozycji(stan);
    EXPECT_EQ(stan.pozycje.LicznikPozycji, 0);
    EXPECT_EQ(stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}
