/*
 * Puts statement workbooks into a test folder, lets PokazBankowe read them and checks the rows,
 * the totals and the messages. One workbook is written with libxlsxwriter and one is zipped by
 * hand with inline strings, so both ways of storing text are read. Every workbook goes to the same
 * file name, and the second test overwrites it step by step, so its steps depend on their order.
 */
#include "core/common/app_state.h"
#include "core/formats/skoroszyt.h"
#include "core/purchases/bankowe.h"
#include "platform/libarchive_archiver.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QFile>

namespace {
namespace B = KolumnaBankowa;

// A statement workbook as the bank exports it, written with libxlsxwriter: rows 1 to `wierszy` with a date
// in column A, then a row whose column A is empty and one more row after it.
void ZapiszSkoroszyt(const QString& sciezka, int wierszy) {
    lxw_workbook* wb = workbook_new(QFile::encodeName(sciezka).constData());
    lxw_worksheet* inny = workbook_add_worksheet(wb, "Inny");
    // A decoy: this sheet comes first but is not the active one, so a reader that takes the first
    // sheet finds no dates and fails the test.
    worksheet_write_string(inny, 0, 0, "nie ten arkusz", nullptr);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Operacje");
    worksheet_activate(ws);
    lxw_format* data = workbook_add_format(wb);
    // A workbook stores a date as a plain serial number; only the cell's number format tells a
    // reader that it is a date.
    format_set_num_format(data, "dd.mm.yyyy");
    // libxlsxwriter counts rows and columns from 0, so r = 0 is row 1, and columns 2, 9 and 17 are
    // C, J and R.
    for (int r = 0; r < wierszy; ++r) {
        lxw_datetime d = {2017, 1, 3 + r, 0, 0, 0};
        worksheet_write_datetime(ws, r, 0, &d, data);
        // Rows alternate between "W", which the test finds among the sums sent, and "U", found
        // among those received. The amounts are all positive, so this mark and not the sign
        // decides the side.
        worksheet_write_string(ws, r, 2, r % 2 ? "U" : "W", nullptr);
        worksheet_write_string(ws, r, 4, "Opis E", nullptr);
        worksheet_write_number(ws, r, 9, 1234.5, nullptr);
        worksheet_write_string(ws, r, 10, "99887766", nullptr);
        worksheet_write_string(ws, r, 13, "Opis N", nullptr);
        worksheet_write_number(ws, r, 17, 100.1 * (r + 1), nullptr);
        worksheet_write_string(ws, r, 19, "Saldo T", nullptr);
    }
    // Leaves the row with index `wierszy` empty and writes text below it. Reading has to stop at
    // the gap; with `wierszy` = 0 the very first row is the gap.
    worksheet_write_string(ws, wierszy + 1, 0, "po pustym wierszu", nullptr);
    // The file is written to disk by this call, which also frees the workbook and its sheets.
    workbook_close(wb);
}

// A workbook of inline strings (no shared strings part), built by hand.
QByteArray SkoroszytZNapisamiWPliku(Archiver& a) {
    const QByteArray typy = R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";
    const QByteArray rels =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    const QByteArray wb =
        R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const QByteArray wbRels =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
    // J1 splits its text into two runs that the reader has to join into "Łódź Sp.". The second row
    // has no cell in column C, and its positive amount is expected among the sums received.
    const QByteArray arkusz =
        R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>2017.01.05</t></is></c><c r="C1" t="inlineStr"><is><t>W</t></is></c>)"
        R"(<c r="J1" t="inlineStr"><is><r><t>Łódź </t></r><r><t>Sp.</t></r></is></c><c r="R1"><v>-0.5</v></c></row>)"
        R"(<row r="2"><c r="A2" t="inlineStr"><is><t>2017.01.06</t></is></c><c r="R2"><v>10</v></c></row>)"
        R"(</sheetData></worksheet>)";
    return a.Zip({{"[Content_Types].xml", typy}, {"_rels/.rels", rels}, {"xl/workbook.xml", wb},
                  {"xl/_rels/workbook.xml.rels", wbRels}, {"xl/worksheets/sheet1.xml", arkusz}});
}

