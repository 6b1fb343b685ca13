#pragma once
// dokument_mm.h: one inter-warehouse transfer, MM\MM<L><S><T><yy><mm><nnnnn>.mmm of the firm folder: a
// header line of 8 items naming the target warehouse, the number and the date, and one line of 19 items for
// each goods line, in the order of the MM window's lines grid (its columns 1 to 19). The MM window writes
// it; the registers, the correction window, the receipt of transfers and the flow of goods read it here.
//
// Items read from a file keep their bytes, so a document that an operation does not change goes back into
// its file byte for byte. A new document writes every item of 1 to 6 and of the lines as a quoted text, and
// the spare header items 7 and 8 as nothing, so its header ends with two commas.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

struct NaglowekMM {
    Item NrMM;                              // 1 five digits, "00007"
    Item SymbolMagazynuDocelowego;          // 2 Magazyn item 2, one character
    Item OdpowiedzialnyMagazynuDocelowego;  // 3 Magazyn item 4
    Item NrMagazynuDocelowego;              // 4 Magazyn item 1, two characters right-justified
    Item MiejsceMagazynuDocelowego;         // 5 Magazyn item 3
    Item DataMM;                            // 6 "dd-mm-yyyy"
    Item PoleZapasowe7;                     // 7 empty on a new document; kept as read
    Item PoleZapasowe8;                     // 8 as item 7

    TORVAN_POLA(NrMM, SymbolMagazynuDocelowego, OdpowiedzialnyMagazynuDocelowego, NrMagazynuDocelowego,
                MiejsceMagazynuDocelowego, DataMM, PoleZapasowe7, PoleZapasowe8)
};

// One goods line: the texts of columns 1 to 19 of the lines grid, numbers with a decimal comma.
struct PozycjaMM {
    Item Nazwa;                // 1
    Item CenaNetto;            // 2 net unit price
    Item Ilosc;                // 3 quantity moved, "2,5"
    Item WartoscNetto;         // 4
    Item StawkaVat;            // 5 a rate text ("23", "zw")
    Item WartoscBrutto;        // 6
    Item JednostkaMiary;       // 7
    Item CenaNettoZakupu;      // 8
    Item Marza;                // 9 empty without a purchase price
    Item CenaBruttoSprzedazy;  // 10
    Item DataZakupu;           // 11
    Item CenaBruttoZakupu;     // 12 Towar field 11
    Item PKWiU;                // 13
    Item DataPrzesuniecia;     // 14 the date box when the line was taken
    Item NrFakturyZakupu;      // 15
    Item KodTowaru;            // 16
    Item Dostawca;             // 17
    Item NrTowaru;             // 18 the Nr of the goods record in the sender's goods file
    Item Grupa;                // 19 GrupaTowaru, 15 characters

    TORVAN_POLA(Nazwa, CenaNetto, Ilosc, WartoscNetto, StawkaVat, WartoscBrutto, JednostkaMiary, CenaNettoZakupu, Marza,
                CenaBruttoSprzedazy, DataZakupu, CenaBruttoZakupu, PKWiU, DataPrzesuniecia, NrFakturyZakupu, KodTowaru,
                Dostawca, NrTowaru, Grupa)
};

struct DokumentMM {
    NaglowekMM naglowek;
    std::vector<PozycjaMM> pozycje;
};

// A document read from its bytes, and whether the file ended inside a record.
struct OdczytMM {
    DokumentMM mm;
    bool urwany = false;
};
OdczytMM CzytajDokumentMM(QByteArray bajty);
// Error 53 when the file is missing, 76 when its folder is.
OdczytMM CzytajDokumentMM(const Sciezka& plik);
// The header line and one line for each goods line, each ended by CR LF.
QByteArray ZapiszDokumentMM(const DokumentMM& mm);

// ---- the file name

// A warehouse symbol of an MM name: exactly one letter or digit.
bool SymbolMagazynuMM(const QString& symbol);

// The parts of an MM file's name. Every reader of the names (registers, the PM receipt, the flow of goods)
// takes them by position, so each symbol is one character.
struct NazwaMM {
    QChar inicjal;            // the first character of SkrotFirmy
    QChar symbol;             // SymbolMagazynu of the sending warehouse
    QChar symbolDocelowy;     // the target warehouse's symbol
    int rok = 0;              // the two digits of the MM date's year
    int miesiac = 0;          // 1 to 12
    int numer = 0;            // 1 to 99 999

    // "MM" + the three characters + yy + mm + the five-digit number + ".mmm": "MMAMW240300007.mmm".
    QString plik() const;
    // The same under the firm folder's MM folder: "MM\\MMAMW240300007.mmm".
    QString sciezka() const;
};
// The name's parts from the firm's short name, the two symbols, the MM date "dd-mm-yyyy" and the number;
// nullopt when a symbol is not one letter or digit, the short name is empty, the date is no date or the
// number is outside 1 to 99 999.
std::optional<NazwaMM> NazwaDokumentuMM(const QString& skrotFirmy, const QString& symbol, const QString& symbolDocelowy,
                                        const QString& dataMM, int numer);
// The parts of a file name (without folder), letter case aside; nullopt for any other name.
std::optional<NazwaMM> CzytajNazweMM(QStringView plik);
