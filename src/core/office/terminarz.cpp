/*
 * Runs the schedule window on a StanTerminarza that the caller keeps: records are read from the
 * firm's file, turned into grid rows, loaded into named boxes and written back from them. The grid
 * is a copy of the file, so saving and deleting go by the record number kept in the chosen row and
 * then reload, while adding appends one row. Loading and the due-only view drop the chosen row, so
 * a row must be clicked or found by a search before a save or a delete. The password passes
 * through sealing on its way to the file and unsealing on its way to its box. The date helpers at
 * the end work on plain texts and report bad input through a message.
 */
#include "core/office/terminarz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kody_pocztowe.h"
#include "core/common/liczby.h"
#include "core/common/sekret.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"
#include "core/ports/sejf_hasel.h"
#include "core/ports/uslugi.h"

#include <algorithm>
#include <cmath>

namespace {

// Binds each box name to the item position it is read from and written to. OproznijPola,
// ZdarzenieZPol and WybierzZdarzenie all walk this table, so a box missing here is neither
// cleared, saved nor loaded.
constexpr PoleZdarzenia kPola[] = {
    {"txtNazwaZdarzenia", 22}, {"txtDataStart", 26},   {"txtKontrahent", 2},     {"txtNazwisko", 3},
    {"txtImie", 4},            {"txtKod", 5},          {"txtPoczta", 6},         {"txtMiejscowosc", 7},
    {"txtUlica", 30},          {"txtNrDomu", 8},       {"txtLokal", 9},          {"txtNrUmowy", 12},
    {"txtDataUmowy", 13},      {"txtIloscMiesiecy", 14}, {"txtDataPl", 15},      {"txtIloscDni", 20},
    {"txtDataAkcji", 21},      {"txtIloscDni2", 27},   {"txtDataAkcji2", 28},    {"txtMiejsce", 16},
    {"txtNrTelefonu", 11},     {"txtKodKlienta", 10},  {"txtLogin", 17},         {"txtHaslo", 18},
    {"txtNrKonta", 24},        {"txtEmail", 31},       {"txtNrEwidencyjny", 19}, {"txtTresc", 29},
    {"txtUwagi", 23},
};

// Runs parallel to kKolumnyPozycji and to the headers of NaglowkiTerminarza: 13 entries each, in
// the same column order. A column added to one must be added to all three.
constexpr int kSzerokosci[] = {500, 2000, 3000, 1000, 600, 1000, 600, 1000, 600, 1000, 1200, 1200, 600};
// Item positions by grid column. Column 0 holds the record number and the last one item 25, the
// status; the due-only view overwrites the first and drops the last, so both must keep their
// places.
constexpr int kKolumnyPozycji[] = {1, 2, 22, 13, 14, 15, 20, 21, 27, 28, 12, 11, 25};

const QString TytulHasla = QStringLiteral("Hasło klienta");

WzorBledu BladTerminarza() {
    WzorBledu w;
    w.przedrostek = QStringLiteral("Błąd ");
    w.wLinii = QStringLiteral(" w lini ");
    w.ikona = Ikona::Krytyczna;
    return w;
}

// The working date is the one held in the application state, not the system clock, which serves
// just the year message.
QDate DzienPracy(const AppState& stan) { return DataTerminarza(stan.data.DataListy); }

// Builds the grid row of a stored record. An action date of 10 characters that is no date makes
// AkcjaNadeszla throw, so the callers build rows inside their try blocks.
WierszTerminarza Wiersz(const ZdarzenieTerminarza& z, const QDate& dzien) {
    WierszTerminarza w;
    // The cast lets PoleRekordu, called here just to read texts, take a const record; nothing may
    // be assigned through r.
    auto& r = const_cast<ZdarzenieTerminarza&>(z);
    for (int pozycja : kKolumnyPozycji) w.kolumny << PoleRekordu(r, pozycja).tekst();
    w.nrZdarzenia = NumerZdarzenia(z);
    w.akcja1 = AkcjaNadeszla(z.DataAkcji1.tekst(), dzien);
    w.akcja2 = AkcjaNadeszla(z.DataAkcji2.tekst(), dzien);
    return w;
}

// Clears the password state together with the boxes. Otherwise a later save would compare the
// empty box with the previous record's password and could carry that record's item into another
// one.
void OproznijPola(StanTerminarza& s) {
    s.frDodajZdarzenie = QStringLiteral("Zdarzenie ");
    for (const PoleZdarzenia& p : kPola) s.pola[QString::fromLatin1(p.nazwa)].clear();
    s.Option1 = true;
    s.hasloWczytane = Item();
    s.hasloPokazane.clear();
    s.hasloNieczytelne = false;
}

// The keyring's key of the firm's schedule; with `utworz` a first key is made and kept. Nothing without a
// keyring or a key.
std::optional<QString> KluczHasel(const AppState& stan, SejfHasel* sejf, bool utworz) {
    if (!sejf || !sejf->Dostepny()) return std::nullopt;
    const QString nazwa = KluczSejfuTerminarza(stan.firma.SciezkaProgramu, stan.firma.SkrotFirmy);
    if (std::optional<QString> k = sejf->Odczytaj(nazwa)) return k;
    if (!utworz) return std::nullopt;
    const QString nowy = NowyKluczSekretu();
    if (!sejf->Zapisz(nazwa, nowy)) return std::nullopt;
    return nowy;
}

// Item 18 of the record written from the boxes: the typed password sealed, or the item as read when the box
// was left as loaded and cannot be sealed anew. A password that cannot be kept protected is not stored, and
// the user is told.
Item HasloDoZapisu(const StanTerminarza& s, const AppState& stan, Uslugi& uslugi) {
    const QString wpisane = s.tekst(QStringLiteral("txtHaslo"));
    const bool zmienione = wpisane != s.hasloPokazane;
    const QString zapisane = s.hasloWczytane.tekst();
    // With no password item loaded this gives an empty text instead of an empty Item, like the
    // other boxes, which are stored as texts too.
    const auto jakWczytane = [&] { return s.hasloWczytane.jestPusty() ? Item::Tekst(QString()) : s.hasloWczytane; };
    // A box the user has emptied removes the password; this needs no key, so it works without a
    // keyring and for a password that could not be shown.
    if (zmienione && wpisane.isEmpty()) return Item::Tekst(QString());
    // An untouched password that is absent or already sealed goes back as it was read, so saving
    // other boxes neither needs the keyring nor seals the text again.
    if (!zmienione && (zapisane.isEmpty() || JestZapieczetowany(zapisane))) return jakWczytane();
    // When the loaded password could not be opened, sealing is skipped even for a newly typed one,
    // and no key is made; the item as read is kept.
    if (!s.hasloNieczytelne) {
        // A typed password, or a plain one of an older file, sealed under the firm's key (made at first use).
        if (const std::optional<QString> k = KluczHasel(stan, uslugi.sejf, true))
            if (const std::optional<QString> z = Zapieczetuj(*k, zmienione ? wpisane : zapisane)) return Item::Tekst(*z);
    }
    // Reached when nothing was sealed. The message appears just for a typed password, since an
    // untouched one loses nothing.
    if (zmienione)
        uslugi.dialogs.Komunikat(
            s.hasloNieczytelne
                ? QStringLiteral(" Hasło klienta zapisano na innym stanowisku - nowe hasło nie zostało zapamiętane ")
                : QStringLiteral(" Brak systemowego sejfu haseł - hasło klienta nie zostało zapamiętane "),
            Przyciski::OK, Ikona::Informacja, TytulHasla);
    return jakWczytane();
}

// Makes a record from the boxes for both adding and saving. The number is not set here:
// DodajZdarzenie takes it from the append, and ZapiszZmianyZdarzenia passes it separately.
ZdarzenieTerminarza ZdarzenieZPol(const StanTerminarza& s, const AppState& stan, Uslugi& uslugi, bool nowe) {
    ZdarzenieTerminarza z;
    for (const PoleZdarzenia& p : kPola) PoleRekordu(z, p.pozycja) = Item::Tekst(s.tekst(QString::fromLatin1(p.nazwa)));
    z.Status = Item::Liczba(s.Option1 ? 1 : 0);
    if (nowe) z.DataWpisu = Item::Tekst(stan.data.DataListy);
    // Must come after the loop over kPola, which has put the typed password into item 18 as plain
    // text; this assignment replaces it with the form meant for the file.
    z.Haslo = HasloDoZapisu(s, stan, uslugi);
    return z;
}

// Puts the password into its box and remembers both the stored item and the text shown, which
// HasloDoZapisu compares at the save. If a sealed password cannot be opened, box and hasloPokazane
// are both empty, so an untouched box counts as unchanged and the sealed item survives.
void PokazHaslo(StanTerminarza& s, const Item& haslo, const AppState& stan, SejfHasel* sejf) {
    s.hasloWczytane = haslo;
    s.hasloNieczytelne = false;
    QString pokazane = haslo.tekst();
    if (JestZapieczetowany(pokazane)) {
        // Showing a record never makes a key: a new one could not open a text sealed under
        // another.
        const std::optional<QString> k = KluczHasel(stan, sejf, false);
        const std::optional<QString> jawne = k ? Odpieczetuj(*k, pokazane) : std::nullopt;
        s.hasloNieczytelne = !jawne;
        pokazane = jawne.value_or(QString());
    }
    s.hasloPokazane = pokazane;
    s.pola[QStringLiteral("txtHaslo")] = pokazane;
}

}  // namespace

