#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/parties/obsluga_kontrahentow.h"
#include "core/parties/porzadek_partnerow.h"
#include "support/inne_stanowisko.h"
#include "support/kontrahenci_testowi.h"

#include <QCollator>
#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {
QStringList Nazwy(const std::vector<Kontrahent>& rekordy) {
    QStringList n;
    for (const Kontrahent& k : rekordy) n << k.Nazwa.tekst() + u'/' + k.NazwaCd.tekst();
    return n;
}

QStringList Numery(const std::vector<Kontrahent>& rekordy) {
    QStringList n;
    for (const Kontrahent& k : rekordy) n << k.Nr.tekst();
    return n;
}

// Items 2 to 29 of a record, as written.
QByteArray BezNumeru(const Kontrahent& k) {
    Kontrahent bez = k;
    bez.Nr = Item();
    QByteArray b;
    ZapiszRekord(b, bez, Ksztalt::PozycjaNaWiersz);
    return b;
}
// The order of the rule itself: numbers first by value, then the Polish collator, equal names in file order.
std::vector<std::size_t> PorzadekKolatora(const std::vector<QString>& nazwy) {
    QCollator kolator(QLocale(QLocale::Polish, QLocale::Poland));
    kolator.setCaseSensitivity(Qt::CaseSensitive);
    std::vector<std::size_t> wzor(nazwy.size());
    std::iota(wzor.begin(), wzor.end(), std::size_t{0});
    std::stable_sort(wzor.begin(), wzor.end(), [&](std::size_t a, std::size_t b) {
        const bool la = JestLiczbaRegionalna(nazwy[a]), lb = JestLiczbaRegionalna(nazwy[b]);
        if (la != lb) return la;
        if (la) return LiczbaRegionalna(nazwy[a]) < LiczbaRegionalna(nazwy[b]);
        return kolator.compare(nazwy[a], nazwy[b]) < 0;
    });
    return wzor;
}
}  // namespace

TEST(PorzadekWgNazwy, PolskiPorzadekLiczbyWgWartosciRowneWKolejnosciPliku) {
    const std::vector<QString> nazwy = {QStringLiteral("Żabka"), QStringLiteral("Łącki"), QStringLiteral("10"),
                                        QStringLiteral("Lasek"), QStringLiteral("Ćma"),   QStringLiteral("9"),
                                        QStringLiteral("Lasek"), QStringLiteral("Cebula"), QStringLiteral("Zięba")};
    const std::vector<std::size_t> p = PorzadekWgNazwy(nazwy);
    QStringList wynik;
    for (std::size_t i : p) wynik << nazwy[i] + QString::number(i);
    EXPECT_EQ(wynik, (QStringList{"95", "102", "Cebula7", "Ćma4", "Lasek3", "Lasek6", "Łącki1", "Zięba8", "Żabka0"}));
}

// Names of letters, digits and blanks are ordered by their letters where those tell them apart, every other
// pair by the collator: the order is the collator's on names of every kind, equal names in file order.
TEST(PorzadekWgNazwy, JakPorzadekSamegoKolatora) {
    const QString znaki = QStringLiteral("aAbBcCdlLnoOsSzZ ąĄćĆęĘłŁńŃóÓśŚźŹżŻ0129.-éü");
    std::mt19937 los(44);
    std::vector<QString> nazwy;
    for (int i = 0; i < 3000; ++i) {
        QString n;
        for (int d = static_cast<int>(los() % 7); d > 0; --d) n += znaki[static_cast<qsizetype>(los() % znaki.size())];
        nazwy.push_back(n);
    }
    EXPECT_EQ(PorzadekWgNazwy(nazwy), PorzadekKolatora(nazwy));
}

