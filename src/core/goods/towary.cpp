/*
 * Builds the goods lists: the first opening, the switch between the two goods files, and the
 * filters by group, invoice, code or purchase date. A list is read whole into bytes, parsed by a
 * reader declared elsewhere, and returned in a result whose completion flag stays false when the
 * work stopped early. Opening first asks whether the document now open forbids it, then claims the
 * document mode, reads the goods, and only after that the groups and the receipt counter. Failures
 * are shown through Dialogs with a step number telling which stage broke, and the grid settings in
 * AppState are shared by all three routes.
 */
#include "core/goods/towary.h"

#include "core/common/bledy.h"
#include "core/common/hasla.h"
#include "core/common/program.h"
#include "core/formats/plik_danych.h"
#include "core/goods/remanent_miesieczny.h"
#include "core/records/licznik_paragonow.h"

#include <QFileInfo>

namespace {

void Pokaz(Dialogs& d, const QString& tekst) { d.Komunikat(tekst, Przyciski::OK, Ikona::Brak, TytulProgramu()); }

// A file that ends inside a record is named in the message.
void PokazBladListy(Dialogs& d, const BladListy& b, const Sciezka& plik) {
    // An error that already names a file is passed on unchanged; otherwise it is rebuilt with the
    // same number and description plus the path of the list's file. The step shown is the one the
    // list reader recorded.
    const Blad& blad = b.blad;
    PokazBlad(d, blad.plik().isEmpty() ? Blad(blad.numer(), blad.opis(), plik.pelna()) : blad, b.krok, BladTowarow());
}

}  // namespace

// Chooses the refusal by the mode of the open document. Modes not listed, a purchase invoice among
// them, give nullopt, which the caller takes as permission to go on.
std::optional<Odmowa> OdmowaListyTowarow(StanDokumentu tryb) {
    switch (tryb) {
    case StanDokumentu::sdFakturaSprzedazy:
        return Odmowa{QStringLiteral("Zapisz otwartą fakturę sprzedaży - sprzedaj na paragon, a nastepnie możesz "
                                     "kontynuować sprzedaż fakturową!"),
                      QStringLiteral("Uwaga - otwarta faktura do sprzedaży !")};
    case StanDokumentu::sdPrzesuniecieMM:
        return Odmowa{QStringLiteral("Zapisz otwarte przesuniecie MM - sprzedaj na paragon, a nastepnie możesz "
                                     "kontynuować przesuniecie topwaru MM!"),
                      QStringLiteral("Uwaga - otwarta przesuniecie towaru MM !")};
    case StanDokumentu::sdWydanieWZ:
        return Odmowa{QStringLiteral("Zapisz otwartą wydanie towaru WZ - sprzedaj na paragon, a nastepnie możesz "
                                     "kontynuować wydanie towaru WZ!"),
                      QStringLiteral("Uwaga - otwarte wydanie towaru WZ !")};
    case StanDokumentu::sdOperacjeBazowe:
        return Odmowa{QStringLiteral("Zapisz otwarte Operacje Bazowe - sprzedaj na paragon, a nastepnie możesz "
                                     "kontynuować operacje bazowe!"),
                      QStringLiteral("Uwaga - otwarte Operacje Bazowe !")};
    case StanDokumentu::sdParagon:
        return Odmowa{QStringLiteral("Otwarty paragon do wydruku - zamknij panel paragonu lub sprzedaj na paragon, a "
                                     "nastepnie możesz kontynuować "),
                      QStringLiteral("Uwaga - otwarte paragon do wydruku  !")};
    default:
        return std::nullopt;
    }
}

// Handles only the modes where base operations differ from the goods list and hands the rest to
// OdmowaListyTowarow. A purchase invoice is refused here though the list allows it, and an already
// open base operation is allowed though the list refuses it; an open receipt falls through to the
// list's own refusal.
std::optional<Odmowa> OdmowaOperacjiBazowych(StanDokumentu tryb) {
    switch (tryb) {
    case StanDokumentu::sdFakturaZakupu:
        return Odmowa{QStringLiteral("Zapisz otwartą fakturę zakupu - sprzedaj na paragon, a nastepnie możesz "
                                     "kontynuować przyjecie towaru na fakturę!"),
                      QStringLiteral("Uwaga - otwarta faktura do zakupu !")};
    case StanDokumentu::sdPrzesuniecieMM:
        return Odmowa{QStringLiteral("Zapisz otwarte przesuniecie MM - sprzedaj na paragon, a nastepnie możesz "
                                     "kontynuować przesuniecie topwaru MM!"),
                      QStringLiteral("Uwaga - otwarta przesyniecie towaru MM !")};
    case StanDokumentu::sdOperacjeBazowe:
        return std::nullopt;
    default:
        return OdmowaListyTowarow(tryb);
    }
}

