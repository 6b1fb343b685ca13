/*
 * Checks the listings of TAXFREE documents for a month or a year, their printout, and the opening
 * and deletion of a listed document. The Rejestr fixture writes the two things the listings put
 * together: the year's numbering table, with a first and last number for each month, and the
 * document files. The listings walk the numbers of the table, so a number without a file becomes a
 * row that says so. otwarcie and filtr call the two listings, which agree on amounts but differ in
 * how they show gaps and empty values.
 */
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/excise/tax_free.h"
#include "core/excise/zestawienie_taxfree.h"
#include "support/faktury_testowe.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

namespace K = KolumnaTaxFree;

// Month, year and number go into the name, the month and number padded with zeros: 3 and 1 give
// TAXFREE03-202400001.dat.
QString Nazwa(int mm, int numer, int rok = 2024) {
    return QStringLiteral("FIRMA\\TAXFREE\\TAXFREE%1-%2%3.dat").arg(mm, 2, 10, QChar(u'0')).arg(rok).arg(numer, 5, 10, QChar(u'0'));
}

struct Rejestr : SrodowiskoTestowe {
    explicit Rejestr(const QString& data = QStringLiteral("15-03-2024")) : SrodowiskoTestowe({.dataListy = data}) {}
    void tabela(const QStringList& miesiace, const QString& rok = QStringLiteral("24")) {
        QString t;
        for (int m = 1; m <= 12; ++m) {
            QString w = QString::number(m) + QStringLiteral(",0,0,\"\"");
            for (const QString& x : miesiace)
                if (x.section(u':', 0, 0).toInt() == m) w = QStringLiteral("%1,%2,%3,\"\"").arg(m).arg(x.section(u':', 1, 1), x.section(u':', 2, 2));
            t += w + u'\n';
        }
        folder.zapisz("FIRMA\\Parametry\\NumTAXFREE" + rok + ".dat", t);
    }
    QString tabelaTekst() { return folder.czytaj("FIRMA\\Parametry\\NumTAXFREE24.dat"); }
    void dokument(int mm, int numer, const NaglowekTestowy& h, const QList<PozycjaTestowa>& linie, int rok = 2024) {
        folder.zapisz(Nazwa(mm, numer, rok), TekstFaktury(h, linie));
    }
    // A refused listing comes back as one without rows, so a test must check the row count before
    // it indexes.
    ZestawienieTaxFree otwarcie(const QString& mm = QStringLiteral("03"), const QString& rok = QStringLiteral("2024")) {
        return ListujTaxFree(stan, mm, rok, dialogi).value_or(ZestawienieTaxFree{});
    }
    // An empty mm asks for the whole year.
    ZestawienieTaxFree filtr(const QString& mm, const QString& nazwa = {}, const QString& nip = {},
                             const QString& rok = QStringLiteral("2024")) {
        return ListujTaxFreeFiltr(stan, mm, rok, nazwa, nip, dialogi).value_or(ZestawienieTaxFree{});
    }
};

NaglowekTestowy Naglowek(const QString& znaczniki = QStringLiteral("0000000000,00"), const QString& adnotacja = {}) {
    NaglowekTestowy h;
    h.znaczniki = znaczniki;
    h.adnotacja = adnotacja;
    return h;
}
// Two pieces at 10,00 net. The text in blok is "EUR", the date, six characters of rate and a
// two-character mode: EUR05-03-20244,300001 has the rate 4,3000 and mode 01.
PozycjaTestowa Euro(const char* blok) {
    PozycjaTestowa p = PozycjaZCen("2,00", "10,00", "23", "12,30");
    p.blok = QString::fromLatin1(blok);
    return p;
}

}  // namespace

