// The purchase line correction: load, picks, edits, the difference and its view, the save and the closing
// (korekta_pozycji_zakupu.h).
#include "core/purchases/korekta_pozycji_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/purchases/edytor_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {
namespace K = KolumnaKorektyZakupu;
const QString kLf = QStringLiteral("\n");
// Checked before a pick is added, so the hundredth line is still accepted and the next one
// refused.
constexpr int kNajwiecejPozycji = 100;

// The plain text of an amount: shortest form, decimal comma.
// The signed text of a number: a blank in front of zero and positive numbers.
QString ZeZnakiem(double x) { return (x >= 0 ? QStringLiteral(" ") : QString()) + TekstLiczbyPojedynczej(static_cast<float>(x)); }
// A stored amount as the grid shows it: a bare number's point becomes a comma.
QString JakZapisana(const Item& pole) {
    // An item stored as text is shown exactly as it stands, so cells may hold either separator.
    // The code that reads them back therefore passes Przecinek::JakKropka.
    QString t = pole.tekst();
    return pole.jestLiczba() ? KropkaNaPrzecinek(t) : t;
}

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
}

Sciezka PlikKorygowanej(const AppState& stan, const QString& plik) {
    return ZnajdzSciezke(KatalogFirmy(stan), QString(QStringLiteral("Faktury\\") + plik));
}

// A "Jest" row from an invoice line.
WierszKorektyZakupu WierszJest(const PozycjaFakturyZakupu& l, const NaglowekFakturyZakupu& h, int nr,
                               const QString& dataListy) {
    // The amounts of the row are worked out again from quantity, price and rate; the stored net
    // and gross values of the line are not used. For 2 pieces at 10 and a rate of 23 the net is
    // 20, the VAT 4,60 and the gross 24,60. The VAT is rounded on its own before it is added.
    WierszKorektyZakupu w;
    w[K::Nr] = QString::number(nr);
    w[K::Nazwa] = l.Nazwa.tekst();
    w[K::CenaNetto] = JakZapisana(l.CenaNettoZakupu);
    w[K::Ilosc] = JakZapisana(l.Ilosc);
    const double p = LiczbaNaPoczatku(w[K::CenaNetto], Przecinek::JakKropka), q = LiczbaNaPoczatku(w[K::Ilosc], Przecinek::JakKropka);
    const float netto = ZaokraglijKwote(q * p);
    w[K::WarNetto] = TekstLiczbyPojedynczej(netto);
    w[K::Vat] = l.StawkaVat.tekst();
    w[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(netto + ZaokraglijKwote(netto * LiczbaNaPoczatku(w[K::Vat], Przecinek::JakKropka) / 100)));
    w[K::JMiary] = l.JednostkaMiary.tekst();
    w[K::CNetSprz] = JakZapisana(l.CenaNettoSprzedazy);
    const double s = LiczbaNaPoczatku(w[K::CNetSprz], Przecinek::JakKropka);
    // The margin is the sale price over the purchase price in percent: bought at 8 and sold at 10
    // gives " 25". A purchase price of zero or less gives " 0" instead of a division.
    w[K::Marza] = ZeZnakiem(p > 0 ? ZaokraglijKwote(s / p * 100 - 100) : 0.0f);
    w[K::CBrSprz] = JakZapisana(l.CenaBruttoSprzedazy);
    w[K::DataZakupu] = h.DataZakupu.tekst();
    w[K::GrRabat] = JakZapisana(l.CenaBruttoZakupu);
    w[K::PKWiU] = l.PKWiU.tekst();
    w[K::DataSprzed] = dataListy;
    w[K::NrFaktZakupu] = h.NumerFaktury.tekst();
    w[K::NrKatalogowy] = l.KodTowaru.tekst();
    w[K::Dostawca] = l.Kontrahent.tekst();
    w[K::NrTowaru] = l.Rozszerzenie.tekst();
    w[K::GrTowaru] = l.Grupa.tekst();
    return w;
}

// The row of "Jest" that a "Winno być" row was made from; nothing when its number names none.
const WierszKorektyZakupu* Jest(const KorektaPozycjiZakupu& k, std::size_t i) {
    // PozycjeDoKorekty runs parallel to MSFlexGrid8: entry i holds the number, counted from 1, of
    // the "Jest" row behind correction row i. Both range checks must pass before the number is
    // turned into an index.
    if (i >= k.PozycjeDoKorekty.size()) return nullptr;
    const int j = k.PozycjeDoKorekty[i];
    if (j < 1 || j > static_cast<int>(k.MSFlexGrid7.size())) return nullptr;
    return &k.MSFlexGrid7[static_cast<std::size_t>(j - 1)];
}

// ---- the edits of a "Winno być" row

bool KonczyEdycje(const std::optional<QString>& a) { return !a || a->isEmpty() || *a == u"0"; }

