#include "core/books/sortowanie_ksiegi.h"
#include "core/books/otwarcie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <algorithm>
#include <functional>
#include <cstdint>
#include <QFile>
#include <optional>
#include <tuple>
#include <gtest/gtest.h>

namespace {
const QString kSukces = QStringLiteral(" Księga uzupełniona wpisami sprzedazy i zakupów i posortowana ");

struct Sortowanie : SrodowiskoTestowe {
    OkresOkna okres;
    ModelKsiegi model;
    explicit Sortowanie(const char* data = "05-03-2021") : SrodowiskoTestowe({.dataListy = data}) {
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        const QString d = QString::fromLatin1(data);
        okres.kontekst = KontekstKsiegiOkresu(stan, OkresKsiegi(d));
        okres.ksiega = KsiegaMiesiecznaDnia(folder.sciezka() + QStringLiteral("/FIRMA"), d, QStringLiteral("202002"));
        QDir().mkpath(okres.ksiega.plik.folder());
    }
    QString nazwa() const { return QStringLiteral("FIRMA\\ksiega\\") + okres.ksiega.plik.nazwa(); }
    // The month file holds `wpisy` and the grid shows it.
    void miesiac(const std::vector<WpisKsiegi>& wpisy) {
        folder.zapiszBajty(nazwa(), BajtyKsiegi(wpisy, okres.ksiega.liczbaPol));
        ASSERT_TRUE(OdswiezKsiege(model, okres.kontekst, okres.ksiega, dialogi));
    }
    // A row a pull appended: day, number, kind and purchases in their columns.
    void pobrany(const char* dzien, const char* nr, const char* rodzaj = "Zakupy", const char* zakup = "10") {
        QStringList k(kKolumnyKsiegi, QStringLiteral(""));
        k[KolumnaPola(2)] = QString::fromUtf8(dzien);
        k[KolumnaPola(3)] = QString::fromUtf8(nr);
        k[KolumnaPola(6)] = QString::fromUtf8(rodzaj);
        k[KolumnaPola(9)] = QString::fromUtf8(zakup);
        model.dopiszKomorki(k);
    }
    QByteArray plik() const { return folder.czytajBajty(nazwa()); }
    std::vector<WpisKsiegi> wpisy() const { return CzytajKsiegeMiesiecznaCala(plik(), okres.ksiega.liczbaPol).rekordy; }
    bool sortuj(const PunktPrzepisania& punkt = {}) {
        return CmdSortuj_Click(stan, okres, model, dialogi, {}, punkt);
    }
};

QStringList Numery(const std::vector<WpisKsiegi>& w) {
    QStringList l;
    for (const auto& x : w) l << x.NrPozycji.tekst() + u':' + x.NrDokumentu.tekst();
    return l;
}
}  // namespace

TEST(SortowanieKsiegi, KolejnoscIPobraneWiersze) {
    const struct {
        const char* opis;
        std::vector<std::pair<const char*, const char*>> wPliku, pobrane;  // (day, number)
        const char* wynik;
    } przypadki[] = {
        {"FV/10 before FV/2", {{"07", "FV/2"}}, {{"07", "FV/10"}}, "1:FV/10|2:FV/2"},
        {"12 before 3", {{"3", "A"}, {"12", "B"}}, {}, "1:B|2:A"},
        {"letter case and equal keys keep their order", {{"05", "fv/1"}, {"05", "FV/1"}}, {{"01", "x"}},
         "1:x|2:fv/1|3:FV/1"},
        {"an empty grid, an empty file", {}, {}, ""},
    };
    for (const auto& p : przypadki) {
        Sortowanie t;
        std::vector<WpisKsiegi> w;
        for (const auto& [d, nr] : p.wPliku)
            w.push_back(WpisTestowy(static_cast<int>(w.size()) + 1, {{2, d}, {3, nr}, {6, "Zakupy"}, {9, "1"}}));
        t.miesiac(w);
        for (const auto& [d, nr] : p.pobrane) t.pobrany(d, nr);
        ASSERT_TRUE(t.sortuj()) << p.opis << t.dialogi.komunikaty().join(u'|').toStdString();
        EXPECT_EQ(Numery(t.wpisy()).join(u'|'), QString::fromUtf8(p.wynik)) << p.opis;
        EXPECT_EQ(t.model.wiersze.size(), t.wpisy().size()) << p.opis;  // reloaded from the file
        for (const auto& r : t.model.wiersze) EXPECT_GE(r.pozycjaWPliku, 0) << p.opis;
        EXPECT_EQ(t.dialogi.zapis().back().tekst, kSukces) << p.opis;
        EXPECT_EQ(t.model.ZapamietanyWiersz, 1) << p.opis;
        EXPECT_FALSE(t.okres.ksiega.kopiaSortowania.istniejePlik()) << p.opis;
    }
}

