#include "core/common/pliki.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_w_folderze.h"
#include "core/formats/zapis_niedokonczony.h"
#include "support/dialogi_skryptowe.h"
#include "support/dysk_po_awarii.h"
#include "core/common/bledy.h"
#include "support/folder_testowy.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/proces_testowy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(PlikZajety, BrakujacyPlikPowstajePustyIJestWolny) {
    FolderTestowy f;
    DialogiSkryptowe d;
    const QString p = f.sciezka() + QStringLiteral("/nowy.dta");
    EXPECT_FALSE(PlikZajety(p, d));
    EXPECT_EQ(PlikIstnieje(p), QStringLiteral("tak"));
    EXPECT_TRUE(d.komunikaty().isEmpty());
}

TEST(PlikZajety, BrakFolderuToBladSciezki) {
    FolderTestowy f;
    DialogiSkryptowe d;
    const QString p = f.sciezka() + QStringLiteral("/nie_ma/Towary.dta");
    EXPECT_TRUE(PlikZajety(p, d));
    ASSERT_EQ(d.komunikaty().size(), 1);
    EXPECT_TRUE(d.komunikaty()[0].startsWith(QStringLiteral("Zbiór ") + p + QStringLiteral(" jest zajęty do zapisu")));
    EXPECT_TRUE(d.komunikaty()[0].contains(QStringLiteral("Błąd # 76 - Nie znaleziono ścieżki")));
}

