/*
 * Carries the commands of the ledger month window: adding, sorting, editing, checking and deleting
 * entries of one month file, with the grid model kept in step. A command that writes the file
 * first validates the boxes and the month, then takes a hold on the file, reads it again under
 * that hold, and writes only if it still agrees with what the grid showed. Rows with a negative
 * `pozycjaWPliku` were pulled into the grid and are not in the file yet; they survive reloads and
 * reach the file through sorting. Editing is a pair of calls: loading a row returns the entry
 * being edited, and saving requires it.
 */
#include "core/books/wpisy_fk.h"

#include "core/books/edycja_wpisu.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/formats/dziennik_fk.h"
#include "core/formats/ksiega_miesieczna.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kTytulWpisu = QStringLiteral("Wpis pozycji do ksiegi !");
const QString kTytulZmian = QStringLiteral("Zapis zmian");
const QString kTytulUsuwania = QStringLiteral("Usuwanie wpisu");

// The amount fields a sorted month keeps with a decimal comma, and those the save of a change does.
constexpr int kPolaSortowania[] = {7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
// Unlike the sorting list, this one leaves out fields 18, 23, 24 and 29, the rate-D and exempt
// nets of both groups.
constexpr int kPolaZapisuZmian[] = {7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 25, 26, 27, 28};
// The fields of the rate boxes, first column top to bottom (txt22 ... txtZw), then the second.
constexpr int kPolaKolumny1[6] = {22, 21, 20, 19, 18, 23};
// Position i means the same rate in both lists and in Kolumna1 and Kolumna2: rate A, 22 %, B, C,
// D, exempt. Changing the order in one place would file nets under a wrong rate.
constexpr int kPolaKolumny2[6] = {28, 27, 26, 25, 24, 29};

double v(const QString& t) { return LiczbaZKropkaLubPrzecinkiem(t); }
double v(const PoleKwoty& p) { return v(p.tekst); }
// Reads the field's bytes directly, without making a text for it.
double v(const WpisKsiegi& w, int n) { return LiczbaZKropkaLubPrzecinkiem(w.pole(n).wartoscBajty()); }
// An empty amount box is stored as "0", so fields 7 to 13 of a written entry hold a figure.
QString Zero(const PoleKwoty& p) { return p.tekst.isEmpty() ? QStringLiteral("0") : p.tekst; }

// The amount boxes of fields 7 to 13, in field order.
template <class Ramka>
auto KwotyPol(Ramka& f) {
    // The index is the field number less 7, and callers write `7 + i` on that basis. Wages come
    // before other expenses here because they are fields 12 and 13. Being a template, it gives
    // writable pointers for a writable frame and const ones for a const frame.
    return std::array{&f.txtPrzychody, &f.txtPozostalePrzychody, &f.txtZakupy, &f.txtKosztyUboczneZakupu,
                      &f.txtKosztyReklamy, &f.txtWynagrodzenia, &f.txtPozostaleKoszty};
}
std::array<const PoleKwoty*, 6> Kolumna1(const RamkaWpisuFK& f) {
    return {&f.txt22, &f.txt12, &f.txt7, &f.txt3, &f.txt0, &f.txtZw};
}
std::array<const PoleKwoty*, 6> Kolumna2(const RamkaWpisuFK& f) {
    return {&f.txtK22, &f.txtK12, &f.txtK7, &f.txtK3, &f.txtK0, &f.txtKzW};
}

// Sales or other revenue beside purchases, other expenses, side costs or representation: one entry holds one side.
bool SprzedazIZakup(double przychod, double zakup, Dialogs& dialogs) {
    // Both sides must be above zero to count as a clash, so a negative correction on one side
    // beside a positive amount on the other passes.
    if (!(przychod > 0 && zakup > 0)) return false;
    dialogs.Komunikat(QStringLiteral(" Błąd wpisu - nie może być w jednej pozycji sprzedaz i zakup "), Przyciski::OK,
                      Ikona::Krytyczna, QStringLiteral(" popraw !"));
    return true;
}
bool SprzedazIZakupRamki(const RamkaWpisuFK& f, Dialogs& dialogs) {
    // Wages are not part of the purchase side, so a sale beside wages is not refused by this rule.
    return SprzedazIZakup(v(f.txtPrzychody) + v(f.txtPozostalePrzychody),
                          v(f.txtZakupy) + v(f.txtPozostaleKoszty) + v(f.txtKosztyUboczneZakupu) + v(f.txtKosztyReklamy),
                          dialogs);
}

// A writer of the window's month refuses while the boxes or the working date show another month, or while
// the journal did not read whole.
bool MoznaPisacFK(const AppState& stan, const MiesiacFK& m, const ModelDziennikaFK& model, Dialogs& dialogs,
                  const QString& tytul) {
    // The window's period is checked against both the boxes and the working date, since either may
    // have changed after the journal was loaded.
    const QString odmowa = OdmowaZapisuFK(m.okres, m.txtMM, m.txtRRRR, stan.data.DataListy);
    if (!odmowa.isEmpty()) {
        dialogs.Komunikat(odmowa, Przyciski::OK, Ikona::Krytyczna, tytul);
        return false;
    }
    // A broken read means the grid holds just part of the month; rewriting the file from such a
    // state would lose the entries after the break. Zero means the journal was read whole.
    if (model.rekordPrzerwania != 0) {
        dialogs.Komunikat(QStringLiteral(" Plik %1 nie czyta się w całości od pozycji %2 - nic nie zostanie zapisane. "
                                         "Popraw plik i otwórz księgę ponownie. ")
                              .arg(m.dziennik.plik.nazwa())
                              .arg(model.rekordPrzerwania),
                          Przyciski::OK, Ikona::Krytyczna, tytul);
        return false;
    }
    return true;
}

// The display form of an entry: a decimal comma in fields 7 to 13 and in the taxed rate fields, the purchases
// in "#######0.00"; the rate D and exempt fields as typed.
WpisKsiegi PostacWyswietlana(WpisKsiegi w) {
    // Only items that are texts are converted, so a field left unset stays unset.
    for (int n : {7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 25, 26, 27, 28})
        if (w.pole(n).jestTekstem()) w.pole(n) = Item::Tekst(ZKropkaNaPrzecinek(w.pole(n).tekst()));
    // Comes after the loop, so the format is applied to a purchase amount that already carries its
    // comma.
    w.pole(9) = Item::Tekst(FormatujLiczbe(w.pole(9).tekst(), u"#######0.00"));
    return w;
}

// The row of an entry the grid has not read from the file: its cells from the entry, the running number and
// the totals and mark the add gives.
void Komorki(WierszDziennikaFK& r, const WpisKsiegi& kopia) {
    // A field without a grid column gives a negative number and is skipped. The caller must still
    // set the number, mark, totals and sort key.
    for (int n = 2; n <= 36; ++n)
        if (const int kol = KolumnaPolaFK(n); kol >= 0) r.komorki[static_cast<std::size_t>(kol)] = kopia.pole(n).tekst();
}

// The rows read from `tresc`, with the pulled rows kept after them.
void PrzeladujZPobranymi(ModelDziennikaFK& model, QByteArray tresc, const MiesiacFK& m) {
    // Pulled rows are moved out first because refilling the model from the file's bytes would drop
    // them: the file does not contain them.
    std::vector<WierszDziennikaFK> pobrane;
    for (WierszDziennikaFK& r : model.wiersze)
        if (r.pozycjaWPliku < 0) pobrane.push_back(std::move(r));
    WypelnijDziennikFK(model, std::move(tresc), m.dziennik.liczbaPol, m.kontekst);
    for (WierszDziennikaFK& r : pobrane) {
        // Numbering goes on after the file's rows: with 40 entries in the file, the first pulled
        // row shows 41.
        r.komorki[KolumnaDziennikaFK::NrKo] = QString::number(model.wiersze.size() + 1);
        model.wiersze.push_back(std::move(r));
    }
    // Rows are selected by numbers from 1, so 0 means that none is selected. The old number could
    // now point at a different entry.
    model.WybranyWiersz = 0;
}

// The frame after a save or an add: the entry's texts and amounts emptied, the hint texts back.
void WyczyscRamke(RamkaWpisuFK& f) {
    // The account is not among the cleared boxes, so it stays for the next entry.
    for (QString* t : {&f.txtNrFaktury, &f.txtKod, &f.txtMiejscowosc, &f.txtUlica, &f.txtNrDomu, &f.txtLokal,
                       &f.txtUwagi, &f.txtNIP, &f.cmbDzien})
        t->clear();
    for (PoleKwoty* p : f.kwoty()) *p = {};
    for (PoleKwoty* p : f.kolumna1()) *p = {};
    // In the second column just the text is emptied; whatever else those boxes hold is left alone,
    // while the other amount boxes are reset whole.
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    f.cmbFirma = PodpowiedzFirmy.toString();
    f.cmbRodzajTR = RodzajFKPoWpisie.toString();
    f.Option1 = true;
}

const WierszDziennikaFK* WierszModelu(const ModelDziennikaFK& model, int wiersz, Dialogs& dialogs, const QString& tytul) {
    // Row numbers start at 1. The pointer returned leads into the model's vector and is good only
    // until rows are added, removed or reloaded.
    if (wiersz < 1 || wiersz > static_cast<int>(model.wiersze.size())) {
        dialogs.Komunikat(QStringLiteral(" Wybierz wpis - kliknij jego wiersz w dzienniku "), Przyciski::OK,
                          Ikona::Wykrzyknik, tytul);
        return nullptr;
    }
    return &model.wiersze[static_cast<std::size_t>(wiersz - 1)];
}

void KomunikatZmianyMiesiaca(Dialogs& dialogs, const WpisKsiegi& w, const QString& tytul) {
    dialogs.Komunikat(QStringLiteral(" Miesiąc zmieniono od wczytania dziennika - wpisu nr %1 nie ma już w tej "
                                     "postaci. Nic nie zapisano. Otwórz księgę ponownie. ")
                          .arg(w.pole(1).tekst()),
                      Przyciski::OK, Ikona::Krytyczna, tytul);
}
}  // namespace

