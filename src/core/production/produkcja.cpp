/*
 * Keeps a month's products as a grid of text cells and moves them between the month's file and the
 * window. Loading and carrying over turn records into rows, a cell edit works out the derived
 * columns 5 and 7 and the total, and saving turns rows back into records. The list holds the
 * shared state: the chosen row, the month it stands for, and a month whose file did not read
 * whole, which blocks a save there. A row goes to the norm card with its month and position, and
 * the card's totals are taken back only while both still match.
 */
#include "core/production/produkcja.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace {
const QString kNowyTowar = QStringLiteral("Nowy towar");
const QString kTytulDopisania = QStringLiteral("Dopisanie Towaru do Produkcji");

// The row's value: its value norm (a decimal comma) times its pieces (the leading plain number).
float WartoscWiersza(const WierszProdukcji& w) { return ZaokraglijKwote(LiczbaNaPoczatku(w[6], Przecinek::JakKropka) * LiczbaNaPoczatku(w[2], Przecinek::KonczyLiczbe)); }

// A record of the list as a grid row numbered `nr`: at the load the time in single precision and the value
// rounded, at the carry-over both as the products give them.
WierszProdukcji WierszZTowaru(const TowarDoProdukcji& t, int nr, bool zaokraglone) {
    const double q = LiczbaNaPoczatku(t.IloscSzt, Przecinek::KonczyLiczbe);
    // A norm that cannot be read counts as 0 in the products, while its cell below keeps the
    // original text, so one bad field does not stop the list.
    const double czas = LiczbaZPozycji(t.NormaCzasu, Pusty::Zero, std::nothrow).value_or(0), wart = LiczbaZPozycji(t.NormaWartosci, Pusty::Zero, std::nothrow).value_or(0);
    WierszProdukcji w;
    w[0] = QString::number(nr);
    w[1] = t.Nazwa.tekst();
    w[2] = t.IloscSzt.tekst();
    w[3] = t.IloscOperacji.tekst();
    w[4] = t.NormaCzasu.tekst();
    w[6] = t.NormaWartosci.tekst();
    // With 3 pieces and a value norm of 1,234 the product is 3.702: the load shows it rounded to
    // 3.7, the carry-over shows 3.702. The time is not rounded in either case.
    if (zaokraglone) {
        w[5] = TekstLiczbyPojedynczej(static_cast<float>(czas) * static_cast<float>(q));
        w[7] = TekstLiczbyPojedynczej(ZaokraglijKwote(wart * q));
    } else {
        w[5] = TekstLiczby(czas * q);
        w[7] = TekstLiczby(wart * q);
    }
    w[8] = t.StawkaVat.tekst();
    w[9] = t.StatAk.tekst();
    return w;
}

// The save alone passes `tworzac`; reading a month leaves the folders as they are.
Sciezka SciezkaListy(const AppState& stan, const OkresMiesiaca& okres, bool tworzac = false) {
    const QString nazwa =
        PlikiMiesiacaProdukcji(PlikMiesiacaProdukcji::ListaTowarow, stan.wlasna.SymbolMagazynu, okres).plik;
    return tworzac ? ZnajdzSciezkeTworzac(KatalogFirmy(stan), nazwa) : ZnajdzSciezke(KatalogFirmy(stan), nazwa);
}

// A file that stopped reading at record `rekord`, named to the user.
void PokazNiepelny(Dialogs& dialogs, const Sciezka& plik, int rekord) {
    PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna()), rekord,
              WzorBledu{.ikona = Ikona::Krytyczna});
}

