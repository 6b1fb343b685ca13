// The packaging window's two printouts: the day report of the grid and the statement of what is not settled.
#include "core/office/okno_opakowan.h"

#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/common/rownolegle.h"
#include "core/common/slownie.h"
#include "core/office/opakowania_wspolne.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

using namespace opakowania;

namespace {

QString Prawo(const QString& t, int szerokosc) { return (QString(szerokosc, u' ') + t).right(szerokosc); }
QString Lewo(const QString& t, int szerokosc) { return (t + QString(szerokosc, u' ')).left(szerokosc); }

// A cell of a table line: its text right- or left-aligned in its width, a longer text cut to its last or its
// first characters. The text is `tekst`, or a stored value's Windows-1250 bytes `bajty` (a character a byte), put
// into the line without a text of its own.
struct Komorka {
    QStringView tekst;
    int szerokosc;
    bool prawo = true;
    QByteArrayView bajty = {};
    bool zBajtow = false;
};
Komorka ZBajtow(const WidokPozycji& pole, int szerokosc, bool prawo = true) {
    return {QStringView(), szerokosc, prawo, pole.wartoscBajty(), true};
}
// The cells between bars, after `przed` (the printout's margin), made in place in the one text of the line.
QString Wiersz(std::initializer_list<Komorka> komorki, QStringView przed = {}) {
    qsizetype n = przed.size() + 1;
    for (const Komorka& k : komorki) n += 1 + k.szerokosc;
    QString w(n, Qt::Uninitialized);
    QChar* d = std::copy(przed.begin(), przed.end(), w.data());
    for (const Komorka& k : komorki) {
        *d++ = u'|';
        const qsizetype dl = k.zBajtow ? k.bajty.size() : k.tekst.size();
        const qsizetype ile = std::min<qsizetype>(dl, k.szerokosc), brak = k.szerokosc - ile;
        const qsizetype od = k.prawo ? dl - ile : 0;
        if (k.prawo) d = std::fill_n(d, brak, QChar(u' '));
        if (k.zBajtow) ZWindows1250Do(k.bajty.sliced(od, ile), d);
        else std::copy_n(k.tekst.data() + od, ile, d);
        d += ile;
        if (!k.prawo) d = std::fill_n(d, brak, QChar(u' '));
    }
    *d = u'|';
    return w;
}

// The texts of the figures the runs of the statement print, each made once a thread and kept from printout to
// printout: a ledger's quantities and values repeat from line to line. A text is handed on as it is kept, valid until
// the next one of the same column `kolumna` on the same thread (so that the cells of one line stand side by side
// without a copy of their own).
class TekstyLiczb {
public:
    static TekstyLiczb& Watku() {
        thread_local TekstyLiczb teksty;
        return teksty;
    }
    // QString::number of a quantity, of columns 0 and 1.
    const QString& ilosc(long long n, int kolumna) {
        if (n < 0 || n >= kIlosci) return inne_[kolumna] = QString::number(n);
        QString& t = ilosci_[static_cast<std::size_t>(n)];
        if (t.isNull()) t = QString::number(n);
        return t;
    }
    // TekstOpakowan of an amount, of columns 0 to 2: the amounts met last of each column kept by their last bits.
    const QString& grosze(std::int64_t g, int kolumna) {
        Kwota& k = kwoty_[static_cast<std::size_t>(kolumna) * kKwot + static_cast<std::size_t>(g) % kKwot];
        if (k.tekst.isNull() || k.grosze != g) {
            k.grosze = g;
            k.tekst = TekstOpakowan(g);
        }
        return k.tekst;
    }

private:
    static constexpr long long kIlosci = 256;
    static constexpr std::size_t kKwot = 512;
    struct Kwota {
        std::int64_t grosze = 0;
        QString tekst;
    };
    QString ilosci_[kIlosci];
    QString inne_[2];
    std::vector<Kwota> kwoty_ = std::vector<Kwota>(3 * kKwot);
};

const QString kLiniaA = QStringLiteral("|===|============================|=======|======|======|======|=======|======|========|=======|");
const QString kGlowkaRaportu = QStringLiteral("|lp.| Nazwa opakowania           |SymbolO|JedMia|cena  |IloscP|WartPrz|IloscW|WartoscW|Kaucja |");
const QString kLiniaB = QStringLiteral("|---|----------------------------|-------|------|------|------|-------|------|--------|-------|");
const QString kLiniaC =
    QStringLiteral("|===|============================|=======|====|======|======|=======|======|========|=======|==========|");
const QString kGlowkaZestawienia =
    QStringLiteral("|lp.| Nazwa opakowania           |SymbolO|JedM| cena |IloscP|WartPrz|IloscW|WartoscW|Kaucja |DataOperac|");
const QString kLiniaD =
    QStringLiteral("|---|----------------------------|-------|----|------|------|-------|------|--------|-------|----------|");

// The five figures of a total line: received, value received, issued, value issued, deposit.
QString Sumy(const SumyOpakowan& s) {
    return u'|' + Prawo(QString::number(s.iloscP), 6) + u'|' + Prawo(TekstOpakowan(s.wartoscP), 7) + u'|' +
           Prawo(QString::number(s.iloscW), 6) + u'|' + Prawo(TekstOpakowan(s.wartoscW), 8) + u'|' +
           Prawo(TekstOpakowan(s.kaucja), 7);
}

// The amount in words with its sign.
QString Slownie(std::int64_t kaucja, AppState& stan) {
    stan.wartosci.TekstKwotySlownie = FormatujLiczbe(std::fabs(static_cast<double>(kaucja) / 100.0), u"#########0.00");
    return QStringLiteral(" słownie : ") + (kaucja < 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) +
           KwotaSlownie(stan.wartosci.TekstKwotySlownie, stan);
}

// A line soon to be printed brought into this core's cache: its count of holders, which the printer changes, and its
// last characters, which it looks at.
constexpr std::size_t kNaprzod = 8;
inline void Przygotuj(const QString& linia) {
#if defined(__GNUC__)
    __builtin_prefetch(const_cast<QString::DataPointer&>(linia.data_ptr()).d_ptr(), 1);
    if (!linia.isEmpty()) __builtin_prefetch(linia.constData() + linia.size() - 1);
#else
    (void)linia;
#endif
}

// One printout: the lines in order, the empty ones without the margin.
class Wydruk {
public:
    Wydruk(Printer& p, QString margines) : p_(p), m_(std::move(margines)) {}
    void linia(const QString& t) { p_.Linia(t.isEmpty() ? t : m_ + t); }
    // A line that holds its margin already.
    void gotowa(const QString& t) { p_.Linia(t); }
    void czcionka(double rozmiar) { p_.Czcionka(QStringLiteral("Courier New"), rozmiar, false, false); }

private:
    Printer& p_;
    QString m_;
};

void NaglowekWydruku(Wydruk& w, const StanOpakowan& s, const AppState& stan, const QString& tytul) {
    w.linia(QString());
    w.czcionka(12);
    w.linia(stan.wlasna.NazwaFirmy + u' ' + stan.wlasna.NazwiskoWlasciciela + u' ' + stan.wlasna.ImieWlasciciela);
    w.linia(QStringLiteral("NIP: ") + stan.wlasna.NipFirmy);
    w.linia(QStringLiteral("               ") + tytul);
    w.linia(QStringLiteral("  dla firmy ") + s.partner.nazwa + QStringLiteral(", ") + s.partner.nazwaCd +
            QStringLiteral(", ") + s.partner.nip);
    w.linia(QString());
    w.czcionka(9);
}

// Ends the document; a printer that refuses it is named.
void Zakoncz(Printer& p, Dialogs& dialogs) {
    p.Koniec();
    if (p.Przyjety()) return;
    dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(NumerBledu::BladDrukarki) + OpisBledu(NumerBledu::BladDrukarki) +
                          QStringLiteral("\nWydruk nie został wykonany ! "),
                      Przyciski::OK, Ikona::Krytyczna);
}

