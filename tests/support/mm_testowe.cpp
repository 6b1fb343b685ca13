/*
 * Builds a ready firm for goods-transfer tests: PrzygotujFirmeMM writes the goods, warehouse,
 * counter and group files into the test folder and sets the matching state. SrodowiskoMM runs it
 * once in its constructor, and its other methods then read that folder or open the transfer on
 * that state. towary and lista read the goods file again on each call, so they show what the
 * tested code left on disk.
 */
#include "support/mm_testowe.h"

#include "core/formats/plik_danych.h"
#include "core/records/towar.h"

// The base is built first, with the date, because PrzygotujFirmeMM writes through its folder and
// state.
SrodowiskoMM::SrodowiskoMM() : SrodowiskoTestowe({.dataListy = "05-03-2024"}) { PrzygotujFirmeMM(*this); }

void PrzygotujFirmeMM(SrodowiskoTestowe& s) {
    // The record numbers are 1, 2, 10 and 11, so the third record is goods 10: a lookup by
    // position instead of number shows up here.
    s.folder.zapisz("FIRMA\\bazy\\Towary.dta",
                    "1,\"KAWA\",\"HURTPOL\",\"80,00\",\"23\",\"10,00\",\"123,00\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"98,40\",\"3,00\",\"\",\"\",\"1\",\"FV 1/2024\",\"A12\",\"\",\"\"\n"
                    "2,\"HERBATA\",\"HURTPOL\",\"0\",\"8\",2.5,\"5,40\",\"szt\",\"01-02-2024\",\"Ogólna\",\"4,32\",\"\",\"0\",\"\",\"2\",\"FV 1/2024\",\"120\",\"\",\"\"\n"
                    "10,\"CUKIER\",\"CUKROWNIA\",\"3,00\",\"zw\",\"20,00\",\"4,20\",\"kg\",\"01-02-2024\",\"Ogolna       00\",\"3,00\",\"\",\"\",\"\",\"3\",\"FV 2/2024\",\"B7\",\"\",\"\"\n"
                    "11,\"SÓL\",\"KOPALNIA\",\"1,00\",\"23\",\"5,00\",\"12,30\",\"kg\",\"01-02-2024\",\"SPOZYWCZE    01\",\"1,05\",\"\",\"\",\"\",\"4\",\"FV 2/2024\",\"X1\",\"\",\"\"\n");
    s.folder.zapisz("FIRMA\\Magazyny\\Magazyny.dat",
                    "\" 1\",\"M\",\"Warszawa\",\"Kowalski Adam\",\"C:\\PROGRAM\\FIRMA\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n"
                    "\" 2\",\"W\",\"Kraków\",\"Nowak Jan\",\"C:\\PROGRAM\\FIRMAW\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n"
                    "\" 3\",\"K\",\"Kielce\",\"Zając Ewa\",\"C:\\PROGRAM\\FIRMAK\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n");
    // The rows are month, first number, last number and code, so March is "3,1,7".
    s.folder.zapisz("FIRMA\\Parametry\\NumM24.dat",
                    "1,1,20,\"m\"\n2,1,7,\"m\"\n3,1,7,\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                    "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    s.folder.zapisz("FIRMA\\Parametry\\grupy.dta", "1,\"SPOZYWCZE    \",\"01\"\n");
    s.stan.wlasna.SymbolMagazynu = QStringLiteral("M");
    s.stan.parametry.StawkiVat = {"23", "8", "5", "0", "zw", "np", "-"};
}

std::vector<Towar> SrodowiskoMM::towary() const { return CzytajTowary(folder.plik("FIRMA\\bazy\\Towary.dta")); }

std::vector<WierszTowaru> SrodowiskoMM::lista() const {
    return WczytajListeWz(CzytajPlik(folder.plik("FIRMA\\bazy\\Towary.dta"))).wiersze;
}

MMNaEkranie SrodowiskoMM::otworz() {
    MMNaEkranie mm = OtworzMM(stan);
    // This text repeats the second record of Magazyny.dat, so a change to that record must be made
    // in MagazynW too.
    mm.cmbMagazyny = MagazynW();
    return mm;
}