// The rows of a list file: nothing when it is missing; a list that does not read whole is named, its rows
// kept as far as read, and the list marked never to be saved over.
std::optional<std::vector<TowarDoProdukcji>> CzytajListe(Dialogs& dialogs, const Sciezka& plik,
                                                         const OkresMiesiaca& okres, ListaProdukcji& lista) {
    // Nothing means a missing file, which callers answer with their own message; an existing file
    // without records gives an empty vector instead.
    if (!plik.istniejePlik()) return std::nullopt;
    OdczytListyProdukcji odczyt = CzytajListeProdukcji(CzytajPlik(plik));
    if (!odczyt.caly()) {
        PokazNiepelny(dialogs, plik, odczyt.rekordPrzerwania);
        // The mark names the month that was read, not the rows. Rows carried over from a broken
        // file can therefore be saved into the new month, while the broken file itself stays
        // protected.
        lista.okresNiepelny = okres;
    }
    return std::move(odczyt.rekordy);
}

void Przelicz(ListaProdukcji& lista) { lista.lbWartoscProdukcji = WartoscProdukcji(lista.wiersze); }

const WzorBledu& BladZapisuListy() {
    static const WzorBledu w{.przedrostek = QStringLiteral("Błąd "), .wLinii = QStringLiteral(" w lini "),
                             .ikona = Ikona::Krytyczna};
    return w;
}
}  // namespace

const QStringList& NaglowkiListyProdukcji() {
    static const QStringList n = {QStringLiteral("NrKol"),    QStringLiteral("Nazwa towaru lub usługi"),
                                  QStringLiteral("IloscSzt"), QStringLiteral("Il.Pozyc"),
                                  QStringLiteral("No.czasu"), QStringLiteral("CzasProd"),
                                  QStringLiteral("No.Warto"), QStringLiteral("WartosPr"),
                                  QStringLiteral("Vat"),      QStringLiteral("StatAk")};
    return n;
}
int SzerokoscKolumnyListyProdukcji(int k) {
    // Column 7 has 0, the same answer as an index outside the grid, so it takes the default width.
    static const int s[] = {500, 3500, 800, 900, 900, 900, 900, 0, 900, 500};
    return k >= 0 && k < 10 ? s[k] : 0;
}
const QStringList& NaglowkiPracownikow() {
    static const QStringList n = {QStringLiteral("NrKol"), QStringLiteral("Nazwisko    "), QStringLiteral("Imie"),
                                  QStringLiteral("PESEL"), QStringLiteral("Uwagi")};
    return n;
}
int SzerokoscKolumnyPracownikow(int k) {
    static const int s[] = {550, 2500, 1500, 1400, 2500};
    return k >= 0 && k < 5 ? s[k] : 0;
}
const QStringList& NaglowkiKartyProdukcji() {
    static const QStringList n = {QStringLiteral("NrKol"),  QStringLiteral("Nazwa towaru lub usługi       "),
                                  QStringLiteral("IlOper"), QStringLiteral("NormCZ"),
                                  QStringLiteral("RazeCz"), QStringLiteral("NorCen"),
                                  QStringLiteral("Wartość"), QStringLiteral("Uwagi")};
    return n;
}
int SzerokoscKolumnyKartyProdukcji(int k) {
    static const int s[] = {500, 5500, 700, 700, 800, 800, 900, 1500};
    return k >= 0 && k < 8 ? s[k] : 0;
}

QString WartoscProdukcji(const std::vector<WierszProdukcji>& wiersze) {
    SumaKwot suma;
    // Worked out from columns 2 and 6, not from the text in column 7, and rounded row by row
    // before adding. Two single pieces at 0,004 each count as 0, so the total is 0 and not 0.01.
    for (const WierszProdukcji& w : wiersze) suma.dodaj(WartoscWiersza(w));
    return TekstLiczby(suma.wartosc());
}

