/*
 * Checks two ways of archiving a firm's files: by year, which copies a year's files to an archive
 * folder and then removes them from the working one, and the full backup of a day, which only
 * copies. Each test lays out files in a test folder, queues the answers the dialogs will give,
 * runs the operation and then compares the folders and the recorded messages. The answers have to
 * be queued before the call and in the order the questions come. Refusals and failures are checked
 * by the source files still being in place.
 */
#include "core/exchange/archiwa.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/goods/pliki_towarowe.h"
#include "support/srodowisko_testowe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The working date is fixed at 15-03-2024, so 2023 is the previous year that gets proposed and
// 2024 the current year. Expected results in the tests below rest on this date, not on the clock.
struct Archiwum : SrodowiskoTestowe {
    Archiwum() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {}
    bool jest(const QString& systemowa) const { return folder.plik(systemowa).istniejePlik(); }
    // Yes to the confirmation, then the year.
    WynikArchiwum archiwizuj(RodzajArchiwum r, const QString& rok) {
        dialogi.odpowiedz(Odpowiedz::Tak).wpisz(rok);
        return ArchiwizujRok(stan, r, dialogi);
    }
};

// The kinds of yearly archive, for checks that must hold whichever kind is asked for.
const RodzajArchiwum kRodzaje[] = {RodzajArchiwum::FakturyZakupu, RodzajArchiwum::RachunkiSprzedazy,
                                   RodzajArchiwum::Utargi, RodzajArchiwum::Paragony};

// Matching ignores letter case, and a pattern's ending .* also accepts a name with no dot, so
// x2023 fits *2023.* and ab fits *.*. A question mark stands for exactly one character, which is
// why p1-02-20230001.par fails where p01-02-20230001.par passes. UD2023-01.dta fails because the
// year has to stand right before the dot or the end.
TEST(WzorcePlikow, JakWWindows) {
    // The question marks are written with a backslash because two of them followed by a minus form
    // a trigraph, which a compiler may turn into another character.
    struct {
        const char16_t *nazwa, *wzorzec;
        bool pasuje;
    } przypadki[] = {
        {u"Fz230112.dta", u"Fz23*.*", true},   {u"fz2301", u"FZ23*.*", true},
        {u"Fz2201.dta", u"Fz23*.*", false},    {u"UD01-01-2023.dta", u"*2023.*", true},
        {u"x2023", u"*2023.*", true},          {u"UD2023-01.dta", u"*2023.*", false},
        {u"ab", u"*.*", true},
        {u"p01-02-20230001.par", u"p?\?-?\?-2023*.par", true}, {u"p1-02-20230001.par", u"p?\?-?\?-2023*.par", false},
        {u"PF2301.FAK", u"PF23*.*", true},     {u"Nota15-03-2023-1.rtf", u"Fz23*.*", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PasujeDoWzorca(QString::fromUtf16(p.nazwa), QString::fromUtf16(p.wzorzec)), p.pasuje)
            << QString::fromUtf16(p.nazwa).toStdString() << " ~ " << QString::fromUtf16(p.wzorzec).toStdString();
}

TEST(ArchiwaRoczne, KazdePytanieProponujePoprzedniRok) {
    for (RodzajArchiwum r : kRodzaje) {
        Archiwum s;
        // Yes to the confirmation, cancel at the year, then Anuluj at the box that reports the
        // wrong year. A cancelled input counts as an empty year, so the message ends right after
        // its equals sign.
        s.dialogi.odpowiedz(Odpowiedz::Tak).anuluj().odpowiedz(Odpowiedz::Anuluj);
        EXPECT_FALSE(ArchiwizujRok(s.stan, r, s.dialogi).wykonano);
        ASSERT_GE(s.dialogi.zapis().size(), 2u);
        // Entry 0 of the record is the confirmation and entry 1 the question for the year, whose
        // default is the working year less one.
        EXPECT_EQ(s.dialogi.zapis()[1].domyslny, QStringLiteral("2023"));
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Błędnie podany Rok  ? = ")));
    }
}

// The year needs four digits and a value of at least 1999; 2099 shows that for purchase invoices a
// year after the working date is accepted too.
TEST(ArchiwaRoczne, RokCzteryCyfryOd1999) {
    struct {
        const char* rok;
        bool przyjety;
    } przypadki[] = {{"99", false}, {"1998", false}, {"abcd", false}, {"20a4", false}, {"", false},
                     {"2099", true}, {"1999", true}};
    for (const auto& p : przypadki) {
        Archiwum s;
        // The last Anuluj is for the box shown after a refused year. With an accepted year it is
        // not needed.
        s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QString::fromLatin1(p.rok)).odpowiedz(Odpowiedz::Anuluj);
        const std::optional<QString> rok = ZapytajORokArchiwum(s.stan, RodzajArchiwum::FakturyZakupu, s.dialogi);
        EXPECT_EQ(rok.has_value(), p.przyjety) << p.rok;
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral("Błędnie podany Rok  ? = ") + QString::fromLatin1(p.rok)),
                  !p.przyjety)
            << p.rok;
    }
}

