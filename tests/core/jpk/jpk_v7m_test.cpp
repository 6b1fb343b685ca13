/*
 * Checks the monthly VAT file, from a book of entries and a computed declaration to the XML on
 * disk. The fixture writes the May 2021 book, WykonajJpkV7M reads it together with the
 * declaration, and the tests look at the result, the messages and the JPK_VAT folder. Accepted
 * runs are compared with the schema and with amounts worked from the entries, and the control
 * totals are summed again from the rows. Refused or broken runs must leave an earlier file as it
 * was. The last test calls TrescJpkV7M directly to compare long registers with rows written one at
 * a time.
 */
#include "core/common/bledy.h"
#include "core/documents/znaczniki_jpk.h"
#include "core/jpk/jpk_v7m.h"
#include "core/jpk/xml_jpk.h"
#include "support/ksiega_testowa.h"
#include "support/schemy_jpk.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// The defaults stand for a document without a goods group or a special procedure. The marks are
// packed into one text, the form in which an entry of the book carries them.
std::string ZnacznikiWpisu(const char* typ, const char* gtu = "00", const char* procedura = "nie dotyczy") {
    ZnacznikiJPK z;
    z.KodKrajuNip = z.KodKrajuSiedziby = QStringLiteral("PL");
    z.TypDokumentu = QString::fromLatin1(typ);
    z.KodGrupyTowarowej = QString::fromLatin1(gtu);
    z.Procedura = QString::fromLatin1(procedura);
    return z.Spakuj().toStdString();
}

// The list is applied after the common fields, so an entry can replace them as well as add its
// own; {17, ""} removes the tax number.
WpisKsiegi Wpis(int nr, std::initializer_list<std::pair<int, const char*>> pola, const std::string& znaczniki) {
    WpisKsiegi w = WpisTestowy(nr, {{2, "07"}, {3, "FV/1"}, {4, "Kowalski"}, {14, "05-05-2021"}, {17, "7251002030"}});
    for (const auto& [n, t] : pola) w.pole(n) = Item::Tekst(QString::fromUtf8(t));
    w.ZnacznikiJPK = Item::Tekst(QString::fromStdString(znaczniki));
    return w;
}

// A month of May 2021 with every kind of row the file knows.
std::vector<WpisKsiegi> KsiegaPelna() {
    // Entries 1 to 7 end up as sales rows and 8 to 11 as purchase rows. The first name holds
    // markup that would look like an amount element if it were not escaped, and the last entry has
    // no tax number, which gives the supplier "brak". The values checked in WartosciPlikuIKontrole
    // follow from these entries, so a change here means working them out again.
    return {
        Wpis(1, {{4, "Kowalski <K_19> & \"Syn\" 'Łódź' Żółć"}, {7, "100"}, {22, "100"}}, ZnacznikiWpisu("FSV", "09", "MRT_UZ")),
        Wpis(2, {{6, "KorektaPrzycho"}, {7, "-50,00"}, {22, "-50,00"}, {3, "KOR/1"}}, ZnacznikiWpisu("FSV")),
        Wpis(3, {{7, "300"}, {21, "100"}, {22, "200"}}, ZnacznikiWpisu("RO", "00", "KorektaPodstaw")),
        Wpis(4, {{6, "SprzedFaktNV"}, {7, "100"}, {22, "100"}}, ZnacznikiWpisu("FP")),
        Wpis(5, {{6, "SprzedFaktWDT"}, {7, "500"}, {18, "300"}, {24, "200"}, {17, "DE123456789"}},
             ZnacznikiWpisu("FSV", "00", "TTWNT")),
        Wpis(6, {{7, "100"}, {19, "100"}, {20, "0"}}, ZnacznikiWpisu("WEW", "13", "MPP")),
        Wpis(7, {{8, "50"}, {29, "50"}}, ZnacznikiWpisu("FSV")),
        Wpis(8, {{9, "1000"}, {20, "1000"}, {4, "Rolnik Jan Ślązak"}}, ZnacznikiWpisu("VRR")),
        Wpis(9, {{13, "1000"}, {28, "1000"}, {33, "50"}}, ZnacznikiWpisu("FZV")),
        Wpis(10, {{11, "5000,00"}, {28, "5000,00"}}, ZnacznikiWpisu("FZV")),
        Wpis(11, {{9, "100"}, {22, "100"}, {17, ""}}, ZnacznikiWpisu("IMP")),
    };
}
// One sale and no purchase, for the case where the purchase register has a control but no rows.
std::vector<WpisKsiegi> KsiegaSprzedazy() { return {Wpis(1, {{7, "100"}, {22, "100"}}, ZnacznikiWpisu("FSV"))}; }

