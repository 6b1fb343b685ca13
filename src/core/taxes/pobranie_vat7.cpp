#include "core/taxes/pobranie_vat7.h"

#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/ksiega_roczna.h"
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/dane_ogolne.h"

#include <vector>

namespace {

constexpr double kStawka22 = 0.22;  // the former 22 % rate, kept in the book's own column

// An amount field as the book's readers take it: a decimal comma or point, an empty field 0.

// The VAT of a net at a rate, rounded to grosze: 0 for no net.
std::int64_t Vat(double netto, double ulamek) { return netto == 0 ? 0 : GroszeKwoty(netto * ulamek); }

// The steps the general error message names.
namespace Krok {
constexpr int Okres = 1, KsiegaMiesieczna = 2, Wpisy = 3, KsiegaRoczna = 4;
}

void KomunikatBrakuKsiegi(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral(" Książka na ten miesiąc jeszcze nie zamknieta !"), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral(" Księga przychodów i rozchodów"));
}

bool BrakPliku(const Blad& b) {
    return b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki ||
           b.numer() == NumerBledu::ZlaNazwaPliku;
}

void KomunikatBledu(Dialogs& dialogs, const Blad& b, int krok) {
    WzorBledu wzor;
    wzor.przedrostek = QStringLiteral("Błąd nr. ");
    wzor.wLinii = QStringLiteral(" w lini ");
    wzor.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik;
    wzor.tytul = TytulProgramu();
    PokazBlad(dialogs, b, krok, wzor);
}

// The running sums of the month.
struct SumyVAT7 {
    std::int64_t P10 = 0, P13 = 0, P15 = 0, P17 = 0, P19 = 0, P20 = 0, P21 = 0, P40 = 0, P42 = 0;
    std::int64_t P41 = 0, P43 = 0, wspolny = 0;  // half grosze

    void dodaj(const UdzialWpisuVAT7& u) {
        dodaj(SumyVAT7{u.P10, u.P13, u.P15, u.P17, u.P19, u.P20, u.P21, u.P40, u.P42, u.P41Polgrosze, u.P43Polgrosze,
                       u.wspolnyPolgrosze});
    }
    void dodaj(const SumyVAT7& b) {
        for (std::int64_t SumyVAT7::*p : {&SumyVAT7::P10, &SumyVAT7::P13, &SumyVAT7::P15, &SumyVAT7::P17, &SumyVAT7::P19,
                                          &SumyVAT7::P20, &SumyVAT7::P21, &SumyVAT7::P40, &SumyVAT7::P42, &SumyVAT7::P41,
                                          &SumyVAT7::P43, &SumyVAT7::wspolny})
            this->*p += b.*p;
    }
};

QString TekstGroszy(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }
QString TekstPolgroszy(std::int64_t polgrosze) { return TekstLiczby(static_cast<double>(polgrosze) / 200.0); }
double Kwota(std::int64_t grosze) { return static_cast<double>(grosze) / 100.0; }

// Whole units of an amount, in double precision.
QString TekstZlotych(double kwota) {
    ZaokraglijDoZlotych(&kwota);
    return TekstLiczby(kwota);
}

// A VAT of a net sum in whole units: the VAT rounded to grosze, then to whole units.
QString VatWZlotych(std::int64_t netto, float ulamek) {
    return TekstZlotych(KwotaZaokraglona(Kwota(netto) * static_cast<double>(ulamek)));
}

}  // namespace

UlamkiVAT7 UlamkiVAT7Stanu(const AppState& stan) {
    // The fractions come from the rate texts afresh, as the declaration's commands take them.
    AppState kopia;
    kopia.parametry.StawkiVat = stan.parametry.StawkiVat;
    WyliczUlamkiVat(kopia);
    const auto& p = kopia.parametry;
    return {p.UlamekVatA, p.UlamekVatB, p.UlamekVatC, p.UlamekVatD};
}

