#include "scenes/AutoplayMenu.h"


#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIInput.h"
#include "game/data/Modules.h"
#include "game/data/SceneName.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/EnergyClock.h"
#include "game/ui/menu/LevelSelectionController.h"
#include "game/ui/menu/PageLevelTargetMenu.h"
#include "game/ui/menu/PageUpgrade.h"
#include "game/ui/menu/UpgradeRules.h"
#include "game/ui/meta/PageDailyBonus.h"
#include "platform/DateTimeText.h"
#include "scenes/Autoplayer.h"
#include "scenes/MenuScene.h"
#include "scenes/FindNamed.h"

namespace {
Button* ButtonAt(SceneObject* page, const char* path) {
    SceneObject* o = page ? page->Find(path) : nullptr;
    return o ? o->GetComponent<Button>() : nullptr;
}
Button* ButtonNamed(SceneObject* page, const char* name) {
    SceneObject* o = FindNamed(page, name, false);
    return o ? o->GetComponent<Button>() : nullptr;
}
bool InMenu() { return SceneManager::ActiveSceneName() == SceneName::mGameMenu && UIManagerMenu::Instance(); }
}  // namespace

AutoplayMenu* AutoplayMenu::Attach(Autoplayer* player) {
    SceneObject* o = SceneObject::Create("AutoplayMenu");
    SceneManager::DontDestroyOnLoad(o);
    auto* d = o->AddComponent<AutoplayMenu>();
    d->mPlayer = player;
    // Countdowns read the wall clock; a headless run owns it so that it can move it on when it must.
    if (!Clock::IsFake()) Clock::SetFake(Clock::Now());
    player->mOpenThroughMenu = [d](int level) { d->FOpen(level); };
    return d;
}

void AutoplayMenu::FOpen(int level) {
    if (mBusy) return;
    StartSequence(FDrive(level));
}

Sequence AutoplayMenu::FTap(Vec2 canvas) {
    UIInput::PointerDownCanvas(canvas);
    co_await NextFrame();
    UIInput::PointerUpCanvas(canvas);
    co_await NextFrame();
}

bool AutoplayMenu::FPress(Button* b) {
    if (!b || !b->IsActiveAndEnabled() || !b->mInteractable) return false;
    StartSequence(FTap(b->CanvasCenter()));
    return true;
}

