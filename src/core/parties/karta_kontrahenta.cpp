/*
 * Moves one supplier between the supplier file, the boxes of a card and the hand-over group of the
 * purchase invoice. The load copies a record into PolaKarty, the save builds a fresh record from
 * the same boxes, and both go through one table of plain items so that reading and writing agree.
 * A chosen supplier is identified by position and name together, through the KluczKarty which the
 * caller keeps from load to save and which a successful save renews. File errors are caught here
 * and end as a message or a quiet return. Closing the card is separate work on the workstation
 * record and touches no supplier data.
 */
#include "core/parties/karta_kontrahenta.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/nip.h"
#include "core/common/teksty.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/ports/dialogs.h"
#include "core/records/ustawienia_stanowiska.h"

namespace {

// Steps of the save's failure message: before the supplier file is read, and from its reading on.
constexpr int kKrokDopisania = 0;
constexpr int kKrokPrzepisania = 2;

// The boxes that show their item as stored and store it as typed.
struct PoleWprost {
    // A pointer to a member, so one loop can reach the box of whichever card it is given.
    QString PolaKarty::*pole;
    int pozycja;
};
// Read by PokazRekord and RekordZKarty alike, so a row added here is both shown and saved. These
// 18 items and the ten that RekordZKarty sets by name make up items 2 to 29; an item missing from
// both would be saved empty, because the record is built from nothing.
const PoleWprost kPolaWprost[] = {
    {&PolaKarty::txtUlicaK, 5},     {&PolaKarty::txtTelK, 6},        {&PolaKarty::txtKODK, 7},
    {&PolaKarty::txtRodzajPlatnikaK, 9}, {&PolaKarty::txtNumerDomuK, 11}, {&PolaKarty::txtWOJK, 12},
    {&PolaKarty::txtKodKontrahenta, 13}, {&PolaKarty::txtUwagiK, 15},    {&PolaKarty::txtKonto2K, 18},   {&PolaKarty::txtFaxK, 19},
    {&PolaKarty::txtKomorkaK, 20},  {&PolaKarty::txtMailK, 21},      {&PolaKarty::txtWWWK, 22},
    {&PolaKarty::txtPowK, 23},      {&PolaKarty::txtGMINK, 24},      {&PolaKarty::txtRegonK, 26},
    {&PolaKarty::txtlokK, 27},      {&PolaKarty::cmbWalutaKH, 29},
};

// Only leading white space goes and trailing spaces stay. A text of nothing but spaces comes back
// empty, which lets the town fall back to the post office in RekordZKarty.
QString BezWiodacych(const QString& t) {
    qsizetype p = 0;
    while (p < t.size() && t[p].isSpace()) ++p;
    return t.mid(p);
}

// A name longer than one character begins with an upper-case letter.
QString ZWielkiejLitery(const QString& t) {
    // "kowalski" becomes "Kowalski", while "k" and an empty text return unchanged; letters after
    // the first keep their case.
    if (t.size() <= 1) return t;
    return t.left(1).toUpper() + t.mid(1);
}

void PokazRekord(PolaKarty& p, const Kontrahent& k) {
    // The table goes first because it fills txtRodzajPlatnikaK (item 9), from which the document
    // type is worked out further down.
    for (const PoleWprost& w : kPolaWprost) p.*w.pole = k.pole(w.pozycja).tekst();
    p.txtSkrotK = k.Skrot.tekst().toUpper();
    p.lbNazwaFirmyK = k.Skrot.tekst();
    p.txtNazwiskoK = k.Nazwa.tekst();
    p.txtImieK = k.NazwaCd.tekst();
    p.txtNIPpesK = k.Nip.tekst();
    p.txtKonto1K = k.Rachunek1.tekst();
    p.txtPocztK = k.Poczta.tekst().toUpper();
    p.txtMiejscK = k.Miejscowosc.tekst().toUpper();
    p.lbDataZmiany = k.DataZmiany.tekst();
    // The country and its codes by position whenever the item holds them, whatever the payer kind.
    KodyKontrahenta kody;
    if (KodyKontrahenta::RozpakujKraj(k.KodyKontrahenta.tekst(), kody)) {
        p.txtKraj = kody.Kraj;
        p.txtKodKrajuNadaniaNIP = p.txtZEU = kody.KodKrajuNip;
        p.txtKodKrajuSiedziby = kody.KodKrajuSiedziby;
    }
    // The defaults come after the unpacking, so they fill only what the item left empty, including
    // the case where it could not be unpacked at all.
    if (p.txtKraj.isEmpty()) p.txtKraj = QStringLiteral("POLSKA");
    if (p.txtKodKrajuNadaniaNIP.isEmpty()) p.txtKodKrajuNadaniaNIP = QStringLiteral("PL");
    if (p.txtKodKrajuSiedziby.isEmpty()) p.txtKodKrajuSiedziby = QStringLiteral("PL");
    p.LbKodTypuDokumentu = KodyKontrahenta::TypDokumentu(p.txtRodzajPlatnikaK);
    // Only the exact text "1" selects the second account; an empty item or any other text shows
    // the first.
    p.Option2 = k.WyborRachunku.tekst() == u"1";
    p.Option1 = !p.Option2;
}

}  // namespace

