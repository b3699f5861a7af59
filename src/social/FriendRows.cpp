#include "social/FriendRows.h"

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/Observers.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/FriendsTabs.h"

using namespace PageBuilder;

namespace {
constexpr Vec2 kRowSize{1180, 100};

SceneObject* RowBase(SceneObject* content, float y, const std::string& text) {
    Image* row = Panel(content, "Row", {0, y}, kRowSize, Color::White(), Theme::kCreamDark, 34, false);
    SceneObject* o = row->Object();
    // Picture first, text second: the rows' two fixed children.
    Image* picture = Circle(o, "Picture", {-520, 0}, 84, Theme::kYellow, Theme::kYellowDark, false, true);
    Emoji(picture->Object(), "Face", "🙂", {0, 0}, 56);
    Text* label = Label(o, "Text", text, {-120, 0}, 40, Theme::kBrownDark, Theme::kCream, 0);
    label->mSize = {700, 80};
    label->mAlignment = TextAlign::Left;
    return o;
}
}  // namespace

UserData* UserData::Build(SceneObject* content, float y, const User& user) {
    SceneObject* o = RowBase(content, y, user.name.empty() ? "?" : user.name);
    auto* row = o->AddComponent<UserData>();
    row->Name = user.name;
    row->id = user.id;
    return row;
}

AppRequestData* AppRequestData::Build(SceneObject* content, float y, const ::AppRequest& request, Kind kind) {
    const char* what = kind == Kind::Send ? "Asking Gift From You" : "Sent Gift For You";
    const std::string sender = request.from.name.empty() ? "?" : request.from.name;
    SceneObject* o = RowBase(content, y, "");
    UIFillObserver::Attach(o->Find("Text")->GetComponent<Text>(), [sender, what] { return sender + " " + MetaKit::T(what); });
    auto* row = o->AddComponent<AppRequestData>();
    row->AppRequest = request;
    row->mKind = kind;
    Ref<AppRequestData> self(row);
    const bool send = kind == Kind::Send;
    ButtonBox(o, send ? "Send" : "Claim", TextKey{send ? "SEND" : "CLAIM"}, {440, 0}, {230, 80},
              send ? Theme::kBlue : Theme::kGreen, send ? Theme::kBlueDark : Theme::kGreenDark,
              [self] {
                  if (AppRequestData* r = self.Get()) r->mKind == Kind::Send ? r->Send() : r->Claim();
              },
              40);
    return row;
}

void AppRequestData::Send() {
    MenuPageActions::Click();
    FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
    if (!fb) return;
    Ref<AppRequestData> self(this);
    fb->SendEnergy(AppRequest, [self](bool removed) {
        if (AppRequestData* r = self.Get(); r && removed) r->Remove();
    });
}

void AppRequestData::Claim() {
    MenuPageActions::Click();
    FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
    if (!fb) return;
    Ref<AppRequestData> self(this);
    fb->ClaimEnergy(AppRequest, [self](bool claimed) {
        if (AppRequestData* r = self.Get(); r && claimed) r->Remove();
    });
}

void AppRequestData::Remove() {
    SceneObject* row = Object();
    FriendsTab* tab = row->GetComponentInParent<FriendsTab>();
    row->Destroy();
    if (tab) tab->Relayout();
}
