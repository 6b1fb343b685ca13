/*
 * Unpacks a 7z archive over the firm folder in two stages: the entries become a checked list of
 * files, and that list is then written as one save. Both public operations settle which archive to
 * take and share one worker, which turns a Blad into the reason text that the caller shows. The
 * data package passes a list of permitted top folders; the controls package passes none, so its
 * files may lie in other folders or at the root.
 */
#include "core/exchange/rozpakowanie_paczki.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/exchange/paczka_danych.h"
#include "core/formats/sciezka.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>

namespace {

const QString kTytulRozpakowania = QStringLiteral("Rozpakowanie z internetu");

// A refusal of the package as a whole, naming the entry.
[[noreturn]] void Odrzuc(const QString& powod, const QString& wpis) {
    throw Blad(NumerBledu::ZlaNazwaPliku, powod + QStringLiteral(" \"") + wpis + QStringLiteral("\" - paczka odrzucona"));
}

// The components of an entry's name; the package is refused when any is not a plain name.
QStringList SkladnikiWpisu(const PozycjaArchiwum& p) {
    QString nazwa = p.nazwa;
    // Separators at the end of a folder entry would give an empty last component in the split, so
    // they are cut first: "Bazy/" gives just "Bazy". A file name goes into the split unchanged.
    if (p.rodzaj == RodzajWpisuArchiwum::Folder)
        while (nazwa.endsWith(u'/') || nazwa.endsWith(u'\\')) nazwa.chop(1);
    const QStringList czesci = nazwa.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    for (const QString& c : czesci) {
        bool sterujacy = false;
        for (const QChar z : c) sterujacy = sterujacy || z.unicode() < 0x20 || z.unicode() == 0x7f;
        if (!NazwaBezpieczna(c) || sterujacy) Odrzuc(QStringLiteral("Niedozwolona nazwa w paczce:"), p.nazwa);
    }
    return czesci;
}

struct PlikPaczki {
    QStringList czesci;
    QByteArray tresc;
};

// Checks every entry and gives the files to write, the last of one name winning.
std::vector<PlikPaczki> SprawdzPaczke(const std::vector<PozycjaArchiwum>& pozycje, const QStringList* foldery) {
    std::vector<PlikPaczki> pliki;
    std::map<QString, size_t> miejsca;
    for (const PozycjaArchiwum& p : pozycje) {
        if (p.rodzaj == RodzajWpisuArchiwum::Inny) Odrzuc(QStringLiteral("Wpis paczki nie jest plikiem ani folderem:"), p.nazwa);
        const QStringList czesci = SkladnikiWpisu(p);
        // The split gives at least one component even for an empty name, so front() is always
        // valid here.
        if (foldery && !foldery->contains(czesci.front(), Qt::CaseInsensitive))
            Odrzuc(QStringLiteral("Wpis spoza folderów paczki:"), p.nazwa);
        // Folder entries are checked but not passed on. A folder is made only when a file needs
        // it, so an empty folder of the archive leaves nothing behind.
        if (p.rodzaj != RodzajWpisuArchiwum::Plik) continue;
        // The key ignores letter case and the kind of separator: "Bazy/a.dta" and "BAZY\A.DTA"
        // both give "bazy/a.dta". The later content then replaces the earlier one under the first
        // spelling, and one save does not get the same target twice.
        const QString klucz = czesci.join(u'/').toLower();
        const auto it = miejsca.find(klucz);
        if (it != miejsca.end()) {
            pliki[it->second].tresc = p.tresc;
        } else {
            miejsca.emplace(klucz, pliki.size());
            pliki.push_back({czesci, p.tresc});
        }
    }
    return pliki;
}

// The folders under `katalog` that do not exist yet on the way to `czesci`'s file, topmost first.
QStringList BrakujaceFoldery(const QString& katalog, const QStringList& czesci) {
    QStringList brak;
    // For a\b\c.dta the prefixes a and a\b are tried, not the file itself; a file at the root has
    // one component and needs no folder.
    for (qsizetype i = 1; i < czesci.size(); ++i) {
        const Sciezka f = ZnajdzSciezke(katalog, czesci.mid(0, i).join(u'\\'));
        if (!f.istniejeFolder()) brak << f.pelna();
    }
    return brak;
}

// Prepares each file under a temporary name within one ZapisWieluPlikow and puts them in place
// together with zatwierdz. Folders are made directly, outside that save, so their paths are kept
// in `utworzone` for removal when the save fails.
int Rozloz(const QString& katalog, const std::vector<PlikPaczki>& pliki, const ZapisWieluPlikow::PunktKroku& punkt) {
    QStringList utworzone;
    try {
        ZapisWieluPlikow zapis(katalog);
        if (punkt) zapis.ustawPunktKroku(punkt);
        for (const PlikPaczki& p : pliki) {
            // Asked anew for each file, because an earlier file of the package may have just made
            // the folder; `utworzone` so lists it once.
            const QStringList brak = BrakujaceFoldery(katalog, p.czesci);
            for (const QString& f : brak) {
                if (!UtworzFolder(f)) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), f);
                utworzone << f;
            }
            const Sciezka cel = ZnajdzSciezke(katalog, p.czesci.join(u'\\'));
            // A folder may already stand under the name of a file to be written; the whole save
            // stops here instead of trying to replace it.
            if (QFileInfo(cel.pelna()).isDir()) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), cel.pelna());
            zapis.wez(cel);
            zapis.zapisz(cel, cel.nazwa() + QStringLiteral(".~rozp"), p.tresc);
        }
        zapis.zatwierdz();
        if (zapis.zatwierdzony()) utworzone.clear();
    } catch (...) {
        // Folders made for a save that did not reach its journal go again (the deepest first).
        for (qsizetype i = utworzone.size() - 1; i >= 0; --i) QDir().rmdir(utworzone[i]);
        // rmdir takes away only empty folders, so one that has received other content stays. The
        // error then goes on to RozpakujArchiwum.
        throw;
    }
    // Runs after the commit because the files are looked up under their final names. Read and
    // write permissions stay as they are.
    for (const PlikPaczki& p : pliki) {
        QFile f(ZnajdzSciezke(katalog, p.czesci.join(u'\\')).pelna());
        f.setPermissions(f.permissions() & ~(QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    }
    return static_cast<int>(pliki.size());
}

// A null `foldery` lifts the limit on top folders. Only a Blad becomes a failed result; any other
// exception passes on to the caller.
WynikRozpakowania RozpakujArchiwum(Uslugi& uslugi, const Sciezka& archiwum, const QString& katalog, const QStringList* foldery,
                                   const ZapisWieluPlikow::PunktKroku& punkt, const PracaWTle& wTle = {}) {
    WynikRozpakowania w;
    try {
        if (!uslugi.archiwizator) throw Blad(NumerBledu::BrakPliku, QStringLiteral("Brak pakera 7z w programie"));
        // The lambda works on locals by reference and the result is read right after it, so
        // WykonajPrace must not return before the work has ended.
        WykonajPrace(wTle, [&] {
            const std::vector<PlikPaczki> pliki = SprawdzPaczke(uslugi.archiwizator->Przejrzyj7z(CzytajPlik(archiwum)), foldery);
            w.pliki = Rozloz(katalog, pliki, punkt);
        });
        w.rozpakowano = true;
    } catch (const Blad& b) {
        w.przyczyna = b.opis();
        // The path is added only when the description does not name it already, so the message
        // does not show it twice.
        if (!b.plik().isEmpty() && !w.przyczyna.contains(b.plik())) w.przyczyna += u' ' + QDir::toNativeSeparators(b.plik());
    }
    return w;
}

}  // namespace

