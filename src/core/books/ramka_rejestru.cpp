/*
 * Prints a monthly register page by page and supplies the exact amounts and line pieces it is
 * built from. DrukujRejestr drives the run: it gets the month's entries, marks which of them
 * print, asks for the page, then calls the register's callbacks for heads, entries and ending,
 * keeping the current step for the error message. Stored amounts become whole units in
 * KwotaWydruku, are added there without drift, and turn into column text only in LiniaWydruku or
 * through a format function. The rest checks the period typed in the window, prepares the settings
 * shared by the VAT registers and prints the purchase summary.
 */
#include "core/books/ramka_rejestru.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace {
// The steps the frame's message names.
enum KrokRamki { kMiesiac = 1, kWybor = 2, kGlowka = 3, kWpisy = 4, kZakonczenie = 5, kZamkniecie = 6 };

// Takes the digits 0 to 9 only, so a sign, an inner blank or a digit of another script fails, and
// so does an empty text. The period check relies on this before it looks at lengths.
bool SameCyfry(const QString& t) {
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// A whole number as the printer prints one: a blank for its sign before the digits of a number not below 0.
QString ZeZnakiem(int n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

// Rounds a page answer to a whole page, halves to the even page.
int StronaOdpowiedzi(double p) { return static_cast<int>(std::nearbyint(p)); }
}  // namespace

// The month is checked before the year, so one call shows at most one message. The checks work on
// trimmed text, while the message quotes the box as it was typed.
std::optional<OkresWydruku> OkresZOkna(const OknoWydrukuKsiegi& okno, Dialogs& dialogs, const QString& tytul) {
    const QString mm = okno.txtMM.trimmed(), rrrr = okno.txtRRRR.trimmed();
    // Whatever is not one or two digits becomes 0 and is refused by the range test below: "3" and
    // "03" both give 3, "003" gives 0.
    const int m = SameCyfry(mm) && mm.size() <= 2 ? LiczbaCalkowita(mm).value_or(0) : 0;
    if (m < 1 || m > 12) {
        dialogs.Komunikat(QStringLiteral(" Nieprawidłowy miesiąc księgi: \"") + okno.txtMM + QStringLiteral("\" (1 do 12)"),
                          Przyciski::OK, Ikona::Wykrzyknik, tytul);
        return std::nullopt;
    }
    if (!(SameCyfry(rrrr) && rrrr.size() == 4)) {
        dialogs.Komunikat(QStringLiteral(" Nieprawidłowy rok księgi: \"") + okno.txtRRRR + QStringLiteral("\" (cztery cyfry)"),
                          Przyciski::OK, Ikona::Wykrzyknik, tytul);
        return std::nullopt;
    }
    OkresWydruku o;
    o.miesiac = m;
    // The month is written again from its number, so "3" becomes "03", the two-digit form that the
    // date and okres() are put together from.
    o.mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    o.rrrr = rrrr;
    return o;
}

std::vector<WpisKsiegi> CzytajMiesiacWydruku(const AppState& stan, const OkresWydruku& okres) {
    // The first day stands for the whole month: "03" and "2024" ask for the file of 01-03-2024,
    // with the layout change period from the parameters.
    return CzytajMiesiacWydruku(KsiegaMiesiecznaDnia(KatalogFirmy(stan), QStringLiteral("01-") + okres.mm + u'-' + okres.rrrr,
                                                     stan.parametry.OkresZmianyUkladu));
}

std::vector<WpisKsiegi> CzytajMiesiacWydruku(const PlikiKsiegiMiesiecznej& ksiega) {
    // A file that breaks off raises an error with its name and the position where reading stopped;
    // the entries read up to there are not handed on, so no register is printed from part of a
    // month.
    auto odczyt = CzytajKsiegeMiesiecznaCala(CzytajPlik(ksiega.plik), ksiega.liczbaPol);
    if (!odczyt.caly())
        throw Blad(NumerBledu::KoniecPliku,
                   QStringLiteral("%1 - %2, pozycja %3")
                       .arg(OpisBledu(NumerBledu::KoniecPliku), ksiega.plik.nazwa())
                       .arg(odczyt.rekordPrzerwania),
                   ksiega.plik.pelna());
    // The vector is a member of a local, which a plain return would copy; the move hands the
    // entries over instead.
    return std::move(odczyt.rekordy);
}

namespace {
// The grosze of a plain stored amount small enough that its number in złoty times the units of a grosz rounds to
// exactly those units: what Liczby gives for the number the reader gives it.
constexpr std::int64_t kGroszeDokladne = 10'000'000'000'000;
}  // namespace

// Tries the cheapest reading first: the usual zero, then plain grosze taken from the bytes, and
// only then the number parser. The first two must give the same units as the last, or equal
// amounts would differ by the way they were stored.
KwotaWydruku KwotaWydruku::Pola(const WpisKsiegi& w, int pole) {
    // Most amounts of an entry are the usual zero, told by their bytes as they stand.
    const Item& p = w.pole(pole);
    if (KwotaZerowa(p)) return {};
    // A grosz is 20000 / 100 = 200 units, so 12,34 zł read as 1234 grosze is held as 246800. Under
    // the limit the product stays near 2·10^15 at most, far inside 64 bits.
    if (const auto g = GroszeProsteZBajtow(p.wartoscBajty(), true); g && std::llabs(*g) < kGroszeDokladne)
        return KwotaWydruku(*g * (kJednostek / 100));
    return Liczby(LiczbaNaPoczatku(p, Przecinek::JakKropka));
}
// Keeps the same order of attempts and the same limit as the overload for a whole entry; a change
// to one belongs in both, so that a field gives one amount whichever way it is read.
KwotaWydruku KwotaWydruku::Pola(const WidokPozycji& pole) {
    if (KwotaZerowa(pole.surowe())) return {};
    if (const auto g = GroszeProsteZBajtow(pole.wartoscBajty(), true); g && std::llabs(*g) < kGroszeDokladne)
        return KwotaWydruku(*g * (kJednostek / 100));
    return Liczby(LiczbaNaPoczatku(pole, Przecinek::JakKropka));
}
// Infinity, NaN and numbers too large are refused before llround, whose result is not defined for
// values outside its range. 12.345 zł gives 246900 units; anything finer than 1/20000 zł is
// rounded here.
KwotaWydruku KwotaWydruku::Liczby(double zl) {
    if (!std::isfinite(zl) || std::fabs(zl) > 10 * NajwiekszaKwota)
        throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie));
    return KwotaWydruku(std::llround(zl * kJednostek));
}
KwotaWydruku KwotaWydruku::NaPoczatku(const Item& pozycja) { return Liczby(LiczbaNaPoczatku(pozycja, Przecinek::JakKropka)); }
QString KwotaWydruku::tekst() const { return TekstLiczby(zl()); }
KwotaWydruku KwotaWydruku::zaokraglona() const { return Liczby(KwotaZaokraglona(zl())); }
// The product is worked out in double and rounded to grosze before it becomes units again, so the
// VAT of each call is whole grosze and sums of it stay so.
KwotaWydruku KwotaWydruku::vat(double ulamek) const { return Liczby(KwotaZaokraglona(zl() * ulamek)); }
KwotaWydruku KwotaWydruku::polowa() const { return razy(1, 2); }
// Multiplies first and divides once, so the product itself has to fit 64 bits even when the
// quotient would be small. mianownik must be positive: the half test and the sign taken from w
// both count on it.
KwotaWydruku KwotaWydruku::razy(std::int64_t licznik, std::int64_t mianownik) const {
    std::int64_t w = 0;
    if (__builtin_mul_overflow(j_, licznik, &w)) throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie));
    const std::int64_t q = w / mianownik, r = w % mianownik;
    // Division cuts towards zero, so a remainder of half or more moves the result one unit further
    // from zero. Half of -3 units: q = -1, r = -1, 2 >= 2, result -2.
    return KwotaWydruku(2 * std::llabs(r) >= mianownik ? q + (w < 0 ? -1 : 1) : q);
}
// The sum is made in a local and stored only after the check, so an amount that would overflow is
// left unchanged. The limit of 10^18 units is 5·10^13 zł; subtraction comes through here too.
KwotaWydruku& KwotaWydruku::operator+=(KwotaWydruku k) {
    std::int64_t s = 0;
    if (__builtin_add_overflow(j_, k.j_, &s) || std::llabs(s) > static_cast<std::int64_t>(1e18))
        throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie));
    j_ = s;
    return *this;
}