// A computed declaration of May 2021 with tax due.
DeklaracjaVAT7 Deklaracja() {
    DeklaracjaVAT7 d;
    // Boxes 10 to 54 and 62 have to hold whole numbers; a text such as "400,50" is refused as not
    // computed. Other boxes stay unset unless a case fills them.
    for (int nr = 10; nr <= 54; ++nr) d.pole(nr) = QStringLiteral("0");
    d.pole(62) = QStringLiteral("0");
    // 400 at 23% gives 92. The same two figures go to the totals in 37 and 38, and with nothing to
    // deduct the tax due in 51 is 92.
    d.pole(19) = QStringLiteral("400");
    d.pole(20) = QStringLiteral("92");
    d.pole(37) = QStringLiteral("400");
    d.pole(38) = QStringLiteral("92");
    d.pole(51) = QStringLiteral("92");
    d.txtMM = QStringLiteral("05");
    d.txtRRRR = QStringLiteral("2021");
    d.txtKodUST = QStringLiteral("1435");
    // "P" writes the payer with a full name, while "F" writes a natural person and then needs a
    // birth date as well.
    d.firma.RodzajPlatnika = QStringLiteral("P");
    d.firma.NazwaFirmy = QStringLiteral("Hurt & Detal <Łukasz> \"Ogród\"");
    // Written with dashes on purpose; the file must hold 7251002030.
    d.firma.NipFirmy = QStringLiteral("725-100-20-30");
    d.firma.ImieWlasciciela = QStringLiteral("Łukasz");
    d.firma.NazwiskoWlasciciela = QStringLiteral("Żak-Nowak");
    d.firma.TelefonFirmy = QStringLiteral("42 123 45 67");
    return d;
}

struct Jpk : SrodowiskoTestowe {
    UstawieniaJpkV7M ustawienia;
    // The working date and the clock differ on purpose. The stamp in the file takes its date from
    // the first and its time from the second, giving 2021-06-15T09:05:03.
    Jpk() : SrodowiskoTestowe({.dataListy = "15-06-2021", .teraz = QDateTime(QDate(2024, 1, 1), QTime(9, 5, 3))}) {
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        // The rates used to work out tax from the net amounts of the book: 200 at 0.23 gives 46,
        // and 1000 at 0.08 gives 80.
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        // A run without the e-mail is refused, and so is one for a natural person without the
        // birth date. Both are filled here so that a case can clear one of them.
        stan.wlasna.EmailFirmy = QStringLiteral("biuro@firma.pl");
        stan.wlasna.DataUrodzeniaWlasciciela = QStringLiteral("31-01-1970");
        ustawienia.NazwaSystemu = QStringLiteral("Torvan 1.0");
        ksiega(KsiegaPelna());
    }
    // The name holds the year and month, 2105, matching the declaration. Calling it again replaces
    // the book the constructor wrote.
    void ksiega(const std::vector<WpisKsiegi>& wpisy) {
        folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2105.dta"), BajtyKsiegi(wpisy, kPolaKsiegiDlugiej));
    }
    WynikJpkV7M wykonaj(const DeklaracjaVAT7& d, const char* cel = "1") {
        // With null no answer is queued, which serves both a cancelled prompt and a run refused
        // before the question is asked.
        if (cel) dialogi.wpisz(QString::fromLatin1(cel));
        return WykonajJpkV7M(stan, d, dialogi, zegar, ustawienia);
    }
    QString sciezka(const char* nazwa) const { return folder.sciezka() + QStringLiteral("/FIRMA/JPK_VAT/") + QLatin1StringView(nazwa); }
    QByteArray plik(const char* nazwa) const { return folder.czytajBajty(QStringLiteral("FIRMA\\JPK_VAT\\") + QLatin1StringView(nazwa)); }
    // Lists whatever files are in the folder, so a working file left behind would show up next to
    // the expected one.
    QStringList wJpkVat() const { return QDir(folder.sciezka() + QStringLiteral("/FIRMA/JPK_VAT")).entryList(QDir::Files); }
};

