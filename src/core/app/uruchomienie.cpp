/*
 * Runs the program's start-up as numbered steps and handles a new working date or program folder
 * later on. Uruchom fills AppState and WynikUruchomienia step by step; a KoniecUruchomienia thrown
 * on the way ends it early, and UruchomienieProgramu turns that into the step number in the
 * result. The steps depend on their order: the workstation record gives the program folder and the
 * active firm, which the later files are looked up by. ZatwierdzDateListy and AkceptujSciezke
 * write instalka.dat first and then load the state from it again. The remaining functions build
 * the window texts.
 */
#include "core/app/uruchomienie.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/data_listy.h"
#include "core/common/hasla.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/formats/plik_danych.h"
#include "core/formats/zapis_niedokonczony.h"
#include "core/ports/clock.h"
#include "core/ports/dialogs.h"
#include "core/records/dane_ogolne.h"
#include "core/records/firma.h"
#include "core/records/serwer_ftp.h"
#include "core/records/ustawienia_stanowiska.h"
#include "core/sales/zapis_faktury.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace {

const QString TytulKontroli = QStringLiteral("Kontrola dostepu");

// The same "dd-MM-yyyy" form that PoprawnaDataListy accepts.
QString Dzis(const Clock& zegar) { return zegar.Dzisiaj().toString(QStringLiteral("dd-MM-yyyy")); }

// The start-up ends early; later steps do not run.
struct KoniecUruchomienia {
    // The step that ended the start-up; UruchomienieProgramu copies it into przerwanoNaKroku.
    int krok;
};

// A missing folder on the way to a file counts the same as the missing file itself.
bool BrakPliku(const Blad& b) { return b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki; }

QString SciezkaLogo(const QString& sciezkaProgramu) {
    const Sciezka logo = ZnajdzSciezke(sciezkaProgramu, u"Dane\\Logo1.bmp");
    return logo.istniejePlik() ? logo.pelna() : QString();
}

// The shared parameters from the program folder's dane\Dane.dta, as the start-up and the path accept
// load them; a missing file is created with the defaults. False when the loading stopped early.
bool ZaladujDaneOgolne(AppState& stan, const Sciezka& plik) {
    if (!plik.istniejePlik()) {
        // A file that had to be created still gives false, so a start-up that finds none ends at
        // step 4, with the defaults written and the VAT fractions worked out.
        UtworzDaneOgolne(plik, stan);
        WyliczUlamkiVat(stan);
        return false;
    }
    const OdczytDanychOgolnych odczyt = CzytajDaneOgolne(plik);
    // What could be read goes into the state even when the file was cut short; the fractions and
    // the excise split below need a full read.
    WczytajDaneOgolne(stan, odczyt.dane, odczyt.przeczytane);
    if (!odczyt.pelny()) return false;
    WyliczUlamkiVat(stan);
    RozdzielAkcyze(stan);
    return true;
}

// Returns normally when no password is set or one of three answers matches. A cancelled question
// uses up a try like a wrong answer. After the third failure it marks the program for closing and
// throws, so no firm data is loaded.
void PoprosOHaslo(AppState& stan, Dialogs& dialogs, WynikUruchomienia& wynik) {
    const QString& haslo = stan.dostep.HasloDostepu;
    if (haslo.isEmpty()) return;
    QString pytanie = QStringLiteral(" Podaj aktualne hasło dostepu do Rizivuv");
    for (int proba = 1; proba <= 3; ++proba) {
        const std::optional<QString> odp = dialogs.Zapytaj(pytanie, TytulKontroli, {}, true);
        if (odp && HasloZgodne(haslo, *odp)) return;
        // The text for the next question: after the first failure it says 2 tries, after the
        // second 1. The 0 worked out after the third is not shown, because the loop ends.
        pytanie = QStringLiteral("Masz ") + QString::number(3 - proba) + QStringLiteral(" prób");
    }
    dialogs.Komunikat(QStringLiteral(" Przykro mi nie rozpoznaje Cię "), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral(" Bład wprowadzania hasła"));
    wynik.koniecProgramu = true;
    throw KoniecUruchomienia{5};
}

