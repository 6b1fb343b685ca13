/*
 * Checks and normalises an invoice's currency texts; a typed rate such as "4.3215" becomes 4.3215
 * with the text "4,3215".
 */
#include "core/sales/dane_faktury.h"

#include "core/common/liczby.h"

#include <QRegularExpression>

std::optional<KursWaluty> OdczytajKurs(const QString& tekst) {
    static const QRegularExpression wzor(QStringLiteral(R"(^\d(?:[.,]\d{1,4})?$)"));
    const QString t = tekst.trimmed();
    if (!wzor.match(t).hasMatch()) return std::nullopt;
    KursWaluty k;
    k.wartosc = LiczbaNaPoczatku(t, Przecinek::JakKropka);
    // The pattern lets "0" and "0,0000" through; they are refused here.
    if (k.wartosc < 0.0001) return std::nullopt;
    k.tekst = FormatujLiczbe(k.wartosc, u"0.0000");
    return k;
}

bool FakturaWalutowa(const QString& waluta) {
    const QString w = waluta.trimmed();
    return !w.isEmpty() && w != u"0" && w != u"PLN";
}