// The elements of a file by name, in order, with their texts; and the rows' element values.
struct Element {
    QString nazwa, tekst;
};
// Flattens the XML into start tags in document order. The reader decodes character references, so
// the texts can be compared as they were typed.
std::vector<Element> Elementy(const QByteArray& xml) {
    std::vector<Element> e;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement) {
            const QString nazwa = r.name().toString();
            e.push_back({nazwa, {}});
            const auto i = e.size() - 1;
            // Reads one token ahead. For a container that token is the line break before its first
            // child, which trims to nothing. This relies on white space between tags: a child
            // directly after its parent's tag would be consumed here and not listed.
            if (r.readNext() == QXmlStreamReader::Characters) e[i].tekst = r.text().toString().trimmed();
        }
    }
    // Text that is not well formed fails the test here, even if the elements found so far would
    // satisfy it.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return e;
}
// Gives the first element of that name, so for names repeated in the rows it is the value of the
// first row that has it.
QString Wartosc(const std::vector<Element>& e, const char* nazwa) {
    for (const Element& x : e)
        if (x.nazwa == QLatin1StringView(nazwa)) return x.tekst;
    // Differs from an empty text, so Jest counts an element without content as present.
    return QStringLiteral("<none>");
}
bool Jest(const std::vector<Element>& e, const char* nazwa) { return Wartosc(e, nazwa) != u"<none>"; }

// The grosze of an amount text "12.5", "-0.5", "100".
std::int64_t Grosze(const QString& t) { return std::llround(t.toDouble() * 100); }

}  // namespace

TEST(JpkV7M, PlikiZgodneZeSchema) {
    POMIN_BEZ_SCHEM_JPK();
    // Each case changes the valid declaration, then lists elements that must be present and
    // elements that must be absent. Absence matters as much, since optional boxes are left out and
    // not written as zero.
    const struct {
        const char* opis;
        std::function<void(DeklaracjaVAT7&, Jpk&)> zmiana;
        const char* cel;
        const char* plik;
        std::vector<const char*> sa, brak;
    } przypadki[] = {
        {"tax due", [](DeklaracjaVAT7&, Jpk&) {}, "1", "JPK_V7M052021.xml", {"P_51", "P_52", "P_53", "P_62", "P_68", "P_69"},
         {"P_54", "P_55", "P_59", "P_ORDZU"}},
        {"a refund in 25 days",
         [](DeklaracjaVAT7& d, Jpk&) {
             // Input tax of 442 less the 92 due leaves a surplus of 350, all of it claimed back.
             // Tax due has to be zero then. Check10 gives the term of the refund, written as P_56.
             d.pole(51) = QStringLiteral("0");
             d.pole(43) = QStringLiteral("442");
             d.pole(48) = QStringLiteral("442");
             d.pole(53) = QStringLiteral("350");
             d.pole(54) = QStringLiteral("350");
             d.Check10 = true;
         },
         "1", "JPK_V7M052021.xml", {"P_54", "P_56", "P_62"}, {"P_55", "P_57", "P_59", "P_60"}},
        {"P_59 with P_60 and P_61",
         [](DeklaracjaVAT7& d, Jpk&) {
             // The surplus of 350 is split into a refund of 200 and 150 carried forward in box 62.
             // Check9 is the term, written as P_55, and Check8 adds P_59, which brings P_60 and
             // P_61 with it.
             d.pole(51) = QStringLiteral("0");
             d.pole(53) = QStringLiteral("350");
             d.pole(54) = QStringLiteral("200");
             d.pole(62) = QStringLiteral("150");
             d.Check9 = d.Check8 = true;
         },
         "1", "JPK_V7M052021.xml", {"P_54", "P_55", "P_59", "P_60", "P_61"}, {"P_56"}},
        {"a correction with its justification and marks, tax due",
         [](DeklaracjaVAT7& d, Jpk&) {
             // A correction: purpose 2, a justification, and a file name ending in Kor. Check1 and
             // Check5 show up as P_63 and P_67.
             d.Option5 = false;
             d.txtORDZU = QStringLiteral("Błąd w kwocie <netto> & VAT");
             d.Check1 = d.Check5 = true;
             // Boxes 68 and 69 hold reductions, here 100 and its 23% with a minus; a positive
             // value in 68 is refused.
             d.pole(68) = QStringLiteral("-100");
             d.pole(69) = QStringLiteral("-23");
         },
         "2", "JPK_V7M052021Kor.xml", {"P_ORDZU", "P_63", "P_67", "P_68"}, {"P_64"}},
        {"a natural person",
         [](DeklaracjaVAT7& d, Jpk&) { d.firma.RodzajPlatnika = QStringLiteral("F"); }, "1", "JPK_V7M052021.xml",
         {"OsobaFizyczna", "ImiePierwsze", "DataUrodzenia", "Telefon"}, {"PelnaNazwa"}},
        {"no phone, a month typed 5, an empty purchase register",
         [](DeklaracjaVAT7& d, Jpk& s) {
             d.firma.TelefonFirmy.clear();
             // The month typed as one digit must still give 05 in the file name and in the
             // message.
             d.txtMM = QStringLiteral("5");
             s.ksiega(KsiegaSprzedazy());
         },
         "1", "JPK_V7M052021.xml", {"ZakupCtrl", "SprzedazWiersz"}, {"Telefon", "ZakupWiersz"}},
    };
    for (const auto& p : przypadki) {
        Jpk s;
        DeklaracjaVAT7 d = Deklaracja();
        p.zmiana(d, s);
        const WynikJpkV7M w = s.wykonaj(d, p.cel);
        ASSERT_TRUE(w.zapisano) << p.opis << ": " << s.dialogi.komunikaty().join(u'|').toStdString();
        EXPECT_EQ(QDir::cleanPath(w.plik), QDir::cleanPath(s.sciezka(p.plik))) << p.opis;
        // Exactly one file may remain, which also rules out a leftover working file.
        EXPECT_EQ(s.wJpkVat(), QStringList{QString::fromLatin1(p.plik)}) << p.opis;
        EXPECT_EQ(BledySchemyJpk(w.plik, QStringLiteral("JPK_V7M(1)_v1-2E")), QString()) << p.opis;
        QByteArray xml = s.plik(p.plik);
        // Greater than zero excludes the NUL byte as well as bytes from 128 up, which are negative
        // when read as signed.
        for (char c : xml) ASSERT_GT(static_cast<signed char>(c), 0) << p.opis << ": not ASCII";
        EXPECT_TRUE(xml.endsWith("\r\n")) << p.opis;
        // The replace removes the CR LF pairs from `xml` itself, so a line feed that remains stood
        // alone. The text is spoilt by this, which is why the next step reads the file again.
        EXPECT_FALSE(xml.replace("\r\n", "").contains('\n')) << p.opis;
        const std::vector<Element> e = Elementy(s.plik(p.plik));
        for (const char* n : p.sa) EXPECT_TRUE(Jest(e, n)) << p.opis << ": " << n;
        for (const char* n : p.brak) EXPECT_FALSE(Jest(e, n)) << p.opis << ": " << n;
        EXPECT_EQ(Wartosc(e, "CelZlozenia"), QString::fromLatin1(p.cel)) << p.opis;
        EXPECT_EQ(Wartosc(e, "DataWytworzeniaJPK"), QStringLiteral("2021-06-15T09:05:03")) << p.opis;
        EXPECT_EQ(Wartosc(e, "NIP"), QStringLiteral("7251002030")) << p.opis;
        // The whole list is compared, so an extra warning in a successful run fails the test as
        // well.
        EXPECT_EQ(s.dialogi.komunikaty(),
                  (QStringList{QStringLiteral(" Wykonano JPK_V7M za 052021"),
                               QStringLiteral(" WPISANE do schemy XML pod adresem -") + QDir::toNativeSeparators(w.plik)}))
            << p.opis;
    }
}

