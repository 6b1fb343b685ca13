/*
 * Loads, edits, recalculates and prints the settlement of a raw material. The load goes through
 * the norm file in runs that may be worked on different threads; each run leaves compact numeric
 * sketches, which are then joined in file order and handed to a row source that makes texts on
 * demand. From then on the rows' texts are the data: a cell edit replaces one text, the
 * recalculation parses the texts and writes them back with the totals, and the printout copies
 * what they hold. An edit therefore reaches the totals and the closing stock only after
 * PrzeliczRozliczenie has run.
 */
#include "core/production/rozliczenie_surowcow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/biegi_grup.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"
#include "core/production/druk_produkcji.h"
#include "core/records/karta_normy.h"

#include <QDate>

#include <memory>

namespace {
// Amounts are rounded first and then held as whole grosze, so sums and differences are exact.
// Kwota goes the other way: 12345 becomes the text of 123.45.
std::int64_t Grosze(double kwota) { return GroszeKwoty(ZaokraglijKwote(kwota)); }
QString Kwota(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }

// Consumption and losses of N per piece for Q pieces at the loss ratio k, in grosze; and their texts with the
// difference in the row.
struct ZuzycieWiersza {
    std::int64_t zuzycie = 0, ubytki = 0;
};
// The losses are taken from the consumption already rounded to grosze, not from the raw product.
// With N = 1.234, Q = 3 and k = 0.1 the product 3.702 gives 370 grosze, and 3.70 * 0.1 gives 37
// grosze of losses.
ZuzycieWiersza Zuzycie(double N, double Q, double k) {
    const std::int64_t z = Grosze(N * Q);
    return {z, Grosze(static_cast<double>(z) / 100.0 * k)};
}
void TekstyZuzycia(WierszRozliczeniaSurowca& w, const ZuzycieWiersza& z) {
    w[5] = Kwota(z.zuzycie);
    w[6] = Kwota(z.ubytki);
    w[7] = Kwota(z.zuzycie - z.ubytki);
}
// Writes columns 5 to 7 of the row and returns the same figures in grosze, so the caller adds to
// the totals exactly what the row shows.
ZuzycieWiersza Zuzycie(WierszRozliczeniaSurowca& w, double N, double Q, double k) {
    const ZuzycieWiersza z = Zuzycie(N, Q, k);
    TekstyZuzycia(w, z);
    return z;
}
// The order of the three sums is fixed: consumption, losses, their difference. Sumy and the
// closing stock read them by these positions.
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
    // A column outside 0 to 7 has no width and gives 0 instead of reading past the table.
    return k >= 0 && k < 8 ? s[k] : 0;
}

// Makes the texts of one row from its sketch. The name is decoded from bajty, so that buffer must
// be the one the offsets were measured in. Column 2, the unit, is not written here. The row number
// is the place plus one: place 0 shows 1.
void ZrodloRozliczenia::zrob(WierszRozliczeniaSurowca& w, std::uint32_t miejsce, std::size_t) const {
    const Szkic& s = szkice[miejsce];
    w[0] = QString::number(miejsce + std::size_t{1});
    w[1] = ZWindows1250(QByteArrayView(bajty.constData() + s.nazwaOd, s.nazwaDlugosc));
    w[3] = TekstLiczby(s.sztuki);
    w[4] = TekstLiczby(s.ilosc);
    TekstyZuzycia(w, {s.zuzycie, s.ubytki});
}

