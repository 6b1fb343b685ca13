// The fiscal printer's serial line on a real terminal device: a pseudo-terminal whose other side reads the
// frames as a printer would.
#include "core/fiscal/kolejka_paragonu.h"
#include "core/fiscal/paragon_faktury.h"
#include "core/fiscal/paragon_kolejki.h"
#include "core/fiscal/paragon_wz.h"
#include "core/fiscal/paragon_zamowienia.h"
#include "core/documents/plik_zamowienia.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/edytor_faktury.h"
#include "core/orders/zamowienie.h"
#include "platform/qt_serial_line.h"
#include "support/korekta_wz_testowa.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"
#include "support/symulator_kasy.h"
#include "support/ui/okna_testowe.h"
#include "ui/common/linia_kasy.h"
#include "ui/common/mdi_form1.h"
#include "ui/fiscal/frm_paragon.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QByteArray kCr(1, 13);

// The line commands of the bread and milk receipt, without their checksums.
const std::vector<QByteArray> kLinie = {
    "1$lChleb" + QByteArray(35, ' ') + kCr + QByteArray(11, ' ') + "2 szt" + kCr + "B/3.5/7/",
    "2$lMleko" + QByteArray(35, ' ') + kCr + QByteArray(11, ' ') + "1 szt" + kCr + "C/2.99/2.99/"};

// One line of a queue file. The first arg() puts the number in both places of %1; the second fills
// %2 to %5 in a single pass, so a per cent sign in a name is not taken for a place marker. Prices
// are quoted because of their decimal comma; `ilosc` is not, and so must hold no comma.
QString Linia(int nr, const QString& nazwa, const QString& vat, const QString& ilosc, const QString& brutto) {
    return QStringLiteral("\"%1\",\"%2\",\"1,00\",\"%3\",%4,\"%5\",\"2,00\",\"01-03-2024\",\"FZ 1\",\"HURT\","
                          "\"Ogolna       00\",,\"szt\",\"K%1\",\"\"\n")
        .arg(nr)
        .arg(nazwa, vat, ilosc, brutto);
}
const QString kKolejka = Linia(1, QStringLiteral("Chleb"), QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("3,50")) +
                         Linia(2, QStringLiteral("Mleko"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2,99"));

// TORVAN_PORT_KASY names the device for the test's length.
struct UrzadzenieKasy {
    explicit UrzadzenieKasy(const QString& urzadzenie) : stare_(qgetenv("TORVAN_PORT_KASY")) {
        qputenv("TORVAN_PORT_KASY", urzadzenie.toLocal8Bit());
    }
    // An old value that was empty is put back as an unset variable, since isEmpty() does not tell
    // the two apart. Nested holders must end in reverse order, which scopes give.
    ~UrzadzenieKasy() {
        if (stare_.isEmpty()) qunsetenv("TORVAN_PORT_KASY");
        else qputenv("TORVAN_PORT_KASY", stare_);
    }
    QByteArray stare_;
};

// A port device that is not there. Each test names its own, in a folder of its own: the serial port locks a
// device by a lock file named after it, so two tests running at once on one name would find it held.
struct BrakPortuKasy {
    // `folder` has to stay declared above `u`: members are initialised in that order, and the path
    // is taken from the folder. No file is made under that name, so opening it fails. On the way
    // out `u` restores the variable before the folder is deleted.
    BrakPortuKasy() : u(folder.filePath(QStringLiteral("brak-portu-kasy"))) {}
    QTemporaryDir folder;
    UrzadzenieKasy u;
};

// Surroundings of firm F, dated 05-03-2024, wired to the real serial line. The port number is only
// nominal, because the device named by TORVAN_PORT_KASY wins over it; a test therefore sets up
// UrzadzenieKasy or BrakPortuKasy before printing.
struct Kasa : SrodowiskoTestowe {
    Kasa() : SrodowiskoTestowe({.firma = QStringLiteral("F"), .dataListy = QStringLiteral("05-03-2024")}) {
        stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        uslugi.nowaLinia = NowaLiniaSzeregowa;
        // Writing .keep creates the takings folder without any day's file in it, so a later check
        // for UD05-03-2024.dta starts from nothing.
        folder.zapisz(QStringLiteral("F\\utarg\\.keep"), QString());
        folder.zapisz(QStringLiteral("F\\parametry\\Numerator.dta"), QStringLiteral("6,\"1\",\"1\",,,,,,,,\n"));
    }
};

// Shared end check for the bread and milk receipt. It expects exactly one receipt, so the
// simulator must have received no other beforehand. The total is 2 x 3.50 + 1 x 2.99 = 9.99.
// ASSERT_EQ leaves only this function: a caller goes on with its own checks after a failure here.
void SprawdzParagon(SymulatorKasy& kasa) {
    for (const RamkaOdebrana& r : kasa.ramki()) EXPECT_TRUE(r.sumaZgodna) << r.polecenie.toStdString();
    EXPECT_TRUE(kasa.poza().isEmpty());
    const std::vector<ParagonOdebrany> p = kasa.paragony();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].suma, QByteArray("9.99"));
    // The header carries the number of lines, 2 here and 3 in the test with a third article.
    EXPECT_EQ(p[0].naglowek, 2);
    EXPECT_EQ(p[0].linie, kLinie);
    EXPECT_EQ(p[0].zakonczenie, "1;0$e01S" + kCr + "0/9.99/");
    // The checksums of the example, byte for byte.
    const QByteArray b = kasa.bajty();
    // A checksum is two hexadecimal digits just before the ESC that closes the frame: every byte
    // of the command XORed together, starting from FF. For the header 2$h that is FF ^ 32 ^ 24 ^
    // 68 = 81.
    for (const char* suma : {"$h81\x1b", "/DB\x1b", "/C5\x1b", "/FC\x1b"}) EXPECT_TRUE(b.contains(suma)) << suma;
}

}  // namespace

