/*
 * Keeps the yearly tax book: makes a new one, reads it from bytes, writes it back and edits it on
 * disk. PrzepiszKsiegeRoczna ties these together: under one lock it takes the stored book or a
 * fresh one, lets the caller's function change it, and replaces the file through a temporary name.
 * The byte reader answers a cut-off file with nullopt, which the callers that know the path turn
 * into an error. The remaining functions draw single values from a loaded book or format an amount
 * for it.
 */
#include "core/documents/ksiega_roczna.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"

#include <cmath>

Sciezka PlikKsiegiRocznej(const QString& katalogFirmy, const QString& rok) {
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("ksiega\\ksia%1.dta").arg(rok));
}

FirmaKsiegiRocznej FirmaKsiegiRocznejStanu(const AppState& stan) {
    const WlasnaFirma& f = stan.wlasna;
    // The values go in by position and all five are texts, so their order has to follow the fields
    // of FirmaKsiegiRocznej; a swapped pair would still compile.
    return {f.NazwaFirmy, f.NazwiskoWlasciciela, f.ImieWlasciciela, f.UrzadSkarbowyFirmy, f.NipFirmy};
}

KsiegaRoczna NowaKsiegaRoczna(const AppState& stan) { return NowaKsiegaRoczna(FirmaKsiegiRocznejStanu(stan), stan.data.DataListy); }

KsiegaRoczna NowaKsiegaRoczna(const FirmaKsiegiRocznej& firma, const QString& dataListy) {
    KsiegaRoczna k;
    auto& n = k.naglowek;
    n.NazwaPodatnika = Item::Tekst(firma.NazwaFirmy);
    n.NazwiskoPodatnika = Item::Tekst(firma.NazwiskoWlasciciela);
    n.ImiePodatnika = Item::Tekst(firma.ImieWlasciciela);
    n.UrzadSkarbowyPodatnika = Item::Tekst(firma.UrzadSkarbowyFirmy);
    n.NipPodatnika = Item::Tekst(firma.NipFirmy);
    n.DataRemanentuPoczatkowego = Item::Tekst({});
    n.RemanentPoczatkowy = Item::Liczba(0);
    n.DataZalozenia = Item::Tekst(dataListy);
    n.NrStartowy = Item::Liczba(0);
    n.Rezerwa1 = Item::Liczba(0);
    n.Rezerwa2 = Item::Liczba(0);
    for (int m = 1; m <= 12; ++m) {
        MiesiacKsiegi& r = k.miesiac(m);
        r.NrMiesiaca = Item::Liczba(m);
        for (Item* p : {&r.RemanentPM, &r.Zakupy, &r.Wydatki, &r.RemanentKM, &r.Przychod, &r.Dochod, &r.Marza,
                        &r.Rezerwa})
            *p = Item::Liczba(0);
        r.WskaznikProporcji = Item::Tekst({});
        r.IloscPozycji = Item::Liczba(0);
    }
    return k;
}

std::optional<KsiegaRoczna> CzytajKsiegeRoczna(const QByteArray& bajty) {
    KsiegaRoczna k;
    CzytnikPozycji czytnik(bajty);
    if (!RekordCaly<NaglowekKsiegiRocznej>(CzytajRekord(czytnik, k.naglowek), czytnik)) return std::nullopt;
    // Header and months come from one reader, so the order of reads is the order of records. A
    // header with only eleven whole months gives nullopt, not a partly filled book.
    for (auto& m : k.miesiace)
        if (!RekordCaly<MiesiacKsiegi>(CzytajRekord(czytnik, m), czytnik)) return std::nullopt;
    return k;
}

KsiegaRoczna CzytajKsiegeRoczna(const Sciezka& plik) {
    auto k = CzytajKsiegeRoczna(CzytajPlik(plik));
    // Relied on not to return: the next line dereferences k, which is empty in this case.
    if (!k) BladUrwanegoPliku(plik);
    return *k;
}

QByteArray ZapiszKsiegeRoczna(const KsiegaRoczna& ksiega) {
    QByteArray wynik;
    ZapiszRekord(wynik, ksiega.naglowek, Ksztalt::WierszNaRekord);
    for (int m = 1; m <= 12; ++m) {
        MiesiacKsiegi r = ksiega.miesiac(m);
        // Works on a copy, so the caller's book stays unchanged. Item 1 is replaced only when its
        // raw bytes are not the plain digits: "03" in March becomes 3, while 3 keeps its form.
        if (r.NrMiesiaca.surowe() != QByteArray::number(m)) r.NrMiesiaca = Item::Liczba(m);
        ZapiszRekord(wynik, r, Ksztalt::WierszNaRekord);
    }
    return wynik;
}

void PrzepiszKsiegeRoczna(const Sciezka& plik, const AppState& stan,
                          const std::function<void(KsiegaRoczna&)>& zmiana,
                          const std::function<void(const Sciezka&)>& przedZamiana) {
    // Taken before the file is looked for or read and kept to the end of the function, so the book
    // that was read is the one being replaced.
    BlokadaZapisu blokada(plik);
    KsiegaRoczna k;
    if (blokada.istnieje()) {
        auto odczyt = CzytajKsiegeRoczna(blokada.czytaj());
        if (!odczyt) BladUrwanegoPliku(plik);
        k = std::move(*odczyt);
    } else {
        k = NowaKsiegaRoczna(stan);
    }
    // If zmiana throws, the rewrite below is not reached and the stored file keeps its contents.
    zmiana(k);
    blokada.przepisz(NazwaTymczasowaKsiegiRocznej.toString(), ZapiszKsiegeRoczna(k), przedZamiana);
}

QString WskaznikProporcjiRoku(const KsiegaRoczna& ksiega) { return ksiega.miesiac(12).WskaznikProporcji.tekst(); }

long long PierwszyNumerMiesiaca(const KsiegaRoczna& ksiega, int m, const QString& plik) {
    // A count of entries beyond 9e15 is no count of this file: refused before it is rounded or added.
    auto liczba = [&](const Item& p, int rekord) {
        const double x = LiczbaNaPoczatku(QStringView(p.tekst()).trimmed(), Przecinek::JakKropka);
        // Written as a negated comparison so that NaN is refused too. Below 9e15 a double still
        // holds whole numbers exactly, and a start number plus eleven months of that size fits in
        // a long long.
        if (!(std::fabs(x) < 9e15))
            throw Blad(NumerBledu::Przepelnienie,
                       OpisBledu(NumerBledu::Przepelnienie) + QStringLiteral(" w rekordzie %1").arg(rekord), plik);
        return static_cast<long long>(std::llround(x));
    };
    long long n = liczba(ksiega.naglowek.NrStartowy, 1);
    // Record 1 is the header, so month i is record i + 1. With start number 0, 14 entries in
    // January and 9 in February, March gets 0 + 14 + 9 + 1 = 24; for January the loop does not
    // run.
    for (int i = 1; i < m; ++i) n += liczba(ksiega.miesiac(i).IloscPozycji, i + 1);
    return n + 1;
}

Item KwotaKsiegiRocznej(double kwota) {
    const std::int64_t g = GroszeKwoty(kwota);
    // The sign is taken off before the split into whole units and grosze. For -5 grosze the
    // quotient is 0 and would lose the minus; this way the text is "-0.05".
    const std::int64_t a = g < 0 ? -g : g;
    QString t = QStringLiteral("%1%2.%3")
                    .arg(g < 0 ? QStringLiteral("-") : QString())
                    .arg(a / 100)
                    .arg(a % 100, 2, 10, QChar(u'0'));
    return Item::LiczbaZTekstu(t);
}
