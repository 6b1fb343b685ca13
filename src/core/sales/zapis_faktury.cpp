/*
 * Saves a new sales invoice, for goods or for services, as one commit over several files.
 * ZapiszFakture works in two phases: it first checks the boxes, takes the holds and reads what it
 * needs, then hands over the invoice, the numbering table, the stock files, the receipt queue, the
 * takings and the debts before a single zatwierdz. The differences between the two kinds of
 * invoice sit in OdmianaZapisu. A refusal shows its message and throws OdmowaZapisu, while a
 * failure is a Blad shown with its step. The functions after ZapiszFakture are the building blocks
 * for numbers, debts, stock and takings lines, and the last one clears away empty files of
 * interrupted saves.
 */
#include "core/sales/zapis_faktury.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/kasa_fiskalna.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/tabela_numeracji.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/dlug.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/sales/faktura_sprzedazy.h"

#include <QDir>
#include <QRegularExpression>
#include <map>

namespace {
namespace K = KolumnaPozycji;

// What the service invoice's save does otherwise than the goods invoice's.
struct OdmianaZapisu {
    bool towary;              // the lines lower the stock of their goods
    bool spakowanyNaglowek;   // fields 5 to 10 filled to their widths; 16, 20 and 21 packed
    bool blokWKazdejLinii;    // line field 4 always the currency block, not only for a currency invoice
    bool terminGotowki;       // a cash invoice is due on its sale date
    bool kodTypuSprzedazy;    // field 12 by KodTypuSprzedazy; otherwise by RodzajFaktury
    bool katalogZNumeru;      // takings item 14 "nnnnn/mm"; otherwise the line's field 16
    bool liczbyWStornie;      // the reversal's quantity and amount bare numbers; otherwise texts
    bool potracenieZaliczki;  // a cash invoice with an advance gets the deduction line
    bool wplataRegionalnie;   // the part paid read with the decimal comma; otherwise its leading number
    bool dlugTekstem;         // the debt always a text with two decimals; otherwise a number after an advance
    QString tytulBledu;
};

// The ten flags are set by position, so a flag added or moved in OdmianaZapisu has to be moved in
// both tables, or the later ones silently change meaning.
const OdmianaZapisu kTowarowa{true, true, true, true, true, true, false, false, true, true,
                              QStringLiteral(" Sprawdź prawidłowość zapisu faktury i długów!")};
const OdmianaZapisu kUslugowa{false, false, false, false, false, false, true, true, false, false,
                              QStringLiteral(" Sprawdz prawidłowość zapisu faktury i długów!")};

// Exactly `n` characters come back: longer text is cut, shorter text is filled with blanks on the
// right.
QString Lewo(const QString& t, int n) { return t.left(n).leftJustified(n, u' '); }
// The neutral number form: a minus sign, digits and a decimal point before any decimals ("-300", "-123.45").
QString Neutralna(double x) { return Item::Liczba(x).tekst(); }

// Compares the whole text. GotowkaWKoncowce looks at the last seven characters instead, so a
// longer text ending in "Gotówka" is cash there and not here.
bool Gotowka(const QString& platnosc) { return platnosc == u"Gotówka" || platnosc == u"Gotowka"; }
bool Karta(const QString& platnosc) { return platnosc.left(5).toUpper() == u"KARTA"; }

// The invoice kinds of the service invoice's type box, compared trimmed.
std::optional<RodzajFaktury> RodzajZTypu(const QString& typ) {
    const QString t = typ.trimmed();
    // The letters come from LiteraRodzaju itself, so the reading cannot drift from the writing; a
    // text that matches none of the eight kinds gives an empty result.
    for (int i = 1; i <= 8; ++i)
        if (LiteraRodzaju(static_cast<RodzajFaktury>(i)) == t) return static_cast<RodzajFaktury>(i);
    return std::nullopt;
}


// The checks of the boxes, in the order the user is told of them.
void Sprawdz(const DaneFaktury& f, Dialogs& d) {
    // Each refusal throws, so the user hears of the first problem and no later check runs.
    if (f.numer.trimmed().isEmpty()) OdmowZapisu(d, QStringLiteral("Nie wpisany nr Faktury - to ważne!! "), Ikona::Wykrzyknik);
    if (f.pozycje.empty())
        OdmowZapisu(d, QStringLiteral("Zastanów się co robisz !! Faktura sprzedaży jest pusta !! "), Ikona::Krytyczna,
              QStringLiteral(" Błąd - musisz wpisać pozycję lub naciśnij koniec ! "));
    if (f.nazwisko.isEmpty() && f.poczta.isEmpty())
        OdmowZapisu(d, QStringLiteral("Nie wpisane dane adresowe- to ważne!! "), Ikona::Krytyczna);
    // Other forms of payment need a telephone of at least nine characters, because such an invoice
    // leads to a debt entry. Card payment is exempt, and so is a text that merely begins with
    // "Gotowka".
    if (!Gotowka(f.platnosc) && f.platnosc.left(7) != u"Gotowka" && f.telefon.size() < 9 && !Karta(f.platnosc))
        OdmowZapisu(d, QStringLiteral("Faktura przelewowa uzupełnij telefon i termin płatności- to ważne!! "), Ikona::Krytyczna);
}

// The currency block of every line: a currency invoice needs a real rate date and a rate of four decimals.
BlokWaluty Waluta(const DaneFaktury& f, const OdmianaZapisu& o, const AppState& stan, WynikZapisuFaktury& w,
                  Dialogs& d) {
    BlokWaluty b;
    if (FakturaWalutowa(f.waluta)) {
        if (!DataZPola(f.dataKursu))
            OdmowZapisu(d, QStringLiteral("Zastanów się co robisz !! Faktura w EURO i brak daty Kursu  "), Ikona::Krytyczna,
                  QStringLiteral(" Błąd ! "));
        const std::optional<KursWaluty> kurs = OdczytajKurs(f.kurs);
        if (!kurs)
            OdmowZapisu(d, QStringLiteral("Zastanów się co robisz !! Faktura w EURO i źle  wpisany kurs waluty !! "),
                  Ikona::Krytyczna, QStringLiteral(" Błąd ! "));
        // The rate as read and the trimmed date go back to the window through `w`, so the boxes
        // can show what the file holds.
        w.kurs = kurs->tekst;
        w.dataKursu = f.dataKursu.trimmed();
    } else {
        // Outside a currency invoice the rate is fixed at 1. A rate date of ten characters is
        // kept, as `w` already carries it; any other length is replaced by the working date.
        w.kurs = QStringLiteral("1,0000");
        if (f.dataKursu.size() != 10) w.dataKursu = stan.data.DataListy;
    }
    b = BlokWaluty::ZOkna(f.waluta, w.dataKursu, w.kurs, stan.data.DataListy);
    // The condition groups as (service invoice and VAT in PLN): a goods invoice gets "02" whatever
    // vatPln says.
    b.rozliczenie = !o.blokWKazdejLinii && f.vatPln ? QStringLiteral("01") : QStringLiteral("02");
    return b;
}

// The invoice number: a whole number 1 to 99 999.
int Numer(const DaneFaktury& f, const AppState& stan, Dialogs& d) {
    // WpisanyNumer gives 0 for text it cannot read, so such text ends in the "not entered" message
    // below. Too high a number is tested first, as it has a message of its own. What remains is 1
    // to 99999, and the cast to int loses nothing.
    const long long n = WpisanyNumer(f.numer);
    if (n > kNajwyzszyNumer)
        OdmowZapisu(d, KomunikatNajwyzszegoNumeru(MiejsceNumeruDokumentu(stan, RodzajNumeru::FakturaSprzedazy, f.dataSprzedazy), n),
              Ikona::Wykrzyknik);
    if (n < 1) OdmowZapisu(d, QStringLiteral("Nie wpisany nr Faktury - to ważne!! "), Ikona::Wykrzyknik);
    return static_cast<int>(n);
}


// The lines as the invoice file holds them.
std::vector<PozycjaFaktury> Linie(const DaneFaktury& f, const OdmianaZapisu& o, const BlokWaluty& blok) {
    std::vector<PozycjaFaktury> linie;
    linie.reserve(f.pozycje.size());
    const bool walutowa = FakturaWalutowa(f.waluta);
    for (const WierszPozycji& p : f.pozycje) {
        PozycjaFaktury l;
        int k = 1;
        // The fold fills the record's fields from left to right with grid columns 1, 2, 3 and so
        // on; column 0 is skipped. The grid's column order therefore has to follow the order of
        // pola(). The assignments after it must stay after it, since they replace fields that it
        // has just filled.
        std::apply([&](auto&... pole) { ((pole = Item::Tekst(p[k++])), ...); }, l.pola());
        l.DataWystawienia = Item::Tekst(f.dataWystawienia);
        if (o.blokWKazdejLinii || walutowa) l.BlokWaluty = Item::Tekst(blok.Spakuj());
        if (o.towary) l.ZnacznikPozycji = Item::Tekst(p[K::NrFaktZakupu] == u"PozSprzedaz" ? QStringLiteral("FP") : QStringLiteral("FS"));
        linie.push_back(std::move(l));
    }
    return linie;
}

NaglowekFaktury Naglowek(const DaneFaktury& f, const OdmianaZapisu& o, const QString& numer, const QString& termin,
                         const AppState& stan) {
    NaglowekFaktury h;
    const QString nr = f.numerRekorduKlienta.trimmed();
    // An empty box leaves a default Item, not a customer number of 0.
    h.NrRekorduKlienta = nr.isEmpty() ? Item() : Item::LiczbaZTekstu(nr);
    h.Nazwisko = Item::Tekst(f.nazwisko);
    h.Imie = Item::Tekst(f.imie);
    // Goods invoices store address fields at a fixed width, so a house number "7" is written as
    // "7" and three blanks; service invoices store the bare text.
    const auto pole = [&](const QString& t, int n) { return Item::Tekst(o.spakowanyNaglowek ? Lewo(t, n) : t); };
    h.Nip = Item::Tekst(o.spakowanyNaglowek ? f.nip : f.nipSeu + f.nip);
    h.KodPocztowy = pole(f.kod, 6);
    h.Poczta = pole(f.poczta, 20);
    h.Miejscowosc = pole(f.miejscowosc, 20);
    h.Ulica = pole(f.ulica, 20);
    h.NrDomu = pole(f.nrDomu, 4);
    h.NrLokalu = pole(f.nrLokalu, 4);
    h.Skrot = Item::Tekst(f.skrot);
    if (o.kodTypuSprzedazy) {
        // A type that is not recognised leaves the field at its default instead of failing the
        // save.
        if (const auto kod = KodTypuZTekstu(f.typ)) h.RodzajDokumentu = Item::Liczba(static_cast<int>(*kod));
    } else if (const auto rodzaj = RodzajZTypu(f.typ)) {
        h.RodzajDokumentu = Item::Liczba(static_cast<int>(*rodzaj));
    }
    h.Telefon = Item::Tekst(f.telefon);
    h.WplataCzesciowa = Item::Tekst(f.zadatek);
    h.Adnotacja = Item::Tekst(QString());
    h.PlatnoscITermin = Item::Tekst(PlatnoscITermin{f.platnosc, termin}.Spakuj());
    h.NumerFaktury = Item::Tekst(numer);
    h.DataSprzedazy = Item::Tekst(f.dataSprzedazy);
    h.MagazynFaktury = Item::Tekst(stan.wlasna.SymbolMagazynu);
    // The same three fields have two shapes: packed blocks for the goods invoice, one plain text
    // each for the service invoice. A reader has to know which kind it has before unpacking them.
    if (o.spakowanyNaglowek) {
        h.ZnacznikiFaktury = Item::Tekst(ZnacznikiFaktury{f.wartBrutto, f.rabat}.Spakuj());
        h.BlokOdbiorcy = Item::Tekst(BlokOdbiorcy{f.odbiorca, f.kodOdb, f.pocztaOdb, f.miejscowoscOdb, f.adresOdb, f.nipOdb}.Spakuj());
        h.KodyJpk = Item::Tekst(KodyJpk{f.nrSamochodu, f.kodNadaniaNip, f.kodSiedziby, f.typ, f.kodGrupy, f.procedura, f.uwagi}.Spakuj());
    } else {
        h.ZnacznikiFaktury = Item::Tekst(f.rabat);
        h.BlokOdbiorcy = Item::Tekst(f.odbiorca);
        h.KodyJpk = Item::Tekst(f.nrSamochodu);
    }
    return h;
}

// The takings line of an invoice line, also its receipt queue line.
PozycjaUtargu LiniaUtargu(const PozycjaFaktury& l, const OdmianaZapisu& o, const QString& numer, const AppState& stan) {
    PozycjaUtargu u;
    u.NrTowaru = Item::Tekst(l.NrTowaru);
    u.Nazwa = Item::Tekst(l.Nazwa);
    u.CenaNetto = Item::Tekst(l.CenaNetto);
    u.StawkaVat = Item::Tekst(l.StawkaVat);
    u.Ilosc = Item::Tekst(l.Ilosc);
    u.CenaBrutto = Item::Tekst(l.CenaBrutto);
    u.CenaNettoZakupu = Item::Tekst(l.CenaNettoZakupu);
    u.DataZakupu = Item::Tekst(l.DataZakupu);
    u.NrFakturyZakupu = Item::Tekst(l.NrFakturyZakupu);
    u.Dostawca = Item::Tekst(l.Dostawca);
    u.Grupa = Item::Tekst(l.Grupa);
    u.Rabat = Item::Tekst(QString());
    u.JednostkaMiary = Item::Tekst(l.JednostkaMiary);
    // For goods, invoice "00012" on working date "05-03-2024" gives "00012/03". The month is that
    // of the working date, not of the sale date.
    u.NrKatalogowy = Item::Tekst(o.katalogZNumeru ? numer + u'/' + stan.data.DataListy.mid(3, 2) : l.KodTowaru.tekst());
    u.CenaBruttoPierwotna = Item::Tekst(l.CenaBruttoZakupu);
    return u;
}

}  // namespace

