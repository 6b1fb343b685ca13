/*
 * Fills in one VAT-7 declaration by hand, boxes first and then marks, options, texts and the
 * firm's data, and returns it by value, so each caller may change its own.
 */
#include "support/deklaracja_testowa.h"

DeklaracjaVAT7 DeklaracjaTestowaVAT7() {
    DeklaracjaVAT7 d;
    // Each listed box gets its default first, box 10 giving 1000 and so "1000,5"; the four set
    // below must come after the loop or it would overwrite them.
    for (const PoleOknaVAT7& p : PolaOknaVAT7()) d.pole(p.nr) = QStringLiteral("%1,5").arg(p.nr * 100);
    d.pole(51) = QStringLiteral("1200");
    d.pole(53) = QStringLiteral("0");
    d.pole(68) = QStringLiteral("-350");
    d.pole(69) = QStringLiteral("-81");
    for (int nr : {55, 57, 59, 63, 65, 67}) d.ustawZnacznik(nr, true);
    d.Check7 = true;
    d.Option3 = true;
    d.Option5 = false;
    d.txtORDZU = QStringLiteral("Błędna stawka na fakturze \"FS 12\" & poprawiona");
    d.txtDataVAT7 = QStringLiteral("20-04-2024");
    d.txtMM = QStringLiteral("03");
    d.txtRRRR = QStringLiteral("2024");
    d.firma.UrzadSkarbowyFirmy = QStringLiteral("US Łódź-Bałuty");
    d.firma.RodzajPlatnika = QStringLiteral("F");
    d.firma.NazwaFirmy = QStringLiteral("Sklep Żółw");
    d.firma.KrajKlienta = QStringLiteral("POLSKA");
    d.firma.NipFirmy = QStringLiteral("725-100-20-30");
    d.firma.WystawiajacyImie = QStringLiteral("Jan");
    d.firma.WystawiajacyNazwisko = QStringLiteral("Kowalski");
    d.firma.TelefonFirmy = QStringLiteral("42 600 70 80");
    return d;
}
