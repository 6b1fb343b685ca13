#include "core/formats/plik_w_folderze.h"

#include "core/formats/plik_danych.h"

#include <QDir>
#include <utility>

OdczytPlikuWFolderze CzytajPlikWFolderze(const Sciezka& folder, QStringView nazwa) {
    OdczytPlikuWFolderze o;
    const bool prosta = NazwaBezpieczna(nazwa) && nazwa == nazwa.trimmed();
    if (prosta) {
        // The path ZnajdzPlikWFolderze gives first: the entry under the name as given.
        QString pelna = QDir::cleanPath(folder.pelna());
        pelna += u'/';
        pelna += nazwa;
        o.plik.sciezka = Sciezka(std::move(pelna));
        try {
            o.bajty = CzytajPlik(o.plik.sciezka);
            o.plik.jestPlikiem = true;
            return o;
        } catch (const Blad&) {
        }
    }
    o.plik = ZnajdzPlikWFolderze(folder, nazwa);
    if (!o.plik.jestPlikiem) return o;
    try {
        o.bajty = CzytajPlik(o.plik.sciezka);
    } catch (const Blad& b) {
        o.blad = b;
    }
    return o;
}
