/*
 * Adds up one supplier's gross purchases in a month by walking the invoice numbers. The month and
 * year texts are checked first, the month's numbering table then gives the last number, and the
 * invoice files found up to it are read and matched on the short name in their header. A Blad
 * raised on the way ends in an empty result, not in a partial sum.
 */
#include "core/purchases/obroty_kontrahenta.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"

std::optional<QString> ObrotyKontrahenta(const AppState& stan, const QString& miesiacTekst, const QString& rokTekst,
                                         const QString& skrot) {
    const std::optional<int> miesiac = LiczbaZCyfr(miesiacTekst.trimmed(), 1, 4);
    // Both "2018" and "18" give 18; the length test below refuses "8", which would pass as a
    // number.
    const std::optional<int> rok = LiczbaZCyfr(rokTekst.trimmed().right(2), 1, 4);
    if (!miesiac || *miesiac < 1 || *miesiac > 12 || !rok || rokTekst.trimmed().size() < 2) return std::nullopt;
    try {
        const QString yy = QString::number(*rok).rightJustified(2, u'0');
        const MiejsceNumeru m = MiejsceNumeruMiesiaca(stan, RodzajNumeru::FakturaZakupu, yy, *miesiac);
        const TabelaNumeracji t = CzytajTabeleNumeracji(CzytajPlik(m.tabela), false, m.tabela);
        const int ostatni = t.miesiac(*miesiac).koncowy();
        const QDate data(2000 + *rok, *miesiac, 1);
        const QString katalog = KatalogFirmy(stan);
        SumaKwot suma;
        for (int i = 1; i <= ostatni; ++i) {
            const Sciezka plik = ZnajdzSciezke(katalog, SciezkaPlikuFakturyZakupu(data, i));
            // A number without a file adds nothing and does not fail the check.
            if (!plik.istniejePlik()) continue;
            const OdczytFakturyZakupu o = CzytajFaktureZakupu(plik);
            if (o.urwany) return std::nullopt;
            if (o.faktura.naglowek.SkrotKontrahenta.tekst() != skrot) continue;
            for (const PozycjaFakturyZakupu& l : o.faktura.pozycje) suma.dodaj(LiczbaZPozycji(l.WartoscBrutto));  // a correction writes bare numbers
        }
        return TekstLiczby(suma.wartosc());
    } catch (const Blad&) {
        return std::nullopt;
    }
}
