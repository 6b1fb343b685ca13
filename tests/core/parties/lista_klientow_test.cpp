/*
 * Exercises the customer list operations: opening, choosing, searching, deleting, sorting,
 * removing duplicates and handing a customer over to other documents. Apart from the address
 * layout test, which only compares text, the tests build a FirmaKlientow, which bundles the
 * program state, scripted dialogs and a customer file. Answers have to be queued in the dialogs
 * before the operation runs, because it asks its questions while it works. Afterwards the tests
 * compare the returned result, the shared state, the recorded messages and often the raw bytes of
 * the file. The raw comparison shows that a refused change left the file alone.
 */
#include "core/parties/lista_klientow.h"

#include "core/common/app_state.h"
#include "support/inne_stanowisko.h"
#include "support/klienci_testowi.h"

#include <gtest/gtest.h>

namespace {
// Surnames and first names both carry the running number, so no two customers are equal and a
// survivor of a deletion can be traced back to its old row.
std::vector<KlientTestowy> Piecu() {
    std::vector<KlientTestowy> k;
    for (int i = 1; i <= 5; ++i) k.push_back({.nazwisko = QStringLiteral("Klient%1").arg(i), .imie = QStringLiteral("Imie%1").arg(i)});
    return k;
}
}  // namespace

// An open document of any kind in the table must block the list with exactly one critical message.
// Titles and texts are compared literally, spelling and spacing included, so correcting a message
// in the program means changing it here too.
TEST(OtworzListeKlientow, StrazOtwartegoDokumentu) {
    const struct {
        StanDokumentu stan;
        const char* tytul;
        // Only the beginning of the text is fixed; the title is compared whole, and for
        // sdWydanieWZ it must be empty.
        const char* poczatek;
    } przypadki[] = {
        {StanDokumentu::sdFakturaSprzedazy, "Uwaga - otwarta faktura do sprzedaży !", "Zapisz już otwartą fakturę sprzedaży"},
        {StanDokumentu::sdFakturaZakupu, "Uwaga - otwarta faktura do zakupu !", "Zapisz otwartą fakturę zakupu"},
        {StanDokumentu::sdPrzesuniecieMM, "Uwaga - otwarta przesyniecie towaru MM !", "Zapisz otwarte przesuniecie MM"},
        {StanDokumentu::sdWydanieWZ, "", "Zapisz otwartą wydanie towaru WZ"},
        {StanDokumentu::sdWyborTowaru, "Uwaga - otwarta Wybór towarów do sprzedazy paragonowej!", "Zamknij otwarty Wybór"},
        {StanDokumentu::sdOperacjeBazowe, "Uwaga - otwarta Operacje Bazowe !", "Zapisz otwarte Operacje Bazowe"},
        {StanDokumentu::sdParagon, "Uwaga - otwarte paragon do wydruku  !", "Otwarty paragon do wydruku"},
    };
    for (const auto& p : przypadki) {
        FirmaKlientow s;
        // Six customers are on disk, so the empty row list checked below can only come from the
        // refusal and not from a lack of data.
        s.zapiszBajty(SzescKlientow());
        s.stan.tryby.OtwartyDokument = p.stan;
        const WynikOtwarciaKlientow w = OtworzListeKlientow(s.stan, s.dialogi);
        EXPECT_TRUE(w.odmowa) << p.tytul;
        EXPECT_TRUE(w.wiersze.empty()) << p.tytul;
        // Has to be an ASSERT: the lines after it read element 0, which does not exist if no
        // message was shown.
        ASSERT_EQ(s.dialogi.zapis().size(), 1u) << p.tytul;
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, QString::fromUtf8(p.tytul));
        EXPECT_TRUE(s.dialogi.zapis()[0].tekst.startsWith(QString::fromUtf8(p.poczatek))) << p.tytul;
        EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
    }
}

