/*
 * Moves the general parameters of the installation between their file, a DaneOgolne record and the
 * shared variables in AppState. Loading goes from bytes to record to variables; WyliczUlamkiVat
 * and RozdzielAkcyze then derive further variables from the loaded texts, so they have to run
 * after WczytajDaneOgolne. A writer starts from CzytajPelneDaneOgolne, which refuses an incomplete
 * file, and both forms of the save build their bytes in Tresc, where a plain access password is
 * replaced by its hash. UtworzDaneOgolne works from the variables to a new file.
 */
#include "core/records/dane_ogolne.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/hasla.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/formats/plik_danych.h"

// The item numbers used in WczytajDaneOgolne and the test in `pelny` both rest on this count, so a
// field added to or dropped from the record's list has to stop the build here.
static_assert(LiczbaPol<DaneOgolne>() == LiczbaPozycjiDanychOgolnych);

// Slot O is left out because the file has no item for it; the other items of `d` stay as they
// were.
void WpiszStawkiIProgi(DaneOgolne& d, const ParametryOgolne& p) {
    d.StawkaPodatku1 = Item::Tekst(p.StawkaPodatku1);
    d.StawkaPodatku2 = Item::Tekst(p.StawkaPodatku2);
    d.StawkaPodatku3 = Item::Tekst(p.StawkaPodatku3);
    d.StawkaPodatku4 = Item::Tekst(p.StawkaPodatku4);
    d.ProgPodatkowy1 = Item::Tekst(p.ProgPodatkowy1);
    d.ProgPodatkowy2 = Item::Tekst(p.ProgPodatkowy2);
    d.ProgPodatkowy3 = Item::Tekst(p.ProgPodatkowy3);
    d.ProgPodatkowy4 = Item::Tekst(p.ProgPodatkowy4);
    d.StawkaVatA = Item::Tekst(p.StawkiVat[VatA]);
    d.StawkaVatB = Item::Tekst(p.StawkiVat[VatB]);
    d.StawkaVatC = Item::Tekst(p.StawkiVat[VatC]);
    d.StawkaVatD = Item::Tekst(p.StawkiVat[VatD]);
    d.StawkaVatE = Item::Tekst(p.StawkiVat[VatE]);
    d.StawkaVatG = Item::Tekst(p.StawkiVat[VatG]);
}

Sciezka PlikDanychOgolnych(const QString& sciezkaProgramu) { return ZnajdzSciezke(sciezkaProgramu, u"dane\\Dane.dta"); }

namespace {
OdczytDanychOgolnych Odczytaj(QByteArray bajty) {
    CzytnikPozycji czytnik(std::move(bajty));
    OdczytDanychOgolnych wynik;
    wynik.przeczytane = CzytajRekord(czytnik, wynik.dane);
    // A file that gave no item at all has no last item to be cut, so it shows only as a count of
    // 0.
    wynik.urwany = wynik.przeczytane > 0 && czytnik.ostatniaUrwana();
    return wynik;
}

// Items the file lacked would be empty in the record, and as a save writes all 38, writing it back
// would make the loss permanent.
DaneOgolne Pelne(OdczytDanychOgolnych o, const Sciezka& plik) {
    if (!o.pelny()) BladUrwanegoPliku(plik);
    return std::move(o.dane);
}

QByteArray Tresc(const DaneOgolne& dane) {
    QByteArray tresc;
    const QString haslo = dane.HasloDostepu.tekst();
    // A value that is already a hash goes out unchanged, as hashing it again on each save would
    // alter it; an empty password stays empty.
    if (!haslo.isEmpty() && !JestSkrotemHasla(haslo)) {
        // An access password of an older file is never written back in the clear.
        DaneOgolne zHaslem = dane;
        zHaslem.HasloDostepu = Item::Tekst(ZakodujHaslo(haslo));
        ZapiszRekord(tresc, zHaslem, Ksztalt::PozycjaNaWiersz);
    } else {
        ZapiszRekord(tresc, dane, Ksztalt::PozycjaNaWiersz);
    }
    return tresc;
}
}  // namespace

OdczytDanychOgolnych CzytajDaneOgolne(const Sciezka& plik) { return Odczytaj(CzytajPlik(plik)); }

