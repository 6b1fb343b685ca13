// The month of the demo firm DEMO in tests/fixtures/demo, November 2026, as the program's own writers lay it
// out: sales and purchase invoices with their counters, a takings day, the tax book month and its year, the
// warehouses, a saved VAT-7 month, a bank statement workbook and the JPK templates. The fixture must hold
// exactly what this writes; with TORVAN_ZAPISZ_DEMO=1 in the environment the test writes it there instead
// (run it once after changing the data below).
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/documents/ksiega_roczna.h"
#include "core/records/magazyn.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/records/pozycja_wyposazenia.h"
#include "core/records/pozycja_utargu.h"
#include "core/formats/skoroszyt.h"
#include "core/formats/tabela_numeracji.h"
#include "core/documents/wpis_ksiegi.h"
#include "core/records/zadatek.h"
#include "core/taxes/deklaracja_vat7.h"
#include "platform/libarchive_archiver.h"
#include "platform/libxlsxwriter_workbook.h"
#include "support/folder_testowy.h"
#include "support/program_testowy.h"
#include "support/szablony_jpk_testowe.h"
#include "support/ui/okno_glowne_testowe.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Month and year shared by the dates that Dzien makes. The file names and some texts below spell
// out 2611, 11 or 2026 themselves, so changing this constant alone does not move the demo to
// another month.
const QString kMiesiac = QStringLiteral("11-2026");

// Amounts are kept as whole grosze and turned into złoty only here, so sums stay exact: 1544 is
// formatted as 15 złoty 44 grosze with two decimals.
QString Zl(long long grosze) { return FormatujLiczbe(static_cast<double>(grosze) / 100.0, u"######0.00"); }
// Reads a decimal comma and scales by 100; llround is needed because a product such as 3.32 * 100
// need not be exactly 332 in a double. It serves quantities too: "10" gives 1000 hundredths.
long long Grosze(const char* kwota) { return std::llround(LiczbaNaPoczatku(QString::fromUtf8(kwota), Przecinek::JakKropka) * 100); }
// Rounds to the nearest grosz by adding half before the integer division: 332 at 5 % is 1660, plus
// 50 is 1710, so 17. A half is rounded up for amounts that are not negative.
long long Vat(long long netto, int stawka) { return (netto * stawka + 50) / 100; }
// Pads the day to two digits: 5 gives 05-11-2026.
QString Dzien(int d) { return QStringLiteral("%1-").arg(d, 2, 10, QChar(u'0')) + kMiesiac; }

// Goods of the demo's bazy\Towary.dta, as a sale takes them.
struct Towar {
    int nr;
    const char* nazwa;
    const char* netto;  // the net selling price
    int vat;
    const char* zakup;  // the net purchase price
    const char* jm;
    const char* dostawca;
    const char* grupa;
    const char* fakturaZakupu;
    const char* dataZakupu;
    const char* kod;
    const char* pkwiu;
};
// The order matters: Linia::towar and the takings pick a record by its position plus one, so nr
// must stay equal to that position. The names matter as well, since FakturaZakupu finds the goods
// of a purchase line by comparing the whole name.
const Towar kTowary[] = {
    {1, "MLEKO UHT 3,2% 1L", "3,32", 5, "2,40", "szt", "MLEKOPOL", "SPOZYWCZE     3", "FV 101/11/2026", "02-11-2026", "5900820000011", "10.51.11.0"},
    {2, "CHLEB ŻYTNI 500G", "4,09", 5, "3,10", "szt", "PIEKARZ", "SPOZYWCZE     3", "FV 101/11/2026", "02-11-2026", "5901234000029", "10.71.11.0"},
    {3, "KAWA MIELONA 250G", "15,44", 23, "11,50", "szt", "HURTPOL", "SPOZYWCZE     3", "FV 77/10/2026", "20-10-2026", "5900000300035", "10.83.11.0"},
    {4, "HERBATA CZARNA 100 TOREB.", "10,15", 23, "7,80", "szt", "HURTPOL", "SPOZYWCZE     3", "FV 77/10/2026", "20-10-2026", "5900000300042", "10.83.13.0"},
    {5, "CUKIER BIAŁY 1KG", "4,37", 5, "3,20", "kg", "HURTPOL", "SPOZYWCZE     3", "FV 77/10/2026", "20-10-2026", "5900000300059", "10.81.12.0"},
    {6, "WODA MINERALNA 1,5L", "1,62", 23, "1,05", "szt", "NAPOJPOL", "NAPOJE        5", "FV 12/11/2026", "05-11-2026", "5900000500061", "11.07.11.0"},
    {7, "SOK JABŁKOWY 1L", "4,28", 5, "2,90", "szt", "NAPOJPOL", "NAPOJE        5", "FV 12/11/2026", "05-11-2026", "5900000500078", "10.32.17.0"},
    {8, "PŁYN DO NACZYŃ 500ML", "5,68", 23, "4,20", "szt", "CHEMLUX", "CHEMIA        4", "FV 305/11/2026", "28-11-2026", "5900000400085", "20.41.32.0"},
    {9, "PROSZEK DO PRANIA 3KG", "26,82", 23, "21,00", "szt", "CHEMLUX", "CHEMIA        4", "FV 305/11/2026", "28-11-2026", "5900000400092", "20.41.32.0"},
};

// Customers of the demo's Klienci\klient.dta, by their record.
struct Klient {
    int nr;
    const char* nazwisko;
    const char* imie;
    const char* nip;
    const char* kod;
    const char* miejscowosc;
    const char* ulica;
    const char* dom;
    const char* skrot;
};
const Klient kKowalski = {1, "Kowalski", "Jan", "1234563218", "00-950", "Warszawa", "Długa", "7", "KOWAL"};
const Klient kNowak = {2, "Nowak", "Anna", "", "31-001", "Kraków", "Rynek Główny", "1", "NOWAK"};
const Klient kZieba = {3, "Zięba", "Piotr", "", "90-001", "Łódź", "Piotrkowska", "25", "ZIEBA"};

// Goods need only the first two values, as in {3, "10"} for ten coffees. A service is {0,
// quantity, name, net price, rate}. For goods the rate given here is ignored, because Dane takes
// it from kTowary.
struct Linia {
    int towar;         // index into kTowary + 1; 0 for a service line
    const char* ilosc;
    const char* nazwa = "";  // a service
    const char* netto = "";
    int vat = 23;
};

// A sale only points to its customer, so the Klient must outlive it; the constants above do. The
// field usluga changes the document kind in the header, while each line decides by its own towar
// whether it is a service.
struct Sprzedaz {
    const Klient* klient;
    int dzien;
    bool przelew;
    std::vector<Linia> linie;
    bool usluga = false;
};

// Running totals in grosze. Functions that take a Kwoty add to it and never reset it, so the
// caller decides whether it covers one line or a whole invoice by where it creates the object.
struct Kwoty {
    long long netto = 0, vat = 0;
};

