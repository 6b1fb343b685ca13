#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "support/folder_testowy.h"
#include "support/proces_testowy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kMiesiac = QStringLiteral("FIRMA\\ksiega\\ksie2103.dta");
const QString kRok = QStringLiteral("FIRMA\\ksiega\\ksia2021.dta");

// A write from a place on: the month keeps its first `zostaje` bytes and `dalej` follows, the year file is
// replaced beside it, both under the firm folder's journal.
struct ZapisOdMiejsca {
    const char* opis;
    QByteArray przed;
    qsizetype zostaje;
    QByteArray dalej;
};

const ZapisOdMiejsca kPrzypadki[] = {
    {"records appended after the last line end", "1,\"a\"\r\n2,\"b\"\r\n", 14, "3,\"c\"\r\n"},
    {"the last records written anew", "1,\"a\"\r\n2,\"b\"\r\n3,\"c\"\r\n", 7, "2,\"x\"\r\n3,\"y\"\r\n4,\"z\"\r\n"},
    {"a longer tail cut to a shorter one", "1,\"a\"\r\n2,\"bbbbbbbbbbbbbbbb\"\r\n", 7, "2,\"b\"\r\n"},
    {"only cut", QByteArray("1,\"a\"\r\n\r\n\x1a", 10), 7, ""},
    {"from the start", "1,\"a\"\r\n", 0, "9,\"q\"\r\n"},
};

struct Firma {
    FolderTestowy f;
    QString folder = f.sciezka() + QStringLiteral("/FIRMA");
    explicit Firma(const ZapisOdMiejsca& p) {
        f.zapiszBajty(kMiesiac, p.przed);
        f.zapiszBajty(kRok, "\"rok\"\r\n");
    }
    void zapis(ZapisWieluPlikow& z, const ZapisOdMiejsca& p) const {
        z.wez(f.plik(kMiesiac), 1);
        z.wez(f.plik(kRok), 2);
        z.zapiszOd(f.plik(kMiesiac), p.zostaje, p.dalej, QStringLiteral("ksieT2103.dta"));
        z.zapisz(f.plik(kRok), QStringLiteral("ksiaT"), "\"rok2\"\r\n");
    }
    std::map<QString, QByteArray> po(const ZapisOdMiejsca& p) const {
        auto pliki = f.pliki();
        pliki[QStringLiteral("FIRMA/ksiega/ksie2103.dta")] = p.przed.left(p.zostaje) + p.dalej;
        pliki[QStringLiteral("FIRMA/ksiega/ksia2021.dta")] = "\"rok2\"\r\n";
        return pliki;
    }
};

// The kind of the journal's first step, read from the journal a save stopped before putting in place.
QByteArray RodzajPierwszegoKroku(const Firma& s, const ZapisOdMiejsca& p) {
    EXPECT_EQ(WProcesie([&] {
                  ZapisWieluPlikow z(s.folder);
                  s.zapis(z, p);
                  z.ustawPunktKroku([](int k) {
                      if (k == 0) _exit(7);
                  });
                  z.zatwierdz();
                  return 0;
              }),
              7);
    const QByteArray dziennik = s.f.czytajBajty(QStringLiteral("FIRMA\\DziennikZapisuT.dta"));
    DokonczZapisyWieluPlikow(s.folder);
    return dziennik.left(3);
}

}  // namespace

TEST(ZapisOdMiejsca, ZapisujeTeSameBajtyCoZamiana) {
    for (const ZapisOdMiejsca& p : kPrzypadki) {
        Firma s(p);
        const auto po = s.po(p);
        EXPECT_EQ(RodzajPierwszegoKroku(s, p), "\"D\"") << p.opis;  // written in place
        ZapisWieluPlikow z(s.folder);
        s.zapis(z, p);
        z.zatwierdz();
        EXPECT_EQ(s.f.pliki(), po) << p.opis;  // no temporary file or journal left
        // Without a journal the file is replaced whole, to the same bytes.
        Firma bez(p);
        ZapisWieluPlikow zb;
        bez.zapis(zb, p);
        zb.zatwierdz();
        EXPECT_EQ(bez.f.pliki(), bez.po(p)) << p.opis;
    }
}