std::span<const PoleZdarzenia> PolaZdarzenia() { return kPola; }

QStringList NaglowkiTerminarza() {
    return {QStringLiteral("Nrkol"),      QStringLiteral("SkrótKontrahenta"), QStringLiteral("NazwaZdarzenia"),
            QStringLiteral("DataUmow"),   QStringLiteral("Il.Mies"),          QStringLiteral("DataPlano"),
            QStringLiteral("IlDni1"),     QStringLiteral("DataAkcji1"),       QStringLiteral("IlDni2"),
            QStringLiteral("DataAkcji2"), QStringLiteral("NumerUmowy"),       QStringLiteral("NrTelefonu"),
            QStringLiteral("Status")};
}

std::span<const int> SzerokosciTerminarza() { return kSzerokosci; }

QString LiczbaZeZnakiem(qint64 n) { return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n); }

// Counts whole days from 1 January, which itself gives 0. For 1 March 2023 it has 59 days gone out
// of 364, so 305 are left; in a leap year the total is 365.
QString KomunikatRoku(const QDate& dzis) {
    const QDate poczatek(dzis.year(), 1, 1);
    const qint64 razem = poczatek.daysTo(QDate(dzis.year(), 12, 31));
    const qint64 minelo = poczatek.daysTo(dzis);
    const qint64 zostalo = razem - minelo;
    // The wording changes after 178 days: 28 June still gives the first form in an ordinary year,
    // 29 June the second.
    if (minelo <= 178)
        return QStringLiteral("Minęło dopiero ") + LiczbaZeZnakiem(minelo) +
               QStringLiteral(" dni tego roku. Pozostało jeszcze ") + LiczbaZeZnakiem(zostalo);
    return QStringLiteral("Minęło już ") + LiczbaZeZnakiem(minelo) + QStringLiteral(" dni tego roku. Pozostało tylko ") +
           LiczbaZeZnakiem(zostalo);
}

