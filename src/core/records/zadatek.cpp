#include "core/records/zadatek.h"

#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/formats/indeks_w_kawalkach.h"

#include <algorithm>
#include <cstdint>

Sciezka SciezkaZadatkow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"zaliczki\\zaliczki.dta"); }

Sciezka FolderZadatkow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"zaliczki"); }

OdczytZadatkow CzytajZadatki(QByteArray bajty) {
    OdczytRekordow<Zadatek> odczyt = CzytajRekordy<Zadatek>(std::move(bajty), RekordUrwany::Odrzuc);
    OdczytZadatkow wynik;
    wynik.rekordy = std::move(odczyt.rekordy);
    if (odczyt.urwany) wynik.rekordPrzerwania = static_cast<int>(wynik.rekordy.size()) + 1;
    return wynik;
}

namespace {
// A deposits file holds a few hundred bytes a deposit, one item a line: its records are indexed a quarter of a
// megabyte at a time, and stepped over and written in runs of a thousand.
constexpr qsizetype kBajtowKawalka = qsizetype{256} << 10;
constexpr std::size_t kZadatkowBiegu = 1024;
}  // namespace

StartyZadatkow ZnajdzZadatki(const CzytnikPozycji& czytnik) {
    constexpr int kPol = LiczbaPol<Zadatek>();
    StartyZadatkow wynik;
    const IndeksWKawalkach indeks(czytnik, kPol, kBajtowKawalka);
    const QByteArrayView calosc = czytnik.bajty();
    const std::size_t rekordow = static_cast<std::size_t>(indeks.rekordow());
    const std::size_t biegow = (rekordow + kZadatkowBiegu - 1) / kZadatkowBiegu;
    // Where each run starts, and the end of the last. (The runs look at the index no more: it reads through a copy
    // of the reader.)
    std::vector<qsizetype> poczatki;
    for (std::size_t r = 0; r < biegow; ++r) poczatki.push_back(indeks.start(static_cast<int>(r * kZadatkowBiegu)));
    poczatki.push_back(indeks.koniecRekordow());
    // Each run's first cut record (its number among all), none: SIZE_MAX.
    std::vector<std::size_t> urwane(biegow, SIZE_MAX);
    wynik.starty.assign(rekordow + 1, indeks.koniecRekordow());
    NaWatkach(biegow, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t r = od; r < do_; ++r) {
            const std::size_t pierwszy = r * kZadatkowBiegu, koniec = std::min(rekordow, pierwszy + kZadatkowBiegu);
            const qsizetype start = poczatki[r];
            CzytnikPozycji c(QByteArray::fromRawData(calosc.data() + start, poczatki[r + 1] - start));
            for (std::size_t n = pierwszy; n < koniec; ++n) {
                const qsizetype poczatek = start + c.pozycja();
                if (c.pominPola(kPol) < kPol || c.ostatniaUrwana()) {
                    urwane[r] = n;
                    break;
                }
                wynik.starty[n] = poczatek;
            }
        }
    });
    const auto urwany = std::find_if(urwane.begin(), urwane.end(), [](std::size_t n) { return n != SIZE_MAX; });
    if (urwany != urwane.end()) wynik.starty.resize(*urwany + 1);
    wynik.caly = urwany == urwane.end() && !indeks.urwany();
    return wynik;
}

Zadatek ZadatekOd(const CzytnikPozycji& czytnik, const StartyZadatkow& starty, std::size_t i) {
    return RekordOd<Zadatek>(czytnik, starty.starty.at(i));
}

