/*
 * Moves complaints between the window's fields, the rows of its grid and the complaint file, and
 * prints or mails from the same state. One table of field names and item numbers drives both
 * directions: ZPol writes the fields into a record, and EdycjaReklamacji reads a record back into
 * them. Edit, save and removal look a complaint up by its number in Windows-1250 bytes. An edit
 * must have loaded a complaint before a save can write, and both edit and removal need a chosen
 * row. The add, the save and the removal change the grid only after the file call has succeeded,
 * so a failure leaves it as it was.
 */
#include "core/office/reklamacje.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/formats/indeks_w_kawalkach.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/office/zawiadomienia.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"

#include <memory>

namespace {

// Covers items 2 to 21, each once. The names are the keys of `pola` and are matched letter for
// letter, so "txtdataOdbioru" keeps its small d. A field added here is created on load, saved and
// loaded by the loops over this table; clearing it for the next complaint needs its name in
// PrzygotujPola too.
constexpr PoleReklamacji kPola[] = {
    {"txtNazwa", 2},           {"txtAdres", 3},          {"txtNrTelefonu", 4},        {"txtDataPrzyjecia", 5},
    {"txtPrognozowanaDataOdbioru", 6}, {"txtNazwaSprzetu", 7}, {"txtNrKatalogowy", 8}, {"txtNrFabryczny", 9},
    {"txtKompletacja", 10},    {"txtOpisSprzetu", 11},   {"txtUwagi", 12},            {"cmbRodzajNaprawy", 13},
    {"txtKtora", 14},          {"txtUstalonykoszt", 15}, {"txtdataOdbioru", 16},      {"txtOpisUsterki", 17},
    {"cmbStatus", 18},         {"cmbSerwis", 19},        {"txtDataZakupu", 20},       {"txtEmail", 21},
};
// One width for each heading of NaglowkiReklamacji, in the same order. A new column needs an entry
// here, a heading, an entry in kPozycjeKolumn, an item in WierszReklamacji and a larger kKolumn.
constexpr int kSzerokosci[] = {500, 3100, 1000, 2500, 1000, 1500, 1000, 6100};

// Stands in cmbSerwis after the load until a service is picked. The save and the printing compare
// the box with this exact text to tell that nothing was chosen.
const QString WybierzSerwis = QStringLiteral("Wybierz serwis");

void PokazBrakSerwisow(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral("Brak zbioru firm servisowych ..reklamacje\\servit.txt"), Przyciski::OK,
                      Ikona::Krytyczna, QStringLiteral("Utwórz w Notatniku"));
}

// The one message pattern for the add, the save, the removal and the service save, so that their
// file errors look alike.
WzorBledu BladReklamacji() {
    WzorBledu w;
    w.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik;
    w.ikona = Ikona::Krytyczna;
    return w;
}

// A name that is not in `pola` gives an empty text and no error, so a misspelt name shows up only
// as a blank on paper or a failed check.
QString TekstPola(const StanReklamacji& s, const char* nazwa) { return s.tekst(QString::fromLatin1(nazwa)); }

// Items 2 to 21 from the fields, the equipment name and catalogue number without blanks at their ends; items 22
// to 24 empty.
void ZPol(const StanReklamacji& s, Reklamacja& r) {
    // Item 1 is not in the table, so the number is left alone here: a saved complaint keeps its
    // own, and an added one gets it after the append.
    for (const PoleReklamacji& p : kPola) {
        QString t = s.tekst(QString::fromLatin1(p.nazwa));
        if (p.pozycja == 7 || p.pozycja == 8) t = t.trimmed();
        PoleRekordu(r, p.pozycja) = Item::Tekst(t);
    }
    r.PoleZapasowe22 = r.PoleZapasowe23 = r.PoleZapasowe24 = Item::Tekst(QString());
}

// The fields ready for the next complaint.
void PrzygotujPola(StanReklamacji& s, const AppState& stan) {
    for (const char* n : {"txtNazwa", "txtAdres", "txtPrognozowanaDataOdbioru", "txtNrTelefonu", "txtNazwaSprzetu",
                          "txtNrKatalogowy", "txtNrFabryczny", "txtKompletacja", "txtOpisSprzetu", "txtOpisUsterki",
                          "txtUwagi", "txtUstalonykoszt", "txtdataOdbioru", "cmbSerwis", "cmbRodzajNaprawy", "cmbStatus"})
        s.pola[QString::fromLatin1(n)].clear();
    // These two get a starting value instead of an empty text, the date being the working date of
    // the program, as on load.
    s.pola[QStringLiteral("txtDataPrzyjecia")] = stan.data.DataListy;
    s.pola[QStringLiteral("txtKtora")] = QStringLiteral("1");
}

