/*
 * Drives the ledger entry form's counterparty section without a window: a test fills the form
 * fields, calls the handler an event would call, then reads back the form, the shared state, the
 * recorded dialogs and the data files. The chosen transaction kind decides whether the customer or
 * the supplier file is used, both for finding a party and for registering a new one. Files have to
 * be written before the handler that reads them, because several checks compare the result before
 * and after the file exists. The last test covers tax number normalising and the postcode lookup,
 * which also update form and shared state together.
 */
#include "core/books/kontrahent_wpisu.h"
#include "core/common/app_state.h"
#include "support/klienci_testowi.h"
#include "support/kontrahenci_testowi.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// Pairs a form with a fresh test environment, so a case built inside a loop inherits no files,
// dialogs or shared values from the one before it.
struct Wyszukiwanie : SrodowiskoTestowe {
    FormularzWpisu f;
    Wyszukiwanie() : SrodowiskoTestowe({.dataListy = "05-03-2024"}) {}
    void klienci(const std::vector<KlientTestowy>& k) {
        folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"), BajtyKlientow(k));
    }
    void dostawcy(const std::vector<KontrahentTestowy>& k) { ZbiorKontrahentow(folder).zapisz(k); }
};
}  // namespace

// The type and the option a record's payer kind gives, chosen from the list and found by Enter, for a customer
// and a supplier: each the event rules' end state (the type's change handling selects the option its code asks).
TEST(KontrahentWpisu, TypZRodzajuPlatnika) {
    // The columns hold the expected type for the four ways of finding the party. The trailing
    // spaces in the codes count, as the comparison is exact.
    const struct {
        const char* platnik;
        const char* listaKlient;
        const char* listaDostawca;
        const char* enterKlient;
        const char* enterDostawca;
    } przypadki[] = {
        // "-": the type stays "FSV " with "Tak"
        {"V", "FSV", "FZV", "V", "V"},
        {"E", "E", "-", "E", "-"},
        {"FP", "FP    ", "-", "FP    ", "FP    "},
        {"U", "FP    ", "FP    ", "FP    ", "FP    "},
        {"M", "FP    ", "FP    ", "FP    ", "FP    "},
        {"S", "S", "S", "-", "-"},
        {"X", "-", "-", "-", "-"},
    };
    for (const auto& p : przypadki) {
        // The index packs two choices: even is a customer and odd a supplier, while 0 and 1 pick
        // from the list and 2 and 3 press Enter. So i = 2 is a customer found by Enter.
        for (int i = 0; i < 4; ++i) {
            const bool klient = i % 2 == 0, zListy = i < 2;
            Wyszukiwanie t;
            // Both files get a record with the same display name and shortcut, so the transaction
            // kind set below is what decides which one is found.
            t.klienci({{.nazwisko = "Kowalski", .imie = "Jan", .skrot = "kowal", .vat = p.platnik}});
            t.dostawcy({{.nazwa = "Kowalski", .nazwaCd = "Jan", .rodzaj = p.platnik, .skrot = "kowal"}});
            t.f.cmbRodzajTR = klient ? QStringLiteral("SprzedFakt") : QStringLiteral("Zakupy");
            if (zListy) {
                t.f.cmbFirma = QStringLiteral("Kowalski Jan");
                cmbFirma_Click(t.f, t.stan);
            } else {
                // The stored shortcut is in lower case, so this also proves that Enter matches
                // without regard to case. Enter then replaces the typed shortcut with the full
                // display name.
                t.f.cmbFirma = QStringLiteral("KOWAL");
                cmbFirma_KeyDown(t.f, t.stan, 13);
                EXPECT_EQ(t.f.cmbFirma, QStringLiteral("Kowalski Jan"));
            }
            const char* typ = zListy ? (klient ? p.listaKlient : p.listaDostawca)
                                     : (klient ? p.enterKlient : p.enterDostawca);
            // The placeholder expands to a code with a trailing space, which keeps "type left
            // alone" distinct from the "FSV" that a list choice sets for a V customer.
            const QString oczekiwany = QString::fromUtf8(typ) == u"-" ? QStringLiteral("FSV ") : QString::fromUtf8(typ);
            EXPECT_EQ(t.f.cmbTyp, oczekiwany) << p.platnik << " case " << i;
            // The first option is off exactly when the type is the padded "FP    ", so a V
            // customer leaves it on and a U customer turns it off.
            EXPECT_EQ(t.f.Option1, t.f.cmbTyp != u"FP    ") << p.platnik << " case " << i;
            EXPECT_EQ(t.f.txtUlica, QStringLiteral("Pole5 1")) << p.platnik << " case " << i;
            // The two paths fill different sets of boxes: a list choice brings the post office,
            // while Enter leaves it empty.
            EXPECT_EQ(t.f.txtPoczta, zListy ? QStringLiteral("Pole10 1") : QString()) << p.platnik << " case " << i;
        }
    }
}