// Must pass before the amounts are used, as the later steps turn the box texts into numbers
// without checking them. Empty boxes are accepted. The first bad box is named to the user and ends
// the check.
bool KwotyFKPoprawne(RamkaWpisuFK& f, const AppState& stan, Dialogs& dialogs, const QString& tytul) {
    const auto& s = stan.parametry.StawkiVat;
    const QString wiersze[6] = {s[VatA] + u'%', QStringLiteral("22%"), s[VatB] + u'%',
                                s[VatC] + u'%', s[VatD] + u'%',         QStringLiteral("zw")};
    std::vector<std::pair<PoleKwoty*, QString>> pola = {
        {&f.txtPrzychody, QStringLiteral("Przychody")},        {&f.txtPozostalePrzychody, QStringLiteral("PozostałePrzy")},
        {&f.txtZakupy, QStringLiteral("Zakupy")},              {&f.txtKosztyUboczneZakupu, QStringLiteral("Koszty ub. zak")},
        {&f.txtKosztyReklamy, QStringLiteral("Koszty Reprez")}, {&f.txtPozostaleKoszty, QStringLiteral("Pozostałe wyd")},
        {&f.txtWynagrodzenia, QStringLiteral("Wynagrodzenia")}};
    // The labels follow the order of the rate boxes, so the message can name the very box the user
    // has to correct.
    for (int i = 0; i < 6; ++i) {
        pola.emplace_back(f.kolumna1()[i], QStringLiteral("Przych i Zakup ") + wiersze[i]);
        pola.emplace_back(f.kolumna2()[i], QStringLiteral("Pozostałe ") + wiersze[i]);
    }
    for (auto& [pole, nazwa] : pola) {
        if (pole->tekst.isEmpty() || JestLiczbaDziesietna(pole->tekst)) continue;
        dialogs.Komunikat(QStringLiteral(" Kwota w polu \"%1\" nie jest liczbą: %2 ").arg(nazwa, pole->tekst),
                          Przyciski::OK, Ikona::Krytyczna, tytul);
        return false;
    }
    return true;
}