WynikZapisuFaktury ZapiszFakture(AppState& stan, const DaneFaktury& f, RodzajZapisu rodzaj, Dialogs& d,
                                 const ZapisWieluPlikow::PunktKroku& punkt) {
    const OdmianaZapisu& o = rodzaj == RodzajZapisu::Towarowa ? kTowarowa : kUslugowa;
    WynikZapisuFaktury w;
    // The result starts as an echo of the boxes, so each early return hands back what was typed,
    // with zapisano still false.
    w.numer = f.numer;
    w.kurs = f.kurs;
    w.dataKursu = f.dataKursu;
    w.termin = f.termin;
    int krok = KrokZapisu::Sprawdzenie;
    const WzorBledu wzor{.przedrostek = QStringLiteral("Błąd nr "), .wLinii = QStringLiteral(" w lini "),
                         .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna, .tytul = o.tytulBledu};
    std::optional<ZapisWieluPlikow> zapis;
    try {
        // ---- the first phase: nothing is written but the opening of the working day
        Sprawdz(f, d);
        // Comes before the header and the debt are built, since both take the due date from `w`
        // and not from the boxes.
        if (o.terminGotowki && Gotowka(f.platnosc)) w.termin = f.dataSprzedazy;
        const BlokWaluty blok = Waluta(f, o, stan, w, d);
        krok = KrokZapisu::Numer;
        const int wpisany = Numer(f, stan, d);
        const std::optional<QDate> dataSprzedazy = DataZPola(f.dataSprzedazy);
        // All three dates are settled before any file is held: the sale date names the invoice
        // file, and the working date picks the takings file.
        if (!dataSprzedazy || !DataZPola(f.dataWystawienia) || !DataZPola(stan.data.DataListy)) {
            KomunikatBrakuDaty(d);
            return w;
        }
        const bool gotowka = GotowkaWKoncowce(f.platnosc), karta = Karta(f.platnosc);
        const QString zadatekTekst = f.zadatek.trimmed();
        krok = 83;
        // An empty box is 0 without being parsed. The two kinds read the text by different rules,
        // so the same entry need not be accepted by both.
        const double zadatek = zadatekTekst.isEmpty()      ? 0
                               : o.wplataRegionalnie ? LiczbaRegionalna(zadatekTekst)
                                                     : LiczbaNaPoczatku(zadatekTekst, Przecinek::JakKropka);

        const QString katalog = KatalogFirmy(stan);
        zapis.emplace(katalog);
        zapis->ustawPunktKroku(punkt);
        krok = KrokZapisu::Utarg;
        const Sciezka utarg = SciezkaUtargu(katalog, stan.data.DataListy);
        // Opening the day happens outside the save, so a day opened here stays open even if the
        // invoice is refused afterwards.
        if (!utarg.istniejePlik()) OtworzDzien(stan);
        if (!utarg.istniejePlik()) CzytajPlik(utarg);  // still missing: error 53 naming it
        PozycjaUtargu pierwsza;
        QByteArray dzienUtargu;
        try {
            // The bytes read under this hold are kept, and the new lines are added to these very
            // bytes later. Reading the file again at that point could bring in a different state.
            dzienUtargu = zapis->wez(utarg, KrokZapisu::DopisanieUtargu).czytaj();
            const std::vector<PozycjaUtargu> dzien = CzytajPozycjeUtargu(dzienUtargu);
            // A day file without records is raised as an end-of-file error, so that it meets the
            // same refusal as a file that breaks off early.
            if (dzien.empty()) BladKoncaPliku();
            // The day's first line later supplies the discount, and for a deduction also the goods
            // number and net price, of the cash lines.
            pierwsza = dzien.front();
        } catch (const Blad& b) {
            // Other errors go on to the outer catch, which reports them with their step.
            if (b.numer() != NumerBledu::KoniecPliku) throw;
            OdmowZapisu(d, QStringLiteral("Utarg z dnia dzisiejszego jest błednie zapisany"), Ikona::Krytyczna);
        }

        // The number: the counter's next when the box holds what the window proposed, otherwise the typed
        // number, which the month's range is made to hold.
        krok = KrokZapisu::Numeracja;
        const PobranyNumer pobrany = PobierzNumerZapisu(*zapis, stan, RodzajNumeru::FakturaSprzedazy, f.numer, f.numerProponowany,
                                                        wpisany, f.dataSprzedazy, KrokZapisu::Numeracja);
        // From here on the number actually taken is used, not the one in the box: the counter may
        // have moved on since the window proposed it.
        const QString numer = NumerDokumentuTekst(pobrany.numer);
        const QString nazwaPliku = NazwaPlikuFaktury(*dataSprzedazy, pobrany.numer);

        // No invoice of this number may be there already.
        krok = KrokZapisu::Faktura;
        const Sciezka plikFaktury = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuFaktury(*dataSprzedazy, pobrany.numer));
        if (DokumentZapisany(*zapis, plikFaktury, KrokZapisu::Faktura))
            OdmowZapisu(d, KomunikatZapisanegoNumeru(u"Faktura", u"faktury", numer, f.dataSprzedazy, nazwaPliku), Ikona::Wykrzyknik);

        krok = KrokZapisu::Towary;
        std::map<PlikTowarowy, PrzepisanyPlikTowarow> towary;
        if (o.towary) {
            std::vector<RuchTowaru> ruchy;
            ruchy.reserve(f.pozycje.size());
            for (const WierszPozycji& p : f.pozycje)
                ruchy.push_back({PlikTowarowyLinii(p[K::NrFaktZakupu]), LiczbaNaPoczatku(p[K::NrTowaru], Przecinek::JakKropka), LiczbaNaPoczatku(p[K::Ilosc], Przecinek::JakKropka)});
            auto przygotowane = PrzygotujStanyTowarow(*zapis, stan, ruchy, d);
            // The empty result means a goods file is in use. The save ends as a refusal, without a
            // further message from here.
            if (!przygotowane) throw OdmowaZapisu{};
            towary = std::move(*przygotowane);
        }

        // Just one of the payment forms leaves something owed: neither cash nor card.
        const bool dlug = !gotowka && !karta;
        krok = KrokZapisu::OdczytDlugow;
        RejestrDlugow dlugi;
        // Read in the first phase so that a register cut short stops the save before any file has
        // been handed over.
        if (dlug) dlugi = PrzygotujRejestrDlugow(*zapis, katalog);

        // ---- the second phase: one save of several files
        krok = KrokZapisu::Faktura;
        PlikFaktury pf;
        pf.naglowek = Naglowek(f, o, numer, w.termin, stan);
        pf.pozycje = Linie(f, o, blok);
        zapis->zapisz(plikFaktury, NazwaTymczasowaDla(plikFaktury), ZapiszFakture(pf));
        ZapiszTabele(*zapis, pobrany);
        // The map is empty for a service invoice, so nothing is written here for it.
        for (const auto& [rodzajPliku, pt] : towary) zapis->zapisz(pt.sciezka, pt.tymczasowy, pt.tresc);

        // The receipt queue of an invoice that the fiscal printer registers: the goods invoice of type FP,
        // the service invoice without "VAT".
        bool opcjaVat = f.opcjaVat;
        if (o.kodTypuSprzedazy) {
            const auto kod = KodTypuZTekstu(f.typ);
            // An unrecognised type gives an empty optional, which also differs from ktsFp. Such an
            // invoice counts as a VAT one and gets no receipt queue.
            opcjaVat = kod != KodTypuSprzedazy::ktsFp;
            w.podpisTypu = kod ? PodpisKoduTypu(*kod) : QString();
            w.opcjaVat = opcjaVat;
        } else if (const auto r = RodzajZTypu(f.typ)) {
            // Kinds V and E force the option on, U and M force it off, and the remaining kinds
            // keep what the user chose in the window.
            if (*r == RodzajFaktury::rfV || *r == RodzajFaktury::rfE) w.opcjaVat = opcjaVat = true;
            if (*r == RodzajFaktury::rfU || *r == RodzajFaktury::rfM) w.opcjaVat = opcjaVat = false;
        }
        std::vector<PozycjaUtargu> linieUtargu;
        SumaKwot brutto;
        for (const PozycjaFaktury& l : pf.pozycje) {
            linieUtargu.push_back(LiniaUtargu(l, o, numer, stan));
            // Quantity and price are narrowed to float before they are multiplied. Doing it in
            // double could move the sum by a grosz against the one computed here.
            brutto.dodaj(static_cast<float>(LiczbaNaPoczatku(l.Ilosc, Przecinek::JakKropka)) * static_cast<float>(LiczbaNaPoczatku(l.CenaBrutto, Przecinek::JakKropka)));
        }
        // The queue must be written before the deduction or reversal line joins linieUtargu. Those
        // lines belong to the takings alone, and the printer should register just what was sold.
        if (DrukarkaFiskalnaPodlaczona(stan) && !opcjaVat) {
            krok = KrokZapisu::UtworzenieKolejki;
            const Sciezka kolejka = ZnajdzSciezkeTworzac(
                katalog, NazwaKolejkiParagonuFaktury(dataSprzedazy->toString(QStringLiteral("dd-MM-yyyy")), numer) +
                             QStringLiteral(".FAK"));
            zapis->wez(kolejka, KrokZapisu::Kolejka);
            krok = KrokZapisu::Kolejka;
            zapis->zapisz(kolejka, NazwaTymczasowaDla(kolejka), ZapiszRekordy(linieUtargu, Ksztalt::WierszNaRekord));
        }
        // back() is valid because Sprawdz has refused an invoice without lines.
        const QString grupa = pf.pozycje.back().Grupa.tekst();
        SumaKwot pozostaje;
        // Subtracted in whole grosze, so no binary fractions creep in: 100.00 less an advance of
        // 30.00 is 10000 - 3000 = 7000, that is 70.00.
        pozostaje.dodajGrosze(brutto.grosze() - GroszeKwoty(zadatek));
        // Cash with an advance adds a deduction line for service invoices only. A goods invoice
        // paid in cash adds no line here, even when an advance was entered.
        if (gotowka && o.potracenieZaliczki && zadatek > 0) {
            PozycjaUtargu u = LiniaKasowaUtargu(o.liczbyWStornie, pierwsza.Rabat, grupa, -zadatek, stan);
            u.NrTowaru = Item::Tekst(pierwsza.NrTowaru);
            u.Nazwa = Item::Tekst(QStringLiteral("Minus wpłacona zadatek "));
            u.CenaNetto = Item::Tekst(pierwsza.CenaNetto);
            linieUtargu.push_back(u);
        } else if (!gotowka) {
            // The part already paid stays in the takings; the rest is reversed.
            const double storno = o.potracenieZaliczki ? -(zadatek > 0 ? pozostaje.wartosc() : brutto.wartosc())
                                                       : (zadatekTekst.isEmpty() ? -brutto.wartosc() : -pozostaje.wartosc());
            // With a gross of 100.00 and an advance of 30.00 the line carries -70.00, which leaves
            // 30.00 in the day's takings; without an advance it carries -100.00 and the invoice
            // adds nothing.
            PozycjaUtargu u = LiniaKasowaUtargu(o.liczbyWStornie, pierwsza.Rabat, grupa, storno, stan);
            u.NrTowaru = Item::Tekst(QStringLiteral("F"));
            u.Nazwa = Item::Tekst(NazwaStornaFaktury(numer, karta));
            u.NrKatalogowy = o.katalogZNumeru ? Item::Tekst(numer) : Item();
            linieUtargu.push_back(u);
        }
        krok = KrokZapisu::DopisanieUtargu;
        // The takings and the debts register as copies with their lines, from the bytes read under their holds.
        zapis->zapisz(utarg, NazwaTymczasowaDla(utarg),
                      ZDopisanymiWKawalkach(dzienUtargu, ZapiszRekordy(linieUtargu, Ksztalt::WierszNaRekord)));

        if (dlug) {
            krok = KrokZapisu::Dlugi;
            const NaglowekFaktury& h = pf.naglowek;
            Dlug n = NowyDlugDokumentu(h, dlugi);
            const double kwota = zadatek > 0 || o.dlugTekstem ? pozostaje.wartosc() : brutto.wartosc();
            // A service invoice after an advance stores a bare number, and the other cases store a
            // text with two decimals. With 100.00 and an advance of 30.00 that is the number 70
            // for services and a formatted text for goods.
            n.KwotaDlugu = o.dlugTekstem || zadatek <= 0 ? Item::Tekst(FormatujLiczbe(kwota, u"#######0.00")) : Item::Liczba(kwota);
            n.TerminSplaty = Item::Tekst(w.termin);
            // The remarks field holds the invoice's file name, which ties the debt to its
            // document.
            n.Uwagi = Item::Tekst(nazwaPliku);
            n.DataPrzeniesienia = n.Limit = n.PoleZapasowe = Item::Tekst(QString());
            DopiszDlugDokumentu(*zapis, dlugi, n);
        }
        krok = KrokZapisu::Faktura;
        // Up to here the files have been handed over but not put in place. The result fields are
        // set after it, so an error thrown by the commit cannot report a saved invoice.
        zapis->zatwierdz();

        w.zapisano = true;
        // Without leading zeros, unlike `numer`, which has five digits and goes into the files.
        w.numer = QString::number(pobrany.numer);
        w.plik = nazwaPliku;
    } catch (const OdmowaZapisu&) {
        return w;
    } catch (const Blad& b) {
        // The save knows at which step a file operation failed; `krok` is the fallback for errors
        // that arose outside it.
        if (zapis && zapis->krokBledu() != 0) krok = zapis->krokBledu();
        if (b.numer() == NumerBledu::PlikOtwarty)
            d.Komunikat(QStringLiteral(" Zbiór już otwarty do zapisu - moment "), Przyciski::OK, Ikona::Krytyczna, {});
        else if (b.numer() == NumerBledu::Przepelnienie)
            d.Komunikat(b.opis(), Przyciski::OK, Ikona::Wykrzyknik, {});
        else
            PokazBlad(d, b, krok, wzor);
        return w;
    }
    // The shared state changes only after a completed save. A refusal or an error has returned by
    // now and leaves the previous document selected.
    stan.pozycje.LicznikPozycji = 0;
    stan.dokument.PlikDokumentu = w.plik;
    stan.klient.PeselKlienta = f.pesel;
    if (o.spakowanyNaglowek) stan.tryby.VatOdBrutto = f.wartBrutto;
    stan.klient.Waluta = FakturaWalutowa(f.waluta) ? Lewo(f.waluta, 3) : QStringLiteral("PLN");
    // A customer number that is empty or not a whole number leaves the selected row as it was.
    if (const std::optional<int> wiersz = LiczbaCalkowita(f.numerRekorduKlienta)) stan.klient.WybranyWiersz = *wiersz;
    d.Komunikat(QStringLiteral("Faktura zapisana "), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Przejście do korekty !"));
    return w;
}


