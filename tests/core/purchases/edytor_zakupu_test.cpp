#include "core/common/app_state.h"
#include "core/common/data_listy.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_faktury_zakupu.h"
#include "core/formats/towar.h"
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
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
namespace K = KolumnaZakupu;

Item T(const QString& t) { return Item::Tekst(t); }
QByteArray Bajty(const PozycjaFakturyZakupu& l) {
    QByteArray b;
    ZapiszRekord(b, l, Ksztalt::WierszNaRekord);
    return b;
}

// An invoice line: name, net price, quantity, net and gross value, rate, cost qualification, sale rate.
PozycjaFakturyZakupu Linia(const QString& nazwa, const QString& cena, const QString& ilosc, const QString& netto,
                           const QString& brutto, const QString& vat = "23", const QString& kw = "Towar",
                           const QString& numer = "FV 7/03") {
    PozycjaFakturyZakupu l;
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
    l.Rozszerzenie = T(RozszerzeniePozycji{" 1", "23", true, ""}.Spakuj());
    return l;
}

NaglowekFakturyZakupu Naglowek() {
    NaglowekFakturyZakupu n;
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
    n.TerminIWplyw = T("28-03-2024-15-03-2024");
    return n;
}

// A goods record of an invoice line, as the entry into stock makes it.
Towar Rekord(int nr, const QString& nazwa, const QString& cena, const QString& ilosc, const QString& pozycja,
             const QString& numer = "FV 7/03") {
    Towar t;
    for (int i = 1; i <= 19; ++i) PoleRekordu(t, i) = T(QString());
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
    t.NrPozycjiFakturyZakupu = T(pozycja);
    t.NrFakturyZakupu = T(numer);
    t.ZapasMinimalny = T("4");
    return t;
}

// The invoice of three lines (KAWA, a transport cost, HERBATA) and its goods: KAWA, of which 3 were sold,
// HERBATA, a KAWA of another invoice at the same price, and a goods record of no invoice.
struct Edycja : SrodowiskoTestowe {
    static constexpr const char* kPlik = "Fz240300007.dat";
    PlikFakturyZakupu faktura;
    std::vector<Towar> magazyn;

    Edycja() : SrodowiskoTestowe({.dataListy = "15-03-2024", .fixture = "zakupy"}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        UstawDateListy(stan, "15-03-2024");
        faktura.naglowek = Naglowek();
        faktura.pozycje = {Linia("KAWA", "10,00", "10,00", "100", "123"),
                           Linia("transport", "50", "1", "50", "61,5", "23", "KosztyUboczne"),
                           Linia("HERBATA", "4", "2,50", "10", "10,8", "8")};
        Towar kawa = Rekord(1, "KAWA", "10,00", "7,00", " 1");
        kawa.IloscSprzedana = T("3,00");
        magazyn = {kawa, Rekord(2, "HERBATA", "4", "2,50", " 2"), Rekord(3, "KAWA", "10", "5,00", " 1", "FV 9/03"),
                   Rekord(4, "CUKIER", "3", "20,00", "brak", "wpis ręczny")};
        zapisz();
    }
    void zapisz() {
        folder.zapiszBajty(QString("FIRMA\\Faktury\\") + kPlik, ZapiszFaktureZakupu(faktura));
        folder.zapiszBajty("FIRMA\\bazy\\Towary.dta", ZapiszTowary(magazyn));
    }
    StanEdytoraZakupu otworz(const QString& plik = kPlik) { return WczytajEdytorZakupu(stan, plik, dialogi); }
    PlikFakturyZakupu czytaj(const QString& plik = kPlik) const {
        return CzytajFaktureZakupu(folder.plik("FIRMA\\Faktury\\" + plik)).faktura;
    }
    std::vector<Towar> towary() const { return CzytajTowary(folder.plik("FIRMA\\bazy\\Towary.dta")); }
    std::map<QString, QByteArray> pliki() const { return folder.pliki(); }
    QString komunikaty() const { return dialogi.komunikaty().join(" | "); }
};

// The fields of row `wiersz` as "&Edytuj pozycje" loads them.
PolaPozycjiZakupu Pola(const StanEdytoraZakupu& e, int wiersz) {
    LiniePozycji l{e.wiersze, e.sumy, wiersz};
    PolaPozycjiZakupu p;
    NaglowekPozycji n;
    WczytajPozycje(l, p, n);
    p.vatSprzedazy = "23";
    p.marza = "20";
    return p;
}
NaglowekZapisuPozycji ZNaglowka(const StanEdytoraZakupu& e) {
    return {e.naglowek.dataZakupu, e.naglowek.numerFaktury, e.naglowek.typ};
}

}  // namespace

// ---- opening

