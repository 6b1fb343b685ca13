/*
 * Reads and writes one accounting note and converts its amounts and file name. Reading from bytes
 * reports how many items were found, and the variant taking a path turns an incomplete note into
 * an error. Writing lays the same items out in three runs, because only the middle rows share a
 * line.
 */
#include "core/documents/nota_ksiegowa.h"

#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"

#include <algorithm>
#include <cmath>

// Ties the field list to the constant that cala() compares with; a field added to only one of them
// stops the build.
static_assert(LiczbaPol<NotaKsiegowa>() == LiczbaPozycjiNoty);

OdczytNotyKsiegowej CzytajNoteKsiegowaZBajtow(QByteArray bajty) {
    CzytnikPozycji czytnik(std::move(bajty));
    OdczytNotyKsiegowej o;
    const int przeczytane = CzytajRekord(czytnik, o.nota);
    // The count is held at 44 when the record is not whole, so cala() cannot be true for it even
    // if 45 items were counted.
    o.pozycji = RekordCaly<NotaKsiegowa>(przeczytane, czytnik) ? LiczbaPozycjiNoty : std::min(przeczytane, LiczbaPozycjiNoty - 1);
    return o;
}

NotaKsiegowa CzytajNoteKsiegowa(const Sciezka& plik) {
    OdczytNotyKsiegowej o = CzytajNoteKsiegowaZBajtow(CzytajPlik(plik));
    if (!o.cala())
        throw Blad(NumerBledu::KoniecPliku, QStringLiteral("Nota nie ma wszystkich 45 pozycji"), plik.pelna());
    return std::move(o.nota);
}

QByteArray ZapiszNoteKsiegowa(const NotaKsiegowa& nota) {
    const auto pola = nota.pola();
    constexpr std::size_t kPola = std::tuple_size_v<std::remove_cvref_t<decltype(pola)>>;
    std::array<const Item*, kPola> wskazniki{};
    // Puts the addresses of the items into an array in field order, so that runs of them can be
    // passed on by offset.
    std::apply([&](const auto&... p) {
        std::size_t i = 0;
        ((wskazniki[i++] = &p), ...);
    }, pola);
    QByteArray b;
    // Items 1 to 6 and 22 to 45 one a line; the rows (items 7 to 21) three a line.
    ZapiszPozycje(b, wskazniki.data(), 6, Ksztalt::PozycjaNaWiersz);
    // Row w starts at offset 6 + 3w: row 0 holds items 7 to 9, row 4 starts at offset 18 and holds
    // items 19 to 21.
    for (std::size_t w = 0; w < 5; ++w) ZapiszPozycje(b, wskazniki.data() + 6 + 3 * w, 3, Ksztalt::WierszNaRekord);
    ZapiszPozycje(b, wskazniki.data() + 21, kPola - 21, Ksztalt::PozycjaNaWiersz);
    return b;
}

Item KwotaNoty(std::int64_t grosze) { return Item::Liczba(static_cast<double>(grosze) / 100.0); }

std::optional<std::int64_t> GroszeNoty(const Item& kwota) {
    const QString t = kwota.tekst().trimmed();
    if (t.isEmpty()) return 0;
    const std::optional<double> w = LiczbaZKropka(t, Przecinek::JakKropka);
    // The limit is checked before the conversion to whole grosze.
    if (!w || std::abs(*w) > NajwiekszaKwota) return std::nullopt;
    return GroszeKwoty(*w);
}

std::optional<QString> SciezkaNotyKsiegowej(int miesiac, int rok, long long numer) {
    if (miesiac < 1 || miesiac > 12 || rok < 1000 || rok > 9999 || numer < 1 || numer > NajwyzszyNumerNoty)
        return std::nullopt;
    // Month 3 of 2024 and number 7 give Noty\Nota03-202400007.dat.
    return QStringLiteral("Noty\\Nota%1-%2").arg(miesiac, 2, 10, QChar(u'0')).arg(rok) + NumerDokumentuTekst(numer) +
           QStringLiteral(".dat");
}