// Never returns. Callers rely on that: Waluta, for one, uses the rate straight after the test that
// refuses an empty one.
void OdmowZapisu(Dialogs& d, const QString& tekst, Ikona ikona, const QString& tytul) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
    throw OdmowaZapisu{};
}

void PokazBladZapisuDokumentu(Dialogs& d, const Blad& b, const std::optional<ZapisWieluPlikow>& zapis, int krok,
                              const WzorBledu& wzor) {
    // `krok` is a copy, so the caller's own step is not changed.
    if (zapis && zapis->krokBledu() != 0) krok = zapis->krokBledu();
    if (b.numer() == NumerBledu::PlikOtwarty)
        d.Komunikat(QStringLiteral(" Zbiór juz otwarty do zapisu - moment "), Przyciski::OK, Ikona::Krytyczna, {});
    else
        PokazBlad(d, b, krok, wzor);
}

void SprawdzWpisanyNumer(const AppState& stan, RodzajNumeru rodzaj, long long wpisany, const QString& data,
                         const QString& brak, Dialogs& d) {
    // `brak` is the caller's wording for a number that was not entered. The upper limit comes
    // first and names the numbering place concerned.
    if (wpisany > kNajwyzszyNumer)
        OdmowZapisu(d, KomunikatNajwyzszegoNumeru(MiejsceNumeruDokumentu(stan, rodzaj, data), wpisany), Ikona::Wykrzyknik);
    if (wpisany < 1) OdmowZapisu(d, brak, Ikona::Wykrzyknik);
}

