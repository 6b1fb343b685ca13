/*
 * Tests the handling of costs shared between taxed and exempt sales, first by month and then by
 * year. A month is read from the ledger into a model, which the list, the reduction, the printout
 * and the save all take as input. Saving places the month's record in a twelve-record year file,
 * and the yearly summary reads that file to work out the real indicator and the correction.
 * Amounts are checked in grosze or as exact text, since rounding and number format are part of the
 * result.
 */
#include "core/books/koszty_wspolne.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "support/wydruki_ksiegi_testowe.h"

#include <gtest/gtest.h>

namespace {
// A shared-cost entry with its net in field 11 or 13 and its rate-C net in field 25.
WpisKsiegi Wspolny(int nr, const char* pole11, const char* pole13, const char* pole25, const char* kwalifikacja = "1") {
    // Field 2 is the day of the month, so these entries are dated the 7th. Field 36 marks the
    // entry as a shared cost when it is 1; the first test shows that a 2 leaves it out.
    return WpisTestowy(nr, {{2, "07"}, {3, "FV/1"}, {4, "Energia SA"}, {11, pole11}, {13, pole13}, {25, pole25},
                            {36, kwalifikacja}});
}

struct Srodowisko : SrodowiskoWydrukowKsiegi {
    // The date picks the ledger month and the year file, so a test about another month passes its
    // own date.
    explicit Srodowisko(const QString& data = QStringLiteral("15-03-2021")) : SrodowiskoWydrukowKsiegi(data) {
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Radom");
    }
    // With no window given, the figures come from the month's ledger file. A given window supplies
    // the totals instead and must be for the same month.
    KosztyWspolneMiesiaca wczytaj(const std::optional<KsiegaWOknie>& okno = {}) {
        return WczytajKosztyWspolne(stan, QStringLiteral("0,9"), okno, dialogi);
    }
    QString plikRoku() const { return folder.czytaj(QStringLiteral("FIRMA\\Koszty\\Koszt2021.dta")); }
};
}  // namespace

TEST(KosztyWspolneMiesiaca, WykazIJegoTestToJedno) {
    Srodowisko s;
    // Two of the five entries qualify: the first and the negative fourth. The second has no net in
    // field 11 or 13, the third has another mark, and the fifth is revenue.
    s.miesiac(QStringLiteral("2021"), QStringLiteral("03"),
              {Wspolny(1, "100,00", "0", "100,00"), Wspolny(2, "0", "0", "50,00"), Wspolny(3, "0", "40,00", "40,00", "2"),
               Wspolny(4, "0", "-20,00", "-20,00"), WpisTestowy(5, {{7, "1000,00"}, {22, "1000,00"}})});
    const KosztyWspolneMiesiaca m = s.wczytaj();
    ASSERT_TRUE(m.wczytane);
    ASSERT_EQ(m.wpisy.size(), 2u);
    // Net is 100,00 - 20,00 = 80,00 and VAT is 5% of it, 4,00, which gives 84,00 gross.
    EXPECT_EQ(m.netto.grosze(), 8000);
    EXPECT_EQ(m.vat.grosze(), 400);
    EXPECT_EQ(m.brutto.grosze(), 8400);
    EXPECT_EQ(m.figury.przychodNetto.grosze(), 100000);
    const std::vector<QStringList> w = WierszeKosztowWspolnych(m);
    // The two entries are followed by a total row, whose text columns are filled with X.
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0], (QStringList{"1", "FV/1", "Energia SA", "07-03-2021", "100", "5", "105"}));
    EXPECT_EQ(w[2], (QStringList{"Razem", "   X    ", "   X    ", "   X    ", "80", "4", "84"}));
    EXPECT_EQ(m.lbRzeczywistWskProp, QStringLiteral("1"));

    Srodowisko b;
    // An amount in field 25 alone does not make a shared cost, so the month counts as having none.
    b.miesiac(QStringLiteral("2021"), QStringLiteral("03"), {Wspolny(1, "0", "0", "50,00")});
    EXPECT_FALSE(b.wczytaj().wczytane);
    EXPECT_TRUE(b.dialogi.pokazano(QStringLiteral(" W tym miesiącu nie odnotowano kosztów wspólnych")));
}

