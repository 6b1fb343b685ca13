/*
 * Runs the purchase editor on the files of the Edycja fixture: the minus correction, the price
 * block, the addition of a line and the repeated entry of goods into stock. A test opens the
 * invoice into a StanEdytoraZakupu, queues the user's answers in the dialogs before the call that
 * asks for them, runs one operation and then reads the invoice, goods and register files again.
 * Refusals are checked by comparing the whole folder before and after, since an operation that
 * gives up must leave the files as they were. The table of price cases works on field values
 * alone, without files.
 */
#include "edycja_zakupu_testowa.h"

using namespace zakup_testowy;

// ---- the minus correction

TEST(WykonajFaktureMinusowa, KorektaInnegoMiesiaca) {
    Edycja s;
    s.stan.dokument.WybranaFakturaZakupu = Edycja::kPlik;
    // The invoice is from March and the working date now lies in April, so the correction must get
    // an April date, an April number and a file of its own.
    UstawDateListy(s.stan, "10-04-2024");
    StanEdytoraZakupu e = s.otworz();
    const QByteArray stara = s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300007.dat");
    // The number "0" is refused with a message and the question comes again, which is why a second
    // OK is queued before "K/1".
    s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("0").odpowiedz(Odpowiedz::OK).wpisz("K/1");
    ASSERT_TRUE(WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi)) << s.komunikaty().toStdString();
    EXPECT_TRUE(s.dialogi.pokazano("Błąd - brak wpisu nr faktury korekcyjnej !"));
    EXPECT_TRUE(s.dialogi.pokazano(" Faktura skorygowana  ! - Wydrukuj"));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300007.dat"), stara);
    EXPECT_EQ(e.plik, "Fz240400001.dat");
    const PlikFakturyZakupu k = s.czytaj("Fz240400001.dat");
    const NaglowekFakturyZakupu& h = k.naglowek;
    // 12 blanks, the P and 10 blanks keep the 23 characters of the original status.
    EXPECT_EQ(h.StatusZaplaty.tekst(), QString(12, u' ') + "P" + QString(10, u' '));
    EXPECT_EQ(h.OpisDokumentu.tekst(), "FZVKorekta do faktury :FV 7/03 z 14-03-2024");
    EXPECT_EQ(h.NumerFaktury.tekst(), "K/1 Korekta do faktury :FV 7/03 z 14-03-2024");
    EXPECT_EQ(h.DataZakupu.tekst(), "10-04-2024");
    EXPECT_EQ(h.SposobPlatnosci.tekst(), "Przelew 14 dni");
    // The terms and the codes are carried over from the original, unlike the date, the number and
    // the description.
    EXPECT_EQ(h.TerminIWplyw, s.faktura.naglowek.TerminIWplyw);
    EXPECT_EQ(h.KodyZakupu, s.faktura.naglowek.KodyZakupu);
    ASSERT_EQ(k.pozycje.size(), 3u);
    const QByteArray bajty = s.folder.czytajBajty("FIRMA\\Faktury\\Fz240400001.dat");
    // Quantities and amounts are written negated, as bare numbers with a point: 2,50 becomes -2.5.
    // The rate stays a quoted text. The readers called further down have to cope with this form.
    EXPECT_TRUE(bajty.contains("\"HERBATA\",-4,-2.5,-10,\"8\",-10.8,\"Towar\"")) << bajty.toStdString();
    // The editor goes on with the correction.
    EXPECT_EQ(e.naglowek.dataZakupu, "10-04-2024");
    EXPECT_EQ(e.naglowek.numerKolejny, "00001");
    EXPECT_EQ(e.wiersze[2][K::Ilosc], "-2,5");
    // -(123 + 61,5 + 10,8) = -195,3. The editor shows a comma where the file has a point.
    EXPECT_EQ(e.sumy.brutto, "-195,3");
    // The goods lowered by their lines, the namesake of another invoice not.
    const std::vector<Towar> t = s.towary();
    // KAWA had 7,00 left and the correction takes back the full 10 of its line, so the stock goes
    // below zero: 7 - 10 = -3. HERBATA ends at 2,50 - 2,50 = 0.
    EXPECT_EQ(t[0].Ilosc.tekst(), "-3,00");
    EXPECT_EQ(t[1].Ilosc.tekst(), "0,00");
    EXPECT_EQ(t[2].Ilosc.tekst(), "5,00");
    // Rows are indexed from 0 and months from 1, so index 3 is April.
    EXPECT_EQ(CzytajPlik(s.folder.plik("FIRMA\\Parametry\\NumZ24.dat")).split('\n')[3].trimmed(), "4,1,1");

    // The readers of purchase files take its bare numbers: the supplier's turnover and, once entered, the day's
    // purchase register.
    EXPECT_EQ(ObrotyKontrahenta(s.stan, "04", "2024", "HURTPOL"), QStringLiteral("-195,3"));
    // The register of the day is filled by this call, so it has to come before
    // WczytajDzienZakupow.
    ASSERT_TRUE(WpiszFaktureDoBazy(s.stan, e, s.dialogi));
    const DzienZakupow dzien = WczytajDzienZakupow(s.stan, QDate(2024, 4, 10));
    EXPECT_EQ(dzien.bladTowaru, "");
    EXPECT_EQ(dzien.wiersze.size(), 3u);

    // A later header save acts on the correction.
    NaglowekEdytoraZakupu n = e.naglowek;
    n.ulica = "Nowa";
    // The save goes by e.plik, which the correction has switched to the new file. Were it still
    // the old name, the March invoice compared below would change.
    ASSERT_TRUE(ZapiszNaglowekEdytora(s.stan, e, n, s.dialogi)) << s.komunikaty().toStdString();
    EXPECT_EQ(s.czytaj("Fz240400001.dat").naglowek.Ulica.tekst(), "Nowa");
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300007.dat"), stara);
}

