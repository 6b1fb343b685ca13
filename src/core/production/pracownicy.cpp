/*
 * Reads the workers' file into a list and changes it one worker at a time. An append adds a single
 * record at the end; an edit or a deletion reads the records again from the held file, checks that
 * the chosen row is still the worker the grid shows, then renumbers and rewrites the whole file.
 * Each successful change returns the list read back from the file, so the caller replaces its own
 * list instead of patching it. A Blad during a change ends in one short message and an empty
 * result.
 */
#include "core/production/pracownicy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <utility>

namespace {
void PokazBladPracownikow(Dialogs& dialogs) { dialogs.Komunikat(QStringLiteral(" Bład"), Przyciski::OK, Ikona::Krytyczna); }

Sciezka Plik(const AppState& stan) { return SciezkaPracownikow(KatalogFirmy(stan)); }

// The workers of the held file; a file that does not read whole is refused (error 62 naming it).
std::vector<Pracownik> CzytajPodBlokada(const BlokadaZapisu& blokada) {
    // A missing file is parsed as empty bytes, so the first worker can be appended without a
    // separate path.
    OdczytPracownikow odczyt = CzytajPracownikow(blokada.istnieje() ? blokada.czytaj() : QByteArray());
    // Callers read before they write: rewriting from a partly read file would drop the records
    // after the break.
    if (!odczyt.caly()) BladUrwanegoPliku(blokada.plik());
    return std::move(odczyt.rekordy);
}

// The file's record of grid row `wiersz`, while it still is the worker the grid shows there.
bool TenSamPracownik(const std::vector<Pracownik>& plik, const ListaPracownikow& lista, int wiersz) {
    // Both lists are bounded because the file may have grown or shrunk since the grid was loaded.
    if (wiersz < 1 || wiersz > static_cast<int>(plik.size()) || wiersz > static_cast<int>(lista.pracownicy.size()))
        return false;
    // Only surname, first name and PESEL identify the worker; a changed Nr, date or remark does
    // not make the row refused.
    const Pracownik &a = plik[static_cast<std::size_t>(wiersz - 1)], &b = lista.pracownicy[static_cast<std::size_t>(wiersz - 1)];
    return a.Nazwisko.tekst() == b.Nazwisko.tekst() && a.Imie.tekst() == b.Imie.tekst() && a.PESEL.tekst() == b.PESEL.tekst();
}

// Nr 1 to n in file order; a number already right keeps its bytes.
void Numeruj(std::vector<Pracownik>& pracownicy) {
    // The counter is raised before the comparison, so the first worker gets 1. With row 2 of 3
    // deleted, the numbers 1 and 3 become 1 and 2, and only the second record is touched.
    long long i = 0;
    for (Pracownik& p : pracownicy)
        if (++i, p.Nr.surowe() != QByteArray::number(i)) p.Nr = Item::Liczba(i);
}

// The rewrite of the held file with `pracownicy`, then the list as written.
ListaPracownikow Przepisz(BlokadaZapisu& blokada, std::vector<Pracownik> pracownicy, const PunktPrzepisania& punkt) {
    // Numbering comes before the records are turned into bytes; later it would miss the file.
    Numeruj(pracownicy);
    blokada.przepisz(kNazwaTymczasowaPracownikow, ZapiszRekordy(pracownicy, Ksztalt::WierszNaRekord), punkt);
    return {CzytajPracownikow(blokada.czytaj()).rekordy, false};
}

// An empty Nr yields nothing instead of 0, which keeps a record without a number apart from a
// numbered one.
std::optional<double> NumerPracownika(const Pracownik& p) {
    if (p.Nr.pusty()) return std::nullopt;
    return LiczbaNaPoczatku(p.Nr.tekst(), Przecinek::KonczyLiczbe);
}
}  // namespace

ListaPracownikow WczytajPracownikow(const AppState& stan, Dialogs& dialogs) {
    ListaPracownikow l;
    const Sciezka plik = Plik(stan);
    if (!plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Utwórz zbior osób dopisz Nazwisko, Imie i Pesel  "), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral("Dopisanie osoby "));
        // Only a missing file sets this; one that exists but fails to read leaves it false and the
        // list empty or partial.
        l.brakPliku = true;
        return l;
    }
    try {
        OdczytPracownikow odczyt = CzytajPracownikow(CzytajPlik(plik));
        if (!odczyt.caly())
            PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna()),
                      odczyt.rekordPrzerwania, WzorBledu{.ikona = Ikona::Krytyczna});
        // Taken even after the message about a broken file, so the user still sees the records
        // before the break.
        l.pracownicy = std::move(odczyt.rekordy);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, WzorBledu{.ikona = Ikona::Krytyczna});
    }
    return l;
}

