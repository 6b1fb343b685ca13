/*
 * Runs the own-firm window over the register of firms: opening, stepping, searching, adding,
 * deleting, saving and choosing the firm to work with. The number and short name of the shown firm
 * are kept in stan.firma; browsing sets them, and saving and deleting act on them. Showing a firm
 * also loads its settings into the state. The active firm's short name is a separate field that
 * changes only when WybierzFirme gets that far. Changes to the register are made on a copy read
 * under a lock and written back under the same lock.
 */
#include "core/firm/moja_firma.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/data_listy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/firm/blad_firmy.h"
#include "core/firm/katalog_firmy.h"
#include "core/firm/magazyny.h"
#include "core/firm/obsluga.h"
#include "core/formats/plik_danych.h"
#include "core/formats/zapis_niedokonczony.h"
#include "core/ports/clock.h"
#include "core/ports/dialogs.h"
#include "core/records/licznik_paragonow.h"
#include "core/records/magazyn.h"
#include "core/records/serwer_ftp.h"
#include "core/records/ustawienia_stanowiska.h"

#include <QFileInfo>
#include <cmath>
#include <memory>

namespace {

const QString& Program(const AppState& stan) { return stan.firma.SciezkaProgramu; }

// Codes 1 to 4 tick a colour box and colour the window. With another code, or none, those two
// fields keep their defaults, while kolorGlowny still takes what KolorPanelu answers for that
// code.
WidokUstawien Widok(const UstawieniaFirmy& u) {
    WidokUstawien w;
    const QString kod = u.KolorPanelu.tekst();
    if (kod == u"1" || kod == u"2" || kod == u"3" || kod == u"4") {
        w.zaznaczonyKolor = LiczbaCalkowita(kod).value_or(0);
        w.kolorOkna = KolorPanelu(kod);
    }
    w.kolorGlowny = KolorPanelu(kod);
    w.wartBrutto = u.vatOdBrutto();
    w.kodUrzedu = u.KodUrzeduSkarbowego.tekst();
    return w;
}

// The firm folder of a short name; error 52 for a name that is not a folder name.
Sciezka KatalogSkrotu(const AppState& stan, const QString& skrot) {
    // The check comes before the path is built, so that text which is not a folder name is never
    // joined to the program folder.
    SprawdzNazwe(skrot);
    return ZnajdzSciezke(Program(stan), skrot.trimmed());
}

// The warehouse entries of the active firm for the combo; a missing list is made with its first line.
void ListaMagazynow(AppState& stan, ZaladowanieOknaFirmy& w) {
    // An active short name that is not a folder name leaves the combo empty here instead of
    // raising the error that KatalogSkrotu would throw.
    if (!NazwaBezpieczna(stan.firma.SkrotFirmy)) return;
    const Sciezka katalog = KatalogSkrotu(stan, stan.firma.SkrotFirmy);
    if (!katalog.istniejeFolder()) return;
    const Sciezka plik = PlikMagazynow(katalog.pelna());
    if (!plik.istniejePlik()) {
        ZnajdzFolderTworzac(katalog.pelna(), u"Magazyny");
        // NowyMagazyn leaves the firm's short name unset, so it is filled in here. The combo
        // itself stays empty for this opening, because the function returns without reading the
        // new list.
        Magazyn m = NowyMagazyn(stan, NumerMagazynu(1));
        m.SkrotFirmy = Item::Tekst(stan.firma.SkrotFirmy);
        ZapiszMagazyny(PlikMagazynow(katalog.pelna()), {m});
        return;
    }
    for (const Magazyn& m : CzytajMagazyny(plik)) {
        w.magazyny << TekstMagazynu(m);
        // The entry is already in the list, so its index is the size less one: the third entry
        // gives 2. The loop does not stop at a match, so of several lines with the same symbol the
        // last one is selected.
        if (m.Symbol.tekst() == stan.wlasna.SymbolMagazynu) {
            w.wybranyMagazyn = static_cast<int>(w.magazyny.size()) - 1;
            stan.wlasna.SymbolMagazynu = m.Symbol.tekst();
        }
    }
}

// The register made on the first run: one record from the own-firm variables and the firm's folder tree.
bool UtworzRejestr(AppState& stan, Dialogs& dialogs, const Sciezka& plik) {
    if (dialogs.Komunikat(QStringLiteral("Nie znaleziono zbioru Wybrać! OK Zalozyc"), Przyciski::OKAnuluj,
                          Ikona::Pytanie, QStringLiteral("Zakłada nowa firme ! ")) == Odpowiedz::OK)
        stan.firma.NumerFirmy = 1;
    const std::optional<QString> odp =
        dialogs.Zapytaj(QStringLiteral(" Podaj skrót nazwy swojej firmy "), QStringLiteral("Brak nazwy własnej firmy"));
    // A cancelled box counts as an empty short name and goes through the same check as a typed
    // one. The list of firms passed to the check is empty because the register does not exist yet.
    const QString skrot = odp ? odp->trimmed().toUpper() : QString();
    const QString blad = SprawdzSkrotFirmy(skrot, {});
    if (!blad.isEmpty()) {
        dialogs.Komunikat(blad, Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Brak nazwy własnej firmy"));
        return false;
    }
    stan.firma.SkrotFirmyWybranej = skrot;
    const WlasnaFirma& w = stan.wlasna;
    Firma r;
    r.NumerFirmy = Item::Tekst(TekstNumeruFirmy(1));
    r.SkrotFirmy = Item::Tekst(skrot);
    r.NazwaFirmy = Item::Tekst(w.NazwaFirmy.isEmpty() ? QStringLiteral("NOWY") : w.NazwaFirmy);
    r.NazwiskoWlasciciela = Item::Tekst(w.NazwiskoWlasciciela);
    r.KodPocztowyFirmy = Item::Tekst(w.KodPocztowyFirmy);
    r.UrzadSkarbowyFirmy = Item::Tekst(w.UrzadSkarbowyFirmy);
    r.UlicaFirmy = Item::Tekst(w.UlicaFirmy);
    r.NumerDomuFirmy = Item::Tekst(w.NumerDomuFirmy);
    r.KontoFirmy1 = Item::Tekst(w.KontoFirmy1);
    r.KontoFirmy2 = Item::Tekst(w.KontoFirmy2);
    r.KodyFirmy = Item::Tekst(w.KodyFirmy);
    // An empty text is not the same as an unset item: fields assigned this way are present in the
    // record and blank.
    r.SymbolMagazynu = Item::Tekst({});
    r.WyborKonta = Item::Tekst(w.WyborKonta);
    r.NipFirmy = Item::Tekst({});
    r.RegonFirmy = Item::Tekst(w.RegonFirmy);
    r.PowiatFirmy = Item::Tekst(w.PowiatFirmy);
    r.WojewodztwoFirmy = Item::Tekst(w.WojewodztwoFirmy);
    r.NumerLokaluFirmy = Item::Tekst(w.NumerLokaluFirmy);
    r.GminaFirmy = Item::Tekst(w.GminaFirmy);
    r.TelefonFirmy = Item::Tekst(w.TelefonFirmy);
    r.MiejscowoscFirmy = Item::Tekst(w.MiejscowoscFirmy);
    r.RodzajPlatnika = Item::Tekst(w.RodzajPlatnika);
    r.PocztaFirmy = Item::Tekst(w.PocztaFirmy);
    r.PeselWlasciciela = Item::Tekst(w.PeselWlasciciela);
    r.DataUrodzeniaWlasciciela = Item::Tekst(w.DataUrodzeniaWlasciciela);
    r.ImieWlasciciela = Item::Tekst(w.ImieWlasciciela);
    r.DowodWlasciciela = Item::Tekst(w.DowodWlasciciela);
    r.NazwaSkroconaFirmy = Item::Tekst(w.NazwaWyswietlana);
    r.FormaOpodatkowania = Item::Tekst(w.FormaOpodatkowania);
    r.PortKasyFiskalnej = Item::Tekst(w.PortKasyFiskalnej);
    r.EmailFirmy = Item::Tekst({});
    try {
        // The register comes before the folders, so a register that cannot be written leaves no
        // folder tree behind for a firm that is not listed.
        ZapiszFirmy(plik, {r});
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladFirmy());
        return false;
    }
    // Folders that cannot be made are only reported. The register exists by now, so the result is
    // still true and ZaladujOknoFirmy goes on to read it.
    const WynikKatalogowFirmy k = UtworzKatalogiFirmy(Program(stan), skrot);
    if (!k.blad.isEmpty())
        dialogs.Komunikat(QStringLiteral(" Nie można utworzyć katalogu ") + k.blad, Przyciski::OK, Ikona::Krytyczna, {});
    return true;
}

}  // namespace