// A year without its purchase table: the table is made and the month's first number taken.
TEST(WykonajFaktureMinusowa, BrakTabeliNumeracji) {
    Edycja s;
    // The fixture is moved to a year that has no NumZ25.dat; January is then the first row of the
    // table made for it.
    UstawDateListy(s.stan, "10-01-2025");
    StanEdytoraZakupu e = s.otworz();
    s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("K/1");
    ASSERT_TRUE(WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi)) << s.komunikaty().toStdString();
    EXPECT_EQ(e.plik, "Fz250100001.dat");
    EXPECT_EQ(CzytajPlik(s.folder.plik("FIRMA\\Parametry\\NumZ25.dat")).split('\n')[0].trimmed(), "1,1,1");
}

TEST(WykonajFaktureMinusowa, AnulowanieIIstniejacyPlik) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edycja&)> skrypt;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {"cancel at the question", [](Edycja& s) { s.dialogi.odpowiedz(Odpowiedz::Anuluj); }, nullptr},
        {"cancel in the number prompt", [](Edycja& s) { s.dialogi.odpowiedz(Odpowiedz::OK).anuluj(); }, nullptr},
        {"the file of the next number exists",
         [](Edycja& s) {
             // 42 is the number due next for March, so a file already under that name must block
             // the correction.
             s.folder.zapisz("FIRMA\\Faktury\\Fz240300042.dat", "\"x\"\r\n");
             s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("K/1");
         },
         "już jest zapisana"},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        p.skrypt(s);
        // Taken after the script has run, so that the file planted by the third case is part of
        // the state to be kept. The numbering table is in the snapshot too, so a refused
        // correction must not use up a number.
        const auto przed = s.pliki();
        EXPECT_FALSE(WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi)) << p.opis;
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        // The editor must stay on the original invoice; a later save would otherwise go to a file
        // that was not made.
        EXPECT_EQ(e.plik, Edycja::kPlik) << p.opis;
        if (p.komunikat) {
            EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << s.komunikaty().toStdString();
        }
    }
    // The question of the correction: No tells the user to ask the supplier.
    Edycja s;
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(PytanieKorektyFaktury(s.dialogi), WyborKorekty::Pozycji);
    EXPECT_TRUE(s.dialogi.pokazano("winien dokonywać Dostawca"));
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_EQ(PytanieKorektyFaktury(s.dialogi), WyborKorekty::Nic);
}

// ---- the price block of the editor

