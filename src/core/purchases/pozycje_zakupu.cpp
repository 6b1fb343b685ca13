/*
 * Keeps the lines of a purchase invoice in memory while they are being entered: it adds a row from
 * the fields, loads the chosen row back into them, writes it back and removes it. No file is
 * written here; the shared state is LiniePozycji with its rows, the number of the chosen row
 * counted from 1, and the three totals held as text. Adding and writing back pass through the same
 * checks, which differ by mode. An addition adds to the totals, while writing back and removing
 * count them again from the rows left.
 */
#include "core/purchases/pozycje_zakupu.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury_zakupu.h"

namespace {
namespace K = KolumnaZakupu;

// A price the checks refuse: exactly "0", or a text that is no number.
bool ZlaCena(const QString& t) { return t == u"0" || !JestLiczbaRegionalna(t, Kropka::JakPrzecinek); }

const QString kTytulDanych = QStringLiteral("Brak kompletu danych");
const QString kTytulStawek = QStringLiteral("Musisz wpisać stawkę z Instalacyjne>STAWKI");

// The mode changes more than the wording of messages: an addition compares the sale rate without
// its outer blanks and demands a margin, while writing a row back compares the rate exactly and
// lets an empty margin pass.
enum class Tryb { Dodanie, Zapis };

// The twelve checks of a line in their order; false at the first one that stops.
bool Sprawdz(const PolaPozycjiZakupu& p, const NaglowekPozycji& n, const StawkiVat& stawki, Tryb tryb, Dialogs& d,
             PolePozycji& fokus) {
    const bool dodanie = tryb == Tryb::Dodanie;
    // Gives no result, so the checks that stop add ", false" after the call. A field of Brak
    // leaves the focus chosen so far.
    const auto dane = [&](const QString& tekst, PolePozycji pole) {
        d.Komunikat(tekst, Przyciski::OKAnuluj, Ikona::Brak, kTytulDanych);
        if (pole != PolePozycji::Brak) fokus = pole;
    };
    if (n.numerFaktury.isEmpty()) {
        d.Komunikat(QStringLiteral("Zapomniałes wpisac nr Faktury - to ważne!! "), Przyciski::OK, Ikona::Wykrzyknik);
        return false;
    }
    if (p.nazwa.isEmpty()) return dane(QStringLiteral("Uzupełnij Nazwę wpisywanego towaru"), PolePozycji::Brak), false;
    if (p.ilosc.isEmpty() || !JestLiczbaRegionalna(p.ilosc, Kropka::JakPrzecinek))
        return dane(QStringLiteral("Uzupełnij Ilość wpisywanego towaru"), PolePozycji::Ilosc), false;
    if (ZlaCena(p.cenaNettoZakupu))
        return dane(QStringLiteral("Uzupełnij Cene netto zakupu wpisywanego towaru"), PolePozycji::CenaNettoZakupu), false;
    // A bad gross price is only pointed out: there is no return here, so the checks go on, and a
    // later one may move the focus to its own field. The gross sale price below is treated the
    // same way.
    if (ZlaCena(p.cenaBruttoZakupu))
        dane(dodanie ? QStringLiteral("Popraw Cenę brutto zakupu towaru") : QStringLiteral("Popraw Cene brutto zakupu towaru"),
             PolePozycji::CenaBruttoZakupu);
    if (ZlaCena(p.cenaNettoSprzedazy))
        return dane(QStringLiteral("Wylicz lub uzupełnij cene netto sprzedaży wpisywanego towaru"),
                    PolePozycji::CenaNettoSprzedazy), false;
    if (ZlaCena(p.cenaBruttoSprzedazy))
        dane(QStringLiteral("Popraw Cene brutto sprzedazy towaru"), PolePozycji::CenaBruttoSprzedazy);
    if (p.vatSprzedazy.isEmpty())
        return dane(QStringLiteral("Uzupełnij Vat wpisywanego towaru(może być 0,zw,np,5,8,23)"), PolePozycji::Brak), false;
    // The last argument switches the trimming, so an addition may take a rate with stray blanks
    // that is refused when a row is written back.
    if (!StawkaDozwolona(p.vatSprzedazy, stawki, dodanie)) {
        d.Komunikat(dodanie ? QStringLiteral(" Wpisana stawka VAT sprzedazy jest poza zakresu obowiązujących stawek ")
                            : QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "),
                    Przyciski::OK, Ikona::Krytyczna, kTytulStawek);
        return false;
    }
    // A purchase rate outside the table is only a warning: the flat-rate farmer's compensation rate is no
    // selling rate of the table.
    if (!StawkaDozwolona(p.vatZakupu, stawki, true))
        d.Komunikat(QStringLiteral(" Wpisana stawka VAT zakupu jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                    Ikona::Krytyczna, kTytulStawek);
    if (dodanie && p.marza.isEmpty()) return dane(QStringLiteral("Ustal marże sprzedaży wpisywanego towaru"), PolePozycji::Brak), false;
    if (p.grupa == u"Wybierz")
        return dane(QStringLiteral("Przyporządkuj towar do określonej grupy wpisywanego towaru"), PolePozycji::Brak), false;
    return true;
}

// The packed column 20. The sale rate is marked for the goods record whenever it is filled, so that the
// new goods take the rate they are sold at, not the purchase rate.
QString Rozszerzenie(int wiersz, const PolaPozycjiZakupu& p) {
    // The row number is the position counted from 1, as text, both for a new row and for one
    // written back.
    RozszerzeniePozycji r;
    r.wiersz = QString::number(wiersz);
    r.vatSprzedazy = p.vatSprzedazy;
    r.vatDlaTowaru = !p.vatSprzedazy.trimmed().isEmpty();
    r.zapas = p.zapas;
    return r.Spakuj();
}

const WzorBledu kBladDodania{.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                             .dopisek = WzorBledu::Dopisek::OpisNumeru};
const WzorBledu kBladZapisu{.przedrostek = QStringLiteral("Popraw dane !(znaki dziesiętne (, a nie .)  Błąd nr  "),
                            .wLinii = QStringLiteral(" w lini "), .dopisek = WzorBledu::Dopisek::OpisNumeru};

}  // namespace

// Without trimming the text must equal one of six slots exactly. With trimming slots A and B are
// compared without outer blanks on both sides, so " 23" matches a slot holding "23 ", while for
// the others the text itself is compared as typed. VatO is not compared in either case.
bool StawkaDozwolona(const QString& tekst, const StawkiVat& s, bool przycinaj) {
    if (!przycinaj) {
        for (int slot : {VatA, VatB, VatC, VatD, VatG, VatE})
            if (tekst == s[static_cast<std::size_t>(slot)]) return true;
        return false;
    }
    const QString t = tekst.trimmed();
    return t == s[VatA].trimmed() || t == s[VatB].trimmed() || tekst == s[VatC].trimmed() || tekst == s[VatD] ||
           tekst == s[VatG] || tekst == s[VatE];
}

// Adds a row at the end and chooses it. When a check stops, the result carries the focus that the
// checks set; after a success or an error it is the name field. The fields are cleared only at the
// very end, because the row and the totals are made from them.
WynikPozycji DodajPozycje(LiniePozycji& linie, PolaPozycjiZakupu& p, const NaglowekPozycji& n, const StawkiVat& stawki,
                          Dialogs& d) {
    WynikPozycji w;
    if (!Sprawdz(p, n, stawki, Tryb::Dodanie, d, w.fokus)) return w;
    int krok = 1;
    try {
        // Done after the checks, so they still see the empty rate; the row then stores "np"
        // instead of an empty cell.
        if (p.vatZakupu.isEmpty()) p.vatZakupu = QStringLiteral("np");
        const double stawka = LiczbaNaPoczatku(p.vatZakupu, Przecinek::JakKropka);
        krok = 2;
        ZamienCudzyslowy(p.nazwa = p.nazwa.toUpper());
        if (!p.uwagi.isEmpty()) ZamienCudzyslowy(p.uwagi = p.uwagi.toUpper());
        krok = 3;
        // The value is counted from the rounded quantity, so that it agrees with what the row
        // shows: 1,239 becomes 1,24, and at a price of 10 the net value is 12,40, not 12,39.
        const QString ilosc = FormatujLiczbe(LiczbaRegionalna(p.ilosc, Kropka::JakPrzecinek), u"#####0.00");
        krok = 4;
        const double netto = ZaokraglijFormatem(LiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek) * LiczbaRegionalna(ilosc, Kropka::JakPrzecinek));
        krok = 5;
        // Tax is taken from the already rounded net value, and gross is the sum of the two: 30 net
        // at 23% gives 6,9 and 36,9.
        const double vat = ZaokraglijFormatem(stawka / 100 * netto);
        krok = 6;
        const double brutto = ZaokraglijFormatem(netto + vat);
        krok = 7;
        p.cenaBruttoSprzedazy = FormatujLiczbe(ZKropkaNaPrzecinek(p.cenaBruttoSprzedazy), u"######0.00");
        krok = 8;
        const int wiersz = static_cast<int>(linie.wiersze.size()) + 1;
        // The row added is also the chosen one, so loading or removing right after an addition
        // works on it.
        linie.wybrany = wiersz;
        krok = 10;
        // The values stand in the order of the KolumnaZakupu columns, from the row number in
        // column 0 to the packed extension in column 20. The other functions read the cells by
        // those names, so a value moved in this list would land under another name.
        linie.wiersze.push_back({QString::number(wiersz), p.nazwa, p.cenaNettoZakupu, ilosc, TekstLiczby(netto),
                                 p.vatZakupu, TekstLiczby(brutto), p.marza, p.jednostka, n.dataZakupu,
                                 p.cenaNettoSprzedazy, p.cenaBruttoSprzedazy, n.numerFaktury, n.skrotKontrahenta,
                                 p.grupa, p.cenaBruttoZakupu, p.uwagi, p.kodTowaru, p.pkwiu, p.kwalifikacja,
                                 Rozszerzenie(wiersz, p)});
        krok = 11;
        // The old total is read back from its text and the line added: 36,9 and 12,3 give 49,2.
        // The earlier rows are not looked at.
        const double bruttoRazem = ZaokraglijFormatem(LiczbaNaPoczatku(linie.sumy.brutto, Przecinek::JakKropka) + brutto);
        linie.sumy.brutto = TekstLiczby(bruttoRazem);
        krok = 12;
        const double nettoRazem = ZaokraglijFormatem(LiczbaNaPoczatku(linie.sumy.netto, Przecinek::JakKropka) + netto);
        linie.sumy.netto = TekstLiczby(nettoRazem);
        krok = 13;
        // The tax total is the difference of the other two, so net and tax always add up to the
        // gross total shown, whatever the rounding of single lines.
        linie.sumy.vat = FormatujLiczbe(bruttoRazem - nettoRazem, u"######0.00");
        krok = 14;
        // Unit and group are not cleared, so they carry over to the next line. Qualification and
        // purchase rate get their usual values below instead of an empty text.
        for (QString* pole : {&p.nazwa, &p.marza, &p.ilosc, &p.cenaNettoZakupu, &p.vatSprzedazy, &p.cenaBruttoZakupu,
                              &p.cenaNettoSprzedazy, &p.cenaBruttoSprzedazy, &p.kodTowaru, &p.uwagi, &p.pkwiu, &p.zapas})
            pole->clear();
        p.kwalifikacja = QStringLiteral("Towar");
        p.vatZakupu = QStringLiteral("23");
        w.wykonano = true;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, kBladDodania);
    }
    w.fokus = PolePozycji::Nazwa;
    return w;
}

