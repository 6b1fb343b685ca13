/*
 * Reads the payroll program's files for one firm and month, and turns single card items into
 * numbers. CzytajKartyMiesiaca goes from the folder checks to the employee list, then to the
 * employees' codes, and opens cards after that; a failure at one of these stages gives nothing
 * instead of a partial set. The converters answer nullopt without a message, so the caller decides
 * whether an unusable item matters.
 */
#include "core/wages/karty_plac.h"

#include "core/common/bledy.h"
#include "core/common/program.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace {

void KomunikatZlejSciezki(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral("Źle wybrana sciezka do płac w Instalcyjne>Stawki  (np.C:\\Lurvek) "),
                      Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral(" Pobieranie danych z Płac"));
}

QString OpisZPlikiem(int numer, const QString& plik) { return OpisBledu(numer) + QStringLiteral(" (") + plik + u')'; }

}  // namespace

void KomunikatBleduPlac(Dialogs& dialogs, int numer, int krok, const QString& opis) {
    dialogs.Komunikat(QStringLiteral("Błąd nr %1 w lini %2 ").arg(numer).arg(krok) + opis, Przyciski::OK, Ikona::Brak,
                      TytulProgramu());
}

bool WpisWlasciciela(const WpisKartyPracownika& w) { return w[5].tekst().left(3) == u"051"; }

std::optional<int> CalkowitaKarty(const Item& pozycja) {
    const auto v = LiczbaZPozycji(pozycja, Pusty::Zero, std::nothrow);
    // An empty item counts as 0. A fraction such as 2.5 is refused, not cut to 2. NaN fails the
    // first comparison because it does not equal itself, and infinity fails the limit, so the cast
    // below gets a value that fits an int.
    if (!v || std::floor(*v) != *v || std::fabs(*v) > 2147483647.0) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> KwotaKarty(const Item& pozycja) {
    // Quoted text may carry a decimal comma or point and needs the regional reading; a bare number
    // takes the other way. An infinite value gives nothing on both.
    if (pozycja.jestTekstem()) return LiczbaRegionalna(pozycja.tekst(), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
    const auto v = LiczbaZPozycji(pozycja, Pusty::Zero, std::nothrow);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<std::vector<KartaMiesiaca>> CzytajKartyMiesiaca(const QString& sciezkaPlac, const QString& skrotFirmy,
                                                              const OkresMiesiaca& okres, Dialogs& dialogs) {
    // The short name goes into the folder's path in FolderPlacFirmy, so it has to pass
    // NazwaBezpieczna before that call.
    if (sciezkaPlac.trimmed().isEmpty() || !Sciezka(sciezkaPlac).istniejeFolder() || !NazwaBezpieczna(skrotFirmy)) {
        KomunikatZlejSciezki(dialogs);
        return std::nullopt;
    }
    const FolderPlac folder = FolderPlacFirmy(sciezkaPlac, skrotFirmy);
    if (!folder.firma.istniejeFolder()) {
        KomunikatZlejSciezki(dialogs);
        return std::nullopt;
    }
    std::vector<PracownikPlac> lista;
    try {
        OdczytRekordow<PracownikPlac> odczyt = CzytajRekordy<PracownikPlac>(CzytajPlik(folder.lista));
        // The messages give step 1 for the employee list and step 5 for a card, which tells the
        // two stages apart.
        if (odczyt.urwany) {
            KomunikatBleduPlac(dialogs, NumerBledu::KoniecPliku, 1,
                               OpisZPlikiem(NumerBledu::KoniecPliku, folder.lista.nazwa()));
            return std::nullopt;
        }
        lista = std::move(odczyt.rekordy);
    } catch (const Blad& b) {
        KomunikatBleduPlac(dialogs, b.numer(), 1, OpisZPlikiem(b.numer(), folder.lista.nazwa()));
        return std::nullopt;
    }
    // Year 2024 with month 03 gives "2403", so the card of an employee is looked for as the code
    // followed by 2403.dta.
    const QString yymm = okres.rrrr().right(2) + okres.mm();
    // Every code is checked before the first card is read: an employee left out would understate the tax.
    std::vector<QString> kody;
    kody.reserve(lista.size());
    for (const PracownikPlac& p : lista) {
        const QString kod = KodKartyPracownika(p);
        if (!KodKartyBezpieczny(kod)) {
            dialogs.Komunikat(QStringLiteral("Kod pracownika \"%1\" (%2) nie może nazywać pliku kartoteki - dane nie "
                                             "zostały pobrane ! ")
                                  .arg(p.Kod.tekst(), p.Nazwisko.tekst()),
                              Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral(" Pobieranie danych z Płac"));
            return std::nullopt;
        }
        kody.push_back(kod);
    }
    std::vector<KartaMiesiaca> karty;
    // A list without employees is a valid result with no cards, so it returns before the card
    // folder is required to exist.
    if (kody.empty()) return karty;
    if (!folder.karty.istniejeFolder()) {
        KomunikatZlejSciezki(dialogs);
        return std::nullopt;
    }
    // A card is found by its name as built, else by its name without regard to case in the karta folder, listed
    // once at the first such card: missing cards cost no search each of a folder of thousands of cards.
    std::optional<QHash<QString, QString>> wpisy;
    const auto znajdz = [&](const QString& nazwa) -> std::optional<Sciezka> {
        const QString dokladna = folder.karty.pelna() + u'/' + nazwa;
        // The exact name is tried first, so the folder is not listed as long as the cards are
        // named as built.
        if (QFileInfo::exists(dokladna)) return Sciezka(dokladna);
        if (!wpisy) {
            wpisy.emplace();
            // Hidden and system files are included, so a card with such an attribute does not pass
            // for a missing one. Names that differ just in letter case share one key, and the one
            // inserted later replaces the earlier.
            for (const QString& n : QDir(folder.karty.pelna()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
                wpisy->insert(n.toLower(), n);
        }
        const auto w = wpisy->constFind(nazwa.toLower());
        if (w == wpisy->constEnd()) return std::nullopt;
        // The path takes the name as it stands in the folder, not the one built, because a
        // case-sensitive file system would not open the latter.
        return Sciezka(folder.karty.pelna() + u'/' + *w);
    };
    for (const QString& kod : kody) {
        const auto znaleziona = znajdz(kod + yymm + QStringLiteral(".dta"));
        if (!znaleziona) continue;
        const Sciezka& plik = *znaleziona;
        try {
            OdczytKartyPracownika odczyt = CzytajKartePracownika(CzytajPlik(plik));
            if (odczyt.urwany) {
                KomunikatBleduPlac(dialogs, NumerBledu::KoniecPliku, 5, OpisZPlikiem(NumerBledu::KoniecPliku, plik.nazwa()));
                return std::nullopt;
            }
            // The name stored is the one found on disk, so a later message about this card names
            // the real file.
            karty.push_back({plik.nazwa(), std::move(odczyt.wpisy)});
        } catch (const Blad& b) {
            KomunikatBleduPlac(dialogs, b.numer(), 5, OpisZPlikiem(b.numer(), plik.nazwa()));
            return std::nullopt;
        }
    }
    return karty;
}
