/*
 * Prints a VAT-7 declaration on two sheets and checks the lines, the questions asked, the status
 * text in Label50 and the shared margin. The fixture records each sheet as a document of its own
 * and can refuse a chosen one or offer no printer at all. Two sample declarations supply the data,
 * and the golden files hold both sheets with an end marker after each. The tests cover a full
 * printout, a No to either question and a printer error at either sheet.
 */
#include "core/taxes/wydruk_vat7.h"

#include "core/common/app_state.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// The printout's environment: every print document kept apart, so that each sheet is compared on its own.
struct Wydruk : SrodowiskoTestowe {
    Wydruk() {
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        stan.wlasna.DataUrodzeniaWlasciciela = QStringLiteral("01-02-1970");
        stan.wlasna.EmailFirmy = QStringLiteral("biuro@sklep.pl");
        // The shared firm variables differ from the declarant the declaration holds: the printout shows the latter.
        stan.wlasna.NazwaFirmy = QStringLiteral("Inna firma");
        // These values appear in neither sample declaration, so a field taken from the shared
        // state instead of the declaration shows up as a difference from the golden text.
        stan.wlasna.NipFirmy = QStringLiteral("111-111-11-11");
        stan.wlasna.RodzajPlatnika = QStringLiteral("P");
        stan.wlasna.TelefonFirmy = QStringLiteral("000");
        // Captures the fixture's address, so the fixture has to stay in place while uslugi can
        // still be called.
        uslugi.nowyWydruk = [this]() -> std::unique_ptr<Printer> {
            // Checked before anything is recorded, so with no printer dokumenty stays empty.
            if (brakDrukarki) return nullptr;
            dokumenty.push_back(std::make_unique<DrukarkaTestowa>());
            // Only the presence of the key is looked at, not its bool. The number is the count
            // after adding, so the first sheet is 1.
            dokumenty.back()->odmowa = odmowa.count(static_cast<int>(dokumenty.size())) > 0;
            return std::make_unique<DrukarkaPrzekazana>(*dokumenty.back());
        };
    }
    // Owns the recorded sheets; the printers handed out only refer to them, so the lines can be
    // read after printing.
    std::vector<std::unique_ptr<DrukarkaTestowa>> dokumenty;
    std::map<int, bool> odmowa;  // the documents (from 1) the print service refuses
    bool brakDrukarki = false;
};

// A natural person filing the declaration, with a refund in 25 days and some marks ticked.
DeklaracjaVAT7 OsobaFizyczna() {
    DeklaracjaVAT7 d;
    d.firma.UrzadSkarbowyFirmy = QStringLiteral("US Kraków");
    d.firma.RodzajPlatnika = QStringLiteral("F");
    d.firma.NazwiskoWlasciciela = QStringLiteral("Kowalski");
    d.firma.ImieWlasciciela = QStringLiteral("Jan");
    d.firma.PeselWlasciciela = QStringLiteral("70020112345");
    d.firma.NazwaFirmy = QStringLiteral("Sklep Jan");
    d.firma.RegonFirmy = QStringLiteral("123456785");
    d.firma.NipFirmy = QStringLiteral("725-100-20-30");
    d.firma.WystawiajacyImie = QStringLiteral("Anna");
    d.firma.WystawiajacyNazwisko = QStringLiteral("Nowak");
    d.firma.TelefonFirmy = QStringLiteral("12 345 67 89");
    d.txtMM = QStringLiteral("09");
    d.txtRRRR = QStringLiteral("2024");
    d.txtKodUST = QStringLiteral("1208");
    d.txtDataVAT7 = QStringLiteral("15-10-2024");
    d.Option5 = true;
    d.Option3 = false;
    d.Check1 = d.Check3 = d.Check5 = d.Check6 = d.Check10 = true;
    // The totals are given ready made and agree with each other: input tax 300 + 460 + 1840 = 2600
    // in box 48, less 2442 in box 38, leaves the 158 of boxes 53 and 54.
    const std::pair<int, const char*> pola[] = {
        {10, "120"},  {13, "50"},   {15, "1000"}, {16, "50"},   {19, "10000"}, {20, "2300"}, {23, "400"},
        {37, "11970"}, {38, "2442"}, {39, "300"},  {40, "2000"}, {41, "460"},   {42, "8000"}, {43, "1840"},
        {48, "2600"}, {49, "0"},    {50, "0"},    {51, "0"},    {52, "0"},     {53, "158"},  {54, "158"},
        {62, "0"},    {68, "0"},    {69, "0"}};
    for (const auto& [nr, t] : pola) d.pole(nr) = QString::fromUtf8(t);
    return d;
}

