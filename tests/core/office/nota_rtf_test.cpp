/*
 * Follows a correcting note from template lines, through its file name and RTF bytes, to word
 * search and printed lines. A document is a list of paragraphs made of runs, each run a text with
 * one format, and the same DokumentNoty type goes into ZapiszRtf, comes out of CzytajRtf and is
 * handed to DrukujNote. The Nota fixture supplies the company data and date that the template and
 * the file name are made from. Tests set up their own data, so their order does not matter.
 */
#include "core/office/nota_rtf.h"

#include "core/common/app_state.h"
#include "support/folder_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The company name has 75 letters, five more than the form's 70-wide column, so the template has
// to cut it; the shorter fields show the padding instead.
struct Nota : SrodowiskoTestowe {
    Nota() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2021")}) {
        stan.wlasna.NazwaFirmy = QString(75, u'N');
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Kowalski");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Jan");
        stan.wlasna.KodPocztowyFirmy = QStringLiteral("00-001");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Łódź");
        stan.wlasna.UlicaFirmy = QStringLiteral("Polna");
        stan.wlasna.NumerDomuFirmy = QStringLiteral("3");
        stan.wlasna.NipFirmy = QStringLiteral("1234567890");
        stan.wlasna.TelefonFirmy = QStringLiteral("42 111");
    }
};

QString S(int n) { return QString(n, u' '); }

TEST(EdytorNoty, WzorZlozony) {
    Nota s;
    const QStringList w = WzorNotyKorygujacej(s.stan, QStringLiteral("FV/12/2021"));
    // After the margin of nine the rule takes 1 + 84 + 1 + 75 + 2 = 163 signs. The closing blank
    // counts, so a template that trims its line ends fails here.
    const QString regula = S(9) + u'|' + QString(84, u'-') + u'|' + QString(75, u'-') + QStringLiteral("| ");
    const QString pole = [](const QString& t) { return t.leftJustified(70, u' '); }(QString(70, u'N'));
    const QStringList oczekiwane = {
        S(9),
        S(9) + S(141) + QStringLiteral("Miejscowość     :Łódź"),
        S(9) + S(141) + QStringLiteral("Data wystawienia:15-03-2021"),
        S(9),
        S(9) + S(62) + QStringLiteral("NOTA KORYGUJĄCA nr ..1/KOR/FV/12/2021"),
        S(9),
        regula,
        S(9) + QStringLiteral("| Wystawca noty (Nabywca)") + S(58) + QStringLiteral("| Wystawca Faktury (Sprzedawca)") +
            S(34) + u'|',
        regula,
        S(9) + QStringLiteral("| 1 | ") + pole,
        S(9) + QStringLiteral("| 2 | ") + QStringLiteral("Kowalski").leftJustified(70) + QStringLiteral(" Jan"),
        S(9) + QStringLiteral("| 3 | ") + QStringLiteral("00-001").leftJustified(70) + QStringLiteral(" Łódź"),
        S(9) + QStringLiteral("| 4 | ") + QStringLiteral("Polna").leftJustified(70) + QStringLiteral(" 3"),
        S(9) + QStringLiteral("| 5 | ") + QStringLiteral("NIP ").leftJustified(70) + QStringLiteral("1234567890"),
        S(9) + QStringLiteral("| 6 | ") + QStringLiteral("Telefon ").leftJustified(70) + QStringLiteral("42 111"),
        regula,
        regula,
        S(9) + QStringLiteral("| Wystawca Faktury (Sprzedawca)") + S(125),
        regula,
    };
    // Stops the test before the indexing below. The 31 lines are the 19 listed above, six rows of
    // the second box, a rule, a line of text and four blank ones.
    ASSERT_EQ(w.size(), 31);
    for (int i = 0; i < oczekiwane.size(); ++i) EXPECT_EQ(w[i], oczekiwane[i]) << "line " << i + 1;
    // The second box repeats rows 1 to 6 of the first, filled from the same company data.
    EXPECT_EQ(w.mid(19, 6), w.mid(9, 6));
    EXPECT_EQ(w[25], regula);
    EXPECT_EQ(w[26], S(9) + QStringLiteral(" aaadfghjuklo") + S(9));
    EXPECT_EQ(w.mid(27), QStringList(4, S(9)));
    EXPECT_EQ(regula.size(), 9 + 163);
    EXPECT_EQ(w[7].size(), 9 + 149);
    EXPECT_EQ(w[17].size(), 9 + 156);
}

