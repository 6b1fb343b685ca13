/*
 * Loads and saves the tax parameters and the advertising text kept in Dane.dta. A load copies the
 * file into the shared parameters and then fills the boxes. A save locks the file, reads it again
 * into memory, lays the box values over both memory and the record, and rewrites the whole record.
 * That order matters: reading after the boxes were applied would undo them, and skipping the
 * reading would lose what other windows stored.
 */
#include "core/firm/podatki.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/formats/odczyt_pola.h"
#include "core/records/dane_ogolne.h"

#include <memory>

namespace {

// The items into their shared variables as these windows load them: the access password is left alone,
// and the save of the tax parameters leaves the cost level to its box.
void Wczytaj(AppState& stan, const DaneOgolne& d, int przeczytane, bool zPoziomemKosztow = true) {
    // Both values are set aside before WczytajDaneOgolne fills the variables. The cost level is
    // put back only for ZapiszPodatki, which sets it from its own box afterwards.
    const QString haslo = stan.dostep.HasloDostepu;
    const float poziom = stan.parametry.PoziomKosztow;
    WczytajDaneOgolne(stan, d, przeczytane);
    stan.dostep.HasloDostepu = haslo;
    if (!zPoziomemKosztow) stan.parametry.PoziomKosztow = poziom;
}

// A number item is shown with a decimal comma, a text as stored.
QString DoPola(const Item& pozycja) {
    return pozycja.jestLiczba() ? TekstLiczby(LiczbaZPozycji(pozycja)) : pozycja.tekst();
}

// Gives exactly the asked width: "23" at width 4 becomes "  23", while "123456" becomes "3456",
// since a text that is too long loses its left end.
QString WPrawo(const QString& tekst, int szerokosc) {
    const QString t = tekst.trimmed();
    return t.size() > szerokosc ? t.right(szerokosc) : t.rightJustified(szerokosc, u' ');
}

// Only these two errors lead to the offer to create the file; after others the window opens empty.
bool BrakPliku(const Blad& b) { return b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki; }

}  // namespace

// The array must follow the order of SlotFormularza, where G stands before E. The index is not
// checked, so it must be one of the six positions. Loading and saving both use this mapping.
SlotVat SlotStawki(SlotFormularza slot) {
    static constexpr SlotVat sloty[] = {VatA, VatB, VatC, VatD, VatG, VatE};
    return sloty[slot];
}

// Each entry takes 4 + 7 = 11 characters, so the table has 33, and entry i starts at 11 * i. Code
// "A1" with rate "5.50" becomes "  A1   5.50".
QString SpakujAkcyze(const std::array<QString, 3>& kody, const std::array<QString, 3>& stawki) {
    QString wynik;
    for (int i = 0; i < 3; ++i) wynik += WPrawo(kody[i], 4) + WPrawo(stawki[i], 7);
    return wynik;
}

// Cuts at the offsets SpakujAkcyze uses. The padding blanks stay in the boxes, but WPrawo trims
// them on the next save, so repeated saves do not shift the text. An empty table gives six empty
// boxes.
void RozpakujAkcyze(const QString& a, std::array<QString, 3>& kody, std::array<QString, 3>& stawki) {
    kody = {a.mid(0, 4), a.mid(11, 4), a.mid(22, 4)};
    // The third rate is the last seven characters, whatever the length of the table.
    stawki = {a.mid(4, 7), a.mid(15, 7), a.right(7)};
}

