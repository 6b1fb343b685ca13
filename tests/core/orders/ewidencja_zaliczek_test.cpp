/*
 * Checks the register of deposits: loading its rows from the deposits file, removing rows, saving,
 * and handing a row to the deposit window. Ewidencja supplies the program state, a folder and
 * recorded dialogs; Rekord and Zbior build file content whose items tell their own record and
 * position. A row remembers its place in the file, and removals change only the rows until a save
 * writes the file and reads it again. Much of the checking therefore compares the file's bytes
 * before and after a call, above all where a save must be refused.
 */
#include "core/orders/ewidencja_zaliczek.h"

#include "core/common/app_state.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/orders/zaliczka.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
const QString kZadatki = QStringLiteral("FIRMA\\zaliczki\\zaliczki.dta");

struct Ewidencja : SrodowiskoTestowe {
    Ewidencja() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-12-2026")}) {}
    // Decodes the file afresh on each call, so a test sees what was really stored and not what the
    // register holds in memory.
    std::vector<Zadatek> zadatki() const { return CzytajZadatki(folder.czytajBajty(kZadatki)).rekordy; }
};

Zadatek Rekord(int n, const QString& historia = QStringLiteral("Z01-12-2026")) {
    Zadatek z;
    // Fills every item with its own address, so r2p12 is item 12 of record 2 and a cell taken from
    // the wrong item shows at once. The loop must run before the assignments below, or it would
    // overwrite them.
    for (int i = 1; i <= LiczbaPozycjiZadatku; ++i) PoleRekordu(z, i) = Item::Tekst(QStringLiteral("r%1p%2").arg(n).arg(i));
    // Padded to two digits: record 2 becomes 02/12.
    z.NrZaliczki = Item::Tekst(QStringLiteral("%1/12").arg(n, 2, 10, QChar(u'0')));
    z.DataWplaty = Item::Tekst(QStringLiteral("01-12-2026"));
    z.KwotaZaliczki = Item::Tekst(QStringLiteral("100,00"));
    z.Historia = Item::Tekst(historia);
    z.KluczDokumentu = Item::Tekst(QStringLiteral("klucz%1").arg(n));
    z.Telefon = Item::Tekst(QStringLiteral("600"));
    return z;
}

QByteArray Zbior(int ile) {
    std::vector<Zadatek> z;
    for (int i = 1; i <= ile; ++i) z.push_back(Rekord(i));
    return ZapiszZadatki(z);
}
}  // namespace