// Grid rows count from 1 because row 0 is the header: with 3 rows, row 3 is wiersze[2], while 0
// and 4 give an empty text. Callers take the empty text as nothing chosen.
QString KluczWybranego(const StanReklamacji& s) {
    if (s.WybranyWiersz < 1 || s.WybranyWiersz > static_cast<int>(s.wiersze.size())) return {};
    return s.wiersze[static_cast<std::size_t>(s.WybranyWiersz - 1)].value(0);
}

// True when the complaint carries the number `klucz` (its stored bytes, compared without building a text for
// each of a large file's complaints).
bool MaNumer(const Reklamacja& r, const QByteArray& klucz) { return r.NrReklamacji.wartoscBajty() == klucz; }

bool JestReklamacja(const std::vector<Reklamacja>& r, const QByteArray& klucz) {
    for (const Reklamacja& x : r)
        if (MaNumer(x, klucz)) return true;
    return false;
}

// The grid rows of the complaints of a file's bytes (of one status, or all); gives the highest number and
// whether the file ended inside a complaint. The complaints are read in runs on a few threads, each making the
// rows of its complaints over the bytes shared with it; they are taken up here in file order.
struct WierszeReklamacji {
    int najwyzszyNumer = 0;
    bool urwany = false;
};
WierszeReklamacji WierszeZPliku(StanReklamacji& s, QByteArray dane, const QString& status = {}) {
    WierszeReklamacji w;
    s.wiersze.clear();
    // A guess of one complaint per 256 bytes, to spare repeated growth: 10240 bytes reserve 41
    // rows. A file with shorter complaints still fits, since the vector grows when needed.
    s.wiersze.reserve(static_cast<std::size_t>(dane.size() / 256) + 1);
    // The item numbers set the order of the views handed to the callback: p[0] is the number, and
    // p[1] is the status, there only when a filter is on.
    static constexpr int kNumer[] = {1}, kNumerIStatus[] = {1, 18};
    // Only a null status means no filter. An empty text that is not null still filters, and keeps
    // the complaints whose status is empty.
    const bool wszystkie = status.isNull();
    struct Bieg {
        std::vector<WierszSiatkiReklamacji> wiersze;
        int najwyzszy = 0;
    };
    constexpr qsizetype Kawalek = qsizetype{1} << 20;
    // The first callback may run on several threads at once, so it writes only to its own Bieg.
    // The shared `w` and `s.wiersze` are touched only in the second one, which joins the finished
    // runs.
    w.urwany = PrzejdzWybranePolaPoIndeksie<Bieg>(
        dane, wszystkie ? std::span<const int>(kNumer) : std::span<const int>(kNumerIStatus), LiczbaPol<Reklamacja>(),
        RekordUrwany::Odrzuc, Kawalek, BajtyBiegow::Kopia,
        [&](Bieg& b, qsizetype, const WidokPozycji* p) {
            // Taken before the filter, so hidden complaints count too. A number that cannot be
            // read as digits counts as 0 and does not raise the highest.
            b.najwyzszy = std::max(b.najwyzszy, LiczbaZCyfr(p[0].wartoscBajty(), 1, 9).value_or(0));
            // The test of `wszystkie` must come first: without a filter only one item was asked
            // for, and p[1] must not be read.
            if (wszystkie || p[1].tekst() == status) b.wiersze.push_back(WierszSiatkiReklamacji::ZPliku(p[0].item()));
        },
        [&](Bieg& b) {
            // Runs whose highest numbers are 12, 40 and 7 give 40, so the result does not depend
            // on where the file was divided.
            w.najwyzszyNumer = std::max(w.najwyzszyNumer, b.najwyzszy);
            s.wiersze.insert(s.wiersze.end(), std::make_move_iterator(b.wiersze.begin()),
                             std::make_move_iterator(b.wiersze.end()));
        });
    return w;
}

}  // namespace

std::span<const PoleReklamacji> PolaReklamacji() { return kPola; }

QStringList NaglowkiReklamacji() {
    return {QStringLiteral("NrKol"),     QStringLiteral("Klient") + Blanki(11), QStringLiteral("Telefon"),
            QStringLiteral("NazwaSprzetu"), QStringLiteral("DataPrzyj"),         QStringLiteral("Status") + Blanki(2),
            QStringLiteral("DataOdbior"), QStringLiteral("Servis") + Blanki(14)};
}

std::span<const int> SzerokosciReklamacji() { return kSzerokosci; }

// A complaint keeps its status as text in item 18 and the filter compares whole texts, so after a
// change of wording here, complaints saved with the old one no longer match a filter for the new.
QStringList ListaStatusowNaprawy() {
    return {QStringLiteral("przyjęto do naprawy"), QStringLiteral("w naprawie"), QStringLiteral("po naprawie"),
            QStringLiteral("odebrano")};
}

QStringList ListaRodzajowNaprawy() {
    return {QStringLiteral("Gwarancyjna"), QStringLiteral("Odpłatna"), QStringLiteral("Czesciowo odplatna"),
            QStringLiteral("Przedsprzedaż")};
}

