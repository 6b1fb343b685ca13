#include "core/goods/otworz_dzien.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/item.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/remanent.h"
#include "core/records/towar.h"

#include <QDate>
#include <QFileInfo>

namespace {

QString DwieCyfry(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

// The takings file of the latest earlier day: the days before the working day in its month, then the whole
// previous month from its day 31 down to its day 1; never further back.
QString NajblizszyWczesniejszyDzien(const QString& katalog, int dzien, int miesiac, const QString& rok) {
    int proba = 1;
    int rokLiczba = LiczbaCalkowita(rok).value_or(0);
    QString rokTekst = rok;
    for (;;) {
        --dzien;
        if (dzien < 1) {
            dzien = 31;
            proba = 1;
            if (--miesiac < 1) {
                miesiac = 12;
                rokTekst = QString::number(--rokLiczba);
            }
        }
        const QString kandydat = DwieCyfry(dzien) + u'-' + DwieCyfry(miesiac) + u'-' + rokTekst;
        if (SciezkaUtargu(katalog, kandydat).istniejePlik()) return kandydat;
        if (++proba > 31) return {};
    }
}

// The stocktaking of the goods with a quantity above 0, each item in the form it was read in. Written once
// per date: an existing file of the date is the stocktaking already made and stays.
bool ZapiszRemanentDnia(const QString& katalog, const QString& dataListy) {
    const Sciezka plik = SciezkaRemanentu(katalog, dataListy);
    if (plik.istniejePlik() || !QFileInfo(plik.folder()).isDir()) return false;
    const Sciezka towary = ZnajdzSciezke(katalog, u"bazy\\Towary.dta");
    const OdczytRekordow<Towar> wszystkie = CzytajTowary(CzytajPlik(towary));
    if (wszystkie.urwany) return false;  // a goods record cut short cannot be read
    std::vector<Remanent> linie;
    for (const Towar& t : wszystkie.rekordy)
        if (LiczbaZPozycji(t.Ilosc) > 0)
            linie.push_back(Remanent{t.Dostawca, t.Nazwa, t.CenaNettoZakupu, t.Ilosc, t.DataZakupu, t.Grupa});
    return ZapiszRemanentRaz(plik, linie) == ZapisRemanentu::Zapisany;
}

// The firm folder of the shared state; empty when it has none.
QString KatalogDnia(const AppState& stan) {
    try {
        SprawdzNazwe(stan.firma.SkrotFirmy);
        return ZnajdzSciezke(stan.firma.SciezkaProgramu, stan.firma.SkrotFirmy).pelna();
    } catch (const Blad&) {
        return {};
    }
}

// The carry-over line of the day `data` and what it carries. Throws Blad when the previous day cannot be read.
PozycjaUtargu LiniaPrzeniesienia(const QString& katalog, const QDate& data, const QString& dataListy, WynikOtwarciaDnia& wynik) {
    const QString poprzedni = NajblizszyWczesniejszyDzien(katalog, data.day(), data.month(), dataListy.mid(6, 4));
    std::int64_t grosze = 0;
    if (!poprzedni.isEmpty()) grosze = GotowkaDniaWGroszach(CzytajUtarg(SciezkaUtargu(katalog, poprzedni)));
    const bool znaleziono = !poprzedni.isEmpty();
    wynik.dzienPoprzedni = poprzedni;
    wynik.przeniesioneGrosze = grosze;
    return LiniaKasyDniaPoprzedniego(znaleziono ? TekstLiczby(static_cast<double>(grosze) / 100.0) : QStringLiteral("0"),
                                     znaleziono ? QStringLiteral("0") : QString(), dataListy);
}

}  // namespace

std::optional<PozycjaUtargu> LiniaOtwarciaDnia(const AppState& stan) {
    const QString& dataListy = stan.data.DataListy;
    const QDate data = QDate::fromString(dataListy, QStringLiteral("dd-MM-yyyy"));
    if (!data.isValid() || dataListy.size() != 10) return std::nullopt;
    const QString katalog = KatalogDnia(stan);
    if (katalog.isEmpty()) return std::nullopt;
    WynikOtwarciaDnia w;
    try {
        return LiniaPrzeniesienia(katalog, data, dataListy, w);
    } catch (const Blad&) {
        return std::nullopt;
    }
}

bool DzienRemanentu(const QDate& dzien) { return dzien.day() == 1 || (dzien.day() == 2 && dzien.dayOfWeek() == Qt::Monday); }

WynikOtwarciaDnia OtworzDzien(const AppState& stan) {
    WynikOtwarciaDnia wynik;
    const QString& dataListy = stan.data.DataListy;
    const QDate data = QDate::fromString(dataListy, QStringLiteral("dd-MM-yyyy"));
    if (!data.isValid() || dataListy.size() != 10) return wynik;  // no working date, no file name
    const QString katalog = KatalogDnia(stan);
    if (katalog.isEmpty()) return wynik;

    try {
        const Sciezka dzisiaj = SciezkaUtargu(katalog, dataListy);
        // A day already opened keeps its one carry-over line, also when two workstations open it at once:
        // the file is held from the test to the append.
        BlokadaZapisu blokada(dzisiaj);
        if (!blokada.istnieje()) {
            const PozycjaUtargu linia = LiniaPrzeniesienia(katalog, data, dataListy, wynik);
            blokada.dopisz(ZapiszRekordy(std::vector<PozycjaUtargu>{linia}, Ksztalt::WierszNaRekord));
            wynik.dopisanoPrzeniesienie = true;
        }
    } catch (const Blad&) {
        // The day goes on without a carry-over line; the daily takings report can carry the cash over.
        wynik.dzienPoprzedni.clear();
        wynik.przeniesioneGrosze = 0;
    }

    if (!DzienRemanentu(data)) return wynik;
    try {
        wynik.zapisanoRemanent = ZapiszRemanentDnia(katalog, dataListy);
    } catch (const Blad&) {
        // A missing goods file or a record that cannot be read: no stocktaking file for the date.
    }
    return wynik;
}
