/*
 * Reopens a saved correction of a sales invoice, lets its corrected lines be edited and writes it
 * back. Loading puts the lines before correction in MSFlexGrid7 and the corrected ones in
 * MSFlexGrid8; the totals of the first stay fixed while those of the second are summed again after
 * each edit. The difference between them decides refund or extra payment. Saving reads the file
 * once more and replaces its lines, and closing clears the document state that opening set.
 * AppState carries the selected cell, the file name and the amount in words between these steps.
 */
#include "core/sales/korekta_faktury_sprzedazy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/sales/druk_korekty.h"
#include "core/sales/edycja_korekty.h"

#include <cmath>

namespace {
namespace K = KolumnaEdytora;
const QString kLf = QStringLiteral("\n");
const QString kWzor = QStringLiteral("#########0.00");


// A grid row of a document line: the values computed again from the line, column 0 the line number of its mark.
WierszEdytora WierszDokumentu(const PozycjaFaktury& p) {
    WierszEdytora w;
    // PoleRekordu hands out fields that can be assigned, so it works on a copy of the constant
    // line.
    PozycjaFaktury kopia = p;
    for (int k = 1; k < K::Liczba; ++k) w[k] = PoleRekordu(kopia, k).tekst();
    // The margin field of a stored line holds its mark. The line number must be taken from it
    // here, before the margin computed below overwrites the cell; a mark without a number gives 0.
    w[K::NrKol] = QString::number(NumerZZnacznika(w[K::Marza]).value_or(0));
    const double cena = LiczbaNaPoczatku(QStringView(w[K::CenNetSp]).trimmed(), Przecinek::JakKropka), ilosc = LiczbaNaPoczatku(QStringView(w[K::Ilosc]).trimmed(), Przecinek::JakKropka), zakup = LiczbaNaPoczatku(QStringView(w[K::CenNetZ]).trimmed(), Przecinek::JakKropka);
    // Price 12.5 and quantity 4 give 50; the gross value below is built the same way from the
    // gross price.
    w[K::WarNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(cena * ilosc));
    w[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(QStringView(w[K::CenBrSp]).trimmed(), Przecinek::JakKropka) * ilosc));
    // Margin in percent of the purchase price: sale 125 and purchase 100 give 125 / 100 * 100 -
    // 100 = 25. Without a positive purchase price the cell stays empty, which also avoids dividing
    // by zero.
    w[K::Marza] = zakup > 0 ? TekstLiczbyPojedynczej(ZaokraglijKwote(cena / zakup * 100 - 100)) : QString();
    return w;
}

// The totals after the load or an edit: gross F and net F from the labels the load filled.
void Roznica(KorektaFakturySprzedazy& k, AppState& stan, double nettoPo, double bruttoPo, bool zaladowanie) {
    // The amounts before correction are read back from label texts, so those labels must be filled
    // before the first call.
    const double nettoPrzed = LiczbaNaPoczatku(QStringView(k.lbWartNettoF).trimmed(), Przecinek::JakKropka), bruttoPrzed = LiczbaNaPoczatku(QStringView(k.LbWartoscBrSprzF).trimmed(), Przecinek::JakKropka);
    // After minus before: gross 246 and net 200 corrected to 123 and 100 give -123 and -100, a
    // refund. VAT is the difference of the two, -23, so the three labels agree.
    const float rb = ZaokraglijKwote(bruttoPo - bruttoPrzed), rn = ZaokraglijKwote(nettoPo - nettoPrzed);
    k.lbRazemNettoK = FormatujLiczbe(rn, kWzor);
    k.lbRazemVATK = FormatujLiczbe(static_cast<double>(rb) - rn, kWzor);
    k.lbRazemBruttoK = FormatujLiczbe(rb, kWzor);
    // A difference of exactly zero falls under the extra payment text.
    if (rb < 0) k.lbZwrot = zaladowanie ? QStringLiteral(" Do Zwrotu !") : QStringLiteral("Do Zwrotu !");
    else k.lbZwrot = zaladowanie ? QStringLiteral(" Do Dopłaty !") : QStringLiteral("Do Dopłaty !");
    k.lbRoznica = KwotaDoRozliczenia(rb);
    // The text goes into AppState first because the next line takes it from there to write the
    // amount in words.
    stan.wartosci.TekstKwotySlownie = k.lbRoznica;
    k.lbSlownie = KwotaSlownie(stan.wartosci.TekstKwotySlownie, stan);
}

