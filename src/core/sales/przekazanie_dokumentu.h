#pragma once
// What the delivery note and the order windows share with the windows around them: the customer record the
// customer windows handed over, found in the customer file, and the hand-over of a new deposit to the
// deposit window.
#include "core/common/liczby.h"
#include "core/records/klient.h"

#include <QString>
#include <optional>

struct AppState;

// The first record whose name, first name and NIP (items 2, 3 and 8) are each those handed over
// (NazwiskoKlienta, ImieKlienta, NipKlienta), with its place in the file, 1 for the first.
struct KlientDokumentu {
    Klient rekord;
    int pozycja = 0;
};
std::optional<KlientDokumentu> ZnajdzKlientaDokumentu(const AppState& stan, const OdczytKlientow& klienci);

// A new deposit of a document: its file name, the deposit's title, the document date, the customer boxes
// and the document's gross value and the deposit typed.
struct ZadatekDokumentu {
    QString plik, tytul, data;
    QString nazwisko, imie, telefon, kod, poczta, miejscowosc, ulica, nrDomu, nrLokalu;
    double wartosc = 0;
    double kwota = 0;
};
// PlikDokumentu and NumerDokumentuPowiazanego the file, the customer's names (double quotes as two
// apostrophes) and phone, AdresKlienta the address parts joined by one blank, the town left out when it
// is the post office, and the deposit's values with TrybZadatku 0.
void PrzekazZadatekDokumentu(AppState& stan, const ZadatekDokumentu& zadatek);

// The deposit of a document window on the screen (the WZ's, the order's): its customer boxes, gross value and
// typed deposit, the deposit's title `tytul` followed by the file name.
template <class Okno>
void PrzekazZadatekOkna(AppState& stan, const Okno& o, const QString& plik, const QString& tytul) {
    PrzekazZadatekDokumentu(stan, ZadatekDokumentu{plik, tytul + plik, o.txtDataSprzedazy, o.txtNazwisko, o.txtImie,
                                                   o.txtTelefon, o.txtKodK, o.txtPoczta, o.txtMiejscowosc, o.txtUlica,
                                                   o.txtNrDomu, o.txtNrLokalu, o.brutto,
                                                   LiczbaNaPoczatku(o.txtZaliczkaKL, Przecinek::JakKropka)});
}

// The file name of a document on the screen: `przedrostek` ("Wz", "Zs") + yy + mm of its date "dd-mm-yyyy" + its
// number in five digits + ".dat".
QString PlikDokumentuNaEkranie(QStringView przedrostek, const QString& data, const QString& numer);
