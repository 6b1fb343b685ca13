/*
 * Turns the entries of a saved month book into the JPK_VAT file. Each entry is tested as a sales
 * row and as a purchase row, its amounts are computed in whole grosze, and the rows are then
 * numbered and written as XML lines. CzesciCialaJpkVat does this in two threaded passes with a
 * serial step between them, because a row's number and the control sums depend on the runs before
 * it. WykonajJpkVat wraps this in the user's command: period, purpose, firm data, template head,
 * book, body and file, in that order, with nothing saved if a step refuses.
 */
#include "core/jpk/jpk_vat.h"

#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/clock.h"
#include "core/ports/dialogs.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The steps the error box names.
namespace Krok {
// The same four numbers are used by the steps in ksiega_jpk.cpp. They reach the user through
// PokazBlad, so renumbering them changes what the error box says.
constexpr int Przygotowanie = 3, Szablon = 5, Cialo = 6, Zapis = 9;
}

// The longest texts of the schema: party names, addresses and document numbers; tax numbers; the firm's name.
constexpr int kTekst = 256, kNumer = 30, kNazwaFirmy = 240;
// The document dates the schema takes.
const QDate kNajwczesniejsza(2006, 1, 1), kNajpozniejsza(2030, 1, 1);

using Grosze = std::int64_t;

// Reads the amount from the field's raw bytes with a decimal comma taken as a point, so "12,50"
// and "12.50" give the same number. The result is in zlotys and unrounded.
double Kwota(const WpisKsiegi& w, int pole) { return LiczbaNaPoczatku(w.pole(pole).wartoscBajty(), Przecinek::JakKropka); }
// Whole grosze are used for sums and for tests against zero, so that binary fractions cannot leave
// a tiny remainder that looks like an amount.
Grosze Zaokraglona(const WpisKsiegi& w, int pole) { return GroszeKwoty(Kwota(w, pole)); }
// The VAT of one rate on one field: the net times the fraction, rounded to grosze.
Grosze Vat(const WpisKsiegi& w, int pole, double ulamek) { return GroszeKwoty(Kwota(w, pole) * ulamek); }
// Half of a rounded VAT, rounded to grosze again.
Grosze Polowa(Grosze vat) { return GroszeKwoty(static_cast<double>(vat) / 200.0); }
// The text comes untrimmed; callers that compare it with a keyword, as for fields 6 and 33, trim
// it themselves.
QString Tekst(const WpisKsiegi& w, int pole) { return w.pole(pole).tekst(); }

// True when fields 18 to 29 (the net of every rate of both groups) add up to nothing.
bool BezStawek(const WpisKsiegi& w) {
    // This is a signed sum, not a test of each field: a net of 100,00 in one field and -100,00 in
    // another also counts as nothing, and the entry then gives no row.
    Grosze suma = 0;
    for (int n = 18; n <= 29; ++n) suma += Zaokraglona(w, n);
    return suma == 0;
}

// The dates of a row: the entry's day in the period, and the document's date or the entry's when it has none.
struct DatyWiersza {
    QByteArray wpisu, dokumentu;
};
// Both dates are settled here, so Glowa needs no fallback of its own. The entry's date is built
// from the day in field 2 and the period's year and month; the book's own month is not consulted.
DatyWiersza Daty(const WpisKsiegi& w, const OkresJpk& okres) {
    DatyWiersza d;
    const std::optional<int> dzien = LiczbaCalkowita(Tekst(w, 2));
    // A day that is no number becomes 0, which QDate treats as invalid, just like day 30 in
    // February. Both cases fall back to the first day of the period on the next line.
    const QDate data(okres.pierwszyDzien.year(), okres.pierwszyDzien.month(), dzien.value_or(0));
    d.wpisu = DataXml(data.isValid() ? data : okres.pierwszyDzien);
    d.dokumentu = DataKsiegiXml(Tekst(w, 14));
    if (!d.dokumentu.isEmpty()) {
        const QDate dokument = QDate::fromString(QString::fromLatin1(d.dokumentu), Qt::ISODate);
        // The two limits themselves are accepted. A date outside them is dropped rather than
        // refused, so a document dated 2005-12-31 is written with the entry's date instead.
        if (dokument < kNajwczesniejsza || dokument > kNajpozniejsza) d.dokumentu.clear();
    }
    if (d.dokumentu.isEmpty()) d.dokumentu = d.wpisu;
    return d;
}

