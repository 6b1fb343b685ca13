/*
 * Computes the dependent prices of a purchase line from the box the user has just finished and
 * writes them back as text into the same PolaPozycjiZakupu. A handler answers with the box to
 * focus next, and a default WynikCen leaves the focus alone. The handlers are linked through
 * TrybCeny, which the caller keeps: the sale rate key, Enter in the gross sale price, "Ne" and
 * "Br" set it, and EnterMarza reads it to decide which price is the source. OdmianaCen carries the
 * texts and choices in which the two windows differ, so the arithmetic is shared.
 * PrzeliczWgCenZakupu uses neither the mode nor the variant.
 */
#include "core/purchases/ceny_zakupu.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/goods/ceny_towaru.h"

namespace {

// Compares the text, not the value: "0,00" is not caught here, so callers that divide by the price
// test the number as well.
bool ZeroLubPuste(const QString& t) { return t.isEmpty() || t == u"0"; }
bool Puste(const QString& t) { return t.isEmpty() || t == u" "; }
// "np", "zw" in any letter case, "0" or nothing: a rate that adds no VAT.
bool StawkaZerowa(const QString& t) {
    const QString m = t.toLower();
    return m == u"np" || m == u"zw" || t == u"0" || t.isEmpty();
}

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
}
// The user's answer is not returned, so OK and Cancel have the same effect.
void Dane(Dialogs& d, const QString& tekst) {
    d.Komunikat(tekst, Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Brak kompletu danych"));
}

const QString kPozaZakresem = QStringLiteral("Stawka Vat poza zakresem ustalonych wartości Vat w Instalacyjne>Stawki");

// The rate of a box the margin's Enter accepts: a configured slot (outer blanks removed unless the rate adds
// no VAT); 0 for slots D, G and E. Nothing when the text is not configured.
std::optional<double> StawkaZTabeli(QString& pole, const StawkiVat& s) {
    // The trimmed text is written back to the caller's box, because the comparison below is an
    // exact text match: " 23 " matches a slot "23" only after trimming.
    if (!StawkaZerowa(pole)) pole = pole.trimmed();
    // The first slot with the same text decides, so a text configured in both D and A counts as
    // slot D and gives 0.
    for (int slot : {VatD, VatA, VatB, VatC, VatG, VatE}) {
        if (pole != s[static_cast<std::size_t>(slot)]) continue;
        return slot == VatD || slot == VatG || slot == VatE ? 0 : LiczbaNaPoczatku(pole, Przecinek::JakKropka);
    }
    return std::nullopt;
}

// The general message of a handler that failed at a stage.
void BladEtapu(Dialogs& d, const Blad& b, int etap, const QString& przedrostek = QStringLiteral("Popraw dane ! Błąd nr  ")) {
    // The stage number goes into the message to show how far the handler had got; each handler
    // counts its own stages.
    PokazBlad(d, b, etap, WzorBledu{.przedrostek = przedrostek, .wLinii = QStringLiteral(" w lini "),
                                    .dopisek = WzorBledu::Dopisek::OpisNumeru});
}

// The net sale price from the gross one and the sale rate, and the margin it gives over the purchase price.
void NettoZBrutto(PolaPozycjiZakupu& p, double brutto, double nettoZakupu, bool zmarza, const OdmianaCen& o) {
    // Takes the VAT out of the gross price: 123 at a rate of 23 gives 123 * 100 / 123 = 100.
    const float ns = ZaokraglijKwote(brutto * 100 / (LiczbaNaPoczatku(p.vatSprzedazy, Przecinek::JakKropka) + 100));
    p.cenaNettoSprzedazy = TekstCeny(ns);
    // Callers pass false when the purchase price cannot serve as a divisor; leaving here keeps the
    // division below from running with 0.
    if (!zmarza) return;
    // The margin is the surcharge on the purchase price in percent, taken from the already rounded
    // net price: 100 sold against 80 bought gives 125 - 100 = 25.
    const double m = static_cast<double>(ns) / nettoZakupu * 100 - 100;
    p.marza = o.marzaKrotko ? TekstLiczbyPojedynczej(ZaokraglijKwote(m)) : FormatujLiczbe(m, u"####0.00");
}

}  // namespace