// The queue route: Paragon.tym is loaded into the window's state first, then the whole queue is
// printed. `kasa` comes before `u` because the pseudo-terminal's path exists only once the
// simulator does.
TEST(LiniaSzeregowa, ParagonKolejkiDochodziDoKasy) {
    SymulatorKasy kasa;
    UrzadzenieKasy u(kasa.urzadzenie());
    Kasa k;
    k.folder.zapisz(QStringLiteral("F\\paragon\\Paragon.tym"), kKolejka);
    OknoParagonu o;
    WczytajKolejkeParagonu(o, k.stan, k.dialogi);
    ASSERT_TRUE(DrukujParagonKolejki(k.stan, k.uslugi, o, ZakresParagonu::CalaKolejka).wykonano)
        << k.dialogi.komunikaty().join(u'|').toStdString();
    SprawdzParagon(kasa);
}

TEST(LiniaSzeregowa, ParagonFakturyDochodziDoKasy) {
    SymulatorKasy kasa;
    UrzadzenieKasy u(kasa.urzadzenie());
    Kasa k;
    // The name must match the fields set below: 24 and 03 from the sale date, 00012 from the
    // number 12.
    k.folder.zapisz(QStringLiteral("F\\paragon\\PF240300012.FAK"), kKolejka);
    EdytorFaktury e;
    e.txtDataSprzedazy = QStringLiteral("05-03-2024");
    e.txtNumerKolejnyFakturySprzedazy = QStringLiteral("12");
    e.Option2 = true;
    ASSERT_TRUE(DrukujParagonFaktury(e, k.stan, k.uslugi)) << k.dialogi.komunikaty().join(u'|').toStdString();
    SprawdzParagon(kasa);
    EXPECT_TRUE(k.folder.plik(QStringLiteral("F\\paragon\\PF240300012.RAH")).istniejePlik());
}

