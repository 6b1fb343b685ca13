/*
 * Builds a month's VAT workbook by copying a template's cells and writing the firm's data and the
 * month's entries over its first sheet. The click handler checks the period, the folder, the
 * template and the services, then reads the template and the month file, fills the sheets in
 * memory and saves the bytes at the end. Filling goes through the entries twice, for sales and
 * then for purchases, because the purchase rows start below the sales control row, whose place
 * depends on the number of sales. Amounts are held as whole grosze until they reach a cell, so the
 * control sums match the rounded VAT of the rows.
 */
#include "core/books/skoroszyt_jpk_vat.h"

#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/plik_danych.h"
#include "core/formats/skoroszyt.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "core/ports/workbook_writer.h"

namespace {
// The number of a column's letters, for the fixed layout.
constexpr int Kol(const char* litery) {
    int n = 0;
    // Reads the letters as digits in base 26 with A as 1: "AK" is 1 * 26 + 11 = 37. It works for
    // capital letters alone.
    for (; *litery; ++litery) n = n * 26 + (*litery - 'A' + 1);
    return n;
}

constexpr double kUlamek22 = 0.22;  // the former 22 % rate

const QString& Zero() {
    static const QString zero = QStringLiteral("0");
    return zero;
}

// Used for codes, dates and tax numbers as well as copied amounts, since a text cell keeps leading
// zeros.
void Tekst(WorkbookWriter& a, int wiersz, int kolumna, const QString& tekst) {
    a.Komorka(wiersz, kolumna, WartoscKomorki::Tekstowa(tekst));
}
void Liczba(WorkbookWriter& a, int wiersz, int kolumna, double liczba) {
    a.Komorka(wiersz, kolumna, WartoscKomorki::Liczbowa(liczba));
}
// The one place where grosze become a fraction for a numeric cell: 12345 is written as 123.45.
void Kwota(WorkbookWriter& a, int wiersz, int kolumna, std::int64_t grosze) {
    Liczba(a, wiersz, kolumna, static_cast<double>(grosze) / 100.0);
}

// A field read as a number: its decimal comma taken as the point, the number at its head, 0 when empty.
double Wartosc(const WpisKsiegi& w, int pole) { return LiczbaNaPoczatku(w.pole(pole).wartoscBajty(), Przecinek::JakKropka); }
// Each field is rounded to grosze by itself, before fields are added together.
std::int64_t Grosze(const WpisKsiegi& w, int pole) { return GroszeKwoty(Wartosc(w, pole)); }

// A field's text with its decimal comma turned into a point; "0" when it is empty.
QString Skopiowane(const WpisKsiegi& w, int pole) {
    // A field that is not empty goes over with its digits as stored, trailing zeros included,
    // unlike the amounts TekstKwoty makes.
    QString t = w.pole(pole).tekst();
    return t.isEmpty() ? Zero() : t.replace(u',', u'.');
}

// An amount as the copied fields read: a decimal point, no trailing zeros, "0" for none.
QString TekstKwoty(std::int64_t grosze) {
    return grosze == 0 ? Zero() : TekstLiczby(static_cast<double>(grosze) / 100.0).replace(u',', u'.');
}

// The VAT of a net at a fraction, rounded to grosze.
std::int64_t Vat(std::int64_t netto, double ulamek) { return GroszeKwoty(static_cast<double>(netto) / 100.0 * ulamek); }
// Half of a VAT amount (the car rule of field 33), rounded to grosze again.
std::int64_t Polowa(std::int64_t vat) { return GroszeKwoty(static_cast<double>(vat) / 200.0); }

// The test is for a sum other than zero, not above it, so a correction of -50.00 still gets a row.
// It is independent of Zakup: an entry that meets both tests gets a row in each part.
bool Sprzedaz(const WpisKsiegi& w) { return Wartosc(w, 7) + Wartosc(w, 8) != 0; }
// The kind must match exactly. It lets a purchase correction into the register even when its
// purchase amounts add up to 0.
bool KorektaZakupu(const WpisKsiegi& w) {
    const QString rodzaj = w.pole(6).tekst();
    return rodzaj == u"KorZakupVAT" || rodzaj == u"KorPozZakVAT";
}
bool Zakup(const WpisKsiegi& w) {
    return Wartosc(w, 9) + Wartosc(w, 10) + Wartosc(w, 11) + Wartosc(w, 13) != 0 || KorektaZakupu(w);
}

void Naglowek(WorkbookWriter& a, const DaneSkoroszytuJpkVat& d, const OkresSkoroszytuJpkVat& okres) {
    const QString& dl = d.DataListy;
    const QString miesiac = okres.txtRRRR + u'-' + okres.txtMM + u'-';
    // The first day of the month is enough to find its length, leap years included: 2024 and "02"
    // give 29. The handler has already refused a period that is not a number, so the fallback to 0
    // is not reached from there.
    const int ostatni = OstatniDzienMiesiaca(QDate(LiczbaCalkowita(okres.txtRRRR).value_or(0), LiczbaCalkowita(okres.txtMM).value_or(0), 1));
    // Turns the date's parts round by position: "15-03-2024" becomes "2024-03-15". A date in
    // another layout would come out scrambled.
    Tekst(a, 2, Kol("F"), dl.mid(6, 4) + u'-' + dl.mid(3, 2) + u'-' + dl.left(2));
    Tekst(a, 2, Kol("G"), miesiac + QStringLiteral("01"));
    Tekst(a, 2, Kol("H"), miesiac + QString::number(ostatni));
    Tekst(a, 2, Kol("J"), d.KodUrzeduSkarbowego);
    Tekst(a, 3, Kol("K"), d.NipFirmy);
    Tekst(a, 3, Kol("L"), d.NazwaFirmy);
    Tekst(a, 3, Kol("M"), d.RegonFirmy);
    // The order of this list is the order of the columns from N to W. An item added or moved
    // shifts every one after it, and an eleventh would run into X, where the sales rows begin.
    const QString adres[] = {QStringLiteral("PL"), d.WojewodztwoFirmy, d.PowiatFirmy, d.GminaFirmy, d.UlicaFirmy,
                             d.NumerDomuFirmy, d.NumerLokaluFirmy, d.MiejscowoscFirmy, d.KodPocztowyFirmy, d.PocztaFirmy};
    for (int i = 0; i < static_cast<int>(std::size(adres)); ++i) Tekst(a, 4, Kol("N") + i, adres[i]);
}

// The sales row of the k-th sales entry; returns the entry's VAT (AK + AM + AO).
std::int64_t WierszSprzedazy(WorkbookWriter& a, int wiersz, int k, const WpisKsiegi& w, const DaneSkoroszytuJpkVat& d,
                             const QString& miesiac) {
    // The fields are paired by rate: 19 with 25, 20 with 26, 22 with 28 and 21 with 27. VAT is
    // then taken once on the sum of a pair, so 40.00 and 60.00 at 0.05 give 5.00.
    const std::int64_t nettoC = Grosze(w, 19) + Grosze(w, 25), nettoB = Grosze(w, 20) + Grosze(w, 26);
    const std::int64_t nettoA = Grosze(w, 22) + Grosze(w, 28), netto22 = Grosze(w, 21) + Grosze(w, 27);
    const std::int64_t vatC = Vat(nettoC, d.C), vatB = Vat(nettoB, d.B);
    // The two nets share the columns AN and AO but have different rates, so their VAT is worked
    // out apart and then added.
    const std::int64_t vatA = Vat(nettoA, d.A) + Vat(netto22, kUlamek22);
    // The entry holds just the day, so the window's year and month are put before it: "2024-03-"
    // and "05" give "2024-03-05". Both date columns get this value.
    const QString data = miesiac + w.pole(2).tekst();
    Tekst(a, wiersz, Kol("X"), QStringLiteral("G"));
    Liczba(a, wiersz, Kol("Y"), k);
    Tekst(a, wiersz, Kol("Z"), data);
    Tekst(a, wiersz, Kol("AA"), data);
    Tekst(a, wiersz, Kol("AB"), w.pole(3).tekst());
    Tekst(a, wiersz, Kol("AC"), w.pole(4).tekst());
    Tekst(a, wiersz, Kol("AD"), w.pole(5).tekst());
    Tekst(a, wiersz, Kol("AE"), Skopiowane(w, 18));
    Tekst(a, wiersz, Kol("AF"), Skopiowane(w, 23));
    Tekst(a, wiersz, Kol("AG"), Skopiowane(w, 31));
    Tekst(a, wiersz, Kol("AH"), Zero());
    Tekst(a, wiersz, Kol("AI"), Zero());
    Tekst(a, wiersz, Kol("AJ"), TekstKwoty(nettoC));
    Kwota(a, wiersz, Kol("AK"), vatC);
    Tekst(a, wiersz, Kol("AL"), TekstKwoty(nettoB));
    Kwota(a, wiersz, Kol("AM"), vatB);
    Tekst(a, wiersz, Kol("AN"), TekstKwoty(nettoA + netto22));
    // With neither net present the cell is the text "0"; otherwise it is a number. It is the nets
    // that decide, not the VAT.
    if (nettoA == 0 && netto22 == 0) Tekst(a, wiersz, Kol("AO"), Zero());
    else Kwota(a, wiersz, Kol("AO"), vatA);
    // Fills the 18 columns up to BG, so that template cells there do not show through. BH and BI
    // stay free for the control row.
    for (int kol = Kol("AP"); kol <= Kol("BG"); ++kol) Tekst(a, wiersz, kol, Zero());
    return vatC + vatB + vatA;
}

// The purchase row of the j-th purchase entry; returns its VAT total (BT).
std::int64_t WierszZakupu(WorkbookWriter& a, int wiersz, int j, const WpisKsiegi& w, const DaneSkoroszytuJpkVat& d,
                          const QString& miesiac) {
    const bool polowa = w.pole(33).tekst().trimmed() == u"50";
    // Halving applies to slot A alone and comes after the VAT has been rounded: a net of 99.99 at
    // 0.23 gives 23.00, and half of it is 11.50. Halving before the rounding could differ by a
    // grosz.
    auto stawkaA = [&](int pole) {
        const std::int64_t vat = Vat(Grosze(w, pole), d.A);
        return polowa ? Polowa(vat) : vat;
    };
    // Unlike in the sales row, each field's VAT is rounded separately and then added, so joining
    // the nets first could change the total.
    std::int64_t vat = stawkaA(22) + Vat(Grosze(w, 20), d.B) + Vat(Grosze(w, 21), kUlamek22) + Vat(Grosze(w, 19), d.C);
    // The second set of net fields, 25 to 28, counts when fields 10, 11 and 13 together are not
    // zero. The first set counts for every purchase row.
    if (Wartosc(w, 10) + Wartosc(w, 11) + Wartosc(w, 13) != 0)
        vat += stawkaA(28) + Vat(Grosze(w, 26), d.B) + Vat(Grosze(w, 27), kUlamek22) + Vat(Grosze(w, 25), d.C);
    const std::int64_t netto = Grosze(w, 9) + Grosze(w, 10) + Grosze(w, 11) + Grosze(w, 13);
    Tekst(a, wiersz, Kol("BJ"), QStringLiteral("G"));
    // The ordinal is a text with a blank before it, whereas the sales rows carry theirs as a
    // number.
    Tekst(a, wiersz, Kol("BK"), u' ' + QString::number(j));
    Tekst(a, wiersz, Kol("BL"), w.pole(4).tekst());
    Tekst(a, wiersz, Kol("BM"), w.pole(5).tekst());
    Tekst(a, wiersz, Kol("BN"), w.pole(17).tekst());
    Tekst(a, wiersz, Kol("BO"), w.pole(3).tekst());
    Tekst(a, wiersz, Kol("BP"), miesiac + w.pole(2).tekst());
    Tekst(a, wiersz, Kol("BQ"), Zero());
    Tekst(a, wiersz, Kol("BR"), Zero());
    Kwota(a, wiersz, Kol("BS"), netto);
    Kwota(a, wiersz, Kol("BT"), vat);
    for (int kol = Kol("BU"); kol <= Kol("BW"); ++kol) Tekst(a, wiersz, kol, Zero());
    return vat;
}

// Checks the lengths as well as the values, because the texts themselves go into dates and the
// file name: "3" is refused although it is a valid month number, and "03" passes.
bool OkresPoprawny(const OkresSkoroszytuJpkVat& o) {
    const std::optional<int> m = LiczbaCalkowita(o.txtMM), r = LiczbaCalkowita(o.txtRRRR);
    return o.txtMM.size() == 2 && o.txtRRRR.size() == 4 && m && r && *m >= 1 && *m <= 12 && *r >= 1;
}

QString Wzorzec() { return QStringLiteral("PrzykladPplikuCSVdoJPK.xlsx"); }
}  // namespace

