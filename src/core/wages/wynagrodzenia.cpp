/*
 * Moves one month of wages between its file and an editable grid of employees. Opening the window
 * and reloading a month share ZyskiKosztyDoArkusza, which puts the header into the boxes and the
 * rows into the grid; the two differ in whether the net payout is taken from the file or computed.
 * Cells hold text, and sums are made in whole grosze, so figures pass through GroszeArkusza and
 * TekstGroszyArkusza. Two marks in the sheet stop a save: WidokRoczny while the grid shows one
 * employee's year, and plikNiepelny for a month that did not read whole.
 */
#include "core/wages/wynagrodzenia.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/firm/magazyny.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/magazyn.h"

namespace K = KolumnaWynagrodzen;

namespace {

const QString kTytulMagazynow = QStringLiteral(" Sprzedaz>Przesuniecia M/M> Magazyny");

// The branch name of a folder of the warehouse list: the text after the second backslash counted from the
// fourth character, or the whole path when it has none ("C:\Prog\Firma\ODDZ2" is ODDZ2, "C:\Prog\ODDZ3" stays).
QString NazwaOddzialuZeSciezki(const QString& sciezka) {
    // The search starts at index 3 to step over the backslash of the drive. In
    // "C:\Prog\Firma\ODDZ2" p1 is 7 and p2 is 13, so the name starts at 14.
    const qsizetype p1 = sciezka.indexOf(u'\\', 3);
    const qsizetype p2 = sciezka.indexOf(u'\\', p1 + 1);
    return p2 < 0 ? sciezka : sciezka.mid(p2 + 1);
}

void KomunikatBrakuMagazynow(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral(" Zbiór magazynow nie został założony!"), Przyciski::OK, Ikona::Krytyczna,
                      kTytulMagazynow);
}

// The warehouse list into the sheet: the first line's warehouse, branch folders and names, and the line of this
// installation's warehouse. False after the message when the list is missing.
bool WczytajMagazynyArkusza(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs) {
    std::vector<Magazyn> magazyny;
    try {
        // The caller learns of a missing or unreadable list only through the false result; the
        // sheet has not been touched at this point, because its fields are filled after the read.
        magazyny = CzytajMagazyny(PlikMagazynowFirmy(stan));
    } catch (const Blad&) {
        KomunikatBrakuMagazynow(dialogs);
        return false;
    }
    // A list that reads but has no lines counts as success: the branch names stay empty, the
    // warehouse box keeps its default text and the month file is still loaded.
    if (magazyny.empty()) return true;
    const Magazyn& m = magazyny.front();
    a.CmbMagazynyLista.push_back(TekstMagazynu(m));
    a.cmbSciezkaDoOdzialow = {m.SciezkaMagazynu.tekst(), m.SciezkaOddzialu2.tekst(), m.SciezkaOddzialu3.tekst()};
    a.NazwaOddzialu = {stan.firma.SkrotFirmyWybranej, NazwaOddzialuZeSciezki(m.SciezkaOddzialu2.tekst()),
                       NazwaOddzialuZeSciezki(m.SciezkaOddzialu3.tekst())};
    // Unlike the fields above, which use the first line alone, this looks through the whole list.
    // With no matching symbol the box keeps its default, and with several the last one stays.
    for (const Magazyn& w : magazyny)
        if (w.Symbol.tekst() == stan.wlasna.SymbolMagazynu) a.CmbMagazyny = TekstMagazynu(w);
    return true;
}

// The amount of an item, bare with a point or a text with a comma.
std::optional<std::int64_t> GroszePozycji(const Item& p) { return GroszeArkusza(p.tekst()); }

// Anything but a single digit from 1 to 3 gives nothing, and the sheet then keeps the basis it
// already had.
std::optional<int> PodstawaZPozycji(const Item& p) {
    const auto n = LiczbaZCyfr(p.tekst().trimmed(), 1, 1);
    if (n && *n >= 1 && *n <= 3) return n;
    return std::nullopt;
}

