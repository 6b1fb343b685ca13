/*
 * Keeps the MM window's state in step: a take or removal of a line, or an edit of its cells, goes
 * through the delivery note's shared line operations, and the totals are then worked out again
 * from the cells' texts. The working stock lives in the goods list rows and the line counter in
 * AppState, so both must belong to the same window as the MMNaEkranie passed in. Names in
 * nazwyTowarow run parallel to the lines and are kept aligned here. Nothing in these functions
 * writes the MM or the goods file.
 */
#include "core/transfers/mm.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/magazyn.h"

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

// What the MM's line edits do otherwise than the delivery note's.
const OdmianaPozycjiWz& OdmianaMM() {
    // Built once at the first call and then shared, so the reference stays valid for the whole
    // run.
    static const OdmianaPozycjiWz o = [] {
        OdmianaPozycjiWz m;
        m.stawkaZTabeliBezWielkosciLiter = true;
        m.wartoscBruttoJakoLiczba = true;
        return m;
    }();
    return o;
}

// The correction of a saved MM asks its own questions: the quantity typed is a change of the line's.
const OdmianaPozycjiWz& OdmianaKorektyMM() {
    static const OdmianaPozycjiWz o = [] {
        // Starts from the entry's variant, so both of its calculation flags hold in the correction
        // too and only the texts differ.
        OdmianaPozycjiWz m = OdmianaMM();
        m.tytulNazwy = u"Zmiana nazwy towaru na mm!";
        m.polecenieIlosci = u"Wpisz ilość dodatkowo przesuwanego towaru(+-) !";
        m.polecenieNetto = u"Wpisz poprawioną cenę netto sprzedaży towaru !";
        m.tytulNetto = u"Zmiana ceny netto sprzedaży towaru!";
        return m;
    }();
    return o;
}

}  // namespace

QString MMNaEkranie::lbNetto() const {
    return sumyPokazane ? TekstLiczbyPojedynczej(static_cast<float>(netto)) : QString();
}
QString MMNaEkranie::lbVAT() const {
    return sumyPokazane ? TekstLiczbyPojedynczej(static_cast<float>(vat)) : QString();
}
QString MMNaEkranie::LbWartoscBrSprz() const {
    return sumyPokazane ? TekstLiczbyPojedynczej(static_cast<float>(brutto)) : QString();
}

QString KomorkaListyMM(const WierszTowaru& w, int kolumna) {
    if (kolumna == L::BruttoS && w.rodzaj != RodzajWiersza::Filtr)
        return TekstLiczbyPojedynczej(ZaokraglijKwote(w.cenaBruttoSprzedazy));
    return KomorkaListyWz(w, kolumna);
}

int SzerokoscKolumnyListyMM(int kolumna) { return kolumna == L::JMiar ? 500 : SzerokoscKolumnyListyWz(kolumna); }
const QStringList& NaglowkiPozycjiMM() {
    static const QStringList n = TekstyZeZmianami(NaglowkiPozycjiWz(), {{P::JMiary, QStringLiteral("J.Miary")}});
    return n;
}

int SzerokoscKolumnyPozycjiMM(int kolumna) { return kolumna == P::JMiary ? 800 : SzerokoscKolumnyPozycjiWz(kolumna); }

MMNaEkranie OtworzMM(AppState& stan) {
    stan.tryby.OtwartyDokument = StanDokumentu::sdPrzesuniecieMM;
    MMNaEkranie mm;
    // The date is set before the number is asked for, because the proposal is made for this date's
    // month.
    mm.txtDataMM = stan.data.DataListy;
    try {
        const int numer = PobierzNastepnyNumer(stan, RodzajNumeru::PrzesuniecieMM, FormaNumeru::Propozycja, mm.txtDataMM);
        mm.txtNumerKolejnyMM = u' ' + QString::number(numer);
    } catch (const Blad&) {
        // A table that cannot be read proposes nothing; the user types the number.
    }
    // Remembers the proposal as shown, empty after a failed read, so that a number typed over it
    // can be told apart.
    mm.numerProponowany = mm.txtNumerKolejnyMM;
    return mm;
}