// Opening reads every record but chooses none; without a file it asks whether to add the first
// customer.
TEST(OtworzListeKlientow, WczytujeZbiorIPytaOBrak) {
    FirmaKlientow s;
    s.zapiszBajty(SzescKlientow());
    // A row chosen earlier must survive the opening, so 4 is set here and expected again below.
    s.stan.klient.WybranyWiersz = 4;
    const WynikOtwarciaKlientow w = OtworzListeKlientow(s.stan, s.dialogi);
    EXPECT_EQ(w.wiersze.size(), 6u);
    // Rows are numbered from 1 on screen while the vector starts at 0: element 2 is passed with
    // row number 3, and the number column shows that 3.
    EXPECT_EQ(KomorkaKlienta(w.wiersze[2], 3, KolumnaKlienta::NrKol), u"3");
    EXPECT_EQ(KomorkaKlienta(w.wiersze[2], 3, KolumnaKlienta::Nazwisko), u"Zięba");
    EXPECT_EQ(s.stan.klient.KrajKlienta, u"POLSKA");
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 4);

    // Nothing is written for these firms, so the file is absent. OK asks for a new customer and
    // sets the record counter to 1, the number that customer would get; Cancel leaves it at 0.
    // Neither answer creates the file.
    for (const Odpowiedz o : {Odpowiedz::OK, Odpowiedz::Anuluj}) {
        FirmaKlientow brak;
        brak.dialogi.odpowiedz(o);
        const WynikOtwarciaKlientow b = OtworzListeKlientow(brak.stan, brak.dialogi);
        EXPECT_TRUE(b.brakPliku);
        EXPECT_EQ(b.dopiszKlienta, o == Odpowiedz::OK);
        EXPECT_EQ(brak.stan.klient.LicznikRekordow, o == Odpowiedz::OK ? 1 : 0);
        EXPECT_FALSE(brak.plik().istniejePlik());
    }
}

// The last argument decides whether the first name is trimmed. The record holds "Anna " with a
// trailing blank: true gives "Anna", false passes the blank on. The same state is used twice, so
// the second call also shows that the earlier value is overwritten.
TEST(WybierzKlienta, KlikniecieObcinaImie) {
    FirmaKlientow s;
    s.zapiszBajty(SzescKlientow());
    const Klient k = s.wiersz(2);
    WybierzKlienta(s.stan, &k, 2, true);
    EXPECT_EQ(s.stan.klient.ImieKlienta, u"Anna");
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 2);
    WybierzKlienta(s.stan, &k, 2, false);
    EXPECT_EQ(s.stan.klient.ImieKlienta, u"Anna ");
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, u"Nowak");
}

// The search ignores case, accepts a match inside a longer text and goes through one column for
// all rows before it turns to the next.
TEST(SzukajKlienta, KolumnaPoKolumnie) {
    FirmaKlientow s;
    std::vector<KlientTestowy> k;
    for (int i = 1; i <= 10; ++i) k.push_back({.nazwisko = QStringLiteral("N%1").arg(i), .nip = QStringLiteral("%1").arg(i * 1000)});
    k[2].nip = QStringLiteral("abXYZq");
    k[8].nip = QStringLiteral("XYZQ");
    k[4].nazwisko = QStringLiteral("Firma xyzq");
    s.zapisz(k);
    const std::vector<Klient> wiersze = s.rekordy();
    s.dialogi.wpisz(QStringLiteral("xyzQ"));
    const WynikSzukaniaKlienta w = SzukajKlienta(s.stan, s.dialogi, wiersze);
    // Row 5 matches by surname ("Firma xyzq") and so precedes rows 3 and 9, which match by NIP
    // ("abXYZq", "XYZQ"). Going row by row would give 3, 5, 9. The last hit, 9, becomes the chosen
    // customer.
    EXPECT_EQ(w.trafienia, (std::vector<int>{5, 3, 9}));
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 9);
    EXPECT_EQ(s.stan.klient.NipKlienta, u"XYZQ");

    // With no hit and the answer Yes, the typed text becomes the NIP of a new customer in upper
    // case, the counter moves to 11 after the ten existing records, and the chosen row is cleared
    // to 0.
    FirmaKlientow brak;
    brak.zapisz(k);
    brak.dialogi.wpisz(QStringLiteral("nic")).odpowiedz(Odpowiedz::Tak);
    const WynikSzukaniaKlienta b = SzukajKlienta(brak.stan, brak.dialogi, wiersze);
    EXPECT_TRUE(b.dopisz);
    EXPECT_EQ(brak.stan.klient.NipKlienta, u"NIC");
    EXPECT_EQ(brak.stan.tryby.TrybWyboru, 4);
    EXPECT_EQ(brak.stan.klient.LicznikRekordow, 11);
    EXPECT_EQ(brak.stan.klient.WybranyWiersz, 0);
}