PobranyNumer PobierzNumerZapisu(ZapisWieluPlikow& zapis, const AppState& stan, RodzajNumeru rodzaj, const QString& pole,
                                const QString& propozycja, int wpisany, const QString& data, int krok) {
    // Compared as text: with "12" proposed, "12" takes the counter's next number, while "15" and
    // also "012" count as typed and raise the range to that number. Without a proposal the number
    // always counts as typed.
    const bool wpisanyRecznie = propozycja.trimmed().isEmpty() || pole.trimmed() != propozycja.trimmed();
    return wpisanyRecznie ? PodniesNumerKoncowy(zapis, stan, rodzaj, wpisany, data, krok)
                          : PobierzNastepnyNumer(zapis, stan, rodzaj, data, krok);
}

bool DokumentZapisany(ZapisWieluPlikow& zapis, const Sciezka& plik, int krok) {
    // The hold stays with the save after the answer, so the name is reserved until the save ends.
    // An existing but empty file is not a saved document; interrupted saves can leave such files
    // behind, and they must not block their number.
    const BlokadaZapisu& b = zapis.wez(plik, krok);
    return b.istnieje() && !b.czytaj().isEmpty();
}

QString KomunikatZapisanegoNumeru(QStringView dokument, QStringView dopelniacz, const QString& numer, const QString& data,
                                  const QString& nazwaPliku) {
    // mid(3) drops the day: "05-03-2024" is named as "03-2024".
    return dokument.toString() + QStringLiteral(" nr ") + numer + QStringLiteral(" z miesiąca ") + data.mid(3) +
           QStringLiteral(" już jest zapisana (") + nazwaPliku + QStringLiteral(") - zmień numer ") + dopelniacz.toString() +
           QStringLiteral(" !");
}

