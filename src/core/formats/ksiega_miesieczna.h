#pragma once
// The month file of the tax book as a whole (KsiegaMiesieczna): read whole in its layout, one entry appended,
// or the file rewritten through one of its named temporary files.
//
// A month file holds entries of one layout only. An entry that does not end at the end of its line, or whose
// number (field 1) is no bare number, is a record of the other layout or damage: reading stops there and
// the record is named, so that no writer writes a shifted month back.
#include "core/formats/plik_danych.h"
#include "core/formats/wpis_ksiegi.h"

#include <cstdint>
#include <functional>

// The entries that read whole and, when reading stopped, the number of the entry where it did.
using OdczytKsiegiMiesiecznej = OdczytZbioru<WpisKsiegi>;
OdczytKsiegiMiesiecznej CzytajKsiegeMiesiecznaCala(QByteArray dane, int liczbaPol);
// The same reading without keeping the entries: each entry that reads whole is handed to `wpis` in turn (it
// may be moved from), until the end or the first entry that does not; gives that entry's number, 0 when the
// file read whole. For operations that only add the month up.
int PrzejdzKsiegeMiesieczna(QByteArray dane, int liczbaPol, const std::function<void(WpisKsiegi&)>& wpis);
// The same making only the fields of `pola` (PoleWpisu bits; the number, field 1, always): every other field of
// the entry handed over stays empty, its item stepped over as the reader finds where it ends. For operations
// that add up a few fields of every entry.
constexpr std::uint64_t PoleWpisu(int n) { return std::uint64_t{1} << n; }
inline constexpr std::uint64_t kWszystkiePolaWpisu = ~std::uint64_t{0};
int PrzejdzKsiegeMiesieczna(QByteArray dane, int liczbaPol, std::uint64_t pola,
                            const std::function<void(WpisKsiegi&)>& wpis);
// The same reading into entries the caller places: before each record `miejsce` gives the entry it is read
// into (the fields read are overwritten, the others left as they are), and `gotowy` hears of each entry that
// read whole. The entry of the record where reading stopped holds what was read of it.
int CzytajKsiegeMiesiecznaDo(QByteArray dane, int liczbaPol, std::uint64_t pola,
                             const std::function<WpisKsiegi&()>& miejsce,
                             const std::function<void(WpisKsiegi&)>& gotowy);

// Appends one entry under the file's hold (the file is made when missing). ZbiorNiepelny when the file does
// not read whole: nothing is written. `sprawdz`, when given, sees the month's entries as they stand under the
// hold, just before the append, so that a test such as "this document is already entered" also catches an
// entry another workstation appended meanwhile; it refuses the append by throwing.
void DopiszWpisKsiegi(const PlikiKsiegiMiesiecznej& ksiega, const WpisKsiegi& wpis,
                      const std::function<void(const std::vector<WpisKsiegi>&)>& sprawdz = {});

// Writes the whole month anew through `nazwaTymczasowa` (ksieT.dta, ksieT<yy><mm>.dta); the old file stays
// whole until the new one takes its name.
void PrzepiszKsiegeMiesieczna(const PlikiKsiegiMiesiecznej& ksiega, const QString& nazwaTymczasowa,
                              const std::vector<WpisKsiegi>& wpisy, const PunktPrzepisania& przedZamiana = {});