// Adds up the row values as they stand in the corrected grid, so an edit must update its row's net
// and gross values before this runs.
void SumyPo(KorektaFakturySprzedazy& k, AppState& stan, bool zaladowanie) {
    SumaKwot netto, brutto;
    for (const WierszEdytora& r : k.MSFlexGrid8) {
        netto.dodaj(LiczbaNaPoczatku(QStringView(r[K::WarNetto]).trimmed(), Przecinek::JakKropka));
        brutto.dodaj(LiczbaNaPoczatku(QStringView(r[K::WarBrutto]).trimmed(), Przecinek::JakKropka));
    }
    k.lbNetto = TekstLiczbyPojedynczej(netto.wartosc());
    k.lbVAT = TekstLiczbyPojedynczej(brutto.wartosc() - netto.wartosc());
    k.LbWartoscBrSprz = FormatujLiczbe(brutto.wartosc(), kWzor);
    Roznica(k, stan, netto.wartosc(), brutto.wartosc(), zaladowanie);
}

// The answer is a change and not a new quantity: 5 with the answer "-2" becomes 3. A cancelled,
// empty or "0" answer changes nothing and returns false, which lets the caller skip the totals.
bool ZmienIlosc(WierszEdytora& r, int w, const AppState& stan, Dialogs& d) {
    const auto a = d.Zapytaj(PozycjaKorekty(w, r) + kLf + QStringLiteral("Aktualna ilość towaru = ") + r[K::Ilosc] + kLf +
                                 QStringLiteral("Winno być "),
                             QStringLiteral("Nowa ilość + lub - aktualna ") + QStringLiteral(" pozycja ") + QString::number(w));
    if (!a || a->isEmpty() || *a == u"0") return false;
    const float q = ZaokraglijKwote(LiczbaNaPoczatku(QStringView(r[K::Ilosc]).trimmed(), Przecinek::JakKropka) + LiczbaNaPoczatku(QStringView(*a).trimmed(), Przecinek::JakKropka));
    r[K::Ilosc] = TekstLiczbyPojedynczej(q);
    // With VatOdBrutto set the row's net price is used as it is; otherwise it is worked out from
    // the gross price, so 123 at 23 percent gives 123 * 100 / 123 = 100. The price serves only the
    // net value, and the net price cell is not changed.
    const double cena = stan.tryby.VatOdBrutto
                            ? LiczbaNaPoczatku(QStringView(r[K::CenNetSp]).trimmed(), Przecinek::JakKropka)
                            : ZaokraglijKwote(LiczbaNaPoczatku(QStringView(r[K::CenBrSp]).trimmed(), Przecinek::JakKropka) * 100 / (100 + StawkaKorekty(r[K::Vat], OknoKorekty::Zapisana)));
    const float netto = ZaokraglijKwote(static_cast<double>(q) * cena);
    r[K::WarBrutto] = FormatujLiczbe(ZaokraglijKwote(static_cast<double>(q) * LiczbaNaPoczatku(QStringView(r[K::CenBrSp]).trimmed(), Przecinek::JakKropka)), u"######0.00");
    r[K::WarNetto] = TekstLiczbyPojedynczej(netto);
    return true;
}

// The reverse of WierszDokumentu: the margin column receives the mark instead of the percentage,
// so the next load finds the line number there again.
PozycjaFaktury LiniaWinnoByc(const WierszEdytora& w, const QString& znacznik) {
    PozycjaFaktury p;
    for (int k = 1; k < K::Liczba; ++k) PoleRekordu(p, k) = Item::Tekst(k == K::Marza ? znacznik : w[k]);
    // Replaces the name copied by the loop with one whose quotation marks were converted.
    p.Nazwa = Item::Tekst(ZamienCudzyslowy(w[K::Nazwa]));
    return p;
}

// Builds the mark from column 0, where loading put the line number.
QString ZnacznikWiersza(const WierszEdytora& w) {
    return ZnacznikPozycjiKorekty(static_cast<int>(LiczbaNaPoczatku(QStringView(w[K::NrKol].trimmed()).trimmed(), Przecinek::JakKropka)));
}

}  // namespace

