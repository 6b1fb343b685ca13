/*
 * Checks accounting notes from their file to the monthly register and its printout. A note is
 * opened on a screen structure, as a new one or from a chosen file, and saving writes the file
 * and, for a new note, moves the month's last number on in the numbering table. The tests share
 * one environment with a test folder and scripted dialogs, and look mainly at what is on disk
 * afterwards: a refused or failed save must leave both the note and the table as they were. The
 * numbering editor is tested against the same table, including a note saved while the editor is
 * open.
 */
#include "core/books/noty_ksiegowe.h"
#include "core/books/numeracja_not.h"
#include "core/common/bledy.h"
#include "core/documents/nota_ksiegowa.h"
#include "support/numeracja_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The year is part of the table's name, so the dates of the tests have to stay in 2024 for this
// table to be the one used.
const QString kTabela = QStringLiteral("FIRMA\\Parametry\\NumNOT24.dat");
// The number is filled with zeros to five digits, so note 12 of March is Nota03-202400012.dat.
QString NotaPlik(int numer, const QString& mm = QStringLiteral("03")) {
    return QStringLiteral("FIRMA\\Noty\\Nota%1-2024%2.dat").arg(mm).arg(numer, 5, 10, QChar(u'0'));
}

// A note file as the window writes it: 35 lines, CR LF.
QString NotaTekst(const QString& numer, const QString& data, const QStringList& kwoty,
                  const QString& nazwa = QStringLiteral("ODBIORCA SA")) {
    QString t = QStringLiteral("\"%1\"\r\n\"Nota księgowa\"\r\n\"01-03-2024\"\r\n\"%2\"\r\n\"FV 7\"\r\n\"FV 7\"\r\n").arg(numer, data);
    // The amounts come in pairs, charge and then credit, row by row. Missing ones become 0, so
    // {"100", "0", "20.5"} charges 100 in row 1 and 20.5 in row 2.
    for (int i = 0; i < 5; ++i)
        t += QStringLiteral("\"wiersz %1\",%2,%3\r\n")
                 .arg(i + 1)
                 .arg(kwoty.value(2 * i, QStringLiteral("0")), kwoty.value(2 * i + 1, QStringLiteral("0")));
    t += QStringLiteral("\"%1\"\r\n\"\"\r\n\"Jan\"\r\n\"7251234567\"\r\n\"90-001\"\r\n\"Łódź\"\r\n\"Długa 5\"\r\n\"42 111\"\r\n")
             .arg(nazwa);
    for (int i = 30; i <= 45; ++i) t += QStringLiteral("\"\"\r\n");
    return t;
}

// The date given is the working date, from which a new note takes its month and year. The
// company's short name has to be FIRMA, because the paths above start with that folder.
struct Noty : SrodowiskoTestowe {
    explicit Noty(const QString& data = QStringLiteral("15-03-2024")) : SrodowiskoTestowe({.dataListy = data}) {
        stan.wlasna.NazwaFirmy = QStringLiteral("MOJA FIRMA");
        stan.wlasna.KontoFirmy1 = QStringLiteral("12 1020");
        stan.wlasna.TelefonFirmy = QStringLiteral("42 111");
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
    }
    void tabela(const QString& marzec) { folder.zapisz(kTabela, TabelaNumeracjiTestowa(marzec)); }
    // March is the third line of the table; trimming removes the CR left by the split at LF.
    QString marzec() const { return folder.czytaj(kTabela).split(u'\n').value(2).trimmed(); }
    bool jest(const QString& plik) const { return QFile::exists(folder.plik(plik).pelna()); }
    // An empty chosen document makes the opening start a new note. It has to be cleared each time,
    // because a save puts the path of the saved note there.
    NotaKsiegowaNaEkranie nowa() {
        stan.dokument.NumerWybranegoDokumentu.clear();
        return OtworzNoteKsiegowa(stan, dialogi);
    }
    NotaKsiegowaNaEkranie wybrana(int numer, const QString& mm = QStringLiteral("03")) {
        stan.dokument.NumerWybranegoDokumentu = folder.plik(NotaPlik(numer, mm)).pelna();
        return OtworzNoteKsiegowa(stan, dialogi);
    }
};

}  // namespace

