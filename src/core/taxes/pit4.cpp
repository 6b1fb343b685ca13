/*
 * Carries the PIT-4 window between its text fields, the declaration file and the payroll cards.
 * Saving, loading and fetching from the cards each start from a copy of the window with wykonano
 * false, so a failed action hands back the window as it was. Saving turns the texts into numbered
 * items and loading turns them back, and both run PrzeliczPIT4 so that the totals follow from the
 * rows. Fetching fills the first row only and leaves the totals for a later recount.
 */
#include "core/taxes/pit4.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/wages/karty_plac.h"

namespace {

// Item numbers of the three values of row n (1 to 8).
int PozycjaIlosci(int n) { return 19 + 3 * (n - 1); }

// Items 43 to 52 hold boxes 44 to 53, item 53 the explanation.
int PozycjaPola(int pole) { return pole - 1; }

void KomunikatOkresu(const OknoPIT4& o, Dialogs& dialogs) {
    dialogs.Komunikat(KomunikatBlednegoOkresu(o.txtMM, o.txtRRRR), Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
}

QString OpisBleduZPlikiem(const Blad& b) {
    return b.plik().isEmpty() ? b.opis() : b.opis() + QStringLiteral(" (") + b.plik() + u')';
}

// The header items of a new declaration, from the shared variables as they stand.
void NaglowekZeStanu(DeklaracjaPIT4& d, const AppState& stan) {
    // Items 2 to 4, the rows and the boxes are filled later by DeklaracjaZOknaPIT4, which may also
    // replace the street in 13 and the town in 16.
    d[1] = Item::Liczba(0);
    d[5] = Item::Tekst(stan.wlasna.RoboczyUrzadSkarbowy);
    d[7] = Item::Tekst(stan.wlasna.RodzajPlatnika);
    d[9] = Item::Tekst(stan.klient.KrajKlienta);
    d[10] = Item::Tekst(stan.roboczy.RoboczeWojewodztwo);
    d[11] = Item::Tekst(stan.roboczy.RoboczyPowiat);
    d[12] = Item::Tekst(stan.roboczy.RoboczaGmina);
    d[13] = Item::Tekst(stan.roboczy.RoboczaUlica);
    d[14] = Item::Tekst(QString());
    d[16] = Item::Tekst(stan.roboczy.RoboczaMiejscowosc);
    d[18] = Item::Tekst(stan.roboczy.RoboczaPoczta);
    d[54] = Item::Tekst(QString());
    d[55] = Item::Tekst(QString());
    d[56] = Item::Tekst(stan.wlasna.TelefonFirmy);
}

}  // namespace

// The two readers differ only in how they take a comma: "12,5" is 12 as a count and 12.5 as an
// amount.
double IloscZPola(const QString& tekst) { return LiczbaNaPoczatku(QStringView(tekst), Przecinek::KonczyLiczbe); }
double KwotaZPola(const QString& tekst) { return LiczbaNaPoczatku(QStringView(tekst), Przecinek::JakKropka); }

QString FormaZwykla(double v) { return TekstLiczby(v); }
// A number that is not negative gets a space where the minus would stand: 12.5 becomes " 12.5" and
// -12.5 becomes "-12.5".
QString FormaKropkowa(double v) {
    QString t = TekstLiczby(v);
    t.replace(u',', u'.');
    return v < 0 ? t : u' ' + t;
}

PrzeliczeniePIT4 PrzeliczPIT4(const OknoPIT4& o) {
    SumaDokladna t1, t2, t3;
    for (std::size_t i = 0; i < 8; ++i) {
        t1.dodaj(IloscZPola(o.txtIlosc[i]));
        t2.dodaj(KwotaZPola(o.txtSumaWyplat[i]));
        t3.dodaj(KwotaZPola(o.txtZaliczka[i]));
    }
    // The three totals are fixed here, before t3 goes on to gather boxes 50 and 52; taken any
    // later, the advance total would include them.
    PrzeliczeniePIT4 p{t1.wartosc(), t2.wartosc(), t3.wartosc()};
    t3.dodaj(KwotaZPola(o.Pole(50)));
    p.pole51 = t3.wartosc();
    t3.dodaj(-KwotaZPola(o.Pole(52)));
    // Box 53 never falls below zero. With advances of 300, box 50 at 20 and box 52 at 400, box 51
    // is 320 and box 53 is 0 instead of -80.
    p.pole53 = t3.wartosc() < 0 ? 0 : t3.wartosc();
    return p;
}

// The caller decides the look of the numbers: loading uses the plain form, the others the form
// with a point. Saving leaves the texts of the first two totals untouched, and Wylicz shows box 53
// in the plain form.
void PokazPrzeliczeniePIT4(OknoPIT4& o, const PrzeliczeniePIT4& p, PokazPIT4 kto) {
    const auto forma = kto == PokazPIT4::Wczytanie ? &FormaZwykla : &FormaKropkowa;
    if (kto != PokazPIT4::Zapis) {
        o.TxtRazemIloscPod = forma(p.T1);
        o.txtRazemSumaWyplat = forma(p.T2);
    }
    o.txtRazemZaliczka = forma(p.T3);
    o.Pole(51) = forma(p.pole51);
    o.Pole(53) = kto == PokazPIT4::Wylicz ? FormaZwykla(p.pole53) : forma(p.pole53);
}

OknoPIT4 OtworzPIT4(const AppState& stan) {
    OknoPIT4 o;
    o.Caption = QStringLiteral(" PIT4 ") + stan.wlasna.NazwaFirmy;
    const OkresMiesiaca okres = OkresPrzedDataListy(stan.data.DataListy);
    o.txtMM = okres.mm();
    o.txtRRRR = QString::number(okres.rok);
    o.lbDoPlac = stan.parametry.SciezkaPlac.isEmpty() ? QStringLiteral("Wprowadź ścieżkę do Płac w Inastalacyjne > Stawki")
                                                      : stan.parametry.SciezkaPlac;
    return o;
}

QString FormatSumyWyplat(const QString& tekst) { return FormatujLiczbe(KwotaZPola(tekst), u"0000.00"); }

// Builds the declaration in layers, later ones overriding earlier: the header of a loaded file or
// else the shared variables, then a street and town set in the window, then the window's period,
// rows and boxes.
DeklaracjaPIT4 DeklaracjaZOknaPIT4(const OknoPIT4& o, const AppState& stan) {
    DeklaracjaPIT4 d;
    // Once a declaration has been loaded, its own header is written back, so saving an old month
    // does not replace its address with the current one.
    if (o.naglowek.wczytany) {
        for (int nr : PozycjeNaglowkaPIT4) d[nr] = (*o.naglowek.wczytany)[nr];
    } else {
        NaglowekZeStanu(d, stan);
    }
    if (o.naglowek.ulica) d[13] = Item::Tekst(*o.naglowek.ulica);
    if (o.naglowek.miejscowosc) d[16] = Item::Tekst(*o.naglowek.miejscowosc);
    // The period comes from the window even over a loaded header, so a declaration loaded for one
    // month can be saved as another.
    d[2] = Item::Tekst(o.txtMM);
    d[3] = Item::Tekst(o.txtRRRR);
    d[4] = Item::Tekst(QString());
    for (int n = 1; n <= 8; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // Row 1 fills items 19, 20 and 21, row 8 fills 40, 41 and 42, and the boxes follow from
        // item 43.
        d[PozycjaIlosci(n)] = Item::Liczba(IloscZPola(o.txtIlosc[i]));
        d[PozycjaIlosci(n) + 1] = Item::Liczba(KwotaZPola(o.txtSumaWyplat[i]));
        d[PozycjaIlosci(n) + 2] = Item::Liczba(KwotaZPola(o.txtZaliczka[i]));
    }
    // The boxes are stored as the texts shown, unlike the rows, which are stored as numbers.
    for (int pole = 44; pole <= 53; ++pole) d[PozycjaPola(pole)] = Item::Tekst(o.Pole(pole));
    d[53] = Item::Tekst(o.txtWyjasnienia);
    return d;
}

WynikPIT4 ZapiszPIT4(const OknoPIT4& o, const AppState& stan, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikPIT4 wynik{o, false};
    const auto okres = OkresMiesiacaZPol(o.txtMM, o.txtRRRR);
    if (!okres) {
        KomunikatOkresu(o, dialogs);
        return wynik;
    }
    // The work is done on a second copy, which reaches the result only after the commit; on an
    // error the user keeps the window without the recounted texts.
    OknoPIT4 nowe = o;
    nowe.txtMM = okres->mm();
    nowe.txtRRRR = okres->rrrr();
    // Must come before the declaration is built, because boxes 51 and 53 are saved from the
    // window's texts.
    PokazPrzeliczeniePIT4(nowe, PrzeliczPIT4(nowe), PokazPIT4::Zapis);
    const Sciezka plik = PlikDeklaracjiPIT4(KatalogFirmy(stan), stan.firma.SkrotFirmy, *okres);
    try {
        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        // Set before the first file step, so that the hook is in place for all of them.
        if (punkt) zapis.ustawPunktKroku(punkt);
        zapis.wez(plik, 1);
        zapis.zapisz(plik, NazwaTymczasowaDla(plik), ZapiszDeklaracjePIT4(DeklaracjaZOknaPIT4(nowe, stan)));
        zapis.zatwierdz();
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(b.numer()) + OpisBleduZPlikiem(b) +
                              QStringLiteral("\nDeklaracja %1 nie została zapisana ! ").arg(plik.nazwa()),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return wynik;
    }
    nowe.Label30 = QStringLiteral("Zapisane ! ");
    wynik.okno = nowe;
    wynik.wykonano = true;
    return wynik;
}

WynikPIT4 WczytajPIT4(const OknoPIT4& o, const AppState& stan, Dialogs& dialogs) {
    WynikPIT4 wynik{o, false};
    const auto okres = OkresMiesiacaZPol(o.txtMM, o.txtRRRR);
    if (!okres) {
        KomunikatOkresu(o, dialogs);
        return wynik;
    }
    const Sciezka plik = PlikDeklaracjiPIT4(KatalogFirmy(stan), stan.firma.SkrotFirmy, *okres);
    // A month without a file is no error: no message is shown, and only wykonano tells the caller
    // that nothing was loaded.
    if (!plik.istniejePlik()) return wynik;
    std::optional<DeklaracjaPIT4> d;
    try {
        d = CzytajDeklaracjePIT4(CzytajPlik(plik));
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(b.numer()) + OpisBleduZPlikiem(b), Przyciski::OK,
                          Ikona::Krytyczna, TytulProgramu());
        return wynik;
    }
    // A second kind of failure: the file was read without an error but did not yield a
    // declaration.
    if (!d) {
        dialogs.Komunikat(QStringLiteral(" Zbiór %1 nie jest deklaracją PIT-4 o 57 pozycjach - nie został wczytany ! ")
                              .arg(plik.nazwa()),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return wynik;
    }
    OknoPIT4& n = wynik.okno;
    for (int r = 1; r <= 8; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        // A row item that is no number becomes 0 and does not stop the loading.
        n.txtIlosc[i] = FormaZwykla(LiczbaZPozycji((*d)[PozycjaIlosci(r)], Pusty::Zero, std::nothrow).value_or(0));
        n.txtSumaWyplat[i] = FormaZwykla(LiczbaZPozycji((*d)[PozycjaIlosci(r) + 1], Pusty::Zero, std::nothrow).value_or(0));
        n.txtZaliczka[i] = FormaZwykla(LiczbaZPozycji((*d)[PozycjaIlosci(r) + 2], Pusty::Zero, std::nothrow).value_or(0));
    }
    // Boxes 51 and 53 are left out because the recount below works them out from the rows and
    // boxes 50 and 52.
    for (int pole : {44, 45, 46, 47, 48, 49, 50, 52}) n.Pole(pole) = (*d)[PozycjaPola(pole)].tekst();
    n.txtWyjasnienia = (*d)[53].tekst();
    // Keeps the whole declaration as the source of the header for the next save and drops any
    // street or town set before, which would otherwise override the loaded one.
    n.naglowek = NaglowekPIT4{d, std::nullopt, std::nullopt};
    PokazPrzeliczeniePIT4(n, PrzeliczPIT4(n), PokazPIT4::Wczytanie);
    wynik.wykonano = true;
    return wynik;
}

// Sums the month's payroll entries into the first row. The window's fields are written only after
// all cards have been gone through, so one unreadable value leaves the row as it was.
WynikPIT4 PobierzZKartotekPIT4(const OknoPIT4& o, const AppState& stan, Dialogs& dialogs) {
    WynikPIT4 wynik{o, false};
    const auto okres = OkresMiesiacaZPol(o.txtMM, o.txtRRRR);
    if (!okres) {
        KomunikatOkresu(o, dialogs);
        return wynik;
    }
    const auto karty = CzytajKartyMiesiaca(stan.parametry.SciezkaPlac, stan.firma.SkrotFirmy, *okres, dialogs);
    if (!karty) return wynik;
    long long ile = 0;
    SumaDokladna suma, zaliczka;
    bool dodano = false;
    for (const KartaMiesiaca& k : *karty) {
        for (const WpisKartyPracownika& w : k.wpisy) {
            if (WpisWlasciciela(w)) continue;
            const auto p150 = CalkowitaKarty(w[150]);
            if (!p150) {
                KomunikatBleduPlac(dialogs, NumerBledu::NiezgodnoscTypu, 5,
                                   OpisBledu(NumerBledu::NiezgodnoscTypu) + QStringLiteral(" (") + k.plik + u')');
                return wynik;
            }
            // Tested before the amounts are read, so an entry left out here cannot stop the run
            // with a bad amount.
            if (*p150 == 2) continue;
            const auto z = KwotaKarty(w[134]);
            const auto s = KwotaKarty(w[138]);
            if (!z || !s) {
                KomunikatBleduPlac(dialogs, NumerBledu::NiezgodnoscTypu, 5,
                                   OpisBledu(NumerBledu::NiezgodnoscTypu) + QStringLiteral(" (") + k.plik + u')');
                return wynik;
            }
            // Counts accepted entries, not people: someone with two entries in the cards counts
            // twice.
            ++ile;
            suma.dodaj(*s);
            zaliczka.dodaj(*z);
            dodano = true;
        }
    }
    wynik.okno.txtIlosc[0] = QString::number(ile);
    // With no entry accepted the sum is left blank, while the count and the advance show zero.
    wynik.okno.txtSumaWyplat[0] = dodano ? FormaZwykla(suma.wartosc()) : QString();
    wynik.okno.txtZaliczka[0] = FormaZwykla(zaliczka.wartosc());
    wynik.wykonano = true;
    return wynik;
}