// The header's figures into the boxes; false when an amount is no number.
bool NaglowekDoArkusza(ArkuszWynagrodzen& a, const NaglowekZyskowKosztow& n) {
    const Item* przychody[] = {&n.PrzychodNetto1, &n.PrzychodNetto2, &n.PrzychodNetto3};
    const Item* koszty[] = {&n.KosztyNetto1, &n.KosztyNetto2, &n.KosztyNetto3};
    std::array<std::int64_t, 3> A{}, B{};
    // All six amounts are converted before a box is written, so a bad header leaves every box as
    // it was.
    for (int i = 0; i < 3; ++i) {
        const auto za = GroszePozycji(*przychody[i]), zb = GroszePozycji(*koszty[i]);
        if (!za || !zb) return false;
        A[static_cast<std::size_t>(i)] = *za;
        B[static_cast<std::size_t>(i)] = *zb;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        a.txtZysk[i] = TekstGroszyArkusza(A[i]);
        a.txtKoszty[i] = TekstGroszyArkusza(B[i]);
    }
    // Shares and commission bases are shown as the text stored in the file, while revenue and
    // costs above are written anew from grosze and so take the sheet's own number form.
    a.txtUdzial = {n.UdzialPlac1.tekst(), n.UdzialPlac2.tekst(), n.UdzialPlac3.tekst()};
    a.txtProwizja = {n.PodstawaProwizji1.tekst(), n.PodstawaProwizji2.tekst(), n.PodstawaProwizji3.tekst()};
    if (const auto p = PodstawaZPozycji(n.PodstawaWyliczenia)) WybierzPodstaweWynagrodzen(a, *p);
    return true;
}

// One stored row as the grid shows it, columns 11, 13, 14 and 15 recomputed; column 16 the stored net payout,
// or with `wyplataLiczona` the net commission plus the net pay. Nothing when an amount is no number.
std::optional<WierszWynagrodzen> WierszZPozycji(const PozycjaZyskowKosztow& p, bool wyplataLiczona) {
    const auto brutto = GroszePozycji(p.PlacaBrutto), netto = GroszePozycji(p.PlacaNetto);
    const auto p1 = GroszePozycji(p.Prowizja1), p2 = GroszePozycji(p.Prowizja2), p3 = GroszePozycji(p.Prowizja3);
    const auto x = GroszePozycji(p.DodatkiPotracenia), wyplata = GroszePozycji(p.WyplataNetto);
    // The stored payout must be a number even when the caller asks for a computed one, so a
    // damaged row is refused in both modes.
    if (!brutto || !netto || !p1 || !p2 || !p3 || !x || !wyplata) return std::nullopt;
    WierszWynagrodzen w;
    w[K::Lp] = p.NumerWiersza.tekst();
    w[K::Nazwisko] = p.NazwiskoPracownika.tekst();
    w[K::Imie] = p.ImiePracownika.tekst();
    w[K::PlacaBrutto] = p.PlacaBrutto.tekst();
    w[K::PlacaNetto] = p.PlacaNetto.tekst();
    w[K::Wskaznik1] = p.Wskaznik1.tekst();
    w[K::Prowizja1] = p.Prowizja1.tekst();
    w[K::Wskaznik2] = p.Wskaznik2.tekst();
    w[K::Prowizja2] = p.Prowizja2.tekst();
    w[K::Wskaznik3] = p.Wskaznik3.tekst();
    w[K::Prowizja3] = p.Prowizja3.tekst();
    // r is the sum of the three commissions and g adds the extras or deductions, which may be
    // negative. Commissions of 100, 50 and 0 with -20 give r = 15000 and g = 13000 grosze.
    const std::int64_t r = *p1 + *p2 + *p3, g = r + *x;
    // The net commission is 0.717 of the gross one, rounded to whole grosze once, here. For g =
    // 13000 it is 0.717 * 130 = 93.21, so q = 9321.
    const std::int64_t q = GroszeKwoty(0.717 * static_cast<double>(g) / 100.0);
    w[K::RazemProwizja] = TekstGroszyArkusza(r);
    w[K::Dodatki] = p.DodatkiPotracenia.tekst();
    w[K::ProwizjaBrutto] = TekstGroszyArkusza(g);
    w[K::ProwizjaNetto] = TekstGroszyArkusza(q);
    w[K::WyplataBrutto] = TekstGroszyArkusza(g + *brutto);
    // With q = 9321 and a net pay of 2000 the computed payout is 209321 grosze, shown as
    // "2093,21". Otherwise the stored amount is kept, even where it differs from that sum.
    w[K::WyplataNetto] = TekstGroszyArkusza(wyplataLiczona ? q + *netto : *wyplata);
    return w;
}

