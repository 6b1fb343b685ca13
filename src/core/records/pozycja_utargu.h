#pragma once
// One takings line: the layout of the day's takings file utarg\UD<dd-mm-yyyy>.dta, the receipt queue
// paragon\Paragon.tym and its copies, the receipt archive and the invoice receipt queue, so that a line moves
// from the goods list into the queue, onto a receipt and into the day's takings without being reshaped.
//
// 15 items, one line per record; readers take the items one after another and do not rely on line ends.
// Field 1 holds the goods number, or the kind letter of another line: "U" the carry-over of the previous
// day's cash, "K" the card-payment storno, "W" a manual entry, "F" the storno of an invoice not paid in cash.
#include "core/common/kwota_prosta.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_w_folderze.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/formats/sciezka.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct PozycjaUtargu {
    Item NrTowaru, Nazwa, CenaNetto, StawkaVat, Ilosc, CenaBrutto, CenaNettoZakupu, DataZakupu, NrFakturyZakupu,
        Dostawca, Grupa, Rabat, JednostkaMiary, NrKatalogowy, CenaBruttoPierwotna;
    TORVAN_POLA(NrTowaru, Nazwa, CenaNetto, StawkaVat, Ilosc, CenaBrutto, CenaNettoZakupu, DataZakupu, NrFakturyZakupu,
                Dostawca, Grupa, Rabat, JednostkaMiary, NrKatalogowy, CenaBruttoPierwotna)
};

// The name of the carry-over line, by which the daily takings report knows it.
inline constexpr char16_t kKasaDniaPoprzedniego[] = u"Kasa dnia poprzedniego";

// The carry-over line of kind "U": the cash of the latest earlier day `kwota` ("95", "123456,78"), dated
// with the working date; every item a quoted text. The day opening writes "0" as its rate, the daily
// takings report an empty one.
PozycjaUtargu LiniaKasyDniaPoprzedniego(const QString& kwota, const QString& stawkaVat, const QString& dataListy);

// utarg\UD<dd-mm-yyyy>.dta of a firm folder, for the day given as "dd-mm-yyyy".
Sciezka SciezkaUtargu(const QString& katalogFirmy, const QString& dzien);

// The receipt queue of one sales invoice, without its extension: "paragon\\PF" & yy & mm of the sale date
// "dd-mm-yyyy" & the invoice's five-digit number (NumerDokumentuTekst of the number box). ".FAK" while its
// receipt waits, ".RAH" once it is printed, "_1.RAH" for the goods added after the first receipt. Every
// writer and reader of these queues forms the name here.
QString NazwaKolejkiParagonuFaktury(const QString& dataSprzedazy, const QString& numerFaktury);

// Every line of a takings file's bytes. A file that ends before the 15th item of its last line fails with
// error 62 (input past the end of the file).
std::vector<PozycjaUtargu> CzytajPozycjeUtargu(QByteArray dane);
// Every line of the file; error 53 when it is missing.
std::vector<PozycjaUtargu> CzytajUtarg(const Sciezka& plik);
// Appends whole lines at the end of the file, creating it when missing (its folder must exist).
void DopiszDoUtargu(const Sciezka& plik, const std::vector<PozycjaUtargu>& linie);

// The value of a line in grosze: Ilosc x CenaBrutto rounded to grosze; negative on storno lines.
std::int64_t WartoscPozycjiWGroszach(const PozycjaUtargu& linia);
// The same for a quantity already read: `ilosc` x CenaBrutto rounded to grosze.
std::int64_t WartoscPozycjiWGroszach(double ilosc, const Item& cenaBrutto);
// The same of CenaBrutto's stored bytes.
std::int64_t WartoscPozycjiWGroszach(double ilosc, QByteArrayView cenaBrutto);
// The same of a quantity and a gross price of the plain form, taken apart (KwotaProstaPola), in whole numbers where
// they give the rounding's result exactly: a whole quantity, a price to the grosz and a value under 10 000 000 000 zł,
// whose product lies so near its whole grosze that the rounding of the product of the two numbers gives them.
// Nothing for any other pair, whose value the readers above work out.
inline std::optional<std::int64_t> WartoscProstejPozycjiWGroszach(const CzesciKwotyProstej& ilosc,
                                                                   const CzesciKwotyProstej& cenaBrutto) {
    if (ilosc.poPrzecinku != 0 || cenaBrutto.poPrzecinku > 2) return std::nullopt;
    static constexpr long long mnozniki[] = {100, 10, 1};
    long long grosze = 0;
    // The digits of either are at most 15: the product checked before it is trusted.
    if (__builtin_mul_overflow(ilosc.cyfry, cenaBrutto.cyfry * mnozniki[cenaBrutto.poPrzecinku], &grosze) ||
        grosze >= 1'000'000'000'000LL)
        return std::nullopt;
    return ilosc.minus != cenaBrutto.minus ? -grosze : grosze;
}
// The cash of a day: the sum of the values of all its lines, carry-over, storno and manual lines included.
std::int64_t GotowkaDniaWGroszach(const std::vector<PozycjaUtargu>& linie);

