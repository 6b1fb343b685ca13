/*
 * Checks the rules around opening an invoice in the editor: which file names count as invoices,
 * how many days lie between sale and due date, whether a receipt can still be printed, and where a
 * warehouse folder lies on disk. The tests do not depend on each other. The date and receipt tests
 * pass in an EdytorFaktury and look at the boxes changed in it.
 */
#include "core/common/app_state.h"
#include "core/sales/otwarcie_edytora.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

// The whole name has to match: Fs, nine digits and .dat, in either letter case. Eight or ten
// digits, a letter among them or a leading folder are refused.
TEST(OtwarcieEdytora, NazwaPlikuFaktury) {
    const struct {
        const char* nazwa;
        bool poprawna;
    } przypadki[] = {
        {"Fs240300007.dat", true}, {"FS240300007.DAT", true}, {"Fs24030007.dat", false}, {"Fs2403000071.dat", false},
        {"Wz240300007.dat", false}, {"..\\Fs240300007.dat", false}, {"Fs24030000a.dat", false}, {"", false},
    };
    for (const auto& p : przypadki) EXPECT_EQ(NazwaPlikuFakturyPoprawna(QString::fromLatin1(p.nazwa)), p.poprawna) << p.nazwa;
}

TEST(OtwarcieEdytora, DniDoTerminu) {
    // From 20-12 to 10-01 there are 11 days left in December and 10 in January, 21 in all. Ten
    // blanks are not the same as an empty text: blanks take over the sale date and give 0 days, an
    // empty text is a missing date.
    const struct {
        const char* opis;
        QString sprzedaz, termin;
        QString dni, terminPo;
        bool komunikat;
    } przypadki[] = {
        {"across the year end", "20-12-2024", "10-01-2025", "21", "10-01-2025", false},
        {"within a year", "05-03-2024", "19-03-2024", "14", "19-03-2024", false},
        {"ten blanks take the sale date", "05-03-2024", QString(10, u' '), "0", "05-03-2024", false},
        {"no due date", "05-03-2024", "", "", "", true},
        {"no sale date", "", "19-03-2024", "", "19-03-2024", true},
        {"ten characters that are no date", "05-03-2024", "99-99-2024", "", "99-99-2024", true},
    };
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s;
        EdytorFaktury e;
        e.txtDataSprzedazy = p.sprzedaz;
        e.txtTerminPlatnosci = p.termin;
        // A value from before, so the cases without a valid date show that the box is emptied.
        e.lbIloscDni = QStringLiteral("7");
        DniDoTerminuEdytora(e, s.dialogi);
        EXPECT_EQ(e.lbIloscDni, p.dni) << p.opis;
        EXPECT_EQ(e.txtTerminPlatnosci, p.terminPo) << p.opis;
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral("Brak ustalonej daty! ")), p.komunikat) << p.opis;
    }
}

TEST(OtwarcieEdytora, StanParagonu) {
    const struct {
        const char* opis;
        QString port;
        bool doParagonu, fak, rah;
        QString label26;
        bool przycisk;
    } przypadki[] = {
        {"printed", "1", true, true, true, "Paragon do tego rachunku jest już wydrukowany !", false},
        {"prepared", "1", true, true, false, "Paragon do tego rachunku jest przygotowany !", true},
        {"no queue yet", "1", true, false, false, "", true},
        {"no fiscal printer (4)", "4", true, true, true, "", true},
        {"no fiscal printer (0)", "0", true, true, true, "", true},
        {"no fiscal printer (empty)", "", true, true, true, "", true},
        {"not for a receipt", "1", false, true, true, "", false},
    };
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s;
        s.stan.wlasna.PortKasyFiskalnej = p.port;
        // A .FAK file alone means prepared; a .RAH file beside it means printed.
        if (p.fak) s.folder.zapisz("FIRMA\\Paragon\\PF241200012.FAK", "");
        if (p.rah) s.folder.zapisz("FIRMA\\Paragon\\PF241200012.RAH", "");
        EdytorFaktury e;
        e.Option2 = p.doParagonu;
        // The blanks are trimmed and 12 is padded to 00012; with the year and month of the sale
        // date this gives PF241200012, the name of the files above.
        e.txtNumerKolejnyFakturySprzedazy = QStringLiteral(" 12 ");
        e.txtDataSprzedazy = QStringLiteral("20-12-2024");
        StanParagonu(e, s.stan);
        EXPECT_EQ(e.Label26, p.label26) << p.opis;
        EXPECT_EQ(e.CmdDrukujParagon, p.przycisk) << p.opis;
    }
}

TEST(OtwarcieEdytora, FolderMagazynu) {
    SrodowiskoTestowe s;
    // The result has to carry the spelling on disk, Mag2, because a path in other letters would
    // not open on a case-sensitive file system.
    s.folder.zapiszLubFolder("Mag2\\Rachunki\\x", {});
    // A folder under the program folder and one from the root, each part matched in any letter case.
    EXPECT_EQ(FolderMagazynu(s.stan, QStringLiteral("MAG2")), s.folder.sciezka() + QStringLiteral("/Mag2"));
    EXPECT_EQ(FolderMagazynu(s.stan, s.folder.sciezka() + QStringLiteral("/mag2")), s.folder.sciezka() + QStringLiteral("/Mag2"));
}
