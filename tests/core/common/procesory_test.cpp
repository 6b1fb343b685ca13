// The processors of the process: the quota texts of both cgroup versions, the groups found through the system's
// lists (fixtures of /proc/self/mountinfo and /proc/self/cgroup), and the affinity mask the process is kept to.
#include "core/common/procesory.h"
#include "core/common/rownolegle.h"
#include "support/proces_testowy.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

#include <sched.h>

namespace {

using Pliki = std::map<std::string, std::string>;

// Runs the quota search on a map from path to content instead of the real system. A path that is
// not in the map reads as nullopt, the same answer the reader in the last test gives for a file it
// cannot open, so a case lists just the files it wants to exist.
std::optional<std::size_t> Kwota(const Pliki& pliki) {
    return ProcesoryKwotGrup([&](const std::string& s) -> std::optional<std::string> {
        const auto it = pliki.find(s);
        if (it == pliki.end()) return std::nullopt;
        return it->second;
    });
}

// In a mountinfo line the fourth field is the root of the mount within its file system and the
// fifth is the mount point; the file system type follows the lone dash. Here the root is `/`, so
// group paths are appended to the mount point unchanged.
const std::string kMountV2 = "26 1 0:23 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:4 - cgroup2 cgroup2 rw\n";
// Only the middle line carries the cpu controller. The tmpfs line and the cpuset line are there to
// be passed over, and the directory name `cpu,cpuacct` holds a comma that must survive the
// parsing.
const std::string kMountV1 =
    "36 27 0:32 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "37 36 0:33 / /sys/fs/cgroup/cpu,cpuacct rw,relatime shared:9 - cgroup cgroup rw,cpu,cpuacct\n"
    "39 36 0:35 / /sys/fs/cgroup/cpuset rw,relatime - cgroup cgroup rw,cpuset\n";

// Counts the processors the calling thread may run on, asked straight from the kernel so that the
// expected value does not come from the code under test. A failed call gives 0, which the caller
// rejects.
std::size_t MaskaProcesu() {
    cpu_set_t s;
    CPU_ZERO(&s);
    if (sched_getaffinity(0, sizeof s, &s) != 0) return 0;
    return static_cast<std::size_t>(CPU_COUNT(&s));
}

}  // namespace

TEST(ProcesoryKwoty, TekstyObuWersji) {
    struct Przypadek {
        const char* tekst;
        std::optional<std::size_t> procesory;
    };
    // Quota divided by period is rounded up, so 150000/100000 gives 2, 100001/100000 also gives 2,
    // and half a processor still gives 1. "No limit" and unusable text share one answer, nullopt:
    // `max`, an empty text, a missing period, a zero on either side, or a number with a letter
    // behind it.
    for (const Przypadek& p : {Przypadek{"max 100000\n", std::nullopt}, Przypadek{"200000 100000\n", 2},
                               Przypadek{"150000 100000", 2}, Przypadek{"50000 100000\n", 1},
                               Przypadek{"100001 100000", 2}, Przypadek{"1600000 100000", 16}, Przypadek{"", std::nullopt},
                               Przypadek{"200000", std::nullopt}, Przypadek{"0 100000", std::nullopt},
                               Przypadek{"200000 0", std::nullopt}, Przypadek{"2x 100000", std::nullopt}})
        EXPECT_EQ(ProcesoryKwotyV2(p.tekst), p.procesory) << p.tekst;
    struct PrzypadekV1 {
        const char* kwota;
        const char* okres;
        std::optional<std::size_t> procesory;
    };
    // Version 1 keeps quota and period in separate files, and -1 means no limit. Rounding is the
    // same: 250000/100000 is 2.5 and gives 3, and a tenth of a processor gives 1. Either text
    // being empty gives nullopt.
    for (const PrzypadekV1& p : {PrzypadekV1{"-1\n", "100000\n", std::nullopt}, PrzypadekV1{"200000\n", "100000\n", 2},
                                 PrzypadekV1{"250000", "100000", 3}, PrzypadekV1{"10000", "100000", 1},
                                 PrzypadekV1{"", "100000", std::nullopt}, PrzypadekV1{"200000", "", std::nullopt}})
        EXPECT_EQ(ProcesoryKwotyV1(p.kwota, p.okres), p.procesory) << p.kwota << "/" << p.okres;
}

