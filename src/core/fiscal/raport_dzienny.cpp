#include "core/fiscal/raport_dzienny.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/hasla.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/fiscal/strona_wydruku.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace K = KolumnaUtargu;

namespace {

const QString kLinijka = QStringLiteral(
    "|===|=======================================|===========|=========|==============|");
const QString kNaglowekDruku = QStringLiteral(
    "|NR.| Nazwa towaru                          |Cena brutto|Ilość szt|Wartość razem |DataZakupu|");

QString TekstGroszy(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }

}  // namespace

const std::array<QString, K::Liczba>& TytulyKolumnUtargu() {
    static const std::array<QString, K::Liczba> tytuly = {
        QStringLiteral("Nr.kol"),      QStringLiteral("Nazwa towaru        "), QStringLiteral("NettoSpr"),
        QStringLiteral("Vat"),         QStringLiteral("Brutto"),               QStringLiteral("Ilość"),
        QStringLiteral("WartośćBrutto"), QStringLiteral("NettoZakupu"),        QStringLiteral("DataZakupu"),
        QStringLiteral("NrFaktZakupu"), QStringLiteral("Dostawca"),            QStringLiteral("GrupaT"),
        QStringLiteral("PKWiU"),       QStringLiteral("Rabat"),                QStringLiteral("JednMiar"),
        QStringLiteral("GrRabatowa"),  QStringLiteral("Rodzaj"),               QStringLiteral("NrTowaWbazie")};
    return tytuly;
}

int SzerokoscKolumnyUtargu(int kolumna) {
    static constexpr int szerokosci[K::Liczba] = {600, 5450, 1200, 600, 1000, 800, 1200, 1200, 1000, 1250, 1300, 1250};
    return kolumna >= 0 && kolumna < K::Liczba ? szerokosci[kolumna] : 0;
}

QString FormatStanuKasy(std::int64_t grosze) {
    const bool ujemna = grosze < 0;
    const std::int64_t bezZnaku = ujemna ? -grosze : grosze;
    QString calosc = QString::number(bezZnaku / 100);
    if (calosc.size() > 3) calosc.insert(calosc.size() - 3, u' ');
    return (ujemna ? QStringLiteral("-") : QString()) + calosc + u',' +
           QStringLiteral("%1").arg(bezZnaku % 100, 2, 10, QChar(u'0'));
}

int KosztDzienny(float poziomKosztow) {
    const double calosc = std::nearbyint(static_cast<double>(poziomKosztow));  // halves to even
    return static_cast<int>(static_cast<long long>(calosc) / 26);
}

EtykietyRaportu Etykiety(const OknoRaportuDziennego& okno) {
    EtykietyRaportu e;
    if (!okno.sumy) return e;
    e.LbUtargDzienny = okno.poOtwarciu ? FormatujLiczbe(static_cast<double>(okno.utargGrosze) / 100.0, u"######0.00")
                                       : FormatStanuKasy(okno.utargGrosze);
    e.lbRazemKasa = FormatStanuKasy(okno.gotowkaGrosze);
    const float zysk = okno.zysk;
    e.LbZyskD = FormatStanuKasy(GroszeKwoty(KwotaZaokraglona(static_cast<double>(zysk))));
    const int koszt = KosztDzienny(okno.poziomKosztow);
    e.lbKosztD = QString::number(koszt);
    e.LbZyskN = TekstLiczbyPojedynczej(ZaokraglijKwote(static_cast<double>(zysk) - koszt));
    return e;
}

double CenaBruttoRaportu(const Item& cena) { return KwotaZaokraglona(LiczbaNaPoczatku(cena, Przecinek::JakKropka)); }

KomorkiUtargu::KomorkiUtargu(std::initializer_list<QString> teksty) : teksty_(std::make_shared<Teksty>()) {
    std::size_t i = 0;
    for (const QString& t : teksty)
        if (i < teksty_->size()) (*teksty_)[i++] = t;
}