TEST(WczytajEdytorZakupu, NaglowekILinie) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edycja&)> przygotuj;
        std::function<void(const StanEdytoraZakupu&, const Edycja&)> sprawdz;
    };
    const Przypadek przypadki[] = {
        {"after the 2019 switch: codes, kind, split field 19",
         [](Edycja&) {},
         [](const StanEdytoraZakupu& e, const Edycja& s) {
             EXPECT_EQ(e.naglowek.typ, "FZV");
             EXPECT_EQ(e.Label36, "Faktura zakupu krajowa");
             EXPECT_EQ(e.naglowek.kodKrajuNip, "PL");
             EXPECT_EQ(e.naglowek.kodGRT, "01");
             EXPECT_EQ(s.stan.kontrahent.TypZakupuKontrahenta, "FZV");
             EXPECT_EQ(e.naglowek.termin, "28-03-2024");
             EXPECT_EQ(e.naglowek.dataWplywu, "15-03-2024");
             EXPECT_EQ(e.naglowek.numerKolejny, "00007");
             EXPECT_EQ(e.tytul, "Faktura zakupu nr Fz240300007 od Hurtpol Sp. z o.o. NIP-5260250995");
             EXPECT_EQ(e.naglowek.kod, "00-950");
             EXPECT_EQ(e.naglowek.poczta, "Warszawa");
             ASSERT_EQ(e.wiersze.size(), 3u);
             EXPECT_EQ(e.wiersze[0][K::CenaNetto], "10");
             EXPECT_EQ(e.wiersze[0][K::Marza], "20,00");
             EXPECT_EQ(e.wiersze[0][K::CenaBruttoZakupu], "12,30");
             EXPECT_EQ(e.wiersze[0][K::KwKoszt], "Towar");
             EXPECT_EQ(e.sumy.netto, "160,00");
             EXPECT_EQ(e.sumy.brutto, "195,3");
             EXPECT_EQ(e.sumy.vat, "35,30");
             EXPECT_EQ(s.stan.kontrahent.SkrotKontrahenta, "HURTPOL");
             EXPECT_EQ(e.slownik.size(), 4);
             EXPECT_EQ(e.slownik[0].size(), 111);
             EXPECT_FALSE(e.czesciowy);
             EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaZakupu);
         }},
        {"before the 2019 switch nothing of the codes",
         [](Edycja& s) { UstawDateListy(s.stan, "15-03-2019"); },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             EXPECT_EQ(e.naglowek.typ, "FZV");
             EXPECT_EQ(e.Label36, "");
             EXPECT_EQ(e.naglowek.kodKrajuNip, "");
             EXPECT_EQ(e.naglowek.kodGRT, "");
             EXPECT_EQ(e.naglowek.termin, "28-03-2024-15-03-2024");
             EXPECT_EQ(e.naglowek.dataWplywu, "14-03-2024");
         }},
        {"VAT kind, NIP code given, short field 19",
         [](Edycja& s) {
             s.faktura.naglowek.OpisDokumentu = T("VAT Faktura");
             s.faktura.naglowek.KodyZakupu = T("ADEDEFZV01");
             s.faktura.naglowek.TerminIWplyw = T("28-03-2024");
         },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             EXPECT_EQ(e.naglowek.typ, "FZV");
             EXPECT_EQ(e.Label36, "Faktura zakupu krajowa");
             EXPECT_EQ(e.naglowek.kodKrajuNip, "DE");
             EXPECT_EQ(e.naglowek.termin, "28-03-2024");
             EXPECT_EQ(e.naglowek.dataWplywu, "14-03-2024");
         }},
        {"cash method kind, a code alone as field 5",
         [](Edycja& s) {
             s.faktura.naglowek.OpisDokumentu = T("MK Faktura");
             s.faktura.naglowek.KodPoczta = T("00-950");
         },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             EXPECT_EQ(e.naglowek.typ, "MK ");
             EXPECT_EQ(e.Label36, "Faktura metoda kasowa");
             EXPECT_EQ(e.naglowek.kod, "00-950");
             EXPECT_EQ(e.naglowek.poczta, "WARSZAWA");
         }},
        {"unknown kind, field 5 of two blanks",
         [](Edycja& s) {
             s.faktura.naglowek.OpisDokumentu = T("XYZ");
             s.faktura.naglowek.KodPoczta = T("  ");
         },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             EXPECT_EQ(e.naglowek.typ, "XYZ");
             EXPECT_EQ(e.Label36, "");
             EXPECT_EQ(e.naglowek.kod, "");
             EXPECT_EQ(e.naglowek.poczta, "");
         }},
        {"no lines",
         [](Edycja& s) {
             s.faktura.naglowek.SkrotKontrahenta = T("HURT");
             s.faktura.pozycje.clear();
         },
         [](const StanEdytoraZakupu& e, const Edycja& s) {
             EXPECT_TRUE(e.wiersze.empty());
             EXPECT_EQ(e.sumy.netto, "0,00");
             EXPECT_EQ(e.sumy.brutto, "0");
             EXPECT_EQ(e.sumy.vat, "0,00");
             EXPECT_EQ(s.stan.kontrahent.SkrotKontrahenta, "HURT");
         }},
        {"a zero price has no margin; gross prices and a quantity of 0 leave column 15 empty",
         [](Edycja& s) {
             s.stan.tryby.VatOdBrutto = true;
             s.faktura.pozycje[1].CenaNettoZakupu = T("0");
             s.faktura.pozycje[1].Ilosc = T("0");
         },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             EXPECT_EQ(e.wiersze[1][K::Marza], "");
             EXPECT_EQ(e.wiersze[1][K::CenaBruttoZakupu], "");
             EXPECT_EQ(e.wiersze[0][K::CenaBruttoZakupu], "12,30");
         }},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        p.przygotuj(s);
        s.zapisz();
        const StanEdytoraZakupu e = s.otworz();
        SCOPED_TRACE(p.opis);
        p.sprawdz(e, s);
    }
}

// A missing invoice, a file cut short and an amount that is no number: told, and nothing can be written.
TEST(WczytajEdytorZakupu, CzesciowyOdczytBlokujeZapisy) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edycja&)> psuj;
        const char* komunikat;
        std::size_t wiersze;
    };
    const Przypadek przypadki[] = {
        {"missing", [](Edycja& s) { QFile::remove(s.folder.plik("FIRMA\\Faktury\\Fz240300007.dat").pelna()); },
         "Brak faktury zakupu !", 0},
        {"cut short",
         [](Edycja& s) {
             QByteArray b = ZapiszFaktureZakupu(s.faktura);
             b.chop(40);
             s.folder.zapiszBajty("FIRMA\\Faktury\\Fz240300007.dat", b);
         },
         "uszkodzona", 2},
        {"no number",
         [](Edycja& s) {
             s.faktura.pozycje[1].WartoscBrutto = T("6l,5");
             s.zapisz();
         },
         "uszkodzona", 1},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        p.psuj(s);
        StanEdytoraZakupu e = s.otworz();
        EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << s.komunikaty().toStdString();
        EXPECT_EQ(e.wiersze.size(), p.wiersze) << p.opis;
        const auto przed = s.pliki();
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        EXPECT_FALSE(ZapiszNaglowekEdytora(s.stan, e, e.naglowek, s.dialogi)) << p.opis;
        if (!e.wiersze.empty()) EXPECT_FALSE(ZapiszPozycjeEdytora(s.stan, e, Pola(e, 1), ZNaglowka(e), s.dialogi)) << p.opis;
        EXPECT_FALSE(UsunPozycjeEdytora(s.stan, e, s.dialogi)) << p.opis;
        EXPECT_FALSE(WpiszFaktureDoBazy(s.stan, e, s.dialogi)) << p.opis;
        EXPECT_FALSE(WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi)) << p.opis;
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("zapisana")) << p.opis;
    }
}

// ---- the line save

TEST(ZapiszPozycjeEdytora, SprawdzeniaWKolejnosci) {
    struct Przypadek {
        const char* opis;
        std::function<void(PolaPozycjiZakupu&, NaglowekZapisuPozycji&)> zmien;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {"number", [](PolaPozycjiZakupu&, NaglowekZapisuPozycji& n) { n.numerFaktury.clear(); }, "Zapomniałeś wpisać nr Faktury"},
        {"sale rate blank", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.vatSprzedazy = " "; }, "Stawka Vat poza zakresem"},
        {"name", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.nazwa.clear(); }, "Uzupełnij Nazwę"},
        {"quantity", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.ilosc.clear(); }, "Uzupełnij Ilość"},
        {"net price", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.cenaNettoZakupu = "0"; }, "Uzupełnij Cene netto zakupu"},
        {"gross price", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.cenaBruttoZakupu = "x"; }, "Uzupełnij Cene nbrutto"},
        {"sale rate outside", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.vatSprzedazy = "23 "; }, " Wpisana stawka VAT jest poza"},
        {"sale gross", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.cenaBruttoSprzedazy = "0"; }, "Wylicz lub uzupełnij cene brutto"},
        {"sale net", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.cenaNettoSprzedazy.clear(); }, "Uzupełnij Cene netto sprzedazy"},
        {"margin", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.marza.clear(); }, "Ustal marże"},
        {"group", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.grupa = "Wybierz"; }, "Przyporządkuj towar"},
        {"letters in the quantity", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.ilosc = "abc"; }, "Błąd nr  13 w lini 5"},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, 1);
        NaglowekZapisuPozycji n = ZNaglowka(e);
        p.zmien(pola, n);
        const auto przed = s.pliki();
        const auto wiersze = e.wiersze;
        s.dialogi.wyczysc();
        EXPECT_FALSE(ZapiszPozycjeEdytora(s.stan, e, pola, n, s.dialogi)) << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis << s.komunikaty().toStdString();
        EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(QString::fromUtf8(p.komunikat))) << p.opis << s.komunikaty().toStdString();
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        EXPECT_EQ(e.wiersze, wiersze) << p.opis;
    }
    // A purchase rate no slot holds only warns, and the line is saved at it.
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    e.wybrany = 1;
    PolaPozycjiZakupu pola = Pola(e, 1);
    pola.vatZakupu = "7";
    ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << s.komunikaty().toStdString();
    EXPECT_TRUE(s.dialogi.pokazano(" Wpisana stawka VAT sprzedazy jest poza zakresu obowiązujących stawek "));
    EXPECT_EQ(s.czytaj().pozycje[0].WartoscBrutto.tekst(), "107");
}