// An answer that must be a number: refused with a message when it is none.
std::optional<double> Liczba(Dialogs& d, const QString& a) {
    // The answer is trimmed for the test and for the conversion alike, and a point is taken as a
    // comma, so "12.5" and " 12,5 " give the same value.
    if (JestLiczbaRegionalna(a.trimmed(), Kropka::JakPrzecinek)) return LiczbaRegionalna(a.trimmed(), Kropka::JakPrzecinek);
    Krytyczny(d, QStringLiteral("Wpisana wartość \"") + a + QStringLiteral("\" nie jest liczbą - popraw !"),
              QStringLiteral(" Popraw !"));
    return std::nullopt;
}

// The margin for the net purchase price x: empty when x is 0.
QString Marza(double s, double x) { return x == 0 ? QString() : TekstLiczbyPojedynczej(ZaokraglijKwote(s / x * 100 - 100)); }

// The input box of an edit: "Poz." n "." name, the current value of the column and what to type, the title with
// " pozycja " n. The raw answer; nothing when it was cancelled.
std::optional<QString> Zapytaj(Dialogs& d, const WierszKorektyZakupu& r, int n, const QString& aktualna, int kolumna,
                               const QString& wpisz, const QString& tytul) {
    return d.Zapytaj(QStringLiteral("Poz.") + QString::number(n) + u'.' + r[K::Nazwa] + kLf + aktualna + r[kolumna] + kLf +
                         wpisz,
                     tytul + QStringLiteral(" pozycja ") + QString::number(n));
}
// The same for a number: "" and "0" end the edit, an answer that is no number is refused.
std::optional<double> ZapytajLiczbe(Dialogs& d, const WierszKorektyZakupu& r, int n, const QString& aktualna, int kolumna,
                                    const QString& wpisz, const QString& tytul) {
    const auto a = Zapytaj(d, r, n, aktualna, kolumna, wpisz, tytul);
    // The end test compares text, so only "" and "0" stop the edit. An answer such as "0,00" goes
    // on as the value zero, for which Marza returns an empty text instead of dividing.
    if (KonczyEdycje(a)) return std::nullopt;
    return Liczba(d, *a);
}

// The present name is offered as the default answer. An empty answer or "0" leaves the row as it
// was, and no amount depends on the name.
bool ZmienNazwe(WierszKorektyZakupu& r, int n, Dialogs& d) {
    const auto a = d.Zapytaj(QStringLiteral("Poz.") + QString::number(n) + QStringLiteral(".Aktualna nazwa towaru = ") +
                                 r[K::Nazwa] + kLf + QStringLiteral("Wpisz nową nazwę towaru maximum 3 linie!"),
                             QStringLiteral(" Zmiana nazwy towaru na korekcie faktury zakupu poz.") + QString::number(n),
                             r[K::Nazwa]);
    if (KonczyEdycje(a)) return false;
    r[K::Nazwa] = *a;
    return true;
}

// The unit prices stay and only the two values follow the new quantity. The gross value is
// quantity times the gross unit price, not net plus VAT: 3 pieces at 10 net and 12,30 gross give
// 30 and 36,90.
bool ZmienIlosc(WierszKorektyZakupu& r, int n, Dialogs& d) {
    const std::optional<double> x = ZapytajLiczbe(d, r, n, QStringLiteral("Aktualna ilość towaru = "), K::Ilosc,
                                                  QStringLiteral("Winno być "), QStringLiteral("Nowa ilość "));
    if (!x) return false;
    const float q = ZaokraglijKwote(*x);
    const double p = LiczbaNaPoczatku(r[K::CenaNetto], Przecinek::JakKropka), b = LiczbaNaPoczatku(r[K::CBrSprz], Przecinek::JakKropka);
    r[K::Ilosc] = TekstLiczbyPojedynczej(q);
    r[K::WarNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(q * p));
    r[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(q * b));
    return true;
}

// A new net price carries through the margin, the gross unit price and both values. With a price
// of 20, a rate of 23 and a quantity of 2, the VAT per piece is 4,60, the gross price 24,60, the
// net value 40 and the gross value 49,20.
bool ZmienCeneNetto(WierszKorektyZakupu& r, int n, Dialogs& d) {
    const std::optional<double> x =
        ZapytajLiczbe(d, r, n, QStringLiteral("Aktualna cena netto zakupu towaru = "), K::CenaNetto,
                      QStringLiteral("Wpisz poprawioną cenę netto zakupu towaru !"), QStringLiteral("Zmiana ceny netto zakupu towaru!"));
    if (!x) return false;
    const auto p = static_cast<float>(*x);
    const double q = LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka), rate = LiczbaNaPoczatku(r[K::Vat], Przecinek::JakKropka);
    const float v = ZaokraglijKwote(p * rate / 100);
    r[K::CenaNetto] = TekstLiczbyPojedynczej(p);
    r[K::Marza] = Marza(LiczbaNaPoczatku(r[K::CNetSprz], Przecinek::JakKropka), p);
    r[K::CBrSprz] = TekstLiczbyPojedynczej(p + v);
    r[K::WarNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(p * q));
    r[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote((static_cast<double>(p) + v) * q));
    return true;
}

