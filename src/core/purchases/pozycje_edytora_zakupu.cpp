/*
 * Saves, adds and deletes single lines of a purchase invoice that the editor has already loaded
 * from its file. Each of the three operations first runs its checks, then reads the invoice file
 * again through one ZapisWieluPlikow, hands it the new contents of the invoice and, for goods
 * lines, of the goods file, and calls zatwierdz once. Only after that call are the editor's
 * invoice, grid rows and totals in StanEdytoraZakupu replaced, so a refusal or an error before it
 * leaves the editor as it was. The addition also writes an entry to the purchase register of the
 * working date. Refusals travel as Odmowa and errors as Blad, and both end as a false result.
 */
#include "core/purchases/edytor_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/purchases/czesci_edytora_zakupu.h"
#include "core/purchases/zapis_faktury_zakupu.h"
#include "core/sales/faktura_sprzedazy.h"

using namespace CzesciEdytoraZakupu;

// ---- the line save

namespace {
namespace K = KolumnaZakupu;

const QString kTytulStawek = QStringLiteral("Musisz wpisać stawkę z Instalacyjne>STAWKI");

// The purchase rate only warns: slots A and B compared without their outer blanks, the others exactly.
void OstrzezStawkeZakupu(const QString& vatZakupu, const StawkiVat& s, Dialogs& d) {
    // Slots are named one by one here, whereas the sale rate is looked up in the whole table by
    // the callers. The result only decides about the message, so a purchase rate from outside the
    // table can still be saved.
    const QString vz = vatZakupu.trimmed();
    bool znana = vz == s[VatA].trimmed() || vz == s[VatB].trimmed();
    for (int slot : {VatC, VatD, VatG, VatE, VatO}) znana = znana || vatZakupu == s[static_cast<std::size_t>(slot)];
    if (!znana)
        d.Komunikat(QStringLiteral(" Wpisana stawka VAT sprzedazy jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                    Ikona::Krytyczna, kTytulStawek);
}

// The line save's checks in their order; false at the first that stops.
bool SprawdzPozycje(const PolaPozycjiZakupu& p, const NaglowekZapisuPozycji& n, const StawkiVat& s, Dialogs& d) {
    // Returns false after the message, so that a check can show its text and stop in one return
    // statement.
    const auto dane = [&](const QString& tekst) {
        d.Komunikat(tekst, Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Brak kompletu danych"));
        return false;
    };
    // Only the exact text "0" is refused as a zero; every other text just has to read as a number,
    // with a dot taken as a decimal comma.
    const auto zlaCena = [](const QString& t) { return t == u"0" || !JestLiczbaRegionalna(t, Kropka::JakPrzecinek); };
    if (n.numerFaktury.isEmpty()) {
        d.Komunikat(QStringLiteral("Zapomniałeś wpisać nr Faktury - to ważne!! "), Przyciski::OK, Ikona::Krytyczna,
                    QStringLiteral(" Wpisz nr faktury"));
        return false;
    }
    if (p.vatSprzedazy.isEmpty() || p.vatSprzedazy == u" ") {
        d.Komunikat(QStringLiteral("Stawka Vat poza zakresem ustalonych wartości Vat w Instalacyjne>Stawki"), Przyciski::OK,
                    Ikona::Krytyczna, QStringLiteral(" Zmień !"));
        return false;
    }
    if (p.nazwa.isEmpty()) return dane(QStringLiteral("Uzupełnij Nazwę wpisywanego towaru"));
    if (p.ilosc.isEmpty()) return dane(QStringLiteral("Uzupełnij Ilość wpisywanego towaru"));
    if (zlaCena(p.cenaNettoZakupu)) return dane(QStringLiteral("Uzupełnij Cene netto zakupu wpisywanego towaru"));
    if (zlaCena(p.cenaBruttoZakupu)) return dane(QStringLiteral("Uzupełnij Cene nbrutto zakupu wpisywanego towaru"));
    // The sale rate must equal a table entry character for character, blanks included, because the
    // same text goes on into the packed extension and the goods record.
    if (std::find(s.begin(), s.end(), p.vatSprzedazy) == s.end()) {
        d.Komunikat(QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                    Ikona::Krytyczna, kTytulStawek);
        return false;
    }
    // Stands between the stopping checks and has no result: after the warning the remaining checks
    // go on as usual.
    OstrzezStawkeZakupu(p.vatZakupu, s, d);
    if (zlaCena(p.cenaBruttoSprzedazy)) return dane(QStringLiteral("Wylicz lub uzupełnij cene brutto sprzedaży wpisywanego towaru"));
    if (zlaCena(p.cenaNettoSprzedazy)) return dane(QStringLiteral("Uzupełnij Cene netto sprzedazy wpisywanego towaru"));
    if (!JestLiczbaRegionalna(p.marza, Kropka::JakPrzecinek)) return dane(QStringLiteral("Ustal marże sprzedaży wpisywanego towaru"));
    if (p.grupa == u"Wybierz") return dane(QStringLiteral("Przyporządkuj towar do określonej grupy wpisywanego towaru"));
    return true;
}

// The chosen row counts from 1 and 0 means that none is chosen. Callers subtract 1 and index the
// vectors straight away, so this has to run before any such access; Odmow leaves by an exception,
// not by a return value.
void SprawdzWybrany(const StanEdytoraZakupu& e, Dialogs& d) {
    if (e.wybrany < 1 || e.wybrany > static_cast<int>(e.wiersze.size()))
        Odmow(d, QStringLiteral("Wybierz pozycję faktury - kliknij jej wiersz w tabeli pozycji !"), Ikona::Wykrzyknik);
}

// The invoice line of the line fields with its worked-out values, its stored gross sale price and its packed
// extension; the supplier item is the caller's.
PozycjaFakturyZakupu LiniaZPol(const PolaPozycjiZakupu& p, const NaglowekZapisuPozycji& n, float netto, float brutto,
                               const QString& cenaBruttoSprzedazy, const QString& rozszerzenie) {
    // Texts go in as the fields hold them, and only the two values are made from numbers.
    // Kontrahent stays unset because its source differs: a saved line keeps the supplier from the
    // file, an added one takes the current supplier of the application state.
    PozycjaFakturyZakupu l;
    l.Nazwa = Item::Tekst(p.nazwa);
    l.CenaNettoZakupu = Item::Tekst(p.cenaNettoZakupu);
    l.Ilosc = Item::Tekst(p.ilosc);
    l.WartoscNetto = Item::Tekst(TekstLiczbyPojedynczej(netto));
    l.StawkaVat = Item::Tekst(p.vatZakupu);
    l.WartoscBrutto = Item::Tekst(TekstLiczbyPojedynczej(brutto));
    l.KwalifikacjaKosztow = Item::Tekst(p.kwalifikacja);
    l.JednostkaMiary = Item::Tekst(p.jednostka);
    l.DataZakupu = Item::Tekst(n.dataZakupu);
    l.CenaNettoSprzedazy = Item::Tekst(p.cenaNettoSprzedazy);
    l.CenaBruttoSprzedazy = Item::Tekst(cenaBruttoSprzedazy);
    l.NumerFaktury = Item::Tekst(n.numerFaktury);
    l.Grupa = Item::Tekst(p.grupa);
    l.CenaBruttoZakupu = Item::Tekst(p.cenaBruttoZakupu);
    l.Uwagi = Item::Tekst(p.uwagi);
    l.KodTowaru = Item::Tekst(p.kodTowaru);
    l.PKWiU = Item::Tekst(p.pkwiu);
    l.Rozszerzenie = Item::Tekst(rozszerzenie);
    return l;
}

}  // namespace

// Replaces the chosen line in the invoice file and, when the line is goods loaded for editing,
// adjusts its goods record in the same write. The fields are const here: unlike the addition, a
// save neither rewrites nor clears them.
bool ZapiszPozycjeEdytora(AppState& stan, StanEdytoraZakupu& e, const PolaPozycjiZakupu& p,
                          const NaglowekZapisuPozycji& n, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    // Not a counter but the step label shown with an error, so it goes 5, 1, 12, 2 in the course
    // of one save. Set it before the step that it is to name.
    int krok = 0;
    try {
        OdmowCzesciowej(e, d);
        SprawdzWybrany(e, d);
        if (!SprawdzPozycje(p, n, stan.parametry.StawkiVat, d)) return false;
        krok = 5;
        // Asked before the write set is opened, so that a busy file ends the save while nothing
        // has been taken yet.
        SprawdzZajetosc(stan, d);

        // The line as the file takes it, and its grid row.
        const std::size_t indeks = static_cast<std::size_t>(e.wybrany - 1);
        const double r = LiczbaNaPoczatku(p.vatZakupu, Przecinek::JakKropka);
        const double ilosc = LiczbaRegionalna(p.ilosc, Kropka::JakPrzecinek), cena = LiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek);
        const float netto = ZaokraglijKwote(ilosc * cena);
        const float vat = ZaokraglijKwote(netto * r / 100);
        // The two ways can differ by a grosz. For 3 pieces at 0,33 net and 23%, the net way gives
        // 0,99 + 0,23 = 1,22, while with wgBrutto the unit price is first rounded to 0,41 and then
        // multiplied, which gives 1,23.
        const float brutto = e.wgBrutto ? ZaokraglijKwote(ilosc * ZaokraglijKwote(cena * r / 100 + cena)) : vat + netto;
        // A copy of the grid row: the cells are filled here but reach the grid only after the
        // files are in place.
        WierszZakupu w = e.wiersze[indeks];
        RozszerzeniePozycji rozszerzenie;
        // The extension keeps the number the row already carries, so an edited line does not
        // change its number.
        rozszerzenie.wiersz = w[K::Lp];
        rozszerzenie.vatSprzedazy = p.vatSprzedazy;
        rozszerzenie.vatDlaTowaru = !p.vatSprzedazy.trimmed().isEmpty();
        rozszerzenie.zapas = p.zapas;
        PozycjaFakturyZakupu l = LiniaZPol(p, n, netto, brutto, p.cenaBruttoSprzedazy, rozszerzenie.Spakuj());
        // From here the same fields go to the grid, with prices and quantity shown with a decimal
        // comma: a typed 12.50 stands as 12,50 in the cell, while the invoice line made above
        // keeps the typed text.
        w[K::Nazwa] = ZamienCudzyslowy(p.nazwa);
        w[K::CenaNetto] = ZKropkaNaPrzecinek(p.cenaNettoZakupu);
        w[K::Ilosc] = ZKropkaNaPrzecinek(p.ilosc);
        w[K::WartoscNetto] = TekstLiczbyPojedynczej(netto);
        w[K::Vat] = p.vatZakupu;
        w[K::WartoscBrutto] = FormatujLiczbe(brutto, u"#######0.00");
        w[K::Marza] = ZKropkaNaPrzecinek(p.marza);
        w[K::JednostkaMiary] = p.jednostka;
        w[K::DataZakupu] = n.dataZakupu;
        w[K::CenaNettoSprzedazy] = ZKropkaNaPrzecinek(p.cenaNettoSprzedazy);
        w[K::CenaBruttoSprzedazy] = ZKropkaNaPrzecinek(p.cenaBruttoSprzedazy);
        w[K::NumerFaktury] = n.numerFaktury;
        w[K::Grupa] = p.grupa;
        w[K::CenaBruttoZakupu] = p.cenaBruttoZakupu;
        w[K::Uwagi] = p.uwagi;
        w[K::KodTowaru] = p.kodTowaru;
        w[K::PKWiU] = p.pkwiu;
        w[K::KwKoszt] = p.kwalifikacja;
        w[K::Rozszerzenie] = rozszerzenie.Spakuj();

        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        krok = 1;
        const Sciezka plik = PlikEdytora(stan, e.plik);
        PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 1);
        // The index comes from the editor's copy of the invoice, so it is good only while the file
        // has as many lines as that copy. If the count has changed since loading, the save ends as
        // an unexpected end of file instead of writing over some other line.
        if (f.pozycje.size() != e.faktura.pozycje.size())
            throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna());
        // The line as it is stored before the change: its supplier stays, its goods record is found by it.
        const PozycjaFakturyZakupu stara = f.pozycje[indeks];
        // Worked out while the old line is still in its place. TowarLinii below needs this
        // position together with the old line, because the goods record still carries the old
        // data; after the replacement both would describe the new line.
        const int porzadkowa = PorzadkowaTowaru(f.pozycje, indeks);
        // The supplier is not among the line fields, so the stored one is carried over to the new
        // line and to its grid cell.
        l.Kontrahent = stara.Kontrahent;
        w[K::Kontrahent] = stara.Kontrahent.tekst();
        f.naglowek.OpisDokumentu = Item::Tekst(n.typ);
        f.pozycje[indeks] = l;
        zapis.zapisz(plik, QString::fromUtf16(kTymczasowaFaktura), ZapiszFaktureZakupu(f));

        // The goods record of a goods line loaded for editing: its stock moves by the change of the quantity.
        const bool towarowa = p.kwalifikacja == u"Towar";
        // Both conditions are needed: a cost line has no stock to move, and a line that was not
        // loaded for editing leaves the goods file untouched.
        if (towarowa && e.PozycjaWEdycji == 1) {
            krok = 12;
            const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
            const TowaryWZapisie towary = TowaryWZapisie::Czytaj(zapis.wez(towaryPlik, 12));
            // When no goods record is found for the old line, the goods file is not written, yet
            // the invoice change still goes through.
            if (const auto i = TowarLinii(towary, stara, porzadkowa)) {
                const double staraIlosc = LiczbaZPozycji(stara.Ilosc, Pusty::Zero);
                Towar t = towary.rekord(*i);
                t.Nazwa = Item::Tekst(p.nazwa);
                t.CenaNettoZakupu = Item::Tekst(ZKropkaNaPrzecinek(p.cenaNettoZakupu));
                // Goods take the rate they are sold at; the purchase rate stays in the invoice
                // line only.
                t.StawkaVat = Item::Tekst(p.vatSprzedazy);
                // Only the difference is booked, so what was sold in the meantime stays deducted.
                // With 7 in stock and a line changed from 10 to 12 pieces, the record gets 7 + 12
                // - 10 = 9. The old quantity comes from the file's line, and an empty one counts
                // as zero.
                t.Ilosc = Item::Tekst(Ilosc(LiczbaZPozycji(t.Ilosc, Pusty::Zero) + ilosc - staraIlosc));
                t.CenaBruttoSprzedazy = Item::Tekst(p.cenaBruttoSprzedazy);
                t.JednostkaMiary = Item::Tekst(p.jednostka);
                t.DataZakupu = Item::Tekst(n.dataZakupu);
                t.Grupa = Item::Tekst(p.grupa);
                t.CenaBruttoZakupu = Item::Tekst(p.cenaBruttoZakupu);
                t.PKWiU = Item::Tekst(p.pkwiu);
                t.NrFakturyZakupu = Item::Tekst(n.numerFaktury);
                t.KodTowaru = Item::Tekst(p.kodTowaru);
                t.Uwagi = Item::Tekst(p.uwagi);
                zapis.zapisz(towaryPlik, QString::fromUtf16(kTymczasowyTowar), towary.kawalki({{*i, std::move(t)}}));
            }
        }
        krok = 2;
        // The point where the invoice and the goods file change together. Anything that may fail
        // belongs before it, and the editor's state must not be touched earlier.
        zapis.zatwierdz();

        e.faktura = std::move(f);
        e.wiersze[indeks] = w;
        // Totals are taken from the lines just written, not from the grid texts.
        e.sumy = Sumy(e.faktura.pozycje);
        PrzekazDostawce(stan, e.faktura);
        // A line that is not goods gets this message in place of the usual confirmation; the save
        // was still done, hence true.
        if (!towarowa) {
            d.Komunikat(QStringLiteral("Pozycja zakwalifikowana do ") + p.kwalifikacja, Przyciski::OK, Ikona::Wykrzyknik,
                        QStringLiteral(" Nie wpisana do bazy towarów !"));
            return true;
        }
    } catch (const Odmowa&) {
        // Odmow was given the dialogs and has told the user already, so no second message follows.
        return false;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, kBladEdytora);
        return false;
    }
    d.Komunikat(QStringLiteral("Pozycja zapisana "), Przyciski::OK, Ikona::Wykrzyknik);
    return true;
}

