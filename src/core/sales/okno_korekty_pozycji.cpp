// The line correction window's load, line choice, edits, totals, save and closing (korekta_pozycji.h).
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/sales/edycja_korekty.h"
#include "core/sales/korekta_pozycji.h"
#include "core/sales/otwarcie_edytora.h"
#include "core/sales/zapis_korekty.h"

#include <algorithm>

namespace {
namespace K = KolumnaEdytora;
const QString kLf = QStringLiteral("\n");
constexpr int kNajwiecejPozycji = 99;  // N stands in two characters of header item 16


// Characters `od` to `od + dl - 1` of a text, padded with blanks to `dl`.
QString Kawalek(const QString& t, int od, int dl) { return t.mid(od - 1, dl).leftJustified(dl, u' ', true); }

// An upper-grid row from a line of the corrected invoice.
WierszEdytora WierszJest(const PozycjaFaktury& p, int nr) {
    // The row starts as the invoice editor's own row, with prices and quantity already in their
    // pattern; the row number and the three values below are added here from those cells.
    WierszEdytora w = WierszEdytoraZPozycji(p);
    w[K::NrKol] = QString::number(nr);
    // The discount group stands as the line holds it: a service line has none.
    w[K::CenaBZ] = p.CenaBruttoZakupu.tekst();
    const double ilosc = LiczbaNaPoczatku(QStringView(w[K::Ilosc]).trimmed(), Przecinek::JakKropka), cena = LiczbaNaPoczatku(QStringView(w[K::CenNetSp]).trimmed(), Przecinek::JakKropka), zakup = LiczbaNaPoczatku(QStringView(w[K::CenNetZ]).trimmed(), Przecinek::JakKropka);
    w[K::WarNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(ilosc * cena));
    w[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(ilosc * LiczbaNaPoczatku(QStringView(w[K::CenBrSp]).trimmed(), Przecinek::JakKropka)));
    // A net price of 12 bought at 10 gives 12 / 10 * 100 - 100 = 20. A purchase price of zero or
    // less gives 0, which also keeps the division away from zero.
    w[K::Marza] = TekstLiczbyPojedynczej(zakup > 0 ? ZaokraglijKwote(cena / zakup * 100 - 100) : 0.0f);
    return w;
}

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
}

// Header item 21 of the correction from the corrected invoice's: no car number, the codes kept, the reason
// at characters 61 to 85, the remark right-aligned at the end.
QString KodyKorekty(const QString& stare, const QString& uzasadnienie) {
    // Quotes are replaced in a copy, because the replacement changes its argument and the window's
    // own text has to stay as typed.
    QString powod = uzasadnienie;
    ZamienCudzyslowy(powod);
    // The pieces are 10 + 20 + 14 + 6 + 10 + 25 + 25 + 25 = 135 characters, the length by which
    // OtworzKorektePozycji recognises a full code block. Each piece is padded or cut to its width,
    // so a short source field still leaves the later pieces in place.
    return QString(10, u' ') + Kawalek(stare, 11, 20) + Kawalek(stare, 31, 14) + Kawalek(stare, 41, 6) +
           Kawalek(stare, 51, 10) + powod.leftJustified(25, u' ', true) + Kawalek(stare, 86, 25) +
           stare.right(25).rightJustified(25, u' ');
}

// The line as the correction file holds it: the grid's columns 1 to 19, item 9 the line's mark.
PozycjaFaktury LiniaKorekty(const WierszEdytora& w, const QString& znacznik) {
    PozycjaFaktury p;
    // The column number is also the number of the record item, so a change of the grid's column
    // order changes the file. Column 0, the row number, is not stored as such; it survives only
    // through the mark that takes the margin's place.
    for (int k = 1; k < K::Liczba; ++k) PoleRekordu(p, k) = Item::Tekst(k == K::Marza ? znacznik : w[k]);
    return p;
}