TEST(ZapiszPozycjeEdytora, WartosciLiniiIGoTowaru) {
    struct Przypadek {
        const char* opis;
        bool wgBrutto;
        const char* vat;
        const char* netto;
        const char* brutto;
        const char* siatka;
    };
    const Przypadek przypadki[] = {
        {"net prices", false, "23", "30", "36,9", "36,90"},
        {"gross prices", true, "23", "30", "36,9", "36,90"},
        {"np", false, "np", "30", "30", "30,00"},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        s.stan.tryby.VatOdBrutto = p.wgBrutto;
        StanEdytoraZakupu e = s.otworz();
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, 1);
        pola.ilosc = "3";
        pola.cenaNettoZakupu = "10";
        pola.cenaBruttoZakupu = "12,3";
        pola.vatZakupu = p.vat;
        pola.vatSprzedazy = "8";
        ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << p.opis << s.komunikaty().toStdString();
        const PlikFakturyZakupu f = s.czytaj();
        EXPECT_EQ(f.pozycje[0].WartoscNetto.tekst(), p.netto) << p.opis;
        EXPECT_EQ(f.pozycje[0].WartoscBrutto.tekst(), p.brutto) << p.opis;
        EXPECT_EQ(e.wiersze[0][K::WartoscBrutto], p.siatka) << p.opis;
        EXPECT_EQ(f.pozycje[0].Rozszerzenie.tekst().mid(0, 6), " 1 81 ") << p.opis;
        EXPECT_EQ(f.naglowek.OpisDokumentu.tekst(), "FZV") << p.opis;
        EXPECT_EQ(Bajty(f.pozycje[1]), Bajty(s.faktura.pozycje[1])) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano("Pozycja zapisana ")) << p.opis;
        // The totals are those a reopening shows.
        EXPECT_EQ(e.sumy.netto, s.otworz().sumy.netto) << p.opis;
        EXPECT_EQ(e.sumy.brutto, s.otworz().sumy.brutto) << p.opis;
        EXPECT_EQ(e.sumy.vat, s.otworz().sumy.vat) << p.opis;
        // The stock moved by the change of the quantity: 7 after sales, the line from 10 to 3.
        const std::vector<Towar> t = s.towary();
        EXPECT_EQ(t[0].Ilosc.tekst(), "0,00") << p.opis;
        EXPECT_EQ(t[0].StawkaVat.tekst(), "8") << p.opis;
        EXPECT_EQ(t[0].IloscSprzedana.tekst(), "3,00") << p.opis;
        EXPECT_EQ(t[2].Ilosc.tekst(), "5,00") << p.opis;  // the namesake of another invoice
    }
}

TEST(ZapiszPozycjeEdytora, KluczTowaru) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edycja&)> przygotuj;
        int wiersz;
        const char* ilosc;
        std::vector<QString> stany;  // Ilosc of every goods record afterwards
    };
    const Przypadek przypadki[] = {
        {"sold from 10 to 7, the line from 10 to 12", [](Edycja&) {}, 1, "12", {"9,00", "2,50", "5,00", "20,00"}},
        {"a record stored in mixed case",
         [](Edycja& s) { s.magazyn[0].Nazwa = T("Kawa"); }, 1, "12", {"9,00", "2,50", "5,00", "20,00"}},
        {"a line after a cost line: its position among the goods lines", [](Edycja&) {}, 3, "3,50",
         {"7,00", "3,50", "5,00", "20,00"}},
        {"two lines of one goods at one price keep to their own records",
         [](Edycja& s) {
             s.faktura.pozycje[2] = Linia("KAWA", "10,00", "4", "40", "49,2");
             s.magazyn[1] = Rekord(2, "KAWA", "10,00", "4,00", " 2");
         },
         3, "6", {"7,00", "6,00", "5,00", "20,00"}},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        p.przygotuj(s);
        s.zapisz();
        StanEdytoraZakupu e = s.otworz();
        e.wybrany = p.wiersz;
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, p.wiersz);
        pola.ilosc = p.ilosc;
        ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << p.opis << s.komunikaty().toStdString();
        std::vector<QString> stany;
        for (const Towar& t : s.towary()) stany.push_back(t.Ilosc.tekst());
        EXPECT_EQ(stany, p.stany) << p.opis;
    }
}

TEST(ZapiszPozycjeEdytora, KosztINieklikniety) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    e.PozycjaWEdycji = 1;
    const auto przed = s.pliki();
    EXPECT_FALSE(ZapiszPozycjeEdytora(s.stan, e, Pola(e, 1), ZNaglowka(e), s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Wybierz pozycję faktury"));
    EXPECT_EQ(s.pliki(), przed);

    // A cost line saves the invoice only.
    e.wybrany = 2;
    PolaPozycjiZakupu pola = Pola(e, 2);
    pola.ilosc = "2";
    const QByteArray towary = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
    ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << s.komunikaty().toStdString();
    EXPECT_TRUE(s.dialogi.pokazano("Pozycja zakwalifikowana do KosztyUboczne"));
    EXPECT_FALSE(s.dialogi.pokazano("Pozycja zapisana"));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta"), towary);
    EXPECT_EQ(s.czytaj().pozycje[1].WartoscNetto.tekst(), "100");
    EXPECT_EQ(e.sumy.netto, "210,00");
}

// The editor keeps its own invoice: another invoice handed over meanwhile changes nothing.
TEST(ZapiszPozycjeEdytora, ZapisujeWlasnaFakture) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    s.stan.dokument.WybranaFakturaZakupu = "Fz240300008.dat";
    s.folder.zapiszBajty("FIRMA\\Faktury\\Fz240300008.dat", ZapiszFaktureZakupu(s.faktura));
    const QByteArray inna = s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300008.dat");
    e.wybrany = 3;
    PolaPozycjiZakupu pola = Pola(e, 3);
    pola.ilosc = "5";
    ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi));
    EXPECT_EQ(s.czytaj().pozycje[2].Ilosc.tekst(), "5");
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300008.dat"), inna);
}