// The party's tax number cleaned, or "brak" for the texts that mean none.
QByteArray NumerStrony(const WpisKsiegi& w, bool zeroToBrak) {
    // The texts meaning no number are compared before cleaning, since OczyscNip changes the string
    // in place. A lone "0" counts as none only in the sales register; for a purchase it goes on to
    // be cleaned and written.
    QString nip = Tekst(w, 17);
    if (nip.isEmpty() || nip == u" " || (zeroToBrak && nip == u"0")) return QByteArrayLiteral("brak");
    OczyscNip(nip);
    return TekstXmlWymagany(nip, kNumer);
}

void ElementKwoty(LinieXml& l, const char* nazwa, Grosze kwota) { l.element(8, nazwa, KwotaXmlZZerem(kwota)); }

// One sales row's amounts and whether it is written at all.
struct KwotySprzedazy {
    // Amounts are in grosze and named after the K_ elements they fill. The zero defaults matter:
    // the intra-Community branch sets K21 alone and relies on the others staying 0.
    Grosze K10 = 0, K13 = 0, K15 = 0, K16 = 0, K17 = 0, K18 = 0, K19 = 0, K20 = 0, K21 = 0;
};

// Decides whether an entry is a sale and spreads its nets over the boxes. Fields 18 to 23 and 24
// to 29 are two groups with the same rate order, so each box adds a field and the one six places
// later. An empty result means the entry gets no sales row and takes no number.
std::optional<KwotySprzedazy> Sprzedaz(const WpisKsiegi& w, const StawkiJpkVat& s) {
    const QString rodzaj = Tekst(w, 6).trimmed();
    const bool korTaxFree = rodzaj == u"KorTAXFREE";
    // A KorTAXFREE entry is judged by its field 22 net instead of field 7, so it can enter the
    // sales register even when field 7 is zero.
    const Grosze sprzedaz = korTaxFree ? Zaokraglona(w, 22) : Zaokraglona(w, 7);
    if (sprzedaz + Zaokraglona(w, 8) == 0 || BezStawek(w)) return std::nullopt;
    KwotySprzedazy k;
    if (rodzaj == u"SprzedFaktWDT" && sprzedaz != 0) {
        // An intra-Community supply: its 0 % net alone, outside the output tax.
        k.K21 = Zaokraglona(w, 18) + Zaokraglona(w, 24);
        return k;
    }
    k.K10 = Zaokraglona(w, 23) + Zaokraglona(w, 29);
    k.K13 = Zaokraglona(w, 18) + Zaokraglona(w, 24);
    k.K15 = Zaokraglona(w, 19) + Zaokraglona(w, 25);
    // VAT is rounded for each field before adding. Nets of 0,12 in fields 19 and 25 at 5 % give
    // 0,006 each, rounded to 1 grosz, so K16 is 2 grosze; rounding their joint VAT of 0,012 would
    // give 1.
    k.K16 = Vat(w, 19, s.C) + Vat(w, 25, s.C);
    k.K17 = Zaokraglona(w, 20) + Zaokraglona(w, 26);
    k.K18 = Vat(w, 20, s.B) + Vat(w, 26, s.B);
    // The former 22 % joins the 22 % or 23 % boxes.
    k.K19 = Zaokraglona(w, 22) + Zaokraglona(w, 28) + Zaokraglona(w, 21) + Zaokraglona(w, 27);
    // Fields 21 and 27 use the fixed 0.22 because the rate set holds no slot for it; their VAT
    // must not follow s.A when that rate is changed.
    k.K20 = Vat(w, 22, s.A) + Vat(w, 28, s.A) + Vat(w, 21, 0.22) + Vat(w, 27, 0.22);
    return k;
}

// The element names of a row's head, in their order: the row tag, the number, the party's tax number, name and
// address, the document, its date and the entry's date.
struct GlowaWiersza {
    // The tables below fill these members by position. Swapping two names here without swapping
    // them there would compile and put values under the wrong elements.
    const char *wiersz, *lp, *nr, *nazwa, *adres, *dowod, *dataDokumentu, *dataWpisu;
    bool zeroToBrak;  // a party number "0" written "brak"
};
constexpr GlowaWiersza kGlowaSprzedazy = {"    <tns:SprzedazWiersz>", "tns:LpSprzedazy", "tns:NrKontrahenta",
                                          "tns:NazwaKontrahenta", "tns:AdresKontrahenta", "tns:DowodSprzedazy",
                                          "tns:DataWystawienia", "tns:DataSprzedazy", true};
