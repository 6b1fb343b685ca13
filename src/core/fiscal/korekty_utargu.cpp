/*
 * Changes a day's takings file on behalf of the daily report window: it carries in earlier cash,
 * offers a cash document number, appends a manual line and cuts a line out. The file is written
 * first and the window's rows and sums follow once the write has succeeded, so a failed write
 * leaves the report as it was. Row r of the grid stands for the r-th record of the day's file, and
 * the deletion relies on that order. The day shown and the working day stan.data.DataListy are
 * separate values and may differ, so each action has to choose between them.
 */
#include "core/fiscal/korekty_utargu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <QRegularExpression>

namespace {

// Pads with a zero, so 5 gives "05"; the names tried by the day search need this to match
// dd-mm-yyyy.
QString DwieCyfry(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

// The day the report's rows show; before the first load, the date box.
QString DzienOkna(const OknoRaportuDziennego& okno) { return okno.dzien.isEmpty() ? okno.txtDataUtargu : okno.dzien; }

// A row added at the end of the grid for a line just appended to the day's file, and the line's share of the
// sums (the sums start from nothing when no day had been read).
void DodajWiersz(OknoRaportuDziennego& okno, const PozycjaUtargu& linia) {
    if (!okno.sumy) {
        okno.sumy = true;
        okno.utargGrosze = okno.gotowkaGrosze = 0;
        okno.zysk = 0;
    }
    // The number is taken from the size before the row is added: with 4 rows in the grid the new
    // one gets 5.
    okno.wiersze.push_back(WierszUtarguRaportu(linia, static_cast<int>(okno.wiersze.size()) + 1, PostacWartosci::Liczba));
    // Must follow the push_back, because the amount is read from the row just built; the total
    // then uses the same grosze as the row.
    DodajDoSum(okno, linia, okno.wiersze.back().wartoscGrosze);
}

}  // namespace

DzienPoprzedni SzukajDniaPoprzedniego(const QString& katalogFirmy, const QString& dzien) {
    DzienPoprzedni wynik;
    // The parts are cut from fixed positions of dd-mm-yyyy. A part that is no number becomes 0,
    // and a year of 0 ends the search on the first turn through the test for 2004.
    int d = LiczbaCalkowita(dzien.left(2)).value_or(0), m = LiczbaCalkowita(dzien.mid(3, 2)).value_or(0), r = LiczbaCalkowita(dzien.mid(6, 4)).value_or(0);
    int brakujace = 0;
    for (;;) {
        // Steps back before testing, so the starting day itself is not a candidate. From
        // 01-03-2024 the names tried are 31-02-2024, 30-02-2024, then 29-02-2024; from 01-01-2024
        // the first is 31-12-2023.
        if (--d < 1) {
            d = 31;
            if (--m < 1) {
                m = 12;
                --r;
            }
        }
        // The year is tested before the file, so a takings file from 2004 or earlier is not
        // returned even if it exists.
        if (r <= 2004) {
            wynik.przed2005 = true;
            return wynik;
        }
        const QString kandydat = DwieCyfry(d) + u'-' + DwieCyfry(m) + u'-' + QString::number(r);
        if (SciezkaUtargu(katalogFirmy, kandydat).istniejePlik()) {
            wynik.dzien = kandydat;
            return wynik;
        }
        // A found file returns above, so these misses are consecutive. Names such as 31-02 count
        // as well, which makes 90 misses a little less than three calendar months.
        if (++brakujace >= 90) {
            wynik.trzyMiesiace = true;
            return wynik;
        }
    }
}

bool PrzeniesKaseDniaPoprzedniego(OknoRaportuDziennego& okno, const AppState& stan, Dialogs& dialogs) {
    const QString dzien = DzienOkna(okno);
    try {
        const QString katalog = KatalogFirmy(stan);
        // The day's file is held from the test for a carry-over line to the append, so that two workstations
        // never carry one day twice.
        BlokadaZapisu blokada(SciezkaUtargu(katalog, dzien));
        // The carry-over line is known by its name alone. A day without a file cannot hold one, so
        // the reading is skipped.
        if (blokada.istnieje())
            for (const PozycjaUtargu& l : CzytajCaleRekordy<PozycjaUtargu>(blokada))
                if (l.Nazwa.tekst() == QString::fromUtf16(kKasaDniaPoprzedniego)) return false;
        // The search begins one day before `dzien`, so it does not come upon the file held here.
        const DzienPoprzedni poprzedni = SzukajDniaPoprzedniego(katalog, dzien);
        if (poprzedni.przed2005) {
            dialogs.Komunikat(QStringLiteral(" Nie odnaleziono utargu dnia poprzedniego - wpisz recznie "), Przyciski::OK,
                              Ikona::Informacja);
            return false;
        }
        if (poprzedni.trzyMiesiace) {
            dialogs.Komunikat(QStringLiteral("Nie odnaleziono utargu dnia od trzech miesięcy"), Przyciski::OK,
                              Ikona::Krytyczna, QStringLiteral("Szukanie utargu dnia"));
            return false;
        }
        // The cash is summed in whole grosze and divided only for the text: 12345 becomes 123.45.
        const std::int64_t grosze = GotowkaDniaWGroszach(CzytajUtarg(SciezkaUtargu(katalog, poprzedni.dzien)));
        // The line is built with the working date, while the file it goes to is that of `dzien`;
        // the two differ when the report shows another day.
        const PozycjaUtargu linia = LiniaKasyDniaPoprzedniego(TekstLiczby(static_cast<double>(grosze) / 100.0),
                                                              QString(), stan.data.DataListy);
        blokada.dopisz(ZapiszRekordy(std::vector<PozycjaUtargu>{linia}, Ksztalt::WierszNaRekord));
        // Reached only when the append did not throw, so the grid gains no row that the file
        // lacks.
        DodajWiersz(okno, linia);
        return true;
    } catch (const Blad&) {
        return false;  // a line of either day that cannot be read: nothing is carried
    }
}

// Works on whole grosze, so the sign is exact: marked rows of 5000 and -7000 give -2000 and a KW,
// and 5000 with -5000 gives 0, also a KW.
RodzajDokumentuKasowego RodzajDokumentuZZaznaczonych(const OknoRaportuDziennego& okno) {
    std::int64_t suma = 0;
    for (const WierszRaportuDziennego& w : okno.wiersze)
        if (w.zaznaczony) suma += w.wartoscGrosze;
    return suma > 0 ? RodzajDokumentuKasowego::KP : RodzajDokumentuKasowego::KW;
}

// The kind picks both the counter asked and the field filled. The field is assigned after the
// number has been obtained, so on failure NumerKP and NumerKPKW keep their values.
std::optional<RodzajDokumentuKasowego> ZaproponujNumerKasowy(AppState& stan, const OknoRaportuDziennego& okno) {
    const RodzajDokumentuKasowego rodzaj = RodzajDokumentuZZaznaczonych(okno);
    try {
        const bool kp = rodzaj == RodzajDokumentuKasowego::KP;
        const int numer = PobierzNastepnyNumer(stan, kp ? RodzajNumeru::KasaPrzyjmie : RodzajNumeru::KasaWyda,
                                               FormaNumeru::Propozycja, stan.data.DataListy);
        (kp ? stan.kasa.NumerKP : stan.kasa.NumerKPKW) = numer;
        return rodzaj;
    } catch (const Blad&) {
        return std::nullopt;  // a counter that cannot be read or made: no number, no cash document
    }
}

const QStringList& OpisyWpisuDoUtargu() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList opisy = {
        QStringLiteral("Odbior gotówki "), QStringLiteral("Spłata rat "),     QStringLiteral("Zaliczka  "),
        QStringLiteral("Wpłaty MW "),      QStringLiteral("Zwrot towaru "),   QStringLiteral("Zwrot zaliczki "),
        QStringLiteral("Handel "),         QStringLiteral("Prowizja z wplat"), QStringLiteral("Zapłata za towar ")};
    return opisy;
}

