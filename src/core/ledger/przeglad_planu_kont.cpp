#include "core/ledger/przeglad_planu_kont.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <algorithm>

std::vector<WierszPlanuKont> WierszePlanu(const std::vector<KontoPlanu>& konta) {
    std::vector<WierszPlanuKont> wiersze;
    wiersze.reserve(konta.size());
    for (std::size_t i = 0; i < konta.size(); ++i) {
        const KontoPlanu& k = konta[i];
        WierszPlanuKont& w = wiersze.emplace_back();
        for (int n = 1; n <= 16; ++n) w.kolumny[static_cast<std::size_t>(n) - 1] = PoleRekordu(k, n).tekst();
        w.DataZapisu = k.DataZapisu.tekst();
        w.linia = i;
    }
    return wiersze;
}

void ZapiszWzorzecKont(const AppState& stan, const QString& skrot) {
    const PlikFolderuFK plik = PlikPlanuKont(KatalogFirmy(stan), skrot);
    ZapisPrzezPlikTymczasowy(plik.plik, plik.tymczasowy, ZapiszPlanKont(KontaWzorca(stan.data.DataListy)));
}

namespace {
// The listing's own failures: "Bład 62 w linii 20" and what failed.
const WzorBledu kBladListy{.przedrostek = QStringLiteral("Bład "), .dopisek = WzorBledu::Dopisek::OpisIPlik};
// A failure of a write of the editor, named with its file.
const WzorBledu kBladZapisu{.przedrostek = QStringLiteral("Błąd "),
                            .dopisek = WzorBledu::Dopisek::OpisIPlik,
                            .ikona = Ikona::Wykrzyknik,
                            .tytul = QStringLiteral("Popraw")};

void BrakAktywnegoPlanu(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral(" Błąd - nie wybrano aktualnego planu kont"), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral("wybierz Plan kont !"));
}

void NieWybranoKonta(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral("Nie wybrano konta w siatce !"), Przyciski::OK, Ikona::Wykrzyknik,
                      QStringLiteral("Popraw"));
}

// The register a firm gets when it has none, written only while it is still missing under its hold.
void UtworzZbiorPlanow(const AppState& stan, const PlikFolderuFK& zbior) {
    BlokadaZapisu blokada(zbior.plik);
    if (blokada.istnieje()) return;
    blokada.przepisz(zbior.tymczasowy,
                     ZapiszZbiorPlanow(DomyslnyZbiorPlanow(stan.data.DataListy, stan.parametry.WystawiajacyNazwisko)));
}

// A switched-off account colours the row its item 1 names when that row is already listed, and its own row
// otherwise (a file edited by hand).
void OznaczWylaczone(std::vector<WierszPlanuKont>& wiersze) {
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        if (wiersze[i].kolumny[15].toUpper() != u"OFF") continue;
        const std::optional<int> n = LiczbaCalkowita(wiersze[i].kolumny[0]);
        const bool jestWiersz = n && *n >= 1 && static_cast<std::size_t>(*n) <= i + 1;
        wiersze[jestWiersz ? static_cast<std::size_t>(*n) - 1 : i].wylaczony = true;
    }
}

bool WybranyWiersz(const PrzegladPlanuKont& p) {
    return p.WierszKonta >= 1 && static_cast<std::size_t>(p.WierszKonta) <= p.wiersze.size();
}

// The chart of the last listing, ready to be written: false after a message when nothing was listed or the chart
// did not read whole.
bool PlanDoZapisu(const PrzegladPlanuKont& p, Dialogs& dialogs, int krok) {
    if (!p.plik) {
        BrakAktywnegoPlanu(dialogs);
        return false;
    }
    if (!p.plikCaly) {
        PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), p.plik->plik.pelna()), krok,
                  kBladZapisu);
        return false;
    }
    return true;
}

// Changes in the grid that the file does not hold are dropped by a relisting only when the user agrees.
bool ZgodaNaPorzucenie(const PrzegladPlanuKont& p, Dialogs& dialogs) {
    if (p.wiersze == p.zPliku) return true;
    return dialogs.Komunikat(QStringLiteral("Zmiany w siatce nie zostały zapisane - porzucić je ?"), Przyciski::TakNie,
                             Ikona::Pytanie, QStringLiteral("Przegląd planu kont")) == Odpowiedz::Tak;
}
}  // namespace