// Rebuilds the window from the file alone: the header fills the labels, the lines fill both grids,
// and the totals are computed rather than read.
KorektaFakturySprzedazy OtworzZapisanaKorekte(AppState& stan, Dialogs& d) {
    KorektaFakturySprzedazy k;
    stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaSprzedazy;
    k.caption = QStringLiteral("Korekta pozycji faktury sprzedaży nr ") + stan.dokument.PlikDokumentu;
    // Cleared before reading, so a failed load leaves no count from an earlier document.
    stan.wartosci.LicznikWierszy = 0;
    OdczytKorektyPozycji o;
    try {
        k.plik = ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("Rachunki\\") + stan.dokument.PlikDokumentu);
        o = CzytajKorektePozycji(CzytajPlik(k.plik));
        if (o.urwany) BladUrwanegoPliku(k.plik);
    } catch (const Blad& b) {
        PokazBlad(d, b, 3, {.przedrostek = QStringLiteral("Bład nr "), .dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
        // Buttons off and an empty path mark a correction that did not load; ZapiszZapisanaKorekte
        // checks for both and does nothing.
        k.cmdZapiszKorekte = k.cmdDrukujKorekte = false;
        k.plik = {};
        return k;
    }
    NaglowekFaktury& h = o.korekta.naglowek;
    stan.klient.WybranyWiersz = Calkowita(LiczbaNaPoczatku(h.NrRekorduKlienta.tekst(), Przecinek::KonczyLiczbe));
    // The order follows the record's fields 2 to 11, as the loop pairs them by position: index 0
    // takes field 2. Moving an entry would show a field under the wrong label.
    QString* kupujacy[] = {&k.lbNazwaFirmy, &k.lbImie,    &k.lbNip,    &k.lbKod,        &k.lbPoczta,
                           &k.lbMiejscowosc, &k.lbUlica, &k.lbNumerDomu, &k.lbNrLokalu, &k.lbSkrot};
    for (int i = 0; i < 10; ++i) *kupujacy[i] = PoleRekordu(h, i + 2).tekst();
    // The last 28 characters of the remark have fixed places: the warehouse at 0, the invoice
    // number in the 13 from 2, and the sale date in the last 10. With a date shaped dd-mm-yyyy,
    // the last 7 characters begin with the month and the last 4 are the year.
    const QString opis = h.Adnotacja.tekst().right(28);
    k.LbMagazyn = k.lbMagazynK = opis.left(1);
    k.lbNrFaktury = opis.mid(2, 13);
    k.lbDataSprzedazy = opis.right(10);
    k.lbMiesiac = opis.right(7).left(2);
    k.lbRok = opis.right(4);
    k.N = LiczbaPozycjiKorekty(h.ZnacznikiFaktury.tekst());
    k.lbSposobPlatnosci = h.PlatnoscITermin.tekst().left(21);
    k.txtNrKorekty = h.NumerFaktury.tekst();
    k.txtdataKorekty = h.DataSprzedazy.tekst();
    const QString kody = h.KodyJpk.tekst();
    // Only a text of exactly 135 characters has the fixed layout, with the car number in the first
    // 10 and the reason in the 25 from 60. Any other length is taken whole as the car number.
    if (kody.size() == 135) {
        k.lbNrSamochodu = kody.left(10);
        k.txtUzasadnienie = kody.mid(60, 25);
    } else {
        k.lbNrSamochodu = kody;
    }
    SumaKwot nettoF, bruttoF;
    for (const PozycjaFaktury& p : o.korekta.PozycjaJest) {
        k.MSFlexGrid7.push_back(WierszDokumentu(p));
        // Sums the row just computed, not the stored line, so the labels match what the grid
        // shows.
        nettoF.dodaj(LiczbaNaPoczatku(QStringView(k.MSFlexGrid7.back()[K::WarNetto]).trimmed(), Przecinek::JakKropka));
        bruttoF.dodaj(LiczbaNaPoczatku(QStringView(k.MSFlexGrid7.back()[K::WarBrutto]).trimmed(), Przecinek::JakKropka));
    }
    for (const PozycjaFaktury& p : o.korekta.PozycjaWinnoByc) k.MSFlexGrid8.push_back(WierszDokumentu(p));
    stan.wartosci.LicznikWierszy = static_cast<qint16>(k.MSFlexGrid7.size() + k.MSFlexGrid8.size());
    // These labels must be set before SumyPo, because Roznica reads the net and gross back from
    // them.
    k.lbWartNettoF = TekstLiczbyPojedynczej(nettoF.wartosc());
    k.lbWartVATF = TekstLiczbyPojedynczej(bruttoF.wartosc() - nettoF.wartosc());
    k.LbWartoscBrSprzF = FormatujLiczbe(bruttoF.wartosc(), kWzor);
    SumyPo(k, stan, true);
    // Placed after SumyPo, which fills lbSlownie.
    k.Label20 = QStringLiteral("Słownie; ") + k.lbSlownie;
    return k;
}

// Lines before correction cannot be edited; a click only points the user to the grid below.
void KliknijPozycjeJest(Dialogs& d) {
    d.Komunikat(QStringLiteral(" Nie można korygować juz skorygowanej pozycji faktury"), Przyciski::OK, Ikona::Krytyczna,
                QStringLiteral("Popraw w pozycjach poniżej"));
}

void ZmienPozycjeZapisanejKorekty(KorektaFakturySprzedazy& k, AppState& stan, Dialogs& d) {
    const int w = stan.pozycje.WierszPozycji, kolumna = stan.pozycje.KolumnaPozycji;
    // Rows count from 1, so row 1 is index 0; a selection outside the grid is ignored.
    if (w < 1 || w > static_cast<int>(k.MSFlexGrid8.size())) return;
    WierszEdytora& r = k.MSFlexGrid8[static_cast<std::size_t>(w - 1)];
    // Only these five columns can be edited. The quantity has its own routine because its answer
    // is added to the old value.
    const bool edycja = kolumna == K::Nazwa || kolumna == K::CenNetSp || kolumna == K::Ilosc || kolumna == K::Vat ||
                        kolumna == K::CenBrSp;
    if (edycja) {
        const bool zmiana = kolumna == K::Ilosc ? ZmienIlosc(r, w, stan, d)
                                                : ZmienKomorkeKorekty(r, w, kolumna, OknoKorekty::Zapisana, stan, d);
        // A cancelled edit leaves the row untouched, so the totals need no new sum.
        if (!zmiana) return;
    }
    SumyPo(k, stan, false);
}

// Works on a fresh reading of the file, so header fields that are not assigned here are written
// back as they were read.
bool ZapiszZapisanaKorekte(KorektaFakturySprzedazy& k, AppState& /*stan*/, Dialogs& d) {
    // The save button is switched off at the end of an attempt, so saving again requires opening
    // the correction anew.
    if (!k.cmdZapiszKorekte || k.plik.pusta()) return false;
    if (k.txtUzasadnienie.isEmpty()) {
        d.Komunikat(QStringLiteral(" Przy korekcie wpisz uzasadnienie "), Przyciski::OK, Ikona::Krytyczna,
                    QStringLiteral(" Wpisz np. Zwrot towaru "));
        return false;
    }
    int krok = 2;
    bool zapisano = false;
    try {
        // The same object reads and rewrites the file, and its scope spans both steps.
        BlokadaZapisu b(k.plik);
        krok = 3;
        OdczytKorektyPozycji o = CzytajKorektePozycji(b.czytaj());
        if (o.urwany) BladUrwanegoPliku(k.plik);
        PlikKorektyPozycji& f = o.korekta;
        f.naglowek.RodzajDokumentu = Item::Liczba(static_cast<int>(RodzajFaktury::rfVK));
        // Only the reason and the car number change: the codes and the remark the tax files need stay.
        QString kody = f.naglowek.KodyJpk.tekst().leftJustified(135, u' ', true);
        QString powod = k.txtUzasadnienie;
        ZamienCudzyslowy(powod);
        kody.replace(0, 10, QString(10, u' '));
        // Padded or cut to exactly 25 characters so that the text stays 135 long and later fields
        // keep their places: "Zwrot towaru" has 12 and gets 13 blanks.
        kody.replace(60, 25, powod.leftJustified(25, u' ', true));
        f.naglowek.KodyJpk = Item::Tekst(kody);
        krok = 4;
        std::vector<PozycjaFaktury> przed;
        std::vector<PozycjaFaktury> wszystkie = f.PozycjaJest;
        wszystkie.insert(wszystkie.end(), f.PozycjaWinnoByc.begin(), f.PozycjaWinnoByc.end());
        // Takes as many stored lines as the corrected grid has rows, starting with those before
        // correction: with 2 before, 2 after and 2 rows, it keeps the first two. Each gets the
        // mark of the row at the same index, which ties the two versions of a line together.
        for (std::size_t i = 0; i < wszystkie.size() && i < k.MSFlexGrid8.size(); ++i) {
            PozycjaFaktury p = wszystkie[i];
            p.ZnacznikPozycji = Item::Tekst(ZnacznikWiersza(k.MSFlexGrid8[i]));
            przed.push_back(std::move(p));
        }
        krok = 5;
        // Replaced only now, because the combined list above was copied from both of the old ones.
        f.PozycjaJest = std::move(przed);
        f.PozycjaWinnoByc.clear();
        for (const WierszEdytora& w : k.MSFlexGrid8) f.PozycjaWinnoByc.push_back(LiniaWinnoByc(w, ZnacznikWiersza(w)));
        krok = 6;
        b.przepisz(QStringLiteral("tym.dat"), ZapiszKorektePozycji(f));
        // Reached only when the rewrite raised no error, so the success message and the result
        // depend on it.
        zapisano = true;
    } catch (const Blad& bl) {
        PokazBlad(d, bl, krok, {.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                                .dopisek = WzorBledu::Dopisek::OpisNumeru});
    }
    if (zapisano) d.Komunikat(QStringLiteral("Korekta zapisana "), Przyciski::OK, Ikona::Informacja, {});
    k.cmdZapiszKorekte = false;
    k.cmdDrukujKorekte = true;
    return zapisano;
}

// The document state is cleared on every close, the line counter only when koniec is true.
void ZamknijZapisanaKorekte(AppState& stan, bool koniec) {
    if (koniec) stan.pozycje.LicznikPozycji = 0;
    stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
}
