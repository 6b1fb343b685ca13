/*
 * Offers the two kinds of correction for the invoice held by the editor and carries out the
 * whole-invoice one. The work is done on a negated copy of the editor; the copy gives the invoice
 * record, and that record gives both the goods returned to stock and the takings line, so
 * quantities and values agree among the three. Number, invoice, goods and takings are gathered in
 * one ZapisWieluPlikow and take effect together at zatwierdz(). WykonajKorekteMinusowa does not
 * repeat the refusals of WybierzKorekte, so the choice has to come first.
 */
#include "core/sales/korekta_minusowa.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/documents/plik_faktury.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/sales/edycja_korekty.h"
#include "core/sales/zapis_edytora.h"
#include "core/sales/zapis_korekty.h"
#include "core/sales/zmiany_edytora.h"

namespace {
namespace K = KolumnaEdytora;

// The steps the error message names.
namespace Krok {
// The number is shown after "w lini" in the error message, unless the save itself has recorded the
// step at which it failed.
constexpr int Numer = 5, Faktura = 10, Towary = 11, Utarg = 12, Zatwierdzenie = 13;
}


// A cell or label negated, in the plain number text with its decimal comma.
QString Przeciwna(const QString& t) { return TekstLiczby(-LiczbaNaPoczatku(QStringView(t).trimmed(), Przecinek::JakKropka)); }

// The goods record that brings a line of the minus invoice back into stock.
Towar TowarZwrotu(const PozycjaFaktury& p, const QString& plik, const AppState& stan) {
    Towar t;
    t.Nazwa = p.Nazwa;
    t.Dostawca = p.Dostawca;
    t.CenaNettoZakupu = p.CenaNettoZakupu;
    t.StawkaVat = p.StawkaVat;
    // The line comes from the minus invoice, where its quantity is already negative, so a second
    // negation gives stock: 3 sold is -3 on the line and 3 in this record.
    t.Ilosc = Item::Liczba(-LiczbaZPozycji(p.Ilosc));
    t.CenaBruttoSprzedazy = p.CenaBrutto;
    t.JednostkaMiary = p.JednostkaMiary;
    t.DataZakupu = p.DataZakupu;
    t.Grupa = p.Grupa;
    t.CenaBruttoZakupu = p.CenaBruttoZakupu;
    t.IloscSprzedana = Item();
    t.PKWiU = p.PKWiU;
    t.DataOstatniejSprzedazy = p.DataSprzedazy;
    t.NrPozycjiFakturyZakupu = p.NrTowaru;
    t.NrFakturyZakupu = p.NrFakturyZakupu;
    // The working date in its reversed form is appended to the goods code, so the returned goods
    // do not carry exactly the code of the line they came from.
    t.KodTowaru = Item::Tekst(p.KodTowaru.tekst() + stan.data.DataListyOdwrocona);
    t.Uwagi = Item::Tekst(QStringLiteral("z korekty ") + plik);
    t.ZapasMinimalny = Item::Tekst(QString());
    return t;
}

// The takings line of the whole minus invoice: the sum of its rounded line values (negative).
PozycjaUtargu UtargKorekty(const PlikFaktury& f) {
    SumaKwot suma;
    // Each line is rounded before it is added. Quantity is negative and price positive, so -2 at
    // 5.50 and -1 at 3.20 give -11.00 and -3.20, together -14.20.
    for (const PozycjaFaktury& p : f.pozycje)
        suma.dodaj(ZaokraglijKwote(LiczbaZPozycji(p.Ilosc) * LiczbaZPozycji(p.CenaBrutto)));
    // An invoice without lines gives a default position here, because back() on an empty vector is
    // undefined.
    const PozycjaFaktury ostatnia = f.pozycje.empty() ? PozycjaFaktury{} : f.pozycje.back();
    const auto tekst = [](const Item& i) { return Item::Tekst(i.tekst()); };
    PozycjaUtargu u;
    u.NrTowaru = Item::Tekst(QString());
    u.Nazwa = Item::Tekst(QStringLiteral("Korekta z Fakt.Kor. nr. ") + f.naglowek.NumerFaktury.tekst());
    u.CenaNetto = Item::Tekst(QString());
    u.StawkaVat = Item::Tekst(QString());
    // One piece priced at the whole negative sum: quantity times price is then the value taken out
    // of the takings, 1 times -14.20 for example.
    u.Ilosc = Item::Liczba(1);
    u.CenaBrutto = Item::Liczba(suma.wartosc());
    u.CenaNettoZakupu = Item::Liczba(0);
    u.DataZakupu = tekst(ostatnia.DataSprzedazy);
    u.NrFakturyZakupu = tekst(ostatnia.NrFakturyZakupu);
    u.Dostawca = f.naglowek.Nazwisko;
    u.Grupa = Item::Tekst(QString());
    u.Rabat = Item::Tekst(QString());
    u.JednostkaMiary = tekst(ostatnia.JednostkaMiary);
    u.NrKatalogowy = tekst(ostatnia.KodTowaru);
    u.CenaBruttoPierwotna = tekst(ostatnia.CenaBruttoZakupu);
    return u;
}

}  // namespace

