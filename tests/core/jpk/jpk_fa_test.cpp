/*
 * Checks how one month's invoices become an audit file, from the invoice files on disk to the
 * finished XML. The fixture sets up a firm in a test folder, the tests write a numbering table and
 * invoices there, and ZapiszJpkFa runs with a scripted answer for the purpose. Template,
 * numbering, invoices and answer have to be in place before that call. The result is read back and
 * compared with amounts worked by hand, with the schema, or with the text TrescJpkFa gives
 * directly. The two long-month tests check that sharing the work between threads changes neither
 * the text nor the error reported.
 */
#include "core/jpk/jpk_fa.h"

#include "core/common/app_state.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/goods/pliki_towarowe.h"
#include "support/faktury_testowe.h"
#include "support/schemy_jpk.h"
#include "support/srodowisko_testowe.h"
#include "support/szablony_jpk_testowe.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The amounts are texts with a decimal comma, as in "100,00". The gross may stay empty; the euro
// and correction lines give it outright. A correction line needs the mark "FK01" in place of the
// default.
PozycjaTestowa Linia(const char* ilosc, const char* netto, const char* vat, const char* brutto = "",
                     const char* znacznik = "FS") {
    return PozycjaZCen(ilosc, netto, vat, brutto, znacznik);
}

// A fixed-width record: three columns of 10 characters and one of 14 make 44, and blanks fill it
// up to 135. The blanks inside the literals are part of the column widths, so changing a text
// means padding it again.
QString KodyMpp() {
    return (QString(10, u' ') + QStringLiteral("PLPLMPP   ") + QString(10, u' ') + QStringLiteral("nie dotyczy   "))
        .leftJustified(135, u' ');
}

// The firm FIRMA with its JPK_FA template, March 2024 in the book window, worked on 15-03-2024.
struct Jpk : SrodowiskoTestowe {
    OknoJpkFa okno{QStringLiteral("03"), QStringLiteral("2024")};

    // The name holds an ampersand and the tax number its dashes, so an ordinary run already meets
    // both. The county matters as well: BezPliku clears it and expects the save to be refused.
    Jpk() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        auto& w = stan.wlasna;
        w.NazwaFirmy = QStringLiteral("HURTOWNIA A & B");
        w.NazwiskoWlasciciela = QStringLiteral("Nowak");
        w.ImieWlasciciela = QStringLiteral("Jan");
        w.NipFirmy = QStringLiteral("526-025-09-95");
        w.WojewodztwoFirmy = QStringLiteral("mazowieckie");
        w.PowiatFirmy = QStringLiteral("Warszawa");
        w.GminaFirmy = QStringLiteral("Warszawa");
        w.UlicaFirmy = QStringLiteral("Świętokrzyska");
        w.NumerDomuFirmy = QStringLiteral("12");
        w.MiejscowoscFirmy = QStringLiteral("Warszawa");
        w.KodPocztowyFirmy = QStringLiteral("00-916");
        w.PocztaFirmy = QStringLiteral("Warszawa");
        stan.firma.KodUrzeduSkarbowego = QStringLiteral("1471");
        ZapiszSzablon(folder, QStringLiteral("JPK_Faktura.xml"), SzablonJpkFa());
    }
    // The header is taken by value and its number overwritten, so one prepared header can serve
    // several invoices and the argument wins over a number set earlier.
    void faktura(const QString& numer, const QList<PozycjaTestowa>& linie, NaglowekTestowy h = {}) {
        h.numer = numer;
        ZapiszFaktureTestowa(folder, h, linie);
    }
    // The answer to the purpose prompt is queued first, because the run asks for it while it
    // works. Each call queues its own answer, so a test can save twice.
    WynikJpk zapisz(const QString& cel = QStringLiteral("1")) {
        dialogi.wpisz(cel);
        return ZapiszJpkFa(stan, okno, zegar, dialogi);
    }
    // The name is fixed to March 2024, the month of `okno`. BezPliku takes an empty text from here
    // to mean that no file was written.
    QString plik() const { return folder.czytaj(QStringLiteral("FIRMA\\JPK_Faktura\\JPK_Faktura202403.xml")); }
};

