// The codec's reader and writer against a small reference that keeps the rules of the data files in their
// plainest form, one byte at a time: quotes, commas, CR LF / LF / CR line ends taken as commas, a text
// without its closing quote, the end-of-file mark, cut records. Both are fed every fixture file, the fuzz
// corpus and generated files, and must agree on every item's bytes, form and text, on every record's fields
// and on every record written back, whichever way the reader scans (AVX2, SSE2, byte by byte).
#include "core/common/kodowanie.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"
#include "support/folder_testowy.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>

namespace {

// ---- the reference

bool Odstep(char c) { return c == ' ' || c == '\t'; }
bool KoniecLinii(char c) { return c == '\r' || c == '\n'; }

struct PozycjaWzorca {
    qsizetype od = -1, dl = 0;  // od -1: the empty item past the end
    bool urwana = true;
};

class CzytnikWzorcowy {
public:
    explicit CzytnikWzorcowy(const QByteArray& d) : d_(d) {}
    bool koniec() const {
        for (qsizetype p = poz_; p < d_.size(); ++p)
            if (!Odstep(d_[p]) && !KoniecLinii(d_[p]) && d_[p] != '\x1a') return false;
        return true;
    }
    bool wyczerpany() const { return poz_ >= d_.size() && !poPrzecinku_; }
    qsizetype pozycja() const { return poz_; }
    PozycjaWzorca nastepny() {
        PozycjaWzorca w;
        poPrzecinku_ = false;
        const qsizetype n = d_.size();
        if (poz_ >= n) return w;
        w.od = poz_;
        qsizetype q = poz_;
        bool otwarty = false;
        while (q < n && Odstep(d_[q])) ++q;
        if (q < n && d_[q] == '"') {
            ++q;
            while (q < n && d_[q] != '"' && !KoniecLinii(d_[q])) ++q;
            if (q < n && d_[q] == '"') ++q;
            else otwarty = true;
        }
        while (q < n && d_[q] != ',' && !KoniecLinii(d_[q])) ++q;
        w.dl = q - w.od;
        const bool separator = q < n;
        if (q < n && d_[q] == ',') {
            ++q;
            poPrzecinku_ = true;
        } else if (q < n && d_[q] == '\r') {
            ++q;
            if (q < n && d_[q] == '\n') ++q;
        } else if (q < n && d_[q] == '\n') {
            ++q;
        }
        poz_ = q;
        w.urwana = !separator || otwarty;
        return w;
    }

private:
    const QByteArray& d_;
    qsizetype poz_ = 0;
    bool poPrzecinku_ = false;
};

// The form and the value's bytes of an item's raw bytes.
Item::Forma FormaWzorca(QByteArrayView s) {
    qsizetype p = 0;
    while (p < s.size() && Odstep(s[p])) ++p;
    if (p == s.size()) return Item::Forma::Pusty;
    return s[p] == '"' ? Item::Forma::Tekst : Item::Forma::Liczba;
}
QByteArrayView WartoscWzorca(QByteArrayView s) {
    qsizetype p = 0;
    while (p < s.size() && Odstep(s[p])) ++p;
    if (p < s.size() && s[p] == '"') {
        qsizetype q = p + 1;
        while (q < s.size() && s[q] != '"') ++q;
        return s.sliced(p + 1, q - p - 1);
    }
    qsizetype e = s.size();
    while (e > p && Odstep(s[e - 1])) --e;
    return s.sliced(p, e - p);
}

// A record written item by item: joined by commas on a line, or an item to a line.
void ZapiszWzorcowo(QByteArray& w, const std::vector<QByteArrayView>& pola, Ksztalt ksztalt) {
    for (std::size_t i = 0; i < pola.size(); ++i) {
        if (ksztalt == Ksztalt::WierszNaRekord && i) w += ',';
        w += pola[i];
        if (ksztalt == Ksztalt::PozycjaNaWiersz) w += "\r\n";
    }
    if (ksztalt == Ksztalt::WierszNaRekord) w += "\r\n";
}

// ---- the comparison

// Walks both readers over the bytes, item by item, and a few steps past the end.
void PorownajCzytanie(const QByteArray& bajty, const std::string& nazwa) {
    SCOPED_TRACE(nazwa);
    CzytnikPozycji czytnik(bajty);
    CzytnikWzorcowy wzorzec(bajty);
    const QByteArray kopia = bajty;  // the bytes the reference reads, untouched by the reader
    for (int krok = 0, poZakonczeniu = 0; poZakonczeniu < 3; ++krok) {
        ASSERT_EQ(czytnik.koniec(), wzorzec.koniec()) << "krok " << krok;
        ASSERT_EQ(czytnik.wyczerpany(), wzorzec.wyczerpany()) << "krok " << krok;
        if (wzorzec.wyczerpany()) ++poZakonczeniu;
        const Item item = czytnik.nastepny();
        const PozycjaWzorca w = wzorzec.nastepny();
        ASSERT_EQ(czytnik.pozycja(), wzorzec.pozycja()) << "krok " << krok;
        ASSERT_EQ(czytnik.ostatniaUrwana(), w.urwana) << "krok " << krok;
        const QByteArrayView surowe = w.od < 0 ? QByteArrayView() : QByteArrayView(kopia).sliced(w.od, w.dl);
        ASSERT_EQ(item.surowe(), surowe) << "krok " << krok;
        ASSERT_EQ(item.forma(), FormaWzorca(surowe)) << "krok " << krok;
        ASSERT_EQ(item.wartoscBajty(), WartoscWzorca(surowe)) << "krok " << krok;
        ASSERT_EQ(item.tekst(), ZWindows1250(WartoscWzorca(surowe))) << "krok " << krok;
    }
}

struct Rekord3 {
    Item a, b, c;
    TORVAN_POLA(a, b, c)
};
struct Rekord19 {
    Item f[19];
    TORVAN_POLA(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15],
                f[16], f[17], f[18])
};
struct Rekord1 {
    Item a;
    TORVAN_POLA(a)
};