bool GotowkaWKoncowce(const QString& platnosc) {
    const QString k = platnosc.right(7);
    return k == u"Gotowka" || k == u"Gotówka";
}

long long WpisanyNumer(const QString& pole) { return LiczbaZCyfr(pole.trimmed(), 1, 9).value_or(0); }

RejestrDlugow PrzygotujRejestrDlugow(ZapisWieluPlikow& zapis, const QString& katalog) {
    // With no register yet, the contents stay empty and the count stays 0, so the first debt gets
    // number 1 and the file is created by the save.
    RejestrDlugow r{ZnajdzSciezkeTworzac(katalog, u"dlug\\Dlugi.dta"), {}, 0};
    const BlokadaZapisu& b = zapis.wez(r.plik, KrokZapisu::Dlugi);
    if (b.istnieje()) {
        r.tresc = b.czytaj();
        const LicznikZbioru licznik = ZliczZbior<Dlug>(r.tresc);
        // A register whose last record is cut short is refused, because a debt appended to it
        // would run into the broken record.
        if (!licznik.caly()) BladUrwanegoPliku(r.plik);
        r.rekordy = licznik.rekordy;
    }
    return r;
}

// Copies the customer and document data and numbers the debt one past the records counted, so 7
// records give 8. The amount, DataPrzeniesienia, Limit and PoleZapasowe are not set here; the
// caller must fill them before the debt is written.
Dlug NowyDlugDokumentu(const NaglowekFaktury& h, const RejestrDlugow& rejestr) {
    Dlug n;
    n.NrKolejny = Item::Liczba(rejestr.rekordy + 1);
    n.Nazwisko = Item::Tekst(h.Nazwisko);
    n.Imie = Item::Tekst(h.Imie);
    n.Miejscowosc = Item::Tekst(h.Miejscowosc);
    n.Ulica = Item::Tekst(h.Ulica);
    n.Telefon = Item::Tekst(h.Telefon);
    n.Poczta = Item::Tekst(h.Poczta);
    n.NrDomu = Item::Tekst(h.NrDomu);
    n.NrFaktury = Item::Tekst(h.NumerFaktury);
    n.DataZakupu = Item::Tekst(h.DataSprzedazy);
    n.Kod = Item::Tekst(h.KodPocztowy);
    // The instalments are written as empty texts rather than left as default Items.
    for (SplataDlugu& s : n.Splaty) s = {Item::Tekst(QString()), Item::Tekst(QString())};
    n.TerminSplaty = n.Uwagi = n.Lokal = Item::Tekst(QString());
    n.Skrot = Item::Tekst(h.Skrot);
    n.Nip = Item::Tekst(h.Nip);
    return n;
}

