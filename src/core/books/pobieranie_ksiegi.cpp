/*
 * Turns sales invoices, purchase invoices, accounting notes and return documents into tax book
 * rows and adds them to the open month. The first three pulls run through PobierzNumerowaneKsiegi,
 * which gives the shared frame a Kontekst per period and folder and collects each finished
 * Dokument into a WynikPobrania; returns have a loop of their own in PobierzZwroty. Cells are
 * filled by column index, with the sort key built after the day and number it is made from. The
 * pulls take the model as const; the caller passes their result to DopiszPobrane, which does the
 * appending.
 */
#include "core/books/pobieranie_ksiegi.h"

#include "core/books/ramka_pobrania.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/teksty.h"
#include "core/documents/dokument_zwrotu.h"
#include "core/documents/nota_ksiegowa.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/documents/znaczniki_jpk.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/magazyn.h"
#include "core/sales/otwarcie_edytora.h"
#include "core/sales/wartosc_pozycji.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace {

using Okres = MiesiacPobrania;
using Zrodlo = FolderPobrania;
using IndeksWierszy = IndeksPobranych;

// What every row builder knows of the pull.
struct Kontekst {
    // Held by reference, like okres below, while the period and folder are copies, so a Kontekst
    // must not outlive the state and window it was made from.
    const AppState& stan;
    const OkresOkna& okres;
    Okres o;
    Zrodlo z;
    // KontekstPobrania sets this to 41 when the grid has no address columns; row builders must
    // size their rows by it.
    int liczbaKomorek = kKolumnyKsiegi;
    StawkiPobrania stawki;
};

// The row has its full length from the start because the builders assign by index, and such an
// assignment never makes the list longer.
QStringList PustyWiersz(int komorek) { return QStringList(komorek, QStringLiteral("")); }

// One document made into a row, with what it adds to the summary.
struct Dokument {
    QStringList komorki;
    ZmianaPodsumowania zmiana;
    std::optional<WpisKsiegi> wpis;  // the entry the cells map to, where the builder made it
};

// Adds in whole grosze, so a long pull gathers no floating-point drift. A new field of
// ZmianaPodsumowania has to be added here and in DopiszPobraneKsiegi, or its amounts are lost on
// the way to the month.
void Dodaj(ZmianaPodsumowania& do_, const ZmianaPodsumowania& z) {
    do_.przychodNetto.dodajGrosze(z.przychodNetto.grosze());
    do_.vatPrzychodu.dodajGrosze(z.vatPrzychodu.grosze());
    do_.zakupNetto.dodajGrosze(z.zakupNetto.grosze());
    do_.vatZakupu.dodajGrosze(z.vatZakupu.grosze());
    do_.vatZakupuIKosztow.dodajGrosze(z.vatZakupuIKosztow.grosze());
}

// The address columns of a grid that shows them: the town, then the street, house and flat of the header `h`.
template <class Naglowek>
void KomorkiAdresu(QStringList& c, const Kontekst& k, const QString& miejscowosc, const Naglowek& h) {
    // A row of 41 cells ends at index 40, so without this return the writes below would go past
    // its end.
    if (k.liczbaKomorek <= 41) return;
    c[41] = miejscowosc;
    c[42] = h.Ulica.tekst();
    c[43] = h.NrDomu.tekst();
    c[44] = h.NrLokalu.tekst();
}

// ---- the sales row

struct RodzajSprzedazy {
    // The views point at string literals, which live as long as the program, so these structs can
    // be copied and partly replaced freely.
    QStringView typ, opis, skrot, uwagi;  // columns 31, 38, 3 and 18
};
// By the older invoice kinds 1 to 7.
constexpr RodzajSprzedazy kRodzajeSprzedazy[7] = {
    {u"FSV", u"SprzedFakt", u"PrF", u"FakturaVAT"},
    {u"FP", u"SprzedFaktNV", u"PrF", u"SprzedazDlaNievatowca"},
    {u"M", u"SprzedFaktM", u"PFM", u"FakturaMarza"},
    {u"VAT_RR", u"SprzedFaktR", u"PFR", u"Rolnicza"},
    {u"N", u"SprzedRUpr", u"PRU", u"SprzedazBrutto"},
    {u"S", u"SprzedFakt", u"Pfp", u"FakPodzPłatn"},
    {u"E", u"SprzedFaktWDT", u"EXP", u"WewnWspDostawa"},
};
// The type text is empty in both correction rows because the caller keeps the type of the invoice
// and takes just the other three texts from here.
constexpr RodzajSprzedazy kKorektaSprzedazy{u"", u"KorektaPrzycho", u"KSP", u"KorSprzedazy"};
constexpr RodzajSprzedazy kKorektaTaxFree{u"", u"KorTAXFREE", u"KTF", u"KorVATTAXFREE"};

