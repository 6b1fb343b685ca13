/*
 * GoogleTest cases for building a firm's daily 7z data package, unpacking one into another firm's
 * folder, unpacking the Kontrolki archive and starting the updater behind a signature check. The
 * tests run on a test environment whose dialogs and launcher record what was shown or started, so
 * a case queues answers, calls the operation and then checks the result, the messages and the
 * files on disk. Paczki sets up a sending firm, and Odbior extends it with the receiving side.
 * Refusals are mostly proved by comparing folder snapshots taken before and after the call.
 * Anything a case needs on disk or in the dialog queue must be in place before the operation is
 * called.
 */
#include "core/common/app_state.h"
#include "core/exchange/aktualizacja.h"
#include "core/exchange/paczka_danych.h"
#include "core/exchange/rozpakowanie_paczki.h"
#include "core/formats/plik_danych.h"
#include "platform/libarchive_archiver.h"
#include "support/archiwizator_testowy.h"
#include "support/srodowisko_testowe.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sodium.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <map>

namespace {

using Pliki = std::map<QString, QByteArray>;

// Every file under a folder and its bytes, by the path under it.
Pliki PlikiFolderu(const QString& folder) {
    Pliki wynik;
    // Hidden files are listed too, so a leftover dot file would break a before-and-after
    // comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Keys are relative to the folder, so contents can be compared with literal maps wherever
        // the test folder lies.
        wynik[QDir(folder).relativeFilePath(p)] = f.readAll();
    }
    return wynik;
}

// Complements PlikiFolderu, whose map has no trace of an empty folder. A test that must prove no
// folder was left behind needs this list as well.
QStringList FolderyPod(const QString& folder) {
    QStringList wynik;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) wynik << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the lists are compared element by element.
    wynik.sort();
    return wynik;
}

// Reads the package back through the archiver into a map, so entry order plays no part in
// comparisons and a repeated name would keep only its last content.
Pliki Wpisy7z(Archiver& a, const QString& plik) {
    Pliki wynik;
    for (const WpisArchiwum& w : a.Rozpakuj7z(CzytajPlik(Sciezka(plik)))) wynik[w.nazwa] = w.tresc;
    return wynik;
}

// Creates missing parent folders first, so tests can name deep paths directly. It returns void
// because ASSERT_TRUE needs that; a failed assertion leaves this helper, not the calling test.
void Zapisz(const QString& sciezka, const QByteArray& tresc, const QDateTime& czas = {}) {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    f.write(tresc);
    // The bytes must reach the file before its time is set; a buffered write done later, on close,
    // would move the modification time to now.
    f.flush();
    // Without a given time the file keeps the current one, which counts as later than the cut-off
    // dates used in these tests.
    if (czas.isValid()) f.setFileTime(czas, QFileDevice::FileModificationTime);
}

// The firm NOWAFIRMA under a program folder with a blank in its name.
struct Paczki : SrodowiskoTestowe {
    // Held as a member because the services keep a plain pointer to it, so it has to live as long
    // as the environment that uses it.
    LibarchiveArchiver archiwizator;
    QString firma;
    explicit Paczki(const QString& data = "05-03-2024", const QString& program = "Moje Programy")
        : SrodowiskoTestowe({.firma = "NOWAFIRMA", .dataListy = data}) {
        stan.firma.SciezkaProgramu = folder.sciezka() + "/" + program;
        stan.firma.SkrotFirmyWybranej = "NOWAFIRMA";
        firma = stan.firma.SciezkaProgramu + "/NOWAFIRMA";
        QDir().mkpath(firma);
        uslugi.archiwizator = &archiwizator;
    }
    // The takings file carries the working date in its name, such as UD05-03-2024.dta. A build
    // without it is refused, so tests call this before zbuduj unless the refusal is the point.
    void utarg() { Zapisz(firma + "/Utarg/UD" + stan.data.DataListy + ".dta", "\"utarg\"\r\n"); }
    // Rebuilds the expected package path from the working date by cutting out the dashes:
    // 05-03-2024 gives 05, 03 and 2024, hence NO05032024.7z.
    QString paczka() const {
        return firma + "/internet/NO" + stan.data.DataListy.left(2) + stan.data.DataListy.mid(3, 2) + stan.data.DataListy.right(4) + ".7z";
    }
    // The three texts are the day, month and year from which changed files are taken, by default
    // 01-03-2024.
    WynikBudowyPaczki zbuduj(const QString& dd = "01", const QString& mm = "03", const QString& rrrr = "2024") {
        return ZbudujPaczkeDanych(stan, uslugi, dd, mm, rrrr, "instrukcja");
    }
};

}  // namespace

