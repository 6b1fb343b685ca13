/*
 * Builds customer and debt files in memory from the few items a test names, and puts them in the
 * firm's folders. Each short description becomes a full record, the program's own writer turns the
 * records into bytes, and the bytes go to disk; reading back runs the other way, through the
 * program's own reader. Bytes the writer did not make can be stored too.
 */
#include "support/klienci_testowi.h"

#include <QFile>

Klient RekordKlienta(int nr, const KlientTestowy& k) {
    Klient r;
    // Must come first, since the named items below overwrite their places. A filler tells both its
    // item and its record, so a shifted or swapped item shows in a test.
    for (int i = 1; i <= LiczbaPozycjiKlienta; ++i)
        r.pole(i) = Item::Tekst(QStringLiteral("Pole%1 %2").arg(i).arg(nr));
    r.Nrkl = Item::Tekst(QString::number(nr));
    r.NazwiskoKl = Item::Tekst(k.nazwisko);
    r.ImieKl = Item::Tekst(k.imie);
    r.NipKl = Item::Tekst(k.nip);
    r.SkrotKl = Item::Tekst(k.skrot);
    r.VatKl = Item::Tekst(k.vat);
    r.KRAJ = Item::Tekst(k.kraj);
    r.NrKontaWnMa = Item::Tekst(KontoWnMaKlienta(QString::number(nr)));
    return r;
}

QByteArray BajtyKlientow(const std::vector<KlientTestowy>& klienci) {
    std::vector<Klient> rekordy;
    for (std::size_t i = 0; i < klienci.size(); ++i) rekordy.push_back(RekordKlienta(static_cast<int>(i) + 1, klienci[i]));
    return ZapiszKlientow(rekordy);
}

QByteArray SzescKlientow() {
    QFile f(SciezkaFixture(QStringLiteral("klienci/klient.dta")));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray BajtyDlugow(const std::vector<DlugTestowy>& dlugi) {
    std::vector<Dlug> rekordy;
    int nr = 0;
    for (const DlugTestowy& d : dlugi) {
        Dlug r;
        // Raised before use: the first debt is number 1, and its invoice number below, padded to
        // five digits, is "00001".
        r.NrKolejny = Item::Liczba(++nr);
        r.Nazwisko = Item::Tekst(d.nazwisko);
        r.Imie = Item::Tekst(d.imie);
        r.NrFaktury = Item::Tekst(QStringLiteral("%1").arg(nr, 5, 10, QChar(u'0')));
        r.DataZakupu = Item::Tekst(QStringLiteral("01-02-2024"));
        r.KwotaDlugu = Item::Tekst(d.kwota);
        // The index is not checked here, so a test may give no more repayments than the record has
        // places for.
        for (std::size_t i = 0; i < d.splaty.size(); ++i) r.Splaty[i].KwotaSplaty = Item::Tekst(d.splaty[i]);
        r.TerminSplaty = Item::Tekst(d.termin);
        r.Skrot = Item::Tekst(d.skrot);
        rekordy.push_back(r);
    }
    return ZapiszDlugi(rekordy);
}

OpcjeSrodowiska OpcjeKlientow() { return {.dataListy = QStringLiteral("15-03-2024")}; }

Sciezka FirmaKlientow::plik() const { return folder.plik(QStringLiteral("FIRMA\\klienci\\klient.dta")); }

void FirmaKlientow::zapiszBajty(const QByteArray& bajty) const {
    folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"), bajty);
}

QByteArray FirmaKlientow::bajty() const { return folder.czytajBajty(QStringLiteral("FIRMA\\klienci\\klient.dta")); }

std::vector<Klient> FirmaKlientow::rekordy() const { return CzytajKlientow(bajty()).rekordy; }

void FirmaKlientow::zapiszDlugi(const std::vector<DlugTestowy>& dlugi) const {
    folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"), BajtyDlugow(dlugi));
}
