// The fixed names of the promotion files in the data folder, the check every promoted package id passes
// and the once-a-day rule of the downloads (the pictures' own check is PromoPictures::CheckDownload).
#pragma once

#include <string>

namespace PromoFiles {
inline constexpr const char* kMenuAd = "torvane_ad.jpg";
inline constexpr const char* kExitPicture = "torvane_exit.jpg";
inline std::string Banner(int i) { return "AD" + std::to_string(i) + ".jpg"; }
inline std::string Icon(int i) { return "AD" + std::to_string(i) + "_I.png"; }
std::string PathOf(const std::string& name);
// A package id as stores write them ("com.maker.game"): letters, digits, "_" and ".", at most 128.
bool ValidPackage(const std::string& id);
// Whether the once-a-day download under these settings keys is due for `package`.
bool DailyDownloadDue(const char* dateKey, const char* packageKey, const std::string& package);
// Records today's download of `package` under the keys.
void MarkDownloaded(const char* dateKey, const char* packageKey, const std::string& package);
}  // namespace PromoFiles