bool WczytajPlanKont(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs) {
    // [10] the grid back to its heading; nothing listed yet
    int krok = 10;
    p.wiersze.clear();
    p.skrot.clear();
    p.plik.reset();
    p.plikCaly = false;
    p.zPliku.clear();
    const QString katalog = KatalogFirmy(stan);
    try {
        // [11] the register, made when missing; its first active line names the chart
        const PlikFolderuFK zbior = PlikZbioruPlanow(katalog);
        krok = 11;
        if (!zbior.plik.istniejePlik()) UtworzZbiorPlanow(stan, zbior);
        const auto odczyt = CzytajZbiorPlanow(CzytajPlik(zbior.plik));
        if (!odczyt.caly()) BladUrwanegoPliku(zbior.plik);
        const AktywnyPlanZbioru aktywny = ZnajdzAktywnyPlan(katalog, odczyt.rekordy);
        for (const Blad& b : aktywny.odrzucone) PokazBlad(dialogs, b, krok, kBladListy);
        if (aktywny.linia < 0) {
            BrakAktywnegoPlanu(dialogs);
            return false;
        }
        stan.planKont.SkrotPlanuKont = aktywny.skrot;
        p.Label2 = QStringLiteral("Wg. wzoru ") + aktywny.skrot + u' ' +
                   odczyt.rekordy[static_cast<std::size_t>(aktywny.linia)].NazwaPlanu.tekst();
        // [12] the chart of that line
        krok = 12;
        p.skrot = aktywny.skrot;
        p.plik = aktywny.plik;
        // [20] the chart, filled from the template when missing; [30] switched-off accounts in red
        krok = 20;
        if (!aktywny.plik.plik.istniejePlik()) ZapiszWzorzecKont(stan, aktywny.skrot);
        const auto konta = CzytajPlanKont(CzytajPlik(aktywny.plik.plik));
        p.wiersze = WierszePlanu(konta.rekordy);
        OznaczWylaczone(p.wiersze);
        p.zPliku = p.wiersze;
        if (!konta.caly()) BladUrwanegoPliku(aktywny.plik.plik);
        p.plikCaly = true;
        return true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, kBladListy);
        return false;
    }
}

void OtworzPrzegladPlanuKont(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs) {
    p.caption = QStringLiteral("Przegląd planu kont FK dla firmy ") + stan.firma.SkrotFirmyWybranej;
    p.txtRok = stan.data.DataListy.right(4);
    WczytajPlanKont(p, stan, dialogs);
    for (const WierszPlanuKont& w : p.wiersze) {
        p.listaNrKonta.append(w.kolumny[2]);
        p.listaNazwa.append(w.kolumny[4]);
    }
    p.lbNrKol = QString::number(p.wiersze.size() + 1);
    p.txtGrupa.clear();
    p.lbPoziom = QStringLiteral("1");
}

void KliknieciePlanuKont(PrzegladPlanuKont& p, int wiersz, int kolumna, Dialogs& dialogs) {
    p.WierszKonta = wiersz;
    if (kolumna != 15 || !WybranyWiersz(p)) return;
    QString& aktywnosc = p.wiersze[static_cast<std::size_t>(wiersz) - 1].kolumny[15];
    const QString numer = p.wiersze[static_cast<std::size_t>(wiersz) - 1].kolumny[2];
    const QString pozycja = QString::number(wiersz);
    const QString proponowana = aktywnosc == u"On"    ? QStringLiteral("Off")
                                : aktywnosc == u"Off" ? QStringLiteral("On")
                                                      : QString();
    const auto odpowiedz = dialogs.Zapytaj(QStringLiteral("Aktywność konta ") + numer + QStringLiteral(" aktualnie= ") +
                                               aktywnosc + u'\n' + QStringLiteral("Pozycja ") + pozycja +
                                               QStringLiteral(".zamiana na ") + u'\n',
                                           QStringLiteral("Aktywność konta !") + QStringLiteral(" pozycja ") + pozycja,
                                           proponowana);
    if (!odpowiedz || odpowiedz->isEmpty() || *odpowiedz == u"0") return;
    aktywnosc = *odpowiedz;
}

