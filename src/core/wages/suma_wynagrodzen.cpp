/*
 * Builds a year's wage list as rows of finished text with a colour, reading the month files from
 * January to December. SumaWynagrodzen finds and reads the files, and WierszeMiesiaca turns one
 * file into rows while carrying the running totals from month to month. A month is taken whole or
 * not at all: if its file or one of its amounts does not read, it adds neither rows nor sums, and
 * its name goes into the closing message.
 */
#include "core/wages/suma_wynagrodzen.h"

#include "core/common/bledy.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/zyski_koszty.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/wages/wynagrodzenia.h"

#include <optional>

namespace {

// Colour numbers with red in the lowest byte, then green, then blue, which is the reverse of the
// order in QRgb.
constexpr int kCzerwony = 255, kCzarny = 0, kZielony = 65280, kNiebieski = 16711680;

// Totals in grosze since the start of the year; they are not reset between months.
struct Sumy {
    SumaKwot placa, prowizja, dodatki, brutto, netto;
};

// One month's rows, or nothing when an amount of the file is no number.
std::optional<std::vector<WierszSumyWynagrodzen>> WierszeMiesiaca(const QString& mm, const ZyskiKoszty& plik, Sumy& sumy) {
    const NaglowekZyskowKosztow& n = plik.naglowek;
    std::array<std::int64_t, 9> h{};
    // The order fixes the meaning of `h`: 0-2 are the branches' income, 3-5 their costs and 6-8
    // their commission bases.
    const Item* pola[] = {&n.PrzychodNetto1, &n.PrzychodNetto2, &n.PrzychodNetto3, &n.KosztyNetto1, &n.KosztyNetto2,
                          &n.KosztyNetto3,   &n.PodstawaProwizji1, &n.PodstawaProwizji2, &n.PodstawaProwizji3};
    for (std::size_t i = 0; i < 9; ++i) {
        const auto g = GroszeArkusza(pola[i]->tekst());
        if (!g) return std::nullopt;
        h[i] = *g;
    }
    Sumy s = sumy;  // taken over only when the whole month reads
    std::vector<WierszSumyWynagrodzen> w;
    const auto t = TekstGroszyArkusza;
    w.push_back({{QStringLiteral("M-c"), QStringLiteral("RazemObrót"), QStringLiteral("KosztyRaz"),
                  QStringLiteral("Podstawa"), QStringLiteral("Prowiz  I"), QStringLiteral("Prowiz II"),
                  QStringLiteral("ProwizIII"), QStringLiteral("RazemProw")},
                 kCzerwony});
    // Income of 1000,00 and 500,00 against costs of 700,00 and 300,00 gives a = 1500,00, b =
    // 1000,00 and a difference of 500,00. The difference is not held at 0, so a month of loss
    // shows a minus.
    const std::int64_t a = h[0] + h[1] + h[2], b = h[3] + h[4] + h[5];
    w.push_back({{mm, t(h[0]), t(h[1]), t(h[2]), t(a), t(b), t(a - b), t(h[6] + h[7] + h[8])}, kCzarny});
    for (const PozycjaZyskowKosztow& p : plik.pozycje) {
        const auto placa = GroszeArkusza(p.PlacaBrutto.tekst()), p1 = GroszeArkusza(p.Prowizja1.tekst()),
                   p2 = GroszeArkusza(p.Prowizja2.tekst()), p3 = GroszeArkusza(p.Prowizja3.tekst()),
                   x = GroszeArkusza(p.DodatkiPotracenia.tekst()), netto = GroszeArkusza(p.WyplataNetto.tekst());
        if (!placa || !p1 || !p2 || !p3 || !x || !netto) return std::nullopt;
        // The employees' heading depends on the row number stored in the file, not on the position
        // in it: it goes in front of a record numbered 1.
        if (p.NumerWiersza.tekst().trimmed() == u"1")
            w.push_back({{QStringLiteral("NrPr"), QStringLiteral("Nazwisko"), QStringLiteral("Imie    "),
                          QStringLiteral("Płaca Br"), QStringLiteral("RazemProw"), QStringLiteral("RazemDodatki"),
                          QStringLiteral("RazemBrutto"), QStringLiteral("RazemNetto")},
                         kZielony});
        // The gross payout is added up again from its parts, while the net one is taken as saved.
        // Pay of 3000,00, commissions of 24,00 and additions of 6,00 give 3030,00.
        const std::int64_t prowizja = *p1 + *p2 + *p3, brutto = *placa + prowizja + *x;
        w.push_back({{p.NumerWiersza.tekst(), p.NazwiskoPracownika.tekst(), p.ImiePracownika.tekst(), t(*placa),
                      t(prowizja), t(*x), t(brutto), t(*netto)},
                     kCzarny});
        s.placa.dodajGrosze(*placa);
        s.prowizja.dodajGrosze(prowizja);
        s.dodatki.dodajGrosze(*x);
        s.brutto.dodajGrosze(brutto);
        s.netto.dodajGrosze(*netto);
    }
    // Shows the totals up to and including this month: after 1000,00 in January and 1200,00 in
    // February, February's row reads 2200,00.
    w.push_back({{mm, QStringLiteral(" Razem    "), QStringLiteral("    X     "), t(s.placa.grosze()),
                  t(s.prowizja.grosze()), t(s.dodatki.grosze()), t(s.brutto.grosze()), t(s.netto.grosze())},
                 kNiebieski});
    sumy = s;
    return w;
}

}  // namespace

