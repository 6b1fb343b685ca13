#include "core/purchases/obroty_kontrahenta.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_faktury_zakupu.h"
#include "core/goods/pliki_towarowe.h"

namespace {
// A whole number of digits only, or nothing.
std::optional<int> Cyfry(const QString& t) {
    if (t.isEmpty() || t.size() > 4) return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    return t.toInt();
}
}  // namespace

std::optional<QString> ObrotyKontrahenta(const AppState& stan, const QString& miesiacTekst, const QString& rokTekst,
                                         const QString& skrot) {
    const std::optional<int> miesiac = Cyfry(miesiacTekst.trimmed());
    const std::optional<int> rok = Cyfry(rokTekst.trimmed().right(2));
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
