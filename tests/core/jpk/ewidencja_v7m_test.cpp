/*
 * Checks how the entries of a month's book become the sales and purchase registers of the V7M
 * file. Wpis builds an entry from numbered text fields, Ewidencja turns entries into registers for
 * May 2021, and the table tests compare amounts, markers, dates and totals. Two further tests set
 * one path against another: the register sums against the shares that PodzielWpisVAT7 gives for
 * each entry, and CzytajEwidencjeV7M, which reads a month's bytes in runs, against a plain walk
 * that feeds BudowaEwidencjiV7M one entry after another.
 */
#include "core/common/bledy.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/znaczniki_jpk.h"
#include "core/jpk/ewidencja_v7m.h"
#include "core/taxes/pobranie_vat7.h"
#include "support/ksiega_testowa.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The markers of an entry with a document type, goods group and procedure.
std::string Znaczniki(const char* typ, const char* gtu = "00", const char* procedura = "nie dotyczy",
                      const char* kraj = "PL") {
    ZnacznikiJPK z;
    z.KodKrajuNip = QString::fromLatin1(kraj);
    z.KodKrajuSiedziby = QStringLiteral("PL");
    z.TypDokumentu = QString::fromLatin1(typ);
    z.KodGrupyTowarowej = QString::fromLatin1(gtu);
    z.Procedura = QString::fromLatin1(procedura);
    QString t = z.Spakuj();
    // Characters 10 and 11 of the packed text hold the country of the NIP. leftJustified keeps the
    // replacement at two characters, so the fields behind it don't move.
    t.replace(10, 2, QString::fromLatin1(kraj).leftJustified(2));  // a blank code stays blank
    return t.toStdString();
}

// An entry of May 2021 with the document "FV/1", the party "Kowalski", and the fields given.
WpisKsiegi Wpis(std::initializer_list<std::pair<int, const char*>> pola, const std::string& znaczniki = Znaczniki("FSV")) {
    // Field 2 is the book's day, 3 the document number, 4 the party, 14 the document date and 17
    // the NIP.
    WpisKsiegi w = WpisTestowy(1, {{2, "07"}, {3, "FV/1"}, {4, "Kowalski"}, {14, "05-05-2021"}, {17, "725-100-20-30"}});
    // The given fields are set after the defaults and replace them, so a case changes the day or
    // the NIP by naming field 2 or 17.
    for (const auto& [n, t] : pola) w.pole(n) = Item::Tekst(QString::fromUtf8(t));
    w.ZnacznikiJPK = Item::Tekst(QString::fromStdString(znaczniki));
    return w;
}

EwidencjaV7M Ewidencja(const std::vector<WpisKsiegi>& wpisy) {
    // Year and month serve entries whose own document date can't be used.
    return ZbudujEwidencjeV7M(wpisy, UlamkiVAT7{}, QStringLiteral("2021"), QStringLiteral("05"));
}

}  // namespace

