// The TAX FREE document: filling, line values, save and the printout of the form (tax_free.h).
#include "core/excise/tax_free.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_tax_free.h"
#include "core/excise/formularz_tax_free.h"
#include "core/firm/logo_firmy.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/records/ustawienia_firmy.h"
#include "core/sales/wartosc_pozycji.h"

#include <QDate>

namespace {

const QString kWzorKwoty = QStringLiteral("######0.00");
// Shared by the save and the print check, so both refuse a missing country in the same words.
const QString kBrakKraju = QStringLiteral("Brak wpisu kraju podróżnego !");
const QString kTytulBrakuKraju = QStringLiteral("Wpisz nazwę kraju ");

// The firm's own setting of VAT from gross values, from its settings file; VAT from net values without one.
bool VatOdBruttoUstawien(const AppState& stan) {
    try {
        const UstawieniaFirmy u = CzytajUstawieniaFirmy(PlikUstawienFirmy(stan.firma.SciezkaProgramu, stan.firma.SkrotFirmy));
        return u.vatOdBrutto();
    } catch (const Blad&) {
        return false;
    }
}

// The keys must equal the box names of the form table exactly; a misspelt key would add an entry
// that no element draws.
void WypelnijSprzedawce(const AppState& stan, TaxFreeNaEkranie& e) {
    const WlasnaFirma& f = stan.wlasna;
    auto& p = e.pola;
    p[QStringLiteral("txtMiejscowość")] = f.MiejscowoscFirmy;
    p[QStringLiteral("txtTelefonM")] = f.TelefonFirmy;
    p[QStringLiteral("txtNazwaM")] = f.NazwaFirmy;
    p[QStringLiteral("txtNazwiskoM")] = f.NazwiskoWlasciciela;
    p[QStringLiteral("txtImieM")] = f.ImieWlasciciela;
    p[QStringLiteral("txtKODM")] = f.KodPocztowyFirmy;
    p[QStringLiteral("txtPocztaM")] = f.PocztaFirmy;
    p[QStringLiteral("txtADRESM")] = f.UlicaFirmy + u' ' + f.NumerDomuFirmy;
    p[QStringLiteral("txtNIPM")] = f.NipFirmy;
}

void WypelnijPodroznego(const AppState& stan, const NaglowekFaktury& h, int numer, TaxFreeNaEkranie& e) {
    auto& p = e.pola;
    p[QStringLiteral("txtNazwisko")] = h.Nazwisko.tekst();
    p[QStringLiteral("txtImie")] = h.Imie.tekst();
    p[QStringLiteral("txtKOd")] = h.KodPocztowy.tekst();
    p[QStringLiteral("txtPoczta")] = h.Poczta.tekst();
    QString adres = h.Ulica.tekst() + u' ' + h.NrDomu.tekst();
    // The flat number follows a backslash only when there is one: Polna, 5 and 2 give "Polna 5\2",
    // without a flat just "Polna 5".
    if (!h.NrLokalu.tekst().isEmpty()) adres += u'\\' + h.NrLokalu.tekst();
    p[QStringLiteral("txtAdres")] = adres;
    const QString data = h.DataSprzedazy.tekst();
    p[QStringLiteral("txtDataWystawienia")] = data;
    p[QStringLiteral("txtDataFaktury")] = data;
    // The last seven characters of the date are its month and year: number 7 and 15-03-2024 give
    // "7/03-2024". The date is trimmed first, so that blanks at its end do not take their place.
    p[QStringLiteral("txtNrTAXFREE")] = QString::number(numer) + u'/' + data.trimmed().right(7);
    // The month and year are cut by position from a dd-mm-yyyy date: symbol M, invoice 12 and
    // 15-03-2024 give "M/12/03/2024".
    p[QStringLiteral("txtNrFaktury")] = stan.wlasna.SymbolMagazynu + u'/' +
                                        QString::number(Calkowita(h.NumerFaktury.tekst(), Zaokraglenie::OdZera)) + u'/' + data.mid(3, 2) +
                                        u'/' + data.right(4);
}

// The goods rows and the totals of the first five lines; true when the invoice has more.
bool WypelnijPozycje(const AppState& stan, const PlikFaktury& f, TaxFreeNaEkranie& e) {
    const bool odNetto = TrybOdNettoTaxFree(stan, f.naglowek);
    SumaKwot netto, vat, brutto;
    // Five is the number of goods rows on the form. A sixth would get names such as txtTresc5 that
    // no element carries, so it is left out of the totals too, and they agree with the rows shown.
    const std::size_t n = std::min<std::size_t>(f.pozycje.size(), 5);
    for (std::size_t i = 0; i < n; ++i) {
        const PozycjaFaktury& p = f.pozycje[i];
        const PozycjaTaxFree w = PrzeliczPozycjeTaxFree(p, odNetto);
        netto.dodaj(w.netto);
        vat.dodaj(w.vat);
        brutto.dodaj(w.brutto);
        const int r = static_cast<int>(i);
        // Gives the box of the current row for assignment: "txtTresc" in the third row is
        // txtTresc2.
        auto pole = [&](const char* k) -> QString& { return e.pola[NazwaPolaWiersza(QString::fromLatin1(k), r)]; };
        pole("txtTresc") = p.Nazwa.tekst();
        pole("txtJMiar") = p.JednostkaMiary.tekst();
        pole("txtCNetto") = FormatujLiczbe(w.cenaNetto, kWzorKwoty);
        pole("txtIlosc") = p.Ilosc.tekst();
        pole("txtWartNetto") = FormatujLiczbe(w.netto, kWzorKwoty);
        pole("txtVAT") = p.StawkaVat.tekst();
        // The line's VAT does not go through kWzorKwoty, so its decimals may look different from
        // those of the amounts beside it.
        pole("txtWartVAT") = TekstLiczbyPojedynczej(w.vat);
        pole("txWartBrutto") = FormatujLiczbe(w.brutto, kWzorKwoty);
    }
    e.pola[QStringLiteral("lbRazemNetto")] = FormatujLiczbe(netto.wartosc(), kWzorKwoty);
    e.pola[QStringLiteral("lbRazemVat")] = FormatujLiczbe(vat.wartosc(), kWzorKwoty);
    e.pola[QStringLiteral("lbRazemBrutto")] = FormatujLiczbe(brutto.wartosc(), kWzorKwoty);
    return f.pozycje.size() > 5;
}

}  // namespace