// Asking also repairs the counter file: a missing one is created from a default record and counts
// as no open receipt. Read and write errors are left to the caller, which reports them as step
// 101.
bool ParagonOczekuje(const QString& katalogFirmy) {
    const Sciezka plik = SciezkaLicznikaParagonow(katalogFirmy);
    if (!plik.istniejePlik()) {
        ZapiszLicznikParagonow(plik, LicznikParagonow{});
        return false;
    }
    const OdczytLicznikaParagonow odczyt = CzytajLicznikParagonow(plik);
    // An incomplete counter is written back from the record just read, and the answer comes from
    // that same record.
    if (!odczyt.pelny) ZapiszLicznikParagonow(plik, odczyt.licznik);
    return odczyt.licznik.otwarty();
}

WynikOtwarciaListy OtworzListeTowarow(AppState& stan, Dialogs& dialogs, const PostepWczytania& postep) {
    WynikOtwarciaListy w;
    stan.tryby.ZrodloEdycjiTowaru = 2;
    // The mode must be tested before sdWyborTowaru is stored below, because that assignment
    // overwrites the value being tested.
    if (const auto o = OdmowaListyTowarow(stan.tryby.OtwartyDokument)) {
        dialogs.Komunikat(o->tekst, Przyciski::OK, Ikona::Krytyczna, o->tytul);
        w.odmowa = true;
        return w;
    }
    stan.tryby.OtwartyDokument = StanDokumentu::sdWyborTowaru;
    QString katalog;
    Sciezka plik;
    try {
        katalog = KatalogFirmy(stan);
        plik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladTowarow());
        return w;
    }
    // Stored before the busy check and the read, so the grid state names this file even when
    // opening stops at one of them.
    stan.siatka.SciezkaPliku = plik.pelna();
    if (PlikZajety(plik.pelna(), dialogs)) {
        dialogs.Komunikat(QStringLiteral("Zbiór towarów juz został otwarty !"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Sprawdź czy inna instancja programy  go w tej chwili nie wykorzystuje !"));
        return w;
    }
    QByteArray bajty;
    try {
        bajty = CzytajPlik(plik);
    } catch (const Blad& b) {
        // A missing goods file is the one failure that sets dopiszTowar. The user then sees two
        // messages, the hint to create the file and the general error of step 2.
        if (b.numer() == NumerBledu::BrakPliku) {
            Pokaz(dialogs, QStringLiteral(" Załóż zbiór towarów "));
            w.dopiszTowar = true;
        }
        PokazBlad(dialogs, b, 2, BladTowarow());
        return w;
    }
    w.lista = WczytajListeTowarow(std::move(bajty), postep);
    if (w.lista.blad) {
        PokazBladListy(dialogs, *w.lista.blad, plik);
        return w;
    }
    // A file cut inside a record: the whole records are listed and the user is told once which file it is.
    if (w.lista.urwany) PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna()), 2, BladTowarow());
    // A cut list skips this whole block, so the groups, the receipt preview and the editing access
    // keep their defaults, yet the opening still runs to its end.
    if (!w.lista.urwany) {
        // The group list, the receipt counter and the editing access.
        bool grupyUrwane = false;
        try {
            OdczytListyGrup g = ListaGrup(CzytajPlik(ZnajdzSciezke(katalog, u"parametry\\grupy.dta")));
            // Only the group vector is moved out of g, so its other members can still be read
            // below.
            w.grupy = std::move(g.grupy);
            grupyUrwane = g.urwany;
            stan.siatka.NumerGrupy = g.ostatnia.first;
            stan.siatka.NazwaGrupyTowarowej = g.ostatnia.second;
        } catch (const Blad& b) {
            PokazBlad(dialogs, b, 22, BladTowarow());
            return w;
        }
        // A cut group file gives a message but does not stop the opening; the counter is not read
        // and editing stays at its default. An error thrown while reading the groups, by contrast,
        // ends the opening at once.
        if (grupyUrwane) {
            Pokaz(dialogs, QStringLiteral(" Załóż grupy towarowe !!"));
        } else {
            try {
                w.podgladParagonu = ParagonOczekuje(katalog);
            } catch (const Blad& b) {
                PokazBlad(dialogs, b, 101, BladTowarow());
                return w;
            }
            w.edycja = HaslaStanowiskaIAdministratoraRowne(stan.dostep.HasloStanowiska, stan.dostep.HasloAdministratora);
        }
    }
    if (!w.lista.wiersze.empty()) {
        stan.siatka.KolumnaSiatki = 0;
        stan.siatka.ZnacznikKlawisza = 5;
    }
    ZapiszRemanentZSiatki(katalog, stan.data.DataListy, w.lista.wiersze);
    w.doKonca = true;
    return w;
}

// The number is left unset here, and the quantities and prices are stored as text items.
Towar RekordZastepczyPozostalych() {
    Towar t;
    t.Nazwa = Item::Tekst(QStringLiteral("Brak wpisanych danych"));
    t.CenaNettoZakupu = Item::Tekst(QStringLiteral("1"));
    t.StawkaVat = Item::Tekst(QStringLiteral("23"));
    t.Ilosc = Item::Tekst(QStringLiteral("1"));
    t.CenaBruttoSprzedazy = Item::Tekst(QStringLiteral("2"));
    t.JednostkaMiary = Item::Tekst(QStringLiteral("szt"));
    return t;
}