TEST(KosztyWspolneMiesiaca, ZmniejszenieIDruk) {
    const struct {
        const char* pole25;
        const char* wskaznik;
        const char* etykieta;
        bool drukuje;
    } przypadki[] = {{"120,00", "0,9", "01", true}, {"80,00", "0.9", "00", false}, {"120,00", "", "06", true}};
    // The reduction is VAT x (1 - indicator), rounded to whole zlotys. For 120,00 VAT is 6,00 and
    // the reduction 0,60, shown as 01; for 80,00 it is 4,00 and 0,40, shown as 00. The first case
    // prints and the second does not, so the limit of 1 applies after rounding. A comma and a
    // point are both accepted.
    for (const auto& p : przypadki) {
        Srodowisko s;
        s.miesiac(QStringLiteral("2021"), QStringLiteral("03"), {Wspolny(1, "100,00", "0", p.pole25)});
        const KosztyWspolneMiesiaca m = s.wczytaj();
        const auto z = ZmniejszenieZWskaznika(m, QString::fromLatin1(p.wskaznik), s.dialogi);
        ASSERT_TRUE(z) << p.pole25;
        EXPECT_EQ(z->LbWartoscZmiejszeniaVAT, QString::fromLatin1(p.etykieta)) << p.pole25;
        EXPECT_EQ(DrukujKosztyWspolne(s.stan, s.uslugi, m, QString::fromLatin1(p.wskaznik)), p.drukuje) << p.pole25;
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral(" Kwota zmiejszenia jest < 1 ")), !p.drukuje) << p.pole25;
    }
    Srodowisko s;
    s.miesiac(QStringLiteral("2021"), QStringLiteral("03"), {Wspolny(1, "100,00", "0", "120,00")});
    // An indicator above 1 is refused, as it would make the reduction negative.
    EXPECT_FALSE(ZmniejszenieZWskaznika(s.wczytaj(), QStringLiteral("1,5"), s.dialogi));
}

TEST(KosztyWspolneMiesiaca, WydrukWykazu) {
    Srodowisko s;
    // Text longer than its column tests the cutting: the document number keeps its last ten
    // characters, and the name its first 28.
    s.miesiac(QStringLiteral("2021"), QStringLiteral("03"),
              {WpisTestowy(1, {{2, "07"}, {3, "FV/2021/03/000123"}, {4, "Przedsiębiorstwo Energetyczne Wschód SA"},
                               {13, "120,00"}, {25, "120,00"}, {36, "1"}, {9, "10,00"}, {22, "10,00"}})});
    ASSERT_TRUE(DrukujKosztyWspolne(s.stan, s.uslugi, s.wczytaj(), QStringLiteral("0,9")));
    const QString M(6, u' ');
    // Ledger VAT is 6,00 on the shared cost plus 2,30, which is 23% of 10,00, together 8,30. The
    // deductible 8 agrees with taking off the unrounded reduction: 8,30 - 0,60 = 7,70. Taking off
    // the rounded 1 would give 7.
    PorownajWydruk(s.linie(), {
        QString(),
        M + " SKLEP Nowak Jan Nip 5250000000",
        M + "               Radom 03-2021r.",
        QString(), QString(), QString(),
        M + "  Zestawienie faktur kosztów wspólnych przy dochodach zwolnionych VAT ",
        M + "  za miesiac Marzec 2021r. do odliczenia  w tym miesiącu ",
        QString(),
        M + "!==========!============================!==========!=========!=========!==========!",
        M + "!Nr.Fakury ! Nazwa klienta              !DataSprzed!War.Netto!   VAT   !War.Brutto!",
        M + "!==========!============================!==========!=========!=========!==========!",
        M + "!/03/000123!Przedsiębiorstwo Energetyczn!07-03-2021!   120,00!     6,00!    126,00!",
        M + "!----------!----------------------------!----------!---------!---------!----------!",
        M + "!==========!============================!==========!=========!=========!==========!",
        M + "!          ! Razem                      !          !   120,00!     6,00!    126,00!",
        M + "!==========!============================!==========!=========!=========!==========!",
        QString(), QString(),
        M + "Vat naliczony z księgi = 08,30",
        M + "Vat wspólny            = 6",
        M + "Wskaźnik proporcji(zmn)= 0,9 %",
        M + "Kwota zmniejszenia VAT = 01 PLN",
        M + "Kwota Vat do odliczenia= 8 PLN",
        QString(), QString(),
        M + "   Ewa Kowalska",
        M + "    sporządził ",
    });
}