TEST(PlikNotyKsiegowej, ZapisOdczytIKwoty) {
    // A golden note reads and writes back byte for byte, and Book posting's reader takes it.
    Noty s;
    const QString zloty = NotaTekst("00012", "12-03-2024", {"1234.5", "0", "123456.78", ".5"});
    const Sciezka plik = s.folder.zapisz(NotaPlik(12), zloty);
    const NotaKsiegowa n = CzytajNoteKsiegowa(plik);
    // The amounts must be kept as they were written: .5 has to go back as .5, though it is worth
    // 50 grosze.
    EXPECT_EQ(ZapiszNoteKsiegowa(n), s.folder.czytajBajty(NotaPlik(12)));
    EXPECT_EQ(GroszeNoty(n.Obciazenie1), 123450);
    EXPECT_EQ(GroszeNoty(n.Obciazenie2), 12345678);
    EXPECT_EQ(GroszeNoty(n.Uznanie2), 50);
    // A text that is no number gives no value at all, which callers can tell from an amount of 0.
    EXPECT_EQ(GroszeNoty(Item::LiczbaZTekstu("abc")), std::nullopt);

    // The amounts in their shortest form with a point.
    const std::pair<std::int64_t, const char*> kwoty[] = {
        {15000, "150"}, {1250, "12.5"}, {123457, "1234.57"}, {12345678, "123456.78"}, {123450, "1234.5"}, {0, "0"}};
    // Zeros at the end are dropped along with a point that is no longer needed: 1250 grosze is
    // 12.5 and 15000 is 150.
    for (const auto& [grosze, tekst] : kwoty) EXPECT_EQ(KwotaNoty(grosze).surowe(), QByteArray(tekst)) << tekst;
}

TEST(PlikNotyKsiegowej, NazwaTylkoZPoprawnychCzesci) {
    EXPECT_EQ(SciezkaNotyKsiegowej(3, 2024, 12), QStringLiteral("Noty\\Nota03-202400012.dat"));
    EXPECT_EQ(SciezkaNotyKsiegowej(12, 2024, 99999), QStringLiteral("Noty\\Nota12-202499999.dat"));
    // Each case breaks one bound only: the month must be 1 to 12, the year must have four digits
    // and the number must be 1 to 99999, since the name has room for five digits.
    const std::tuple<int, int, long long> zle[] = {{0, 2024, 1}, {13, 2024, 1}, {3, 24, 1},
                                                   {3, 12024, 1}, {3, 2024, 0}, {3, 2024, 100000}};
    for (const auto& [m, r, n] : zle) EXPECT_FALSE(SciezkaNotyKsiegowej(m, r, n)) << m << ' ' << r << ' ' << n;
}

TEST(ZapisNotyKsiegowej, PustaNotaICudzyslowy) {
    Noty s;
    s.tabela("3,0,0,\"m\"");
    NotaKsiegowaNaEkranie e = s.nowa();
    // All boxes are emptied and only the number taken at opening is kept, so the file shows what
    // blank boxes are written as.
    e = NotaKsiegowaNaEkranie{.plik = {}, .numer = e.numer};
    ASSERT_TRUE(ZapiszNoteKsiegowaZOkna(s.stan, e, s.dialogi));
    const QString pusta = s.folder.czytaj(NotaPlik(1));
    EXPECT_EQ(pusta.count(QStringLiteral("\r\n")), 35);
    const NotaKsiegowa n = CzytajNoteKsiegowa(s.folder.plik(NotaPlik(1)));
    // Empty amount boxes are stored as a plain 0, so the items keep their places and still read as
    // numbers.
    for (const Item* k : {&n.Obciazenie1, &n.Uznanie1, &n.Obciazenie3, &n.Uznanie5}) EXPECT_EQ(k->surowe(), "0");
    EXPECT_TRUE(pusta.contains(QStringLiteral("\"\",0,0\r\n")));

    // A double quote becomes two apostrophes and every later item still reads.
    NotaKsiegowaNaEkranie q = s.nowa();
    // The text holds a comma as well as quotes, so it also shows that a comma inside a quoted item
    // does not split it.
    q.tresc[3] = QStringLiteral("usługa \"A\", marzec");
    // A comma and a point are both taken as the decimal mark, and both amounts are stored in the
    // shortest form with a point.
    q.obciazenie[3] = QStringLiteral("1234,50");
    q.uznanie[3] = QStringLiteral("123456.78");
    q.txtNazwa1 = QStringLiteral("Firma \"Lux\"");
    q.txtPoczta = QStringLiteral("Łódź");
    ASSERT_TRUE(ZapiszNoteKsiegowaZOkna(s.stan, q, s.dialogi));
    // This is file 2 because the first save moved the table on to 1.
    const NotaKsiegowa m = CzytajNoteKsiegowa(s.folder.plik(NotaPlik(2)));
    EXPECT_EQ(m.Tresc4.tekst(), "usługa ''A'', marzec");
    EXPECT_EQ(m.Obciazenie4.surowe(), "1234.5");
    EXPECT_EQ(m.Uznanie4.surowe(), "123456.78");
    EXPECT_EQ(m.NazwaOdbiorcy.tekst(), "Firma ''Lux''");
    EXPECT_EQ(m.PocztaOdbiorcy.tekst(), "Łódź");
    // The phone comes after the items with quotes, so reading it back right shows that no item has
    // shifted.
    EXPECT_EQ(m.TelefonWystawcy.tekst(), "42 111");
}