// The register's form of a record number has a leading space: 3 becomes " 3".
QString TekstNumeruFirmy(int numer) { return u' ' + QString::number(numer); }

// The parts are joined without a separator: at 14:07:09 the list date is followed directly by
// "14-07-09Towary.arh". Hyphens stand in the time because Windows does not allow a colon in a file
// name.
QString NazwaKopiiTowarow(const QString& dataListy, const QTime& czas) {
    return dataListy + czas.toString(QStringLiteral("HH-mm-ss")) + QStringLiteral("Towary.arh");
}

// Showing a firm is not a pure read. It puts the firm's settings into the state, and it makes
// Dodatki.dta when the parameter folder is there without it. A bad short name, a missing folder
// and a failed read or write all give nothing, without a message, so a caller that needs a message
// must show its own.
std::optional<WidokUstawien> PokazUstawieniaFirmy(AppState& stan, const QString& skrot) {
    if (!NazwaBezpieczna(skrot)) return std::nullopt;
    try {
        const Sciezka folder = FolderParametrowFirmy(Program(stan), skrot);
        if (!folder.istniejeFolder()) return std::nullopt;
        const Sciezka plik = folder.pod(u"Dodatki.dta");
        if (!plik.istniejePlik()) {
            // The mode in memory and the 0 in the new file say the same thing, VAT not counted
            // from gross. WybierzFirme makes the missing file the other way, with 1, so which of
            // the two meets the firm first decides its starting mode.
            stan.tryby.VatOdBrutto = false;
            ZapiszUstawieniaFirmy(plik, NoweUstawieniaFirmy({}, stan.firma.KodUrzeduSkarbowego, 0));
        }
        const UstawieniaFirmy u = CzytajUstawieniaFirmy(plik);
        WczytajUstawieniaFirmy(stan, u);
        return Widok(u);
    } catch (const Blad&) {
        return std::nullopt;
    }
}

