/*
 * Prints a PIT-4 declaration and a payment sheet to recording printers and compares the lines with
 * golden texts from the wydruki fixtures. The fixture prepares the shared state and replaces the
 * printer factory, so that each document asked for stays in its own list entry after the print
 * call has ended. Dialog answers, refusals and marker values have to be set before the print call.
 * Afterwards the tests look at the documents, the returned window and the shared state, to see
 * what was printed, what was computed and what was left alone.
 */
#include "core/taxes/wydruk_pit4.h"

#include "core/common/app_state.h"
#include "core/taxes/wydruk_arkusza_wplat.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>
#include <vector>

namespace {

// Every print document kept apart, each line with the size of its type.
struct WydrukPIT4 : SrodowiskoTestowe {
    WydrukPIT4() : SrodowiskoTestowe({.dataListy = "15-04-2024"}) {
        WlasnaFirma& f = stan.wlasna;
        f.NipFirmy = QStringLiteral("6761234567");
        f.UrzadSkarbowyFirmy = QStringLiteral("Urząd Skarbowy Kraków-Podgórze");
        f.RodzajPlatnika = QStringLiteral("F");
        f.NazwaFirmy = QStringLiteral("Sklep Żółw");
        f.NazwiskoWlasciciela = QStringLiteral("Kowalski");
        f.ImieWlasciciela = QStringLiteral("Jan");
        f.DataUrodzeniaWlasciciela = QStringLiteral("01-02-1970");
        f.WojewodztwoFirmy = QStringLiteral("małopolskie");
        f.PowiatFirmy = QStringLiteral("krakowski");
        f.GminaFirmy = QStringLiteral("Kraków");
        // Longer than the 30 characters the first test expects back, so the cut shows: "Aleja
        // Juliusza Słowackiego i A" is exactly 30.
        f.UlicaFirmy = QStringLiteral("Aleja Juliusza Słowackiego i Adama Mickiewicza");  // 40 and more
        f.NumerDomuFirmy = QStringLiteral("12a");
        f.NumerLokaluFirmy = QStringLiteral("3");
        f.MiejscowoscFirmy = QStringLiteral("Bieża");  // 5 characters
        f.KodPocztowyFirmy = QStringLiteral("30-001");
        f.PocztaFirmy = QStringLiteral("Kraków");
        stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Wiśniewska");
        // A marker: the first test checks that printing leaves this working variable as it was.
        stan.roboczy.RoboczaUlica = QStringLiteral("robocza");
        // The lambda keeps the address of this fixture, so the object must stay where it was built
        // for as long as uslugi is used.
        uslugi.nowyWydruk = [this]() -> std::unique_ptr<Printer> {
            dokumenty.push_back(std::make_unique<DrukarkaTestowa>());
            // The size is taken after push_back, so documents count from 1: odmowa = {1} refuses
            // the first one.
            dokumenty.back()->odmowa = odmowa.count(static_cast<int>(dokumenty.size())) > 0;
            // The caller owns only the wrapper. The recorded document belongs to dokumenty and can
            // still be read once the caller has dropped its printer.
            return std::make_unique<DrukarkaPrzekazana>(*dokumenty.back());
        };
    }
    // Gives document i, counted from 0, as lines "size|text", so a changed type size fails the
    // comparison as well as a changed text. An index with no document throws from at().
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
    // A file ending in a line feed splits into one empty entry too many: "a\nb\n" gives a, b and
    // an empty text. Only that one goes, so blank lines that belong to the printout stay.
    if (!linie.isEmpty() && linie.back().isEmpty()) linie.pop_back();
    return linie;
}

// On a difference the whole printout goes to standard output under the golden text's name, before
// PorownajWydruk reports the mismatch.
void PorownajZeWzorem(const QStringList& wydruk, const QString& nazwa) {
    const QStringList wzor = Wzor(nazwa);
    if (wzor != wydruk) std::cout << "--- " << nazwa.toStdString() << "\n" << wydruk.join(u'\n').toStdString() << "\n";
    PorownajWydruk(wydruk, wzor);
}

// Rows 0, 2 and 7 carry advances: 1020,1 + 240,55 + 0,2 = 1260,85, the total expected in box 51.
// Row 0 counts in that sum although its number of people is 0.
OknoPIT4 OknoDruku() {
    OknoPIT4 o;
    o.txtMM = QStringLiteral("04");
    o.txtRRRR = QStringLiteral("2024");
    o.txtIlosc[0] = QStringLiteral("0");
    o.txtSumaWyplat[0] = QStringLiteral("12500,5");
    o.txtZaliczka[0] = QStringLiteral("1020,1");
    o.txtIlosc[1] = QStringLiteral("0");
    o.txtSumaWyplat[1] = QStringLiteral("999");  // not printed: no taxpayers
    o.txtIlosc[2] = QStringLiteral("2");
    o.txtSumaWyplat[2] = QStringLiteral("3000");
    o.txtZaliczka[2] = QStringLiteral("240,55");
    o.txtIlosc[7] = QStringLiteral("1");
    o.txtSumaWyplat[7] = QStringLiteral("1234567,8");
    o.txtZaliczka[7] = QStringLiteral("0,2");
    o.Pole(44) = QStringLiteral("0");
    o.Pole(47) = QStringLiteral("47");
    o.Pole(46) = QStringLiteral("46");
    o.Pole(52) = QStringLiteral("1234,5");
    o.txtWyjasnienia = QStringLiteral("Wyjaśnienie");
    return o;
}

}  // namespace