TEST(PaczkaDanych, CaleFolderyIPlikiZmienioneOdDaty) {
    Paczki s;
    // The two times sit on either side of the cut-off 01-03-2024: midnight of that day must be
    // packed, one minute earlier must not, so the limit itself is included.
    const QDateTime marzec(QDate(2024, 3, 1), QTime(0, 0)), luty(QDate(2024, 2, 29), QTime(23, 59));
    s.utarg();
    Zapisz(s.firma + "/Bazy/Towary.dta", "towary", luty);
    Zapisz(s.firma + "/Bazy/Stare/kopia.dta", "kopia", luty);
    Zapisz(s.firma + "/Parametry/Par.dta", "par");
    Zapisz(s.firma + "/Faktury/F1.dta", "nowa", marzec);
    Zapisz(s.firma + "/Faktury/F0.dta", "stara", luty);
    Zapisz(s.firma + "/Faktury/Pod/F2.dta", "w podfolderze", marzec);
    Zapisz(s.firma + "/Remanenty/R.dta", "remanent", marzec);
    Zapisz(s.firma + "/Inne/X.dta", "spoza paczki", marzec);

    // Cancel on the packing question writes nothing.
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    WynikBudowyPaczki w = s.zbuduj();
    EXPECT_FALSE(w.spakowano);
    EXPECT_FALSE(QFile::exists(s.paczka()));
    EXPECT_NE(w.label2, "Paczka przygotowana - możesz wysłać do internetu na wybrany serwer ");

    w = s.zbuduj();
    ASSERT_TRUE(w.spakowano) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_EQ(w.label2, "Paczka przygotowana - możesz wysłać do internetu na wybrany serwer ");
    EXPECT_TRUE(w.label1.startsWith("instrukcja\r\nDane do wysyłki wykonano pod nazwą - "));
    EXPECT_TRUE(w.label1.endsWith("NO05032024.7z"));
    // Exact equality also proves what stays out: F0.dta is too old, F2.dta lies in a subfolder of
    // Faktury, R.dta falls on a day without Remanenty, and Inne is not a packed folder. The files
    // in Bazy are in despite their February time, since that folder goes whole, subfolders
    // included.
    EXPECT_EQ(Wpisy7z(s.archiwizator, s.paczka()), (Pliki{{"Bazy/Towary.dta", "towary"},
                                                          {"Bazy/Stare/kopia.dta", "kopia"},
                                                          {"Parametry/Par.dta", "par"},
                                                          {"Utarg/UD05-03-2024.dta", "\"utarg\"\r\n"},
                                                          {"Faktury/F1.dta", "nowa"}}));
    // The whole folders the firm lacks are made there, empty; nothing else of the firm changes.
    for (const char* f : {"Dlug", "Reklamacje", "Raty"}) EXPECT_TRUE(QFileInfo(s.firma + "/" + f).isDir()) << f;
    // Packing happens inside the process, without starting an outside program.
    EXPECT_TRUE(s.launcher.starty.empty());
    // The package is alone in its folder, so no temporary file survives the build.
    EXPECT_EQ(QDir(s.firma + "/internet").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"NO05032024.7z"});

    // A second build of the day keeps the entries and adds or replaces the new ones.
    QFile::remove(s.firma + "/Faktury/F1.dta");
    // F1.dta is now gone from disk but must stay in the package, while F3.dta is new to it.
    Zapisz(s.firma + "/Faktury/F3.dta", "trzecia", marzec);
    // The February time shows that a whole folder's file is replaced by content even when it is
    // older than the cut-off.
    Zapisz(s.firma + "/Bazy/Towary.dta", "towary 2", luty);
    ASSERT_TRUE(s.zbuduj().spakowano);
    const Pliki drugi = Wpisy7z(s.archiwizator, s.paczka());
    EXPECT_EQ(drugi.at("Faktury/F1.dta"), "nowa");
    EXPECT_EQ(drugi.at("Faktury/F3.dta"), "trzecia");
    EXPECT_EQ(drugi.at("Bazy/Towary.dta"), "towary 2");
}

