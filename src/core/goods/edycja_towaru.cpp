/*
 * Loads one goods record into the editor's boxes, ties its prices together while they are edited
 * and writes it back to the goods file. WczytajEdycje works out the net sale price and margin from
 * the stored gross price, rate and purchase price. In the calculator, Br, Ne and
 * EnterBruttoSprzedazy set TrybCeny and then write the margin through UstawMarze, whose
 * ZmianaMarzy run reads the mode to see which price to keep. ZapiszEdycje checks the texts, reads
 * the whole file again under a lock, changes the matching record and has the file rewritten.
 */
#include "core/goods/edycja_towaru.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"

namespace {

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) { KomunikatKrytycznyCeny(d, tekst, tytul); }
const QString kNetto = QStringLiteral("Błąd wpisania ceny netto sprzedazy - nie może być 0 lub litery ");
const QString kBrutto = QStringLiteral("Błąd wpisania ceny brutto sprzedazy - nie może być 0 lub litery ");

}  // namespace

// The groups are read before the goods, so an error there leaves the record unloaded. The caller
// has to look at znaleziony: a number without a match leaves it false and the boxes at their
// defaults.
DaneEdycji WczytajEdycje(const AppState& stan, PlikTowarowy rodzaj, const QString& nr, Dialogs& d) {
    DaneEdycji w;
    try {
        WczytajGrupyTowarowe(stan, w.nazwyGrup, w.kodyGrup);
        const std::vector<Towar> towary = CzytajTowary(SciezkaPlikuTowarowego(stan, rodzaj));
        const double szukany = LiczbaNaPoczatku(nr, Przecinek::KonczyLiczbe);
        for (const Towar& t : towary) {
            // An empty number matches no record. The loop does not stop at a match, so with a
            // repeated number the last such record fills the boxes.
            if (nr.trimmed().isEmpty() || !TowarONumerze(t, szukany)) continue;
            w.znaleziony = true;
            PolaEdycji& p = w.pola;
            p.nazwa = ZamienCudzyslowy(t.Nazwa.tekst());
            p.ilosc = FormatujLiczbe(LiczbaRegionalna(t.Ilosc, Niepoprawny::LiczbaNaPoczatku), u"#####0.00");
            p.nettoZakupu = t.CenaNettoZakupu.tekst();
            p.vat = t.StawkaVat.tekst();
            // The rate box's change handling shows the net purchase price as a plain number.
            const bool liczba = JestLiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek);
            // A purchase price that does not read counts as 0, which also leaves the margin empty
            // below, while the box keeps its stored text.
            const double n = liczba ? LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek) : 0;
            if (liczba) p.nettoZakupu = TekstLiczbyPojedynczej(n);
            const QString v = t.StawkaVat.tekst().toLower();
            const double stawka = v.isEmpty() || v == u"0" || v == u"np" || v == u"zw" ? 0 : LiczbaNaPoczatku(v, Przecinek::KonczyLiczbe);
            // An unreadable gross price gives 0 instead of ending the loading.
            const double brutto = LiczbaRegionalna(t.CenaBruttoSprzedazy.tekst(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0);
            const float ns = NettoZBrutto(brutto, stawka);
            // With a purchase price of 80, gross sale 123 and rate 23, the net sale price is
            // 100.00, the gross purchase price 18.40 + 80 = 98.40 and the margin 25.
            p.bruttoZakupu = TekstCeny(KwotaVat(n, stawka) + n);
            // A record without a purchase price has no margin to show.
            p.marza = !p.nettoZakupu.isEmpty() && n != 0 ? TekstLiczbyPojedynczej(MarzaProcent(ns, n)) : QString();
            p.jednostka = t.JednostkaMiary.tekst();
            p.nettoSprzedazy = TekstCeny(ns);
            p.bruttoSprzedazy = t.CenaBruttoSprzedazy.tekst();
            const QString g = t.Grupa.tekst();
            // A stored group of 15 characters is 13 of name followed by 2 of code. With another
            // length the whole text is taken as the name and the code becomes "00".
            p.grupa = g.size() == 15 ? g.left(13) : g;
            p.kodGrupy = g.size() == 15 ? g.right(2) : QStringLiteral("00");
            p.uwagi = t.Uwagi.tekst();
            p.kod = t.KodTowaru.tekst();
            p.pkwiu = t.PKWiU.tekst();
            p.zapas = t.ZapasMinimalny.tekst();
        }
    } catch (const Blad& b) {
        // A missing groups file and a missing goods file both end here with the same message;
        // other errors end the loading without one.
        if (b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki) {
            d.Komunikat(QStringLiteral("Załóż grupy towarowe - (Instalacyjne)"), Przyciski::OK, Ikona::Brak, TytulProgramu());
            w.brakPliku = true;
        }
    }
    return w;
}