// The goods record and the takings line of a decrease, numbered `nr`.
Towar TowarZmniejszenia(const KorektaPozycjiRachunku::Zmniejszenie& z, const KorektaPozycjiRachunku& k) {
    // The row is taken from the pending decrease and not from the lower grid, so each decrease
    // yields its own goods record even when two of them concern the same line.
    const WierszEdytora& w = z.wiersz;
    Towar t;
    t.Nazwa = Item::Tekst(w[K::Nazwa]);
    t.Dostawca = Item::Tekst(w[K::Dostawca]);
    t.CenaNettoZakupu = Item::Tekst(w[K::CenNetZ]);
    t.StawkaVat = Item::Tekst(w[K::Vat]);
    // The change is negative and the goods come back to stock, so the sign is turned: a change of
    // -2 is stored as 2,00.
    t.Ilosc = Item::Tekst(FormatujLiczbe(ZaokraglijKwote(-static_cast<double>(z.zmiana)), u"#####0.00"));
    t.CenaBruttoSprzedazy = Item::Tekst(w[K::CenBrSp]);
    t.JednostkaMiary = Item::Tekst(w[K::JMiary]);
    t.DataZakupu = Item::Tekst(w[K::DataZakupu]);
    t.Grupa = Item::Tekst(w[K::GrTowaru]);
    t.CenaBruttoZakupu = Item::Tekst(w[K::CenaBZ]);
    t.IloscSprzedana = Item();
    t.PKWiU = Item::Tekst(w[K::PKWiU]);
    t.DataOstatniejSprzedazy = Item::Tekst(w[K::DataSprzed]);
    t.NrPozycjiFakturyZakupu = Item::Tekst(w[K::NrTowaru]);
    t.NrFakturyZakupu = Item::Tekst(w[K::NrFaktZakupu]);
    // The code is the purchase invoice number, a slash and the purchase date. UtargZmniejszenia
    // builds its catalogue number the same way, so the two records of one decrease carry the same
    // text; change both together.
    t.KodTowaru = Item::Tekst(w[K::NrFaktZakupu] + u'/' + w[K::DataZakupu]);
    t.Uwagi = Item::Tekst(QStringLiteral("z korekty fakt nr ") + k.lbNrFaktury + u'/' + k.lbMiesiac + u'/' + k.lbRok);
    t.ZapasMinimalny = Item::Tekst(QStringLiteral("1"));
    return t;
}

// Here `nr` is the number of the goods record written for the same decrease, which ties the
// takings line to it.
PozycjaUtargu UtargZmniejszenia(const KorektaPozycjiRachunku::Zmniejszenie& z, long long nr) {
    const WierszEdytora& w = z.wiersz;
    PozycjaUtargu u;
    u.NrTowaru = Item::Liczba(nr);
    u.Nazwa = Item::Tekst(w[K::Nazwa]);
    u.CenaNetto = Item::Tekst(w[K::CenNetSp]);
    u.StawkaVat = Item::Tekst(w[K::Vat]);
    // The quantity keeps its minus, unlike in the goods record: for a change of -2 the takings get
    // -2 while the stock gets 2,00.
    u.Ilosc = Item::LiczbaPojedyncza(z.zmiana);
    u.CenaBrutto = Item::Tekst(w[K::CenBrSp]);
    u.CenaNettoZakupu = Item::Liczba(0);
    u.DataZakupu = Item::Tekst(w[K::DataZakupu]);
    u.NrFakturyZakupu = Item::Tekst(w[K::NrFaktZakupu]);
    u.Dostawca = Item::Tekst(w[K::Dostawca]);
    u.Grupa = Item::Tekst(w[K::GrTowaru]);
    u.Rabat = Item::Tekst(QString());
    u.JednostkaMiary = Item::Tekst(w[K::JMiary]);
    u.NrKatalogowy = Item::Tekst(w[K::NrFaktZakupu] + u'/' + w[K::DataZakupu]);
    u.CenaBruttoPierwotna = Item::Tekst(w[K::CenaBZ]);
    return u;
}

