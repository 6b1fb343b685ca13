/*
 * Checks the lines of an invoice on screen: selling from the goods list, correcting a cell,
 * deleting a line and recomputing the whole invoice. Faktura joins the program state and scripted
 * dialogs with the screen object f; a test queues the answer first and then makes the click that
 * asks for it. The click changes the lines and totals in f, while changes for the goods list come
 * back in the result for the caller to apply. Many expected numbers depend on the order of
 * rounding, because prices are rounded before the line values are built from them.
 */
#include "core/common/kodowanie.h"
#include "core/sales/lista_faktury.h"
#include "core/sales/pozycje_faktury.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
namespace P = KolumnaPozycji;
namespace L = KolumnaListyFaktury;

// One goods row of the list, as the full load shows it: VAT, gross sale price and net purchase price given.
WierszTowaru Towar1(const QString& vat, const QString& brutto, const QString& zakup, const QString& ilosc = QStringLiteral("12,00")) {
    // The row passes through the list loader as Windows-1250 text, so its cells have the form a
    // sale receives. The values stand in file order, purchase price, rate, stock, gross price,
    // which is not the order of the parameters.
    const QString linia = QStringLiteral("1,\"KAWA\",\"HURTPOL\",\"%1\",\"%2\",\"%3\",\"%4\",\"szt\",\"01-02-2020\","
                                         "\"Ogolna       00\",\"11,07\",\"\",\"10.83.11\",\"\",\"1\",\"FV 12/2020\","
                                         "\"KT001\",\"\",\"5\"\n")
                              .arg(zakup, vat, ilosc, brutto);
    ListaTowarow l = WczytajListeFaktury(DoWindows1250(linia));
    EXPECT_EQ(l.wiersze.size(), 1u);
    return l.wiersze.at(0);
}

// f starts without lines and with a deposit of 0, so the rest to pay equals the gross total until
// a test changes txtZadatek.
struct Faktura : SrodowiskoTestowe {
    PozycjeNaEkranie f;
    explicit Faktura(bool odBrutto = false) {
        stan.tryby.TrybWyboru = 1;
        stan.tryby.VatOdBrutto = odBrutto;
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        f.txtDataSprzedazy = QStringLiteral("25-01-2024");
        f.txtZadatek = QStringLiteral("0");
    }
    WynikKlikuListy sprzedaj(const WierszTowaru& w, const QString& ilosc, int kolumna = L::Ilosc) {
        dialogi.wpisz(ilosc);
        return KliknijListeTowarow(stan, f, {KomorkiListyFaktury(w), 1, kolumna}, dialogi);
    }
    // A line as the goods list would add it, with its cells given.
    void linia(const QString& netto, const QString& ilosc, const QString& vat, const QString& brutto,
               const QString& zakup = QStringLiteral("5,00"), const QString& nr = QStringLiteral("2")) {
        // Only seven cells are set; the net and gross line values stay empty until a correction or
        // a recomputation fills them.
        WierszPozycji p;
        p[P::Nazwa] = QStringLiteral("TOWAR");
        p[P::CenaNetto] = netto;
        p[P::Ilosc] = ilosc;
        p[P::Vat] = vat;
        p[P::CBrSprzed] = brutto;
        p[P::CNettoZak] = zakup;
        p[P::NrTowaru] = nr;
        f.pozycje.push_back(p);
    }
    QString komorka(int kolumna, int wiersz = 0) const { return f.pozycje.at(static_cast<std::size_t>(wiersz))[kolumna]; }
};
}  // namespace

