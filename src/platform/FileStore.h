#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// File operations for the files the player cannot afford to lose.
class FileStore {
public:
    // Replaces `path` with `data` so that, whatever happens mid-way (crash, kill, power loss), the file
    // afterwards is either the old content or the new one: the data goes to a temporary file in the same
    // folder, is flushed to the disk, and is then renamed over the old file. Returns false (and says why
    // in `error`) when it could not; the old file is then untouched.
    // `mode` is the file's access: kPrivate for anything holding a secret (a token, a key, a code).
    static bool WriteAtomically(const std::string& path, std::span<const uint8_t> data, std::string* error = nullptr,
                                unsigned mode = kShared);
    static constexpr unsigned kShared = 0644;
    static constexpr unsigned kPrivate = 0600;

    // The whole file, or nullopt (with the reason) when it cannot be read. A file larger than
    // `maxBytes` is refused before anything is read into memory (and if it grows while being read, as
    // soon as it passes the cap), so a damaged or hostile file of any size costs at most that much.
    static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, std::string* error = nullptr,
                                                       size_t maxBytes = SIZE_MAX);

    static bool Exists(const std::string& path);

    // Makes `target` a copy of `source` as it is now, replacing `target` atomically (a hard link renamed
    // into place, a written copy where the file system has no links). `source` is untouched; a later
    // WriteAtomically of `source` leaves the copy as it was. Temporaries are `target` + ".tmp-XXXXXX".
    static bool KeepCopy(const std::string& source, const std::string& target, std::string* error = nullptr);

    // Deletes temporary files that an interrupted WriteAtomically of `path` left beside it (the process
    // died between creating and renaming them). Call at start-up, before anything writes `path`.
    static void RemoveStaleTemporaries(const std::string& path);

    // Moves a file that could not be read out of the way, to `path` + ".unreadable-<local time>" (a
    // counter is added if that name is taken: an earlier copy is never overwritten). Returns the new
    // path, or nullopt when the file could not be moved.
    static std::optional<std::string> SetAside(const std::string& path, std::string* error = nullptr);
};
