/*
 * Keeps the workstation record: reads it whole or in part, fills in missing items, writes it and
 * loads it into AppState. Both ways of writing pass through TrescUstawienStanowiska, which turns a
 * clear password into its hash before the line is made. A change to some items goes through
 * PrzepiszUstawieniaStanowiska, which reads and writes under one hold; ZapiszUstawieniaStanowiska
 * writes the caller's record over whatever the file has.
 */
#include "core/records/ustawienia_stanowiska.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/data_listy.h"
#include "core/common/hasla.h"
#include "core/formats/plik_danych.h"
#include "core/records/serwer_ftp.h"

namespace {
// The administrator password of the program folder the record lies in: item 9 of the last record of its
// dane\Serwer.dta, read afresh, so that a workstation password equal to it takes its very hash text even
// before the program has loaded the server list (at start-up) or after it moved to another folder. The
// value in memory when that file is missing or cannot be read.
QString HasloAdministratoraObok(const Sciezka& plik, const QString& wPamieci) {
    // A Blad from finding or reading the server list ends in the fallback below, so it does not
    // stop the record from being written.
    try {
        const Sciezka serwery = PlikSerwerow(plik.folder());
        if (serwery.istniejePlik()) return HasloAdministratoraZSerwerow(CzytajSerwery(serwery));
    } catch (const Blad&) {
    }
    return wPamieci;
}
}  // namespace

Sciezka PlikStanowiska(const QString& folder) { return ZnajdzSciezke(folder, u"instalka.dat"); }

namespace {
UstawieniaStanowiska Odczytaj(QByteArray bajty, const Sciezka& plik) {
    CzytnikPozycji czytnik(std::move(bajty));
    UstawieniaStanowiska rekord;
    if (!RekordCaly<UstawieniaStanowiska>(CzytajRekord(czytnik, rekord), czytnik)) BladUrwanegoPliku(plik);
    return rekord;
}
}  // namespace

UstawieniaStanowiska CzytajUstawieniaStanowiska(const Sciezka& plik) { return Odczytaj(CzytajPlik(plik), plik); }

UstawieniaStanowiska CzytajUstawieniaStanowiska(const BlokadaZapisu& blokada) {
    return Odczytaj(blokada.czytaj(), blokada.plik());
}

OdczytStanowiska CzytajUstawieniaStanowiskaCzesciowo(const Sciezka& plik) {
    CzytnikPozycji czytnik(CzytajPlik(plik));
    OdczytStanowiska odczyt;
    // A short count is no error here; the caller passes it to UzupelnijUstawieniaStanowiska to
    // fill the rest.
    odczyt.przeczytane = CzytajRekord(czytnik, odczyt.rekord);
    return odczyt;
}

void UzupelnijUstawieniaStanowiska(UstawieniaStanowiska& r, int przeczytane, const AppState& stan) {
    // Both arrays follow the item order of the record, index 0 being item 1; a new item needs its
    // place in each.
    Item* pola[] = {&r.HasloStanowiska, &r.SciezkaProgramu, &r.SkrotFirmy, &r.RodzajDrukarki,
                    &r.PoleZapasowe5,   &r.PoleZapasowe6,   &r.NumerFirmy, &r.DataListy};
    const QString zPamieci[] = {stan.dostep.HasloStanowiska, stan.firma.SciezkaProgramu, stan.firma.SkrotFirmy,
                                stan.druk.RodzajDrukarki,    {},
                                stan.firma.PoleZapasowe6,    {},
                                stan.data.DataListy};
    // With 6 items read, i runs over 6 and 7: the firm number becomes empty and the date comes
    // from memory. With 8 read nothing changes.
    for (int i = przeczytane; i < LiczbaPol<UstawieniaStanowiska>(); ++i) *pola[i] = Item::Tekst(zPamieci[i]);
}

QByteArray TrescUstawienStanowiska(const Sciezka& plik, UstawieniaStanowiska& rekord,
                                   const QString& hasloAdministratora) {
    const QString haslo = rekord.HasloStanowiska.tekst();
    // An empty password stays empty, and one already hashed is kept, so repeated writing never
    // hashes a hash.
    const QString doZapisu = haslo.isEmpty() || JestSkrotemHasla(haslo)
                                 ? haslo
                                 : HasloStanowiskaDoZapisu(haslo, HasloAdministratoraObok(plik, hasloAdministratora));
    if (doZapisu != haslo) rekord.HasloStanowiska = Item::Tekst(doZapisu);
    QByteArray tresc;
    ZapiszRekord(tresc, rekord, Ksztalt::WierszNaRekord);
    return tresc;
}

// The record is taken by value: the caller's own keeps the clear password, and the hash is only in
// the one returned.
UstawieniaStanowiska ZapiszUstawieniaStanowiska(const Sciezka& plik, UstawieniaStanowiska rekord,
                                                const QString& hasloAdministratora) {
    const QByteArray tresc = TrescUstawienStanowiska(plik, rekord, hasloAdministratora);
    ZapisPrzezPlikTymczasowy(plik, QString::fromUtf16(TymczasowyStanowiska), tresc);
    return rekord;
}

UstawieniaStanowiska PrzepiszUstawieniaStanowiska(const Sciezka& plik,
                                                  const std::function<void(UstawieniaStanowiska&)>& zmiana,
                                                  const QString& hasloAdministratora) {
    // The hold comes before the reading, so the items written back are those the file had under
    // it.
    BlokadaZapisu blokada(plik);
    UstawieniaStanowiska rekord = CzytajUstawieniaStanowiska(blokada);
    // Without a function the record is still written back, which hashes a clear password.
    if (zmiana) zmiana(rekord);
    blokada.przepisz(QString::fromUtf16(TymczasowyStanowiska), TrescUstawienStanowiska(plik, rekord, hasloAdministratora));
    return rekord;
}

UstawieniaStanowiska NoweUstawieniaStanowiska(const QString& folder) {
    UstawieniaStanowiska r;
    r.SciezkaProgramu = Item::Tekst(folder);
    r.PoleZapasowe6 = Item::Liczba(0);
    r.NumerFirmy = Item::Liczba(0);
    return r;
}

void WczytajUstawieniaStanowiska(AppState& stan, const UstawieniaStanowiska& r) {
    // Items 5 and 7 are not loaded, so AppState cannot give them back when a short record is
    // filled in.
    stan.dostep.HasloStanowiska = r.HasloStanowiska.tekst();
    stan.firma.SciezkaProgramu = r.SciezkaProgramu.tekst();
    stan.firma.SkrotFirmy = r.SkrotFirmy.tekst();
    stan.druk.RodzajDrukarki = r.RodzajDrukarki.tekst();
    stan.firma.PoleZapasowe6 = r.PoleZapasowe6.tekst();
    UstawDateListy(stan, r.DataListy.tekst());
}
