/*
 * Packs the firm's data into a 7z archive in its internet folder, named by the firm's code and the
 * working day. Some folders go in whole, others only with the files changed since a date the user
 * gives. The build checks the date and the day's file, asks for consent, gathers all entries in
 * memory, merges them into an archive already there and writes the result through a temporary
 * file. The result object carries the labels, the path and the outcome, and is returned at every
 * exit; a step number kept along the way goes into the error message.
 */
#include "core/exchange/paczka_danych.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/documents/plik_faktury.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <map>

namespace {

const QString kTytulBledu = QStringLiteral(" Bład ");

// The files of a whole folder, sub-folders included, named "<Folder>/<path under it>"; a folder the firm
// lacks is made there, empty.
void DodajCalyFolder(std::vector<WpisArchiwum>& wpisy, const QString& katalog, const QString& nazwa) {
    const Sciezka folder = ZnajdzFolderTworzac(katalog, nazwa);
    const QDir baza(folder.pelna());
    QStringList sciezki;
    QDirIterator it(folder.pelna(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) sciezki << baza.relativeFilePath(it.next());
    // The order in which the iterator gives files isn't defined, so sorting keeps the order of
    // entries the same from run to run.
    sciezki.sort();
    for (const QString& wzgledna : sciezki) {
        const QFileInfo f(baza.filePath(wzgledna));
        // Tested again because a file may have gone or changed since the walk above.
        if (!f.isFile() || f.isSymLink()) continue;
        WpisArchiwum w{nazwa + u'/' + wzgledna, {}, f.lastModified().toSecsSinceEpoch()};
        // A name the archive can't take is left out before its content is read.
        if (!NazwaWpisuArchiwum(w.nazwa)) continue;
        w.tresc = CzytajPlik(Sciezka(f.filePath()));
        wpisy.push_back(std::move(w));
    }
}

void DodajZmienione(std::vector<WpisArchiwum>& wpisy, const QString& katalog, const QString& nazwa, const QDate& od) {
    // Unlike DodajCalyFolder, this doesn't create the folder: a missing one gives an empty list
    // and adds nothing. Sub-folders aren't searched.
    const Sciezka folder = ZnajdzSciezke(katalog, nazwa);
    for (const QFileInfo& f : PlikiZmienioneOd(folder.pelna(), od)) {
        WpisArchiwum w{nazwa + u'/' + f.fileName(), {}, f.lastModified().toSecsSinceEpoch()};
        if (!NazwaWpisuArchiwum(w.nazwa)) continue;
        w.tresc = CzytajPlik(Sciezka(f.filePath()));
        wpisy.push_back(std::move(w));
    }
}

// Day and month take one or two digits, the year exactly four: "5", "3", "2024" gives 5 March
// 2024, while "24" as the year is refused. QDate then rejects days that don't exist, such as 31
// February.
std::optional<QDate> DataZPol(const QString& dd, const QString& mm, const QString& rrrr) {
    const std::optional<int> d = LiczbaZCyfr(dd.trimmed(), 1, 2);
    const std::optional<int> m = LiczbaZCyfr(mm.trimmed(), 1, 2);
    const std::optional<int> r = LiczbaZCyfr(rrrr.trimmed(), 4, 4);
    if (!d || !m || !r) return std::nullopt;
    const QDate data(*r, *m, *d);
    if (!data.isValid()) return std::nullopt;
    return data;
}

}  // namespace

// The first two characters in capitals, so "torvan" gives "TO"; a shorter name gives a shorter
// code.
QString KodPaczkiFirmy(const AppState& stan) { return stan.firma.SkrotFirmy.left(2).toUpper(); }

QFileInfoList PlikiZmienioneOd(const QString& folder, const QDate& od) {
    QFileInfoList wynik;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return wynik;
    // Counted from midnight local time at the start of the day, so files changed on that day
    // itself are included.
    const QDateTime poczatek(od, QTime(0, 0));
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
        if (f.isFile() && f.lastModified() >= poczatek) wynik << f;
    return wynik;
}

const QStringList& FolderyPaczkiCale() {
    static const QStringList f = {QStringLiteral("Bazy"), QStringLiteral("Parametry"), QStringLiteral("Dlug"),
                                  QStringLiteral("Reklamacje"), QStringLiteral("Raty")};
    return f;
}

// The names serve both as folders to search and as the first part of the entry names, so a change
// of spelling would make a later merge add files beside the old ones instead of replacing them.
// "Remanenty" is also compared by its exact text in ZbudujPaczkeDanych.
const QStringList& FolderyPaczkiDatowane() {
    static const QStringList f = {QStringLiteral("Utarg"), QStringLiteral("Rachunki"), QStringLiteral("Faktury"),
                                  QStringLiteral("Zk"), QStringLiteral("MM"), QStringLiteral("PM"), QStringLiteral("WZ"),
                                  QStringLiteral("ZamowieniaS"), QStringLiteral("zaliczki"), QStringLiteral("Zwroty"),
                                  QStringLiteral("Remanenty")};
    return f;
}

// New entries replace old ones of the same name in place, and the rest are added at the end: A and
// B merged with a new B and C give A, new B, C and the result 3. Entries for files the firm has
// since deleted stay in the archive.
int DopiszDoPaczki7z(Archiver& archiwizator, const Sciezka& archiwum, std::vector<WpisArchiwum> nowe) {
    std::vector<WpisArchiwum> wpisy;
    if (archiwum.istniejePlik()) wpisy = archiwizator.Rozpakuj7z(CzytajPlik(archiwum));
    std::map<QString, size_t> miejsca;
    for (size_t i = 0; i < wpisy.size(); ++i) miejsca.emplace(wpisy[i].nazwa, i);
    for (WpisArchiwum& n : nowe) {
        const auto it = miejsca.find(n.nazwa);
        if (it != miejsca.end()) {
            wpisy[it->second] = std::move(n);
        } else {
            // The name is put in the map before the entry is moved; after the move it could no
            // longer be relied on. Adding it also lets a later duplicate in the new list replace
            // this one.
            miejsca.emplace(n.nazwa, wpisy.size());
            wpisy.push_back(std::move(n));
        }
    }
    // Packing is finished before the write begins, so a failure to pack leaves the existing
    // archive as it was.
    ZapisPrzezPlikTymczasowy(archiwum, NazwaTymczasowaDla(archiwum), archiwizator.Archiwum7z(wpisy));
    return static_cast<int>(wpisy.size());
}

WynikBudowyPaczki ZbudujPaczkeDanych(AppState& stan, Uslugi& uslugi, const QString& txtOdDD, const QString& txtOdMM,
                                     const QString& txtOdRRRR, const QString& label1, const PracaWTle& wTle,
                                     const std::function<void(int)>& postep) {
    Dialogs& d = uslugi.dialogs;
    WynikBudowyPaczki w;
    w.label1 = label1;
    const std::optional<QDate> od = DataZPol(txtOdDD, txtOdMM, txtOdRRRR);
    if (!od) {
        d.Komunikat(QStringLiteral("Pola daty \"Od  dd     mm     RRRR\" nie tworzą prawdziwej daty - popraw je, paczki nie wykonano "),
                    Przyciski::OK, Ikona::Krytyczna, kTytulBledu);
        return w;
    }
    const QString katalog = KatalogFirmy(stan);
    const std::optional<QDate> dzien = DataZPola(stan.data.DataListy);
    // The package needs the utarg file of the working day in DataListy; the check comes before
    // anything is created or asked.
    if (!dzien || !ZnajdzSciezke(katalog, QStringLiteral("utarg\\UD") + stan.data.DataListy + QStringLiteral(".dta")).istniejePlik()) {
        d.Komunikat(QStringLiteral(" Brak utargu z dzisiejszego dnia lub kasy dnia poprzedniego - najpierw to wykonaj potem pakuj !!"),
                    Przyciski::OK, Ikona::Krytyczna, kTytulBledu);
        return w;
    }
    w.label2 = QStringLiteral("Wykonanie tymczasowych folderow i plików do kopiowania ");
    const QString kod = KodPaczkiFirmy(stan);
    // For the code "TO" and 5 March 2024 this gives "TO05032024". A second run on the same working
    // day gets the same name and so merges into the first package.
    const QString rdzen = kod + dzien->toString(QStringLiteral("ddMMyyyy"));
    int krok = 1;
    try {
        // Thrown inside the try, so a missing packer is reported in the same way as a failure
        // during the work.
        if (!uslugi.archiwizator) throw Blad(NumerBledu::BrakPliku, QStringLiteral("Brak pakera 7z w programie"));
        krok = 4;
        const Sciezka archiwum = ZnajdzSciezkeTworzac(katalog, QStringLiteral("internet\\") + rdzen + QStringLiteral(".7z"));
        w.sciezka = archiwum.pelna();
        // Added before the question, so the label names the path even if the user then cancels;
        // spakowano tells whether the package was made.
        w.label1 += QStringLiteral("\r\nDane do wysyłki wykonano pod nazwą - ") + QDir::toNativeSeparators(archiwum.pelna());
        if (d.Komunikat(QStringLiteral("Przygotowane dane od określonej daty czy spakować "), Przyciski::OKAnuluj, Ikona::Brak,
                        QStringLiteral("Pakowanie- poczekaj aż aplikacje zewnętrzne skopjują potrzebne foldery i pliki!!!! ")) !=
            Odpowiedz::OK) {
            w.label2 = QStringLiteral("Pakowanie przerwane - paczki nie wykonano ");
            return w;
        }
        // The progress callback may be empty, and calling an empty std::function would throw.
        const auto ustaw = [&postep](int wartosc) {
            if (postep) postep(wartosc);
        };
        // The work uses local variables by reference, and its outcome is taken as final right
        // after the call, so WykonajPrace must not return before the work has ended.
        WykonajPrace(wTle, [&] {
            krok = 6;
            w.label2 = QStringLiteral("Kopiowanie plikow do tymczasowych folderów ");
            std::vector<WpisArchiwum> wpisy;
            int numer = 0;
            for (const QString& f : FolderyPaczkiCale()) {
                DodajCalyFolder(wpisy, katalog, f);
                ustaw(++numer);
            }
            krok = 7;
            ustaw(numer = 0);
            const bool remanent = DzienRemanentu(*dzien);
            for (const QString& f : FolderyPaczkiDatowane())
                if (f != u"Remanenty" || remanent) {
                    DodajZmienione(wpisy, katalog, f, *od);
                    // The first folder reports nothing, as the bar was just set to 0. With
                    // Remanenty there are eleven folders, so the value is capped at 10; without it
                    // the count ends at 10 by itself.
                    if (++numer > 1) ustaw(std::min(numer, 10));
                }
            krok = 10;
            w.label2 = QStringLiteral("Uruchomienie zewnęrznego pakera 7zip i pakowanie paczki");
            w.wpisy = DopiszDoPaczki7z(*uslugi.archiwizator, archiwum, std::move(wpisy));
        });
        // Reached only when the merge and the write went through without an exception.
        w.spakowano = true;
        w.label2 = QStringLiteral("Paczka przygotowana - możesz wysłać do internetu na wybrany serwer ");
    } catch (const Blad& b) {
        // The step number left in krok shows how far the work got, and spakowano stays false.
        w.label2 = QStringLiteral("Paczki nie wykonano - ") + b.opis();
        PokazBlad(d, b, krok, WzorBledu{.przedrostek = QStringLiteral("Błąd "), .wLinii = QStringLiteral(" w lini "),
                                        .dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
    }
    return w;
}
