/*
 * Steps through the size-and-type boxes of an mp4 and refuses the file at the first size, nesting
 * level or table count that breaks a limit. Walk starts one Walker at the top level; Boxes calls
 * itself for the containers it knows and hands the children of stbl to SampleTable, which uses
 * Table and TimeTable for the counted lists. An empty string means no objection, and the first
 * non-empty one travels up unchanged as the reason. Sample data is not decoded.
 */
#include "engine/render/Mp4Check.h"

#include <cstring>

namespace Mp4Check {

namespace {

// Mp4 numbers are big-endian. Each byte is widened before its shift, since a byte of 0x80 or more
// moved up by 24 would not fit a signed int.
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint64_t Be64(const uint8_t* p) { return uint64_t(Be32(p)) << 32 | Be32(p + 4); }

// Packs four letters the way Be32 reads them, so "stts" gives 0x73747473. Being constexpr, it can
// serve as a case label; the array of 5 counts the closing zero.
constexpr uint32_t Fourcc(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 | uint8_t(s[3]);
}

// The type comes from the file and may hold any bytes, so unprintable ones become '?' before they
// reach a message.
std::string Name(uint32_t type) {
    std::string s(4, '?');
    for (int i = 0; i < 4; ++i) {
        const char c = char(type >> (24 - 8 * i));
        s[size_t(i)] = c >= 32 && c < 127 ? c : '?';
    }
    return s;
}

// One Walker serves one file: the counters run on through the recursion, so their limits hold for
// the whole file and not per container. The bytes are borrowed and must outlive the walk.
struct Walker {
    std::span<const uint8_t> mBytes;
    int mBoxes = 0;
    int mTracks = 0;
    int mMovies = 0;

    // A full box's table: entries of `entrySize` bytes after `skip` header bytes (version and flags
    // included); the count must fit the payload and stay under `cap`.
    std::string Table(uint32_t type, size_t at, size_t end, size_t skip, size_t entrySize, uint32_t cap, uint32_t* count) {
        if (end - at < skip) return Name(type) + " box too short";
        // The count is the last four bytes of the skipped header.
        const uint32_t n = Be32(&mBytes[at + skip - 4]);
        if (n > cap) return Name(type) + " claims " + std::to_string(n) + " entries (at most " + std::to_string(cap) + ")";
        // A 16-byte stco payload leaves 8 bytes after its header: 2 entries of 4 bytes pass, 3 are
        // refused.
        if (uint64_t(n) * entrySize > end - at - skip) return Name(type) + " claims more entries than it holds";
        if (count) *count = n;
        return "";
    }

    // Sums the sample counts of a time table (stts, ctts: count, value pairs).
    std::string TimeTable(uint32_t type, size_t at, size_t end) {
        uint32_t n = 0;
        if (auto wrong = Table(type, at, end, 8, 8, kMaxSamples, &n); !wrong.empty()) return wrong;
        uint64_t samples = 0;
        for (uint32_t k = 0; k < n; ++k) {
            // Entries that are small alone can add up: counts of 40000 and 30000 make 70000 and
            // are refused. Checking after each addition keeps the sum far from overflow.
            samples += Be32(&mBytes[at + 8 + size_t(k) * 8]);
            if (samples > kMaxSamples) return Name(type) + " claims more than " + std::to_string(kMaxSamples) + " samples";
        }
        return "";
    }