// A firm's correction, only collected: the totals and the carry-over empty, no mark ticked, a long office
// name and issuer's first name.
DeklaracjaVAT7 Firma() {
    DeklaracjaVAT7 d;
    d.firma.UrzadSkarbowyFirmy = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    d.firma.NazwiskoWlasciciela = QStringLiteral("Kowalska");
    d.firma.ImieWlasciciela = QStringLiteral("Ewa");
    d.firma.NazwaFirmy = QStringLiteral("Hurtownia \"Bałtyk\" Sp. z o.o.");
    d.firma.RegonFirmy = QStringLiteral("987654321");
    d.firma.NipFirmy = QStringLiteral("7251002030");
    d.firma.WystawiajacyImie = QStringLiteral("Bartłomiej Konstanty");
    d.firma.WystawiajacyNazwisko = QStringLiteral("Wiśniewski");
    d.txtMM = QStringLiteral("12");
    d.txtRRRR = QStringLiteral("2024");
    d.txtKodUST = QStringLiteral("1011");
    d.txtDataVAT7 = QStringLiteral("10-01-2025");
    // The opposite setting of Option5 and Option3 from the natural person's declaration, so both
    // choices get printed.
    d.Option5 = false;
    d.Option3 = true;
    // Amounts with a comma and grosze, one of them with a single decimal; the other sample has
    // whole amounts only.
    d.pole(19) = QStringLiteral("500,5");
    d.pole(20) = QStringLiteral("115,12");
    d.pole(38) = QStringLiteral("115");  // not printed: the total line goes with box 37
    d.pole(51) = QStringLiteral("115");
    return d;
}

// The sheets of a golden text, each ended by a line "<koniec>".
std::vector<QStringList> Arkusze(const QString& nazwa) {
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/") + nazwa));
    // EXPECT is used because ASSERT needs a function returning void. If the file cannot be opened
    // the result is an empty list, and the sheet count checked in the first test then fails.
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly)) << nazwa.toStdString();
    // Starts with one open sheet. Each marker opens the next, so "a", marker, "b", marker and the
    // final line end give a, b and a leftover that is dropped below.
    std::vector<QStringList> arkusze(1);
    for (const QString& l : QString::fromUtf8(plik.readAll()).split(u'\n')) {
        if (l == u"<koniec>") arkusze.emplace_back();
        else arkusze.back() << l;
    }
    arkusze.pop_back();  // what follows the last end: the file's final line end
    return arkusze;
}

}  // namespace

TEST(DrukujVAT7, DwaArkuszeJakNaWzorze) {
    struct Przypadek {
        const char* wzor;
        DeklaracjaVAT7 d;
        const char* skrot;  // SkrotFirmyWybranej
        const char* email;
    };
    // The second case also changes the shared short name and empties the e-mail, two values that
    // come from the state and not from the declaration.
    const Przypadek przypadki[] = {{"vat7_osoba_fizyczna.txt", OsobaFizyczna(), "FIRMA", "biuro@sklep.pl"},
                                   {"vat7_firma.txt", Firma(), "HURTOWNIA", ""}};
    for (const auto& [wzor, d, skrot, email] : przypadki) {
        SCOPED_TRACE(wzor);
        Wydruk s;
        s.stan.firma.SkrotFirmyWybranej = QString::fromUtf8(skrot);
        s.stan.wlasna.EmailFirmy = QString::fromUtf8(email);
        const WynikVAT7 w = DrukujVAT7(d, s.stan, s.uslugi);
        EXPECT_TRUE(w.wykonano);
        EXPECT_EQ(w.deklaracja.Label50, QStringLiteral("Wydrukowane ! "));
        EXPECT_TRUE(s.stan.druk.MarginesWydruku.isEmpty());
        // One question before each sheet and no further message, so an error shown on the way
        // would fail here.
        EXPECT_EQ(s.dialogi.komunikaty(),
                  (QStringList{QStringLiteral("Upewnij się czy drukarka jest gotowa!"), QStringLiteral("Czy zmieniłes stronę VAT7 !")}));
        EXPECT_EQ(s.dialogi.zapis()[1].tytul, QStringLiteral("Sprawdź Kartkę"));
        EXPECT_EQ(s.dialogi.zapis()[1].przyciski, Przyciski::TakNie);
        EXPECT_EQ(s.dialogi.zapis()[1].ikona, Ikona::Pytanie);
        const std::vector<QStringList> arkusze = Arkusze(QString::fromUtf8(wzor));
        // Both counts must be 2 before the loop uses them as indexes.
        ASSERT_EQ(s.dokumenty.size(), 2u);
        ASSERT_EQ(arkusze.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i + 1);
            // Each sheet is one print job of its own, with the font chosen once.
            EXPECT_EQ(s.dokumenty[i]->zadania, 1);
            EXPECT_EQ(s.dokumenty[i]->czcionki, QStringList{QStringLiteral("Courier New 12 B")});
            PorownajWydruk(s.dokumenty[i]->linie, arkusze[i]);
        }
        // Printing changes nothing of the declaration but its status line.
        DeklaracjaVAT7 bezStatusu = w.deklaracja;
        // Puts the status of the input back into a copy, so that one comparison covers all the
        // remaining fields.
        bezStatusu.Label50 = d.Label50;
        EXPECT_EQ(bezStatusu, d);
    }
}