std::unique_ptr<Printer> NowyWydruk(Uslugi& uslugi) {
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!p)
        uslugi.dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(NumerBledu::BladDrukarkiNiedostepna) +
                                     OpisBledu(NumerBledu::BladDrukarkiNiedostepna),
                                 Przyciski::OK, Ikona::Krytyczna);
    return p;
}

}  // namespace

void DrukujRaportOpakowan(const StanOpakowan& s, AppState& stan, Uslugi& uslugi) {
    const QString& data = stan.data.DataListy;
    if (uslugi.dialogs.Komunikat(QStringLiteral("Wydruk rozliczenia opakowania z dnia :") + data, Przyciski::OKAnuluj,
                                 Ikona::Brak, QStringLiteral("Wydruk rozliczenia opakowań")) == Odpowiedz::Anuluj)
        return;
    std::unique_ptr<Printer> p = NowyWydruk(uslugi);
    if (!p) return;
    stan.druk.MarginesWydruku = QStringLiteral("   ");
    Wydruk w(*p, stan.druk.MarginesWydruku);
    NaglowekWydruku(w, s, stan,
                    QStringLiteral("Rozliczenie opakowań z dnia ") + (s.raport.empty() ? data : s.raport.front().data));
    w.linia(kLiniaA);
    w.linia(kGlowkaRaportu);
    w.linia(kLiniaA);
    SumyOpakowan razem;
    int lp = 0;
    for (const auto& l : s.raport) {
        razem.dodaj(l);
        const QStringList k = KomorkiRaportuOpakowan(l, ++lp);
        const bool bezPrzyjecia = l.iloscP == 0;
        w.linia(Wiersz({{k[0], 3}, {k[1], 28, false}, {k[2], 7}, {k[9], 6}, {k[3], 6},
                        {bezPrzyjecia ? QStringView() : k[4], 6}, {l.wartoscP() == 0 ? QStringView() : k[5], 7},
                        {k[6], 6}, {k[7], 8}, {k[8], 7}}));
        w.linia(kLiniaB);
    }
    w.linia(kLiniaA);
    w.linia(QStringLiteral("| X |") + Lewo(QStringLiteral(" Razem"), 28) + QStringLiteral("|   X   |   x  |   x  ") +
            Sumy(razem) + u'|');
    w.linia(kLiniaA);
    w.linia(QString());
    w.linia(QStringLiteral(" Różnica wartości opakowania (+/-) = ") + TekstOpakowan(razem.wartoscP - razem.wartoscW) +
            QStringLiteral(" PLN"));
    w.linia(QStringLiteral(" Kaucje za wydane opakowania przyjęto w kwocie : ") + TekstOpakowan(razem.kaucja) +
            QStringLiteral(" PLN"));
    w.linia(Slownie(razem.kaucja, stan));
    w.linia(QString());
    w.linia(QStringLiteral(" Sporządził : ") + stan.parametry.WystawiajacyImie + u' ' + stan.parametry.WystawiajacyNazwisko +
            QStringLiteral(" ........................      Nabywca odebrał     ........................ "));
    w.linia(QString());
    w.linia(QStringLiteral(" Magazynier / podpisy / ........................ Kierowca ..................Nr samochodu................."));
    w.linia(QStringLiteral(" Data : ") + data + QStringLiteral(" r."));
    Zakoncz(*p, uslugi.dialogs);
}

