/*
 * Fills the lists of the friends page from the network and places their rows. Load starts a read
 * only when the player is logged in, the list is empty and isLoaded is false; the answer then
 * sizes the scroll content, builds the rows and sets isLoaded. Tab_Received serves both the send
 * and the gifts tab by keeping only requests whose data equals Data().
 */
#include "social/FriendsTabs.h"

#include "engine/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "game/ui/meta/MetaPageKit.h"
#include "game/ui/widgets/PageBuilder.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/FriendRows.h"
#include "social/PageFriendsController.h"

namespace {
constexpr float kRow = 112;

bool LoggedIn() {
    FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
    return fb && fb->IsLoggedIn();
}
}  // namespace

SceneObject* FriendsTab::Content() const { return mList ? mList->mContent : nullptr; }

// A missing list counts as empty too, so code that goes on to build rows tests Content()
// separately.
bool FriendsTab::IsEmpty() const { return !Content() || Content()->ChildCount() == 0; }

void FriendsTab::Clear() {
    if (SceneObject* c = Content())
        for (const auto& child : c->Children()) child->Destroy();
    // Without this reset Load would take the list as already read and not ask the network again.
    isLoaded = false;
}

void FriendsTab::Relayout() {
    if (!Content()) return;
    // Only live rows are counted, so those below a removed one move up: if row 1 of 0, 1 and 2
    // goes, the last becomes row 1.
    int row = 0;
    for (const auto& child : Content()->Children())
        if (!child->IsDestroyed()) child->SetLocalPosition({0, RowY(row++)});
    // A row can vanish through a late answer while the page is closed, hence the test that the
    // page is active.
    if (row == 0 && EmptyText() && mPage && mPage->Object()->ActiveInHierarchy()) mPage->Describe(EmptyText());
}

const char* Tab_Received::EmptyText() const {
    return SendRows() ? "No friend is asking for energy right now." : "No energy gifts yet.";
}

// Gives the row's centre measured from the middle of the content, upwards positive. With a content
// height of 600, row 0 lies at 300 - 10 - 56 = 234 and row 1 at 122. The result depends on the
// content height, so FitRows must run before rows are placed.
float FriendsTab::RowY(int index) const { return mList->mContentSize.y / 2 - 10 - kRow * (index + 0.5f); }

// The 20 covers a margin of 10 above and below: five rows need 5 * 112 + 20 = 580. A taller
// viewport keeps its own height.
void FriendsTab::FitRows(int rows) {
    mList->mContentSize.y = std::max(mList->mSize.y, kRow * rows + 20);
    mList->SetNormalizedPosition({0, 1});
}

// --- friends who play ---

// The switch and its caption come and go together.
SceneObject* Tab_Requests::SelectAllRow() const { return SelectAll ? SelectAll->Object()->Parent() : nullptr; }

void Tab_Requests::Load() {
    const bool in = LoggedIn();
    MetaKit::Show(SelectAllRow(), in);
    MetaKit::Show(RequestsButton, in);
    MetaKit::Show(AskButton, in);
    if (!in || !IsEmpty() || isLoaded) {
        // An empty list passed here repeats the message and hides the select-all row and the ask
        // button, which the lines above have just shown.
        if (in && isLoaded && IsEmpty()) OnFriends(AppFriends{});
        return;
    }
    Ref<Tab_Requests> self(this);
    FacebookHandler_Torvane::Instance()->ReadFriends([self](std::optional<AppFriends> friends) {
        if (Tab_Requests* t = self.Get()) t->OnFriends(friends);
    });
}

void Tab_Requests::OnFriends(const std::optional<AppFriends>& friends) {
    // If two reads overlap, the second answer finds the rows of the first and is dropped, so no
    // friend is listed twice.
    if (!Content() || !IsEmpty()) return;
    const size_t count = friends ? friends->data.size() : 0;
    FitRows(static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
        UserData* row = UserData::Build(Content(), RowY(static_cast<int>(i)), friends->data[i]);
        PageBuilder::ShiftOrder(row->Object(), mList->Object()->Order());
        FriendPicture::Load(row->Object(), row->id);
    }
    isLoaded = true;
    const bool none = count == 0;
    // The player may have changed tabs before the answer came; the message belongs to the tab in
    // view.
    if (mPage && mPage->mTab == PageFriendsController::Tab::Requests)
        mPage->Describe(none ? "None of your friends plays yet. Invite them!" : "");
    MetaKit::Show(SelectAllRow(), !none);
    MetaKit::Show(AskButton, !none);
}

void Tab_Requests::OnSelectAll(bool on) {
    // Cleared first, so switching on twice does not repeat an id and switching off leaves nobody
    // selected.
    selectedAppFriends.clear();
    if (!on || !Content()) return;
    for (const auto& child : Content()->Children())
        if (auto* row = child->GetComponent<UserData>(); row && !child->IsDestroyed()) selectedAppFriends.push_back(row->id);
}

// --- received requests ---

void Tab_Received::Load() {
    if (!LoggedIn()) return;
    if (!IsEmpty() || isLoaded) {
        if (isLoaded && IsEmpty() && mPage) OnRequests(mPage->AppRequests);
        return;
    }
    Ref<Tab_Received> self(this);
    FacebookHandler_Torvane::Instance()->ReadAppRequests([self](std::optional<AppRequests> requests) {
        Tab_Received* t = self.Get();
        if (!t) return;
        if (t->mPage) t->mPage->AppRequests = requests;
        t->OnRequests(requests);
    });
}

void Tab_Received::OnRequests(const std::optional<AppRequests>& requests) {
    if (!Content() || !IsEmpty()) return;
    // These point into requests->data, which stays unchanged during this call; each row then
    // stores its own copy of the request.
    std::vector<const AppRequest*> rows;
    if (requests)
        for (const AppRequest& r : requests->data)
            if (r.data == Data()) rows.push_back(&r);
    FitRows(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        AppRequestData* row = AppRequestData::Build(Content(), RowY(static_cast<int>(i)), *rows[i],
                                                    SendRows() ? AppRequestData::Kind::Send : AppRequestData::Kind::Claim);
        PageBuilder::ShiftOrder(row->Object(), mList->Object()->Order());
        FriendPicture::Load(row->Object(), rows[i]->from.id);
    }
    isLoaded = true;
    if (!mPage) return;
    const auto tab = SendRows() ? PageFriendsController::Tab::Send : PageFriendsController::Tab::Gifts;
    if (mPage->mTab != tab) return;
    // An empty tab says so, also when the answer held only requests of the other kinds: a blank card
    // would look broken.
    mPage->Describe(!rows.empty() ? "" : EmptyText());
}