OtwarcieProdukcji OtworzProdukcje(const AppState& stan, Dialogs& dialogs) {
    OtwarcieProdukcji o;
    const QString& data = stan.data.DataListy;
    // The month is taken from characters 4 and 5 and the year from the last four: 15.03.2024 gives
    // 03 and 2024.
    o.cmbMiesiac = data.mid(3, 2);
    o.txtRok = data.right(4);
    o.lista.okres = OkresMiesiacaZPol(o.cmbMiesiac, o.txtRok);
    // A bad month leaves only the product list empty; the workers are still loaded below.
    if (!o.lista.okres) {
        dialogs.Komunikat(KomunikatBlednegoOkresu(o.cmbMiesiac, o.txtRok), Przyciski::OK, Ikona::Krytyczna);
    } else {
        const std::optional<std::vector<TowarDoProdukcji>> towary =
            CzytajListe(dialogs, SciezkaListy(stan, *o.lista.okres), *o.lista.okres, o.lista);
        if (!towary) {
            dialogs.Komunikat(QStringLiteral("Brak zbioru towarów do produkcji ,uzupełnij dane  lub przenieś z "
                                             "poprzedniego miesiąca i Zapisz  "),
                              Przyciski::OK, Ikona::Krytyczna, kTytulDopisania);
            // A starting row for the user to fill in. Its name is the one the save refuses while
            // that row is chosen, and no total is worked out, so the label stays empty.
            o.lista.wiersze.push_back({QStringLiteral("1"), kNowyTowar, QStringLiteral("1"), QString(),
                                       QStringLiteral("1"), QString(), QStringLiteral("1"), QString(),
                                       stan.parametry.StawkiVat[VatA], QStringLiteral("P")});
        } else {
            int nr = 0;
            for (const TowarDoProdukcji& t : *towary) {
                o.lista.wiersze.push_back(WierszZTowaru(t, ++nr, true));
                o.cmbProdukt << t.Nazwa.tekst();
            }
            Przelicz(o.lista);
        }
    }
    const Sciezka ludzie = SciezkaPracownikow(KatalogFirmy(stan));
    if (!ludzie.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Utwórz zbior osób dopisz Nazwisko, Imie i Pesel  "), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral("Dopisanie osoby "));
        // Returns with the product list already filled, so a missing worker file does not affect
        // it.
        o.brakPracownikow = true;
        return o;
    }
    OdczytPracownikow odczyt = CzytajPracownikow(CzytajPlik(ludzie));
    if (!odczyt.caly()) PokazNiepelny(dialogs, ludzie, odczyt.rekordPrzerwania);
    o.pracownicy = std::move(odczyt.rekordy);
    return o;
}

namespace {
// The parts of a cell's input box. Row 3 of column 2 holding 10 asks "Poz.3.Ilość szt towaru do
// produkcji = 10" with the second text on a new line, and the row number closes the title.
struct PytanieKomorki {
    const char* pierwsza;
    const char* druga;  // nullptr: the prompt ends with the cell's text
    const char* tytul;
};
const PytanieKomorki* PytanieKolumny(int c) {
    // The position in the table is the grid column. The empty entries 0, 5 and 7 are the row
    // number and the two derived cells, which are not asked for.
    static const PytanieKomorki p[] = {
        {},
        {".Aktualna nazwa towaru = ", "Wpisz nową nazwę towaru max 55 zn", " Zmiana nazwy towaru do produkcji poz."},
        {".Ilość szt towaru do produkcji = ", "Wpisz nową ilość szt do produkcji",
         " Zmiana ilości sztuk do produkcji poz."},
        {".Ilość ustalonych operacji na 1 szt = ", "Wpisz ilość operacji ", " Zmiana ilosci operacji na 1 szt poz."},
        {".Normę czasu produkcji na 1 szt = ", "Wpisz normę czasu produkcji ",
         " Zmiana normy czasu produkcji na 1 szt poz."},
        {},
        {".Normę wartości produkcji na 1 szt = ", nullptr, " Zmiana normy wartości produkcji na 1 szt poz."},
        {},
        {".Vat towaru = ", "Wpisz stawke Vat towaru ", " Zmiana stawki Vat towaru poz."},
        {".Status produkcji = ", "Wpisz P jezeli towar idzie do produkcji N = nie ",
         " Zmiana statusu produkcji towaru poz."},
    };
    // A missing title marks a column without a question, so each entry that asks must have one.
    return c >= 0 && c < 10 && p[c].tytul ? &p[c] : nullptr;
}

// Whether an answer may stand in column c: whole pieces in column 2, a number with a decimal comma in the
// columns of operations and norms (as the list's readers take them back), any text elsewhere.
bool OdpowiedzKolumny(int c, const QString& odpowiedz) {
    // Spaces are trimmed only for this check; the cell later takes the answer as typed.
    if (c == 2) return LiczbaZCyfr(odpowiedz.trimmed(), 1, 9).has_value();
    if (c == 3 || c == 4 || c == 6) return JestLiczbaRegionalna(odpowiedz);
    return true;
}
}  // namespace

