/*
 * Asks for a new name, net price, VAT rate or gross price of one corrected line and computes the
 * cells that depend on it. ZmienKomorkeKorekty picks the edit by column; each edit asks through
 * the dialog, leaves the row untouched if the answer is refused, and otherwise writes the cells
 * and returns true. A net price or a rate leads to the gross side through ZNetto, while a gross
 * price is worked back to the net. The invoice totals are not touched here, so a caller has to
 * renew them after a true result. The grids' headings, column widths and the settlement amount are
 * kept here too.
 */
#include "core/sales/edycja_korekty.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/dialogs.h"

#include <algorithm>
#include <cmath>

namespace {
namespace K = KolumnaEdytora;
const QString kLf = QStringLiteral("\n");


// The margin cell from a net unit price: empty without a purchase price.
QString Marza(double netto, const WierszEdytora& r) {
    // An empty or zero purchase price would mean a division by zero, so it gives an empty cell.
    // Otherwise the margin is a percentage on the purchase price: net 15 against 12 gives 25.
    const double zakup = LiczbaNaPoczatku(QStringView(r[K::CenNetZ]).trimmed(), Przecinek::JakKropka);
    return zakup == 0 ? QString() : TekstLiczbyPojedynczej(ZaokraglijKwote(netto / zakup * 100 - 100));
}

// Compares the text and parses nothing: besides a cancelled or empty answer only exactly "0"
// counts as zero.
bool PustaLubZero(const std::optional<QString>& a) { return !a || a->isEmpty() || *a == u"0"; }

// The prompt has three lines: the row and its name, the current value, and what to enter. No
// starting text is handed over, and a cancelled dialog comes back without a value.
std::optional<QString> Zapytaj(Dialogs& d, const WierszEdytora& r, int w, const QString& aktualna, int kolumna,
                               const QString& ostatnia, const QString& tytul) {
    return d.Zapytaj(PozycjaKorekty(w, r) + kLf + aktualna + r[kolumna] + kLf + ostatnia,
                     tytul + QStringLiteral(" pozycja ") + QString::number(w));
}

// Only the new correction's window offers the present name as the starting answer; the saved one
// shows it in the prompt alone. No amount depends on the name, so nothing is computed again.
bool ZmienNazwe(WierszEdytora& r, int w, OknoKorekty okno, Dialogs& d) {
    const std::optional<QString> a =
        okno == OknoKorekty::Nowa
            ? d.Zapytaj(QStringLiteral("Poz.") + QString::number(w) + QStringLiteral(".Aktualna nazwa towaru = ") + r[K::Nazwa] +
                            kLf + QStringLiteral("Wpisz nową nazwę towaru maximum 3 linie!"),
                        QStringLiteral(" Zmiana nazwy towaru na korekcie faktury sprzedaży poz.") + QString::number(w), r[K::Nazwa])
            : Zapytaj(d, r, w, QStringLiteral("Aktualna nazwa towaru = "), K::Nazwa,
                      QStringLiteral("Wpisz poprawioną nazwę towaru !"),
                      QStringLiteral("Zmiana nazwy towaru na korekcie sprzedaży sprzedaży!"));
    if (PustaLubZero(a)) return false;
    r[K::Nazwa] = *a;
    return true;
}

// The unit price from the net price: its VAT rounded to grosze added.
void ZNetto(WierszEdytora& r, float netto, double stawka, bool wartoscNetto) {
    // For net 10.55, rate 23 and quantity 3 the VAT of 2.4265 becomes 2.43 and the unit gross
    // 12.98. The net value is then 31.65 and the gross value 38.94.
    const double ilosc = LiczbaNaPoczatku(QStringView(r[K::Ilosc]).trimmed(), Przecinek::JakKropka);
    r[K::Marza] = Marza(netto, r);
    const float brutto = static_cast<float>(netto + static_cast<double>(ZaokraglijKwote(stawka * netto / 100)));
    r[K::CenBrSp] = TekstLiczbyPojedynczej(brutto);
    // Left out after a change of rate, since the net value does not depend on it.
    if (wartoscNetto) r[K::WarNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(ilosc * netto));
    // The gross value is the rounded unit gross times the quantity, not the net value with its
    // VAT, which would give 38.93 in the example above.
    r[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(ilosc * brutto));
}

bool ZmienCeneNetto(WierszEdytora& r, int w, OknoKorekty okno, Dialogs& d) {
    const auto a = Zapytaj(d, r, w, QStringLiteral("Aktualna cena netto towaru = "), K::CenNetSp,
                           QStringLiteral("Wpisz poprawioną cenę netto sprzedaży towaru !"),
                           QStringLiteral("Zmiana ceny netto sprzedaży towaru!"));
    if (PustaLubZero(a)) return false;
    // The price goes on in single precision, and the cell is rewritten from the number, so any
    // text after it in the answer is dropped.
    const float netto = static_cast<float>(LiczbaNaPoczatku(QStringView(*a).trimmed(), Przecinek::JakKropka));
    r[K::CenNetSp] = TekstLiczbyPojedynczej(netto);
    ZNetto(r, netto, StawkaKorekty(r[K::Vat], okno), true);
    return true;
}

// Keeps the net price and moves the gross side to the new rate. The row is written only after the
// rate has been found in the table.
bool ZmienStawke(WierszEdytora& r, int w, OknoKorekty okno, const AppState& stan, Dialogs& d) {
    const auto a = Zapytaj(d, r, w, QStringLiteral("Aktualna stawka VAT = "), K::Vat,
                           QStringLiteral("Wpisz poprawioną stawke VAT !"), QStringLiteral("Zmiana stawki VAT!"));
    // "0" is a valid rate, so the zero test used for the prices must not be applied here.
    if (!a || a->isEmpty()) return false;
    // Only a rate of the rate table: "zw" and "np" are its texts of rate 0.
    const auto& stawki = stan.parametry.StawkiVat;
    // The answer has to match a table entry character for character; it is neither trimmed nor
    // read as a number first, so "23%" does not match "23".
    if (std::find(stawki.begin(), stawki.end(), *a) == stawki.end()) {
        d.Komunikat(QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                    Ikona::Krytyczna, QStringLiteral("Musisz wpisać stawkę z Instalacyjne>STAWKI"));
        return false;
    }
    r[K::Vat] = *a;
    ZNetto(r, static_cast<float>(LiczbaNaPoczatku(QStringView(r[K::CenNetSp]).trimmed(), Przecinek::JakKropka)), StawkaKorekty(*a, okno), false);
    return true;
}

bool ZmienCeneBrutto(WierszEdytora& r, int w, OknoKorekty okno, Dialogs& d) {
    const auto a = Zapytaj(d, r, w, QStringLiteral("Aktualna cena brutto towaru = "), K::CenBrSp,
                           QStringLiteral("Wpisz poprawioną cenę brutto towaru !"), QStringLiteral("Zmiana ceny brutto towaru!"));
    if (PustaLubZero(a)) return false;
    const float brutto = static_cast<float>(LiczbaNaPoczatku(QStringView(*a).trimmed(), Przecinek::JakKropka));
    const double ilosc = LiczbaNaPoczatku(QStringView(r[K::Ilosc]).trimmed(), Przecinek::JakKropka);
    r[K::CenBrSp] = TekstLiczbyPojedynczej(brutto);
    // The net is taken out of the gross and rounded per unit: 100.00 at rate 23 gives 81.30. With
    // quantity 2 the net value is then 162.60 and the gross value 200.00.
    const float netto = ZaokraglijKwote(static_cast<double>(brutto) * 100 / (StawkaKorekty(r[K::Vat], okno) + 100));
    r[K::CenNetSp] = TekstLiczbyPojedynczej(netto);
    r[K::Marza] = Marza(netto, r);
    r[K::WarNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(ilosc * netto));
    r[K::WarBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(ilosc * brutto));
    return true;
}
}  // namespace

