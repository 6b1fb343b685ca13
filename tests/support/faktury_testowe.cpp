/*
 * Formats invoices, numbering tables and goods records as comma-separated text with a fixed order
 * of items, taking from the structs whatever a test does not set. TekstFaktury joins one header
 * line and its item lines; the two Zapisz functions work out the file name and pass the text to
 * FolderTestowy::zapisz, which sees to line ends and encoding.
 */
#include "support/faktury_testowe.h"

#include "core/documents/plik_korekty_pozycji.h"
#include "support/folder_testowy.h"

#include <map>

PozycjaTestowa PozycjaZCen(const char* ilosc, const char* netto, const char* vat, const char* brutto,
                           const char* znacznik) {
    PozycjaTestowa p;
    p.ilosc = QString::fromUtf8(ilosc);
    p.cenaNetto = QString::fromUtf8(netto);
    p.vat = QString::fromUtf8(vat);
    p.cenaBrutto = QString::fromUtf8(brutto);
    p.znacznik = QString::fromUtf8(znacznik);
    return p;
}

// Client, date, payment and warehouse keep the defaults of NaglowekTestowy.
NaglowekTestowy NaglowekKorektyPozycji(const QString& numer, int n) {
    NaglowekTestowy h;
    h.numer = numer;
    h.rodzaj = QStringLiteral("8");
    h.adnotacja = QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024");
    h.znaczniki = ZnacznikiKorekty(QStringLiteral("0000000000,00"), n, false);
    return h;
}

QString TekstFaktury(const NaglowekTestowy& h, const QList<PozycjaTestowa>& linie) {
    // The first arg call fills %1 to %9 in one pass and the second the lowest numbers left, %10 to
    // %13, so the arguments must stay in that order.
    QString t = QStringLiteral("%1,\"%2\",\"%3\",\"%4\",\"90-001\",\"Łódź\",\"Łódź\",\"Piotrkowska\",\"12\",\"3\",\"%5\",%6,"
                               "\"\",\"0,00\",\"%7\",\"%8\",\"%9\",\"%10\",\"%11\",\"\",\"%12\",\"%13\"\n")
                    .arg(h.nrKlienta, h.nazwisko, h.imie, h.nip, h.skrot, h.rodzaj, h.adnotacja, h.znaczniki, h.platnosc)
                    .arg(h.numer, h.data, h.kodyJpk, h.magazyn);
    for (const PozycjaTestowa& l : linie)
        t += QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"05-03-2024\",\"szt\",\"%6\",\"%7\",\"%8\","
                            "\"01-01-2024\",\"\",\"\",\"05-03-2024\",\"%9\",\"\",\"HURT\",\"%10\",\"OGOLNA       00\"\n")
                 .arg(l.nazwa, l.cenaNetto, l.ilosc, l.blok, l.vat, l.cenaZakupu, l.znacznik, l.cenaBrutto, l.pozycjaZakupu)
                 .arg(l.nrTowaru);
    return t;
}

void ZapiszFaktureTestowa(const FolderTestowy& f, const NaglowekTestowy& h, const QList<PozycjaTestowa>& linie) {
    // The date must be dd-mm-yyyy: 05-03-2024 with number 00001 gives "24", then "03", hence
    // Fs240300001.dat.
    const QString nazwa = QStringLiteral("Fs") + h.data.right(2) + h.data.mid(3, 2) + h.numer + QStringLiteral(".dat");
    f.zapisz(QStringLiteral("FIRMA\\Rachunki\\") + nazwa, TekstFaktury(h, linie));
}

void ZapiszNumeracjeTestowa(const FolderTestowy& f, const QString& rok2, const QStringList& miesiace) {
    std::map<int, QString> dane;
    for (const QString& m : miesiace) {
        const QStringList c = m.split(u':');
        // Each entry needs all three parts: "3:1:6" becomes 3,1,6,"m". A month given twice keeps
        // the later entry.
        dane[c[0].toInt()] = c[0] + u',' + c[1] + u',' + c[2] + QStringLiteral(",\"m\"");
    }
    QString t;
    // Twelve rows are written in month order whatever was given; an entry outside 1 to 12 is
    // dropped.
    for (int m = 1; m <= 12; ++m) {
        const auto it = dane.find(m);
        t += (it != dane.end() ? it->second : QString::number(m) + QStringLiteral(",0,0,\"m\"")) + u'\n';
    }
    f.zapisz(QStringLiteral("FIRMA\\Parametry\\NumS") + rok2 + QStringLiteral(".dat"), t);
}

QString RekordTowaru(int nr, const QString& nazwa, const QString& cenaZakupu, const QString& ilosc,
                     const QString& sprzedana) {
    // The number takes %1, then the four texts fill %2 to %5 together.
    return QStringLiteral("%1,\"%2\",\"HURT\",\"%3\",\"23\",\"%4\",\"12,30\",\"szt\",\"01-01-2024\",\"OGOLNA       00\","
                          "\"9,84\",\"%5\",\"\",\"\",\"1\",\"FV1\",\"K1\",\"\",\"\"\n")
        .arg(nr)
        .arg(nazwa, cenaZakupu, ilosc, sprzedana);
}
