/*
 * Turns the texts of the entry boxes into a new goods record and keeps the purchase price, margin
 * and sale prices in step while they are typed. WczytajDopisanie supplies the next number and the
 * template lines, and WezWzorzec cuts such a line back into the boxes. The calculator methods
 * share TrybCeny and the float working values: those starting from a sale price set the mode and
 * then write the margin through UstawMarze, whose ZmianaMarzy run uses the mode to choose the
 * price it keeps. DopiszTowar checks the boxes, refreshes the working values, appends the record
 * under a file lock and fills the grid row.
 */
#include "core/goods/dopisanie_towaru.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"

namespace {
namespace K = KolumnaTowaru;

// Gives the number without fixed decimals, such as "12,5", where TekstCeny fills up to two places.
QString Prosta(float x) { return TekstLiczbyPojedynczej(x); }

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) { KomunikatKrytycznyCeny(d, tekst, tytul); }
void BrakKompletu(Dialogs& d, const QString& tekst) { KomunikatBrakuKompletu(d, tekst); }

// Lewo and Prawo return exactly n characters, cutting or padding as needed; WezWzorzec depends on
// that because it finds the columns by position.
QString Lewo(const QString& t, int n) { return t.left(n).leftJustified(n, u' '); }
QString Prawo(const QString& t, int n) { return t.size() >= n ? t.right(n) : t.rightJustified(n, u' '); }
}  // namespace

// Takes over BladTowarow and changes the prefix alone, so calculator errors differ from save
// errors in that text.
WzorBledu BladKalkulatora() {
    WzorBledu w = BladTowarow();
    w.przedrostek = QStringLiteral("Popraw dane ! Błąd nr. ");
    return w;
}

// The widths 40, 15, 8, 2, 8, 8, 3, 15 and 4, with one tab between columns, fix the offsets in
// WezWzorzec; a width changed here has to be changed there too.
QString PozycjaListyTowarow(const Towar& t) {
    const auto liczba = [](const Item& i) { return TekstLiczby(LiczbaRegionalna(i, Niepoprawny::LiczbaNaPoczatku)); };
    return Lewo(t.Nazwa.tekst(), 40) + u'\t' + Lewo(t.KodTowaru.tekst(), 15) + u'\t' + Prawo(liczba(t.CenaNettoZakupu), 8) +
           u'\t' + Lewo(t.StawkaVat.tekst(), 2) + u'\t' + Prawo(t.Ilosc.tekst(), 8) + u'\t' +
           Prawo(liczba(t.CenaBruttoSprzedazy), 8) + u'\t' + Lewo(t.JednostkaMiary.tekst(), 3) + u'\t' +
           Lewo(t.Grupa.tekst(), 15) + u'\t' + Lewo(t.Nr.tekst(), 4);
}

// Each offset is the one before it plus that column's width plus one tab: the code starts at 40 +
// 1 = 41, the price at 41 + 15 + 1 = 57, the rate at 57 + 8 + 1 = 66. Padding stays in the texts
// except in the quantity, which is trimmed. The number column at 107 is not taken, since the save
// gives the new record its own number.
void WezWzorzec(const QString& t, PolaTowaru& p) {
    p.nazwa = t.mid(0, 40);
    p.kod = t.mid(41, 15);
    p.nettoZakupu = t.mid(57, 8);
    p.vat = t.mid(66, 2);
    p.ilosc = t.mid(69, 8).trimmed();
    p.bruttoSprzedazy = t.mid(78, 8);
    p.jednostka = t.mid(87, 3);
    p.grupa = t.mid(91, 15);
}

// The comparison is in lower case, so "ZW" and "zw" both give 0. The rate is not looked up in the
// table here; WTabeli and ZmianaMarzy do the refusing.
float KalkulatorDopisania::StawkaSprzedazyZ(const QString& vat) const {
    const QString v = vat.toLower();
    if (v == u"np" || v == u"zw" || v.isEmpty() || v == u"0") return 0;
    return static_cast<float>(LiczbaNaPoczatku(vat, Przecinek::JakKropka));
}