QDate DataTerminarza(const QString& tekst) { return QDate::fromString(tekst, QStringLiteral("dd-MM-yyyy")); }

bool AkcjaNadeszla(const QString& dataAkcji, const QDate& dzienPracy) {
    if (dataAkcji.size() != 10) return false;
    const QDate d = DataTerminarza(dataAkcji);
    if (!d.isValid()) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
    return d <= dzienPracy;
}

StanTerminarza OtworzTerminarz(const AppState& stan, Uslugi& uslugi, const QString& katalogFirmy) {
    StanTerminarza s;
    s.komunikatRoku = KomunikatRoku(uslugi.clock.Dzisiaj());
    s.Label7 = s.komunikatRoku;
    // Indexing the hash creates an empty entry for each box. The load returns without calling
    // OproznijPola when the folder or file is missing, so the entries have to exist before it.
    for (const PoleZdarzenia& p : kPola) s.pola[QString::fromLatin1(p.nazwa)];
    ZaladujTerminarz(s, stan, uslugi.dialogs, katalogFirmy);
    return s;
}

void ZaladujTerminarz(StanTerminarza& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy) {
    s.wiersze.clear();
    s.tylkoTermin = false;
    s.wybrany = -1;
    s.gornyWiersz = -1;
    // The step number goes into the error message: 1 reading the file, 2 decoding it and building
    // rows, 3 clearing the boxes.
    int krok = 1;
    try {
        QByteArray dane;
        try {
            dane = CzytajPlik(SciezkaTerminarza(katalogFirmy));
        } catch (const Blad& b) {
            if (b.numer() == NumerBledu::BrakSciezki) {
                ZnajdzFolderTworzac(katalogFirmy, u"Terminarz");
                return;
            }
            if (b.numer() == NumerBledu::BrakPliku) {
                dialogs.Komunikat(QStringLiteral("Brak zbioru - załóż "), Przyciski::OK, Ikona::Krytyczna,
                                  QStringLiteral("Uzupełnij pola i wpisz pierwszy rekord   "));
                return;
            }
            // Other read errors go on to the outer handler, which reports them as step 1 and
            // empties the boxes.
            throw;
        }
        krok = 2;
        const OdczytTerminarza odczyt = CzytajTerminarz(std::move(dane));
        const QDate dzien = DzienPracy(stan);
        s.wiersze.reserve(odczyt.zdarzenia.size());
        for (const ZdarzenieTerminarza& z : odczyt.zdarzenia) s.wiersze.push_back(Wiersz(z, dzien));
        // Tested after the rows are built, so the records read before the break stay in the grid.
        if (odczyt.urwany) BladKoncaPliku();
        krok = 3;
        OproznijPola(s);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladTerminarza());
        OproznijPola(s);
    }
}

