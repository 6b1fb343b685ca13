#include "core/goods/operacje_bazowe.h"

#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/kolejnosc_tekstow.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/records/grupa_towarowa.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <cmath>

namespace {

namespace K = KolumnaBazowa;

const QString kTytulBlokady = QStringLiteral(" Blokada dostepu do bazy towarowej ! ");

void Informacja(Dialogs& d, const QString& tekst) { d.Komunikat(tekst, Przyciski::OK, Ikona::Informacja); }
void Odmowa(Dialogs& d, const QString& tekst) { d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, kTytulBlokady); }

// The item as a quoted text: an item read as a text stays as it was read.
Item JakoTekst(const Item& i) { return i.jestTekstem() ? i : Item::Tekst(i.tekst()); }
Item TekstZPrzecinkiem(const Item& i) {
    if (!i.wartoscBajty().contains('.')) return JakoTekst(i);
    return Item::Tekst(ZKropkaNaPrzecinek(i.tekst()));
}
// True when the bytes are the whole number n in its plain digits.
bool TaSamaLiczba(QByteArrayView b, long long n) {
    if (n < 0 || b.isEmpty()) return false;
    for (qsizetype i = b.size() - 1; i >= 0; --i, n /= 10)
        if (b[i] != '0' + n % 10 || (n == 0 && i > 0)) return false;
    return n == 0;
}
Item Numer(const Item& nr, long long n) {
    if (nr.jestLiczba() && TaSamaLiczba(nr.wartoscBajty(), n)) return nr;
    return Item::Liczba(n);
}
// True when a stored value already stands in the pattern "######0.00": digits without a leading zero (or one
// zero), a comma and two digits, a minus in front at most.
bool WeWzorzeCeny(QByteArrayView b) {
    qsizetype i = !b.isEmpty() && b[0] == '-' ? 1 : 0;
    const qsizetype cyfry = b.size() - 3 - i;
    if (cyfry < 1 || b[b.size() - 3] != ',') return false;
    if (cyfry > 1 && b[i] == '0') return false;
    for (qsizetype k = i; k < b.size(); ++k)
        if (k != b.size() - 3 && (b[k] < '0' || b[k] > '9')) return false;
    return !(i == 1 && b == "-0,00");
}
// Field 7 in the pattern of the stored prices, from the cell with its points turned into commas.
Item BruttoWzorem(const Item& brutto) {
    if (brutto.jestTekstem() && WeWzorzeCeny(brutto.wartoscBajty())) return brutto;
    const QString t = ZKropkaNaPrzecinek(brutto.tekst());
    const QString w = FormatujLiczbe(t, u"######0.00");
    return w == brutto.tekst() && brutto.jestTekstem() ? brutto : Item::Tekst(w);
}

// Field 7 of a row: as stored when it already stands in the pattern, else column 5 put into it.
Item BruttoWiersza(const WierszBazowy& w) {
    const Item& b = w.rekord.CenaBruttoSprzedazy;
    if (b.jestTekstem() && WeWzorzeCeny(b.wartoscBajty())) return b;
    return BruttoWzorem(w.bruttoWzorem ? Item::Tekst(w.komorka(K::BruttoS)) : b);
}

// The record of grid row r with every field but Nr as a quoted text, as the grid shows it.
Towar RekordWiersza(const WierszBazowy& w, long long nr) {
    Towar t = w.rekord;
    t.Nr = Numer(t.Nr, nr);
    std::apply([](auto&, auto&... pola) { ((pola = JakoTekst(pola)), ...); }, t.pola());
    return t;
}