TEST(EwidencjaZaliczek, KolumnyIWiersze) {
    EXPECT_EQ(NaglowkiEwidencjiZaliczek(),
              (QStringList{"NrKol", "DataWpłat", "Nazwisko", "Imie", "Adres", "Nazwa  towaru ", "Zaliczka", "WartoTow", "DoDopłaty",
                           "TerminDos", "Status", "Uwagi", "TypDokumentu", "RozliczenieDataKwota", "Telefon"}));
    EXPECT_EQ(SzerokoscKolumnyEwidencjiZaliczek(11), 4000);
    EXPECT_TRUE(NaglowekEwidencjiWyrozniony(10));
    EXPECT_FALSE(NaglowekEwidencjiWyrozniony(11));
    Ewidencja s;
    s.folder.zapiszBajty(kZadatki, Zbior(2));
    const WczytanieEwidencjiZaliczek w = WczytajEwidencjeZaliczek(s.stan, s.dialogi);
    ASSERT_EQ(w.ewidencja.wiersze.size(), 2u);
    const WierszEwidencjiZaliczek& r = w.ewidencja.wiersze[1];
    EXPECT_EQ(r.komorka(0), QStringLiteral("02/12/12-2026"));
    // Column order is not item order: the first name in column 3 comes from item 12, and the
    // remarks in column 11 from item 10.
    EXPECT_EQ(r.komorka(3), QStringLiteral("r2p12"));
    EXPECT_EQ(r.komorka(10), QStringLiteral("Z01-12-2026"));
    EXPECT_EQ(r.komorka(11), QStringLiteral("r2p10"));
    EXPECT_EQ(r.komorka(14), QStringLiteral("600"));
    EXPECT_FALSE(w.ewidencja.cmdZapiszZmiany);
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

// Three states of the file in turn. Without the folder, loading reports it and creates it; that
// makes the second load find a folder without a file and give a different message. The third load
// meets a file cut short.
TEST(EwidencjaZaliczek, BrakKataloguZbioruIUcietyZbior) {
    Ewidencja s;
    s.folder.zapiszLubFolder(QStringLiteral("FIRMA\\x"), {});
    WczytanieEwidencjiZaliczek w = WczytajEwidencjeZaliczek(s.stan, s.dialogi);
    EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{" Nie znaleziono zbioru zaliczek ", "Pierwszy zadatek - zakładam katalog zadatku"}));
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\zaliczki")).istniejeFolder());
    s.dialogi.wyczysc();
    w = WczytajEwidencjeZaliczek(s.stan, s.dialogi);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Nie znaleziono zbioru zadatków"});
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("Załóż zbiór wpisujac pierwszy zadatek"));

    // Ten bytes off the end damage only the third record, so the two whole ones before it are
    // still shown while the load reports a bad structure and offers a new deposit.
    const QByteArray cut = Zbior(3).chopped(10);
    s.folder.zapiszBajty(kZadatki, cut);
    s.dialogi.wyczysc();
    w = WczytajEwidencjeZaliczek(s.stan, s.dialogi);
    EXPECT_EQ(w.ewidencja.wiersze.size(), 2u);
    EXPECT_TRUE(w.nowyZadatek);
    EXPECT_TRUE(s.dialogi.pokazano(" Zła struktura zbioru zadatków"));
    // A cut file is never written: neither by the register nor by the deposit window it offers.
    ASSERT_TRUE(UsunWskazanaZaliczke(w.ewidencja, 0, s.dialogi));
    EXPECT_FALSE(ZapiszEwidencjeZaliczek(s.stan, s.dialogi, w.ewidencja));
    s.stan.zadatek.TrybZadatku = 0;
    s.stan.zadatek.NumerDokumentuPowiazanego = QStringLiteral("nowy");
    OknoZaliczki o = OtworzZaliczke(s.stan);
    o.txtDataDostawy = QStringLiteral("01-01-2027");
    o.txtTelefonKl = QStringLiteral("1");
    EXPECT_FALSE(ZapiszZaliczke(s.stan, s.dialogi, o));
    EXPECT_EQ(s.folder.czytajBajty(kZadatki), cut);
}