// One day's file: its whole lines; a last line that the end of the file cuts is left out and the file named.
struct DzienRaportu {
    bool istnieje = false;
    std::vector<PozycjaUtargu> linie;
    QString urwany;  // the full path of a file cut inside a line, else empty
};
// utarg\UD<dd>-<mm>-<yyyy>.dta of day `dd`-`mm`-`rrrr` (texts as given).
DzienRaportu CzytajDzienUtargu(const QString& katalogFirmy, const QString& dd, const QString& mm, const QString& rrrr);
// zk\ZK<dd><mm><yyyy>.dta.
DzienRaportu CzytajDzienZakupow(const QString& katalogFirmy, const QString& dd, const QString& mm, const QString& rrrr);

// The items of a takings line as a pass over a takings file hands them on: views of the file's bytes, valid
// during the call; the items the pass was not asked for are empty.
struct WidokLiniiUtargu {
    WidokPozycji NrTowaru, Nazwa, CenaNetto, StawkaVat, Ilosc, CenaBrutto, CenaNettoZakupu, DataZakupu, NrFakturyZakupu,
        Dostawca, Grupa, Rabat, JednostkaMiary, NrKatalogowy, CenaBruttoPierwotna;
};

// The whole lines of the reader's bytes one after another, each handed to `praca(linia, start)` with only the
// items `pozycje` (1 for the first, ascending) read, `start` being where the line begins in the bytes; a last line
// that the end of the bytes cuts short is not handed on. Gives true when the bytes ended inside the last line.
template <class Praca>
bool PrzejdzLinieCzytnika(CzytnikPozycji& czytnik, std::span<const int> pozycje, Praca&& praca) {
    constexpr int kPol = LiczbaPol<PozycjaUtargu>();
    WidokLiniiUtargu l;
    WidokPozycji* const wszystkie[kPol] = {&l.NrTowaru, &l.Nazwa, &l.CenaNetto, &l.StawkaVat, &l.Ilosc,
                                           &l.CenaBrutto, &l.CenaNettoZakupu, &l.DataZakupu, &l.NrFakturyZakupu,
                                           &l.Dostawca, &l.Grupa, &l.Rabat, &l.JednostkaMiary, &l.NrKatalogowy,
                                           &l.CenaBruttoPierwotna};
    std::array<WidokPozycji*, kPol> cele{};
    const std::size_t ile = std::min(pozycje.size(), cele.size());
    for (std::size_t k = 0; k < ile; ++k) cele[k] = wszystkie[static_cast<std::size_t>(pozycje[k] - 1)];
    return PrzejdzWybranePola(czytnik, pozycje, kPol, RekordUrwany::Odrzuc, [&](qsizetype start, const WidokPozycji* pola) {
        for (std::size_t k = 0; k < ile; ++k) *cele[k] = pola[k];
        praca(static_cast<const WidokLiniiUtargu&>(l), start);
    });
}

// For computations that add up a day's lines without keeping them: each whole line of a takings file's bytes
// goes to `praca` in turn with only the items `pozycje` (1 for the first, ascending) read; a last line that the
// end of the bytes cuts short is not handed on and sets `urwany`. When `praca` throws, `urwany` still tells of a
// cut file before the exception goes on.
template <class Praca>
void PrzejdzLinieUtargu(QByteArray dane, std::span<const int> pozycje, bool& urwany, Praca&& praca) {
    CzytnikPozycji czytnik(std::move(dane));
    try {
        urwany = PrzejdzLinieCzytnika(czytnik, pozycje, [&](const WidokLiniiUtargu& l, qsizetype) { praca(l); });
    } catch (...) {
        CzytnikPozycji odPoczatku = czytnik.odPozycji(0);
        urwany = PrzejdzPozycjeCzesciowo(odPoczatku, nullptr, 0, LiczbaPol<PozycjaUtargu>(), RekordUrwany::Odrzuc,
                                         [](qsizetype) {});
        throw;
    }
}
// A day's file (PlikiDni::czytaj) gone through in that way; false when it does not exist, the error of its read when
// it cannot be read. A file cut inside a line is added to `urwane` by its full path (before an exception from `praca`
// goes on).
template <class Praca>
bool PrzejdzDzien(OdczytPlikuWFolderze plik, std::span<const int> pozycje, QStringList& urwane, Praca&& praca) {
    if (!plik.plik.jestPlikiem) return false;
    bool urwany = false;
    try {
        PrzejdzLinieUtargu(std::move(plik.bajtyPliku()), pozycje, urwany, praca);
    } catch (...) {
        if (urwany) urwane << plik.plik.sciezka.pelna();
        throw;
    }
    if (urwany) urwane << plik.plik.sciezka.pelna();
    return true;
}

// The day files of one folder of a firm, for a computation over many days (FolderPlikow): the takings
// utarg\UD<dd>-<mm>-<yyyy>.dta or the purchases zk\ZK<dd><mm><yyyy>.dta (texts as given), each read at the path that
// SciezkaUtargu and CzytajDzienZakupow find for it. Several threads may read through one object at once.
class PlikiDni {
public:
    enum class Rodzaj { Utargi, Zakupy };
    PlikiDni(const QString& katalogFirmy, Rodzaj rodzaj);
    OdczytPlikuWFolderze czytaj(const QString& dd, const QString& mm, const QString& rrrr) const;

private:
    Rodzaj rodzaj_;
    FolderPlikow folder_;
};

class Dialogs;
// The one notice after a computation that counted the whole lines of files cut inside a line.
void PokazUrwaneZbiory(Dialogs& dialogs, const QStringList& urwane);