// The common form of a goods line and a service line, so that PozycjaSprzedazy need not tell them
// apart.
struct DaneLinii {
    QString nazwa, netto, jm, zakup, dataZakupu, faktura, kod, dostawca, grupa, pkwiu, nrTowaru;
    int vat;
};

// A service takes its name, price and rate from the line itself and has no purchase data, code or
// goods number. For goods only the record in kTowary counts. The index is not checked, so towar
// must be 0 or a position that exists in the table.
DaneLinii Dane(const Linia& l) {
    if (l.towar == 0)
        return {QString::fromUtf8(l.nazwa), QString::fromUtf8(l.netto), QStringLiteral("usł"), QStringLiteral("0,00"),
                QString(), QString(), QString(), QStringLiteral("wlasne"), QStringLiteral("USLUGI        6"), QString(),
                QString(), l.vat};
    const Towar& t = kTowary[l.towar - 1];
    return {QString::fromUtf8(t.nazwa), QString::fromUtf8(t.netto), QString::fromUtf8(t.jm), QString::fromUtf8(t.zakup),
            QString::fromUtf8(t.dataZakupu), QString::fromUtf8(t.fakturaZakupu), QString::fromUtf8(t.kod),
            QString::fromUtf8(t.dostawca), QString::fromUtf8(t.grupa), QString::fromUtf8(t.pkwiu), QString::number(t.nr),
            t.vat};
}

// Builds one invoice line and adds its net and VAT to suma. VAT is rounded for each line and then
// summed, not worked out from the invoice total.
PozycjaFaktury PozycjaSprzedazy(const Linia& l, const QString& data, Kwoty& suma) {
    const DaneLinii d = Dane(l);
    const long long cena = std::llround(LiczbaNaPoczatku(d.netto, Przecinek::JakKropka) * 100);
    const long long ilosc = Grosze(l.ilosc);
    // Price and quantity are both scaled by 100, so one factor is divided out again: coffee 1544 *
    // 1000 hundredths gives 15440, that is 154,40 for ten packets.
    const long long netto = (cena * ilosc + 50) / 100;
    suma.netto += netto;
    suma.vat += Vat(netto, d.vat);
    // The gross price of one unit, rounded on its own: 1544 + 355 = 1899. Ten times that is 18990,
    // a grosz less than the line's net 15440 plus its VAT 3551, so the line total must not be
    // taken from this price.
    const long long brutto = cena + Vat(cena, d.vat);
    const long long zakup = std::llround(LiczbaNaPoczatku(d.zakup, Przecinek::JakKropka) * 100);
    PozycjaFaktury p;
    p.Nazwa = Item::Tekst(d.nazwa);
    p.CenaNetto = Item::Tekst(Zl(cena));
    p.Ilosc = Item::Tekst(Zl(ilosc));
    p.BlokWaluty = Item::Tekst(BlokWaluty::ZOkna(QStringLiteral("PLN"), data, QString(), data).Spakuj());
    p.StawkaVat = Item::Tekst(QString::number(d.vat));
    p.DataWystawienia = Item::Tekst(data);
    p.JednostkaMiary = Item::Tekst(d.jm);
    p.CenaNettoZakupu = Item::Tekst(Zl(zakup));
    // Marks an ordinary sales line; the correction below replaces this value in both of its lines.
    p.ZnacznikPozycji = Item::Tekst(QStringLiteral("FS"));
    p.CenaBrutto = Item::Tekst(Zl(brutto));
    p.DataZakupu = Item::Tekst(d.dataZakupu);
    p.CenaBruttoZakupu = Item::Tekst(Zl(zakup + Vat(zakup, d.vat)));
    p.PKWiU = Item::Tekst(d.pkwiu);
    p.DataSprzedazy = Item::Tekst(data);
    p.NrFakturyZakupu = Item::Tekst(d.faktura);
    p.KodTowaru = Item::Tekst(d.kod);
    p.Dostawca = Item::Tekst(d.dostawca);
    p.NrTowaru = Item::Tekst(d.nrTowaru);
    p.Grupa = Item::Tekst(d.grupa);
    return p;
}

// Builds the header of a sales invoice from the customer record. The correction starts from the
// same header and then overwrites the fields that differ, so a change here reaches both kinds of
// document.
NaglowekFaktury NaglowekSprzedazy(const Klient& k, int numer, const QString& data, bool przelew, bool usluga) {
    NaglowekFaktury h;
    h.NrRekorduKlienta = Item::Liczba(k.nr);
    h.Nazwisko = Item::Tekst(QString::fromUtf8(k.nazwisko));
    h.Imie = Item::Tekst(QString::fromUtf8(k.imie));
    h.Nip = Item::Tekst(QString::fromUtf8(k.nip));
    h.KodPocztowy = Item::Tekst(QString::fromUtf8(k.kod));
    h.Poczta = Item::Tekst(QString::fromUtf8(k.miejscowosc));
    h.Miejscowosc = Item::Tekst(QString::fromUtf8(k.miejscowosc));
    h.Ulica = Item::Tekst(QString::fromUtf8(k.ulica));
    h.NrDomu = Item::Tekst(QString::fromUtf8(k.dom));
    h.NrLokalu = Item::Tekst(QString());
    h.Skrot = Item::Tekst(QString::fromUtf8(k.skrot));
    // The number comes from one of two enums: RodzajFaktury for a service and KodTypuSprzedazy for
    // goods.
    h.RodzajDokumentu = Item::Liczba(usluga ? static_cast<int>(RodzajFaktury::rfV) : static_cast<int>(KodTypuSprzedazy::ktsFsv));
    h.Telefon = Item::Tekst(QString());
    h.WplataCzesciowa = Item::Tekst(QStringLiteral("0,00"));
    h.Adnotacja = Item::Tekst(QString());
    h.ZnacznikiFaktury = Item::Tekst(ZnacznikiFaktury{}.Spakuj());
    // A transfer falls due 14 days after the invoice date, so 02-11-2026 gives 16-11-2026; cash is
    // due on the day itself. QDate carries the term into the next month when needed: 20-11-2026
    // gives 04-12-2026.
    const QString termin = przelew ? QDate::fromString(data, QStringLiteral("dd-MM-yyyy")).addDays(14).toString(QStringLiteral("dd-MM-yyyy")) : data;
    h.PlatnoscITermin = Item::Tekst(PlatnoscITermin{przelew ? QStringLiteral("Przelew 14 dni") : QStringLiteral("Gotowka"), termin}.Spakuj());
    h.NumerFaktury = Item::Tekst(NumerDokumentuTekst(numer));
    h.DataSprzedazy = Item::Tekst(data);
    h.BlokOdbiorcy = Item::Tekst(QString());
    h.KodyJpk = Item::Tekst(QString());
    h.MagazynFaktury = Item::Tekst(QStringLiteral("A"));
    return h;
}

