#pragma once
// The workers' production cards of a month, Produkcja\<symbol>KR<mm><yyyy>.dta: for every worker a header,
// then for every product of the month a product record followed by its operation rows, one record a line.
// The header's item 7 counts the product records that follow it and each product record's item 7 its
// operation rows: a file whose counts do not match the records that follow reads as cut.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <functional>
#include <vector>

struct NaglowekKartyProdukcji {
    Item NrPracownika;    // 1 the worker's Nr, as read
    Item Nazwisko;        // 2
    Item Imie;            // 3
    Item PESEL;           // 4
    Item DataPracownika;  // 5 the worker's date
    Item Uwagi;           // 6
    Item LiczbaTowarow;   // 7 the product records that follow
    Item Zapas8, Zapas9, Zapas10;  // empty

    TORVAN_POLA(NrPracownika, Nazwisko, Imie, PESEL, DataPracownika, Uwagi, LiczbaTowarow, Zapas8, Zapas9, Zapas10)
};

struct TowarKartyProdukcji {
    Item LpTowaru;        // 1 the product's position in the month's list
    Item Nazwa;           // 2
    Item Nazwisko;        // 3 the worker, as in the header
    Item Imie;            // 4
    Item PESEL;           // 5
    Item DataPracownika;  // 6
    Item IloscOperacji;   // 7 the operation rows that follow
    Item NormaCzasu;      // 8 the list's time norm per piece
    Item IloscSzt;        // 9 the list's pieces
    Item NormaWartosci;   // 10 the list's value norm per piece
    Item StatAk;          // 11 "P" or "N"

    TORVAN_POLA(LpTowaru, Nazwa, Nazwisko, Imie, PESEL, DataPracownika, IloscOperacji, NormaCzasu, IloscSzt,
                NormaWartosci, StatAk)
};

struct OperacjaKartyProdukcji {
    Item NazwaOperacji;          // 1
    Item IloscWykonanych;        // 2 performed, as typed; empty until entered
    Item NormaCzasuOperacji;     // 3
    Item CzasOperacji;           // 4
    Item NormaWartosciOperacji;  // 5
    Item WartoscOperacji;        // 6
    Item UwagiOperacji;          // 7

    TORVAN_POLA(NazwaOperacji, IloscWykonanych, NormaCzasuOperacji, CzasOperacji, NormaWartosciOperacji,
                WartoscOperacji, UwagiOperacji)
};

struct TowarKartyZOperacjami {
    TowarKartyProdukcji towar;
    std::vector<OperacjaKartyProdukcji> operacje;
};

struct KartaProdukcji {
    NaglowekKartyProdukcji naglowek;
    std::vector<TowarKartyZOperacjami> towary;
    qsizetype od = 0, do_ = 0;  // the card's bytes in the file it was read from, separators included
    // The worker's card: items 2, 3 and 4 of its header as three texts.
    bool pracownika(const QString& nazwisko, const QString& imie, const QString& pesel) const {
        return naglowek.Nazwisko.tekst() == nazwisko && naglowek.Imie.tekst() == imie && naglowek.PESEL.tekst() == pesel;
    }
};

struct OdczytKartProdukcji {
    std::vector<KartaProdukcji> karty;
    int kartaPrzerwania = 0;  // the card where reading stopped; 0 when the file read whole
    bool caly() const { return kartaPrzerwania == 0; }
};
OdczytKartProdukcji CzytajKartyProdukcji(QByteArray bajty);
// The cards one by one, each handed over with its position from 0 (the card object is reused); the card where
// reading stopped, or 0 when the file read whole.
int PrzejdzKartyProdukcji(QByteArray bajty, const std::function<void(int, const KartaProdukcji&)>& karta);

// A card as it is written: each record on a line.
void ZapiszKarteProdukcji(PisarzRekordow& pisarz, const KartaProdukcji& karta);
