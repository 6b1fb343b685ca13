/*
 * Handles the correction of a saved purchase invoice: one method asks which kind is wanted, the
 * other writes a whole minus invoice. The minus correction asks for its number first, then gathers
 * the number table, the new invoice and the changed goods records in one ZapisWieluPlikow, which
 * is committed once all of them are handed over. A refusal, a cancelled question or an error up to
 * that point returns false before the editor state is replaced. After the commit the correction is
 * loaded back from its file and takes the editor's place.
 */
#include "core/purchases/edytor_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/purchases/czesci_edytora_zakupu.h"
#include "core/purchases/zapis_faktury_zakupu.h"
#include "core/sales/faktura_sprzedazy.h"

using namespace CzesciEdytoraZakupu;

// ---- the minus correction

WyborKorekty PytanieKorektyFaktury(Dialogs& d) {
    // Tak chooses the whole minus invoice and Nie the correction of lines; any other answer gives
    // Nic. The notice shown after Nie has only an OK button and does not change the result.
    const Odpowiedz o = d.Komunikat(QStringLiteral("Tak - wykonanie faktury korekcyjnej w całości-Faktura minusowa !! ") +
                                        u'\r' + QStringLiteral("Nie - korekta pozycji !"),
                                    Przyciski::TakNieAnuluj, Ikona::Brak, QStringLiteral("Korekta faktur po wydaniu faktury!"));
    if (o == Odpowiedz::Tak) return WyborKorekty::Minusowa;
    if (o != Odpowiedz::Nie) return WyborKorekty::Nic;
    d.Komunikat(QStringLiteral(" Uwaga korekty faktury zakupu winien dokonywać Dostawca - nowy nr - nowa data !! "),
                Przyciski::OK, Ikona::Informacja, QStringLiteral(" Korekta Faktury wg dokumentu Dostawcy "));
    return WyborKorekty::Pozycji;
}

namespace {

// A stored amount negated, as a bare number with a decimal point.
Item Ujemna(const Item& pole) {
    // Zero is written as plain 0.0, because negating it would give a floating-point minus zero,
    // which can print with a sign.
    const double k = LiczbaZPozycji(pole, Pusty::Zero);
    return Item::Liczba(k == 0 ? 0.0 : -k);
}

}  // namespace