// Texts are compared, not values: with "23" in the table, "23,0" does not match. The table is held
// by reference, so the array given to the constructor must outlive the calculator.
bool KalkulatorDopisania::WTabeli(const QString& vat) const {
    return StawkaWTabeli(stawki_, vat);
}

// An unchanged text starts no recalculation. TrybCeny has to be right before this call: with mode
// 0 left over, ZmianaMarzy would replace the sale price just entered by one computed from the
// margin.
void KalkulatorDopisania::UstawMarze(PolaTowaru& p, const QString& tekst, Dialogs& d) {
    if (p.marza == tekst) return;
    p.marza = tekst;
    ZmianaMarzy(p, d);
}

// Both rates are checked before the price, and the first bad value ends the method. The gross
// purchase price uses the purchase rate, not the sale rate: net 100 at 23 gives 123. Leaving in
// mode 0 means that a margin typed next drives the sale prices.
Fokus KalkulatorDopisania::EnterNettoZakupu(PolaTowaru& p, Dialogs& d) {
    const QString tytul = QStringLiteral("Musisz wpisać stawkę zgodną z Instalacyjne>STAWKI");
    if (!WTabeli(p.vatZakupu)) {
        Krytyczny(d, QStringLiteral(" Wpisana stawka VAT zakupu jest poza zakresu obowiązujących stawek "), tytul);
        return Fokus::Vat;
    }
    if (!WTabeli(p.vat)) {
        Krytyczny(d, QStringLiteral(" Wpisana stawka VAT sprzedazy jest poza zakresu obowiązujących stawek "), tytul);
        return Fokus::Vat;
    }
    if (!JestLiczbaDziesietna(p.nettoZakupu)) {
        Krytyczny(d, QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze być 0 lub litery "), QStringLiteral(" Popraw !"));
        return Fokus::NettoZakupu;
    }
    // A bad quantity is reported but does not stop the method, because no price here depends on
    // it.
    if (!JestLiczbaDziesietna(p.ilosc))
        Krytyczny(d, QStringLiteral("Błąd wpisania ILOSCI TOWARU - nie moze być 0 lub litery "), QStringLiteral(" Popraw !"));
    NettoZakupu = static_cast<float>(LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek));
    StawkaZakupu = JestLiczbaDziesietna(p.vatZakupu) ? static_cast<float>(LiczbaRegionalna(p.vatZakupu, Kropka::JakPrzecinek)) : 0.0f;
    BruttoZakupu = ZNarzutem(StawkaZakupu, NettoZakupu);
    p.bruttoZakupu = Prosta(BruttoZakupu);
    TrybCeny = 0;  // the margin box takes the focus
    return Fokus::Marza;
}

