/*
 * Reads and writes a correction note as one record with an item on each line; an incomplete record
 * gives no note.
 */
#include "core/documents/plik_noty_korygujacej.h"

std::optional<NotaKorygujaca> CzytajNoteKorygujaca(QByteArray bajty) {
    CzytnikPozycji czytnik(std::move(bajty));
    NotaKorygujaca nota;
    if (!RekordCaly<NotaKorygujaca>(CzytajRekord(czytnik, nota), czytnik)) return std::nullopt;
    return nota;
}

QByteArray ZapiszNoteKorygujaca(const NotaKorygujaca& nota) {
    QByteArray b;
    ZapiszRekord(b, nota, Ksztalt::PozycjaNaWiersz);
    return b;
}