TEST(EwidencjaZaliczek, UsuniecieDrugiegoIZapis) {
    Ewidencja s;
    s.folder.zapiszBajty(kZadatki, Zbior(5));
    EwidencjaZaliczek e = WczytajEwidencjeZaliczek(s.stan, s.dialogi).ewidencja;
    // An index of -1 means no row is chosen: the call returns false and shows nothing.
    EXPECT_FALSE(UsunWskazanaZaliczke(e, -1, s.dialogi));
    EXPECT_TRUE(s.dialogi.zapis().empty());
    ASSERT_TRUE(UsunWskazanaZaliczke(e, 1, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Usunięto pozycje !"});
    EXPECT_TRUE(e.cmdZapiszZmiany);
    EXPECT_EQ(s.folder.czytajBajty(kZadatki), Zbior(5));  // removals touch the rows only
    // Any value but 0 would do; it lets the check after the save see that the counter was reset.
    s.stan.klient.LicznikRekordow = 9;
    ASSERT_TRUE(ZapiszEwidencjeZaliczek(s.stan, s.dialogi, e));
    EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral("Zmiany zapisane !"));
    EXPECT_EQ(s.stan.klient.LicznikRekordow, 0);
    const std::vector<Zadatek> z = s.zadatki();
    ASSERT_EQ(z.size(), 4u);
    // The second deposit is gone, and the others keep their numbers and keys: saving does not
    // renumber them.
    const char* const numery[] = {"01/12", "03/12", "04/12", "05/12"};
    const char* const klucze[] = {"klucz1", "klucz3", "klucz4", "klucz5"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(z[i].NrZaliczki.tekst(), QString::fromUtf8(numery[i]));
        EXPECT_EQ(z[i].KluczDokumentu.tekst(), QString::fromUtf8(klucze[i]));
    }
    EXPECT_EQ(e.wiersze.size(), 4u);
    EXPECT_EQ(e.wiersze[1].pozycja, 2);  // read again: positions of the file as it now stands
}

TEST(EwidencjaZaliczek, ZapisBezZmianTeSameBajty) {
    Ewidencja s;
    QByteArray bajty = Zbior(3);
    // The blanks make the file differ from what Zbior produces, so a save that laid every record
    // out anew in that form would fail the comparison of bytes.
    bajty.replace("\"r2p5\"", "\"r2p5\"  ");  // a blank after an item
    s.folder.zapiszBajty(kZadatki, bajty);
    EwidencjaZaliczek e = WczytajEwidencjeZaliczek(s.stan, s.dialogi).ewidencja;
    ASSERT_TRUE(ZapiszEwidencjeZaliczek(s.stan, s.dialogi, e));
    EXPECT_EQ(s.folder.czytajBajty(kZadatki), bajty);
}

// A row's index and its place in the file drift apart after an unsaved removal. With row 1
// removed, the rows hold deposits 1, 3, 4 and 5, so index 2 is deposit 4. The window has to open
// position 4, because the file still holds all five.
TEST(EwidencjaZaliczek, EdycjaPoNiezapisanymUsunieciu) {
    Ewidencja s;
    s.folder.zapiszBajty(kZadatki, Zbior(5));
    EwidencjaZaliczek e = WczytajEwidencjeZaliczek(s.stan, s.dialogi).ewidencja;
    EXPECT_FALSE(PrzekazZaliczkeDoEdycji(s.stan, e, -1));
    ASSERT_TRUE(UsunWskazanaZaliczke(e, 1, s.dialogi));
    ASSERT_TRUE(PrzekazZaliczkeDoEdycji(s.stan, e, 2));  // the row of the fourth deposit
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 2);
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, QStringLiteral("r4p3"));
    // The window gets only the state, so the chosen deposit must have been passed through it by
    // the call above.
    const OknoZaliczki o = OtworzZaliczke(s.stan);
    EXPECT_EQ(o.TrybZadatku, 2);
    EXPECT_EQ(o.zadatek.pozycja, 4);
    EXPECT_EQ(o.lbNrZaliczki, QStringLiteral("04/12"));
    EXPECT_EQ(o.txtNazwisko, QStringLiteral("r4p3"));
}

TEST(EwidencjaZaliczek, WczytanaPrzedWpisemDoUtarguNieZapisuje) {
    Ewidencja s;
    s.folder.zapiszBajty(kZadatki, Zbior(2));
    // Has to be loaded before the deposit is entered in the takings below, so that the register is
    // older than the file when it is saved.
    EwidencjaZaliczek e = WczytajEwidencjeZaliczek(s.stan, s.dialogi).ewidencja;
    s.stan.zadatek.NumerDokumentuPowiazanego = QStringLiteral("klucz2");
    OknoZaliczki o = OtworzZaliczke(s.stan);
    ASSERT_TRUE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o));
    const QByteArray po = s.folder.czytajBajty(kZadatki);
    ASSERT_TRUE(UsunWskazanaZaliczke(e, 0, s.dialogi));
    s.dialogi.wyczysc();
    // Saving these rows would put back the second deposit as it was before the entry, so the save
    // is refused and the newer bytes stay.
    EXPECT_FALSE(ZapiszEwidencjeZaliczek(s.stan, s.dialogi, e));
    EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("Zmiany zapisane !")));
    EXPECT_EQ(s.folder.czytajBajty(kZadatki), po);
    // One history entry is a letter and a ten-character date, 11 in all; 22 means that the entry
    // made through the window is still there.
    EXPECT_EQ(s.zadatki().at(1).Historia.tekst().size(), 22);
}