// A rate answer: a number, or a rate text of the table (such as "zw" and "np").
bool StawkaPrzyjeta(const QString& a, const AppState& stan) {
    if (JestLiczbaRegionalna(a.trimmed(), Kropka::JakPrzecinek)) return true;
    const QString t = a.trimmed().toLower();
    if (t == u"zw" || t == u"np") return true;
    const auto& s = stan.parametry.StawkiVat;
    // The table of rates is searched with the answer exactly as typed, while "zw" and "np" above
    // are matched after trimming and in any letter case.
    return std::find(s.begin(), s.end(), a) != s.end();
}

// Uses the raw Zapytaj instead of ZapytajLiczbe because "0" is a valid rate here and must not end
// the edit. The net value does not depend on the rate, so only the rate, the margin and the gross
// value are written.
bool ZmienStawke(WierszKorektyZakupu& r, int n, const AppState& stan, Dialogs& d) {
    const auto a = Zapytaj(d, r, n, QStringLiteral("Aktualna stawka VAT = "), K::Vat, QStringLiteral("Wpisz poprawioną stawke VAT !"),
                           QStringLiteral("Zmiana stawki VAT!"));
    if (!a || a->isEmpty()) return false;
    if (!StawkaPrzyjeta(*a, stan)) {
        // Called only for its message: StawkaPrzyjeta has already found that the answer is no
        // number, so Liczba shows the refusal and its empty result is not needed.
        Liczba(d, *a);
        return false;
    }
    QString stawka = *a;
    // The rate is kept with a decimal point, whichever separator was typed.
    // WyliczRozniceKorektyZakupu groups by this text, so one spelling matters.
    PrzecinekNaKropke(stawka);
    const double p = LiczbaNaPoczatku(r[K::CenaNetto], Przecinek::JakKropka), q = LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka);
    r[K::Vat] = stawka;
    r[K::Marza] = Marza(LiczbaNaPoczatku(r[K::CNetSprz], Przecinek::JakKropka), p);
    r[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote((p + ZaokraglijKwote(p * LiczbaNaPoczatku(stawka, Przecinek::JakKropka) / 100)) * q));
    return true;
}

// Works backwards from the gross price: 123 at a rate of 23 gives a net price of 123 * 100 / 123 =
// 100. The gross value is taken from the typed price and not from the rounded net one, so the
// typed price times the quantity holds.
bool ZmienCeneBrutto(WierszKorektyZakupu& r, int n, Dialogs& d) {
    const std::optional<double> x =
        ZapytajLiczbe(d, r, n, QStringLiteral("Aktualna cena brutto towaru = "), K::CBrSprz,
                      QStringLiteral("Wpisz poprawioną cenę brutto towaru !"), QStringLiteral("Zmiana ceny brutto towaru!"));
    if (!x) return false;
    const double b = *x, q = LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka);
    const float p = ZaokraglijKwote(b * 100 / (LiczbaNaPoczatku(r[K::Vat], Przecinek::JakKropka) + 100));
    r[K::CBrSprz] = TekstLiczby(b);
    r[K::CenaNetto] = TekstLiczbyPojedynczej(p);
    r[K::Marza] = Marza(LiczbaNaPoczatku(r[K::CNetSprz], Przecinek::JakKropka), p);
    r[K::WarNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(p * q));
    r[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(b * q));
    return true;
}

// ---- the save

// An amount of a "Jest" cell negated, as a text with a decimal comma.
Item Ujemna(const QString& komorka) {
    // Zero is written as "0", so that no minus zero reaches the file. Unlike the amounts of the
    // minus invoice, the result is a text item.
    const double x = LiczbaNaPoczatku(komorka, Przecinek::JakKropka);
    return Item::Tekst(x == 0 ? QStringLiteral("0") : TekstLiczby(-x));
}

// A correction line: the corrected invoice's line with items 1 to 6 from the row, item 19 built.
PozycjaFakturyZakupu LiniaKorekty(PozycjaFakturyZakupu l, const WierszKorektyZakupu& w, int wiersz, bool jest) {
    // The line comes in by value, so every item not set here keeps what the corrected invoice had.
    // A "Jest" line takes back quantity and values with the sign turned, while its price stays
    // positive.
    l.Nazwa = Item::Tekst(w[K::Nazwa]);
    l.CenaNettoZakupu = Item::Tekst(w[K::CenaNetto]);
    l.StawkaVat = Item::Tekst(w[K::Vat]);
    if (jest) {
        l.Ilosc = Ujemna(w[K::Ilosc]);
        l.WartoscNetto = Ujemna(w[K::WarNetto]);
        l.WartoscBrutto = Ujemna(w[K::WarBrutto]);
    } else {
        l.Ilosc = Item::Tekst(w[K::Ilosc]);
        l.WartoscNetto = Item::Tekst(w[K::WarNetto]);
        l.WartoscBrutto = Item::Tekst(w[K::WarBrutto]);
        // In a "Winno być" row this cell starts as the net purchase price with VAT, put there by
        // the pick, so it is saved as the gross purchase price. A "Jest" row has the stored gross
        // sale price in the same cell, so the other branch leaves the item alone.
        l.CenaBruttoZakupu = Item::Tekst(w[K::CBrSprz]);
    }
    l.Rozszerzenie = Item::Tekst(RozszerzenieKorektyZakupu(wiersz, w[K::Vat]));
    return l;
}

