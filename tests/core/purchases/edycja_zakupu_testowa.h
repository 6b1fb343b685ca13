// The purchase editor's test fixture: an invoice of three lines, its goods, and the helpers that read them.
#pragma once

#include "core/common/app_state.h"
#include "core/common/data_listy.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/records/towar.h"
#include "core/goods/dopisanie_towaru.h"
#include "core/purchases/ceny_zakupu.h"
#include "core/purchases/edytor_zakupu.h"
#include "core/purchases/obroty_kontrahenta.h"
#include "core/purchases/raport_dzienny_zakupu.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/proces_testowy.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <csignal>
#include <sys/resource.h>
#include <functional>
#include <map>

// Texts shown as texts in the failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zakup_testowy {
namespace K = KolumnaZakupu;

inline Item T(const QString& t) { return Item::Tekst(t); }
// Writes the line in the row layout of the file, so that two lines can be compared byte by byte.
inline QByteArray Bajty(const PozycjaFakturyZakupu& l) {
    QByteArray b;
    ZapiszRekord(b, l, Ksztalt::WierszNaRekord);
    return b;
}

// An invoice line: name, net price, quantity, net and gross value, rate, cost qualification, sale rate.
inline PozycjaFakturyZakupu Linia(const QString& nazwa, const QString& cena, const QString& ilosc, const QString& netto,
                           const QString& brutto, const QString& vat = "23", const QString& kw = "Towar",
                           const QString& numer = "FV 7/03") {
    PozycjaFakturyZakupu l;
    // Fields are counted from 1 to 19. They start as empty texts, so a field not named below is
    // still a text and not whatever a fresh Item holds.
    for (int i = 1; i <= 19; ++i) PoleRekordu(l, i) = T(QString());
    l.Nazwa = T(nazwa);
    l.CenaNettoZakupu = T(cena);
    l.Ilosc = T(ilosc);
    l.WartoscNetto = T(netto);
    l.StawkaVat = T(vat);
    l.WartoscBrutto = T(brutto);
    l.KwalifikacjaKosztow = T(kw);
    l.JednostkaMiary = T("szt");
    l.DataZakupu = T("14-03-2024");
    l.CenaNettoSprzedazy = T("12");
    l.CenaBruttoSprzedazy = T("14,76");
    l.NumerFaktury = T(numer);
    l.Kontrahent = T("HURTPOL");
    l.Grupa = T("SPOZYWCZE    01");
    l.CenaBruttoZakupu = T("12,3");
    // The parts are packed side by side: the number in two characters, the rate, then the flag,
    // which gives " 1231" here. The same " 1" goes into each line, whatever its place on the
    // invoice.
    l.Rozszerzenie = T(RozszerzeniePozycji{" 1", "23", true, ""}.Spakuj());
    return l;
}

inline NaglowekFakturyZakupu Naglowek() {
    NaglowekFakturyZakupu n;
    // 23 blanks are the full width of the status. A correction puts its P in the thirteenth place
    // and keeps the length.
    n.StatusZaplaty = T(QString(23, u' '));
    n.NazwaKontrahenta = T("Hurtpol");
    n.NazwaKontrahentaCd = T("Sp. z o.o.");
    n.Nip = T("5260250995");
    n.KodPoczta = T(" 00-950 Warszawa");
    n.Miejscowosc = T("WARSZAWA");
    n.Ulica = T("Marszałkowska");
    n.NrDomu = T("12");
    n.NrLokalu = T("3");
    n.SkrotKontrahenta = T("HURTPOL");
    n.RodzajKontrahenta = T("V");
    n.KodyZakupu = T("APLPLFZV01");
    n.OpisDokumentu = T("FZVFaktura zakupu     :C:\\Faktury\\Fz240300007.dat");
    n.Waluta = T("PLN");
    n.KontoKontrahenta = T("12105000997603123456789123");
    n.NumerFaktury = T("FV 7/03");
    n.DataZakupu = T("14-03-2024");
    n.SposobPlatnosci = T("Przelew 14 dni");
    // Two dates in one text. The first is the purchase date, 14-03, plus the 14 days of the
    // payment terms.
    n.TerminIWplyw = T("28-03-2024-15-03-2024");
    return n;
}

