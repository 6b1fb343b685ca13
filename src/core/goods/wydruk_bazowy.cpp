/*
 * Prints the goods grid as a stocktaking list or as a write-off protocol, works out how many pages
 * the stocktaking takes, and writes the day's stocktaking file from the same grid. Both printouts
 * run as a callback inside Drukuj, which ends or cancels the job, and lay out their lines through
 * one WydrukBazowy. There sprawdz has to run first, because it fills the numbers that wiersze and
 * wartoscWidoku read; naglowek, wiersze and zamkniecie then follow. The page number lives in the
 * shared AppState, not in the class, so a caller sets it before the first naglowek.
 */
#include "core/goods/wydruk_bazowy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/remanent.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

namespace K = KolumnaBazowa;

const QString kMargines(6, u' ');
// The columns are 6, 43, 12, 12 and 13 characters wide between the marks. The widths in wiersze
// repeat these numbers, so a change to one needs the same change in the other and in the lines
// below.
const QString kLinijka = QStringLiteral(
    "!------!-------------------------------------------!------------!------------!-------------!");
const QString kTytuly = QStringLiteral(
    "! L.p  ! Nazwa towaru                              !Cena        !Ilość       ! Wartość     !");
const QString kZamkniecie = QStringLiteral(
    "!======!===========================================!============!============!=============!");
const QString kGlowaRazem = QStringLiteral(
    "!  X   !                      X                    !     X      !     X      !Razem wartość!");
// Stops after the fourth column: zamkniecie adds the total, 13 wide, and the closing mark.
const QString kRazem = QStringLiteral("!  X   !                      X                    !     X      !     X      !");

// The printed text of a number: a blank before one that is not negative, a decimal point, no zero before
// the point of a number below 1 (12.5, .5, -.5).
QString LiczbaWydruku(double x) {
    // The value goes through float, so about seven significant digits survive. The comma has to
    // become a point before the tests below, which look for "0." and "-0."; a plain 0 matches
    // neither and prints as " 0".
    QString t = TekstLiczbyPojedynczej(static_cast<float>(x));
    t.replace(u',', u'.');
    if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
    else if (t.startsWith(QStringLiteral("-0."))) t.remove(1, 1);
    return x < 0 ? t : u' ' + t;
}

// The grid column an extra-column choice shows and its heading; column 0 for none.
struct Dodatkowa {
    int kolumna = 0;
    QString naglowek;
};
// The choice is compared by its exact text, so the names here must stay the same as in
// PozycjeDodatkowejKolumnyBazowej; an unmatched one prints no extra column. The headings are
// padded to 11 characters to fit the 11 dashes naglowek adds to the rule.
Dodatkowa KolumnaDodatkowa(const QString& wybor) {
    if (wybor == u"Nr Katalogowy") return {K::Kod, QStringLiteral("Nr Katalogo")};
    if (wybor == u"Nr Faktury") return {K::NrFaktury, QStringLiteral("Nr Faktury ")};
    if (wybor == u"Nr PKWiU") return {K::PKWiU, QStringLiteral("Nr PKWiU   ")};
    if (wybor == u"Dostawca") return {K::Kontrahent, QStringLiteral("Dostawca   ")};
    if (wybor == u"Data zakupu") return {K::DataZakup, QStringLiteral("Data zakupu")};
    return {};
}

// The wording has to agree with the price column sprawdz picks from the same flag: BruttoS for
// true, NettoZak for false.
QString SlowaCen(bool brutto) { return brutto ? QStringLiteral("brutto sprzedaży !") : QStringLiteral("netto zakupu !"); }

