// The searches of the goods list: a text in a column, and the quick search by the name as it is typed.
#include "core/goods/lista_towarow.h"

#include "core/common/kodowanie.h"

namespace {

namespace K = KolumnaTowaru;

// Upper case of the code page's bytes, so that the searches compare names without building texts.
struct DuzeBajty {
    unsigned char t[256];
    DuzeBajty() {
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const QString u = ZWindows1250(QByteArrayView(&c, 1)).toUpper();
            const QByteArray z = DoWindows1250(u);
            t[b] = (u.size() == 1 && z.size() == 1 && z[0] != '?') || b == '?' ? static_cast<unsigned char>(z[0])
                                                                               : static_cast<unsigned char>(b);
        }
    }
};
const DuzeBajty& Duze() {
    static const DuzeBajty d;
    return d;
}

// Whether the upper-cased bytes of `gdzie` (its first `dlugosc` characters when given) contain the
// upper-cased bytes `czego`.
bool ZawieraDuze(QByteArrayView gdzie, const QByteArray& czego, qsizetype dlugosc = -1) {
    if (dlugosc >= 0 && dlugosc < gdzie.size()) gdzie = gdzie.first(dlugosc);
    const qsizetype n = czego.size();
    if (n == 0) return true;
    const unsigned char* t = Duze().t;
    const auto* g = reinterpret_cast<const unsigned char*>(gdzie.data());
    const auto* c = reinterpret_cast<const unsigned char*>(czego.constData());
    for (qsizetype i = 0; i + n <= gdzie.size(); ++i) {
        if (t[g[i]] != c[0]) continue;
        qsizetype k = 1;
        while (k < n && t[g[i + k]] == c[k]) ++k;
        if (k == n) return true;
    }
    return false;
}

// The searched text in the code page, upper-cased; nullopt when it holds a character the code page lacks.
std::optional<QByteArray> SzukanyWBajtach(const QString& tekst) {
    const QString u = tekst.toUpper();
    QByteArray b = DoWindows1250(u);
    if (ZWindows1250(b) != u) return std::nullopt;
    for (char& c : b) c = static_cast<char>(Duze().t[static_cast<unsigned char>(c)]);
    return b;
}

}  // namespace

std::vector<int> SzukajWKolumnie(const std::vector<WierszTowaru>& wiersze, int kolumna, const QString& tekst) {
    const QString s = tekst.toUpper();
    const auto bajty = SzukanyWBajtach(tekst);
    std::vector<int> trafienia;
    for (int i = 0; i < static_cast<int>(wiersze.size()); ++i) {
        const WierszTowaru& w = wiersze[static_cast<std::size_t>(i)];
        bool jest;
        if (bajty && (kolumna == K::Nazwa || kolumna == K::Kod))
            jest = ZawieraDuze((kolumna == K::Nazwa ? w.rekord.Nazwa : w.rekord.KodTowaru).wartoscBajty(), *bajty);
        else
            jest = w.komorka(kolumna).toUpper().contains(s);
        if (jest) trafienia.push_back(i);
    }
    return trafienia;
}

void SzybkieSzukanie::klawisz(int kod) {
    if (kod > 13) tekst += QChar(static_cast<char16_t>(kod));
    ++licznikKlawiszy;
}

std::vector<int> SzukajSzybko(const std::vector<WierszTowaru>& wiersze, const SzybkieSzukanie& szukanie) {
    std::vector<int> trafienia;
    const auto bajty = SzukanyWBajtach(szukanie.tekst);
    for (int i = 0; i < static_cast<int>(wiersze.size()); ++i) {
        const Item& nazwa = wiersze[static_cast<std::size_t>(i)].rekord.Nazwa;
        const bool jest = bajty ? ZawieraDuze(nazwa.wartoscBajty(), *bajty, szukanie.licznikKlawiszy)
                                : nazwa.tekst().left(szukanie.licznikKlawiszy).toUpper().contains(szukanie.tekst);
        if (jest) trafienia.push_back(i);
    }
    return trafienia;
}
