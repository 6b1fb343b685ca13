/*
 * Reads files by name from a folder, trying the name as given first and turning to the folder's
 * listing only when nothing stands there. The free function lists the folder for one call, while
 * FolderPlikow keeps one listing for all its copies. PlikiPodFolderem splits system paths and
 * passes those in its shared folder to a FolderPlikow; other paths are resolved whole. Read errors
 * of type Blad are stored in the result, and bajtyPliku throws them when the bytes are asked for.
 */
#include "core/formats/plik_w_folderze.h"

#include "core/formats/plik_danych.h"

#include <QDir>
#include <algorithm>
#include <mutex>
#include <utility>

namespace {

// A name with spaces at either end is refused here too, so it takes the resolver's way instead of
// being joined to the folder as it stands.
bool Prosta(QStringView nazwa) { return NazwaBezpieczna(nazwa) && nazwa == nazwa.trimmed(); }

// The file `nazwa` (one plain component) of `folder` (a clean path) read: the name as given, and when nothing stands
// under it the entry the resolver matches in `wpisy()`, the folder's entries.
template <class Wpisy>
OdczytPlikuWFolderze Czytaj(const QString& folder, QStringView nazwa, const Wpisy& wpisy) {
    OdczytPlikuWFolderze o;
    QString nazwaPliku = nazwa.toString();
    // At most two passes: the name as given, then the matched entry. With only "FS1.DAT" in the
    // folder, "Fs1.dat" gives Brak, the listing gives "FS1.DAT", and the second pass returns
    // whatever it finds.
    for (bool dopasowana = false;; dopasowana = true) {
        o.plik.sciezka = Sciezka(folder + u'/' + nazwaPliku);
        try {
            const StanPliku stan = CzytajJesliPlik(o.plik.sciezka, o.bajty);
            o.plik.jestPlikiem = stan == StanPliku::Przeczytany;
            if (stan != StanPliku::Brak || dopasowana) return o;
        } catch (const Blad& b) {
            // Something stands under the name although it could not be read, so the result must
            // not look like a missing file.
            o.plik.jestPlikiem = true;
            o.blad = b;
            return o;
        }
        QString pasujacy = PierwszyPasujacy(wpisy(), nazwaPliku);
        // The same name back means the listing offers no other entry; the result keeps the path as
        // given, with jestPlikiem false.
        if (pasujacy == nazwaPliku) return o;
        nazwaPliku = std::move(pasujacy);
    }
}

// A file found by the resolver, read when it is one.
OdczytPlikuWFolderze CzytajZnaleziony(PlikWFolderze plik) {
    OdczytPlikuWFolderze o;
    o.plik = std::move(plik);
    if (!o.plik.jestPlikiem) return o;
    try {
        o.bajty = CzytajPlik(o.plik.sciezka);
    } catch (const Blad& b) {
        o.blad = b;
    }
    return o;
}

// A name that is no plain component, resolved as the resolver resolves it (which refuses what would leave the
// folder) and read when it names a file.
OdczytPlikuWFolderze CzytajRozwiazana(const Sciezka& folder, QStringView nazwa) {
    return CzytajZnaleziony(ZnajdzPlikWFolderze(folder, nazwa));
}

}  // namespace

QByteArray& OdczytPlikuWFolderze::bajtyPliku() {
    // The stored error goes first, so that a file which exists but failed to read reports its own
    // cause and not a missing file.
    if (blad) throw *blad;
    if (!plik.jestPlikiem) BladBrakuPliku(plik.sciezka);
    return bajty;
}

OdczytPlikuWFolderze CzytajPlikWFolderze(const Sciezka& folder, QStringView nazwa) {
    if (!Prosta(nazwa)) return CzytajRozwiazana(folder, nazwa);
    const QString czysty = QDir::cleanPath(folder.pelna());
    // Filled only if Czytaj asks for the entries, so a file found under its given name costs no
    // listing.
    std::optional<QStringList> wpisy;
    return Czytaj(czysty, nazwa, [&]() -> const QStringList& {
        if (!wpisy) wpisy = WpisyFolderu(czysty);
        return *wpisy;
    });
}