// The kind row of an invoice by its sales type: the goods invoice's code, or the service invoice's kind.
struct RodzajFakturyKsiegi {
    RodzajSprzedazy teksty = kRodzajeSprzedazy[0];
    bool marza = false;
    bool korektaVK = false;
};

// Expects a kind from 1 to 8. Kind 8 has to leave before the table is indexed, since the table has
// seven rows and 8 - 1 would point past the last. Kind 3, for example, takes index 2, the "M" row,
// and sets marza.
RodzajFakturyKsiegi RodzajFakturyDoKsiegi(const NaglowekFaktury& h) {
    RodzajFakturyKsiegi r;
    const int wiersz = RodzajSprzedazyKsiegi(h);
    if (wiersz == 8) {
        r.teksty = kKorektaSprzedazy;
        r.teksty.typ = u"VK";
        r.korektaVK = true;
        return r;
    }
    r.teksty = kRodzajeSprzedazy[wiersz - 1];
    r.marza = wiersz == 3;
    return r;
}

// The markers of a sales entry: the codes of the invoice's KodyJpk block and its payment form and due date.
QString ZnacznikiSprzedazy(const NaglowekFaktury& h) {
    // This text must stay alive as long as the view k made from it, so it is kept in a local of
    // its own.
    const QString kody = h.KodyJpk.tekst();
    const QStringView k(kody);  // (the parts are looked at as views; only those kept are made texts)
    QString platnosc = h.PlatnoscITermin.tekst();
    // The due date is cut below as ten characters from position 16, which needs 26 in all. A text
    // of 24 would give eight, so two blanks bring it to full width.
    if (platnosc.size() == 24) platnosc += QStringLiteral("  ");
    ZnacznikiJPK z;
    z.Samochod = kody.mid(0, 10);
    z.KodKrajuNip = k.mid(10, 2).trimmed().toString();
    z.KodKrajuSiedziby = k.mid(12, 2).trimmed().toString();
    // The blank test uses the trimmed view, but a code that is present is stored with its padding,
    // all six characters. A text too short to reach position 14 counts as blank and gets the
    // default. Procedura below works the same way.
    z.TypDokumentu = k.mid(14, 6).trimmed().isEmpty() ? QStringLiteral("FSV") : kody.mid(14, 6);
    const QStringView gtu = k.mid(20, 10).trimmed();
    z.KodGrupyTowarowej = gtu.isEmpty() ? QStringLiteral("00") : gtu.toString();
    z.Procedura = k.mid(30, 14).trimmed().isEmpty() ? QStringLiteral("nie dotyczy") : kody.mid(30, 14);
    // With the middle part 25 characters wide this makes 41 + 25 + 25 = 91, the same width that
    // purchases and returns fill with blanks.
    z.Srodek = QString(41, u' ') + DoLewej(kody.mid(85, 25), 25) + QString(25, u' ');
    z.RodzajPlatnosci = platnosc.left(16);
    z.TerminPlatnosci = platnosc.mid(16, 10);
    return z.Spakuj();
}

QString NipWpisu(QString nip) {
    // A number of ten characters or fewer goes into the row exactly as typed; just the longer ones
    // are passed to OczyscNip, which works on this function's own copy.
    if (nip.size() > 10) OczyscNip(nip);
    return nip;
}

// The whole sales row of an invoice file, or nothing (after a message) for a correction that cannot be posted.
// The invoices are read and made into rows on a few threads (PetlaDokumentowNaWatkach), each run with a builder of
// its own; a row's number is put in when the row is taken up.
class WierszeSprzedazy {
public:
    static constexpr bool kNaWatkach = true;
    // Both arguments are kept as references, so the context and the index must outlive the
    // builder.
    WierszeSprzedazy(const Kontekst& k, const IndeksWierszy& indeks) : k_(k), indeks_(indeks) {}