std::optional<QString> KwotaWpisu(const QString& kwota) {
    // Accepts "150", "150,50", "150," and ",5", with or without a minus; refuses "1 000", "+5",
    // "1,2,3" and a lone minus. Spaces around the number are trimmed before the match.
    static const QRegularExpression liczba(QStringLiteral(R"(^-?(\d+([.,]\d*)?|[.,]\d+)$)"));
    QString t = kwota.trimmed();
    if (!liczba.match(t).hasMatch()) return std::nullopt;
    // The separator becomes a comma before the value is read, because the reading below is called
    // with Kropka::Nie; "150.50" is returned as "150,50".
    KropkaNaPrzecinek(t);
    // The limit applies to the absolute value, so large withdrawals are refused like large
    // payments. The negated comparison also refuses a value that compares false, such as NaN.
    if (!(std::abs(LiczbaRegionalna(QStringView(t), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0.0)) <= NajwiekszaKwota)) return std::nullopt;
    return t;
}

bool WpiszPozycjeUtargu(OknoRaportuDziennego& okno, const AppState& stan, const QString& opis, const QString& kwota,
                        Dialogs& dialogs) {
    // Tests the raw text: an amount made only of spaces passes here and is refused by KwotaWpisu
    // with the other message.
    if (opis.isEmpty() || kwota.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Nie wpisany opis lub kwota wpisu !"));
        return false;
    }
    const std::optional<QString> amount = KwotaWpisu(kwota);
    if (!amount) {
        dialogs.Komunikat(QStringLiteral("Kwota wpisu nie jest liczbą: wpisz kwotę cyframi, np. 150,50 lub -150,50 !"),
                          Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Wpis do utargu"));
        return false;
    }
    PozycjaUtargu l;
    for (Item* pole : {&l.CenaNetto, &l.NrFakturyZakupu, &l.Dostawca, &l.Grupa, &l.JednostkaMiary, &l.NrKatalogowy})
        *pole = Item::Tekst(QString());
    l.NrTowaru = Item::Tekst(QStringLiteral("W"));
    l.Nazwa = Item::Tekst(ZamienCudzyslowy(opis));
    l.StawkaVat = Item::Tekst(QStringLiteral("0"));
    // With a quantity of 1 the gross price is the whole amount of the entry. A withdrawal keeps
    // its minus in the price, as in -150,50, not in the quantity.
    l.Ilosc = Item::Tekst(QStringLiteral("1"));
    l.CenaBrutto = Item::Tekst(*amount);
    l.CenaNettoZakupu = Item::Tekst(QStringLiteral("0"));
    l.DataZakupu = Item::Tekst(DzienOkna(okno));
    l.Rabat = Item::Tekst(QStringLiteral("0"));
    l.CenaBruttoPierwotna = Item::Tekst(QStringLiteral("0"));
    const QString& dzienPracy = stan.data.DataListy;
    try {
        DopiszDoUtargu(SciezkaUtargu(KatalogFirmy(stan), dzienPracy), {l});
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 0, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
        return false;
    }
    // Compared as text, so both days must be in the same dd-mm-yyyy form. Before the first load
    // the date box stands in for the day shown.
    if (DzienOkna(okno) == dzienPracy)
        DodajWiersz(okno, l);
    else
        dialogs.Komunikat(QStringLiteral("Pozycję wpisano do utargu dnia ") + dzienPracy +
                              QStringLiteral(" (dnia pracy); raport pokazuje dzień ") + DzienOkna(okno) + u'.',
                          Przyciski::OK, Ikona::Informacja, QStringLiteral("Wpis do utargu"));
    return true;
}

bool UsunPozycjeUtargu(OknoRaportuDziennego& okno, AppState& stan, Dialogs& dialogs) {
    const int r = okno.biezacyWiersz;
    stan.klient.WybranyWiersz = r;
    // biezacyWiersz counts from 1, so row 1 is wiersze[0]; 0 or less means that no row is chosen.
    if (r < 1 || r > static_cast<int>(okno.wiersze.size())) return false;
    // A copy, because okno is refilled below with this day as an argument.
    const QString dzien = okno.dzien;
    const WierszRaportuDziennego& w = okno.wiersze[static_cast<std::size_t>(r - 1)];
    // Asked before the file is held, so that other workstations do not wait while the user
    // decides.
    if (dialogs.Komunikat(QStringLiteral("Czy usunąć z utargu dnia ") + dzien + QStringLiteral(" pozycję nr ") +
                              w.k[KolumnaUtargu::NrKol] + QStringLiteral(" \"") + w.k[KolumnaUtargu::Nazwa] +
                              QStringLiteral("\" o wartości ") + w.k[KolumnaUtargu::WartoscBrutto] + QStringLiteral(" ?"),
                          Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Usuń pozycje")) != Odpowiedz::Tak)
        return false;
    try {
        // Held from the read to the rewrite, since the offsets found below are right only for the
        // bytes just read.
        BlokadaZapisu blokada(SciezkaUtargu(KatalogFirmy(stan), dzien));
        if (!blokada.istnieje()) {
            dialogs.Komunikat(QStringLiteral("Brak utargu za dzień ") + dzien);
            return false;
        }
        const QByteArray dane = blokada.czytaj();
        // The line is cut out where it stands; every other byte of the file stays.
        CzytnikPozycji czytnik(dane);
        qsizetype od = -1, doKonca = -1;
        int numer = 0;
        // The walk goes on to the end after the r-th record is found, so a cut-off record further
        // on stops the deletion before anything is rewritten.
        while (!czytnik.koniec()) {
            const qsizetype poczatek = czytnik.pozycja();
            PozycjaUtargu l;
            if (!RekordCaly<PozycjaUtargu>(CzytajRekord(czytnik, l), czytnik)) BladUrwanegoPliku(blokada.plik());
            if (++numer == r) {
                od = poczatek;
                doKonca = czytnik.pozycja();
            }
        }
        if (od < 0) return false;  // the file holds fewer lines than the grid shows
        // With records at bytes 0-39, 40-79 and 80-119, deleting row 2 joins left(40) with
        // mid(80).
        blokada.przepisz(QStringLiteral("UDT") + dzien + QStringLiteral(".dta"), dane.left(od) + dane.mid(doKonca));
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 0, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
        return false;
    }
    // The refill replaces the rows, so `w` must not be used from here on. After row 3 of 5 is
    // deleted, the loop below makes the numbers read 1, 2, 4, 5.
    WczytajDzienRaportu(okno, stan, dzien, PostacWartosci::Liczba);
    // The rows keep the numbers they had: the deleted one is missing among them.
    for (std::size_t i = static_cast<std::size_t>(r - 1); i < okno.wiersze.size(); ++i)
        okno.wiersze[i].k[KolumnaUtargu::NrKol] = QString::number(static_cast<int>(i) + 2);
    return true;
}
