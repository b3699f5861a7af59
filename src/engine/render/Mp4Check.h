// The structure walk a downloaded mp4 passes before FFmpeg opens it. FFmpeg builds its index from the
// sample tables of the file's header (moov) as they claim, so a 36 KB file whose tables claim 80 million
// samples costs gigabytes at open. Here every box must lie inside its parent, and each table's counts
// are capped and must fit in the bytes the table holds.
//
//   std::string why = Mp4Check::Walk(bytes);   // empty: the container may be handed to FFmpeg
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Mp4Check {
// Samples of one track (each table's entries, and the samples its entries add up to): about half an
// hour of 30 fps pictures or 48 kHz AAC, far beyond a promotion clip of a few megabytes.
inline constexpr uint32_t kMaxSamples = 65536;
inline constexpr int kMaxTracks = 8;
inline constexpr uint32_t kMaxEditEntries = 16;       // edit list entries of a track
inline constexpr uint32_t kMaxSampleDescriptions = 4;  // stsd entries of a track
inline constexpr int kMaxDepth = 12;                   // boxes inside boxes
inline constexpr int kMaxBoxes = 20000;

// Empty when the file's boxes and sample tables are within the limits, else what is wrong. A
// fragmented file (moof, mvex) is refused: its index would be built from every fragment.
std::string Walk(std::span<const uint8_t> bytes);
}  // namespace Mp4Check
