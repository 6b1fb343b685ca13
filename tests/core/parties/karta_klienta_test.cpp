/*
 * Checks the customer card: filling it from a record, adding and saving customers, repairing
 * records, looking up addresses and handing the data on to other documents. A test writes a
 * customer file, opens a card by row and gets the fields with a key, which holds the position and
 * identity of the chosen customer. It then changes the fields and saves with the same key. The
 * save writes only if that customer still stands at that position. Files are compared byte by byte
 * or item by item, because an edit of one record must not disturb its neighbours.
 */
#include "core/parties/karta_klienta.h"

#include "core/common/app_state.h"
#include "core/formats/przeglad_rekordow.h"
#include "support/inne_stanowisko.h"
#include "support/klienci_testowi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>

namespace {
// A card of a new customer as a test fills it.
PolaKartyKlienta NowyKlient() {
    // Blanks, dashes and small first letters are there for the save to clean up; the town and the
    // short name stay empty so that the save has to derive them.
    PolaKartyKlienta p;
    p.txtNazwiskoK = QStringLiteral("  kowalski ");
    p.txtImieK = QStringLiteral(" jan");
    p.txtRodzajPlatnikaK = QStringLiteral("V");
    p.txtNIPpesK = QStringLiteral("123-456-32-18");
    p.txtKODK = QStringLiteral("00-950 ");
    p.txtPocztK = QStringLiteral("Warszawa");
    p.txtKraj = QStringLiteral("POLSKA");
    return p;
}

// The card opened for editing row `r` of the file, as "&Edytuj klienta" opens it.
struct KartaEdycji {
    ZaladowanieKartyKlienta zaladowanie;
    KluczKartyKlienta klucz;
};
KartaEdycji Edytuj(FirmaKlientow& s, int r) {
    // `w` lives only until the return, while tests go on using the key, so the key must hold its
    // own copy of what identifies the customer.
    const Klient w = s.wiersz(r);
    KartaEdycji k;
    k.klucz = EdytujKlienta(s.stan, r, &w);
    // The load needs the key made one line above: it compares the record at that position with the
    // customer the key names.
    k.zaladowanie = ZaladujKarteKlienta(s.stan, s.dialogi, k.klucz);
    return k;
}
}  // namespace

TEST(DopiszKlientaZKarty, PrzypadkiDopisania) {
    // Each case alters the card from NowyKlient before the save, and `sprawdz` then looks at
    // record 7, the one added behind the six already in the file.
    const struct {
        const char* opis;
        std::function<void(PolaKartyKlienta&)> wpisz;
        bool zapisano;
        std::function<void(const Klient&)> sprawdz;
    } przypadki[] = {
        {"trim and capital letter, short name from the name, NIP cleaned, town from the post office",
         [](PolaKartyKlienta&) {}, true,
         [](const Klient& k) {
             EXPECT_EQ(k.NazwiskoKl.tekst(), u"Kowalski");
             EXPECT_EQ(k.ImieKl.tekst(), u"Jan");
             EXPECT_EQ(k.SkrotKl.tekst(), u"Kowalski");
             EXPECT_EQ(k.NipKl.tekst(), u"1234563218");
             EXPECT_EQ(k.KodKl.tekst(), u"00-950");
             // The card left the town empty, so the save took it from the post office box.
             EXPECT_EQ(k.MiejscowoscKl.tekst(), u"Warszawa");
             EXPECT_TRUE(k.KodKrajuNadaniaNIP.jestPusty());
             EXPECT_EQ(k.Nrkl.tekst(), u"7");
             // The account is "201-" followed by the customer's number, so number 7 gives 201-7.
             EXPECT_EQ(k.NrKontaWnMa.tekst(), u"201-7");
         }},
        {"a name of one character as typed, a short name in upper case",
         [](PolaKartyKlienta& p) { p.txtNazwiskoK = QStringLiteral("k"); p.txtSkrotK = QStringLiteral("kow\"al"); }, true,
         [](const Klient& k) {
             EXPECT_EQ(k.NazwiskoKl.tekst(), u"k");
             // Items stand in double quotes in the file, so a quote typed inside one is stored as
             // two apostrophes: kow"al becomes KOW''AL.
             EXPECT_EQ(k.SkrotKl.tekst(), u"KOW''AL");
         }},
        {"empty payer type refused", [](PolaKartyKlienta& p) { p.txtRodzajPlatnikaK.clear(); }, false, {}},
        {"U with an EU prefix is Polish", [](PolaKartyKlienta& p) {
             p.txtRodzajPlatnikaK = QStringLiteral("U");
             p.txtNipSEU = QStringLiteral("de");
             p.txtKraj = QStringLiteral("NIEMCY");
         }, true,
         [](const Klient& k) {
             // Payer type U overrides what was typed: NIEMCY turns into POLSKA and the prefix is
             // dropped. The next case, with type n, keeps both and only puts the prefix and the
             // type into capitals.
             EXPECT_EQ(k.KRAJ.tekst(), u"POLSKA");
             EXPECT_TRUE(k.NipSEU.pusty());
         }},
        {"another payer type keeps the country typed", [](PolaKartyKlienta& p) {
             p.txtRodzajPlatnikaK = QStringLiteral("n");
             p.txtNipSEU = QStringLiteral("de");
             p.txtKraj = QStringLiteral("NIEMCY");
         }, true,
         [](const Klient& k) {
             EXPECT_EQ(k.KRAJ.tekst(), u"NIEMCY");
             EXPECT_EQ(k.NipSEU.tekst(), u"DE");
             EXPECT_EQ(k.VatKl.tekst(), u"N");
         }},
        {"a double quote in a box does not split the record", [](PolaKartyKlienta& p) {
             p.txtTelK = QStringLiteral("22 \"11\"");
             p.txtMailK = QStringLiteral("a\"b@c.pl");
         }, true,
         [](const Klient& k) {
             EXPECT_EQ(k.TelefonKl.tekst(), u"22 ''11''");
             EXPECT_EQ(k.MailKL.tekst(), u"a''b@c.pl");
             // The account is the last item of a record, so a quote that split an earlier item
             // would shift the items and this value would not be found here.
             EXPECT_EQ(k.NrKontaWnMa.tekst(), u"201-7");
         }},
        {"Option2 stores 1", [](PolaKartyKlienta& p) {
             p.Option2 = true;
             p.txtKonto1K = QStringLiteral("11");
             p.txtKonto2K = QStringLiteral("22");
         }, true,
         [](const Klient& k) {
             EXPECT_EQ(k.NrAktywnegoKontaKl.tekst(), u"1");
             EXPECT_EQ(k.NrRachunku1KL.tekst(), u"11");
             EXPECT_EQ(k.NrRachunku2KL.tekst(), u"22");
         }},
    };
    for (const auto& p : przypadki) {
        FirmaKlientow s;
        s.zapiszBajty(SzescKlientow());
        s.stan.klient.LicznikRekordow = 3;  // whatever it holds, the file's count decides
        s.stan.tryby.TrybWyboru = 2;
        PolaKartyKlienta pola = NowyKlient();
        p.wpisz(pola);
        // The buttons start as on a card for adding; a successful save must switch adding off and
        // passing to a sale on, while a refusal leaves adding possible.
        PrzyciskiKarty przyciski{.cmdDopiszKlienta = true, .cmdZmianyK = false, .CmdDoSprzedazy = false};
        const WynikZapisuKarty w = DopiszKlientaZKarty(s.stan, s.dialogi, pola, przyciski);
        EXPECT_EQ(w.zapisano, p.zapisano) << p.opis;
        if (!p.zapisano) {
            EXPECT_EQ(s.bajty(), SzescKlientow()) << p.opis;
            EXPECT_TRUE(przyciski.cmdDopiszKlienta) << p.opis;
            // The refused case has an empty `sprawdz`, and calling an empty std::function throws,
            // so the loop must move on here.
            continue;
        }
        EXPECT_EQ(w.pozycja, 7) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Klient dopisany do zbioru klientów na pozycji 7"))) << p.opis;
        EXPECT_FALSE(przyciski.cmdDopiszKlienta) << p.opis;
        EXPECT_TRUE(przyciski.CmdDoSprzedazy) << p.opis;
        EXPECT_EQ(s.stan.tryby.TrybWyboru, 0) << p.opis;
        // Adding must leave the six earlier records as they were, byte for byte.
        EXPECT_TRUE(s.bajty().startsWith(SzescKlientow())) << p.opis;
        p.sprawdz(s.wiersz(7));
        // The save puts the cleaned values back into `pola`, so the card shows what the file now
        // holds.
        EXPECT_EQ(pola.txtNazwiskoK, s.wiersz(7).NazwiskoKl.tekst()) << p.opis;
    }
}

