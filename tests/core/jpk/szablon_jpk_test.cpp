/*
 * Tests the steps that JPK writers share: copying the head of a template, asking for the purpose,
 * working out the period and creation time, checking the firm's data and replacing the output
 * file. A made-up JPK_VAT writer and its line rules serve the head, purpose and file tests. Head
 * copying is tried both on bytes in memory and through the search for the template in a firm
 * folder. Scripted dialogs supply the answers and record every box, so a refusal is judged by its
 * result and by what the user would see. Failed steps must leave earlier output as it was.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/jpk/szablon_jpk.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"
#include "support/szablony_jpk_testowe.h"
#include "support/zegar_staly.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

namespace {

// The rules of a writer that fills the purpose, the creation time and the subject of the JPK_VAT head.
std::vector<RegulaLinii> RegulyProby() {
    return {RegulaLinii::Wklej(6, 21, 18, "CelZlozenia", "2"),
            RegulaLinii::Wklej(7, 28, 25, "DataWytworzeniaJPK", "2024-03-15T10:30:00"),
            RegulaLinii::Wklej(13, 13, 10, "NIP", "7251002030"),
            RegulaLinii::Wklej(14, 20, 17, "PelnaNazwa", "A i B &lt;K&gt;"),
            RegulaLinii::Zastap(15, "   <tns:Email>biuro@firma.pl</tns:Email>"),
            RegulaLinii::Zastap(16, "  </tns:Podmiot1>")};
}

// The values are chosen so that the tests can tell them apart: two allowed purposes, an error text
// of its own, and different names for the temporary and the final file.
PisarzJpk PisarzProby() {
    PisarzJpk p;
    p.nazwa = QStringLiteral("JPK_VAT");
    p.pytanie = QStringLiteral("Podaj cel");
    p.tytulPytania = QStringLiteral("Cel");
    p.dozwoloneCele = {QStringLiteral("1"), QStringLiteral("2")};
    p.bladCelu = QStringLiteral("Błędnie wpisano cel złożenia !");
    p.szablon = QStringLiteral("Schemat_JPK_VAT2018.xml");
    p.folderWyjscia = QStringLiteral("JPK_VAT");
    p.plikTymczasowy = QStringLiteral("Tymcza202403.xml");
    p.plikKoncowy = QStringLiteral("JPK_VAT202403.xml");
    // This matches the last rule in RegulyProby, so the copied head ends with the closing tag of
    // the subject.
    p.ostatniaLinia = 16;
    return p;
}

// Each call collects into a new LinieXml, so the returned bytes come from this one copy. A refusal
// shows up as empty bytes and a box in d.
QByteArray Glowa(const QByteArray& szablon, int ostatnia, DialogiSkryptowe& d, bool* skopiowano = nullptr) {
    LinieXml linie;
    const bool ok = SkopiujGloweZ(szablon, QStringLiteral("Schemat_JPK_VAT2018.xml"), ostatnia, RegulyProby(), linie, d);
    if (skopiowano) *skopiowano = ok;
    return linie.tresc();
}

}  // namespace

TEST(SkopiujGlowe, WklejenieZachowujeWciecieIZnacznikZamykajacy) {
    DialogiSkryptowe d;
    const QList<QByteArray> wynik = LinieSzablonu(Glowa(SzablonJpkVat(), 16, d));
    ASSERT_EQ(wynik.size(), 16);
    EXPECT_EQ(wynik[5], QByteArray("    <tns:CelZlozenia>2</tns:CelZlozenia>"));
    EXPECT_EQ(wynik[6], QByteArray("    <tns:DataWytworzeniaJPK>2024-03-15T10:30:00</tns:DataWytworzeniaJPK>"));
    EXPECT_EQ(wynik[12], QByteArray("    <tns:NIP>7251002030</tns:NIP>"));
    EXPECT_EQ(wynik[13], QByteArray("    <tns:PelnaNazwa>A i B &lt;K&gt;</tns:PelnaNazwa>"));
    EXPECT_EQ(wynik[14], QByteArray("   <tns:Email>biuro@firma.pl</tns:Email>"));
    // Lines without a rule are copied byte for byte.
    const QList<QByteArray> szablon = LinieSzablonu(SzablonJpkVat());
    for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11}) EXPECT_EQ(wynik[i], szablon[i]) << "line " << i + 1;
    EXPECT_TRUE(d.komunikaty().isEmpty());

    // Another value length in the template, and another prefix, make no difference to the values put in.
    QList<QByteArray> inny = szablon;
    // Head and tail are measured from the two ends of the line, so the length of the old value
    // between them is free, even zero as in the next line. The prefix abc fits because it is as
    // long as tns, which keeps the head of NIP at 13 characters.
    inny[5] = "    <tns:CelZlozenia>123</tns:CelZlozenia>";
    inny[12] = "    <abc:NIP></abc:NIP>";
    const QList<QByteArray> wynikInny = LinieSzablonu(Glowa(ZLinii(inny), 16, d));
    EXPECT_EQ(wynikInny[5], wynik[5]);
    EXPECT_EQ(wynikInny[12], QByteArray("    <abc:NIP>7251002030</abc:NIP>"));
}

// The number of lines in the template need not match the last line asked for, and neither
// difference counts as an error.
TEST(SkopiujGlowe, KrotszyIDluzszySzablon) {
    DialogiSkryptowe d;
    const QByteArray pelny = SzablonJpkVat(0);
    // Longer: only the lines up to the last copied line.
    EXPECT_EQ(Glowa(SzablonJpkVat(8), 16, d), Glowa(pelny, 16, d));
    // Shorter: copied whole with the rules of the lines it has; a last line without its line end is ended.
    QList<QByteArray> linie = LinieSzablonu(pelny);
    linie = linie.mid(0, 13);
    QByteArray krotki = ZLinii(linie);
    krotki.chop(2);
    const QList<QByteArray> wynik = LinieSzablonu(Glowa(krotki, 16, d));
    ASSERT_EQ(wynik.size(), 13);
    EXPECT_EQ(wynik[12], QByteArray("    <tns:NIP>7251002030</tns:NIP>"));
    EXPECT_TRUE(Glowa(krotki, 16, d).endsWith("</tns:NIP>\r\n"));
    // A template of LF line ends gives CR LF all the same.
    QByteArray lf = pelny;
    lf.replace("\r\n", "\n");
    EXPECT_EQ(Glowa(lf, 16, d), Glowa(pelny, 16, d));
    EXPECT_TRUE(d.komunikaty().isEmpty());
}

// A rule may only overwrite the element it was written for. Any mismatch refuses the whole head,
// so a changed template cannot receive a value in the wrong place.
TEST(SkopiujGlowe, LiniaZInnymElementemOdmowiona) {
    struct Przypadek {
        const char* opis;
        int linia;  // 1-based
        const char* tresc;
        const char* element;
    };
    // The cases break head or tail by counting. With two blanks of indent the first 13 characters
    // are "  <tns:NIP>99", which is no opening tag. In the second case the last 18 characters
    // begin inside the closing tag. The self-closed element has 29 characters, but its head and
    // tail need 28 + 25 = 53.
    const Przypadek przypadki[] = {
        {"another element on the purpose line", 6, "    <tns:DataOd>2018-01-01</tns:DataOd>", "CelZlozenia"},
        {"a second element after the purpose", 6, "    <tns:CelZlozenia>1</tns:CelZlozenia><tns:X/>", "CelZlozenia"},
        {"indented by two blanks", 13, "  <tns:NIP>9999999999</tns:NIP>", "NIP"},
        {"a tail of another element", 14, "    <tns:PelnaNazwa>Nazwa</tns:Nazwisko>", "PelnaNazwa"},
        {"too short for head and tail", 7, "    <tns:DataWytworzeniaJPK/>", "DataWytworzeniaJPK"},
        {"an empty line", 6, "", "CelZlozenia"},
    };
    for (const auto& p : przypadki) {
        QList<QByteArray> linie = LinieSzablonu(SzablonJpkVat());
        linie[p.linia - 1] = p.tresc;
        DialogiSkryptowe d;
        LinieXml wyjscie;
        // A line already in the output shows that a refusal adds nothing, not even the good lines
        // before the bad one, and removes nothing.
        wyjscie.linia("przed");
        EXPECT_FALSE(SkopiujGloweZ(ZLinii(linie), QStringLiteral("Schemat_JPK_VAT2018.xml"), 16, RegulyProby(), wyjscie, d))
            << p.opis;
        EXPECT_EQ(wyjscie.tresc(), QByteArray("przed\r\n")) << p.opis;
        ASSERT_EQ(d.zapis().size(), 1u) << p.opis;
        const QString tekst = d.zapis()[0].tekst;
        EXPECT_EQ(d.zapis()[0].ikona, Ikona::Krytyczna) << p.opis;
        EXPECT_TRUE(tekst.contains(u"Schemat_JPK_VAT2018.xml")) << p.opis << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral(" w linii %1 ").arg(p.linia))) << p.opis << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QString::fromLatin1(p.element))) << p.opis << tekst.toStdString();
    }
}

TEST(SkopiujGlowe, BrakSzablonuPodajeAdresIPlik) {
    FolderTestowy folder;
    // Writing any file creates the FIRMA folder, so only the template folder is missing.
    folder.zapisz(QStringLiteral("FIRMA\\Dane.txt"), QStringLiteral("x"));
    AppState stan;
    struct Przypadek {
        QString ustawienie;
        QString adres;
    };
    // An empty setting falls back to the built-in address. The template name is appended directly,
    // so the address has to end with a slash, as both do here.
    const Przypadek przypadki[] = {{QString(), QStringLiteral("https://www.podatki.gov.pl/jpk/schemy/")},
                                   {QStringLiteral("https://example.org/schemy/"), QStringLiteral("https://example.org/schemy/")}};
    for (const auto& p : przypadki) {
        stan.pulpit.AdresSchemJpk = p.ustawienie;
        DialogiSkryptowe d;
        LinieXml linie;
        EXPECT_FALSE(SkopiujGlowe(PisarzProby(), folder.sciezka() + QStringLiteral("/FIRMA"), RegulyProby(),
                                  AdresSchemJpk(stan), linie, d));
        EXPECT_TRUE(linie.tresc().isEmpty());
        ASSERT_EQ(d.komunikaty().size(), 1);
        EXPECT_EQ(d.komunikaty()[0], QStringLiteral("Musisz do katalogu SchemyJPK wkopiowac odpowiednia scheme z ") + p.adres +
                                         QStringLiteral("Schemat_JPK_VAT2018.xml"));
        EXPECT_EQ(d.zapis()[0].ikona, Ikona::Krytyczna);
    }
    // The template is found in any letter case of its folder and name.
    folder.zapiszBajty(QStringLiteral("FIRMA\\schemyjpk\\schemat_jpk_vat2018.XML"), SzablonJpkVat());
    DialogiSkryptowe d;
    LinieXml linie;
    EXPECT_TRUE(SkopiujGlowe(PisarzProby(), folder.sciezka() + QStringLiteral("/FIRMA"), RegulyProby(),
                             AdresSchemJpk(stan), linie, d));
    EXPECT_EQ(LinieSzablonu(linie.tresc()).size(), 16);
}

// One function serves writers of different strictness. The allowed purposes decide what is
// returned, and bladCelu decides whether a wrong answer is reported or ignored.
TEST(PytajOCel, OdpowiedziWedlugPisarza) {
    PisarzJpk vat = PisarzProby();
    PisarzJpk pkpir = PisarzProby();
    pkpir.nazwa = QStringLiteral("JPK_PKPIR");
    pkpir.dozwoloneCele = {QStringLiteral("1")};
    // Without an error text of its own, this writer passes over 7 and an empty answer in silence.
    // Purpose 2 still gets a box, because the schema rather than the user's typing rules it out.
    pkpir.bladCelu.clear();
    struct Przypadek {
        const PisarzJpk* pisarz;
        std::optional<QString> odpowiedz;  // nullopt: Cancel
        std::optional<QString> cel;
        const char* komunikat;  // the box shown, "" none
    };
    const QString bladVat = QStringLiteral("Błędnie wpisano cel złożenia !");
    // Blanks around an answer are trimmed, so " 2 " gives 2. Answer 3 ends without a box for both
    // writers, although neither allows it. For JPK_VAT, Cancel is treated like an empty answer.
    const Przypadek przypadki[] = {
        {&vat, QStringLiteral("1"), QStringLiteral("1"), ""},
        {&vat, QStringLiteral("2"), QStringLiteral("2"), ""},
        {&vat, QStringLiteral(" 2 "), QStringLiteral("2"), ""},
        {&vat, QStringLiteral("3"), std::nullopt, ""},
        {&vat, QStringLiteral("7"), std::nullopt, "Błędnie wpisano cel złożenia !"},
        {&vat, QStringLiteral("5"), std::nullopt, "Błędnie wpisano cel złożenia !"},
        {&vat, QStringLiteral(""), std::nullopt, "Błędnie wpisano cel złożenia !"},
        {&vat, std::nullopt, std::nullopt, "Błędnie wpisano cel złożenia !"},
        {&pkpir, QStringLiteral("1"), QStringLiteral("1"), ""},
        {&pkpir, QStringLiteral("2"), std::nullopt,
         "Schemat JPK_PKPIR przyjmuje tylko cel złożenia 1 (złożenie JPK po raz pierwszy) !"},
        {&pkpir, QStringLiteral("3"), std::nullopt, ""},
        {&pkpir, QStringLiteral("7"), std::nullopt, ""},
        {&pkpir, QStringLiteral(""), std::nullopt, ""},
    };
    for (const auto& p : przypadki) {
        DialogiSkryptowe d;
        // Cancel and an empty text are different scripts, so they must not be merged with
        // value_or.
        if (p.odpowiedz)
            d.wpisz(*p.odpowiedz);
        else
            d.anuluj();
        const std::string opis = p.pisarz->nazwa.toStdString() + " answer '" + p.odpowiedz.value_or("<cancel>").toStdString() + "'";
        EXPECT_EQ(PytajOCel(*p.pisarz, d), p.cel) << opis;
        ASSERT_FALSE(d.zapis().empty()) << opis;
        EXPECT_EQ(d.zapis()[0].rodzaj, ZapisKomunikatu::Rodzaj::Pytanie) << opis;
        EXPECT_EQ(d.zapis()[0].tekst, QStringLiteral("Podaj cel")) << opis;
        // The question is not among komunikaty(), only in zapis(), where it comes first. An error
        // box is therefore k[0] but zapis()[1].
        const QStringList k = d.komunikaty();
        if (*p.komunikat) {
            ASSERT_EQ(k.size(), 1) << opis;
            EXPECT_EQ(k[0], QString::fromUtf8(p.komunikat)) << opis;
            EXPECT_EQ(d.zapis()[1].ikona, Ikona::Krytyczna) << opis;
            EXPECT_EQ(d.zapis()[1].tytul, QStringLiteral("Popraw !")) << opis;
        } else {
            EXPECT_TRUE(k.isEmpty()) << opis;
        }
    }
}

// A month of one digit is padded, so "2" gives 202402, and the last day follows the leap year: 29
// February 2024. Bad input gives no period instead of a corrected one: month 0 or 13, a two-digit
// year, text, empty strings, or a day that does not exist.
TEST(OkresJpk, OkresyIDataWytworzenia) {
    const auto luty = OkresJpk::ZRokuIMiesiaca(QStringLiteral("2024"), QStringLiteral("2"));
    ASSERT_TRUE(luty);
    EXPECT_EQ(luty->okres, QStringLiteral("202402"));
    EXPECT_EQ(luty->pierwszyDzien, QDate(2024, 2, 1));
    EXPECT_EQ(luty->ostatniDzien, QDate(2024, 2, 29));
    const auto marzec = OkresJpk::ZDaty(QStringLiteral("15-03-2023"));
    ASSERT_TRUE(marzec);
    EXPECT_EQ(marzec->okres, QStringLiteral("202303"));
    EXPECT_EQ(marzec->ostatniDzien, QDate(2023, 3, 31));
    for (const auto& [rok, miesiac] : {std::pair{"2024", "13"}, {"2024", "0"}, {"24", "03"}, {"2024", "x"}, {"", ""}})
        EXPECT_FALSE(OkresJpk::ZRokuIMiesiaca(QString::fromLatin1(rok), QString::fromLatin1(miesiac))) << rok << "/" << miesiac;
    EXPECT_FALSE(OkresJpk::ZDaty(QStringLiteral("31-02-2023")));

    // The working date with the clock's time of day, whatever day the clock says.
    const ZegarStaly zegar(QDate(2024, 3, 15), QTime(9, 5, 7));
    EXPECT_EQ(CzasWytworzenia(QStringLiteral("10-01-2024"), zegar), QByteArray("2024-01-10T09:05:07"));
}

TEST(SprawdzDaneFirmy, BrakujacaPozycjaNazwana) {
    AppState stan;
    stan.wlasna.NipFirmy = QStringLiteral("725-100-20-30");
    stan.wlasna.NazwaFirmy = QStringLiteral("A & B");
    stan.wlasna.PowiatFirmy = QStringLiteral("łódzki");
    stan.firma.KodUrzeduSkarbowego = QStringLiteral("1008");
    // The copy is cleaned for the file, here by dropping the hyphens of the NIP, so the checks
    // below see ten plain digits.
    const DaneFirmyJpk dane = KopiaDanychFirmy(stan);
    EXPECT_EQ(dane.nip, QStringLiteral("7251002030"));
    EXPECT_EQ(stan.wlasna.NipFirmy, QStringLiteral("725-100-20-30"));  // the shared variable stays

    struct Przypadek {
        const char* opis;
        std::function<void(DaneFirmyJpk&)> zmiana;
        // Items that only some schemas require. The NIP and the name are checked even when this
        // list is empty.
        std::initializer_list<PoleFirmyJpk> wymagane;
        const char* brak;  // "" complete
    };
    // The town is never filled in above, so the "complete" case passes only because it does not
    // ask for it, and "no town" needs no change to fail. The two county cases differ only in
    // whether the county is required.
    const Przypadek przypadki[] = {
        {"complete", [](DaneFirmyJpk&) {}, {PoleFirmyJpk::KodUrzedu, PoleFirmyJpk::Powiat}, ""},
        {"NIP with a country code", [](DaneFirmyJpk& d) { d.nip = QStringLiteral("PL7251002030"); }, {}, "NIP (10 cyfr)"},
        {"NIP too short", [](DaneFirmyJpk& d) { d.nip = QStringLiteral("725100203"); }, {}, "NIP (10 cyfr)"},
        {"no name", [](DaneFirmyJpk& d) { d.nazwa = QStringLiteral("  "); }, {}, "nazwa firmy"},
        {"no county", [](DaneFirmyJpk& d) { d.powiat.clear(); }, {PoleFirmyJpk::Powiat}, "powiat"},
        {"no county, not required", [](DaneFirmyJpk& d) { d.powiat.clear(); }, {PoleFirmyJpk::KodUrzedu}, ""},
        {"tax-office code of 3 digits", [](DaneFirmyJpk& d) { d.kodUrzedu = QStringLiteral("100"); },
         {PoleFirmyJpk::KodUrzedu}, "kod urzędu skarbowego (4 cyfry)"},
        {"no town", [](DaneFirmyJpk&) {}, {PoleFirmyJpk::Miejscowosc}, "miejscowość"},
    };
    for (const auto& p : przypadki) {
        // Every case changes its own copy, so a cleared value does not leak into the next one.
        DaneFirmyJpk d = dane;
        p.zmiana(d);
        DialogiSkryptowe dialogi;
        // An empty brak means that the check must succeed, so its first character decides the
        // expected result.
        EXPECT_EQ(SprawdzDaneFirmy(d, p.wymagane, dialogi), !*p.brak) << p.opis;
        if (*p.brak) {
            ASSERT_EQ(dialogi.komunikaty().size(), 1) << p.opis;
            EXPECT_TRUE(dialogi.komunikaty()[0].contains(QString::fromUtf8(p.brak))) << p.opis;
            EXPECT_EQ(dialogi.zapis()[0].ikona, Ikona::Krytyczna) << p.opis;
        } else {
            EXPECT_TRUE(dialogi.komunikaty().isEmpty()) << p.opis;
        }
    }
}

// A missing output folder is created in the spelling of folderWyjscia, and the returned path is
// that of the final file.
TEST(ZapiszPlikJpk, FolderWyjsciaTworzonyLubZnalezionyWKazdejWielkosciLiter) {
    FolderTestowy folder;
    const QString firma = folder.sciezka() + QStringLiteral("/FIRMA");
    QDir().mkpath(firma);
    const PisarzJpk p = PisarzProby();
    const Sciezka plik = ZapiszPlikJpk(p, firma, "nowy\r\n");
    EXPECT_EQ(plik.pelna(), firma + QStringLiteral("/JPK_VAT/JPK_VAT202403.xml"));
    EXPECT_EQ(folder.czytajBajty(QStringLiteral("FIRMA\\JPK_VAT\\JPK_VAT202403.xml")), QByteArray("nowy\r\n"));

    // The firm tree's own spelling of the folder is used; no second folder is made.
    FolderTestowy drugi;
    drugi.zapisz(QStringLiteral("FIRMA\\Jpk_Vat\\inny.txt"), QStringLiteral("x"));
    ZapiszPlikJpk(p, drugi.sciezka() + QStringLiteral("/FIRMA"), "raz\r\n");
    ZapiszPlikJpk(p, drugi.sciezka() + QStringLiteral("/FIRMA"), "dwa\r\n");  // the same period again: the newer file
    // Two files, the older inny.txt and the result, show that the second write replaced the first
    // and that no temporary file stayed.
    const auto pliki = drugi.pliki();
    ASSERT_EQ(pliki.size(), 2u);
    EXPECT_EQ(pliki.at(QStringLiteral("FIRMA/Jpk_Vat/JPK_VAT202403.xml")), QByteArray("dwa\r\n"));
}

// Both starts are tried: with an old file, which must survive byte for byte, and with an empty
// firm folder, where nothing may appear.
TEST(ZapiszPlikJpk, AwariaPrzedZamianaZostawiaStaryPlik) {
    for (const bool bylStary : {true, false}) {
        FolderTestowy folder;
        if (bylStary) folder.zapiszBajty(QStringLiteral("FIRMA\\Jpk_Vat\\JPK_VAT202403.xml"), "stary plik\r\n");
        else QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA"));
        const auto przed = folder.pliki();
        const PunktPrzepisania awaria = [](const Sciezka& tymczasowy) {
            // When the hook runs, the new content is already on disk under the temporary name.
            // Throwing here therefore tests the clean-up as well as the old file.
            EXPECT_TRUE(tymczasowy.istniejePlik());
            EXPECT_EQ(tymczasowy.nazwa(), QStringLiteral("Tymcza202403.xml"));
            throw Blad(NumerBledu::BladDostepu, QStringLiteral("awaria"));
        };
        // The error has to reach the caller, which decides how to report it, but only after the
        // temporary file is gone.
        EXPECT_THROW(ZapiszPlikJpk(PisarzProby(), folder.sciezka() + QStringLiteral("/FIRMA"), "nowy\r\n", awaria), Blad);
        EXPECT_EQ(folder.pliki(), przed) << (bylStary ? "old file" : "no old file");
    }
}
