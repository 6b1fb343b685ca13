#include "core/records/klient.h"
#include "core/sales/klient_faktury.h"
#include "support/klienci_testowi.h"

#include <gtest/gtest.h>

namespace {
// Three customers; the second is the buyer, whose name is found with its first name and NIP.
struct Trzech : FirmaKlientow {
    Trzech() {
        std::vector<Klient> k = {RekordKlienta(1, {"Adamski", "Piotr", "1111111111", "ADAM"}),
                                 RekordKlienta(2, {"Kowalski", "Jan", "123-456-78-90", "KOW", "V", ""}),
                                 RekordKlienta(3, {"Kowalski", "Jan", "9999999999", "KOW2"})};
        k[1].NipSEU = Item::Tekst(QStringLiteral("DE"));
        k[1].WalutaKL = Item::Tekst(QStringLiteral("USD"));
        k[1].NrSamochodu = Item::Tekst(QStringLiteral("0"));
        k[1].KodKrajuNadaniaNIP = Item();
        k[2].KRAJ = Item::Tekst(QStringLiteral("NIEMCY"));
        k[2].WalutaKL = Item::Tekst(QStringLiteral("EUR"));
        zapiszBajty(ZapiszKlientow(k));
        stan.klient.NazwiskoKlienta = QStringLiteral("Kowalski");
        stan.klient.ImieKlienta = QStringLiteral("Jan");
        stan.klient.NipKlienta = QStringLiteral("123-456-78-90");
        stan.wlasna.KodyFirmy = QStringLiteral("PLPL    07123456789          ");
    }
    // The bytes of record `nr` (38 lines each) in the file.
    QByteArray rekord(int nr) const {
        const QList<QByteArray> linie = bajty().split('\n');
        return linie.mid((nr - 1) * 38, 38).join('\n');
    }
};
}  // namespace

TEST(KlientFaktury, ZnalezionyPoNazwieImieniuINipie) {
    Trzech s;
    const auto k = ZnajdzKlientaFaktury(s.stan);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->NumerRekorduKlienta, QStringLiteral("2"));
    EXPECT_EQ(k->pozycja, 2);
    EXPECT_EQ(k->VatKl, QStringLiteral("V"));
    const PolaKlientaFaktury& p = k->pola;
    EXPECT_EQ(p.txtNip, QStringLiteral("1234567890"));
    EXPECT_EQ(s.stan.klient.NipZnormalizowany, QStringLiteral("1234567890"));
    // An empty country is Poland: its EU prefix counts as empty.
    EXPECT_EQ(s.stan.klient.KrajKlienta, QStringLiteral("POLSKA"));
    EXPECT_TRUE(p.txtNIPSEU.isEmpty());
    EXPECT_EQ(p.cmbWalutaKl, QStringLiteral("PLN"));  // USD
    EXPECT_TRUE(p.TxtNrSamochodu.isEmpty());          // "0"
    EXPECT_EQ(p.txtKodNadaniaNIP, QStringLiteral("PL"));
    EXPECT_EQ(p.txtKodSiedziby, QStringLiteral("Pole30 2"));
    EXPECT_EQ(p.cmbKodGrupyTowarowej, QStringLiteral("07"));
    EXPECT_EQ(p.txtRabaTS, QStringLiteral("Pole29 2"));

    // No match: the shared country and currency are the last record's.
    s.stan.klient.ImieKlienta = QStringLiteral("Anna");
    EXPECT_FALSE(ZnajdzKlientaFaktury(s.stan).has_value());
    EXPECT_EQ(s.stan.klient.KrajKlienta, QStringLiteral("NIEMCY"));
    EXPECT_EQ(s.stan.klient.Waluta, QStringLiteral("EUR"));
}

