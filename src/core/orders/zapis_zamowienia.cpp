/*
 * Saves the order on the screen: the order file, the reservation tags in the goods file and, for a
 * new order, the numbering table, all committed together. ZapiszZamowienie first checks the boxes,
 * settles the number and the status and prepares the goods file. Only then does it hand the
 * contents to one ZapisWieluPlikow and commit them. A refusal shows its message and leaves as
 * Odmowa, a failure arrives as Blad and is reported with its step. The window's order is updated
 * only after the commit, so either way it stays as the user typed it.
 */
#include "core/orders/zapis_zamowienia.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/documents/plik_zamowienia.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/orders/rezerwacje.h"
#include "core/orders/zamowienie.h"
#include "core/ports/dialogs.h"
#include "core/sales/dane_faktury.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/zapis_faktury.h"

namespace {
namespace P = KolumnaPozycji;

// A check of the first phase that refuses the order: its message is shown, nothing is written.
struct Odmowa {};
// Call it only inside the try of ZapiszZamowienie, which catches Odmowa and adds no second
// message. Since it never returns, the code after a check may rely on what was checked.
[[noreturn]] void Odmow(Dialogs& d, const QString& tekst, Ikona ikona, const QString& tytul = TytulProgramu()) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
    throw Odmowa{};
}

// Shared by two refusals: an empty number box and a number that reads below 1.
const QString& BrakNumeru() {
    static const QString t = QStringLiteral("Nie wpisany nr Faktury - to ważne!! ");
    return t;
}

// The first failed check ends the save. A surname or a post office alone is enough for the
// address. The telephone is required too, although its message carries only the information icon.
void Sprawdz(const ZamowienieNaEkranie& z, Dialogs& d) {
    if (z.txtNumerKolejnyZamowienia.isEmpty()) Odmow(d, BrakNumeru(), Ikona::Wykrzyknik);
    if (z.txtNazwisko.isEmpty() && z.txtPoczta.isEmpty())
        Odmow(d, QStringLiteral("Nie wpisane dane adresowe- to ważne!! "), Ikona::Krytyczna);
    if (z.txtTelefon.isEmpty()) Odmow(d, QStringLiteral("Telefon do klienta może sie przydać"), Ikona::Informacja);
}

// The currency block of every line. An order in EUR needs a real rate date and a rate of six characters
// that reads 0,0001 to 9,9999; the boxes are never rewritten.
BlokWaluty Waluta(const ZamowienieNaEkranie& z, const AppState& stan, Dialogs& d) {
    // An order that is not in a foreign currency keeps this rate, and its rate boxes are not
    // checked.
    QString kurs = QStringLiteral("1,0000");
    if (FakturaWalutowa(z.cmbWalutaKl)) {
        // The length is tested besides the date itself, so a short form such as "1-3-2024" (8
        // characters) is refused even if it reads as a date.
        if (z.txtDataKURSU.trimmed().size() != 10 || !DataZPola(z.txtDataKURSU.trimmed()))
            Odmow(d, QStringLiteral("Zastanów się co robisz !! Zamówienie w EURO i brak daty Kursu  "), Ikona::Krytyczna,
                  QStringLiteral(" Błąd ! "));
        // "4,1234" has the six characters, "4,12" is refused. The lines get the text OdczytajKurs
        // gives back, not the box's.
        const std::optional<KursWaluty> k = OdczytajKurs(z.txtKursNBP);
        if (!k || z.txtKursNBP.trimmed().size() != 6)
            Odmow(d, QStringLiteral("Zastanów się co robisz !! Zamówienie w EURO i źle  wpisany kurs waluty (4,1234) !! "),
                  Ikona::Krytyczna, QStringLiteral(" Błąd ! "));
        kurs = k->tekst;
    }
    BlokWaluty b = BlokWaluty::ZOkna(z.cmbWalutaKl, z.txtDataKURSU.trimmed(), kurs, stan.data.DataListy);
    b.rozliczenie = z.Option3 ? QStringLiteral("01") : QStringLiteral("02");
    return b;
}

// The number, date and status are parameters because the save settles them: the number taken may
// differ from the box, and a rewritten order's status comes from its file.
DaneNaglowkaZamowienia DaneNaglowka(const ZamowienieNaEkranie& z, const AppState& stan, long long numer,
                                    const QDate& data, const QString& status) {
    DaneNaglowkaZamowienia h;
    h.nrRekorduKlienta = z.nrRekorduKlienta;
    h.nazwisko = z.txtNazwisko;
    h.imie = z.txtImie;
    h.prefiksNip = z.txtNIPSEU;
    h.nip = z.txtNip;
    h.kodPocztowy = z.txtKodK;
    h.poczta = z.txtPoczta;
    h.miejscowosc = z.txtMiejscowosc;
    h.ulica = z.txtUlica;
    h.nrDomu = z.txtNrDomu;
    h.nrLokalu = z.txtNrLokalu;
    h.skrot = z.txtSkrotK;
    // Only Option1 is stored, so "Nie" and no choice at all both give false.
    h.zVat = z.Option1;
    h.telefon = z.txtTelefon;
    h.zaliczka = z.txtZaliczkaKL;
    h.formaPlatnosci = z.CmbSposobPlatnosci;
    h.terminPlatnosci = z.txtTerminPlatnosci;
    h.numer = numer;
    h.data = data;
    h.odbiorca = z.txtOdbiorca;
    h.nrSamochodu = z.TxtNrSamochodu;
    h.status = status;
    h.uwagi = z.txtUwaga;
    h.magazyn = stan.wlasna.SymbolMagazynu;
    return h;
}