// Long names that share long beginnings and differ in one place, before, at and after every tenth character,
// or in their length alone: the order is still the collator's.
TEST(PorzadekWgNazwy, DlugieNazwyJakKolator) {
    const QString poczatki[] = {QStringLiteral("Hurtownia Spożywcza "), QStringLiteral("Hurtownia Spożywcza"),
                                QStringLiteral("Przedsiębiorstwo Handlowe Łódź "), QStringLiteral("Przedsiębiorstwo"),
                                QStringLiteral("ABCDEFGHIJ"), QStringLiteral("abcdefghij"), QString()};
    const QString znaki = QStringLiteral("aAzZ ąĄżŻ09é.");
    std::mt19937 los(4404);
    std::vector<QString> nazwy;
    for (int i = 0; i < 4000; ++i) {
        QString n = poczatki[los() % std::size(poczatki)];
        for (int d = static_cast<int>(los() % 13); d > 0; --d) n += znaki[static_cast<qsizetype>(los() % znaki.size())];
        if (los() % 3 == 0 && !n.isEmpty()) n[static_cast<qsizetype>(los() % n.size())] = znaki[static_cast<qsizetype>(los() % 9)];
        nazwy.push_back(n);
    }
    EXPECT_EQ(PorzadekWgNazwy(nazwy), PorzadekKolatora(nazwy));
}

// Names given as their bytes in the file (as the sort of the supplier file gives them, a run of records after
// another joined in file order) are ordered as their texts are by the collator: bytes of every kind (blanks,
// digits that make a number, the Polish letters of the code page, other letters, signs, the bytes the code page
// leaves undefined), long names that share their first thirty characters, some names given as texts among them.
TEST(PorzadekWgNazwy, NazwyZBajtowPlikuJakTekstyKolatora) {
    const QByteArray bajty = QByteArray("aAbBzZ  019.,-+") + "\xb9\xa5\xe6\xc6\xea\xca\xb3\xa3\xf1\xd1\xf3\xd3\x9c\x8c\x9f\x8f\xbf\xaf" +
                             "\xe9\xfc\xe4\x81\x98\"";
    const QByteArray poczatki[] = {"", "Hurtownia Spo\xbfywcza ", "Przedsi\xea" "biorstwo Handlowe \xa3\xf3" "d\x9f ",
                                   "  12", "-3,5", "\xaf" "abka", "ABCDEFGHIJabcdefghijABCDEFGHIJ"};
    std::mt19937 los(1250);
    for (int przebieg = 0; przebieg < 4; ++przebieg) {
        std::vector<QByteArray> nazwy;
        for (int i = 0; i < 3000; ++i) {
            QByteArray n = poczatki[los() % std::size(poczatki)];
            for (int d = static_cast<int>(los() % 9); d > 0; --d) n += bajty[static_cast<qsizetype>(los() % bajty.size())];
            nazwy.push_back(n);
        }
        std::vector<QString> teksty;
        for (const QByteArray& n : nazwy) teksty.push_back(ZWindows1250(n));
        // The keys made in runs of random length, each joined after the ones before; every ninth name as its text.
        KluczeNazw klucze;
        for (std::size_t i = 0; i < nazwy.size();) {
            KluczeNazw bieg;
            for (const std::size_t koniec = std::min(nazwy.size(), i + los() % 400); i < koniec || bieg.size() == 0; ++i) {
                if (i % 9 == 0)
                    bieg.dodaj(teksty[i]);
                else
                    bieg.dodaj(QByteArrayView(nazwy[i]));
            }
            klucze.dolacz(std::move(bieg));
        }
        ASSERT_EQ(klucze.size(), nazwy.size());
        EXPECT_EQ(PorzadekWgNazwy(std::move(klucze)), PorzadekKolatora(teksty)) << przebieg;
    }
}

TEST(SortujKontrahentow, NumeryOdJedynkiWKolejnosciNazw) {
    FirmaKontrahentow s;
    std::vector<Kontrahent> rekordy = {RekordKontrahenta(3, {QStringLiteral("Zenon")}),
                                       RekordKontrahenta(7, {QStringLiteral("Łukasz")}),
                                       RekordKontrahenta(9, {QStringLiteral("Adam")})};
    s.zapiszBajty(ZapiszKontrahentow(rekordy));
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(SortujKontrahentow(s.stan, s.dialogi));
    const std::vector<Kontrahent> po = s.rekordy();
    EXPECT_EQ(Nazwy(po), (QStringList{"Adam/", "Łukasz/", "Zenon/"}));
    EXPECT_EQ(Numery(po), (QStringList{"1", "2", "3"}));
    // Items 2 to 29 go over as read.
    EXPECT_EQ(BezNumeru(po[0]), BezNumeru(rekordy[2]));
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Zbior posortowany i zapisany! "));
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\kontrah\\kontrahTM.dta")).istniejePlik());

    // No: nothing happens.
    FirmaKontrahentow t;
    t.zapiszBajty(ZapiszKontrahentow(rekordy));
    t.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(SortujKontrahentow(t.stan, t.dialogi));
    EXPECT_EQ(t.bajty(), ZapiszKontrahentow(rekordy));
}

