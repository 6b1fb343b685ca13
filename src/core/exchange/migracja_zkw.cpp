/*
 * Replaces the firm's customer or contractor file with one built from a ZKW file lying in the firm
 * folder. MigrujZZkw asks two questions, and only two Yes answers lead to Importuj, which reads
 * and checks the whole source before it touches the target. PlikZMigracji then turns the records
 * into the new file's bytes, one converter per kind, and these go in through a temporary file.
 * Opis supplies the paths and the wording for both kinds, so the questions and the import work
 * from the same table.
 */
#include "core/exchange/migracja_zkw.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/sciezka.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/klient.h"
#include "core/records/kontrahent.h"

namespace {

// Builds a fresh text item from the source field's text, so the target field is text whatever kind
// of item the source held.
Item Tekst(const Item& i) { return Item::Tekst(i.tekst()); }
Item Tekst(const char16_t* t) { return Item::Tekst(QString::fromUtf16(t)); }

// Every field is first set to empty text, then the known ones are overwritten. The fill must stay
// first: run later, it would wipe the copied values. A field not assigned below therefore ends up
// as empty text, not as a default Item.
Klient KlientZZkw(const RekordZkw& z, int nr) {
    Klient k;
    std::apply([](auto&... p) { ((p = Item::Tekst(QString())), ...); }, k.pola());
    k.Nrkl = Item::Liczba(nr);
    k.NazwiskoKl = Tekst(z.Nazwa);
    k.ImieKl = Tekst(z.Imie);
    k.MiejscowoscKl = Tekst(z.Miejscowosc);
    k.UlicaKl = Tekst(z.Ulica);
    k.TelefonKl = Tekst(z.Telefon);
    k.KodKl = Tekst(z.KodPocztowy);
    // Not copied from the source record; a single space is stored, which differs from the empty
    // text of the general fill.
    k.NipKl = Tekst(u" ");
    k.VatKl = Tekst(u"V");
    k.NrDomuKl = Tekst(z.NrDomu);
    k.UwagiKL = Tekst(z.Uwagi);
    k.SkrotKl = Tekst(z.Skrot);
    k.NrAktywnegoKontaKl = Item::Liczba(0);
    k.NrSamochodu = Item::Liczba(0);
    k.NRIdentyfikacyjnyKL = Item::Liczba(0);
    k.NipSEU = Tekst(u" ");
    k.WalutaKL = Tekst(u"PLN");
    return k;
}

// Works like KlientZZkw, but the general fill is one space instead of empty text, so the two fills
// can't be merged without changing the written fields. The source's Imie goes into NazwaCd here.
Kontrahent KontrahentZZkw(const RekordZkw& z, int nr) {
    Kontrahent k;
    std::apply([](auto&... p) { ((p = Item::Tekst(QStringLiteral(" "))), ...); }, k.pola());
    k.Nr = Item::Liczba(nr);
    k.Nazwa = Tekst(z.Nazwa);
    k.NazwaCd = Tekst(z.Imie);
    k.Miejscowosc = Tekst(z.Miejscowosc);
    k.Ulica = Tekst(z.Ulica);
    k.Telefon = Tekst(z.Telefon);
    k.KodPocztowy = Tekst(z.KodPocztowy);
    k.RodzajPlatnikaVat = Tekst(u"V");
    k.NrDomu = Tekst(z.NrDomu);
    k.Uwagi = Tekst(z.Uwagi);
    k.Skrot = Tekst(z.Skrot);
    k.KodyKontrahenta = Item();  // empty lines, not even quotes
    k.WyborRachunku = Item();
    // Empty text, set apart from both the one-space fill and the default Items above.
    k.DataZmiany = Item::Tekst(QString());
    k.WalutaKontrahenta = Tekst(u"PLN");
    return k;
}

// Opis fills this by position, so the order of the members must match its lists. Both paths are
// relative to the firm folder.
struct OpisMigracji {
    QString zrodlo, cel, pytanie1, tytul1, pytanie2, tytul2;
};

OpisMigracji Opis(MigracjaZkw rodzaj) {
    if (rodzaj == MigracjaZkw::Klienci)
        return {QStringLiteral("kilient.dta"), QStringLiteral("klienci\\klient.dta"),
                QStringLiteral("Napewno chcesz podmienić klientow i kontrahentow z FTP ???"),
                QStringLiteral("Musisz mieć Pliki z ZKW Klient.dta i Dostawcy.dta w katalogu głównym programu "
                               "Rizivuv "),
                QStringLiteral("Czy masz z ZKW zbiór w rIzivuv?"), QStringLiteral("Zamiana pliku Klient.dta ")};
    return {QStringLiteral("dostawcy.dta"), QStringLiteral("kontrah\\kontrah.dta"),
            QStringLiteral("Napewno chcesz podmienić kontrahentow z FTP ???"),
            QStringLiteral("Musisz mieć Pliki z ZKW dostawcy.dta i Dostawcy.dta w katalogu głównym programu "
                           "Rizivuv "),
            QStringLiteral("Czy masz z ZKW zbiór kontrahentow w rIzivuv?"), QStringLiteral("Zamiana pliku Kontrah.dta ")};
}

void Odmowa(Dialogs& d, const QString& tekst) { d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna); }