// Works out one line by one of two routes, whose rounding can give different amounts. For 3 pieces
// at 9.99 gross and 23% VAT, the net route gives a price of 8.12, net 24.36, VAT 5.60 and gross
// 29.96; the gross route gives gross 29.97, net 24.37 and VAT 5.60.
PozycjaTaxFree PrzeliczPozycjeTaxFree(const PozycjaFaktury& p, bool odNetto) {
    const double stawka = StawkaLinii(p);
    const double ilosc = LiczbaDokumentu(p.Ilosc, Pusty::Zero);
    const double cenaNetto = LiczbaDokumentu(p.CenaNetto, Pusty::Zero);
    double cenaBrutto = LiczbaDokumentu(p.CenaBrutto, Pusty::Zero);
    // A blank gross price is made from the net one and left unrounded: 10.00 at 23% gives 12.30. A
    // gross price written as zero is not blank and stays zero.
    if (p.CenaBrutto.tekst().trimmed().isEmpty() && !p.CenaNetto.tekst().trimmed().isEmpty())
        cenaBrutto = cenaNetto + cenaNetto * stawka / 100;
    PozycjaTaxFree w;
    if (odNetto) {
        // On the net route too the unit price starts from the gross price; the net price of the
        // file counts only when the gross one is blank.
        w.cenaNetto = ZaokraglijKwote(cenaBrutto * 100 / (stawka + 100));
        w.netto = ZaokraglijKwote(ilosc * w.cenaNetto);
        w.vat = ZaokraglijKwote(static_cast<double>(w.netto) * stawka / 100);
        w.brutto = ZaokraglijKwote(static_cast<double>(w.netto) + w.vat);
    } else {
        // The net price is carried over just for display here, since the amounts below come from
        // the gross price.
        w.cenaNetto = static_cast<float>(cenaNetto);
        w.brutto = ZaokraglijKwote(ilosc * cenaBrutto);
        w.netto = ZaokraglijKwote(static_cast<double>(w.brutto) * 100 / (stawka + 100));
        // VAT is the remainder and not a product of the rate, so that net and VAT add up to the
        // gross amount already fixed.
        w.vat = ZaokraglijKwote(static_cast<double>(w.brutto) - w.netto);
    }
    return w;
}

bool TrybOdNettoTaxFree(const AppState& stan, const NaglowekFaktury& h) {
    const QString z = h.ZnacznikiFaktury.tekst();
    // The first mark decides only when the field has exactly 13 characters: "0" means from net,
    // any other character from gross. At any other length the firm's setting decides.
    if (z.size() == 13) return z.front() == u'0';
    return !VatOdBruttoUstawien(stan);
}