TEST(EwidencjaV7M, KwotySprzedazy) {
    // Amounts are whole grosze, so 10000 is 100,00. K_10 takes the exempt net and K_13 the net at
    // 0 %; the pairs K_15 and K_16, K_17 and K_18, K_19 and K_20 are net and VAT at 5 %, at 8 %
    // and at 22 and 23 % together.
    struct Kwoty {
        std::int64_t K_10, K_13, K_15, K_16, K_17, K_18, K_19, K_20, K_21;
    };
    // The nets stand in two splits with the same order of rates (0, 5, 8, 22, 23 % and exempt):
    // fields 18 to 23 go with the revenue in field 7, fields 24 to 29 with that in field 8. A
    // split whose revenue field is empty adds nothing. Field 6 names kinds of entry with rules of
    // their own: an intra-EU supply adds fields 18 and 24 into K_21 and ignores field 22, and a
    // TAX FREE correction counts though field 7 is empty.
    const struct {
        const char* opis;
        WpisKsiegi wpis;
        Kwoty k;
    } przypadki[] = {
        {"5 % net of field 7", Wpis({{7, "100,00"}, {19, "100,00"}}), {0, 0, 10000, 500, 0, 0, 0, 0, 0}},
        {"8 % and 0 %", Wpis({{7, "300"}, {20, "200"}, {18, "100"}}), {0, 10000, 0, 0, 20000, 1600, 0, 0, 0}},
        {"22 % and 23 % nets both in K_19 and K_20", Wpis({{7, "300"}, {21, "100"}, {22, "200"}}),
         {0, 0, 0, 0, 0, 0, 30000, 6800, 0}},
        {"exempt only", Wpis({{7, "100"}, {23, "100"}}), {10000, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative line correction as the book holds it", Wpis({{6, "KorektaPrzycho"}, {7, "-50"}, {22, "-50"}}),
         {0, 0, 0, 0, 0, 0, -5000, -1150, 0}},
        {"other revenue: the second split at every rate",
         Wpis({{8, "400"}, {24, "50"}, {25, "100"}, {26, "100"}, {27, "100"}, {29, "50"}}),
         {5000, 5000, 10000, 500, 10000, 800, 10000, 2200, 0}},
        {"both revenues, both splits", Wpis({{7, "100"}, {8, "100"}, {22, "100"}, {28, "100"}}),
         {0, 0, 0, 0, 0, 0, 20000, 4600, 0}},
        {"a split without its revenue does not count", Wpis({{7, "100"}, {22, "100"}, {28, "100"}}),
         {0, 0, 0, 0, 0, 0, 10000, 2300, 0}},
        {"intra-EU supply: fields 18 and 24 as K_21 only",
         Wpis({{6, "SprzedFaktWDT"}, {7, "500"}, {18, "300"}, {24, "200"}, {22, "10"}}), {0, 0, 0, 0, 0, 0, 0, 0, 50000}},
        {"TAX FREE correction: field 22 stands for field 7", Wpis({{6, "KorTAXFREE"}, {22, "-100"}}),
         {0, 0, 0, 0, 0, 0, -10000, -2300, 0}},
        {"decimal point read as the comma", Wpis({{7, "100.6"}, {19, "100.6"}}), {0, 0, 10060, 503, 0, 0, 0, 0, 0}},
    };
    // Two cases by hand: 100 at 22 % and 200 at 23 % give 22,00 + 46,00, so K_20 is 6800; 100.6
    // reads as 10060 grosze, and 5 % of it is 503.
    for (const auto& p : przypadki) {
        const EwidencjaV7M e = Ewidencja({p.wpis});
        // ASSERT stops the test here, because sprzedaz[0] of an empty vector must not be read.
        ASSERT_EQ(e.sprzedaz.size(), 1u) << p.opis;
        EXPECT_TRUE(e.zakupy.empty()) << p.opis;
        const WierszSprzedazyV7M& r = e.sprzedaz[0];
        EXPECT_EQ(r.K_10, p.k.K_10) << p.opis;
        EXPECT_EQ(r.K_13, p.k.K_13) << p.opis;
        EXPECT_EQ(r.K_15, p.k.K_15) << p.opis;
        EXPECT_EQ(r.K_16, p.k.K_16) << p.opis;
        EXPECT_EQ(r.K_17, p.k.K_17) << p.opis;
        EXPECT_EQ(r.K_18, p.k.K_18) << p.opis;
        EXPECT_EQ(r.K_19, p.k.K_19) << p.opis;
        EXPECT_EQ(r.K_20, p.k.K_20) << p.opis;
        EXPECT_EQ(r.K_21, p.k.K_21) << p.opis;
        // With a single entry the tax due is the sum of its three VAT amounts; the exempt, 0 % and
        // intra-EU nets add nothing to it.
        EXPECT_EQ(e.PodatekNalezny, p.k.K_16 + p.k.K_18 + p.k.K_20) << p.opis;
    }
}

TEST(EwidencjaV7M, OznaczeniaWierszaSprzedazy) {
    // Stored codes and codes of the file differ. MRT_UZ and MRUZ both become MR_UZ, TTWNT becomes
    // TT_WNT, and the type FSV gives an empty text. KorektaPodstaw stands in the procedure's place
    // but sets a flag and leaves Procedura empty. Unknown values aren't passed on: the procedure
    // XYZ becomes an empty text and the group 14 becomes 0, the value for no group.
    const struct {
        const char* opis;
        std::string znaczniki;
        const char *typ, *procedura;
        int gtu;
        bool korekta;
        const char* kraj;
    } przypadki[] = {
        {"an invoice", Znaczniki("FSV"), "", "", 0, false, "PL"},
        {"a receipt", Znaczniki("RO"), "RO", "", 0, false, "PL"},
        {"internal", Znaczniki("WEW"), "WEW", "", 0, false, "PL"},
        {"GTU_09 and MRT_UZ", Znaczniki("FSV", "09", "MRT_UZ"), "", "MR_UZ", 9, false, "PL"},
        {"MRUZ", Znaczniki("FSV", "00", "MRUZ"), "", "MR_UZ", 0, false, "PL"},
        {"TTWNT", Znaczniki("FSV", "13", "TTWNT"), "", "TT_WNT", 13, false, "PL"},
        {"MPP with its blanks", Znaczniki("FSV", "07", "MPP           "), "", "MPP", 7, false, "PL"},
        {"the base correction", Znaczniki("FSV", "00", "KorektaPodstaw"), "", "", 0, true, "PL"},
        {"an unknown procedure and GTU", Znaczniki("FSV", "14", "XYZ"), "", "", 0, false, "PL"},
        {"a foreign NIP", Znaczniki("FSV", "00", "nie dotyczy", "DE"), "", "", 0, false, "DE"},
        {"no country", Znaczniki("FSV", "00", "nie dotyczy", "  "), "", "", 0, false, ""},
    };
    for (const auto& p : przypadki) {
        // The same amounts in each case, so that a difference between rows can come from the
        // markers alone.
        const EwidencjaV7M e = Ewidencja({Wpis({{7, "100"}, {22, "100"}}, p.znaczniki)});
        ASSERT_EQ(e.sprzedaz.size(), 1u) << p.opis;
        const WierszSprzedazyV7M& r = e.sprzedaz[0];
        EXPECT_EQ(r.TypDokumentu, QString::fromLatin1(p.typ)) << p.opis;
        EXPECT_EQ(r.Procedura, QString::fromLatin1(p.procedura)) << p.opis;
        EXPECT_EQ(r.GTU, p.gtu) << p.opis;
        EXPECT_EQ(r.KorektaPodstawyOpodt, p.korekta) << p.opis;
        EXPECT_EQ(r.KodKrajuNadaniaTIN, QString::fromLatin1(p.kraj)) << p.opis;
        // The hyphens go whatever the country is, and a blank country leaves the number in place.
        EXPECT_EQ(r.NrKontrahenta, QStringLiteral("7251002030")) << p.opis;
    }
}

TEST(EwidencjaV7M, DatyINumerKontrahenta) {
    // A real date in field 14 is the issue date; an empty text, 0 or 31-02-2021 falls back to the
    // book's day in May 2021. The sale date puts the book's day into the month of the issue date
    // and stops at that month's last day: day 31 with 10-04-2021 gives 30-04-2021, and with
    // 10-02-2024 it gives 29-02-2024. Blanks and hyphens are taken out of the NIP, and an empty,
    // blank or 0 one becomes brak.
    const struct {
        const char *opis, *dzien, *data, *nip;
        QDate wystawienia, sprzedazy;
        const char* nr;
    } przypadki[] = {
        {"document date and the book's day", "07", "28-04-2021", "PL 725-100-20-30", QDate(2021, 4, 28),
         QDate(2021, 4, 7), "PL7251002030"},
        {"no document date: the book's day of the month", "07", "", "", QDate(2021, 5, 7), QDate(2021, 5, 7), "brak"},
        {"\"0\" as date and NIP", "07", "0", "0", QDate(2021, 5, 7), QDate(2021, 5, 7), "brak"},
        {"no real date", "12", "31-02-2021", " ", QDate(2021, 5, 12), QDate(2021, 5, 12), "brak"},
        {"a day the document's month lacks", "31", "10-04-2021", "123", QDate(2021, 4, 10), QDate(2021, 4, 30), "123"},
        {"the 31st in a February of a leap year", "31", "10-02-2024", "123", QDate(2024, 2, 10), QDate(2024, 2, 29), "123"},
        {"the 30th in a February of another year", "30", "03-02-2023", "123", QDate(2023, 2, 3), QDate(2023, 2, 28), "123"},
    };
    for (const auto& p : przypadki) {
        // Day, date and NIP go in twice, as a sale through field 7 and as a purchase through field
        // 9, because both registers follow one rule. DataZakupu matches the issue date and
        // DataWplywu the date made from the book's day.
        WpisKsiegi w = Wpis({{2, p.dzien}, {14, p.data}, {17, p.nip}, {7, "100"}, {22, "100"}});
        WpisKsiegi z = Wpis({{2, p.dzien}, {14, p.data}, {17, p.nip}, {9, "100"}, {22, "100"}});
        const EwidencjaV7M e = Ewidencja({w, z});
        ASSERT_EQ(e.sprzedaz.size(), 1u) << p.opis;
        ASSERT_EQ(e.zakupy.size(), 1u) << p.opis;
        EXPECT_EQ(e.sprzedaz[0].DataWystawienia, p.wystawienia) << p.opis;
        EXPECT_EQ(e.sprzedaz[0].DataSprzedazy, p.sprzedazy) << p.opis;
        EXPECT_EQ(e.sprzedaz[0].NrKontrahenta, QString::fromLatin1(p.nr)) << p.opis;
        EXPECT_EQ(e.zakupy[0].DataZakupu, p.wystawienia) << p.opis;
        EXPECT_EQ(e.zakupy[0].DataWplywu, p.sprzedazy) << p.opis;
        EXPECT_EQ(e.zakupy[0].NrDostawcy, QString::fromLatin1(p.nr)) << p.opis;
    }
}

TEST(EwidencjaV7M, KwotyZakupu) {
    // K_40 and K_41 are net and VAT of a fixed asset, which comes from field 11; K_42 and K_43 are
    // those of the other purchases.
    struct Kwoty {
        std::int64_t K_40, K_41, K_42, K_43;
    };
    // Goods in field 9 take their nets from the first split, the costs in fields 10, 11 and 13
    // from the second. Field 33 is the share of the VAT that may be deducted, in per cent, and
    // leaves the net whole. The order of rounding matters: 23 % of 100,04 is 23,0092, rounded to
    // 2301 grosze, and half of that, 1150,5, goes up to 1151. Halving before rounding would give
    // 1150.
    const struct {
        const char* opis;
        WpisKsiegi wpis;
        Kwoty k;
        const char* dokument;
        bool imp;
    } przypadki[] = {
        {"goods at 23 %", Wpis({{9, "1000"}, {22, "1000"}}, Znaczniki("FZV")), {0, 0, 100000, 23000}, "", false},
        {"a farmer's invoice \"VRR\"", Wpis({{9, "1000"}, {20, "1000"}}, Znaczniki("VRR")), {0, 0, 100000, 8000},
         "VAT_RR", false},
        {"\"VAT RR\"", Wpis({{9, "100"}, {20, "100"}}, Znaczniki("VAT RR")), {0, 0, 10000, 800}, "VAT_RR", false},
        {"internal", Wpis({{9, "100"}, {18, "100"}}, Znaczniki("WEW")), {0, 0, 10000, 0}, "WEW", false},
        {"import", Wpis({{9, "100"}, {22, "100"}}, Znaczniki("IMP")), {0, 0, 10000, 2300}, "", true},
        {"goods of a car at 50 %: 115", Wpis({{9, "1000"}, {22, "1000"}, {33, "50"}}, Znaczniki("MK")),
         {0, 0, 100000, 11500}, "MK", false},
        {"car cost at 50 %: the stored net, half the VAT", Wpis({{13, "1000"}, {28, "1000"}, {33, "50"}}, Znaczniki("FZV")),
         {0, 0, 100000, 11500}, "", false},
        {"a halved odd grosz rounds up", Wpis({{13, "100,04"}, {28, "100,04"}, {33, "50"}}, Znaczniki("FZV")),
         {0, 0, 10004, 1151}, "", false},
        {"a fixed asset", Wpis({{11, "5000,00"}, {28, "5000,00"}}, Znaczniki("FZV")), {500000, 115000, 0, 0}, "", false},
        {"side costs, other expenses, 5 % and 22 %",
         Wpis({{10, "100"}, {13, "200"}, {25, "100"}, {27, "200"}}, Znaczniki("FZV")), {0, 0, 30000, 500 + 4400}, "",
         false},
        {"a purchase VAT correction: net of field 22", Wpis({{6, "KorZakupVAT"}, {22, "-100"}}, Znaczniki("FZV")),
         {0, 0, -10000, -2300}, "", false},
    };
    for (const auto& p : przypadki) {
        const EwidencjaV7M e = Ewidencja({p.wpis});
        // The KorZakupVAT entry fills no purchase field at all, so field 6 alone has to bring it
        // into this register.
        ASSERT_EQ(e.zakupy.size(), 1u) << p.opis;
        EXPECT_TRUE(e.sprzedaz.empty()) << p.opis;
        const WierszZakupuV7M& r = e.zakupy[0];
        EXPECT_EQ(r.K_40, p.k.K_40) << p.opis;
        EXPECT_EQ(r.K_41, p.k.K_41) << p.opis;
        EXPECT_EQ(r.K_42, p.k.K_42) << p.opis;
        EXPECT_EQ(r.K_43, p.k.K_43) << p.opis;
        // VRR and VAT RR both give VAT_RR, WEW and MK keep their names and FZV gives an empty
        // text. An import has an empty type too and is told apart by the IMP flag alone.
        EXPECT_EQ(r.DokumentZakupu, QString::fromLatin1(p.dokument)) << p.opis;
        EXPECT_EQ(r.IMP, p.imp) << p.opis;
        EXPECT_EQ(e.PodatekNaliczony, p.k.K_41 + p.k.K_43) << p.opis;
    }
}

TEST(EwidencjaV7M, WierszePominieteISumyKontrolne) {
    // Ten entries leave two sales rows and three purchase rows. Storno works differently on the
    // two sides: a sale marked so drops out, while a purchase stays and its minus cancels the 230
    // of the purchase before it.
    const std::vector<WpisKsiegi> wpisy = {
        Wpis({{7, "100"}, {22, "100"}}),                                      // 23 due
        Wpis({{7, "100"}, {22, "100"}}, Znaczniki("FP")),                    // FP: 23 outside the control
        Wpis({{3, "Storno FV/1"}, {7, "-100"}, {22, "-100"}}),               // storno: no row
        Wpis({{7, "100"}}),                                                  // no net: no row
        Wpis({{9, "500"}}),                                                  // no net: no row
        Wpis({{6, "KorTAXFREE"}, {9, "50"}, {19, "0"}}),                     // no net: no row
        Wpis({{9, "1000"}, {22, "1000"}}, Znaczniki("FZV")),                 // 230 to deduct
        Wpis({{3, "Storno FZ/1"}, {9, "-1000"}, {22, "-1000"}}, Znaczniki("FZV")),  // a storno purchase counts
        Wpis({{11, "100"}, {28, "100"}}, Znaczniki("FZV")),                  // 23 on a fixed asset
        Wpis({{12, "3000"}}),                                                // wages: no net, no row
    };
    const EwidencjaV7M e = Ewidencja(wpisy);
    ASSERT_EQ(e.sprzedaz.size(), 2u);
    EXPECT_TRUE(e.sprzedaz[1].FP());
    // The FP sale keeps its row and its net, hence 20000 in NettoSprzedazy for two sales of 100.
    // Its tax goes to VatFP instead of PodatekNalezny, so each of the two holds 2300 and not one
    // of them 4600.
    EXPECT_EQ(e.PodatekNalezny, 2300);
    EXPECT_EQ(e.VatFP, 2300);
    EXPECT_EQ(e.NettoSprzedazy, 20000);
    ASSERT_EQ(e.zakupy.size(), 3u);
    EXPECT_EQ(e.PodatekNaliczony, 23000 - 23000 + 2300);
}

TEST(EwidencjaV7M, KwotaNieLiczbaNazwana) {
    try {
        Ewidencja({Wpis({{7, "100"}, {22, "12a"}})});
        // FAIL returns from the test, so an entry accepted without an exception can't pass. The
        // description has to name the field and quote its text, the two details that lead to the
        // wrong entry.
        FAIL() << "no error";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), 13);
        EXPECT_TRUE(b.opis().contains(QStringLiteral("pole 22"))) << b.opis().toStdString();
        EXPECT_TRUE(b.opis().contains(QStringLiteral("12a"))) << b.opis().toStdString();
    }
}

