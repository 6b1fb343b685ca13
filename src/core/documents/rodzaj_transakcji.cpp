/*
 * Classifies transactions by the text of their kind. One table gives each known kind its codes and
 * its side of the ledger, a separate list holds the kinds in a fixed order with repeats, and small
 * predicates answer single questions. The predicates compare texts themselves and do not consult
 * the table, so a new kind may need a change in several places here.
 */
#include "core/documents/rodzaj_transakcji.h"

#include <array>

namespace {
using S = StronaKsiegi;
// The rows marked false are spellings absent from ListaRodzajowTransakcji, such as "Zakup" beside
// "Zakupy"; they are here so that such texts are still recognised. The size must follow the number
// of rows: a larger one would leave blank rows, which an empty text would match.
constexpr std::array<OpisRodzaju, 29> kRodzaje = {{
    {u"Przychody", true, u"PrF", u"PrzychFaktur", S::Przychod},
    {u"SprzedFakt", true, u"PrF", u"PrzychFaktur", S::Przychod},
    {u"SprzedFaktNV", true, u"PrF", u"PrzychFaktur", S::Przychod},
    {u"SprzedFaktWDT", true, u"EXP", u"WewnWspDostawa", S::Przychod},
    {u"PozostPrzycho", true, u"PoP", u"PozostPrzych", S::Przychod},
    {u"Przych+KosztU", true, u"P+K", u"Przych+KosztU", S::Przychod},
    {u"KorektaPrzycho", true, u"KSP", u"KorSprzedaży", S::Przychod},
    {u"Tax FREE", true, u"TAF", u"TAX  FREE", S::Przychod},
    {u"KorTAXFREE", true, u"KTF", u"KorTAXFREE", S::Przychod},
    {u"Nota Przychodu", true, u"NTP", u"NotaPrzychod", S::Przychod},
    {u"KorVatPrzychod", true, u"KVS", u"KorVATPrzych", S::Przychod},
    {u"RaportFiskalny", true, u"RPF", u"RaportFiskal", S::Przychod},
    {u"RAPORT FISKALNY", false, u"RPF", u"RaportFiskal", S::Przychod},
    {u"Zakupy", true, u"ZaF", u"ZakupFakturo", S::Rozchod},
    {u"Zakup", false, u"ZaF", u"ZakupFakturo", S::Rozchod},
    {u"ZakupFakt", false, u"ZaF", u"ZakupFakturo", S::Rozchod},
    {u"Zakup+Wydatki", true, u"Z+W", u"Zaku+Wydatki", S::Rozchod},
    {u"Zakup+Koszty", true, u"Z+K", u"Zakup+Koszty", S::Rozchod},
    {u"PozostWydatki", true, u"WYP", u"PozosWydatki", S::Rozchod},
    {u"Pozostałe wydatki", false, u"WYP", u"PozosWydatki", S::Rozchod},
    {u"KorektZakupu", true, u"KZA", u"KorektZakupu", S::Rozchod},
    {u"KosztUboczZaku", true, u"KUZ", u"KosztUboczZa", S::Rozchod},
    {u"KosztReprIrekl", false, u"KRR", u"KosztRepIRek", S::Rozchod},
    {u"KosztRepIrekl", true, u"", u"", S::Rozchod},
    {u"KorZakupVAT", true, u"KZV", u"KorekVATZak", S::Rozchod},
    {u"NotaObciazen", true, u"NOZ", u"NotaObciazen", S::Rozchod},
    {u"KorPozZakVAT", true, u"KPZ", u"KorPozVAT", S::Rozchod},
    {u"KoszUboczOdw", true, u"", u"", S::Rozchod},
    {u"Wynagrodzenia", true, u"WYN", u"Wynagrodzeni", S::Rozchod},
}};
}  // namespace

// Places matter as well as texts. Entries 0 to 11 are income kinds, 12 to 21 repeat ten of them
// without SprzedFaktNV and SprzedFaktWDT, 22 is the separator and 23 to 34 are the expense kinds.
// A search by text therefore finds the first of two equal entries.
const QStringView ListaRodzajowTransakcji[35] = {
    u"Przychody", u"SprzedFakt", u"SprzedFaktNV", u"SprzedFaktWDT", u"PozostPrzycho", u"Przych+KosztU",
    u"KorektaPrzycho", u"Tax FREE", u"KorTAXFREE", u"Nota Przychodu", u"KorVatPrzychod", u"RaportFiskalny",
    u"Przychody", u"SprzedFakt", u"PozostPrzycho", u"Przych+KosztU", u"KorektaPrzycho", u"Tax FREE",
    u"KorTAXFREE", u"Nota Przychodu", u"KorVatPrzychod", u"RaportFiskalny", SeparatorRodzajow, u"Zakupy",
    u"Zakup+Wydatki", u"Zakup+Koszty", u"PozostWydatki", u"KorektZakupu", u"KosztUboczZaku", u"KosztRepIrekl",
    u"KorZakupVAT", u"NotaObciazen", u"KorPozZakVAT", u"KoszUboczOdw", u"Wynagrodzenia",
};

// The match is exact, case and blanks included. The pointer leads into the static table, so it
// stays valid and must not be freed; an unknown kind gives nullptr.
const OpisRodzaju* OpisRodzajuTransakcji(QStringView rodzaj) {
    for (const auto& r : kRodzaje)
        if (r.rodzaj == rodzaj) return &r;
    return nullptr;
}

bool RodzajZUwagaSamochodu(QStringView rodzaj) { return rodzaj == u"PozostWydatki"; }

namespace {
// The kinds are ASCII: a text and the stored bytes of a kind compare alike.
template <class Tekst>
bool PrzychodPrzeladowania(Tekst rodzaj) {
    using L = QLatin1StringView;
    // The prefixes take in whole families: "Sprze" covers SprzedFakt, SprzedFaktNV and
    // SprzedFaktWDT. This is not the table's income side: PozostPrzycho is S::Przychod there but
    // gives false here, so the two tests cannot replace each other.
    return rodzaj.startsWith(L("Storno")) || rodzaj.startsWith(L("Przych")) || rodzaj.startsWith(L("Sprze")) ||
           rodzaj == L("RaportFiskalny") || rodzaj == L("KorTAXFREE") || rodzaj == L("KorektaPrzycho");
}
}  // namespace

bool RodzajPrzychoduPrzeladowania(QStringView rodzaj) { return PrzychodPrzeladowania(rodzaj); }

bool RodzajPrzychoduPrzeladowania(QByteArrayView bajty) {
    // Every byte outside ASCII stands for a character outside ASCII in both code pages.
    return PrzychodPrzeladowania(QLatin1StringView(bajty.data(), bajty.size()));
}

bool RodzajZKlientem(const QString& rodzaj) {
    // Only SprzedFakt is accepted with blanks around it; the kinds below must match exactly, so
    // "Przychody " with a trailing blank gives false.
    if (rodzaj.trimmed() == u"SprzedFakt") return true;
    for (QStringView k : {u"Przychody", u"PozostPrzycho", u"KorektaPrzycho", u"Tax FREE", u"KorTAXFREE",
                          u"RaportFiskalny"})
        if (rodzaj == k) return true;
    return false;
}