TrescZapisu ZadatkiZZamienionym(const QByteArray& bajty, const StartyZadatkow& starty, std::size_t i, const Zadatek& nowy) {
    const std::size_t rekordow = starty.rekordow();
    const std::size_t biegow = (rekordow + kZadatkowBiegu - 1) / kZadatkowBiegu;
    // Each run writes its records into pieces of its own as ZapiszRekordy writes them, split by a reader of its own
    // over the bytes shared (its items counted by that reader alone); the record put anew is the caller's, only read.
    std::vector<TrescWKawalkach> czesci(biegow);
    NaWatkach(biegow, 1, [&](std::size_t od, std::size_t do_) {
        const CzytnikPozycji czytnik(bajty);
        for (std::size_t r = od; r < do_; ++r) {
            PisarzRekordow pisarz(czesci[r]);
            for (std::size_t n = r * kZadatkowBiegu; n < std::min(rekordow, (r + 1) * kZadatkowBiegu); ++n) {
                if (n == i) {
                    ZapiszRekord(pisarz, nowy, Ksztalt::PozycjaNaWiersz);
                    continue;
                }
                const Zadatek z = RekordOd<Zadatek>(czytnik, starty.starty[n]);
                ZapiszRekord(pisarz, z, Ksztalt::PozycjaNaWiersz);
            }
            pisarz.zakoncz();
        }
    });
    // The pieces in the bytes read stay pieces of them; the runs' own bytes are copied.
    TrescWKawalkach wynik;
    const char* const od = bajty.constData();
    const char* const koniec = od + bajty.size();
    for (const TrescWKawalkach& c : czesci)
        for (const QByteArrayView k : c.kawalki()) {
            if (k.data() >= od && k.data() + k.size() <= koniec) wynik.cudze(k);
            else wynik.wlasne().append(k);
        }
    return TrescZapisu(std::move(wynik), bajty);
}

QByteArray ZapiszZadatki(const std::vector<Zadatek>& zadatki) { return ZapiszRekordy(zadatki, Ksztalt::PozycjaNaWiersz); }

QByteArray ZapiszZadatek(const Zadatek& zadatek) {
    QByteArray wynik;
    ZapiszRekord(wynik, zadatek, Ksztalt::PozycjaNaWiersz);
    return wynik;
}

QString NumerZadatku(long long n, const QString& miesiac) {
    return QStringLiteral("%1").arg(n % 100, 2, 10, QChar(u'0')) + u'/' + miesiac;
}

long long NastepnyKluczZadatku(const std::vector<Zadatek>& zadatki) {
    long long najwyzszy = 0;
    for (const Zadatek& z : zadatki) {
        const QString klucz = z.KluczDokumentu.tekst();
        if (const std::optional<int> n = LiczbaZCyfr(klucz, 1, 9)) najwyzszy = std::max<long long>(najwyzszy, *n);
    }
    return najwyzszy + 1;
}

std::vector<ZdarzenieZadatku> CzytajHistorie(const QString& historia) {
    std::vector<ZdarzenieZadatku> wynik;
    for (qsizetype i = 0; i + 11 <= historia.size(); i += 11) wynik.push_back({historia[i], historia.mid(i + 1, 10)});
    return wynik;
}

QString ZapiszHistorie(const std::vector<ZdarzenieZadatku>& zdarzenia) {
    QString wynik;
    for (const ZdarzenieZadatku& z : zdarzenia) wynik += z.litera + z.data;
    return wynik;
}

bool WpisanyDoUtargu(const std::vector<ZdarzenieZadatku>& zdarzenia) {
    return std::any_of(zdarzenia.begin(), zdarzenia.end(), [](const ZdarzenieZadatku& z) { return z.litera == u'U'; });
}

bool ZamknietyZadatek(const std::vector<ZdarzenieZadatku>& zdarzenia) {
    return std::any_of(zdarzenia.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(zdarzenia.size())),
                       zdarzenia.end(), [](const ZdarzenieZadatku& z) { return z.litera != u'U'; });
}

bool RozliczonyZadatek(const std::vector<ZdarzenieZadatku>& zdarzenia) {
    return zdarzenia.size() == 3 && zdarzenia[2].litera != u'Z';
}

std::optional<RozliczenieZadatku> CzytajRozliczenie(const QString& tekst) {
    if (tekst.size() < 19) return std::nullopt;
    return RozliczenieZadatku{tekst.left(10), tekst[10], tekst.mid(11)};
}

QString ZapiszRozliczenie(const RozliczenieZadatku& r) { return r.data + r.litera + r.kwota.rightJustified(8, u' '); }