TEST(JpkV7M, WartosciPlikuIKontrole) {
    Jpk s;
    DeklaracjaVAT7 d = Deklaracja();
    // The justification belongs to a correction, so the answer to the prompt is 2 and the file
    // read back is the one with Kor in its name.
    d.Option5 = false;
    d.txtORDZU = QStringLiteral("Błąd w kwocie <netto> & VAT");
    const WynikJpkV7M w = s.wykonaj(d, "2");
    ASSERT_TRUE(w.zapisano);
    const QByteArray xml = s.plik("JPK_V7M052021Kor.xml");
    const std::vector<Element> e = Elementy(xml);
    // An ampersand in a text is replaced by "i", while the angle brackets and quotes survive as
    // characters.
    EXPECT_EQ(Wartosc(e, "PelnaNazwa"), QStringLiteral("Hurt i Detal <Łukasz> \"Ogród\""));
    // The same name as raw bytes: markup characters become named entities and Polish letters
    // decimal references, such as &#321; for Ł.
    EXPECT_TRUE(xml.contains("<PelnaNazwa>Hurt i Detal &lt;&#321;ukasz&gt; &quot;Ogr&#243;d&quot;</PelnaNazwa>"));
    // The book stores a double quote as two apostrophes.
    EXPECT_EQ(Wartosc(e, "NazwaKontrahenta"), QStringLiteral("Kowalski <K_19> i ''Syn'' 'Łódź' Żółć"));
    EXPECT_EQ(Wartosc(e, "P_ORDZU"), QStringLiteral("Błąd w kwocie <netto> i VAT"));
    EXPECT_EQ(Wartosc(e, "NazwaSystemu"), QStringLiteral("Torvan 1.0"));
    EXPECT_EQ(Wartosc(e, "KodUrzedu"), QStringLiteral("1435"));
    EXPECT_EQ(Wartosc(e, "P_19"), QStringLiteral("400"));
    EXPECT_EQ(Wartosc(e, "P_10"), QStringLiteral("0"));
    EXPECT_TRUE(xml.contains("<GTU_09>1</GTU_09>"));
    // The marks packed in the entries and the elements of the file differ in spelling: MRT_UZ
    // becomes MR_UZ, TTWNT becomes TT_WNT, and VRR becomes VAT_RR.
    EXPECT_TRUE(xml.contains("<MR_UZ>1</MR_UZ>"));
    EXPECT_TRUE(xml.contains("<TT_WNT>1</TT_WNT>"));
    EXPECT_TRUE(xml.contains("<KorektaPodstawyOpodt>1</KorektaPodstawyOpodt>"));
    EXPECT_TRUE(xml.contains("<TypDokumentu>FP</TypDokumentu>"));
    EXPECT_TRUE(xml.contains("<DokumentZakupu>VAT_RR</DokumentZakupu>"));
    // The correcting entry 2 keeps its minus: -50 at 0.23 gives -11.5, written without the
    // trailing zero.
    EXPECT_TRUE(xml.contains("        <K_19>-50</K_19>\r\n        <K_20>-11.5</K_20>\r\n"));
    // Entry 5 holds 300 and 200 in two fields of the book, and the file has them as one sum.
    EXPECT_TRUE(xml.contains("<K_21>500</K_21>"));
    EXPECT_TRUE(xml.contains("<K_40>5000</K_40>\r\n        <K_41>1150</K_41>"));
    // The tax on 1000 is 230, and the 50 in field 33 of entry 9 halves it to 115.
    EXPECT_TRUE(xml.contains("<K_42>1000</K_42>\r\n        <K_43>115</K_43>"));
    EXPECT_TRUE(xml.contains("<NrDostawcy>brak</NrDostawcy>"));

    // The controls are the sums of the rows written; FP rows stay out of PodatekNalezny.
    std::int64_t nalezny = 0, naliczony = 0, wierszeS = 0, wierszeZ = 0;
    bool fp = false, sprzedaz = false;
    for (const Element& x : e) {
        if (x.nazwa == u"SprzedazWiersz") {
            sprzedaz = true;
            // The mark is cleared at each new row, since a row without a document type would
            // otherwise inherit FP from the one before it.
            fp = false;
            ++wierszeS;
        } else if (x.nazwa == u"ZakupWiersz") {
            sprzedaz = false;
            ++wierszeZ;
        } else if (x.nazwa == u"TypDokumentu") {
            // This works because the document type stands before the amounts in its row, so the
            // mark is known when the tax is reached.
            fp = x.tekst == u"FP";
        } else if (sprzedaz && !fp && (x.nazwa == u"K_16" || x.nazwa == u"K_18" || x.nazwa == u"K_20")) {
            nalezny += Grosze(x.tekst);
        } else if (!sprzedaz && (x.nazwa == u"K_41" || x.nazwa == u"K_43")) {
            naliczony += Grosze(x.tekst);
        }
    }
    // The FP row is counted here although its tax is left out of the sum.
    EXPECT_EQ(wierszeS, 7);
    EXPECT_EQ(wierszeZ, 4);
    EXPECT_EQ(Wartosc(e, "LiczbaWierszySprzedazy"), QString::number(wierszeS));
    EXPECT_EQ(Wartosc(e, "LiczbaWierszyZakupow"), QString::number(wierszeZ));
    EXPECT_EQ(Grosze(Wartosc(e, "PodatekNalezny")), nalezny);
    EXPECT_EQ(Grosze(Wartosc(e, "PodatekNaliczony")), naliczony);
    // The total is 84.50. The first two terms are entries 1 and 2, 100 and -50 at 23%. Entry 4
    // would add another 2300 if FP rows were taken in.
    EXPECT_EQ(nalezny, 2300 - 1150 + 2200 + 4600 + 500);
    // One term for each purchase, in the order of the book: 1000 at 8%, half the tax on 1000 at
    // 23%, 5000 at 23%, and 100 at 23%.
    EXPECT_EQ(naliczony, 8000 + 11500 + 115000 + 2300);
    // Has to stop the test when there are no labels, because the next lines read through the
    // value.
    ASSERT_TRUE(w.etykiety);
    EXPECT_EQ(w.etykiety->Label59, QStringLiteral("23"));
    EXPECT_EQ(w.etykiety->Label67, QString::fromLatin1(KwotaXmlZZerem(nalezny)));
}