bool EdytujTowarProdukcji(ListaProdukcji& lista, Dialogs& dialogs, int r, int c) {
    if (r < 1 || r > static_cast<int>(lista.wiersze.size()) || c < 0 || c > 9) return false;
    // Set before the question, so a cancelled or refused answer still leaves this row chosen for
    // the save, the deletion and the norm card.
    lista.wybrany = r;
    WierszProdukcji& w = lista.wiersze[static_cast<std::size_t>(r - 1)];
    // Columns without a question skip this block but still go through the recalculation below and
    // return true.
    if (const PytanieKomorki* p = PytanieKolumny(c)) {
        QString pytanie = QStringLiteral("Poz.") + QString::number(r) + QString::fromUtf8(p->pierwsza) + w[c];
        if (p->druga) pytanie += u'\n' + QString::fromUtf8(p->druga);
        const std::optional<QString> odp =
            dialogs.Zapytaj(pytanie, QString::fromUtf8(p->tytul) + QString::number(r), w[c]);
        // Leaves before any cell is written: a cancelled box, an empty answer, a plain 0 and text
        // the column cannot hold all keep the row and the total as they were.
        if (!odp || odp->isEmpty() || *odp == u"0" || !OdpowiedzKolumny(c, *odp)) return false;
        // The status is stored in capitals, so p becomes P.
        w[c] = c == 9 ? odp->toUpper() : *odp;
    }
    // Done after every accepted click, whichever column it was. The time is rounded here, unlike
    // at the load: 3 pieces at 0,111 give 0.33, where the load shows 0.333.
    w[5] = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(w[2], Przecinek::KonczyLiczbe) * LiczbaNaPoczatku(w[4], Przecinek::JakKropka)));
    // Only pieces and the value norm enter the value, so other edits leave this cell's text alone;
    // after a carry-over it can stay unrounded until one of the two changes.
    if (c == 2 || c == 6) w[7] = TekstLiczbyPojedynczej(WartoscWiersza(w));
    Przelicz(lista);
    return true;
}

