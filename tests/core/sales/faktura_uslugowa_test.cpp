/*
 * Checks the service invoice from opening to editing its lines. Opening looks up the customer
 * named in the state and fills in type, number, term and the order's data; a typed PozycjaUslugi
 * then gets its gross price and value, and adding it turns it into a row of PozycjeNaEkranie.
 * Totals are refreshed when a row is added, removed or corrected. Customers and number tables must
 * be written before the form is opened, and dialog answers are queued before the click that asks
 * for them.
 */
#include "core/common/app_state.h"
#include "core/sales/faktura_uslugowa.h"
#include "support/klienci_testowi.h"
#include "support/program_testowy.h"

#include <gtest/gtest.h>

namespace {
namespace P = KolumnaPozycji;

// FIRMA on 15-03-2024 with the customers given; the order of customer `nazwisko` is handed over.
struct FirmaUslug : FirmaKlientow {
    // The name in the state is what opening searches for, so a test without NOWAK JAN among its
    // saved customers gets the "not found" path.
    explicit FirmaUslug(const std::vector<KlientTestowy>& klienci = {}) {
        if (!klienci.empty()) zapisz(klienci);
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.klient.NazwiskoKlienta = QStringLiteral("NOWAK");
        stan.klient.ImieKlienta = QStringLiteral("JAN");
    }
    OtwarcieFakturyUslugowej otworz() { return OtworzFaktureUslugowa(stan, {QStringLiteral("7"), QStringLiteral("100,00")}, dialogi); }
};

// Follows the order of typing: price and rate first, so that ZmienVatUslugi can derive the gross
// price, then the quantity, from which ZmienIloscUslugi derives the gross value. For 10 at 23 %
// and quantity 3 that is 12,30 and then 36,90.
PozycjaUslugi Wpisana(const QString& netto, const QString& vat, const QString& ilosc = QStringLiteral("1")) {
    PozycjaUslugi p;
    p.nazwa = QStringLiteral("montaż \"okien\"");
    p.cenaNetto = netto;
    p.vat = vat;
    ZmienVatUslugi(p);
    p.ilosc = ilosc;
    ZmienIloscUslugi(p);
    return p;
}

}  // namespace

TEST(OtworzFaktureUslugowa, KlientZamowieniaINumer) {
    struct Przypadek {
        const char* opis;
        QString vat;
        QString typ;
        std::optional<bool> opcja;
    };
    const Przypadek przypadki[] = {
        {"V", "V", "V", true}, {"E", "E", "E", true}, {"U", "U", "U", false},
        {"M", "M", "M", false}, {"R", "R", "R", std::nullopt}, {"S", "S", "V ", std::nullopt},
    };
    for (const auto& p : przypadki) {
        // NOWAK is saved second, and positions count from 1, hence the 2 expected below; 0 stands
        // for no customer found.
        FirmaUslug s({{"KOWAL", "ADAM", "1", "KOW"}, {"NOWAK", "JAN", "2", "NOW", p.vat}});
        const OtwarcieFakturyUslugowej o = s.otworz();
        ASSERT_TRUE(o.klient) << p.opis;
        EXPECT_EQ(o.pozycjaKlienta, 2) << p.opis;
        EXPECT_EQ(o.typ, p.typ) << p.opis;
        EXPECT_EQ(o.opcjaVat, p.opcja) << p.opis;
        EXPECT_EQ(o.nazwaUslugi, " Usługa wg. zamówienia nr 7") << p.opis;
        EXPECT_EQ(o.zaliczka, "100,00") << p.opis;
        EXPECT_EQ(o.numer, "1") << p.opis;  // a new table of the year, made now
        EXPECT_EQ(o.termin, "15-03-2024") << p.opis;
    }
    FirmaUslug s({{"KOWAL", "ADAM", "1", "KOW"}});
    const OtwarcieFakturyUslugowej o = s.otworz();
    EXPECT_FALSE(o.klient);  // no such customer: nothing filled, the currency not set
    EXPECT_TRUE(o.nazwaUslugi.isEmpty());
    EXPECT_TRUE(o.zaliczka.isEmpty());
    EXPECT_TRUE(o.waluta.isEmpty());
    EXPECT_EQ(o.pozycjaKlienta, 0);
}