TEST(ZaladujKarteKlienta, TrybyDopisania) {
    // Both modes open a card for adding, with the NIP that was searched for already filled in.
    // Mode 4 also allows passing the customer to a sale and skips the reminder about required
    // fields. The default key is enough, as no record is to be loaded.
    for (int tryb : {2, 4}) {
        FirmaKlientow s;
        s.stan.tryby.TrybWyboru = tryb;
        s.stan.klient.NipKlienta = QStringLiteral("SZUKANY");
        const ZaladowanieKartyKlienta z = ZaladujKarteKlienta(s.stan, s.dialogi, {});
        EXPECT_EQ(z.pola.txtNIPpesK, u"SZUKANY");
        EXPECT_EQ(z.pola.txtKraj, u"POLSKA");
        EXPECT_EQ(z.pola.txtKodKrajuSiedziby, u"PL");
        EXPECT_FALSE(z.przyciski.cmdZmianyK);
        EXPECT_EQ(z.przyciski.CmdDoSprzedazy, tryb == 4);
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral("Dopisując klienta wypełnij obowiązkowo wszystkie czerwone pola")),
                  tryb == 2);
    }
}

TEST(ZaladujKarteKlienta, BrakZbioruNicNieTworzy) {
    FirmaKlientow s;
    s.stan.tryby.TrybWyboru = 1;
    // The record is built in memory because there is no customer file to read a row from.
    const Klient k = RekordKlienta(1, {.nazwisko = QStringLiteral("Nowak")});
    const ZaladowanieKartyKlienta z = ZaladujKarteKlienta(s.stan, s.dialogi, EdytujKlienta(s.stan, 1, &k));
    EXPECT_FALSE(z.znaleziono);
    // Exactly two dialogs come, in this order: the one about the missing file, then the error.
    // Neither may leave a new file behind.
    ASSERT_EQ(s.dialogi.zapis().size(), 2u);
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, u"Nie znaleziono zbioru Wybrać! OK Zalozyc");
    EXPECT_TRUE(s.dialogi.zapis()[1].tekst.startsWith(u" Błąd 53 w  linii "));
    EXPECT_FALSE(s.plik().istniejePlik());
}