constexpr GlowaWiersza kGlowaZakupu = {"    <tns:ZakupWiersz>", "tns:LpZakupu", "tns:NrDostawcy", "tns:NazwaDostawcy",
                                       "tns:AdresDostawcy", "tns:DowodZakupu", "tns:DataZakupu", "tns:DataWplywu", false};

// Writes the part common to both registers and leaves the row element open; WierszSprzedazy or
// WierszZakupu must add the amounts and the closing tag. The number lp is supplied by the caller
// and is not checked here.
void Glowa(LinieXml& l, const GlowaWiersza& g, const WpisKsiegi& w, std::int64_t lp, const OkresJpk& okres) {
    const DatyWiersza daty = Daty(w, okres);
    l.linia(g.wiersz);
    l.element(8, g.lp, LiczbaXml(lp));
    l.element(8, g.nr, NumerStrony(w, g.zeroToBrak));
    l.element(8, g.nazwa, TekstXmlWymagany(Tekst(w, 4), kTekst));
    l.element(8, g.adres, TekstXmlWymagany(Tekst(w, 5), kTekst));
    l.element(8, g.dowod, TekstXmlWymagany(Tekst(w, 3), kTekst));
    l.element(8, g.dataDokumentu, daty.dokumentu);
    l.element(8, g.dataWpisu, daty.wpisu);
}

// Elements go out in ascending K_ order from K_10 to K_39. Boxes this program does not fill are
// written as zeros rather than left out.
void WierszSprzedazy(LinieXml& l, const WpisKsiegi& w, const KwotySprzedazy& k, std::int64_t lp, const OkresJpk& okres) {
    Glowa(l, kGlowaSprzedazy, w, lp, okres);
    ElementKwoty(l, "tns:K_10", k.K10);
    ElementKwoty(l, "tns:K_11", 0);
    ElementKwoty(l, "tns:K_12", 0);
    ElementKwoty(l, "tns:K_13", k.K13);
    ElementKwoty(l, "tns:K_14", 0);
    ElementKwoty(l, "tns:K_15", k.K15);
    ElementKwoty(l, "tns:K_16", k.K16);
    ElementKwoty(l, "tns:K_17", k.K17);
    ElementKwoty(l, "tns:K_18", k.K18);
    ElementKwoty(l, "tns:K_19", k.K19);
    ElementKwoty(l, "tns:K_20", k.K20);
    ElementKwoty(l, "tns:K_21", k.K21);
    // The 18 names run from K_22 to K_39 and are built once. Rows are written on several threads,
    // and C++ guarantees that a local static is initialised by one of them while the others wait.
    static const std::array<QByteArray, 18> kZera = [] {
        std::array<QByteArray, 18> z;
        for (int i = 0; i < 18; ++i) z[static_cast<std::size_t>(i)] = "tns:K_" + QByteArray::number(22 + i);
        return z;
    }();
    for (const QByteArray& nazwa : kZera) l.element(8, nazwa, "0");
    l.linia("    </tns:SprzedazWiersz>");
}

// One purchase row's amounts: the fixed-asset purchase and its VAT, the other net and VAT.
struct KwotyZakupu {
    // K43 and K44 belong to fixed assets, K45 and K46 to other purchases; WierszZakupu writes all
    // four even when zero.
    Grosze K43 = 0, K44 = 0, K45 = 0, K46 = 0;
};