ZaladowanieOknaFirmy ZaladujOknoFirmy(AppState& stan, Dialogs& dialogs) {
    ZaladowanieOknaFirmy w;
    const Sciezka plik = PlikFirm(Program(stan));
    // When the register is missing and was not made, the window gets an empty result: no firms, no
    // warehouses and no settings.
    if (!plik.istniejePlik() && !UtworzRejestr(stan, dialogs, plik)) return w;
    OdczytFirm odczyt;
    try {
        odczyt = CzytajFirmy(PlikFirm(Program(stan)));
    } catch (const Blad& b) {
        PokazBladPliku(dialogs, b.numer());
        return w;
    }
    w.liczbaFirm = static_cast<int>(odczyt.firmy.size());
    if (!odczyt.firmy.empty()) {
        const Firma& f = odczyt.firmy.front();
        stan.firma.NumerFirmy = 1;
        stan.firma.SkrotFirmyWybranej = f.SkrotFirmy.tekst();
        const QString wybor = f.WyborKonta.tekst();
        // Empty or "0" selects the first account and "1" the second. Another value changes neither
        // the selection nor the active account held in memory.
        if (wybor.isEmpty() || wybor == u"0") {
            w.wyborKonta = 0;
            stan.wlasna.AktywneKonto = f.KontoFirmy1.tekst();
        } else if (wybor == u"1") {
            w.wyborKonta = 1;
            stan.wlasna.AktywneKonto = f.KontoFirmy2.tekst();
        }
        auto& kody = stan.kontrahent;
        // Codes that cannot be unpacked fall back to "PL" for both countries; the goods group code
        // is left as it was.
        if (const auto c = RozpakujKodyFirmy(f.KodyFirmy.tekst())) {
            kody.KodKrajuNip = c->KodKrajuNip;
            kody.KodKrajuSiedziby = c->KodKrajuSiedziby;
            kody.KodGrupyTowarowej = c->KodGrupyTowarowej;
        } else {
            kody.KodKrajuNip = kody.KodKrajuSiedziby = QStringLiteral("PL");
        }
        w.pierwsza = PokazanaFirma{f, std::nullopt};
    }
    // A register that ends inside a record still shows the firms read before the cut. The message
    // comes only after the first of them has been taken over.
    if (odczyt.uciety) PokazBladPliku(dialogs, NumerBledu::KoniecPliku);
    try {
        // This has its own error handling so that a fault in the warehouse list is reported
        // without losing the firm already read or the settings loaded next.
        ListaMagazynow(stan, w);
    } catch (const Blad& b) {
        PokazBladPliku(dialogs, b.numer());
    }
    // The settings are applied also when the warehouse list was only just made, so that the check boxes
    // and VAT options a later save writes are the firm's own.
    if (w.pierwsza) w.pierwsza->ustawienia = PokazUstawieniaFirmy(stan, stan.firma.SkrotFirmyWybranej);
    return w;
}

// Letter case is ignored on both sides and the first match wins. A register that ends early is
// searched as far as it was read, without a message about the cut.
std::optional<PokazanaFirma> ZnajdzFirme(AppState& stan, Dialogs& dialogs) {
    const std::optional<QString> odp =
        dialogs.Zapytaj(QStringLiteral("Wprowadź szukany Skrót nazwy"), QStringLiteral("Poszukiwanie rekordu"));
    if (!odp || odp->isEmpty()) return std::nullopt;
    const QString szukany = odp->toUpper();
    OdczytFirm odczyt;
    try {
        odczyt = CzytajFirmy(PlikFirm(Program(stan)));
    } catch (const Blad& b) {
        PokazBladPliku(dialogs, b.numer());
        return std::nullopt;
    }
    for (const Firma& f : odczyt.firmy) {
        if (f.SkrotFirmy.tekst().toUpper() != szukany) continue;
        // The number written in the record is taken, not its position in the list, because Krok
        // also finds records by their written number.
        stan.firma.NumerFirmy = f.numer();
        stan.firma.SkrotFirmyWybranej = f.SkrotFirmy.tekst().toUpper();
        auto& w = stan.wlasna;
        w.AktywneKonto = f.KontoFirmy1.tekst();
        w.NazwiskoWlasciciela = f.NazwiskoWlasciciela.tekst();
        w.KodPocztowyFirmy = f.KodPocztowyFirmy.tekst();
        w.UrzadSkarbowyFirmy = f.UrzadSkarbowyFirmy.tekst();
        w.UlicaFirmy = f.UlicaFirmy.tekst();
        w.NumerDomuFirmy = f.NumerDomuFirmy.tekst();
        return PokazanaFirma{f, PokazUstawieniaFirmy(stan, stan.firma.SkrotFirmyWybranej)};
    }
    // Nothing in the state has been changed by an unsuccessful search, so the firm shown before
    // stays the current one.
    dialogs.Komunikat(QStringLiteral("Nie znaleziono rekordu o tym skrócie"), Przyciski::OK, Ikona::Wykrzyknik, {});
    return std::nullopt;
}

namespace {
// The shared step of both arrows: it looks for the record numbered `numer` and makes it current.
// Should several records carry that number, the last one is shown. The number goes into the state
// before the register is read, so it stays there even when the reading fails or no record has it.
KrokFirmy Krok(AppState& stan, int numer, QString tekst, bool dalej) {
    KrokFirmy k;
    k.numer = std::move(tekst);
    stan.firma.NumerFirmy = numer;
    try {
        const OdczytFirm odczyt = CzytajFirmy(PlikFirm(Program(stan)));
        for (const Firma& f : odczyt.firmy)
            if (f.numer() == numer) k.pokazana = PokazanaFirma{f, std::nullopt};
        // A cut register without the wanted record ends the step before the settings are loaded,
        // just like a register that cannot be read. When the record was found before the cut, the
        // step goes on as usual.
        if (odczyt.uciety && !k.pokazana) return k;
    } catch (const Blad&) {
        return k;
    }
    if (k.pokazana) {
        const Firma& f = k.pokazana->rekord;
        stan.firma.SkrotFirmyWybranej = f.SkrotFirmy.tekst().toUpper();
        stan.wlasna.AktywneKonto = f.KontoFirmy1.tekst();
        // Only the step forward also copies the owner, the address and the working tax office into
        // the own-firm variables; the step back leaves them as they were.
        if (dalej) {
            stan.wlasna.NazwiskoWlasciciela = f.NazwiskoWlasciciela.tekst();
            stan.wlasna.UlicaFirmy = f.UlicaFirmy.tekst();
            stan.wlasna.NumerDomuFirmy = f.NumerDomuFirmy.tekst();
            stan.wlasna.RoboczyUrzadSkarbowy = f.UrzadSkarbowyFirmy.tekst();
        }
    }
    // With no record of that number in a whole register, the short name is still that of the firm
    // chosen earlier, and its settings are the ones returned.
    k.ustawienia = PokazUstawieniaFirmy(stan, stan.firma.SkrotFirmyWybranej);
    if (k.pokazana) k.pokazana->ustawienia = k.ustawienia;
    return k;
}
}  // namespace