TEST(ZapisOdMiejsca, AwariaWKazdymPunkcieKonczySieJednaStrona) {
    // The program ends at each point of the save as a crash would; the next start finishes it or clears it.
    for (const ZapisOdMiejsca& p : kPrzypadki) {
        for (int punkt = 0; punkt <= 3; ++punkt) {
            Firma s(p);
            const auto przed = s.f.pliki(), po = s.po(p);
            ASSERT_EQ(WProcesie([&] {
                          ZapisWieluPlikow z(s.folder);
                          s.zapis(z, p);
                          z.ustawPunktKroku([&](int k) {
                              if (k == punkt) _exit(7);
                          });
                          z.zatwierdz();
                          return 0;
                      }),
                      7)
                << p.opis << punkt;
            DokonczZapisyWieluPlikow(s.folder);
            EXPECT_EQ(s.f.pliki(), punkt == 0 ? przed : po) << p.opis << " " << punkt;
        }
    }
}

TEST(ZapisOdMiejsca, PrzerwanyWTrakcieZapisuPisanyPonownie) {
    // A crash in the middle of the write in place leaves part of the new bytes, or the old length with garbage
    // past the place; the journal's step is done again whole.
    for (const ZapisOdMiejsca& p : kPrzypadki) {
        for (const QByteArray& polowa : {QByteArray("3,\"c"), QByteArray(40, '#'), QByteArray()}) {
            Firma s(p);
            const auto po = s.po(p);
            ASSERT_EQ(WProcesie([&] {
                          ZapisWieluPlikow z(s.folder);
                          s.zapis(z, p);
                          z.ustawPunktKroku([&](int k) {
                              if (k != 1) return;
                              const int fd = ::open(QFile::encodeName(s.f.plik(kMiesiac).pelna()).constData(), O_WRONLY);
                              (void)!::pwrite(fd, polowa.constData(), static_cast<size_t>(polowa.size()), p.zostaje);
                              ::close(fd);
                              _exit(7);
                          });
                          z.zatwierdz();
                          return 0;
                      }),
                      7)
                << p.opis;
            DokonczZapisyWieluPlikow(s.folder);
            EXPECT_EQ(s.f.pliki(), po) << p.opis << " " << polowa.toStdString();
        }
    }
}

TEST(ZapisOdMiejsca, BladPrzedZatwierdzeniemZostawiaWszystkieJakByly) {
    struct Przeszkoda {
        const char* opis;
        std::function<void(const Firma&)> ustaw;
        int krok;
        int numer;
    };
    const Przeszkoda przeszkody[] = {
        {"the month's temporary file cannot be made",
         [](const Firma& s) { QDir().mkpath(s.folder + QStringLiteral("/ksiega/ksieT2103.dta/x")); }, 1,
         NumerBledu::BladDostepu},
        {"the year's temporary file cannot be made",
         [](const Firma& s) { QDir().mkpath(s.folder + QStringLiteral("/ksiega/ksiaT/x")); }, 2, NumerBledu::BladDostepu},
    };
    for (const ZapisOdMiejsca& p : kPrzypadki) {
        for (const Przeszkoda& q : przeszkody) {
            Firma s(p);
            q.ustaw(s);
            const auto przed = s.f.pliki();
            {
                ZapisWieluPlikow z(s.folder);
                s.zapis(z, p);
                EXPECT_THROW(z.zatwierdz(), Blad) << p.opis << q.opis;
                EXPECT_EQ(z.krokBledu(), q.krok) << p.opis << q.opis;
                EXPECT_FALSE(z.zatwierdzony()) << p.opis << q.opis;
            }
            EXPECT_EQ(s.f.pliki(), przed) << p.opis << q.opis;
        }
    }
    // The file-size limit below a whole copy of the month: no room is had for the new bytes, so the save goes the
    // way of a whole copy, which the limit stops before anything changes.
    const ZapisOdMiejsca dlugi{"a long month", QByteArray(4000, 'x') + "\r\n", 4002, "3,\"c\"\r\n"};
    Firma s(dlugi);
    const auto przed = s.f.pliki();
    const int nr = WProcesie([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{3000, 3000};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
        ZapisWieluPlikow z(s.folder);
        s.zapis(z, dlugi);
        try {
            z.zatwierdz();
        } catch (const Blad& b) {
            return b.numer() == NumerBledu::BladDostepu && z.krokBledu() == 1 && !z.zatwierdzony() ? 0 : 98;
        }
        return 97;
    });
    EXPECT_EQ(nr, 0);
    EXPECT_EQ(s.f.pliki(), przed);
}
