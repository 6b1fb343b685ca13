/*
 * Checks the printer protocol on its own, without a port or files: how ZbudujParagon turns receipt
 * lines into byte frames, and how numbers, names and VAT rates are written in them. A finished
 * receipt holds the frames in sending order, sum, header, lines and closing. Bad data gives a
 * refusal text instead, and then there is no receipt at all.
 */
#include "core/common/kodowanie.h"
#include "core/fiscal/protokol_kasy.h"
#include "support/program_testowy.h"

#include <gtest/gtest.h>

namespace {

// Count first, then the byte value.
const QByteArray kEsc(1, 27);
const QByteArray kCr(1, 13);

QByteArray Ramka(const QByteArray& tresc) { return kEsc + 'P' + tresc + kEsc + '\\'; }

// The two-line receipt of bread and milk: the bytes the printer must receive, frame by frame.
std::vector<QByteArray> RamkiChlebaIMleka() {
    // The sum is 2 x 3.50 + 2.99 = 9.99. It appears in the first frame and again in the closing
    // one, so the two must agree.
    return {Ramka("2$d9.99"), Ramka("2$h81"),
            Ramka("1$lChleb" + QByteArray(35, ' ') + kCr + QByteArray(11, ' ') + "2 szt" + kCr + "B/3.5/7/DB"),
            Ramka("2$lMleko" + QByteArray(35, ' ') + kCr + QByteArray(11, ' ') + "1 szt" + kCr + "C/2.99/2.99/C5"),
            Ramka("1;0$e01S" + kCr + "0/9.99/FC")};
}

LiniaParagonu L(const QString& nazwa, const QString& ilosc, const QString& jm, const QString& cena, const QString& vat,
                int poz = 1) {
    // `poz` is the position named in a refusal; it does not number the printed line.
    return LiniaParagonu{nazwa, ilosc, jm, cena, vat, poz};
}

}  // namespace

TEST(ProtokolKasy, ParagonChlebaIMlekaBajtWBajt) {
    // One price has a comma and the other a point; both must be read as the same kind of number.
    const BudowaParagonu b = ZbudujParagon(
        {L("Chleb", "2", "szt", "3,50", "8"), L("Mleko", "1", "szt", "2.99", "5", 2)}, ZwykleStawkiVat());
    ASSERT_TRUE(b.paragon) << b.odmowa.toStdString();
    EXPECT_EQ(b.paragon->ramki, RamkiChlebaIMleka());
    EXPECT_EQ(b.paragon->liczbaLinii, 2);
}

TEST(ProtokolKasy, TekstyLiczb) {
    // Trailing zeros are dropped, and for a whole number the point goes too: 12.50 gives 12.5 and
    // 1.00 gives 1.
    const std::pair<double, const char*> przypadki[] = {{12.5, "12.5"}, {7, "7"},     {2.99, "2.99"},
                                                        {0.5, "0.5"},   {1.00, "1"}, {0.99, "0.99"}};
    for (const auto& [x, tekst] : przypadki) EXPECT_EQ(TekstLiczbyKasy(x).toStdString(), tekst) << x;
    // With false the zero before the point is left out, the form used by the closing frame.
    EXPECT_EQ(TekstLiczbyKasy(0.5, false).toStdString(), ".5");
    // A total of 0.50: "0.5" in the sum frame, ".5" in the closing frame.
    EXPECT_EQ(RamkaSumy(0.5f), Ramka("2$d0.5"));
    EXPECT_TRUE(RamkaZakonczenia(0.5f).contains(kCr + "0/.5/"));
}

