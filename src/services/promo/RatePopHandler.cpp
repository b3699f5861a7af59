/*
 * Decides whether the star-rating page may appear for a level and keeps that page for reuse.
 * ShowRatePopUp checks the services, the configuration and the saved rated flag, then goes through
 * Open, which skips those checks. Open builds the page when there is none and switches it on.
 */
#include "services/promo/RatePopHandler.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "services/bridge/ServiceCanvas.h"
#include "services/config/ServerDataHandler.h"
#include "services/promo/RatePopUp_Torvane.h"
#include "services/rewards/GameDataHandler.h"

void RatePopHandler::OnCreate() {
    Singleton<RatePopHandler>::OnCreate();
    // The base call can leave this object destroyed, and then it must not be kept across scene
    // loads.
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

bool RatePopHandler::ShowRatePopUp(int levelNumber) {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    const GameDataHandler* g = GameDataHandler::Instance();
    if (!s || !g || !g->GameData || !s->BaseData.RatePopUp || !s->BaseData.RatePopUp->isEnabled) return false;
    const auto& levels = s->BaseData.RatePopUp->levelNumbers;
    if (std::find(levels.begin(), levels.end(), levelNumber) == levels.end() || g->GameData->isRated) return false;
    Open();
    return true;
}

void RatePopHandler::Open() {
    if (!RatePopObj.Get()) RatePopObj = RatePopUp_Torvane::Build(ServiceCanvas::Get());
    if (SceneObject* page = RatePopObj.Get()) page->SetActive(true);
}
