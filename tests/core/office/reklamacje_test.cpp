/*
 * Runs the complaints window against a test folder, scripted dialogs, a recording printer and a
 * recording launcher. Most tests write the complaint file first, open the window with otworz, type
 * into st.pola, call one operation, and then compare the file, the rows and the messages. The file
 * has to be written before the opening, because the rows and the next number are taken from it
 * then. WybranyWiersz counts rows from 1, with 0 for no selection, while the vectors of rows and
 * complaints are indexed from 0. The last tests compare the printed acceptance documents line by
 * line and the mail link character by character.
 */
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/office/reklamacje.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString Plik = QStringLiteral("FIRMA\\reklamacje\\reklamacje.dta");
const QString Serwisy = QStringLiteral("FIRMA\\reklamacje\\servis.txt");

// One complaint as the file holds it: 24 quoted items, one a line.
QString Rekord(int nr, const QString& nazwa, const QString& status = QStringLiteral("w naprawie")) {
    // Items left unset are empty strings and still become a pair of quotes below, so a record
    // keeps its 24 lines whatever is filled in. Index 1 is the name, 17 the status and 18 the
    // service.
    QStringList l(24);
    l[0] = QString::number(nr);
    l[1] = nazwa;
    l[3] = QStringLiteral("601234567");
    l[4] = QStringLiteral("01-03-2024");
    l[6] = QStringLiteral("Pralka ") + nazwa;
    l[17] = status;
    // The form the service list shows: the number padded to two places, then ".|" and the name. It
    // is the same text as the first entry expected in st.serwisy when the window opens.
    l[18] = QStringLiteral(" 1.| Serwis AGD");
    for (QString& t : l) t = u'"' + t + u'"';
    // The join puts a line end between items only; the added one closes the last item, so records
    // can be put one after another without the next number running into it.
    return l.join(u'\n') + u'\n';
}

// Number, position and name agree: record i is the i-th and is called "K" followed by i. With n =
// 0 the text is empty, which gives a file that exists but holds no complaint.
QString Rekordy(int n) {
    QString t;
    for (int i = 1; i <= n; ++i) t += Rekord(i, QStringLiteral("K%1").arg(i));
    return t;
}

struct Srodowisko : SrodowiskoTestowe {
    // The fixed date shows up in the expected results: as the acceptance date in the window, in
    // the heading of the prints, and as the month in "Nr 12/06".
    Srodowisko() : SrodowiskoTestowe({.dataListy = QStringLiteral("05-06-2024")}) {}
    QString katalog() { return KatalogFirmy(stan); }
    // The window opened; the messages of the load (a missing service list) forgotten unless asked for.
    StanReklamacji otworz(bool zKomunikatami = false) {
        StanReklamacji s = OtworzReklamacje(stan, dialogi, katalog());
        if (!zKomunikatami) dialogi.wyczysc();
        return s;
    }
    // Reads from disk rather than from the window's state, so a change that reached only the rows
    // on screen fails the test. numery() builds on it.
    std::vector<Reklamacja> zbior() { return CzytajReklamacje(folder.czytajBajty(Plik)).reklamacje; }
    QStringList numery() {
        QStringList n;
        for (const Reklamacja& r : zbior()) n << r.NrReklamacji.tekst();
        return n;
    }
};

// Gives the service, phone, appliance and purchase date values that pass the checks of a save, so
// a test can spoil one of them alone. The spaces around "Lodówka" are there to show that the
// stored name is trimmed. The status is not touched.
void Wypelnij(StanReklamacji& s, const QString& nazwa) {
    s.pola[QStringLiteral("txtNazwa")] = nazwa;
    s.pola[QStringLiteral("txtNazwaSprzetu")] = QStringLiteral("  Lodówka  ");
    s.pola[QStringLiteral("txtNrTelefonu")] = QStringLiteral("601234567");
    s.pola[QStringLiteral("txtDataZakupu")] = QStringLiteral("01-02-2024");
    s.pola[QStringLiteral("txtEmail")] = QStringLiteral("jan@klient.pl");
    s.pola[QStringLiteral("cmbSerwis")] = QStringLiteral(" 1.| Serwis AGD");
}

}  // namespace