// Goes round at the end: from 3 of 3 firms the number becomes 4, passes the count and turns into
// 1.
KrokFirmy NastepnaFirma(AppState& stan, const QString& numerFirmy, int liczbaFirm) {
    int n = Calkowita(numerFirmy, Zaokraglenie::DoParzystej) + 1;
    if (n > liczbaFirm) n = 1;
    return Krok(stan, n, TekstNumeruFirmy(n), true);
}

// Goes round at the start: from " 1" of 3 firms the number becomes 0 and turns into 3. A fraction
// is cut off rather than rounded as in NastepnaFirma, and the text returned has no leading space.
KrokFirmy PoprzedniaFirma(AppState& stan, const QString& numerFirmy, int liczbaFirm) {
    int n = Calkowita(std::trunc(LiczbaNaPoczatku(numerFirmy.trimmed(), Przecinek::KonczyLiczbe))) - 1;
    if (n < 1) n = liczbaFirm;
    return Krok(stan, n, QString::number(n), false);
}

// The register is read twice. The first reading, without a lock, lets a bad short name be refused
// before the user is asked to confirm; the second, under the lock, is the one that gets changed.
// This way no lock is held while a question waits for an answer.
WynikDodaniaFirmy DodajFirme(AppState& stan, Dialogs& dialogs) {
    WynikDodaniaFirmy wynik;
    const QString tytul = QStringLiteral(" Przyjęcie skróconej nazwy firmy");
    const std::optional<QString> odp = dialogs.Zapytaj(QStringLiteral("Podaj skrót nazwy Firmy do 8 znaków)"), tytul);
    if (!odp || odp->trimmed().isEmpty()) return wynik;
    const QString skrot = odp->trimmed().toUpper();
    const Sciezka plik = PlikFirm(Program(stan));
    OdczytFirm odczyt;
    try {
        odczyt = CzytajFirmy(plik);
        // CzytajFirmy only flags a register that ends inside a record. For browsing that is
        // enough, but here the flag is turned into an error, so that no firm is added to an
        // incomplete list.
        if (odczyt.uciety) throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna());
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladFirmy());
        return wynik;
    }
    const QString blad = SprawdzSkrotFirmy(skrot, odczyt.firmy);
    if (!blad.isEmpty()) {
        dialogs.Komunikat(blad, Przyciski::OK, Ikona::Wykrzyknik, tytul);
        return wynik;
    }
    if (dialogs.Komunikat(QStringLiteral("Uzupełnij dane nowej firmy i Zapisz Zmiany"), Przyciski::OKAnuluj,
                          Ikona::Brak, QStringLiteral("Dodaj firmę")) != Odpowiedz::OK)
        return wynik;

    // The register as it stands now, held to its rewrite: a firm another workstation added or changed while
    // the question was open stays.
    try {
        BlokadaZapisu blokada(plik);
        std::vector<Firma> firmy = CzytajFirmyDoZmiany(blokada);
        // The same check again on the fresh list: the short name may have been taken while the
        // confirmation was open.
        if (const QString znowu = SprawdzSkrotFirmy(skrot, firmy); !znowu.isEmpty()) {
            dialogs.Komunikat(znowu, Przyciski::OK, Ikona::Wykrzyknik, tytul);
            return wynik;
        }
        int k = 0;
        // The old records are renumbered by place as well: numbers 1, 2, 4 become 1, 2, 3 and the
        // new firm gets 4. ZapiszFirme finds its record by number, so gaps and repeats must not
        // remain.
        for (Firma& f : firmy) f.NumerFirmy = Item::Tekst(TekstNumeruFirmy(++k));
        Firma nowa;
        nowa.NumerFirmy = Item::Tekst(TekstNumeruFirmy(k + 1));
        nowa.SkrotFirmy = Item::Tekst(skrot);
        // std::tie passes references, so the fold writes an empty text into the listed fields of
        // `nowa` itself. Fields that are neither listed here nor assigned beside it stay unset.
        std::apply([](auto&... p) { ((p = Item::Tekst({})), ...); },
                   std::tie(nowa.NazwaFirmy, nowa.NazwiskoWlasciciela, nowa.KodPocztowyFirmy, nowa.UrzadSkarbowyFirmy,
                            nowa.UlicaFirmy, nowa.NumerDomuFirmy, nowa.KontoFirmy1, nowa.KontoFirmy2, nowa.KodyFirmy,
                            nowa.SymbolMagazynu));
        // The e-mail is taken over from the last firm in the register, or from the own firm when
        // the register is empty. It has to be read before push_back, while back() is still the
        // last old record.
        nowa.EmailFirmy = Item::Tekst(firmy.empty() ? stan.wlasna.EmailFirmy : firmy.back().EmailFirmy.tekst());
        firmy.push_back(nowa);
        ZapiszFirmy(blokada, firmy);
        wynik.rekord = nowa;
        wynik.liczbaFirm = k + 1;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladFirmy());
        return wynik;
    }
    // From here on the firm is in the register, so the result says it was added even if its
    // folders cannot be made; that failure is only reported. The new firm also becomes the current
    // one, so that the save the user is asked for goes to its record.
    wynik.dodano = true;
    const int k = wynik.liczbaFirm - 1;
    stan.firma.NumerFirmy = k + 1;
    stan.firma.SkrotFirmyWybranej = skrot;

    const WynikKatalogowFirmy katalogi = UtworzKatalogiFirmy(Program(stan), skrot);
    if (!katalogi.blad.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Firma dopisana, ale nie można utworzyć katalogu ") + katalogi.blad,
                          Przyciski::OK, Ikona::Krytyczna, {});
        return wynik;
    }
    dialogs.Komunikat(QStringLiteral(" Nowy podmiot założony - uzupełnij dane "), Przyciski::OK, Ikona::Wykrzyknik, {});
    return wynik;
}