// The tax office checks the declaration's boxes against the sums of the register elements in the same file:
// on a book without storno and FP entries the collection's boxes and the registers' sums must agree, entry by
// entry rule and grosz by grosz.
TEST(EwidencjaV7M, SumyRejestrowRownePolomDeklaracji) {
    // Odd amounts such as 111,11 at 22 % and 222,22 at 23 % leave fractions of a grosz in the VAT
    // (24,4442 and 51,1106), so that a difference in rounding between the two paths can show.
    const std::vector<WpisKsiegi> wpisy = {
        Wpis({{7, "100,60"}, {19, "100,60"}}),
        Wpis({{7, "300"}, {20, "200"}, {18, "100"}}),
        Wpis({{7, "333,33"}, {21, "111,11"}, {22, "222,22"}}),
        Wpis({{7, "100"}, {23, "100"}}),
        Wpis({{6, "KorektaPrzycho"}, {7, "-50,01"}, {22, "-50,01"}}),
        Wpis({{8, "400"}, {24, "50"}, {25, "100"}, {26, "100"}, {27, "100"}, {29, "50"}}),
        Wpis({{7, "100"}, {8, "100"}, {22, "100"}, {28, "100"}}),
        Wpis({{6, "SprzedFaktWDT"}, {7, "500"}, {18, "300"}, {24, "200"}}),
        Wpis({{9, "1000"}, {22, "1000"}}, Znaczniki("FZV")),
        Wpis({{9, "1000"}, {22, "1000"}, {33, "50"}}, Znaczniki("MK")),
        Wpis({{13, "100,04"}, {28, "100,04"}, {33, "50"}}, Znaczniki("FZV")),
        Wpis({{11, "5000,00"}, {28, "5000,00"}}, Znaczniki("FZV")),
        Wpis({{10, "100"}, {13, "200"}, {25, "100"}, {27, "200"}}, Znaczniki("FZV")),
    };
    std::int64_t P10 = 0, P13 = 0, P15 = 0, P17 = 0, P19 = 0, P20 = 0, P21 = 0, P40 = 0, P42 = 0;
    for (const WpisKsiegi& w : wpisy) {
        // The default UlamkiVAT7 is also what Ewidencja passes on; with other fractions here the
        // two sides would not be comparable.
        const UdzialWpisuVAT7 u = PodzielWpisVAT7(w, UlamkiVAT7{});
        P10 += u.P10, P13 += u.P13, P15 += u.P15, P17 += u.P17, P19 += u.P19, P20 += u.P20, P21 += u.P21;
        P40 += u.P40, P42 += u.P42;
    }
    const EwidencjaV7M e = Ewidencja(wpisy);
    std::int64_t K10 = 0, K13 = 0, K15 = 0, K17 = 0, K19 = 0, K20 = 0, K21 = 0, K40 = 0, K42 = 0;
    // Sums are compared and not rows, because one entry can add to several boxes.
    for (const WierszSprzedazyV7M& r : e.sprzedaz)
        K10 += r.K_10, K13 += r.K_13, K15 += r.K_15, K17 += r.K_17, K19 += r.K_19, K20 += r.K_20, K21 += r.K_21;
    for (const WierszZakupuV7M& r : e.zakupy) K40 += r.K_40, K42 += r.K_42;
    EXPECT_EQ(K10, P10);
    EXPECT_EQ(K13, P13);
    EXPECT_EQ(K15, P15);
    EXPECT_EQ(K17, P17);
    EXPECT_EQ(K19, P19);
    EXPECT_EQ(K20, P20);
    EXPECT_EQ(K21, P21);
    EXPECT_EQ(K40, P40);
    EXPECT_EQ(K42, P42);
    EXPECT_NE(K19, 0);  // the fixture reaches every box it compares
    EXPECT_NE(K42, 0);
}