TEST(OknoReklamacji, OtwarcieINumerNastepnej) {
    struct Przypadek {
        int rekordy;
        const char* numer;
    };
    // An empty file offers number 1, three complaints offer 4. The services show the padding: 9
    // becomes " 9.|" while 10 stays "10.|".
    for (const Przypadek p : {Przypadek{0, "1"}, Przypadek{3, "4"}}) {
        Srodowisko s;
        s.folder.zapisz(Plik, Rekordy(p.rekordy));
        s.folder.zapisz(Serwisy, QStringLiteral("1,\"Serwis AGD\"\n9,\"Dziewiąty\"\n10,\"Dziesiąty\"\n11,\"X\"\n"));
        const StanReklamacji st = s.otworz(true);
        EXPECT_EQ(st.lbNrReklamacji, QString::fromLatin1(p.numer));
        EXPECT_EQ(st.wiersze.size(), static_cast<std::size_t>(p.rekordy));
        EXPECT_EQ(st.serwisy, (QStringList{" 1.| Serwis AGD", " 9.| Dziewiąty", "10.| Dziesiąty", "11.| X"}));
        EXPECT_EQ(st.tekst(QStringLiteral("cmbStatus")), QStringLiteral("przyjęto do naprawy"));
        EXPECT_EQ(st.tekst(QStringLiteral("txtDataPrzyjecia")), QStringLiteral("05-06-2024"));
        // Both files exist here, even the one with no complaints, so the opening has nothing to
        // report. A missing file is a different case with its own messages.
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    }
}

// The window's rows come from the same complaints as the whole read, at every length the file may be cut to;
// a cut file shows the whole complaints before the cut and offers no next number.
TEST(OknoReklamacji, WierszeJakCalyOdczytPrzyKazdymUcieciu) {
    Srodowisko s;
    const QByteArray dane = DoWindows1250(Rekordy(2));
    // Each record takes 128 bytes, so the loop goes through 256, 249 and so on down to 4. No cut
    // falls on the boundary at 128, and the empty file is left to the opening test.
    for (qsizetype dl = dane.size(); dl >= 0; dl -= 7) {
        const QByteArray czesc = dane.left(dl);
        s.folder.zapiszBajty(Plik, czesc);
        const OdczytReklamacji cale = CzytajReklamacje(czesc);
        const StanReklamacji st = s.otworz();
        // Has to stop the test on a mismatch, because the loop below indexes cale.reklamacje by
        // the row numbers of the window.
        ASSERT_EQ(st.wiersze.size(), cale.reklamacje.size()) << dl;
        for (std::size_t i = 0; i < st.wiersze.size(); ++i)
            for (int k = 0; k < WierszSiatkiReklamacji::kKolumn; ++k)
                EXPECT_EQ(st.wiersze[i].value(k), WierszReklamacji(cale.reklamacje[i]).value(k)) << dl;
        EXPECT_EQ(st.lbNrReklamacji.isEmpty(), cale.urwany) << dl;
    }
}

// Three openings in a row, each finding more in place. With no folder the window creates it and
// stays silent; with the folder but no complaint file it asks for data; once a complaint has been
// added, only the missing service list is reported. The messages are cleared before the third
// opening so that its single dialog can be counted.
TEST(OknoReklamacji, BrakFolderuPlikuISerwisow) {
    Srodowisko s;
    s.otworz(true);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\reklamacje")).istniejeFolder());
    StanReklamacji st = s.otworz(true);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Uzupelnij dane i Dopisz pozycje !")});
    Wypelnij(st, QStringLiteral("Kowalski"));
    DopiszPozycjeReklamacji(st, s.stan, s.dialogi, s.katalog());
    s.dialogi.wyczysc();
    st = s.otworz(true);
    EXPECT_EQ(st.wiersze.size(), 1u);
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("Utwórz w Notatniku"));
}