// The preview is one past the last number: March with 7 gives 8. When the March row holds only
// zeros, its last field decides: "m" starts again at 1, while "c" goes on from February's 14 to
// 15.
TEST(OtworzFaktureUslugowa, PodgladNumeruZTabeli) {
    struct Przypadek {
        QString luty, marzec, numer;
    };
    for (const auto& p : {Przypadek{"2,1,14,", "3,1,7,", "8"}, Przypadek{"2,1,14,", "3,0,0,\"m\"", "1"},
                          Przypadek{"2,1,14,", "3,0,0,\"c\"", "15"}}) {
        FirmaUslug s;
        QString t;
        // The months other than February and March get a row of zeros, so they add no number of
        // their own.
        for (int m = 1; m <= 12; ++m) t += (m == 2 ? p.luty : m == 3 ? p.marzec : QString::number(m) + ",0,0,") + u'\n';
        s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumS24.dat"), t);
        EXPECT_EQ(s.otworz().numer, p.numer) << p.marzec.toStdString();
    }
}

// A decimal point in the price is turned into a comma, and the gross is rounded to two places:
// 12,5 x 1,23 = 15,375 gives 15,38. "zw" adds no VAT, and an empty price stays empty instead of
// becoming 0.
TEST(PozycjaUslugi, CenaBruttoWpisywanejPozycji) {
    struct Przypadek {
        QString netto, vat;
        QString nettoPo, brutto, ilosc;
    };
    const Przypadek przypadki[] = {
        {"10", "8,5", "10", "10,85", "1"},
        {"12.5", "23", "12,5", "15,38", "1"},
        {"100", "zw", "100", "100,00", "1"},
        {"", "23", "", "", "1"},
    };
    for (const auto& p : przypadki) {
        PozycjaUslugi u;
        u.cenaNetto = p.netto;
        u.vat = p.vat;
        ZmienVatUslugi(u);
        EXPECT_EQ(u.cenaNetto, p.nettoPo) << p.vat.toStdString();
        EXPECT_EQ(u.cenaBrutto, p.brutto) << p.vat.toStdString();
        EXPECT_EQ(u.ilosc, p.ilosc);
    }
    PozycjaUslugi u = Wpisana("10", "23", "3");
    EXPECT_EQ(u.wartoscBrutto, "36,90");
}

// Gross is built from the rounded net value of the line, not from the gross price: the quantity
// 2,005 counts as 2,01, 10,01 x 2,01 gives 20,12, and 20,12 x 1,23 = 24,7476 gives 24,75. The
// typed gross price 12,31 x 2,01 would give 24,74.
TEST(DodajPozycjeUslugi, SprawdzeniaIWartosciLinii) {
    struct Przypadek {
        const char* opis;
        std::function<void(PozycjaUslugi&)> zmiana;
        QString komunikat;  // empty: the line is added
        QString brutto = {};  // its gross value
    };
    const Przypadek przypadki[] = {
        {"no name", [](PozycjaUslugi& p) { p.nazwa.clear(); }, "Uzupełnij Nazwę wpisywanego towaru"},
        {"no quantity", [](PozycjaUslugi& p) { p.ilosc = "x"; }, "Uzupełnij Ilość wpisywanego towaru"},
        {"net price 0", [](PozycjaUslugi& p) { p.cenaNetto = "0"; }, "Wylicz lub uzupełnij cene netto sprzedaży wpisywanego towaru"},
        {"gross price 0", [](PozycjaUslugi& p) { p.cenaBrutto = "0"; }, "Popraw Cene brutto sprzedazy towaru"},
        {"no VAT", [](PozycjaUslugi& p) { p.vat.clear(); }, "Uzupełnij Vat wpisywanego towaru(może być 0,zw,np,5,8,23)"},
        {"23% is not a rate text", [](PozycjaUslugi& p) { p.vat = "23%"; }, " Wpisana stawka VAT jest poza zakresu obowiązujących stawek "},
        {"ZW in capitals", [](PozycjaUslugi& p) { p.vat = "ZW"; }, " Wpisana stawka VAT jest poza zakresu obowiązujących stawek "},
        {"a rate of the table", [](PozycjaUslugi&) {}, {}, "24,75"},
        {"\"-\" of slot O", [](PozycjaUslugi& p) { p.vat = "-"; }, {}, "20,12"},
    };
    for (const auto& p : przypadki) {
        FirmaUslug s;
        PozycjeNaEkranie f;
        f.txtDataSprzedazy = "15-03-2024";
        PozycjaUslugi u = Wpisana("10,01", "23", "2,005");
        // Runs after the price and value are worked out, and nothing recalculates them here. With
        // "-" the typed gross price still includes 23 %, yet the added line is worth 20,12, so the
        // rate is applied anew on adding.
        p.zmiana(u);
        const bool dodano = DodajPozycjeUslugi(s.stan, f, u, "12", "NOW", s.dialogi);
        EXPECT_EQ(dodano, p.komunikat.isEmpty()) << p.opis;
        if (!dodano) {
            // Exactly one message is expected, so the checks stop at the first failure.
            EXPECT_EQ(s.dialogi.komunikaty(), QStringList{p.komunikat}) << p.opis;
            EXPECT_TRUE(f.pozycje.empty()) << p.opis;
            continue;
        }
        ASSERT_EQ(f.pozycje.size(), 1u) << p.opis;
        const WierszPozycji& w = f.pozycje[0];
        EXPECT_EQ(w[P::NrKol], "1");
        // The name is put in capitals, and each double quote becomes two apostrophes.
        EXPECT_EQ(w[P::Nazwa], "MONTAŻ ''OKIEN''");
        EXPECT_EQ(w[P::Ilosc], "2,005");                             // as typed
        EXPECT_EQ(w[P::WartNetto], "20,12");                         // 10,01 x 2,01
        EXPECT_EQ(w[P::CNettoZak], "8,008");                         // 80 % of the net price, not rounded
        EXPECT_EQ(w[P::Marza], "0");
        EXPECT_EQ(w[P::NrFaktZakupu], "12");
        EXPECT_EQ(w[P::Dostawca], "NOW");
        EXPECT_EQ(w[P::GrTowaru], "Usługi");
        EXPECT_EQ(w[P::DataSprzed], "15-03-2024");
        // The totals follow the line at once.
        EXPECT_EQ(f.lbNetto, "20,12") << p.opis;
        EXPECT_EQ(w[P::WartBrutto], p.brutto) << p.opis;
        EXPECT_EQ(f.LbWartoscBrSprz, p.brutto) << p.opis;
    }
}