void OtworzPanelNowegoKonta(PrzegladPlanuKont& p) {
    p.Frame3 = true;
    p.cmdDopiszKonto = true;
    p.cmdZmien = false;
}

bool DopiszKontoPlanu(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs) {
    // [1] the chart listed, whole, and the grid's changes dropped only with the user's leave
    if (!PlanDoZapisu(p, dialogs, 1) || !ZgodaNaPorzucenie(p, dialogs)) return false;
    const QString zero = QStringLiteral("0,00");
    const KontoPlanu nowe = NoweKontoPlanu(0, {p.txtGrupa, p.cmbNrKonta, p.lbPoziom, p.cmbNazwa, p.cmbStatus, p.cmbRodzaj,
                                               zero, zero, zero, zero, zero, zero, zero, zero, p.cmbAktywnosc,
                                               stan.data.DataListy, {}, {}, {}});
    // [2] one whole line appended, numbered after the lines the file holds under its hold
    int numer = 0;
    try {
        numer = DopiszNumerowany(
            p.plik->plik, nowe, [](QByteArray dane) { return CzytajPlanKont(std::move(dane)); },
            [](KontoPlanu& k, int n) { k.NrKol = Item::Liczba(n); }, Ksztalt::WierszNaRekord);
    } catch (const ZbiorNiepelny&) {
        PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), p.plik->plik.pelna()), 2,
                  kBladZapisu);
        return false;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2, kBladZapisu);
        return false;
    }
    // [3] listed again, [4] the new account the first row in view and the panel hidden
    WczytajPlanKont(p, stan, dialogs);
    p.gornyWiersz = numer;
    p.Frame3 = false;
    return true;
}

void EdytujKontoPlanu(PrzegladPlanuKont& p, Dialogs& dialogs) {
    if (!WybranyWiersz(p)) {
        NieWybranoKonta(dialogs);
        return;
    }
    const auto& k = p.wiersze[static_cast<std::size_t>(p.WierszKonta) - 1].kolumny;
    p.Frame3 = true;
    p.lbNrKol = QString::number(p.WierszKonta);
    p.txtGrupa = k[1];
    p.cmbNrKonta = k[2];
    p.lbPoziom = k[3];
    p.cmbNazwa = k[4];
    p.cmbStatus = k[5];
    p.cmbRodzaj = k[6];
    p.cmbAktywnosc = k[15];
    p.cmdDopiszKonto = false;
    p.cmdZmien = true;
}

void ZmienKontoWSiatce(PrzegladPlanuKont& p) {
    p.lbNrKol = QString::number(p.WierszKonta);
    if (WybranyWiersz(p)) {
        auto& k = p.wiersze[static_cast<std::size_t>(p.WierszKonta) - 1].kolumny;
        k[1] = p.txtGrupa;
        k[2] = p.cmbNrKonta;
        k[3] = p.lbPoziom;
        k[4] = p.cmbNazwa;
        k[5] = p.cmbStatus;
        k[6] = p.cmbRodzaj;
        k[15] = p.cmbAktywnosc;
    }
    p.cmdDopiszKonto = true;
    p.cmdZmien = false;
    p.Frame3 = false;
}

