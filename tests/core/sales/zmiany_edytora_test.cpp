/*
 * Checks the changes made to an opened invoice (lines, goods sold from the grid, payment, dates,
 * customer) and what the save does with them. A change alters the editor's fields at once and
 * returns the goods grid cells to refresh, while its effect on stock, takings, debts and the
 * receipt queue waits in the editor until ZapiszFaktureEdytora writes every file or none. So a
 * test queues the dialog answers, sets the chosen row in `stan`, makes the change, and compares
 * the files before and after the save. Correcting the customer is the exception: it writes the
 * customer file straight away.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/records/dlug.h"
#include "core/records/klient.h"
#include "core/formats/odczyt_pola.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/klient_faktury.h"
#include "core/sales/otwarcie_edytora.h"
#include "core/sales/zapis_edytora.h"
#include "core/sales/zmiany_edytora.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/proces_testowy.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>

namespace {
namespace K = KolumnaEdytora;
namespace KT = KolumnaTowaruEdytora;

Item T(const char* t) { return Item::Tekst(QString::fromUtf8(t)); }

// A debt record of an invoice: its number, sale date and amount owed.
Dlug DlugFaktury(int nr, const char* numer, const char* data, const char* kwota) {
    Dlug d;
    d.NrKolejny = Item::Liczba(nr);
    d.Nazwisko = T("KOWALSKI");
    d.Imie = T("JAN");
    d.Miejscowosc = T("Łódź");
    d.Ulica = T("Piotrkowska");
    d.Telefon = T("42 123 45 67");
    d.Poczta = T("Łódź");
    d.NrDomu = T("12");
    d.NrFaktury = T(numer);
    d.DataZakupu = T(data);
    // The amount goes in as text; after the save has changed it, a test expects a number item in
    // its place.
    d.KwotaDlugu = T(kwota);
    d.Kod = T("90-001");
    for (SplataDlugu& s : d.Splaty) s = {T(""), T("")};
    d.TerminSplaty = T("19-03-2024");
    d.Uwagi = T("");
    d.Lokal = T("3");
    d.Skrot = T("KOWAL");
    d.Nip = T("");
    d.DataPrzeniesienia = T("");
    d.Limit = T("");
    d.PoleZapasowe = T("");
    return d;
}

// Every file of the program folder with its bytes.
std::map<QString, QByteArray> Pliki(const QString& folder) {
    // A map keyed by relative path compares equal whatever order the folder is read in, and a
    // temporary file left behind shows up as an extra entry. Folders themselves are not listed.
    std::map<QString, QByteArray> p;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        QFile f(sciezka);
        f.open(QIODevice::ReadOnly);
        p[QDir(folder).relativeFilePath(sciezka)] = f.readAll();
    }
    return p;
}

// The takings file is named after the working day, so the date here must match the dataListy given
// by Edytor.
const char* const kUtarg = "FIRMA\\utarg\\UD15-03-2024.dta";
const char* const kDlugi = "FIRMA\\dlug\\Dlugi.dta";

// The editor's fixture invoice 00007 of 05-03-2024 ("Przelew 14 dni"), opened as the window opens it, with
// the working day's takings begun and a debts register holding this invoice's record (36,90 owed) and a
// record of February's invoice 00007 of the same customer.
struct Edytor : SrodowiskoTestowe {
    EdytorFaktury e;
    std::vector<WierszTowaru> towary;
    // An empty `platnosc` keeps the payment of the fixture invoice, a transfer.
    explicit Edytor(const QString& platnosc = {})
        : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024"), .fixture = QStringLiteral("korekta")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.UlamekVatA = 0.23f;
        stan.dokument.PlikDokumentu = QStringLiteral("Fs240300007.dat");
        stan.dokument.MagazynDokumentu = QStringLiteral("A");
        // This carry-over line is record 0 of the takings, so whatever a save adds starts at u[1]
        // in the tests.
        folder.zapisz(kUtarg, QStringLiteral("\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",1,100,\"0\",\"14-03-2024\",\"\",\"\",,,\"\",,\"0\"\n"));
        // Both debts have number 00007 and the same customer; only the sale date tells them apart,
        // so a change made to every match of the number would show in the February one.
        folder.zapiszBajty(kDlugi, ZapiszDlugi({DlugFaktury(1, "00007", "05-03-2024", "36,90"),
                                                DlugFaktury(2, "00007", "05-02-2024", "50,00")}));
        // The second goods file has one record, so its goods is row 1 of the grid once that file
        // is chosen.
        folder.zapisz("FIRMA\\bazy\\Pozostale.dta",
                      QStringLiteral("1,\"WIADRO\",\"\",\"5,00\",\"23\",\"4,00\",\"12,30\",\"szt\",\"01-01-2024\",\"OGOLNA       00\","
                                     "\"6,15\",\"\",\"\",\"\",\"\",\"\",\"590\",\"\",\"\"\n"));
        OtwarcieEdytora o = OtworzEdytorFaktury(stan, dialogi);
        e = std::move(o.faktura);
        towary = std::move(o.towary.lista.wiersze);
        if (!platnosc.isEmpty()) {
            e.CmbSposobPlatnosci = platnosc;
            // The payment is replaced without the editor's own payment change, so `odwrocona` is
            // set to match: false for cash, true for a payment that brings no cash into the
            // takings.
            e.odwrocona = !PlatnoscGotowkowa(platnosc);
        }
        dialogi.wyczysc();
    }
    SiatkaTowarowZmian siatka(PlikTowarowy zrodlo = PlikTowarowy::Towary) const { return {towary, zrodlo}; }
    // The line `w` (1 the first) given a quantity, net price, rate, gross price and purchase price.
    void ustaw(int w, const char* ilosc, const char* netto, const char* stawka, const char* brutto, const char* zakup = "0") {
        WierszEdytora& r = e.pozycje[static_cast<std::size_t>(w - 1)];
        r[K::Ilosc] = QString::fromUtf8(ilosc);
        r[K::CenNetSp] = QString::fromUtf8(netto);
        r[K::Vat] = QString::fromUtf8(stawka);
        r[K::CenBrSp] = QString::fromUtf8(brutto);
        r[K::CenNetZ] = QString::fromUtf8(zakup);
        // The quantity cell itself is changed here, comma to point, and is therefore written again
        // on the next line; the net price is converted in a copy.
        const double q = r[K::Ilosc].replace(u',', u'.').toDouble(), n = QString(r[K::CenNetSp]).replace(u',', u'.').toDouble();
        r[K::Ilosc] = QString::fromUtf8(ilosc);
        const double s = StawkaPozycji(r[K::Vat]);
        r[K::WarNetto] = FormatujLiczbe(q * n, u"######0.00");
        // Both values come from the net price: 2 at 10 and 23 % give 20,00 and 24,60. The gross
        // price given is not used, so it has to agree with the net one.
        r[K::WarBrutto] = FormatujLiczbe(q * n * (1 + s / 100), u"######0.00");
        SumyPozycjiEdytora(e);
    }
    WynikZmiany zmien(int w, int k) {
        // The row and column reach ZmienPozycjeEdytora only through `stan`, and the typed answer
        // has to be queued in `dialogi` before the call.
        stan.pozycje.WierszPozycji = w;
        stan.pozycje.KolumnaPozycji = k;
        return ZmienPozycjeEdytora(e, stan, siatka(), dialogi);
    }
    WynikZmiany sprzedaj(int wiersz, int kolumna = KT::Ilosc, PlikTowarowy zrodlo = PlikTowarowy::Towary) {
        stan.siatka.WierszSiatki = wiersz;
        stan.siatka.KolumnaSiatki = kolumna;
        return KliknijTowarEdytora(e, stan, {towary, zrodlo}, dialogi);
    }
    bool zapisz(const ZapisWieluPlikow::PunktKroku& p = {}) { return ZapiszFaktureEdytora(e, stan, dialogi, p); }
    std::vector<Towar> czytajTowary(const char* plik = "FIRMA\\bazy\\Towary.dta") const {
        return CzytajTowary(folder.czytajBajty(QString::fromUtf8(plik))).rekordy;
    }
    std::vector<PozycjaUtargu> utarg() const { return CzytajPozycjeUtargu(folder.czytajBajty(kUtarg)); }
    std::vector<Dlug> dlugi() const { return CzytajDlugi(folder.czytajBajty(kDlugi)).rekordy; }
    // The gross takings of the day in grosze, the carry-over line included.
    std::int64_t gotowka() const { return GotowkaDniaWGroszach(utarg()); }
    // A receipt invoice of a firm with a fiscal printer, its queue as `kolejka` holds it.
    void paragonowa() {
        stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
        e.Option2 = true;
    }
};

QString Tekst(const Item& i) { return i.tekst(); }
}  // namespace

// Tries each editable column with one typed answer. An empty `komorki` means that the change must
// not happen: the row, the gross total and the list of waiting changes then stay as they were,
// with the message of the case or with none.
TEST(ZmianaPozycjiEdytora, SzescZmianIOdmowy) {
    struct Przypadek {
        const char* opis;
        const char* ilosc;
        const char* netto;
        const char* stawka;
        const char* brutto;
        const char* zakup;
        int kolumna;
        const char* odpowiedz;
        std::map<int, QString> komorki;  // the cells after the change
        QString komunikat;               // a refusal
    };
    // The quantity typed is added, so 2 and 1 give 3, and -2 gives the refused 0. A net price of
    // 10 over a purchase price of 8 gives a margin of 2/8 = 25 %; a gross price of 123 gives net
    // 123/1,23 = 100, and the margin is 0 where the purchase price is 0. Changing the rate keeps
    // the net price and moves the gross one, 10,8 to 12,3. A rate is compared with the table as an
    // exact text, so a blank before 23 is enough to refuse it.
    const Przypadek przypadki[] = {
        {"quantity 2 and one more", "2", "10", "23", "12,3", "8", K::Ilosc, "1", {{K::Ilosc, "3"}, {K::WarNetto, "30"}, {K::WarBrutto, "36,90"}}, {}},
        {"net price 10", "2", "8", "23", "9,84", "8", K::CenNetSp, "10",
         {{K::Marza, "25"}, {K::CenBrSp, "12,3"}, {K::WarNetto, "20,00"}, {K::WarBrutto, "24,60"}}, {}},
        {"gross price 123", "2", "50", "23", "61,5", "0", K::CenBrSp, "123",
         {{K::CenNetSp, "100"}, {K::WarNetto, "200"}, {K::WarBrutto, "246,00"}, {K::Marza, "0"}}, {}},
        {"rate 8 to 23", "2", "10", "8", "10,8", "0", K::Vat, "23",
         {{K::Vat, "23"}, {K::CenBrSp, "12,3"}, {K::WarNetto, "20,00"}, {K::WarBrutto, "24,60"}}, {}},
        {"rate - gives 0", "2", "10", "23", "12,3", "0", K::Vat, "-", {{K::Vat, "-"}, {K::CenBrSp, "10"}, {K::WarBrutto, "20,00"}}, {}},
        {"name", "2", "10", "23", "12,3", "0", K::Nazwa, "KAWA ZIARNISTA", {{K::Nazwa, "KAWA ZIARNISTA"}}, {}},
        {"PKWiU", "2", "10", "23", "12,3", "0", K::PKWiU, "10.83", {{K::PKWiU, "10.83"}}, {}},
        {"ZW is no rate of the table", "2", "10", "8", "10,8", "0", K::Vat, "ZW", {},
         " Wpisana stawka VAT jest poza zakresu obowiązujących stawek "},
        {"23 after a blank", "2", "10", "8", "10,8", "0", K::Vat, " 23", {},
         " Wpisana stawka VAT jest poza zakresu obowiązujących stawek "},
        {"an empty rate", "2", "10", "8", "10,8", "0", K::Vat, "", {},
         "Stawka Vat poza zakresem ustalonych wartości Vat w Instalacyjne>Stawki"},
        {"quantity 2 less 2", "2", "10", "23", "12,3", "0", K::Ilosc, "-2", {},
         "Wpisanie do faktury pozycji z zerową wartością nie ma sensu - możesz usunać pozycję funkcją Usuń"},
        {"quantity answer 0", "2", "10", "23", "12,3", "0", K::Ilosc, "0", {}, {}},
    };
    for (const Przypadek& p : przypadki) {
        Edytor z;
        z.ustaw(1, p.ilosc, p.netto, p.stawka, p.brutto, p.zakup);
        const WierszEdytora przed = z.e.pozycje[0];
        const QString bruttoPrzed = z.e.LbWartoscBrSprz;
        z.dialogi.wpisz(QString::fromUtf8(p.odpowiedz));
        const WynikZmiany w = z.zmien(1, p.kolumna);
        EXPECT_EQ(w.zmieniono, !p.komorki.empty()) << p.opis;
        for (const auto& [k, t] : p.komorki) EXPECT_EQ(z.e.pozycje[0][k], t) << p.opis << " column " << k;
        if (p.komorki.empty()) {
            EXPECT_EQ(z.e.pozycje[0], przed) << p.opis;
            EXPECT_EQ(z.e.LbWartoscBrSprz, bruttoPrzed) << p.opis;
            EXPECT_FALSE(ZmianyCzekaja(z.e)) << p.opis;
        }
        EXPECT_EQ(z.dialogi.komunikaty(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat}) << p.opis;
    }
}

// One change is followed from the grid to all the files, with the receipt queue in three states:
// waiting (.FAK), already printed (.RAH) or absent.
TEST(ZmianaPozycjiEdytora, IloscDochodziDoPlikowDopieroPrzyZapisie) {
    // Quantity 2 to 3 of KAWA (goods 3, stock 15,00) on a transfer invoice, as a receipt invoice with a queue
    // waiting, printed, or none.
    enum class Kolejka { Brak, Czeka, Wydrukowana };
    for (Kolejka k : {Kolejka::Brak, Kolejka::Czeka, Kolejka::Wydrukowana}) {
        Edytor z;
        z.paragonowa();
        // Three queue records stand against three invoice lines, so the first record is the one
        // that belongs to the changed line.
        if (k == Kolejka::Czeka) z.folder.zapisz("FIRMA\\paragon\\PF240300007.FAK", "\"3\",\"x\"\n\"5\",\"y\"\n\"1\",\"z\"\n");
        if (k == Kolejka::Wydrukowana) z.folder.zapisz("FIRMA\\paragon\\PF240300007.RAH", "\"3\",\"x\"\n");
        // A third line, so that the queue holds three.
        z.e.pozycje.push_back(z.e.pozycje[1]);
        z.ustaw(1, "2", "10", "23", "12,3");
        const std::int64_t gotowka = z.gotowka();
        const auto przed = Pliki(z.folder.sciezka());
        z.dialogi.wpisz(QStringLiteral("1"));
        const WynikZmiany w = z.zmien(1, K::Ilosc);
        ASSERT_TRUE(w.zmieniono);
        EXPECT_EQ(Pliki(z.folder.sciezka()), przed) << "nothing is written before the save";
        EXPECT_TRUE(ZmianyCzekaja(z.e));
        // The goods grid shows the stock of goods 3 one lower, and no other row.
        ASSERT_EQ(w.towary.size(), 1u);
        EXPECT_EQ(KomorkaTowaruEdytora(z.towary[static_cast<std::size_t>(w.towary[0].wiersz)], KT::NrKol), QStringLiteral("3"));
        EXPECT_EQ(w.towary[0].tekst, QStringLiteral("14"));
        // A receipt already printed brings a warning only; the change itself goes on.
        EXPECT_EQ(z.dialogi.komunikaty(),
                  k == Kolejka::Wydrukowana ? QStringList{" Brak możliwości wydruku ponownego paragonu !"} : QStringList());

        ASSERT_TRUE(z.zapisz()) << z.dialogi.komunikaty().join(u'|').toStdString();
        EXPECT_FALSE(ZmianyCzekaja(z.e));
        EXPECT_EQ(Tekst(z.czytajTowary()[2].Ilosc), QStringLiteral("14,00"));
        EXPECT_EQ(Tekst(z.czytajTowary()[2].DataOstatniejSprzedazy), QStringLiteral("15-03-2024"));
        const std::vector<PozycjaUtargu> u = z.utarg();
        // Carry-over, the piece sold, and an "F" line that takes its amount back out. The last two
        // cancel each other, which is why the day's cash stays equal although goods left the
        // stock.
        ASSERT_EQ(u.size(), 3u);
        EXPECT_EQ(Tekst(u[1].NrTowaru), QStringLiteral("3"));
        EXPECT_EQ(Tekst(u[1].Ilosc), QStringLiteral("1"));
        EXPECT_EQ(Tekst(u[2].NrTowaru), QStringLiteral("F"));
        EXPECT_EQ(Tekst(u[2].Nazwa), QStringLiteral("Storno utargu z faktury nr 00007-przelewem"));
        EXPECT_EQ(z.gotowka(), gotowka) << "a transfer invoice brings no cash";
        const auto kolejka = z.folder.czytajBajty("FIRMA\\paragon\\PF240300007.FAK");
        if (k == Kolejka::Czeka) {
            const std::vector<PozycjaUtargu> q = CzytajPozycjeUtargu(kolejka);
            ASSERT_EQ(q.size(), 3u);
            EXPECT_EQ(Tekst(q[0].Ilosc), QStringLiteral("3"));
            EXPECT_EQ(z.e.Label26, QStringLiteral("Zamienny Paragon do tego rachunku jest przygotowany !"));
        } else {
            // An added quantity updates a waiting queue but does not start one, unlike a sale from
            // the goods grid.
            EXPECT_TRUE(kolejka.isEmpty()) << "no queue is made where none waits";
        }
        // Only this invoice's debt changes, by the change of its gross total (24,60 to 36,90).
        const std::vector<Dlug> d = z.dlugi();
        ASSERT_EQ(d.size(), 2u);
        // 36,90 + (36,90 - 24,60) = 49,20: the difference is added to what is owed; the debt is
        // not set to the new total.
        EXPECT_EQ(LiczbaRegionalna(d[0].KwotaDlugu, Niepoprawny::LiczbaNaPoczatku), 49.2);
        EXPECT_TRUE(d[0].KwotaDlugu.jestLiczba());
        EXPECT_EQ(Tekst(d[1].KwotaDlugu), QStringLiteral("50,00"));
    }
}

TEST(UtargEdytora, KwotyZapisaneZCalychGroszy) {
    // Every writer of the editor's takings on a transfer invoice (and the payment change on a cash one): the
    // amount of its "F" line stands in the file as the grosze give it, never with the digits of a float.
    struct Przypadek {
        const char* opis;
        std::function<void(Edytor&)> zmiana;
        QString kwota;  // item 6 of the last "F" line
    };
    // The "F" line has the opposite sign to the change: one piece less at 24,6 gives 24.6, one
    // more at 133,4 gives -133.4, and two removed at 24,6 give 49.2. Card payment takes out the
    // whole invoice, 24,60 + 0,62 = 25,22. A float holding 24.6 and written with more digits would
    // read 24.6000003814697, and the text comparison would fail.
    const Przypadek przypadki[] = {
        {"quantity less 1 at 24,6", [](Edytor& z) {
             z.ustaw(1, "2", "20", "23", "24,6");
             z.dialogi.wpisz(QStringLiteral("-1"));
             ASSERT_TRUE(z.zmien(1, K::Ilosc).zmieniono);
         }, "24.6"},
        {"quantity plus 1 at 133,4", [](Edytor& z) {
             z.ustaw(1, "1", "108,46", "23", "133,4");
             z.dialogi.wpisz(QStringLiteral("1"));
             ASSERT_TRUE(z.zmien(1, K::Ilosc).zmieniono);
         }, "-133.4"},
        {"removal of 2 at 24,6", [](Edytor& z) {
             z.ustaw(1, "2", "20", "23", "24,6");
             z.stan.pozycje.WierszPozycji = 1;
             ASSERT_TRUE(UsunPozycjeEdytora(z.e, z.stan, z.siatka(), z.dialogi).zmieniono);
         }, "49.2"},
        {"a sale from the goods grid", [](Edytor& z) {
             z.dialogi.wpisz(QStringLiteral("1"));
             ASSERT_TRUE(z.sprzedaj(3).zmieniono);
         }, "-11.69"},
        {"cash to card", [](Edytor& z) {
             z.e.CmbSposobPlatnosci = QStringLiteral("Gotowka");
             // The fixture invoice is a transfer, already reversed; these two fields make it a
             // cash one, so the change to a card has something to reverse.
             z.e.odwrocona = false;
             z.ustaw(1, "1", "20", "23", "24,6");
             z.ustaw(2, "1", "0,5", "23", "0,62");
             z.e.CmbSposobPlatnosci = QStringLiteral("Karta");
             ASSERT_TRUE(ZmienSposobPlatnosciEdytora(z.e, z.stan, z.dialogi));
         }, "-25.22"},
    };
    for (const Przypadek& p : przypadki) {
        Edytor z;
        p.zmiana(z);
        ASSERT_TRUE(z.zapisz()) << p.opis << z.dialogi.komunikaty().join(u'|').toStdString();
        const std::vector<PozycjaUtargu> u = z.utarg();
        ASSERT_FALSE(u.empty()) << p.opis;
        EXPECT_EQ(Tekst(u.back().NrTowaru), QStringLiteral("F")) << p.opis;
        EXPECT_TRUE(u.back().CenaBrutto.jestLiczba()) << p.opis;
        EXPECT_EQ(Tekst(u.back().CenaBrutto), p.kwota) << p.opis;
    }
}

// The same figures have to come out whether the line is worked out from gross or from net, which
// Option6 switches.
TEST(SprzedazWEdytorze, WartosciLinii) {
    // KAWA MIELONA (grid row 3) at 12,30 gross, 23 %, bought at 11,50 net: with the purchase price set to 7,50
    // and a discount of 10 %, two pieces.
    for (const bool odBrutto : {true, false}) {
        Edytor z;
        // Set in the loaded grid row only; the goods file keeps its 11,50.
        z.towary[2].rekord.CenaNettoZakupu = T("7,50");
        z.e.txtRabaTS = QStringLiteral("10");
        z.e.Option6 = odBrutto;
        const std::size_t przed = z.e.pozycje.size();
        const double vat = QString(z.e.lbVAT).replace(u',', u'.').toDouble();
        z.dialogi.wpisz(QStringLiteral("2"));
        const WynikZmiany w = z.sprzedaj(3);
        ASSERT_TRUE(w.zmieniono);
        ASSERT_EQ(z.e.pozycje.size(), przed + 1);
        const WierszEdytora& n = z.e.pozycje.back();
        // 12,30 less 10 % is 11,07; net is 11,07/1,23 = 9; two pieces make 22,14 and 18,00; the
        // margin is (9 - 7,50)/7,50 = 20 %.
        EXPECT_EQ(n[K::CenBrSp], QStringLiteral("11,07")) << odBrutto;
        EXPECT_EQ(n[K::CenNetSp], QStringLiteral("9")) << odBrutto;
        EXPECT_EQ(n[K::WarBrutto], QStringLiteral("22,14")) << odBrutto;
        EXPECT_EQ(n[K::WarNetto], QStringLiteral("18,00")) << odBrutto;
        EXPECT_EQ(n[K::Marza], QStringLiteral("20")) << odBrutto;
        EXPECT_EQ(n[K::Vat], QStringLiteral("23")) << odBrutto;
        EXPECT_EQ(n[K::NrTowaru], QStringLiteral("3")) << odBrutto;
        // 4,14 of VAT more.
        EXPECT_DOUBLE_EQ(z.e.lbVAT.replace(u',', u'.').toDouble(), vat + 4.14) << odBrutto;
        ASSERT_FALSE(w.towary.empty());
        EXPECT_EQ(w.towary[0].tekst, QStringLiteral("13,00")) << odBrutto;
    }
}

// Sells from each goods file and checks that the rate stays the same text from the grid through
// the invoice line, the takings, the queue and the saved invoice. A zw rate must not turn into 0
// on the way.
TEST(SprzedazWEdytorze, PlikiPoZapisie) {
    struct Przypadek {
        const char* opis;
        int wiersz;
        PlikTowarowy zrodlo;
        const char* ilosc;
        QString stawka;  // column 5, the queue's and the takings' rate
        bool towaryZmienione, pozostaleZmienione;
    };
    // The answer 0,0 is accepted and adds a line with no quantity, but the stock file must then
    // stay untouched.
    const Przypadek przypadki[] = {
        {"a goods of 23 %", 3, PlikTowarowy::Towary, "2", "23", true, false},
        {"exempt goods stay exempt", 5, PlikTowarowy::Towary, "1", "zw", true, false},
        {"goods of the second file", 1, PlikTowarowy::Pozostale, "1", "23", false, true},
        {"an answer 0,0 adds a zero line", 3, PlikTowarowy::Towary, "0,0", "23", false, false},
    };
    for (const Przypadek& p : przypadki) {
        Edytor z;
        z.paragonowa();
        // The grid rows must be those of the second file before the sale, since row 1 is looked up
        // in them.
        if (p.zrodlo == PlikTowarowy::Pozostale) z.towary = WybierzZrodloTowarow(z.stan, PlikTowarowy::Pozostale, z.dialogi).lista.wiersze;
        const QByteArray towary = z.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
        const QByteArray pozostale = z.folder.czytajBajty("FIRMA\\bazy\\Pozostale.dta");
        z.dialogi.wpisz(QString::fromUtf8(p.ilosc));
        ASSERT_TRUE(z.sprzedaj(p.wiersz, KT::Ilosc, p.zrodlo).zmieniono) << p.opis;
        const WierszEdytora n = z.e.pozycje.back();
        EXPECT_EQ(n[K::Vat], p.stawka) << p.opis;
        if (p.zrodlo == PlikTowarowy::Pozostale) {
            EXPECT_EQ(n[K::NrFaktZakupu], QStringLiteral("PozSprzedaz")) << p.opis;
            EXPECT_EQ(n[K::Dostawca], QStringLiteral("wlasne")) << p.opis;
        }
        ASSERT_TRUE(z.zapisz()) << p.opis << z.dialogi.komunikaty().join(u'|').toStdString();
        // Comparing != with the flag tests both ways: the file sold from has changed and the other
        // one has not.
        EXPECT_EQ(z.folder.czytajBajty("FIRMA\\bazy\\Towary.dta") != towary, p.towaryZmienione) << p.opis;
        EXPECT_EQ(z.folder.czytajBajty("FIRMA\\bazy\\Pozostale.dta") != pozostale, p.pozostaleZmienione) << p.opis;
        const std::vector<PozycjaUtargu> u = z.utarg();
        ASSERT_GE(u.size(), 2u) << p.opis;
        EXPECT_EQ(Tekst(u[1].StawkaVat), p.stawka) << p.opis;
        EXPECT_EQ(Tekst(u[1].NrKatalogowy), QStringLiteral("00007/03")) << p.opis;
        const std::vector<PozycjaUtargu> q = CzytajPozycjeUtargu(z.folder.czytajBajty("FIRMA\\paragon\\PF240300007.FAK"));
        // No queue existed, so the sale has made one with its own line only; the two older lines
        // are not added.
        ASSERT_EQ(q.size(), 1u) << p.opis;
        EXPECT_EQ(Tekst(q[0].StawkaVat), p.stawka) << p.opis;
        // The invoice file holds the line, and opened again shows it.
        const PlikFaktury f = CzytajFakture(z.folder.plik("FIRMA\\Rachunki\\Fs240300007.dat")).faktura;
        ASSERT_EQ(f.pozycje.size(), 3u) << p.opis;
        EXPECT_EQ(Tekst(f.pozycje.back().StawkaVat), p.stawka) << p.opis;
    }
}

// Answering in the gross price column sells nothing: it only reprices the goods in the grid. 24,60
// at 23 % gives net 20, which has to come back as a cell to refresh as well.
TEST(SprzedazWEdytorze, ZmianaCenyZmieniaTylkoSiatke) {
    Edytor z;
    const auto przed = Pliki(z.folder.sciezka());
    const std::size_t linie = z.e.pozycje.size();
    z.dialogi.wpisz(QStringLiteral("24,60"));
    const WynikZmiany w = z.sprzedaj(3, KT::BruttoS);
    EXPECT_FALSE(w.zmieniono);
    ASSERT_EQ(w.towary.size(), 3u);
    EXPECT_EQ(w.towary[0].tekst, QStringLiteral("24,60"));
    EXPECT_EQ(w.towary[2].kolumna, KT::NettoSpr);
    EXPECT_EQ(w.towary[2].tekst, QStringLiteral("20"));
    EXPECT_EQ(z.e.pozycje.size(), linie);
    EXPECT_FALSE(ZmianyCzekaja(z.e));
    EXPECT_EQ(Pliki(z.folder.sciezka()), przed);
}

TEST(UsuniecieLiniiEdytora, ZmniejszaSumyIOddajeWszystko) {
    Edytor z;
    z.paragonowa();
    z.folder.zapisz("FIRMA\\paragon\\PF240300007.FAK", "\"3\",\"x\"\n\"5\",\"y\"\n");
    z.ustaw(1, "1", "4", "zw", "4");
    // One piece in each line, and VAT in the second only, so its removal must take exactly 100, 23
    // and 123 off the totals.
    z.ustaw(2, "1", "100", "23", "123");
    const double netto = z.e.lbNetto.replace(u',', u'.').toDouble(), brutto = z.e.LbWartoscBrSprz.replace(u',', u'.').toDouble();
    const double vat = z.e.lbVAT.replace(u',', u'.').toDouble();
    const std::int64_t gotowka = z.gotowka();
    z.stan.pozycje.WierszPozycji = 2;
    const WynikZmiany w = UsunPozycjeEdytora(z.e, z.stan, z.siatka(), z.dialogi);
    ASSERT_TRUE(w.zmieniono);
    ASSERT_EQ(z.e.pozycje.size(), 1u);
    EXPECT_DOUBLE_EQ(QString(z.e.lbNetto).replace(u',', u'.').toDouble(), netto - 100);
    EXPECT_DOUBLE_EQ(QString(z.e.lbVAT).replace(u',', u'.').toDouble(), vat - 23);
    EXPECT_DOUBLE_EQ(QString(z.e.LbWartoscBrSprz).replace(u',', u'.').toDouble(), brutto - 123);
    // Goods 5 (CUKIER, the second line) shows its stock back in the grid.
    ASSERT_EQ(w.towary.size(), 1u);
    EXPECT_EQ(KomorkaTowaruEdytora(z.towary[static_cast<std::size_t>(w.towary[0].wiersz)], KT::NrKol), QStringLiteral("5"));
    ASSERT_TRUE(z.zapisz());
    EXPECT_EQ(Tekst(z.czytajTowary()[4].Ilosc), QStringLiteral("31,00"));
    const std::vector<PozycjaUtargu> u = z.utarg();
    ASSERT_EQ(u.size(), 3u);
    // The takings get a line of -1 piece and an "F" line against it, so the cash stays the same.
    EXPECT_EQ(Tekst(u[1].Ilosc), QStringLiteral("-1"));
    EXPECT_EQ(z.gotowka(), gotowka);
    // The second record of the queue goes together with the second line.
    EXPECT_EQ(CzytajPozycjeUtargu(z.folder.czytajBajty("FIRMA\\paragon\\PF240300007.FAK")).size(), 1u);
    // The debt follows the total below zero: 36,90 - 123 = -86,10. It is not held at 0.
    EXPECT_DOUBLE_EQ(LiczbaRegionalna(z.dlugi()[0].KwotaDlugu, Niepoprawny::LiczbaNaPoczatku), 36.90 - 123);

    // The only line is refused and nothing changes.
    z.dialogi.wyczysc();
    // Row 1 is now the only line, and an invoice has to keep one.
    z.stan.pozycje.WierszPozycji = 1;
    EXPECT_FALSE(UsunPozycjeEdytora(z.e, z.stan, z.siatka(), z.dialogi).zmieniono);
    EXPECT_EQ(z.dialogi.komunikaty(), QStringList{"Wstaw drugą pozycję wówczas możesz usunąć pierwszą!"});
    EXPECT_EQ(z.e.pozycje.size(), 1u);
}

// Goods are found by the whole number: 1 must not match 10 or 11, whose texts begin with it.
TEST(UsuniecieLiniiEdytora, TowarNumer1ZmieniaTylkoWiersz1) {
    Edytor z;
    // Goods numbered 1, 10 and 11 in the grid.
    z.towary.resize(3);
    z.towary[1].rekord.Nr = Item::Liczba(10);
    z.towary[2].rekord.Nr = Item::Liczba(11);
    z.e.pozycje[1][K::NrTowaru] = QStringLiteral("1");
    z.e.pozycje[1][K::Ilosc] = QStringLiteral("1,5");
    z.stan.pozycje.WierszPozycji = 2;
    const WynikZmiany w = UsunPozycjeEdytora(z.e, z.stan, z.siatka(), z.dialogi);
    ASSERT_EQ(w.towary.size(), 1u);
    EXPECT_EQ(w.towary[0].wiersz, 0);
}

TEST(SposobPlatnosciEdytora, CzternascieSposobow) {
    const struct {
        const char* sposob;
        int dni;
        bool pytanie;
        QString storno;
    } sposoby[] = {
        {"Gotowka", 0, false, {}},
        {"Przelew 3 dni", 3, true, "-przelewem"},
        {"Przelew 7 dni", 7, true, "-przelewem"},
        {"Przelew 14 dni", 14, true, "-przelewem"},
        {"Przelew 21 dni", 21, true, "-przelewem"},
        {"Przelew 30 dni", 30, true, "-przelewem"},
        {"Przelew 60 dni", 60, true, "-przelewem"},
        {"Przelew 90 dni", 90, true, "-przelewem"},
        {"Kompensata", 0, true, "-przelewem"},
        {"Przelew", 0, true, "-przelewem"},
        {"Faktoring", 0, true, "-przelewem"},
        {"Wpłata częsciowa", 0, true, "-przelewem"},
        {"Karta", 0, false, "- zapłacono kartą płatniczą"},
        {"Przedpłata", 0, false, "-przelewem"},
    };
    // A shorter list would be indexed past its end in the loop, which also fixes the order and
    // spelling of the ways.
    ASSERT_EQ(SposobyPlatnosci().size(), 14);
    for (int i = 0; i < 14; ++i) {
        const auto& s = sposoby[i];
        EXPECT_EQ(SposobyPlatnosci()[i], QString::fromUtf8(s.sposob));
        const OpisPlatnosci o = OpiszPlatnosc(QString::fromUtf8(s.sposob));
        EXPECT_EQ(o.dni, s.dni) << s.sposob;
        EXPECT_EQ(o.pytanieODlug, s.pytanie) << s.sposob;
        // Cash has no reversal text at all; value_or turns that into the empty text of the table.
        EXPECT_EQ(o.storno.value_or(QString()), s.storno) << s.sposob;
    }
}

// Changing cash to a transfer asks whether to enter a debt. The payment and the due date change
// whatever the answer, but a debt record and the reversal in the takings come only with Tak, a
// phone number and no earlier record of this invoice.
TEST(SposobPlatnosciEdytora, TerminPytanieIOdmowy) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edytor&)> przygotuj;
        std::vector<Odpowiedz> odpowiedzi;
        QString komunikat;  // the last message shown
        bool dlug;          // a debt record appended at the save
    };
    // The first three cases empty the register, since the one from Edytor already holds this
    // invoice; the last case leaves it in place to be refused.
    const Przypadek przypadki[] = {
        {"Tak enters the debt", [](Edytor& z) { z.folder.zapiszBajty(kDlugi, {}); }, {Odpowiedz::Tak}, "Faktura zapisana ", true},
        {"Nie writes nothing", [](Edytor& z) { z.folder.zapiszBajty(kDlugi, {}); }, {Odpowiedz::Nie}, "Faktura zapisana ", false},
        {"no phone", [](Edytor& z) { z.folder.zapiszBajty(kDlugi, {}); z.e.txtTelefon.clear(); }, {Odpowiedz::Tak}, " Wpisz nr telefonu !", false},
        {"already in the debts", [](Edytor&) {}, {Odpowiedz::Tak}, "Ten Nr faktury juz był wpisany do długów ew. popraw długach !", false},
    };
    for (const Przypadek& p : przypadki) {
        // Starts from cash, not reversed, so that the change to a transfer has something to
        // reverse.
        Edytor z(QStringLiteral("Gotowka"));
        p.przygotuj(z);
        const QByteArray utarg = z.folder.czytajBajty(kUtarg);
        z.e.CmbSposobPlatnosci = QStringLiteral("Przelew 14 dni");
        for (Odpowiedz o : p.odpowiedzi) z.dialogi.odpowiedz(o);
        ASSERT_TRUE(ZmienSposobPlatnosciEdytora(z.e, z.stan, z.dialogi)) << p.opis;
        // 05-03-2024 plus 14 days: the term is counted from the sale date and not from the working
        // day.
        EXPECT_EQ(z.e.txtTerminPlatnosci, QStringLiteral("19-03-2024")) << p.opis;
        EXPECT_EQ(z.e.lbIloscDni.trimmed(), QStringLiteral("14")) << p.opis;
        const QStringList k = z.dialogi.komunikaty();
        // "Faktura zapisana " comes from the save further down, so it cannot be the last message
        // yet.
        if (!p.komunikat.startsWith(u"Faktura")) {
            EXPECT_EQ(k.last(), p.komunikat) << p.opis;
        }
        const bool zapisano = p.komunikat.startsWith(u"Faktura") || p.komunikat.startsWith(u" Wpisz") || p.komunikat.startsWith(u"Ten");
        if (zapisano) {
            ASSERT_TRUE(z.zapisz()) << p.opis;
        }
        const std::vector<Dlug> d = z.dlugi();
        if (p.dlug) {
            ASSERT_EQ(d.size(), 1u) << p.opis;
            EXPECT_EQ(Tekst(d[0].NrKolejny), QStringLiteral("1"));
            EXPECT_EQ(Tekst(d[0].Uwagi), QStringLiteral("Fs240300007.dat"));
            EXPECT_EQ(Tekst(d[0].TerminSplaty), QStringLiteral("19-03-2024"));
            // One record, one line.
            EXPECT_EQ(z.folder.czytajBajty(kDlugi).count('\n'), 1) << p.opis;
        }
        // A change to a transfer reverses the invoice in the takings only after Tak.
        EXPECT_EQ(z.folder.czytajBajty(kUtarg) != utarg, p.dlug) << p.opis;
    }
}

// The reversal depends on whether the invoice already stands reversed, not on the number of
// changes: the first transfer reverses it, the second adds nothing, and the return to cash cancels
// it.
TEST(SposobPlatnosciEdytora, KasaDniaWracaPoPowrocieDoGotowki) {
    Edytor z(QStringLiteral("Gotowka"));
    // With the fixture's record of this invoice left in, the first Tak would be refused.
    z.folder.zapiszBajty(kDlugi, {});
    const std::int64_t przed = z.gotowka();
    for (const char* s : {"Przelew 7 dni", "Przelew 14 dni", "Gotowka"}) {
        z.e.CmbSposobPlatnosci = QString::fromUtf8(s);
        z.dialogi.odpowiedz(Odpowiedz::Tak);
        ZmienSposobPlatnosciEdytora(z.e, z.stan, z.dialogi);
    }
    ASSERT_TRUE(z.zapisz()) << z.dialogi.komunikaty().join(u'|').toStdString();
    const std::vector<PozycjaUtargu> u = z.utarg();
    ASSERT_EQ(u.size(), 3u) << "one reversal and its cancelling";
    EXPECT_EQ(z.gotowka(), przed);
    // Back in cash the whole total counts as paid, so nothing remains.
    EXPECT_EQ(z.e.txtZadatek, z.e.LbWartoscBrSprz);
    EXPECT_EQ(z.e.LbPozostajeDoSplaty, QStringLiteral("0,00"));
}

// An empty payment counts as 0. The function needs no files, so a bare editor is enough.
TEST(SposobPlatnosciEdytora, PozostajeDoSplaty) {
    const struct {
        const char* wplata;
        QString pozostaje;
    } przypadki[] = {{"0,50", "249,50"}, {"100,00", "150,00"}, {"0,00", "250,00"}, {"", "250,00"}};
    for (const auto& p : przypadki) {
        EdytorFaktury e;
        e.LbWartoscBrSprz = QStringLiteral("250,00");
        e.txtZadatek = QString::fromUtf8(p.wplata);
        ZmienZadatekEdytora(e);
        EXPECT_EQ(e.LbPozostajeDoSplaty, p.pozostaje) << p.wplata;
    }
}

// The first case crosses a year: 11 days to the end of December and 10 in January make 21. A term
// before the sale date gives a negative count and no message. With a sale date that cannot be read
// the chosen term is still set, the count is emptied and the message appears.
TEST(DatyEdytora, DniOdSprzedazyDoTerminu) {
    const struct {
        const char* sprzedaz;
        QDate termin;
        QString dni;
        bool komunikat;
    } przypadki[] = {
        {"20-12-2023", QDate(2024, 1, 10), "21", false},
        {"05-03-2024", QDate(2024, 3, 19), "14", false},
        {"19-03-2024", QDate(2024, 3, 5), "-14", false},
        {"05-03-202", QDate(2024, 3, 19), "", true},
        {"31-02-2024", QDate(2024, 3, 19), "", true},
    };
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s;
        EdytorFaktury e;
        e.txtDataSprzedazy = QString::fromUtf8(p.sprzedaz);
        WybierzDateEdytora(e, KalendarzEdytora::TerminPlatnosci, p.termin, s.dialogi);
        EXPECT_EQ(e.txtTerminPlatnosci, p.termin.toString(QStringLiteral("dd-MM-yyyy"))) << p.sprzedaz;
        EXPECT_EQ(e.lbIloscDni, p.dni) << p.sprzedaz;
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral("Brak ustalonej daty! ")), p.komunikat) << p.sprzedaz;
    }
}

TEST(ZmianyCzekajaceEdytora, ZamkniecieBezZapisuNieZmieniaNiczego) {
    Edytor z;
    const auto przed = Pliki(z.folder.sciezka());
    z.dialogi.wpisz(QStringLiteral("1"));
    z.zmien(1, K::Ilosc);
    z.dialogi.wpisz(QStringLiteral("2"));
    z.sprzedaj(3);
    z.stan.pozycje.WierszPozycji = 1;
    UsunPozycjeEdytora(z.e, z.stan, z.siatka(), z.dialogi);
    ASSERT_TRUE(ZmianyCzekaja(z.e));
    // While changes wait no receipt may be printed: the files on disk do not hold them yet.
    EXPECT_TRUE(OdmowaParagonuPrzyZmianach(z.e, z.dialogi));
    z.dialogi.wyczysc();
    z.dialogi.odpowiedz(Odpowiedz::Anuluj);
    // Anuluj keeps the editor open and the changes with it; Nie closes it and drops them, so the
    // files stay equal and printing is no longer refused.
    EXPECT_FALSE(ZamknijEdytorFaktury(z.e, z.stan, z.dialogi));
    EXPECT_TRUE(ZmianyCzekaja(z.e));
    z.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_TRUE(ZamknijEdytorFaktury(z.e, z.stan, z.dialogi));
    EXPECT_EQ(Pliki(z.folder.sciezka()), przed);
    EXPECT_FALSE(OdmowaParagonuPrzyZmianach(z.e, z.dialogi));
}

TEST(ZmianyCzekajaceEdytora, AwariaZapisuZostawiaPlikiIZmiany) {
    // A quantity change, a sale from the second goods file and a payment change wait; the save fails at
    // each of the files it writes, in three ways.
    const char* const pliki[] = {"FIRMA\\bazy\\Towary.dta", "FIRMA\\bazy\\Pozostale.dta", "FIRMA\\paragon\\PF240300007.FAK",
                                 kUtarg, kDlugi, "FIRMA\\Rachunki\\Fs240300007.dat"};
    // Matched by index with `pliki`: each is the name under which that file is first written
    // before it takes its place. The goods files have names of their own, the other four add a T.
    const char* const tymczasowe[] = {"FIRMA\\bazy\\Tymcz.dta", "FIRMA\\bazy\\TymczP.dta", "FIRMA\\paragon\\PF240300007T.FAK",
                                      "FIRMA\\utarg\\UD15-03-2024T.dta", "FIRMA\\dlug\\DlugiT.dta", "FIRMA\\Rachunki\\Fs240300007T.dat"};
    // These changes reach all six files: the quantity touches the goods, the queue, the takings
    // and the debt, the sale touches the second goods file, and the invoice itself is written by
    // the save.
    const auto zmiany = [](Edytor& z) {
        z.paragonowa();
        z.folder.zapisz("FIRMA\\paragon\\PF240300007.FAK", "\"3\",\"x\"\n\"5\",\"y\"\n");
        z.dialogi.wpisz(QStringLiteral("1"));
        z.zmien(1, K::Ilosc);
        z.towary = WybierzZrodloTowarow(z.stan, PlikTowarowy::Pozostale, z.dialogi).lista.wiersze;
        z.dialogi.wpisz(QStringLiteral("1"));
        z.sprzedaj(1, KT::Ilosc, PlikTowarowy::Pozostale);
        z.dialogi.wyczysc();
        // A failed ASSERT leaves only this lambda, not the test around it.
        ASSERT_TRUE(ZmianyCzekaja(z.e));
    };
    KrotkieOczekiwanie krotko;
    for (int i = 0; i < static_cast<int>(std::size(pliki)); ++i) {
        for (const char* sposob : {"temporary file cannot be made", "file held by another writer", "full disk"}) {
            Edytor z;
            zmiany(z);
            const auto przed = Pliki(z.folder.sciezka());
            const QString opis = QString::fromUtf8(pliki[i]) + u' ' + QString::fromUtf8(sposob);
            bool zapisano = true;
            if (sposob[0] == 't') {
                // A folder with something in it stands where the temporary file should be, so the
                // file cannot be created there, nor the folder simply replaced.
                QDir().mkpath(z.folder.plik(QString::fromUtf8(tymczasowe[i])).pelna() + QStringLiteral("/x"));
                zapisano = z.zapisz();
                QDir(z.folder.plik(QString::fromUtf8(tymczasowe[i])).pelna()).removeRecursively();
            } else if (sposob[0] == 'f' && sposob[1] == 'i') {
                // The lock lives until the end of this block, so it covers the save and is gone
                // before the files are read for comparison.
                BlokadaZapisu blokada(z.folder.plik(QString::fromUtf8(pliki[i])));
                zapisano = z.zapisz();
            } else {
                // The disk takes no more than the file sizes it holds: every new temporary file fails.
                const int kod = WProcesie([&] {
                    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an
                    // error the save can handle. The limit and the signal setting last for the
                    // whole process, which is why this runs in a separate one.
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit limit{64, 64};
                    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
                    return z.zapisz() ? 1 : 0;
                });
                // 1 means saved, 0 refused and 99 that the limit could not be set; everything but
                // 0 counts as saved, so a process that went wrong fails the test.
                zapisano = kod != 0;
            }
            EXPECT_FALSE(zapisano) << opis.toStdString();
            // Equal snapshots also prove that files prepared before the failing one were not put
            // in place and that no temporary file stays.
            EXPECT_EQ(Pliki(z.folder.sciezka()), przed) << opis.toStdString();
            EXPECT_TRUE(ZmianyCzekaja(z.e)) << opis.toStdString();
            if (sposob[0] == 'f' && sposob[1] == 'u') break;  // one file is enough for the full disk
        }
    }
}

TEST(PoprawaKlientaEdytora, ZmieniaTylkoJedenRekord) {
    const auto rekord = [](const char* skrot, const char* kraj, const char* nipEu, const char* vat) {
        Klient k;
        // All fields become empty texts first, so that every record is written complete although
        // only five of them are filled below.
        std::apply([](auto&... pole) { ((pole = Item::Tekst(QString())), ...); }, k.pola());
        k.NazwiskoKl = T("FIRMA");
        k.SkrotKl = T(skrot);
        k.KRAJ = T(kraj);
        k.NipSEU = T(nipEu);
        k.VatKl = T(vat);
        return k;
    };
    struct Przypadek {
        const char* opis;
        const char* skrot;
        qint16 numer;
        bool zapisano;
    };
    // The number and the short name must both point to the same record, letter case aside: number
    // 3 is MULLER, so KOWAL does not fit it.
    const Przypadek przypadki[] = {
        {"the invoice's customer", "kowal", 2, true},
        {"an empty short name", "", 2, false},
        {"another customer's number", "KOWAL", 3, false},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoTestowe s;
        // Records 1 and 2 share the short name KOWAL, so only the number can tell which one to
        // change.
        const std::vector<Klient> klienci = {rekord("KOWAL", "NIEMCY", "DE", "V"), rekord("KOWAL", "POLSKA", "", "R"),
                                             rekord("MULLER", "NIEMCY", "DE", "V")};
        s.folder.zapiszBajty("FIRMA\\klienci\\klient.dta", ZapiszKlientow(klienci));
        const QByteArray przed = s.folder.czytajBajty("FIRMA\\klienci\\klient.dta");
        EdytorFaktury e;
        e.NumerKlientaFaktury = p.numer;
        e.txtSkrotK = QString::fromUtf8(p.skrot);
        e.txtNazwisko = QStringLiteral("  kowalski \"JAN\" ");
        e.txtNip = QStringLiteral("725-123-45-67");
        e.txtPeselKL = QStringLiteral("80010112345");
        e.cmbWalutaKL = QStringLiteral("PLN");
        s.stan.klient.KrajKlienta = QStringLiteral("NIEMCY");
        EXPECT_EQ(PoprawKlientaEdytora(e, s.stan, s.dialogi), p.zapisano) << p.opis;
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral("Zmiany zostały wprowadzone")), p.zapisano) << p.opis;
        const std::vector<Klient> po = CzytajKlientow(s.folder.czytajBajty("FIRMA\\klienci\\klient.dta")).rekordy;
        if (!p.zapisano) {
            EXPECT_EQ(s.folder.czytajBajty("FIRMA\\klienci\\klient.dta"), przed) << p.opis;
            continue;
        }
        ASSERT_EQ(po.size(), 3u);
        // Outer blanks go, the first letter is raised, the others keep their case, and each
        // quotation mark becomes two apostrophes, since quotation marks enclose the texts in the
        // program's files.
        EXPECT_EQ(Tekst(po[1].NazwiskoKl), QStringLiteral("Kowalski ''JAN''"));
        EXPECT_EQ(e.txtNazwisko, QStringLiteral("Kowalski ''JAN''"));
        EXPECT_EQ(Tekst(po[1].NipKl), QStringLiteral("7251234567"));
        EXPECT_EQ(Tekst(po[1].PeselKl), QStringLiteral("80010112345"));
        EXPECT_EQ(Tekst(po[1].VatKl), QStringLiteral("R")) << "the payer type is kept";
        // The other customers keep their records, EU VAT numbers included.
        for (int i : {0, 2}) {
            EXPECT_EQ(Tekst(po[static_cast<std::size_t>(i)].NipSEU), QStringLiteral("DE"));
            EXPECT_EQ(Tekst(po[static_cast<std::size_t>(i)].NazwiskoKl), QStringLiteral("FIRMA"));
        }
        EXPECT_EQ(s.stan.klient.KrajKlienta, QStringLiteral("NIEMCY"));
    }
}

TEST(PrzekazanieKlientaEdytora, OpakowaniaITaxFree) {
    SrodowiskoTestowe s;
    EdytorFaktury e;
    e.txtNazwisko = QStringLiteral("KOWALSKI \"A\"");
    e.txtSkrotK = QStringLiteral("KOWAL");
    e.txtKod = QStringLiteral("90-001");
    e.txtNrDomu = QStringLiteral("1234");
    e.txtPeselKL = QStringLiteral("AB123");
    ASSERT_TRUE(PrzekazKlientaDoOpakowan(e, s.stan, s.dialogi));
    EXPECT_EQ(s.stan.tryby.StronaOpakowan, QStringLiteral("S"));
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, QStringLiteral("KOWALSKI ''A''"));
    EXPECT_TRUE(s.stan.klient.AdresKlienta.endsWith(u"234")) << s.stan.klient.AdresKlienta.toStdString();
    PrzekazKlientaDoTaxFree(e, s.stan);
    EXPECT_EQ(s.stan.klient.PeselKlienta, QStringLiteral("AB123"));
    e.txtSkrotK.clear();
    EXPECT_FALSE(PrzekazKlientaDoOpakowan(e, s.stan, s.dialogi));
}

TEST(ZmianyCzekajaceEdytora, FakturaTylkoDoOdczytuOdmawia) {
    Edytor z;
    z.e.tylkoDoOdczytu = true;
    // An answer is ready, so a change that took place would be seen; without it the calls might
    // end merely for want of an answer.
    z.dialogi.wpisz(QStringLiteral("1"));
    EXPECT_FALSE(z.zmien(1, K::Ilosc).zmieniono);
    EXPECT_FALSE(z.sprzedaj(3).zmieniono);
    z.stan.pozycje.WierszPozycji = 1;
    EXPECT_FALSE(UsunPozycjeEdytora(z.e, z.stan, z.siatka(), z.dialogi).zmieniono);
    EXPECT_FALSE(ZmienSposobPlatnosciEdytora(z.e, z.stan, z.dialogi));
    EXPECT_FALSE(PoprawKlientaEdytora(z.e, z.stan, z.dialogi));
    EXPECT_FALSE(ZmianyCzekaja(z.e));
}

TEST(StanyTowarowZapisu, ZmieniaTylkoRekordyTowarow) {
    const QString inny = QStringLiteral("1,\"A\",\"\",\"1\",\"23\",\"5,00\",\"2\",\"szt\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
    const QString sprzedany = QStringLiteral("2,\"B\",\"\",\"1\",\"23\",\"5,00\",\"2\",\"szt\",\"\",\"\",\"\",\"7\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
    // Only two items differ from the record before: the stock, item 6, and the last sale date,
    // item 14, which is the working day.
    const QString poSprzedazy = QStringLiteral("2,\"B\",\"\",\"1\",\"23\",\"3,50\",\"2\",\"szt\",\"\",\"\",\"\",\"7\",\"\",\"15-03-2024\",\"\",\"\",\"\",\"\",\"\"");
    struct Przypadek {
        const char* opis;
        QString przed;
        QString po;     // empty: refused with error 62
    };
    // The three moves add up to 1 - 0,5 + 1 = 1,5, so 5,00 becomes 3,50. Every record with the
    // sold number gets the new stock, both of them when there are two. A file cut short is refused
    // even when the cut lies in goods that are not sold, because writing it back would make the
    // loss permanent.
    const Przypadek przypadki[] = {
        // A record no sale touches keeps its bytes, its blanks and odd forms included.
        {"between others", inny + "\r\n" + sprzedany + "\r\n" + inny + " \r\n", inny + "\r\n" + poSprzedazy + "\r\n" + inny + " \r\n"},
        // A file that ends right after an item may have lost the rest of it, as every reader takes it.
        {"the last record without its line end", inny + "\r\n" + sprzedany, {}},
        {"two records of one number", sprzedany + "\r\n" + sprzedany + "\r\n", poSprzedazy + "\r\n" + poSprzedazy + "\r\n"},
        {"no record of the number", inny + "\r\n", inny + "\r\n"},
        {"cut inside a record", inny + "\r\n" + sprzedany.left(20), {}},
        {"cut inside a record of other goods", sprzedany + "\r\n" + inny.left(30), {}},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoTestowe s({.dataListy = QStringLiteral("15-03-2024")});
        s.folder.zapisz("FIRMA\\bazy\\Towary.dta", p.przed);
        ZapisWieluPlikow zapis;
        try {
            // Two moves of goods 2: 1 sold, 0,5 given back, 1 sold.
            const auto pliki = PrzygotujStanyTowarow(zapis, s.stan, {{PlikTowarowy::Towary, 2, 1}, {PlikTowarowy::Towary, 2, -0.5},
                                                                     {PlikTowarowy::Towary, 2, 1}}, s.dialogi);
            ASSERT_TRUE(pliki) << p.opis;
            EXPECT_EQ(pliki->at(PlikTowarowy::Towary).tresc.razem(), DoWindows1250(p.po)) << p.opis;
        } catch (const Blad& b) {
            // One table serves both outcomes: an error is right only where no text after the sale
            // is given, and where an error is due but does not come, the comparison above fails.
            EXPECT_TRUE(p.po.isEmpty()) << p.opis;
            EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku) << p.opis;
        }
    }
}

TEST(SposobPlatnosciEdytora, NowyDlugObejmujeZmianyPoNim) {
    // A cash invoice changed to a transfer and entered into the debts, then one more KAWA sold: the new
    // record owes the gross total as saved; the day's cash gives back the invoice's 44,90 and takes nothing of
    // the sale.
    Edytor z(QStringLiteral("Gotowka"));
    z.folder.zapiszBajty(kDlugi, {});
    const std::int64_t gotowka = z.gotowka();
    z.e.CmbSposobPlatnosci = QStringLiteral("Przelew 7 dni");
    z.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(ZmienSposobPlatnosciEdytora(z.e, z.stan, z.dialogi));
    z.dialogi.wpisz(QStringLiteral("1"));
    ASSERT_TRUE(z.sprzedaj(3).zmieniono);
    ASSERT_TRUE(z.zapisz()) << z.dialogi.komunikaty().join(u'|').toStdString();
    const std::vector<Dlug> d = z.dlugi();
    ASSERT_EQ(d.size(), 1u);
    // The debt was entered before the sale, but its amount is settled only at the save, from the
    // total as it stands then.
    EXPECT_EQ(Tekst(d[0].KwotaDlugu), z.e.LbWartoscBrSprz);
    // The reversal takes out the 44,90 counted as cash, and the new sale adds a line and an "F"
    // line that cancel each other.
    EXPECT_EQ(z.gotowka(), gotowka - 4490);
}