KomorkiUtargu::KomorkiUtargu(PozycjaUtargu linia, int numer, std::int64_t wartoscGrosze, PostacWartosci postac)
    : zrodlo_(std::make_shared<const PozycjaUtargu>(std::move(linia))), wartoscGrosze_(wartoscGrosze), numer_(numer),
      postac_(postac) {}

Item KomorkiUtargu::pole(int numer) const {
    if (const CzytnikPozycji* d = dzien()) {
        WidokPozycji w;
        d->widokiOd(static_cast<qsizetype>(start_), numer - 1, &w, 1);
        return w.item();
    }
    const PozycjaUtargu* l = wlasna();
    return l ? PoleRekordu(*l, numer) : Item();
}

PozycjaUtargu KomorkiUtargu::linia() const {
    if (const CzytnikPozycji* d = dzien()) return RekordOd<PozycjaUtargu>(*d, static_cast<qsizetype>(start_));
    const PozycjaUtargu* l = wlasna();
    return l ? *l : PozycjaUtargu();
}

QString KomorkiUtargu::operator[](std::size_t kolumna) const {
    if (teksty_) return teksty_->at(kolumna);
    // The items in file order: NrTowaru, Nazwa, CenaNetto, StawkaVat, Ilosc, CenaBrutto, CenaNettoZakupu,
    // DataZakupu, NrFakturyZakupu, Dostawca, Grupa, Rabat, JednostkaMiary, NrKatalogowy, CenaBruttoPierwotna.
    switch (static_cast<int>(kolumna)) {
    case K::NrKol: return QString::number(numer_);
    case K::Nazwa: return pole(2).tekst();
    case K::NettoSpr: return pole(3).tekst();
    case K::Vat: return pole(4).tekst();
    case K::Brutto: return TekstLiczby(CenaBruttoRaportu(pole(6)));
    case K::Ilosc: return pole(5).tekst();
    case K::WartoscBrutto:
        return postac_ == PostacWartosci::DwaMiejsca
                   ? FormatujLiczbe(static_cast<double>(wartoscGrosze_) / 100.0, u"######0.00")
                   : TekstGroszy(wartoscGrosze_);
    case K::NettoZakupu: return pole(7).tekst();
    case K::DataZakupu: return pole(8).tekst();
    case K::NrFaktZakupu: return pole(9).tekst();
    case K::Dostawca: return pole(10).tekst();
    case K::GrupaT: return pole(11).tekst();
    case K::PKWiU: return {};
    case K::Rabat: return pole(12).tekst();
    case K::JednMiar: return pole(13).tekst();
    case K::GrRabatowa: return pole(15).tekst();
    case K::Rodzaj: return pole(14).tekst();
    case K::NrTowaWbazie: return pole(1).tekst();
    default: throw std::out_of_range("takings row column");
    }
}

KomorkiUtargu::Teksty KomorkiUtargu::wszystkie() const {
    Teksty t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = (*this)[i];
    return t;
}

QString& KomorkiUtargu::operator[](std::size_t kolumna) {
    if (!teksty_) teksty_ = std::make_shared<Teksty>(wszystkie());
    else if (teksty_.use_count() > 1) teksty_ = std::make_shared<Teksty>(*teksty_);
    return teksty_->at(kolumna);
}