// The grid may be written into the file it shows: not the price-reduced view, read whole, and the file
// still holds what the grid was read from. The file is then held in `zapis` until the write ends.
bool MoznaPisac(const SiatkaBazowa& s, ZapisWieluPlikow& zapis, Dialogs& dialogs) {
    if (s.widok() == WidokBazowy::Przecenione) {
        Odmowa(dialogs, QStringLiteral("Widok Przecenione nie jest zapisywany do bazy towarowej - zmiany nie "
                                       "zrealizowane !"));
        return false;
    }
    if (!s.calosc() || s.plik().pusta()) {
        Odmowa(dialogs, QStringLiteral("Zbiór nie został wczytany w całości - zmiany nie zrealizowane !"));
        return false;
    }
    BlokadaZapisu& b = zapis.wez(s.plik(), 1);
    if (!b.istnieje() || !s.aktualna(b.czytaj())) {
        Odmowa(dialogs, QStringLiteral("Zbiór towarów zmienił się od wczytania do siatki - otwórz widok ponownie. "
                                       "Zmiany nie zrealizowane !"));
        return false;
    }
    return true;
}

QString NazwaTymczasowaWidoku(const SiatkaBazowa& s) {
    return NazwaPlikuTymczasowego(s.widok() == WidokBazowy::Towary ? PlikTowarowy::Towary : PlikTowarowy::Pozostale,
                                  RodzajPrzepisania::Sprzedaz);
}

// The save: false after the message when the write failed; the error of a missing temporary file is `tekst`.
bool Zatwierdz(ZapisWieluPlikow& zapis, const Sciezka& plik, const QString& tymczasowa, const QString& tekst,
               Dialogs& dialogs) {
    try {
        zapis.zatwierdz();
    } catch (const Blad& b) {
        if (!BrakPlikuTymczasowego(b, plik, tymczasowa, dialogs, tekst)) throw;
        return false;
    }
    return true;
}

// Quantity x net purchase price over the rows, as their cells read (the written texts read the same).
double SumaNettoWierszy(const std::vector<WierszBazowy>& wiersze) {
    double suma = 0;
    for (const WierszBazowy& w : wiersze) suma += w.ilosc * w.nettoZakupu;
    return suma;
}

// One record: Nr bare, then fields 2 to 19 as given, on a line of its own.
void DopiszRekord(QByteArray& wyjscie, long long nr, const Item* const* pola) {
    char cyfry[24];
    const auto koniec = std::to_chars(cyfry, cyfry + sizeof cyfry, nr).ptr;
    wyjscie.append(cyfry, koniec - cyfry);
    wyjscie.append(',');
    ZapiszPozycje(wyjscie, pola, LiczbaPol<Towar>() - 1, Ksztalt::WierszNaRekord);
}

// ZapiszSiatkeTowarow under a hold the caller took with MoznaPisac. The records are written straight from the
// rows: a field that goes out as it was read is copied, only the changed ones are made anew.
bool PrzepiszZSiatki(AppState& stan, SiatkaBazowa& s, ZapisWieluPlikow& zapis, Dialogs& dialogs,
                     const PunktZapisuBazowego& punkt) {
    const QString vatD = stan.parametry.StawkiVat[VatD];
    QByteArray tresc;
    tresc.reserve(static_cast<qsizetype>(s.wiersze().size()) * 200);
    long long r = 0;
    auto& wiersze = s.wiersze();
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        // After a sort the records lie anywhere in the file's bytes: those of a row a few on are brought in now.
        if (i + 4 < wiersze.size()) {
            const QByteArrayView dalej = wiersze[i + 4].rekord.Nr.surowe();
            for (qsizetype k = 0; k < 256 && !dalej.isEmpty(); k += 64) __builtin_prefetch(dalej.data() + k);
        }
        WierszBazowy& w = wiersze[i];
        w.nrKol = static_cast<int>(++r);
        const Towar& t = w.rekord;
        std::array<const Item*, LiczbaPol<Towar>() - 1> pola{};  // fields 2 to 19
        std::array<Item, LiczbaPol<Towar>() - 1> nowe;
        std::size_t k = 0;
        std::apply([&](const auto&, const auto&... pole) { ((pola[k++] = &pole), ...); }, t.pola());
        const auto zamien = [&](int pole, Item nowy) {
            nowe[static_cast<std::size_t>(pole - 2)] = std::move(nowy);
            pola[static_cast<std::size_t>(pole - 2)] = &nowe[static_cast<std::size_t>(pole - 2)];
        };
        for (std::size_t i = 0; i < pola.size(); ++i)
            if (!pola[i]->jestTekstem()) zamien(static_cast<int>(i) + 2, Item::Tekst(pola[i]->tekst()));
        if (t.CenaNettoZakupu.wartoscBajty().contains('.')) zamien(4, TekstZPrzecinkiem(t.CenaNettoZakupu));
        if (t.StawkaVat.pusty()) zamien(5, Item::Tekst(vatD));
        if (t.Ilosc.wartoscBajty().contains('.')) zamien(6, TekstZPrzecinkiem(t.Ilosc));
        if (!t.CenaBruttoSprzedazy.jestTekstem() || !WeWzorzeCeny(t.CenaBruttoSprzedazy.wartoscBajty()))
            zamien(7, BruttoWiersza(w));
        DopiszRekord(tresc, r, pola.data());
    }
    const QString tymczasowa = NazwaTymczasowaWidoku(s);
    zapis.zapisz(s.plik(), tymczasowa, tresc, punkt);
    const bool zapisano = Zatwierdz(zapis, s.plik(), tymczasowa, QStringLiteral("Sprzedaż nie zrealizowana !"),
                                    dialogs);
    if (zapisano) s.ustawBajty(tresc);
    s.tekstSumyNetto = FormatujLiczbe(SumaNettoWierszy(s.wiersze()), u"#######0.00");
    return zapisano;
}