TEST(KontrahentWpisu, PlikWyszukiwaniaZaleznyOdRodzaju) {
    const struct {
        // The kind is matched with its spaces: "Przychody " leads to the supplier file but
        // "Przychody" to the customer file. Trimming the value before the choice would break the
        // second row.
        const char* rodzaj;
        const char* miejscowosc;
    } przypadki[] = {{"SprzedFakt ", "klient"}, {"Przychody ", "dostawca"}, {"Przychody", "klient"}, {"Zakupy", "dostawca"}};
    for (const auto& p : przypadki) {
        Wyszukiwanie t;
        t.klienci({{.nazwisko = "A", .imie = "B", .skrot = "AB"}});
        t.dostawcy({{.nazwa = "A", .nazwaCd = "B", .skrot = "AB", .miejscowosc = "dostawca"}});
        t.f.cmbRodzajTR = QString::fromUtf8(p.rodzaj);
        t.f.cmbFirma = QStringLiteral("ab");
        cmbFirma_KeyDown(t.f, t.stan, 13);
        const QString m = t.f.txtMiejscowosc;
        // The supplier record alone carries the marker town, so any other town in the box is taken
        // as coming from the customer file.
        EXPECT_EQ(m == u"dostawca" ? QStringLiteral("dostawca") : QStringLiteral("klient"), QString::fromUtf8(p.miejscowosc))
            << p.rodzaj;
    }
    // A name no record has, or a missing file, changes no box and leaves the shared values as they were.
    Wyszukiwanie t;
    // Values that differ from what the Polish record gives are set first, so a change made by the
    // lookup can be seen.
    t.stan.klient.KrajKlienta = QStringLiteral("Niemcy");
    t.f.cmbRodzajTR = QStringLiteral("SprzedFakt");
    t.f.txtKodNadaniaNIP = QStringLiteral("DE");
    t.f.cmbFirma = QStringLiteral("Nikt");
    // No customer file has been written in this environment yet, so this click covers the missing
    // file.
    cmbFirma_Click(t.f, t.stan);
    EXPECT_EQ(t.f.txtKodNadaniaNIP, QStringLiteral("DE"));
    t.klienci({{.nazwisko = "A", .imie = "B", .skrot = "AB", .kraj = "POLSKA"}});
    // The file now exists but still holds no such name. Reading the record is enough to turn the
    // box from DE to PL, while the shared country waits for a match.
    cmbFirma_Click(t.f, t.stan);
    EXPECT_EQ(t.f.txtKodNadaniaNIP, QStringLiteral("PL"));  // every customer read sets the country codes
    EXPECT_EQ(t.stan.klient.KrajKlienta, QStringLiteral("Niemcy"));
    t.f.cmbFirma = QStringLiteral("A B");
    cmbFirma_Click(t.f, t.stan);
    EXPECT_EQ(t.stan.klient.KrajKlienta, QStringLiteral("POLSKA"));
}