// A goods record of an invoice line, as the entry into stock makes it.
inline Towar Rekord(int nr, const QString& nazwa, const QString& cena, const QString& ilosc, const QString& pozycja,
             const QString& numer = "FV 7/03") {
    Towar t;
    for (int i = 1; i <= 19; ++i) PoleRekordu(t, i) = T(QString());
    // Nr is stored as a number, while the fields set below are texts.
    t.Nr = Item::Liczba(nr);
    t.Nazwa = T(nazwa);
    t.Dostawca = T("HURTPOL");
    t.CenaNettoZakupu = T(cena);
    t.StawkaVat = T("23");
    t.Ilosc = T(ilosc);
    t.CenaBruttoSprzedazy = T("14,76");
    t.JednostkaMiary = T("szt");
    t.DataZakupu = T("14-03-2024");
    t.Grupa = T("SPOZYWCZE    01");
    // The position counts the goods lines of the invoice and skips costs: HERBATA, third on the
    // invoice, is " 2". The leading blank is part of the text.
    t.NrPozycjiFakturyZakupu = T(pozycja);
    t.NrFakturyZakupu = T(numer);
    t.ZapasMinimalny = T("4");
    return t;
}

// The invoice of three lines (KAWA, a transport cost, HERBATA) and its goods: KAWA, of which 3 were sold,
// HERBATA, a KAWA of another invoice at the same price, and a goods record of no invoice.
struct Edycja : SrodowiskoTestowe {
    // The name is built from the year 24, the month 03 and a number of five digits.
    static constexpr const char* kPlik = "Fz240300007.dat";
    PlikFakturyZakupu faktura;
    std::vector<Towar> magazyn;

    Edycja() : SrodowiskoTestowe({.dataListy = "15-03-2024", .fixture = "zakupy"}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        UstawDateListy(stan, "15-03-2024");
        faktura.naglowek = Naglowek();
        // Net 100 + 50 + 10 = 160 and gross 123 + 61,5 + 10,8 = 195,3, so the VAT is 35,3. The
        // sums expected in the tests follow from these.
        faktura.pozycje = {Linia("KAWA", "10,00", "10,00", "100", "123"),
                           Linia("transport", "50", "1", "50", "61,5", "23", "KosztyUboczne"),
                           Linia("HERBATA", "4", "2,50", "10", "10,8", "8")};
        Towar kawa = Rekord(1, "KAWA", "10,00", "7,00", " 1");
        // 7 in stock and 3 sold make up the 10 of the invoice line.
        kawa.IloscSprzedana = T("3,00");
        magazyn = {kawa, Rekord(2, "HERBATA", "4", "2,50", " 2"), Rekord(3, "KAWA", "10", "5,00", " 1", "FV 9/03"),
                   Rekord(4, "CUKIER", "3", "20,00", "brak", "wpis ręczny")};
        zapisz();
    }
    // A test that alters faktura or magazyn has to call this again, because the code under test
    // works on the files.
    void zapisz() {
        folder.zapiszBajty(QString("FIRMA\\Faktury\\") + kPlik, ZapiszFaktureZakupu(faktura));
        folder.zapiszBajty("FIRMA\\bazy\\Towary.dta", ZapiszTowary(magazyn));
    }
    StanEdytoraZakupu otworz(const QString& plik = kPlik) { return WczytajEdytorZakupu(stan, plik, dialogi); }
    // Parses the file anew, so a check sees what was saved and not what the editor holds in
    // memory.
    PlikFakturyZakupu czytaj(const QString& plik = kPlik) const {
        return CzytajFaktureZakupu(folder.plik("FIRMA\\Faktury\\" + plik)).faktura;
    }
    std::vector<Towar> towary() const { return CzytajTowary(folder.plik("FIRMA\\bazy\\Towary.dta")); }
    // A snapshot of the folder, name to content. Comparing two of them reveals a file that was
    // added, removed or changed.
    std::map<QString, QByteArray> pliki() const { return folder.pliki(); }
    QString komunikaty() const { return dialogi.komunikaty().join(" | "); }
};

// The fields of row `wiersz` as "&Edytuj pozycje" loads them.
inline PolaPozycjiZakupu Pola(const StanEdytoraZakupu& e, int wiersz) {
    LiniePozycji l{e.wiersze, e.sumy, wiersz};
    PolaPozycjiZakupu p;
    NaglowekPozycji n;
    WczytajPozycje(l, p, n);
    // Set after the loading, so the sale rate and the margin are the same for whichever row is
    // taken.
    p.vatSprzedazy = "23";
    p.marza = "20";
    return p;
}
inline NaglowekZapisuPozycji ZNaglowka(const StanEdytoraZakupu& e) {
    return {e.naglowek.dataZakupu, e.naglowek.numerFaktury, e.naglowek.typ};
}

}  // namespace zakup_testowy