TEST(SortowanieKsiegi, OdpowiedzNieIBrakujacyPlik) {
    Sortowanie nie;
    nie.miesiac({WpisTestowy(1, {{2, "09"}, {3, "B"}}), WpisTestowy(2, {{2, "01"}, {3, "A"}})});
    nie.pobrany("02", "P");
    const QByteArray przed = nie.plik();
    nie.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(nie.sortuj());
    EXPECT_EQ(nie.plik(), przed);
    EXPECT_EQ(nie.model.wiersze.size(), 3u);
    EXPECT_EQ(nie.dialogi.zapis().size(), 1u);
    EXPECT_EQ(nie.dialogi.zapis()[0].tytul, QStringLiteral("Sortowanie wg. dat"));

    Sortowanie brak;  // no month file yet: made from the grid, with no error
    brak.pobrany("04", "FV/1");
    ASSERT_TRUE(brak.sortuj());
    EXPECT_EQ(Numery(brak.wpisy()).join(u'|'), QStringLiteral("1:FV/1"));
    EXPECT_EQ(brak.dialogi.komunikaty(), (QStringList{QStringLiteral("Sortowanie wg Daty "), kSukces}));
}

TEST(SortowanieKsiegi, PolaZapisywaneZRekordu) {
    // The entry a row writes: (field, record's text, written text).
    const struct {
        const char* opis;
        std::vector<std::pair<int, const char*>> pola;
        std::vector<std::pair<int, const char*>> oczekiwane;
    } przypadki[] = {
        {"an empty kind with purchases 0,50", {{6, ""}, {9, "0,50"}}, {{6, "Zakupy"}, {15, "ZakupFakturo"}, {9, "0,50"}}},
        {"an empty kind without purchases", {{6, ""}, {9, "0"}, {15, "x"}}, {{6, ""}, {15, "x"}, {9, "0,00"}}},
        {"decimal points", {{7, "12.5"}, {9, "12.5"}, {22, "3.25"}}, {{7, "12,5"}, {9, "12,50"}, {22, "3,25"}}},
        {"a tax-free correction", {{6, "KorTAXFREE"}, {7, "100,00"}, {8, "5"}}, {{7, "0"}, {8, "0"}}},
        {"stored remark, address, car cost and NIP",
         {{6, "PozostWydatki"}, {15, "paliwo"}, {5, " 90-001 Łódź"}, {13, "83,63"}, {17, "725-100-20-30"}, {33, "50"}},
         {{15, "paliwo"}, {5, " 90-001 Łódź"}, {13, "83,63"}, {17, "725-100-20-30"}}},
    };
    for (const auto& p : przypadki) {
        WpisKsiegi w = WpisTestowy(7, {{2, "01"}, {3, "A"}});
        for (const auto& [n, t] : p.pola) w.pole(n) = Item::Tekst(QString::fromUtf8(t));
        w.Rezerwa42 = Item::Tekst(QStringLiteral("kopia"));
        const WpisKsiegi z = WpisSortowania(w, 3);
        EXPECT_EQ(z.NrPozycji.tekst(), QStringLiteral("3")) << p.opis;
        EXPECT_TRUE(z.NrPozycji.jestLiczba()) << p.opis;
        for (const auto& [n, t] : p.oczekiwane) EXPECT_EQ(z.pole(n).tekst(), QString::fromUtf8(t)) << p.opis << " " << n;
        EXPECT_EQ(z.Rezerwa42.tekst(), QStringLiteral("kopia")) << p.opis;
    }
    // Through the whole sort, the grid's cells showing something else.
    Sortowanie t;
    WpisKsiegi w = WpisTestowy(1, {{2, "01"}, {3, "A"}, {6, "PozostWydatki"}, {15, "paliwo"}, {5, " 90-001 Łódź"},
                                   {13, "100"}, {17, "725-100-20-30"}, {33, "50"}, {22, "100"}});
    t.miesiac({w});
    ASSERT_TRUE(t.sortuj());
    const WpisKsiegi z = t.wpisy().at(0);
    for (int n : {5, 13, 15, 17}) EXPECT_EQ(z.pole(n).tekst(), w.pole(n).tekst()) << n;
}