WynikRozpakowania RozpakujPaczkeDanych(AppState& stan, Uslugi& uslugi, const QString& nazwa, const ZapisWieluPlikow::PunktKroku& punkt,
                                       const PracaWTle& wTle) {
    Dialogs& d = uslugi.dialogs;
    // The name is tested before it is joined to the internet path. The size test matters for a
    // short code: with the code "A" a file named "a" would pass the comparison.
    if (!NazwaBezpieczna(nazwa) || nazwa.left(2).toUpper() != KodPaczkiFirmy(stan) || KodPaczkiFirmy(stan).size() != 2) {
        d.Komunikat(QStringLiteral("Niewłaściwy plik do rozpakowania !!  "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Nie ta Firma !!"));
        return {};
    }
    const QString katalog = KatalogFirmy(stan);
    QStringList foldery = FolderyPaczkiCale();
    foldery << FolderyPaczkiDatowane();
    const WynikRozpakowania w =
        RozpakujArchiwum(uslugi, ZnajdzSciezke(katalog, QStringLiteral("internet\\") + nazwa), katalog, &foldery, punkt, wTle);
    if (w.rozpakowano)
        d.Komunikat(QStringLiteral(" Rozpakowane !  "), Przyciski::OK, Ikona::Informacja, kTytulRozpakowania);
    else
        d.Komunikat(QStringLiteral(" Rozpakowanie sie nie powiodło !  ") + u'\n' + w.przyczyna, Przyciski::OK, Ikona::Informacja,
                    kTytulRozpakowania);
    return w;
}

WynikRozpakowania RozpakujKontrolki(AppState& stan, Uslugi& uslugi, const ZapisWieluPlikow::PunktKroku& punkt) {
    Dialogs& d = uslugi.dialogs;
    const std::optional<QString> odp = d.Zapytaj(QStringLiteral("1.Rozpakuj Kontrolki\n2.Inne operacje\n3.Koniec\n"),
                                                 QStringLiteral("Wybierz operacje "));
    // Cancel gives no value, so it is tested before the answer is read.
    if (!odp || LiczbaNaPoczatku(*odp, Przecinek::KonczyLiczbe) != 1) return {};
    const QString katalog = KatalogFirmy(stan);
    const Sciezka archiwum = ZnajdzSciezke(stan.firma.SciezkaProgramu, stan.firma.SkrotFirmy + QStringLiteral("Kontrolki.7z"));
    WynikRozpakowania w;
    // The short name forms part of the archive's file name, so it must be a plain name too. A
    // missing archive is reported with its path and no unpacking is tried.
    if (!NazwaBezpieczna(stan.firma.SkrotFirmy) || !archiwum.istniejePlik())
        w.przyczyna = QStringLiteral("Brak paczki kontrolek ") + QDir::toNativeSeparators(archiwum.pelna());
    else
        w = RozpakujArchiwum(uslugi, archiwum, katalog, nullptr, punkt);
    if (w.rozpakowano)
        d.Komunikat(QStringLiteral(" Koniec operacji rozpakowania kontrolek "), Przyciski::OK, Ikona::Wykrzyknik);
    else
        d.Komunikat(QStringLiteral(" Rozpakowanie kontrolek sie nie powiodło !  ") + u'\n' + w.przyczyna, Przyciski::OK,
                    Ikona::Wykrzyknik);
    return w;
}