// Records whose items stand as the writer puts them go over as a copy of their bytes, the others item by item:
// either way the file is what the records read, put in name order with item 1 numbered anew, write.
TEST(SortujKontrahentow, PlikWKazdymUkladzieJakZapisRekordow) {
    const QByteArray zapisane = BajtyKontrahentow({{"Zenon"}, {"Adam"}, {"Łukasz"}, {"Adam"}});
    QByteArray lf = zapisane;
    lf.replace("\r\n", "\n");
    QByteArray mieszane = zapisane;  // the second record's first items on one line, an empty item 3 in the fourth
    const qsizetype drugi = mieszane.indexOf("\r\n\"Adam\"") + 2;
    mieszane.replace(mieszane.indexOf("\r\n", drugi), 2, ",");
    mieszane.replace(mieszane.lastIndexOf("\"Adam\"\r\n") + 8, 2, "");
    QByteArray cr = zapisane;
    cr.replace("\r\n", "\r");
    QByteArray razem = zapisane;  // the third record's number and name on one line, a text of the first with a comma
    const qsizetype trzeci = razem.indexOf("\r\n3\r\n") + 2;
    razem.replace(trzeci + 1, 2, ",");
    razem.replace("\"Zenon\"", "\"Zenon, syn\"");
    QByteArray otwarty = zapisane;  // an item of the second record without its closing quote
    otwarty.replace("\"Adam\"\r\n", "\"Adam\r\n");
    // Thousands of records, put in place a run after another: every hundredth with its name and the item after
    // it on one line, so that it is written item by item.
    std::vector<KontrahentTestowy> wiele;
    for (int i = 0; i < 9000; ++i) wiele.push_back({QStringLiteral("Firma %1").arg((i * 7919) % 9000)});
    QByteArray duzo = BajtyKontrahentow(wiele);
    for (int i = 0; i < 9000; i += 100) {
        const qsizetype nazwa = duzo.indexOf((u'"' + wiele[static_cast<std::size_t>(i)].nazwa + u'"').toLatin1());
        duzo.replace(duzo.indexOf("\r\n", nazwa), 2, ",");
    }
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {{"as written", zapisane},
                     {"LF", lf},
                     {"CR", cr},
                     {"mixed", mieszane},
                     {"with an end mark", zapisane + "\x1a"},
                     {"number and name on one line", razem},
                     {"an unclosed quote", otwarty},
                     {"the last line end missing", zapisane.chopped(2)},
                     {"the last item after a comma at the end", zapisane.chopped(2) + ","},
                     {"blank lines at the end", zapisane + "\r\n \r\n"},
                     {"thousands of records, some not as written", duzo}};
    for (const auto& p : przypadki) {
        const OdczytKontrahentow odczyt = CzytajKontrahentow(p.bajty);
        ASSERT_TRUE(odczyt.caly()) << p.opis;
        std::vector<QString> nazwy;
        for (const Kontrahent& k : odczyt.rekordy) nazwy.push_back(k.Nazwa.tekst());
        std::vector<Kontrahent> wzor = WedlugPozycji(odczyt.rekordy, PorzadekWgNazwy(nazwy));
        PrzenumerujKontrahentow(wzor);

        FirmaKontrahentow s;
        s.zapiszBajty(p.bajty);
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        ASSERT_TRUE(SortujKontrahentow(s.stan, s.dialogi)) << p.opis;
        EXPECT_EQ(s.bajty(), ZapiszKontrahentow(wzor)) << p.opis;
    }
}

