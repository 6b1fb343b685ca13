#include "core/production/rozliczenie_surowcow.h"

#include "core/common/app_state.h"
#include "core/common/rownolegle.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/records/karta_normy.h"
#include "core/formats/biegi_grup.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"
#include "core/production/druk_produkcji.h"

#include <QDate>

#include <memory>

namespace {
std::int64_t Grosze(double kwota) { return GroszeKwoty(ZaokraglijKwote(kwota)); }
QString Kwota(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }

// Consumption, losses and their difference of N per piece for Q pieces at the loss ratio k, into the row; the
// consumption and losses in grosze.
struct ZuzycieWiersza {
    std::int64_t zuzycie = 0, ubytki = 0;
};
ZuzycieWiersza Zuzycie(WierszRozliczeniaSurowca& w, double N, double Q, double k) {
    const std::int64_t z = Grosze(N * Q);
    const std::int64_t u = Grosze(static_cast<double>(z) / 100.0 * k);
    w[5] = Kwota(z);
    w[6] = Kwota(u);
    w[7] = Kwota(z - u);
    return {z, u};
}
void DodajDoSum(SumaKwot (&sumy)[3], const ZuzycieWiersza& z) {
    sumy[0].dodajGrosze(z.zuzycie);
    sumy[1].dodajGrosze(z.ubytki);
    sumy[2].dodajGrosze(z.zuzycie - z.ubytki);
}
// Runs of about a quarter of a megabyte of the norm file: a large file is read on a few threads, in runs enough
// for each thread to take several (so that one held up by other work on the machine holds up less).
constexpr qsizetype kBajtowBiegu = qsizetype{1} << 18;

void Sumy(ModelRozliczenia& m, const SumaKwot (&sumy)[3]) {
    m.lbRazemSurowiec = TekstLiczby(sumy[0].wartosc());
    m.lbRazemUbytki = TekstLiczby(sumy[1].wartosc());
    m.lbOgolemZuzycie = TekstLiczby(sumy[2].wartosc());
}
}  // namespace

const QStringList& NaglowkiRozliczeniaSurowca() {
    static const QStringList n = {QStringLiteral("NrKol"),     QStringLiteral("Nazwa produktu        "),
                                  QStringLiteral("JednM"),     QStringLiteral("IlośćSzt "),
                                  QStringLiteral("Norma/szt"), QStringLiteral("Zuzycie"),
                                  QStringLiteral("UbytkiSur"), QStringLiteral("OgółemZużycie")};
    return n;
}
int SzerokoscKolumnyRozliczeniaSurowca(int k) {
    static const int s[] = {600, 3500, 700, 1100, 1200, 1000, 1000, 1500};
    return k >= 0 && k < 8 ? s[k] : 0;
}