TEST(ZaladujKarteKlienta, EdycjaPokazujeRekordZPozycji) {
    FirmaKlientow s;
    s.zapiszBajty(SzescKlientow());
    const KartaEdycji obcy = Edytuj(s, 5);
    ASSERT_TRUE(obcy.zaladowanie.znaleziono);
    EXPECT_EQ(obcy.zaladowanie.pola.txtKraj, u"NIEMCY");
    EXPECT_EQ(obcy.zaladowanie.pola.txtKodKrajuSiedziby, u"DE");
    // The foreign customer's nine-character NIP reaches the card as it stands, although the
    // NaprawKlienta test empties one of that length.
    EXPECT_EQ(obcy.zaladowanie.pola.txtNIPpesK, u"123456789");
    EXPECT_EQ(obcy.zaladowanie.pola.podpowiedzSkrotu, u"MUELLER");
    EXPECT_EQ(obcy.zaladowanie.pola.LBNumer, u"5");
    const KartaEdycji ala = Edytuj(s, 4);
    EXPECT_EQ(ala.zaladowanie.pola.txtNIPpesK, u"5841234567");

    // A record no longer the chosen customer's, or no row at all.
    const Klient inny = RekordKlienta(2, {.nazwisko = QStringLiteral("Ktoś")});
    // The key names Ktoś at position 2, where the file holds somebody else. The position alone
    // must not be enough to load a record, or the user would edit the wrong customer.
    const KluczKartyKlienta klucz = EdytujKlienta(s.stan, 2, &inny);
    EXPECT_FALSE(ZaladujKarteKlienta(s.stan, s.dialogi, klucz).znaleziono);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Nie znaleziono wybranego klienta")));
    // Position 0 with no record means that no row was chosen, and it must end as a customer not
    // found.
    EXPECT_FALSE(ZaladujKarteKlienta(s.stan, s.dialogi, EdytujKlienta(s.stan, 0, nullptr)).znaleziono);
}

TEST(ZapiszZmianyKlienta, ZmieniaTylkoZapisywanyRekord) {
    FirmaKlientow s;
    s.zapiszBajty(SzescKlientow());
    KartaEdycji k = Edytuj(s, 3);
    ASSERT_TRUE(k.zaladowanie.znaleziono);
    PolaKartyKlienta pola = k.zaladowanie.pola;
    pola.txtRodzajPlatnikaK = QStringLiteral("r");
    // The save fills both cleared boxes again, the town with ŁÓDŹ and the country with POLSKA, and
    // the town also goes back into `pola`.
    pola.txtMiejscK.clear();
    pola.txtKraj.clear();
    const WynikZapisuKarty w = ZapiszZmianyKlienta(s.stan, s.dialogi, pola, k.zaladowanie.przyciski, k.klucz);
    ASSERT_TRUE(w.zapisano);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Zmiany zostały wprowadzone")));
    const std::vector<Klient> przed = CzytajKlientow(SzescKlientow()).rekordy, po = s.rekordy();
    ASSERT_EQ(po.size(), 6u);
    // Index 2 is the saved record and is left out. The others are compared in their raw form,
    // which also shows a change of quoting that the plain text would hide.
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u})
        for (int p = 1; p <= LiczbaPozycjiKlienta; ++p)
            EXPECT_EQ(po[i].pole(p).surowe(), przed[i].pole(p).surowe()) << i << ' ' << p;
    const Klient& z = po[2];
    EXPECT_EQ(z.VatKl.tekst(), u"R");
    EXPECT_EQ(z.MiejscowoscKl.tekst(), u"ŁÓDŹ");
    EXPECT_EQ(pola.txtMiejscK, u"ŁÓDŹ");
    EXPECT_EQ(z.KRAJ.tekst(), u"POLSKA");
    // Short names are padded with blanks to eight characters: the five letters of Zięba get three.
    EXPECT_EQ(z.SkrotKl.tekst(), u"Zięba   ");
    EXPECT_EQ(z.NrDomuKl.tekst(), u"12");
    EXPECT_TRUE(z.PlatnikKl.jestPusty());
    EXPECT_EQ(z.Nrkl.surowe(), QByteArrayView("\"3\""));
    EXPECT_EQ(s.stan.tryby.TrybWyboru, 0);
    EXPECT_TRUE(w.zamknijListe);
}

TEST(ZapiszZmianyKlienta, PustyRodzajPlatnikaInnegoRekorduZostaje) {
    // Record 4 has no payer type; saving record 5 leaves it (and every other record) as read.
    FirmaKlientow s;
    // The fifth value is the payer type: QString() leaves Dudek's empty, and Ebert gets U.
    s.zapisz({{QStringLiteral("Adamski"), QStringLiteral("Jan"), {}, QStringLiteral("ADAM")},
              {QStringLiteral("Bielski"), QStringLiteral("Ewa"), {}, QStringLiteral("BIEL")},
              {QStringLiteral("Cichy"), QStringLiteral("Olga"), {}, QStringLiteral("CICH")},
              {QStringLiteral("Dudek"), QStringLiteral("Piotr"), {}, QStringLiteral("DUDE"), QString()},
              {QStringLiteral("Ebert"), QStringLiteral("Anna"), {}, QStringLiteral("EBER"), QStringLiteral("U")}});
    const std::vector<Klient> przed = s.rekordy();
    KartaEdycji k = Edytuj(s, 5);
    ASSERT_TRUE(k.zaladowanie.znaleziono);
    PolaKartyKlienta pola = k.zaladowanie.pola;
    pola.txtUwagiK = QStringLiteral("stały klient");
    ASSERT_TRUE(ZapiszZmianyKlienta(s.stan, s.dialogi, pola, k.zaladowanie.przyciski, k.klucz).zapisano)
        << s.dialogi.komunikaty().join(u'|').toStdString();
    const std::vector<Klient> po = s.rekordy();
    ASSERT_EQ(po.size(), 5u);
    // NaprawKlientaPoKarcie turns an empty payer type into U, but that repair may touch only the
    // record being saved, so Dudek keeps his pair of empty quotes.
    EXPECT_EQ(po[3].VatKl.surowe(), QByteArrayView("\"\""));
    for (std::size_t i = 0; i < 4; ++i)
        for (int p = 1; p <= LiczbaPozycjiKlienta; ++p)
            EXPECT_EQ(po[i].pole(p).surowe(), przed[i].pole(p).surowe()) << i << ' ' << p;
}