ZaladowanieKarty ZaladujKarteKontrahenta(AppState& stan, Dialogs& dialogs, const KluczKarty& klucz) {
    ZaladowanieKarty wynik;
    PolaKarty& p = wynik.pola;
    if (klucz.nowy()) {
        dialogs.Komunikat(QStringLiteral("Przy wpisie nowego kontrahenta należy wypełnić wszyskie czerwone pola "),
                          Przyciski::OK, Ikona::Informacja, {});
        p.txtNIPpesK = stan.klient.NipKlienta;
        p.txtKraj = QStringLiteral("POLSKA");
        p.txtKodKrajuNadaniaNIP = p.txtKodKrajuSiedziby = QStringLiteral("PL");
        p.txtRodzajPlatnikaK = QStringLiteral("V");
        return wynik;
    }
    // Set before the file is looked at, so the chosen row stays recorded even when the supplier is
    // then not found.
    stan.klient.WybranyWiersz = klucz.pozycja;
    Sciezka plik;
    // Starts as true so that an error while the path is being worked out counts as a missing file.
    bool brak = true;
    try {
        plik = PlikKontrahentow(stan);
        brak = !plik.istniejePlik();
    } catch (const Blad&) {
    }
    if (brak) {
        // Whatever the answer, nothing is made: a file comes with the first supplier written.
        dialogs.Komunikat(QStringLiteral("Nie znaleziono zbioru Wybrać! OK Zalozyc"), Przyciski::OKAnuluj,
                          Ikona::Pytanie, {});
        return wynik;
    }
    std::vector<Kontrahent> rekordy;
    try {
        rekordy = CzytajKontrahentow(plik).rekordy;
    } catch (const Blad&) {
        return wynik;
    }
    // Positions count from 1 and the vector from 0: position 3 is index 2. Position 0 has already
    // left as a new card, and a negative one turns into a huge unsigned index that the size check
    // below rejects.
    const std::size_t i = static_cast<std::size_t>(klucz.pozycja - 1);
    if (i >= rekordy.size() || rekordy[i].Nazwa.tekst() != klucz.nazwa || rekordy[i].NazwaCd.tekst() != klucz.nazwaCd)
        return wynik;
    PokazRekord(p, rekordy[i]);
    wynik.znaleziono = true;
    return wynik;
}