// Reads the file again and looks for the record by its number, not by the row index, because in
// the due-only view the two differ.
void WybierzZdarzenie(StanTerminarza& s, int wiersz, const AppState& stan, Uslugi& uslugi, const QString& katalogFirmy) {
    if (wiersz < 0 || wiersz >= static_cast<int>(s.wiersze.size())) return;
    s.wybrany = wiersz;
    const int nr = s.wiersze[static_cast<std::size_t>(wiersz)].nrZdarzenia;
    QByteArray dane;
    try {
        dane = CzytajPlik(SciezkaTerminarza(katalogFirmy));
    } catch (const Blad&) {
        uslugi.dialogs.Komunikat(QStringLiteral(" Blad"));
        return;
    }
    OdczytTerminarza odczyt = CzytajTerminarz(std::move(dane));
    for (ZdarzenieTerminarza& z : odczyt.zdarzenia) {
        if (NumerZdarzenia(z) != nr) continue;
        s.frDodajZdarzenie = QStringLiteral("Zdarzenie nr ") + LiczbaZeZnakiem(nr);
        for (const PoleZdarzenia& p : kPola) s.pola[QString::fromLatin1(p.nazwa)] = PoleRekordu(z, p.pozycja).tekst();
        s.Option1 = Calkowita(z.Status.tekst(), Zaokraglenie::OdZera) == 1;
        // Follows the loop on purpose: the loop has put the stored, perhaps sealed, text into
        // txtHaslo, and this replaces it with the readable one.
        PokazHaslo(s, z.Haslo, stan, uslugi.sejf);
        const QDate planowana = DataTerminarza(z.DataPlanowana.tekst());
        // Without a valid planned date there is nothing to count, and the method ends with the
        // boxes filled but the days-left texts as they were.
        if (!planowana.isValid()) return;
        // Positive while the planned date lies ahead: from 01-03-2024 to 31-03-2024 it is 30,
        // written with a leading blank. A planned date already past gives a negative count.
        const qint64 l = DzienPracy(stan).daysTo(planowana);
        s.lbIloscDni = LiczbaZeZnakiem(l);
        s.Label7 = s.komunikatRoku + QStringLiteral(", a do końca umowy pozostało ") + LiczbaZeZnakiem(l) +
                   QStringLiteral(" dni !");
        s.cmdZapiszZmianyWidoczny = true;
    }
}

