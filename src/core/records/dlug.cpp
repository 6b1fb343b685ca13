/*
 * Reads, appends to and rewrites the three debt files, and turns the items of a record into
 * amounts, dates and names. Amounts are worked out in whole grosze and divided by 100 only at the
 * end, so sums carry no floating-point error. The debts files and the instalment file read
 * repayments by different rules, and the functions taking a PlikDlugow choose between them. The
 * templates serve both a stored Item and a WidokPozycji of a pass, trying the plain bytes first
 * and the slower number readers after.
 */
#include "core/records/dlug.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"

Sciezka SciezkaDlugow(const QString& katalogFirmy, PlikDlugow plik) {
    switch (plik) {
    case PlikDlugow::Dlugi: return ZnajdzSciezke(katalogFirmy, u"dlug\\Dlugi.dta");
    case PlikDlugow::Splaty: return ZnajdzSciezke(katalogFirmy, u"dlug\\Splaty.dta");
    case PlikDlugow::Raty: return ZnajdzSciezke(katalogFirmy, u"raty\\Raty.dta");
    }
    // Reached only by a value outside the three enumerators.
    return ZnajdzSciezke(katalogFirmy, u"dlug\\Dlugi.dta");
}

QString NazwaTymczasowaDlugow(PlikDlugow plik) {
    switch (plik) {
    case PlikDlugow::Dlugi: return QStringLiteral("DlugiT.dta");
    case PlikDlugow::Splaty: return QStringLiteral("SplatyT.dta");
    case PlikDlugow::Raty: return QStringLiteral("RatyT.dta");
    }
    return {};
}

OdczytDlugow CzytajDlugi(QByteArray bajty) { return CzytajZbior<Dlug>(std::move(bajty), 200); }

OdczytDlugow CzytajDlugi(const QString& katalogFirmy, PlikDlugow plik, int& LicznikRekordow) {
    // Cleared before the read, so that an error raised by a missing file leaves 0 here and not an
    // earlier count.
    LicznikRekordow = 0;
    OdczytDlugow wynik = CzytajDlugi(CzytajPlik(SciezkaDlugow(katalogFirmy, plik)));
    LicznikRekordow = static_cast<int>(wynik.rekordy.size());
    return wynik;
}

QByteArray ZapiszDlugi(const std::vector<Dlug>& dlugi) { return ZapiszRekordy(dlugi, Ksztalt::WierszNaRekord); }

// Whatever number `nowy` came with is overwritten.
int DopiszDlug(const QString& katalogFirmy, PlikDlugow plik, Dlug nowy) {
    return DopiszNumerowany(
        SciezkaDlugow(katalogFirmy, plik), std::move(nowy), [](QByteArray b) { return CzytajDlugi(std::move(b)); },
        [](Dlug& d, int n) { d.NrKolejny = Item::Liczba(n); }, Ksztalt::WierszNaRekord);
}

// The records go out with the numbers they carry; nothing here renumbers them after a removal.
void PrzepiszDlugi(const QString& katalogFirmy, PlikDlugow plik, const std::vector<Dlug>& dlugi,
                   const PunktPrzepisania& przedZamiana) {
    ZapisPrzezPlikTymczasowy(SciezkaDlugow(katalogFirmy, plik), NazwaTymczasowaDlugow(plik), ZapiszDlugi(dlugi),
                             przedZamiana);
}