TEST(ZapiszZmianyKlienta, OdmowyNieZmieniajaZbioru) {
    const struct {
        // An empty or blank type stops the save, while three letters only draw a warning and are
        // stored in capitals, abc as ABC. Type V also needs a NIP longer than nine characters. A
        // refusal must leave the file's bytes unchanged, whatever the message.
        const char* opis;
        QString platnik, nip;
        const char* komunikat;
        bool zapisano;
    } przypadki[] = {
        {"empty payer type", "", "1234563218", " Ustal rodzaj płatnika VAT", false},
        {"a blank payer type", " ", "1234563218", " Ustal rodzaj płatnika VAT", false},
        {"v with a 9-character NIP", "v", "123456789", " Płatnik VAT", false},
        {"three letters warned and stored", "abc", "1234563218", " Tylko jedna literka V,lub M , U , O , R , S", true},
    };
    for (const auto& p : przypadki) {
        FirmaKlientow s;
        s.zapiszBajty(SzescKlientow());
        KartaEdycji k = Edytuj(s, 1);
        PolaKartyKlienta pola = k.zaladowanie.pola;
        pola.txtRodzajPlatnikaK = p.platnik;
        pola.txtNIPpesK = p.nip;
        EXPECT_EQ(ZapiszZmianyKlienta(s.stan, s.dialogi, pola, k.zaladowanie.przyciski, k.klucz).zapisano, p.zapisano)
            << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(p.komunikat))) << p.opis;
        if (p.zapisano)
            EXPECT_EQ(s.wiersz(1).VatKl.tekst(), p.platnik.toUpper()) << p.opis;
        else
            EXPECT_EQ(s.bajty(), SzescKlientow()) << p.opis;
    }
}

TEST(ZapiszZmianyKlienta, DwaImiennikiIRekordZnikniety) {
    FirmaKlientow s;
    // Rows 1 and 3 agree in name, first name and NIP, so only the position in the key tells them
    // apart.
    s.zapisz({{.nazwisko = "Kowal", .imie = "Jan", .nip = "1234563218"},
              {.nazwisko = "Inny", .nip = "1234563218"},
              {.nazwisko = "Kowal", .imie = "Jan", .nip = "1234563218"}});
    KartaEdycji k = Edytuj(s, 3);
    PolaKartyKlienta pola = k.zaladowanie.pola;
    pola.txtUwagiK = QStringLiteral("drugi");
    ASSERT_TRUE(ZapiszZmianyKlienta(s.stan, s.dialogi, pola, k.zaladowanie.przyciski, k.klucz).zapisano);
    EXPECT_EQ(s.wiersz(3).UwagiKL.tekst(), u"drugi");
    // This is still the filler text for item 15 of record 1, so the note did not land on the first
    // namesake.
    EXPECT_EQ(s.wiersz(1).UwagiKL.tekst(), u"Pole15 1");

    // Meanwhile another window removed the customer: nothing is written.
    s.zapisz({{.nazwisko = "Kowal", .imie = "Jan", .nip = "1234563218"}, {.nazwisko = "Inny", .nip = "1234563218"}});
    const QByteArray przed = s.bajty();
    // The first save already showed the success message, so the log has to be emptied before its
    // absence can be checked.
    s.dialogi.wyczysc();
    // Position 3 is gone. Row 1 carries the same details, yet the save must not fall back to it,
    // since it cannot tell a moved record from a namesake.
    EXPECT_FALSE(ZapiszZmianyKlienta(s.stan, s.dialogi, pola, k.zaladowanie.przyciski, k.klucz).zapisano);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Nie znaleziono wybranego klienta")));
    EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("Zmiany zostały wprowadzone")));
    EXPECT_EQ(s.bajty(), przed);
}

