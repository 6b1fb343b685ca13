/*
 * Drives the deposit window from opening to printed confirmation against a test folder, and checks
 * the bytes, the messages and the window fields that result. The application state carries the
 * data through: a test puts a document key in `stan.zadatek`, `OtworzZaliczke` builds a window
 * from it, and saving, takings entry, settlement or return take that same window and change the
 * stored record. A record lives in the deposits file, while its movements land in the takings file
 * of the current day. The order matters: a deposit has to be saved before it can be entered in the
 * takings, and a window opens in mode 0 for a new deposit and in mode 2 for one already stored.
 */
#include "core/orders/zaliczka.h"

#include "core/app/narzedzia_menu.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/records/pozycja_utargu.h"
#include "core/orders/ewidencja_zaliczek.h"
#include "core/delivery/korekta_wz.h"
#include "core/sales/przekazanie_dokumentu.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {
// These paths are tied to the fixture below: the takings name carries the day 15-12-2026 that its
// constructor sets. A test that moves `DataListy` to another day writes its takings under another
// name, which `dzien()` does not read.
const QString kZadatki = QStringLiteral("FIRMA\\zaliczki\\zaliczki.dta");
const QString kUtarg = QStringLiteral("FIRMA\\utarg\\UD15-12-2026.dta");

// Gives a test its own folder, state and recorded dialogs, with the day set to 15-12-2026. The
// constructor prepares a path under the takings folder but nothing under FIRMA\zaliczki, so the
// first save still meets a missing deposits folder and has to make it.
struct Zaliczki : SrodowiskoTestowe {
    Zaliczki() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-12-2026")}) { folder.zapiszLubFolder(QStringLiteral("FIRMA\\utarg\\x"), {}); }
    // Reads the file afresh at each call, so a result is a snapshot from before later saves. The
    // `caly()` flag is dropped here; a test that cares about a cut file has to call
    // `CzytajZadatki` itself.
    std::vector<Zadatek> zadatki() const { return CzytajZadatki(folder.czytajBajty(kZadatki)).rekordy; }
    // The window for a new deposit under `klucz`, its boxes filled for a save.
    OknoZaliczki nowy(const QString& klucz = QStringLiteral("1")) {
        // The key and title have to stand in the state before `OtworzZaliczke`, which looks for a
        // stored deposit under that key and takes the title over as the document text.
        stan.zadatek.NumerDokumentuPowiazanego = klucz;
        stan.zadatek.TytulZadatku = QStringLiteral("Zadatek na towar ") + klucz;
        stan.zadatek.DataZadatku = stan.data.DataListy;
        stan.zadatek.TrybZadatku = 0;
        OknoZaliczki o = OtworzZaliczke(stan);
        // The boxes are filled after opening, since opening sets them from the state. The amounts
        // agree with each other: 1000 less 150,00 leaves 850,00, which later shows up as the
        // settlement amount.
        o.txtNazwisko = QStringLiteral("KOWALSKI");
        o.txtImie = QStringLiteral("JAN");
        o.txtCenaTowaru = QStringLiteral("1000");
        o.txtKwotaZaliczki = QStringLiteral("150,00");
        o.txtDoZaplaty = QStringLiteral("850,00");
        o.txtDataDostawy = QStringLiteral("20-01-2027");
        o.txtTelefonKl = QStringLiteral("600100200");
        o.txtNazwaTowaru = QStringLiteral("Szafa");
        return o;
    }
    // A saved deposit, the messages cleared.
    OknoZaliczki zapisany(const QString& klucz = QStringLiteral("1")) {
        // Returns the window the save has already updated, so it is in mode 2 and knows the place
        // of its record. The folder now holds that deposit too.
        OknoZaliczki o = nowy(klucz);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(ZapiszZaliczke(stan, dialogi, o));
        // Without this the save's own messages would stay in the list, and tests that compare the
        // whole list after the next step would fail.
        dialogi.wyczysc();
        return o;
    }
    // Splits on LF alone, so a CR stays at the end of a line and an exact comparison needs
    // `trimmed()`. The empty piece after the last line end is dropped; without that a day of three
    // lines would count four.
    QList<QByteArray> dzien() const {
        QList<QByteArray> l = folder.czytajBajty(kUtarg).split('\n');
        if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
        return l;
    }
};

// Builds record `n` with a distinct text in each position, such as r1p3 for record 1, position 3,
// then puts real values where the code under test reads them. The remaining marker texts let a
// test find one item in the raw bytes and replace it. The month is fixed at 12, so `n` = 2 gets
// the number 02/12.
Zadatek Rekord(int n, const QString& klucz, const QString& historia = QStringLiteral("Z01-12-2026")) {
    Zadatek z;
    // Positions count from 1 up to and including `LiczbaPozycjiZadatku`. The named fields are set
    // after this loop, as it would overwrite them.
    for (int i = 1; i <= LiczbaPozycjiZadatku; ++i) PoleRekordu(z, i) = Item::Tekst(QStringLiteral("r%1p%2").arg(n).arg(i));
    z.NrZaliczki = Item::Tekst(NumerZadatku(n, QStringLiteral("12")));
    z.DataWplaty = Item::Tekst(QStringLiteral("01-12-2026"));
    z.KwotaZaliczki = Item::Tekst(QStringLiteral("100,00"));
    z.CenaTowaru = Item::Tekst(QStringLiteral("500,00"));
    z.DoZaplaty = Item::Tekst(QStringLiteral("400,00"));
    z.Historia = Item::Tekst(historia);
    z.KluczDokumentu = Item::Tekst(klucz);
    z.Rozliczenie = Item::Tekst(QStringLiteral("nie rozliczono"));
    return z;
}

// Key, number and position coincide: the deposit with key 2 is 02/12 and stands second. Tests rely
// on this when they open key 2 and expect position 2.
QByteArray Zbior(int ile) {
    std::vector<Zadatek> z;
    for (int i = 1; i <= ile; ++i) z.push_back(Rekord(i, QString::number(i)));
    return ZapiszZadatki(z);
}
}  // namespace