TEST(DrukujPIT4, DwieStronyWgRodzajuDrukarkiIPlatnika) {
    const struct {
        const char* drukarka;
        const char* platnik;
        const char* wzor;
    } przypadki[] = {{"L", "F", "pit4_laser_f.txt"}, {"I", "P", "pit4_igla_p.txt"}};
    for (const auto& p : przypadki) {
        WydrukPIT4 s;
        s.stan.druk.RodzajDrukarki = QString::fromLatin1(p.drukarka);
        s.stan.wlasna.RodzajPlatnika = QString::fromLatin1(p.platnik);
        // A marker that must be gone after printing; the check below expects an empty margin.
        s.stan.druk.MarginesWydruku = QStringLiteral("xx");
        const AdresRoboczy roboczy = s.stan.roboczy;
        const WynikPIT4 w = DrukujPIT4(OknoDruku(), s.stan, s.uslugi);
        ASSERT_TRUE(w.wykonano) << p.wzor;
        ASSERT_EQ(s.dokumenty.size(), 2u);
        EXPECT_TRUE(s.dokumenty[0]->formularz);
        EXPECT_EQ(s.dokumenty[0]->czcionki.value(0), QStringLiteral("Courier New 12 B"));
        // The golden text holds both pages in one file, with this separator line between them.
        PorownajZeWzorem(s.dokument(0) + QStringList{"<koniec strony 1>"} + s.dokument(1), QString::fromLatin1(p.wzor));
        // The boxes in point form; the padded street and town held with the declaration, no shared variable changed.
        EXPECT_EQ(w.okno.Pole(51), QStringLiteral(" 1260.85"));
        // Box 53 is box 51 less box 52: 1260,85 - 1234,5 = 26,35. The count in the next check is 0
        // + 0 + 2 + 1 = 3.
        EXPECT_EQ(w.okno.Pole(53), QStringLiteral(" 26.35"));
        EXPECT_EQ(w.okno.TxtRazemIloscPod, QStringLiteral(" 3"));
        EXPECT_EQ(*w.okno.naglowek.ulica, QStringLiteral("Aleja Juliusza Słowackiego i A"));
        EXPECT_EQ(*w.okno.naglowek.miejscowosc, QStringLiteral("Bieża               "));
        EXPECT_EQ(s.stan.roboczy.RoboczaUlica, roboczy.RoboczaUlica);
        EXPECT_EQ(s.stan.roboczy.RoboczaMiejscowosc, roboczy.RoboczaMiejscowosc);
        EXPECT_TRUE(s.stan.druk.MarginesWydruku.isEmpty());
        // Building the declaration from the returned window must give the same cut street and
        // padded town, here read as items 13 and 16.
        const DeklaracjaPIT4 d = DeklaracjaZOknaPIT4(w.okno, s.stan);
        EXPECT_EQ(d[13].tekst(), QStringLiteral("Aleja Juliusza Słowackiego i A"));
        EXPECT_EQ(d[16].tekst(), QStringLiteral("Bieża               "));
    }
}