TEST(SortowanieKsiegi, ZwrotyIUklad) {
    const QString znaczniki = QString(30, u'x') + QString(105, u' ') + QStringLiteral("Gotowka         ") +
                              QStringLiteral("14-03-2021");
    for (const char* data : {"10-02-2020", "10-03-2020"}) {
        Sortowanie t(data);
        WpisKsiegi w = WpisTestowy(1, {{2, "10"}, {3, "ZwrotPar12"}, {6, "KorektaPrzycho"}});
        w.ZnacznikiJPK = Item::Tekst(znaczniki);
        w.Miejscowosc = Item::Tekst(QStringLiteral("Łódź"));
        t.miesiac({w});
        ASSERT_TRUE(t.sortuj());
        const QByteArray b = t.plik();
        const int pola = QString::fromLatin1(data) == u"10-02-2020" ? 36 : 44;
        ASSERT_TRUE(CzytajKsiegeMiesiecznaCala(b, pola).caly()) << data;
        EXPECT_FALSE(CzytajKsiegeMiesiecznaCala(b, 80 - pola).caly()) << data;
        const QString z = CzytajKsiegeMiesiecznaCala(b, pola).rekordy.at(0).ZnacznikiJPK.tekst();
        EXPECT_EQ(z.left(30), QStringLiteral("          PLPLWEW           00")) << data;
        EXPECT_EQ(z.mid(30), znaczniki.mid(30)) << data;  // payment kind and due date kept
    }
}

TEST(SortowanieKsiegi, DopisaneOdWczytaniaIZmienionyPlik) {
    Sortowanie t;
    t.miesiac({WpisTestowy(1, {{2, "20"}, {3, "FV/1"}})});
    t.pobrany("15", "P/1");
    // the depreciation posting appends after the grid read the file
    DopiszWpisKsiegi(t.okres.ksiega, WpisTestowy(2, {{2, "31"}, {3, "AM/03"}, {6, "PozostWydatki"}, {13, "250"}}));
    ASSERT_TRUE(t.sortuj());
    EXPECT_EQ(Numery(t.wpisy()).join(u'|'), QStringLiteral("1:P/1|2:FV/1|3:AM/03"));

    Sortowanie inny;  // another workstation changed an entry the grid holds
    inny.miesiac({WpisTestowy(1, {{2, "20"}, {3, "FV/1"}}), WpisTestowy(2, {{2, "21"}, {3, "FV/2"}})});
    inny.pobrany("15", "P/1");
    inny.folder.zapiszBajty(inny.nazwa(), BajtyKsiegi({WpisTestowy(1, {{2, "21"}, {3, "FV/2"}})}, 44));
    const QByteArray przed = inny.plik();
    EXPECT_FALSE(inny.sortuj());
    EXPECT_EQ(inny.plik(), przed);
    EXPECT_TRUE(inny.dialogi.pokazano(QStringLiteral("nie ma już w pliku")));
    EXPECT_FALSE(inny.dialogi.pokazano(kSukces));
    EXPECT_EQ(inny.model.wiersze.size(), 3u);
}

