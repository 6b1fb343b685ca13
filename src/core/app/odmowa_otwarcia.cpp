/*
 * Decides whether an entry may open its window while a document is open, and shows the refusal
 * when it may not. OdmowaOtwarcia takes the current mode from the application state and asks
 * KomunikatOdmowyDla, which looks up a message number in a table by entry and mode. KomunikatNr
 * then turns that number into a title and text. The decision is kept apart from the display, so it
 * can be asked without a dialog.
 */
#include "core/app/odmowa_otwarcia.h"

namespace {
// The refusal messages R1 to R13, as title and text.
KomunikatOdmowy KomunikatNr(int nr) {
    // Shared by messages 4 and 5, which differ only in their titles.
    static const QString tekstR4 = QStringLiteral(
        "Zapisz otwarte przesuniecie MM - sprzedaj na paragon, a nastepnie możesz kontynuować przesuniecie towaru MM!");
    // Shared by messages 7 and 8, whose texts differ only in the operation named at the end.
    static const QString tytulR7 = QStringLiteral("Uwaga - otwarta Wybór towarów do sprzedazy paragonowej!");
    switch (nr) {
    case 1:
        return {QStringLiteral("Uwaga - otwarta faktura do sprzedaży !"),
                QStringLiteral("Zapisz otwartą fakturę sprzedaży - sprzedaj na paragon, a nastepnie możesz kontynuować "
                               "sprzedaż fakturową!")};
    case 2:
        return {QStringLiteral("Uwaga - otwarta faktura do zakupu !"),
                QStringLiteral("Zapisz otwartą fakturę zakupu - sprzedaj na paragon, a nastepnie możesz kontynuować "
                               "przyjecie towaru na fakturę!")};
    case 3:
        return {QStringLiteral("Uwaga - otwarta faktura zakupów !"),
                QStringLiteral("Zapisz otwartą Fakture zakupu- wykonaj WZ, a nastepnie możesz kontynuować Zakupy!")};
    case 4: return {QStringLiteral("Uwaga - otwarta przesyniecie towaru MM !"), tekstR4};
    case 5: return {QStringLiteral("Uwaga - otwarta przesuniecie towaru MM !"), tekstR4};
    case 6:
        return {QStringLiteral("Uwaga - otwarte wydanie towaru WZ !"),
                QStringLiteral("Zapisz otwartą wydanie towaru WZ - sprzedaj na paragon, a nastepnie możesz kontynuować "
                               "wydanie towaru WZ!")};
    case 7:
        return {tytulR7, QStringLiteral("Zamknij otwarty Wybór Towarów do sprzedazy paragonowej , a nastepnie możesz "
                                        "kontynuować Sprzedaz Fakturową!")};
    case 8:
        return {tytulR7, QStringLiteral("Zamknij otwarty Wybór Towarów do sprzedazy paragonowej , a nastepnie możesz "
                                        "kontynuować Korekte rachunku!")};
    case 9:
        return {QStringLiteral("Uwaga - otwarty Wybór Towaru do sprzedazy paragonowej !"),
                QStringLiteral("Zamknij otwarty Wybór Towaru do sprzedaży paragonowej - sprzedaj na paragon, a "
                               "nastepnie możesz kontynuować operacje bazowe!")};
    case 10:
        return {QStringLiteral("Uwaga - otwarta Operacje Bazowe !"),
                QStringLiteral("Zapisz otwarte Operacje Bazowe - sprzedaj na paragon, a nastepnie możesz kontynuować "
                               "operacje bazowe!")};
    // Messages 12 and 13 have the titles of 4 and 6, but their texts are worded differently, so
    // the numbers are not interchangeable.
    case 12:
        return {QStringLiteral("Uwaga - otwarta przesyniecie towaru MM !"),
                QStringLiteral("Zapisz otwarte przesuniecie MM - sprzedaj na paragon, a nastepnie możesz kontynuować "
                               "przesuniecie topwaru MM!")};
    case 13:
        return {QStringLiteral("Uwaga - otwarte wydanie towaru WZ !"),
                QStringLiteral("Zapisz otwarte wydanie towaru WZ - sprzedaj na paragon, a nastepnie możesz kontynuować "
                               "wydanie towaru WZ!")};
    case 11:
        return {QStringLiteral("Uwaga - otwarte paragon do wydruku  !"),
                QStringLiteral("Otwarty paragon do wydruku - zamknij panel paragonu lub sprzedaj na paragon, a "
                               "nastepnie możesz kontynuować ")};
    }
    // Reached only for a number without a case. The numbers 1 to 13 used in the table each have
    // one.
    return {};
}

// For each guarded entry and each mode 1 to 7: the message pair shown, 0 where the window opens.
constexpr int kWierszeStrazy = 12;
// Rows follow the order of WierszStrazy, because the enum value is the row index, so a new entry
// needs its row at the same place and a higher kWierszeStrazy. A row left out at the end would be
// filled with zeros and refuse nothing.
constexpr int TabelaStrazy[kWierszeStrazy][7] = {
    //  1  2  3  4  5  6  7
    {1, 2, 4, 6, 0, 10, 11},   // "&Wybór towaru"
    {1, 2, 4, 6, 9, 0, 11},    // "&Operacje magazynowe"
    {1, 0, 4, 6, 8, 10, 11},   // "&Zakupy fakturowe"
    {1, 0, 4, 6, 8, 10, 11},   // "&Kontrahenci"
    {0, 2, 4, 6, 7, 10, 0},    // "&Klienci"
    {1, 3, 5, 0, 8, 10, 11},   // "&Wykonanie Wz lub Pro Forma"
    {0, 2, 4, 6, 7, 10, 11},   // "&Przesuniecie MM"
    {0, 2, 4, 6, 7, 10, 11},   // "Przyjęcie &magazynowe PM"
    {0, 2, 12, 6, 8, 10, 0},   // the register's click on an invoice
    {0, 2, 12, 13, 8, 10, 0},  // the saved line correction window
    {1, 0, 12, 6, 8, 10, 11},  // a click in the purchase register
    {0, 2, 0, 0, 0, 0, 0},     // the purchase register's hand-over and deletion
};
}  // namespace

std::optional<KomunikatOdmowy> KomunikatOdmowyDla(WierszStrazy wiersz, StanDokumentu stan) {
    const int w = static_cast<int>(wiersz);
    const int s = static_cast<int>(stan);
    // A mode outside 1 to 7 refuses nothing, and neither does an entry without a row. The test
    // must come before the lookup, since mode 0 would index column -1.
    if (w < 0 || w >= kWierszeStrazy || s < 1 || s > 7) return std::nullopt;
    // Modes count from 1 and columns from 0. For example, WykonanieWz is row 5, and in mode 2 it
    // reads column 1, which holds 3, the message about an open purchase invoice.
    const int para = TabelaStrazy[w][s - 1];
    if (para == 0) return std::nullopt;
    return KomunikatNr(para);
}

// The caller must leave its window closed on true. The dialog is used only on a refusal, so an
// allowed entry passes without a message.
bool OdmowaOtwarcia(WierszStrazy wiersz, const AppState& stan, Dialogs& dialogs) {
    const auto komunikat = KomunikatOdmowyDla(wiersz, stan.tryby.OtwartyDokument);
    if (!komunikat) return false;
    dialogs.Komunikat(komunikat->tekst, Przyciski::OK, Ikona::Krytyczna, komunikat->tytul);
    return true;
}