TEST(NaprawKlienta, NaprawyRekorduPrzedKarta) {
    // Place names are compared without regard to case, and the street goes only when it, the town
    // and the post office all agree. A missing short name is made of the first eight characters of
    // the name, padded with blanks: Przedsiebior gives Przedsie, and Abc gets five blanks. The NIP
    // is judged by its length with dashes: 9 characters are emptied and the payer becomes U, 10
    // are kept even as 12-3456789, and the 13 of 123-456-32-18 lose their dashes.
    const struct {
        const char* opis;
        std::function<void(Klient&)> ustaw;
        std::function<void(const Klient&)> sprawdz;
    } przypadki[] = {
        {"street, town and post office alike lose the street",
         [](Klient& k) { k.UlicaKl = Item::Tekst("ŁÓDŹ"); k.MiejscowoscKl = Item::Tekst("łódź"); k.PocztaKl = Item::Tekst("Łódź"); },
         [](const Klient& k) { EXPECT_TRUE(k.UlicaKl.pusty()); }},
        {"street and town alone keep the street",
         [](Klient& k) { k.UlicaKl = Item::Tekst("Łódź"); k.MiejscowoscKl = Item::Tekst("Łódź"); k.PocztaKl = Item::Tekst("Zgierz"); },
         [](const Klient& k) { EXPECT_EQ(k.UlicaKl.tekst(), u"Łódź"); }},
        {"empty country: POLSKA without the EU prefix",
         [](Klient& k) { k.KRAJ = Item::Tekst(""); k.NipSEU = Item::Tekst("DE"); },
         [](const Klient& k) { EXPECT_EQ(k.KRAJ.tekst(), u"POLSKA"); EXPECT_TRUE(k.NipSEU.pusty()); }},
        {"a foreign customer keeps country, code and prefix",
         [](Klient& k) { k.KRAJ = Item::Tekst("NIEMCY"); k.NipSEU = Item::Tekst("DE"); k.KodKrajuNadaniaNIP = Item::Tekst("DE"); },
         [](const Klient& k) { EXPECT_EQ(k.NipSEU.tekst(), u"DE"); EXPECT_EQ(k.KodKrajuNadaniaNIP.tekst(), u"DE"); }},
        {"short name of 12 characters", [](Klient& k) { k.SkrotKl = Item(); k.NazwiskoKl = Item::Tekst("Przedsiebior"); },
         [](const Klient& k) { EXPECT_EQ(k.SkrotKl.tekst(), u"Przedsie"); }},
        {"short name of 3 letters", [](Klient& k) { k.SkrotKl = Item(); k.NazwiskoKl = Item::Tekst("Abc"); },
         [](const Klient& k) { EXPECT_EQ(k.SkrotKl.tekst(), u"Abc     "); }},
        {"empty NIP country code: PL for both", [](Klient& k) { k.KodKrajuNadaniaNIP = Item(); },
         [](const Klient& k) { EXPECT_EQ(k.KodKrajuSiedziby.tekst(), u"PL"); EXPECT_EQ(k.KodKrajuNadaniaNIP.tekst(), u"PL"); }},
        {"NIP of 9 digits: empty, payer U", [](Klient& k) { k.NipKl = Item::Tekst("123456789"); },
         [](const Klient& k) { EXPECT_TRUE(k.NipKl.pusty()); EXPECT_EQ(k.VatKl.tekst(), u"U"); }},
        {"NIP of 10 kept", [](Klient& k) { k.NipKl = Item::Tekst("12-3456789"); },
         [](const Klient& k) { EXPECT_EQ(k.NipKl.tekst(), u"12-3456789"); EXPECT_EQ(k.VatKl.tekst(), u"V"); }},
        {"NIP of 13 with dashes cleaned", [](Klient& k) { k.NipKl = Item::Tekst("123-456-32-18"); },
         [](const Klient& k) { EXPECT_EQ(k.NipKl.tekst(), u"1234563218"); }},
        {"house number trimmed", [](Klient& k) { k.NrDomuKl = Item::Tekst(" 12 "); },
         [](const Klient& k) { EXPECT_EQ(k.NrDomuKl.tekst(), u"12"); }},
    };
    for (const auto& p : przypadki) {
        // The starting record has a ten-digit NIP and a short name, so the repairs of these two
        // act only where a case changes them.
        Klient k = RekordKlienta(4, {.nazwisko = QStringLiteral("N"), .nip = QStringLiteral("1234563218"), .skrot = QStringLiteral("S")});
        p.ustaw(k);
        NaprawKlientaPrzedKarta(k);
        SCOPED_TRACE(p.opis);
        p.sprawdz(k);
    }
    // The repair after the card fills an empty payer type with U and rebuilds the account from the
    // customer's number: 201-9 on record 4 becomes 201-4.
    Klient k = RekordKlienta(4, {.vat = QString()});
    k.NrKontaWnMa = Item::Tekst(QStringLiteral("201-9"));
    NaprawKlientaPoKarcie(k);
    EXPECT_EQ(k.VatKl.tekst(), u"U");
    EXPECT_EQ(k.NrKontaWnMa.tekst(), u"201-4");
}

TEST(SzukajAdresuKarty, KodPocztaIMiejscowosc) {
    FirmaKlientow s;
    // After the number come the code, post office, town, commune and voivodeship; the street is
    // the eighth item. Post office and town differ in letter case, which shows which of them was
    // copied to the card.
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta"),
                    QStringLiteral("\"1\",\"90-001\",\"ŁÓDŹ\",\"Łódź\",\"Łódź gm\",\"łódzkie\",\"Łódź pow\",\"Ulica\",,,,\n"
                                   "\"2\",\"00-950\",\"Warszawa\",\"WARSZAWA\",\"Warszawa gm\",\"mazowieckie\",\"warszawski\",\"\",,,,\n"));
    const struct {
        const char* opis;
        PoleAdresu pole;
        QString tekst;
        bool znaleziono;
        QString miejscowosc;
    } przypadki[] = {
        {"a code with a trailing blank is not found", PoleAdresu::Kod, "00-950 ", false, "00-950 "},
        {"the code without it is", PoleAdresu::Kod, "00-950", true, "WARSZAWA"},
        {"a post office in lower case", PoleAdresu::Poczta, "łódź", true, "Łódź"},
        {"the town takes the row's text", PoleAdresu::Miejscowosc, "warszawa", true, "WARSZAWA"},
    };
    for (const auto& p : przypadki) {
        s.dialogi.wyczysc();
        PolaKartyKlienta pola;
        (p.pole == PoleAdresu::Kod ? pola.txtKODK : p.pole == PoleAdresu::Poczta ? pola.txtPocztK : pola.txtMiejscK) = p.tekst;
        SzukajAdresuKarty(s.stan, s.dialogi, p.pole, pola);
        // A hit is silent; a miss must show a dialog.
        EXPECT_EQ(s.dialogi.zapis().empty(), p.znaleziono) << p.opis;
        if (p.pole != PoleAdresu::Kod || p.znaleziono) {
            EXPECT_EQ(pola.txtMiejscK, p.znaleziono ? p.miejscowosc : QString()) << p.opis;
        }
        if (!p.znaleziono) {  // the last row read
            EXPECT_EQ(s.stan.roboczy.RoboczaPoczta, u"Warszawa") << p.opis;
        }
    }
    PolaKartyKlienta pola;
    pola.txtPocztK = QStringLiteral("łódź");
    SzukajAdresuKarty(s.stan, s.dialogi, PoleAdresu::Poczta, pola);
    EXPECT_EQ(pola.txtKODK, u"90-001");
    EXPECT_EQ(pola.txtWOJK, u"łódzkie");
    EXPECT_EQ(pola.txtGMINK, u"Łódź gm");
    // The street of the row found goes only to the working state, checked next, and the card's own
    // street box stays empty.
    EXPECT_EQ(pola.txtUlicaK, QString());
    EXPECT_EQ(s.stan.roboczy.RoboczaUlica, u"Ulica");
}