// Appends one entry to the month file and a copy to the account's file, then adds its row to the
// grid. The checks come first and touch nothing, the two files are written as one step, and the
// grid and the boxes change only after that has succeeded. A false result therefore leaves the
// user's input in place.
bool CmdDodajPozycje_Click(RamkaWpisuFK& f, AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model,
                           Dialogs& dialogs) {
    // [1] the account
    if (f.txtKontoF.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Brak dekretacji konta głownego "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Popraw i powtórz operacje"));
        return false;
    }
    // [2] the essentials
    if (f.cmbRodzajTR == RodzajFKPoWpisie || f.cmbRodzajTR == RodzajFKPoczatkowy || f.cmbDzien.isEmpty() ||
        f.txtNrFaktury.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Brak zasadniczych danych "), Przyciski::OK, Ikona::Krytyczna, kTytulWpisu);
        return false;
    }
    if (!KwotyFKPoprawne(f, stan, dialogs, kTytulWpisu)) return false;
    const QString& data = stan.data.DataListy;
    // The account number becomes part of a file name. One that cannot be used there is refused
    // before any file is held.
    const auto konto = ObrotyKontaFKRoku(KatalogFirmy(stan), m.okres.rok, f.txtKontoF);
    if (!konto) {
        dialogs.Komunikat(QStringLiteral(" Numer konta w polu \"Dekretacja\" nie może stać w nazwie pliku: %1 ")
                              .arg(f.txtKontoF),
                          Przyciski::OK, Ikona::Krytyczna, kTytulWpisu);
        return false;
    }
    // [5] sale and purchase together
    if (SprzedazIZakupRamki(f, dialogs)) return false;
    if (!MoznaPisacFK(stan, m, model, dialogs, kTytulWpisu)) return false;

    // [3, 4, 9] the record
    const int liczbaPol = m.dziennik.liczbaPol;
    WpisKsiegi w;
    // Fields 2 to 30 begin as empty texts; those after 30 stay unset unless a line below fills
    // them.
    for (int n = 2; n <= 30; ++n) w.pole(n) = Item::Tekst(QString());
    w.pole(2) = Item::Tekst(f.cmbDzien);
    w.pole(3) = Item::Tekst(f.txtNrFaktury);
    w.pole(4) = Item::Tekst(ZamienCudzyslowy(f.cmbFirma));
    w.pole(5) = Item::Tekst(AdresDziennikaFK(f.txtKod, f.txtMiejscowosc, f.txtUlica, f.txtNrDomu, f.txtLokal));
    w.pole(6) = Item::Tekst(f.cmbRodzajTR);
    const auto kwoty = KwotyPol(f);
    // Relies on the order of KwotyPol: index 0 is field 7 and index 6 is field 13.
    for (int i = 0; i < 7; ++i) w.pole(7 + i) = Item::Tekst(Zero(*kwoty[static_cast<std::size_t>(i)]));
    w.pole(14) = Item::Tekst(f.txtDataOtrzymania);
    w.pole(15) = Item::Tekst(f.txtUwagi);
    w.pole(17) = Item::Tekst(f.txtNIP);
    w.pole(30) = Item::Tekst(f.Option1 ? QStringLiteral("V") : QStringLiteral("U"));
    w.pole(35) = Item::Tekst(f.txtKontoF);
    // The qualification is stored only beside an amount for other expenses, and only when it is 0,
    // 1 or 2.
    if (!f.txtPozostaleKoszty.tekst.isEmpty() && f.kwalifikacja >= 0 && f.kwalifikacja <= 2)
        w.pole(36) = Item::Tekst(QString::number(f.kwalifikacja));
    const double sprzedaz = v(f.txtPrzychody), pozostale = v(f.txtPozostalePrzychody), zakupy = v(f.txtZakupy),
                 uboczne = v(f.txtKosztyUboczneZakupu), reklama = v(f.txtKosztyReklamy),
                 wydatki = v(f.txtPozostaleKoszty);
    // Writes just the filled boxes, so a later call lays its values over an earlier one without
    // wiping fields whose box is empty.
    const auto stawki = [&](const int* pola, const std::array<const PoleKwoty*, 6>& pudla) {
        for (std::size_t i = 0; i < 6; ++i)
            if (!pudla[i]->tekst.isEmpty()) w.pole(pola[i]) = Item::Tekst(pudla[i]->tekst);
    };
    // [6] the early periods take both groups from the first column
    if (data.mid(3, 2) <= u"03" && data.right(4) <= u"2013") {
        if (sprzedaz != 0 || pozostale != 0 || zakupy != 0) stawki(kPolaKolumny1, Kolumna1(f));
        if (std::nearbyint(wydatki) != 0 || uboczne != 0 || reklama != 0) stawki(kPolaKolumny2, Kolumna1(f));
    }
    // [7, 8]
    if (zakupy != 0 || sprzedaz != 0) stawki(kPolaKolumny1, Kolumna1(f));
    // Fields 24 to 29 hold the nets of costs and other revenue, apart from the sales and purchases
    // in 18 to 23. An entry with both a sale and other revenue fills both groups.
    if (uboczne != 0 || reklama != 0 || wydatki != 0 || pozostale != 0) {
        stawki(kPolaKolumny2, Kolumna2(f));
        w.pole(33) = Item::Tekst(f.txt50 == u"50" ? QStringLiteral("50") : QStringLiteral("100"));
    }

    // [10, 14] both lines under the hold of the month file, appended together
    int pozycja = 0;
    WpisKsiegi kopia;
    try {
        ZapisWieluPlikow zapis;
        BlokadaZapisu& blokada = zapis.wez(m.dziennik.plik, 10);
        // The file is read again under the hold, so the number and position given below take in
        // entries another station has added. A file that does not exist yet counts as an empty
        // month.
        const auto odczyt = CzytajKsiegeMiesiecznaCala(blokada.istnieje() ? blokada.czytaj() : QByteArray(), liczbaPol);
        if (!odczyt.caly()) {
            // Storing the break in the model makes the call below show its message, and also
            // blocks further writes from this window until the journal is loaded again.
            model.rekordPrzerwania = odczyt.rekordPrzerwania;
            MoznaPisacFK(stan, m, model, dialogs, kTytulWpisu);
            return false;
        }
        // The new number is one above the highest in the file, not the count of entries: with 1, 2
        // and 5 present the next is 6. Deleting leaves gaps, and a count would then repeat a
        // number.
        long long najwyzszy = 0;
        for (const WpisKsiegi& r : odczyt.rekordy)
            najwyzszy = std::max(najwyzszy, static_cast<long long>(v(r, 1)));
        w.pole(1) = Item::Liczba(najwyzszy + 1);
        // Copied after the number is set, so both files carry the same one. The month file gets
        // the entry as typed and the account file the display form.
        kopia = PostacWyswietlana(w);
        QByteArray linia, linia2;
        ZapiszWpisKsiegi(linia, w, liczbaPol);
        ZapiszWpisKsiegi(linia2, kopia, liczbaPol);
        // The account file is held before either line is queued, so a file that cannot be obtained
        // stops the add while both are unchanged.
        zapis.wez(*konto, 14);
        zapis.dopisz(m.dziennik.plik, linia);
        zapis.dopisz(*konto, linia2);
        zapis.zatwierdz();
        // Positions start at 0, so the count of entries before the append is the new entry's
        // position.
        pozycja = static_cast<int>(odczyt.rekordy.size());
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Wpisu nie dopisano - błąd %1: %2. Dziennik i plik konta są bez zmian. ")
                              .arg(b.numer())
                              .arg(b.opis()),
                          Przyciski::OK, Ikona::Krytyczna, kTytulWpisu);
        return false;
    }

    // [11 to 13] the grid's row: the entry mark and the totals of the last amount that applies
    QString znacznik;
    const QString rodzaj = f.cmbRodzajTR.trimmed();
    if (rodzaj == u"Pozostałe wydatki") znacznik = QStringLiteral("Kt");
    if (rodzaj == u"Wynagrodzenia") znacznik = QStringLiteral("Wn");
    // Each test below may replace the result of an earlier one. With other expenses of 200 and
    // side costs of 50 the cost total shows 50 and the mark is "Ku"; the amounts are not added
    // together.
    QString przychodR = QStringLiteral("0"), zakupR = przychodR, kosztR = przychodR;
    const auto t = [&](int n) { return w.pole(n).tekst(); };
    if (sprzedaz != 0) przychodR = t(7), znacznik = QStringLiteral("Pr");
    if (pozostale != 0) przychodR = t(8), znacznik = QStringLiteral("Pp");
    if (wydatki != 0) kosztR = t(13), znacznik = QStringLiteral("Pw");
    if (zakupy != 0) zakupR = t(9), znacznik = QStringLiteral("Zk");
    if (uboczne != 0) kosztR = t(10), znacznik = QStringLiteral("Ku");
    // Representation costs change the total but leave the mark as the earlier tests set it.
    if (reklama != 0) kosztR = t(11);
    if (v(f.txtWynagrodzenia) != 0) kosztR = t(12), znacznik = QStringLiteral("Wy");
    WierszDziennikaFK r;
    // The row keeps the entry as written to the month file, not the display copy, because later
    // commands compare it with what they read from there.
    r.wpis = w;
    r.pozycjaWPliku = pozycja;
    Komorki(r, kopia);
    r.komorki[KolumnaDziennikaFK::NrKo] = t(1);
    r.komorki[KolumnaDziennikaFK::RT] = znacznik;
    r.komorki[KolumnaDziennikaFK::PrzychodR] = przychodR;
    r.komorki[KolumnaDziennikaFK::ZakupyR] = zakupR;
    r.komorki[KolumnaDziennikaFK::KosztyR] = kosztR;
    // Uses the same three parts as the key that sorting builds for entries the grid has not seen:
    // day, mark and document number.
    r.komorki[KolumnaDziennikaFK::Kolejka] = KluczKolejki(t(2), znacznik, t(3));
    // The row goes to the end of the grid, behind any pulled rows, so its place in the grid may
    // differ from its position in the file.
    model.wiersze.push_back(std::move(r));

    // [15] the frame for the next entry of the same account
    WyczyscRamke(f);
    f.txtRazemNetto = f.LbRazemVATNetto = f.lb22 = f.lb12 = f.lb7 = f.lb3 = f.lbVATWartosc = QStringLiteral("0");
    return true;
}