QStringList ListaMagazynowMM(const AppState& stan) {
    QStringList lista;
    try {
        for (const Magazyn& m : CzytajMagazyny(PlikMagazynow(KatalogFirmy(stan))))
            lista << m.NrMagazynu.tekst() + u'.' + m.Symbol.tekst() + u' ' + m.Miejsce.tekst() + u' ' +
                         m.Odpowiedzialny.tekst() + u' ' + m.SciezkaMagazynu.tekst();
    } catch (const Blad&) {
    }
    return lista;
}

QString TytulMM(const AppState& stan, const MMNaEkranie& mm) {
    if (mm.cmbMagazyny == QStringView(TekstBezMagazynuMM))
        return stan.firma.SkrotFirmy + QStringLiteral(" Przesuniecie miedzymagazynowe MM dla ");
    return stan.firma.SkrotFirmy + QStringLiteral(" - MM dla ") + mm.cmbMagazyny;
}

// VAT is rounded line by line before it is added: two lines of net 10,55 at 23 give 2,43 each,
// 4,86 together, where the rate on their sum would give 4,85. Gross comes from its own column and
// need not equal net plus VAT.
void PrzeliczSumyMM(MMNaEkranie& mm) {
    SumaKwot netto, vat, brutto;
    for (const WierszPozycji& p : mm.pozycje) {
        const double n = LiczbaNaPoczatku(p[P::WartNetto], Przecinek::JakKropka);
        netto.dodaj(n);
        // "zw", "np" and any text without a number read as rate 0.
        vat.dodaj(ZaokraglijKwote(n * LiczbaNaPoczatku(p[P::Vat], Przecinek::JakKropka) / 100));
        brutto.dodaj(LiczbaNaPoczatku(p[P::WartBrutto], Przecinek::JakKropka));
    }
    mm.netto = netto.wartosc();
    mm.vat = vat.wartosc();
    mm.brutto = brutto.wartosc();
    mm.sumyPokazane = true;
}