// The rates from the parameters replace the defaults in the structure. Collecting the values here
// lets the filling of the sheet work without the program's state.
DaneSkoroszytuJpkVat DaneSkoroszytuZeStanu(const AppState& stan) {
    const WlasnaFirma& f = stan.wlasna;
    DaneSkoroszytuJpkVat d;
    d.A = UlamekDziesietny(stan.parametry.UlamekVatA);
    d.B = UlamekDziesietny(stan.parametry.UlamekVatB);
    d.C = UlamekDziesietny(stan.parametry.UlamekVatC);
    d.DataListy = stan.data.DataListy;
    d.KodUrzeduSkarbowego = stan.firma.KodUrzeduSkarbowego;
    d.NipFirmy = f.NipFirmy;
    d.NazwaFirmy = f.NazwaFirmy;
    d.RegonFirmy = f.RegonFirmy;
    d.WojewodztwoFirmy = f.WojewodztwoFirmy;
    d.PowiatFirmy = f.PowiatFirmy;
    d.GminaFirmy = f.GminaFirmy;
    d.UlicaFirmy = f.UlicaFirmy;
    d.NumerDomuFirmy = f.NumerDomuFirmy;
    d.NumerLokaluFirmy = f.NumerLokaluFirmy;
    d.MiejscowoscFirmy = f.MiejscowoscFirmy;
    d.KodPocztowyFirmy = f.KodPocztowyFirmy;
    d.PocztaFirmy = f.PocztaFirmy;
    return d;
}

