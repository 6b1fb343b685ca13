// Printouts onto pre-printed forms on real pages: the page is the whole sheet a PDF file can print on, the
// columns are counted from its edge, and no number loses a digit at the edge or at the side of its box.
#include "core/common/app_state.h"
#include "core/taxes/wydruk_pit4.h"
#include "platform/qt_printer.h"
#include "support/folder_testowy.h"
#include "support/srodowisko_testowe.h"
#include "support/strony_pdf.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr double kZnak12 = 7.2;           // the advance of a 12-point sign of the fixed-pitch face, in points
constexpr double kSzerokoscA4 = 595.28;   // in points

struct Slowo {
    double x0, x1;
    QString tekst;
};
// The words of one page of a PDF file with where each begins and ends across the page, in points
// (pdftotext -bbox).
std::vector<Slowo> SlowaStrony(const QString& pdf, int strona) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils in scripts/deps) is not installed";
        return {};
    }
    QProcess p;
    const QString nr = QString::number(strona);
    p.start(program, {QStringLiteral("-bbox"), QStringLiteral("-f"), nr, QStringLiteral("-l"), nr, pdf, QStringLiteral("-")});
    p.waitForFinished(120000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression slowo(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<Slowo> w;
    for (auto it = slowo.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        w.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return w;
}

QString Grupowana(const char* t) { return QString::fromUtf8(t).replace(u' ', QChar(0x00A0)); }

// Page 1 of a PDF file as a picture of 144 dots to the inch (pdftoppm): a dot is 10 twips.
QImage ObrazStrony(const QString& pdf) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "pdftoppm (poppler-utils in scripts/deps) is not installed";
        return {};
    }
    QProcess p;
    p.start(program, {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"), QStringLiteral("1"),
                      QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                      pdf + QStringLiteral(".strona")});
    p.waitForFinished(120000);
    return QImage(pdf + QStringLiteral(".strona.png"));
}
// Whether anything is drawn in the rectangle of the picture (in its dots).
bool CosNarysowane(const QImage& obraz, const QRect& pole) {
    for (int y = pole.top(); y <= pole.bottom(); ++y)
        for (int x = pole.left(); x <= pole.right(); ++x)
            if (qGray(obraz.pixel(x, y)) < 128) return true;
    return false;
}

}  // namespace

// The PIT-4 through the printer port into PDF files, page 2 with the widest amounts its boxes hold: every
// amount whole, each beginning at its column counted from the sheet's left edge, nothing past the right one.
TEST(FormularzePdf, Pit4NajszerszeKwotyOdKrawedziArkusza) {
    SrodowiskoTestowe s({.dataListy = "15-04-2024"});
    s.stan.wlasna.NipFirmy = QStringLiteral("6761234567");
    s.stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Żółw");
    s.stan.wlasna.RodzajPlatnika = QStringLiteral("F");
    s.stan.druk.RodzajDrukarki = QStringLiteral("L");
    const QString pdf = FolderWydrukow(s.folder) + QStringLiteral("/pit4.pdf");
    const QString pdf2 = FolderWydrukow(s.folder) + QStringLiteral("/pit4-2.pdf");
    QFile::remove(pdf);
    QFile::remove(pdf2);
    s.uslugi.nowyWydruk = [&pdf] { return NowyWydrukSystemowy(pdf); };
    OknoPIT4 o;
    o.txtMM = QStringLiteral("03");
    o.txtRRRR = QStringLiteral("2024");
    o.txtIlosc[0] = QStringLiteral("999");
    o.txtSumaWyplat[0] = QStringLiteral("9999999,99");
    o.txtZaliczka[0] = QStringLiteral("99999,99");
    for (int pole : {44, 45, 46, 47, 48, 49}) o.Pole(pole) = QStringLiteral("99999,99");
    ASSERT_TRUE(DrukujPIT4(o, s.stan, s.uslugi).wykonano);
    EXPECT_TRUE(s.dialogi.komunikaty().filter(QStringLiteral("nie mieści")).isEmpty());

    // Page 2: boxes 44 to 49, 51 and 53 in the order they stand, at 69, 69, 69, 69, 70, 70, 69 and 68 blanks.
    const QStringList tekst = StronyPdf(pdf2);
    ASSERT_EQ(tekst.size(), 1);
    EXPECT_EQ(Slowa(tekst[0]).count(Slowa(Grupowana("99 999,99"))), 8) << tekst[0].toStdString();
    std::vector<double> poczatki;
    for (const Slowo& w : SlowaStrony(pdf2, 1)) {
        EXPECT_LE(w.x1, kSzerokoscA4) << w.tekst.toStdString();
        if (w.tekst == u"99") poczatki.push_back(w.x0);  // the first word of each amount, its thousands
    }
    const std::vector<int> kolumny = {69, 69, 69, 69, 70, 70, 69, 68};
    ASSERT_EQ(poczatki.size(), kolumny.size());
    for (std::size_t i = 0; i < kolumny.size(); ++i)
        EXPECT_NEAR(poczatki[i], kolumny[i] * kZnak12, 0.5) << "box line " << i + 1;
    // Page 1: row 1 in its columns from the edge (the count after 40 blanks).
    const std::vector<Slowo> strona1 = SlowaStrony(pdf, 1);
    const auto ilosc = std::find_if(strona1.begin(), strona1.end(), [](const Slowo& w) { return w.tekst == u"999"; });
    ASSERT_NE(ilosc, strona1.end());
    EXPECT_NEAR(ilosc->x0, 40 * kZnak12, 0.5);
}

