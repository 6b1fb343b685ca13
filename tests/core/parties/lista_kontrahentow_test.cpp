/*
 * Exercises the supplier list: opening it, starting a purchase from a chosen row, searching, and
 * handing a supplier over to packaging accounts or a note. The tests use a FirmaKontrahentow with
 * its own state, scripted dialogs and supplier file. Choosing a row fills the supplier group in
 * the state, and starting a purchase then checks that group against the record stored at the same
 * row before completing it. A refusal must therefore leave the group as it was. The chosen row and
 * the record counter sit in the customer part of the state, which is why supplier tests check them
 * there.
 */
#include "core/parties/lista_kontrahentow.h"
#include "support/kontrahenci_testowi.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Chooses row `r` of the list as loaded from the firm's file.
void Wybierz(FirmaKontrahentow& s, int r) { WybierzKontrahenta(s.stan, s.rekordy()[static_cast<std::size_t>(r - 1)], r); }
}  // namespace

TEST(OtworzListeKontrahentow, WczytujeBezWyboruWierszaZOkresemDatyListy) {
    FirmaKontrahentow s;
    s.zapiszBajty(DwajKontrahenci());
    // Row 7 lies beyond the two records of the file, yet opening must leave it alone: loading
    // neither chooses a row nor corrects the old choice.
    s.stan.klient.WybranyWiersz = 7;
    std::vector<int> postep;
    const WynikOtwarciaKontrahentow w = OtworzListeKontrahentow(s.stan, s.dialogi, [&](int n) { postep.push_back(n); });
    EXPECT_EQ(w.wiersze.size(), 2u);
    EXPECT_EQ(w.miesiac, QStringLiteral("03"));
    EXPECT_EQ(w.rok, QStringLiteral("2021"));
    // The progress callback receives the running record number, once for each record read.
    EXPECT_EQ(postep, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 7);
    EXPECT_TRUE(s.dialogi.zapis().empty());
    // The country is padded to twelve characters and the codes follow without separators, so
    // blanks are part of the expected text.
    EXPECT_EQ(KomorkaKontrahenta(w.wiersze[0], KolumnaKontrahenta::KodyKontrahenta), QStringLiteral("POLSKA      PLPLVAT  "));
}

// Both answers report the missing file and create nothing; only OK leads on to adding a supplier
// and clears the chosen row to 0.
TEST(OtworzListeKontrahentow, BrakPlikuPytaINicNieTworzy) {
    for (const Odpowiedz o : {Odpowiedz::OK, Odpowiedz::Anuluj}) {
        FirmaKontrahentow s;
        // The question's title quotes the customer currently held in the state, so a name is
        // needed here.
        s.stan.klient.NazwiskoKlienta = QStringLiteral("Nowak");
        s.stan.klient.ImieKlienta = QStringLiteral("Jan");
        s.stan.klient.WybranyWiersz = 4;
        s.dialogi.odpowiedz(o);
        const WynikOtwarciaKontrahentow w = OtworzListeKontrahentow(s.stan, s.dialogi);
        EXPECT_TRUE(w.brakPliku);
        EXPECT_TRUE(w.wiersze.empty());
        EXPECT_EQ(w.dopiszKontrahenta, o == Odpowiedz::OK);
        EXPECT_EQ(s.stan.klient.WybranyWiersz, o == Odpowiedz::OK ? 0 : 4);
        ASSERT_EQ(s.dialogi.zapis().size(), 1u);
        const ZapisKomunikatu& z = s.dialogi.zapis()[0];
        EXPECT_EQ(z.tekst, QStringLiteral("Nie znaleziono zbioru Kontrahentow! Ok=Założyć - No = pobrac ze zbioru DOS"));
        EXPECT_EQ(z.tytul, QStringLiteral("Dodaje rekord! Nowak Jan"));
        EXPECT_EQ(z.przyciski, Przyciski::OKAnuluj);
        EXPECT_FALSE(s.plik().istniejePlik());
    }
}