TEST(PaczkaDanych, RemanentyWDniuRemanentu) {
    const struct {
        const char* data;
        bool remanenty;
    } przypadki[] = {{"01-04-2024", true}, {"02-09-2024", true}, {"02-10-2024", false}, {"09-09-2024", false}};
    for (const auto& p : przypadki) {
        Paczki s(p.data);
        s.utarg();
        Zapisz(s.firma + "/Remanenty/R.dta", "remanent");
        // The cut-off lies well before the file's current time, so R.dta cannot be missing merely
        // for being too old.
        ASSERT_TRUE(s.zbuduj("01", "01", "2024").spakowano) << p.data;
        EXPECT_EQ(Wpisy7z(s.archiwizator, s.paczka()).count("Remanenty/R.dta"), p.remanenty ? 1u : 0u) << p.data;
    }
}

TEST(PaczkaDanych, OdmowyBudowy) {
    {
        // No takings file of the working date: the message and no package.
        Paczki s;
        EXPECT_FALSE(s.zbuduj().spakowano);
        EXPECT_TRUE(s.dialogi.pokazano(" Brak utargu z dzisiejszego dnia lub kasy dnia poprzedniego"));
        EXPECT_FALSE(QFileInfo::exists(s.firma + "/internet"));
    }
    const struct {
        const char *dd, *mm, *rrrr;
    } zle[] = {{"31", "02", "2024"}, {"", "03", "2024"}, {"1a", "03", "2024"}, {"01", "13", "2024"}, {"01", "03", "24"}};
    for (const auto& z : zle) {
        Paczki s;
        // With the takings file present, only the date can cause the refusal.
        s.utarg();
        EXPECT_FALSE(s.zbuduj(z.dd, z.mm, z.rrrr).spakowano) << z.dd << "-" << z.mm << "-" << z.rrrr;
        EXPECT_TRUE(s.dialogi.pokazano("Od  dd     mm     RRRR"));
        // The date is checked before anything is created, so even the internet folder is absent.
        EXPECT_FALSE(QFileInfo::exists(s.firma + "/internet"));
    }
    // Blanks around the boxes are cut.
    Paczki s;
    s.utarg();
    // The values are also accepted without a leading zero: " 1" and "3 " stand for 01 and 03.
    EXPECT_TRUE(s.zbuduj(" 1", "3 ", " 2024 ").spakowano);
}

namespace {

// A received package: built by the sending firm, laid into the receiving firm's internet folder.
struct Odbior : Paczki {
    Odbior() : Paczki("05-03-2024", "Program Odbiorcy") {}
    // Packs the entries with the real archiver and lays the result where rozpakuj looks for it; a
    // test calls this first, or writes the file itself.
    void paczka7z(const std::vector<WpisArchiwum>& wpisy, const QString& nazwa = "NO05032024.7z") {
        Zapisz(firma + "/internet/" + nazwa, archiwizator.Archiwum7z(wpisy));
    }
    // The callback receives a step number during the multi-file write, and a test can throw from
    // it to imitate a crash at that step.
    WynikRozpakowania rozpakuj(const QString& nazwa = "NO05032024.7z", const ZapisWieluPlikow::PunktKroku& punkt = {}) {
        return RozpakujPaczkeDanych(stan, uslugi, nazwa, punkt);
    }
};

}  // namespace

