/*
 * Reports processor time and resident memory, the latter read from procfs on Linux.
 */
#include "platform/ProcessUsage.h"

#include <ctime>
#include <fstream>

#if defined(__unix__)
#include <unistd.h>
#endif

double ProcessUsage::CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

double ProcessUsage::ResidentMegabytes() {
#if defined(__linux__)
    // Second field of statm: resident pages.
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    // 2560 pages of 4096 bytes give 10 MiB; a failed read falls through to -1.
    if (statm >> size >> resident) return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#endif
    return -1;
}
