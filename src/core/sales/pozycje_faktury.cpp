/*
 * Builds and corrects the lines of a sales invoice on screen, where cells and totals are kept as
 * formatted text and parsed again for each calculation. A click on the goods list adds a line or
 * changes a list price, and a click on a line corrects one cell and derives the others from it.
 * Changes to the goods list are handed back to the caller as cells or as a signed quantity. Adding
 * and removing a line adjust the total labels by that line's values, while OdswiezSumy and the two
 * recalculations rebuild them from the lines. Unit prices and values are rounded at each stage, so
 * the order of the steps affects the result.
 */
#include "core/sales/pozycje_faktury.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/goods/ceny_towaru.h"
#include "core/goods/lista_towarow.h"
#include "core/sales/lista_faktury.h"

#include <cmath>

namespace {
namespace P = KolumnaPozycji;
namespace L = KolumnaListyFaktury;

// A cancelled prompt, an empty answer and exactly "0" all count as no answer; "0,00" is a
// different text and gets through.
bool Odmowa(const std::optional<QString>& odpowiedz) {
    return !odpowiedz || odpowiedz->isEmpty() || *odpowiedz == u"0";
}

// The rate number of a correction: "np", "zw" (any case) and "-" give 0; any other text its leading number,
// a decimal comma allowed, to the nearest whole number, halves to the even one.
double StawkaKorekty(const QString& vat) {
    // "23,5" gives 24 and "22,5" gives 22.
    const QString m = vat.toLower();
    if (m == u"np" || m == u"zw" || vat == u"-") return 0;
    return std::nearbyint(LiczbaNaPoczatku(vat, Przecinek::JakKropka));
}

double Grosze(const SumaKwot& s) { return s.wartosc(); }

// A line's values worked out from its unit prices: from the gross price when VAT is taken from gross
// values, otherwise from the net price.
struct Wartosci {
    double netto = 0, vat = 0, brutto = 0;
};
// The two ways can differ by a grosz, because each multiplies a rounded unit price. For 3 pieces
// at 9.99 gross and 8.12 net with a rate of 23, the gross way gives 29.97, net 24.37 and VAT 5.60;
// the net way gives 24.36, VAT 5.60 and gross 29.96.
Wartosci ZCen(bool odBrutto, double ilosc, double netto, double brutto, double stawka) {
    Wartosci w;
    if (odBrutto) {
        w.brutto = KwotaZaokraglona(ilosc * brutto);
        w.netto = KwotaZaokraglona(w.brutto * 100 / (stawka + 100));
        // Taken as the difference, not from the rate, so that net and VAT add up to the gross
        // value.
        w.vat = w.brutto - w.netto;
    } else {
        w.netto = KwotaZaokraglona(ilosc * netto);
        w.vat = KwotaZaokraglona(w.netto * stawka / 100);
        w.brutto = KwotaZaokraglona(w.vat + w.netto);
    }
    return w;
}

const WzorBledu& BladDodania() {
    static const WzorBledu w{.przedrostek = QStringLiteral("Błąd nr. "), .wLinii = QStringLiteral(" w lini "),
                             .dopisek = WzorBledu::Dopisek::OpisNumeru, .tytul = TytulProgramu()};
    return w;
}
const WzorBledu& BladKorekty() {
    static const WzorBledu w{.przedrostek = QStringLiteral(" Błąd w nr "), .wLinii = QStringLiteral(" w linii ")};
    return w;
}

// The amount left to pay of 5.106: the gross total less the part already paid, and the words of it.
void PozostaloDoZaplaty(const AppState& stan, PozycjeNaEkranie& f, double brutto, Dialogs& dialogs) {
    // An empty field means nothing was paid. A text that is not a number is reported, and both
    // result fields keep their former contents.
    double zadatek = 0;
    try {
        if (!f.txtZadatek.isEmpty()) zadatek = LiczbaRegionalna(f.txtZadatek);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 52, BladDodania());
        return;
    }
    SumaKwot pozostalo;
    pozostalo.dodaj(brutto);
    pozostalo.dodaj(-zadatek);
    f.lbPozostajeDoSplaty = FormatujLiczbe(Grosze(pozostalo), u"#######0.00");
    f.Label33 = SlownieKwoty(stan, Grosze(pozostalo));
}