TEST(ZapisNotyKsiegowej, NumeracjaNowejNoty) {
    struct Przypadek {
        const char* opis;
        const char* marzec;  // nullptr: no table of the year
        const char* numer;
        const char* poZapisie;
    };
    // A table row holds the month, the first number, the last number and a code. A new note takes
    // the last number plus one, so 3,0,12 gives 00013 and becomes 3,1,13, the first number being
    // set to 1 when it was 0. With no table the save makes one, with an empty code.
    const Przypadek przypadki[] = {
        {"the month's first", "3,0,0,\"m\"", "00001", "3,1,1,\"m\""},
        {"the next", "3,1,1,\"m\"", "00002", "3,1,2,\"m\""},
        {"a continuing code changes nothing", "3,0,12,\"c\"", "00013", "3,1,13,\"c\""},
        {"no table of the year", nullptr, "00001", "3,1,1,"},
    };
    for (const auto& p : przypadki) {
        Noty s;
        if (p.marzec) s.tabela(p.marzec);
        NotaKsiegowaNaEkranie e = s.nowa();
        e.txtDataWystawienia = QStringLiteral("01-01-2020");  // the working date goes in whatever the box says
        ASSERT_TRUE(ZapiszNoteKsiegowaZOkna(s.stan, e, s.dialogi)) << p.opis;
        const QString numer = QString::fromUtf8(p.numer);
        EXPECT_EQ(s.dialogi.komunikaty().last(), " Zapisana nota nr " + numer) << p.opis;
        EXPECT_EQ(s.marzec(), QString::fromUtf8(p.poZapisie)) << p.opis;
        // After the save the box shows the number with five digits, together with the month and
        // year of the working date.
        EXPECT_EQ(e.txtNrNOTY, numer + "/03-2024") << p.opis;
        const Sciezka plik = s.folder.plik(NotaPlik(numer.toInt()));
        // The save leaves the path in the screen and in the application state. That path is what
        // makes the next save a rewrite and not another new note.
        EXPECT_EQ(e.plik, plik.pelna());
        EXPECT_EQ(s.stan.dokument.NumerWybranegoDokumentu, plik.pelna());
        EXPECT_EQ(CzytajNoteKsiegowa(plik).DataWystawienia.tekst(), "15-03-2024") << p.opis;

        // A second "&Zapis" rewrites the same file and takes no number.
        e.tresc[0] = QStringLiteral("poprawka");
        ASSERT_TRUE(ZapiszNoteKsiegowaZOkna(s.stan, e, s.dialogi)) << p.opis;
        EXPECT_EQ(s.marzec(), QString::fromUtf8(p.poZapisie)) << p.opis;
        EXPECT_EQ(CzytajNoteKsiegowa(plik).Tresc1.tekst(), "poprawka") << p.opis;
        // The file of the next number must not exist, or the second save would have made a new
        // note.
        EXPECT_FALSE(s.jest(NotaPlik(numer.toInt() + 1))) << p.opis;
    }
}