ModelRozliczenia OtworzRozliczenie(const AppState& stan, Dialogs& dialogs, const QString& surowiec) {
    using Szkic = ZrodloRozliczenia::Szkic;
    ModelRozliczenia m;
    m.surowiec = surowiec;
    m.caption = QStringLiteral("Zestawienie rozliczenia surowca = ") + surowiec;
    m.txtDataPoczatkowa = m.txtDataKoncowa = QString();
    SumaKwot sumy[3];
    // What one run needs for itself: its sketches, its card reader and the last figures read. The
    // karta callback writes only here, so runs worked at the same time share no changing state.
    struct Bieg {
        std::vector<Szkic> szkice;
        std::unique_ptr<KartyRozliczenia> karty;  // (the pass moves its runs' results)
        // The figures of the card before, kept with the bytes they were read from: cards of the same pieces and
        // amount per piece take them as they are.
        QByteArrayView sztuki, ilosc;
        bool jestIlosc = false;
        Szkic poprzedni;
    };
    std::vector<Bieg> biegi;  // the runs read, in file order
    auto zrodlo = std::make_shared<ZrodloRozliczenia>();
    // The rows of the runs in file order, their consumption and losses added to the sums in that order.
    bool zebrane = false;
    const auto zbierzWiersze = [&] {
        // The rows are gathered on the normal path and again in the catch below. The second call
        // must do nothing: the source has been moved into the model by then, and the sums would be
        // counted twice.
        if (zebrane) return;
        zebrane = true;
        std::size_t wierszy = 0;
        for (const Bieg& b : biegi) wierszy += b.szkice.size();
        zrodlo->szkice.reserve(wierszy);
        for (Bieg& b : biegi) {
            for (const Szkic& s : b.szkice) DodajDoSum(sumy, {s.zuzycie, s.ubytki});
            zrodlo->szkice.insert(zrodlo->szkice.end(), b.szkice.begin(), b.szkice.end());
            // Swapping with an empty vector gives the run's memory back at once, so the sketches
            // are not all held twice while they are joined.
            std::vector<Szkic>().swap(b.szkice);
        }
        m.wiersze = WierszeRozliczenia(std::shared_ptr<const ZrodloRozliczenia>(std::move(zrodlo)));
    };
    try {
        // The helpers are woken now, for the pass over the cards, so that it starts with all of them.
        const CzuwanieWatkow czuwanie;
        const Sciezka plik = SciezkaNorm(KatalogFirmy(stan));
        const char* poczatek = nullptr;  // the bytes the rows' names are found in
        // Takes one card from the run and adds its sketch; false means the run's reader has no
        // further card. It measures names from poczatek, which must be set before a pass begins.
        const auto karta = [&](Bieg& bieg, CzytnikPozycji& c) {
            if (!bieg.karty) bieg.karty = std::make_unique<KartyRozliczenia>(surowiec);
            // The amount per piece of R is its last row's IloscOp; the card holds no unit or loss of its own.
            const std::optional<KartaNormyRozliczenia> k = bieg.karty->nastepna(c);
            if (!k) return false;
            const QByteArrayView sztuki = k->iloscSztuk.surowe();
            const QByteArrayView ilosc = k->ilosc ? k->ilosc->surowe() : QByteArrayView();
            Szkic& r = bieg.szkice.emplace_back();
            // The new sketch is already in the vector, so a size above 1 means an earlier card of
            // this run has filled poprzedni. If two cards in a row both hold 100 pieces and 0,25
            // per piece, the second takes 100, 0.25 and 2500 grosze without parsing. Comparing
            // has_value keeps a missing amount apart from an empty one.
            if (bieg.szkice.size() > 1 && sztuki == bieg.sztuki && k->ilosc.has_value() == bieg.jestIlosc &&
                ilosc == bieg.ilosc) {
                r = bieg.poprzedni;
            } else {
                r.ilosc = k->ilosc ? LiczbaNaPoczatku(*k->ilosc, Przecinek::JakKropka) : 0;
                r.sztuki = LiczbaNaPoczatku(k->iloscSztuk, Przecinek::JakKropka);
                // The ratio is 0 at the load, so the losses start at zero; they come in when the
                // user types them into column 6.
                const ZuzycieWiersza z = Zuzycie(r.ilosc, r.sztuki, 0);
                r.zuzycie = z.zuzycie;
                r.ubytki = z.ubytki;
                bieg.sztuki = sztuki;
                bieg.ilosc = ilosc;
                bieg.jestIlosc = k->ilosc.has_value();
                // Kept before the name is filled in, so that a card copying these figures starts
                // with no name instead of its neighbour's.
                bieg.poprzedni = r;
            }
            // (the runs' readers read the same bytes, from a place of their own)
            const QByteArrayView nazwa = k->nazwaWyrobu.wartoscBajty();
            if (!nazwa.isEmpty()) {
                // The name is kept as a distance from the start of the buffer; a card without a
                // name leaves both numbers at 0, which zrob turns into an empty text.
                r.nazwaOd = static_cast<std::uint32_t>(nazwa.data() - poczatek);
                r.nazwaDlugosc = static_cast<std::uint32_t>(nazwa.size());
            }
            return true;
        };
        const auto zbierz = [&](Bieg& bieg) { biegi.push_back(std::move(bieg)); };
        int przerwanie = 0;
        bool przeczytany = false;
        {
            // (a large norm file read in pieces on the pass's threads, each run going through its bytes as soon as it
            // has read them; the rows keep the bytes)
            CzytaniePoKawalku czytanie(plik);
            zrodlo->bajty = czytanie.bufor();
            const CzytnikPozycji czytnik(zrodlo->bajty);
            poczatek = czytnik.bajty().data();
            try {
                przerwanie =
                    PrzejdzGrupyCzytanychWBiegach<Bieg>(czytanie, czytnik, kBajtowBiegu, PoczatekKartyNormy, karta, zbierz);
                przeczytany = true;
            } catch (const BiegNieprzeczytany& b) {
                // Runs already collected point into the buffer that is about to be replaced, and
                // their cards would be read a second time, so they go. Anything but Krotszy leaves
                // this handler and is not retried.
                biegi.clear();
                try {
                    std::rethrow_exception(b.blad);
                } catch (const CzytaniePoKawalku::Krotszy&) {
                    // cut meanwhile: read again as it stands now
                }
            }
        }
        if (!przeczytany) {
            // The second attempt takes the whole file into memory first; poczatek has to be set
            // again because the names are now measured in this new buffer.
            zrodlo->bajty = CzytajPlik(plik);
            const CzytnikPozycji czytnik(zrodlo->bajty);
            poczatek = czytnik.bajty().data();
            przerwanie = PrzejdzGrupyWBiegach<Bieg>(czytnik, kBajtowBiegu, PoczatekKartyNormy, karta, zbierz);
        }
        zbierzWiersze();
        // Thrown after the rows have been gathered, so they stay in the model, but before Sumy, so
        // the total labels remain empty after an interrupted read.
        if (przerwanie != 0) throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku));
        Sumy(m, sumy);
    } catch (const Blad&) {
        zbierzWiersze();  // the rows read before the failure stay
        dialogs.Komunikat(QStringLiteral("Błąd"), Przyciski::OK, Ikona::Informacja);
    }
    return m;
}