TEST(RozpocznijZakup, GrupaZRekorduWybranegoWiersza) {
    const struct {
        int wiersz;
        // The trailing blank belongs to the value, and the other row expects two blanks: codes are
        // handed over unstripped.
        QString typZakupu;
        QString konto;
    } przypadki[] = {
        {1, QStringLiteral("VAT "), QStringLiteral("12105000997603123456789123")},
        {2, QStringLiteral("  "), QStringLiteral("60102010260000042270201111")},
    };
    for (const auto& p : przypadki) {
        FirmaKontrahentow s;
        s.zapiszBajty(DwajKontrahenci());
        Wybierz(s, p.wiersz);
        // Checked between the two steps because the field changes meaning: choosing a row stores
        // the bare postal code, and starting the purchase replaces it with a blank, the code and
        // the post office.
        EXPECT_EQ(s.stan.kontrahent.KodPocztaKontrahenta, p.wiersz == 1 ? QStringLiteral("00-950") : QStringLiteral("90-001"));
        ASSERT_TRUE(RozpocznijZakup(s.stan, s.dialogi, p.wiersz)) << p.wiersz;
        const PrzekazanieKontrahenta& g = s.stan.kontrahent;
        EXPECT_EQ(g.TypZakupuKontrahenta, p.typZakupu);
        EXPECT_EQ(g.KontoKontrahenta, p.konto);
        EXPECT_EQ(g.KodKrajuNip, QStringLiteral("PL"));
        EXPECT_EQ(g.KodKrajuSiedziby, QStringLiteral("PL"));
        EXPECT_EQ(g.KodGrupyTowarowej, QStringLiteral("  "));
        EXPECT_TRUE(s.dialogi.zapis().empty());
    }
    FirmaKontrahentow s;
    s.zapiszBajty(DwajKontrahenci());
    Wybierz(s, 1);
    ASSERT_TRUE(RozpocznijZakup(s.stan, s.dialogi, 1));
    EXPECT_EQ(s.stan.kontrahent.KodPocztaKontrahenta, QStringLiteral(" 00-950 Warszawa"));
    // The leading zero shows that the number is carried as text.
    EXPECT_EQ(s.stan.kontrahent.RegonKontrahenta, QStringLiteral("012345678"));
    EXPECT_EQ(s.stan.kontrahent.SkrotKontrahenta, QStringLiteral("HURTPOL"));
    EXPECT_EQ(s.stan.kontrahent.RodzajKontrahenta, QStringLiteral("V"));
}

// Records 1 and 3 share name, NIP and kind and differ only in the account. Looking the supplier up
// by name or NIP would stop at the first and give PIERWSZE, sending the payment to the wrong
// account, so the row has to decide.
TEST(RozpocznijZakup, ImiennikNieDajeSwojegoKonta) {
    FirmaKontrahentow s;
    const QString nip = QStringLiteral("5260250995");
    s.zapisz({{QStringLiteral("Hurtpol"), {}, nip, QStringLiteral("V"), {}, QStringLiteral("PIERWSZE")},
              {QStringLiteral("Inny"), {}, QStringLiteral("1")},
              {QStringLiteral("Hurtpol"), {}, nip, QStringLiteral("V"), {}, QStringLiteral("TRZECIE")}});
    Wybierz(s, 3);
    ASSERT_TRUE(RozpocznijZakup(s.stan, s.dialogi, 3));
    EXPECT_EQ(s.stan.kontrahent.KontoKontrahenta, QStringLiteral("TRZECIE"));
}

TEST(RozpocznijZakup, Odmowy) {
    // Differs from the message for no chosen row: this one means that a row was given but its
    // record is absent or no longer agrees with the state.
    const QString brak = QStringLiteral(" Nie wybrałeś kontrahenta do faktury zakupu ");
    const struct {
        const char* opis;
        int wiersz;
        // Runs after the row is chosen and before the purchase starts, to alter the state or the
        // file in between; left empty where the row number alone causes the refusal.
        std::function<void(FirmaKontrahentow&)> przed;
        QString komunikat;
    } przypadki[] = {
        {"no row chosen", 0, {}, QStringLiteral("Nie wybrałeś kontrahenta do wypisania faktury")},
        {"the record changed its NIP meanwhile", 2,
         [](FirmaKontrahentow& s) { s.stan.kontrahent.NipKontrahenta = QStringLiteral("7251801127"); }, brak},
        {"a row past the file's end", 5, {}, brak},
        {"an empty file", 1, [](FirmaKontrahentow& s) { s.zapiszBajty(QByteArray()); }, brak},
    };
    for (const auto& p : przypadki) {
        FirmaKontrahentow s;
        s.zapiszBajty(DwajKontrahenci());
        Wybierz(s, 2);
        if (p.przed) p.przed(s);
        // Sets the state and keeps a copy in one go, so the last check can tell that a refused
        // purchase did not overwrite the account.
        const QString konto = s.stan.kontrahent.KontoKontrahenta = QStringLiteral("poprzednie");
        EXPECT_FALSE(RozpocznijZakup(s.stan, s.dialogi, p.wiersz)) << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty()[0], p.komunikat) << p.opis;
        EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Krytyczna) << p.opis;
        EXPECT_EQ(s.stan.kontrahent.KontoKontrahenta, konto) << p.opis;
    }
}