// Adding 25 before the division rounds up: 26 entries give 51 / 26 = 1 page, 27 give 52 / 26 = 2.
int StronyRejestru(int wpisy) { return (wpisy + kWpisowNaStronie - 1) / kWpisowNaStronie; }

void DrukujStopkeZakupow(Printer& p, const QString& m, int porzadkowy, int miesiac, const QString& rrrr,
                         const AppState& stan, const StopkaZakupow& s,
                         const QString& naglowekZw) {
    // Each figure brings its own closing bar, so the order of the F calls is the order of the
    // columns.
    const auto F = [](QString (*f)(double), KwotaWydruku k) { return f(k.zl()) + u'!'; };
    const auto& st = stan.parametry.StawkiVat;
    const QString L(18, u' ');
    const QString kreski = L + QStringLiteral("!----------------------------!-------------!-----------!----------!---------!---------!---------!---------!---------!");
    p.Linia(m + L + QStringLiteral("!============================!=============!===========!==========!=========!=========!=========!=========!=========!"));
    // The headings line up with the rules when rate A has two characters and rates B and C one
    // each, and when naglowekZw in the next line has nine.
    p.Linia(m + L + QStringLiteral("!                            !WarZakupuNett!OpodZakuNet!Netto ") + st[VatA] + QStringLiteral(" %!Netto ") +
            st[VatB] + QStringLiteral("% !Netto  ") + st[VatC] + QStringLiteral("%!Netto 0% !KosztOpod!KosztyNiO!"));
    p.Linia(m + L + QStringLiteral("! Podsumowanie miesiąca      !RazemBruttoZa!VATdoOdlicz!VAT  ") + st[VatA] + QStringLiteral("%  !VAT  ") +
            st[VatB] + QStringLiteral("%  ! Vat   ") + st[VatC] + u'%' + u'!' + naglowekZw + QStringLiteral("!Vat Opod !    -    !"));
    p.Linia(m + kreski);
    p.Linia(m + L + QStringLiteral("! RAZEM pozycji zakupu ") + FormatLiczby5(porzadkowy) + QStringLiteral(" !") + F(FormatKwoty13, s.netto) +
            F(FormatKwoty11, s.opodatkowane) + F(FormatKwoty10, s.nettoA) + F(FormatKwoty9, s.nettoB) + F(FormatKwoty9, s.nettoC) +
            F(FormatKwoty9, s.netto0) + F(FormatKwoty9, s.kosztOpodatkowany) + F(FormatKwoty9, s.kosztNieopodatkowany));
    // The first column is 28 characters wide: a blank, 14 for the month name, two blanks, four for
    // the year and seven for "r." with its padding. A change to one piece has to be made up in
    // another.
    p.Linia(m + L + QStringLiteral("! ") + DoPrawej(NazwaMiesiaca(miesiac), 14) + QStringLiteral("  ") + rrrr +
            QStringLiteral("r.     !") + F(FormatKwoty13, s.brutto) + F(FormatKwoty11, s.doOdliczenia) + F(FormatKwoty10, s.vatA) +
            F(FormatKwoty9, s.vatB) + F(FormatKwoty9, s.vatC) + F(FormatKwoty9, s.zwolnione) + F(FormatKwoty9, s.vatKosztow) +
            QStringLiteral("   -     !"));
    p.Linia(m + kreski);
    p.Linia(QString());
    p.Linia(QString());
}