// A failure of any write leaves both files, the grid and the totals as they were, and no success is told.
TEST(ZmianyEdytoraZakupu, AwariaZostawiaPlikiISiatke) {
    using Operacja = std::function<bool(Edycja&, StanEdytoraZakupu&, const ZapisWieluPlikow::PunktKroku&)>;
    const Operacja zapisPozycji = [](Edycja& s, StanEdytoraZakupu& e, const ZapisWieluPlikow::PunktKroku& pk) {
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, 1);
        pola.ilosc = "12";
        return ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi, pk);
    };
    const Operacja usuniecie = [](Edycja& s, StanEdytoraZakupu& e, const ZapisWieluPlikow::PunktKroku& pk) {
        e.wybrany = 1;
        return UsunPozycjeEdytora(s.stan, e, s.dialogi, pk);
    };
    const Operacja minusowa = [](Edycja& s, StanEdytoraZakupu& e, const ZapisWieluPlikow::PunktKroku& pk) {
        s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("K/1");
        return WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi, pk);
    };
    const Operacja naglowek = [](Edycja& s, StanEdytoraZakupu& e, const ZapisWieluPlikow::PunktKroku& pk) {
        NaglowekEdytoraZakupu n = e.naglowek;
        n.ulica = "Nowa";
        return ZapiszNaglowekEdytora(s.stan, e, n, s.dialogi, pk);
    };
    struct Przypadek {
        const char* opis;
        Operacja operacja;
        const char* przeszkoda;  // a folder where a temporary file is to stand (it cannot be made); empty: the goods file is held
    };
    const Przypadek przypadki[] = {
        {"line save, invoice's temporary file", zapisPozycji, "FIRMA/Faktury/Tymczasowa.dat/x"},
        {"line save, goods' temporary file", zapisPozycji, "FIRMA/bazy/Tymcz.dta/x"},
        {"line save, goods file held", zapisPozycji, ""},
        {"deletion, goods' temporary file", usuniecie, "FIRMA/bazy/Tymcz.dta/x"},
        {"deletion, goods file held", usuniecie, ""},
        {"minus, counter", minusowa, "FIRMA/Parametry/NumZT24.dat/x"},
        {"minus, correction file", minusowa, "FIRMA/Faktury/Fz240300042T.dat/x"},
        {"minus, goods", minusowa, "FIRMA/bazy/Tymcz.dta/x"},
        {"minus, goods file held", minusowa, ""},
        {"header, temporary file", naglowek, "FIRMA/Faktury/TFz240300007.dat/x"},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        const auto wiersze = e.wiersze;
        const auto sumy = e.sumy;
        const auto przed = s.pliki();
        s.dialogi.wyczysc();
        std::unique_ptr<BlokadaZapisu> inna;
        KrotkieOczekiwanie krotko;
        if (QString(p.przeszkoda).size()) QDir().mkpath(s.folder.sciezka() + u'/' + QString::fromUtf8(p.przeszkoda));
        else inna = std::make_unique<BlokadaZapisu>(s.folder.plik("FIRMA\\bazy\\Towary.dta"));
        EXPECT_FALSE(p.operacja(s, e, {})) << p.opis;
        inna.reset();
        if (QString(p.przeszkoda).size())
            QDir(s.folder.sciezka() + u'/' + QString::fromUtf8(p.przeszkoda).chopped(2)).removeRecursively();
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        EXPECT_EQ(e.wiersze, wiersze) << p.opis;
        EXPECT_EQ(e.sumy.brutto, sumy.brutto) << p.opis;
        EXPECT_EQ(e.plik, Edycja::kPlik) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("zapisan")) << p.opis << s.komunikaty().toStdString();
        EXPECT_FALSE(s.dialogi.pokazano("usunięta")) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("skorygowana")) << p.opis;
        EXPECT_FALSE(s.dialogi.komunikaty().isEmpty()) << p.opis;
    }
}

// A full disk (a file-size limit below the new invoice) leaves both files as they were and tells no success.
TEST(ZmianyEdytoraZakupu, PelnyDyskZostawiaPliki) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    const auto przed = s.pliki();
    const int wynik = WProcesie([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{200, 200};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, 1);
        pola.ilosc = "12";
        const bool zapisano = ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi);
        return zapisano || s.dialogi.pokazano("Pozycja zapisana") || !s.dialogi.pokazano("Błąd nr") ? 1 : 0;
    });
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(s.pliki(), przed);
}

// ---- the deletion

TEST(UsunPozycjeEdytora, UsuwaLinieIJejTowar) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    e.wybrany = 2;
    ASSERT_TRUE(UsunPozycjeEdytora(s.stan, e, s.dialogi)) << s.komunikaty().toStdString();
    PlikFakturyZakupu f = s.czytaj();
    ASSERT_EQ(f.pozycje.size(), 2u);
    EXPECT_EQ(Bajty(f.pozycje[0]), Bajty(s.faktura.pozycje[0]));
    EXPECT_EQ(Bajty(f.pozycje[1]), Bajty(s.faktura.pozycje[2]));
    ASSERT_EQ(e.wiersze.size(), 2u);
    EXPECT_EQ(e.wiersze[1][K::Lp], "3");
    EXPECT_EQ(e.sumy.brutto, s.otworz().sumy.brutto);
    EXPECT_EQ(e.sumy.brutto, "133,8");
    EXPECT_EQ(s.towary().size(), 4u);  // a cost line has no goods
    EXPECT_TRUE(s.dialogi.pokazano("Pozycja usunięta "));

    // The goods line takes its own record with it, not the namesake of another invoice.
    e.wybrany = 1;
    ASSERT_TRUE(UsunPozycjeEdytora(s.stan, e, s.dialogi));
    const std::vector<Towar> t = s.towary();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Nazwa.tekst(), "HERBATA");
    EXPECT_EQ(t[1].NrFakturyZakupu.tekst(), "FV 9/03");

    // The only line stays.
    s.dialogi.wyczysc();
    e.wybrany = 1;
    const auto przed = s.pliki();
    EXPECT_FALSE(UsunPozycjeEdytora(s.stan, e, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("jedynej pozycji"));
    EXPECT_EQ(s.pliki(), przed);
}

// ---- the re-entry into stock

TEST(WpiszFaktureDoBazy, NumeryPozycjeIRejestr) {
    Edycja s;
    s.magazyn.clear();
    for (int i = 0; i < 10; ++i) s.magazyn.push_back(Rekord(i < 9 ? i + 1 : 14, "T" + QString::number(i), "1", "1,00", "brak", "x"));
    s.faktura.pozycje[2].Rozszerzenie = T(RozszerzeniePozycji{" 3", "8 ", true, "5"}.Spakuj());
    s.zapisz();
    UstawDateListy(s.stan, "05-03-2024");
    StanEdytoraZakupu e = s.otworz();
    ASSERT_TRUE(e.wpisDoBazy);
    ASSERT_TRUE(WpiszFaktureDoBazy(s.stan, e, s.dialogi)) << s.komunikaty().toStdString();
    const std::vector<Towar> t = s.towary();
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[10].Nr.tekst(), "15");
    EXPECT_EQ(t[11].Nr.tekst(), "16");
    EXPECT_EQ(t[10].NrPozycjiFakturyZakupu.tekst(), " 1");
    EXPECT_EQ(t[11].NrPozycjiFakturyZakupu.tekst(), " 2");
    EXPECT_EQ(t[11].StawkaVat.tekst(), "8");
    EXPECT_EQ(t[11].ZapasMinimalny.tekst(), "5");
    EXPECT_EQ(t[10].ZapasMinimalny.tekst(), "4");
    EXPECT_EQ(CzytajPlik(s.folder.plik("FIRMA\\zk\\ZK05032024.dta")).count('\n'), 3);
    EXPECT_TRUE(s.dialogi.pokazano("Operacja zrealizowana "));

    // The goods entry window numbers on after them.
    EXPECT_EQ(WczytajDopisanie(s.stan, PlikTowarowy::Towary).numer, 17);
}