TEST(Zadatek, RekordSzesnascieLiniiIPusteUwagi) {
    Zadatek z = Rekord(1, QStringLiteral("1"));
    // An empty remark still takes its line, written as a pair of quotes. Were the line left out,
    // the items after it would move up by one and the reader would lose the record boundary.
    z.Uwaga = Item::Tekst({});
    const QList<QByteArray> linie = ZapiszZadatek(z).split('\n');
    ASSERT_EQ(linie.size(), 17);  // 16 lines and nothing after the last line end
    EXPECT_TRUE(linie[16].isEmpty());
    EXPECT_EQ(linie[9].trimmed(), QByteArray("\"\""));
    // Records have no separator between them, so two joined byte strings must read as a file of
    // two. The line count per record is what keeps them apart.
    const OdczytZadatkow odczyt = CzytajZadatki(ZapiszZadatek(z) + ZapiszZadatek(z));
    EXPECT_TRUE(odczyt.caly());
    EXPECT_EQ(odczyt.rekordy.size(), 2u);
    // A record cut inside its last item is not taken whole.
    const QByteArray caly = ZapiszZadatek(z);
    EXPECT_FALSE(CzytajZadatki(caly.left(caly.size() - 4)).caly());
}

TEST(Zadatek, NumeryKolejnychZadatkow) {
    // The number keeps the last two digits: 5 becomes 05/12, 100 becomes 00/12 and 101 is 01/12
    // again. It therefore repeats within a month after a hundred deposits and cannot serve as a
    // unique key.
    const std::pair<int, const char*> przypadki[] = {{1, "01/12"}, {5, "05/12"}, {10, "10/12"}, {100, "00/12"}, {101, "01/12"}};
    for (const auto& [n, numer] : przypadki) EXPECT_EQ(NumerZadatku(n, QStringLiteral("12")), QString::fromUtf8(numer)) << n;
}

TEST(Zadatek, HistoriaIRozliczenie) {
    // An event is one letter and a ten-character date, 11 characters with nothing between events.
    // The 33 characters here give three events, and writing them back must give the same string.
    const std::vector<ZdarzenieZadatku> h = CzytajHistorie(QStringLiteral("Z01-12-2026U02-12-2026R03-12-2026"));
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[2].litera, u'R');
    EXPECT_EQ(h[2].data, QStringLiteral("03-12-2026"));
    EXPECT_EQ(ZapiszHistorie(h), QStringLiteral("Z01-12-2026U02-12-2026R03-12-2026"));
    // The letter R makes a deposit settled. A history that ends in a second Z belongs to a
    // returned deposit, which does not count as settled.
    EXPECT_TRUE(RozliczonyZadatek(h));
    EXPECT_FALSE(RozliczonyZadatek(CzytajHistorie(QStringLiteral("Z01-12-2026U02-12-2026Z03-12-2026"))));
    // The amount is padded on the left to eight characters: 850,00 has six, so two blanks go
    // before it. The padding is a minimum width, which is why the nine characters of 176543,22
    // below are kept.
    EXPECT_EQ(ZapiszRozliczenie({QStringLiteral("15-12-2026"), u'K', QStringLiteral("850,00")}), QStringLiteral("15-12-2026K  850,00"));
    // An amount of 100 000 or more is held whole, and read back whole.
    const QString duza = ZapiszRozliczenie({QStringLiteral("15-12-2026"), u'Z', QStringLiteral("176543,22")});
    EXPECT_EQ(duza, QStringLiteral("15-12-2026Z176543,22"));
    EXPECT_EQ(CzytajRozliczenie(duza)->kwota, QStringLiteral("176543,22"));
    // Reading keeps the padding, so the blanks come back as part of the amount. Code that compares
    // amounts has to allow for them.
    EXPECT_EQ(CzytajRozliczenie(QStringLiteral("15-12-2026K  850,00"))->kwota, QStringLiteral("  850,00"));
    // A text that is not a settlement gives an empty optional, so callers have to test the result
    // before they take the amount from it.
    EXPECT_FALSE(CzytajRozliczenie(QStringLiteral("nie rozliczono")));
}

TEST(OknoZaliczki, CudzyslowWKazdymTekscie) {
    Zaliczki s;
    OknoZaliczki o = s.nowy();
    // Goes through pointers, so the boxes of `o` themselves change and not copies of them.
    for (QString* t : {&o.txtNazwisko, &o.txtImie, &o.txtAdres, &o.txtNazwaTowaru, &o.txtUwaga, &o.txtTelefonKl, &o.txtDoDokumentu,
                       &o.txtDataDostawy})
        *t += QStringLiteral(" \"x\"");
    ASSERT_TRUE(ZapiszZaliczke(s.stan, s.dialogi, o));
    // The second save goes over the record the first one made. It must leave one record with the
    // quotes still doubled as apostrophes, neither added again nor turned back.
    ASSERT_TRUE(ZapiszZaliczke(s.stan, s.dialogi, o));  // and once more, as a rewrite
    const OdczytZadatkow odczyt = CzytajZadatki(s.folder.czytajBajty(kZadatki));
    ASSERT_TRUE(odczyt.caly());
    ASSERT_EQ(odczyt.rekordy.size(), 1u);
    EXPECT_EQ(odczyt.rekordy[0].Nazwisko.tekst(), QStringLiteral("KOWALSKI ''x''"));
    EXPECT_EQ(odczyt.rekordy[0].Telefon.tekst(), QStringLiteral("600100200 ''x''"));
    // This item was not touched by the loop. It is checked because a bare quote inside a quoted
    // item would upset the item boundaries and could spoil values elsewhere in the record.
    EXPECT_EQ(odczyt.rekordy[0].Rozliczenie.tekst(), QStringLiteral("nie rozliczono"));
}

