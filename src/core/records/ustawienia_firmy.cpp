/*
 * Finds, reads, writes and loads one firm's settings record. The path functions lead from the
 * program folder and the firm's short name to the file. Both readers hand their bytes to one
 * parser, which accepts only a whole record. Writing turns the record into one line and puts it in
 * place through a temporary file. WczytajUstawieniaFirmy copies three items into the shared
 * AppState, which reading or writing alone leaves untouched.
 */
#include "core/records/ustawienia_firmy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"

// Items are told apart by position alone, so a field added or dropped without changing the count
// stops the build.
static_assert(LiczbaPol<UstawieniaFirmy>() == LiczbaPozycjiUstawienFirmy);

bool UstawieniaFirmy::vatOdBrutto() const { return LiczbaNaPoczatku(VatOdBrutto.tekst(), Przecinek::KonczyLiczbe) != 0; }

Sciezka FolderParametrowFirmy(const QString& sciezkaProgramu, const QString& skrotFirmy) {
    // The name is checked before it becomes part of a path.
    SprawdzNazwe(skrotFirmy);
    return ZnajdzSciezke(sciezkaProgramu, skrotFirmy.trimmed() + QStringLiteral("\\Parametry"));
}

Sciezka PlikUstawienFirmy(const QString& sciezkaProgramu, const QString& skrotFirmy) {
    return FolderParametrowFirmy(sciezkaProgramu, skrotFirmy).pod(u"Dodatki.dta");
}

namespace {
UstawieniaFirmy Odczytaj(QByteArray bajty, const Sciezka& plik) {
    CzytnikPozycji czytnik(std::move(bajty));
    UstawieniaFirmy r;
    if (!RekordCaly<UstawieniaFirmy>(CzytajRekord(czytnik, r), czytnik)) BladUrwanegoPliku(plik);
    return r;
}
}  // namespace

UstawieniaFirmy CzytajUstawieniaFirmy(const Sciezka& plik) { return Odczytaj(CzytajPlik(plik), plik); }

UstawieniaFirmy CzytajUstawieniaFirmy(const BlokadaZapisu& blokada) { return Odczytaj(blokada.czytaj(), blokada.plik()); }

QByteArray TrescUstawienFirmy(const UstawieniaFirmy& rekord) {
    QByteArray tresc;
    ZapiszRekord(tresc, rekord, Ksztalt::WierszNaRekord);
    return tresc;
}

void ZapiszUstawieniaFirmy(const Sciezka& plik, const UstawieniaFirmy& rekord) {
    ZapisPrzezPlikTymczasowy(plik, QStringLiteral("DodatkiT.dta"), TrescUstawienFirmy(rekord));
}

UstawieniaFirmy NoweUstawieniaFirmy(const QString& kolor, const QString& kodUrzedu, int vatOdBrutto) {
    UstawieniaFirmy r;
    r.KolorPanelu = Item::Tekst(kolor);
    r.KodUrzeduSkarbowego = Item::Tekst(kodUrzedu);
    r.VatOdBrutto = Item::Liczba(vatOdBrutto);
    return r;
}

std::optional<KolorRgb> KolorPanelu(const QString& kod) {
    // Codes are compared exactly: "01" or " 1" gives no colour.
    if (kod == u"1") return KolorRgb{192, 255, 192};
    if (kod == u"2") return KolorRgb{224, 224, 224};
    if (kod == u"3") return KolorRgb{255, 255, 192};
    if (kod == u"4" || kod.isEmpty()) return KolorRgb{255, 224, 192};
    return std::nullopt;
}

void WczytajUstawieniaFirmy(AppState& stan, const UstawieniaFirmy& r) {
    stan.firma.KodUrzeduSkarbowego = r.KodUrzeduSkarbowego.tekst();
    stan.tryby.VatOdBrutto = r.vatOdBrutto();
    // Spaces around the item are ignored: " 1 " sets the flag, "01" does not.
    stan.wlasna.BezLiniiOdbioru = r.BezLiniiOdbioru.tekst().trimmed() == u"1";
}