// Writes the whole register again: the bytes from PrzygotujRejestrDlugow plus this one record.
// `rejestr` itself is not updated, so a second call with it would again start from the old
// contents and the old count.
void DopiszDlugDokumentu(ZapisWieluPlikow& zapis, const RejestrDlugow& rejestr, const Dlug& dlug) {
    QByteArray rekord;
    ZapiszRekord(rekord, dlug, Ksztalt::WierszNaRekord);
    zapis.zapisz(rejestr.plik, NazwaTymczasowaDlugow(PlikDlugow::Dlugi), ZDopisanymiWKawalkach(rejestr.tresc, rekord));
}

PlikTowarowy PlikTowarowyLinii(const QString& nrFakturyZakupu) {
    return nrFakturyZakupu == u"PozSprzedaz" ? PlikTowarowy::Pozostale : PlikTowarowy::Towary;
}

// Works out the new contents of each goods file touched by `ruchy` and returns them; putting them
// into the save is left to the caller. An empty result means a goods file was in use, while a
// damaged or absent file is thrown as a Blad.
std::optional<std::map<PlikTowarowy, PrzepisanyPlikTowarow>> PrzygotujStanyTowarow(
    ZapisWieluPlikow& zapis, const AppState& stan, const std::vector<RuchTowaru>& ruchy, Dialogs& d) {
    // The quantities each goods file gives, by goods number, in the order of the moves.
    std::map<PlikTowarowy, std::multimap<double, std::pair<double, bool>>> sprzedane;
    // A multimap keeps moves of the same goods number side by side in the order they came, so
    // goods sold on two lines of one invoice are both deducted.
    for (const RuchTowaru& r : ruchy) sprzedane[r.plik].emplace(r.nrTowaru, std::pair{r.ilosc, r.dataSprzedazy});
    std::map<PlikTowarowy, PrzepisanyPlikTowarow> pliki;
    // The map is walked in the order of its keys, so the files are held in the same order whatever
    // the order of the moves.
    for (const auto& [rodzaj, ilosci] : sprzedane) {
        PrzepisanyPlikTowarow pt{SciezkaPlikuTowarowego(stan, rodzaj), NazwaPlikuTymczasowego(rodzaj, RodzajPrzepisania::Sprzedaz), {}};
        if (!pt.sciezka.istniejePlik()) CzytajPlik(pt.sciezka);  // error 53 naming it
        if (PlikZajety(pt.sciezka.pelna(), d)) return std::nullopt;
        const BlokadaZapisu& blokada = zapis.wez(pt.sciezka, KrokZapisu::Towary);
        // One pass, made while the file is read, finds where each record starts and that every record is
        // whole; only the records of goods sold are then read whole and written anew, with every move's
        // quantity. The bytes between them are written from the bytes read, as pieces of them.
        constexpr int kPol = LiczbaPol<Towar>();
        const auto urwany = [&] { BladUrwanegoPliku(pt.sciezka); };
        QByteArray bajty;
        std::vector<std::uint32_t> starty;
        int przerwany = 0;
        const auto indeks = [&](const QByteArray& b, const CzytnikPozycji::Doczytanie& doczytaj) {
            // Cleared first because the index may be built twice: starts left from the broken-off
            // pass would point into the wrong bytes.
            starty.clear();
            przerwany = CzytnikPozycji(b).indeksRekordow(kPol, starty, doczytaj);
        };
        try {
            blokada.skanuj([&](QByteArray bufor, const CzytnikPozycji::Doczytanie& doczytaj) {
                indeks(bufor, doczytaj);
                doczytaj(true);
                bajty = std::move(bufor);
            });
        } catch (const CzytaniePoKawalku::Krotszy&) {
            // cut meanwhile: read again as it stands now
            bajty = blokada.czytaj();
            indeks(bajty, {});
        }
        // Checked after both ways of reading, so a record cut short stops the work before any
        // quantity is calculated.
        if (przerwany != 0) urwany();
        const CzytnikPozycji czytnik(bajty);
        // Each record's number read off its bytes in runs on threads (views only, nothing counted), so that
        // only the records of goods that move, and the last one, are looked at again here.
        std::vector<std::uint8_t> rusza(starty.size());
        // Each thread writes elements of its own range. One byte per record matters here: a
        // vector<bool> packs neighbours into the same byte, and two threads at a range boundary
        // could overwrite each other. `ilosci` is only searched, never changed, while the threads
        // run.
        NaWatkach(starty.size(), 4096, [&](std::size_t od, std::size_t do_) {
            for (std::size_t i = od; i < do_; ++i) {
                WidokPozycji pierwsza;
                czytnik.widokiOd(starty[i], 0, &pierwsza, 1);
                const auto nr = NumerTowaru(pierwsza);
                rusza[i] = nr && ilosci.find(*nr) != ilosci.end();
            }
        });
        TrescWKawalkach tresc;
        // Bytes before this position are already accounted for in `tresc`, either as copied pieces
        // or as a rewritten record.
        qsizetype skopiowane = 0;
        for (std::size_t i = 0; i < starty.size(); ++i) {
            const bool ostatni = i + 1 == starty.size();
            // The last record is visited even when it does not move, because its final item still
            // has to be checked.
            if (!rusza[i] && !ostatni) continue;
            const auto od = static_cast<qsizetype>(starty[i]);
            WidokPozycji pierwsza;
            czytnik.widokiOd(od, 0, &pierwsza, 1);
            const auto nr = NumerTowaru(pierwsza);
            // The range holds all moves of this goods number. It is empty for the last record when
            // nothing of it was sold, which the test below uses.
            const auto [poczatek, koniec] = rusza[i] ? ilosci.equal_range(*nr) : std::make_pair(ilosci.end(), ilosci.end());
            // A record read again from its start, as the pass read it: the last one's last item may be cut short.
            CzytnikPozycji c = czytnik.odPozycji(od);
            Towar t;
            if (poczatek == koniec) {
                if (c.pominPola(kPol) < kPol || c.ostatniaUrwana()) urwany();
                // Checked but not changed: its bytes go out unaltered with the closing piece after
                // the loop.
                continue;
            }
            if (!RekordCaly<Towar>(CzytajRekord(c, t), c)) urwany();
            pt.nazwy.emplace(*nr, t.Nazwa.tekst());
            double ilosc = LiczbaZPozycji(t.Ilosc);
            bool data = false;
            for (auto it = poczatek; it != koniec; ++it) {
                // Rounded after each move, so that errors do not build up: 10 less 3 less 2.5 goes
                // 7, then 4.5. A negative quantity raises the stock.
                ilosc = KwotaZaokraglona(ilosc - it->second.first);
                data = data || it->second.second;
            }
            t.Ilosc = Item::Tekst(FormatujLiczbe(ilosc, u"####0.00"));
            // One move that asks for it is enough to set the last sale date; otherwise the record
            // keeps its old one.
            if (data) t.DataOstatniejSprzedazy = Item::Tekst(stan.data.DataListy);
            // With records starting at 0, 100 and 200 and the second one sold, bytes 0 to 99 are
            // taken over, the new record follows, and `skopiowane` becomes 200, where the next
            // piece begins. The new record may differ in length, as positions always refer to the
            // bytes read.
            tresc.cudze(QByteArrayView(bajty).sliced(skopiowane, od - skopiowane));
            ZapiszRekord(tresc.wlasne(), t, Ksztalt::WierszNaRekord);
            skopiowane = c.pozycja();
        }
        // A last record without its line end gets one when it was written anew, and keeps none otherwise.
        tresc.cudze(QByteArrayView(bajty).sliced(skopiowane));
        // The pieces are views into `bajty`, so the bytes travel along with them. QByteArray
        // shares its data, and the views stay valid while that copy lives and is not modified.
        pt.tresc = TrescZapisu(std::move(tresc), bajty);
        pliki.emplace(rodzaj, std::move(pt));
    }
    return pliki;
}

