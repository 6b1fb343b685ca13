#include "core/common/liczby.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/kwota_prosta.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

constexpr int kDlugoscBufora = 400;

// Reads a number in C notation; `tekst` holds only what the readers below let through.
double ZZapisuC(const char* tekst, int dlugosc) {
    const char* p = tekst;
    const char* koniec = tekst + dlugosc;
    if (p < koniec && *p == '+') ++p;  // from_chars takes no plus sign
    double wynik = 0;
    const auto r = std::from_chars(p, koniec, wynik, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the nearest the type holds.
        return (p < koniec && *p == '-') ? -HUGE_VAL : HUGE_VAL;
    }
    return r.ec == std::errc() ? wynik : 0.0;
}

// A regional number text (decimal comma, blanks as thousands separators) in C notation; false when the
// text is not a number.
bool RegionalnyNaZapisC(QStringView t, char* bufor, int& n) {
    t = t.trimmed();
    n = 0;
    bool cyfry = false, przecinek = false, wykladnik = false, cyfryWykladnika = false;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == 0x00A0) continue;
        if (n >= kDlugoscBufora - 1) return false;
        if (u >= '0' && u <= '9') {
            bufor[n++] = static_cast<char>(u);
            (wykladnik ? cyfryWykladnika : cyfry) = true;
        } else if (u == '+' || u == '-') {
            if (n != 0 && !(wykladnik && bufor[n - 1] == 'e')) return false;
            bufor[n++] = static_cast<char>(u);
        } else if (u == ',' && !przecinek && !wykladnik) {
            bufor[n++] = '.';
            przecinek = true;
        } else if ((u == 'e' || u == 'E') && cyfry && !wykladnik) {
            bufor[n++] = 'e';
            wykladnik = true;
        } else {
            return false;
        }
    }
    return cyfry && (!wykladnik || cyfryWykladnika);
}

// The decimal digits of |value|: cyfry[0..liczba) with cyfry[0] of weight 10^wykladnik.
struct Cyfry {
    char cyfry[24] = {};
    int liczba = 0;
    int wykladnik = 0;
    bool ujemna = false;
    bool zero = true;
};

Cyfry RozlozLiczbe(double wartosc, int znaczace) {
    Cyfry c;
    if (!std::isfinite(wartosc)) wartosc = 0;
    c.ujemna = std::signbit(wartosc) && wartosc != 0;
    if (wartosc == 0) return c;
    c.zero = false;
    char bufor[48];
    const auto r = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(wartosc), std::chars_format::scientific,
                                 znaczace - 1);
    const char* p = bufor;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') c.cyfry[c.liczba++] = *p;
    int w = 0;
    const char* q = p + 1;  // "e+05", "e-07": from_chars takes the minus but not a plus
    if (q < r.ptr && *q == '+') ++q;
    std::from_chars(q, r.ptr, w);
    c.wykladnik = w;
    while (c.liczba > 1 && c.cyfry[c.liczba - 1] == '0') --c.liczba;
    return c;
}

// The digit of weight 10^waga, '0' outside the digits held.
char CyfraWagi(const Cyfry& c, int waga) {
    const int i = c.wykladnik - waga;
    return (i >= 0 && i < c.liczba) ? c.cyfry[i] : '0';
}

// Rounds half away from zero, keeping the digits of weight 10^-miejsca and above.
void ZaokraglijCyfry(Cyfry& c, int miejsca) {
    if (c.zero) return;
    const int ostatni = c.wykladnik + miejsca;  // index of the last digit kept
    if (ostatni >= c.liczba - 1) return;
    if (ostatni < -1) {
        c = Cyfry{};
        return;
    }
    const bool wGore = c.cyfry[ostatni + 1] >= '5';
    c.liczba = ostatni + 1;
    if (!wGore) {
        while (c.liczba > 0 && c.cyfry[c.liczba - 1] == '0') --c.liczba;
        if (c.liczba == 0) c = Cyfry{};
        return;
    }
    int i = ostatni;
    while (i >= 0 && c.cyfry[i] == '9') c.cyfry[i--] = '0';
    if (i >= 0) {
        ++c.cyfry[i];
    } else {
        // 9,99 to 10,0: one more digit in front.
        for (int k = c.liczba; k > 0; --k) c.cyfry[k] = c.cyfry[k - 1];
        c.cyfry[0] = '1';
        ++c.liczba;
        ++c.wykladnik;
    }
    while (c.liczba > 1 && c.cyfry[c.liczba - 1] == '0') --c.liczba;
}