// Works through references, so what was put into wynik and stan before an exception is still there
// for the caller. krok is raised before the work of each numbered part, because the caller reports
// a Blad with the step it stands at.
void Uruchom(AppState& stan, Dialogs& dialogs, const Clock& zegar, const OpcjeUruchomienia& opcje,
             WynikUruchomienia& wynik, int& krok) {
    // 1. The print margin and the layout period.
    stan.druk.MarginesWydruku.clear();
    stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");

    krok = 2;
    // 2. The program folder through the workstation record of the current folder.
    const QString biezacy = opcje.folderBiezacy;
    // A provisional value: the record read below may name another folder.
    stan.firma.SciezkaProgramu = biezacy;
    if (!QFileInfo(biezacy).isDir()) {
        dialogs.Komunikat(QStringLiteral("Brak takiej sciezki dostepu!"), Przyciski::OK, Ikona::Informacja,
                          QStringLiteral("Wybierz sciezke do programu !"));
        wynik.pokazWyborSciezki = wynik.pokazAkceptujSciezke = true;
        throw KoniecUruchomienia{2};
    }
    const Sciezka instalka = PlikStanowiska(biezacy);
    if (!instalka.istniejePlik()) {
        const Odpowiedz o = dialogs.Komunikat(
            QStringLiteral("Musisz wybrać scieżke do katalogu Rizivuv lub odbudować plik instalacyjny!"),
            Przyciski::TakNie, Ikona::Informacja, QStringLiteral("Brak zbioru Instalka.dat"));
        wynik.pokazWyborSciezki = wynik.pokazAkceptujSciezke = true;
        // Even after a Yes the start-up ends at step 2: the new record is written but not loaded
        // in this run.
        if (o == Odpowiedz::Tak) ZapiszUstawieniaStanowiska(instalka, NoweUstawieniaStanowiska(biezacy));
        throw KoniecUruchomienia{2};
    }
    UstawieniaStanowiska stanowisko;
    try {
        stanowisko = CzytajUstawieniaStanowiska(instalka);
    } catch (const Blad& b) {
        // A record that is too short ends the start-up without a message; other errors go up to
        // UruchomienieProgramu, which shows them with step 2.
        if (b.numer() == NumerBledu::KoniecPliku) throw KoniecUruchomienia{2};
        throw;
    }
    WczytajUstawieniaStanowiska(stan, stanowisko);
    wynik.odczytanoStanowisko = true;
    if (stan.firma.SciezkaProgramu.isEmpty()) {
        // The record names no program folder: the current one becomes it and is written back.
        wynik.pokazWyborSciezki = true;
        stan.firma.SciezkaProgramu = biezacy;
        stanowisko = PrzepiszUstawieniaStanowiska(
            instalka, [&](UstawieniaStanowiska& r) { r.SciezkaProgramu = Item::Tekst(biezacy); });
    }
    // From here on paths follow the folder named by the record, which can differ from the one the
    // program was started in. This is a reference into stan, so a change of
    // stan.firma.SciezkaProgramu would also change the paths built after it.
    const QString& program = stan.firma.SciezkaProgramu;

    krok = 3;
    // 3. The working date.
    if (stan.data.DataListy.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Brak wprowadzonej daty listy !"), Przyciski::OK, Ikona::Informacja,
                          QStringLiteral("Brak wprowadzonej daty jest błędem !"));
        UstawDateListy(stan, Dzis(zegar));
    }

    krok = 4;
    // 4. The general parameters.
    if (!ZnajdzSciezke(program, u"dane").istniejeFolder()) {
        dialogs.Komunikat(QStringLiteral("Brak Zbioru dane w katalog DANE!"), Przyciski::OK, Ikona::Informacja,
                          QStringLiteral("Wybierz scieżke do programu !"));
        throw KoniecUruchomienia{4};
    }
    if (!ZaladujDaneOgolne(stan, PlikDanychOgolnych(program))) throw KoniecUruchomienia{4};

    krok = 5;
    // 5. The access password.
    PoprosOHaslo(stan, dialogs, wynik);

    krok = 6;
    // 6. The firm record of the active firm, and 7. the firm labels.
    const Sciezka plikFirm = PlikFirm(program);
    if (!plikFirm.istniejePlik()) throw KoniecUruchomienia{6};
    const OdczytFirm firmy = CzytajFirmy(plikFirm);
    // The stored number is cut to its whole part, so 2.9 gives 2 and not 3. The short name from
    // the workstation record goes into the search as well, and a null result ends the start-up
    // below.
    const Firma* aktywna = ZnajdzFirmeAktywna(firmy.firmy, Calkowita(std::trunc(LiczbaNaPoczatku(stanowisko.NumerFirmy.tekst(), Przecinek::KonczyLiczbe))),
                                              stan.firma.SkrotFirmy);
    if (!aktywna) throw KoniecUruchomienia{6};
    // A register cut short before the active firm's record: the first record would be another firm.
    if (firmy.uciety && aktywna->SkrotFirmy.tekst().trimmed().compare(stan.firma.SkrotFirmy.trimmed(),
                                                                      Qt::CaseInsensitive) != 0)
        throw KoniecUruchomienia{6};
    WczytajFirme(stan, *aktywna);
    wynik.pokazFirme = true;

    krok = 8;
    // 8. The firm's settings; without the firm's folders the settings, the administrator password and the
    // second-copy test are passed over.
    const bool folderyFirmy = NazwaBezpieczna(stan.firma.SkrotFirmy) &&
                              FolderParametrowFirmy(program, stan.firma.SkrotFirmy).istniejeFolder();
    if (folderyFirmy) {
        // A save of several files that a crash stopped is finished before anything reads the firm's files.
        try {
            // This has to come before the settings are read below. A failure here is shown to the
            // user, and the start-up then goes on with the files as they stand.
            DokonczZapisyWieluPlikow(ZnajdzSciezke(program, stan.firma.SkrotFirmy).pelna());
            UsunPustePlikiPrzerwanychFaktur(ZnajdzSciezke(program, stan.firma.SkrotFirmy).pelna());
        } catch (const ZapisNiedokonczony& z) {
            PokazZapisNiedokonczony(dialogs, z);
        } catch (const Blad& b) {
            PokazBlad(dialogs, b, krok, BladStanowiska());
        }
        const Sciezka dodatki = PlikUstawienFirmy(program, stan.firma.SkrotFirmy);
        UstawieniaFirmy ustawienia;
        try {
            ustawienia = CzytajUstawieniaFirmy(dodatki);
        } catch (const Blad& b) {
            // A missing or too short settings file ends the start-up at step 8 without a message;
            // any other error is shown by the caller.
            if (BrakPliku(b) || b.numer() == NumerBledu::KoniecPliku) throw KoniecUruchomienia{8};
            throw;
        }
        wynik.kolorPanelu = KolorPanelu(ustawienia.KolorPanelu.tekst());
        WczytajUstawieniaFirmy(stan, ustawienia);

        krok = 9;
        // 9. The administrator password: item 9 of the last server record.
        const Sciezka serwery = PlikSerwerow(program);
        // Without the server file the administrator password in stan stays as it was.
        if (serwery.istniejePlik()) stan.dostep.HasloAdministratora = HasloAdministratoraZSerwerow(CzytajSerwery(serwery));

        krok = 10;
        // 10. A second copy on the same program folder.
        wynik.blokada = std::make_unique<BlokadaKopiiProgramu>(program, opcje.folderBlokad);
        if (!wynik.blokada->wzieta()) {
            // Dropped before the message, so the result of a refused start carries no lock object.
            wynik.blokada.reset();
            dialogs.Komunikat(
                QStringLiteral("Aplikacja rIzivuv jest aktywna - próba ponownego zainstalowania tego programu !"),
                Przyciski::OK, Ikona::Brak, TytulProgramu());
            wynik.koniecProgramu = true;
            throw KoniecUruchomienia{10};
        }
    }

    krok = 11;
    // 11. The logo.
    wynik.logo = SciezkaLogo(program);
}

}  // namespace