// The records of the bytes as the reference reads them: a record is whole when it had an item for every field
// and its last item was not cut short; reading stops after the first record that is not.
struct OdczytWzorcowy {
    std::vector<std::vector<PozycjaWzorca>> rekordy;
    std::vector<qsizetype> starty, konce;  // where each record starts, and where the reader stands after it
    bool urwany = false;
};
// `urwanaTnie` false: the rule of CzytajZbior, where a record with every item is whole even when its last item
// is cut short.
OdczytWzorcowy CzytajWzorcowo(const QByteArray& bajty, int pol, bool urwanaTnie = true) {
    OdczytWzorcowy wynik;
    CzytnikWzorcowy wzorzec(bajty);
    while (!wzorzec.koniec()) {
        wynik.starty.push_back(wzorzec.pozycja());
        auto& rekord = wynik.rekordy.emplace_back();
        bool urwana = false;
        while (static_cast<int>(rekord.size()) < pol && !wzorzec.wyczerpany()) {
            rekord.push_back(wzorzec.nastepny());
            urwana = rekord.back().urwana;
        }
        wynik.konce.push_back(wzorzec.pozycja());
        if (static_cast<int>(rekord.size()) < pol || (urwana && urwanaTnie)) {
            wynik.urwany = true;
            break;
        }
    }
    return wynik;
}

// The codec's records hold the reference's items field by field, the fields past a cut end empty.
template <class Rekord>
void PorownajRekordy(const QByteArray& bajty, const std::string& nazwa) {
    SCOPED_TRACE(nazwa);
    const OdczytRekordow<Rekord> odczyt = CzytajRekordy<Rekord>(bajty);
    const OdczytWzorcowy wzorzec = CzytajWzorcowo(bajty, LiczbaPol<Rekord>());
    ASSERT_EQ(odczyt.urwany, wzorzec.urwany);
    ASSERT_EQ(odczyt.rekordy.size(), wzorzec.rekordy.size());
    for (std::size_t r = 0; r < odczyt.rekordy.size(); ++r)
        std::apply(
            [&](const auto&... pole) {
                std::size_t i = 0;
                const auto porownaj = [&](const Item& item) {
                    const auto& w = wzorzec.rekordy[r];
                    const QByteArrayView surowe = i < w.size() && w[i].od >= 0 ? QByteArrayView(bajty).sliced(w[i].od, w[i].dl)
                                                                                : QByteArrayView();
                    EXPECT_EQ(item.surowe(), surowe) << "rekord " << r << " pole " << i;
                    EXPECT_EQ(item.forma(), FormaWzorca(surowe)) << "rekord " << r << " pole " << i;
                    ++i;
                };
                (porownaj(pole), ...);
            },
            odczyt.rekordy[r].pola());
    // The pass over the records one at a time gives the records CzytajZbior reads, each with its start, its end
    // and whether its last item was cut short, and names the record where it stopped.
    const OdczytWzorcowy zbior = CzytajWzorcowo(bajty, LiczbaPol<Rekord>(), false);
    PrzegladRekordow<Rekord> przeglad(bajty);
    std::size_t r = 0;
    for (; przeglad.nastepny(); ++r) {
        ASSERT_LT(r, zbior.rekordy.size());
        EXPECT_EQ(przeglad.start(), zbior.starty[r]) << "rekord " << r;
        EXPECT_EQ(przeglad.koniec(), zbior.konce[r]) << "rekord " << r;
        EXPECT_EQ(przeglad.ostatniaUrwana(), zbior.rekordy[r].back().urwana) << "rekord " << r;
        EXPECT_EQ(przeglad.numer(), static_cast<int>(r) + 1);
        std::apply(
            [&](const auto&... pole) {
                std::size_t i = 0;
                const auto& w = zbior.rekordy[r];
                const auto porownaj = [&](const Item& item) {
                    EXPECT_EQ(item.surowe(), w[i].od < 0 ? QByteArrayView() : QByteArrayView(bajty).sliced(w[i].od, w[i].dl))
                        << "rekord " << r << " pole " << i;
                    ++i;
                };
                (porownaj(pole), ...);
            },
            przeglad.rekord().pola());
    }
    EXPECT_EQ(r, zbior.rekordy.size() - (zbior.urwany ? 1 : 0));
    EXPECT_EQ(przeglad.rekordPrzerwania(), zbior.urwany ? static_cast<int>(zbior.rekordy.size()) : 0);
}