// Net mode starts from 3 × 1,62 = 4,86 and adds VAT of 1,12 to reach 5,98. Gross mode starts from
// 3 × 1,99 = 5,97 and takes out VAT of 1,12, which leaves 4,85. In the correction the FS line
// counts as -10,00 net and the FK line as 20,00, together 10,00. At the rate 4,3000 the 20,00 net
// become 86,00, and the euro column shows 20 net or 24,6 gross.
TEST(frmZestawienieTAXFREE, ObieListyWartosciamiOkna) {
    struct Przypadek {
        const char* opis;
        NaglowekTestowy h;
        QList<PozycjaTestowa> linie;
        const char* netto;
        const char* vat;
        const char* brutto;
        const char* euro;
    };
    const Przypadek przypadki[] = {
        {"net mode", Naglowek(), {PozycjaZCen("3,00", "1,62", "23", "1,99")}, "4,86", "1,12", "5,98", "0"},
        {"gross mode", Naglowek("1000000000,00"), {PozycjaZCen("3,00", "1,62", "23", "1,99")}, "4,85", "1,12", "5,97", "0"},
        {"correction: FS lines negated",
         Naglowek("0000000000,00", "Korekta pozycji do faktury 1"),
         {PozycjaZCen("1,00", "10,00", "23", "12,30", "FS"), PozycjaZCen("2,00", "10,00", "23", "12,30", "FK")},
         "10,00", "2,3", "12,30", "0"},
        {"EUR 01: the net part", Naglowek(), {Euro("EUR05-03-20244,300001")}, "86,00", "19,78", "105,78", "20"},
        {"EUR 02: the gross part", Naglowek(), {Euro("EUR05-03-20244,300002")}, "86,00", "19,78", "105,78", "24,6"},
    };
    for (const auto& p : przypadki) {
        Rejestr s;
        s.tabela({"3:1:1"});
        s.dokument(3, 1, p.h, p.linie);
        for (const bool filtr : {false, true}) {
            const ZestawienieTaxFree z = filtr ? s.filtr("03") : s.otwarcie();
            ASSERT_EQ(z.wiersze.size(), 1u) << p.opis;
            const auto& c = z.wiersze[0].kolumny;
            // The net column can hold 10 for 10,00, so it is brought to two decimals before the
            // comparison; VAT is compared as it stands.
            EXPECT_EQ(FormatujLiczbe(LiczbaRegionalna(c[K::Netto]), u"######0.00"), p.netto) << p.opis << filtr;
            EXPECT_EQ(c[K::Vat], p.vat) << p.opis << filtr;
            EXPECT_EQ(c[K::Brutto], p.brutto) << p.opis << filtr;
            EXPECT_EQ(z.LbRazemBrutto, p.brutto) << p.opis << filtr;
            // Without euro the opening writes 0 and the filtered listing leaves the column empty.
            EXPECT_EQ(c[K::WTymEUR], filtr && QString(p.euro) == "0" ? "" : p.euro) << p.opis << filtr;
        }
        // The window shows the same values.
        TaxFreeNaEkranie e = OtworzTaxFree(s.stan, {}, s.dialogi, s.folder.plik(Nazwa(3, 1)).pelna(), 1);
        if (QString(p.euro) == "0" && p.h.adnotacja.isEmpty()) {
            EXPECT_EQ(e.pola["lbRazemBrutto"], p.brutto) << p.opis;
        }
    }
}

TEST(frmZestawienieTAXFREE, BledyIBraki) {
    Rejestr s;
    // Numbers 1 to 3 give three rows: 1 cannot be read, since six blanks stand in place of its
    // rate, 2 has no file, and 3 is good. The total is that of 3 alone.
    s.tabela({"3:1:3"});
    s.dokument(3, 1, Naglowek(), {Euro("EUR05-03-2024      02")});
    s.dokument(3, 3, Naglowek(), {PozycjaZCen("1,00", "10,00", "23", "12,30")});
    for (const bool filtr : {false, true}) {
        const ZestawienieTaxFree z = filtr ? s.filtr("03") : s.otwarcie();
        ASSERT_EQ(z.wiersze.size(), 3u) << filtr;
        EXPECT_TRUE(z.wiersze[0].kolumny[K::Nazwisko].startsWith("Błąd w fakturze ")) << filtr;
        EXPECT_EQ(z.wiersze[1].kolumny[K::Nazwisko], filtr ? "Brak TAXFREE 00002/03" : "Brak faktury 2/03") << filtr;
        EXPECT_EQ(z.LbRazemBrutto, "12,30") << filtr;
        EXPECT_EQ(z.lbRazemWaluta, "0") << filtr;
    }
    // A year without its table: the opening makes it and lists number 0; the filtered listing lists nothing.
    Rejestr t;
    // The filtered listing has to run first: the opening below creates the table, and the missing
    // table is what this line checks.
    EXPECT_TRUE(t.filtr("03").wiersze.empty());
    const ZestawienieTaxFree z = t.otwarcie();
    ASSERT_EQ(z.wiersze.size(), 1u);
    EXPECT_EQ(z.wiersze[0].kolumny[K::NrTAXFREE], "00000");
    EXPECT_EQ(z.wiersze[0].kolumny[K::Nazwisko], "Brak faktury 0/03");
    EXPECT_TRUE(t.tabelaTekst().startsWith("1,0,0,"));
    // The row of a missing document gives no document to open.
    EXPECT_FALSE(DokumentWierszaTaxFree(t.stan, z, 0, t.dialogi));
}