TEST(KosztyWspolneMiesiaca, ZapisDwochMiesiecy) {
    Srodowisko s;
    // Net and field 25 differ so that their roles show in the record: the net saved is 100.00, but
    // the VAT of 6.00 is 5% of 120,00.
    s.miesiac(QStringLiteral("2021"), QStringLiteral("03"), {Wspolny(1, "100,00", "0", "120,00"), WpisTestowy(2, {{7, "500,00"}})});
    ASSERT_TRUE(ZapiszKosztyWspolne(s.stan, s.wczytaj(), QStringLiteral("0,9"), s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Zapisane ")));
    const QString pierwszy = s.plikRoku();
    QStringList l = pierwszy.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 12);
    // Months not saved yet hold bare zeros, yet they already carry the indicator.
    EXPECT_EQ(l[0], QStringLiteral("1,0,0,0,0,0,0.9,0,0,0,\"\",\"\""));
    EXPECT_EQ(l[2], QStringLiteral("3,500.00,0.00,100.00,6,6.00,0.9,1,0,0,\"\",\"\""));

    // April with an edited indicator: its own record, its own reduction, and the indicator of all twelve.
    Srodowisko k(QStringLiteral("10-04-2021"));
    // The new environment has its own folder, so the March file has to be carried over for the
    // April save to update it.
    k.folder.zapiszBajty(QStringLiteral("FIRMA\\Koszty\\Koszt2021.dta"), pierwszy.toUtf8());
    k.miesiac(QStringLiteral("2021"), QStringLiteral("04"), {Wspolny(1, "200,00", "0", "200,00")});
    ASSERT_TRUE(ZapiszKosztyWspolne(k.stan, k.wczytaj(), QStringLiteral("0,5"), k.dialogi));
    l = k.folder.czytaj(QStringLiteral("FIRMA\\Koszty\\Koszt2021.dta")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 12);
    // March takes the new indicator but keeps its saved reduction of 1; worked out again, 6 x 0,5
    // would give 3.
    EXPECT_EQ(l[2], QStringLiteral("3,500.00,0.00,100.00,6,6.00,0.5,1,0,0,\"\",\"\""));
    // VAT is 5% of 200,00, so 10,00, and the reduction at 0,5 is 5.
    EXPECT_EQ(l[3], QStringLiteral("4,0.00,0.00,200.00,10,10.00,0.5,5,0,0,\"\",\"\""));
    EXPECT_EQ(l[11], QStringLiteral("12,0,0,0,0,0,0.5,0,0,0,\"\",\"\""));
}

TEST(KosztyWspolneMiesiaca, OknoKsiegiInnegoMiesiacaIBlednyZapis) {
    Srodowisko s;
    s.miesiac(QStringLiteral("2021"), QStringLiteral("03"), {Wspolny(1, "100,00", "0", "120,00")});
    // The window holds February while the program date is in March. The load is refused, and the
    // message names both months.
    EXPECT_FALSE(s.wczytaj(KsiegaWOknie{QStringLiteral("202102"), {}}).wczytane);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Luty 2021")));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Marzec 2021")));

    PodsumowanieKsiegi sumy;
    // The ledger file holds no revenue, so finding 1000 in the model proves that the totals came
    // from the window.
    sumy.przychodNetto.dodaj(1000);
    sumy.vatZakupuIKosztow.dodaj(77.7);
    const KosztyWspolneMiesiaca m = s.wczytaj(KsiegaWOknie{QStringLiteral("202103"), sumy});
    ASSERT_TRUE(m.wczytane);
    EXPECT_EQ(m.figury.przychodNetto.grosze(), 100000);
    EXPECT_DOUBLE_EQ(m.figury.vatNaliczony, 77.7);

    // A save that fails before its rename leaves the old file as it was and says so.
    s.folder.zapisz(QStringLiteral("FIRMA\\Koszty\\Koszt2021.dta"), QStringLiteral("1,0,0,0,0,0,0.9,0,0,0,\"\",\"\"\n"));
    const QString przed = s.plikRoku();
    s.dialogi.wyczysc();
    // The last argument is a hook called before the new file replaces the old one. The error
    // thrown from it is caught inside the save and comes back as a message and a false result.
    EXPECT_FALSE(ZapiszKosztyWspolne(s.stan, m, QStringLiteral("0,9"), s.dialogi, [](const Sciezka&) {
        throw Blad(NumerBledu::BladDostepu, QStringLiteral("Błąd dostępu do ścieżki/pliku"));
    }));
    EXPECT_EQ(s.plikRoku(), przed);
    EXPECT_TRUE(s.dialogi.komunikaty().value(0).startsWith(QStringLiteral("Błąd nr. 75")));
    // A file cut inside a record is named and never written back.
    s.folder.zapisz(QStringLiteral("FIRMA\\Koszty\\Koszt2021.dta"), QStringLiteral("1,0,0,0"));
    s.dialogi.wyczysc();
    EXPECT_FALSE(ZapiszKosztyWspolne(s.stan, m, QStringLiteral("0,9"), s.dialogi));
    EXPECT_EQ(s.plikRoku(), QStringLiteral("1,0,0,0"));
    EXPECT_TRUE(s.dialogi.komunikaty().value(0).startsWith(QStringLiteral("Błąd nr. 62")));
}

