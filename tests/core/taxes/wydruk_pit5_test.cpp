/*
 * Checks three PIT-5 printouts against golden texts and against the amounts computed for the
 * window: the three-sheet form, the page with the advance and the yearly settlement. The fixture
 * writes the tax settings into a test folder and records each document separately. A test fills a
 * window, queues answers or refusals, prints, and then reads the recorded lines and the returned
 * window. The form asks before each sheet, while the yearly settlement asks nothing.
 */
#include "core/taxes/wydruk_pit5.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "support/pit5_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>
#include <vector>

namespace {

// Every print document kept apart, each line with the size of its type.
struct Wydruk : SrodowiskoTestowe {
    Wydruk() : SrodowiskoTestowe({.dataListy = "15-04-2024"}) {
        // The settings must be on disk before a print call; one test below deletes dane\Dane.dta
        // from this folder and expects the printout to fail.
        ZapiszUstawieniaPIT5(folder);
        stan.wlasna.NipFirmy = QStringLiteral("676-123-45-67");
        stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Wiśniewska");
        // Holds the address of this fixture, which therefore must not be moved or copied while
        // uslugi is in use.
        uslugi.nowyWydruk = [this]() -> std::unique_ptr<Printer> {
            dokumenty.push_back(std::make_unique<DrukarkaTestowa>());
            // Counted after the new document is added, so the numbers in odmowa start from 1.
            dokumenty.back()->odmowa = odmowa.count(static_cast<int>(dokumenty.size())) > 0;
            // Hands out a wrapper around a document that dokumenty keeps, so the lines outlive the
            // printer object.
            return std::make_unique<DrukarkaPrzekazana>(*dokumenty.back());
        };
    }
    // A blank line in size 12 comes out as "12|"; the second-firm test relies on this form.
    QStringList dokument(std::size_t i) const {
        QStringList w;
        const DrukarkaTestowa& d = *dokumenty.at(i);
        for (qsizetype j = 0; j < d.linie.size(); ++j) w << QString::number(d.rozmiary[j]) + u'|' + d.linie[j];
        return w;
    }
    std::vector<std::unique_ptr<DrukarkaTestowa>> dokumenty;
    std::set<int> odmowa;
};

QStringList Wzor(const QString& nazwa) {
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/") + nazwa));
    if (!plik.open(QIODevice::ReadOnly)) return {};
    QStringList linie = QString::fromUtf8(plik.readAll()).split(u'\n');
    // Drops the single empty entry that the file's last line feed leaves behind, and no further
    // blank lines.
    if (!linie.isEmpty() && linie.back().isEmpty()) linie.pop_back();
    return linie;
}

// Shows the full printout on standard output when it differs, then lets PorownajWydruk report the
// difference.
void PorownajZeWzorem(const QStringList& wydruk, const QString& nazwa) {
    const QStringList wzor = Wzor(nazwa);
    if (wzor != wydruk) std::cout << "--- " << nazwa.toStdString() << "\n" << wydruk.join(u'\n').toStdString() << "\n";
    PorownajWydruk(wydruk, wzor);
}

// Adds a second firm held at 50 percent. Its costs exceed its revenue, 10000 - 30000 = -20000;
// tests that need an income change the amounts.
OknoPIT5 DwieFirmy() {
    OknoPIT5 o = OknoTestowePIT5();
    o.txtUdzial2 = QStringLiteral("50");
    o.txtNazwaF2 = QStringLiteral("Hurtownia Budowlana Kowalski i Wspólnicy Spółka Jawna");
    o.txtNIPF2 = QStringLiteral("677-987-65-43");
    o.txtRegonF2 = QStringLiteral("123456789");
    o.txtMiejsceDz2 = QStringLiteral("Wieliczka");
    o.txtPrzychod2 = QStringLiteral("10000");
    o.txtKoszty2 = QStringLiteral("30000");
    return o;
}

}  // namespace

