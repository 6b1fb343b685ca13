// The save of several files (ZapisWieluPlikow): its journal, its steps and the finish of a save a crash stopped.
#include "core/formats/plik_danych.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/rownolegle.h"
#include "core/formats/plik_danych_wnetrze.h"
#include "core/formats/utrwalenie.h"
#include "core/formats/zapis_niedokonczony.h"
#include "core/ports/dialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <set>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace wnetrze_plikow;

namespace {

constexpr char16_t kDziennik[] = u"DziennikZapisu.dta";
// The number of files from which a save writes and puts them in place on the shared threads.
constexpr std::size_t kNaWatkachOd = 32;
constexpr char16_t kDziennikTymczasowy[] = u"DziennikZapisuT.dta";

// One line of a journal: "Z" a file replaced (its path, its temporary file's name and length, 1 when the
// file was missing, the digest of the new content), "D" a file's bytes from a place on written anew (as "Z",
// the place in the fourth item: the temporary file holds those bytes, the digest is theirs), "N" a file given a
// new name (the path and the new path), "U" a file deleted, and last "K" with the number of steps, without which
// the journal was never put in place. A journal written before the digest was kept has none: its steps are
// judged by the temporary file's length alone.
struct WpisDziennika {
    Item Rodzaj, A, B, C, D, E;
    TORVAN_POLA(Rodzaj, A, B, C, D, E)
};

// The digest of a step's new content in the journal: what tells, once its temporary file is gone, whether the
// file already holds that content.
QString Skrot(const std::vector<QByteArrayView>& kawalki) {
    QCryptographicHash h(QCryptographicHash::Blake2b_160);
    for (const QByteArrayView k : kawalki) h.addData(k);
    return QString::fromLatin1(h.result().toHex());
}
QString SkrotPliku(const Sciezka& plik, qint64 od) {
    const QByteArray b = CzytajPlik(plik);
    return Skrot({QByteArrayView(b).sliced(std::min<qsizetype>(b.size(), static_cast<qsizetype>(od)))});
}

// A path of the save as the journal names it: under the journal's folder, with backslashes.
QString SciezkaWDzienniku(const QString& folder, const Sciezka& plik) {
    const QString wzgledna = QDir(folder).relativeFilePath(plik.pelna());
    if (wzgledna.startsWith(u"..") || QDir::isAbsolutePath(wzgledna))
        throw Blad(NumerBledu::ZlaNazwaPliku, OpisBledu(NumerBledu::ZlaNazwaPliku), plik.pelna());
    return QString(wzgledna).replace(u'/', u'\\');
}

struct OdczytDziennika {
    std::vector<WpisDziennika> wpisy;  // without the closing line
    bool pelny = false;                 // the closing line names every step
};
OdczytDziennika CzytajDziennik(const QByteArray& bajty) {
    OdczytDziennika d;
    // A line a record: the lines of a journal written before the digest was kept have one item fewer.
    std::vector<WpisDziennika> wpisy;
    for (QByteArray linia : bajty.split('\n')) {
        if (linia.endsWith('\r')) linia.chop(1);
        if (linia.trimmed().isEmpty()) continue;
        OdczytRekordow<WpisDziennika> w = CzytajRekordy<WpisDziennika>(linia, RekordUrwany::Zostaw);
        if (!w.rekordy.empty()) wpisy.push_back(std::move(w.rekordy.front()));
    }
    for (WpisDziennika& w : wpisy) {
        if (w.Rodzaj.tekst() == u"K") {
            d.pelny = LiczbaCalkowita<long long>(w.A.tekst()).value_or(0) == static_cast<long long>(d.wpisy.size());
            break;
        }
        d.wpisy.push_back(std::move(w));
    }
    return d;
}

// Retries of a step that the system refuses for a moment (a rename while another program looks at the file).
template <class F>
void ZPonowieniem(F&& krok) {
    for (int proba = 1;; ++proba) {
        try {
            krok();
            return;
        } catch (const Blad&) {
            if (proba == 3) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * proba));
        }
    }
}

// The files that steps replaced, kept open past their replacement (ZapisWieluPlikow::Plik::zastapiony), let go.
template <class Pliki>
void PuscZastapione(Pliki& pliki) {
    for (auto& p : pliki)
        if (p->zastapiony >= 0) ::close(std::exchange(p->zastapiony, -1));
}

}  // namespace

