/*
 * Builds the state that the order tests start from, partly as files under FIRMA and partly as
 * fields set directly in AppState. Goods, groups, customers and the order counter go to disk,
 * while the warehouse symbol, the handed-over customer and the VAT rates go to the state. The two
 * halves have to agree: the name and NIP in the state repeat those of the second customer record.
 * PrzekazKowalskiego has to run after UstawFirmeZamowien, which would otherwise put NOWAK back.
 */
#include "support/zamowienie_testowe.h"

#include "core/records/klient.h"
#include "support/klienci_testowi.h"

void UstawFirmeZamowien(SrodowiskoTestowe& s) {
    FolderTestowy& folder = s.folder;
    AppState& stan = s.stan;
    // The first column is the goods number, not the position: the third row is number 5, so a
    // lookup by row would find different goods.
    folder.zapisz("FIRMA\\bazy\\Towary.dta",
                  "12,\"KAWA\",\"HURTPOL\",\"10\",\"23\",\"10,50\",\"12,30\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"12,30\",\"3\",\"\",\"\",\"1\",\"FV 1/2024\",\"A12\",\"\",\"\"\n"
                  "112,\"HERBATA\",\"HURTPOL\",\"0\",\"NP\",\"10,50\",\"12,30\",\"szt\",\"01-02-2024\",\"Ogólna\",\"\",\"\",\"\",\"\",\"2\",\"FV 2/2024\",\"B7\",\"Zam. 3/2024\",\"\"\n"
                  "5,\"CUKIER\",\"CUKROWNIA\",\"\",\"zw\",\"20,00\",\"4,20\",\"kg\",\"01-02-2024\",\"Ogolna       00\",\"\",\"\",\"\",\"\",\"3\",\"FV 2/2024\",\"C120\",\"\",\"\"\n"
                  "7,\"SÓL\",\"KOPALNIA\",\"1000\",\"8\",\"5,00\",\"2000,00\",\"kg\",\"01-02-2024\",\"SPOZYWCZE    01\",\"\",\"\",\"\",\"\",\"4\",\"FV 3/2024\",\"X1\",\"\",\"\"\n"
                  "8,\"MĄKA\",\"MŁYN\",\"2\",\"23\",\"1\",\"10000,00\",\"kg\",\"01-02-2024\",\"SPOZYWCZE    01\",\"\",\"\",\"\",\"\",\"5\",\"FV 3/2024\",\"X12\",\"\",\"\"\n");
    // The first name is padded to 13 characters, so name plus code gives "SPOZYWCZE    01",
    // exactly as the goods rows spell it.
    folder.zapisz("FIRMA\\Parametry\\grupy.dta", "1,\"SPOZYWCZE    \",\"01\"\n2,\"OGÓLNA\",\"00\"\n");
    Klient k1 = RekordKlienta(1, {"KOWALSKI", "JAN", "123456789", "KOWAL", "N"});
    k1.NrSamochodu = Item::Tekst("0");
    k1.WalutaKL = Item::Tekst("USD");
    Klient k2 = RekordKlienta(2, {"NOWAK SP. Z O.O.", "HURTOWNIA", "6761234567", "NOWAK", "V", "POLSKA"});
    k2.MiejscowoscKl = Item::Tekst("Kraków");
    k2.UlicaKl = Item::Tekst("Długa");
    k2.TelefonKl = Item::Tekst("123456789");
    k2.KodKl = Item::Tekst("30-001");
    k2.PocztaKl = Item::Tekst("Kraków");
    k2.NrDomuKl = Item::Tekst("5");
    k2.NrLokaluKl = Item::Tekst("2");
    k2.OdbiorcaKl = Item::Tekst("Jan Odbiorca");
    k2.Rabat1Kl = Item::Tekst("3");
    k2.NrSamochodu = Item::Tekst("KR 12345");
    k2.NipSEU = Item::Tekst("PL");
    k2.WalutaKL = Item::Tekst("EUR");
    folder.zapiszBajty("FIRMA\\klienci\\klient.dta", ZapiszKlientow({k1, k2}));
    // March, the month of the working date, has the row 3,1,16.
    folder.zapisz("FIRMA\\Parametry\\NumZs24.dat",
                  "1,1,20,\"m\"\n2,1,9,\"m\"\n3,1,16,\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                  "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    stan.wlasna.SymbolMagazynu = QStringLiteral("M1");
    stan.klient.NazwiskoKlienta = QStringLiteral("NOWAK SP. Z O.O.");
    stan.klient.ImieKlienta = QStringLiteral("HURTOWNIA");
    stan.klient.NipKlienta = QStringLiteral("6761234567");
    // The table has "np" in lower case while the HERBATA row says "NP".
    stan.parametry.StawkiVat = {"23", "8", "5", "0", "zw", "np", "-"};
}

// Replaces three fields and leaves the rest of stan.klient as it was. The values match the first
// record of klient.dta.
void PrzekazKowalskiego(AppState& stan) {
    stan.klient.NazwiskoKlienta = QStringLiteral("KOWALSKI");
    stan.klient.ImieKlienta = QStringLiteral("JAN");
    stan.klient.NipKlienta = QStringLiteral("123456789");
}