// The lines of the Faktura whose P_2A is `numer`, trimmed.
QStringList Faktura(const QString& xml, const QString& numer) {
    // Splitting on CR LF and trimming lets the tests compare whole elements without their
    // indentation. An empty list means the number was not found, which the caller has to assert
    // before looking for elements.
    const QStringList linie = xml.split(QStringLiteral("\r\n"));
    QStringList blok;
    bool w = false;
    for (const QString& l : linie) {
        const QString t = l.trimmed();
        // The match is on the whole tag, so <FakturaWiersz> does not open a block. The opening tag
        // itself is left out of the block, while the closing one is kept.
        if (t == u"<Faktura>") blok.clear(), w = true;
        else if (w) blok << t;
        if (t == u"</Faktura>") {
            // The number is compared as a complete element, so a correction that merely names this
            // invoice elsewhere is not taken for it.
            if (blok.contains(QStringLiteral("<P_2A>") + numer + QStringLiteral("</P_2A>"))) return blok;
            w = false;
        }
    }
    return {};
}

}  // namespace

TEST(ZapisJpkFa, PrzykladyFaktur) {
    Jpk s;
    // The entry covers month 3 with the numbers 1 to 6. Number 2 gets no file below, so the run
    // has to skip it and report it.
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:6")});
    s.faktura(QStringLiteral("00001"), {Linia("1,00", "100,00", "23"), Linia("1,00", "50,00", "23")});
    // 00002 was deleted
    PozycjaTestowa euro = Linia("1,00", "100,00", "23", "123,00");
    // Both lines of the invoice carry the same currency block. At the rate 4,5 the VAT of 23 euros
    // becomes 103.5 in P_14_1W, while P_15 stays 123 in euros.
    euro.blok = QStringLiteral("EUR05-03-20244,500002");
    PozycjaTestowa zwolniona = Linia("1,00", "0,00", "zw", "0,00");
    zwolniona.blok = euro.blok;
    s.faktura(QStringLiteral("00003"), {euro, zwolniona});
    NaglowekTestowy mpp;
    mpp.kodyJpk = KodyMpp();
    // 2 x 10 at 8% gives 20 and 1.6, and 5 at 5% gives 5 and .25, written without a leading zero.
    // The gross is 26.85.
    s.faktura(QStringLiteral("00004"), {Linia("2,00", "10,00", "8"), Linia("1,00", "5,00", "5")}, mpp);
    const NaglowekTestowy korekta = NaglowekKorektyPozycji(QStringLiteral("00000"), 1);
    // A correction is a pair of lines, the state before and the state after. The first is taken
    // with a minus, so -100 + 80 gives -20 net, -4.6 VAT and -24.6 gross.
    s.faktura(QStringLiteral("00005"), {Linia("1,00", "100,00", "23", "123,00", "FK01"),
                                        Linia("1,00", "80,00", "23", "98,40", "FK01")}, korekta);
    // Two lines of 10 give 20 net and 24.6 gross, which cancel the correction in the totals but
    // still add one invoice and two rows to the counts.
    s.faktura(QStringLiteral("00006"), {Linia("1,00", "10,00", "23"), Linia("1,00", "10,00", "23")});

    const WynikJpk w = s.zapisz();
    ASSERT_TRUE(w.zapisano) << w.komunikaty.join(u'|').toStdString();
    const QString xml = s.plik();
    // Five invoices of the six numbers exist, with two lines each, hence 10 rows. Both lines of
    // the correction and the exempt line of zero value are counted.
    EXPECT_EQ(xml.count(QStringLiteral("<Faktura>")), 5);
    EXPECT_EQ(xml.count(QStringLiteral("<FakturaWiersz>")), 10);
    EXPECT_TRUE(xml.contains(QStringLiteral("<LiczbaFaktur>5</LiczbaFaktur>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<LiczbaWierszyFaktur>10</LiczbaWierszyFaktur>")));
    // P_15: 184.5 + 123 + 26.85 - 24.6 + 24.6; P_11: 150 + 100 + 25 - 20 + 20.
    EXPECT_TRUE(xml.contains(QStringLiteral("<WartoscFaktur>334.35</WartoscFaktur>"))) << xml.toStdString();
    // The euro invoice enters the totals with its own figures, 100 and 123, not converted at the
    // rate.
    EXPECT_TRUE(xml.contains(QStringLiteral("<WartoscWierszyFaktur>275</WartoscWierszyFaktur>")));
    EXPECT_TRUE(w.komunikaty.contains(QStringLiteral(" WPISANE do pliku XML pod adresem -") + w.sciezka));
    // The blank right after the 2 shows that the list ends there; with more numbers missing a
    // comma would follow.
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("numerach: 2 ")));

    const struct {
        const char* opis;
        QString numer;
        QStringList linie;
    } przypadki[] = {
        {"two lines at 23", "00001/03",
         {"<KodWaluty>PLN</KodWaluty>", "<P_13_1>150</P_13_1>", "<P_14_1>34.5</P_14_1>", "<P_15>184.5</P_15>",
          "<P_18A>false</P_18A>", "<RodzajFaktury>VAT</RodzajFaktury>"}},
        {"euro at 4,5", "00003/03",
         {"<KodWaluty>EUR</KodWaluty>", "<P_13_1>100</P_13_1>", "<P_14_1>23</P_14_1>", "<P_14_1W>103.5</P_14_1W>",
          "<P_15>123</P_15>"}},
        {"split payment", "00004/03",
         {"<P_13_2>20</P_13_2>", "<P_14_2>1.6</P_14_2>", "<P_13_3>5</P_13_3>", "<P_14_3>.25</P_14_3>",
          "<P_18>false</P_18>", "<P_18A>true</P_18A>"}},
        {"a line correction", "00005/03",
         {"<P_13_1>-20</P_13_1>", "<P_14_1>-4.6</P_14_1>", "<P_15>-24.6</P_15>", "<RodzajFaktury>KOREKTA</RodzajFaktury>"}},
    };
    for (const auto& p : przypadki) {
        // Only the invoice's own block is searched, so an amount that belongs to another invoice
        // cannot satisfy a case.
        const QStringList f = Faktura(xml, p.numer);
        ASSERT_FALSE(f.isEmpty()) << p.opis;
        for (const QString& l : p.linie) EXPECT_TRUE(f.contains(l)) << p.opis << ": " << l.toStdString();
        // Tags ending in W carry VAT converted from a foreign currency, so an invoice in PLN must
        // have none of them.
        if (!p.linie.contains(QStringLiteral("<KodWaluty>EUR</KodWaluty>"))) {
            EXPECT_FALSE(f.join(QString()).contains(QStringLiteral("W>"))) << p.opis;
        }
    }
    // The row of the state before the correction: quantity and values are negative while the unit
    // prices stay positive. Matching one long text also fixes the order of the elements, the
    // indentation and the CR LF line ends.
    EXPECT_TRUE(xml.contains(QStringLiteral("<P_2B>00005/03</P_2B>\r\n        <P_7>KAWA</P_7>\r\n        <P_8A>szt</P_8A>\r\n"
                                            "        <P_8B>-1</P_8B>\r\n        <P_9A>100</P_9A>\r\n        <P_9B>123</P_9B>\r\n"
                                            "        <P_11>-100</P_11>\r\n        <P_11A>-123</P_11A>\r\n        <P_12>23</P_12>")))
        << xml.toStdString();
}