// Recalculates from the box that TrybCeny marks as the source. Mode 3 switches it off after a
// save. The working NettoZakupu must already be non-zero, so a margin typed before a calculator
// has read the purchase price changes nothing. The margin box is cleared directly, not through
// UstawMarze, so the method does not start itself again.
void KalkulatorDopisania::ZmianaMarzy(PolaTowaru& p, Dialogs& d) {
    if (TrybCeny == 3 || NettoZakupu == 0 || !JestLiczbaDziesietna(p.nettoZakupu)) return;
    if (TrybCeny == 2 && !JestLiczbaDziesietna(p.bruttoSprzedazy)) return;
    NettoZakupu = static_cast<float>(LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek));
    float r;
    const QString& v = p.vat;
    // Slots A, B and C are read as numbers, while D, G, E and O count as 0 percent. A text
    // matching none of them clears the rate and the margin and leaves the price boxes as they are.
    if (v == stawki_[VatD]) r = 0;
    else if (v == stawki_[VatA] || v == stawki_[VatB] || v == stawki_[VatC]) r = static_cast<float>(LiczbaNaPoczatku(v, Przecinek::JakKropka));
    else if (v == stawki_[VatG] || v == stawki_[VatE] || v == stawki_[VatO]) r = 0;
    else {
        Krytyczny(d, QStringLiteral("Vat z poza ustalonego w Instalacyjne>stawki>Vat, zakresu!!"), QStringLiteral("zmień stawkę VAT"));
        p.vat.clear();
        p.marza.clear();
        return;
    }
    // The box may read as 0 although the earlier working value did not; using 1 keeps MarzaProcent
    // below from dividing by zero.
    if (NettoZakupu == 0) NettoZakupu = 1;
    BruttoZakupu = ZaokraglijKwote(NettoZakupu + NettoZakupu * r / 100);
    p.bruttoZakupu = TekstCeny(BruttoZakupu);
    if (TrybCeny == 0) {
        // In this mode Marza is a fraction, while the other modes and the calculators keep a
        // percentage in it. Margin 25 on a purchase price of 100 at rate 23 gives Marza 0.25, net
        // sale 125.00, VAT 28.75 and gross 153.75.
        Marza = static_cast<float>(LiczbaNaPoczatku(p.marza, Przecinek::JakKropka) / 100);
        NettoSprzedazy = ZaokraglijKwote((Marza + 1) * NettoZakupu);
        p.nettoSprzedazy = TekstCeny(NettoSprzedazy);
        const float vatKwota = KwotaVat(NettoSprzedazy, r);
        BruttoSprzedazy = ZaokraglijKwote(NettoSprzedazy + vatKwota);
        p.bruttoSprzedazy = TekstCeny(BruttoSprzedazy);
    } else if (TrybCeny == 1) {
        // The net sale box is the source and keeps its text; the gross price follows from it.
        // Marza changes only as a working value, and the margin box is not rewritten.
        NettoSprzedazy = static_cast<float>(LiczbaNaPoczatku(p.nettoSprzedazy, Przecinek::JakKropka));
        BruttoSprzedazy = ZaokraglijKwote(NettoSprzedazy + NettoSprzedazy * r / 100);
        p.bruttoSprzedazy = TekstCeny(BruttoSprzedazy);
        if (NettoZakupu > 0 || !p.nettoZakupu.isEmpty()) Marza = MarzaProcent(NettoSprzedazy, NettoZakupu);
    } else if (TrybCeny == 2) {
        // The gross sale box is the source and keeps its text: 123 at rate 23 gives net 100.00,
        // and against a purchase price of 80 a Marza of 25.
        BruttoSprzedazy = static_cast<float>(LiczbaRegionalna(p.bruttoSprzedazy, Kropka::JakPrzecinek));
        NettoSprzedazy = NettoZBrutto(BruttoSprzedazy, r);
        p.nettoSprzedazy = TekstCeny(NettoSprzedazy);
        BruttoSprzedazy = ZaokraglijFormatemPojedynczo(BruttoSprzedazy);
        if (!p.nettoZakupu.isEmpty()) Marza = MarzaProcent(NettoSprzedazy, NettoZakupu);
    }
    if (!JestLiczbaDziesietna(p.marza))
        Krytyczny(d, QStringLiteral("Błąd wpisu marży - nie moze być litery "), QStringLiteral(" Popraw !"));
}

// ZNarzutem divides by 100 itself, so Marza holds the percentage here: 25 on 100 gives 125, and
// rate 23 raises that to 153.75. Boxes that do not read end the method without a message. The
// margin box is not written, so ZmianaMarzy does not run from here.
Fokus KalkulatorDopisania::EnterMarzy(PolaTowaru& p, Dialogs&) {
    if (p.marza.isEmpty() || !JestLiczbaDziesietna(p.marza) || !JestLiczbaDziesietna(p.nettoZakupu)) return Fokus::Bez;
    NettoZakupu = static_cast<float>(LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek));
    Marza = static_cast<float>(LiczbaRegionalna(p.marza, Kropka::JakPrzecinek));
    NettoSprzedazy = ZNarzutem(Marza, NettoZakupu);
    p.nettoSprzedazy = Prosta(NettoSprzedazy);
    StawkaSprzedazy = static_cast<float>(LiczbaNaPoczatku(p.vat, Przecinek::KonczyLiczbe));
    BruttoSprzedazy = ZNarzutem(StawkaSprzedazy, NettoSprzedazy);
    p.bruttoSprzedazy = Prosta(BruttoSprzedazy);
    return Fokus::BruttoSprzedazy;
}

