/*
 * Converts an excise document to bytes and back through the shared document routines, flags a file
 * cut off inside a record, and builds the document's path from date and number.
 */
#include "core/documents/plik_akcyzy.h"

#include "core/common/formaty.h"

QByteArray ZapiszPlikAkcyzy(const PlikAkcyzy& plik) { return ZapiszDokument(plik, 256); }

OdczytAkcyzy CzytajPlikAkcyzy(QByteArray bajty) {
    OdczytAkcyzy wynik;
    wynik.urwany = !CzytajDokument(std::move(bajty), wynik.plik);
    return wynik;
}

QString SciezkaPlikuAkcyzy(const QDate& dataSprzedazy, int numer) {
    return QStringLiteral("AKCYZAZ\\AC") + dataSprzedazy.toString(QStringLiteral("yyMM")) + NumerDokumentuTekst(numer) +
           QStringLiteral(".txt");
}