TEST(ArchiwaRoczne, NieOznaczaNicBezZgody) {
    Archiwum s;
    s.folder.zapisz(QStringLiteral("FIRMA\\Faktury\\Fz2301.dta"), QStringLiteral("a"));
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(ArchiwizujRok(s.stan, RodzajArchiwum::FakturyZakupu, s.dialogi).wykonano);
    EXPECT_TRUE(s.jest(QStringLiteral("FIRMA\\Faktury\\Fz2301.dta")));
    // The archive folder itself must not appear either: nothing is created before the user agrees.
    EXPECT_FALSE(QFileInfo(s.folder.sciezka() + QStringLiteral("/FIRMA/Archiwum")).exists());
}

// The file name alone decides the year: names that start with Fz23 go, Fz240101 stays, and the
// note stays although it carries a 2023 date, because its name does not start with Fz.
TEST(ArchiwaRoczne, FakturyZakupuRokuPrzechodzaDoArchiwum) {
    Archiwum s;
    s.folder.zapisz(QStringLiteral("FIRMA\\Faktury\\Fz230112.dta"), QStringLiteral("faktura 1"));
    s.folder.zapisz(QStringLiteral("FIRMA\\Faktury\\Fz231201.dta"), QStringLiteral("faktura 2"));
    s.folder.zapisz(QStringLiteral("FIRMA\\Faktury\\Fz240101.dta"), QStringLiteral("tegoroczna"));
    s.folder.zapisz(QStringLiteral("FIRMA\\Faktury\\Nota15-03-2023-1.rtf"), QStringLiteral("nota"));
    const WynikArchiwum w = s.archiwizuj(RodzajArchiwum::FakturyZakupu, QStringLiteral("2023"));
    EXPECT_TRUE(w.wykonano);
    // The text is read back, not just the name looked up, since the original is gone after the run
    // and the copy is all that is left.
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\Archiwum\\Faktury2023\\Fz230112.dta")),
              QStringLiteral("faktura 1"));
    EXPECT_TRUE(s.jest(QStringLiteral("FIRMA\\Archiwum\\Faktury2023\\Fz231201.dta")));
    EXPECT_FALSE(s.jest(QStringLiteral("FIRMA\\Faktury\\Fz230112.dta")));
    EXPECT_FALSE(s.jest(QStringLiteral("FIRMA\\Faktury\\Fz231201.dta")));
    EXPECT_TRUE(s.jest(QStringLiteral("FIRMA\\Faktury\\Fz240101.dta")));
    EXPECT_TRUE(s.jest(QStringLiteral("FIRMA\\Faktury\\Nota15-03-2023-1.rtf")));
    EXPECT_FALSE(s.jest(QStringLiteral("FIRMA\\Archiwum\\Faktury2023\\Nota15-03-2023-1.rtf")));

    // A second run of the same year finds its folder and touches nothing.
    s.folder.zapisz(QStringLiteral("FIRMA\\Faktury\\Fz230509.dta"), QStringLiteral("późna"));
    // Taken after the late invoice was added, so the comparison below would show it being copied
    // or removed by the second run.
    const auto przed = s.folder.pliki();
    // Forgets the messages of the first run, so the one looked for below can only come from the
    // second.
    s.dialogi.wyczysc();
    EXPECT_FALSE(s.archiwizuj(RodzajArchiwum::FakturyZakupu, QStringLiteral("2023")).wykonano);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Archiwum z tego roku w tej lokalizacji już było wykonywane ")));
    EXPECT_EQ(s.folder.pliki(), przed);
}