// The boxes are tidied in place before any file is opened, so the card shows the corrected texts
// even when the save then fails.
Kontrahent RekordZKarty(const AppState& stan, PolaKarty& p, bool nowy) {
    p.txtNazwiskoK = ZWielkiejLitery(p.txtNazwiskoK);
    p.txtImieK = ZWielkiejLitery(p.txtImieK);
    // Pads or cuts to exactly ten characters: "Abc" becomes "Abc" and seven spaces, and a longer
    // name keeps its first ten. It must follow the capitalisation above, whose result it takes. A
    // changed card may keep an empty short name.
    if (nowy && p.txtSkrotK.isEmpty()) p.txtSkrotK = (p.txtNazwiskoK.left(10) + QString(10, u' ')).left(10);
    if (p.txtKraj.isEmpty()) p.txtKraj = QStringLiteral("POLSKA");
    if (p.txtKodKrajuNadaniaNIP.isEmpty()) p.txtKodKrajuNadaniaNIP = QStringLiteral("PL");
    if (p.txtKodKrajuSiedziby.isEmpty()) p.txtKodKrajuSiedziby = QStringLiteral("PL");
    // The spaced account: 33 characters on a new card, 32 on a changed one.
    if (p.txtKonto1K.size() == (nowy ? 33 : 32)) p.txtKonto1K = KontoBezSpacji(p.txtKonto1K);

    QString nip = p.txtNIPpesK;
    // Only the local copy is cleaned, so the box goes on showing the number as typed. Ten
    // characters or fewer are stored untouched.
    if (nip.size() > 10) OczyscNip(nip);
    const QString poczta = nowy ? BezWiodacych(p.txtPocztK) : BezWiodacych(p.txtPocztK).toUpper();
    QString miejscowosc = BezWiodacych(p.txtMiejscK.toUpper());
    // A town left empty takes the post office in the case that one has by now: "Kutno" stays
    // "Kutno" on a new card and is "KUTNO" on a changed one. The town box itself stays empty.
    if (miejscowosc.isEmpty() && !poczta.isEmpty()) miejscowosc = poczta;
    // Built after the country defaults, so the packed item does not carry empty codes.
    const KodyKontrahenta kody{p.txtKraj, p.txtKodKrajuNadaniaNIP, p.txtKodKrajuSiedziby,
                               KodyKontrahenta::TypDokumentu(p.txtRodzajPlatnikaK), {}};

    Kontrahent k;
    for (const PoleWprost& w : kPolaWprost) k.pole(w.pozycja) = Item::Tekst(p.*w.pole);
    k.Nazwa = Item::Tekst(p.txtNazwiskoK);
    k.NazwaCd = Item::Tekst(p.txtImieK);
    k.Miejscowosc = Item::Tekst(miejscowosc);
    k.Nip = Item::Tekst(nip);
    k.Poczta = Item::Tekst(poczta);
    k.Rachunek1 = Item::Tekst(p.txtKonto1K);
    k.Skrot = Item::Tekst(p.txtSkrotK.toUpper());
    k.KodyKontrahenta = Item::Tekst(kody.Spakuj());
    k.WyborRachunku = Item::Tekst(p.Option1 ? QString() : QStringLiteral("1"));
    k.DataZmiany = Item::Tekst(stan.data.DataListy);
    return k;
}

bool ZapiszKarteKontrahenta(AppState& stan, Dialogs& dialogs, PolaKarty& pola, KluczKarty& klucz,
                            const PunktPrzepisania& przedZamiana) {
    const QString nieZapisano = QStringLiteral("zmiany nie zostały zapisane !");
    Kontrahent k = RekordZKarty(stan, pola, klucz.nowy());
    // PokazBlad receives this step, so the failure message can tell an append from a rewrite.
    int krok = klucz.nowy() ? kKrokDopisania : kKrokPrzepisania;
    try {
        const Sciezka plik = PlikKontrahentow(stan);
        if (klucz.nowy()) {
            DopiszKontrahenta(plik, std::move(k));
        } else {
            if (!plik.istniejePlik()) {
                KomunikatBrakuKontrahenta(dialogs, nieZapisano);
                return false;
            }
            OdczytKontrahentow odczyt = CzytajKontrahentow(plik);
            // The whole file is rewritten from this list, so a list cut short would lose the
            // records behind the break. The load has no such check, since it only shows what was
            // read.
            if (!odczyt.caly()) throw ZbiorNiepelny{odczyt.rekordPrzerwania};
            std::vector<Kontrahent>& rekordy = odczyt.rekordy;
            // The card's supplier is the record at its place, and only while that record still carries the
            // name it was loaded with: a namesake elsewhere in the file is never changed.
            const std::size_t i = static_cast<std::size_t>(klucz.pozycja - 1);
            if (i >= rekordy.size() || rekordy[i].Nazwa.tekst() != klucz.nazwa ||
                rekordy[i].NazwaCd.tekst() != klucz.nazwaCd) {
                KomunikatBrakuKontrahenta(dialogs, nieZapisano);
                return false;
            }
            // RekordZKarty leaves item 1 empty; the number must be taken over before the old
            // record is replaced.
            k.Nr = rekordy[i].Nr;
            rekordy[i] = std::move(k);
            PrzepiszKontrahentow(plik, PrzepisanieKontrahentow::Edycja, rekordy, przedZamiana);
            // The save may have changed the name, for instance "jan" to "Jan". Without the new key
            // a second save from the same open card would no longer recognise its own record. It
            // is read from the list because k has been moved from, and only after the rewrite, so
            // an error there leaves the old key.
            klucz.nazwa = rekordy[i].Nazwa.tekst();
            klucz.nazwaCd = rekordy[i].NazwaCd.tekst();
        }
    } catch (const ZbiorNiepelny& z) {
        KomunikatZbioruNiepelnego(dialogs, z.rekord);
        return false;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladKontrahentow());
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Zmiany zostały wprowadzone"), Przyciski::OK, Ikona::Wykrzyknik, {});
    return true;
}

