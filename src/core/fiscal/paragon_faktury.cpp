/*
 * Prints the receipt of the invoice open in the editor and can put a printed one back in the
 * queue. The state of a receipt lives in the name of its queue file, so printing and restoring are
 * opposite renames, and both build the name from the same two editor fields. Printing reads or
 * rebuilds the lines, has the whole receipt checked, prepares the rename, sends the frames and
 * then finishes the rename; that order must be kept. Label26 ties the two actions together, as its
 * text decides whether a restore is allowed.
 */
#include "core/fiscal/paragon_faktury.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kasa_fiskalna.h"
#include "core/common/liczby.h"
#include "core/documents/plik_faktury.h"
#include "core/fiscal/protokol_kasy.h"
#include "core/fiscal/utarg_paragonu.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/serial_line.h"
#include "core/ports/uslugi.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/utarg_faktury.h"

// Label26 is compared with this text to recognise a printed receipt, so the label has to be filled
// through this function; a retyped text that differs in one character would disable the restore.
QString TekstParagonWydrukowany() { return QStringLiteral("Paragon do tego rachunku jest już wydrukowany !"); }
QString TekstParagonPrzywrocony() { return QStringLiteral("Paragon do tego rachunku jest przywrócony !- drukuj"); }

namespace {

namespace Krok {
// Numbers shown in the error messages. `krok` is moved on before a stage starts, so that the catch
// can name the stage that failed.
constexpr int Kolejka = 4, Odbudowa = 5, Linie = 6, Wysylanie = 8, NowaNazwa = 9;
}

// " Bład nr 8002 w linii 8": the messages of the invoice receipt.
WzorBledu BladParagonuFaktury() {
    WzorBledu w;
    w.przedrostek = QStringLiteral(" Bład nr ");
    w.wLinii = QStringLiteral(" w linii ");
    return w;
}

// The queue rebuilt from the invoice file, written through its temporary file: an invoice that cannot be
// read leaves no queue behind. Nothing when the user cancels or the invoice cannot be read (its message shown).
std::optional<std::vector<PozycjaUtargu>> OdbudujKolejke(EdytorFaktury& e, AppState& stan, Dialogs& dialogs,
                                                          const Sciezka& fak) {
    // Asked before the invoice is read, so a cancel leaves both the editor and the folder
    // unchanged.
    if (dialogs.Komunikat(QStringLiteral("Paragon do tej faktury już nie istnieje czy chcesz wykonać paragon ponownie! "),
                          Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Paragon do faktury sprzedazy!")) != Odpowiedz::OK)
        return std::nullopt;
    // The path kept by the editor wins; when it is empty, the file is looked up from the document
    // name under Rachunki.
    const Sciezka plik = e.plikFaktury.pusta()
                             ? ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("Rachunki\\") + stan.dokument.PlikDokumentu)
                             : e.plikFaktury;
    const OdczytFaktury odczyt = CzytajFakture(plik);
    if (odczyt.urwany) BladUrwanegoPliku(plik);
    // The rebuild also changes shared state: the selected client row and the invoice's JPK codes
    // are taken from the file's header.
    stan.klient.WybranyWiersz = Calkowita(LiczbaNaPoczatku(odczyt.faktura.naglowek.NrRekorduKlienta, Przecinek::JakKropka));
    e.KodyJpkFaktury = odczyt.faktura.naglowek.KodyJpk.tekst();
    std::vector<PozycjaUtargu> linie;
    for (const PozycjaFaktury& l : odczyt.faktura.pozycje) linie.push_back(LiniaUtarguFaktury(l));
    ZapisPrzezPlikTymczasowy(fak, NazwaTymczasowaDla(fak), ZapiszRekordy(linie, Ksztalt::WierszNaRekord));
    return linie;
}

}  // namespace

bool DrukujParagonFaktury(EdytorFaktury& e, AppState& stan, const Uslugi& uslugi,
                          const ZapisWieluPlikow::PunktKroku& punkt) {
    Dialogs& dialogs = uslugi.dialogs;
    // 1. An invoice for a VAT payer, or no fiscal printer: no receipt.
    if (!DrukarkaFiskalnaPodlaczona(stan) || !e.Option2) {
        dialogs.Komunikat(QStringLiteral("Faktura dla Vatowca - nie drukuje sie paragonu  !! "), Przyciski::OK,
                          Ikona::Krytyczna);
        e.CmdDrukujParagon = false;
        return false;
    }
    int krok = Krok::Kolejka;
    // Declared outside the try, so that the catch can still ask it for the step of a failed file.
    ZapisWieluPlikow zapis(FolderZapisuParagonu(stan));
    zapis.ustawPunktKroku(punkt);
    try {
        const QString katalog = KatalogFirmy(stan);
        const QString baza = NazwaKolejkiParagonuFaktury(e.txtDataSprzedazy, e.txtNumerKolejnyFakturySprzedazy);
        const Sciezka fak = ZnajdzSciezkeTworzac(katalog, baza + QStringLiteral(".FAK"));
        // 2. A printed queue asks, line by line, whether the goods added since are to be printed.
        QString przyrostek;
        const Sciezka rah = ZnajdzSciezke(katalog, baza + QStringLiteral(".RAH"));
        if (rah.istniejePlik()) {
            const std::vector<PozycjaUtargu> wydrukowane = CzytajPozycjeUtargu(CzytajPlik(rah));
            // One question is asked for each printed line, so 3 lines need three Yes answers and
            // the first other answer ends the print. An empty ".RAH" asks nothing and leaves the
            // suffix empty; the name check further down then refuses the receipt.
            for (std::size_t i = 0; i < wydrukowane.size(); ++i) {
                if (dialogs.Komunikat(QStringLiteral("Paragon dla tej faktury już był drukowany - czy chcesz dodrukować "
                                                     "dopisany towar !! "),
                                      Przyciski::TakNie, Ikona::Krytyczna) != Odpowiedz::Tak) {
                    e.CmdDrukujParagon = false;
                    return false;
                }
                przyrostek = QStringLiteral("_1");
            }
        }
        // 3. The queue, or the queue rebuilt from the invoice.
        std::vector<PozycjaUtargu> linie;
        if (fak.istniejePlik()) {
            linie = CzytajPozycjeUtargu(CzytajPlik(fak));
        } else {
            krok = Krok::Odbudowa;
            std::optional<std::vector<PozycjaUtargu>> odbudowane = OdbudujKolejke(e, stan, dialogs, fak);
            // Cancelled: the button stays as it was, so the user can try again.
            if (!odbudowane) return false;
            linie = std::move(*odbudowane);
        }
        // 4. The receipt, checked whole, and a free printed name, before anything is sent.
        krok = Krok::Linie;
        std::vector<LiniaParagonu> doParagonu;
        for (std::size_t i = 0; i < linie.size(); ++i) {
            const PozycjaUtargu& l = linie[i];
            doParagonu.push_back(LiniaParagonu{l.Nazwa, l.Ilosc, l.JednostkaMiary, l.CenaBrutto, l.StawkaVat,
                                               static_cast<int>(i) + 1});
        }
        BudowaParagonu b = ZbudujParagon(doParagonu, stan.parametry.StawkiVat);
        // A refusal comes with its own text and leaves the queue as ".FAK". A queue rebuilt just
        // above is already on disk, so the next attempt reads it without asking about a rebuild.
        if (!b.paragon) {
            dialogs.Komunikat(b.odmowa, Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
        // There is one suffix only: the first receipt takes ".RAH", the second "_1.RAH", and a
        // third is refused by the test below.
        const Sciezka cel = ZnajdzSciezke(katalog, baza + przyrostek + QStringLiteral(".RAH"));
        if (cel.istniejePlik()) {
            dialogs.Komunikat(QStringLiteral("Paragon dla tej faktury byl utworzony wczesniej !! "), Przyciski::OK,
                              Ikona::Krytyczna);
            return false;
        }
        krok = Krok::NowaNazwa;
        // Both names are held before the rename is entered, and a failure on either is reported as
        // step 9.
        zapis.wez(fak, Krok::NowaNazwa);
        zapis.wez(cel, Krok::NowaNazwa);
        zapis.zmienNazwe(fak, cel);
        zapis.przygotuj();
        // 5. The frames, between the save's preparation and its finish.
        if (b.paragon->liczbaLinii > 0) {
            krok = Krok::Wysylanie;
            WyslijParagonPrzedZapisem(zapis, uslugi, stan, *b.paragon);
        }
        // Set back from the sending step, so that a failure to finish the rename is reported as 9
        // and not as 8.
        krok = Krok::NowaNazwa;
        zapis.dokoncz();
    } catch (const Blad& b) {
        // The step recorded by the save is more exact than `krok`, except while sending: there the
        // port is at fault and 8 must stay.
        if (zapis.krokBledu() != 0 && krok != Krok::Wysylanie) krok = zapis.krokBledu();
        PokazBlad(dialogs, b, krok, BladParagonuFaktury());
        return false;
    }
    e.CmdDrukujParagon = false;
    // The label is not changed by printing; the restore button appears only if it already says
    // that the receipt is printed.
    if (e.Label26 == TekstParagonWydrukowany()) e.cmdPrzywrocParagon = true;
    return true;
}

bool PrzywrocParagonFaktury(EdytorFaktury& e, AppState& stan, Dialogs& dialogs) {
    if (e.Label26 != TekstParagonWydrukowany()) return false;
    // Declared before the try because the message in the catch names both paths; they are still
    // empty when the failure came before they were formed.
    Sciezka fak, rah;
    try {
        const QString katalog = KatalogFirmy(stan);
        const QString baza = NazwaKolejkiParagonuFaktury(e.txtDataSprzedazy, e.txtNumerKolejnyFakturySprzedazy);
        fak = ZnajdzSciezkeTworzac(katalog, baza + QStringLiteral(".FAK"));
        // Only the plain ".RAH" is looked up; a "_1.RAH" is left as it is.
        rah = ZnajdzSciezke(katalog, baza + QStringLiteral(".RAH"));
        // The printed file must exist and the waiting one must not, so the rename cannot replace a
        // queue that still waits for printing. The throw sends both cases to the same message as a
        // failed save.
        if (!rah.istniejePlik() || fak.istniejePlik())
            throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), rah.pelna());
        ZapisWieluPlikow zapis(FolderZapisuParagonu(stan));
        zapis.wez(rah);
        zapis.wez(fak);
        zapis.zmienNazwe(rah, fak);
        // Prepares and finishes in one call, as no frames have to go out in between.
        zapis.zatwierdz();
    } catch (const Blad&) {
        dialogs.Komunikat(QStringLiteral(" Brak w katalogu Paragon plików paragonu do przywrócenia ") + fak.pelna() +
                              QStringLiteral(" lub ") + rah.pelna(),
                          Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    // The changed label makes a second restore return at once, while the print button becomes
    // available again.
    e.Label26 = TekstParagonPrzywrocony();
    e.CmdDrukujParagon = true;
    e.cmdPrzywrocParagon = false;
    return true;
}