// Adding the line of goods row `klik` sold in `ilosc`.
void DodajLinie(AppState& stan, PozycjeNaEkranie& f, const KlikListyTowarow& klik, double ilosc, WynikKlikuListy& w,
                Dialogs& dialogs) {
    const QStringList& k = klik.komorki;
    stan.pozycje.LicznikPozycji += 1;
    // The list's quantity less the one sold: 10 in stock and 3 sold give 7.00.
    w.komorki.emplace_back(L::Ilosc, FormatujLiczbe(KwotaZaokraglona(LiczbaNaPoczatku(k[L::Ilosc], Przecinek::JakKropka) - ilosc), u"####0.00"));

    const double stawka = StawkaPozycji(k[L::Vat]);
    const double bruttoListy = LiczbaNaPoczatku(k[L::BruttoS], Przecinek::JakKropka);
    const double zakup = LiczbaNaPoczatku(k[L::NettoZaku], Przecinek::JakKropka);
    // The discount acts on the gross price, before the net price is derived from it.
    const double brutto = KwotaZaokraglona(f.txtRabaTS.isEmpty() ? bruttoListy : bruttoListy * (1 - LiczbaNaPoczatku(f.txtRabaTS, Przecinek::KonczyLiczbe) / 100));
    const double netto = KwotaZaokraglona(brutto * 100 / (100 + stawka));
    // The values start from the rounded unit prices, the same ones the line shows.
    const Wartosci v = ZCen(stan.tryby.VatOdBrutto, ilosc, netto, brutto, stawka);

    const int tryb = stan.tryby.TrybWyboru;
    WierszPozycji p;
    p[P::NrKol] = QString::number(static_cast<long long>(stan.pozycje.LicznikPozycji));
    p[P::Nazwa] = k[L::Nazwa];
    p[P::CenaNetto] = FormatujLiczbe(netto, u"######0.00");
    p[P::Ilosc] = FormatujLiczbe(ilosc, u"######0.00");
    p[P::WartNetto] = FormatujLiczbe(v.netto, u"######0.00");
    p[P::Vat] = k[L::Vat];
    p[P::WartBrutto] = TekstLiczby(ZaokraglijFormatem(v.brutto));
    p[P::JMiary] = k[L::JMiar];
    p[P::CNettoZak] = FormatujLiczbe(zakup, u"######0.00");
    // The margin is the net price's surplus over the purchase price in percent: 100 against 80
    // gives 25. Without a positive purchase price there is nothing to divide by, and the cell is
    // not filled.
    if (zakup > 0) p[P::Marza] = TekstLiczby(KwotaZaokraglona(netto / zakup * 100 - 100));
    p[P::CBrSprzed] = FormatujLiczbe(brutto, u"######0.00");
    p[P::DataZakupu] = k[L::DataZakup];
    p[P::KodTowaru] = k[L::KodTow];
    p[P::PKWiU] = k[L::PKWiU];
    p[P::DataSprzed] = f.txtDataSprzedazy;
    // Only selection modes 1 and 5 name a source for the goods, here and in Dostawca; in the
    // others both cells are empty.
    p[P::NrFaktZakupu] = tryb == 1 ? k[L::NrFaktury] : tryb == 5 ? QStringLiteral("PozSprzedaz") : QString();
    p[P::NrKatalogowy] = k[L::NrKatalog];
    p[P::Dostawca] = tryb == 1 ? k[L::Kontrahent] : tryb == 5 ? QStringLiteral("wlasne") : QString();
    p[P::NrTowaru] = k[L::NrKol];
    p[P::GrTowaru] = k[L::GrTowarow];
    f.pozycje.push_back(std::move(p));
    w.dodano = true;

    // The labels themselves are the running totals here: each is parsed, increased by the new line
    // and written back, so they must already agree with the lines before it.
    SumaKwot n, vat, b;
    n.dodaj(LiczbaNaPoczatku(f.lbNetto, Przecinek::JakKropka));
    n.dodaj(v.netto);
    vat.dodaj(LiczbaNaPoczatku(f.lbVAT, Przecinek::JakKropka));
    vat.dodaj(v.vat);
    b.dodaj(LiczbaNaPoczatku(f.LbWartoscBrSprz, Przecinek::JakKropka));
    b.dodaj(v.brutto);
    f.lbNetto = FormatujLiczbe(Grosze(n), u"#######0.00");
    f.lbVAT = FormatujLiczbe(Grosze(vat), u"######0.00");
    f.LbWartoscBrSprz = FormatujLiczbe(Grosze(b), u"######0.00");
    // Cleared once the line is in, so that the next click on the list goes by its own column
    // again.
    stan.siatka.ZnacznikKlawisza = 0;
    PozostaloDoZaplaty(stan, f, Grosze(b), dialogs);
}