namespace {
// The item of each column: 1, 2, 4, 7, 5, 18, 16 and 19.
constexpr int kPozycjeKolumn[WierszSiatkiReklamacji::kKolumn] = {1, 2, 4, 7, 5, 18, 16, 19};
}  // namespace

// Looks in three places in turn: a text set by ustaw, then the items held by a row built from a
// whole record, then the file's bytes behind the number. The first must win, or a row changed by a
// save would go on showing its old item.
QString WierszSiatkiReklamacji::value(int k) const {
    if (k < 0 || k >= kKolumn) return {};
    for (const auto& [kolumna, tekst] : wlasne_)
        if (kolumna == k) return tekst;
    if (pozycje_) return (*pozycje_)[static_cast<std::size_t>(k)].tekst();
    // The number is numer_ itself and has to be answered here, because the offset below would be
    // -1 for item 1.
    if (k == 0) return numer_.tekst();
    WidokPozycji w;
    // The offset counts from the item after the number, so item n lies at n - 2: column 5 shows
    // item 18 and asks for offset 16. It relies on numer_ having been read from the file's bytes,
    // as ZPliku expects.
    numer_.widokiZa(kPozycjeKolumn[k] - 2, &w, 1);
    return w.tekst();
}

// Replaces the text already set for the column or adds one, so a column has at most one entry and
// value() can stop at the first it meets.
void WierszSiatkiReklamacji::ustaw(int k, const QString& tekst) {
    // A null text becomes an empty one, so clearing a cell still counts as a text of its own and
    // hides the item beneath.
    const QString t = tekst.isNull() ? QStringLiteral("") : tekst;
    for (auto& [kolumna, wlasny] : wlasne_)
        if (kolumna == k) {
            wlasny = t;
            return;
        }
    wlasne_.emplace_back(k, t);
}

// The order must be that of kPozycjeKolumn, so that a row built from a record and a row read from
// the file show the same thing in the same column.
WierszSiatkiReklamacji WierszReklamacji(const Reklamacja& r) {
    return WierszSiatkiReklamacji({r.NrReklamacji, r.NazwiskoImie, r.NrTelefonu, r.NazwaSprzetu, r.DataPrzyjecia,
                                   r.StatusNaprawy, r.DataOdbioru, r.Serwis});
}

StanReklamacji OtworzReklamacje(const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy) {
    StanReklamacji s;
    // The bare subscript is enough: on a QHash it inserts an empty text under the name, so each
    // field of the table has an entry from the start.
    for (const PoleReklamacji& p : kPola) s.pola[QString::fromLatin1(p.nazwa)];
    s.pola[QStringLiteral("cmbRodzajNaprawy")] = QStringLiteral("Gwarancyjna");
    s.pola[QStringLiteral("cmbSerwis")] = WybierzSerwis;
    s.pola[QStringLiteral("txtDataPrzyjecia")] = stan.data.DataListy;
    QByteArray dane;
    // The helpers are woken now, for the pass over the complaints, so that it starts with all of them.
    const CzuwanieWatkow czuwanie;
    try {
        dane = CzytajPlik(SciezkaReklamacji(katalogFirmy));
    } catch (const Blad& b) {
        // A missing folder is made without a message, and a missing file brings the prompt to
        // enter data. Other read errors show nothing. In each case the window opens with an empty
        // grid and no next number.
        if (b.numer() == NumerBledu::BrakSciezki) ZnajdzFolderTworzac(katalogFirmy, u"reklamacje");
        else if (b.numer() == NumerBledu::BrakPliku) dialogs.Komunikat(QStringLiteral("Uzupelnij dane i Dopisz pozycje !"));
        return s;
    }
    const WierszeReklamacji odczyt = WierszeZPliku(s, std::move(dane));
    // The next number is not worked out from a file cut short, because a higher number may stand
    // in the part that could not be read.
    if (odczyt.urwany) return s;  // the complete complaints before the damage stay shown
    s.pola[QStringLiteral("cmbStatus")] = QStringLiteral("przyjęto do naprawy");
    // One above the highest, not the first gap: 1, 2 and 5 give 6, and a file without complaints
    // gives 1. It is for display and print; the number stored by an add is the one
    // DopiszReklamacje returns.
    s.lbNrReklamacji = QString::number(odczyt.najwyzszyNumer + 1);
    const Sciezka serwisy = SciezkaSerwisow(katalogFirmy);
    // Checked last, so a missing service list costs only the choices of cmbSerwis: the grid, the
    // status and the number are already set.
    if (!serwisy.istniejePlik()) {
        PokazBrakSerwisow(dialogs);
        return s;
    }
    try {
        for (const SerwisNaprawczy& x : CzytajSerwisy(CzytajPlik(serwisy)).serwisy) s.serwisy << WpisSerwisu(x);
    } catch (const Blad&) {
        // an unreadable list leaves the entries read so far
    }
    return s;
}

