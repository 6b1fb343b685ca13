#include "core/common/app_state.h"
#include "core/goods/otworz_dzien.h"
#include "support/dysk_po_awarii.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

const char* const kTowary =
    "1,\"CUKIER BIAŁY\",\"HURTPOL\",\"3,49\",\"5\",\"3,00\",\"3,99\",\"kg\",\"01-02-2024\",\"SPOŻYWCZE     01\",\"3,66\","
    "0,\"\",\"\",\"1\",\"FZ 1/2024\",\"KT1\",\"\",\"5\"\r\n"
    "2,\"SÓL\",\"HURTPOL\",\"1,20\",\"5\",\"0\",\"1,99\",\"kg\",\"01-02-2024\",\"SPOŻYWCZE     01\",\"1,26\","
    "0,\"\",\"\",\"2\",\"FZ 1/2024\",\"KT2\",\"\",\"5\"\r\n"
    "3,\"ŚRUBA M8\",\"METALEX\",\"0,35\",\"23\",\"-4\",\"0,59\",\"szt\",\"03-02-2024\",\"OGÓLNA       02\",\"0,43\","
    "0,\"\",\"\",\"1\",\"FZ 2/2024\",\"KT3\",\"\",\"5\"\r\n"
    "4,\"FARBA\",\"\",\"20,00\",\"23\",2.5,\"39,99\",\"l\",\"04-02-2024\",\"OGÓLNA       02\",\"24,60\","
    "0,\"\",\"\",\"1\",\"FZ 3/2024\",\"KT4\",\"\",\"5\"\r\n";

// A program folder with the firm FIRMA, its takings and stocktaking folders and a goods file.
struct Dzien : SrodowiskoTestowe {
    explicit Dzien(const QString& dataListy, bool zTowarami = true) : SrodowiskoTestowe({.dataListy = dataListy}) {
        QDir(folder.sciezka()).mkpath(QStringLiteral("FIRMA/utarg"));
        QDir(folder.sciezka()).mkpath(QStringLiteral("FIRMA/Remanenty"));
        if (zTowarami) folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), QString::fromUtf8(kTowary));
    }
    void utarg(const QString& dzien, const QString& linie) {
        folder.zapisz(QStringLiteral("FIRMA\\utarg\\UD") + dzien + QStringLiteral(".dta"), linie);
    }
    QString dzis() const {
        return folder.czytaj(QStringLiteral("FIRMA\\utarg\\UD") + stan.data.DataListy + QStringLiteral(".dta"));
    }
    bool remanent() const {
        return folder.plik(QStringLiteral("FIRMA\\Remanenty\\Re") + stan.data.DataListy + QStringLiteral(".REM"))
            .istniejePlik();
    }
};

QString Przeniesienie(const char* stawka, const char* kwota, const char* data) {
    return QStringLiteral("\"U\",\"Kasa dnia poprzedniego\",\"\",\"%1\",\"1\",\"%2\",\"\",\"%3\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n")
        .arg(QString::fromUtf8(stawka), QString::fromUtf8(kwota), QString::fromUtf8(data));
}

const char* const kLinieDnia =
    "1,\"CUKIER BIAŁY\",\"3,25\",\"5\",\"2\",\"10,50\",\"3,49\",\"01-02-2024\",\"\",\"\",\"\",\"\",\"kg\",\"\",\"\"\r\n"
    "4,\"FARBA\",\"2,64\",\"23\",1,\"3,25\",\"2,00\",\"01-02-2024\",\"\",\"\",\"\",\"\",\"l\",\"\",\"\"\r\n"
    "\"W\",\"opis\",\"\",\"\",\"x\",\"100,00\",\"\",\"01-02-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

}  // namespace

