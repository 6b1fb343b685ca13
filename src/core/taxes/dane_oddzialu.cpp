#include "core/taxes/dane_oddzialu.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/magazyn.h"
#include "core/records/pozycja_utargu.h"

#include <QDate>
#include <optional>
#include <vector>

namespace {

// A number of a takings line or a book month: a decimal comma or point, empty 0; error 13 naming the file else.
// The plain amounts ("12", "-3,5", "6.50") are read from the bytes, without a text.
template <class Pole>
double Liczba(const Pole& p, const Sciezka& plik) {
    if (const auto prosta = KwotaProstaZBajtow(p.wartoscBajty())) return *prosta;
    const auto v = LiczbaRegionalna(p.tekst(), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
    if (!v || std::fabs(*v) > NajwiekszaKwota) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu), plik.pelna());
    return *v;
}

// The items of a takings line the fetch reads: Nazwa, CenaNetto, Ilosc and CenaNettoZakupu.
constexpr int kPozycjeLinii[] = {2, 3, 5, 7};

struct Utargi {
    std::int64_t sprzedaz = 0, marza = 0;
};

// The net sales and the net purchase value of one day's takings file.
struct UtargDnia {
    std::int64_t sprzedaz = 0, zakup = 0;
};
UtargDnia CzytajUtargDnia(OdczytPlikuWFolderze& odczyt) {
    const Sciezka& plik = odczyt.plik.sciezka;
    QByteArray dane;
    try {
        dane = std::move(odczyt.bajtyPliku());
    } catch (const Blad& b) {
        throw Blad(b.numer(), b.opis(), plik.pelna());
    }
    // A file cut inside a line is refused as a whole (error 62), before any error of its lines.
    UtargDnia u;
    bool urwany = false;
    try {
        PrzejdzLinieUtargu(std::move(dane), kPozycjeLinii, urwany, [&](const WidokLiniiUtargu& l) {
            // The carry-over line of the previous day's cash; the name's first byte spares most lines a text.
            if (l.Nazwa.wartoscBajty().startsWith('K') && l.Nazwa.tekst() == QStringView(kKasaDniaPoprzedniego)) return;
            const double cena = Liczba(l.CenaNetto, plik);
            if (cena == 0) return;
            const double ilosc = Liczba(l.Ilosc, plik), cenaZakupu = Liczba(l.CenaNettoZakupu, plik);
            u.sprzedaz += GroszeKwoty(ilosc * cena);
            u.zakup += GroszeKwoty(ilosc * cenaZakupu);
        });
    } catch (const Blad&) {
        if (urwany) BladUrwanegoPliku(plik);
        throw;
    }
    if (urwany) BladUrwanegoPliku(plik);
    return u;
}

// The month's net sales and margin from the days' takings files; a day without a file is passed over. The days
// are read a few at a time on the shared threads; the error of the first day that has one is the month's.
Utargi UtargiMiesiaca(const QString& folder, const OkresZyskowKosztow& okres) {
    const CzuwanieWatkow czuwanie;  // the helpers woken while the days' folder is looked for
    const PlikiDni utargi(folder, PlikiDni::Rodzaj::Utargi);
    const QString mm = QStringLiteral("%1").arg(okres.miesiac, 2, 10, QChar(u'0'));
    const QString rrrr = QStringLiteral("%1").arg(okres.rok, 4, 10, QChar(u'0'));
    std::vector<UtargDnia> dni(31);  // a day a month lacks has no file
    NaWatkach(dni.size(), 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) {
            OdczytPlikuWFolderze plik = utargi.czytaj(QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0')), mm, rrrr);
            if (plik.plik.jestPlikiem) dni[i] = CzytajUtargDnia(plik);
        }
    });
    Utargi u;
    for (const UtargDnia& d : dni) {
        u.marza += d.sprzedaz - d.zakup;
        u.sprzedaz += d.sprzedaz;
    }
    return u;
}