// Builds a takings line of one unit at price `kwota`, the common base of deductions and reversals.
// The sign of `kwota` decides the effect on the day. NrTowaru, Nazwa and NrKatalogowy are left for
// the caller.
PozycjaUtargu LiniaKasowaUtargu(bool liczby, const Item& rabat, const QString& grupa, double kwota, const AppState& stan) {
    PozycjaUtargu u;
    u.CenaNetto = Item::Tekst(QString());
    u.StawkaVat = Item::Tekst(QStringLiteral("0"));
    u.Ilosc = liczby ? Item::Liczba(1) : Item::Tekst(QStringLiteral("1"));
    // Both forms carry the same value; `liczby` decides whether the file shows it as a bare number
    // or as text, as in "-123.45".
    u.CenaBrutto = liczby ? Item::Liczba(kwota) : Item::Tekst(Neutralna(kwota));
    u.CenaNettoZakupu = Item::Tekst(QStringLiteral("0"));
    u.DataZakupu = Item::Tekst(stan.data.DataListy);
    u.NrFakturyZakupu = Item::Tekst(QString());
    u.Dostawca = Item::Tekst(QString());
    u.Grupa = Item::Tekst(grupa);
    u.Rabat = Item::Tekst(rabat);
    u.JednostkaMiary = Item::Tekst(QString());
    u.CenaBruttoPierwotna = Item::Tekst(QStringLiteral("0"));
    return u;
}