// Built once on the first call and shared by reference afterwards. It is the default variant of
// the handlers, and PrzyciskBrutto also falls back on it for a dictionary pick, whatever variant
// was passed.
const OdmianaCen& CenyWpisuZakupu() {
    static const OdmianaCen o{
        .tytulBleduCenyNetto = QStringLiteral("Powpraw"),
        .vatSprzedazyPrzedVatZakupu = true,
        .bladCenyVatZakupu = QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze być 0 lub litery lub kropki dziesiętnej tylko przecinek"),
        .bladIlosciVatZakupu = QStringLiteral("Błąd wpisania ILOSCI TOWARU - nie moze być 0 lub litery lub kropki dziesiętnej tylko przecinek"),
        .poEnterVatZakupu = PolePozycji::VatSprzedazy,
        .stawkiZTabeli = true,
        .brakCenyDlaMarzy = {},
        .bledyMarzy = true,
        .nettoZPolaWTrybieNetto = false,
        .nettoDwaMiejsca = false,
        .marzaKrotko = false,
        .brakCenyNe = QStringLiteral("Uzupełnij lub popraw cene netto zakupu towaru"),
        .brakSprzedazyNe = QStringLiteral("Uzupełnij lub popraw cene zakupu sprzedaży towaru"),
        .stopBezCenyNe = false,
        .brakBruttoBr = QStringLiteral(" Zastanów sie co robisz?? Cena sprzedazy O ?"),
        .liczbaBruttoBr = true,
        .marzaBezCenyPusta = false,
        .bladKwotyBrutto = QStringLiteral("Błąd wpisu kwoty popraw !"),
        .tytulBleduKwotyBrutto = QStringLiteral("Popraw"),
    };
    return o;
}

// Differs from the entry window in control flow as well as in texts: rates are not checked against
// the table, margin errors stay silent, and "Ne" stops when there is no purchase price.
const OdmianaCen& CenyEdytoraZakupu() {
    static const OdmianaCen o{
        .tytulBleduCenyNetto = QStringLiteral("Powtórz"),
        .vatSprzedazyPrzedVatZakupu = false,
        .bladCenyVatZakupu = QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze być 0 lub litery "),
        .bladIlosciVatZakupu = QStringLiteral("Błąd wpisania ILOSCI TOWARU - nie moze być 0 lub litery "),
        .poEnterVatZakupu = PolePozycji::Marza,
        .stawkiZTabeli = false,
        .brakCenyDlaMarzy = QStringLiteral("Błąd - brak wpisanej ceny zakupu netto (lub kosztów własnych)"),
        .bledyMarzy = false,
        .nettoZPolaWTrybieNetto = true,
        .nettoDwaMiejsca = true,
        .marzaKrotko = true,
        .brakCenyNe = QStringLiteral("Uzupełnij lub popraw cene zaupu sprzedaży towaru"),
        .brakSprzedazyNe = QStringLiteral("Uzupełnij lub popraw cene zaupu sprzedaży towaru"),
        .stopBezCenyNe = true,
        .brakBruttoBr = QStringLiteral(" Zastanów sie co robisz?? "),
        .liczbaBruttoBr = false,
        .marzaBezCenyPusta = true,
        .bladKwotyBrutto = QStringLiteral(" Błąd wpisania kwoty"),
        .tytulBleduKwotyBrutto = QStringLiteral(" Popraw"),
    };
    return o;
}

// An empty price is no error: nothing is computed and the focus still moves on to the sale rate. A
// price of 100 at 23 gives 100 + 23 = 123 gross.
WynikCen EnterCenaNettoZakupu(PolaPozycjiZakupu& p, Dialogs& d, const OdmianaCen& o) {
    try {
        const double vz = LiczbaNaPoczatku(p.vatZakupu, Przecinek::JakKropka);
        if (!p.cenaNettoZakupu.isEmpty()) {
            const double nz = LiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek);
            p.cenaNettoZakupu = TekstLiczby(nz);
            const float bz = ZaokraglijKwote(nz + ZaokraglijFormatem(nz * vz / 100));
            p.cenaBruttoZakupu = TekstCeny(bz);
            // Overwrites any sale rate typed earlier, but only once the price has been read and
            // converted without an error.
            p.vatSprzedazy = p.vatZakupu;
        }
    } catch (const Blad& b) {
        // Other errors end the handler without a message; in either case the focus stays in the
        // box.
        if (b.numer() == NumerBledu::NiezgodnoscTypu)
            d.Komunikat(QStringLiteral("Błednie wpisana cena netto"), Przyciski::OK, Ikona::Krytyczna, o.tytulBleduCenyNetto);
        return {};
    }
    return {PolePozycji::VatSprzedazy};
}