TEST(PlikZajety, PlikTrzymanyPrzezInnyProcesJestZajety) {
    FolderTestowy f;
    DialogiSkryptowe d;
    const Sciezka plik = f.zapisz(QStringLiteral("bazy\\Towary.dta"), QStringLiteral("1\n"));
    const QByteArray nazwa = QFile::encodeName(plik.pelna());
    int doRodzica[2], doDziecka[2];
    ASSERT_EQ(pipe(doRodzica), 0);
    ASSERT_EQ(pipe(doDziecka), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Another workstation: holds the file open for writing until told to let go.
        const int fd = ::open(nazwa.constData(), O_WRONLY);
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        const char ok = (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &l) == 0) ? 'y' : 'n';
        (void)!::write(doRodzica[1], &ok, 1);
        char c;
        (void)!::read(doDziecka[0], &c, 1);
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(doRodzica[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    EXPECT_TRUE(PlikZajety(plik.pelna(), d));
    EXPECT_EQ(d.komunikaty().size(), 1);
    (void)!::write(doDziecka[1], "x", 1);
    waitpid(pid, nullptr, 0);
    d.wyczysc();
    EXPECT_FALSE(PlikZajety(plik.pelna(), d));
    EXPECT_TRUE(d.komunikaty().isEmpty());
}

namespace {
int NumerBleduZ(const std::function<void()>& f) {
    try {
        f();
    } catch (const Blad& b) {
        return b.numer();
    }
    return 0;
}
}  // namespace

TEST(BlokadaZapisu, ZajetyCzekaOgraniczenieIZglaszaBlad55) {
    FolderTestowy f;
    const Sciezka plik = f.zapisz(QStringLiteral("bazy\\Towary.dta"), QStringLiteral("1\n"));
    {
        BlokadaZapisu inna(plik);
        const KrotkieOczekiwanie krotko;
        EXPECT_EQ(NumerBleduZ([&] { ZapisPrzezPlikTymczasowy(plik, QStringLiteral("Tymcz.dta"), "2\r\n"); }),
                  NumerBledu::PlikOtwarty);
        EXPECT_EQ(NumerBleduZ([&] { DopiszDoPliku(plik, "2\r\n"); }), NumerBledu::PlikOtwarty);
    }
    EXPECT_EQ(f.czytajBajty(QStringLiteral("bazy\\Towary.dta")), QByteArray("1\r\n"));
    EXPECT_FALSE(f.plik(QStringLiteral("bazy\\Tymcz.dta")).istniejePlik());
    // A writer that lets go within the wait: the next one waits for it and then writes.
    const int dziecko = fork();
    if (dziecko == 0) {
        BlokadaZapisu chwilowa(plik);
        usleep(300 * 1000);
        _exit(0);
    }
    usleep(100 * 1000);
    ZapisPrzezPlikTymczasowy(plik, QStringLiteral("Tymcz.dta"), "3\r\n");
    waitpid(dziecko, nullptr, 0);
    EXPECT_EQ(f.czytajBajty(QStringLiteral("bazy\\Towary.dta")), QByteArray("3\r\n"));
}

TEST(BlokadaZapisu, TrzymaTeSameBajty) {
    // The held file compared with bytes piece after piece: equal only when every byte and the length agree, a
    // difference past the first piece of the read as well.
    FolderTestowy f;
    QByteArray duzy(CzytaniePoKawalku::KawalekCzytania * 2 + 17, 'x');
    const Sciezka plik = f.zapiszBajty(QStringLiteral("bazy\\Towary.dta"), duzy);
    BlokadaZapisu b(plik);
    const auto zmieniony = [&](qsizetype gdzie) {
        QByteArray inny = duzy;
        inny[gdzie] = 'y';
        return inny;
    };
    EXPECT_TRUE(b.trzyma(duzy));
    EXPECT_FALSE(b.trzyma(zmieniony(0)));
    EXPECT_FALSE(b.trzyma(zmieniony(CzytaniePoKawalku::KawalekCzytania + 1)));
    EXPECT_FALSE(b.trzyma(zmieniony(duzy.size() - 1)));
    EXPECT_FALSE(b.trzyma(duzy.left(duzy.size() - 1)));
    EXPECT_FALSE(b.trzyma(duzy + 'x'));
    const Sciezka pusty = f.zapiszBajty(QStringLiteral("bazy\\Pusty.dta"), QByteArray());
    EXPECT_TRUE(BlokadaZapisu(pusty).trzyma(QByteArray()));
    EXPECT_FALSE(BlokadaZapisu(pusty).trzyma("1"));
}

TEST(BlokadaZapisu, BrakDostepuToBlad75ABrakFolderu76) {
    FolderTestowy f;
    const Sciezka plik = f.zapisz(QStringLiteral("tylko\\Dane.dta"), QStringLiteral("1\n"));
    EXPECT_EQ(NumerBleduZ([&] { DopiszDoPliku(ZnajdzSciezke(f.sciezka(), u"nie_ma\\x.dta"), "1\r\n"); }),
              NumerBledu::BrakSciezki);
    // A folder and file the writer may not change (a read-only share): an access error, not "busy". Root may
    // write anything, so the child gives up root first.
    ASSERT_EQ(::chmod(QFile::encodeName(f.sciezka()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(plik.folder()).constData(), 0555), 0);
    const int nr = WProcesie([&] {
        if (getuid() == 0 && setuid(65534) != 0) return 99;
        const int z = NumerBleduZ([&] { ZapisPrzezPlikTymczasowy(plik, QStringLiteral("tymczd.dta"), "2\r\n"); });
        const int d = NumerBleduZ([&] { DopiszDoPliku(plik, "2\r\n"); });
        return z == d ? z : 98;
    });
    ::chmod(QFile::encodeName(plik.folder()).constData(), 0755);
    EXPECT_EQ(nr, NumerBledu::BladDostepu);
    EXPECT_EQ(f.czytajBajty(QStringLiteral("tylko\\Dane.dta")), QByteArray("1\r\n"));
}

TEST(Przepisanie, ZachowujeUprawnieniaIUsuwaPozostawionyTymczasowy) {
    FolderTestowy f;
    const Sciezka plik = f.zapisz(QStringLiteral("Parametry\\Dodatki.dta"), QStringLiteral("1\n"));
    // A temporary file left by a writer that stopped half-way is no obstacle and goes.
    f.zapisz(QStringLiteral("Parametry\\DodatkiT.dta"), QStringLiteral("resztki"));
    for (const mode_t tryb : {0600, 0640, 0664}) {
        ASSERT_EQ(::chmod(QFile::encodeName(plik.pelna()).constData(), tryb), 0);
        ZapisPrzezPlikTymczasowy(plik, QStringLiteral("DodatkiT.dta"), "2\r\n");
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(plik.pelna()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, tryb);
    }
    EXPECT_EQ(f.czytajBajty(QStringLiteral("Parametry\\Dodatki.dta")), QByteArray("2\r\n"));
    EXPECT_FALSE(f.plik(QStringLiteral("Parametry\\DodatkiT.dta")).istniejePlik());
}

// A content given as pieces (runs of the bytes read and records written anew) is written as those pieces one
// after another; when the disk stops the write in any piece the old file stays whole and no temporary is left.
TEST(Przepisanie, ZKawalkowJakCalaTrescAPrzerwaneZostawiaStary) {
    struct Rekord2 {
        Item a, b;
        TORVAN_POLA(a, b)
    };
    FolderTestowy f;
    const QByteArray przed = "1,\"a\"\r\n2,\"b\"\r\n3,\"c\"\r\n4,\"d\"\r\n";
    const Sciezka plik = f.zapiszBajty(QStringLiteral("bazy\\Towary.dta"), przed);
    RekordyNaZadanie<Rekord2> rekordy = CzytajZbiorNaZadanie<Rekord2>(CzytajPlik(plik));
    rekordy.zmien(1).b = Item::Tekst(QStringLiteral("zmiana"));
    const TrescWKawalkach tresc = rekordy.kawalki(Ksztalt::WierszNaRekord);
    ASSERT_EQ(tresc.kawalki().size(), 3u);
    for (const rlim_t granica : {rlim_t{4}, rlim_t{14}, rlim_t{30}}) {
        const int nr = WProcesie([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{granica, granica};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
            return NumerBleduZ([&] { ZapisPrzezPlikTymczasowy(plik, QStringLiteral("TowaryT.dta"), tresc); });
        });
        EXPECT_EQ(nr, NumerBledu::BladDostepu) << granica;
        EXPECT_EQ(CzytajPlik(plik), przed) << granica;
        EXPECT_FALSE(f.plik(QStringLiteral("bazy\\TowaryT.dta")).istniejePlik()) << granica;
    }
    ZapisPrzezPlikTymczasowy(plik, QStringLiteral("TowaryT.dta"), tresc);
    EXPECT_EQ(CzytajPlik(plik), QByteArray("1,\"a\"\r\n2,\"zmiana\"\r\n3,\"c\"\r\n4,\"d\"\r\n"));
}

TEST(Dopisanie, KonczyOstatniRekordIPomijaPustyOgon) {
    struct P {
        const char* opis;
        QByteArray przed, po;
    };
    const P przypadki[] = {
        {"no final line end", "1,\"a\",5", "1,\"a\",5\r\n2,\"b\",6\r\n"},
        {"a Unix line end stays", "1,\"a\",5\n", "1,\"a\",5\n2,\"b\",6\r\n"},
        {"empty lines after the last record", "1,\"a\",5\r\n\r\n\r\n", "1,\"a\",5\r\n2,\"b\",6\r\n"},
        {"an end-of-file mark", QByteArray("1,\"a\",5\r\n\x1a", 10), "1,\"a\",5\r\n2,\"b\",6\r\n"},
        {"a mark without a line end", QByteArray("1,\"a\",5\x1a", 8), "1,\"a\",5\r\n2,\"b\",6\r\n"},
        {"nothing but a blank line", "\r\n", "2,\"b\",6\r\n"},
    };
    for (const P& p : przypadki) {
        FolderTestowy f;
        const Sciezka plik = f.zapiszBajty(QStringLiteral("Magazyny\\Magazyny.dat"), p.przed);
        DopiszDoPliku(plik, "2,\"b\",6\r\n");
        EXPECT_EQ(CzytajPlik(plik), p.po) << p.opis;
    }
}

// Records appended to a content in memory, whole and as pieces of the bytes read, give the same bytes.
TEST(Dopisanie, WKawalkachJakWCalosci) {
    const QByteArray przypadki[] = {
        "",
        "\r\n",
        QByteArray("\x1a", 1),
        "1,\"a\",5",
        "1,\"a\",5\r\n",
        "1,\"a\",5\n",
        "1,\"a\",5\r",
        "1,\"a\",5  \r\n\r\n",
        "1,\"a\",x \t",
        QByteArray("1,\"a\",5\r\n\x1a", 10),
        QByteArray("1,\"a\",5\x1a", 8),
        "1,\"a, b\",5\r\n  \r\n\n",
    };
    for (const QByteArray& przed : przypadki)
        for (const QByteArray& rekordy : {QByteArray(), QByteArray("2,\"b\",6\r\n")}) {
            const TrescZapisu t = ZDopisanymiWKawalkach(przed, rekordy);
            EXPECT_EQ(t.razem(), ZDopisanymi(przed, rekordy)) << przed.toStdString();
            EXPECT_EQ(t.rozmiar(), ZDopisanymi(przed, rekordy).size()) << przed.toStdString();
        }
}

TEST(Dopisanie, NieudaneZostawiaPlikBajtWBajt) {
    // The file-size limit stops the append half-way; the file is cut back to what it held, a file that was
    // missing stays missing, and the error is reported.
    struct P {
        const char* opis;
        QByteArray przed;  // null: no file
    };
    const P przypadki[] = {
        {"a whole file", "1,\"a\",5\r\n"},
        {"a tail the append would drop", QByteArray("1,\"a\",5\r\n\r\n\x1a", 12)},
        {"no file", QByteArray()},
    };
    for (const P& p : przypadki) {
        FolderTestowy f;
        const Sciezka plik = f.plik(QStringLiteral("paragon\\Paragon.tym"));
        if (!p.przed.isNull()) f.zapiszBajty(QStringLiteral("paragon\\Paragon.tym"), p.przed);
        const int nr = WProcesie([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16, 16};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
            return NumerBleduZ([&] { DopiszDoPliku(plik, QByteArray(100, 'x') + "\r\n"); });
        });
        EXPECT_EQ(nr, NumerBledu::BladDostepu) << p.opis;
        EXPECT_EQ(plik.istniejePlik(), !p.przed.isNull()) << p.opis;
        if (!p.przed.isNull()) {
            EXPECT_EQ(CzytajPlik(plik), p.przed) << p.opis;
        }
    }
}

TEST(ZapisWieluPlikow, BladKtoregokolwiekZostawiaWszystkieJakByly) {
    FolderTestowy f;
    const Sciezka a = f.zapisz(QStringLiteral("MojaFirma.txt"), QStringLiteral("\"A\"\n"));
    const Sciezka b = f.zapisz(QStringLiteral("instalka.dat"), QStringLiteral("\"B\"\n"));
    const Sciezka c = f.zapisz(QStringLiteral("kolejka.tym"), QStringLiteral("1\n"));
    struct Awaria {};
    struct P {
        const char* opis;
        std::function<void()> przeszkoda;
        PunktPrzepisania przedZamiana;  // of the second file
        int krok;
    };
    const P przypadki[] = {
        {"the second temporary file cannot be made",
         [&] { QDir().mkpath(f.sciezka() + QStringLiteral("/tym.dta/x")); }, {}, 2},
        {"the second file fails at its replacement, after the first was replaced", [] {},
         [](const Sciezka&) { throw Blad(NumerBledu::BladDostepu, QStringLiteral("awaria")); }, 2},
    };
    for (const P& p : przypadki) {
        p.przeszkoda();
        ZapisWieluPlikow zapis;
        zapis.wez(a, 1);
        zapis.wez(b, 2);
        zapis.wez(c, 3);
        zapis.zapisz(a, QStringLiteral("MojaFirmaT.txt"), "\"A2\"\r\n");
        zapis.zapisz(b, QStringLiteral("tym.dta"), "\"B2\"\r\n", p.przedZamiana);
        zapis.dopisz(c, "2\r\n");
        EXPECT_THROW(zapis.zatwierdz(), Blad) << p.opis;
        EXPECT_EQ(zapis.krokBledu(), p.krok) << p.opis;
        EXPECT_EQ(CzytajPlik(a), QByteArray("\"A\"\r\n")) << p.opis;
        EXPECT_EQ(CzytajPlik(b), QByteArray("\"B\"\r\n")) << p.opis;
        EXPECT_EQ(CzytajPlik(c), QByteArray("1\r\n")) << p.opis;
        QDir(f.sciezka() + QStringLiteral("/tym.dta")).removeRecursively();
    }
    ZapisWieluPlikow zapis;
    zapis.zapisz(a, QStringLiteral("MojaFirmaT.txt"), "\"A2\"\r\n");
    zapis.dopisz(c, "2\r\n");
    zapis.zatwierdz();
    EXPECT_EQ(CzytajPlik(a), QByteArray("\"A2\"\r\n"));
    EXPECT_EQ(CzytajPlik(c), QByteArray("1\r\n2\r\n"));
    EXPECT_EQ(QDir(f.sciezka()).entryList(QDir::Files).size(), 3);  // no temporary file left
}

namespace {
// Every file under a folder with its bytes, by its path under the folder.
using StanPlikow = std::map<QString, QByteArray>;
StanPlikow Pliki(const QString& folder) {
    StanPlikow wynik;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        wynik[QDir(folder).relativeFilePath(p)] = f.readAll();
    }
    return wynik;
}
}  // namespace

// Printed as one line a file, so that a failure shows which file differs.
void PrintTo(const StanPlikow& stan, std::ostream* os) {
    for (const auto& [nazwa, bajty] : stan) *os << "\n  " << nazwa.toStdString() << ": " << bajty.toStdString();
}

namespace {

// A firm folder and a save of every kind of step in it, with a journal.
struct SaveZDziennikiem {
    FolderTestowy f;
    QString folder = f.sciezka() + QStringLiteral("/FIRMA");
    StanPlikow przed, po;

    SaveZDziennikiem() {
        f.zapiszBajty(QStringLiteral("FIRMA\\Rachunki\\.keep"), {});
        f.zapiszBajty(QStringLiteral("FIRMA\\Parametry\\NumS24.dat"), "1,0,0,\r\n");
        f.zapiszBajty(QStringLiteral("FIRMA\\utarg\\UD05-03-2024.dta"), "\"U\",\"Kasa\"");  // no line end
        f.zapiszBajty(QStringLiteral("FIRMA\\paragon\\PF.FAK"), "\"1\"\r\n");
        f.zapiszBajty(QStringLiteral("FIRMA\\paragon\\PF.ARC"), "\"stary\"\r\n");
        f.zapiszBajty(QStringLiteral("FIRMA\\paragon\\Paragon.tym"), "\"x\"\r\n");
        przed = Pliki(folder);
        po = przed;
        po[QStringLiteral("Rachunki/Fs240300001.dat")] = "\"naglowek\"\r\n";
        po[QStringLiteral("Parametry/NumS24.dat")] = "1,1,1,\r\n";
        po[QStringLiteral("utarg/UD05-03-2024.dta")] = "\"U\",\"Kasa\"\r\n\"1\",\"linia\"\r\n";
        po[QStringLiteral("paragon/PF.ARC")] = "\"1\"\r\n";
        po.erase(QStringLiteral("paragon/PF.FAK"));
        po.erase(QStringLiteral("paragon/Paragon.tym"));
    }
    Sciezka p(const QString& s) const { return ZnajdzSciezke(folder, s); }
    // The steps: a new file, a replaced file, records appended, a rename over a file, a deletion.
    void kroki(ZapisWieluPlikow& z) const {
        z.wez(p(QStringLiteral("Rachunki\\Fs240300001.dat")), 1);
        z.wez(p(QStringLiteral("Parametry\\NumS24.dat")), 2);
        z.wez(p(QStringLiteral("utarg\\UD05-03-2024.dta")), 3);
        z.zapisz(p(QStringLiteral("Rachunki\\Fs240300001.dat")), QStringLiteral("Fs240300001T.dat"), "\"naglowek\"\r\n");
        z.zapisz(p(QStringLiteral("Parametry\\NumS24.dat")), QStringLiteral("NumST24.dat"), "1,1,1,\r\n");
        z.dopisz(p(QStringLiteral("utarg\\UD05-03-2024.dta")), "\"1\",\"linia\"\r\n");
        z.zmienNazwe(p(QStringLiteral("paragon\\PF.FAK")), p(QStringLiteral("paragon\\PF.ARC")));
        z.usun(p(QStringLiteral("paragon\\Paragon.tym")));
    }
};
}  // namespace

TEST(ZapisWieluPlikow, ZDziennikiemKrokiWKolejnosciIBezSladu) {
    SaveZDziennikiem s;
    ZapisWieluPlikow z(s.folder);
    s.kroki(z);
    std::vector<int> punkty;
    z.ustawPunktKroku([&](int k) {
        punkty.push_back(k);
        // The journal stands from the commit point to the end of the finish.
        EXPECT_EQ(QFile::exists(s.folder + QStringLiteral("/DziennikZapisu.dta")) &&
                      QFileInfo(s.folder + QStringLiteral("/DziennikZapisu.dta")).size() > 0,
                  k > 0);
    });
    z.zatwierdz();
    EXPECT_EQ(punkty, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Pliki(s.folder), s.po);
}

TEST(ZapisWieluPlikow, ZDziennikiemTymczasoweMajaNazwyPoUtrwalonymDzienniku) {
    // The new contents are written before the journal's temporary file is, yet none of the save's temporary files
    // has a name before the journal's temporary file is flushed, and each is flushed under its name. A file keeps
    // its permissions, and a temporary file left by a writer that stopped half-way goes.
    struct Zdarzenia : ObserwatorPlikow {
        std::mutex m;
        std::vector<std::pair<ZdarzeniePliku::Rodzaj, QString>> lista;
        void zdarzenie(const ZdarzeniePliku& z) override {
            std::lock_guard lock(m);
            lista.emplace_back(z.rodzaj, QFileInfo(z.sciezka).fileName());
        }
    };
    for (const mode_t tryb : {0600, 0640}) {
        SaveZDziennikiem s;
        ASSERT_EQ(::chmod(QFile::encodeName(s.p(QStringLiteral("Parametry\\NumS24.dat")).pelna()).constData(), tryb), 0);
        s.f.zapiszBajty(QStringLiteral("FIRMA\\Parametry\\NumST24.dat"), "resztki");
        Zdarzenia z;
        UstawObserwatoraPlikow(&z);
        {
            ZapisWieluPlikow zapis(s.folder);
            s.kroki(zapis);
            zapis.zatwierdz();
        }
        UstawObserwatoraPlikow(nullptr);
        EXPECT_EQ(Pliki(s.folder), s.po) << tryb;
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(s.p(QStringLiteral("Parametry\\NumS24.dat")).pelna()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, tryb);
        const auto gdzie = [&](ZdarzeniePliku::Rodzaj r, const QString& nazwa) {
            const auto it = std::find(z.lista.begin(), z.lista.end(), std::pair{r, nazwa});
            return it == z.lista.end() ? -1 : static_cast<int>(it - z.lista.begin());
        };
        const int dziennik = gdzie(ZdarzeniePliku::UtrwaleniePliku, QStringLiteral("DziennikZapisuT.dta"));
        ASSERT_GE(dziennik, 0);
        EXPECT_LT(gdzie(ZdarzeniePliku::NowyPlik, QStringLiteral("DziennikZapisuT.dta")), dziennik);
        for (const QString& t : {QStringLiteral("Fs240300001T.dat"), QStringLiteral("NumST24.dat"), QStringLiteral("UD05-03-2024T.dta")}) {
            const int nowy = gdzie(ZdarzeniePliku::NowyPlik, t);
            EXPECT_GT(nowy, dziennik) << t.toStdString();
            EXPECT_GT(gdzie(ZdarzeniePliku::UtrwaleniePliku, t), nowy) << t.toStdString();
        }
    }
}

TEST(ZapisWieluPlikow, AwariaPrzedDziennikiemZostawiaStarePoNimNowe) {
    // The program ends at each point of the save as a crash would end it; the next start finishes or clears.
    for (int punkt = 0; punkt <= 6; ++punkt) {
        SaveZDziennikiem s;
        const int kod = WProcesie([&] {
            ZapisWieluPlikow z(s.folder);
            s.kroki(z);
            z.ustawPunktKroku([&](int k) {
                if (k == punkt) _exit(7);
            });
            z.zatwierdz();
            return 0;
        });
        ASSERT_EQ(kod, 7) << punkt;
        EXPECT_NE(Pliki(s.folder), punkt == 0 ? s.przed : s.po) << punkt;  // something is left half done
        DokonczZapisyWieluPlikow(s.folder);
        EXPECT_EQ(Pliki(s.folder), punkt == 0 ? s.przed : s.po) << punkt;
    }
}

TEST(ZapisWieluPlikow, ZDziennikiemBladPrzygotowaniaZostawiaWszystkieJakByly) {
    struct P {
        const char* opis;
        QString przeszkoda;  // a folder standing where a temporary file must go
        int krok;
    };
    const P przypadki[] = {
        {"the new file's temporary file", QStringLiteral("Rachunki/Fs240300001T.dat/x"), 1},
        {"the table's temporary file", QStringLiteral("Parametry/NumST24.dat/x"), 2},
        {"the copy of the takings", QStringLiteral("utarg/UD05-03-2024T.dta/x"), 3},
        {"the journal's own temporary file", QStringLiteral("DziennikZapisuT.dta/x"), 0},
    };
    for (const P& p : przypadki) {
        SaveZDziennikiem s;
        QDir().mkpath(s.folder + u'/' + p.przeszkoda);
        const auto przed = Pliki(s.folder);
        {
            ZapisWieluPlikow z(s.folder);
            s.kroki(z);
            EXPECT_THROW(z.zatwierdz(), Blad) << p.opis;
            EXPECT_EQ(z.krokBledu(), p.krok) << p.opis;
        }
        EXPECT_EQ(Pliki(s.folder), przed) << p.opis;
    }
}

TEST(ZapisWieluPlikow, DziennikPozostawionyKonczyNastepnyZapis) {
    SaveZDziennikiem s;
    ASSERT_EQ(WProcesie([&] {
                  ZapisWieluPlikow z(s.folder);
                  s.kroki(z);
                  z.ustawPunktKroku([&](int k) {
                      if (k == 3) _exit(7);
                  });
                  z.zatwierdz();
                  return 0;
              }),
              7);
    // The next save in the folder finishes the left one before it reads anything.
    ZapisWieluPlikow z(s.folder);
    const Sciezka tabela = s.p(QStringLiteral("Parametry\\NumS24.dat"));
    EXPECT_EQ(z.wez(tabela).czytaj(), QByteArray("1,1,1,\r\n"));
    z.zapisz(tabela, QStringLiteral("NumST24.dat"), "1,1,2,\r\n");
    z.zatwierdz();
    auto po = s.po;
    po[QStringLiteral("Parametry/NumS24.dat")] = "1,1,2,\r\n";
    EXPECT_EQ(Pliki(s.folder), po);
}

TEST(ZapisWieluPlikow, TrescZKawalkowPoAwariiJakCala) {
    // The table written as pieces of bytes read and bytes of its own: the same file as its whole content, and
    // a crash at any point of the save leaves the old file or, once the journal stands, the new one.
    const QByteArray zrodlo = "1,0,0,\r\n2,0,0,\r\n";
    TrescWKawalkach kawalki;
    kawalki.cudze(QByteArrayView(zrodlo).first(8));
    kawalki.wlasne() += "2,1,1,\r\n";
    kawalki.cudze(QByteArrayView(zrodlo).first(0));
    const TrescZapisu tresc(kawalki, zrodlo);
    EXPECT_EQ(tresc.razem(), QByteArray("1,0,0,\r\n2,1,1,\r\n"));
    EXPECT_EQ(tresc.rozmiar(), 16);
    for (int punkt = 0; punkt <= 3; ++punkt) {
        SaveZDziennikiem s;
        const Sciezka tabela = s.p(QStringLiteral("Parametry\\NumS24.dat"));
        const int kod = WProcesie([&] {
            ZapisWieluPlikow z(s.folder);
            z.wez(tabela, 1);
            z.zapisz(tabela, QStringLiteral("NumST24.dat"), tresc);
            z.ustawPunktKroku([&](int k) {
                if (k == punkt) _exit(7);
            });
            z.zatwierdz();
            return 0;
        });
        if (punkt < 3) {
            ASSERT_EQ(kod, 7) << punkt;
        }
        DokonczZapisyWieluPlikow(s.folder);
        auto po = s.przed;
        if (punkt > 0) po[QStringLiteral("Parametry/NumS24.dat")] = "1,0,0,\r\n2,1,1,\r\n";
        EXPECT_EQ(Pliki(s.folder), po) << punkt;
    }
}

// The read a piece at a time on threads gives the bytes of the one read, in files below, at and around the size
// it starts sharing pieces at and the ends of its pieces (half a megabyte each).
TEST(CzytaniePliku, NaWatkachJakJednymOdczytem) {
    FolderTestowy f;
    constexpr qsizetype K = qsizetype{1} << 19;
    unsigned los = 12345;
    QByteArray wzor;
    while (wzor.size() < 8 * K) {
        los = los * 1103515245u + 12345u;
        wzor += static_cast<char>(los >> 16);
    }
    for (const qsizetype n : {qsizetype{0}, qsizetype{1}, 4 * K, 4 * K + 1, 5 * K - 1, 5 * K, 5 * K + 1, 7 * K + 12345}) {
        const Sciezka plik = f.zapiszBajty(QStringLiteral("Plik%1.dta").arg(n), wzor.left(n));
        const QByteArray b = CzytajPlikNaWatkach(plik);
        EXPECT_EQ(b.size(), n);
        EXPECT_TRUE(b == CzytajPlik(plik)) << n;
    }
}

// A file cut shorter after it was opened: the read on threads says so, as the read piece after piece does, and
// the whole read on threads then reads it as it stands.
TEST(CzytaniePliku, NaWatkachKrotszyNizPrzyOtwarciu) {
    FolderTestowy f;
    const Sciezka plik = f.zapiszBajty(QStringLiteral("krotszy.dta"), QByteArray(3 << 20, 'x'));
    {
        CzytaniePoKawalku czytanie(plik);
        ASSERT_TRUE(QFile::resize(plik.pelna(), 1 << 20));
        EXPECT_THROW(czytanie.naWatkach(), CzytaniePoKawalku::Krotszy);
    }
    EXPECT_TRUE(CzytajPlikNaWatkach(plik) == QByteArray(1 << 20, 'x'));
}

// What stands in a data file's place and is no plain file is reported as a missing file, by the whole read, the
// read on threads and the read beside a scan alike, and a pipe there never holds the read (the child ends by an alarm if it waits).
TEST(CzytaniePliku, WMiejscuPlikuCoInnegoToBrakPliku) {
    FolderTestowy f;
    ASSERT_TRUE(QDir(f.sciezka()).mkdir(QStringLiteral("Folder.dta")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(f.sciezka() + QStringLiteral("/Potok.dta")).constData(), 0600), 0);
    struct Przypadek {
        const char* nazwa;
        int numer;
    };
    const Przypadek przypadki[] = {{"Brak.dta", NumerBledu::BrakPliku},
                                   {"Folder.dta", NumerBledu::BrakPliku},
                                   {"Potok.dta", NumerBledu::BrakPliku},
                                   {"nie_ma/Towary.dta", NumerBledu::BrakSciezki}};
    for (const Przypadek& p : przypadki) {
        const Sciezka plik(f.sciezka() + u'/' + QString::fromLatin1(p.nazwa));
        const int wynik = WProcesie([&] {
            ::alarm(10);
            int zle = 0;
            try {
                CzytajPlik(plik);
                zle |= 1;
            } catch (const Blad& b) {
                if (b.numer() != p.numer || b.plik() != plik.pelna()) zle |= 2;
            }
            try {
                CzytaniePoKawalku c(plik);
                zle |= 4;
            } catch (const Blad& b) {
                if (b.numer() != p.numer) zle |= 8;
            }
            try {
                CzytajPlikNaWatkach(plik);
                zle |= 16;
            } catch (const Blad& b) {
                if (b.numer() != p.numer || b.plik() != plik.pelna()) zle |= 32;
            }
            return zle;
        });
        EXPECT_EQ(wynik, 0) << p.nazwa;
    }
}

// A read of a file that may be missing tells what stands under the name from the open alone: a file read whole,
// nothing (also a dangling link, a missing folder), an entry that is no file (a folder, a pipe, which never holds
// the read); a file that stands there and cannot be read fails as the whole read does. Read through the files of
// a folder, the same, and a name of another letter case reaches its file; a file not there gives the whole read's
// error when its bytes are asked for.
TEST(CzytaniePliku, JesliJestTylkoOtwarciemIJakCzytajPlik) {
    FolderTestowy f;
    f.zapisz(QStringLiteral("Rachunki\\Fs2612000001.dat"), QStringLiteral("\"1\"\r\n"));
    f.zapisz(QStringLiteral("Rachunki\\Zamkniety.dat"), QStringLiteral("\"2\"\r\n"));
    const QString d = f.sciezka() + QStringLiteral("/Rachunki");
    ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("Folder.dat")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + QStringLiteral("/Potok.dat")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(d + QStringLiteral("/Brak.dat"), d + QStringLiteral("/Zerwane.dat")));
    ASSERT_EQ(::chmod(QFile::encodeName(f.sciezka()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(d + QStringLiteral("/Zamkniety.dat")).constData(), 0), 0);
    struct Przypadek {
        const char* nazwa;
        StanPliku stan;
        int blad;  // of the bytes asked for through the folder, 0 when they are given
    };
    const Przypadek przypadki[] = {
        {"Fs2612000001.dat", StanPliku::Przeczytany, 0},       {"Brak.dat", StanPliku::Brak, NumerBledu::BrakPliku},
        {"Zerwane.dat", StanPliku::Brak, NumerBledu::BrakPliku}, {"Folder.dat", StanPliku::NieJestPlikiem, NumerBledu::BrakPliku},
        {"Potok.dat", StanPliku::NieJestPlikiem, NumerBledu::BrakPliku},
    };
    const int wynik = WProcesie([&] {
        ::alarm(10);
        int zle = 0;
        const FolderPlikow folder(f.sciezka(), u"RACHUNKI");
        for (int i = 0; i < static_cast<int>(std::size(przypadki)); ++i) {
            const Przypadek& p = przypadki[i];
            const Sciezka plik(d + u'/' + QString::fromLatin1(p.nazwa));
            QByteArray bajty = "przed";
            const StanPliku stan = CzytajJesliPlik(plik, bajty);
            const bool czytany = stan == StanPliku::Przeczytany;
            if (stan != p.stan || bajty != (czytany ? CzytajPlik(plik) : QByteArray("przed"))) zle |= 1 << i;
            if (CzytajPlikJesliJest(plik) != (czytany ? bajty : QByteArray())) zle |= 1 << (i + 8);
            for (const QString& nazwa : {QString::fromLatin1(p.nazwa), QString::fromLatin1(p.nazwa).toUpper()}) {
                OdczytPlikuWFolderze o = folder.czytaj(nazwa);
                int blad = 0;
                try {
                    if (o.bajtyPliku() != (czytany ? bajty : QByteArray())) zle |= 1 << (i + 16);
                } catch (const Blad& b) {
                    blad = b.numer();
                }
                if (o.plik.sciezka != ZnajdzSciezke(f.sciezka(), QStringLiteral("RACHUNKI\\") + nazwa) || o.plik.jestPlikiem != czytany ||
                    blad != p.blad)
                    zle |= 1 << (i + 24);
            }
        }
        // The folder missing: nothing, and its bytes the error of a missing folder.
        QByteArray bajty;
        if (CzytajJesliPlik(Sciezka(f.sciezka() + QStringLiteral("/nie_ma/Fs.dat")), bajty) != StanPliku::Brak) zle |= 1 << 5;
        OdczytPlikuWFolderze o = FolderPlikow(f.sciezka(), u"nie_ma").czytaj(u"Fs.dat");
        if (o.plik.jestPlikiem || NumerBleduZ([&] { o.bajtyPliku(); }) != NumerBledu::BrakSciezki) zle |= 1 << 6;
        // A file that cannot be read (the child gives up root, which reads anything): the whole read's error.
        if (getuid() == 0 && setuid(65534) != 0) return -1;
        const Sciezka zamkniety(d + QStringLiteral("/Zamkniety.dat"));
        const int czytajPlik = NumerBleduZ([&] { CzytajPlik(zamkniety); });
        if (czytajPlik == 0 || NumerBleduZ([&] { CzytajJesliPlik(zamkniety, bajty); }) != czytajPlik ||
            NumerBleduZ([&] { CzytajPlikJesliJest(zamkniety); }) != czytajPlik)
            zle |= 1 << 7;
        OdczytPlikuWFolderze z = folder.czytaj(u"Zamkniety.dat");
        if (!z.plik.jestPlikiem || !z.blad || z.blad->numer() != czytajPlik) zle |= 1 << 15;
        return zle;
    });
    EXPECT_EQ(wynik, 0);
}

TEST(ZapisWieluPlikow, PoZanikuZasilaniaKazdyZapisCalyStaryLubCalyNowy) {
    // Three saves of every kind of step, the power cut after every call of the file system they make: the next
    // start finds each save whole or not at all, and never loses one that reported success.
    SaveZDziennikiem s;
    std::vector<std::map<QString, QByteArray>> stany{DrzewoPlikow(s.folder)};
    DyskPoAwarii dysk(s.folder);
    for (int i = 0; i < 3; ++i) {
        ZapisWieluPlikow z(s.folder);
        if (i == 0) s.kroki(z);
        const Sciezka tabela = s.p(QStringLiteral("Parametry\\NumS24.dat")), utarg = s.p(QStringLiteral("utarg\\UD05-03-2024.dta"));
        if (i > 0) {
            z.wez(tabela);
            z.zapisz(tabela, QStringLiteral("NumST24.dat"), QByteArray("1,1,") + QByteArray::number(i + 1) + ",\r\n");
            z.dopisz(utarg, "\"2\",\"linia\"\r\n");
            const Sciezka nowy = s.p(QStringLiteral("Rachunki\\Fs24030000") + QString::number(i + 1) + QStringLiteral(".dat"));
            z.wez(nowy);
            z.zapisz(nowy, nowy.nazwa().replace(QStringLiteral(".dat"), QStringLiteral("T.dat")), "\"naglowek\"\r\n");
        }
        z.zatwierdz();
        dysk.potwierdzono();
        stany.push_back(DrzewoPlikow(s.folder));
    }
    EXPECT_TRUE(dysk.nieutrwalone().isEmpty()) << dysk.nieutrwalone().join(u'\n').toStdString();
    int ciec = 0;
    const QStringList bledy = SprawdzAwarie(dysk, stany, [](const QString& korzen) { DokonczZapisyWieluPlikow(korzen); }, &ciec);
    EXPECT_GT(ciec, 60);
    EXPECT_TRUE(bledy.isEmpty()) << bledy.size() << " cuts:\n" << bledy.mid(0, 10).join(u'\n').toStdString();
}

TEST(ZapisWieluPlikow, WieleZamianNaRazPoZanikuZasilania) {
    // A save of many files (a data package laid over the firm folder): new files and replaced ones in two folders,
    // then a rename over a file. Every file ends with its content, every name is on the disk before success, and a power
    // cut after any call leaves the save whole or not at all.
    FolderTestowy f;
    const QString folder = f.sciezka() + QStringLiteral("/FIRMA");
    const auto nazwa = [](int i) { return QStringLiteral("%1\\F%2.dta").arg(i % 2 ? QStringLiteral("Faktury") : QStringLiteral("Rachunki")).arg(i); };
    for (int i = 0; i < 34; i += 2) f.zapiszBajty(QStringLiteral("FIRMA\\") + nazwa(i), "stara " + QByteArray::number(i));
    f.zapiszBajty(QStringLiteral("FIRMA\\Faktury\\Stary.dta"), "do przeniesienia");
    f.zapiszBajty(QStringLiteral("FIRMA\\Faktury\\Nowy.dta"), "zastapiony");
    std::vector<std::map<QString, QByteArray>> stany{DrzewoPlikow(folder)};
    DyskPoAwarii dysk(folder);
    {
        ZapisWieluPlikow z(folder);
        for (int i = 0; i < 34; ++i) {
            const Sciezka p = ZnajdzSciezke(folder, nazwa(i));
            z.wez(p, i + 1);
            z.zapisz(p, p.nazwa() + QStringLiteral(".~n"), "nowa " + QByteArray::number(i) + "\r\n");
        }
        z.zmienNazwe(ZnajdzSciezke(folder, u"Faktury\\Stary.dta"), ZnajdzSciezke(folder, u"Faktury\\Nowy.dta"));
        z.zatwierdz();
    }
    dysk.potwierdzono();
    stany.push_back(DrzewoPlikow(folder));
    std::map<QString, QByteArray> oczekiwane;
    for (int i = 0; i < 34; ++i) oczekiwane[nazwa(i).replace(u'\\', u'/')] = "nowa " + QByteArray::number(i) + "\r\n";
    oczekiwane[QStringLiteral("Faktury/Nowy.dta")] = "do przeniesienia";
    EXPECT_EQ(stany.back(), oczekiwane);
    EXPECT_TRUE(dysk.nieutrwalone().isEmpty()) << dysk.nieutrwalone().join(u'\n').toStdString();
    int ciec = 0;
    const QStringList bledy = SprawdzAwarie(dysk, stany, [](const QString& korzen) { DokonczZapisyWieluPlikow(korzen); }, &ciec);
    EXPECT_GT(ciec, 100);
    EXPECT_TRUE(bledy.isEmpty()) << bledy.size() << " cuts:\n" << bledy.mid(0, 10).join(u'\n').toStdString();
}

TEST(ZapisWieluPlikow, WieleZamianZJednaNieudanaNieZmieniaNiczego) {
    // The temporary file of the 30th of 48 files cannot be made (a folder stands under its name): the save fails
    // at that file's step and every file keeps what it held, the new ones gone again.
    FolderTestowy f;
    const QString folder = f.sciezka() + QStringLiteral("/FIRMA");
    for (int i = 0; i < 48; i += 3) f.zapiszBajty(QStringLiteral("FIRMA\\Faktury\\F%1.dta").arg(i), "stara");
    f.zapiszBajty(QStringLiteral("FIRMA\\Faktury\\.keep"), {});
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Faktury/F30.dta.~n")));
    const std::map<QString, QByteArray> przed = DrzewoPlikow(folder);
    for (const bool zDziennikiem : {true, false}) {
        std::optional<ZapisWieluPlikow> z;
        if (zDziennikiem) z.emplace(folder);
        else z.emplace();
        for (int i = 0; i < 48; ++i) {
            const Sciezka p = ZnajdzSciezke(folder, QStringLiteral("Faktury\\F%1.dta").arg(i));
            z->wez(p, 100 + i);
            z->zapisz(p, p.nazwa() + QStringLiteral(".~n"), "nowa");
        }
        EXPECT_THROW(z->zatwierdz(), Blad) << zDziennikiem;
        EXPECT_EQ(z->krokBledu(), 130) << zDziennikiem;
        z.reset();
        EXPECT_EQ(DrzewoPlikow(folder), przed) << zDziennikiem;
    }
}

TEST(DopiszDoPliku, PlikKtoryTworzyTrwaPoZanikuZasilania) {
    // Appends that make their file (in a folder made for it, too) and then go on adding to it.
    FolderTestowy f;
    std::vector<std::map<QString, QByteArray>> stany{DrzewoPlikow(f.sciezka())};
    DyskPoAwarii dysk(f.sciezka());
    const Sciezka plik = ZnajdzSciezkeTworzac(f.sciezka(), u"FIRMA\\Przelewy\\Rejestr.dta");
    for (int i = 0; i < 4; ++i) {
        DopiszDoPliku(plik, QByteArray("\"") + QByteArray::number(i) + "\",\"przelew\"\r\n");
        dysk.potwierdzono();
        stany.push_back(DrzewoPlikow(f.sciezka()));
    }
    EXPECT_TRUE(dysk.nieutrwalone().isEmpty()) << dysk.nieutrwalone().join(u'\n').toStdString();
    const QStringList bledy = SprawdzAwarie(dysk, stany, [](const QString&) {});
    EXPECT_TRUE(bledy.isEmpty()) << bledy.size() << " cuts:\n" << bledy.mid(0, 10).join(u'\n').toStdString();
}

TEST(DokonczZapisyWieluPlikow, UtraconaNowaTrescZostawiaZapisIZglaszaPliki) {
    // A journal that stands, the temporary file of one step gone while its file still holds the old content:
    // no step is done, the journal stays, the files are named. A journal without digests (from before they were
    // kept) takes a missing temporary file for a step done, as it always did.
    for (const bool zeSkrotem : {true, false}) {
        SaveZDziennikiem s;
        ASSERT_EQ(WProcesie([&] {
                      ZapisWieluPlikow z(s.folder);
                      s.kroki(z);
                      z.ustawPunktKroku([&](int k) {
                          if (k == 1) _exit(7);
                      });
                      z.zatwierdz();
                      return 0;
                  }),
                  7);
        const QString dziennik = s.folder + QStringLiteral("/DziennikZapisu.dta");
        if (!zeSkrotem) {
            // The digests taken out: the lines keep their first five items.
            QFile d(dziennik);
            ASSERT_TRUE(d.open(QIODevice::ReadOnly));
            QByteArray bez;
            for (QByteArray linia : d.readAll().split('\n')) {
                if (linia.isEmpty()) continue;
                const qsizetype cudzyslow = linia.lastIndexOf(",\"");
                if (linia.startsWith("\"Z\"") && cudzyslow > 0) linia = linia.left(cudzyslow) + "\r";
                bez += linia + '\n';
            }
            d.close();
            ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
            d.write(bez);
        }
        ASSERT_TRUE(QFile::remove(s.folder + QStringLiteral("/Parametry/NumST24.dat")));
        const auto przed = Pliki(s.folder);
        if (!zeSkrotem) {
            DokonczZapisyWieluPlikow(s.folder);
            auto po = s.po;
            po[QStringLiteral("Parametry/NumS24.dat")] = "1,0,0,\r\n";  // taken for done
            EXPECT_EQ(Pliki(s.folder), po);
            continue;
        }
        try {
            DokonczZapisyWieluPlikow(s.folder);
            ADD_FAILURE() << "finished a save whose new content is lost";
        } catch (const ZapisNiedokonczony& z) {
            EXPECT_EQ(z.pliki(), QStringList{s.folder + QStringLiteral("/Parametry/NumS24.dat")});
            EXPECT_EQ(z.plik(), dziennik);
            DialogiSkryptowe d;
            PokazZapisNiedokonczony(d, z);
            ASSERT_EQ(d.komunikaty().size(), 1);
            EXPECT_TRUE(d.komunikaty()[0].startsWith(QStringLiteral("Zapisu przerwanego awarią nie można dokończyć.")));
            EXPECT_TRUE(d.komunikaty()[0].contains(s.folder + QStringLiteral("/Parametry/NumS24.dat")));
            EXPECT_TRUE(d.komunikaty()[0].contains(dziennik));
        }
        EXPECT_EQ(Pliki(s.folder), przed);
        // Every later save of the firm meets it again, until the user has seen to the files.
        ZapisWieluPlikow z(s.folder);
        EXPECT_THROW(z.wez(s.p(QStringLiteral("Parametry\\NumS24.dat"))), ZapisNiedokonczony);
    }
}

namespace {
// A save of 40 files in a firm folder, with its journal: files replaced and files made anew in two folders, a file
// given a name that does not exist yet in a third folder and a file deleted. Its many replacements go on the
// shared threads.
struct DuzyZapis {
    FolderTestowy f;
    QString folder = f.sciezka() + QStringLiteral("/FIRMA");
    std::map<QString, QByteArray> przed, po;

    static QString nazwa(int i) {
        return QStringLiteral("%1\\F%2.dta").arg(i % 2 ? QStringLiteral("Faktury") : QStringLiteral("Rachunki")).arg(i);
    }
    DuzyZapis() {
        for (int i = 0; i < 40; i += 2) f.zapiszBajty(QStringLiteral("FIRMA\\") + nazwa(i), "stara " + QByteArray::number(i));
        f.zapiszBajty(QStringLiteral("FIRMA\\Faktury\\Stary.dta"), "do przeniesienia");
        f.zapiszBajty(QStringLiteral("FIRMA\\Archiwum\\.keep"), {});
        f.zapiszBajty(QStringLiteral("FIRMA\\Rachunki\\Usuwany.dta"), "do usuniecia");
        przed = DrzewoPlikow(folder);
        po = przed;
        for (int i = 0; i < 40; ++i) po[QString(nazwa(i)).replace(u'\\', u'/')] = "nowa " + QByteArray::number(i) + "\r\n";
        po.erase(QStringLiteral("Faktury/Stary.dta"));
        po[QStringLiteral("Archiwum/Przeniesiony.dta")] = "do przeniesienia";
        po.erase(QStringLiteral("Rachunki/Usuwany.dta"));
    }
    Sciezka p(const QString& s) const { return ZnajdzSciezke(folder, s); }
    // A tree as one line a file, so that a failure shows the names that differ.
    static std::string wypis(const std::map<QString, QByteArray>& drzewo) {
        std::string w;
        for (const auto& [nazwa, bajty] : drzewo) w += nazwa.toStdString() + ": " + bajty.toStdString() + "\n";
        return w;
    }
    // Every hold of the save, the new names' among them.
    void wez(ZapisWieluPlikow& z) const {
        for (int i = 0; i < 40; ++i) z.wez(p(nazwa(i)), i + 1);
        z.wez(p(QStringLiteral("Faktury\\Stary.dta")), 41);
        z.wez(p(QStringLiteral("Archiwum\\Przeniesiony.dta")), 41);
        z.wez(p(QStringLiteral("Rachunki\\Usuwany.dta")), 42);
    }
    void kroki(ZapisWieluPlikow& z) const {
        wez(z);
        for (int i = 0; i < 40; ++i) z.zapisz(p(nazwa(i)), p(nazwa(i)).nazwa() + QStringLiteral(".~n"), "nowa " + QByteArray::number(i) + "\r\n");
        z.zmienNazwe(p(QStringLiteral("Faktury\\Stary.dta")), p(QStringLiteral("Archiwum\\Przeniesiony.dta")));
        z.usun(p(QStringLiteral("Rachunki\\Usuwany.dta")));
    }
};
}  // namespace

TEST(ZapisWieluPlikow, NowaNazwaNowePlikiIUsuniecieWDuzymZapisiePoZanikuZasilania) {
    // The power cut after every call of the save: the next start finds the old tree or the new one exactly, with
    // no empty file under a name the save was to make and nothing else of its own.
    DuzyZapis s;
    std::vector<std::map<QString, QByteArray>> stany{s.przed};
    DyskPoAwarii dysk(s.folder);
    {
        ZapisWieluPlikow z(s.folder);
        s.kroki(z);
        z.zatwierdz();
        dysk.potwierdzono();
        stany.push_back(DrzewoPlikow(s.folder));
    }
    EXPECT_EQ(DuzyZapis::wypis(stany.back()), DuzyZapis::wypis(s.po));
    EXPECT_EQ(DuzyZapis::wypis(DrzewoPlikow(s.folder)), DuzyZapis::wypis(s.po));
    EXPECT_TRUE(dysk.nieutrwalone().isEmpty()) << dysk.nieutrwalone().join(u'\n').toStdString();
    int ciec = 0;
    const QStringList bledy = SprawdzAwarie(dysk, stany, [](const QString& korzen) { DokonczZapisyWieluPlikow(korzen); }, &ciec);
    EXPECT_GT(ciec, 150);
    EXPECT_TRUE(bledy.isEmpty()) << bledy.size() << " cuts:\n" << bledy.mid(0, 10).join(u'\n').toStdString();
}

TEST(ZapisWieluPlikow, ZabityPrzedDziennikiemNieZostawiaNowychNazw) {
    // The program dies right after the holds, or once every new content is on the disk just before the journal would
    // stand: after the next start the firm folder is as before, without an empty file under a new name.
    struct Przypadek {
        const char* opis;
        bool zapis;  // the save goes on to its preparation
        int punkt;   // the step point it dies at
    };
    const Przypadek przypadki[] = {
        {"after the holds", false, -1},
        {"before the journal stands", true, 0},
    };
    for (const Przypadek& p : przypadki) {
        DuzyZapis s;
        const int kod = WProcesie([&] {
            ZapisWieluPlikow z(s.folder);
            if (!p.zapis) {
                s.wez(z);
                _exit(7);
            }
            s.kroki(z);
            z.ustawPunktKroku([&](int k) {
                if (k == p.punkt) _exit(7);
            });
            z.zatwierdz();
            return 0;
        });
        ASSERT_EQ(kod, 7) << p.opis;
        EXPECT_NE(DrzewoPlikow(s.folder), s.przed) << p.opis;  // the dead save's names stand
        DokonczZapisyWieluPlikow(s.folder);
        EXPECT_EQ(DuzyZapis::wypis(DrzewoPlikow(s.folder)), DuzyZapis::wypis(s.przed)) << p.opis;
    }
}

TEST(ZapisWieluPlikow, BrakujacyPlikInnegoProcesuTrzymanyDoJegoSmierci) {
    // Another workstation's save holds a file that does not exist yet. No writer here may take that name, and the
    // start's recovery leaves the names of a living hold alone; once that process is killed, the next recovery
    // leaves the firm folder as it was, and the name is free for a save that writes it.
    FolderTestowy f;
    const QString folder = f.sciezka() + QStringLiteral("/FIRMA");
    f.zapiszBajty(QStringLiteral("FIRMA\\Rachunki\\.keep"), {});
    const auto przed = DrzewoPlikow(folder);
    const Sciezka nowy = ZnajdzSciezke(folder, u"Rachunki\\Fs240300001.dat");
    int doRodzica[2];
    ASSERT_EQ(pipe(doRodzica), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ZapisWieluPlikow z(folder);
        z.wez(nowy);
        (void)!::write(doRodzica[1], "y", 1);
        for (;;) pause();
    }
    char ok = 0;
    ASSERT_EQ(::read(doRodzica[0], &ok, 1), 1);
    {
        const KrotkieOczekiwanie krotko;
        EXPECT_EQ(NumerBleduZ([&] { BlokadaZapisu b(nowy); }), NumerBledu::PlikOtwarty);
        EXPECT_EQ(NumerBleduZ([&] { DopiszDoPliku(nowy, "1\r\n"); }), NumerBledu::PlikOtwarty);
        EXPECT_EQ(NumerBleduZ([&] {
                      ZapisWieluPlikow z(folder);
                      z.wez(nowy);
                  }),
                  NumerBledu::PlikOtwarty);
    }
    const auto trzymane = DrzewoPlikow(folder);
    EXPECT_TRUE(trzymane.count(QStringLiteral("Rachunki/Fs240300001.dat")));
    DokonczZapisyWieluPlikow(folder);
    EXPECT_EQ(DuzyZapis::wypis(DrzewoPlikow(folder)), DuzyZapis::wypis(trzymane));
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    DokonczZapisyWieluPlikow(folder);
    EXPECT_EQ(DuzyZapis::wypis(DrzewoPlikow(folder)), DuzyZapis::wypis(przed));
    {
        ZapisWieluPlikow z(folder);
        z.wez(nowy);
        z.zapisz(nowy, QStringLiteral("Fs240300001T.dat"), "\"naglowek\"\r\n");
        z.zatwierdz();
    }
    auto po = przed;
    po[QStringLiteral("Rachunki/Fs240300001.dat")] = "\"naglowek\"\r\n";
    EXPECT_EQ(DuzyZapis::wypis(DrzewoPlikow(folder)), DuzyZapis::wypis(po));
}

TEST(ZapisWieluPlikow, ZabityPrzyBrakujacychPlikachKazdejNazwy) {
    // Missing files a save may hold: in the journal's folder itself, deep under it, with a per cent sign, a blank or
    // Polish letters in their names. The program killed while it holds them leaves nothing of them after the start.
    const QString nazwy[] = {QStringLiteral("Nowy.dta"), QStringLiteral("Rachunki\\Fs%25.dat"),
                             QStringLiteral("Zamówienia\\Źródło ą.dta"), QStringLiteral("A\\B\\C\\D.dta")};
    FolderTestowy f;
    const QString folder = f.sciezka() + QStringLiteral("/FIRMA");
    for (const QString& n : nazwy) f.zapiszBajty(QStringLiteral("FIRMA\\") + n + QStringLiteral(".keep"), "inny");
    const auto przed = DrzewoPlikow(folder);
    ASSERT_EQ(WProcesie([&] {
                  ZapisWieluPlikow z(folder);
                  for (const QString& n : nazwy) z.wez(ZnajdzSciezke(folder, n));
                  _exit(7);
                  return 0;
              }),
              7);
    for (const QString& n : nazwy) EXPECT_TRUE(ZnajdzSciezke(folder, n).istniejePlik()) << n.toStdString();
    DokonczZapisyWieluPlikow(folder);
    EXPECT_EQ(DuzyZapis::wypis(DrzewoPlikow(folder)), DuzyZapis::wypis(przed));
}
