// The pass over chosen items in runs on a few threads against the plain pass over the same bytes: the records,
// where each starts, the bytes of every chosen item, what counts as cut and the first exception, on generated
// files cut into many small runs: records of one line and records spread over lines, blank lines, CR LF / LF /
// CR line ends, quoted commas, texts without their closing quote, the end-of-file mark, a comma at the end of a
// line, cut last records; the runs taken up on the calling thread alone, an exception of the taking up passed on
// as the work's would be.
#include "core/formats/biegi_rekordow.h"
#include "support/folder_testowy.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

constexpr int kPol = 6;
constexpr int kWybrane[] = {1, 3, 4, 6};
constexpr std::size_t kIle = std::size(kWybrane);

// A record as a pass handed it on: its start and the written bytes of its chosen items.
struct Rekord {
    qsizetype start;
    std::string pola[kIle];
    bool operator==(const Rekord&) const = default;
};

Rekord Zapisz(qsizetype start, const WidokPozycji* pola) {
    Rekord r{start, {}};
    for (std::size_t k = 0; k < kIle; ++k) r.pola[k] = pola[k].surowe().toByteArray().toStdString();
    return r;
}

// What a pass gave: the records up to where it stopped, whether the bytes ended inside the last one, and the
// exception it ended with.
struct Przebieg {
    std::vector<Rekord> rekordy;
    bool urwany = false;
    std::string blad;
    bool operator==(const Przebieg&) const = default;
};

// `praca` throws at the record that starts at `bladOd` (none when -1).
Przebieg Zwykly(const QByteArray& bajty, RekordUrwany co, qsizetype bladOd) {
    Przebieg p;
    CzytnikPozycji c(bajty);
    try {
        p.urwany = PrzejdzWybranePola(c, kWybrane, kPol, co, [&](qsizetype start, const WidokPozycji* pola) {
            if (start == bladOd) throw std::runtime_error("record " + std::to_string(start));
            p.rekordy.push_back(Zapisz(start, pola));
        });
    } catch (const std::runtime_error& e) {
        p.blad = e.what();
    }
    return p;
}

// Where the exception at `bladOd` comes from: the work on a run's thread, or the taking up of the record on the
// calling thread (which the plain pass sees as the work's exception at that record).
enum class Skad { Praca, Zbieranie };

Przebieg WBiegach(const QByteArray& bajty, RekordUrwany co, qsizetype bladOd, qsizetype bajtowBiegu, BajtyBiegow b,
                  Skad skad = Skad::Praca) {
    Przebieg p;
    CzytnikPozycji c(bajty);
    const std::thread::id wolajacy = std::this_thread::get_id();
    const auto blad = [](qsizetype start) { return std::runtime_error("record " + std::to_string(start)); };
    try {
        p.urwany = PrzejdzWybranePolaWBiegach<std::vector<Rekord>>(
            c, kWybrane, kPol, co, bajtowBiegu, b,
            [&](std::vector<Rekord>& bieg, qsizetype start, const WidokPozycji* pola) {
                if (skad == Skad::Praca && start == bladOd) throw blad(start);
                bieg.push_back(Zapisz(start, pola));
            },
            [&](std::vector<Rekord>& bieg) {
                if (std::this_thread::get_id() != wolajacy) p.blad = "taken up on another thread";
                for (const Rekord& r : bieg) {
                    if (skad == Skad::Zbieranie && r.start == bladOd) throw blad(r.start);
                    p.rekordy.push_back(r);
                }
            });
    } catch (const std::runtime_error& e) {
        if (p.blad.empty()) p.blad = e.what();
    }
    return p;
}

// The same pass over a file while it is read, its runs reading their own bytes.
Przebieg Czytany(const Sciezka& plik, RekordUrwany co, qsizetype bladOd, qsizetype bajtowBiegu, BajtyBiegow b) {
    Przebieg p;
    CzytaniePoKawalku czytanie(plik);
    CzytnikPozycji c(czytanie.bufor());
    try {
        p.urwany = PrzejdzWybranePolaCzytanychWBiegach<std::vector<Rekord>>(
            czytanie, c, kWybrane, kPol, co, bajtowBiegu, b,
            [&](std::vector<Rekord>& bieg, qsizetype start, const WidokPozycji* pola) {
                if (start == bladOd) throw std::runtime_error("record " + std::to_string(start));
                bieg.push_back(Zapisz(start, pola));
            },
            [&](std::vector<Rekord>& bieg) { p.rekordy.insert(p.rekordy.end(), bieg.begin(), bieg.end()); });
    } catch (const std::runtime_error& e) {
        p.blad = e.what();
    }
    return p;
}

