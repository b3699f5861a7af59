#include "scenes/Explorer.h"

#include "scenes/SessionTape.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/Clock.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIClip.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIInput.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "engine/ui/Image.h"
#include "game/level/GameManager.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/menu/LevelSelectionController.h"
#include "game/ui/menu/MapTouchSurface.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "platform/ads/AdMediation.h"
#include "platform/social/ScriptedSocialNetwork.h"
#include "scenes/Autoplayer.h"
#include "services/ads/IronSourceHandler.h"
#include "services/bridge/PluginManager.h"
#include "social/FacebookHandler_Torvane.h"
#include "telemetry/InternetHandler.h"

namespace {

constexpr float kHalfW = Letterbox::kCanvasW * 0.5f;
constexpr float kHalfH = Letterbox::kCanvasH * 0.5f;
// A way forward or back must show within this much game time.
constexpr int kAnswerFrames = 5 * 60;
// Counting effects may take a moment to reach a pill's final value.
constexpr float kPillSettle = 3.0f;

int gQuitRequests = 0;
// What the scripted social network says when it refuses on purpose.
constexpr const char* kScriptedRefusal = "refused by the explorer's social network";

// ---------------------------------------------------------------- online doubles

// An ad network that fills or fails: each answer comes from its own seeded source, so the same calls
// meet the same answers in a replay. Shown ads close at once (through the game's listener, which hands
// the events to the game thread), a rewarded video sometimes without its reward.
class ExploreAds : public AdMediation {
public:
    explicit ExploreAds(uint32_t seed) : mRandom(seed ^ 0xADu) {}
    Listener mListener;
    void SetListener(Listener l) override { mListener = std::move(l); }
    void Init(const std::string&, const std::vector<std::string>&) override {}
    bool IsInterstitialReady() override { return mInterstitialReady; }
    void LoadInterstitial() override {
        if (mRandom.Chance(0.6f)) {
            mInterstitialReady = true;
            if (mListener.mInterstitialReady) mListener.mInterstitialReady();
        } else if (mListener.mInterstitialLoadFailed) {
            mListener.mInterstitialLoadFailed("no fill");
        }
    }
    void ShowInterstitial() override {
        mInterstitialReady = false;
        if (mListener.mInterstitialClosed) mListener.mInterstitialClosed();
    }
    bool IsRewardedVideoAvailable() override { return mRandom.Chance(0.7f); }
    void ShowRewardedVideo() override {
        if (mRandom.Chance(0.8f) && mListener.mRewardedVideoRewarded) mListener.mRewardedVideoRewarded();
        if (mListener.mRewardedVideoClosed) mListener.mRewardedVideoClosed();
    }

private:
    ExploreRandom mRandom;
    bool mInterstitialReady = false;
};

// A social network that logs in or refuses, at random, with a profile and two friends to show.
class ExploreSocial : public ScriptedSocialNetwork {
public:
    explicit ExploreSocial(uint32_t seed) : mRandom(seed ^ 0x50C1A1u) {
        mAnswers["me"] = {true, R"({"name":"Explorer","id":"100"})", ""};
        mAnswers["/me/picture"] = {true, R"({"data":{"url":"https://pictures.example/me.png"}})", ""};
        mAnswers["/me/friends/"] = {true, R"({"data":[{"name":"Ada","id":"101"},{"name":"Lin","id":"102"}]})", ""};
        mAnswers["/me/apprequests/"] = {true, R"({"data":[]})", ""};
        mAnswers["/101/picture"] = mAnswers["/me/picture"];
        mAnswers["/102/picture"] = mAnswers["/me/picture"];
    }
    void LogIn(const std::vector<std::string>& permissions, std::function<void(const DeviceLoginCode&)> showCode,
               std::function<void(SocialLoginResult, const std::string&)> done) override {
        const int r = mRandom.Below(10);
        mLoginResult = r < 6 ? SocialLoginResult::Confirmed : r < 8 ? SocialLoginResult::Denied : SocialLoginResult::Expired;
        // The game logs a refused login as an error; the explorer knows this refusal as its own.
        ScriptedSocialNetwork::LogIn(permissions, std::move(showCode),
                                     [done = std::move(done)](SocialLoginResult result, const std::string& why) {
                                         if (done) done(result, why.empty() ? why : std::string(kScriptedRefusal));
                                     });
    }
    void AppRequest(const AppRequestDialog& dialog, std::function<void(const AppRequestResult&)> done) override {
        mRequestResult = AppRequestResult{};
        mRequestResult.mCancelled = mRandom.Chance(0.3f);
        ScriptedSocialNetwork::AppRequest(dialog, std::move(done));
    }
private:
    ExploreRandom mRandom;
};

// ---------------------------------------------------------------- controls

struct Control {
    UIElement* mElement = nullptr;
    Vec2 mAt;
};

bool Takes(UIElement* e) {
    if (auto* b = dynamic_cast<Button*>(e)) return b->mInteractable;
    if (auto* t = dynamic_cast<Toggle*>(e)) return t->mInteractable;
    if (auto* d = dynamic_cast<Dropdown*>(e)) return d->mInteractable;
    if (auto* s = dynamic_cast<Slider*>(e)) return s->mInteractable;
    if (auto* f = dynamic_cast<InputField*>(e)) return f->mInteractable;
    return false;
}

bool Within(SceneObject* o, SceneObject* root) {
    for (; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

// The shown controls whose centre a tap would reach, topmost first. One pass over the drawing order
// collects every element that takes the pointer; each control's centre is then tested against those.
void CollectControls(std::vector<Control>& out) {
    out.clear();
    std::vector<SceneObject*> order;
    Engine::CollectDrawOrder(order);
    std::vector<UIElement*> targets;  // back to front
    for (SceneObject* o : order) {
        bool canvas = false;
        for (UIElement* e : o->GetComponents<UIElement>()) {
            if (!e->mRaycastTarget || !e->IsActiveAndEnabled()) continue;
            if (!canvas && !o->GetComponentInParent<Canvas>()) break;
            canvas = true;
            targets.push_back(e);
        }
    }
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        UIElement* e = *it;
        if (!Takes(e)) continue;
        const Vec2 at = e->CanvasCenter();
        if (std::fabs(at.x) > kHalfW - 4 || std::fabs(at.y) > kHalfH - 4) continue;
        UIElement* hit = nullptr;
        for (auto h = targets.rbegin(); h != targets.rend(); ++h)
            if ((*h)->ContainsCanvasPoint(at) && UIClip::For((*h)->Object()).Contains(at)) {
                hit = *h;
                break;
            }
        if (hit && Within(hit->Object(), e->Object())) out.push_back({e, at});
    }
    // The map takes its taps through one sheet over it: its nodes, lockers, upgrade buttons and pick-ups
    // are the controls there, wherever the sheet is the topmost thing under them.
    // A map that ignores taps (a page over it cleared its input, or it waits for a pick-up) offers only what
    // it would answer.
    if (auto* map = LevelSelectionController::Instance(); map && map->Object() && map->Object()->ActiveInHierarchy()) {
        std::vector<SceneObject*> spots;
        if (!map->FIsAwaitingPickup() && Modules::mInputLevelSelection) {
            spots.assign(map->mLevels.begin(), map->mLevels.end());
            for (const auto& r : map->mRestaurantUpgradeData) {
                spots.push_back(r.mLocker);
                spots.push_back(r.mButtonUpgrade);
            }
        }
        spots.insert(spots.end(), map->mPowerUps.begin(), map->mPowerUps.end());
        for (SceneObject* o : spots) {
            if (!o || !o->ActiveInHierarchy()) continue;
            auto* img = o->GetComponent<Image>();
            if (!img) continue;
            const Vec2 at = img->CanvasCenter();
            if (std::fabs(at.x) > kHalfW - 4 || std::fabs(at.y) > kHalfH - 4) continue;
            for (auto h = targets.rbegin(); h != targets.rend(); ++h)
                if ((*h)->ContainsCanvasPoint(at) && UIClip::For((*h)->Object()).Contains(at)) {
                    if (dynamic_cast<MapTouchSurface*>(*h)) out.push_back({*h, at});
                    break;
                }
        }
    }
}

// Kitchen pieces of a level: live colliders on screen, as canvas points.
void CollectWorld(std::vector<Vec2>& out) {
    out.clear();
    Camera* cam = Camera::Main();
    if (!cam) return;
    std::vector<SceneObject*> order;
    Engine::CollectDrawOrder(order);
    for (SceneObject* o : order) {
        Collider2D* c = o->GetComponent<Collider2D>();
        if (!c || !c->IsActiveAndEnabled()) continue;
        Vec2 lo, hi;
        if (!c->WorldBounds(lo, hi)) continue;
        const Vec2 at = cam->WorldToCanvas({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f});
        if (std::fabs(at.x) < kHalfW && std::fabs(at.y) < kHalfH) out.push_back(at);
    }
}

// The map is in front: its touch sheet is the topmost thing at the middle of the screen.
bool MapUncovered() {
    auto* map = LevelSelectionController::Instance();
    if (!map || !map->Object() || !map->Object()->ActiveInHierarchy()) return false;
    return dynamic_cast<MapTouchSurface*>(UIInput::HitTest({0, -60})) != nullptr;
}

// A pick-up the map waits for is on screen and a tap reaches it through the map's sheet.
bool PickupPressable(LevelSelectionController* map) {
    for (SceneObject* o : map->mPowerUps) {
        if (!o || !o->ActiveInHierarchy()) continue;
        auto* img = o->GetComponent<Image>();
        if (!img) continue;
        const Vec2 at = img->CanvasCenter();
        if (std::fabs(at.x) > kHalfW - 4 || std::fabs(at.y) > kHalfH - 4) continue;
        if (dynamic_cast<MapTouchSurface*>(UIInput::HitTest(at))) return true;
    }
    return false;
}

// On the map in front, the side (+1 right, -1 left) where the newest open level's node lies off screen;
// 0 when it is on screen or the map is not in front.
float OpenLevelOffscreen() {
    if (!MapUncovered()) return 0;
    auto* map = LevelSelectionController::Instance();
    const auto& done = Modules::Save().mSubLevelCompleted;
    size_t open = 0;
    while (open + 1 < map->mLevels.size() && open < done.size() && done[open] >= 3) ++open;
    SceneObject* node = open < map->mLevels.size() ? map->mLevels[open] : nullptr;
    auto* img = node && node->ActiveInHierarchy() ? node->GetComponent<Image>() : nullptr;
    if (!img) return 0;
    const float x = img->CanvasCenter().x;
    return x > kHalfW ? 1.0f : x < -kHalfW ? -1.0f : 0.0f;
}

// The pick-ups the map shows, for a report: where each is and how large.
std::string PickupsShown(LevelSelectionController* map) {
    std::string out;
    for (size_t i = 0; i < map->mPowerUps.size(); ++i)
        if (SceneObject* o = map->mPowerUps[i]; o && o->ActiveInHierarchy()) {
            auto* img = o->GetComponent<Image>();
            const Vec2 at = img ? img->CanvasCenter() : Vec2{};
            char buf[96];
            std::snprintf(buf, sizeof buf, "%spick-up %zu at %.0f,%.0f scale %.2f", out.empty() ? "" : "; ", i, at.x, at.y,
                          o->LocalScale().x);
            out += buf;
        }
    return out.empty() ? "none shown" : out;
}

// What a player sees as "the screen": the scene and the pages open in it.
std::string ScreenSignature() {
    std::string sig = SceneManager::ActiveSceneName();
    auto pages = [&sig](const std::vector<Ref<SceneObject>>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            if (SceneObject* o = list[i].Get(); o && o->ActiveSelf()) sig += " " + std::to_string(i);
    };
    if (auto* m = UIManagerMenu::Instance()) pages(m->mPages);
    if (auto* m = UIManagerMain::Instance()) pages(m->mPages);
    if (Modules::mInputLevelSelection) sig += " input";
    return sig;
}

bool ParseCount(const std::string& s, int& out) {
    if (s.empty() || s.size() > 12) return false;
    long long v = 0;
    for (char c : s) {
        if (c == ',' || c == '.' || c == ' ') continue;  // digit grouping
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = int(v);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void Explorer::Prepare(uint32_t seed, bool online) {
    ExplorerChecks::sOnline = online;
    if (!online) return;
    InternetHandler::sScriptedAnswer = 1;
    IronSourceHandler::sMakeMediation = [seed] { return std::make_unique<ExploreAds>(seed); };
    FacebookHandler_Torvane::sMakeNetwork = [seed] { return std::make_unique<ExploreSocial>(seed); };
}

void Explorer::ArmQuit() {
    gQuitRequests = 0;
    PluginManager::mQuitApp = [] { ++gQuitRequests; };
}

int Explorer::QuitRequests() { return gQuitRequests; }

// ---------------------------------------------------------------- checks

void ExplorerChecks::Begin() {
    mBegun = true;
    Log::SetSink([this](Log::Level level, const std::string& line) {
        std::fprintf(stderr, "%s %s\n", level == Log::Level::Error ? "[error]" : "[info]", line.c_str());
        // The online mode scripts the ad and social networks but gives the web no host: a download the web
        // client refuses for that reason is the mode's own doing, not the game's.
        if (level == Log::Level::Error && !(sOnline && line.find(": not a web address") != std::string::npos) &&
            line.find(kScriptedRefusal) == std::string::npos)
            mErrors.push_back(line);
    });
}

void ExplorerChecks::End() {
    if (mBegun) Log::SetSink(nullptr);
    mBegun = false;
}

bool ExplorerChecks::SomeControlAnswers() {
    if (Dropdown::OpenList()) return true;  // the open list takes the next press anywhere
    std::vector<Control> controls;
    CollectControls(controls);
    if (!controls.empty()) return true;
    // In a level the kitchen itself answers.
    if (SceneManager::ActiveSceneName() == SceneName::mGameMain && Time::TimeScale() > 0) {
        std::vector<Vec2> world;
        CollectWorld(world);
        return !world.empty();
    }
    return false;
}

std::string ExplorerChecks::FPillsAgree(bool strict) {
    std::vector<SceneObject*> order;
    Engine::CollectDrawOrder(order);
    std::string bad;
    for (SceneObject* o : order) {
        if (o->Name() != "Value" || !o->Parent() || !o->Parent()->Parent() || o->Parent()->Parent()->Name() != "Hud") continue;
        const std::string& pill = o->Parent()->Name();
        int want;
        if (pill == "Coins") want = Modules::FTotalCoins();
        else if (pill == "Diamonds") want = Modules::FTotalDiamonds();
        else if (pill == "Energy") want = Modules::FTotalEnergy();
        else continue;
        Text* t = o->GetComponent<Text>();
        int shown;
        if (!t || !ParseCount(t->mText, shown)) continue;
        if (shown != want) bad += " " + pill + " pill shows " + t->mText + ", the game holds " + std::to_string(want);
    }
    if (bad.empty()) {
        mPillMismatchSince = -1;
        return "";
    }
    if (strict) return bad.substr(1);
    if (mPillMismatchSince < 0) mPillMismatchSince = Time::RealTime();
    if (Time::RealTime() - mPillMismatchSince > kPillSettle) return bad.substr(1) + " for over 3 s";
    return "";
}

ExplorerChecks::Held ExplorerChecks::HeldNow() {
    const SaveData& s = Modules::Save();
    return {s.mTotalCoins, s.mTotalDiamonds, s.mTotalEnergy, s.mTotalTickets};
}

std::string ExplorerChecks::FocusSaveFault(const SaveData& disk) {
    const Held held = HeldNow();
    if (disk.mTotalCoins == held.mCoins && disk.mTotalDiamonds == held.mDiamonds && disk.mTotalEnergy == held.mEnergy &&
        disk.mTotalTickets == held.mTickets)
        return "";
    return "the save written on focus loss holds " + std::to_string(disk.mTotalCoins) + " coins, " +
           std::to_string(disk.mTotalDiamonds) + " diamonds, " + std::to_string(disk.mTotalEnergy) + " energy, " +
           std::to_string(disk.mTotalTickets) + " tickets; the game held " + std::to_string(held.mCoins) + ", " +
           std::to_string(held.mDiamonds) + ", " + std::to_string(held.mEnergy) + ", " + std::to_string(held.mTickets);
}

void ExplorerChecks::FocusLost() {
    // Read at once: the frames until the step's check may change what the game holds (a refill on the map)
    // or write the file again (a level's result).
    mFocusLossFault = "";
    const std::string path = AppInfo::SaveDataPath();
    if (!FileStore::Exists(path)) return;
    auto bytes = FileStore::ReadAll(path, nullptr);
    if (!bytes) return;  // the step's own read reports it
    try {
        mFocusLossFault = FocusSaveFault(DeserializeSaveData(*bytes));
    } catch (const std::exception&) {
        // The step's own read reports it.
    }
}

std::string ExplorerChecks::AfterStep(bool afterFocusLoss) {
    struct ForgetFocusLoss {
        std::optional<std::string>& mFault;
        ~ForgetFocusLoss() { mFault.reset(); }
    } forget{mFocusLossFault};
    if (!mErrors.empty()) {
        std::string e = "error in the log: " + mErrors.front();
        mErrors.clear();
        return e;
    }
    SaveData& s = Modules::Save();
    // Nothing below zero.
    const std::pair<const char*, int> counts[] = {{"coins", s.mTotalCoins},       {"diamonds", s.mTotalDiamonds},
                                                   {"energy", s.mTotalEnergy},     {"tickets", s.mTotalTickets},
                                                   {"cupcakes", s.mLevelCupCake}};
    for (const auto& [name, v] : counts)
        if (v < 0) return std::string(name) + " below zero (" + std::to_string(v) + ")";
    for (size_t i = 0; i < s.mPowerUpsAvailable.size(); ++i)
        if (s.mPowerUpsAvailable[i] < 0)
            return "power-up " + std::to_string(i) + " stock below zero (" + std::to_string(s.mPowerUpsAvailable[i]) + ")";

    // The day's bonus: one collection a date. A day given back (the page left without taking it, so the
    // day stays due) frees its date again.
    const int64_t bonusCount = int64_t(s.mDailyBonusWeeks) * 7 + s.mDailyBonusDay;
    for (auto it = mBonusDates.begin(); it != mBonusDates.end();)
        it = it->second > bonusCount ? mBonusDates.erase(it) : std::next(it);
    if (s.mDailyBonusCollectedTime != mBonusTime && s.mDailyBonusCollectedTime && !s.mDailyBonusCollectedTime->empty()) {
        // Days run 1..7 and then a new week: the count of days paid only grows with a payment.
        const bool advanced = bonusCount > int64_t(mBonusWeeks) * 7 + mBonusDay;
        const LocalDateTime now = Clock::LocalNow();
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
        if (mBonusDay >= 0 && advanced && !mBonusDates.emplace(date, bonusCount).second)
            return std::string("the day's bonus was paid twice on ") + date + " (day " + std::to_string(mBonusDay) + " to " +
                   std::to_string(s.mDailyBonusDay) + ", granted " + mBonusTime.value_or("never") + " then " +
                   *s.mDailyBonusCollectedTime + ")";
        if (mBonusDay < 0) mBonusDates.emplace(date, bonusCount);
    }
    mBonusTime = s.mDailyBonusCollectedTime;
    mBonusDay = s.mDailyBonusDay;
    mBonusWeeks = s.mDailyBonusWeeks;

    // An achievement tier's reward is taken once: the tier paid never goes back, or it would pay again.
    // (Its count may: a day's bonus given back takes its play day with it.)
    if (mAchievementTiers.size() == s.mAchievements.size())
        for (size_t i = 0; i < s.mAchievements.size(); ++i)
            if (s.mAchievements[i] < mAchievementTiers[i])
                return "achievement " + std::to_string(i) + "'s paid tier went back from " +
                       std::to_string(mAchievementTiers[i]) + " to " + std::to_string(s.mAchievements[i]);
    mAchievementTiers = s.mAchievements;

    // Lockers open once each, in order, and never more than there are restaurants to open.
    if (s.mLockersOpened < mLockers) return "the opened lockers went back from " + std::to_string(mLockers);
    if (s.mLockersOpened > Modules::mTotalRestaurants - 1) return "more lockers opened than there are";
    mLockers = s.mLockersOpened;

    // A level's ticket is collected once.
    {
        std::set<std::string> seen;
        for (const auto& t : s.mTicketCollectedLevels)
            if (t && !seen.insert(*t).second) return "the ticket of level " + *t + " was collected twice";
    }

    // The save on disk reads back; just after the game wrote it, it holds what the HUD shows.
    const std::string path = AppInfo::SaveDataPath();
    if (FileStore::Exists(path)) {
        std::string readError;
        auto bytes = FileStore::ReadAll(path, &readError);
        if (!bytes) return "the save cannot be read: " + readError;
        SaveData disk;
        try {
            disk = DeserializeSaveData(*bytes);
        } catch (const std::exception& e) {
            return std::string("the save on disk does not read back: ") + e.what();
        }
        if (afterFocusLoss) {
            const std::string fault = mFocusLossFault ? *mFocusLossFault : FocusSaveFault(disk);
            if (!fault.empty()) return fault;
        }
    }
    // The map in front takes taps: a map that shows no page over it yet ignores its nodes is a dead end,
    // whatever else still answers around it.
    if (MapUncovered()) {
        auto* map = LevelSelectionController::Instance();
        // Waiting for a pick-up the player can press is the map asking for that press, not a dead end.
        const bool takes = map->FIsAwaitingPickup() ? PickupPressable(map) : Modules::mInputLevelSelection;
        if (!takes) {
            if (mMapDeadSince < 0) mMapDeadSince = Time::RealTimeExact();
            if (Time::RealTimeExact() - mMapDeadSince > kMapDeadSeconds)
                return map->FIsAwaitingPickup() ? "the map waits for a pick-up no one can press, with nothing over it (" +
                                                      PickupsShown(map) + ")"
                                                : "the map shows no page over it but takes no taps";
        } else {
            mMapDeadSince = -1;
        }
    } else {
        mMapDeadSince = -1;
    }

    // A screen that no tap, drag or back key changes for this many steps has no way out.
    const std::string sig = ScreenSignature();
    if (sig != mSignature) {
        mSignature = sig;
        mSameScreenSteps = 0;
    } else if (++mSameScreenSteps >= kFrozenSteps) {
        return "nothing changes the screen (" + sig + ") for " + std::to_string(kFrozenSteps) + " steps";
    }
    return FPillsAgree(false);
}

// ---------------------------------------------------------------- the walk

Explorer::Explorer(Options o) : mOptions(o), mRandom(o.mSeed), mTrace(std::getenv("SIZZLE_EXPLORE_TRACE") != nullptr) {}

Explorer::~Explorer() = default;

void Explorer::FPlanTap(Vec2 at, int holdFrames) {
    mPlan.push_back({0, TapeEvent::Of(TapeEvent::Kind::Down, at.x, at.y)});
    mPlan.push_back({std::max(1, holdFrames), TapeEvent::Of(TapeEvent::Kind::Up, at.x, at.y)});
}

void Explorer::FPlanDrag(Vec2 from, Vec2 to, int frames, int holdFrames) {
    mPlan.push_back({0, TapeEvent::Of(TapeEvent::Kind::Down, from.x, from.y)});
    const int n = std::max(2, frames);
    for (int i = 1; i <= n; ++i) {
        const Vec2 p = Lerp(from, to, float(i) / float(n));
        mPlan.push_back({1, TapeEvent::Of(TapeEvent::Kind::Move, p.x, p.y)});
    }
    mPlan.push_back({std::max(1, holdFrames), TapeEvent::Of(TapeEvent::Kind::Up, to.x, to.y)});
}

bool Explorer::FPlanAdvice() {
    GameManager* gm = GameManager::Instance();
    Camera* cam = Camera::Main();
    // Only while the kitchen runs: a paused level or an offer over it is played like any other page.
    if (!gm || !cam || !mAdviser || !gm->mIsPlay || gm->mLevelEnded || Time::TimeScale() <= 0) return false;
    Autoplayer::Gesture g;
    const bool chose = mAdviser->FSuggest(*gm, mAdviceDt, g);
    mAdviceDt = 0;
    if (!chose) {
        FWait(6 + mRandom.Below(12));  // nothing to do but watch the grill
        ++mSeen["kitchen watched"];
        return true;
    }
    const Vec2 from = cam->WorldToCanvas(g.mFrom), to = cam->WorldToCanvas(g.mTo);
    // A page or dialog over the kitchen takes the tap: that player looks at what covers it first.
    if (UIInput::HitTest(from)) return false;
    switch (g.mKind) {
        case Autoplayer::Gesture::Kind::Tap: FPlanTap(from, 1); break;
        case Autoplayer::Gesture::Kind::DoubleTap:
            FPlanTap(from, 1);
            FPlanTap(from, 1);
            break;
        case Autoplayer::Gesture::Kind::Drag: FPlanDrag(from, to, 6, int(g.mHold * 60) + 1); break;
    }
    ++mSeen["kitchen played"];
    // The trace only reads: asking the engine what lies under the point would change the walk it traces.
    if (mTrace)
        std::printf("explore: step %lld kitchen %s at %.0f %.0f\n", mStep,
                    g.mKind == Autoplayer::Gesture::Kind::Tap ? "tap" : g.mKind == Autoplayer::Gesture::Kind::Drag ? "drag" : "double tap",
                    from.x, from.y);
    return true;
}

bool Explorer::FTapControl() {
    std::vector<Control> controls;
    CollectControls(controls);
    if (controls.empty()) return false;
    // Topmost controls (the open popup's) a little more often: that is where a player looks.
    const int n = int(controls.size());
    const int pick = mRandom.Chance(0.4f) ? mRandom.Below(std::min(n, 4)) : mRandom.Below(n);
    Control c = controls[size_t(pick)];
    if (auto* s = dynamic_cast<Slider*>(c.mElement)) {
        const float w = s->mSize.x * 0.45f;
        FPlanDrag({c.mAt.x - w + 2 * w * mRandom.Unit(), c.mAt.y}, {c.mAt.x - w + 2 * w * mRandom.Unit(), c.mAt.y}, 4);
    } else {
        FPlanTap(c.mAt, 1 + mRandom.Below(3));
    }
    if (SceneObject* o = c.mElement->Object()) {
        const std::string name = (o->Parent() ? o->Parent()->Name() + "/" : "") + o->Name();
        ++mSeen["tap " + name];
        if (mTrace) std::printf("explore: step %lld tap %s\n", mStep, name.c_str());
    }
    return true;
}

bool Explorer::FTapWorld() {
    std::vector<Vec2> world;
    CollectWorld(world);
    if (world.empty()) return false;
    const Vec2 at = world[size_t(mRandom.Below(int(world.size())))];
    if (mRandom.Chance(0.15f)) {  // a double tap throws a plate away
        FPlanTap(at, 1);
        mPlan.push_back({2, TapeEvent::Of(TapeEvent::Kind::Down, at.x, at.y)});
        mPlan.push_back({1, TapeEvent::Of(TapeEvent::Kind::Up, at.x, at.y)});
    } else if (mRandom.Chance(0.15f)) {  // a bottle dragged onto something
        FPlanDrag(at, world[size_t(mRandom.Below(int(world.size())))], 6);
    } else {
        FPlanTap(at, 1);
    }
    return true;
}

void Explorer::FNoteScene() {
    const std::string& scene = SceneManager::ActiveSceneName();
    if (scene != mLastScene) {
        ++mSeen["scene " + scene];
        if (mTrace) std::printf("explore: step %lld scene %s\n", mStep, scene.c_str());
        mLastScene = scene;
    }
    // Pages are named by their scene: both scenes have a Settings, a LevelTarget and a Loading page.
    std::set<std::string> open;
    auto pages = [this, &open](const char* scene, const std::vector<Ref<SceneObject>>& list) {
        for (const auto& r : list)
            if (SceneObject* o = r.Get()) {
                const std::string name = std::string(scene) + "/" + o->Name();
                mAllPages.insert(name);
                if (o->ActiveSelf()) open.insert(name);
            }
    };
    if (auto* m = UIManagerMenu::Instance()) pages(SceneName::mGameMenu, m->mPages);
    if (auto* m = UIManagerMain::Instance()) pages(SceneName::mGameMain, m->mPages);
    for (const std::string& p : open)
        if (!mOpenPages.count(p)) {
            ++mSeen["page " + p];
            if (mTrace) std::printf("explore: step %lld page %s\n", mStep, p.c_str());
            // A level's result: the page that shows it opens once a level.
            if (p == std::string(SceneName::mGameMain) + "/LevelComplete") ++mSeen["level won"];
            if (p == std::string(SceneName::mGameMain) + "/LevelFail") ++mSeen["level lost"];
        }
    mOpenPages = std::move(open);
    if (scene == SceneName::mGameMain) mHighestLevel = std::max(mHighestLevel, Modules::mLevelNoCurrent + 1);
    // A new level: who plays it, a player who knows the kitchen or one who taps about.
    const GameManager* gm = scene == SceneName::mGameMain ? GameManager::Instance() : nullptr;
    if (gm != mLevelMet) {
        mLevelMet = gm;
        mAdviser.reset();
        if (gm) {
            mSkilled = mRandom.Chance(0.5f);
            if (mSkilled) mAdviser = std::make_unique<Autoplayer>();
            mAdviceDt = 0;
        }
    }
}

std::vector<std::string> Explorer::Coverage() const {
    auto list = [this](const std::string& prefix) {
        std::string line;
        for (const auto& [what, n] : mSeen)
            if (what.rfind(prefix, 0) == 0) line += " " + what.substr(prefix.size()) + "=" + std::to_string(n);
        return line;
    };
    std::string never;
    for (const std::string& p : mAllPages)
        if (!mSeen.count("page " + p)) never += " " + p;
    auto count = [this](const char* what) {
        auto it = mSeen.find(what);
        return std::to_string(it == mSeen.end() ? 0 : it->second);
    };
    return {"scenes" + list("scene "), "pages" + list("page "),
            "pages never shown" + (never.empty() ? std::string(" none") : never),
            "levels won " + count("level won") + ", lost " + count("level lost") + ", highest level played " +
                std::to_string(mHighestLevel)};
}

void Explorer::FPlanNext() {
    mPlan.clear();
    mPlanAt = 0;
    mFocusStep = false;
    const bool inLevel = SceneManager::ActiveSceneName() == SceneName::mGameMain;
    Vec2 anywhere{(mRandom.Unit() * 2 - 1) * (kHalfW - 10), (mRandom.Unit() * 2 - 1) * (kHalfH - 10)};
    const int roll = mRandom.Below(100);
    if (inLevel && mSkilled && roll < 75 && InputField::Focused() == nullptr && FPlanAdvice()) {
        // The kitchen as a player who knows it plays it.
    } else if (InputField* f = InputField::Focused(); f && roll < 30) {
        // Type a few characters, now and then one no font may draw, or edit what is there.
        static const char* pieces[] = {"a", "Z", "7", " ", "é", "ß", "Ж", "م", "😀", "漢", "-", "_"};
        TapeEvent t = TapeEvent::Of(TapeEvent::Kind::Text);
        for (int i = 0, n = 1 + mRandom.Below(6); i < n; ++i) t.mText += pieces[mRandom.Below(12)];
        mPlan.push_back({0, t});
        if (mRandom.Chance(0.3f)) mPlan.push_back({1, TapeEvent::Of(TapeEvent::Kind::Key, 0, 0, int64_t(mRandom.Below(7)))});
        ++mSeen["type"];
    } else if (roll < (inLevel ? 40 : 62)) {
        if (!FTapControl()) FPlanTap(anywhere, 1);
    } else if (inLevel && roll < 70) {
        if (!FTapWorld()) FPlanTap(anywhere, 1);
        ++mSeen["kitchen"];
    } else if (roll < 74) {
        FPlanTap(anywhere, 1 + mRandom.Below(3));
        ++mSeen["tap anywhere"];
    } else if (roll < 80) {
        mPlan.push_back({0, TapeEvent::Of(TapeEvent::Kind::Back)});
        ++mSeen["back"];
    } else if (roll < 86) {
        // Drags scroll the map and lists, or land somewhere else entirely. A map scrolled far from the
        // player's open level is often dragged back towards it, as a player looking for the next level
        // would: random drags alone drift along the six restaurants and may never come back.
        Vec2 to = mRandom.Chance(0.5f) ? Vec2{anywhere.x, anywhere.y + (mRandom.Unit() * 2 - 1) * 900}
                                       : Vec2{(mRandom.Unit() * 2 - 1) * kHalfW, (mRandom.Unit() * 2 - 1) * kHalfH};
        if (const float home = OpenLevelOffscreen(); home != 0 && mRandom.Chance(0.6f)) {
            to = {anywhere.x - home * (300 + 600 * mRandom.Unit()), anywhere.y};
            ++mSeen["drag home"];
        }
        FPlanDrag(anywhere, {std::clamp(to.x, -kHalfW, kHalfW), std::clamp(to.y, -kHalfH, kHalfH)}, 2 + mRandom.Below(10));
        ++mSeen["drag"];
    } else if (roll < 88) {
        mPlan.push_back({0, TapeEvent::Of(TapeEvent::Kind::Wheel, (mRandom.Unit() * 2 - 1) * 6)});  // where the pointer last was
        ++mSeen["wheel"];
    } else if (roll < 94) {
        // Waits: mostly short, sometimes long enough for a level's clock to run out.
        // In a level a long wait is a player who lets the clock or the customers run out.
        const int frames = mRandom.Chance(inLevel ? 0.5f : 0.15f) ? 60 * (10 + mRandom.Below(80)) : 6 + mRandom.Below(120);
        FWait(frames);
        ++mSeen["wait"];
    } else if (roll < 98) {
        // The wall clock: minutes to days ahead, now and then back.
        static const int64_t spans[] = {60, 5 * 60, 15 * 60, 3600, 4 * 3600, 20 * 3600, 86400, 3 * 86400, 8 * 86400};
        int64_t seconds = spans[mRandom.Below(9)];
        seconds += mRandom.Below(int(seconds / 2 + 1));
        if (mRandom.Chance(0.15f)) {
            seconds = -seconds;
            mChecks.ClockMovedBack();
        }
        mPlan.push_back({0, TapeEvent::Of(TapeEvent::Kind::Clock, 0, 0, seconds * 1'000'000)});
        ++mSeen[seconds < 0 ? "clock back" : "clock ahead"];
    } else {
        // The player leaves and comes back: the game writes its save on the way out.
        mPlan.push_back({0, TapeEvent::Of(TapeEvent::Kind::Focus, 0, 0, 0)});
        mFocusStep = true;
        ++mSeen["focus"];
    }
    FWait(mRandom.Below(20));
}

void Explorer::BeforeFrame(long long) {
    if (mFinished) return;
    if (!mStarted) {
        mStarted = true;
        mChecks.Begin();
        ArmQuit();
        FPlanNext();
    }
    while (mPlanAt < mPlan.size()) {
        Planned& p = mPlan[mPlanAt];
        if (p.mAfterFrames > 0) {
            --p.mAfterFrames;
            return;
        }
        SessionTape::Dispatch(p.mEvent);
        if (p.mEvent.mKind == TapeEvent::Kind::Focus && p.mEvent.mValue == 0) mChecks.FocusLost();
        ++mPlanAt;
    }
}

void Explorer::AfterFrame(long long, float dt) {
    if (mFinished || !mStarted) return;
    if (mAdviser) mAdviceDt += dt * Time::TimeScale();
    if (mPlanAt < mPlan.size()) return;
    if (mWaitFrames > 0) {
        --mWaitFrames;
        return;
    }
    FNoteScene();
    if (mAwaitingControl < 0 && !ExplorerChecks::SomeControlAnswers()) {
        // The step is over when something answers; the recording notes the wait so a replay counts it too.
        mAwaitingControl = 0;
        if (mMarkAwait) mMarkAwait();
        return;
    }
    if (mAwaitingControl >= 0) {
        if (!ExplorerChecks::SomeControlAnswers()) {
            if (++mAwaitingControl >= kAnswerFrames) FEnd(1, ExplorerChecks::kNoAnswer + SceneManager::ActiveSceneName());
            return;
        }
        mAwaitingControl = -1;
    }
    ++mStep;
    if (mMarkStep) mMarkStep(mStep);
    const std::string why = mChecks.AfterStep(mFocusStep);
    if (mFocusStep) {
        // Back in the game, once the check has seen the file written on the way out.
        mFocusStep = false;
        Engine::SetFocus(true);
    }
    if (!why.empty()) return FEnd(1, why);
    if (mStep >= mOptions.mSteps) return FEnd(0, "");
    FPlanNext();
}

void Explorer::FEnd(int code, const std::string& why) {
    mFinished = true;
    mChecks.End();
    if (mFinish) mFinish(code, why);
}

// ---------------------------------------------------------------- replay

void ExploreVerifier::OnInput(const TapeEvent& e) {
    if (e.mKind == TapeEvent::Kind::Focus && e.mValue == 0) {
        mFocusLost = true;
        mChecks.FocusLost();
    }
    if (e.mKind == TapeEvent::Kind::Clock && e.mValue < 0) mChecks.ClockMovedBack();
}

std::string ExploreVerifier::OnStep() {
    if (!mBegun) Begin();
    mAwaiting = -1;
    std::string why = mChecks.AfterStep(mFocusLost);
    mFocusLost = false;
    return why;
}

void ExploreVerifier::OnAwait() {
    if (!mBegun) Begin();
    mAwaiting = 0;
    mArmedNow = true;
}

std::string ExploreVerifier::FrameDone() {
    if (mAwaiting < 0) return "";
    if (mArmedNow) {  // the explorer counts from the frame after the one it began waiting on
        mArmedNow = false;
        return "";
    }
    // The explorer ends the wait at the first frame something answers; a replay on changed code may meet
    // that frame elsewhere than its recording's next step, so it looks for itself.
    if (ExplorerChecks::SomeControlAnswers()) {
        mAwaiting = -1;
        return "";
    }
    if (++mAwaiting >= kAnswerFrames) {
        mAwaiting = -1;
        return ExplorerChecks::kNoAnswer + SceneManager::ActiveSceneName();
    }
    return "";
}

void ExploreVerifier::Begin() {
    mBegun = true;
    mChecks.Begin();
}

void ExploreVerifier::End() { mChecks.End(); }