// The journal's work after a crash, with the holds' own means.
struct DziennikZapisu {
    static void Zamien(const Sciezka& tymczasowy, BlokadaZapisu& cel) {
        if (!ZmienNazwePliku(tymczasowy.pelna(), cel.plik_.pelna())) BladSystemu(errno, cel.plik_);
        cel.zapisany_ = true;
    }
    // A hold's rewrite (przygotuj) in two halves, for a save that writes its journal meanwhile: the new content
    // written into a file without a name in the held file's folder (its fd; -1 where the file system makes none or
    // the bytes could not be written), then that file named as the temporary file and flushed, as przygotuj leaves
    // it. False when it cannot be named; on false or a failure the fd stays the caller's to close, and the caller
    // prepares the file with przygotuj, which meets the failure as a save that wrote no such file.
    static int NapiszBezNazwy(const BlokadaZapisu& b, const std::vector<QByteArrayView>& kawalki) {
        const int fd = UtworzBezNazwy(b.plik_.folder(), O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        if (!NapiszNowy(fd, b.fd_, kawalki)) {
            ::close(fd);
            return -1;
        }
        UtrwalTrescBezNazwy(fd);
        return fd;
    }
    static bool NazwijNapisany(BlokadaZapisu& b, int fd, const QString& nazwaTymczasowa) {
        SprawdzNazwe(nazwaTymczasowa);
        b.porzuc();
        const Sciezka tymczasowy = SciezkaTymczasowa(b.plik_, nazwaTymczasowa);
        for (int proba = 0;; ++proba) {
            if (NazwijPlik(fd, tymczasowy.pelna())) break;
            // As in przygotuj: one standing there was left by a writer that stopped half-way.
            if (errno == EEXIST && proba == 0 && UsunPlik(tymczasowy.pelna())) continue;
            return false;
        }
        if (!UtrwalPlik(fd, tymczasowy.pelna())) {
            const int blad = errno;
            UsunPlik(tymczasowy.pelna());
            BladSystemu(blad, tymczasowy);
        }
        b.tymczasowy_ = tymczasowy;
        b.fdTymczasowy_ = fd;
        return true;
    }

    static void Przenies(BlokadaZapisu& z, BlokadaZapisu& na) {
        if (!ZmienNazwePliku(z.plik_.pelna(), na.plik_.pelna())) BladSystemu(errno, z.plik_);
        // The held file now stands under the new name: that hold goes on with it, the old name is free.
        if (na.fd_ >= 0) ::close(na.fd_);
        na.fd_ = z.fd_;
        na.brakowalo_ = false;
        na.zapisany_ = true;
        z.fd_ = -1;
        z.brakowalo_ = true;
        z.zapisany_ = false;
    }

    // What a step that writes new content has left: its temporary file to put in place, its content in the file
    // already, or neither (the new content is lost, and the save cannot be finished).
    enum class Stan { DoZrobienia, Zrobiony, Utracony };
    // `dalej`: a later step of the save renames or deletes the file, so that a missing file is that step done.
    static Stan StanKroku(const WpisDziennika& w, const Sciezka& plik, const Sciezka& tymczasowy, bool dalej) {
        const QFileInfo t(tymczasowy.pelna());
        const qint64 dlugosc = LiczbaCalkowita<long long>(w.C.tekst()).value_or(0);
        const QString skrot = w.E.tekst();
        const bool zapis = w.Rodzaj.tekst() == u"D";
        const qint64 od = zapis ? LiczbaCalkowita<long long>(w.D.tekst()).value_or(0) : 0;
        // A journal without digests: a temporary file of another length is another writer's, the step was done.
        if (skrot.isEmpty()) return t.isFile() && t.size() == dlugosc ? Stan::DoZrobienia : Stan::Zrobiony;
        if (t.isFile() && t.size() == dlugosc && SkrotPliku(tymczasowy, 0) == skrot) return Stan::DoZrobienia;
        const QFileInfo c(plik.pelna());
        if (c.isFile() && c.size() == od + dlugosc && SkrotPliku(plik, od) == skrot) return Stan::Zrobiony;
        if (dalej && !c.exists()) return Stan::Zrobiony;
        return Stan::Utracony;
    }

    // The steps of a journal that stands, each done unless it was done before the crash. When the new content of
    // a file is neither in its temporary file nor in the file, no step is done: the journal and the files stay as
    // they are for the user, and ZapisNiedokonczony names those files. Gives the files the steps wrote or named.
    static std::vector<QString> Dokoncz(const QString& folder, const QString& sciezkaDziennika,
                                        const std::vector<WpisDziennika>& wpisy) {
        const auto dalej = [&](std::size_t i) {
            for (std::size_t j = i + 1; j < wpisy.size(); ++j)
                if ((wpisy[j].Rodzaj.tekst() == u"N" || wpisy[j].Rodzaj.tekst() == u"U") &&
                    wpisy[j].A.tekst().compare(wpisy[i].A.tekst(), Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        QStringList utracone;
        for (std::size_t i = 0; i < wpisy.size(); ++i) {
            const WpisDziennika& w = wpisy[i];
            if (w.Rodzaj.tekst() != u"Z" && w.Rodzaj.tekst() != u"D") continue;
            const Sciezka plik = ZnajdzSciezke(folder, w.A.tekst());
            SprawdzNazwe(w.B.tekst());
            if (StanKroku(w, plik, ZnajdzSciezke(plik.folder(), w.B.tekst()), dalej(i)) == Stan::Utracony) utracone << plik.pelna();
        }
        if (!utracone.isEmpty()) throw ZapisNiedokonczony(sciezkaDziennika, utracone);
        std::vector<QString> zapisane;
        for (std::size_t i = 0; i < wpisy.size(); ++i) {
            const WpisDziennika& w = wpisy[i];
            const Sciezka plik = ZnajdzSciezke(folder, w.A.tekst());
            const QString rodzaj = w.Rodzaj.tekst();
            if (rodzaj == u"Z" || rodzaj == u"D") {
                zapisane.push_back(plik.pelna());
                const Sciezka tymczasowy = ZnajdzSciezke(plik.folder(), w.B.tekst());
                BlokadaZapisu cel(plik);
                if (StanKroku(w, plik, tymczasowy, dalej(i)) == Stan::DoZrobienia) {
                    if (rodzaj == u"Z") Zamien(tymczasowy, cel);
                    else cel.dokonczZapisOd(tymczasowy, LiczbaCalkowita<long long>(w.D.tekst()).value_or(0));
                }
            } else if (rodzaj == u"N") {
                const Sciezka nowa = ZnajdzSciezke(folder, w.B.tekst());
                zapisane.push_back(nowa.pelna());
                BlokadaZapisu z(plik);
                if (!z.istnieje()) continue;
                BlokadaZapisu na(nowa);
                Przenies(z, na);
            } else if (rodzaj == u"U") {
                BlokadaZapisu b(plik);
                if (b.istnieje()) b.usun();
            }
        }
        return zapisane;
    }

    // What a save stopped before its journal stood leaves: its temporary files and the empty files that
    // held the names of its new files (those made without a twin; the others go with their twins).
    static void Posprzataj(const QString& folder, const std::vector<WpisDziennika>& wpisy) {
        for (const WpisDziennika& w : wpisy) {
            if (w.Rodzaj.tekst() != u"Z" && w.Rodzaj.tekst() != u"D") continue;
            const Sciezka plik = ZnajdzSciezke(folder, w.A.tekst());
            if (!NazwaBezpieczna(w.B.tekst()) || !QFileInfo(plik.folder()).isDir()) continue;
            BlokadaZapisu cel(plik);
            const Sciezka tymczasowy = ZnajdzSciezke(plik.folder(), w.B.tekst());
            if (QFileInfo(tymczasowy.pelna()).isFile()) UsunPlik(tymczasowy.pelna());
            if (w.Rodzaj.tekst() == u"Z" && w.D.tekst() == u"1" && cel.istnieje() && !cel.brakowalo_ &&
                Dlugosc(cel.fd_, plik) == 0)
                cel.usun();
        }
    }
};

struct ZapisWieluPlikow::Plik {
    std::unique_ptr<BlokadaZapisu> blokada;
    int krok = 0;
    bool brakowalo = false;  // missing when the save took it
    std::optional<TrescZapisu> nowa;
    QString tymczasowa;
    PunktPrzepisania przedZamiana;
    QByteArray dopisek;
    qint64 zostaje = 0;               // a write from a place on: the bytes before it stay
    std::optional<QByteArray> stara;  // what a replaced file held; nothing when it was missing
    std::ptrdiff_t krokZapisu = -1;   // the place in kroki_ of the step that writes the file's content
    int zastapiony = -1;              // the file a step past the commit point replaced, let go at the end
};

struct ZapisWieluPlikow::Krok {
    enum Rodzaj { Zamiana, Dopisanie, NowaNazwa, Usuniecie, ZapisOd } rodzaj;
    Plik* plik;
    Plik* cel = nullptr;  // the new name
    bool zrobiony = false;
};

ZapisWieluPlikow::ZapisWieluPlikow() = default;
ZapisWieluPlikow::ZapisWieluPlikow(const QString& folderDziennika) : folderDziennika_(folderDziennika) {}

ZapisWieluPlikow::~ZapisWieluPlikow() {
    // A journal that stands keeps its temporary files for the next start; otherwise they go with the holds.
    if (zatwierdzony_)
        for (auto& p : pliki_) p->blokada->zostawTymczasowy();
    else
        porzuc();
    PuscZastapione(pliki_);
}

BlokadaZapisu& ZapisWieluPlikow::wez(const Sciezka& plik, int krok) {
    if (const auto it = wgSciezki_.find(plik.pelna()); it != wgSciezki_.end()) return *it->second->blokada;
    // A save a crash or a failed step left half done is finished before this one reads anything.
    if (pliki_.empty() && !folderDziennika_.isEmpty()) DokonczZapisyWieluPlikow(folderDziennika_);
    auto p = std::make_unique<Plik>();
    p->krok = krok;
    p->blokada = folderDziennika_.isEmpty() ? std::make_unique<BlokadaZapisu>(plik)
                                            : std::make_unique<BlokadaZapisu>(plik, folderDziennika_);
    p->brakowalo = !p->blokada->istnieje();
    wgSciezki_.emplace(plik.pelna(), p.get());
    pliki_.push_back(std::move(p));
    return *pliki_.back()->blokada;
}

ZapisWieluPlikow::Plik& ZapisWieluPlikow::znajdz(const Sciezka& plik) {
    wez(plik);
    return *wgSciezki_.at(plik.pelna());
}

ZapisWieluPlikow::Krok& ZapisWieluPlikow::krok(Plik& p) {
    if (p.krokZapisu >= 0) return kroki_[p.krokZapisu];
    p.krokZapisu = kroki_.size();
    return kroki_.emplace_back(Krok{Krok::Dopisanie, &p});
}

void ZapisWieluPlikow::zapisz(const Sciezka& plik, const QString& nazwaTymczasowa, TrescZapisu tresc,
                              const PunktPrzepisania& przedZamiana) {
    Plik& p = znajdz(plik);
    krok(p).rodzaj = Krok::Zamiana;
    p.nowa = std::move(tresc);
    p.tymczasowa = nazwaTymczasowa;
    p.przedZamiana = przedZamiana;
}

void ZapisWieluPlikow::zapiszOd(const Sciezka& plik, qint64 zostaje, QByteArray dalej, const QString& nazwaTymczasowa) {
    zapisz(plik, nazwaTymczasowa, std::move(dalej));
    Plik& p = znajdz(plik);
    krok(p).rodzaj = Krok::ZapisOd;
    p.zostaje = zostaje;
}

void ZapisWieluPlikow::dopisz(const Sciezka& plik, QByteArray rekordy, const QString& nazwaTymczasowa) {
    Plik& p = znajdz(plik);
    krok(p);
    p.dopisek += rekordy;
    if (p.tymczasowa.isEmpty()) p.tymczasowa = nazwaTymczasowa.isEmpty() ? NazwaTymczasowaDla(plik) : nazwaTymczasowa;
}

void ZapisWieluPlikow::zmienNazwe(const Sciezka& plik, const Sciezka& nowa) {
    if (folderDziennika_.isEmpty())
        throw Blad(NumerBledu::NiepoprawneWywolanie, OpisBledu(NumerBledu::NiepoprawneWywolanie), plik.pelna());
    Plik& z = znajdz(plik);
    Plik& na = znajdz(nowa);
    kroki_.push_back(Krok{Krok::NowaNazwa, &z, &na});
}

void ZapisWieluPlikow::usun(const Sciezka& plik) {
    if (folderDziennika_.isEmpty())
        throw Blad(NumerBledu::NiepoprawneWywolanie, OpisBledu(NumerBledu::NiepoprawneWywolanie), plik.pelna());
    kroki_.push_back(Krok{Krok::Usuniecie, &znajdz(plik)});
}

void ZapisWieluPlikow::przygotuj() {
    if (przygotowany_) return;
    const bool zDziennikiem = !folderDziennika_.isEmpty();
    Plik* biezacy = nullptr;
    try {
        // The journal's lines, each step's digest of its new content put in once the contents are written.
        std::vector<WpisDziennika> wpisy;
        std::vector<const Plik*> skrotow;  // (the file whose digest each line takes; none for a line without)
        for (Krok& k : kroki_) {
            Plik& p = *k.plik;
            biezacy = &p;
            // With a journal, records go into a copy of their file.
            if (k.rodzaj == Krok::Dopisanie && zDziennikiem) {
                p.nowa = p.blokada->istnieje() ? p.blokada->czytaj() : QByteArray();
                k.rodzaj = Krok::Zamiana;
            }
            // The new bytes written in place only where the room for them is had before the commit point.
            if (k.rodzaj == Krok::ZapisOd && (!zDziennikiem || p.brakowalo || !p.dopisek.isEmpty() ||
                                              !p.blokada->zarezerwuj(p.zostaje, p.nowa->rozmiar()))) {
                p.nowa = p.blokada->czytaj().left(static_cast<qsizetype>(p.zostaje)) + std::move(*p.nowa).razem();
                k.rodzaj = Krok::Zamiana;
            }
            if (k.rodzaj == Krok::Zamiana && !p.dopisek.isEmpty()) {
                p.nowa = ZDopisanymiWKawalkach(std::move(*p.nowa).razem(), p.dopisek);
                p.dopisek.clear();
            }
            if (!zDziennikiem) continue;
            WpisDziennika w;
            w.A = Item::Tekst(SciezkaWDzienniku(folderDziennika_, p.blokada->plik()));
            switch (k.rodzaj) {
            case Krok::Zamiana:
            case Krok::ZapisOd:
                w.Rodzaj = Item::Tekst(k.rodzaj == Krok::Zamiana ? QStringLiteral("Z") : QStringLiteral("D"));
                w.B = Item::Tekst(p.tymczasowa);
                w.C = Item::Liczba(static_cast<long long>(p.nowa->rozmiar()));
                w.D = Item::Liczba(k.rodzaj == Krok::Zamiana ? (p.brakowalo ? 1 : 0) : p.zostaje);
                break;
            case Krok::NowaNazwa:
                w.Rodzaj = Item::Tekst(QStringLiteral("N"));
                w.B = Item::Tekst(SciezkaWDzienniku(folderDziennika_, k.cel->blokada->plik()));
                break;
            case Krok::Usuniecie: w.Rodzaj = Item::Tekst(QStringLiteral("U")); break;
            case Krok::Dopisanie: break;
            }
            skrotow.push_back(k.rodzaj == Krok::Zamiana || k.rodzaj == Krok::ZapisOd ? &p : nullptr);
            wpisy.push_back(std::move(w));
        }
        biezacy = nullptr;
        std::vector<Plik*> doZapisu;
        for (Krok& k : kroki_)
            if (k.rodzaj == Krok::Zamiana || k.rodzaj == Krok::ZapisOd) doZapisu.push_back(k.plik);
        std::vector<std::vector<QByteArrayView>> kawalki(doZapisu.size());
        for (std::size_t i = 0; i < doZapisu.size(); ++i) kawalki[i] = doZapisu[i]->nowa->kawalki();
        std::vector<char> nieudany(doZapisu.size(), 0);
        // With a journal the new contents are written, each into a file without a name, while their digests are
        // made: the journal's temporary file, which takes the digests, is still written before any temporary
        // file of the save has a name, and flushed before they are. A content that cannot be written so is
        // written as before, after the journal's temporary file, with the same failures.
        std::vector<int> bezNazwy(doZapisu.size(), -1);
        struct Zamknij {
            std::vector<int>& fd;
            ~Zamknij() {
                for (int& f : fd)
                    if (f >= 0) ::close(std::exchange(f, -1));
            }
        } zamknij{bezNazwy};
        if (zDziennikiem) {
            // The journal's name is held for the rest of the save. Its temporary file is written before the
            // other temporary files have names, so that a crash while they are written leaves them named.
            dziennik_ = std::make_unique<BlokadaZapisu>(ZnajdzSciezke(folderDziennika_, kDziennik));
            if (dziennik_->istnieje() && !dziennik_->czytaj().isEmpty())
                throw Blad(NumerBledu::PlikOtwarty, OpisBledu(NumerBledu::PlikOtwarty), dziennik_->plik().pelna());
            std::vector<QString> skroty(wpisy.size());
            NaWatkach(doZapisu.empty() ? 1 : 2, 1, [&](std::size_t od, std::size_t do_) {
                for (std::size_t bieg = od; bieg < do_; ++bieg) {
                    if (bieg == 0) {
                        for (std::size_t i = 0; i < wpisy.size(); ++i)
                            if (skrotow[i]) skroty[i] = Skrot(skrotow[i]->nowa->kawalki());
                        continue;
                    }
                    NaWatkach(doZapisu.size(), kNaWatkachOd, [&](std::size_t a, std::size_t b) {
                        for (std::size_t i = a; i < b; ++i) bezNazwy[i] = DziennikZapisu::NapiszBezNazwy(*doZapisu[i]->blokada, kawalki[i]);
                    });
                }
            });
            QByteArray lista;
            for (std::size_t i = 0; i < wpisy.size(); ++i) {
                if (skrotow[i]) wpisy[i].E = Item::Tekst(skroty[i]);
                ZapiszRekord(lista, wpisy[i], Ksztalt::WierszNaRekord);
            }
            WpisDziennika koniec;
            koniec.Rodzaj = Item::Tekst(QStringLiteral("K"));
            koniec.A = Item::Liczba(static_cast<long long>(kroki_.size()));
            ZapiszRekord(lista, koniec, Ksztalt::WierszNaRekord);
            dziennik_->przygotuj(QString::fromUtf16(kDziennikTymczasowy), lista);
        }
        // Every new content is written and flushed before any file changes: many of them on the shared threads,
        // each file's on one, where the flushes of the disk overlap. A content written already takes the name of
        // its temporary file (written anew where it cannot).
        try {
            NaWatkach(doZapisu.size(), kNaWatkachOd, [&](std::size_t od, std::size_t do_) {
                for (std::size_t i = od; i < do_; ++i) {
                    Plik& p = *doZapisu[i];
                    try {
                        if (!zDziennikiem && p.blokada->istnieje()) p.stara = p.blokada->czytaj();
                        if (bezNazwy[i] >= 0 && DziennikZapisu::NazwijNapisany(*p.blokada, bezNazwy[i], p.tymczasowa)) bezNazwy[i] = -1;
                        else p.blokada->przygotuj(p.tymczasowa, kawalki[i]);
                    } catch (...) {
                        nieudany[i] = 1;
                        throw;
                    }
                }
            });
        } catch (...) {
            const auto pierwszy = std::find(nieudany.begin(), nieudany.end(), 1);
            biezacy = pierwszy == nieudany.end() ? nullptr : doZapisu[pierwszy - nieudany.begin()];
            throw;
        }
        if (zDziennikiem) {
            biezacy = nullptr;
            // Every folder that holds a temporary file or a new name of the save is flushed before the journal
            // stands, so that once it stands every step can still be done after a power cut.
            // The journal's folder goes first: a power cut after any other folder's flush must find the journal's
            // temporary file named, which names every temporary file of the save there for the next start to clear.
            // The others then side by side.
            const QString folderDziennika = dziennik_->plik().folder();
            std::set<QString> foldery;
            for (const Krok& k : kroki_) {
                foldery.insert(k.plik->blokada->plik().folder());
                if (k.cel) foldery.insert(k.cel->blokada->plik().folder());
            }
            foldery.erase(folderDziennika);
            UtrwalFolder(folderDziennika);
            const std::vector<QString> doUtrwalenia(foldery.begin(), foldery.end());
            NaWatkach(doUtrwalenia.size(), 1, [&](std::size_t od, std::size_t do_) {
                for (std::size_t i = od; i < do_; ++i) UtrwalFolder(doUtrwalenia[i]);
            });
            if (punkt_) punkt_(0);
            // The journal takes its name: the commit point.
            dziennik_->zamien();
            zatwierdzony_ = true;
        }
        przygotowany_ = true;
    } catch (...) {
        krokBledu_ = biezacy ? biezacy->krok : 0;
        porzuc();
        throw;
    }
}

void ZapisWieluPlikow::wykonaj(Krok& k) {
    Plik& p = *k.plik;
    switch (k.rodzaj) {
    case Krok::Zamiana:
        // Past the commit point the file replaced stays open until the journal goes, when the file system frees
        // its room beside that last flush rather than before it (the name is the new file's either way).
        if (zatwierdzony_ && p.zastapiony < 0 && p.blokada->fd_ >= 0) p.zastapiony = ::dup(p.blokada->fd_);
        p.blokada->zamien(p.przedZamiana);
        break;
    case Krok::Dopisanie: p.blokada->dopisz(p.dopisek); break;
    case Krok::NowaNazwa: DziennikZapisu::Przenies(*p.blokada, *k.cel->blokada); break;
    case Krok::Usuniecie: p.blokada->usun(); break;
    case Krok::ZapisOd:
        p.blokada->wpiszOd(p.zostaje, p.nowa->razem());
        p.blokada->porzuc();  // the temporary file of its bytes
        break;
    }
    k.zrobiony = true;
}

void ZapisWieluPlikow::dokoncz() {
    przygotuj();
    if (!zatwierdzony_) {
        Krok* biezacy = nullptr;
        try {
            for (std::size_t i = 0; i < kroki_.size(); ++i) {
                biezacy = &kroki_[i];
                if (punkt_) punkt_(static_cast<int>(i + 1));
                wykonaj(kroki_[i]);
            }
        } catch (...) {
            if (biezacy) krokBledu_ = biezacy->plik->krok;
            cofnij();
            throw;
        }
        return;
    }
    // Past the commit point the save only goes forward: a step refused for a moment is tried again, and
    // one still refused leaves the journal, which the next start finishes.
    for (std::size_t i = 0; i < kroki_.size(); ++i) {
        // A long run of plain replacements goes on the shared threads: their renames free the old files' room on
        // the disk, which takes the file system a while for each, and those whiles overlap there. A save whose
        // steps a test watches one by one goes a step at a time.
        std::size_t koniec = i;
        if (!punkt_)
            while (koniec < kroki_.size() && kroki_[koniec].rodzaj == Krok::Zamiana && !kroki_[koniec].plik->przedZamiana)
                ++koniec;
        if (koniec - i >= kNaWatkachOd) {
            wykonajNaWatkach(i, koniec);
            i = koniec - 1;
            continue;
        }
        Krok& k = kroki_[i];
        try {
            if (punkt_) punkt_(static_cast<int>(i + 1));
            ZPonowieniem([&] {
                if (!k.zrobiony) wykonaj(k);
            });
        } catch (...) {
            krokBledu_ = k.plik->krok;
            throw;
        }
    }
    if (punkt_) punkt_(static_cast<int>(kroki_.size() + 1));
    // The twins of the files made anew go with the journal, whose removal flushes their folder.
    for (auto& p : pliki_) p->blokada->puscBlizniaka();
    NaWatkach(2, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t bieg = od; bieg < do_; ++bieg) {
            if (bieg == 1) {
                PuscZastapione(pliki_);
                continue;
            }
            dziennik_->usun();
            dziennik_.reset();
        }
    });
    zatwierdzony_ = false;
}

void ZapisWieluPlikow::wykonajNaWatkach(std::size_t od, std::size_t do_) {
    std::vector<char> nieudany(do_ - od, 0);
    std::exception_ptr blad;
    try {
        NaWatkach(do_ - od, kNaWatkachOd, [&](std::size_t a, std::size_t b) {
            for (std::size_t j = a; j < b; ++j) {
                Krok& k = kroki_[od + j];
                try {
                    ZPonowieniem([&] {
                        if (!k.zrobiony) {
                            k.plik->blokada->zamien({}, false);
                            k.zrobiony = true;
                        }
                    });
                } catch (...) {
                    nieudany[j] = 1;
                    throw;
                }
            }
        });
    } catch (...) {
        blad = std::current_exception();
    }
    // The new names are made lasting, those of a run that failed too: the journal still names their steps.
    std::set<QString> foldery;
    for (std::size_t j = od; j < do_; ++j)
        if (kroki_[j].zrobiony) foldery.insert(kroki_[j].plik->blokada->plik().folder());
    for (const QString& f : foldery) UtrwalFolder(f);
    if (blad) {
        const auto pierwszy = std::find(nieudany.begin(), nieudany.end(), 1);
        if (pierwszy != nieudany.end()) krokBledu_ = kroki_[od + (pierwszy - nieudany.begin())].plik->krok;
        std::rethrow_exception(blad);
    }
}

void ZapisWieluPlikow::zatwierdz() { dokoncz(); }

void ZapisWieluPlikow::porzuc() {
    // The journal goes first: without it the temporary files are nobody's.
    if (dziennik_) {
        try {
            dziennik_->porzuc();
            if (dziennik_->istnieje()) dziennik_->usun();
        } catch (const Blad&) {
        }
        dziennik_.reset();
    }
    zatwierdzony_ = false;
    przygotowany_ = false;
    // A file that was missing goes again at once, not when the hold ends: the save may wait on a message
    // meanwhile, and a crash then must not leave an empty file under the name of one that never was.
    for (auto& p : pliki_) {
        p->blokada->porzuc();
        if (p->blokada->brakowalo_ && !p->blokada->zapisany_) p->blokada->usunUtworzony();
        p->blokada->puscBlizniaka();  // after the file it stands for is gone
    }
}

void ZapisWieluPlikow::cofnij() {
    // The files changed so far get back what they held.
    for (auto it = kroki_.rbegin(); it != kroki_.rend(); ++it) {
        Krok& k = *it;
        Plik& p = *k.plik;
        p.blokada->porzuc();
        if (!k.zrobiony) continue;
        try {
            if (k.rodzaj == Krok::Zamiana) {
                if (p.stara) p.blokada->przepisz(p.tymczasowa, *p.stara);
                else p.blokada->usunUtworzony();
            } else if (k.rodzaj == Krok::Dopisanie) {
                p.blokada->cofnijDopisanie();
            }
        } catch (...) {
        }
    }
}

namespace {
// The twins in `folder` that holds of missing files left when their process died, each let go with the empty file
// it stands for (but for the files `zapisane`, which a journal just finished wrote); those of living holds stay.
// Read from the folder's entries alone, without a look at any file while there is none.
void ZwolnijPozostawioneBlizniaki(const QString& folder, const std::vector<QString>& zapisane) {
    std::vector<QString> nazwy;
    if (DIR* d = ::opendir(QFile::encodeName(folder).constData())) {
        const QByteArray przedrostek = QFile::encodeName(QString::fromUtf16(kPrzedrostekBlizniaka));
        while (const dirent* w = ::readdir(d))
            if (std::strncmp(w->d_name, przedrostek.constData(), static_cast<std::size_t>(przedrostek.size())) == 0)
                nazwy.push_back(QFile::decodeName(w->d_name));
        ::closedir(d);
    }
    bool usuniete = false;
    for (const QString& n : nazwy) {
        std::optional<Sciezka> plik = PlikBlizniaka(folder, n);
        // A file a finished journal has written is left as it holds, empty or not.
        if (plik && std::find(zapisane.begin(), zapisane.end(), plik->pelna()) != zapisane.end()) plik.reset();
        usuniete = ZwolnijPozostawionegoBlizniaka(Sciezka(QDir::cleanPath(folder) + u'/' + n), plik) || usuniete;
    }
    if (usuniete) UtrwalFolder(folder);
}
}  // namespace

void DokonczZapisyWieluPlikow(const QString& folder) {
    const Sciezka dziennik = ZnajdzSciezke(folder, kDziennik);
    const Sciezka lista = ZnajdzSciezke(folder, kDziennikTymczasowy);
    std::vector<QString> zapisane;
    if (dziennik.istniejePlik() || lista.istniejePlik()) {
        BlokadaZapisu b(dziennik);
        if (b.istnieje()) {
            const OdczytDziennika d = CzytajDziennik(b.czytaj());
            if (d.pelny) zapisane = DziennikZapisu::Dokoncz(folder, dziennik.pelna(), d.wpisy);
            else DziennikZapisu::Posprzataj(folder, d.wpisy);
            b.usun();
        }
        if (lista.istniejePlik()) {
            DziennikZapisu::Posprzataj(folder, CzytajDziennik(CzytajPlik(lista)).wpisy);
            if (!UsunPlik(lista.pelna()) && errno != ENOENT) BladSystemu(errno, lista);
        }
    }
    // Then the names that holds of missing files made (once a save that cannot be finished is seen to, with the
    // rest of its files).
    ZwolnijPozostawioneBlizniaki(folder, zapisane);
}


ZapisNiedokonczony::ZapisNiedokonczony(const QString& dziennik, QStringList pliki)
    : Blad(NumerBledu::BladDostepu,
           QStringLiteral("Zapisu przerwanego awarią nie można dokończyć: nowa treść plików ") + pliki.join(QStringLiteral(", ")) +
               QStringLiteral(" nie zachowała się na dysku"),
           dziennik),
      pliki_(std::move(pliki)) {}

void PokazZapisNiedokonczony(Dialogs& dialogs, const ZapisNiedokonczony& zapis) {
    dialogs.Komunikat(QStringLiteral("Zapisu przerwanego awarią nie można dokończyć.\nNowa treść plików nie zachowała się na dysku:\n") +
                          zapis.pliki().join(u'\n') +
                          QStringLiteral("\nPliki pozostawiono bez zmian, a dziennik zapisu w ") + zapis.plik() +
                          QStringLiteral(".\nSprawdź te pliki (np. z kopii zapasowej) i usuń dziennik zapisu przed dalszą pracą."),
                      Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
}
