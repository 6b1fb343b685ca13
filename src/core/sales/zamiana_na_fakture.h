#pragma once
// What the conversions of saved documents into one sales invoice share (the delivery notes of the WZ register
// and the correction window, the orders of the order register and window): the refusal that ends a conversion
// after its message, the error shape of their steps, the invoice's number and file taken in the save, the
// customer test of the documents, the reversing takings line of an invoice not paid in cash and the state the
// invoice editor is opened on afterwards.
#include "core/common/bledy.h"
#include "core/documents/plik_faktury.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/records/pozycja_utargu.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Dialogs;
struct AppState;
class ZapisWieluPlikow;

// Thrown after the message of a refused conversion; nothing is written.
struct OdmowaZamiany {};
[[noreturn]] void OdmowZamiany(Dialogs& d, const QString& tekst, const QString& tytul = {});

// "Bład nr <n> w lini <step>" of a conversion's failure.
const WzorBledu& BladZamianyNaFakture();

// The invoice's sale date read from its text; error 13 when it is no date.
QDate DataFakturyZamiany(const QString& dataSprzedazy);

// The next sales invoice number of `dataSprzedazy`'s year (`dzien` its date), taken in the save, and its file.
struct NowaFakturaZamiany {
    PobranyNumer numer;
    QString nnnnn;       // five digits
    QString plik;        // "Fs<yy><mm><nnnnn>.dat"
    QString tymczasowa;  // "Fs<yy><mm><nnnnn>.TYM", the name the invoice file is written under first
    Sciezka faktura;     // Rachunki\<plik>, its folder made when missing
};
NowaFakturaZamiany NumerFakturyZamiany(ZapisWieluPlikow& zapis, AppState& stan, const QString& katalog,
                                       const QString& dataSprzedazy, const QDate& dzien, int krokNumeracji);
// What a conversion tells its caller of the invoice it made.
struct FakturaZamiany {
    bool zapisano = false;
    int numer = 0;
    QString nnnnn;  // the invoice number in five digits
    QString plik;   // "Fs<yy><mm><nnnnn>.dat"
    void przyjmij(const NowaFakturaZamiany& n) { numer = n.numer.numer, nnnnn = n.nnnnn, plik = n.plik; }
};

// "Faktura nr <nnnnn> już istnieje (<plik>) - faktura z <skad> nie wykonana !"
QString TekstFakturaIstnieje(const NowaFakturaZamiany& n, const QString& skad);

// The documents of one invoice are of one customer: surname, first name and NIP alike.
bool TenSamKlient(const NaglowekFaktury& a, const NaglowekFaktury& b);

// The takings line that reverses `kwota` of the invoice `nnnnn` for a payment that is not cash (a card
// payment when the payment's first five letters say "KARTA"), in the group of the invoice's last line.
PozycjaUtargu StornoUtarguZamiany(const PlikFaktury& f, const QString& nnnnn, const QString& platnosc, double kwota,
                                  const AppState& stan);

// A conversion done: the invoice is the document the editor opens, in the active warehouse.
void ZamianaWykonana(AppState& stan, const QString& plik);

// What a conversion starts from: the documents `pliki`, names in the firm's `folder` ("WZ\\"), each read under its
// hold at step `krok` before anything is written; `brakWyboru` is the refusal of an empty choice, `sprawdz(nazwa,
// plik)` refuses a document whose file does not do.
struct WyborZamiany {
    const std::vector<QString>& pliki;
    QString folder;
    int krok;
    QString brakWyboru;
    std::function<void(const QString& nazwa, const Sciezka& plik)> sprawdz;
};
struct DokumentZamiany {
    QString nazwa;
    Sciezka plik;
    QByteArray bajty;
};
struct DokumentyZamiany {
    QString katalog;
    std::vector<DokumentZamiany> dokumenty;
};

// A document a conversion took, read: its name and file, and what its reader read of its bytes.
template <class Dokument>
struct DokumentOdczytany {
    QString nazwa;
    Sciezka plik;
    Dokument dokument;
};
// The documents taken, in their order, each read from its bytes by `czytaj`; one whose last record is cut short
// is the error of its file.
template <class Odczyt>
auto CzytajDokumentyZamiany(const DokumentyZamiany& wziete, Odczyt (*czytaj)(QByteArray)) {
    std::vector<DokumentOdczytany<decltype(Odczyt::faktura)>> odczytane;
    for (const DokumentZamiany& w : wziete.dokumenty) {
        Odczyt odczyt = czytaj(w.bajty);
        if (odczyt.urwany) BladUrwanegoPliku(w.plik);
        odczytane.push_back({w.nazwa, w.plik, std::move(odczyt.faktura)});
    }
    return odczytane;
}

// Runs a conversion's save: makes the save in the firm's folder (`punkt` its step observer), takes the documents
// of `wybor` and hands both to `zapisz`, which writes the files, keeping in `krok` the step it is at. A refusal
// (OdmowaZamiany, its message already shown) ends it quietly; an error is shown with the step the save stopped at.
// True once every file is written.
bool ZapiszZamiane(AppState& stan, Dialogs& d, const std::function<void(int)>& punkt, const WyborZamiany& wybor, int& krok,
                   const std::function<void(ZapisWieluPlikow& zapis, const DokumentyZamiany& dokumenty)>& zapisz);