// Builds the cell with the same code as a whole line and an empty margin, so a separate cell and
// one appended to a line read alike.
QString KomorkaKwoty(const QString& przedrostek, QString (*format)(double), KwotaWydruku k, const QString& kreska) {
    return LiniaWydruku({}).kwota(przedrostek, format, k, kreska).zabierz();
}

// When it gives false, grosze is left untouched and the caller has to use the format itself.
bool KwotaWydruku::groszeDoDruku(std::int64_t& grosze) const {
    // Below 10^10 zł an amount of 1/20000 zł has at most fifteen digits: the formats see it exactly.
    constexpr std::int64_t kGranica = 200'000'000'000'000;
    if (j_ <= -kGranica || j_ >= kGranica) return false;
    // Half a grosz, 100 units, is added to the size without its sign, so halves go away from zero
    // both ways: 246900 units give 247000 / 200 = 1235, and -246900 give -1235.
    const std::int64_t g = (std::llabs(j_) + kJednostek / 200) / (kJednostek / 100);
    grosze = j_ < 0 ? -g : g;
    return true;
}

namespace {
// The width of a column format of amounts; 0 for any other format.
int SzerokoscKwoty(QString (*format)(double)) {
    using Format = QString (*)(double);
    struct Kolumna {
        Format format;
        int szerokosc;
    };
    // Formats are recognised by their address. One that is not in the table gets width 0, and the
    // amount is then printed by calling the format, so a new format works without an entry here.
    static const Kolumna kKolumny[] = {{Format(FormatKwoty7), 7},   {Format(FormatKwoty8), 8},
                                       {Format(FormatKwoty9), 9},   {Format(FormatKwoty10), 10},
                                       {Format(FormatKwoty11), 11}, {Format(FormatKwoty13), 13}};
    for (const Kolumna& k : kKolumny)
        if (k.format == format) return k.szerokosc;
    return 0;
}

// The digits of a whole number with its "-", written backwards from `koniec`; gives where they begin.
char16_t* CyfryZnakiem(char16_t* koniec, std::uint64_t wartosc, bool ujemna) {
    // The loop runs at least once, so 0 still writes a digit; that gives an amount below one złoty
    // its "0" before the comma.
    do {
        *--koniec = static_cast<char16_t>(u'0' + wartosc % 10);
        wartosc /= 10;
    } while (wartosc != 0);
    if (ujemna) *--koniec = u'-';
    return koniec;
}
}  // namespace