TEST(BlokCenEdytora, PrzypadkiBloku) {
    const StawkiVat stawki = ZwykleStawkiVat();
    // Each case fills some fields, performs an action and names the fields to check by pointers to
    // members, so that one loop can serve them whatever fields they touch.
    struct Przypadek {
        const char* opis;
        PolaPozycjiZakupu pola;
        std::function<void(PolaPozycjiZakupu&, TrybCeny&, Dialogs&)> dzialanie;
        std::vector<std::pair<QString PolaPozycjiZakupu::*, QString>> oczekiwane;
        TrybCeny tryb;
        const char* komunikat;  // shown, or nothing when null; " Przeliczono" is never shown otherwise
    };
    // Fields not listed stay empty, as in a form the user has not filled in.
    const auto pola = [](std::initializer_list<std::pair<QString PolaPozycjiZakupu::*, QString>> l) {
        PolaPozycjiZakupu p;
        for (const auto& [pole, tekst] : l) p.*pole = tekst;
        return p;
    };
    using P = PolaPozycjiZakupu;
    // Pressing Enter in the margin field. Two cases call it after a price button, to show that the
    // mode set by the button decides what is calculated.
    const auto marza = [&](P& p, TrybCeny& t, Dialogs& d) { EnterMarza(p, t, stawki, d, CenyEdytoraZakupu()); };
    // The first case: 10 x 1,155 = 11,55 net and 11,55 x 1,23 = 14,2065, rounded to 14,21. For the
    // gross purchase price, 12,30 / 1,23 = 10, a margin of 10 gives 11 and with VAT 13,53.
    const Przypadek przypadki[] = {
        {"a typed margin as typed", pola({{&P::cenaNettoZakupu, "10"}, {&P::vatSprzedazy, "23"}, {&P::marza, "15,5"}}), marza,
         {{&P::cenaNettoSprzedazy, "11,55"}, {&P::cenaBruttoSprzedazy, "14,21"}}, TrybCeny::tcMarza, nullptr},
        {"Ne at zw", pola({{&P::cenaNettoZakupu, "80"}, {&P::vatSprzedazy, "zw"}, {&P::cenaNettoSprzedazy, "100"}}),
         [&](P& p, TrybCeny& t, Dialogs& d) {
             // A sale price of 100 over a purchase price of 80 is a margin of 25. At zw the gross
             // price equals the net one, and the Enter that follows must leave the typed 100 as it
             // is.
             PrzyciskNetto(p, t, d, CenyEdytoraZakupu());
             marza(p, t, d);
         },
         {{&P::cenaBruttoSprzedazy, "100,00"}, {&P::marza, "25,00"}, {&P::cenaNettoSprzedazy, "100"}}, TrybCeny::tcNetto, nullptr},
        {"Ne without a purchase price stops",
         pola({{&P::cenaNettoZakupu, "0"}, {&P::vatSprzedazy, "23"}, {&P::cenaNettoSprzedazy, "100"}}),
         [](P& p, TrybCeny& t, Dialogs& d) { PrzyciskNetto(p, t, d, CenyEdytoraZakupu()); },
         {{&P::cenaBruttoSprzedazy, ""}}, TrybCeny::tcNetto, "Uzupełnij lub popraw cene zaupu sprzedaży towaru"},
        {"Br at 23", pola({{&P::cenaNettoZakupu, "80"}, {&P::vatSprzedazy, "23"}, {&P::cenaBruttoSprzedazy, "123"}}),
         [&](P& p, TrybCeny& t, Dialogs& d) {
             PrzyciskBrutto(p, t, d, false, CenyEdytoraZakupu());
             // Checked before the Enter below, so the margin is known to come from the button: 123
             // / 1,23 = 100, and 100 over 80 is 25.
             EXPECT_EQ(p.marza, "25");
             marza(p, t, d);
         },
         {{&P::marza, "25"}, {&P::cenaNettoSprzedazy, "100,00"}}, TrybCeny::tcBrutto, nullptr},
        {"gross purchase prices",
         pola({{&P::ilosc, "1"}, {&P::cenaBruttoZakupu, "12,30"}, {&P::vatZakupu, "23"}, {&P::marza, "10"}, {&P::vatSprzedazy, "23"}}),
         [](P& p, TrybCeny&, Dialogs& d) { PrzeliczWgCenZakupu(p, true, d); },
         {{&P::cenaNettoZakupu, "10"}, {&P::cenaNettoSprzedazy, "11"}, {&P::cenaBruttoSprzedazy, "13,53"}}, TrybCeny::tcMarza,
         " Przeliczono pozycje wg Ceny zakupu brutto"},
        {"net purchase prices at zw fail",
         pola({{&P::ilosc, "1"}, {&P::cenaNettoZakupu, "10"}, {&P::cenaBruttoZakupu, "x"}, {&P::vatZakupu, "zw"}, {&P::marza, "10"}}),
         [](P& p, TrybCeny&, Dialogs& d) { EXPECT_FALSE(PrzeliczWgCenZakupu(p, false, d)); },
         {{&P::cenaBruttoZakupu, "x"}, {&P::cenaNettoSprzedazy, ""}}, TrybCeny::tcMarza, "Błąd nr  13"},
        {"a margin without a purchase price", pola({{&P::cenaNettoZakupu, ""}, {&P::vatSprzedazy, "23"}, {&P::marza, "10"}}),
         marza, {{&P::cenaNettoSprzedazy, ""}}, TrybCeny::tcMarza,
         "Błąd - brak wpisanej ceny zakupu netto (lub kosztów własnych)"},
    };
    for (const Przypadek& p : przypadki) {
        // New dialogs for each case, otherwise a message of an earlier case would satisfy or spoil
        // the checks below.
        DialogiSkryptowe d;
        PolaPozycjiZakupu pp = p.pola;
        // Every case starts in the margin mode; the mode expected at the end shows whether the
        // action switched it.
        TrybCeny tryb = TrybCeny::tcMarza;
        p.dzialanie(pp, tryb, d);
        for (const auto& [pole, tekst] : p.oczekiwane) EXPECT_EQ(pp.*pole, tekst) << p.opis;
        EXPECT_EQ(tryb, p.tryb) << p.opis;
        if (p.komunikat) EXPECT_TRUE(d.pokazano(QString::fromUtf8(p.komunikat))) << p.opis;
        else EXPECT_TRUE(d.komunikaty().isEmpty()) << p.opis << d.komunikaty().join("|").toStdString();
        // Guards against a success message in the cases that end in an error or should stay
        // silent.
        if (!p.komunikat || QString(p.komunikat) != " Przeliczono pozycje wg Ceny zakupu brutto") {
            EXPECT_FALSE(d.pokazano("Przeliczono")) << p.opis;
        }
    }
}