namespace {
// The fractions of slots A to C as every VAT of the split computes with them, worked out once for many entries.
struct UlamkiPodzialuVAT7 {
    explicit UlamkiPodzialuVAT7(const UlamkiVAT7& u)
        : A(UlamekDziesietny(u.A)), B(UlamekDziesietny(u.B)), C(UlamekDziesietny(u.C)) {}
    double A, B, C;
};

// The amount fields of an entry as the split takes them: each field's number, and its whole grosze where they are
// known already (the bit of the field in `wGroszach`), otherwise what GroszeKwoty gives for the number.
struct KwotyPodzialuVAT7 {
    const std::array<double, 45>& f;
    const std::array<std::int64_t, 45>* g = nullptr;
    std::uint64_t wGroszach = 0;
    double operator()(int n) const { return f[static_cast<std::size_t>(n)]; }
    std::int64_t grosze(int n) const {
        return wGroszach >> n & 1u ? (*g)[static_cast<std::size_t>(n)] : GroszeKwoty(f[static_cast<std::size_t>(n)]);
    }
};

template <class Pola>
UdzialWpisuVAT7 PodzielPolaVAT7(const Pola& w, const KwotyPodzialuVAT7& f, const UlamkiPodzialuVAT7& u);

// The amount fields 7 to 11, 13 and 18 to 29 read off the entry's bytes; a plain amount (up to 13 whole digits and
// two decimals) gives its grosze straight from its digits, and its number as the readers give it.
template <class Pola>
UdzialWpisuVAT7 PodzielWpisuVAT7(const Pola& w, const UlamkiPodzialuVAT7& u) {
    std::array<double, 45> f;
    std::array<std::int64_t, 45> g;
    std::uint64_t bezGroszy = 0;  // the fields whose grosze are not known
    const auto kwota = [&](int n) {
        const auto i = static_cast<std::size_t>(n);
        g[i] = 0;
        f[i] = 0;
        if (KwotaZerowa(w.surowe(n))) return;
        const QByteArrayView b = w.wartosc(n);
        if (const std::optional<std::int64_t> gr = GroszeProsteZBajtow(b, true)) {
            g[i] = *gr;
            // The nearest double to the amount, as the reader's digits over their power of ten give it.
            f[i] = static_cast<double>(*gr) / 100.0;
        } else {
            bezGroszy |= std::uint64_t{1} << n;
            f[i] = LiczbaNaPoczatku(b, Przecinek::JakKropka);
        }
    };
    bool jest = false;
    for (int n = 18; n <= 29; ++n) {
        kwota(n);
        jest = jest || f[static_cast<std::size_t>(n)] != 0;
    }
    if (!jest) return {};
    for (int n : {7, 8, 9, 10, 11, 13}) kwota(n);
    constexpr std::uint64_t czytane = 0x3FFC0000 | 0x2F80;  // fields 18 to 29, and 7 to 11 and 13
    return PodzielPolaVAT7(w, KwotyPodzialuVAT7{f, &g, czytane & ~bezGroszy}, u);
}
}  // namespace

UdzialWpisuVAT7 PodzielWpisVAT7(const WpisKsiegi& w, const UlamkiVAT7& u) {
    return PodzielWpisuVAT7(BajtyWpisuKsiegi{w}, UlamkiPodzialuVAT7(u));
}

UdzialWpisuVAT7 PodzielKwotyVAT7(const WpisKsiegi& w, const std::array<double, 45>& kwoty, const UlamkiVAT7& u) {
    return PodzielPolaVAT7(BajtyWpisuKsiegi{w}, KwotyPodzialuVAT7{kwoty}, UlamkiPodzialuVAT7(u));
}

UdzialWpisuVAT7 PodzielKwotyVAT7(const PolaWpisuKsiegi& w, const std::array<double, 45>& kwoty, const UlamkiVAT7& u) {
    return PodzielPolaVAT7(w, KwotyPodzialuVAT7{kwoty}, UlamkiPodzialuVAT7(u));
}

