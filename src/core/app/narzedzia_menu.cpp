#include "core/app/narzedzia_menu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/records/dane_ogolne.h"
#include "core/records/zadatek.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The desktop calculators tried, in order, when none is configured.
const char* const KalkulatoryPulpitu[] = {"gnome-calculator", "kcalc",        "mate-calc", "galculator",
                                          "qalculate-gtk",    "qalculate-qt", "speedcrunch", "xcalc"};

bool Wykonywalny(const QString& sciezka) {
    const QFileInfo f(sciezka);
    return f.isFile() && f.isExecutable();
}
}  // namespace

void ZapiszSkaleWykresow(AppState& stan, const QString& skala) {
    const Sciezka plik = PlikDanychOgolnych(stan.firma.SciezkaProgramu);
    BlokadaZapisu blokada(plik);  // held from the reading to the rewrite
    OdczytDanychOgolnych odczyt = CzytajDaneOgolne(blokada);
    // The parameters read are refreshed from the file, all but the excise table and the access
    // password, which are only carried through to the copy.
    const QString akcyza = stan.parametry.AkcyzaKody;
    const QString haslo = stan.dostep.HasloDostepu;
    WczytajDaneOgolne(stan, odczyt.dane, odczyt.przeczytane);
    stan.parametry.AkcyzaKody = akcyza;
    stan.dostep.HasloDostepu = haslo;
    // Every item is read before anything is written, so a short file is never rewritten.
    if (!odczyt.pelny())
        throw Blad(NumerBledu::KoniecPliku, QStringLiteral("Zbiór Dane.dta ma mniej niż 38 pozycji"), plik.pelna());
    odczyt.dane.SkalaWykresow = Item::Tekst(skala);
    ZapiszDaneOgolne(blokada, odczyt.dane);
    stan.parametry.SkalaWykresow = skala;
}

bool ZmienSkaleWykresow(AppState& stan, Dialogs& dialogs) {
    const auto odpowiedz =
        dialogs.Zapytaj(QString(), QStringLiteral(" Zmień skalowanie wykresów raportów "), stan.parametry.SkalaWykresow);
    if (!odpowiedz || odpowiedz->isEmpty()) return false;
    try {
        ZapiszSkaleWykresow(stan, *odpowiedz);
    } catch (const Blad& b) {
        // Nothing was written: the old file stays whole.
        PokazBlad(dialogs, b, 0, BladSkaliWykresow());
        return false;
    }
    return true;
}

WzorBledu BladSkaliWykresow() {
    return {.wLinii = {}, .dopisek = WzorBledu::Dopisek::OpisIPlikWNawiasie, .ikona = Ikona::Krytyczna};
}

long long PrzygotujNowyZadatek(AppState& stan, Dialogs& dialogs) {
    OdczytZadatkow zadatki;
    bool caly = false;
    try {
        const Sciezka plik = ZnajdzSciezke(stan.firma.SciezkaProgramu, stan.firma.SkrotFirmy + QStringLiteral("\\zaliczki\\zaliczki.dta"));
        zadatki = CzytajZadatki(CzytajPlik(plik));
        caly = zadatki.caly();
    } catch (const Blad&) {
        caly = false;
    }
    if (!caly) dialogs.Komunikat(QStringLiteral("Brak Zbioru zaliczki.dta "), Przyciski::OK, Ikona::Krytyczna);
    // The next key after the highest, so that a removed deposit's key never opens another deposit.
    const long long klucz = NastepnyKluczZadatku(zadatki.rekordy);

    auto& z = stan.zadatek;
    z.NumerDokumentuPowiazanego = QString::number(klucz);
    z.PozycjaZadatku = 0;
    stan.klient.NazwiskoKlienta.clear();
    stan.klient.ImieKlienta.clear();
    stan.klient.TelefonKlienta.clear();
    z.WartoscDokumentuZadatku = 0;
    z.KwotaZadatku = 0;
    z.TytulZadatku = QStringLiteral("Zadatek na towar ") + z.NumerDokumentuPowiazanego;
    z.TrybZadatku = 0;
    z.DataZadatku = stan.data.DataListy;
    return klucz;
}

QStringList SciezkaSystemowa() {
    return qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

QString ZnajdzKalkulator(const QString& skonfigurowany, const QStringList& sciezkaSystemowa) {
    const auto szukaj = [&](const QString& nazwa) -> QString {
        if (nazwa.contains(u'/') || nazwa.contains(u'\\')) {
            // A path is taken only whole: a relative one would depend on the current folder.
            return QDir::isAbsolutePath(nazwa) && Wykonywalny(nazwa) ? QDir::cleanPath(nazwa) : QString();
        }
        for (const QString& folder : sciezkaSystemowa) {
            if (!QDir::isAbsolutePath(folder)) continue;
            const QString kandydat = QDir(folder).absoluteFilePath(nazwa);
            if (Wykonywalny(kandydat)) return kandydat;
        }
        return {};
    };
    const QString program = skonfigurowany.trimmed();
    if (!program.isEmpty()) return szukaj(program);
    for (const char* nazwa : KalkulatoryPulpitu) {
        const QString znaleziony = szukaj(QString::fromLatin1(nazwa));
        if (!znaleziony.isEmpty()) return znaleziony;
    }
    return {};
}

void UruchomKalkulator(const AppState& stan, Launcher& launcher, Dialogs& dialogs,
                       const QStringList& sciezkaSystemowa) {
    const QString program = ZnajdzKalkulator(stan.pulpit.ProgramKalkulatora, sciezkaSystemowa);
    if (program.isEmpty()) {
        dialogs.Komunikat(
            QStringLiteral(" Nie znaleziono pliku calc.exe w katalogach systemowych System lub System 32"),
            Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Brak pliku Calc.exe"));
        return;
    }
    // The program does not wait for the calculator; a start that fails otherwise ends quietly.
    launcher.Uruchom(program, {});
}

void PodpowiedzLoga(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral(" Twoje logo może być widoczne w tym miejscu jeżeli do podkatalogu Dane "
                                     "wkopiujesz swoje logo o nazwie Logo1.bmp"),
                      Przyciski::OK, Ikona::Informacja, QStringLiteral("Zmiana Loga !!"));
}