WynikUruchomienia UruchomienieProgramu(AppState& stan, Dialogs& dialogs, const Clock& zegar,
                                       const OpcjeUruchomienia& opcje) {
    WynikUruchomienia wynik;
    int krok = 1;
    try {
        Uruchom(stan, dialogs, zegar, opcje, wynik, krok);
    } catch (const KoniecUruchomienia& k) {
        // Quiet ends carry their own step number, while a Blad below takes the last value of krok
        // and is also shown to the user.
        wynik.przerwanoNaKroku = k.krok;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladStanowiska());
        wynik.przerwanoNaKroku = krok;
    }
    // A start-up that ended in step 2 has not reached the date step, so today's date is put in
    // here without a message and callers do not meet an empty working date.
    if (stan.data.DataListy.isEmpty()) UstawDateListy(stan, Dzis(zegar));
    return wynik;
}

WzorBledu BladStanowiska() {
    return {.dopisek = WzorBledu::Dopisek::Plik, .ikona = Ikona::Krytyczna, .tytul = TytulProgramu()};
}

bool PoprawnaDataListy(const QString& tekst) {
    // The length test comes first because it makes the positions 2 and 5 valid. "1-2-2024" fails
    // on its length; "31-02-2024" has the right shape and fails in the calendar.
    return tekst.size() == 10 && tekst[2] == u'-' && tekst[5] == u'-' &&
           QDate::fromString(tekst, QStringLiteral("dd-MM-yyyy")).isValid();
}

