#pragma once
// The text, amount, count and date forms of the JPK files, and the lines they are written in.
//
// Everything these functions give is pure ASCII, so a JPK file stays valid in whatever ASCII-based encoding the
// first line of its template declares. Every free text of every JPK writer passes through TekstXml: a party name
// such as "Kowalski <K_19>" must never break the file or add an element to it.
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <cstdint>

// A free text as an element value: the ampersand as "i" and the Polish letters as their references (as
// PolskieZnakiDoXml gives them), then "<", ">", '"' and "'" as "&lt;", "&gt;", "&quot;" and "&apos;", any other
// character outside ASCII as its decimal reference and a control character as a blank; trimmed, and cut to at
// most `najwiecejZnakow` characters as the schema counts them (a reference is one character and is never split).
// An optional element whose value comes out empty is left out by the caller.
QByteArray TekstXml(const QString& tekst, int najwiecejZnakow);
// The same for a required element: "brak" when the text comes out empty.
QByteArray TekstXmlWymagany(const QString& tekst, int najwiecejZnakow);

// Amounts on whole grosze, with a decimal point, without thousands separator and without trailing zeros after
// the point, no point when there is no fraction: 12.5, 100, 0, -3.05. The plain form writes no zero before the
// point for an amount between minus one and one (.5, -.5), the zero-led form writes it (0.5, -0.5).
QByteArray KwotaXml(std::int64_t grosze);
QByteArray KwotaXmlZZerem(std::int64_t grosze);
// The same for an amount in złote, first rounded to grosze as ZaokraglijKwote rounds (GroszeKwoty; error 13
// beyond what the files hold).
QByteArray KwotaXml(double kwota);
QByteArray KwotaXmlZZerem(double kwota);

// A count (row number, number of rows): a whole number without leading zeros or blanks.
QByteArray LiczbaXml(std::int64_t liczba);

// A date as "yyyy-mm-dd".
QByteArray DataXml(const QDate& data);
// A book or document date "dd-mm-yyyy" (blanks around it ignored) as "yyyy-mm-dd"; a text that is no real date
// gives the empty text, and the caller falls back as it does for an empty date.
QByteArray DataKsiegiXml(const QString& ddmmyyyy);

// The lines of a JPK file as they are written: every line ends with CR LF. `element` writes one element on one
// line: the indentation in blanks, the opening tag, the value as given (already in its XML form) and the
// closing tag ("        <tns:K_10>0</tns:K_10>").
class LinieXml {
public:
    void rezerwuj(qsizetype bajty) { tresc_.reserve(bajty); }
    void linia(QByteArrayView tekst);
    void element(int wciecie, QByteArrayView nazwa, QByteArrayView wartosc);
    // The same with the value in the form of KwotaXml (KwotaXmlZZerem when `zZerem`), LiczbaXml or DataXml,
    // written without a text of its own.
    void elementKwoty(int wciecie, QByteArrayView nazwa, std::int64_t grosze, bool zZerem);
    void elementLiczby(int wciecie, QByteArrayView nazwa, std::int64_t liczba);
    void elementDaty(int wciecie, QByteArrayView nazwa, const QDate& data);
    // An element whose value is a code of the schema (a currency, a rate, a document type) given as a text of
    // ASCII characters, written as its toLatin1 bytes.
    void elementKodu(int wciecie, QByteArrayView nazwa, const QString& kod);
    // An element whose value is a text as a data file stores it, its Windows-1250 bytes (Item::wartoscBajty),
    // escaped as TekstXml escapes the text they stand for, straight into the lines and without making that text. An optional element (`wymagany` false) whose value comes out empty is left out, and false given;
    // a required one holds "brak" then.
    bool elementBajtow(int wciecie, QByteArrayView nazwa, QByteArrayView bajty, int najwiecejZnakow, bool wymagany);
    // The same for a text in memory, escaped as TekstXml escapes it (TekstXmlWymagany when `wymagany`).
    bool elementTekstu(int wciecie, QByteArrayView nazwa, const QString& tekst, int najwiecejZnakow, bool wymagany);
    // Bytes that are whole lines already, each with its CR LF.
    void dopisz(QByteArrayView linie) { tresc_.append(linie); }
    const QByteArray& tresc() const { return tresc_; }
    QByteArray zabierz() { return std::move(tresc_); }

private:
    QByteArray tresc_;
    // The date written last and its form: the rows of a month repeat a few dates.
    qint64 ostatniDzien_ = 0;
    bool jestOstatni_ = false;
    char ostatniaData_[10] = {};
};