TEST(KlientFaktury, PoprawkaZmieniaTylkoZnalezionyRekord) {
    Trzech s;
    const auto k = ZnajdzKlientaFaktury(s.stan);
    ASSERT_TRUE(k.has_value());
    const QByteArray pierwszy = s.rekord(1), trzeci = s.rekord(3);
    PolaKlientaFaktury p = k->pola;
    p.txtNazwisko = QStringLiteral(" kowalski ");
    p.txtImie = QStringLiteral("j");
    p.txtUlica = QStringLiteral("Aleja \"Róż\"");
    p.txtSkrotK = QStringLiteral("kow");
    p.cmbWalutaKl = QStringLiteral("EUR");
    const auto z = PoprawKlientaFaktury(s.stan, &*k, p, QString(), s.dialogi);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(z->imie, QStringLiteral("j"));  // one letter stays as typed
    // The empty type box is warned about; the rewrite still runs and reports itself last.
    ASSERT_EQ(s.dialogi.komunikaty().size(), 2);
    EXPECT_EQ(s.dialogi.komunikaty()[0], QStringLiteral(" Ustal rodzaj płatnika VAT"));
    EXPECT_EQ(s.dialogi.komunikaty()[1], QStringLiteral("Zmiany zostały wprowadzone"));
    EXPECT_EQ(s.rekord(1), pierwszy);
    EXPECT_EQ(s.rekord(3), trzeci);
    const Klient r = s.wiersz(2);
    EXPECT_EQ(r.NazwiskoKl.tekst(), QStringLiteral("Kowalski"));
    EXPECT_EQ(r.UlicaKl.tekst(), QStringLiteral("Aleja ''Róż''"));
    EXPECT_EQ(r.SkrotKl.tekst(), QStringLiteral("KOW"));
    EXPECT_EQ(r.NipKl.tekst(), QStringLiteral("1234567890"));
    EXPECT_EQ(r.VatKl.tekst(), QStringLiteral("V"));  // the stored payer type, not the invoice type
    EXPECT_EQ(r.WalutaKL.tekst(), QStringLiteral("EUR"));
    EXPECT_EQ(r.Rabat1Kl.tekst(), QStringLiteral("Pole29 2"));  // the discount box is not written back
    EXPECT_EQ(s.stan.klient.Waluta, QStringLiteral("EUR"));
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\klienci\\tymczK.dta")).istniejePlik());
}

TEST(KlientFaktury, PoprawkaBezRekorduNicNiePisze) {
    const struct {
        const char* opis;
        bool bezKlienta;
        bool przesuniety;
    } przypadki[] = {
        {"no customer found at opening", true, false},
        {"another customer now at the place, with the number", false, true},
    };
    for (const auto& p : przypadki) {
        Trzech s;
        auto k = ZnajdzKlientaFaktury(s.stan);
        ASSERT_TRUE(k.has_value());
        if (p.przesuniety) {
            // Another window deleted the first record and renumbered the file: position 2 now holds the
            // other Kowalski Jan, numbered 2.
            std::vector<Klient> r = s.rekordy();
            r.erase(r.begin());
            PrzenumerujKlientow(r, true);
            s.zapiszBajty(ZapiszKlientow(r));
        }
        const QByteArray przed = s.bajty();
        EXPECT_FALSE(PoprawKlientaFaktury(s.stan, p.bezKlienta ? nullptr : &*k, k->pola, QStringLiteral("FSV   "), s.dialogi))
            << p.opis;
        EXPECT_EQ(s.bajty(), przed) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Zmiana nie zrealizowana !")}) << p.opis;
    }
    // An empty payer type becomes "U".
    Trzech s;
    std::vector<Klient> r = s.rekordy();
    r[1].VatKl = Item();
    s.zapiszBajty(ZapiszKlientow(r));
    const auto k = ZnajdzKlientaFaktury(s.stan);
    ASSERT_TRUE(PoprawKlientaFaktury(s.stan, &*k, k->pola, QStringLiteral("FSV   "), s.dialogi).has_value());
    EXPECT_EQ(s.wiersz(2).VatKl.tekst(), QStringLiteral("U"));
}