    std::string SampleTable(uint32_t type, size_t at, size_t end) {
        switch (type) {
            case Fourcc("stts"):
            case Fourcc("ctts"): return TimeTable(type, at, end);
            case Fourcc("stsz"): {
                if (end - at < 12) return "stsz box too short";
                const uint32_t size = Be32(&mBytes[at + 4]), n = Be32(&mBytes[at + 8]);
                // With one size for all samples the count stands alone: that is the cheap lie.
                if (n > kMaxSamples) return "stsz claims " + std::to_string(n) + " samples (at most " + std::to_string(kMaxSamples) + ")";
                // A size of 0 means each sample has its own 4-byte size in the list, so here the
                // list must fit too.
                if (size == 0 && uint64_t(n) * 4 > end - at - 12) return "stsz claims more entries than it holds";
                return "";
            }
            case Fourcc("stz2"): {
                if (end - at < 12) return "stz2 box too short";
                const uint32_t bits = mBytes[at + 7], n = Be32(&mBytes[at + 8]);
                if (bits != 4 && bits != 8 && bits != 16) return "stz2 field size refused";
                if (n > kMaxSamples) return "stz2 claims " + std::to_string(n) + " samples";
                // Rounded up to whole bytes: 3 samples of 4 bits take 12 bits, so 2 bytes.
                if ((uint64_t(n) * bits + 7) / 8 > end - at - 12) return "stz2 claims more entries than it holds";
                return "";
            }
            case Fourcc("stsc"): {
                uint32_t n = 0;
                if (auto wrong = Table(type, at, end, 8, 12, kMaxSamples, &n); !wrong.empty()) return wrong;
                for (uint32_t k = 0; k < n; ++k)
                    if (Be32(&mBytes[at + 8 + size_t(k) * 12 + 4]) > kMaxSamples) return "stsc claims too many samples a chunk";
                return "";
            }
            case Fourcc("stco"): return Table(type, at, end, 8, 4, kMaxSamples, nullptr);
            case Fourcc("co64"): return Table(type, at, end, 8, 8, kMaxSamples, nullptr);
            case Fourcc("stss"):
            case Fourcc("stps"): return Table(type, at, end, 8, 4, kMaxSamples, nullptr);
            case Fourcc("stsd"): {
                if (end - at < 8) return "stsd box too short";
                const uint32_t n = Be32(&mBytes[at + 4]);
                if (n < 1 || n > kMaxSampleDescriptions) return "stsd claims " + std::to_string(n) + " sample descriptions";
                return "";
            }
            default: return "";
        }
    }

    std::string Boxes(size_t at, size_t end, int depth, uint32_t parent) {
        if (depth > kMaxDepth) return "mp4 boxes nested too deep";
        while (at < end) {
            if (++mBoxes > kMaxBoxes) return "mp4 has too many boxes";
            if (end - at < 8) return "mp4 box header cut short";
            uint64_t size = Be32(&mBytes[at]);
            const uint32_t type = Be32(&mBytes[at + 4]);
            size_t header = 8;
            if (size == 1) {
                if (end - at < 16) return "mp4 box header cut short";
                size = Be64(&mBytes[at + 8]);
                header = 16;
            } else if (size == 0) {
                size = end - at;  // to the end of its parent
            }
            if (depth == 0 && mBoxes == 1 && type != Fourcc("ftyp")) return "not an mp4 video";
            // A size below its own header would let the loop stand still or step back. Comparing
            // in 64 bits before the cast below means the cast loses nothing.
            if (size < header || size > end - at) return Name(type) + " box runs past its end";
            const size_t payload = at + header, next = at + static_cast<size_t>(size);
            std::string wrong;
            switch (type) {
                case Fourcc("moof"):
                case Fourcc("mvex"): return "a fragmented mp4 is refused";
                case Fourcc("moov"):
                    if (depth != 0 || ++mMovies > 1) return "mp4 has more than one movie header";
                    wrong = Boxes(payload, next, depth + 1, type);
                    break;
                case Fourcc("trak"):
                    if (++mTracks > kMaxTracks) return "mp4 has more than " + std::to_string(kMaxTracks) + " tracks";
                    wrong = Boxes(payload, next, depth + 1, type);
                    break;
                case Fourcc("mdia"):
                case Fourcc("minf"):
                case Fourcc("stbl"):
                case Fourcc("edts"): wrong = Boxes(payload, next, depth + 1, type); break;
                case Fourcc("elst"): {
                    if (next - payload < 8) return "elst box too short";
                    // Version 1 entries hold 64-bit times (8 + 8 + 4 bytes), version 0 entries
                    // 32-bit ones (4 + 4 + 4).
                    const size_t entry = mBytes[payload] == 1 ? 20 : 12;
                    wrong = Table(type, payload, next, 8, entry, kMaxEditEntries, nullptr);
                    break;
                }
                default:
                    // Table types count only directly inside stbl; elsewhere an unlisted box is
                    // stepped over by its size.
                    if (parent == Fourcc("stbl")) wrong = SampleTable(type, payload, next);
                    break;
            }
            if (!wrong.empty()) return wrong;
            at = next;
        }
        return "";
    }
};

}  // namespace

std::string Walk(std::span<const uint8_t> bytes) {
    Walker w{bytes};
    if (auto wrong = w.Boxes(0, bytes.size(), 0, 0); !wrong.empty()) return wrong;
    // A second moov has already ended the walk, so this catches a file with none, including an
    // empty one.
    if (w.mMovies != 1) return "mp4 has no movie header";
    return "";
}

}  // namespace Mp4Check
