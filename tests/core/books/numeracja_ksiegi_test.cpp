/*
 * Checks how the yearly numbering of book entries is loaded and saved, using a real ksia2021.dta
 * in a test folder. The fixture sets the firm's own data and can write a year file of one heading
 * record and twelve month records. WczytajNumeracjeKsiegi turns that file into texts and running
 * numbers in n, and CmdZapiszZmiany_Click asks a question and writes the edited texts back. The
 * save test loads first, so its edits start from the state a load leaves behind.
 */
#include "core/books/numeracja_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
const QString kRok = QStringLiteral("FIRMA\\ksiega\\ksia2021.dta");

struct Numeracja : SrodowiskoTestowe {
    NumeracjaKsiegi n;
    Numeracja() : SrodowiskoTestowe({.dataListy = "15-03-2021"}) {
        // Name and owner differ from those that rok() writes (Dawna, Nowak, Anna), so a test can
        // tell whether a value came from the program state or from the year file.
        stan.wlasna.NazwaFirmy = QStringLiteral("Nowa nazwa");
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Kowalska");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Ewa");
        // The folder has to exist even when no year file is written, because one test lets the
        // load create that file.
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/ksiega"));
    }
    // A year file with the start number `start` (as written) and the counts of the months.
    void rok(const char* start, std::vector<const char*> ilosci) {
        // The start number goes in as raw text, so a caller that wants a quoted field must pass
        // the quotes as well.
        QString t = QStringLiteral("\"Dawna\",\"Nowak\",\"Anna\",\"US Łódź\",\"7251002030\",\"\",0,\"02-01-2021\",%1,0,0\n")
                        .arg(QString::fromUtf8(start));
        // Twelve month records are written whatever the length of ilosci. Months past its end get
        // 0, so a list with just 10 means 10 in January and 0 from February on.
        for (int m = 1; m <= 12; ++m)
            t += QStringLiteral("%1,0,0,0,0,0,0,0,0,\"\",%2\n")
                     .arg(m)
                     .arg(m <= static_cast<int>(ilosci.size()) ? QString::fromUtf8(ilosci[static_cast<std::size_t>(m - 1)])
                                                              : QStringLiteral("0"));
        folder.zapisz(kRok, t);
    }
    // Splits at CR LF, the line ending expected of a file that the tested code has written. A
    // missing line gives an empty text instead of a crash.
    QString linia(int i) const { return folder.czytaj(kRok).split(QStringLiteral("\r\n")).value(i); }
};
}  // namespace

// A running number is the start number plus the counts up to and including that month: 100 + 10 +
// 20 + 0 = 130 after March. The third case reaches 32000 + 700 + 100 + 40000 = 72800, so the sum
// must not be kept in 16 bits.
TEST(NumeracjaKsiegi, Wczytanie) {
    const struct {
        const char* opis;
        const char* start;
        std::vector<const char*> ilosci;
        const char* marzec;  // the running number after March
        const char* koniec;
    } przypadki[] = {
        {"100 with 10, 20, 0", "100", {"10", "20", "0"}, "130", "130"},
        {"a start number typed with letters counts its number", "\"100abc\"", {"10"}, "110", "110"},
        {"counts past 32 767", "32000", {"700", "100", "40000"}, "72800", "72800"},
        {"an empty start number counts 0", "\"\"", {"1", "2", "3", "4"}, "6", "10"},
    };
    for (const auto& p : przypadki) {
        Numeracja s;
        s.rok(p.start, p.ilosci);
        ASSERT_TRUE(WczytajNumeracjeKsiegi(s.n, s.stan, s.dialogi)) << p.opis;
        EXPECT_EQ(s.n.lbPozNarastajaco[2], QString::fromLatin1(p.marzec)) << p.opis;
        EXPECT_EQ(s.n.lbNrKoncowy, QString::fromLatin1(p.koniec)) << p.opis;
        EXPECT_EQ(s.n.txtIloscPozycjiMiesiaca[0], QString::fromLatin1(p.ilosci[0])) << p.opis;
        // The firm keeps its own name and owner; the tax office comes from the file.
        EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "Nowa nazwa") << p.opis;
        EXPECT_EQ(s.stan.wlasna.NazwiskoWlasciciela, "Kowalska") << p.opis;
        EXPECT_EQ(s.stan.wlasna.ImieWlasciciela, "Ewa") << p.opis;
        EXPECT_EQ(s.stan.wlasna.UrzadSkarbowyFirmy, "US Łódź") << p.opis;
    }
    Numeracja s;
    s.rok("100", {"10", "20"});
    ASSERT_TRUE(WczytajNumeracjeKsiegi(s.n, s.stan, s.dialogi));
    EXPECT_EQ(s.n.txtNrStartowy, "100");
    // Index 0 is January with its own count already added, 100 + 10. Index 11 is December, where
    // the ten empty months have left 130 unchanged.
    EXPECT_EQ(s.n.lbPozNarastajaco[0], "110");
    EXPECT_EQ(s.n.lbPozNarastajaco[11], "130");
}