TEST(DodaniePozycji, WartosciLiniiISumy) {
    // From net values, 10,00 / 1,23 gives 8,13, then 8,13 x 2,5 = 20,325 becomes 20,33, and 20,33
    // x 1,23 gives 25,01. From gross values, 10,00 x 2,5 stays 25 and the VAT is 25,00 - 20,33 =
    // 4,67. A discount of 12,5 counts as 12: the price 10,00 becomes 8,80, its net price 7,15, and
    // 7,15 x 1,23 gives 8,79, one grosz below the price cell.
    const struct {
        const char* opis;
        bool odBrutto;
        QString rabat, vat, brutto, zakup, ilosc;
        QString netto, wartNetto, wartBrutto, cenaBrutto, marza, sumaVat, sumaBrutto;
    } przypadki[] = {
        {"from net values", false, "", "23", "10,00", "9,00", "2,5", "8,13", "20,33", "25,01", "10,00", "-9,67", "4,68", "25,01"},
        {"from gross values", true, "", "23", "10,00", "9,00", "2,5", "8,13", "20,33", "25", "10,00", "-9,67", "4,67", "25,00"},
        {"discount 10 on 9,99", false, "10", "23", "9,99", "5,00", "1", "7,31", "7,31", "8,99", "8,99", "46,2", "1,68", "8,99"},
        {"discount 12,5 acts as 12", false, "12,5", "23", "10,00", "5,00", "1", "7,15", "7,15", "8,79", "8,80", "43", "1,64", "8,79"},
        {"ZW counts 0", false, "", "ZW", "10,00", "5,00", "2,5", "10,00", "25,00", "25", "10,00", "100", "0,00", "25,00"},
        {"no purchase price, no margin", false, "", "23", "10,00", "0,00", "1", "8,13", "8,13", "10", "10,00", "", "1,87", "10,00"},
        {"abc adds a zero line", false, "", "23", "10,00", "9,00", "abc", "8,13", "0,00", "0", "10,00", "-9,67", "0,00", "0,00"},
    };
    for (const auto& p : przypadki) {
        Faktura s(p.odBrutto);
        s.f.txtRabaTS = p.rabat;
        const WynikKlikuListy w = s.sprzedaj(Towar1(p.vat, p.brutto, p.zakup), p.ilosc);
        // An answer that is no number still adds a line, with values of zero, whereas the answer
        // "0" adds nothing.
        ASSERT_TRUE(w.dodano) << p.opis;
        ASSERT_EQ(s.f.pozycje.size(), 1u) << p.opis;
        EXPECT_EQ(s.komorka(P::CenaNetto), p.netto) << p.opis;
        EXPECT_EQ(s.komorka(P::WartNetto), p.wartNetto) << p.opis;
        EXPECT_EQ(s.komorka(P::WartBrutto), p.wartBrutto) << p.opis;
        EXPECT_EQ(s.komorka(P::CBrSprzed), p.cenaBrutto) << p.opis;
        // The margin sets the net sale price against the net purchase price: (8,13 - 9,00) / 9,00
        // = -9,67 percent. With a purchase price of 0 the cell stays blank.
        EXPECT_EQ(s.komorka(P::Marza), p.marza) << p.opis;
        EXPECT_EQ(s.komorka(P::Vat), p.vat) << p.opis;  // the text as listed
        EXPECT_EQ(s.f.lbVAT, p.sumaVat) << p.opis;
        EXPECT_EQ(s.f.LbWartoscBrSprz, p.sumaBrutto) << p.opis;
        EXPECT_EQ(s.f.lbPozostajeDoSplaty, p.sumaBrutto) << p.opis;
        EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 1.0f) << p.opis;
        EXPECT_EQ(s.komorka(P::NrKol), QStringLiteral("1")) << p.opis;
    }
}