// The quantity and amount are bare numbers here, and the group is empty; a caller that knows the
// invoice's group sets it afterwards.
PozycjaUtargu LiniaStornaFaktury(const QString& numer, bool karta, double kwota, const AppState& stan) {
    PozycjaUtargu f = LiniaKasowaUtargu(true, Item(), QString(), kwota, stan);
    f.NrTowaru = Item::Tekst(QStringLiteral("F"));
    f.Nazwa = Item::Tekst(NazwaStornaFaktury(numer, karta));
    return f;
}

QString NazwaStornaFaktury(const QString& numer, bool karta) {
    return QStringLiteral("Storno utargu z faktury nr ") + numer +
           (karta ? QStringLiteral("- zapłacono kartą płatniczą") : QStringLiteral("-przelewem"));
}

// Removes empty invoice and receipt queue files whose number the counter has not reached, which is
// what an interrupted save can leave. A file goes only if its name fits the pattern, it has no
// bytes, its month is valid and its number lies above the month's last one. With the counter at 12
// for March 2024, an empty Fs240300013.dat is removed and an empty Fs240300012.dat stays.
void UsunPustePlikiPrzerwanychFaktur(const QString& katalog) {
    static const QRegularExpression faktura(QStringLiteral("^Fs(\\d{2})(\\d{2})(\\d{5})\\.dat$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kolejka(QStringLiteral("^PF(\\d{2})(\\d{2})(\\d{5})\\.FAK$"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::map<QString, std::optional<TabelaNumeracji>> tabele;  // by the year's two digits; none: unreadable
    const auto wydany = [&](const QString& rok, int miesiac, int numer) {
        // Each year's table is read at most once, and a failed reading is remembered too, so it is
        // not tried again for each file.
        auto it = tabele.find(rok);
        if (it == tabele.end()) {
            std::optional<TabelaNumeracji> t;
            try {
                const Sciezka plik = ZnajdzSciezke(katalog, QStringLiteral("Parametry\\NumS") + rok + QStringLiteral(".dat"));
                // A year without a table is judged by a newly made one, whereas a table that fails
                // to read leaves the optional empty.
                t = plik.istniejePlik() ? CzytajTabeleNumeracji(CzytajPlik(plik), true, plik) : NowaTabelaNumeracji(true);
            } catch (const Blad&) {
            }
            it = tabele.emplace(rok, std::move(t)).first;
        }
        // A table that cannot be read gives no answer: nothing of its year is removed.
        return !it->second || numer <= it->second->miesiac(miesiac).koncowy();
    };
    for (const auto& [folder, wzor] : {std::pair{u"Rachunki", &faktura}, std::pair{u"paragon", &kolejka}}) {
        const Sciezka sciezka = ZnajdzSciezke(katalog, folder);
        if (!sciezka.istniejeFolder()) continue;
        const QFileInfoList pliki = QDir(sciezka.pelna()).entryInfoList(QDir::Files);
        for (const QFileInfo& p : pliki) {
            const QRegularExpressionMatch m = wzor->match(p.fileName());
            if (!m.hasMatch() || p.size() != 0) continue;
            const int miesiac = LiczbaCalkowita(m.captured(2)).value_or(0);
            // The month is tested before `wydany` uses it to look into the table, so a name with
            // month 00 or 13 is passed over.
            if (miesiac < 1 || miesiac > 12 || wydany(m.captured(1), miesiac, LiczbaCalkowita(m.captured(3)).value_or(0))) continue;
            try {
                BlokadaZapisu b{Sciezka(p.absoluteFilePath())};
                // Looked at again under the hold, because a save may have filled the file since
                // the folder was listed.
                if (b.istnieje() && b.czytaj().isEmpty()) b.usun();
            } catch (const Blad&) {
                // held by a save still running, or not ours to remove: it stays
            }
        }
    }
}
