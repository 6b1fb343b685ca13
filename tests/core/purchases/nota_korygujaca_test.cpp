/*
 * Checks how a correcting note is opened from a purchase invoice, saved, reopened, printed and
 * listed. The fixture puts one invoice and the company's own data in a test folder, and opening
 * turns these into an on-screen note that carries the name of its file. A test then edits that
 * value and hands it to the save or the print. Company data and the dialog log are shared through
 * the fixture, so a save can also change what the company data hold.
 */
#include "core/common/app_state.h"
#include "core/purchases/nota_korygujaca.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QDir>

// gtest looks this up through the namespace of QString, the global one, so it would not be found
// inside the unnamed namespace below.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
namespace P = PoleNoty;

const QString kFaktura = QStringLiteral(
    "\"                       \",\"Hurtpol\",\"Sp. z o.o.\",\"5260250995\",\" 00-950 Warszawa\",\"Warszawa\",\"Polna\",\"5\","
    "\"2\",\"HURT\",\"V\",\"XPLPLFZV01\",\"FZVFaktura zakupu     :\",\"PLN\",\"11 2222\",\"123/2021\",\"05-03-2021\","
    "\"Przelew 14\",\"19-03-2021-05-03-2021\"\r\n");

struct Nota : SrodowiskoTestowe {
    // The working date is the 15th and the clock stands at the 20th, so a test can tell which one
    // a date came from: the issue date of a new note is 20-03-2021, the clock's.
    Nota() : SrodowiskoTestowe({.dataListy = "15-03-2021", .teraz = QDateTime(QDate(2021, 3, 20), QTime(9, 0))}) {
        WlasnaFirma& w = stan.wlasna;
        w.NazwaFirmy = "Sklep Ala";
        w.NazwiskoWlasciciela = "Kowalska";
        w.ImieWlasciciela = "Alicja";
        w.KodPocztowyFirmy = "30-001";
        w.PocztaFirmy = "Kraków";
        w.UlicaFirmy = "Długa";
        w.NumerDomuFirmy = "7";
        w.NipFirmy = "6760001122";
        w.MiejscowoscFirmy = "Kraków";
        w.TelefonFirmy = "12 345 67 89";
        folder.zapisz("FIRMA\\Faktury\\Fz210300012.dat", kFaktura);
    }
    NotaNaEkranie otworz(const QString& nota = {}, const QString& faktura = "Fz210300012.dat") {
        return OtworzNoteKorygujaca(stan, nota, faktura, zegar, dialogi);
    }
};

QStringList Linie(const QString& tekst) {
    QStringList l = tekst.split("\r\n");
    // Splitting after the closing CR LF leaves one empty piece at the end, which is no line and
    // would make the count 40 instead of 39.
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

}  // namespace