template <class Rekord>
QByteArray ZapisWzorcowy(const std::vector<Rekord>& rekordy, Ksztalt ksztalt) {
    QByteArray w;
    for (const Rekord& r : rekordy)
        std::apply([&](const auto&... p) { ZapiszWzorcowo(w, {p.surowe()...}, ksztalt); }, r.pola());
    return w;
}

// The records read from the bytes written back unchanged, and with one item of the middle record changed,
// give the bytes the reference writes for them.
template <class Rekord>
void PorownajZapis(const QByteArray& bajty, const std::string& nazwa) {
    SCOPED_TRACE(nazwa);
    for (const Ksztalt k : {Ksztalt::WierszNaRekord, Ksztalt::PozycjaNaWiersz}) {
        std::vector<Rekord> rekordy = CzytajRekordy<Rekord>(bajty).rekordy;
        ASSERT_EQ(ZapiszRekordy(rekordy, k), ZapisWzorcowy(rekordy, k));
        if (rekordy.empty()) continue;
        std::get<0>(rekordy[rekordy.size() / 2].pola()) = Item::Tekst(QStringLiteral("zmiana, ąę"));
        ASSERT_EQ(ZapiszRekordy(rekordy, k), ZapisWzorcowy(rekordy, k));
    }
}

// Stepping over `k` items at a time lands where the reference lands after reading them one by one.
void PorownajPomijanie(const QByteArray& bajty, const std::string& nazwa) {
    for (const int k : {1, 2, 3, 7, 19, 38, 1000}) {
        SCOPED_TRACE(nazwa + " po " + std::to_string(k));
        CzytnikPozycji czytnik(bajty);
        CzytnikWzorcowy wzorzec(bajty);
        for (int krok = 0; !wzorzec.wyczerpany(); ++krok) {
            int przeczytane = 0;
            bool urwana = false;
            for (; przeczytane < k && !wzorzec.wyczerpany(); ++przeczytane) urwana = wzorzec.nastepny().urwana;
            ASSERT_EQ(czytnik.pominPola(k), przeczytane) << "krok " << krok;
            ASSERT_EQ(czytnik.pozycja(), wzorzec.pozycja()) << "krok " << krok;
            ASSERT_EQ(czytnik.ostatniaUrwana(), urwana) << "krok " << krok;
            ASSERT_EQ(czytnik.wyczerpany(), wzorzec.wyczerpany()) << "krok " << krok;
            ASSERT_EQ(czytnik.koniec(), wzorzec.koniec()) << "krok " << krok;
        }
        ASSERT_EQ(czytnik.pominPola(k), 0);
    }
}