// Copies the chosen row into the fields and its date, invoice number and supplier into the header.
// With no valid row chosen nothing changes, and what was typed stays.
void WczytajPozycje(const LiniePozycji& linie, PolaPozycjiZakupu& p, NaglowekPozycji& n) {
    if (linie.wybrany < 1 || linie.wybrany > static_cast<int>(linie.wiersze.size())) return;
    const WierszZakupu& r = linie.wiersze[static_cast<std::size_t>(linie.wybrany - 1)];
    p.nazwa = r[K::Nazwa];
    p.cenaNettoZakupu = r[K::CenaNetto];
    p.ilosc = ZKropkaNaPrzecinek(r[K::Ilosc]);
    p.vatZakupu = r[K::Vat];
    // The sale rate is the line's own, kept in its packed column, so that writing the line back keeps it.
    p.vatSprzedazy = RozszerzeniePozycji::Rozpakuj(r[K::Rozszerzenie]).vatSprzedazy.trimmed();
    p.marza = r[K::Marza];
    p.jednostka = r[K::JednostkaMiary];
    n.dataZakupu = r[K::DataZakupu];
    p.cenaNettoSprzedazy = r[K::CenaNettoSprzedazy];
    p.cenaBruttoSprzedazy = r[K::CenaBruttoSprzedazy];
    n.numerFaktury = r[K::NumerFaktury];
    n.skrotKontrahenta = r[K::Kontrahent];
    p.grupa = r[K::Grupa];
    p.uwagi = r[K::Uwagi];
    p.kodTowaru = r[K::KodTowaru];
    p.pkwiu = r[K::PKWiU];
    p.kwalifikacja = r[K::KwKoszt];
    // The gross purchase price is worked out anew from the net price and the rate, not taken from
    // its own column: 100 at 23% gives 123. A net price that does not read as a number counts as
    // 0.
    const double netto = LiczbaRegionalna(p.cenaNettoZakupu, Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0);
    p.cenaBruttoZakupu = TekstLiczbyPojedynczej(ZaokraglijKwote(netto * (1 + LiczbaNaPoczatku(p.vatZakupu, Przecinek::JakKropka) / 100)));
    p.zapas = RozszerzeniePozycji::Rozpakuj(r[K::Rozszerzenie]).zapas;
}