void FiltrujReklamacje(StanReklamacji& s, const QString& status, const QString& katalogFirmy) {
    // Cleared before the read, because CzytajPlik may throw before WierszeZPliku reaches its own
    // clearing, and the rows of the previous view would stay.
    s.wiersze.clear();
    s.WybranyWiersz = 0;
    try {
        // Reads the file afresh, so the rows show what is stored now. The highest number found is
        // dropped, and lbNrReklamacji keeps its value.
        WierszeZPliku(s, CzytajPlik(SciezkaReklamacji(katalogFirmy)), status);
    } catch (const Blad&) {
        // a missing file leaves only the header row
    }
}

void DopiszPozycjeReklamacji(StanReklamacji& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy) {
    // An add asks only for the equipment and the customer's name. The phone, service and purchase
    // date are demanded by ZapiszZmianyReklamacji.
    if (TekstPola(s, "txtNazwaSprzetu").isEmpty() || TekstPola(s, "txtNazwa").isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Brak danych "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Wpisz Dane"));
        return;
    }
    Reklamacja r;
    ZPol(s, r);
    try {
        // The number is known only once the append is done. It is put into `r` afterwards so that
        // the new grid row carries it and can be chosen for an edit or a removal.
        r.NrReklamacji = Item::Tekst(QString::number(DopiszReklamacje(katalogFirmy, r)));
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 4, BladReklamacji());
        return;
    } catch (const ZbiorNiepelny&) {
        // ZbiorNiepelny has a handler of its own and is turned into an end-of-file error naming
        // the complaint file, so it is shown like the other failures. Both handlers return before
        // PrzygotujPola, so the typed texts stay.
        PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), SciezkaReklamacji(katalogFirmy).pelna()),
                  4, BladReklamacji());
        return;
    }
    s.wiersze.push_back(WierszReklamacji(r));
    PrzygotujPola(s, stan);
    // Counted from 1 like the grid: with 41 rows after the add this is 41, the new row, which is
    // then scrolled into view.
    s.gornyWiersz = static_cast<int>(s.wiersze.size());
}

void EdycjaReklamacji(StanReklamacji& s, const QString& katalogFirmy) {
    s.CmdZapiszZmianyWidoczny = true;
    const QString klucz = KluczWybranego(s);
    if (klucz.isEmpty()) return;
    try {
        OdczytReklamacji odczyt = CzytajReklamacje(CzytajPlik(SciezkaReklamacji(katalogFirmy)));
        // Converted once, before the loop, so each record is compared by its bytes and needs no
        // text of its own.
        const QByteArray bajty = DoWindows1250(klucz);
        for (Reklamacja& r : odczyt.reklamacje) {
            if (!MaNumer(r, bajty)) continue;
            // The reverse of ZPol over the same table. Item 1 is not among the fields and goes to
            // lbNrReklamacji instead.
            for (const PoleReklamacji& p : kPola) s.pola[QString::fromLatin1(p.nazwa)] = PoleRekordu(r, p.pozycja).tekst();
            s.lbNrReklamacji = klucz;
            s.TrybEdycji = 1;
            // Set together with the fields and only when the complaint was found. After a search
            // that fails, the fields and the number to save under therefore still belong to each
            // other.
            s.wczytana = klucz;
            return;
        }
    } catch (const Blad&) {
        // the fields stay as they were
    }
}

