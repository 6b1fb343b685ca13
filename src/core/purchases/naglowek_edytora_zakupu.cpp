/*
 * Saves the header fields of the purchase invoice open in the editor back into that invoice's own
 * file. The input is checked first, then the file is read within a multi-file save, its header
 * items are replaced, and the whole invoice is written and committed. The editor's copy and the
 * supplier hand-over in the application state change only after the commit, so a failed save
 * leaves both as they were.
 */
#include "core/purchases/edytor_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/purchases/czesci_edytora_zakupu.h"
#include "core/purchases/zapis_faktury_zakupu.h"
#include "core/sales/faktura_sprzedazy.h"

using namespace CzesciEdytoraZakupu;

// ---- the header save

bool ZapiszNaglowekEdytora(AppState& stan, StanEdytoraZakupu& e, const NaglowekEdytoraZakupu& n, Dialogs& d,
                           const ZapisWieluPlikow::PunktKroku& punkt) {
    // Progress marker shown in the error message of the Blad handler; declared outside the try so
    // that the handler can read it.
    int krok = 51;
    try {
        OdmowCzesciowej(e, d);
        if (n.numerFaktury.isEmpty())
            Odmow(d, QStringLiteral("Zapomniałes wpisać nr Faktury - to ważne!! "), Ikona::Wykrzyknik);
        const std::optional<QDate> data = DataZPola(n.dataZakupu);
        // The purchase date is required because the file name is checked against it; the due and
        // receipt dates may be empty but must be real dates when given.
        const bool datyDobre = data && (n.termin.isEmpty() || DataZPola(n.termin)) &&
                               (n.dataWplywu.isEmpty() || DataZPola(n.dataWplywu));
        if (!datyDobre) {
            KomunikatBrakuDaty(d);
            return false;
        }
        const QString numer = n.numerKolejny.trimmed();
        const std::optional<long long> nr = LiczbaCalkowita<long long>(numer);
        // The name rebuilt from date and number must equal the open file's, so the day may change
        // but the year, month or number may not. For Fz240300007.dat, number 7 passes with any day
        // of March 2024, while an April date is refused.
        if (!nr || *nr < 1 || *nr > 99999 || NazwaPlikuFakturyZakupu(*data, *nr) != e.plik)
            Odmow(d, QStringLiteral("Bład-Zmiana miesiaca wystawienia faktury obcej możliwa tylko przez korektę od dostawcy"),
                  Ikona::Krytyczna, QStringLiteral("Żadaj korekty lub wpisz do ksiegi z własciwą datą! "));

        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        krok = 52;
        const Sciezka plik = PlikEdytora(stan, e.plik);
        PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 525);
        krok = 521;
        NaglowekFakturyZakupu& h = f.naglowek;
        // A payment recorded in the status stays unless the payment method itself was changed.
        if (n.sposob != h.SposobPlatnosci.tekst()) {
            // The comparison needs the stored payment method, so it must run before
            // SposobPlatnosci is overwritten below.
            krok = 522;
            h.StatusZaplaty = Item::Tekst(StatusZaplatyZakupu(ZakupZaGotowke(n.sposob), e.sumy.brutto, stan.data.DataListy));
        }
        krok = 523;
        h.NazwaKontrahenta = Item::Tekst(n.nazwa);
        h.NazwaKontrahentaCd = Item::Tekst(n.imie);
        h.Nip = Item::Tekst(n.nip);
        h.KodPoczta = Item::Tekst(u' ' + n.kod + u' ' + n.poczta);
        h.Miejscowosc = Item::Tekst(n.miejscowosc);
        h.Ulica = Item::Tekst(n.ulica);
        h.NrDomu = Item::Tekst(n.nrDomu);
        h.NrLokalu = Item::Tekst(n.nrLokalu);
        h.SkrotKontrahenta = Item::Tekst(n.skrot);
        krok = 524;
        h.OpisDokumentu = Item::Tekst(n.typ + QStringLiteral("Korekta do faktury :") + n.numerFaktury + QStringLiteral(" z ") + n.dataZakupu);
        h.KontoKontrahenta = Item::Tekst(n.konto);
        h.NumerFaktury = Item::Tekst(n.numerFaktury);
        h.DataZakupu = Item::Tekst(n.dataZakupu);
        h.SposobPlatnosci = Item::Tekst(n.sposob);
        // An empty date falls back to the purchase date: with 05-03-2024 and both boxes empty the
        // item becomes "05-03-2024-05-03-2024".
        h.TerminIWplyw = Item::Tekst((n.termin.isEmpty() ? n.dataZakupu : n.termin) + u'-' +
                           (n.dataWplywu.isEmpty() ? n.dataZakupu : n.dataWplywu));
        krok = 525;
        zapis.zapisz(plik, QStringLiteral("TFz") + e.plik.mid(2, 9) + QStringLiteral(".dat"), ZapiszFaktureZakupu(f));
        krok = 70;
        zapis.zatwierdz();
        // The move empties f, and h refers into it, so neither may be used from here on; the
        // hand-over therefore reads e.faktura.
        e.faktura = std::move(f);
        PrzekazDostawce(stan, e.faktura);
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        d.Komunikat(QStringLiteral("Blad nr ") + QString::number(b.numer()) + QStringLiteral(" w linni ") + QString::number(krok),
                    Przyciski::OK, Ikona::Wykrzyknik, QString::number(b.numer()));
        return false;
    }
    d.Komunikat(QStringLiteral("Zapisane zmiany "), Przyciski::OK, Ikona::Informacja);
    return true;
}