namespace {
void RokKosztow(Srodowisko& s, const QString& przychod, const QString& zwolniony, const QString& vatWspolny,
                const QString& korekta) {
    // Writes January alone, with a decimal point in the amounts. The other eleven months are left
    // for the loader to fill in.
    s.folder.zapisz(QStringLiteral("FIRMA\\Koszty\\Koszt2021.dta"),
                    QStringLiteral("1,%1,%2,100,50,%3,0.95,%4,0,0,\"\",\"\"\n").arg(przychod, zwolniony, vatWspolny, korekta));
}
}  // namespace

TEST(ZestawienieKosztowWspolnych, WskaznikKorektaIRoznica) {
    // The indicator is 1 - exempt / revenue, rounded up to two places: 129 of 1000 gives 0,871 and
    // so 0,88, while 130 gives exactly 0,87. The amount is VAT x (1 - indicator) in whole zlotys:
    // 962.5 x 0,12 = 115,5 becomes 116, and 962.41 x 0,12 = 115,49 becomes 115. The difference is
    // the saved correction less that amount, so 10 - 12 = -2.
    const struct {
        const char *przychod, *zwolniony, *vat, *korekta;
        const char *wskaznik, *kwota, *roznica, *etykieta;
    } przypadki[] = {
        {"1000", "125", "100", "10", "0,88", "12", "-2", "Rożnica do naliczenia !"},
        {"1000", "129", "100", "13", "0,88", "12", "1", "Rożnica do odliczenia !"},
        {"1000", "130", "100", "13", "0,87", "13", "0", "Rożnica do naliczenia !"},
        {"1000", "125", "962.5", "116", "0,88", "116", "0", "Rożnica do naliczenia !"},
        {"1000", "125", "962.41", "100", "0,88", "115", "-15", "Rożnica do naliczenia !"},
    };
    for (const auto& p : przypadki) {
        Srodowisko s;
        RokKosztow(s, QString::fromLatin1(p.przychod), QString::fromLatin1(p.zwolniony), QString::fromLatin1(p.vat),
                   QString::fromLatin1(p.korekta));
        const ZestawienieKosztowWspolnych z = WczytajZestawienieKosztow(s.stan, s.dialogi);
        ASSERT_EQ(z.miesiace.size(), 12u);
        RamkaRoku r;
        ASSERT_TRUE(WyliczWskaznikRoku(z, r, s.dialogi)) << p.zwolniony;
        EXPECT_EQ(r.txtRzWskaznikProporcji, QString::fromLatin1(p.wskaznik)) << p.zwolniony << p.vat;
        EXPECT_EQ(r.txtKwotaKorektyVATPR, QString::fromLatin1(p.kwota)) << p.zwolniony << p.vat;
        EXPECT_EQ(r.txtRoznica, QString::fromLatin1(p.roznica)) << p.zwolniony << p.vat;
        // Only a positive difference is labelled as deductible; zero shares the label of the
        // negative ones.
        EXPECT_EQ(r.Label14, QString::fromUtf8(p.etykieta)) << p.zwolniony << p.vat;
    }
    Srodowisko s;
    // With no exempt revenue there is nothing to work out, so the call returns false with a
    // message.
    RokKosztow(s, QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("0"));
    RamkaRoku r;
    EXPECT_FALSE(WyliczWskaznikRoku(WczytajZestawienieKosztow(s.stan, s.dialogi), r, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral(" Brak dochodów zwolnionych z poprzedniego roku !")});
}