KsiegaRoczna Ksiega(const QString& folder, int rok) {
    const Sciezka plik = PlikKsiegiRocznej(folder, QString::number(rok));
    try {
        return CzytajKsiegeRoczna(plik);
    } catch (const Blad& b) {
        throw Blad(b.numer(), b.opis(), plik.pelna());
    }
}

std::int64_t GroszePola(const Item& p, const Sciezka& plik) { return GroszeKwoty(Liczba(p, plik)); }

}  // namespace

bool PobierzDaneOddzialu(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs) {
    const bool oddzialy = a.cmbSciezkaDoOdzialowTekst == u"Oddziały";
    const QString folder = oddzialy ? KatalogFirmy(stan) : a.cmbSciezkaDoOdzialowTekst;
    if (a.CmbMagazyny.isEmpty() || a.CmbMagazyny == u"Magazyny ") return false;
    const auto okres = OkresArkusza(a, dialogs);
    if (!okres) return false;
    const int kolumna = oddzialy ? -1 : a.wybranyOddzial;
    std::optional<std::int64_t> A, B;
    try {
        if (a.podstawa == 3) {
            const KsiegaRoczna k = Ksiega(folder, okres->rok);
            const Sciezka plik = PlikKsiegiRocznej(folder, QString::number(okres->rok));
            for (const MiesiacKsiegi& m : k.miesiace) {
                if (Calkowita(m.NrMiesiaca.tekst(), Zaokraglenie::OdZera) != okres->miesiac) continue;
                const std::int64_t zakupy = GroszePola(m.Zakupy, plik), koszty = GroszePola(m.Wydatki, plik),
                                   przychod = GroszePola(m.Przychod, plik);
                if (zakupy + koszty + przychod == 0) {
                    dialogs.Komunikat(QStringLiteral("Ksiega za miesiąc ") + a.cmbMiesiac +
                                          QStringLiteral(" Nie zostala zamknieta - pobierz koszty z poprzedniego miesiaca !"),
                                      Przyciski::OK, Ikona::Brak, TytulProgramu());
                    return false;
                }
                A = przychod;
                B = koszty;
                break;
            }
            if (!A) return false;  // no record of that month
        } else {
            const Sciezka magazyny = PlikMagazynow(folder);
            std::vector<Magazyn> lista;
            try {
                lista = CzytajMagazyny(magazyny);
            } catch (const Blad& b) {
                throw Blad(b.numer(), b.opis(), magazyny.pelna());
            }
            std::optional<std::int64_t> poziom;
            if (!lista.empty()) {
                const std::int64_t g = GroszePola(lista.front().PoziomKosztowOddzialu, magazyny);
                if (g != 0) poziom = g;
            }
            std::optional<std::int64_t> L = poziom;
            if (a.podstawa == 2) {
                const KsiegaRoczna k = Ksiega(folder, okres->rok);
                const Sciezka plik = PlikKsiegiRocznej(folder, QString::number(okres->rok));
                SumaKwot suma;
                int miesiecy = 0;
                for (const MiesiacKsiegi& m : k.miesiace) {
                    const std::int64_t g = GroszePola(m.Wydatki, plik);
                    if (g == 0) continue;
                    suma.dodajGrosze(g);
                    ++miesiecy;
                }
                if (miesiecy > 0) L = GroszeKwoty(suma.wartosc() / miesiecy);
            }
            const Utargi u = UtargiMiesiaca(folder, *okres);
            if (a.podstawa == 2) {
                A = u.sprzedaz;
                B = L;
            } else {
                A = u.marza;
                B = poziom.value_or(0);
            }
        }
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Dane oddziału nie zostały pobrane - błąd nr %1 ").arg(b.numer()) + b.opis() +
                              (b.plik().isEmpty() ? QString() : QStringLiteral(" (") + b.plik() + u')'),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return false;
    }
    if (kolumna < 0 || kolumna > 2) return false;
    a.txtZysk[static_cast<std::size_t>(kolumna)] = TekstGroszyArkusza(*A);
    a.txtKoszty[static_cast<std::size_t>(kolumna)] = B ? TekstGroszyArkusza(*B) : QString();
    return true;
}