// Asks for the cache lines of a row before it is read.
void Przynies(const WierszBazowy& w) {
    const char* p = reinterpret_cast<const char*>(&w);
    for (std::size_t k = 0; k < sizeof(WierszBazowy); k += 64) __builtin_prefetch(p + k);
}

// The rows put where an order of their indexes puts them, cycle by cycle, without a second table of rows.
void UstawWKolejnosci(std::vector<WierszBazowy>& w, std::vector<std::uint32_t> kolejnosc) {
    for (std::size_t start = 0; start < w.size(); ++start) {
        if (kolejnosc[start] == start) continue;
        WierszBazowy pierwszy = std::move(w[start]);
        std::size_t i = start;
        // The rows of the cycle are brought in a few moves before they move: each lies anywhere in the table.
        constexpr int kNaprzod = 8;
        std::size_t przod = kolejnosc[start];
        for (int k = 0; k < kNaprzod && przod != start; ++k) {
            Przynies(w[przod]);
            przod = kolejnosc[przod];
        }
        while (kolejnosc[i] != start) {
            const std::size_t z = kolejnosc[i];
            if (przod != start) {
                Przynies(w[przod]);
                przod = kolejnosc[przod];
            }
            w[i] = std::move(w[z]);
            kolejnosc[i] = static_cast<std::uint32_t>(i);
            i = z;
        }
        w[i] = std::move(pierwszy);
        kolejnosc[i] = static_cast<std::uint32_t>(i);
    }
}

template <class Dzialanie>
bool Operacja(int krok, Dialogs& dialogs, Dzialanie dzialanie) {
    try {
        return dzialanie();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladTowarow());
        return false;
    }
}

}  // namespace

bool ZapiszZmianySiatki(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs, const PunktZapisuBazowego& punkt) {
    return ZapiszZmianySiatki(stan, s, dialogs, FormyZapisuSiatki{}, punkt);
}