// A month file into the sheet: the header into the boxes, the rows into the grid. A file that does not read whole
// shows what read, is named, and stays marked so that the sheet is never saved over it.
bool ZyskiKosztyDoArkusza(ArkuszWynagrodzen& a, const QString& nazwa, QByteArray dane, bool wyplataLiczona,
                          Dialogs& dialogs) {
    const OdczytZyskowKosztow odczyt = CzytajZyskiKoszty(std::move(dane));
    // The mark belongs to the last file read, so it is cleared before each attempt and set again
    // below if this one fails too.
    a.plikNiepelny.clear();
    bool caly = odczyt.caly;
    // Without a sound header no rows are shown at all, even if some were read.
    if (!odczyt.naglowekCaly || !NaglowekDoArkusza(a, odczyt.plik.naglowek)) {
        caly = false;
    } else {
        // Rows are appended, so the caller must hand over a sheet with an empty grid. The first
        // row with a bad amount ends the loop; those before it stay visible.
        for (const PozycjaZyskowKosztow& p : odczyt.plik.pozycje) {
            auto w = WierszZPozycji(p, wyplataLiczona);
            if (!w) {
                caly = false;
                break;
            }
            a.wiersze.push_back(std::move(*w));
        }
    }
    if (!caly) {
        a.plikNiepelny = nazwa;
        KomunikatNiepelnegoPliku(dialogs, nazwa);
    }
    return caly;
}

// One input box of the grid: the column it edits, the opening line, the text put before the old
// value, and the title, to which the row number is added. The texts are UTF-8 bytes and must go
// through QString::fromUtf8.
struct PytanieKomorki {
    int kolumna;
    const char* pierwsza;
    const char* etykieta;
    const char* tytul;
};
// A column without an entry has no input box. Columns 11 and 13 to 15 are among these, since they
// are derived from other cells and worked out when a file is read.
const PytanieKomorki kPytania[] = {
    {K::Nazwisko, "Wpisz Nazwisko !", "Nazwisko zmieniane = ", "Zmiana nazwiska!"},
    {K::Imie, "Wpisz Imie !", "Zmieniane Imie = ", "Zmiana Imienia!"},
    {K::PlacaBrutto, "Wpisz płace brutto !", "wartość zmieniana = ", "Zmiana płacy brutto !"},
    {K::PlacaNetto, "Wpisz płace netto !", "wartość zmieniana = ", "Zmiana płacy netto !"},
    {K::Wskaznik1, "Wpisz wskaznik premii I", "wartość zmieniana = ", "Zmiana wskaznika premii !"},
    {K::Prowizja1, "Wpisz prowizję", "wartość zmieniana = ", "Zmiana prowizji !"},
    {K::Wskaznik2, "Wpisz wskaznik premii II", "wartość zmieniana = ", "Zmiana wskaznika premii !"},
    {K::Wskaznik3, "Wpisz wskaznik premii III", "wartość zmieniana = ", "Zmiana wskaznika premii !"},
    {K::Dodatki, "Wpisz potrącenie !", "wartość zmieniana = ", "Zmiana potracenia !"},
    {K::WyplataNetto, "Wpisz wypłatę netto !", "wartość zmieniana = ", "Zmiana wypłaty netto!"},
};

Item TekstowyItem(const QString& t) { return Item::Tekst(t); }

}  // namespace

// The order is a contract with the annual view, which fills the labels by position: a name moved
// here would show another column's total.
const std::array<const char*, EtykietySumWynagrodzen>& NazwyEtykietSum() {
    static const std::array<const char*, EtykietySumWynagrodzen> nazwy = {
        "LbPlacaBrutto", "lbPlacaNetto", "lbWskaznikI",      "lbProwizjaI", "LbWskaznikII",   "lbProwizjaII",
        "LbWskaznikIII", "lbProwizjaIII", "LBOgolemProwizja", "lbPotrącenia", "LBOgolemBrutto", "LbOgolemNetto",
        "LbOgWYPBr",     "lbRazemWyplata"};
    return nazwy;
}