LiniaWydruku& LiniaWydruku::liczba(QString (*format)(double), std::int64_t n) {
    using Format = QString (*)(double);
    const int szerokosc = format == Format(FormatLiczby5) ? 5 : format == Format(FormatLiczby3) ? 3 : 0;
    // Fifteen digits hold the number exactly; zero prints no digit.
    if (szerokosc == 0 || n <= -1'000'000'000'000'000 || n >= 1'000'000'000'000'000) return *this << format(static_cast<double>(n));
    char16_t bufor[24];
    char16_t* const koniec = bufor + std::size(bufor);
    // For 0 the start equals the end, so the length is 0 and the whole width is filled with
    // blanks.
    const char16_t* p = n == 0 ? koniec : CyfryZnakiem(koniec, static_cast<std::uint64_t>(n < 0 ? -n : n), n < 0);
    const qsizetype dl = koniec - p;
    // The width is a minimum: 42 in a width of 5 gets three blanks in front, while 123456 is
    // written whole and pushes the rest of the line to the right.
    if (dl < szerokosc) blanki(szerokosc - dl);
    dopisz(QStringView(p, dl));
    return *this;
}

LiniaWydruku& LiniaWydruku::doLewej(QStringView s, int szerokosc) {
    const qsizetype n = std::min<qsizetype>(s.size(), szerokosc);
    dopisz(s.first(n));
    if (n < szerokosc) blanki(szerokosc - n);
    return *this;
}