// Works in two parts, first storing the date and then refreshing what depends on the firm's files.
// przyjeta is set between them, so a refresh that stops early still returns an accepted date, and
// a return before that point means the working date was not changed here.
WynikDatyListy ZatwierdzDateListy(AppState& stan, Dialogs& dialogs, const QString& tekstPola) {
    WynikDatyListy wynik;
    wynik.tekst = tekstPola.trimmed();
    if (!PoprawnaDataListy(wynik.tekst)) {
        dialogs.Komunikat(QStringLiteral(" Źle wpisana data listy - popraw wg. wzoru :dd-mm-rrrr "), Przyciski::OK,
                          Ikona::Brak, {});
        return wynik;
    }
    const QString& program = stan.firma.SciezkaProgramu;
    const Sciezka instalka = PlikStanowiska(program);
    if (!instalka.istniejePlik()) return wynik;
    UstawieniaStanowiska rekord;
    try {
        // This read tests that the record can be read at all; its contents are replaced by the
        // record the rewrite returns.
        rekord = CzytajUstawieniaStanowiska(instalka);
    } catch (const Blad& b) {
        if (b.numer() == NumerBledu::KoniecPliku)
            dialogs.Komunikat(QStringLiteral(" Źle wybrana sciezka do danych !"), Przyciski::OK, Ikona::Krytyczna, {});
        return wynik;
    }
    try {
        // Read again under the hold: what another writer stored since stays, only the date changes.
        rekord = PrzepiszUstawieniaStanowiska(
            instalka, [&](UstawieniaStanowiska& r) { r.DataListy = Item::Tekst(wynik.tekst); },
            stan.dostep.HasloAdministratora);
    } catch (const Blad& b) {
        // The old record stays whole, and the working date stays what it was.
        PokazBlad(dialogs, b, 2, BladStanowiska());
        return wynik;
    }
    // Loaded after the write succeeded, so memory does not get ahead of the file.
    WczytajUstawieniaStanowiska(stan, rekord);
    wynik.przyjeta = true;

    try {
        const Sciezka serwery = PlikSerwerow(program);
        if (!serwery.istniejePlik()) return wynik;
        stan.dostep.HasloAdministratora = HasloAdministratoraZSerwerow(CzytajSerwery(serwery));

        if (!NazwaBezpieczna(stan.firma.SkrotFirmy)) return wynik;
        const Sciezka dodatki = PlikUstawienFirmy(program, stan.firma.SkrotFirmy);
        if (!dodatki.istniejePlik()) return wynik;
        // The fractions and the logo below are reached only when both the server file and the
        // firm's settings could be read.
        WczytajUstawieniaFirmy(stan, CzytajUstawieniaFirmy(dodatki));

        WyliczUlamkiVat(stan);
        wynik.logo = SciezkaLogo(program);
    } catch (const Blad&) {
        // A file that cannot be read ends the refresh where it stands, as a missing one does.
    }
    return wynik;
}

