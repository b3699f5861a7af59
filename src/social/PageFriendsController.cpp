/*
 * Builds the friends popup and then drives it. Build creates three tab panels, the login button
 * and the description, stores the pointers on the controller and registers it as the instance.
 * Opening the page or pressing a tab goes through ShowTab, which switches the panels and hands
 * over to LoadVisibleTab, and that asks the visible tab's component to load. A finished login
 * comes back to LoadVisibleTab as well. The panel arrays are indexed by the Tab value, while
 * button numbers are one higher because 0 closes the page.
 */
#include "social/PageFriendsController.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/presentation/Observers.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/FriendsTabs.h"
#include "social/LoginHandler.h"

using namespace PageBuilder;
using namespace MetaKit;

namespace {
constexpr Vec2 kListSize{1240, 470};
const char* kTabTitles[] = {"ASK", "SEND", "GIFTS"};

// Takes the tab by its base type, so one function wires the list of the three tab kinds. The tab
// needs both pointers: the list it fills and the page it belongs to.
FriendsTab* MakeList(SceneObject* panel, PageFriendsController* page, FriendsTab* tab, float y) {
    SceneObject* list = Node(panel, "List", {0, y});
    auto* view = list->AddComponent<ScrollView>();
    view->mSize = kListSize;
    view->mContentSize = kListSize;
    tab->mPage = page;
    tab->mList = view;
    return tab;
}
}  // namespace

PageFriendsController* PageFriendsController::Instance() {
    // A page that is already destroyed counts as none, so callers need just a null check.
    PageFriendsController* p = sInstance.Get();
    return p && !p->IsDestroyed() ? p : nullptr;
}

SceneObject* PageFriendsController::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "Friends", "FRIENDS", {1500, 900}, Theme::kBlue, Theme::kBlueDark);
    auto* self = f.page->AddComponent<PageFriendsController>();
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = -440, 0 and 440; with tabs 400 wide that leaves a gap of 40
        // between them.
        const Vec2 at{-440.0f + 440.0f * i, 320};
        Panel(f.card, "Tab", at, {400, 96}, Theme::kTrack, Theme::kTrackDark, 45, false, true);
        // The highlight has the same place and size as the plain tab. ShowTab shows one of the
        // three and hides the others.
        self->mSelected[size_t(i)] = Panel(f.card, "TabOn", at, {400, 96}, Theme::kOrange, Theme::kOrangeDark, 45, true, true)->Object();
        // The button's own colours are fully transparent, so the two panels give the tab its look
        // and this one only takes the press. It sends i + 1: the first tab reports 1.
        Button* b = ButtonBox(f.card, "TabButton", TextKey{kTabTitles[i]}, at, {400, 96}, {0, 0, 0, 0}, {0, 0, 0, 0},
                              [self, i] { self->FButtons(i + 1); }, 44);
        b->Object()->GetComponent<Image>()->mShadow = false;
    }
    // Requests: the friends who play, select-all, ask and invite.
    SceneObject* requests = Node(f.card, "Requests", {0, -40});
    auto* tabRequests = requests->AddComponent<Tab_Requests>();
    MakeList(requests, self, tabRequests, 20);
    SceneObject* bar = Node(requests, "Controls", {0, -300});
    SceneObject* all = Node(bar, "SelectAll", {-450, 0});
    Label(all, "Caption", TextKey{"Select All"}, {-20, 0}, 40, Theme::kBrownDark, Theme::kCream, 0);
    tabRequests->SelectAll = Node(all, "Switch", {150, 0})->AddComponent<Toggle>();
    tabRequests->SelectAll->mSize = {140, 72};
    tabRequests->SelectAll->mOnValueChanged.Subscribe([tabRequests](bool on) { tabRequests->OnSelectAll(on); });
    tabRequests->AskButton = ButtonBox(bar, "Ask", TextKey{"ASK FOR ENERGY"}, {120, 0}, {400, 100}, Theme::kGreen, Theme::kGreenDark,
                                       [self] { self->FButtonRequestAsk(); }, 40)->Object();
    tabRequests->RequestsButton = ButtonBox(bar, "Invite", TextKey{"INVITE"}, {480, 0}, {280, 100}, Theme::kPurple,
                                            Theme::kPurpleDark, [self] { self->FButtonRequestInvite(); }, 40)->Object();
    self->mTabRequests = tabRequests;
    // The index has to match the Tab enum (Requests 0, Send 1, Gifts 2), because ShowTab compares
    // the two directly.
    self->mPanels[0] = requests;
    // Send: friends asking this player for energy. Gifts: energy friends sent.
    SceneObject* send = Node(f.card, "Send", {0, -40});
    self->mTabSend = send->AddComponent<Tab_Send>();
    MakeList(send, self, self->mTabSend, 20);
    self->mPanels[1] = send;
    SceneObject* gifts = Node(f.card, "Gifts", {0, -40});
    self->mTabGifts = gifts->AddComponent<Tab_Gifts>();
    MakeList(gifts, self, self->mTabGifts, 20);
    self->mPanels[2] = gifts;

    self->TextDescription = Body(f.card, "Description", "", {0, 40}, {1100, 200}, 44);
    // The icon is a child of the text's object, so Describe shows and hides both together.
    Emoji(self->TextDescription->Object(), "Icon", "👥", {0, 170}, 130);
    // Sits on the card and not in a tab's panel, so switching tabs leaves it alone; LoadVisibleTab
    // decides whether it shows.
    self->FacebookLoginButton = ButtonBox(f.card, "Login", TextKey{"Log in"}, {0, -200}, {420, 110}, Theme::kBlue,
                                          Theme::kBlueDark, [self] { self->FacebookLogin(); }, 48)->Object();
    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(0); });
    // Set last, so Instance() hands out the page only when its pointers are filled in.
    sInstance = self;
    return Finish(f);
}