TEST(OknoReklamacji, DopisanieZapisujeCytowanePozycje) {
    Srodowisko s;
    s.folder.zapisz(Plik, Rekordy(2));
    StanReklamacji st = s.otworz();
    Wypelnij(st, QStringLiteral("Nowak"));
    // A quote inside a quoted item would end it early when read back, so the writer is expected to
    // turn each one into two apostrophes, as the address below shows.
    st.pola[QStringLiteral("txtAdres")] = QStringLiteral("ul. \"Złota\" 5");
    DopiszPozycjeReklamacji(st, s.stan, s.dialogi, s.katalog());
    const QString plik = s.folder.czytaj(Plik);
    // The last three items of the new complaint are empty yet written as quoted pairs, which keeps
    // the item count that tells the reader where a complaint ends.
    EXPECT_TRUE(plik.endsWith(QStringLiteral("\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n")));
    EXPECT_TRUE(plik.contains(QStringLiteral("\r\n\"3\"\r\n\"Nowak\"\r\n\"ul. ''Złota'' 5\"\r\n")));
    EXPECT_EQ(s.zbior().back().NazwaSprzetu.tekst(), QStringLiteral("Lodówka"));
    EXPECT_EQ(st.wiersze.back().value(0), QStringLiteral("3"));
    // After adding, the form is cleared only in part: the e-mail and the purchase date stay, the
    // name goes. The label still shows 3, the number just written, and not the next one.
    EXPECT_EQ(st.tekst(QStringLiteral("txtEmail")), QStringLiteral("jan@klient.pl"));
    EXPECT_EQ(st.tekst(QStringLiteral("txtDataZakupu")), QStringLiteral("01-02-2024"));
    EXPECT_TRUE(st.tekst(QStringLiteral("txtNazwa")).isEmpty());
    EXPECT_EQ(st.tekst(QStringLiteral("txtKtora")), QStringLiteral("1"));
    EXPECT_EQ(st.lbNrReklamacji, QStringLiteral("3"));

    // The name was emptied by the first call, so a repeated click is refused instead of storing
    // the complaint twice. The file stays at three.
    DopiszPozycjeReklamacji(st, s.stan, s.dialogi, s.katalog());
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Brak danych ")});
    EXPECT_EQ(s.zbior().size(), 3u);
}

// The status must match to the letter: "Po naprawie" with a capital and "po naprawie " with a
// trailing space are left out, so of five complaints only 1 and 5 remain.
TEST(OknoReklamacji, FiltryDokladne) {
    Srodowisko s;
    s.folder.zapisz(Plik, Rekord(1, "A", "po naprawie") + Rekord(2, "B", "Po naprawie") + Rekord(3, "C", "po naprawie ") +
                              Rekord(4, "D", "w naprawie") + Rekord(5, "E", "po naprawie"));
    StanReklamacji st = s.otworz();
    st.WybranyWiersz = 3;
    FiltrujReklamacje(st, QStringLiteral("po naprawie"), s.katalog());
    ASSERT_EQ(st.wiersze.size(), 2u);
    EXPECT_EQ(st.wiersze[1].value(0), QStringLiteral("5"));
    // A row number means another complaint once the rows are filtered, so the selection is
    // dropped. Keeping 3 would point past the two rows left.
    EXPECT_EQ(st.WybranyWiersz, 0);
    // The second filter finds complaint 4, which the first had hidden, so each filter starts again
    // from the file and does not narrow the rows on screen.
    FiltrujReklamacje(st, QStringLiteral("w naprawie"), s.katalog());
    ASSERT_EQ(st.wiersze.size(), 1u);
    EXPECT_EQ(st.wiersze[0].value(0), QStringLiteral("4"));
}

// Removing a complaint leaves a gap and the others keep their numbers. The next number therefore
// can't be a count plus one: four complaints remain after 3 is removed, yet 6 is offered, one
// above the last number 5, because 5 is still in use.
TEST(OknoReklamacji, UsuniecieZostawiaNumery) {
    Srodowisko s;
    s.folder.zapisz(Plik, Rekordy(5));
    StanReklamacji st = s.otworz();
    // A freshly opened window has WybranyWiersz at 0, and removal then returns false without a
    // message or a change.
    EXPECT_FALSE(UsunPozycjeReklamacji(st, s.dialogi, s.katalog())) << "no row chosen";
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    st.WybranyWiersz = 3;
    ASSERT_TRUE(UsunPozycjeReklamacji(st, s.dialogi, s.katalog()));
    EXPECT_EQ(s.numery(), (QStringList{"1", "2", "4", "5"}));
    EXPECT_EQ(st.wiersze.size(), 4u);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Usunięto pozycje ")});
    st = s.otworz();
    EXPECT_EQ(st.lbNrReklamacji, QStringLiteral("6"));
    Wypelnij(st, QStringLiteral("Nowy"));
    DopiszPozycjeReklamacji(st, s.stan, s.dialogi, s.katalog());
    EXPECT_EQ(s.numery().last(), QStringLiteral("6"));
    EXPECT_EQ(st.lbNrReklamacji, QStringLiteral("6"));
}

