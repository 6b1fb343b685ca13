/*
 * Fills a yearly grid of monthly payments, lets cells be changed or imported, writes it back and
 * sums it for the PIT-5 window. Rows 1 to 12 are months, row 13 the totals, and the texts in the
 * cells are the working data. Loading has to come first, because it sets wczytany, without which
 * the save refuses. Edits and imports work on a copy of the sheet and mark cells through zmien,
 * and those marks decide what the save takes from the grid. A save ends by loading again, which
 * clears the marks and computes the totals anew.
 */
#include "core/taxes/arkusz_wplat.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/deklaracja_pit5.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/dane_ogolne.h"
#include "core/taxes/deklaracja_vat7.h"
#include "core/taxes/pit4.h"
#include "core/wages/karty_plac.h"

#include <algorithm>

namespace {

// The item of a month line each grid column shows; column 3 is computed.
constexpr int kPozycjaKolumny[KolumnyArkuszaWplat] = {1, 2, 3, 0, 4, 5, 6, 7};
// The grid columns that have an item in the file. Column 3 is left out because each load computes
// it from columns 1 and 2.
constexpr int kKolumnyZapisu[] = {1, 2, 4, 5, 6, 7};

// The sheet covers a whole year, so the month of the period is simply fixed at 1.
PlikiPIT5 PlikiArkusza(const AppState& stan, int rok) {
    return PlikiPIT5Firmy(KatalogFirmy(stan), stan.firma.SkrotFirmy, OkresMiesiaca{1, rok});
}

QString OpisBleduZPlikiem(const Blad& b) {
    return b.plik().isEmpty() ? b.opis() : b.opis() + QStringLiteral(" (") + b.plik() + u')';
}

// `dalej` ends the sentence, so that the load and the save can each say what will not happen.
void KomunikatNiepelnego(Dialogs& dialogs, const Sciezka& plik, const QString& dalej) {
    dialogs.Komunikat(QStringLiteral(" Arkusz wpłat %1 nie ma dwunastu wierszy po dwanaście liczb - ").arg(plik.nazwa()) +
                          dalej,
                      Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
}

// The values of a month line as numbers; nothing when an amount item is not a number.
std::optional<std::array<std::optional<double>, 8>> WartosciWiersza(const WierszWplat& w) {
    // Indexed by grid column, not by item number: column 4 holds item 4, but column 2 holds item
    // 3. Slots 0 and 3 stay empty.
    std::array<std::optional<double>, 8> v{};
    for (int k = 1; k < KolumnyArkuszaWplat; ++k) {
        if (k == 3) continue;
        const Item& p = PoleRekordu(w, kPozycjaKolumny[k]);
        // An empty item is no error: its slot stays without a value and the cell shows blank
        // instead of 0.
        if (p.pusty()) continue;
        const auto liczba = LiczbaZPozycji(p, Pusty::JakNiepoprawny, std::nothrow);
        if (!liczba) return std::nullopt;
        v[static_cast<std::size_t>(k)] = liczba;
    }
    return v;
}

// Keeps a missing value apart from zero: the first gives a blank cell, the second a number.
QString TekstWartosci(const std::optional<double>& v) { return v ? TekstLiczby(*v) : QString(); }

// The sum of a column's cells of months `od` to `do_`, an empty or non-numeric cell 0.
double SumaKolumny(const ArkuszWplat& a, int kolumna, int od, int do_) {
    // When `od` is greater than `do_` the loop does not run and the sum is that of no cells; the
    // January export relies on this.
    SumaDokladna suma;
    for (int w = od; w <= do_; ++w) suma.dodaj(KwotaZPola(a.komorka(w, kolumna)));
    return suma.wartosc();
}

bool MiesiacArkusza(int m) { return m >= 1 && m <= 12; }

void KomunikatMiesiaca(Dialogs& dialogs, int m) {
    dialogs.Komunikat(QStringLiteral(" Okno Pit5 nie pokazuje miesiąca od 1 do 12 (%1) - dane nie zostały pobrane ! ").arg(m),
                      Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
}

}  // namespace

// Text and mark must change together, since a text put straight into komorka would be passed over
// by the save. The indexes are not checked here: callers keep w within 0 to 13 and k within 0 to
// 7.
void ArkuszWplat::zmien(int w, int k, const QString& tekst) {
    komorka(w, k) = tekst;
    zmienione[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)] = true;
}

const std::array<QString, KolumnyArkuszaWplat>& NaglowkiArkuszaWplat() {
    static const std::array<QString, KolumnyArkuszaWplat> naglowki = {
        QStringLiteral("Miesiąc"),    QStringLiteral("SkladkiZUS"), QStringLiteral("FunduszPra"),
        QStringLiteral("Razem  ZUS"), QStringLiteral("SkłZdr7.75"), QStringLiteral("WplatyPit5"),
        QStringLiteral("WpłatyPit4"), QStringLiteral("WpłatyVAT7")};
    return naglowki;
}

// Works in one pass: each month line is turned into numbers, shown, and added to the column sums,
// and row 13 is written only after all lines were good. On every early return wczytany and
// wykonano stay false, while the year, caption and headings are already set.
WynikArkuszaWplat WczytajArkuszWplat(const AppState& stan, int rok, int miesiac, Dialogs& dialogs) {
    WynikArkuszaWplat wynik;
    ArkuszWplat& a = wynik.arkusz;
    a.rok = rok;
    a.miesiac = miesiac;
    a.Caption = QStringLiteral("Arkusz wpłat za rok ") + QString::number(rok);
    a.komorki[0] = NaglowkiArkuszaWplat();
    const PlikiPIT5 pliki = PlikiArkusza(stan, rok);
    OdczytPlikuWplat odczyt;
    try {
        // A missing file is created first and then read like any other, so both cases share one
        // path and one error message.
        if (!pliki.wplaty.istniejePlik())
            ZapisPrzezPlikTymczasowy(pliki.wplaty, pliki.nazwaTymczasowaWplat, ZapiszPlikWplat(NowyPlikWplat()));
        odczyt = CzytajWierszeWplat(CzytajPlik(pliki.wplaty));
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(b.numer()) + OpisBleduZPlikiem(b), Przyciski::OK,
                          Ikona::Krytyczna, TytulProgramu());
        return wynik;
    }
    std::array<SumaDokladna, KolumnyArkuszaWplat> sumy{};
    bool dodatniVat = false;
    int wiersz = 0;
    for (const WierszWplat& w : odczyt.wiersze) {
        const auto v = WartosciWiersza(w);
        if (!v) {
            // A line with a non-numeric amount counts as an incomplete file. The months before it
            // stay visible, but their sums are dropped.
            odczyt.caly = false;
            break;
        }
        ++wiersz;
        a.komorka(wiersz, 0) = w.Miesiac.tekst();
        // Columns 1 and 2 give column 3, a missing value counting as 0: 300 and a blank show 300.
        SumaDokladna sumaZus;
        sumaZus.dodaj((*v)[1].value_or(0));
        sumaZus.dodaj((*v)[2].value_or(0));
        const double zus = sumaZus.wartosc();
        for (int k = 1; k < KolumnyArkuszaWplat; ++k)
            a.komorka(wiersz, k) = k == 3 ? TekstLiczby(zus) : TekstWartosci((*v)[static_cast<std::size_t>(k)]);
        // Column 7 is kept out of this loop because its total follows another rule, just below.
        for (int k = 1; k < 7; ++k)
            sumy[static_cast<std::size_t>(k)].dodaj(k == 3 ? zus : (*v)[static_cast<std::size_t>(k)].value_or(0));
        // Only positive values enter the total of column 7; the VAT-7 import can put negative ones
        // there. Months of 100, -40 and 60 total 160, not 120. With no positive month the total
        // stays blank, which dodatniVat records.
        if ((*v)[7].value_or(0) > 0) {
            sumy[7].dodaj(*(*v)[7]);
            dodatniVat = true;
        }
    }
    // Returning before wczytany is set is what keeps a partly read sheet from overwriting the
    // file.
    if (!odczyt.caly) {
        KomunikatNiepelnego(dialogs, pliki.wplaty, QStringLiteral("nie zostanie zapisany ! "));
        return wynik;
    }
    a.komorka(13, 0) = QStringLiteral("Razem ");
    for (int k = 1; k < 7; ++k) a.komorka(13, k) = TekstLiczby(sumy[static_cast<std::size_t>(k)].wartosc());
    a.komorka(13, 7) = dodatniVat ? TekstLiczby(sumy[7].wartosc()) : QString();
    a.maSumy = true;
    a.wczytany = true;
    wynik.wykonano = true;
    return wynik;
}

