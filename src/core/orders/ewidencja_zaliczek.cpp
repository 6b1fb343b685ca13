/*
 * Keeps the register of advance payments: loads the file into rows, lets rows be deleted in
 * memory, writes the remaining ones back and hands one over for editing. Loading keeps both the
 * raw bytes and a reader over them; each row knows only where its record starts and decodes it
 * when first asked. Deleting changes the row list alone, and the file changes only on saving.
 * Saving requires that the file was read whole and still holds the bytes seen at loading, then
 * reloads the register from what was written.
 */
#include "core/orders/ewidencja_zaliczek.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/goods/pliki_towarowe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {
const QString kTytulBraku = QStringLiteral("Załóż zbiór wpisujac pierwszy zadatek");

WzorBledu BladEwidencji(const QString& przedrostek) {
    return WzorBledu{przedrostek, QStringLiteral(" w lini "), WzorBledu::Dopisek::Brak, Ikona::Brak, {}, {}};
}

// Common ending of both deletions: tells the user and flags that there are changes to save.
void Usunieto(EwidencjaZaliczek& e, Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral("Usunięto pozycje !"), Przyciski::OK, Ikona::Informacja);
    e.cmdZapiszZmiany = true;
}

// The rows of the file's bytes; the message of a cut file. True when the bytes read whole. The records are found
// as ZnajdzZadatki finds them, up to the first record that is cut (the rule of the plain read). A row keeps where
// its record starts, numbered by its place in the file.
bool WypelnijWiersze(EwidencjaZaliczek& e, QByteArray bajty, const Sciezka& plik, Dialogs& dialogs) {
    // This copy is what ZapiszEwidencjeZaliczek later compares with the file, so it must stay
    // exactly as read, whatever happens to the rows.
    e.wczytane = bajty;
    auto czytnik = std::make_shared<CzytnikPozycji>(std::move(bajty));
    // The rows hold a plain pointer to this reader, so the register has to keep it alive as long
    // as it keeps the rows.
    e.bajty = czytnik;
    const StartyZadatkow starty = ZnajdzZadatki(*czytnik);
    e.wiersze.clear();
    e.wiersze.reserve(starty.rekordow());
    for (std::size_t n = 0; n < starty.rekordow(); ++n)
        e.wiersze.emplace_back(czytnik.get(), starty.starty[n], static_cast<int>(n) + 1);
    // After a cut file the rows before the cut stay on view, but the false result ends up in cala
    // and blocks saving, which would otherwise drop the rest of the file.
    if (starty.caly) return true;
    dialogs.Komunikat(QStringLiteral(" Zła struktura zbioru zadatków - wprowadź zadatek od nowa w Potwierdzenie zadatku !\n") +
                          plik.pelna(),
                      Przyciski::OK, Ikona::Krytyczna, kTytulBraku);
    return false;
}
}  // namespace

const QStringList& NaglowkiEwidencjiZaliczek() {
    // The 15 headings, the widths below and the cases of komorka share one column order; a new or
    // moved column has to change in all three.
    static const QStringList naglowki = {
        QStringLiteral("NrKol"),     QStringLiteral("DataWpłat"), QStringLiteral("Nazwisko"),
        QStringLiteral("Imie"),      QStringLiteral("Adres"),     QStringLiteral("Nazwa  towaru "),
        QStringLiteral("Zaliczka"),  QStringLiteral("WartoTow"),  QStringLiteral("DoDopłaty"),
        QStringLiteral("TerminDos"), QStringLiteral("Status"),    QStringLiteral("Uwagi"),
        QStringLiteral("TypDokumentu"), QStringLiteral("RozliczenieDataKwota"), QStringLiteral("Telefon")};
    return naglowki;
}

int SzerokoscKolumnyEwidencjiZaliczek(int kolumna) {
    static constexpr std::array<int, 15> szerokosci = {1200, 950, 2500, 1500, 2500, 2500, 900, 900,
                                                       900,  1000, 3000, 4000, 2200, 1600, 1000};
    // A column outside 0 to 14 gets width 0 rather than a read past the array.
    return kolumna >= 0 && kolumna < 15 ? szerokosci[static_cast<std::size_t>(kolumna)] : 0;
}

bool NaglowekEwidencjiWyrozniony(int kolumna) { return kolumna >= 0 && kolumna <= 10; }

const Zadatek& WierszEwidencjiZaliczek::zadatek() const {
    // Decoded once and kept; copies of the row made afterwards share the same record. The first
    // call needs the register's reader to be still alive.
    if (!zadatek_) zadatek_ = std::make_shared<const Zadatek>(RekordOd<Zadatek>(*bajty_, start_));
    return *zadatek_;
}

QString WierszEwidencjiZaliczek::komorka(int kolumna) const {
    const Zadatek& z = zadatek();
    switch (kolumna) {
    // The number is joined to the last seven characters of the payment date: number 12 with a date
    // written 05-03-2024 gives "12/03-2024".
    case 0: return z.NrZaliczki.tekst() + u'/' + z.DataWplaty.tekst().right(7);
    case 1: return z.DataWplaty;
    case 2: return z.Nazwisko;
    case 3: return z.Imie;
    case 4: return z.Adres;
    case 5: return z.NazwaTowaru;
    case 6: return z.KwotaZaliczki;
    case 7: return z.CenaTowaru;
    case 8: return z.DoZaplaty;
    case 9: return z.DataDostawy;
    case 10: return z.Historia;
    case 11: return z.Uwaga;
    case 12: return z.DoDokumentu;
    case 13: return z.Rozliczenie;
    case 14: return z.Telefon;
    }
    return {};
}