TEST(SzukajKontrahenta, TrafieniaKolumnamiOstatnieDajeGrupe) {
    // All 45 suppliers get a distinct name and NIP, so only the two altered below can match.
    std::vector<KontrahentTestowy> lista(45);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        lista[i].nazwa = QStringLiteral("Firma %1").arg(i + 1);
        lista[i].nip = QStringLiteral("NIP%1").arg(i + 1);
    }
    lista[39].nazwa = QStringLiteral("Piekarnia Olsztynek");
    lista[2].miejscowosc = QStringLiteral("OLSZTYN");
    FirmaKontrahentow s;
    s.zapisz(lista);
    s.dialogi.wpisz(QStringLiteral("olsztyn"));
    const WynikSzukaniaKontrahenta w = SzukajKontrahenta(s.stan, s.dialogi, s.rekordy());
    EXPECT_TRUE(w.szukano);
    // Index 39 is row 40 and matches by name, index 2 is row 3 and matches by town. Names are
    // searched first, hence 40 before 3, and the last hit fills the supplier group.
    EXPECT_EQ(w.trafienia, (std::vector<int>{40, 3}));
    EXPECT_EQ(s.stan.kontrahent.NazwaKontrahenta, QStringLiteral("Firma 3"));
    EXPECT_EQ(s.stan.kontrahent.NipKontrahenta, QStringLiteral("NIP3"));
    EXPECT_FALSE(w.dopisz);
}

// The typed text goes into the customer's NIP field in upper case, the counter becomes 3 after two
// records, and the earlier choice of row 2 is cleared.
TEST(SzukajKontrahenta, BezTrafieniaDopisanieNowego) {
    FirmaKontrahentow s;
    s.zapiszBajty(DwajKontrahenci());
    s.stan.klient.WybranyWiersz = 2;
    s.dialogi.wpisz(QStringLiteral("pl999")).odpowiedz(Odpowiedz::Tak);
    const WynikSzukaniaKontrahenta w = SzukajKontrahenta(s.stan, s.dialogi, s.rekordy());
    EXPECT_TRUE(w.trafienia.empty());
    EXPECT_TRUE(w.dopisz);
    EXPECT_EQ(s.stan.klient.NipKlienta, QStringLiteral("PL999"));
    EXPECT_EQ(s.stan.tryby.TrybWyboru, 2);
    EXPECT_EQ(s.stan.klient.LicznikRekordow, 3);
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 0);
    EXPECT_EQ(s.dialogi.zapis().back().tytul, QStringLiteral("Nie znaleziono takiego rekordu !! "));

    // No answer: nothing is searched.
    FirmaKontrahentow t;
    t.dialogi.anuluj();
    // The szukano flag separates a cancelled question from a search without hits, since both leave
    // the hit list empty.
    EXPECT_FALSE(SzukajKontrahenta(t.stan, t.dialogi, {}).szukano);
    EXPECT_EQ(t.dialogi.komunikaty(), QStringList{QStringLiteral(" Nie wybrałeś słowa do wyszukania !?")});
}

TEST(PrzekazDoOpakowan, StronaZakupuAlboOdmowa) {
    FirmaKontrahentow s;
    // Row 1 has no short name and row 2 has one, so the same list serves for both the refusal and
    // the success.
    s.zapisz({{QStringLiteral("Bez skrótu")}, {QStringLiteral("Ze skrótem"), {}, {}, QStringLiteral("V"), QStringLiteral("SKROT")}});
    const std::vector<Kontrahent> wiersze = s.rekordy();
    EXPECT_FALSE(PrzekazDoOpakowan(s.stan, s.dialogi, wiersze, 0));
    EXPECT_FALSE(PrzekazDoOpakowan(s.stan, s.dialogi, wiersze, 1));
    EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{QStringLiteral("Nie wybrałeś kontrahenta do rozliczenia opakowań "),
                                                   QStringLiteral("Brak skrótu partnera - popraw w zbiorze")}));
    // Checked after both refusals and before the successful call, which sets the side to "Z"; the
    // customer list uses "S" for the same field.
    EXPECT_TRUE(s.stan.tryby.StronaOpakowan.isEmpty());
    ASSERT_TRUE(PrzekazDoOpakowan(s.stan, s.dialogi, wiersze, 2));
    EXPECT_EQ(s.stan.tryby.StronaOpakowan, QStringLiteral("Z"));
    EXPECT_EQ(s.stan.kontrahent.SkrotKontrahenta, QStringLiteral("SKROT"));
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 2);
}

// A customer in the state does not count as a choice: without a supplier name the note is refused.
TEST(PrzekazDoNoty, NotaBierzeDostawceNieKlienta) {
    FirmaKontrahentow s;
    s.stan.klient.NazwiskoKlienta = QStringLiteral("Nowak");
    EXPECT_FALSE(PrzekazDoNoty(s.stan, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Nie wybrałeś kontrahenta do wpisania faktury")});
    s.stan.kontrahent.NazwaKontrahenta = QStringLiteral("Hurtpol");
    // Set again so that the empty surname expected below can only result from the successful call.
    s.stan.klient.NazwiskoKlienta = QStringLiteral("Nowak");
    EXPECT_TRUE(PrzekazDoNoty(s.stan, s.dialogi));
    EXPECT_TRUE(s.stan.klient.NazwiskoKlienta.isEmpty());
}
