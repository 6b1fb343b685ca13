/*
 * Carries the commissions and additions worked out in the payments sheet into the employee base
 * files of the payroll program. After the user agrees, it reads the bases into memory, changes the
 * records there, tests that no file is in use and then writes the bases as one batch. This order
 * must be kept: a refusal before the batch finds the files untouched, because until then the
 * changes exist in memory alone.
 */
#include "core/wages/premie_do_plac.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/program.h"
#include "core/ports/dialogs.h"
#include "core/records/baza_pracownika_plac.h"
#include "core/records/plik_plac.h"

namespace K = KolumnaWynagrodzen;

namespace {

const QString kTytul = QStringLiteral("Przeniesienie prowizjii do płac !");

// Returns false so that a caller can refuse in a single return statement. The text it adds says
// that no base was changed, so it may be called just where that holds.
bool Odmowa(Dialogs& dialogs, const QString& tekst) {
    dialogs.Komunikat(tekst + QStringLiteral(" - żadna baza pracownika nie została zmieniona !"), Przyciski::OK,
                      Ikona::Krytyczna, kTytul);
    return false;
}

// One employee's base between reading and writing; the code is kept because it names the temporary
// file.
struct BazaDoZapisu {
    Sciezka plik;
    QString kod;
    std::vector<BazaPracownikaPlac> rekordy;
};

}  // namespace

bool WstawPremieDoPlac(const ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs,
                       const PunktPrzepisania& przedZamiana) {
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz wstawić wyliczone premie i dodatki "), Przyciski::OKAnuluj,
                          Ikona::Brak, kTytul) != Odpowiedz::OK)
        return false;
    const QString& sciezkaPlac = stan.parametry.SciezkaPlac;
    const QString& skrot = stan.firma.SkrotFirmy;
    const auto zlaSciezka = [&] {
        dialogs.Komunikat(QStringLiteral("Źle wybrana sciezka do płac w Instalcyjne>Stawki  (np.C:\\Lurvek) "),
                          Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral(" Pobieranie danych z Płac"));
        return false;
    };
    if (sciezkaPlac.trimmed().isEmpty() || !Sciezka(sciezkaPlac).istniejeFolder() || !NazwaBezpieczna(skrot))
        return zlaSciezka();
    const FolderPlac folder = FolderPlacFirmy(sciezkaPlac, skrot);
    if (!folder.firma.istniejeFolder()) return zlaSciezka();

    // Every file read and every value checked before anything is written.
    std::vector<BazaDoZapisu> bazy;
    try {
        OdczytRekordow<PracownikPlac> lista = CzytajRekordy<PracownikPlac>(CzytajPlik(folder.lista));
        if (lista.urwany) return Odmowa(dialogs, QStringLiteral(" Zbiór %1 jest niepełny").arg(folder.lista.nazwa()));
        for (const PracownikPlac& p : lista.rekordy) {
            // Employees with status W, in either letter case, are left out before their code is
            // checked, so a bad code or base of theirs cannot stop the run. Their records also
            // take no number in item 154.
            if (p.Status.tekst().toUpper() == u"W") continue;
            const QString kod = KodKartyPracownika(p);
            if (!KodKartyBezpieczny(kod))
                return Odmowa(dialogs, QStringLiteral(" Kod pracownika \"%1\" (%2) nie może nazywać pliku bazy")
                                           .arg(p.Kod.tekst(), p.Nazwisko.tekst()));
            const Sciezka plik = folder.firma.pod(QStringLiteral("Bazy\\") + kod + QStringLiteral(".dta"));
            OdczytBazyPlac odczyt = CzytajBazePracownika(CzytajPlik(plik));
            // The base is later written back whole from these records, so one read in part would
            // lose the rest of its content.
            if (!odczyt.caly) return Odmowa(dialogs, QStringLiteral(" Baza %1 jest niepełna").arg(plik.nazwa()));
            bazy.push_back({plik, kod, std::move(odczyt.rekordy)});
        }
    } catch (const Blad& b) {
        return Odmowa(dialogs, QStringLiteral(" Błąd nr %1 ").arg(b.numer()) + b.opis() +
                                   (b.plik().isEmpty() ? QString() : QStringLiteral(" (") + b.plik() + u')'));
    }
    int numer = 0;
    for (BazaDoZapisu& baza : bazy) {
        for (BazaPracownikaPlac& r : baza.rekordy) {
            // The number runs on through the bases and does not restart with a file: two records
            // in the first base and one in the second get 1, 2 and 3. It is set before the sheet
            // is searched, so a record without a sheet row gets one too.
            r[154] = Item::Liczba(++numer);
            // The search does not stop at the first match, so of several rows with the same
            // surname and first name the last one counts. The names must match exactly, letter
            // case and spaces included.
            const WierszWynagrodzen* ostatni = nullptr;
            for (const WierszWynagrodzen& w : a.wiersze)
                if (w[K::Nazwisko] == r[2].tekst() && w[K::Imie] == r[3].tekst()) ostatni = &w;
            // Items 9 and 15 of such a record keep their old values, though its base is still
            // written with the new numbering.
            if (!ostatni) continue;
            const QString& prowizja = (*ostatni)[K::RazemProwizja];
            const QString& dodatki = (*ostatni)[K::Dodatki];
            // A blank cell gives nothing instead of 0, and the test below then refuses the run. An
            // uncalculated row would otherwise overwrite the employee's amounts with zero.
            const auto gp = prowizja.trimmed().isEmpty() ? std::nullopt : GroszeArkusza(prowizja);
            const auto gd = dodatki.trimmed().isEmpty() ? std::nullopt : GroszeArkusza(dodatki);
            if (!gp || !gd)
                return Odmowa(dialogs, QStringLiteral(" Pracownik %1 %2 nie ma wyliczonej prowizji (RazemPro \"%3\", "
                                                      "+Dod-Potr \"%4\") - przelicz arkusz")
                                           .arg(r[2].tekst(), r[3].tekst(), prowizja, dodatki));
            r[9] = Item::LiczbaZTekstu(TekstGroszyArkusza(*gp));
            r[15] = Item::LiczbaZTekstu(TekstGroszyArkusza(*gd));
        }
    }
    // A payroll program that holds a base file open refuses the run.
    for (const BazaDoZapisu& baza : bazy)
        if (PlikZajety(baza.plik.pelna(), dialogs)) return Odmowa(dialogs, QStringLiteral(" Baza %1 jest zajęta").arg(baza.plik.nazwa()));
    try {
        // Being declared inside the try, zapis is already destroyed when the catch shows its
        // message.
        ZapisWieluPlikow zapis;
        int krok = 0;
        // The bases are registered with wez before the first one is written, and zatwierdz comes
        // after the last, so an exception in between skips it.
        for (const BazaDoZapisu& baza : bazy) zapis.wez(baza.plik, ++krok);
        for (const BazaDoZapisu& baza : bazy)
            zapis.zapisz(baza.plik, baza.kod + QStringLiteral(".Tym"), ZapiszBazePracownika(baza.rekordy), przedZamiana);
        zapis.zatwierdz();
    } catch (const Blad& b) {
        return Odmowa(dialogs, QStringLiteral(" Błąd nr %1 ").arg(b.numer()) + b.opis() +
                                   (b.plik().isEmpty() ? QString() : QStringLiteral(" (") + b.plik() + u')'));
    }
    dialogs.Komunikat(QStringLiteral(" Prowizje i dodatki zostały zmienione w Bazie Pracowników !"), Przyciski::OK,
                      Ikona::Informacja, TytulProgramu());
    return true;
}
