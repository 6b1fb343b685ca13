/*
 * Puts the goods of a saved purchase invoice into the goods file a second time, by two routes with
 * the same core: take the goods file in a ZapisWieluPlikow save, read the invoice within that
 * save, let NoweTowaryZakupu make the bytes to add, append and commit. The second route can then
 * copy the invoice's lines to the day's purchase register, as a save of its own. A refusal arrives
 * as Odmowa and ends in a plain false; a failure arrives as Blad and is reported with the step
 * held in krok.
 */
#include "core/purchases/edytor_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/hasla.h"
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

// ---- the second entry into stock

bool WpiszTowaryPonownie(AppState& stan, const StanEdytoraZakupu& e, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    // The step is a label for the error message, so it has to be set before the work it covers;
    // the same numbers are passed to the file calls (2 for the goods file, 3 for the invoice).
    int krok = 2;
    try {
        OdmowCzesciowej(e, d);
        if (d.Komunikat(QStringLiteral("Czy ponownie towar z faktury do magazynu ? "), Przyciski::TakNie, Ikona::Pytanie,
                        QStringLiteral("Wpisanie ponowne towarów do magazynu ")) != Odpowiedz::Tak)
            return false;
        SprawdzZajetosc(stan, d);
        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        // The goods file is taken first and read through that hold, so the append below rests on
        // the state that NoweTowaryZakupu was given.
        const BlokadaZapisu& bt = zapis.wez(towaryPlik, 2);
        const TowaryWZapisie towary = TowaryWZapisie::CzytajJesliJest(bt);
        krok = 3;
        const PlikFakturyZakupu f = CzytajWZapisie(zapis, PlikEdytora(stan, e.plik), 3);
        krok = 4;
        const QByteArray nowe = NoweTowaryZakupu(f.pozycje, towary);
        if (!nowe.isEmpty()) zapis.dopisz(towaryPlik, nowe);
        zapis.zatwierdz();
        PrzekazDostawce(stan, f);
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, kBladEdytora);
        return false;
    }
    d.Komunikat(QStringLiteral(" Wpisano towar do magazynu !"), Przyciski::OK, Ikona::Informacja, QStringLiteral(" Wpis "));
    return true;
}

// ---- the re-entry into stock and the day's register

namespace {

// The error number decides first, then the step. The goods file message needs a step above 12, so
// a failure at step 12 itself, other than PlikOtwarty, ends in the last branch, which shows the
// error number and the step.
void PokazBladWpisu(Dialogs& d, const Blad& b, int krok) {
    if (b.numer() == NumerBledu::PlikOtwarty) {
        d.Komunikat(QStringLiteral(" Próba ponownego otwarcia pliku w linii ") + QString::number(krok), Przyciski::OK,
                    Ikona::Krytyczna, QStringLiteral(" lub nie wybrany Platnik !"));
    } else if (krok > 12 && b.numer() > NumerBledu::BrakPliku) {
        d.Komunikat(QStringLiteral("Operacja nie zrealizowana - brak dostępu do Bazy Towary.dta - uwolnij bazę powtórz operacje !! "),
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        d.Komunikat(QStringLiteral("Faktura  nie zapisana !!- błąd "), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Błąd !"));
    } else {
        d.Komunikat(QStringLiteral("Faktura nie zapisana -   "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        d.Komunikat(QStringLiteral("Operacja nie zrealizowana !!- błąd  Numer ") + QString::number(b.numer()) +
                        QStringLiteral(" w linii = ") + QString::number(krok),
                    Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Błąd !"));
    }
}

}  // namespace

// Runs as two separate commits, so false does not mean that nothing was written: after the first
// commit the goods stay in the goods file, whether the user cancels the register question or the
// register part fails.
bool WpiszFaktureDoBazy(AppState& stan, const StanEdytoraZakupu& e, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 2;
    try {
        if (!HaslaStanowiskaIAdministratoraRowne(stan.dostep.HasloStanowiska, stan.dostep.HasloAdministratora))
            Odmow(d, QStringLiteral("Ponowne wpisanie faktury do bazy wymaga uprawnień administratora !"), Ikona::Krytyczna,
                  QStringLiteral(" Brak uprawnień !"));
        OdmowCzesciowej(e, d);
        if (d.Komunikat(QStringLiteral("Uwaga! Próba wpisania ponownego pozycji faktury do bazy !"), Przyciski::OKAnuluj,
                        Ikona::Brak, QStringLiteral("Dopisanie towarow Do bazy !")) == Odpowiedz::Anuluj)
            return false;
        if (PlikZajety(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).pelna(), d))
            Odmow(d, QStringLiteral("Faktura nie zapisana - brak dostepu do Bazy Towary.dta - uwolnij bazę powtórz operacje !! "),
                  Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        const QString katalog = KatalogFirmy(stan);
        const Sciezka plik = PlikEdytora(stan, e.plik);
        {
            // This save lives only in the inner block, so it is gone before the register question
            // waits for the user.
            ZapisWieluPlikow zapis(katalog);
            zapis.ustawPunktKroku(punkt);
            krok = 12;
            const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
            const BlokadaZapisu& b = zapis.wez(towaryPlik, 55);
            const TowaryWZapisie towary = TowaryWZapisie::CzytajJesliJest(b);
            krok = 52;
            const PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 52);
            PrzekazDostawce(stan, f);
            krok = 55;
            const QByteArray nowe = NoweTowaryZakupu(f.pozycje, towary);
            if (!nowe.isEmpty()) zapis.dopisz(towaryPlik, nowe);
            zapis.zatwierdz();
        }
        krok = 60;
        if (d.Komunikat(QStringLiteral("Uwaga! Czy wpisac pozycje faktury do dziennego rejestru zakupów ? "),
                        Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Dopisanie towarow rejestru zakupów !")) ==
            Odpowiedz::Anuluj)
            return false;
        krok = 61;
        // The register is chosen by the list date in stan, not by the invoice's purchase date.
        // Text that gives no date stops here, before the register is taken.
        const std::optional<QDate> dzien = DataZPola(stan.data.DataListy);
        if (!dzien) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        const Sciezka rejestr = ZnajdzSciezkeTworzac(katalog, SciezkaRejestruZakupow(*dzien));
        zapis.wez(rejestr, 621);
        krok = 62;
        // The invoice is read again inside the second save, because the first copy ended with its
        // block and the question may have stayed open for a while.
        const PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 62);
        krok = 621;
        QByteArray linie;
        // The lines are gathered first and appended in one piece; an invoice without lines adds
        // nothing to the register.
        for (const PozycjaFakturyZakupu& l : f.pozycje) ZapiszRekord(linie, PozycjaRejestruZakupow(l), Ksztalt::WierszNaRekord);
        if (!linie.isEmpty()) zapis.dopisz(rejestr, linie);
        zapis.zatwierdz();
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        PokazBladWpisu(d, b, krok);
        return false;
    }
    d.Komunikat(QStringLiteral("Operacja zrealizowana "), Przyciski::OK, Ikona::Wykrzyknik);
    return true;
}