// The branch columns take their headings from the sheet, so they are blank until the warehouse
// list has been read.
std::array<QString, KolumnyArkuszaWynagrodzen> NaglowkiWynagrodzen(const ArkuszWynagrodzen& a) {
    return {QStringLiteral("L.p"),      QStringLiteral("Nazwisko"),  QStringLiteral("Imie"),
            QStringLiteral("PłacaBr"),  QStringLiteral("PłacaNt"),   QStringLiteral("WskI"),
            a.NazwaOddzialu[0],         QStringLiteral("WskII"),     a.NazwaOddzialu[1],
            QStringLiteral("WskIII"),   a.NazwaOddzialu[2],          QStringLiteral("RazemPro"),
            QStringLiteral("+Dod-Potr"), QStringLiteral("ProwBrutto"), QStringLiteral("ProwNetto"),
            QStringLiteral("WypBrutto"), QStringLiteral("WypNetto")};
}

const std::array<int, KolumnyArkuszaWynagrodzen>& SzerokosciWynagrodzen() {
    static const std::array<int, KolumnyArkuszaWynagrodzen> s = {450, 2000, 1500, 900,  900,  600,  900,  600, 1000,
                                                                 700, 900,  900,  1000, 1000, 1000, 1000, 1000};
    return s;
}