// Deleting row 2 closes the gap: the later customers move up and are renumbered, with the rest of
// their data untouched.
TEST(UsunKlienta, UsuwaWierszDrugiZPieciu) {
    FirmaKlientow s;
    s.zapisz(Piecu());
    const std::vector<Klient> przed = s.rekordy();
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(UsunKlienta(s.stan, s.dialogi, 2, &przed[1]));
    const std::vector<Klient> po = s.rekordy();
    ASSERT_EQ(po.size(), 4u);
    // Old positions of the customers that stay, counted from 0; index 1, which is row 2, is the
    // one missing. The new record 1 is therefore compared with the old record 2, and so on.
    const std::size_t zostaly[] = {0, 2, 3, 4};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(po[i].Nrkl.surowe(), QByteArray::number(static_cast<int>(i) + 1));
        // Starts at 2 because the customer number, checked just above, is meant to change. Raw
        // bytes are compared, so even a difference in quoting would fail.
        for (int p = 2; p <= LiczbaPozycjiKlienta; ++p)
            EXPECT_EQ(po[i].pole(p).surowe(), przed[zostaly[i]].pole(p).surowe()) << i << ' ' << p;
    }
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Rekord usuniety !")));
}

// A deletion must refuse, and leave every byte in place, when the customer passed in is not the
// one stored at that row or when the file cannot be read to its end.
TEST(UsunKlienta, NieUsuwaInnegoKlientaAniZbioruUcietego) {
    FirmaKlientow s;
    s.zapisz(Piecu());
    const QByteArray przed = s.bajty();
    // Carries the right number, 2, but another name. The number alone must not be enough, since
    // the row may hold somebody else by the time the user confirms.
    const Klient inny = RekordKlienta(2, {.nazwisko = QStringLiteral("Ktoś"), .imie = QStringLiteral("Inny")});
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_FALSE(UsunKlienta(s.stan, s.dialogi, 2, &inny));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Nie znaleziono wybranego klienta")));
    // Row 0 with a null customer stands for no choice at all and has to be refused too.
    EXPECT_FALSE(UsunKlienta(s.stan, s.dialogi, 0, nullptr));
    EXPECT_EQ(s.bajty(), przed);

    // Cutting 40 bytes off the end breaks only the fifth record. Rewriting from what could be read
    // would lose that customer, so the whole operation has to stop.
    const QByteArray uciety = przed.left(przed.size() - 40);
    s.zapiszBajty(uciety);
    // Taken from the cut bytes themselves, so row 2 does match and the refusal can only come from
    // the broken end.
    const Klient drugi = CzytajKlientow(uciety).rekordy.at(1);
    s.dialogi.wyczysc();
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_FALSE(UsunKlienta(s.stan, s.dialogi, 2, &drugi));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("odczyt przerwany na rekordzie nr 5")));
    EXPECT_EQ(s.bajty(), uciety);
}

// The handover looks the customer up in the file again instead of copying the record it was given.
// The expected surname holds pairs of apostrophes, the form in which quotation marks reach the
// state.
TEST(PrzekazDoWZ, PierwszyZgodnyRekordAlboPoprzednie) {
    FirmaKlientow s;
    s.zapiszBajty(SzescKlientow());
    const Klient czwarty = s.wiersz(4);
    PrzekazDoWZ(s.stan, &czwarty);
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, u"Firma ''Ala''");
    EXPECT_EQ(s.stan.klient.NipKlienta, u"584-123-45-67");
    EXPECT_EQ(s.stan.klient.KrajKlienta, u"POLSKA");

    s.stan.klient.NazwiskoKlienta = QStringLiteral("Poprzedni");
    // Uses number 1 with a surname that matches no record. The surname already in the state then
    // stays, while the currency still ends up as that of the last record read.
    const Klient obcy = RekordKlienta(1, {.nazwisko = QStringLiteral("Obcy")});
    PrzekazDoWZ(s.stan, &obcy);
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, u"Poprzedni");
    EXPECT_EQ(s.stan.klient.Waluta, u"PLN");  // the file's last record
}