// Carries no data because the user has already seen the message when it is thrown. The save
// catches it apart from Blad and returns false without a second message.
struct Odmowa {};
[[noreturn]] void Odmow(Dialogs& d, const QString& tekst, const QString& tytul = QStringLiteral(" Popraw !")) {
    Krytyczny(d, tekst, tytul);
    throw Odmowa{};
}

// The corrected invoice as it stands now, read under the save's hold.
PlikFakturyZakupu FakturaKorygowana(ZapisWieluPlikow& zapis, const Sciezka& plik, int krok) {
    const OdczytFakturyZakupu o = CzytajFaktureZakupu(zapis.wez(plik, krok).czytaj());
    if (o.urwany) BladUrwanegoPliku(plik);
    return o.faktura;
}

// The header is built new rather than copied, so an item not named here stays at its default. The
// supplier comes from the boxes in k, while payment form, term, currency and account come from the
// invoice as read during the save.
NaglowekFakturyZakupu NaglowekKorekty(const KorektaPozycjiZakupu& k, const NaglowekFakturyZakupu& f) {
    NaglowekFakturyZakupu h;
    const bool gotowka = ZakupZaGotowke(f.SposobPlatnosci.tekst());
    h.StatusZaplaty = Item::Tekst(QString(12, u' ') + (gotowka ? u'G' : u'P') + QString(10, u' '));
    // Box i belongs to header item i + 2, the same offset OtworzKorektePozycjiZakupu uses when it
    // fills them. Changing one loop without the other would shift the supplier's data.
    for (int i = 0; i < 10; ++i) PoleRekordu(h, i + 2) = Item::Tekst(k.dostawca[static_cast<std::size_t>(i)]);
    // Padded with blanks or cut, so the codes always take exactly 10 characters.
    h.KodyZakupu = Item::Tekst(f.KodyZakupu.tekst().leftJustified(10, u' ', true));
    const QString typ = k.List1.isEmpty() ? f.OpisDokumentu.tekst().left(3) : k.List1;
    h.OpisDokumentu = Item::Tekst(typ + QStringLiteral("Korekta pozycji fak:") + k.txtNrFaktKorygowanej + QStringLiteral(" z ") +
                        k.txtDataFakKoryg);
    h.Waluta = f.Waluta;
    h.KontoKontrahenta = f.KontoKontrahenta;
    // The proposed number has a blank in front from ZeZnakiem, so " 42" is saved as "42".
    h.NumerFaktury = Item::Tekst(k.txtNrKorekty.trimmed());
    h.DataZakupu = Item::Tekst(k.txtdataKorekty);
    h.SposobPlatnosci = f.SposobPlatnosci;
    h.TerminIWplyw = f.TerminIWplyw;
    return h;
}

const WzorBledu kBladZapisu{.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                            .dopisek = WzorBledu::Dopisek::OpisNumeru};

}  // namespace

// Builds a fixed layout of 66 characters: two for the row, two for the rate, " V" and 60 blanks.
// Row 7 with rate "23" starts " 723 V". Only the last two characters of each part are kept, so row
// 100 gives "00" and a rate of "5" gives " 5".
QString RozszerzenieKorektyZakupu(int wiersz, const QString& stawka) {
    return QString::number(wiersz).right(2).rightJustified(2, u' ') + stawka.right(2).rightJustified(2, u' ') +
           QStringLiteral(" V") + QString(60, u' ');
}