bool ZapiszZmianySiatki(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs, const FormyZapisuSiatki& formy,
                        const PunktZapisuBazowego& punkt) {
    const bool zapisano = Operacja(2, dialogs, [&] {
        ZapisWieluPlikow zapis;
        if (!MoznaPisac(s, zapis, dialogs)) return false;
        // Every price is read before anything changes: a cell that is no number stops the save here.
        std::vector<Towar> towary;
        towary.reserve(s.wiersze().size());
        std::vector<std::pair<int, QString>> uzupelnione;
        const bool pozostale = formy.vatPozostalychZero && s.widok() != WidokBazowy::Towary;
        long long r = 0;
        for (const WierszBazowy& w : s.wiersze()) {
            Towar t = RekordWiersza(w, ++r);
            const double v = LiczbaNaPoczatku(w.rekord.StawkaVat, Przecinek::KonczyLiczbe);
            const double g = LiczbaRegionalna(ZKropkaNaPrzecinek(w.komorka(K::BruttoS)), Kropka::Nie, Pusty::Zero);
            t.CenaNettoZakupu = TekstZPrzecinkiem(t.CenaNettoZakupu);
            if (LiczbaRegionalna(t.CenaNettoZakupu.tekst(), Kropka::Nie, Pusty::Zero) == 0) {
                const QString netto = FormatujLiczbe(g * 100 / (100 + v), u"######0.00");
                t.CenaNettoZakupu = Item::Tekst(netto);
                uzupelnione.emplace_back(static_cast<int>(r), netto);
            }
            if (pozostale) t.StawkaVat = Item::Tekst(QStringLiteral("0"));
            t.CenaBruttoSprzedazy = BruttoWiersza(w);
            if (formy.grupa)
                if (std::optional<Item> g = formy.grupa(w)) t.Grupa = std::move(*g);
            towary.push_back(std::move(t));
        }
        for (const auto& [wiersz, netto] : uzupelnione) s.wiersz(wiersz).ustaw(K::NettoZak, netto);
        const QString tymczasowa = NazwaTymczasowaWidoku(s);
        const QByteArray tresc = ZapiszTowary(towary);
        zapis.zapisz(s.plik(), tymczasowa, tresc, punkt);
        if (!Zatwierdz(zapis, s.plik(), tymczasowa, QStringLiteral("Zmiany nie zrealizowane !"), dialogs))
            return false;
        stan.klient.LicznikRekordow = 0;
        s.wczytaj(s.widok(), s.kodPrzeceny(), s.plik(), tresc, WariantWczytania::PoZapisie, dialogs);
        stan.klient.WybranyWiersz = 0;
        return true;
    });
    if (zapisano) Informacja(dialogs, QStringLiteral("Zmiany zapisane !"));
    s.zapisWidoczny = false;
    return zapisano;
}

bool ZapiszSiatkeTowarow(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs, const PunktZapisuBazowego& punkt) {
    return Operacja(2, dialogs, [&] {
        ZapisWieluPlikow zapis;
        return MoznaPisac(s, zapis, dialogs) && PrzepiszZSiatki(stan, s, zapis, dialogs, punkt);
    });
}

bool SortujSiatke(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs) {
    const bool wgNazwy = dialogs.Komunikat(QStringLiteral("Sortowanie wg Nazwy =Tak lub Ceny=Nie "), Przyciski::TakNie,
                                           Ikona::Pytanie, QStringLiteral("Sortowanie")) == Odpowiedz::Tak;
    return Operacja(3, dialogs, [&] {
        ZapisWieluPlikow zapis;
        if (!MoznaPisac(s, zapis, dialogs)) return false;
        auto& w = s.wiersze();
        // Each key is taken once; rows of equal keys keep their order.
        std::vector<std::uint32_t> kolejnosc;
        if (wgNazwy) {
            // Names compare by their characters' codes, read off the stored bytes through the code page.
            std::vector<QByteArrayView> nazwy;
            nazwy.reserve(w.size());
            for (const WierszBazowy& r : w) nazwy.push_back(r.rekord.Nazwa.wartoscBajty());
            kolejnosc = UporzadkujTeksty(nazwy).kolejnosc;
        } else {
            kolejnosc.resize(w.size());
            for (std::size_t i = 0; i < w.size(); ++i) kolejnosc[i] = static_cast<std::uint32_t>(i);
            std::vector<double> ceny;
            ceny.reserve(w.size());
            for (const WierszBazowy& r : w)
                ceny.push_back(r.bruttoWzorem ? r.brutto : LiczbaNaPoczatku(r.rekord.CenaBruttoSprzedazy, Przecinek::JakKropka));
            std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return ceny[a] < ceny[b]; });
        }
        UstawWKolejnosci(w, kolejnosc);
        s.wybranyWiersz = 0;
        stan.klient.WybranyWiersz = 0;
        return PrzepiszZSiatki(stan, s, zapis, dialogs, {});
    });
}