// Fills in the purchase price that was not typed from the one that was. With wgBrutto 123 gross at
// 23% gives 123 * 100 / 123 = 100 net; otherwise 100 net gives 100 * 1,23 = 123 gross. A price
// that is empty or no number counts as 0, so typing in progress raises no error.
void CenyZakupuEdycji(PolaPozycjiZakupu& p, bool wgBrutto) {
    const double stawka = LiczbaNaPoczatku(p.vatZakupu, Przecinek::JakKropka);
    if (wgBrutto)
        p.cenaNettoZakupu = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaRegionalna(p.cenaBruttoZakupu, Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0) * 100 / (stawka + 100)));
    else
        p.cenaBruttoZakupu = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaRegionalna(p.cenaNettoZakupu, Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0) * (1 + stawka / 100)));
}

// ---- the line addition

namespace {

// The addition's checks in their order; false at the first that stops.
bool SprawdzDodanie(PolaPozycjiZakupu& p, const QString& numerFaktury, const StawkiVat& s, Dialogs& d) {
    // Same device as in the save: the message is shown and the false result passes straight to the
    // return statement.
    const auto dane = [&](const QString& tekst) {
        d.Komunikat(tekst, Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Brak kompletu danych"));
        return false;
    };
    const auto zla = [](const QString& t) { return t == u"0" || !JestLiczbaRegionalna(t, Kropka::JakPrzecinek); };
    if (numerFaktury.isEmpty()) {
        d.Komunikat(QStringLiteral("Zapomniałeś wpisać nr faktury - to ważne!! "), Przyciski::OK, Ikona::Wykrzyknik);
        return false;
    }
    if (p.nazwa.isEmpty()) return dane(QStringLiteral("Uzupełnij Nazwę wpisywanego towaru"));
    // The checks change the fields as they go. The name and the remarks are already in upper case
    // when a later check stops, and they stay so in the window.
    ZamienCudzyslowy(p.nazwa = p.nazwa.toUpper());
    if (!p.uwagi.isEmpty()) ZamienCudzyslowy(p.uwagi = p.uwagi.toUpper());
    if (zla(p.ilosc)) {
        // A faulty quantity is set to "0", which this same check refuses, so the addition cannot
        // pass until a real quantity is typed.
        p.ilosc = QStringLiteral("0");
        return dane(QStringLiteral("Uzupełnij Ilość wpisywanego towaru"));
    }
    if (zla(p.cenaBruttoSprzedazy)) return dane(QStringLiteral("Wylicz lub uzupełnij cene brutto sprzedaży wpisywanego towaru"));
    if (zla(p.cenaNettoSprzedazy)) return dane(QStringLiteral("Wylicz lub uzupełnij cene netto sprzedaży wpisywanego towaru"));
    if (zla(p.cenaNettoZakupu)) return dane(QStringLiteral("Popraw Cene netto wpisywanego towaru"));
    if (zla(p.cenaBruttoZakupu)) return dane(QStringLiteral("Popraw Cene brutto zakupu wpisywanego towaru"));
    if (p.vatSprzedazy.isEmpty()) return dane(QStringLiteral("Uzupełnij Vat wpisywanego towaru"));
    if (p.marza.isEmpty() || !JestLiczbaRegionalna(p.marza, Kropka::JakPrzecinek)) return dane(QStringLiteral("Ustal Marże sprzedaży wpisywanego towaru"));
    if (p.grupa == u"Wybierz") return dane(QStringLiteral("Przyporządkuj towar do określonej grupy wpisywanego towaru"));
    if (std::find(s.begin(), s.end(), p.vatSprzedazy) == s.end()) {
        d.Komunikat(QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                    Ikona::Krytyczna, kTytulStawek);
        return false;
    }
    OstrzezStawkeZakupu(p.vatZakupu, s, d);
    return true;
}

// The invoice line of the fields: its values at the purchase rate, its packed code numbered by the goods
// record the line makes.
PozycjaFakturyZakupu LiniaDodana(const AppState& stan, const PolaPozycjiZakupu& p, const NaglowekZapisuPozycji& n,
                                 long long numerTowaru) {
    // The addition always counts from the net price and does not look at wgBrutto: 3 pieces at
    // 10,00 and 23% give 30,00 net, 6,90 tax and 36,90 gross.
    const float netto = ZaokraglijKwote(LiczbaRegionalna(p.ilosc, Kropka::JakPrzecinek) * LiczbaRegionalna(p.cenaNettoZakupu, Kropka::JakPrzecinek));
    const float vat = ZaokraglijKwote(netto * LiczbaNaPoczatku(p.vatZakupu, Przecinek::JakKropka) / 100);
    const float brutto = netto + vat;
    // The packed code takes just the last two digits of the goods number: 1234 gives "34", and 7
    // stays "7". The gross sale price is stored with two decimal places here, while a save stores
    // it as typed.
    PozycjaFakturyZakupu l =
        LiniaZPol(p, n, netto, brutto, FormatujLiczbe(ZKropkaNaPrzecinek(p.cenaBruttoSprzedazy), u"######0.00"),
                  RozszerzeniePozycji{QString::number(numerTowaru).right(2), p.vatSprzedazy, true, p.zapas}.Spakuj());
    // The supplier comes from the shared application state, so that state has to hold the supplier
    // of the edited invoice when a line is added.
    l.Kontrahent = Item::Tekst(stan.kontrahent.SkrotKontrahenta);
    return l;
}

// An error with a positive number gets two messages, first the number with the step and then the
// general one; any other error gets only the general one.
void PokazBladDodania(Dialogs& d, const Blad& b, int krok) {
    if (b.numer() > 0)
        d.Komunikat(QStringLiteral("Błąd ") + QString::number(b.numer()) + QStringLiteral(" w lini ") + QString::number(krok),
                    Przyciski::OK, Ikona::Krytyczna);
    d.Komunikat(QStringLiteral("Faktura nie zapisana - brak dostepu do Bazy Towary.dta - uwolnij bazę powtórz operacje !! "),
                Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
}

}  // namespace

// Appends a line to the invoice file, makes its goods record when it is goods, and enters it in
// the purchase register, all in one write. The fields are changed by the checks even on refusal,
// but are cleared for the next line only after success.
bool DodajPozycjeEdytora(AppState& stan, StanEdytoraZakupu& e, PolaPozycjiZakupu& p, const NaglowekZapisuPozycji& n,
                         Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 1;
    try {
        OdmowCzesciowej(e, d);
        if (!SprawdzDodanie(p, n.numerFaktury, stan.parametry.StawkiVat, d)) return false;
        krok = 5;
        if (PlikZajety(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).pelna(), d))
            Odmow(d, QStringLiteral("Faktura nie zapisana - brak dostepu do bazy Towary.dta - uwolnij baze powtórz operacje zapisu !! "),
                  Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        // The working date chooses the register file further down. It is read before any file is
        // taken, so a bad date ends the addition at once.
        const std::optional<QDate> dzien = DataZPola(stan.data.DataListy);
        if (!dzien) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        const QString katalog = KatalogFirmy(stan);

        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        krok = 40;
        const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        const BlokadaZapisu& bt = zapis.wez(towaryPlik, 51);
        TowaryWZapisie towary = TowaryWZapisie::CzytajJesliJest(bt);
        // The goods file is taken first and the number read while it is held, because the packed
        // code of the invoice line and the register entry both refer to the record that is created
        // only later.
        const long long nowyTowar = towary.numerNowego();
        krok = 52;
        // The invoice the editor loaded; an addition never makes a file.
        const Sciezka plik = PlikEdytora(stan, e.plik);
        if (!plik.istniejePlik()) CzytajPlik(plik);
        PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 52);
        const PozycjaFakturyZakupu l = LiniaDodana(stan, p, n, nowyTowar);
        // The line goes into the copy in memory as well as to the end of the file. The file is
        // only appended to, so its earlier lines are not written anew.
        f.pozycje.push_back(l);
        QByteArray linia;
        ZapiszRekord(linia, l, Ksztalt::WierszNaRekord);
        zapis.dopisz(plik, linia, QString::fromUtf16(kTymczasowaFaktura));
        // Starts at the last line, so only the new one can create goods. An empty result means
        // that it makes no record, and then the goods file is left alone.
        const QByteArray towar = NoweTowaryZakupu(f.pozycje, towary, f.pozycje.size() - 1);
        if (!towar.isEmpty()) zapis.zapisz(towaryPlik, NazwaTymczasowaDla(towaryPlik), towary.zDopisanymiWKawalkach(towar));
        krok = 61;
        PozycjaZakupuDziennego r = PozycjaRejestruZakupow(l);
        // Only a goods line names a record; for other lines the new number was never used up and
        // must not appear in the register.
        if (Towarowa(l)) r.NrTowaru = Item::Tekst(u' ' + QString::number(nowyTowar));
        const Sciezka rejestr = ZnajdzSciezkeTworzac(katalog, SciezkaRejestruZakupow(*dzien));
        zapis.wez(rejestr, 61);
        QByteArray wiersz;
        ZapiszRekord(wiersz, r, Ksztalt::WierszNaRekord);
        zapis.dopisz(rejestr, wiersz);
        zapis.zatwierdz();

        // The new row takes the next number after the present rows, so it has to be built before
        // the row is added.
        const std::optional<WierszZakupu> w = WierszLinii(l, static_cast<int>(e.wiersze.size()) + 1, e.wgBrutto);
        e.faktura = std::move(f);
        if (w) e.wiersze.push_back(*w);
        e.sumy = Sumy(e.faktura.pozycje);
        e.TrybCenySprzedazy = TrybCeny::tcCzyszczenie;
        // The purchase rate, the unit and the group are not in this list: they stay for the next
        // line of the same invoice.
        for (QString* pole : {&p.nazwa, &p.ilosc, &p.cenaNettoZakupu, &p.vatSprzedazy, &p.cenaBruttoZakupu, &p.marza,
                              &p.cenaNettoSprzedazy, &p.cenaBruttoSprzedazy, &p.uwagi, &p.pkwiu, &p.zapas})
            pole->clear();
        p.kwalifikacja = QStringLiteral("Towar");
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        PokazBladDodania(d, b, krok);
        return false;
    }
    return true;
}

// ---- the deletion

bool UsunPozycjeEdytora(AppState& stan, StanEdytoraZakupu& e, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 1;
    try {
        OdmowCzesciowej(e, d);
        if (e.wiersze.empty()) Odmow(d, QStringLiteral("Nie ma juz co usuwać"), Ikona::Brak);
        SprawdzWybrany(e, d);
        // An invoice must keep at least one line, so the last one is refused here, before any file
        // is taken.
        if (e.wiersze.size() == 1)
            Odmow(d,
                  QStringLiteral("Tyle razy mówiłem że jedynej pozycji z faktury nie mozna usunąć - mozesz ją usunąć "
                                 "dodając najpierw druga albo skasowac Fakture!!!  "),
                  Ikona::Krytyczna, QStringLiteral("Zastanów sie co robisz!"));
        SprawdzZajetosc(stan, d);
        const std::size_t indeks = static_cast<std::size_t>(e.wybrany - 1);

        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        krok = 5;
        const Sciezka plik = PlikEdytora(stan, e.plik);
        PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 5);
        if (f.pozycje.size() != e.faktura.pozycje.size())
            throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna());
        const PozycjaFakturyZakupu usunieta = f.pozycje[indeks];
        // The removed line and its position among the goods are noted before the erasure;
        // afterwards the index would name the line that followed it.
        const int porzadkowa = PorzadkowaTowaru(f.pozycje, indeks);
        f.pozycje.erase(f.pozycje.begin() + static_cast<std::ptrdiff_t>(indeks));
        zapis.zapisz(plik, QString::fromUtf16(kTymczasowaFaktura), ZapiszFaktureZakupu(f));