// Stops when the text is unchanged. ZmianaMarzy does not write the margin box, so the call cannot
// come back here.
void KalkulatorEdycji::UstawMarze(PolaEdycji& p, const QString& t, Dialogs& d) {
    if (p.marza == t) return;
    p.marza = t;
    ZmianaMarzy(p, d);
}

// Assigns and then checks, so the box may hold a shorter text than the one passed in; callers must
// read the box again afterwards.
void KalkulatorEdycji::UstawNettoZakupu(PolaEdycji& p, const QString& t, Dialogs& d) {
    if (p.nettoZakupu == t) return;
    p.nettoZakupu = t;
    SprawdzNettoZakupu(p, d);
}

namespace {
// Drops characters from the end until the text reads as a number, with one message per round:
// "12ab" takes two rounds and leaves "12". The result is true when a message was shown.
bool Sprawdz(QString& pole, const QString& tekst, Dialogs& d) {
    bool poprawione = false;
    while (!JestLiczbaRegionalna(pole)) {
        Krytyczny(d, tekst, QStringLiteral(" Popraw !"));
        poprawione = true;
        // An empty text has nothing left to drop, so without this exit the loop could go on for
        // ever.
        if (pole.isEmpty()) break;
        pole.chop(1);
    }
    return poprawione;
}
}  // namespace

bool KalkulatorEdycji::SprawdzIlosc(PolaEdycji& p, Dialogs& d) {
    return Sprawdz(p.ilosc, QStringLiteral("Błąd wpisania ilości - nie moze być 0 lub litery "), d);
}