bool UsunPozycjeSiatki(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs) {
    if (s.liczbaWierszy() == 0) {
        dialogs.Komunikat(QStringLiteral("Nie ma juz co usuwać"));
        return false;
    }
    // Only a goods row chosen since the grid was filled is removed.
    const int r = s.wybranyWiersz;
    if (r < 1 || r > s.liczbaWierszy()) return false;
    const bool zapisano = Operacja(4, dialogs, [&] {
        ZapisWieluPlikow zapis;
        if (!MoznaPisac(s, zapis, dialogs)) return false;
        s.wiersze().erase(s.wiersze().begin() + (r - 1));
        s.wybranyWiersz = 0;
        stan.klient.WybranyWiersz = 0;
        return PrzepiszZSiatki(stan, s, zapis, dialogs, {});
    });
    if (zapisano) Informacja(dialogs, QStringLiteral("Usunięto pozycje !"));
    return zapisano;
}

bool UsunZeroweStany(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs) {
    if (dialogs.Komunikat(QStringLiteral("Czy napewno chcesz usunąć zerowe stany i < 0 ?"), Przyciski::OKAnuluj,
                          Ikona::Brak, QStringLiteral("Usuwanie zerowych stanów")) != Odpowiedz::OK)
        return false;
    const bool zapisano = Operacja(5, dialogs, [&] {
        ZapisWieluPlikow zapis;
        if (!MoznaPisac(s, zapis, dialogs)) return false;
        // Each quantity is read first: one that is no number stops the removal before any row goes.
        std::vector<char> usun(s.wiersze().size(), 0);
        for (std::size_t i = 0; i < usun.size(); ++i) {
            const WierszBazowy& w = s.wiersze()[i];
            if (w.rekord.ZapasMinimalny.tekst().toLower() == u"n") continue;
            const double ilosc = LiczbaRegionalna(w.rekord.Ilosc.tekst(), Kropka::JakPrzecinek, Pusty::Zero);
            usun[i] = ilosc <= 0 || LiczbaNaPoczatku(w.komorka(K::NettoSpr), Przecinek::JakKropka) <= 0;
        }
        std::size_t i = 0;
        std::erase_if(s.wiersze(), [&](const WierszBazowy&) { return usun[i++] != 0; });
        s.wybranyWiersz = 0;
        stan.klient.WybranyWiersz = 0;
        return PrzepiszZSiatki(stan, s, zapis, dialogs, {});
    });
    if (zapisano) Informacja(dialogs, QStringLiteral("Usunięto zerowe rekordy !"));
    return zapisano;
}

// ---- the administrator operations