TEST(DrukujVAT7, OdpowiedzNieNaPytanie) {
    struct Przypadek {
        const char* opis;
        int odpowiedzNie;  // the question answered No: 1 the printer, 2 the sheet
        std::size_t dokumenty;
        const char* status;
        const char* margines;
    };
    const Przypadek przypadki[] = {
        {"printer not ready: nothing printed, nothing changed", 1, 0, "Wyliczone ! ", "x"},
        {"sheet not changed: the first sheet alone", 2, 1, "Wydrukowane ! ", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Wydruk s;
        // A marker: it stays after a No to the printer question and is emptied once printing has
        // begun.
        s.stan.druk.MarginesWydruku = QStringLiteral("x");
        // The printer question comes first, so reaching the sheet question needs a Yes queued
        // ahead of the No.
        if (p.odpowiedzNie == 2) s.dialogi.odpowiedz(Odpowiedz::Tak);
        s.dialogi.odpowiedz(Odpowiedz::Nie);
        DeklaracjaVAT7 d = OsobaFizyczna();
        d.Label50 = QStringLiteral("Wyliczone ! ");
        const WynikVAT7 w = DrukujVAT7(d, s.stan, s.uslugi);
        EXPECT_EQ(w.deklaracja.Label50, QString::fromUtf8(p.status));
        EXPECT_EQ(s.stan.druk.MarginesWydruku, QString::fromUtf8(p.margines));
        // The number of the question answered No is also the number of questions asked, since
        // nothing may follow a No.
        EXPECT_EQ(s.dialogi.komunikaty().size(), p.odpowiedzNie);
        ASSERT_EQ(s.dokumenty.size(), p.dokumenty);
        // A printout stopped after one sheet must still give that sheet in full, equal to the
        // first part of the golden text.
        if (p.dokumenty == 1) PorownajWydruk(s.dokumenty[0]->linie, Arkusze(QStringLiteral("vat7_osoba_fizyczna.txt"))[0]);
    }
}

TEST(DrukujVAT7, BladDrukarkiKonczyWydruk) {
    struct Przypadek {
        const char* opis;
        bool brakDrukarki;
        int odmowa;  // the document refused (0: none)
        const char* komunikat;
        const char* status;
        int pytania;
    };
    // The line number in the message tells the sheets apart: 3 for a failure at the first, 5 at
    // the second. The status stays empty unless a sheet was printed before the error.
    const Przypadek przypadki[] = {
        {"no printer at all", true, 0, " Błąd nr 68 w linii 3 Urządzenie niedostępne", "", 1},
        {"first sheet refused: no second question", false, 1, " Błąd nr 482 w linii 3", "", 1},
        {"second sheet refused: the first was printed", false, 2, " Błąd nr 482 w linii 5", "Wydrukowane ! ", 2},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Wydruk s;
        s.brakDrukarki = p.brakDrukarki;
        // Zero adds no key, so the case without a printer refuses no document.
        if (p.odmowa) s.odmowa[p.odmowa] = true;
        const WynikVAT7 w = DrukujVAT7(OsobaFizyczna(), s.stan, s.uslugi);
        EXPECT_EQ(w.deklaracja.Label50, QString::fromUtf8(p.status));
        // The printout counts as done once the first sheet is out, even if the second one is
        // refused.
        EXPECT_EQ(w.wykonano, p.odmowa == 2);
        EXPECT_TRUE(s.stan.druk.MarginesWydruku.isEmpty());
        const QStringList k = s.dialogi.komunikaty();
        // The questions asked plus one error message. A shorter list stops the test before its
        // last entry is read.
        ASSERT_EQ(k.size(), p.pytania + 1);
        // Only the start is compared, so whatever text follows the error number and line is left
        // open.
        EXPECT_TRUE(k.back().startsWith(QString::fromUtf8(p.komunikat))) << k.back().toStdString();
        EXPECT_EQ(s.dialogi.zapis().back().ikona, Ikona::Krytyczna);
    }
}