// An empty or "0" gross price brings a message, while one that does not read ends quietly. Mode 2
// is set before the margin is written so that ZmianaMarzy keeps the gross price and derives the
// net one. Gross 123 at rate 23 gives net 100.00, and with a purchase price of 80 the margin text
// " 25".
Fokus KalkulatorDopisania::EnterBruttoSprzedazy(PolaTowaru& p, Dialogs& d) {
    if (p.bruttoSprzedazy.isEmpty() || p.bruttoSprzedazy == u"0") {
        Krytyczny(d, QStringLiteral(" Zastanów sie co robisz??  Brak Ceny brutto "));
        return Fokus::Bez;
    }
    if (!JestLiczbaDziesietna(p.bruttoSprzedazy)) return Fokus::Bez;
    TrybCeny = 2;
    BruttoSprzedazy = ZaokraglijFormatemPojedynczo(LiczbaRegionalna(p.bruttoSprzedazy, Kropka::JakPrzecinek));
    if (p.nettoZakupu.isEmpty() || !JestLiczbaDziesietna(p.nettoZakupu) || LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek) == 0) {
        Krytyczny(d, QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze byc 0"));
        return Fokus::Bez;
    }
    NettoZakupu = static_cast<float>(LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek));
    StawkaSprzedazy = StawkaSprzedazyZ(p.vat);
    NettoSprzedazy = NettoZBrutto(BruttoSprzedazy, StawkaSprzedazy);
    p.nettoSprzedazy = TekstCeny(NettoSprzedazy);
    Marza = MarzaProcent(NettoSprzedazy, NettoZakupu);
    // The number text with a blank in place of the plus sign, its point turned into a comma (" 25", " 12,5").
    const QString m = Marza >= 0 ? u' ' + TekstLiczbyPojedynczej(Marza) : TekstLiczbyPojedynczej(Marza);
    UstawMarze(p, m, d);
    return Fokus::Grupa;
}

// Works back from the gross sale price like EnterBruttoSprzedazy, but answers a missing price by
// returning its box as the focus. krok holds the stage reached, and PokazBlad receives it together
// with the error.
Fokus KalkulatorDopisania::Br(PolaTowaru& p, Dialogs& d) {
    int krok = 1;
    try {
        TrybCeny = 2;
        if (p.nettoZakupu == u"0" || !JestLiczbaDziesietna(p.nettoZakupu)) {
            BrakKompletu(d, QStringLiteral("Uzupełnij lub popraw cene zakupu towaru"));
            return Fokus::NettoZakupu;
        }
        NettoZakupu = static_cast<float>(LiczbaNaPoczatku(p.nettoZakupu, Przecinek::JakKropka));
        if (p.bruttoSprzedazy == u"0" || !JestLiczbaDziesietna(p.bruttoSprzedazy)) {
            BrakKompletu(d, QStringLiteral("Uzupełnij lub popraw cene Brutto sprzedaży towaru"));
            return Fokus::BruttoSprzedazy;
        }
        krok = 5;
        BruttoSprzedazy = ZaokraglijFormatemPojedynczo(LiczbaRegionalna(p.bruttoSprzedazy, Kropka::JakPrzecinek));
        NettoZakupu = static_cast<float>(LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek));
        StawkaSprzedazy = StawkaSprzedazyZ(p.vat);
        krok = 6;
        NettoSprzedazy = NettoZBrutto(BruttoSprzedazy, StawkaSprzedazy);
        p.nettoSprzedazy = TekstCeny(NettoSprzedazy);
        krok = 7;
        // A purchase price of zero can get past the text test for "0" in another spelling, such as
        // "0,00"; the division is then skipped and Marza keeps its earlier value.
        if (!p.nettoZakupu.isEmpty() && NettoZakupu != 0) Marza = MarzaProcent(NettoSprzedazy, NettoZakupu);
        krok = 8;
        UstawMarze(p, Prosta(Marza), d);
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, BladKalkulatora());
    }
    return Fokus::Bez;
}

