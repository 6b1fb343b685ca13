/*
 * Exercises the PIT-5 window against real files in a test folder: opening it, saving the
 * taxpayer's data, and saving and loading one month. Three files are involved: FIRMA.dta for the
 * taxpayer, one file per month such as FIRMA032024.dta, and the yearly payments sheet
 * wplatyFIRMA2024.dta. A month's save writes its own file and also the fifth item of that month's
 * line in the sheet, so the tests compare both. Messages go to a recording dialog object, which
 * the tests read to tell a refusal from a quiet success. The list date in the state decides which
 * period a newly opened window shows.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/plik_wplat.h"
#include "core/taxes/zapis_pit5.h"
#include "support/pit5_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The company folder is made here because the saves refuse to work without it. Its Pit5 subfolder
// is left out on purpose of the setup, so a test can tell from its absence that nothing was
// written.
struct Srodowisko : SrodowiskoTestowe {
    explicit Srodowisko(const char* data = "15-04-2024") : SrodowiskoTestowe({.dataListy = data}) {
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Kowalski");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Jan");
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep \"Żółw\"");
        stan.wlasna.NipFirmy = QStringLiteral("6761234567");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Kraków");
        stan.wlasna.TelefonFirmy = QStringLiteral("12 345 67 89");
        stan.firma.SkrotFirmyWybranej = stan.firma.SkrotFirmy;
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA"));
    }
    QByteArray arkusz() const { return folder.czytajBajty(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA2024.dta")); }
};

// A payments sheet with every month filled.
QByteArray ArkuszWypelniony() {
    QByteArray b;
    // Twelve items a line: the month number first, 150 as the fifth, and five empty ones at the
    // end.
    for (int m = 1; m <= 12; ++m) b += QByteArray::number(m) + ",812.5,66.6,270.4,150,0,-45,,,,,\r\n";
    return b;
}

}  // namespace

TEST(OtworzPIT5, OkresToMiesiacPrzedDataListy) {
    const struct {
        const char* data;
        const char* mm;
        const char* rok;
    } przypadki[] = {{"15-01-2024", "12", "2023"}, {"03-10-2024", "09", "2024"}};
    // The period is the month before the list date, so 15-01-2024 steps back over the year's end
    // to 12 and 2023. The month keeps two digits, as 09 shows.
    for (const auto& p : przypadki) {
        Srodowisko s(p.data);
        const WynikPIT5 w = OtworzPIT5(s.stan, s.dialogi);
        EXPECT_EQ(w.okno.txtMM, QString::fromLatin1(p.mm)) << p.data;
        EXPECT_EQ(w.okno.txtROK, QString::fromLatin1(p.rok)) << p.data;
        EXPECT_EQ(w.okno.txtDataWykonania, QString::fromLatin1(p.data));
    }
}

TEST(OtworzPIT5, BrakDanychPodatnikaTworzyPlikRaz) {
    Srodowisko s;
    // With no taxpayer file yet, a single call reports that, fills the window from the company
    // data in the state and writes the file, and it still counts as done.
    const WynikPIT5 w = OtworzPIT5(s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano);
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, QStringLiteral("Nie odnaleziono zapisu danych sprawdz dane i Zapisz "));
    EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
    EXPECT_EQ(w.okno.txtNazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(w.okno.txtKraj, QStringLiteral("POLSKA"));
    EXPECT_EQ(w.okno.txtUdzial1, QStringLiteral("100"));
    // Double quotes in the name become pairs of apostrophes; in the file it is double quotes that
    // enclose a text.
    EXPECT_EQ(w.okno.txtNazwaF1, QStringLiteral("Sklep ''Żółw''"));
    EXPECT_EQ(w.okno.txtSciezka1, s.stan.firma.SciezkaProgramu + QStringLiteral("\\FIRMA"));
    EXPECT_EQ(w.okno.txtSkrot1, QStringLiteral("FIRMA"));
    EXPECT_FALSE(w.okno.Option1);
    const QStringList linie = s.folder.czytaj(QStringLiteral("FIRMA\\Pit5\\FIRMA.dta")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linie.mid(0, 3), (QStringList{"\"15-04-2024\"", "3", "2024"}));
    EXPECT_EQ(linie[76], QStringLiteral("\"12 345 67 89\""));

    // Clearing the record leaves only the second opening's messages to check. It finds the file
    // written above, so it must be silent and give the same window.
    s.dialogi.wyczysc();
    const WynikPIT5 drugie = OtworzPIT5(s.stan, s.dialogi);
    EXPECT_TRUE(s.dialogi.zapis().empty());
    EXPECT_EQ(drugie.okno, w.okno);
}

TEST(OtworzPIT5, UcietyPlikPodatnikaNazwanyBezPol) {
    Srodowisko s;
    // The surname on the fourth line is readable, yet it must not reach the window, and the
    // state's Kowalski must not replace it either. A file cut short is refused, not handled like a
    // missing one.
    s.folder.zapisz(QStringLiteral("FIRMA\\Pit5\\FIRMA.dta"), QStringLiteral("\"01-01-2024\"\r\n\r\n\r\n\"Nowak\"\r\n"));
    const WynikPIT5 w = OtworzPIT5(s.stan, s.dialogi);
    EXPECT_FALSE(w.wykonano);
    EXPECT_TRUE(w.okno.txtNazwisko.isEmpty());
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("FIRMA.dta")));
}

TEST(ZapiszDanePIT5, LiniowyWracaPoOtwarciu) {
    Srodowisko s;
    OknoPIT5 o = OknoTestowePIT5();
    o.Option1 = true;
    o.txtSkrot2 = QStringLiteral("DRUGA");
    const WynikPIT5 z = ZapiszDanePIT5(o, s.stan, s.dialogi);
    ASSERT_TRUE(z.wykonano);
    EXPECT_EQ(z.okno.Label41, QStringLiteral("Zapisane ! "));
    const WynikPIT5 w = OtworzPIT5(s.stan, s.dialogi);
    EXPECT_TRUE(s.dialogi.zapis().empty());
    EXPECT_TRUE(w.okno.Option1);
    EXPECT_EQ(w.okno.txtSkrot2, QStringLiteral("DRUGA"));
    EXPECT_EQ(w.okno.txtNazwaF1, o.txtNazwaF1);
    EXPECT_TRUE(w.okno.txtPrzychod1.isEmpty());  // the month's amounts are not kept with the taxpayer
}

TEST(ZapiszMiesiacPIT5, ZapisIWczytanieOddajaPola) {
    Srodowisko s;
    // Kept for comparison at the end: loading a month must not change the shared state.
    const QString dataListy = s.stan.data.DataListy, telefon = s.stan.wlasna.TelefonFirmy;
    OknoPIT5 o = OknoTestowePIT5();
    o.txtPrzychod2 = QStringLiteral("500");
    o.txtKoszty2 = QStringLiteral("100,5");
    o.txtDochod1 = QStringLiteral("100000");
    o.txtStrata2 = QStringLiteral("0");
    o.txtZaliczkaMiesieczna = QStringLiteral("2423,50");
    o.txtPodatekNaliczonyOd01 = QStringLiteral("12423");
    o.lbKwotaNadwyzki = QStringLiteral("0");
    o.txtSciezka1 = QStringLiteral("C:\\Torvan\\FIRMA");
    o.txtSciezka2 = QStringLiteral("C:\\Torvan\\DRUGA");
    const WynikPIT5 z = ZapiszMiesiacPIT5(o, s.stan, s.dialogi);
    ASSERT_TRUE(z.wykonano) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(z.okno.Label41, QStringLiteral("Zapisane ! "));
    // Item 5 read with its decimal comma.
    EXPECT_TRUE(s.arkusz().contains("\r\n3,,,,2423.5,,,,,,,\r\n"));

    // The values set here differ from the saved window to show what a load leaves alone: both
    // txtSkrot fields, Option1 and lbRazemDochod stay, and the other fields come from the file.
    // The month typed as 3 still finds the file named with 03.
    OknoPIT5 inne;
    inne.txtMM = QStringLiteral("3");
    inne.txtROK = QStringLiteral("2024");
    inne.txtSkrot1 = QStringLiteral("S1");
    inne.txtSkrot2 = QStringLiteral("S2");
    inne.Option1 = true;
    inne.lbRazemDochod = QStringLiteral("7");
    const WynikPIT5 w = WczytajMiesiacPIT5(inne, s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano);
    OknoPIT5 oczekiwane = o;
    oczekiwane.txtSkrot1 = QStringLiteral("S1");
    oczekiwane.txtSkrot2 = QStringLiteral("S2");
    oczekiwane.Option1 = true;
    oczekiwane.lbRazemDochod = QStringLiteral("7");
    EXPECT_EQ(w.okno, oczekiwane);
    EXPECT_EQ(s.stan.data.DataListy, dataListy);
    EXPECT_EQ(s.stan.wlasna.TelefonFirmy, telefon);
}

TEST(ZapiszMiesiacPIT5, ZmieniaTylkoPozycje5MiesiacaArkusza) {
    Srodowisko s;
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA2024.dta"), ArkuszWypelniony());
    OknoPIT5 o = OknoTestowePIT5();
    o.txtZaliczkaMiesieczna = QStringLiteral("2423");
    ASSERT_TRUE(ZapiszMiesiacPIT5(o, s.stan, s.dialogi).wykonano);
    QByteArray wzor = ArkuszWypelniony();
    // The pattern fits only the line of month 3, where 150 becomes 2423. Every other byte of the
    // sheet has to stay as it was.
    wzor.replace("3,812.5,66.6,270.4,150,", "3,812.5,66.6,270.4,2423,");
    EXPECT_EQ(s.arkusz(), wzor);
}

TEST(ZapiszMiesiacPIT5, BrakArkuszaTworzyGoZMiesiacem) {
    Srodowisko s;
    OknoPIT5 o = OknoTestowePIT5();
    o.txtMM = QStringLiteral("1");
    o.txtZaliczkaMiesieczna = QStringLiteral("2423");
    ASSERT_TRUE(ZapiszMiesiacPIT5(o, s.stan, s.dialogi).wykonano);
    // A missing sheet is created with all twelve lines at once, each of twelve items, and only the
    // saved month gets an amount.
    QByteArray wzor = "1,,,,2423,,,,,,,\r\n";
    for (int m = 2; m <= 12; ++m) wzor += QByteArray::number(m) + ",,,,,,,,,,,\r\n";
    EXPECT_EQ(s.arkusz(), wzor);
    // A month typed as 1 is padded in the file name, so the same month cannot end up under two
    // names.
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\Pit5\\FIRMA012024.dta")).istniejePlik());
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\Pit5\\FIRMA12024.dta")).istniejePlik());
}

TEST(ZapiszMiesiacPIT5, ZlyOkresNieDotykaPlikow) {
    // The month goes into a file name, so text such as ..\x must be turned down before a file is
    // touched. Save and load report once each, hence two messages, and the missing Pit5 folder
    // proves the check comes before the folder is made.
    for (const char* mm : {"13", "..\\x", "0", ""}) {
        Srodowisko s;
        OknoPIT5 o = OknoTestowePIT5();
        o.txtMM = QString::fromLatin1(mm);
        EXPECT_FALSE(ZapiszMiesiacPIT5(o, s.stan, s.dialogi).wykonano) << mm;
        EXPECT_FALSE(WczytajMiesiacPIT5(o, s.stan, s.dialogi).wykonano) << mm;
        EXPECT_EQ(s.dialogi.komunikaty().size(), 2) << mm;
        EXPECT_FALSE(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Pit5")).exists()) << mm;
    }
}

TEST(WczytajMiesiacPIT5, NiezapisanyMiesiacKomunikat) {
    Srodowisko s;
    const OknoPIT5 o = OknoTestowePIT5();
    const WynikPIT5 w = WczytajMiesiacPIT5(o, s.stan, s.dialogi);
    EXPECT_FALSE(w.wykonano);
    EXPECT_EQ(w.okno, o);
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tekst,
              QStringLiteral("Brak zbioru z tego okresu pobierz z poprzedniego lub wpisz od nowa!"));
    EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Informacja);

    // A month file cut short is named and fills no box.
    s.dialogi.wyczysc();
    // The record is built in memory, without a save, so that half of its bytes can be written as a
    // damaged month file.
    QByteArray bajty = ZapiszRekordPIT5(DeklaracjaZOkna(o, {3, 2024}, s.stan));
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Pit5\\FIRMA032024.dta"), bajty.left(bajty.size() / 2));
    const WynikPIT5 uciety = WczytajMiesiacPIT5(OknoPIT5{.txtMM = QStringLiteral("03"), .txtROK = QStringLiteral("2024")},
                                                s.stan, s.dialogi);
    EXPECT_FALSE(uciety.wykonano);
    EXPECT_TRUE(uciety.okno.txtNazwisko.isEmpty());
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("FIRMA032024.dta")));
}

TEST(ZapiszMiesiacPIT5, NieudanyZapisZostawiaObaPliki) {
    struct Przypadek {
        const char* opis;
        QByteArray arkusz;
        bool awaria;  // the save stopped before its files are replaced
        const char* komunikat;
    };
    // Either both files change or neither does. The last two sheets are malformed: one lacks the
    // line of month 12, the other has an item missing in month 5. Since March is being saved, the
    // whole sheet has to be checked, not just the line to be changed.
    const Przypadek przypadki[] = {
        {"a failure at the sheet", ArkuszWypelniony(), true, "wplatyFIRMA2024.dta"},
        {"a sheet of eleven lines", ArkuszWypelniony().left(ArkuszWypelniony().lastIndexOf("12,")), false,
         "wplatyFIRMA2024.dta"},
        {"a line of eleven items", QByteArray(ArkuszWypelniony()).replace("5,812.5,66.6,", "5,812.5,"), false,
         "wplatyFIRMA2024.dta"},
    };
    for (const auto& p : przypadki) {
        Srodowisko s;
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA2024.dta"), p.arkusz);
        const QByteArray miesiac = "\"stary\"\r\n";
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\Pit5\\FIRMA032024.dta"), miesiac);
        // The save calls this with a step number; throwing at step 0 stops it before the first
        // replacement. The error carries the sheet's path, which is how its name gets into the
        // message.
        const auto awaria = [&](int krok) {
            if (p.awaria && krok == 0)
                throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu),
                           s.folder.plik(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA2024.dta")).pelna());
        };
        const WynikPIT5 w = ZapiszMiesiacPIT5(OknoTestowePIT5(), s.stan, s.dialogi, awaria);
        EXPECT_FALSE(w.wykonano) << p.opis;
        EXPECT_TRUE(w.okno.Label41.isEmpty()) << p.opis;
        EXPECT_EQ(s.arkusz(), p.arkusz) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Pit5\\FIRMA032024.dta")), miesiac) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QString::fromLatin1(p.komunikat))) << p.opis;
        // Just the two files put there above may remain; a third would be a leftover of the broken
        // save.
        const QStringList pliki = QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Pit5")).entryList(QDir::Files);
        EXPECT_EQ(pliki.size(), 2) << p.opis << pliki.join(u' ').toStdString();
    }
}

TEST(ZapiszMiesiacPIT5, BezFolderuFirmyNicNiePowstaje) {
    Srodowisko s;
    // Both saves must refuse, with one message each, and must not create the company folder again.
    QDir(s.folder.sciezka() + QStringLiteral("/FIRMA")).removeRecursively();
    EXPECT_FALSE(ZapiszMiesiacPIT5(OknoTestowePIT5(), s.stan, s.dialogi).wykonano);
    EXPECT_FALSE(ZapiszDanePIT5(OknoTestowePIT5(), s.stan, s.dialogi).wykonano);
    EXPECT_EQ(s.dialogi.komunikaty().size(), 2);
    EXPECT_FALSE(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA")).exists());
}
