#include "core/common/pamiec.h"

#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>

void ZarezerwujDuzyBufor(QByteArray& bufor, qsizetype bajtow) {
    bufor.reserve(bajtow);
#ifdef MADV_HUGEPAGE
    // The whole large pages inside the room; a hint the system may ignore.
    constexpr std::uintptr_t kDuzaStrona = std::uintptr_t{2} << 20;
    const auto poczatek = reinterpret_cast<std::uintptr_t>(bufor.data());
    const std::uintptr_t od = (poczatek + kDuzaStrona - 1) & ~(kDuzaStrona - 1);
    const std::uintptr_t doBajtu = (poczatek + static_cast<std::uintptr_t>(bufor.capacity())) & ~(kDuzaStrona - 1);
    if (doBajtu > od) (void)::madvise(reinterpret_cast<void*>(od), doBajtu - od, MADV_HUGEPAGE);
#endif
}

void UstawPamiecProcesu() {
    // (either call, made by hand, also stops the system moving the other)
    (void)::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    (void)::mallopt(M_TRIM_THRESHOLD, 256 << 20);
}
