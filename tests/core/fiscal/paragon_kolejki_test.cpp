/*
 * Prints receipts from the sales queue over a scripted serial line and checks what reaches the
 * printer, the archive, the receipt counter and the day's takings. The Kasa fixture writes the
 * firm's files, okno() loads the queue into a window and paragon() prints from that window, so a
 * window taken early can be pressed again after the files have moved on. An error shown to the
 * user must leave the files as they were, while a crash once the send has begun must be completed
 * by DokonczZapisyWieluPlikow, which plays the next program start. Tests that kill the program run
 * it through WProcesie and judge it by the exit code.
 */
#include "core/common/bledy.h"
#include "core/fiscal/kolejka_paragonu.h"
#include "core/fiscal/paragon_kolejki.h"
#include "core/records/licznik_paragonow.h"
#include "core/formats/plik_danych.h"
#include "core/records/pozycja_utargu.h"
#include "core/goods/otworz_dzien.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/proces_testowy.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace K = KolumnaParagonu;

// The QByteArray arguments are count first, then the byte: one byte of value 27, not 27 bytes.
const QByteArray kEsc(1, 27);
const QByteArray kCr(1, 13);
// Wraps a command as the printer expects it: ESC P in front, ESC and a backslash behind. Any
// checksum is already part of `tresc`.
QByteArray Ramka(const QByteArray& tresc) { return kEsc + 'P' + tresc + kEsc + '\\'; }

// One queue line as the goods-list sale writes it: the quantity bare with a decimal point.
QString Linia(int nr, const QString& nazwa, const QString& vat, const QString& ilosc, const QString& brutto,
              const QString& netto = QStringLiteral("1,00")) {
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",%5,\"%6\",\"2,00\",\"01-03-2024\",\"FZ 1\",\"HURT\","
                          "\"Ogolna       00\",0,\"szt\",\"K%1\",\"\"\n")
        .arg(nr)
        .arg(nazwa, netto, vat, ilosc, brutto);
}