TEST(OtworzDzien, PrzeniesienieZPoprzedniegoMiesiacaIRemanentPierwszego) {
    Dzien d(QStringLiteral("01-03-2024"));
    d.utarg(QStringLiteral("27-02-2024"), QStringLiteral("1,\"x\",,,\"1\",\"999,00\",,,,,,,,,\r\n"));
    d.utarg(QStringLiteral("28-02-2024"), QString::fromUtf8(kLinieDnia));  // the quantity "x" line is passed over
    const auto w = OtworzDzien(d.stan);
    EXPECT_EQ(w.dzienPoprzedni, QStringLiteral("28-02-2024"));  // 31, 30 and 29 February tried first
    EXPECT_EQ(w.przeniesioneGrosze, 2425);
    EXPECT_EQ(d.dzis(), Przeniesienie("0", "24,25", "01-03-2024"));

    // Goods above 0 only, every item in the form it was read in.
    ASSERT_TRUE(w.zapisanoRemanent);
    EXPECT_EQ(d.folder.czytaj(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM")),
              QStringLiteral("\"HURTPOL\",\"CUKIER BIAŁY\",\"3,49\",\"3,00\",\"01-02-2024\",\"SPOŻYWCZE     01\"\r\n"
                             "\"\",\"FARBA\",\"20,00\",2.5,\"04-02-2024\",\"OGÓLNA       02\"\r\n"));
}

TEST(OtworzDzien, BezWczesniejszegoDniaLiniaZerowa) {
    Dzien d(QStringLiteral("05-03-2024"));
    d.utarg(QStringLiteral("31-01-2024"), QString::fromUtf8(kLinieDnia));  // January is never looked at
    d.utarg(QStringLiteral("06-03-2024"), QString::fromUtf8(kLinieDnia));  // nor later days
    const auto w = OtworzDzien(d.stan);
    EXPECT_TRUE(w.dopisanoPrzeniesienie);
    EXPECT_TRUE(w.dzienPoprzedni.isEmpty());
    EXPECT_EQ(d.dzis(), Przeniesienie("", "0", "05-03-2024"));
    EXPECT_FALSE(d.remanent());
}

TEST(OtworzDzien, PustyDzienPoprzedniIPrzejscieRoku) {
    Dzien d(QStringLiteral("01-01-2025"), false);
    d.utarg(QStringLiteral("31-12-2024"), QString());
    const auto w = OtworzDzien(d.stan);
    EXPECT_EQ(w.dzienPoprzedni, QStringLiteral("31-12-2024"));
    EXPECT_EQ(d.dzis(), Przeniesienie("0", "0", "01-01-2025"));
    EXPECT_FALSE(w.zapisanoRemanent);  // no goods file: the carry-over stands, no stocktaking file
    EXPECT_FALSE(d.remanent());
}

TEST(OtworzDzien, DzienRemanentu) {
    const struct {
        const char* data;
        bool remanent;
    } przypadki[] = {{"02-12-2024", true}, {"02-11-2024", false}, {"01-06-2024", true}, {"03-06-2024", false}};
    for (const auto& p : przypadki) {
        Dzien d(QString::fromUtf8(p.data));
        EXPECT_EQ(OtworzDzien(d.stan).zapisanoRemanent, p.remanent) << p.data;
        EXPECT_EQ(d.remanent(), p.remanent) << p.data;
    }
}

TEST(OtworzDzien, RemanentDatyPisanyRazIDzienOtwartyRaz) {
    Dzien d(QStringLiteral("01-03-2024"));
    d.folder.zapisz(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM"), QStringLiteral("\"wcześniejszy\"\n"));
    d.utarg(QStringLiteral("29-02-2024"), QString::fromUtf8(kLinieDnia));
    EXPECT_FALSE(OtworzDzien(d.stan).zapisanoRemanent);
    EXPECT_EQ(d.folder.czytaj(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM")),
              QStringLiteral("\"wcześniejszy\"\r\n"));

    // A second call on an opened day adds no second carry-over line.
    const QString poPierwszym = d.dzis();
    EXPECT_FALSE(OtworzDzien(d.stan).dopisanoPrzeniesienie);
    EXPECT_EQ(d.dzis(), poPierwszym);
}

TEST(OtworzDzien, BledyBezSkutkowDlaUzytkownika) {
    {
        // An earlier day cut short before the last line's fifteenth item: no carry-over line.
        Dzien d(QStringLiteral("10-03-2024"));
        d.utarg(QStringLiteral("09-03-2024"), QStringLiteral("1,\"a\",,,\"1\",\"2\""));
        EXPECT_FALSE(OtworzDzien(d.stan).dopisanoPrzeniesienie);
        EXPECT_FALSE(d.folder.plik(QStringLiteral("FIRMA\\utarg\\UD10-03-2024.dta")).istniejePlik());
    }
    {
        // A goods quantity that is not a number: no stocktaking file, so the date can be taken again.
        Dzien d(QStringLiteral("01-03-2024"));
        d.folder.zapisz(
            QStringLiteral("FIRMA\\bazy\\Towary.dta"),
            QString::fromUtf8(kTowary) + QStringLiteral("5,\"X\",\"\",\"1,00\",\"23\",\"dużo\",,,,,,,,,,,,,\r\n"));
        EXPECT_FALSE(OtworzDzien(d.stan).zapisanoRemanent);
        EXPECT_FALSE(d.remanent());
        EXPECT_FALSE(d.dzis().isEmpty());
    }
    {
        // A goods file cut short inside its last record: no stocktaking file either.
        Dzien d(QStringLiteral("01-03-2024"));
        d.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                        QString::fromUtf8(kTowary) + QStringLiteral("5,\"X\",\"\",\"1,00\",\"23\",\"2\""));
        EXPECT_FALSE(OtworzDzien(d.stan).zapisanoRemanent);
        EXPECT_FALSE(d.remanent());
    }
    {
        // No takings folder, no working date, a firm name that leaves the program folder: nothing written.
        Dzien d(QStringLiteral("01-03-2024"));
        QDir(d.folder.sciezka() + QStringLiteral("/FIRMA/utarg")).removeRecursively();
        EXPECT_FALSE(OtworzDzien(d.stan).dopisanoPrzeniesienie);
        EXPECT_TRUE(d.remanent());
        d.stan.data.DataListy.clear();
        EXPECT_FALSE(OtworzDzien(d.stan).dopisanoPrzeniesienie);
        d.stan.data.DataListy = QStringLiteral("02-03-2024");
        d.stan.firma.SkrotFirmy = QStringLiteral("..");
        EXPECT_FALSE(OtworzDzien(d.stan).dopisanoPrzeniesienie);
    }
}

