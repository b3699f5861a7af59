/*
 * Holds the rules the promotion downloads share: where files lie, which package ids are accepted,
 * and when a download is due. MarkDownloaded() writes the two settings that DailyDownloadDue()
 * compares.
 */
#include "services/promo/PromoFiles.h"

#include <cctype>
#include <filesystem>

#include "engine/Clock.h"
#include "platform/AppInfo.h"
#include "platform/DateTimeText.h"
#include "platform/Settings.h"

namespace PromoFiles {

std::string PathOf(const std::string& name) { return AppInfo::DataPath() + "/" + name; }

bool ValidPackage(const std::string& id) {
    if (id.empty() || id.size() > 128 || id.front() == '.' || id.back() == '.') return false;
    // The cast matters: isalnum() is undefined for negative char values.
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_')) return false;
    return true;
}

namespace {
LocalDateTime Today() {
    LocalDateTime t = Clock::LocalNow();
    t.hour = t.minute = t.second = 0;
    return t;
}
}  // namespace

bool DailyDownloadDue(const char* dateKey, const char* packageKey, const std::string& package) {
    // A changed game is due at once, whatever the date.
    if (!Settings::HasKey(packageKey) || Settings::GetString(packageKey) != package || !Settings::HasKey(dateKey))
        return true;
    auto stored = DateTimeText::ParseStored(Settings::GetString(dateKey), dateKey);
    if (!stored) return true;
    // Calendar days: a date written with a time of day still counts from its midnight.
    stored->hour = stored->minute = stored->second = 0;
    // Stored yesterday at 23:50, asked today at 00:10: midnight to midnight is 86400 seconds, so
    // due. The same day gives 0.
    return DateTimeText::SecondsBetween(*stored, Today()) >= 24 * 3600;
}

void MarkDownloaded(const char* dateKey, const char* packageKey, const std::string& package) {
    Settings::SetString(dateKey, DateTimeText::Format(Today()));
    Settings::SetString(packageKey, package);
}

}  // namespace PromoFiles