// Writes the fields back over the chosen row and counts all totals again. With no valid row chosen
// it ends without a message, and wykonano stays false. The fields are left as they are.
WynikPozycji ZapiszPozycje(LiniePozycji& linie, const PolaPozycjiZakupu& p, const NaglowekPozycji& n,
                           const StawkiVat& stawki, Dialogs& d) {
    WynikPozycji w;
    if (!Sprawdz(p, n, stawki, Tryb::Zapis, d, w.fokus)) return w;
    if (linie.wybrany < 1 || linie.wybrany > static_cast<int>(linie.wiersze.size())) return w;
    int krok = 1;
    try {
        const double stawka = LiczbaNaPoczatku(p.vatZakupu, Przecinek::JakKropka);
        krok = 2;
        const float netto = ZaokraglijKwote(LiczbaRegionalna(p.ilosc, Kropka::JakPrzecinek) * LiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek));
        krok = 3;
        const float vat = ZaokraglijKwote(stawka / 100 * netto);
        const float brutto = netto + vat;
        krok = 4;
        // A reference, so each assignment changes the grid row at once. The numbers that may fail
        // to read are therefore converted above, before the first cell is written.
        WierszZakupu& r = linie.wiersze[static_cast<std::size_t>(linie.wybrany - 1)];
        r[K::Nazwa] = ZamienCudzyslowy(p.nazwa);
        r[K::Ilosc] = ZKropkaNaPrzecinek(p.ilosc);
        r[K::CenaNetto] = ZKropkaNaPrzecinek(p.cenaNettoZakupu);
        r[K::Vat] = p.vatZakupu;
        r[K::WartoscNetto] = TekstLiczbyPojedynczej(netto);
        r[K::WartoscBrutto] = TekstLiczbyPojedynczej(brutto);
        r[K::Marza] = ZKropkaNaPrzecinek(p.marza);
        r[K::JednostkaMiary] = p.jednostka;
        r[K::DataZakupu] = n.dataZakupu;
        r[K::CenaNettoSprzedazy] = ZKropkaNaPrzecinek(p.cenaNettoSprzedazy);
        r[K::CenaBruttoSprzedazy] = ZKropkaNaPrzecinek(p.cenaBruttoSprzedazy);
        r[K::NumerFaktury] = n.numerFaktury;
        r[K::Kontrahent] = n.skrotKontrahenta;
        r[K::Grupa] = p.grupa;
        r[K::CenaBruttoZakupu] = p.cenaBruttoZakupu;
        r[K::Uwagi] = p.uwagi;
        r[K::KodTowaru] = p.kodTowaru;
        r[K::PKWiU] = p.pkwiu;
        r[K::KwKoszt] = p.kwalifikacja;
        r[K::Rozszerzenie] = Rozszerzenie(linie.wybrany, p);
        krok = 6;
        // Every row is counted again, since the old values of the changed one are already
        // overwritten and cannot be subtracted from the totals.
        double nettoRazem = 0, vatRazem = 0, bruttoRazem = 0;
        for (const WierszZakupu& x : linie.wiersze) {
            const double wartosc = LiczbaNaPoczatku(x[K::WartoscNetto], Przecinek::JakKropka);
            nettoRazem = ZaokraglijFormatem(nettoRazem + wartosc);
            // Here the tax total is summed from each row's rate and net value and rounded after
            // every row: 10,01 at 23% gives 2,30, and adding 20,02 at 8% gives 3,90. It is not the
            // difference of gross and net, as it is after an addition or a removal.
            vatRazem = ZaokraglijFormatem(vatRazem + LiczbaNaPoczatku(x[K::Vat], Przecinek::JakKropka) / 100 * wartosc);
            // Summed from the gross cells and rounded only when it is formatted below.
            bruttoRazem += LiczbaNaPoczatku(x[K::WartoscBrutto], Przecinek::JakKropka);
        }
        krok = 7;
        linie.sumy.vat = FormatujLiczbe(vatRazem, u"#######0.00");
        linie.sumy.netto = FormatujLiczbe(nettoRazem, u"#######0.00");
        linie.sumy.brutto = FormatujLiczbe(bruttoRazem, u"#######0.00");
        w.wykonano = true;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, kBladZapisu);
    }
    return w;
}