// The records split on demand are the records read at once, asked for from the last to the first, and the
// count of a writer that numbers its records agrees with the reference.
template <class Rekord>
void PorownajNaZadanie(const QByteArray& bajty, const std::string& nazwa) {
    SCOPED_TRACE(nazwa);
    const OdczytZbioru<Rekord> odczyt = CzytajZbior<Rekord>(bajty, 50);
    const RekordyNaZadanie<Rekord> naZadanie = CzytajZbiorNaZadanie<Rekord>(bajty);
    ASSERT_EQ(naZadanie.rekordPrzerwania, odczyt.rekordPrzerwania);
    ASSERT_EQ(naZadanie.size(), odczyt.rekordy.size());
    const auto pola = [](const Rekord& rekord) {
        return std::apply([](const auto&... p) { return std::vector<QByteArrayView>{p.surowe()...}; }, rekord.pola());
    };
    // Written back they give the reference's bytes of the records read at once, untouched, with one record
    // split and with one changed; the records left unsplit by the write stay so.
    for (const Ksztalt k : {Ksztalt::WierszNaRekord, Ksztalt::PozycjaNaWiersz}) {
        RekordyNaZadanie<Rekord> doZapisu = CzytajZbiorNaZadanie<Rekord>(bajty);
        std::vector<Rekord> wzor = odczyt.rekordy;
        const auto porownaj = [&] {
            const QByteArray oczekiwany = ZapisWzorcowy(wzor, k);
            ASSERT_EQ(ZapiszRekordy(doZapisu, k), oczekiwany);
            ASSERT_EQ(doZapisu.kawalki(k).razem(), oczekiwany);
        };
        porownaj();
        if (wzor.empty()) continue;
        (void)doZapisu[0];
        porownaj();
        std::get<0>(doZapisu.zmien(wzor.size() / 2).pola()) = Item::Tekst(QStringLiteral("zmiana, ąę"));
        std::get<0>(wzor[wzor.size() / 2].pola()) = Item::Tekst(QStringLiteral("zmiana, ąę"));
        porownaj();
    }
    for (std::size_t r = naZadanie.size(); r-- > 0;)
        ASSERT_EQ(pola(naZadanie[r]), pola(odczyt.rekordy[r])) << "rekord " << r;
    // A family's check of the first item stops both where it refuses a record.
    const auto bezA = [](const Item& p) { return !p.wartoscBajty().contains('a'); };
    const OdczytZbioru<Rekord> sprawdzone =
        CzytajZbior<Rekord>(bajty, 50, [&](const Rekord& r) { return bezA(std::get<0>(r.pola())); });
    // The same when the bytes come in piece after piece while they are scanned, the bytes not yet in place
    // separators and quotes, with a check that takes every record and with one that refuses some on the way.
    for (const qsizetype kawalek : {1, 37, 100}) {
        for (const char smiec : {'"', ','}) {
            for (const bool zOdmowa : {false, true}) {
                QByteArray bufor(bajty.size(), smiec);
                char* d = bufor.data();
                qsizetype gotowe = 0;
                const auto doczytaj = [&](bool wszystkie) {
                    const qsizetype do_ = wszystkie ? bajty.size() : std::min(bajty.size(), gotowe + kawalek);
                    std::copy(bajty.constData() + gotowe, bajty.constData() + do_, d + gotowe);
                    return gotowe = do_;
                };
                const RekordyNaZadanie<Rekord> poKawalku = CzytajZbiorNaZadanie<Rekord>(
                    std::move(bufor), [&](const Item& p) { return !zOdmowa || bezA(p); }, doczytaj);
                const OdczytZbioru<Rekord>& wzor = zOdmowa ? sprawdzone : odczyt;
                ASSERT_EQ(poKawalku.rekordPrzerwania, wzor.rekordPrzerwania) << "kawalek " << kawalek;
                ASSERT_EQ(poKawalku.size(), wzor.rekordy.size()) << "kawalek " << kawalek;
                for (std::size_t r = 0; r < poKawalku.size(); ++r)
                    ASSERT_EQ(pola(poKawalku[r]), pola(wzor.rekordy[r])) << "kawalek " << kawalek << " rekord " << r;
            }
        }
    }
    // The check given the first item as an Item, and as a view of it.
    const RekordyNaZadanie<Rekord> sprawdzoneNaZadanie = CzytajZbiorNaZadanie<Rekord>(bajty, bezA);
    const RekordyNaZadanie<Rekord> sprawdzoneWidokiem =
        CzytajZbiorNaZadanie<Rekord>(bajty, [&](WidokPozycji p) { return bezA(p.item()); });
    ASSERT_EQ(sprawdzoneNaZadanie.rekordPrzerwania, sprawdzone.rekordPrzerwania);
    ASSERT_EQ(sprawdzoneNaZadanie.size(), sprawdzone.rekordy.size());
    ASSERT_EQ(sprawdzoneWidokiem.rekordPrzerwania, sprawdzone.rekordPrzerwania);
    ASSERT_EQ(sprawdzoneWidokiem.size(), sprawdzone.rekordy.size());
    for (std::size_t r = 0; r < sprawdzone.rekordy.size(); ++r) {
        ASSERT_EQ(pola(sprawdzoneNaZadanie[r]), pola(sprawdzone.rekordy[r])) << "rekord " << r;
        ASSERT_EQ(naZadanie.pozycja(r, LiczbaPol<Rekord>()).surowe(), pola(sprawdzone.rekordy[r]).back());
        Item pozycje[LiczbaPol<Rekord>()];
        naZadanie.pozycje(r, pozycje, LiczbaPol<Rekord>());
        for (int k = 0; k < LiczbaPol<Rekord>(); ++k)
            ASSERT_EQ(pozycje[k].surowe(), pola(sprawdzone.rekordy[r])[static_cast<std::size_t>(k)]);
    }
    const OdczytWzorcowy wzorzec = CzytajWzorcowo(bajty, LiczbaPol<Rekord>());
    const LicznikZbioru licznik = ZliczZbior<Rekord>(bajty);
    EXPECT_EQ(licznik.rekordy + (licznik.caly() ? 0 : 1), static_cast<int>(wzorzec.rekordy.size()));
    EXPECT_EQ(licznik.caly(), !wzorzec.urwany);
}