TaxFreeNaEkranie OtworzTaxFree(const AppState& stan, const QString& plikFaktury, Dialogs& dialogs,
                               const QString& plikZapisany, int numer, const QString& kraj, const QString& pesel) {
    TaxFreeNaEkranie e;
    // Gives each box and label an empty entry, so that a field no later step fills still exists.
    for (const ElementTaxFree& el : FormularzTaxFree())
        if (el.rodzaj == RodzajElementuTaxFree::Pole || el.rodzaj == RodzajElementuTaxFree::Etykieta) e.pola[el.nazwa];
    e.pola[QStringLiteral("Label29")] = QStringLiteral("Oryginał");
    // A saved document takes precedence over the invoice file. With neither, the form opens blank
    // except for its mark, and not even the seller is filled in.
    const QString plik = plikZapisany.isEmpty() ? plikFaktury : plikZapisany;
    if (plik.isEmpty()) return e;
    WypelnijSprzedawce(stan, e);
    e.logo = LogoFirmy(stan, dialogs);
    try {
        const OdczytFaktury o = CzytajFakture(Sciezka(plik));
        if (o.urwany) BladUrwanegoPliku(Sciezka(plik));
        const NaglowekFaktury& h = o.faktura.naglowek;
        // A new document shows only a proposed number, found from the sale date; the binding one
        // is taken during the save. A saved document keeps the number passed by the caller.
        if (plikZapisany.isEmpty()) {
            numer = PobierzNastepnyNumer(stan, RodzajNumeru::TaxFree, FormaNumeru::Propozycja, h.DataSprzedazy.tekst());
        } else {
            e.plikZapisany = plikZapisany;
            e.zapisany = true;
        }
        e.numer = numer;
        // Holds whichever file was read, the invoice or the saved document, and the save reads
        // that file again.
        e.plikFaktury = plik;
        WypelnijPodroznego(stan, h, numer, e);
        e.pola[QStringLiteral("txtNIP")] = pesel;
        e.pola[QStringLiteral("txtKraj")] = kraj;
        if (WypelnijPozycje(stan, o.faktura, e))
            dialogs.Komunikat(QStringLiteral(" Ilość pozycji dokumentu sprzedaży przekracza TAX formularz FREE "), Przyciski::OK,
                              Ikona::Informacja, QStringLiteral("Sprządź następny dokument TAXFree z tym samym Numerem "));
    } catch (const Blad& b) {
        // Without this path ZapiszTaxFree refuses, so a form whose reading failed halfway cannot
        // be saved, although the fields filled so far stay on it.
        e.plikFaktury.clear();
        PokazBlad(dialogs, b, 1, {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna,
                                  .tytul = QStringLiteral("TAX FREE")});
    }
    return e;
}

bool ZapiszTaxFree(const AppState& stan, TaxFreeNaEkranie& e, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    if (e.pola.value(QStringLiteral("txtKraj")).trimmed().isEmpty()) {
        dialogs.Komunikat(kBrakKraju, Przyciski::OK, Ikona::Krytyczna, kTytulBrakuKraju);
        return false;
    }
    // A blank form or one whose file could not be read has nothing to save; it is turned away
    // without a message.
    if (e.plikFaktury.isEmpty()) return false;
    const QString dataWystawienia = e.pola.value(QStringLiteral("txtDataWystawienia")).trimmed();
    // The issue date chooses the numbering table and the month and year in the file's path, so it
    // must be a real date before a number is taken.
    const std::optional<QDate> data = DataZPola(dataWystawienia);
    if (!data) {
        dialogs.Komunikat(QStringLiteral(" Data wystawienia musi być datą dd-mm-rrrr - TAXFREE nie została zapisana ! "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("TAX FREE"));
        return false;
    }
    // The step reported with an error: 1 while the document is read and its number taken, 2 from
    // the making of the file path onwards.
    int krok = 1;
    QString numer;
    try {
        // The document is read again from its file and not gathered from the boxes, so the saved
        // file also holds the lines beyond the fifth that the form leaves out.
        const OdczytFaktury o = CzytajFakture(Sciezka(e.plikFaktury));
        if (o.urwany) BladUrwanegoPliku(Sciezka(e.plikFaktury));
        // The first document of a year makes its table.
        OtworzTabeleNumeracji(MiejsceNumeruDokumentu(stan, RodzajNumeru::TaxFree, dataWystawienia), stan);
        ZapisWieluPlikow zapis;
        // The number is taken within this save and may differ from the one proposed at opening,
        // for instance when another document was saved in the meantime.
        const PobranyNumer n = PobierzNastepnyNumer(zapis, stan, RodzajNumeru::TaxFree, dataWystawienia, 1);
        krok = 2;
        const std::optional<QString> nazwa = SciezkaPlikuTaxFree(data->month(), data->year(), n.numer);
        // No path means that the number is too high for a file name; the error leaves before
        // anything is written.
        if (!nazwa) throw Blad(NumerBledu::Przepelnienie, KomunikatNajwyzszegoNumeru(n.miejsce, n.numer));
        const Sciezka plik = ZnajdzSciezkeTworzac(KatalogFirmy(stan), *nazwa);
        // The target is taken before its existence is tested, so the answer concerns the file this
        // save holds. The early return skips zatwierdz, and the numbering table does not move on.
        BlokadaZapisu& b = zapis.wez(plik, 2);
        if (b.istnieje()) {
            dialogs.Komunikat(QStringLiteral(" TAXFREE nr %1 już istnieje (%2) - zbiór numeracji TAXFREE wskazuje numer "
                                             "zajęty. Popraw numerację TAXFREE - nic nie zapisano ! ")
                                  .arg(NumerDokumentuTekst(n.numer), plik.pelna()),
                              Przyciski::OK, Ikona::Krytyczna, QStringLiteral("TAX FREE"));
            return false;
        }
        // The numbering table and the document belong to one save, so that a number is not used up
        // without its document, nor a document stored without its number being counted.
        ZapiszTabele(zapis, n, przedZamiana);
        zapis.zapisz(plik, NazwaTymczasowaDla(plik), ZapiszFakture(o.faktura), przedZamiana);
        zapis.zatwierdz();
        // The form's own state changes only after the commit; a failed save leaves it with its
        // former number and saved mark.
        numer = NumerDokumentuTekst(n.numer);
        e.numer = n.numer;
        e.plikZapisany = plik.pelna();
        e.zapisany = true;
        e.pola[QStringLiteral("txtNrTAXFREE")] = QString::number(n.numer) + u'/' + dataWystawienia.right(7);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, {.przedrostek = QStringLiteral(" TAXFREE nie została zapisana ! Błąd nr "),
                                     .dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna,
                                     .tytul = QStringLiteral("TAX FREE")});
        return false;
    }
    dialogs.Komunikat(QStringLiteral(" Zapisana TAXFREE nr ") + numer, Przyciski::OK, Ikona::Wykrzyknik,
                      QStringLiteral(" Zapisana "));
    return true;
}