// Whatever the answer, and also after a failed rewrite, the register is read again and its first
// firm becomes the current one. A caller therefore has to refresh the boxes after a cancel too.
// The firm's folder is not touched here, only its record.
WynikUsunieciaFirmy UsunFirme(AppState& stan, Dialogs& dialogs) {
    WynikUsunieciaFirmy wynik;
    const Sciezka plik = PlikFirm(Program(stan));
    if (dialogs.Komunikat(QStringLiteral("Czy naprawdę chcesz usunąć ten rekord ?"), Przyciski::OKAnuluj, Ikona::Brak,
                          QStringLiteral("Usuwa rekord")) == Odpowiedz::OK) {
        try {
            BlokadaZapisu blokada(plik);
            std::vector<Firma> firmy = CzytajFirmyDoZmiany(blokada);
            // Records are matched by short name without regard to case, not by number, so every
            // record with this short name goes. The remaining ones are numbered by place: with the
            // second of three removed, the third becomes 2.
            const QString usuwany = stan.firma.SkrotFirmyWybranej.toUpper();
            std::vector<Firma> zostaja;
            for (Firma& f : firmy) {
                if (f.SkrotFirmy.tekst().toUpper() == usuwany) continue;
                f.NumerFirmy = Item::Tekst(TekstNumeruFirmy(static_cast<int>(zostaja.size()) + 1));
                zostaja.push_back(std::move(f));
            }
            ZapiszFirmy(blokada, zostaja);
            wynik.liczbaFirm = static_cast<int>(zostaja.size());
        } catch (const Blad& b) {
            PokazBlad(dialogs, b, 2, BladFirmy());
        }
    }
    try {
        const OdczytFirm odczyt = CzytajFirmy(plik);
        // When no firm is left, `pierwsza` stays empty and the state keeps the short name and
        // number it had.
        if (!odczyt.firmy.empty()) {
            const Firma& f = odczyt.firmy.front();
            stan.firma.SkrotFirmyWybranej = f.SkrotFirmy.tekst().toUpper();
            stan.firma.NumerFirmy = 1;
            stan.wlasna.AktywneKonto = f.KontoFirmy1.tekst();
            wynik.pierwsza = f;
        }
    } catch (const Blad&) {
    }
    if (wynik.pierwsza) wynik.ustawienia = PokazUstawieniaFirmy(stan, stan.firma.SkrotFirmyWybranej);
    return wynik;
}

