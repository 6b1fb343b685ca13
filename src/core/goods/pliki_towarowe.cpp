/*
 * Builds the paths of the active firm's goods files, rewrites those files whole through temporary
 * files and picks numbers for new records. Paths start from KatalogFirmy, which joins
 * SciezkaProgramu and SkrotFirmy. A rewrite turns the records into bytes and passes them to a
 * BlokadaZapisu: one overload works under the caller's hold, the other takes its own and calls the
 * first. New numbers come from parsed records or straight from the file's bytes.
 */
#include "core/goods/pliki_towarowe.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/formats/item.h"

QString KatalogFirmy(const AppState& stan) {
    SprawdzNazwe(stan.firma.SkrotFirmy);
    return ZnajdzSciezke(stan.firma.SciezkaProgramu, stan.firma.SkrotFirmy).pelna();
}

QString NazwaPlikuTowarowego(PlikTowarowy plik) {
    return plik == PlikTowarowy::Towary ? QStringLiteral("bazy\\Towary.dta") : QStringLiteral("bazy\\Pozostale.dta");
}

Sciezka SciezkaPlikuTowarowego(const AppState& stan, PlikTowarowy plik) {
    return ZnajdzSciezke(KatalogFirmy(stan), NazwaPlikuTowarowego(plik));
}

Sciezka SciezkaPlikuPrzeceny(const AppState& stan, const QString& kod) {
    return ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("bazy\\Przec") + kod + QStringLiteral(".dta"));
}

QString NazwaPlikuTymczasowego(PlikTowarowy plik, RodzajPrzepisania rodzaj) {
    if (rodzaj == RodzajPrzepisania::Edycja)
        return plik == PlikTowarowy::Towary ? QStringLiteral("TowaryT.dta") : QStringLiteral("PozostaleT.dta");
    return plik == PlikTowarowy::Towary ? QStringLiteral("Tymcz.dta") : QStringLiteral("TymczP.dta");
}

bool BrakPlikuTymczasowego(const Blad& b, const Sciezka& plik, const QString& nazwaTymczasowa, Dialogs& dialogs,
                           const QString& tekst) {
    // Number and path must both match: a missing file of any other name returns false without a
    // message, and PrzepiszPlikTowarowy then rethrows the error.
    if (b.numer() != NumerBledu::BrakPliku || b.plik() != ZnajdzSciezke(plik.folder(), nazwaTymczasowa).pelna())
        return false;
    dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral(" Blokada dostepu do bazy towarowej ! "));
    return true;
}

bool PrzepiszPlikTowarowy(BlokadaZapisu& blokada, const QString& nazwaTymczasowa, const std::vector<Towar>& towary,
                          Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    try {
        blokada.przepisz(nazwaTymczasowa, ZapiszTowary(towary), przedZamiana);
    } catch (const Blad& b) {
        if (!BrakPlikuTymczasowego(b, blokada.plik(), nazwaTymczasowa, dialogs)) throw;
        return false;
    }
    return true;
}

bool PrzepiszPlikTowarowy(const AppState& stan, PlikTowarowy plik, RodzajPrzepisania rodzaj,
                          const std::vector<Towar>& towary, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    BlokadaZapisu blokada(SciezkaPlikuTowarowego(stan, plik));
    return PrzepiszPlikTowarowy(blokada, NazwaPlikuTymczasowego(plik, rodzaj), towary, dialogs, przedZamiana);
}

namespace {
template <class Pole>
std::optional<double> NumerZPola(const Pole& nr) {
    if (nr.pusty()) return std::nullopt;
    // Read off its bytes: digits, signs and the point are the same bytes in every code page of the files.
    return LiczbaNaPoczatku(nr.wartoscBajty(), Przecinek::KonczyLiczbe);
}
}  // namespace

std::optional<double> NumerTowaru(const Towar& t) { return NumerZPola(t.Nr); }

std::optional<double> NumerTowaru(const WidokPozycji& nr) { return NumerZPola(nr); }

// An empty Nr gives nullopt, which equals no double, so it is not found even when 0 is sought.
bool TowarONumerze(const Towar& t, double szukany) { return NumerTowaru(t) == szukany; }

// The lambda picks the overload; the bare name NumerTowaru could not be deduced as a template
// argument.
long long NumerNowegoTowaru(const std::vector<Towar>& towary) { return NumerNowegoRekordu(towary, [](const Towar& t) { return NumerTowaru(t); }); }

// Keeps the highest leading number and the count of record lines in one pass. Lines starting with
// 5 and "7" give highest 7 and count 2, so the result is 8.
long long NumerNowegoTowaru(const QByteArray& bajty, const Sciezka& plik) {
    long long rekordy = 0, najwyzszy = 0;
    qsizetype ostatnia = -1;
    for (qsizetype i = 0, n = bajty.size(); i < n;) {
        qsizetype koniec = bajty.indexOf('\n', i);
        if (koniec < 0) koniec = n;
        qsizetype j = i;
        while (j < koniec && (bajty[j] == ' ' || bajty[j] == '\r')) ++j;
        // Blank lines and a line opening with the 0x1A end-of-file mark are not records and must
        // not raise the count.
        if (j < koniec && bajty[j] != '\x1a') {
            ++rekordy;
            ostatnia = i;
            if (bajty[j] == '"') ++j;  // a number stored as a text
            if (const std::optional<long long> nr = CyfryNaPoczatku(QByteArrayView(bajty).sliced(j, koniec - j)))
                najwyzszy = std::max(najwyzszy, *nr);
        }
        i = koniec + 1;
    }
    // The last record read whole: a record cut short is never appended after.
    if (ostatnia >= 0) {
        // Parses from the last record line to the end of the bytes; anything but one complete
        // record there is refused.
        const OdczytRekordow<Towar> ostatni = CzytajRekordy<Towar>(bajty.mid(ostatnia));
        if (ostatni.urwany || ostatni.rekordy.size() != 1) BladUrwanegoPliku(plik);
    }
    // With three records and highest number 2, the count wins and the result is 4.
    return std::max(najwyzszy, rekordy) + 1;
}

void WczytajGrupyTowarowe(const AppState& stan, QStringList& nazwy, QStringList& kody) {
    CzytnikPozycji c(CzytajPlik(ZnajdzSciezke(KatalogFirmy(stan), u"Parametry\\grupy.dta")));
    // Each group takes three items: the first is skipped, then come name and code. Both lists are
    // appended to, not cleared, so names already present count towards the 100.
    while (!c.koniec() && nazwy.size() < 100) {
        c.nastepny();
        nazwy << c.nastepny().tekst();
        kody << c.nastepny().tekst();
    }
}

WzorBledu BladTowarow() {
    return {.przedrostek = QStringLiteral("Błąd nr "), .wLinii = QStringLiteral(" w lini "),
            .dopisek = WzorBledu::Dopisek::OpisNumeru, .tytul = TytulProgramu()};
}
