/*
 * Makes supplier records and files for tests and keeps one such file in a test's program folder.
 * Records pass through the program's writer on the way to bytes and through its reader on the way
 * back, while the split into lines lets a test look at the text itself.
 */
#include "support/kontrahenci_testowi.h"

#include "core/common/kodowanie.h"

#include <QFile>

namespace {
const QString kPlik = QStringLiteral("FIRMA\\kontrah\\kontrah.dta");
}

Kontrahent RekordKontrahenta(int nr, const KontrahentTestowy& t) {
    Kontrahent k;
    // Starts at 2, as item 1 is set below as a number and not a text.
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

QByteArray BajtyKontrahentow(const std::vector<KontrahentTestowy>& kontrahenci) {
    std::vector<Kontrahent> rekordy;
    for (const KontrahentTestowy& k : kontrahenci)
        rekordy.push_back(RekordKontrahenta(static_cast<int>(rekordy.size()) + 1, k));
    return ZapiszKontrahentow(rekordy);
}

QStringList LinieKontrahentow(const QByteArray& bajty) {
    QStringList linie = ZWindows1250(bajty).split(QStringLiteral("\r\n"));
    // A file ending in CR LF leaves one empty piece after the split. Only that piece goes, so a
    // blank line at the end of the file still counts.
    if (!linie.isEmpty() && linie.back().isEmpty()) linie.removeLast();
    return linie;
}

QByteArray DwajKontrahenci() {
    QFile f(SciezkaFixture(QStringLiteral("kontrahenci/kontrah.dta")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Keeps a reference, so the folder must outlive this object. FirmaKontrahentow names its
// environment as the first base, so the folder exists before it is passed here.
ZbiorKontrahentow::ZbiorKontrahentow(const FolderTestowy& folder) : folder_(folder) {
    folder_.plik(QStringLiteral("FIRMA\\kontrah\\.keep"));
}

Sciezka ZbiorKontrahentow::plik() const { return folder_.plik(kPlik); }

void ZbiorKontrahentow::zapiszBajty(const QByteArray& bajty) const { folder_.zapiszBajty(kPlik, bajty); }

QByteArray ZbiorKontrahentow::bajty() const { return folder_.czytajBajty(kPlik); }

std::vector<Kontrahent> ZbiorKontrahentow::rekordy() const { return CzytajKontrahentow(bajty()).rekordy; }

OpcjeSrodowiska OpcjeKontrahentow() { return {.dataListy = QStringLiteral("05-03-2021")}; }