namespace {
// The rules below on an item of a record or of a pass alike (a pass's item is made counted only where a text or
// an unusual number needs it).
const Item& JakoItem(const Item& i) { return i; }
Item JakoItem(const WidokPozycji& w) { return w.item(); }

template <class Pozycja>
std::int64_t GroszeWartosci(const Pozycja& kwota) {
    // Only an amount the quick reader declines is made into an Item and read in full.
    if (const std::optional<std::int64_t> g = GroszeProsteZBajtow(kwota.wartoscBajty(), true)) return *g;
    return GroszeKwoty(LiczbaRegionalna(JakoItem(kwota), Niepoprawny::LiczbaNaPoczatku));
}

// A repayment by its form, in grosze: a text (the stored form) by the regional reader, off its bytes.
template <class Pozycja>
std::int64_t GroszeSplaty(const Pozycja& kwota, QByteArrayView wartosc) {
    if (kwota.forma() != Item::Forma::Tekst) return GroszeKwoty(LiczbaZPozycji(JakoItem(kwota)));
    if (const std::optional<std::int64_t> g = GroszeProsteZBajtow(wartosc, false)) return *g;
    return GroszeKwoty(LiczbaRegionalna(wartosc));
}

// An empty amount, as most repayments are: nothing, or the empty text, told off its bytes without a search.
template <class Pozycja>
bool PustaKwota(const Pozycja& kwota) {
    const QByteArrayView s = kwota.surowe();
    // The raw form still has its quotes, so an empty text is exactly two bytes.
    return s.isEmpty() || (s.size() == 2 && s[0] == '"' && s[1] == '"');
}

// The repaid sum of the nine amounts by the rule of the debts files, or of the instalment file (`raty`).
template <class Kwoty>
std::int64_t GroszeSplatKwot(const Kwoty& kwoty, bool raty) {
    // Repayments of "50" and "12,35" give 5000 + 1235 = 6235 by either rule. They part on a text
    // such as "abc": here it adds 0, while the debts rule below raises error 13.
    if (raty) {
        std::int64_t suma = 0;
        for (const auto* k : kwoty)
            if (!k->pusty()) suma += GroszeWartosci(*k);
        return suma;
    }
    SumaKwot suma;
    // An item can get past this quick test and still have an empty value, so the value is tested
    // as well; such an item adds nothing.
    for (const auto* k : kwoty)
        if (PustaKwota(*k)) continue;
        else if (const QByteArrayView v = k->wartoscBajty(); !v.isEmpty()) suma.dodajGrosze(GroszeSplaty(*k, v));
    return suma.grosze();
}

// The pointers lead into `dlug` and hold only as long as it does.
std::array<const Item*, LiczbaSplatDlugu> KwotySplat(const Dlug& dlug) {
    std::array<const Item*, LiczbaSplatDlugu> kwoty{};
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) kwoty[i] = &dlug.Splaty[i].KwotaSplaty;
    return kwoty;
}
}  // namespace

std::int64_t GroszeSplat(const Dlug& dlug) { return GroszeSplatKwot(KwotySplat(dlug), false); }

double SumaSplat(const Dlug& dlug) { return static_cast<double>(GroszeSplat(dlug)) / 100.0; }

std::int64_t GroszeWartosciKwoty(const Item& kwota) { return GroszeWartosci(kwota); }
std::int64_t GroszeWartosciKwoty(const WidokPozycji& kwota) { return GroszeWartosci(kwota); }

std::int64_t GroszeSplat(const std::array<const WidokPozycji*, LiczbaSplatDlugu>& kwoty, PlikDlugow plik) {
    return GroszeSplatKwot(kwoty, plik == PlikDlugow::Raty);
}

std::int64_t GroszeKwotyDlugu(const Dlug& dlug) { return GroszeWartosciKwoty(dlug.KwotaDlugu); }

// A debt of 100 with 62,35 repaid leaves 10000 - 6235 = 3765; the result is negative when more was
// repaid than owed.
std::int64_t GroszeSalda(const Dlug& dlug) { return GroszeKwotyDlugu(dlug) - GroszeSplat(dlug); }

int NumerDlugu(const WidokPozycji& nr) {
    // Nearly every number is a few plain digits, read off its bytes.
    if (const std::optional<int> n = LiczbaZCyfr(nr.wartoscBajty(), 1, 9)) return *n;
    return Calkowita(nr.tekst(), Zaokraglenie::OdZera);
}

int NumerDlugu(const Dlug& d) { return NumerDlugu(d.NrKolejny.widok()); }

std::int64_t GroszeSplatRaty(const Dlug& dlug) { return GroszeSplatKwot(KwotySplat(dlug), true); }

std::int64_t GroszeSaldaRaty(const Dlug& dlug) { return GroszeKwotyDlugu(dlug) - GroszeSplatRaty(dlug); }

