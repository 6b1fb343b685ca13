/*
 * Exercises a supplier card from loading to saving, hand-over to a purchase invoice and closing.
 * The usual path is to load the fields with ZaladujKarteKontrahenta, edit them, save with the same
 * key, then read the result back from the supplier file, the shared state in s.stan or the
 * recorded messages. An empty key appends a new record, while a filled one points at an existing
 * record by its position and its two name texts. The conversions from card text to stored text are
 * checked directly on RekordZKarty, without a save. Test cases and table rows build their own
 * FirmaKontrahentow, so no file or state carries over between them.
 */
#include "core/common/bledy.h"
#include "core/records/ustawienia_stanowiska.h"
#include "core/parties/karta_kontrahenta.h"
#include "support/kontrahenci_testowi.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// A card of a new supplier with a name, the other boxes as a new card has them.
PolaKarty NowaKarta(FirmaKontrahentow& s, const QString& nazwa) {
    // The empty key asks for a new card, so the defaults come from the real loading code and also
    // leave its opening message in s.dialogi.
    PolaKarty p = ZaladujKarteKontrahenta(s.stan, s.dialogi, {}).pola;
    p.txtNazwiskoK = nazwa;
    return p;
}

// Saves a new card and gives the record it appended.
Kontrahent ZapiszNowa(FirmaKontrahentow& s, PolaKarty& p) {
    // A default key puts the save in append mode. It is made afresh on each call, so calling this
    // twice with the same card adds two records.
    KluczKarty nowy;
    // EXPECT is needed here because the ASSERT macros return without a value and do not compile in
    // a function that returns a record.
    EXPECT_TRUE(ZapiszKarteKontrahenta(s.stan, s.dialogi, p, nowy));
    return s.rekordy().back();
}

// Builds the key of a stored record as a list would pass it on. Positions count from 1, so pozycja
// must lie between 1 and the number of records; position 5 reads index 4. The names are taken from
// the file as they stand now, which lets a later save notice that another record has taken the
// place.
KluczKarty Klucz(const FirmaKontrahentow& s, int pozycja) {
    const Kontrahent k = s.rekordy()[static_cast<std::size_t>(pozycja - 1)];
    return {pozycja, k.Nazwa.tekst(), k.NazwaCd.tekst()};
}
}  // namespace

TEST(KartaKontrahenta, NowaKartaPodpowiadaIBierzeNipKlienta) {
    FirmaKontrahentow s;
    s.stan.klient.NipKlienta = QStringLiteral("PL999");
    // The client's tax number must be in the state before this call, because loading copies it
    // into the new card.
    const ZaladowanieKarty z = ZaladujKarteKontrahenta(s.stan, s.dialogi, {});
    EXPECT_EQ(s.dialogi.komunikaty(),
              QStringList{QStringLiteral("Przy wpisie nowego kontrahenta należy wypełnić wszyskie czerwone pola ")});
    EXPECT_EQ(z.pola.txtNIPpesK, QStringLiteral("PL999"));
    EXPECT_EQ(z.pola.txtKraj, QStringLiteral("POLSKA"));
    EXPECT_EQ(z.pola.txtKodKrajuSiedziby, QStringLiteral("PL"));
    EXPECT_EQ(z.pola.txtRodzajPlatnikaK, QStringLiteral("V"));
    // Neither account is preselected. The table in the next test shows that a card saved this way
    // stores "1" in item 25, while choosing the first account stores an empty text.
    EXPECT_FALSE(z.pola.Option1 || z.pola.Option2);
}