// Bread is 2 x 3,50 = 7,00 and milk 1 x 2,99, so the two together give the 9,99 that many checks
// below rely on.
const QString kChleb = Linia(1, QStringLiteral("Chleb"), QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("3,50"));
const QString kMleko = Linia(2, QStringLiteral("Mleko"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2,99"));

// The firm F on 05-03-2024 with a fiscal printer on `port`, its receipt counter at `licznik`.
struct Kasa : SrodowiskoTestowe {
    // The counter holds the last number used, so the default "6" makes the next receipt number 7.
    explicit Kasa(const QString& port = QStringLiteral("1"), const QString& licznik = QStringLiteral("6"))
        : SrodowiskoTestowe({.firma = QStringLiteral("F"), .dataListy = QStringLiteral("05-03-2024")}) {
        stan.wlasna.PortKasyFiskalnej = port;
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        // Only the first field varies between tests; it is read back as NumerParagonu.
        folder.zapisz(QStringLiteral("F\\parametry\\Numerator.dta"), licznik + QStringLiteral(",\"1\",\"1\",,,,,,,,\n"));
        // Creates the takings folder without a day file, so unless a test calls dzien() the
        // receipt has to open the day itself.
        folder.zapisz(QStringLiteral("F\\utarg\\.keep"), QString());
    }
    // The day opened with its carry-over line.
    void dzien() { folder.zapisz(QStringLiteral("F\\utarg\\UD05-03-2024.dta"), Linia(0, QStringLiteral("U"), QString(), QStringLiteral("1"), QStringLiteral("5,00"))); }
    // Replaces the whole queue file; a window loaded earlier by okno() keeps its old lines.
    void kolejka(const QString& linie) { folder.zapisz(QStringLiteral("F\\paragon\\Paragon.tym"), linie); }
    OknoParagonu okno() {
        OknoParagonu o;
        // Takes a snapshot of the queue as the user would see it. Tests that need a stale window
        // keep the result and change the files afterwards.
        WczytajKolejkeParagonu(o, stan, dialogi);
        return o;
    }
    QString katalog() const { return folder.sciezka() + QStringLiteral("/F"); }
    std::vector<PozycjaUtargu> utarg() { return CzytajUtarg(SciezkaUtargu(katalog(), stan.data.DataListy)); }
    std::vector<PozycjaUtargu> plik(const QString& nazwa) {
        // The queue, the archive and the takings share one line format, so the same reader serves
        // the queue and the archives here.
        return CzytajPozycjeUtargu(folder.czytajBajty(QStringLiteral("F\\") + nazwa));
    }
    LicznikParagonow licznik() {
        return CzytajLicznikParagonow(SciezkaLicznikaParagonow(katalog())).licznik;
    }
    // The files the receipt may change, as they stand.
    QStringList pliki() {
        // Contents of the three files come first, then the names in the receipt folder. An archive
        // written by mistake therefore shows up as an extra name although its contents are not
        // compared.
        QStringList w;
        for (const char* p : {"F\\paragon\\Paragon.tym", "F\\parametry\\Numerator.dta", "F\\utarg\\UD05-03-2024.dta"})
            w << folder.czytaj(QString::fromLatin1(p));
        w << QDir(katalog() + QStringLiteral("/paragon")).entryList(QDir::Files, QDir::Name);
        return w;
    }
    // `punkt` is called with the step number while the files are being finished; throwing from it
    // simulates a crash at that step.
    WynikParagonuKolejki paragon(const OknoParagonu& o, ZakresParagonu z = ZakresParagonu::CalaKolejka,
                                 const ZapisWieluPlikow::PunktKroku& punkt = {}) {
        return DrukujParagonKolejki(stan, uslugi, o, z, punkt);
    }
};

QString Tekst(const Item& i) { return i.tekst(); }

// Scripted dialogs that also act when a message shows: the printer goes away, the program is killed.
struct DialogiZAkcja : DialogiSkryptowe {
    // Receives the buttons as well as the text, because the 0 % question is recognised by its
    // Yes/No buttons and the errors by their wording.
    std::function<void(const QString& tekst, Przyciski przyciski)> przy;
    Odpowiedz Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) override {
        // Runs before the base class handles the message, so an _exit inside the hook happens
        // while the message is still on the screen, before any answer.
        if (przy) przy(tekst, przyciski);
        return DialogiSkryptowe::Komunikat(tekst, przyciski, ikona, tytul);
    }
};

// The services of `k` with the dialogs `d`.
Uslugi UslugiZ(Kasa& k, Dialogs& d) {
    // Only the dialogs are replaced. The serial line still comes from `k`, so faults set on
    // k.linia act on a receipt printed through these services.
    return Uslugi{d, k.uslugi.launcher, k.uslugi.clock, k.uslugi.nowyWydruk, k.uslugi.archiwizator, k.uslugi.sejf,
                  k.uslugi.nowaLinia, k.uslugi.nowySkoroszyt};
}

// A 0 % line makes the program ask a question between the port test and the send, which gives the
// hooks below a moment to make the printer disappear.
const QString kJaja = Linia(2, QStringLiteral("Jaja"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1,00"));

}  // namespace

// The plain successful path, followed through all places a receipt touches: the frames, the
// archive, the counter, the queue and the takings.
TEST(ParagonKolejki, ChlebIMlekoDoKasyArchiwumLicznikUtarg) {
    Kasa k;
    k.kolejka(kChleb + kMleko);
    const WynikParagonuKolejki w = k.paragon(k.okno());
    ASSERT_TRUE(w.wykonano) << k.dialogi.komunikaty().join(u'|').toStdString();
    // The order is sum, header, one frame per line, closing. The header shows the checksum:
    // starting from FF and XOR-ing in the bytes 32, 24 and 68 of "2$h" gives 81. In the line
    // frames the name is padded to 40 characters and the quantity with its unit to 16; the sum
    // frame carries no checksum.
    const std::vector<QByteArray> oczekiwane = {
        Ramka("2$d9.99"), Ramka("2$h81"),
        Ramka("1$lChleb" + QByteArray(35, ' ') + kCr + QByteArray(11, ' ') + "2 szt" + kCr + "B/3.5/7/DB"),
        Ramka("2$lMleko" + QByteArray(35, ' ') + kCr + QByteArray(11, ' ') + "1 szt" + kCr + "C/2.99/2.99/C5"),
        Ramka("1;0$e01S" + kCr + "0/9.99/FC")};
    EXPECT_EQ(k.linia.zapisy, oczekiwane);
    // The port test, then the send.
    EXPECT_EQ(k.linia.zdarzenia, (QStringList{"otwórz 1 9600,N,8,1", "zamknij", "otwórz 1 9600,N,8,1", "zamknij"}));
    EXPECT_EQ(w.numer, 7);
    // The whole queue was printed, so its file is removed rather than left empty.
    EXPECT_FALSE(k.folder.plik(QStringLiteral("F\\paragon\\Paragon.tym")).istniejePlik());
    EXPECT_EQ(k.plik(QStringLiteral("paragon\\p05-03-20240007.par")).size(), 2u);
    EXPECT_EQ(Tekst(k.licznik().NumerParagonu), QStringLiteral("7"));
    // "0" says that no lines wait in the queue; a partial receipt leaves "1" here.
    EXPECT_EQ(Tekst(k.licznik().ParagonOtwarty), QStringLiteral("0"));
    const auto utarg = k.utarg();
    ASSERT_EQ(utarg.size(), 3u);  // the day's carry-over and the two lines
    // No day file existed, so the receipt first opened the day and its carry-over line stands
    // ahead of the sold goods.
    EXPECT_EQ(Tekst(utarg[0].Nazwa), QString::fromUtf16(kKasaDniaPoprzedniego));
    EXPECT_EQ(Tekst(utarg[1].NrTowaru), QStringLiteral("1"));
    // 2 x 350 + 299 = 999 grosz; the carry-over is left out so that only the receipt's own lines
    // are summed.
    EXPECT_EQ(GotowkaDniaWGroszach({utarg[1], utarg[2]}), 999);
    EXPECT_EQ(k.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

// The archive name joins the date and the number padded to four digits: 7 gives 0007, while 12345
// keeps all five digits.
TEST(ParagonKolejki, NumerILiczbaArchiwum) {
    struct Przypadek {
        const char* port;
        const char* licznik;
        const char* istniejace;  // an archive already there
        const char* archiwum;
        int numer;
    } przypadki[] = {
        {"1", "6", nullptr, "p05-03-20240007.par", 7},
        {"4", "6", nullptr, "p05-03-20240007.par", 7},
        {"4", "12344", nullptr, "p05-03-202412345.par", 12345},
        {"1", "6", "p05-03-20240007.par", "p05-03-20240008.par", 8},
    };
    for (const Przypadek& p : przypadki) {
        Kasa k(QString::fromLatin1(p.port), QString::fromLatin1(p.licznik));
        k.kolejka(kChleb);
        // An archive that already holds number 7 must not be overwritten, so the receipt moves on
        // to 8 although the counter says 6.
        if (p.istniejace) k.folder.zapisz(QStringLiteral("F\\paragon\\") + QString::fromLatin1(p.istniejace), kMleko);
        const WynikParagonuKolejki w = k.paragon(k.okno());
        EXPECT_TRUE(w.wykonano) << p.archiwum;
        EXPECT_EQ(w.numer, p.numer) << p.archiwum;
        EXPECT_EQ(k.plik(QStringLiteral("paragon\\") + QString::fromLatin1(p.archiwum)).size(), 1u) << p.archiwum;
        // The counter has to store the number really used, 8 in the last case, or the next receipt
        // would start from a number already taken.
        EXPECT_EQ(Tekst(k.licznik().NumerParagonu), QString::number(p.numer)) << p.archiwum;
        // With "4" nothing touches the serial line.
        EXPECT_EQ(k.linia.zdarzenia.isEmpty(), QString::fromLatin1(p.port) == u"4") << p.archiwum;
        // The carry-over line and the bread: the takings are booked with port "4" too.
        EXPECT_EQ(k.utarg().size(), 2u) << p.archiwum;
    }
}

TEST(ParagonKolejki, PytanieOZeroProcent) {
    Kasa k;
    k.kolejka(kChleb + Linia(2, QStringLiteral("Jaja"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1,00")) +
              kMleko);
    // The answer must be queued before printing, since the question comes up inside the call.
    k.dialogi.odpowiedz(Odpowiedz::Nie);
    ASSERT_TRUE(k.paragon(k.okno()).wykonano);
    ASSERT_FALSE(k.dialogi.zapis().empty());
    // The question names the position of the line in the queue, counted from 1.
    EXPECT_EQ(k.dialogi.zapis()[0].tekst, QStringLiteral("Czy poz.2 z vat 0% ma być do paragonu?"));
    EXPECT_EQ(k.dialogi.zapis()[0].tytul, QStringLiteral("Pozycja 0 Vat"));
    // Sum, header, two goods lines and closing: the refused eggs get no frame.
    ASSERT_EQ(k.linia.zapisy.size(), 5u);
    EXPECT_TRUE(k.linia.zapisy[1].startsWith(kEsc + "P2$h"));
    // Milk is third in the queue but second on the paper, so printed lines are numbered without a
    // gap after one is refused.
    EXPECT_TRUE(k.linia.zapisy[3].startsWith(kEsc + "P2$lMleko"));
    // The refusal concerns the printer only. The eggs still go to the archive, and to the takings,
    // where three lines and the carry-over make 4.
    EXPECT_EQ(k.plik(QStringLiteral("paragon\\p05-03-20240007.par")).size(), 3u);
    EXPECT_EQ(k.utarg().size(), 4u);
}

// Changes one price in the window and pays by card, then checks that the receipt, the takings and
// the cancelling line agree on the new price.
TEST(ParagonKolejki, UtargPoCenieParagonuIStornoKarty) {
    Kasa k;
    k.kolejka(Linia(1, QStringLiteral("Kawa"), QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("10,00"),
                    QStringLiteral("8,13")) +
              kChleb + kMleko);
    // A day of five lines before the receipt.
    QString dzien;
    for (int i = 0; i < 5; ++i) dzien += Linia(9, QStringLiteral("Rano"), QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("1,00"));
    // The day already has a file, so no carry-over line is added and the receipt's lines begin at
    // position 6.
    k.folder.zapisz(QStringLiteral("F\\utarg\\UD05-03-2024.dta"), dzien);
    OknoParagonu o = k.okno();
    // The price has to be scripted first, because clicking the gross price cell asks for it at
    // once.
    k.dialogi.wpisz(QStringLiteral("8,00"));
    KliknijKomorkeParagonu(o, 1, K::BruttoSprz, k.dialogi);
    // Selects payment by card, which adds the storno line after the goods.
    o.Option1 = true;
    ASSERT_TRUE(k.paragon(o).wykonano);
    EXPECT_TRUE(k.linia.zapisy[2].contains("A/8/8/"));
    const auto utarg = k.utarg();
    // Five earlier lines, three sold and one storno.
    ASSERT_EQ(utarg.size(), 9u);
    // The line is booked at the price the receipt charged; field 15 keeps the earlier price.
    EXPECT_EQ(Tekst(utarg[5].CenaBrutto), QStringLiteral("8,00"));
    // The net price is worked out again from the new gross price: 8,00 / 1,23 = 6,504, booked as
    // 6,50 instead of the queue's 8,13.
    EXPECT_EQ(Tekst(utarg[5].CenaNetto), QStringLiteral("6,50"));
    EXPECT_EQ(Tekst(utarg[5].CenaBruttoPierwotna), QStringLiteral("10"));
    const PozycjaUtargu& storno = utarg[8];
    EXPECT_EQ(Tekst(storno.NrTowaru), QStringLiteral("K"));
    // The positions count from 1 in the day file, so indexes 5 to 7 are written as 6 to 8.
    EXPECT_EQ(Tekst(storno.Nazwa), QStringLiteral("Storno utargu płatne Kartą za poz. od 6 do 8"));
    EXPECT_EQ(Tekst(storno.Ilosc), QStringLiteral("1"));
    EXPECT_EQ(Tekst(storno.DataZakupu), QStringLiteral("05-03-2024"));
    // The storno cancels the three lines to the grosz.
    EXPECT_EQ(Tekst(storno.CenaBrutto), QStringLiteral("-17,99"));
    // 800 + 700 + 299 - 1799 = 0: a card sale leaves the cash of the day unchanged.
    EXPECT_EQ(GotowkaDniaWGroszach({utarg[5], utarg[6], utarg[7], utarg[8]}), 0);
}

// Both port settings run the same checks, because splitting the queue must not depend on whether a
// serial printer is used.
TEST(ParagonKolejki, WybranePozycjeZostawiajaResztePrzyKolejce) {
    for (const char* port : {"1", "4"}) {
        Kasa k(QString::fromLatin1(port));
        k.kolejka(kChleb + kMleko + Linia(3, QStringLiteral("Masło"), QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("6,99")));
        OknoParagonu o = k.okno();
        // Clicking the number cell marks a row; rows 1 and 3 are marked, so milk in the middle
        // must stay behind.
        KliknijKomorkeParagonu(o, 1, K::NrKol, k.dialogi);
        KliknijKomorkeParagonu(o, 3, K::NrKol, k.dialogi);
        const WynikParagonuKolejki w = k.paragon(o, ZakresParagonu::Wybrane);
        ASSERT_TRUE(w.wykonano) << port;
        const auto archiwum = k.plik(QStringLiteral("paragon\\p05-03-20240007.par"));
        ASSERT_EQ(archiwum.size(), 2u) << port;
        // The second archived line is butter, not milk, so the selection goes by the marked rows
        // and not by the first two in the queue.
        EXPECT_EQ(Tekst(archiwum[1].Nazwa), QStringLiteral("Masło")) << port;
        const auto kolejka = k.plik(QStringLiteral("paragon\\Paragon.tym"));
        ASSERT_EQ(kolejka.size(), 1u) << port;
        EXPECT_EQ(Tekst(kolejka[0].Nazwa), QStringLiteral("Mleko")) << port;
        // The counter file keeps the receipt marked as open as long as a line waits in the queue.
        EXPECT_EQ(Tekst(k.licznik().ParagonOtwarty), QStringLiteral("1")) << port;
        EXPECT_EQ(k.utarg().size(), 3u) << port;
        if (QString::fromLatin1(port) == u"1") {
            // Only two of the three lines are sent, with the sum, the header and the closing frame
            // around them.
            ASSERT_EQ(k.linia.zapisy.size(), 5u);
            EXPECT_TRUE(k.linia.zapisy[1].startsWith(kEsc + "P2$h"));
        }
    }
}

// Each error is raised at a different stage, yet all must end the same way: one message and
// unchanged files.
TEST(ParagonKolejki, BladPortuLubUtarguNieZmieniaNiczego) {
    struct Przypadek {
        const char* opis;
        // Runs after the window has been loaded, so the fault meets the printing and not the
        // reading of the queue.
        std::function<void(Kasa&)> przygotuj;
        const char* komunikat;
    } przypadki[] = {
        {"absent port", [](Kasa& k) { k.dzien(); k.linia.bladOtwarcia = 8002; },
         " Błąd nr 8002 w lini 75 - nie podłączona drukarka fiskalna lub podłączona do niewłaściwego portu!"},
        {"takings that cannot be prepared",
         [](Kasa& k) { QDir().mkpath(k.katalog() + QStringLiteral("/utarg/UD05-03-2024.dta")); }, "Błąd nr "},
        {"a write that fails", [](Kasa& k) { k.dzien(); k.linia.bladZapisuNr = 2; }, "Błąd nr 8010 w lini 72 "},
    };
    for (const Przypadek& p : przypadki) {
        Kasa k;
        k.kolejka(kChleb + kMleko);
        const OknoParagonu o = k.okno();
        p.przygotuj(k);
        // Taken after the preparation, since that step itself may write the day file.
        const QStringList przed = k.pliki();
        EXPECT_FALSE(k.paragon(o).wykonano) << p.opis;
        EXPECT_EQ(k.pliki(), przed) << p.opis;
        ASSERT_EQ(k.dialogi.komunikaty().size(), 1) << p.opis;
        // Only the beginning is compared, because the rest of some messages varies with the
        // system. The number in "w lini" tells the stages apart: 75 for the port test, 72 for a
        // write.
        EXPECT_TRUE(k.dialogi.komunikaty()[0].startsWith(QString::fromUtf8(p.komunikat)))
            << p.opis << ": " << k.dialogi.komunikaty()[0].toStdString();
        // A failed write comes after the send has begun, so some frames may already have gone out
        // in that case.
        if (std::string(p.opis) != "a write that fails") {
            EXPECT_TRUE(k.linia.zapisy.empty()) << p.opis;
        }
    }
}

// Covers the gap between the port test, which succeeds here, and the second opening of the port
// for the send.
TEST(ParagonKolejki, DrukarkaZnikaPoTescieDzienNieOtwarty) {
    // The working day is not opened yet; the printer goes away while the 0 % question shows. The send fails
    // with its message and the day stays unopened, the counter and the queue as they were.
    Kasa k;
    k.kolejka(kChleb + kJaja + kMleko);
    const OknoParagonu o = k.okno();
    const QStringList przed = k.pliki();
    DialogiZAkcja d;
    d.przy = [&](const QString&, Przyciski przyciski) {
        // The only Yes/No question is the one about 0 %, and by then the port test is over, so the
        // fault hits the send.
        if (przyciski == Przyciski::TakNie) k.linia.bladOtwarcia = NumerBledu::NieprawidlowyPort;
    };
    const Uslugi u = UslugiZ(k, d);
    EXPECT_FALSE(DrukujParagonKolejki(k.stan, u, o, ZakresParagonu::CalaKolejka).wykonano);
    ASSERT_FALSE(d.komunikaty().isEmpty());
    // The last message is checked because the question comes before it. "lini 71" belongs to the
    // send; the port test would report 75.
    EXPECT_TRUE(d.komunikaty().back().startsWith(QStringLiteral("Błąd nr 8002 w lini 71"))) << d.komunikaty().back().toStdString();
    EXPECT_FALSE(QFile::exists(k.katalog() + QStringLiteral("/utarg/UD05-03-2024.dta")));
    EXPECT_EQ(k.pliki(), przed);
}

TEST(ParagonKolejki, ZabityPrzyBledziePortuNiePomijaNumeru) {
    // The program is killed while the port error shows, the day not yet opened. After the start the next
    // receipt takes number 7 and opens the day with its carry-over line.
    Kasa k;
    k.kolejka(kChleb + kJaja + kMleko);
    const OknoParagonu o = k.okno();
    // The fault is set inside the child process, so the fixture in the parent keeps a working port
    // for the second attempt.
    ASSERT_EQ(WProcesie([&] {
                  DialogiZAkcja d;
                  d.przy = [&](const QString& tekst, Przyciski przyciski) {
                      if (przyciski == Przyciski::TakNie) k.linia.bladOtwarcia = NumerBledu::NieprawidlowyPort;
                      // _exit ends the process without running destructors, so nothing gets a
                      // chance to tidy the files, just as when a program is killed. Exit code 9
                      // proves that the message appeared; a normal return gives 0.
                      if (tekst.startsWith(QStringLiteral("Błąd nr 8002"))) _exit(9);
                  };
                  const Uslugi u = UslugiZ(k, d);
                  DrukujParagonKolejki(k.stan, u, o, ZakresParagonu::CalaKolejka);
                  return 0;
              }),
              9);
    // Must run before the next receipt: it settles what the killed program left, as the program
    // does at its start.
    DokonczZapisyWieluPlikow(k.katalog());
    // The queue is loaded afresh, as the user would do after starting again.
    const WynikParagonuKolejki w = k.paragon(k.okno());
    ASSERT_TRUE(w.wykonano) << k.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(w.numer, 7);
    EXPECT_EQ(k.plik(QStringLiteral("paragon\\p05-03-20240007.par")).size(), 3u);
    // Number 8 would mean that the failed attempt had used up 7.
    EXPECT_FALSE(QFile::exists(k.katalog() + QStringLiteral("/paragon/p05-03-20240008.par")));
    EXPECT_EQ(Tekst(k.licznik().NumerParagonu), QStringLiteral("7"));
    const std::vector<PozycjaUtargu> u = k.utarg();
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(Tekst(u[0].NrTowaru), QStringLiteral("U"));
}

TEST(ParagonKolejki, ZabityPrzyBledziePortuDzienNastepnyPrzenosiKase) {
    // The day before holds 95 in cash; the working day is not opened yet. The printer goes away, and while
    // its error shows every file stands on the disk as before the receipt: the program killed then leaves no
    // day file behind, and the next working day carries the 95 over.
    Kasa k;
    // A single sale of 95,00 is the cash that has to survive into the next day opened.
    k.folder.zapisz(QStringLiteral("F\\utarg\\UD04-03-2024.dta"),
                    Linia(1, QStringLiteral("Chleb"), QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("95,00")));
    k.kolejka(kChleb + kJaja + kMleko);
    const OknoParagonu o = k.okno();
    const QStringList przed = k.pliki();
    ASSERT_EQ(WProcesie([&] {
                  DialogiZAkcja d;
                  d.przy = [&](const QString& tekst, Przyciski przyciski) {
                      if (przyciski == Przyciski::TakNie) k.linia.bladOtwarcia = NumerBledu::NieprawidlowyPort;
                      if (!tekst.startsWith(QStringLiteral("Błąd nr 8002"))) return;
                      // The files are compared while the message is showing, because tidying up
                      // after the user closes it would come too late for a killed program.
                      const bool jakBylo = k.pliki() == przed &&
                                           !QFile::exists(k.katalog() + QStringLiteral("/utarg/UD05-03-2024.dta"));
                      // Code 9 means the files were untouched and 8 that something had changed; 0
                      // would mean that the message never appeared.
                      _exit(jakBylo ? 9 : 8);
                  };
                  const Uslugi u = UslugiZ(k, d);
                  DrukujParagonKolejki(k.stan, u, o, ZakresParagonu::CalaKolejka);
                  return 0;
              }),
              9);
    DokonczZapisyWieluPlikow(k.katalog());
    // With nothing half done on the disk, the recovery must not alter anything either.
    EXPECT_EQ(k.pliki(), przed);
    k.stan.data.DataListy = QStringLiteral("06-03-2024");
    const WynikOtwarciaDnia w = OtworzDzien(k.stan);
    // The 5th has no day file, so the search for the previous day reaches back to the 4th and
    // finds the cash there.
    EXPECT_EQ(w.dzienPoprzedni, QStringLiteral("04-03-2024"));
    EXPECT_EQ(w.przeniesioneGrosze, 9500);
    const std::vector<PozycjaUtargu> u = CzytajUtarg(SciezkaUtargu(k.katalog(), QStringLiteral("06-03-2024")));
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(Tekst(u[0].CenaBrutto), QStringLiteral("95"));
}

TEST(ParagonKolejki, BrakLicznikaPrzyBledziePortuNieZostawiaPustegoLicznika) {
    // The firm has no receipt counter yet and the port test fails. While its message shows, the counter's name is
    // held against every other writer; the receipt dropped leaves no counter file, and neither does the program
    // killed at that message once it has started again.
    for (const bool zabity : {false, true}) {
        // The fixture writes a counter, so it is deleted below to get a firm without one.
        Kasa k;
        const QString licznik = k.katalog() + QStringLiteral("/parametry/Numerator.dta");
        ASSERT_TRUE(QFile::remove(licznik));
        k.dzien();
        k.kolejka(kChleb + kMleko);
        const OknoParagonu o = k.okno();
        k.linia.bladOtwarcia = NumerBledu::NieprawidlowyPort;
        // Lists the whole test folder, unlike k.pliki(), so lock or temporary files left anywhere
        // in it are noticed too.
        const auto przed = k.folder.pliki();
        const int kod = WProcesie([&] {
            DialogiZAkcja d;
            int wynik = 1;  // the message never showed
            d.przy = [&](const QString& tekst, Przyciski) {
                // contains() and not startsWith(), since the message of the port test begins with
                // a space.
                if (!tekst.contains(QStringLiteral("Błąd nr 8002"))) return;
                // Shortens the wait for a busy file; it has to stay in scope while the lock is
                // tried, or the test would wait the full time.
                const KrotkieOczekiwanie krotko;
                try {
                    // Plays a second writer. Getting the lock is the wrong outcome and gives 2;
                    // the expected refusal is PlikOtwarty, which gives 0, and other errors give 3.
                    BlokadaZapisu inna(SciezkaLicznikaParagonow(k.katalog()));
                    wynik = 2;
                } catch (const Blad& b) {
                    wynik = b.numer() == NumerBledu::PlikOtwarty ? 0 : 3;
                }
                // Killed here, the program cannot release the counter. Only a good result becomes
                // 9, so a wrong one still shows its own code.
                if (zabity) _exit(wynik == 0 ? 9 : wynik);
            };
            const Uslugi u = UslugiZ(k, d);
            DrukujParagonKolejki(k.stan, u, o, ZakresParagonu::CalaKolejka);
            return wynik;
        });
        ASSERT_EQ(kod, zabity ? 9 : 0) << zabity;
        if (zabity) {
            // Holding the name creates the file on the disk, so a killed program leaves it for the
            // next start to remove.
            EXPECT_TRUE(QFile::exists(licznik));  // what the killed program left
        } else {
            EXPECT_EQ(k.folder.pliki(), przed);
        }
        DokonczZapisyWieluPlikow(k.katalog());
        EXPECT_FALSE(QFile::exists(licznik)) << zabity;
        EXPECT_EQ(k.folder.pliki(), przed) << zabity;
    }
}

// Unlike a reported error, a crash cannot be undone: the printer may already have the receipt. The
// files are prepared before the send, so the next start carries them through to the end.
TEST(ParagonKolejki, AwariaPoPrzygotowaniuKonczySiePrzyStarcie) {
    struct Przypadek {
        const char* opis;
        int awariaZapisu;  // the write that stops the program, or -1
        int awariaKroku;   // the finish step that stops it, or -1
    } przypadki[] = {{"during the send", 2, -1}, {"before the finish", -1, 1}, {"during the finish", -1, 3}};
    for (const Przypadek& p : przypadki) {
        Kasa k;
        k.kolejka(kChleb + kMleko);
        const OknoParagonu o = k.okno();
        k.linia.awariaNr = p.awariaZapisu;
        const auto punkt = [&](int krok) {
            // The exception stands for the program stopping, so it has to leave the printing call
            // uncaught; EXPECT_THROW below checks that.
            if (krok == p.awariaKroku) throw AwariaTestowa{};
        };
        EXPECT_THROW(k.paragon(o, ZakresParagonu::CalaKolejka, punkt), AwariaTestowa) << p.opis;
        // The next start finishes the receipt.
        DokonczZapisyWieluPlikow(k.katalog());
        EXPECT_EQ(k.plik(QStringLiteral("paragon\\p05-03-20240007.par")).size(), 2u) << p.opis;
        EXPECT_EQ(Tekst(k.licznik().NumerParagonu), QStringLiteral("7")) << p.opis;
        EXPECT_EQ(k.utarg().size(), 3u) << p.opis;
        // A second press of the stale window sends nothing.
        const std::size_t wyslane = k.linia.zapisy.size();
        // Switches the crash off, so that the refusal that follows comes from the stale window and
        // not from the line.
        k.linia.awariaNr = -1;
        // The window still shows bread and milk, but their queue has been used up. Printing them
        // again would charge and book the same goods twice.
        EXPECT_FALSE(k.paragon(o).wykonano) << p.opis;
        EXPECT_EQ(k.linia.zapisy.size(), wyslane) << p.opis;
        EXPECT_EQ(k.utarg().size(), 3u) << p.opis;
    }
}

// The first line is valid in both queues. One bad line must stop the whole receipt before a single
// frame is sent.
TEST(ParagonKolejki, NieprawidlowaLiniaNieWysylaNiczego) {
    // The first queue has a 7 % rate, which has no letter on the printer, the second a negative
    // price.
    const QString linie[] = {
        kChleb + Linia(2, QStringLiteral("Woda"), QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("2,00")),
        kChleb + Linia(2, QStringLiteral("Woda"), QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("-2,00")),
    };
    for (const QString& kolejka : linie) {
        Kasa k;
        k.kolejka(kolejka);
        k.dzien();
        const QStringList przed = k.pliki();
        EXPECT_FALSE(k.paragon(k.okno()).wykonano);
        EXPECT_TRUE(k.linia.zapisy.empty());
        EXPECT_EQ(k.pliki(), przed);
        ASSERT_EQ(k.dialogi.komunikaty().size(), 1);
        // The message points at the second position by number and name, so the user knows which
        // line to correct.
        EXPECT_TRUE(k.dialogi.komunikaty()[0].startsWith(QStringLiteral(" Bład - nieprawidłowe dane w paragonie  !\nPoz. 2.Woda")));
    }
}
