#include "core/parties/miejsca_w_kluczu.h"

#include "core/common/kodowanie.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// Upper case of the ASCII letters and of a few Polish ones of Windows-1250 ("ł" 0xB3 to "Ł" 0xA3, "ó" 0xF3 to
// "Ó" 0xD3, "ą" 0xB9 to "Ą" 0xA5: two bits apart), the other bytes as they are.
std::array<char, 256> Wielkie() {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b);
    t[0xB3] = static_cast<char>(0xA3);
    t[0xF3] = static_cast<char>(0xD3);
    t[0xB9] = static_cast<char>(0xA5);
    return t;
}

std::vector<qsizetype> Miejsca(const std::vector<MiejscaWKluczu>& wzory, QByteArrayView bajty, qsizetype od,
                               qsizetype do_, Skanowanie s) {
    std::vector<qsizetype> m;
    MiejscaWKluczu::Szukaj(wzory.data(), static_cast<int>(wzory.size()), bajty, od, do_, s, m);
    return m;
}
}  // namespace

// What the search gives: the whole text, or a beginning of it where a value may end.
TEST(MiejscaWKluczu, CalyTekstLubPoczatekNaKoncuWartosci) {
    const std::array<char, 256> w = Wielkie();
    const struct {
        const char* opis;
        const char* wzor;
        QByteArray bajty;
        std::vector<qsizetype> miejsca;
    } przypadki[] = {
        {"whole, any case", "NOWAK", "1,\"xnowaky\",\"NoWaK\"", {4, 13}},
        {"a beginning before a quote, a comma, a line end, the end", "NOWAK", "\"NO\",NOW,NOWA\r\nN", {1, 5, 9, 15}},
        {"a beginning before blanks up to a separator", "NOWAK", "NO  ,NOW \r\nNOWA  x", {0, 5}},
        {"a text of one byte is found whole only", "N", "\"N\",n,aN", {1, 4, 7}},
        {"a blank inside the text", "NO WAK", "\"NO WA\",NO  x", {1}},
        {"bytes two bits apart stand for one letter", "ĄŁÓ", "", {}},
        {"a byte that is the upper case of none: nowhere", "NOWAk", "NOWAk,\"NOWAK\"", {}},
    };
    for (const auto& p : przypadki) {
        const QByteArray wzor = DoWindows1250(QString::fromUtf8(p.wzor));
        QByteArray bajty = p.bajty;
        if (bajty.isEmpty()) bajty = DoWindows1250(QStringLiteral("\"ąłó\",ĄŁ,x"));
        std::vector<qsizetype> oczekiwane = p.miejsca;
        if (p.bajty.isEmpty()) oczekiwane = {1, 6};
        for (const Skanowanie s : {Skanowanie::Avx512, Skanowanie::Avx2, Skanowanie::Sse2, Skanowanie::PoBajcie})
            EXPECT_EQ(Miejsca({MiejscaWKluczu(wzor, w)}, bajty, 0, bajty.size(), s), oczekiwane) << p.opis;
    }
}

// Every way of looking at the bytes finds the places one look at each byte finds, wherever the search starts
// and ends and however long the bytes are.
TEST(MiejscaWKluczu, KazdySposobDajeTeSameMiejsca) {
    const std::array<char, 256> w = Wielkie();
    const QByteArray alfabet = QByteArray("KLkl123 \",\r\n\t") + DoWindows1250(QStringLiteral("ŁłÓóĄąx"));
    std::mt19937 los(7);
    const std::vector<std::vector<QByteArray>> wzory = {
        {"KL1"}, {"K"}, {"KL"}, {"KL12", DoWindows1250(QStringLiteral("ŁÓĄ"))}, {"L 1", "1K", "KK"}};
    for (int n : {0, 1, 2, 3, 31, 64, 65, 130, 1000, 5000}) {
        QByteArray bajty(n, ' ');
        for (char& c : bajty) c = alfabet[static_cast<qsizetype>(los() % static_cast<unsigned>(alfabet.size()))];
        for (const auto& teksty : wzory) {
            std::vector<MiejscaWKluczu> m;
            for (const QByteArray& t : teksty) m.emplace_back(t, w);
            for (const qsizetype od : {qsizetype{0}, qsizetype{3}})
                for (const qsizetype do_ : {static_cast<qsizetype>(n), static_cast<qsizetype>(n) - 5}) {
                    if (do_ < od) continue;
                    const std::vector<qsizetype> kolejno = Miejsca(m, bajty, od, do_, Skanowanie::PoBajcie);
                    for (const Skanowanie s : {Skanowanie::Avx512, Skanowanie::Avx2, Skanowanie::Sse2})
                        ASSERT_EQ(Miejsca(m, bajty, od, do_, s), kolejno)
                            << n << ' ' << teksty.size() << ' ' << od << ' ' << do_ << ' ' << static_cast<int>(s);
                }
        }
    }
}