TEST(NowyAdresDoKodow, OdmawiaPowtorzeniaINumerujeOdNowa) {
    FirmaKlientow s;
    // Numbers 7 and 3 are out of order, so renumbering is visible: the two rows become 1 and 2,
    // and the new one gets 3.
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta"),
                    QStringLiteral("\"7\",\"90-001\",\"ŁÓDŹ\",\"Łódź\",\"\",\"\",\"\",\"\",,,,\"x\"\n"
                                   "\"3\",\"00-950\",\"Warszawa\",\"Warszawa\",\"\",\"\",\"\",\"\",\"a\",,,\n"));
    PolaKartyKlienta pola;
    pola.txtKODK = QStringLiteral("90-001");
    pola.txtPocztK = QStringLiteral("łódź");
    pola.txtMiejscK = QStringLiteral("ŁÓDŹ");
    // Code, post office and town all match the first row apart from letter case, which is enough
    // to refuse the address as a repeat.
    EXPECT_EQ(NowyAdresDoKodow(s.stan, s.dialogi, pola), NowyAdres::Istnieje);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Taki adres kodowy jusz istnieje w Bazie kodów")));
    pola.txtKODK = QStringLiteral("30-001");
    pola.txtUlicaK = QStringLiteral("Rynek");
    EXPECT_EQ(NowyAdresDoKodow(s.stan, s.dialogi, pola), NowyAdres::Dopisano);
    // The new row ends with the same last four items as the row before it, not with the "x" of the
    // first. The older rows keep their items and change only their numbers.
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta")),
              QStringLiteral("\"1\",\"90-001\",\"ŁÓDŹ\",\"Łódź\",\"\",\"\",\"\",\"\",,,,\"x\"\r\n"
                             "\"2\",\"00-950\",\"Warszawa\",\"Warszawa\",\"\",\"\",\"\",\"\",\"a\",,,\r\n"
                             "\"3\",\"30-001\",\"łódź\",\"ŁÓDŹ\",\"\",\"\",\"\",\"Rynek\",\"a\",,,\r\n"));

    FirmaKlientow pusty;
    // An empty table is not an error: the address is added as number 1.
    pusty.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta"), QString());
    EXPECT_EQ(NowyAdresDoKodow(pusty.stan, pusty.dialogi, pola), NowyAdres::Dopisano);
    EXPECT_TRUE(pusty.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta")).startsWith(u"\"1\",\"30-001\""));
}

TEST(KartaKlienta, PrzekazaniaDoFakturyZamowieniaIListy) {
    FirmaKlientow s;
    PolaKartyKlienta pola = NowyKlient();
    KartaDoFakturySprzedazy(s.stan, pola);
    // The invoice gets the name trimmed, but without the capital letter that adding the customer
    // would give it.
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, u"kowalski");
    EXPECT_EQ(s.stan.klient.KrajKlienta, u"POLSKA");
    EXPECT_TRUE(KartaDoZamowienia(s.stan, s.dialogi, pola));
    // The order takes the name as typed, blanks included, and replaces what the invoice hand-over
    // had put into the state.
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, u"  kowalski ");
    pola.txtNazwiskoK.clear();
    EXPECT_FALSE(KartaDoZamowienia(s.stan, s.dialogi, pola));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Nie wypełnione wazne dane dla klienta ")));
    // A document left open here shows that going to the customer list resets it, along with
    // setting mode 2.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdWydanieWZ;
    KartaDoKlientow(s.stan);
    EXPECT_EQ(s.stan.tryby.TrybWyboru, 2);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(ZapiszZmianyKlienta, ZmianaInnegoStanowiskaWTrakcieNieGinie) {
    // A customer another workstation adds while the card is saved stays in the file beside the saved change.
    FirmaKlientow s;
    s.zapiszBajty(SzescKlientow());
    KartaEdycji k = Edytuj(s, 3);
    ASSERT_TRUE(k.zaladowanie.znaleziono);
    PolaKartyKlienta pola = k.zaladowanie.pola;
    pola.txtRodzajPlatnikaK = QStringLiteral("r");
    // One more record, numbered 7 to follow the six in the file, in the bytes that the other
    // workstation adds.
    const QByteArray dopisany = ZapiszKlientow({RekordKlienta(7, {.nazwisko = QStringLiteral("Baran")})});
    // The result is kept outside the lambda, because an ASSERT inside it would leave only the
    // lambda and the test would go on.
    bool zapisano = false;
    ZmianaInnegoStanowiskaWTrakcie(s.plik(), dopisany, [&] {
        zapisano = ZapiszZmianyKlienta(s.stan, s.dialogi, pola, k.zaladowanie.przyciski, k.klucz).zapisano;
    });
    ASSERT_TRUE(zapisano);
    const std::vector<Klient> po = s.rekordy();
    // Seven records mean that the save worked on the file as it stood at the moment of writing.
    // With the contents read when the card was opened, Baran would be lost.
    ASSERT_EQ(po.size(), 7u);
    EXPECT_EQ(po[2].VatKl.tekst(), u"R");
    EXPECT_EQ(po[6].NazwiskoKl.tekst(), u"Baran");
}

