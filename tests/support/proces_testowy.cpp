/*
 * Makes an interrupted save by running a real one in a child process.
 */
#include "support/proces_testowy.h"

#include "core/formats/plik_danych.h"

void ZostawPrzerwanyZapis(const QString& folder, const QString& plik, const QByteArray& tresc) {
    WProcesie([&] {
        ZapisWieluPlikow z(folder);
        const Sciezka s = ZnajdzSciezke(folder, plik);
        z.wez(s);
        z.zapisz(s, NazwaTymczasowaDla(s), tresc);
        z.ustawPunktKroku([](int krok) {
            // _exit ends the child at once, without destructors that might tidy up.
            if (krok == 1) _exit(7);
        });
        z.zatwierdz();
        return 0;
    });
}