// The form without a file has the debts rule, which can raise an error on an instalment record
// that the instalment rule would read, so a record of unknown origin needs its file passed along.
std::int64_t GroszeSplat(const Dlug& dlug, PlikDlugow plik) {
    return plik == PlikDlugow::Raty ? GroszeSplatRaty(dlug) : GroszeSplat(dlug);
}

std::int64_t GroszeSalda(const Dlug& dlug, PlikDlugow plik) {
    return plik == PlikDlugow::Raty ? GroszeSaldaRaty(dlug) : GroszeSalda(dlug);
}

double SaldoDlugu(const Dlug& dlug) { return static_cast<double>(GroszeSalda(dlug)) / 100.0; }

QString TekstKwotySplaty(const QString& wpisana) {
    // A blank box means nothing paid and must not reach the reader, which takes only numbers.
    // Otherwise "12,349" is stored as "12,35" and "50,00" as "50".
    if (wpisana.trimmed().isEmpty()) return QStringLiteral("0");
    return TekstLiczby(KwotaZaokraglona(LiczbaRegionalna(wpisana)));
}

// "07-03-2024" gives "20240307". The form is not checked: another text gives a key made of
// whatever stands in those places.
QString KluczTerminu(const QString& data) {
    if (data.isEmpty()) return {};
    return data.right(4) + data.mid(3, 2) + data.left(2);
}

bool TerminPrzed(const Item& termin, const QString& kluczDnia) { return TerminPrzed(termin.wartoscBajty(), kluczDnia); }

bool TerminPrzed(QByteArrayView t, const QString& kluczDnia) {
    // A date of digits "dd-mm-yyyy" against a key of plain characters: the date's key is compared a character at a
    // time without being built.
    if (t.size() == 10 && kluczDnia.size() == 8 && t[2] == '-' && t[5] == '-') {
        static constexpr qsizetype kKlucz[8] = {6, 7, 8, 9, 3, 4, 0, 1};  // where each character of the key stands
        const QChar* k = kluczDnia.constData();
        bool prosty = true;
        int roznica = 0;
        // For "07-03-2024" against "20240401" the first difference is in the month, 3 below 4,
        // which settles the order; the later 7 against 1 no longer counts. The loop still runs to
        // the end, because `prosty` must vouch for all eight characters before the result is used.
        for (int i = 0; i < 8; ++i) {
            const char c = t[kKlucz[i]];
            const char16_t z = k[i].unicode();
            prosty = prosty && c >= '0' && c <= '9' && z < 0x80;
            if (roznica == 0 && c != z) roznica = c < z ? -1 : 1;
        }
        if (prosty) return roznica < 0;
    }
    // An empty date has an empty key and so comes before any day; a caller that wants only dated
    // debts has to test for that itself.
    return KluczTerminu(ZWindows1250(t)) < kluczDnia;
}

QString KluczKlienta(const Dlug& dlug) { return dlug.Nazwisko.tekst() + dlug.Imie.tekst() + dlug.Skrot.tekst(); }

namespace {
// Only 0 to 9 count, not the digits of other scripts that QChar::isDigit would let in, and an
// empty text does not pass.
bool Cyfry(QStringView t) {
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return !t.isEmpty();
}
}  // namespace

std::optional<QString> PlikDokumentuDlugu(const Dlug& dlug) { return PlikDokumentuDlugu(dlug.DataZakupu, dlug.NrFaktury); }

// Only the form is checked, not the calendar or whether the document exists. A sale on
// "07-03-2024" with number "00044" gives "Fs240300044.dat".
std::optional<QString> PlikDokumentuDlugu(const Item& dataZakupu, const Item& nrFaktury) {
    const QString data = dataZakupu.tekst(), numer = nrFaktury.tekst();
    const bool dataDobra = data.size() == 10 && data[2] == u'-' && data[5] == u'-' && Cyfry(QStringView(data).left(2)) &&
                           Cyfry(QStringView(data).mid(3, 2)) && Cyfry(QStringView(data).right(4));
    if (!dataDobra || numer.size() != 5 || !Cyfry(numer)) return std::nullopt;
    return QStringLiteral("Fs") + data.right(2) + data.mid(3, 2) + numer + QStringLiteral(".dat");
}
