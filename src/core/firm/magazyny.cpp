/*
 * Keeps the warehouse list of the active firm, moving it between the list file, Magazyn records
 * and grid rows. Adding and deleting touch the file at once, while an edited cell only goes back
 * to the caller and reaches the file when the whole grid is saved. The folder comes from the
 * active firm in the program state, so a firm must have been chosen first. Errors end inside these
 * operations: loading stays silent, the others show a message.
 */
#include "core/firm/magazyny.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <cmath>

// The order here is a contract: ZapiszMagazynyZSiatki reads the cells back by the same indexes and
// EdytujKomorkeMagazynu picks its question by them. The cost level sits in column 5, between the
// main path and the paths of branches 2 and 3.
WierszMagazynu KolumnyMagazynu(const Magazyn& m) {
    return {m.NrMagazynu.tekst(),     m.Symbol.tekst(),         m.Miejsce.tekst(),
            m.Odpowiedzialny.tekst(), m.SciezkaMagazynu.tekst(), m.PoziomKosztowOddzialu.tekst(),
            m.SciezkaOddzialu2.tekst(), m.SciezkaOddzialu3.tekst()};
}

Sciezka PlikMagazynowFirmy(const AppState& stan) { return PlikMagazynow(KatalogFirmy(stan)); }

QString FolderMagazynuFirmy(const AppState& stan) { return KatalogFirmy(stan); }

Magazyn NowyMagazyn(const AppState& stan, const QString& numer) {
    Magazyn m;
    m.NrMagazynu = Item::Tekst(numer);
    m.Symbol = Item::Tekst(QStringLiteral("A"));
    m.Miejsce = Item::Tekst(QStringLiteral("Nowe"));
    m.Odpowiedzialny = Item::Tekst(QStringLiteral("zmien"));
    m.SciezkaMagazynu = Item::Tekst(FolderMagazynuFirmy(stan));
    return m;
}

namespace {
// The cost level as a bare number, with a point only when it has a fraction.
Item PoziomKosztow(float poziom) { return Item::LiczbaZTekstu(QString::number(static_cast<double>(poziom), 'g', 7)); }

// The cost level as the input box offers it: the plain text with the decimal comma.
QString PoziomKosztowTekst(float poziom) {
    // Seven significant digits hide the noise of widening a float: 0.1f becomes 0.10000000149 as a
    // double, yet the text is "0,1".
    return QString::number(static_cast<double>(poziom), 'g', 7).replace(u'.', u',');
}
}  // namespace

// A missing folder and a missing file give different first lines: the first takes NowyMagazyn as
// it is, the second puts the issuer's name and the cost level from the parameters into it. Both
// then go through the same reading, so the caller gets what the file holds. An error while making
// or reading gives an empty list without a message.
std::vector<Magazyn> ZaladujMagazyny(AppState& stan) {
    const QString katalog = KatalogFirmy(stan);
    const Sciezka folder = ZnajdzSciezke(katalog, u"Magazyny");
    try {
        if (!folder.istniejeFolder()) {
            ZnajdzFolderTworzac(katalog, u"Magazyny");
            ZapiszMagazyny(PlikMagazynow(katalog), {NowyMagazyn(stan, NumerMagazynu(1))});
        } else if (!PlikMagazynow(katalog).istniejePlik()) {
            Magazyn m = NowyMagazyn(stan, QStringLiteral("01"));
            m.Miejsce = Item::Tekst(QStringLiteral("ustal"));
            m.Odpowiedzialny =
                Item::Tekst(stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie);
            m.PoziomKosztowOddzialu = PoziomKosztow(stan.parametry.PoziomKosztow);
            ZapiszMagazyny(PlikMagazynow(katalog), {m});
        }
        return CzytajMagazyny(PlikMagazynow(katalog));
    } catch (const Blad&) {
        return {};
    }
}

std::optional<Magazyn> DodajMagazyn(AppState& stan, Dialogs& dialogs, int liczbaWierszy) {
    // The heading counts as a row, so the count is already the next number: a heading and three
    // warehouses give 4. A grid without rows still gives 1.
    const int numer = std::max(liczbaWierszy, 1);
    if (numer > NajwiecejMagazynow) {
        dialogs.Komunikat(QStringLiteral(" Wykaz magazynów jest pełny - numer magazynu ma tylko dwa znaki "),
                          Przyciski::OK, Ikona::Wykrzyknik, {});
        return std::nullopt;
    }
    try {
        const QString katalog = KatalogFirmy(stan);
        ZnajdzFolderTworzac(katalog, u"Magazyny");
        const Magazyn m = NowyMagazyn(stan, NumerMagazynu(numer));
        QByteArray linia;
        // Only this one line is appended and the lines already in the file are not rewritten. The
        // number therefore comes from the grid, not from the file.
        ZapiszRekord(linia, m, Ksztalt::WierszNaRekord);
        DopiszDoPliku(PlikMagazynow(katalog), linia);
        return m;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladMagazynow());
        return std::nullopt;
    }
}

std::optional<std::vector<Magazyn>> UsunMagazyn(AppState& stan, Dialogs& dialogs, int wiersz) {
    stan.siatka.WierszSiatki = wiersz;
    try {
        const Sciezka plik = PlikMagazynowFirmy(stan);
        // Held from the reading to the rewrite: a line another workstation added meanwhile stays.
        BlokadaZapisu blokada(plik);
        std::vector<Magazyn> zostaja;
        int pozycja = 0;
        for (Magazyn& m : CzytajCaleRekordy<Magazyn>(blokada)) {
            // The line of the clicked row goes, by its place in the list: a list whose numbers have come
            // out of step with their places (two lines "01", or " 2" before " 1") never loses another line.
            if (++pozycja == wiersz) continue;
            // The number follows the lines kept so far: with row 2 of three deleted, the third
            // line meets one kept line and becomes number 2.
            m.NrMagazynu = Item::Tekst(NumerMagazynu(static_cast<int>(zostaja.size()) + 1));
            zostaja.push_back(std::move(m));
        }
        blokada.przepisz(QStringLiteral("MagazynyT.dat"), ZapiszRekordy(zostaja, Ksztalt::WierszNaRekord));
        return zostaja;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2, BladMagazynow());
        return std::nullopt;
    }
}

