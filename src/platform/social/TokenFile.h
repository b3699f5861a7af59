// The social network's access token on disk: one file in the data folder that only the player's own
// account can read (mode 0600 from the moment it exists), replaced atomically, removed at sign-out.
#pragma once

#include <optional>
#include <string>

class TokenFile {
public:
    explicit TokenFile(std::string fileName) : mFileName(std::move(fileName)) {}
    std::string Path() const;
    bool Write(const std::string& token, std::string* error = nullptr) const;
    // nullopt when missing, unreadable, empty or not a plausible token.
    std::optional<std::string> Read() const;
    void Remove() const;

private:
    std::string mFileName;
};
