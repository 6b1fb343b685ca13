/*
 * Checks the rules behind a sales invoice form: document type from the payer's letter, payment
 * terms, currency, the remainder after a payment, and handing a customer over to the packaging
 * page. TypFaktury keeps type, option, caption and procedure together, and a choice can depend on
 * what was selected before. The other calls are free functions that return an optional or a bool
 * when input can be refused, and some of them write into the shared state.
 */
#include "core/sales/faktura_sprzedazy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

// U alone leads to FP with "Nie", S alone sets the MPP procedure, and N leaves no option selected.
// Types and procedures are compared with their trailing spaces, so a change of padding fails here.
TEST(TypFaktury, ZRodzajuPlatnika) {
    const struct {
        const char* litera;
        QString typ;
        TypFaktury::Opcja opcja;
        QString podpis, procedura;
    } przypadki[] = {
        {"U", "FP    ", TypFaktury::Nie, "Faktura do paragonu", "nie dotyczy   "},
        {"V", "FSV   ", TypFaktury::Vat, "Faktura Vat", "nie dotyczy   "},
        {"E", "FSV   ", TypFaktury::Vat, "Faktura Vat", "nie dotyczy   "},
        {"M", "FSV   ", TypFaktury::Vat, "Faktura Vat", "nie dotyczy   "},
        {"R", "FSV   ", TypFaktury::Vat, "Faktura Vat", "nie dotyczy   "},
        {"S", "FSV   ", TypFaktury::Vat, "Faktura Vat", "MPP              "},
        {"N", "FSV   ", TypFaktury::Zadna, "Faktura Vat", "nie dotyczy   "},
    };
    for (const auto& p : przypadki) {
        TypFaktury t;
        t.zPlatnika(QString::fromLatin1(p.litera));
        EXPECT_EQ(t.typ, p.typ) << p.litera;
        EXPECT_EQ(t.opcja, p.opcja) << p.litera;
        EXPECT_EQ(t.podpis, p.podpis) << p.litera;
        EXPECT_EQ(t.procedura, p.procedura) << p.litera;
    }
}

// One object goes through the whole sequence, so the order of the steps matters: the first SW is
// turned into FSV but also moves the option to "VAT", which is why the second SW is accepted.
TEST(TypFaktury, RegulyTypuIOpcji) {
    TypFaktury t;
    t.wybierzOpcje(TypFaktury::Nie);
    EXPECT_EQ(t.typ, QStringLiteral("FP   "));
    // A type other than FP while "Nie" is selected ends as FSV with "VAT"; chosen again it stays.
    t.wybierz(QStringLiteral("SW   "));
    EXPECT_EQ(t.typ, QStringLiteral("FSV   "));
    EXPECT_EQ(t.opcja, TypFaktury::Vat);
    t.wybierz(QStringLiteral("SW   "));
    EXPECT_EQ(t.typ, QStringLiteral("SW   "));
    EXPECT_EQ(t.podpis, QStringLiteral("Sprzedaz wysyłkowa"));
    // A typed type that matches no row keeps the caption; a typed text counts the MPP procedure.
    t.zmienTekst(QStringLiteral("XX"));
    EXPECT_EQ(t.podpis, QStringLiteral("Sprzedaz wysyłkowa"));
    t.procedura = QStringLiteral("MPP           - Metoda Podzielonej Płatności");
    t.zmienTekst(QStringLiteral("YY"));
    EXPECT_EQ(t.podpis, QStringLiteral("Metoda podzielonej płatności"));
    // The MPP procedure is still set, yet a type chosen from the list shows its own caption.
    t.wybierz(QStringLiteral("RO    "));
    EXPECT_EQ(t.podpis, QStringLiteral("Dokument wew. z kas fiskalnych"));
}