// The pass over chosen items of each record gives the reference's records: their starts, and for each chosen
// item its bytes, form, value and text, and the counted item made of it (none past where a cut record ends or
// for the empty item after a final comma); a cut last record is handed on or left out as asked.
void PorownajWybrane(const QByteArray& bajty, const std::string& nazwa, std::initializer_list<int> liczbyPol = {1, 3, 19}) {
    std::mt19937 los(static_cast<unsigned>(bajty.size()));
    for (const int pol : liczbyPol) {
        const OdczytWzorcowy wzorzec = CzytajWzorcowo(bajty, pol);
        std::vector<std::vector<int>> wybory = {{}, {pol}};
        for (int k = 0; k < 3; ++k) {
            std::vector<int>& w = wybory.emplace_back();
            const unsigned gestosc = 1 + los() % 4;
            for (int p = 1; p <= pol; ++p)
                if (los() % gestosc == 0) w.push_back(p);
        }
        for (const std::vector<int>& wybor : wybory)
            for (const RekordUrwany co : {RekordUrwany::Zostaw, RekordUrwany::Odrzuc}) {
                std::string opis = nazwa + " pol " + std::to_string(pol) + " wybrane";
                for (const int p : wybor) opis += " " + std::to_string(p);
                SCOPED_TRACE(opis + (co == RekordUrwany::Zostaw ? " zostaw" : " odrzuc"));
                CzytnikPozycji czytnik(bajty);
                std::size_t r = 0;
                const bool urwany = PrzejdzWybranePola(czytnik, wybor, pol, co, [&](qsizetype start, const WidokPozycji* pola) {
                    ASSERT_LT(r, wzorzec.rekordy.size());
                    EXPECT_EQ(start, wzorzec.starty[r]) << "rekord " << r;
                    const auto& rekord = wzorzec.rekordy[r];
                    for (std::size_t k = 0; k < wybor.size(); ++k) {
                        const auto i = static_cast<std::size_t>(wybor[k] - 1);
                        const bool jest = i < rekord.size() && rekord[i].od >= 0;
                        const QByteArrayView surowe = jest ? QByteArrayView(bajty).sliced(rekord[i].od, rekord[i].dl)
                                                           : QByteArrayView();
                        const WidokPozycji& pole = pola[k];
                        const Item item = pole.item();
                        ASSERT_EQ(pole.surowe(), surowe) << "rekord " << r << " pole " << i;
                        ASSERT_EQ(pole.forma(), FormaWzorca(surowe)) << "rekord " << r << " pole " << i;
                        ASSERT_EQ(pole.wartoscBajty(), WartoscWzorca(surowe)) << "rekord " << r << " pole " << i;
                        ASSERT_EQ(pole.pusty(), WartoscWzorca(surowe).isEmpty()) << "rekord " << r << " pole " << i;
                        ASSERT_EQ(pole.tekst(), ZWindows1250(WartoscWzorca(surowe))) << "rekord " << r << " pole " << i;
                        ASSERT_EQ(item.surowe(), surowe) << "rekord " << r << " pole " << i;
                        ASSERT_EQ(item.zPliku(), jest) << "rekord " << r << " pole " << i;
                    }
                    ++r;
                });
                EXPECT_EQ(urwany, wzorzec.urwany);
                EXPECT_EQ(r, wzorzec.rekordy.size() - (wzorzec.urwany && co == RekordUrwany::Odrzuc ? 1 : 0));
            }
    }
}

void PorownajWJedenSposob(const QByteArray& bajty, const std::string& nazwa) {
    PorownajWybrane(bajty, nazwa);
    PorownajCzytanie(bajty, nazwa);
    PorownajPomijanie(bajty, nazwa);
    PorownajNaZadanie<Rekord1>(bajty, nazwa);
    PorownajNaZadanie<Rekord3>(bajty, nazwa);
    PorownajNaZadanie<Rekord19>(bajty, nazwa);
    EXPECT_EQ(LiczbaZnakowLF(bajty), static_cast<std::size_t>(std::count(bajty.cbegin(), bajty.cend(), '\n'))) << nazwa;
    PorownajRekordy<Rekord1>(bajty, nazwa);
    PorownajRekordy<Rekord3>(bajty, nazwa);
    PorownajRekordy<Rekord19>(bajty, nazwa);
    PorownajZapis<Rekord1>(bajty, nazwa);
    PorownajZapis<Rekord3>(bajty, nazwa);
    PorownajZapis<Rekord19>(bajty, nazwa);
}

