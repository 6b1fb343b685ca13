/*
 * Values saved order lines from their text items and answers two yes-or-no questions, whether an
 * order was invoiced and whether a name is that of an order file. Amounts are rounded after each
 * step, so the order of the roundings is part of the result.
 */
#include "core/orders/odczyt_zamowienia.h"

#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"

#include <QRegularExpression>

namespace {
float StawkaZamowienia(const QString& vat) {
    const QString m = vat.trimmed().toLower();
    if (m.isEmpty() || m == u"0" || m == u"np" || m == u"zw") return 0;
    return static_cast<float>(LiczbaNaPoczatku(vat, Przecinek::JakKropka));
}
}  // namespace

WycenaPozycjiZamowienia WycenPozycjeZamowienia(const PozycjaZamowienia& l, bool vatOdBrutto) {
    WycenaPozycjiZamowienia w;
    const float r = StawkaZamowienia(l.StawkaVat.tekst());
    const float q = static_cast<float>(LiczbaNaPoczatku(l.Ilosc.tekst(), Przecinek::JakKropka));
    if (vatOdBrutto) {
        w.cenaNetto = static_cast<float>(LiczbaNaPoczatku(l.CenaNetto.tekst(), Przecinek::JakKropka));
        w.netto = ZaokraglijKwote(q * w.cenaNetto);
        w.vat = ZaokraglijKwote(w.netto * r / 100);
    } else {
        const float brutto = static_cast<float>(LiczbaNaPoczatku(l.CenaBrutto.tekst(), Przecinek::JakKropka));
        w.cenaNetto = ZaokraglijKwote(brutto * 100 / (r + 100));
        w.cenaWyliczona = true;
        // A gross price of 10.00 at 23% gives a unit net of 8.13 and a unit VAT of 1.87; three
        // pieces give 24.39 + 5.61 = 30.00.
        const float vatJedn = ZaokraglijKwote(brutto - w.cenaNetto);
        w.netto = ZaokraglijKwote(q * w.cenaNetto);
        w.vat = ZaokraglijKwote(q * vatJedn);
    }
    w.brutto = ZaokraglijKwote(w.vat + w.netto);
    return w;
}

bool ZamowienieZrealizowane(const PlikZamowienia& z) {
    if (z.naglowek.KodyJpk.tekst().mid(85, 12) == u"Zrealizowane") return true;
    // An order without lines has no last line to look at, so it must be answered before back().
    if (z.pozycje.empty()) return false;
    static const QRegularExpression faktura(QStringLiteral(R"(^ZS\d{5}$)"));
    const QString znak = z.pozycje.back().ZnacznikPozycji.tekst();
    return znak.startsWith(u"Fs") || faktura.match(znak).hasMatch();
}

bool PoprawnaNazwaZamowienia(const QString& nazwa) {
    static const QRegularExpression wzor(QStringLiteral(R"(^Zs\d{9}\.dat$)"));
    return wzor.match(nazwa).hasMatch();
}