// The quantity of a new correction: a decrease no larger than the line's quantity, kept for the save.
bool ZmienIlosc(KorektaPozycjiRachunku& k, WierszEdytora& r, int w, Dialogs& d) {
    const auto a = d.Zapytaj(PozycjaKorekty(w, r) + kLf + QStringLiteral("Aktualna ilość towaru = ") + r[K::Ilosc] + kLf +
                                 QStringLiteral("Zmiana o "),
                             QStringLiteral("Ilość zmiejszenia (-)   pozycja ") + QString::number(w), QStringLiteral("Zmiana!"));
    // Cancelling, an empty answer and a plain 0 all leave the row alone; the false result lets the
    // caller skip the totals.
    if (!a || a->isEmpty() || *a == u"0") return false;
    const float zmiana = static_cast<float>(LiczbaNaPoczatku(QStringView(*a).trimmed(), Przecinek::JakKropka));
    const double ilosc = LiczbaNaPoczatku(QStringView(r[K::Ilosc]).trimmed(), Przecinek::JakKropka);
    // The change must lie between minus the current quantity and zero. With 5 on the line, -5 is
    // accepted and leaves 0, while -6 and 2 are refused.
    if (zmiana > 0 || -static_cast<double>(zmiana) > ilosc) {
        Krytyczny(d, QStringLiteral("Zmiana ilości tylko na minus (-) i nie więcej niż ilość pozycji = ") + r[K::Ilosc] +
                         QStringLiteral(" ! Na plus tylko nowa faktura."),
                  QStringLiteral(" Popraw !"));
        return false;
    }
    const float nowa = ZaokraglijKwote(ilosc + static_cast<double>(zmiana));
    // The reduced quantity goes back into the cell the limit is read from, so decreases add up:
    // after 5 and -2 the cell holds 3, and a further -4 is refused.
    r[K::Ilosc] = TekstLiczbyPojedynczej(nowa);
    r[K::WarNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(static_cast<double>(nowa) * LiczbaNaPoczatku(QStringView(r[K::CenNetSp]).trimmed(), Przecinek::JakKropka)));
    r[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(QStringView(r[K::CenBrSp]).trimmed(), Przecinek::JakKropka) * static_cast<double>(nowa)));
    // A change that reads as zero, such as 0,00, gets this far but has no stock to move, so it is
    // not queued. The entry is made after the cells above have been updated.
    if (zmiana != 0) k.zmniejszenia.push_back({r, zmiana});
    return true;
}

}  // namespace