// The question comes before the check for a chosen customer, so even a null customer produces both
// messages, in this order.
TEST(ZamowienieKlienta, PytanieZanimSprawdziWybor) {
    FirmaKlientow s;
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(ZamowienieKlienta(s.stan, s.dialogi, nullptr).rejestr);
    EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{QStringLiteral("Nowe zamówienie ''TAK'' ,Wszystkie zamówienia ''NIE"),
                                                   QStringLiteral("Nie wybrałeś klienta do zamówienia ")}));
    // Quotation marks in the surname test the label: each becomes two apostrophes, and the first
    // name follows without a blank, giving Kowal ''Big''Jan.
    const Klient k = RekordKlienta(3, {.nazwisko = QStringLiteral("Kowal \"Big\""), .imie = QStringLiteral("Jan")});
    // The first answer was used up by the call above, so another is queued. No means all orders,
    // which opens the register rather than a new order.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    const WynikZamowieniaKlienta w = ZamowienieKlienta(s.stan, s.dialogi, &k);
    EXPECT_TRUE(w.rejestr);
    EXPECT_EQ(s.stan.tryby.TrybWyboru, 4);
    EXPECT_EQ(w.etykietaRejestru, u"Kowal ''Big''Jan");
}

// The packaging layout is one line of fixed columns, always 63 characters here, so other code can
// cut it by position. The note layout is plain text without padding.
TEST(AdresKlienta, UkladyNotyIOpakowan) {
    const auto klient = [](const QString& ulica, const QString& dom, const QString& lokal) {
        Klient k;
        k.KodKl = Item::Tekst(QStringLiteral("00-950"));
        k.PocztaKl = k.MiejscowoscKl = Item::Tekst(QStringLiteral("Warszawa"));
        k.UlicaKl = Item::Tekst(ulica);
        k.NrDomuKl = Item::Tekst(dom);
        k.NrLokaluKl = Item::Tekst(lokal);
        return k;
    };
    const QString przyklad = AdresKlientaOpakowan(klient(QStringLiteral("Długa"), QStringLiteral("7"), {}));
    // The widths add up as 6 for the postal code, 1 blank, 16 for each of the two towns, 20 for
    // the street, 1 blank and 3 for the house number: 63.
    EXPECT_EQ(przyklad, QStringLiteral("00-950 Warszawa        Warszawa        Długa                  7"));
    EXPECT_EQ(przyklad.size(), 63);
    const struct {
        // Text that is too long is cut on different sides. The house number keeps its last three
        // characters, "12AB" giving "2AB", while the street keeps its first 20, which drops the
        // "123". A short number is padded on the left.
        QString ulica, dom, ulicaWUkladzie, domWUkladzie;
    } przypadki[] = {{"Długa", "12AB", "Długa", "2AB"}, {"Aleja Jana Pawła II 123", "5", "Aleja Jana Pawła II ", "  5"}};
    for (const auto& p : przypadki) {
        const QString u = AdresKlientaOpakowan(klient(p.ulica, p.dom, {}));
        EXPECT_EQ(u.size(), 63);
        EXPECT_EQ(u.mid(39, 20), p.ulicaWUkladzie.leftJustified(20));
        EXPECT_EQ(u.right(3), p.domWUkladzie);
    }
    // The blank after the house number stays even though there is no flat number to follow it.
    EXPECT_EQ(AdresKlientaNoty(klient(QStringLiteral("Długa"), QStringLiteral("7"), {})), u"Długa 7 ");
}

