/*
 * Turns the twelve monthly records of a year's revenue and cost file into display rows and totals,
 * and turns the rows back into records. OtworzKosztyRoku makes the model, PobierzKosztyZKsiegi
 * replaces its figures from the yearly book and ZapiszKosztyRoku writes it, so the opening has to
 * come first. Both sources pass through Wiersz, which adds to the running sums, and then Sumy,
 * which turns the sums into texts. The grid texts, not the sums, are what gets saved.
 */
#include "core/books/koszty_roku.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_roczna.h"
#include "core/documents/plik_przychodow_i_kosztow.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace {
using K = KwotaWydruku;

void BladKosztowRoku(Dialogs& d, const Blad& b, int krok) {
    PokazBlad(d, b, krok,
              {.wLinii = QStringLiteral(" w lini "), .dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
}

// One row of a month whose revenue and costs are taken when `dane`; zeros otherwise.
void Wiersz(ModelKosztowRoku& m, int k, bool dane, K przychod, K koszty) {
    if (!dane) przychod = koszty = K();
    const K wynik = przychod - koszty;
    if (dane) {
        m.przychod += przychod;
        m.koszty += koszty;
        // No other costs are taken here, so the total costs run equal to the costs and the fifth
        // column is a constant 0.
        m.razem += koszty;
    }
    // ZapiszKosztyRoku parses columns 2, 3 and 6 back from these texts, so the order here and the
    // indexes there must change together.
    m.siatka[static_cast<std::size_t>(k - 1)] = {QString::number(k), NazwaMiesiaca(k), przychod.tekst(), koszty.tekst(),
                                                 QStringLiteral("0"), koszty.tekst(), wynik.tekst()};
}

void Sumy(ModelKosztowRoku& m) {
    m.lbRazemPrzychod = m.przychod.tekst();
    m.LbRazemWydatki = m.koszty.tekst();
    m.lbSumaKosztowInnych = QStringLiteral("0");
    m.lbSumaKosztowRazem = m.razem.tekst();
    m.LbSumaWynik = (m.przychod - m.razem).tekst();
}
}  // namespace

const std::array<QString, kKolumnyKosztow> NaglowkiKosztow = {
    QStringLiteral("Nr.kol"),     QStringLiteral("Miesiac "),    QStringLiteral("Przychody"), QStringLiteral("Koszty "),
    QStringLiteral("InneKoszty"), QStringLiteral("RazemKoszty"), QStringLiteral("Wynik    ")};
const std::array<int, kKolumnyKosztow> SzerokosciKosztow = {400, 1200, 1200, 1200, 1200, 1200, 1200};

ModelKosztowRoku OtworzKosztyRoku(const AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    ModelKosztowRoku m;
    const QString& data = stan.data.DataListy;
    m.caption = QStringLiteral("Koszty miesięczne w ") + data.right(4) + QStringLiteral("r.");
    const QString katalog = KatalogFirmy(stan);
    int krok = 1;
    try {
        const Sciezka plik = PlikPrzychodowIKosztow(katalog, data);
        std::vector<MiesiacPrzychodowIKosztow> miesiace;
        if (!plik.istniejePlik()) {
            if (!ZnajdzSciezke(katalog, u"Koszty").istniejeFolder())
                throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), ZnajdzSciezke(katalog, u"Koszty").pelna());
            BlokadaZapisu blokada(plik);
            // Asked again under the lock, because the file may have appeared since the first check
            // and must not be replaced by twelve empty months.
            if (!blokada.istnieje())
                blokada.przepisz(NazwaTymczasowaPrzychodowIKosztow(data), ZapiszPrzychodyIKoszty(NowePrzychodyIKoszty()),
                                 przedZamiana);
        }
        krok = 2;
        OdczytPrzychodowIKosztow o = CzytajPrzychodyIKoszty(CzytajPlik(plik));
        // The loop below indexes twelve records without a check, so a shorter file has to stop
        // here.
        if (o.urwany || o.miesiace.size() < 12) BladUrwanegoPliku(plik);
        krok = 3;
        for (int k = 1; k <= 12; ++k) {
            const MiesiacPrzychodowIKosztow& r = o.miesiace[static_cast<std::size_t>(k - 1)];
            const K przychod = K::NaPoczatku(r.Przychod), koszty = K::NaPoczatku(r.Koszty);
            Wiersz(m, k, !(przychod + koszty).zero(), przychod, koszty);
            if (!(przychod + koszty).zero() && przychod.dodatnia()) ++m.miesiacePrzychodu;
        }
        Sumy(m);
        // Costs as a percentage of revenue: 80 000 against 100 000 gives 80. Without positive
        // revenue the text stays empty and nothing is divided by zero.
        if (m.przychod.dodatnia())
            m.Label3 = TekstLiczbyPojedynczej(ZaokraglijKwote(m.razem.zl() * 100 / m.przychod.zl()));
        // The divisor counts the months with revenue, while the dividend also holds the costs of
        // the other months: 12 000 over 8 such months gives 1500.
        if (m.miesiacePrzychodu > 0) m.Label5 = TekstLiczbyPojedynczej(ZaokraglijKwote(m.razem.zl() / m.miesiacePrzychodu));
        m.Label7 = QString::number(m.miesiacePrzychodu);
        // Set last, so an error on the way leaves it false and ZapiszKosztyRoku refuses the model.
        m.wczytany = true;
    } catch (const Blad& b) {
        BladKosztowRoku(dialogs, b, krok);
    }
    return m;
}