TEST(DrukujPIT4, OdmowyKoncaWydruku) {
    const struct {
        const char* opis;
        std::vector<Odpowiedz> odpowiedzi;
        std::size_t dokumentow;
        bool przeliczone;
    } przypadki[] = {{"No at the first question", {Odpowiedz::Nie}, 0, false},
                     {"No at the second question", {Odpowiedz::Tak, Odpowiedz::Nie}, 0, true},
                     {"No at the page question", {Odpowiedz::Tak, Odpowiedz::Tak, Odpowiedz::Nie}, 1, true}};
    for (const auto& p : przypadki) {
        WydrukPIT4 s;
        // Answers are used up in the order queued, so they go in before the print call.
        for (Odpowiedz o : p.odpowiedzi) s.dialogi.odpowiedz(o);
        const WynikPIT4 w = DrukujPIT4(OknoDruku(), s.stan, s.uslugi);
        EXPECT_EQ(s.dokumenty.size(), p.dokumentow) << p.opis;
        // The boxes are computed between the first and the second question: a No to the first
        // leaves box 51 empty, a later No finds it filled.
        EXPECT_EQ(w.okno.Pole(51).isEmpty(), !p.przeliczone) << p.opis;
    }
    WydrukPIT4 s;
    // No answer is queued here, so the questions let the printout go on and the refusal of the
    // first document is what ends it.
    s.odmowa = {1};
    const WynikPIT4 w = DrukujPIT4(OknoDruku(), s.stan, s.uslugi);
    EXPECT_FALSE(w.wykonano);
    // A refused document is still recorded, so one entry means that no second page was asked for.
    EXPECT_EQ(s.dokumenty.size(), 1u);
    EXPECT_EQ(w.okno.Pole(51), QStringLiteral(" 1260.85"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Wydruk nie został wykonany")));
}

TEST(DrukujArkuszWplat, TabelaZSumamiIRokiemArkusza) {
    WydrukPIT4 s;
    ArkuszWplat a;
    // Differs from the 2024 of the fixture's date, so a year taken from the wrong place would show
    // in the printout.
    a.rok = 2023;
    for (int n = 1; n <= 12; ++n) a.komorka(n, 0) = QString::number(n);
    a.komorka(1, 1) = QStringLiteral("812,5");
    a.komorka(2, 1) = QStringLiteral("12345,67");
    a.komorka(3, 7) = QStringLiteral("12345678901");
    a.komorka(4, 5) = QStringLiteral("-45");
    a.komorka(13, 0) = QStringLiteral("Razem ");
    // The test fills the totals row itself: 812,5 + 12345,67 = 13158,17.
    a.komorka(13, 1) = QStringLiteral("13158,17");
    a.komorka(13, 7) = QString();
    ASSERT_TRUE(DrukujArkuszWplat(a, s.stan, s.uslugi));
    ASSERT_EQ(s.dokumenty.size(), 1u);
    EXPECT_EQ(s.dokumenty[0]->czcionki, QStringList{"Courier New 10"});
    PorownajZeWzorem(s.dokument(0), QStringLiteral("arkusz_wplat.txt"));
    // This printout leaves a margin of two blanks, where the PIT-4 one leaves it empty.
    EXPECT_EQ(s.stan.druk.MarginesWydruku, QStringLiteral("  "));

    // A No must come before any effect: no document is asked for and the marker margin stays.
    WydrukPIT4 nie;
    nie.stan.druk.MarginesWydruku = QStringLiteral("xx");
    nie.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujArkuszWplat(a, nie.stan, nie.uslugi));
    EXPECT_TRUE(nie.dokumenty.empty());
    EXPECT_EQ(nie.stan.druk.MarginesWydruku, QStringLiteral("xx"));
}
