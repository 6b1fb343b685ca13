/*
 * Opens an invoice from a row of the invoice list and checks which window is chosen and what is
 * handed over in the program state. The row's number, month and year form the file name, the
 * header in that file leads to the customer, and its note decides the window. Each case puts old
 * values in the state, writes two customers and two invoices, and then makes one call.
 */
#include "core/sales/zestawienie_rachunkow.h"
#include "support/faktury_testowe.h"
#include "support/klienci_testowi.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

TEST(OtworzFaktureZZestawienia, PrzekazanieIOkno) {
    struct Przypadek {
        const char* opis;
        // The year and the number with its month give the file name: 2024 and 00003/03 become
        // Fs240300003.dat.
        QString rok, kolumna1;
        QString adnotacja;       // of the invoice 00003
        QString imie;            // of the invoice 00003
        OknoZZestawienia okno;
        QString plik;            // PlikDokumentu afterwards
        QString kraj, waluta, pesel;
        QStringList komunikaty;
    };
    // "Korekta pozycji do faktury" leads to the saved-correction window, "Korekta do faktury" to
    // the editor. The year "..\2" has four characters like a real one, so a check of the length
    // alone would not stop it. Number 00000 ends without a message, while the missing 00009 is
    // reported.
    const Przypadek przypadki[] = {
        {"an invoice to the editor", "2024", "00003/03", "", "JAN", OknoZZestawienia::Edytor, "Fs240300003.dat", "NIEMCY", "EUR",
         "P123", {}},
        {"a May row of the whole year opens May's file", "2024", "00004/05", "", "JAN", OknoZZestawienia::Edytor,
         "Fs240500004.dat", "NIEMCY", "EUR", "P123", {}},
        {"a line correction to the saved-correction window", "2024", "00003/03",
         "Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024", "JAN", OknoZZestawienia::KorektaPozycji,
         "Fs240300003.dat", "NIEMCY", "EUR", "P123", {}},
        {"a minus correction to the editor", "2024", "00003/03", "Korekta do faktury : 00001", "JAN", OknoZZestawienia::Edytor,
         "Fs240300003.dat", "NIEMCY", "EUR", "P123", {}},
        {"another first name matches no customer", "2024", "00003/03", "", "ADAM", OknoZZestawienia::Edytor, "Fs240300003.dat",
         "", "PLN", "", {}},
        {"the placeholder row", "2024", "00000/03", "", "JAN", OknoZZestawienia::Zadne, "stary", "stary", "stara", "stary", {}},
        {"a missing invoice", "2024", "00009/03", "", "JAN", OknoZZestawienia::Zadne, "stary", "stary", "stara", "stary",
         {" Brak takiej faktury"}},
        {"a year leaving the folder", "..\\2", "00003/03", "", "JAN", OknoZZestawienia::Zadne, "stary", "stary", "stara", "stary",
         {"To nie jest numer faktury zestawienia: 00003/03 ..\\2"}},
        {"a month 13", "2024", "00003/13", "", "JAN", OknoZZestawienia::Zadne, "stary", "stary", "stara", "stary",
         {"To nie jest numer faktury zestawienia: 00003/13 2024"}},
    };
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s({.dataListy = "15-03-2024"});
        s.stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        // These old values have to survive a refused row. An opened invoice replaces them, even
        // with an empty country, an empty PESEL and PLN when no customer matches.
        s.stan.dokument.PlikDokumentu = QStringLiteral("stary");
        s.stan.klient.KrajKlienta = QStringLiteral("stary");
        s.stan.klient.Waluta = QStringLiteral("stara");
        s.stan.klient.PeselKlienta = QStringLiteral("stary");
        // The first customer is another one: its country and currency must not pass on.
        Klient inny = RekordKlienta(1, {QStringLiteral("NOWAK"), QStringLiteral("JAN")});
        inny.KRAJ = Item::Tekst(QStringLiteral("FRANCJA"));
        inny.WalutaKL = Item::Tekst(QStringLiteral("EUR"));
        Klient kowalski = RekordKlienta(2, {QStringLiteral("KOWALSKI"), QStringLiteral("JAN")});
        kowalski.KRAJ = Item::Tekst(QStringLiteral("NIEMCY"));
        kowalski.WalutaKL = Item::Tekst(QStringLiteral("EUR"));
        kowalski.PeselKl = Item::Tekst(QStringLiteral("P123"));
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"), ZapiszKlientow({inny, kowalski}));
        NaglowekTestowy h;
        h.numer = QStringLiteral("00003");
        h.nrKlienta = QStringLiteral("2");
        h.adnotacja = p.adnotacja;
        h.imie = p.imie;
        ZapiszFaktureTestowa(s.folder, h, {PozycjaTestowa{}});
        // h keeps the note and first name of the first invoice; only number and date change, and
        // the May date leads to Fs240500004.dat.
        h.numer = QStringLiteral("00004");
        h.data = QStringLiteral("07-05-2024");
        ZapiszFaktureTestowa(s.folder, h, {PozycjaTestowa{}});
        EXPECT_EQ(OtworzFaktureZZestawienia(s.stan, p.rok, p.kolumna1, s.dialogi), p.okno) << p.opis;
        EXPECT_EQ(s.stan.dokument.PlikDokumentu, p.plik) << p.opis;
        EXPECT_EQ(s.stan.klient.KrajKlienta, p.kraj) << p.opis;
        EXPECT_EQ(s.stan.klient.Waluta, p.waluta) << p.opis;
        EXPECT_EQ(s.stan.klient.PeselKlienta, p.pesel) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty(), p.komunikaty) << p.opis;
        if (p.okno != OknoZZestawienia::Zadne) {
            // The selected row is 2, the customer number in the header, also in the case where the
            // first name does not match.
            EXPECT_EQ(s.stan.klient.WybranyWiersz, 2) << p.opis;
            EXPECT_EQ(s.stan.dokument.MagazynDokumentu, QStringLiteral("A")) << p.opis;
        }
    }
}