// The prompt of the list's two questions: the request, the row and the name, then the current value.
QString Pytanie(const QString& prosba, const KlikListyTowarow& klik, const QString& obecna, int kolumna) {
    return prosba + u'\n' + QString::number(klik.wiersz) + u'.' + klik.komorki[L::Nazwa] + u'\n' + obecna +
           klik.komorki[kolumna];
}

// Changes only the goods list, through the cells in `w`; lines already on the invoice keep their
// price.
void ZmienCene(const KlikListyTowarow& klik, WynikKlikuListy& w, Dialogs& dialogs) {
    const QStringList& k = klik.komorki;
    const auto odp = dialogs.Zapytaj(
        Pytanie(QStringLiteral("Wpisz zmienioną kwotę brutto sprzedaży !"), klik, QStringLiteral("Kwota zmieniana = "), L::BruttoS),
        QStringLiteral("Zmiana ceny brutto sprzedazy !") + QStringLiteral(" pozycja ") + QString::number(klik.wiersz),
        k[L::BruttoS]);
    if (Odmowa(odp)) return;
    const double stawka = StawkaPozycji(k[L::Vat]);
    const float brutto = static_cast<float>(LiczbaNaPoczatku(*odp, Przecinek::JakKropka));
    QString cena = *odp;
    // The cell receives the typed text with its decimal comma made a dot, not a number formatted
    // anew. The copy leaves the answer itself untouched.
    w.komorki.emplace_back(L::BruttoS, PrzecinekNaKropke(cena));
    // The margin rests on the net price: 123 typed at a rate of 23 gives 100.00 net, and a
    // purchase price of 80 makes the margin 25. Without a positive purchase price it is "0".
    const double netto = KwotaZaokraglona(brutto * 100.0 / (100 + stawka));
    const double zakup = LiczbaNaPoczatku(k[L::NettoZaku], Przecinek::JakKropka);
    w.komorki.emplace_back(L::Marza, zakup > 0 ? TekstLiczby(KwotaZaokraglona(netto / zakup * 100 - 100)) : QStringLiteral("0"));
    w.doKonca = true;
}

}  // namespace

// The captions stand in column order, so a new column has to take the same place here and in
// SzerokoscKolumnyPozycji.
const QStringList& NaglowkiPozycji() {
    static const QStringList n = {
        QStringLiteral("Nr kol"),      QStringLiteral("Nazwa towaru- usługi"), QStringLiteral("CenaNetto"),
        QStringLiteral("Ilość "),      QStringLiteral("WartNetto"),            QStringLiteral(" VAT"),
        QStringLiteral("WartBrutto"),  QStringLiteral("J.Miary"),              QStringLiteral("CNettoZak."),
        QStringLiteral("Marża"),       QStringLiteral("CBrSprzed."),           QStringLiteral("DataZakupu"),
        QStringLiteral("KodTowaru"),   QStringLiteral(" P K W iU "),           QStringLiteral("DataSprzed"),
        QStringLiteral("NrFakt.Zakupu"), QStringLiteral("Nr Katalogowy"),      QStringLiteral(" Dostawca    "),
        QStringLiteral("Nr Towaru"),   QStringLiteral("Gr.Towaru")};
    return n;
}

int SzerokoscKolumnyPozycji(int kolumna) {
    static const int s[P::Liczba] = {700,  4600, 900,  800,  1200, 500,  1000, 700,  1000, 700,
                                     1000, 1100, 800,  1300, 1100, 1200, 2500, 1500, 1200, 1200};
    // A column outside the table gets width 0 instead of a read past the array.
    return kolumna >= 0 && kolumna < P::Liczba ? s[kolumna] : 0;
}

// Gives the rate without rounding. A decimal comma ends the number, so "23,5" counts as 23 here.
double StawkaPozycji(const QString& vat) {
    const QString m = vat.toLower();
    if (m == u"np" || m == u"zw" || vat == u"0" || vat.isEmpty()) return 0;
    return LiczbaNaPoczatku(vat, Przecinek::KonczyLiczbe);
}

