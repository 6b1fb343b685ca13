/*
 * Reads one employee's card file into entries of 177 items, derives the code that names such files
 * and finds a firm's payroll paths. KodKartyBezpieczny tells whether such a code can stand as a
 * file name.
 */
#include "core/records/plik_plac.h"

OdczytKartyPracownika CzytajKartePracownika(QByteArray bajty) {
    OdczytKartyPracownika wynik;
    CzytnikPozycji czytnik(std::move(bajty));
    while (!czytnik.koniec()) {
        WpisKartyPracownika& w = wynik.wpisy.emplace_back();
        std::array<Item*, LiczbaPozycjiKartyPlac> pola;
        for (std::size_t i = 0; i < pola.size(); ++i) pola[i] = &w.pozycje[i];
        const int przeczytane = czytnik.czytajPola(pola.data(), LiczbaPozycjiKartyPlac);
        // The entry was added before its items were read, so one that the end of the file cuts is
        // taken out again.
        if (przeczytane < LiczbaPozycjiKartyPlac || czytnik.ostatniaUrwana()) {
            wynik.wpisy.pop_back();
            wynik.urwany = true;
            break;
        }
    }
    return wynik;
}

QString KodKartyPracownika(const PracownikPlac& p) {
    // Blanks at the front count among the 8 characters: "  ABCDEFGH" gives "ABCDEF".
    return p.Kod.tekst().left(8).leftJustified(8, u' ').trimmed();
}

bool KodKartyBezpieczny(const QString& kod) {
    if (kod.isEmpty()) return false;
    // Stays true for "." and "..", which name folders.
    bool kropki = true;
    for (QChar c : kod) {
        if (c.unicode() < 32 || QStringView(u"\\/:*?\"<>|").contains(c)) return false;
        if (c != u'.') kropki = false;
    }
    return !kropki && NazwaBezpieczna(kod);
}

FolderPlac FolderPlacFirmy(const QString& sciezkaPlac, const QString& skrotFirmy) {
    FolderPlac f;
    f.firma = ZnajdzSciezke(sciezkaPlac, skrotFirmy);
    f.lista = f.firma.pod(u"instal.dat");
    f.karty = f.firma.pod(u"karta");
    return f;
}