// Reads the invoice named in the application state and fills the header boxes, the upper grid and
// its gross total. The lower grid stays empty until WybierzPozycjeKorekty copies lines into it.
KorektaPozycjiRachunku OtworzKorektePozycji(AppState& stan, Dialogs& d) {
    KorektaPozycjiRachunku k;
    stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaSprzedazy;
    k.caption = QStringLiteral("Korekta pozycji faktury sprzedaży nr ") + stan.dokument.PlikDokumentu;
    // The counter is reset before the reading, since the loop below raises it line by line and
    // uses it as the row number; a failed load leaves it at 0.
    stan.wartosci.LicznikWierszy = 0;
    OdczytFaktury o;
    try {
        o = CzytajFakture(ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("Rachunki\\") + stan.dokument.PlikDokumentu));
        if (o.urwany) BladUrwanegoPliku(ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("Rachunki\\") + stan.dokument.PlikDokumentu));
    } catch (const Blad& b) {
        PokazBlad(d, b, 3, {.przedrostek = QStringLiteral("Bład nr "), .dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
        // Clearing this flag is what blocks the rest: without it no line can be chosen and no save
        // starts.
        k.cmdZapiszKorekte = false;
        return k;
    }
    const NaglowekFaktury& h = o.faktura.naglowek;
    k.NumerKlienta = static_cast<qint16>(Calkowita(LiczbaNaPoczatku(h.NrRekorduKlienta.tekst(), Przecinek::KonczyLiczbe)));
    k.lbNrFaktury = h.NumerFaktury.tekst();
    k.LbMagazyn = stan.wlasna.SymbolMagazynu;
    const QString data = h.DataSprzedazy.tekst();
    k.lbRok = data.right(4);
    k.lbMiesiac = data.mid(3, 2);
    // The order of these boxes is the order of header items 2 to 11. ZapiszKorektePozycji has a
    // matching list, and the two must change together or the buyer's data lands in the wrong
    // items.
    QString* kupujacy[] = {&k.lbNazwaFirmy, &k.lbImie,    &k.lbNip,    &k.lbKod,        &k.lbPoczta,
                           &k.lbMiejscowosc, &k.lbUlica, &k.lbNumerDomu, &k.lbNrLokalu, &k.lbSkrot};
    // PoleRekordu gives access to a changeable field, hence the cast; the header is only read
    // here.
    for (int i = 0; i < 10; ++i) *kupujacy[i] = PoleRekordu(const_cast<NaglowekFaktury&>(h), i + 2).tekst();
    k.lbDataSprzedazy = data;
    k.lbSposobPlatnosci = h.PlatnoscITermin.tekst().left(14);
    k.ZnacznikiFaktury = h.ZnacznikiFaktury.tekst();
    k.PlatnoscITermin = h.PlatnoscITermin.tekst();
    k.KodyJpk = h.KodyJpk.tekst();
    // Only a field of exactly 135 characters is a code block with a car number in front and a
    // remark in its last 25 characters. Any other length is taken whole as the car number, and the
    // remark is not filled.
    if (k.KodyJpk.size() == 135) {
        k.lbNrSamochodu = k.KodyJpk.left(10);
        k.lbUwagi = k.KodyJpk.right(25);
    } else {
        k.lbNrSamochodu = k.KodyJpk;
    }
    k.txtUzasadnienie = QStringLiteral("Zwrot towaru");
    SumaKwot brutto;
    for (const PozycjaFaktury& p : o.faktura.pozycje) {
        stan.wartosci.LicznikWierszy = static_cast<qint16>(stan.wartosci.LicznikWierszy + 1);
        k.MSFlexGrid7.push_back(WierszJest(p, stan.wartosci.LicznikWierszy));
        // The total adds up the values as the grid shows them, so it agrees with the visible
        // column.
        brutto.dodaj(LiczbaNaPoczatku(QStringView(k.MSFlexGrid7.back()[K::WarBrutto]).trimmed(), Przecinek::JakKropka));
    }
    k.LbWartoscBrSprzF = FormatujLiczbe(brutto.wartosc(), u"#########0.00");
    // The currency comes from the last line of the invoice. Anything but EUR, including an invoice
    // without lines, is shown as PLN.
    const QString waluta = o.faktura.pozycje.empty() ? QString() : o.faktura.pozycje.back().BlokWaluty.tekst().left(3);
    k.cmbWalutaKL = waluta == u"EUR" ? waluta : QStringLiteral("PLN");
    return k;
}

// Copies the selected upper row into the lower grid, where it can be edited. True means a row was
// added; the method does not run SumyKorektyPozycji itself.
bool WybierzPozycjeKorekty(KorektaPozycjiRachunku& k, AppState& stan, Dialogs& d) {
    const int w = stan.siatka.WierszSiatki;
    // Rows count from 1, so row 0 is the grid's header. The flag is also off after a failed load
    // and after a successful save.
    if (w < 1 || w > static_cast<int>(k.MSFlexGrid7.size()) || !k.cmdZapiszKorekte) return false;
    const auto a = d.Zapytaj(QStringLiteral("Wpisać pozycję ") + kLf + QString::number(w) + QStringLiteral(" do korety?") + kLf,
                             QStringLiteral("3"), QString::number(w));
    if (!a || a->isEmpty()) return false;
    const double odp = LiczbaNaPoczatku(QStringView(*a).trimmed(), Przecinek::JakKropka);
    // The answer has to repeat the selected row's number, which the box already offers, so it
    // confirms the choice and cannot pick another row.
    if (odp != w) {
        Krytyczny(d, QStringLiteral("Wpisz numer wskazanej pozycji : ") + QString::number(w) + QStringLiteral(" !"),
                  QStringLiteral("Bład"));
        return false;
    }
    // A line may stand in the correction once; a second copy would count its old value twice in
    // the totals and carry the same mark in the file.
    if (std::find(k.WierszeDoKorekty.begin(), k.WierszeDoKorekty.end(), w) != k.WierszeDoKorekty.end()) {
        Krytyczny(d, QStringLiteral("Pozycja ") + QString::number(w) + QStringLiteral(" jest już w korekcie - popraw ją w tabeli poniżej !"),
                  QStringLiteral("Bład"));
        return false;
    }
    if (static_cast<int>(k.WierszeDoKorekty.size()) >= kNajwiecejPozycji) {
        Krytyczny(d, QStringLiteral("Korekta może objąć najwyżej 99 pozycji !"), QStringLiteral("Bład"));
        return false;
    }
    // This list and the lower grid grow in step: entry i names the upper row that lower row i came
    // from. The save pairs old and new lines by that position, so removing or sorting one without
    // the other would mix them up.
    k.WierszeDoKorekty.push_back(w);
    const WierszEdytora& u = k.MSFlexGrid7[static_cast<std::size_t>(w - 1)];
    // The edits work on a copy; the upper row keeps the state before the correction, which the
    // totals and the saved file both need.
    WierszEdytora n = u;
    const float cena = ZaokraglijKwote(LiczbaNaPoczatku(QStringView(u[K::CenNetSp]).trimmed(), Przecinek::JakKropka));
    const double zakup = LiczbaNaPoczatku(QStringView(u[K::CenNetZ]).trimmed(), Przecinek::JakKropka);
    n[K::CenNetSp] = TekstLiczbyPojedynczej(cena);
    n[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(QStringView(u[K::Ilosc]).trimmed(), Przecinek::JakKropka) * LiczbaNaPoczatku(QStringView(u[K::CenBrSp]).trimmed(), Przecinek::JakKropka)));
    n[K::Marza] = zakup > 0 ? FormatujLiczbe(ZaokraglijKwote(static_cast<double>(cena) / zakup * 100 - 100), u"#####0.00") : u[K::Marza];
    n[K::DataSprzed] = stan.data.DataListy;
    k.MSFlexGrid8.push_back(n);
    k.txtdataKorekty = stan.data.DataListy;
    k.lbMagazynK = k.LbMagazyn;
    try {
        // This number is a proposal for display. The save takes a number of its own and puts that
        // one into the box.
        k.txtNrKorekty = QString::number(PobierzNastepnyNumer(stan, RodzajNumeru::KorektaSprzedazy, FormaNumeru::Propozycja));
    } catch (const Blad&) {
        k.txtNrKorekty.clear();  // the save takes the number, and says what is wrong with the table
    }
    if (LiczbaNaPoczatku(QStringView(k.lbRoznica).trimmed(), Przecinek::JakKropka) >= 1) k.lbSlownie = KwotaSlownie(KwotaDoRozliczenia(LiczbaNaPoczatku(QStringView(k.lbRoznica).trimmed(), Przecinek::JakKropka)), stan);
    return true;
}