    // The row of `plik` without its number, its header's key in `klucz`.
    std::optional<Dokument> naWatku(const Sciezka& plik, PrzebiegPobrania& w, std::optional<QString>& klucz) {
        const std::optional<OdczytFaktury> odczyt = FakturaDoPobrania(plik, indeks_, k_.o.mm, w, &klucz);
        if (!odczyt) return std::nullopt;
        const PlikFaktury& f = odczyt->faktura;
        const NaglowekFaktury& h = f.naglowek;
        RodzajFakturyKsiegi rodzaj = RodzajFakturyDoKsiegi(h);
        // kursy_ belongs to the builder and stays from one file to the next within a run. As each
        // run has its own builder, no locking is needed around it.
        const std::optional<WycenaSprzedazyKsiegi> wycena = WycenSprzedazKsiegi(f, plik, k_.z.katalog, kursy_, w);
        if (!wycena) return std::nullopt;
        const bool korekta = wycena->korekta;
        const bool korektaWykonana = wycena->korektaWykonana;
        GrupaStawek towary, pozostale;
        SumaKwot netto, vat;
        for (const LiniaSprzedazyKsiegi& l : wycena->linie) {
            // Every line of a margin invoice is grouped as "np", whatever its own rate. Further
            // down towary.zwnp is emptied for such an invoice, while towary.netto still goes to
            // column 10.
            const QString stawka = rodzaj.marza ? QStringLiteral("np") : l.stawka;
            // An "FP" line goes to the second group, an "FK" line to neither, and any other to the
            // first. All of them count in netto and vat: lines of 100 unmarked, 20 FP and 5 FK
            // make a column 7 of 125, with 100 offered to towary and 20 to pozostale.
            if (l.znacznik == u"FP")
                DodajDoGrupy(pozostale, stawka, l.v.netto, k_.stawki, PrzydzialStawki::Pierwsza);
            else if (l.znacznik != u"FK")
                DodajDoGrupy(towary, stawka, l.v.netto, k_.stawki, PrzydzialStawki::Pierwsza);
            netto.dodaj(l.v.netto);
            vat.dodaj(l.v.vat);
        }
        // A correction that was carried out changes the description, short code and remark but
        // keeps the type in column 31. When korekta is false the tax-free texts are used.
        if (korektaWykonana) {
            const RodzajSprzedazy& t = korekta ? kKorektaSprzedazy : kKorektaTaxFree;
            rodzaj.teksty = {rodzaj.teksty.typ, t.opis, t.skrot, t.uwagi};
        }
        if (rodzaj.marza) towary.zwnp = {};
        Dokument d;
        d.zmiana.przychodNetto = netto;
        d.zmiana.vatPrzychodu = vat;

        QStringList c = PustyWiersz(k_.liczbaKomorek);
        // The date text begins with the day, so its first two characters serve as column 2 and as
        // part of the sort key.
        const QString dzien = h.DataSprzedazy.tekst().left(2);
        c[1] = NumerSprzedazyPobrania(h, k_.o.mm);
        c[2] = dzien;
        c[3] = TekstTablicy(rodzaj.teksty.skrot);
        c[4] = h.Nazwisko.tekst() + u' ' + h.Imie.tekst();
        c[5] = u' ' + h.KodPocztowy.tekst() + u' ' + h.Poczta.tekst();
        c[6] = NipWpisu(h.Nip.tekst());
        c[7] = KwotaPobrania(netto);
        c[8] = c[9] = QStringLiteral("0");
        c[10] = KwotaPobrania(towary.netto);
        c[11] = KwotaPobrania(pozostale.netto);
        c[17] = h.DataSprzedazy.tekst();
        c[18] = TekstTablicy(rodzaj.teksty.uwagi);
        // The test is on the description left after the correction step above, so a carried-out
        // correction keeps its own remark even when the invoice was of this kind.
        if (rodzaj.teksty.opis == u"SprzedFaktNV" && h.MagazynFaktury.tekst() == u"P") c[18] = QStringLiteral("SprzedazObcaHandel");
        KomorkiGrupy(c, 19, towary);
        KomorkiGrupy(c, 25, pozostale);
        c[31] = TekstTablicy(rodzaj.teksty.typ);
        c[32] = c[35] = QStringLiteral("0");
        c[38] = TekstTablicy(rodzaj.teksty.opis);
        c[39] = KluczSortowania(dzien, c[1]);
        c[40] = ZnacznikiSprzedazy(h);
        const QString miejscowosc = h.Miejscowosc.tekst();
        // An empty town is replaced by the post office text without its first seven characters; a
        // text no longer than that leaves the cell empty.
        KomorkiAdresu(c, k_, miejscowosc.isEmpty() ? h.Poczta.tekst().mid(7) : miejscowosc, h);
        // The entry has to be mapped before the cells are moved out on the next line. Cell 0 is
        // still empty here, so Numeruj later puts the number into both.
        d.wpis = WpisZKomorek(c, pusty_, zero_);
        d.komorki = std::move(c);
        return d;
    }
    // Takes only a document returned by naWatku, because wpis is dereferenced without a check. The
    // cell and the entry must get the same number.
    static void Numeruj(Dokument& d, int nrWiersza) {
        d.komorki[0] = QString::number(nrWiersza);
        d.wpis->NrPozycji = Item::Liczba(nrWiersza);  // the bare number of the cell's digits
    }

private:
    const Kontekst& k_;
    const IndeksWierszy& indeks_;
    KursyKorygowanych kursy_;
    // The items the empty and "0" cells of this run's entries share.
    const Item pusty_ = Item::Tekst(QString()), zero_ = Item::Tekst(QStringLiteral("0"));
};