namespace {
// A long month of the long layout: sales at every rate, purchases, costs and storno entries, a party per entry.
std::vector<WpisKsiegi> DlugiMiesiac(int wpisow) {
    std::vector<WpisKsiegi> w;
    w.reserve(static_cast<std::size_t>(wpisow));
    const char* typy[] = {"FSV", "FZV", "FZV", "RO", "VRR"};
    for (int i = 0; i < wpisow; ++i) {
        // The whole part runs from 1 to 900 and the grosze from 10 to 99, so they have two digits
        // in each entry: i = 4000 gives 401,50.
        const std::string kwota = std::to_string(i % 900 + 1) + "," + std::to_string(10 + i % 90);
        // The quotation marks and Polish letters exercise the quoting and encoding of the book's
        // bytes. The running number makes each party different, so rows in a wrong order are
        // noticed.
        const std::string nazwa = "Hurtownia \"Łąka\" " + std::to_string(i);
        // Days 10 to 28 exist in each month, so no date has to be cut to the month's end.
        const std::string dzien = std::to_string(10 + i % 19);
        const int r = i % 5;
        WpisKsiegi e = Wpis({{4, nazwa.c_str()}, {2, dzien.c_str()}}, Znaczniki(typy[r], i % 7 == 0 ? "05" : "00"));
        // The amount goes into field 7 and into field 22, 21 or 20, so sales change between 23, 22
        // and 8 %. The chained assignment works from right to left and gives both fields the same
        // text.
        if (r == 0 || r == 3) e.pole(7) = e.pole(22 - i % 3) = Item::Tekst(QString::fromStdString(kwota));
        else if (r == 1) e.pole(9) = e.pole(28) = Item::Tekst(QString::fromStdString(kwota));
        else e.pole(13) = e.pole(27) = Item::Tekst(QString::fromStdString(kwota));
        // Counted from i = 0, this marks 73 of 7000 entries, spread over the whole month.
        if (i % 97 == 0) e.NrDokumentu = Item::Tekst(QStringLiteral("Storno FV/%1").arg(i));
        // Numbers start at 1 without gaps, so entry n is element n - 1 of the vector. The cases
        // that damage a chosen entry rely on it.
        e.NrPozycji = Item::Liczba(i + 1);
        w.push_back(std::move(e));
    }
    return w;
}

OdczytEwidencjiV7M CzytajMiesiac(const QByteArray& bajty) {
    // Layout, fractions, year and month have to equal those of the plain walk in the test below,
    // or the two results could differ for that reason alone.
    return CzytajEwidencjeV7M(bajty, kPolaKsiegiDlugiej, UlamkiVAT7{}, QStringLiteral("2021"), QStringLiteral("05"));
}
}  // namespace