// Prepares an entry for the sorted file: a new running number, amounts in one form, field 16
// emptied and the fields from 37 on unset. It works on its own copy, so the grid's rows stay as
// they are if the sort fails later.
WpisKsiegi WpisSortowaniaFK(WpisKsiegi w, int r) {
    w.pole(1) = Item::Liczba(r);
    NormalizujKwotyWpisu(w, kPolaSortowania);
    // One empty text for every entry of the month: its item is shared, not made anew for each.
    static const Item pusty = Item::Tekst(QString());
    w.pole(16) = pusty;
    for (int n = 37; n <= kPolaKsiegiDlugiej; ++n) w.pole(n) = Item();
    return w;
}

// Rewrites the month in sorted order from the grid's rows plus the entries others have appended
// meanwhile. This is also the point where pulled rows enter the file. The user is asked first, and
// a failure leaves both the file and the rows of the grid as they were.
bool CmdSortuj_Click(AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model, Dialogs& dialogs,
                     const std::function<void(int)>& postep, const PunktPrzepisania& przedZamiana,
                     const std::function<void()>& koniec) {
    if (dialogs.Komunikat(QStringLiteral("Sortowanie wg Daty "), Przyciski::TakNie, Ikona::Pytanie,
                          QStringLiteral("Sortowanie wg. dat")) != Odpowiedz::Tak)
        return false;
    const QString tytul = QStringLiteral("Zapis do Księgi");
    if (!MoznaPisacFK(stan, m, model, dialogs, tytul)) return false;
    const auto blad = [&](const QString& opis) {
        dialogs.Komunikat(QStringLiteral(" Przy sortowaniu dziennika wystąpił błąd - %1 Dziennik nie został zmieniony. ")
                              .arg(opis));
    };
    const PlikiKsiegiMiesiecznej& d = m.dziennik;
    stan.siatka.SciezkaPliku = d.plik.pelna();
    QByteArray tresc;
    try {
        // Held from this read until the rewrite, so no entry can be appended in between and then
        // be lost.
        BlokadaZapisu blokada(d.plik);
        const QByteArray bajty = blokada.istnieje() ? blokada.czytaj() : QByteArray();
        auto odczyt = CzytajKsiegeMiesiecznaCala(bajty, d.liczbaPol);
        if (!odczyt.caly()) {
            blad(QStringLiteral("plik %1 nie czyta się w całości od pozycji %2.")
                     .arg(d.plik.nazwa())
                     .arg(odczyt.rekordPrzerwania));
            return false;
        }
        std::vector<char> wSiatce;
        // Stops when a row the grid took from the file is no longer there; writing it again would
        // bring back an entry removed or changed elsewhere. The call also marks which of the
        // file's entries the grid already has.
        if (const WierszDziennikaFK* r = WierszBezWpisuWPliku(model.wiersze, odczyt.rekordy, wSiatce)) {
            blad(QStringLiteral("wpisu %1 (%2) nie ma już w pliku %3 - miesiąc zmieniono na innym stanowisku. "
                                "Otwórz księgę ponownie.")
                     .arg(r->wpis.pole(1).tekst(), r->wpis.pole(3).tekst(), d.plik.nazwa()));
            return false;
        }
        // The rows' entries and their keys, then the entries appended since the grid read the file.
        std::vector<const WpisKsiegi*> wpisy;
        // Pairs a sort key with an index into `wpisy`, so sorting moves small pairs and not whole
        // entries. The pointers stay good because neither the model nor the entries read change
        // before the file is written.
        std::vector<std::pair<QString, std::size_t>> klucze;
        wpisy.reserve(model.wiersze.size() + odczyt.rekordy.size());
        for (const WierszDziennikaFK& r : model.wiersze) {
            klucze.emplace_back(r.komorka(KolumnaDziennikaFK::Kolejka), wpisy.size());
            wpisy.push_back(&r.wpis);
        }
        for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i) {
            // Entries already present through their grid row are skipped, otherwise they would be
            // written twice.
            if (wSiatce[i]) continue;
            const WpisKsiegi& w = odczyt.rekordy[i];
            klucze.emplace_back(KluczKolejki(w.pole(2).tekst(), RodzajWpisuFK(w), w.pole(3).tekst()), wpisy.size());
            wpisy.push_back(&w);
        }
        // A stable sort keeps entries with equal keys in their former order, with the grid's rows
        // ahead of those found only in the file. Upper and lower case count as equal.
        std::stable_sort(klucze.begin(), klucze.end(), [](const auto& a, const auto& b) {
            return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        });
        tresc.reserve(bajty.size() + 64);
        for (std::size_t i = 0; i < klucze.size(); ++i) {
            // Running numbers follow the sorted order from 1, which closes any gaps left by
            // deletions.
            ZapiszWpisKsiegi(tresc, WpisSortowaniaFK(*wpisy[klucze[i].second], static_cast<int>(i) + 1), d.liczbaPol);
            if (postep) postep(static_cast<int>(i) + 1);
        }
        blokada.przepisz(d.kopiaSortowania.nazwa(), tresc, przedZamiana);
    } catch (const Blad& b) {
        blad(QStringLiteral("błąd %1 %2.").arg(b.numer()).arg(b.opis()));
        return false;
    }
    // Refilled from the bytes just written, so the rows get their new positions. Pulled rows need
    // no rescue here, since they are now among the file's entries.
    WypelnijDziennikFK(model, std::move(tresc), d.liczbaPol, m.kontekst);
    model.WybranyWiersz = 0;
    if (koniec) koniec();
    dialogs.Komunikat(QStringLiteral(" Księga uzupełniona wpisami sprzedazy i zakupów i posortowana "), Przyciski::OK,
                      Ikona::Wykrzyknik, tytul);
    return true;
}