namespace {

const QString kMenu = QStringLiteral(
    "Operacje administratora - przeniesienie do Pozostałych \n"
    "1. Przeniesienie do Pozostałych pozycji z VAT = 0 i z wpisem Best \n"
    "2. Przeniesienie do zbioru Pozostałych - towarow poniżej określonej daty zakupu \n"
    "3. Przecena wszystkich towarów od okreslonej daty zakupu o Ustalony procent \n"
    "4. Drukowanie protokołu kasacji przeterminowanego towaru\n"
    "5. Drukowanie protokołu Przeceny przeterminowanego towaru\n"
    "6. Porządkowanie grup towarowych\n"
    "\n"
    "7. Rezygnacja ");

// The menu's answer 1 to 7; nothing for a cancelled box, an empty answer, 0 or 7. Any other answer is asked
// again.
std::optional<int> WyborMenu(Dialogs& dialogs) {
    for (;;) {
        const auto odp = dialogs.Zapytaj(kMenu, QStringLiteral("Operacje administratora "), QStringLiteral("7"));
        if (!odp || odp->trimmed().isEmpty()) return std::nullopt;
        const auto liczba = LiczbaZKropka(*odp, Przecinek::JakKropka);
        if (!liczba || *liczba != std::floor(*liczba) || *liczba < 0 || *liczba > 7) continue;
        const int n = static_cast<int>(*liczba);
        if (n == 0 || n == 7) return std::nullopt;
        return n;
    }
}

struct Przeniesienie {
    int operacja = 1;
    int rokOdciecia = 0;
    int procent = 0;
    QString kod;  // the price-reduced file of operation 3
};

int RokZTekstu(const QString& t) { return static_cast<int>(std::nearbyint(LiczbaNaPoczatku(t, Przecinek::JakKropka))); }

// The questions of operations 2 and 3; false when the operation is not to run.
bool PrzygotujPrzeniesienie(Przeniesienie& p, const AppState& stan, Dialogs& dialogs) {
    if (p.operacja == 2) {
        const auto rok = dialogs.Zapytaj(QStringLiteral("Przenieś towary nabyte przed rokiem RRRR do Pozostałych i "
                                                        "przełącz na Pozostałe "),
                                         QStringLiteral("Podaj rok od ktorego przeceniamy np.2014"), QStringLiteral("2014"));
        if (!rok || rok->isEmpty()) return false;
        if (dialogs.Komunikat(QStringLiteral(" Czy napewno chcesz przenieść do POZOSTAŁYCH towary nabyte przed rokiem ") + *rok,
                              Przyciski::OKAnuluj, Ikona::Brak,
                              QStringLiteral("Przenoszenie towarów które straciły zdolność sprzedaży do POZOSTAŁYCH z lat "
                                             "przed !") + *rok) != Odpowiedz::OK)
            return false;
        p.rokOdciecia = RokZTekstu(*rok);
    } else if (p.operacja == 3) {
        const auto rok = dialogs.Zapytaj(QStringLiteral("Utworz zbiór PrzecRPraMAWSK dla towarow nabytych przed rokiem "
                                                        "rrrr  i przełącz na PrzecRPraMAWSK "),
                                         QStringLiteral("Podaj Rok od RRRR "), QStringLiteral("2014"));
        if (!rok || rok->isEmpty()) return false;
        if (dialogs.Komunikat(QStringLiteral(" Czy napewno chcesz przecenic towary nabyte przed rokiem ") + *rok,
                              Przyciski::OKAnuluj, Ikona::Brak,
                              QStringLiteral("Przecena Towarów które straciły zdolność sprzedaży o wartosc WSK "
                                             "PrzecRPraMAWSK z lat przed !") + *rok) != Odpowiedz::OK)
            return false;
        p.rokOdciecia = RokZTekstu(*rok);
        const auto procent = dialogs.Zapytaj(QStringLiteral("Podaj ilosc % przeceny np. 60 "),
                                             QStringLiteral(" Procent przeceny ceny brutto "), QStringLiteral("60"));
        if (!procent || procent->isEmpty() || *procent == u"0") return false;
        const auto liczba = LiczbaZKropka(*procent, Przecinek::JakKropka);
        if (!liczba || *liczba != std::floor(*liczba) || *liczba < 1 || *liczba > 99) {
            dialogs.Komunikat(QStringLiteral("Procent przeceny podaj liczbą całkowitą od 1 do 99 !"), Przyciski::OK,
                              Ikona::Wykrzyknik, QStringLiteral(" Procent przeceny ceny brutto "));
            return false;
        }
        p.procent = static_cast<int>(*liczba);
        p.kod = KodPrzeceny(p.rokOdciecia, stan.data.DataListy, p.procent);
    }
    return true;
}

// Operations 1 to 3: the goods file written anew and the records added to the other file, in one save.
bool Przenies(AppState& stan, SiatkaBazowa& s, const Przeniesienie& p, Dialogs& dialogs,
              const PunktZapisuBazowego& punkt) {
    ZapisWieluPlikow zapis;
    if (!MoznaPisac(s, zapis, dialogs)) return false;
    const Sciezka towaryPlik = s.plik();
    const Sciezka cel = p.operacja == 3 ? SciezkaPlikuPrzeceny(stan, p.kod)
                                        : SciezkaPlikuTowarowego(stan, PlikTowarowy::Pozostale);
    BlokadaZapisu& blokadaCelu = zapis.wez(cel, 2);
    long long numer = NumerNowegoTowaru(blokadaCelu.istnieje() ? blokadaCelu.czytaj() : QByteArray(), cel);
    const float wskaznik = static_cast<float>(p.procent) / 100.0f;

    std::vector<Towar> towary, dopisane;
    towary.reserve(s.wiersze().size());
    long long nr = 0;
    for (const WierszBazowy& w : s.wiersze()) {
        Towar t = RekordWiersza(w, 0);
        const double v = LiczbaNaPoczatku(t.StawkaVat, Przecinek::KonczyLiczbe);
        const double g = LiczbaRegionalna(w.komorka(K::BruttoS), Kropka::JakPrzecinek, Pusty::Zero);
        t.CenaNettoZakupu = TekstZPrzecinkiem(t.CenaNettoZakupu);
        if (LiczbaRegionalna(t.CenaNettoZakupu.tekst(), Kropka::JakPrzecinek, Pusty::Zero) == 0)
            t.CenaNettoZakupu = Item::Tekst(FormatujLiczbe(g * 100 / (100 + v), u"######0.00"));
        t.CenaBruttoSprzedazy = Item::Tekst(FormatujLiczbe(g, u"######0.00"));
        const int rok = static_cast<int>(LiczbaNaPoczatku(QStringView(t.DataZakupu.tekst()).right(4), Przecinek::KonczyLiczbe));
        const bool stary = rok <= p.rokOdciecia;
        const bool wybrany = p.operacja == 1 ? (v == 0 || t.Nazwa.tekst().toUpper().contains(u"BEST"))
                                             : p.operacja == 2 && stary;
        if (wybrany) {
            t.StawkaVat = Item::Tekst(QStringLiteral("0"));
            t.Nr = Item::Liczba(numer++);
            dopisane.push_back(std::move(t));
            continue;
        }
        t.Nr = Item::Liczba(++nr);
        if (p.operacja == 3 && stary) {
            Towar kopia = t;
            kopia.Nr = Item::Liczba(numer++);
            kopia.CenaBruttoSprzedazy =
                Item::LiczbaZTekstu(TekstLiczbyPojedynczej(ZaokraglijKwote(wskaznik * static_cast<float>(g))));
            dopisane.push_back(std::move(kopia));
        }
        towary.push_back(std::move(t));
    }
    const QString tymczasowa = p.operacja == 3 ? QStringLiteral("Tymcz.dta") : QStringLiteral("TowaryT.dta");
    // The records are added first: the replacement of the goods file after them gives a failed save one more
    // step at which to take them back.
    if (!dopisane.empty()) zapis.dopisz(cel, ZapiszTowary(dopisane));
    zapis.zapisz(towaryPlik, tymczasowa, ZapiszTowary(towary), punkt);
    if (!Zatwierdz(zapis, towaryPlik, tymczasowa, QStringLiteral("Zmiany nie zrealizowane !"), dialogs))
        return false;

    // The grid shows the file the operation produced, and the view is that file's.
    const WidokBazowy widok = p.operacja == 1 ? WidokBazowy::Towary
                              : p.operacja == 2 ? WidokBazowy::Pozostale
                                                : WidokBazowy::Przecenione;
    const Sciezka pokazany = p.operacja == 1 ? towaryPlik : cel;
    BlokadaZapisu& b = zapis.wez(pokazany);
    s.wczytaj(widok, p.operacja == 3 ? p.kod : QString(), pokazany,
              b.istnieje() ? std::optional<QByteArray>(b.czytaj()) : std::nullopt, WariantWczytania::PoZapisie,
              dialogs);
    stan.tryby.TrybWyboru = TrybWyboruWidoku(widok);
    stan.klient.WybranyWiersz = 0;
    return true;
}

// Operation 6: the group texts of the goods file made anew from the group list, and the list tidied, in one
// save.
bool UporzadkujGrupy(AppState& stan, Dialogs& dialogs, const PunktZapisuBazowego& punkt) {
    ZapisWieluPlikow zapis;
    const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
    const Sciezka grupyPlik = PlikGrupTowarowych(KatalogFirmy(stan));
    std::vector<Towar> towary = CzytajCaleRekordy<Towar>(zapis.wez(towaryPlik, 1));
    BlokadaZapisu& blokadaGrup = zapis.wez(grupyPlik, 2);
    OdczytRekordow<GrupaTowarowa> grupy = CzytajGrupyTowarowe(blokadaGrup.czytaj());
    if (grupy.urwany) BladUrwanegoPliku(grupyPlik);

    long long nr = 0;
    for (Towar& t : towary) {
        QString grupa = t.Grupa.tekst();
        const QString przed = grupa;
        for (const GrupaTowarowa& g : grupy.rekordy) {
            const QString nazwa = g.NazwaGrupy.tekst();
            // A group without a name would take every record.
            if (nazwa.isEmpty() || !grupa.startsWith(nazwa)) continue;
            grupa = nazwa.leftJustified(13, u' ', true) + g.KodGrupy.tekst();
        }
        if (grupa != przed) t.Grupa = Item::Tekst(grupa);
        t.Nr = Numer(t.Nr, ++nr);
        t.ZapasMinimalny = JakoTekst(t.ZapasMinimalny);
    }
    for (GrupaTowarowa& g : grupy.rekordy) {
        const QString nazwa = g.NazwaGrupy.tekst().leftJustified(13, u' ', true);
        if (nazwa != g.NazwaGrupy.tekst() || !g.NazwaGrupy.jestTekstem()) g.NazwaGrupy = Item::Tekst(nazwa);
        if (g.KodGrupy.pusty()) g.KodGrupy = Item::Tekst(QStringLiteral("00"));
    }
    zapis.zapisz(towaryPlik, QStringLiteral("TowaryT.dta"), ZapiszTowary(towary), punkt);
    zapis.zapisz(grupyPlik, QStringLiteral("grupyT.dta"), ZapiszGrupyTowarowe(grupy.rekordy), punkt);
    if (!Zatwierdz(zapis, towaryPlik, QStringLiteral("TowaryT.dta"), QStringLiteral("Zmiany nie zrealizowane !"),
                   dialogs))
        return false;
    dialogs.Komunikat(QStringLiteral("Zmiany zrealizowane !"));
    return true;
}

}  // namespace

