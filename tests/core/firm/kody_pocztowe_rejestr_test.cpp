#include "core/common/app_state.h"
#include "core/firm/kody_pocztowe_rejestr.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kPlik = QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta");

struct Firma {
    FolderTestowy f;
    AppState s;
    DialogiSkryptowe d;
    explicit Firma(const QString& kody = {}) {
        if (!kody.isNull()) f.zapisz(kPlik, kody);
        else f.plik(QStringLiteral("FIRMA\\Parametry\\x"));
        s.firma.SciezkaProgramu = f.sciezka();
        s.firma.SkrotFirmy = QStringLiteral("FIRMA");
    }
    QString plik() const { return f.czytaj(kPlik); }
};

const QString kDwa = QStringLiteral(
    "\"5\",\"00-950\",\"Warszawa\",\"Warszawa\",\"Warszawa\",\"mazowieckie\",\"Warszawa\",\"Prosta\",\"a\",\"b\",\"c\",\"d\"\n"
    "\"3\",\"30-001\",\"Kraków\",\"Kraków\",\"Kraków\",\"małopolskie\",\"Kraków\",\"\",,,,\n");

PolaKoduPocztowego Pola() {
    return {QStringLiteral("31-002"), QStringLiteral("Kraków 1"), QStringLiteral("Kraków"), QStringLiteral("Kraków"),
            QStringLiteral("małopolskie"), QStringLiteral("krakowski")};
}

}  // namespace

TEST(KodyPocztoweRejestr, WczytanieZPostepem) {
    Firma f(kDwa);
    std::vector<int> postep;
    const auto wpisy = WczytajKodyPocztowe(f.s, [&](int n) { postep.push_back(n); });
    ASSERT_EQ(wpisy.size(), 2u);
    EXPECT_EQ(wpisy[0].Ulica.tekst(), QStringLiteral("Prosta"));
    EXPECT_EQ(postep, (std::vector<int>{1, 2}));
    EXPECT_EQ(f.s.roboczy.RoboczaPoczta, QStringLiteral("Kraków"));
    EXPECT_EQ(f.s.roboczy.RoboczeWojewodztwo, QStringLiteral("małopolskie"));
    Firma brak;
    EXPECT_TRUE(WczytajKodyPocztowe(brak.s).empty());
}

TEST(KodyPocztoweRejestr, DopisanieNumerujePoWpisach) {
    Firma f(kDwa);
    ASSERT_TRUE(DopiszKodPocztowy(f.s, Pola(), f.d));
    EXPECT_EQ(f.plik(), QString(kDwa).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) +
                            QStringLiteral("\"3\",\"31-002\",\"Kraków 1\",\"Kraków\",\"Kraków\",\"małopolskie\","
                                           "\"krakowski\",\"\",,,,\r\n"));
    EXPECT_EQ(f.d.komunikaty(), QStringList{QStringLiteral("Dopisano dane do kodów pocztowych ")});
    EXPECT_EQ(f.d.zapis()[0].ikona, Ikona::Informacja);

    Firma nowa;  // a missing register is made
    ASSERT_TRUE(DopiszKodPocztowy(nowa.s, Pola(), nowa.d));
    EXPECT_TRUE(nowa.plik().startsWith(QStringLiteral("\"1\",\"31-002\"")));

    FolderTestowy bezFolderu;  // no Parametry folder: nothing, and no message
    AppState s;
    s.firma.SciezkaProgramu = bezFolderu.sciezka();
    s.firma.SkrotFirmy = QStringLiteral("FIRMA");
    DialogiSkryptowe d;
    EXPECT_FALSE(DopiszKodPocztowy(s, Pola(), d));
    EXPECT_TRUE(d.komunikaty().isEmpty());
}

TEST(KodyPocztoweRejestr, ZapisEdycjiRenumerujeIZachowujeUlice) {
    Firma f(kDwa);
    PolaKoduPocztowego p = Pola();
    p.txtKodPocztowy = QStringLiteral("00-951");
    const auto zmienione = ZapiszKodPocztowy(f.s, QStringLiteral("00-950"), QStringLiteral("WARSZAWA"),
                                             QStringLiteral("warszawa"), p, f.d);
    ASSERT_TRUE(zmienione);
    EXPECT_EQ(*zmienione, std::vector<int>{1});
    EXPECT_EQ(f.plik(),
              QStringLiteral("\"1\",\"00-951\",\"Kraków 1\",\"Kraków\",\"Kraków\",\"małopolskie\",\"krakowski\","
                             "\"Prosta\",\"a\",\"b\",\"c\",\"d\"\r\n"
                             "\"2\",\"30-001\",\"Kraków\",\"Kraków\",\"Kraków\",\"małopolskie\",\"Kraków\",\"\",,,,\r\n"));
    EXPECT_EQ(f.d.komunikaty(), QStringList{QStringLiteral("Wymnieniono dane w wybranym rekordzie kodów pocztowych ")});

    // The heading row chosen: nothing replaced, the file still renumbered and the message shown.
    Firma n(kDwa);
    const auto zadne = ZapiszKodPocztowy(n.s, QStringLiteral("KodPoczt"), QStringLiteral("Poczta     "),
                                         QStringLiteral("Miejscowosc"), p, n.d);
    ASSERT_TRUE(zadne);
    EXPECT_TRUE(zadne->empty());
    EXPECT_TRUE(n.plik().startsWith(QStringLiteral("\"1\",\"00-950\"")));
    EXPECT_EQ(n.d.komunikaty().size(), 1);

    // A register ending inside an entry is left as it was, without a message.
    Firma k(QStringLiteral("\"1\",\"00-950\",\"Warszawa\"\n"));
    EXPECT_FALSE(ZapiszKodPocztowy(k.s, QStringLiteral("00-950"), QStringLiteral("Warszawa"), QString(), p, k.d));
    EXPECT_EQ(k.plik(), QStringLiteral("\"1\",\"00-950\",\"Warszawa\"\r\n"));
    EXPECT_TRUE(k.d.komunikaty().isEmpty());
}