// Blanks and capitals do not matter, so " ZW" is also rate 0. "8,5" gives 8.5 in the new
// correction's window but 8 in the saved one's, so `okno` must be the window the row belongs to.
double StawkaKorekty(const QString& vat, OknoKorekty okno) {
    const QString s = vat.trimmed().toLower();
    if (s.isEmpty() || s == u"zw" || s == u"np" || s == u"0") return 0;
    return okno == OknoKorekty::Nowa ? LiczbaNaPoczatku(QStringView(s).trimmed(), Przecinek::JakKropka) : LiczbaNaPoczatku(s, Przecinek::KonczyLiczbe);
}

QString PozycjaKorekty(int w, const WierszEdytora& r) {
    return QStringLiteral("Poz.") + QString::number(w) + u'.' + r[K::Nazwa];
}

// For any other column, the quantity included, it returns false without asking anything.
bool ZmienKomorkeKorekty(WierszEdytora& r, int w, int kolumna, OknoKorekty okno, const AppState& stan, Dialogs& d) {
    switch (kolumna) {
    case K::Nazwa: return ZmienNazwe(r, w, okno, d);
    case K::CenNetSp: return ZmienCeneNetto(r, w, okno, d);
    case K::Vat: return ZmienStawke(r, w, okno, stan, d);
    case K::CenBrSp: return ZmienCeneBrutto(r, w, okno, d);
    default: return false;
    }
}