TEST(OknoZaliczki, NowyZadatekZMenu) {
    Zaliczki s;
    s.folder.zapiszBajty(kZadatki, Zbior(4));
    // Leaves the key and title of the next deposit in the state, from which `OtworzZaliczke` then
    // opens. With keys 1 to 4 stored, the next is 5, and the number 05/12 agrees with it.
    PrzygotujNowyZadatek(s.stan, s.dialogi);
    const OknoZaliczki o = OtworzZaliczke(s.stan);
    EXPECT_EQ(o.TrybZadatku, 0);
    EXPECT_EQ(o.lbNrZaliczki, QStringLiteral("05/12"));
    EXPECT_EQ(o.txtDoDokumentu, QStringLiteral("Zadatek na towar 5"));
    EXPECT_EQ(o.txtNazwaTowaru, QStringLiteral("Wg.Zadatek na towar 5"));
    EXPECT_EQ(o.txtCenaTowaru, QStringLiteral("0,00"));
    EXPECT_EQ(o.txtDataWplaty, QStringLiteral("15-12-2026"));

    // With the deposit of key 2 removed from keys 1 to 3, the next key is 4 and a new deposit opens.
    s.folder.zapiszBajty(kZadatki, ZapiszZadatki({Rekord(1, QStringLiteral("1")), Rekord(3, QStringLiteral("3"))}));
    // Number and key part ways here. Two records are left, so the number comes out as 03/12, but
    // key 3 is taken and the key becomes 4. Opening under key 3 would have shown the stored
    // deposit instead of a new one.
    EXPECT_EQ(PrzygotujNowyZadatek(s.stan, s.dialogi), 4);
    const OknoZaliczki p = OtworzZaliczke(s.stan);
    EXPECT_EQ(p.TrybZadatku, 0);
    EXPECT_EQ(p.klucz, QStringLiteral("4"));
    EXPECT_EQ(p.lbNrZaliczki, QStringLiteral("03/12"));
}

TEST(OknoZaliczki, PierwszyZadatekFirmy) {
    Zaliczki s;
    s.stan.zadatek.TytulZadatku = QStringLiteral("Zamowienie Nr Zs26120001.dat");
    // An old date on purpose far from the working day: the payment date must come from
    // `DataListy`, 15-12-2026, and not from this field.
    s.stan.zadatek.DataZadatku = QStringLiteral("01-01-2020");
    // Value and deposit arrive as plain numbers and reach the boxes with two decimals; the amount
    // due is their difference, 1000 - 200 = 800,00.
    s.stan.zadatek.WartoscDokumentuZadatku = 1000;
    s.stan.zadatek.KwotaZadatku = 200;
    const OknoZaliczki o = OtworzZaliczke(s.stan);
    EXPECT_EQ(o.lbNrZaliczki, QStringLiteral("01/12"));
    EXPECT_EQ(o.txtDataWplaty, QStringLiteral("15-12-2026"));
    EXPECT_EQ(o.txtNazwaTowaru, QStringLiteral("Zadatek nr 01/12 do Zamowienie Nr Zs26120001.dat"));
    EXPECT_EQ(o.txtCenaTowaru, QStringLiteral("1000,00"));
    EXPECT_EQ(o.txtKwotaZaliczki, QStringLiteral("200,00"));
    EXPECT_EQ(o.txtDoZaplaty, QStringLiteral("800,00"));
}

TEST(OknoZaliczki, ZamowieniePotwierdzoneDwaRazy) {
    Zaliczki s;
    s.folder.zapiszBajty(kZadatki, Zbior(2));
    const ZadatekDokumentu zamowienie{QStringLiteral("Zs26120007.dat"), QStringLiteral("Zamowienie Nr Zs26120007.dat"),
                                      QStringLiteral("14-12-2026"), QStringLiteral("NOWAK"), QStringLiteral("ANNA"),
                                      QStringLiteral("500"), {}, {}, {}, {}, {}, {}, 1000, 100};
    // Puts the order's data in the state under its file name as the key. The first time no record
    // has that key, so the window opens in mode 0 with the boxes filled from the order.
    PrzekazZadatekDokumentu(s.stan, zamowienie);
    OknoZaliczki o = OtworzZaliczke(s.stan);
    EXPECT_EQ(o.TrybZadatku, 0);
    // The order brings no delivery date that this test relies on, and a save with that box empty
    // is refused.
    o.txtDataDostawy = QStringLiteral("01-02-2027");
    ASSERT_TRUE(ZapiszZaliczke(s.stan, s.dialogi, o));
    EXPECT_EQ(s.zadatki().at(2).KluczDokumentu.tekst(), QStringLiteral("Zs26120007.dat"));

    // The same order again: its key is now found in the file, so the stored deposit opens and no
    // second record is prepared.
    PrzekazZadatekDokumentu(s.stan, zamowienie);
    const OknoZaliczki p = OtworzZaliczke(s.stan);
    EXPECT_EQ(p.TrybZadatku, 2);
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 2);
    // `pozycja` counts from 1, so the record at index 2 of the vector has position 3.
    EXPECT_EQ(p.zadatek.pozycja, 3);
    // Saving is switched off for a deposit opened from the file, while a window that has just
    // saved keeps it on, as the second-save test shows.
    EXPECT_FALSE(p.cmdZapiszZaliczke);
    EXPECT_EQ(p.lbZapisano, QStringLiteral("Zapisany"));
    // The event carries the order's date, 14-12-2026, although the working day is the 15th.
    EXPECT_EQ(p.LstHistoria, QStringList{QStringLiteral("1.Zadatek Zapisany  14-12-2026")});
    EXPECT_EQ(p.txtNazwisko, QStringLiteral("NOWAK"));
}

TEST(OknoZaliczki, KorektaWzBezZadatkuPrzygotowujeNowy) {
    Zaliczki s;
    s.folder.zapiszBajty(kZadatki, Zbior(2));
    KorektaWz k;
    // The name of the open file becomes the deposit's key, so a correction of another note would
    // look for another record.
    k.plikOtwarty = QStringLiteral("Wz26120005.dat");
    k.wz.txtNazwisko = QStringLiteral("ZIELIŃSKI");
    k.wz.txtDataSprzedazy = QStringLiteral("10-12-2026");
    PrzekazZadatekKorektyWz(s.stan, k);
    OknoZaliczki o = OtworzZaliczke(s.stan);
    EXPECT_EQ(o.TrybZadatku, 0);
    EXPECT_EQ(o.klucz, QStringLiteral("Wz26120005.dat"));
    EXPECT_EQ(o.txtDoDokumentu, QStringLiteral("WZ lub Proforma Nr Wz26120005.dat"));
    EXPECT_EQ(o.txtNazwisko, QStringLiteral("ZIELIŃSKI"));
    // Delivery date and phone are both checked on saving, and the correction set up above gives
    // neither, so the test fills them.
    o.txtDataDostawy = QStringLiteral("01-02-2027");
    o.txtTelefonKl = QStringLiteral("1");
    ASSERT_TRUE(ZapiszZaliczke(s.stan, s.dialogi, o));
    EXPECT_EQ(s.zadatki().size(), 3u);
    EXPECT_EQ(s.zadatki().at(2).KluczDokumentu.tekst(), QStringLiteral("Wz26120005.dat"));
    // Asked again, the note's stored deposit opens: of a delivery note, without the takings entry.
    PrzekazZadatekKorektyWz(s.stan, k);
    const OknoZaliczki p = OtworzZaliczke(s.stan);
    EXPECT_EQ(p.TrybZadatku, 2);
    EXPECT_EQ(p.zadatek.pozycja, 3);
    EXPECT_FALSE(p.cmdDoUtargu);
}