// Accepts what Sprzedaz leaves: fields 7 and 8 must cancel out to zero and the kind must not be
// KorTAXFREE. The two tests exclude each other, so an entry gives at most one row in the whole
// file.
std::optional<KwotyZakupu> Zakup(const WpisKsiegi& w, const StawkiJpkVat& s) {
    const QString rodzaj = Tekst(w, 6).trimmed();
    if (rodzaj == u"KorTAXFREE" || Zaokraglona(w, 7) + Zaokraglona(w, 8) != 0 || BezStawek(w)) return std::nullopt;
    // The mark "50" in field 33 halves only the VAT at rate A. With a net of 100,00 in field 22 at
    // 23 %, vatA is 2300 grosze and 1150 are counted; VAT at the other rates is taken whole.
    const bool polowa = Tekst(w, 33).trimmed() == u"50";
    // Goods: the first rate group.
    Grosze towary = 0, vatTowarow = 0;
    // The two correction kinds take their goods net from field 22, so they enter this branch even
    // when field 9 is zero.
    const bool korekta = rodzaj == u"KorZakupVAT" || rodzaj == u"KorPozZakVAT";
    if (korekta || Zaokraglona(w, 9) != 0) {
        towary = korekta ? Zaokraglona(w, 22) : Zaokraglona(w, 9);
        const Grosze vatA = Vat(w, 22, s.A);
        vatTowarow = Vat(w, 19, s.C) + Vat(w, 20, s.B) + Vat(w, 21, 0.22) + (polowa ? Polowa(vatA) : vatA);
    }
    // Costs and fixed assets: the second rate group.
    Grosze koszty = 0, vatKosztow = 0;
    // The four cost fields are added first and rounded once, so the net of the group carries a
    // single rounding. Costs that cancel out to zero bring neither net nor VAT.
    const double sumaKosztow = Kwota(w, 10) + Kwota(w, 11) + Kwota(w, 12) + Kwota(w, 13);
    if (GroszeKwoty(sumaKosztow) != 0) {
        koszty = GroszeKwoty(sumaKosztow);
        const Grosze vatA = Vat(w, 28, s.A);
        vatKosztow = Vat(w, 25, s.C) + Vat(w, 26, s.B) + Vat(w, 27, 0.22) + (polowa ? Polowa(vatA) : vatA);
    }
    KwotyZakupu k;
    // Only a positive field 11 makes a fixed-asset row; a zero or negative one goes with the other
    // costs into K_45 and K_46.
    if (Zaokraglona(w, 11) > 0) {
        // A fixed-asset row: the cost group is the fixed asset; the goods group, if any, stays in K_45 and K_46.
        k.K43 = Zaokraglona(w, 11);
        k.K44 = vatKosztow;
        k.K45 = towary;
        k.K46 = vatTowarow;
    } else {
        k.K45 = towary + koszty;
        k.K46 = vatTowarow + vatKosztow;
    }
    return k;
}

// Amounts here are formatted by KwotaXml, while sales rows use KwotaXmlZZerem through
// ElementKwoty; keep the two apart when changing either register.
void WierszZakupu(LinieXml& l, const WpisKsiegi& w, const KwotyZakupu& k, std::int64_t lp, const OkresJpk& okres) {
    Glowa(l, kGlowaZakupu, w, lp, okres);
    l.element(8, "tns:K_43", KwotaXml(k.K43));
    l.element(8, "tns:K_44", KwotaXml(k.K44));
    l.element(8, "tns:K_45", KwotaXml(k.K45));
    l.element(8, "tns:K_46", KwotaXml(k.K46));
    for (const char* nazwa : {"tns:K_47", "tns:K_48", "tns:K_49", "tns:K_50"}) l.element(8, nazwa, "0");
    l.linia("    </tns:ZakupWiersz>");
}

// The e-mail line only for an address the schema takes.
bool EmailWSchemie(const QString& email) {
    // The address must end in a dot and two to five letters, so one ending in ".pl" passes and one
    // ending in ".online" does not. The \A and \z anchors also refuse a trailing line break.
    static const QRegularExpression wzor(
        QStringLiteral(R"(\A([a-zA-Z0-9_\-\.]+)@([a-zA-Z0-9_\-\.]+)\.([a-zA-Z]{2,5})\z)"));
    return email.size() >= 5 && email.size() <= 50 && wzor.match(email).hasMatch();
}

}  // namespace

// Holds only data for the shared prompt, head and file functions. The period is six digits, year
// first: "201803" gives Tymcza201803.xml and JPK_VAT201803.xml. The prompt mentions 3, but only 1
// and 2 are allowed purposes.
PisarzJpk PisarzJpkVat(const QString& okres) {
    PisarzJpk p;
    p.nazwa = QStringLiteral("JPK_VAT");
    p.pytanie = QStringLiteral("Podaj cel złozenia deklaracji 1.Złozenie 2.Korekta 3.Rezygnacja ");
    p.tytulPytania = QStringLiteral("Cel złożenia deklaracji VAT_JPK ");
    p.dozwoloneCele = {QStringLiteral("1"), QStringLiteral("2")};
    p.bladCelu = QStringLiteral("Błędnie wpisano cel złożenia !");
    p.tytulBleduCelu = QStringLiteral("Popraw !");
    p.szablon = QStringLiteral("Schemat_JPK_VAT2018.xml");
    p.folderWyjscia = QStringLiteral("JPK_VAT");
    p.plikTymczasowy = QStringLiteral("Tymcza") + okres + QStringLiteral(".xml");
    p.plikKoncowy = QStringLiteral("JPK_VAT") + okres + QStringLiteral(".xml");
    p.ostatniaLinia = 16;
    return p;
}