void DodajZdarzenie(StanTerminarza& s, const AppState& stan, Uslugi& uslugi, const QString& katalogFirmy) {
    ZdarzenieTerminarza z = ZdarzenieZPol(s, stan, uslugi, true);
    try {
        // The number comes from the append and must be in the record before the row is built, as
        // column 0 and nrZdarzenia are both taken from it. If the append fails, no row is added.
        z.Nr = Item::Liczba(DopiszZdarzenie(katalogFirmy, z));
    } catch (const Blad& b) {
        PokazBlad(uslugi.dialogs, b, 2, BladTerminarza());
        return;
    }
    WierszTerminarza w;
    for (int pozycja : kKolumnyPozycji) w.kolumny << PoleRekordu(z, pozycja).tekst();
    // Rows of the due-only view have 12 columns, without the status, so the new row is shortened
    // to match.
    if (s.tylkoTermin) w.kolumny.removeLast();
    w.nrZdarzenia = NumerZdarzenia(z);
    s.wiersze.push_back(std::move(w));
}

void ZapiszZmianyZdarzenia(StanTerminarza& s, const AppState& stan, Uslugi& uslugi, const QString& katalogFirmy) {
    if (s.tekst(QStringLiteral("txtNazwaZdarzenia")).isEmpty() || s.tekst(QStringLiteral("txtKontrahent")).isEmpty()) {
        uslugi.dialogs.Komunikat(QStringLiteral(" Brak skrótu lub opisu zdarzenia "), Przyciski::OK, Ikona::Krytyczna,
                                 QStringLiteral("Popraw !"));
        return;
    }
    // The row list is never emptied without wybrany being set to -1, so a value that is not
    // negative is a valid index below.
    if (s.wybrany < 0) return;
    const int nr = s.wiersze[static_cast<std::size_t>(s.wybrany)].nrZdarzenia;
    try {
        ZamienZdarzenie(katalogFirmy, nr, ZdarzenieZPol(s, stan, uslugi, false));
    } catch (const Blad& b) {
        PokazBlad(uslugi.dialogs, b, 3, BladTerminarza());
        s.cmdZapiszZmianyWidoczny = false;
        return;
    }
    // The reload returns to the full grid, even from the due-only view, and clears the boxes and
    // the choice.
    ZaladujTerminarz(s, stan, uslugi.dialogs, katalogFirmy);
    s.cmdZapiszZmianyWidoczny = false;
}

void UsunWybraneZdarzenie(StanTerminarza& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy) {
    if (s.wybrany < 0) return;
    const int nr = s.wiersze[static_cast<std::size_t>(s.wybrany)].nrZdarzenia;
    try {
        UsunZdarzenie(katalogFirmy, nr);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladTerminarza());
    }
    // Done after a failed delete too. After a successful one the remaining records have new
    // numbers, so the old rows would point at the wrong ones.
    ZaladujTerminarz(s, stan, dialogs, katalogFirmy);
}