TEST(KontrahentWpisu, RejestracjaKontrahenta) {
    Wyszukiwanie t;
    // Twelve customers against two suppliers make the source of the new number visible: counting
    // the list would give 13, counting the supplier file gives 3.
    std::vector<KlientTestowy> dwunastu(12, KlientTestowy{.nazwisko = "K", .imie = "L", .skrot = "K"});
    t.klienci(dwunastu);
    t.dostawcy({{.nazwa = "Pierwszy", .skrot = "P1"}, {.nazwa = "Drugi", .skrot = "P2"}});
    t.f.cmbRodzajTR = QStringLiteral("SprzedFakt");
    WczytajListeFirm(t.f, t.stan, true, t.dialogi);
    ASSERT_EQ(t.f.listaFirm.size(), 12);
    t.f.cmbRodzajTR = QStringLiteral("Zakupy");  // the list still shows the twelve customers
    t.f.cmbFirma = QStringLiteral(" hurt \"Lux\"");
    t.f.txtNIP = QStringLiteral("725-100-20-30");
    UstawOpcje(t.f, false);

    // A refused confirmation has to end the registration before anything is written, hence the
    // folder snapshot taken ahead of the call.
    t.dialogi.odpowiedz(Odpowiedz::Nie);
    const auto przed = t.folder.pliki();
    EXPECT_FALSE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
    EXPECT_EQ(t.folder.pliki(), przed);

    t.dialogi.wyczysc();
    ASSERT_TRUE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
    EXPECT_EQ(t.dialogi.zapis().back().tekst, QStringLiteral("Dopisany  kontrahent"));
    const auto rekordy = ZbiorKontrahentow(t.folder).rekordy();
    ASSERT_EQ(rekordy.size(), 3u);
    // A reference is enough here because the local vector outlives it. The later lookup takes the
    // last record by value, since it keeps no vector of its own.
    const Kontrahent& k = rekordy[2];
    EXPECT_EQ(k.Nr.tekst(), QStringLiteral("3"));  // from the supplier file, not the list of 12
    // The full name is trimmed, gets a capital first letter, and has each double quote turned into
    // two apostrophes.
    EXPECT_EQ(k.Nazwa.tekst(), QStringLiteral("Hurt ''Lux''"));
    // The shortcut is the first eight characters as typed, with the leading space kept. The quote
    // is doubled after the cut, which is why nine characters are stored.
    EXPECT_EQ(k.Skrot.tekst(), QStringLiteral(" hurt ''L"));
    EXPECT_EQ(k.RodzajPlatnikaVat.tekst(), QStringLiteral("U"));
    EXPECT_EQ(k.KodyKontrahenta.tekst(), QStringLiteral("POLSKA      PLPL  "));
    EXPECT_EQ(k.Ulica.tekst(), QStringLiteral("brak"));
    // The supplier file keeps the tax number as typed, whereas the customer registration in the
    // next test strips it to digits.
    EXPECT_EQ(k.Nip.tekst(), QStringLiteral("725-100-20-30"));
    EXPECT_EQ(t.stan.kontrahent.SkrotKontrahenta, QStringLiteral(" hurt ''L"));

    // A "Tak" supplier carries the VAT document code in its packed item 17.
    UstawOpcje(t.f, true);
    t.f.cmbFirma = QStringLiteral("Nowy");
    ASSERT_TRUE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
    const Kontrahent n = ZbiorKontrahentow(t.folder).rekordy().back();
    EXPECT_EQ(n.RodzajPlatnikaVat.tekst(), QStringLiteral("V"));
    EXPECT_EQ(n.KodyKontrahenta.tekst(), QStringLiteral("POLSKA      PLPLVAT  "));
}