// The quantity and price of a row as the printouts read them; nothing when a cell is no number.
struct Liczby {
    float ilosc = 0, cena = 0;
};
// A blank cell counts as 0, so its row is later passed over and does not stop the work; only a
// text that cannot be read as a number gives nullopt.
std::optional<float> LiczbaKomorki(const QString& tekst) {
    QString t = tekst.trimmed();
    if (t.isEmpty()) return 0.0f;
    PrzecinekNaKropke(t);
    const auto x = LiczbaZKropka(t, Przecinek::JakKropka);
    if (!x) return std::nullopt;
    return static_cast<float>(*x);
}

// One printout in progress. It keeps references to the grid, the order and the printer, so these
// must outlive it, and its position number, line count and total run on from page to page.
class WydrukBazowy {
public:
    WydrukBazowy(AppState& stan, const SiatkaBazowa& s, const ZamowienieWydrukuBazowego& z, Printer& p)
        : stan_(stan), s_(s), z_(z), p_(p), dodatkowa_(KolumnaDodatkowa(z.dodatkowa)) {}

    // Every row from `od` read first: a cell that is no number is named and nothing is printed.
    bool sprawdz(int od, Dialogs& dialogs, const QString& tytul) {
        // The numbers are sized for the whole view, with grid row r at index r - 1. Rows before
        // `od` would stay 0 and drop out of wartoscWidoku, which is why the callers pass 1 even
        // when printing starts further on.
        liczby_.assign(s_.wiersze().size(), {});
        for (int r = std::max(od, 1); r <= s_.liczbaWierszy(); ++r) {
            const WierszBazowy& w = s_.wiersz(r);
            const int kolumnaCeny = z_.cenyBrutto ? K::BruttoS : K::NettoZak;
            // Both cells are tested whatever the quantity, so a text in the price column stops the
            // printout even for a row with quantity 0 that would not be printed.
            for (const int k : {K::Ilosc, kolumnaCeny}) {
                const auto x = LiczbaKomorki(w.komorka(k));
                if (!x) {
                    dialogs.Komunikat(QStringLiteral("Pozycja ") + QString::number(r) + QStringLiteral(" (") +
                                          w.komorka(K::Nazwa) + QStringLiteral(") ma w kolumnie ") +
                                          NaglowkiSiatkiBazowej()[k].trimmed() + QStringLiteral(" tekst \"") +
                                          w.komorka(k) + QStringLiteral("\", który nie jest liczbą - wydruk nie został wykonany !"),
                                      Przyciski::OK, Ikona::Krytyczna, tytul);
                    return false;
                }
                (k == K::Ilosc ? liczby_[r - 1].ilosc : liczby_[r - 1].cena) = *x;
            }
        }
        return true;
    }

    void tytul(const QString& pogrubiony) {
        p_.Linia(QString());
        p_.Czcionka(QStringLiteral("Courier New"), 12);
        p_.Linia(QString(41, u' ') + stan_.wlasna.MiejscowoscFirmy + u' ' + stan_.data.DataListy);
        p_.Linia(kMargines + stan_.wlasna.NazwaFirmy + u' ' + stan_.wlasna.NazwiskoWlasciciela + u' ' +
                 stan_.wlasna.ImieWlasciciela);
        // The indent goes out before bold and underline are switched on, so the line under the
        // title does not run through the blanks. Underline is left on; the caller turns it off.
        p_.Tekst(QString(16, u' '));
        p_.Czcionka(QStringLiteral("Courier New"), 12, true);
        p_.Podkreslenie(true);
        p_.Linia(pogrubiony);
    }

    // Leaves the font at size 8, in which the rows that follow are printed; wiersze calls this
    // again after each page break.
    void naglowek() {
        p_.Czcionka(QStringLiteral("Courier New"), 12);
        p_.Linia(QString());
        p_.Linia(QStringLiteral("   Grupa ") + QString(41, u' ') + QStringLiteral("Zapisy strona ") +
                 LiczbaWydruku(stan_.druk.NumerStrony) + u' ');
        p_.Czcionka(QStringLiteral("Courier New"), 8);
        p_.Linia(QString());
        const QString linijka = dodatkowa_.kolumna ? kLinijka + QStringLiteral("-----------!") : kLinijka;
        p_.Linia(kMargines + linijka);
        p_.Linia(kMargines + kTytuly + (dodatkowa_.kolumna ? dodatkowa_.naglowek + u'!' : QString()));
        p_.Linia(kMargines + linijka);
    }

