/*
 * Shows two information boxes in a row through one shared helper: first the text its caller passes
 * in, then a fixed one, so a change to the second shows in both functions.
 */
#include "core/jpk/uwagi_jpk.h"

#include "core/ports/dialogs.h"

namespace {
void Uwagi(Dialogs& dialogs, const QString& pierwsza) {
    const QString tytul = QStringLiteral("Uwaga");
    dialogs.Komunikat(pierwsza, Przyciski::OK, Ikona::Informacja, tytul);
    dialogs.Komunikat(QStringLiteral(" Pracuje nad tym do 30-06-2018"), Przyciski::OK, Ikona::Informacja, tytul);
}
}  // namespace

void UwagiJpkWB(Dialogs& dialogs) {
    Uwagi(dialogs, QStringLiteral(" Jeżeli jest prowadzona ewidencja bankowych dowodow Obciazenia i uznania"));
}

void UwagiJpkMagazyn(Dialogs& dialogs) {
    Uwagi(dialogs, QStringLiteral(" Jeżeli jest prowadzona gospodarka magazynowa dokumentami PZ i WZ"));
}