// Replaces all three default rates with the firm's parameters, so the defaults of StawkiJpkVat
// apply only to a caller that builds the set itself.
StawkiJpkVat StawkiJpkVatFirmy(const AppState& stan) {
    StawkiJpkVat s;
    s.A = UlamekDziesietny(stan.parametry.UlamekVatA);
    s.B = UlamekDziesietny(stan.parametry.UlamekVatB);
    s.C = UlamekDziesietny(stan.parametry.UlamekVatC);
    return s;
}

// Appends to whatever linie already holds. The piece sizes are added up first so that the buffer
// grows once.
void CialoJpkVat(const std::vector<WpisKsiegi>& wpisy, const OkresJpk& okres, const StawkiJpkVat& stawki, LinieXml& linie) {
    const std::vector<QByteArray> czesci = CzesciCialaJpkVat(wpisy, okres, stawki);
    qsizetype bajtow = 0;
    for (const QByteArray& c : czesci) bajtow += c.size();
    linie.rezerwuj(linie.tresc().size() + bajtow);
    for (const QByteArray& c : czesci) linie.dopisz(c);
}

namespace {
// What one run of entries gives: the amounts of each entry's sales and purchase row (none when it has no such
// row), the first error of each register, and then the run's rows as lines.
struct BiegJpkVat {
    // Both vectors are indexed by the entry's offset within its run, not by its place in the book.
    std::vector<std::optional<KwotySprzedazy>> sprzedaz;
    std::vector<std::optional<KwotyZakupu>> zakupy;
    std::optional<Blad> bladSprzedazy, bladZakupu;
    std::int64_t wierszySprzedazy = 0, wierszyZakupu = 0;
    QByteArray linieSprzedazy, linieZakupu;
};
}  // namespace