// The steps share one state on purpose, so each handover runs over what the previous one left
// behind.
TEST(PrzekazanieKlienta, NotaOpakowaniaINowyKlient) {
    FirmaKlientow s;
    s.zapiszBajty(SzescKlientow());
    EXPECT_FALSE(PrzekazDoNotyKlienta(s.stan, s.dialogi, nullptr));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Nie wybrałeś kontrahenta do wpisania faktury")));

    const Klient pierwszy = s.wiersz(1);
    // Filled in beforehand so that the check below can show it being emptied: a note made out to a
    // customer must not keep a supplier as well.
    s.stan.kontrahent.NazwaKontrahenta = QStringLiteral("Dostawca");
    ASSERT_TRUE(PrzekazDoNotyKlienta(s.stan, s.dialogi, &pierwszy));
    EXPECT_EQ(s.stan.klient.AdresKlienta, u"Długa 7 ");
    EXPECT_EQ(s.stan.adres.AdresKodPocztowy, u"00-950");
    EXPECT_EQ(s.stan.adres.AdresPoczta, u"Warszawa");
    EXPECT_EQ(s.stan.adres.AdresMiejscowosc, u"Warszawa");
    EXPECT_EQ(s.stan.klient.SkrotKlienta, u"KOWAL");
    EXPECT_TRUE(s.stan.kontrahent.NazwaKontrahenta.isEmpty());

    // The third customer has no short name, and packaging accounts need one, so the handover is
    // refused with a hint to correct the file.
    const Klient bezSkrotu = s.wiersz(3);
    EXPECT_FALSE(PrzekazDoOpakowanKlienta(s.stan, s.dialogi, &bezSkrotu));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Brak skrótu partnera - popraw w zbiorze")));
    const Klient czwarty = s.wiersz(4);
    ASSERT_TRUE(PrzekazDoOpakowanKlienta(s.stan, s.dialogi, &czwarty));
    EXPECT_EQ(s.stan.tryby.StronaOpakowan, u"S");
    EXPECT_EQ(s.stan.klient.AdresKlienta.size(), 63);

    // A leftover NIP would otherwise slip into the new customer's form. The 5 is the number of
    // rows on the list, so the new record gets 6.
    s.stan.klient.NipKlienta = QStringLiteral("123");
    DopiszKlientaZListy(s.stan, 5);
    EXPECT_EQ(s.stan.klient.LicznikRekordow, 6);
    EXPECT_EQ(s.stan.tryby.TrybWyboru, 2);
    EXPECT_TRUE(s.stan.klient.NipKlienta.isEmpty());
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdWydanieWZ;
    ZamknijListeKlientow(s.stan);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(SortujKlientow, NumerujeWgNazwZPozostalymiPozycjamiJakWczytane) {
    FirmaKlientow s;
    // Records numbered 3, 1, 2 in file order.
    std::vector<Klient> k = {RekordKlienta(3, {.nazwisko = "Żak"}), RekordKlienta(1, {.nazwisko = "Adamski"}),
                             RekordKlienta(2, {.nazwisko = "Łukasz, \"Ło\""})};
    s.zapiszBajty(ZapiszKlientow(k));
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(SortujKlientow(s.stan, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Zbior posortowany i zapisany! ")));
    const std::vector<Klient> po = s.rekordy();
    // Expected order by Polish collation: Adamski, Łukasz, Żak, which stood at positions 1, 2 and
    // 0. Sorting by code point would give the same here, but the comma and quotation marks inside
    // the second name also have to come through unchanged.
    const std::size_t zrodlo[] = {1, 2, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        // Sorting writes the new number in quotation marks, unlike a deletion, which writes it
        // bare.
        EXPECT_EQ(po[i].Nrkl.surowe(), QByteArray("\"") + QByteArray::number(static_cast<int>(i) + 1) + '"');
        for (int p = 2; p <= LiczbaPozycjiKlienta; ++p) EXPECT_EQ(po[i].pole(p).surowe(), k[zrodlo[i]].pole(p).surowe());
    }

    FirmaKlientow nie;
    nie.zapiszBajty(ZapiszKlientow(k));
    nie.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(SortujKlientow(nie.stan, nie.dialogi));
    EXPECT_EQ(nie.bajty(), ZapiszKlientow(k));
}

TEST(SortujKlientow, ZbiorUcietyZostajeBajtWBajt) {
    FirmaKlientow s;
    // Losing 20 bytes leaves the sixth record unfinished; sorting and removing duplicates must
    // both give up rather than write back the readable part.
    const QByteArray uciety = SzescKlientow().left(SzescKlientow().size() - 20);
    s.zapiszBajty(uciety);
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_FALSE(SortujKlientow(s.stan, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("odczyt przerwany na rekordzie nr 6")));
    EXPECT_EQ(s.bajty(), uciety);
    s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("1"));
    EXPECT_FALSE(UsunPodwojneKlientow(s.stan, s.dialogi));
    EXPECT_EQ(s.bajty(), uciety);
}

TEST(UsunPodwojneKlientow, PrzypadkiUsuwania) {
    const struct {
        const char* opis;
        // Typed as text with a decimal comma and rounded: "6,6" means column 7 and "14,6" column
        // 15. In the first case the NIPs are empty, so both customers stay; in the second the
        // equal short names cost B its place.
        QString kolumna;
        std::vector<KlientTestowy> klienci;
        std::vector<QString> zostaja;  // names, then first names after a slash
    } przypadki[] = {
        {"A, A, B, C", "1", {{"A"}, {"A"}, {"B"}, {"C"}}, {"A/", "B/", "C/"}},
        {"the last pair is compared", "1", {{"A"}, {"B"}, {"B"}}, {"A/", "B/"}},
        {"a run of three keeps one", "1", {{"A"}, {"A"}, {"A"}}, {"A/"}},
        {"one surname, two first names", "1", {{"Nowak", "Jan"}, {"Nowak", "Anna"}}, {"Nowak/Jan", "Nowak/Anna"}},
        {"empty NIPs are never removed", "7", {{"A", "", ""}, {"B", "", ""}, {"C", "", "1234563218"}, {"D", "", "1234563218"}},
         {"A/", "B/", "C/"}},
        {"a NIP with dashes is never removed", "7", {{"A", "", "123-456-32-18"}, {"B", "", "123-456-32-18"}}, {"A/", "B/"}},
        {"a fraction is rounded", "6,6", {{"A", "", "", "X"}, {"B", "", "", "X"}}, {"A/", "B/"}},
        {"column 15, the short name, from 14,6", "14,6", {{"A", "", "", "X"}, {"B", "", "", "X"}}, {"A/"}},
    };
    for (const auto& p : przypadki) {
        FirmaKlientow s;
        s.zapisz(p.klienci);
        s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(p.kolumna);
        // Success does not mean that something was removed: the cases where all customers stay
        // must also return true and show the closing message.
        ASSERT_TRUE(UsunPodwojneKlientow(s.stan, s.dialogi)) << p.opis;
        std::vector<QString> nazwy;
        for (const Klient& k : s.rekordy()) nazwy.push_back(k.NazwiskoKl.tekst() + u'/' + k.ImieKl.tekst());
        EXPECT_EQ(nazwy, p.zostaja) << p.opis;
        // The last number equals the count of those left, so the numbering has to be closed up
        // after removal.
        EXPECT_EQ(s.rekordy().back().Nrkl.tekst(), QString::number(static_cast<int>(p.zostaja.size()))) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Podwójne wpisy Usuniete !"))) << p.opis;
    }
    for (const char* odpowiedz : {"0", "", "38", "abc"}) {
        FirmaKlientow s;
        s.zapisz({{"A"}, {"A"}});
        const QByteArray przed = s.bajty();
        s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QString::fromUtf8(odpowiedz));
        EXPECT_FALSE(UsunPodwojneKlientow(s.stan, s.dialogi)) << odpowiedz;
        // Only "0" brings up this message; the other three answers are refused without it.
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?")),
                  QByteArray(odpowiedz) == "0");
        EXPECT_EQ(s.bajty(), przed);
    }
}