TEST(DodaniePozycji, KomorkiLiniiStanListyIZrodlo) {
    Faktura s;
    WierszTowaru t = Towar1(QStringLiteral("23"), QStringLiteral("10,00"), QStringLiteral("9,00"), QStringLiteral("2,00"));
    WynikKlikuListy w = s.sprzedaj(t, QStringLiteral("5"));
    // A quantity larger than the stock shown is taken; the list then shows a negative stock.
    ASSERT_EQ(w.komorki.size(), 1u);
    // The stock becomes 2,00 - 5 = -3,00. It comes back as a column and its text; the row t itself
    // is not changed.
    EXPECT_EQ(w.komorki[0], std::make_pair(L::Ilosc, QStringLiteral("-3,00")));
    EXPECT_EQ(s.komorka(P::NrFaktZakupu), QStringLiteral("FV 12/2020"));
    EXPECT_EQ(s.komorka(P::Dostawca), QStringLiteral("HURTPOL"));
    EXPECT_EQ(s.komorka(P::KodTowaru), QStringLiteral("11,07"));
    EXPECT_EQ(s.komorka(P::NrKatalogowy), QStringLiteral("KT001"));
    EXPECT_EQ(s.komorka(P::DataSprzed), QStringLiteral("25-01-2024"));
    EXPECT_EQ(s.komorka(P::GrTowaru), QStringLiteral("Ogolna       00"));
    EXPECT_EQ(s.komorka(P::NrTowaru), QStringLiteral("1"));
    // The prompt names the row, the goods and the stock shown.
    EXPECT_EQ(s.dialogi.zapis().back().tekst,
              QStringLiteral("Wpisz ilość sprzedawanego towaru !\n1.KAWA\nAktualna ilość towaru = 2,00"));
    EXPECT_EQ(s.dialogi.zapis().back().tytul, QStringLiteral("Sprzedaż towaru ! pozycja 1"));

    // Other sales: the line's marks name the second goods file.
    s.stan.tryby.TrybWyboru = 5;
    s.sprzedaj(t, QStringLiteral("1"));
    EXPECT_EQ(s.komorka(P::NrFaktZakupu, 1), QStringLiteral("PozSprzedaz"));
    EXPECT_EQ(s.komorka(P::Dostawca, 1), QStringLiteral("wlasne"));
    EXPECT_EQ(s.komorka(P::NrKol, 1), QStringLiteral("2"));

    // Cancel, an empty answer and "0" add nothing; a deposit larger than the total leaves a negative rest.
    for (const QString& odp : {QString(), QStringLiteral("0")}) EXPECT_FALSE(s.sprzedaj(t, odp).dodano);
    EXPECT_FALSE(KliknijListeTowarow(s.stan, s.f, {KomorkiListyFaktury(t), 1, L::Ilosc}, s.dialogi).dodano);
    EXPECT_EQ(s.f.pozycje.size(), 2u);
    s.f.txtZadatek = QStringLiteral("100");
    s.sprzedaj(t, QStringLiteral("1"));
    // Quantities of 5, 1 and 1 at 10,00 make 70,00, and the deposit of 100 leaves -30,00.
    EXPECT_EQ(s.f.LbWartoscBrSprz, QStringLiteral("70,00"));
    EXPECT_EQ(s.f.lbPozostajeDoSplaty, QStringLiteral("-30,00"));
    EXPECT_TRUE(s.f.Label33.startsWith(QStringLiteral("Słownie; "))) << s.f.Label33.toStdString();
    // The words give the rest to pay, thirty, and not the total of seventy.
    EXPECT_TRUE(s.f.Label33.contains(QStringLiteral("trzydzieści"))) << s.f.Label33.toStdString();

    // A deposit that is no number: the line and totals stand, the rest keeps its old text.
    s.f.txtZadatek = QStringLiteral("sto");
    s.sprzedaj(t, QStringLiteral("1"));
    // Three lines stood before, so the failing deposit did not prevent the fourth from being
    // added.
    EXPECT_EQ(s.f.pozycje.size(), 4u);
    EXPECT_EQ(s.f.lbPozostajeDoSplaty, QStringLiteral("-30,00"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Błąd nr. 13 w lini 52")));
}

TEST(DodaniePozycji, ZmianaCenyBruttoWLiscie) {
    Faktura s;
    const WierszTowaru t = Towar1(QStringLiteral("23"), QStringLiteral("10,00"), QStringLiteral("9,00"));
    WynikKlikuListy w = s.sprzedaj(t, QStringLiteral("12,30"), L::BruttoS);
    EXPECT_FALSE(w.dodano);
    ASSERT_EQ(w.komorki.size(), 2u);
    // The answer had a comma, but the price goes back to the grid with a point.
    EXPECT_EQ(w.komorki[0], std::make_pair(L::BruttoS, QStringLiteral("12.30")));
    EXPECT_EQ(w.komorki[1], std::make_pair(L::Marza, QStringLiteral("11,11")));  // 10,00 net on 9,00
    EXPECT_EQ(s.dialogi.zapis().back().tytul, QStringLiteral("Zmiana ceny brutto sprzedazy ! pozycja 1"));
    const WierszTowaru bezZakupu = Towar1(QStringLiteral("23"), QStringLiteral("10,00"), QStringLiteral("0,00"));
    // Here a purchase price of 0 gives the margin "0", whereas a line that is sold keeps the
    // margin blank.
    EXPECT_EQ(s.sprzedaj(bezZakupu, QStringLiteral("12,30"), L::BruttoS).komorki[1].second, QStringLiteral("0"));
    EXPECT_TRUE(s.sprzedaj(t, QString(), L::BruttoS).komorki.empty());
    EXPECT_TRUE(s.f.pozycje.empty());
}

TEST(KorektaPozycji, SiedemKorekt) {
    // A quantity answer is a change and not the new quantity: 5 and -2 give 3, while 5 and 2 give
    // 7, so 7 x 8,13 = 56,91 net and 70,00 gross. A gross value is divided by the quantity, 30 / 3
    // = 10, and the net price 8,13 follows from that; with quantity 0 both unit prices become 0.
    // The rate zw lowers the gross price to the net 8,13.
    const struct {
        const char* opis;
        bool odBrutto;
        int kolumna;
        QString odpowiedz;
        QString netto, ilosc, brutto;  // the line before the correction
        QString cenaNetto, wartNetto, wartBrutto, cenaBrutto, iloscPo, vat;
    } przypadki[] = {
        {"net price 8,13 x 3", false, P::CenaNetto, "8,13", "1,00", "3", "1,23", "8,13", "24,39", "30,00", "10", "3", "5,61"},
        {"gross price 10,00 x 3 from gross", true, P::CBrSprzed, "10,00", "1,00", "3", "1,23", "8,13", "24,39", "30,00", "10", "3", "5,61"},
        {"quantity 5 answered -2", false, P::Ilosc, "-2", "8,13", "5", "10,00", "8,13", "24,39", "30,00", "10,00", "3", "5,61"},
        {"quantity 5 answered 2", false, P::Ilosc, "2", "8,13", "5", "10,00", "8,13", "56,91", "70,00", "10,00", "7", "13,09"},
        {"gross value on quantity 0", false, P::WartBrutto, "10,00", "8,13", "0", "10,00", "0,00", "0,00", "10,00", "0", "0", "10,00"},
        {"gross value 30 on 3 from gross", true, P::WartBrutto, "30", "8,13", "3", "10,00", "8,13", "24,39", "30,00", "10", "3", "5,61"},
        {"rate zw from the table", false, P::Vat, "zw", "8,13", "3", "10,00", "8,13", "24,39", "24,39", "8,13", "3", "0,00"},
    };
    for (const auto& p : przypadki) {
        Faktura s(p.odBrutto);
        s.linia(p.netto, p.ilosc, QStringLiteral("23"), p.brutto);
        s.dialogi.wpisz(p.odpowiedz);
        const WynikKlikuPozycji w = KliknijPozycje(s.stan, s.f, 1, p.kolumna, s.dialogi);
        EXPECT_TRUE(w.odswiezono) << p.opis;
        EXPECT_EQ(s.komorka(P::CenaNetto), p.cenaNetto) << p.opis;
        EXPECT_EQ(s.komorka(P::WartNetto), p.wartNetto) << p.opis;
        EXPECT_EQ(s.komorka(P::WartBrutto), p.wartBrutto) << p.opis;
        EXPECT_EQ(s.komorka(P::CBrSprzed), p.cenaBrutto) << p.opis;
        EXPECT_EQ(s.komorka(P::Ilosc), p.iloscPo) << p.opis;
        // With a single line the VAT total is its gross value less its net value, as in 30,00 -
        // 24,39 = 5,61.
        EXPECT_EQ(s.f.lbVAT, p.vat) << p.opis;
        EXPECT_EQ(s.f.LbWartoscBrSprz, p.wartBrutto) << p.opis;
    }
}

TEST(KorektaPozycji, IloscPrzesuwaListeTowarow) {
    Faktura s;
    s.linia(QStringLiteral("8,13"), QStringLiteral("5"), QStringLiteral("23"), QStringLiteral("10,00"));
    s.dialogi.wpisz(QStringLiteral("-2"));
    const WynikKlikuPozycji w = KliknijPozycje(s.stan, s.f, 1, P::Ilosc, s.dialogi);
    ASSERT_TRUE(w.lista.has_value());
    // Goods "2": every list row whose number contains 2 moves, as the grid's containment test does.
    std::vector<WierszTowaru> lista;
    for (const char* nr : {"1", "2", "12"}) {
        WierszTowaru t = Towar1(QStringLiteral("23"), QStringLiteral("10,00"), QStringLiteral("9,00"), QStringLiteral("4,00"));
        t.pozycja = QString::fromLatin1(nr).toInt();
        lista.push_back(t);
    }
    EXPECT_EQ(ZmienIlosciNaLiscie(lista, *w.lista), (std::vector<int>{1, 2}));
    // Two fewer sold means two more in stock: 4,00 + 2 is shown as "6", while the row that did not
    // move keeps its "4,00".
    EXPECT_EQ(KomorkaListyFaktury(lista[1], L::Ilosc), QStringLiteral("6"));
    EXPECT_EQ(KomorkaListyFaktury(lista[0], L::Ilosc), QStringLiteral("4,00"));
}

TEST(KorektaPozycji, OdmowyIBledy) {
    struct Przypadek {
        const char* opis;
        int kolumna;
        // No value means the prompt is cancelled; a text, even a blank one, is an answer.
        std::optional<QString> odpowiedz;
        QString zakup;
        QString komunikat;  // empty: none
    };
    // The check against the rate table minds letter case: "zw" is accepted as a correction and
    // "ZW" is refused, although a sale from the goods list takes "ZW" and counts it as 0. A blank
    // rate has a message of its own, different from that for an unknown rate.
    const Przypadek przypadki[] = {
        {"rate 7 is not in the table", P::Vat, QStringLiteral("7"), QStringLiteral("5,00"),
         QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek ")},
        {"rate ZW in capitals is not in the table", P::Vat, QStringLiteral("ZW"), QStringLiteral("5,00"),
         QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek ")},
        {"blank rate", P::Vat, QStringLiteral(" "), QStringLiteral("5,00"),
         QStringLiteral("Stawka Vat poza zakresem ustalonych wartości Vat w Instalacyjne>Stawki")},
        {"net price on a purchase price that is no number", P::CenaNetto, QStringLiteral("9,00"), QStringLiteral("brak"),
         QStringLiteral(" Błąd w nr 13 w linii 2")},
        {"quantity cancelled", P::Ilosc, std::nullopt, QStringLiteral("5,00"), QString()},
        {"name answered 0", P::Nazwa, QStringLiteral("0"), QStringLiteral("5,00"), QString()},
    };
    for (const Przypadek& p : przypadki) {
        Faktura s;
        s.linia(QStringLiteral("8,13"), QStringLiteral("3"), QStringLiteral("23"), QStringLiteral("10,00"), p.zakup);
        s.f.lbNetto = QStringLiteral("stare");
        // The whole line is copied, because a refusal has to leave each cell as it was, also when
        // the purchase price turns out to be no number.
        const WierszPozycji przed = s.f.pozycje[0];
        if (p.odpowiedz) s.dialogi.wpisz(*p.odpowiedz);
        else s.dialogi.anuluj();
        const WynikKlikuPozycji w = KliknijPozycje(s.stan, s.f, 1, p.kolumna, s.dialogi);
        EXPECT_FALSE(w.odswiezono) << p.opis;
        EXPECT_EQ(s.f.pozycje[0], przed) << p.opis;
        EXPECT_EQ(s.f.lbNetto, QStringLiteral("stare")) << p.opis;
        // Only the first message is compared. value(0) returns an empty text for an empty list, so
        // a missing message fails the check instead of reading outside the list.
        const QStringList k = s.dialogi.komunikaty();
        if (p.komunikat.isEmpty()) EXPECT_TRUE(k.isEmpty()) << p.opis;
        else EXPECT_EQ(k.value(0), p.komunikat) << p.opis;
    }
}

TEST(KorektaPozycji, NazwaPkwiuIKlikBezKorekty) {
    Faktura s;
    s.linia(QStringLiteral("8,13"), QStringLiteral("3"), QStringLiteral("23"), QStringLiteral("10,00"));
    // Each double quote becomes two apostrophes; the data rows enclose their fields in double
    // quotes, which a quote inside a name would break.
    s.dialogi.wpisz(QStringLiteral("KAWA \"ZŁOTA\""));
    KliknijPozycje(s.stan, s.f, 1, P::Nazwa, s.dialogi);
    EXPECT_EQ(s.komorka(P::Nazwa), QStringLiteral("KAWA ''ZŁOTA''"));
    EXPECT_EQ(s.dialogi.zapis().back().tekst,
              QStringLiteral("Poz.1.TOWAR\nAktualna nazwa towaru = TOWAR\nWpisz poprawioną nazwę towaru !"));
    // Cancelling the PKWiU prompt clears the cell, unlike a cancelled quantity, which leaves the
    // line alone.
    s.dialogi.anuluj();
    s.f.pozycje[0][P::PKWiU] = QStringLiteral("10.83");
    KliknijPozycje(s.stan, s.f, 1, P::PKWiU, s.dialogi);
    EXPECT_TRUE(s.komorka(P::PKWiU).isEmpty());
    // A click without a correction, and a click on an invoice without lines, only refresh the totals.
    s.f.pozycje[0][P::WartNetto] = QStringLiteral("24,39");
    s.f.pozycje[0][P::WartBrutto] = QStringLiteral("30,00");
    s.f.txtZadatek = QStringLiteral("40");
    EXPECT_TRUE(KliknijPozycje(s.stan, s.f, 1, P::NrKol, s.dialogi).odswiezono);
    EXPECT_EQ(s.f.lbNetto, QStringLiteral("24,39"));
    EXPECT_EQ(s.f.lbVAT, QStringLiteral("5,61"));
    EXPECT_EQ(s.f.lbPozostajeDoSplaty, QStringLiteral("-10,00"));
    s.f.pozycje.clear();
    s.f.txtZadatek.clear();
    KliknijPozycje(s.stan, s.f, 0, 0, s.dialogi);
    EXPECT_EQ(s.f.LbWartoscBrSprz, QStringLiteral("0,00"));
    EXPECT_EQ(s.f.lbPozostajeDoSplaty, QStringLiteral("0,00"));
}

TEST(UsunieciePozycji, ObnizaSumyIOddajeIlosc) {
    Faktura s;
    // A deletion needs at least two lines: an invoice without lines is refused here, and the only
    // remaining line is refused below.
    EXPECT_FALSE(UsunPozycje(s.f, 1, s.dialogi));
    s.linia(QStringLiteral("8,13"), QStringLiteral("3"), QStringLiteral("23"), QStringLiteral("10,00"));
    EXPECT_FALSE(UsunPozycje(s.f, 1, s.dialogi));
    EXPECT_EQ(s.dialogi.zapis().back().tytul, QStringLiteral("Zastanów sie co robisz!"));
    s.linia(QStringLiteral("10,00"), QStringLiteral("2"), QStringLiteral("zw"), QStringLiteral("10,00"), QStringLiteral("5,00"),
            QStringLiteral("7"));
    // Fills the line values and the totals before the deletion: 44,39 net and 50,00 gross, which
    // both fall to 20,00 once the first line is gone.
    PrzeliczWgCenNetto(s.stan, s.f);
    // This marker shows that a deletion does not touch the rest to pay; a later click on a line
    // brings it up to date.
    s.f.lbPozostajeDoSplaty = QStringLiteral("przed");
    EXPECT_FALSE(UsunPozycje(s.f, 0, s.dialogi));  // no line chosen in this window
    const auto z = UsunPozycje(s.f, 1, s.dialogi);
    // The result names the goods and the quantity to put back in stock: the deleted line held 3 of
    // goods 2.
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->nrTowaru, QStringLiteral("2"));
    EXPECT_EQ(z->zmiana, 3);
    ASSERT_EQ(s.f.pozycje.size(), 1u);
    EXPECT_EQ(s.komorka(P::NrTowaru), QStringLiteral("7"));
    EXPECT_EQ(s.f.lbNetto, QStringLiteral("20,00"));
    EXPECT_EQ(s.f.lbVAT, QStringLiteral("0,00"));
    EXPECT_EQ(s.f.LbWartoscBrSprz, QStringLiteral("20,00"));
    EXPECT_EQ(s.f.lbPozostajeDoSplaty, QStringLiteral("przed"));
}

TEST(PrzeliczenieFaktury, WgCenNettoIWgWartosciBrutto) {
    Faktura s;
    // The gross price of 1,00 is overwritten because the net price leads: 10,00 x 1,23 = 12,30,
    // and two pieces make 20,00 net and 24,60 gross.
    s.linia(QStringLiteral("10,00"), QStringLiteral("2"), QStringLiteral("23"), QStringLiteral("1,00"));
    PrzeliczWgCenNetto(s.stan, s.f);
    EXPECT_EQ(s.komorka(P::CBrSprzed), QStringLiteral("12,30"));
    EXPECT_EQ(s.komorka(P::WartNetto), QStringLiteral("20,00"));
    EXPECT_EQ(s.komorka(P::WartBrutto), QStringLiteral("24,60"));
    EXPECT_EQ(s.f.lbVAT, QStringLiteral("4,60"));
    // This recomputation writes the net total without decimals, while a deletion writes "20,00".
    EXPECT_EQ(s.f.lbNetto, QStringLiteral("20"));

    Faktura b;
    // The net price 5,00 is replaced: 1,00 / 1,23 gives 0,81, then 0,81 x 7 = 5,67 net and 5,67 x
    // 1,23 = 6,97 gross. That is not 7 x 1,00 = 7,00, because the line is rebuilt from the rounded
    // net price.
    b.linia(QStringLiteral("5,00"), QStringLiteral("7"), QStringLiteral("23"), QStringLiteral("1,00"));
    // np adds no VAT, so the whole 3,00 is net and the gross total is 6,97 + 3,00 = 9,97.
    b.linia(QStringLiteral("5,00"), QStringLiteral("1"), QStringLiteral("np"), QStringLiteral("3,00"));
    PrzeliczWgWartosciBrutto(b.stan, b.f, b.dialogi);
    EXPECT_EQ(b.komorka(P::CenaNetto), QStringLiteral("0,81"));
    EXPECT_EQ(b.komorka(P::WartNetto), QStringLiteral("5,67"));
    EXPECT_EQ(b.komorka(P::WartBrutto), QStringLiteral("6,97"));
    EXPECT_EQ(b.komorka(P::WartBrutto, 1), QStringLiteral("3,00"));
    EXPECT_EQ(b.f.lbVAT, QStringLiteral("1,30"));
    EXPECT_EQ(b.f.LbWartoscBrSprz, QStringLiteral("9,97"));
    EXPECT_TRUE(b.dialogi.komunikaty().isEmpty());

    // A line with a net price and no gross price stops the run; the lines before it stay recomputed.
    Faktura c;
    c.linia(QStringLiteral("5,00"), QStringLiteral("7"), QStringLiteral("23"), QStringLiteral("1,00"));
    c.linia(QStringLiteral("5,00"), QStringLiteral("1"), QStringLiteral("23"), QString());
    // A run that stops early does not write the total, so this marker has to survive.
    c.f.LbWartoscBrSprz = QStringLiteral("stare");
    PrzeliczWgWartosciBrutto(c.stan, c.f, c.dialogi);
    EXPECT_EQ(c.dialogi.komunikaty(), QStringList{QStringLiteral("Brak wpisanej ceny towaru  =")});
    EXPECT_EQ(c.komorka(P::WartBrutto), QStringLiteral("6,97"));
    EXPECT_EQ(c.f.LbWartoscBrSprz, QStringLiteral("stare"));

    // No lines: net total blank, the others zero, the words of zero.
    Faktura d;
    PrzeliczWgCenNetto(d.stan, d.f);
    EXPECT_TRUE(d.f.lbNetto.isEmpty());
    EXPECT_EQ(d.f.LbWartoscBrSprz, QStringLiteral("0,00"));
    EXPECT_TRUE(d.f.Label33.startsWith(QStringLiteral("Słownie; ")));
}

// Amounts of millions keep every grosz: the totals are whole grosze, not single-precision sums.
TEST(PrzeliczenieFaktury, DuzeKwotyBezUtratyGroszy) {
    // Near 1,2 million single precision moves in steps of 0,125 and cannot hold 1234567,89. The
    // rate 0 keeps gross equal to net, so the total is 1234567,89 + 3 x 0,01.
    Faktura s;
    s.linia(QStringLiteral("1234567,89"), QStringLiteral("1"), QStringLiteral("0"), QString());
    s.linia(QStringLiteral("0,01"), QStringLiteral("3"), QStringLiteral("0"), QString());
    PrzeliczWgCenNetto(s.stan, s.f);
    EXPECT_EQ(s.komorka(P::WartBrutto), QStringLiteral("1234567,89"));
    EXPECT_EQ(s.f.LbWartoscBrSprz, QStringLiteral("1234567,92"));
}
