/*
 * Handles the yearly file of monthly revenue and costs: its path, its temporary name, a fresh set
 * of twelve months, and the conversion to and from bytes.
 */
#include "core/documents/plik_przychodow_i_kosztow.h"

Sciezka PlikPrzychodowIKosztow(const QString& katalogFirmy, const QString& dataListy) {
    // Only the last two characters of the date count, so it must end in the year: "05-03-2024"
    // gives PrzychodyIkoszty24.dat.
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("Koszty\\PrzychodyIkoszty%1.dat").arg(dataListy.right(2)));
}

QString NazwaTymczasowaPrzychodowIKosztow(const QString& dataListy) {
    return QStringLiteral("PrzychodyIkosztyT%1.dat").arg(dataListy.right(2));
}

std::vector<MiesiacPrzychodowIKosztow> NowePrzychodyIKoszty() {
    std::vector<MiesiacPrzychodowIKosztow> w(12);
    for (int m = 1; m <= 12; ++m) {
        MiesiacPrzychodowIKosztow& r = w[static_cast<std::size_t>(m - 1)];
        r.NrMiesiaca = Item::Liczba(m);
        r.Przychod = r.Koszty = Item::Liczba(0);
        // An empty item is not a zero: it is written as nothing between the commas, where the
        // other amounts get 0.
        r.InneKoszty = r.Wynik = Item();
        r.Rezerwa6 = r.Rezerwa7 = r.Rezerwa8 = r.Rezerwa9 = Item::Liczba(0);
    }
    return w;
}

OdczytPrzychodowIKosztow CzytajPrzychodyIKoszty(const QByteArray& bajty) {
    OdczytRekordow<MiesiacPrzychodowIKosztow> o = CzytajRekordy<MiesiacPrzychodowIKosztow>(bajty, RekordUrwany::Odrzuc);
    return {std::move(o.rekordy), o.urwany};
}

QByteArray ZapiszPrzychodyIKoszty(const std::vector<MiesiacPrzychodowIKosztow>& miesiace) {
    return ZapiszRekordy(miesiace, Ksztalt::WierszNaRekord);
}
