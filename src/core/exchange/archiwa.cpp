#include "core/exchange/archiwa.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/exchange/paczka_danych.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kKonfirmacjaDopisek = QStringLiteral("Może to potrwać kilka minut !");
const QString kTytulKonfirmacji =
    QStringLiteral("Proszę czekać do sygnału zakończenia operacji - 'Nie' = rezygnacja)!");

// "Błąd 53 w lini 4 Nie znaleziono pliku <file>": a failure of an archive, critical and untitled.
WzorBledu BladArchiwum() {
    WzorBledu w;
    w.przedrostek = QStringLiteral("Błąd ");
    w.wLinii = QStringLiteral(" w lini ");
    w.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik;
    w.ikona = Ikona::Krytyczna;
    return w;
}

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
}

// Calls a progress callback when the caller gave one.
template <class F, class... A>
void Wywolaj(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

// The folder of a typed or system path, its separators turned the way the file system takes them.
QString Oczyszczona(QString sciezka) {
    sciezka.replace(u'\\', u'/');
    return QDir::cleanPath(sciezka);
}

// One file copied whole through a temporary file beside its target, which then takes the target's name in
// one rename; the copy must have the source's size, which it gives. The copies of a run are flushed to disk
// together (Utrwal) before anything is deleted, which costs one flush instead of one a file.
qint64 KopiujPlik(const QString& zrodlo, const QString& cel) {
    const QByteArray bajty = CzytajPlik(Sciezka(zrodlo));
    const QFileInfo docelowy(cel);
    const QString tymczasowy = docelowy.path() + QStringLiteral("/~") + docelowy.fileName() + QStringLiteral(".kopia");
    QFile t(tymczasowy);
    if (!t.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) || t.write(bajty) != bajty.size()) {
        t.remove();
        throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), cel);
    }
    // The disk starts taking the bytes now, while the other copies are made, so that the run's one flush
    // (Utrwal) finds little left to write; that flush is the one that counts.
    (void)::sync_file_range(t.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    t.close();
    if (!ZmienNazwePliku(tymczasowy, cel, false)) {
        QFile::remove(tymczasowy);
        throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), cel);
    }
    if (QFileInfo(cel).size() != bajty.size())
        throw Blad(NumerBledu::BladDostepu, QStringLiteral("Kopia niepełna"), cel);
    return bajty.size();
}

// Everything written under `folder` is put on the disk: the copies of a run stand there before any of their
// sources is deleted.
void Utrwal(const QString& folder) {
    if (!QFileInfo(folder).isDir()) throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), folder);
    if (!UtrwalWszystkoPod(folder)) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), folder);
}

void UtworzFolderArchiwum(const QString& folder) {
    if (!UtworzFoldery(folder)) throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), folder);
}

// The source and target of each copy of a run, made before anything is deleted.
struct Kopia {
    QString zrodlo, cel;
    qint64 rozmiar = 0;
};

// The files of a run go a batch at a time; the progress is told after each batch. A multiple of 50, at which the
// progress window repaints its bar.
constexpr std::size_t kPartia = 500;

// The copies [od, do_) made on the shared threads. Each run stops at its first failure, and the failure of the
// lowest run is passed on: that of the first copy in the run's order that failed.
void KopiujCzesc(std::vector<Kopia>& kopie, std::size_t od, std::size_t do_) {
    NaWatkach(do_ - od, 8, [&](std::size_t a, std::size_t b) {
        for (std::size_t i = od + a; i < od + b; ++i) kopie[i].rozmiar = KopiujPlik(kopie[i].zrodlo, kopie[i].cel);
    });
}