WczytanieEwidencjiZaliczek WczytajEwidencjeZaliczek(AppState& stan, Dialogs& dialogs) {
    WczytanieEwidencjiZaliczek w;
    const QString katalog = KatalogFirmy(stan);
    try {
        if (!FolderZadatkow(katalog).istniejeFolder()) {
            dialogs.Komunikat(QStringLiteral(" Nie znaleziono zbioru zaliczek "), Przyciski::OK, Ikona::Krytyczna);
            dialogs.Komunikat(QStringLiteral("Pierwszy zadatek - zakładam katalog zadatku"), Przyciski::OK, Ikona::Brak);
            // The folder is created, but there is still nothing to read, so the result goes back
            // as it was constructed.
            ZnajdzFolderTworzac(katalog, u"zaliczki");
            return w;
        }
        const Sciezka plik = SciezkaZadatkow(katalog);
        if (!plik.istniejePlik()) {
            dialogs.Komunikat(QStringLiteral(" Nie znaleziono zbioru zadatków"), Przyciski::OK, Ikona::Krytyczna, kTytulBraku);
            return w;
        }
        w.ewidencja.cala = WypelnijWiersze(w.ewidencja, CzytajPlikNaWatkach(plik), plik, dialogs);
        // A file that does not read whole asks for a new advance, in line with the message
        // WypelnijWiersze has just shown.
        w.nowyZadatek = !w.ewidencja.cala;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 5, BladEwidencji(QStringLiteral(" Bład ")));
    }
    return w;
}

bool UsunWskazanaZaliczke(EwidencjaZaliczek& e, int wiersz, Dialogs& dialogs) {
    if (wiersz < 0 || static_cast<std::size_t>(wiersz) >= e.wiersze.size()) return false;
    // The rows below move up, but each keeps its pozycja: deleting index 1 of records 1, 2 and 3
    // leaves 1 and 3. So the index in the list and the place in the file differ until the next
    // save.
    e.wiersze.erase(e.wiersze.begin() + wiersz);
    Usunieto(e, dialogs);
    return true;
}

bool UsunRozliczoneZaliczki(EwidencjaZaliczek& e, Dialogs& dialogs) {
    const std::size_t przed = e.wiersze.size();
    // Every row is decoded here, because whether an advance is settled is read from its history
    // text.
    std::erase_if(e.wiersze, [](const WierszEwidencjiZaliczek& w) {
        return RozliczonyZadatek(CzytajHistorie(w.zadatek().Historia));
    });
    if (e.wiersze.size() == przed) return false;
    Usunieto(e, dialogs);
    return true;
}

bool ZapiszEwidencjeZaliczek(AppState& stan, Dialogs& dialogs, EwidencjaZaliczek& e) {
    const auto odmow = [&] {
        dialogs.Komunikat(QStringLiteral("Zbiór zadatków zmienił się od otwarcia ewidencji - zamknij ewidencję i otwórz ją "
                                         "ponownie !"),
                          Przyciski::OK, Ikona::Krytyczna);
        return false;
    };
    // Refused before the file is opened, since the rows of a cut file are not its full content.
    if (!e.cala) return odmow();
    const QString katalog = KatalogFirmy(stan);
    const Sciezka plik = SciezkaZadatkow(katalog);
    int krok = 1;
    try {
        BlokadaZapisu b(plik);
        // Comparing all the bytes under the write lock catches a change made since loading;
        // without it the rewrite would wipe out advances added in the meantime.
        if (!b.istnieje() || b.czytaj() != e.wczytane) return odmow();
        std::vector<Zadatek> rekordy;
        rekordy.reserve(e.wiersze.size());
        // The records are all decoded and turned into bytes before the rewrite starts, so a
        // failure in this step leaves the file as it was.
        for (const WierszEwidencjiZaliczek& w : e.wiersze) rekordy.push_back(w.zadatek());
        const QByteArray tresc = ZapiszZadatki(rekordy);
        krok = 2;
        b.przepisz(QString::fromUtf16(kTymczasowyEwidencjiZadatkow), tresc);
        stan.klient.LicznikRekordow = 0;
        krok = 3;
        // Reloading renumbers the rows to their new places and takes the new bytes for the next
        // comparison. It fills a separate register, so an error here leaves e unchanged, although
        // the file is already written.
        EwidencjaZaliczek nowa;
        nowa.cala = WypelnijWiersze(nowa, b.czytaj(), plik, dialogs);
        // Moving is enough to keep the row pointers good: the reader stays at its address and only
        // its ownership passes to e.
        e = std::move(nowa);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladEwidencji(QStringLiteral(" Blad ")));
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Zmiany zapisane !"), Przyciski::OK, Ikona::Informacja);
    return true;
}

bool PrzekazZaliczkeDoEdycji(AppState& stan, const EwidencjaZaliczek& e, int wiersz) {
    if (wiersz < 0 || static_cast<std::size_t>(wiersz) >= e.wiersze.size()) return false;
    const WierszEwidencjiZaliczek& w = e.wiersze[static_cast<std::size_t>(wiersz)];
    stan.klient.NazwiskoKlienta = w.komorka(2);
    stan.klient.ImieKlienta = w.komorka(3);
    stan.zadatek.DataZadatku = w.komorka(1);
    stan.zadatek.TytulZadatku = w.zadatek().DoDokumentu;
    stan.zadatek.NumerDokumentuPowiazanego = w.zadatek().KluczDokumentu;
    // The place in the file, not the index in the list, which may differ after deletions. An index
    // out of range returned earlier, with the state untouched.
    stan.zadatek.PozycjaZadatku = w.pozycja;
    stan.zadatek.TrybZadatku = 2;
    return true;
}