// The days are read from the name of the payment form and added to the date: 25-01-2024 plus 14 is
// 08-02-2024. A name without a number means 0 days and the same date. The day text carries a
// leading space.
TEST(FakturaSprzedazy, TerminIDniPlatnosci) {
    const auto t = TerminDlaFormy(QStringLiteral("Przelew 14 dni"), QStringLiteral("25-01-2024"));
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->termin, QStringLiteral("08-02-2024"));
    EXPECT_EQ(t->dni, QStringLiteral(" 14"));
    const auto k = TerminDlaFormy(QStringLiteral("Kompensata"), QStringLiteral("25-01-2024"));
    EXPECT_EQ(k->termin, QStringLiteral("25-01-2024"));
    EXPECT_EQ(k->dni, QStringLiteral(" 0"));
    EXPECT_EQ(DniPlatnosci(QStringLiteral("przelew 30 dni")), 30);
    EXPECT_EQ(DniPlatnosci(QStringLiteral("Przelew")), 0);
    EXPECT_FALSE(TerminDlaFormy(QStringLiteral("Przelew 7 dni"), QStringLiteral("jutro")).has_value());

    // Crossing the year end: 11 days to 31-12 and 10 more give 21.
    EXPECT_EQ(DniDoTerminu(QStringLiteral("20-12-2024"), QStringLiteral("10-01-2025")), 21);
    EXPECT_EQ(DniDoTerminu(QStringLiteral("20-12-2024"), QStringLiteral("10-01-2026")), 21);
    // A term before the start date gives a negative count instead of being refused.
    EXPECT_EQ(DniDoTerminu(QStringLiteral("20-03-2024"), QStringLiteral("10-03-2024")), -10);
    // The month needs both digits; "3" in place of "03" gives no result.
    EXPECT_FALSE(DniDoTerminu(QStringLiteral("20-3-2024"), QStringLiteral("10-03-2024")).has_value());
}

TEST(FakturaSprzedazy, WalutaWplataIOpakowania) {
    SrodowiskoTestowe s;
    // The result is true for EUR and false when the currency falls back to PLN; with the third
    // argument true there is no value at all.
    EXPECT_EQ(ZmienWalute(s.stan, QStringLiteral("EUR"), false), true);
    EXPECT_EQ(s.stan.klient.Waluta, QStringLiteral("EUR"));
    EXPECT_EQ(ZmienWalute(s.stan, QStringLiteral("0"), false), false);
    EXPECT_EQ(s.stan.klient.Waluta, QStringLiteral("PLN"));
    EXPECT_EQ(ZmienWalute(s.stan, QStringLiteral("PLN"), true), std::nullopt);

    EXPECT_EQ(PozostajePoWplacie(QStringLiteral("250,00"), QStringLiteral("100")), QStringLiteral("150,00"));
    // 2500,00 - 100,50 = 2399,50, written with a no-break space between the thousands, so an
    // ordinary space would not match.
    EXPECT_EQ(PozostajePoWplacie(QStringLiteral("2500,00"), QStringLiteral("100,5")),
              QStringLiteral("2") + QChar(0x00A0) + QStringLiteral("399,50"));
    EXPECT_EQ(PozostajePoWplacie(QStringLiteral("250,00"), QStringLiteral("0")), std::nullopt);

    KlientDoOpakowan k{QStringLiteral("Sklep \"Pod Lipą\""), QStringLiteral("Jan"), QStringLiteral("1234567890"),
                       QString(), QStringLiteral("00-950"), QStringLiteral("Warszawa"), QStringLiteral("Radom"),
                       QStringLiteral("Długa"), QStringLiteral("12")};
    EXPECT_FALSE(PrzekazDoOpakowan(s.stan, k, s.dialogi));
    EXPECT_EQ(s.dialogi.zapis().back().tytul, QStringLiteral("Błąd danych"));
    EXPECT_TRUE(s.stan.tryby.StronaOpakowan.isEmpty());
    // Filling skrot is the only change between the refusal above and the acceptance below.
    k.skrot = QStringLiteral("SKLEP");
    EXPECT_TRUE(PrzekazDoOpakowan(s.stan, k, s.dialogi));
    EXPECT_EQ(s.stan.tryby.StronaOpakowan, QStringLiteral("S"));
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, QStringLiteral("Sklep ''Pod Lipą''"));
    // The parts of the address are padded with spaces, so the runs of blanks belong to the
    // expected text.
    EXPECT_EQ(s.stan.klient.AdresKlienta, QStringLiteral("00-950 Warszawa        Radom           Długa                 12"));
}