namespace {

// The numbers of a takings line that the row and the sums take, each read once.
struct LiczbyLiniiUtargu {
    std::int64_t wartoscGrosze = 0;
    double zysk = 0;      // Ilosc x CenaNetto - Ilosc x CenaNettoZakupu, for a line with a net price
    bool zNetto = false;  // CenaNetto is not empty
    bool kasa = false;    // the carry-over line of the previous day
    bool strata = false;
};

// The numbers of the line of these items. The usual plain amounts are read straight off their bytes, and the value
// of a whole quantity at a price to the grosz is worked out in whole grosze; every other form goes to the readers.
// (built into each caller, so that the numbers go straight where the caller keeps them: returned through memory,
// they were written a field at a time and read back whole, which the processor cannot pass on from its stores)
__attribute__((always_inline)) inline LiczbyLiniiUtargu LiczbyLinii(const WidokPozycji& nazwa,
                                                                    const WidokPozycji& cenaNetto,
                                                                    const WidokPozycji& ilosc,
                                                                    const WidokPozycji& cenaBrutto,
                                                                    const WidokPozycji& cenaNettoZakupu) {
    LiczbyLiniiUtargu n;
    const auto liczba = [](const WidokPozycji& pole, const CzesciKwotyProstej& k, bool prosta) {
        return prosta ? k.wartosc() : LiczbaNaPoczatku(pole.wartoscBajty(), Przecinek::JakKropka);
    };
    CzesciKwotyProstej il, cena;
    const bool iloscProsta = KwotaProstaPola(ilosc, il);
    const double iloscLiczba = liczba(ilosc, il, iloscProsta);
    const std::optional<std::int64_t> prosta =
        iloscProsta && KwotaProstaPola(cenaBrutto, cena) ? WartoscProstejPozycjiWGroszach(il, cena) : std::nullopt;
    n.wartoscGrosze = prosta ? *prosta : WartoscPozycjiWGroszach(iloscLiczba, cenaBrutto.wartoscBajty());
    CzesciKwotyProstej netto, zakupu;
    const bool nettoProsta = KwotaProstaPola(cenaNetto, netto);
    n.zNetto = nettoProsta || !cenaNetto.pusty();
    if (n.zNetto) {
        const double nettoLiczba = liczba(cenaNetto, netto, nettoProsta);
        const double zakupuLiczba = liczba(cenaNettoZakupu, zakupu, KwotaProstaPola(cenaNettoZakupu, zakupu));
        n.strata = nettoLiczba > 0 && nettoLiczba < zakupuLiczba;
        n.zysk = iloscLiczba * nettoLiczba - iloscLiczba * zakupuLiczba;
        static const QByteArray kasa = QString::fromUtf16(kKasaDniaPoprzedniego).toLatin1();
        n.kasa = WartoscPolaRowna(nazwa, kasa);
    }
    return n;
}

LiczbyLiniiUtargu LiczbyLinii(const PozycjaUtargu& l) {
    return LiczbyLinii(l.Nazwa.widok(), l.CenaNetto.widok(), l.Ilosc.widok(), l.CenaBrutto.widok(),
                       l.CenaNettoZakupu.widok());
}

// The day's sums as the lines add to them, by the one totals rule.
struct SumyDnia {
    SumaKwot gotowka, utarg;
    float zysk = 0;

    explicit SumyDnia(const OknoRaportuDziennego& okno) : zysk(okno.zysk) {
        gotowka.dodajGrosze(okno.gotowkaGrosze);
        utarg.dodajGrosze(okno.utargGrosze);
    }
    void dodaj(const LiczbyLiniiUtargu& n) {
        gotowka.dodajGrosze(n.wartoscGrosze);
        if (!n.zNetto) return;
        utarg.dodajGrosze(n.wartoscGrosze);
        if (n.kasa) return;
        zysk = static_cast<float>(static_cast<double>(zysk) + n.zysk);
    }
    void doOkna(OknoRaportuDziennego& okno) const {
        okno.gotowkaGrosze = gotowka.grosze();
        okno.utargGrosze = utarg.grosze();
        okno.zysk = zysk;
    }
};

// Room for the rows of a day's bytes: the lines of its first 64 KiB taken for the whole (the lines of a day are
// of one shape), a little more, and never more than the bytes can hold. A day of more lines moves its rows once.
std::size_t MiejsceNaWiersze(QByteArrayView dane) {
    constexpr qsizetype kProbka = qsizetype{1} << 16;
    const std::size_t najwiecej = static_cast<std::size_t>(dane.size()) / LiczbaPol<PozycjaUtargu>() + 1;
    if (dane.size() <= kProbka) return std::min(LiczbaZnakowLF(dane) + 1, najwiecej);
    const double naBajt = static_cast<double>(LiczbaZnakowLF(dane.first(kProbka))) / static_cast<double>(kProbka);
    return std::min(static_cast<std::size_t>(naBajt * 1.05 * static_cast<double>(dane.size())) + 64, najwiecej);
}

// The items of a line that the row and the sums read at load, in the order LiczbyLinii takes them: Nazwa,
// CenaNetto, Ilosc, CenaBrutto and CenaNettoZakupu.
constexpr int kPozycjeWczytania[] = {2, 3, 5, 6, 7};

// A line of the day as a run of the load reads it: where it starts and its numbers.
struct LiniaDnia {
    qsizetype start;
    LiczbyLiniiUtargu liczby;
};
// The bytes of a run of lines: a day of a few thousand lines is read on a few threads, in runs small enough for
// the first to be taken up while the others are still read. A line takes some 120 bytes.
constexpr qsizetype kBajtowBiegu = qsizetype{32} << 10;
constexpr std::size_t kLiniiBiegu = kBajtowBiegu / 96;

}  // namespace