TEST(OknoZaliczki, DrugiZapisPrzepisujeWMiejscu) {
    Zaliczki s;
    OknoZaliczki o = s.zapisany();
    // After its first save the window turns to mode 2, which makes the next save replace the
    // record at its position instead of adding one.
    EXPECT_EQ(o.TrybZadatku, 2);
    EXPECT_TRUE(o.cmdZapiszZaliczke);
    EXPECT_EQ(o.lbZapisano, QStringLiteral("zapisano"));
    EXPECT_EQ(s.zadatki().at(0).KwotaZaliczki.tekst(), QStringLiteral("150,00"));
    // Amounts may be typed with a comma or a point. The forms written differ by field: the price
    // loses its leading zero and becomes ,50, while the deposit becomes 0,50 and the zero due
    // becomes 0,00.
    o.txtCenaTowaru = QStringLiteral("0,5");
    o.txtKwotaZaliczki = QStringLiteral("0.5");
    o.txtDoZaplaty = QStringLiteral("0");
    // Moving the payment to November changes more than the date: the number goes from 01/12 to
    // 01/11, and the first event of the history takes the new date as well.
    o.txtDataWplaty = QStringLiteral("16-11-2026");
    ASSERT_TRUE(ZapiszZaliczke(s.stan, s.dialogi, o));
    const std::vector<Zadatek> z = s.zadatki();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].NrZaliczki.tekst(), QStringLiteral("01/11"));
    EXPECT_EQ(z[0].CenaTowaru.tekst(), QStringLiteral(",50"));
    EXPECT_EQ(z[0].KwotaZaliczki.tekst(), QStringLiteral("0,50"));
    EXPECT_EQ(z[0].DoZaplaty.tekst(), QStringLiteral("0,00"));
    EXPECT_EQ(z[0].Historia.tekst(), QStringLiteral("Z16-11-2026"));
    EXPECT_EQ(o.lbNrZaliczki, QStringLiteral("01/11"));
    // The window still knows its deposit under its new number.
    EXPECT_TRUE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o));
}

TEST(OknoZaliczki, PrzepisanieTrzeciegoZPieciu) {
    Zaliczki s;
    std::vector<QByteArray> rekordy;
    for (int i = 1; i <= 5; ++i) rekordy.push_back(ZapiszZadatek(Rekord(i, QString::number(i))));
    // The blank is a probe. Parsing and rewriting the whole file would drop it, so finding it
    // afterwards proves that a save copies the neighbouring records byte for byte. A takings entry
    // works differently and rewrites every record.
    rekordy[3].replace("\"r4p16\"", "\"r4p16\"   ");  // a blank after an item stays as it was
    s.folder.zapiszBajty(kZadatki, rekordy[0] + rekordy[1] + rekordy[2] + rekordy[3] + rekordy[4]);
    EwidencjaZaliczek e = WczytajEwidencjeZaliczek(s.stan, s.dialogi).ewidencja;
    // The index in the list counts from 0, so 2 means the third deposit, which the window then
    // holds as position 3.
    ASSERT_TRUE(PrzekazZaliczkeDoEdycji(s.stan, e, 2));
    OknoZaliczki o = OtworzZaliczke(s.stan);
    ASSERT_EQ(o.zadatek.pozycja, 3);
    // Set by hand so that saving is available whatever the opening left in this flag.
    o.cmdZapiszZaliczke = true;
    o.txtUwaga = QStringLiteral("zmiana");
    ASSERT_TRUE(ZapiszZaliczke(s.stan, s.dialogi, o));
    const QByteArray po = s.folder.czytajBajty(kZadatki);
    EXPECT_TRUE(po.startsWith(rekordy[0] + rekordy[1]));
    EXPECT_TRUE(po.endsWith(rekordy[3] + rekordy[4]));
    EXPECT_EQ(s.zadatki().at(2).Uwaga.tekst(), QStringLiteral("zmiana"));
    EXPECT_EQ(s.zadatki().at(2).NrZaliczki.tekst(), QStringLiteral("03/12"));
}

TEST(OknoZaliczki, OdmowyZapisuWKolejnosci) {
    // The first row has neither date nor phone and yields the message about the date alone, so the
    // date is checked before the phone. A row differs from a valid window in the boxes it names.
    struct P {
        const char* dostawa;
        const char* telefon;
        const char* cena;
        const char* komunikat;
    } przypadki[] = {
        {"", "", "1000", " Okrsśl przybliżony termin realizacji zamówienia !"},
        {"20-01-2027", "", "1000", "Telefon Klienta napewno sie przyda !"},
        {"20-01-2027", "5", "tysiąc", "Wpisz kwotę w polu \"5. Ustalona cena towaru\" !"},
    };
    for (const P& p : przypadki) {
        Zaliczki s;
        OknoZaliczki o = s.nowy();
        o.txtDataDostawy = QString::fromUtf8(p.dostawa);
        o.txtTelefonKl = QString::fromUtf8(p.telefon);
        o.txtCenaTowaru = QString::fromUtf8(p.cena);
        EXPECT_FALSE(ZapiszZaliczke(s.stan, s.dialogi, o));
        // The whole list is compared, so a refusal must stop after one message. The texts match
        // character for character, spaces and spelling included.
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QString::fromUtf8(p.komunikat)});
        // A refusal has to come before the first write: the deposits file must not even be
        // created.
        EXPECT_FALSE(s.folder.plik(kZadatki).istniejePlik());
    }
}