// Reads the invoice and fills the "Jest" grid and the labels. When the file cannot be read, the
// user is told and k comes back with otwarta not set by this method, the flag that picks and
// saving test first.
KorektaPozycjiZakupu OtworzKorektePozycjiZakupu(AppState& stan, const QString& plik, Dialogs& d) {
    KorektaPozycjiZakupu k;
    k.plik = plik;
    stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaZakupu;
    stan.wartosci.LicznikWierszy = 0;
    PlikFakturyZakupu f;
    try {
        if (!NazwaFakturyZakupu(plik)) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), plik);
        const Sciezka sciezka = PlikKorygowanej(stan, plik);
        const OdczytFakturyZakupu o = CzytajFaktureZakupu(sciezka);
        if (o.urwany) BladUrwanegoPliku(sciezka);
        f = o.faktura;
    } catch (const Blad& b) {
        Krytyczny(d, QStringLiteral("Nie można otworzyć faktury zakupu ") + plik + QStringLiteral(" - ") + b.opis() +
                         QStringLiteral(". Korekta pozycji niemożliwa !"),
                  QStringLiteral("Bład"));
        return k;
    }
    const NaglowekFakturyZakupu& h = f.naglowek;
    for (int i = 0; i < 10; ++i) k.dostawca[static_cast<std::size_t>(i)] = PoleRekordu(f.naglowek, i + 2).tekst();
    // Must run before the caption is put together, because the caption reads the supplier from
    // stan.kontrahent, which this call fills.
    PrzekazDostawce(stan, f);
    const PrzekazanieKontrahenta& s = stan.kontrahent;
    k.caption = QStringLiteral("Faktura zakupu nr ") + plik.left(11) + QStringLiteral(" od ") + s.NazwaKontrahenta + u' ' +
                s.NazwaKontrahentaCd + QStringLiteral(" NIP-") + s.NipKontrahenta;
    k.txtNrFaktKorygowanej = h.NumerFaktury.tekst();
    k.txtDataFakKoryg = h.DataZakupu.tekst();
    SumaKwot brutto;
    for (const PozycjaFakturyZakupu& l : f.pozycje) {
        // Each line overwrites this box and the labels below, so the last line's values remain. An
        // invoice without lines keeps the header's value in box 8 and leaves the labels unfilled.
        k.dostawca[8] = l.Kontrahent.tekst();
        k.etykiety = true;
        k.lbNrFaktury = l.NumerFaktury.tekst();
        k.lbSkrot = l.Kontrahent.tekst();
        // The counter was set to 0 above and gives the rows their numbers from 1. Later code finds
        // a "Jest" row as number minus 1, so the numbering must follow the grid order.
        stan.wartosci.LicznikWierszy = static_cast<qint16>(stan.wartosci.LicznikWierszy + 1);
        k.MSFlexGrid7.push_back(WierszJest(l, h, stan.wartosci.LicznikWierszy, stan.data.DataListy));
        brutto.dodaj(LiczbaNaPoczatku(k.MSFlexGrid7.back()[K::WarBrutto], Przecinek::JakKropka));
    }
    if (k.etykiety) {
        const QString data = h.DataZakupu.tekst();
        k.lbDataSprzedazy = data;
        k.lbNazwaFirmy = h.NazwaKontrahenta.tekst();
        k.lbImie = h.NazwaKontrahentaCd.tekst();
        k.lbKod = h.KodPoczta.tekst();
        k.lbPoczta = h.Miejscowosc.tekst();
        k.lbMiejscowosc = h.Miejscowosc.tekst();
        k.lbUlica = h.Ulica.tekst();
        k.lbNumerDomu = h.NrDomu.tekst();
        k.lbNrLokalu = h.NrLokalu.tekst();
        k.lbNip = h.Nip.tekst();
        k.lbSposobPlatnosci = h.SposobPlatnosci.tekst().left(14);
        // The first character of the purchase codes is the warehouse; a blank there means that
        // none is shown.
        const QString magazyn = h.KodyZakupu.tekst().left(1);
        if (!magazyn.isEmpty() && magazyn != u" ") k.lbMagazyn = magazyn;
        // Relies on the form dd-mm-yyyy: "05-03-2024" gives month "03" and year "2024".
        k.lbMiesiac = data.mid(3, 2);
        k.lbRok = data.right(4);
    }
    k.LbWartoscBrSprzF = FormatujLiczbe(brutto.wartosc(), u"#########0.00");
    // Only decides what the currency box shows. The saved correction takes the currency item from
    // the corrected invoice itself.
    k.cmbWalutaKL = h.Waluta.tekst() == u"EUR" ? QStringLiteral("EUR") : QStringLiteral("PLN");
    k.txtdataKorekty = stan.data.DataListy;
    k.otwarta = true;
    return k;
}

