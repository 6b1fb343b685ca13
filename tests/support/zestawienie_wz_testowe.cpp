/*
 * Writes a month of delivery notes as the files the register reads. The two line builders return
 * one record each without a line end, ZapiszWzZestawienia joins them into a note file, and
 * ZapiszNumeracjeWz writes the counter table that says which numbers the month covers.
 * UlozMiesiacWz combines them into May 2025, where the counter range and the files present differ
 * on purpose of the layout: number 7 is counted but has no file.
 */
#include "support/zestawienie_wz_testowe.h"

QString NaglowekWzZestawienia(const QString& nazwisko, const QString& imie, const QString& nip, const QString& vat,
                              const QString& numer, const QString& data, const QString& platnosc) {
    // The payment form is padded or cut to 16 characters and the fixed date follows in the same
    // field, so "Gotowka" gets 9 spaces before 28-05-2025. The VAT mark %4 stands without quotes,
    // so it has to be a plain number.
    return QStringLiteral("2,\"%1\",\"%2\",\"%3\",\"30-001\",\"Kraków\",\"Kraków\",\"Długa\",\"5\",\"2\",\"SKROT\",%4,\"123456789\","
                          "\"0\",\"\",,\"%5%6\",\"%7\",\"%8\",\"Jan Odbiorca\",\"KR 1\",\"M\"")
        .arg(nazwisko, imie, nip, vat, platnosc.leftJustified(16, u' ', true), QStringLiteral("28-05-2025"), numer, data);
}

QString LiniaWzZestawienia(const QString& nazwa, const QString& netto, const QString& ilosc, const QString& vat,
                           const QString& brutto, const QString& znacznik, const QString& nr, const QString& grupa) {
    // The goods number fills two fields: "2" gives both "K2" and "2". The mark comes before the
    // gross price in the record, although the parameters have them the other way round.
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"0\",\"%4\",\"0\",\"szt\",\"1,00\",\"%5\",\"%6\",\"01-02-2025\",\"1,23\",\"\","
                          "\"14-05-2025\",\"FV 1/2025\",\"K%7\",\"HURTPOL\",\"%7\",\"%8\"")
        .arg(nazwa, netto, ilosc, vat, znacznik, brutto, nr, grupa);
}

void ZapiszWzZestawienia(const FolderTestowy& folder, const QString& nazwa, const QString& naglowek, const QStringList& linie) {
    // The header is written even when `linie` is empty, which makes note 6 a file of one line.
    QString t = naglowek + QStringLiteral("\r\n");
    for (const QString& l : linie) t += l + QStringLiteral("\r\n");
    folder.zapisz("FIRMA\\WZ\\" + nazwa, t);
}

void ZapiszNumeracjeWz(const FolderTestowy& folder, int miesiac, int pierwszy, int ostatni) {
    QString t;
    // For May from 1 to 8 the fifth row is 5,1,8,"m" and the others look like 1,0,0,"m". A month
    // outside 1 to 12 would leave the whole table at zero.
    for (int m = 1; m <= 12; ++m)
        t += m == miesiac ? QStringLiteral("%1,%2,%3,\"m\"\r\n").arg(m).arg(pierwszy).arg(ostatni)
                          : QStringLiteral("%1,0,0,\"m\"\r\n").arg(m);
    folder.zapisz("FIRMA\\Parametry\\NumW25.dat", t);
}

void UlozMiesiacWz(const FolderTestowy& f) {
    ZapiszNumeracjeWz(f, 5, 1, 8);
    const QString nowak = QStringLiteral("NOWAK SP. Z O.O."), hurt = QStringLiteral("HURTOWNIA"), nip = QStringLiteral("6761234567");
    const QString kow = QStringLiteral("KOWALSKI"), jan = QStringLiteral("JAN"), nip2 = QStringLiteral("1112223344");
    ZapiszWzZestawienia(f, "Wz250500001.dat", NaglowekWzZestawienia(nowak, hurt, nip, "1", "00001"),
                        {LiniaWzZestawienia("KAWA", "10,00", "2", "23", "12,30"),
                         LiniaWzZestawienia("HERBATA", "5,00", "1", "23", "6,15", "WZ", "2")});
    ZapiszWzZestawienia(f, "Wz250500002.dat", NaglowekWzZestawienia(kow, jan, nip2, "2", "00002"),
                        {LiniaWzZestawienia("CUKIER", "4,00", "3", "zw", "4,00", "WZ", "3")});
    ZapiszWzZestawienia(f, "Wz250500003.dat", NaglowekWzZestawienia(nowak, hurt, nip, "7", "00003"),
                        {LiniaWzZestawienia("KAWA", "10,00", "1", "23", "12,30")});
    // The mark "WF" has to be passed here because the default is "WZ".
    ZapiszWzZestawienia(f, "Wz250500004.dat", NaglowekWzZestawienia(nowak, hurt, nip, "1", "00041"),
                        {LiniaWzZestawienia("KAWA", "10,00", "1", "23", "12,30", "WF")});
    // At 23 % a net price of 10,00 gives 12,30, so 13,00 can't be derived from the net price and
    // has to be read from the line.
    ZapiszWzZestawienia(f, "Wz250500005.dat", NaglowekWzZestawienia(nowak, hurt, nip, "1", "00005"),
                        {LiniaWzZestawienia("KAWA", "10,00", "1", "23", "13,00")});
    ZapiszWzZestawienia(f, "Wz250500006.dat", NaglowekWzZestawienia("", "", "", "1", "00006"), {});
    ZapiszWzZestawienia(f, "Wz250500008.dat", NaglowekWzZestawienia(kow, jan, nip2, "2", "00008"),
                        {LiniaWzZestawienia("SÓL", "2,00", "1", "zw", "2,00", "WZ", "4")});
}