TEST(OknoZaliczki, DoZaplaty) {
    OknoZaliczki o;
    o.txtCenaTowaru = QStringLiteral("1000");
    o.txtKwotaZaliczki = QStringLiteral("200");
    // The two ways of working out the amount due differ in form: after a change it is the bare
    // number 800, on a key press it has two decimals, 800,00.
    EXPECT_EQ(DoZaplatyPoZmianie(o), QStringLiteral("800"));
    EXPECT_EQ(DoZaplatyPrzyKlawiszu(o), QStringLiteral("800,00"));
    // The subtraction reads the digits in front and ignores the rest, so 20x counts as 20 and
    // leaves 980. The storno below is stricter and stays empty for the same text.
    o.txtKwotaZaliczki = QStringLiteral("20x");
    EXPECT_EQ(DoZaplatyPoZmianie(o), QStringLiteral("980"));
    // A deposit that is no number gives no storno amount.
    Zaliczki s;
    WybierzRozliczenie(o, s.stan);
    EXPECT_TRUE(o.FrameRozliczenie);
    EXPECT_EQ(o.txtStornoZaliczka, QString());
    o.txtKwotaZaliczki = QStringLiteral("150,5");
    WybierzRozliczenie(o, s.stan);
    // The storno is the deposit with its sign turned, without filling up the decimals: 150,5 gives
    // -150,5, and a deposit of 150,00 gives -150.
    EXPECT_EQ(o.txtStornoZaliczka, QStringLiteral("-150,5"));
    EXPECT_EQ(o.txtDataRozliczenia, QStringLiteral("15-12-2026"));
}

TEST(OknoZaliczki, BrakKataloguZakladaIZapisuje) {
    Zaliczki s;
    // States the starting condition; if the fixture ever made this folder, the first of the two
    // messages below would not appear.
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\zaliczki")).istniejeFolder());
    OknoZaliczki o = s.nowy();
    ASSERT_TRUE(ZapiszZaliczke(s.stan, s.dialogi, o));
    EXPECT_EQ(s.dialogi.komunikaty(),
              (QStringList{QStringLiteral("Pierwszy zadatek - zakładam katalog zadatku"), QStringLiteral(" Zapisano zadatek ")}));
    EXPECT_EQ(s.zadatki().at(0).NrZaliczki.tekst(), QStringLiteral("01/12"));
    // Index 1 is the second message, the one about the save, since the notice about the new folder
    // comes first.
    EXPECT_EQ(s.dialogi.zapis()[1].tytul, QStringLiteral("Wpis do zbioru zadatków"));
}

TEST(UtargZadatku, WpisIRozliczenie) {
    Zaliczki s;
    OknoZaliczki o = s.zapisany();
    // The history length is a quick count of events: 11 characters after the save, 22 after the
    // takings entry, 33 after the settlement.
    EXPECT_EQ(s.zadatki().at(0).Historia.tekst().size(), 11);
    ASSERT_TRUE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral(" wpisano zaliczke do utargu ")});
    EXPECT_EQ(s.zadatki().at(0).Historia.tekst().size(), 22);
    EXPECT_FALSE(o.cmdDoUtargu);
    EXPECT_EQ(o.lbZapisano, QStringLiteral("Wpisany do Utargu"));
    // Fills the settlement boxes, with the day, the storno and the amount due, from the window's
    // current amounts. `WpiszStornoZadatku` works from those boxes, so this call goes first.
    WybierzRozliczenie(o, s.stan);
    ASSERT_TRUE(WpiszStornoZadatku(s.stan, s.dialogi, o));
    const Zadatek z = s.zadatki().at(0);
    EXPECT_EQ(z.Historia.tekst(), QStringLiteral("Z15-12-2026U15-12-2026R15-12-2026"));
    // K marks a settlement, with the amount due padded to eight characters. A return writes Z in
    // the same place.
    EXPECT_EQ(z.Rozliczenie.tekst(), QStringLiteral("15-12-2026K  850,00"));
    // The day opened by the first movement: its carry-over line, then the deposit and its storno.
    const QList<QByteArray> linie = s.dzien();
    ASSERT_EQ(linie.size(), 3);
    // The takings file holds ł as the single byte b3, as Windows-1250 does, so the expected text
    // is spelled in bytes; a UTF-8 literal would not match.
    EXPECT_EQ(linie[1].trimmed(), QByteArray("\"Zal01/12\",\"KOWALSKI JAN Szafa\",\"\",\"0\",\"1\",\"150,00\",\"\","
                                             "\"15-12-2026\",\"Zadatek nr.Zadatek na towar 1\",\"\",\"\",\"\",\"z\xb3.\",\"\",\"0\""));
    const std::vector<PozycjaUtargu> utarg = CzytajPozycjeUtargu(s.folder.czytajBajty(kUtarg));
    EXPECT_EQ(utarg[2].CenaBrutto.tekst(), QStringLiteral("-150"));
    // The parts are joined without a blank between the goods and the title, and the expected text
    // has to keep it so.
    EXPECT_EQ(utarg[2].Nazwa.tekst(), QStringLiteral("KOWALSKI JAN na SzafaZadatek na towar 1"));
    EXPECT_EQ(utarg[2].NrFakturyZakupu.tekst(), QStringLiteral("Zadatek nr.01/12"));
    EXPECT_EQ(o.LstHistoria.last(), QStringLiteral("3.Zadatek rozliczony  15-12-2026"));
    EXPECT_EQ(o.Label15, QStringLiteral("Dopłacono"));
    EXPECT_EQ(o.lbZapisano, QStringLiteral("Rozliczony"));
    // Opened again: settled.
    s.stan.zadatek.NumerDokumentuPowiazanego = QStringLiteral("1");
    const OknoZaliczki p = OtworzZaliczke(s.stan);
    // The label depends on how the window got here: a window that has just settled says
    // Rozliczony, one opened on a settled record says rozliczono.
    EXPECT_EQ(p.lbZapisano, QStringLiteral("rozliczono"));
    EXPECT_FALSE(p.FrameRozliczenie);
    EXPECT_EQ(p.LstHistoria.size(), 3);
    EXPECT_EQ(p.LstHistoria[0], QStringLiteral("1.Zadatek Zapisany    15-12-2026"));
}