ModelRozliczenia OtworzRozliczenie(const AppState& stan, Dialogs& dialogs, const QString& surowiec) {
    ModelRozliczenia m;
    m.surowiec = surowiec;
    m.caption = QStringLiteral("Zestawienie rozliczenia surowca = ") + surowiec;
    m.txtDataPoczatkowa = m.txtDataKoncowa = QString();
    SumaKwot sumy[3];
    // A card's row as a run reads it: its texts, and its consumption and losses in grosze for the sums, which are
    // added here in file order.
    struct Wiersz {
        WierszRozliczeniaSurowca w;
        ZuzycieWiersza zuzycie;
    };
    struct Bieg {
        std::vector<Wiersz> wiersze;
        std::unique_ptr<KartyRozliczenia> karty;  // (the pass moves its runs' results)
        // The figures of the card before, kept with the bytes they were read from: cards of the same pieces and
        // amount per piece take them as they are.
        QByteArrayView sztuki, ilosc;
        bool jestIlosc = false;
        Wiersz poprzedni;
    };
    std::vector<Bieg> biegi;  // the runs read, in file order
    // The rows of the runs in file order, moved into place and numbered on the shared threads (the rows of a run by
    // one of them), their consumption and losses added to the sums here in that order.
    bool zebrane = false;
    const auto zbierzWiersze = [&] {
        if (zebrane) return;
        zebrane = true;
        std::vector<std::size_t> od(biegi.size() + 1, 0);
        for (std::size_t r = 0; r < biegi.size(); ++r) od[r + 1] = od[r] + biegi[r].wiersze.size();
        m.wiersze.resize(od.back());
        std::vector<ZuzycieWiersza> zuzycia(od.back());
        NaWatkach(biegi.size(), 1, [&](std::size_t a, std::size_t b) {
            for (std::size_t r = a; r < b; ++r) {
                std::vector<Wiersz>& wiersze = biegi[r].wiersze;
                for (std::size_t j = 0; j < wiersze.size(); ++j) {
                    const std::size_t i = od[r] + j;
                    m.wiersze[i] = std::move(wiersze[j].w);
                    m.wiersze[i][0] = QString::number(i + 1);
                    zuzycia[i] = wiersze[j].zuzycie;
                }
                std::vector<Wiersz>().swap(wiersze);  // (the rows moved from let go on the same thread)
            }
        });
        for (const ZuzycieWiersza& z : zuzycia) DodajDoSum(sumy, z);
    };
    try {
        // The helpers are woken now, for the pass over the cards, so that it starts with all of them.
        const CzuwanieWatkow czuwanie;
        // (a large norm file read in pieces on the same threads)
        const CzytnikPozycji czytnik(CzytajPlikNaWatkach(SciezkaNorm(KatalogFirmy(stan))));
        const int przerwanie = PrzejdzGrupyWBiegach<Bieg>(
            czytnik, kBajtowBiegu, PoczatekKartyNormy,
            [&](Bieg& bieg, CzytnikPozycji& c) {
                if (!bieg.karty) bieg.karty = std::make_unique<KartyRozliczenia>(surowiec);
                // The amount per piece of R is its last row's IloscOp; the card holds no unit or loss of its own.
                const std::optional<KartaNormyRozliczenia> karta = bieg.karty->nastepna(c);
                if (!karta) return false;
                const QByteArrayView sztuki = karta->iloscSztuk.surowe();
                const QByteArrayView ilosc = karta->ilosc ? karta->ilosc->surowe() : QByteArrayView();
                Wiersz& r = bieg.wiersze.emplace_back();
                if (bieg.wiersze.size() > 1 && sztuki == bieg.sztuki && karta->ilosc.has_value() == bieg.jestIlosc &&
                    ilosc == bieg.ilosc) {
                    r = bieg.poprzedni;
                } else {
                    const double N = karta->ilosc ? LiczbaNaPoczatku(*karta->ilosc, Przecinek::JakKropka) : 0;
                    const double Q = LiczbaNaPoczatku(karta->iloscSztuk, Przecinek::JakKropka);
                    r.w[3] = TekstLiczby(Q);
                    r.w[4] = TekstLiczby(N);
                    r.zuzycie = Zuzycie(r.w, N, Q, 0);
                    bieg.sztuki = sztuki;
                    bieg.ilosc = ilosc;
                    bieg.jestIlosc = karta->ilosc.has_value();
                    bieg.poprzedni = r;
                }
                r.w[1] = karta->nazwaWyrobu.tekst();
                return true;
            },
            [&](Bieg& bieg) { biegi.push_back(std::move(bieg)); });
        zbierzWiersze();
        if (przerwanie != 0) throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku));
        Sumy(m, sumy);
    } catch (const Blad&) {
        zbierzWiersze();  // the rows read before the failure stay
        dialogs.Komunikat(QStringLiteral("Błąd"), Przyciski::OK, Ikona::Informacja);
    }
    return m;
}

bool ZmienKomorkeRozliczenia(ModelRozliczenia& m, Dialogs& dialogs, int r, int c) {
    if (r < 1 || r > static_cast<int>(m.wiersze.size()) || c < 1 || c > 7) return false;
    WierszRozliczeniaSurowca& w = m.wiersze[static_cast<std::size_t>(r - 1)];
    const QString nr = QString::number(r);
    const std::optional<QString> odp = dialogs.Zapytaj(
        nr + u'.' + w[1] + QStringLiteral("  ") + NaglowkiRozliczeniaSurowca()[c] + QStringLiteral(" = ") + w[c],
        QStringLiteral("Nowa wartość !") + QStringLiteral(" pozycja ") + nr);
    if (!odp || odp->isEmpty() || *odp == u"0") return false;
    w[c] = *odp;
    return true;
}

void PrzeliczRozliczenie(ModelRozliczenia& m) {
    SumaKwot sumy[3];
    for (WierszRozliczeniaSurowca& w : m.wiersze) {
        if (w[3].isEmpty() || w[4].isEmpty() || LiczbaNaPoczatku(w[4], Przecinek::JakKropka) == 0) continue;
        const double z = LiczbaNaPoczatku(w[5], Przecinek::JakKropka);
        // The loss ratio the row holds now, kept to two decimals; a row without consumption has none.
        const double k = z == 0 ? 0 : ZaokraglijKwote(LiczbaNaPoczatku(w[6], Przecinek::JakKropka) / z);
        DodajDoSum(sumy, Zuzycie(w, LiczbaNaPoczatku(w[4], Przecinek::JakKropka), LiczbaNaPoczatku(w[3], Przecinek::JakKropka), k));
    }
    Sumy(m, sumy);
    m.txtRemanentKoncowy = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(m.txtRemanentPoczatkowy, Przecinek::JakKropka) + LiczbaNaPoczatku(m.txtZakupy, Przecinek::JakKropka) -
                                                       sumy[2].wartosc() - LiczbaNaPoczatku(m.txtInneUbytki, Przecinek::JakKropka)));
}

namespace {
const QString kRamkaRozliczenia = QStringLiteral(
    "|====|=====================|====|========|========|===========|========|===========|");
bool DataOkresu(const QString& tekst) {
    return tekst.isEmpty() || (tekst.size() == 10 && QDate::fromString(tekst, QStringLiteral("dd-MM-yyyy")).isValid());
}
QString R10(const QString& t) { return DoPrawej(t, 10); }
}  // namespace