TEST(KartaKontrahenta, WartosciZapisuNowegoIZmienionego) {
    // 26 digits in seven groups with six spaces between them make 32 characters; the trailing
    // space below makes 33. The two lengths sit on either side of a limit that works in opposite
    // ways: a new record keeps 32 characters as typed and reduces 33 to digits, a changed record
    // does the reverse.
    const QString konto32 = QStringLiteral("12 1050 0099 7603 1234 5678 9123");
    const QString konto33 = konto32 + u' ';
    const QString cyfry = QStringLiteral("12105000997603123456789123");
    // Each row edits one card and gives the text expected in one item, first for a new record and
    // then for a changed one. Item 17 is the country padded to 12 characters, two two-letter
    // codes, the payer kind and two blanks: the default V gives "VAT", S gives "MPP", and U or
    // unknown text gives nothing. A tax number loses its dashes at 13 characters but not at 10.
    const struct {
        const char* opis;
        std::function<void(PolaKarty&)> wpis;
        int pozycja;  // item checked
        QString nowy;
        QString zmieniony;
    } przypadki[] = {
        {"three-letter name, no short name", [](PolaKarty& p) { p.txtNazwiskoK = "abc"; p.txtSkrotK.clear(); }, 16,
         QStringLiteral("ABC       "), QString()},
        {"a longer name in lower case", [](PolaKarty& p) { p.txtNazwiskoK = "hurtpol"; }, 2, "Hurtpol", "Hurtpol"},
        {"a one-letter name", [](PolaKarty& p) { p.txtNazwiskoK = "h"; }, 2, "h", "h"},
        {"NIP with dashes", [](PolaKarty& p) { p.txtNIPpesK = "526-025-09-95"; }, 8, "5260250995", "5260250995"},
        {"NIP of ten characters", [](PolaKarty& p) { p.txtNIPpesK = "526-025-09"; }, 8, "526-025-09", "526-025-09"},
        {"32-character account", [&](PolaKarty& p) { p.txtKonto1K = konto32; }, 14, konto32, cyfry},
        {"33-character account", [&](PolaKarty& p) { p.txtKonto1K = konto33; }, 14, cyfry, konto33},
        {"payer kind U", [](PolaKarty& p) { p.txtRodzajPlatnikaK = "U"; }, 17, "POLSKA      PLPL  ",
         "POLSKA      PLPL  "},
        {"payer kind S", [](PolaKarty& p) { p.txtRodzajPlatnikaK = "S"; }, 17, "POLSKA      PLPLMPP  ",
         "POLSKA      PLPLMPP  "},
        {"any text as payer kind", [](PolaKarty& p) { p.txtRodzajPlatnikaK = "vat"; }, 17, "POLSKA      PLPL  ",
         "POLSKA      PLPL  "},
        {"empty country boxes", [](PolaKarty& p) { p.txtKraj.clear(); p.txtKodKrajuSiedziby.clear(); }, 17,
         "POLSKA      PLPLVAT  ", "POLSKA      PLPLVAT  "},
        {"a double quote", [](PolaKarty& p) { p.txtUlicaK = "Plac \"Nowy\""; }, 5, "Plac ''Nowy''", "Plac ''Nowy''"},
        {"no town, a post office", [](PolaKarty& p) { p.txtMiejscK = "  "; p.txtPocztK = " Łódź"; }, 4, "Łódź", "ŁÓDŹ"},
        {"a town in lower case", [](PolaKarty& p) { p.txtMiejscK = " kraków"; }, 4, "KRAKÓW", "KRAKÓW"},
        {"no account chosen", [](PolaKarty& p) { p.Option1 = p.Option2 = false; }, 25, "1", "1"},
        {"the first account chosen", [](PolaKarty& p) { p.Option1 = true; }, 25, "", ""},
        {"the working date", [](PolaKarty&) {}, 28, "05-03-2021", "05-03-2021"},
    };
    for (const auto& p : przypadki) {
        FirmaKontrahentow s;
        PolaKarty pola = NowaKarta(s, QStringLiteral("Nazwa"));
        // Both options are cleared before the row's own edit, so the row for the first account can
        // still set Option1 afterwards.
        pola.Option1 = pola.Option2 = false;
        p.wpis(pola);
        EXPECT_EQ(RekordZKarty(s.stan, pola, true).pole(p.pozycja).tekst(), p.nowy) << p.opis << " (new)";
        // A second card is filled from scratch because converting a card may rewrite its fields,
        // as saving does with the name; reusing the first would feed already converted text to the
        // second check.
        PolaKarty zmiana = NowaKarta(s, QStringLiteral("Nazwa"));
        zmiana.Option1 = zmiana.Option2 = false;
        p.wpis(zmiana);
        EXPECT_EQ(RekordZKarty(s.stan, zmiana, false).pole(p.pozycja).tekst(), p.zmieniony) << p.opis << " (changed)";
    }
}