// The numbers in `krok` end up in the error message and tell which file failed. Each file passes
// through the same stages: it is taken under a lock, read, changed in memory and handed over as
// new content, and the commit then replaces all of them.
WynikZapisuFirmy ZapiszFirme(AppState& stan, Dialogs& dialogs, const PolaFirmy& pola) {
    WynikZapisuFirmy wynik;
    const QString skrot = pola.rekord.SkrotFirmy.tekst().trimmed();
    const Sciezka rejestr = PlikFirm(Program(stan));
    const QString port = pola.rekord.PortKasyFiskalnej.tekst().toUpper();
    // The register, the receipt counter, the firm's settings and the workstation record are held from their
    // reading on and replaced together: a failure at any of them leaves every one as it was.
    ZapisWieluPlikow zapis;
    int krok = 1;
    try {
        // 1. The shown record of the register.
        std::vector<Firma> firmy = CzytajFirmyDoZmiany(zapis.wez(rejestr, 1));
        // A refused short name returns before the commit, so the files taken so far stay as they
        // are.
        const QString blad = SprawdzSkrotFirmy(skrot, firmy, stan.firma.NumerFirmy);
        if (!blad.isEmpty()) {
            dialogs.Komunikat(blad, Przyciski::OK, Ikona::Wykrzyknik, {});
            return wynik;
        }
        Firma zOkna = pola.rekord;
        // The codes reach this function apart from the record and are packed into its single item
        // here. A copy is changed because the boxes themselves are read again after the commit.
        zOkna.KodyFirmy = Item::Tekst(SpakujKodyFirmy(pola.kody));
        ZmienFirmeZOkna(firmy, stan.firma.NumerFirmy, zOkna);
        zapis.zapisz(rejestr, QString::fromUtf16(TymczasowyFirm), TrescFirm(firmy));

        // 2. The port in the firm's receipt counter.
        krok = 2;
        // The folder is looked up under the short name from the box and is not made here. A short
        // name changed to one without a folder ends in an error, and the register change prepared
        // in step 1 is dropped with it.
        const Sciezka katalog = KatalogSkrotu(stan, skrot);
        if (!katalog.istniejeFolder())
            throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), katalog.pelna());
        const Sciezka licznik = SciezkaLicznikaParagonow(katalog.pelna());
        const BlokadaZapisu& licznikB = zapis.wez(licznik, 2);
        LicznikParagonow l;
        // An existing counter keeps its other items and only the port is replaced. A missing one
        // starts with an empty receipt number and "1" in ParagonOtwarty.
        if (licznikB.istnieje()) {
            CzytnikPozycji czytnik(licznikB.czytaj());
            CzytajRekord(czytnik, l);
        } else {
            l.NumerParagonu = Item::Tekst({});
            l.ParagonOtwarty = Item::Tekst(QStringLiteral("1"));
        }
        l.PortKasy = Item::Tekst(port);
        QByteArray liniaLicznika;
        ZapiszRekord(liniaLicznika, l, Ksztalt::WierszNaRekord);
        zapis.zapisz(licznik, QStringLiteral("NumeratorS.dta"), liniaLicznika);

        // 3. The firm's settings; a missing file is made with the current tax-office code and VAT mode.
        krok = 3;
        const Sciezka dodatki = PlikUstawienFirmy(Program(stan), skrot);
        const BlokadaZapisu& dodatkiB = zapis.wez(dodatki, 3);
        UstawieniaFirmy u = dodatkiB.istnieje()
                                ? CzytajUstawieniaFirmy(dodatkiB)
                                : NoweUstawieniaFirmy({}, stan.firma.KodUrzeduSkarbowego, stan.tryby.VatOdBrutto ? 1 : 0);
        // Only the net box decides: ticked gives 0, unticked gives 1.
        const int vat = pola.wartNetto ? 0 : 1;
        u.VatOdBrutto = Item::Liczba(vat);
        // The search for a colour starts from the one for an empty code. The box at index 2 gives
        // code "3", and of several ticked boxes the last one wins. With none ticked the file keeps
        // its code, while the window gets the starting colour.
        KolorRgb kolor = *KolorPanelu({});
        for (int i = 0; i < 4; ++i) {
            if (!pola.kolory[i]) continue;
            const QString kod = QString::number(i + 1);
            u.KolorPanelu = Item::Tekst(kod);
            kolor = *KolorPanelu(kod);
        }
        u.KodUrzeduSkarbowego = Item::Tekst(pola.numerUrzedu);
        zapis.zapisz(dodatki, QStringLiteral("DodatkiT.dta"), TrescUstawienFirmy(u));

        // 5. The workstation password and the record number in instalka.dat.
        krok = 5;
        const Sciezka instalka = PlikStanowiska(Program(stan));
        UstawieniaStanowiska stanowisko = CzytajUstawieniaStanowiska(zapis.wez(instalka, 5));
        // An unchanged password keeps the item exactly as it was read from the record.
        if (pola.hasloStanowiska != stanowisko.HasloStanowiska.tekst())
            stanowisko.HasloStanowiska = Item::Tekst(pola.hasloStanowiska);
        stanowisko.NumerFirmy = Item::Liczba(stan.firma.NumerFirmy);
        zapis.zapisz(instalka, QString::fromUtf16(TymczasowyStanowiska),
                     TrescUstawienStanowiska(instalka, stanowisko, stan.dostep.HasloAdministratora));

        krok = 1;
        // Until this call the new contents are only prepared and no field of the state has been
        // assigned, so an earlier error leaves both files and memory as they were. The step is set
        // back to 1 just before it, for a commit error that carries no step of its own.
        zapis.zatwierdz();

        // What the files now hold goes into memory: the own firm, the VAT mode, the active account (4.).
        stan.firma.SkrotFirmyWybranej = skrot;
        stan.wlasna.NazwaSkroconaFirmy = ZamienCudzyslowy(pola.rekord.NazwaSkroconaFirmy.tekst());
        stan.wlasna.NazwaFirmy = ZamienCudzyslowy(pola.rekord.NazwaFirmy.tekst());
        stan.wlasna.UrzadSkarbowyFirmy = pola.rekord.UrzadSkarbowyFirmy.tekst();
        stan.wlasna.PortKasyFiskalnej = port;
        stan.firma.KodUrzeduSkarbowego = pola.numerUrzedu;
        stan.tryby.VatOdBrutto = vat == 1;
        wynik.kolorGlowny = kolor;
        stan.wlasna.AktywneKonto = pola.rekord.KontoFirmy1.tekst();
        stan.dostep.HasloStanowiska = stanowisko.HasloStanowiska.tekst();

        // 6. The administrator password from the server list.
        krok = 6;
        const Sciezka serwery = PlikSerwerow(Program(stan));
        // Without a server list the administrator password already in memory stays.
        if (serwery.istniejePlik()) stan.dostep.HasloAdministratora = HasloAdministratoraZSerwerow(CzytajSerwery(serwery));
    } catch (const Blad& b) {
        // When the group of files knows at which of them it failed, that step replaces the current
        // one in the message.
        if (zapis.krokBledu() != 0) krok = zapis.krokBledu();
        PokazBlad(dialogs, b, krok, BladFirmy());
        return wynik;
    }
    wynik.zapisano = true;
    dialogs.Komunikat(QStringLiteral("Zmiany zostały wprowadzone"), Przyciski::OK, Ikona::Wykrzyknik, {});
    return wynik;
}

// An empty box means port 0. Only the leading number is checked: "5A" passes as 5 and is kept
// whole, and "14" is refused. The trimmed text is returned in both cases, but only an accepted one
// goes into memory; the files get it from the boxes in ZapiszFirme.
QString ZmianaPortuKasy(AppState& stan, Dialogs& dialogs, const QString& tekst) {
    QString t = tekst.trimmed();
    if (t.isEmpty()) t = QStringLiteral("0");
    const double n = LiczbaNaPoczatku(t, Przecinek::KonczyLiczbe);
    if (n < 0 || n > 13) {
        dialogs.Komunikat(QStringLiteral("Zły zakres dla przyłączonej kasy- tylko od 0 do 13"), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral("Popraw"));
        return t;
    }
    stan.wlasna.PortKasyFiskalnej = t;
    return t;
}