// Loads a grid row into the boxes and returns the entry with its position and row, which
// CmdZapiszZmiany_Click needs to find and verify it. Nothing is written here.
std::optional<WpisWEdycjiFK> CmdEdytujPozycje_Click(RamkaWpisuFK& f, const ModelDziennikaFK& model, int wiersz,
                                                    const KontekstDziennikaFK& k, Dialogs& dialogs) {
    const WierszDziennikaFK* r = WierszModelu(model, wiersz, dialogs, QStringLiteral("Edycja wpisu"));
    if (!r) return std::nullopt;
    const WpisKsiegi& w = r->wpis;
    const auto t = [&](int n) { return w.pole(n).tekst(); };
    // [1, 2]
    f.Frame1 = QStringLiteral("Pozycja nr. ") + QString::number(wiersz);
    // Set to 0 first, so an entry without a qualification does not inherit that of the entry
    // edited before it.
    f.kwalifikacja = 0;
    f.txtNrFaktury = t(3);
    f.cmbDzien = t(2);
    f.cmbFirma = t(4);
    f.cmbRodzajTR = t(6);
    // The address is cut at fixed places: postal code at 1 to 6, town at 8 to 18, street at 20 to
    // 30, house number at 32 to 34 and the flat as the last two characters. Saving joins the parts
    // again with AdresDziennikaFK, so the two layouts must agree.
    const QString adres = t(5);
    f.txtKod = adres.mid(1, 6);
    f.txtMiejscowosc = adres.mid(8, 11);
    f.txtUlica = adres.mid(20, 11);
    f.txtNrDomu = adres.mid(32, 3);
    // A shorter address has no flat; its last two characters would belong to an earlier part.
    f.txtLokal = adres.size() > 36 ? adres.right(2) : QString();
    f.txtNIP = t(17);
    const auto kwoty = KwotyPol(f);
    for (int i = 0; i < 7; ++i) kwoty[static_cast<std::size_t>(i)]->tekst = t(7 + i);
    f.txtDataOtrzymania = t(14);
    f.txtUwagi = t(15);
    // [3]
    for (PoleKwoty* p : f.kolumna1()) p->tekst.clear();
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    for (QString* lb : {&f.lb3, &f.lb7, &f.lb12, &f.lb22}) lb->clear();
    // [4, 5] read with a comma or a point alike
    if (v(w, 13) != 0 || v(w, 10) != 0 || v(w, 11) != 0 || v(w, 12) != 0 || v(w, 8) != 0) {
        for (std::size_t i = 0; i < 6; ++i) f.kolumna2()[i]->tekst = t(kPolaKolumny2[i]);
        // The half deduction is shown only when the entry also has a rate-A net in field 28; a
        // "50" without that net appears as "100".
        f.txt50 = t(33) == u"50" && v(w, 28) != 0 ? QStringLiteral("50") : QStringLiteral("100");
    }
    if (v(w, 7) != 0 || v(w, 9) != 0 || v(w, 8) != 0)
        for (std::size_t i = 0; i < 6; ++i) f.kolumna1()[i]->tekst = t(kPolaKolumny1[i]);
    // [6, 7]
    f.Option1 = t(30) == u"V";
    if (const QString q = t(36); q == u"0" || q == u"1" || q == u"2") f.kwalifikacja = q.toInt();
    // [8 to 11]
    double netto = 0;
    for (const PoleKwoty* p : kwoty) netto += v(*p);
    f.txtRazemNetto = TekstLiczby(netto);
    PrzeliczSumyWpisuFK(f, k);
    f.CmdZapiszZmianyWidoczny = true;
    return WpisWEdycjiFK{w, r->pozycjaWPliku, wiersz};
}