// The sign is lost here, so the caller must tell a refund from a payment by `roznica` itself.
QString KwotaDoRozliczenia(double roznica) { return FormatujLiczbe(std::fabs(roznica), u"#########0.00"); }

// Both lists are built once and live as long as the program, so the reference stays valid. The
// order must follow the column numbers of KolumnaEdytora.
const QStringList& NaglowkiKorekty(bool dolna) {
    static const QStringList gorna = {QStringLiteral("Nr.kol"), QStringLiteral("Nazwa towaru- usługi"), QStringLiteral("CenaNetto"),
                                      QStringLiteral("Ilość "), QStringLiteral("WarNetto"), QStringLiteral(" VAT"),
                                      QStringLiteral("WarBrutto"), QStringLiteral("J.Miary"), QStringLiteral("CNetZak."),
                                      QStringLiteral("Marża"), QStringLiteral("CBrSprz"), QStringLiteral("DataZakupu"),
                                      QStringLiteral("Gr.Rabat"), QStringLiteral(" P K W i U"), QStringLiteral("DataSprzed"),
                                      QStringLiteral("NrFakt.Zakupu"), QStringLiteral("Nr.Katalogowy"), QStringLiteral(" Dostawca    "),
                                      QStringLiteral("Nr.Towaru"), QStringLiteral("GR.Towaru")};
    // A copy of the upper list with two headings replaced; the upper list must therefore be set up
    // before it.
    static const QStringList nizsza = [] {
        QStringList l = gorna;
        l[K::NrKol] = QStringLiteral("Nr.poz");
        l[K::CenNetSp] = QStringLiteral("CNetto");
        return l;
    }();
    return dolna ? nizsza : gorna;
}

// A column outside the grid gets width 0. The lower grid widens the net value from 1000 to 1100
// and narrows the PKWiU from 1300 to 1100.
int SzerokoscKolumnyKorekty(int kolumna, bool dolna) {
    static const int szerokosci[K::Liczba] = {600,  4000, 1000, 800,  1000, 500,  1000, 800,  1000, 1000,
                                              1000, 1000, 800,  1300, 1100, 1200, 2500, 1500, 1200, 1200};
    if (kolumna < 0 || kolumna >= K::Liczba) return 0;
    if (dolna && kolumna == K::WarNetto) return 1100;
    if (dolna && kolumna == K::PKWiU) return 1100;
    return szerokosci[kolumna];
}