// Removes the chosen row and counts the totals from the rest. The only row is refused with a
// message, an invalid choice without one.
bool UsunPozycje(LiniePozycji& linie, Dialogs& d) {
    if (linie.wiersze.size() <= 1) {
        d.Komunikat(QStringLiteral("Tyle razy mówiłem że jedynej pozycji z faktury nie mozna usunąć - mozesz ją usunąć "
                                   "dodając najpierw druga albo skasowac Fakture!!!  "),
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Zastanów sie co robisz!"));
        return false;
    }
    if (linie.wybrany < 1 || linie.wybrany > static_cast<int>(linie.wiersze.size())) return false;
    // The chosen number is not changed, so afterwards it names the row that followed, or no row
    // when the last one was removed; the range checks in the other functions cover that case.
    linie.wiersze.erase(linie.wiersze.begin() + (linie.wybrany - 1));
    float brutto = 0, netto = 0;
    for (const WierszZakupu& x : linie.wiersze) {
        brutto += static_cast<float>(LiczbaNaPoczatku(x[K::WartoscBrutto], Przecinek::JakKropka));
        netto += static_cast<float>(LiczbaNaPoczatku(x[K::WartoscNetto], Przecinek::JakKropka));
    }
    linie.sumy.brutto = FormatujLiczbe(brutto, u"#######0.00");
    linie.sumy.netto = FormatujLiczbe(netto, u"#######0.00");
    // Tax as a difference again: rows of 36,90 and 12,30 gross with 30,00 and 10,00 net leave
    // 49,20, 40,00 and 9,20.
    linie.sumy.vat = FormatujLiczbe(brutto - netto, u"#######0.00");
    return true;
}

// Puts every field back to its declared default, including the unit and the group that an addition
// keeps.
void WyczyscPola(PolaPozycjiZakupu& p) { p = PolaPozycjiZakupu{}; }