// Suppliers of the demo's Kontrah\kontrah.dta and the firms that deliver to the shop.
struct Zakup {
    const char* nazwa;
    const char* nazwaCd;
    const char* nip;
    const char* kod;
    const char* miejscowosc;
    const char* ulica;
    const char* dom;
    const char* skrot;
    const char* konto;
    const char* numer;
    int dzien;
    std::vector<std::tuple<const char*, const char*, const char*, int, const char*>> linie;  // name, net price, quantity, rate, kind
};

// Builds a purchase invoice and adds its net and VAT to suma, line by line. Header and lines
// repeat the same number, date and supplier shortcut.
PlikFakturyZakupu FakturaZakupu(const Zakup& z, Kwoty& suma) {
    PlikFakturyZakupu f;
    NaglowekFakturyZakupu& h = f.naglowek;
    const QString data = Dzien(z.dzien);
    h.StatusZaplaty = Item::Tekst(QString(23, u' '));
    h.NazwaKontrahenta = Item::Tekst(QString::fromUtf8(z.nazwa));
    h.NazwaKontrahentaCd = Item::Tekst(QString::fromUtf8(z.nazwaCd));
    h.Nip = Item::Tekst(QString::fromUtf8(z.nip));
    h.KodPoczta = Item::Tekst(u' ' + QString::fromUtf8(z.kod) + u' ' + QString::fromUtf8(z.miejscowosc));
    h.Miejscowosc = Item::Tekst(QString::fromUtf8(z.miejscowosc));
    h.Ulica = Item::Tekst(QString::fromUtf8(z.ulica));
    h.NrDomu = Item::Tekst(QString::fromUtf8(z.dom));
    h.NrLokalu = Item::Tekst(QString());
    h.SkrotKontrahenta = Item::Tekst(QString::fromUtf8(z.skrot));
    h.RodzajKontrahenta = Item::Tekst(QStringLiteral("V"));
    h.KodyZakupu = Item::Tekst(KodyZakupu{QStringLiteral("X"), QStringLiteral("PL"), QStringLiteral("FZV")}.Spakuj());
    h.OpisDokumentu = Item::Tekst(QStringLiteral("FZVFaktura zakupu     :"));
    h.Waluta = Item::Tekst(QStringLiteral("PLN"));
    h.KontoKontrahenta = Item::Tekst(QString::fromUtf8(z.konto));
    h.NumerFaktury = Item::Tekst(QString::fromUtf8(z.numer));
    h.DataZakupu = Item::Tekst(data);
    h.SposobPlatnosci = Item::Tekst(QStringLiteral("Przelew 14"));
    // The due date and the invoice date in one field, joined by a dash: an invoice of 02-11-2026
    // gives 16-11-2026-02-11-2026.
    h.TerminIWplyw = Item::Tekst(QDate::fromString(data, QStringLiteral("dd-MM-yyyy")).addDays(14).toString(QStringLiteral("dd-MM-yyyy")) +
                                 u'-' + data);
    for (const auto& [nazwa, cena, ilosc, vat, rodzaj] : z.linie) {
        // Net and VAT in grosze: sugar at 3,20 for 50 kg is 320 * 5000 / 100 = 16000, with 800 of
        // VAT at 5 %. The book rows in MiesiacDemo repeat the net formula, so the two must change
        // together.
        const long long c = Grosze(cena), n = (c * Grosze(ilosc) + 50) / 100, v = Vat(n, vat);
        suma.netto += n;
        suma.vat += v;
        PozycjaFakturyZakupu p;
        p.Nazwa = Item::Tekst(QString::fromUtf8(nazwa));
        p.CenaNettoZakupu = Item::Tekst(QString::fromUtf8(cena));
        p.Ilosc = Item::Tekst(Zl(Grosze(ilosc)));
        p.WartoscNetto = Item::Tekst(Zl(n).trimmed());
        p.StawkaVat = Item::Tekst(QString::number(vat));
        p.WartoscBrutto = Item::Tekst(Zl(n + v).trimmed());
        p.KwalifikacjaKosztow = Item::Tekst(QString::fromUtf8(rodzaj));
        p.JednostkaMiary = Item::Tekst(QStringLiteral("szt"));
        p.DataZakupu = Item::Tekst(data);
        // Goods take the selling price, group, code and PKWiU of their record in the goods file; a cost has none.
        const Towar* t = nullptr;
        // The names are compared as whole strings, so a purchase line must spell the goods exactly
        // as kTowary does. Without a match t stays null, and the conditions below leave the
        // selling prices, code and PKWiU empty.
        for (const Towar& w : kTowary)
            if (QString::fromUtf8(w.nazwa) == QString::fromUtf8(nazwa)) t = &w;
        const long long sprzedaz = t ? Grosze(t->netto) : 0;
        p.CenaNettoSprzedazy = Item::Tekst(t ? QString::fromUtf8(t->netto) : QString());
        p.CenaBruttoSprzedazy = Item::Tekst(t ? Zl(sprzedaz + Vat(sprzedaz, t->vat)) : QString());
        p.NumerFaktury = Item::Tekst(QString::fromUtf8(z.numer));
        p.Kontrahent = Item::Tekst(QString::fromUtf8(z.skrot));
        // A line without goods still needs a group and takes this fixed one.
        p.Grupa = Item::Tekst(t ? QString::fromUtf8(t->grupa) : QStringLiteral("SPOZYWCZE     3"));
        p.CenaBruttoZakupu = Item::Tekst(Zl(c + Vat(c, vat)).trimmed());
        p.Uwagi = Item::Tekst(QString());
        p.KodTowaru = Item::Tekst(t ? QString::fromUtf8(t->kod) : QString());
        p.PKWiU = Item::Tekst(t ? QString::fromUtf8(t->pkwiu) : QString());
        p.Rozszerzenie = Item::Tekst(QString(66, u' '));
        f.pozycje.push_back(std::move(p));
    }
    return f;
}

// Makes a book row with its description and no amounts. The caller then sets the sales or purchase
// total and lets NettoStawek fill the columns by rate.
WpisKsiegi Wpis(int nr, int dzien, const QString& dokument, const QString& nazwa, const QString& adres,
                const QString& rodzaj, const QString& nip) {
    WpisKsiegi w;
    // Must come first, because it blanks fields 2 to 40 and would wipe out whatever was set before
    // it.
    for (int n = 2; n <= 40; ++n) w.pole(n) = Item::Tekst({});
    w.NrPozycji = Item::Liczba(nr);
    w.Dzien = Item::Tekst(QStringLiteral("%1").arg(dzien, 2, 10, QChar(u'0')));
    w.NrDokumentu = Item::Tekst(dokument);
    w.NazwaPodmiotu = Item::Tekst(nazwa);
    w.AdresPodmiotu = Item::Tekst(adres);
    w.RodzajTransakcji = Item::Tekst(rodzaj);
    // These columns hold the text 0 when nothing is booked in them, while the other fields stay
    // empty. Amounts set later by the caller replace the zero.
    for (int n : {7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 34}) w.pole(n) = Item::Tekst(QStringLiteral("0"));
    w.DataWystawienia = Item::Tekst(Dzien(dzien));
    w.NipPodmiotu = Item::Tekst(nip);
    w.TypPlatnikaVat = Item::Tekst(QStringLiteral("V"));
    w.ProcentOdliczeniaVat = Item::Tekst(QStringLiteral("100"));
    return w;
}