TEST(JpkV7M, OdmowyNicNieZapisuja) {
    // The cases with a null purpose are refused before the prompt, except the cancelled one, which
    // gets the same message as a wrong answer. Purpose 3 is the way to give up and shows nothing.
    const struct {
        const char* opis;
        std::function<void(DeklaracjaVAT7&, Jpk&)> zmiana;
        const char* cel;       // the answer to the purpose prompt; null: asked nothing or cancelled
        const char* komunikat;  // a fragment of the one message; null: none
    } przypadki[] = {
        {"month 13", [](DeklaracjaVAT7& d, Jpk&) { d.txtMM = QStringLiteral("13"); }, nullptr, "13"},
        {"a path as the year", [](DeklaracjaVAT7& d, Jpk&) { d.txtRRRR = QStringLiteral("..\\x"); }, nullptr, "..\\x"},
        {"a year before the schema", [](DeklaracjaVAT7& d, Jpk&) { d.txtRRRR = QStringLiteral("2019"); }, nullptr, "2019"},
        {"no tax-office code", [](DeklaracjaVAT7& d, Jpk&) { d.txtKodUST = QStringLiteral("14"); }, nullptr, "urz"},
        {"no e-mail", [](DeklaracjaVAT7&, Jpk& s) { s.stan.wlasna.EmailFirmy.clear(); }, nullptr, "e-mail"},
        {"a wrong NIP", [](DeklaracjaVAT7& d, Jpk&) { d.firma.NipFirmy = QStringLiteral("123-45"); }, nullptr, "NIP"},
        {"no firm name", [](DeklaracjaVAT7& d, Jpk&) { d.firma.NazwaFirmy = QStringLiteral("  "); }, nullptr, "nazwa firmy"},
        {"a person without a birth date",
         [](DeklaracjaVAT7& d, Jpk& s) {
             // The default record has a birth date, which a firm of type "P" does not need, so the
             // type has to change together with clearing it.
             d.firma.RodzajPlatnika = QStringLiteral("F");
             s.stan.wlasna.DataUrodzeniaWlasciciela.clear();
         },
         nullptr, "urodzenia"},
        {"a box not computed yet", [](DeklaracjaVAT7& d, Jpk&) { d.pole(19) = QStringLiteral("400,50"); }, nullptr, "Pole 19 zawiera \"400,50\""},
        {"a box that is no number", [](DeklaracjaVAT7& d, Jpk&) { d.pole(43) = QStringLiteral("abc"); }, nullptr, "abc"},
        {"a negative surplus", [](DeklaracjaVAT7& d, Jpk&) { d.pole(39) = QStringLiteral("-5"); }, nullptr, "Pole 39"},
        {"a positive art. 89a base", [](DeklaracjaVAT7& d, Jpk&) { d.pole(68) = QStringLiteral("5"); }, nullptr, "Pole 68"},
        {"a refund without its term", [](DeklaracjaVAT7& d, Jpk&) { d.pole(54) = QStringLiteral("10"); }, nullptr, "54"},
        {"a refund with two terms",
         [](DeklaracjaVAT7& d, Jpk&) {
             // Check9 and Check12 are both terms of a refund, and a refund takes exactly one.
             d.pole(54) = QStringLiteral("10");
             d.Check9 = d.Check12 = true;
         },
         nullptr, "jeden termin"},
        {"purpose 0", [](DeklaracjaVAT7&, Jpk&) {}, "0", "2 (korekta)"},
        {"purpose 10", [](DeklaracjaVAT7&, Jpk&) {}, "10", "2 (korekta)"},
        {"an empty purpose", [](DeklaracjaVAT7&, Jpk&) {}, "", "2 (korekta)"},
        {"the prompt cancelled", [](DeklaracjaVAT7&, Jpk&) {}, nullptr, "2 (korekta)"},
        {"purpose 3 gives up", [](DeklaracjaVAT7&, Jpk&) {}, "3", nullptr},
        {"no book of the month",
         [](DeklaracjaVAT7&, Jpk& s) { QFile::remove(s.folder.sciezka() + QStringLiteral("/FIRMA/ksiega/ksie2105.dta")); },
         "1", " Błąd nr 53"},
        {"a cut book",
         [](DeklaracjaVAT7&, Jpk& s) {
             // Forty bytes off the end leave the last entry incomplete, so the damage shows only
             // after the earlier entries were read.
             QByteArray b = BajtyKsiegi(KsiegaPelna(), kPolaKsiegiDlugiej);
             b.chop(40);
             s.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2105.dta"), b);
         },
         "1", "uszkodzona"},
        {"an amount of the book that is no number",
         [](DeklaracjaVAT7&, Jpk& s) { s.ksiega({Wpis(1, {{7, "100"}, {22, "1O0"}}, ZnacznikiWpisu("FSV"))}); }, "1", "1O0"},
        // The registers are built as the book is read: a book cut further on is still named as cut.
        {"a cut book after an amount that is no number",
         [](DeklaracjaVAT7&, Jpk& s) {
             std::vector<WpisKsiegi> w = KsiegaPelna();
             // The letter O stands in place of a zero in the first entry, while the cut is at the
             // end. The message has to name the cut, although the wrong amount is met first.
             w.front().pole(22) = Item::Tekst(QStringLiteral("1O0"));
             QByteArray b = BajtyKsiegi(w, kPolaKsiegiDlugiej);
             b.chop(40);
             s.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2105.dta"), b);
         },
         "1", "uszkodzona"},
    };
    for (const auto& p : przypadki) {
        Jpk s;
        const QByteArray stary = "<stary plik/>";
        // An earlier file is in place before the refusal, so the checks below show that it was
        // neither replaced nor emptied and that nothing was added beside it.
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\JPK_VAT\\JPK_V7M052021.xml"), stary);
        DeklaracjaVAT7 d = Deklaracja();
        // Runs after the defaults, since the cases remove or replace parts that are already there.
        p.zmiana(d, s);
        const WynikJpkV7M w = s.wykonaj(d, p.cel);
        EXPECT_FALSE(w.zapisano) << p.opis;
        EXPECT_EQ(s.plik("JPK_V7M052021.xml"), stary) << p.opis;
        EXPECT_EQ(s.wJpkVat(), QStringList{QStringLiteral("JPK_V7M052021.xml")}) << p.opis;
        const QStringList k = s.dialogi.komunikaty();
        if (p.komunikat) {
            // One message and no more: a refusal must not be followed by a second box. The
            // assertion also protects the access to k[0].
            ASSERT_EQ(k.size(), 1) << p.opis << ": " << k.join(u'|').toStdString();
            EXPECT_TRUE(k[0].contains(QString::fromUtf8(p.komunikat))) << p.opis << ": " << k[0].toStdString();
        } else {
            EXPECT_TRUE(k.isEmpty()) << p.opis << ": " << k.join(u'|').toStdString();
        }
    }
}