bool KalkulatorEdycji::SprawdzNettoZakupu(PolaEdycji& p, Dialogs& d) {
    return Sprawdz(p.nettoZakupu, QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze być 0 lub litery "), d);
}

// Mode 2 is set first so that ZmianaMarzy, started by the margin, works from the gross price.
// Gross 123 at rate 23 gives net 100.00, and a purchase price of 80 the margin 25. An empty
// purchase price empties the margin, while a zero one leaves it as it was.
Fokus KalkulatorEdycji::Br(PolaEdycji& p, Dialogs& d) {
    TrybCeny = 2;
    if (p.bruttoSprzedazy == u"0" || !JestLiczbaRegionalna(p.bruttoSprzedazy)) {
        KomunikatBrakuKompletu(d, QStringLiteral("Uzupełnij lub popraw cene Brutto sprzedaży towaru"));
        return Fokus::BruttoSprzedazy;
    }
    const double v = LiczbaNaPoczatku(p.vat, Przecinek::JakKropka);
    const float ns = NettoZBrutto(LiczbaNaPoczatku(p.bruttoSprzedazy, Przecinek::JakKropka), v);
    p.nettoSprzedazy = TekstCeny(ns);
    if (!p.nettoZakupu.isEmpty()) {
        const double n = LiczbaNaPoczatku(p.nettoZakupu, Przecinek::JakKropka);
        if (n == 0) return Fokus::Bez;  // nothing to relate the margin to
        UstawMarze(p, TekstLiczbyPojedynczej(MarzaProcent(ns, n)), d);
    } else {
        UstawMarze(p, QString(), d);
    }
    // ZmianaMarzy may have rewritten this box in between; writing it again makes the value
    // computed here the final one.
    p.nettoSprzedazy = TekstCeny(ns);
    return Fokus::Bez;
}

// Starts from the net sale price: 125 at rate 23 gives VAT 28.75 and gross 153.75, and over a
// purchase price of 100 the margin 25. With a purchase price of zero the gross price is still
// written, but the margin is not.
Fokus KalkulatorEdycji::Ne(PolaEdycji& p, Dialogs& d) {
    TrybCeny = 1;
    if (p.nettoSprzedazy == u"0" || !JestLiczbaRegionalna(p.nettoSprzedazy)) {
        KomunikatBrakuKompletu(d, QStringLiteral("Uzupełnij lub popraw cene netto sprzedaży towaru"));
        return Fokus::NettoSprzedazy;
    }
    // This has to come before the values are read, because the check behind it can shorten the
    // text of the purchase price.
    UstawNettoZakupu(p, ZKropkaNaPrzecinek(p.nettoZakupu), d);
    const double n = LiczbaNaPoczatku(p.nettoZakupu, Przecinek::JakKropka), ns = LiczbaNaPoczatku(p.nettoSprzedazy, Przecinek::JakKropka), v = LiczbaNaPoczatku(p.vat, Przecinek::JakKropka);
    const float vat = KwotaVat(ns, v);
    p.bruttoSprzedazy = TekstCeny(vat + ns);
    // With an empty purchase price the margin written is this 0, whereas Br empties the box.
    double m = 0;
    if (!p.nettoZakupu.isEmpty()) {
        if (n == 0) return Fokus::Bez;
        m = ns / n * 100 - 100;
    }
    UstawMarze(p, TekstLiczbyPojedynczej(ZaokraglijKwote(m)), d);
    return Fokus::Bez;
}

// The focus moves on to the group only after a full calculation; every early return leaves it
// where it is. Mode 2 is already set when the purchase price is tested, so it stays in force even
// if that test ends the method.
Fokus KalkulatorEdycji::EnterBruttoSprzedazy(PolaEdycji& p, Dialogs& d) {
    if (p.bruttoSprzedazy == u"0" || p.bruttoSprzedazy.isEmpty()) {
        Krytyczny(d, QStringLiteral(" Zastanów sie co robisz?? "));
        return Fokus::Bez;
    }
    TrybCeny = 2;
    if (p.nettoZakupu.isEmpty() || ZKropkaNaPrzecinek(p.nettoZakupu) == u"0") {
        Krytyczny(d, QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze byc 0"));
        return Fokus::Bez;
    }
    // A gross or purchase price that does not read, or a purchase price of 0, ends it with the boxes as
    // they are.
    if (!JestLiczbaRegionalna(p.bruttoSprzedazy, Kropka::JakPrzecinek) || !JestLiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek)) return Fokus::Bez;
    const double g = LiczbaRegionalna(p.bruttoSprzedazy, Kropka::JakPrzecinek);
    const double n = LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek);
    if (n == 0) return Fokus::Bez;
    const float ns = NettoZBrutto(g, LiczbaNaPoczatku(p.vat, Przecinek::JakKropka));
    p.nettoSprzedazy = TekstCeny(ns);
    UstawMarze(p, TekstLiczbyPojedynczej(MarzaProcent(ns, n)), d);
    return Fokus::Grupa;
}