QString TekstOgolny(double wartosc, int znaczace) {
    const Cyfry c = RozlozLiczbe(wartosc, znaczace);
    if (c.zero) return QStringLiteral("0");
    QString wynik;
    wynik.reserve(c.liczba + 8);
    if (c.ujemna) wynik += u'-';
    if (c.wykladnik >= znaczace || c.wykladnik < -4) {
        wynik += QLatin1Char(c.cyfry[0]);
        if (c.liczba > 1) {
            wynik += u',';
            for (int i = 1; i < c.liczba; ++i) wynik += QLatin1Char(c.cyfry[i]);
        }
        wynik += c.wykladnik < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        const int w = std::abs(c.wykladnik);
        if (w < 10) wynik += u'0';
        wynik += QString::number(w);
        return wynik;
    }
    if (c.wykladnik < 0) {
        wynik += u'0';
    } else {
        for (int waga = c.wykladnik; waga >= 0; --waga) wynik += QLatin1Char(CyfraWagi(c, waga));
    }
    const int najnizsza = c.wykladnik - (c.liczba - 1);
    if (najnizsza < 0) {
        wynik += u',';
        for (int waga = -1; waga >= najnizsza; --waga) wynik += QLatin1Char(CyfraWagi(c, waga));
    }
    return wynik;
}

}  // namespace

int Calkowita(double liczba) {
    if (!(liczba > -2147483649.0 && liczba < 2147483648.0)) return 0;
    return static_cast<int>(liczba);
}

namespace {
char16_t Znak(QChar c) { return c.unicode(); }
char16_t Znak(char c) { return static_cast<unsigned char>(c); }  // a byte past ASCII is never a digit or sign

// The point reader over any run of characters whose digits, signs, point and exponent mark are ASCII (a
// text, or the Windows-1250 bytes of a stored value); `przecinek` reads a comma as the point, as the readers
// that first apply PrzecinekNaKropke do.
template <class Znaki>
double CzytajZKropka(const Znaki& znaki, bool przecinek) {
    // Blanks are skipped anywhere, as the system's leading-number reading does ("1 234.5" is 1234.5).
    char s[kDlugoscBufora];
    int n = 0;
    bool cyfry = false, kropka = false, wykladnik = false;
    for (const auto c : znaki) {
        if (n >= kDlugoscBufora - 1) break;
        const char16_t u = Znak(c);
        if (u == ' ' || u == '\t' || u == '\n' || u == '\r') continue;
        if (u >= '0' && u <= '9') {
            s[n++] = static_cast<char>(u);
            cyfry = true;
        } else if ((u == '-' || u == '+') && (n == 0 || (wykladnik && s[n - 1] == 'e'))) {
            s[n++] = static_cast<char>(u);
        } else if ((u == '.' || (przecinek && u == ',')) && !kropka && !wykladnik) {
            s[n++] = '.';
            kropka = true;
        } else if ((u == 'E' || u == 'e') && cyfry && !wykladnik) {
            s[n++] = 'e';
            wykladnik = true;
        } else {
            break;
        }
    }
    if (!cyfry) return 0.0;
    // A sign or exponent mark left hanging at the end is not part of the number.
    while (n > 0 && (s[n - 1] == 'e' || s[n - 1] == '+' || s[n - 1] == '-')) --n;
    return ZZapisuC(s, n);
}
}  // namespace

double LiczbaNaPoczatku(QStringView tekst, Przecinek przecinek) {
    return CzytajZKropka(tekst, przecinek == Przecinek::JakKropka);
}