// ---- the purchase row

struct RodzajZakupu {
    QStringView poczatek, skrot, uwagi, opis;  // item 13's first three characters; columns 3, 18, 38
};
constexpr RodzajZakupu kRodzajeZakupu[] = {
    {u"VAT", u"ZaV", u"ZakFakVAT", u"Zakup"},         {u"FZV", u"ZaV", u"ZakFakVAT", u"Zakup"},
    {u"MPP", u"ZaF", u"ZakupFakturo", u"Zakup"},      {u"VKZ", u"KRZ", u"KorZakVAT", u"KorZakupVAT"},
    {u"VKP", u"KPV", u"KrPozVAT", u"KorPozZakVAT"},   {u"VRR", u"VRR", u"VATRolniK", u"Zakup"},
};
constexpr RodzajZakupu kInnyZakup{u"", u"ZaF", u"", u""};

// Returns a reference into constant tables, so it stays valid for the whole program. The prefixes
// all differ within the same three characters, so the order of the table has no effect; a text
// that matches none gets kInnyZakup.
const RodzajZakupu& RodzajZakupuZOpisu(const QString& opis) {
    for (const RodzajZakupu& r : kRodzajeZakupu)
        if (opis.startsWith(r.poczatek)) return r;
    return kInnyZakup;
}

// V and S are translated, M, R and N pass through unchanged, and anything else leaves column 31
// empty.
QString TypPlatnika(const QString& rodzaj) {
    if (rodzaj == u"V") return QStringLiteral("FZV");
    if (rodzaj == u"S") return QStringLiteral("MPP");
    if (rodzaj == u"M" || rodzaj == u"R" || rodzaj == u"N") return rodzaj;
    return {};
}

// Sums all seven rate fields; a rate added to StawkiZakupu must be added here too, or its net is
// missing from column 8 and from the summary.
double SumaStawek(const StawkiZakupu& s) {
    return s.D.wartosc() + s.C.wartosc() + s.B.wartosc() + s.s22.wartosc() + s.A.wartosc() + s.zw.wartosc() + s.np.wartosc();
}

// Adds a line's net at the first rate its text matches and gives its VAT.
double DodajStawke(StawkiZakupu& s, const QString& stawka, double netto, const AppState& stan, const StawkiPobrania& k) {
    // The order decides which fraction applies: the firm's own rates are tried before the fixed
    // "22", so if rate A is "22" its VAT comes from UlamekVatA. The rates zw, np and D store the
    // net and give no VAT. A text that matches nothing is not stored and gives 0. The VAT is
    // returned unrounded, for the caller to round.
    if (stawka == u"zw") s.zw.dodaj(netto);
    else if (stawka == u"np") s.np.dodaj(netto);
    else if (stawka == k.D) s.D.dodaj(netto);
    else if (stawka == k.C) return s.C.dodaj(netto), static_cast<double>(stan.parametry.UlamekVatC) * netto;
    else if (stawka == k.B) return s.B.dodaj(netto), static_cast<double>(stan.parametry.UlamekVatB) * netto;
    else if (stawka == k.A) return s.A.dodaj(netto), static_cast<double>(stan.parametry.UlamekVatA) * netto;
    else if (stawka == u"22") return s.s22.dodaj(netto), netto * 0.22;
    return 0;
}

QString ZnacznikiZakupu(const NaglowekFakturyZakupu& h) {
    const QString kody = h.KodyZakupu.tekst();
    ZnacznikiJPK z;
    // Only a text of exactly ten characters is cut up, and its first character is skipped:
    // "XPLDEFZV01" gives PL, DE, FZV and 01. Any other length takes the defaults below.
    if (kody.size() == 10) {
        z.KodKrajuNip = kody.mid(1, 2);
        z.KodKrajuSiedziby = kody.mid(3, 2);
        z.TypDokumentu = kody.mid(5, 3);
        z.KodGrupyTowarowej = kody.mid(8, 2);
    } else {
        z.KodKrajuNip = z.KodKrajuSiedziby = QStringLiteral("PL");
        z.TypDokumentu = QStringLiteral("FZV");
        z.KodGrupyTowarowej = QStringLiteral("00");
    }
    z.Procedura = QStringLiteral("nie dotyczy");
    z.Srodek = QString(91, u' ');
    z.RodzajPlatnosci = h.SposobPlatnosci.tekst();
    z.TerminPlatnosci = h.TerminIWplyw.tekst().left(10);
    return z.Spakuj();
}

