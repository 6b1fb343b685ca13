/*
 * Lets the user view and change a year's document numbering, a first number, a last number and for
 * some counters a code for each of twelve months. A description chooses the counter and the
 * window's texts, and opening loads its table into a grid that holds both the cells as text and
 * the table as it was read. Cell changes stay in the grid until saving turns the cells back into a
 * table. Saving first compares the file with the table that was loaded, so changes made elsewhere
 * are not overwritten without asking. A grid that failed to load refuses both editing and saving.
 */
#include "core/firm/edytor_numeracji.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/liczby.h"
#include "core/ports/dialogs.h"

#include <QDate>

namespace {

const QString kTytulPoprawy = QStringLiteral("Popraw !");

std::array<QString, 12> MiesiaceSystemu() {
    std::array<QString, 12> m;
    // The array counts from 0 and the months from 1, so element 0 is January.
    for (int i = 0; i < 12; ++i) m[static_cast<std::size_t>(i)] = NazwaMiesiaca(i + 1);
    return m;
}

// Whether the table has a code depends on the counter, not on the window; it governs both the
// editing of the code column and what is saved.
bool ZKodem(const OpisEdytoraNumeracji& opis) { return DaneLicznika(opis.licznik).zKodem; }

// The row shown for a month record.
WierszNumeracji Wiersz(const MiesiacNumeracji& r, const QString& nazwa) {
    // The cells take the stored texts unparsed, so the user sees what the file holds.
    return {r.Miesiac.tekst(), nazwa, r.NumerPoczatkowy.tekst(), r.NumerKoncowy.tekst(), r.KodNumeracji.tekst()};
}

// The numbers and the code of a month as the counters read them.
bool TakieSame(const MiesiacNumeracji& a, const MiesiacNumeracji& b) {
    // Blanks around the code are ignored, so padding alone does not count as a change.
    return a.poczatkowy() == b.poczatkowy() && a.koncowy() == b.koncowy() &&
           a.KodNumeracji.tekst().trimmed() == b.KodNumeracji.tekst().trimmed();
}

// The table the grid stands for: months 1 to 12 by row, the cells' numbers, the codes as typed.
TabelaNumeracji TabelaZSiatki(const SiatkaNumeracji& s, bool zKodem) {
    TabelaNumeracji t;
    t.zKodem = zKodem;
    for (int m = 1; m <= 12; ++m) {
        const WierszNumeracji& w = s.wiersze[static_cast<std::size_t>(m - 1)];
        MiesiacNumeracji& r = t.miesiac(m);
        r.Miesiac = Item::Liczba(m);
        // A cell that is no valid number is saved as 0. Edited cells were checked by
        // ZmienKomorkeNumeracji, but a text loaded from the file may still be one of these.
        r.ustawPoczatkowy(NumerZKomorki(w.poczatek).value_or(0));
        r.ustawKoncowy(NumerZKomorki(w.koniec).value_or(0));
        // For a counter without a code the cells of that column are ignored.
        if (zKodem) r.KodNumeracji = Item::Tekst(w.kod);
    }
    return t;
}

// The months whose record on the disk is no longer the one the editor loaded, by name.
QStringList ZmienioneMiesiace(const SiatkaNumeracji& s, const TabelaNumeracji& naDysku) {
    QStringList nazwy;
    // Compares the file with the table as loaded, not with the edited cells; otherwise the user's
    // own edits would be reported as changes made by others.
    for (int m = 1; m <= 12; ++m)
        if (!TakieSame(s.tabela.miesiac(m), naDysku.miesiac(m))) nazwy << s.wiersze[static_cast<std::size_t>(m - 1)].nazwa;
    return nazwy;
}

}  // namespace

const OpisEdytoraNumeracji& OpisNumeracjiRachunkow() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const OpisEdytoraNumeracji opis = [] {
        OpisEdytoraNumeracji o{RodzajNumeru::FakturaSprzedazy};
        o.nazwaOkna = QStringLiteral("frmNumeracjaRachunkow");
        o.tytul = QStringLiteral("Numeracja faktur sprzedaży w ");
        o.miesiace = MiesiaceSystemu();
        o.etykieta = QStringLiteral("Numeracja miesięczna = m , ciągła = c");
        o.przyciskZapisu = QStringLiteral("&Zapisz zmiany");
        o.pytaniePoczatkowy = QStringLiteral("Wpisz nowy nr początkowy !");
        o.tytulPoczatkowy = QStringLiteral("Zmiana nr początkowego!");
        o.pytanieKoncowy = QStringLiteral("Wpisz nowy nr końcowy !");
        o.tytulKoncowy = QStringLiteral("Zmiana nr końcowego!");
        o.pytanieKodu = QStringLiteral("Wpisz kod numeracji m lub c !");
        o.tytulKodu = QStringLiteral("Zmiana kodu numeracji !");
        return o;
    }();
    return opis;
}