TEST(WpiszFaktureDoBazy, AnulowanieIUprawnienie) {
    {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        s.dialogi.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Anuluj);
        EXPECT_FALSE(WpiszFaktureDoBazy(s.stan, e, s.dialogi));
        EXPECT_EQ(s.towary().size(), 6u);  // the goods stay
        EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/FIRMA/zk/ZK15032024.dta"));
    }
    {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        s.dialogi.odpowiedz(Odpowiedz::Anuluj);
        const auto przed = s.pliki();
        EXPECT_FALSE(WpiszFaktureDoBazy(s.stan, e, s.dialogi));
        EXPECT_EQ(s.pliki(), przed);
    }
    {
        Edycja s;
        s.stan.dostep.HasloAdministratora = "$argon2id$inne";
        StanEdytoraZakupu e = s.otworz();
        EXPECT_FALSE(e.wpisDoBazy);
        const auto przed = s.pliki();
        EXPECT_FALSE(WpiszFaktureDoBazy(s.stan, e, s.dialogi));
        EXPECT_TRUE(s.dialogi.pokazano("uprawnień administratora"));
        EXPECT_EQ(s.pliki(), przed);
    }
}

// ---- the header save

TEST(ZapiszNaglowekEdytora, NaglowekIStatus) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edycja&, NaglowekEdytoraZakupu&)> zmien;
        std::function<void(const NaglowekFakturyZakupu&)> sprawdz;
    };
    const Przypadek przypadki[] = {
        {"cash on 10-04-2024",
         [](Edycja& s, NaglowekEdytoraZakupu& n) {
             UstawDateListy(s.stan, "10-04-2024");
             n.sposob = "Gotowka";
         },
         [](const NaglowekFakturyZakupu& h) { EXPECT_EQ(h.StatusZaplaty.tekst(), "  195,3     G10-04-2024"); }},
        {"a payment survives a street change",
         [](Edycja& s, NaglowekEdytoraZakupu& n) {
             s.faktura.naglowek.StatusZaplaty = T("PG195,3     12-04-2024");
             s.zapisz();
             n.ulica = "Nowa";
         },
         [](const NaglowekFakturyZakupu& h) {
             EXPECT_EQ(h.StatusZaplaty.tekst(), "PG195,3     12-04-2024");
             EXPECT_EQ(h.Ulica.tekst(), "Nowa");
         }},
        {"a changed method clears it",
         [](Edycja& s, NaglowekEdytoraZakupu& n) {
             s.faktura.naglowek.StatusZaplaty = T("PG195,3     12-04-2024");
             s.faktura.naglowek.SposobPlatnosci = T("Przelew 7 dni");
             s.zapisz();
             n.sposob = "Przelew 14 dni";
         },
         [](const NaglowekFakturyZakupu& h) { EXPECT_EQ(h.StatusZaplaty.tekst(), QString(23, u' ')); }},
        {"dates, account, flat, kind",
         [](Edycja&, NaglowekEdytoraZakupu& n) {
             n.termin = "24-04-2024";
             n.dataWplywu = "12-04-2024";
             n.konto = "99";
             n.nrLokalu = "7a";
             n.nazwa = "Hurt\"pol";
             n.typ = "MPP";
         },
         [](const NaglowekFakturyZakupu& h) {
             EXPECT_EQ(h.TerminIWplyw.tekst(), "24-04-2024-12-04-2024");
             EXPECT_EQ(h.KontoKontrahenta.tekst(), "99");
             EXPECT_EQ(h.NrLokalu.tekst(), "7a");
             EXPECT_EQ(h.NazwaKontrahenta.tekst(), "Hurt''pol");
             EXPECT_EQ(h.OpisDokumentu.tekst(), "MPPKorekta do faktury :FV 7/03 z 14-03-2024");
         }},
        {"an empty receipt date takes the purchase date",
         [](Edycja&, NaglowekEdytoraZakupu& n) { n.dataWplywu.clear(); },
         [](const NaglowekFakturyZakupu& h) { EXPECT_EQ(h.TerminIWplyw.tekst(), "28-03-2024-14-03-2024"); }},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        NaglowekEdytoraZakupu n = e.naglowek;
        p.zmien(s, n);
        ASSERT_TRUE(ZapiszNaglowekEdytora(s.stan, e, n, s.dialogi)) << p.opis << s.komunikaty().toStdString();
        const PlikFakturyZakupu f = s.czytaj();
        SCOPED_TRACE(p.opis);
        p.sprawdz(f.naglowek);
        EXPECT_EQ(f.pozycje.size(), 3u);
        EXPECT_EQ(Bajty(f.pozycje[2]), Bajty(s.faktura.pozycje[2]));
        EXPECT_TRUE(s.dialogi.pokazano("Zapisane zmiany "));
    }
}

TEST(ZapiszNaglowekEdytora, Odmowy) {
    const std::pair<std::function<void(NaglowekEdytoraZakupu&)>, const char*> przypadki[] = {
        {[](NaglowekEdytoraZakupu& n) { n.dataZakupu = "02-04-2024"; }, "Zmiana miesiaca"},
        {[](NaglowekEdytoraZakupu& n) { n.numerKolejny = "8"; }, "Zmiana miesiaca"},
        {[](NaglowekEdytoraZakupu& n) { n.numerFaktury.clear(); }, "Zapomniałes wpisać nr Faktury"},
        {[](NaglowekEdytoraZakupu& n) { n.termin = "31-02-2024"; }, "Brak ustalonej daty"},
    };
    for (const auto& [zmien, komunikat] : przypadki) {
        Edycja s;
        s.faktura.naglowek.DataZakupu = T("15-03-2024");
        s.zapisz();
        StanEdytoraZakupu e = s.otworz();
        NaglowekEdytoraZakupu n = e.naglowek;
        zmien(n);
        const auto przed = s.pliki();
        EXPECT_FALSE(ZapiszNaglowekEdytora(s.stan, e, n, s.dialogi)) << komunikat;
        EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(komunikat))) << komunikat << s.komunikaty().toStdString();
        EXPECT_EQ(s.pliki(), przed) << komunikat;
    }
}

// ---- the minus correction