TEST(ZapisJpkFa, ZgodnyZeSchematem) {
    POMIN_BEZ_SCHEM_JPK();
    Jpk s;
    // Pushes the names, the street and the goods text past 300 characters, all of them outside
    // ASCII, so the schema check covers length together with escaping.
    const QString dlugi = QString(300, u'ż');
    s.stan.wlasna.NazwaFirmy = QStringLiteral("\"Kowalski\" <K_19> & 'Syn' Łódź ") + dlugi;
    s.stan.wlasna.UlicaFirmy = QStringLiteral("Aleja <Róż> & \"Bzów\" ") + dlugi;
    s.stan.wlasna.NumerLokaluFirmy = QString();
    // Kept to show at the end that preparing texts for the file leaves the firm's own record as it
    // was.
    const auto przed = s.stan.wlasna;
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:3")});
    NaglowekTestowy h;
    h.nazwisko = QStringLiteral("O'Brien <b> & \"Spółka\" ") + dlugi;
    h.imie = QStringLiteral("Zażółć gęślą jaźń");
    // A buyer without a tax number must still give a valid file; the "np" line below does the same
    // for a rate that is no percentage.
    h.nip = QString();
    PozycjaTestowa l = Linia("1,00", "100,00", "23");
    l.nazwa = QStringLiteral("Kawa <Arabica> & \"mleko\" 'x' ") + dlugi;
    PozycjaTestowa euro = Linia("1,00", "100,00", "23", "123,00");
    euro.blok = QStringLiteral("EUR05-03-20244,500002");
    s.faktura(QStringLiteral("00001"), {l, Linia("1,00", "10,00", "np")}, h);
    s.faktura(QStringLiteral("00002"), {euro});
    // With this the month holds an ordinary invoice, one in euro and a correction, so a single
    // schema check covers all three forms.
    const NaglowekTestowy korekta = NaglowekKorektyPozycji(QStringLiteral("00000"), 1);
    s.faktura(QStringLiteral("00003"), {Linia("1,00", "100,00", "23", "123,00", "FK01"),
                                        Linia("1,00", "80,00", "23", "98,40", "FK01")}, korekta);

    const WynikJpk w = s.zapisz();
    ASSERT_TRUE(w.zapisano) << w.komunikaty.join(u'|').toStdString();
    // An empty text from the check means that no errors were found.
    EXPECT_EQ(BledySchemyJpk(w.sciezka, QStringLiteral("JPK_FA(3)_v1-0")), QString());
    const QByteArray bajty = s.folder.czytajBajty(QStringLiteral("FIRMA\\JPK_Faktura\\JPK_Faktura202403.xml"));
    // As signed values, bytes from 128 up turn negative: the first UTF-8 byte of "ż", 197, reads
    // as -59. Polish letters therefore have to be written as character references.
    for (const char c : bajty) EXPECT_GE(static_cast<signed char>(c), 0) << "a byte outside ASCII";
    // This text comes from the firm's name. Left unescaped it would read as an element.
    EXPECT_FALSE(bajty.contains("<K_19>"));
    EXPECT_TRUE(bajty.contains("<DataOd>2024-03-01</DataOd>"));
    EXPECT_TRUE(bajty.contains("<DataDo>2024-03-31</DataDo>"));
    EXPECT_TRUE(bajty.contains("<DataWytworzeniaJPK>2024-03-15T10:30:00</DataWytworzeniaJPK>"));
    // The flat number was left empty, and its element has to be missing altogether, not present
    // without a value.
    EXPECT_FALSE(bajty.contains("NrLokalu"));
    // The run works on a copy of the firm's data.
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, przed.NazwaFirmy);
    EXPECT_EQ(s.stan.wlasna.NipFirmy, przed.NipFirmy);
    EXPECT_EQ(s.stan.wlasna.NumerLokaluFirmy, przed.NumerLokaluFirmy);
}