TEST(ZapisNotyKsiegowej, WybranaNotaWracaDoSwojegoPliku) {
    // The working date is in May while the note is from March, so a save that went by the working
    // date would show up as a file of month 05.
    Noty s(QStringLiteral("15-05-2024"));
    s.tabela("3,1,12,\"m\"");
    const QString tabela = s.folder.czytaj(kTabela);
    s.folder.zapisz(NotaPlik(12), NotaTekst("00012", "12-03-2024", {"100", "0", "20.5"}));
    NotaKsiegowaNaEkranie e = s.wybrana(12);
    EXPECT_EQ(e.txtNrNOTY, "00012/03-2024");
    // Amounts are shown with a decimal comma and a 0 as an empty box; the charges of 100 and 20.5
    // then add up to 120,5.
    EXPECT_EQ(e.obciazenie[0], "100");
    EXPECT_EQ(e.obciazenie[1], "20,5");
    EXPECT_EQ(e.uznanie[0], "");
    EXPECT_EQ(e.txtKonto, "12 1020");
    EXPECT_EQ(SumujKolumneNoty(e.obciazenie).tekst, "120,5");

    e.txtNrNOTY = QStringLiteral("00099/04-2024");  // the number box does not pick the file
    // A date within the month of the file is accepted, and for a chosen note the box is what gets
    // written, not the working date.
    e.txtDataWystawienia = QStringLiteral("20-03-2024");
    ASSERT_TRUE(ZapiszNoteKsiegowaZOkna(s.stan, e, s.dialogi));
    EXPECT_EQ(CzytajNoteKsiegowa(s.folder.plik(NotaPlik(12))).DataWystawienia.tekst(), "20-03-2024");
    // Rewriting a note takes no number, so the table stays the same to the last character.
    EXPECT_EQ(s.folder.czytaj(kTabela), tabela);
    EXPECT_FALSE(s.jest(NotaPlik(99, "04")));
    EXPECT_FALSE(s.jest("FIRMA\\Noty\\Nota05-202400012.dat"));

    // The file name carries the month and the year, so a date in another month or year is refused,
    // as are a day that does not exist and a text that is no date. The note keeps the date of the
    // last good save.
    for (const char* data : {"02-04-2024", "31-03-2023", "32-03-2024", "..\\x"}) {
        s.dialogi.wyczysc();
        e.txtDataWystawienia = QString::fromUtf8(data);
        EXPECT_FALSE(ZapiszNoteKsiegowaZOkna(s.stan, e, s.dialogi)) << data;
        EXPECT_TRUE(s.dialogi.pokazano("Data wystawienia")) << data;
        EXPECT_EQ(CzytajNoteKsiegowa(s.folder.plik(NotaPlik(12))).DataWystawienia.tekst(), "20-03-2024");
    }
}