TEST(RozpakowaniePaczki, PakietZJednejInstalacjiWDrugiej) {
    Paczki nadawca;
    nadawca.utarg();
    Zapisz(nadawca.firma + "/Bazy/Towary.dta", "towary");
    Zapisz(nadawca.firma + "/Faktury/F1.dta", "faktura");
    ASSERT_TRUE(nadawca.zbuduj().spakowano);

    Odbior s;
    // The receiver's folder is in lower case while the package says Bazy. The entry has to land in
    // the existing folder, not in a second one differing only by case.
    Zapisz(s.firma + "/bazy/Towary.dta", "stare towary");
    Zapisz(s.firma + "/bazy/Inny.dta", "zostaje");
    // QFile::copy does not create the target's folder.
    QDir().mkpath(s.firma + "/internet");
    ASSERT_TRUE(QFile::copy(nadawca.paczka(), s.firma + "/internet/NO05032024.7z"));
    const WynikRozpakowania w = s.rozpakuj();
    ASSERT_TRUE(w.rozpakowano) << w.przyczyna.toStdString();
    EXPECT_TRUE(s.dialogi.pokazano(" Rozpakowane !  "));
    // The file known only to the receiver stays, the packed ones replace or join the rest, and the
    // archive itself is left in internet.
    Pliki oczekiwane = {{"bazy/Towary.dta", "towary"},
                        {"bazy/Inny.dta", "zostaje"},
                        {"Utarg/UD05-03-2024.dta", "\"utarg\"\r\n"},
                        {"Faktury/F1.dta", "faktura"},
                        {"internet/NO05032024.7z", CzytajPlik(Sciezka(nadawca.paczka()))}};
    EXPECT_EQ(PlikiFolderu(s.firma), oczekiwane);
    // Unpacked data must not become executable, whatever the archive says about permissions.
    for (const auto& [nazwa, tresc] : PlikiFolderu(s.firma))
        EXPECT_FALSE(QFileInfo(s.firma + "/" + nazwa).permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther))
            << nazwa.toStdString();
    // Twice gives the same folder.
    ASSERT_TRUE(s.rozpakuj().rozpakowano);
    EXPECT_EQ(PlikiFolderu(s.firma), oczekiwane);
}

TEST(RozpakowaniePaczki, KodFirmyWNazwie) {
    const struct {
        const char* nazwa;
        bool przyjeta;
    } przypadki[] = {{"NO05032024.7z", true}, {"no05032024.7z", true}, {"AB05032024.7z", false}, {"", false},
                     {"../NO05032024.7z", false}, {"NO/../x.7z", false}};
    for (const auto& p : przypadki) {
        Odbior s;
        // An empty name or one with a slash cannot serve as a file name here, so the package is
        // stored under the ordinary name and the odd one is only passed to rozpakuj.
        s.paczka7z({{"Faktury/F1.dta", "f", 0}}, QString(p.nazwa).isEmpty() || QString(p.nazwa).contains('/') ? "NO05032024.7z" : p.nazwa);
        EXPECT_EQ(s.rozpakuj(p.nazwa).rozpakowano, p.przyjeta) << p.nazwa;
        EXPECT_EQ(s.dialogi.pokazano("Niewłaściwy plik do rozpakowania !!  "), !p.przyjeta) << p.nazwa;
    }
}

TEST(RozpakowaniePaczki, WpisyNiedozwoloneOdrzucajaCalosc) {
    const struct {
        const char* nazwa;
        // The names cover climbing out with either kind of slash, absolute paths, a drive letter,
        // a folder outside the permitted ones and a file directly in the firm's folder.
        RodzajWpisuArchiwum rodzaj;
    } zle[] = {{"../x", RodzajWpisuArchiwum::Plik},           {"/x", RodzajWpisuArchiwum::Plik},
               {"C:\\x", RodzajWpisuArchiwum::Plik},          {"Bazy/../../x", RodzajWpisuArchiwum::Plik},
               {"Bazy\\..\\..\\x", RodzajWpisuArchiwum::Plik}, {"Skrypty/x.sh", RodzajWpisuArchiwum::Plik},
               {"x", RodzajWpisuArchiwum::Plik},              {"Bazy/link", RodzajWpisuArchiwum::Inny},
               // a hard link and a device, which no archive written here can carry, reach the reader by kind
               {"Bazy/twardy", RodzajWpisuArchiwum::Inny},    {"Bazy/urzadzenie", RodzajWpisuArchiwum::Inny}};
    for (const auto& z : zle) {
        Odbior s;
        ArchiwizatorTestowy falszywy;
        // A permitted entry comes first, so the test shows that one bad entry stops the good one
        // from being written too.
        falszywy.pozycje = {{"Faktury/F1.dta", RodzajWpisuArchiwum::Plik, "f"}, {z.nazwa, z.rodzaj, "zle"}};
        s.uslugi.archiwizator = &falszywy;
        Zapisz(s.firma + "/internet/NO05032024.7z", "cokolwiek");
        // The snapshot covers the whole test folder, not just the firm's, so a file written above
        // the firm by "../x" would show.
        const Pliki przed = PlikiFolderu(s.folder.sciezka());
        const WynikRozpakowania w = s.rozpakuj();
        EXPECT_FALSE(w.rozpakowano) << z.nazwa;
        EXPECT_TRUE(w.przyczyna.contains(z.nazwa)) << w.przyczyna.toStdString();
        EXPECT_TRUE(s.dialogi.pokazano(" Rozpakowanie sie nie powiodło !  ")) << z.nazwa;
        EXPECT_EQ(PlikiFolderu(s.folder.sciezka()), przed) << z.nazwa;
        // Faktury must not appear even as an empty folder, so the entries are checked before any
        // folder is made.
        EXPECT_EQ(FolderyPod(s.firma), QStringList{"internet"}) << z.nazwa;
    }
}

