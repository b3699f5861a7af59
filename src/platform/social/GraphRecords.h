// The records the game reads from Graph answers, with the members' names as the service spells them.
// Parsing never throws: a member of the wrong kind reads as empty, an entry that is not an object is
// skipped (as is one whose id is missing or could name another Graph path), and an answer that is not
// JSON gives nullopt.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct User {
    std::string name;
    std::string id;
};

struct FacebookApplication {
    std::string id, name, category, link;
};

struct AppRequest {
    FacebookApplication application;
    std::string created_time;
    std::string data;  // "ask", "give" or "request"
    User from;
    std::string message;
    User to;
    std::string id;
};

struct AppRequests {
    std::vector<AppRequest> data;
};

struct AppFriends {
    std::vector<User> data;
};

namespace GraphRecords {
std::optional<AppFriends> ParseAppFriends(const std::string& json);
std::optional<AppRequests> ParseAppRequests(const std::string& json);
// The "url" inside the picture answer's "data" object; "" when missing.
std::optional<std::string> ParsePictureUrl(const std::string& json);
std::optional<std::string> ParseName(const std::string& json);
}  // namespace GraphRecords