// The port itself: a form's page is the whole sheet of a PDF file, a plain page keeps the margins; a line
// of a form that would lose a number's digits at the edge drops its document and leaves no file, while a
// text without digits is cut there as before; a value wider than its box is drawn whole past the box.
TEST(FormularzePdf, LiczbaNigdyNieUcietaNaKrawedzi) {
    FolderTestowy f;
    {
        auto zwykla = NowyWydrukSystemowy(f.sciezka() + QStringLiteral("/zwykla.pdf"));
        EXPECT_NEAR(zwykla->SzerokoscStrony(), ArkuszWydruku::Szerokosc(false), 20);
        zwykla->Anuluj();
        auto pionowy = NowyWydrukSystemowy(f.sciezka() + QStringLiteral("/pionowy.pdf"));
        pionowy->NaFormularzu();
        EXPECT_NEAR(pionowy->SzerokoscStrony(), ArkuszWydruku::kSzerokoscMm * ArkuszWydruku::kTwipowNaMm, 20);
        EXPECT_NEAR(pionowy->WysokoscStrony(), ArkuszWydruku::kWysokoscMm * ArkuszWydruku::kTwipowNaMm, 20);
        pionowy->Anuluj();
        auto poziomy = NowyWydrukSystemowy(f.sciezka() + QStringLiteral("/poziomy.pdf"));
        poziomy->Poziomo(true);
        poziomy->NaFormularzu();
        EXPECT_NEAR(poziomy->SzerokoscStrony(), ArkuszWydruku::kWysokoscMm * ArkuszWydruku::kTwipowNaMm, 20);
        poziomy->Anuluj();
    }
    const struct {
        const char* opis;
        QString linia;
        QString ucieta;
    } przypadki[] = {
        {"an amount past the edge", QString(75, u' ') + Grupowana("12 403,29"), Grupowana("12 403,29")},
        {"a date past the edge", QString(70, u' ') + QStringLiteral("Jan 01-02-1970"), QStringLiteral("01-02-1970")},
        {"words past the edge", QString(75, u' ') + QStringLiteral("KONIEC LINII"), QString()},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        const QString pdf = f.sciezka() + QStringLiteral("/krawedz%1.pdf").arg(++n);
        auto d = NowyWydrukSystemowy(pdf);
        d->NaFormularzu();
        d->Czcionka(QStringLiteral("Courier New"), 12, true, false);
        d->Linia(QStringLiteral("pierwsza 123"));
        EXPECT_EQ(LiczbaPozaKrawedzia(*d, 0, p.linia, QStringLiteral("Courier New"), 12, true), p.ucieta) << p.opis;
        d->Linia(p.linia);
        d->Koniec();
        EXPECT_EQ(d->UcietaLiczba(), p.ucieta) << p.opis;
        EXPECT_EQ(d->Przyjety(), p.ucieta.isEmpty()) << p.opis;
        EXPECT_EQ(QFile::exists(pdf), p.ucieta.isEmpty()) << p.opis;
        if (p.ucieta.isEmpty()) {
            const QStringList strony = StronyPdf(pdf);
            ASSERT_EQ(strony.size(), 1) << p.opis;
            EXPECT_TRUE(strony[0].contains(QStringLiteral("KONIEC"))) << p.opis;
            EXPECT_FALSE(strony[0].contains(QStringLiteral("LINII"))) << p.opis;
        }
    }
    // A box of 855 twips, the net price column of the TAX FREE form, with the widest amount it is given: its
    // last digits are drawn past the box's right side, not clipped there.
    const QString pdf = f.sciezka() + QStringLiteral("/pole.pdf");
    auto d = NowyWydrukSystemowy(pdf);
    d->NaFormularzu();
    d->Czcionka(QStringLiteral("MS Sans Serif"), 8, false, false);
    d->TekstWPolu(6000, 5280, 855, 285, QStringLiteral("9999999.99"));
    d->Koniec();
    ASSERT_TRUE(d->Przyjety());
    const QStringList strony = StronyPdf(pdf);
    ASSERT_EQ(strony.size(), 1);
    EXPECT_EQ(Slowa(strony[0]), QStringLiteral("9999999.99"));
    const QImage obraz = ObrazStrony(pdf);
    ASSERT_FALSE(obraz.isNull());
    EXPECT_TRUE(CosNarysowane(obraz, QRect(600, 528, 85, 28)));   // inside the box
    EXPECT_TRUE(CosNarysowane(obraz, QRect(688, 528, 40, 28)));   // past its right side
}