TEST(RozpakowaniePaczki, DowiazaniaZPrawdziwegoArchiwum) {
    // A symbolic link stored in a real 7z archive is refused by its kind.
    Odbior s;
    QByteArray dane;
    struct archive* a = archive_write_new();
    archive_write_set_format_7zip(a);
    size_t uzyte = 0;
    // The archive is written into this fixed buffer of 65536 bytes, and libarchive reports the
    // used length in uzyte.
    QByteArray bufor(1 << 16, '\0');
    ASSERT_EQ(archive_write_open_memory(a, bufor.data(), bufor.size(), &uzyte), ARCHIVE_OK);
    struct archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, "Bazy/link");
    archive_entry_set_filetype(e, AE_IFLNK);
    archive_entry_set_symlink(e, "/etc/passwd");
    archive_entry_set_perm(e, 0777);
    ASSERT_EQ(archive_write_header(a, e), ARCHIVE_OK);
    archive_entry_free(e);
    // Closing writes the end of the 7z archive, so uzyte is complete only after it and the
    // truncation must come later.
    archive_write_close(a);
    archive_write_free(a);
    bufor.truncate(static_cast<qsizetype>(uzyte));
    Zapisz(s.firma + "/internet/NO05032024.7z", bufor);
    const WynikRozpakowania w = s.rozpakuj();
    EXPECT_FALSE(w.rozpakowano);
    EXPECT_TRUE(w.przyczyna.contains("Bazy/link")) << w.przyczyna.toStdString();
    EXPECT_FALSE(QFileInfo::exists(s.firma + "/Bazy"));
}

TEST(RozpakowaniePaczki, NieudaneRozpakowanieZostawiaFolder) {
    std::vector<WpisArchiwum> wpisy;
    for (int i = 1; i <= 12; ++i) wpisy.push_back({QString("Faktury/Nowe/F%1.dta").arg(i), QByteArray("nowa ") + QByteArray::number(i), 0});
    {
        // A damaged archive.
        Odbior s;
        Zapisz(s.firma + "/Faktury/Nowe/F1.dta", "stara");
        QByteArray zepsute = s.archiwizator.Archiwum7z(wpisy);
        // A 7z file keeps its directory of entries at the end, so half of the file cannot be read
        // as an archive.
        zepsute.truncate(zepsute.size() / 2);
        Zapisz(s.firma + "/internet/NO05032024.7z", zepsute);
        const Pliki przed = PlikiFolderu(s.firma);
        EXPECT_FALSE(s.rozpakuj().rozpakowano);
        EXPECT_EQ(PlikiFolderu(s.firma), przed);
    }
    {
        // The tenth file cannot be written (a folder stands in its place).
        Odbior s;
        Zapisz(s.firma + "/Faktury/Nowe/F1.dta", "stara");
        // F1 to F9 come before the blocked entry, so the old F1.dta proves that files already
        // dealt with are put back or not yet touched.
        QDir().mkpath(s.firma + "/Faktury/Nowe/F10.dta");
        // Zwroty does not exist in the firm yet; the folder list below would reveal it if the
        // failed run left it behind.
        wpisy.push_back({"Zwroty/Z.dta", "z", 0});
        s.paczka7z(wpisy);
        // Taken after the package is laid down, so the archive belongs to the expected state.
        const Pliki przed = PlikiFolderu(s.firma);
        const QStringList folderyPrzed = FolderyPod(s.firma);
        EXPECT_FALSE(s.rozpakuj().rozpakowano);
        EXPECT_EQ(PlikiFolderu(s.firma), przed);
        EXPECT_EQ(FolderyPod(s.firma), folderyPrzed);
    }
    {
        // A crash past the journal: the next start finishes the unpacking.
        Odbior s;
        Zapisz(s.firma + "/Faktury/Nowe/F1.dta", "stara");
        s.paczka7z(wpisy);
        // The exception thrown at step 3 comes back as an ordinary failed result and does not
        // escape from the call.
        EXPECT_FALSE(s.rozpakuj("NO05032024.7z", [](int krok) {
                         if (krok == 3) throw Blad(NumerBledu::BladDostepu, "awaria");
                     }).rozpakowano);
        // Stands in for the next program start. Unlike the earlier failures, this one is carried
        // forward: the journal lets the remaining files be written, and F1.dta ends with the new
        // content.
        DokonczZapisyWieluPlikow(s.firma);
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(CzytajPlik(Sciezka(s.firma + QString("/Faktury/Nowe/F%1.dta").arg(i))), QByteArray("nowa ") + QByteArray::number(i));
    }
}