// Recalculates the boxes under the lower grid from its cells, and the difference between the
// chosen lines before and after the correction.
void SumyKorektyPozycji(KorektaPozycjiRachunku& k, AppState& stan) {
    SumaKwot netto, vat, przed, po;
    for (const WierszEdytora& r : k.MSFlexGrid8) {
        netto.dodaj(LiczbaNaPoczatku(QStringView(r[K::WarNetto]).trimmed(), Przecinek::JakKropka));
        // The rate is compared trimmed and in lower case, so ZW and zw are the same. Lines with
        // np, 0 or zw add nothing to the VAT.
        const QString s = r[K::Vat].trimmed().toLower();
        // VAT is rounded for each line before it is added, so the total is a sum of rounded
        // amounts: net 100 at rate 23 adds 23.
        if (s != u"np" && s != u"0" && s != u"zw") vat.dodaj(ZaokraglijKwote(LiczbaNaPoczatku(QStringView(r[K::WarNetto]).trimmed(), Przecinek::JakKropka) * LiczbaNaPoczatku(QStringView(r[K::Vat]).trimmed(), Przecinek::JakKropka) / 100));
        // The lower row still carries the number of the upper row it was copied from. Through it
        // the old gross value is found, so lines that were not chosen stay out of the difference.
        const int n = static_cast<int>(LiczbaNaPoczatku(QStringView(r[K::NrKol]).trimmed(), Przecinek::JakKropka));
        if (n >= 1 && n <= static_cast<int>(k.MSFlexGrid7.size())) przed.dodaj(LiczbaNaPoczatku(QStringView(k.MSFlexGrid7[static_cast<std::size_t>(n - 1)][K::WarBrutto]).trimmed(), Przecinek::JakKropka));
        po.dodaj(LiczbaNaPoczatku(QStringView(r[K::WarBrutto]).trimmed(), Przecinek::JakKropka));
    }
    k.lbNetto = FormatujLiczbe(netto.wartosc(), u"#########0.00");
    k.lbVAT = TekstLiczbyPojedynczej(vat.wartosc());
    k.LbWartoscBrSprz = FormatujLiczbe(po.wartosc(), u"#########0.00");
    // The subtraction is done in whole grosze to avoid fractions. With 123,00 before and 73,80
    // after, 7380 - 12300 = -4920, which is shown as -49,2 and marked as a refund. A difference of
    // zero gets the payment caption.
    const std::int64_t d = po.grosze() - przed.grosze();
    k.lbRoznica = TekstLiczby(static_cast<double>(d) / 100);
    k.lbZwrot = d < 0 ? QStringLiteral("Do Zwrotu !") : QStringLiteral("Do Zapłaty !");
    stan.wartosci.TekstKwotySlownie = KwotaDoRozliczenia(static_cast<double>(d) / 100);
    k.lbSlownie = KwotaSlownie(stan.wartosci.TekstKwotySlownie, stan);
}