// Large files, indexed a piece after another: forms the pass must take up exactly as one reader does (LF and CR
// endings, a last item cut short), and files the sort must leave as they are, naming the record the reading
// stopped at as CzytajKontrahentow does: a bad number in the first record, early, far on and in the last record
// (whole or cut), a cut last record, blank lines amid the records.
TEST(SortujKontrahentow, DuzyPlikWBiegachJakJedenOdczyt) {
    std::vector<KontrahentTestowy> wiele;
    for (int i = 0; i < 12000; ++i) wiele.push_back({QStringLiteral("Dostawca %1").arg((i * 7919) % 12000)});
    const QByteArray duzo = BajtyKontrahentow(wiele);
    const auto numerZlym = [&](int rekord) {  // record `rekord` (from 1) with a number of letters
        QByteArray b = duzo;
        const QByteArray nr = "\r\n" + QByteArray::number(rekord) + "\r\n";
        const qsizetype p = rekord == 1 ? 0 : b.indexOf(nr) + 2;
        b.replace(p, QByteArray::number(rekord).size(), "x1");
        return b;
    };
    QByteArray lf = duzo;
    lf.replace("\r\n", "\n");
    QByteArray cr = duzo;
    cr.replace("\r\n", "\r");
    QByteArray puste = duzo;
    puste.insert(puste.indexOf("\r\n6000\r\n") + 2, "\r\n  \r\n");
    const struct {
        const char* opis;
        QByteArray bajty;
        int przerwany;  // the record the reading stops at; 0: none
    } przypadki[] = {{"LF", lf, 0},
                     {"CR", cr, 0},
                     {"the last line end missing", duzo.chopped(2), 0},
                     {"a bad number in the first record", numerZlym(1), 1},
                     {"a bad number in the first run", numerZlym(3), 3},
                     {"a bad number in a later run", numerZlym(9000), 9000},
                     {"a bad number in the last record", numerZlym(12000), 12000},
                     {"the last record cut", duzo.chopped(40), 12000},
                     {"the last record cut, its number bad", numerZlym(12000).chopped(40), 12000},
                     {"blank lines amid the records", puste, 6000}};
    for (const auto& p : przypadki) {
        const OdczytKontrahentow odczyt = CzytajKontrahentow(p.bajty);
        ASSERT_EQ(odczyt.rekordPrzerwania, p.przerwany) << p.opis;
        FirmaKontrahentow s;
        s.zapiszBajty(p.bajty);
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        const bool posortowany = SortujKontrahentow(s.stan, s.dialogi);
        EXPECT_EQ(posortowany, odczyt.caly()) << p.opis;
        if (odczyt.caly()) {
            std::vector<QString> nazwy;
            for (const Kontrahent& k : odczyt.rekordy) nazwy.push_back(k.Nazwa.tekst());
            std::vector<Kontrahent> wzor = WedlugPozycji(odczyt.rekordy, PorzadekWgNazwy(nazwy));
            PrzenumerujKontrahentow(wzor);
            EXPECT_EQ(s.bajty(), ZapiszKontrahentow(wzor)) << p.opis;
        } else {
            EXPECT_EQ(s.bajty(), p.bajty) << p.opis;
            EXPECT_TRUE(s.dialogi.komunikaty().back().contains(
                QStringLiteral("rekordzie nr %1.").arg(odczyt.rekordPrzerwania)))
                << p.opis << " " << s.dialogi.komunikaty().back().toStdString();
        }
    }
}