// Sorts the invoice lines into goods and costs, then fills the row from the sums. The number goes
// straight into cell 0 and wpis stays empty, so the entry is mapped from the cells when the row is
// appended.
Dokument DokumentZakupu(const Kontekst& k, const OdczytFakturyZakupu& odczyt, const Sciezka& plik, int nrWiersza) {
    const NaglowekFakturyZakupu& h = odczyt.faktura.naglowek;
    QString opis13 = h.OpisDokumentu.tekst();
    if (opis13.isEmpty()) opis13 = QStringLiteral("VFZFaktura zakupu: ") + plik.pelna();
    const RodzajZakupu& rodzaj = RodzajZakupuZOpisu(opis13);
    QString opis = TekstTablicy(rodzaj.opis);
    StawkiZakupu towary, koszty;
    SumaKwot nettoTowarow, nettoUbocznych, nettoPozostalych, vatTowarow, vatWszystkich;
    for (const PozycjaFakturyZakupu& p : odczyt.faktura.pozycje) {
        // A blank net counts as zero, and each line is brought to two decimals before it is added,
        // so the sums are made of rounded lines.
        const double netto = ZaokraglijKwote(FormatujLiczbe(LiczbaDokumentu(p.WartoscNetto, Pusty::Zero), u"######0.00"));
        const QString kw = p.KwalifikacjaKosztow.tekst();
        const QString stawka = p.StawkaVat.tekst();
        double vat = 0;
        // Goods are lines marked "Towar" with a net other than zero, or lines whose qualifier
        // starts with a number other than zero, such as "12". The numbered ones come in here even
        // with a zero net.
        if ((kw == u"Towar" && netto != 0) || LiczbaNaPoczatku(kw, Przecinek::KonczyLiczbe) != 0) {
            vat = ZaokraglijKwote(DodajStawke(towary, stawka, netto, k.stan, k.stawki));
            vatTowarow.dodaj(vat);
            nettoTowarow.dodaj(netto);
        } else if ((kw == u"KosztyUboczne" && netto != 0) || kw == u"KosztyReprezentacji" ||
                   kw == u"KosztyRreprezentacji") {
            // Incidental and representation costs share koszty with other expenses, but their nets
            // are kept apart for columns 13 and 16. VAT from either goes only into vatWszystkich.
            vat = ZaokraglijKwote(DodajStawke(koszty, stawka, netto, k.stan, k.stawki));
            nettoUbocznych.dodaj(netto);
        } else if (kw == u"PozostaleWydatki" && netto != 0) {
            vat = ZaokraglijKwote(DodajStawke(koszty, stawka, netto, k.stan, k.stawki));
            nettoPozostalych.dodaj(netto);
            // Looks at the goods summed up to this line: goods of 50 followed by other expenses of
            // 10 change the description, while an invoice of other expenses alone keeps the one
            // from the table.
            if (nettoTowarow.grosze() != 0) opis = QStringLiteral("Zakup+WydPoz");
        }
        vatWszystkich.dodaj(vat);
    }
    const double nettoFaktury = SumaStawek(towary) + SumaStawek(koszty);
    Dokument d;
    d.zmiana.zakupNetto.dodaj(nettoFaktury);
    // Goods VAT is part of both figures: 23.00 on goods and 4.60 on costs give 23.00 here and
    // 27.60 in the next line.
    d.zmiana.vatZakupu = vatTowarow;
    d.zmiana.vatZakupuIKosztow = vatWszystkich;

    QStringList c = PustyWiersz(k.liczbaKomorek);
    const QString dzien = h.DataZakupu.tekst().left(2);
    const QString kodPoczta = h.KodPoczta.tekst();
    const QString terminIWplyw = h.TerminIWplyw.tekst();
    c[0] = QString::number(nrWiersza);
    c[1] = NumerZakupuPobrania(h);
    c[2] = dzien;
    c[3] = TekstTablicy(rodzaj.skrot);
    c[4] = h.NazwaKontrahenta.tekst() + u' ' + h.NazwaKontrahentaCd.tekst();
    // Only a code of six characters is joined with the town; a field of any other length is taken
    // whole as the address.
    c[5] = kodPoczta.size() == 6 ? u' ' + kodPoczta + u' ' + h.Miejscowosc.tekst() : kodPoczta;
    c[6] = NipWpisu(h.Nip.tekst());
    c[7] = QStringLiteral("0");
    c[8] = FormatujLiczbe(ZaokraglijKwote(nettoFaktury), u"#####0.00");
    c[9] = c[10] = c[11] = c[15] = QStringLiteral("0");
    c[12] = FormatujLiczbe(nettoTowarow.wartosc(), u"#####0.00");
    c[13] = KwotaPobrania(nettoUbocznych);
    c[16] = KwotaPobrania(nettoPozostalych);
    // Two dates of ten characters with one between them make 21, so from that length on the last
    // ten are taken as the date; a shorter text falls back to the purchase date.
    c[17] = terminIWplyw.size() >= 21 ? terminIWplyw.right(10) : h.DataZakupu.tekst();
    c[18] = TekstTablicy(rodzaj.uwagi);
    KomorkiStawekFakturyZakupu(c, towary, koszty, plik);
    c[31] = TypPlatnika(h.RodzajKontrahenta.tekst());
    c[38] = opis;
    c[39] = KluczSortowania(dzien, c[1]);
    c[40] = ZnacznikiZakupu(h);
    KomorkiAdresu(c, k, h.Miejscowosc.tekst(), h);
    d.komorki = std::move(c);
    return d;
}
using WierszeZakupow = WierszeZakupowPobrania<Kontekst, Dokument, DokumentZakupu>;

