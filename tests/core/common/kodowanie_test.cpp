#include "core/common/kodowanie.h"
#include "core/common/kolejnosc_tekstow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {
// The bytes put through the ranks of their characters, compared as unsigned bytes.
bool PrzedWgMiejsc(QByteArrayView x, QByteArrayView y) {
    std::string a, b;
    for (char c : x) a += static_cast<char>(RangiZnakowWindows1250()[static_cast<unsigned char>(c)]);
    for (char c : y) b += static_cast<char>(RangiZnakowWindows1250()[static_cast<unsigned char>(c)]);
    return std::string_view(a) < std::string_view(b);
}
}  // namespace

TEST(Windows1250, RangiZnakowPorzadkujaJakTeksty) {
    // Every pair of bytes, alone and behind a common start: the ranks order them as their texts do, and the bytes
    // of one character (the undefined ones) share a rank.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const char x[] = {'K', 'A', static_cast<char>(a)}, y[] = {'K', 'A', static_cast<char>(b)};
            for (int od : {0, 2}) {
                const QByteArrayView vx(x + od, 3 - od), vy(y + od, 3 - od);
                EXPECT_EQ(PrzedWgMiejsc(vx, vy), TekstPrzedWindows1250(vx, vy)) << a << ' ' << b;
            }
            EXPECT_EQ(RangiZnakowWindows1250()[static_cast<std::size_t>(a)] == RangiZnakowWindows1250()[static_cast<std::size_t>(b)],
                      ZnakWindows1250(static_cast<unsigned char>(a)) == ZnakWindows1250(static_cast<unsigned char>(b)))
                << a << ' ' << b;
        }
    // A text before every longer one it begins; Polish letters after the Latin ones as their codes put them.
    const struct {
        const char* x;
        const char* y;
    } przed[] = {{"KAWA", "KAWA\xa3"}, {"", "A"}, {"ZUPA", "\xa3Y\xafKA"}, {"\xa5", "\xb9"}, {"S\x9c", "S\x9f"}};
    for (const auto& p : przed) {
        EXPECT_TRUE(PrzedWgMiejsc(QByteArrayView(p.x), QByteArrayView(p.y))) << p.x << ' ' << p.y;
        EXPECT_FALSE(PrzedWgMiejsc(QByteArrayView(p.y), QByteArrayView(p.x))) << p.x << ' ' << p.y;
    }
}

TEST(Windows1250, KolejnoscWieluTekstow) {
    // Enough texts for the parts sorted on several threads and merged: few distinct ones, so that equal texts
    // stand in different parts, with Polish letters, undefined bytes and texts that begin others.
    const char* slowa[] = {"KAWA", "KAWA\xa3", "kawa", "\xa3YKO", "\xa5", "\xb9", "S\x9c", "S\x9f", "", "A", "\x81", "\x83", "ZUPA"};
    constexpr std::size_t kIle = 70000;
    std::vector<std::string> teksty;
    teksty.reserve(kIle);
    std::uint32_t los = 12345;
    for (std::size_t i = 0; i < kIle; ++i) {
        los = los * 1103515245u + 12345u;
        teksty.emplace_back(slowa[(los >> 16) % std::size(slowa)]);
        if ((los >> 8) % 3 == 0) teksty.back() += slowa[(los >> 20) % std::size(slowa)];
    }
    std::vector<QByteArrayView> widoki;
    for (const std::string& t : teksty) widoki.emplace_back(t.data(), static_cast<qsizetype>(t.size()));
    std::vector<std::uint32_t> oczekiwana(kIle);
    for (std::size_t i = 0; i < kIle; ++i) oczekiwana[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(oczekiwana.begin(), oczekiwana.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return TekstPrzedWindows1250(widoki[a], widoki[b]); });
    EXPECT_EQ(UporzadkujTeksty(widoki).kolejnosc, oczekiwana);
    EXPECT_TRUE(UporzadkujTeksty({}).kolejnosc.empty());
}

TEST(Windows1250, ZnakiKazdegoBajtuWKazdymMiejscu) {
    // a text made in place: every byte gives the character of the code page wherever it stands, in runs of ASCII of
    // every length before and after it
    for (int bajt = 0; bajt < 256; ++bajt)
        for (int przed : {0, 1, 7, 15, 16, 17, 31, 32, 40})
            for (int po : {0, 5, 16, 23}) {
                QByteArray b(przed, 'a');
                b += static_cast<char>(bajt);
                b += QByteArray(po, 'Z');
                const QString t = ZWindows1250(b);
                ASSERT_EQ(t.size(), b.size());
                for (qsizetype i = 0; i < b.size(); ++i)
                    ASSERT_EQ(t[i].unicode(), ZnakWindows1250(static_cast<unsigned char>(b[i]))) << bajt << ' ' << przed << ' ' << i;
            }
}
