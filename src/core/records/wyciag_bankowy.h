#pragma once
// wyciag_bankowy.h: a tagged text statement of the home-banking program (M01<0y><nnn>.txt, read only): for
// each account an account header line with its number and the statement date, then the account's
// operations, each a "<OPERACJA>" line followed by five lines of tagged values, up to "</KONTO>". Lines end
// in CR LF or LF; the text is Windows-1250.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

struct OperacjaWyciagu {
    QString data;       // the statement date as the header gives it, "yyyy.mm.dd"
    QString konto;      // L0 the counterparty's account
    QString nazwa;      // L1 the counterparty's name
    QString adres;      // L2 the counterparty's address
    QString opis5, opis6, opis9;  // L5 and L6 the two parts of the description, L9 the other description
    QString kwota;      // KW the signed amount as written (positive: received)
};

struct OdczytWyciagu {
    std::vector<OperacjaWyciagu> operacje;  // the operations of the chosen account, in file order
    // Empty when the file read to its end; otherwise why and at which line the reading stopped (a tagged
    // line without its end tag, the file ending inside an account or an operation). The operations before
    // that point are kept.
    QString przerwanie;
};

// The operations of the account `konto` (compared with the header's 26 characters as they stand).
OdczytWyciagu CzytajWyciagBankowy(const QByteArray& bajty, const QString& konto);

// One operation as the statement's bytes hold its values (Windows-1250, each byte one character), for a reader
// that makes only the texts it shows.
struct OperacjaWyciaguBajty {
    QByteArrayView konto, nazwa, adres, opis5, opis6, opis9, kwota;
};
// The same reading handing each operation of the account in file order to `operacja`, with the statement date
// of its header; gives OdczytWyciagu::przerwanie.
QString PrzejdzWyciagBankowy(const QByteArray& bajty, const QString& konto,
                             const std::function<void(const QString& data, const OperacjaWyciaguBajty&)>& operacja);

// "M01" + "0" + the last digit of the year + the three-digit statement number + ".txt" (2016, 7: M0106007.txt).
QString NazwaWyciagu(int rok, int numer);