// Copies the selected "Jest" row into the correction after the user confirms its number. Every
// refusal comes before the first change to k, so a false result leaves the picks as they were.
bool WybierzPozycjeKorektyZakupu(KorektaPozycjiZakupu& k, AppState& stan, Dialogs& d) {
    const int w = stan.siatka.WierszSiatki;
    if (!k.otwarta || w < 1 || w > static_cast<int>(k.MSFlexGrid7.size())) {
        Krytyczny(d, QStringLiteral("Bład"));
        return false;
    }
    // The flag is cleared by a successful save, so no line can be added to a correction that is
    // already written.
    if (!k.cmdZapiszKorekte) return false;
    if (static_cast<int>(k.PozycjeDoKorekty.size()) >= kNajwiecejPozycji) {
        Krytyczny(d, QStringLiteral("Korekta może objąć najwyżej 100 pozycji !"), QStringLiteral("Bład"));
        return false;
    }
    const WierszKorektyZakupu& u = k.MSFlexGrid7[static_cast<std::size_t>(w - 1)];
    stan.wartosci.LicznikWierszy = static_cast<qint16>(LiczbaNaPoczatku(u[K::Nr], Przecinek::JakKropka));
    const auto a = d.Zapytaj(QStringLiteral("Wpisać pozycję ") + kLf + QString::number(w) + QStringLiteral(" do korety?") + kLf,
                             QStringLiteral("3"), QString::number(w));
    if (!a || a->isEmpty()) return false;
    // The answer must round to the selected row's number, so a different number cannot silently
    // pick another line.
    if (std::nearbyint(LiczbaNaPoczatku(*a, Przecinek::JakKropka)) != w) {
        Krytyczny(d, QStringLiteral("Wpisz numer wskazanej pozycji : ") + QString::number(w) + QStringLiteral(" !"),
                  QStringLiteral("Bład"));
        return false;
    }
    // One line may be picked only once: the save writes a reversed line for each entry of
    // PozycjeDoKorekty, so a duplicate would take the same line back twice.
    if (std::find(k.PozycjeDoKorekty.begin(), k.PozycjeDoKorekty.end(), w) != k.PozycjeDoKorekty.end()) {
        Krytyczny(d, QStringLiteral("Pozycja ") + QString::number(w) + QStringLiteral(" jest już w korekcie - popraw ją w tabeli poniżej !"),
                  QStringLiteral("Bład"));
        return false;
    }
    // This entry and the row pushed into MSFlexGrid8 below form a pair under one index. No return
    // may come between them, or every later correction row would be matched with the wrong line.
    k.PozycjeDoKorekty.push_back(w);
    k.txtdataKorekty = stan.data.DataListy;
    k.lbMagazynK = k.lbMagazyn;
    const double p = LiczbaNaPoczatku(u[K::CenaNetto], Przecinek::JakKropka), q = LiczbaNaPoczatku(u[K::Ilosc], Przecinek::JakKropka), r = LiczbaNaPoczatku(u[K::Vat], Przecinek::JakKropka);
    const float s = ZaokraglijKwote(LiczbaNaPoczatku(u[K::CNetSprz], Przecinek::JakKropka));
    WierszKorektyZakupu n = u;
    n[K::Nr] = QString::number(stan.wartosci.LicznikWierszy);
    n[K::CenaNetto] = TekstLiczby(p);
    n[K::Ilosc] = TekstLiczby(q);
    n[K::WarNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(q * p));
    // The rate text stays as it is, so that an exempt line ("zw") is not turned into a rate of 0.
    const float brutto = ZaokraglijKwote((r / 100 + 1) * p);
    // The gross unit price is rounded first and then multiplied: 10 at a rate of 23 gives 12,30,
    // and 3 pieces give 36,90.
    n[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(q * brutto));
    n[K::CNetSprz] = TekstLiczbyPojedynczej(s);
    // Without a positive purchase price the margin copied from the "Jest" row stays, which avoids
    // the division.
    if (p > 0) n[K::Marza] = FormatujLiczbe(ZaokraglijKwote(s / p * 100 - 100), u"#####0.00");
    n[K::CBrSprz] = TekstLiczbyPojedynczej(brutto);
    n[K::DataSprzed] = k.txtdataKorekty;
    n[K::IndexT].clear();
    k.MSFlexGrid8.push_back(n);
    try {
        // Only a proposal, asked for again at each pick. If it fails, the message is shown but the
        // picked line stays in the correction.
        k.txtNrKorekty = ZeZnakiem(PobierzNastepnyNumer(stan, RodzajNumeru::FakturaZakupu, FormaNumeru::Propozycja,
                                                        k.txtdataKorekty));
    } catch (const Blad&) {
        Krytyczny(d, QStringLiteral("Bład"));
    }
    if (LiczbaNaPoczatku(k.lbRoznica, Przecinek::JakKropka) > 0)
        k.lbSlownie = KwotaSlownie(FormatujLiczbe(LiczbaNaPoczatku(k.lbRoznica, Przecinek::JakKropka), u"#########0.00"), stan);
    return true;
}

// Row and column come from stan.pozycje, with rows counted from 1. Five columns have an edit; a
// different column changes nothing but still has the difference counted again. A cancelled or
// refused edit returns false and skips the recount.
bool ZmienPozycjeKorektyZakupu(KorektaPozycjiZakupu& k, AppState& stan, Dialogs& d) {
    const int n = stan.pozycje.WierszPozycji, kolumna = stan.pozycje.KolumnaPozycji;
    if (n < 1 || n > static_cast<int>(k.MSFlexGrid8.size())) return false;
    WierszKorektyZakupu& r = k.MSFlexGrid8[static_cast<std::size_t>(n - 1)];
    bool dalej = true;
    switch (kolumna) {
    case K::Nazwa: dalej = ZmienNazwe(r, n, d); break;
    case K::Ilosc: dalej = ZmienIlosc(r, n, d); break;
    case K::CenaNetto: dalej = ZmienCeneNetto(r, n, d); break;
    case K::Vat: dalej = ZmienStawke(r, n, stan, d); break;
    case K::CBrSprz: dalej = ZmienCeneBrutto(r, n, d); break;
    default: break;
    }
    if (!dalej) return false;
    RoznicaKorektyZakupu(k, stan);
    return true;
}

