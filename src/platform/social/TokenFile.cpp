/*
 * Keeps the token in one file and puts it through the same length and character test on the way in
 * and on the way out. Write() fills a temporary file and renames it over the real one, so a reader
 * finds the old token or the new one, not a half-written mix. Read() gives nullopt for content the
 * test refuses.
 */
#include "platform/social/TokenFile.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AppInfo.h"
#include "platform/FileStore.h"

namespace {
constexpr size_t kMaxToken = 4096;

// Tokens travel in a header and are taken out of Graph paths by name: only characters that cannot
// break either are accepted.
bool Plausible(const std::string& t) {
    if (t.empty() || t.size() > kMaxToken) return false;
    // The cast matters: isalnum is undefined for negative values, which a byte above 127 can have
    // as a plain char.
    for (char c : t)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_' && c != '~' && c != '|')
            return false;
    return true;
}
}  // namespace

std::string TokenFile::Path() const { return AppInfo::DataPath() + "/" + mFileName; }

bool TokenFile::Write(const std::string& token, std::string* error) const {
    if (!Plausible(token)) {
        if (error) *error = "token refused";
        return false;
    }
    const std::string path = Path();
    // In the same folder as the target, since rename cannot cross file systems.
    std::string temp = path + ".tmp-XXXXXX";
    // mkstemp creates the file 0600, so the token is never readable by others, not even for a moment.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) *error = std::string("cannot create the token file: ") + std::strerror(errno);
        return false;
    }
    const char* p = token.data();
    size_t left = token.size();
    bool ok = ::fchmod(fd, 0600) == 0;
    while (ok && left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else {
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    // Flushed before the rename, so that a crash does not leave the real name on unwritten data.
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even after a failure.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        if (error) *error = std::string("cannot store the token: ") + std::strerror(errno);
        ::unlink(temp.c_str());
    }
    return ok;
}

std::optional<std::string> TokenFile::Read() const {
    auto bytes = FileStore::ReadAll(Path());
    if (!bytes || bytes->size() > kMaxToken) return std::nullopt;
    std::string t(bytes->begin(), bytes->end());
    if (!Plausible(t)) return std::nullopt;
    return t;
}

void TokenFile::Remove() const { ::unlink(Path().c_str()); }