// Does nothing without a purchase price. Mode 0 derives both sale prices from the margin, mode 1
// the gross from the net, and mode 2 the net from the gross; the margin text itself is not
// changed.
void KalkulatorEdycji::ZmianaMarzy(PolaEdycji& p, Dialogs& d) {
    if (p.nettoZakupu == u"0" || p.nettoZakupu.isEmpty()) return;
    UstawNettoZakupu(p, ZKropkaNaPrzecinek(p.nettoZakupu), d);
    const double n = LiczbaNaPoczatku(p.nettoZakupu, Przecinek::JakKropka), v = LiczbaNaPoczatku(p.vat, Przecinek::JakKropka);
    if (TrybCeny == 0) {
        // Margin 25 on a purchase price of 100 at rate 23 gives 0.25, then net 125.00, VAT 28.75
        // and gross 153.75.
        const float m = ZaokraglijKwote(LiczbaNaPoczatku(p.marza, Przecinek::JakKropka) / 100);
        const float ns = ZaokraglijKwote((m + 1) * n);
        p.nettoSprzedazy = TekstCeny(ns);
        const float vat = KwotaVat(ns, v);
        p.bruttoSprzedazy = TekstCeny(ZaokraglijKwote(vat + ns));
    } else if (TrybCeny == 1) {
        if (p.nettoSprzedazy.isEmpty()) return;
        if (!JestLiczbaRegionalna(p.nettoSprzedazy)) {
            Krytyczny(d, kNetto, QStringLiteral(" Popraw !"));
            return;
        }
        const double ns = LiczbaRegionalna(p.nettoSprzedazy);
        p.nettoSprzedazy = TekstCeny(ns);
        const float vat = KwotaVat(ns, v);
        p.bruttoSprzedazy = TekstCeny(ZaokraglijKwote(vat + ns));
    } else if (TrybCeny == 2) {
        if (p.bruttoSprzedazy.isEmpty()) return;
        if (!JestLiczbaRegionalna(p.bruttoSprzedazy, Kropka::JakPrzecinek)) {
            Krytyczny(d, kBrutto, QStringLiteral(" Popraw !"));
            return;
        }
        const double g = LiczbaRegionalna(p.bruttoSprzedazy, Kropka::JakPrzecinek);
        p.nettoSprzedazy = TekstCeny(NettoZBrutto(g, v));
    }
}

// Only the purchase side follows a new rate: 80 at 23 gives a gross purchase price of 98.40. The
// sale prices and the margin stay until a calculator runs.
void KalkulatorEdycji::ZmianaVat(PolaEdycji& p, Dialogs& d) {
    if (!JestLiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek)) return;
    const double n = LiczbaRegionalna(p.nettoZakupu, Kropka::JakPrzecinek);
    UstawNettoZakupu(p, TekstLiczbyPojedynczej(n), d);
    p.bruttoZakupu = TekstCeny(ZNarzutem(LiczbaNaPoczatku(p.vat, Przecinek::JakKropka), n));
}