bool ZmienKomorkeRozliczenia(ModelRozliczenia& m, Dialogs& dialogs, int r, int c) {
    // Rows are counted from 1 here and from 0 in the model. Column 0, the row number, cannot be
    // edited.
    if (r < 1 || r > static_cast<int>(m.wiersze.size()) || c < 1 || c > 7) return false;
    WierszRozliczeniaSurowca& w = m.wiersze[static_cast<std::size_t>(r - 1)];
    const QString nr = QString::number(r);
    const std::optional<QString> odp = dialogs.Zapytaj(
        nr + u'.' + w[1] + QStringLiteral("  ") + NaglowkiRozliczeniaSurowca()[c] + QStringLiteral(" = ") + w[c],
        QStringLiteral("Nowa wartość !") + QStringLiteral(" pozycja ") + nr);
    // A cancelled question, an empty answer and the exact text 0 leave the cell as it was.
    if (!odp || odp->isEmpty() || *odp == u"0") return false;
    w[c] = *odp;
    return true;
}

void PrzeliczRozliczenie(ModelRozliczenia& m) {
    SumaKwot sumy[3];
    for (WierszRozliczeniaSurowca& w : m.wiersze) {
        // A row without pieces or with no amount per piece keeps its texts as they are and adds
        // nothing to the totals.
        if (w[3].isEmpty() || w[4].isEmpty() || LiczbaNaPoczatku(w[4], Przecinek::JakKropka) == 0) continue;
        // Columns 5 and 6 must be read before Zuzycie overwrites them, as they are the only record
        // of the loss ratio. Losses of 10 on a consumption of 200 give 0.05; if the new pieces
        // bring the consumption to 300, the losses become 15.
        const double z = LiczbaNaPoczatku(w[5], Przecinek::JakKropka);
        // The loss ratio the row holds now, kept to two decimals; a row without consumption has none.
        const double k = z == 0 ? 0 : ZaokraglijKwote(LiczbaNaPoczatku(w[6], Przecinek::JakKropka) / z);
        DodajDoSum(sumy, Zuzycie(w, LiczbaNaPoczatku(w[4], Przecinek::JakKropka), LiczbaNaPoczatku(w[3], Przecinek::JakKropka), k));
    }
    Sumy(m, sumy);
    // Opening stock plus purchases, less the total shown in lbOgolemZuzycie and the other losses:
    // 100 + 50 - 30 - 5 gives 115.
    m.txtRemanentKoncowy = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(m.txtRemanentPoczatkowy, Przecinek::JakKropka) + LiczbaNaPoczatku(m.txtZakupy, Przecinek::JakKropka) -
                                                       sumy[2].wartosc() - LiczbaNaPoczatku(m.txtInneUbytki, Przecinek::JakKropka)));
}

namespace {
// The columns are 4, 21, 4, 8, 8, 11, 8 and 11 characters wide; the heading and the padding of
// each printed row must keep to these widths.
const QString kRamkaRozliczenia = QStringLiteral(
    "|====|=====================|====|========|========|===========|========|===========|");
bool DataOkresu(const QString& tekst) {
    // The length is checked besides the date itself, so that day and month have two digits and the
    // text fills the ten places R10 gives it.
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
    // One missing date is enough for the question, and any answer but OK gives the printing up
    // before the printer is checked.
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
        // Lines are numbered afresh from 1; the number in column 0 is not used.
        int i = 0;
        for (const WierszRozliczeniaSurowca& w : m.wiersze) {
            p.Linia(M + u'|' + DoPrawej(QString::number(++i), 4) + u'|' + DoLewej(w[1], 21) + u'|' + DoPrawej(w[2], 4) +
                    u'|' + DoPrawej(w[3], 8) + u'|' + DoPrawej(w[4], 8) + u'|' + DoPrawej(w[5], 11) + u'|' +
                    DoPrawej(w[6], 8) + u'|' + DoPrawej(w[7], 11) + u'|');
            p.Linia(M + QStringLiteral("|----|---------------------|----|--------|--------|-----------|--------|-----------|"));
        }
        p.Linia(M + kRamkaRozliczenia);
        // The label spans the first five columns: 15 characters, 20 for the material and 14 blanks
        // make 49, the same as 4 + 21 + 4 + 8 + 8 with the four bars between them.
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