// The import itself, after both questions were answered Yes.
WynikMigracji Importuj(const AppState& stan, MigracjaZkw rodzaj, Dialogs& dialogs, const PunktPrzepisania& punkt) {
    WynikMigracji wynik;
    const OpisMigracji o = Opis(rodzaj);
    const QString firma = KatalogFirmy(stan);
    const Sciezka zrodlo = ZnajdzSciezke(firma, o.zrodlo);
    // The refusals here and below return the untouched result, with zapisano false, before the
    // target path is even looked up.
    if (!zrodlo.istniejePlik()) {
        Odmowa(dialogs, QStringLiteral("Brak pliku ") + zrodlo.pelna() + QStringLiteral(" - zbiór nie zmieniony !"));
        return wynik;
    }
    const OdczytZbioru<RekordZkw> odczyt = CzytajZbior<RekordZkw>(CzytajPlik(zrodlo), 120);
    // A source cut off inside a record is refused as a whole: the records read before the break
    // are not imported either.
    if (!odczyt.caly()) {
        Odmowa(dialogs, QStringLiteral("Plik ") + zrodlo.pelna() + QStringLiteral(" urwany w rekordzie ") +
                            QString::number(odczyt.rekordPrzerwania) + QStringLiteral(" - zbiór nie zmieniony !"));
        return wynik;
    }
    // Without this check a source with no records would replace the existing target with a file
    // built from none.
    if (odczyt.rekordy.empty()) {
        Odmowa(dialogs, QStringLiteral("Plik ") + zrodlo.pelna() + QStringLiteral(" jest pusty - zbiór nie zmieniony !"));
        return wynik;
    }
    const Sciezka cel = ZnajdzSciezkeTworzac(firma, o.cel);
    // The new content is built in full before the write starts. An exception from either step
    // skips the two assignments below, so zapisano turns true only once the write has returned.
    ZapisPrzezPlikTymczasowy(cel, NazwaTymczasowaDla(cel), PlikZMigracji(rodzaj, odczyt.rekordy), punkt);
    wynik.zapisano = true;
    wynik.rekordy = static_cast<int>(odczyt.rekordy.size());
    return wynik;
}

}  // namespace

// Numbers come from the position in the source alone, starting at 1: three records get 1, 2 and 3
// in file order.
QByteArray PlikZMigracji(MigracjaZkw rodzaj, const std::vector<RekordZkw>& rekordy) {
    int nr = 0;
    if (rodzaj == MigracjaZkw::Klienci) {
        std::vector<Klient> klienci;
        for (const RekordZkw& z : rekordy) klienci.push_back(KlientZZkw(z, ++nr));
        return ZapiszKlientow(klienci);
    }
    std::vector<Kontrahent> kontrahenci;
    for (const RekordZkw& z : rekordy) kontrahenci.push_back(KontrahentZZkw(z, ++nr));
    return ZapiszKontrahentow(kontrahenci);
}

WynikMigracji MigrujZZkw(const AppState& stan, MigracjaZkw rodzaj, Dialogs& dialogs,
                         const PunktPrzepisania& przedZamiana) {
    const OpisMigracji o = Opis(rodzaj);
    WynikMigracji wynik;
    // The second question is asked only after Yes to the first; any other answer leaves the result
    // at its defaults.
    if (dialogs.Komunikat(o.pytanie1, Przyciski::TakNie, Ikona::Informacja, o.tytul1) == Odpowiedz::Tak &&
        dialogs.Komunikat(o.pytanie2, Przyciski::TakNie, Ikona::Informacja, o.tytul2) == Odpowiedz::Tak) {
        // When Importuj throws, the assignment never happens and wynik keeps its defaults. Only
        // Blad is caught here; other exceptions pass on to the caller.
        try {
            wynik = Importuj(stan, rodzaj, dialogs, przedZamiana);
        } catch (const Blad& b) {
            PokazBlad(dialogs, b, 3, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik,
                                               .ikona = Ikona::Krytyczna});
        }
    }
    dialogs.Komunikat(QStringLiteral("Rekord przetworzony!"), Przyciski::OK, Ikona::Wykrzyknik);
    return wynik;
}