bool ZapiszTowaryProdukcji(const AppState& stan, Dialogs& dialogs, ListaProdukcji& lista, const QString& cmbMiesiac,
                           const QString& txtRok, const PunktPrzepisania& przedZamiana) {
    const int n = static_cast<int>(lista.wiersze.size());
    // The name is checked for the chosen row only; with no row chosen the check is passed over.
    if (lista.wybrany >= 1 && lista.wybrany <= n) {
        const QString& nazwa = lista.wiersze[static_cast<std::size_t>(lista.wybrany - 1)][1];
        if (nazwa == kNowyTowar || nazwa.isEmpty()) {
            dialogs.Komunikat(QStringLiteral("Nie wpisana nazwa towaru do produkcji - to ważne!! "), Przyciski::OK,
                              Ikona::Wykrzyknik);
            return false;
        }
    }
    // The boxes decide which month is written, not the month the list was loaded from, so a list
    // can be saved under another month.
    const std::optional<OkresMiesiaca> okres = OkresMiesiacaZPol(cmbMiesiac, txtRok);
    if (!okres) {
        dialogs.Komunikat(KomunikatBlednegoOkresu(cmbMiesiac, txtRok), Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    try {
        const Sciezka plik = SciezkaListy(stan, *okres, true);
        // Refused before any record is written: the rows hold only what was read, and saving them
        // would lose the rest of that file.
        if (lista.okresNiepelny == okres) {
            dialogs.Komunikat(QStringLiteral("Zbiór ") + plik.pelna() +
                                  QStringLiteral(" nie został wczytany w całości - nie zapisuję go ponownie."),
                              Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
        std::vector<TowarDoProdukcji> towary;
        towary.reserve(lista.wiersze.size());
        for (const WierszProdukcji& w : lista.wiersze) {
            // The row number in column 0 is left out, so element 0 here is cell 1, the name; the
            // order of the rows becomes the order of the records.
            const QString kolumny[9] = {w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]};
            towary.push_back(TowarZKomorek(kolumny));
        }
        ZapisPrzezPlikTymczasowy(plik,
                                 PlikiMiesiacaProdukcji(PlikMiesiacaProdukcji::ListaTowarow, stan.wlasna.SymbolMagazynu,
                                                     *okres)
                                     .tymczasowy,
                                 ZapiszListeProdukcji(towary), przedZamiana);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2, BladZapisuListy());
        return false;
    }
    // Reached only once the file is written. The list now stands for the saved month, which is the
    // month UstawNormeTowaru compares when a norm card comes back.
    lista.okres = okres;
    dialogs.Komunikat(QStringLiteral("Towary zapisane "), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Informacja"));
    return true;
}

void PrzeniesTowaryZPoprzedniegoMiesiaca(const AppState& stan, Dialogs& dialogs, ListaProdukcji& lista,
                                         const QString& cmbMiesiac, const QString& txtRok) {
    const std::optional<OkresMiesiaca> okres = OkresMiesiacaZPol(cmbMiesiac, txtRok);
    if (!okres) {
        dialogs.Komunikat(KomunikatBlednegoOkresu(cmbMiesiac, txtRok), Przyciski::OK, Ikona::Krytyczna);
        return;
    }
    // Emptied before the earlier month is read, so a missing or unreadable file leaves an empty
    // grid and not the old rows. An invalid month returns above and changes nothing.
    lista.wiersze.clear();
    lista.wybrany = 0;
    // The rows come from the month before but belong to the month in the boxes; nothing is written
    // until the user saves.
    lista.okres = okres;
    const OkresMiesiaca poprzedni = okres->poprzedni();
    try {
        // The earlier month is passed as the one to mark, so an incomplete source blocks saving
        // over itself and not over the target month.
        const std::optional<std::vector<TowarDoProdukcji>> towary =
            CzytajListe(dialogs, SciezkaListy(stan, poprzedni), poprzedni, lista);
        if (!towary) {
            dialogs.Komunikat(QStringLiteral(" Za wskazany miesiąc brak zbioru do przeniesienia !"), Przyciski::OK,
                              Ikona::Krytyczna, QStringLiteral("Brak zbioru produkcji za ") + poprzedni.mmrrrr());
        } else {
            int nr = 0;
            for (const TowarDoProdukcji& t : *towary) lista.wiersze.push_back(WierszZTowaru(t, ++nr, false));
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladZapisuListy());
    }
    // Runs after a failure too, so the total matches whatever rows the grid now has.
    Przelicz(lista);
}

void DodajTowarProdukcji(const AppState& stan, Dialogs& dialogs, ListaProdukcji& lista) {
    // The number is taken from the size before the row is added: a grid of 4 rows gets number 5.
    // The new row is not chosen; `wybrany` keeps its earlier value.
    lista.wiersze.push_back({QString::number(lista.wiersze.size() + 1), kNowyTowar, {}, {}, {}, {}, {}, {},
                             stan.parametry.StawkiVat[VatA], QStringLiteral("P")});
    Przelicz(lista);
    dialogs.Komunikat(QStringLiteral("Uzupełnij dane i Zapisz  "), Przyciski::OK, Ikona::Krytyczna, kTytulDopisania);
}

void UsunTowarProdukcji(Dialogs& dialogs, ListaProdukcji& lista) {
    // Tested before the choice, so the last row is kept whether or not it is chosen. An empty grid
    // passes on to the range check below and changes nothing.
    if (lista.wiersze.size() == 1) {
        dialogs.Komunikat(QStringLiteral("Tyle razy mówiłem że jedynej poz się nie usuwa - możesz ja usunąć "
                                         "dodając najpierw inny towar  "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Zastanów sie co robisz!"));
        return;
    }
    if (lista.wybrany < 1 || lista.wybrany > static_cast<int>(lista.wiersze.size())) return;
    lista.wiersze.erase(lista.wiersze.begin() + (lista.wybrany - 1));
    // The old position would now point at the following row, so a repeated deletion does nothing
    // until a row is clicked again.
    lista.wybrany = 0;
    Przelicz(lista);
}

std::optional<WyrobNormy> WyrobDoNormy(Dialogs& dialogs, const ListaProdukcji& lista) {
    // Only here does no choice mean row 1; the save and the deletion treat 0 as no row.
    const int r = lista.wybrany == 0 ? 1 : lista.wybrany;
    // Covers an empty list as well: row 1 is beyond size 0, so the message appears and no element
    // is read.
    if (r > static_cast<int>(lista.wiersze.size()) ||
        lista.wiersze[static_cast<std::size_t>(r - 1)][1] == u"Nazwa towaru        ") {
        dialogs.Komunikat(QStringLiteral("Wybierz produkt do normowania "), Przyciski::OK, Ikona::Informacja,
                          QStringLiteral("Brak wskazania produktu"));
        return std::nullopt;
    }
    const WierszProdukcji& w = lista.wiersze[static_cast<std::size_t>(r - 1)];
    WyrobNormy h;
    h.NazwaWyrobu = w[1];
    // Despite its name this takes cell 5, the production time, not a price.
    h.CenaWyrobu = w[5];
    h.NormaCzasuWyrobu = w[4];
    h.NormaWartosciWyrobu = w[6];
    h.IloscSztukWyrobu = Calkowita(LiczbaNaPoczatku(w[2], Przecinek::KonczyLiczbe));
    h.LicznikPozycji = static_cast<float>(LiczbaNaPoczatku(w[3], Przecinek::JakKropka));
    // Row, month and name go out together because UstawNormeTowaru needs all three to find the
    // same product again.
    h.LicznikWierszy = r;
    h.okres = lista.okres;
    return h;
}

bool UstawNormeTowaru(ListaProdukcji& lista, const ZapisanaNorma& z) {
    // An empty month is refused on its own because two empty optionals compare equal; without that
    // test a list with no month would accept a card with no month.
    if (!z.listaZmieniona || !z.okres || lista.okres != z.okres || z.LicznikWierszy < 1 ||
        z.LicznikWierszy > static_cast<int>(lista.wiersze.size()))
        return false;
    WierszProdukcji& w = lista.wiersze[static_cast<std::size_t>(z.LicznikWierszy - 1)];
    // Rows may have been deleted or renamed while the card was open, so the position alone does
    // not prove that this is the product.
    if (w[1] != z.NazwaWyrobu) return false;
    w[3] = z.IloscOperacji;
    w[4] = z.NormaCzasu;
    w[6] = z.NormaWartosci;
    // The pieces come from the grid as it stands now, not from the card. With 4 pieces, a time
    // norm of 0,5 and a value norm of 2,25, cell 5 becomes 2 and cell 7 becomes 9; both need the
    // new norms already in place above.
    const double q = LiczbaNaPoczatku(w[2], Przecinek::KonczyLiczbe);
    w[5] = TekstLiczbyPojedynczej(static_cast<float>(LiczbaNaPoczatku(w[4], Przecinek::JakKropka)) * static_cast<float>(q));
    w[7] = TekstLiczbyPojedynczej(WartoscWiersza(w));
    Przelicz(lista);
    return true;
}
