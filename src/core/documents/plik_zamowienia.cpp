/*
 * Stores customer orders in the records of the invoice file. Reading and writing go straight to
 * the invoice functions; the rest builds file names, the mark on each line, the status text kept
 * inside header field 21, and the records themselves. A save fills the header from
 * DaneNaglowkaZamowienia and each line from a grid row, and the status is later read back from the
 * packed field by position.
 */
#include "core/documents/plik_zamowienia.h"

#include "core/common/formaty.h"
#include "core/documents/plik_wz.h"

OdczytZamowienia CzytajZamowienie(QByteArray bajty) { return CzytajFakture(std::move(bajty)); }

OdczytZamowienia CzytajZamowienie(const Sciezka& plik) { return CzytajFakture(plik); }

QByteArray ZapiszPlikZamowienia(const PlikZamowienia& zamowienie) { return ZapiszFakture(zamowienie); }

QString NazwaPlikuZamowienia(const QDate& dataZamowienia, long long numer) {
    return NazwaPlikuDokumentu(u"Zs", dataZamowienia, numer);
}

QString SciezkaPlikuZamowienia(const QDate& dataZamowienia, long long numer) {
    return QStringLiteral("ZamowieniaS\\") + NazwaPlikuZamowienia(dataZamowienia, numer);
}

QString SciezkaTymczasowaZamowienia(const QDate& dataZamowienia, long long numer, const QString& przyrostek) {
    // The T after Zs keeps this name apart from the order's own file in the same folder: number 17
    // of March 2024 with suffix "_1" gives ZsT240300017_1.dat.
    return QStringLiteral("ZamowieniaS\\ZsT") + dataZamowienia.toString(QStringLiteral("yyMM")) +
           NumerDokumentuTekst(numer) + przyrostek + QStringLiteral(".dat");
}

QString ZnacznikPozycjiZamowienia(const QDate& dataZamowienia, long long numer) {
    return QStringLiteral("ZS") + dataZamowienia.toString(QStringLiteral("yyMM")) + NumerDokumentuTekst(numer);
}

namespace StatusZamowienia {

QString Kompletowane(long long numer, const QString& dataListy) {
    // Two digits of the number are all that fits: 12 letters, 2 digits, the slash and a
    // ten-character date fill the 25 places of the status. Number 117 is shown as 17, so the text
    // does not identify an order by itself.
    return QStringLiteral("Kompletowane") + NumerDokumentuTekst(numer).right(2) + u'/' + dataListy;
}

QString WplataZad(long long numer, const QString& dataListy, const QString& przyrostek) {
    return QStringLiteral("WplataZad") + NumerDokumentuTekst(numer) + przyrostek + u'/' + dataListy;
}

// mid counts from 0, so 85 is position 86. A shorter field gives a shorter or empty text, not an
// error.
QString ZNaglowka(const NaglowekZamowienia& naglowek) { return naglowek.KodyJpk.tekst().mid(85, 25); }

bool Kompletowane(const NaglowekZamowienia& naglowek) {
    // Compares just the leading word, so the number and date after it do not matter.
    return naglowek.KodyJpk.tekst().mid(85, 12) == u"Kompletowane";
}

}  // namespace StatusZamowienia

NaglowekZamowienia NaglowekZamowieniaZDanych(const DaneNaglowkaZamowienia& d) {
    NaglowekZamowienia h;
    h.NrRekorduKlienta = Item::Liczba(d.nrRekorduKlienta);
    h.Nazwisko = Item::Tekst(d.nazwisko);
    h.Imie = Item::Tekst(d.imie);
    // Prefix and number are joined without a separator: "PL" and "1234567890" are stored as
    // "PL1234567890".
    h.Nip = Item::Tekst(d.prefiksNip + d.nip);
    h.KodPocztowy = Item::Tekst(d.kodPocztowy);
    h.Poczta = Item::Tekst(d.poczta);
    h.Miejscowosc = Item::Tekst(d.miejscowosc);
    h.Ulica = Item::Tekst(d.ulica);
    h.NrDomu = Item::Tekst(d.nrDomu);
    h.NrLokalu = Item::Tekst(d.nrLokalu);
    h.Skrot = Item::Tekst(d.skrot);
    // Orders and delivery notes share the VAT mark, 1 with VAT and 2 without.
    h.RodzajDokumentu = ZnacznikVatWz(d.zVat);
    h.Telefon = Item::Tekst(d.telefon);
    h.WplataCzesciowa = Item::Tekst(d.zaliczka);
    h.Adnotacja = Item::Tekst({});
    h.ZnacznikiFaktury = Item::Tekst(QStringLiteral("0"));
    h.PlatnoscITermin = Item::Tekst(PlatnoscITermin{d.formaPlatnosci, d.terminPlatnosci}.Spakuj());
    h.NumerFaktury = Item::Tekst(NumerDokumentuTekst(d.numer));
    h.DataSprzedazy = Item::Tekst(d.data.toString(QStringLiteral("dd-MM-yyyy")));
    h.BlokOdbiorcy = Item::Tekst(d.odbiorca);
    KodyJpk kody;
    // A car number of blanks alone becomes empty; any other is kept as typed, outer blanks
    // included.
    kody.nrSamochodu = d.nrSamochodu.trimmed().isEmpty() ? QString() : d.nrSamochodu;
    kody.kodKrajuNip = kody.kodKrajuSiedziby = QStringLiteral("PL");
    kody.status = d.status;
    kody.uwagi = d.uwagi;
    // Status and remark must be set before this call, since Spakuj lays all the codes into the one
    // text that ZNaglowka later cuts by position.
    h.KodyJpk = Item::Tekst(kody.Spakuj());
    h.MagazynFaktury = Item::Tekst(d.magazyn);
    return h;
}

PozycjaZamowienia PozycjaZamowieniaZWiersza(const std::array<QString, 20>& w, const BlokWaluty& waluta,
                                            const QString& dataListy, const QString& znacznik) {
    PozycjaZamowienia p;
    // The index in w is the item's number in the record, so a column moved in the grid would land
    // in the wrong item. Items 4, 6 and 9 come from the other arguments instead.
    p.Nazwa = Item::Tekst(w[1]);
    p.CenaNetto = Item::Tekst(w[2]);
    p.Ilosc = Item::Tekst(w[3]);
    p.BlokWaluty = Item::Tekst(waluta.Spakuj());
    p.StawkaVat = Item::Tekst(w[5]);
    p.DataWystawienia = Item::Tekst(dataListy);
    p.JednostkaMiary = Item::Tekst(w[7]);
    p.CenaNettoZakupu = Item::Tekst(w[8]);
    p.ZnacznikPozycji = Item::Tekst(znacznik);
    p.CenaBrutto = Item::Tekst(w[10]);
    p.DataZakupu = Item::Tekst(w[11]);
    p.CenaBruttoZakupu = Item::Tekst(w[12]);
    p.PKWiU = Item::Tekst(w[13]);
    p.DataSprzedazy = Item::Tekst(w[14]);
    p.NrFakturyZakupu = Item::Tekst(w[15]);
    p.KodTowaru = Item::Tekst(w[16]);
    p.Dostawca = Item::Tekst(w[17]);
    p.NrTowaru = Item::Tekst(w[18]);
    p.Grupa = Item::Tekst(w[19]);
    return p;
}