        krok = 53;
        if (Towarowa(usunieta)) {
            const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
            const TowaryWZapisie towary = TowaryWZapisie::Czytaj(zapis.wez(towaryPlik, 55));
            // An empty optional in place of a record drops that record from the goods file. When
            // none is found for the line, only the invoice gets shorter.
            if (const auto i = TowarLinii(towary, usunieta, porzadkowa))
                zapis.zapisz(towaryPlik, QString::fromUtf16(kTymczasowyTowar), towary.kawalki({{*i, std::nullopt}}));
        }
        krok = 20;
        zapis.zatwierdz();

        stan.siatka.SciezkaPliku = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).folder() + u'/' +
                                   QString::fromUtf16(kTymczasowyTowar);
        e.faktura = std::move(f);
        e.wiersze.erase(e.wiersze.begin() + static_cast<std::ptrdiff_t>(indeks));
        e.sumy = Sumy(e.faktura.pozycje);
        // The old number would now point at the following line. With 0 a second deletion is
        // refused until a row is clicked again.
        e.wybrany = 0;
        PrzekazDostawce(stan, e.faktura);
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, kBladEdytora);
        return false;
    }
    d.Komunikat(QStringLiteral("Pozycja usunięta "), Przyciski::OK, Ikona::Wykrzyknik);
    return true;
}
