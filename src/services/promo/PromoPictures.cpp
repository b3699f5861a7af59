#include "services/promo/PromoPictures.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/render/PictureDecoder.h"
#include "platform/DecodeWorker.h"

namespace PromoPictures {

namespace {

struct Version {
    std::filesystem::file_time_type mWritten{};
    uintmax_t mBytes = 0;
    bool mExists = false;
    bool operator==(const Version&) const = default;
};

Version VersionOf(const std::string& path) {
    Version v;
    std::error_code ec;
    v.mWritten = std::filesystem::last_write_time(path, ec);
    if (ec) return v;
    v.mBytes = std::filesystem::file_size(path, ec);
    v.mExists = !ec;
    return v;
}

// One file's decode, shared by every caller that asked for it while it ran. The worker writes the
// result before it hands the callers' step over, so an entry never stays undecided when that step is
// dropped (a queue cleared between runs).
struct Entry {
    Version mVersion;
    std::atomic<bool> mDone{false};
    std::shared_ptr<const PixelBuffer> mPicture;  // written once, before mDone
    std::string mWhy;
    std::vector<Ready> mWaiting;  // game thread only
};

std::map<std::string, std::shared_ptr<Entry>>& Entries() {
    static std::map<std::string, std::shared_ptr<Entry>> entries;
    return entries;
}

void Settle(Entry& entry, std::shared_ptr<const PixelBuffer> picture, std::string why) {
    entry.mPicture = std::move(picture);
    entry.mWhy = std::move(why);
    entry.mDone.store(true, std::memory_order_release);
}

// Game thread: answers the callers that waited.
void Answer(const std::shared_ptr<Entry>& entry) {
    auto waiting = std::move(entry->mWaiting);
    entry->mWaiting.clear();
    for (auto& ready : waiting)
        if (ready) ready(entry->mPicture, entry->mWhy);
}

// The entry for the file as it is now: a changed or new file starts a decode on the worker.
std::shared_ptr<Entry> EntryFor(const std::string& path) {
    const Version now = VersionOf(path);
    auto& slot = Entries()[path];
    if (slot && slot->mVersion == now) return slot;
    slot = std::make_shared<Entry>();
    slot->mVersion = now;
    if (!now.mExists) {
        Settle(*slot, nullptr, "no picture at " + path);
        return slot;
    }
    DecodeWorker::Post([entry = slot, path]() -> DecodeWorker::GameThreadStep {
        std::string why;
        auto picture = PictureDecoder::DecodeFile(path, &why, DecodeWorker::Limits());
        Settle(*entry, std::move(picture), std::move(why));
        return [entry, path] {
            if (!entry->mPicture)
                Log::Error("promotion picture %s not used: %s", std::filesystem::path(path).filename().c_str(), entry->mWhy.c_str());
            Answer(entry);
        };
    });
    return slot;
}

}  // namespace

void Load(const std::string& path, Ready ready) {
    auto entry = EntryFor(path);
    if (!entry->mDone.load(std::memory_order_acquire)) {
        entry->mWaiting.push_back(std::move(ready));
        return;
    }
    if (ready) ready(entry->mPicture, entry->mWhy);
}

std::shared_ptr<const PixelBuffer> Get(const std::string& path) {
    auto entry = EntryFor(path);
    return entry->mDone.load(std::memory_order_acquire) ? entry->mPicture : nullptr;
}

void CheckDownload(const std::string& path, const std::string& what, std::function<void(bool kept)> done) {
    DecodeWorker::Post([path, what, done = std::move(done)]() -> DecodeWorker::GameThreadStep {
        const Version version = VersionOf(path);
        std::string why;
        auto picture = PictureDecoder::DecodeFile(path, &why, DecodeWorker::Limits());
        if (!picture) {
            // Removed here, off the game thread, before anything could show or keep it.
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
        return [path, what, done, version, picture = std::move(picture), why = std::move(why)] {
            if (!picture) {
                Log::Error("%s refused (%s): %s", what.c_str(), std::filesystem::path(path).filename().c_str(), why.c_str());
                Entries().erase(path);
            } else {
                auto entry = std::make_shared<Entry>();
                entry->mVersion = version;
                Settle(*entry, picture, "");
                Entries()[path] = entry;
            }
            if (done) done(picture != nullptr);
        };
    });
}

void Forget() { Entries().clear(); }

}  // namespace PromoPictures