TEST(UsunKontrahenta, WierszDrugiZPieciu) {
    FirmaKontrahentow s;
    s.zapisz({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
    const std::vector<Kontrahent> przed = s.rekordy();
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(UsunKontrahenta(s.stan, s.dialogi, 2, przed[1]));
    const std::vector<Kontrahent> po = s.rekordy();
    EXPECT_EQ(Nazwy(po), (QStringList{"A/", "C/", "D/", "E/"}));
    EXPECT_EQ(Numery(po), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 2);
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Rekord usuniety !"));
}

TEST(UsunKontrahenta, InnyRekordNaMiejscuNieJestUsuwany) {
    const struct {
        const char* opis;
        int wiersz;
        std::function<void(FirmaKontrahentow&)> zmiana;
    } przypadki[] = {
        {"no row chosen", 0, {}},
        {"the file was sorted meanwhile", 2, [](FirmaKontrahentow& s) { s.zapisz({{"A"}, {"C"}, {"B"}}); }},
        {"the row is past the file's end", 2, [](FirmaKontrahentow& s) { s.zapisz({{"A"}}); }},
    };
    for (const auto& p : przypadki) {
        FirmaKontrahentow s;
        s.zapisz({{"A"}, {"B"}, {"C"}});
        const Kontrahent wiersz = s.rekordy()[1];
        if (p.zmiana) p.zmiana(s);
        const QByteArray przed = s.bajty();
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        EXPECT_FALSE(UsunKontrahenta(s.stan, s.dialogi, p.wiersz, wiersz)) << p.opis;
        EXPECT_EQ(s.bajty(), przed) << p.opis;
        EXPECT_FALSE(s.dialogi.komunikaty().contains(QStringLiteral("Rekord usuniety !"))) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty().back().startsWith(QStringLiteral("Nie znaleziono"))) << p.opis;
    }
}

TEST(UsunPodwojneKontrahentow, PrzebiegPoSasiednich) {
    const QString nip = QStringLiteral("5260250995"), nipKreski = QStringLiteral("526-025-09-95");
    const struct {
        const char* opis;
        std::vector<KontrahentTestowy> plik;
        QString kolumna;
        QStringList zostaja;
    } przypadki[] = {
        {"a run of three names keeps its first", {{"A"}, {"A"}, {"A"}}, "1", {"A/"}},
        {"the last pair is compared too", {{"A"}, {"B"}, {"B"}}, "1", {"A/", "B/"}},
        {"one surname, two first names", {{"Nowak", "Jan"}, {"Nowak", "Piotr"}, {"Nowak", "Piotr"}}, "1",
         {"Nowak/Jan", "Nowak/Piotr"}},
        {"letter case and trailing blanks count", {{"Nowak"}, {"NOWAK"}, {"Nowak "}}, "1",
         {"Nowak/", "NOWAK/", "Nowak /"}},
        {"NIPs with dashes remove nothing", {{"A", {}, nipKreski}, {"B", {}, nipKreski}, {"C", {}, nipKreski}}, "7",
         {"A/", "B/", "C/"}},
        {"a row without a NIP ends a run", {{"A", {}, nip}, {"B"}, {"C", {}, nip}, {"D", {}, nip}}, " 7 ",
         {"A/", "B/", "C/"}},
        {"any other column", {{"A", {}, {}, "V", "X"}, {"B", {}, {}, "V", "X"}, {"C", {}, {}, "V", "Y"}}, "15",
         {"A/", "C/"}},
    };
    for (const auto& p : przypadki) {
        FirmaKontrahentow s;
        s.zapisz(p.plik);
        s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(p.kolumna);
        ASSERT_TRUE(UsunPodwojneKontrahentow(s.stan, s.dialogi)) << p.opis;
        const std::vector<Kontrahent> po = s.rekordy();
        EXPECT_EQ(Nazwy(po), p.zostaja) << p.opis;
        EXPECT_EQ(Numery(po).size(), p.zostaja.size()) << p.opis;
        EXPECT_EQ(po.back().Nr.tekst(), QString::number(p.zostaja.size())) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Podwójne wpisy Usuniete !")) << p.opis;
    }
}

TEST(UsunPodwojneKontrahentow, OdpowiedziKtoreNicNieZmieniaja) {
    const struct {
        const char* opis;
        std::function<void(DialogiSkryptowe&)> skrypt;
        QStringList komunikaty;
    } przypadki[] = {
        {"not sorted yet", [](DialogiSkryptowe& d) { d.odpowiedz(Odpowiedz::Nie); }, {}},
        {"column 0", [](DialogiSkryptowe& d) { d.odpowiedz(Odpowiedz::Tak).wpisz("0"); },
         {QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?")}},
        {"not a number", [](DialogiSkryptowe& d) { d.odpowiedz(Odpowiedz::Tak).wpisz("NIP"); }, {}},
        {"cancel", [](DialogiSkryptowe& d) { d.odpowiedz(Odpowiedz::Tak).anuluj(); }, {}},
        {"past the last column", [](DialogiSkryptowe& d) { d.odpowiedz(Odpowiedz::Tak).wpisz("29"); }, {}},
    };
    for (const auto& p : przypadki) {
        FirmaKontrahentow s;
        s.zapisz({{"B"}, {"A"}, {"A"}});
        const QByteArray przed = s.bajty();
        p.skrypt(s.dialogi);
        EXPECT_FALSE(UsunPodwojneKontrahentow(s.stan, s.dialogi)) << p.opis;
        EXPECT_EQ(s.bajty(), przed) << p.opis;
        QStringList pokazane = s.dialogi.komunikaty();
        pokazane.removeFirst();  // the question
        EXPECT_EQ(pokazane, p.komunikaty) << p.opis;
    }
}

TEST(ObslugaKontrahentow, PlikNiepelnyAlboPrzerwanyZapisZostawiaZbiorCaly) {
    using Operacja = std::function<bool(FirmaKontrahentow&, const PunktPrzepisania&)>;
    const struct {
        const char* opis;
        Operacja operacja;
    } operacje[] = {
        {"sort", [](FirmaKontrahentow& s, const PunktPrzepisania& p) {
             s.dialogi.odpowiedz(Odpowiedz::Tak);
             return SortujKontrahentow(s.stan, s.dialogi, p);
         }},
        {"delete", [](FirmaKontrahentow& s, const PunktPrzepisania& p) {
             s.dialogi.odpowiedz(Odpowiedz::Tak);
             return UsunKontrahenta(s.stan, s.dialogi, 1, s.rekordy()[0], p);
         }},
        {"duplicates", [](FirmaKontrahentow& s, const PunktPrzepisania& p) {
             s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz("1");
             return UsunPodwojneKontrahentow(s.stan, s.dialogi, p);
         }},
    };
    for (const auto& o : operacje) {
        // The last record cut short: said with its number, nothing written.
        FirmaKontrahentow s;
        const QByteArray uciety = BajtyKontrahentow({{"B"}, {"A"}, {"A"}}).chopped(30);
        s.zapiszBajty(uciety);
        EXPECT_FALSE(o.operacja(s, {})) << o.opis;
        EXPECT_EQ(s.bajty(), uciety) << o.opis;
        EXPECT_TRUE(s.dialogi.komunikaty().back().contains(QStringLiteral("rekordzie nr 3"))) << o.opis;

        // A rewrite stopped before the new file takes the old one's place.
        FirmaKontrahentow t;
        t.zapisz({{"B"}, {"A"}, {"A"}});
        const QByteArray caly = t.bajty();
        const PunktPrzepisania przerwij = [](const Sciezka& tymczasowy) {
            throw Blad(NumerBledu::BladDostepu, QStringLiteral("przerwano"), tymczasowy.pelna());
        };
        EXPECT_FALSE(o.operacja(t, przerwij)) << o.opis;
        EXPECT_EQ(t.bajty(), caly) << o.opis;
        EXPECT_TRUE(t.dialogi.komunikaty().back().startsWith(QStringLiteral("Bład nr 75"))) << o.opis;
    }
}

TEST(ObslugaKontrahentow, ZmianaInnegoStanowiskaWTrakcieNieGinie) {
    // A supplier another workstation adds while the sort or a deletion runs is in the file afterwards.
    const QByteArray dopisany = ZapiszKontrahentow({RekordKontrahenta(4, {QStringLiteral("Nowak")})});
    {
        FirmaKontrahentow s;
        s.zapisz({{"Zenon"}, {"Adam"}, {"Łukasz"}});
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        bool posortowano = false;
        ZmianaInnegoStanowiskaWTrakcie(s.plik(), dopisany, [&] { posortowano = SortujKontrahentow(s.stan, s.dialogi); });
        ASSERT_TRUE(posortowano);
        EXPECT_EQ(Nazwy(s.rekordy()), (QStringList{"Adam/", "Łukasz/", "Nowak/", "Zenon/"}));
    }
    {
        FirmaKontrahentow s;
        s.zapisz({{"A"}, {"B"}, {"C"}});
        const std::vector<Kontrahent> przed = s.rekordy();
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        bool usunieto = false;
        ZmianaInnegoStanowiskaWTrakcie(s.plik(), dopisany, [&] { usunieto = UsunKontrahenta(s.stan, s.dialogi, 2, przed[1]); });
        ASSERT_TRUE(usunieto);
        EXPECT_EQ(Nazwy(s.rekordy()), (QStringList{"A/", "C/", "Nowak/"}));
        EXPECT_EQ(Numery(s.rekordy()), (QStringList{"1", "2", "3"}));
    }
}
