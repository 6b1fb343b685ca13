#include "core/purchases/numeracja_zakupu.h"

#include "core/common/bledy.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"

namespace {
MiejsceNumeru Miejsce(const AppState& stan, const QString& rok) {
    return MiejsceNumeruMiesiaca(stan, RodzajNumeru::FakturaZakupu, rok, 1);
}
bool TeSame(const TabelaNumeracji& a, const TabelaNumeracji& b) {
    for (int m = 1; m <= 12; ++m)
        if (a.miesiac(m).poczatkowy() != b.miesiac(m).poczatkowy() || a.miesiac(m).koncowy() != b.miesiac(m).koncowy())
            return false;
    return true;
}
}  // namespace

TabelaNumeracji WczytajNumeracjeZakupu(const AppState& stan, const QString& rok) {
    return OtworzTabeleNumeracji(Miejsce(stan, rok), stan);
}

std::optional<int> NumerZakupuWpisany(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty() || t.size() > 5) return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    return t.toInt();
}

bool ZapiszNumeracjeZakupu(const AppState& stan, const QString& rok, const TabelaNumeracji& wczytana,
                           const TabelaNumeracji& nowa, Dialogs& d) {
    if (d.Komunikat(QStringLiteral("Czy chcesz dokonać zmian w numeracji faktur zakupu ?"), Przyciski::OKAnuluj, Ikona::Brak,
                    QStringLiteral("Zmiana numeracji faktur zakupu")) != Odpowiedz::OK)
        return false;
    const MiejsceNumeru m = Miejsce(stan, rok);
    try {
        BlokadaZapisu blokada(ZnajdzSciezkeTworzac(m.tabela.folder(), m.tabela.nazwa()));
        if (blokada.istnieje() && !TeSame(CzytajTabeleNumeracji(blokada.czytaj(), false, m.tabela), wczytana) &&
            d.Komunikat(QStringLiteral("Od wczytania tabeli zapisano w niej inne numery (nowe faktury zakupu). "
                                       "Czy zapisać numery z okna w ich miejsce ?"),
                        Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Zmiana numeracji faktur zakupu")) != Odpowiedz::Tak)
            return false;
        TabelaNumeracji t = NowaTabelaNumeracji(false);
        for (int i = 1; i <= 12; ++i) {
            t.miesiac(i).ustawPoczatkowy(nowa.miesiac(i).poczatkowy());
            t.miesiac(i).ustawKoncowy(nowa.miesiac(i).koncowy());
        }
        blokada.przepisz(m.nazwaTymczasowa, ZapiszTabeleNumeracji(t));
    } catch (const Blad& b) {
        PokazBlad(d, b, 3, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik});
        return false;
    }
    d.Komunikat(QStringLiteral("Zmiany zapisane"), Przyciski::OK, Ikona::Informacja);
    return true;
}