// The copies of a run. The check point of each copy is called on this thread, in order, before its batch is
// copied: one that throws leaves the copies before it made and none after it.
void Kopiuj(std::vector<Kopia>& kopie, int& licznik, const PunktKopii& punkt,
            const std::function<void(int)>& postep = {}) {
    for (std::size_t od = 0; od < kopie.size(); od += kPartia) {
        const std::size_t do_ = std::min(kopie.size(), od + kPartia);
        std::size_t i = od;
        try {
            for (; i < do_; ++i) Wywolaj(punkt, licznik + static_cast<int>(i - od) + 1, kopie[i].zrodlo);
        } catch (...) {
            KopiujCzesc(kopie, od, i);
            throw;
        }
        KopiujCzesc(kopie, od, do_);
        licznik += static_cast<int>(do_ - od);
        Wywolaj(postep, licznik);
    }
}

// A file to remove from `folder`; with `kopia`, only when that copy stands with the file's size.
struct Usuniecie {
    QString plik, kopia;
};

// The removals of a run from one folder, on the shared threads, the folder flushed once after the last of them
// (also when one failed: what went is gone for good). Gives the files gone through; the progress counts on from
// `licznik` after each batch.
int UsunWszystkie(const QString& folder, const std::vector<Usuniecie>& pliki, int licznik,
                  const std::function<void(int)>& postep) {
    int przejrzane = 0;
    try {
        for (std::size_t od = 0; od < pliki.size(); od += kPartia) {
            const std::size_t do_ = std::min(pliki.size(), od + kPartia);
            NaWatkach(do_ - od, 8, [&](std::size_t a, std::size_t b) {
                for (std::size_t i = od + a; i < od + b; ++i) {
                    const Usuniecie& u = pliki[i];
                    if (!u.kopia.isEmpty()) {
                        const QFileInfo zrodlo(u.plik), kopia(u.kopia);
                        if (!kopia.isFile() || kopia.size() != zrodlo.size()) continue;
                    }
                    if (!UsunPlik(u.plik, false))
                        throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), u.plik);
                }
            });
            przejrzane = static_cast<int>(do_);
            Wywolaj(postep, licznik + przejrzane);
        }
    } catch (...) {
        UtrwalFolder(folder);
        throw;
    }
    UtrwalFolder(folder);
    return przejrzane;
}

// Every copy of the run is in place with its size: only then may the sources go.
bool KopieNaMiejscu(const std::vector<Kopia>& kopie) {
    return std::all_of(kopie.begin(), kopie.end(), [](const Kopia& k) {
        const QFileInfo c(k.cel);
        return c.isFile() && c.size() == k.rozmiar;
    });
}

// The copies of the files of `zrodlo` matching the patterns, into `cel` under the same names.
std::vector<Kopia> KopieWedlugWzorcow(const QString& zrodlo, const QString& cel, const QStringList& wzorce) {
    std::vector<Kopia> kopie;
    for (const QString& n : PlikiWedlugWzorcow(zrodlo, wzorce))
        kopie.push_back({zrodlo + u'/' + n, cel + u'/' + n, 0});
    return kopie;
}