TEST(LiniaSzeregowa, ParagonWzDochodziDoKasyPoNieobecnymPorcie) {
    SrodowiskoKorektyWz s;
    s.uslugi.nowaLinia = NowaLiniaSzeregowa;
    // Same goods, quantities, rates and prices as in kKolejka, laid out in the field order of a WZ
    // file, so that SprawdzParagon can judge this route too.
    auto linia = [](const QString& nazwa, const QString& ilosc, const QString& vat, const QString& brutto) {
        return "\"" + nazwa + "\",\"1\",\"" + ilosc + "\",\"1,00\",\"" + vat + "\",\"1,00\",\"szt\",\"0\",\"WZ\",\"" + brutto +
               "\",\"01-02-2025\",\"0,50\",\"\",\"14-03-2025\",\"FV 1\",\"K1\",\"HURT\",\"7\",\"Ogolna       00\"";
    };
    s.zapiszWz(NaglowekWzTestowej(), {linia("Chleb", "2", "8", "3,50"), linia("Mleko", "1", "5", "2,99")});
    KorektaWz k = s.otworzKorekte();
    const QString rwp = "FIRMA\\paragon\\PF250300012.RWP";
    {
        BrakPortuKasy u;
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(DrukujParagonWz(s.stan, k, s.uslugi));
        EXPECT_EQ(s.folder.pliki(), przed);  // an absent port writes nothing
        // The flag stays set after the failure, and the same correction `k` is printed again below
        // once a device is there.
        EXPECT_TRUE(k.cmdDrukujParagonzWZ);
    }
    SymulatorKasy kasa;
    UrzadzenieKasy u(kasa.urzadzenie());
    ASSERT_TRUE(DrukujParagonWz(s.stan, k, s.uslugi)) << s.dialogi.komunikaty().join(u'|').toStdString();
    SprawdzParagon(kasa);
    EXPECT_TRUE(s.folder.plik(rwp).istniejePlik());
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\utarg\\UD14-03-2025.dta").contains("Mleko"));
}

TEST(LiniaSzeregowa, BrakUrzadzeniaToBlad8002) {
    BrakPortuKasy u;
    Kasa k;
    k.folder.zapisz(QStringLiteral("F\\paragon\\Paragon.tym"), kKolejka);
    OknoParagonu o;
    WczytajKolejkeParagonu(o, k.stan, k.dialogi);
    EXPECT_FALSE(DrukujParagonKolejki(k.stan, k.uslugi, o, ZakresParagonu::CalaKolejka).wykonano);
    EXPECT_EQ(k.dialogi.komunikaty(),
              QStringList{QStringLiteral(" Błąd nr 8002 w lini 75 - nie podłączona drukarka fiskalna lub podłączona do "
                                         "niewłaściwego portu!")});
    EXPECT_TRUE(k.folder.plik(QStringLiteral("F\\paragon\\Paragon.tym")).istniejePlik());
    EXPECT_FALSE(k.folder.plik(QStringLiteral("F\\utarg\\UD05-03-2024.dta")).istniejePlik());
}