TEST(NotaKorygujaca, NowaNotaIJejZapis) {
    Nota s;
    NotaNaEkranie n = s.otworz();
    EXPECT_EQ(n.plik, "Nota210300012.dat");
    EXPECT_EQ(n.txtNrNOTY, "KOR123/2021");
    EXPECT_EQ(n.txtDataWystawienia, "20-03-2021");
    EXPECT_EQ(n.txtDataFaktury, "05-03-2021");
    EXPECT_EQ(n.sprzedawca, (KolumnaNoty{"Hurtpol", "", "Sp. z o.o.", "5260250995", " 00-950 Warszawa", "Warszawa", "Polna", "5"}));
    EXPECT_EQ(n.nabywca[P::Nazwa], "Sklep Ala");
    EXPECT_EQ(n.prawidlowa, n.nabywca);
    EXPECT_EQ(n.korygowana[P::Adres], "Długa 7");
    // Items are stored between double quotes, so a quote inside the text is written as two
    // apostrophes. Reading does not turn them back, as the reopened note below shows.
    n.prawidlowa[P::Nip] = "NIP \"prawidłowy\"";
    n.txtTelefonM = "600 700 800";
    ASSERT_TRUE(ZapiszNoteKorygujaca(s.stan, n, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(" Zapisana nota do faktury nr 123/2021"));
    EXPECT_EQ(s.stan.wlasna.TelefonFirmy, "600 700 800");
    const QStringList linie = Linie(s.folder.czytaj("FIRMA\\Faktury\\Nota210300012.dat"));
    ASSERT_EQ(linie.size(), 39);
    EXPECT_EQ(linie[0], "\"00012\"");
    EXPECT_EQ(linie[1], "\"Nota Korygująca \"");
    // Items 5 and 6 both hold the bare invoice number; the KOR seen on the screen is not stored
    // and is put there again on reopening.
    EXPECT_EQ(linie[4], "\"123/2021\"");
    EXPECT_EQ(linie[5], "\"123/2021\"");
    EXPECT_EQ(linie[14], "\"600 700 800\"");
    EXPECT_EQ(linie[29], "\"Długa 7\"");
    EXPECT_EQ(linie[34], "\"NIP ''prawidłowy''\"");

    // Opened from the picker, every stored item is shown, the right content included.
    Nota t;
    // The second fixture gets a copy of the note but another company name, so the old buyer name
    // can come only from the stored note.
    t.folder.zapisz("FIRMA\\Faktury\\Nota210300012.dat", s.folder.czytaj("FIRMA\\Faktury\\Nota210300012.dat"));
    t.stan.wlasna.NazwaFirmy = "Nowa nazwa";
    const NotaNaEkranie z = t.otworz("Nota210300012.dat", "Fz210300099.dat");
    EXPECT_EQ(z.plik, "Nota210300012.dat");
    EXPECT_EQ(z.txtNrNOTY, "KOR123/2021");
    EXPECT_EQ(z.nabywca[P::Nazwa], "Sklep Ala");
    EXPECT_EQ(z.prawidlowa[P::Nip], "NIP ''prawidłowy''");
    EXPECT_EQ(z.txtTelefonM, "600 700 800");
    EXPECT_EQ(z.sprzedawca, n.sprzedawca);
}

TEST(NotaKorygujaca, ZapisZWyboruPiszeTylkoWybrana) {
    Nota s;
    ZapiszNoteKorygujaca(s.stan, s.otworz(), s.dialogi);
    s.folder.zapisz("FIRMA\\Faktury\\Fz210300044.dat", kFaktura);
    const auto przed = s.folder.pliki();
    // The editor now holds another invoice; the picked note keeps its own name and item 1.
    NotaNaEkranie n = s.otworz("Nota210300012.dat", "Fz210300044.dat");
    n.txtNrFaktury = "124/2021";
    ASSERT_TRUE(ZapiszNoteKorygujaca(s.stan, n, s.dialogi));
    auto po = s.folder.pliki();
    EXPECT_NE(po["FIRMA/Faktury/Nota210300012.dat"], przed.at("FIRMA/Faktury/Nota210300012.dat"));
    // With the picked note taken out of both maps, the rest must be equal, which proves that no
    // other file was added, lost or altered by the save.
    po.erase("FIRMA/Faktury/Nota210300012.dat");
    auto bez = przed;
    bez.erase("FIRMA/Faktury/Nota210300012.dat");
    EXPECT_EQ(po, bez);
    EXPECT_EQ(Linie(s.folder.czytaj("FIRMA\\Faktury\\Nota210300012.dat"))[0], "\"00012\"");
}

TEST(NotaKorygujaca, PrzypadkiOtwarcia) {
    const struct {
        const char* opis;
        QString nota;
        QString faktura;
        QString plikNoty;  // written first as the saved note; null: none
        const char* komunikat;
        const char* plik;  // the name the save would write
    } przypadki[] = {
        {"a longer name opens as a new note", "Nota210300012a.dat", "Fz210300012.dat", "x", nullptr, "Nota210300012.dat"},
        {"missing invoice", "", "Fz210300077.dat", {}, "Brak faktury Fz210300077.dat", ""},
        {"cut note", "Nota210300012.dat", "Fz210300012.dat", "\"00012\"\r\n\"Nota\"\r\n", "jest uszkodzona", "Nota210300012.dat"},
    };
    for (const auto& p : przypadki) {
        Nota s;
        if (!p.plikNoty.isNull()) s.folder.zapisz("FIRMA\\Faktury\\" + (p.nota.isEmpty() ? "Nota210300012.dat" : p.nota), p.plikNoty);
        const NotaNaEkranie n = s.otworz(p.nota, p.faktura);
        // The name with the extra letter is not kept as the save target: the new note gets the
        // name formed from invoice 12. With the invoice missing the name stays empty, and the save
        // below is refused.
        EXPECT_EQ(n.plik, p.plik) << p.opis;
        if (p.komunikat) {
            EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(p.komunikat))) << p.opis;
        }
        EXPECT_EQ(n.nabywca[P::Nazwa], "Sklep Ala") << p.opis;
        // Neither a note without its invoice nor a cut note is written.
        if (p.komunikat) {
            const auto przed = s.folder.pliki();
            EXPECT_FALSE(ZapiszNoteKorygujaca(s.stan, n, s.dialogi)) << p.opis;
            EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        }
    }
}

