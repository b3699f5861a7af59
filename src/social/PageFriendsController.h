// The friends page: tabs for the friends who play (ask them for energy, invite others), the friends
// who asked for energy, and the energy friends sent. Logged out it shows why the lists are empty and
// a login button. The menu opens it with FCallStart() and, on close, empties the lists (Clear()).
//
//   pages[int(PagesMenu::Friends)] = PageFriendsController::Build(canvas);
//   if (auto* p = PageFriendsController::Instance()) p->FCallStart();
#pragma once

#include <array>
#include <optional>

#include "engine/Ref.h"
#include "game/ui/framework/Page.h"
#include "platform/social/GraphRecords.h"

class Image;
class Text;
class Tab_Requests;
class Tab_Send;
class Tab_Gifts;

class PageFriendsController : public Page {
public:
    enum class Tab { Requests = 0, Send = 1, Gifts = 2 };
    static SceneObject* Build(SceneObject* canvas);
    static PageFriendsController* Instance();

    void FPageData() override { FCallStart(); }
    void FPageCloseData() override { Clear(); }
    void FButtons(int button) override;
    void FBackButton() override { FButtons(0); }

    void FCallStart();
    void FButtonRequest() { ShowTab(Tab::Requests); }
    void FButtonSend() { ShowTab(Tab::Send); }
    void FButtonGift() { ShowTab(Tab::Gifts); }
    void FacebookLogin();
    void FButtonRequestInvite();
    void FButtonRequestAsk();
    // Destroys every row of the three lists (the menu does this when it closes the page).
    void Clear();

    std::array<Ref<SceneObject>, 3> mPanels, mSelected;
    Tab mTab = Tab::Requests;
    std::optional<::AppRequests> AppRequests;
    SceneObject* FacebookLoginButton = nullptr;
    Text* TextDescription = nullptr;
    Tab_Requests* mTabRequests = nullptr;
    Tab_Send* mTabSend = nullptr;
    Tab_Gifts* mTabGifts = nullptr;

    // The description for the visible tab when its list is empty (or the player is logged out).
    void Describe(const std::string& key);

private:
    static inline Ref<PageFriendsController> sInstance;
    void ShowTab(Tab tab);
    void LoadVisibleTab();
};
