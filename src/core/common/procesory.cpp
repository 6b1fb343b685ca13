#include "core/common/procesory.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

std::string_view BezBialych(std::string_view t) {
    const auto bialy = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!t.empty() && bialy(t.front())) t.remove_prefix(1);
    while (!t.empty() && bialy(t.back())) t.remove_suffix(1);
    return t;
}

// A whole number that fills the text; none otherwise.
std::optional<std::int64_t> Liczba(std::string_view t) {
    t = BezBialych(t);
    std::int64_t n = 0;
    const auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || blad != std::errc() || koniec != t.data() + t.size()) return std::nullopt;
    return n;
}

// A quota of `kwota` microseconds of every `okres`, in processors rounded up.
std::optional<std::size_t> Procesory(std::optional<std::int64_t> kwota, std::optional<std::int64_t> okres) {
    if (!kwota || !okres || *kwota <= 0 || *okres <= 0) return std::nullopt;
    return static_cast<std::size_t>((*kwota + *okres - 1) / *okres);
}

std::vector<std::string_view> Pola(std::string_view linia, char znak) {
    std::vector<std::string_view> pola;
    for (std::size_t od = 0;;) {
        const std::size_t k = linia.find(znak, od);
        pola.push_back(linia.substr(od, k == std::string_view::npos ? std::string_view::npos : k - od));
        if (k == std::string_view::npos) return pola;
        od = k + 1;
    }
}

std::vector<std::string_view> Linie(std::string_view tekst) {
    std::vector<std::string_view> linie;
    for (std::string_view l : Pola(tekst, '\n'))
        if (!BezBialych(l).empty()) linie.push_back(l);
    return linie;
}

// A path of mountinfo with its escapes ("\040" for a blank) undone.
std::string BezEscape(std::string_view t) {
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 3 < t.size()) {
            const std::string_view kod = t.substr(i + 1, 3);
            if (std::all_of(kod.begin(), kod.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                s += static_cast<char>((kod[0] - '0') * 64 + (kod[1] - '0') * 8 + (kod[2] - '0'));
                i += 3;
                continue;
            }
        }
        s += t[i];
    }
    return s;
}

bool MaSkladnik(std::string_view lista, std::string_view skladnik) {
    for (std::string_view s : Pola(lista, ','))
        if (s == skladnik) return true;
    return false;
}

// A mounted hierarchy of control groups that can hold a CPU quota: where it is mounted and which group of the
// hierarchy its root shows.
struct Hierarchia {
    std::string punkt, korzen;
};

// The cgroup v2 hierarchy (`v2`) or the v1 one with the cpu controller, as mountinfo lists it.
std::optional<Hierarchia> Zamontowana(std::string_view mountinfo, bool v2) {
    for (std::string_view linia : Linie(mountinfo)) {
        const std::size_t kreska = linia.find(" - ");
        if (kreska == std::string_view::npos) continue;
        const std::vector<std::string_view> przed = Pola(linia.substr(0, kreska), ' ');
        const std::vector<std::string_view> po = Pola(linia.substr(kreska + 3), ' ');
        if (przed.size() < 5 || po.size() < 3) continue;
        const bool pasuje = v2 ? po[0] == "cgroup2" : po[0] == "cgroup" && MaSkladnik(BezBialych(po[2]), "cpu");
        if (pasuje) return Hierarchia{BezEscape(przed[4]), BezEscape(przed[3])};
    }
    return std::nullopt;
}

// The process's group in the cgroup v2 hierarchy or in the v1 one with the cpu controller, as /proc/self/cgroup
// lists it.
std::optional<std::string> GrupaProcesu(std::string_view cgroup, bool v2) {
    for (std::string_view linia : Linie(cgroup)) {
        const std::size_t a = linia.find(':'), b = a == std::string_view::npos ? a : linia.find(':', a + 1);
        if (b == std::string_view::npos) continue;
        const std::string_view id = linia.substr(0, a), kontrolery = linia.substr(a + 1, b - a - 1);
        const bool pasuje = v2 ? id == "0" && kontrolery.empty() : MaSkladnik(kontrolery, "cpu");
        if (pasuje) return std::string(BezBialych(linia.substr(b + 1)));
    }
    return std::nullopt;
}