// Works forward from the net sale price: 125 at rate 23 gives VAT 28.75 and gross 153.75, and
// against a purchase price of 100 the margin 25. Mode 1 makes the ZmianaMarzy run at the end keep
// the net price.
Fokus KalkulatorDopisania::Ne(PolaTowaru& p, Dialogs& d) {
    int krok = 1;
    try {
        TrybCeny = 1;
        if (p.nettoZakupu == u"0" || !JestLiczbaDziesietna(p.nettoZakupu)) {
            BrakKompletu(d, QStringLiteral("Uzupełnij lub popraw cene netto zakupu towaru"));
            return Fokus::NettoZakupu;
        }
        NettoZakupu = static_cast<float>(LiczbaNaPoczatku(p.nettoZakupu, Przecinek::JakKropka));
        StawkaSprzedazy = StawkaSprzedazyZ(p.vat);
        if (p.nettoSprzedazy == u"0" || !JestLiczbaDziesietna(p.nettoSprzedazy)) {
            BrakKompletu(d, QStringLiteral("Uzupełnij lub popraw cene zaupu sprzedaży towaru"));
            return Fokus::NettoSprzedazy;
        }
        krok = 5;
        NettoSprzedazy = static_cast<float>(LiczbaNaPoczatku(p.nettoSprzedazy, Przecinek::JakKropka));
        krok = 6;
        // The VAT is rounded to two decimals before it is added, so the gross price is the net
        // price plus a tax in whole grosze.
        const float vatKwota = static_cast<float>(LiczbaRegionalna(FormatujLiczbe(NettoSprzedazy * StawkaSprzedazy / 100, u"#####0.00")));
        BruttoSprzedazy = ZaokraglijFormatemPojedynczo(NettoSprzedazy + vatKwota);
        p.bruttoSprzedazy = Prosta(BruttoSprzedazy);
        krok = 7;
        if (!p.nettoZakupu.isEmpty() && NettoZakupu != 0) Marza = NettoSprzedazy / NettoZakupu * 100 - 100;
        // Formatting the margin and reading it back rounds it to two decimals, so the working
        // value agrees with the text written next.
        Marza = static_cast<float>(LiczbaRegionalna(FormatujLiczbe(Marza, u"####0.00")));
        krok = 8;
        UstawMarze(p, Prosta(Marza), d);
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, BladKalkulatora());
    }
    return Fokus::Bez;
}

// Recalculates from the gross price without moving the focus. A purchase price that is not above 0
// skips the division, and Marza keeps its earlier value.
void KalkulatorDopisania::PrzeliczOdBrutto(PolaTowaru& p, Dialogs& d) {
    int krok = 1;
    try {
        if (p.bruttoSprzedazy.isEmpty() || p.bruttoSprzedazy == u"0") {
            Krytyczny(d, QStringLiteral(" Zastanów sie co robisz?? Cena sprzedazy O ?"));
            return;
        }
        krok = 2;
        TrybCeny = 2;
        BruttoSprzedazy = static_cast<float>(LiczbaRegionalna(p.bruttoSprzedazy, Kropka::JakPrzecinek));
        NettoZakupu = static_cast<float>(LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek));
        krok = 3;
        if (p.nettoZakupu == u"0") {
            Krytyczny(d, QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze byc 0"));
            return;
        }
        krok = 4;
        StawkaSprzedazy = StawkaSprzedazyZ(p.vat);
        NettoSprzedazy = NettoZBrutto(BruttoSprzedazy, StawkaSprzedazy);
        p.nettoSprzedazy = TekstCeny(NettoSprzedazy);
        krok = 5;
        if (NettoZakupu > 0) Marza = NettoSprzedazy / NettoZakupu * 100 - 100;
        Marza = static_cast<float>(LiczbaRegionalna(FormatujLiczbe(Marza, u"####0.00")));
        krok = 6;
        UstawMarze(p, FormatujLiczbe(Marza, u"####0.00"), d);
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, BladKalkulatora());
    }
}