TEST(NotaKorygujaca, PustaNotaMa39Linii) {
    Nota s;
    NotaNaEkranie n = s.otworz();
    for (KolumnaNoty* k : {&n.nabywca, &n.sprzedawca, &n.korygowana, &n.prawidlowa}) k->fill(QString());
    n.txtDataFaktury = n.txtDataWystawienia = n.txtNrFaktury = n.txtTelefonM = QString();
    ASSERT_TRUE(ZapiszNoteKorygujaca(s.stan, n, s.dialogi));
    const QStringList linie = Linie(s.folder.czytaj("FIRMA\\Faktury\\Nota210300012.dat"));
    ASSERT_EQ(linie.size(), 39);
    // 39 lines less the number "00012" and the title leave 37 empty items. txtNrNOTY was not
    // cleared and still adds nothing, so the stored number follows txtNrFaktury.
    EXPECT_EQ(linie.count("\"\""), 37);
}

TEST(NotaKorygujaca, DrukDwaZadania) {
    Nota s;
    NotaNaEkranie n = s.otworz();
    QStringList znaki;
    // The callback draws one job and returns its image. It receives the note as changed for paper,
    // with two buttons off and the third caption turned into a request; the checks after the call
    // show that the screen state is put back.
    const int zadania = DrukujNoteKorygujaca(n, s.uslugi, [&](const NotaNaEkranie& e) {
        znaki << e.Label29;
        EXPECT_FALSE(e.cmdKoniec);
        EXPECT_FALSE(e.cmdZapisznoteKORYGUJACA);
        EXPECT_EQ(e.cmdDrukuj, " Prosimy o potwierdzenie i odesłanie kopii noty na adres Nabywcy ");
        return e.Label29.toUtf8();
    });
    EXPECT_EQ(zadania, 2);
    EXPECT_EQ(znaki, (QStringList{"Oryginał", "Kopia"}));
    EXPECT_EQ(s.wydruk.zadania, 2);
    EXPECT_EQ(s.wydruk.obrazy, (QList<QByteArray>{QString("Oryginał").toUtf8(), QByteArray("Kopia")}));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());  // no printer question
    EXPECT_TRUE(n.cmdKoniec);
    EXPECT_TRUE(n.cmdZapisznoteKORYGUJACA);
    EXPECT_EQ(n.cmdDrukuj, "&Drukuj");
    EXPECT_EQ(n.Label29, "Oryginał");
}

TEST(NotaKorygujaca, ListaWyboru) {
    Nota s;
    // The contents are a bare x, so the listing goes by names: capitals pass, the invoice and the
    // .txt file drop out, and the longer name stays.
    for (const char* n : {"Nota210300012.dat", "NOTA210200001.DAT", "Nota210300012a.dat", "Fz210300012.dat", "nota.txt"})
        s.folder.zapisz(QString("FIRMA\\Faktury\\") + n, "x");
    EXPECT_EQ(NotyKorygujace(s.stan), (QStringList{"NOTA210200001.DAT", "Nota210300012.dat", "Nota210300012a.dat"}));
    Nota bez;
    QDir(bez.folder.plik("FIRMA\\Faktury").pelna()).removeRecursively();
    EXPECT_FALSE(NotyKorygujace(bez.stan).has_value());
    ZamknijNoteKorygujaca(s.stan);
    EXPECT_TRUE(s.stan.dokument.WybranaNotaKorygujaca.isEmpty());
}
