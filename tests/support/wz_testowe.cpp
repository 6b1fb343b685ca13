/*
 * Sets up a firm's files and state for delivery note tests and gives back what the program's own
 * readers make of them. PrzygotujFirmeWz does the writing and has to run before towary, lista or
 * otworz, which the constructor sees to. The goods travel through files on disk, while the note's
 * customer is handed over in stan.
 */
#include "support/wz_testowe.h"

#include "core/records/klient.h"
#include "core/formats/plik_danych.h"
#include "core/records/towar.h"
#include "support/klienci_testowi.h"

SrodowiskoWz::SrodowiskoWz() : SrodowiskoTestowe({.dataListy = "14-03-2025"}) { PrzygotujFirmeWz(*this); }

void PrzygotujFirmeWz(SrodowiskoTestowe& s) {
    FolderTestowy& folder = s.folder;
    AppState& stan = s.stan;
    // The gaps in the numbering (2 to 10, 11 to 21) make a mix-up of goods number and row position
    // show: goods 10 stand in the third row. The rows also vary in VAT text, with 23, 8, 5 and zw.
    folder.zapisz("FIRMA\\bazy\\Towary.dta",
                  "1,\"KAWA\",\"HURTPOL\",\"8,00\",\"23\",\"10,00\",\"12,30\",\"szt\",\"01-02-2025\",\"SPOZYWCZE    01\",\"9,84\",\"3,00\",\"\",\"\",\"1\",\"FV 1/2025\",\"A12\",\"\",\"\"\n"
                  "2,\"HERBATA\",\"HURTPOL\",\"0\",\"8\",\"2,00\",\"5,40\",\"szt\",\"01-02-2025\",\"Ogólna\",\"4,32\",\"\",\"\",\"\",\"2\",\"FV 1/2025\",\"120\",\"Zam. 3/2025\",\"\"\n"
                  "10,\"CUKIER\",\"CUKROWNIA\",\"3,00\",\"zw\",\"20,00\",\"4,20\",\"kg\",\"01-02-2025\",\"Ogolna       00\",\"3,00\",\"\",\"\",\"\",\"3\",\"FV 2/2025\",\"B7\",\"\",\"\"\n"
                  "11,\"SÓL\",\"KOPALNIA\",\"1,00\",\"5\",\"2,00\",\"2,10\",\"kg\",\"01-02-2025\",\"SPOZYWCZE    01\",\"1,05\",\"\",\"\",\"\",\"4\",\"FV 2/2025\",\"X1\",\"\",\"\"\n"
                  "21,\"MĄKA\",\"MŁYN\",\"2,00\",\"5\",\"7,00\",\"3,15\",\"kg\",\"01-02-2025\",\"SPOZYWCZE    01\",\"2,10\",\"\",\"\",\"\",\"5\",\"FV 2/2025\",\"C3\",\"\",\"\"\n");
    Klient k1 = RekordKlienta(1, {"KOWALSKI", "JAN", "1111111111", "KOWAL"});
    Klient k2 = RekordKlienta(2, {"NOWAK SP. Z O.O.", "HURTOWNIA", "6761234567", "NOWAK", "V", "POLSKA"});
    k2.MiejscowoscKl = Item::Tekst("Kraków");
    k2.UlicaKl = Item::Tekst("Długa");
    k2.TelefonKl = Item::Tekst("123456789");
    k2.KodKl = Item::Tekst("30-001");
    k2.PocztaKl = Item::Tekst("Kraków");
    k2.NrDomuKl = Item::Tekst("5");
    k2.NrLokaluKl = Item::Tekst("2");
    k2.OdbiorcaKl = Item::Tekst("Jan Odbiorca");
    k2.Rabat1Kl = Item::Tekst("0");
    k2.NrSamochodu = Item::Tekst("0");
    k2.WalutaKL = Item::Tekst("PLN");
    folder.zapiszBajty("FIRMA\\klienci\\klient.dta", ZapiszKlientow({k1, k2}));
    // Each row starts with its month. January to March hold 20, 7 and 11 and the other months 0,
    // so the month of the working date, March, stands at 11, which is neither the highest nor the
    // first value.
    folder.zapisz("FIRMA\\Parametry\\NumW25.dat",
                  "1,1,20,\"m\"\n2,1,7,\"m\"\n3,1,11,\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                  "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    folder.zapisz("FIRMA\\dlug\\Dlugi.dta", "");
    // These three values repeat the surname, first name and tax number of customer 2 above; change
    // them together, or the state names a customer that the file does not hold.
    stan.klient.NazwiskoKlienta = QStringLiteral("NOWAK SP. Z O.O.");
    stan.klient.ImieKlienta = QStringLiteral("HURTOWNIA");
    stan.klient.NipKlienta = QStringLiteral("6761234567");
    stan.parametry.StawkiVat = {"23", "8", "5", "0", "zw", "np", "-"};
}

// The file is read anew at each call, so a test sees what was saved since the last one.
std::vector<Towar> SrodowiskoWz::towary() const { return CzytajTowary(folder.plik("FIRMA\\bazy\\Towary.dta")); }

std::vector<WierszTowaru> SrodowiskoWz::lista() const {
    return WczytajListeWz(CzytajPlik(folder.plik("FIRMA\\bazy\\Towary.dta"))).wiersze;
}

WzNaEkranie SrodowiskoWz::otworz() { return OtworzWz(stan); }

// Nothing is calculated here, so the caller keeps the amounts in step with the quantity and rate.
// The defaults suit a quantity of 2 at 23%: 2 x 10 = 20,00 and 20,00 x 1,23 = 24,60. At 8% the
// gross to pass would be 21,60.
WierszPozycji LiniaWz(const QString& nr, const QString& ilosc, const QString& vat, const QString& netto,
                      const QString& brutto) {
    namespace K = KolumnaPozycji;
    WierszPozycji w;
    // The line number is 1 whatever nr is, so a test with several lines has to set this column
    // itself.
    w[K::NrKol] = QStringLiteral("1");
    w[K::Nazwa] = QStringLiteral("TOWAR ") + nr;
    w[K::CenaNetto] = QStringLiteral("10");
    w[K::Ilosc] = ilosc;
    w[K::WartNetto] = netto;
    w[K::Vat] = vat;
    w[K::WartBrutto] = brutto;
    w[K::JMiary] = QStringLiteral("szt");
    // The fixed prices agree with each other: 8 plus a margin of 25% is 10 net, and 10 x 1,23 is
    // 12,3 gross.
    w[K::CNettoZak] = QStringLiteral("8");
    w[K::Marza] = QStringLiteral("25");
    w[K::CBrSprzed] = QStringLiteral("12,3");
    w[K::DataZakupu] = QStringLiteral("01-02-2025");
    w[K::KodTowaru] = QStringLiteral("9,84");
    w[K::DataSprzed] = QStringLiteral("14-03-2025");
    w[K::NrFaktZakupu] = QStringLiteral("FV 1/2025");
    w[K::NrKatalogowy] = QStringLiteral("A12");
    w[K::Dostawca] = QStringLiteral("HURTPOL");
    w[K::NrTowaru] = nr;
    w[K::GrTowaru] = QStringLiteral("SPOZYWCZE    01");
    return w;
}