namespace {
// A customer file of `n` records in the forms a file edited by hand or by older writers may hold: item 1 quoted,
// bare or with blanks; texts with quoted commas, Polish letters, blanks after them or left open at a line end;
// empty items as empty lines and as ""; accounts that follow the number, are wrong or missing; now and then
// a separator that is LF or CR alone or a comma (`odstep` in a thousand items), an empty line between records;
// and an end of the file with or without a line end, with blank lines or the end-of-file mark.
QByteArray KlienciWOsobliwychFormach(std::mt19937& los, int n, int odstep) {
    const char* const inne[] = {"\n", "\r", ","};
    // With `odstep` 0 the comparison is never true, so the separators are all CRLF; with 39 about
    // one in 26 is an odd one.
    const auto separator = [&] { return los() % 1000 < static_cast<unsigned>(odstep) ? inne[los() % 3] : "\r\n"; };
    // The letter d is written as \x64 because a plain d right after \xf3 would be read as one more
    // hexadecimal digit of that escape.
    const char* const teksty[] = {"\"\"", "", "\"x\"", "\"a, b\"", "\"\xb3\xf3\x64\x9f \" ", "12.5", " \"t\"  "};
    QByteArray b;
    for (int i = 1; i <= n; ++i) {
        const QByteArray nr = QByteArray::number(i);
        // One number in five gets blanks around it, one stands bare and three are quoted.
        switch (los() % 5) {
        case 0: b += ' ' + nr + ' '; break;
        case 1: b += nr; break;
        default: b += '"' + nr + '"';
        }
        b += separator();
        b += los() % 4 ? "\"Nazwisko " + nr + "\"" : "\"Kowal, \xb9" + nr + "\"";
        b += separator();
        b += "\"Jan\"";
        // The loop stops before the last item, because that is the account, written below from the
        // number. About one text in 200 is left open; if a comma is the separator behind it, the
        // comma becomes part of the text and the following items move up by one.
        for (int k = 4; k <= LiczbaPozycjiKlienta - 1; ++k) {
            b += separator();
            // A text left open ends at its line end.
            if (los() % 200 == 0) b += "\"otwarty";
            else b += teksty[los() % std::size(teksty)];
        }
        b += separator();
        // Of twelve accounts nine are right, one is right with blanks behind it, one is missing
        // and one is 201-99. The last is wrong in each file the test below makes, as those have at
        // most 79 records.
        switch (los() % 12) {
        case 0: b += "\"201-99\""; break;
        case 1: break;
        case 2: b += "\"201-" + nr + "\"  "; break;
        default: b += "\"201-" + nr + '"';
        }
        // The last record lacks its separator in about one file in three; between records there is
        // always one.
        if (i < n || los() % 3) b += separator();
        if (los() % 40 == 0) b += "\r\n";
    }
    // About half the files get nothing more, a quarter the end-of-file mark and a quarter blank
    // lines.
    switch (los() % 4) {
    case 0: b += '\x1a'; break;
    case 1: b += "\r\n\r\n"; break;
    default: break;
    }
    return b;
}

// What the save of the card makes of `przed` when it saves the customer at `pozycja` and gives `po`, worked out
// by reading every record whole: each of the others with its account set from its number, written by the writer,
// and the saved one as it stands in `po`. None when the save is not to write: the file is cut short, or the
// record is missing or no longer the chosen customer.
std::optional<QByteArray> ZapisCalymiRekordami(const QByteArray& przed, const QByteArray& po, const KluczKartyKlienta& klucz) {
    std::vector<Klient> rekordy;
    PrzegladRekordow<Klient> przeglad(przed);
    while (przeglad.nastepny()) rekordy.push_back(przeglad.rekord());
    // The size is checked before the record is indexed. The position must be at least 1, as 0
    // would wrap round to a huge index in the cast.
    if (przeglad.rekordPrzerwania() || klucz.pozycja > static_cast<int>(rekordy.size()) ||
        !TenSamKlient(rekordy[static_cast<std::size_t>(klucz.pozycja - 1)], klucz))
        return std::nullopt;
    PrzegladRekordow<Klient> zapisane(po);
    // Stepping `pozycja` times leaves the reader on the saved record, which is used further down.
    // If it is not there, the text returned makes the comparison fail, whereas an empty optional
    // would mean that refusing to write was right.
    for (int i = 0; i < klucz.pozycja; ++i)
        if (!zapisane.nastepny()) return QByteArray("(the saved record is missing)");
    // An account is replaced only when its text differs from the one made from the number. The
    // loop also touches the saved record, which does no harm because it is replaced right after.
    for (Klient& k : rekordy) {
        const QString konto = KontoWnMaKlienta(k.Nrkl.tekst());
        if (k.NrKontaWnMa.tekst() != konto) k.NrKontaWnMa = Item::Tekst(konto);
    }
    // Since the saved record comes from the result itself, the comparison judges the other records
    // and the layout; what the card puts into its own record is the business of the tests above.
    rekordy[static_cast<std::size_t>(klucz.pozycja - 1)] = zapisane.rekord();
    return ZapiszKlientow(rekordy);
}
}  // namespace