OtwarciePodatkow OtworzPodatki(AppState& stan, Dialogs& dialogs) {
    OtwarciePodatkow w;
    Sciezka plik;
    OdczytDanychOgolnych odczyt;
    try {
        plik = PlikDanychOgolnych(stan.firma.SciezkaProgramu);
        odczyt = CzytajDaneOgolne(plik);
    } catch (const Blad& b) {
        // Other errors return without a message; wczytano, still false, is what tells the window.
        if (!BrakPliku(b)) return w;
        if (dialogs.Komunikat(QStringLiteral("Brak pliku danych ogólnych w podkatalogu Dane , Założenie zbioru od "
                                             "nowa Tak ?"),
                              Przyciski::TakNie, Ikona::Informacja, QStringLiteral("Brak zbioru Dane !")) !=
            Odpowiedz::Tak)
            return w;
        try {
            UtworzDaneOgolne(plik, stan);
        } catch (const Blad&) {
            return w;  // the creation ended (no dane folder, say): the window opens empty
        }
        dialogs.Komunikat(QStringLiteral("Uzupełnij dane i Zapisz zmiany!"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Wpis pierwszy !"));
        // The file now exists, but nothing is loaded from it: wczytano stays false and the boxes
        // are left empty.
        return w;
    }
    Wczytaj(stan, odczyt.dane, odczyt.przeczytane);
    // The items that were read are already in the shared variables at this point; only the form is
    // held back.
    if (!odczyt.pelny()) return w;  // a short file: the boxes stay empty

    const auto& p = stan.parametry;
    const DaneOgolne& d = odczyt.dane;
    // These come from the shared variables, while the VAT boxes below are made from the record
    // through DoPola, which shows a number item with a comma.
    for (int s = 0; s < LiczbaStawekFormularza; ++s) w.aktualne[s] = p.StawkiVat[SlotStawki(SlotFormularza(s))];
    FormularzPodatkow& f = w.formularz;
    f.txtSciezkaDoPlac = p.SciezkaPlac;
    f.txtStawka1 = DoPola(d.StawkaPodatku1);
    f.txtStawka2 = DoPola(d.StawkaPodatku2);
    f.txtStawka3 = DoPola(d.StawkaPodatku3);
    f.txtStawka4 = DoPola(d.StawkaPodatku4);
    f.txtProgI = DoPola(d.ProgPodatkowy1);
    f.txtProgII = DoPola(d.ProgPodatkowy2);
    f.txtProgIII = DoPola(d.ProgPodatkowy3);
    f.txtProgIV = DoPola(d.ProgPodatkowy4);
    f.txtKwotaUlgi = DoPola(d.KwotaUlgi);
    f.txtKosztyUzyskania = DoPola(d.KosztyUzyskania);
    f.txtPoziomKosztow = TekstLiczbyPojedynczej(p.PoziomKosztow);
    f.txtStVAT[FormA] = DoPola(d.StawkaVatA);
    f.txtStVAT[FormB] = DoPola(d.StawkaVatB);
    f.txtStVAT[FormC] = DoPola(d.StawkaVatC);
    f.txtStVAT[FormD] = DoPola(d.StawkaVatD);
    f.txtStVAT[FormG] = DoPola(d.StawkaVatG);
    f.txtStVAT[FormE] = DoPola(d.StawkaVatE);
    RozpakujAkcyze(p.AkcyzaKody, f.txtAkcyza, f.txtStAkcyzy);
    w.wczytano = true;
    return w;
}

bool ZapiszPodatki(AppState& stan, FormularzPodatkow& f, Dialogs& dialogs) {
    const auto nieZapisano = [&dialogs] {
        dialogs.Komunikat(QStringLiteral("Zmiany nie zostały zapisane ! Sprawdź zbiór dane\\Dane.dta "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Zapis danych"));
        return false;
    };
    // The file is held from its reading to its rewrite, so that what another window or workstation stored
    // meanwhile is read first and stays.
    std::unique_ptr<BlokadaZapisu> blokada;
    DaneOgolne d;
    try {
        // Created through a pointer so that the lock can be taken inside this try and still be
        // held at the write further down.
        blokada = std::make_unique<BlokadaZapisu>(PlikDanychOgolnych(stan.firma.SciezkaProgramu));
        d = CzytajPelneDaneOgolne(*blokada);
    } catch (const Blad&) {
        // Neither the boxes nor the shared variables have been changed yet, so a failure here
        // leaves both as they were.
        return nieZapisano();
    }
    // What other windows stored since this one opened comes back into memory first.
    Wczytaj(stan, d, LiczbaPozycjiDanychOgolnych, false);

    // Must run before LiczbaNaPoczatku, which stops at a comma: "12,5" would give 12, "12.5" gives
    // 12.5. The form belongs to the caller, so its boxes keep the dots afterwards.
    for (QString* pole : {&f.txtStawka1, &f.txtStawka2, &f.txtStawka3, &f.txtStawka4, &f.txtProgI, &f.txtProgII,
                          &f.txtProgIII, &f.txtProgIV, &f.txtKwotaUlgi, &f.txtKosztyUzyskania, &f.txtPoziomKosztow})
        PrzecinekNaKropke(*pole);
    for (QString& pole : f.txtStVAT) PrzecinekNaKropke(pole);

    auto& p = stan.parametry;
    p.StawkaPodatku1 = f.txtStawka1;
    p.StawkaPodatku2 = f.txtStawka2;
    p.StawkaPodatku3 = f.txtStawka3;
    p.StawkaPodatku4 = f.txtStawka4;
    p.ProgPodatkowy1 = f.txtProgI;
    p.ProgPodatkowy2 = f.txtProgII;
    p.ProgPodatkowy3 = f.txtProgIII;
    p.ProgPodatkowy4 = f.txtProgIV;
    const Item ulga = Item::Liczba(LiczbaNaPoczatku(f.txtKwotaUlgi, Przecinek::KonczyLiczbe));
    const Item koszty = Item::Liczba(LiczbaNaPoczatku(f.txtKosztyUzyskania, Przecinek::KonczyLiczbe));
    p.KwotaUlgi = ulga.tekst();  // as the next load of the file gives it
    p.KosztyUzyskania = koszty.tekst();
    p.PoziomKosztow = static_cast<float>(LiczbaNaPoczatku(f.txtPoziomKosztow, Przecinek::KonczyLiczbe));
    p.SciezkaPlac = f.txtSciezkaDoPlac;
    for (int s = 0; s < LiczbaStawekFormularza; ++s) p.StawkiVat[SlotStawki(SlotFormularza(s))] = f.txtStVAT[s];
    // The table is rebuilt only when a code box holds anything (blanks count).
    const bool akcyza = !(f.txtAkcyza[0].isEmpty() && f.txtAkcyza[1].isEmpty() && f.txtAkcyza[2].isEmpty());
    // When all three code boxes are empty, memory and record both keep the table just read from
    // the file. A rate typed without any code does not count.
    if (akcyza) p.AkcyzaKody = SpakujAkcyze(f.txtAkcyza, f.txtStAkcyzy);

    // Takes its values from the shared parameters, so it must follow their assignment above. Items
    // not set here go back as read under the lock.
    WpiszStawkiIProgi(d, p);
    d.KwotaUlgi = ulga;
    d.KosztyUzyskania = koszty;
    d.PoziomKosztow = Item::LiczbaZTekstu(TekstLiczbyPojedynczej(p.PoziomKosztow));
    if (akcyza) d.AkcyzaKody = Item::Tekst(p.AkcyzaKody);
    d.SciezkaPlac = Item::Tekst(p.SciezkaPlac);
    try {
        ZapiszDaneOgolne(*blokada, d, QStringLiteral("TYMCZ.dta"));
    } catch (const Blad&) {
        return nieZapisano();
    }
    dialogs.Komunikat(QStringLiteral("Ok. zapisane ! "), Przyciski::OK, Ikona::Informacja,
                      QStringLiteral("Zapis danych"));
    return true;
}

QString OtworzOpisy(AppState& stan, Dialogs& dialogs) {
    try {
        const OdczytDanychOgolnych odczyt = CzytajDaneOgolne(PlikDanychOgolnych(stan.firma.SciezkaProgramu));
        Wczytaj(stan, odczyt.dane, odczyt.przeczytane);
        // A short file falls through to the same message as an unreadable one, although the items
        // it did have are already in memory.
        if (odczyt.pelny()) return stan.parametry.TekstReklamowy;
    } catch (const Blad&) {
    }
    dialogs.Komunikat(QStringLiteral(" Brak zbioru dane.dta \\Dane "), Przyciski::OK, Ikona::Krytyczna, QString());
    return {};
}

bool ZapiszOpisy(AppState& stan, const QString& txtReklama, Dialogs& dialogs) {
    try {
        BlokadaZapisu blokada(PlikDanychOgolnych(stan.firma.SciezkaProgramu));
        DaneOgolne d = CzytajPelneDaneOgolne(blokada);
        Wczytaj(stan, d, LiczbaPozycjiDanychOgolnych);
        // Done after Wczytaj, which would bring the stored text back. Memory and the record get
        // the same converted text, so the next load gives what memory holds now.
        stan.parametry.TekstReklamowy = ZamienCudzyslowy(txtReklama);
        d.TekstReklamowy = Item::Tekst(stan.parametry.TekstReklamowy);
        ZapiszDaneOgolne(blokada, d);
    } catch (const Blad&) {
        // No message is shown on this path, unlike in ZapiszPodatki; the caller learns of the
        // failure from the result alone.
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Zmieniono treść wpisu reklamowego !"), Przyciski::OK, Ikona::Informacja,
                      QString());
    return true;
}