TEST(WykonajFaktureMinusowa, KorektaInnegoMiesiaca) {
    Edycja s;
    s.stan.dokument.WybranaFakturaZakupu = Edycja::kPlik;
    UstawDateListy(s.stan, "10-04-2024");
    StanEdytoraZakupu e = s.otworz();
    const QByteArray stara = s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300007.dat");
    s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("0").odpowiedz(Odpowiedz::OK).wpisz("K/1");
    ASSERT_TRUE(WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi)) << s.komunikaty().toStdString();
    EXPECT_TRUE(s.dialogi.pokazano("Błąd - brak wpisu nr faktury korekcyjnej !"));
    EXPECT_TRUE(s.dialogi.pokazano(" Faktura skorygowana  ! - Wydrukuj"));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300007.dat"), stara);
    EXPECT_EQ(e.plik, "Fz240400001.dat");
    const PlikFakturyZakupu k = s.czytaj("Fz240400001.dat");
    const NaglowekFakturyZakupu& h = k.naglowek;
    EXPECT_EQ(h.StatusZaplaty.tekst(), QString(12, u' ') + "P" + QString(10, u' '));
    EXPECT_EQ(h.OpisDokumentu.tekst(), "FZVKorekta do faktury :FV 7/03 z 14-03-2024");
    EXPECT_EQ(h.NumerFaktury.tekst(), "K/1 Korekta do faktury :FV 7/03 z 14-03-2024");
    EXPECT_EQ(h.DataZakupu.tekst(), "10-04-2024");
    EXPECT_EQ(h.SposobPlatnosci.tekst(), "Przelew 14 dni");
    EXPECT_EQ(h.TerminIWplyw, s.faktura.naglowek.TerminIWplyw);
    EXPECT_EQ(h.KodyZakupu, s.faktura.naglowek.KodyZakupu);
    ASSERT_EQ(k.pozycje.size(), 3u);
    const QByteArray bajty = s.folder.czytajBajty("FIRMA\\Faktury\\Fz240400001.dat");
    EXPECT_TRUE(bajty.contains("\"HERBATA\",-4,-2.5,-10,\"8\",-10.8,\"Towar\"")) << bajty.toStdString();
    // The editor goes on with the correction.
    EXPECT_EQ(e.naglowek.dataZakupu, "10-04-2024");
    EXPECT_EQ(e.naglowek.numerKolejny, "00001");
    EXPECT_EQ(e.wiersze[2][K::Ilosc], "-2,5");
    EXPECT_EQ(e.sumy.brutto, "-195,3");
    // The goods lowered by their lines, the namesake of another invoice not.
    const std::vector<Towar> t = s.towary();
    EXPECT_EQ(t[0].Ilosc.tekst(), "-3,00");
    EXPECT_EQ(t[1].Ilosc.tekst(), "0,00");
    EXPECT_EQ(t[2].Ilosc.tekst(), "5,00");
    EXPECT_EQ(CzytajPlik(s.folder.plik("FIRMA\\Parametry\\NumZ24.dat")).split('\n')[3].trimmed(), "4,1,1");

    // The readers of purchase files take its bare numbers: the supplier's turnover and, once entered, the day's
    // purchase register.
    EXPECT_EQ(ObrotyKontrahenta(s.stan, "04", "2024", "HURTPOL"), QStringLiteral("-195,3"));
    ASSERT_TRUE(WpiszFaktureDoBazy(s.stan, e, s.dialogi));
    const DzienZakupow dzien = WczytajDzienZakupow(s.stan, QDate(2024, 4, 10));
    EXPECT_EQ(dzien.bladTowaru, "");
    EXPECT_EQ(dzien.wiersze.size(), 3u);

    // A later header save acts on the correction.
    NaglowekEdytoraZakupu n = e.naglowek;
    n.ulica = "Nowa";
    ASSERT_TRUE(ZapiszNaglowekEdytora(s.stan, e, n, s.dialogi)) << s.komunikaty().toStdString();
    EXPECT_EQ(s.czytaj("Fz240400001.dat").naglowek.Ulica.tekst(), "Nowa");
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300007.dat"), stara);
}

// A year without its purchase table: the table is made and the month's first number taken.
TEST(WykonajFaktureMinusowa, BrakTabeliNumeracji) {
    Edycja s;
    UstawDateListy(s.stan, "10-01-2025");
    StanEdytoraZakupu e = s.otworz();
    s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("K/1");
    ASSERT_TRUE(WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi)) << s.komunikaty().toStdString();
    EXPECT_EQ(e.plik, "Fz250100001.dat");
    EXPECT_EQ(CzytajPlik(s.folder.plik("FIRMA\\Parametry\\NumZ25.dat")).split('\n')[0].trimmed(), "1,1,1");
}

TEST(WykonajFaktureMinusowa, AnulowanieIIstniejacyPlik) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edycja&)> skrypt;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {"cancel at the question", [](Edycja& s) { s.dialogi.odpowiedz(Odpowiedz::Anuluj); }, nullptr},
        {"cancel in the number prompt", [](Edycja& s) { s.dialogi.odpowiedz(Odpowiedz::OK).anuluj(); }, nullptr},
        {"the file of the next number exists",
         [](Edycja& s) {
             s.folder.zapisz("FIRMA\\Faktury\\Fz240300042.dat", "\"x\"\r\n");
             s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("K/1");
         },
         "już jest zapisana"},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        p.skrypt(s);
        const auto przed = s.pliki();
        EXPECT_FALSE(WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi)) << p.opis;
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        EXPECT_EQ(e.plik, Edycja::kPlik) << p.opis;
        if (p.komunikat) EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << s.komunikaty().toStdString();
    }
    // The question of the correction: No tells the user to ask the supplier.
    Edycja s;
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(PytanieKorektyFaktury(s.dialogi), WyborKorekty::Pozycji);
    EXPECT_TRUE(s.dialogi.pokazano("winien dokonywać Dostawca"));
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_EQ(PytanieKorektyFaktury(s.dialogi), WyborKorekty::Nic);
}

// ---- the price block of the editor