TEST(EwidencjaZaliczek, UsuniecieRozliczonych) {
    Ewidencja s;
    // Records 3 and 5 carry an R entry and are removed. Record 4 also has three entries, but its
    // third is a Z, so the length of the history does not decide.
    s.folder.zapiszBajty(kZadatki, ZapiszZadatki({Rekord(1, "Z01-12-2026"), Rekord(2, "Z01-12-2026U02-12-2026"),
                                                 Rekord(3, "Z01-12-2026U02-12-2026R03-12-2026"), Rekord(4, "Z01-12-2026U02-12-2026Z03-12-2026"),
                                                 Rekord(5, "Z01-12-2026U02-12-2026R03-12-2026")}));
    EwidencjaZaliczek e = WczytajEwidencjeZaliczek(s.stan, s.dialogi).ewidencja;
    ASSERT_TRUE(UsunRozliczoneZaliczki(e, s.dialogi));
    ASSERT_EQ(e.wiersze.size(), 3u);
    EXPECT_EQ(e.wiersze[0].pozycja, 1);
    EXPECT_EQ(e.wiersze[1].pozycja, 2);
    EXPECT_EQ(e.wiersze[2].pozycja, 4);
    s.dialogi.wyczysc();
    // Nothing settled is left, so the second call returns false without a message.
    EXPECT_FALSE(UsunRozliczoneZaliczki(e, s.dialogi));
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

// A register of some thousand deposits, read a run at a time on several threads, gives the rows of the plain read
// of its records: every record whole in order with its place in the file, up to the one that cuts the file.
TEST(EwidencjaZaliczek, DuzyZbiorJakOdczytPoKolei) {
    const QByteArray caly = Zbior(3000);
    QByteArray otwarty = caly;  // record 2500's last item a text left open: the plain read ends before it
    const QByteArray telefon = "\"600\"\r\n";
    qsizetype p = -1;
    // Each record holds this phone text once, so the 2500th match lies in record 2500. Starting
    // from -1 makes the first search begin at byte 0.
    for (int i = 0; i < 2500; ++i) p = otwarty.indexOf(telefon, p + 1);
    otwarty.replace(p, telefon.size(), "\"600\r\n");
    QByteArray dwaWiersze = caly;  // record 1500 with two of its items on one line
    const qsizetype q = dwaWiersze.indexOf("\"r1500p3\"\r\n");
    // The 11 bytes are the quoted item, nine characters, and its line break; a comma takes the
    // place of the break. The record stays whole, hence 3000 rows expected.
    dwaWiersze.replace(q, 11, "\"r1500p3\",");
    const struct {
        const char* opis;
        QByteArray bajty;
        std::size_t wierszy;
    } przypadki[] = {{"whole", caly, 3000}, {"cut", caly.chopped(30), 2999}, {"text left open", otwarty, 2499},
                     {"two items a line", dwaWiersze, 3000}};
    for (const auto& c : przypadki) {
        Ewidencja s;
        s.folder.zapiszBajty(kZadatki, c.bajty);
        std::vector<Zadatek> oczekiwane;
        // The plain read gives the expected records and returns true when the file is cut, which
        // must match both the offer of a new deposit and a register not marked as whole.
        const bool urwany = PrzejdzRekordy<Zadatek>(c.bajty, [&](const Zadatek& z) { oczekiwane.push_back(z); });
        const WczytanieEwidencjiZaliczek w = WczytajEwidencjeZaliczek(s.stan, s.dialogi);
        EXPECT_EQ(w.nowyZadatek, urwany) << c.opis;
        EXPECT_EQ(w.ewidencja.cala, !urwany) << c.opis;
        // Checks the plain read against a fixed count as well, since two readers that lost the
        // same record would otherwise agree.
        EXPECT_EQ(oczekiwane.size(), c.wierszy) << c.opis;
        // Equal sizes are required before the loop, which indexes both lists by the same i.
        ASSERT_EQ(w.ewidencja.wiersze.size(), oczekiwane.size()) << c.opis;
        for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
            const WierszEwidencjiZaliczek& r = w.ewidencja.wiersze[i];
            ASSERT_EQ(r.pozycja, static_cast<int>(i) + 1) << c.opis;
            // Comparing the written form covers the whole record in one step, not just the items
            // shown in cells.
            ASSERT_EQ(ZapiszZadatek(r.zadatek()), ZapiszZadatek(oczekiwane[i])) << c.opis << ' ' << i;
        }
    }
}