// Opening starts on Requests, whichever tab was visible before.
void PageFriendsController::FCallStart() {
    MenuPageActions::ClearGate();
    ShowTab(Tab::Requests);
}

// Button 0 serves both the close button and the back button; a number outside 0 to 3 is ignored.
void PageFriendsController::FButtons(int button) {
    switch (button) {
        case 0:
            MenuPageActions::Click();
            Clear();
            MenuPageActions::CloseToMap(PagesMenu::Friends, Object());
            break;
        case 1: FButtonRequest(); break;
        case 2: FButtonSend(); break;
        case 3: FButtonGift(); break;
        default: break;
    }
}

void PageFriendsController::ShowTab(Tab tab) {
    // Stored before LoadVisibleTab runs, which picks the list to load from mTab.
    mTab = tab;
    for (size_t i = 0; i < 3; ++i) {
        Show(mPanels[i].Get(), i == size_t(tab));
        Show(mSelected[i].Get(), i == size_t(tab));
    }
    MenuPageActions::Click();
    // Switched off before the list loads, so "Select All" is not left on over newly loaded rows.
    if (tab == Tab::Requests && mTabRequests && mTabRequests->SelectAll) mTabRequests->SelectAll->SetIsOn(false);
    LoadVisibleTab();
}

void PageFriendsController::LoadVisibleTab() {
    // A missing handler counts as logged out, which shows the login button.
    const bool loggedIn = FacebookHandler_Torvane::Instance() && FacebookHandler_Torvane::Instance()->IsLoggedIn();
    Show(FacebookLoginButton, !loggedIn);
    if (!loggedIn) Describe("Log in to see your friends, ask them for energy and send them some.");
    else Describe("");
    // Loading comes after the description is set, so a tab that calls Describe while loading has
    // the last word.
    switch (mTab) {
        case Tab::Requests: if (mTabRequests) mTabRequests->Load(); break;
        case Tab::Send: if (mTabSend) mTabSend->Load(); break;
        case Tab::Gifts: if (mTabGifts) mTabGifts->Load(); break;
    }
}

void PageFriendsController::Describe(const std::string& key) {
    if (!TextDescription) return;
    if (key.empty()) TextDescription->mText.clear();
    else UITextObserver::Attach(TextDescription, key);
    Show(TextDescription->Object(), !key.empty());
}

void PageFriendsController::FacebookLogin() {
    MenuPageActions::Click();
    LoginHandler* login = LoginHandler::Instance();
    if (!login) {
        MenuPageActions::Toast(T("Social login is not set up on this device"));
        return;
    }
    // The login can outlast the page, so the callback holds a Ref and checks it instead of keeping
    // `this`.
    Ref<PageFriendsController> self(this);
    login->Login(LoginType::FACEBOOK, [self] {
        // A page closed in the meantime is left empty; its next opening loads the tab anyway. The
        // callback brings no result, so LoadVisibleTab asks the handler for the login state.
        if (PageFriendsController* p = self.Get(); p && p->Object()->ActiveInHierarchy()) p->LoadVisibleTab();
    });
}

void PageFriendsController::FButtonRequestAsk() {
    MenuPageActions::Click();
    if (auto* fb = FacebookHandler_Torvane::Instance(); fb && mTabRequests)
        fb->AskEnergy(mTabRequests->selectedAppFriends, [](bool) {});
}

void PageFriendsController::FButtonRequestInvite() {
    MenuPageActions::Click();
    if (auto* fb = FacebookHandler_Torvane::Instance()) fb->InviteFriends([](bool) {});
}

void PageFriendsController::Clear() {
    if (mTabRequests) mTabRequests->Clear();
    if (mTabSend) mTabSend->Clear();
    if (mTabGifts) mTabGifts->Clear();
    AppRequests.reset();
}