// Rows follow each other without gaps from row 5. Two sales take rows 5 and 6 and their control
// row is 7; three purchases take rows 8 to 10 and theirs is 11. With no sales the control row is 5
// and purchases start at 6.
SumySkoroszytuJpkVat WypelnijSkoroszytJpkVat(WorkbookWriter& a, const DaneSkoroszytuJpkVat& dane,
                                             const OkresSkoroszytuJpkVat& okres, const std::vector<WpisKsiegi>& wpisy) {
    Naglowek(a, dane, okres);
    const QString miesiac = okres.txtRRRR + u'-' + okres.txtMM + u'-';
    SumySkoroszytuJpkVat s;
    SumaKwot vatSprzedazy, vatZakupow;
    for (const WpisKsiegi& w : wpisy) {
        if (!Sprzedaz(w)) continue;
        // Counted before the row is written, as the count gives both the ordinal and the row
        // number, which start at 1 and 5.
        ++s.sprzedaz;
        vatSprzedazy.dodajGrosze(WierszSprzedazy(a, 4 + s.sprzedaz, s.sprzedaz, w, dane, miesiac));
    }
    const int kontrolaSprzedazy = 5 + s.sprzedaz;
    // An empty sales part gets its two zeros as texts, while the purchase control row below holds
    // numbers even when there are no purchases.
    if (s.sprzedaz == 0) {
        Tekst(a, kontrolaSprzedazy, Kol("BH"), Zero());
        Tekst(a, kontrolaSprzedazy, Kol("BI"), Zero());
    } else {
        Liczba(a, kontrolaSprzedazy, Kol("BH"), s.sprzedaz);
        Kwota(a, kontrolaSprzedazy, Kol("BI"), vatSprzedazy.grosze());
    }
    // A separate pass, since the first purchase row is known only once all sales have been
    // counted.
    for (const WpisKsiegi& w : wpisy) {
        if (!Zakup(w)) continue;
        ++s.zakupy;
        vatZakupow.dodajGrosze(WierszZakupu(a, kontrolaSprzedazy + s.zakupy, s.zakupy, w, dane, miesiac));
    }
    const int kontrolaZakupow = kontrolaSprzedazy + 1 + s.zakupy;
    Liczba(a, kontrolaZakupow, Kol("BX"), s.zakupy);
    Kwota(a, kontrolaZakupow, Kol("BY"), vatZakupow.grosze());
    s.vatSprzedazy = vatSprzedazy.grosze();
    s.vatZakupow = vatZakupow.grosze();
    return s;
}

