#include "core/ledger/wybor_planu_kont.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace {
const WzorBledu kBladWyboru{.przedrostek = QStringLiteral("Błąd "),
                            .wLinii = QString(),
                            .dopisek = WzorBledu::Dopisek::OpisIPlik,
                            .ikona = Ikona::Wykrzyknik,
                            .tytul = QStringLiteral(" Zmiana planu kont")};

bool NumerLinii(const PozycjaZbioruPlanow& p, int k) { return p.NrPlanu.tekst().trimmed() == QString::number(k); }
}  // namespace

void PokazWybranyPlan(WyborPlanuKont& w, AppState& stan, Dialogs& dialogs) {
    w.plan.clear();
    stan.planKont.SkrotPlanuKont = w.SkrotWybranegoPlanu;
    const QString& skrot = stan.planKont.SkrotPlanuKont;
    try {
        const PlikFolderuFK plik = PlikPlanuKont(KatalogFirmy(stan), skrot);
        if (!plik.plik.istniejePlik()) {
            if (!Sciezka(plik.plik.folder()).istniejeFolder()) return;  // no FK folder: nothing to show or fill
            if (dialogs.Komunikat(QStringLiteral("Brak danych dla konta ") + skrot, Przyciski::OKAnuluj, Ikona::Krytyczna,
                                  QStringLiteral("Czy chesz wprowadzić dane z wzorca kont ?")) != Odpowiedz::OK)
                return;
            ZapiszWzorzecKont(stan, skrot);
        }
        const auto konta = CzytajPlanKont(CzytajPlik(plik.plik));
        w.plan = WierszePlanu(konta.rekordy);
        if (!konta.caly()) BladUrwanegoPliku(plik.plik);
    } catch (const Blad& b) {
        // A missing folder ends the showing without a word; a name that leaves the folder, a chart cut short and
        // a template that could not be written are told.
        if (b.numer() != NumerBledu::BrakSciezki && b.numer() != NumerBledu::BrakPliku) PokazBlad(dialogs, b, 0, kBladWyboru);
        return;
    }
    w.Label1 = QStringLiteral("Wybrano konto ") + skrot;
}

void WybierzRodzajPlanu(WyborPlanuKont& w, int k, AppState& stan, Dialogs& dialogs) {
    if (k < 1 || k > static_cast<int>(RodzajePlanowKont.size())) return;
    w.opcja = k;
    w.SkrotWybranegoPlanu = RodzajePlanowKont[static_cast<std::size_t>(k) - 1].skrot.toString();
    PokazWybranyPlan(w, stan, dialogs);
    w.Label1 = QStringLiteral("Wybrano konto ") + w.SkrotWybranegoPlanu;
}

void OtworzWyborPlanuKont(WyborPlanuKont& w, AppState& stan, Dialogs& dialogs) {
    // [1, 2] the register listed; an active line numbered 1 to 6 selects its option
    OdczytZbioru<PozycjaZbioruPlanow> odczyt;
    PlikFolderuFK zbior;
    try {
        zbior = PlikZbioruPlanow(KatalogFirmy(stan));
        odczyt = CzytajZbiorPlanow(CzytajPlik(zbior.plik));
    } catch (const Blad&) {
        return;  // no register: the grids stay empty and no option is selected
    }
    for (const PozycjaZbioruPlanow& p : odczyt.rekordy) {
        w.SkrotWybranegoPlanu = p.SkrotPlanu.tekst();
        if (p.Aktywnosc.tekst().trimmed() == u"1")
            for (int k = 1; k <= 6; ++k)
                if (NumerLinii(p, k)) WybierzRodzajPlanu(w, k, stan, dialogs);
        w.rejestr.push_back({p.NrPlanu.tekst(), p.NazwaPlanu.tekst(), w.SkrotWybranegoPlanu, p.DataUtworzenia.tekst(),
                             p.Administrator.tekst(), p.Aktywnosc.tekst()});
    }
    if (!odczyt.caly()) {
        PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), zbior.plik.pelna()), 0,
                  kBladWyboru);
        return;
    }
    // [3] the chart grid laid out; [4] the chart of the first active line, or of the last line; [5] shown
    w.siatkaPlanu = true;
    for (const PozycjaZbioruPlanow& p : odczyt.rekordy) {
        w.SkrotWybranegoPlanu = p.SkrotPlanu.tekst();
        if (p.Aktywnosc.tekst().trimmed() == u"1") break;
    }
    PokazWybranyPlan(w, stan, dialogs);
}

bool ZapiszWyborPlanu(WyborPlanuKont& w, AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    std::vector<PozycjaZbioruPlanow> zbior;
    try {
        const PlikFolderuFK plik = PlikZbioruPlanow(KatalogFirmy(stan));
        BlokadaZapisu blokada(plik.plik);
        auto odczyt = CzytajZbiorPlanow(blokada.czytaj());
        if (!odczyt.caly()) BladUrwanegoPliku(plik.plik);
        zbior = std::move(odczyt.rekordy);
        for (PozycjaZbioruPlanow& p : zbior)
            p.Aktywnosc = Item::Tekst(w.opcja >= 1 && NumerLinii(p, w.opcja) ? QStringLiteral("1") : QStringLiteral("0"));
        blokada.przepisz(plik.tymczasowy, ZapiszZbiorPlanow(zbior), przedZamiana);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 0, kBladWyboru);
        return false;
    }
    // The register grid's column "Aktywność" follows the lines written, each in the row its number names.
    for (const PozycjaZbioruPlanow& p : zbior) {
        const std::optional<int> r = LiczbaCalkowita(p.NrPlanu.tekst());
        if (r && *r >= 1 && static_cast<std::size_t>(*r) <= w.rejestr.size())
            w.rejestr[static_cast<std::size_t>(*r) - 1][5] = p.Aktywnosc.tekst();
    }
    dialogs.Komunikat(QStringLiteral("Zmiany zapisano !!"), Przyciski::OK, Ikona::Informacja,
                      QStringLiteral(" Zmiana planu kont"));
    return true;
}
