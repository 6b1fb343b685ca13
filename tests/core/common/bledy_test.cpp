/*
 * Pins down how the parts of the program word a numbered error in a message box. One table pairs
 * the function that gives a family's pattern with an error, a step number and the expected text,
 * icon and title. PokazBlad shows the error through scripted dialogs, and the single message they
 * record is compared with the row.
 */
#include "core/app/narzedzia_menu.h"
#include "core/app/uruchomienie.h"
#include "core/common/bledy.h"
#include "core/firm/blad_firmy.h"
#include "core/firm/grupy_towarowe.h"
#include "core/firm/magazyny.h"
#include "core/firm/moja_firma.h"
#include "core/firm/podatki_przecena.h"
#include "core/goods/dopisanie_towaru.h"
#include "core/goods/pliki_towarowe.h"
#include "core/goods/sprzedaz.h"
#include "core/goods/wydruk_remanentu.h"
#include "support/dialogi_skryptowe.h"

#include <gtest/gtest.h>

// Each family's spelling of a numbered error, byte for byte, with its icon and title. The errors carry a
// description of their own that differs from the number's, so a family that takes the wrong one shows.
TEST(PokazBlad, KazdaRodzinaWSwojejPisowni) {
    const QString plik = QStringLiteral("/dane/F/bazy/Towary.dta");
    // The three errors cover what the patterns tell apart: a file given beside the description, a
    // file already named in the description, and no file. In the second case BladFirmy must not
    // print the path twice.
    const Blad dostep(NumerBledu::BladDostepu, QStringLiteral("Permission denied"), plik);
    const Blad zNazwa(NumerBledu::BrakSciezki, QStringLiteral("Path not found ") + plik, plik);
    const Blad bezPliku(NumerBledu::NiezgodnoscTypu, QStringLiteral("Type mismatch"));
    const QString tytul = QStringLiteral("Torvan");
    struct Przypadek {
        const char* rodzina;
        // A function and not a finished pattern, so it is called inside the loop under the trace
        // of its family. The plain default pattern comes from a lambda without captures, which
        // converts to the same pointer type.
        WzorBledu (*wzor)();
        // A reference to one of the errors above, which have to outlive the table.
        const Blad& blad;
        int krok;
        const char16_t* tekst;
        Ikona ikona;
        QString tytul;
    };
    // Spelling, doubled blanks and trailing blanks differ between families on purpose of the
    // comparison, so do not even them out. Without a file "stanowisko" keeps its last blank, while
    // "skala" drops the brackets as well.
    const Przypadek przypadki[] = {
        {"ogolny", [] { return WzorBledu{}; }, dostep, 1, u" Błąd nr 75 w linii 1", Ikona::Brak, {}},
        {"towary", BladTowarow, dostep, 2, u"Błąd nr 75 w lini 2 Błąd dostępu do ścieżki lub pliku", Ikona::Brak, tytul},
        {"kalkulator", BladKalkulatora, bezPliku, 5, u"Popraw dane ! Błąd nr. 13 w lini 5 Niezgodność typów", Ikona::Brak,
         tytul},
        {"otwarcie baz", BladOtwarciaBazTowarowych, dostep, 1, u"Błąd otwarcia baz towarowych 75 w lini 1",
         Ikona::Krytyczna, tytul},
        {"przepisanie zrodla", BladPrzepisaniaZrodla, dostep, 7, u"Błąd nr  75 w lini 7 Błąd dostępu do ścieżki lub pliku",
         Ikona::Brak, tytul},
        {"wydruk remanentu", BladWydrukuRemanentu, dostep, 3, u" Bład nr 75 w linii 3", Ikona::Brak, tytul},
        {"firma z plikiem", BladFirmy, dostep, 3, u" Błąd nr 75 w linii 3  Permission denied /dane/F/bazy/Towary.dta",
         Ikona::Krytyczna, {}},
        {"firma, plik w opisie", BladFirmy, zNazwa, 4, u" Błąd nr 76 w linii 4  Path not found /dane/F/bazy/Towary.dta",
         Ikona::Krytyczna, {}},
        {"firma bez pliku", BladFirmy, bezPliku, 5, u" Błąd nr 13 w linii 5  Type mismatch", Ikona::Krytyczna, {}},
        {"wybor firmy", BladWyboruFirmy, dostep, 6, u"Błąd nr 75 w lini 6  Permission denied", Ikona::Brak, {}},
        {"magazyny", BladMagazynow, dostep, 3, u" Błąd nr 75 w linii 3  Permission denied", Ikona::Krytyczna, {}},
        {"sortowanie grup", BladSortowaniaGrup, dostep, 1, u" Błąd nr 75 w linii 1", Ikona::Krytyczna,
         QStringLiteral("Sortowanie")},
        {"zmiana towarow", BladZmianyTowarow, dostep, 2, u" Bład nr 75 w lini 2", Ikona::Brak, {}},
        {"stanowisko", BladStanowiska, dostep, 2, u" Błąd nr 75 w linii 2 /dane/F/bazy/Towary.dta", Ikona::Krytyczna,
         tytul},
        {"stanowisko bez pliku", BladStanowiska, bezPliku, 6, u" Błąd nr 13 w linii 6 ", Ikona::Krytyczna, tytul},
        {"skala wykresow", BladSkaliWykresow, dostep, 9, u" Błąd nr 75 - Permission denied (/dane/F/bazy/Towary.dta)",
         Ikona::Krytyczna, {}},
        {"skala bez pliku", BladSkaliWykresow, bezPliku, 9, u" Błąd nr 13 - Type mismatch", Ikona::Krytyczna, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.rodzina);
        DialogiSkryptowe d;
        PokazBlad(d, p.blad, p.krok, p.wzor());
        // Stops here when nothing was shown, since front() on an empty list would be undefined.
        ASSERT_EQ(d.zapis().size(), 1u);
        const ZapisKomunikatu& z = d.zapis().front();
        EXPECT_EQ(z.rodzaj, ZapisKomunikatu::Rodzaj::Komunikat);
        // Compared as std::string so that a failing row prints readable text.
        EXPECT_EQ(z.tekst.toStdString(), QString::fromUtf16(p.tekst).toStdString());
        EXPECT_EQ(z.przyciski, Przyciski::OK);
        EXPECT_EQ(z.ikona, p.ikona);
        EXPECT_EQ(z.tytul.toStdString(), p.tytul.toStdString());
    }
}
