// Several workstations on one program folder, as real processes: what each was told was done is in the
// files afterwards, whatever the others did at the same time.
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/firm/podatki_przecena.h"
#include "core/records/firma.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/ustawienia_stanowiska.h"
#include "core/goods/dopisanie_towaru.h"
#include "core/goods/sprzedaz.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

namespace {
namespace K = KolumnaTowaru;

// Gives one goods record as a text line. The first arg() fills both places marked %1, the record
// number and KT%1, so the second one reaches %2 with the name. The checks below count from the
// figures fixed here: a stock of 500,00 and a gross selling price of 100,00.
QString Linia(int nr, const QString& nazwa) {
    return QStringLiteral("%1,\"%2\",\"HURTPOL\",\"10,00\",\"23\",\"500,00\",\"100,00\",\"szt\",\"01-02-2020\","
                          "\"Ogolna       00\",\"12,30\",\"\",\"\",\"\",\"1\",\"FV 1\",\"KT%1\",\"\",\"\"\n")
        .arg(nr)
        .arg(nazwa);
}

// A shop with three goods numbered 1 to 3 in file order. The sale jobs take from records 1 and 2,
// while record 3 is left unsold so that the price changes can be followed on it alone.
struct Sklep : SrodowiskoTestowe {
    Sklep() : SrodowiskoTestowe({.firma = QStringLiteral("F"), .dataListy = QStringLiteral("15-06-2021")}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"),
                      Linia(1, QStringLiteral("KAWA")) + Linia(2, QStringLiteral("HERBATA")) + Linia(3, QStringLiteral("SOK")));
        folder.zapisz(QStringLiteral("F\\parametry\\Numerator.dta"), QStringLiteral("7,\"0\",\"COM2\",,,,,,,,\n"));
        folder.zapisz(QStringLiteral("F\\paragon\\.keep"), QString());
        folder.zapisz(QStringLiteral("F\\Parametry\\grupy.dta"), QStringLiteral("\"1\",\"Ogolna       \",\" 0\"\n"));
    }
    Sciezka towary() const { return folder.plik(QStringLiteral("F\\bazy\\Towary.dta")); }
    // The grid row of record `nr` as the list shows it now.
    QStringList wiersz(int nr) const {
        // The file is read again on each call, so the row holds what other processes have written
        // up to now. Row nr - 1 is taken, so nr has to lie between 1 and the number of rows.
        const ListaTowarow l = WczytajListeTowarow(CzytajPlik(towary()));
        QStringList k;
        for (int c = 0; c < K::Liczba; ++c) k << l.wiersze[static_cast<std::size_t>(nr - 1)].komorka(c);
        return k;
    }
};

// Runs every job in a process of its own at once; each writes a line to its log for every change it was told
// was made. Gives the logs' lines.
std::vector<QStringList> Rownoczesnie(const FolderTestowy& folder, const std::vector<std::function<void(QTextStream&)>>& prace) {
    // Each child works on its own copy of the memory as it stood at fork(), so nothing it changes
    // in the program state reaches the parent or the other jobs. What they share is the folder,
    // and the log file is how a child's results come back.
    std::vector<pid_t> dzieci;
    for (std::size_t i = 0; i < prace.size(); ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            QFile log(folder.sciezka() + QStringLiteral("/log%1.txt").arg(i));
            // Exit code 2 makes the parent's check of the status fail for this job, so a missing
            // log is not taken for a job that did nothing.
            if (!log.open(QIODevice::WriteOnly)) _exit(2);
            QTextStream out(&log);
            prace[i](out);
            // The stream buffers its text and _exit() runs no destructors, so without this flush
            // the last lines could be lost and the counts would come out too low.
            out.flush();
            log.close();
            // _exit() ends the child here. Returning would let it run on into the rest of the test
            // as a second copy of the test program.
            _exit(0);
        }
        // Only the parent gets here. It starts every child before it waits for the first, which is
        // what lets the jobs overlap.
        dzieci.push_back(pid);
    }
    std::vector<QStringList> logi;
    for (std::size_t i = 0; i < dzieci.size(); ++i) {
        int status = 0;
        waitpid(dzieci[i], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "job " << i;
        QFile log(folder.sciezka() + QStringLiteral("/log%1.txt").arg(i));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        // The text ends with a newline, so a plain split would give an empty last piece. Skipping
        // it makes size() the number of logged lines.
        logi.push_back(QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts));
    }
    return logi;
}

constexpr int Powtorzen = 25;
}  // namespace