bool ZapiszZmianyReklamacji(StanReklamacji& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy) {
    // Both are set by EdycjaReklamacji, so without a loaded complaint the save ends here, with no
    // message.
    if (s.TrybEdycji == 0 || !s.wczytana) return false;
    struct Sprawdzenie {
        bool zle;
        const char* tekst;
        const char* tytul;
    };
    // The phone and the date are checked by length alone: at least 9 and 10 characters, so
    // "12.3.2024" with its 9 is refused and "12.03.2024" passes.
    const Sprawdzenie sprawdzenia[] = {
        {TekstPola(s, "cmbSerwis") == WybierzSerwis, "Brak Wybranego servisu !!", " Wybierz lub dopisz serwis"},
        {TekstPola(s, "txtNrTelefonu").size() < 9, "Brak nr telefonu klienta!!", " Wpisz kontakt"},
        {TekstPola(s, "txtNazwaSprzetu").isEmpty(), "Brak nazwy sprzetu ", " Uzupelnij dane"},
        {TekstPola(s, "txtDataZakupu").size() < 10, "Brak wipsanej daty zakupu sprzętu !!", " Wpisz date zakupu"},
    };
    // Reports the first failed check in the order of the table and stops, so the user sees one
    // message at a time. The file is not touched until all four pass.
    for (const Sprawdzenie& x : sprawdzenia) {
        if (!x.zle) continue;
        dialogs.Komunikat(QString::fromUtf8(x.tekst), Przyciski::OK, Ikona::Krytyczna, QString::fromUtf8(x.tytul));
        return false;
    }
    const QString klucz = *s.wczytana;
    const QByteArray bajty = DoWindows1250(klucz);
    bool zapisane = false;
    try {
        // The callback changes the record in place and leaves item 1 as it is, so the complaint
        // can be found under the same number afterwards.
        zapisane = ZmienReklamacje(katalogFirmy, bajty, [&](Reklamacja& r) { ZPol(s, r); });
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 4, BladReklamacji());
        return false;
    }
    // The file was dealt with but holds no such number, for instance because the complaint was
    // removed after the edit loaded it. The fields are kept.
    if (!zapisane) {
        dialogs.Komunikat(QStringLiteral(" Brak w zbiorze reklamacji nr ") + klucz +
                              QStringLiteral(" - zmian nie zapisano "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Zapis zmian"));
        return false;
    }
    // Rows are matched by number, not by WybranyWiersz, since another row may have been clicked
    // meanwhile. Under a filter the complaint may have no row, and then nothing changes. Only the
    // status and the collection date are renewed; the other columns follow at the next read of the
    // file.
    for (WierszSiatkiReklamacji& w : s.wiersze) {
        if (w.value(0) != klucz) continue;
        w.ustaw(6, TekstPola(s, "txtdataOdbioru"));
        w.ustaw(5, TekstPola(s, "cmbStatus"));
    }
    s.CmdZapiszZmianyWidoczny = false;
    PrzygotujPola(s, stan);
    // PrzygotujPola does not clear the purchase date, so the save does it here.
    s.pola[QStringLiteral("txtDataZakupu")].clear();
    dialogs.Komunikat(QStringLiteral("Zapisano zmiany "), Przyciski::OK, Ikona::Informacja, QStringLiteral(" Zapis zmian"));
    return true;
}

bool UsunPozycjeReklamacji(StanReklamacji& s, Dialogs& dialogs, const QString& katalogFirmy) {
    const QString klucz = KluczWybranego(s);
    if (klucz.isEmpty()) return false;
    try {
        const QByteArray bajty = DoWindows1250(klucz);
        // The first callback keeps the complaints with another number, and the second tells
        // whether the number is in the file at all. When no list comes back, the removal ends with
        // false, without a message and with the grid untouched.
        const auto nowe = PrzepiszReklamacje(
            katalogFirmy, [&](Reklamacja& r) { return !MaNumer(r, bajty); },
            [&](const std::vector<Reklamacja>& r) { return JestReklamacja(r, bajty); });
        if (!nowe) return false;
        // Rebuilt from the whole list just written, so a status filter that was on no longer
        // applies after a removal.
        s.wiersze.clear();
        s.wiersze.reserve(nowe->size());
        for (const Reklamacja& r : *nowe) s.wiersze.push_back(WierszReklamacji(r));
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2, BladReklamacji());
        return false;
    }
    // The rows have moved: the row number chosen before names another complaint now.
    s.WybranyWiersz = 0;
    dialogs.Komunikat(QStringLiteral("Usunięto pozycje "), Przyciski::OK, Ikona::Informacja,
                      QStringLiteral(" Usuniecie pozycji !"));
    return true;
}