TEST(UtargZadatku, PierwszyRuchDniaOtwieraDzien) {
    Zaliczki s;
    // The day before holds 2 pieces at 12,30, together 24,6. That total must appear in the
    // carry-over line which opens the new day, without a trailing zero.
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\utarg\\UD14-12-2026.dta"),
                         "\"1\",\"KAWA\",\"10\",\"23\",\"2\",\"12,30\",\"8\",\"01-12-2026\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n");
    OknoZaliczki o = s.zapisany();
    ASSERT_TRUE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o));
    const QList<QByteArray> linie = s.dzien();
    // Two lines, because the first movement writes the carry-over line before its own. A later
    // movement on the same day adds just its own.
    ASSERT_EQ(linie.size(), 2);
    EXPECT_TRUE(linie[0].startsWith("\"U\",\"Kasa dnia poprzedniego\"")) << linie[0].toStdString();
    EXPECT_TRUE(linie[0].contains("\"24,6\"")) << linie[0].toStdString();
    EXPECT_TRUE(linie[1].startsWith("\"Zal01/12\"")) << linie[1].toStdString();
}

TEST(UtargZadatku, RozliczenieInnaKwotaZostawiaNieRozliczono) {
    Zaliczki s;
    OknoZaliczki o = s.zapisany();
    ASSERT_TRUE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o));
    WybierzRozliczenie(o, s.stan);
    // The amount due is 850,00. With 800,00 paid the storno and the R event are still written, but
    // `Rozliczenie` keeps its unsettled text, so the two fields answer different questions.
    o.txtKwotaRozliczenia = QStringLiteral("800,00");
    ASSERT_TRUE(WpiszStornoZadatku(s.stan, s.dialogi, o));
    EXPECT_EQ(s.zadatki().at(0).Rozliczenie.tekst(), QStringLiteral("nie rozliczono"));
    EXPECT_TRUE(s.zadatki().at(0).Historia.tekst().endsWith(u"R15-12-2026"));
    EXPECT_EQ(s.dzien().size(), 3);
}

TEST(UtargZadatku, ZwrotZachowujeDateWplatyINazwiskoOkna) {
    Zaliczki s;
    // The payment and its takings entry belong to the 14th and go to that day's file. The file
    // read at the end is the one of the 15th and gets the return.
    s.stan.data.DataListy = QStringLiteral("14-12-2026");
    s.folder.zapiszLubFolder(QStringLiteral("FIRMA\\utarg\\x"), {});
    OknoZaliczki o = s.zapisany();
    ASSERT_TRUE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o));
    s.stan.data.DataListy = QStringLiteral("15-12-2026");
    // Another client is put in the state so that the takings line shows where its name comes from:
    // it must be the window's KOWALSKI.
    s.stan.klient.NazwiskoKlienta = QStringLiteral("INNY KLIENT");
    WybierzRozliczenie(o, s.stan);
    o.txtUwaga = QStringLiteral("rezygnacja");
    ASSERT_TRUE(ZwrocZadatek(s.stan, s.dialogi, o));
    const Zadatek z = s.zadatki().at(0);
    // The return adds its own date to the history and the settlement but leaves the payment date
    // at the 14th.
    EXPECT_EQ(z.DataWplaty.tekst(), QStringLiteral("14-12-2026"));
    EXPECT_EQ(z.Rozliczenie.tekst(), QStringLiteral("15-12-2026Z  850,00"));
    // Z stands for two things by place: the first event is the save, a later one the return.
    // Reopening lists them with different texts.
    EXPECT_EQ(z.Historia.tekst(), QStringLiteral("Z14-12-2026U14-12-2026Z15-12-2026"));
    const std::vector<PozycjaUtargu> linie = CzytajPozycjeUtargu(s.folder.czytajBajty(kUtarg));
    ASSERT_FALSE(linie.empty());
    EXPECT_EQ(linie.back().NrTowaru.tekst(), QStringLiteral("Zal"));
    EXPECT_EQ(linie.back().Nazwa.tekst(), QStringLiteral("KOWALSKISzafaZwrot zadatku"));
    EXPECT_EQ(linie.back().CenaBrutto.tekst(), QStringLiteral("-150"));
    // The reason for the return is cleared from the window once it has been carried out.
    EXPECT_TRUE(o.txtUwaga.isEmpty());
    EXPECT_EQ(o.lbZapisano, QStringLiteral("Zadatek zwrócony "));
    s.stan.zadatek.NumerDokumentuPowiazanego = QStringLiteral("1");
    const OknoZaliczki p = OtworzZaliczke(s.stan);
    EXPECT_EQ(p.lbZapisano, QStringLiteral("zwrocono"));
    EXPECT_EQ(p.LstHistoria.last(), QStringLiteral("3.Zadatek zwrócono    15-12-2026"));
    // The settlement frame is still shown for a returned deposit, whereas reopening a settled one
    // hides it.
    EXPECT_TRUE(p.FrameRozliczenie);
}

TEST(UtargZadatku, DuzaKwotaRozliczona) {
    Zaliczki s;
    OknoZaliczki o = s.nowy();
    o.txtCenaTowaru = QStringLiteral("300000");
    // Taking the blank out leaves 123456,78, and 300000 less that is the 176543,22 set below. The
    // nine characters are wider than the padded eight, so a cut amount would show in the stored
    // settlement.
    o.txtKwotaZaliczki = QStringLiteral("123 456,78").remove(u' ');
    o.txtDoZaplaty = QStringLiteral("176543,22");
    ASSERT_TRUE(ZapiszZaliczke(s.stan, s.dialogi, o));
    ASSERT_TRUE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o));
    WybierzRozliczenie(o, s.stan);
    ASSERT_TRUE(WpiszStornoZadatku(s.stan, s.dialogi, o));
    const std::optional<RozliczenieZadatku> r = CzytajRozliczenie(s.zadatki().at(0).Rozliczenie);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->litera, u'K');
    EXPECT_EQ(r->kwota, QStringLiteral("176543,22"));
    const std::vector<PozycjaUtargu> linie = CzytajPozycjeUtargu(s.folder.czytajBajty(kUtarg));
    EXPECT_EQ(linie.at(1).CenaBrutto.tekst(), QStringLiteral("123456,78"));
    EXPECT_EQ(linie.at(2).CenaBrutto.tekst(), QStringLiteral("-123456,78"));
}