TEST(OknoReklamacji, DopisaniePodFiltrem) {
    Srodowisko s;
    QString t;
    // Only complaints 4 and 8 pass the filter used below, so the window shows two rows out of ten.
    for (int i = 1; i <= 10; ++i) t += Rekord(i, QStringLiteral("K%1").arg(i), i == 4 || i == 8 ? "po naprawie" : "w naprawie");
    s.folder.zapisz(Plik, t);
    StanReklamacji st = s.otworz();
    FiltrujReklamacje(st, QStringLiteral("po naprawie"), s.katalog());
    Wypelnij(st, QStringLiteral("Nowy"));
    DopiszPozycjeReklamacji(st, s.stan, s.dialogi, s.katalog());
    // The new complaint is shown under the filtered rows as the third. Its number 11 comes from
    // the ten complaints in the file and not from the two on screen, and gornyWiersz moves to the
    // new row, counted from 1.
    ASSERT_EQ(st.wiersze.size(), 3u);
    EXPECT_EQ(st.wiersze[2].value(0), QStringLiteral("11"));
    EXPECT_EQ(st.gornyWiersz, 3);
}

TEST(OknoReklamacji, ZapisTrafiaDoWczytanej) {
    Srodowisko s;
    // The search text includes both quotes, so only the name item is emptied; "Pralka K2" ends the
    // same way but has no quote before the K.
    s.folder.zapisz(Plik, Rekordy(4).replace(QStringLiteral("\"K2\""), QStringLiteral("\"\"")));
    StanReklamacji st = s.otworz();
    st.WybranyWiersz = 3;
    EdycjaReklamacji(st, s.katalog());
    EXPECT_EQ(st.lbNrReklamacji, QStringLiteral("3"));
    EXPECT_TRUE(st.CmdZapiszZmianyWidoczny);
    Wypelnij(st, QStringLiteral("Zmieniony"));
    st.pola[QStringLiteral("cmbStatus")] = QStringLiteral("po naprawie");
    // The selection moves to another row between loading and saving. The save must still go to
    // complaint 3, the one EdycjaReklamacji loaded and whose number the label shows, and leave the
    // first complaint as it was.
    st.WybranyWiersz = 1;
    ASSERT_TRUE(ZapiszZmianyReklamacji(st, s.stan, s.dialogi, s.katalog()));
    const std::vector<Reklamacja> z = s.zbior();
    EXPECT_EQ(z[2].NazwiskoImie.tekst(), QStringLiteral("Zmieniony"));
    EXPECT_EQ(z[2].NrReklamacji.tekst(), QStringLiteral("3"));
    EXPECT_EQ(z[2].NazwaSprzetu.tekst(), QStringLiteral("Lodówka"));
    EXPECT_EQ(z[0].NazwiskoImie.tekst(), QStringLiteral("K1"));
    // Saving complaint 3 also touches complaint 2: its empty name is written as "NOWY", because
    // names left blank are filled in when the file is written.
    EXPECT_EQ(z[1].NazwiskoImie.tekst(), QStringLiteral("NOWY"));
    EXPECT_EQ(st.wiersze[2].value(5), QStringLiteral("po naprawie"));
    EXPECT_EQ(st.wiersze[0].value(5), QStringLiteral("w naprawie"));
    EXPECT_FALSE(st.CmdZapiszZmianyWidoczny);
    // Unlike adding, which keeps the purchase date for the next entry, a saved edit clears it and
    // hides the save button again.
    EXPECT_TRUE(st.tekst(QStringLiteral("txtDataZakupu")).isEmpty());
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Zapisano zmiany ")});

    // Removed meanwhile: the save says so and writes nothing.
    st.WybranyWiersz = 3;
    EdycjaReklamacji(st, s.katalog());
    Wypelnij(st, QStringLiteral("Inny"));
    st.WybranyWiersz = 3;
    UsunPozycjeReklamacji(st, s.dialogi, s.katalog());
    // Taken after the removal, so the comparison below shows that the refused save itself wrote
    // nothing. Clearing the messages likewise leaves only the one from the save to count.
    const QByteArray po = s.folder.czytajBajty(Plik);
    s.dialogi.wyczysc();
    EXPECT_FALSE(ZapiszZmianyReklamacji(st, s.stan, s.dialogi, s.katalog()));
    EXPECT_EQ(s.folder.czytajBajty(Plik), po);
    EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
}