LiniaWydruku& LiniaWydruku::doLewej(const Item& pole, int szerokosc) {
    // A byte of the code page is one character of the text.
    const QByteArrayView b = pole.wartoscBajty();
    const qsizetype n = std::min<qsizetype>(b.size(), szerokosc);
    // Room for the full width is taken at once, because the pointer would be lost if the text
    // grew. Nothing may be appended until the field is filled and n_ moved past it.
    QChar* d = miejsce(szerokosc);
    ZWindows1250Do(b.first(n), d);
    std::fill(d + n, d + szerokosc, QChar(u' '));
    n_ += szerokosc;
    return *this;
}

LiniaWydruku& LiniaWydruku::doPrawej(QStringView s, int szerokosc) {
    if (s.size() >= szerokosc) return *this << s.last(szerokosc);
    blanki(szerokosc - s.size());
    return *this << s;
}

LiniaWydruku& LiniaWydruku::kwota(QStringView przedrostek, QString (*format)(double), KwotaWydruku k, QStringView kreska) {
    // The dash text replaces the prefix and the amount together, so it needs their joint width.
    // Only exactly 0 units counts as zero: 50 units print the prefix and "0,00".
    if (k.zero()) return *this << kreska;
    dopisz(przedrostek);
    return kwota(format, k);
}

LiniaWydruku& LiniaWydruku::kwota(QString (*format)(double), KwotaWydruku k) {
    const int szerokosc = SzerokoscKwoty(format);
    std::int64_t grosze = 0;
    if (szerokosc == 0 || !k.groszeDoDruku(grosze)) return *this << format(k.zl());
    // "-" before the whole złote (at least one digit), the comma and two digits, blanks in front to the width.
    char16_t bufor[32];
    char16_t* const koniec = bufor + std::size(bufor);
    char16_t* p = koniec;
    std::uint64_t g = static_cast<std::uint64_t>(grosze < 0 ? -grosze : grosze);
    *--p = static_cast<char16_t>(u'0' + g % 10);
    g /= 10;
    *--p = static_cast<char16_t>(u'0' + g % 10);
    g /= 10;
    *--p = u',';
    p = CyfryZnakiem(p, g, grosze < 0);
    const qsizetype n = koniec - p;
    if (n < szerokosc) blanki(szerokosc - n);
    dopisz(QStringView(p, n));
    return *this;
}

void LiniaSporzadzil(Printer& p, const AppState& stan, const QString& margines) {
    const ParametryOgolne& par = stan.parametry;
    p.Tekst(margines + QStringLiteral(" Sporządził :"));
    // The dots print only when both names are empty; with one of them given, the blank between the
    // two is still written.
    p.Linia(par.WystawiajacyNazwisko.isEmpty() && par.WystawiajacyImie.isEmpty()
                ? QStringLiteral("........................")
                : par.WystawiajacyNazwisko + u' ' + par.WystawiajacyImie);
}

void PokazBladRejestru(Dialogs& dialogs, const Blad& blad, int krok) {
    WzorBledu w;
    w.przedrostek = QStringLiteral("Błąd nr. ");
    w.wLinii = QStringLiteral(" w lini ");
    w.dopisek = WzorBledu::Dopisek::OpisNumeru;
    PokazBlad(dialogs, blad, krok, w);
}