// vatZakupu is not touched, so the purchase rate carries over to the next record, while the sale
// rate returns to slot A. The margin is cleared directly rather than through UstawMarze, so no
// recalculation starts here.
void WyczyscPoZapisie(PolaTowaru& p, const AppState& stan) {
    p.nazwa.clear();
    p.ilosc.clear();
    p.nettoZakupu.clear();
    p.vat = stan.parametry.StawkiVat[VatA];
    p.bruttoZakupu.clear();
    p.marza.clear();
    p.jednostka = QStringLiteral("szt");
    p.nettoSprzedazy.clear();
    p.bruttoSprzedazy.clear();
    p.grupa = QStringLiteral("Wybierz");
    p.kodGrupy = QStringLiteral("1");
    p.uwagi.clear();
    p.kod.clear();
    p.pkwiu.clear();
    p.zapas.clear();
}

// Assigning a fresh PolaTowaru brings back defaults such as "szt" and group code "1". The purchase
// rate is put aside first, because the assignment would reset it to "23".
void WyczyscPola(PolaTowaru& p) {
    const QString vatZakupu = p.vatZakupu;
    p = PolaTowaru{};
    p.vatZakupu = vatZakupu;
    p.vat.clear();
    p.grupa = GrupaTowaru::Ogolna();
}