// The save of one complaint writes the bytes the rewrite of every complaint writes: the other complaints as they
// stand (those of the writer's lines as read, the others in the writer's form), an empty name as "NOWY", the
// changed one, and nothing at all when no complaint carries the number.
TEST(OknoReklamacji, ZmianaJednejJakPrzepisanieWszystkich) {
    QString crlf = Rekordy(5);
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    QString przecinki = crlf;
    const QString czwarta = Rekord(4, QStringLiteral("K4")).replace(u'\n', QStringLiteral("\r\n"));
    // Puts complaint 4 on a single line: its line ends become commas, the comma left at the end is
    // chopped off and one line end is put back. The case then changes complaint 5, which is found
    // only if the reader counts items and not lines.
    przecinki.replace(czwarta, QString(czwarta).replace(QStringLiteral("\r\n"), QStringLiteral(",")).chopped(1) + QStringLiteral("\r\n"));
    const struct {
        const char* opis;
        QString tresc;
        const char* klucz;
    } przypadki[] = {
        {"LF lines", Rekordy(4), "3"},
        {"writer's lines", crlf, "3"},
        {"a complaint on one line", przecinki, "5"},
        {"an empty name", QString(crlf).replace(QStringLiteral("\"K2\""), QStringLiteral("\"\"")), "2"},
        {"no such number", crlf, "9"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const auto zmiana = [](Reklamacja& r) { r.Uwagi = Item::Tekst(QStringLiteral("zmiana")); };
        // Two environments with the same starting bytes, one for each way of writing, so neither
        // result can be affected by the other.
        Srodowisko a, b;
        a.folder.zapisz(Plik, p.tresc);
        b.folder.zapisz(Plik, p.tresc);
        const bool zmieniona = ZmienReklamacje(a.katalog(), p.klucz, zmiana);
        bool jest = false;
        // The reference result. The first function changes the complaint with the key, and jest
        // limits that to the first match if a number occurs twice. The second tells whether the
        // number is there at all; when it isn't, no value comes back, which must agree with
        // ZmienReklamacje returning false.
        const auto wszystkie = PrzepiszReklamacje(
            b.katalog(),
            [&](Reklamacja& r) {
                if (!jest && r.NrReklamacji.wartoscBajty() == p.klucz) {
                    zmiana(r);
                    jest = true;
                }
                return true;
            },
            [&](const std::vector<Reklamacja>& r) {
                return std::any_of(r.begin(), r.end(), [&](const Reklamacja& x) { return x.NrReklamacji.wartoscBajty() == p.klucz; });
            });
        EXPECT_EQ(zmieniona, wszystkie.has_value());
        // Raw bytes are compared and not parsed complaints, so a difference in quoting or line
        // ends counts as well.
        EXPECT_EQ(a.folder.czytajBajty(Plik), b.folder.czytajBajty(Plik));
    }
}

TEST(OknoReklamacji, SprawdzeniaZapisu) {
    struct Przypadek {
        const char* pole;
        const char* tekst;
        const char* komunikat;  // nullptr: saved
    };
    // The pairs mark the limits: a phone number of 8 digits is refused and one of 9 accepted, a
    // date of 9 characters is refused and one of 10 accepted. The prompt text of the service box
    // is refused, but an empty box is saved, although printing refuses both.
    const Przypadek przypadki[] = {
        {"cmbSerwis", "Wybierz serwis", "Brak Wybranego servisu !!"},
        {"cmbSerwis", "", nullptr},
        {"txtNrTelefonu", "12345678", "Brak nr telefonu klienta!!"},
        {"txtNrTelefonu", "123456789", nullptr},
        {"txtNazwaSprzetu", "", "Brak nazwy sprzetu "},
        {"txtDataZakupu", "1-02-2024", "Brak wipsanej daty zakupu sprzętu !!"},
        {"txtDataZakupu", "01-02-2024", nullptr},
    };
    for (const Przypadek& p : przypadki) {
        Srodowisko s;
        s.folder.zapisz(Plik, Rekordy(1));
        StanReklamacji st = s.otworz();
        st.WybranyWiersz = 1;
        EdycjaReklamacji(st, s.katalog());
        Wypelnij(st, QStringLiteral("X"));
        // Overwrites one field after Wypelnij has given them all acceptable values, so the message
        // can only come from the field under test.
        st.pola[QString::fromLatin1(p.pole)] = QString::fromUtf8(p.tekst);
        const QByteArray przed = s.folder.czytajBajty(Plik);
        const bool zapisano = ZapiszZmianyReklamacji(st, s.stan, s.dialogi, s.katalog());
        EXPECT_EQ(zapisano, p.komunikat == nullptr) << p.pole << " " << p.tekst;
        if (p.komunikat) {
            EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QString::fromUtf8(p.komunikat)});
            EXPECT_EQ(s.folder.czytajBajty(Plik), przed);
        }
    }
}

