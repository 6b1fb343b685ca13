/*
 * Handles the charts of accounts and the register that lists them: file names, reading, writing,
 * and the built-in defaults. Both kinds of file share one name builder, which checks the name
 * before a path is made from it, and one line writer. ZnajdzAktywnyPlan leads from a loaded
 * register to the chart file in use. DomyslnyZbiorPlanow and KontaWzorca build their records in
 * memory from the two constant tables, whose order sets the line numbers.
 */
#include "core/documents/plan_kont.h"

// NoweKontoPlanu fills one number and 19 texts, which covers the record only while it has exactly
// 20 fields.
static_assert(LiczbaPol<KontoPlanu>() == 20);
static_assert(LiczbaPol<PozycjaZbioruPlanow>() == 8);

PlikFolderuFK PlikWFolderzeFK(const QString& katalogFirmy, const QString& nazwa) {
    const QString n = nazwa.trimmed();
    // The check comes after trimming and before the path is built, so the name that is checked is
    // the very one used in both file names. PlanW gives FK\PlanW.txt and the temporary PlanWT.txt.
    SprawdzNazwe(n);
    return {ZnajdzSciezke(katalogFirmy, QStringLiteral("FK\\") + n + QStringLiteral(".txt")), n + QStringLiteral("T.txt")};
}

PlikFolderuFK PlikZbioruPlanow(const QString& katalogFirmy) {
    return PlikWFolderzeFK(katalogFirmy, QStringLiteral("ZbiorPlanow"));
}

PlikFolderuFK PlikPlanuKont(const QString& katalogFirmy, const QString& skrot) {
    return PlikWFolderzeFK(katalogFirmy, skrot);
}

OdczytZbioru<KontoPlanu> CzytajPlanKont(QByteArray dane) { return CzytajZbior<KontoPlanu>(std::move(dane), 120); }

OdczytZbioru<PozycjaZbioruPlanow> CzytajZbiorPlanow(QByteArray dane) {
    return CzytajZbior<PozycjaZbioruPlanow>(std::move(dane), 60);
}

namespace {
template <class Rekord>
QByteArray ZapiszLinie(const std::vector<Rekord>& rekordy, qsizetype bajtowNaRekord) {
    QByteArray wynik;
    // bajtowNaRekord only sizes the first allocation; longer records are still written in full and
    // the buffer grows.
    wynik.reserve(static_cast<qsizetype>(rekordy.size()) * bajtowNaRekord);
    PisarzRekordow pisarz(wynik);
    for (const Rekord& r : rekordy) ZapiszRekord(pisarz, r, Ksztalt::WierszNaRekord);
    pisarz.zakoncz();
    return wynik;
}
}  // namespace

QByteArray ZapiszPlanKont(const std::vector<KontoPlanu>& konta) { return ZapiszLinie(konta, 120); }
QByteArray ZapiszZbiorPlanow(const std::vector<PozycjaZbioruPlanow>& zbior) { return ZapiszLinie(zbior, 60); }

KontoPlanu NoweKontoPlanu(int nrKol, const std::array<QString, 19>& pozycje) {
    KontoPlanu k;
    k.NrKol = Item::Liczba(nrKol);
    // PoleRekordu counts fields from 1 and field 1 is NrKol, hence i + 2: text 0 goes to item 2,
    // text 18 to item 20.
    for (int i = 0; i < 19; ++i) PoleRekordu(k, i + 2) = Item::Tekst(pozycje[static_cast<std::size_t>(i)]);
    return k;
}

AktywnyPlanZbioru ZnajdzAktywnyPlan(const QString& katalogFirmy, const std::vector<PozycjaZbioruPlanow>& zbior) {
    AktywnyPlanZbioru w;
    for (std::size_t i = 0; i < zbior.size(); ++i) {
        if (zbior[i].Aktywnosc.tekst().trimmed() != u"1") continue;
        try {
            w.plik = PlikPlanuKont(katalogFirmy, zbior[i].SkrotPlanu.tekst());
        } catch (const Blad& b) {
            w.odrzucone.push_back(b);
            continue;
        }
        w.linia = static_cast<int>(i);
        // Kept as the field holds it, blanks included, while the file name above is built from the
        // trimmed name.
        w.skrot = zbior[i].SkrotPlanu.tekst();
        // The first usable active line wins; later lines marked "1" are neither checked nor
        // reported.
        break;
    }
    return w;
}

