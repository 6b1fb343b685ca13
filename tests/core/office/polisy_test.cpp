// The policy register: its file, the save, the search and load, the premium split and its dates, the printout.
#include "core/common/kodowanie.h"
#include "core/common/kody_pocztowe.h"
#include "core/records/polisa.h"
#include "core/goods/pliki_towarowe.h"
#include "core/office/okno_polisy.h"
#include "core/office/wydruk_polisy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Path below the test folder, written with backslashes as the register code takes it. Both the raw
// writes and the raw reads of the tests go through it.
constexpr char kPlik[] = "FIRMA\\Ubezpieczenia\\klientU.dta";

// Gives each test its own folder holding a fresh copy of the fixture, and an opened policy window,
// so a save in one test can't reach another. The working date 01-03-2024 is what the loads compare
// a policy's end with when they set the overdue label.
struct Polisy : SrodowiskoTestowe {
    Polisy() : SrodowiskoTestowe({.dataListy = "01-03-2024"}) {
        // The file has to be in place before the window is opened, since opening fills the search
        // list from it. The other way round the list would be empty, as in a folder with no
        // register.
        folder.zapiszBajty(kPlik, fixture());
        s = OtworzPolisy(KatalogFirmy(stan));
    }
    // Static, so the tests of the file format can use the raw bytes without building a window.
    static QByteArray fixture() {
        QFile f(SciezkaFixture("polisy/klientU.dta"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QByteArray bajty() const { return folder.czytajBajty(kPlik); }
    // Reads the file from disk again at each call and drops the cut flag, so tests that expect a
    // cut file compare bajty() instead.
    std::vector<Polisa> polisy() const { return CzytajPolisy(bajty()).polisy; }
    // Returns whether a policy was found. It searches through the window's own search box and
    // passes the working date on, so the overdue label is set as in a real load.
    bool szukaj(const QString& tekst) {
        s.cmbWyszukaj = tekst;
        return WczytajPolise(s, KatalogFirmy(stan), stan.data.DataListy, dialogi);
    }
    bool zapisz() { return ZapiszPolise(s, KatalogFirmy(stan), dialogi); }
    // Goes through UstawTekstPolisy and doesn't write the texts directly, because setting a box
    // can have effects of its own: a postcode, for one, fills in its town.
    void wpisz(const char* pole, const QString& tekst) { UstawTekstPolisy(s, QString::fromUtf8(pole), tekst); }
    // A new policy that passes every check.
    void wypelnijNowa() {
        // The reset comes first: it puts the placeholders back and turns OptNowy on. The values
        // below would be wiped if they were set before it.
        NowyKlientPolisy(s);
        wpisz("txtNazwiskoU", "Zieliński");
        wpisz("cmbFirma", "HESTIA");
        wpisz("cmbPrzedmiotUBezpieczenia", "AC");
        wpisz("txtNumerPolisy", "H-1");
        wpisz("txtDataRozpoczecia", "01-03-2024");
        wpisz("txtDataZakonczenia", "28-02-2025");
        wpisz("txtKwotaSkladki", "800");
    }
    StanPolisy s;
};

// Flattens a policy to the texts of its items, so that two policies compare in one expectation and
// a failure shows the item that differs.
QStringList Pozycje(const Polisa& p) {
    QStringList t;
    for (const Item& i : p.pozycje) t << i.tekst();
    return t;
}

}  // namespace

TEST(PlikPolis, CzytaIZapisujeBajtWBajt) {
    const QByteArray dane = Polisy::fixture();
    const OdczytPolis odczyt = CzytajPolisy(dane);
    ASSERT_FALSE(odczyt.urwany);
    ASSERT_EQ(odczyt.polisy.size(), 3u);
    EXPECT_EQ(WpisWyszukiwaniaPolisy(odczyt.polisy[0]), "Kowalski Jan 80010112345 SAM/2024/001");
    EXPECT_TRUE(CzyPrawdaPolisy(odczyt.polisy[1][54]));
    // Item 46 is a text in the second policy and empty in the first, so the byte comparison below
    // also proves that the writer keeps the two kinds apart.
    EXPECT_TRUE(odczyt.polisy[1][46].jestTekstem());
    EXPECT_TRUE(odczyt.polisy[0][46].jestPusty());
    QByteArray zapis;
    for (const Polisa& p : odczyt.polisy) ZapiszPolise(zapis, p);
    EXPECT_EQ(zapis, dane);
    // a last policy cut short is no policy
    EXPECT_TRUE(CzytajPolisy(dane.left(dane.size() - 12)).urwany);
    // Taking 12 bytes off damages only the last of the three policies. The two whole ones before
    // it are still returned beside the cut flag.
    EXPECT_EQ(CzytajPolisy(dane.left(dane.size() - 12)).polisy.size(), 2u);
}

// The browse of the search reads the same policies as the whole read, at every length the file may be cut to:
// the same count, the same cut report, each policy's place and its search items.
TEST(PlikPolis, PrzegladJakCalyOdczyt) {
    const QByteArray dane = Polisy::fixture();
    // Counts down to 0 inclusive, so the empty file is covered too. The index must be signed, or
    // the condition dl >= 0 would never become false.
    for (qsizetype dl = dane.size(); dl >= 0; --dl) {
        const QByteArray czesc = dane.left(dl);
        const OdczytPolis cale = CzytajPolisy(czesc);
        const PrzegladPolis przeglad = PrzegladajPolisy(czesc);
        ASSERT_EQ(przeglad.urwany, cale.urwany) << dl;
        // Must stop the test on a difference, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(przeglad.polisy.size(), cale.polisy.size()) << dl;
        qsizetype od = 0;
        for (std::size_t i = 0; i < cale.polisy.size(); ++i) {
            const SkrotPolisy& sk = przeglad.polisy[i];
            const Polisa& p = cale.polisy[i];
            // The expected offset is the sum of the lengths before it, so the policies have to lie
            // end to end with no gap or overlap.
            EXPECT_EQ(sk.od, od) << dl;
            od += sk.dlugosc;
            // The place held in sk counts from the start of czesc, so the policy has to be rebuilt
            // from those same bytes.
            EXPECT_EQ(Pozycje(PolisaZBajtow(czesc, sk)), Pozycje(p)) << dl;
            EXPECT_EQ(WpisWyszukiwaniaPolisy(sk), WpisWyszukiwaniaPolisy(p)) << dl;
            EXPECT_EQ(sk.ZnacznikPolisy.tekst(), p[PozycjaPolisy::ZnacznikPolisy].tekst()) << dl;
            EXPECT_EQ(sk.PoleZapasowe113.tekst(), p[PozycjaPolisy::PoleZapasowe113].tekst()) << dl;
            EXPECT_EQ(sk.NrKolejnyPolisy.tekst(), p[PozycjaPolisy::NrKolejnyPolisy].tekst()) << dl;
        }
    }
}

// The search on a few threads finds what the pass of one policy after another finds: the first policy whose
// entry holds the text, the count and the last policy, in a file of many policies (several runs) and in the
// fixture cut in every place.
TEST(PlikPolis, SzukanieJakPrzeglad) {
    QByteArray duzy;
    const QByteArray wzor = Polisy::fixture();
    // The fixture ends exactly at the end of a policy, so copies can be joined as they are: 1200
    // times 3 policies, and one more appended below, make 3601.
    for (int i = 0; i < 1200; ++i) duzy += wzor;
    const Polisa ostatnia = CzytajPolisy(wzor).polisy.back();
    ZapiszPolise(duzy, ostatnia);
    // Takes the sequential browse as the reference. An ASSERT in here leaves only this lambda, so
    // the loops that call it go on with their next text or length.
    const auto porownaj = [](const QByteArray& dane, const QByteArray& szukany, const std::string& opis) {
        const PrzegladPolis przeglad = PrzegladajPolisy(dane);
        const SzukaniePolisy wynik = SzukajPolisy(dane, szukany);
        ASSERT_EQ(wynik.urwany, przeglad.urwany) << opis;
        // For a cut file only the flag is compared; the count, the last policy and the match are
        // left unchecked.
        if (przeglad.urwany) return;
        ASSERT_EQ(wynik.polis, static_cast<int>(przeglad.polisy.size())) << opis;
        // An empty register has no last policy, which the search reports as offset -1.
        EXPECT_EQ(wynik.ostatnia, przeglad.polisy.empty() ? -1 : przeglad.polisy.back().od) << opis;
        QByteArray bufor;
        int pierwsza = -1;
        // Stops at the first match, because a search split over threads must still return the
        // earliest policy and not the one some thread happened to reach first.
        for (std::size_t i = 0; i < przeglad.polisy.size() && pierwsza < 0; ++i)
            if (PolisaPasuje(przeglad.polisy[i], szukany, bufor)) pierwsza = static_cast<int>(i);
        ASSERT_EQ(wynik.znaleziona, pierwsza) << opis;
        if (pierwsza < 0) return;
        const SkrotPolisy& sk = przeglad.polisy[static_cast<std::size_t>(pierwsza)];
        EXPECT_EQ(wynik.polisa.od, sk.od) << opis;
        EXPECT_EQ(wynik.polisa.dlugosc, sk.dlugosc) << opis;
    };
    // The search compares bytes of the file, so the Polish letters are converted to Windows-1250
    // first. The empty text matches the first policy, and "nikt taki" covers the search without a
    // match.
    const QByteArray teksty[] = {"", "Nowak", "W-3", "Imie W-3", "nikt taki", DoWindows1250(QStringLiteral("Łódź")),
                                 ostatnia[PozycjaPolisy::NumerPolisy].wartoscBajty().toByteArray()};
    for (const QByteArray& t : teksty) porownaj(duzy, t, "duzy " + t.toStdString());
    porownaj(duzy.left(duzy.size() - 3), "Nowak", "duzy uciety");
    for (qsizetype dl = wzor.size(); dl >= 0; --dl) porownaj(wzor.left(dl), "W-3", "do " + std::to_string(dl));
}

TEST(ZapisPolisy, WybieraZamianeLubDopisanie) {
    // Each case loads PZU/77, the second record, changes something and saves. A count of 3 means
    // the record was replaced and 4 that a new one was appended; the surname in the second record
    // shows whether the old one was touched.
    struct Przypadek {
        const char* opis;
        std::function<void(Polisy&)> zmiana;
        int polis;          // in the file after the save
        QString nazwiskoW2;  // the surname of the second record after it
    } przypadki[] = {
        {"loaded and Stały replaces", [](Polisy& p) { p.wpisz("txtNazwiskoU", "Nowakowska"); }, 3, "Nowakowska"},
        {"Nowy under the loaded number appends",
         [](Polisy& p) {
             // The policy number stays as loaded here, so this option alone has to turn the
             // replacement into an append.
             p.s.OptNowy = true;
             p.wpisz("txtNazwiskoU", "Nowakowska");
         },
         4, "Nowak"},
        {"a changed number appends and keeps the old record", [](Polisy& p) { p.wpisz("txtNumerPolisy", "PZU/78"); }, 4,
         "Nowak"},
    };
    for (const auto& c : przypadki) {
        Polisy p;
        ASSERT_TRUE(p.szukaj("PZU/77")) << c.opis;
        c.zmiana(p);
        EXPECT_TRUE(p.zapisz()) << c.opis;
        const auto polisy = p.polisy();
        // The size is asserted before the second record is read by index below.
        ASSERT_EQ(polisy.size(), static_cast<std::size_t>(c.polis)) << c.opis;
        EXPECT_EQ(polisy[1][2].tekst(), c.nazwiskoW2) << c.opis;
    }
}

TEST(ZapisPolisy, ZamianaPiszeTylkoWczytanaINumerujeOdNowa) {
    Polisy p;
    // Taken before the save, so the neighbours and the spare items can be compared with what the
    // file held at first.
    const auto przed = p.polisy();
    ASSERT_TRUE(p.szukaj("PZU/77"));
    // Texts in the file stand between double quotes, so a quote inside a text can't be stored as
    // it is. Each one is saved as two apostrophes.
    p.wpisz("txtKolor", "zielony \"metalik\"");
    p.wpisz("txtNazwiskoU", "  Nowak-Kowalska ");
    ASSERT_TRUE(p.zapisz());
    EXPECT_EQ(p.dialogi.komunikaty().last(), "Zmiany zostały wprowadzone");
    const auto po = p.polisy();
    ASSERT_EQ(po.size(), 3u);
    EXPECT_EQ(Pozycje(po[0]), Pozycje(przed[0]));
    EXPECT_EQ(Pozycje(po[2]), Pozycje(przed[2]));
    EXPECT_EQ(po[1][2].tekst(), "Nowak-Kowalska");  // trimmed
    EXPECT_EQ(po[1][32].tekst(), "zielony ''metalik''");
    for (int i : {46, 91, 92, 104}) EXPECT_EQ(po[1][i].tekst(), przed[1][i].tekst()) << i;  // spare items stay
    EXPECT_EQ(po[1][109].tekst(), "0");  // an empty years box on a replacement
    EXPECT_EQ(po[1][73].tekst(), "0");
    EXPECT_EQ(po[1][57].tekst(), "2");   // a greyed box stays greyed
    // the loaded policy is saved again under its new surname
    p.wpisz("txtUwagiU", "druga zmiana");
    // The first save has to move the remembered key to the new surname. If it still held "Nowak",
    // this save would find no such record in the file and would be refused.
    ASSERT_TRUE(p.zapisz());
    EXPECT_EQ(p.polisy()[1][108].tekst(), "druga zmiana");
}

TEST(ZapisPolisy, DopisanaMaJedenAZamianaNumerujeOdJednego) {
    Polisy p;
    p.wypelnijNowa();
    ASSERT_TRUE(p.zapisz());
    // The window stays in the new-policy mode after an append, so the same data is added again: 3
    // policies from the fixture and 2 new ones make 5.
    ASSERT_TRUE(p.zapisz());  // saved twice: appended twice
    EXPECT_EQ(p.dialogi.komunikaty().last(), "Dopisana nowa polisa do zbioru  !");
    auto polisy = p.polisy();
    ASSERT_EQ(polisy.size(), 5u);
    // An append leaves the records before it alone and always writes 1 as the number, even for the
    // fifth policy. The numbers are put in order only by the next replacement, checked at the end
    // of this test.
    EXPECT_EQ(polisy[4][1].tekst(), "1");
    // The first name and the number that follows it are empty, but their separators stay, which
    // gives three spaces between the surname and the policy number.
    EXPECT_EQ(p.s.wpisyWyszukiwania.last(), "Zieliński   H-1");
    // the placeholders of every box, opening and reset texts alike, are stored empty; the options as truths
    for (int i : {3, 4, 24, 55, 69, 79, 80, 108}) EXPECT_TRUE(polisy[4][i].pusty()) << i;
    EXPECT_TRUE(polisy[4][46].jestPusty());
    EXPECT_TRUE(polisy[4][90].jestPusty());
    EXPECT_EQ(polisy[4][53].surowe(), "#TRUE#");
    EXPECT_EQ(polisy[4][118].tekst(), "koniec");
    ASSERT_TRUE(p.szukaj("Kowalski"));
    // Loading a policy leaves the new-policy mode, so this save replaces. A replacement rewrites
    // the whole register and numbers the records from 1 to 5, the two appended ones included.
    ASSERT_TRUE(p.zapisz());
    polisy = p.polisy();
    for (std::size_t n = 0; n < polisy.size(); ++n) EXPECT_EQ(polisy[n][1].tekst(), QString::number(n + 1));
}

TEST(ZapisPolisy, NowaPolisaPrzechodziSiedemSprawdzen) {
    // Each case spoils one box of a policy that otherwise passes, so the message can come only
    // from the check of that box. The spaces around the surname's placeholder show that it is
    // recognised after trimming.
    struct Przypadek {
        const char* pole;
        QString tekst;
        QString komunikat;  // empty: saved
    } przypadki[] = {
        {"txtNazwiskoU", " Nazwisko ", " Brak wpisanych danych o kliencie !"},
        {"cmbFirma", "Firma ubezpieczeniowa", "Wybierz firme ubezpieczeniową !"},
        {"cmbPrzedmiotUBezpieczenia", "Inne", "Brak określenia przedmiotu ubezpieczenia !"},
        {"txtNumerPolisy", "Numer polisy", "Nie wpisano numeru polisy !"},
        {"txtDataRozpoczecia", "", " Nie wpisano daty rozpoczęcia ubezpieczenia !"},
        {"txtDataZakonczenia", "", " Nie wpisano daty zakończenia ubezpieczenia !"},
        {"txtKwotaSkladki", "abc", " Brak ustalonej kwoty składki"},
        {"txtKwotaSkladki", "0,50", ""},
        {"txtKwotaSkladki", "12,50", ""},
        {"txtNazwiskoU", "", ""},
    };
    for (const auto& c : przypadki) {
        Polisy p;
        p.wypelnijNowa();
        p.wpisz(c.pole, c.tekst);
        const auto przed = p.bajty();
        // The save must report success exactly in the cases that name no message.
        EXPECT_EQ(p.zapisz(), c.komunikat.isEmpty()) << c.pole;
        if (c.komunikat.isEmpty()) {
            // A saved policy is appended, so it is the last one. Item 2 holds the surname and item
            // 74 the premium, and the premium keeps the text as typed, "0,50" and not "0,5".
            EXPECT_EQ(p.polisy().back()[QString::fromUtf8(c.pole) == "txtNazwiskoU" ? 2 : 74].tekst(), c.tekst);
        } else {
            EXPECT_EQ(p.dialogi.komunikaty(), QStringList{c.komunikat});
            EXPECT_EQ(p.dialogi.zapis().back().ikona, Ikona::Krytyczna);
            // A refused save must not touch the file at all, not even to write back the same
            // policies.
            EXPECT_EQ(p.bajty(), przed);
        }
    }
}

TEST(ZapisPolisy, KluczeNieSklejajaSieAZmienionyRekordNieJestNadpisany) {
    Polisy p;
    // Both pairs give "Kowalski" when joined and share the number K-1. A key made by plain joining
    // would take the first record for the second, so the fields have to be compared apart.
    for (const auto& [nazwisko, imie] : {std::pair{"Kowal", "ski"}, std::pair{"Kowals", "ki"}}) {
        p.wypelnijNowa();
        p.wpisz("txtNazwiskoU", nazwisko);
        p.wpisz("txtImieU", imie);
        p.wpisz("txtNumerPolisy", "K-1");
        ASSERT_TRUE(p.zapisz());
    }
    // The search entry has a space between surname and first name, so this text fits only the
    // second of the two new policies, at index 4.
    ASSERT_TRUE(p.szukaj("Kowals ki"));
    p.wpisz("txtMarka", "Opel");
    ASSERT_TRUE(p.zapisz());
    const auto polisy = p.polisy();
    EXPECT_EQ(polisy[3][27].tekst(), "");
    EXPECT_EQ(polisy[4][27].tekst(), "Opel");

    // another workstation changed the loaded record meanwhile: nothing is written
    Polisy q;
    ASSERT_TRUE(q.szukaj("PZU/77"));
    // The change is made on disk after the load, so the window still holds the key with "Nowak"
    // while the file no longer has such a record.
    QByteArray inny = q.bajty();
    inny.replace("\"Nowak\"", "\"Nowicka\"");
    q.folder.zapiszBajty(kPlik, inny);
    q.wpisz("txtMarka", "Opel");
    EXPECT_FALSE(q.zapisz());
    EXPECT_TRUE(q.dialogi.pokazano("Nie znaleziono w zbiorze wczytanej polisy"));
    EXPECT_EQ(q.bajty(), inny);
}

TEST(ZapisPolisy, UcietyLubZablokowanyPlikZostajeJakByl) {
    // Runs both ways of saving, replacement and append, because each has to notice the damaged end
    // before it writes.
    for (const bool zamiana : {true, false}) {
        Polisy p;
        ASSERT_TRUE(p.szukaj("PZU/77"));
        if (!zamiana) p.wypelnijNowa();
        // The file is cut only after the search, so the load sees a whole register and the save is
        // the first to meet the damage.
        const QByteArray uciety = Polisy::fixture().chopped(12);
        p.folder.zapiszBajty(kPlik, uciety);
        EXPECT_FALSE(p.zapisz());
        EXPECT_TRUE(p.dialogi.pokazano("klientU.dta")) << zamiana;
        EXPECT_EQ(p.bajty(), uciety);
    }
    Polisy p;
    ASSERT_TRUE(p.szukaj("PZU/77"));
    // the temporary file cannot be made: the rewrite fails before the rename
    QDir().mkpath(p.folder.plik("FIRMA\\Ubezpieczenia\\klientUT.dta").pelna());
    // A folder now stands under the name of the temporary file, so it can't be opened for writing.
    // The rewrite goes to that file first and is renamed last, which is why the register keeps its
    // old bytes.
    EXPECT_FALSE(p.zapisz());
    EXPECT_EQ(p.dialogi.zapis().back().ikona, Ikona::Wykrzyknik);
    EXPECT_TRUE(p.dialogi.komunikaty().last().startsWith("Błąd ")) << p.dialogi.komunikaty().last().toStdString();
    EXPECT_EQ(p.bajty(), Polisy::fixture());
}

TEST(OknoPolisy, OtwarcieTworzyFolderIWczytujeListe) {
    SrodowiskoTestowe s;
    // There is no register in this folder: opening has to create the folder and give an empty
    // search list, not an error.
    StanPolisy stan = OtworzPolisy(KatalogFirmy(s.stan));
    EXPECT_TRUE(stan.wpisyWyszukiwania.isEmpty());
    EXPECT_TRUE(s.folder.plik("FIRMA\\Ubezpieczenia").istniejeFolder());
    // The text at opening differs from the "Nr silnika" put in by a reset, and the previous
    // insurer's has a trailing space that the reset lacks. The save has to know both forms as
    // placeholders, or it would store them as data.
    EXPECT_EQ(stan.tekst("txtNrSilnika"), "Nr nadwozia(podwozia)");
    EXPECT_EQ(stan.tekst("txtPoprzedniaFirma"), "Poprzednia firma ");
    EXPECT_TRUE(stan.optZaswiadczenieN);
    Polisy p;
    EXPECT_EQ(p.s.wpisyWyszukiwania.size(), 3);
    EXPECT_FALSE(p.s.wczytana);  // nothing loaded at opening
}

TEST(OknoPolisy, WyszukanieWczytujePierwszaPasujaca) {
    Polisy p;
    EXPECT_FALSE(p.szukaj("kowalski"));  // letter case counts
    EXPECT_EQ(p.s.tekst("txtNazwiskoU"), "Nazwisko");
    EXPECT_TRUE(p.szukaj("   "));  // an empty text finds the first
    EXPECT_EQ(p.s.NumerWczytanejPolisy, "SAM/2024/001");
    // the stored town stays though the code looks its own up
    EXPECT_EQ(p.s.tekst("txtMiejscowoscU"), "Łódź");
    EXPECT_EQ(p.s.stan("chkNowaOC"), 1);
    EXPECT_EQ(p.s.lbRazemSkladka, "1000");
    // One instalment of 333,33 is paid out of 1000, which leaves the 666,67 checked next.
    EXPECT_EQ(p.s.lbZaplacona, "333,33");
    EXPECT_EQ(p.s.lbDoZaplaty, "666,67");
    EXPECT_EQ(p.s.lbRataRazem[3], "0");
    EXPECT_EQ(p.s.lbPrzetreminowana, "");
    ASSERT_TRUE(p.szukaj("Nowak"));
    EXPECT_EQ(p.s.lbPrzetreminowana, "Przeterminowana!");
    EXPECT_EQ(p.s.stan("chkGSU"), 2);
    EXPECT_EQ(p.s.stan("chkJednorazowo"), 1);
    EXPECT_TRUE(p.s.optZaswiadczenieT);
    EXPECT_FALSE(p.s.optZaswiadczenieN);
    // empty items: the placeholder, but the as-stored boxes empty
    EXPECT_EQ(p.s.tekst("txtKodU"), "Kod");
    EXPECT_EQ(p.s.tekst("txtNrSilnika"), "Nr silnika");
    EXPECT_EQ(p.s.tekst("txtUdzialWlKwota"), "Kwota/%");
    EXPECT_EQ(p.s.tekst("txtData1Raty"), "data");
    EXPECT_EQ(p.s.tekst("txtZnizka"), "");
    EXPECT_EQ(p.s.tekst("txtIloscLatSkladkowych"), "");
    EXPECT_TRUE(p.szukaj("W-3"));
    EXPECT_EQ(p.s.lbPrzetreminowana, "");  // cleared by the next load
    EXPECT_EQ(p.s.tekst("txtImieU"), "Imie");
    // A copy of the whole state, so that a search without a match can be shown to leave the boxes
    // of the loaded policy as they were.
    const StanPolisy przed = p.s;
    EXPECT_FALSE(p.szukaj("nikt taki"));
    EXPECT_EQ(p.s.teksty, przed.teksty);
}

TEST(OknoPolisy, WartosciZaznaczenSpozaZakresuZostawiajaPustePole) {
    // The working date is the first policy's last day, the edge case of the overdue label: a
    // policy is still valid on the day it ends.
    SrodowiskoTestowe s({.dataListy = "14-03-2025"});
    QByteArray dane = Polisy::fixture();
    QList<QByteArray> linie = dane.split('\n');
    // the first policy: "nowa OC" 7, "jednorazowo" 2, instalment 1 paid 2, the object sold 3
    linie[42] = "7\r";
    linie[74] = "2\r";
    linie[77] = "2\r";
    linie[109] = "3\r";
    s.folder.zapiszBajty(kPlik, linie.join('\n'));
    StanPolisy st = OtworzPolisy(KatalogFirmy(s.stan));
    st.cmbWyszukaj = "Kowalski";
    ASSERT_TRUE(WczytajPolise(st, KatalogFirmy(s.stan), s.stan.data.DataListy, s.dialogi));
    EXPECT_EQ(st.stan("chkNowaOC"), 0);
    EXPECT_EQ(st.stan("chkJednorazowo"), 2);
    // The same stored 2 stays a greyed box for "jednorazowo" but is out of range for an
    // instalment, which knows only ticked and unticked and so falls back to 0.
    EXPECT_EQ(st.stan("chkRata1"), 0);
    EXPECT_EQ(st.stan("chkPUSprzedany"), 0);
    EXPECT_EQ(st.lbPrzetreminowana, "");  // it ends on the working date
}

TEST(OknoPolisy, BrakPlikuPrzyWyszukaniuJestZgloszony) {
    SrodowiskoTestowe s;
    StanPolisy st = OtworzPolisy(KatalogFirmy(s.stan));
    EXPECT_FALSE(WczytajPolise(st, KatalogFirmy(s.stan), "01-01-2024", s.dialogi));
    EXPECT_TRUE(s.dialogi.komunikaty().value(0).startsWith("Błąd 53"));
}

TEST(OknoPolisy, NowyKlientPrzywracaPodpowiedzi) {
    Polisy p;
    ASSERT_TRUE(p.szukaj("Nowak"));
    NowyKlientPolisy(p.s);
    EXPECT_EQ(p.s.tekst("txtNazwiskoU"), "Nazwisko");
    EXPECT_EQ(p.s.tekst("txtNrSilnika"), "Nr silnika");
    EXPECT_EQ(p.s.tekst("txtPoprzedniaFirma"), "Poprzednia firma");
    EXPECT_EQ(p.s.tekst("txtKwotaSkladki"), "0");
    EXPECT_EQ(p.s.tekst("txtDataRozpoczecia"), "");
    EXPECT_EQ(p.s.stan("chkGSU"), 0);
    EXPECT_TRUE(p.s.optZaswiadczenieN);
    EXPECT_TRUE(p.s.OptNowy);
    EXPECT_EQ(p.s.lbZaplacona, "0");
    EXPECT_EQ(p.s.lbPrzetreminowana, "");
    // The number of the last loaded policy survives the reset, so it can't tell a new policy from
    // a loaded one. OptNowy, set above, decides that for the save.
    EXPECT_EQ(p.s.NumerWczytanejPolisy, "PZU/77");
}

TEST(SkladkaPolisy, PodzialNaRatyISumy) {
    // The split works for 2 to 4 instalments, and "2,5" counts as 2. Each amount is rounded to the
    // grosz by itself: 1000 in 3 gives 333,33 each and leaves 0,01 due, while 1000,01 in 2 gives
    // 500,01 each, 1000,02 together, and so -0,01.
    struct Przypadek {
        QString skladka, raty;
        QStringList kwoty;  // the four amount boxes after the split
        QString doZaplatyPoWszystkich;
    } przypadki[] = {
        {"1000", "3", {"333,33", "333,33", "333,33", "kwota"}, "0,01"},
        {"1234,56", "2", {"617,28", "617,28", "kwota", "kwota"}, "0"},
        {"1234.56", "2", {"617,28", "617,28", "kwota", "kwota"}, "0"},
        {"1000", "4", {"250", "250", "250", "250"}, "0"},
        {"1000,01", "2", {"500,01", "500,01", "kwota", "kwota"}, "-0,01"},
        {"1000", "2,5", {"500", "500", "kwota", "kwota"}, "0"},
        {"123 456,78", "2", {"61728,39", "61728,39", "kwota", "kwota"}, "0"},
        {"1000", "2.5", {"kwota", "kwota", "kwota", "kwota"}, "1000"},
        {"1000", "1", {"kwota", "kwota", "kwota", "kwota"}, "1000"},
        {"1000", "5", {"kwota", "kwota", "kwota", "kwota"}, "1000"},
    };
    for (const auto& c : przypadki) {
        // An empty path opens the window without any register, which is enough for the sums and
        // dates.
        StanPolisy s = OtworzPolisy(QString());
        NowyKlientPolisy(s);
        UstawTekstPolisy(s, "txtKwotaSkladki", c.skladka);
        UstawTekstPolisy(s, "txtDataRozpoczecia", "31-01-2024");
        UstawTekstPolisy(s, "txtIloscRat", c.raty);
        // True also for the counts that split nothing, such as 1 and 5: the result depends on the
        // premium and not on the number of instalments.
        ASSERT_TRUE(PodzielSkladkeNaRaty(s)) << c.skladka.toStdString();
        QStringList kwoty;
        for (int k = 1; k <= 4; ++k) kwoty << s.tekst(QStringLiteral("txtKwota%1Raty").arg(k));
        EXPECT_EQ(kwoty, c.kwoty) << c.skladka.toStdString() << " " << c.raty.toStdString();
        EXPECT_EQ(s.lbZaplacona, "0");  // nothing ticked yet
        EXPECT_EQ(s.lbDoZaplaty, s.lbRazemSkladka);
        // Ticks all four, including those whose box still shows "kwota". Such a box adds 0, so
        // with a count of 5 the whole 1000 stays due.
        for (int k = 1; k <= 4; ++k) ZaznaczonoRatePolisy(s, k, 1);
        EXPECT_EQ(s.lbDoZaplaty, c.doZaplatyPoWszystkich) << c.skladka.toStdString() << " " << c.raty.toStdString();
    }
    // ticks 1 and 3 count those two; the last pressed is handed over
    StanPolisy s = OtworzPolisy(QString());
    UstawTekstPolisy(s, "txtKwotaSkladki", "1000");
    UstawTekstPolisy(s, "txtIloscRat", "4");
    PodzielSkladkeNaRaty(s);
    ZaznaczonoRatePolisy(s, 1, 1);
    ZaznaczonoRatePolisy(s, 3, 1);
    EXPECT_EQ(s.lbZaplacona, "500");
    EXPECT_EQ(s.lbDoZaplaty, "500");
    EXPECT_EQ(s.NumerRaty, "3");
    EXPECT_EQ(s.KwotaRaty, "250");
    // a premium that reads as 0 splits nothing and lets the key go on
    UstawTekstPolisy(s, "txtKwotaSkladki", "kwota");
    EXPECT_FALSE(PodzielSkladkeNaRaty(s));
}

TEST(SkladkaPolisy, TerminyRatOdPoczatku) {
    // The step is 12 months divided by the count, and each date is counted from the start, not
    // from the date before. From 30-11-2023 the second falls on 29-02-2024, yet the third is
    // 30-05-2024: the shortened day isn't carried on.
    struct Przypadek {
        const char* poczatek;
        int raty;
        QStringList terminy;  // instalments 2 to n
    } przypadki[] = {
        {"31-01-2024", 4, {"30-04-2024", "31-07-2024", "31-10-2024"}},
        {"31-05-2024", 4, {"31-08-2024", "30-11-2024", "28-02-2025"}},
        {"31-08-2024", 2, {"28-02-2025"}},
        {"31-08-2023", 2, {"29-02-2024"}},
        {"30-11-2023", 4, {"29-02-2024", "30-05-2024", "30-08-2024"}},
        {"31-10-2024", 3, {"28-02-2025", "30-06-2025"}},
        {"15-01-2024", 4, {"15-04-2024", "15-07-2024", "15-10-2024"}},
    };
    for (const auto& c : przypadki) {
        const auto daty = DatyRatPolisy(c.poczatek, c.raty);
        ASSERT_TRUE(daty) << c.poczatek;
        // The first instalment falls on the start itself and isn't in the result, so n instalments
        // have n - 1 dates to compare.
        EXPECT_EQ(QStringList(daty->begin(), daty->begin() + c.raty - 1), c.terminy) << c.poczatek;
    }
    EXPECT_FALSE(DatyRatPolisy("31-02-2024", 2));
    // a start that is no date: the first instalment takes the text, the others no date
    StanPolisy s = OtworzPolisy(QString());
    UstawTekstPolisy(s, "txtKwotaSkladki", "900");
    UstawTekstPolisy(s, "txtDataRozpoczecia", "jutro");
    UstawTekstPolisy(s, "txtIloscRat", "3");
    PodzielSkladkeNaRaty(s);
    EXPECT_EQ(s.tekst("txtData1Raty"), "jutro");
    EXPECT_EQ(s.tekst("txtData2Raty"), "data");
    UstawTekstPolisy(s, "txtDataRozpoczecia", "15-01-2024");
    UstawTekstPolisy(s, "txtIloscRat", "4");
    PodzielSkladkeNaRaty(s);
    EXPECT_EQ(s.CelKalendarza, ckRata4);  // the split wrote the fourth date box last
}

TEST(SkladkaPolisy, KoniecPolisyIKalendarz) {
    // A policy ends one day before its anniversary. For 29-02-2024 that is 28-02-2025; moving the
    // anniversary back to the last day of February first and then taking a day off would give the
    // 27th.
    const std::pair<QDate, QDate> przypadki[] = {
        {QDate(2024, 3, 15), QDate(2025, 3, 14)}, {QDate(2024, 2, 29), QDate(2025, 2, 28)},
        {QDate(2023, 3, 1), QDate(2024, 2, 29)},  {QDate(2024, 3, 1), QDate(2025, 2, 28)},
        {QDate(2024, 1, 1), QDate(2024, 12, 31)}, {QDate(2024, 1, 31), QDate(2025, 1, 30)},
    };
    for (const auto& [poczatek, koniec] : przypadki) EXPECT_EQ(KoniecPolisy(poczatek), koniec) << poczatek.toString().toStdString();

    StanPolisy s = OtworzPolisy(QString());
    EXPECT_EQ(WybranoDzienPolisy(s, QDate(2024, 3, 15)), "");  // no target: nothing written
    EXPECT_EQ(s.tekst("txtDataRozpoczecia"), "");
    CelKalendarzaZBoksu(s, "txtDataRozpoczecia");
    EXPECT_TRUE(s.kalendarzWidoczny);
    // Picking the start also fills in the end, moves the calendar's target to the end box and
    // hides the calendar. The result is the name of the box that follows, here the end date.
    EXPECT_EQ(WybranoDzienPolisy(s, QDate(2024, 3, 15)), "txtDataZakonczenia");
    EXPECT_EQ(s.tekst("txtDataRozpoczecia"), "15-03-2024");
    EXPECT_EQ(s.tekst("txtDataZakonczenia"), "14-03-2025");
    EXPECT_EQ(s.CelKalendarza, ckZakonczenie);
    EXPECT_FALSE(s.kalendarzWidoczny);
    CelKalendarzaZBoksu(s, "txtData2Raty");
    EXPECT_EQ(WybranoDzienPolisy(s, QDate(2024, 9, 1)), "txtKwota2Raty");
    EXPECT_EQ(s.tekst("txtData2Raty"), "01-09-2024");
}

TEST(SkladkaPolisy, WplataJednorazowa) {
    StanPolisy s = OtworzPolisy(QString());
    UstawTekstPolisy(s, "txtKwotaSkladki", "1 234,5");
    UstawTekstPolisy(s, "txtDataRozpoczecia", "01-04-2024");
    UstawTekstPolisy(s, "txtIloscRat", "4");
    PodzielSkladkeNaRaty(s);
    // The ticks are written straight into the state, past ZaznaczonoRatePolisy, so no sums are
    // worked out before the call under test.
    s.stany["chkRata1"] = 1;
    s.stany["chkRata3"] = 1;
    s.stany["chkWRatach"] = 1;
    WplataJednorazowaPolisy(s);
    // The box takes the premium as typed, with its space, while the label below shows the number
    // read from it, 1234,5.
    EXPECT_EQ(s.tekst("txtKwota1Raty"), "1 234,5");
    EXPECT_EQ(s.tekst("txtData1Raty"), "01-04-2024");
    // The unused instalments are emptied, not set back to the placeholder "kwota".
    EXPECT_EQ(s.tekst("txtKwota2Raty"), "");
    EXPECT_EQ(s.tekst("txtIloscRat"), "");
    EXPECT_EQ(s.stan("chkRata3"), 0);
    EXPECT_EQ(s.stan("chkRata1"), 1);
    EXPECT_EQ(s.stan("chkWRatach"), 0);
    EXPECT_EQ(s.lbZaplacona, "1234,5");
    EXPECT_EQ(s.lbDoZaplaty, "0");
}

TEST(OknoPolisy, KodPocztowyWypelniaMiejscowoscSwojegoBloku) {
    const auto tabela = TabelaKodowPocztowych();
    ASSERT_FALSE(tabela.empty());
    // Takes the code and town from the first row of the table, so the test holds whatever that row
    // contains.
    const QString kod = QString::fromUtf8(tabela[0].kod), miasto = QString::fromUtf8(tabela[0].miejscowosc);
    StanPolisy s = OtworzPolisy(QString());
    // The town is looked up only for a full code of six characters. Five leave the placeholder,
    // and the seven further down leave a town typed by hand.
    UstawTekstPolisy(s, "txtKodU", kod.left(5));
    EXPECT_EQ(s.tekst("txtMiejscowoscU"), "Miejscowość");
    UstawTekstPolisy(s, "txtKodU", kod);
    EXPECT_EQ(s.tekst("txtMiejscowoscU"), miasto);
    EXPECT_EQ(s.tekst("txtMiejscowoscW"), "Miejscowość");
    UstawTekstPolisy(s, "txtMiejscowoscU", "Wpisana");
    UstawTekstPolisy(s, "txtKodU", kod + "1");
    EXPECT_EQ(s.tekst("txtMiejscowoscU"), "Wpisana");
    UstawTekstPolisy(s, "txtKodU", kod);
    EXPECT_EQ(s.tekst("txtMiejscowoscU"), miasto);
    // Six characters that are in no row of the table clear the town, but only in the block the
    // code belongs to.
    UstawTekstPolisy(s, "txtKodW", "abcdef");
    EXPECT_EQ(s.tekst("txtMiejscowoscW"), "");
    EXPECT_EQ(s.tekst("txtMiejscowoscU"), miasto);
}

TEST(WydrukPolisy, FormularzSamopomocy) {
    Polisy p;
    ASSERT_TRUE(p.szukaj("Kowalski"));
    DrukujPolise(p.s, p.stan, p.uslugi);
    ASSERT_NE(p.drukarka, nullptr);
    EXPECT_TRUE(p.wydruk.formularz);
    EXPECT_EQ(p.stan.druk.MarginesWydruku, "    ");
    EXPECT_EQ(p.wydruk.czcionki.value(0), "Courier New 10 B");
    QStringList formularz(kLiniiFormularzaPolisy, QString());
    // Rebuilds the printed page as text. Line and column numbers start from 1, so one is taken off
    // each to get the list index and the count of leading spaces.
    for (const LiniaFormularzaPolisy& l : LinieFormularzaPolisy(p.s))
        formularz[l.numer - 1] = QString(l.kolumna - 1, u' ') + l.tekst;
    const QStringList oczekiwany = {
        "", "", "                SAM/2024/001", "", "", "",
        "                             15   03   2024                             14   03   2025", "", "",
        "           Kowalski Jan                   90-001 Łódź",
        "          80010112345                   Piotrkowska 12/3", "", "",
        "        EL 12345             Fiat Panda 1.2 osobowy", "",
        "        1242      2015            WVWZZZ1JZ3W386752", "",
        "        400      czerwony       WVWZZZ1JZ3W386752", "", "",
        "                                         1000"};
    EXPECT_EQ(formularz, oczekiwany);
    QStringList wydrukowane;
    for (const LiniaFormularzaPolisy& l : LinieFormularzaPolisy(p.s)) wydrukowane << l.tekst;
    // The printer is given the bare texts without the padding, so the columns can be checked only
    // on the page rebuilt above.
    EXPECT_EQ(p.wydruk.linie, wydrukowane);
    EXPECT_EQ(p.wydruk.zadania, 1);
}

TEST(WydrukPolisy, InnyUbezpieczycielLubOdmowaNieDrukuja) {
    // The form is printed for one exact spelling of the insurer: another letter case, a leading
    // space or another firm sends nothing to the printer.
    for (const char* firma : {"Samopomoc", " SAMOPOMOC", "PZU"}) {
        Polisy p;
        ASSERT_TRUE(p.szukaj("Kowalski"));
        UstawTekstPolisy(p.s, "cmbFirma", firma);
        DrukujPolise(p.s, p.stan, p.uslugi);
        EXPECT_TRUE(p.wydruk.linie.isEmpty()) << firma;
        EXPECT_EQ(p.wydruk.zadania, 0) << firma;
    }
    Polisy p;
    ASSERT_TRUE(p.szukaj("Kowalski"));
    // The answer is queued before the call, which asks before it prints. After a refusal no
    // printer is opened and the margin stays unset.
    p.dialogi.odpowiedz(Odpowiedz::Nie);
    DrukujPolise(p.s, p.stan, p.uslugi);
    EXPECT_EQ(p.drukarka, nullptr);
    EXPECT_EQ(p.stan.druk.MarginesWydruku, "");
    // a placeholder prints nothing, nor the slash before it; an empty start puts the end day at column 65
    UstawTekstPolisy(p.s, "txtLokalU", "Lokal");
    UstawTekstPolisy(p.s, "txtDataRozpoczecia", "");
    const auto linie = LinieFormularzaPolisy(p.s);
    EXPECT_EQ(linie[3].tekst, "80010112345                   Piotrkowska 12");
    // With a start date the end day stands at column 73. Without it the eight digits are missing
    // but the gaps between them stay, and 73 - 8 = 65.
    EXPECT_EQ(linie[1].kolumna + linie[1].tekst.indexOf(u'1'), 65);
}
