#pragma once
// Sales invoice files, numbering tables and goods files for the register tests, written as the invoice
// windows write them.
#include <QString>
#include <QStringList>

class FolderTestowy;

struct NaglowekTestowy {
    QString nrKlienta = QStringLiteral("4");
    QString nazwisko = QStringLiteral("KOWALSKI");
    QString imie = QStringLiteral("JAN");
    QString nip = QStringLiteral("7251234567");
    QString skrot = QStringLiteral("KOWAL");
    QString rodzaj = QStringLiteral("1");            // header item 12, bare
    QString adnotacja;                               // item 15
    QString znaczniki = QStringLiteral("0000000000,00");  // item 16: net method
    QString numer = QStringLiteral("00001");
    QString data = QStringLiteral("05-03-2024");
    QString platnosc = QStringLiteral("Gotowka         05-03-2024");  // item 17
    QString kodyJpk;                                 // item 21
    QString magazyn = QStringLiteral("A");           // item 22
};

struct PozycjaTestowa {
    QString nazwa = QStringLiteral("KAWA");
    QString cenaNetto = QStringLiteral("10,00");
    QString ilosc = QStringLiteral("1,00");
    QString vat = QStringLiteral("23");
    QString cenaBrutto = QStringLiteral("12,30");
    QString blok = QStringLiteral("PLN05-03-20241,000002");  // item 4
    QString znacznik = QStringLiteral("FS");                  // item 9
    QString cenaZakupu = QStringLiteral("8,00");              // item 8
    QString pozycjaZakupu = QStringLiteral("FV 1");          // item 15
    QString nrTowaru;                                         // item 18
};

// A line of the given quantity, net price, rate, gross price and mark, the rest as PozycjaTestowa has it.
PozycjaTestowa PozycjaZCen(const char* ilosc, const char* netto, const char* vat, const char* brutto = "",
                           const char* znacznik = "FS");
// The header of the line correction `numer` of `n` lines of invoice 00001 of 05-03-2024, by the net method.
NaglowekTestowy NaglowekKorektyPozycji(const QString& numer, int n);

// The file's text (lines ended by "\n"; the test folder writes CR LF).
QString TekstFaktury(const NaglowekTestowy& h, const QList<PozycjaTestowa>& linie);
// Writes Rachunki\Fs<yy><mm><nnnnn>.dat of the firm FIRMA, named from the header's date and number.
void ZapiszFaktureTestowa(const FolderTestowy& f, const NaglowekTestowy& h, const QList<PozycjaTestowa>& linie);

// A sales numbering table NumS<yy>.dat of FIRMA: every month 0,0 with code "m" but those given as
// "month:first:last" ("3:1:6").
void ZapiszNumeracjeTestowa(const FolderTestowy& f, const QString& rok2, const QStringList& miesiace);

// One goods record of 19 items.
QString RekordTowaru(int nr, const QString& nazwa, const QString& cenaZakupu, const QString& ilosc,
                     const QString& sprzedana = QStringLiteral("2,00"));
