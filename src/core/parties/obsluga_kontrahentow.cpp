#include "core/parties/obsluga_kontrahentow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/porzadek_partnerow.h"
#include "core/ports/dialogs.h"

namespace {

// Steps of the failure messages: reading the file, writing it anew.
constexpr int kKrokOdczytu = 1;
constexpr int kKrokZapisu = 2;

// The whole file, or nothing after telling the user why it cannot be rewritten.
std::optional<std::vector<Kontrahent>> CzytajDoPrzepisania(const AppState& stan, Dialogs& dialogs) {
    try {
        OdczytKontrahentow odczyt = CzytajKontrahentow(PlikKontrahentow(stan));
        if (!odczyt.caly()) {
            KomunikatZbioruNiepelnego(dialogs, odczyt.rekordPrzerwania);
            return std::nullopt;
        }
        return std::move(odczyt.kontrahenci);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, kKrokOdczytu, BladKontrahentow());
        return std::nullopt;
    }
}

bool Przepisz(const AppState& stan, Dialogs& dialogs, PrzepisanieKontrahentow rodzaj,
              std::vector<Kontrahent> kontrahenci, const PunktPrzepisania& przedZamiana) {
    PrzenumerujKontrahentow(kontrahenci);
    try {
        PrzepiszKontrahentow(PlikKontrahentow(stan), rodzaj, kontrahenci, przedZamiana);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, kKrokZapisu, BladKontrahentow());
        return false;
    }
    return true;
}

std::vector<Kontrahent> WgNazwy(std::vector<Kontrahent> kontrahenci) {
    std::vector<QString> nazwy;
    nazwy.reserve(kontrahenci.size());
    for (const Kontrahent& k : kontrahenci) nazwy.push_back(k.Nazwa.tekst());
    const std::vector<std::size_t> porzadek = PorzadekWgNazwy(nazwy);
    return WedlugPozycji(std::move(kontrahenci), porzadek);
}

// The key of a record for the duplicate removal by grid column `kolumna`.
std::optional<QString> KluczPodwojnych(const Kontrahent& k, int kolumna) {
    if (kolumna == KolumnaKontrahenta::Nazwa) return k.Nazwa.tekst() + QChar(0) + k.NazwaCd.tekst();
    if (kolumna == KolumnaKontrahenta::Nip) {
        // A NIP written with dashes or blanks, or none at all, never makes a duplicate.
        QString nip = k.Nip.tekst();
        if (nip.size() != 10) return std::nullopt;
        return nip;
    }
    return KomorkaKontrahenta(k, kolumna);
}

}  // namespace

bool SortujKontrahentow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    const QString tytul = QStringLiteral("Sortowanie");
    if (dialogs.Komunikat(QStringLiteral("Sortowanie wg. Nazwy(Nazwiska) =Tak, Nie=Rezygnacja "), Przyciski::TakNie,
                          Ikona::Pytanie, tytul) != Odpowiedz::Tak)
        return false;
    std::optional<std::vector<Kontrahent>> rekordy = CzytajDoPrzepisania(stan, dialogs);
    if (!rekordy) return false;
    if (!Przepisz(stan, dialogs, PrzepisanieKontrahentow::Sortowanie, WgNazwy(std::move(*rekordy)), przedZamiana)) return false;
    dialogs.Komunikat(QStringLiteral("Zbior posortowany i zapisany! "), Przyciski::OK, Ikona::Wykrzyknik, tytul);
    return true;
}

bool UsunKontrahenta(AppState& stan, Dialogs& dialogs, int wybrany, const Kontrahent& wiersz,
                     const PunktPrzepisania& przedZamiana) {
    const QString nieUsunieto = QStringLiteral("rekord nie został usunięty !");
    if (wybrany == 0) {
        KomunikatBrakuKontrahenta(dialogs, nieUsunieto);
        return false;
    }
    stan.klient.WybranyWiersz = wybrany;
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz usunąć wskazanego kontrahenta?"), Przyciski::TakNie,
                          Ikona::Informacja, QStringLiteral("Usuwanie rekordu kontrahenta")) != Odpowiedz::Tak)
        return false;
    std::optional<std::vector<Kontrahent>> rekordy = CzytajDoPrzepisania(stan, dialogs);
    if (!rekordy) return false;
    const std::size_t pozycja = static_cast<std::size_t>(wybrany - 1);
    if (pozycja >= rekordy->size() || (*rekordy)[pozycja].Nazwa.tekst() != wiersz.Nazwa.tekst() ||
        (*rekordy)[pozycja].Nip.tekst() != wiersz.Nip.tekst()) {
        KomunikatBrakuKontrahenta(dialogs, nieUsunieto);
        return false;
    }
    rekordy->erase(rekordy->begin() + static_cast<std::ptrdiff_t>(pozycja));
    if (!Przepisz(stan, dialogs, PrzepisanieKontrahentow::Usuniecie, std::move(*rekordy), przedZamiana)) return false;
    dialogs.Komunikat(QStringLiteral("Rekord usuniety !"), Przyciski::OK, Ikona::Wykrzyknik, {});
    return true;
}

bool UsunPodwojneKontrahentow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    if (dialogs.Komunikat(QStringLiteral("Czy posortowałeś zbiór klienci =Tak, Nie=Posortuj "), Przyciski::TakNie,
                          Ikona::Pytanie, QStringLiteral("Usuwanie podwójnych wpisów")) != Odpowiedz::Tak)
        return false;
    const std::optional<int> kolumna =
        KolumnaPodwojnych(dialogs.Zapytaj(QStringLiteral("Wybierz wg. Nazwa= lub NIP=7"), QStringLiteral(" Wybór")),
                          KolumnaKontrahenta::Ostatnia);
    if (!kolumna) return false;
    if (*kolumna == 0) {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?"), Przyciski::OK, Ikona::Brak,
                          {});
        return false;
    }
    std::optional<std::vector<Kontrahent>> rekordy = CzytajDoPrzepisania(stan, dialogs);
    if (!rekordy) return false;
    std::vector<std::optional<QString>> klucze;
    klucze.reserve(rekordy->size());
    for (const Kontrahent& k : *rekordy) klucze.push_back(KluczPodwojnych(k, *kolumna));
    std::vector<Kontrahent> zostaja = WedlugPozycji(std::move(*rekordy), BezPodwojnych(klucze));
    if (!Przepisz(stan, dialogs, PrzepisanieKontrahentow::UsunieciePodwojnych, WgNazwy(std::move(zostaja)),
                  przedZamiana))
        return false;
    dialogs.Komunikat(QStringLiteral("Podwójne wpisy Usuniete !"), Przyciski::OK, Ikona::Wykrzyknik, {});
    return true;
}