// Returns the entry with the boxes' contents put in. Fields without a box handled here, such as
// the running number, field 30 and the account in field 35, keep what the entry had.
WpisKsiegi WpisZmienionyFK(const RamkaWpisuFK& f, WpisKsiegi w) {
    const auto tekst = [&](int n, const QString& t) {
        // An item that already holds the same text is left in place; one that is not a text is
        // replaced even if it reads the same.
        if (!(w.pole(n).jestTekstem() && w.pole(n).tekst() == t)) w.pole(n) = Item::Tekst(t);
    };
    tekst(2, f.cmbDzien);
    tekst(3, f.txtNrFaktury);
    tekst(4, ZamienCudzyslowy(f.cmbFirma));
    tekst(5, AdresDziennikaFK(f.txtKod, f.txtMiejscowosc, f.txtUlica, f.txtNrDomu, f.txtLokal));
    tekst(6, f.cmbRodzajTR);
    const auto kwoty = KwotyPol(f);
    for (int i = 0; i < 7; ++i) tekst(7 + i, Zero(*kwoty[static_cast<std::size_t>(i)]));
    if (!f.txtPozostaleKoszty.tekst.isEmpty() && f.kwalifikacja >= 0 && f.kwalifikacja <= 2)
        tekst(36, QString::number(f.kwalifikacja));
    const auto stawki = [&](const int* pola, const std::array<const PoleKwoty*, 6>& pudla, bool bierz) {
        // A column that does not apply is emptied here, unlike when adding, so nets left from
        // before the change do not remain in the entry.
        for (std::size_t i = 0; i < 6; ++i) tekst(pola[i], bierz ? pudla[i]->tekst : QString());
    };
    // Looks at the amounts already changed above, so this must come after fields 7 to 13 are set;
    // otherwise the old amounts would decide which nets are kept.
    const auto z = [&](int n) { return v(w, n) != 0; };
    stawki(kPolaKolumny1, Kolumna1(f), z(9) || z(7));
    const bool druga = z(8) || z(13) || z(10) || z(11);
    stawki(kPolaKolumny2, Kolumna2(f), druga);
    if (druga) tekst(33, f.txt50 == u"50" ? QStringLiteral("50") : QStringLiteral("100"));
    tekst(14, f.txtDataOtrzymania);
    tekst(15, f.txtUwagi);
    tekst(17, f.txtNIP);
    return w;
}