// The sign is dropped before the words are made, so -12.50 reads the same as 12.50.
QString SlownieKwoty(const AppState& stan, double kwota) {
    return QStringLiteral("Słownie; ") + KwotaSlownie(FormatujLiczbe(std::fabs(kwota), u"#########0.00"), stan);
}

// `z.zmiana` is added with its sign, so goods going back to stock come as a positive number. The
// returned indexes count from 0 and tell the caller which rows to redraw.
std::vector<int> ZmienIlosciNaLiscie(std::vector<WierszTowaru>& wiersze, const ZmianaIlosciNaLiscie& z) {
    std::vector<int> zmienione;
    for (int i = 0; i < static_cast<int>(wiersze.size()); ++i) {
        WierszTowaru& w = wiersze[static_cast<std::size_t>(i)];
        if (!KomorkaListyFaktury(w, L::NrKol).contains(z.nrTowaru)) continue;
        w.zmien(L::Ilosc, TekstLiczby(LiczbaNaPoczatku(KomorkaListyFaktury(w, L::Ilosc), Przecinek::JakKropka) + z.zmiana));
        zmienione.push_back(i);
    }
    return zmienione;
}

// Routes a click by column: the gross price opens a price change, the quantity opens a sale, and
// other columns only set doKonca. A refused quantity returns before doKonca is set, leaving the
// invoice as it was.
WynikKlikuListy KliknijListeTowarow(AppState& stan, PozycjeNaEkranie& f, const KlikListyTowarow& klik, Dialogs& dialogs) {
    WynikKlikuListy w;
    // Checked before anything is stored, so a short row leaves the state alone and the later cell
    // reads stay within range.
    if (klik.komorki.size() < L::Liczba) return w;
    stan.siatka.KolumnaSiatki = klik.kolumna;
    stan.siatka.WierszSiatki = klik.wiersz;
    // With the key mark set, the click counts as one on the quantity, whichever column it hit.
    if (stan.siatka.ZnacznikKlawisza == 1) stan.siatka.KolumnaSiatki = L::Ilosc;
    if (stan.siatka.KolumnaSiatki == L::BruttoS) {
        ZmienCene(klik, w, dialogs);
        return w;
    }
    if (stan.siatka.KolumnaSiatki != L::Ilosc) {
        w.doKonca = true;
        return w;
    }
    const auto odp = dialogs.Zapytaj(
        Pytanie(QStringLiteral("Wpisz ilość sprzedawanego towaru !"), klik, QStringLiteral("Aktualna ilość towaru = "), L::Ilosc),
        QStringLiteral("Sprzedaż towaru !") + QStringLiteral(" pozycja ") + QString::number(klik.wiersz));
    if (Odmowa(odp)) return w;
    DodajLinie(stan, f, klik, LiczbaNaPoczatku(*odp, Przecinek::JakKropka), w, dialogs);
    w.doKonca = true;
    return w;
}

// ---- corrections of a line