TEST(ProtokolKasy, PolaLiniiINazwaPolska) {
    // Longer than the name field, so only the first 40 characters may be sent, with no padding.
    const QString dluga = QStringLiteral("Kawa ziarnista Arabica z Kolumbii 1000 gramów");  // 45 characters
    // The value is rounded to the grosz: 0.5 kg at 0.99 is 0.495 and goes as 0.5. For the foil,
    // cutting to 16 characters leaves " metr_kwadratowy", so the number is lost from the text but
    // stays in the value.
    struct Przypadek {
        LiniaParagonu linia;
        QByteArray polecenie;  // without its checksum
    } przypadki[] = {
        {L("Ser", "0,5", "kg", "0.99", "5"), "1$lSer" + QByteArray(37, ' ') + kCr + QByteArray(10, ' ') + "0.5 kg" + kCr + "C/0.99/0.5/"},
        {L(dluga, "1", "szt", "1,00", "23"), "1$l" + DoWindows1250(dluga.left(40)) + kCr + QByteArray(11, ' ') + "1 szt" + kCr + "A/1/1/"},
        // A quantity field longer than 16 characters keeps its last 16.
        {L("Folia", "12345.5", "metr_kwadratowy", "1", "23"),
         "1$lFolia" + QByteArray(35, ' ') + kCr + QByteArray("12345.5 metr_kwadratowy").right(16) + kCr + "A/1/12345.5/"},
        {L(QStringLiteral("Żółw"), "1", "szt", "2", "8"),
         "1$l" + DoWindows1250(QStringLiteral("Żółw")) + QByteArray(36, ' ') + kCr + QByteArray(11, ' ') + "1 szt" + kCr + "B/2/2/"},
    };
    for (const Przypadek& p : przypadki) {
        const BudowaParagonu b = ZbudujParagon({p.linia}, ZwykleStawkiVat());
        ASSERT_TRUE(b.paragon) << b.odmowa.toStdString();
        // The checksum starts at 255 and takes in each byte by XOR, then is written as upper-case
        // hex.
        unsigned suma = 255;
        // The cast matters for Polish letters: their Windows-1250 bytes lie above 127, and a
        // signed char would spread its sign bit over the whole sum.
        for (char c : p.polecenie) suma ^= static_cast<unsigned char>(c);
        // Index 2 is the first line frame, after the sum and the header.
        EXPECT_EQ(b.paragon->ramki[2], Ramka(p.polecenie + QByteArray::number(suma, 16).toUpper()))
            << p.linia.nazwa.toStdString();
    }
}

TEST(ProtokolKasy, LiteryPTU) {
    auto stawki = ZwykleStawkiVat();
    // Puts a rate into the G slot, so 33 must give G while "zw" and "-" keep giving G as well.
    stawki[VatG] = QStringLiteral("33");
    const std::pair<const char*, const char*> przypadki[] = {{"23", "A"}, {"8", "B"}, {"5", "C"},  {"0", "D"},
                                                            {"6", "E"},  {"zw", "G"}, {"33", "G"}, {"np", "N"},
                                                            {"-", "G"}};
    for (const auto& [vat, litera] : przypadki)
        EXPECT_EQ(LiteraPTU(QString::fromLatin1(vat), stawki).value_or(QString()).toStdString(), litera) << vat;
    // A rate found in no slot gives an empty result and not a default letter, which is what lets a
    // receipt be refused.
    EXPECT_FALSE(LiteraPTU(QStringLiteral("7"), stawki));
}

TEST(ProtokolKasy, NieprawidloweDaneOdmawiajaCalegoParagonu) {
    std::vector<LiniaParagonu> sto;
    // Positions run from 1, so the line over the limit reports itself as 101.
    for (int i = 1; i <= 101; ++i) sto.push_back(L("Towar", "1", "szt", "1", "23", i));
    struct Przypadek {
        const char* opis;
        std::vector<LiniaParagonu> linie;
        const char* poz;
    } przypadki[] = {
        {"unknown rate", {L("Chleb", "1", "szt", "1", "23"), L("Woda", "1", "szt", "1", "7", 2)}, "Poz. 2."},
        {"a 101st line", sto, "Poz. 101."},
        {"quantity not a number", {L("Chleb", "dwa", "szt", "1", "23")}, "Poz. 1."},
        {"negative price", {L("Chleb", "1", "szt", "-1", "23")}, "Poz. 1."},
    };
    for (const Przypadek& p : przypadki) {
        // The good bread in the first case must not rescue the receipt: one bad line refuses all
        // of them.
        const BudowaParagonu b = ZbudujParagon(p.linie, ZwykleStawkiVat());
        EXPECT_FALSE(b.paragon) << p.opis;
        EXPECT_TRUE(b.odmowa.startsWith(KomunikatNieprawidlowychDanych())) << p.opis;
        EXPECT_TRUE(b.odmowa.contains(QString::fromLatin1(p.poz))) << p.opis << " " << b.odmowa.toStdString();
    }
    // Without the last line exactly 100 remain, which is still accepted.
    sto.pop_back();
    EXPECT_TRUE(ZbudujParagon(sto, ZwykleStawkiVat()).paragon);
}