// A missing year file is not an error: the load creates it with zero counts and shows no dialog.
TEST(NumeracjaKsiegi, BrakujacyPlikRokuJestZakladany) {
    Numeracja s;
    s.stan.wlasna.NipFirmy = QStringLiteral("7251002030");
    ASSERT_TRUE(WczytajNumeracjeKsiegi(s.n, s.stan, s.dialogi));
    EXPECT_EQ(s.n.txtNrStartowy, "0");
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(s.n.txtIloscPozycjiMiesiaca[i], "0");
        EXPECT_EQ(s.n.lbPozNarastajaco[i], "0");
    }
    EXPECT_EQ(s.n.lbNrKoncowy, "0");
    // The heading is built from the program state: name, owner, tax office (not set here, so
    // empty) and NIP. The date is the fixture's working date.
    EXPECT_EQ(s.linia(0), "\"Nowa nazwa\",\"Kowalska\",\"Ewa\",\"\",\"7251002030\",\"\",0,\"15-03-2021\",0,0,0");
    EXPECT_EQ(s.linia(12), "12,0,0,0,0,0,0,0,0,\"\",0");
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

// The only month record breaks off after three fields. An unreadable file must be reported once
// and left byte for byte as it was, not replaced by a new one as a missing file would be.
TEST(NumeracjaKsiegi, NieudaneWczytanieJestZgloszone) {
    Numeracja s;
    s.folder.zapisz(kRok, QStringLiteral("\"Dawna\",\"Nowak\",\"Anna\",\"US\",\"1\",\"\",0,\"02-01-2021\",5,0,0\n1,0,0\n"));
    const QByteArray przed = s.folder.czytajBajty(kRok);
    EXPECT_FALSE(WczytajNumeracjeKsiegi(s.n, s.stan, s.dialogi));
    EXPECT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.folder.czytajBajty(kRok), przed);
}

TEST(NumeracjaKsiegi, Zapis) {
    Numeracja s;
    s.rok("0", {"1", "2", "3"});
    s.stan.klient.NazwiskoKlienta = QStringLiteral("Kowal");
    s.stan.klient.ImieKlienta = QStringLiteral("Jan");
    ASSERT_TRUE(WczytajNumeracjeKsiegi(s.n, s.stan, s.dialogi));
    // The start number is saved as typed but counts as 100. The count 12,5 is stored as 12, which
    // gives 130 + 12 = 142 after March.
    s.n.txtNrStartowy = QStringLiteral("100abc");
    s.n.txtIloscPozycjiMiesiaca[0] = QStringLiteral("10");
    s.n.txtIloscPozycjiMiesiaca[1] = QStringLiteral("20");
    s.n.txtIloscPozycjiMiesiaca[2] = QStringLiteral("12,5");
    s.n.txtIloscPozycjiMiesiaca[3] = QStringLiteral("40000");

    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    const QByteArray przed = s.folder.czytajBajty(kRok);
    EXPECT_FALSE(CmdZapiszZmiany_Click(s.n, s.stan, s.dialogi));
    EXPECT_EQ(s.folder.czytajBajty(kRok), przed);
    // After Cancel the label still shows the loaded sum 0 + 1 + 2 + 3, although the text fields
    // already hold the new values.
    EXPECT_EQ(s.n.lbNrKoncowy, "6");

    s.dialogi.wyczysc();
    s.dialogi.odpowiedz(Odpowiedz::OK);
    ASSERT_TRUE(CmdZapiszZmiany_Click(s.n, s.stan, s.dialogi));
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, "Czy chcesz zapisac wrowadzone zmiany ?");
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, "Zapis zmian w numeracjiKowal Jan");
    // The heading keeps the name and owner found in the file, and the state keeps its own. A save
    // of the numbering must not carry one over to the other.
    EXPECT_EQ(s.linia(0), "\"Dawna\",\"Nowak\",\"Anna\",\"US Łódź\",\"7251002030\",\"\",0,\"02-01-2021\",\"100abc\",0,0");
    EXPECT_EQ(s.linia(1), "1,0,0,0,0,0,0,0,0,\"\",10");
    EXPECT_EQ(s.linia(3), "3,0,0,0,0,0,0,0,0,\"\",12");
    EXPECT_EQ(s.linia(4), "4,0,0,0,0,0,0,0,0,\"\",40000");
    EXPECT_EQ(s.n.lbPozNarastajaco[0], "110");
    EXPECT_EQ(s.n.lbPozNarastajaco[1], "130");
    EXPECT_EQ(s.n.lbPozNarastajaco[2], "142");
    EXPECT_EQ(s.n.lbNrKoncowy, "40142");
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "Nowa nazwa");

    // A failed save says so and leaves the year file whole.
    const QByteArray zapisany = s.folder.czytajBajty(kRok);
    s.dialogi.wyczysc();
    s.dialogi.odpowiedz(Odpowiedz::OK);
    s.n.txtNrStartowy = QStringLiteral("1");
    // The last argument is a hook that gets a path. Throwing from it imitates a disk that is not
    // ready, without needing one.
    EXPECT_FALSE(CmdZapiszZmiany_Click(s.n, s.stan, s.dialogi, [](const Sciezka&) {
        throw Blad(NumerBledu::DyskNieGotowy, OpisBledu(NumerBledu::DyskNieGotowy));
    }));
    EXPECT_EQ(s.folder.czytajBajty(kRok), zapisany);
    // Two dialogs are expected: the question answered with OK, then the report of the failure.
    EXPECT_EQ(s.dialogi.zapis().size(), 2u);
    // With the start number 1 the sum would be 40043, so 40142 shows that labels are not recounted
    // when the save fails.
    EXPECT_EQ(s.n.lbNrKoncowy, "40142");
}