TEST(KartaKontrahenta, DopisanieDaNumerIDate) {
    FirmaKontrahentow s;
    s.zapiszBajty(DwajKontrahenci());
    PolaKarty p = NowaKarta(s, QStringLiteral("abc"));
    const Kontrahent k = ZapiszNowa(s, p);
    // The number follows from the two records already in the file: the new one is third, and it is
    // stored as a number, not as quoted text.
    EXPECT_EQ(k.Nr.tekst(), QStringLiteral("3"));
    EXPECT_TRUE(k.Nr.jestLiczba());
    EXPECT_EQ(k.DataZmiany.tekst(), QStringLiteral("05-03-2021"));
    EXPECT_EQ(k.Skrot.tekst(), QStringLiteral("ABC       "));
    // Saving also writes the converted name back to the card, so "abc" becomes "Abc" there. The
    // short name in the record is made separately, from three capitals padded with seven blanks to
    // ten characters.
    EXPECT_EQ(p.txtNazwiskoK, QStringLiteral("Abc"));
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Zmiany zostały wprowadzone"));
    // The card keeps its mode: a second save appends another record.
    ZapiszNowa(s, p);
    EXPECT_EQ(s.rekordy().size(), 4u);
}

TEST(KartaKontrahenta, EdycjaZmieniaTylkoRekordNaSwoimMiejscu) {
    FirmaKontrahentow s;
    // Records 2 and 5 share both name texts and differ only in the tax number, so a search by name
    // alone would stop at record 2. Only the position in the key leads to the right one.
    s.zapisz({{"Alfa"}, {"Nowak", "Jan", "111"}, {"Beta"}, {"Gamma"}, {"Nowak", "Jan", "555"}, {"Delta"}});
    const std::vector<Kontrahent> stare = s.rekordy();
    s.stan.data.DataListy = QStringLiteral("10-03-2021");
    KluczKarty klucz = Klucz(s, 5);
    ZaladowanieKarty z = ZaladujKarteKontrahenta(s.stan, s.dialogi, klucz);
    ASSERT_TRUE(z.znaleziono);
    // Loading publishes the card's position as the selected row, but the save has to go by the
    // key, which is why the row is moved away before saving.
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 5);
    EXPECT_EQ(z.pola.txtNIPpesK, QStringLiteral("555"));
    // Another window choosing a row changes nothing the card saves.
    s.stan.klient.WybranyWiersz = 2;
    z.pola.txtUlicaK = QStringLiteral("Nowa 5");
    ASSERT_TRUE(ZapiszKarteKontrahenta(s.stan, s.dialogi, z.pola, klucz));
    const std::vector<Kontrahent> po = s.rekordy();
    ASSERT_EQ(po.size(), stare.size());
    for (std::size_t i = 0; i < po.size(); ++i) {
        // Records are compared in their written form, so a change in any written item of a
        // neighbour shows up. Index 4 is position 5, the only one allowed to differ.
        QByteArray a, b;
        ZapiszRekord(a, po[i], Ksztalt::PozycjaNaWiersz);
        ZapiszRekord(b, stare[i], Ksztalt::PozycjaNaWiersz);
        if (i == 4) {
            EXPECT_NE(a, b);
        } else {
            EXPECT_EQ(a, b) << "record " << i + 1;
        }
    }
    EXPECT_EQ(po[4].Ulica.tekst(), QStringLiteral("Nowa 5"));
    EXPECT_EQ(po[4].Nr.tekst(), QStringLiteral("5"));
    EXPECT_EQ(po[4].DataZmiany.tekst(), QStringLiteral("10-03-2021"));
}

TEST(KartaKontrahenta, DrugiZapisPoZmianieNazwyZnajdujeTenSamRekord) {
    FirmaKontrahentow s;
    s.zapisz({{"Alfa"}, {"Beta"}});
    KluczKarty klucz = Klucz(s, 2);
    PolaKarty p = ZaladujKarteKontrahenta(s.stan, s.dialogi, klucz).pola;
    p.txtNazwiskoK = QStringLiteral("Beta Nowa");
    ASSERT_TRUE(ZapiszKarteKontrahenta(s.stan, s.dialogi, p, klucz));
    p.txtUlicaK = QStringLiteral("Druga 2");
    // The key was built with the name "Beta", and a save refuses a record whose name no longer
    // matches. This second save therefore passes only if the first one also brought the key up to
    // date with the new name.
    ASSERT_TRUE(ZapiszKarteKontrahenta(s.stan, s.dialogi, p, klucz));
    EXPECT_EQ(s.rekordy()[1].Nazwa.tekst(), QStringLiteral("Beta Nowa"));
    EXPECT_EQ(s.rekordy()[1].Ulica.tekst(), QStringLiteral("Druga 2"));
}

