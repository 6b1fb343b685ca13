/*
 * Turns receipt queue rows into takings lines and adds them to a save the caller has begun.
 * LiniaKsiegowana makes one takings line from a queue line and its row in the window, and
 * LiniaStornaKarty the line that cancels a batch paid by card. PrzygotujUtarg takes the day's file
 * into the save, counts its lines and appends the batch; it never commits, so nothing is booked
 * until the caller does. The other functions supply the journal's folder and the error wording.
 */
#include "core/fiscal/utarg_paragonu.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace K = KolumnaParagonu;

QString FolderZapisuParagonu(const AppState& stan) {
    return NazwaBezpieczna(stan.firma.SkrotFirmy) ? KatalogFirmy(stan) : QString();
}

WzorBledu BladOgolnyParagonu() {
    WzorBledu w;
    w.przedrostek = QStringLiteral("Błąd nr ");
    w.wLinii = QStringLiteral(" w lini ");
    w.dopisek = WzorBledu::Dopisek::OpisNumeru;
    return w;
}

WzorBledu BladPortuKasy() {
    WzorBledu w;
    w.wLinii = QStringLiteral(" w lini ");
    w.zakonczenie = QStringLiteral(" - nie podłączona drukarka fiskalna lub podłączona do niewłaściwego portu!");
    return w;
}

// Starts from a copy of the queue line, so fields not assigned here pass through unchanged, while
// the row's cells override the rest.
PozycjaUtargu LiniaKsiegowana(const PozycjaUtargu& linia, const WierszParagonu& w) {
    PozycjaUtargu u = linia;
    u.NrTowaru = Item::Tekst(w.k[K::NrTowaru].trimmed());
    u.Nazwa = Item::Tekst(w.k[K::Nazwa]);
    u.CenaNetto = Item::Tekst(FormatujLiczbe(w.k[K::NettoSpr].trimmed(), u"######0.00"));
    u.StawkaVat = Item::Tekst(w.k[K::Vat]);
    u.Ilosc = Item::Tekst(w.k[K::Ilosc].trimmed());
    u.CenaBrutto = Item::Tekst(w.k[K::BruttoSprz].trimmed());
    u.CenaNettoZakupu = Item::Tekst(w.k[K::NettoZakupu].trimmed());
    return u;
}

// With N = 3 and two lines worth 10.00 and 2.50, the name says 4 to 5 and the price is -12.5 at
// quantity 1. The empty net price keeps the storno out of the takings sum, while the cash still
// counts it.
PozycjaUtargu LiniaStornaKarty(int N, const std::vector<PozycjaUtargu>& ksiegowane, const PozycjaUtargu& ostatnia,
                               const QString& dataListy) {
    std::int64_t grosze = 0;
    for (const PozycjaUtargu& l : ksiegowane) grosze += WartoscPozycjiWGroszach(l);
    PozycjaUtargu s = ostatnia;
    s.NrTowaru = Item::Tekst(QStringLiteral("K"));
    s.Nazwa = Item::Tekst(QStringLiteral("Storno utargu płatne Kartą za poz. od ") + QString::number(N + 1) +
                          QStringLiteral(" do ") + QString::number(N + static_cast<int>(ksiegowane.size())));
    s.CenaNetto = Item::Tekst(QString());
    s.StawkaVat = Item::Tekst(QString());
    s.Ilosc = Item::Tekst(QStringLiteral("1"));
    s.CenaBrutto = Item::Tekst(TekstLiczby(static_cast<double>(-grosze) / 100.0));
    s.CenaNettoZakupu = Item::Tekst(QString());
    s.DataZakupu = Item::Tekst(dataListy);
    return s;
}

std::optional<int> PrzygotujUtarg(ZapisWieluPlikow& zapis, const AppState& stan, Dialogs& dialogs,
                                  const std::vector<PozycjaUtargu>& linie, bool karta, const PozycjaUtargu& ostatnia) {
    const Sciezka utarg = SciezkaUtargu(KatalogFirmy(stan), stan.data.DataListy);
    BlokadaZapisu& b = zapis.wez(utarg, 10);
    const QByteArray dzien = b.istnieje() ? b.czytaj() : QByteArray();
    // A day not opened yet (or one whose opening a crash left empty) is opened by this save, with its lines:
    // a receipt that fails leaves the day as it was.
    std::vector<PozycjaUtargu> wszystkie;
    // Read under the hold, so a missing and an empty file both arrive here as no bytes and are
    // opened alike.
    if (dzien.isEmpty())
        if (const std::optional<PozycjaUtargu> przeniesienie = LiniaOtwarciaDnia(stan)) wszystkie.push_back(*przeniesienie);
    const LicznikZbioru licznik = ZliczZbior<PozycjaUtargu>(dzien);
    if (!licznik.caly()) {
        dialogs.Komunikat(QStringLiteral(" Bład nr") + QString::number(NumerBledu::KoniecPliku) + QStringLiteral(" w lini ") +
                              QStringLiteral(" Brak zbioru utargu dziennego - wykonaj Kasa dnia poprzedniego"),
                          Przyciski::OK, Ikona::Krytyczna);
        return std::nullopt;
    }
    // Counted before the new lines join: a day opened here with its carry-over line gives 1, so
    // the first receipt line is number 2, as the storno's text needs.
    const int przed = licznik.rekordy + static_cast<int>(wszystkie.size());
    wszystkie.insert(wszystkie.end(), linie.begin(), linie.end());
    if (karta && !linie.empty()) wszystkie.push_back(LiniaStornaKarty(przed, linie, ostatnia, stan.data.DataListy));
    if (!wszystkie.empty()) zapis.dopisz(utarg, ZapiszRekordy(wszystkie, Ksztalt::WierszNaRekord));
    return przed;
}