WierszRaportuDziennego WierszUtarguRaportu(PozycjaUtargu l, int numer, PostacWartosci postac) {
    const LiczbyLiniiUtargu n = LiczbyLinii(l);
    WierszRaportuDziennego w;
    w.wartoscGrosze = n.wartoscGrosze;
    w.strata = n.strata;
    w.k = KomorkiUtargu(std::move(l), numer, w.wartoscGrosze, postac);
    return w;
}

void DodajDoSum(OknoRaportuDziennego& okno, const PozycjaUtargu& l, std::int64_t wartosc) {
    LiczbyLiniiUtargu n = LiczbyLinii(l);
    n.wartoscGrosze = wartosc;
    SumyDnia sumy(okno);
    sumy.dodaj(n);
    sumy.doOkna(okno);
}

namespace {

// The rows and sums of a day from the lines that `przejdz(praca, zbierz)` hands on (a pass over runs of the
// day's bytes, which `dzienPliku` reads), the sums started anew; room made for `miejsce` rows.
template <class Przejdz>
StanDnia WierszeDnia(OknoRaportuDziennego& okno, const AppState& stan, PostacWartosci postac,
                     const std::shared_ptr<const CzytnikPozycji>& dzienPliku, std::size_t miejsce, Przejdz&& przejdz) {
    okno.sumy = true;
    okno.poOtwarciu = postac == PostacWartosci::DwaMiejsca;
    okno.utargGrosze = okno.gotowkaGrosze = 0;
    okno.zysk = 0;
    okno.poziomKosztow = stan.parametry.PoziomKosztow;
    okno.wiersze.reserve(miejsce);
    SumyDnia sumy(okno);
    bool urwany = false;
    try {
        // The lines' numbers are read in runs on a few threads; the sums and rows are made from them here, in
        // file order.
        urwany = przejdz(
            [](std::vector<LiniaDnia>& bieg, qsizetype start, const WidokPozycji* p) {
                if (bieg.empty()) bieg.reserve(kLiniiBiegu);
                bieg.push_back({start, LiczbyLinii(p[0], p[1], p[2], p[3], p[4])});
            },
            [&](const std::vector<LiniaDnia>& bieg) {
                for (const LiniaDnia& l : bieg) {
                    const LiczbyLiniiUtargu& n = l.liczby;
                    sumy.dodaj(n);
                    const int numer = static_cast<int>(okno.wiersze.size()) + 1;
                    okno.wiersze.emplace_back(KomorkiUtargu(dzienPliku, l.start, numer, n.wartoscGrosze, postac), false,
                                              n.strata, n.wartoscGrosze);
                    if (n.strata) okno.biezacyWiersz = numer;
                }
            });
    } catch (const Blad&) {
        sumy.doOkna(okno);
        return StanDnia::Przerwano;  // an amount past what the files hold: the rows and sums up to it stay
    }
    sumy.doOkna(okno);
    return urwany ? StanDnia::Przerwano : StanDnia::Wczytano;
}

}  // namespace

