/*
 * Turns a saved customer order into one fiscal receipt and records the result in the order itself.
 * The order file, the kept receipt and the queue file are taken into one save in that order, and
 * the checks run on what is read through it. The receipt lines come from the queue file if there
 * is one, otherwise from the order's positions after a question. New contents are staged and
 * prepared, the frames are sent, and only then is the save finished and the order shown as
 * realised in the window.
 */
#include "core/fiscal/paragon_zamowienia.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kasa_fiskalna.h"
#include "core/common/liczby.h"
#include "core/documents/plik_zamowienia.h"
#include "core/fiscal/protokol_kasy.h"
#include "core/fiscal/utarg_paragonu.h"
#include "core/goods/pliki_towarowe.h"
#include "core/orders/odczyt_zamowienia.h"
#include "core/orders/zamowienie.h"
#include "core/ports/dialogs.h"
#include "core/ports/serial_line.h"
#include "core/ports/uslugi.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/utarg_faktury.h"

#include <algorithm>

namespace {

namespace Krok {
// The step numbers appear in error messages as "w linii"; Odczyt is the starting value and the
// others are set as the work moves on.
constexpr int Odczyt = 44, Kolejka = 470, Ramki = 815, Port = 67, Paragon = 201, Zamowienie = 420;
}

WzorBledu BladParagonuZamowienia() {
    WzorBledu w;
    w.przedrostek = QStringLiteral(" Bład nr ");
    w.wLinii = QStringLiteral(" w linii ");
    return w;
}

void Odmowa(Dialogs& d, const QString& tekst) { d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, {}); }

}  // namespace