OdczytDanychOgolnych CzytajDaneOgolne(const BlokadaZapisu& blokada) { return Odczytaj(blokada.czytaj()); }

DaneOgolne CzytajPelneDaneOgolne(const Sciezka& plik) { return Pelne(CzytajDaneOgolne(plik), plik); }

// For a writer that will save through the same hold: the record it changes is then the one read
// under that hold.
DaneOgolne CzytajPelneDaneOgolne(const BlokadaZapisu& blokada) {
    return Pelne(Odczytaj(blokada.czytaj()), blokada.plik());
}

void ZapiszDaneOgolne(const Sciezka& plik, const DaneOgolne& dane, const QString& nazwaTymczasowa) {
    ZapisPrzezPlikTymczasowy(plik, nazwaTymczasowa, Tresc(dane));
}

void ZapiszDaneOgolne(BlokadaZapisu& blokada, const DaneOgolne& dane, const QString& nazwaTymczasowa) {
    blokada.przepisz(nazwaTymczasowa, Tresc(dane));
}

// The numbers are the items' places in the record. With n = 20, items 1 to 10 and 17 to 20 are
// taken, while StawkiVat[VatA], item 21, keeps what it held. The spare items (11 to 16, 25, 27 and
// 30 to 32) have no variable and are passed over.
void WczytajDaneOgolne(AppState& stan, const DaneOgolne& d, int n) {
    auto& p = stan.parametry;
    // Item k goes into its variable only when the file held it.
    auto wez = [n](int k, QString& cel, const Item& z) {
        if (k <= n) cel = z.tekst();
    };
    wez(1, p.StawkaPodatku1, d.StawkaPodatku1);
    wez(2, p.StawkaPodatku2, d.StawkaPodatku2);
    wez(3, p.StawkaPodatku3, d.StawkaPodatku3);
    wez(4, p.StawkaPodatku4, d.StawkaPodatku4);
    wez(5, p.ProgPodatkowy1, d.ProgPodatkowy1);
    wez(6, p.ProgPodatkowy2, d.ProgPodatkowy2);
    wez(7, p.ProgPodatkowy3, d.ProgPodatkowy3);
    wez(8, p.ProgPodatkowy4, d.ProgPodatkowy4);
    wez(9, p.KwotaUlgi, d.KwotaUlgi);
    wez(10, p.KosztyUzyskania, d.KosztyUzyskania);
    wez(17, p.StawkiVat[VatD], d.StawkaVatD);
    wez(18, p.SerwerFtpAdres, d.SerwerFtpAdres);
    wez(19, p.SerwerFtpUzytkownik, d.SerwerFtpUzytkownik);
    wez(20, p.SerwerFtpHaslo, d.SerwerFtpHaslo);
    wez(21, p.StawkiVat[VatA], d.StawkaVatA);
    // Tested by hand because this variable is a float and `wez` fills only texts.
    if (22 <= n) {
        // Written as a bare number with a point by the tax parameters window, typed with a comma elsewhere.
        p.PoziomKosztow = static_cast<float>(LiczbaNaPoczatku(d.PoziomKosztow.tekst(), Przecinek::JakKropka));
    }
    wez(23, p.StawkiVat[VatB], d.StawkaVatB);
    wez(24, p.StawkiVat[VatC], d.StawkaVatC);
    wez(26, p.TekstReklamowy, d.TekstReklamowy);
    wez(28, p.StawkiVat[VatE], d.StawkaVatE);
    wez(29, p.AkcyzaKody, d.AkcyzaKody);
    wez(33, p.StawkiVat[VatG], d.StawkaVatG);
    wez(34, p.SkalaWykresow, d.SkalaWykresow);
    wez(35, p.SciezkaPlac, d.SciezkaPlac);
    wez(36, stan.dostep.HasloDostepu, d.HasloDostepu);
    wez(37, p.WystawiajacyImie, d.WystawiajacyImie);
    wez(38, p.WystawiajacyNazwisko, d.WystawiajacyNazwisko);
    // Set whatever `n` is, since no item of the file carries this slot.
    p.StawkiVat[VatO] = QStringLiteral("-");
}