// The last assignment to the result decides the focus: a bad quantity takes it from a bad price,
// and Enter replaces both with the variant's next box. The failed number tests do not return, so
// the gross price is still attempted at the end.
WynikCen KlawiszVatZakupu(PolaPozycjiZakupu& p, bool enter, Dialogs& d, const OdmianaCen& o) {
    WynikCen w;
    if (o.vatSprzedazyPrzedVatZakupu && Puste(p.vatSprzedazy)) {
        Krytyczny(d, kPozaZakresem, QStringLiteral(" Zmień !"));
        return w;
    }
    const double vz = LiczbaNaPoczatku(p.vatZakupu, Przecinek::JakKropka);
    if (!JestLiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek)) {
        Krytyczny(d, o.bladCenyVatZakupu, QStringLiteral(" Popraw !"));
        w = {PolePozycji::CenaNettoZakupu, true};
    }
    if (!JestLiczbaRegionalna(p.ilosc, Kropka::JakPrzecinek)) {
        Krytyczny(d, o.bladIlosciVatZakupu, QStringLiteral(" Popraw !"));
        KropkaNaPrzecinek(p.ilosc);
        w = {PolePozycji::Ilosc, true};
    }
    if (enter) w = {o.poEnterVatZakupu, false};
    try {
        const double nz = LiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek);
        p.cenaNettoZakupu = TekstLiczby(nz);
        // The VAT amount is rounded on its own before it is added, so the gross price is the net
        // price plus a rounded tax.
        p.cenaBruttoZakupu = TekstCeny(nz + ZaokraglijFormatem(vz * nz / 100));
    } catch (const Blad& b) {
        if (b.numer() == NumerBledu::NiezgodnoscTypu)
            Krytyczny(d, QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze być 0 lub litery "), QStringLiteral(" Popraw !"));
    }
    return w;
}

WynikCen KlawiszVatSprzedazy(const PolaPozycjiZakupu& p, TrybCeny& tryb, bool enter, Dialogs& d) {
    // Set before the check, so the mode goes back to the margin even when the empty sale rate is
    // then refused; this also ends tcCzyszczenie.
    tryb = TrybCeny::tcMarza;
    if (Puste(p.vatSprzedazy)) {
        Krytyczny(d, kPozaZakresem, QStringLiteral(" Zmień !"));
        return {};
    }
    return enter ? WynikCen{PolePozycji::Marza} : WynikCen{};
}