namespace {
template <class Pola>
UdzialWpisuVAT7 PodzielPolaVAT7(const Pola& w, const KwotyPodzialuVAT7& f, const UlamkiPodzialuVAT7& u) {
    UdzialWpisuVAT7 wynik;
    bool jest = false;
    for (int n = 18; n <= 29; ++n) jest = jest || f(n) != 0;
    if (!jest) return wynik;
    wynik.pominiety = false;
    // The kinds and marks are plain ASCII: compared on their stored bytes, without building texts.
    const QByteArrayView rodzaj = w.wartosc(6);
    const bool polowa = w.wartosc(33).trimmed() == "50";
    const double A = u.A, B = u.B, C = u.C;
    auto grosze = [&](int n) { return f.grosze(n); };

    // Sales.
    if (rodzaj == "SprzedFaktWDT" && (f(7) != 0 || f(8) != 0)) {
        wynik.P21 = grosze(18) + grosze(24);
    } else {
        // Both revenue groups split alike: fields 18 to 23 for revenue from sales, 24 to 29 for other revenue.
        auto sprzedaz = [&](int od) {
            wynik.P13 += grosze(od);
            wynik.P15 += grosze(od + 1);
            wynik.P16 += Vat(f(od + 1), C);
            wynik.P17 += grosze(od + 2);
            wynik.P18 += Vat(f(od + 2), B);
            wynik.P19 += grosze(od + 3) + grosze(od + 4);
            wynik.P20 += Vat(f(od + 3), kStawka22) + Vat(f(od + 4), A);
            wynik.P10 += grosze(od + 5);
        };
        if (rodzaj == "KorTAXFREE" || f(7) != 0) sprzedaz(18);
        if (f(8) != 0) sprzedaz(24);
    }

    // The input VAT at slot A of a car counts half; every term is in half grosze.
    auto vatA = [&](double netto) {
        const std::int64_t a = Vat(netto, A);
        return polowa ? a : 2 * a;
    };
    std::int64_t netto = 0;
    // Purchase of goods.
    const bool korekta = rodzaj == "KorZakupVAT" || rodzaj == "KorPozZakVAT";
    if (f(9) != 0 || korekta) {
        netto += grosze(korekta ? 22 : 9);
        wynik.P43Polgrosze += 2 * (Vat(f(19), C) + Vat(f(20), B) + Vat(f(21), kStawka22)) + vatA(f(22));
    }
    // Costs: side costs, fixed assets and other expenses.
    if (f(10) != 0 || f(11) != 0 || f(13) != 0) {
        const std::int64_t t = 2 * (Vat(f(25), C) + Vat(f(26), B) + Vat(f(27), kStawka22)) + vatA(f(28));
        // A fixed asset, or a correction of one: its net and VAT stay together in P_40 and P_41.
        if (f(11) != 0) {
            wynik.P40 += grosze(11);
            wynik.P41Polgrosze += t;
        } else {
            wynik.P43Polgrosze += t;
        }
        if (w.wartosc(36).trimmed() == "1") wynik.wspolnyPolgrosze += t;
    }
    wynik.P42 = netto + grosze(10) + grosze(13);
    return wynik;
}
}  // namespace

namespace {
// The month's sums and the number of the entry where reading stopped (0 when it read whole); an entry's field
// error is thrown as the pass meets it. The sums are whole numbers, so a long month is added up in runs of its
// bytes on a few threads and the runs taken up in order, as one pass from the start would.
int SumujKsiegeVAT7(QByteArray bajty, int liczbaPol, const UlamkiPodzialuVAT7& ulamki, SumyVAT7& s) {
    // The kind, the amounts 7 to 13 and 18 to 29, the car mark and the cost qualification of each entry.
    static constexpr int pola[] = {6, 7, 8, 9, 10, 11, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 33, 36};
    CzytnikPozycji czytnik(std::move(bajty));
    return PrzejdzPolaKsiegiWBiegach<SumyVAT7>(
        czytnik, liczbaPol, pola, kBajtowBieguKsiegi,
        [&](SumyVAT7& sumy, qsizetype, const PolaWpisuKsiegi& w) { sumy.dodaj(PodzielWpisuVAT7(w, ulamki)); },
        [&](const SumyVAT7& sumy) { s.dodaj(sumy); });
}
}  // namespace