// A generated file: mostly records of one line each, with the odd forms mixed in at rate `odchylki` (of 1000).
QByteArray Plik(std::mt19937& los, int rekordow, int odchylki, const char* koniecLinii) {
    const auto czasem = [&] { return static_cast<int>(los() % 1000) < odchylki; };
    const char* const teksty[] = {"\"abc\"", "\"a,b\"", "12.5", "", " 7 ", "\"\"", "\"MĄKA\"", "-3"};
    QByteArray b;
    for (int r = 0; r < rekordow; ++r) {
        for (int i = 1; i <= kPol; ++i) {
            b += czasem() ? QByteArray("\"bez konca") : QByteArray(teksty[los() % std::size(teksty)]);
            if (i == kPol) break;
            // A line end in place of a comma: the record goes on on the next line.
            b += czasem() ? QByteArray(koniecLinii) : QByteArray(",");
        }
        if (czasem()) b += ',';  // a comma at the end of the line: an empty item opens the next record
        b += koniecLinii;
        if (czasem()) b += koniecLinii;  // a blank line
        if (czasem()) b += "  ";
    }
    return b;
}

}  // namespace

TEST(PrzejdzWybranePolaWBiegach, JakPrzebiegZwykly) {
    std::mt19937 los(4711);
    const char* const konce[] = {"\r\n", "\n", "\r"};
    for (int plik = 0; plik < 120; ++plik) {
        const char* koniecLinii = konce[plik % 3];
        const int odchylki = plik % 4 == 0 ? 0 : static_cast<int>(los() % 40);
        QByteArray bajty = Plik(los, 50 + static_cast<int>(los() % 400), odchylki, koniecLinii);
        switch (plik % 5) {
        case 1: bajty.chop(static_cast<qsizetype>(los() % 20)); break;  // cut anywhere near the end
        case 2: bajty += '\x1a'; break;
        case 3: bajty += "\r\n\r\n  "; break;
        default: break;
        }
        const std::vector<Rekord> wszystkie = Zwykly(bajty, RekordUrwany::Zostaw, -1).rekordy;
        // An exception from the work at no record, at the first, at one in the middle and at the last.
        std::vector<qsizetype> bledy{-1};
        if (!wszystkie.empty())
            bledy.insert(bledy.end(), {wszystkie.front().start, wszystkie[wszystkie.size() / 2].start, wszystkie.back().start});
        for (const RekordUrwany co : {RekordUrwany::Odrzuc, RekordUrwany::Zostaw})
            for (const qsizetype bladOd : bledy) {
                const Przebieg wzor = Zwykly(bajty, co, bladOd);
                for (const qsizetype bieg : {qsizetype{16}, qsizetype{97}, qsizetype{1000}, bajty.size()})
                    for (const BajtyBiegow b : {BajtyBiegow::Widok, BajtyBiegow::Kopia})
                        for (const Skad skad : {Skad::Praca, Skad::Zbieranie})
                            EXPECT_EQ(WBiegach(bajty, co, bladOd, bieg, b, skad), wzor)
                                << "file " << plik << " run " << bieg << " error at " << bladOd << " from "
                                << static_cast<int>(skad);
            }
    }
}

TEST(PrzejdzWybranePolaWBiegach, PlikiSzczegolne) {
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {
        {"empty", QByteArray()},
        {"blanks and line ends only", QByteArray("  \r\n\n\r  \r\n").repeated(40)},
        {"blanks before the records", QByteArray("\r\n").repeated(60) + QByteArray("1,2,3,4,5,6\r\n").repeated(60)},
        {"one long record line", QByteArray("1,2,3,4,5,6,").repeated(80) + "\r\n"},
        {"one item a line", QByteArray("\"x\"\r\n").repeated(300)},
        {"the mark inside", QByteArray("1,2,3,4,5,6\r\n").repeated(50) + "\x1a\r\n" + QByteArray("1,2,3,4,5,6\r\n").repeated(50)},
        {"cut in the last item", QByteArray("1,2,3,4,5,6\r\n").repeated(50) + "1,2,3,4,5,\"6"},
    };
    for (const auto& p : przypadki)
        for (const RekordUrwany co : {RekordUrwany::Odrzuc, RekordUrwany::Zostaw})
            for (const qsizetype bieg : {qsizetype{1}, qsizetype{13}, qsizetype{64}})
                for (const BajtyBiegow b : {BajtyBiegow::Widok, BajtyBiegow::Kopia})
                    EXPECT_EQ(WBiegach(p.bajty, co, -1, bieg, b), Zwykly(p.bajty, co, -1)) << p.opis << " run " << bieg;
}