// Makes the shown firm the active one in numbered steps, and `krok` gives the step to the error
// message. Nothing is rolled back: an error in a later step leaves the earlier assignments and
// files in place. The order therefore matters, with the workstation record first, then memory,
// then the firm's own files.
WynikWyboruFirmy WybierzFirme(AppState& stan, Dialogs& dialogs, const Clock& zegar, const PolaFirmy& pola,
                              SejfHasel* sejf) {
    WynikWyboruFirmy wynik;
    const Firma& r = pola.rekord;
    const QString skrot = r.SkrotFirmy.tekst().trimmed();
    const QString program = Program(stan);
    int krok = 1;
    try {
        // 1. The account, the chosen short name and its record number.
        SprawdzNazwe(skrot);
        stan.wlasna.AktywneKonto = r.KontoFirmy1.tekst();
        stan.firma.SkrotFirmyWybranej = skrot;
        // The number is converted early, so that text which is not a number fails before the
        // workstation record is touched. It goes into stan.firma only in step 3.
        const int numer = Calkowita(r.NumerFirmy.tekst(), Zaokraglenie::DoParzystej);

        // 2. The workstation record as it stands.
        krok = 2;
        const Sciezka instalka = PlikStanowiska(program);
        // Held from its reading to its rewrite in step 4, so that what another writer stored in between stays.
        auto stanowiskoB = std::make_unique<BlokadaZapisu>(instalka);
        UstawieniaStanowiska stanowisko;
        {
            CzytnikPozycji czytnik(stanowiskoB->czytaj());
            // The count of items read tells the age of the record: fewer than the structure has
            // means a shorter, older one. The choice then ends before step 3, so the active firm
            // does not change.
            const int przeczytane = CzytajRekord(czytnik, stanowisko);
            if (przeczytane < LiczbaPol<UstawieniaStanowiska>()) {
                // A record of an older installation: written anew from what is held, and chosen again.
                UzupelnijUstawieniaStanowiska(stanowisko, przeczytane, stan);
                stanowisko.NumerFirmy = Item::Liczba(numer);
                stanowiskoB->przepisz(QString::fromUtf16(TymczasowyStanowiska),
                                      TrescUstawienStanowiska(instalka, stanowisko, stan.dostep.HasloAdministratora));
                dialogs.Komunikat(QStringLiteral("Został zmieniony zbiór startowy sprawdź scieżkę i ustalony zestaw "),
                                  Przyciski::OK, Ikona::Wykrzyknik, {});
                return wynik;
            }
        }
        WczytajUstawieniaStanowiska(stan, stanowisko);

        // 3. The own-firm variables from the boxes.
        krok = 3;
        stan.firma.NumerFirmy = numer;
        // This is the point where the active firm changes. The warehouse operations build their
        // folder from this field, so they work on the new firm from here on.
        stan.firma.SkrotFirmy = skrot;
        auto& w = stan.wlasna;
        w.NazwaWyswietlana = ZamienCudzyslowy(r.NazwaSkroconaFirmy.tekst());
        w.NazwaFirmy = ZamienCudzyslowy(r.NazwaFirmy.tekst());
        w.NazwiskoWlasciciela = r.NazwiskoWlasciciela.tekst();
        w.ImieWlasciciela = r.ImieWlasciciela.tekst();
        w.DowodWlasciciela = r.DowodWlasciciela.tekst();
        w.KodPocztowyFirmy = r.KodPocztowyFirmy.tekst();
        w.PocztaFirmy = r.PocztaFirmy.tekst();
        w.UrzadSkarbowyFirmy = r.UrzadSkarbowyFirmy.tekst();
        w.UlicaFirmy = r.UlicaFirmy.tekst();
        w.NumerDomuFirmy = r.NumerDomuFirmy.tekst();
        w.NumerLokaluFirmy = r.NumerLokaluFirmy.tekst();
        w.RodzajPlatnika = r.RodzajPlatnika.tekst();
        w.DataUrodzeniaWlasciciela = r.DataUrodzeniaWlasciciela.tekst();
        w.PeselWlasciciela = r.PeselWlasciciela.tekst();
        w.RegonFirmy = r.RegonFirmy.tekst();
        w.NipFirmy = r.NipFirmy.tekst();
        stan.kontrahent.KodKrajuNip = pola.kody.KodKrajuNip;
        stan.kontrahent.KodKrajuSiedziby = pola.kody.KodKrajuSiedziby;
        stan.kontrahent.KodGrupyTowarowej = pola.kody.KodGrupyTowarowej;
        w.EmailFirmy = r.EmailFirmy.tekst();
        w.PowiatFirmy = r.PowiatFirmy.tekst();
        w.MiejscowoscFirmy = r.MiejscowoscFirmy.tekst();
        w.WojewodztwoFirmy = r.WojewodztwoFirmy.tekst();
        w.TelefonFirmy = r.TelefonFirmy.tekst();
        w.GminaFirmy = r.GminaFirmy.tekst();
        w.KontoFirmy1 = r.KontoFirmy1.tekst();
        w.KontoFirmy2 = r.KontoFirmy2.tekst();
        w.PortKasyFiskalnej = r.PortKasyFiskalnej.tekst();
        w.FormaOpodatkowania = r.FormaOpodatkowania.tekst();
        stan.dostep.HasloStanowiska = pola.hasloStanowiska;

        // 4. The workstation record names the chosen firm.
        krok = 4;
        // The list date as the record held it. Step 6 names the goods copy by this date and not by
        // today's, which is set only after the copy is made.
        const QString dataZapisana = stanowisko.DataListy.tekst();
        if (pola.hasloStanowiska != stanowisko.HasloStanowiska.tekst())
            stanowisko.HasloStanowiska = Item::Tekst(pola.hasloStanowiska);
        stanowisko.SkrotFirmy = Item::Tekst(skrot);
        stanowisko.NumerFirmy = Item::Liczba(numer);
        stanowiskoB->przepisz(QString::fromUtf16(TymczasowyStanowiska),
                              TrescUstawienStanowiska(instalka, stanowisko, stan.dostep.HasloAdministratora));
        // The lock is released here and not at the end of the function, so that other workstations
        // can write the record while the copy and the remaining steps run. This is why it is held
        // by a pointer.
        stanowiskoB.reset();
        stan.dostep.HasloStanowiska = stanowisko.HasloStanowiska.tekst();

        // 5. The chosen firm's settings; a missing file is made with VAT from gross values.
        krok = 5;
        // A firm whose folder is gone gets its whole tree again before its settings are made.
        if (!ZnajdzSciezke(program, skrot).istniejeFolder()) UtworzKatalogiFirmy(program, skrot);
        // A save of several files that a crash stopped is finished before anything reads the firm's files.
        try {
            // Both kinds of failure are shown at once and the choice goes on; without these inner
            // handlers an unfinished save would stop the firm from being opened.
            DokonczZapisyWieluPlikow(ZnajdzSciezke(program, skrot).pelna());
        } catch (const ZapisNiedokonczony& z) {
            PokazZapisNiedokonczony(dialogs, z);
        } catch (const Blad& b) {
            PokazBlad(dialogs, b, krok, BladWyboruFirmy());
        }
        const Sciezka parametry = ZnajdzFolderTworzac(program, skrot + QStringLiteral("\\Parametry"));
        const Sciezka dodatki = parametry.pod(u"Dodatki.dta");
        // Stays true only for a firm that already had its settings file. One whose file is made
        // just now gets no goods copy in step 6, and its result carries no settings or main
        // colour.
        bool kopiuj = true;
        if (!dodatki.istniejePlik()) {
            ZapiszUstawieniaFirmy(dodatki, NoweUstawieniaFirmy(QStringLiteral("4"), stan.firma.KodUrzeduSkarbowego, 1));
            stan.tryby.VatOdBrutto = true;
            kopiuj = false;
        } else {
            const UstawieniaFirmy u = CzytajUstawieniaFirmy(dodatki);
            WczytajUstawieniaFirmy(stan, u);
            wynik.ustawienia = Widok(u);
            wynik.kolorGlowny = wynik.ustawienia->kolorGlowny;
        }

        // 6. A dated copy of the goods file.
        krok = 6;
        if (kopiuj) {
            const Sciezka katalog = ZnajdzSciezke(program, skrot);
            const Sciezka towary = katalog.pod(u"Bazy\\Towary.dta");
            // A firm without a goods file has nothing to copy and passes to the next step without
            // a message.
            if (PlikIstnieje(towary.pelna()) == u"tak") {
                const QString nazwa = NazwaKopiiTowarow(dataZapisana, zegar.Teraz().time());
                // Part of the name comes from a date stored in a file, so the name is checked
                // before a path is made from it.
                SprawdzNazwe(nazwa);
                const Sciezka kopie = katalog.pod(u"kopie");
                // The folder for copies is not made here. When it is missing the error ends the
                // choice, and the steps that hide the window, set the date and load the password
                // do not run.
                if (!kopie.istniejeFolder())
                    throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), kopie.pelna());
                QByteArray bajty;
                // A goods file that is present but cannot be read gets a message of its own and
                // asks for the window to be closed. The error is then thrown on, so the general
                // message for step 6 follows it.
                try {
                    bajty = CzytajPlik(towary);
                } catch (const Blad&) {
                    dialogs.Komunikat(QStringLiteral("Brak zbioru Towarów lub brak dostepu sprawdź w katalogu Bazy "
                                                     "jezeli jest  Tymcz."),
                                      Przyciski::OK, Ikona::Wykrzyknik, {});
                    wynik.zamknijOkno = true;
                    throw;
                }
                const Sciezka kopia = kopie.pod(nazwa);
                ZapisPrzezPlikTymczasowy(kopia, NazwaTymczasowaDla(kopia), bajty);
            }
        }

        // 7. to 10. The firm window hides; the main window shows the firm, its warehouse and today's date.
        wynik.ukryjOkno = true;
        // The window is marked as hidden before the server list is handled, so an error in step 11
        // is reported but the chosen firm stays open. The warehouse symbol set here is the one
        // ListaMagazynow later looks for in the list.
        w.SymbolMagazynu = r.SymbolMagazynu.tekst();
        UstawDateListy(stan, zegar.Dzisiaj().toString(QStringLiteral("dd-MM-yyyy")));

        // 11. The administrator password from the server list, made when it is missing.
        krok = 11;
        const Sciezka serwery = PlikSerwerow(program);
        // A list made just now is read back like an existing one, so the password always comes
        // from the file.
        if (!serwery.istniejePlik()) UtworzListeSerwerow(stan, sejf);
        stan.dostep.HasloAdministratora = HasloAdministratoraZSerwerow(CzytajSerwery(PlikSerwerow(program)));

        // 12. The layout period.
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
    } catch (const Blad& b) {
        // Closing the window takes precedence over hiding it.
        if (wynik.zamknijOkno) wynik.ukryjOkno = false;
        PokazBlad(dialogs, b, krok, BladWyboruFirmy());
    }
    return wynik;
}

// Error 75 in step 5 starts as "Błąd nr 75 w lini 5", with the description of the error after it.
// The number after "lini" is the step of WybierzFirme.
WzorBledu BladWyboruFirmy() {
    return {.przedrostek = QStringLiteral("Błąd nr "), .wLinii = QStringLiteral(" w lini "),
            .dopisek = WzorBledu::Dopisek::Opis};
}