// Loading cuts the stored item into a 12-character country, with its padding, and the codes behind
// it. Saving has to put the same 18 characters together again without padding the country twice or
// adding a payer kind that was not there.
TEST(KartaKontrahenta, KrajRolnikaPrzetrwaEdycje) {
    FirmaKontrahentow s;
    s.zapisz({{"Rolnik", {}, "1", "R", "ROL", {}, {}, QStringLiteral("NIEMCY      DEDE  ")}});
    KluczKarty klucz = Klucz(s, 1);
    PolaKarty p = ZaladujKarteKontrahenta(s.stan, s.dialogi, klucz).pola;
    EXPECT_EQ(p.txtKraj, QStringLiteral("NIEMCY      "));
    EXPECT_EQ(p.txtZEU, QStringLiteral("DE"));
    EXPECT_EQ(p.LbKodTypuDokumentu, QString());
    ASSERT_TRUE(ZapiszKarteKontrahenta(s.stan, s.dialogi, p, klucz));
    EXPECT_EQ(s.rekordy()[0].KodyKontrahenta.tekst(), QStringLiteral("NIEMCY      DEDE  "));
}

TEST(KartaKontrahenta, ZniknietyRekordNicNieZapisuje) {
    // The rows cover a position past the end of the file, a position now held by another name, and
    // a file that can no longer be read whole. The first two give the same message, the last its
    // own.
    const struct {
        const char* opis;
        std::function<void(FirmaKontrahentow&)> zmiana;
        QString poczatek;
    } przypadki[] = {
        {"deleted meanwhile", [](FirmaKontrahentow& s) { s.zapisz({{"Alfa"}}); }, QStringLiteral("Nie znaleziono")},
        {"another supplier in its place", [](FirmaKontrahentow& s) { s.zapisz({{"Alfa"}, {"Gamma"}}); },
         QStringLiteral("Nie znaleziono")},
        {"the file cut short", [](FirmaKontrahentow& s) { s.zapiszBajty(s.bajty().chopped(25)); },
         QStringLiteral("Zbiór kontrahentów jest uszkodzony")},
    };
    for (const auto& p : przypadki) {
        FirmaKontrahentow s;
        s.zapisz({{"Alfa"}, {"Beta"}});
        KluczKarty klucz = Klucz(s, 2);
        PolaKarty pola = ZaladujKarteKontrahenta(s.stan, s.dialogi, klucz).pola;
        // The change comes between loading and saving, so the card still holds a key to a record
        // that was valid when it was opened. The bytes are taken after it, to show that the
        // refused save leaves the file exactly as found.
        p.zmiana(s);
        const QByteArray przed = s.bajty();
        EXPECT_FALSE(ZapiszKarteKontrahenta(s.stan, s.dialogi, pola, klucz)) << p.opis;
        EXPECT_EQ(s.bajty(), przed) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty().back().startsWith(p.poczatek)) << p.opis;
        EXPECT_FALSE(s.dialogi.komunikaty().contains(QStringLiteral("Zmiany zostały wprowadzone"))) << p.opis;
    }
}

TEST(KartaKontrahenta, BrakPlikuPrzyEdycjiPytaINicNieTworzy) {
    // Both answers must end alike: even agreeing with OK gives an empty card and creates no
    // supplier file.
    for (const Odpowiedz o : {Odpowiedz::OK, Odpowiedz::Anuluj}) {
        FirmaKontrahentow s;
        s.dialogi.odpowiedz(o);
        const ZaladowanieKarty z = ZaladujKarteKontrahenta(s.stan, s.dialogi, {1, "Alfa", ""});
        EXPECT_FALSE(z.znaleziono);
        EXPECT_TRUE(z.pola.txtNazwiskoK.isEmpty());
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Nie znaleziono zbioru Wybrać! OK Zalozyc")});
        EXPECT_FALSE(s.plik().istniejePlik());
    }
}

