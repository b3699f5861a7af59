#pragma once

/// What the running program costs the machine, for the timing figures of a windowed run.
class ProcessUsage {
public:
    /// Processor time used so far by every thread of the process, in seconds.
    static double CpuSeconds();
    /// Resident memory in megabytes (MiB), or a negative value where the system does not say.
    static double ResidentMegabytes();
    /// The most resident memory the process has held so far, in megabytes, or negative where unknown.
    static double PeakResidentMegabytes();
};