// Checks the rates first, then the purchase price and the margin, and only then computes by mode:
// tcBrutto derives the net sale price from the gross one, the other modes derive the gross from
// the net.
WynikCen EnterMarza(PolaPozycjiZakupu& p, TrybCeny tryb, const StawkiVat& stawki, Dialogs& d, const OdmianaCen& o) {
    if (tryb == TrybCeny::tcCzyszczenie) return {};
    if (!o.stawkiZTabeli && p.vatSprzedazy.isEmpty()) p.vatSprzedazy = QStringLiteral("0");
    // Only the table lookup can come back without a value; the editor's branch always yields a
    // number, so the refusal below concerns the entry window alone.
    const std::optional<double> vs = o.stawkiZTabeli ? StawkaZTabeli(p.vatSprzedazy, stawki) : LiczbaNaPoczatku(p.vatSprzedazy, Przecinek::JakKropka);
    if (!vs) {
        Krytyczny(d, QStringLiteral("Vat sprzedazy z poza ustalonego w Instalacyjne>stawki>Vat, zakresu!!"), QStringLiteral("Zmień stawkę VAT"));
        p.vatSprzedazy.clear();
        p.marza.clear();
        return {PolePozycji::VatSprzedazy};
    }
    // The purchase rate takes no part in the sale prices; the call checks that it is configured
    // and trims its box on the way.
    if (o.stawkiZTabeli && !StawkaZTabeli(p.vatZakupu, stawki)) {
        Krytyczny(d, QStringLiteral("Vat z poza ustalonego w Instalacyjne>stawki>Vat, zakresu!!"),
                  QStringLiteral("Zmień stawkę VAT Sprzedazy"));
        p.vatZakupu.clear();
        p.marza.clear();
        return {PolePozycji::VatZakupu};
    }
    // Stage 2 covers the purchase price and the margin, 3 the gross sale price, 5 the path from
    // the gross price. The error handler uses it to tell a bad margin from a bad gross price.
    int etap = 2;
    try {
        if (ZeroLubPuste(p.cenaNettoZakupu)) {
            if (!o.brakCenyDlaMarzy.isEmpty()) Krytyczny(d, o.brakCenyDlaMarzy);
            return {};
        }
        const double nz = LiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek);
        p.cenaNettoZakupu = TekstLiczby(nz);
        // Applies in every mode: with an empty margin box not even the net price is derived from a
        // given gross one.
        if (Puste(p.marza)) return {};
        if (tryb == TrybCeny::tcBrutto) {
            etap = 5;
            if (p.cenaBruttoSprzedazy.isEmpty()) return {};
            const double bs = LiczbaRegionalna(p.cenaBruttoSprzedazy, Kropka::JakPrzecinek);
            p.cenaBruttoSprzedazy = TekstCeny(bs);
            const float ns = ZaokraglijKwote(bs * 100 / (100 + *vs));
            p.cenaNettoSprzedazy = o.nettoDwaMiejsca ? TekstCeny(ns) : TekstLiczbyPojedynczej(ns);
        } else {
            // In net mode the typed net price is the source, so without one there is nothing to
            // work from and the boxes stay as they are.
            if (tryb == TrybCeny::tcNetto && ZeroLubPuste(p.cenaNettoSprzedazy)) return {};
            float ns = 0;
            // The typed net price is kept and only the gross follows. A variant without this
            // choice overwrites the net price from the margin even after "Ne".
            if (tryb == TrybCeny::tcNetto && o.nettoZPolaWTrybieNetto) {
                ns = static_cast<float>(LiczbaNaPoczatku(p.cenaNettoSprzedazy, Przecinek::JakKropka));
            } else {
                // The margin acts as typed, its fraction not rounded to whole percent.
                const double f = LiczbaRegionalna(p.marza, Kropka::JakPrzecinek) / 100;
                // A purchase price of 80 with a margin of 12,5 gives 80 * 1.125 = 90; at a sale
                // rate of 23 the gross below becomes 90 + 20.70 = 110.70.
                ns = ZaokraglijKwote(nz * (1 + f));
                p.cenaNettoSprzedazy = TekstLiczbyPojedynczej(ns);
            }
            etap = 3;
            p.cenaBruttoSprzedazy = TekstCeny(ZaokraglijFormatem(ns + ZaokraglijFormatem(*vs * ns / 100)));
        }
    } catch (const Blad& b) {
        if (!o.bledyMarzy) return {};
        // A type mismatch at stage 5 comes from the gross price, so it gets the general message
        // rather than the one about the margin.
        if (b.numer() == NumerBledu::NiezgodnoscTypu && etap < 5)
            d.Komunikat(QStringLiteral("Popraw dane wysokości marży  "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Błąd wpisu marży !"));
        else
            BladEtapu(d, b, etap);
        return {};
    }
    return {PolePozycji::CenaBruttoSprzedazy, true};
}

WynikCen EnterCenaBruttoSprzedazy(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& d, const OdmianaCen& o) {
    if (ZeroLubPuste(p.cenaBruttoSprzedazy)) {
        Krytyczny(d, QStringLiteral(" Zastanów sie co robisz?? "));
        return {};
    }
    try {
        // Set before the text is converted, so the gross price remains the source for EnterMarza
        // even if this entry is then refused.
        tryb = TrybCeny::tcBrutto;
        const double bs = LiczbaRegionalna(p.cenaBruttoSprzedazy, Kropka::JakPrzecinek);
        p.cenaBruttoSprzedazy = TekstCeny(bs);
        if (ZeroLubPuste(p.cenaNettoZakupu)) {
            Krytyczny(d, QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze byc 0"));
            return {};
        }
        const double nz = LiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek);
        // A text such as "0,00" passes the check above yet has the value 0; the net sale price is
        // then still computed, while the margin is left untouched.
        NettoZBrutto(p, bs, nz, nz != 0, o);
    } catch (const Blad& b) {
        if (b.numer() == NumerBledu::NiezgodnoscTypu)
            d.Komunikat(o.bladKwotyBrutto, Przyciski::OK, Ikona::Krytyczna, o.tytulBleduKwotyBrutto);
        return {};
    }
    return {PolePozycji::Grupa};
}

// Where the variant does not stop at a missing purchase price, the gross price is still computed,
// the margin is shown as zero, and the focus set at the start is returned at the end.
WynikCen PrzyciskNetto(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& d, const OdmianaCen& o) {
    WynikCen w;
    int etap = 1;
    try {
        tryb = TrybCeny::tcNetto;
        if (ZeroLubPuste(p.cenaNettoZakupu) || !JestLiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek)) {
            Dane(d, o.brakCenyNe);
            w.fokus = PolePozycji::CenaNettoZakupu;
            if (o.stopBezCenyNe) return w;
        }
        const double vs = LiczbaNaPoczatku(p.vatSprzedazy, Przecinek::JakKropka);
        if (p.cenaNettoSprzedazy == u"0" || !JestLiczbaRegionalna(p.cenaNettoSprzedazy, Kropka::JakPrzecinek)) {
            Dane(d, o.brakSprzedazyNe);
            return {PolePozycji::CenaNettoSprzedazy};
        }
        etap = 2;
        const double ns = LiczbaNaPoczatku(p.cenaNettoSprzedazy, Przecinek::JakKropka);
        // Formatting to two decimals and reading the text back rounds the VAT: 19.99 at 23 gives
        // 4.5977, then 4.60, so the gross is 24.59.
        p.cenaBruttoSprzedazy = TekstCeny(ns + LiczbaRegionalna(FormatujLiczbe(vs * ns / 100, u"#####0.00")));
        double m = 0;
        const double nz = LiczbaNaPoczatku(p.cenaNettoZakupu, Przecinek::JakKropka);
        // The value is tested as well as the text, since the division needs a purchase price other
        // than 0; otherwise the margin stays 0.
        if (!p.cenaNettoZakupu.isEmpty() && nz != 0) m = ns / nz * 100 - 100;
        p.marza = FormatujLiczbe(m, u"####0.00");
    } catch (const Blad& b) {
        BladEtapu(d, b, etap, QStringLiteral("Popraw dane ! Błąd nr. "));
    }
    return w;
}

