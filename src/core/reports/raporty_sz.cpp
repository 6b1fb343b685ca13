/*
 * Lists the goods lines sold or bought over a period of days, totals them and saves the list as a
 * text file. OkresRaportuSZ reads the two dates, and DniRaportuSZ turns them into the days that
 * PobierzRaportSZ loads one after another into numbered rows. ZapiszRaportSZ takes those rows back
 * from the caller together with the same fields, so rows and dates should belong to one load: the
 * title and the file name are built from the dates, not from the rows.
 */
#include "core/reports/raporty_sz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/reports/wspolne_raportow.h"

namespace {
// Impossible dates such as 31-02-2024 come back as invalid QDate values, which OkresRaportuSZ
// turns into no period at all.
QDate DataPola(const QString& tekst) { return QDate::fromString(tekst.trimmed(), QStringLiteral("dd-MM-yyyy")); }
QString TekstDaty(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }
}  // namespace

std::optional<std::pair<QDate, QDate>> OkresRaportuSZ(const PolaRaportuSZ& pola) {
    const QDate od = DataPola(pola.txtDataOd), do_ = DataPola(pola.txtDataDo);
    if (!od.isValid() || !do_.isValid()) return std::nullopt;
    return std::pair{od, do_};
}

std::vector<QDate> DniRaportuSZ(const PolaRaportuSZ& pola) {
    std::vector<QDate> dni;
    const auto okres = OkresRaportuSZ(pola);
    if (!okres) return dni;
    // Both ends are included: 30-01-2024 to 02-02-2024 gives four days.
    for (QDate d = okres->first; d <= okres->second; d = d.addDays(1)) dni.push_back(d);
    return dni;
}

// A line that fails ends the load at once, with skonczony false and the totals unset. A period
// without days counts as a finished load with zero rows.
RaportSZ PobierzRaportSZ(const AppState& stan, const PolaRaportuSZ& pola) {
    RaportSZ r;
    const QString katalog = KatalogFirmy(stan);
    SumaKwot wartosc;
    double ilosc = 0;
    try {
        for (const QDate& d : DniRaportuSZ(pola)) {
            const QString dd = DwieCyfry(d.day()), mm = DwieCyfry(d.month()), rrrr = QString::number(d.year());
            const DzienRaportu dzien = pola.rodzaj == RodzajRaportuSZ::Sprzedaz ? CzytajDzienUtargu(katalog, dd, mm, rrrr)
                                                                                 : CzytajDzienZakupow(katalog, dd, mm, rrrr);
            if (!dzien.urwany.isEmpty()) r.urwane << dzien.urwany;
            for (const auto& l : dzien.linie) {
                // The VAT rate and the net price only decide whether a line is listed; the amounts
                // below use the gross price.
                if (LiniaKasyPoprzedniej(l) || l.StawkaVat.pusty() || l.CenaNetto.pusty())
                    continue;
                const double cena = LiczbaDokumentu(l.CenaBrutto, Pusty::JakNiepoprawny);
                const double il = LiczbaDokumentu(l.Ilosc, Pusty::JakNiepoprawny);
                // Each line is rounded to grosze before it is added, so the total agrees with the
                // values shown in the rows: 0.333 at 4.99 is 1.66167, counted as 166 grosze.
                const std::int64_t w = GroszeKwoty(cena * il);
                wartosc.dodajGrosze(w);
                ilosc += il;
                WierszRaportuSZ wiersz;
                // Numbered by the rows kept so far, so skipped lines leave no gaps and the numbers
                // run on from day to day.
                wiersz.nr = static_cast<int>(r.wiersze.size()) + 1;
                wiersz.nazwa = l.Nazwa.tekst();
                wiersz.cena = TekstZwykly(cena);
                wiersz.ilosc = TekstZwykly(il);
                wiersz.wartosc = TekstGroszy(w);
                wiersz.data = d.toString(QStringLiteral("dd-MM-yyyy"));
                r.wiersze.push_back(std::move(wiersz));
            }
        }
    } catch (const Blad&) {
        return r;  // the load ends where the line that is no number stands; the rows so far stay
    }
    r.skonczony = true;
    r.lbWartosc = FormatujLiczbe(wartosc.wartosc(), u"#######0.00");
    r.LbIlosc = TekstZwykly(ilosc);
    r.Label3 = QStringLiteral(" Pobrano ") + QString::number(r.wiersze.size()) +
               (pola.rodzaj == RodzajRaportuSZ::Sprzedaz ? QStringLiteral(" pozycji SPRZEDAŻY ")
                                                         : QStringLiteral(" pozycji ZAKUPÓW "));
    return r;
}