// Two jobs sell from records 1 and 2, one adds goods and one raises prices, all on the same goods
// file. The expected contents are then worked out from the logs, so the test holds however many
// operations were refused, as long as some got through.
TEST(Wspolbieznosc, SprzedazeDopisaniaIPrzecenyNieGubiaZmian) {
    Sklep s;
    // The returned job keeps nr by value, as the parameter is gone by the time the job runs. The
    // shop is held by reference and outlives the jobs.
    const auto sprzedawaj = [&](int nr) {
        return [&s, nr](QTextStream& out) {
            // A sale refused by the busy test is tried again, as the user would after "poczekaj chwilkę".
            for (int i = 0, sprzedane = 0; i < 20 * Powtorzen && sprzedane < Powtorzen; ++i) {
                DialogiSkryptowe d;
                d.wpisz(QStringLiteral("1"));
                // The row is read afresh for every attempt because the other jobs keep changing
                // the file. A refusal waits 2 ms before the next attempt, and the loop gives up
                // after 500 attempts, so a file that stays busy cannot hang the test.
                if (SprzedajZListy(s.stan, SprzedazTowaru{PlikTowarowy::Towary, s.wiersz(nr), QString(), nr}, d).sprzedano)
                    out << "sprzedano\n", ++sprzedane;
                else
                    out << "odmowa " << d.komunikaty().join(u'|') << '\n', usleep(2000);
            }
        };
    };
    const auto dopisuj = [&](QTextStream& out) {
        for (int i = 0; i < Powtorzen; ++i) {
            DialogiSkryptowe d;
            KalkulatorDopisania k(s.stan.parametry.StawkiVat);
            PolaTowaru p;
            p.nazwa = QStringLiteral("NOWY%1").arg(i);
            p.ilosc = QStringLiteral("1");
            // The amounts agree with each other: 10 with 23% VAT is 12,3, 10 with a 15% margin is
            // 11,50, and 11,50 with VAT is 14,145, rounded to 14,15.
            p.nettoZakupu = QStringLiteral("10");
            p.bruttoZakupu = QStringLiteral("12,3");
            p.marza = QStringLiteral("15");
            p.vat = QStringLiteral("23");
            p.nettoSprzedazy = QStringLiteral("11,50");
            p.bruttoSprzedazy = QStringLiteral("14,15");
            p.grupa = QStringLiteral("Ogolna");
            p.kodGrupy = QStringLiteral("0");
            // A refused entry is not tried again, so the NOWY names in the file may have gaps. The
            // logged name tells which ones must be there.
            if (DopiszTowar(s.stan, PlikTowarowy::Towary, p, k, d).zapisano) out << "dopisano NOWY" << i << "\n";
            else out << "odmowa " << d.komunikaty().join(u'|') << '\n';
        }
    };
    const auto przeceniaj = [&](QTextStream& out) {
        for (int i = 0; i < Powtorzen; ++i) {
            DialogiSkryptowe d;
            d.odpowiedz(Odpowiedz::Tak);
            if (PrzecenaTowarow(s.stan, QStringLiteral("1"), d).zapisano) out << "przecena\n";
            else out << "odmowa " << d.komunikaty().join(u'|') << '\n';
        }
    };
    // The order of the jobs fixes the meaning of the logs: 0 and 1 are sales, 2 is new entries, 3
    // is price changes.
    auto logi = Rownoczesnie(s.folder, {sprzedawaj(1), sprzedawaj(2), dopisuj, przeceniaj});
    // A refusal may only say that the file was busy; it changed nothing, so only the acknowledged count.
    for (QStringList& l : logi) {
        for (const QString& x : l)
            if (x.startsWith(u"odmowa") && !x.contains(QStringLiteral(" 55 ")) && !x.contains(QStringLiteral("niedostępny")))
                ADD_FAILURE() << x.toStdString();
        l.removeIf([](const QString& x) { return x.startsWith(u"odmowa"); });
    }
    // Without these two checks a run in which everything was refused would pass, as the sums below
    // also hold for empty logs.
    EXPECT_GT(logi[0].size() + logi[1].size(), 0) << "some sale got through";
    EXPECT_GT(logi[2].size() + logi[3].size(), 0) << "some entry or price change got through";

    const auto [towary, urwany] = CzytajTowary(CzytajPlik(s.towary()));
    ASSERT_FALSE(urwany);
    // Every record's stock is its start less its acknowledged sales.
    EXPECT_EQ(towary[0].Ilosc.tekst(), FormatujLiczbe(500.0 - logi[0].size(), u"#####0.00"));
    // Each sale is of one piece, so 25 acknowledged sales must leave 500 - 25 = 475.
    EXPECT_EQ(towary[1].Ilosc.tekst(), FormatujLiczbe(500.0 - logi[1].size(), u"#####0.00"));
    EXPECT_EQ(towary[2].Ilosc.tekst(), QStringLiteral("500,00"));
    // Every acknowledged entry is in the file once, each with a number of its own.
    std::map<QString, int> nazwy;
    for (const Towar& t : towary) ++nazwy[t.Nazwa.tekst()];
    // "dopisano " has 9 characters, so mid(9) leaves the bare name, such as NOWY7.
    for (const QString& l : logi[2]) EXPECT_EQ(nazwy[l.mid(9)], 1) << l.toStdString();
    // The total also catches an entry that was reported as refused but written all the same.
    EXPECT_EQ(towary.size(), 3 + logi[2].size());
    for (std::size_t i = 0; i < towary.size(); ++i) EXPECT_EQ(towary[i].Nr.tekst().toInt(), static_cast<int>(i) + 1);
    // Every acknowledged price change reached the untouched record once.
    Towar oczekiwany = towary[2];
    // The price goes back to its starting value and the step is replayed once per acknowledged
    // change, each on the result of the one before: 100,00, 101,00, 102,01. A lost or doubled
    // change would end on another price.
    oczekiwany.CenaBruttoSprzedazy = Item::Tekst(QStringLiteral("100,00"));
    WartoscZmiany w;
    for (qsizetype i = 0; i < logi[3].size(); ++i) KrokCeny(oczekiwany, 1.01, w);
    EXPECT_EQ(towary[2].CenaBruttoSprzedazy.tekst(), oczekiwany.CenaBruttoSprzedazy.tekst());
    // The receipt queue holds one whole line per acknowledged sale.
    const auto kolejka = CzytajRekordy<PozycjaUtargu>(CzytajPlik(s.folder.plik(QStringLiteral("F\\paragon\\Paragon.tym"))));
    EXPECT_FALSE(kolejka.urwany);
    EXPECT_EQ(kolejka.rekordy.size(), static_cast<std::size_t>(logi[0].size() + logi[1].size()));
}