// The position in this table becomes NrPlanu, and the last entry is the one the default register
// marks active, so a kind appended here would take over that role.
const std::array<RodzajPlanuKont, 6> RodzajePlanowKont = {{{u"PlanF", u"Firma "},
                                                           {u"PlanMF", u"Mała firma"},
                                                           {u"PlanS", u"Spółdzielczość"},
                                                           {u"PlanSTOW", u"STOW"},
                                                           {u"PlanK", u"Koło łowieckie"},
                                                           {u"PlanW", u"Własne"}}};

std::vector<PozycjaZbioruPlanow> DomyslnyZbiorPlanow(const QString& dataListy, const QString& administrator) {
    std::vector<PozycjaZbioruPlanow> zbior;
    for (std::size_t i = 0; i < RodzajePlanowKont.size(); ++i) {
        const RodzajPlanuKont& r = RodzajePlanowKont[i];
        PozycjaZbioruPlanow& p = zbior.emplace_back();
        p.NrPlanu = Item::Liczba(static_cast<int>(i) + 1);
        p.SkrotPlanu = Item::Tekst(r.skrot.toString());
        p.DataUtworzenia = Item::Tekst(dataListy);
        p.Administrator = Item::Tekst(administrator);
        p.Zapas5 = Item::Tekst({});
        // With six kinds this is "1" only for i = 5, the line numbered 6.
        p.Aktywnosc = Item::Tekst(i + 1 == RodzajePlanowKont.size() ? QStringLiteral("1") : QStringLiteral("0"));
        p.NazwaPlanu = Item::Tekst(r.nazwa.toString());
        p.Zapas8 = Item::Tekst({});
    }
    return zbior;
}

// Here each group is the first digit of the account number. The order of the rows is the order and
// numbering of the lines in a new chart.
const std::array<KontoWzorca, 19> WzorzecKont = {{
    {u"0", u"010", u"Środki trwałe"},
    {u"0", u"020", u"Wartości niematerialne"},
    {u"0", u"030", u"Finansowy majątek trwały"},
    {u"0", u"070", u"Umorzenie środków trwałych"},
    {u"0", u"080", u"Inwestycje rozpoczęte"},
    {u"1", u"100", u"Kasa"},
    {u"1", u"130", u"Rachunek bieżący"},
    {u"2", u"200", u"Rozrachunki z odbiorcami"},
    {u"2", u"201", u"Odbiorcy"},
    {u"2", u"202", u"Dostawcy"},
    {u"3", u"300", u"Materiały"},
    {u"4", u"400", u"Koszty Ogółem"},
    {u"4", u"400", u"Pozostałe koszty"},
    {u"7", u"700", u"Przychody ogółem"},
    {u"7", u"701", u"Sprzedaż towarów"},
    {u"7", u"702", u"Sprzedaz usług"},
    {u"8", u"800", u"Fundusze własne"},
    {u"8", u"845", u"Przychody przyszłych okresów"},
    {u"8", u"860", u"Wynik finansowy"},
}};

std::vector<KontoPlanu> KontaWzorca(const QString& dataListy) {
    std::vector<KontoPlanu> konta;
    konta.reserve(WzorzecKont.size());
    const QString zero = QStringLiteral("0,00");
    for (std::size_t i = 0; i < WzorzecKont.size(); ++i) {
        const KontoWzorca& w = WzorzecKont[i];
        // The 19 texts fill items 2 to 20 by position. The eight zeros are items 8 to 15, from
        // BoWn to SaldoMa, followed by OnOff, the date and three empty spare items; one zero more
        // or less would shift everything after it.
        konta.push_back(NoweKontoPlanu(static_cast<int>(i) + 1,
                                       {w.grupa.toString(), w.numer.toString(), QStringLiteral("1"), w.nazwa.toString(),
                                        QStringLiteral("Syntetyczne"), QStringLiteral("Jednostronne"), zero, zero, zero,
                                        zero, zero, zero, zero, zero, QStringLiteral("On"), dataListy, {}, {}, {}}));
    }
    return konta;
}