TEST(DrukujPIT5, TrzyArkuszeFormularza) {
    Wydruk s;
    // Kept constant, so that the returned window can be compared with exactly what went in.
    const OknoPIT5 o = OknoTestowePIT5();
    const WynikPIT5 w = DrukujPIT5(o, s.stan, s.uslugi);
    ASSERT_TRUE(w.wykonano);
    ASSERT_EQ(s.dokumenty.size(), 3u);
    PorownajZeWzorem(s.dokument(0), QStringLiteral("pit5_arkusz1.txt"));
    PorownajZeWzorem(s.dokument(1), QStringLiteral("pit5_arkusz2.txt"));
    PorownajZeWzorem(s.dokument(2), QStringLiteral("pit5_arkusz3.txt"));
    EXPECT_TRUE(s.dokumenty[0]->formularz);
    EXPECT_EQ(w.okno, o);  // no surplus: the label keeps its text
    // One question comes before each sheet. The exact texts and their order are checked.
    const QStringList pytania = s.dialogi.komunikaty();
    EXPECT_EQ(pytania, (QStringList{"Upewnij się czy drukarka jest gotowa!", "Czy zmieniłes na 2 stronę Pit5!",
                                    "Czy zmieniłes na 3 stronę Pit5!"}));
}

TEST(DrukujPIT5, OdmowyKoncaWydruku) {
    {
        Wydruk s;
        s.dialogi.odpowiedz(Odpowiedz::Nie);
        OknoPIT5 o = OknoTestowePIT5();
        // Advances this high would leave a surplus, and a surplus changes the label in the
        // returned window. An unchanged window therefore shows that the No came before the
        // computation.
        o.txtSumaZaliczek = QStringLiteral("99999");
        const WynikPIT5 w = DrukujPIT5(o, s.stan, s.uslugi);
        EXPECT_TRUE(s.dokumenty.empty());
        EXPECT_EQ(w.okno, o);  // nothing computed
    }
    {
        Wydruk s;
        // A Yes for the first sheet and a No for the second: the first document stays as the only
        // one.
        s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Nie);
        DrukujPIT5(OknoTestowePIT5(), s.stan, s.uslugi);
        EXPECT_EQ(s.dokumenty.size(), 1u);
    }
    {
        Wydruk s;
        s.odmowa = {1};
        const OknoPIT5 o = OknoTestowePIT5();
        const WynikPIT5 w = DrukujPIT5(o, s.stan, s.uslugi);
        EXPECT_FALSE(w.wykonano);
        // The refused document counts as asked for; a second entry would mean that printing went
        // on after the error.
        EXPECT_EQ(s.dokumenty.size(), 1u);
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Błąd nr 482")));
    }
    {
        Wydruk s;
        // Removed after the constructor has written the settings. The failure must come before any
        // document is asked for.
        QFile::remove(s.folder.plik(QStringLiteral("dane\\Dane.dta")).pelna());
        const WynikPIT5 w = DrukujPIT5(OknoTestowePIT5(), s.stan, s.uslugi);
        EXPECT_FALSE(w.wykonano);
        EXPECT_TRUE(s.dokumenty.empty());
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Nie odnaleziono zapisu danych podatkowych")));
    }
}