namespace {

struct Korekta {
    const char* obecna;
    const char* prosba;
    const char* tytul;
};

// The captions of the seven corrections' prompts by column.
const Korekta* OpisKorekty(int kolumna) {
    static const Korekta nazwa{"Aktualna nazwa towaru = ", "Wpisz poprawioną nazwę towaru !",
                               " Zmiana nazwy towaru na fakturze sprzedaży poz."};
    static const Korekta ilosc{"Aktualna ilość towaru = ", "Wpisz poprawioną ilość sprzedawanego towaru !",
                               "Sprzedaż towaru ! pozycja "};
    static const Korekta wartosc{"Aktualna wartość brutto = ", "Wpisz poprawioną wartość brutto towaru !",
                                 "Zmiana wartości brutto towaru! pozycja "};
    static const Korekta netto{"Aktualna cena netto towaru = ", "Wpisz poprawioną cenę netto sprzedazy towaru !",
                               "Zmiana ceny netto sprzedazy towaru! pozycja "};
    static const Korekta vat{"Aktualna stawka VAT = ", "Wpisz poprawioną stawke VAT !", "Zmiana stawki VAT! pozycja "};
    static const Korekta pkwiu{"Aktualny Symbol PKWiU = ", "Wpisz poprawioną PKWiU !", "Zmiana PKWiU ! pozycja "};
    static const Korekta brutto{"Aktualna cena brutto towaru = ", "Wpisz poprawioną cenę brutto towaru !",
                                "Zmiana ceny brutto towaru! pozycja "};
    switch (kolumna) {
    case P::Nazwa: return &nazwa;
    case P::Ilosc: return &ilosc;
    case P::WartBrutto: return &wartosc;
    case P::CenaNetto: return &netto;
    case P::Vat: return &vat;
    case P::PKWiU: return &pkwiu;
    case P::CBrSprzed: return &brutto;
    default: return nullptr;
    }
}

// The cells a correction writes at its end: values, net value, quantity, margin and both unit prices.
void ZapiszCeny(WierszPozycji& p, const Wartosci& v, double ilosc, const QString& marza, double netto,
                const QString& brutto) {
    p[P::WartBrutto] = FormatujLiczbe(v.brutto, u"######0.00");
    p[P::WartNetto] = FormatujLiczbe(v.netto, u"######0.00");
    p[P::Ilosc] = TekstLiczby(ilosc);
    p[P::Marza] = marza;
    p[P::CenaNetto] = FormatujLiczbe(netto, u"######0.00");
    p[P::CBrSprzed] = brutto;
}

// Runs the correction of `kolumna` on line `p` with the answer `a`; false when the click ends there.
bool Popraw(const AppState& stan, WierszPozycji& p, int kolumna, const QString& odpowiedz, double r,
            WynikKlikuPozycji& wynik, Dialogs& dialogs) {
    const bool odBrutto = stan.tryby.VatOdBrutto;
    const double a = LiczbaNaPoczatku(odpowiedz, Przecinek::JakKropka);
    // Shown with an error, to tell which correction was under way.
    int krok = 1;
    try {
        switch (kolumna) {
        case P::Nazwa:
            p[P::Nazwa] = ZamienCudzyslowy(odpowiedz);
            return true;
        case P::Ilosc: {
            // The answer is a difference added to the present quantity, not the new quantity. With
            // 5 on the line, "-2" leaves 3 and sends +2 to the goods list.
            const double q = KwotaZaokraglona(LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka) + a);
            const Wartosci v = ZCen(odBrutto, q, LiczbaNaPoczatku(p[P::CenaNetto], Przecinek::JakKropka), LiczbaNaPoczatku(p[P::CBrSprzed], Przecinek::JakKropka), r);
            p[P::WartBrutto] = FormatujLiczbe(v.brutto, u"######0.00");
            p[P::WartNetto] = FormatujLiczbe(v.netto, u"######0.00");
            p[P::Ilosc] = TekstLiczby(q);
            wynik.lista = ZmianaIlosciNaLiscie{p[P::NrTowaru], -a};
            return true;
        }
        case P::WartBrutto: {
            Wartosci v;
            v.brutto = a;
            const double q = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka);
            // Works back from the typed value to the unit prices, with zero standing in where the
            // quantity or rate would make the division impossible. 100 for 7 pieces at a rate of
            // 23 gives 14.29 gross and 11.62 net apiece. The net value is then 81.30 when VAT is
            // taken from gross, and 7 x 11.62 = 81.34 otherwise.
            const double g = q != 0 ? KwotaZaokraglona(v.brutto / q) : 0;
            const double netto = r + 100 > 0 ? KwotaZaokraglona(g * 100 / (r + 100)) : 0;
            krok = 4;
            const double z = LiczbaRegionalna(p[P::CNettoZak]);
            const QString m = z > 0 ? FormatujLiczbe(netto / z * 100 - 100, u"######0.00") : QString();
            // From net values the gross value stays as typed; the totals take the line's VAT as W - N.
            v.netto = odBrutto ? KwotaZaokraglona(v.brutto * 100 / (r + 100)) : KwotaZaokraglona(q * netto);
            ZapiszCeny(p, v, q, m, netto, TekstLiczby(g));
            return true;
        }
        case P::CenaNetto: {
            const double netto = a;
            krok = 2;
            const double z = LiczbaRegionalna(p[P::CNettoZak]);
            const QString m = z != 0 ? FormatujLiczbe(netto / z * 100 - 100, u"######0.00") : QStringLiteral("0");
            const double q = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka);
            // The gross price follows from the typed net one: 10.00 at a rate of 23 gives 12.30.
            // ZCen needs both, since the VAT mode decides which it multiplies.
            const double g = KwotaZaokraglona((r / 100 + 1) * netto);
            ZapiszCeny(p, ZCen(odBrutto, q, netto, g, r), q, m, netto, TekstLiczby(g));
            return true;
        }
        case P::CBrSprzed: {
            const double g = a;
            const double q = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka);
            // The reverse of the net price correction: 12.30 gross at a rate of 23 gives 10.00
            // net.
            const double netto = KwotaZaokraglona(g * 100 / (r + 100));
            krok = 3;
            const double z = LiczbaRegionalna(p[P::CNettoZak]);
            const QString m = z > 0 ? FormatujLiczbe(netto / z * 100 - 100, u"######0.00") : QStringLiteral("0");
            ZapiszCeny(p, ZCen(odBrutto, q, netto, g, r), q, m, netto, TekstLiczby(g));
            return true;
        }
        case P::Vat: {
            // A cancelled prompt arrives here as an empty text too, so it gets the same message.
            // Both refusals come before the first write, and the old rate stays.
            if (odpowiedz.isEmpty() || odpowiedz == u" ") {
                dialogs.Komunikat(QStringLiteral("Stawka Vat poza zakresem ustalonych wartości Vat w Instalacyjne>Stawki"),
                                  Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Zmień !"));
                return false;
            }
            // Only a rate of the program's table gives a line that the VAT summary and the tax files place.
            if (!StawkaWTabeli(stan.parametry.StawkiVat, odpowiedz)) {
                KomunikatStawkiPozaTabela(dialogs);
                return false;
            }
            const double nowa = StawkaKorekty(odpowiedz);
            p[P::Vat] = odpowiedz;
            const double z = LiczbaNaPoczatku(p[P::CNettoZak], Przecinek::JakKropka), netto = LiczbaNaPoczatku(p[P::CenaNetto], Przecinek::JakKropka), q = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka);
            p[P::Marza] = z > 0 ? TekstLiczby(KwotaZaokraglona(netto / z * 100 - 100)) : QString();
            // The net price is kept and the gross one follows the new rate: 10.00 at 8 gives
            // 10.80, and 3 pieces give 30.00 net, 2.40 VAT and 32.40 gross. The values are worked
            // from net whatever VatOdBrutto says.
            const double g = KwotaZaokraglona(nowa * netto / 100) + netto;
            const Wartosci v = ZCen(false, q, netto, g, nowa);
            p[P::CBrSprzed] = FormatujLiczbeGrupowana(g, u"######0.00");
            p[P::WartNetto] = FormatujLiczbe(v.netto, u"######0.00");
            p[P::WartBrutto] = FormatujLiczbe(v.netto + v.vat, u"######0.00");
            return true;
        }
        case P::PKWiU:
            p[P::PKWiU] = odpowiedz;
            return true;
        default:
            return true;
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladKorekty());
        return false;
    }
}

}  // namespace