TEST(OknoReklamacji, ZapisSerwisu) {
    Srodowisko s;
    s.folder.zapisz(Serwisy, QStringLiteral("1,\"Jeden\"\n12,\"Stary\"\n3,\"Trzy\"\n"));
    StanReklamacji st;
    // The combo text carries both key and name: the number before ".|" picks the line of the
    // service file. As 12 is already there, its line is replaced in place, and the order 1, 12, 3
    // is kept without sorting.
    st.pola[QStringLiteral("cmbSerwis")] = QStringLiteral("12.| Nowy \"RTV\"");
    ASSERT_TRUE(ZapiszSerwisReklamacji(st, s.dialogi, s.katalog()));
    EXPECT_EQ(s.folder.czytaj(Serwisy), QStringLiteral("1,\"Jeden\"\r\n12,\"Nowy ''RTV''\"\r\n3,\"Trzy\"\r\n"));
    st.pola[QStringLiteral("cmbSerwis")] = QStringLiteral(" 7.| Siódmy");
    ASSERT_TRUE(ZapiszSerwisReklamacji(st, s.dialogi, s.katalog()));
    EXPECT_TRUE(s.folder.czytaj(Serwisy).endsWith(QStringLiteral("3,\"Trzy\"\r\n7,\"Siódmy\"\r\n")));
    // This state never went through an opening, so its list began empty. Replacing service 12
    // added nothing to it and the new service 7 did; the list isn't read again from the file.
    EXPECT_EQ(st.serwisy, QStringList{QStringLiteral(" 7.| Siódmy")});
    // The prompt, an empty text and number 0 give no usable service number. Each is refused with
    // one message, and a total of three also shows that the two successful saves were silent.
    for (const char* zly : {"Wybierz serwis", "", "0.| Zero"}) {
        st.pola[QStringLiteral("cmbSerwis")] = QString::fromUtf8(zly);
        EXPECT_FALSE(ZapiszSerwisReklamacji(st, s.dialogi, s.katalog())) << zly;
    }
    EXPECT_EQ(s.dialogi.komunikaty().size(), 3);
    // An environment without a service file: the save refuses even a well-formed service and
    // reports the missing file.
    Srodowisko bez;
    st.pola[QStringLiteral("cmbSerwis")] = QStringLiteral(" 7.| Siódmy");
    EXPECT_FALSE(ZapiszSerwisReklamacji(st, bez.dialogi, bez.katalog()));
    EXPECT_EQ(bez.dialogi.komunikaty(), QStringList{QStringLiteral("Brak zbioru firm servisowych ..reklamacje\\servit.txt")});
}