// Every way of scanning the reader has: AVX-512, AVX2, SSE2 and byte by byte.
void Porownaj(const QByteArray& bajty, const std::string& nazwa) {
    struct Przywroc {
        Skanowanie s;
        ~Przywroc() { UstawSkanowanie(s); }
    };
    for (const Skanowanie s : {Skanowanie::Avx512, Skanowanie::Avx2, Skanowanie::Sse2, Skanowanie::PoBajcie}) {
        const Przywroc przywroc{UstawSkanowanie(s)};
        PorownajWJedenSposob(bajty, nazwa + " skanowanie " + std::to_string(static_cast<int>(s)));
    }
}

void PorownajFolder(const QString& folder) {
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    int pliki = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Porownaj(f.readAll(), f.fileName().toStdString());
        ++pliki;
    }
    EXPECT_GT(pliki, 0) << folder.toStdString();
}

TEST(KodekRoznicowy, PlikiTestoweIKorpus) {
    PorownajFolder(QStringLiteral(TORVAN_FIXTURES));
    PorownajFolder(QStringLiteral(TORVAN_FIXTURES "/../../fuzz/korpus"));
}

// Records of the usual shape (quoted texts with commas and Polish letters, bare numbers, empty items) with
// every kind of line end, and every cut of them: cut records, unclosed quotes, odd endings.
TEST(KodekRoznicowy, RekordyIIchUciecia) {
    const QByteArray rekord = DoWindows1250(
        QStringLiteral("12,\"MĄKA, ŻYTNIA\",\"\",,  3.50 , \"zażółć\" x,\"a\"\"b\",-7\x1a"));
    for (const char* koniec : {"\r\n", "\n", "\r", "\n\r", "\r\r\n", ",\r\n", " \t\r\n"}) {
        QByteArray plik;
        for (int i = 0; i < 3; ++i) plik += rekord.left(rekord.size() - 1) + koniec;
        plik += "\x1a";
        for (qsizetype n = 0; n <= plik.size(); ++n) Porownaj(plik.left(n), "ciecie " + std::to_string(n));
    }
}

// Random bytes over the alphabet that matters to the rules: short runs dense with separators, and longer
// ones where quotes, commas and line ends stand far apart, so that the reader's scan of sixteen bytes at a
// time meets them at every place of its blocks and near the end of the bytes.
TEST(KodekRoznicowy, LosoweBajty) {
    const char znaki[] = {'"', ',', '\r', '\n', ' ', '\t', 'a', '1', '.', '\x1a', '\xb9', '\xa3', '\0'};
    const char litery[] = {'a', 'Z', '7', ' ', '.', '\xb9', '\xa3', '\xff', '\0', '\x1a', '\x80', '\x0b', '\x0e', '\t'};
    std::mt19937 los(44);
    for (int proba = 0; proba < 3000; ++proba) {
        QByteArray b;
        const int n = static_cast<int>(los() % 40);
        for (int i = 0; i < n; ++i) b += znaki[los() % sizeof(znaki)];
        Porownaj(b, "losowy " + std::to_string(proba));
    }
    for (int proba = 0; proba < 1500; ++proba) {
        QByteArray b;
        const int n = static_cast<int>(los() % 160);
        const unsigned rzadkosc = 4 + los() % 40;
        for (int i = 0; i < n; ++i)
            b += los() % rzadkosc == 0 ? znaki[los() % 4] : litery[los() % sizeof(litery)];
        Porownaj(b, "rzadki " + std::to_string(proba));
    }
}

// Longer runs of record-like bytes, where texts with commas, quotes out of place, blanks before quotes and
// every line end meet the reader's windows of 64 bytes at every place.
TEST(KodekRoznicowy, DlugieLosoweRekordy) {
    const char* kawalki[] = {"\"ab\"", "\"a,b\"", "12.5", "", "\"\"", " \"x\"", "\"x\" y", "a\"b", "\"ab",
                             "\"a\"\"b\"", "\xb9\xa3", "\x1a", "  ", "\t7"};
    const char* separatory[] = {",", ",", ",", "\r\n", "\r\n", "\n", "\r"};
    std::mt19937 los(4404);
    for (int proba = 0; proba < 400; ++proba) {
        QByteArray b;
        const int n = static_cast<int>(los() % 400);
        const unsigned czyste = 1 + los() % 30;  // most pieces plain in most runs
        for (int i = 0; i < n; ++i) {
            b += kawalki[los() % czyste == 0 ? los() % std::size(kawalki) : los() % 5];
            b += separatory[los() % std::size(separatory)];
        }
        if (los() % 2) b.chop(static_cast<int>(los() % 4));
        Porownaj(b, "dlugi " + std::to_string(proba));
    }
}