// The group is filled before the name is checked, so it already holds the card's values when the
// answer is false.
bool KartaDoFakturyZakupu(AppState& stan, Dialogs& dialogs, PolaKarty& p) {
    PrzekazanieKontrahenta& g = stan.kontrahent;
    g.NazwaKontrahenta = ZamienCudzyslowy(p.txtNazwiskoK.trimmed());
    g.NazwaKontrahentaCd = ZamienCudzyslowy(p.txtImieK.trimmed());
    g.NipKontrahenta = p.txtNIPpesK;
    // One line with a leading space: code "00-950" and post office "Warszawa" give " 00-950
    // Warszawa".
    g.KodPocztaKontrahenta = u' ' + p.txtKODK + u' ' + p.txtPocztK;
    g.KodKrajuNip = p.txtKodKrajuNadaniaNIP;
    g.KodKrajuSiedziby = p.txtKodKrajuSiedziby;
    g.KodGrupyTowarowej = QStringLiteral("  ");
    g.MiejscowoscKontrahenta = p.txtMiejscK;
    g.UlicaKontrahenta = ZamienCudzyslowy(p.txtUlicaK.trimmed());
    g.NumerDomuKontrahenta = p.txtNumerDomuK;
    // The flat number goes over as typed, an empty one empty; the box then shows "brak".
    g.NumerLokaluKontrahenta = p.txtlokK;
    if (p.txtlokK.isEmpty()) p.txtlokK = QStringLiteral("brak");
    g.SkrotKontrahenta = p.txtSkrotK;
    g.RodzajKontrahenta = p.txtRodzajPlatnikaK;
    // The account and the REGON are the card's own: an earlier supplier's never reach the invoice.
    g.KontoKontrahenta = p.txtKonto1K;
    g.RegonKontrahenta = p.txtRegonK;
    // Tested on the trimmed name, so a box holding only spaces counts as empty.
    if (!g.NazwaKontrahenta.isEmpty()) return true;
    dialogs.Komunikat(QStringLiteral(" Brak nazwy kontrahenta nie jest możliwe wejście do zakupu"), Przyciski::OK,
                      Ikona::Krytyczna, {});
    return false;
}

bool ZamknijKarteKontrahenta(AppState& stan, Dialogs& dialogs) {
    // Shared by the ordinary rewrite and the repair of a short record, so both write the same firm
    // number.
    const auto numerFirmy = [&](UstawieniaStanowiska& r) {
        WczytajUstawieniaStanowiska(stan, r);
        r.NumerFirmy = Item::Liczba(stan.firma.NumerFirmy);
    };
    // Declared outside the try because the repair below needs the path again.
    Sciezka instalka;
    try {
        instalka = PlikStanowiska(stan.firma.SciezkaProgramu);
        const UstawieniaStanowiska zapisane =
            PrzepiszUstawieniaStanowiska(instalka, numerFirmy, stan.dostep.HasloAdministratora);
        stan.dostep.HasloStanowiska = zapisane.HasloStanowiska.tekst();
        return true;
    } catch (const Blad& b) {
        // Any failure but a record cut short leaves the workstation file as it was, and the card closes.
        if (b.numer() != NumerBledu::KoniecPliku) return false;
    }
    // A record of fewer than 8 items: what it holds, the rest from memory, written whole.
    try {
        OdczytStanowiska odczyt = CzytajUstawieniaStanowiskaCzesciowo(instalka);
        // The count of items read tells which ones the file supplied and which must come from
        // memory; the firm number is set after this, so it is not overwritten by the filling.
        UzupelnijUstawieniaStanowiska(odczyt.rekord, odczyt.przeczytane, stan);
        numerFirmy(odczyt.rekord);
        const UstawieniaStanowiska zapisane =
            ZapiszUstawieniaStanowiska(instalka, odczyt.rekord, stan.dostep.HasloAdministratora);
        stan.dostep.HasloStanowiska = zapisane.HasloStanowiska.tekst();
        dialogs.Komunikat(QStringLiteral("Został zmieniony zbior startowy sprawdz scieżkę, drukarkę  "), Przyciski::OK,
                          Ikona::Wykrzyknik, {});
    } catch (const Blad&) {
    }
    // Reached after a successful repair as well as a failed one, so false does not mean that
    // nothing was written.
    return false;
}