TEST(ZapisNotyKsiegowej, OdmowyIBledyNieZapisujaNic) {
    // A table edited back so that 00012 exists again.
    {
        // The last number is 11, so the new note would be 12, whose file is already there. The
        // save has to refuse, leaving the table at 11 and the old note untouched.
        Noty s;
        s.tabela("3,1,11,\"m\"");
        s.folder.zapisz(NotaPlik(12), NotaTekst("00012", "12-03-2024", {"100"}));
        const QByteArray przed = s.folder.czytajBajty(NotaPlik(12));
        NotaKsiegowaNaEkranie e = s.nowa();
        EXPECT_FALSE(ZapiszNoteKsiegowaZOkna(s.stan, e, s.dialogi));
        EXPECT_TRUE(s.dialogi.pokazano("Nota0300012") || s.dialogi.pokazano("Nota03-202400012.dat"));
        EXPECT_EQ(s.marzec(), "3,1,11,\"m\"");
        EXPECT_EQ(s.folder.czytajBajty(NotaPlik(12)), przed);
        EXPECT_FALSE(s.dialogi.pokazano(" Zapisana nota nr "));
    }
    // A failure at the table or at the note leaves both as they were.
    for (const char* gdzie : {"NumNOT", "Nota"}) {
        // With the last number at 4 the new note would be 5, the file looked for below.
        Noty s;
        s.tabela("3,0,4,\"m\"");
        NotaKsiegowaNaEkranie e = s.nowa();
        const QString tabela = s.folder.czytaj(kTabela);
        // The hook gets the path of the temporary file and throws for the one whose name starts
        // with the given text. NumNOT and Nota do not match each other, so each pass fails at one
        // file only, before or after the other has been dealt with.
        const PunktPrzepisania awaria = [&](const Sciezka& tymczasowy) {
            if (tymczasowy.nazwa().startsWith(QString::fromUtf8(gdzie), Qt::CaseInsensitive))
                throw Blad(NumerBledu::BladDostepu, QStringLiteral("Dysk pełny"), tymczasowy.pelna());
        };
        EXPECT_FALSE(ZapiszNoteKsiegowaZOkna(s.stan, e, s.dialogi, awaria)) << gdzie;
        EXPECT_EQ(s.folder.czytaj(kTabela), tabela) << gdzie;
        EXPECT_FALSE(s.jest(NotaPlik(5))) << gdzie;
        EXPECT_FALSE(s.dialogi.pokazano(" Zapisana nota nr ")) << gdzie;
        // The path stays empty after a failure, so the screen still counts as a new note and can
        // be saved again.
        EXPECT_TRUE(e.plik.isEmpty()) << gdzie;
    }
    // An amount box that is no number is refused naming it; the live total counts it 0.
    {
        Noty s;
        NotaKsiegowaNaEkranie e = s.nowa();
        e.obciazenie = {"100", "abc", "20.5", "", ""};
        // The running total is lenient: abc and the empty boxes count as 0, which leaves 100 +
        // 20.5 = 120,5. The save is strict and stops at the same abc.
        EXPECT_EQ(SumujKolumneNoty(e.obciazenie).tekst, "120,5");
        EXPECT_FALSE(ZapiszNoteKsiegowaZOkna(s.stan, e, s.dialogi));
        // Positions are counted from 1, so the second box is named as position 2, together with
        // its column.
        EXPECT_TRUE(s.dialogi.pokazano("\"abc\" w pozycji 2 (Obciążyliśmy)"));
        // A table may or may not exist after the refusal; if it does, March must still be at 0,
        // with no number used up.
        EXPECT_FALSE(s.jest(kTabela) && s.marzec() != "3,0,0,");
        EXPECT_FALSE(s.jest(NotaPlik(1)));
    }
}

TEST(OtwarcieNotyKsiegowej, NowaIUszkodzona) {
    Noty s;
    // With the last number at 12 the new note is 13. The box shows it without leading zeros until
    // the save, which fills it to five digits.
    s.tabela("3,1,12,\"m\"");
    s.stan.klient.NazwiskoKlienta = QStringLiteral("Kowalski");
    s.stan.klient.ImieKlienta = QStringLiteral("Jan");
    s.stan.klient.AdresKlienta = QStringLiteral("Długa 7 ");
    s.stan.adres.AdresMiejscowosc = QStringLiteral("Łódź");
    NotaKsiegowaNaEkranie e = s.nowa();
    EXPECT_EQ(e.txtNrNOTY, "13/03-2024");
    // The address is the town, ul. and the street as stored, so the blank at the end of the street
    // is kept.
    EXPECT_EQ(e.txtAdres, "Łódź ul.Długa 7 ");
    EXPECT_EQ(e.txtDataWystawienia, "15-03-2024");
    EXPECT_EQ(e.txtKonto, "12 1020");
    EXPECT_TRUE(s.dialogi.pokazano("Brak pliku logo1.bmp w katalogu dane! "));

    // With the client's surname empty the address is put together from the contractor's street,
    // house and flat number; the blank after Polna comes from the street itself.
    s.stan.klient.NazwiskoKlienta.clear();
    s.stan.kontrahent.NazwaKontrahenta = QStringLiteral("HURT");
    s.stan.kontrahent.UlicaKontrahenta = QStringLiteral("Polna ");
    s.stan.kontrahent.NumerDomuKontrahenta = QStringLiteral("3");
    s.stan.kontrahent.NumerLokaluKontrahenta = QStringLiteral("4");
    EXPECT_EQ(s.nowa().txtAdres, "Polna 3 4");

    // A note cut after 30 items is reported, shown as far as read and not saved.
    const QStringList linie = NotaTekst("00005", "05-03-2024", {"100"}).split(QStringLiteral("\r\n"));
    // The first 11 lines hold 21 items and the next 9 one each, so 20 lines are 30 items out of
    // 45. The recipient's name and the amounts come before the cut and can be shown.
    s.folder.zapisz(NotaPlik(5), linie.mid(0, 20).join(QStringLiteral("\r\n")));
    s.dialogi.wyczysc();
    NotaKsiegowaNaEkranie u = s.wybrana(5);
    // The screen is marked as not to be saved, since writing it would replace the damaged file
    // with blanks in place of the lost items.
    EXPECT_FALSE(u.doZapisu);
    EXPECT_TRUE(s.dialogi.pokazano("Nota03-202400005.dat"));
    EXPECT_EQ(u.txtNazwa1, "ODBIORCA SA");
    EXPECT_EQ(u.obciazenie[0], "100");
    const QByteArray przed = s.folder.czytajBajty(NotaPlik(5));
    EXPECT_FALSE(ZapiszNoteKsiegowaZOkna(s.stan, u, s.dialogi));
    EXPECT_EQ(s.folder.czytajBajty(NotaPlik(5)), przed);
}