TEST(OtworzDzien, DuzaGotowkaPrzenoszonaCoDoGrosza) {
    // The carried cash is whole grosze, each line counting with its value rounded to grosze as the receipt
    // rounded it. Above 100 000 zł seven significant digits would drop the grosze (123457,8); lines worth
    // fractions of a grosz, goods sold by weight, would leave fractions of a grosz (6,49425).
    const struct {
        const char* opis;
        const char* linie;
        std::int64_t grosze;
        const char* tekst;
    } przypadki[] = {
        {"above 100 000 zł, 3 x 0,333 is 1,00",
         "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"123456,78\",\"\",\"11-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n"
         "7,\"GWOŹDZIE\",\"0,27\",\"23\",\"3\",\"0,333\",\"0,20\",\"01-02-2024\",\"\",\"\",\"\",\"\",\"szt\",\"\",\"\"\r\n",
         12345778, "123457,78"},
        {"0,5 kg at 6,495 zł (3,2475) and 0,333 kg at 9,75 zł (3,24675) are 3,25 each",
         "8,\"SER ŻÓŁTY\",\"6,01\",\"8\",\"0,5\",\"6,495\",\"4,80\",\"01-03-2024\",\"\",\"\",\"\",\"\",\"kg\",\"\",\"\"\r\n"
         "9,\"SZYNKA\",\"9,03\",\"8\",\"0,333\",\"9,75\",\"7,20\",\"01-03-2024\",\"\",\"\",\"\",\"\",\"kg\",\"\",\"\"\r\n",
         650, "6,5"},
    };
    for (const auto& p : przypadki) {
        Dzien d(QStringLiteral("12-03-2024"), false);
        d.utarg(QStringLiteral("11-03-2024"), QString::fromUtf8(p.linie));
        const auto w = OtworzDzien(d.stan);
        EXPECT_EQ(w.przeniesioneGrosze, p.grosze) << p.opis;
        EXPECT_EQ(d.dzis(), Przeniesienie("0", p.tekst, "12-03-2024")) << p.opis;
    }
}

TEST(OtworzDzien, OtwartyDzienTrwaPoZanikuZasilania) {
    // Three working days opened one after another, the power cut after every call of the file system they make:
    // every day whose opening returned keeps its takings file with its carry-over line.
    Dzien d(QStringLiteral("05-03-2024"));
    d.utarg(QStringLiteral("05-03-2024"), QString::fromUtf8(kLinieDnia));
    std::vector<std::map<QString, QByteArray>> stany{DrzewoPlikow(d.folder.sciezka())};
    DyskPoAwarii dysk(d.folder.sciezka());
    for (const char* dzien : {"06-03-2024", "07-03-2024", "08-03-2024"}) {
        d.stan.data.DataListy = QString::fromLatin1(dzien);
        ASSERT_TRUE(OtworzDzien(d.stan).dopisanoPrzeniesienie) << dzien;
        dysk.potwierdzono();
        stany.push_back(DrzewoPlikow(d.folder.sciezka()));
    }
    EXPECT_TRUE(dysk.nieutrwalone().isEmpty()) << dysk.nieutrwalone().join(u'\n').toStdString();
    const QStringList bledy = SprawdzAwarie(dysk, stany, [](const QString&) {});
    EXPECT_TRUE(bledy.isEmpty()) << bledy.size() << " cuts:\n" << bledy.mid(0, 10).join(u'\n').toStdString();
}