void SzukajWTerminarzu(StanTerminarza& s, Dialogs& dialogs) {
    const QString odpowiedz =
        dialogs
            .Zapytaj(QStringLiteral("Podaj dowolny ciąg znaków charakterystycznych dla klienta np.skrót, nazwisko , "
                                    "ulica, miejscowość, nr telefonu itp )"),
                     QStringLiteral(" Szukanie klienta "))
            .value_or(QString());
    // Cancelling the question and confirming an empty text are treated alike; an empty text would
    // otherwise match each cell.
    if (odpowiedz.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?"));
        return;
    }
    const QString szukany = odpowiedz.toUpper();
    for (WierszTerminarza& w : s.wiersze) w.numerPogrubiony = w.pogrubiony = false;
    const int kolumny = s.tylkoTermin ? 12 : 13;
    bool znaleziono = false;
    // Columns are the outer loop, so the first match is the one in the leftmost column: a hit in
    // column 1 of row 7 wins over one in column 2 of row 0. Later hits just bold the number of
    // their row.
    for (int k = 0; k < kolumny; ++k) {
        for (std::size_t r = 0; r < s.wiersze.size(); ++r) {
            WierszTerminarza& w = s.wiersze[r];
            if (k >= w.kolumny.size() || !w.kolumny[k].toUpper().contains(szukany)) continue;
            w.numerPogrubiony = true;
            if (znaleziono) continue;
            znaleziono = true;
            w.pogrubiony = w.znaleziony = true;
            s.wybrany = s.gornyWiersz = static_cast<int>(r);
        }
    }
    if (!znaleziono)
        dialogs.Komunikat(QStringLiteral("Nie znaleziono rekordu o tym skrócie"), Przyciski::OK, Ikona::Wykrzyknik);
}

void PokazTylkoTermin(StanTerminarza& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy) {
    s.wiersze.clear();
    s.tylkoTermin = true;
    s.wybrany = -1;
    s.gornyWiersz = -1;
    // Position in the file of the record being handled, from 1, for the error message. It advances
    // for skipped records as well; if the file breaks off after three records, the message names
    // 4.
    int czytany = 1;
    try {
        OdczytTerminarza odczyt = CzytajTerminarz(CzytajPlik(SciezkaTerminarza(katalogFirmy)));
        const QDate dzien = DzienPracy(stan);
        int k = 0;
        for (const ZdarzenieTerminarza& z : odczyt.zdarzenia) {
            if (Calkowita(z.Status.tekst(), Zaokraglenie::OdZera) == 1) {
                WierszTerminarza w = Wiersz(z, dzien);
                if (w.akcja1 || w.akcja2) {
                    // The running number replaces just the text shown; nrZdarzenia keeps the
                    // record's own number, by which a click, a save or a delete finds it.
                    w.kolumny[0] = QString::number(++k);
                    w.kolumny.removeLast();
                    s.wiersze.push_back(std::move(w));
                }
            }
            ++czytany;
        }
        if (odczyt.urwany) BladKoncaPliku();
    } catch (const Blad&) {
        dialogs.Komunikat(QStringLiteral("Błąd zapisu zdarzenia ") + QString::number(czytany), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral("Popraw w bazie zdarzeń!"));
    }
}