TEST(ZestawienieNot, ZakresBrakiISumy) {
    Noty s;
    // The register covers the numbers from the first to the last in the table, here 3 to 7, so
    // five rows are expected although only four files exist.
    s.tabela("3,3,7,\"m\"");
    s.folder.zapisz(NotaPlik(3), NotaTekst("00003", "03-03-2024", {"100", "50", "20.5", "0"}));
    // 0.1 and 0.2 must add up to 0,3 exactly, which a sum of plain doubles would miss in its last
    // digits.
    s.folder.zapisz(NotaPlik(4), NotaTekst("00004", "04-03-2024", {"0.1", "0", "0.2", "0"}));
    s.folder.zapisz(NotaPlik(6), NotaTekst("00006", "06-03-2024", {"abc"}));  // an unreadable amount
    s.folder.zapisz(NotaPlik(7), NotaTekst("00007", "07-03-2024", {"1", "0"}, QStringLiteral("X \"Y\"")));
    // A month without its leading zero and a year with blanks around it are both accepted.
    const std::optional<ZestawienieNot> z = ListujNoty(s.stan, "3", " 2024 ", s.dialogi);
    ASSERT_TRUE(z);
    ASSERT_EQ(z->wiersze.size(), 5u);
    namespace K = KolumnaNot;
    const auto& w = z->wiersze;
    EXPECT_EQ(w[0].kolumny, (std::array<QString, K::Liczba>{"3", "0300003.dat", "03-03-2024", "ODBIORCA SA",
                                                            "90-001 Łódź Długa 5", "FV 7", "120,5", "50"}));
    EXPECT_EQ(w[1].kolumny[K::KwotaObc], "0,3");
    // Note 5 has no file. Its row stays in the register with amounts of 0 and gives no path to
    // open.
    EXPECT_EQ(w[2].kolumny[K::Nazwa], "Brak noty o tym numerze");
    EXPECT_EQ(w[2].kolumny[K::KwotaObc], "0");
    EXPECT_FALSE(PlikWierszaNot(*z, 2));
    // A note with an amount that cannot be read keeps its row too, names its file in place of the
    // recipient and adds nothing to the totals.
    EXPECT_TRUE(w[3].kolumny[K::Nazwa].contains("Nota03-202400006.dat")) << w[3].kolumny[K::Nazwa].toStdString();
    EXPECT_EQ(w[3].kolumny[K::KwotaObc], "0");
    EXPECT_EQ(w[4].kolumny[K::NrKol], "7");
    // Charges are 120,5 + 0,3 + 1 = 121,8, credits are 50, and the last total is the difference,
    // 71,8.
    EXPECT_EQ(z->lbKwotaObciazenia, "121,8");
    EXPECT_EQ(z->lbKwotaUznania, "50");
    EXPECT_EQ(z->LbRazemBrutto, "71,8");
    EXPECT_EQ(PlikWierszaNot(*z, 0), s.folder.plik(NotaPlik(3)).pelna());

    // Deleting asks, removes that file and leaves the table.
    const QString tabela = s.folder.czytaj(kTabela);
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(UsunNoteZZestawienia(*z, 0, s.dialogi));
    EXPECT_TRUE(s.jest(NotaPlik(3)));
    s.dialogi.wyczysc();
    // No answer is scripted after the clearing, and the deletion goes ahead.
    EXPECT_TRUE(UsunNoteZZestawienia(*z, 0, s.dialogi));
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, "Czy chcesz usunąć dokument Noty nr kol 0300003.dat");
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, "Usuwanie Noty !");
    EXPECT_EQ(s.dialogi.komunikaty().last(), " Usunięto !! note " + s.folder.plik(NotaPlik(3)).pelna());
    EXPECT_FALSE(s.jest(NotaPlik(3)));
    // The table is not moved back, so the number of a deleted note stays used and shows up as a
    // gap.
    EXPECT_EQ(s.folder.czytaj(kTabela), tabela);
    // A row without a note is not deleted.
    s.dialogi.wyczysc();
    // The result is true here as well, so true does not prove that a file was removed; the message
    // tells the two outcomes apart.
    EXPECT_TRUE(UsunNoteZZestawienia(*z, 2, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty().last(), " Nie znaleziono już tego dokumentu Noty !");
}