TEST(EdytorNoty, NazwaDokumentu) {
    struct {
        const char *data, *numer, *nazwa;
    } przypadki[] = {
        {"15-03-2021", " 12", "Faktury\\Nota15-03-2021-12.rtf"},
        {"01-12-2024", "7", "Faktury\\Nota01-12-2024-7.rtf"},
        {"15-03-2021", "1a", nullptr},
        {"15-03-2021", "", nullptr},
        {"15-03-2021", "..\\1", nullptr},
    };
    // A new Nota for each case starts the message count at zero. A number is trimmed, so " 12"
    // ends the name with -12.rtf, while letters, a path or nothing must give no name and one
    // message.
    for (const auto& p : przypadki) {
        Nota s;
        s.stan.data.DataListy = QString::fromLatin1(p.data);
        const auto n = NazwaNotyKorygujacej(s.stan, QString::fromLatin1(p.numer), s.dialogi);
        EXPECT_EQ(n.value_or(QString()), p.nazwa ? QString::fromLatin1(p.nazwa) : QString()) << p.numer;
        EXPECT_EQ(s.dialogi.komunikaty().size(), p.nazwa ? 0 : 1) << p.numer;
    }
}

TEST(EdytorNoty, ZapisIOdczytZachowujaPrzebiegi) {
    DokumentNoty d;
    FormatNoty gruby;
    gruby.gruba = true;
    FormatNoty ozdobny{QStringLiteral("Times New Roman"), 12, false, true, true, true, 0xff0000};
    // Braces and the backslash are RTF control signs, so they come back as text only if the writer
    // escapes them. The empty paragraph added next must survive too.
    d.akapity.push_back({{{QStringLiteral("Zażółć {gęślą} \\ jaźń "), FormatNoty{}}, {QStringLiteral("gruby"), gruby}}});
    d.akapity.push_back({});
    d.akapity.push_back({{{QStringLiteral("€ ☺\tkoniec\nlinii"), ozdobny}}});
    const DokumentNoty z = CzytajRtf(ZapiszRtf(d));
    // The text is compared before the whole document: a failure in the second check alone points
    // at formats or run borders, not at characters.
    EXPECT_EQ(z.tekst(), d.tekst()) << ZapiszRtf(d).toStdString();
    EXPECT_EQ(z, d) << ZapiszRtf(d).toStdString();
    EXPECT_TRUE(ZapiszRtf(d).contains("\\ansicpg1250"));
    // The face is U+263A, 9786 in decimal, and code page 1250 has no such sign, so it needs a
    // Unicode escape with "?" as the substitute.
    EXPECT_TRUE(ZapiszRtf(d).contains("\\u9786?"));
}