void ZmienPozycjeKorekty(KorektaPozycjiRachunku& k, AppState& stan, Dialogs& d) {
    const int w = stan.pozycje.WierszPozycji, kolumna = stan.pozycje.KolumnaPozycji;
    // Without a corrected line (the header row) there is nothing to change.
    if (w < 1 || w > static_cast<int>(k.MSFlexGrid8.size())) return;
    WierszEdytora& r = k.MSFlexGrid8[static_cast<std::size_t>(w - 1)];
    if (!k.cmdZapiszKorekte && kolumna == K::Ilosc) {
        // A saved correction's stock moves are written; another decrease would have no document.
        Krytyczny(d, QStringLiteral("Korekta jest już zapisana - zmień ilość w zapisanej korekcie !"), QStringLiteral(" Popraw !"));
        return;
    }
    // A click in any other column asks for nothing and goes straight on to the totals.
    const bool edycja = kolumna == K::Nazwa || kolumna == K::CenNetSp || kolumna == K::Ilosc || kolumna == K::Vat ||
                        kolumna == K::CenBrSp;
    if (edycja) {
        // The quantity has its own path because a change there must also be queued as a stock
        // move; the remaining editable cells use the routine shared with the other correction
        // window.
        const bool zmiana = kolumna == K::Ilosc ? ZmienIlosc(k, r, w, d)
                                                : ZmienKomorkeKorekty(r, w, kolumna, OknoKorekty::Nowa, stan, d);
        if (!zmiana) return;
    }
    SumyKorektyPozycji(k, stan);
}