WynikAdministratora OperacjeAdministratora(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs,
                                           const PunktZapisuBazowego& punkt) {
    WynikAdministratora wynik;
    const auto wybor = WyborMenu(dialogs);
    if (!wybor) return wynik;
    if (*wybor == 4 || *wybor == 5) {
        wynik.protokol = true;
        return wynik;
    }
    if (s.widok() != WidokBazowy::Towary) {
        dialogs.Komunikat(QStringLiteral("Operacje administratora wykonaj w widoku Towary !"), Przyciski::OK,
                          Ikona::Wykrzyknik, QStringLiteral("Operacje administratora "));
        return wynik;
    }
    Przeniesienie p{.operacja = *wybor};
    if (*wybor != 6 && !PrzygotujPrzeniesienie(p, stan, dialogs)) return wynik;
    wynik.zapisano = Operacja(*wybor == 6 ? 5 : 3, dialogs, [&] {
        return *wybor == 6 ? UporzadkujGrupy(stan, dialogs, punkt) : Przenies(stan, s, p, dialogs, punkt);
    });
    if (s.liczbaWierszy() > 0) s.wyroznione = 1u << K::BruttoS;
    stan.siatka.KolumnaSiatki = 0;
    stan.siatka.ZnacznikKlawisza = 5;
    s.tekstSumyNetto = FormatujLiczbeGrupowana(s.sumaNetto, u"#######,0.00");
    if (wynik.zapisano) Informacja(dialogs, QStringLiteral("Zmiany zapisane !"));
    s.zapisWidoczny = false;
    return wynik;
}