StanDnia WczytajDzienRaportu(OknoRaportuDziennego& okno, const AppState& stan, const QString& dzien,
                             PostacWartosci postac) {
    okno.wiersze.clear();
    okno.biezacyWiersz = 0;
    okno.dzien = dzien;
    // The helpers are woken now, for the read and the pass over the lines, so that both start with all of them.
    const CzuwanieWatkow czuwanie;
    const Sciezka plik = SciezkaUtargu(KatalogFirmy(stan), dzien);
    {
        std::optional<CzytaniePoKawalku> czytanie;
        try {
            // (no look at the file before: a missing file, or anything else in its place, fails the open)
            czytanie.emplace(plik);
        } catch (const Blad&) {
            return StanDnia::BrakPliku;
        }
        // The sums as they stand, for a day whose file cannot be read as it was at the open.
        const auto sumyPrzed =
            std::tuple(okno.sumy, okno.poOtwarciu, okno.utargGrosze, okno.gotowkaGrosze, okno.zysk, okno.poziomKosztow);
        // Each run of the pass reads its own lines of the file (a line takes some 120 bytes).
        const qsizetype n = czytanie->dlugosc();
        const std::size_t miejsce = std::min(static_cast<std::size_t>(n / 100) + 64,
                                             static_cast<std::size_t>(n) / LiczbaPol<PozycjaUtargu>() + 1);
        const auto czytnik = std::make_shared<CzytnikPozycji>(czytanie->bufor());
        try {
            return WierszeDnia(okno, stan, postac, czytnik, miejsce, [&](auto&& praca, auto&& zbierz) {
                return PrzejdzWybranePolaCzytanychWBiegach<std::vector<LiniaDnia>>(
                    *czytanie, *czytnik, kPozycjeWczytania, LiczbaPol<PozycjaUtargu>(), RekordUrwany::Odrzuc,
                    kBajtowBiegu, BajtyBiegow::Widok, praca, zbierz);
            });
        } catch (const BiegNieprzeczytany&) {
            // Cut shorter meanwhile, or a read failed: what was taken up is set aside, and the file read again as
            // it stands.
            okno.wiersze.clear();
            okno.biezacyWiersz = 0;
            std::tie(okno.sumy, okno.poOtwarciu, okno.utargGrosze, okno.gotowkaGrosze, okno.zysk, okno.poziomKosztow) =
                sumyPrzed;
        }
    }
    QByteArray dane;
    try {
        dane = CzytajPlik(plik);
    } catch (const Blad&) {
        return StanDnia::BrakPliku;
    }
    const std::size_t miejsce = MiejsceNaWiersze(dane);
    const auto czytnik = std::make_shared<CzytnikPozycji>(std::move(dane));
    return WierszeDnia(okno, stan, postac, czytnik, miejsce, [&](auto&& praca, auto&& zbierz) {
        return PrzejdzWybranePolaWBiegach<std::vector<LiniaDnia>>(*czytnik, kPozycjeWczytania,
                                                                  LiczbaPol<PozycjaUtargu>(), RekordUrwany::Odrzuc,
                                                                  kBajtowBiegu, BajtyBiegow::Widok, praca, zbierz);
    });
}

void OtworzRaportDzienny(OknoRaportuDziennego& okno, AppState& stan, Dialogs& dialogs) {
    QString dzien = stan.data.DataListy;
    if (stan.tryby.TrybOtwarcia == 5) {
        const QDate d = QDate::fromString(dzien, QStringLiteral("dd-MM-yyyy"));
        if (d.isValid()) dzien = d.addDays(-1).toString(QStringLiteral("dd-MM-yyyy"));
        stan.tryby.TrybOtwarcia = 0;
    }
    okno.txtDataUtargu = dzien;
    stan.klient.WybranyWiersz = 0;
    okno.usunWidoczny = false;
    if (WczytajDzienRaportu(okno, stan, dzien, PostacWartosci::DwaMiejsca) == StanDnia::BrakPliku) {
        okno.sumy = false;
        dialogs.Komunikat(QStringLiteral("Brak utargu z dnia ") + okno.txtDataUtargu, Przyciski::OK, Ikona::Brak,
                          QStringLiteral("Raport Dzienny"));
    }
    if (okno.biezacyWiersz) stan.klient.WybranyWiersz = okno.biezacyWiersz;
}