TEST(ZestawienieNot, MiesiacBezNotIZleMiesiace) {
    Noty s;
    // A year without its table: an empty register, nothing asked, nothing made.
    const std::optional<ZestawienieNot> bezTabeli = ListujNoty(s.stan, "03", "2024", s.dialogi);
    ASSERT_TRUE(bezTabeli);
    EXPECT_TRUE(bezTabeli->wiersze.empty());
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    EXPECT_FALSE(s.jest(kTabela));
    s.tabela("3,0,0,\"m\"");
    const std::optional<ZestawienieNot> z = ListujNoty(s.stan, "03", "2024", s.dialogi);
    ASSERT_TRUE(z);
    // A month that runs from 0 to 0 still gives one row, numbered 0 and without a note.
    ASSERT_EQ(z->wiersze.size(), 1u);
    EXPECT_EQ(z->wiersze[0].kolumny[KolumnaNot::NrKol], "0");
    EXPECT_EQ(z->wiersze[0].kolumny[KolumnaNot::Nazwa], "Brak noty o tym numerze");
    EXPECT_EQ(z->lbKwotaObciazenia, "0");
    EXPECT_EQ(z->lbKwotaUznania, "0");
    EXPECT_EQ(z->LbRazemBrutto, "0");
    // Each of these months is refused with a single message. That includes a text with a path in
    // it, since the month becomes part of a file name.
    for (const char* mm : {"13", "0", "..\\2", "", "3a"}) {
        s.dialogi.wyczysc();
        EXPECT_FALSE(ListujNoty(s.stan, QString::fromUtf8(mm), "2024", s.dialogi)) << mm;
        EXPECT_EQ(s.dialogi.komunikaty().size(), 1) << mm;
    }
    EXPECT_FALSE(ListujNoty(s.stan, "03", "24", s.dialogi));
}