// drukuje, glowka, wpis and zakonczenie are called without a test, so a register must set them;
// miesiac and strony may stay empty. A Blad raised inside the try is shown here and not passed on,
// so the caller learns the outcome from the result alone.
WynikWydrukuRejestru DrukujRejestr(const AppState& stan, Uslugi& uslugi, const OkresWydruku& okres,
                                   const RejestrWydruku& r) {
    WynikWydrukuRejestru wynik;
    Dialogs& d = uslugi.dialogs;
    // Moved on before each step begins, so the handler at the end names the step that failed.
    int krok = kMiesiac;
    std::unique_ptr<Printer> p;
    try {
        // [1] the month read once; the counting pass
        const std::vector<WpisKsiegi> wpisy = r.miesiac ? r.miesiac() : CzytajMiesiacWydruku(stan, okres);
        // Which entries the register prints, decided once for both passes and the ending.
        std::vector<char> drukowane(wpisy.size());
        int liczba = 0;
        // The assignment inside the condition is meant: it stores the decision and counts it in
        // one go. The printing pass reads the stored mark, so the page count and the printed
        // entries cannot disagree.
        for (std::size_t i = 0; i < wpisy.size(); ++i)
            if ((drukowane[i] = r.drukuje(wpisy[i]))) ++liczba;
        const int strony = r.strony ? r.strony(liczba) : StronyRejestru(liczba);
        // [2] the page choice
        krok = kWybor;
        const QString pytanie = QStringLiteral("Podaj strone do druku,wszystkie=W\n Ilość stron =") + ZeZnakiem(strony);
        QString odpowiedz;
        double numer = 0;
        for (;;) {
            const std::optional<QString> o = d.Zapytaj(pytanie, r.tytulWyboru, QStringLiteral("W"));
            // Cancel and an empty answer leave before a page number is set or a printer is
            // created.
            if (!o || o->isEmpty()) return wynik;
            odpowiedz = *o;
            numer = LiczbaNaPoczatku(QStringView(odpowiedz).trimmed(), Przecinek::KonczyLiczbe);
            if (numer <= strony) break;
            d.Komunikat(QStringLiteral(" STRONA POZA ZAKRESEM DRUKOWANIA !"), Przyciski::OK, Ikona::Krytyczna,
                        QStringLiteral("WYBIERZ JESZCZE RAZ !"));
        }
        const bool wszystkie = odpowiedz.toUpper() == u"W";
        // Has to be set before the first header, which reads the number through the optional.
        wynik.NumerStronyRejestru = wszystkie ? 1 : StronaOdpowiedzi(numer);
        // [3] the first page header
        krok = kGlowka;
        // The printer is created only after the page choice. Without one the run ends with no
        // message, and the result still carries the chosen page number.
        p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
        if (!p) return wynik;
        const QString& m = r.margines;
        const WlasnaFirma& f = stan.wlasna;
        const QString kurier = QStringLiteral("Courier New");
        // Works through references, so each call prints the page number as it stands then; a page
        // break must raise the number and start the new page first. The 7-point font set here
        // stays in force for the entries below.
        const auto glowka = [&] {
            p->Czcionka(kurier, 12);
            p->Linia(QString());
            p->Linia(m + u' ' + (r.nazwaFirmy ? *r.nazwaFirmy : f.NazwaFirmy) + u' ' + r.nazwisko + u' ' + r.imie + QStringLiteral(" Nip ") + f.NipFirmy);
            p->Linia(m + r.tytul + QStringLiteral(" za miesiąc ") + NazwaMiesiaca(okres.miesiac) + u' ' + okres.rrrr +
                     QStringLiteral("r."));
            p->Linia(QString(55, u' ') + QStringLiteral("Zapisy strona ") + ZeZnakiem(*wynik.NumerStronyRejestru));
            p->Czcionka(kurier, 7);
            p->Linia(r.wierszWersji ? m + QStringLiteral("Wersja ") + TekstWersji() : QString());
            r.glowka(*p, m);
        };
        try {
            glowka();
        } catch (const Blad& b) {
            // Only a printer error with a text supplied by the register is dealt with here. Others
            // go on to the outer handler, as do errors in later headers, which print under step 4.
            if (b.numer() != NumerBledu::BladDrukarki || r.bladPierwszejGlowki.isEmpty()) throw;
            p->Anuluj();
            d.Komunikat(r.bladPierwszejGlowki, Przyciski::OK, Ikona::Krytyczna, r.tytulBleduPierwszejGlowki);
            return wynik;
        }
        // [4] the printing pass
        krok = kWpisy;
        // Page 2 covers (2 - 1) * 26 + 1 = 27 to 26 + 26 = 52.
        const double od = (numer - 1) * kWpisowNaStronie + 1, doKonca = (numer - 1) * kWpisowNaStronie + kWpisowNaStronie;
        int porzadkowy = 0, naStronie = 0;
        for (std::size_t i = 0; i < wpisy.size(); ++i) {
            if (!drukowane[i]) continue;
            const WpisKsiegi& w = wpisy[i];
            // Counts entries skipped before the chosen page too, so an entry carries the same
            // ordinal whether one page or the whole register is printed.
            ++porzadkowy;
            if (wszystkie) {
                // The break comes before the 27th entry, not after the 26th, so a month of exactly
                // 26 does not end with an empty page.
                if (++naStronie == kWpisowNaStronie + 1) {
                    naStronie = 1;
                    ++*wynik.NumerStronyRejestru;
                    p->NowaStrona();
                    glowka();
                }
            } else if (porzadkowy < od) {
                continue;
            }
            r.wpis(*p, m, w, porzadkowy);
            // Stops after the last entry of the chosen page; a last page that is not full simply
            // runs out of entries. The ending then receives the ordinal reached here.
            if (!wszystkie && numer > 0 && porzadkowy == doKonca) break;
        }
        // [5] the ending
        krok = kZakonczenie;
        // Every answer other than No prints the ending. The document is still open during the
        // question, so the summary follows the last entry, and after No it is ended and sent
        // without one.
        if (d.Komunikat(r.pytanie, Przyciski::TakNie, Ikona::Informacja, r.tytulPytania) != Odpowiedz::Nie) {
            r.zakonczenie(*p, m, porzadkowy, wpisy, drukowane);
            krok = kZamkniecie;
            LiniaSporzadzil(*p, stan, m);
        }
        p->Koniec();
        // Asked only after Koniec has closed the document, so the result reports what became of
        // the finished printout.
        wynik.wydrukowano = p->Przyjety();
        return wynik;
    } catch (const Blad& b) {
        // There is no printer yet when the month or the page choice failed. Otherwise the document
        // is abandoned before the message appears, and wydrukowano stays false.
        if (p) p->Anuluj();
        PokazBladRejestru(d, b, krok);
        return wynik;
    }
}