// A pick from the goods dictionary: the fields by position, then the sale prices from the gross one.
TEST(BlokCenEdytora, WyborZeSlownika) {
    Edycja s;
    const StanEdytoraZakupu e = s.otworz();
    // An entry is one text of 111 characters from which the fields are cut by position, hence the
    // trimmed() on some of them below. A change of its width would shift the fields.
    ASSERT_EQ(e.slownik[0].size(), 111);
    PolaPozycjiZakupu p;
    WybierzZeSlownika(e.slownik[0], p);
    TrybCeny tryb = TrybCeny::tcMarza;
    PrzeliczCenyZeSlownika(p, tryb, s.dialogi);
    EXPECT_EQ(p.nazwa.trimmed(), "KAWA");
    // The quantity is the 7,00 of the goods record, not the 10,00 of the invoice line.
    EXPECT_EQ(p.ilosc, "7,00");
    EXPECT_EQ(p.vatSprzedazy.trimmed(), "23");
    // 14,76 / 1,23 = 12,00, and 12 over the purchase price of 10 is a margin of 20. The gross
    // price leads, so the mode ends as tcBrutto.
    EXPECT_EQ(p.cenaNettoSprzedazy, "12,00");
    EXPECT_EQ(p.marza, "20,00");
    EXPECT_EQ(tryb, TrybCeny::tcBrutto);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.komunikaty().toStdString();
}

// ---- the line addition and the second entry into stock