struct Bank : SrodowiskoTestowe {
    Bank() : SrodowiskoTestowe({.dataListy = "31-01-2017"}) {
        opcje.tekstowe = false;
        opcje.dataOd = "01-01-2017";
        opcje.dataDo = "31-01-2017";
        // Makes the folder in advance, because libxlsxwriter does not create missing directories
        // when it writes its file.
        folder.zapiszLubFolder("FIRMA\\Bankowe\\x", QString());
    }
    // PokazBankowe gets no path, only the state, the options, the archiver and the dialogs, so
    // this name has to be one that it finds from them.
    QString plik() const { return folder.plik("FIRMA\\Bankowe\\EC1701013101.xlsx").pelna(); }
    LibarchiveArchiver archiwizator;
    OpcjeBankowe opcje;
};
}  // namespace

TEST(SkoroszytBankowy, AktywnyArkuszDoPustegoWiersza) {
    Bank s;
    ZapiszSkoroszyt(s.plik(), 1200);
    const OperacjeBankowe o = PokazBankowe(s.stan, s.opcje, &s.archiwizator, s.dialogi);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join("/").toStdString();
    // Stops the test here when the count is wrong, since the lines below index into the rows.
    ASSERT_EQ(o.wiersze.size(), 1200u);  // past the old 1000 rows
    EXPECT_EQ(o.wiersze[0], (WierszBankowy{"1", "2017.01.03", "100,1", "", "Saldo T", "1234,5", "99887766", "Opis E", "Opis N"}));
    EXPECT_EQ(o.wiersze[1][B::Wyslana], "");
    EXPECT_EQ(o.wiersze[1][B::Otrzymana], "200,2");
    // 100,1 x (1 + 3 + ... + 1199) sent, 100,1 x (2 + 4 + ... + 1200) received.
    EXPECT_EQ(o.wyslane, "-36036000");
    // The odd numbers up to 1199 add up to 600 * 600 = 360000 and the even ones up to 1200 to 600
    // * 601 = 360600; each is multiplied by 100,1. The total sent has its sign turned, so positive
    // amounts come out negative here, and -0,5 in the next test comes out as 0,5.
    EXPECT_EQ(o.otrzymane, "36096060");
}

TEST(SkoroszytBankowy, NapisyWKomorkachIPierwszyPusty) {
    Bank s;
    s.folder.zapiszBajty("FIRMA\\Bankowe\\EC1701013101.xlsx", SkoroszytZNapisamiWPliku(s.archiwizator));
    const OperacjeBankowe o = PokazBankowe(s.stan, s.opcje, &s.archiwizator, s.dialogi);
    ASSERT_EQ(o.wiersze.size(), 2u);
    EXPECT_EQ(o.wiersze[0][B::Data], "2017.01.05");
    EXPECT_EQ(o.wiersze[0][B::Wyslana], "-0,5");
    EXPECT_EQ(o.wiersze[0][B::Adres], "Łódź Sp.");
    EXPECT_EQ(o.wiersze[1][B::Otrzymana], "10");
    EXPECT_EQ(o.wyslane, "0,5");
    EXPECT_EQ(o.otrzymane, "10");

    // Overwrites the workbook of the first step; an empty statement gives no rows and totals of
    // "0", not empty texts.
    ZapiszSkoroszyt(s.plik(), 0);  // the first row's column A is empty
    const OperacjeBankowe pusty = PokazBankowe(s.stan, s.opcje, &s.archiwizator, s.dialogi);
    EXPECT_TRUE(pusty.wiersze.empty());
    EXPECT_EQ(pusty.wyslane, "0");
    EXPECT_EQ(pusty.otrzymane, "0");

    // A file that is not a workbook gives no rows either, but here the user is told.
    s.folder.zapisz("FIRMA\\Bankowe\\EC1701013101.xlsx", "to nie jest skoroszyt");
    EXPECT_TRUE(PokazBankowe(s.stan, s.opcje, &s.archiwizator, s.dialogi).wiersze.empty());
    EXPECT_TRUE(s.dialogi.pokazano("z Banku 1004"));
    EXPECT_TRUE(s.dialogi.pokazano("Kliknij opcje do 05-2016"));
}