void DrukujZestawienieOpakowan(const StanOpakowan& s, const QString& katalog, AppState& stan, Uslugi& uslugi) {
    const QString& data = stan.data.DataListy;
    if (uslugi.dialogs.Komunikat(QStringLiteral("Wydruk zestawienia rozliczenia opakowań opakowania na dzień :") + data,
                                 Przyciski::OKAnuluj, Ikona::Brak,
                                 QStringLiteral("Wydruk zestawienia rozliczenia opakowań")) == Odpowiedz::Anuluj)
        return;
    // the unsettled lines of the ledger, read once in runs on a few threads, each made into its table line there
    // (with the printout's margin); by kind here: the dictionary's kinds first, in its order
    const QString margines = QStringLiteral("  ");
    struct LiniaWydruku {
        QString linia;
        SumyOpakowan sumy;
    };
    using Rodzaje = std::vector<std::pair<QString, std::vector<LiniaWydruku>>>;
    // What a run prints, by kind in the order the kinds first come in it (taken up run after run, the kinds keep
    // the order they first come in the ledger, and the lines of each the ledger's order). A line's kind is found by
    // the bytes of its name, the text of each name made once a run.
    struct LinieWydruku {
        Rodzaje rodzaje;
        QHash<QString, std::size_t> miejsce;
        QHash<QByteArray, std::size_t> miejsceBajtow;
        CenaPoprzednia cena;
    };
    // The kinds in the order they are printed, each with the lines of the runs in turn.
    using Kawalki = std::vector<std::vector<LiniaWydruku>>;
    std::vector<std::pair<QString, Kawalki>> rodzaje;
    QHash<QString, std::size_t> miejsce;
    // The place of a kind among `rodzaje` (a run's or the printout's), the kind added last when it is not there yet.
    const auto miejsceRodzaju = [](auto& rodzaje, QHash<QString, std::size_t>& miejsce, const QString& nazwa) {
        auto i = miejsce.find(nazwa);
        if (i == miejsce.end()) {
            i = miejsce.insert(nazwa, rodzaje.size());
            rodzaje.emplace_back(nazwa, typename std::decay_t<decltype(rodzaje)>::value_type::second_type{});
        }
        return *i;
    };
    const auto rodzaj = [&](const QString& nazwa) -> Kawalki& { return rodzaje[miejsceRodzaju(rodzaje, miejsce, nazwa)].second; };
    try {
        const CzuwanieWatkow czuwanie;
        for (const auto& w : CzytajSlownik(katalog)) rodzaj(w.Nazwa.tekst());
        const Sciezka plik = SciezkaZestawieniaOpakowan(katalog, s.partner.strona, s.partner.skrot);
        NaglowekZestawieniaOpakowan naglowek;
        CzytaniePoKawalku czytanie(plik);
        const bool urwany = PrzejdzRaportyWBiegach<LinieWydruku>(
            czytanie, [&plik] { return CzytajPlik(plik); }, PierwszePolaLinii(), naglowek,
            [&margines, &miejsceRodzaju](LinieWydruku& bieg, const WidokRaportuOpakowan& r) {
                for (int i = 0; i < r.linii; ++i) {
                    const WidokPozycji* poz = r.linia(i);
                    const long long p = IloscPozycji(poz[IloscP]), wydane = IloscPozycji(poz[IloscW]);
                    if (p == wydane) continue;
                    // (a price stored as the line before stores it is not read again)
                    bieg.cena.ustaw(poz[CenaLinii]);
                    const QByteArrayView nazwa = poz[Nazwa].wartoscBajty();
                    auto k = bieg.miejsceBajtow.constFind(QByteArray::fromRawData(nazwa.data(), nazwa.size()));
                    if (k == bieg.miejsceBajtow.cend())
                        k = bieg.miejsceBajtow.insert(nazwa.toByteArray(),
                                                      miejsceRodzaju(bieg.rodzaje, bieg.miejsce, ZWindows1250(nazwa)));
                    LiniaWydruku& x = bieg.rodzaje[*k].second.emplace_back();
                    bieg.cena.dodaj(x.sumy, p, wydane, KaucjaPozycji(poz[Kaucja]));
                    const SumyOpakowan& l = x.sumy;
                    TekstyLiczb& t = TekstyLiczb::Watku();
                    x.linia = Wiersz({ZBajtow(poz[Lp], 3), ZBajtow(poz[Nazwa], 28, false), ZBajtow(poz[Symbol], 7),
                                      ZBajtow(poz[Jednostka], 4), ZBajtow(poz[CenaLinii], 6), {t.ilosc(p, 0), 6},
                                      {t.grosze(l.wartoscP, 0), 7}, {t.ilosc(wydane, 1), 6}, {t.grosze(l.wartoscW, 1), 8},
                                      {t.grosze(l.kaucja, 2), 7}, ZBajtow(poz[DataLinii], 10)},
                                     margines);
                }
            },
            [&](LinieWydruku& bieg) {
                for (auto& [nazwa, linie] : bieg.rodzaje) {
                    Kawalki& cel = rodzaj(nazwa);
                    if (!linie.empty()) cel.push_back(std::move(linie));
                }
            });
        if (urwany) BladUrwanegoPliku(plik);
    } catch (const Blad& b) {
        PokazBlad(uslugi.dialogs, b, 6, BladOpakowan());
        return;
    }
    std::unique_ptr<Printer> p = NowyWydruk(uslugi);
    if (!p) return;
    stan.druk.MarginesWydruku = margines;
    Wydruk w(*p, stan.druk.MarginesWydruku);
    NaglowekWydruku(w, s, stan, QStringLiteral("Rozliczenie opakowań na dzień ") + data);
    w.linia(kLiniaC);
    w.linia(kGlowkaZestawienia);
    w.linia(kLiniaC);
    SumyOpakowan ogolem;
    const auto dodaj = [](SumyOpakowan& do_, const SumyOpakowan& z) {
        do_.iloscP += z.iloscP;
        do_.iloscW += z.iloscW;
        do_.wartoscP += z.wartoscP;
        do_.wartoscW += z.wartoscW;
        do_.kaucja += z.kaucja;
    };
    const QString liniaD = margines + kLiniaD;
    for (const auto& [nazwa, kawalki] : rodzaje) {
        SumyOpakowan sumy;
        for (const std::vector<LiniaWydruku>& pozycje : kawalki)
            for (std::size_t i = 0; i < pozycje.size(); ++i) {
                // (the lines were made on the other threads: what the printer takes of a line ahead is brought in
                // while it prints these)
                if (i + kNaprzod < pozycje.size()) Przygotuj(pozycje[i + kNaprzod].linia);
                const LiniaWydruku& x = pozycje[i];
                dodaj(sumy, x.sumy);
                w.gotowa(x.linia);
                w.gotowa(liniaD);
            }
        if (sumy.iloscP + sumy.iloscW > 0) {
            w.linia(kLiniaC);
            w.linia(QStringLiteral("| x |") + Lewo(nazwa, 28) + QStringLiteral("| Razem |  x |  x   ") + Sumy(sumy) +
                    QStringLiteral("|    x     |"));
            w.linia(kLiniaC);
        }
        dodaj(ogolem, sumy);
    }
    w.linia(kLiniaC);
    w.linia(QStringLiteral("| x |") + Lewo(QStringLiteral(" Ogółem"), 28) + QStringLiteral("|   x   |  x |   x  ") +
            Sumy(ogolem) + QStringLiteral("|    x     |"));
    w.linia(kLiniaC);
    w.linia(QString());
    w.linia(QString());
    w.linia(QStringLiteral(" Różnica wartości opakowania (+/-) = ") + TekstOpakowan(ogolem.wartoscP - ogolem.wartoscW) +
            QStringLiteral(" PLN"));
    w.linia(QStringLiteral(" Ogólem roznica kaucji = ") + TekstOpakowan(ogolem.kaucja) + QStringLiteral(" PLN"));
    w.linia(Slownie(ogolem.kaucja, stan));
    w.linia(QString());
    w.linia(QString());
    w.linia(QStringLiteral(" Sporządził : ") + stan.parametry.WystawiajacyImie + u' ' + stan.parametry.WystawiajacyNazwisko +
            QStringLiteral(" ........................      odebrał     ........................ "));
    w.linia(QStringLiteral(" Data : ") + data +
            QStringLiteral("                                                 nr samochodu ......................."));
    Zakoncz(*p, uslugi.dialogs);
}
