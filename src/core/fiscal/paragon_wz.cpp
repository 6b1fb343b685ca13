/*
 * Prints one delivery note as a fiscal receipt and books it in a single save of several files.
 * Each position of the note becomes a takings line, and those same lines feed the printer, the
 * receipt lines file and the day's takings, so paper and books come from one source. Control
 * passes through the refusals, then staging, prepare, send and finish, and every refusal returns
 * before the prepare. The save object is created outside the try block because the error handler
 * asks it which step failed.
 */
#include "core/fiscal/paragon_wz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kasa_fiskalna.h"
#include "core/delivery/korekta_wz.h"
#include "core/delivery/zapis_korekty_wz.h"
#include "core/documents/plik_wz.h"
#include "core/fiscal/protokol_kasy.h"
#include "core/fiscal/utarg_paragonu.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/serial_line.h"
#include "core/ports/uslugi.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/utarg_faktury.h"

#include <algorithm>

QString TekstParagonuWzWydrukowanego() { return QStringLiteral("Paragon do tej WZ jest już wydrukowany !"); }

namespace {

namespace Krok {
// These numbers reach the user as the "w linii" part of an error message; they are labels, so
// changing one changes what the user reads.
constexpr int Odczyt = 702, Paragon = 70, Port = 675, Utarg = 1000;
}

// " Bład nr 8002 w linii 675": the messages of the note's receipt.
WzorBledu BladParagonuWz() {
    WzorBledu w;
    w.przedrostek = QStringLiteral(" Bład nr ");
    w.wLinii = QStringLiteral(" w linii ");
    return w;
}

}  // namespace

bool DrukujParagonWz(AppState& stan, KorektaWz& k, const Uslugi& uslugi, const ZapisWieluPlikow::PunktKroku& punkt) {
    Dialogs& d = uslugi.dialogs;
    if (!DrukarkaFiskalnaPodlaczona(stan) || k.wz.Option1) {
        d.Komunikat(QStringLiteral("Klient jest Vatowcem - nie drukuje się paragonu  !! "), Przyciski::OK, Ikona::Krytyczna, {});
        k.cmdDrukujParagonzWZ = false;
        return false;
    }
    // The receipt is built from the note file and not from the window, so edits still waiting
    // there would be missing from it.
    if (OdmowaPrzyZmianachKorektyWz(k, d)) return false;
    int krok = Krok::Odczyt;
    ZapisWieluPlikow zapis(FolderZapisuParagonu(stan));
    zapis.ustawPunktKroku(punkt);
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka plikWz = ZnajdzSciezke(katalog, QStringLiteral("WZ\\") + k.plik);
        const OdczytWz odczyt = CzytajWz(plikWz);
        if (odczyt.urwany) BladUrwanegoPliku(plikWz);
        const PlikWz& wz = odczyt.faktura;
        const QString nr = wz.naglowek.NumerFaktury.tekst();
        // One invoiced position is enough to refuse the whole note.
        if (std::any_of(wz.pozycje.begin(), wz.pozycje.end(),
                        [](const PozycjaFaktury& p) { return p.ZnacznikPozycji.tekst() == ZnacznikPozycjiZafakturowanej; })) {
            d.Komunikat(QStringLiteral(" Faktura do tej WZ nr= ") + nr + QStringLiteral(" była już zapisana !!"), Przyciski::OK,
                        Ikona::Krytyczna, {});
            k.cmdDrukujParagonzWZ = false;
            return false;
        }
        krok = Krok::Paragon;
        const Sciezka rwp = ZnajdzSciezkeTworzac(katalog, NazwaParagonuWz(wz.naglowek.DataSprzedazy.tekst(), nr));
        // The file is taken into the save before it is read, so the check for an earlier receipt
        // and the later write belong to the same save.
        const BlokadaZapisu& b = zapis.wez(rwp, Krok::Paragon);
        const QByteArray bylo = b.istnieje() ? b.czytaj() : QByteArray();
        // A missing file, an empty one and one holding only whitespace, such as a single line
        // break, all count as not yet receipted.
        if (!bylo.trimmed().isEmpty()) {
            d.Komunikat(QStringLiteral("Paragon dla tej WZ już był drukowany !! "), Przyciski::TakNie, Ikona::Krytyczna, {});
            k.cmdDrukujParagonzWZ = false;
            return false;
        }
        std::vector<PozycjaUtargu> linie;
        std::vector<LiniaParagonu> doParagonu;
        // The line number is the size after the push, so the first line gets 1. The reference l
        // holds only until the next push_back into linie, which may move the elements.
        for (const PozycjaFaktury& p : wz.pozycje) {
            linie.push_back(LiniaUtarguFaktury(p));
            const PozycjaUtargu& l = linie.back();
            doParagonu.push_back({l.Nazwa.tekst(), l.Ilosc.tekst(), l.JednostkaMiary.tekst(), l.CenaBrutto.tekst(),
                                  l.StawkaVat.tekst(), static_cast<int>(linie.size())});
        }
        const BudowaParagonu budowa = ZbudujParagon(doParagonu, stan.parametry.StawkiVat);
        // The button stays visible here, unlike after the refusals above.
        if (!budowa.paragon) {
            d.Komunikat(budowa.odmowa, Przyciski::OK, Ikona::Krytyczna, {});
            return false;
        }
        // The receipt lines file and the takings, ready before the first frame and put in place after the last.
        zapis.zapisz(rwp, NazwaTymczasowaDla(rwp), ZDopisanymi(bylo, ZapiszRekordy(linie, Ksztalt::WierszNaRekord)));
        krok = Krok::Utarg;
        DopiszDoUtarguDnia(zapis, stan, linie, Krok::Utarg);
        zapis.przygotuj();
        krok = Krok::Port;
        WyslijParagonPrzedZapisem(zapis, uslugi, stan, *budowa.paragon);
        // From here the frames have been sent, so an error belongs to putting the files in place
        // and no longer to the port.
        krok = Krok::Utarg;
        zapis.dokoncz();
    } catch (const Blad& b) {
        // The save knows more exactly which step failed: if it reports 70 while krok is 1000, the
        // message shows 70. A port error keeps its own number.
        if (zapis.krokBledu() != 0 && krok != Krok::Port) krok = zapis.krokBledu();
        PokazBlad(d, b, krok, BladParagonuWz());
        return false;
    }
    d.Komunikat(QStringLiteral("Towary wpisane do utargu !! "), Przyciski::OK, Ikona::Informacja, {});
    k.cmdDrukujParagonzWZ = false;
    k.Label26 = TekstParagonuWzWydrukowanego();
    return true;
}