TEST(DrukujPIT5, DrugaFirmaStrataINazwaUcieta) {
    Wydruk s;
    OknoPIT5 o = DwieFirmy();
    // Firm 1 at a loss, firm 2 with its income.
    o.txtPrzychod1 = QStringLiteral("10000");
    // Firm 1 loses 10000 - 15000 = -5000, while firm 2 earns 10000 - 2000 = 8000 before its 50
    // percent share is taken.
    o.txtKoszty1 = QStringLiteral("15000");
    o.txtKoszty2 = QStringLiteral("2000");
    o.txtNazwaF1 = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Żółw Jan Kowalski");
    ASSERT_TRUE(DrukujPIT5(o, s.stan, s.uslugi).wykonano);
    const QStringList a3 = s.dokument(2);
    // Only the last 12 lines of the third sheet are compared here; the full sheet is covered by
    // the first test.
    PorownajZeWzorem(a3.mid(a3.size() - 12), QStringLiteral("pit5_arkusz3_strata.txt"));

    // A firm 2 with costs and no revenue: one blank line instead of its rows, its costs in K.
    Wydruk t;
    // Starts again from the 30000 of costs, as the window above had them lowered to 2000. The
    // fresh fixture keeps document numbers starting at 0.
    o = DwieFirmy();
    o.txtPrzychod2.clear();
    ASSERT_TRUE(DrukujPIT5(o, t.stan, t.uslugi).wykonano);
    const QStringList b3 = t.dokument(2);
    EXPECT_EQ(b3.back(), QStringLiteral("12|"));
    EXPECT_EQ(b3[b3.size() - 2], QStringLiteral("6|"));
    QString dochody;
    // Finds the income line by its revenue amount. With no such line dochody stays empty and the
    // check below fails.
    for (const QString& l : t.dokument(0))
        if (l.contains(QStringLiteral("120000,00"))) dochody = l;
    // The 15000 is half of firm 2's 30000. The two leading blanks keep a longer number such as
    // 135000,00 from matching.
    EXPECT_TRUE(dochody.contains(QStringLiteral("  35000,00"))) << dochody.toStdString();  // 20000 + 15000
}

TEST(DrukujZaliczkePIT5, StronaZaliczki) {
    struct Przypadek {
        const char* wzor;
        OknoPIT5 okno;
    };
    // Two firms and the flat rate together, so the second golden text covers both at once.
    OknoPIT5 liniowy = DwieFirmy();
    liniowy.Option1 = true;
    const Przypadek przypadki[] = {{"pit5_zaliczka.txt", OknoTestowePIT5()}, {"pit5_zaliczka_dwie.txt", liniowy}};
    for (const auto& p : przypadki) {
        Wydruk s;
        ASSERT_TRUE(DrukujZaliczkePIT5(p.okno, s.stan, s.uslugi).wykonano) << p.wzor;
        ASSERT_EQ(s.dokumenty.size(), 1u);
        PorownajZeWzorem(s.dokument(0), QString::fromLatin1(p.wzor));
    }
}

TEST(DrukujZaliczkePIT5, KwotyJakWOknie) {
    // In every case the printed tax due, advance and advances due are the window's N, M and A + M.
    const struct {
        const char* opis;
        const char* zaliczki;
        const char* nfz;
        bool liniowy;
    } przypadki[] = {{"the worked example", "10000", "3000", false},
                     {"advances above the tax", "15000,40", "3000", false},
                     {"grosze of the health contributions", "10000", "3000,04", false},
                     {"the flat rate", "10000", "3000", true}};
    for (const auto& p : przypadki) {
        Wydruk s;
        OknoPIT5 o = OknoTestowePIT5();
        o.txtSumaZaliczek = QString::fromLatin1(p.zaliczki);
        o.txtSkladkiNFZ = QString::fromLatin1(p.nfz);
        o.Option1 = p.liniowy;
        // The reference amounts come from the same input that is printed next, so window and
        // printout cannot drift apart unnoticed.
        const WynikPIT5 okno = WyliczPIT5(o, s.stan, s.dialogi);
        ASSERT_TRUE(okno.wykonano);
        const WynikPIT5 w = DrukujZaliczkePIT5(o, s.stan, s.uslugi);
        ASSERT_TRUE(w.wykonano);
        const QStringList linie = s.dokument(0);
        // Takes what follows the last equals sign in the first line holding the label. A missing
        // label gives an empty text, which never equals an expected amount because those end in
        // ",00".
        const auto wartosc = [&](const char* etykieta) {
            for (const QString& l : linie)
                if (l.contains(QString::fromUtf8(etykieta))) return l.section(u'=', -1).trimmed();
            return QString();
        };
        const auto zlote = [](const QString& t) { return t + QStringLiteral(",00"); };
        EXPECT_EQ(wartosc("Podatek po odliczeniach"), zlote(okno.okno.txtPodatekNaliczonyOd01)) << p.opis;
        // The blanks and the equals sign are part of the label, so that another line starting with
        // the same words is not taken.
        EXPECT_EQ(wartosc("Zaliczka miesięczna        ="), zlote(okno.okno.txtZaliczkaMiesieczna)) << p.opis;
        // Advances are rounded to whole zlotys before the sum: 15000,40 counts as 15000. The comma
        // is read as a decimal point.
        const double A = std::round(LiczbaNaPoczatku(QStringView(o.txtSumaZaliczek), Przecinek::JakKropka));
        // QString::number writes a double with six significant digits by default, so the sums in
        // this table have to stay below a million.
        EXPECT_EQ(wartosc("Suma zaliczek należnych"),
                  zlote(QString::number(A + okno.okno.txtZaliczkaMiesieczna.toDouble())))
            << p.opis;
        // Compared only when there is a surplus; without one the printout keeps the label's old
        // text instead of writing "0".
        if (okno.okno.lbKwotaNadwyzki != u"0") {
            EXPECT_EQ(w.okno.lbKwotaNadwyzki, okno.okno.lbKwotaNadwyzki) << p.opis;
        }
    }
}