std::optional<QString> DataPlanowanaUmowy(const QString& dataUmowy, const QString& iloscMiesiecy,
                                          const QString& dataPlanowana, Dialogs& dialogs) {
    const QDate umowa = DataTerminarza(dataUmowy);
    if (!umowa.isValid()) {
        dialogs.Komunikat(QStringLiteral(" Zła data umowy "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw"));
        return std::nullopt;
    }
    if (iloscMiesiecy.isEmpty()) return dataPlanowana;
    // A text that is no number becomes -1 and so falls into the same refusal as a negative count.
    const double liczba = JestLiczbaRegionalna(iloscMiesiecy, Kropka::JakPrzecinek) ? LiczbaRegionalna(iloscMiesiecy, Kropka::JakPrzecinek) : -1;
    const double n = std::nearbyint(liczba);
    // Written as a negation so that a NaN is refused too. The upper limit, 10000 years, keeps the
    // conversion to int and the month sum in range.
    if (!(n >= 0) || n > 120000) {
        dialogs.Komunikat(QStringLiteral(" Zły wpis ilości miesięcy "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Popraw"));
        return std::nullopt;
    }
    // Months are counted on from the contract month and split into year and month, with a
    // remainder of 0 meaning December of the year before. 15-11-2023 and 14 months give t = 25, so
    // January 2025; 15-10-2023 and 2 months give t = 12, so December 2023.
    const int t = umowa.month() + static_cast<int>(n);
    const int miesiac = t % 12 == 0 ? 12 : t % 12;
    const int rok = umowa.year() + (t % 12 == 0 ? t / 12 - 1 : t / 12);
    // A day the new month lacks becomes its last day (31 January and a month give the end of February).
    const int dzien = std::min(umowa.day(), QDate(rok, miesiac, 1).daysInMonth());
    return QDate(rok, miesiac, dzien).toString(QStringLiteral("dd-MM-yyyy"));
}

namespace {
std::optional<QDate> PlanowanaLubKomunikat(const QString& dataPlanowana, Dialogs& dialogs) {
    const QDate d = DataTerminarza(dataPlanowana);
    if (d.isValid()) return d;
    dialogs.Komunikat(QStringLiteral(" Błędnie wprowdzona data"), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral(" popraw !"));
    return std::nullopt;
}
}  // namespace

std::optional<QString> DataAkcjiZDni(const QString& dataPlanowana, const QString& dni, Dialogs& dialogs) {
    const std::optional<QDate> pl = PlanowanaLubKomunikat(dataPlanowana, dialogs);
    if (!pl) return std::nullopt;
    const qint64 k = static_cast<qint64>(std::nearbyint(LiczbaNaPoczatku(dni, Przecinek::KonczyLiczbe)));
    // Counts back from the planned date: 31-03-2024 and 30 days give 01-03-2024. A negative number
    // of days gives a later date.
    return pl->addDays(-k).toString(QStringLiteral("dd-MM-yyyy"));
}

std::optional<QString> DniDoDatyPlanowanej(const QString& dataPlanowana, const QDate& akcja, Dialogs& dialogs) {
    const std::optional<QDate> pl = PlanowanaLubKomunikat(dataPlanowana, dialogs);
    if (!pl) return std::nullopt;
    // The reverse of DataAkcjiZDni: 01-03-2024 against 31-03-2024 gives 30 with its leading blank,
    // and a day after the planned date gives a negative count.
    return LiczbaZeZnakiem(akcja.daysTo(*pl));
}

void ZmienionoKodZdarzenia(StanTerminarza& s, const QString& kod) {
    // Stored before the length test, so a code still being typed is kept while the town and post
    // office stay as they are.
    s.pola[QStringLiteral("txtKod")] = kod;
    if (kod.size() != 6) return;
    AdresZKodu adres;
    SzukajKoduPocztowego(kod, adres);
    s.pola[QStringLiteral("txtMiejscowosc")] = adres.AdresMiejscowosc;
    s.pola[QStringLiteral("txtPoczta")] = adres.AdresPoczta;
}

// Joins the two parts, so "C:\Prog" and "ABC" give "C:\Prog|terminarz ABC". A change of this
// format, of the folder or of the short name leads to another entry, and passwords sealed under
// the old one can no longer be opened.
QString KluczSejfuTerminarza(const QString& sciezkaProgramu, const QString& skrotFirmy) {
    return sciezkaProgramu + QStringLiteral("|terminarz ") + skrotFirmy;
}