bool PobierzKosztyZKsiegi(const AppState& stan, ModelKosztowRoku& m, Dialogs& dialogs) {
    try {
        const KsiegaRoczna rok = CzytajKsiegeRoczna(PlikKsiegiRocznej(KatalogFirmy(stan), stan.data.DataListy.right(4)));
        // Works on a copy so that an error leaves m as it was. The copy carries wczytany over, so
        // taking figures from the book does not make a model savable whose file failed to load.
        ModelKosztowRoku nowy = m;
        nowy.przychod = nowy.koszty = nowy.razem = K();
        for (int k = 1; k <= 12; ++k) {
            const MiesiacKsiegi& r = rok.miesiac(k);
            const K przychod = K::NaPoczatku(r.Przychod), wydatki = K::NaPoczatku(r.Wydatki);
            Wiersz(nowy, k, !(K::NaPoczatku(r.Zakupy) + wydatki + przychod).zero(), przychod, wydatki);
        }
        Sumy(nowy);
        m = std::move(nowy);
    } catch (const Blad& b) {
        BladKosztowRoku(dialogs, b, 2);
        return false;
    }
    return true;
}

bool ZapiszKosztyRoku(const AppState& stan, const ModelKosztowRoku& m, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    if (!m.wczytany) return false;
    const QString& data = stan.data.DataListy;
    int krok = 1;
    try {
        BlokadaZapisu blokada(PlikPrzychodowIKosztow(KatalogFirmy(stan), data));
        // Read afresh under the lock: the loop changes the records as they stand on disk now, and
        // fields it does not assign go back as read.
        OdczytPrzychodowIKosztow o = CzytajPrzychodyIKoszty(blokada.czytaj());
        if (o.urwany || o.miesiace.size() < 12) BladUrwanegoPliku(blokada.plik());
        krok = 2;
        auto kwota = [](const QString& komorka) { return Item::Liczba(ZaokraglijFormatem(LiczbaNaPoczatku(komorka, Przecinek::JakKropka))); };
        for (int k = 1; k <= 12; ++k) {
            MiesiacPrzychodowIKosztow& r = o.miesiace[static_cast<std::size_t>(k - 1)];
            const QStringList& c = m.siatka[static_cast<std::size_t>(k - 1)];
            r.Przychod = kwota(c[2]);
            r.Koszty = kwota(c[3]);
            r.InneKoszty = Item();
            r.Wynik = kwota(c[6]);
        }
        krok = 3;
        blokada.przepisz(NazwaTymczasowaPrzychodowIKosztow(data), ZapiszPrzychodyIKoszty(o.miesiace), przedZamiana);
    } catch (const Blad& b) {
        BladKosztowRoku(dialogs, b, krok);
        return false;
    }
    return true;
}