TEST(ArchiwaRoczne, UtargiRokuToNazwyKonczaceSieRokiem) {
    Archiwum s;
    // The year has to stand right before a dot. UD01-01-2023.dta.bak fits because .* takes
    // everything after the first dot, and zestaw2023.txt because any beginning will do, while
    // UD2023-01.dta has the year in the wrong place.
    for (const char* n : {"UD01-01-2023.dta", "UD31-12-2023.dta", "zestaw2023.txt", "UD01-01-2024.dta",
                          "UD2023-01.dta", "UD01-01-2023.dta.bak"})
        s.folder.zapisz(QStringLiteral("FIRMA\\utarg\\") + QString::fromLatin1(n), QStringLiteral("u"));
    EXPECT_TRUE(s.archiwizuj(RodzajArchiwum::Utargi, QStringLiteral("2023")).wykonano);
    const QDir rok(s.folder.sciezka() + QStringLiteral("/FIRMA/Archiwum/Utarg2023"));
    EXPECT_EQ(rok.entryList(QDir::Files, QDir::Name),
              (QStringList{"UD01-01-2023.dta", "UD01-01-2023.dta.bak", "UD31-12-2023.dta", "zestaw2023.txt"}));
    const QDir utarg(s.folder.sciezka() + QStringLiteral("/FIRMA/utarg"));
    EXPECT_EQ(utarg.entryList(QDir::Files, QDir::Name), (QStringList{"UD01-01-2024.dta", "UD2023-01.dta"}));
}

// Removal may begin only when the copying of the whole year has succeeded; otherwise a failure
// halfway would leave the year split between two folders.
TEST(ArchiwaRoczne, BladKopiowaniaNieUsuwaNiczego) {
    Archiwum s;
    for (const char* n : {"Fs2301.dta", "Fs2302.dta", "Fs2303.dta", "Fs2304.dta"})
        s.folder.zapisz(QStringLiteral("FIRMA\\Rachunki\\") + QString::fromLatin1(n), QStringLiteral("r"));
    s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("2023"));
    const WynikArchiwum w = ArchiwizujRok(s.stan, RodzajArchiwum::RachunkiSprzedazy, s.dialogi, {},
                                          [](int n, const QString& plik) {
                                              // The failure strikes at the third of four files. If
                                              // each source were removed right after its own copy,
                                              // the first ones would already be missing and the
                                              // count of 4 below would not hold.
                                              if (n == 3) throw Blad(NumerBledu::BladDostepu, QStringLiteral("x"), plik);
                                          });
    EXPECT_FALSE(w.wykonano);
    EXPECT_EQ(w.usuniete, 0);
    EXPECT_EQ(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Rachunki")).entryList(QDir::Files).size(), 4);
    ASSERT_FALSE(s.dialogi.komunikaty().isEmpty());
    EXPECT_TRUE(s.dialogi.komunikaty().last().startsWith(QStringLiteral("Błąd 75 w lini 4")))
        << s.dialogi.komunikaty().last().toStdString();
    // The message names the file at which the copying stopped, so the user can find it.
    EXPECT_TRUE(s.dialogi.komunikaty().last().contains(QStringLiteral("Fs2303.dta")));
}

