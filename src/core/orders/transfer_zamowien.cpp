/*
 * Packs the order files changed since the start of the working date into one archive named after
 * the firm and that date. The firm code, the date and the presence of an archiver are checked
 * first, then the user is asked, and only after consent are the files read and packed. The
 * variable krok is moved forward before each stage so that the error message can tell which one
 * failed. Every exit returns the result as filled so far.
 */
#include "core/orders/transfer_zamowien.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/program.h"
#include "core/documents/plik_faktury.h"
#include "core/exchange/paczka_danych.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// The limit to ASCII comes first because isLetterOrNumber alone also accepts letters such as "Ł".
bool ZnakKodu(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

// The order files directly in ZamowieniaS changed on or after `od`, by name.
std::vector<WpisArchiwum> ZmienioneZamowienia(const QString& katalog, const QDateTime& od) {
    std::vector<WpisArchiwum> wpisy;
    const Sciezka folder = ZnajdzSciezke(katalog, u"ZamowieniaS");
    // A missing folder gives an empty list, not an error.
    if (!QFileInfo(folder.pelna()).isDir()) return wpisy;
    const QFileInfoList pliki = QDir(folder.pelna()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& f : pliki) {
        if (f.lastModified() < od) continue;
        WpisArchiwum w{QStringLiteral("ZamowieniaS/") + f.fileName(), {}, f.lastModified().toSecsSinceEpoch()};
        // A name not fit for an archive entry is skipped before its content is read.
        if (!NazwaWpisuArchiwum(w.nazwa)) continue;
        // An error while reading one file leaves this function and ends the transfer before the
        // archive is written.
        w.tresc = CzytajPlik(ZnajdzSciezke(folder.pelna(), f.fileName()));
        wpisy.push_back(std::move(w));
    }
    return wpisy;
}

}  // namespace

WynikTransferuZamowien TransferZamowien(AppState& stan, Uslugi& uslugi, const QString& etykieta) {
    Dialogs& d = uslugi.dialogs;
    WynikTransferuZamowien w;
    w.etykieta = etykieta;
    int krok = 10;
    const QString xx = KodPaczkiFirmy(stan);
    if (xx.size() != 2 || !ZnakKodu(xx[0]) || !ZnakKodu(xx[1])) {
        d.Komunikat(QStringLiteral("Skrót firmy \"") + stan.firma.SkrotFirmy +
                        QStringLiteral("\" musi zaczynać się dwiema literami lub cyframi - paczki nie wykonano "),
                    Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return w;
    }
    const std::optional<QDate> data = DataZPola(stan.data.DataListy);
    if (!data || !uslugi.archiwizator) {
        d.Komunikat(QStringLiteral("Błąd 13 w lini 10"), Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return w;
    }
    // Code "AB" and the 5th of March 2024 give "AB05032024".
    const QString rdzen = xx + data->toString(QStringLiteral("ddMMyyyy"));
    const QString katalog = KatalogFirmy(stan);
    try {
        krok = 58;
        const Sciezka archiwum = ZnajdzSciezkeTworzac(katalog, QStringLiteral("internet\\") + rdzen + QStringLiteral(".7z"));
        // The label is extended before the question, so a cancelled transfer also returns it with
        // the package name, but with `spakowano` still false.
        w.etykieta += QChar(13) + QStringLiteral("Dane do wysyłki wykonano pod nazwą - ") + QDir::toNativeSeparators(archiwum.pelna());
        if (d.Komunikat(QStringLiteral("Przygotowane dane od określonej daty czy spakować "), Przyciski::OKAnuluj, Ikona::Brak,
                        QStringLiteral("Pakowanie")) != Odpowiedz::OK)
            return w;
        krok = 47;
        std::vector<WpisArchiwum> wpisy = ZmienioneZamowienia(katalog, QDateTime(*data, QTime(0, 0)));
        krok = 59;
        w.wpisy = DopiszDoPaczki7z(*uslugi.archiwizator, archiwum, std::move(wpisy));
        // Set only after the archive call has returned, so an error thrown there leaves it false.
        w.spakowano = true;
        d.Komunikat(QStringLiteral("Spakowane dane do paczki ") + QDir::toNativeSeparators(archiwum.pelna()), Przyciski::OKAnuluj,
                    Ikona::Brak, QStringLiteral("Pakowanie"));
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, WzorBledu{.przedrostek = QStringLiteral("Błąd "), .wLinii = QStringLiteral(" w lini "),
                                        .dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna,
                                        .tytul = TytulProgramu()});
    }
    return w;
}