template <>
std::optional<int> LiczbaCalkowita<int>(QStringView tekst) {
    bool ok = false;
    const int n = tekst.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

template <>
std::optional<long long> LiczbaCalkowita<long long>(QStringView tekst) {
    bool ok = false;
    const long long n = tekst.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

template <>
std::optional<int> LiczbaCalkowita<int>(QByteArrayView bajty) {
    bool ok = false;
    const int n = bajty.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

template <>
std::optional<long long> LiczbaCalkowita<long long>(QByteArrayView bajty) {
    bool ok = false;
    const long long n = bajty.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<int> LiczbaZCyfr(QStringView tekst, int najmniej, int najwiecej) {
    if (tekst.size() < najmniej || tekst.size() > najwiecej) return std::nullopt;
    long long n = 0;
    for (QChar c : tekst) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
        if (n > 2147483647) return std::nullopt;
    }
    return static_cast<int>(n);
}

std::optional<int> LiczbaSzesnastkowa(QByteArrayView bajty, int najmniej, int najwiecej) {
    if (bajty.size() < najmniej || bajty.size() > najwiecej || bajty.size() > 7) return std::nullopt;
    int n = 0;
    for (const char z : bajty) {
        const int cyfra = z >= '0' && z <= '9' ? z - '0' : z >= 'a' && z <= 'f' ? z - 'a' + 10 : z >= 'A' && z <= 'F' ? z - 'A' + 10 : -1;
        if (cyfra < 0) return std::nullopt;
        n = n * 16 + cyfra;
    }
    return n;
}

double WartoscPojedynczej(float liczba) { return QString::number(liczba, 'g', 7).toDouble(); }

int Calkowita(QStringView tekst, Zaokraglenie zaokraglenie) {
    const double x = CzytajZKropka(tekst.trimmed(), false);
    return Calkowita(zaokraglenie == Zaokraglenie::OdZera ? std::round(x) : std::nearbyint(x));
}

namespace {
// The common plain form of a stored amount ("12,50", "-3", "7,5", with `kropka` "7.5" too) taken apart straight
// from its bytes; false for anything else, which then goes to the full reader.
bool RozlozProsto(QByteArrayView v, CzesciKwotyProstej& k, bool kropka) {
    const char* koniec = v.data() + v.size();
    return RozlozKwoteProstaOd(v.data(), koniec, k, kropka) == koniec && k.liczbaCyfr > 0;
}

// The plain form's value; the same as the full reader's: both are correctly rounded.
bool CzytajProsto(QByteArrayView v, double& wynik, bool kropka) {
    CzesciKwotyProstej k;
    if (!RozlozProsto(v, k, kropka)) return false;
    wynik = k.wartosc();
    return true;
}

}  // namespace

std::optional<std::int64_t> GroszeProsteZBajtow(QByteArrayView bajty, bool kropka) {
    CzesciKwotyProstej k;
    // Up to 13 whole digits: never beyond the largest amount.
    if (!RozlozProsto(bajty, k, kropka) || k.poPrzecinku > 2 || k.liczbaCyfr - k.poPrzecinku > 13) return std::nullopt;
    static constexpr std::int64_t mnozniki[] = {100, 10, 1};
    const std::int64_t grosze = k.cyfry * mnozniki[k.poPrzecinku];
    return k.minus ? -grosze : grosze;
}

std::optional<std::int64_t> JednostkiProsteZBajtow(QByteArrayView bajty, int miejsca) {
    static constexpr std::int64_t potegi[] = {1,      10,      100,      1000,      10000,
                                              100000, 1000000, 10000000, 100000000, 1000000000};
    CzesciKwotyProstej k;
    // Up to 18 digits in the units: within 64 bits.
    if (miejsca < 0 || miejsca > 9 || !RozlozProsto(bajty, k, true) || k.poPrzecinku > miejsca ||
        k.liczbaCyfr - k.poPrzecinku + miejsca > 18)
        return std::nullopt;
    const std::int64_t jednostki = k.cyfry * potegi[miejsca - k.poPrzecinku];
    return k.minus ? -jednostki : jednostki;
}

std::optional<Miliardowki> MiliardowkiNaPoczatku(QByteArrayView b, long long najwiecej) {
    constexpr long long kMiliard = 1000000000LL;
    // The plain form of most prices and quantities, nine decimals at most, from its digits.
    if (const std::optional<std::int64_t> prosta = JednostkiProsteZBajtow(b, 9))
        return *prosta / kMiliard > najwiecej || -*prosta / kMiliard > najwiecej ? std::nullopt
                                                                               : std::optional<Miliardowki>(*prosta);
    qsizetype i = 0;
    while (i < b.size() && b[i] == ' ') ++i;
    bool minus = false;
    if (i < b.size() && (b[i] == '-' || b[i] == '+')) minus = b[i++] == '-';
    Miliardowki calosc = 0;
    long long ulamek = 0, skala = kMiliard;
    bool cyfry = false;
    for (; i < b.size() && b[i] >= '0' && b[i] <= '9'; ++i, cyfry = true) {
        calosc = calosc * 10 + (b[i] - '0');
        if (calosc > najwiecej) return std::nullopt;
    }
    if (i < b.size() && (b[i] == ',' || b[i] == '.'))
        for (++i; i < b.size() && b[i] >= '0' && b[i] <= '9'; ++i, cyfry = true)
            if (skala > 1) ulamek += (b[i] - '0') * (skala /= 10);
    if (i < b.size() && (b[i] == 'E' || b[i] == 'e') && cyfry) {  // the exponent form of a general number text
        const double x = LiczbaNaPoczatku(b, Przecinek::JakKropka);
        if (!(std::fabs(x) <= static_cast<double>(najwiecej))) return std::nullopt;
        return static_cast<Miliardowki>(std::llround(x * static_cast<double>(kMiliard)));
    }
    const Miliardowki w = calosc * kMiliard + ulamek;
    return minus ? -w : w;
}

std::optional<double> KwotaProstaZBajtow(QByteArrayView bajty) {
    double w;
    if (CzytajProsto(bajty, w, true)) return w;
    return std::nullopt;
}

double LiczbaNaPoczatku(QByteArrayView bajty, Przecinek przecinek) {
    double w;
    // The plain form takes a comma as well: a comma that ends the number leaves it to the full reader.
    if ((przecinek == Przecinek::JakKropka || !bajty.contains(',')) && CzytajProsto(bajty, w, true)) return w;
    return CzytajZKropka(bajty, przecinek == Przecinek::JakKropka);
}

double LiczbaRegionalna(QByteArrayView bajty) {
    double w;
    if (CzytajProsto(bajty, w, false)) return w;
    return LiczbaRegionalna(ZWindows1250(bajty));
}

QString TekstLiczby(double wartosc) { return TekstOgolny(wartosc, 15); }

QString TekstLiczbyGroszy(std::int64_t grosze) {
    // Up to 13 digits the value's 15 significant digits are those of the grosze themselves.
    if (grosze <= -10000000000000 || grosze >= 10000000000000) return TekstLiczby(static_cast<double>(grosze) / 100.0);
    char16_t znaki[20];
    char16_t* const koniec = znaki + 20;
    char16_t* p = koniec;
    std::uint64_t reszta = static_cast<std::uint64_t>(grosze < 0 ? -grosze : grosze);
    const auto ulamek = static_cast<unsigned>(reszta % 100);
    reszta /= 100;
    if (ulamek != 0) {
        if (ulamek % 10 != 0) *--p = static_cast<char16_t>(u'0' + ulamek % 10);
        *--p = static_cast<char16_t>(u'0' + ulamek / 10);
        *--p = u',';
    }
    do {
        *--p = static_cast<char16_t>(u'0' + reszta % 10);
        reszta /= 10;
    } while (reszta != 0);
    if (grosze < 0) *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), koniec - p);
}

QString TekstLiczbyPojedynczej(float wartosc) { return TekstOgolny(static_cast<double>(wartosc), 7); }

QString FormatujLiczbe(double wartosc, QStringView wzor) {
    const qsizetype kropka = wzor.indexOf(u'.');
    const int miejsca = kropka < 0 ? 0 : static_cast<int>(wzor.size() - kropka - 1);
    const QStringView calkowita = kropka < 0 ? wzor : wzor.left(kropka);
    const int minimumCalkowitych = static_cast<int>(calkowita.count(u'0'));

    Cyfry c = RozlozLiczbe(wartosc, 15);
    ZaokraglijCyfry(c, miejsca);

    QString wynik;
    wynik.reserve(24);
    if (c.ujemna && !c.zero) wynik += u'-';
    const int najwyzsza = c.zero ? -1 : c.wykladnik;
    for (int waga = std::max(najwyzsza, minimumCalkowitych - 1); waga >= 0; --waga)
        wynik += QLatin1Char(c.zero ? '0' : CyfraWagi(c, waga));
    if (miejsca > 0) {
        wynik += u',';
        for (int waga = -1; waga >= -miejsca; --waga) wynik += QLatin1Char(c.zero ? '0' : CyfraWagi(c, waga));
    }
    return wynik;
}

QString FormatujLiczbe(const QString& tekst, QStringView wzor) {
    if (tekst.isEmpty()) return {};
    char s[kDlugoscBufora];
    int n = 0;
    if (!RegionalnyNaZapisC(tekst, s, n)) return tekst;
    return FormatujLiczbe(ZZapisuC(s, n), wzor);
}

QString FormatujLiczbeGrupowana(double wartosc, QStringView wzor) {
    QString t = FormatujLiczbe(wartosc, wzor);
    qsizetype przecinek = t.indexOf(u',');
    if (przecinek < 0) przecinek = t.size();
    const qsizetype start = t.startsWith(u'-') ? 1 : 0;
    for (qsizetype i = przecinek - 3; i > start; i -= 3) t.insert(i, QChar(0x00A0));
    return t;
}

namespace {
QString KropkiNaPrzecinki(QStringView tekst) {
    QString t = tekst.toString();
    t.replace(u'.', u',');
    return t;
}

// The regional reading of a text as the arguments say: false when it is no number; `czytany` is the text as
// read, with its blanks cut for Pusty::Zero and its points as commas for Kropka::JakPrzecinek.
bool CzytajRegionalna(QStringView tekst, Kropka kropka, Pusty pusty, double& wynik, QString* czytany) {
    if (pusty == Pusty::Zero) {
        tekst = tekst.trimmed();
        if (tekst.isEmpty()) {
            wynik = 0;
            return true;
        }
    }
    char s[kDlugoscBufora];
    int n = 0;
    bool jest;
    if (kropka == Kropka::JakPrzecinek) {
        const QString t = KropkiNaPrzecinki(tekst);
        jest = RegionalnyNaZapisC(t, s, n);
        if (!jest && czytany) *czytany = t;
    } else {
        jest = RegionalnyNaZapisC(tekst, s, n);
        if (!jest && czytany) *czytany = tekst.toString();
    }
    if (jest) wynik = ZZapisuC(s, n);
    return jest;
}
}  // namespace

double LiczbaRegionalna(QStringView tekst, Kropka kropka, Pusty pusty) {
    double w = 0;
    QString czytany;
    if (!CzytajRegionalna(tekst, kropka, pusty, w, &czytany))
        throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu), czytany);
    return w;
}

std::optional<double> LiczbaRegionalna(QStringView tekst, Kropka kropka, Pusty pusty, const std::nothrow_t&,
                                       Nieskonczona nieskonczona) {
    double w = 0;
    if (!CzytajRegionalna(tekst, kropka, pusty, w, nullptr)) return std::nullopt;
    if (nieskonczona == Nieskonczona::Brak && !std::isfinite(w)) return std::nullopt;
    return w;
}

bool JestLiczbaRegionalna(QStringView tekst, Kropka kropka) {
    double w = 0;
    return CzytajRegionalna(tekst, kropka, Pusty::JakNiepoprawny, w, nullptr);
}

bool JestLiczbaDziesietna(const QString& tekst) {
    static const QRegularExpression wzor(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return wzor.match(tekst.trimmed()).hasMatch();
}

std::optional<double> LiczbaZKropka(QStringView tekst, Przecinek przecinek) {
    QString t = tekst.trimmed().toString();
    if (przecinek == Przecinek::JakKropka)
        t.replace(u',', u'.');
    else if (t.contains(u','))
        return std::nullopt;
    bool ok = false;
    const double x = t.toDouble(&ok);
    if (!ok || !std::isfinite(x)) return std::nullopt;
    return x;
}