// The folders of the process's group and of every group above it up to the hierarchy's mounted root, the group's own
// first; the mounted root alone when the group lies outside it (another namespace's).
std::vector<std::string> FolderyGrup(const Hierarchia& h, const std::string& grupa) {
    std::string korzen = h.korzen;
    while (korzen.size() > 1 && korzen.back() == '/') korzen.pop_back();
    std::string wzgledna;
    if (korzen == "/") wzgledna = grupa;
    else if (grupa == korzen) wzgledna.clear();
    else if (grupa.size() > korzen.size() && grupa.compare(0, korzen.size(), korzen) == 0 && grupa[korzen.size()] == '/')
        wzgledna = grupa.substr(korzen.size());
    std::vector<std::string> skladniki;
    for (std::string_view s : Pola(wzgledna, '/'))
        if (!s.empty() && s != ".") {
            if (s == "..") return {h.punkt};
            skladniki.emplace_back(s);
        }
    std::vector<std::string> foldery;
    for (std::size_t n = skladniki.size() + 1; n-- > 0;) {
        std::string f = h.punkt;
        for (std::size_t i = 0; i < n; ++i) f += '/' + skladniki[i];
        foldery.push_back(std::move(f));
    }
    return foldery;
}

std::optional<std::size_t> Mniejsza(std::optional<std::size_t> a, std::optional<std::size_t> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

std::optional<std::string> CzytajTekst(const std::string& sciezka) {
    // (the system's files of /proc and /sys tell no size: read as a stream to their end)
    std::ifstream f(sciezka);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) return std::nullopt;
    return s.str();
}

// The processors of the affinity mask of the calling thread (a process's threads inherit it); none when the system
// does not tell them. The mask is asked for in a set as large as the machine's processors need.
std::optional<std::size_t> ProcesoryMaski() {
    for (int n = CPU_SETSIZE; n <= (1 << 16); n *= 2) {
        cpu_set_t* zbior = CPU_ALLOC(n);
        if (!zbior) return std::nullopt;
        const std::size_t rozmiar = CPU_ALLOC_SIZE(n);
        CPU_ZERO_S(rozmiar, zbior);
        const int wynik = sched_getaffinity(0, rozmiar, zbior);
        const int blad = errno;
        const int ile = wynik == 0 ? CPU_COUNT_S(rozmiar, zbior) : 0;
        CPU_FREE(zbior);
        if (wynik == 0) return ile > 0 ? std::optional<std::size_t>(static_cast<std::size_t>(ile)) : std::nullopt;
        if (blad != EINVAL) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> ProcesoryKwotyV2(std::string_view cpuMax) {
    const std::vector<std::string_view> pola = Pola(BezBialych(cpuMax), ' ');
    if (pola.size() != 2) return std::nullopt;
    return Procesory(Liczba(pola[0]), Liczba(pola[1]));
}

std::optional<std::size_t> ProcesoryKwotyV1(std::string_view kwota, std::string_view okres) {
    return Procesory(Liczba(kwota), Liczba(okres));
}

std::optional<std::size_t> ProcesoryKwotGrup(const CzytanieTekstu& czytaj) {
    const std::optional<std::string> mountinfo = czytaj("/proc/self/mountinfo");
    const std::optional<std::string> cgroup = czytaj("/proc/self/cgroup");
    if (!mountinfo || !cgroup) return std::nullopt;
    std::optional<std::size_t> wynik;
    for (const bool v2 : {true, false}) {
        const std::optional<Hierarchia> h = Zamontowana(*mountinfo, v2);
        const std::optional<std::string> grupa = GrupaProcesu(*cgroup, v2);
        if (!h || !grupa) continue;
        for (const std::string& folder : FolderyGrup(*h, *grupa)) {
            if (v2) {
                if (const std::optional<std::string> t = czytaj(folder + "/cpu.max")) wynik = Mniejsza(wynik, ProcesoryKwotyV2(*t));
                continue;
            }
            const std::optional<std::string> kwota = czytaj(folder + "/cpu.cfs_quota_us");
            const std::optional<std::string> okres = czytaj(folder + "/cpu.cfs_period_us");
            if (kwota && okres) wynik = Mniejsza(wynik, ProcesoryKwotyV1(*kwota, *okres));
        }
    }
    return wynik;
}

std::size_t ProcesoryProcesu() {
    std::size_t n = ProcesoryMaski().value_or(std::thread::hardware_concurrency());
    if (const std::optional<std::size_t> kwota = ProcesoryKwotGrup(CzytajTekst)) n = std::min(n, *kwota);
    return std::max<std::size_t>(n, 1);
}