// Row numbers count from 1. The three lines carry VAT of 23,00, nothing and 0,80, so removing the
// second takes 50,00 off the net and leaves 23,80 of VAT. The last remaining line cannot be
// removed.
TEST(UsunPozycjeUslugi, PierwszaZTrzechIOstatniaOdmowiona) {
    FirmaUslug s;
    PozycjeNaEkranie f;
    EXPECT_FALSE(UsunPozycjeUslugi(f, 1, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Nie ma juz co usuwać"});
    for (const auto& [netto, vat] : {std::pair{"100", "23"}, std::pair{"50", "zw"}, std::pair{"10", "8"}}) {
        PozycjaUslugi u = Wpisana(netto, vat);
        ASSERT_TRUE(DodajPozycjeUslugi(s.stan, f, u, "12", "NOW", s.dialogi));
    }
    EXPECT_EQ(f.lbVAT, "23,80");
    ASSERT_TRUE(UsunPozycjeUslugi(f, 2, s.dialogi));  // the "zw" line leaves the VAT as it was
    EXPECT_EQ(f.lbNetto, "110,00");
    EXPECT_EQ(f.lbVAT, "23,80");
    EXPECT_EQ(f.LbWartoscBrSprz, "133,80");
    ASSERT_TRUE(UsunPozycjeUslugi(f, 1, s.dialogi));
    // Drops the earlier "nothing to remove" message, so the check below sees only the second
    // refusal.
    s.dialogi.wyczysc();
    EXPECT_FALSE(UsunPozycjeUslugi(f, 1, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Tyle razy mówiłem że jedynej poz się nie usuwa"));
    EXPECT_EQ(f.pozycje.size(), 1u);
}

TEST(KliknijPozycje, KorektaLiniiUslugi) {
    // The service lines take the goods invoice's corrections: the gross price 12,30 at 23 % and quantity 2.
    FirmaUslug s;
    PozycjeNaEkranie f;
    PozycjaUslugi u = Wpisana("5", "23", "2");
    ASSERT_TRUE(DodajPozycjeUslugi(s.stan, f, u, "12", "NOW", s.dialogi));
    // The answer must be waiting before the click, which asks for the new gross price. The net is
    // then derived backwards: 12,30 / 1,23 = 10,00, times 2 gives 20,00 net and 24,60 gross.
    s.dialogi.wpisz("12,30");
    EXPECT_TRUE(KliknijPozycje(s.stan, f, 1, P::CBrSprzed, s.dialogi).odswiezono);
    EXPECT_EQ(f.pozycje[0][P::CenaNetto], "10,00");
    EXPECT_EQ(f.pozycje[0][P::WartNetto], "20,00");
    EXPECT_EQ(f.pozycje[0][P::WartBrutto], "24,60");
    // A rate outside the table is refused, an empty answer too.
    for (const QString& odp : {QString("7"), QString()}) {
        s.dialogi.wpisz(odp);
        KliknijPozycje(s.stan, f, 1, P::Vat, s.dialogi);
        // After either refusal the row must still hold its old rate, so the second answer starts
        // from the same 23.
        EXPECT_EQ(f.pozycje[0][P::Vat], "23");
    }
}