bool UsunKontoPlanu(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    // [1] a chart file to delete from, whole, a row chosen, the grid's changes dropped with leave
    int krok = 1;
    if (!p.plik || !p.plik->plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Błąd - brak zapisanego planu kont - lub juz otwarty"), Przyciski::OK,
                          Ikona::Wykrzyknik, QStringLiteral("Popraw"));
        return false;
    }
    if (!PlanDoZapisu(p, dialogs, krok)) return false;
    if (!WybranyWiersz(p)) {
        NieWybranoKonta(dialogs);
        return false;
    }
    if (!ZgodaNaPorzucenie(p, dialogs)) return false;
    const WierszPlanuKont wybrany = p.wiersze[static_cast<std::size_t>(p.WierszKonta) - 1];
    try {
        // [11] the file held, [12] read whole: the line of the account the row shows goes, the rest numbered from 1
        krok = 11;
        BlokadaZapisu blokada(p.plik->plik);
        krok = 12;
        if (!blokada.istnieje()) {
            dialogs.Komunikat(QStringLiteral("Błąd - brak zapisanego planu kont !"), Przyciski::OK, Ikona::Wykrzyknik,
                              QStringLiteral("Popraw"));
            return false;
        }
        auto odczyt = CzytajPlanKont(blokada.czytaj());
        if (!odczyt.caly()) BladUrwanegoPliku(blokada.plik());
        std::vector<KontoPlanu>& konta = odczyt.rekordy;
        const QString numer = wybrany.kolumny[0].trimmed();
        const auto tenNumer = [&](const KontoPlanu& k) { return k.NrKol.tekst().trimmed() == numer; };
        auto usuwane = wybrany.linia < konta.size() && tenNumer(konta[wybrany.linia])
                           ? konta.begin() + static_cast<std::ptrdiff_t>(wybrany.linia)
                           : std::find_if(konta.begin(), konta.end(), tenNumer);
        if (usuwane == konta.end()) {
            dialogs.Komunikat(QStringLiteral("Brak wybranego konta w zapisanym planie kont !"), Przyciski::OK,
                              Ikona::Wykrzyknik, QStringLiteral("Popraw"));
            return false;
        }
        konta.erase(usuwane);
        for (std::size_t i = 0; i < konta.size(); ++i) konta[i].NrKol = Item::Liczba(static_cast<int>(i) + 1);
        // [133] the new file in the chart's place in one rename
        krok = 133;
        blokada.przepisz(p.plik->tymczasowy, ZapiszPlanKont(konta), przedZamiana);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, kBladZapisu);
        return false;
    }
    // [15] listed again
    WczytajPlanKont(p, stan, dialogs);
    dialogs.Komunikat(QStringLiteral("Wpis usunięto"), Przyciski::OK, Ikona::Informacja, QStringLiteral("Usuwanie wpisu"));
    return true;
}

void SortujKontaPlanu(PrzegladPlanuKont& p, int od, int doWiersza, Dialogs& dialogs) {
    const int ostatni = static_cast<int>(p.wiersze.size());
    int a = std::min(od, doWiersza), b = std::max(od, doWiersza);
    if (a == b) {
        a = 1;
        b = ostatni;
    }
    a = std::max(a, 1);
    b = std::min(b, ostatni);
    if (a < b)
        std::stable_sort(p.wiersze.begin() + (a - 1), p.wiersze.begin() + b,
                         [](const WierszPlanuKont& x, const WierszPlanuKont& y) { return x.kolumny[2] < y.kolumny[2]; });
    dialogs.Komunikat(QStringLiteral(" Posortowane !"), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Sortowanie kont"));
}

bool ZapiszPlanZSiatki(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    // [12] a line for each grid row, numbered by its row, amounts "0", item 17 as the row was listed
    if (!PlanDoZapisu(p, dialogs, 12)) return false;
    std::vector<KontoPlanu> konta;
    konta.reserve(p.wiersze.size());
    const QString zero = QStringLiteral("0");
    for (std::size_t r = 0; r < p.wiersze.size(); ++r) {
        const auto& k = p.wiersze[r].kolumny;
        konta.push_back(NoweKontoPlanu(static_cast<int>(r) + 1, {k[1], k[2], k[3], k[4], k[5], k[6], zero, zero, zero, zero,
                                                                 zero, zero, zero, zero, k[15], p.wiersze[r].DataZapisu,
                                                                 {}, {}, {}}));
    }
    // [30] the new file in the chart's place in one rename
    try {
        ZapisPrzezPlikTymczasowy(p.plik->plik, p.plik->tymczasowy, ZapiszPlanKont(konta), przedZamiana);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 30, kBladZapisu);
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Zmiany zapisane"), Przyciski::OK, Ikona::Informacja);
    WczytajPlanKont(p, stan, dialogs);
    return true;
}
