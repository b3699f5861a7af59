// Downloads the promotion pictures: the start-up menu ad (at most once a day, and again when the
// promoted game changes) and the more-games set (whenever its version differs from the one recorded in
// the service flags). Every file is fetched over https from a configured host, size-capped, stored
// atomically under its fixed name and kept only when it decodes as a picture.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Singleton.h"

class TorvaneAdHandler_Torvane : public Singleton<TorvaneAdHandler_Torvane> {
public:
    static constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;
    bool isIntialized = false;
    // Icons of the more-games set downloaded in this run.
    static inline int count = 0;

    void OnCreate() override;
    // The menu ad picture, when due.
    void Initialize();
    // The more-games pictures, one game per frame.
    void DownloadMiniMoreGames();
    // LoadGameScene's rule: online and the set's version differs from the recorded one.
    bool MiniMoreGamesDue() const;

private:
    Sequence DownloadAll();
    void DownloadGame(int index, const std::string& banner, const std::string& icon, int total, int version,
                      std::shared_ptr<int> failed);
    bool mMiniRunning = false;
    bool mStarted = false;
};