WynikArkuszaWplat OtworzArkuszWplat(AppState& stan, const std::optional<OkresMiesiaca>& okresPIT5, Dialogs& dialogs) {
    try {
        const OdczytDanychOgolnych odczyt = CzytajDaneOgolne(PlikDanychOgolnych(stan.firma.SciezkaProgramu));
        // Reading the settings replaces KwotaUlgi too, so its value is put aside and restored
        // afterwards. The file is read before the state is touched, so a failed read changes
        // nothing in it.
        const QString ulga = stan.parametry.KwotaUlgi;
        WczytajDaneOgolne(stan, odczyt.dane, odczyt.przeczytane);
        stan.parametry.KwotaUlgi = ulga;
    } catch (const Blad&) {
        // Without the settings the sheet still opens; the payroll folder stays as it was.
    }
    // With no period there is no year to load. The headings are still filled so that the grid can
    // be shown, and wczytany stays false.
    if (!okresPIT5) {
        WynikArkuszaWplat wynik;
        wynik.arkusz.komorki[0] = NaglowkiArkuszaWplat();
        dialogs.Komunikat(QStringLiteral(" Okno Pit5 nie pokazuje poprawnego miesiąca i roku - arkusz nie został wczytany ! "),
                          Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
        return wynik;
    }
    WynikArkuszaWplat wynik = WczytajArkuszWplat(stan, okresPIT5->rok, okresPIT5->miesiac, dialogs);
    return wynik;
}

QString PytanieKomorkiArkusza(const ArkuszWplat& a, int wiersz, int kolumna) {
    return QStringLiteral("Wpisz nowa wartość i zapisz zmiany do  ") + QString::number(wiersz) + u'\n' +
           QStringLiteral("Aktualna wartość = ") + a.komorka(wiersz, kolumna);
}

QString TytulKomorkiArkusza(int wiersz) {
    return QStringLiteral("Nowa wartość ") + QStringLiteral(" pozycja ") + QString::number(wiersz);
}

WynikArkuszaWplat ZmienKomorkeArkusza(const ArkuszWplat& a, int wiersz, int kolumna, Dialogs& dialogs) {
    WynikArkuszaWplat wynik{a, false};
    // Row 13 is accepted as well, but a text typed there lives only in the grid: the save goes
    // through months 1 to 12 alone.
    if (wiersz < 1 || wiersz > 13 || kolumna < 1 || kolumna >= KolumnyArkuszaWplat) return wynik;
    const std::optional<QString> odp =
        dialogs.Zapytaj(PytanieKomorkiArkusza(a, wiersz, kolumna), TytulKomorkiArkusza(wiersz));
    // Only the exact text "0" is refused; "0,00" passes and is stored as typed. No check for a
    // number is made here.
    if (!odp || odp->isEmpty() || *odp == u"0") return wynik;
    wynik.arkusz.zmien(wiersz, kolumna, *odp);
    wynik.wykonano = true;
    return wynik;
}

WynikArkuszaWplat ZapiszArkuszWplat(const ArkuszWplat& a, const AppState& stan, Dialogs& dialogs,
                                    const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikArkuszaWplat wynik{a, false};
    const PlikiPIT5 pliki = PlikiArkusza(stan, a.rok);
    // A sheet that was not read whole is refused before any file is taken.
    if (!a.wczytany) {
        KomunikatNiepelnego(dialogs, pliki.wplaty, QStringLiteral("arkusz nie został zapisany ! "));
        return wynik;
    }
    try {
        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        if (punkt) zapis.ustawPunktKroku(punkt);
        // The file is taken before it is read, so that the values merged below are the ones being
        // replaced. Reading first would let another window's save slip in between and be lost.
        BlokadaZapisu& blokada = zapis.wez(pliki.wplaty, 1);
        // Stands in when the file has vanished since the load: unchanged cells then come from
        // empty months.
        PlikWplat plik = NowyPlikWplat();
        if (blokada.istnieje()) {
            const auto odczyt = CzytajPlikWplat(blokada.czytaj());
            if (!odczyt) {
                KomunikatNiepelnego(dialogs, pliki.wplaty, QStringLiteral("arkusz nie został zapisany ! "));
                return wynik;
            }
            plik = *odczyt;
        }
        // Built anew rather than edited in place, so each month gets its number 1 to 12 whatever
        // the old file held.
        PlikWplat nowy;
        for (int n = 1; n <= 12; ++n) {
            const WierszWplat& stary = plik.wiersze[static_cast<std::size_t>(n - 1)];
            WierszWplat& w = nowy.wiersze[static_cast<std::size_t>(n - 1)];
            w.Miesiac = Item::Liczba(n);
            for (int k : kKolumnyZapisu) {
                // Decided cell by cell. If only column 1 of March was changed here and the PIT-5
                // window has since saved 250 in column 5, column 1 comes from the grid and the 250
                // from the file. An unchanged item that is empty or not a number is written as 0,
                // so blank cells show as zeros after a save.
                const bool zGrida = a.zmienione[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
                const double v = zGrida ? KwotaZPola(a.komorka(n, k))
                                        : LiczbaZPozycji(PoleRekordu(stary, kPozycjaKolumny[k]), Pusty::Zero, std::nothrow).value_or(0);
                PoleRekordu(w, kPozycjaKolumny[k]) = Item::Liczba(v);
            }
        }
        zapis.zapisz(pliki.wplaty, pliki.nazwaTymczasowaWplat, ZapiszPlikWplat(nowy));
        zapis.zatwierdz();
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(b.numer()) + OpisBleduZPlikiem(b) +
                              QStringLiteral("\nArkusz nie został zapisany ! "),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return wynik;
    }
    // Drops whatever was not written, such as typed totals or column 3, and computes them again.
    // The returned wykonano is therefore that of this load.
    wynik = WczytajArkuszWplat(stan, a.rok, a.miesiac, dialogs);
    return wynik;
}

WynikArkuszaWplat ImportujVat7DoArkusza(const ArkuszWplat& a, int miesiac, const AppState& stan, Dialogs& dialogs) {
    WynikArkuszaWplat wynik{a, false};
    if (!MiesiacArkusza(miesiac)) {
        KomunikatMiesiaca(dialogs, miesiac);
        return wynik;
    }
    const Sciezka plik = PlikDeklaracjiVAT7(KatalogFirmy(stan), OkresMiesiaca{miesiac, a.rok});
    if (!plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Brak wykonanego i zapisanego Vat7 na ten miesiac ! "), Przyciski::OK,
                          Ikona::Informacja, QStringLiteral("Pobranie danych z VAT"));
        return wynik;
    }
    int numer = 0;
    std::optional<double> p61, p63;
    try {
        const OdczytDeklaracjiVAT7 d = CzytajDeklaracjeVAT7(CzytajPlik(plik));
        // The length is checked before positions 60 and 62 are used; a shorter declaration is
        // reported as an unexpected end of file.
        if (d.pozycje.size() < 88) {
            numer = NumerBledu::KoniecPliku;
        } else {
            p61 = LiczbaRegionalna(d.pozycje[60].tekst(), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
            p63 = LiczbaRegionalna(d.pozycje[62].tekst(), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
            // Both values must be numbers, even though only one of them ends up in the cell.
            if (!p61 || !p63) numer = NumerBledu::NiezgodnoscTypu;
        }
    } catch (const Blad& b) {
        numer = b.numer();
    }
    if (numer) {
        dialogs.Komunikat(QStringLiteral("Błąd nr %1 w lini 2 ").arg(numer) + OpisBledu(numer) + QStringLiteral(" (") +
                              plik.nazwa() + u')',
                          Przyciski::OK, Ikona::Brak, TytulProgramu());
        return wynik;
    }
    // A positive p61 goes in as it is; otherwise p63 goes in with its sign turned. With p61 = 0
    // and p63 = 120 the cell gets -120. Subtracting from 0.0 instead of negating keeps a zero p63
    // from becoming minus zero.
    wynik.arkusz.zmien(miesiac, 7, *p61 > 0 ? TekstLiczby(*p61) : TekstLiczby(0.0 - *p63));
    wynik.wykonano = true;
    return wynik;
}

// Gathers everything from the cards first and writes the cells only at the end, so one unreadable
// record leaves the returned sheet unchanged. Owner records supply columns 1 to 4, the remaining
// records column 6.
WynikArkuszaWplat ImportujPlaceDoArkusza(const ArkuszWplat& a, int miesiac, const AppState& stan, Dialogs& dialogs) {
    WynikArkuszaWplat wynik{a, false};
    if (!MiesiacArkusza(miesiac)) {
        KomunikatMiesiaca(dialogs, miesiac);
        return wynik;
    }
    const auto karty =
        CzytajKartyMiesiaca(stan.parametry.SciezkaPlac, stan.firma.SkrotFirmy, OkresMiesiaca{miesiac, a.rok}, dialogs);
    if (!karty) return wynik;
    bool wlasciciel = false;
    SumaDokladna Z, kolumna1;
    double F = 0, H = 0;
    SumaDokladna P;
    for (const KartaMiesiaca& k : *karty) {
        for (const WpisKartyPracownika& w : k.wpisy) {
            const auto p150 = CalkowitaKarty(w[150]);
            bool dobry = p150.has_value();
            // Skipped before its other fields are read, so a bad amount in such a record does not
            // stop the import.
            if (dobry && *p150 == 2) continue;
            if (dobry && WpisWlasciciela(w)) {
                std::optional<double> v[8];
                // The order matters: v[0] to v[7] below refer to these fields by their place in
                // this list.
                const int nr[] = {107, 167, 101, 131, 95, 138, 139, 127};
                for (int i = 0; i < 8; ++i) {
                    v[i] = KwotaKarty(w[nr[i]]);
                    dobry = dobry && v[i].has_value();
                }
                // The owner's values are replaced only when all eight fields were read, never in
                // part.
                if (dobry) {
                    wlasciciel = true;
                    // A later owner record replaces the values of an earlier one.
                    Z = SumaDokladna();
                    Z.dodaj(2 * *v[0]);
                    Z.dodaj(*v[1]);
                    Z.dodaj(*v[2]);
                    F = *v[3];
                    kolumna1 = Z;
                    kolumna1.dodaj(*v[3]);
                    kolumna1.dodaj(*v[4]);
                    // The difference of the two rates is a percentage of v[5]: 1000 with rates 9
                    // and 2 gives 1000 * 7 / 100 = 70.
                    H = ZaokraglijDoGroszyWGore(*v[5] * (*v[6] - *v[7]) / 100);
                }
            } else if (dobry) {
                const auto p134 = KwotaKarty(w[134]);
                dobry = p134.has_value();
                if (dobry) P.dodaj(*p134);
            }
            // Also reached when field 150 itself could not be read, since neither branch above
            // runs then.
            if (!dobry) {
                KomunikatBleduPlac(dialogs, NumerBledu::NiezgodnoscTypu, 5,
                                   OpisBledu(NumerBledu::NiezgodnoscTypu) + QStringLiteral(" (") + k.plik + u')');
                return wynik;
            }
        }
    }
    ArkuszWplat& n = wynik.arkusz;
    // Adds column 2 to column 1, as the load does, so that column 3 shows the same sum before and
    // after a save.
    SumaDokladna razem = kolumna1;
    razem.dodaj(F);
    n.zmien(miesiac, 1, TekstLiczby(kolumna1.wartosc()));
    // Without an owner record column 2 is cleared, while columns 1, 3 and 4 are given zero.
    n.zmien(miesiac, 2, wlasciciel ? TekstLiczby(F) : QString());
    n.zmien(miesiac, 3, TekstLiczby(razem.wartosc()));
    n.zmien(miesiac, 4, TekstLiczby(H));
    n.zmien(miesiac, 6, TekstLiczby(P.wartosc()));
    wynik.wykonano = true;
    return wynik;
}

EksportArkuszaWplat EksportArkuszaWplatDlaMiesiaca(const ArkuszWplat& a, int miesiac) {
    // Keeps the ranges below inside the month rows, so the totals row is never added in.
    const int m = std::clamp(miesiac, 1, 12);
    EksportArkuszaWplat e;
    // Advances stop one month earlier than the contributions: for March, months 1 and 2 against 1
    // to 3. For January the range is empty and the sum is 0. Cells are summed as they stand in the
    // grid, unsaved changes included.
    e.txtSumaZaliczek = TekstLiczby(SumaKolumny(a, 5, 1, m - 1));
    e.txtSkladkiZUS = TekstLiczby(SumaKolumny(a, 3, 1, m));
    e.txtSkladkiNFZ = TekstLiczby(SumaKolumny(a, 4, 1, m));
    return e;
}

std::optional<EksportArkuszaWplat> EksportujArkuszDoPIT5(const ArkuszWplat& a,
                                                         const std::optional<OkresMiesiaca>& okresPIT5,
                                                         Dialogs& dialogs) {
    // The missing period is tested first, because the year can only be compared when there is one.
    if (!okresPIT5 || okresPIT5->rok != a.rok) {
        dialogs.Komunikat(QStringLiteral(" Arkusz jest za rok %1, a okno Pit5 nie pokazuje tego roku - dane nie zostały "
                                         "przeniesione ! ")
                              .arg(a.rok),
                          Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
        return std::nullopt;
    }
    // The values are only returned; putting them into the window's fields is left to the caller,
    // after the message has been shown.
    EksportArkuszaWplat e = EksportArkuszaWplatDlaMiesiaca(a, okresPIT5->miesiac);
    dialogs.Komunikat(QStringLiteral(" Przeniesiono - wylicz i zapisz "), Przyciski::OK, Ikona::Informacja,
                      TytulProgramu());
    return e;
}