// Windows thick with separators (runs of empty items, up to a window of nothing but commas or line ends) and
// records longer than a window, of few items and of many, so that the pass over chosen items finds its stops at
// every place of a window, many in one window and none in several.
TEST(KodekRoznicowy, WybraneWGestychIRzadkichSeparatorach) {
    const char* kawalki[] = {"", "", "", "7", "\"ab\"", "\"a,b\"", "12.5", " \"x\"", "\"ab", "\"x\" y"};
    const char* separatory[] = {",", ",", ",", ",", "\r\n", "\n", "\r"};
    std::mt19937 los(4406);
    for (int proba = 0; proba < 60; ++proba) {
        QByteArray b;
        const int n = static_cast<int>(los() % 500);
        const unsigned czyste = 1 + los() % 4;  // how many kinds of piece the run takes
        const unsigned konce = 4 + los() % 3;    // commas only, or with line ends
        for (int i = 0; i < n; ++i) {
            if (los() % 40 == 0) b += QByteArray(static_cast<int>(20 + los() % 90), 'x');  // a window with none
            b += kawalki[los() % (czyste == 4 ? std::size(kawalki) : czyste)];
            b += separatory[los() % konce];
        }
        if (proba % 5 == 0) b += QByteArray(130, ',');
        if (proba % 7 == 0) b += QByteArray(130, '\n');
        for (const Skanowanie s : {Skanowanie::Avx512, Skanowanie::Avx2, Skanowanie::Sse2, Skanowanie::PoBajcie}) {
            const Skanowanie przed = UstawSkanowanie(s);
            PorownajWybrane(b, "gesty " + std::to_string(proba) + " skanowanie " + std::to_string(static_cast<int>(s)),
                            {2, 11, 70});
            UstawSkanowanie(przed);
        }
    }
}

// A goods file of 100 000 records with one price changed is written back as the same bytes with only that
// record's line replaced, from the records read at once and from the records split on demand.
TEST(KodekRoznicowy, PrzepisanieJednegoRekorduDuzegoPliku) {
    QByteArray plik;
    for (int i = 1; i <= 100000; ++i)
        plik += DoWindows1250(QStringLiteral("%1,\"ŁOŻYSKO %1, KULKOWE\",\"HURTPOL\",\"%2,00\",\"23\",\"\",\"%3,99\","
                                             "\"szt\",\"01-11-2026\",\"OGÓLNA       01\",\"1,20\",\"\",\"10.71.11\",\"\","
                                             "\"brak\",\"wpis ręczny\",\"KT%1\",\"\",5\r\n")
                                  .arg(i)
                                  .arg(i % 900)
                                  .arg(i % 700));
    std::vector<Rekord19> rekordy = CzytajRekordy<Rekord19>(plik).rekordy;
    ASSERT_EQ(rekordy.size(), 100000u);
    rekordy[50000].f[5] = Item::Tekst(QStringLiteral("11,00"));
    const QByteArray zapis = ZapiszRekordy(rekordy, Ksztalt::WierszNaRekord);
    EXPECT_EQ(zapis, ZapisWzorcowy(rekordy, Ksztalt::WierszNaRekord));
    const qsizetype start = plik.indexOf("\r\n50001,") + 2, koniec = plik.indexOf("\r\n", start) + 2;
    QByteArray oczekiwany = plik;
    oczekiwany.replace(start, koniec - start,
                       plik.mid(start, koniec - start).replace(",\"\",\"301,99\"", ",\"11,00\",\"301,99\""));
    ASSERT_NE(oczekiwany, plik);
    EXPECT_EQ(zapis, oczekiwany);
    // The same through the records found by one pass, the changed one alone split.
    RekordyNaZadanie<Rekord19> naZadanie = CzytajZbiorNaZadanie<Rekord19>(plik);
    naZadanie.zmien(50000).f[5] = Item::Tekst(QStringLiteral("11,00"));
    EXPECT_EQ(ZapiszRekordy(naZadanie, Ksztalt::WierszNaRekord), oczekiwany);
    EXPECT_EQ(naZadanie.kawalki(Ksztalt::WierszNaRekord).razem(), oczekiwany);
}

