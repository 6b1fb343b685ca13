// The workbook writer on libxlsxwriter, read back with the workbook reader.
#include "core/common/bledy.h"
#include "core/formats/skoroszyt.h"
#include "platform/libarchive_archiver.h"
#include "platform/libxlsxwriter_workbook.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>

namespace {
using R = WartoscKomorki::Rodzaj;

// Gives null for a missing row or cell, so a test can tell an absent cell from an empty one. The
// pointer leads into the sheet's own map and is good only as long as that sheet lives.
const KomorkaSkoroszytu* Komorka(const ArkuszSkoroszytu& a, int wiersz, int kolumna) {
    const auto w = a.komorki().find(wiersz);
    if (w == a.komorki().end()) return nullptr;
    const auto k = w->second.find(kolumna);
    return k == w->second.end() ? nullptr : &k->second;
}
}  // namespace

// Two sheets go through the writer and come back through the reader, so a mistake made the same
// way on both sides would not show here; the hand-built package in the last test covers the reader
// alone.
TEST(ZapisSkoroszytu, ArkuszeTekstyLiczbyIFormulyWracajaZOdczytem) {
    LibarchiveArchiver archiwizator;
    LibxlsxwriterWorkbook s;
    s.Arkusz(QStringLiteral("Wzór JPK"));
    s.Komorka(1, 1, WartoscKomorki::Tekstowa(QStringLiteral("Zażółć <gęślą> & \"jaźń\"")));
    s.Komorka(2, 2, WartoscKomorki::Liczbowa(5.76));
    s.Komorka(2, 2, WartoscKomorki::Liczbowa(-1234567890.12));  // written again: the later value
    // The leading "=" is dropped on the way, so the formula reads back as "SUM(B2:B2)". The writer
    // computes nothing: the value passed with the formula is what a reader finds in the cell.
    s.Komorka(3, 3, WartoscKomorki::Formula(QStringLiteral("=SUM(B2:B2)"), -1234567890.12));
    // The last cell a sheet can have. Column 16384 is "XFD": 24 * 676 + 6 * 26 + 4. One row
    // further is refused in the next test.
    s.Komorka(1048576, 16384, WartoscKomorki::Tekstowa(QStringLiteral("ostatnia")));
    // Cells go to the sheet added last, so from here on nothing more reaches the first one.
    s.Arkusz(QStringLiteral("Drugi"));
    s.Komorka(7, 27, WartoscKomorki::Tekstowa(QStringLiteral("0")));
    const ZawartoscSkoroszytu wynik = CzytajSkoroszyt(s.Zamknij(), archiwizator);

    ASSERT_EQ(wynik.arkusze.size(), 2u);
    const ArkuszSkoroszytu& a = wynik.arkusze[0];
    EXPECT_EQ(a.nazwa, QStringLiteral("Wzór JPK"));
    EXPECT_EQ(wynik.arkusze[1].nazwa, QStringLiteral("Drugi"));
    // Checked first and as a whole, because the comparisons below dereference these pointers.
    ASSERT_TRUE(Komorka(a, 1, 1) && Komorka(a, 2, 2) && Komorka(a, 3, 3) && Komorka(a, 1048576, 16384));
    EXPECT_EQ(Komorka(a, 1, 1)->wartosc, WartoscKomorki::Tekstowa(QStringLiteral("Zażółć <gęślą> & \"jaźń\"")));
    EXPECT_EQ(Komorka(a, 2, 2)->wartosc, WartoscKomorki::Liczbowa(-1234567890.12));
    // Asked for as text, a number comes with a decimal comma, whatever the point in the file.
    EXPECT_EQ(a.komorka(QStringLiteral("B"), 2), QStringLiteral("-1234567890,12"));
    EXPECT_EQ(Komorka(a, 3, 3)->wartosc, WartoscKomorki::Formula(QStringLiteral("SUM(B2:B2)"), -1234567890.12));
    EXPECT_EQ(a.komorka(QStringLiteral("XFD"), 1048576), QStringLiteral("ostatnia"));
    EXPECT_EQ(wynik.arkusze[1].komorka(QStringLiteral("AA"), 7), QStringLiteral("0"));
}

// Every case has to end in a Blad with its number. The limits are probed one step past the edge:
// row 1048577 after the last row 1048576, column 0 before the first, and a text of 32768
// characters where 32767 are allowed. Sheet names are compared without regard to case, so "a" is
// taken once "A" exists.
TEST(ZapisSkoroszytu, OdmowyZNumeremBledu) {
    struct Przypadek {
        const char* opis;
        std::function<void(WorkbookWriter&)> zapis;
        int numer;
    } const przypadki[] = {
        {"a cell before any sheet", [](WorkbookWriter& s) { s.Komorka(1, 1, WartoscKomorki::Liczbowa(1)); }, 5},
        {"a name with a colon", [](WorkbookWriter& s) { s.Arkusz(QStringLiteral("a:b")); }, 52},
        {"an empty name", [](WorkbookWriter& s) { s.Arkusz(QString()); }, 52},
        {"a name taken", [](WorkbookWriter& s) { s.Arkusz(QStringLiteral("A")); s.Arkusz(QStringLiteral("a")); }, 52},
        {"row 1 048 577", [](WorkbookWriter& s) { s.Arkusz(QStringLiteral("A")); s.Komorka(1048577, 1, {}); }, 6},
        {"column 0", [](WorkbookWriter& s) { s.Arkusz(QStringLiteral("A")); s.Komorka(1, 0, {}); }, 6},
        {"a text past 32 767 characters",
         [](WorkbookWriter& s) { s.Arkusz(QStringLiteral("A")); s.Komorka(1, 1, WartoscKomorki::Tekstowa(QString(32768, u'x'))); }, 6},
        {"a number that is not finite",
         [](WorkbookWriter& s) { s.Arkusz(QStringLiteral("A")); s.Komorka(1, 1, WartoscKomorki::Liczbowa(std::nan(""))); }, 6},
    };
    for (const auto& p : przypadki) {
        // Each case gets a new writer, so no sheet is left over from the case before. It is
        // destroyed without Zamknij(), which therefore has to work after a refusal too.
        LibxlsxwriterWorkbook s;
        try {
            p.zapis(s);
            // Reached only when the call was not refused; without this line a writer that accepts
            // everything would pass.
            ADD_FAILURE() << p.opis;
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), p.numer) << p.opis;
        }
    }
}