// Compares the gross values of the correction rows with those of the "Jest" rows they name. If the
// line was 36,90 and should be 24,60, the difference is -12,30 and the label says "Do Zwrotu !";
// zero counts as "Do Zapłaty !".
void RoznicaKorektyZakupu(KorektaPozycjiZakupu& k, AppState& stan) {
    SumaKwot winno, jest;
    for (std::size_t i = 0; i < k.MSFlexGrid8.size(); ++i) {
        winno.dodaj(LiczbaNaPoczatku(k.MSFlexGrid8[i][K::WarBrutto], Przecinek::JakKropka));
        const int j = static_cast<int>(LiczbaNaPoczatku(k.MSFlexGrid8[i][K::Nr], Przecinek::JakKropka));
        if (j >= 1 && j <= static_cast<int>(k.MSFlexGrid7.size()))
            jest.dodaj(LiczbaNaPoczatku(k.MSFlexGrid7[static_cast<std::size_t>(j - 1)][K::WarBrutto], Przecinek::JakKropka));
    }
    // The subtraction is done on the sums in grosze and divided by 100 only afterwards, which
    // keeps fractions out of the difference.
    const float roznica = ZaokraglijKwote(static_cast<double>(winno.grosze() - jest.grosze()) / 100);
    k.lbRoznica = TekstLiczbyPojedynczej(roznica);
    k.lbZwrot = roznica < 0 ? QStringLiteral("Do Zwrotu !") : QStringLiteral("Do Zapłaty !");
    // The amount in words is made without a sign; lbZwrot tells the direction.
    stan.wartosci.TekstKwotySlownie = FormatujLiczbe(std::fabs(static_cast<double>(roznica)), u"#########0.00");
    k.lbSlownie = KwotaSlownie(stan.wartosci.TekstKwotySlownie, stan);
}

// Sums net, VAT and gross per rate, once as invoiced and once as they should be. A net of 100
// moved from rate 23 to 8 falls into two blocks: the first totals -100, -23 and -123, the second
// 100, 8 and 108.
void WyliczRozniceKorektyZakupu(KorektaPozycjiZakupu& k) {
    struct Blok {
        QString stawka;
        double n = 0, v = 0, g = 0, n2 = 0, v2 = 0, g2 = 0;
    };
    std::vector<Blok> bloki;
    const auto blok = [&bloki](const QString& stawka) -> Blok& {
        // Rates are matched as text, so "8" and "8.0" would form separate blocks. Blocks keep the
        // order in which their rates first appear.
        for (Blok& b : bloki)
            if (b.stawka == stawka) return b;
        bloki.push_back({stawka});
        return bloki.back();
    };
    for (std::size_t i = 0; i < k.MSFlexGrid8.size(); ++i) {
        const WierszKorektyZakupu* jest = Jest(k, i);
        if (!jest) continue;
        const WierszKorektyZakupu& winno = k.MSFlexGrid8[i];
        Blok& a = blok((*jest)[K::Vat]);
        const double n = LiczbaNaPoczatku((*jest)[K::WarNetto], Przecinek::JakKropka), v = n * LiczbaNaPoczatku((*jest)[K::Vat], Przecinek::JakKropka) / 100;
        a.n += n;
        a.v += v;
        a.g += n + v;
        // This call may add a block and so move the vector's contents, after which the reference a
        // is no longer valid. All sums for a must therefore be finished before it.
        Blok& b = blok(winno[K::Vat]);
        const double n2 = LiczbaNaPoczatku(winno[K::WarNetto], Przecinek::JakKropka), v2 = n2 * LiczbaNaPoczatku(winno[K::Vat], Przecinek::JakKropka) / 100;
        b.n2 += n2;
        b.v2 += v2;
        b.g2 += n2 + v2;
    }
    // Cleared first, so that a repeated call replaces the view. Each rate then gives three rows:
    // the old amounts negated, the new ones and their difference.
    k.MSFlexGrid1.clear();
    for (const Blok& b : bloki) {
        k.MSFlexGrid1.push_back({b.stawka, TekstLiczby(-b.n), TekstLiczby(-b.v), TekstLiczby(-b.g)});
        k.MSFlexGrid1.push_back({b.stawka, TekstLiczby(b.n2), TekstLiczby(b.v2), TekstLiczby(b.g2)});
        k.MSFlexGrid1.push_back({QStringLiteral(" Ogółem "), TekstLiczby(b.n2 - b.n), TekstLiczby(b.v2 - b.v),
                                 TekstLiczby(b.g2 - b.g)});
    }
}