// The saved order of the window: asked about, and its first status read under its hold.
bool PytanieODopisanie(Dialogs& d) {
    d.Komunikat(QStringLiteral("Zamówienie to już zostało wczśniej zapisane"), Przyciski::OK, Ikona::Informacja,
                QStringLiteral("Nie można zapisywać ponownnie"));
    // Only the exact answer "tak" goes on. Cancel, an empty answer or "Tak" with a capital ends
    // the save.
    const std::optional<QString> odp = d.Zapytaj(QStringLiteral("Czy napewno chcesz dopisac coś do zamowienia ? = "),
                                                 QStringLiteral("Dopisanie do zamówienia "), QStringLiteral("tak"));
    return odp && *odp == u"tak";
}

}  // namespace

WynikZapisuZamowienia ZapiszZamowienie(AppState& stan, ZamowienieNaEkranie& z, Dialogs& d,
                                       const ZapisWieluPlikow::PunktKroku& punkt) {
    namespace K = KrokZapisuZamowienia;
    WynikZapisuZamowienia w;
    // Until the commit the result carries the number as typed, so a refused save gives back the
    // box's text.
    w.numer = z.txtNumerKolejnyZamowienia;
    // Moved forward before each stage, because the error report names the step it holds.
    int krok = K::Sprawdzenie;
    // Declared outside the try so that the Blad handler can still ask it for the failing step;
    // empty until the checks have passed.
    std::optional<ZapisWieluPlikow> zapis;
    try {
        // ---- the first phase: nothing is written
        Sprawdz(z, d);
        const long long wpisany = WpisanyNumer(z.txtNumerKolejnyZamowienia);
        const std::optional<QDate> data = DataZPola(z.txtDataSprzedazy);
        // Everything below dereferences the date, so this must come first. The message is already
        // shown here, hence a plain return instead of Odmow.
        if (!data || z.txtDataSprzedazy.trimmed().size() != 10) {
            KomunikatBrakuDaty(d);
            return w;
        }
        // Tested before the number is narrowed to int for PobierzNumerZapisu.
        if (wpisany > kNajwyzszyNumer)
            Odmow(d, KomunikatNajwyzszegoNumeru(MiejsceNumeruDokumentu(stan, RodzajNumeru::Zamowienie, z.txtDataSprzedazy), wpisany),
                  Ikona::Wykrzyknik);
        if (wpisany < 1) Odmow(d, BrakNumeru(), Ikona::Wykrzyknik);
        // An order without lines has nowhere to put a currency block, so its rate and rate date
        // are not demanded.
        const BlokWaluty blok = z.pozycje.empty() ? BlokWaluty{} : Waluta(z, stan, d);

        // The order the window loaded is written again under its own name; any other number is a new order.
        krok = K::Numer;
        // The name holds year, month and number but no day. With "Zs240300017.dat" loaded, another
        // day of March 2024 still rewrites it, while April or number 18 makes a new order.
        const bool dopisanie = !z.plikZapisany.isEmpty() && PlikZamowieniaNaEkranie(z) == z.plikZapisany;
        if (dopisanie && !PytanieODopisanie(d)) return w;

        const QString katalog = KatalogFirmy(stan);
        zapis.emplace(katalog);
        zapis->ustawPunktKroku(punkt);
        std::optional<PobranyNumer> pobrany;
        long long numer = wpisany;
        if (!dopisanie) {
            krok = K::Numeracja;
            // From here on numer counts, not the typed number. An empty pobrany marks a rewritten
            // order, which leaves the numbering table alone.
            pobrany = PobierzNumerZapisu(*zapis, stan, RodzajNumeru::Zamowienie, z.txtNumerKolejnyZamowienia,
                                         z.numerProponowany, static_cast<int>(wpisany), z.txtDataSprzedazy, krok);
            numer = pobrany->numer;
        }
        const QString nazwa = NazwaPlikuZamowienia(*data, numer);

        // The order file; a missing ZamowieniaS folder is made on the way.
        krok = K::Zamowienie;
        const Sciezka plik = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuZamowienia(*data, numer));
        QString status = StatusZamowienia::Kompletowane(numer, stan.data.DataListy);
        // A rewritten order keeps the status found in its file, so saving it again does not set it
        // back to the starting one. A new order must not land on an existing file of the same
        // number and month.
        if (dopisanie) {
            const BlokadaZapisu& b = zapis->wez(plik, krok);
            const OdczytZamowienia zapisane = CzytajZamowienie(b.czytaj());
            status = StatusZamowienia::ZNaglowka(zapisane.faktura.naglowek);
        } else if (DokumentZapisany(*zapis, plik, krok)) {
            Odmow(d, QStringLiteral("Zamówienie nr ") + NumerDokumentuTekst(numer) + QStringLiteral(" z miesiąca ") +
                         z.txtDataSprzedazy.mid(3) + QStringLiteral(" już jest zapisane (") + nazwa +
                         QStringLiteral(") - zmień numer zamówienia !"),
                  Ikona::Wykrzyknik);
        }

        // The goods file: the order's old tags out of every record, one tag for each current line.
        krok = K::Towary;
        const int miesiac = data->month();
        const QString znak = ZnacznikPozycjiZamowienia(*data, numer);
        std::vector<RezerwacjaLinii> rezerwacje;
        for (const WierszPozycji& p : z.pozycje) {
            const double nr = LiczbaNaPoczatku(p[P::NrTowaru], Przecinek::JakKropka);
            // A line whose goods number does not read above zero reserves nothing, yet it is still
            // written to the order file below.
            if (nr > 0) rezerwacje.push_back({nr, ZnacznikRezerwacji::Znacznik(numer, miesiac, p[P::Ilosc])});
        }
        std::optional<PrzepisanyPlikTowarow> towary;
        // A rewritten order that has lost all its lines still needs this pass, or its old tags
        // would stay in the goods. A new order without lines has no tags to set or remove.
        const bool zTowarami = !z.pozycje.empty() || (dopisanie && SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).istniejePlik());
        if (zTowarami) {
            towary = PrzygotujRezerwacje(*zapis, stan, ZnacznikRezerwacji::Przedrostek(numer, miesiac), rezerwacje, d,
                                         K::ZapisTowarow);
            // Refusing here, before the first zapisz, keeps an order from being saved without its
            // reservations.
            if (!towary)
                Odmow(d, QStringLiteral("Zmiany nie zrealizowane !"), Ikona::Krytyczna,
                      QStringLiteral(" Blokada dostępu do bazy towarowej ! "));
        }

        // ---- the second phase: one save of several files
        krok = K::Zamowienie;
        PlikZamowienia pz;
        pz.naglowek = NaglowekZamowieniaZDanych(DaneNaglowka(z, stan, numer, *data, status));
        pz.pozycje.reserve(z.pozycje.size());
        for (const WierszPozycji& p : z.pozycje)
            pz.pozycje.push_back(PozycjaZamowieniaZWiersza(p, blok, stan.data.DataListy, znak));
        zapis->zapisz(plik, NazwaTymczasowaDla(plik), ZapiszPlikZamowienia(pz));
        if (towary) zapis->zapisz(towary->sciezka, towary->tymczasowy, towary->tresc);
        if (pobrany) ZapiszTabele(*zapis, *pobrany);
        // The lines after this run only when the commit did not throw, so zapisano is true only
        // for a committed order.
        zapis->zatwierdz();
        w.zapisano = true;
        // The blank in front matches the form of the number box: 17 becomes " 17".
        w.numer = u' ' + QString::number(numer);
        w.plik = nazwa;
        if (!z.pozycje.empty()) stan.klient.Waluta = blok.waluta;
    } catch (const Odmowa&) {
        return w;
    } catch (const Blad& b) {
        // Several files are written while krok still names the order file, so the step noted by
        // zapis is the more exact one; 0 means it noted none.
        if (zapis && zapis->krokBledu() != 0) krok = zapis->krokBledu();
        if (b.numer() == NumerBledu::PlikOtwarty)
            d.Komunikat(QStringLiteral(" Zbiór już otwarty do zapisu - moment "), Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        else
            PokazBlad(d, b, krok, BladZamowienia());
        return w;
    }
    z.txtNumerKolejnyZamowienia = w.numer;
    z.txtRabaTS = QStringLiteral("0");
    // The window now counts as holding this saved order: another save with the same number and
    // month takes the rewriting path and asks first.
    z.plikZapisany = w.plik;
    z.numerProponowany.clear();
    stan.pozycje.LicznikPozycji = 0;
    stan.dokument.PlikDokumentu = w.plik;
    d.Komunikat(QStringLiteral("Zamówienie zapisane "), Przyciski::OK, Ikona::Wykrzyknik,
                QStringLiteral("Przejście do ew. korekty w ewidencji zamówień  !"));
    return w;
}
