/*
 * Opens the yearly book of the working year, shows its twelve months as a grid with totals, writes
 * changes back and prints a month-by-month summary. OtworzAnalize creates the year file when it is
 * missing, reads it into ModelAnalizy::rok and derives the grid and the sums; the model's
 * `wczytany` flag, set at the end of that, is what both saves require. Cell edits stay in the grid
 * texts until ZapiszZmianyAnalizy turns them into month records. Both saves read the file again
 * under a BlokadaZapisu, change that fresh copy, rewrite the file and then update the model. The
 * printout adds up the monthly book files instead of the year file and takes just the two closing
 * stock figures from the model's labels.
 */
#include "core/books/analiza_roczna.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"

#include <cmath>
#include <exception>
#include <memory>

namespace {
using K = KwotaWydruku;
// Rounded to whole units or to hundredths, halves to the even one.
double DoParzystej(double x) { return std::nearbyint(x); }
double DoParzystejSetne(double x) { return std::nearbyint(x * 100) / 100; }

// A number typed into a box or an input box: a comma or a point as the decimal sign.
std::optional<double> LiczbaPola(const QString& tekst) {
    // Text that is no number and an amount beyond NajwiekszaKwota both come back as nothing, so
    // callers have one refusal to handle. The bound is on the size without the sign, so negative
    // amounts pass.
    const std::optional<double> x = LiczbaZKropka(tekst.trimmed(), Przecinek::JakKropka);
    if (!x || std::fabs(*x) > NajwiekszaKwota) return std::nullopt;
    return x;
}

// The last four characters of the "dd-mm-yyyy" working date: "15-03-2024" gives "2024". File
// names, the window label and the printout all take the year from here.
QString RokPracy(const AppState& stan) { return stan.data.DataListy.right(4); }
Sciezka PlikRoku(const AppState& stan) { return PlikKsiegiRocznej(KatalogFirmy(stan), RokPracy(stan)); }

// The record as it would be stored. ZapiszZmianyAnalizy compares two months by these bytes, so a
// difference in any stored field counts, not just one in the amounts.
QByteArray BajtyMiesiaca(const MiesiacKsiegi& r) {
    QByteArray b;
    ZapiszRekord(b, r, Ksztalt::WierszNaRekord);
    return b;
}

// `krok` is the caller's step counter, passed on for the " w Linii " part of the message. Keep the
// counters in step with the code when moving statements, or the message points to the wrong stage.
void BladZapisuRoku(Dialogs& d, const Blad& b, int krok) {
    PokazBlad(d, b, krok,
              {.przedrostek = QStringLiteral(" Błąd "), .wLinii = QStringLiteral(" w Linii "),
               .dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
}

// The labels of the totals that both the opening and the grid save set.
void EtykietySum(ModelAnalizy& m) {
    // Works from m.sumy alone, so the sums must be complete before the call; both callers fill
    // them first.
    const SumyAnalizy& s = m.sumy;
    m.lbRemanentKoncowy = s.miesiaceZDanymi ? s.remanentKoncowy.tekst() : QStringLiteral("0");
    m.LbRoznicaRemanentow = TekstLiczby(DoParzystejSetne((s.remanentKoncowy - s.remanentPoczatkowy).zl()));
    m.lbRazemPrzychod = s.przychod.tekst();
    m.lbRazemZakupy = s.zakupy.tekst();
    m.LbRazemWydatki = s.wydatki.tekst();
    m.LbOgolemZakupy = (s.zakupy + s.wydatki).tekst();
    // The year's profit by stock-taking. With opening stock 1000, closing stock 1200, revenue
    // 5000, expenses 800 and purchases 3000 it is 1200 - 1000 + 5000 - 800 - 3000 = 1400.
    m.LbZyskRoku = (s.remanentKoncowy - s.remanentPoczatkowy + s.przychod - s.wydatki - s.zakupy).tekst();
}

// Fills the sums, the grid and the labels from m.rok. The months must be taken in order, because
// the margin and the stock profit of a row are computed from the sums accumulated up to that
// month.
void Wczytaj(ModelAnalizy& m) {
    const KsiegaRoczna& rok = m.rok;
    SumyAnalizy& s = m.sumy;
    // The loop below adds to these sums, so they have to start from nothing.
    s = {};
    s.remanentPoczatkowy = K::NaPoczatku(rok.naglowek.RemanentPoczatkowy);
    for (int i = 1; i <= 12; ++i) {
        const MiesiacKsiegi& r = rok.miesiac(i);
        const K przychod = K::NaPoczatku(r.Przychod), zakupy = K::NaPoczatku(r.Zakupy), wydatki = K::NaPoczatku(r.Wydatki),
                koniec = K::NaPoczatku(r.RemanentKM);
        QString dochod = TekstLiczbyNaPoczatku(r.Dochod), remanentowy = QStringLiteral("0");
        QString marza = TekstLiczbyNaPoczatku(r.Marza);
        double marzaLiczba = LiczbaNaPoczatku(r.Marza, Przecinek::JakKropka);
        // A month whose three amounts add up to zero keeps the income and margin stored in the
        // file and shows "0" as its stock profit. It is not counted in miesiaceZDanymi and leaves
        // the closing stock at that of the last month with data.
        if (!(przychod + zakupy + wydatki).zero()) {
            ++s.miesiaceZDanymi;
            s.przychod += przychod;
            s.zakupy += zakupy;
            s.wydatki += wydatki;
            // The margin is that of the year so far, not of the month: revenue 3000 then 5000
            // against purchases 2000 then 3000 gives 8000 / 5000 = 1.6 in the second row. Without
            // positive purchases there is nothing to divide by and the stored margin stays.
            if (s.zakupy.dodatnia()) {
                marzaLiczba = DoParzystejSetne(s.przychod.zaokraglona().zl() / s.zakupy.zaokraglona().zl());
                marza = TekstLiczby(marzaLiczba);
            }
            // Also for the year so far, with this month's closing stock: revenue 8000, closing
            // stock 1200, purchases 5000, expenses 800 and opening stock 1000 give 2400. The
            // result is shown in whole units.
            remanentowy = TekstLiczby(DoParzystej((s.przychod + koniec - s.zakupy - s.wydatki - s.remanentPoczatkowy).zaokraglona().zl()));
            dochod = (przychod - zakupy - wydatki).zaokraglona().tekst();
            s.remanentKoncowy = koniec;
        }
        // Entries are counted for all twelve months, including those without amounts.
        s.pozycje += std::llround(LiczbaNaPoczatku(r.IloscPozycji, Przecinek::JakKropka));
        s.sumaMarz += marzaLiczba;
        // The order of the cells is that of NaglowkiAnalizy, and other code relies on it by
        // number: 1 to 5 are the amounts that can be edited, 6 to 8 are derived, 9 is the number
        // of entries.
        m.siatka[static_cast<std::size_t>(i - 1)] = {
            TekstLiczbyNaPoczatku(r.NrMiesiaca), TekstLiczbyNaPoczatku(r.RemanentPM), TekstLiczbyNaPoczatku(r.Przychod),
            TekstLiczbyNaPoczatku(r.Zakupy),     TekstLiczbyNaPoczatku(r.Wydatki),    TekstLiczbyNaPoczatku(r.RemanentKM),
            dochod, remanentowy, marza, TekstLiczbyNaPoczatku(r.IloscPozycji)};
    }
    const auto& n = rok.naglowek;
    // ZapiszRemanentAnalizy stores the opening stock as the text typed, so such an item is shown
    // back unchanged; a numeric item goes through the number formatting.
    m.txtRemanentPoczatkowyR = n.RemanentPoczatkowy.forma() == Item::Forma::Liczba ? TekstLiczbyNaPoczatku(n.RemanentPoczatkowy)
                                                                                   : n.RemanentPoczatkowy.tekst();
    m.txtDataRemanentuPoczatkowego = n.DataRemanentuPoczatkowego.tekst();
    m.txtWskaznikProporcji = WskaznikProporcjiRoku(rok);
    EtykietySum(m);
    m.lbZyskNarastajaco = (s.przychod - s.zakupy - s.wydatki).tekst();
    // The averages are per month with data: expenses of 900 over three such months give 300. A
    // year with no such month would divide by zero, hence the zero chosen instead.
    const int n12 = s.miesiaceZDanymi;
    m.LbMarzaSr = TekstLiczbyPojedynczej(n12 ? ZaokraglijKwote(s.sumaMarz / n12) : 0.0f);
    m.LbSredniaW = TekstLiczbyPojedynczej(n12 ? static_cast<float>(s.wydatki.zl() / n12) : 0.0f);
    m.lbRazemIloscPoz = FormatujLiczbe(static_cast<double>(s.pozycje), u"######");
}
}  // namespace

// Indexed like the cells of a grid row, as are the widths below; a column added or moved must
// change in all three places and in the column numbers used by the edit and the save.
const std::array<QString, kKolumnyAnalizy> NaglowkiAnalizy = {
    QStringLiteral("Mies"),     QStringLiteral("RemanentPM"),   QStringLiteral("Przychod"),     QStringLiteral("Zakupy"),
    QStringLiteral("Wydatki"),  QStringLiteral("RemanentKM"),   QStringLiteral("ZyskNarastaj"), QStringLiteral("ZyskRemanent"),
    QStringLiteral("Marża"),    QStringLiteral("IloscPoz")};
const std::array<int, kKolumnyAnalizy> SzerokosciAnalizy = {530, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 600, 800};

// Gives a model even when opening fails: the error is shown, and `wczytany` stays false, which
// makes both saves return at once.
ModelAnalizy OtworzAnalize(const AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    ModelAnalizy m;
    const QString& data = stan.data.DataListy;
    m.Label19 = RokPracy(stan);
    // Characters 3 and 4 of "dd-mm-yyyy", so "15-03-2024" gives "03".
    m.txtMiesiac = data.mid(3, 2);
    m.caption = QStringLiteral("Analiza przychodów i dochodow z ksiegi ") + stan.firma.SkrotFirmy;
    const Sciezka plik = PlikRoku(stan);
    int krok = 3;
    try {
        if (!plik.istniejePlik()) {
            dialogs.Komunikat(QStringLiteral(" Kasiega na rok bieżacy nie jest jeszcze otwarta "), Przyciski::OK,
                              Ikona::Krytyczna);
            krok = 1;
            const Sciezka nowy = ZnajdzSciezkeTworzac(KatalogFirmy(stan), QStringLiteral("ksiega\\ksia%1.dta").arg(RokPracy(stan)));
            // The file is looked for again once the hold is taken. If it appeared after the first
            // check, it is left as it is and simply read below, instead of being overwritten by an
            // empty year.
            BlokadaZapisu blokada(nowy);
            if (!blokada.istnieje()) {
                KsiegaRoczna k = NowaKsiegaRoczna(stan);
                for (auto& r : k.miesiace) r.WskaznikProporcji = Item::Liczba(0);
                blokada.przepisz(NazwaTymczasowaKsiegiRocznej.toString(), ZapiszKsiegeRoczna(k), przedZamiana);
            }
        }
        krok = 4;
        m.rok = CzytajKsiegeRoczna(PlikRoku(stan));
        krok = 5;
        Wczytaj(m);
        // Set last, so that an error in reading or in filling the grid leaves the model marked as
        // not loaded.
        m.wczytany = true;
    } catch (const Blad& b) {
        BladZapisuRoku(dialogs, b, krok);
    }
    return m;
}

// Changes the text of one cell and nothing else: the sums, the labels and m.rok keep their values
// until ZapiszZmianyAnalizy recomputes them. True when the cell took a new value.
bool EdytujKomorkeAnalizy(ModelAnalizy& m, int wiersz, int kolumna, Dialogs& dialogs) {
    struct Teksty {
        const char16_t *prosba, *aktualna, *tytul;
    };
    // One entry for each editable column, in grid order; column 1 uses the first, hence the
    // `kolumna - 1` below.
    static const Teksty teksty[] = {
        {u"Wpisz wartosc remanentu początkowego miesiąca=", u"Aktualna wartość remanentu początkowego = ", u"Remanent pocz miesiąca = "},
        {u"Wpisz wartość przychodu=", u"Aktualna wartość przychodu = ", u"Przychód miesiąca = "},
        {u"Wpisz wartość zakupów=", u"Aktualna wartość zakupów = ", u"Zakupy miesiąca = "},
        {u"Wpisz wartość wydatków=", u"Aktualna wartość wydatków = ", u"Wydatki miesiąca = "},
        {u"Wpisz wartosc remanentu końcowego miesiąca=", u"Aktualna wartość remanentu końcowego = ", u"Remanent końc. miesiąca = "},
    };
    // Rows count from 1 here but from 0 in the grid, while the column number is used as it stands,
    // since cell 0 holds the month number.
    if (kolumna < 1 || kolumna > 5 || wiersz < 1 || wiersz > 12) return false;
    const Teksty& t = teksty[kolumna - 1];
    QString& komorka = m.siatka[static_cast<std::size_t>(wiersz - 1)][kolumna];
    const QString nr = QString::number(wiersz);
    const std::optional<QString> odp =
        dialogs.Zapytaj(QString::fromUtf16(t.prosba) + nr + u'\n' + QString::fromUtf16(t.aktualna) + komorka,
                        QString::fromUtf16(t.tytul) + QStringLiteral(" pozycja ") + nr);
    // Cancel, an empty answer and a bare "0" all leave the cell alone without a message. The
    // comparison is with the exact text, so "0,00" goes on and is read as a number.
    if (!odp || odp->isEmpty() || *odp == u"0") return false;
    const std::optional<double> x = LiczbaPola(*odp);
    if (!x) {
        dialogs.Komunikat(QStringLiteral("Bład 13 w lini 3 ") + *odp + QStringLiteral(" nie jest liczbą"), Przyciski::OK,
                          Ikona::Krytyczna);
        return false;
    }
    // The number is rounded and written back as text, because the save reads the amounts from the
    // grid texts.
    komorka = TekstLiczby(K::Liczby(*x).zaokraglona().zl());
    return true;
}

namespace {
// The indicator box: empty, or a fraction from 0 to 1.
bool WskaznikPoprawny(const QString& tekst, Dialogs& d) {
    // An empty box is accepted and both saves then store it as an empty text in all twelve months.
    if (tekst.trimmed().isEmpty()) return true;
    // "0,95" and "0.95" both pass; "1,2" or "95" is refused with the message.
    const std::optional<double> w = LiczbaPola(tekst);
    if (w && *w >= 0 && *w <= 1) return true;
    d.Komunikat(QStringLiteral(" Wskaźnik proporcji musi być liczbą od 0 do 1 (np. 0,95) "), Przyciski::OK, Ikona::Krytyczna,
                QStringLiteral(" Ksiega Przychodów - rozchodów"));
    return false;
}

// The year file under its hold, read whole; error 53 when it is missing, 62 when it does not read whole.
KsiegaRoczna CzytajPodBlokada(const BlokadaZapisu& blokada) {
    // Reading through the hold means the copy that is changed is the one the rewrite replaces,
    // with no other read in between.
    const std::optional<KsiegaRoczna> k = CzytajKsiegeRoczna(blokada.czytaj());
    // This call has to throw: the next line takes the value out of `k` without a check.
    if (!k) BladUrwanegoPliku(blokada.plik());
    return *k;
}
}  // namespace

// Saves the header fields and the indicator. The amounts of the months are those just read from
// the file, so unsaved cell edits are not written and months written by others since the opening
// are kept.
bool ZapiszRemanentAnalizy(const AppState& stan, ModelAnalizy& m, const PolaAnalizy& pola, Dialogs& dialogs,
                           const PunktPrzepisania& przedZamiana) {
    if (!m.wczytany) return false;
    // The number is read here just to check it; the text itself is what gets stored.
    if (!pola.txtRemanentPoczatkowyR.trimmed().isEmpty() && !LiczbaPola(pola.txtRemanentPoczatkowyR)) {
        dialogs.Komunikat(QStringLiteral(" Remanent poczatkowy musi być kwotą: ") + pola.txtRemanentPoczatkowyR, Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral(" Ksiega Przychodów - rozchodów"));
        return false;
    }
    if (!WskaznikPoprawny(pola.txtWskaznikProporcji, dialogs)) return false;
    int krok = 1;
    try {
        BlokadaZapisu blokada(PlikRoku(stan));
        KsiegaRoczna k = CzytajPodBlokada(blokada);
        krok = 2;
        // An empty date or opening stock leaves the stored value in place, unlike the indicator
        // below, which is overwritten even by an empty box.
        if (!pola.txtDataRemanentuPoczatkowego.isEmpty())
            k.naglowek.DataRemanentuPoczatkowego = Item::Tekst(pola.txtDataRemanentuPoczatkowego);
        if (!pola.txtRemanentPoczatkowyR.isEmpty()) k.naglowek.RemanentPoczatkowy = Item::Tekst(pola.txtRemanentPoczatkowyR);
        krok = 3;
        for (auto& r : k.miesiace) r.WskaznikProporcji = Item::Tekst(pola.txtWskaznikProporcji);
        krok = 4;
        blokada.przepisz(QStringLiteral("ksiaTymcz.dta"), ZapiszKsiegeRoczna(k), przedZamiana);
        // Just the fields written here go into the model. Copying the whole of `k` would hide
        // months changed by others from the comparison in ZapiszZmianyAnalizy; leaving out the
        // indicator would make the months differ there because of this very save.
        m.rok.naglowek = k.naglowek;
        for (int i = 1; i <= 12; ++i) m.rok.miesiac(i).WskaznikProporcji = k.miesiac(i).WskaznikProporcji;
    } catch (const Blad& b) {
        BladZapisuRoku(dialogs, b, krok);
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Dane do ksiegi zapisane "), Przyciski::OK, Ikona::Informacja,
                      QStringLiteral(" Ksiega Przychodów - rozchodów"));
    return true;
}

// Builds the twelve records from the grid texts, recomputes the derived cells and sums, and
// rewrites the year file. The model changes after the write has succeeded.
bool ZapiszZmianyAnalizy(const AppState& stan, ModelAnalizy& m, const PolaAnalizy& pola, Dialogs& dialogs,
                         const PunktPrzepisania& przedZamiana) {
    if (!m.wczytany || !WskaznikPoprawny(pola.txtWskaznikProporcji, dialogs)) return false;
    int krok = 1;
    try {
        BlokadaZapisu blokada(PlikRoku(stan));
        KsiegaRoczna k = CzytajPodBlokada(blokada);
        // Months a closing wrote since the window loaded them.
        QStringList zmienione;
        // m.rok is the state as last loaded or saved by this window, so a difference means the
        // file was changed elsewhere. Every such month is named in the question.
        for (int i = 1; i <= 12; ++i)
            if (BajtyMiesiaca(k.miesiac(i)) != BajtyMiesiaca(m.rok.miesiac(i))) zmienione << NazwaMiesiaca(i);
        // Asked while the hold is kept, so the answer concerns the same contents that would be
        // overwritten. Anything but Yes ends the save with nothing written.
        if (!zmienione.isEmpty() &&
            dialogs.Komunikat(QStringLiteral("Od otwarcia analizy zmieniono w księdze roku miesiące: ") +
                                  zmienione.join(QStringLiteral(", ")) +
                                  QStringLiteral(". Zapisać nad nimi wartości z tabeli?"),
                              Przyciski::TakNie, Ikona::Pytanie, QStringLiteral(" Ksiega Przychodów - rozchodów")) !=
                Odpowiedz::Tak)
            return false;
        krok = 2;
        SumyAnalizy s;
        // The opening stock comes from the file, not from the box in the window; that box is saved
        // by ZapiszRemanentAnalizy.
        s.remanentPoczatkowy = K::NaPoczatku(k.naglowek.RemanentPoczatkowy);
        // The entry counts cannot be edited in the grid, so their total carries over from the
        // loading.
        s.pozycje = m.sumy.pozycje;
        const Item wskaznik = Item::Tekst(pola.txtWskaznikProporcji);
        // A copy is worked on, so that a failed write leaves the grid as the user had it.
        std::array<QStringList, 12> siatka = m.siatka;
        for (int i = 1; i <= 12; ++i) {
            QStringList& c = siatka[static_cast<std::size_t>(i - 1)];
            auto kom = [&](int n) { return K::Liczby(LiczbaNaPoczatku(c[n], Przecinek::JakKropka)); };
            const K poczatek = kom(1), przychod = kom(2), zakupy = kom(3), wydatki = kom(4), koniec = kom(5);
            const long long pozycje = std::llround(LiczbaNaPoczatku(c[9], Przecinek::JakKropka));
            const K dochod = (przychod - zakupy - wydatki).zaokraglona();
            c[6] = dochod.tekst();
            // Here the margin is that of the month alone, 5000 / 3000 = 1,67, while Wczytaj shows
            // the one for the year so far. The formatted text is the source of both the cell and
            // the record, so the two hold the same two decimals.
            const QString marza = zakupy.dodatnia() ? FormatujLiczbe(przychod.zl() / zakupy.zl(), u"#####0.00") : QStringLiteral("0");
            c[8] = TekstLiczby(LiczbaNaPoczatku(marza, Przecinek::JakKropka));
            // The same test for a month with data as in Wczytaj; a month without amounts keeps the
            // stock profit cell it had.
            if (!(przychod + zakupy + wydatki).zero()) {
                ++s.miesiaceZDanymi;
                s.przychod += przychod;
                s.zakupy += zakupy;
                s.wydatki += wydatki;
                s.remanentKoncowy = koniec;
                c[7] = (s.przychod + koniec - s.zakupy - s.wydatki - s.remanentPoczatkowy).zaokraglona().tekst();
            }
            MiesiacKsiegi& r = k.miesiac(i);
            r.NrMiesiaca = Item::Liczba(i);
            r.RemanentPM = KwotaKsiegiRocznej(poczatek.zl());
            r.Zakupy = KwotaKsiegiRocznej(zakupy.zl());
            r.Wydatki = KwotaKsiegiRocznej(wydatki.zl());
            r.RemanentKM = KwotaKsiegiRocznej(koniec.zl());
            r.Przychod = KwotaKsiegiRocznej(przychod.zl());
            r.Dochod = KwotaKsiegiRocznej(dochod.zl());
            r.Marza = Item::LiczbaZTekstu(marza);
            r.Rezerwa = Item::Liczba(0);
            r.WskaznikProporcji = wskaznik;
            r.IloscPozycji = Item::Liczba(pozycje);
        }
        krok = 3;
        blokada.przepisz(QStringLiteral("ksia%1.dtt").arg(RokPracy(stan)), ZapiszKsiegeRoczna(k), przedZamiana);
        // The saved year becomes the new baseline for the comparison of months; without this the
        // next save would report the user's own changes as foreign ones.
        m.rok = k;
        m.siatka = siatka;
        const SumyAnalizy stare = m.sumy;
        m.sumy = s;
        // The sum of margins is not added up in this method, so the value from the loading is
        // carried into the new sums.
        m.sumy.sumaMarz = stare.sumaMarz;
        EtykietySum(m);
        m.lbZyskNarastajaco = TekstLiczby(DoParzystej((s.przychod - s.zakupy - s.wydatki).zl()));
    } catch (const Blad& b) {
        BladZapisuRoku(dialogs, b, krok);
        return false;
    }
    return true;
}

namespace {
// The book columns of one month: 7, 8, 10 to 14, and the entries.
struct MiesiacZestawienia {
    // The S numbers are the printed column numbers, which differ from the item numbers of an
    // entry: column 9 is computed rather than read, so items 9 to 13 are columns 10 to 14, and
    // s[2], the purchases, comes from item 9.
    std::array<K, 7> s;  // S7, S8, S10, S11, S12, S13, S14
    long long pozycje = 0;
    K S9() const { return s[0] + s[1]; }
    // Columns 11 to 14. Purchases, s[2], are left out; the settlement at the end of the printout
    // adds them separately.
    K wydatki() const { return s[3] + s[4] + s[5] + s[6]; }
    void dodaj(const MiesiacZestawienia& m) {
        for (std::size_t i = 0; i < s.size(); ++i) s[i] += m.s[i];
        pozycje += m.pozycje;
    }
};

// The book columns the summary adds up, in the order of MiesiacZestawienia::s.
constexpr int kPolaZestawienia[] = {7, 8, 9, 10, 11, 12, 13};

// The columns of the month's bytes added up into `ms`; gives the number of the entry where reading stopped, 0
// when the month read whole. A long month is added up in runs on a few threads (PrzejdzPolaKsiegiWBiegach), each
// with sums of its own that are added in file order. The sums come to what adding entry after entry gives while
// the amounts of each column, taken without their signs, add up within the bound of the sums: no partial sum can
// pass it then. Otherwise, or when an amount fails, the month is added up again one entry after another, so that
// the failure comes where it comes that way.
int SumujMiesiacZestawienia(QByteArray bajty, int liczbaPol, MiesiacZestawienia& ms) {
    constexpr double kGranica = 0.99e18 / K::kJednostek;  // zł, with room for the doubles' rounding
    // Each run writes to its own object, so the threads share no sums while they add.
    struct Bieg {
        MiesiacZestawienia sumy;
        std::array<double, 7> bezZnaku{};
    };
    MiesiacZestawienia wBiegach;
    std::array<double, 7> bezZnaku{};
    int przerwano = 0;
    // Stays true while the sums made in runs can stand for those of adding entry after entry.
    bool pewne = true;
    try {
        CzytnikPozycji czytnik(bajty);
        przerwano = PrzejdzPolaKsiegiWBiegach<Bieg>(
            czytnik, liczbaPol, kPolaZestawienia, kBajtowBieguKsiegi,
            [](Bieg& b, qsizetype, const PolaWpisuKsiegi& w) {
                ++b.sumy.pozycje;
                for (std::size_t i = 0; i < 7; ++i) {
                    // The unsigned amount is checked before the signed one is added, so the sum of
                    // a run cannot go past the bound. Amounts of 600 and -600 count as 1200 here
                    // although they cancel out in the sum.
                    const K k = K::Pola(w.pole(kPolaZestawienia[i]));
                    b.bezZnaku[i] += std::fabs(k.zl());
                    if (b.bezZnaku[i] > kGranica) throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie));
                    b.sumy.s[i] += k;
                }
            },
            [&](const Bieg& b) {
                for (std::size_t i = 0; i < 7; ++i) {
                    // Runs can each keep within the bound and still exceed it together: two at 0.6
                    // of it come to 1.2, and the month is added up again in turn.
                    bezZnaku[i] += b.bezZnaku[i];
                    if (bezZnaku[i] > kGranica) pewne = false;
                }
                if (pewne) wBiegach.dodaj(b.sumy);
            });
    } catch (const Blad&) {
        // Nothing is reported at this point, because the pass below meets the same amount again
        // and raises the error at the entry where sequential reading comes to it.
        pewne = false;
    }
    if (pewne) {
        ms = wBiegach;
        return przerwano;
    }
    // Starts again from zero, so nothing of the abandoned runs enters the result. This pass lets
    // its errors out to the caller.
    ms = MiesiacZestawienia();
    return PrzejdzKsiegeMiesieczna(std::move(bajty), liczbaPol, [&](WpisKsiegi& w) {
        ++ms.pozycje;
        for (std::size_t i = 0; i < 7; ++i) ms.s[i] += K::Pola(w, kPolaZestawienia[i]);
    });
}

// The cells follow the headings of the printout, with the computed column 9 placed between s[1]
// and s[2]. The extra space after two of the marks fills the wider column (14) and the column of
// entry counts, so the marks line up with the ruled lines.
QString WierszZestawienia(const QString& nazwa, const MiesiacZestawienia& m) {
    const auto F = [](K k) { return FormatKwoty11(k.zl()); };
    return u'!' + nazwa + u'!' + F(m.s[0]) + u'!' + F(m.s[1]) + u'!' + F(m.S9()) + u'!' + F(m.s[2]) + u'!' + F(m.s[3]) + u'!' +
           F(m.s[4]) + u'!' + F(m.s[5]) + QStringLiteral("! ") + F(m.s[6]) + u'!' + F(m.wydatki()) + QStringLiteral("! ") +
           FormatKwoty8(static_cast<double>(m.pozycje)) + u'!';
}
}  // namespace