TEST(RozpakowaniePaczki, PaczkaKontrolek) {
    const struct {
        std::optional<QString> odpowiedz;
        bool rozpakowane;
    } przypadki[] = {{"1", true}, {" 01", true}, {"2", false}, {"3", false}, {"", false}, {std::nullopt, false}};
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s({.firma = "ABC", .dataListy = "05-03-2024"});
        LibarchiveArchiver archiwizator;
        s.uslugi.archiwizator = &archiwizator;
        QDir().mkpath(s.folder.sciezka() + "/ABC");
        // The archive lies beside the firm's folder, with the firm's code joined to the name: ABC
        // gives ABCKontrolki.7z. Its entries unpack into the ABC folder.
        Zapisz(s.folder.sciezka() + "/ABCKontrolki.7z", archiwizator.Archiwum7z({{"Kontrolki/k.ocx", "kontrolka", 0}}));
        if (p.odpowiedz) s.dialogi.wpisz(*p.odpowiedz);
        else s.dialogi.anuluj();
        EXPECT_EQ(RozpakujKontrolki(s.stan, s.uslugi).rozpakowano, p.rozpakowane);
        EXPECT_EQ(QFile::exists(s.folder.sciezka() + "/ABC/Kontrolki/k.ocx"), p.rozpakowane);
        EXPECT_EQ(s.dialogi.pokazano(" Koniec operacji rozpakowania kontrolek "), p.rozpakowane);
        EXPECT_EQ(s.dialogi.zapis().front().tekst, "1.Rozpakuj Kontrolki\n2.Inne operacje\n3.Koniec\n");
    }
    SrodowiskoTestowe s({.firma = "ABC", .dataListy = "05-03-2024"});
    LibarchiveArchiver archiwizator;
    s.uslugi.archiwizator = &archiwizator;
    // Choosing 1 with no archive on disk must fail with a message naming the expected file.
    s.dialogi.wpisz("1");
    EXPECT_FALSE(RozpakujKontrolki(s.stan, s.uslugi).rozpakowano);
    EXPECT_TRUE(s.dialogi.pokazano("ABCKontrolki.7z"));
}