bool WykonajFaktureMinusowa(AppState& stan, StanEdytoraZakupu& e, const NaglowekEdytoraZakupu& n, Dialogs& d,
                            const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 1;
    QString nowaNazwa;
    QStringList slownik;
    try {
        OdmowCzesciowej(e, d);
        if (d.Komunikat(QStringLiteral("Czy chcesz wykonać fakture korekcyjną ! "), Przyciski::OKAnuluj, Ikona::Brak,
                        QStringLiteral("Faktura minusowa !")) == Odpowiedz::Anuluj)
            return false;
        QString numerKorekty;
        for (;;) {
            const std::optional<QString> o = d.Zapytaj(QStringLiteral("Wpisz nr faktury korekcyjnej"),
                                                       QStringLiteral("Nr faktury korekcyjnej!"), QString(), false);
            if (!o) return false;
            // Asks again until there is a usable number: an empty answer or exactly "0" brings the
            // message and another round, and only cancelling leaves the loop without one.
            if (!o->isEmpty() && *o != u"0") {
                numerKorekty = *o;
                break;
            }
            d.Komunikat(QStringLiteral("Błąd - brak wpisu nr faktury korekcyjnej !"), Przyciski::OK, Ikona::Krytyczna);
        }
        const QString nota = QStringLiteral("Korekta do faktury :") + n.numerFaktury + QStringLiteral(" z ") + n.dataZakupu;
        // The correction is dated with the list date, not with the purchase date of the corrected
        // invoice. This date picks the number, the file name and the header's DataZakupu, so all
        // of them must come from the same value.
        const std::optional<QDate> dzien = DataZPola(stan.data.DataListy);
        if (!dzien) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        SprawdzZajetosc(stan, d);

        const QString katalog = KatalogFirmy(stan);
        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        krok = 4;
        // A year without its table gets one from the numbering service, as the registers make it.
        PobierzNastepnyNumer(stan, RodzajNumeru::FakturaZakupu, FormaNumeru::Propozycja, stan.data.DataListy);
        const PobranyNumer numer = PobierzNastepnyNumer(zapis, stan, RodzajNumeru::FakturaZakupu, stan.data.DataListy, 4);
        krok = 6;
        nowaNazwa = NazwaPlikuFakturyZakupu(*dzien, numer.numer);
        const Sciezka nowy = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuFakturyZakupu(*dzien, numer.numer));
        const BlokadaZapisu& b = zapis.wez(nowy, 9);
        // A file that exists but is empty does not block the number; only one with content does.
        // The refusal comes before anything is handed over for writing.
        if (b.istnieje() && !b.czytaj().isEmpty())
            Odmow(d, QStringLiteral("Faktura o tym numerze ") + NumerDokumentuTekst(numer.numer) +
                         QStringLiteral(" już jest zapisana - sprawdź stan licznika zakupu !  "),
                  Ikona::Krytyczna, QStringLiteral(" Jeżeli jest zły to popraw lub skontaktuj sie z administratorem systemu !"));

        krok = 7;
        const PlikFakturyZakupu stara = CzytajWZapisie(zapis, PlikEdytora(stan, e.plik), 7);
        PrzekazDostawce(stan, stara);
        krok = 9;
        PlikFakturyZakupu korekta = stara;
        NaglowekFakturyZakupu& h = korekta.naglowek;
        // The status is a fixed 23-character text: 12 blanks, G for "Gotowka" or P for any other
        // payment form, then 10 blanks. The letter's place matters, so the padding must keep its
        // widths.
        h.StatusZaplaty = Item::Tekst(QString(12, u' ') + (n.sposob == u"Gotowka" ? u'G' : u'P') + QString(10, u' '));
        h.OpisDokumentu = Item::Tekst(n.typ + nota);
        h.NumerFaktury = Item::Tekst(numerKorekty + u' ' + nota);
        h.DataZakupu = Item::Tekst(stan.data.DataListy);
        for (PozycjaFakturyZakupu& l : korekta.pozycje) {
            l.CenaNettoZakupu = Ujemna(l.CenaNettoZakupu);
            l.Ilosc = Ujemna(l.Ilosc);
            l.WartoscNetto = Ujemna(l.WartoscNetto);
            l.WartoscBrutto = Ujemna(l.WartoscBrutto);
        }

        // The goods go back in one rewrite: each line's record loses the line's quantity.
        krok = 10;
        const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        const TowaryWZapisie towary = TowaryWZapisie::Czytaj(zapis.wez(towaryPlik, 10));
        const std::vector<std::optional<std::size_t>> dopasowane = TowaryLinii(towary, stara.pozycje);
        TowaryWZapisie::Zmiany zmiany;
        // The quantities come from stara, since those in korekta are already negated and
        // subtracting them would add to the stock. Changes are gathered per goods record, so two
        // lines of one record add up: a stock of 10 with lines of 3 and 2 becomes 7, then 5. A
        // line without a matching record is left out of the stock change.
        for (std::size_t i = 0; i < stara.pozycje.size(); ++i) {
            if (!dopasowane[i]) continue;
            std::optional<Towar>& t = zmiany[*dopasowane[i]];
            if (!t) t = towary.rekord(*dopasowane[i]);
            t->Ilosc = Item::Tekst(Ilosc(LiczbaZPozycji(t->Ilosc, Pusty::Zero) - LiczbaZPozycji(stara.pozycje[i].Ilosc, Pusty::Zero)));
        }

        ZapiszTabele(zapis, numer);
        zapis.zapisz(nowy, NazwaTymczasowaDla(nowy), ZapiszFaktureZakupu(korekta));
        if (!zmiany.empty()) zapis.zapisz(towaryPlik, QString::fromUtf16(kTymczasowyTowar), towary.kawalki(zmiany));
        krok = 11;
        zapis.zatwierdz();

        // The dictionary follows the changed records only; the editor's own goes on into the correction's.
        if (e.slownik.size() == static_cast<qsizetype>(towary.size())) slownik = std::move(e.slownik);
        else slownik = SlownikTowarow(towary.wszystkie());
        // Entries are replaced by record index, which works only while the dictionary has one
        // entry per goods record in file order. That is why an editor dictionary of another length
        // is rebuilt first.
        for (const auto& [i, t] : zmiany) slownik[static_cast<qsizetype>(i)] = WpisSlownikaTowarow(*t);
        stan.siatka.SciezkaPliku = towaryPlik.folder() + u'/' + QString::fromUtf16(kTymczasowyTowar);
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        if (b.numer() == NumerBledu::PlikOtwarty)
            d.Komunikat(QStringLiteral("Proba ponownego otwarcia pliku "), Przyciski::OK, Ikona::Krytyczna);
        else
            PokazBlad(d, b, krok, kBladEdytora);
        return false;
    }
    // The editor goes on with the correction, so that its later saves act on it.
    StanEdytoraZakupu nowy = Wczytaj(stan, nowaNazwa, d, &e, &slownik);
    // Wczytaj still receives the old state by address, so the result goes into a separate object
    // first and e is overwritten only when the load has returned.
    e = std::move(nowy);
    d.Komunikat(QStringLiteral(" Faktura skorygowana  ! - Wydrukuj"), Przyciski::OK, Ikona::Brak);
    return true;
}