namespace {
// A new line ready to be added. The net price has three decimals so that rounding shows: 2 x
// 10,005 = 20,01. The name is in small letters because the saved line is expected in capitals.
PolaPozycjiZakupu Dodawana(const QString& cena = "10,005", const QString& ilosc = "2", const QString& vatZakupu = "23",
                           const QString& vatSprzedazy = "23", const QString& kw = "Towar") {
    PolaPozycjiZakupu p;
    p.nazwa = "cukier";
    p.ilosc = ilosc;
    p.cenaNettoZakupu = cena;
    p.vatZakupu = vatZakupu;
    p.cenaBruttoZakupu = "12,31";
    p.vatSprzedazy = vatSprzedazy;
    p.marza = "20";
    p.cenaNettoSprzedazy = "12";
    p.cenaBruttoSprzedazy = "14,76";
    p.zapas = "3";
    p.kwalifikacja = kw;
    return p;
}
// The register file carries the working date as day, month and year. Without a file the list is
// empty, so a missing register shows up as a wrong size.
std::vector<PozycjaZakupuDziennego> Rejestr(const Edycja& s, const QString& plik = "ZK15032024.dta") {
    const Sciezka z = s.folder.plik("FIRMA\\zk\\" + plik);
    if (!z.istniejePlik()) return {};
    return CzytajRekordy<PozycjaZakupuDziennego>(CzytajPlik(z)).rekordy;
}
}  // namespace

TEST(DodajPozycjeEdytora, LiniaTowarIRejestr) {
    // The member przygotuj changes the files, the fields or the header after the invoice has been
    // opened; sprawdz looks at the result.
    struct P {
        const char* opis;
        std::function<void(Edycja&, PolaPozycjiZakupu&, NaglowekZapisuPozycji&)> przygotuj;
        std::function<void(const Edycja&, const StanEdytoraZakupu&)> sprawdz;
    };
    const P przypadki[] = {
        {"10,005 x 2 at 23", [](Edycja&, PolaPozycjiZakupu&, NaglowekZapisuPozycji&) {},
         [](const Edycja& s, const StanEdytoraZakupu& e) {
             const auto l = s.czytaj().pozycje.back();
             EXPECT_EQ(l.WartoscNetto.tekst(), "20,01");
             // 20,01 x 1,23 = 24,6123, rounded to 24,61. The VAT of the line is then 24,61 - 20,01
             // = 4,60.
             EXPECT_EQ(l.WartoscBrutto.tekst(), "24,61");
             EXPECT_EQ(l.StawkaVat.tekst(), "23");
             EXPECT_EQ(l.Nazwa.tekst(), "CUKIER");
             // The number 5 padded to two characters, the sale rate 23 and the flag 1.
             EXPECT_EQ(l.Rozszerzenie.tekst().left(5), " 5231");
             EXPECT_EQ(e.wiersze.size(), 4u);
             EXPECT_EQ(e.sumy.vat, "39,90");  // 35,30 + 4,6
             const auto t = s.towary().back();
             EXPECT_EQ(t.Nr.tekst(), "5");
             EXPECT_EQ(t.NrPozycjiFakturyZakupu.tekst(), " 3");  // after KAWA and HERBATA, the cost not counted
             EXPECT_EQ(t.ZapasMinimalny.tekst(), "3");
             EXPECT_EQ(t.StawkaVat.tekst(), "23");
             ASSERT_EQ(Rejestr(s).size(), 1u);
             EXPECT_EQ(Rejestr(s)[0].NrTowaru.tekst(), " 5");
         }},
        {"goods file ending at Nr 9",
         [](Edycja& s, PolaPozycjiZakupu&, NaglowekZapisuPozycji&) {
             // Four records remain but the last has Nr 9, so the new number must be the last one
             // plus 1, not the count of records plus 1.
             s.magazyn.back().Nr = Item::Liczba(9);
             s.zapisz();
         },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.towary().back().Nr.tekst(), "10");
             EXPECT_EQ(s.czytaj().pozycje.back().Rozszerzenie.tekst().left(2), "10");
             EXPECT_EQ(Rejestr(s)[0].NrTowaru.tekst(), " 10");
         }},
        {"goods file ending at Nr 123",
         [](Edycja& s, PolaPozycjiZakupu&, NaglowekZapisuPozycji&) {
             s.magazyn.back().Nr = Item::Liczba(123);
             s.zapisz();
         },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.towary().back().Nr.tekst(), "124");
             // The number has two characters in the extension, so 124 is kept there as 24, while
             // the goods record holds it whole.
             EXPECT_EQ(s.czytaj().pozycje.back().Rozszerzenie.tekst().left(2), "24");
         }},
        {"zw", [](Edycja&, PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.vatZakupu = p.vatSprzedazy = "zw"; },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.czytaj().pozycje.back().WartoscBrutto.tekst(), "20,01");
             // The rate begins after the two characters of the number.
             EXPECT_EQ(s.czytaj().pozycje.back().Rozszerzenie.tekst().mid(2, 2), "zw");
         }},
        {"purchase 7 with sale 5",
         [](Edycja&, PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) {
             p = Dodawana("10", "1", "7", "5");
         },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             const auto l = s.czytaj().pozycje.back();
             // The invoice line keeps the purchase rate, 10 x 1,07 = 10,7, and the goods record
             // the sale rate 5. The message is a warning here: the line is added all the same.
             EXPECT_EQ(l.StawkaVat.tekst(), "7");
             EXPECT_EQ(l.WartoscBrutto.tekst(), "10,7");
             EXPECT_EQ(s.towary().back().StawkaVat.tekst(), "5");
             EXPECT_TRUE(s.dialogi.pokazano("stawka VAT sprzedazy jest poza zakresu"));
         }},
        {"a cost reaches the invoice and the register only",
         [](Edycja&, PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.kwalifikacja = "KosztyUboczne"; },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.towary().size(), 4u);
             EXPECT_EQ(s.czytaj().pozycje.size(), 4u);
             ASSERT_EQ(Rejestr(s).size(), 1u);
             // The register shows the number that the next goods record would get, although no
             // such record is made for a cost.
             EXPECT_EQ(Rejestr(s)[0].NrTowaru.tekst().left(2), " 5");
         }},
        {"working date 05-03-2024",
         [](Edycja& s, PolaPozycjiZakupu&, NaglowekZapisuPozycji&) { UstawDateListy(s.stan, "05-03-2024"); },
         [](const Edycja& s, const StanEdytoraZakupu&) { EXPECT_EQ(Rejestr(s, "ZK05032024.dta").size(), 1u); }},
        {"a retyped header date appends to the opened file",
         [](Edycja&, PolaPozycjiZakupu&, NaglowekZapisuPozycji& n) { n.dataZakupu = "01-01-2023"; },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.czytaj().pozycje.size(), 4u);
             // A name built from the retyped date would be Fz230100007.dat, so its absence shows
             // that the opened file's name is used.
             EXPECT_FALSE(s.folder.plik("FIRMA\\Faktury\\Fz230100007.dat").istniejePlik());
         }},
    };
    for (const P& p : przypadki) {
        Edycja s;
        PolaPozycjiZakupu pola = Dodawana();
        // Opened before przygotuj runs. The cases that alter the goods file therefore also show
        // that the new number is taken from the file at the time of the addition, not from what
        // was loaded.
        StanEdytoraZakupu e = s.otworz();
        NaglowekZapisuPozycji n = ZNaglowka(e);
        p.przygotuj(s, pola, n);
        // The messages of the opening are dropped, so those seen by sprawdz come from the
        // addition.
        s.dialogi.wyczysc();
        ASSERT_TRUE(DodajPozycjeEdytora(s.stan, e, pola, n, s.dialogi)) << p.opis << s.komunikaty().toStdString();
        // After a success the fields are emptied, ready for the next line.
        EXPECT_TRUE(pola.nazwa.isEmpty()) << p.opis;
        p.sprawdz(s, e);
    }
}