std::vector<WierszSumyWynagrodzen> SumaWynagrodzen(const AppState& stan, const QString& rok, Dialogs& dialogs) {
    std::vector<WierszSumyWynagrodzen> wynik;
    // With the month fixed at 01, this tests the year alone. The loop below dereferences its own
    // periods without a test, so it relies on this exit.
    if (!OkresZTekstow(rok, QStringLiteral("01"))) {
        dialogs.Komunikat(QStringLiteral(" Rok musi mieć cztery cyfry !"), Przyciski::OK, Ikona::Krytyczna,
                          TytulProgramu());
        return wynik;
    }
    Sumy sumy;
    QStringList niepelne;
    for (int m = 1; m <= 12; ++m) {
        const OkresZyskowKosztow okres = *OkresZTekstow(rok, QString::number(m));
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
        QByteArray dane;
        try {
            const Sciezka plik = PlikZyskowKosztow(KatalogFirmy(stan), okres);
            if (!plik.istniejePlik()) continue;  // a month without a file is passed over
            dane = CzytajPlik(plik);
        } catch (const Blad&) {
            // An unreadable file costs its own month only; the loop goes on with the next one.
            niepelne << NazwaZyskowKosztow(okres);
            continue;
        }
        const OdczytZyskowKosztow odczyt = CzytajZyskiKoszty(std::move(dane));
        // Both kinds of failure end as an empty optional, and in both `sumy` still holds the
        // totals of the months accepted so far.
        const auto wiersze = odczyt.caly ? WierszeMiesiaca(mm, odczyt.plik, sumy) : std::nullopt;
        if (!wiersze) {
            niepelne << NazwaZyskowKosztow(okres);
            continue;
        }
        wynik.insert(wynik.end(), wiersze->begin(), wiersze->end());
    }
    // This row carries captions and no amounts. The year's figures stand in the blue row of the
    // last accepted month, just above it.
    wynik.push_back({{QStringLiteral("12"), QStringLiteral("Razem   "), QStringLiteral("    X   "),
                      QStringLiteral("OgPłaca Br"), QStringLiteral("OgolemProw"), QStringLiteral("OgolemDodatki"),
                      QStringLiteral("OgolemBrutto"), QStringLiteral("OgolemNetto")},
                     kCzerwony});
    if (!niepelne.isEmpty())
        dialogs.Komunikat(QStringLiteral(" Zbiory niepełne lub uszkodzone, pominięte w sumie: ") +
                              niepelne.join(QStringLiteral(", ")),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
    dialogs.Komunikat(QStringLiteral(" Pobrano stawki "), Przyciski::OK, Ikona::Informacja, TytulProgramu());
    return wynik;
}