TEST(DrukujRozliczenieRocznePIT5, StronaRozliczenia) {
    struct Przypadek {
        const char* wzor;
        bool firma2;
        bool wyliczone;
    };
    for (const Przypadek& p : {Przypadek{"pit5_roczne.txt", true, true}, Przypadek{"pit5_roczne_bez_firmy2.txt", false, true},
                               Przypadek{"pit5_roczne_puste.txt", true, false}}) {
        Wydruk s;
        // The yearly book must exist before PobierzRozliczenieRocznePIT5 is called below. It is
        // written for 2024, the year also set in txtROK.
        ZapiszKsiegeRocznaTestowa(s.folder, QStringLiteral("FIRMA"), QStringLiteral("2024"), "0", {});
        s.stan.parametry.StawkaPodatku1 = QStringLiteral("17");
        s.stan.parametry.StawkaPodatku2 = QStringLiteral("32");
        s.stan.parametry.ProgPodatkowy1 = QStringLiteral("85528");
        s.stan.parametry.KwotaUlgi = QStringLiteral("548,30");
        OknoPIT5 o = p.firma2 ? DwieFirmy() : OknoTestowePIT5();
        o.txtROK = QStringLiteral("2024");
        o.lbRoznicaRemanentow1 = QStringLiteral("1500,5");
        o.txtZaliczkaMiesieczna = QStringLiteral("2423");
        // The last case skips this step and prints a window whose settlement was never fetched.
        if (p.wyliczone) o = PobierzRozliczenieRocznePIT5(o, s.stan).okno;
        ASSERT_TRUE(DrukujRozliczenieRocznePIT5(o, s.stan, s.uslugi).wykonano);
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());  // no printer question
        PorownajZeWzorem(s.dokument(0), QString::fromLatin1(p.wzor));
    }
}

// Halves round up, 0,50 to 1,00 and 2,50 to 3,00, where rounding to even would give 0 and 2. Only
// an amount above zero is to be paid; zero is printed on the refund line.
TEST(DrukujRozliczenieRocznePIT5, KwotaDoZaplatyLubZwrotu) {
    const struct {
        const char* saldo;
        const char* linia;
    } przypadki[] = {{"0,50", "         Kwota do zapłaty za rok     =        1,00 zł"},
                     {"2,50", "         Kwota do zapłaty za rok     =        3,00 zł"},
                     {"-250", "         Kwota do zwrotu  za rok     =     -250,00 zł"},
                     {"0", "         Kwota do zwrotu  za rok     =        0,00 zł"}};
    for (const auto& p : przypadki) {
        Wydruk s;
        OknoPIT5 o = OknoTestowePIT5();
        o.lbPodatekRoczny = QString::fromLatin1(p.saldo);
        ASSERT_TRUE(DrukujRozliczenieRocznePIT5(o, s.stan, s.uslugi).wykonano);
        // The list is searched for a whole line, so the blanks that set the columns must match
        // too.
        EXPECT_TRUE(s.dokumenty[0]->linie.contains(QString::fromUtf8(p.linia))) << p.saldo;
    }
}