bool DrukujRozliczenie(const AppState& stan, const Uslugi& uslugi, const ModelRozliczenia& m) {
    for (const QString& d : {m.txtDataPoczatkowa, m.txtDataKoncowa})
        if (!DataOkresu(d)) {
            uslugi.dialogs.Komunikat(QStringLiteral(" Data okresu \"") + d +
                                         QStringLiteral("\" nie jest datą dd-mm-rrrr - popraw ją "),
                                     Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Wprowadź okres rozliczeniowy"));
            return false;
        }
    if ((m.txtDataPoczatkowa.isEmpty() || m.txtDataKoncowa.isEmpty()) &&
        uslugi.dialogs.Komunikat(QStringLiteral("Bez okresów rozliczeniowych?"), Przyciski::OKAnuluj, Ikona::Pytanie,
                                 QStringLiteral("Wprowadź okres rozliczeniowy")) != Odpowiedz::OK)
        return false;
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const QString& M = stan.druk.MarginesWydruku;
    const QString &od = m.txtDataPoczatkowa, &doD = m.txtDataKoncowa;
    return DrukujDokumentProdukcji(uslugi, [&](Printer& p) {
        const QString czcionka = QStringLiteral("Courier New");
        p.Linia({});
        p.Linia({});
        p.Czcionka(czcionka, 10);
        p.Linia({});
        p.Linia({});
        p.Linia(QString(69, u' ') + stan.wlasna.MiejscowoscFirmy + u' ' + DataKropkami(stan.data.DataListy) +
                QStringLiteral("r."));
        p.Linia({});
        p.Tekst(M + QString(14, u' '));
        p.Czcionka(czcionka, 16, true);
        p.Podkreslenie(true);
        p.Linia(QStringLiteral(" Rozliczenie surowca ") + m.surowiec);
        p.Podkreslenie(false);
        p.Czcionka(czcionka, 12, true);
        p.Linia(QStringLiteral("           za okres od ") + od + QStringLiteral("    do ") + doD);
        p.Czcionka(czcionka, 12);
        p.Linia({});
        p.Czcionka(czcionka, 10);
        p.Linia(M + kRamkaRozliczenia);
        p.Linia(M + QStringLiteral("|L.p.| Nazwa produktu      |JedM|IloscSzt|NormaSzt|  Zuzycie  | Ubytki |RazemZużyci|"));
        p.Linia(M + kRamkaRozliczenia);
        int i = 0;
        for (const WierszRozliczeniaSurowca& w : m.wiersze) {
            p.Linia(M + u'|' + DoPrawej(QString::number(++i), 4) + u'|' + DoLewej(w[1], 21) + u'|' + DoPrawej(w[2], 4) +
                    u'|' + DoPrawej(w[3], 8) + u'|' + DoPrawej(w[4], 8) + u'|' + DoPrawej(w[5], 11) + u'|' +
                    DoPrawej(w[6], 8) + u'|' + DoPrawej(w[7], 11) + u'|');
            p.Linia(M + QStringLiteral("|----|---------------------|----|--------|--------|-----------|--------|-----------|"));
        }
        p.Linia(M + kRamkaRozliczenia);
        p.Linia(M + QStringLiteral("| Razem zuzycie ") + DoLewej(m.surowiec, 20) + QStringLiteral("              |") +
                DoPrawej(m.lbRazemSurowiec, 11) + u'|' + DoPrawej(m.lbRazemUbytki, 8) + u'|' +
                DoPrawej(m.lbOgolemZuzycie, 11) + u'|');
        p.Linia(M + kRamkaRozliczenia);
        p.Linia({});
        p.Linia(M + QStringLiteral(" 1.Remanent  na :") + R10(od) + QStringLiteral("                        =") +
                m.txtRemanentPoczatkowy);
        p.Linia(M + QStringLiteral(" 2.Zakupiono od :") + R10(od) + QStringLiteral(" do ") + R10(doD) +
                QStringLiteral("   =") + R10(m.txtZakupy));
        p.Linia(M + QStringLiteral(" 3.Zużyto    od :") + R10(od) + QStringLiteral(" do ") + R10(doD) +
                QStringLiteral("   =") + R10(m.lbOgolemZuzycie));
        p.Linia(M + QStringLiteral(" 4.Inne ubytki  :") + R10(od) + QStringLiteral(" do ") + R10(doD) +
                QStringLiteral("   =") + R10(m.txtInneUbytki));
        p.Linia(M + QString(67, u'='));
        p.Czcionka(czcionka, 10, true);
        p.Linia(M + QStringLiteral(" 5.Remanent  na :") + R10(doD) + QStringLiteral("                 =") +
                R10(m.txtRemanentKoncowy));
        p.Czcionka(czcionka, 10);
        for (int j = 0; j < 3; ++j) p.Linia({});
        p.Linia(M + QStringLiteral(" Data sporządzenia :") + stan.data.DataListy);
        p.Linia(QStringLiteral(" Rozliczenie sporządził :") + stan.parametry.WystawiajacyImie + u' ' +
                stan.parametry.WystawiajacyNazwisko);
    });
}