// Each check reports its own message and returns a result with `zapisano` false. These come before
// the month file is read, so a problem with the setup is told without any work on the data.
WynikSkoroszytuJpkVat cmdJPK_Click(AppState& stan, const OkresSkoroszytuJpkVat& okres, Uslugi& uslugi) {
    WynikSkoroszytuJpkVat wynik;
    Dialogs& dialogs = uslugi.dialogs;
    if (!OkresPoprawny(okres)) {
        dialogs.Komunikat(QStringLiteral("Wpisz miesiąc (01 do 12) i rok księgi (cztery cyfry)."), Przyciski::OK,
                          Ikona::Wykrzyknik);
        return wynik;
    }
    const QString katalog = KatalogFirmy(stan);
    const Sciezka folder = ZnajdzSciezke(katalog, u"ksiega\\JPK-VAT");
    if (!folder.istniejeFolder()) {
        dialogs.Komunikat(QStringLiteral("Brak folderu ") + folder.pelna() +
                              QStringLiteral(" .\nUtwórz go i umieść w nim skoroszyt wzorcowy ") +
                              Wzorzec(),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Blad"));
        return wynik;
    }
    const Sciezka wzorzec = folder.pod(Wzorzec());
    if (!wzorzec.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Brak skoroszytu wzorcowego ") + wzorzec.pelna() +
                              QStringLiteral(" .\nUmieść w folderze JPK-VAT skoroszyt, którego pierwszy arkusz ma "
                                             "układ pliku JPK-VAT."),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Blad"));
        return wynik;
    }
    // Both services may be absent; they are used below without another test.
    if (!uslugi.archiwizator || !uslugi.nowySkoroszyt) {
        dialogs.Komunikat(QStringLiteral("Zapis skoroszytów nie jest dostępny w tej instalacji programu."),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Blad"));
        return wynik;
    }

    WzorBledu wzor;
    wzor.ikona = Ikona::Krytyczna;
    wzor.tytul = QStringLiteral(" Blad");
    int krok = 1;
    // March 2024 gives "2403", hence 2403.xlsx, and a second run for the same month replaces that
    // file.
    const QString rrmm = okres.txtRRRR.right(2) + okres.txtMM;
    const Sciezka plik = folder.pod(rrmm + QStringLiteral(".xlsx"));
    try {
        // [1] the template, every worksheet of it
        ZawartoscSkoroszytu szablon;
        // Has a handler of its own so that the message can name the template. The error is built
        // anew with the template's path, and the outer handler does not see it.
        try {
            szablon = CzytajSkoroszyt(CzytajPlik(wzorzec), *uslugi.archiwizator);
        } catch (const Blad& b) {
            WzorBledu zPlikiem = wzor;
            zPlikiem.dopisek = WzorBledu::Dopisek::OpisIPlik;
            PokazBlad(dialogs, Blad(b.numer(), b.opis(), wzorzec.pelna()), krok, zPlikiem);
            return wynik;
        }
        // [22] the month file of the window's month, in that month's layout
        krok = 22;
        // The month file is looked up by a date, so the first day stands for the whole month. The
        // lookup also gives the number of fields per entry, which the reading below must use.
        const PlikiKsiegiMiesiecznej ksiega = KsiegaMiesiecznaDnia(
            katalog, QStringLiteral("01-") + okres.txtMM + u'-' + okres.txtRRRR, stan.parametry.OkresZmianyUkladu);
        if (!ksiega.plik.istniejePlik())
            throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), ksiega.plik.pelna());
        const OdczytKsiegiMiesiecznej odczyt = CzytajKsiegeMiesiecznaCala(CzytajPlik(ksiega.plik), ksiega.liczbaPol);
        // A month read only in part would give a register whose counts and VAT sums look complete
        // but are too low.
        if (!odczyt.caly()) BladUrwanegoPliku(ksiega.plik);

        // [350] the template's cells, then the computed ones over its first worksheet
        krok = 350;
        std::unique_ptr<WorkbookWriter> skoroszyt = uslugi.nowySkoroszyt();
        for (std::size_t i = 0; i < szablon.arkusze.size(); ++i) {
            const ArkuszSkoroszytu& arkusz = szablon.arkusze[i];
            skoroszyt->Arkusz(arkusz.nazwa);
            for (const auto& [wiersz, komorki] : arkusz.komorki())
                for (const auto& [kolumna, komorka] : komorki) skoroszyt->Komorka(wiersz, kolumna, komorka.wartosc);
            // Must follow the copying of this sheet's cells, or the template would cover the
            // computed ones. It must also precede the next call of Arkusz, because it writes into
            // the current sheet.
            if (i == 0) WypelnijSkoroszytJpkVat(*skoroszyt, DaneSkoroszytuZeStanu(stan), okres, odczyt.rekordy);
        }
        // [20] the new workbook in place of the old one, in one rename
        krok = 20;
        // The whole workbook exists as bytes before the disk is touched, so an error while filling
        // it leaves an older workbook of the month as it was.
        const QByteArray bajty = skoroszyt->Zamknij();
        stan.siatka.SciezkaPliku = plik.pelna();
        ZapisPrzezPlikTymczasowy(plik, rrmm + QStringLiteral(".tmp"), bajty);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, wzor);
        return wynik;
    }
    // Set once the save has gone through. A workbook that then fails to open still counts as
    // saved, and the user is told where it is.
    wynik.zapisano = true;
    wynik.plik = plik;
    if (!uslugi.launcher.OtworzPlik(plik.pelna()))
        dialogs.Komunikat(QStringLiteral("Skoroszyt zapisano w pliku ") + plik.pelna() +
                              QStringLiteral(" , ale nie udało się go otworzyć."),
                          Przyciski::OK, Ikona::Informacja);
    dialogs.Komunikat(QStringLiteral("JPK-VAT - wykonany w skoroszycie excel "), Przyciski::OK, Ikona::Brak);
    return wynik;
}
