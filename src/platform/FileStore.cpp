/*
 * Reads, replaces, copies and moves aside whole files through POSIX calls, reporting failure by
 * the return value and an optional text built from errno. New content goes to a mkstemp file in
 * the target's own folder, so the closing rename stays within one file system and swaps old for
 * new in a single step. KeepCopy builds on that: a hard link goes on naming the old inode after
 * the source path is replaced. Where links are refused, it falls back on ReadAll and
 * WriteAtomically. Nothing is remembered between calls.
 */
#include "platform/FileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads errno, so it has to run before any cleanup: a close or unlink in between could replace the
// reason being reported.
void Say(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
}

// "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".", so the result can always be opened
// as a folder.
std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteFully(int fd, const uint8_t* p, size_t n) {
    // write may accept fewer bytes than asked, so the loop goes on from where it stopped. A signal
    // arriving before any byte was written (EINTR) is retried, not treated as a failure.
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

bool FileStore::WriteAtomically(const std::string& path, std::span<const uint8_t> data, std::string* error,
                                unsigned mode) {
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Say(error, "cannot create a temporary file beside " + path);
        return false;
    }
    auto fail = [&](const std::string& what) {
        Say(error, what);
        // Closing and unlinking may change errno; it is put back so the caller still sees the
        // error of the step that failed.
        int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return false;
    };
    if (!WriteFully(fd, data.data(), data.size())) return fail("cannot write " + temp);
    // Must come before the rename: otherwise the new name could reach the disk ahead of the data,
    // and a power loss would leave an empty or partial file.
    if (::fsync(fd) != 0) return fail("cannot flush " + temp);
    // mkstemp made it 0600; a private file stays so from its first byte to the rename.
    if (mode != 0600) ::fchmod(fd, static_cast<mode_t>(mode));
    // close can still report a delayed write error. It does not go through fail, which would close
    // the same descriptor a second time.
    if (::close(fd) != 0) {
        Say(error, "cannot close " + temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Say(error, "cannot rename " + temp + " to " + path);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder: flush it too, or a power loss could bring back the old file.
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    // The new content is already in place here, so a folder that cannot be opened does not turn
    // the result into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::vector<uint8_t>> FileStore::ReadAll(const std::string& path, std::string* error, size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        Say(error, "cannot open " + path);
        return std::nullopt;
    }
    auto tooLarge = [&] {
        if (error) *error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return std::nullopt;
    };
    struct stat st;
    // Only a regular file's size is meaningful up front; pipes and devices, and files that grow,
    // are caught by the check inside the loop.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
    std::vector<uint8_t> out;
    uint8_t buffer[65536];
    for (;;) {
        ssize_t r = ::read(fd, buffer, sizeof buffer);
        if (r < 0) {
            if (errno == EINTR) continue;
            Say(error, "cannot read " + path);
            ::close(fd);
            return std::nullopt;
        }
        if (r == 0) break;
        // Compares with the room left, which cannot overflow because out never exceeds maxBytes.
        // With a cap of 100000 and 65536 bytes held, 34464 remain, so a read of 34465 is refused.
        if (static_cast<size_t>(r) > maxBytes - out.size()) return tooLarge();
        out.insert(out.end(), buffer, buffer + r);
    }
    ::close(fd);
    return out;
}

bool FileStore::Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool FileStore::KeepCopy(const std::string& source, const std::string& target, std::string* error) {
    std::string temp = target + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());  // a fresh name of the pattern RemoveStaleTemporaries clears
    if (fd < 0) {
        Say(error, "cannot create a temporary file beside " + target);
        return false;
    }
    ::close(fd);
    ::unlink(temp.c_str());
    // link fails if the new name exists, which is why the placeholder was removed just before.
    if (::link(source.c_str(), temp.c_str()) == 0) {
        if (::rename(temp.c_str(), target.c_str()) == 0) return true;
        Say(error, "cannot rename " + temp + " to " + target);
        ::unlink(temp.c_str());
        return false;
    }
    // These codes mean a link cannot be made here: no support, another file system, or too many
    // links on the file. Anything else, such as a missing source, is a real failure that copying
    // would not cure.
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK) {
        Say(error, "cannot link " + source + " to " + temp);
        return false;
    }
    auto bytes = ReadAll(source, error);
    return bytes && WriteAtomically(target, *bytes, error);
}

void FileStore::RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    // A bare file name has no parent path, so the current folder is searched. If the folder cannot
    // be opened, ec is set and the loop never starts.
    fs::directory_iterator it(target.has_parent_path() ? target.parent_path() : fs::path("."), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkstemp's names: the prefix and exactly six characters.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            // Has its own error code, so one file that cannot be removed does not end the scan
            // through ec.
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

std::optional<std::string> FileStore::SetAside(const std::string& path, std::string* error) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + ".unreadable-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        // The first try uses the plain time stamp; a second file set aside within the same second
        // gets "-2", and so on up to "-999".
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        // link() refuses an existing target, so an earlier set-aside copy can never be replaced.
        if (::link(path.c_str(), target.c_str()) == 0) {
            // If the old name cannot be removed, the file stays reachable under both names and the
            // caller is told the move failed.
            if (::unlink(path.c_str()) != 0) {
                Say(error, "cannot remove " + path + " after copying it to " + target);
                return std::nullopt;
            }
            return target;
        }
        if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) {
            // A file system without hard links: check, then rename (nothing else writes beside the save).
            if (Exists(target)) continue;
            if (::rename(path.c_str(), target.c_str()) == 0) return target;
        }
        // EEXIST means the name is taken, so the next number is tried. Any other code, including
        // one left by the failed rename above, ends the search.
        if (errno != EEXIST) {
            Say(error, "cannot move " + path + " aside");
            return std::nullopt;
        }
    }
    if (error) *error = "too many set-aside copies of " + path;
    return std::nullopt;
}