// One process keeps saving the firm register while another keeps rewriting the workstation
// settings. Both files must still read whole afterwards, with the values that neither job meant to
// change.
TEST(Wspolbieznosc, RejestrFirmIStanowiskoNieMieszajaSie) {
    FolderTestowy f;
    ZbudujProgram(f, QString());
    f.zapisz(QStringLiteral("instalka.dat"), InstalkaDat(f.sciezka()));
    const Sciezka rejestr = PlikFirm(f.sciezka());
    const Sciezka stanowisko = PlikStanowiska(f.sciezka());
    const std::vector<Firma> firmy = CzytajFirmy(rejestr).firmy;
    ASSERT_EQ(firmy.size(), 2u);
    const auto logi = Rownoczesnie(
        f, {[&](QTextStream& out) {
                for (int i = 0; i < 4 * Powtorzen; ++i) {
                    try {
                        // The same list is written each time, so whenever the last write falls,
                        // the register must still hold these two firms.
                        ZapiszFirmy(rejestr, firmy);
                        out << "ok\n";
                    } catch (const Blad&) {
                    }
                }
            },
            [&](QTextStream& out) {
                for (int i = 0; i < 4 * Powtorzen; ++i) {
                    try {
                        // The callback changes the list date alone, so the firm's short name has
                        // to come through a hundred rewrites as it was.
                        PrzepiszUstawieniaStanowiska(stanowisko, [&](UstawieniaStanowiska& r) {
                            // The day runs from 01 to 28 and starts again, so it is a valid date
                            // in each round.
                            r.DataListy = Item::Tekst(QStringLiteral("%1-03-2024").arg(i % 28 + 1, 2, 10, QChar(u'0')));
                        });
                        out << "ok\n";
                    } catch (const Blad& b) {
                        out << "blad " << b.numer() << ' ' << b.opis() << ' ' << b.plik() << '\n';
                    }
                }
            }});
    EXPECT_FALSE(logi[0].isEmpty());
    EXPECT_FALSE(logi[1].isEmpty());
    for (const auto& l : logi) for (const auto& x : l) if (x.startsWith(u"blad")) ADD_FAILURE() << x.toStdString();
    const OdczytFirm po = CzytajFirmy(rejestr);
    EXPECT_FALSE(po.uciety);
    ASSERT_EQ(po.firmy.size(), 2u);
    EXPECT_EQ(po.firmy[1].SkrotFirmy.tekst(), QStringLiteral("DRUGA"));
    const UstawieniaStanowiska r = CzytajUstawieniaStanowiska(stanowisko);
    EXPECT_EQ(r.SkrotFirmy.tekst(), QStringLiteral("DEMO"));
    // The last round has i = 99, and 99 % 28 + 1 = 16, so the file must end with 16-03-2024.
    EXPECT_EQ(r.DataListy.tekst(), QStringLiteral("%1-03-2024").arg((4 * Powtorzen - 1) % 28 + 1, 2, 10, QChar(u'0')));
}
