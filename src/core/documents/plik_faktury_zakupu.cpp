/*
 * Moves purchase invoices between file bytes and records, packs and unpacks their fixed-width
 * items, and derives file names and daily register lines. Reading and writing go through the
 * shared document routines, while each packed item is built here by padding or cutting its parts,
 * so that a reader can take them by position alone. The functions share no state, but a width
 * changed in a Spakuj must change in its Rozpakuj too.
 */
#include "core/documents/plik_faktury_zakupu.h"

#include "core/common/formaty.h"
#include "core/formats/plik_danych.h"

namespace {
// Left-aligned: padded with blanks and cut to its width.
QString Lewo(const QString& t, int szerokosc) { return t.left(szerokosc).leftJustified(szerokosc, u' '); }
// Right-aligned: blanks in front, and a longer text keeps its last characters.
QString Prawo(const QString& t, int szerokosc) { return t.right(szerokosc).rightJustified(szerokosc, u' '); }
}  // namespace

OdczytFakturyZakupu CzytajFaktureZakupu(QByteArray bajty) {
    OdczytFakturyZakupu wynik;
    wynik.urwany = !CzytajDokument(std::move(bajty), wynik.faktura);
    return wynik;
}

OdczytFakturyZakupu CzytajFaktureZakupu(const Sciezka& plik) { return CzytajFaktureZakupu(CzytajPlik(plik)); }

QByteArray ZapiszFaktureZakupu(const PlikFakturyZakupu& faktura) { return ZapiszDokument(faktura, 320); }

bool ZakupZaGotowke(const QString& sposob) { return sposob.toUpper() == u"GOTOWKA"; }

QString StatusZaplatyZakupu(bool gotowka, const QString& bruttoRazem, const QString& dataListy) {
    if (!gotowka) return QString(23, u' ');
    // The parts add up to 2 + 10 + 1 + 10 = 23, as wide as the blank form; a total of "123,45"
    // gets four blanks behind it, which keeps "G" at position 13.
    return QStringLiteral("  ") + Lewo(bruttoRazem, 10) + u'G' + Lewo(dataListy, 10);
}

QString KodyZakupu::Spakuj() const {
    const QString kraj = kodKrajuNip.isEmpty() ? QStringLiteral("PL") : Lewo(kodKrajuNip, 2);
    return Lewo(symbolMagazynu, 1) + kraj + kraj + Lewo(typ, 3) + Lewo(kodGrupy, 2);
}

KodyZakupu KodyZakupu::Rozpakuj(const QString& pole) {
    // The repeated country code at offset 3 is skipped. Parts keep their padding, so a type read
    // as "MK " still equals kTypMk.
    return {pole.mid(0, 1), pole.mid(1, 2), pole.mid(5, 3), pole.mid(8, 2)};
}

QString RozszerzeniePozycji::Spakuj() const {
    // Widths 2 + 2 + 1 + 1 + 10 + 50 give 66; a row number of 123 is stored as "23".
    return Prawo(wiersz, 2) + Prawo(vatSprzedazy, 2) + (vatDlaTowaru ? u'1' : u' ') + u' ' + Prawo(zapas, 10) +
           QString(50, u' ');
}

RozszerzeniePozycji RozszerzeniePozycji::Rozpakuj(const QString& pole) {
    return {pole.mid(0, 2), pole.mid(2, 2), pole.mid(4, 1) == u"1", pole.mid(6, 10)};
}

QString NazwaPlikuFakturyZakupu(const QDate& dataZakupu, long long numer) {
    // In Qt date formats "MM" is the month, while "mm" would mean minutes.
    return QStringLiteral("Fz") + dataZakupu.toString(QStringLiteral("yyMM")) + NumerDokumentuTekst(numer) +
           QStringLiteral(".dat");
}

QString SciezkaPlikuFakturyZakupu(const QDate& dataZakupu, long long numer) {
    return QStringLiteral("Faktury\\") + NazwaPlikuFakturyZakupu(dataZakupu, numer);
}

QString SciezkaRejestruZakupow(const QDate& dzien) {
    return QStringLiteral("zk\\ZK") + dzien.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".dta");
}

// The rate in StawkaVat is the purchase one; the sale rate travels inside Rozszerzenie. The line's
// net and gross values, cost qualification and remarks are not carried over.
PozycjaZakupuDziennego PozycjaRejestruZakupow(const PozycjaFakturyZakupu& l) {
    // A bare number (a minus correction's quantity and price) stays bare, so that it is read as it was written.
    const auto JakZapisane = [](const Item& p) { return p.jestLiczba() ? p : Item::Tekst(p.tekst()); };
    PozycjaZakupuDziennego r;
    r.NrTowaru = JakZapisane(l.Rozszerzenie);
    r.Nazwa = Item::Tekst(l.Nazwa.tekst().toUpper());
    r.CenaNetto = JakZapisane(l.CenaNettoSprzedazy);
    r.StawkaVat = JakZapisane(l.StawkaVat);
    r.Ilosc = JakZapisane(l.Ilosc);
    r.CenaBrutto = JakZapisane(l.CenaBruttoSprzedazy);
    r.CenaNettoZakupu = JakZapisane(l.CenaNettoZakupu);
    r.DataZakupu = JakZapisane(l.DataZakupu);
    r.NrFakturyZakupu = JakZapisane(l.NumerFaktury);
    r.Dostawca = JakZapisane(l.Kontrahent);
    r.Grupa = JakZapisane(l.Grupa);
    r.Rabat = JakZapisane(l.KodTowaru);
    r.JednostkaMiary = JakZapisane(l.JednostkaMiary);
    r.NrKatalogowy = JakZapisane(l.PKWiU);
    r.CenaBruttoPierwotna = JakZapisane(l.CenaBruttoZakupu);
    return r;
}
