/*
 * Builds, reads, appends and values the lines of the daily takings files, and reads the purchase
 * files of the same layout. CzytajUtarg fails on a missing or cut file, while the day readers for
 * reports return what is whole and note the file's path if it was cut. Line values are worked out
 * in whole grosze, and a day's cash is their sum.
 */
#include "core/records/pozycja_utargu.h"

#include "core/common/formaty.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/item.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/ports/dialogs.h"

QString NazwaKolejkiParagonuFaktury(const QString& dataSprzedazy, const QString& numerFaktury) {
    // Takes year and month by position from "dd-mm-yyyy": "15-03-2024" gives "2403" after "PF".
    return QStringLiteral("paragon\\PF") + dataSprzedazy.right(2) + dataSprzedazy.mid(3, 2) +
           NumerDokumentuTekst(numerFaktury);
}

Sciezka SciezkaUtargu(const QString& katalogFirmy, const QString& dzien) {
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("utarg\\UD") + dzien + QStringLiteral(".dta"));
}

PozycjaUtargu LiniaKasyDniaPoprzedniego(const QString& kwota, const QString& stawkaVat, const QString& dataListy) {
    PozycjaUtargu l;
    for (Item* pole : {&l.CenaNetto, &l.CenaNettoZakupu, &l.NrFakturyZakupu, &l.Dostawca, &l.Grupa, &l.Rabat,
                       &l.JednostkaMiary, &l.NrKatalogowy})
        *pole = Item::Tekst(QString());
    l.NrTowaru = Item::Tekst(QStringLiteral("U"));
    l.Nazwa = Item::Tekst(QString::fromUtf16(kKasaDniaPoprzedniego));
    l.StawkaVat = Item::Tekst(stawkaVat);
    // A quantity of 1 makes the value of the line equal to `kwota`, so the carry-over enters the
    // day's cash like a sale.
    l.Ilosc = Item::Tekst(QStringLiteral("1"));
    l.CenaBrutto = Item::Tekst(kwota);
    l.DataZakupu = Item::Tekst(dataListy);
    l.CenaBruttoPierwotna = Item::Tekst(QStringLiteral("0"));
    return l;
}

std::vector<PozycjaUtargu> CzytajPozycjeUtargu(QByteArray dane) {
    return CzytajRekordyPelne<PozycjaUtargu>(std::move(dane));
}

std::vector<PozycjaUtargu> CzytajUtarg(const Sciezka& plik) {
    try {
        return CzytajPozycjeUtargu(CzytajPlik(plik));
    } catch (const Blad& b) {
        // Errors raised while parsing the bytes may not know the file, so its path is added with
        // the number and text kept; an error that already names a file goes on unchanged.
        if (b.plik().isEmpty()) throw Blad(b.numer(), b.opis(), plik.pelna());
        throw;
    }
}

void DopiszDoUtargu(const Sciezka& plik, const std::vector<PozycjaUtargu>& linie) {
    DopiszDoPliku(plik, ZapiszRekordy(linie, Ksztalt::WierszNaRekord));
}

std::int64_t WartoscPozycjiWGroszach(const PozycjaUtargu& linia) {
    return WartoscPozycjiWGroszach(LiczbaNaPoczatku(linia.Ilosc, Przecinek::JakKropka), linia.CenaBrutto);
}

std::int64_t WartoscPozycjiWGroszach(double ilosc, const Item& cenaBrutto) {
    return WartoscPozycjiWGroszach(ilosc, cenaBrutto.wartoscBajty());
}

std::int64_t WartoscPozycjiWGroszach(double ilosc, QByteArrayView cenaBrutto) {
    // Accepts a decimal comma: 2 pieces at "12,50" give 2500 grosze. The other overloads end here,
    // so all of them round alike.
    return GroszeKwoty(ilosc * LiczbaNaPoczatku(cenaBrutto, Przecinek::JakKropka));
}

std::int64_t GotowkaDniaWGroszach(const std::vector<PozycjaUtargu>& linie) {
    SumaKwot suma;
    // Each line is rounded before it is added: two lines of 0,3 x 0,11 zł give 3 + 3 = 6 grosze,
    // although 0,066 zł rounded once would be 7.
    for (const auto& l : linie) suma.dodajGrosze(WartoscPozycjiWGroszach(l));
    return suma.grosze();
}

namespace {
Sciezka PlikZakupow(const QString& katalogFirmy, const QString& dd, const QString& mm, const QString& rrrr) {
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("zk\\ZK") + dd + mm + rrrr + QStringLiteral(".dta"));
}

DzienRaportu CzytajDzien(const Sciezka& plik) {
    DzienRaportu d;
    // A day without a file is no error: `istnieje` stays false and there are no lines.
    if (!plik.istniejePlik()) return d;
    d.istnieje = true;
    // A cut last line is dropped here rather than raising an error, and the path set below lets
    // the caller report it.
    OdczytRekordow<PozycjaUtargu> odczyt = CzytajRekordy<PozycjaUtargu>(CzytajPlik(plik), RekordUrwany::Odrzuc);
    d.linie = std::move(odczyt.rekordy);
    if (odczyt.urwany) d.urwany = plik.pelna();
    return d;
}
}  // namespace

DzienRaportu CzytajDzienUtargu(const QString& katalogFirmy, const QString& dd, const QString& mm, const QString& rrrr) {
    // Takings names carry dashes in the date, purchase names do not: "UD15-03-2024.dta" but
    // "ZK15032024.dta".
    return CzytajDzien(SciezkaUtargu(katalogFirmy, dd + u'-' + mm + u'-' + rrrr));
}

DzienRaportu CzytajDzienZakupow(const QString& katalogFirmy, const QString& dd, const QString& mm, const QString& rrrr) {
    return CzytajDzien(PlikZakupow(katalogFirmy, dd, mm, rrrr));
}

PlikiDni::PlikiDni(const QString& katalogFirmy, Rodzaj rodzaj)
    : rodzaj_(rodzaj), folder_(katalogFirmy, rodzaj == Rodzaj::Utargi ? QStringLiteral("utarg") : QStringLiteral("zk")) {}

OdczytPlikuWFolderze PlikiDni::czytaj(const QString& dd, const QString& mm, const QString& rrrr) const {
    // These names must stay equal to those of SciezkaUtargu and PlikZakupow, or a computation over
    // many days would read other files than the single-day readers.
    return folder_.czytaj(rodzaj_ == Rodzaj::Utargi ? QStringLiteral("UD") + dd + u'-' + mm + u'-' + rrrr + QStringLiteral(".dta")
                                                  : QStringLiteral("ZK") + dd + mm + rrrr + QStringLiteral(".dta"));
}

void PokazUrwaneZbiory(Dialogs& dialogs, const QStringList& urwane) {
    // With no cut files no window is shown, so it can be called after any computation.
    if (urwane.isEmpty()) return;
    dialogs.Komunikat(QStringLiteral("Zbiory urwane w środku wiersza (policzono tylko ich całe wiersze):\n") +
                          urwane.join(u'\n'),
                      Przyciski::OK, Ikona::Wykrzyknik);
}