// Receipts are chosen differently for copying and for removal. Files changed since the first day
// of the year are copied, whatever their names, except those of the working year. Only those named
// for the archived year are then removed, so PF2312.RAH, inny.txt and the 2023 receipt end up in
// both folders.
TEST(ArchiwaRoczne, ParagonyRokuZostawiajaLataPozniejsze) {
    Archiwum s;
    const QString paragon = QStringLiteral("FIRMA\\Paragon\\");
    for (const char* n : {"p01-02-20220001.par", "p31-12-20220002.par", "p05-05-20230001.par", "p01-03-20240001.par",
                          "PF2201.FAK", "PF2312.RAH", "PF2403.FAK", "p02-01-20220003.par", "inny.txt"})
        s.folder.zapisz(paragon + QString::fromLatin1(n), QString::fromLatin1(n));
    // A receipt of the year last changed before its first day does not come with the copy: it stays.
    QFile stary(s.folder.plik(paragon + QStringLiteral("p02-01-20220003.par")).pelna());
    // Qt sets a file's time only while the file is open, and it is closed again before the
    // archiving reads the folder.
    ASSERT_TRUE(stary.open(QIODevice::ReadWrite));
    stary.setFileTime(QDateTime(QDate(2021, 12, 31), QTime(12, 0)), QFileDevice::FileModificationTime);
    stary.close();

    EXPECT_TRUE(s.archiwizuj(RodzajArchiwum::Paragony, QStringLiteral("2022")).wykonano);
    const QDir rok(s.folder.sciezka() + QStringLiteral("/FIRMA/Archiwum/Paragony2022"));
    // The files have just been written, so their change time is later than the start of 2022 and
    // lets them in. The receipt moved back to 2021 and the 2024 files are missing here.
    EXPECT_EQ(rok.entryList(QDir::Files, QDir::Name),
              (QStringList{"PF2201.FAK", "PF2312.RAH", "inny.txt", "p01-02-20220001.par", "p05-05-20230001.par",
                           "p31-12-20220002.par"}));
    const QDir folder(s.folder.sciezka() + QStringLiteral("/FIRMA/Paragon"));
    // p02-01-20220003.par is named for 2022 but was not copied, so removing it by name alone would
    // lose it. The 2022 files that did reach the archive are gone.
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name),
              (QStringList{"PF2312.RAH", "PF2403.FAK", "inny.txt", "p01-03-20240001.par", "p02-01-20220003.par",
                           "p05-05-20230001.par"}));
    // The path in the message is put together from a folder with forward slashes and a part joined
    // by a backslash, hence the mixed form.
    EXPECT_EQ(s.dialogi.komunikaty().last(),
              QStringLiteral(" Archiwum z paragonów roku 2022 zostało wykonane we wskazanej lokalizacji ! ") +
                  s.folder.sciezka() + QStringLiteral("/FIRMA\\Archiwum"));

    // The working date's year would leave its receipts in neither place.
    Archiwum t;
    t.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("2024")).odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(ArchiwizujRok(t.stan, RodzajArchiwum::Paragony, t.dialogi).wykonano);
    EXPECT_TRUE(t.dialogi.pokazano(QStringLiteral("Błędnie podany Rok  ? = 2024")));
}