OpisEdytoraNumeracji OpisNumeracjiDokumentu(RodzajNumeru licznik, const QString& nazwaOkna, const QString& skrot,
                                            const QString& etykieta) {
    // Starts from a copy of the invoice description, so month names, the questions for numbers and
    // code and the save button's text carry over unless replaced below.
    OpisEdytoraNumeracji o = OpisNumeracjiRachunkow();
    o.licznik = licznik;
    o.nazwaOkna = nazwaOkna;
    o.tytul = QStringLiteral("Numeracja ") + skrot + QStringLiteral(" w ");
    o.etykieta = etykieta;
    o.nazwaPrzyciskuKoniec = QStringLiteral("Command1");
    o.tytulPoczatkowy = QStringLiteral("Zmiana nr pocztątkowego!");
    o.tytulKoncowy = QStringLiteral("Zmiana nr koncowego!");
    // With this set, ZapiszEdytorNumeracji asks before it writes anything, and with the message
    // below it confirms a finished save.
    o.pytaniePrzedZapisem = KomunikatEdytora{QStringLiteral("Czy chcesz dokonać zmian w numeracji ") + skrot +
                                                 QStringLiteral(" ?"),
                                             QStringLiteral("Zmiana numeracji ") + skrot};
    o.komunikatPoZapisie = KomunikatEdytora{QStringLiteral("Zmiany zapisane"), QString()};
    return o;
}

std::optional<int> NumerZKomorki(const QString& tekst) {
    const QString t = tekst.trimmed();
    // The trimmed text's own length is the upper limit on digits, so the whole text must be
    // digits: " 12 " gives 12, "12a" gives nothing.
    const std::optional<int> n = LiczbaZCyfr(t, 1, static_cast<int>(t.size()));
    // The upper limit is checked separately, because the digit count alone does not bound the
    // value.
    if (!n || *n > kNajwyzszyNumer) return std::nullopt;
    return n;
}

bool PoprawnyKodNumeracji(const QString& tekst) {
    // Capitals are accepted, but blanks are not trimmed: "M" passes and " m" does not.
    const QString t = tekst.toLower();
    return t.isEmpty() || t == u"m" || t == u"c";
}

// On failure the grid comes back with `wczytana` false, which the editing and saving functions
// check first.
SiatkaNumeracji OtworzEdytorNumeracji(const AppState& stan, const OpisEdytoraNumeracji& opis, Dialogs& dialogs) {
    SiatkaNumeracji s;
    const QString data = stan.data.DataListy.trimmed();
    s.rok = data.right(4);
    // The names are filled before anything can fail, so the window can show its months even
    // without a table.
    for (int m = 1; m <= 12; ++m) s.wiersze[static_cast<std::size_t>(m - 1)].nazwa = opis.miesiace[static_cast<std::size_t>(m - 1)];
    // The year comes from the working date; without one no table is named.
    if (!QDate::fromString(data, QStringLiteral("dd-MM-yyyy")).isValid()) {
        dialogs.Komunikat(QStringLiteral("Brak daty pracy - nie wiadomo, którego roku numerację pokazać !"), Przyciski::OK,
                          Ikona::Krytyczna, kTytulPoprawy);
        return s;
    }
    try {
        // One table holds all twelve months, so month 1 is enough to find it.
        const MiejsceNumeru miejsce = MiejsceNumeruMiesiaca(stan, opis.licznik, data.right(2), 1);
        s.tabela = OtworzTabeleNumeracji(miejsce, stan);
        // Found again: a table just made may have made its folder too.
        s.miejsce = MiejsceNumeruMiesiaca(stan, opis.licznik, data.right(2), 1);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1);
        return s;
    }
    for (int m = 1; m <= 12; ++m) {
        WierszNumeracji& w = s.wiersze[static_cast<std::size_t>(m - 1)];
        // The new row is built complete, with the name already in the grid, before it replaces the
        // old one.
        w = Wiersz(s.tabela.miesiac(m), w.nazwa);
    }
    // December's code is the one offered for filling all rows, with "m" when it is empty.
    const QString grudzien = s.wiersze[11].kod;
    s.kodDoWszystkich = grudzien.isEmpty() ? QStringLiteral("m") : grudzien;
    // Set last, so an early return above leaves the grid closed to changes.
    s.wczytana = true;
    return s;
}

QString TytulEdytoraNumeracji(const OpisEdytoraNumeracji& opis, const SiatkaNumeracji& siatka) {
    return opis.tytul + siatka.rok + QStringLiteral("r.");
}