// The stem becomes part of a folder name, so dots and path separators must not pass: "Raporty
// 2024" is accepted and "a.b" is not.
bool KatalogRaportuDozwolony(const QString& stem) {
    if (stem.trimmed().isEmpty()) return false;
    for (const QChar c : stem)
        if (!c.isLetterOrNumber() && c != u' ') return false;
    return true;
}

QByteArray TrescRaportuSZ(const QString& skrotFirmy, const QDate& od, const QDate& do_,
                          const std::vector<WierszRaportuSZ>& wiersze) {
    QByteArray wynik;
    ZapiszPozycje(wynik,
                  {Item::Tekst(QStringLiteral("Raport sprzedaży firmy ") + skrotFirmy + QStringLiteral(" za okres od ") +
                               TekstDaty(od) + QStringLiteral(" do ") + TekstDaty(do_))},
                  Ksztalt::WierszNaRekord);
    // The operation date of a row is not written; only the period in the title line tells the
    // time.
    for (const auto& w : wiersze)
        ZapiszPozycje(wynik, {Item::Liczba(w.nr), Item::Tekst(w.nazwa), Item::Tekst(w.cena), Item::Tekst(w.ilosc),
                              Item::Tekst(w.wartosc)},
                      Ksztalt::WierszNaRekord);
    return wynik;
}

QString ZapiszRaportSZ(const AppState& stan, const PolaRaportuSZ& pola, const QString& stem,
                       const std::vector<WierszRaportuSZ>& wiersze) {
    if (!KatalogRaportuDozwolony(stem))
        return QStringLiteral(" Nazwa katalogu może mieć tylko litery, cyfry i odstępy ");
    const auto okres = OkresRaportuSZ(pola);
    if (!okres) return QStringLiteral(" Wpisz daty okresu jako dd-mm-rrrr ");
    const QString skrot = stan.firma.SkrotFirmy;
    const QString folder = stem + (pola.rodzaj == RodzajRaportuSZ::Sprzedaz ? u'S' : u'Z');
    // For a firm "ABC" and March 2024 the name is ABC01-03-2024do31-03-2024.txt, so saving the
    // same period and kind again under the same stem rewrites that file.
    const QString nazwa = skrot + TekstDaty(okres->first) + QStringLiteral("do") + TekstDaty(okres->second) +
                          QStringLiteral(".txt");
    // Declared outside the try block so that the failure message can give the full path once it is
    // known, and the bare name before that.
    Sciezka plik;
    try {
        // The name contains the firm's short name, so it is checked before any folder is created
        // for it.
        SprawdzNazwe(nazwa);
        plik = ZnajdzFolderTworzac(KatalogFirmy(stan), folder).pod(nazwa);
        // Taken before the rewrite and held until the try block ends, also when the rewrite
        // throws.
        BlokadaZapisu blokada(plik);
        blokada.przepisz(NazwaTymczasowaDla(plik), TrescRaportuSZ(skrot, okres->first, okres->second, wiersze));
    } catch (const Blad& b) {
        return QStringLiteral(" Nie zapisano zbioru  ") + (plik.pusta() ? nazwa : plik.pelna()) + QStringLiteral(" - ") +
               b.opis();
    }
    return QStringLiteral(" Zapisano w zbiorze  ") + plik.pelna();
}