// A long month read in runs of its bytes gives the registers, the entry where reading stopped and the first field
// error of reading it from its start one entry after another.
TEST(EwidencjaV7M, MiesiacWBiegachJakCaly) {
    const std::vector<WpisKsiegi> wzor = DlugiMiesiac(7000);
    const QByteArray cala = BajtyKsiegi(wzor, kPolaKsiegiDlugiej);
    // The bytes of the month with the entries `nr` (from 1) replaced by the record `rekord`.
    const auto zmieniona = [&](std::initializer_list<std::pair<int, QByteArray>> zmiany) {
        const auto wpisy = [&](int od, int do_) {
            return BajtyKsiegi(std::vector<WpisKsiegi>(wzor.begin() + od, wzor.begin() + do_), kPolaKsiegiDlugiej);
        };
        QByteArray b;
        int od = 0;
        // The changes have to come in rising order of numbers. Each step copies the untouched
        // entries up to the changed one, adds the record and moves od behind it: for 4001 and 5501
        // the copied indexes are 0 to 3999, 4001 to 5499 and 5501 to the end.
        for (const auto& [nr, rekord] : zmiany) {
            b += wpisy(od, nr - 1) + rekord;
            od = nr;
        }
        return b + wpisy(od, static_cast<int>(wzor.size()));
    };
    // Entry 4001 (i = 4000) is a sale with 401,50 in fields 7 and 21. QByteArray::replace changes
    // each match and not just the first one.
    QByteArray zlaKwota = BajtyKsiegi({wzor[4000]}, kPolaKsiegiDlugiej);
    zlaKwota.replace(",\"" + wzor[4000].pole(7).wartoscBajty().toByteArray() + "\",", ",\"12x\",");
    QByteArray zlaKwota2 = BajtyKsiegi({wzor[5500]}, kPolaKsiegiDlugiej);
    zlaKwota2.replace(",\"" + wzor[5500].pole(9).wartoscBajty().toByteArray() + "\",", ",\"abc\",");
    QByteArray innyNumer = BajtyKsiegi({wzor[6100]}, kPolaKsiegiDlugiej);
    // Quotes turn the number into a text, and reading stops there. As entry 4001 is wrong too and
    // comes earlier, the result has to report both the field error and the stop.
    innyNumer.replace(0, innyNumer.indexOf(','), "\"6101\"");
    QByteArray krotki = BajtyKsiegi({wzor[3000]}, kPolaKsiegiDlugiej);
    // Without its line end the record runs on into the following one.
    krotki.replace("\r\n", ",");
    struct Przypadek {
        std::string opis;
        QByteArray bajty;
    };
    std::vector<Przypadek> przypadki = {
        {"a whole month", cala},
        {"two fields that are no numbers", zmieniona({{4001, zlaKwota}, {5501, zlaKwota2}})},
        {"an entry whose number is a text, after a field error", zmieniona({{4001, zlaKwota}, {6101, innyNumer}})},
        {"an entry that ends inside its line", zmieniona({{3001, krotki}})},
        {"the last entry cut", cala.left(cala.size() - 40)},
        {"an end mark and empty lines after the last entry", cala + "\r\n\r\n\x1a"},
    };
    // The month is read in runs that start after an LF: the places where the runs of the whole month start, and
    // the month with odd forms there.
    const std::vector<qsizetype> starty = StartyBiegow(cala, 0, kBajtowBieguKsiegi);
    // Four starts mean three cuts inside the month, and starty[2] is read below.
    ASSERT_GE(starty.size(), 4u);
    {
        QByteArray cr = cala;
        // No LF is left, so a run has no place to start after the first byte, and the result still
        // has to be the same.
        cr.replace("\r\n", "\r");
        przypadki.push_back({"every line end a CR alone", cr});
        QByteArray lf = cala;
        lf.replace("\r\n", "\n");
        przypadki.push_back({"every line end an LF alone", lf});
        QByteArray polowa = cala.left(starty[2]);
        // Up to starty[2] there is no LF to start a run after; behind it the lines end as usual.
        polowa.replace("\r\n", "\r");
        przypadki.push_back({"CR alone up to the second cut", polowa + cala.mid(starty[2])});
    }
    // Entries over two lines: the first comma after each place a cut is looked for turned into a line end, so that
    // the runs start inside entries; and a blank line at each cut.
    {
        QByteArray dwieLinie = cala, puste = cala;
        const qsizetype biegow = cala.size() / kBajtowBieguKsiegi;
        for (qsizetype r = biegow - 1; r >= 1; --r) {
            // Even shares of the whole size, the places around which cuts are looked for.
            const qsizetype szukany = cala.size() * r / biegow;
            const qsizetype przecinek = cala.indexOf(',', szukany);
            // A comma behind the next LF belongs to the following line and is left alone. One byte
            // takes the place of one byte, so the offsets still to come stay right.
            if (przecinek >= 0 && przecinek < cala.indexOf('\n', szukany)) dwieLinie[przecinek] = '\n';
        }
        // Shows that the broken lines really moved a cut; with the same starts this case would say
        // little more than the whole month.
        EXPECT_NE(StartyBiegow(dwieLinie, 0, kBajtowBieguKsiegi), starty);
        przypadki.push_back({"entries over two lines at the cuts", dwieLinie});
        // From the last cut to the first, because an insert shifts the bytes behind it and would
        // spoil the offsets not yet used.
        for (std::size_t r = starty.size() - 1; r >= 1; --r) puste.insert(starty[r], "\r\n");
        przypadki.push_back({"a blank line at each cut", puste});
    }
    // A stop (a quoted number) or a field that is no number at the last entry before a cut or the first after it.
    for (std::size_t r = 1; r < starty.size(); ++r) {
        // Counting the LFs before the cut gives the entries that end there: with 1750 of them the
        // run starts at entry 1751, and 1750 is the last one of the run before.
        const int poCieciu = static_cast<int>(cala.left(starty[r]).count('\n')) + 1;  // one entry a line
        for (const int wpis : {poCieciu - 1, poCieciu}) {
            // Splitting at LF leaves each CR at the end of its line, so the join restores the
            // other entries byte for byte.
            QList<QByteArray> linie = cala.split('\n');
            QByteArray& linia = linie[wpis - 1];
            const qsizetype przecinek = linia.indexOf(',');
            linia = '"' + linia.left(przecinek) + '"' + linia.mid(przecinek);
            przypadki.push_back({"a stop at entry " + std::to_string(wpis), linie.join('\n')});
            // A fresh copy for each case, since the clean month is needed again for the next one.
            std::vector<WpisKsiegi> zle = wzor;
            zle[static_cast<std::size_t>(wpis - 1)].pole(9) = Item::Tekst(QStringLiteral("abc"));
            przypadki.push_back({"a field that is no number at entry " + std::to_string(wpis),
                                 BajtyKsiegi(zle, kPolaKsiegiDlugiej)});
        }
    }
    for (const auto& p : przypadki) {
        // As the month read from its start, one entry after another.
        EwidencjaV7M wzorcowa;
        std::optional<Blad> bladWzorca;
        BudowaEwidencjiV7M budowa(UlamkiVAT7{}, QStringLiteral("2021"), QStringLiteral("05"));
        const int przerwanie = PrzejdzKsiegeMiesieczna(p.bajty, kPolaKsiegiDlugiej, [&](WpisKsiegi& w) {
            // After the first error nothing more is added, but the walk goes on, so that the place
            // where reading stops is found as well. For the same reason the exception is caught in
            // here: let out of the callback, it would end the walk.
            if (bladWzorca) return;
            try {
                budowa.dodaj(w);
            } catch (const Blad& b) {
                bladWzorca = b;
            }
        });
        // After an error this holds what was built before it, so rows that other runs read from
        // later entries must not appear in the result.
        wzorcowa = budowa.zabierz();

        const OdczytEwidencjiV7M o = CzytajMiesiac(p.bajty);
        EXPECT_EQ(o.przerwanie, przerwanie) << p.opis;
        // Both have an error or neither has; ASSERT keeps an empty bladWzorca from being
        // dereferenced below.
        ASSERT_EQ(o.blad.has_value(), bladWzorca.has_value()) << p.opis;
        if (o.blad) {
            EXPECT_EQ(o.blad->opis(), bladWzorca->opis()) << p.opis;
        }
        const EwidencjaV7M& e = o.ewidencja;
        // The loops below index both vectors with one i, which needs equal sizes.
        ASSERT_EQ(e.sprzedaz.size(), wzorcowa.sprzedaz.size()) << p.opis;
        ASSERT_EQ(e.zakupy.size(), wzorcowa.zakupy.size()) << p.opis;
        EXPECT_EQ(e.PodatekNalezny, wzorcowa.PodatekNalezny) << p.opis;
        EXPECT_EQ(e.PodatekNaliczony, wzorcowa.PodatekNaliczony) << p.opis;
        EXPECT_EQ(e.VatFP, wzorcowa.VatFP) << p.opis;
        EXPECT_EQ(e.NettoSprzedazy, wzorcowa.NettoSprzedazy) << p.opis;
        // Rows are compared place by place, so runs joined in the wrong order fail even when the
        // totals agree.
        for (std::size_t i = 0; i < e.sprzedaz.size(); ++i) {
            const WierszSprzedazyV7M &a = e.sprzedaz[i], &b = wzorcowa.sprzedaz[i];
            ASSERT_TRUE(a.NazwaKontrahenta.wartoscBajty() == b.NazwaKontrahenta.wartoscBajty() && a.K_19 == b.K_19 &&
                        a.K_20 == b.K_20 && a.K_17 == b.K_17 && a.K_15 == b.K_15 && a.DataSprzedazy == b.DataSprzedazy &&
                        a.TypDokumentu == b.TypDokumentu && a.GTU == b.GTU)
                << p.opis << ": sales row " << i;
            ASSERT_TRUE(a.DowodSprzedazy.wartoscBajty() == b.DowodSprzedazy.wartoscBajty() &&
                        a.NrKontrahenta == b.NrKontrahenta && a.KodKrajuNadaniaTIN == b.KodKrajuNadaniaTIN &&
                        a.DataWystawienia == b.DataWystawienia && a.Procedura == b.Procedura && a.K_10 == b.K_10 &&
                        a.K_13 == b.K_13 && a.K_16 == b.K_16 && a.K_18 == b.K_18 && a.K_21 == b.K_21)
                << p.opis << ": sales row " << i;
        }
        for (std::size_t i = 0; i < e.zakupy.size(); ++i) {
            const WierszZakupuV7M &a = e.zakupy[i], &b = wzorcowa.zakupy[i];
            ASSERT_TRUE(a.NazwaDostawcy.wartoscBajty() == b.NazwaDostawcy.wartoscBajty() && a.K_40 == b.K_40 &&
                        a.K_41 == b.K_41 && a.K_42 == b.K_42 && a.K_43 == b.K_43 && a.DataWplywu == b.DataWplywu &&
                        a.DokumentZakupu == b.DokumentZakupu)
                << p.opis << ": purchase row " << i;
            ASSERT_TRUE(a.DowodZakupu.wartoscBajty() == b.DowodZakupu.wartoscBajty() && a.NrDostawcy == b.NrDostawcy &&
                        a.DataZakupu == b.DataZakupu && a.IMP == b.IMP)
                << p.opis << ": purchase row " << i;
        }
    }
}