TEST(KartaKontrahenta, DoFakturyZakupuZPolKarty) {
    FirmaKontrahentow s;
    // Values left by a previous supplier. The hand-over must clear the account, the REGON and the
    // flat number, or they would end up with the new supplier, but it keeps the purchase type.
    s.stan.kontrahent.KontoKontrahenta = QStringLiteral("konto poprzedniego");
    s.stan.kontrahent.RegonKontrahenta = QStringLiteral("regon poprzedniego");
    s.stan.kontrahent.NumerLokaluKontrahenta = QStringLiteral("9");
    s.stan.kontrahent.TypZakupuKontrahenta = QStringLiteral("MPP ");
    PolaKarty p = NowaKarta(s, QStringLiteral("  Hurt \"Pol\" "));
    p.txtKODK = QStringLiteral("00-950");
    p.txtPocztK = QStringLiteral("Warszawa");
    ASSERT_TRUE(KartaDoFakturyZakupu(s.stan, s.dialogi, p));
    const PrzekazanieKontrahenta& g = s.stan.kontrahent;
    // The name is trimmed at both ends and each double quote becomes two single ones. The post
    // code and the post office are joined with a blank before each.
    EXPECT_EQ(g.NazwaKontrahenta, QStringLiteral("Hurt ''Pol''"));
    EXPECT_EQ(g.KodPocztaKontrahenta, QStringLiteral(" 00-950 Warszawa"));
    EXPECT_EQ(g.KodGrupyTowarowej, QStringLiteral("  "));
    EXPECT_TRUE(g.KontoKontrahenta.isEmpty());
    EXPECT_TRUE(g.RegonKontrahenta.isEmpty());
    EXPECT_TRUE(g.NumerLokaluKontrahenta.isEmpty());
    EXPECT_EQ(g.TypZakupuKontrahenta, QStringLiteral("MPP "));
    // The empty flat number is filled in on the card itself, while the one handed over stays
    // empty.
    EXPECT_EQ(p.txtlokK, QStringLiteral("brak"));
    // A following save stores "brak" as the flat number.
    EXPECT_EQ(ZapiszNowa(s, p).NrLokalu.tekst(), QStringLiteral("brak"));

    // A name of blanks only counts as missing, so the hand-over is refused with a message.
    PolaKarty pusta = NowaKarta(s, QStringLiteral("   "));
    EXPECT_FALSE(KartaDoFakturyZakupu(s.stan, s.dialogi, pusta));
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral(" Brak nazwy kontrahenta nie jest możliwe wejście do zakupu"));
}

// Closing puts the current company number in item seven of the workstation record. With all eight
// items present, 3 becomes 12 and the rest stays byte for byte, even the printer letter and the
// date that differ from the state. A record of three items is filled up to eight from the state,
// and the call then returns false.
TEST(KartaKontrahenta, ZamkniecieZmieniaTylkoPozycjeSiodma) {
    const struct {
        const char* opis;
        QString instalka;
        QString po;
        bool etykiety;
    } przypadki[] = {
        {"a whole record", "\"\",\"C:\\TORVAN\",\"FIRMA\",\"L\",\"spare\",0,3,\"05-03-2021\"\r\n",
         "\"\",\"C:\\TORVAN\",\"FIRMA\",\"L\",\"spare\",0,12,\"05-03-2021\"\r\n", true},
        {"an empty spare item stays empty", "\"\",\"C:\\TORVAN\",\"FIRMA\",\"I\",,0,3,\"05-03-2021\"\r\n",
         "\"\",\"C:\\TORVAN\",\"FIRMA\",\"I\",,0,12,\"05-03-2021\"\r\n", true},
        {"a record of an older installation", "\"\",\"C:\\TORVAN\",\"FIRMA\"\r\n",
         "\"\",\"C:\\TORVAN\",\"FIRMA\",\"A\",\"\",\"7\",12,\"06-03-2021\"\r\n", false},
    };
    for (const auto& p : przypadki) {
        FirmaKontrahentow s;
        s.folder.zapisz(QStringLiteral("instalka.dat"), p.instalka);
        s.stan.firma.NumerFirmy = 12;
        s.stan.druk.RodzajDrukarki = QStringLiteral("A");
        s.stan.firma.PoleZapasowe6 = QStringLiteral("7");
        s.stan.data.DataListy = QStringLiteral("06-03-2021");
        EXPECT_EQ(ZamknijKarteKontrahenta(s.stan, s.dialogi), p.etykiety) << p.opis;
        EXPECT_EQ(s.folder.czytaj(QStringLiteral("instalka.dat")), p.po) << p.opis;
        EXPECT_EQ(s.stan.firma.SciezkaProgramu, QStringLiteral("C:\\TORVAN")) << p.opis;
        // A message appears exactly in the case that returns false.
        EXPECT_EQ(s.dialogi.komunikaty().isEmpty(), p.etykiety) << p.opis;
    }
    // No workstation file: the card closes and nothing is written.
    FirmaKontrahentow s;
    EXPECT_FALSE(ZamknijKarteKontrahenta(s.stan, s.dialogi));
    EXPECT_FALSE(s.folder.plik(QStringLiteral("instalka.dat")).istniejePlik());
    // A missing file also returns false but, unlike the short record, passes without a message.
    EXPECT_TRUE(s.dialogi.zapis().empty());
}