TEST(OdczytSkoroszytu, FormulyWspolneIArkuszeBezKomorek) {
    // A template as a spreadsheet program saves one: a shared formula written out once, a chart sheet among
    // the worksheets, the active tab on the second worksheet.
    LibarchiveArchiver a;
    const QByteArray ns = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    const QByteArray rels =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    // activeTab counts every tab from 0, the chart sheet included: 0 is "Pierwszy", 1 "Wykres" and
    // 2 "Drugi". The reader leaves the chart sheet out, so the active index it gives has to move
    // from 2 to 1.
    const QByteArray wb = "<?xml version=\"1.0\"?><workbook" + ns +
                          R"(><bookViews><workbookView activeTab="2"/></bookViews><sheets><sheet name="Pierwszy" sheetId="1" r:id="rId1"/>)"
                          R"(<sheet name="Wykres" sheetId="2" r:id="rId2"/><sheet name="Drugi" sheetId="3" r:id="rId3"/></sheets></workbook>)";
    // The kind of a sheet stands only here, in the relationship type; the workbook part lists the
    // chart sheet just like the others.
    const QByteArray wbRels =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" Target="chartsheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/></Relationships>)";
    // B1 carries the text of shared formula 0, and B2 and B3 only refer to it, so the reader has
    // to shift the references by the distance in rows: A1*2 becomes A2*2 and A3*2. B3 keeps its
    // result as the string "0", C3 has a formula without a result, and A4 is a boolean that is
    // expected back as the number 1.
    const QByteArray arkusz1 = "<?xml version=\"1.0\"?><worksheet" + ns +
                               R"(><sheetData><row r="1"><c r="A1"><v>1</v></c><c r="B1"><f t="shared" ref="B1:B3" si="0">A1*2</f><v>2</v></c></row>)"
                               R"(<row r="2"><c r="A2"><v>2</v></c><c r="B2"><f t="shared" si="0"/><v>4</v></c></row>)"
                               R"(<row r="3"><c r="B3" t="str"><f t="shared" si="0"/><v>0</v></c><c r="C3"><f>B3+1</f></c></row>)"
                               R"(<row r="4"><c r="A4" t="b"><v>1</v></c></row></sheetData></worksheet>)";
    const QByteArray arkusz2 = "<?xml version=\"1.0\"?><worksheet" + ns +
                               R"(><sheetData><row r="9"><c r="D9" t="inlineStr"><is><t>w drugim</t></is></c></row></sheetData></worksheet>)";
    // The package has no [Content_Types].xml, so the reader has to find the parts through the
    // relationships.
    const QByteArray xlsx = a.Zip({{"_rels/.rels", rels}, {"xl/workbook.xml", wb}, {"xl/_rels/workbook.xml.rels", wbRels},
                                   {"xl/worksheets/sheet1.xml", arkusz1}, {"xl/worksheets/sheet2.xml", arkusz2},
                                   {"xl/chartsheets/sheet1.xml", "<chartsheet/>"}});
    const ZawartoscSkoroszytu s = CzytajSkoroszyt(xlsx, a);
    ASSERT_EQ(s.arkusze.size(), 2u);
    EXPECT_EQ(s.aktywny, 1);
    EXPECT_EQ(s.arkusze[1].nazwa, QStringLiteral("Drugi"));
    const ArkuszSkoroszytu& p = s.arkusze[0];
    // at() throws for a missing row or cell, which fails the test instead of comparing a default
    // value.
    const auto wartosc = [&](int w, int k) { return p.komorki().at(w).at(k).wartosc; };
    EXPECT_EQ(wartosc(1, 2), WartoscKomorki::Formula(QStringLiteral("A1*2"), 2));
    EXPECT_EQ(wartosc(2, 2), WartoscKomorki::Formula(QStringLiteral("A2*2"), 4));
    EXPECT_EQ(wartosc(3, 2), WartoscKomorki::Formula(QStringLiteral("A3*2"), 0));
    EXPECT_EQ(wartosc(3, 3), WartoscKomorki::Formula(QStringLiteral("B3+1"), 0));  // never computed: no value
    EXPECT_EQ(wartosc(4, 1), WartoscKomorki::Liczbowa(1));
    EXPECT_EQ(p.komorka(QStringLiteral("B"), 2), QStringLiteral("4"));
    // D9 is filled only on "Drugi", so this text proves that the active tab led to the right
    // sheet.
    EXPECT_EQ(CzytajAktywnyArkusz(xlsx, a).komorka(QStringLiteral("D"), 9), QStringLiteral("w drugim"));
}