TEST(SortowanieKsiegi, PlikZmienionyBezZmianyDlugosci) {
    // Another workstation changed a letter of an entry the grid holds, the file's length kept: the sort refuses.
    for (const char* stary : {"FV/1", "FV/2", "FV/3"}) {
        Sortowanie t;
        t.miesiac({WpisTestowy(1, {{2, "20"}, {3, "FV/1"}, {9, "0,00"}}), WpisTestowy(2, {{2, "02"}, {3, "FV/2"}, {9, "0,00"}}),
                   WpisTestowy(3, {{2, "11"}, {3, "FV/3"}, {9, "0,00"}})});
        QByteArray zmieniony = t.plik();
        zmieniony.replace(stary, QByteArray(stary).replace('V', 'W'));
        t.folder.zapiszBajty(t.nazwa(), zmieniony);
        EXPECT_FALSE(t.sortuj()) << stary;
        EXPECT_EQ(t.plik(), zmieniony) << stary;
        EXPECT_TRUE(t.dialogi.pokazano(QStringLiteral("nie ma już w pliku"))) << stary;
    }
}

TEST(SortowanieKsiegi, BladZapisuNiczegoNieZmienia) {
    Sortowanie t;
    t.miesiac({WpisTestowy(1, {{2, "20"}, {3, "FV/1"}}), WpisTestowy(2, {{2, "02"}, {3, "FV/2"}})});
    t.pobrany("15", "P/1");
    const QByteArray przed = t.plik();
    EXPECT_FALSE(t.sortuj([](const Sciezka&) { throw Blad(61, QStringLiteral("Dysk jest pełny")); }));
    EXPECT_EQ(t.plik(), przed);
    EXPECT_FALSE(t.dialogi.pokazano(kSukces));
    EXPECT_TRUE(t.dialogi.pokazano(QStringLiteral("Dysk jest pełny")));
    ASSERT_EQ(t.model.wiersze.size(), 3u);
    EXPECT_EQ(t.model.wiersze[2].pozycjaWPliku, -1);
    EXPECT_EQ(t.model.wiersze[2].wpis().NrDokumentu.tekst(), QStringLiteral("P/1"));
    EXPECT_FALSE(t.okres.ksiega.kopiaSortowania.istniejePlik());
}

TEST(SortowanieKsiegi, KoniecPoPrzeladowaniuPrzedKomunikatem) {
    // The progress window's closing caption comes once the month is written and shown, before the message,
    // and never after a failure.
    for (const bool awaria : {false, true}) {
        Sortowanie t;
        t.miesiac({WpisTestowy(1, {{2, "20"}, {3, "FV/1"}})});
        t.pobrany("15", "P/1");
        t.dialogi.odpowiedz(Odpowiedz::Tak);
        std::optional<std::pair<std::size_t, std::size_t>> koniec;  // (rows, messages) when it ran
        const PunktPrzepisania punkt = [awaria](const Sciezka&) {
            if (awaria) throw Blad(61, QStringLiteral("Dysk jest pełny"));
        };
        CmdSortuj_Click(t.stan, t.okres, t.model, t.dialogi, {}, punkt,
                        [&] { koniec.emplace(t.model.wiersze.size(), t.dialogi.zapis().size()); });
        if (awaria) {
            EXPECT_FALSE(koniec);
            continue;
        }
        ASSERT_TRUE(koniec);
        EXPECT_EQ(koniec->first, 2u);
        EXPECT_EQ(t.model.wiersze[1].pozycjaWPliku, 1);
        EXPECT_EQ(koniec->second, 1u);  // only the question so far
        EXPECT_EQ(t.dialogi.zapis().back().tekst, kSukces);
    }
}