// The net amounts of a month by rate into the book's columns: 23 % slot A, 8 % slot C, 5 % slot D.
void NettoStawek(WpisKsiegi& w, const std::map<int, long long>& netto, bool pozostale) {
    // Each amount replaces what the column held, so the caller must first add up the lines of one
    // rate. A rate other than 23 or 8 goes to field 18. With pozostale the same rates land six
    // fields further on, in 28, 25 and 24.
    for (const auto& [stawka, kwota] : netto) {
        const int pole = stawka == 23 ? 22 : stawka == 8 ? 19 : 18;
        w.pole(pozostale ? pole + 6 : pole) = Item::Tekst(Zl(kwota).trimmed());
    }
}

// Every file of the demo month by its path under the program folder.
std::map<QString, QByteArray> MiesiacDemo() {
    // Keys are paths with backslashes, as the program writes them; WFixture turns them into paths
    // of the fixture.
    std::map<QString, QByteArray> pliki;
    FolderTestowy tymczasowy;
    // The rows are collected here in the order of the blocks below, not by date, and each gets its
    // number from the size of the list before it. The book can therefore be written only after the
    // last block has added its row.
    std::vector<WpisKsiegi> ksiega;
    // Month totals by rate in grosze, net only. The VAT-7 block reads them, so each sale,
    // correction and purchase has to be added before it.
    std::map<int, long long> sprzedazStawek, zakupStawek;

    // Twelve sales invoices: goods for cash and by transfer, two services, the last one a line correction.
    const std::vector<Sprzedaz> sprzedaze = {
        {&kKowalski, 2, true, {{3, "10"}, {4, "12"}, {5, "20"}}},
        {&kNowak, 3, false, {{1, "6"}, {2, "2"}}},
        {&kKowalski, 5, true, {{3, "10"}, {6, "24"}}},
        {&kZieba, 6, false, {{8, "3"}, {9, "1"}}},
        {&kKowalski, 9, true, {{0, "1", "USŁUGA TRANSPORTOWA - DOSTAWA TOWARU", "180,00", 23}, {0, "1", "USŁUGA CATERINGOWA - POCZĘSTUNEK", "350,00", 8}}, true},
        {&kNowak, 12, false, {{7, "6"}, {1, "12"}}},
        {&kKowalski, 16, true, {{9, "4"}, {8, "10"}, {4, "6"}}},
        {&kZieba, 18, false, {{5, "5"}, {2, "3"}}},
        {&kKowalski, 20, true, {{6, "48"}, {7, "12"}}},
        {&kNowak, 23, false, {{3, "1"}, {4, "2"}}},
        {&kKowalski, 26, true, {{0, "2", "USŁUGA TRANSPORTOWA - DOSTAWA TOWARU", "180,00", 23}}, true},
    };
    // Counts on through the correction after the loop, which becomes number 12, and then sets the
    // last used number in the numbering table.
    int numer = 0;
    for (const Sprzedaz& s : sprzedaze) {
        ++numer;
        const QString data = Dzien(s.dzien);
        PlikFaktury f;
        f.naglowek = NaglowekSprzedazy(*s.klient, numer, data, s.przelew, s.usluga);
        Kwoty k;
        for (const Linia& l : s.linie) {
            // Fresh for each line: PozycjaSprzedazy only adds, and the net of this single line is
            // needed to credit its own rate. An invoice such as the fifth has lines at 23 % and at
            // 8 %.
            Kwoty kl;
            f.pozycje.push_back(PozycjaSprzedazy(l, data, kl));
            sprzedazStawek[Dane(l).vat] += kl.netto;
            k.netto += kl.netto, k.vat += kl.vat;
        }
        pliki[QStringLiteral("DEMO\\Rachunki\\") + NazwaPlikuFaktury(QDate::fromString(data, QStringLiteral("dd-MM-yyyy")), numer)] =
            ZapiszFakture(f);
        const Klient& c = *s.klient;
        // The document number is built from the same counter as the file name, so invoice 3 is
        // booked as A/00003/11/2026, the text that the correction refers to.
        WpisKsiegi w = Wpis(static_cast<int>(ksiega.size()) + 1, s.dzien, QStringLiteral("A/%1/11/2026").arg(NumerDokumentuTekst(numer)),
                            QString::fromUtf8(c.nazwisko) + u' ' + QString::fromUtf8(c.imie),
                            u' ' + QString::fromUtf8(c.kod) + u' ' + QString::fromUtf8(c.miejscowosc), QStringLiteral("SprzedFakt"),
                            QString::fromUtf8(c.nip));
        w.WartoscSprzedazy = Item::Tekst(Zl(k.netto).trimmed());
        std::map<int, long long> st;
        // Goes through the lines again just for the net by rate and drops the returned positions.
        // The month totals were already updated in the first pass and must not be added to here.
        // Invoice 1 gives 27620 at 23 % and 8740 at 5 %.
        for (const Linia& l : s.linie) {
            Kwoty kl;
            PozycjaSprzedazy(l, data, kl);
            st[Dane(l).vat] += kl.netto;
        }
        NettoStawek(w, st, false);
        ksiega.push_back(std::move(w));
    }
    // Invoice 3 corrected: two coffees of the ten came back.
    {
        ++numer;
        // The correction is issued on the 27th, while its lines below keep the 5th, the date of
        // the invoice being corrected.
        const QString data = Dzien(27);
        PlikKorektyPozycji k;
        k.naglowek = NaglowekSprzedazy(kKowalski, numer, data, true, false);
        // From here the fields that differ from an ordinary invoice are overwritten: the document
        // kind, the part payment, the note naming the corrected invoice, and the markers.
        k.naglowek.RodzajDokumentu = Item::Liczba(static_cast<int>(RodzajFaktury::rfVK));
        k.naglowek.WplataCzesciowa = Item::Tekst(QString());
        k.naglowek.Adnotacja = Item::Tekst(QStringLiteral("Korekta pozycji do faktury :A/00003/11/2026 z 05-11-2026"));
        k.naglowek.ZnacznikiFaktury = Item::Tekst(ZnacznikiKorekty(ZnacznikiFaktury{}.Spakuj(), 1, false));
        Kwoty jest, winno;
        // The line as it was and as it should be, each with its own total, so that the difference
        // can be taken from rounded amounts: ten packets are 15440 and eight are 12352.
        PozycjaFaktury przed = PozycjaSprzedazy({3, "10"}, Dzien(5), jest), po = PozycjaSprzedazy({3, "8"}, Dzien(5), winno);
        // Both lines carry the same marker, made from the same number 1.
        przed.ZnacznikPozycji = po.ZnacznikPozycji = Item::Tekst(ZnacznikPozycjiKorekty(1));
        k.PozycjaJest.push_back(przed);
        k.PozycjaWinnoByc.push_back(po);
        pliki[QStringLiteral("DEMO\\Rachunki\\") + NazwaPlikuFaktury(QDate(2026, 11, 27), numer)] = ZapiszKorektePozycji(k);
        // Negative for a return: 12352 - 15440 = -3088. The minus goes unchanged into the book
        // row, its 23 % column and the month total, which falls from 139182 to 136094 before the
        // takings are added.
        const long long roznica = winno.netto - jest.netto;
        sprzedazStawek[23] += roznica;
        WpisKsiegi w = Wpis(static_cast<int>(ksiega.size()) + 1, 27, QStringLiteral("A/%1/11/2026").arg(NumerDokumentuTekst(numer)),
                            QStringLiteral("Kowalski Jan"), QStringLiteral(" 00-950 Warszawa"), QStringLiteral("KorektaPrzycho"),
                            QStringLiteral("1234563218"));
        w.WartoscSprzedazy = Item::Tekst(Zl(roznica).trimmed());
        NettoStawek(w, {{23, roznica}}, false);
        ksiega.push_back(std::move(w));
    }
    TabelaNumeracji numS = NowaTabelaNumeracji(true);
    // Each month gets the numbering code, but only November gets a range.
    for (int m = 1; m <= 12; ++m) numS.miesiac(m).KodNumeracji = Item::Tekst(QStringLiteral("m"));
    numS.miesiac(11).ustawPoczatkowy(1);
    // The correction shares the numbering of the invoices, so the range is 1 to 12.
    numS.miesiac(11).ustawKoncowy(numer);
    pliki[QStringLiteral("DEMO\\Parametry\\NumS26.dat")] = ZapiszTabeleNumeracji(numS);

    // Five purchase invoices of the month.
    const std::vector<Zakup> zakupyMiesiaca = {
        {"Hurtpol", "Sp. z o.o.", "5260250995", "00-950", "Warszawa", "Marszałkowska", "12", "HURTPOL", "12105000997603123456789123", "FV 812/11/2026", 2,
         {{"KAWA MIELONA 250G", "11,50", "30", 23, "Towar"}, {"HERBATA CZARNA 100 TOREB.", "7,80", "24", 23, "Towar"}, {"CUKIER BIAŁY 1KG", "3,20", "50", 5, "Towar"}}},
        {"Mlekopol", "Spółdzielnia Mleczarska", "7250003407", "90-132", "Łódź", "Narutowicza", "40", "MLEKOPOL", "10 1020 3352 0000 1102 0012 3456", "FV 101/11/2026", 2,
         {{"MLEKO UHT 3,2% 1L", "2,40", "60", 5, "Towar"}, {"CHLEB ŻYTNI 500G", "3,10", "20", 5, "Towar"}}},
        {"Napojpol", "S.A.", "7272004011", "93-005", "Łódź", "Rzgowska", "88", "NAPOJPOL", "27 1140 2004 0000 3002 0135 5387", "FV 12/11/2026", 5,
         {{"WODA MINERALNA 1,5L", "1,05", "120", 23, "Towar"}, {"SOK JABŁKOWY 1L", "2,90", "36", 5, "Towar"}}},
        {"Chemlux", "Sp. j.", "7310004502", "91-204", "Łódź", "Aleksandrowska", "67", "CHEMLUX", "61 1090 1014 0000 0712 1981 2874", "FV 305/11/2026", 30,
         {{"PŁYN DO NACZYŃ 500ML", "4,20", "24", 23, "Towar"}, {"PROSZEK DO PRANIA 3KG", "21,00", "8", 23, "Towar"}}},
        {"Kwiaciarnia Róża", "Ewa Lis", "7251801126", "90-001", "Łódź", "Piotrkowska", "80", "ROZA", "60 1020 1026 0000 0422 7020 1111", "12/11/2026", 20,
         {{"KOMPOZYCJA KWIATOWA - WYSTRÓJ SKLEPU", "120,00", "1", 8, "Koszty"}}},
    };
    int nrZakupu = 0;
    for (const Zakup& z : zakupyMiesiaca) {
        ++nrZakupu;
        Kwoty k;
        // k receives the net of the whole invoice for the book row.
        const PlikFakturyZakupu f = FakturaZakupu(z, k);
        pliki[QStringLiteral("DEMO\\Faktury\\Fz2611%1.dat").arg(nrZakupu, 5, 10, QChar(u'0'))] = ZapiszFaktureZakupu(f);
        // The day's register of goods received gets the lines of the invoices entered that day.
        const QString rejestr = QStringLiteral("DEMO\\Zk\\") + SciezkaRejestruZakupow(QDate(2026, 11, z.dzien)).section(u'\\', 1);
        // Two invoices fall on the 2nd and so share one register. The first access by key creates
        // an empty buffer, and the lines of the second invoice follow those of the first.
        for (const PozycjaFakturyZakupu& l : f.pozycje)
            ZapiszRekord(pliki[rejestr], PozycjaRejestruZakupow(l), Ksztalt::WierszNaRekord);
        // The kind of the first line decides for the whole invoice whether it is booked as goods
        // or as other expenses, so one invoice should not mix the two. The comparison with
        // std::string looks at the text; two char pointers would be compared by address.
        const bool towar = std::get<4>(z.linie.front()) == std::string("Towar");
        WpisKsiegi w = Wpis(static_cast<int>(ksiega.size()) + 1, z.dzien, QString::fromUtf8(z.numer),
                            QString::fromUtf8(z.nazwa) + u' ' + QString::fromUtf8(z.nazwaCd),
                            u' ' + QString::fromUtf8(z.kod) + u' ' + QString::fromUtf8(z.miejscowosc),
                            towar ? QStringLiteral("Zakupy") : QStringLiteral("PozostWydatki"), QString::fromUtf8(z.nip));
        (towar ? w.ZakupTowarow : w.PozostaleWydatki) = Item::Tekst(Zl(k.netto).trimmed());
        // Works out the line nets once more, with the formula used in FakturaZakupu, and adds them
        // both to this row and to the month. For the first invoice that is 53220 at 23 % and 16000
        // at 5 %.
        std::map<int, long long> st;
        for (const auto& l : z.linie) {
            const long long n = (Grosze(std::get<1>(l)) * Grosze(std::get<2>(l)) + 50) / 100;
            st[std::get<3>(l)] += n;
            zakupStawek[std::get<3>(l)] += n;
        }
        NettoStawek(w, st, false);
        ksiega.push_back(std::move(w));
    }
    TabelaNumeracji numZ = NowaTabelaNumeracji(false);
    numZ.miesiac(11).ustawPoczatkowy(1);
    // Purchases have a counter of their own, here 1 to 5, separate from that of the sales.
    numZ.miesiac(11).ustawKoncowy(nrZakupu);
    pliki[QStringLiteral("DEMO\\Parametry\\NumZ26.dat")] = ZapiszTabeleNumeracji(numZ);

    // The takings of the month's last day: the carry-over and the receipts of the shop.
    {
        const QString dzien = Dzien(30);
        // The carry-over is the first line of the day. It is not a sale, so it takes no part in
        // netto or in the totals by rate.
        std::vector<PozycjaUtargu> linie = {LiniaKasyDniaPoprzedniego(QStringLiteral("350"), QStringLiteral("0"), dzien)};
        long long netto = 0;
        std::map<int, long long> st;
        // Pairs of goods number and quantity, in the order in which the lines are written.
        for (const auto& [towar, ilosc] : std::vector<std::pair<int, const char*>>{{1, "8"}, {2, "14"}, {6, "10"}, {3, "2"}, {7, "4"}, {5, "3"}}) {
            const Towar& t = kTowary[towar - 1];
            const long long c = Grosze(t.netto), b = c + Vat(c, t.vat);
            // No rounding is needed, since the quantities are whole and the product always divides
            // by 100: milk 332 * 800 / 100 = 2656. Fractional quantities would be cut down to the
            // grosz here.
            netto += c * Grosze(ilosc) / 100;
            st[t.vat] += c * Grosze(ilosc) / 100;
            sprzedazStawek[t.vat] += c * Grosze(ilosc) / 100;
            PozycjaUtargu p;
            // Gives these fields an empty text before the real values are set. CenaBruttoPierwotna
            // is the one that keeps it; Ilosc and Rabat are numbers and are set separately.
            for (Item* i : {&p.NrTowaru, &p.Nazwa, &p.CenaNetto, &p.StawkaVat, &p.CenaBrutto, &p.CenaNettoZakupu, &p.DataZakupu,
                            &p.NrFakturyZakupu, &p.Dostawca, &p.Grupa, &p.JednostkaMiary, &p.NrKatalogowy, &p.CenaBruttoPierwotna})
                *i = Item::Tekst(QString());
            p.NrTowaru = Item::Tekst(QString::number(t.nr));
            p.Nazwa = Item::Tekst(QString::fromUtf8(t.nazwa));
            p.CenaNetto = Item::Tekst(QString::fromUtf8(t.netto));
            p.StawkaVat = Item::Tekst(QString::number(t.vat));
            p.Ilosc = Item::LiczbaZTekstu(QString::fromUtf8(ilosc));
            p.CenaBrutto = Item::Tekst(Zl(b).trimmed());
            p.CenaNettoZakupu = Item::Tekst(QString::fromUtf8(t.zakup));
            p.DataZakupu = Item::Tekst(QString::fromUtf8(t.dataZakupu));
            p.NrFakturyZakupu = Item::Tekst(QString::fromUtf8(t.fakturaZakupu));
            p.Dostawca = Item::Tekst(QString::fromUtf8(t.dostawca));
            p.Grupa = Item::Tekst(QString::fromUtf8(t.grupa));
            p.Rabat = Item::Liczba(0);
            p.JednostkaMiary = Item::Tekst(QString::fromUtf8(t.jm));
            p.NrKatalogowy = Item::Tekst(QString::fromUtf8(t.kod));
            linie.push_back(std::move(p));
        }
        // The takings are written by the program's own routine, which works on a file, so the
        // folder is made first and the finished bytes are read back afterwards.
        QDir().mkpath(tymczasowy.sciezka() + QStringLiteral("/utarg"));
        const Sciezka plik = SciezkaUtargu(tymczasowy.sciezka(), dzien);
        DopiszDoUtargu(plik, linie);
        pliki[QStringLiteral("DEMO\\Utarg\\UD") + dzien + QStringLiteral(".dta")] = tymczasowy.czytajBajty(QStringLiteral("utarg\\UD") + dzien + QStringLiteral(".dta"));
        // The day is one row in the book, with no customer and no tax number. It is row 18, after
        // eleven invoices, the correction and five purchases. Its net is 161,13, of which 47,08 is
        // at 23 % and 114,05 at 5 %.
        WpisKsiegi w = Wpis(static_cast<int>(ksiega.size()) + 1, 30, QStringLiteral("RF 30/11/2026"), QStringLiteral("Sprzedaż detaliczna"),
                            QString(), QStringLiteral("RaportFiskalny"), QString());
        w.WartoscSprzedazy = Item::Tekst(Zl(netto).trimmed());
        NettoStawek(w, st, false);
        ksiega.push_back(std::move(w));
    }

    // The book month, its year file and the warehouse.
    pliki[QStringLiteral("DEMO\\Ksiega\\ksie2611.dta")] = ZapiszWpisyKsiegi(ksiega, kPolaKsiegiDlugiej);
    // A started test program whose state the new year file and the new VAT-7 are made from. It has
    // to live until the declaration is done.
    OknoGlowneTestowe program;
    // Must be in the folder before the start: it names the firm DEMO and the program date,
    // 30-11-2026.
    program.folder.zapisz(QStringLiteral("instalka.dat"), InstalkaDat(program.folder.sciezka(), QStringLiteral("DEMO"), 1, Dzien(30)));
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion returns without a value and so
    // cannot stand in a function that returns a map.
    EXPECT_TRUE(program.uruchom());
    KsiegaRoczna rok = NowaKsiegaRoczna(program.stan);
    rok.naglowek.DataZalozenia = Item::Tekst(QStringLiteral("02-01-2026"));
    // Must equal the number of rows in ksie2611.dta, so it is taken from the same list: 18.
    rok.miesiac(11).IloscPozycji = Item::Liczba(static_cast<int>(ksiega.size()));
    pliki[QStringLiteral("DEMO\\Ksiega\\ksia2026.dta")] = ZapiszKsiegeRoczna(rok);
    Magazyn m;
    // Sets these fields to an empty text. The path, place and person get their values just below,
    // and the rest stay empty.
    for (auto* i : {&m.Miejsce, &m.Odpowiedzialny, &m.SciezkaMagazynu, &m.SciezkaOddzialu2, &m.SciezkaOddzialu3, &m.Zapas8, &m.Zapas9,
                    &m.Zapas10, &m.Zapas11, &m.Zapas12})
        *i = Item::Tekst(QString());
    m.NrMagazynu = Item::Tekst(QStringLiteral(" 1"));
    m.Symbol = Item::Tekst(QStringLiteral("A"));
    m.SciezkaMagazynu = Item::Tekst(QStringLiteral("DEMO"));
    m.Miejsce = Item::Tekst(QStringLiteral("Sklep Łódź, Piotrkowska 12"));
    m.Odpowiedzialny = Item::Tekst(QStringLiteral("Nowak Anna"));
    m.SkrotFirmy = Item::Tekst(QStringLiteral("DEMO"));
    m.PoziomKosztowOddzialu = Item::Tekst(QStringLiteral("0"));
    // Written to the temporary folder and read back, since the writer takes a file path and does
    // not return bytes.
    ZapiszMagazyny(tymczasowy.plik(QStringLiteral("Magazyny\\Magazyny.dat")), {m});
    pliki[QStringLiteral("DEMO\\Magazyny\\Magazyny.dat")] = tymczasowy.czytajBajty(QStringLiteral("Magazyny\\Magazyny.dat"));

    // The VAT-7 of November as its window saves it.
    {
        DeklaracjaVAT7 d = NowaDeklaracjaVAT7(program.stan);
        d.txtMM = QStringLiteral("11");
        d.txtRRRR = QStringLiteral("2026");
        d.txtDataVAT7 = QStringLiteral("15-12-2026");
        // Rounds grosze to whole złoty, half up: 38055 becomes 381. It is meant for amounts that
        // are not negative, because the division cuts towards zero.
        const auto calkowite = [](long long grosze) { return QString::number((grosze + 50) / 100); };
        // Fills a pair of fields for one rate. The tax is worked out from the month's net and
        // rounded to the grosz, and only then to złoty: at 23 %, 140802 gives 1408, and its tax
        // 32384 gives 324.
        const auto stawka = [&](int netto, int podatek, int v) {
            d.pole(netto) = calkowite(sprzedazStawek[v]);
            d.pole(podatek) = calkowite(Vat(sprzedazStawek[v], v));
        };
        stawka(15, 16, 5);
        stawka(17, 18, 8);
        stawka(19, 20, 23);
        long long podstawa = 0, podatek = 0;
        // The totals are added up in grosze and rounded once, not summed from the rounded fields.
        // Here 213857 gives 2139 and 37087 gives 371.
        for (int v : {5, 8, 23}) podstawa += sprzedazStawek[v], podatek += Vat(sprzedazStawek[v], v);
        d.pole(37) = calkowite(podstawa);
        d.pole(38) = calkowite(podatek);
        long long nalicz = 0, zakupNetto = 0;
        // Input tax is also taken from the net totals by rate, here 24633 grosze on a net of
        // 151740, so fields 42 and 43 show 1517 and 246.
        for (const auto& [v, n] : zakupStawek) zakupNetto += n, nalicz += Vat(n, v);
        d.pole(42) = calkowite(zakupNetto);
        d.pole(43) = calkowite(nalicz);
        d.pole(48) = calkowite(nalicz);
        // Both taxes are rounded to złoty before the subtraction, so the result agrees with fields
        // 38 and 43: 371 - 246 = 125. When the input tax is higher, the field shows 0 and not a
        // negative amount.
        d.pole(51) = QString::number(std::max(0LL, (podatek + 50) / 100 - (nalicz + 50) / 100));
        d.Label50 = QStringLiteral("Zapisane ! ");
        const OkresVAT7 okres{11, 2026};
        pliki[QStringLiteral("DEMO\\Vat7\\VATR112026.dta")] = TrescDeklaracjiVAT7(d, okres);
    }

    // The bank statement of the year to the month's end as the bank's workbook gives it.
    {
        LibxlsxwriterWorkbook s;
        s.Arkusz(QStringLiteral("Wyciąg"));
        struct Operacja {
            int dzien;
            bool wyslana;
            const char* kwota;
            const char* nazwa;
            const char* adres;
            const char* konto;
            const char* opis;
        };
        // Amounts are typed in, not calculated from the invoices above, so a change to goods or
        // quantities leaves them as they are. Outgoing transfers carry a minus and wyslana set to
        // true.
        const Operacja operacje[] = {
            {3, true, "-1062,90", "Hurtpol Sp. z o.o.", "Marszałkowska 12, 00-950 Warszawa", "12105000997603123456789123", "FV 812/11/2026"},
            {10, false, "1015,94", "Kowalski Jan", "Długa 7, 00-950 Warszawa", "60102010260000042270201111", "Zapłata za fakturę A/00001/11/2026"},
            {16, true, "-386,70", "Mlekopol Spółdzielnia Mleczarska", "Narutowicza 40, 90-132 Łódź", "10102033520000110200123456", "FV 101/11/2026"},
            {19, false, "533,44", "Kowalski Jan", "Długa 7, 00-950 Warszawa", "60102010260000042270201111", "Zapłata za fakturę A/00003/11/2026"},
            {23, false, "599,40", "Kowalski Jan", "Długa 7, 00-950 Warszawa", "60102010260000042270201111", "Zapłata za fakturę A/00005/11/2026"},
            {25, true, "-2500,00", "Urząd Skarbowy Łódź-Bałuty", "Żubardzka 2, 91-022 Łódź", "18101013710084392223000000", "VAT-7 10/2026"},
            {27, true, "-264,60", "Napojpol S.A.", "Rzgowska 88, 93-005 Łódź", "27114020040000300201355387", "FV 12/11/2026"},
        };
        int r = 0;
        for (const Operacja& o : operacje) {
            // Rows count from 1 and there is no heading row, so the seven operations fill rows 1
            // to 7.
            ++r;
            // Writes a text cell in the current row. Account numbers have to go this way: with 26
            // digits they would lose their last ones as a floating-point number.
            const auto tekst = [&](int kolumna, const QString& t) { s.Komorka(r, kolumna, WartoscKomorki::Tekstowa(t)); };
            tekst(NumerKolumny(u"A"), Dzien(o.dzien));
            tekst(NumerKolumny(u"C"), o.wyslana ? QStringLiteral("W") : QStringLiteral("U"));
            tekst(NumerKolumny(u"E"), QString::fromUtf8(o.konto));
            tekst(NumerKolumny(u"J"), QString::fromUtf8(o.adres));
            tekst(NumerKolumny(u"K"), QString::fromUtf8(o.opis));
            tekst(NumerKolumny(u"N"), QStringLiteral("przelew"));
            // The amount is the only numeric cell of a row, so its decimal comma is read first.
            // The columns used here are the ones that the test below compares; a new one must be
            // added there as well.
            s.Komorka(r, NumerKolumny(u"R"), WartoscKomorki::Liczbowa(LiczbaNaPoczatku(QString::fromUtf8(o.kwota), Przecinek::JakKropka)));
            tekst(NumerKolumny(u"T"), QString::fromUtf8(o.nazwa));
        }
        // Closing the workbook yields its bytes, so this has to follow the last cell.
        pliki[QStringLiteral("DEMO\\Bankowe\\EC2601013011.xlsx")] = s.Zamknij();
    }

    // The shop's equipment register: two entries, as the equipment window writes them.
    {
        // Builds one register entry. The net value is stored as the text it is given, with its
        // comma, and is not recalculated.
        const auto wpis = [](int nr, const char* nazwa, const char* data, const char* dowod, const char* netto,
                             const char* miejsce, const char* osoba) {
            PozycjaWyposazenia w;
            w.NrPozycji = Item::Liczba(nr);
            w.NazwaWyposazenia = Item::Tekst(QString::fromUtf8(nazwa));
            w.DataZakupu = Item::Tekst(QString::fromUtf8(data));
            w.NumerDowodu = Item::Tekst(QString::fromUtf8(dowod));
            w.WartoscNetto = Item::Tekst(QString::fromUtf8(netto));
            w.Lokalizacja = Item::Tekst(QString::fromUtf8(miejsce));
            w.Uwagi = Item::Tekst(QString());
            w.OsobaOdpowiedzialna = Item::Tekst(QString::fromUtf8(osoba));
            w.Zapas9 = Item::Liczba(0);
            w.Zapas10 = Item::Tekst(QString());
            return w;
        };
        pliki[QStringLiteral("DEMO\\Wyposazenie\\Wyposazenie.dta")] = ZapiszRekordy(
            std::vector<PozycjaWyposazenia>{
                wpis(1, "Lada chłodnicza", "03-11-2026", "FV/1187/2026", "2450,00", "Sala sprzedaży", "Anna Kowalska"),
                wpis(2, "Regał magazynowy", "12-11-2026", "FV/1204/2026", "380,00", "Magazyn", "Anna Kowalska")},
            Ksztalt::WierszNaRekord);
    }

    // Two deposits on goods to be delivered, as the deposit window saves them, neither settled yet.
    {
        // Builds one deposit from typed values. The rest to pay is not worked out here, so keep it
        // equal to the price less the deposit: 1200,00 - 200,00 = 1000,00 and 180,00 - 50,00 =
        // 130,00.
        const auto zadatek = [](int nr, const Klient& k, const char* data, const char* towar, const char* kwota,
                                const char* cena, const char* reszta, const char* dostawa) {
            Zadatek z;
            // The deposit number is made from the counter and the month, while the document key
            // further down is the plain counter; both come from nr.
            z.NrZaliczki = Item::Tekst(NumerZadatku(nr, QStringLiteral("11")));
            z.DataWplaty = Item::Tekst(QString::fromUtf8(data));
            z.Nazwisko = Item::Tekst(QString::fromUtf8(k.nazwisko));
            z.Adres = Item::Tekst(QString::fromUtf8(k.kod) + u' ' + QString::fromUtf8(k.miejscowosc) + QStringLiteral("  ") +
                                  QString::fromUtf8(k.ulica) + u' ' + QString::fromUtf8(k.dom));
            z.NazwaTowaru = Item::Tekst(QString::fromUtf8(towar));
            z.KwotaZaliczki = Item::Tekst(QString::fromUtf8(kwota));
            z.CenaTowaru = Item::Tekst(QString::fromUtf8(cena));
            z.DoZaplaty = Item::Tekst(QString::fromUtf8(reszta));
            z.DataDostawy = Item::Tekst(QString::fromUtf8(dostawa));
            z.Uwaga = Item::Tekst(QString());
            // The history starts with the letter Z followed directly by the day of payment, as in
            // Z04-11-2026.
            z.Historia = Item::Tekst(QStringLiteral("Z") + QString::fromUtf8(data));
            z.Imie = Item::Tekst(QString::fromUtf8(k.imie));
            z.DoDokumentu = Item::Tekst(QStringLiteral("Zadatek na towar ") + QString::number(nr));
            z.KluczDokumentu = Item::Tekst(QString::number(nr));
            // Marks the deposit as not settled.
            z.Rozliczenie = Item::Tekst(QString::fromUtf16(kNieRozliczono));
            z.Telefon = Item::Tekst(QString());
            return z;
        };
        pliki[QStringLiteral("DEMO\\Zaliczki\\zaliczki.dta")] = ZapiszZadatki(
            {zadatek(1, kKowalski, "04-11-2026", "Ekspres do kawy ciśnieniowy", "200,00", "1200,00", "1000,00", "10-12-2026"),
             zadatek(2, kNowak, "19-11-2026", "Zestaw filiżanek porcelanowych", "50,00", "180,00", "130,00", "04-12-2026")});
    }

    // The JPK templates.
    pliki[QStringLiteral("DEMO\\SchemyJPK\\Schemat_JPK_VAT2018.xml")] = SzablonJpkVat();
    pliki[QStringLiteral("DEMO\\SchemyJPK\\JPK_Faktura.xml")] = SzablonJpkFa();
    pliki[QStringLiteral("DEMO\\SchemyJPK\\Schemat_JPK_PKPIR.xml")] = SzablonJpkPkpir();
    pliki[QStringLiteral("DEMO\\SchemyJPK\\Schemat_JPK_EWP.xml")] = SzablonJpkEwp();
    return pliki;
}