// Where the runs start: after an LF, in ascending order, the first at the reader's place.
TEST(PrzejdzWybranePolaWBiegach, StartyBiegowPoZnakuLF) {
    const QByteArray bajty = QByteArray("ab\ncd\r\nefgh\rij\n\n").repeated(50);
    for (const qsizetype bieg : {qsizetype{1}, qsizetype{5}, qsizetype{40}, qsizetype{400}, qsizetype{10000}}) {
        const std::vector<qsizetype> starty = StartyBiegow(bajty, 3, bieg);
        ASSERT_FALSE(starty.empty());
        EXPECT_EQ(starty.front(), 3);
        for (std::size_t i = 1; i < starty.size(); ++i) {
            EXPECT_GT(starty[i], starty[i - 1]) << bieg;
            EXPECT_LT(starty[i], bajty.size()) << bieg;
            EXPECT_EQ(bajty[starty[i] - 1], '\n') << bieg;
        }
        if (bieg * 2 > bajty.size() - 3) {
            EXPECT_EQ(starty.size(), 1u) << bieg;
        }
    }
}

// Runs that read their own bytes of a file give what the plain pass over the whole bytes gives: the generated files
// above (lines longer than a run among them), files of CR line ends only (one run: no LF to start another at),
// and a file with no line end at all.
TEST(PrzejdzWybranePolaWBiegach, CzytanyPlikJakPrzebiegZwykly) {
    FolderTestowy f;
    std::mt19937 los(1913);
    const char* const konce[] = {"\r\n", "\n", "\r"};
    std::vector<QByteArray> pliki;
    for (int plik = 0; plik < 30; ++plik) {
        QByteArray bajty = Plik(los, 50 + static_cast<int>(los() % 400), plik % 3 == 0 ? 0 : static_cast<int>(los() % 40),
                                konce[plik % 3]);
        if (plik % 5 == 1) bajty.chop(static_cast<qsizetype>(los() % 20));
        if (plik % 5 == 2) bajty += '\x1a';
        pliki.push_back(bajty);
    }
    pliki.push_back(QByteArray("1,2,3,4,5,6,").repeated(300));
    pliki.push_back(QByteArray());
    for (std::size_t i = 0; i < pliki.size(); ++i) {
        const QByteArray& bajty = pliki[i];
        const Sciezka plik = f.zapiszBajty(QStringLiteral("plik%1.dta").arg(i), bajty);
        const std::vector<Rekord> wszystkie = Zwykly(bajty, RekordUrwany::Zostaw, -1).rekordy;
        std::vector<qsizetype> bledy{-1};
        if (!wszystkie.empty()) bledy.insert(bledy.end(), {wszystkie.front().start, wszystkie[wszystkie.size() / 2].start});
        for (const RekordUrwany co : {RekordUrwany::Odrzuc, RekordUrwany::Zostaw})
            for (const qsizetype bladOd : bledy)
                for (const qsizetype bieg : {qsizetype{16}, qsizetype{97}, qsizetype{1000}})
                    for (const BajtyBiegow b : {BajtyBiegow::Widok, BajtyBiegow::Kopia})
                        EXPECT_EQ(Czytany(plik, co, bladOd, bieg, b), Zwykly(bajty, co, bladOd))
                            << "file " << i << " run " << bieg << " error at " << bladOd;
    }
}

// A file cut shorter after it was opened: the pass says its bytes could not be read (the read's own exception
// with it), whatever the runs took up meanwhile.
TEST(PrzejdzWybranePolaWBiegach, CzytanyPlikKrotszyNizPrzyOtwarciu) {
    FolderTestowy f;
    const Sciezka plik = f.zapiszBajty(QStringLiteral("krotszy.dta"), QByteArray("1,2,3,4,5,6\r\n").repeated(2000));
    for (const qsizetype zostaje : {qsizetype{0}, qsizetype{13 * 700 + 5}, qsizetype{13 * 1999}}) {
        ASSERT_TRUE(QFile::resize(plik.pelna(), 13 * 2000));
        CzytaniePoKawalku czytanie(plik);
        CzytnikPozycji c(czytanie.bufor());
        ASSERT_TRUE(QFile::resize(plik.pelna(), zostaje));
        bool krotszy = false;
        try {
            PrzejdzWybranePolaCzytanychWBiegach<int>(
                czytanie, c, kWybrane, kPol, RekordUrwany::Odrzuc, 1000, BajtyBiegow::Widok,
                [](int& n, qsizetype, const WidokPozycji*) { ++n; }, [](int&) {});
        } catch (const BiegNieprzeczytany& b) {
            try {
                std::rethrow_exception(b.blad);
            } catch (const CzytaniePoKawalku::Krotszy&) {
                krotszy = true;
            }
        }
        EXPECT_TRUE(krotszy) << zostaje;
    }
}