TEST(SzukanieWpisu, Tabela) {
    // Rows given by (row, column, text); the search marks rows in bold and highlights the first found.
    const struct {
        const char* opis;
        int wierszy;
        std::vector<std::tuple<int, int, const char*>> komorki;
        std::optional<const char*> odpowiedz;  // nullopt: Cancel
        const char* pogrubione;                // the bold rows, "" none
        int pierwszy;
        bool komunikat;
    } przypadki[] = {
        {"an empty answer", 3, {{1, 4, "Nowak"}}, "", "", -1, true},
        {"Cancel", 3, {{1, 4, "Nowak"}}, std::nullopt, "", -1, true},
        {"a header-only grid", 0, {}, "nowak", "", -1, false},
        {"letter case and Polish letters", 3, {{1, 4, "Łódź Żabka"}, {2, 37, "łÓDŹ"}}, "łódź", "12", 1, false},
        {"column before row", 21, {{19, 1, "x725"}, {2, 4, "725y"}, {5, 17, "7251"}}, "725", "2519", 19, false},
        {"not found", 3, {{1, 4, "Nowak"}}, "Kowal", "", -1, false},
    };
    for (const auto& p : przypadki) {
        ModelKsiegi m;
        for (int i = 0; i < p.wierszy; ++i) m.dopiszKomorki(QStringList(kKolumnyKsiegi, QStringLiteral("")));
        for (const auto& [w, c, t] : p.komorki) m.wiersze[static_cast<std::size_t>(w)].komorki[c] = QString::fromUtf8(t);
        if (p.wierszy > 0) m.wiersze[0].pogrubiony = true;  // an earlier search's mark
        DialogiSkryptowe d;
        if (p.odpowiedz)
            d.wpisz(QString::fromUtf8(*p.odpowiedz));
        else
            d.anuluj();
        EXPECT_EQ(cmdSzukajWpisu_Click(m, d), p.pierwszy) << p.opis;
        EXPECT_EQ(d.pokazano(QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?")), p.komunikat) << p.opis;
        if (p.komunikat) continue;
        QString pogrubione;
        for (std::size_t i = 0; i < m.wiersze.size(); ++i)
            if (m.wiersze[i].pogrubiony) pogrubione += QString::number(i);
        EXPECT_EQ(pogrubione, QString::fromUtf8(p.pogrubione)) << p.opis;
        for (std::size_t i = 0; i < m.wiersze.size(); ++i)
            EXPECT_EQ(m.wiersze[i].podswietlony, static_cast<int>(i) == p.pierwszy) << p.opis << " " << i;
    }
    // A second search clears the bold of the first and keeps its highlight.
    ModelKsiegi m;
    for (int i = 0; i < 3; ++i) m.dopiszKomorki(QStringList(kKolumnyKsiegi, QStringLiteral("")));
    m.wiersze[0].komorki[4] = QStringLiteral("Nowak");
    m.wiersze[2].komorki[4] = QStringLiteral("Kowal");
    DialogiSkryptowe d;
    d.wpisz(QStringLiteral("nowak")).wpisz(QStringLiteral("kowal"));
    EXPECT_EQ(cmdSzukajWpisu_Click(m, d), 0);
    EXPECT_EQ(cmdSzukajWpisu_Click(m, d), 2);
    EXPECT_FALSE(m.wiersze[0].pogrubiony);
    EXPECT_TRUE(m.wiersze[0].podswietlony);
    EXPECT_TRUE(m.wiersze[2].pogrubiony && m.wiersze[2].podswietlony);
}

// The month's order against the sort key's texts compared without case, on generated days and numbers with
// letters of both cases, Polish letters, digits, blanks and numbers shorter and longer than the key: the same
// order, equal keys in the order they stood; in a month of a few hundred rows and in one long enough to be sorted
// in runs that are merged.
TEST(SortowanieKsiegi, KolejnoscJakKluczeBezWielkosciLiter) {
    for (const std::size_t wierszy : {std::size_t{600}, std::size_t{30000}}) {
        const QString znaki = QStringLiteral("aAbBzZąĄłŁśŚżŻóÓ0129/ -.");
        std::uint32_t los = 12345;
        const auto nastepny = [&los](std::uint32_t zakres) {
            los = los * 1103515245u + 12345u;
            return (los >> 8) % zakres;
        };
        const auto tekst = [&](std::uint32_t najwiecej) {
            QString t;
            for (std::uint32_t i = nastepny(najwiecej + 1); i > 0; --i)
                t += znaki[static_cast<qsizetype>(nastepny(static_cast<std::uint32_t>(znaki.size())))];
            return t;
        };
        std::vector<WierszKsiegi> wiersze(wierszy);
        for (WierszKsiegi& r : wiersze) {
            r.zmienWpis().Dzien = Item::Tekst(nastepny(4) == 0 ? tekst(22) : tekst(2));
            r.zmienWpis().NrDokumentu = Item::Tekst(tekst(nastepny(3) == 0 ? 20 : 3));
        }
        std::vector<std::size_t> wzor(wiersze.size());
        for (std::size_t i = 0; i < wzor.size(); ++i) wzor[i] = i;
        const auto klucz = [&](std::size_t i) {
            return KluczSortowania(wiersze[i].wpis().Dzien.tekst(), wiersze[i].wpis().NrDokumentu.tekst());
        };
        std::stable_sort(wzor.begin(), wzor.end(), [&](std::size_t a, std::size_t b) {
            return QString::compare(klucz(a), klucz(b), Qt::CaseInsensitive) < 0;
        });
        EXPECT_EQ(KolejnoscSortowania(wiersze), wzor) << wierszy;
    }
}

namespace {
// A month of entries the sort and the save rewrite in every way: decimal points, purchases in and out of their
// written form, a return, an entry without a kind, a tax-free correction, Polish letters, and a record that
// ends with LF alone.
QByteArray MiesiacDoPrzepisania(int liczbaPol) {
    std::vector<WpisKsiegi> w = {
        WpisTestowy(1, {{2, "20"}, {3, "FV/1"}, {6, "Zakupy"}, {9, "12,50"}}),
        WpisTestowy(2, {{2, "03"}, {3, "FV/2"}, {6, "SprzedFakt"}, {7, "12.5"}, {9, "0"}}),
        WpisTestowy(3, {{2, "03"}, {3, "ZwrotPar7"}, {6, "KorektaPrzycho"}, {9, "-3,00"}}),
        WpisTestowy(4, {{2, "15"}, {3, "Łódź/4"}, {6, ""}, {9, "0,50"}}),
        WpisTestowy(5, {{2, "01"}, {3, "T/5"}, {6, " KorTAXFREE"}, {7, "100,00"}}),
        WpisTestowy(6, {{2, "09"}, {3, "FV/6"}, {6, "PozostWydatki"}, {9, "012,50"}, {13, "7,77"}}),
        WpisTestowy(7, {{2, "09"}, {3, "FV/7"}, {6, "Zakupy"}, {9, "1234567890123,45"}}),
        WpisTestowy(8, {{2, "28"}, {3, "FV/8"}, {6, "Zakupy"}, {9, "0,00"}, {4, "Spółka \"Łan\""}}),
        WpisTestowy(9, {{2, "11"}, {3, "FV/9"}, {6, "RODZAJ9"}, {9, "2,00"}}),
        WpisTestowy(10, {{2, "12"}, {3, "NUMER10"}, {6, "Zakupy"}, {9, " 2,00"}}),
    };
    w[7].ZakupTowarow = Item::LiczbaZTekstu(QStringLiteral("5"));
    QByteArray b = BajtyKsiegi(w, liczbaPol);
    // Items as no writer of the program puts them: a kind whose text closes at once, a return's number after a
    // blank.
    b.replace("\"RODZAJ9\"", "\"\"RODZAJ9");
    b.replace("\"NUMER10\"", " \"ZwrotPar10\"");
    const qsizetype trzecia = b.indexOf("\r\n", b.indexOf("\r\n", b.indexOf("\r\n") + 2) + 2);
    b.remove(trzecia, 1);
    return b;
}
}  // namespace

TEST(SortowanieKsiegi, ZapisZWierszyJakZPonownegoOdczytu) {
    for (const char* data : {"05-02-2020", "05-03-2021"}) {
        Sortowanie wzor(data);
        const int n = wzor.okres.ksiega.liczbaPol;
        const QByteArray miesiac = MiesiacDoPrzepisania(n);
        // Each entry's line as the whole rule writes it.
        const auto wpisy = CzytajKsiegeMiesiecznaCala(miesiac, n);
        ASSERT_TRUE(wpisy.caly()) << data;
        QByteArray normalizowane, pelne;
        PisarzRekordow pisarz(normalizowane);
        for (std::size_t i = 0; i < wpisy.rekordy.size(); ++i) {
            QByteArray linia, pelna;
            ZapiszWpisSortowania(linia, wpisy.rekordy[i], static_cast<int>(i) + 1, n);
            ZapiszWpisKsiegi(pelna, WpisSortowania(wpisy.rekordy[i], static_cast<int>(i) + 1), n);
            EXPECT_EQ(linia, pelna) << data << " " << i;
            ZapiszWpisNormalizowany(pisarz, wpisy.rekordy[i], n);
            WpisKsiegi w = wpisy.rekordy[i];
            NormalizujKwotyWpisu(w);
            ZapiszWpisKsiegi(pelne, w, n);
            // From the bytes the entry stands in, which vouch for it.
            const WpisKsiegi& z = wpisy.rekordy[i];
            const bool wMiejscu =
                WpisWMiejscu(z, z.NrPozycji.surowe().data(), miesiac.constData() + miesiac.size(), n);
            EXPECT_TRUE(wMiejscu) << data << " " << i;
            if (!wMiejscu) continue;
            QByteArray zMiejsca, normalizowany, wzorNormalizowanego;
            ZapiszWpisSortowaniaWMiejscu(zMiejsca, z, static_cast<int>(i) + 1, n);
            EXPECT_EQ(zMiejsca, pelna) << data << " " << i;
            ZapiszWpisNormalizowanyWMiejscu(normalizowany, z, n);
            ZapiszWpisKsiegi(wzorNormalizowanego, w, n);
            EXPECT_EQ(normalizowany, wzorNormalizowanego) << data << " " << i;
        }
        pisarz.zakoncz();
        EXPECT_EQ(normalizowane, pelne) << data;

        // The sort of the rows of the load that read those bytes writes what a sort that splits the file again
        // writes; so does a sort after the rows changed, which must split it again.
        const auto posortuj = [&](const std::function<void(ModelKsiegi&)>& zmiana) {
            Sortowanie t(data);
            t.folder.zapiszBajty(t.nazwa(), miesiac);
            EXPECT_TRUE(OdswiezKsiege(t.model, t.okres.kontekst, t.okres.ksiega, t.dialogi));
            zmiana(t.model);
            const bool posortowano = t.sortuj();
            return std::pair{posortowano, t.plik()};
        };
        const auto zWierszy = posortuj([&](ModelKsiegi& m) { EXPECT_TRUE(m.wpisyZrodla(miesiac, n)) << data; });
        const auto zPliku = posortuj([](ModelKsiegi& m) { m.porzucZrodlo(); });
        EXPECT_TRUE(zWierszy.first && zPliku.first) << data;
        EXPECT_EQ(zWierszy.second, zPliku.second) << data;
        // So does the sort of rows that split no entry, whose lines go out from the bytes they stand in.
        EXPECT_EQ(posortuj([](ModelKsiegi&) {}), zPliku) << data;
        // A row left out of the grid comes back from the file; a row changed in the grid is no longer the file's.
        const auto bezWiersza = posortuj([](ModelKsiegi& m) { m.wiersze.erase(m.wiersze.begin()); });
        EXPECT_EQ(bezWiersza, zWierszy) << data;
        const auto zmieniony = posortuj([](ModelKsiegi& m) { m.wiersze[2].zmienWpis().Uwagi = Item::Tekst(QStringLiteral("x")); });
        EXPECT_FALSE(zmieniony.first) << data;
        EXPECT_EQ(zmieniony.second, miesiac) << data;
        const auto podwojony = posortuj([](ModelKsiegi& m) { m.wiersze.push_back(m.wiersze[1]); });
        EXPECT_EQ(podwojony, posortuj([](ModelKsiegi& m) {
                      m.porzucZrodlo();
                      m.wiersze.push_back(m.wiersze[1]);
                  })) << data;
    }
}