bool ZapiszSerwisReklamacji(StanReklamacji& s, Dialogs& dialogs, const QString& katalogFirmy) {
    const QString tekst = TekstPola(s, "cmbSerwis");
    // The number is the first two characters, with blanks cut off: " 7.| Serwis" gives 7 and "12.|
    // Serwis" gives 12. With "7.| Serwis" the two characters are "7.", which is not a number, so
    // the leading blank matters. A 0 is refused by the test below.
    const std::optional<int> numer = LiczbaZCyfr(tekst.left(2).trimmed(), 1, 2);
    if (!numer || *numer < 1) {
        dialogs.Komunikat(QStringLiteral(" Serwis zapisz jako numer 1 - 99, \".| \" i nazwę, np. \" 7.| Serwis\" "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Zapisz Serwis"));
        return false;
    }
    const Sciezka plik = SciezkaSerwisow(katalogFirmy);
    if (!plik.istniejePlik()) {
        PokazBrakSerwisow(dialogs);
        return false;
    }
    // The name begins at character 5, after the two places of the number and ".| ": " 7.| Serwis"
    // gives "Serwis".
    const QString nazwa = ZamienCudzyslowy(tekst.mid(5));
    try {
        // The read, the choice between renaming and appending, and the write all go through this
        // one object, so the choice rests on the content read through it.
        BlokadaZapisu blokada(plik);
        const OdczytSerwisow odczyt = CzytajSerwisy(blokada.czytaj());
        // Has to stand before the rewrite: przepisz writes back only the records that were read,
        // and whatever follows the break would be lost.
        if (odczyt.przerwany) BladUrwanegoPliku(plik);
        std::vector<SerwisNaprawczy> serwisy = odczyt.serwisy;
        bool jest = false;
        for (SerwisNaprawczy& x : serwisy) {
            // There is no early exit, so if several lines carry the number, all of them get the
            // new name.
            if (NumerSerwisu(x) != *numer) continue;
            x.NazwaSerwisu = Item::Tekst(nazwa);
            jest = true;
        }
        // A new name may differ in length, so a rename writes the whole list again, while a new
        // firm is added as a single line in the same record shape.
        if (jest) {
            blokada.przepisz(QString::fromUtf16(kPlikTymczasowySerwisow), ZapiszRekordy(serwisy, Ksztalt::WierszNaRekord));
        } else {
            SerwisNaprawczy nowy{Item::Liczba(*numer), Item::Tekst(nazwa)};
            QByteArray linia;
            ZapiszRekord(linia, nowy, Ksztalt::WierszNaRekord);
            blokada.dopisz(linia);
            s.serwisy << WpisSerwisu(nowy);
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2, BladReklamacji());
        return false;
    }
    return true;
}

namespace {

// The two wordings differ only in the blanks before "fabrycznego": two on the customer's sheet,
// one on the seller's copy.
QString RegulaPiata(bool dlaKlienta) {
    return dlaKlienta
               ? QStringLiteral("   4. W pilnych przypadkach klient może dostarczyć lub odebrać sprzęt osobiście do i z  fabrycznego serwisu ")
               : QStringLiteral("   4. W pilnych przypadkach klient może dostarczyć lub odebrać sprzęt osobiście do i z fabrycznego serwisu ");
}

// Each entry is one printed line. Rules 1 and 8 run on into a second entry indented by six blanks,
// so entries and rule numbers do not match one to one.
QStringList Regulamin(bool dlaKlienta) {
    return {
        QStringLiteral("   1. Firma nasza jest tylko pośrednikiem gwaranta i do terminów zawartych w dokumentach gwarancyjnych należy dodać min. 1 tydzień."),
        QStringLiteral("      Niniejsze przyjecie do naprawy nie oznacza uznania gwaracji. Ostateczna decyzja w tej sprawie należy do serwisu producenta. "),
        QStringLiteral("   2. Serwis gwaranyjny i pogwarancyjny wykonywany jest w firmowych serwisach autoryzowanych przez producenta sprzętu "),
        QStringLiteral("   3. Sprzęt do serwisow fabrycznych odwożony lub odsyłany jest tylko raz w tygodniu na koszt naszej firmy "),
        RegulaPiata(dlaKlienta),
        QStringLiteral("   5. Sprzęt oddawany do napraw winien być czysty, a do napraw gwarancyjnych z dokumentami gwarancyjnymi i dowodem zakupu. "),
        QStringLiteral("   6. W przypadku nie uznania gwarancji z winy klienta przez autoryzowany serwis, klient ponosi koszty naprawy i dostarczenia sprzętu."),
        QStringLiteral("   7. Sprzęt nie odebrany w ciągu 2 miesięcy od daty naprawienia sprzętu uznajemy jako porzucony i kierujemy do skasowania"),
        QStringLiteral("   8. Data wykonania usługi i prognozowana data odbioru sprzętu jest orientacyjna i może ulec przedłużeniu jeżeli do naprawy sprzętu "),
        QStringLiteral("      wymagane sprowadzenie części z zagranicy."),
        QStringLiteral("   9. Niniejszy dokument jest jedynym dokumentem uprawniającym odbór sprzętu."),
    };
}

// Lives for a single document and owns neither the printer nor the font. Font settings stay in
// force until changed, so the order of the calls in both methods decides how each line looks.
struct DrukPrzyjecia {
    const StanReklamacji& s;
    const AppState& stan;
    Printer* p;
    CzcionkaWydruku& c;
    QString m;

    QString f(const char* n) const { return TekstPola(s, n); }
    QString numer() const {
        // Takes the 4th and 5th characters of the working date: complaint 17 with the date
        // 05.11.2024 is printed as 17/11.
        return s.lbNrReklamacji + u'/' + stan.data.DataListy.mid(3, 2);
    }
    QString data() const { return stan.wlasna.MiejscowoscFirmy + u' ' + stan.data.DataListy + QStringLiteral("r."); }
    void l(const QString& t) const { p->Linia(t); }

    // The customer's sheet and the seller's copy.
    void kopiaZRegulaminem(bool dlaKlienta) const {
        // Set anew for each sheet, because the font object is shared by the documents and the
        // sheet before ends at size 11.
        c.kursywa(false);
        c.rozmiar(10);
        l(m + Blanki(16) + (dlaKlienta ? QStringLiteral("Oryginał dla klienta") : QStringLiteral("kopia dla sprzedawcy")) +
          Blanki(85) + data());
        l(QString());
        c.rozmiar(14);
        // The indent is sent before the underline is switched on, so the line is drawn under the
        // title only.
        p->Tekst(m + QStringLiteral("   "));
        c.podkreslenie(true);
        l(QStringLiteral("Potwierdzenie przyjęcia sprzętu do naprawy Nr ") + numer() +
          QStringLiteral("  za pośrednictwem sprzedawcy :"));
        c.podkreslenie(false);
        c.rozmiar(12);
        l(QString());
        l(m + QStringLiteral("  Serwis: ") + f("cmbSerwis"));
        l(m + QStringLiteral("  Sprzedawca : ") + stan.wlasna.NazwaFirmy);
        l(Blanki(14) + QStringLiteral("Telefon:") + stan.wlasna.TelefonFirmy + QStringLiteral("  mail: ") + stan.wlasna.EmailFirmy);
        l(m + QStringLiteral("   Nabywca: ") + f("txtNazwa") + QStringLiteral(", ") + f("txtAdres") + QStringLiteral(", tel.") +
          f("txtNrTelefonu"));
        l(m + QStringLiteral("   Data Zakupu ") + f("txtDataZakupu") + Blanki(23) + QStringLiteral("Data przyjęcia do naprawy: ") +
          f("txtDataPrzyjecia"));
        l(m + QStringLiteral("   Nazwa sprzętu : ") + f("txtNazwaSprzetu") + QStringLiteral("       Nr.Kat.") +
          f("txtNrKatalogowy") + QStringLiteral("       Nr ser. ") + f("txtNrFabryczny"));
        l(m + QStringLiteral("   W komplecie : ") + f("txtKompletacja"));
        l(m + QStringLiteral("   Opis sprzętu : ") + f("txtOpisSprzetu"));
        l(m + QStringLiteral("   Rodzaj naprawy : ") + f("cmbRodzajNaprawy"));
        c.gruba(true);
        l(m + QStringLiteral("   Opis usterki : ") + f("txtOpisUsterki"));
        c.gruba(false);
        l(m + QStringLiteral("   Prognozowany koszt : ") + f("txtUstalonykoszt") + Blanki(26) +
          QStringLiteral("Prognozowany termin odbioru :") + f("txtPrognozowanaDataOdbioru"));
        l(m + QStringLiteral("   Uwagi : ") + f("txtUwagi"));
        l(QString());
        l(m + QStringLiteral("    Regulamin serwisu świadczonego przez naszą firmę:"));
        c.kursywa(true);
        c.rozmiar(8);
        for (const QString& r : Regulamin(dlaKlienta)) l(m + r);
        c.rozmiar(11);
        l(QString());
        c.kursywa(false);
        // The dots, and the captions on the next line, are placed by counting characters, which
        // works because Courier New has one width and both lines share a size. Four blanks, 31
        // characters of text and three blanks put the first dot at the 39th place after the
        // margin.
        l(m + Blanki(4) + QStringLiteral("Akceptuję w/w regulamin serwisu") + Blanki(3) + QString(23, u'.') + u' ' +
          QString(9, u'.') + Blanki(42) + QString(35, u'.'));
        l(m + Blanki(56) + QStringLiteral("czytelny podpis klienta") + Blanki(29) +
          QStringLiteral("podpis i pieczęć przyjmującego"));
        l(QString());
        l(m + QStringLiteral("    Sprzęt odebrano po naprawie bez zatrzeżeń ") + QString(31, u'.'));
        l(m + Blanki(74) + QStringLiteral("data i czytelny podpis klienta "));
        l(QString());
    }

    // The sheet without the rules, spread out with empty lines. Its heading sets no size and takes
    // the one in force; sizes are set from the title on.
    void kopiaSerwisu() const {
        l(QString());
        l(QString());
        l(m + Blanki(18) + QStringLiteral("kopia dla autoryzowanego serwisu") + Blanki(58) + data());
        l(QString());
        c.rozmiar(14);
        l(QString());
        p->Tekst(m + QStringLiteral("   "));
        c.podkreslenie(true);
        l(QStringLiteral("Potwierdzenie przyjęcia sprzętu do naprawy Nr ") + numer() +
          QStringLiteral("  do autoryzowanego serwisu :"));
        l(QString());
        c.podkreslenie(false);
        c.rozmiar(12);
        l(m + QStringLiteral(" Serwis: ") + f("cmbSerwis"));
        l(QString());
        l(QString());
        l(m + QStringLiteral(" Sprzedawca : ") + stan.wlasna.NazwaFirmy);
        l(Blanki(24) + QStringLiteral("Telefon: ") + stan.wlasna.TelefonFirmy + QStringLiteral("  mail: ") + stan.wlasna.EmailFirmy);
        l(QString());
        l(QString());
        l(m + u' ' + m + QStringLiteral("Nabywca:  ") + f("txtNazwa") + QStringLiteral(", ") + f("txtAdres") +
          QStringLiteral(", tel.") + f("txtNrTelefonu"));
        l(QString());
        l(QString());
        l(m + QStringLiteral("   Data Zakupu : ") + f("txtDataZakupu") + Blanki(33) + QStringLiteral("Data przyjęcia do naprawy: ") +
          f("txtDataPrzyjecia"));
        l(QString());
        l(QString());
        l(m + QStringLiteral("   Nazwa sprzętu :    ") + f("txtNazwaSprzetu"));
        l(QString());
        l(m + QStringLiteral("   Nr.Kat. ") + f("txtNrKatalogowy") + QStringLiteral("       Nr ser. ") + f("txtNrFabryczny"));
        l(QString());
        l(m + QStringLiteral("   W komplecie :     ") + f("txtKompletacja"));
        l(QString());
        l(m + QStringLiteral("   Opis sprzętu :    ") + f("txtOpisSprzetu"));
        l(QString());
        l(QString());
        l(m + QStringLiteral("   Rodzaj naprawy :    ") + f("cmbRodzajNaprawy"));
        l(QString());
        l(QString());
        c.gruba(true);
        l(m + QStringLiteral("   Opis usterki :   ") + f("txtOpisUsterki"));
        c.gruba(false);
        l(QString());
        l(QString());
        l(m + QStringLiteral("   Prognozowany koszt :  ") + f("txtUstalonykoszt") + Blanki(36) +
          QStringLiteral("Prognozowany termin odbioru :") + f("txtPrognozowanaDataOdbioru"));
        l(QString());
        l(QString());
        l(m + QStringLiteral("   Uwagi : ") + f("txtUwagi"));
        for (int i = 0; i < 4; ++i) l(QString());
        l(m + Blanki(94) + QString(47, u'.'));
        l(m + Blanki(9) + QStringLiteral("Pieczątka sklepu- podpis") + Blanki(51) +
          QStringLiteral("data i podpis osoby przyjmujacej do naprawy"));
    }
};

}  // namespace

void DrukujPrzyjecieReklamacji(const StanReklamacji& s, AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return;
    const QString serwis = TekstPola(s, "cmbSerwis");
    // The box can be without a service in two ways: it holds the prompt after the load, and it is
    // empty after PrzygotujPola has cleared it.
    if (serwis.isEmpty() || serwis == WybierzSerwis) {
        uslugi.dialogs.Komunikat(QStringLiteral(" Nie wybrano Serwisu !!"), Przyciski::OK, Ikona::Krytyczna,
                                 QStringLiteral(" Błąd "));
        return;
    }
    stan.druk.MarginesWydruku = Blanki(3);
    // Kept outside the loop so that one font object serves all three documents, while each printer
    // object ends with its own pass.
    std::unique_ptr<CzcionkaWydruku> c;
    for (int dokument = 1; dokument <= 3; ++dokument) {
        std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
        // The number reported when no printer object can be had. It is replaced below when a
        // document was printed but not accepted.
        int blad = NumerBledu::BladDrukarkiNiedostepna;
        if (p) {
            if (!c) {
                c = std::make_unique<CzcionkaWydruku>(*p);
                c->twarz(QStringLiteral("Courier New"));
                c->gruba(false);
            } else {
                // Must come before any other font call in this pass, because the printer the font
                // worked on before is gone by now.
                c->nowyDokument(*p);
            }
            p->Podkreslenie(false);
            const DrukPrzyjecia d{s, stan, p.get(), *c, stan.druk.MarginesWydruku};
            if (dokument == 2) d.l(QString());
            if (dokument == 3) d.kopiaSerwisu();
            else d.kopiaZRegulaminem(dokument == 1);
            p->Koniec();
            // Asked only after Koniec has closed the document. The first one not accepted ends the
            // whole run, and sheets already accepted are not taken back.
            if (p->Przyjety()) continue;
            blad = NumerBledu::BladDrukarki;
        }
        uslugi.dialogs.Komunikat(QStringLiteral("Błąd nr ") + QString::number(blad));
        return;
    }
}

// Builds the text and leaves the address, as typed in the field, to WyslijMailKlientowi. cmbStatus
// is not looked at, so it is for the caller to decide when the equipment is ready.
QString WyslijMailNaprawy(const StanReklamacji& s, const AppState& stan, Dialogs& dialogs, Launcher& launcher) {
    const QString tresc = QStringLiteral("Uprzejmie zawiadamiamy iż przyjęty do naprawy sprzęt ") + TekstPola(s, "txtNazwaSprzetu") +
                          QStringLiteral(" jest do odebrania po naprawie !") + QStringLiteral(" tel. ") +
                          stan.wlasna.TelefonFirmy + u' ';
    return WyslijMailKlientowi(TekstPola(s, "txtEmail"), tresc, dialogs, launcher);
}