// ---- the note row

Dokument DokumentNoty(const Kontekst& k, const NotaKsiegowa& n, const Sciezka& plik, int nrWiersza) {
    double kwota = 0;
    KwotyNoty(n, [&](double v) { kwota += v; });
    // The sum is narrowed to single precision before rounding, in keeping with the other amounts
    // of the book. The summary and the cell both use this one value, so they cannot differ.
    const float zaokraglona = ZaokraglijKwote(static_cast<double>(static_cast<float>(kwota)));
    Dokument d;
    d.zmiana.przychodNetto.dodaj(zaokraglona);
    const QString adres = u' ' + DoLewej(n.KodOdbiorcy.tekst().trimmed(), 6) + u' ' + DoLewej(n.PocztaOdbiorcy.tekst(), 11) +
                          u' ' + DoLewej(n.AdresOdbiorcy.tekst(), 11) + QStringLiteral("    /  ");
    QStringList c = KomorkiNoty(n, plik, k.z, k.o, nrWiersza, k.liczbaKomorek, {u"NTP", u"NotaPrzychodu", u"FSV"}, adres,
                                KwotaPobrania(zaokraglona));
    // The key is built from cells 1 and 2, so it has to wait until KomorkiNoty has filled them.
    c[39] = KluczSortowania(c[2], c[1]);
    c[40] = ZnacznikiJPK{}.Spakuj();
    d.komorki = std::move(c);
    return d;
}
using WierszeNot = WierszeNotPobrania<Kontekst, Dokument, DokumentNoty>;

Kontekst KontekstPobrania(const AppState& stan, const OkresOkna& okres, const Okres& o, const Zrodlo& z) {
    return Kontekst{stan, okres, o, z, okres.kontekst.adresWSiatce() ? kKolumnyKsiegi : 41, StawkiPobraniaFirmy(stan)};
}

// The frame with the book's row builder.
template <class Wiersze>
WynikPobrania PobierzNumerowaneKsiegi(const AppState& stan, const OknoPobrania& okno, const OkresOkna& okres,
                                      const ModelKsiegi& model, const RodzajPobrania& r) {
    // The same object serves the frame as its progress record and collects the rows here, so
    // messages, the stop flag and the rows come back together.
    WynikPobrania w;
    PobierzNumerowane<Dokument, Wiersze>(
        stan, okno, okres.kontekst.okres, model.wiersze, r,
        [&](const Okres& o, const Zrodlo& z) { return KontekstPobrania(stan, okres, o, z); },
        [&](Dokument&& d) {
            Dodaj(w.zmiana, d.zmiana);
            // Entry i must belong to row i, so an entry is kept only while each earlier row has
            // one, and the test must run before the row is added. If the third row comes without
            // an entry, wpisy stays at two and the fourth row's entry is dropped, to be mapped
            // again on appending.
            if (d.wpis && w.wpisy.size() == w.wiersze.size()) w.wpisy.push_back(std::move(*d.wpis));
            w.wiersze.push_back(std::move(d.komorki));
        },
        w);
    return w;
}

}  // namespace

// The three numbered pulls differ only in the row builder and in the settings object passed last.
WynikPobrania PobierzSprzedaz(const AppState& stan, const OknoPobrania& okno, const OkresOkna& okres,
                              const ModelKsiegi& model) {
    return PobierzNumerowaneKsiegi<WierszeSprzedazy>(stan, okno, okres, model, PobranieSprzedazy());
}

WynikPobrania PobierzZakupy(const AppState& stan, const OknoPobrania& okno, const OkresOkna& okres,
                            const ModelKsiegi& model) {
    return PobierzNumerowaneKsiegi<WierszeZakupow>(stan, okno, okres, model, PobranieZakupow());
}