TEST(ZapisJpkFa, BezPliku) {
    const struct {
        const char* opis;
        QString cel;
        std::function<void(Jpk&)> przygotuj;
        QString komunikat;  // a fragment of a box shown; empty: none expected
    } przypadki[] = {
        {"a month without invoices", "1",
         [](Jpk& s) { ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:0:0")}); },
         " Brak faktur sprzedaży za 202403"},
        {"the purpose 3", "3", [](Jpk&) {}, ""},
        {"the purpose 2, which the schema does not take", "2", [](Jpk&) {}, "1"},
        {"a firm without a county", "1", [](Jpk& s) { s.stan.wlasna.PowiatFirmy.clear(); }, "owiat"},
        {"no numbering table", "1", [](Jpk& s) { QFile::remove(s.folder.plik(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")).pelna()); },
         " Błąd nr 53"},
    };
    // Each case starts from a complete setup that could be saved and then spoils one thing. The
    // change has to come after the defaults, since the case without invoices replaces the
    // numbering table written here.
    for (const auto& p : przypadki) {
        Jpk s;
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:1")});
        s.faktura(QStringLiteral("00001"), {Linia("1,00", "100,00", "23")});
        p.przygotuj(s);
        const WynikJpk w = s.zapisz(p.cel);
        EXPECT_FALSE(w.zapisano) << p.opis;
        EXPECT_TRUE(s.plik().isEmpty()) << p.opis;
        // A case without an expected text, such as purpose 3, must end silently; otherwise a box
        // with the fragment has to have been shown.
        if (!p.komunikat.isEmpty()) EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << ": " << w.komunikaty.join(u'|').toStdString();
        else EXPECT_TRUE(w.komunikaty.isEmpty()) << p.opis;
    }
}

// The body of a long month, written in runs of invoices on a few threads, holds each invoice's Faktura and
// FakturaWiersz elements as the body of that invoice alone holds them, in the invoices' order.
TEST(ZapisJpkFa, DlugiMiesiacJakKazdaFakturaOsobno) {
    DaneFirmyJpk firma;
    firma.nazwa = QStringLiteral("Hurtownia <Łąka>");
    firma.nip = QStringLiteral("5260250995");
    std::vector<FakturaJpkFa> faktury;
    for (int n = 1; n <= 333; ++n) {
        FakturaJpkFa f;
        f.KodWaluty = QStringLiteral("PLN");
        f.P_1 = QDate(2024, 3, 1 + n % 28);
        f.P_2A = QStringLiteral("%1/03").arg(n, 5, 10, QChar(u'0'));
        f.P_3A = QStringLiteral("Odbiorca \"%1\"").arg(n);
        f.P_15 = n * 123;
        f.RodzajFaktury = QStringLiteral("VAT");
        // The number of rows runs from 0 to 4, so every fifth invoice has none and rows do not
        // line up with invoices when the work is divided.
        for (int l = 0; l < n % 5; ++l) {
            WierszJpkFa w;
            w.P_7 = Item::Tekst(QStringLiteral("Towar %1 & %2").arg(n).arg(l));
            w.P_11 = n * 100 + l;
            f.wiersze.push_back(w);
        }
        faktury.push_back(f);
    }
    // The elements between the lines `od` and `do_` of a body, the lines of the two included.
    const auto bloki = [](const QByteArray& tresc, QByteArrayView od, QByteArrayView do_) {
        QByteArray wynik;
        // Each opening line needs its closing line after it. The search goes on just behind the
        // last opening, and no match gives an empty result.
        for (qsizetype p = tresc.indexOf(od); p >= 0; p = tresc.indexOf(od, p + 1)) {
            const qsizetype k = tresc.indexOf(do_, p) + do_.size();
            wynik += tresc.mid(p, k - p);
        }
        return wynik;
    };
    QByteArray faktur, wierszy;
    for (const FakturaJpkFa& f : faktury) {
        // The reference: a body of one invoice, whose elements are collected in order, header and
        // rows apart, as the file keeps them.
        const QByteArray sama = TrescJpkFa({f}, firma);
        faktur += bloki(sama, "<Faktura>", "</Faktura>\r\n");
        wierszy += bloki(sama, "<FakturaWiersz>", "</FakturaWiersz>\r\n");
    }
    const QByteArray tresc = TrescJpkFa(faktury, firma);
    EXPECT_EQ(bloki(tresc, "<Faktura>", "</Faktura>\r\n"), faktur);
    EXPECT_EQ(bloki(tresc, "<FakturaWiersz>", "</FakturaWiersz>\r\n"), wierszy);
    EXPECT_TRUE(tresc.contains("<LiczbaFaktur>333</LiczbaFaktur>"));
    // All invoices come first, then their control, and only then the rows, so the rows cannot
    // simply follow their own invoice.
    EXPECT_LT(tresc.lastIndexOf("</Faktura>"), tresc.indexOf("<FakturaCtrl>"));
    EXPECT_LT(tresc.indexOf("</FakturaCtrl>"), tresc.indexOf("<FakturaWiersz>"));
    EXPECT_TRUE(tresc.endsWith("</FakturaWierszCtrl>\r\n</JPK>\r\n"));
}

// A long month, each invoice's elements written on the thread that read it: the file holds the head and then the body
// of the month's invoices as read one after another (numbers without a file, line corrections, euro, texts to
// escape), and of two damaged files the first in the numbers' order is named.
TEST(ZapisJpkFa, DlugiMiesiacJakTrescMiesiaca) {
    constexpr int kNumerow = 300;
    Jpk s;
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:%1").arg(kNumerow)});
    for (int n = 1; n <= kNumerow; ++n) {
        // Leaves out 2 and the multiples of 37 up to 296, nine numbers in all; the message checked
        // below has to list exactly these.
        if (n % 37 == 0 || n == 2) continue;
        NaglowekTestowy h = n % 45 == 0 ? NaglowekKorektyPozycji(QString(), 1) : NaglowekTestowy{};
        h.numer = QString::number(n).rightJustified(5, u'0');
        if (n % 3 == 0) h.nazwisko = QStringLiteral("Łódzka \"Hurtownia\" & Syn <%1>").arg(n);
        if (n % 7 == 0) h.znaczniki = QStringLiteral("1000000000,00");  // the gross method
        // Not a readable date; the month must still be saved, with the same text as from the
        // direct reading.
        if (n % 11 == 0) h.data = QStringLiteral("0x-03-2024");
        QList<PozycjaTestowa> linie;
        // A correction needs its pair of lines; the other invoices get 0 to 4.
        const int ile = n % 45 == 0 ? 2 : n % 5;
        for (int l = 0; l < ile; ++l) {
            // The price is held in a variable because Linia receives a bare pointer into it. For
            // invoice 7 and its second line it is "8,50".
            const QByteArray cena = QByteArray::number(n + l) + ",50";
            linie << Linia("2,00", cena.constData(), l % 2 ? "8" : "23", "", n % 45 == 0 ? "FK01" : "FS");
            if (n % 2) linie.back().nazwa = QStringLiteral("Żółty ser 'Gouda' %1").arg(l);
            if (n == 1 || n % 50 == 0) linie.back().blok = QStringLiteral("EUR05-03-20244,500002");
        }
        s.faktura(h.numer, linie, h);
    }
    // The same files read directly and turned into text by TrescJpkFa, as the reference for the
    // file saved below.
    const MiesiacJpkFa m =
        FakturyMiesiacaJpkFa(KatalogFirmy(s.stan), 2024, 3, KopiaDanychFirmy(s.stan).nip);
    const QByteArray tresc = TrescJpkFa(m.faktury, KopiaDanychFirmy(s.stan));
    const WynikJpk w = s.zapisz();
    ASSERT_TRUE(w.zapisano) << w.komunikaty.join(u'|').toStdString();
    const QByteArray plik = CzytajPlik(Sciezka(w.sciezka));
    EXPECT_TRUE(plik.endsWith(tresc));
    // The first invoice stands where the head ends plus its place in the body, so the head holds
    // no <Faktura> of its own.
    EXPECT_EQ(plik.indexOf("<Faktura>"), plik.size() - tresc.size() + tresc.indexOf("<Faktura>"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("numerach: 2, 37, 74, 111, 148, 185, 222, 259, 296 ")));

    // Both files exist already and are replaced by a text cut off inside a quoted field. Number
    // 260 is damaged before 150, so neither the order of writing nor the faster thread may decide
    // which one is named.
    for (const char* uszkodzony : {"Fs240300260.dat", "Fs240300150.dat"})
        s.folder.zapisz(QStringLiteral("FIRMA\\Rachunki\\") + QString::fromLatin1(uszkodzony), QStringLiteral("4,\"KOWALSKI\",\"JAN"));
    const WynikJpk zle = s.zapisz();
    EXPECT_FALSE(zle.zapisano);
    EXPECT_TRUE(zle.komunikaty.join(u'|').contains(QStringLiteral("Fs240300150.dat")))
        << zle.komunikaty.join(u'|').toStdString();
    EXPECT_FALSE(zle.komunikaty.join(u'|').contains(QStringLiteral("Fs240300260.dat")));
}
