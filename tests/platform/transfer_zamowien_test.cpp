/*
 * Packs a firm's order files into a 7z archive named after the working date and checks the result
 * on real files in a test folder. The fixture prepares the firm's folders and plugs in the
 * libarchive archiver; a test then writes orders with chosen modification times, scripts the
 * dialog answers, runs the transfer and reads the archive back independently. Transfers within one
 * fixture share its folder, so a later one meets the archive left by the earlier one.
 */
#include "core/common/app_state.h"
#include "core/orders/transfer_zamowien.h"
#include "platform/libarchive_archiver.h"
#include "support/srodowisko_testowe.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <map>

namespace {
// Every entry of a 7z file and its bytes, read back with libarchive's own reader.
std::map<QString, QByteArray> Wpisy7z(const QString& plik) {
    std::map<QString, QByteArray> wynik;
    struct archive* a = archive_read_new();
    archive_read_support_format_7zip(a);
    // EXPECT rather than ASSERT, because ASSERT needs a void function. After a failed open the
    // loop below reads nothing and the map comes back empty.
    EXPECT_EQ(archive_read_open_filename(a, QFile::encodeName(plik).constData(), 16384), ARCHIVE_OK) << plik.toStdString();
    struct archive_entry* e = nullptr;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
        QByteArray b;
        char bufor[4096];
        for (la_ssize_t n; (n = archive_read_data(a, bufor, sizeof bufor)) > 0;) b.append(bufor, n);
        // A path that occurs twice keeps the bytes of its later entry.
        wynik[QString::fromUtf8(archive_entry_pathname_utf8(e))] = b;
    }
    archive_read_free(a);
    return wynik;
}

// The firm "AB Handel" under a program folder with a blank in its name, on the working date 05-03-2024.
struct Transfer : SrodowiskoTestowe {
    LibarchiveArchiver archiwizator;
    QString firma;
    Transfer() : SrodowiskoTestowe({.firma = "AB Handel", .dataListy = "05-03-2024"}) {
        stan.firma.SciezkaProgramu = folder.sciezka() + "/Moje Programy";
        firma = stan.firma.SciezkaProgramu + "/AB Handel";
        QDir().mkpath(firma + "/ZamowieniaS");
        uslugi.archiwizator = &archiwizator;
    }
    void zamowienie(const QString& nazwa, const QByteArray& tresc, const QDateTime& czas) {
        QFile f(firma + "/ZamowieniaS/" + nazwa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        // The bytes must reach the file before its time is set, since a later write on close would
        // move the modification time to now.
        f.flush();
        f.setFileTime(czas, QFileDevice::FileModificationTime);
    }
    // The working date 05-03-2024 loses its dashes and follows the letters AB.
    QString archiwum() const { return firma + "/internet/AB05032024.7z"; }
};
}  // namespace

TEST(TransferZamowien, PaczkaZmienionychZamowien) {
    Transfer s;
    // The two times lie 61 seconds apart across midnight, so the calendar day decides, not the
    // age: order 17 is packed and order 16 is left out.
    const QDateTime dzien(QDate(2024, 3, 5), QTime(0, 0, 1)), wczoraj(QDate(2024, 3, 4), QTime(23, 59));
    s.zamowienie("Zs240300017.dat", "\"siedemnaste\"\r\n", dzien);
    s.zamowienie("Zs240300016.dat", "\"szesnaste\"\r\n", wczoraj);
    // Cancel on the packing question writes nothing.
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    const WynikTransferuZamowien anulowany = TransferZamowien(s.stan, s.uslugi, "Data zestawienia    (MM)");
    EXPECT_FALSE(anulowany.spakowano);
    EXPECT_FALSE(QFile::exists(s.archiwum()));
    // The label names the archive even when packing was cancelled.
    EXPECT_TRUE(anulowany.etykieta.startsWith("Data zestawienia    (MM)\rDane do wysyłki wykonano pod nazwą - "));
    EXPECT_TRUE(anulowany.etykieta.endsWith("AB05032024.7z"));

    s.dialogi.wyczysc();
    ASSERT_TRUE(TransferZamowien(s.stan, s.uslugi, {}).spakowano) << s.dialogi.komunikaty().join('|').toStdString();
    EXPECT_EQ(Wpisy7z(s.archiwum()), (std::map<QString, QByteArray>{{"ZamowieniaS/Zs240300017.dat", "\"siedemnaste\"\r\n"}}));
    EXPECT_TRUE(s.dialogi.pokazano("Spakowane dane do paczki "));

    // A second transfer of the day keeps the archive's entries and adds or replaces the new ones.
    QFile::remove(s.firma + "/ZamowieniaS/Zs240300017.dat");
    s.zamowienie("Zs240300018.dat", "\"osiemnaste\"\r\n", dzien);
    ASSERT_TRUE(TransferZamowien(s.stan, s.uslugi, {}).spakowano);
    // Order 17 is gone from the disk by now, so its entry can only come from the first archive.
    EXPECT_EQ(Wpisy7z(s.archiwum()), (std::map<QString, QByteArray>{{"ZamowieniaS/Zs240300017.dat", "\"siedemnaste\"\r\n"},
                                                                     {"ZamowieniaS/Zs240300018.dat", "\"osiemnaste\"\r\n"}}));
    EXPECT_TRUE(s.launcher.starty.empty());
    EXPECT_TRUE(s.launcher.pliki.empty());
    // The exact list also proves that no temporary file stays beside the archive.
    EXPECT_EQ(QDir(s.firma + "/internet").entryList(QDir::Files), QStringList{"AB05032024.7z"});
}

TEST(TransferZamowien, OdmowyIUszkodzoneArchiwum) {
    {
        Transfer s;
        // The first character is valid, so the refusal hangs on the second.
        s.stan.firma.SkrotFirmy = "A-";
        EXPECT_FALSE(TransferZamowien(s.stan, s.uslugi, {}).spakowano);
        EXPECT_TRUE(s.dialogi.pokazano("musi zaczynać się dwiema literami lub cyframi"));
    }
    // An old archive that cannot be read is named and left whole.
    Transfer s;
    // Dated on the working day, so there is an order to pack and the run gets as far as the old
    // archive.
    s.zamowienie("Zs240300017.dat", "x", QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    QDir().mkpath(s.firma + "/internet");
    QFile f(s.archiwum());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nie archiwum");
    f.close();
    EXPECT_FALSE(TransferZamowien(s.stan, s.uslugi, {}).spakowano);
    EXPECT_TRUE(s.dialogi.zapis().back().tekst.startsWith("Błąd 75 w lini 59")) << s.dialogi.zapis().back().tekst.toStdString();
    QFile g(s.archiwum());
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), "nie archiwum");
}