WynikPobrania PobierzNoty(const AppState& stan, const OknoPobrania& okno, const OkresOkna& okres,
                          const ModelKsiegi& model) {
    return PobierzNumerowaneKsiegi<WierszeNot>(stan, okno, okres, model, PobranieNot());
}

// Walks the return files by number, makes one row of each readable file that has lines, drops
// those already in the grid and adds up the rest. A failure to count the files ends the pull,
// while a failure in one file costs just that file.
WynikPobrania PobierzZwroty(const AppState& stan, const OkresOkna& okres, const ModelKsiegi& model) {
    WynikPobrania w;
    // Both periods are texts of year and month, so "202403" is compared as it stands and shown in
    // the message as 03-2024.
    const QString roboczy = stan.data.DataListyOdwrocona.left(6);
    const QString ksiegi = okres.kontekst.okres;
    if (roboczy != ksiegi) {
        DodajKomunikatPobrania(w,
                  QStringLiteral(" Zwroty są pobierane z miesiąca daty pracy %1, a księga jest otwarta na miesiąc %2 - "
                                 "nic nie pobrano. Otwórz księgę miesiąca %1. ")
                      .arg(roboczy.mid(4, 2) + u'-' + roboczy.left(4), ksiegi.mid(4, 2) + u'-' + ksiegi.left(4)),
                  QStringLiteral(" Pobieranie zwrotów "));
        // This flag makes DopiszPobrane leave the month untouched.
        w.przerwano = true;
        return w;
    }
    const QString katalog = KatalogFirmy(stan);
    int liczba = 0;
    try {
        liczba = LiczbaZwrotowMiesiaca(katalog, roboczy);
    } catch (const Blad& b) {
        PrzerwijPobranie(w, b, 1);
        return w;
    }
    // A negative count is shown as 0 and ends the pull just below, as zero does.
    w.licznik = QString::number(std::max(liczba, 0));
    if (liczba <= 0) {
        DodajKomunikatPobrania(w, QStringLiteral(" Brak w tym miesiącu zarejestrowanych zwrotów "), QStringLiteral(" Brak zwrotów "));
        return w;
    }
    const StawkiPobrania stawki = StawkiPobraniaFirmy(stan);
    const WlasnaFirma& f = stan.wlasna;
    // A return is recognised by its number, day and net amount, joined by tabs. The amount is
    // compared as text, so the key made for a new row below must use the same cells in the same
    // order.
    QSet<QString> zwrotyWSiatce;
    for (const WierszKsiegi& r : model.wiersze)
        zwrotyWSiatce.insert(r.komorka(1) + u'\t' + r.komorka(2) + u'\t' + r.komorka(10));
    const QString rok = roboczy.left(4), mm = roboczy.mid(4, 2);
    // Numbers may have gaps, so a missing file is passed over and the loop goes on to the highest
    // number allowed.
    for (int n = 1; n <= std::min(liczba, kNajwyzszyNumerZwrotu); ++n) {
        const Sciezka plik = SciezkaDokumentuZwrotu(katalog, roboczy, n);
        if (!plik.istniejePlik()) continue;
        std::vector<PozycjaZwrotu> linie;
        GrupaStawek g;
        QString paragon, dzien;
        try {
            linie = CzytajDokumentZwrotu(plik);
            for (const PozycjaZwrotu& p : linie) {
                const double wartosc = ZaokraglijKwote(LiczbaDokumentu(p.Ilosc, Pusty::Zero) * LiczbaDokumentu(p.CenaNetto, Pusty::Zero));
                DodajDoGrupy(g, p.StawkaVat.tekst(), wartosc, stawki, PrzydzialStawki::Pierwsza);
                // Each line overwrites the receipt number and the day, so the row carries those of
                // the last line.
                paragon = p.NrParagonu.tekst();
                dzien = p.DzienZwrotu.tekst();
            }
        } catch (const Blad& b) {
            DodajKomunikatPobrania(w,
                      QStringLiteral(" Zwrot ") + plik.pelna() + QStringLiteral(" nie daje się odczytać (błąd ") +
                          QString::number(b.numer()) + QStringLiteral(" - ") + b.opis() +
                          QStringLiteral(") - nie został pobrany "),
                      QStringLiteral(" Pobieranie zwrotów "));
            continue;
        }
        if (linie.empty()) continue;
        // Pads a day of one digit: "5" becomes "05", as the full date, the duplicate key and the
        // sort key all use this text.
        dzien = dzien.trimmed().rightJustified(2, u'0');
        const QString data = dzien + u'-' + mm + u'-' + rok;
        QStringList c = PustyWiersz(kKolumnyKsiegi);
        // Counts the grid and the rows accepted so far: 12 in the grid and 2 pulled give 15. A
        // file dropped later as a duplicate uses up no number, because the count has not changed.
        c[0] = QString::number(model.wiersze.size() + w.wiersze.size() + 1);
        c[1] = QStringLiteral("ZwrotPar") + paragon;
        c[2] = dzien;
        c[3] = QStringLiteral("ZWR");
        c[4] = f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela;
        c[5] = u' ' + DoLewej(f.KodPocztowyFirmy.trimmed(), 6) + u' ' + DoLewej(f.MiejscowoscFirmy, 11);
        c[6] = f.NipFirmy;
        c[7] = c[10] = KwotaPobrania(g.netto);
        c[8] = c[9] = QStringLiteral("0,00");
        for (int i = 11; i <= 16; ++i) c[i] = QStringLiteral("0,00");
        c[17] = data;
        c[18] = QStringLiteral("ZwrotParago");
        KomorkiGrupy(c, 19, g);
        for (int i = 25; i <= 30; ++i) c[i] = QStringLiteral("0");
        c[31] = QStringLiteral("WEW");
        c[32] = c[35] = QStringLiteral("0");
        c[33] = QStringLiteral("KorektaPrzych");
        c[34] = QStringLiteral("100");
        c[38] = c[1];
        c[39] = KluczSortowania(dzien, c[1]);
        ZnacznikiJPK z;
        z.TypDokumentu = QStringLiteral("WEW");
        z.KodGrupyTowarowej = QStringLiteral("00");
        z.Procedura = QStringLiteral("nie dotyczy");
        z.Srodek = QString(91, u' ');
        z.RodzajPlatnosci = QStringLiteral("Gotowka");
        z.TerminPlatnosci = data;
        c[40] = z.Spakuj();
        c[41] = DoLewej(f.MiejscowoscFirmy, 11);
        c[42] = DoLewej(f.UlicaFirmy, 11);
        c[43] = DoLewej(f.NumerDomuFirmy, 3);
        c[44] = f.NumerLokaluFirmy;
        const QString klucz = c[1] + u'\t' + c[2] + u'\t' + c[10];
        // The check comes before the summary, so a duplicate adds no amounts. Inserting the key
        // afterwards also stops a second file of this pull with the same number, day and amount.
        if (zwrotyWSiatce.contains(klucz)) continue;
        zwrotyWSiatce.insert(klucz);
        // The amounts come from the mapped entry, summed into an empty summary by PodsumujWpis,
        // rather than from the document lines. Only the two revenue figures are carried over.
        PodsumowanieKsiegi s;
        PodsumujWpis(WpisZKomorek(c), okres.kontekst, s);
        w.zmiana.przychodNetto.dodajGrosze(s.przychodNetto.grosze());
        w.zmiana.vatPrzychodu.dodajGrosze(s.vatPrzychodu.grosze());
        w.wiersze.push_back(std::move(c));
    }
    DodajKomunikatPobrania(w, QStringLiteral(" Pobrano ") + QString::number(w.wiersze.size()) + QStringLiteral(" zwrotów "),
              QStringLiteral(" Pobieranie zwrotów "), Ikona::Informacja);
    return w;
}

