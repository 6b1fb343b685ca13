// The sort and the entry save of a month long enough to be read in several runs of entries: each writes what the
// same operation writes after splitting the file again, and leaves the window what a fresh load of the written file
// shows.
#include "core/books/edycja_wpisu.h"
#include "core/books/otwarcie_ksiegi.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
constexpr int kWpisow = kWpisowMiesiacaWBiegach;

struct Przepisanie : SrodowiskoTestowe {
    OkresOkna okres;
    ModelKsiegi model;
    FormularzWpisu f;
    std::optional<WpisWEdycji> wczytany;
    explicit Przepisanie(const QByteArray& miesiac) : SrodowiskoTestowe({.dataListy = "05-03-2021"}) {
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        stan.parametry.UlamekVatA = 0.23f;
        okres.kontekst = KontekstKsiegiOkresu(stan, QStringLiteral("202103"));
        okres.ksiega = KsiegaMiesiecznaDnia(folder.sciezka() + QStringLiteral("/FIRMA"), QStringLiteral("05-03-2021"),
                                            QStringLiteral("202002"));
        QDir().mkpath(okres.ksiega.plik.folder());
        folder.zapiszBajty(nazwa(), miesiac);
        EXPECT_TRUE(OdswiezKsiege(model, okres.kontekst, okres.ksiega, dialogi));
    }
    QString nazwa() const { return QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"); }
    QByteArray plik() const { return folder.czytajBajty(nazwa()); }
    bool sortuj() { return CmdSortuj_Click(stan, okres, model, dialogi); }
    bool zapiszZmiane(int wiersz) {
        wczytany = CmdEdytujPozycje_Click(f, stan, model, wiersz, dialogi);
        if (!wczytany) return false;
        f.txtNRFaktury = QStringLiteral("FV/zmieniona");
        return CmdZapiszZmiany_Click(f, stan, okres, model, wczytany, dialogi);
    }
};

// The window's month after a write against a fresh load of the file written: every row's place and cells, and
// every figure of the summary.
void JakSwiezyOdczyt(const Przepisanie& t, const std::string& opis) {
    Przepisanie wzor(t.plik());
    const ModelKsiegi& m = t.model;
    ASSERT_EQ(m.wiersze.size(), wzor.model.wiersze.size()) << opis;
    EXPECT_EQ(m.zrodlo, wzor.model.zrodlo) << opis;
    EXPECT_EQ(m.startyWpisow, wzor.model.startyWpisow) << opis;
    EXPECT_EQ(m.rekordPrzerwania, wzor.model.rekordPrzerwania) << opis;
    for (std::size_t i = 0; i < m.wiersze.size(); ++i) {
        const WierszKsiegi &a = m.wiersze[i], &b = wzor.model.wiersze[i];
        ASSERT_EQ(a.pozycjaWPliku, b.pozycjaWPliku) << opis << " " << i;
        for (int c = 0; c < kKolumnyKsiegi; ++c) ASSERT_EQ(a.komorka(c), b.komorka(c)) << opis << " " << i << " " << c;
    }
    TeSameSumyKsiegi(m.sumy, wzor.model.sumy, opis);
}
}  // namespace

TEST(SortowanieKsiegi, MiesiacWBiegachJakZPliku) {
    const QByteArray miesiac = MiesiacWBiegach();
    struct Przypadek {
        const char* opis;
        std::function<void(ModelKsiegi&)> zmiana;
    };
    const Przypadek przypadki[] = {
        {"the rows as loaded", [](ModelKsiegi&) {}},
        {"rows that split their entries, at a run's edge and inside runs",
         [](ModelKsiegi& m) {
             for (const std::size_t i : {0, 2047, 2048, 3000, kWpisow - 1}) m.wiersze[i].wpis();
         }},
        {"rows a pull appended",
         [](ModelKsiegi& m) {
             QStringList k(kKolumnyKsiegi, QStringLiteral(""));
             k[KolumnaPola(2)] = QStringLiteral("14");
             k[KolumnaPola(3)] = QStringLiteral("FV/5");
             k[KolumnaPola(6)] = QStringLiteral("Zakupy");
             k[KolumnaPola(9)] = QStringLiteral("10");
             m.dopiszKomorki(k);
             m.dopiszKomorki(k);
         }},
    };
    for (const Przypadek& p : przypadki) {
        Przepisanie zWierszy(miesiac), zPliku(miesiac);
        p.zmiana(zWierszy.model);
        p.zmiana(zPliku.model);
        ASSERT_TRUE(zWierszy.model.wpisyZrodla(miesiac, kPolaKsiegiDlugiej)) << p.opis;
        zPliku.model.porzucZrodlo();
        EXPECT_TRUE(zWierszy.sortuj()) << p.opis;
        EXPECT_TRUE(zPliku.sortuj()) << p.opis;
        EXPECT_EQ(zWierszy.plik(), zPliku.plik()) << p.opis;
        EXPECT_NE(zWierszy.plik(), miesiac) << p.opis;
        JakSwiezyOdczyt(zWierszy, p.opis);
    }
}

TEST(SortowanieKsiegi, MiesiacWBiegachZmienionyBezZmianyDlugosci) {
    // A letter of an entry of the last run changed by another workstation, the length kept: the sort refuses as
    // one that splits the file again does, and the file stays as that workstation left it.
    const QByteArray miesiac = MiesiacWBiegach();
    const qsizetype k = miesiac.lastIndexOf("Hurtownia");
    QByteArray zmieniony = miesiac;
    zmieniony[k] = 'h';
    Przepisanie zWierszy(miesiac), zPliku(miesiac);
    zPliku.model.porzucZrodlo();
    for (Przepisanie* t : {&zWierszy, &zPliku}) {
        t->folder.zapiszBajty(t->nazwa(), zmieniony);
        EXPECT_FALSE(t->sortuj());
        EXPECT_EQ(t->plik(), zmieniony);
    }
    EXPECT_EQ(zWierszy.dialogi.komunikaty(), zPliku.dialogi.komunikaty());
}

TEST(EdycjaWpisu, MiesiacWBiegachJakZPliku) {
    const QByteArray miesiac = MiesiacWBiegach();
    for (const int wiersz : {1, 2048, 2049, 3001, 4097, kWpisow}) {
        const std::string opis = "row " + std::to_string(wiersz);
        Przepisanie zWierszy(miesiac), zPliku(miesiac);
        zPliku.model.porzucZrodlo();
        EXPECT_TRUE(zWierszy.zapiszZmiane(wiersz)) << opis;
        EXPECT_TRUE(zPliku.zapiszZmiane(wiersz)) << opis;
        EXPECT_EQ(zWierszy.plik(), zPliku.plik()) << opis;
        EXPECT_TRUE(zWierszy.plik().contains("\"FV/zmieniona\"")) << opis;
        JakSwiezyOdczyt(zWierszy, opis);
    }
}