std::optional<std::int64_t> GroszeArkusza(const QString& tekst) {
    const auto v = LiczbaRegionalna(tekst, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
    // The size limit is checked before the conversion to whole grosze, so a number too large for
    // an amount is treated like text that is no number. "1234,5" gives 123450.
    if (!v || std::fabs(*v) > NajwiekszaKwota) return std::nullopt;
    return GroszeKwoty(*v);
}

QString TekstGroszyArkusza(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }

void KomunikatNieLiczby(Dialogs& dialogs, const QString& pole, const QString& tekst) {
    // Both values go in by one call of arg, so a "%1" typed by the user into the cell is shown as
    // it is and not replaced.
    dialogs.Komunikat(QStringLiteral(" %1 = \"%2\" nie jest liczbą - nic nie zostało zmienione !").arg(pole, tekst),
                      Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
}

void KomunikatNiepelnegoPliku(Dialogs& dialogs, const QString& plik) {
    dialogs.Komunikat(QStringLiteral(" Zbiór %1 jest niepełny lub uszkodzony - pokazano to, co dało się odczytać, "
                                     "i arkusz nie zostanie na nim zapisany !")
                          .arg(plik),
                      Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
}

std::optional<OkresZyskowKosztow> OkresArkusza(const ArkuszWynagrodzen& a, Dialogs& dialogs) {
    const auto okres = OkresZTekstow(a.txtRok, a.cmbMiesiac);
    if (!okres)
        dialogs.Komunikat(QStringLiteral(" Rok musi mieć cztery cyfry, a miesiąc być liczbą od 1 do 12 !"), Przyciski::OK,
                          Ikona::Krytyczna, TytulProgramu());
    return okres;
}

// Changes the stored basis and the labels only; no amount is recalculated. The number is kept as
// given, so callers pass 1, 2 or 3.
void WybierzPodstaweWynagrodzen(ArkuszWynagrodzen& a, int podstawa) {
    a.podstawa = podstawa;
    if (podstawa == 2) {
        a.Label12 = QStringLiteral("A. Netto sprzedaż ");
        a.Label14 = QStringLiteral("C. Netto sprzedaż ");
    } else if (podstawa == 3) {
        a.Label12 = QStringLiteral("A. Netto sprzedaż z Ksiegi ");
        a.Label13 = QStringLiteral("B. Koszty z Ksiegi ");
        a.Label14 = QStringLiteral("C. Netto sprzedaż  z ksiegi");
    }
}

ArkuszWynagrodzen OtworzArkuszWynagrodzen(const AppState& stan, Dialogs& dialogs) {
    ArkuszWynagrodzen a;
    const WlasnaFirma& f = stan.wlasna;
    a.Frame1 = QStringLiteral("Zysk miesięczny pracowników firmy ") + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' +
               f.ImieWlasciciela;
    a.Frame2 = QStringLiteral("Wynagrodzenie pracowników ") + f.NazwaFirmy;
    for (const QString* s : {&f.NazwiskoWlasciciela, &f.ImieWlasciciela, &f.KodPocztowyFirmy, &f.PocztaFirmy,
                             &f.MiejscowoscFirmy, &f.UlicaFirmy, &f.NumerDomuFirmy})
        a.Frame2 += u' ' + *s;
    // A copy is kept because the annual view overwrites Frame2, and loading a month puts this
    // caption back.
    a.Frame2Miesiaca = a.Frame2;
    const QString& data = stan.data.DataListy;
    // The date is cut by position: four characters from the end for the year, two from index 3 for
    // the month. "05.03.2024" gives "2024" and "03".
    a.txtRok = data.right(4);
    a.lbDataM = QStringLiteral("Data = ") + data;
    a.cmbMiesiac = data.mid(3, 2);
    a.CmbMagazynyLista = {QStringLiteral("Magazyny ")};
    // From here each early return still hands back a usable sheet, with captions and period set
    // but no rows. A month without a file is normal and passes without a message.
    if (!WczytajMagazynyArkusza(a, stan, dialogs)) return a;
    const auto okres = OkresZTekstow(a.txtRok, a.cmbMiesiac);
    if (!okres) return a;
    const QString nazwa = NazwaZyskowKosztow(*okres);
    QByteArray dane;
    try {
        const Sciezka plik = PlikZyskowKosztow(KatalogFirmy(stan), *okres);
        if (!plik.istniejePlik()) return a;
        dane = CzytajPlik(plik);
    } catch (const Blad&) {
        return a;  // no Koszty folder that could be made: the sheet stays empty
    }
    // False keeps the stored net payout, so an amount typed in by hand and saved appears again
    // when the window opens.
    if (ZyskiKosztyDoArkusza(a, nazwa, std::move(dane), false, dialogs))
        dialogs.Komunikat(QStringLiteral(" Pobrano stawki "), Przyciski::OK, Ikona::Informacja, TytulProgramu());
    return a;
}

bool ZmienKomorkeWynagrodzen(ArkuszWynagrodzen& a, int wiersz, int kolumna, Dialogs& dialogs) {
    if (wiersz < 1 || wiersz > static_cast<int>(a.wiersze.size())) return false;
    // The clicked cell becomes current before the question, so it stays current when the user
    // cancels; deletion and the annual view both work on this row.
    a.wiersz = wiersz;
    a.kolumna = kolumna;
    WierszWynagrodzen& w = a.wiersze[static_cast<std::size_t>(wiersz - 1)];
    for (const PytanieKomorki& p : kPytania) {
        if (p.kolumna != kolumna) continue;
        const QString r = QString::number(wiersz);
        const auto odp = dialogs.Zapytaj(QString::fromUtf8(p.pierwsza) + u'\n' + r + u'.' + w[K::Nazwisko] + u'\n' +
                                             QString::fromUtf8(p.etykieta) + w[kolumna],
                                         QString::fromUtf8(p.tytul) + QStringLiteral(" pozycja ") + r);
        if (!odp) return false;
        // The surname and first name may not be emptied or set to "0". Other columns take an empty
        // answer, which GroszeArkusza later counts as zero.
        if ((kolumna == K::Nazwisko || kolumna == K::Imie) && (odp->isEmpty() || *odp == u"0")) return false;
        // The answer is stored as typed, and the other cells of the row are left alone; derived
        // columns catch up when the month is saved and loaded again.
        w[kolumna] = *odp;
        break;
    }
    // Reached also for a column that has no input box: the row is then marked and true returned
    // without any cell changed.
    w.wyrozniony = true;
    a.kolumna = K::Nazwisko;
    return true;
}

bool UsunOsobeZArkusza(ArkuszWynagrodzen& a, Dialogs& dialogs) {
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz usunąć wybraną osobe z siatki ? "), Przyciski::OKAnuluj,
                          Ikona::Brak, QStringLiteral("Usuwanie wybranej osoby")) != Odpowiedz::OK)
        return false;
    const int r = a.wiersz;
    // At least one employee must remain, and this is checked only after the user has confirmed, so
    // a refusal here is silent.
    if (a.wiersze.size() < 2 || r < 1 || r > static_cast<int>(a.wiersze.size())) return false;
    a.wiersze.erase(a.wiersze.begin() + (r - 1));
    // Keeps the current row inside the grid: after deleting row 5 of 5 it becomes 4. The numbers
    // shown in column 0 are not renewed here; saving numbers the rows afresh.
    if (a.wiersz > static_cast<int>(a.wiersze.size())) a.wiersz = static_cast<int>(a.wiersze.size());
    return true;
}

bool ZapiszArkuszWynagrodzen(const ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs,
                             const PunktPrzepisania& przedZamiana) {
    // In the annual view the rows are months of one employee, so writing them would replace a
    // month's whole staff with one person.
    if (a.WidokRoczny == 1) {
        dialogs.Komunikat(QStringLiteral(" Jezeli wyświetlasz wynagrodzenia roczne pracownika to funkcja Zapisz nie jest "
                                         "dostepna !"),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("dane są wyświetlane z kartotek miesięcznych"));
        return false;
    }
    const auto okres = OkresArkusza(a, dialogs);
    if (!okres) return false;
    const QString nazwa = NazwaZyskowKosztow(*okres);
    // The bar applies to the damaged month alone; after changing the year or month box the same
    // rows can be saved under another period.
    if (!a.plikNiepelny.isEmpty() && a.plikNiepelny == nazwa) {
        dialogs.Komunikat(QStringLiteral(" Zbiór %1 nie został odczytany w całości - zapis na nim jest niedostępny, "
                                         "aby nie utracić jego danych !")
                              .arg(nazwa),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return false;
    }
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz zapisać zmiany do rekordu ") + a.cmbMiesiac +
                              QStringLiteral(" miesiąca ") + a.txtRok + QStringLiteral(" r."),
                          Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Zmiana lub dopisanie danych")) != Odpowiedz::OK)
        return false;
    // Reports a failed save and returns false for the caller to pass on. With an empty grid the
    // message speaks of missing employees instead of the error number and step.
    const auto blad = [&](int numer, int krok) {
        if (a.wiersze.empty())
            dialogs.Komunikat(QStringLiteral(" Nie ma sensu zapisywać danych do premii skoro nie ma pracowników!"),
                              Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Pobierz dane z Płac"));
        else
            dialogs.Komunikat(QStringLiteral("Błąd %1 w lini %2").arg(numer).arg(krok), Przyciski::OK, Ikona::Krytyczna,
                              TytulProgramu());
        return false;
    };
    // Step 1: the six amount boxes, before anything is written.
    std::array<std::int64_t, 3> A{}, B{};
    for (std::size_t i = 0; i < 3; ++i) {
        // An empty box is an error here, although GroszeArkusza alone would read it as 0, so the
        // test for empty text has to come first.
        const auto za = a.txtZysk[i].trimmed().isEmpty() ? std::nullopt : GroszeArkusza(a.txtZysk[i]);
        const auto zb = a.txtKoszty[i].trimmed().isEmpty() ? std::nullopt : GroszeArkusza(a.txtKoszty[i]);
        if (!za || !zb) return blad(NumerBledu::NiezgodnoscTypu, 1);
        A[i] = *za;
        B[i] = *zb;
    }
    const auto liczba = [](std::int64_t g) { return Item::LiczbaZTekstu(TekstGroszyArkusza(g)); };
    ZyskiKoszty plik;
    NaglowekZyskowKosztow& n = plik.naglowek;
    n.MiesiacArkusza = Item::Tekst(QStringLiteral("%1").arg(okres->miesiac, 2, 10, QChar(u'0')));
    n.PrzychodNetto1 = liczba(A[0]);
    n.PrzychodNetto2 = liczba(A[1]);
    n.PrzychodNetto3 = liczba(A[2]);
    n.UdzialPlac1 = TekstowyItem(a.txtUdzial[0]);
    n.UdzialPlac2 = TekstowyItem(a.txtUdzial[1]);
    n.UdzialPlac3 = TekstowyItem(a.txtUdzial[2]);
    n.LiczbaPracownikow = Item::Liczba(static_cast<int>(a.wiersze.size()));
    n.KosztyNetto1 = liczba(B[0]);
    n.KosztyNetto2 = liczba(B[1]);
    n.KosztyNetto3 = liczba(B[2]);
    n.PodstawaProwizji1 = TekstowyItem(a.txtProwizja[0]);
    n.PodstawaProwizji2 = TekstowyItem(a.txtProwizja[1]);
    n.PodstawaProwizji3 = TekstowyItem(a.txtProwizja[2]);
    n.PodstawaWyliczenia = Item::Liczba(a.podstawa);
    n.Zapas16 = n.Zapas17 = n.Zapas18 = Item::Tekst(QString());
    int numer = 0;
    // Columns 11 and 13 to 15 are not stored, because WierszZPozycji derives them again on
    // reading. The rows are numbered from 1 in grid order, whatever column 0 shows.
    for (const WierszWynagrodzen& w : a.wiersze) {
        PozycjaZyskowKosztow& p = plik.pozycje.emplace_back();
        p.NumerWiersza = Item::Liczba(++numer);
        p.NazwiskoPracownika = TekstowyItem(w[K::Nazwisko]);
        p.ImiePracownika = TekstowyItem(w[K::Imie]);
        p.PlacaBrutto = TekstowyItem(w[K::PlacaBrutto]);
        p.PlacaNetto = TekstowyItem(w[K::PlacaNetto]);
        p.Zapas6 = p.Zapas15 = Item::Tekst(QString());
        p.Prowizja1 = TekstowyItem(w[K::Prowizja1]);
        p.Prowizja2 = TekstowyItem(w[K::Prowizja2]);
        p.Prowizja3 = TekstowyItem(w[K::Prowizja3]);
        p.Wskaznik1 = TekstowyItem(w[K::Wskaznik1]);
        p.Wskaznik2 = TekstowyItem(w[K::Wskaznik2]);
        p.Wskaznik3 = TekstowyItem(w[K::Wskaznik3]);
        p.DodatkiPotracenia = TekstowyItem(w[K::Dodatki]);
        p.WyplataNetto = TekstowyItem(w[K::WyplataNetto]);
    }
    try {
        const Sciezka cel = PlikZyskowKosztow(KatalogFirmy(stan), *okres);
        // The month is complete in memory by now, so bad boxes can no longer interrupt the
        // writing.
        ZapisPrzezPlikTymczasowy(cel, NazwaTymczasowaDla(cel), ZapiszZyskiKoszty(plik), przedZamiana);
    } catch (const Blad& b) {
        return blad(b.numer(), 3);
    }
    return true;
}

bool PobierzMiesiacArkusza(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs) {
    // The grid is emptied first, so every refusal below leaves no rows and no current row.
    a.wiersze.clear();
    a.wiersz = 0;
    if (!a.CmbMagazyny.isEmpty() && a.CmbMagazyny != u"Magazyny ") {
        try {
            // The list is read only to find out whether it can be; its content is dropped and the
            // sheet's warehouse fields stay.
            CzytajMagazyny(PlikMagazynowFirmy(stan));
        } catch (const Blad&) {
            KomunikatBrakuMagazynow(dialogs);
            return false;
        }
    }
    const auto okres = OkresArkusza(a, dialogs);
    if (!okres) return false;
    const QString nazwa = NazwaZyskowKosztow(*okres);
    QByteArray dane;
    try {
        const Sciezka plik = PlikZyskowKosztow(KatalogFirmy(stan), *okres);
        // A missing file is thrown as an error so that it ends in the same message as one that
        // cannot be read.
        if (!plik.istniejePlik()) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku));
        dane = CzytajPlik(plik);
    } catch (const Blad&) {
        dialogs.Komunikat(QStringLiteral(" Brak danych do kosztow "), Przyciski::OK, Ikona::Wykrzyknik,
                          QStringLiteral(" uruchom ksiege wpisz remanent i date "));
        return false;
    }
    // The annual view is left only once the file has been read. After an earlier refusal
    // WidokRoczny keeps its value, and saving stays barred if it was 1.
    a.WidokRoczny = 0;
    a.Frame2 = a.Frame2Miesiaca;
    // True makes the payout the net commission plus the net pay, so a payout stored in the file is
    // not shown after this load.
    return ZyskiKosztyDoArkusza(a, nazwa, std::move(dane), true, dialogs);
}