    // The rows from `od` whose quantity is not 0 (and, for the protocol, whose price is above 0).
    void wiersze(int od, bool tylkoZCena) {
        for (int r = std::max(od, 1); r <= s_.liczbaWierszy(); ++r) {
            const Liczby& l = liczby_[r - 1];
            // A row passed over takes no position number, so the printed numbers can fall behind
            // the grid's rows. A negative quantity is printed and lowers the total.
            if (l.ilosc == 0 || (tylkoZCena && !(l.cena > 0))) continue;
            const WierszBazowy& w = s_.wiersz(r);
            ++lp_;
            // Each row is rounded before it is added, so the total is the sum of the row values as
            // rounded, not a rounding of the exact sum. The product is taken in double and
            // narrowed to float only afterwards.
            const float wartosc = ZaokraglijKwote(static_cast<double>(l.ilosc) * l.cena);
            razem_ += wartosc;
            // The name is cut or padded to exactly 43 characters to keep the marks in line. The
            // quantity is printed as the cell's own text, while the price is printed from the
            // number read.
            QString linia = kMargines + u'!' + DoPrawej(LiczbaWydruku(lp_), 6) + u'!' +
                            w.komorka(K::Nazwa).left(43).leftJustified(43, u' ') + u'!' +
                            DoPrawej(LiczbaWydruku(l.cena), 12) + u'!' + DoPrawej(w.komorka(K::Ilosc), 12) + u'!' +
                            DoPrawej(LiczbaWydruku(wartosc), 13) + u'!';
            // The last 10 characters are kept, so a 14-character entry loses its first 4; with the
            // blank before the mark the column is 11 wide.
            if (dodatkowa_.kolumna) linia += DoPrawej(w.komorka(dodatkowa_.kolumna).right(10), 10) + QStringLiteral(" !");
            p_.Linia(linia);
            // The count starts at 0 on the first page and at 1 on later ones, so the first page
            // takes 80 rows and the others 79. The break comes as soon as a page is full, so with
            // exactly 80 rows the closing lines stand on a second page under a new heading.
            if (++naStronie_ == 80) {
                p_.Linia(kMargines + (dodatkowa_.kolumna ? kZamkniecie + QStringLiteral("===========!") : kZamkniecie));
                naStronie_ = 1;
                // Raised before naglowek, which prints it.
                ++stan_.druk.NumerStrony;
                p_.NowaStrona();
                naglowek();
            }
        }
    }

    void zamkniecie(double suma, const QString& spis) {
        p_.Linia(kMargines + kZamkniecie);
        p_.Linia(kMargines + kGlowaRazem);
        p_.Linia(kMargines + kZamkniecie);
        p_.Linia(kMargines + kRazem + DoPrawej(LiczbaWydruku(suma), 13) + u'!');
        p_.Linia(kMargines + kZamkniecie);
        p_.Linia(QString());
        // The closing sentence ends with the last position number, or with none while lp_ is still
        // 0.
        p_.Linia(kMargines + spis + stan_.firma.SkrotFirmyWybranej + QStringLiteral(" na dzień w ") +
                 stan_.data.DataListy + QStringLiteral("r. zakończono na pozycji ") +
                 (lp_ > 0 ? DoPrawej(LiczbaWydruku(lp_), 6) : QString()));
        p_.Linia(QString());
        p_.Linia(QString());
        p_.Linia(kMargines + QStringLiteral(" Sporządził : ") + stan_.parametry.WystawiajacyImie + u' ' +
                 stan_.parametry.WystawiajacyNazwisko);
    }