std::vector<QByteArray> CzesciCialaJpkVat(const std::vector<WpisKsiegi>& wpisy, const OkresJpk& okres,
                                          const StawkiJpkVat& stawki) {
    // The entries in runs on a few threads, which only read them: first each row's amounts, then, numbered on
    // from the runs before, the rows' lines.
    constexpr std::size_t kWpisowBiegu = 1024;
    // Rounds up, so 2500 entries make three runs: 0 to 1023, 1024 to 2047 and 2048 to 2499. An
    // empty book makes none, and only the closing line is produced.
    const std::size_t biegow = (wpisy.size() + kWpisowBiegu - 1) / kWpisowBiegu;
    std::vector<BiegJpkVat> biegi(biegow);
    const auto wpisyBiegu = [&](std::size_t r) {
        return std::pair(r * kWpisowBiegu, std::min(wpisy.size(), (r + 1) * kWpisowBiegu));
    };
    // Each run writes only to its own element of biegi, which was sized beforehand, so the threads
    // need no lock. Errors are kept in the run instead of being thrown here, so which one is
    // reported does not depend on thread timing.
    NaWatkach(biegow, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t r = od; r < do_; ++r) {
            BiegJpkVat& b = biegi[r];
            const auto [pierwszy, ostatni] = wpisyBiegu(r);
            b.sprzedaz.resize(ostatni - pierwszy);
            b.zakupy.resize(ostatni - pierwszy);
            try {
                for (std::size_t i = pierwszy; i < ostatni; ++i) {
                    b.sprzedaz[i - pierwszy] = Sprzedaz(wpisy[i], stawki);
                    b.wierszySprzedazy += b.sprzedaz[i - pierwszy].has_value();
                }
            } catch (const Blad& x) {
                b.bladSprzedazy = x;
            }
            try {
                for (std::size_t i = pierwszy; i < ostatni; ++i) {
                    b.zakupy[i - pierwszy] = Zakup(wpisy[i], stawki);
                    b.wierszyZakupu += b.zakupy[i - pierwszy].has_value();
                }
            } catch (const Blad& x) {
                b.bladZakupu = x;
            }
        }
    });
    // The sales register is made before the purchase one: its first error is the one told.
    for (const BiegJpkVat& b : biegi)
        if (b.bladSprzedazy) throw *b.bladSprzedazy;
    // Runs are searched in book order and each stopped at its first failure, so the error thrown
    // belongs to the earliest failing entry of the register.
    for (const BiegJpkVat& b : biegi)
        if (b.bladZakupu) throw *b.bladZakupu;
    // Element r holds the number of rows in the runs before r, and the last element the total.
    // With 700 and 650 sales rows the values are 0, 700 and 1350, so the second run starts
    // numbering at 701.
    std::vector<std::int64_t> lpSprzedazy(biegow + 1, 0), lpZakupu(biegow + 1, 0);
    SumaKwot nalezny, naliczony;
    for (std::size_t r = 0; r < biegow; ++r) {
        lpSprzedazy[r + 1] = lpSprzedazy[r] + biegi[r].wierszySprzedazy;
        lpZakupu[r + 1] = lpZakupu[r] + biegi[r].wierszyZakupu;
        // The control sum adds the same rounded grosze that the rows print, so it agrees with them
        // exactly; recomputing VAT from summed nets could differ by some grosze.
        for (const std::optional<KwotySprzedazy>& k : biegi[r].sprzedaz)
            if (k) nalezny.dodajGrosze(k->K16 + k->K18 + k->K20);
    }
    for (const BiegJpkVat& b : biegi)
        for (const std::optional<KwotyZakupu>& k : b.zakupy)
            if (k) naliczony.dodajGrosze(k->K44 + k->K46);
    NaWatkach(biegow, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t r = od; r < do_; ++r) {
            BiegJpkVat& b = biegi[r];
            const auto [pierwszy, ostatni] = wpisyBiegu(r);
            LinieXml s, z;
            // The byte counts per row only size the buffer in advance.
            s.rezerwuj(b.wierszySprzedazy * 1400);
            z.rezerwuj(b.wierszyZakupu * 900);
            std::int64_t lpS = lpSprzedazy[r], lpZ = lpZakupu[r];
            for (std::size_t i = pierwszy; i < ostatni; ++i)
                if (const auto& k = b.sprzedaz[i - pierwszy]) WierszSprzedazy(s, wpisy[i], *k, ++lpS, okres);
            for (std::size_t i = pierwszy; i < ostatni; ++i)
                if (const auto& k = b.zakupy[i - pierwszy]) WierszZakupu(z, wpisy[i], *k, ++lpZ, okres);
            b.linieSprzedazy = s.zabierz();
            b.linieZakupu = z.zabierz();
        }
    });

    std::vector<QByteArray> czesci;
    czesci.reserve(biegow * 2 + 3);
    for (BiegJpkVat& b : biegi) czesci.push_back(std::move(b.linieSprzedazy));
    // A register without rows gets no control block at all, rather than one with zeros.
    if (lpSprzedazy[biegow] > 0) {
        LinieXml l;
        l.linia("    <tns:SprzedazCtrl>");
        l.element(8, "tns:LiczbaWierszySprzedazy", LiczbaXml(lpSprzedazy[biegow]));
        l.element(8, "tns:PodatekNalezny", KwotaXml(nalezny.grosze()));
        l.linia("    </tns:SprzedazCtrl>");
        czesci.push_back(l.zabierz());
    }
    for (BiegJpkVat& b : biegi) czesci.push_back(std::move(b.linieZakupu));
    LinieXml l;
    if (lpZakupu[biegow] > 0) {
        l.linia("    <tns:ZakupCtrl>");
        l.element(8, "tns:LiczbaWierszyZakupow", LiczbaXml(lpZakupu[biegow]));
        l.element(8, "tns:PodatekNaliczony", KwotaXml(naliczony.grosze()));
        l.linia("    </tns:ZakupCtrl>");
    }
    // Closes the root element opened in the template's head, so it is written even when both
    // registers are empty.
    l.linia("    </tns:JPK>");
    czesci.push_back(l.zabierz());
    return czesci;
}