TEST(UtargZadatku, OdmowyNicNieZapisuja) {
    struct P {
        // Names the case in the failure output, as the loop runs them all through the same checks.
        const char* opis;
        // Brings the files to the starting point and returns the window on which the refused step
        // is then tried.
        std::function<OknoZaliczki(Zaliczki&)> przygotuj;
        std::function<bool(Zaliczki&, OknoZaliczki&)> wpis;
    } przypadki[] = {
        {"a new deposit", [](Zaliczki& s) { s.folder.zapiszBajty(kZadatki, Zbior(1)); return s.nowy(QStringLiteral("7")); },
         [](Zaliczki& s, OknoZaliczki& o) { return WpiszZadatekDoUtargu(s.stan, s.dialogi, o); }},
        {"a new deposit's return", [](Zaliczki& s) { s.folder.zapiszBajty(kZadatki, Zbior(1)); return s.nowy(QStringLiteral("7")); },
         [](Zaliczki& s, OknoZaliczki& o) { return ZwrocZadatek(s.stan, s.dialogi, o); }},
        {"a second entry",
         [](Zaliczki& s) {
             OknoZaliczki o = s.zapisany();
             // The copy is taken before the entry and still allows it by its own fields. The
             // refusal must therefore come from the stored record, which already has its U event.
             OknoZaliczki kopia = o;
             WpiszZadatekDoUtargu(s.stan, s.dialogi, o);
             return kopia;
         },
         [](Zaliczki& s, OknoZaliczki& o) { return WpiszZadatekDoUtargu(s.stan, s.dialogi, o); }},
        {"a second settlement",
         [](Zaliczki& s) {
             OknoZaliczki o = s.zapisany();
             WpiszZadatekDoUtargu(s.stan, s.dialogi, o);
             WybierzRozliczenie(o, s.stan);
             // Same idea as above: the copy knows nothing of the return made through `o`, so
             // settling it has to fail on what the file says.
             OknoZaliczki kopia = o;
             ZwrocZadatek(s.stan, s.dialogi, o);
             return kopia;
         },
         [](Zaliczki& s, OknoZaliczki& o) { return WpiszStornoZadatku(s.stan, s.dialogi, o); }},
        {"a stale window",
         [](Zaliczki& s) {
             s.folder.zapiszBajty(kZadatki, Zbior(2));
             // Key 9 becomes the third record after the two already there, and the window
             // remembers position 3.
             OknoZaliczki o = s.zapisany(QStringLiteral("9"));
             EwidencjaZaliczek e = WczytajEwidencjeZaliczek(s.stan, s.dialogi).ewidencja;
             // Removing the first record moves the window's deposit from position 3 to 2. Writing
             // by the remembered position would miss it, so the entry must notice and refuse.
             UsunWskazanaZaliczke(e, 0, s.dialogi);
             ZapiszEwidencjeZaliczek(s.stan, s.dialogi, e);
             return o;
         },
         [](Zaliczki& s, OknoZaliczki& o) { return WpiszZadatekDoUtargu(s.stan, s.dialogi, o); }},
    };
    for (const P& p : przypadki) {
        Zaliczki s;
        OknoZaliczki o = p.przygotuj(s);
        s.dialogi.wyczysc();
        // A snapshot of the folder's files; the equality below covers deposits and takings
        // together and would also show a file newly made.
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(p.wpis(s, o)) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("wpisano zaliczke do utargu"))) << p.opis;
    }
}

// The entry rewrites the deposits file as the writer of all its records writes them: the records that stand as it
// writes them keep their bytes, the others (blanks about an item, a bare number, LF line ends) come out in its form;
// the deposit in the middle of the file changed. A file cut inside its last record is refused and stays.
TEST(UtargZadatku, ZbiorPoWpisieJakZapisWszystkich) {
    QByteArray inne = Zbior(3);
    // Blanks around one item and a number without quotes: both read as valid items, yet neither is
    // the form the writer gives them.
    inne.replace("\"r1p3\"", "  \"r1p3\" ").replace("\"r3p5\"", "35");
    // Changes the line ends to LF up to the number of deposit 2 and leaves CRLF after it. The
    // length to replace is measured on the old bytes, while the text put in is a copy that has
    // already lost its CRs and is shorter.
    inne.replace(0, inne.indexOf("\"02/12\""), inne.first(inne.indexOf("\"02/12\"")).replace("\r\n", "\n"));
    struct P {
        const char* opis;
        QByteArray bajty;
    } const przypadki[] = {{"as written", Zbior(3)}, {"in other forms", inne}};
    for (const P& p : przypadki) {
        Zaliczki s;
        s.folder.zapiszBajty(kZadatki, p.bajty);
        s.stan.zadatek.NumerDokumentuPowiazanego = QStringLiteral("2");
        OknoZaliczki o = OtworzZaliczke(s.stan);
        ASSERT_EQ(o.zadatek.pozycja, 2) << p.opis;
        ASSERT_TRUE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o)) << p.opis;
        // The expected file is the input read and written back with three fields of the second
        // record set, so whatever else the entry altered would show as a difference.
        std::vector<Zadatek> oczekiwane = CzytajZadatki(p.bajty).rekordy;
        Zadatek& z = oczekiwane.at(1);
        // The takings entry moves the payment date to the day of the entry: 01-12-2026 in the
        // record becomes 15-12-2026, while the Z event keeps its old date.
        z.DataWplaty = Item::Tekst(QStringLiteral("15-12-2026"));
        z.Historia = Item::Tekst(QStringLiteral("Z01-12-2026U15-12-2026"));
        z.Rozliczenie = Item::Tekst(QStringLiteral("nie rozliczono"));
        EXPECT_EQ(s.folder.czytajBajty(kZadatki), ZapiszZadatki(oczekiwane)) << p.opis;
    }

    Zaliczki s;
    // The cut falls in the third record, so deposit 2 still reads and its window opens. The entry
    // rewrites the whole file, though, and must refuse rather than lose the incomplete record.
    const QByteArray urwany = Zbior(3).chopped(12);
    s.folder.zapiszBajty(kZadatki, urwany);
    s.stan.zadatek.NumerDokumentuPowiazanego = QStringLiteral("2");
    OknoZaliczki o = OtworzZaliczke(s.stan);
    ASSERT_EQ(o.zadatek.pozycja, 2);
    s.dialogi.wyczysc();
    const auto przed = s.folder.pliki();
    EXPECT_FALSE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o));
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("62")));
}