// Three outcomes meet at the end: the folder's record was read, the user declined a new one, or
// something failed. In each of them the chosen folder becomes the program folder in memory.
QString AkceptujSciezke(AppState& stan, Dialogs& dialogs, const QString& wybranyFolder) {
    // Brings the path to one spelling: "/a/../b/" becomes "/b".
    const QString folder = QDir::cleanPath(wybranyFolder);
    try {
        const Sciezka instalka = PlikStanowiska(folder);
        // A record that could not be written is reported; the old file stays whole and the accept goes
        // on with its last step.
        auto zapisz = [&](const UstawieniaStanowiska& r, int krok) -> std::optional<UstawieniaStanowiska> {
            try {
                return ZapiszUstawieniaStanowiska(instalka, r, stan.dostep.HasloAdministratora);
            } catch (const Blad& b) {
                PokazBlad(dialogs, b, krok, BladStanowiska());
                // An empty result tells the caller to skip reading the record back.
                return std::nullopt;
            }
        };
        bool czytaj = true;
        if (!instalka.istniejePlik()) {
            const Odpowiedz o = dialogs.Komunikat(
                QStringLiteral("Brak pliku Instalacyjnego w wybranej lokalizacji!  Czy Zapisać Nowy ?"),
                Przyciski::TakNie, Ikona::Informacja, QStringLiteral("Brak zbioru Instalka.dat"));
            if (o != Odpowiedz::Tak) {
                // A No skips the record and the general parameters, but the folder is still taken
                // over at the end.
                czytaj = false;
            } else {
                // The state is reset first and the new record is then filled from it, so it starts
                // without a workstation password and with printer kind "A". Firm and working date
                // are carried over from the present state.
                stan.dostep.HasloStanowiska.clear();
                stan.druk.RodzajDrukarki = QStringLiteral("A");
                UstawieniaStanowiska nowy;
                nowy.SciezkaProgramu = Item::Tekst(folder);
                nowy.SkrotFirmy = Item::Tekst(stan.firma.SkrotFirmy);
                nowy.RodzajDrukarki = Item::Tekst(stan.druk.RodzajDrukarki);
                nowy.PoleZapasowe6 = stan.firma.PoleZapasowe6.isEmpty() ? Item::Liczba(0)
                                                                        : Item::LiczbaZTekstu(stan.firma.PoleZapasowe6);
                nowy.DataListy = Item::Tekst(stan.data.DataListy);
                czytaj = zapisz(nowy, 3).has_value();
            }
        }
        if (czytaj) {
            // Loading puts the path stored in the record into the state. That can be a different
            // folder, for instance when instalka.dat was copied along with the program, so the
            // record is rewritten below with the chosen one.
            WczytajUstawieniaStanowiska(stan, CzytajUstawieniaStanowiska(instalka));
            std::optional<UstawieniaStanowiska> zapisany;
            try {
                zapisany = PrzepiszUstawieniaStanowiska(
                    instalka, [&](UstawieniaStanowiska& r) { r.SciezkaProgramu = Item::Tekst(folder); },
                    stan.dostep.HasloAdministratora);
            } catch (const Blad& b) {
                PokazBlad(dialogs, b, 4, BladStanowiska());
            }
            if (zapisany) {
                stan.dostep.HasloStanowiska = zapisany->HasloStanowiska.tekst();
                stan.firma.SciezkaProgramu = folder;
                // The result is not used: a file just created or cut short does not stop the
                // accept.
                ZaladujDaneOgolne(stan, PlikDanychOgolnych(folder));
            }
        }
    } catch (const Blad&) {
        // A folder that cannot be read or a record too short: the accept ends as it always does.
    }
    // Set again outside the try block, because a failure above can leave the old path or the path
    // from the record in the state.
    stan.firma.SciezkaProgramu = folder;
    UstawDateListy(stan, stan.data.DataListy);
    return stan.data.DataListy;
}

QString TytulOknaGlownego(const QString& skrotFirmy) {
    return QStringLiteral("Torvan-") + skrotFirmy + QStringLiteral(" Wersja ") + TekstWersji();
}

QString EtykietaWersji() { return QStringLiteral("Wersja ") + TekstWersji(); }

QString DataDluga(const QDate& dzien) {
    // The standalone names are the nominative ones, so 5 March 2024 gives "wtorek,05,marzec,2024"
    // and not "marca".
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    return pl.standaloneDayName(dzien.dayOfWeek(), QLocale::LongFormat) + u',' +
           QStringLiteral("%1").arg(dzien.day(), 2, 10, QLatin1Char('0')) + u',' +
           pl.standaloneMonthName(dzien.month(), QLocale::LongFormat) + u',' + QString::number(dzien.year());
}

QString LicznikDni(const QDate& dzien) {
    // The day itself counts in neither number: 2 July 2023 gives 182 days gone and 182 left, which
    // with that day make 365.
    const qint64 minelo = QDate(dzien.year(), 1, 1).daysTo(dzien);
    const qint64 zostalo = dzien.daysTo(QDate(dzien.year(), 12, 31));
    const QString d = u' ' + QString::number(minelo), r = u' ' + QString::number(zostalo);
    // The wording changes at 183 days gone: 2 July 2023 with 182 still reads "dopiero", 3 July
    // with 183 reads "już".
    if (minelo < 183)
        return QStringLiteral("Minęło dopiero ") + d + QStringLiteral(" dni tego roku. Pozostało jeszcze ") + r;
    return QStringLiteral("Minęło już ") + d + QStringLiteral(" dni tego roku. Pozostało tylko ") + r;
}