// Checks the window's data, then writes the number table, the correction document and, if there
// are decreases, the goods and takings through one ZapisWieluPlikow. The window's state changes
// only after zatwierdz has returned, so after a refusal or an error the pending decreases are
// still there for another attempt.
bool ZapiszKorektePozycji(KorektaPozycjiRachunku& k, AppState& stan, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    if (!k.cmdZapiszKorekte) return false;
    if (k.txtUzasadnienie.isEmpty()) {
        Krytyczny(d, QStringLiteral(" Przy korekcie wpisz uzasadnienie "), QStringLiteral(" Wpisz np. Zwrot towaru "));
        return false;
    }
    // The number is the working month's, so the document's name must be of that month too.
    const std::optional<QDate> data = DataZPola(k.txtdataKorekty);
    const std::optional<QDate> dzien = DataZPola(stan.data.DataListy);
    // The day may differ, the month and year may not: with a list date of 15-03-2024, 02-03-2024
    // passes and 02-04-2024 is refused. The length test demands the full ten-character form,
    // because the saved header and the titles cut the date by position.
    if (!data || !dzien || k.txtdataKorekty.trimmed().size() != 10 || data->year() != dzien->year() ||
        data->month() != dzien->month()) {
        Krytyczny(d, QStringLiteral("Data korekty musi być datą dd-mm-rrrr z miesiąca daty listy ") + stan.data.DataListy +
                         QStringLiteral(" !"),
                  QStringLiteral(" Popraw !"));
        return false;
    }
    const QString katalog = KatalogFirmy(stan);
    ZapisWieluPlikow zapis(katalog);
    // The optional step callback is set before the number is taken, the first operation on
    // `zapis`.
    if (punkt) zapis.ustawPunktKroku(punkt);
    // The step number advances with the work so that the error message can say where it stopped.
    int krok = 2;
    QString nazwa;
    try {
        // The number is drawn for the list date, while the file name below is built from the
        // correction date; the check above keeps both in one month.
        const PobranyNumer numer = PobierzNastepnyNumer(zapis, stan, RodzajNumeru::KorektaSprzedazy, stan.data.DataListy, krok);
        krok = 3;
        nazwa = NazwaPlikuFaktury(*data, numer.numer);
        const Sciezka plik = ZnajdzSciezkeTworzac(katalog, QStringLiteral("Rachunki\\") + nazwa);
        // A file of this name means the counter lags behind the documents. The method leaves
        // before ZapiszTabele and before the document is written, so the existing one is not
        // replaced.
        if (zapis.wez(plik, krok).istnieje()) {
            Krytyczny(d, QStringLiteral("Faktura ") + nazwa + QStringLiteral(" już istnieje - sprawdź stan licznika faktur !"),
                      QStringLiteral(" Błąd ! "));
            return false;
        }
        krok = 4;
        const QString pelnyNumer = k.LbMagazyn + u'/' + k.lbNrFaktury + u'/' + k.lbDataSprzedazy.mid(3, 2) + u'/' +
                                   k.lbDataSprzedazy.right(4);
        // Both texts begin with "Korekta"; the editor's reading of an invoice tests for that word
        // to set the issue date, so the beginning must stay.
        const QString adnotacja = (k.cmbTaxFree == u"Korekta TAX FREE" ? QStringLiteral("Korekta pozycji TAXFREE do f-ry ")
                                                                        : QStringLiteral("Korekta pozycji do faktury :")) +
                                  pelnyNumer + QStringLiteral(" z ") + k.lbDataSprzedazy;
        const int n = static_cast<int>(k.MSFlexGrid8.size());
        PlikKorektyPozycji f;
        NaglowekFaktury& h = f.naglowek;
        h.NrRekorduKlienta = Item::Liczba(static_cast<int>(k.NumerKlienta));
        const QString* kupujacy[] = {&k.lbNazwaFirmy, &k.lbImie,    &k.lbNip,    &k.lbKod,        &k.lbPoczta,
                                     &k.lbMiejscowosc, &k.lbUlica, &k.lbNumerDomu, &k.lbNrLokalu, &k.lbSkrot};
        for (int i = 0; i < 10; ++i) PoleRekordu(h, i + 2) = Item::Tekst(*kupujacy[i]);
        h.RodzajDokumentu = Item::Liczba(static_cast<int>(RodzajFaktury::rfVK));
        h.Telefon = Item::Tekst(QString());
        h.WplataCzesciowa = Item::Tekst(QString());
        h.Adnotacja = Item::Tekst(adnotacja);
        h.ZnacznikiFaktury = Item::Tekst(ZnacznikiKorekty(k.ZnacznikiFaktury, n, stan.tryby.VatOdBrutto));
        h.PlatnoscITermin = Item::Tekst(k.PlatnoscITermin);
        h.NumerFaktury = Item::Tekst(NumerDokumentuTekst(numer.numer));
        h.DataSprzedazy = Item::Tekst(k.txtdataKorekty);
        h.BlokOdbiorcy = Item::Tekst(QString());
        h.KodyJpk = Item::Tekst(KodyKorekty(k.KodyJpk, k.txtUzasadnienie));
        h.MagazynFaktury = Item::Tekst(k.LbMagazyn);
        for (int i = 0; i < n; ++i) {
            const WierszEdytora& jest = k.MSFlexGrid7[static_cast<std::size_t>(k.WierszeDoKorekty[static_cast<std::size_t>(i)] - 1)];
            // Both versions of a line get the same mark, made from the row number in the corrected
            // invoice, so they can be matched in the file.
            const QString znacznik = ZnacznikPozycjiKorekty(static_cast<int>(LiczbaNaPoczatku(QStringView(jest[K::NrKol]).trimmed(), Przecinek::JakKropka)));
            f.PozycjaJest.push_back(LiniaKorekty(jest, znacznik));
            f.PozycjaWinnoByc.push_back(LiniaKorekty(k.MSFlexGrid8[static_cast<std::size_t>(i)], znacznik));
        }
        ZapiszTabele(zapis, numer);
        zapis.zapisz(plik, NazwaTymczasowaDla(plik), ZapiszKorektePozycji(f));

        // The stock and takings of the decreases, in the order they were typed.
        krok = 5;
        // A correction without decreases, for example of prices alone, adds no goods records and
        // no takings lines.
        if (!k.zmniejszenia.empty()) {
            std::vector<Towar> towary;
            for (const auto& z : k.zmniejszenia) towary.push_back(TowarZmniejszenia(z, k));
            // The call returns the number of the first added record, and the takings lines count
            // on from it in the same order: with 120 first, the second decrease refers to 121.
            // Both loops must therefore run over the decreases in the same order.
            const long long pierwszy = DopiszTowaryKorekty(zapis, stan, towary, krok);
            krok = 6;
            std::vector<PozycjaUtargu> linie;
            for (std::size_t i = 0; i < k.zmniejszenia.size(); ++i)
                linie.push_back(UtargZmniejszenia(k.zmniejszenia[i], pierwszy + static_cast<long long>(i)));
            DopiszUtargKorekty(zapis, stan, linie, PlatnoscITermin::Rozpakuj(k.PlatnoscITermin).forma,
                               h.NumerFaktury.tekst(), krok);
        }
        krok = 7;
        zapis.zatwierdz();
        k.txtNrKorekty = QString::number(numer.numer);
    } catch (const Blad& b) {
        // A step recorded by the file writer takes precedence; when it reports 0, the local
        // counter is used.
        PokazBlad(d, b, zapis.krokBledu() ? zapis.krokBledu() : krok,
                  {.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                   .dopisek = WzorBledu::Dopisek::OpisNumeru});
        return false;
    }
    k.lbRok = k.lbDataSprzedazy.right(4);
    k.lbMiesiac = k.lbDataSprzedazy.mid(3, 2);
    // This message depends on the queued decreases, so it has to come before they are cleared.
    if (!k.zmniejszenia.empty())
        d.Komunikat(QStringLiteral("Zmiana zrealizowana !"), Przyciski::OK, Ikona::Informacja, QStringLiteral(" Zmiana ! "));
    // Once written, the decreases must leave the queue, or ZamknijKorektePozycji would ask about
    // them again.
    k.zmniejszenia.clear();
    d.Komunikat(QStringLiteral("Korekta zapisana "), Przyciski::OK, Ikona::Informacja, {});
    // From here on the application's current document is the new correction and no longer the
    // invoice it corrects.
    stan.dokument.PlikDokumentu = nazwa;
    // Turning the flag off prevents a second document from the same window, and also the choice of
    // further lines and changes of quantity.
    k.cmdZapiszKorekte = false;
    return true;
}

// Returns whether the window may close. Only queued decreases raise the question; `zapisano` may
// be null and otherwise tells whether the closing saved the correction.
bool ZamknijKorektePozycji(KorektaPozycjiRachunku& k, AppState& stan, Dialogs& d, bool* zapisano) {
    if (zapisano) *zapisano = false;
    if (k.zmniejszenia.empty()) return true;
    switch (d.Komunikat(QStringLiteral("Zmiany ilości nie są zapisane - towar nie wrócił do bazy. Zapisać korektę przed zamknięciem ?"),
                        Przyciski::TakNieAnuluj, Ikona::Pytanie, QStringLiteral("Koniec korekty pozycji"))) {
    case Odpowiedz::Tak: {
        const bool z = ZapiszKorektePozycji(k, stan, d);
        if (zapisano) *zapisano = z;
        // If the save is refused or fails, the window stays open with its decreases, so the user
        // can put the data right.
        return z;
    }
    // Declining drops the queued decreases and lets the window close without any stock move; the
    // remaining answer keeps both the window and the queue.
    case Odpowiedz::Nie: k.zmniejszenia.clear(); return true;
    default: return false;
    }
}