TEST(ZapiszZmianyKlienta, InneRekordyJakPrzepisaneCalymiRekordami) {
    // The save copies the other records from the bytes read where they stand as the writer writes them, and
    // writes the others anew: the file must be the one a rewrite of every record read whole gives.
    struct Przypadek {
        std::string opis;
        QByteArray bajty;
        int pozycja;
    };
    // The records are made one by one, so that a case can damage one of them and leave its
    // neighbours as the writer made them.
    const QByteArray r1 = ZapiszKlientow({RekordKlienta(1, {.nazwisko = QStringLiteral("Adamski")})}),
                     r2 = ZapiszKlientow({RekordKlienta(2, {.nazwisko = QStringLiteral("Bielski")})}),
                     r3 = ZapiszKlientow({RekordKlienta(3, {.nazwisko = QStringLiteral("Cichy")})});
    // Replaces occurrence `ktory` of `co`, counted from 0. The first search starts at 0 and each
    // later one just behind the previous hit, so 10 changes the eleventh line end. `co` must occur
    // often enough, as a search that fails is not caught here.
    const auto zamien = [](QByteArray b, const char* co, const char* na, int ktory = 0) {
        qsizetype at = -1;
        for (int i = 0; i <= ktory; ++i) at = b.indexOf(co, at + 1);
        return b.replace(at, static_cast<qsizetype>(std::strlen(co)), na);
    };
    // The writer puts each item on its own CRLF line, 38 to a record, so line end 37 is the one
    // after the last item. Chopping 2 bytes takes off the final line end; chopping 4 also takes
    // the closing quote and the digit, so that "201-3" ends as "201- with its quote open.
    std::vector<Przypadek> przypadki = {
        {"writer's form", r1 + r2 + r3, 2},
        {"the first saved", r1 + r2 + r3, 1},
        {"the last saved", r1 + r2 + r3, 3},
        {"LF file", QByteArray(r1 + r2 + r3).replace("\r\n", "\n"), 2},
        {"CR file", QByteArray(r1 + r2 + r3).replace("\r\n", "\r"), 2},
        {"one LF in the record before", zamien(r1, "\r\n", "\n", 10) + r2 + r3, 2},
        {"a CR alone after the last item of the record after", r1 + r2 + zamien(r3, "\r\n", "\r", 37), 2},
        {"two items on a line", r1 + r2 + zamien(r3, "\r\n", ",", 20), 1},
        {"a wrong account", zamien(r1, "\"201-1\"", "\"201-7\"") + r2 + r3, 3},
        {"an empty account", zamien(r1, "\"201-1\"", "") + r2 + r3, 3},
        {"a bare number and its account", zamien(r1, "\"1\"", " 1 ") + r2 + r3, 2},
        {"quoted commas and blanks", zamien(r1, "\"Pole5 1\"", "\"a, b\"  ") + r2 + r3, 2},
        {"a text left open", zamien(r1, "\"Pole5 1\"", "\"otwarty") + r2 + r3, 2},
        {"no line end at the end", r1 + r2 + r3.chopped(2), 1},
        {"the end-of-file mark", r1 + r2 + r3 + "\x1a", 1},
        {"blank lines at the end", r1 + r2 + r3 + "\r\n\r\n", 1},
        {"a comma after the last item", r1 + r2 + r3.chopped(2) + ",\r\n", 1},
        {"an empty line between records", r1 + "\r\n" + r2 + r3, 1},
        {"cut inside the last record", r1 + r2 + r3.first(r3.size() / 2), 1},
        {"cut inside the last item", r1 + r2 + r3.chopped(4), 2},
    };
    // The standard fixes the output of std::mt19937 for a given seed, so each run makes the same
    // files and a failing "generated" case can be repeated by its number.
    std::mt19937 los(44);
    for (int i = 0; i < 40; ++i) {
        const int n = 20 + static_cast<int>(los() % 60);
        // Ten of the forty files, those with `i` divisible by 4, have only CRLF as separator; the
        // others have up to 39 odd ones in a thousand items.
        QByteArray b = KlienciWOsobliwychFormach(los, n, i % 4 == 0 ? 0 : static_cast<int>(los() % 40));
        // Six files, from `i` 3 to 38 in steps of 7, lose 1 to 300 bytes at the end, so a cut may
        // fall inside an item or between two.
        if (i % 7 == 3) b.chop(static_cast<qsizetype>(los() % 300) + 1);
        przypadki.push_back({"generated " + std::to_string(i), b, 1 + static_cast<int>(los() % static_cast<unsigned>(n))});
    }
    for (const Przypadek& p : przypadki) {
        FirmaKlientow s;
        s.zapiszBajty(p.bajty);
        const std::vector<Klient> wiersze = s.rekordy();
        if (p.pozycja > static_cast<int>(wiersze.size())) continue;  // a row the list does not show
        KartaEdycji k = Edytuj(s, p.pozycja);
        PolaKartyKlienta pola = k.zaladowanie.pola;
        // The type and the notes are both changed, so a save that reports success has something to
        // write to the record.
        pola.txtRodzajPlatnikaK = QStringLiteral("R");
        pola.txtUwagiK = QStringLiteral("zmiana");
        const bool zapisano = ZapiszZmianyKlienta(s.stan, s.dialogi, pola, k.zaladowanie.przyciski, k.klucz).zapisano;
        // This has to follow the save, because it takes the saved record from the new bytes, while
        // the other records come from the bytes before it.
        const std::optional<QByteArray> oczekiwane = ZapisCalymiRekordami(p.bajty, s.bajty(), k.klucz);
        // The save must succeed exactly when the whole-record rewrite is possible; ASSERT stops at
        // the first case that differs and prints the dialogs shown.
        ASSERT_EQ(zapisano, oczekiwane.has_value()) << p.opis << '\n' << s.dialogi.komunikaty().join(u'|').toStdString();
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral("Zmiany zostały wprowadzone")), zapisano) << p.opis;
        // After a refusal the bytes expected are the input itself, so even a partial write would
        // be noticed.
        EXPECT_EQ(s.bajty(), oczekiwane.value_or(p.bajty)) << p.opis;
    }
}