namespace {

// Runs of spaces are written as counts, since the prints are laid out by column and a miscounted
// space would be hard to see. M is the margin that printing is expected to leave in the state.
QString B(int n) { return QString(n, u' '); }
const QString M = B(3);

// The two copies on the first two prints share one layout. They differ in the heading and by a
// single space in rule 4, so one function builds both.
QStringList Dokument12(bool dlaKlienta) {
    QStringList d = {
        M + B(16) + (dlaKlienta ? QStringLiteral("Oryginał dla klienta") : QStringLiteral("kopia dla sprzedawcy")) + B(85) +
            QStringLiteral("Warszawa 05-06-2024r."),
        QString(),
        M + QStringLiteral("   Potwierdzenie przyjęcia sprzętu do naprawy Nr 12/06  za pośrednictwem sprzedawcy :"),
        QString(),
        M + QStringLiteral("  Serwis: Serwis ręczny"),
        M + QStringLiteral("  Sprzedawca : HANDEL"),
        B(14) + QStringLiteral("Telefon:22 111 22 33  mail: biuro@handel.pl"),
        M + QStringLiteral("   Nabywca: Kowalski Jan, , tel."),
        M + QStringLiteral("   Data Zakupu ") + B(23) + QStringLiteral("Data przyjęcia do naprawy: 05-06-2024"),
        M + QStringLiteral("   Nazwa sprzętu :        Nr.Kat.       Nr ser. "),
        M + QStringLiteral("   W komplecie : "),
        M + QStringLiteral("   Opis sprzętu : "),
        M + QStringLiteral("   Rodzaj naprawy : Gwarancyjna"),
        M + QStringLiteral("   Opis usterki : "),
        M + QStringLiteral("   Prognozowany koszt : ") + B(26) + QStringLiteral("Prognozowany termin odbioru :"),
        M + QStringLiteral("   Uwagi : "),
        QString(),
        M + QStringLiteral("    Regulamin serwisu świadczonego przez naszą firmę:"),
    };
    // The wording, spelling and trailing spaces must stay exactly as printed. In rule 4 the
    // customer's copy has two spaces before "fabrycznego" and the seller's copy one.
    const QStringList reguly = {
        "   1. Firma nasza jest tylko pośrednikiem gwaranta i do terminów zawartych w dokumentach gwarancyjnych należy dodać min. 1 tydzień.",
        "      Niniejsze przyjecie do naprawy nie oznacza uznania gwaracji. Ostateczna decyzja w tej sprawie należy do serwisu producenta. ",
        "   2. Serwis gwaranyjny i pogwarancyjny wykonywany jest w firmowych serwisach autoryzowanych przez producenta sprzętu ",
        "   3. Sprzęt do serwisow fabrycznych odwożony lub odsyłany jest tylko raz w tygodniu na koszt naszej firmy ",
        dlaKlienta ? "   4. W pilnych przypadkach klient może dostarczyć lub odebrać sprzęt osobiście do i z  fabrycznego serwisu "
                   : "   4. W pilnych przypadkach klient może dostarczyć lub odebrać sprzęt osobiście do i z fabrycznego serwisu ",
        "   5. Sprzęt oddawany do napraw winien być czysty, a do napraw gwarancyjnych z dokumentami gwarancyjnymi i dowodem zakupu. ",
        "   6. W przypadku nie uznania gwarancji z winy klienta przez autoryzowany serwis, klient ponosi koszty naprawy i dostarczenia sprzętu.",
        "   7. Sprzęt nie odebrany w ciągu 2 miesięcy od daty naprawienia sprzętu uznajemy jako porzucony i kierujemy do skasowania",
        "   8. Data wykonania usługi i prognozowana data odbioru sprzętu jest orientacyjna i może ulec przedłużeniu jeżeli do naprawy sprzętu ",
        "      wymagane sprowadzenie części z zagranicy.",
        "   9. Niniejszy dokument jest jedynym dokumentem uprawniającym odbór sprzętu.",
    };
    for (const QString& r : reguly) d << M + r;
    d << QString()
      << M + B(4) + QStringLiteral("Akceptuję w/w regulamin serwisu") + B(3) + QString(23, u'.') + u' ' + QString(9, u'.') +
             B(42) + QString(35, u'.')
      << M + B(56) + QStringLiteral("czytelny podpis klienta") + B(29) + QStringLiteral("podpis i pieczęć przyjmującego")
      << QString() << M + QStringLiteral("    Sprzęt odebrano po naprawie bez zatrzeżeń ") + QString(31, u'.')
      << M + B(74) + QStringLiteral("data i czytelny podpis klienta ") << QString();
    return d;
}

}  // namespace