// Rows count from 1 here and the editable columns are 2 for the first number, 3 for the last and 4
// for the code. True means that the grid was changed; the file is not touched.
bool ZmienKomorkeNumeracji(SiatkaNumeracji& s, const OpisEdytoraNumeracji& opis, int wiersz, int kolumna,
                           Dialogs& dialogs) {
    if (!s.wczytana || wiersz < 1 || wiersz > 12) return false;
    WierszNumeracji& w = s.wiersze[static_cast<std::size_t>(wiersz - 1)];
    const QString pozycja = QStringLiteral(" pozycja ") + QString::number(wiersz);
    const QString miesiac = QString::number(wiersz) + u'.' + w.nazwa;
    if (kolumna == 2 || kolumna == 3) {
        QString& komorka = kolumna == 2 ? w.poczatek : w.koniec;
        const QString pytanie = (kolumna == 2 ? opis.pytaniePoczatkowy : opis.pytanieKoncowy) + u'\n' + miesiac +
                                QStringLiteral("\nNumer zmieniany = ") + komorka;
        const std::optional<QString> odp =
            dialogs.Zapytaj(pytanie, (kolumna == 2 ? opis.tytulPoczatkowy : opis.tytulKoncowy) + pozycja);
        // A cancelled question, an empty answer and "0" leave the cell as it was, without a
        // message.
        if (!odp || odp->isEmpty() || *odp == u"0") return false;
        if (!NumerZKomorki(*odp)) {
            dialogs.Komunikat(QStringLiteral("Numer musi być liczbą całkowitą od 0 do %1 !").arg(kNajwyzszyNumer),
                              Przyciski::OK, Ikona::Krytyczna, kTytulPoprawy);
            return false;
        }
        // Kept as typed; TabelaZSiatki turns it into a number when the grid is saved.
        komorka = *odp;
        return true;
    }
    if (kolumna == 4 && ZKodem(opis)) {
        const QString pytanie =
            opis.pytanieKodu + u'\n' + miesiac + QStringLiteral("\nwartość zmieniana = ") + w.kod;
        const QString odp = dialogs.Zapytaj(pytanie, opis.tytulKodu + pozycja).value_or(QString()).toLower();
        // A description with `kodDowolny` takes codes other than "m" and "c", so the check is
        // skipped for it.
        if (!opis.kodDowolny && !PoprawnyKodNumeracji(odp)) {
            dialogs.Komunikat(QStringLiteral("Kod numeracji: m - miesięczna, c - ciągła lub pusty !"), Przyciski::OK,
                              Ikona::Krytyczna, kTytulPoprawy);
            return false;
        }
        w.kod = odp;
        return true;
    }
    return false;
}

// Changes the twelve cells in the grid only; they reach the file through ZapiszEdytorNumeracji,
// and only for a counter that has a code.
bool WstawKodDoWszystkich(SiatkaNumeracji& s, const QString& kod, Dialogs& dialogs) {
    if (!s.wczytana) return false;
    if (!PoprawnyKodNumeracji(kod)) {
        dialogs.Komunikat(QStringLiteral("Kod numeracji: m - miesięczna, c - ciągła lub pusty !"), Przyciski::OK,
                          Ikona::Krytyczna, kTytulPoprawy);
        return false;
    }
    for (WierszNumeracji& w : s.wiersze) w.kod = kod;
    return true;
}

bool ZapiszEdytorNumeracji(SiatkaNumeracji& s, const OpisEdytoraNumeracji& opis, Dialogs& dialogs,
                           const PunktPrzepisania& przedZamiana) {
    if (!s.wczytana) return false;
    if (opis.pytaniePrzedZapisem &&
        dialogs.Komunikat(opis.pytaniePrzedZapisem->tekst, Przyciski::OKAnuluj, Ikona::Brak,
                          opis.pytaniePrzedZapisem->tytul) != Odpowiedz::OK)
        return false;
    // Built before the lock is taken, from the cells as they stand now.
    const TabelaNumeracji nowa = TabelaZSiatki(s, ZKodem(opis));
    int krok = 1;
    try {
        // The same lock object serves the comparison and the rewriting, so the table compared is
        // the one that gets replaced.
        BlokadaZapisu blokada(s.miejsce.tabela);
        krok = 2;
        // With no file on the disk there is nothing to compare, and the table is simply written.
        if (blokada.istnieje()) {
            const TabelaNumeracji naDysku = CzytajTabeleNumeracji(blokada.czytaj(), nowa.zKodem, s.miejsce.tabela);
            const QStringList zmienione = ZmienioneMiesiace(s, naDysku);
            // An answer other than Tak leaves the file as it is and keeps the edits in the grid,
            // so the user can still save later.
            if (!zmienione.isEmpty() &&
                dialogs.Komunikat(QStringLiteral("Od otwarcia okna zmieniono w zbiorze numeracji miesiące: ") +
                                      zmienione.join(QStringLiteral(", ")) +
                                      QStringLiteral(".\nZapisać numerację z okna w miejsce tych zmian ?"),
                                  Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Numeracja zmieniona !")) !=
                    Odpowiedz::Tak)
                return false;
        }
        // The step number is passed to the error message and tells a failure of the writing (3)
        // from one of the locking (1) or of the comparison (2).
        krok = 3;
        blokada.przepisz(s.miejsce.nazwaTymczasowa, ZapiszTabeleNumeracji(nowa), przedZamiana);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok);
        return false;
    }
    // The saved table becomes the new basis for comparison; without this the next save from the
    // same window would report the user's own changes.
    s.tabela = nowa;
    if (opis.komunikatPoZapisie)
        dialogs.Komunikat(opis.komunikatPoZapisie->tekst, Przyciski::OK, Ikona::Informacja,
                          opis.komunikatPoZapisie->tytul);
    return true;
}