Sequence AutoplayMenu::FDrive(int level) {
    mBusy = true;
    float waited = 0;
    // Each step waits for what it needs, a frame at a time; a step that never comes ends the run.
    auto stuck = [&](const char* what) {
        waited += 1.0f / 60.0f;
        if (waited < mStepTimeout) return false;
        mBusy = false;
        // Say what was on screen: the open pages, the energy, the scene.
        std::string open;
        if (UIManagerMenu* m = UIManagerMenu::Instance())
            for (PagesMenu p : m->mPagesMenuOpened) open += " " + std::to_string(int(p));
        std::printf("autoplay: at %.1f s of the run, scene %s, menu pages open:%s, energy %d\n", Time::RealTime(),
                    SceneManager::ActiveSceneName().c_str(), open.empty() ? " none" : open.c_str(), Modules::FTotalEnergy());
        if (mPlayer) mPlayer->FAbort(std::string("the menu did not ") + what);
        return true;
    };
    auto settle = [&] { waited = 0; };

    // Back from a level: Next on the result page.
    if (SceneManager::ActiveSceneName() == SceneName::mGameMain) {
        while (!InMenu()) {
            if (UIManagerMain* m = UIManagerMain::Instance(); m && m->FIsPageOpen(PagesMain::LevelComplete)) {
                if (Button* next = ButtonAt(m->FPageObject(PagesMain::LevelComplete), "Pop/Next")) {
                    co_await Wait(0.6f);
                    FPress(next);
                    co_await Wait(0.5f);
                }
            }
            if (stuck("return to the map")) co_return;
            co_await NextFrame();
        }
    }
    while (!InMenu() || UIManagerMenu::Instance()->FIsPageOpen(PagesMenu::Loading)) {
        if (stuck("open")) co_return;
        co_await NextFrame();
    }
    settle();
    UIManagerMenu* ui = UIManagerMenu::Instance();
    if (ui->FIsPageOpen(PagesMenu::Menu)) {
        co_await Wait(0.4f);
        FPress(ButtonAt(ui->FPageObject(PagesMenu::Menu), "Play"));
    }
    // The map settles (its scroll to the key level), then the node; the target page may open by itself.
    for (;;) {
        ui = UIManagerMenu::Instance();
        if (!ui) co_return;
        // Pages the map opens by itself (a new restaurant, a locker's note; the daily bonus below), which may lie
        // over the target page: the player reads them and leaves them first.
        bool closedOne = false;
        // The new-restaurant page has no back action (the key would reach the page below it): its button.
        const std::pair<PagesMenu, const char*> selfOpening[] = {
            {PagesMenu::NewRestaurant, "Awesome"}, {PagesMenu::ChestBox, "Close"}, {PagesMenu::FindAJob, "Close"}};
        for (const auto& [p, button] : selfOpening) {
            if (!ui->FIsPageOpen(p)) continue;
            co_await Wait(1.2f);
            FPress(ButtonNamed(ui->FPageObject(p), button));
            co_await Wait(1.0f);
            closedOne = true;
            break;
        }
        if (closedOne) {
            settle();
            continue;
        }
        if (ui->FIsPageOpen(PagesMenu::DailyBonus)) {
            // The day's bonus covers the map: collect it, as a player would, and let the page close.
            auto* bonus = ui->FPageObject(PagesMenu::DailyBonus)->GetComponent<PageDailyBonus>();
            Button* collect = bonus ? bonus->mButtonCollectDB : nullptr;
            if (!collect || !collect->IsActiveAndEnabled() || !collect->mInteractable) {
                if (stuck("let the daily bonus be collected")) co_return;
                co_await NextFrame();
                continue;
            }
            co_await Wait(0.8f);
            FPress(collect);
            co_await Wait(2.2f);
            settle();
            continue;
        }
        if (ui->FIsPageOpen(PagesMenu::LevelTarget)) {
            if (Modules::mLevelNoCurrent == level) break;
            // The map opened the frontier level by itself; this run finishes the levels in order.
            co_await Wait(0.7f);
            FPress(ButtonAt(ui->FPageObject(PagesMenu::LevelTarget), "Pop/Close"));
            co_await Wait(0.8f);
            continue;
        }
        LevelSelectionController* map = LevelSelectionController::Instance();
        if (ui->FIsPageOpen(PagesMenu::RefillEnergy)) {
            // Out of energy: the next point comes with the clock.
            co_await Wait(0.5f);
            const int64_t left = ui->mRefillEnergy ? EnergyClock::SecondsLeft(ui->mTimeToRefillEnergy, Clock::LocalNow())
                                                   : EnergyClock::kSecondsPerPoint;
            Clock::Advance(std::chrono::seconds(left));
            ++mClockAdvances;
            std::printf("autoplay: out of energy; the clock moves on %s to the next refill\n",
                        EnergyClock::CountdownText(left).c_str());
            std::fflush(stdout);
            co_await Wait(0.2f);
            FPress(ButtonAt(ui->FPageObject(PagesMenu::RefillEnergy), "Pop/Close"));
            co_await Wait(0.6f);
            settle();
            continue;
        }
        if (map && map->FIsBuilt() && Modules::mInputLevelSelection && !map->FIsPanning() && map->FIsAwaitingPickup() == false &&
            !Modules::mOpenLevelTarget) {
            SceneObject* node = level < int(map->mLevels.size()) ? map->mLevels[size_t(level)] : nullptr;
            Image* icon = node ? node->GetComponent<Image>() : nullptr;
            if (icon) {
                const Vec2 c = icon->CanvasCenter();
                if (c.x > 860 || c.x < -860) {
                    // Off screen: drag the map towards it.
                    const float dir = c.x > 0 ? -1.0f : 1.0f;
                    UIInput::PointerDownCanvas({-dir * 500, -300});
                    for (int i = 1; i <= 12; ++i) {
                        co_await NextFrame();
                        UIInput::PointerMoveCanvas({-dir * 500 + dir * 80.0f * float(i), -300});
                    }
                    UIInput::PointerUpCanvas({dir * 460, -300});
                    co_await Wait(1.2f);
                } else {
                    co_await FTap(c);
                    co_await Wait(0.8f);
                }
            }
        } else if (map && map->FIsAwaitingPickup()) {
            // A new booster waits on the map: collect it.
            for (SceneObject* p : map->mPowerUps)
                if (p && p->ActiveInHierarchy())
                    if (auto* img = p->GetComponent<Image>()) co_await FTap(img->CanvasCenter());
            co_await Wait(1.6f);
        }
        if (stuck("open the target page")) co_return;
        co_await NextFrame();
    }
    settle();
    co_await Wait(0.7f);
    ui = UIManagerMenu::Instance();
    SceneObject* target = ui->FPageObject(PagesMenu::LevelTarget);
    auto* page = target->GetComponent<PageLevelTargetMenu>();

    // The kitchen: the cheapest upgrade of this restaurant once twice its price is in the till (and the
    // first visit after five levels goes through the kitchen whatever the till says).
    const int r = std::max(0, Modules::RestaurantOfLevel(level));
    // Food only: an upgraded device puts another copy in play, which this player's plan does not use well.
    std::vector<UpgradeDishEntry> cards;
    for (const auto& c : MenuScene::Layout().mEnvironments[size_t(r)].mUpgradeDishes)
        if (c.mUpgradeType == UpgradeType::FoodItem) cards.push_back(c);
    auto pick = UpgradeRules::Cheapest(cards, SaveView::From(Modules::Save()), Modules::FTotalCoins());
    if ((pick || page->mShowingUpgradeIntro) && page->mButtonUpgrade->mInteractable) {
        FPress(page->mButtonUpgrade);
        co_await Wait(0.8f);
        SceneObject* up = ui->FPageObject(PagesMenu::Upgrade);
        auto* upPage = up->GetComponent<PageUpgrade>();
        while (pick && upPage) {
            ItemDishData* card = nullptr;
            for (ItemDishData* c : upPage->mItemDishData[size_t(r)])
                if (c->mTableDish == pick->mTableDish) card = c;
            if (!card) break;
            FPress(card->Object()->GetComponent<Button>());
            co_await Wait(0.8f);
            const int before = Modules::FTotalCoins();
            FPress(ButtonAt(ui->FPageObject(PagesMenu::Purchase), "Pop/Buy"));
            co_await Wait(1.0f);
            if (Modules::FTotalCoins() < before) {
                ++mUpgradesBought;
                std::printf("autoplay: upgraded %s for %d coins\n", card->mName.c_str(), before - Modules::FTotalCoins());
                std::fflush(stdout);
            } else {
                FPress(ButtonAt(ui->FPageObject(PagesMenu::Purchase), "Pop/Close"));
                co_await Wait(0.6f);
                break;
            }
            pick = UpgradeRules::Cheapest(cards, SaveView::From(Modules::Save()), Modules::FTotalCoins());
        }
        FPress(ButtonAt(up, "Pop/Close"));
        co_await Wait(0.8f);
    }
    // Boosters it owns, one of each; not while a lesson runs, where a booster can only get in the way of
    // the step the lesson waits for.
    const int sub = std::clamp(Modules::Save().mSubLevelCompleted[size_t(level)], 0, 2);
    const bool lesson = !Modules::mLevelData[size_t(level)].mSubLevelData[size_t(sub)].mIntro.mIntroSteps.empty();
    for (ItemPowerData* item : page->mItemPowerData)
        if (!lesson)
            if (item->FIsUnlocked() && Modules::FGetPowerUp(item->mPowerUp) > 0 && !item->mIsSelected) {
                FPress(item->Object()->GetComponent<Button>());
                co_await Wait(0.3f);
            }
    co_await Wait(0.3f);
    FPress(ButtonAt(target, "Pop/Play"));
    while (SceneManager::ActiveSceneName() != SceneName::mGameMain) {
        // A locker that opened on the way in shows its new restaurant a moment later, over the target page.
        if (UIManagerMenu* m = UIManagerMenu::Instance(); m && m->FIsPageOpen(PagesMenu::NewRestaurant)) {
            co_await Wait(1.2f);
            FPress(ButtonNamed(m->FPageObject(PagesMenu::NewRestaurant), "Awesome"));
            co_await Wait(1.0f);
            if (m->FIsPageOpen(PagesMenu::LevelTarget)) FPress(ButtonAt(target, "Pop/Play"));
            settle();
            continue;
        }
        if (stuck("start the level")) co_return;
        co_await NextFrame();
    }
    mBusy = false;
    if (mPlayer) mPlayer->FLevelOpened();
}
