#pragma once
// The processors this process may run on: those of its CPU affinity mask, fewer when a CPU quota of its control
// group (a container's limit, a service's CPUQuota) gives it less time than they have. The machine's processors
// (std::thread::hardware_concurrency) count every one of them, also those the process is kept off.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The processors a quota stands for, rounded up (a quota of 1.5 processors lets two run part of the time); none
// when no quota is set or the text is none. cgroup v2: the text of cpu.max ("150000 100000", "max 100000"); v1:
// those of cpu.cfs_quota_us ("-1" for none) and cpu.cfs_period_us.
std::optional<std::size_t> ProcesoryKwotyV2(std::string_view cpuMax);
std::optional<std::size_t> ProcesoryKwotyV1(std::string_view kwota, std::string_view okres);

// The processors the quotas of the process's control groups leave it: the least of those of its group and of every
// group above it, of both versions, found as the system lists them (/proc/self/mountinfo, /proc/self/cgroup);
// none when no group has a quota. `czytaj` gives a file's text, none when it cannot be read.
using CzytanieTekstu = std::function<std::optional<std::string>(const std::string& sciezka)>;
std::optional<std::size_t> ProcesoryKwotGrup(const CzytanieTekstu& czytaj);

// The processors of the process's affinity mask (the machine's when the mask cannot be read), at most those of its
// quotas, at least one; asked of the system anew on every call.
std::size_t ProcesoryProcesu();
