/*
 * Reports the process's processor time from std::clock and its memory from Linux's /proc, with -1
 * when a memory figure cannot be read.
 */
#include "platform/ProcessUsage.h"

#include <ctime>
#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__unix__)
#include <unistd.h>
#endif

double ProcessUsage::CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

double ProcessUsage::ResidentMegabytes() {
#if defined(__linux__)
    // Second field of statm: resident pages.
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    // 25600 pages of 4096 bytes give 100.
    if (statm >> size >> resident) return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#endif
    return -1;
}

double ProcessUsage::PeakResidentMegabytes() {
#if defined(__linux__)
    std::ifstream status("/proc/self/status");
    std::string line;
    // atof skips the blanks after the six-character label and stops at the unit, so 204800 kB
    // gives 200.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;  // given in kB
#endif
    return -1;
}