WynikCen PrzyciskBrutto(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& d, bool zSlownika, const OdmianaCen& o) {
    if (ZeroLubPuste(p.cenaBruttoSprzedazy)) {
        Krytyczny(d, zSlownika ? CenyWpisuZakupu().brakBruttoBr : o.brakBruttoBr);
        return {};
    }
    // The mode changes only once a gross price is present, so a refused empty box leaves the
    // earlier price source in force.
    tryb = TrybCeny::tcBrutto;
    if (!zSlownika && o.liczbaBruttoBr && !JestLiczbaRegionalna(p.cenaBruttoSprzedazy, Kropka::JakPrzecinek)) {
        Dane(d, QStringLiteral("Uzupełnij lub popraw cene brutto sprzedaży towaru"));
        return {PolePozycji::CenaBruttoSprzedazy};
    }
    int etap = 1;
    try {
        const double bs = LiczbaRegionalna(p.cenaBruttoSprzedazy, Kropka::JakPrzecinek);
        // Must come before the general test below, which would ask for the purchase price and
        // leave the net sale price uncomputed.
        if (!zSlownika && o.marzaBezCenyPusta && ZeroLubPuste(p.cenaNettoZakupu)) {
            // Without a purchase price only the net sale price follows; the margin says nothing.
            NettoZBrutto(p, bs, 0, false, o);
            p.marza = p.cenaNettoZakupu.isEmpty() ? QString() : QStringLiteral("0");
            return {};
        }
        if (ZeroLubPuste(p.cenaNettoZakupu)) {
            Krytyczny(d, QStringLiteral("Błąd wpisania ceny netto zakupu - nie moze byc 0"));
            return {};
        }
        const double nz = LiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek);
        etap = 2;
        // Unlike Enter in the gross price, a negative purchase price also leaves the margin alone
        // here.
        NettoZBrutto(p, bs, nz, nz > 0, zSlownika ? CenyWpisuZakupu() : o);
    } catch (const Blad& b) {
        if (zSlownika) return {};
        if (b.numer() == NumerBledu::NiezgodnoscTypu)
            d.Komunikat(QStringLiteral(" Błąd wpisu kwoty "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("popraw"));
        else
            BladEtapu(d, b, etap, QStringLiteral("Popraw dane ! Błąd nr. "));
    }
    return {};
}