// The boxes are only read, so a refused save leaves them as typed. zapisano becomes true only
// after the rewrite has succeeded.
WynikEdycji ZapiszEdycje(AppState& stan, PlikTowarowy rodzaj, const QString& nr, const PolaEdycji& p, Dialogs& d) {
    WynikEdycji w;
    const auto odmowa = [&](const QString& tekst, Fokus f) {
        d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw"));
        w.fokus = f;
        return w;
    };
    const auto zle = [](const QString& t) { return t == u"0" || !JestLiczbaRegionalna(t); };
    if (zle(p.nettoZakupu)) return odmowa(QStringLiteral("Źle wpisana cena netto zakupu !!"), Fokus::NettoZakupu);
    if (zle(p.bruttoZakupu)) return odmowa(QStringLiteral("Źle wpisana cena brutto zakupu!!"), Fokus::BruttoZakupu);
    if (zle(p.nettoSprzedazy)) return odmowa(QStringLiteral("Źle wpisana cena netto sprzedazy !!"), Fokus::NettoSprzedazy);
    if (zle(p.bruttoSprzedazy)) return odmowa(QStringLiteral("Źle wpisana cena brutto sprzedazy!!"), Fokus::BruttoSprzedazy);
    // Unlike the prices, the quantity and the margin only have to read as numbers, so 0 is
    // accepted.
    if (!JestLiczbaRegionalna(p.ilosc)) return odmowa(QStringLiteral("Źle wpisana ilość sprzedazy!!"), Fokus::Ilosc);
    if (!JestLiczbaRegionalna(p.marza)) return odmowa(QStringLiteral("Źle wpisana marża sprzedazy!!"), Fokus::Marza);
    if (!StawkaWTabeli(stan.parametry.StawkiVat, p.vat)) {
        KomunikatStawkiPozaTabela(d);
        return w;
    }
    // Set once the checks have passed, so the caller can tell a refused entry from a save that was
    // tried and failed.
    w.zapisywano = true;
    int krok = 110;
    try {
        const Sciezka plik = SciezkaPlikuTowarowego(stan, rodzaj);
        krok = 2;
        // Held from the reading to the rename: a sale made meanwhile on another workstation stays.
        BlokadaZapisu blokada(plik);
        std::vector<Towar> towary = CzytajCaleRekordy<Towar>(blokada);
        const double szukany = LiczbaNaPoczatku(nr, Przecinek::KonczyLiczbe);
        bool znaleziony = false;
        for (Towar& t : towary) {
            if (nr.trimmed().isEmpty() || !TowarONumerze(t, szukany)) continue;
            znaleziony = true;
            // Fields not assigned in this loop, such as IloscSprzedana and DataOstatniejSprzedazy,
            // go back as they were just read from the file.
            t.Nazwa = Item::Tekst(ZamienCudzyslowy(p.nazwa));
            t.Ilosc = Item::Tekst(FormatujLiczbe(LiczbaRegionalna(p.ilosc, Kropka::JakPrzecinek), u"#####0.00"));
            t.CenaNettoZakupu = Item::Tekst(ZKropkaNaPrzecinek(p.nettoZakupu));
            t.StawkaVat = Item::Tekst(p.vat);
            t.CenaBruttoSprzedazy = Item::Tekst(ZKropkaNaPrzecinek(p.bruttoSprzedazy.trimmed()));
            t.JednostkaMiary = Item::Tekst(p.jednostka);
            // A group left as it was loaded keeps its stored form, whatever padding its code has.
            const QString g = t.Grupa.tekst();
            // A stored group that is not 15 characters long is always packed anew, since it cannot
            // be split into name and code for the comparison.
            if (g.size() != 15 || p.grupa != g.left(13) || p.kodGrupy != g.right(2))
                t.Grupa = Item::Tekst(GrupaTowaru::Spakuj(p.grupa, p.kodGrupy));
            t.CenaBruttoZakupu = Item::Tekst(p.bruttoZakupu);
            t.Uwagi = Item::Tekst(ZamienCudzyslowy(p.uwagi));
            t.KodTowaru = Item::Tekst(ZamienCudzyslowy(p.kod));
            t.PKWiU = Item::Tekst(ZamienCudzyslowy(p.pkwiu));
            t.ZapasMinimalny = Item::Tekst(ZamienCudzyslowy(p.zapas));
        }
        // The record may have gone from the file since it was loaded; returning here leaves the
        // file as it was.
        if (!znaleziony) {
            d.Komunikat(QStringLiteral(" Edytowanej pozycji nr ") + nr.trimmed() +
                            QStringLiteral(" nie ma już w zbiorze towarów - zmiany nie zostały zapisane ! "),
                        Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw"));
            return w;
        }
        krok = 11;
        // A false result ends without the success message and with zapisano still false.
        if (!PrzepiszPlikTowarowy(blokada, NazwaPlikuTymczasowego(rodzaj, RodzajPrzepisania::Edycja), towary, d))
            return w;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, BladTowarow());
        return w;
    }
    d.Komunikat(QStringLiteral(" Zmiany wprowadzone !"), Przyciski::OK, Ikona::Informacja, TytulProgramu());
    w.zapisano = true;
    return w;
}