// Writes the correction as a new purchase invoice with its own number, together with the number
// table. Refusals and errors return false, and k is changed only after the commit, so the user can
// put things right and save again.
bool ZapiszKorektePozycjiZakupu(KorektaPozycjiZakupu& k, AppState& stan, Dialogs& d,
                                const ZapisWieluPlikow::PunktKroku& punkt) {
    if (!k.otwarta || !k.cmdZapiszKorekte) return false;
    int krok = 10;
    QString nazwa;
    // Declared outside the try block because the error handler asks it for the step that failed.
    // It is still null when the error comes before it is made, hence the test there.
    std::unique_ptr<ZapisWieluPlikow> zapis;
    try {
        if (k.PozycjeDoKorekty.empty())
            Odmow(d, QStringLiteral("Brak pozycji do korekty - wskaż pozycje faktury w tabeli \"Jest\" !"));
        const std::optional<QDate> data = DataZPola(k.txtdataKorekty);
        // The length is checked as well as the date itself, so a date in a shorter spelling is
        // refused too.
        if (!data || k.txtdataKorekty.size() != 10)
            Odmow(d, QStringLiteral("Data korekty musi być datą dd-mm-rrrr !"));
        const QString katalog = KatalogFirmy(stan);
        zapis = std::make_unique<ZapisWieluPlikow>(katalog);
        if (punkt) zapis->ustawPunktKroku(punkt);
        // A year without its table gets one from the numbering service.
        PobierzNastepnyNumer(stan, RodzajNumeru::FakturaZakupu, FormaNumeru::Propozycja, k.txtdataKorekty);
        // This number, taken within the save, decides the file name and the table. The number in
        // the header is the text of txtNrKorekty.
        const PobranyNumer numer = PobierzNastepnyNumer(*zapis, stan, RodzajNumeru::FakturaZakupu, k.txtdataKorekty, 10);
        krok = 20;
        nazwa = NazwaPlikuFakturyZakupu(*data, numer.numer);
        const Sciezka plik = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuFakturyZakupu(*data, numer.numer));
        krok = 30;
        // Any existing file under the new name stops the save, even an empty one, so no invoice is
        // overwritten.
        if (zapis->wez(plik, 30).istnieje())
            Odmow(d, QStringLiteral("Faktura o tym numerze ") + NumerDokumentuTekst(numer.numer) +
                         QStringLiteral(" już jest zapisana - sprawdź stan licznika zakupu !  "),
                  QStringLiteral(" Błąd ! "));
        const PlikFakturyZakupu stara = FakturaKorygowana(*zapis, PlikKorygowanej(stan, k.plik), 30);
        // The picks were made on the invoice as it was when opened, but the lines come from the
        // file read just now. A number past its end is refused before it can be used as an index.
        const auto linia = [&](int j) {
            if (j < 1 || j > static_cast<int>(stara.pozycje.size()))
                Odmow(d, QStringLiteral("Faktura ") + k.plik +
                             QStringLiteral(" zmieniła się od otwarcia korekty - otwórz korektę ponownie !"));
            return stara.pozycje[static_cast<std::size_t>(j - 1)];
        };
        krok = 40;
        PlikFakturyZakupu korekta;
        korekta.naglowek = NaglowekKorekty(k, stara.naglowek);
        krok = 50;
        // The lines as they should be come first, numbered from 1 in pick order. The reversed
        // lines follow in the same order but carry their line number from the corrected invoice.
        for (std::size_t i = 0; i < k.MSFlexGrid8.size(); ++i)
            korekta.pozycje.push_back(LiniaKorekty(linia(k.PozycjeDoKorekty[i]), k.MSFlexGrid8[i], static_cast<int>(i + 1), false));
        krok = 90;
        for (const int j : k.PozycjeDoKorekty)
            korekta.pozycje.push_back(LiniaKorekty(linia(j), k.MSFlexGrid7[static_cast<std::size_t>(j - 1)], j, true));
        ZapiszTabele(*zapis, numer);
        // Only the number table and the new invoice are handed over here; unlike the minus
        // invoice, this save does not rewrite the goods file.
        zapis->zapisz(plik, NazwaTymczasowaDla(plik), ZapiszFaktureZakupu(korekta));
        zapis->zatwierdz();
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        // A step recorded by the save itself is preferred; krok serves when there is none.
        PokazBlad(d, b, zapis && zapis->krokBledu() ? zapis->krokBledu() : krok, kBladZapisu);
        return false;
    }
    d.Komunikat(QStringLiteral("Korekta zapisana "), Przyciski::OK, Ikona::Informacja, {});
    stan.dokument.WybranaFakturaZakupu = nazwa;
    // Blocks a second save of the same correction, which would take another number, and also
    // further picks.
    k.cmdZapiszKorekte = false;
    return true;
}

// With the editor still open behind the correction, the purchase invoice stays the open document;
// otherwise none is. The line counter is reset in both cases.
void ZamknijKorektePozycjiZakupu(AppState& stan, bool edytorOtwarty) {
    stan.tryby.OtwartyDokument = edytorOtwarty ? StanDokumentu::sdFakturaZakupu : StanDokumentu::sdBrak;
    stan.pozycje.LicznikPozycji = 0;
}