TEST(PrzyjecieReklamacji, TrzyDokumenty) {
    Srodowisko s;
    s.stan.wlasna.NazwaFirmy = QStringLiteral("HANDEL");
    s.stan.wlasna.TelefonFirmy = QStringLiteral("22 111 22 33");
    s.stan.wlasna.EmailFirmy = QStringLiteral("biuro@handel.pl");
    s.stan.wlasna.MiejscowoscFirmy = QStringLiteral("Warszawa");
    StanReklamacji st = s.otworz();
    // The number is set by hand and no complaint 12 exists in the file, so the documents are
    // printed from the window's fields alone. Fields left empty show as bare labels, such as
    // "tel." with nothing after it.
    st.lbNrReklamacji = QStringLiteral("12");
    st.pola[QStringLiteral("txtNazwa")] = QStringLiteral("Kowalski Jan");
    st.pola[QStringLiteral("cmbSerwis")] = QStringLiteral("Serwis ręczny");
    DrukujPrzyjecieReklamacji(st, s.stan, s.uslugi);
    EXPECT_EQ(s.wydruk.zadania, 3);
    PorownajWydruk(s.wydruk.linieStrony(1, 0), Dokument12(true));
    // Documents count from 0 and pages from 1. The second copy starts with one more blank line
    // than the first.
    PorownajWydruk(s.wydruk.linieStrony(1, 1), QStringList{QString()} + Dokument12(false));
    const QStringList trzeci = {
        QString(), QString(), M + B(18) + QStringLiteral("kopia dla autoryzowanego serwisu") + B(58) + QStringLiteral("Warszawa 05-06-2024r."),
        QString(), QString(), M + QStringLiteral("   Potwierdzenie przyjęcia sprzętu do naprawy Nr 12/06  do autoryzowanego serwisu :"),
        QString(), M + QStringLiteral(" Serwis: Serwis ręczny"), QString(), QString(), M + QStringLiteral(" Sprzedawca : HANDEL"),
        B(24) + QStringLiteral("Telefon: 22 111 22 33  mail: biuro@handel.pl"), QString(), QString(),
        M + u' ' + M + QStringLiteral("Nabywca:  Kowalski Jan, , tel."), QString(), QString(),
        M + QStringLiteral("   Data Zakupu : ") + B(33) + QStringLiteral("Data przyjęcia do naprawy: 05-06-2024"), QString(), QString(),
        M + QStringLiteral("   Nazwa sprzętu :    "), QString(), M + QStringLiteral("   Nr.Kat.        Nr ser. "), QString(),
        M + QStringLiteral("   W komplecie :     "), QString(), M + QStringLiteral("   Opis sprzętu :    "), QString(), QString(),
        M + QStringLiteral("   Rodzaj naprawy :    Gwarancyjna"), QString(), QString(), M + QStringLiteral("   Opis usterki :   "),
        QString(), QString(),
        M + QStringLiteral("   Prognozowany koszt :  ") + B(36) + QStringLiteral("Prognozowany termin odbioru :"), QString(), QString(),
        M + QStringLiteral("   Uwagi : "), QString(), QString(), QString(), QString(), M + B(94) + QString(47, u'.'),
        M + B(9) + QStringLiteral("Pieczątka sklepu- podpis") + B(51) + QStringLiteral("data i podpis osoby przyjmujacej do naprawy"),
    };
    // The copy for the service has a longer layout, so its lines are gathered from however many
    // pages it takes, and the comparison does not depend on where a page breaks.
    QStringList wydrukTrzeci;
    for (int strona = 1; strona <= s.wydruk.stronyDokumentu(2); ++strona) wydrukTrzeci += s.wydruk.linieStrony(strona, 2);
    PorownajWydruk(wydrukTrzeci, trzeci);
    EXPECT_EQ(s.stan.druk.MarginesWydruku, M);
}

TEST(PrzyjecieReklamacji, BezSerwisuOdmowa) {
    for (const char* serwis : {"Wybierz serwis", ""}) {
        Srodowisko s;
        // A marker value: it must survive the refusal, which shows that the service is checked
        // before printing sets its own margin. No printer may be created either.
        s.stan.druk.MarginesWydruku = QStringLiteral("x");
        StanReklamacji st = s.otworz();
        s.dialogi.wyczysc();
        st.pola[QStringLiteral("cmbSerwis")] = QString::fromLatin1(serwis);
        DrukujPrzyjecieReklamacji(st, s.stan, s.uslugi);
        EXPECT_EQ(s.drukarka, nullptr);
        EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral(" Nie wybrano Serwisu !!"));
        EXPECT_EQ(s.stan.druk.MarginesWydruku, QStringLiteral("x"));
    }
}

TEST(MailNaprawy, LinkBezNazwySprzetu) {
    Srodowisko s;
    s.stan.wlasna.TelefonFirmy = QStringLiteral("22 111 22 33");
    StanReklamacji st;
    st.pola[QStringLiteral("txtEmail")] = QStringLiteral("jan@klient.pl");
    WyslijMailNaprawy(st, s.stan, s.dialogi, s.launcher);
    // The appliance name is empty, so the two spaces around it stand next to each other as
    // "%20%20". Polish letters are escaped as UTF-8 bytes, for instance ż as "%C5%BC".
    EXPECT_EQ(s.launcher.adresy,
              QStringList{QStringLiteral(
                  "mailto:jan@klient.pl?subject=Informacja%20%2F%20zawiadomienie&body=Uprzejmie%20zawiadamiamy%20i%C5%BC%20"
                  "przyj%C4%99ty%20do%20naprawy%20sprz%C4%99t%20%20jest%20do%20odebrania%20po%20naprawie%20%21%20tel.%20"
                  "22%20111%2022%2033%20")});
    // An address of spaces counts as missing: the launcher still holds only the first link and a
    // message is shown.
    st.pola[QStringLiteral("txtEmail")] = QStringLiteral("   ");
    WyslijMailNaprawy(st, s.stan, s.dialogi, s.launcher);
    EXPECT_EQ(s.launcher.adresy.size(), 1);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Brak wpisanego adresu email w opisie klienta !")});
}