WzorBledu BladMagazynow() { return {.dopisek = WzorBledu::Dopisek::Opis, .ikona = Ikona::Krytyczna}; }

std::optional<QString> EdytujKomorkeMagazynu(AppState& stan, Dialogs& dialogs, int kolumna, int wiersz,
                                             const WierszMagazynu& k) {
    stan.siatka.KolumnaSiatki = kolumna;
    stan.siatka.WierszSiatki = wiersz;
    // The clicked cell is remembered above even when the click leads to no question, as in column
    // 0, whose number is not edited by hand.
    if (kolumna < 1 || kolumna > 7) return std::nullopt;
    struct Opis {
        const char* prosba;
        const char* etykieta;
        const char* tytul;
    };
    static const Opis opisy[8] = {
        {"", "", ""},
        {"Wpisz nową nazwę magazynu !", "Nazwa zmieniana = ", "Zmiana nazwy!"},
        {"Wpisz miejsce !", "miejsce zmienione = ", "Zmiana miejsca!"},
        {"Wpisz nazwisko odpowiedzialnego !", "nazwisko zmieniane = ", "Zmiana odpowiedzialnego !"},
        {"Wpisz scieżke dostepu do magazynu (torvan)! ", "ścieżka zmieniana = ",
         "Zmiana scieżki ręcznie = Ok , Automat = Cancel(tylko aktualny magazyn) !"},
        {"Wpisz poziom kosztów miesiecznych dla tego oddziału!", "wartość zmieniana = ",
         "Zmiana kosztów ! pozycja( Automat = Cancel(Poziom ze Stawek)) "},
        {"Wpisz scieżke do oddzialu nr 2 !", "wartość zmieniana = ", "Zmiana sciezki odddziału 2 !"},
        {"Wpisz scieżke do oddzialu nr 3 !", "wartość zmieniana = ", "Zmiana sciezki odddziału 3 !"},
    };
    // The table is indexed by the column itself; its blank entry 0 is there only to keep the two
    // in step.
    const Opis& o = opisy[kolumna];
    const QString nr = QString::number(wiersz);
    QString drugaLinia = nr + u'.' + k[1];
    if (kolumna == 4) drugaLinia += u' ' + k[2] + u' ' + k[3];
    const QString pytanie = QString::fromUtf8(o.prosba) + u'\n' + drugaLinia + u'\n' + QString::fromUtf8(o.etykieta) +
                            k[static_cast<std::size_t>(kolumna)];
    const QString tytul = QString::fromUtf8(o.tytul) + (kolumna == 5 ? nr : QStringLiteral(" pozycja ") + nr);
    const std::optional<QString> odp = dialogs.Zapytaj(pytanie, tytul, k[static_cast<std::size_t>(kolumna)]);
    // Cancel and an empty answer become the same empty text from here on. In column 4 that means
    // the active firm's folder and in column 5 the cost level from the parameters; in the other
    // columns the cell stays.
    QString odpowiedz = odp.value_or(QString());
    if (kolumna >= 3) odpowiedz = odpowiedz.toUpper();
    const bool automat = kolumna == 4 || kolumna == 5;
    if (odpowiedz.isEmpty()) {
        if (kolumna == 4) return FolderMagazynuFirmy(stan);
        if (kolumna == 5) return PoziomKosztowTekst(stan.parametry.PoziomKosztow);
        return std::nullopt;
    }
    // A "0" leaves a cell unchanged except in columns 4 and 5, where it is returned as the new
    // text, zero being a possible cost level.
    if (odpowiedz == u"0" && !automat) return std::nullopt;
    return odpowiedz;
}

bool ZapiszMagazynyZSiatki(AppState& stan, Dialogs& dialogs, const std::vector<WierszMagazynu>& wiersze) {
    std::vector<Magazyn> magazyny;
    try {
        for (const WierszMagazynu& w : wiersze) {
            // Error 13 when the number cell is not a number.
            const double wartosc = LiczbaRegionalna(w[0].trimmed());
            Magazyn m;
            // The typed number is rounded to a whole one, halves away from zero, so 2.5 gives
            // warehouse 3. Rows keep the numbers in their cells and are not renumbered by place,
            // unlike in UsunMagazyn.
            m.NrMagazynu = Item::Tekst(NumerMagazynu(Calkowita(std::round(wartosc))));
            m.Symbol = Item::Tekst(w[1]);
            m.Miejsce = Item::Tekst(w[2]);
            m.Odpowiedzialny = Item::Tekst(w[3]);
            m.SciezkaMagazynu = Item::Tekst(w[4]);
            m.SciezkaOddzialu2 = Item::Tekst(w[6]);
            m.SciezkaOddzialu3 = Item::Tekst(w[7]);
            m.SkrotFirmy = Item::Tekst(stan.firma.SkrotFirmyWybranej);
            m.PoziomKosztowOddzialu = Item::Tekst(w[5]);
            magazyny.push_back(std::move(m));
        }
        // The file is written only after every row has been converted, so a bad number in the last
        // row stops the save before anything is touched.
        ZapiszMagazyny(PlikMagazynowFirmy(stan), magazyny);
        return true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1);
        return false;
    }
}