namespace {
// A fresh libsodium signing pair for each object, so two objects act as the producer and a
// stranger.
struct Klucze {
    unsigned char pub[crypto_sign_PUBLICKEYBYTES], sec[crypto_sign_SECRETKEYBYTES];
    Klucze() {
        // sodium_init returns 1 when the library is already initialised, which is normal for the
        // second pair; only a negative value is a failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(pub, sec);
    }
    // The settings hold the key as Base64 text, so it is given in that form.
    QString publiczny() const { return QByteArray(reinterpret_cast<const char*>(pub), sizeof pub).toBase64(); }
    // Makes a detached signature, kept apart from the content as in the .sig file. Its length is
    // fixed, so the length output is not asked for.
    QByteArray podpisz(const QByteArray& tresc) const {
        QByteArray p(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(p.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(tresc.constData()), tresc.size(), sec);
        return p;
    }
};
}  // namespace

TEST(AktualizacjaProgramu, TylkoPodpisanaPaczkaUruchamiaAktualizator) {
    const Klucze producent, obcy;
    enum class Podpis { Wlasciwy, Brak, Obcy, ZmienionyBajt, BezKlucza };
    const struct {
        const char* paczka;
        Podpis podpis;
        bool startuje;
    } przypadki[] = {{"Rizivuv.7z", Podpis::Wlasciwy, true},    {"Rizivuv.zip", Podpis::Wlasciwy, true},
                     {"Rizivuv.7z", Podpis::Brak, false},       {"Rizivuv.7z", Podpis::Obcy, false},
                     {"Rizivuv.zip", Podpis::ZmienionyBajt, false}, {"Rizivuv.7z", Podpis::BezKlucza, false}};
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s({.firma = "ABC", .dataListy = "05-03-2024"});
        s.stan.firma.SciezkaProgramu = s.folder.sciezka() + "/Mój Program";
        const QString prog = s.stan.firma.SciezkaProgramu;
        const QByteArray tresc = "paczka aktualizacji";
        // The altered package differs from the signed content in its last letter only, i against
        // I, and has the same length.
        Zapisz(prog + "/" + p.paczka, p.podpis == Podpis::ZmienionyBajt ? QByteArray("paczka aktualizacjI") : tresc);
        // The signature is made over the unaltered content in every case that has one. For Obcy it
        // is valid in itself but belongs to another key.
        if (p.podpis != Podpis::Brak)
            Zapisz(prog + "/" + p.paczka + ".sig", (p.podpis == Podpis::Obcy ? obcy : producent).podpisz(tresc));
        Zapisz(prog + "/Ulvarix7.exe", "program");
        // Without a configured key even the producer's correct signature must not start the
        // updater.
        if (p.podpis != Podpis::BezKlucza) s.stan.pulpit.KluczAktualizacji = producent.publiczny();
        const WynikAktualizacji w = RozpakujWersjeZInternetu(s.stan, s.uslugi);
        EXPECT_EQ(w == WynikAktualizacji::Uruchomiono, p.startuje) << p.paczka << static_cast<int>(p.podpis);
        // Must be an ASSERT, because the lines below read the first recorded start.
        ASSERT_EQ(s.launcher.starty.size(), p.startuje ? 1u : 0u);
        if (p.startuje) {
            // The program is passed as an absolute path without arguments, and the blank and the
            // Polish letter in the folder name must survive.
            EXPECT_EQ(s.launcher.starty[0].program, QFileInfo(prog + "/Ulvarix7.exe").absoluteFilePath());
            EXPECT_TRUE(QFileInfo(s.launcher.starty[0].program).isAbsolute());
            EXPECT_TRUE(s.launcher.starty[0].argumenty.isEmpty());
            EXPECT_TRUE(s.dialogi.zapis().empty());
        } else {
            EXPECT_TRUE(s.dialogi.pokazano("Nie można potwierdzić podpisu producenta"));
        }
    }
    {
        // Both packages signed: the updater starts once.
        SrodowiskoTestowe s({.firma = "ABC", .dataListy = "05-03-2024"});
        for (const char* p : {"Rizivuv.7z", "Rizivuv.zip"}) {
            // Each package has its own name as content and its own signature over those bytes, so
            // neither can pass on the other's.
            Zapisz(s.folder.sciezka() + "/" + p, p);
            Zapisz(s.folder.sciezka() + "/" + p + ".sig", producent.podpisz(p));
        }
        Zapisz(s.folder.sciezka() + "/Ulvarix7.exe", "program");
        s.stan.pulpit.KluczAktualizacji = producent.publiczny();
        EXPECT_EQ(RozpakujWersjeZInternetu(s.stan, s.uslugi), WynikAktualizacji::Uruchomiono);
        EXPECT_EQ(s.launcher.starty.size(), 1u);
    }
    SrodowiskoTestowe s({.firma = "ABC", .dataListy = "05-03-2024"});
    // A missing package has its own result and message, distinct from a failed signature.
    EXPECT_EQ(RozpakujWersjeZInternetu(s.stan, s.uslugi), WynikAktualizacji::BrakPaczki);
    EXPECT_TRUE(s.dialogi.pokazano(" Brak paczki Rizivuv.zip lub Rizivuv.7z w katalogu "));
    EXPECT_TRUE(s.launcher.starty.empty());
}
