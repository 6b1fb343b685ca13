#include "core/documents/wpis_ksiegi.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"

#include <algorithm>

namespace {

// The fields of an entry in file order, found once, so that a reader of a large month file takes its items
// straight into them.
template <class Wpis, class Pole>
std::array<Pole*, kPolaKsiegiDlugiej> Pola(Wpis& wpis) {
    std::array<Pole*, kPolaKsiegiDlugiej> pola{};
    std::size_t i = 0;
    std::apply([&](auto&... pole) { ((pola[i++] = &pole), ...); }, wpis.pola());
    return pola;
}

int LiczbaPolWUkladzie(int liczbaPol) {
    return liczbaPol == kPolaKsiegiDlugiej ? kPolaKsiegiDlugiej : kPolaKsiegiKrotkiej;
}

}  // namespace

namespace {
// Where each field lies in an entry, found once: the readers of a month ask for fields by number for every
// entry, and a look-up costs less than listing the 44 fields on every call.
const std::array<std::ptrdiff_t, kPolaKsiegiDlugiej>& PolozeniaPol() {
    static const auto polozenia = [] {
        WpisKsiegi wzor;
        const auto pola = Pola<WpisKsiegi, Item>(wzor);
        std::array<std::ptrdiff_t, kPolaKsiegiDlugiej> p{};
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = reinterpret_cast<const char*>(pola[i]) - reinterpret_cast<const char*>(&wzor);
        return p;
    }();
    return polozenia;
}
}  // namespace

Item& WpisKsiegi::pole(int n) {
    if (n < 1 || n > kPolaKsiegiDlugiej) throw std::out_of_range("book entry field");
    return *reinterpret_cast<Item*>(reinterpret_cast<char*>(this) + PolozeniaPol()[static_cast<std::size_t>(n - 1)]);
}

const Item& WpisKsiegi::pole(int n) const {
    if (n < 1 || n > kPolaKsiegiDlugiej) throw std::out_of_range("book entry field");
    return *reinterpret_cast<const Item*>(reinterpret_cast<const char*>(this) +
                                          PolozeniaPol()[static_cast<std::size_t>(n - 1)]);
}

double WpisKsiegi::liczba(int n) const { return LiczbaNaPoczatku(pole(n).wartoscBajty(), Przecinek::JakKropka); }

QString OkresKsiegi(const QString& data) { return data.right(4) + data.mid(3, 2); }

int LiczbaPolKsiegi(const QString& okres, const QString& okresZmianyUkladu) {
    return okres > okresZmianyUkladu ? kPolaKsiegiDlugiej : kPolaKsiegiKrotkiej;
}

PlikiKsiegiMiesiecznej KsiegaMiesiecznaDnia(const QString& katalogFirmy, const QString& data,
                                            const QString& okresZmianyUkladu) {
    PlikiKsiegiMiesiecznej k;
    k.okres = OkresKsiegi(data);
    k.liczbaPol = LiczbaPolKsiegi(k.okres, okresZmianyUkladu);
    const QString rrmm = data.right(2) + data.mid(3, 2);
    k.plik = ZnajdzSciezke(katalogFirmy, QStringLiteral("ksiega\\ksie") + rrmm + QStringLiteral(".dta"));
    k.kopiaSortowania = ZnajdzSciezke(katalogFirmy, QStringLiteral("ksiega\\ksie") + rrmm + QStringLiteral(".tym"));
    k.tymczasowy = QStringLiteral("ksieT.dta");
    k.tymczasowyZamkniecia = QStringLiteral("ksieT") + rrmm + QStringLiteral(".dta");
    return k;
}

OdczytKsiegi CzytajWpisyKsiegi(QByteArray dane, int liczbaPol) {
    const int n = LiczbaPolWUkladzie(liczbaPol);
    OdczytKsiegi wynik;
    // An entry of the long layout takes some 400 bytes; counting the lines would cost a pass of its own.
    wynik.wpisy.reserve(static_cast<std::size_t>(dane.size() / 256) + 1);
    CzytnikPozycji czytnik(std::move(dane));
    while (!czytnik.koniec()) {
        auto pola = Pola<WpisKsiegi, Item>(wynik.wpisy.emplace_back());
        const int przeczytane = czytnik.czytajPola(pola.data(), n);
        if (przeczytane < n || czytnik.ostatniaUrwana()) {
            wynik.urwany = true;
            break;
        }
    }
    return wynik;
}

std::vector<WpisKsiegi> CzytajKsiegeMiesieczna(const PlikiKsiegiMiesiecznej& ksiega) {
    // A month without its file, or without the folder ksiega, is a file not found.
    if (!ksiega.plik.istniejePlik())
        throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), ksiega.plik.pelna());
    OdczytKsiegi odczyt = CzytajWpisyKsiegi(CzytajPlik(ksiega.plik), ksiega.liczbaPol);
    if (odczyt.urwany) BladUrwanegoPliku(ksiega.plik);
    return std::move(odczyt.wpisy);
}

void ZapiszWpisKsiegi(QByteArray& wyjscie, const WpisKsiegi& wpis, int liczbaPol) {
    const auto pola = Pola<const WpisKsiegi, const Item>(wpis);
    ZapiszPozycje(wyjscie, pola.data(), static_cast<std::size_t>(LiczbaPolWUkladzie(liczbaPol)),
                  Ksztalt::WierszNaRekord);
}

QByteArray ZapiszWpisyKsiegi(const std::vector<WpisKsiegi>& wpisy, int liczbaPol) {
    QByteArray wynik;
    wynik.reserve(static_cast<qsizetype>(wpisy.size()) * 400);
    // Entries that stand in the bytes they were read from, one after another, go in as one copy of those bytes.
    PisarzRekordow pisarz(wynik);
    const auto n = static_cast<std::size_t>(LiczbaPolWUkladzie(liczbaPol));
    for (const auto& w : wpisy) pisarz.rekord(Pola<const WpisKsiegi, const Item>(w).data(), n, Ksztalt::WierszNaRekord);
    pisarz.zakoncz();
    return wynik;
}

namespace {
// The fields of an entry from `od` to its layout's last, with `zakup` in place of field 9 when given.
std::array<const Item*, kPolaKsiegiDlugiej> PolaZapisu(const WpisKsiegi& wpis, const Item* zakup) {
    auto pola = Pola<const WpisKsiegi, const Item>(wpis);
    if (zakup) pola[8] = zakup;
    return pola;
}
}  // namespace

void ZapiszWpisKsiegi(QByteArray& wyjscie, const WpisKsiegi& wpis, int liczbaPol, const Item* zakup, int od) {
    const auto pola = PolaZapisu(wpis, zakup);
    const int n = LiczbaPolWUkladzie(liczbaPol);
    od = std::clamp(od, 1, n);
    ZapiszPozycje(wyjscie, pola.data() + (od - 1), static_cast<std::size_t>(n - od + 1), Ksztalt::WierszNaRekord);
}

void ZapiszWpisKsiegi(PisarzRekordow& pisarz, const WpisKsiegi& wpis, int liczbaPol, const Item* zakup) {
    pisarz.rekord(PolaZapisu(wpis, zakup).data(), static_cast<std::size_t>(LiczbaPolWUkladzie(liczbaPol)),
                  Ksztalt::WierszNaRekord);
}