bool DrukujParagonZamowienia(AppState& stan, ZamowienieNaEkranie& z, const Uslugi& uslugi,
                             const ZapisWieluPlikow::PunktKroku& punkt) {
    Dialogs& d = uslugi.dialogs;
    if (!DrukarkaFiskalnaPodlaczona(stan) || z.Option1) {
        Odmowa(d, QStringLiteral("Faktura dla Vatowca lub nie zainstalowano drukarki fisklanej- nie drukuje sie paragonu  !! "));
        // Only this refusal sets bezParagonu; the later ones leave it alone, so the user can save
        // or correct the order and try again.
        z.bezParagonu = true;
        return false;
    }
    const QString nazwa = z.plikZapisany;
    // This check must come before the name is cut up below, because the pieces are taken by fixed
    // positions and become parts of other file names.
    if (!PoprawnaNazwaZamowienia(nazwa)) {
        d.Komunikat(QStringLiteral("Zamówienie to nie jest jeszcze zapisane - kliknij zapisz zamówienie !"), Przyciski::OK,
                    Ikona::Krytyczna, QStringLiteral(" błąd zapisu "));
        return false;
    }
    // The first two characters are skipped: a name beginning ZS260300123 gives rrmm "2603" and
    // nnnnn "00123".
    const QString rrmm = nazwa.mid(2, 4), nnnnn = nazwa.mid(6, 5);
    int krok = Krok::Odczyt;
    ZapisWieluPlikow zapis(FolderZapisuParagonu(stan));
    zapis.ustawPunktKroku(punkt);
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka plik = ZnajdzSciezke(katalog, QStringLiteral("ZamowieniaS\\") + nazwa);
        // A well-formed name is not enough, since the file may be gone from disk; the user gets
        // the same message as for an order never saved.
        if (!plik.istniejePlik()) {
            d.Komunikat(QStringLiteral("Zamówienie to nie jest jeszcze zapisane - kliknij zapisz zamówienie !"), Przyciski::OK,
                        Ikona::Krytyczna, QStringLiteral(" błąd zapisu "));
            return false;
        }
        // The order is read through the save that later rewrites it, so the marks are added to the
        // content that was checked.
        const BlokadaZapisu& bz = zapis.wez(plik, Krok::Zamowienie);
        const OdczytZamowienia odczyt = CzytajZamowienie(bz.czytaj());
        if (odczyt.urwany) BladUrwanegoPliku(plik);
        PlikZamowienia zam = odczyt.faktura;
        const Sciezka zachowany = ZnajdzSciezkeTworzac(katalog, QStringLiteral("paragon\\ZS") + rrmm + nnnnn + QStringLiteral(".ZAT"));
        const BlokadaZapisu& bk = zapis.wez(zachowany, Krok::Paragon);
        // Any one of three signs refuses the order: the kept receipt file, the realised state, or
        // a single position whose mark starts with "Fs". A successful run leaves both the file and
        // such marks.
        if (bk.istnieje() || ZamowienieZrealizowane(zam) ||
            std::any_of(zam.pozycje.begin(), zam.pozycje.end(),
                        [](const PozycjaZamowienia& p) { return p.ZnacznikPozycji.tekst().startsWith(u"Fs"); })) {
            Odmowa(d, QStringLiteral("Paragon dla tego zamówienia był utworzony wcześniej !! "));
            return false;
        }
        // The queue: as it stands, or built anew from the order after the question.
        krok = Krok::Kolejka;
        const Sciezka kolejka = ZnajdzSciezkeTworzac(katalog, QStringLiteral("paragon\\PZ") + rrmm + nnnnn + QStringLiteral(".ZAM"));
        const BlokadaZapisu& bq = zapis.wez(kolejka, Krok::Kolejka);
        std::vector<PozycjaUtargu> linie;
        // An existing queue wins over the order: its lines are printed as they stand, even where
        // the order's positions differ. A queue cut off in the middle is not used, as the receipt
        // would lack lines.
        if (bq.istnieje()) {
            const auto o = CzytajRekordy<PozycjaUtargu>(bq.czytaj());
            if (o.urwany) BladUrwanegoPliku(kolejka);
            linie = o.rekordy;
        } else {
            // Any answer other than OK leaves before anything is staged.
            if (d.Komunikat(QStringLiteral("Paragon do tego zamówienia już nie istnieje czy chcesz wykonać paragon ponownie! "),
                            Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Paragon do zamówienia!")) != Odpowiedz::OK)
                return false;
            for (const PozycjaZamowienia& p : zam.pozycje) linie.push_back(LiniaUtarguFaktury(p));
        }
        krok = Krok::Ramki;
        std::vector<LiniaParagonu> doParagonu;
        // The size is read before the push, hence the + 1: the first line gets 0 + 1 = 1.
        for (const PozycjaUtargu& l : linie)
            doParagonu.push_back({l.Nazwa.tekst(), l.Ilosc.tekst(), l.JednostkaMiary.tekst(), l.CenaBrutto.tekst(),
                                  l.StawkaVat.tekst(), static_cast<int>(doParagonu.size()) + 1});
        const BudowaParagonu budowa = ZbudujParagon(doParagonu, stan.parametry.StawkiVat);
        if (!budowa.paragon) {
            Odmowa(d, budowa.odmowa);
            return false;
        }
        // The kept receipt and the marked order, ready before the first frame and put in place after the last.
        krok = Krok::Paragon;
        // The kept receipt holds the same lines that were sent to the printer, whether they came
        // from the queue or from the order.
        zapis.zapisz(zachowany, NazwaTymczasowaDla(zachowany), ZapiszRekordy(linie, Ksztalt::WierszNaRekord));
        // The removal goes into the same save as the kept receipt, so the lines do not leave the
        // queue without being kept.
        if (bq.istnieje()) zapis.usun(kolejka);
        krok = Krok::Zamowienie;
        NaglowekZamowienia& h = zam.naglowek;
        h.Adnotacja = Item::Tekst(QStringLiteral("z zamówienia: nr") + nnnnn);
        // The field packs several codes into one text, so it is unpacked, three codes are replaced
        // and the whole is packed again; building it from scratch would lose the others.
        KodyJpk kody = KodyJpk::Rozpakuj(h.KodyJpk.tekst());
        // A number of only spaces is stored as empty; any other text is stored as typed, outer
        // spaces included.
        kody.nrSamochodu = z.TxtNrSamochodu.trimmed().isEmpty() ? QString() : z.TxtNrSamochodu;
        // The order number is passed as an integer, so "00123" becomes 123; text that is no number
        // would give 0.
        kody.status = StatusZamowienia::WplataZad(LiczbaCalkowita<long long>(nnnnn).value_or(0), stan.data.DataListy);
        kody.uwagi = z.txtUwaga;
        h.KodyJpk = Item::Tekst(kody.Spakuj());
        // The mark takes the year and month from the document date, not from the order's name:
        // 05-03-2026 gives "Fs2603.dat".
        const QString znak = QStringLiteral("Fs") + stan.data.DataListy.right(2) + stan.data.DataListy.mid(3, 2) + QStringLiteral(".dat");
        // Every position is marked, and the check near the top looks for this "Fs" prefix on a
        // later attempt.
        for (PozycjaZamowienia& p : zam.pozycje) p.ZnacznikPozycji = Item::Tekst(znak);
        zapis.zapisz(plik, NazwaTymczasowaDla(plik), ZapiszPlikZamowienia(zam));
        zapis.przygotuj();
        krok = Krok::Port;
        WyslijParagonPrzedZapisem(zapis, uslugi, stan, *budowa.paragon);
        krok = Krok::Paragon;
        zapis.dokoncz();
    } catch (const Blad& b) {
        // A failure on taking the order file can thus show 420 although krok is still 44. While
        // the frames are being sent the port's number stands.
        if (zapis.krokBledu() != 0 && krok != Krok::Port) krok = zapis.krokBledu();
        PokazBlad(d, b, krok, BladParagonuZamowienia());
        return false;
    }
    // Reached only when the save is finished, so the window does not show an order as realised
    // after a refusal or an error.
    z.zrealizowane = true;
    return true;
}