namespace {
// One body for both overloads: the forwarded result is copied from or moved from according to how
// the caller passed it.
template <class Wynik>
void DopiszPobraneKsiegi(ModelKsiegi& model, Wynik&& wynik) {
    if (wynik.przerwano) return;
    DopiszWierszePobrane(model, std::forward<Wynik>(wynik));
    // Read after the result has been forwarded, so DopiszWierszePobrane must leave zmiana as it
    // was, even when it moves the rows.
    const ZmianaPodsumowania& z = wynik.zmiana;
    PodsumowanieKsiegi& s = model.sumy;
    // Each pair joins a month total with the field of the same name in the pull; a mismatched pair
    // would compile and put amounts into the wrong total.
    for (auto [do_, od] : {std::pair{&s.przychodNetto, &z.przychodNetto}, std::pair{&s.vatPrzychodu, &z.vatPrzychodu},
                           std::pair{&s.zakupNetto, &z.zakupNetto}, std::pair{&s.vatZakupu, &z.vatZakupu},
                           std::pair{&s.vatZakupuIKosztow, &z.vatZakupuIKosztow}})
        do_->dodajGrosze(od->grosze());
}
}  // namespace

void DopiszPobrane(ModelKsiegi& model, const WynikPobrania& wynik) { DopiszPobraneKsiegi(model, wynik); }

// The result is used up by this call, so its rows should not be read afterwards; the overload
// above leaves its argument unchanged.
void DopiszPobrane(ModelKsiegi& model, WynikPobrania&& wynik) { DopiszPobraneKsiegi(model, std::move(wynik)); }
