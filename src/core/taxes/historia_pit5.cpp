/*
 * Gathers the saved PIT-5 months of one year into rows for a grid. CzytajHistoriePIT5 takes the
 * year from the working date, reads the settings once and walks the months in order. Each
 * declaration that reads goes through ObliczWierszHistorii, which hands its stored inputs to
 * ObliczZaliczkePIT5 instead of trusting saved results. The cells of a row and the headings are
 * two separate lists matched only by position, so they have to change together.
 */
#include "core/taxes/historia_pit5.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/taxes/zapis_pit5.h"

namespace {
double Liczba(const RekordPIT5& r, int nr) { return LiczbaNaPoczatku(QStringView(r[nr].tekst()), Przecinek::JakKropka); }
}  // namespace

QStringList WierszHistoriiPIT5::komorki() const {
    QStringList k{miesiac};
    // Sixteen figures after the month make 17 cells, one for each heading; a value moved here
    // without its heading would show under the wrong title.
    for (double v : {P1, P2, PR, K1, K2, KR, D1, D2, DR, S1, S2, SR, Z, H, N, W}) k << TekstLiczby(v);
    return k;
}

WierszHistoriiPIT5 ObliczWierszHistorii(const DeklaracjaPIT5& r, const UstawieniaPIT5& u) {
    WejsciePIT5 w;
    w.udzial1 = Liczba(r, 19);
    w.przychod1 = Liczba(r, 24);
    w.koszty1 = Liczba(r, 25);
    w.udzial2 = Liczba(r, 28);
    w.przychod2 = Liczba(r, 33);
    w.koszty2 = Liczba(r, 34);
    w.zaliczki = Liczba(r, 37);
    w.zus = Liczba(r, 38);
    w.nfz = Liczba(r, 39);
    w.liniowy = r[74].tekst().trimmed() == u"1";
    const LiczbyPIT5 l = ObliczZaliczkePIT5(w, u);
    WierszHistoriiPIT5 h;
    h.miesiac = r[2].tekst();
    h.P1 = l.P1;
    h.P2 = l.P2;
    h.PR = l.PR;
    h.K1 = l.K1;
    h.K2 = l.K2;
    h.KR = l.KR;
    h.D1 = l.D1;
    h.D2 = l.D2;
    h.DR = l.DR;
    h.S1 = l.S1;
    h.S2 = l.S2;
    // The one figure whose sign is turned: a total loss of 500 is kept as -500, while S1 and S2
    // are copied as computed.
    h.SR = -l.SR;
    h.Z = l.Z;
    h.H = l.H;
    h.N = l.N;
    h.W = l.M;
    return h;
}

const QStringList& NaglowkiHistoriiPIT5() {
    static const QStringList n{QStringLiteral("Miesiąc"),     QStringLiteral("Przychód I "), QStringLiteral("Przychód II"),
                               QStringLiteral("RazemPrzych"), QStringLiteral("Koszty  I "),  QStringLiteral("Koszty  II"),
                               QStringLiteral("RazemKoszty"), QStringLiteral("Dochod  I "),  QStringLiteral("Dochod  II"),
                               QStringLiteral("RazemDoch"),   QStringLiteral("Strata  I"),   QStringLiteral("Strata  II"),
                               QStringLiteral("RazemStra"),   QStringLiteral("SkładkiZus"),  QStringLiteral("SkładkiNFZ"),
                               QStringLiteral("ZaliczNależ"), QStringLiteral("WplataNależ")};
    return n;
}

HistoriaPIT5 CzytajHistoriePIT5(AppState& stan, Dialogs& dialogs) {
    HistoriaPIT5 h;
    // The working date has to end with the year: "31-05-2024" gives "2024".
    const QString rok = stan.data.DataListy.right(4);
    h.caption = QStringLiteral("Historia Pit 5 dla ") + stan.wlasna.NazwiskoWlasciciela + u' ' +
                stan.wlasna.ImieWlasciciela + QStringLiteral(" za rok ") + rok;
    try {
        const UstawieniaPIT5 u = CzytajUstawieniaPIT5(stan);
        // Month 1 is only a stand-by to get the year checked; when the year is refused, the loop
        // makes no pass and the empty-history message follows.
        const auto okresRoku = OkresMiesiacaZPol(QStringLiteral("1"), rok);
        for (int m = 1; okresRoku && m <= 12; ++m) {
            const OkresMiesiaca okres{m, okresRoku->rok};
            const Sciezka plik = PlikiPIT5Firmy(KatalogFirmy(stan), stan.firma.SkrotFirmy, okres).deklaracja;
            const OdczytMiesiacaPIT5 odczyt = CzytajMiesiacPIT5(plik);
            if (!odczyt.jest) continue;
            if (!odczyt.rekord) {
                dialogs.Komunikat(QStringLiteral(" Zbiór %1 jest niepełny lub uszkodzony - dalsze miesiące nie zostały "
                                                 "wczytane ! ")
                                      .arg(plik.nazwa()),
                                  Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Pit5"));
                break;
            }
            h.wiersze.push_back(ObliczWierszHistorii(*odczyt.rekord, u));
        }
    } catch (const Blad&) {
        // The settings or a month that cannot be read: the rows read so far stay.
    }
    // Reached after a damaged file or a caught error too, so a failure before the first row brings
    // this message as well.
    if (h.wiersze.empty())
        dialogs.Komunikat(QStringLiteral("Brak zapisu PIT5 miesiaca ") + stan.data.DataListy, Przyciski::OK, Ikona::Brak,
                          QStringLiteral("Pit5"));
    return h;
}