WyborKorekty WybierzKorekte(const EdytorFaktury& e, Dialogs& d) {
    if (OdmowaZmiany(e, d)) return WyborKorekty::Brak;
    // WykonajKorekteMinusowa puts its own "Korekta do faktury :" text into this field, so a minus
    // invoice just made and still shown in the editor is refused here too.
    if (e.lbInformacja.startsWith(u"Korekta")) {
        d.Komunikat(QStringLiteral("Ten dokument jest już korektą faktury - nie można go korygować ponownie !"),
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Korekta faktur po wydaniu faktury!"));
        return WyborKorekty::Brak;
    }
    // The correction negates what the editor shows. With edits still waiting it would reverse
    // amounts that the saved invoice does not contain.
    if (ZmianyCzekaja(e)) {
        d.Komunikat(QStringLiteral("Zmiany faktury nie są zapisane - zapisz je, zanim wykonasz korektę !"), Przyciski::OK,
                    Ikona::Wykrzyknik, QStringLiteral("Najpierw zapisz zmiany"));
        return WyborKorekty::Brak;
    }
    switch (d.Komunikat(QStringLiteral("Tak - wykonanie faktury korekcyjnej w całości-Faktura minusowa !! \r"
                                       "Nie - korekta pozycji !"),
                        Przyciski::TakNieAnuluj, Ikona::Brak, QStringLiteral("Korekta faktur po wydaniu faktury!"))) {
    case Odpowiedz::Tak: return WyborKorekty::Minusowa;
    case Odpowiedz::Nie: return WyborKorekty::Pozycji;
    default: return WyborKorekty::Brak;
    }
}

bool WykonajKorekteMinusowa(EdytorFaktury& e, AppState& stan, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    if (d.Komunikat(QStringLiteral("Czy chcesz wykonać fakture korekcyjną ! "), Przyciski::OKAnuluj, Ikona::Brak,
                    QStringLiteral("Faktura minusowa !")) != Odpowiedz::OK)
        return false;
    const QString& dataListy = stan.data.DataListy;
    const std::optional<QDate> dzien = DataZPola(dataListy);
    // Checked before a number is taken, since the invoice's file name is built from the parsed
    // date and dereferencing an empty optional is undefined.
    if (!dzien) {
        d.Komunikat(QStringLiteral("Data listy nie jest datą dd-mm-rrrr !"), Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Błąd ! "));
        return false;
    }

    // The minus invoice as the editor will show it: the working date, the corrected invoice's full number in
    // the annotation, every line and total negated.
    EdytorFaktury m = e;
    const QString dataKorygowanej = e.txtDataSprzedazy;
    // Month and year are cut from the dd-mm-rrrr text by position: warehouse M1, number 15 and
    // date 07-03-2024 give M1/15/03/2024. The number is that of the corrected invoice; the copy
    // receives its new one later.
    const QString pelnyNumer = stan.wlasna.SymbolMagazynu + u'/' + e.txtNumerKolejnyFakturySprzedazy + u'/' +
                               dataKorygowanej.mid(3, 2) + u'/' + dataKorygowanej.right(4);
    m.txtDataSprzedazy = m.txtDataF = dataListy;
    // Only the quantity and the two line values change sign. Unit prices stay positive, otherwise
    // quantity times price in UtargKorekty would come out positive and add to the takings.
    for (WierszEdytora& w : m.pozycje)
        for (int k : {K::Ilosc, K::WarNetto, K::WarBrutto}) w[k] = Przeciwna(w[k]);
    m.lbNetto = Przeciwna(m.lbNetto);
    m.lbVAT = Przeciwna(m.lbVAT);
    m.LbWartoscBrSprz = Przeciwna(m.LbWartoscBrSprz);
    m.lbInformacja = m.LbKorekta = QStringLiteral("Korekta do faktury :") + pelnyNumer + QStringLiteral(" z ") + dataKorygowanej;

    const QString katalog = KatalogFirmy(stan);
    ZapisWieluPlikow zapis(katalog);
    if (punkt) zapis.ustawPunktKroku(punkt);
    int krok = Krok::Numer;
    PlikFaktury f;
    try {
        const PobranyNumer numer = PobierzNastepnyNumer(zapis, stan, RodzajNumeru::KorektaSprzedazy, dataListy, krok);
        krok = Krok::Faktura;
        const QString nazwa = NazwaPlikuFaktury(*dzien, numer.numer);
        const Sciezka plik = ZnajdzSciezkeTworzac(katalog, QStringLiteral("Rachunki\\") + nazwa);
        // Leaving here is harmless to the counter: the numbering table is handed to the save
        // further down, and nothing takes effect without zatwierdz().
        if (zapis.wez(plik, krok).istnieje()) {
            // A counter behind its invoices never makes the correction replace one of them.
            d.Komunikat(QStringLiteral("Faktura ") + nazwa + QStringLiteral(" już istnieje - sprawdź stan licznika faktur !"),
                        Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Błąd ! "));
            return false;
        }
        // The new number has to be in the copy before the invoice record is made from it; the same
        // text later marks the takings entry.
        m.txtNumerKolejnyFakturySprzedazy = NumerDokumentuTekst(numer.numer);
        f = FakturaZEdytora(m, numer.numer, dataListy);
        // Set after the conversion, so that the correction kind replaces whatever kind the
        // editor's data gave.
        f.naglowek.RodzajDokumentu = Item::Liczba(static_cast<int>(RodzajFaktury::rfVK));
        ZapiszTabele(zapis, numer);
        zapis.zapisz(plik, NazwaTymczasowaDla(plik), ZapiszFakture(f));

        krok = Krok::Towary;
        std::vector<Towar> towary;
        towary.reserve(f.pozycje.size());
        // One record per invoice line, each with the path of the minus invoice in its remarks,
        // which ties the returned goods to their document.
        for (const PozycjaFaktury& p : f.pozycje) towary.push_back(TowarZwrotu(p, plik.pelna(), stan));
        DopiszTowaryKorekty(zapis, stan, towary, krok);

        krok = Krok::Utarg;
        DopiszUtargKorekty(zapis, stan, {UtargKorekty(f)}, e.CmbSposobPlatnosci, m.txtNumerKolejnyFakturySprzedazy, krok);

        krok = Krok::Zatwierdzenie;
        zapis.zatwierdz();
    } catch (const Blad& b) {
        // A step recorded by the save takes precedence over the local one; 0 means that it
        // recorded none.
        const int k = zapis.krokBledu() ? zapis.krokBledu() : krok;
        if (b.numer() == NumerBledu::PlikOtwarty)
            d.Komunikat(QStringLiteral(" Proba ponownego otwarcia pliku "), Przyciski::OK, Ikona::Krytyczna, {});
        else
            PokazBlad(d, b, k,
                      {.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                       .dopisek = WzorBledu::Dopisek::OpisNumeru});
        return false;
    }

    // The document is already on disk, so the editor offers no further save of it. The customer
    // number and JPK codes are taken from the written record to keep the editor in line with the
    // file.
    m.CmdZapiszFakture = false;
    m.NumerKlientaFaktury = static_cast<qint16>(LiczbaZPozycji(f.naglowek.NrRekorduKlienta));
    m.KodyJpkFaktury = f.naglowek.KodyJpk.tekst();
    // Placed after the commit on purpose of order: every earlier return leaves the caller's editor
    // showing the corrected invoice.
    e = std::move(m);
    d.Komunikat(QStringLiteral("Zwrot zrealizowany !"), Przyciski::OK, Ikona::Krytyczna,
                QStringLiteral(" Towary dopisane na końcu bazy towarowej ! "));
    d.Komunikat(QStringLiteral(" Faktura skorygowana  ! utarg stornowany ! baza zaktualizowana(towary wrociły na ostatnie "
                               "pozycje w bazie) - Wydrukuj"),
                Przyciski::OK, Ikona::Brak, {});
    return true;
}