// Rows count from 1. A click outside the lines or on a column without a correction still refreshes
// the totals, while a refused or failed correction returns before that.
WynikKlikuPozycji KliknijPozycje(AppState& stan, PozycjeNaEkranie& f, int wiersz, int kolumna, Dialogs& dialogs) {
    WynikKlikuPozycji wynik;
    stan.pozycje.WierszPozycji = wiersz;
    stan.pozycje.KolumnaPozycji = kolumna;
    const bool jest = wiersz >= 1 && wiersz <= static_cast<int>(f.pozycje.size());
    if (jest) {
        if (const Korekta* k = OpisKorekty(kolumna)) {
            WierszPozycji& p = f.pozycje[static_cast<std::size_t>(wiersz - 1)];
            // Read before the correction, which may replace the rate's text.
            const double r = StawkaKorekty(p[P::Vat]);
            const QString numer = QString::number(wiersz);
            const QString pytanie = QStringLiteral("Poz.") + numer + u'.' + p[P::Nazwa] + u'\n' + QString::fromUtf8(k->obecna) +
                                    p[kolumna] + u'\n' + QString::fromUtf8(k->prosba);
            const auto odp = dialogs.Zapytaj(pytanie, QString::fromUtf8(k->tytul) + numer,
                                             kolumna == P::Nazwa ? p[P::Nazwa] : QString());
            // The VAT and PKWiU columns skip this test, because "0" is a possible rate and must
            // reach Popraw.
            const bool pusta = kolumna != P::Vat && kolumna != P::PKWiU && Odmowa(odp);
            if (pusta) return wynik;
            if (!Popraw(stan, p, kolumna, odp.value_or(QString()), r, wynik, dialogs)) {
                // A correction that did not go through must not move stock in the goods list.
                wynik.lista.reset();
                return wynik;
            }
        }
    }
    OdswiezSumy(stan, f);
    wynik.odswiezono = true;
    return wynik;
}