TEST(JpkV7M, BladPrzedZamianaZostawiaStaryPlik) {
    Jpk s;
    const QByteArray stary = "<stary plik/>";
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\JPK_VAT\\JPK_V7M052021.xml"), stary);
    // The hook runs just before the new file would take the place of the old one. Throwing here
    // stands for a failure at the last moment: the old file must stay whole, the new one must be
    // gone, and the error must end in a message, not leave the call.
    s.ustawienia.przedZamiana = [](const Sciezka&) { throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu)); };
    const WynikJpkV7M w = s.wykonaj(Deklaracja());
    EXPECT_FALSE(w.zapisano);
    EXPECT_EQ(s.plik("JPK_V7M052021.xml"), stary);
    EXPECT_EQ(s.wJpkVat(), QStringList{QStringLiteral("JPK_V7M052021.xml")});
    ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].startsWith(u" Błąd nr ")) << s.dialogi.komunikaty()[0].toStdString();
}

TEST(JpkV7M, BrakujacyFolderPowstajeIStaryPlikZastapiony) {
    Jpk s;
    // The first run is not preceded by any write to JPK_VAT in this test, unlike the refusal
    // cases, which put a file there.
    EXPECT_TRUE(s.wykonaj(Deklaracja()).zapisano);
    EXPECT_EQ(s.wJpkVat(), QStringList{QStringLiteral("JPK_V7M052021.xml")});
    const QByteArray pierwszy = s.plik("JPK_V7M052021.xml");
    DeklaracjaVAT7 d = Deklaracja();
    // The clock is fixed, so an unchanged declaration would give nothing to tell the two files
    // apart. One box moved from 92 to 93 proves that the second run replaced the first.
    d.pole(51) = QStringLiteral("93");
    EXPECT_TRUE(s.wykonaj(d).zapisano);
    EXPECT_NE(s.plik("JPK_V7M052021.xml"), pierwszy);
    EXPECT_TRUE(s.plik("JPK_V7M052021.xml").contains("<P_51>93</P_51>"));
    EXPECT_EQ(s.wJpkVat(), QStringList{QStringLiteral("JPK_V7M052021.xml")});
}