    // The value of the whole view in the chosen prices.
    double wartoscWidoku() const {
        // Rounds row by row and adds in float just as wiersze does, so for a full stocktaking
        // printout both ways give the same sum. The price is not tested, so this total would not
        // suit the protocol.
        float suma = 0;
        for (const Liczby& l : liczby_)
            if (l.ilosc != 0) suma += ZaokraglijKwote(static_cast<double>(l.ilosc) * l.cena);
        return suma;
    }

    void poczatekNumeracji(int lp) { lp_ = lp; }
    double razem() const { return razem_; }

private:
    AppState& stan_;
    const SiatkaBazowa& s_;
    const ZamowienieWydrukuBazowego& z_;
    Printer& p_;
    Dodatkowa dodatkowa_;
    std::vector<Liczby> liczby_;
    // lp_ is the number last given to a row, raised before the row is printed; naStronie_ is the
    // count that triggers the page break.
    int lp_ = 0, naStronie_ = 0;
    float razem_ = 0;
};

// The document ended and taken by the printer; a failure is named and the job dropped.
bool Zakoncz(Printer& p, Dialogs& dialogs) {
    p.Koniec();
    if (p.Przyjety()) return true;
    PokazBlad(dialogs, Blad(NumerBledu::BladDrukarki, OpisBledu(NumerBledu::BladDrukarki)), 1);
    return false;
}

// `druk` returns false when the user gives up or a check has already shown its message, so the job
// is cancelled silently. A Blad is shown here, after the job is cancelled; other exceptions pass
// through to the caller. True means that the printer accepted the finished job.
template <class Druk>
bool Drukuj(Printer& p, Dialogs& dialogs, Druk druk) {
    try {
        if (!druk()) {
            p.Anuluj();
            return false;
        }
        return Zakoncz(p, dialogs);
    } catch (const Blad& b) {
        p.Anuluj();
        PokazBlad(dialogs, b, 1);
        return false;
    }
}

}  // namespace

const QStringList& PozycjeDodatkowejKolumnyBazowej() {
    static const QStringList p = {QStringLiteral("Bez poz dodatkowych"), QStringLiteral("Nr Katalogowy"),
                                  QStringLiteral("Nr Faktury"),          QStringLiteral("Nr PKWiU"),
                                  QStringLiteral("Dostawca"),            QStringLiteral("Data zakupu")};
    return p;
}