// A whole folder with its sub-folders, as copies into `cel`.
void DodajFolder(std::vector<Kopia>& kopie, const QString& zrodlo, const QString& cel) {
    QDirIterator it(zrodlo, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    std::vector<QString> pliki;
    while (it.hasNext()) pliki.push_back(it.next());
    std::sort(pliki.begin(), pliki.end());
    const QDir z(zrodlo);
    for (const QString& p : pliki) kopie.push_back({p, cel + u'/' + z.relativeFilePath(p), 0});
}

void UtworzFoldery(const std::vector<Kopia>& kopie) {
    QString ostatni;
    for (const Kopia& k : kopie) {
        const QString f = QFileInfo(k.cel).path();
        if (f != ostatni) UtworzFolderArchiwum(f);
        ostatni = f;
    }
}

struct TekstyArchiwum {
    QString folder, potwierdzenie, pytanie, tytulPytania, tytulOkna;
};

TekstyArchiwum Teksty(RodzajArchiwum r) {
    const QString pytanie = QStringLiteral("Podaj ROK w formacie RRRR np 1999 do archiwizacji ");
    const QString tytul = QStringLiteral(" Ustal którego roku dotyczy archiwizacja ");
    const QString okno = QStringLiteral("Kopiowanie do archiwum i usuwanie plików ");
    switch (r) {
    case RodzajArchiwum::FakturyZakupu:
        return {QStringLiteral("Faktury"),
                QStringLiteral("Uwaga - po archiwizacji wybranego roku rachunki z folderu Faktury zostana spakowane "
                               "i przeniesione do Archiwum\\FakturyRRRR "),
                pytanie, tytul, okno};
    case RodzajArchiwum::RachunkiSprzedazy:
        return {QStringLiteral("Rachunki"),
                QStringLiteral("Uwaga - po archiwizacji wybranego roku rachunki z folderu Rachunki zostana "
                               "spakowane i przeniesione do Archiwum\\RachunkiRRRR "),
                pytanie, tytul, okno};
    case RodzajArchiwum::Utargi:
        return {QStringLiteral("Utarg"),
                QStringLiteral("Uwaga - po archiwizacji wybranego roku utargi z folderu Utarg zostana spakowane i "
                               "przeniesione do Archiwum>UtargRRRR "),
                QStringLiteral("Podaj ROK w formacie RRRR np 1999 do archiwizacji utargów "),
                QStringLiteral(" Ustal którego roku dotyczy archiwizacja utargów "),
                QStringLiteral("Kopiowanie do archiwum i usuwanie plików utargów")};
    case RodzajArchiwum::Paragony:
        break;
    }
    return {QStringLiteral("Paragon"),
            QStringLiteral("Uwaga - po archiwizacji wybranego roku paragony z folderu Paragon zostana spakowane i "
                           "przeniesione do Archiwum>ParagonRRRR "),
            QStringLiteral("Podaj ROK w formacie RRRR np 1999 do archiwizacji paragonów "),
            QStringLiteral(" Ustal ktorego roku dotyczy archiwizacja paragonów "),
            QStringLiteral("Postęp procesu kopiowania paragonów - proszę czekać !!!")};
}

// Four digits, 1999 or later.
bool RokPoprawny(const QString& rok) {
    if (rok.size() != 4 || !std::all_of(rok.begin(), rok.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    return LiczbaCalkowita(rok).value_or(0) >= 1999;
}

QString RokDatyListy(const AppState& stan) { return stan.data.DataListy.right(4); }

// An existing path under the firm folder, in the case the disk has.
QString PodFirma(const QString& firma, const QString& systemowa) { return ZnajdzSciezke(firma, systemowa).pelna(); }

// The receipts of a year: the deletions of its files in the year folder and in Paragon.
QStringList WzorceParagonow(const QString& rok) {
    return {QStringLiteral("p?\?-?\?-") + rok + QStringLiteral("*.par"), QStringLiteral("PF") + rok.right(2) +
                                                                           QStringLiteral("*.*")};
}

WynikArchiwum ArchiwumZwykle(const AppState& stan, RodzajArchiwum rodzaj, const QString& rok, Dialogs& dialogs,
                             const PostepArchiwum& postep, const PunktKopii& punkt) {
    WynikArchiwum wynik;
    const QString firma = KatalogFirmy(stan);
    const TekstyArchiwum t = Teksty(rodzaj);
    const QString folderRoku = PodFirma(firma, FolderRokuArchiwum(rodzaj, rok));
    if (QFileInfo(folderRoku).isDir()) {
        Krytyczny(dialogs, QStringLiteral(" Archiwum z tego roku w tej lokalizacji już było wykonywane "),
                  QStringLiteral(" Jeżeli chcesz ponownie najpierw usuń to archiwum !! "));
        return wynik;
    }
    int krok = 2;
    Wywolaj(postep.pokaz, PostepArchiwum::Okno::Kopiowanie, t.tytulOkna, 0);
    try {
        UtworzFolderArchiwum(ZnajdzFolderTworzac(firma, FolderRokuArchiwum(rodzaj, rok)).pelna());
        krok = 4;
        std::vector<Kopia> kopie =
            KopieWedlugWzorcow(PodFirma(firma, t.folder), folderRoku, WzorceRoku(rodzaj, rok));
        int licznik = 0;
        // frm_copy has no bar: the reports only let the window paint.
        Kopiuj(kopie, licznik, punkt, postep.ustaw);
        wynik.skopiowane = licznik;
        krok = 5;
        Utrwal(folderRoku);
        if (!KopieNaMiejscu(kopie))
            throw Blad(NumerBledu::BladDostepu, QStringLiteral("Kopia niepełna"), folderRoku);
        std::vector<Usuniecie> zrodla;
        for (const Kopia& k : kopie) zrodla.push_back({k.zrodlo, {}});
        wynik.usuniete = UsunWszystkie(PodFirma(firma, t.folder), zrodla, 0, postep.ustaw);
        wynik.wykonano = true;
    } catch (const Blad& b) {
        Wywolaj(postep.ukryj);
        PokazBlad(dialogs, b, krok, BladArchiwum());
        return wynik;
    }
    Wywolaj(postep.ukryj);
    return wynik;
}

// The receipts archive: the files of Paragon changed on or after 1 January of the year are copied into the
// year folder (files of later years come along) but for the working date's year, which is taken out of it, and
// the chosen year's receipts leave Paragon, each only when its copy stands in the year folder.
WynikArchiwum ArchiwumParagonow(const AppState& stan, const QString& rok, Dialogs& dialogs,
                                const PostepArchiwum& postep, const PunktKopii& punkt) {
    WynikArchiwum wynik;
    const QString firma = KatalogFirmy(stan);
    const QString paragon = PodFirma(firma, QStringLiteral("Paragon"));
    int krok = 3;
    try {
        const QString folderRoku = ZnajdzFolderTworzac(firma, FolderRokuArchiwum(RodzajArchiwum::Paragony, rok)).pelna();
        // The working date's year would be taken back out of the year folder right after: its files are not
        // copied there at all, which leaves the folder as the copy and the removal would.
        const QStringList wzorceDnia = WzorceParagonow(RokDatyListy(stan));
        std::vector<Kopia> kopie;
        for (const QFileInfo& f : PlikiZmienioneOd(paragon, QDate(LiczbaCalkowita(rok).value_or(0), 1, 1))) {
            const QString n = f.fileName();
            if (std::any_of(wzorceDnia.begin(), wzorceDnia.end(), [&](const QString& w) { return PasujeDoWzorca(n, w); }))
                continue;
            kopie.push_back({f.absoluteFilePath(), folderRoku + u'/' + n, 0});
        }
        Wywolaj(postep.pokaz, PostepArchiwum::Okno::Proces, Teksty(RodzajArchiwum::Paragony).tytulOkna,
                static_cast<int>(kopie.size()));
        krok = 5;
        int licznik = 0;
        Kopiuj(kopie, licznik, punkt, postep.ustaw);
        wynik.skopiowane = licznik;
        Utrwal(folderRoku);
        if (!KopieNaMiejscu(kopie)) throw Blad(NumerBledu::BladDostepu, QStringLiteral("Kopia niepełna"), folderRoku);
        dialogs.Komunikat(QStringLiteral("Operacja kopiowania zakończona ! "), Przyciski::OKAnuluj, Ikona::Wykrzyknik,
                          QStringLiteral(" Zakończenie "));
        krok = 7;
        // Only what an earlier run left there of the working date's year.
        const QStringList zRoku = PlikiWedlugWzorcow(folderRoku, wzorceDnia);
        const QStringList zParagonu = PlikiWedlugWzorcow(paragon, WzorceParagonow(rok));
        Wywolaj(postep.pokaz, PostepArchiwum::Okno::Proces,
                QStringLiteral("Postęp procesu usuwania paragonow  - proszę czekać !!!"),
                static_cast<int>(zRoku.size() + zParagonu.size()));
        std::vector<Usuniecie> zRokuPliki, zParagonuPliki;
        for (const QString& n : zRoku) zRokuPliki.push_back({folderRoku + u'/' + n, {}});
        for (const QString& n : zParagonu) zParagonuPliki.push_back({paragon + u'/' + n, folderRoku + u'/' + n});
        int usuniete = UsunWszystkie(folderRoku, zRokuPliki, 0, postep.ustaw);
        usuniete += UsunWszystkie(paragon, zParagonuPliki, usuniete, postep.ustaw);
        wynik.usuniete = usuniete;
        wynik.wykonano = true;
    } catch (const Blad& b) {
        Wywolaj(postep.ukryj);
        PokazBlad(dialogs, b, krok, BladArchiwum());
        return wynik;
    }
    Wywolaj(postep.sygnal);
    Wywolaj(postep.ustaw, 0);
    Wywolaj(postep.ukryj);
    dialogs.Komunikat(QStringLiteral(" Archiwum z paragonów roku ") + rok +
                          QStringLiteral(" zostało wykonane we wskazanej lokalizacji ! ") + firma +
                          QStringLiteral("\\Archiwum"),
                      Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral(" Gotowe !"));
    return wynik;
}

}  // namespace

namespace {
bool PasujeWprost(QStringView nazwa, QStringView wzorzec) {
    // The classic two-pointer match with one point to come back to after the last "*".
    qsizetype n = 0, w = 0, gwiazda = -1, powrot = 0;
    while (n < nazwa.size()) {
        if (w < wzorzec.size() && wzorzec[w] == u'*') {
            gwiazda = w++;
            powrot = n;
        } else if (w < wzorzec.size() &&
                   (wzorzec[w] == u'?' || wzorzec[w].toCaseFolded() == nazwa[n].toCaseFolded())) {
            ++w;
            ++n;
        } else if (gwiazda >= 0) {
            w = gwiazda + 1;
            n = ++powrot;
        } else {
            return false;
        }
    }
    while (w < wzorzec.size() && wzorzec[w] == u'*') ++w;
    return w == wzorzec.size();
}
}  // namespace

bool PasujeDoWzorca(QStringView nazwa, QStringView wzorzec) {
    if (PasujeWprost(nazwa, wzorzec)) return true;
    // As on Windows a closing ".*" also takes a name without an extension ("*.*" is every file).
    return wzorzec.endsWith(u".*") && !nazwa.contains(u'.') && PasujeWprost(nazwa, wzorzec.chopped(2));
}

QStringList PlikiWedlugWzorcow(const QString& folder, const QStringList& wzorce) {
    QStringList wynik;
    const QDir d(folder);
    if (folder.isEmpty() || !d.exists()) return wynik;
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (std::any_of(wzorce.begin(), wzorce.end(), [&](const QString& w) { return PasujeDoWzorca(n, w); }))
            wynik << n;
    return wynik;
}

QString FolderRokuArchiwum(RodzajArchiwum rodzaj, const QString& rok) {
    switch (rodzaj) {
    case RodzajArchiwum::FakturyZakupu: return QStringLiteral("Archiwum\\Faktury") + rok;
    case RodzajArchiwum::RachunkiSprzedazy: return QStringLiteral("Archiwum\\Rachunki") + rok;
    case RodzajArchiwum::Utargi: return QStringLiteral("Archiwum\\Utarg") + rok;
    case RodzajArchiwum::Paragony: break;
    }
    return QStringLiteral("Archiwum\\Paragony") + rok;
}

QStringList WzorceRoku(RodzajArchiwum rodzaj, const QString& rok) {
    switch (rodzaj) {
    case RodzajArchiwum::FakturyZakupu: return {QStringLiteral("Fz") + rok.right(2) + QStringLiteral("*.*")};
    case RodzajArchiwum::RachunkiSprzedazy: return {QStringLiteral("Fs") + rok.right(2) + QStringLiteral("*.*")};
    case RodzajArchiwum::Utargi: return {u'*' + rok + QStringLiteral(".*")};
    case RodzajArchiwum::Paragony: break;
    }
    return WzorceParagonow(rok);
}

std::optional<QString> ZapytajORokArchiwum(const AppState& stan, RodzajArchiwum rodzaj, Dialogs& dialogs) {
    const TekstyArchiwum t = Teksty(rodzaj);
    if (dialogs.Komunikat(t.potwierdzenie + u'\n' + kKonfirmacjaDopisek, Przyciski::TakNie, Ikona::Pytanie,
                          kTytulKonfirmacji) != Odpowiedz::Tak)
        return std::nullopt;
    const QString domyslny = QString::number(LiczbaCalkowita(RokDatyListy(stan)).value_or(0) - 1);
    for (;;) {
        const QString rok = dialogs.Zapytaj(t.pytanie, t.tytulPytania, domyslny).value_or(QString());
        // The working date's year of the receipts would leave its files in neither place.
        if (RokPoprawny(rok) && !(rodzaj == RodzajArchiwum::Paragony && rok == RokDatyListy(stan))) return rok;
        if (dialogs.Komunikat(QStringLiteral("Błędnie podany Rok  ? = ") + rok, Przyciski::OKAnuluj,
                              Ikona::Krytyczna, QStringLiteral("Popraw wpis roku w formacie RRRR !")) != Odpowiedz::OK)
            return std::nullopt;
    }
}

WynikArchiwum ArchiwizujRok(const AppState& stan, RodzajArchiwum rodzaj, Dialogs& dialogs,
                            const PostepArchiwum& postep, const PunktKopii& punkt) {
    const std::optional<QString> rok = ZapytajORokArchiwum(stan, rodzaj, dialogs);
    if (!rok) return {};
    if (rodzaj == RodzajArchiwum::Paragony) return ArchiwumParagonow(stan, *rok, dialogs, postep, punkt);
    return ArchiwumZwykle(stan, rodzaj, *rok, dialogs, postep, punkt);
}

const QStringList& FolderyArchiwumCalkowitego() {
    static const QStringList foldery = {
        QStringLiteral("Bazy"),     QStringLiteral("Parametry"),    QStringLiteral("Dlug"),
        QStringLiteral("Reklamacje"), QStringLiteral("Raty"),       QStringLiteral("Klienci"),
        QStringLiteral("Kontrah"),  QStringLiteral("Faktury"),      QStringLiteral("Rachunki"),
        QStringLiteral("Utarg"),    QStringLiteral("Zk"),           QStringLiteral("Ksiega"),
        QStringLiteral("Magazyny"), QStringLiteral("PIT4"),         QStringLiteral("SrodkiTrwale"),
        QStringLiteral("Vat7"),     QStringLiteral("PIT5"),         QStringLiteral("Wyposazenie"),
        QStringLiteral("Opakowania")};
    return foldery;
}

WynikArchiwum ArchiwizacjaCalkowita(const AppState& stan, Dialogs& dialogs, const PostepArchiwum& postep,
                                    const PunktKopii& punkt) {
    WynikArchiwum wynik;
    if (dialogs.Komunikat(QStringLiteral("Uwaga pełna archiwizacja może potrwać kilka minut- nie usuwa plików "),
                          Przyciski::TakNie, Ikona::Pytanie,
                          QStringLiteral("Proszę czekać do sygnału zakończenia archiwum na dany dzień)!")) !=
        Odpowiedz::Tak)
        return wynik;
    const QString firma = KatalogFirmy(stan);
    const QString domyslny = firma + QStringLiteral("\\archiwum");
    QString cel = dialogs
                      .Zapytaj(QStringLiteral("Podaj ścieżke do archiwum n.p(Pendrive g = g:\\") +
                                   stan.firma.SkrotFirmyWybranej,
                               QStringLiteral("Scieżka do archiwum"), domyslny)
                      .value_or(QString());
    // The default is the firm's own archive folder, found whatever the letter case it was made in.
    const bool folderFirmy = cel.isEmpty() || cel == domyslny;
    if (cel.isEmpty()) cel = domyslny;
    const QString folderCelu = folderFirmy ? ZnajdzSciezke(firma, u"archiwum").pelna() : cel;
    const QString dzienny = Oczyszczona(folderCelu + u'\\' + stan.data.DataListy);

    // A target inside a folder the backup copies would copy itself.
    const QString bezwzgledny = QFileInfo(dzienny).absoluteFilePath();
    for (const QString& f : FolderyArchiwumCalkowitego()) {
        const QString zrodlo = QFileInfo(PodFirma(firma, f)).absoluteFilePath();
        if (bezwzgledny.startsWith(zrodlo + u'/', Qt::CaseInsensitive) ||
            bezwzgledny.compare(zrodlo, Qt::CaseInsensitive) == 0) {
            Krytyczny(dialogs, QStringLiteral("Archiwum nie może leżeć w archiwizowanym folderze ") + zrodlo +
                                   QStringLiteral(" - wskaż inną lokalizację !"));
            return wynik;
        }
    }
    if (QFileInfo(dzienny).isDir()) {
        Krytyczny(dialogs, QStringLiteral(" Archiwum z tego dnia w tej lokalizacji już było wykonywane "),
                  QStringLiteral(" Jesli chcesz ponownie najpierw usun to archiwum !! "));
        return wynik;
    }
    const int liczbaFolderow = static_cast<int>(FolderyArchiwumCalkowitego().size());
    Wywolaj(postep.pokaz, PostepArchiwum::Okno::Proces,
            QStringLiteral("Postęp procesu archiwizacji prosze czekać !!!"), liczbaFolderow);
    int krok = 4;
    try {
        UtworzFolderArchiwum(dzienny);
        krok = 5;
        int licznik = 0;
        int numer = 0;
        for (const QString& f : FolderyArchiwumCalkowitego()) {
            ++numer;
            const QString zrodlo = PodFirma(firma, f);
            // A folder the firm never used (Opakowania of a firm without packaging) has nothing to keep.
            if (QFileInfo(zrodlo).isDir()) {
                std::vector<Kopia> kopie;
                DodajFolder(kopie, zrodlo, dzienny + u'/' + f);
                UtworzFolderArchiwum(dzienny + u'/' + f);
                UtworzFoldery(kopie);
                // The bar counts folders: within one it stays where the folders before it left it.
                Kopiuj(kopie, licznik, punkt, [&](int) { Wywolaj(postep.ustaw, numer - 1); });
            }
            Wywolaj(postep.ustaw, numer);
        }
        krok = 6;
        const QString program = stan.firma.SciezkaProgramu;
        const Sciezka instalka = ZnajdzSciezke(program, u"instalka.dat");
        if (!instalka.istniejePlik()) {
            Wywolaj(postep.ukryj);
            Krytyczny(dialogs, QStringLiteral(" bład zapisu servera w Sekcji Administrator"));
            wynik.skopiowane = licznik;
            return wynik;
        }
        std::vector<Kopia> pliki = {
            {instalka.pelna(), dzienny + QStringLiteral("/instalka.dat"), 0},
            {ZnajdzSciezke(program, u"MojaFirma.txt").pelna(), dzienny + QStringLiteral("/MojaFirma.txt"), 0}};
        Kopiuj(pliki, licznik, punkt);
        Utrwal(dzienny);
        wynik.skopiowane = licznik;
        wynik.wykonano = true;
    } catch (const Blad& b) {
        Wywolaj(postep.ukryj);
        PokazBlad(dialogs, b, krok, BladArchiwum());
        return wynik;
    }
    Wywolaj(postep.sygnal);
    Wywolaj(postep.ustaw, 0);
    Wywolaj(postep.ukryj);
    dialogs.Komunikat(QStringLiteral(" Archiwum na ten dzień zostało wykonane we wskazanej lokalizacji ! ") + cel,
                      Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral(" Gotowe "));
    return wynik;
}