// A large file's records read while the file is read (a thread of its own reading ahead of the scan) are those
// of its bytes read at once: without a check, and with a check of the first item, given as a view and as an
// Item, that refuses a rare record on the way; the bytes record-like and odd, with every line end and a
// cut end.
template <class Rekord>
void PorownajZPliku(const Sciezka& plik, const QByteArray& bajty, const std::string& nazwa) {
    SCOPED_TRACE(nazwa);
    const auto pola = [](const Rekord& rekord) {
        return std::apply([](const auto&... p) { return std::vector<QByteArrayView>{p.surowe()...}; }, rekord.pola());
    };
    const auto porownaj = [&](const RekordyNaZadanie<Rekord>& zPliku, const RekordyNaZadanie<Rekord>& wzor) {
        ASSERT_EQ(zPliku.rekordPrzerwania, wzor.rekordPrzerwania);
        ASSERT_EQ(zPliku.size(), wzor.size());
        for (std::size_t r = 0; r < wzor.size(); ++r) ASSERT_EQ(pola(zPliku[r]), pola(wzor[r])) << "rekord " << r;
        ASSERT_EQ(ZapiszRekordy(zPliku, Ksztalt::WierszNaRekord), ZapiszRekordy(wzor, Ksztalt::WierszNaRekord));
    };
    const auto stop = [](WidokPozycji p) { return p.wartoscBajty() != "STOP"; };
    porownaj(CzytajZbiorNaZadanie<Rekord>(plik, BezSprawdzenia{}), CzytajZbiorNaZadanie<Rekord>(bajty));
    porownaj(CzytajZbiorNaZadanie<Rekord>(plik, stop), CzytajZbiorNaZadanie<Rekord>(bajty, stop));
    const auto stopItem = [&](const Item& p) { return stop(p.widok()); };
    porownaj(CzytajZbiorNaZadanie<Rekord>(plik, stopItem), CzytajZbiorNaZadanie<Rekord>(bajty, stopItem));
}

TEST(KodekRoznicowy, DuzyPlikCzytanyWTrakcieSkanowania) {
    const char* kawalki[] = {"\"ab\"", "\"a,b\"", "12.5", "", "\"\"", " \"x\"", "\"x\" y", "a\"b", "\"ab",
                             "\"a\"\"b\"", "\xb9\xa3", "\x1a", "  ", "\t7", "\"STOP\""};
    const char* konce[] = {"\r\n", "\n", "\r"};
    FolderTestowy folder;
    std::mt19937 los(4405);
    for (int proba = 0; proba < 4; ++proba) {
        QByteArray b;
        const char* koniec = konce[proba % 3];
        // Mostly plain items, a rare odd one; "STOP" at about one record in fifty thousand.
        while (b.size() < (5 << 19) + proba * 100003) {
            const unsigned los1 = los();
            b += kawalki[los1 % 20000 == 0 ? 14 : los1 % 97 == 0 ? los() % 14 : los1 % 5];
            b += los() % 7 == 0 ? koniec : ",";
        }
        if (proba % 2) b.chop(static_cast<int>(1 + los() % 5));  // cut inside its last record
        const Sciezka plik = folder.zapiszBajty(QStringLiteral("duzy%1.dta").arg(proba), b);
        for (const Skanowanie s : {Skanowanie::Avx512, Skanowanie::Avx2, Skanowanie::Sse2, Skanowanie::PoBajcie}) {
            const Skanowanie przed = UstawSkanowanie(s);
            const std::string nazwa = "plik " + std::to_string(proba) + " skanowanie " + std::to_string(static_cast<int>(s));
            PorownajZPliku<Rekord3>(plik, b, nazwa);
            PorownajZPliku<Rekord19>(plik, b, nazwa);
            UstawSkanowanie(przed);
        }
    }
}

// A file that turns out shorter than it was at the open, while another thread reads it ahead of the scan: the
// read's failure is the one passed on, and the scan waits for no byte that will not come.
TEST(KodekRoznicowy, PlikKrotszyWTrakcieCzytania) {
    FolderTestowy folder;
    const QByteArray bajty = QByteArray(3 << 20, 'x') + "\r\n";
    Sciezka plik;
    for (const bool wszystkie : {false, true}) {
        plik = folder.zapiszBajty(QStringLiteral("krotszy.dta"), bajty);
        CzytaniePoKawalku czytanie(plik);
        ASSERT_TRUE(QFile::resize(plik.pelna(), 1 << 20));
        qsizetype widziane = 0;
        EXPECT_THROW(czytanie.skanuj([&](QByteArray, const CzytnikPozycji::Doczytanie& doczytaj) {
            for (;;) widziane = doczytaj(wszystkie);
        }),
                     CzytaniePoKawalku::Krotszy);
        EXPECT_LE(widziane, 1 << 20);
    }
    // Read again as it stands now.
    const RekordyNaZadanie<Rekord1> teraz = CzytajZbiorNaZadanie<Rekord1>(plik, BezSprawdzenia{});
    const RekordyNaZadanie<Rekord1> wzor = CzytajZbiorNaZadanie<Rekord1>(QByteArray(1 << 20, 'x'));
    EXPECT_EQ(teraz.size(), wzor.size());
    EXPECT_EQ(teraz.rekordPrzerwania, wzor.rekordPrzerwania);
}

}  // namespace