namespace {
// A rate text as a fraction: "23" gives 0.23.
float Ulamek(const QString& slot) {
    return static_cast<float>(LiczbaNaPoczatku(slot, Przecinek::JakKropka) / 100.0);
}

// A part that is blank or no number counts as 0 instead of raising an error.
float StawkaAkcyzy(const QString& czesc) { return static_cast<float>(LiczbaRegionalna(czesc.trimmed(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0.0)); }
}  // namespace

void WyliczUlamkiVat(AppState& stan) {
    auto& p = stan.parametry;
    p.UlamekVatA = Ulamek(p.StawkiVat[VatA]);
    p.UlamekVatB = Ulamek(p.StawkiVat[VatB]);
    p.UlamekVatC = Ulamek(p.StawkiVat[VatC]);
    p.UlamekVatD = Ulamek(p.StawkiVat[VatD]);
}

// The text is three groups of 11 characters, a code of 4 and a rate of 7, starting at 0, 11 and
// 22. The last rate starts at 26, so a text of 31 characters still holds 5 of its 7, and `mid`
// takes what is there. A text of 30 or fewer leaves all six variables untouched.
void RozdzielAkcyze(AppState& stan) {
    auto& p = stan.parametry;
    const QString& a = p.AkcyzaKody;
    if (a.size() <= 30) return;
    p.KodCnAkcyzy1 = a.mid(0, 4);
    p.StawkaAkcyzy1 = StawkaAkcyzy(a.mid(4, 7));
    p.KodCnAkcyzy2 = a.mid(11, 4);
    p.StawkaAkcyzy2 = StawkaAkcyzy(a.mid(15, 7));
    p.KodCnAkcyzy3 = a.mid(22, 4);
    p.StawkaAkcyzy3 = StawkaAkcyzy(a.mid(26, 7));
}

// The defaults have to be in the variables before the record is filled, as the record is copied
// from them. The VAT fractions are not worked out here; WyliczUlamkiVat has to follow for them to
// match the new rates.
void UtworzDaneOgolne(const Sciezka& plik, AppState& stan) {
    auto& p = stan.parametry;
    p.StawkaPodatku1 = QStringLiteral("17");
    p.StawkaPodatku2 = QStringLiteral("32");
    p.StawkaPodatku3 = QStringLiteral("19");
    p.StawkaPodatku4 = QStringLiteral("19");
    p.ProgPodatkowy1 = QStringLiteral("85528.00");
    p.ProgPodatkowy2 = QStringLiteral("85528.00");
    p.KwotaUlgi = QStringLiteral("548.30");
    p.StawkiVat[VatA] = QStringLiteral("23");
    p.StawkiVat[VatB] = QStringLiteral("8");
    p.StawkiVat[VatC] = QStringLiteral("5");
    p.StawkiVat[VatD] = QStringLiteral("0");
    p.StawkiVat[VatG] = QStringLiteral("zw");
    p.StawkiVat[VatE] = QStringLiteral("np");
    p.StawkiVat[VatO] = QStringLiteral("-");
    stan.dostep.HasloDostepu.clear();

    DaneOgolne d;
    WpiszStawkiIProgi(d, p);
    d.KwotaUlgi = Item::Tekst(p.KwotaUlgi);
    d.KosztyUzyskania = Item::Tekst(p.KosztyUzyskania);
    d.SerwerFtpAdres = Item::Tekst(p.SerwerFtpAdres);
    d.SerwerFtpUzytkownik = Item::Tekst(p.SerwerFtpUzytkownik);
    d.SerwerFtpHaslo = Item::Tekst({});  // the FTP password lives in the system keyring, never here
    // Seven significant digits are about what a float holds; more would show the noise of the
    // widening to double, 0.1 becoming 0.1000000015.
    d.PoziomKosztow = Item::LiczbaZTekstu(QString::number(static_cast<double>(p.PoziomKosztow), 'g', 7));
    d.TekstReklamowy = Item::Tekst(p.TekstReklamowy);
    d.AkcyzaKody = Item::Tekst(p.AkcyzaKody);
    d.SkalaWykresow = Item::Tekst(p.SkalaWykresow);
    d.SciezkaPlac = Item::Tekst(p.SciezkaPlac);
    d.WystawiajacyImie = Item::Tekst(p.WystawiajacyImie);
    d.WystawiajacyNazwisko = Item::Tekst(p.WystawiajacyNazwisko);
    ZapiszDaneOgolne(plik, d);
}