TEST(UtargZadatku, BladZapisuZostawiaObaPliki) {
    // Before the save stands, and at the temporary file of either file.
    const char* const przypadki[] = {"", "FIRMA\\utarg\\UD15-12-2026T.dta\\x", "FIRMA\\zaliczki\\zaliczkiT.dta\\x"};
    for (const char* zawada : przypadki) {
        Zaliczki s;
        OknoZaliczki o = s.zapisany();
        // The day already exists with its carry-over line, so the comparison shows that an
        // existing takings file is left as it was, not just that none was made.
        s.folder.zapisz(kUtarg, QStringLiteral("\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"10\",\"0\",\"15-12-2026\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\n"));
        const auto przed = s.folder.pliki();
        if (*zawada) s.folder.zapiszLubFolder(QString::fromUtf8(zawada), {});
        // The callback gets the number of the step about to happen. An exception at step 0 must be
        // caught inside and come back as false, not reach the caller.
        EXPECT_FALSE(WpiszZadatekDoUtargu(s.stan, s.dialogi, o, [zawada](int k) {
            if (!*zawada && k == 0) throw Blad(61, QStringLiteral("Dysk pełny"));
        })) << zawada;
        EXPECT_EQ(s.folder.pliki(), przed) << zawada;
        EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("wpisano zaliczke do utargu"))) << zawada;
        // The button stays on, so the user can try the entry again; it goes off after a successful
        // one.
        EXPECT_TRUE(o.cmdDoUtargu);
    }
}

namespace {
// Reads an expected printout as UTF-8 lines without the empty piece after the last line end. A
// missing pattern gives an empty list.
QStringList Wzor(const QString& nazwa) {
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/") + nazwa));
    if (!plik.open(QIODevice::ReadOnly)) return {};
    QStringList linie = QString::fromUtf8(plik.readAll()).split(u'\n');
    if (!linie.isEmpty() && linie.back().isEmpty()) linie.pop_back();
    return linie;
}

// A window filled by hand with no stored deposit behind it, which is enough because printing works
// from the boxes. The patterns hold these values, so a change here needs the same change there.
OknoZaliczki Wypelnione() {
    OknoZaliczki o;
    o.txtDataWplaty = QStringLiteral("10-12-2026");
    o.txtNazwisko = QStringLiteral("KOWALSKI");
    o.txtImie = QStringLiteral("JAN");
    o.txtAdres = QStringLiteral("30-001 Kraków Długa 5");
    o.txtNazwaTowaru = QStringLiteral("Szafa dębowa");
    o.txtCenaTowaru = QStringLiteral("1000,00");
    o.txtKwotaZaliczki = QStringLiteral("150,00");
    o.txtDoZaplaty = QStringLiteral("850,00");
    o.txtDataDostawy = QStringLiteral("20-01-2027");
    o.txtTelefonKl = QStringLiteral("600100200");
    o.txtUwaga = QStringLiteral("kolor jasny");
    o.txtDoDokumentu = QStringLiteral("Paragon 12");
    return o;
}
}  // namespace

TEST(PotwierdzenieZadatku, TrzyWzory) {
    const std::pair<PotwierdzenieZadatku, const char*> przypadki[] = {{PotwierdzenieZadatku::Wplata, "zadatek_wplata.txt"},
                                                                       {PotwierdzenieZadatku::Rozliczenie, "zadatek_rozliczenie.txt"},
                                                                       {PotwierdzenieZadatku::Zwrot, "zadatek_zwrot.txt"}};
    for (const auto& [rodzaj, wzor] : przypadki) {
        Zaliczki s;
        ASSERT_TRUE(DrukujPotwierdzenieZadatku(s.stan, s.uslugi, Wypelnione(), rodzaj)) << wzor;
        // Printing leaves its margin of three blanks in the state, where it can be seen after the
        // job.
        EXPECT_EQ(s.stan.druk.MarginesWydruku, QStringLiteral("   "));
        // The printer object exists once printing has begun; it is still empty after a refusal, so
        // it is checked before its lines are read.
        ASSERT_TRUE(s.drukarka);
        PorownajWydruk(s.drukarka->linie, Wzor(QString::fromUtf8(wzor)));
        EXPECT_EQ(s.drukarka->czcionki.first(), QStringLiteral("Courier New 14 B")) << wzor;
        EXPECT_EQ(s.drukarka->zadania, 1);
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Upewnij się czy drukarka jest gotowa!")});
    }
}

TEST(PotwierdzenieZadatku, ZwrotBezUwagINie) {
    Zaliczki s;
    OknoZaliczki o = Wypelnione();
    // A return needs its reason. The check comes before the question about the printer, so that
    // question does not appear in the messages.
    o.txtUwaga.clear();
    EXPECT_FALSE(DrukujPotwierdzenieZadatku(s.stan, s.uslugi, o, PotwierdzenieZadatku::Zwrot));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral(" Wpisz przyczyne zwrotu zadatku ")});
    EXPECT_FALSE(s.drukarka);
    for (PotwierdzenieZadatku r : {PotwierdzenieZadatku::Wplata, PotwierdzenieZadatku::Rozliczenie}) {
        Zaliczki t;
        // The answer is set before the call, as the dialog answers during it. No to the readiness
        // question ends the job before a printer is opened.
        t.dialogi.odpowiedz(Odpowiedz::Nie);
        EXPECT_FALSE(DrukujPotwierdzenieZadatku(t.stan, t.uslugi, Wypelnione(), r));
        EXPECT_FALSE(t.drukarka);
    }
    Zaliczki u;
    // Here the question is answered as usual but the printer itself refuses, which must give false
    // and a message rather than an error passed on to the caller.
    u.wydruk.odmowa = true;
    EXPECT_FALSE(DrukujPotwierdzenieZadatku(u.stan, u.uslugi, Wypelnione(), PotwierdzenieZadatku::Wplata));
    EXPECT_TRUE(u.dialogi.pokazano(QStringLiteral(" Drukarka nie właczona lub brakk dostepu do niej ")));
}