TEST(ListaKlientow, ZmianaInnegoStanowiskaWTrakcieNieGinie) {
    // A customer another workstation adds while the sort or a deletion runs is in the file afterwards.
    const QByteArray dopisany = ZapiszKlientow({RekordKlienta(6, {.nazwisko = QStringLiteral("Baran")})});
    const auto nazwiska = [](const std::vector<Klient>& k) {
        QStringList n;
        for (const Klient& r : k) n << r.NazwiskoKl.tekst();
        return n;
    };
    {
        FirmaKlientow s;
        s.zapiszBajty(ZapiszKlientow({RekordKlienta(1, {.nazwisko = "Żak"}), RekordKlienta(2, {.nazwisko = "Adamski"})}));
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        bool posortowano = false;
        // The result is caught in an outer variable because the operation runs inside the
        // callback, while the other workstation's change is made.
        ZmianaInnegoStanowiskaWTrakcie(s.plik(), dopisany, [&] { posortowano = SortujKlientow(s.stan, s.dialogi); });
        ASSERT_TRUE(posortowano);
        // Baran stands between the other two, so the added record was sorted along with them and
        // not just appended afterwards.
        EXPECT_EQ(nazwiska(s.rekordy()), (QStringList{"Adamski", "Baran", "Żak"}));
    }
    {
        FirmaKlientow s;
        s.zapisz(Piecu());
        const std::vector<Klient> przed = s.rekordy();
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        bool usunieto = false;
        ZmianaInnegoStanowiskaWTrakcie(s.plik(), dopisany, [&] { usunieto = UsunKlienta(s.stan, s.dialogi, 2, &przed[1]); });
        ASSERT_TRUE(usunieto);
        // A deletion keeps the file order, so here the added customer comes last.
        EXPECT_EQ(nazwiska(s.rekordy()), (QStringList{"Klient1", "Klient3", "Klient4", "Klient5", "Baran"}));
    }
}