TEST(LiniaSzeregowa, KasaKtoraNieBierzeBajtowKonczySieBledemPortu) {
    SymulatorKasy kasa(SymulatorKasy::Odbior::NieBierze);
    UrzadzenieKasy u(kasa.urzadzenie());
    Kasa k;
    // Only this test goes through a window, and only here is the serial line wrapped with
    // LiniaZOczekiwaniem; the others print on the bare line.
    k.uslugi.nowaLinia = [] { return LiniaZOczekiwaniem(NowaLiniaSzeregowa()); };
    const QString kolejka = QStringLiteral("F\\paragon\\Paragon.tym"), licznik = QStringLiteral("F\\parametry\\Numerator.dta");
    const QString dzien = QStringLiteral("F\\utarg\\UD05-03-2024.dta");
    k.folder.zapisz(kolejka, kKolejka);
    k.folder.zapisz(dzien, Linia(0, QStringLiteral("U"), QString(), QStringLiteral("1"), QStringLiteral("5,00")));
    const QByteArray kolejkaPrzed = k.folder.czytajBajty(kolejka), licznikPrzed = k.folder.czytajBajty(licznik),
                     dzienPrzed = k.folder.czytajBajty(dzien);
    frmParagon okno(k.stan, k.uslugi);
    okno.show();

    // While the program waits on the printer the event loop runs: a timer ticks, and at each tick the
    // wait cursor and the progress window stand over the windows, which take no input meanwhile.
    int tykniecia = 0;
    bool kursor = false, postep = false;
    QTimer zegar;
    zegar.setInterval(100);
    // The flags only ever turn on: one tick that sees the cursor or the window is enough, as other
    // ticks may fall outside the wait.
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        ++tykniecia;
        kursor = kursor || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        postep = postep || (MDIForm1::Okno()->isVisible() && QApplication::activeModalWidget() == MDIForm1::Okno());
    });
    zegar.start();
    // click() returns only after the whole attempt has ended, so ticks counted before zegar.stop()
    // come from an event loop run inside the printing.
    Znajdz<QPushButton>(okno, "cmdDrukujFiskalny")->click();
    zegar.stop();

    EXPECT_GT(tykniecia, 0);
    EXPECT_TRUE(kursor);
    EXPECT_TRUE(postep);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(MDIForm1::Okno()->isVisible());
    EXPECT_EQ(k.dialogi.komunikaty(), QStringList{QStringLiteral("Błąd nr 8010 w lini 72 Błąd zapisu do portu szeregowego")});
    EXPECT_TRUE(kasa.bajty().isEmpty());
    // Every file as it was: the queue, the counter, the takings day, and no receipt archive.
    EXPECT_EQ(k.folder.czytajBajty(kolejka), kolejkaPrzed);
    EXPECT_EQ(k.folder.czytajBajty(licznik), licznikPrzed);
    EXPECT_EQ(k.folder.czytajBajty(dzien), dzienPrzed);
    EXPECT_FALSE(k.folder.plik(QStringLiteral("F\\paragon\\p05-03-20240007.par")).istniejePlik());
}

// Device for a port number, strongest source first: the environment variable, then the port's key
// in the settings, then the default /dev/ttyS with the number less one, as those devices count
// from 0: port 1 gives ttyS0, port 12 gives ttyS11.
TEST(LiniaSzeregowa, UrzadzeniePortu) {
    FolderTestowy f;
    QSettings ustawienia(f.sciezka() + QStringLiteral("/torvan.ini"), QSettings::IniFormat);
    ustawienia.setValue(QStringLiteral("KasaFiskalna/Port2"), QStringLiteral("/dev/ttyUSB0"));
    const QByteArray stare = qgetenv("TORVAN_PORT_KASY");
    qunsetenv("TORVAN_PORT_KASY");
    EXPECT_EQ(UrzadzeniePortu(1, ustawienia), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(UrzadzeniePortu(12, ustawienia), QStringLiteral("/dev/ttyS11"));
    EXPECT_EQ(UrzadzeniePortu(2, ustawienia), QStringLiteral("/dev/ttyUSB0"));
    {
        UrzadzenieKasy u(QStringLiteral("/dev/pts/9"));
        EXPECT_EQ(UrzadzeniePortu(2, ustawienia), QStringLiteral("/dev/pts/9"));
    }
    if (!stare.isEmpty()) qputenv("TORVAN_PORT_KASY", stare);
}

TEST(LiniaSzeregowa, SymulatorOdrzucaZlaSumeKontrolna) {
    SymulatorKasy kasa;
    UrzadzenieKasy u(kasa.urzadzenie());
    std::unique_ptr<SerialLine> linia = NowaLiniaSzeregowa();
    linia->Otworz(1, QStringLiteral("9600,N,8,1"));
    // Two frames in one write, each made of ESC P, command, checksum, ESC backslash. Both carry
    // 81, which is right only for 2$h; for the second, FF ^ 31 ^ 24 ^ 68 = 82.
    linia->Wyslij(QByteArray("\x1bP2$h81\x1b\\\x1bP1$h81\x1b\\"));
    linia->Zamknij();
    const std::vector<RamkaOdebrana> r = kasa.ramki();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].sumaZgodna);
    EXPECT_FALSE(r[1].sumaZgodna);  // "1$h" sums to 82
}

