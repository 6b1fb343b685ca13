/*
 * Checks how an order is saved and opened again, reading the resulting files and not just the
 * state. Saving writes three files: the order under ZamowieniaS, the goods file, whose remarks get
 * a reservation tag for each order line, and the month's counter in NumZs24.dat; a failure at one
 * of them has to leave all three as they were. nowe() gives an order as the window proposes it,
 * ZapiszZamowienie writes it, and zapisane() loads it back. Saving over an existing order replaces
 * its tags and leaves the counter.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_zamowienia.h"
#include "core/records/towar.h"
#include "core/orders/odczyt_zamowienia.h"
#include "core/orders/rezerwacje.h"
#include "core/orders/zapis_zamowienia.h"
#include "support/zamowienie_testowe.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {
namespace K = KolumnaPozycji;

// Adds ways to look at the saved files and to make orders for saving. The readers go to the disk
// at each call, so one test can use them before and after a save.
struct ZapisZamowienia : SrodowiskoZamowienia {
    QString czytaj(const QString& plik) const { return folder.czytaj("FIRMA\\" + plik); }
    // The remarks of the goods record numbered `nr`.
    QString uwagi(int nr) const {
        for (const Towar& t : CzytajRekordy<Towar>(folder.czytajBajty("FIRMA\\bazy\\Towary.dta")).rekordy)
            if (t.Nr.tekst() == QString::number(nr)) return t.Uwagi.tekst();
        // Tells a missing goods record from one with empty remarks.
        return QStringLiteral("<brak>");
    }
    PlikZamowienia zamowienie(const QString& nazwa = QStringLiteral("Zs240300017.dat")) const {
        return CzytajZamowienie(folder.plik("FIRMA\\ZamowieniaS\\" + nazwa)).faktura;
    }
    // The counter row of March, the month of the starting working date; its third number is the
    // last order number used.
    QString marzec() const {
        for (const QString& l : czytaj("Parametry\\NumZs24.dat").split("\r\n")) if (l.startsWith("3,")) return l;
        return {};
    }
    // The order of the working date as the window proposes it, with `linie` of goods number and quantity.
    ZamowienieNaEkranie nowe(const std::vector<std::pair<QString, QString>>& linie) {
        // The header comes from a real opening. The lines are then put in directly, so stock cells
        // are not touched, and cells not set below, such as the values and the purchase price,
        // stay empty.
        ZamowienieNaEkranie z = otworz().zamowienie;
        z.cmbWalutaKl = "PLN";  // NOWAK pays in EUR: the tests of the rate set it
        for (const auto& [nr, ilosc] : linie) {
            WierszPozycji p;
            p[K::Nazwa] = "TOWAR " + nr;
            p[K::CenaNetto] = "10";
            p[K::Ilosc] = ilosc;
            p[K::Vat] = "23";
            p[K::CBrSprzed] = "12,30";
            p[K::NrTowaru] = nr;
            z.pozycje.push_back(p);
        }
        return z;
    }
    // The saved order as the register hands it to the window.
    ZamowienieNaEkranie zapisane(const QString& nazwa = QStringLiteral("Zs240300017.dat")) {
        // Both have to be set before otworz(): mode 3 makes opening load the file named in
        // WybraneZamowienie instead of proposing a new order. They stay set afterwards.
        stan.tryby.TrybOtwarcia = 3;
        stan.dokument.WybraneZamowienie = nazwa;
        return otworz().zamowienie;
    }
};
}  // namespace

// A tag holds the order number in four digits, the month in two and the quantity in three
// characters. A short quantity is filled with zeros, 5 to 005; of a longer one the last three
// characters stay, 12,5 as 2,5 and 1250 as 250.
TEST(ZnacznikRezerwacji, UwagiZeZnacznikami) {
    EXPECT_EQ(ZnacznikRezerwacji::Znacznik(17, 3, "5"), "Zam_0017/03/005");
    EXPECT_EQ(ZnacznikRezerwacji::Znacznik(17, 3, "12,5"), "Zam_0017/03/2,5");
    EXPECT_EQ(ZnacznikRezerwacji::Znacznik(17, 3, "1250"), "Zam_0017/03/250");
    struct Przypadek {
        QString uwagi, po;
    };
    const QString t = "Zam_0017/03/005";
    // A new tag goes behind the tags already there and before free text, joined by a plus.
    const Przypadek dodanie[] = {{"", t}, {"zwrot", t + "+zwrot"}, {"Zam_0002/03/001", "Zam_0002/03/001+" + t},
                                 {"Zam_0002/03/001+zwrot", "Zam_0002/03/001+" + t + "+zwrot"}};
    for (const auto& p : dodanie) EXPECT_EQ(UwagiZRezerwacja(p.uwagi, t), p.po) << p.uwagi.toStdString();
    // Removal goes by number and month and ignores the quantity, so both tags of order 17 vanish.
    // Order 0170 stays, because the prefix carries all four digits.
    const Przypadek zdjecie[] = {{t + "+zwrot", "zwrot"}, {t + "+Zam_0017/03/2,5", ""},
                                 {"Zam_0002/03/001+" + t + "+zwrot", "Zam_0002/03/001+zwrot"}, {"Zam_0170/03/005", "Zam_0170/03/005"}};
    for (const auto& p : zdjecie) EXPECT_EQ(UwagiBezRezerwacji(p.uwagi, "Zam_0017/03/"), p.po) << p.uwagi.toStdString();
}

// The rewrite of the tags: only the records whose tags change are written anew, in the writer's form; every other byte
// stays as it stood, a record spread over two lines and what follows the last record included. A file cut inside its
// last record is refused with error 62.
TEST(ZnacznikRezerwacji, PrzepisanieZmieniaTylkoRekordyZeZnacznikami) {
    const auto rekord = [](const char* nr, const char* uwagi, const char* koniec = "\r\n") {
        return QByteArray(nr) + ",\"T" + nr + "\",\"H\",\"1\",\"23\",\"2\",\"1\",\"szt\",\"\",\"G\",\"\",\"\",\"\",\"\",\"1\",\"\",\"\",\"" +
               uwagi + "\",\"\"" + koniec;
    };
    // The line break falls between two fields, so taking a line for a record would split this one.
    // Its tag belongs to order 2 and must stay.
    const QByteArray dwieLinie = QByteArray(rekord("3", "Zam_0002/03/001")).replace(",\"H\",", ",\"H\"\r\n");
    const QByteArray bajty = rekord("1", "zwrot") + rekord("2", "Zam_0017/03/002+zwrot", "\n") + dwieLinie + rekord("12", "") +
                             rekord("12", "Zam_0017/03/001") + "\r\n\x1a";
    // Number 12 stands twice in the file, and both records get the tag. Goods 7 has no record
    // there, and its tag is dropped without an error.
    const std::vector<RezerwacjaLinii> nowe = {{12, "Zam_0017/03/005"}, {7, "Zam_0017/03/003"}};
    // Record 2 came in with a bare line feed and leaves with the writer's line end, because losing
    // its tag made it a rewritten record.
    EXPECT_EQ(PrzepiszRezerwacje(bajty, Sciezka("Towary.dta"), "Zam_0017/03/", nowe),
              rekord("1", "zwrot") + rekord("2", "zwrot") + dwieLinie + rekord("12", "Zam_0017/03/005") +
                  rekord("12", "Zam_0017/03/005") + "\r\n\x1a");
    // Nothing to change: the bytes as they are.
    EXPECT_EQ(PrzepiszRezerwacje(bajty, Sciezka("Towary.dta"), "Zam_0099/03/", {}), bajty);
    try {
        PrzepiszRezerwacje(bajty.first(bajty.indexOf("12,\"T12\"") + 20), Sciezka("Towary.dta"), "Zam_0017/03/", nowe);
        ADD_FAILURE() << "a cut file rewritten";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), 62);
    }
}

TEST(ZapiszZamowienie, NoweZamowienieRezerwujeTowary) {
    ZapisZamowienia s;
    // Puts free text on the goods coded X1, 7 among them, to see a tag placed before it and later
    // removed without it.
    s.folder.zapisz("FIRMA\\bazy\\Towary.dta", s.czytaj("bazy\\Towary.dta").replace(
        "\"X1\",\"\"", "\"X1\",\"zwrot\""));
    const QByteArray obcy = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta").split('\n')[1];
    ZamowienieNaEkranie z = s.nowe({{"12", "5"}, {"12", "5"}, {"7", "3"}});
    const WynikZapisuZamowienia w = ZapiszZamowienie(s.stan, z, s.dialogi);
    ASSERT_TRUE(w.zapisano) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_EQ(w.plik, "Zs240300017.dat");
    EXPECT_EQ(z.txtNumerKolejnyZamowienia, " 17");
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Zs240300017.dat");
    EXPECT_TRUE(s.dialogi.pokazano("Zamówienie zapisane "));
    EXPECT_EQ(s.marzec(), "3,1,17,\"m\"");
    EXPECT_EQ(s.uwagi(12), "Zam_0017/03/005+Zam_0017/03/005");
    EXPECT_EQ(s.uwagi(7), "Zam_0017/03/003+zwrot");
    // A record the order does not touch keeps its bytes.
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta").split('\n')[1], obcy);
    const PlikZamowienia p = s.zamowienie();
    ASSERT_EQ(p.pozycje.size(), 3u);
    EXPECT_EQ(p.naglowek.NumerFaktury.tekst(), "00017");
    EXPECT_EQ(StatusZamowienia::ZNaglowka(p.naglowek), "Kompletowane17/05-03-2024");
    EXPECT_EQ(p.pozycje[0].ZnacznikPozycji.tekst(), "ZS240300017");
    // Currency, date, a rate of six characters and a two-digit flag, run together: 02 here, 01
    // when Option3 is set. PLN takes the order date and the rate 1,0000.
    EXPECT_EQ(p.pozycje[0].BlokWaluty.tekst(), "PLN05-03-20241,000002");

    // Reopened on another day: a line deleted, a quantity edited; one tag for each current line, the
    // first status kept, the counter left; "zwrot" comes back.
    s.stan.data.DataListy = "07-03-2024";
    ZamowienieNaEkranie r = s.zapisane();
    ASSERT_EQ(r.pozycje.size(), 3u);
    r.pozycje.erase(r.pozycje.begin() + 2);
    r.pozycje[1][K::Ilosc] = "4";
    s.dialogi.wyczysc();
    // Saving over an existing order asks for an OK and then for a typed word, where letter case
    // counts. The refused try uses up both answers, so they are queued again for the next.
    s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("Tak");
    EXPECT_FALSE(ZapiszZamowienie(s.stan, r, s.dialogi).zapisano);  // only "tak" goes on
    s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("tak");
    ASSERT_TRUE(ZapiszZamowienie(s.stan, r, s.dialogi).zapisano) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_TRUE(s.dialogi.pokazano("Zamówienie to już zostało wczśniej zapisane"));
    // The order's old tags come off before the new ones go on: 005 + 005 became 005 + 004, and
    // goods 7, whose line was deleted, lost its tag.
    EXPECT_EQ(s.uwagi(12), "Zam_0017/03/005+Zam_0017/03/004");
    EXPECT_EQ(s.uwagi(7), "zwrot");
    EXPECT_EQ(s.marzec(), "3,1,17,\"m\"");
    const PlikZamowienia p2 = s.zamowienie();
    EXPECT_EQ(p2.pozycje.size(), 2u);
    EXPECT_EQ(StatusZamowienia::ZNaglowka(p2.naglowek), "Kompletowane17/05-03-2024");
}

// Each block has its own environment. A number proposed by opening may give way to the next free
// one, while a typed number is kept or refused.
TEST(ZapiszZamowienie, NumerFolderWalutaIPusteZamowienie) {
    {  // a typed number whose order exists is refused
        ZapisZamowienia s;
        s.folder.zapisz("FIRMA\\ZamowieniaS\\Zs240300003.dat", "\"istniejace\"\n");
        const auto przed = s.folder.pliki();
        ZamowienieNaEkranie z = s.nowe({{"12", "1"}});
        z.txtNumerKolejnyZamowienia = "3";
        EXPECT_FALSE(ZapiszZamowienie(s.stan, z, s.dialogi).zapisano);
        EXPECT_EQ(s.folder.pliki(), przed);
        EXPECT_FALSE(s.dialogi.pokazano("Zamówienie zapisane "));
        EXPECT_FALSE(s.dialogi.pokazano("dopisac"));
    }
    {  // a number taken meanwhile gives the next; a missing ZamowieniaS is made and the number kept
        ZapisZamowienia s;
        ZamowienieNaEkranie z = s.nowe({{"12", "1"}});
        // The counter moves after the order was opened with 17, as when another workstation saves
        // in between. The save has to read it again: 17 + 1 = 18, in the file name and in the tag.
        s.folder.zapisz("FIRMA\\Parametry\\NumZs24.dat", s.czytaj("Parametry\\NumZs24.dat").replace("3,1,16,", "3,1,17,"));
        ASSERT_FALSE(QDir(s.folder.sciezka() + "/FIRMA/ZamowieniaS").exists());
        const WynikZapisuZamowienia w = ZapiszZamowienie(s.stan, z, s.dialogi);
        EXPECT_EQ(w.plik, "Zs240300018.dat");
        EXPECT_EQ(z.txtNumerKolejnyZamowienia, " 18");
        EXPECT_EQ(s.uwagi(12), "Zam_0018/03/001");
    }
    {  // a typed number raises the month's last number
        ZapisZamowienia s;
        ZamowienieNaEkranie z = s.nowe({{"12", "1"}});
        z.txtNumerKolejnyZamowienia = "40";
        EXPECT_EQ(ZapiszZamowienie(s.stan, z, s.dialogi).plik, "Zs240300040.dat");
        EXPECT_EQ(s.marzec(), "3,1,40,\"m\"");
    }
    struct Kurs {
        const char* kurs;
        bool zapisano;
    };
    // The rate goes into the block as one digit, a comma and four decimals. 12,123 has the same
    // length but not the form, and a rate of zero is refused as well.
    for (const Kurs& k : {Kurs{"4,12", false}, Kurs{"4,1234", true}, Kurs{"12,123", false}, Kurs{"0,0000", false}}) {
        ZapisZamowienia s;
        ZamowienieNaEkranie z = s.nowe({{"12", "1"}});
        z.cmbWalutaKl = "EUR";
        z.txtKursNBP = k.kurs;
        z.txtDataKURSU = "04-03-2024";
        z.Option3 = true;
        const auto przed = s.folder.pliki();
        EXPECT_EQ(ZapiszZamowienie(s.stan, z, s.dialogi).zapisano, k.zapisano) << k.kurs;
        EXPECT_EQ(z.txtKursNBP, k.kurs);
        if (k.zapisano) EXPECT_EQ(s.zamowienie().pozycje[0].BlokWaluty.tekst(), "EUR04-03-20244,123401");
        else EXPECT_EQ(s.folder.pliki(), przed) << k.kurs;
    }
    {  // without lines: a header alone, the goods file untouched, the counter advanced
        ZapisZamowienia s;
        const QByteArray towary = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
        ZamowienieNaEkranie z = s.nowe({});
        ASSERT_TRUE(ZapiszZamowienie(s.stan, z, s.dialogi).zapisano);
        EXPECT_EQ(s.zamowienie().pozycje.size(), 0u);
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta"), towary);
        EXPECT_EQ(s.marzec(), "3,1,17,\"m\"");
    }
    // zmiana spoils an order that could otherwise be saved, so the refusal comes from that change
    // alone.
    struct Odmowa {
        const char* opis;
        std::function<void(ZamowienieNaEkranie&)> zmiana;
        QString komunikat;
    };
    // The number must fit five digits, so 100000 is one too many, and 31-02-2024 has the right
    // form but is no day of the calendar.
    const Odmowa odmowy[] = {
        {"no phone", [](ZamowienieNaEkranie& z) { z.txtTelefon.clear(); }, "Telefon do klienta może sie przydać"},
        {"no address", [](ZamowienieNaEkranie& z) { z.txtNazwisko.clear(), z.txtPoczta.clear(); }, "Nie wpisane dane adresowe- to ważne!! "},
        {"no number", [](ZamowienieNaEkranie& z) { z.txtNumerKolejnyZamowienia.clear(); }, "Nie wpisany nr Faktury - to ważne!! "},
        {"past five digits", [](ZamowienieNaEkranie& z) { z.txtNumerKolejnyZamowienia = "100000"; }, "99"},
        {"no date", [](ZamowienieNaEkranie& z) { z.txtDataSprzedazy = "31-02-2024"; }, "Brak ustalonej daty! "},
    };
    for (const auto& o : odmowy) {
        ZapisZamowienia s;
        ZamowienieNaEkranie z = s.nowe({{"12", "1"}});
        o.zmiana(z);
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(ZapiszZamowienie(s.stan, z, s.dialogi).zapisano) << o.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << o.opis;
        EXPECT_TRUE(s.dialogi.pokazano(o.komunikat)) << o.opis << s.dialogi.komunikaty().join('|').toStdString();
    }
}

// The order file, the goods file and the counter are each written under a temporary name first. A
// failure at a later one must leave no trace of the earlier ones, or goods would stay reserved for
// an order that was not saved.
TEST(ZapiszZamowienie, BladKazdegoZapisuZostawiaWszystkiePliki) {
    struct Przypadek {
        const char* opis;
        QString przeszkoda;  // a folder standing where the step's temporary file must go
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"the order file", "FIRMA/ZamowieniaS/Zs240300017T.dat/x", "Błąd nr 75 w lini 1 "},
        {"the goods file", "FIRMA/bazy/Tymcz.dta/x", "Błąd nr 75 w lini 88 "},
        {"the counter", "FIRMA/Parametry/NumZsT24.dat/x", "Błąd nr 75 w lini 110 "},
    };
    for (const auto& p : przypadki) {
        ZapisZamowienia s;
        // mkpath makes the temporary file's name a folder holding a folder x, so it cannot be
        // opened as a file. It is made before the snapshot, since it has to survive the failed
        // save like the rest.
        QDir().mkpath(s.folder.sciezka() + u'/' + p.przeszkoda);
        const auto przed = s.folder.pliki();
        ZamowienieNaEkranie z = s.nowe({{"12", "5"}, {"5", "1"}});
        EXPECT_FALSE(ZapiszZamowienie(s.stan, z, s.dialogi).zapisano) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        ASSERT_FALSE(s.dialogi.zapis().empty()) << p.opis;
        EXPECT_TRUE(s.dialogi.zapis().back().tekst.startsWith(p.komunikat)) << p.opis << s.dialogi.zapis().back().tekst.toStdString();
        EXPECT_FALSE(s.dialogi.pokazano("Zamówienie zapisane ")) << p.opis;
        EXPECT_EQ(z.txtNumerKolejnyZamowienia, " 17") << p.opis;
    }
    ZapisZamowienia s;
    const auto przed = s.folder.pliki();
    {
        // The lock lasts as long as inna, to the end of this block, and the save runs while it is
        // held.
        BlokadaZapisu inna(s.folder.plik("FIRMA\\bazy\\Towary.dta"));  // another workstation holds it
        ZamowienieNaEkranie z = s.nowe({{"12", "5"}});
        EXPECT_FALSE(ZapiszZamowienie(s.stan, z, s.dialogi).zapisano);
    }
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(s.dialogi.pokazano("jest zajęty do zapisu"));
    EXPECT_TRUE(s.dialogi.pokazano("Zmiany nie zrealizowane !"));
    EXPECT_FALSE(s.dialogi.pokazano("Zamówienie zapisane "));
}

// ---- loading a saved order

namespace {
// A saved order 17 of March written through the order codec: `linie` its lines, `status` its status.
void ZapiszZamowienieTestowe(ZapisZamowienia& s, const std::vector<PozycjaZamowienia>& linie,
                             const QString& status = StatusZamowienia::Kompletowane(17, "05-03-2024")) {
    // Fixed header data that the loading tests look for again. The file is written straight
    // through the codec, without ZapiszZamowienie, so no tags are set and the counter does not
    // move.
    DaneNaglowkaZamowienia d;
    d.nazwisko = "KOWALSKI";
    d.nip = "123456789";
    d.telefon = "600100200";
    d.numer = 17;
    d.data = QDate(2024, 3, 5);
    d.nrSamochodu = "KR 12345";
    d.status = status;
    d.uwagi = "pilne";
    d.formaPlatnosci = "Przelew 7 dni";
    d.terminPlatnosci = "12-03-2024";
    PlikZamowienia p{NaglowekZamowieniaZDanych(d), linie};
    s.folder.zapiszBajty("FIRMA\\ZamowieniaS\\Zs240300017.dat", ZapiszPlikZamowienia(p));
}
PozycjaZamowienia Linia(const QString& blok = "PLN05-03-20241,000002", const QString& znak = "ZS240300017") {
    // The stored net price, 9,99, disagrees with 12,30 / 1,23 = 10, so the result tells which of
    // the two prices loading started from.
    std::array<QString, 20> w;
    w[1] = "KAWA";
    w[2] = "9,99";
    w[3] = "3";
    w[5] = "23";
    w[8] = "8";
    w[10] = "12,30";
    w[18] = "12";
    return PozycjaZamowieniaZWiersza(w, BlokWaluty::Rozpakuj(blok), "05-03-2024", znak);
}
}  // namespace

// Loading computes the totals anew. From the gross price net is 10, times 3 is 30,00, and gross
// 36,90. With VatOdBrutto set the stored net price is kept: 9,99 * 3 = 29,97, VAT at 23 is 6,89,
// gross 36,86. The last two digits of the currency block decide Option3.
TEST(WczytajZapisaneZamowienie, PrzypadkiWczytania) {
    struct Przypadek {
        const char* opis;
        std::vector<PozycjaZamowienia> linie;
        bool vatOdBrutto;
        QString netto, vat, brutto, cena, waluta;
        bool polaWaluty, vatPln;
    };
    const Przypadek przypadki[] = {
        {"no lines", {}, false, "", "0,00", "0,00", "", "PLN", false, false},
        {"from the gross price", {Linia()}, false, "30,00", "6,90", "36,90", "10", "PLN", false, false},
        {"from the stored net price", {Linia()}, true, "29,97", "6,89", "36,86", "9,99", "PLN", false, false},
        {"EUR with 02", {Linia("EUR04-03-20244,123402")}, false, "30,00", "6,90", "36,90", "10", "EUR", true, false},
        {"EUR with 01", {Linia("EUR04-03-20244,123401")}, false, "30,00", "6,90", "36,90", "10", "EUR", true, true},
    };
    for (const auto& p : przypadki) {
        ZapisZamowienia s;
        s.stan.tryby.VatOdBrutto = p.vatOdBrutto;
        ZapiszZamowienieTestowe(s, p.linie);
        const ZamowienieNaEkranie z = s.zapisane();
        EXPECT_EQ(z.txtNumerKolejnyZamowienia, "17") << p.opis;
        EXPECT_EQ(z.lbNetto(), p.netto) << p.opis;
        EXPECT_EQ(z.lbVAT(), p.vat) << p.opis;
        EXPECT_EQ(z.LbWartoscBrSprz(), p.brutto) << p.opis;
        EXPECT_EQ(z.pozycje.size(), p.linie.size()) << p.opis;
        if (!z.pozycje.empty()) {
            EXPECT_EQ(z.pozycje[0][K::CenaNetto], p.cena) << p.opis;
        }
        EXPECT_EQ(z.cmbWalutaKl, p.waluta) << p.opis;
        EXPECT_EQ(z.polaWaluty, p.polaWaluty) << p.opis;
        EXPECT_EQ(z.Option3, p.vatPln) << p.opis;
        // The currency is stored with the lines, so an order without lines leaves the state's
        // currency empty, though the window shows PLN.
        EXPECT_EQ(s.stan.klient.Waluta, p.linie.empty() ? QString() : p.waluta) << p.opis;
        EXPECT_EQ(z.Label30, "Zamowienie Kompletowane") << p.opis;
        EXPECT_FALSE(z.zrealizowane) << p.opis;
        EXPECT_EQ(z.TxtNrSamochodu, "KR 12345") << p.opis;
        EXPECT_EQ(z.txtUwaga, "pilne") << p.opis;
        EXPECT_EQ(z.CmbSposobPlatnosci.trimmed(), "Przelew 7 dni") << p.opis;
        EXPECT_EQ(z.txtTerminPlatnosci, "12-03-2024") << p.opis;
    }
}

TEST(WczytajZapisaneZamowienie, ZrealizowaneBrakujaceIZapisPonowny) {
    // Each line bears the mark of a document. One line marked with something other than this
    // order's ZS240300017 is enough for the order to count as carried out, and ZS00041 shows that
    // the letters ZS alone do not prevent it.
    for (const QString znak : {"Fs240300004", "ZS00041"}) {
        ZapisZamowienia s;
        ZapiszZamowienieTestowe(s, {Linia(), Linia("PLN05-03-20241,000002", znak)});
        const ZamowienieNaEkranie z = s.zapisane();
        EXPECT_TRUE(z.zrealizowane) << znak.toStdString();
        EXPECT_TRUE(z.bezParagonu) << znak.toStdString();
        EXPECT_EQ(z.Label30, "Zamowienie zrealizowane do faktury nr " + znak);
    }
    // Order 17 does exist here, so the refusals come from the names: a number without a file, a
    // path out of the folder, and ten digits where nine belong.
    for (const QString nazwa : {"Zs240300099.dat", "..\\Zs240300017.dat", "Zs2403000017.dat"}) {
        ZapisZamowienia s;
        ZapiszZamowienieTestowe(s, {Linia()});
        s.stan.tryby.TrybOtwarcia = 3;
        s.stan.dokument.WybraneZamowienie = nazwa;
        EXPECT_TRUE(s.otworz().zamknij) << nazwa.toStdString();
        EXPECT_EQ(s.dialogi.zapis().size(), 1u) << nazwa.toStdString();
    }
    // A later save writes the car number back as it was.
    ZapisZamowienia s;
    ZapiszZamowienieTestowe(s, {Linia()});
    const QString przed = KodyJpk::Rozpakuj(s.zamowienie().naglowek.KodyJpk.tekst()).nrSamochodu;
    ZamowienieNaEkranie z = s.zapisane();
    s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("tak");
    ASSERT_TRUE(ZapiszZamowienie(s.stan, z, s.dialogi).zapisano) << s.dialogi.komunikaty().join('|').toStdString();
    // The car number takes the first ten characters of the field, filled up with blanks.
    EXPECT_EQ(s.zamowienie().naglowek.KodyJpk.tekst().left(10), "KR 12345  ");
    EXPECT_EQ(KodyJpk::Rozpakuj(s.zamowienie().naglowek.KodyJpk.tekst()).nrSamochodu, przed);
    // The order file was written without tags, so this one comes from the save: quantity 3 as 003.
    EXPECT_EQ(s.uwagi(12), "Zam_0017/03/003");
}