TEST(frmZestawienieTAXFREE, RokIFiltry) {
    // A past year lists all twelve months, a month without documents included.
    Rejestr s(QStringLiteral("15-03-2025"));
    s.tabela({"2:1:1", "11:1:2"});
    NaglowekTestowy a = Naglowek();
    a.nip = QStringLiteral("725-123-45-67");
    s.dokument(2, 1, a, {PozycjaZCen("1,00", "10,00", "23", "12,30")});
    NaglowekTestowy b = Naglowek();
    b.nazwisko = QStringLiteral("NOWAK");
    b.skrot = QStringLiteral("NOWY");
    b.nip = QStringLiteral("1112223344");
    s.dokument(11, 1, b, {PozycjaZCen("1,00", "10,00", "23", "12,30")});
    s.dokument(11, 2, a, {PozycjaZCen("2,00", "10,00", "23", "12,30")});
    const ZestawienieTaxFree rok = s.filtr("");
    // One row for February, two for November and one for each of the ten months with the range 0,0
    // make 13.
    EXPECT_EQ(rok.wiersze.size(), 13u);
    EXPECT_EQ(rok.wiersze[0].kolumny[K::Nazwisko], "Brak TAXFREE 00000/01");
    EXPECT_EQ(rok.LbRazemBrutto, "49,20");
    struct Przypadek {
        const char* nazwa;
        const char* nip;
        const char* brutto;
    };
    // A name must match whole, in either case, against the surname or the short name: nowy finds
    // NOWAK by its skrot, while NOW finds nothing. NIPs are compared without their hyphens,
    // whichever side has them. The 36,90 is 12,30 + 24,60 from the two documents with header a.
    const Przypadek przypadki[] = {{"kowalski", "", "36,90"}, {"nowy", "", "12,30"},   {"NOW", "", "0,00"},
                                   {"", "7251234567", "36,90"}, {"", "111-222-33-44", "12,30"}};
    for (const auto& p : przypadki) {
        const ZestawienieTaxFree z = s.filtr("", QString::fromUtf8(p.nazwa), QString::fromUtf8(p.nip));
        EXPECT_EQ(z.LbRazemBrutto, p.brutto) << p.nazwa << p.nip;
    }
    // In the working year a missing document past the working month ends the listing.
    Rejestr t(QStringLiteral("15-03-2024"));
    t.tabela({"2:1:1", "11:1:2"});
    t.dokument(2, 1, a, {PozycjaZCen("1,00", "10,00", "23", "12,30")});
    // The three rows are January without a document, February's document and March without one.
    // April's missing document lies past the working month and stops the walk before November.
    const ZestawienieTaxFree biezacy = t.filtr("");
    EXPECT_EQ(biezacy.wiersze.size(), 3u);
    EXPECT_EQ(biezacy.LbRazemBrutto, "12,30");
}

TEST(frmZestawienieTAXFREE, KlikniecieOtwieraZapisanaKopie) {
    Rejestr s;
    s.tabela({"2:1:1"});
    s.dokument(2, 1, Naglowek(), {PozycjaZCen("1,00", "10,00", "23", "12,30")});
    // The customer file exists but is empty, and kraj and pesel come back empty.
    s.folder.zapisz("FIRMA\\klienci\\klient.dta", "");
    // A listing of another month than the working one, after "&Pokaż zmiany".
    const ZestawienieTaxFree z = s.filtr("02");
    const std::optional<DokumentWiersza> d = DokumentWierszaTaxFree(s.stan, z, 0, s.dialogi);
    ASSERT_TRUE(d);
    // The path has month 02, that of the listing, although the working date is in March.
    EXPECT_EQ(d->plik, s.folder.plik(Nazwa(2, 1)).pelna());
    EXPECT_EQ(d->numer, 1);
    EXPECT_TRUE(d->kraj.isEmpty());
    EXPECT_TRUE(d->pesel.isEmpty());
    EXPECT_EQ(d->waluta, "PLN");
    const TaxFreeNaEkranie e = OtworzTaxFree(s.stan, {}, s.dialogi, d->plik, d->numer, d->kraj, d->pesel);
    EXPECT_EQ(e.pola["txtNrTAXFREE"], "1/03-2024");
    EXPECT_TRUE(e.zapisany);
}

TEST(frmZestawienieTAXFREE, WydrukZMiesiacemZestawienia) {
    Rejestr s;
    s.tabela({"2:1:1"});
    s.dokument(2, 1, Naglowek(), {PozycjaZCen("1,00", "10,00", "23", "12,30")});
    const ZestawienieTaxFree z = s.otwarcie("02");
    ASSERT_TRUE(DrukujZestawienieTaxFree(z, s.stan, s.uslugi));
    // The row prints net and VAT as its columns hold them, 10 and 2,3, while the totals get two
    // decimals. The caption has the listed month and the last line the working date.
    PorownajWydruk(s.wydruk.linie,
                   {"", "", "    Zestawienie TAXFREE za miesiąc 02-2024     FIRMA",
                    "    -----------------------------------------------   ", "",
                    "|====|==========|==========|=========================|==========|========|===========|=========|==========|========|",
                    "|L.P.|NR.TAXFREE|DataTAXFRE|Nazwa Klienta            |wart.netto|wart.VAT|wart.brutto|w tym EUR|Data Kursu|Kurs NBP|",
                    "|====|==========|==========|=========================|==========|========|===========|=========|==========|========|",
                    "|   1|00001     |05-03-2024|KOWALSKI                 |        10|     2,3|      12,30|        0|          |        |",
                    "|----|----------|----------|-------------------------|----------|--------|-----------|---------|----------|--------|",
                    "|====|==========|==========|=========================|==========|========|===========|=========|==========|========|",
                    "|  Razem        |          |                         |     10,00|    2,30|      12,30|        0|                   |",
                    "|====|==========|==========|=========================|==========|========|===========|=========|==========|========|",
                    "", "", "............................", " sporzadził w 15-03-2024"});
}