TEST(ProcesoryKwot, GrupaProcesuIGrupyNadNia) {
    struct Przypadek {
        const char* opis;
        Pliki pliki;
        std::optional<std::size_t> procesory;
    };
    // Several cases hold a decoy that a wrong path would hit. With the mount root `/docker/abc`,
    // that prefix is taken off the group `/docker/abc`, so the mount point's own file gives 2,
    // while appending the whole path would give 1. The group `/../x` likewise falls back to the
    // mount point and gives 2, not the 1 stored under `x`. Limits of parent groups count too: 4
    // below and 1.5 above give 2. In mountinfo a blank is written as the octal escape \040 and has
    // to be decoded before the path is opened.
    const std::vector<Przypadek> przypadki = {
        {"v2, the process's own group", {{"/proc/self/mountinfo", kMountV2}, {"/proc/self/cgroup", "0::/user.slice/app\n"},
                                        {"/sys/fs/cgroup/user.slice/app/cpu.max", "200000 100000\n"},
                                        {"/sys/fs/cgroup/user.slice/cpu.max", "max 100000\n"}}, 2},
        {"v2, a group above it", {{"/proc/self/mountinfo", kMountV2}, {"/proc/self/cgroup", "0::/a/b\n"},
                                 {"/sys/fs/cgroup/a/b/cpu.max", "max 100000\n"},
                                 {"/sys/fs/cgroup/a/cpu.max", "300000 100000\n"}}, 3},
        {"v2, the least of the two", {{"/proc/self/mountinfo", kMountV2}, {"/proc/self/cgroup", "0::/a/b\n"},
                                     {"/sys/fs/cgroup/a/b/cpu.max", "400000 100000\n"},
                                     {"/sys/fs/cgroup/a/cpu.max", "150000 100000\n"}}, 2},
        {"v2, no quota anywhere", {{"/proc/self/mountinfo", kMountV2}, {"/proc/self/cgroup", "0::/a\n"},
                                  {"/sys/fs/cgroup/a/cpu.max", "max 100000\n"}}, std::nullopt},
        {"v2, a container's namespace (its root group)", {{"/proc/self/mountinfo", kMountV2}, {"/proc/self/cgroup", "0::/\n"},
                                                          {"/sys/fs/cgroup/cpu.max", "100000 100000\n"}}, 1},
        {"v2, mounted from a group of the host", {{"/proc/self/mountinfo",
                                                   "30 20 0:26 /docker/abc /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n"},
                                                  {"/proc/self/cgroup", "0::/docker/abc\n"},
                                                  {"/sys/fs/cgroup/cpu.max", "200000 100000\n"},
                                                  {"/sys/fs/cgroup/docker/abc/cpu.max", "100000 100000\n"}}, 2},
        {"v2, a group outside the mounted root", {{"/proc/self/mountinfo", kMountV2}, {"/proc/self/cgroup", "0::/../x\n"},
                                                  {"/sys/fs/cgroup/cpu.max", "200000 100000\n"},
                                                  {"/sys/fs/cgroup/x/cpu.max", "100000 100000\n"}}, 2},
        {"v1, the cpu controller's group", {{"/proc/self/mountinfo", kMountV1},
                                            {"/proc/self/cgroup", "4:memory:/m\n3:cpuset:/\n2:cpu,cpuacct:/svc\n0::/\n"},
                                            {"/sys/fs/cgroup/cpu,cpuacct/svc/cpu.cfs_quota_us", "250000\n"},
                                            {"/sys/fs/cgroup/cpu,cpuacct/svc/cpu.cfs_period_us", "100000\n"},
                                            {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
                                            {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"}}, 3},
        {"v1, no quota", {{"/proc/self/mountinfo", kMountV1}, {"/proc/self/cgroup", "2:cpu,cpuacct:/\n"},
                          {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
                          {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"}}, std::nullopt},
        {"v1 and v2 together, the least", {{"/proc/self/mountinfo", kMountV1 +
                                               "46 36 0:42 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n"},
                                           {"/proc/self/cgroup", "2:cpu,cpuacct:/\n0::/u\n"},
                                           {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "200000\n"},
                                           {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"},
                                           {"/sys/fs/cgroup/unified/u/cpu.max", "400000 100000\n"}}, 2},
        {"a mount point with a blank", {{"/proc/self/mountinfo", "26 1 0:23 / /sys/fs/my\\040groups rw - cgroup2 none rw\n"},
                                        {"/proc/self/cgroup", "0::/\n"}, {"/sys/fs/my groups/cpu.max", "100000 100000\n"}}, 1},
        {"no hierarchy of either kind", {{"/proc/self/mountinfo", "36 27 0:32 / /sys/fs/cgroup rw - tmpfs tmpfs rw\n"},
                                         {"/proc/self/cgroup", "0::/\n"}}, std::nullopt},
        {"the system's lists unreadable", {}, std::nullopt},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(Kwota(p.pliki), p.procesory) << p.opis;
}

// The process's own processors: those of its affinity mask (under `taskset -c 0,1`, two) where no quota gives
// fewer; and in a child kept to two processors, two, however many the machine has.
TEST(ProcesoryProcesu, MaskaIKwotaProcesu) {
    const std::size_t maska = MaskaProcesu();
    ASSERT_GT(maska, 0u);
    // The same search over the real files. Reading goes on in blocks until nothing comes back,
    // because files under /proc do not report their length beforehand.
    const std::optional<std::size_t> kwota = ProcesoryKwotGrup([](const std::string& s) -> std::optional<std::string> {
        FILE* f = std::fopen(s.c_str(), "r");
        if (!f) return std::nullopt;
        std::string t;
        char bufor[4096];
        for (std::size_t n; (n = std::fread(bufor, 1, sizeof bufor, f)) > 0;) t.append(bufor, n);
        std::fclose(f);
        return t;
    });
    // The smaller of mask and quota, and at least 1: a mask of 8 with a quota of 3 gives 3, and
    // without a quota the mask stands alone.
    const std::size_t oczekiwane = std::max<std::size_t>(1, std::min(maska, kwota.value_or(maska)));
    EXPECT_EQ(ProcesoryProcesu(), oczekiwane);
    // The thread count follows the processors but stops at 16, so 32 processors still give 16.
    EXPECT_EQ(WatkiNaWatkach(), std::min<std::size_t>(oczekiwane, 16));

    if (maska < 2) GTEST_SKIP() << "a single processor to run on";
    // The mask is narrowed in a child process, so the tests that run afterwards keep the full one.
    // The exit code tells which step failed: 2 for reading the mask, 3 for setting it, 1 for a
    // wrong count.
    const int kod = WProcesie([&] {
        cpu_set_t s;
        CPU_ZERO(&s);
        if (sched_getaffinity(0, sizeof s, &s) != 0) return 2;
        cpu_set_t dwa;
        CPU_ZERO(&dwa);
        // Takes the first two processors of the inherited mask rather than numbers 0 and 1, which
        // may not be allowed here; under a mask of 4, 6 and 7 it picks 4 and 6.
        for (int c = 0, wziete = 0; c < CPU_SETSIZE && wziete < 2; ++c)
            if (CPU_ISSET(c, &s)) {
                CPU_SET(c, &dwa);
                ++wziete;
            }
        if (sched_setaffinity(0, sizeof dwa, &dwa) != 0) return 3;
        // The parent has already asked for the count with its wider mask, so an answer remembered
        // from that call would fail here whenever it differs. The quota still applies in the
        // child: with a quota of 1 the expected count is 1, not 2.
        return ProcesoryProcesu() == std::min<std::size_t>(2, kwota.value_or(2)) ? 0 : 1;
    });
    EXPECT_EQ(kod, 0);
}
