/*
 * Reads a note file as one record, refusing one that ends early, and builds the note's relative
 * path from its month and number.
 */
#include "core/formats/nota_ksiegowa.h"

#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/formats/plik_danych.h"

// Keeps the declared count in step with the field list that the reading follows.
static_assert(LiczbaPol<NotaKsiegowa>() == LiczbaPozycjiNoty);

NotaKsiegowa CzytajNoteKsiegowa(const Sciezka& plik) {
    CzytnikPozycji czytnik(CzytajPlik(plik));
    NotaKsiegowa nota;
    if (!RekordCaly<NotaKsiegowa>(CzytajRekord(czytnik, nota), czytnik))
        throw Blad(NumerBledu::KoniecPliku, QStringLiteral("Nota nie ma wszystkich 45 pozycji"), plik.pelna());
    return nota;
}

QString SciezkaNotyKsiegowej(const QDate& miesiac, long long numer) {
    return QStringLiteral("Noty\\Nota") + miesiac.toString(QStringLiteral("MM-yyyy")) + NumerDokumentuTekst(numer) +
           QStringLiteral(".dat");
}