QString BladDatyUtargu(const QString& d) {
    if (d.size() != 10) return {};
    const QString dzien = d.left(2), rok = d.right(4), miesiac = d.mid(3, 2);
    if (dzien < QStringLiteral("01") || dzien > QStringLiteral("31")) return QStringLiteral("źle wpisana data - dzień");
    if (rok < QStringLiteral("2005") || rok > QStringLiteral("2050")) return QStringLiteral("źle wpisana data - rok");
    if (miesiac < QStringLiteral("01") || miesiac > QStringLiteral("12"))
        return QStringLiteral("źle wpisana data - miesiac");
    return {};
}

bool PokazUtargDnia(OknoRaportuDziennego& okno, const AppState& stan, Dialogs& dialogs) {
    QString d = okno.txtDataUtargu.trimmed();
    if (d.size() != 10) {
        dialogs.Komunikat(QStringLiteral("źle wpisana data "));
        d = stan.data.DataListy;
    }
    const QString blad = BladDatyUtargu(d);
    if (!blad.isEmpty()) {
        dialogs.Komunikat(blad);
        return false;
    }
    // A day without a file keeps the sums it had; the grid is emptied.
    const bool sumy = okno.sumy, poOtwarciu = okno.poOtwarciu;
    if (WczytajDzienRaportu(okno, stan, d, PostacWartosci::Liczba) == StanDnia::BrakPliku) {
        okno.sumy = sumy;
        okno.poOtwarciu = poOtwarciu;
        dialogs.Komunikat(QStringLiteral("Brak utargu za dzień ") + d);
    }
    okno.biezacyWiersz = 0;
    return true;
}

void KliknijRaport(OknoRaportuDziennego& okno, AppState& stan, int wiersz, int kolumna) {
    okno.biezacyWiersz = wiersz;
    stan.klient.WybranyWiersz = wiersz;
    if (wiersz < 1 || wiersz > static_cast<int>(okno.wiersze.size()) || kolumna != K::Nazwa) return;
    auto& w = okno.wiersze[static_cast<std::size_t>(wiersz - 1)];
    w.zaznaczony = !w.zaznaczony;
}

bool PokazPozycjeAdministratora(OknoRaportuDziennego& okno, const AppState& stan, const QString& haslo) {
    const bool zgodne = HasloZgodne(stan.dostep.HasloAdministratora, haslo, Qt::CaseInsensitive);
    okno.usunWidoczny = zgodne;
    if (zgodne) okno.pozycjeAdministratora = true;
    return zgodne;
}

bool DrukujUtargDzienny(AppState& stan, Uslugi& uslugi, const OknoRaportuDziennego& okno) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const QString stanKasy = Etykiety(okno).lbRazemKasa;
    return DrukujNaDrukarce(uslugi, [&](Printer& p) {
        StronaKasowa s(p, stan.druk.MarginesWydruku);
        s.poczatek();
        auto linia = [&](const QString& t) { p.Linia(stan.druk.MarginesWydruku + t); };
        linia(QStringLiteral("    Utarg dzienny sprzedaży - raport kasowy ") + stan.firma.SkrotFirmy);
        linia(QStringLiteral(" z dnia ") + okno.dzien);
        linia(kLinijka);
        linia(kNaglowekDruku);
        linia(kLinijka);
        int n = 0;
        for (const WierszRaportuDziennego& w : okno.wiersze)
            linia(u'|' + FormatLiczby3(static_cast<double>(++n)) + u'|' + DoLewej(w.k[K::Nazwa], 39) + u'|' +
                  DoPrawej(w.k[K::Brutto], 11) + u'|' + DoPrawej(w.k[K::Ilosc], 9) + u'|' +
                  DoPrawej(w.k[K::WartoscBrutto], 14) + u'|' + DoPrawej(w.k[K::DataZakupu], 10) + u'|');
        linia(kLinijka);
        linia(QStringLiteral("|        R a z e m                                                |") +
              DoPrawej(stanKasy, 14) + u'|');
        linia(kLinijka);
        for (int i = 0; i < 4; ++i) linia(QString());
        linia(QStringLiteral(" ....................................."));
        linia(QStringLiteral(" Pieczatka sklepu i podpis sprzedawcy "));
        p.Koniec();
    });
}