// Prints months 1 to the one typed, a totals row and the settlement of income by stock-taking.
// False when an input is refused, the user declines, no printer is given, an error occurs or the
// printout is not accepted.
bool DrukujZestawienieAnalizy(const AppState& stan, Uslugi& uslugi, const ModelAnalizy& m, const PolaAnalizy& pola) {
    Dialogs& d = uslugi.dialogs;
    const QString rok = RokPracy(stan);
    const QString tytul = QStringLiteral("Druk zestawienia -") + rok;
    const std::optional<int> ostatni = LiczbaZCyfr(pola.txtMiesiac.trimmed(), 1, 2);
    if (!ostatni || *ostatni < 1 || *ostatni > 12) {
        d.Komunikat(QStringLiteral(" Miesiąc musi być liczbą od 1 do 12: ") + pola.txtMiesiac, Przyciski::OK, Ikona::Krytyczna,
                    tytul);
        return false;
    }
    // An empty box counts as an opening stock of 0; text that is no amount is refused below.
    const std::optional<double> poczatkowy =
        pola.txtRemanentPoczatkowyR.trimmed().isEmpty() ? 0.0 : LiczbaPola(pola.txtRemanentPoczatkowyR);
    if (!poczatkowy) {
        d.Komunikat(QStringLiteral(" Remanent poczatkowy musi być kwotą: ") + pola.txtRemanentPoczatkowyR, Przyciski::OK,
                    Ikona::Krytyczna, tytul);
        return false;
    }
    if (d.Komunikat(QStringLiteral("Czy drukować zestawienie ksiegi?"), Przyciski::OKAnuluj, Ikona::Brak, tytul) != Odpowiedz::OK)
        return false;
    // The factory may be unset or give no printer; the method then ends without a message.
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!p) return false;
    int krok = 2;
    try {
        const WlasnaFirma& f = stan.wlasna;
        QString M = QStringLiteral("   ");
        p->Czcionka(QStringLiteral("Courier New"), 12);
        p->Linia({});
        p->Linia(M + u' ' + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela + QStringLiteral(" Nip ") + f.NipFirmy);
        p->Linia({});
        p->Linia(QStringLiteral("       Zestawienie podsumowań miesięcznych księgi przychodów i rozchodów "));
        p->Linia(QStringLiteral("       za ") + rok + QStringLiteral(" r."));
        p->Linia(QStringLiteral("       ") + QString(66, u'='));
        krok = 3;
        p->Czcionka(QStringLiteral("Courier New"), 7);
        p->Linia({});
        const QString kreski = QStringLiteral(
            "!---------!-----------!-----------!-----------!-----------!-----------!-----------!-----------!------------!-----------!---------!");
        const QString rowne = QStringLiteral(
            "!=========!===========!===========!===========!===========!===========!===========!===========!============!===========!=========!");
        for (const QString& l :
             {kreski,
              QStringLiteral("!Miesiąc  !WartSprzeda! Pozostałe !   Razem   !   Zakupy  !   Koszty  !KosztyRepre!Wynagrodzen! Pozostałe  !   Razem   !  Ilosc  !"),
              QStringLiteral("!         !nychTowarow! przychody ! przychody !towarowHand!uboczne zak!zent.iRekla!w gotówce  ! wydatki    !  Wydatki  ! pozycji !"),
              kreski,
              QStringLiteral("!         !     (7)   !    (8)    !    (9)    !    (10)   !    (11)   !     (12)  !     (13)  !     (14)   !    (14)   !         !"),
              rowne})
            p->Linia(M + l);
        krok = 4;
        MiesiacZestawienia rokSumy;
        const QString katalog = KatalogFirmy(stan);
        // The months' files read and added up on the threads of the pool; then printed month after month, the
        // first month that failed ending the printout as reading them in turn ends it.
        struct MiesiacDruku {
            // The file and its layout are settled before the threads start; the remaining fields
            // are filled by the thread that reads the month.
            PlikiKsiegiMiesiecznej ksiega;
            bool jest = false;
            MiesiacZestawienia ms;
            int przerwano = 0;
            std::exception_ptr blad;
        };
        // Sized before the threads start and not resized later, so each thread can write to its
        // own elements without a lock.
        std::vector<MiesiacDruku> miesiace(static_cast<std::size_t>(*ostatni));
        for (int mies = 1; mies <= *ostatni; ++mies) {
            MiesiacDruku& z = miesiace[static_cast<std::size_t>(mies - 1)];
            const QString mm = QStringLiteral("%1").arg(mies, 2, 10, QChar(u'0'));
            // The first day of the month, such as "01-03-2024", stands for the whole month when
            // the file and its item layout are looked up.
            z.ksiega = KsiegaMiesiecznaDnia(katalog, QStringLiteral("01-") + mm + u'-' + rok, stan.parametry.OkresZmianyUkladu);
            z.jest = z.ksiega.plik.istniejePlik();
        }
        NaWatkach(miesiace.size(), 1, [&](std::size_t od, std::size_t do_) {
            for (std::size_t i = od; i < do_; ++i) {
                MiesiacDruku& z = miesiace[i];
                if (!z.jest) continue;
                try {
                    z.przerwano = SumujMiesiacZestawienia(CzytajPlik(z.ksiega.plik), z.ksiega.liczbaPol, z.ms);
                } catch (...) {
                    // Whatever was thrown is kept with its month and raised again in the printing
                    // loop. A failure in March is thus reported before one in May, whichever
                    // thread finished first.
                    z.blad = std::current_exception();
                }
            }
        });
        for (int mies = 1; mies <= *ostatni; ++mies) {
            const MiesiacDruku& z = miesiace[static_cast<std::size_t>(mies - 1)];
            if (!z.jest) continue;
            if (z.blad) std::rethrow_exception(z.blad);
            const MiesiacZestawienia& ms = z.ms;
            // A month that did not read whole has incomplete sums, so this comes before its row is
            // printed or added to the totals.
            if (z.przerwano) BladUrwanegoPliku(z.ksiega.plik);
            // A month file without entries gives no row, just like a month without a file.
            if (ms.pozycje == 0) continue;
            p->Linia(M + WierszZestawienia(DoLewej(NazwaMiesiaca(mies), 9), ms));
            p->Linia(M + kreski);
            rokSumy.dodaj(ms);
        }
        krok = 5;
        p->Linia(M + rowne);
        p->Linia(M + WierszZestawienia(QStringLiteral(" RAZEM   "), rokSumy));
        p->Linia(M + rowne);
        for (int i = 0; i < 4; ++i) p->Linia({});
        krok = 6;
        p->Czcionka(QStringLiteral("Courier New"), 12);
        M = QStringLiteral("    ");
        const auto F = [](double x) { return FormatujLiczbe(x, u"#########0.00"); };
        const K A = rokSumy.S9();
        // Taken from the label's text, so the printed difference is the one the window shows,
        // whatever cell edits are still unsaved.
        const K Dr = K::Liczby(LiczbaNaPoczatku(m.LbRoznicaRemanentow, Przecinek::JakKropka));
        const K I = A + Dr;
        // For example, revenue 8000 with a stock difference of 200 gives I = 8200; purchases 5000
        // and expenses 800 give II = 5800; the income printed last is 2400.
        const K II = rokSumy.s[2] + rokSumy.wydatki();
        const QString kreska = QStringLiteral(" ---------------------------------------------------");
        const QString rowna = QStringLiteral(" ===================================================");
        p->Linia(M + QStringLiteral("   Rozliczenie dochodu firmy remanentami "));
        p->Linia({});
        p->Linia({});
        p->Linia(M + QStringLiteral("   Przychód razem                    = ") + F(A.zl()));
        p->Linia(M + kreska);
        p->Linia(M + QStringLiteral("   Remanent początkowy               = ") + F(*poczatkowy));
        p->Linia(M + QStringLiteral("   Remanent końcowy                  = ") + F(LiczbaNaPoczatku(m.lbRemanentKoncowy, Przecinek::JakKropka)));
        p->Linia(M + kreska);
        p->Linia(M + QStringLiteral("   Różnica remanentów              + = ") + F(Dr.zl()));
        p->Linia(M + rowna);
        p->Linia(M + QStringLiteral("I. Przychód remanentowy razem        = ") + F(I.zl()));
        p->Linia({});
        p->Linia({});
        p->Linia(M + QStringLiteral("   Zakupy towarow                    = ") + F(rokSumy.s[2].zl()));
        p->Linia(M + QStringLiteral("   Razem wydatki                     = ") + F(rokSumy.wydatki().zl()));
        p->Linia(M + rowna);
        p->Linia(M + QStringLiteral("II.Koszty razem                      = ") + F(II.zl()));
        p->Linia({});
        p->Linia({});
        p->Linia(M + QStringLiteral("I-II Dochód firmy brutto remanentami = ") + F((I - II).zl()));
        p->Linia({});
        p->Linia({});
        LiniaSporzadzil(*p, stan, M);
        p->Koniec();
    } catch (const Blad& b) {
        // The printout is cancelled before the message appears, so the rows already sent are not
        // finished as if they were a complete summary.
        p->Anuluj();
        PokazBlad(d, b, krok,
                  {.przedrostek = QStringLiteral("Bład "), .wLinii = QStringLiteral(" w lini "),
                   .dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
        return false;
    }
    return p->Przyjety();
}