// The folder's entries, listed once by the first thread that needs them.
struct FolderPlikow::Wpisy {
    std::once_flag raz;
    QStringList lista;
};

FolderPlikow::FolderPlikow(const QString& baza, QStringView systemowa)
    : folder_(ZnajdzSciezke(baza, systemowa)), wpisy_(std::make_shared<Wpisy>()) {}

FolderPlikow::FolderPlikow(Sciezka folder) : folder_(QDir::cleanPath(folder.pelna())), wpisy_(std::make_shared<Wpisy>()) {}

const QStringList& FolderPlikow::wpisy() const {
    // If the listing throws, call_once leaves the flag unset and the next caller tries again. Once
    // made, the list is not refreshed: an entry added later is found only under its exact name.
    std::call_once(wpisy_->raz, [this] { wpisy_->lista = WpisyFolderu(folder_.pelna()); });
    return wpisy_->lista;
}

Sciezka FolderPlikow::plik(const QString& nazwa) const {
    Sciezka s(folder_.pelna() + u'/' + nazwa);
    if (s.istnieje()) return s;
    return Sciezka(folder_.pelna() + u'/' + PierwszyPasujacy(wpisy(), nazwa));
}

OdczytPlikuWFolderze FolderPlikow::czytaj(QStringView nazwa) const {
    if (!Prosta(nazwa)) return CzytajRozwiazana(folder_, nazwa);
    return Czytaj(folder_.pelna(), nazwa, [this]() -> const QStringList& { return wpisy(); });
}

namespace {
// Gives -1 for a name without a folder; callers then take an empty folder and, from k + 1 = 0, the
// whole name.
qsizetype OstatniUkosnik(QStringView s) { return std::max(s.lastIndexOf(u'\\'), s.lastIndexOf(u'/')); }
}  // namespace

PlikiPodFolderem::PlikiPodFolderem(const QString& baza, QStringView przyklad) : baza_(baza) {
    const qsizetype k = OstatniUkosnik(przyklad);
    folderSystemowy_ = przyklad.left(std::max<qsizetype>(k, 0)).toString();
    folder_.emplace(baza_, folderSystemowy_);
}

std::optional<QStringView> PlikiPodFolderem::wFolderze(QStringView systemowa) const {
    const qsizetype k = OstatniUkosnik(systemowa);
    // The folder is compared letter for letter: after the example "Rachunki\Fs2403000001.dat", a
    // name under "rachunki" counts as another folder and is resolved whole. The view returned
    // points into `systemowa`, which must outlive it.
    if (systemowa.left(std::max<qsizetype>(k, 0)) != folderSystemowy_) return std::nullopt;
    const QStringView nazwa = systemowa.sliced(k + 1);
    if (!Prosta(nazwa)) return std::nullopt;
    return nazwa;
}

Sciezka PlikiPodFolderem::sciezka(QStringView systemowa) const {
    const std::optional<QStringView> nazwa = wFolderze(systemowa);
    if (!nazwa) return ZnajdzSciezke(baza_, systemowa);
    QString pelna = folder_->folder().pelna();
    pelna += u'/';
    pelna += *nazwa;
    return Sciezka(std::move(pelna));
}

OdczytPlikuWFolderze PlikiPodFolderem::czytaj(QStringView systemowa) const {
    if (const std::optional<QStringView> nazwa = wFolderze(systemowa)) return folder_->czytaj(*nazwa);
    Sciezka s = ZnajdzSciezke(baza_, systemowa);
    const bool plik = s.istniejePlik();
    return CzytajZnaleziony({std::move(s), plik});
}

std::optional<Sciezka> PlikiPodFolderem::innaWielkosc(QStringView systemowa, const Sciezka& czytana) const {
    const std::optional<QStringView> nazwa = wFolderze(systemowa);
    if (!nazwa) return std::nullopt;
    Sciezka s = folder_->plik(nazwa->toString());
    // The same path as the one already read means that no other entry was found, so a second
    // reading would be pointless.
    if (s == czytana) return std::nullopt;
    return s;
}