// The checks run in order and the first failure returns with zapisano false and the boxes
// untouched, so the entry can be corrected and saved again. The boxes are cleared only after the
// record and its row are complete.
WynikDopisania DopiszTowar(AppState& stan, PlikTowarowy rodzaj, PolaTowaru& p, KalkulatorDopisania& k, Dialogs& d) {
    WynikDopisania w;
    // kompletu chooses between the missing data message and the critical one; only the critical
    // one uses tytul.
    const auto odmowa = [&](const QString& tekst, Fokus f, bool kompletu = true, const QString& tytul = {}) {
        if (kompletu) BrakKompletu(d, tekst);
        else Krytyczny(d, tekst, tytul);
        w.fokus = f;
        return w;
    };
    // Only the exact text "0" counts as zero here. A gross sale price of "0,00" is stopped by the
    // numeric test further down, and such a purchase price by the test of k.NettoZakupu before the
    // write.
    const auto zeroLubNie = [](const QString& t) { return t == u"0" || !JestLiczbaDziesietna(t); };
    if (p.nazwa.isEmpty()) return odmowa(QStringLiteral("Uzupełnij Nazwę wpisywanego towaru"), Fokus::Bez);
    if (LiczbaNaPoczatku(p.ilosc, Przecinek::JakKropka) == 0) return odmowa(QStringLiteral("Uzupełnij Ilość wpisywanego towaru"), Fokus::Ilosc);
    if (!JestLiczbaDziesietna(p.ilosc))
        return odmowa(QStringLiteral("Błąd wpisania ilości - nie moze być 0 lub litery "), Fokus::Ilosc, false, QStringLiteral(" Popraw !"));
    if (zeroLubNie(p.nettoZakupu)) return odmowa(QStringLiteral("Bład wpisania ceny netto zakupu "), Fokus::NettoZakupu);
    if (zeroLubNie(p.bruttoZakupu)) return odmowa(QStringLiteral("Bład wpisania ceny brutto zakupu "), Fokus::NettoZakupu);
    if (zeroLubNie(p.bruttoSprzedazy))
        return odmowa(QStringLiteral("Uzupełnij lub popraw cene brutto sprzedaży towaru"), Fokus::BruttoSprzedazy);
    if (zeroLubNie(p.nettoSprzedazy))
        return odmowa(QStringLiteral("Uzupełnij Cene netto sprzedazy towaru"), Fokus::NettoSprzedazy);
    if (p.vat.isEmpty()) return odmowa(QStringLiteral("Uzupełnij Vat wpisywanego towaru"), Fokus::Bez);
    if (!k.WTabeli(p.vat)) {
        KomunikatStawkiPozaTabela(d);
        return w;
    }
    if (LiczbaNaPoczatku(p.bruttoSprzedazy, Przecinek::JakKropka) == 0)
        return odmowa(QStringLiteral("Wylicz lub uzupełnij cene brutto sprzedaży wpisywanego towaru"), Fokus::Bez);
    if (p.marza.isEmpty()) return odmowa(QStringLiteral("Ustal Marże sprzedaży wpisywanego towaru"), Fokus::Bez);
    if (p.grupa == u"Wybierz")
        return odmowa(QStringLiteral("Przyporządkuj towar do określonej grupy wpisywanego towaru"), Fokus::Bez);

    int krok = 1;
    try {
        const Sciezka plik = SciezkaPlikuTowarowego(stan, rodzaj);
        krok = 2;
        // The new record's number follows the file's highest number, whatever the grid shows; the file is
        // held from the reading to the append, so that two entries never take one number.
        BlokadaZapisu blokada(plik);
        const long long n = NumerNowegoTowaru(blokada.istnieje() ? CzytajCaleRekordy<Towar>(blokada) : std::vector<Towar>{});
        krok = 4;
        // The boxes may have changed since a calculator last ran, so the working values are read
        // again; the zero test before the write, the margin and the grid row all use them.
        k.StawkaSprzedazy = k.StawkaSprzedazyZ(p.vat);
        k.NettoZakupu = static_cast<float>(LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek));
        k.BruttoSprzedazy = ZaokraglijFormatemPojedynczo(LiczbaRegionalna(p.bruttoSprzedazy, Kropka::JakPrzecinek));
        krok = 5;
        // Copies are converted, so the boxes keep their own texts if the save is still given up
        // below.
        QString ilosc = p.ilosc;
        QString brutto = p.bruttoSprzedazy;
        Towar t;
        t.Nr = Item::Liczba(n);
        t.Nazwa = Item::Tekst(ZamienCudzyslowy(p.nazwa.toUpper()));
        t.Dostawca = Item::Tekst(QStringLiteral("NNNN"));
        // The purchase price is stored as it stands in the box, while the quantity and gross sale
        // price are brought to two decimals.
        t.CenaNettoZakupu = Item::Tekst(p.nettoZakupu);
        t.StawkaVat = Item::Tekst(p.vat);
        t.Ilosc = Item::Tekst(FormatujLiczbe(KropkaNaPrzecinek(ilosc), u"#####0.00"));
        t.CenaBruttoSprzedazy = Item::Tekst(FormatujLiczbe(KropkaNaPrzecinek(brutto), u"######0.00"));
        t.JednostkaMiary = Item::Tekst(p.jednostka);
        t.DataZakupu = Item::Tekst(stan.data.DataListy);
        t.Grupa = Item::Tekst(GrupaTowaru::Spakuj(p.grupa, p.kodGrupy));
        t.CenaBruttoZakupu = Item::Tekst(p.bruttoZakupu);
        t.IloscSprzedana = Item::Tekst(QString());
        t.PKWiU = Item::Tekst(p.pkwiu);
        t.DataOstatniejSprzedazy = Item::Tekst(QString());
        t.NrPozycjiFakturyZakupu = Item::Tekst(QStringLiteral("brak"));
        t.NrFakturyZakupu = Item::Tekst(QStringLiteral("wpis ręczny"));
        t.KodTowaru = Item::Tekst(p.kod);
        t.Uwagi = Item::Tekst(ZamienCudzyslowy(p.uwagi));
        t.ZapasMinimalny = Item::Tekst(p.zapas);
        // Nothing incomplete is written, whichever button answers the question.
        if (t.Nazwa.pusty() || t.Ilosc.pusty() || k.NettoZakupu == 0) {
            d.Komunikat(QStringLiteral("Brak wpisu niezbędnych danych ! "), Przyciski::OKAnuluj, Ikona::Brak,
                        QStringLiteral("Uzupełnij dane"));
            return w;
        }
        krok = 7;
        QByteArray linia;
        ZapiszRekord(linia, t, Ksztalt::WierszNaRekord);
        // From here on the record is in the file; the steps after it only prepare the row for the
        // grid.
        blokada.dopisz(linia);

        krok = 8;
        // The row's margin comes from the gross price being saved, not from the margin box: 123 at
        // rate 23 is net 100.00, which over a purchase price of 80 gives 25.
        const float nettoDoMarzy = NettoZBrutto(k.BruttoSprzedazy, k.StawkaSprzedazy);
        const float marza = k.NettoZakupu != 0 ? MarzaProcent(nettoDoMarzy, k.NettoZakupu) : ZaokraglijKwote(k.Marza);
        QString nettoS = p.nettoSprzedazy;
        // The record is already written, so a net price that does not read becomes 0 here instead
        // of raising an error.
        k.NettoSprzedazy = static_cast<float>(LiczbaRegionalna(KropkaNaPrzecinek(nettoS), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0));
        krok = 9;
        WierszTowaru& wiersz = w.wiersz;
        wiersz.rekord = t;
        wiersz.pozycja = static_cast<int>(n);
        wiersz.rodzaj = RodzajWiersza::Przelaczenie;
        wiersz.cenaBruttoSprzedazy = k.BruttoSprzedazy;
        wiersz.cenaNettoZakupu = k.NettoZakupu;
        wiersz.zmien(K::Ilosc, t.Ilosc.tekst());
        wiersz.zmien(K::BruttoZa, p.bruttoZakupu);
        wiersz.zmien(K::BruttoS, t.CenaBruttoSprzedazy.tekst());
        wiersz.zmien(K::Marza, Prosta(marza));
        wiersz.zmien(K::NettoZak, Prosta(k.NettoZakupu));
        wiersz.zmien(K::NettoSprz, FormatujLiczbe(p.nettoSprzedazy, u"######0.00"));
        // The zeros pad the price to at least five whole digits so that text order follows the
        // price: 9.5 begins with 00009 and sorts before 12, which begins with 00012. The start of
        // the name orders goods of equal price.
        wiersz.zmien(K::SortowanieWg, FormatujLiczbe(k.BruttoSprzedazy, u"######00000.00") + t.Nazwa.tekst().left(10));
        w.zapisano = true;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, BladTowarow());
        return w;
    }
    // Mode 3 comes before the clearing, so that a change of the margin box caused by it makes
    // ZmianaMarzy return at once.
    k.TrybCeny = 3;
    WyczyscPoZapisie(p, stan);
    return w;
}