TEST(EdytorNoty, RecznyPlikRtf) {
    QFile f(SciezkaFixture(QStringLiteral("nota/reczny.rtf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const DokumentNoty d = CzytajRtf(f.readAll());
    FormatNoty courier;
    FormatNoty gruby = courier;
    gruby.gruba = true;
    FormatNoty czerwony{QStringLiteral("Times New Roman"), 12, false, true, false, false, 0xff0000};
    // The blue run keeps the red one's font, size and italics and differs in underline and colour;
    // the run after it must drop all of these again.
    FormatNoty niebieski = czerwony;
    niebieski.podkreslona = true;
    niebieski.kolor = 0x0000ff;
    const DokumentNoty oczekiwany{{
        {{{QStringLiteral("Zapłata "), courier}, {QStringLiteral("pełna"), gruby}}},
        {{{QStringLiteral("czerwony "), czerwony},
          {QStringLiteral("niebieski"), niebieski},
          {QStringLiteral(" dalej\nnowa\tx"), courier}}},
        {{{QStringLiteral("koniec"), courier}}},
    }};
    ASSERT_EQ(d.akapity.size(), oczekiwany.akapity.size()) << d.tekst().toStdString();
    for (std::size_t i = 0; i < d.akapity.size(); ++i) {
        ASSERT_EQ(d.akapity[i].przebiegi.size(), oczekiwany.akapity[i].przebiegi.size()) << i;
        for (std::size_t j = 0; j < d.akapity[i].przebiegi.size(); ++j) {
            EXPECT_EQ(d.akapity[i].przebiegi[j].tekst, oczekiwany.akapity[i].przebiegi[j].tekst) << i << j;
            const FormatNoty &a = d.akapity[i].przebiegi[j].format, &b = oczekiwany.akapity[i].przebiegi[j].format;
            EXPECT_TRUE(a == b) << i << j << " " << a.czcionka.toStdString() << " " << a.rozmiar << a.gruba << a.kursywa
                                << a.podkreslona << a.przekreslona << " " << a.kolor;
        }
    }
    // Plain text goes in unchanged.
    EXPECT_EQ(CzytajRtf("zwykly tekst").tekst(), QStringLiteral("zwykly tekst"));
}

TEST(EdytorNoty, SzukanieCalegoWyrazu) {
    const QString t = QStringLiteral("NOTA KORYGUJĄCA nr ..1/KOR/FV12 korekta KOR/x");
    struct {
        const char* wyraz;
        int od, dlugosc;
    } przypadki[] = {{"KOR", 23, 8}, {"nota", 0, 4}, {"KORYG", -1, 0}, {"korekta", 32, 7}};
    // A hit starts at a word and runs on to the next blank: KOR skips KORYGUJĄCA and is found at
    // 23, where KOR/FV12 gives the length 8. Case is ignored, and -1 stands for no hit, as for the
    // mere word part KORYG.
    for (const auto& p : przypadki) {
        const auto z = ZnajdzWyraz(t, QString::fromLatin1(p.wyraz));
        EXPECT_EQ(z ? z->od : -1, p.od) << p.wyraz;
        if (z) {
            EXPECT_EQ(z->dlugosc, p.dlugosc) << p.wyraz;
        }
    }
}

TEST(EdytorNoty, WydrukPrzebiegamiIZawijaniem) {
    Nota s;
    FormatNoty gruby;
    gruby.gruba = true;
    gruby.podkreslona = true;
    DokumentNoty d;
    d.akapity.push_back({{{QStringLiteral("Nota "), FormatNoty{}}, {QStringLiteral("pilna"), gruby}}});
    d.akapity.push_back({{{QString(200, u'x'), FormatNoty{}}}});
    DrukarkaTestowa p;
    DrukujNote(d, p);
    EXPECT_TRUE(p.zaSzerokie.isEmpty());
    ASSERT_GE(p.linie.size(), 3);
    EXPECT_EQ(p.linie[0], QStringLiteral("Nota pilna"));
    // The 200 letters hold no blank to break at, so the printer has to split the word itself,
    // losing nothing.
    EXPECT_EQ((p.linie[1] + p.linie[2]).size(), 200);
    EXPECT_TRUE(p.linie[1].size() < 200);
    // The font is set before the underline for each run, and plain text switches the underline off
    // explicitly.
    EXPECT_EQ(p.czcionki.mid(0, 4), (QStringList{"Courier New 8", "</podkreślenie>", "Courier New 8 B",
                                                 "<podkreślenie>"}));
    EXPECT_TRUE(p.zakonczony);
}

}  // namespace