namespace {
// Order 17 of March with the bread and milk of the example (and `dodatkowe` lines more), saved in the firm.
ZamowienieNaEkranie ZamowienieDoParagonu(Kasa& k, const std::vector<std::array<QString, 3>>& dodatkowe = {}) {
    DaneNaglowkaZamowienia d;
    d.nazwisko = QStringLiteral("KOWALSKI");
    d.numer = 17;
    // Number 17 and March 2024 make up the file name Zs240300017.dat and the document number
    // ZS240300017 written out below; they have to change together.
    d.data = QDate(2024, 3, 5);
    PlikZamowienia p{NaglowekZamowieniaZDanych(d), {}};
    std::vector<std::array<QString, 3>> linie = {{QStringLiteral("Chleb"), QStringLiteral("2"), QStringLiteral("8")},
                                                 {QStringLiteral("Mleko"), QStringLiteral("1"), QStringLiteral("5")}};
    linie.insert(linie.end(), dodatkowe.begin(), dodatkowe.end());
    for (const auto& [nazwa, ilosc, vat] : linie) {
        // Five places are filled: 1 name, 3 quantity, 5 VAT rate, 7 unit, 10 gross price. The rest
        // stay null strings. An extra article costs 1,00.
        std::array<QString, 20> w;
        w[1] = nazwa;
        w[3] = ilosc;
        w[5] = vat;
        w[7] = QStringLiteral("szt");
        w[10] = nazwa == u"Chleb" ? QStringLiteral("3,50") : nazwa == u"Mleko" ? QStringLiteral("2,99") : QStringLiteral("1,00");
        p.pozycje.push_back(PozycjaZamowieniaZWiersza(w, {}, QStringLiteral("05-03-2024"), QStringLiteral("ZS240300017")));
    }
    k.folder.zapiszBajty(QStringLiteral("F\\ZamowieniaS\\Zs240300017.dat"), ZapiszPlikZamowienia(p));
    // The order on screen is given nothing but the file name, so the goods on the receipt have to
    // come from the file just saved.
    ZamowienieNaEkranie z;
    z.plikZapisany = QStringLiteral("Zs240300017.dat");
    return z;
}
}  // namespace

TEST(LiniaSzeregowa, ParagonZamowieniaDochodziDoKasy) {
    SymulatorKasy kasa;
    UrzadzenieKasy u(kasa.urzadzenie());
    Kasa k;
    ZamowienieNaEkranie z = ZamowienieDoParagonu(k);
    k.dialogi.odpowiedz(Odpowiedz::OK);  // no queue: built anew after the question
    ASSERT_TRUE(DrukujParagonZamowienia(k.stan, z, k.uslugi)) << k.dialogi.komunikaty().join(u'|').toStdString();
    SprawdzParagon(kasa);
    EXPECT_EQ(CzytajUtarg(k.folder.plik(QStringLiteral("F\\paragon\\ZS240300017.ZAT"))).size(), 2u);
    EXPECT_FALSE(k.folder.plik(QStringLiteral("F\\paragon\\PZ240300017.ZAM")).istniejePlik());
    const PlikZamowienia p = CzytajZamowienie(k.folder.plik(QStringLiteral("F\\ZamowieniaS\\Zs240300017.dat"))).faktura;
    // Printing also writes back to the order: each line is marked with Fs and the year and month,
    // 2403, and the header gets a status holding number 17 padded to five digits and the date.
    for (const PozycjaZamowienia& l : p.pozycje) EXPECT_EQ(l.ZnacznikPozycji.tekst(), "Fs2403.dat");
    EXPECT_EQ(StatusZamowienia::ZNaglowka(p.naglowek), "WplataZad00017/05-03-2024");
    EXPECT_TRUE(z.zrealizowane);
    // Takings untouched; a second try is refused before anything is sent.
    EXPECT_FALSE(k.folder.plik(QStringLiteral("F\\utarg\\UD05-03-2024.dta")).istniejePlik());
    const auto po = k.folder.pliki();
    const std::size_t wyslane = kasa.bajty().size();
    k.dialogi.wyczysc();
    EXPECT_FALSE(DrukujParagonZamowienia(k.stan, z, k.uslugi));
    EXPECT_EQ(k.dialogi.komunikaty(), QStringList{"Paragon dla tego zamówienia był utworzony wcześniej !! "});
    EXPECT_EQ(kasa.bajty().size(), wyslane);
    EXPECT_EQ(k.folder.pliki(), po);
}