// A missing or unreadable goods file leaves the list empty, and the number is then worked out from
// no records. The number is only a preview, as no lock is held; DopiszTowar determines it again.
// Without the groups the method returns early, with the number but no templates.
DaneDopisania WczytajDopisanie(const AppState& stan, PlikTowarowy rodzaj) {
    DaneDopisania w;
    std::vector<Towar> towary;
    try {
        const Sciezka p = SciezkaPlikuTowarowego(stan, rodzaj);
        if (p.istniejePlik()) towary = CzytajTowary(p);
    } catch (const Blad&) {
    }
    w.numer = NumerNowegoTowaru(towary);
    try {
        WczytajGrupyTowarowe(stan, w.nazwyGrup, w.kodyGrup);
    } catch (const Blad&) {
        w.brakGrup = true;
        return w;
    }
    for (const Towar& t : towary) {
        w.wzorce << PozycjaListyTowarow(t);
        // Each pass overwrites both prices, so the last record's values remain; a price that does
        // not read counts as 0.
        w.nettoZakupu = static_cast<float>(LiczbaRegionalna(t.CenaNettoZakupu.tekst(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0));
        w.bruttoSprzedazy = static_cast<float>(LiczbaRegionalna(t.CenaBruttoSprzedazy.tekst(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0));
    }
    return w;
}