TEST(ArchiwaRoczne, ParagonyRokuDatyNieTrafiajaDoArchiwum) {
    // The working date's year (2024) never stays in the year folder: its receipts in Paragon are left alone, and
    // what an earlier run left of it in the year folder goes.
    Archiwum s;
    const QString paragon = QStringLiteral("FIRMA\\Paragon\\");
    for (const char* n : {"p01-02-20220001.par", "p01-03-20240001.par", "PF2403.FAK"})
        s.folder.zapisz(paragon + QString::fromLatin1(n), QString::fromLatin1(n));
    // The year folder exists before the run, and receipts are archived all the same, unlike
    // purchase invoices, where an existing folder stops the second run.
    s.folder.zapisz(QStringLiteral("FIRMA\\Archiwum\\Paragony2022\\p02-01-20240009.par"), QStringLiteral("z wcześniej"));
    const WynikArchiwum w = s.archiwizuj(RodzajArchiwum::Paragony, QStringLiteral("2022"));
    EXPECT_TRUE(w.wykonano);
    // Only p01-02-20220001.par counts as copied; the two files of 2024 are never taken over.
    EXPECT_EQ(w.skopiowane, 1);
    EXPECT_EQ(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Archiwum/Paragony2022")).entryList(QDir::Files, QDir::Name),
              QStringList{"p01-02-20220001.par"});
    EXPECT_EQ(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Paragon")).entryList(QDir::Files, QDir::Name),
              (QStringList{"PF2403.FAK", "p01-03-20240001.par"}));
    // Each file holds its own name as text, so this shows that the receipt was left as it was and
    // not replaced.
    EXPECT_EQ(s.folder.czytajBajty(paragon + QStringLiteral("p01-03-20240001.par")), QByteArray("p01-03-20240001.par"));
}

// The firm's folders of the backup, one file each, and a sub-folder in Bazy.
void ZapiszFirme(const Archiwum& s, bool opakowania) {
    // Each file holds the name of its folder, so a copy that lands in the wrong folder is noticed
    // when its text is read.
    for (const QString& f : FolderyArchiwumCalkowitego()) {
        if (f == QStringLiteral("Opakowania") && !opakowania) continue;
        s.folder.zapisz(QStringLiteral("FIRMA\\") + f + QStringLiteral("\\plik.dta"), f);
    }
    // The length is given because the data begins with a zero byte, where a plain text literal
    // would end. The lone line feed and the byte above 127 would show any conversion of text on
    // the way.
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Bazy\\stare\\Towary.dta"), QByteArray("\x00\xb3\n", 3));
    // Paragon is not among the folders of the backup, so this file must not turn up in it, whereas
    // the two files below lie beside the firm's folder and belong to it.
    s.folder.zapisz(QStringLiteral("FIRMA\\Paragon\\p01-01-20240001.par"), QStringLiteral("poza archiwum"));
    s.folder.zapisz(QStringLiteral("instalka.dat"), QStringLiteral("instalacja"));
    s.folder.zapisz(QStringLiteral("MojaFirma.txt"), QStringLiteral("firmy"));
}

// An empty answer means the firm's own archive folder, with a subfolder named after the working
// date. The run without Opakowania shows that a missing folder is passed over and does not stop
// the backup.
TEST(ArchiwizacjaCalkowita, PustaOdpowiedzPiszeDoArchiwumFirmy) {
    for (bool opakowania : {true, false}) {
        Archiwum s;
        ZapiszFirme(s, opakowania);
        s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QString());
        EXPECT_TRUE(ArchiwizacjaCalkowita(s.stan, s.dialogi).wykonano);
        const QString dzien = QStringLiteral("FIRMA\\archiwum\\15-03-2024\\");
        for (const QString& f : FolderyArchiwumCalkowitego()) {
            if (f == QStringLiteral("Opakowania") && !opakowania) continue;
            EXPECT_EQ(s.folder.czytaj(dzien + f + QStringLiteral("\\plik.dta")), f) << f.toStdString();
        }
        EXPECT_EQ(s.folder.czytajBajty(dzien + QStringLiteral("Bazy\\stare\\Towary.dta")), QByteArray("\x00\xb3\n", 3));
        EXPECT_TRUE(s.jest(dzien + QStringLiteral("instalka.dat")));
        EXPECT_TRUE(s.jest(dzien + QStringLiteral("MojaFirma.txt")));
        EXPECT_FALSE(s.jest(dzien + QStringLiteral("Paragon\\p01-01-20240001.par")));
        EXPECT_TRUE(s.dialogi.komunikaty().last().startsWith(
            QStringLiteral(" Archiwum na ten dzień zostało wykonane we wskazanej lokalizacji ! ")));

        // The same day again: the existing-folder box only.
        s.dialogi.wyczysc();
        // The listing already holds the first backup, so an equal listing afterwards means the
        // second run neither added nor removed a file.
        const auto przed = s.folder.pliki();
        s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QString());
        EXPECT_FALSE(ArchiwizacjaCalkowita(s.stan, s.dialogi).wykonano);
        // The whole list is compared: after the opening warning only the refusal may follow, with
        // no message of success.
        EXPECT_EQ(s.dialogi.komunikaty(),
                  (QStringList{QStringLiteral("Uwaga pełna archiwizacja może potrwać kilka minut- nie usuwa plików "),
                               QStringLiteral(" Archiwum z tego dnia w tej lokalizacji już było wykonywane ")}));
        EXPECT_EQ(s.folder.pliki(), przed);
    }
}