WynikListy PrzelaczPlikTowarowy(AppState& stan, PlikTowarowy rodzaj, Dialogs& dialogs) {
    WynikListy w;
    ListaTowarow& lista = w.lista;
    // Step 100 covers finding the path; 102 covers both creating the placeholder file and reading
    // the goods.
    int krok = 100;
    Sciezka plik;
    try {
        plik = SciezkaPlikuTowarowego(stan, rodzaj);
        krok = 102;
        // The placeholder is written only for the Pozostale file, only when it is absent, and only
        // when its folder exists. In other cases a missing file reaches the read below and is
        // reported as an error.
        if (rodzaj == PlikTowarowy::Pozostale && !plik.istniejePlik() && QFileInfo(plik.folder()).isDir()) {
            QByteArray linia;
            ZapiszRekord(linia, RekordZastepczyPozostalych(), Ksztalt::WierszNaRekord);
            DopiszDoPliku(plik, linia);
        }
        lista = WczytajPoPrzelaczeniu(CzytajPlik(plik));
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladTowarow());
        return w;
    }
    if (lista.blad) {
        PokazBladListy(dialogs, *lista.blad, plik);
        return w;
    }
    if (!lista.wiersze.empty()) {
        stan.siatka.KolumnaSiatki = 0;
        stan.siatka.ZnacznikKlawisza = 5;
    }
    w.pelna = true;
    return w;
}

WynikListy FiltrujListeTowarow(AppState& stan, ZamowienieFiltru& z, Dialogs& dialogs, const ListaWPamieci& wPamieci) {
    // Only the group filter can work on either goods file; the other kinds read Towary whatever
    // z.plik says.
    const PlikTowarowy rodzajPliku = z.rodzaj == RodzajFiltru::Grupa ? z.plik : PlikTowarowy::Towary;
    const auto bladZapisu = [&](const QString& nr) {
        dialogs.Komunikat(QStringLiteral("Błąd zapisu towaru nr ") + nr, Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Popraw w operacjach bazowych!"));
    };
    QByteArray bajty;
    Sciezka plik;
    try {
        plik = SciezkaPlikuTowarowego(stan, rodzajPliku);
        if (z.rodzaj == RodzajFiltru::Grupa) stan.siatka.SciezkaPliku = plik.pelna();
        bajty = CzytajPlik(plik);
    } catch (const Blad& b) {
        // A failed read is reported by kind: the group filter uses its own message with an empty
        // record number, the date filter returns without one, and invoice and code show the
        // general error of step 2.
        if (z.rodzaj == RodzajFiltru::Grupa) bladZapisu({});
        else if (z.rodzaj != RodzajFiltru::DataZakupu) PokazBlad(dialogs, b, 2, BladTowarow());
        return {};
    }
    WynikListy w;
    ListaTowarow& lista = w.lista;
    switch (z.rodzaj) {
    case RodzajFiltru::Grupa:
        // The file is read even when a parsed list is in memory, and the parsed rows are reused
        // only if the bytes are identical. A change saved by another workstation therefore leads
        // to a fresh parse.
        lista = wPamieci.wiersze && bajty == wPamieci.bajty ? FiltrujGrupeWierszy(wPamieci.wiersze, z.tekst)
                                                             : FiltrujGrupe(std::move(bajty), z.tekst);
        break;
    case RodzajFiltru::Faktura: lista = FiltrujFakture(std::move(bajty), z.tekst); break;
    case RodzajFiltru::Kod: lista = FiltrujKod(std::move(bajty), z.tekst); break;
    case RodzajFiltru::DataZakupu:
        // Runs before the filter because both work on the same dates held in z; z is taken by
        // reference, so the caller sees the dates the filter used.
        UzupelnijDatyFiltru(z.od, z.doDaty, stan.data.DataListy);
        lista = FiltrujDateZakupu(std::move(bajty), z.od, z.doDaty);
        break;
    }
    if (lista.blad) {
        if (z.rodzaj == RodzajFiltru::Grupa || z.rodzaj == RodzajFiltru::DataZakupu) bladZapisu(lista.blad->nrRekordu);
        else PokazBladListy(dialogs, *lista.blad, plik);
        return w;
    }
    // A file that ends inside a record ends the date filter without a message, keeping the rows before it.
    if (z.rodzaj == RodzajFiltru::DataZakupu && lista.urwany) return w;
    // Invoice and code filters leave the grid settings alone, as does a group or date filter that
    // finds no rows.
    const bool przeladowanie = z.rodzaj == RodzajFiltru::Grupa || z.rodzaj == RodzajFiltru::DataZakupu;
    if (przeladowanie && lista.liczbaWierszy() != 0) {
        stan.siatka.KolumnaSiatki = 0;
        stan.siatka.ZnacznikKlawisza = 5;
    }
    // Set even when nothing matched, so an empty list with this flag means no hits, while an unset
    // flag means the filter stopped early.
    w.pelna = true;
    return w;
}
