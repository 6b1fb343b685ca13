#include "support/kontrahenci_testowi.h"

#include "core/formats/kodowanie.h"

Kontrahent RekordKontrahenta(int nr, const KontrahentTestowy& t) {
    Kontrahent k;
    for (int i = 2; i <= LiczbaPozycjiKontrahenta; ++i) k.pole(i) = Item::Tekst(QStringLiteral("Pole%1 %2").arg(i).arg(nr));
    k.Nr = Item::Liczba(nr);
    k.Nazwa = Item::Tekst(t.nazwa);
    k.NazwaCd = Item::Tekst(t.nazwaCd);
    k.Nip = Item::Tekst(t.nip);
    k.RodzajPlatnikaVat = Item::Tekst(t.rodzaj);
    k.Skrot = Item::Tekst(t.skrot);
    k.Rachunek1 = Item::Tekst(t.rachunek);
    k.Miejscowosc = Item::Tekst(t.miejscowosc);
    k.KodyKontrahenta = Item::Tekst(t.kody);
    return k;
}

QByteArray PlikKontrahentowTestowy(const std::vector<KontrahentTestowy>& kontrahenci) {
    std::vector<Kontrahent> rekordy;
    for (const KontrahentTestowy& k : kontrahenci) rekordy.push_back(RekordKontrahenta(static_cast<int>(rekordy.size()) + 1, k));
    return ZapiszKontrahentow(rekordy);
}

QStringList LinieKontrahentow(const QByteArray& bajty) {
    QStringList linie = ZWindows1250(bajty).split(QStringLiteral("\r\n"));
    if (!linie.isEmpty() && linie.back().isEmpty()) linie.removeLast();
    return linie;
}

FirmaKontrahentow::FirmaKontrahentow() {
    stan.firma.SciezkaProgramu = folder.sciezka();
    stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
    stan.data.DataListy = QStringLiteral("05-03-2021");
    folder.plik(QStringLiteral("FIRMA\\kontrah\\.keep"));
}

Sciezka FirmaKontrahentow::plik() const { return folder.plik(QStringLiteral("FIRMA\\kontrah\\kontrah.dta")); }

void FirmaKontrahentow::zapiszBajty(const QByteArray& bajty) const {
    folder.zapiszBajty(QStringLiteral("FIRMA\\kontrah\\kontrah.dta"), bajty);
}

QByteArray FirmaKontrahentow::bajty() const { return folder.czytajBajty(QStringLiteral("FIRMA\\kontrah\\kontrah.dta")); }

std::vector<Kontrahent> FirmaKontrahentow::rekordy() const { return CzytajKontrahentow(bajty()).kontrahenci; }