TEST(BlokCenEdytora, PrzypadkiBloku) {
    const StawkiVat stawki = ZwykleStawkiVat();
    struct Przypadek {
        const char* opis;
        PolaPozycjiZakupu pola;
        std::function<void(PolaPozycjiZakupu&, TrybCeny&, Dialogs&)> dzialanie;
        std::vector<std::pair<QString PolaPozycjiZakupu::*, QString>> oczekiwane;
        TrybCeny tryb;
        const char* komunikat;  // shown, or nothing when null; " Przeliczono" is never shown otherwise
    };
    const auto pola = [](std::initializer_list<std::pair<QString PolaPozycjiZakupu::*, QString>> l) {
        PolaPozycjiZakupu p;
        for (const auto& [pole, tekst] : l) p.*pole = tekst;
        return p;
    };
    using P = PolaPozycjiZakupu;
    const auto marza = [&](P& p, TrybCeny& t, Dialogs& d) { EnterMarza(p, t, stawki, d, CenyEdytoraZakupu()); };
    const Przypadek przypadki[] = {
        {"a typed margin as typed", pola({{&P::cenaNettoZakupu, "10"}, {&P::vatSprzedazy, "23"}, {&P::marza, "15,5"}}), marza,
         {{&P::cenaNettoSprzedazy, "11,55"}, {&P::cenaBruttoSprzedazy, "14,21"}}, TrybCeny::tcMarza, nullptr},
        {"Ne at zw", pola({{&P::cenaNettoZakupu, "80"}, {&P::vatSprzedazy, "zw"}, {&P::cenaNettoSprzedazy, "100"}}),
         [&](P& p, TrybCeny& t, Dialogs& d) {
             PrzyciskNetto(p, t, d, CenyEdytoraZakupu());
             marza(p, t, d);
         },
         {{&P::cenaBruttoSprzedazy, "100,00"}, {&P::marza, "25,00"}, {&P::cenaNettoSprzedazy, "100"}}, TrybCeny::tcNetto, nullptr},
        {"Ne without a purchase price stops",
         pola({{&P::cenaNettoZakupu, "0"}, {&P::vatSprzedazy, "23"}, {&P::cenaNettoSprzedazy, "100"}}),
         [](P& p, TrybCeny& t, Dialogs& d) { PrzyciskNetto(p, t, d, CenyEdytoraZakupu()); },
         {{&P::cenaBruttoSprzedazy, ""}}, TrybCeny::tcNetto, "Uzupełnij lub popraw cene zaupu sprzedaży towaru"},
        {"Br at 23", pola({{&P::cenaNettoZakupu, "80"}, {&P::vatSprzedazy, "23"}, {&P::cenaBruttoSprzedazy, "123"}}),
         [&](P& p, TrybCeny& t, Dialogs& d) {
             PrzyciskBrutto(p, t, d, false, CenyEdytoraZakupu());
             EXPECT_EQ(p.marza, "25");
             marza(p, t, d);
         },
         {{&P::marza, "25"}, {&P::cenaNettoSprzedazy, "100,00"}}, TrybCeny::tcBrutto, nullptr},
        {"gross purchase prices",
         pola({{&P::ilosc, "1"}, {&P::cenaBruttoZakupu, "12,30"}, {&P::vatZakupu, "23"}, {&P::marza, "10"}, {&P::vatSprzedazy, "23"}}),
         [](P& p, TrybCeny&, Dialogs& d) { PrzeliczWgCenZakupu(p, true, d); },
         {{&P::cenaNettoZakupu, "10"}, {&P::cenaNettoSprzedazy, "11"}, {&P::cenaBruttoSprzedazy, "13,53"}}, TrybCeny::tcMarza,
         " Przeliczono pozycje wg Ceny zakupu brutto"},
        {"net purchase prices at zw fail",
         pola({{&P::ilosc, "1"}, {&P::cenaNettoZakupu, "10"}, {&P::cenaBruttoZakupu, "x"}, {&P::vatZakupu, "zw"}, {&P::marza, "10"}}),
         [](P& p, TrybCeny&, Dialogs& d) { EXPECT_FALSE(PrzeliczWgCenZakupu(p, false, d)); },
         {{&P::cenaBruttoZakupu, "x"}, {&P::cenaNettoSprzedazy, ""}}, TrybCeny::tcMarza, "Błąd nr  13"},
        {"a margin without a purchase price", pola({{&P::cenaNettoZakupu, ""}, {&P::vatSprzedazy, "23"}, {&P::marza, "10"}}),
         marza, {{&P::cenaNettoSprzedazy, ""}}, TrybCeny::tcMarza,
         "Błąd - brak wpisanej ceny zakupu netto (lub kosztów własnych)"},
    };
    for (const Przypadek& p : przypadki) {
        DialogiSkryptowe d;
        PolaPozycjiZakupu pp = p.pola;
        TrybCeny tryb = TrybCeny::tcMarza;
        p.dzialanie(pp, tryb, d);
        for (const auto& [pole, tekst] : p.oczekiwane) EXPECT_EQ(pp.*pole, tekst) << p.opis;
        EXPECT_EQ(tryb, p.tryb) << p.opis;
        if (p.komunikat) EXPECT_TRUE(d.pokazano(QString::fromUtf8(p.komunikat))) << p.opis;
        else EXPECT_TRUE(d.komunikaty().isEmpty()) << p.opis << d.komunikaty().join("|").toStdString();
        if (!p.komunikat || QString(p.komunikat) != " Przeliczono pozycje wg Ceny zakupu brutto")
            EXPECT_FALSE(d.pokazano("Przeliczono")) << p.opis;
    }
}

// A pick from the goods dictionary: the fields by position, then the sale prices from the gross one.
TEST(BlokCenEdytora, WyborZeSlownika) {
    Edycja s;
    const StanEdytoraZakupu e = s.otworz();
    ASSERT_EQ(e.slownik[0].size(), 111);
    PolaPozycjiZakupu p;
    WybierzZeSlownika(e.slownik[0], p);
    TrybCeny tryb = TrybCeny::tcMarza;
    PrzeliczCenyZeSlownika(p, tryb, s.dialogi);
    EXPECT_EQ(p.nazwa.trimmed(), "KAWA");
    EXPECT_EQ(p.ilosc, "7,00");
    EXPECT_EQ(p.vatSprzedazy.trimmed(), "23");
    EXPECT_EQ(p.cenaNettoSprzedazy, "12,00");
    EXPECT_EQ(p.marza, "20,00");
    EXPECT_EQ(tryb, TrybCeny::tcBrutto);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.komunikaty().toStdString();
}

// ---- the line addition and the second entry into stock

namespace {
PolaPozycjiZakupu Dodawana(const QString& cena = "10,005", const QString& ilosc = "2", const QString& vatZakupu = "23",
                           const QString& vatSprzedazy = "23", const QString& kw = "Towar") {
    PolaPozycjiZakupu p;
    p.nazwa = "cukier";
    p.ilosc = ilosc;
    p.cenaNettoZakupu = cena;
    p.vatZakupu = vatZakupu;
    p.cenaBruttoZakupu = "12,31";
    p.vatSprzedazy = vatSprzedazy;
    p.marza = "20";
    p.cenaNettoSprzedazy = "12";
    p.cenaBruttoSprzedazy = "14,76";
    p.zapas = "3";
    p.kwalifikacja = kw;
    return p;
}
std::vector<PozycjaZakupuDziennego> Rejestr(const Edycja& s, const QString& plik = "ZK15032024.dta") {
    const Sciezka z = s.folder.plik("FIRMA\\zk\\" + plik);
    if (!z.istniejePlik()) return {};
    return CzytajRekordy<PozycjaZakupuDziennego>(CzytajPlik(z)).rekordy;
}
}  // namespace