// Yes prints from a chosen position without the title, No prints the whole list with it. The
// questions and sprawdz come before the first line, so giving up leaves nothing printed.
bool DrukujStanMagazynu(AppState& stan, const SiatkaBazowa& s, const ZamowienieWydrukuBazowego& z, Dialogs& dialogs,
                        Printer& drukarka) {
    return Drukuj(drukarka, dialogs, [&] {
        if (!SprawdzDrukarke(dialogs)) return false;
        const QString tytul = QStringLiteral("Drukowanie remanentu!");
        if (dialogs.Komunikat(QStringLiteral("Wybrano druk towarów wg cen ") + SlowaCen(z.cenyBrutto),
                              Przyciski::OKAnuluj, Ikona::Brak, tytul) == Odpowiedz::Anuluj)
            return false;
        const QString cr(u'\r');
        const Odpowiedz ostatnia = dialogs.Komunikat(
            QStringLiteral(" Czy chesz wydrukowac tylko ostanią stronę ") + cr +
                QStringLiteral(" Tak = Tylko ostatnia strona ") + cr + QStringLiteral(" NIE = Cały stan magazynu ") + cr +
                QStringLiteral(" Anuluj = Rezygnacja z drukowania"),
            Przyciski::TakNieAnuluj, Ikona::Brak, QStringLiteral("Druk ostatniej strony"));
        if (ostatnia == Odpowiedz::Anuluj) return false;
        WydrukBazowy w(stan, s, z, drukarka);
        int od = 1;
        if (ostatnia == Odpowiedz::Tak) {
            const auto odp = dialogs.Zapytaj(QStringLiteral("Podaj nr pozycji od ktorej drukować ostatnią stronę ") + cr +
                                                 QStringLiteral(" Ilość stron =") + s.tekstStron,
                                             QStringLiteral("Drukowanie ostatniej strony Remanentu "), QStringLiteral("Nr"));
            if (!odp || odp->isEmpty()) return false;
            const double n = LiczbaNaPoczatku(*odp, Przecinek::JakKropka);
            if (n == 7) return false;
            // The fraction is dropped. A result below 1 makes wiersze start at row 1, and the
            // closing total is then that of the rows printed.
            od = static_cast<int>(n);
            // Checked from row 1, not from `od`, because the closing total covers the whole view.
            if (!w.sprawdz(1, dialogs, tytul)) return false;
            w.poczatekNumeracji(od);
            // The page takes its number from the grid's page-count text, so the last page carries
            // the number of pages.
            stan.druk.NumerStrony = static_cast<int>(std::nearbyint(LiczbaNaPoczatku(s.tekstStron, Przecinek::JakKropka)));
        } else {
            if (!w.sprawdz(1, dialogs, tytul)) return false;
            stan.druk.NumerStrony = 1;
            w.tytul(QStringLiteral("Remanent towarów wg cen ") + SlowaCen(z.cenyBrutto) + QStringLiteral(" w ") +
                    stan.firma.SkrotFirmyWybranej);
            // tytul leaves underline and bold on; both are reset before the table.
            drukarka.Podkreslenie(false);
            drukarka.Czcionka(QStringLiteral("Courier New"), 12);
        }
        w.naglowek();
        w.wiersze(od, false);
        // The last page closes with the value of the whole view, not of its own rows.
        w.zamkniecie(ostatnia == Odpowiedz::Tak && od > 0 ? w.wartoscWidoku() : w.razem(), QStringLiteral(" Remanent w "));
        return true;
    });
}

bool DrukujProtokol(AppState& stan, const SiatkaBazowa& s, const ZamowienieWydrukuBazowego& z, Dialogs& dialogs,
                    Printer& drukarka) {
    return Drukuj(drukarka, dialogs, [&] {
        if (!SprawdzDrukarke(dialogs)) return false;
        QString tytul;
        if (s.widok() == WidokBazowy::Przecenione) tytul = QStringLiteral("Drukowanie protokołu kasacji !");
        else if (s.widok() == WidokBazowy::Pozostale) tytul = QStringLiteral("Drukowanie protokołu przeceny !");
        // Only the two views named above ask for confirmation; for another view the title stays
        // empty, the printing starts without a question and the check uses a general title.
        if (!tytul.isEmpty() &&
            dialogs.Komunikat(QStringLiteral("Wybrano druk towarów wg cen ") + SlowaCen(z.cenyBrutto),
                              Przyciski::OKAnuluj, Ikona::Brak, tytul) == Odpowiedz::Anuluj)
            return false;
        WydrukBazowy w(stan, s, z, drukarka);
        if (!w.sprawdz(1, dialogs, tytul.isEmpty() ? QStringLiteral("Drukowanie protokołu") : tytul)) return false;
        stan.druk.NumerStrony = 1;
        w.tytul(QStringLiteral("Protokół skasowanych towarów które ze względu na termin "));
        drukarka.Podkreslenie(false);
        drukarka.Linia(QStringLiteral("               straciły wartość handlową."));
        drukarka.Linia(QStringLiteral("               wg cen ") + SlowaCen(z.cenyBrutto));
        drukarka.Czcionka(QStringLiteral("Courier New"), 12);
        w.naglowek();
        // Rows without a price above 0 are left out, so the total below is razem(), the sum of the
        // rows printed, and not the value of the view.
        w.wiersze(1, true);
        w.zamkniecie(w.razem(), QStringLiteral(" Spis dla  "));
        for (const QString& l : {QString(), QString(), QStringLiteral(" Komisja w składzie : "),
                                 QStringLiteral(" 1)Nazwisko i imie - podpis ......................................................."),
                                 QString(),
                                 QStringLiteral(" 2)Nazwisko i imie - podpis ......................................................."),
                                 QString(), QString(), QString(),
                                 QStringLiteral(" Uwagi dodatkowe ....................................................................")})
            drukarka.Linia(l);
        return true;
    });
}