// A refusal returns early with zapisano still false and the path empty. The questions to the user
// come before any reading of the template or the book.
WynikJpk WykonajJpkVat(const AppState& stan, const ZadanieJpkVat& zadanie, Dialogs& program, const Clock& zegar,
                       const PunktPrzepisania& przedZamiana) {
    WynikJpk wynik;
    // The boxes below go through this wrapper, which is built on wynik.komunikaty; wynik must
    // therefore be declared before it.
    DialogiJpk dialogs(program, wynik.komunikaty);
    const std::optional<OkresJpk> okres = OkresJpk::ZRokuIMiesiaca(zadanie.rok, zadanie.miesiac);
    if (!okres) {
        dialogs.Komunikat(QStringLiteral("Popraw rok i miesiąc księgi: \"") + zadanie.rok + QStringLiteral("\" \"") +
                              zadanie.miesiac + QStringLiteral("\" nie są okresem !"),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw !"));
        return wynik;
    }
    const PisarzJpk pisarz = PisarzJpkVat(okres->okres);
    const std::optional<QString> cel = PytajOCel(pisarz, dialogs);
    if (!cel) return wynik;
    const DaneFirmyJpk firma = KopiaDanychFirmy(stan);
    if (!SprawdzDaneFirmy(firma, {}, dialogs)) return wynik;

    // Must be advanced before each stage begins, because the handler at the end reports whatever
    // value it holds when a Blad arrives.
    int krok = Krok::Przygotowanie;
    try {
        const QString katalog = KatalogFirmy(stan);
        std::vector<RegulaLinii> reguly = {
            RegulaLinii::Wklej(6, 21, 18, "CelZlozenia", cel->toLatin1()),
            RegulaLinii::Wklej(7, 28, 25, "DataWytworzeniaJPK", CzasWytworzenia(stan.data.DataListy, zegar)),
            RegulaLinii::Wklej(8, 16, 13, "DataOd", DataXml(okres->pierwszyDzien)),
            RegulaLinii::Wklej(9, 16, 13, "DataDo", DataXml(okres->ostatniDzien)),
            RegulaLinii::Wklej(13, 13, 10, "NIP", firma.nip.toLatin1()),
            RegulaLinii::Wklej(14, 20, 17, "PelnaNazwa", TekstXmlWymagany(firma.nazwa, kNazwaFirmy)),
            EmailWSchemie(firma.email)
                ? RegulaLinii::Zastap(15, "   <tns:Email>" + TekstXml(firma.email, 50) + "</tns:Email>")
                : RegulaLinii::Pomin(15),
            RegulaLinii::Zastap(16, "  </tns:Podmiot1>"),
        };
        krok = Krok::Szablon;
        LinieXml linie;
        if (!SkopiujGlowe(pisarz, katalog, reguly, AdresSchemJpk(stan), linie, dialogs)) return wynik;

        krok = Krok::Przygotowanie;
        // The book is found by a date text, so the period is turned round: "201803" becomes
        // "01-03-2018". The window's period decides, not the working date.
        const PlikiKsiegiMiesiecznej ksiega =
            KsiegaMiesiecznaDnia(katalog, QStringLiteral("01-") + okres->okres.right(2) + u'-' + okres->okres.left(4),
                                 stan.parametry.OkresZmianyUkladu);
        const std::vector<WpisKsiegi> wpisy = CzytajKsiegeMiesieczna(ksiega);

        krok = Krok::Cialo;
        const std::vector<QByteArray> cialo = CzesciCialaJpkVat(wpisy, *okres, StawkiJpkVatFirmy(stan));

        krok = Krok::Zapis;
        // These are views, not copies: linie and cialo must stay alive and unchanged until
        // ZapiszPlikJpk returns.
        std::vector<QByteArrayView> kawalki{QByteArrayView(linie.tresc())};
        for (const QByteArray& c : cialo) kawalki.emplace_back(c);
        const Sciezka plik = ZapiszPlikJpk(pisarz, katalog, kawalki, przedZamiana);
        // Set only after the file function has returned, so an error thrown while writing leaves
        // the result marked as not saved.
        wynik.zapisano = true;
        wynik.sciezka = plik.pelna();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, WzorBleduJpk());
        return wynik;
    }
    dialogs.Komunikat(QStringLiteral(" Wykonano JPK_VAT za ") + okres->okres, Przyciski::OK, Ikona::Informacja,
                      QStringLiteral("zostanie zapisany w pliku xml!"));
    dialogs.Komunikat(QStringLiteral(" WPISANE do schemy XML pod adresem -") + wynik.sciezka, Przyciski::OK,
                      Ikona::Informacja);
    return wynik;
}
