/*
 * Names a month's production files, reads and writes its product list, and turns the product
 * grid's nine texts into a list record.
 */
#include "core/records/plik_produkcji.h"

#include "core/formats/odczyt_pola.h"

NazwyPlikuProdukcji PlikiMiesiacaProdukcji(PlikMiesiacaProdukcji rodzaj, const QString& SymbolMagazynu,
                                        const OkresMiesiaca& okres) {
    const bool lista = rodzaj == PlikMiesiacaProdukcji::ListaTowarow;
    const QString rdzen = SymbolMagazynu + (lista ? QStringLiteral("PR") : QStringLiteral("KR")) + okres.mmrrrr();
    const QString rozszerzenie = lista ? QStringLiteral(".dat") : QStringLiteral(".dta");
    // The temporary name carries no folder: symbol "M" and March 2024 give
    // "Produkcja\MPR032024.dat" and "MPR032024T.dat".
    return {QStringLiteral("Produkcja\\") + rdzen + rozszerzenie, rdzen + u'T' + rozszerzenie};
}

OdczytListyProdukcji CzytajListeProdukcji(QByteArray bajty) {
    return CzytajZbior<TowarDoProdukcji>(std::move(bajty), 64, [](const TowarDoProdukcji& t) {
        // With std::nothrow a norm that is no number comes back empty, so the line is refused
        // without an exception.
        return LiczbaZPozycji(t.NormaCzasu, Pusty::Zero, std::nothrow).has_value() && LiczbaZPozycji(t.NormaWartosci, Pusty::Zero, std::nothrow).has_value();
    });
}

TowarDoProdukcji TowarZKomorek(const QString (&k)[9]) {
    TowarDoProdukcji t;
    int i = 0;
    // The fold runs left to right, so `i` keeps step with the items; those past the ninth get an
    // empty text.
    std::apply([&](auto&... pole) { ((pole = Item::Tekst(i < 9 ? k[i] : QString()), ++i), ...); }, t.pola());
    return t;
}

QByteArray ZapiszListeProdukcji(const std::vector<TowarDoProdukcji>& lista) {
    return ZapiszRekordy(lista, Ksztalt::WierszNaRekord);
}