// Adds up the formatted cells, so the sums match the amounts shown on the lines.
SumyPozycji SumujPozycje(const std::vector<WierszPozycji>& pozycje) {
    SumyPozycji s;
    for (const WierszPozycji& p : pozycje) {
        s.netto.dodaj(LiczbaNaPoczatku(p[P::WartNetto], Przecinek::JakKropka));
        s.brutto.dodaj(LiczbaNaPoczatku(p[P::WartBrutto], Przecinek::JakKropka));
    }
    return s;
}

void OdswiezSumy(const AppState& stan, PozycjeNaEkranie& f) {
    SumaKwot n, v, b;
    for (const WierszPozycji& p : f.pozycje) {
        const double netto = LiczbaNaPoczatku(p[P::WartNetto], Przecinek::JakKropka), brutto = LiczbaNaPoczatku(p[P::WartBrutto], Przecinek::JakKropka);
        n.dodaj(netto);
        // The VAT of a line is its gross less its net value, not the rate applied again. A line
        // with a typed gross value thus keeps its amounts, and the three totals agree with each
        // other.
        v.dodaj(KwotaZaokraglona(brutto - netto));
        b.dodaj(brutto);
    }
    f.lbNetto = FormatujLiczbe(Grosze(n), u"######0.00");
    f.lbVAT = FormatujLiczbe(Grosze(v), u"######0.00");
    f.LbWartoscBrSprz = FormatujLiczbe(Grosze(b), u"#######0.00");
    // Starts from the gross total and takes off the part already paid, for both the amount and its
    // words.
    SumaKwot pozostalo = b;
    pozostalo.dodaj(-LiczbaNaPoczatku(f.txtZadatek, Przecinek::JakKropka));
    f.lbPozostajeDoSplaty = FormatujLiczbeGrupowana(Grosze(pozostalo), u"#########0.00");
    f.Label33 = SlownieKwoty(stan, Grosze(pozostalo));
}

