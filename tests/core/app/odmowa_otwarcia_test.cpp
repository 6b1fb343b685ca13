/*
 * Checks which windows refuse to open while another document is open, and the exact message shown.
 * A row of tabela stands for one guarded window, its columns for the modes 0 to 7 of
 * OtwartyDokument, and each cell gives the number of the expected message in R or 0 for no
 * refusal. The main test goes through every cell with a fresh state and dialog log. A change to a
 * guard or a message in the program therefore has to be repeated in these tables.
 */
#include "core/app/odmowa_otwarcia.h"
#include "support/dialogi_skryptowe.h"

#include <gtest/gtest.h>

namespace {
// Both texts are compared letter by letter, with their spelling, spaces and punctuation, so they
// have to be kept exactly as the program shows them. They are read as UTF-8.
struct Para {
    const char* tytul;
    const char* tekst;
};
// Shared by the messages 4 and 5, which differ only in their titles.
const char* const R4 =
    "Zapisz otwarte przesuniecie MM - sprzedaj na paragon, a nastepnie możesz kontynuować przesuniecie towaru MM!";
// Shared by the messages 7 and 8, which have the same title and differ in the last words of the
// text.
const char* const R7tytul = "Uwaga - otwarta Wybór towarów do sprzedazy paragonowej!";
// The refusal messages R1 to R13 as the user sees them.
const Para R[14] = {
    {},
    {"Uwaga - otwarta faktura do sprzedaży !",
     "Zapisz otwartą fakturę sprzedaży - sprzedaj na paragon, a nastepnie możesz kontynuować sprzedaż fakturową!"},
    {"Uwaga - otwarta faktura do zakupu !",
     "Zapisz otwartą fakturę zakupu - sprzedaj na paragon, a nastepnie możesz kontynuować przyjecie towaru na fakturę!"},
    {"Uwaga - otwarta faktura zakupów !",
     "Zapisz otwartą Fakture zakupu- wykonaj WZ, a nastepnie możesz kontynuować Zakupy!"},
    {"Uwaga - otwarta przesyniecie towaru MM !", R4},
    {"Uwaga - otwarta przesuniecie towaru MM !", R4},
    {"Uwaga - otwarte wydanie towaru WZ !",
     "Zapisz otwartą wydanie towaru WZ - sprzedaj na paragon, a nastepnie możesz kontynuować wydanie towaru WZ!"},
    {R7tytul, "Zamknij otwarty Wybór Towarów do sprzedazy paragonowej , a nastepnie możesz kontynuować Sprzedaz "
              "Fakturową!"},
    {R7tytul, "Zamknij otwarty Wybór Towarów do sprzedazy paragonowej , a nastepnie możesz kontynuować Korekte "
              "rachunku!"},
    {"Uwaga - otwarty Wybór Towaru do sprzedazy paragonowej !",
     "Zamknij otwarty Wybór Towaru do sprzedaży paragonowej - sprzedaj na paragon, a nastepnie możesz kontynuować "
     "operacje bazowe!"},
    {"Uwaga - otwarta Operacje Bazowe !",
     "Zapisz otwarte Operacje Bazowe - sprzedaj na paragon, a nastepnie możesz kontynuować operacje bazowe!"},
    {"Uwaga - otwarte paragon do wydruku  !",
     "Otwarty paragon do wydruku - zamknij panel paragonu lub sprzedaj na paragon, a nastepnie możesz kontynuować "},
    {"Uwaga - otwarta przesyniecie towaru MM !",
     "Zapisz otwarte przesuniecie MM - sprzedaj na paragon, a nastepnie możesz kontynuować przesuniecie topwaru MM!"},
    {"Uwaga - otwarte wydanie towaru WZ !",
     "Zapisz otwarte wydanie towaru WZ - sprzedaj na paragon, a nastepnie możesz kontynuować wydanie towaru WZ!"},
};

// The numbers in pary are indexes into R. Slot 0 of R is left empty, so the numbers agree with R1
// to R13 and 0 is free to mean that the window opens.
struct Wiersz {
    WierszStrazy wpis;
    int pary[8];  // for modes 0 to 7: the message pair, 0 where the window opens
};
// Example: Klienci in mode 2 gives 2, the message about an open purchase invoice, while in mode 1
// it gives 0 and the window opens. The last row refuses in mode 2 alone.
const Wiersz tabela[] = {
    {WierszStrazy::WyborTowaru, {0, 1, 2, 4, 6, 0, 10, 11}},
    {WierszStrazy::OperacjeMagazynowe, {0, 1, 2, 4, 6, 9, 0, 11}},
    {WierszStrazy::ZakupyFakturowe, {0, 1, 0, 4, 6, 8, 10, 11}},
    {WierszStrazy::Kontrahenci, {0, 1, 0, 4, 6, 8, 10, 11}},
    {WierszStrazy::Klienci, {0, 0, 2, 4, 6, 7, 10, 0}},
    {WierszStrazy::WykonanieWz, {0, 1, 3, 5, 0, 8, 10, 11}},
    {WierszStrazy::PrzesuniecieMM, {0, 0, 2, 4, 6, 7, 10, 11}},
    {WierszStrazy::PrzyjeciePM, {0, 0, 2, 4, 6, 7, 10, 11}},
    {WierszStrazy::FakturaZZestawienia, {0, 0, 2, 12, 6, 8, 10, 0}},
    {WierszStrazy::ZapisanaKorekta, {0, 0, 2, 12, 13, 8, 10, 0}},
    {WierszStrazy::ZestawienieZakupow, {0, 1, 0, 12, 6, 8, 10, 11}},
    {WierszStrazy::FakturaZakupuOtwarta, {0, 0, 2, 0, 0, 0, 0, 0}},
};
}  // namespace