// Makes the fixture path of a key: DEMO\Vat7\VATR112026.dta becomes demo/DEMO/Vat7/VATR112026.dta.
// The copy is needed because replace changes the string it is called on, and the argument is
// const.
QString WFixture(const QString& systemowa) { return SciezkaFixture(QStringLiteral("demo/") + QString(systemowa).replace(u'\\', u'/')); }

}  // namespace

// Builds the whole month in memory first and then either writes or compares it, file by file. A
// file that cannot be opened ends the test at once, while a difference in content is reported and
// the loop goes on, so one run shows each file that differs.
TEST(FolderDemo, MiesiacDemoJestTakiJakGoPiszaZapisyProgramu) {
    const std::map<QString, QByteArray> pliki = MiesiacDemo();
    // Only the exact value 1 turns writing on; with the variable unset or set to something else
    // the test compares.
    const bool zapisz = qEnvironmentVariable("TORVAN_ZAPISZ_DEMO") == u"1";
    LibarchiveArchiver archiwizator;
    for (const auto& [nazwa, bajty] : pliki) {
        QFile plik(WFixture(nazwa));
        if (zapisz) {
            // Opening a file for writing does not create its folder, so a new path in the month
            // needs this first.
            QDir().mkpath(QFileInfo(plik).absolutePath());
            ASSERT_TRUE(plik.open(QIODevice::WriteOnly)) << nazwa.toStdString();
            plik.write(bajty);
            // In writing mode nothing is compared, so a passing run shows only that the files
            // could be opened. Run the test again without the variable to check them.
            continue;
        }
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << nazwa.toStdString();
        const QByteArray demo = plik.readAll();
        if (nazwa.endsWith(u".xlsx")) {
            // The workbook holds its time of making: its cells are compared.
            const ArkuszSkoroszytu jest = CzytajAktywnyArkusz(demo, archiwizator);
            // Both workbooks are read back by the same reader, so a difference comes from the
            // cells and not from the packing around them.
            const ArkuszSkoroszytu winno = CzytajAktywnyArkusz(bajty, archiwizator);
            // One row more than the seven operations, so an additional row in the fixture is
            // noticed. With more operations this limit has to grow, or the last rows go unchecked.
            for (int r = 1; r <= 8; ++r)
                for (const char* k : {"A", "C", "E", "J", "K", "N", "R", "T"})
                    EXPECT_EQ(jest.komorka(QString::fromLatin1(k), r), winno.komorka(QString::fromLatin1(k), r)) << k << r;
        } else {
            // Compares byte for byte, so line ends, padding and character encoding count as much
            // as the values.
            EXPECT_EQ(demo, bajty) << nazwa.toStdString();
        }
    }
}