// Boxes are rewritten step by step, so a failure in the margin returns false with the purchase
// price already recomputed.
bool PrzeliczWgCenZakupu(PolaPozycjiZakupu& p, bool wgBrutto, Dialogs& d) {
    // Only tells the user and does not end the recomputation; several messages may follow one
    // another, and the conversions below decide whether it fails.
    const auto brak = [&](const QString& pole, const QString& tekst) {
        if (pole.isEmpty()) Krytyczny(d, tekst, QStringLiteral("popraw"));
    };
    brak(p.ilosc, QStringLiteral(" Brak wpisanej ilosci zakupu !!"));
    if (wgBrutto) brak(p.cenaBruttoZakupu, QStringLiteral(" Brak ceny brutto zakupu !!"));
    else brak(p.cenaNettoZakupu, QStringLiteral(" Brak ceny netto zakupu !!"));
    brak(p.vatZakupu, QStringLiteral(" Brak ustalonego VAT zakupu !!"));
    int etap = 1;
    try {
        // The quantity enters no formula; it is converted only so that an unusable text raises its
        // error before any price is changed.
        LiczbaRegionalna(p.ilosc);
        const double vz = LiczbaRegionalna(p.vatZakupu);
        etap = 2;
        float nz = 0, bz = 0;
        if (wgBrutto) {
            bz = static_cast<float>(LiczbaRegionalna(p.cenaBruttoZakupu));
            // With 123 gross at 23 the net price is 100; the other branch goes back from 100 by
            // adding 23 of VAT.
            nz = ZaokraglijKwote(bz * 100 / (vz + 100));
            p.cenaNettoZakupu = TekstLiczbyPojedynczej(nz);
        } else {
            nz = static_cast<float>(LiczbaRegionalna(p.cenaNettoZakupu));
            bz = nz + ZaokraglijKwote(nz * vz / 100);
            p.cenaBruttoZakupu = TekstLiczbyPojedynczej(bz);
        }
        // Without a margin only the purchase prices follow; the sale prices stay as they are.
        if (!p.marza.isEmpty()) {
            etap = 3;
            const double m = LiczbaRegionalna(p.marza);
            // Both branches leave the net purchase price in nz, so the margin works the same way
            // for either option: 100 with a margin of 25 gives 125, and at a sale rate of 23 a
            // gross of 125 + 28.75 = 153.75.
            const float ns = ZaokraglijKwote(nz * (1 + m / 100));
            p.cenaNettoSprzedazy = TekstLiczbyPojedynczej(ns);
            // The gross sale price follows the net one at the sale rate, not the gross purchase price.
            p.cenaBruttoSprzedazy = TekstCeny(ZaokraglijFormatem(ns + ZaokraglijFormatem(ns * LiczbaNaPoczatku(p.vatSprzedazy, Przecinek::JakKropka) / 100)));
        }
    } catch (const Blad& b) {
        BladEtapu(d, b, etap);
        return false;
    }
    d.Komunikat(QStringLiteral(" Przeliczono pozycje wg Ceny zakupu brutto"), Przyciski::OK, Ikona::Informacja);
    return true;
}