TEST(OdmowaOtwarcia, TabelaOdmowDlaOsmiuWpisowIOsmiuTrybow) {
    for (const Wiersz& w : tabela) {
        for (int tryb = 0; tryb <= 7; ++tryb) {
            AppState stan;
            stan.tryby.OtwartyDokument = static_cast<StanDokumentu>(tryb);
            DialogiSkryptowe d;
            const bool odmowa = OdmowaOtwarcia(w.wpis, stan, d);
            const int para = w.pary[tryb];
            // The cells share the same assertions, so this text names the row and the mode of a
            // failure. The entry is cast because a scoped enum has no stream output of its own.
            const auto opis = testing::Message() << "wpis " << int(w.wpis) << " tryb " << tryb;
            EXPECT_EQ(odmowa, para != 0) << opis;
            // Asking must not change the mode, whether the window is refused or not.
            EXPECT_EQ(stan.tryby.OtwartyDokument, static_cast<StanDokumentu>(tryb)) << opis;
            if (para == 0) {
                EXPECT_TRUE(d.zapis().empty()) << opis;
                // With no refusal the log is empty and has no first entry to look at.
                continue;
            }
            // Guards the front() below. Being an ASSERT it ends the whole test, so the cells after
            // it are not checked.
            ASSERT_EQ(d.zapis().size(), 1u) << opis;
            const auto& k = d.zapis().front();
            EXPECT_EQ(k.tytul, QString::fromUtf8(R[para].tytul)) << opis;
            EXPECT_EQ(k.tekst, QString::fromUtf8(R[para].tekst)) << opis;
            EXPECT_EQ(k.ikona, Ikona::Krytyczna) << opis;
            EXPECT_EQ(k.przyciski, Przyciski::OK) << opis;
        }
    }
}

// The modes 9 and -1 match no column. Both the guard and the message lookup have to treat them as
// no refusal and must not reach outside the table.
TEST(OdmowaOtwarcia, TrybSpozaTabeliOtwiera) {
    AppState stan;
    stan.tryby.OtwartyDokument = static_cast<StanDokumentu>(9);
    DialogiSkryptowe d;
    EXPECT_FALSE(OdmowaOtwarcia(WierszStrazy::WyborTowaru, stan, d));
    EXPECT_FALSE(KomunikatOdmowyDla(WierszStrazy::Klienci, static_cast<StanDokumentu>(-1)));
    EXPECT_TRUE(d.zapis().empty());
}