// Counts the records of the goods file, not the rows of the view, and includes those with quantity
// 0, so the printout may come out shorter. An empty path or an error gives 0.
int IleStronRemanentu(const AppState&, const SiatkaBazowa& s, Dialogs& dialogs) {
    try {
        if (s.plik().pusta()) return 0;
        const int n = ZliczZbior<Towar>(CzytajPlikJesliJest(s.plik())).rekordy;
        // Rounds up to pages of 79, which also fits the longer first page: 79 records give 157 /
        // 79 = 1, 80 give 158 / 79 = 2, the second page holding only the closing lines, and 159
        // give 237 / 79 = 3.
        return (n + 78) / 79;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladTowarow());
        return 0;
    }
}

// The lines are gathered in memory first and written only when each row has passed, so a bad
// quantity leaves the stocktaking file untouched.
bool WykonajRemanentDnia(const AppState& stan, const SiatkaBazowa& s, Dialogs& dialogs) {
    if (dialogs.Komunikat(QStringLiteral("Wykonanie remanentu "), Przyciski::OKAnuluj, Ikona::Brak,
                          QStringLiteral("Wykonanie zbioru remanentu na dzien ") + stan.data.DataListy) != Odpowiedz::OK)
        return false;
    const QString tytul = QStringLiteral("Wykonanie remanentu ");
    // A grid read only in part would give a stocktaking with goods left out, so it is refused.
    if (!s.calosc()) {
        dialogs.Komunikat(QStringLiteral("Zbiór nie został wczytany w całości - remanent nie został wykonany !"),
                          Przyciski::OK, Ikona::Krytyczna, tytul);
        return false;
    }
    std::vector<Remanent> linie;
    linie.reserve(s.wiersze().size());
    for (int r = 1; r <= s.liczbaWierszy(); ++r) {
        const WierszBazowy& w = s.wiersz(r);
        const auto ilosc = LiczbaKomorki(w.komorka(K::Ilosc));
        if (!ilosc) {
            dialogs.Komunikat(QStringLiteral("Pozycja ") + QString::number(r) + QStringLiteral(" (") + w.komorka(K::Nazwa) +
                                  QStringLiteral(") ma ilość \"") + w.komorka(K::Ilosc) +
                                  QStringLiteral("\", która nie jest liczbą - remanent nie został wykonany !"),
                              Przyciski::OK, Ikona::Krytyczna, tytul);
            return false;
        }
        // Goods with no stock are left out, a blank quantity cell included, since LiczbaKomorki
        // reads it as 0.
        if (*ilosc == 0) continue;
        // The cells go in as the texts the grid shows, not as the number just read, and the price
        // is the net purchase one whatever prices a printout was made in.
        linie.push_back({Item::Tekst(w.komorka(K::Kontrahent)), Item::Tekst(w.komorka(K::Nazwa)),
                         Item::Tekst(w.komorka(K::NettoZak)), Item::Tekst(w.komorka(K::Ilosc)),
                         Item::Tekst(w.komorka(K::DataZakup)), Item::Tekst(w.komorka(K::GrTowarow))});
    }
    try {
        // The date in the application state chooses the file, the same date the confirmation above
        // shows.
        ZapiszRemanent(SciezkaRemanentu(KatalogFirmy(stan), stan.data.DataListy), linie);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2, BladTowarow());
        return false;
    }
    return true;
}