TEST(ZestawienieKosztowWspolnych, BrakPlikuIWydruk) {
    Srodowisko b;
    EXPECT_FALSE(WczytajZestawienieKosztow(b.stan, b.dialogi).wczytane);
    EXPECT_TRUE(b.dialogi.pokazano(QStringLiteral(" Brak wykonanego zapisu miesiecznych kosztów ")));

    Srodowisko s;
    // These amounts put the correction exactly on the rounding edge: 115,5 becomes 116, equal to
    // the saved correction, so the printed difference is 0.
    RokKosztow(s, QStringLiteral("1000"), QStringLiteral("125"), QStringLiteral("962.5"), QStringLiteral("116"));
    const ZestawienieKosztowWspolnych z = WczytajZestawienieKosztow(s.stan, s.dialogi);
    RamkaRoku r;
    ASSERT_TRUE(WyliczWskaznikRoku(z, r, s.dialogi));
    ASSERT_TRUE(DrukujZestawienieKosztow(s.stan, s.uslugi, z, r));
    const QStringList l = s.linie();
    const QString M(8, u' ');
    EXPECT_EQ(l.value(2), QStringLiteral("       SKLEP Nowak Jan Nip 5250000000"));
    // Month rows print amounts without padding decimals, so 962,5 keeps one place, while the total
    // row below uses two.
    EXPECT_EQ(l.value(11).toStdString(), M.toStdString() + "|    1 |       1000|       125|       100|        50|     962,5|     0,95|       116|");
    // A month the file does not hold prints as zeros.
    EXPECT_EQ(l.value(13).toStdString(), M.toStdString() + "|    2 |          0|         0|         0|         0|         0|        0|         0|");
    // One month has data, so the totals repeat January. The indicator stays at 0,95, which shows
    // that the eleven zero months do not lower it as an average would.
    EXPECT_TRUE(l.contains(M + "!RAZEM !    1000,00!    125,00!    100,00!     50,00!    962,50!     0,95!    116,00!"));
    EXPECT_TRUE(l.contains(M + " Wskaźnik propocji za rok 2021= --------------  = 0,88 %"));
    EXPECT_TRUE(l.contains(M + " KwotaVATDoOdliczenia=KwotaVatwspól x(1-WskProp) = 116 zł"));
    EXPECT_TRUE(l.contains(M + " Rożnica do naliczenia = 0 zł"));
    EXPECT_TRUE(l.contains(M + " Data 15-03-2021"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Kobniec Wydruku !")));
}