bool MoznaDrukowacTaxFree(const TaxFreeNaEkranie& e, Dialogs& dialogs) {
    if (!e.zapisany) {
        dialogs.Komunikat(QStringLiteral(" Zapisz TAXFREE przed wydrukiem - numer dokumentu nadaje zapis ! "), Przyciski::OK,
                          Ikona::Wykrzyknik, QStringLiteral("Najpierw zapisz "));
        return false;
    }
    // Tested again although the save demands it too, because the box can be emptied after the
    // save.
    if (e.pola.value(QStringLiteral("txtKraj")).trimmed().isEmpty()) {
        dialogs.Komunikat(kBrakKraju, Przyciski::OK, Ikona::Krytyczna, kTytulBrakuKraju);
        return false;
    }
    return true;
}

// Draws one sheet from the form table and the document's fields. `znak` takes the place of the
// text stored for Label29, so the original and the copy come from the same unchanged document.
void DrukujArkuszTaxFree(const TaxFreeNaEkranie& e, const QString& znak, Printer& p) {
    using R = RodzajElementuTaxFree;
    p.NaFormularzu();
    for (const ElementTaxFree& el : FormularzTaxFree()) {
        switch (el.rodzaj) {
        case R::Ramka:
            p.Ramka(el.x, el.y, el.szerokosc, el.wysokosc);
            break;
        case R::Kreska:
            p.Kreska(el.x, el.y, el.x, el.y + el.wysokosc);
            break;
        case R::Logo:
            // The logo is optional; without it its place on the sheet stays empty.
            if (e.logo) p.Obraz(el.x, el.y, el.szerokosc, el.wysokosc, *e.logo);
            break;
        // Texts, boxes and labels share this branch and differ only in the source of their words:
        // the table, the mark, or the document's fields.
        default: {
            const QString tekst = el.rodzaj == R::Tekst ? el.tekst
                                  : el.nazwa == u"Label29" ? znak
                                                           : e.pola.value(el.nazwa);
            // Leaves the switch and not the loop, so an empty field is passed over and the next
            // element is drawn.
            if (tekst.isEmpty()) break;
            p.Czcionka(QStringLiteral("MS Sans Serif"), el.rozmiar, el.pogrubiona, false);
            p.TekstWPolu(el.x, el.y, el.szerokosc, el.wysokosc, tekst);
        }
        }
    }
    p.Koniec();
}

bool DrukujTaxFree(TaxFreeNaEkranie& e, Printer& oryginal, Printer& kopia, Dialogs& dialogs) {
    // One check covers both sheets, so a refusal prints neither and leaves `przyciski` as it was.
    if (!MoznaDrukowacTaxFree(e, dialogs)) return false;
    DrukujArkuszTaxFree(e, QStringLiteral("Oryginał"), oryginal);
    DrukujArkuszTaxFree(e, QStringLiteral("Kopia"), kopia);
    e.przyciski = false;
    return true;
}
