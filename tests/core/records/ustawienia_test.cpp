/*
 * Runs the readers and writers of small settings files against exact texts: workstation settings,
 * the 38 general items, firm records and firm settings, together with password hashing and the
 * packing of firm codes. Tests that need files build them in their own FolderTestowy, call the
 * code, then compare either the text read back or the fields filled in AppState. The write tests
 * change one item or one record and demand that the neighbouring items keep their value and form.
 * Plain passwords are followed through the same writes: after one, the file must hold a hash that
 * still matches the old password.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/hasla.h"
#include "core/records/dane_ogolne.h"
#include "core/records/firma.h"
#include "core/records/ustawienia_firmy.h"
#include "core/records/ustawienia_stanowiska.h"
#include "support/folder_testowy.h"

#include <gtest/gtest.h>

TEST(UstawieniaStanowiska, KazdyZapisZmieniaTylkoSwojaPozycje) {
    // The forms are mixed deliberately: quoted texts, a bare 3 and a quoted \" 2\" with a leading
    // blank. A rewrite that normalised numbers or trimmed texts would pass on a simpler line and
    // fail here.
    const QString linia = "\"\",\"/prog\",\"DEMO\",\"L\",\"z5\",3,\" 2\",\"05-03-2024\"\n";
    struct Przypadek {
        const char* zapis;
        // Called with the record between its reading and its writing, so what it sets is what
        // reaches the file.
        std::function<void(UstawieniaStanowiska&)> zmiana;
        QString oczekiwany;
    };
    // The form written follows the item that was set, not the one it replaces: Item::Liczba(4)
    // over the quoted " 2" gives a bare 4.
    const Przypadek przypadki[] = {
        {"printer kind", [](UstawieniaStanowiska& r) { r.RodzajDrukarki = Item::Tekst("A"); },
         "\"\",\"/prog\",\"DEMO\",\"A\",\"z5\",3,\" 2\",\"05-03-2024\"\r\n"},
        {"working date", [](UstawieniaStanowiska& r) { r.DataListy = Item::Tekst("06-03-2024"); },
         "\"\",\"/prog\",\"DEMO\",\"L\",\"z5\",3,\" 2\",\"06-03-2024\"\r\n"},
        {"program folder", [](UstawieniaStanowiska& r) { r.SciezkaProgramu = Item::Tekst("/inny"); },
         "\"\",\"/inny\",\"DEMO\",\"L\",\"z5\",3,\" 2\",\"05-03-2024\"\r\n"},
        {"firm record number (supplier window)", [](UstawieniaStanowiska& r) { r.NumerFirmy = Item::Liczba(4); },
         "\"\",\"/prog\",\"DEMO\",\"L\",\"z5\",3,4,\"05-03-2024\"\r\n"},
        {"firm choice", [](UstawieniaStanowiska& r) {
             // Choosing a firm must change its short name and its number in one write. In the
             // expected 3,3 the first 3 is item 6, which was there before, and the second is the
             // new number.
             r.SkrotFirmy = Item::Tekst("INNA");
             r.NumerFirmy = Item::Liczba(3);
         },
         "\"\",\"/prog\",\"INNA\",\"L\",\"z5\",3,3,\"05-03-2024\"\r\n"},
    };
    for (const auto& p : przypadki) {
        FolderTestowy f;
        const Sciezka plik = f.zapisz("instalka.dat", linia);
        PrzepiszUstawieniaStanowiska(plik, p.zmiana);
        EXPECT_EQ(f.czytaj("instalka.dat"), p.oczekiwany) << p.zapis;
        // The name tym.dta must be free again once the call returns.
        EXPECT_FALSE(f.plik("tym.dta").istniejePlik()) << p.zapis;
    }
}

// The comma after the seventh value is what counts: with it there is an eighth item, empty, and
// DataListy reads as "". Without it the bytes run out when item 8 is asked for, and the read ends
// with KoniecPliku instead of a blank date.
TEST(UstawieniaStanowiska, KrotkiRekordIPustaPozycja8) {
    FolderTestowy f;
    EXPECT_EQ(CzytajUstawieniaStanowiska(f.zapisz("a.dat", "\"\",\"x\",\"D\",\"L\",,0,1,\n")).DataListy.tekst(), "");
    try {
        CzytajUstawieniaStanowiska(f.zapisz("b.dat", "\"\",\"x\",\"D\",\"L\",,0,1\n"));
        FAIL() << "a record of 7 items was read";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku);
    }
}

TEST(UstawieniaStanowiska, HasloStanowiskaNigdyJawnie) {
    FolderTestowy f;
    // A legacy plain password is replaced by its hash on the next write; one equal to the administrator
    // password takes the administrator's own hash text, so that the two still compare equal.
    const QString admin = ZakodujHaslo("Szef", Qt::CaseInsensitive);
    const Sciezka plik = f.zapisz("instalka.dat", "\"szef\",\"/p\",\"D\",\"L\",,0,1,\"05-03-2024\"\n");
    // The empty callback changes nothing, so the new password comes from the write itself. "szef"
    // is matched with "Szef" without regard to case, as the administrator hash was made
    // case-insensitive.
    const UstawieniaStanowiska r = PrzepiszUstawieniaStanowiska(plik, {}, admin);
    EXPECT_EQ(r.HasloStanowiska.tekst(), admin);
    EXPECT_TRUE(f.czytaj("instalka.dat").startsWith("\"" + admin + "\","));
    EXPECT_TRUE(HaslaStanowiskaIAdministratoraRowne(CzytajUstawieniaStanowiska(plik).HasloStanowiska.tekst(), admin));

    // A password unlike the administrator's must get a hash of its own; taking over the
    // administrator's text here would make two different passwords compare equal.
    f.zapisz("instalka.dat", "\"inne\",\"/p\",\"D\",\"L\",,0,1,\"05-03-2024\"\n");
    const QString zapisane = PrzepiszUstawieniaStanowiska(plik, {}, admin).HasloStanowiska.tekst();
    EXPECT_TRUE(JestSkrotemHasla(zapisane));
    EXPECT_TRUE(HasloZgodne(zapisane, "inne"));
    EXPECT_FALSE(HaslaStanowiskaIAdministratoraRowne(zapisane, admin));
    EXPECT_FALSE(f.czytaj("instalka.dat").contains("inne"));
}

TEST(Hasla, SkrotIStareJawneWartosci) {
    const QString s = ZakodujHaslo("Abc");
    EXPECT_TRUE(JestSkrotemHasla(s));
    EXPECT_NE(s, ZakodujHaslo("Abc"));  // salted
    // A stored value is either a hash or an old plain text, and HasloZgodne must accept both. Case
    // counts unless the caller asks otherwise, and for a hash the same choice has to be given when
    // it is made and when it is checked.
    EXPECT_TRUE(HasloZgodne(s, "Abc"));
    EXPECT_FALSE(HasloZgodne(s, "abc"));
    EXPECT_FALSE(HasloZgodne(s, ""));
    EXPECT_TRUE(HasloZgodne("Abc", "Abc"));
    EXPECT_FALSE(HasloZgodne("Abc", "ABC"));
    EXPECT_TRUE(HasloZgodne("Abc", "ABC", Qt::CaseInsensitive));
    EXPECT_TRUE(HasloZgodne(ZakodujHaslo("Abc", Qt::CaseInsensitive), "aBC", Qt::CaseInsensitive));
    // An empty password stays empty instead of becoming a hash, so that "no password" can still be
    // told from a password.
    EXPECT_EQ(ZakodujHaslo(""), "");
    EXPECT_TRUE(HaslaStanowiskaIAdministratoraRowne("ADM", ZakodujHaslo("adm", Qt::CaseInsensitive)));
    EXPECT_TRUE(HaslaStanowiskaIAdministratoraRowne("", ""));
    EXPECT_FALSE(HaslaStanowiskaIAdministratoraRowne("", "x"));
}

namespace {
// Splitting "a\r\nb\r\n" gives a, b and an empty piece after the last line end. Just that one
// piece is dropped, so an empty last item still counts as a line.
QStringList Linie(const QString& t) {
    QStringList l = t.split("\r\n");
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}
}  // namespace

TEST(DaneOgolne, UtworzDaneOgolneTrzymaDokladnieDomyslne) {
    FolderTestowy f;
    QDir().mkpath(f.sciezka() + "/dane");
    AppState stan;
    // A value left from before, to show that making the default file also resets the access
    // password held in the state.
    stan.dostep.HasloDostepu = "stare";
    UtworzDaneOgolne(ZnajdzSciezke(f.sciezka(), u"dane\\Dane.dta"), stan);
    const QStringList l = Linie(f.czytaj("dane\\Dane.dta"));
    ASSERT_EQ(l.size(), 38);
    // Raw lines are compared, so an empty quoted text and an empty line are different results; a
    // reader of values would not tell them apart.
    const QStringList oczekiwane = {
        "\"17\"", "\"32\"", "\"19\"", "\"19\"", "\"85528.00\"", "\"85528.00\"", "\"\"", "\"\"", "\"548.30\"", "\"\"",
        "", "", "", "", "", "",                                        // 11-16
        "\"0\"", "\"\"", "\"\"", "\"\"", "\"23\"", "0", "\"8\"", "\"5\"",  // 17-24
        "", "\"\"", "", "\"np\"", "\"\"", "", "", "", "\"zw\"",         // 25-33
        "\"\"", "\"\"", "", "\"\"", "\"\""};                            // 34-38
    EXPECT_EQ(l, oczekiwane);
    EXPECT_EQ(stan.dostep.HasloDostepu, "");
    EXPECT_EQ(stan.parametry.StawkiVat[VatO], "-");
    const OdczytDanychOgolnych o = CzytajDaneOgolne(ZnajdzSciezke(f.sciezka(), u"dane\\Dane.dta"));
    EXPECT_TRUE(o.pelny());
}

TEST(DaneOgolne, FormyPozycjiPrzechodzaIKrotkiPlikZgloszony) {
    FolderTestowy f;
    QStringList l;
    // Odd items are bare numbers such as 1.5, even ones quoted texts such as "t2", so a round trip
    // that changed either form would alter the bytes.
    for (int i = 1; i <= 38; ++i) l << (i % 2 ? QString::number(i) + ".5" : "\"t" + QString::number(i) + "\"");
    // Item 36 is the access password. Left as "t36" it would be replaced by a hash on writing, and
    // the bytes could not come back the same.
    l[35] = "";
    const Sciezka plik = f.zapisz("dane\\Dane.dta", l.join("\n") + "\n");
    const QByteArray przed = f.czytajBajty("dane\\Dane.dta");
    ZapiszDaneOgolne(plik, CzytajPelneDaneOgolne(plik));
    EXPECT_EQ(f.czytajBajty("dane\\Dane.dta"), przed);

    // With item 38 gone the full read must fail; returning a record with a blank last item would
    // let the next write store it as if it were complete.
    f.zapisz("dane\\Dane.dta", l.mid(0, 37).join("\n") + "\n");
    try {
        CzytajPelneDaneOgolne(plik);
        FAIL() << "a file of 37 items was read whole";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku);
    }
}

TEST(DaneOgolne, JawneHasloDostepuZapisaneJakoSkrot) {
    FolderTestowy f;
    QStringList l;
    for (int i = 1; i <= 38; ++i) l << "\"" + QString::number(i) + "\"";
    l[35] = "\"Tajne\"";
    const Sciezka plik = f.zapisz("dane\\Dane.dta", l.join("\n") + "\n");
    ZapiszDaneOgolne(plik, CzytajPelneDaneOgolne(plik));
    const DaneOgolne po = CzytajPelneDaneOgolne(plik);
    EXPECT_TRUE(JestSkrotemHasla(po.HasloDostepu.tekst()));
    EXPECT_TRUE(HasloZgodne(po.HasloDostepu.tekst(), "Tajne"));
    EXPECT_FALSE(f.czytaj("dane\\Dane.dta").contains("Tajne"));
    // The item two places after the password still has its value, so the longer hash has not
    // shifted what follows.
    EXPECT_EQ(po.WystawiajacyNazwisko.tekst(), "38");
}

TEST(DaneOgolne, AkcyzaDzielonaTylkoPonad30Znakow) {
    AppState stan;
    // Three blocks of 11 characters, a code of 4 and a rate of 7 padded on the left: "2701" with "
    // 12,50", "2702" with "   8,00", "2704" with " 100,00". That makes 33 characters, above the
    // limit.
    stan.parametry.AkcyzaKody = "2701  12,502702   8,002704 100,00";
    RozdzielAkcyze(stan);
    EXPECT_EQ(stan.parametry.KodCnAkcyzy1, "2701");
    EXPECT_FLOAT_EQ(stan.parametry.StawkaAkcyzy1, 12.5f);
    EXPECT_EQ(stan.parametry.KodCnAkcyzy2, "2702");
    EXPECT_FLOAT_EQ(stan.parametry.StawkaAkcyzy2, 8.0f);
    EXPECT_EQ(stan.parametry.KodCnAkcyzy3, "2704");
    EXPECT_FLOAT_EQ(stan.parametry.StawkaAkcyzy3, 100.0f);
    AppState krotki;
    // Exactly 30 characters is the boundary and must still be left undivided.
    krotki.parametry.AkcyzaKody = QString(30, u'1');
    RozdzielAkcyze(krotki);
    EXPECT_EQ(krotki.parametry.KodCnAkcyzy1, "");
}

TEST(KodyFirmy, PakowanieIRozpakowanie) {
    // Fixed places in 29 characters: countries at 0 and 2, the goods group at 8, the BDO number at
    // 10 over nine places, blanks elsewhere. Values too short are padded and too long ones cut, so
    // "12345678901" becomes "123456789". Unpacking keeps the padding.
    const QString k = SpakujKodyFirmy({"PL", "DE", "5", "12345"});
    EXPECT_EQ(k, "PLDE    5 12345              ");
    EXPECT_EQ(k.size(), 29);
    const auto c = RozpakujKodyFirmy(k);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->KodKrajuNip, "PL");
    EXPECT_EQ(c->KodKrajuSiedziby, "DE");
    EXPECT_EQ(c->KodGrupyTowarowej, "5 ");
    EXPECT_EQ(c->NumerBdo, "12345    ");
    EXPECT_EQ(SpakujKodyFirmy({"PLX", "", "", "12345678901"}).mid(10, 9), "123456789");
    EXPECT_EQ(SpakujKodyFirmy({"PLX", "", "", ""}).left(4), "PL  ");
    EXPECT_FALSE(RozpakujKodyFirmy(k.left(28)).has_value());

    AppState stan;
    Firma f;
    // One character short, the text is not unpacked at all: both countries become PL, although the
    // text itself says DE for the second.
    f.KodyFirmy = Item::Tekst(k.left(28));
    WczytajFirme(stan, f);
    EXPECT_EQ(stan.kontrahent.KodKrajuNip, "PL");
    EXPECT_EQ(stan.kontrahent.KodKrajuSiedziby, "PL");
}

TEST(Firma, ZapisRekorduZOknaZmieniaTylkoTenRekord) {
    FolderTestowy f;
    // A record is 31 lines, one item on each. The items set apart are the number (1), the account
    // choice (13), the phone (20), the PESEL (24) and an empty e-mail (31).
    auto rekord = [](const QString& nr, const QString& pesel, const QString& tel) {
        QStringList l;
        for (int i = 0; i < 31; ++i) l << "\"p" + QString::number(i + 1) + "\"";
        l[0] = "\"" + nr + "\"";
        l[12] = "\"1\"";
        l[19] = "\"" + tel + "\"";
        l[23] = "\"" + pesel + "\"";
        l[30] = "";
        return l.join("\n") + "\n";
    };
    const QString tresc = rekord("1", "111", "t1") + rekord(" 2", "222", "t2") + rekord(" 3", "333", "t3");
    const Sciezka plik = f.zapisz("MojaFirma.txt", tresc);
    const QString przed = f.czytaj("MojaFirma.txt");
    const OdczytFirm odczyt = CzytajFirmy(plik);
    ASSERT_EQ(odczyt.firmy.size(), 3u);
    EXPECT_FALSE(odczyt.uciety);
    EXPECT_EQ(odczyt.firmy[1].numer(), 2);
    EXPECT_EQ(odczyt.firmy[2].EmailFirmy.tekst(), "");

    Firma okno = odczyt.firmy[1];
    okno.PeselWlasciciela = Item::Tekst("999");
    okno.TelefonFirmy = Item::Tekst("t9");
    // The next values are changed on their way to the file: blanks are trimmed, a double quote
    // becomes two apostrophes because it would end the quoted item, and the port letter is raised
    // to a capital.
    okno.SkrotFirmy = Item::Tekst("  nowa ");
    okno.NazwaFirmy = Item::Tekst("Firma \"Best\"");
    okno.PortKasyFiskalnej = Item::Tekst("a");
    okno.WyborKonta = Item::Tekst("0");
    ZapiszFirmeZOkna(plik, 2, okno);
    const OdczytFirm po = CzytajFirmy(plik);
    ASSERT_EQ(po.firmy.size(), 3u);
    EXPECT_EQ(po.firmy[1].PeselWlasciciela.tekst(), "999");
    EXPECT_EQ(po.firmy[1].TelefonFirmy.tekst(), "t9");
    EXPECT_EQ(po.firmy[1].SkrotFirmy.tekst(), "nowa");
    EXPECT_EQ(po.firmy[1].NazwaFirmy.tekst(), "Firma ''Best''");
    EXPECT_EQ(po.firmy[1].PortKasyFiskalnej.tekst(), "A");
    EXPECT_EQ(po.firmy[1].WyborKonta.tekst(), "1");   // item 13 is never changed by the save
    EXPECT_EQ(po.firmy[1].NumerFirmy.tekst(), " 2");
    // Records 1 and 3 byte for byte.
    const QStringList a = przed.split("\r\n"), b = f.czytaj("MojaFirma.txt").split("\r\n");
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        // Indexes 31 to 61 are the second record's lines; outside them no line may differ.
        if (i < 31 || i >= 62) {
            EXPECT_EQ(a[i], b[i]) << "line " << i + 1;
        }
    }
}

TEST(Firma, WyborRekorduAktywnego) {
    auto firma = [](const char* nr, const char* skrot) {
        Firma f;
        f.NumerFirmy = Item::Tekst(nr);
        f.SkrotFirmy = Item::Tekst(skrot);
        return f;
    };
    // Records 2 and 4 share the short name B, so a search by name alone would stop at the wrong
    // one. The number and the name must both match first, ignoring case; number 2 with the name
    // "X" is therefore no match.
    const std::vector<Firma> firmy = {firma("1", "A"), firma(" 2", "B"), firma(" 3", "C"), firma(" 4", "B")};
    EXPECT_EQ(ZnajdzFirmeAktywna(firmy, 4, "b"), &firmy[3]);
    EXPECT_EQ(ZnajdzFirmeAktywna(firmy, 9, "C"), &firmy[2]);   // a stale number: found by its short name
    EXPECT_EQ(ZnajdzFirmeAktywna(firmy, 2, "X"), &firmy[0]);   // nothing matches: the first record
    EXPECT_EQ(ZnajdzFirmeAktywna({}, 1, "A"), nullptr);
}

TEST(UstawieniaFirmy, KoloryIFlagaVat) {
    struct Przypadek {
        const char* kod;
        std::optional<KolorRgb> kolor;
    };
    const Przypadek przypadki[] = {
        {"1", KolorRgb{192, 255, 192}}, {"2", KolorRgb{224, 224, 224}}, {"3", KolorRgb{255, 255, 192}},
        {"4", KolorRgb{255, 224, 192}}, {"", KolorRgb{255, 224, 192}},  {"5", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& p : przypadki) EXPECT_EQ(KolorPanelu(p.kod), p.kolor) << p.kod;

    FolderTestowy f;
    // Item 8 is the flag, and -1 counts as true just as 1 does.
    for (const auto& [osiem, brutto] : std::vector<std::pair<QString, bool>>{{"0", false}, {"1", true}, {"-1", true}}) {
        const Sciezka plik = f.zapisz("DEMO\\Parametry\\Dodatki.dta", "\"4\",\"1471\",,,,,\"\"," + osiem + ",,0\n");
        AppState stan;
        WczytajUstawieniaFirmy(stan, CzytajUstawieniaFirmy(plik));
        EXPECT_EQ(stan.tryby.VatOdBrutto, brutto) << osiem.toStdString();
        EXPECT_EQ(stan.firma.KodUrzeduSkarbowego, "1471");
    }
    // The folder is found as DEMO although the name is given as "demo": the path returned has the
    // spelling on the disk.
    EXPECT_EQ(PlikUstawienFirmy(f.sciezka(), "demo").pelna(), f.sciezka() + "/DEMO/Parametry/Dodatki.dta");
}

TEST(Firma, NumerPozaZakresemToZero) {
    // A number that does not fit an int gives 0 rather than a wrapped value: 5261040828 is above
    // 2147483647, which is itself still accepted.
    const struct {
        const char* tekst;
        int numer;
    } przypadki[] = {{" 3", 3}, {"5261040828", 0}, {"-9999999999", 0}, {"1e300", 0}, {"x", 0}, {"2147483647", 2147483647}};
    for (const auto& p : przypadki) {
        Firma f;
        f.NumerFirmy = Item::Tekst(QString::fromLatin1(p.tekst));
        EXPECT_EQ(f.numer(), p.numer) << p.tekst;
    }
}