TEST(frmZestawienieTAXFREE, UsuniecieCofaOstatniNumer) {
    Rejestr s;
    // The table claims 1 to 7, but files exist for 5 and 7 alone. The gaps keep their rows, so
    // number n is at index n - 1: row 4 is 00005 and row 6 is 00007.
    s.tabela({"3:1:7"});
    for (int n : {5, 7}) s.dokument(3, n, Naglowek(), {PozycjaZCen("1,00", "10,00", "23", "12,30")});
    ZestawienieTaxFree z = s.otwarcie();
    ASSERT_EQ(z.wiersze.size(), 7u);
    // 00005 goes, the counter stays.
    EXPECT_TRUE(UsunTaxFreeZZestawienia(s.stan, z, 4, s.dialogi));
    EXPECT_FALSE(s.folder.plik(Nazwa(3, 5)).istniejePlik());
    EXPECT_TRUE(s.tabelaTekst().contains("3,1,7,"));
    EXPECT_FALSE(s.dialogi.pokazano("licznik TAXFREE pomniejszony"));
    EXPECT_TRUE(s.dialogi.pokazano(" Usuń pozycje z faktury wpisane do utargu dnia ręcznie  !!"));
    EXPECT_EQ(s.dialogi.zapis().back().tytul, "Usuń pozycje z utargu dn 05-03-2024");
    // Already gone: named, the counter unchanged, no reminder.
    s.dialogi.wyczysc();
    // The deletion takes no row out of z, so index 4 still means 00005 and index 6 below still
    // means 00007.
    EXPECT_TRUE(UsunTaxFreeZZestawienia(s.stan, z, 4, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Nie znaleziono już tej TAXFREE"));
    EXPECT_FALSE(s.dialogi.pokazano("utargu"));
    // A failure in the roll-back leaves the document and the table.
    const QString tabela = s.tabelaTekst();
    // Throws at step 0 of the multi-file write. The deletion still returns true, so its result
    // does not tell whether the document is gone; the test has to look at the files.
    const ZapisWieluPlikow::PunktKroku awaria = [](int krok) {
        if (krok == 0) throw Blad(NumerBledu::BladDostepu, QStringLiteral("Dysk pełny"));
    };
    EXPECT_TRUE(UsunTaxFreeZZestawienia(s.stan, z, 6, s.dialogi, awaria));
    EXPECT_TRUE(s.folder.plik(Nazwa(3, 7)).istniejePlik());
    EXPECT_EQ(s.tabelaTekst(), tabela);
    // 00007, the month's last: lowered to 6, and the next save takes 7 again.
    s.dialogi.wyczysc();
    EXPECT_TRUE(UsunTaxFreeZZestawienia(s.stan, z, 6, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(" Ostatnia TAXFREE - licznik TAXFREE pomniejszony !!"));
    EXPECT_TRUE(s.tabelaTekst().contains("3,1,6,"));
    ZapiszFaktureTestowa(s.folder, Naglowek(), {PozycjaZCen("1,00", "10,00", "23", "12,30")});
    TaxFreeNaEkranie e = OtworzTaxFree(s.stan, s.folder.plik("FIRMA\\Rachunki\\Fs240300001.dat").pelna(), s.dialogi);
    // One past the lowered counter: 6 + 1 = 7.
    EXPECT_EQ(e.numer, 7);
    e.pola["txtKraj"] = "Ukraina";
    ASSERT_TRUE(ZapiszTaxFree(s.stan, e, s.dialogi));
    EXPECT_TRUE(s.folder.plik(Nazwa(3, 7)).istniejePlik());
    // Cancel deletes nothing.
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    // Row 6 now stands for the document just saved again as 00007, so a Cancel that failed to stop
    // the deletion would show.
    EXPECT_FALSE(UsunTaxFreeZZestawienia(s.stan, z, 6, s.dialogi));
    EXPECT_TRUE(s.folder.plik(Nazwa(3, 7)).istniejePlik());
}