TEST(KontrahentWpisu, RejestracjaKlientaIOdmowy) {
    Wyszukiwanie t;
    t.klienci({{.nazwisko = "A", .imie = "B", .skrot = "AB"}});
    t.f.cmbRodzajTR = QStringLiteral("PozostPrzycho");
    // Blank names and the two prompt texts count as no name, so nothing may be added to the file
    // for them.
    for (const QString& nazwa : {QString(), QStringLiteral("  "), PodpowiedzFirmy.toString(),
                                 PodpowiedzFirmyPoczatkowa.toString()}) {
        t.f.cmbFirma = nazwa;
        const auto przed = t.folder.pliki();
        EXPECT_FALSE(cmdWpiszK_Click(t.f, t.stan, t.dialogi)) << nazwa.toStdString();
        EXPECT_EQ(t.folder.pliki(), przed);
    }
    // Clearing the records of the refused attempts makes the first dialog below belong to this
    // registration.
    t.dialogi.wyczysc();
    t.f.cmbFirma = QStringLiteral(" kowalski");
    t.f.txtNIP = QStringLiteral("725 100-20 30");
    t.f.txtUlica = QStringLiteral(" Polna ");
    ASSERT_TRUE(cmdWpiszK_Click(t.f, t.stan, t.dialogi));
    EXPECT_EQ(t.dialogi.zapis().front().tytul, QStringLiteral("Dopisanie rekordu do zbioru Klientów"));
    const auto rekordy = CzytajKlientow(t.folder.czytajBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"))).rekordy;
    ASSERT_EQ(rekordy.size(), 2u);
    const Klient& k = rekordy[1];
    EXPECT_EQ(k.Nrkl.tekst(), QStringLiteral("2"));
    // The account is built from the new number: with one customer already on file the number is 2
    // and the account 201-2.
    EXPECT_EQ(k.NrKontaWnMa.tekst(), QStringLiteral("201-2"));
    EXPECT_EQ(k.NazwiskoKl.tekst(), QStringLiteral("Kowalski"));
    EXPECT_EQ(k.SkrotKl.tekst(), QStringLiteral(" kowalsk"));
    EXPECT_EQ(k.NipKl.tekst(), QStringLiteral("7251002030"));
    EXPECT_EQ(k.VatKl.tekst(), QStringLiteral("V"));
    EXPECT_EQ(k.UlicaKl.tekst(), QStringLiteral("Polna"));
    EXPECT_EQ(k.KRAJ.tekst(), QStringLiteral("Polska"));
    EXPECT_TRUE(k.PlatnikKl.jestPusty());
    EXPECT_TRUE(k.TelefonKl.jestTekstem());
    EXPECT_EQ(t.stan.klient.Waluta, QStringLiteral("PLN"));
}

TEST(KontrahentWpisu, SprawdzenieNipIKodPocztowy) {
    Wyszukiwanie t;
    cmdSprNIP_Click(t.f, t.stan, t.dialogi);
    EXPECT_EQ(t.dialogi.komunikaty(), QStringList{QStringLiteral(" Nie wpisany Nip ")});
    t.f.txtNIP = QStringLiteral("725-100 20-30");
    cmdSprNIP_Click(t.f, t.stan, t.dialogi);
    EXPECT_EQ(t.f.txtNIP, QStringLiteral("7251002030"));
    EXPECT_EQ(t.stan.klient.NipZnormalizowany, QStringLiteral("7251002030"));
    // The dialogs were not cleared after the first check, so two messages mean the second check
    // added exactly one.
    EXPECT_EQ(t.dialogi.komunikaty().size(), 2);

    t.dialogi.wyczysc();
    t.f.txtKod = QStringLiteral("90-001");
    EXPECT_TRUE(txtKod_KeyPress(t.f, t.stan, t.dialogi, 13));  // no register: quiet, the key swallowed
    EXPECT_TRUE(t.dialogi.komunikaty().isEmpty());
    // A key other than Enter is not swallowed, so typing in the box goes on as usual.
    EXPECT_FALSE(txtKod_KeyPress(t.f, t.stan, t.dialogi, '1'));
    t.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta"),
                    "\"1\",\"00-950\",\"Warszawa\",\"Warszawa\",\"G1\",\"W1\",\"P1\",\"\",\"\",\"\",\"\",\"\"\n"
                    "\"2\",\"90-001\",\"Łódź\",\"Łódź Śródmieście\",\"G2\",\"W2\",\"P2\",\"U2\",\"\",\"\",\"\",\"\"\n");
    EXPECT_TRUE(txtKod_KeyPress(t.f, t.stan, t.dialogi, 13));
    // The matching record fills several places: its third item is the post office, the fourth the
    // town, and the eighth the working street in the shared state.
    EXPECT_EQ(t.f.txtPoczta, QStringLiteral("Łódź"));
    EXPECT_EQ(t.f.txtMiejscowosc, QStringLiteral("Łódź Śródmieście"));
    EXPECT_EQ(t.f.fokus, FokusFormularza::txtPoczta);
    EXPECT_EQ(t.stan.roboczy.RoboczaUlica, QStringLiteral("U2"));
    // The code is compared with its hyphen, so a space in that place finds nothing and is
    // reported, though the key is still swallowed.
    t.f.txtKod = QStringLiteral("90 001");
    EXPECT_TRUE(txtKod_KeyPress(t.f, t.stan, t.dialogi, 13));
    EXPECT_EQ(t.dialogi.komunikaty(), QStringList{QStringLiteral(" Takiego kodu nie ma jeszcze w zbiorze")});
}