ZmienioneWiersze PobierzTowarDoMM(AppState& stan, MMNaEkranie& mm, std::vector<WierszTowaru>& lista, int wiersz,
                                  int kolumna, bool enter, Dialogs& d, int numerLinii, bool korekta) {
    const std::optional<double> ilosc =
        IloscDoPobrania(stan, lista, wiersz, kolumna, enter, d,
                        korekta ? u"Wpisz ilość sprzedawanego towaru !" : u"Wpisz ilość towaru do MM !",
                        korekta ? u"Sprzedaż towaru !" : u"Przesuniecie towaru !", &KomorkaListyMM);
    // No quantity means leaving before the line, the counter or the stock has been touched.
    if (!ilosc) return {};
    WierszTowaru& w = lista[static_cast<std::size_t>(wiersz)];
    const float q = static_cast<float>(*ilosc);

    // The line is built whole before the counter and the goods row change.
    const float netto = ZaokraglijKwote(LiczbaNaPoczatku(KomorkaListyMM(w, L::NettoSpr), Przecinek::JakKropka));
    // The rate as a fraction, 0.23 for "23"; a text without a number gives 0, and the net value
    // then equals the gross.
    const double stawka = LiczbaNaPoczatku(KomorkaListyMM(w, L::Vat), Przecinek::JakKropka) / 100;
    const double zakup = LiczbaNaPoczatku(KomorkaListyMM(w, L::NettoZak), Przecinek::JakKropka);
    float cena, wartoscNetto, wartoscBrutto;
    if (korekta) {
        // The correction values the line from its unit prices: the net value from the rounded net price, the
        // gross value from the record's gross price as the goods file holds it, each rounded to grosze.
        cena = static_cast<float>(LiczbaNaPoczatku(KomorkaListyWz(w, L::BruttoS), Przecinek::JakKropka));
        wartoscNetto = ZaokraglijKwote(q * netto);
        wartoscBrutto = ZaokraglijKwote(q * cena);
    } else {
        // A new MM works from the gross price down to the net value. With gross 4,99, net price
        // 4,06, rate 23 and quantity 3, the gross value is 14,97 and the net 14,97 * 100 / 123 =
        // 12,17; the correction's branch gives 3 * 4,06 = 12,18.
        cena = ZaokraglijKwote(LiczbaNaPoczatku(KomorkaListyMM(w, L::BruttoS), Przecinek::JakKropka));
        wartoscBrutto = q * cena;  // single precision, not rounded
        wartoscNetto = ZaokraglijKwote(wartoscBrutto * 100 / (100 + 100 * stawka));
    }
    WierszPozycji p;
    KomorkiTowaruWLinii(p, w, &KomorkaListyMM);
    p[P::NrKol] = numerLinii > 0 ? QString::number(numerLinii) : TekstLiczbyPojedynczej(stan.pozycje.LicznikPozycji + 1);
    p[P::CenaNetto] = TekstLiczbyPojedynczej(netto);
    p[P::Ilosc] = TekstLiczbyPojedynczej(q);
    p[P::WartNetto] = TekstLiczbyPojedynczej(wartoscNetto);
    p[P::WartBrutto] = TekstLiczbyPojedynczej(wartoscBrutto);
    p[P::CNettoZak] = TekstLiczbyPojedynczej(static_cast<float>(zakup));
    // Keeps the division below away from a purchase price of 0. Net 10 over purchase 8 gives a
    // markup of 25; without a usable purchase price the cell stays empty.
    const bool zMarza = korekta ? zakup > 0 : zakup != 0;
    p[P::Marza] = zMarza ? TekstLiczbyPojedynczej(ZaokraglijKwote(netto / zakup * 100 - 100)) : QString();
    p[P::CBrSprzed] = TekstLiczbyPojedynczej(cena);
    p[P::DataSprzed] = mm.txtDataMM;

    stan.pozycje.LicznikPozycji += 1;
    // Lowers the stock shown in the goods row by the quantity taken: 10 less 3 leaves 7, and a
    // negative quantity raises it.
    w.zmien(L::Ilosc,
            TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(KomorkaListyMM(w, L::Ilosc), Przecinek::JakKropka) - q)));
    // Brings the names to the number of lines before the new one is added, so that the name pushed
    // next gets the same index as its line.
    mm.nazwyTowarow.resize(mm.pozycje.size());
    mm.nazwyTowarow.push_back(w.rekord.Nazwa.tekst());
    mm.pozycje.push_back(std::move(p));
    stan.siatka.ZnacznikKlawisza = 0;
    PrzeliczSumyMM(mm);
    return {wiersz};
}

ZmienioneWiersze PoprawPozycjeMM(AppState& stan, MMNaEkranie& mm, std::vector<WierszTowaru>& lista, int wiersz,
                                 int kolumna, Dialogs& d) {
    return PoprawLinieMM(stan, mm, lista, wiersz, kolumna, d).wiersze;
}

PoprawkaPozycjiWz PoprawLinieMM(AppState& stan, MMNaEkranie& mm, std::vector<WierszTowaru>& lista, int wiersz, int kolumna,
                                Dialogs& d, bool korekta) {
    PoprawkaPozycjiWz w =
        PoprawLinieDokumentu(stan, mm.pozycje, lista, wiersz, kolumna, d, korekta ? OdmianaKorektyMM() : OdmianaMM());
    // An answer that ended the edit without a recalculation leaves the totals as they were.
    if (w.przeliczono) PrzeliczSumyMM(mm);
    return w;
}

ZmienioneWiersze UsunPozycjeMM(AppState& stan, MMNaEkranie& mm, std::vector<WierszTowaru>& lista, Dialogs& d) {
    const std::size_t linie = mm.pozycje.size();
    // Read before the removal, which works on the same shared state and may change the marked
    // line.
    const int wiersz = stan.pozycje.WierszPozycji;
    ZmienioneWiersze zmienione = UsunLinieDokumentu(stan, mm.pozycje, lista, d);
    // An unchanged number of lines shows that nothing was removed, so names and totals stay.
    if (mm.pozycje.size() == linie) return zmienione;
    if (static_cast<std::size_t>(wiersz) <= mm.nazwyTowarow.size()) mm.nazwyTowarow.erase(mm.nazwyTowarow.begin() + (wiersz - 1));
    PrzeliczSumyMM(mm);
    return zmienione;
}