WynikVAT7 PobierzDaneZKsiazki(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs) {
    WynikVAT7 wynik{d, false};
    const auto okres = OkresVAT7ZPol(d.txtMM, d.txtRRRR);
    if (!okres) {
        dialogs.Komunikat(KomunikatBlednegoOkresu(d.txtMM, d.txtRRRR), Przyciski::OK, Ikona::Wykrzyknik,
                          QStringLiteral(" Księga przychodów i rozchodów"));
        return wynik;
    }
    DeklaracjaVAT7& n = wynik.deklaracja;
    n.txtWskaznikProporcji = QStringLiteral("0");
    const UlamkiVAT7 u = UlamkiVAT7Stanu(stan);
    const QString katalog = KatalogFirmy(stan);
    int krok = Krok::KsiegaMiesieczna;
    try {
        const PlikiKsiegiMiesiecznej ksiega = KsiegaMiesiecznaDnia(
            katalog, QStringLiteral("01-") + okres->mm() + u'-' + okres->rrrr(), stan.parametry.OkresZmianyUkladu);
        QByteArray bajty;
        try {
            bajty = CzytajPlik(ksiega.plik);
        } catch (const Blad& b) {
            if (!BrakPliku(b)) throw;
            KomunikatBrakuKsiegi(dialogs);
            return wynik;
        }
        krok = Krok::Wpisy;
        SumyVAT7 s;
        const int przerwanie = SumujKsiegeVAT7(std::move(bajty), ksiega.liczbaPol, UlamkiPodzialuVAT7(u), s);
        if (przerwanie != 0) {
            dialogs.Komunikat(QStringLiteral(" Plik księgi %1 nie czyta się w całości od pozycji %2 - deklaracja nie "
                                             "zostanie pobrana. Popraw plik i pobierz ponownie. ")
                                  .arg(ksiega.plik.nazwa())
                                  .arg(przerwanie),
                              Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Księga przychodów i rozchodów"));
            return wynik;
        }

        if (s.wspolny > 0) {
            krok = Krok::KsiegaRoczna;
            std::optional<KsiegaRoczna> rok;
            try {
                rok = CzytajKsiegeRoczna(PlikKsiegiRocznej(katalog, okres->rrrr()));
            } catch (const Blad& b) {
                if (!BrakPliku(b)) throw;
                KomunikatBrakuKsiegi(dialogs);
                return wynik;
            }
            const QString wskaznik = WskaznikProporcjiRoku(*rok);
            const QString t = wskaznik.trimmed();
            const double proporcja = t.isEmpty() ? 0.0 : LiczbaRegionalna(t);
            const double zmniejszenie = (1.0 - proporcja) * (static_cast<double>(s.wspolny) / 200.0);
            n.txtWskaznikProporcji = wskaznik;
            n.lbKwotaZmniejszenia = FormatujLiczbe(zmniejszenie, u"######0");
            if (proporcja > 0) n.zmniejszenieWidoczne = true;
        }

        n.pole(42) = TekstGroszy(s.P42);
        n.pole(43) = TekstLiczby(KwotaZaokraglona(static_cast<double>(s.P43) / 200.0));
        n.pole(40) = TekstGroszy(s.P40);
        n.pole(41) = TekstPolgroszy(s.P41);
        n.pole(13) = TekstGroszy(s.P13);
        n.pole(15) = TekstGroszy(s.P15);
        n.pole(17) = TekstGroszy(s.P17);
        n.pole(19) = TekstGroszy(s.P19);
        n.pole(10) = TekstGroszy(s.P10);
        n.pole(21) = TekstGroszy(s.P21);
        n.pole(20) = TekstZlotych(Kwota(s.P20));
        n.pole(16) = VatWZlotych(s.P15, u.C);
        n.pole(18) = VatWZlotych(s.P17, u.B);
        wynik.wykonano = true;
    } catch (const Blad& b) {
        KomunikatBledu(dialogs, b, krok);
        wynik.deklaracja = d;
        wynik.deklaracja.txtWskaznikProporcji = QStringLiteral("0");
    }
    return wynik;
}