// The firm's archive folder made as "Archiwum" takes the backup of an empty answer (and of the proposed
// default accepted as it stands): no second folder "archiwum" beside it.
TEST(ArchiwizacjaCalkowita, DomyslnyCelToIstniejaceArchiwumFirmy) {
    for (bool pusta : {true, false}) {
        Archiwum s;
        ZapiszFirme(s, false);
        // Makes the folder with a capital letter before the backup runs, as a yearly archive would
        // have left it.
        s.folder.zapisz(QStringLiteral("FIRMA\\Archiwum\\Rachunki2023\\Fs230100001.dat"), QStringLiteral("stara"));
        const QString firma = s.folder.sciezka() + QStringLiteral("/FIRMA");
        s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(pusta ? QString() : KatalogFirmy(s.stan) + QStringLiteral("\\archiwum"));
        EXPECT_TRUE(ArchiwizacjaCalkowita(s.stan, s.dialogi).wykonano);
        // Looks for a folder spelled exactly in lower case. Where the file system tells cases
        // apart, such a folder could stand beside Archiwum, and the list below, filtered without
        // regard to case, would then hold two names.
        const QStringList archiwa =
            QDir(firma).entryList({QStringLiteral("archiwum")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::CaseSensitive);
        const QStringList wszystkie = QDir(firma).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter(
            QStringLiteral("archiwum"), Qt::CaseInsensitive);
        EXPECT_TRUE(archiwa.isEmpty()) << pusta;
        EXPECT_EQ(wszystkie, QStringList{QStringLiteral("Archiwum")}) << pusta;
        EXPECT_TRUE(QFileInfo(firma + QStringLiteral("/Archiwum/15-03-2024/Bazy/plik.dta")).isFile()) << pusta;
    }
}

TEST(ArchiwizacjaCalkowita, CelWArchiwizowanymFolderzeOdrzucony) {
    Archiwum s;
    ZapiszFirme(s, true);
    const auto przed = s.folder.pliki();
    // The folder is Bazy on disk and bazy in the answer, so the check has to ignore case. A target
    // inside a folder being copied would make the backup take in its own output.
    s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(s.folder.sciezka() + QStringLiteral("/FIRMA/bazy/kopia"));
    EXPECT_FALSE(ArchiwizacjaCalkowita(s.stan, s.dialogi).wykonano);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Archiwum nie może leżeć w archiwizowanym folderze")));
    // The refusal comes before any folder or file is written.
    EXPECT_EQ(s.folder.pliki(), przed);
}

TEST(ArchiwizacjaCalkowita, CelZBrakujacymiFolderamiTworzony) {
    Archiwum s;
    ZapiszFirme(s, true);
    // Neither pendrive nor kopie exists, and the answer ends in a backslash. Both folders are
    // made, and the day's folder goes below them.
    s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(s.folder.sciezka() + QStringLiteral("\\pendrive\\kopie\\"));
    EXPECT_TRUE(ArchiwizacjaCalkowita(s.stan, s.dialogi).wykonano);
    EXPECT_TRUE(s.jest(QStringLiteral("pendrive\\kopie\\15-03-2024\\MojaFirma.txt")));
}

}  // namespace