// Saves the boxes over the entry loaded for editing. A pulled row changes in the grid alone, while
// an entry of the file is verified and the month rewritten. After any refusal or failure the
// loaded entry and the boxes stay, so the user can try again.
bool CmdZapiszZmiany_Click(RamkaWpisuFK& f, AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model,
                           std::optional<WpisWEdycjiFK>& wczytany, Dialogs& dialogs,
                           const PunktPrzepisania& przedZamiana) {
    if (!wczytany) {
        dialogs.Komunikat(QStringLiteral(" Nie wczytano wpisu do zmiany - kliknij wiersz dziennika i \"Edytuj pozycje\". "
                                         "Nic nie zapisano. "),
                          Przyciski::OK, Ikona::Wykrzyknik, kTytulZmian);
        return false;
    }
    if (!KwotyFKPoprawne(f, stan, dialogs, kTytulZmian) || SprzedazIZakupRamki(f, dialogs)) return false;
    if (!MoznaPisacFK(stan, m, model, dialogs, kTytulZmian)) return false;
    if (wczytany->pozycjaWPliku < 0) {
        // A pulled row: its record changes in the grid, and the next sort writes it.
        const auto i = static_cast<std::size_t>(wczytany->wiersz - 1);
        if (i >= model.wiersze.size() || model.wiersze[i].pozycjaWPliku >= 0 ||
            !TeSameWpisyKsiegi(model.wiersze[i].wpis, wczytany->wpis)) {
            KomunikatZmianyMiesiaca(dialogs, wczytany->wpis, kTytulZmian);
            return false;
        }
        // Takes the row's sums and is then dropped, so rebuilding one row does not add to totals
        // kept elsewhere.
        PodsumowanieDziennikaFK bezSum;
        WierszDziennikaFK r =
            WierszDziennikaFKWpisu(WpisZmienionyFK(f, model.wiersze[i].wpis), wczytany->wiersz, m.kontekst, bezSum);
        model.wiersze[i] = std::move(r);
    } else {
        QByteArray tresc;
        try {
            BlokadaZapisu blokada(m.dziennik.plik);
            // Thrown as an ordinary error so that the handler below reports it like any other
            // write failure.
            if (!blokada.istnieje()) throw Blad(53, QStringLiteral("Nie znaleziono pliku ") + m.dziennik.plik.nazwa());
            auto rekordy = RekordyZWpisem(blokada, m.dziennik, WpisWEdycji{wczytany->wpis, wczytany->pozycjaWPliku},
                                          dialogs, kTytulZmian);
            // RekordyZWpisem is given the dialogs and the title, so no further message is shown
            // here when it returns nothing.
            if (!rekordy) return false;
            auto& r = (*rekordy)[static_cast<std::size_t>(wczytany->pozycjaWPliku)];
            r = WpisZmienionyFK(f, std::move(r));
            // The amounts of the whole month are put into one form, not just those of the changed
            // entry, because the whole file is written again.
            for (WpisKsiegi& w : *rekordy) NormalizujKwotyWpisu(w, kPolaZapisuZmian);
            tresc = ZapiszWpisyKsiegi(*rekordy, m.dziennik.liczbaPol);
            blokada.przepisz(m.dziennik.tymczasowy, tresc, przedZamiana);
        } catch (const Blad& b) {
            const QString tekst = b.numer() == NumerBledu::PlikOtwarty
                                      ? QStringLiteral(" Zbiór juz otwarty do zapisu - moment ")
                                      : QStringLiteral(" Błąd %1 - %2. Zmian nie zapisano, dziennik jest bez zmian. ")
                                            .arg(b.numer())
                                            .arg(b.opis());
            dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
        // Runs after the hold has ended and from the bytes just written, so the file is not read a
        // second time.
        PrzeladujZPobranymi(model, std::move(tresc), m);
    }
    // Forgetting the loaded entry means a second click cannot save the emptied boxes over it.
    wczytany.reset();
    WyczyscRamke(f);
    for (QString* lb : {&f.lb22, &f.lb12, &f.lb7, &f.lb3, &f.lbVATWartosc}) lb->clear();
    f.LbRazemVATNetto = f.txtRazemNetto = f.lbRazemNettoKoszty = QStringLiteral("0");
    f.CmdZapiszZmianyWidoczny = false;
    return true;
}

// Recalculates the sums and warns when the amounts and the VAT bases differ. It only informs:
// nothing is refused or written.
void cmdWeryfikacja_Click(RamkaWpisuFK& f, const KontekstDziennikaFK& k, Dialogs& dialogs) {
    PrzeliczSumyWpisuFK(f, k);
    double netto = 0;
    for (const PoleKwoty* p : KwotyPol(f)) netto += v(*p);
    f.txtRazemNetto = TekstLiczby(netto);
    const std::pair<QString*, std::pair<const PoleKwoty*, const PoleKwoty*>> wiersze[] = {
        {&f.lb22, {&f.txt22, &f.txtK22}}, {&f.lb12, {&f.txt12, &f.txtK12}},
        {&f.lb7, {&f.txt7, &f.txtK7}},    {&f.lb3, {&f.txt3, &f.txtK3}}};
    // Clears the label of a rate whose two boxes add up to zero, so no stale or zero figure stands
    // beside empty boxes.
    for (const auto& [etykieta, pudla] : wiersze)
        if (v(*pudla.first) + v(*pudla.second) == 0) etykieta->clear();
    // Adds both columns, rate D and exempt included. A sum of 0 is taken as no breakdown given and
    // brings no warning. Amounts of 100.00 against bases of 99.99 do warn, while the tiny error of
    // adding 0.1 and 0.2 does not.
    double kolumny = 0;
    for (const PoleKwoty* p : Kolumna1(f)) kolumny += v(*p);
    for (const PoleKwoty* p : Kolumna2(f)) kolumny += v(*p);
    // Compared as computed: a tenth of a grosz apart is apart; the noise of adding doubles is not.
    if (kolumny != 0 && std::abs(kolumny - netto) > 1e-9)
        dialogs.Komunikat(QStringLiteral("Uwaga suma wartości netto i podstawy VAT jest rozbieżna !"), Przyciski::OK,
                          Ikona::Informacja, QStringLiteral("Sprawdź pozycje - popraw!"));
}

// Removes one row, from the grid alone if it was pulled and otherwise from the month file, after
// which the grid is reloaded. The numbers stored in the remaining entries are not changed; sorting
// does that.
bool cmdUsunPozycje_Click(AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model, int wiersz, Dialogs& dialogs,
                          const PunktPrzepisania& przedZamiana) {
    const WierszDziennikaFK* r = WierszModelu(model, wiersz, dialogs, kTytulUsuwania);
    if (!r) return false;
    if (r->pozycjaWPliku < 0) {
        // A pulled row leaves the grid; the file never held it.
        model.wiersze.erase(model.wiersze.begin() + (wiersz - 1));
        // Only pulled rows are renumbered, since their number is their place in the grid; rows
        // from the file keep the number shown for their entry.
        for (std::size_t i = 0; i < model.wiersze.size(); ++i)
            if (model.wiersze[i].pozycjaWPliku < 0) model.wiersze[i].komorki[KolumnaDziennikaFK::NrKo] = QString::number(i + 1);
        model.WybranyWiersz = 0;
        dialogs.Komunikat(QStringLiteral("Wpis usunieto"), Przyciski::OK, Ikona::Informacja, kTytulUsuwania);
        return true;
    }
    if (!m.dziennik.plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Błąd - brak zapisanej księgi - kliknik sortuj !"), Przyciski::OK,
                          Ikona::Wykrzyknik, QStringLiteral("Popraw"));
        return false;
    }
    if (!MoznaPisacFK(stan, m, model, dialogs, kTytulUsuwania)) return false;
    QByteArray tresc;
    try {
        BlokadaZapisu blokada(m.dziennik.plik);
        if (!blokada.istnieje()) throw Blad(53, QStringLiteral("Nie znaleziono pliku ") + m.dziennik.plik.nazwa());
        auto rekordy = RekordyZWpisem(blokada, m.dziennik, WpisWEdycji{r->wpis, r->pozycjaWPliku}, dialogs,
                                      kTytulUsuwania);
        if (!rekordy) return false;
        // Removes by position in the file, not by grid row, because the two can differ once rows
        // have been added.
        rekordy->erase(rekordy->begin() + r->pozycjaWPliku);
        tresc = ZapiszWpisyKsiegi(*rekordy, m.dziennik.liczbaPol);
        blokada.przepisz(m.dziennik.tymczasowy, tresc, przedZamiana);
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("%1 - %2. Wpisu nie usunięto, dziennik jest bez zmian.").arg(b.numer()).arg(b.opis()),
                          Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Błąd "));
        return false;
    }
    // The entries behind the removed one have moved up by one, so the positions in the old rows no
    // longer hold; reloading sets them anew. It also ends the use of `r`, which pointed into the
    // old rows.
    PrzeladujZPobranymi(model, std::move(tresc), m);
    dialogs.Komunikat(QStringLiteral("Wpis usunieto"), Przyciski::OK, Ikona::Informacja, kTytulUsuwania);
    return true;
}