// Fills in only the texts and the owner; the caller still has to add the callbacks before
// DrukujRejestr can run. nazwaFirmy stays empty, so the header takes the own firm's name.
RejestrWydruku RejestrSprzedazyVat(const AppState& stan, const QString& pytanie) {
    RejestrWydruku r;
    r.tytulWyboru = QStringLiteral("Drukowanie stron sprzedaży VAT");
    r.margines = QStringLiteral(" ");
    r.tytul = QStringLiteral(" EWIDENCJA Sprzedaży VAT ");
    r.pytanie = pytanie;
    r.tytulPytania = QStringLiteral("Druk Vat sprzedaży");
    r.nazwisko = stan.wlasna.NazwiskoWlasciciela;
    r.imie = stan.wlasna.ImieWlasciciela;
    return r;
}

// Unlike the sales register it leaves the margin empty, so its lines start one character further
// left. The callbacks are again the caller's to add.
RejestrWydruku RejestrZakupowVat(const AppState& stan) {
    RejestrWydruku r;
    r.tytulWyboru = QStringLiteral("Drukowanie stron zakupów VAT");
    r.tytul = QStringLiteral(" EWIDENCJA ZAKUPOW VAT ");
    r.pytanie = QStringLiteral("Czy chcesz drukowac zakończenie VAT zakupy ?");
    r.tytulPytania = QStringLiteral("Druk Vat zakupy");
    r.nazwisko = stan.wlasna.NazwiskoWlasciciela;
    r.imie = stan.wlasna.ImieWlasciciela;
    return r;
}