std::optional<PanelPracownika> PanelWiersza(const ListaPracownikow& lista, int wiersz) {
    if (wiersz < 1 || wiersz > static_cast<int>(lista.pracownicy.size())) return std::nullopt;
    const Pracownik& p = lista.pracownicy[static_cast<std::size_t>(wiersz - 1)];
    return PanelPracownika{p.Nazwisko.tekst(), p.Imie.tekst(), p.PESEL.tekst(), p.Uwagi.tekst()};
}

std::optional<ListaPracownikow> DopiszPracownika(const AppState& stan, Dialogs& dialogs, const PanelPracownika& panel) {
    try {
        BlokadaZapisu blokada(ZnajdzSciezkeTworzac(KatalogFirmy(stan), u"normy\\Ludzie.dta"));
        // Read under the same hold as the append, so the new number is worked out from the records
        // the new one joins.
        const std::vector<Pracownik> pracownicy = CzytajPodBlokada(blokada);
        Pracownik p;
        p.Nr = Item::Liczba(NumerNowegoRekordu(pracownicy, NumerPracownika));
        p.Nazwisko = Item::Tekst(panel.txtNazwisko);
        p.Imie = Item::Tekst(panel.txtImie);
        p.PESEL = Item::Tekst(panel.txtPesel);
        p.DataWpisu = Item::Tekst(stan.data.DataListy);
        p.Uwagi = Item::Tekst(panel.txtUwagi);
        QByteArray rekord;
        ZapiszRekord(rekord, p, Ksztalt::WierszNaRekord);
        // Only the new record's bytes are added; the existing ones are neither rewritten nor
        // renumbered.
        blokada.dopisz(rekord);
        return ListaPracownikow{CzytajPracownikow(blokada.czytaj()).rekordy, false};
    } catch (const Blad&) {
        PokazBladPracownikow(dialogs);
        return std::nullopt;
    }
}

std::optional<ListaPracownikow> ZapiszPracownika(const AppState& stan, Dialogs& dialogs, const ListaPracownikow& lista,
                                                 int wiersz, const PanelPracownika& panel,
                                                 const PunktPrzepisania& przedZamiana) {
    if (wiersz < 1 || wiersz > static_cast<int>(lista.pracownicy.size())) return std::nullopt;
    try {
        BlokadaZapisu blokada(Plik(stan));
        std::vector<Pracownik> pracownicy = CzytajPodBlokada(blokada);
        // Thrown before any field is set, so a row that no longer matches leaves the file as it
        // was and ends in the same message as other errors.
        if (!TenSamPracownik(pracownicy, lista, wiersz)) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku));
        // A reference into the vector: all fields must be set before the vector is moved into
        // Przepisz.
        Pracownik& p = pracownicy[static_cast<std::size_t>(wiersz - 1)];
        p.Nazwisko = Item::Tekst(panel.txtNazwisko);
        p.Imie = Item::Tekst(panel.txtImie);
        p.PESEL = Item::Tekst(panel.txtPesel);
        p.DataWpisu = Item::Tekst(stan.data.DataListy);
        p.Uwagi = Item::Tekst(panel.txtUwagi);
        p.PoleZapasowe = Item::Tekst(QString());
        return Przepisz(blokada, std::move(pracownicy), przedZamiana);
    } catch (const Blad&) {
        PokazBladPracownikow(dialogs);
        return std::nullopt;
    }
}

std::optional<ListaPracownikow> UsunPracownika(const AppState& stan, Dialogs& dialogs, const ListaPracownikow& lista,
                                               int wiersz, const PunktPrzepisania& przedZamiana) {
    if (wiersz < 1 || wiersz > static_cast<int>(lista.pracownicy.size())) return std::nullopt;
    try {
        BlokadaZapisu blokada(Plik(stan));
        std::vector<Pracownik> pracownicy = CzytajPodBlokada(blokada);
        if (!TenSamPracownik(pracownicy, lista, wiersz)) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku));
        // Grid rows count from 1 and the vector from 0: row 3 erases element 2.
        pracownicy.erase(pracownicy.begin() + (wiersz - 1));
        return Przepisz(blokada, std::move(pracownicy), przedZamiana);
    } catch (const Blad&) {
        PokazBladPracownikow(dialogs);
        return std::nullopt;
    }
}