// A refused rate, a busy goods file or a failure at any append leaves every file as it was and no grid row;
// the retry then shows the line once.
TEST(DodajPozycjeEdytora, OdmowaIAwariaNicNieZmieniaja) {
    // "stawka" stands for a refused rate and the empty text for a locked goods file. The paths
    // block the temporary files of the invoice, the goods and the register in turn; whichever
    // fails, the other two files must stay as they were.
    const char* przeszkody[] = {"stawka", "", "FIRMA/Faktury/Tymczasowa.dat/x", "FIRMA/bazy/TowaryT.dta/x",
                                "FIRMA/zk/ZK15032024T.dta/x"};
    for (const char* p : przeszkody) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        const auto przed = s.pliki();
        PolaPozycjiZakupu pola = Dodawana();
        // A sale rate of 7 against a purchase rate of 23 is refused, while the table above lets 5
        // through against 7.
        if (QString(p) == "stawka") pola.vatSprzedazy = "7";
        std::unique_ptr<BlokadaZapisu> inna;
        KrotkieOczekiwanie krotko;
        const bool przeszkoda = QString(p).contains('/');
        // Makes a folder under the name of the temporary file. The x inside keeps it from being
        // empty, so it cannot simply be deleted to make room for the file.
        if (przeszkoda) QDir().mkpath(s.folder.sciezka() + u'/' + QString::fromUtf8(p));
        else if (QString(p).isEmpty()) inna = std::make_unique<BlokadaZapisu>(s.folder.plik("FIRMA\\bazy\\Towary.dta"));
        EXPECT_FALSE(DodajPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << p;
        // The lock has to be released before the retry below, which needs the goods file.
        inna.reset();
        // chopped(2) takes "/x" off the path, so the folder standing in for the temporary file
        // goes as well and leaves no trace in the comparison.
        if (przeszkoda) QDir(s.folder.sciezka() + u'/' + QString::fromUtf8(p).chopped(2)).removeRecursively();
        EXPECT_EQ(s.pliki(), przed) << p;
        EXPECT_EQ(e.wiersze.size(), 3u) << p;
        EXPECT_FALSE(s.dialogi.komunikaty().isEmpty()) << p;
        // The refused rate is still in the fields, so a retry could not succeed.
        if (QString(p) == "stawka") continue;
        // The same pola is used again, so a failed addition must have left the typed fields in
        // place. A row or line kept from the failed attempt would make the counts below 5.
        ASSERT_TRUE(DodajPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << p << s.komunikaty().toStdString();
        EXPECT_EQ(e.wiersze.size(), 4u) << p;
        EXPECT_EQ(s.czytaj().pozycje.size(), 4u) << p;
    }
}

TEST(WpiszTowaryPonownie, NumeryIPozycje) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    PolaPozycjiZakupu pola = Dodawana();
    ASSERT_TRUE(DodajPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi));
    const auto przed = s.pliki();
    // The refusal must leave the goods as they are after the addition, five records.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(WpiszTowaryPonownie(s.stan, e, s.dialogi));
    EXPECT_EQ(s.pliki(), przed);

    ASSERT_TRUE(WpiszTowaryPonownie(s.stan, e, s.dialogi));
    const auto t = s.towary();
    // 5 records and 3 goods lines make 8. The goods are entered as new records, without raising
    // the quantity of those already there.
    ASSERT_EQ(t.size(), 8u);  // KAWA, HERBATA and the added CUKIER again; the cost line not
    EXPECT_EQ(t[5].Nr.tekst(), "6");
    EXPECT_EQ(t[5].Nazwa.tekst(), "KAWA");
    // Positions are counted from 1 again within the invoice, while Nr runs on from the last
    // record.
    EXPECT_EQ(t[5].NrPozycjiFakturyZakupu.tekst(), " 1");
    EXPECT_EQ(t[6].NrPozycjiFakturyZakupu.tekst(), " 2");
    EXPECT_EQ(t[7].Nr.tekst(), "8");
    EXPECT_EQ(t[7].StawkaVat.tekst(), "23");
    EXPECT_TRUE(s.dialogi.pokazano(" Wpisano towar do magazynu !"));
}

TEST(CenyZakupuEdycji, NettoLubBrutto) {
    struct P {
        bool wgBrutto;
        const char* netto;
        const char* brutto;
        const char* vat;
        const char* wynik;
    };
    // 10 x 1,23 = 12,3, then 12,30 unchanged at zw, then 12,30 / 1,23 = 10. The results have no
    // trailing zeros.
    for (const P& p : {P{false, "10", "", "23", "12,3"}, P{true, "", "12,30", "zw", "12,3"}, P{true, "", "12,30", "23", "10"}}) {
        PolaPozycjiZakupu pola;
        pola.cenaNettoZakupu = p.netto;
        pola.cenaBruttoZakupu = p.brutto;
        pola.vatZakupu = p.vat;
        CenyZakupuEdycji(pola, p.wgBrutto);
        // The price not typed is the calculated one: the net price when wgBrutto is set, otherwise
        // the gross.
        EXPECT_EQ(p.wgBrutto ? pola.cenaNettoZakupu : pola.cenaBruttoZakupu, p.wynik) << p.vat;
    }
}