TEST(ZestawienieNot, Wydruk) {
    Noty s;
    // The margin is put before the printed lines; the check of their width below looks for these
    // two blanks in front of the bar.
    s.stan.druk.MarginesWydruku = QStringLiteral("  ");
    s.stan.parametry.WystawiajacyNazwisko = QStringLiteral("Nowak");
    s.stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
    // Number 2 has no file, so the printout also shows the row of a missing note, next to a long
    // recipient name and an amount in the millions.
    s.tabela("3,1,3,\"m\"");
    s.folder.zapisz(NotaPlik(1), NotaTekst("00001", "01-03-2024", {"100", "50", "20.5", "0"},
                                           QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE KOWALSKI I SYN")));
    s.folder.zapisz(NotaPlik(3), NotaTekst("00003", "03-03-2024", {"12345678.9"}));
    const std::optional<ZestawienieNot> z = ListujNoty(s.stan, "03", "2024", s.dialogi);
    ASSERT_TRUE(z);
    ASSERT_TRUE(DrukujZestawienieNot(*z, s.stan, s.uslugi));
    // With ZAPISZ_WZOR set, the pattern is rewritten from this run before it is read, so the
    // comparison then matches by itself. Look over the new pattern before keeping it.
    if (qEnvironmentVariableIsSet("ZAPISZ_WZOR")) {
        QFile w(SciezkaFixture(QStringLiteral("wydruki/zestawienie_not.txt")));
        w.open(QIODevice::WriteOnly);
        w.write((s.wydruk.linie.join(u'\n') + u'\n').toUtf8());
    }
    QFile wzor(SciezkaFixture(QStringLiteral("wydruki/zestawienie_not.txt")));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.wydruk.linie.join(u'\n') + u'\n', QString::fromUtf8(wzor.readAll()));
    // Table rows must all be 135 characters wide, the two blanks of the margin included, or the
    // columns would not line up.
    for (const QString& l : s.wydruk.linie)
        if (l.startsWith(QStringLiteral("  |"))) {
            EXPECT_EQ(l.size(), 135) << l.toStdString();
        }
    EXPECT_TRUE(s.wydruk.zakonczony);
}

TEST(frmNumeracjaNOT, KomorkiIKody) {
    const OpisEdytoraNumeracji& opis = OpisNumeracjiNot();
    struct Przypadek {
        const char* opis;
        int kolumna;
        std::optional<QString> odpowiedz;
        QString komorka;
        bool odmowa;
    };
    // The cells start as 4, 9 and m. For the numbers, Cancel and 0 keep the old value, while a
    // text or a number of more than five digits is refused. The code works differently: it is
    // stored in lower case, and Cancel empties it.
    const Przypadek przypadki[] = {
        {"a number", 3, "12", "12", false},        {"\"0\" keeps", 3, "0", "9", false},
        {"Cancel keeps", 2, std::nullopt, "4", false}, {"12a refused", 2, "12a", "4", true},
        {"100000 refused", 3, "100000", "9", true}, {"M stored m", 4, "M", "m", false},
        {"any code lower-cased", 4, "Xy", "xy", false}, {"Cancel empties the code", 4, std::nullopt, "", false},
    };
    for (const auto& p : przypadki) {
        EdytorNumeracjiTestowy s(opis, QStringLiteral("15-03-2024"), QStringLiteral("NumNOT24.dat"));
        s.tabela(TabelaNumeracjiTestowa());
        SiatkaNumeracji g = s.otworz();
        if (p.odpowiedz) s.dialogi.wpisz(*p.odpowiedz);
        else s.dialogi.anuluj();
        ZmienKomorkeNumeracji(g, opis, 3, p.kolumna, s.dialogi);
        // The row is given to the editor counted from 1, so row 3 is index 2, March.
        const WierszNumeracji& w = g.wiersze[2];
        EXPECT_EQ(p.kolumna == 2 ? w.poczatek : p.kolumna == 3 ? w.koniec : w.kod, p.komorka) << p.opis;
        // The question itself is one dialog; a refusal adds a second one with the message.
        EXPECT_EQ(s.dialogi.zapis().size(), p.odmowa ? 2u : 1u) << p.opis;
    }
    // This editor has no table to open, so opening it has to make the new one that is checked
    // next.
    EdytorNumeracjiTestowy s(opis, QStringLiteral("15-03-2024"), QStringLiteral("NumNOT24.dat"));
    SiatkaNumeracji g = s.otworz();
    EXPECT_EQ(s.czytaj(), NowaTabelaNumeracjiTestowa());
    EXPECT_EQ(TytulEdytoraNumeracji(opis, g), "Numeracja dokumentów NOT w 2024r.");
    EXPECT_EQ(g.wiersze[11].nazwa, "Grudzien");
    // The code is changed in the grid only. The file keeps its old row until the editor is saved,
    // which leaves room for the note below to change it first.
    ZmienKomorkeNumeracji(g, opis, 3, 4, s.dialogi.wpisz("M"));
    // A note saved while the editor is open is asked about before the editor overwrites its month.
    Noty n;
    // Copying the state makes the note work in the editor's folder, so both use the same table.
    n.stan = s.stan;
    NotaKsiegowaNaEkranie nota = OtworzNoteKsiegowa(n.stan, n.dialogi);
    ASSERT_TRUE(ZapiszNoteKsiegowaZOkna(n.stan, nota, n.dialogi));
    s.dialogi.wyczysc();
    // The note has moved March to 3,1,1 while the grid still holds 0 and 0. Answering No must
    // leave the note's numbers in the file.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(ZapiszEdytorNumeracji(g, opis, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Marzec"));
    EXPECT_TRUE(s.czytaj().contains("3,1,1,"));
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(ZapiszEdytorNumeracji(g, opis, s.dialogi));
    // After Yes the grid wins, with its older numbers and the new code, so the number of the saved
    // note is no longer counted in the table.
    EXPECT_TRUE(s.czytaj().contains("3,0,0,\"m\""));
}