// The last remaining line cannot be removed. On success the result carries the goods number and
// the line's quantity as a positive change, for the caller to give back to the list.
std::optional<ZmianaIlosciNaLiscie> UsunPozycje(PozycjeNaEkranie& f, int wiersz, Dialogs& dialogs) {
    // Comes before the row check, so with a single line the message appears whatever row was asked
    // for.
    if (f.pozycje.size() <= 1) {
        dialogs.Komunikat(QStringLiteral("Tyle razy mówiłem że jedynej poz się nie usuwa - możesz ja usunąć dodając "
                                         "najpierw druga albo skasować Fakture!!!  "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Zastanów sie co robisz!"));
        return std::nullopt;
    }
    if (wiersz < 1 || wiersz > static_cast<int>(f.pozycje.size())) return std::nullopt;
    const auto it = f.pozycje.begin() + (wiersz - 1);
    const double netto = LiczbaNaPoczatku((*it)[P::WartNetto], Przecinek::JakKropka), brutto = LiczbaNaPoczatku((*it)[P::WartBrutto], Przecinek::JakKropka);
    const double ilosc = LiczbaNaPoczatku((*it)[P::Ilosc], Przecinek::JakKropka), ulamek = LiczbaNaPoczatku((*it)[P::Vat], Przecinek::JakKropka) / 100;
    SumaKwot n, v, b;
    n.dodaj(LiczbaNaPoczatku(f.lbNetto, Przecinek::JakKropka));
    n.dodaj(-netto);
    v.dodaj(LiczbaNaPoczatku(f.lbVAT, Przecinek::JakKropka));
    // The line stores no VAT amount, so it is worked out again from net value and rate: 30.00 at
    // 23 takes 6.90 off the label.
    v.dodaj(-KwotaZaokraglona(netto * ulamek));
    b.dodaj(LiczbaNaPoczatku(f.LbWartoscBrSprz, Przecinek::JakKropka));
    b.dodaj(-brutto);
    f.lbNetto = FormatujLiczbe(Grosze(n), u"######0.00");
    f.lbVAT = FormatujLiczbe(Grosze(v), u"######0.00");
    f.LbWartoscBrSprz = FormatujLiczbe(Grosze(b), u"#######0.00");
    // Has to be built before the erase, which invalidates `it` and the cells it leads to.
    ZmianaIlosciNaLiscie zmiana{(*it)[P::NrTowaru], ilosc};
    f.pozycje.erase(it);
    return zmiana;
}

// ---- the recalculations

namespace {
// A recalculation's running totals; each line is recomputed from its unit net price and written back.
struct Przeliczenie {
    SumaKwot n, v, b;
    void dodaj(WierszPozycji& p, double ilosc, double netto, double zakup, double brutto, double stawka) {
        // Works from net whatever the VAT mode, so here `brutto` is only written to its cell and
        // does not affect the values.
        const Wartosci w = ZCen(false, ilosc, netto, brutto, stawka);
        p[P::CenaNetto] = FormatujLiczbe(netto, u"######0.00");
        p[P::WartNetto] = FormatujLiczbe(w.netto, u"######0.00");
        p[P::CNettoZak] = FormatujLiczbe(zakup, u"######0.00");
        p[P::CBrSprzed] = FormatujLiczbe(brutto, u"######0.00");
        p[P::WartBrutto] = FormatujLiczbe(w.netto + w.vat, u"######0.00");
        n.dodaj(w.netto);
        v.dodaj(w.vat);
        b.dodaj(w.netto + w.vat);
    }
    void pokaz(const AppState& stan, PozycjeNaEkranie& f) const {
        // With no lines the net label is left blank, while the other two show a zero sum.
        f.lbNetto = f.pozycje.empty() ? QString() : TekstLiczby(Grosze(n));
        f.LbWartoscBrSprz = FormatujLiczbe(Grosze(b), u"######0.00");
        f.lbVAT = FormatujLiczbe(Grosze(v), u"######0.00");
        f.Label33 = SlownieKwoty(stan, Grosze(b));
    }
};
}  // namespace

// Keeps each net price and derives the gross one from it: 10.00 at a rate of 23 gives 12.30.
void PrzeliczWgCenNetto(const AppState& stan, PozycjeNaEkranie& f) {
    Przeliczenie s;
    // A line whose quantity or net price is not a number cannot be worked out: the run stops there, the
    // lines before it recomputed and the totals as they were.
    for (WierszPozycji& p : f.pozycje) {
        const double r = StawkaPozycji(p[P::Vat]);
        double q, netto;
        // Both numbers are parsed before the line is touched, so the line that stops the run keeps
        // all its cells.
        try {
            q = LiczbaRegionalna(p[P::Ilosc]);
            netto = LiczbaRegionalna(p[P::CenaNetto]);
        } catch (const Blad&) {
            return;
        }
        s.dodaj(p, q, netto, LiczbaNaPoczatku(p[P::CNettoZak], Przecinek::JakKropka), KwotaZaokraglona((r / 100 + 1) * netto), r);
    }
    s.pokaz(stan, f);
}

// Keeps each gross price and derives the net one. An early return skips `pokaz`: the lines before
// it are already rewritten, the total labels are not.
void PrzeliczWgWartosciBrutto(const AppState& stan, PozycjeNaEkranie& f, Dialogs& dialogs) {
    Przeliczenie s;
    for (WierszPozycji& p : f.pozycje) {
        const double r = StawkaPozycji(p[P::Vat]);
        // A net price without a gross one leaves nothing to start from, so the user is told and
        // the run ends.
        if (p[P::CBrSprzed].isEmpty() && !p[P::CenaNetto].isEmpty()) {
            dialogs.Komunikat(QStringLiteral("Brak wpisanej ceny towaru  ="), Przyciski::OK, Ikona::Krytyczna);
            return;
        }
        double q, z, g;
        try {
            q = LiczbaRegionalna(p[P::Ilosc]);
            z = LiczbaRegionalna(p[P::CNettoZak]);
            // The result is dropped on purpose: the call only checks that the old net price is a
            // number, and its exception ends the run like those of the other cells.
            LiczbaRegionalna(p[P::CenaNetto]);
            g = LiczbaRegionalna(p[P::CBrSprzed]);
        } catch (const Blad&) {
            return;
        }
        // The net value comes from the rounded unit net price, so it may differ from Q x G by a grosz or two.
        s.dodaj(p, q, KwotaZaokraglona(g * 100 / (r + 100)), z, g, r);
    }
    s.pokaz(stan, f);
}
