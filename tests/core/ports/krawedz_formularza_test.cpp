// A line of a pre-printed form cut at the right edge: which number the cut would take digits off, and the
// measure a printout asks before it prints.
#include "core/ports/printer.h"
#include "support/drukarka_testowa.h"

#include <gtest/gtest.h>

namespace {
const QChar kTwarda(0x00A0);  // the blank that groups the thousands of an amount
QString Grupowana(const char* t) { return QString::fromUtf8(t).replace(u'_', kTwarda); }
}  // namespace

TEST(LiczbaPoCieciu, CalaLiczbaZKtorejCiecieZabieraCyfry) {
    const struct {
        const char* opis;
        QString tekst;
        qsizetype zostaje;
        QString liczba;
    } przypadki[] = {
        {"the grouped amount cut after its comma", QString(70, u' ') + Grupowana("12_423,29"), 77, Grupowana("12_423,29")},
        {"cut inside the thousands", QString(68, u' ') + Grupowana("1_234_567,89"), 70, Grupowana("1_234_567,89")},
        {"cut before the amount begins", QString(68, u' ') + Grupowana("99_999,99"), 60, Grupowana("99_999,99")},
        {"a minus kept with its number", QStringLiteral("Kwota -1 234,50"), 10, QStringLiteral("-1 234,50")},
        {"a date after a name", QStringLiteral("Kowalski Jan 01-02-1970"), 16, QStringLiteral("01-02-1970")},
        {"the first of two numbers cut", QStringLiteral("  12,50      7,00"), 4, QStringLiteral("12,50")},
        {"an account's groups", QStringLiteral("11 2222 3333 4444"), 9, QStringLiteral("11 2222 3333 4444")},
        {"a point ends the sentence, not the number", QStringLiteral("razem 150."), 7, QStringLiteral("150")},
        {"only letters cut", QStringLiteral("12,50 KONIEC"), 8, QString()},
        {"only blanks cut", QStringLiteral("12,50      "), 5, QString()},
        {"nothing cut", QStringLiteral("12,50"), 5, QString()},
        {"nothing cut, a count past the end", QStringLiteral("12,50"), 9, QString()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ArkuszWydruku::LiczbaPoCieciu(p.tekst, p.zostaje), p.liczba) << p.opis;
}

// On the test printer's form a 12-point sign is 144 twips: 82 of them fit across the A4 sheet that a PDF
// file prints to its edges, 77 when the printer keeps 6.35 mm from them.
TEST(LiczbaPozaKrawedzia, MierzonaNaStronieFormularza) {
    const struct {
        double marginesMm;
        int odstep;
        const char* wartosc;
        const char* liczba;
    } przypadki[] = {
        {0, 68, "99_999,99", ""},
        {0, 68, "999_999_999,99", ""},  // the 82nd column is the last one
        {0, 68, "9_999_999_999,99", "9_999_999_999,99"},
        {6.35, 68, "99_999,99", ""},
        {6.35, 70, "99_999,99", "99_999,99"},
        {6.35, 68, "999_999,99", "999_999,99"},
    };
    for (const auto& p : przypadki) {
        DrukarkaTestowa d;
        d.marginesUrzadzeniaMm = p.marginesMm;
        d.NaFormularzu();
        const QString linia = QString(p.odstep, u' ') + Grupowana(p.wartosc);
        EXPECT_EQ(LiczbaPozaKrawedzia(d, 0, linia, QStringLiteral("Courier New"), 12, true), Grupowana(p.liczba))
            << p.marginesMm << " " << p.wartosc;
        // The printer itself: a line that fits is printed, one that would lose a digit makes the document refused.
        d.Czcionka(QStringLiteral("Courier New"), 12, true, false);
        d.Linia(linia);
        d.Koniec();
        EXPECT_EQ(d.Przyjety(), *p.liczba == '\0') << p.marginesMm << " " << p.wartosc;
        EXPECT_EQ(d.UcietaLiczba(), Grupowana(p.liczba));
    }
    // Plain sheets keep the port's margins; the printer that cannot measure never stops a printout.
    DrukarkaTestowa zwykla;
    EXPECT_DOUBLE_EQ(zwykla.SzerokoscStrony(), ArkuszWydruku::Szerokosc(false));
    DrukarkaPrzekazana przekazana(zwykla);
    EXPECT_GT(przekazana.SzerokoscWCzcionce(QStringLiteral("12,50"), QStringLiteral("Courier New"), 12, false), 0);
    struct BezMiary : DrukarkaTestowa {
        double SzerokoscWCzcionce(const QString&, const QString&, double, bool) const override { return 0; }
    } bezMiary;
    bezMiary.NaFormularzu();
    EXPECT_EQ(LiczbaPozaKrawedzia(bezMiary, 0, QString(200, u'9'), QStringLiteral("Courier New"), 12, false), QString());
}