TEST(LiniaSzeregowa, ParagonZamowieniaOdmowyINieobecnyPort) {
    // One simulator serves all three blocks and its receipts add up: the first block sends one,
    // and the count of 1 in the second shows that nothing was added.
    SymulatorKasy kasa;
    UrzadzenieKasy u(kasa.urzadzenie());
    {
        // "-" goes as "G".
        Kasa k;
        ZamowienieNaEkranie z = ZamowienieDoParagonu(k, {{QStringLiteral("Worek"), QStringLiteral("1"), QStringLiteral("-")}});
        k.dialogi.odpowiedz(Odpowiedz::OK);
        ASSERT_TRUE(DrukujParagonZamowienia(k.stan, z, k.uslugi)) << k.dialogi.komunikaty().join(u'|').toStdString();
        const std::vector<ParagonOdebrany> p = kasa.paragony();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].naglowek, 3);
        // Price and value lose their trailing zeros: 1,00 goes as 1, and 1 x 1,00 as 1.
        EXPECT_TRUE(p[0].linie.back().endsWith("G/1/1/")) << p[0].linie.back().toStdString();
    }
    {
        // 101 lines: refused before the port, nothing written.
        Kasa k;
        // 99 articles here plus bread and milk from the helper make 101.
        std::vector<std::array<QString, 3>> wiele(99, {QStringLiteral("Worek"), QStringLiteral("1"), QStringLiteral("8")});
        ZamowienieNaEkranie z = ZamowienieDoParagonu(k, wiele);
        const auto przed = k.folder.pliki();
        k.dialogi.odpowiedz(Odpowiedz::OK);
        EXPECT_FALSE(DrukujParagonZamowienia(k.stan, z, k.uslugi));
        EXPECT_EQ(k.folder.pliki(), przed);
        EXPECT_EQ(kasa.paragony().size(), 1u);
    }
    {
        // An absent port changes nothing; a receipt for a VAT order or without a printer is refused.
        Kasa k;
        ZamowienieNaEkranie z = ZamowienieDoParagonu(k);
        BrakPortuKasy brak;
        const auto przed = k.folder.pliki();
        k.dialogi.odpowiedz(Odpowiedz::OK);
        EXPECT_FALSE(DrukujParagonZamowienia(k.stan, z, k.uslugi));
        EXPECT_EQ(k.folder.pliki(), przed);
        EXPECT_TRUE(k.dialogi.pokazano(" Bład nr ")) << k.dialogi.komunikaty().join(u'|').toStdString();
        // The port is still absent here, so a false result alone would not tell a refusal from a
        // failed opening; bezParagonu is what shows that the order was turned down.
        z.Option1 = true;
        EXPECT_FALSE(DrukujParagonZamowienia(k.stan, z, k.uslugi));
        EXPECT_TRUE(z.bezParagonu);
        EXPECT_EQ(k.folder.pliki(), przed);
    }
}