TEST(DodajPozycjeEdytora, LiniaTowarIRejestr) {
    struct P {
        const char* opis;
        std::function<void(Edycja&, PolaPozycjiZakupu&, NaglowekZapisuPozycji&)> przygotuj;
        std::function<void(const Edycja&, const StanEdytoraZakupu&)> sprawdz;
    };
    const P przypadki[] = {
        {"10,005 x 2 at 23", [](Edycja&, PolaPozycjiZakupu&, NaglowekZapisuPozycji&) {},
         [](const Edycja& s, const StanEdytoraZakupu& e) {
             const auto l = s.czytaj().pozycje.back();
             EXPECT_EQ(l.WartoscNetto.tekst(), "20,01");
             EXPECT_EQ(l.WartoscBrutto.tekst(), "24,61");
             EXPECT_EQ(l.StawkaVat.tekst(), "23");
             EXPECT_EQ(l.Nazwa.tekst(), "CUKIER");
             EXPECT_EQ(l.Rozszerzenie.tekst().left(5), " 5231");
             EXPECT_EQ(e.wiersze.size(), 4u);
             EXPECT_EQ(e.sumy.vat, "39,90");  // 35,30 + 4,6
             const auto t = s.towary().back();
             EXPECT_EQ(t.Nr.tekst(), "5");
             EXPECT_EQ(t.NrPozycjiFakturyZakupu.tekst(), " 3");  // after KAWA and HERBATA, the cost not counted
             EXPECT_EQ(t.ZapasMinimalny.tekst(), "3");
             EXPECT_EQ(t.StawkaVat.tekst(), "23");
             ASSERT_EQ(Rejestr(s).size(), 1u);
             EXPECT_EQ(Rejestr(s)[0].NrTowaru.tekst(), " 5");
         }},
        {"goods file ending at Nr 9",
         [](Edycja& s, PolaPozycjiZakupu&, NaglowekZapisuPozycji&) {
             s.magazyn.back().Nr = Item::Liczba(9);
             s.zapisz();
         },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.towary().back().Nr.tekst(), "10");
             EXPECT_EQ(s.czytaj().pozycje.back().Rozszerzenie.tekst().left(2), "10");
             EXPECT_EQ(Rejestr(s)[0].NrTowaru.tekst(), " 10");
         }},
        {"goods file ending at Nr 123",
         [](Edycja& s, PolaPozycjiZakupu&, NaglowekZapisuPozycji&) {
             s.magazyn.back().Nr = Item::Liczba(123);
             s.zapisz();
         },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.towary().back().Nr.tekst(), "124");
             EXPECT_EQ(s.czytaj().pozycje.back().Rozszerzenie.tekst().left(2), "24");
         }},
        {"zw", [](Edycja&, PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.vatZakupu = p.vatSprzedazy = "zw"; },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.czytaj().pozycje.back().WartoscBrutto.tekst(), "20,01");
             EXPECT_EQ(s.czytaj().pozycje.back().Rozszerzenie.tekst().mid(2, 2), "zw");
         }},
        {"purchase 7 with sale 5",
         [](Edycja&, PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) {
             p = Dodawana("10", "1", "7", "5");
         },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             const auto l = s.czytaj().pozycje.back();
             EXPECT_EQ(l.StawkaVat.tekst(), "7");
             EXPECT_EQ(l.WartoscBrutto.tekst(), "10,7");
             EXPECT_EQ(s.towary().back().StawkaVat.tekst(), "5");
             EXPECT_TRUE(s.dialogi.pokazano("stawka VAT sprzedazy jest poza zakresu"));
         }},
        {"a cost reaches the invoice and the register only",
         [](Edycja&, PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.kwalifikacja = "KosztyUboczne"; },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.towary().size(), 4u);
             EXPECT_EQ(s.czytaj().pozycje.size(), 4u);
             ASSERT_EQ(Rejestr(s).size(), 1u);
             EXPECT_EQ(Rejestr(s)[0].NrTowaru.tekst().left(2), " 5");
         }},
        {"working date 05-03-2024",
         [](Edycja& s, PolaPozycjiZakupu&, NaglowekZapisuPozycji&) { UstawDateListy(s.stan, "05-03-2024"); },
         [](const Edycja& s, const StanEdytoraZakupu&) { EXPECT_EQ(Rejestr(s, "ZK05032024.dta").size(), 1u); }},
        {"a retyped header date appends to the opened file",
         [](Edycja&, PolaPozycjiZakupu&, NaglowekZapisuPozycji& n) { n.dataZakupu = "01-01-2023"; },
         [](const Edycja& s, const StanEdytoraZakupu&) {
             EXPECT_EQ(s.czytaj().pozycje.size(), 4u);
             EXPECT_FALSE(s.folder.plik("FIRMA\\Faktury\\Fz230100007.dat").istniejePlik());
         }},
    };
    for (const P& p : przypadki) {
        Edycja s;
        PolaPozycjiZakupu pola = Dodawana();
        StanEdytoraZakupu e = s.otworz();
        NaglowekZapisuPozycji n = ZNaglowka(e);
        p.przygotuj(s, pola, n);
        s.dialogi.wyczysc();
        ASSERT_TRUE(DodajPozycjeEdytora(s.stan, e, pola, n, s.dialogi)) << p.opis << s.komunikaty().toStdString();
        EXPECT_TRUE(pola.nazwa.isEmpty()) << p.opis;
        p.sprawdz(s, e);
    }
}

// A refused rate, a busy goods file or a failure at any append leaves every file as it was and no grid row;
// the retry then shows the line once.
TEST(DodajPozycjeEdytora, OdmowaIAwariaNicNieZmieniaja) {
    const char* przeszkody[] = {"stawka", "", "FIRMA/Faktury/Tymczasowa.dat/x", "FIRMA/bazy/TowaryT.dta/x",
                                "FIRMA/zk/ZK15032024T.dta/x"};
    for (const char* p : przeszkody) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        const auto przed = s.pliki();
        PolaPozycjiZakupu pola = Dodawana();
        if (QString(p) == "stawka") pola.vatSprzedazy = "7";
        std::unique_ptr<BlokadaZapisu> inna;
        KrotkieOczekiwanie krotko;
        const bool przeszkoda = QString(p).contains('/');
        if (przeszkoda) QDir().mkpath(s.folder.sciezka() + u'/' + QString::fromUtf8(p));
        else if (QString(p).isEmpty()) inna = std::make_unique<BlokadaZapisu>(s.folder.plik("FIRMA\\bazy\\Towary.dta"));
        EXPECT_FALSE(DodajPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << p;
        inna.reset();
        if (przeszkoda) QDir(s.folder.sciezka() + u'/' + QString::fromUtf8(p).chopped(2)).removeRecursively();
        EXPECT_EQ(s.pliki(), przed) << p;
        EXPECT_EQ(e.wiersze.size(), 3u) << p;
        EXPECT_FALSE(s.dialogi.komunikaty().isEmpty()) << p;
        if (QString(p) == "stawka") continue;
        ASSERT_TRUE(DodajPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << p << s.komunikaty().toStdString();
        EXPECT_EQ(e.wiersze.size(), 4u) << p;
        EXPECT_EQ(s.czytaj().pozycje.size(), 4u) << p;
    }
}

TEST(WpiszTowaryPonownie, NumeryIPozycje) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    PolaPozycjiZakupu pola = Dodawana();
    ASSERT_TRUE(DodajPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi));
    const auto przed = s.pliki();
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(WpiszTowaryPonownie(s.stan, e, s.dialogi));
    EXPECT_EQ(s.pliki(), przed);

    ASSERT_TRUE(WpiszTowaryPonownie(s.stan, e, s.dialogi));
    const auto t = s.towary();
    ASSERT_EQ(t.size(), 8u);  // KAWA, HERBATA and the added CUKIER again; the cost line not
    EXPECT_EQ(t[5].Nr.tekst(), "6");
    EXPECT_EQ(t[5].Nazwa.tekst(), "KAWA");
    EXPECT_EQ(t[5].NrPozycjiFakturyZakupu.tekst(), " 1");
    EXPECT_EQ(t[6].NrPozycjiFakturyZakupu.tekst(), " 2");
    EXPECT_EQ(t[7].Nr.tekst(), "8");
    EXPECT_EQ(t[7].StawkaVat.tekst(), "23");
    EXPECT_TRUE(s.dialogi.pokazano(" Wpisano towar do magazynu !"));
}

TEST(CenyZakupuEdycji, NettoLubBrutto) {
    struct P {
        bool wgBrutto;
        const char* netto;
        const char* brutto;
        const char* vat;
        const char* wynik;
    };
    for (const P& p : {P{false, "10", "", "23", "12,3"}, P{true, "", "12,30", "zw", "12,3"}, P{true, "", "12,30", "23", "10"}}) {
        PolaPozycjiZakupu pola;
        pola.cenaNettoZakupu = p.netto;
        pola.cenaBruttoZakupu = p.brutto;
        pola.vatZakupu = p.vat;
        CenyZakupuEdycji(pola, p.wgBrutto);
        EXPECT_EQ(p.wgBrutto ? pola.cenaNettoZakupu : pola.cenaBruttoZakupu, p.wynik) << p.vat;
    }
}