// Long registers, written in runs of rows on a few threads, hold each row as a register of that row alone holds
// it, numbered on in the registers' order.
TEST(JpkV7M, DlugieRejestryJakKazdyWierszOsobno) {
    NaglowekJpkV7M n{QStringLiteral("1"), QStringLiteral("05"), QStringLiteral("2021"), QStringLiteral("1435"),
                     QStringLiteral("2021-06-15T09:05:03"), QStringLiteral("Program")};
    PodatnikJpkV7M p;
    p.nip = QStringLiteral("7251002030");
    p.pelnaNazwa = QStringLiteral("Hurt");
    p.email = QStringLiteral("a@b.pl");
    const DeklaracjaVAT7 d = Deklaracja();
    EwidencjaV7M e;
    // The index goes into the name, the document number and the amounts, so a row lost, doubled or
    // out of place changes the text. The remainder by 31 keeps the dates within May.
    for (int i = 0; i < 2500; ++i) {
        WierszSprzedazyV7M r;
        r.NrKontrahenta = QStringLiteral("brak");
        r.NazwaKontrahenta = Item::Tekst(QStringLiteral("Nabywca <%1> Łódź").arg(i));
        r.DowodSprzedazy = Item::Tekst(QStringLiteral("FV/%1").arg(i));
        r.DataWystawienia = r.DataSprzedazy = QDate(2021, 5, 1 + i % 31);
        r.K_19 = i * 100;
        r.K_20 = i * 23;
        e.sprzedaz.push_back(r);
    }
    // Fewer rows than in the sales, so the two registers are divided differently. The first row of
    // both has zero amounts.
    for (int i = 0; i < 1100; ++i) {
        WierszZakupuV7M r;
        r.NrDostawcy = QStringLiteral("brak");
        r.NazwaDostawcy = Item::Tekst(QStringLiteral("Dostawca %1 & syn").arg(i));
        r.DowodZakupu = Item::Tekst(QStringLiteral("FZ/%1").arg(i));
        r.DataZakupu = r.DataWplywu = QDate(2021, 5, 1 + i % 31);
        r.K_42 = i * 50;
        r.K_43 = i;
        e.zakupy.push_back(r);
    }
    // The rows between the lines `od` and `do_` of a file, the lines of the two included.
    const auto wiersze = [](const QByteArray& plik, QByteArrayView od, QByteArrayView do_) {
        QByteArray wynik;
        // Needs a closing line after each opening one; without any match the result is empty, as
        // for a register that has no rows.
        for (qsizetype a = plik.indexOf(od); a >= 0; a = plik.indexOf(od, a + 1))
            wynik += plik.mid(a, plik.indexOf(do_, a) + do_.size() - a);
        return wynik;
    };
    // Each row of a register as the file of that row alone holds it, numbered on.
    const auto osobno = [&](bool sprzedaz, QByteArrayView od, QByteArrayView do_, const QByteArray& lp) {
        QByteArray wynik;
        // Writes a complete file for each row, with the other register empty, and keeps only the
        // row. This is the reference the long file is measured against.
        for (std::size_t i = 0; i < (sprzedaz ? e.sprzedaz.size() : e.zakupy.size()); ++i) {
            EwidencjaV7M jeden;
            if (sprzedaz) jeden.sprzedaz = {e.sprzedaz[i]};
            else jeden.zakupy = {e.zakupy[i]};
            // A row written alone has the number 1, so it gets its place in the long register: the
            // seventh sale turns from "<LpSprzedazy>1<" into "<LpSprzedazy>7<". The "<" at the end
            // ties the match to the whole number.
            wynik += wiersze(TrescJpkV7M(n, p, d, jeden), od, do_).replace(lp + "1<", lp + QByteArray::number(qulonglong(i + 1)) + '<');
        }
        return wynik;
    };
    const QByteArray sprzedaz = osobno(true, "<SprzedazWiersz>", "</SprzedazWiersz>\r\n", "<LpSprzedazy>");
    const QByteArray zakupy = osobno(false, "<ZakupWiersz>", "</ZakupWiersz>\r\n", "<LpZakupu>");
    const QByteArray plik = TrescJpkV7M(n, p, d, e);
    // Equality of the joined text covers content, numbering and order at once, including the rows
    // where one thread's run ends and the next begins.
    EXPECT_EQ(wiersze(plik, "<SprzedazWiersz>", "</SprzedazWiersz>\r\n"), sprzedaz);
    EXPECT_EQ(wiersze(plik, "<ZakupWiersz>", "</ZakupWiersz>\r\n"), zakupy);
    // Each register is closed by its control before the next one starts, so the purchases must
    // wait until all the sales and their sums are written.
    EXPECT_LT(plik.lastIndexOf("</SprzedazWiersz>"), plik.indexOf("<SprzedazCtrl>"));
    EXPECT_LT(plik.indexOf("</SprzedazCtrl>"), plik.indexOf("<ZakupWiersz>"));
    EXPECT_LT(plik.lastIndexOf("</ZakupWiersz>"), plik.indexOf("<ZakupCtrl>"));
    EXPECT_TRUE(plik.contains("<LiczbaWierszySprzedazy>2500</LiczbaWierszySprzedazy>"));
    EXPECT_TRUE(plik.endsWith(" </Ewidencja>\r\n </JPK>\r\n"));
}
