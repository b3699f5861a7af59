/*
 * Builds the rows of the friends page, fills in their pictures and carries out their buttons. Both
 * row types start from RowBase, whose child names the picture functions rely on to find the photo
 * and the placeholder face. Pictures and request answers arrive later through callbacks, so those
 * hold a Ref to the row and check it before touching anything. A request row removes itself once
 * the handler reports success, then has its tab lay out the rest.
 */
#include "social/FriendRows.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/Observers.h"
#include "platform/DecodeWorker.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/FriendsTabs.h"
#include "social/RoundPicture.h"

using namespace PageBuilder;

namespace {
constexpr Vec2 kRowSize{1180, 100};

SceneObject* RowBase(SceneObject* content, float y, const std::string& text) {
    Image* row = Panel(content, "Row", {0, y}, kRowSize, Color::White(), Theme::kCreamDark, 34, false);
    SceneObject* o = row->Object();
    // Picture first, text second: the rows' two fixed children.
    Image* picture = Circle(o, "Picture", {-520, 0}, 84, Theme::kYellow, Theme::kYellowDark, false, true);
    Emoji(picture->Object(), "Face", "🙂", {0, 0}, 56);
    // Empty until the friend's picture decodes; the yellow rim stays around it like an avatar frame.
    Node(picture->Object(), "Photo")->AddComponent<Image>(Sprite(), Vec2{76, 76});
    Text* label = Label(o, "Text", text, {-120, 0}, 40, Theme::kBrownDark, Theme::kCream, 0);
    label->mSize = {700, 80};
    label->mAlignment = TextAlign::Left;
    return o;
}
}  // namespace

namespace FriendPicture {

// The picture goes through three steps: the network delivers the bytes, the worker decodes them,
// and the game thread puts the result in the row. With no handler, no row or an empty id, nothing
// is requested and the face stays.
void Load(SceneObject* row, const std::string& userId) {
    FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
    if (!fb || !row || userId.empty()) return;
    // The row may be destroyed during either wait, and a plain pointer would then dangle.
    Ref<SceneObject> target(row);
    fb->LoadProfilePicture(userId, [target](const std::string& bytes) {
        // Decoded and cropped on the decode worker; the row keeps its face until then.
        DecodeWorker::Post([target, bytes]() -> DecodeWorker::GameThreadStep {
            std::string why;
            auto avatar = RoundPicture::FromBytes(bytes, kSide, &why, DecodeWorker::Limits());
            // Only this returned step touches the scene, because it runs on the game thread; the
            // worker part handles nothing but bytes and pixels.
            return [target, avatar = std::move(avatar), why = std::move(why)] {
                // The page may have closed (and its rows gone) while the picture was on its way.
                if (target.Alive()) ShowAvatar(target.Get(), avatar, why);
            };
        });
    });
}

bool ShowAvatar(SceneObject* row, std::shared_ptr<const PixelBuffer> avatar, const std::string& why) {
    // The path must match the node names given in RowBase. A row without them returns false before
    // anything is logged.
    SceneObject* photo = row ? row->Find("Picture/Photo") : nullptr;
    auto* image = photo ? photo->GetComponent<Image>() : nullptr;
    if (!image) return false;
    if (!avatar) {
        Log::Error("friend picture not shown: %s", why.c_str());
        return false;
    }
    image->mSprite = Sprite::Picture(std::move(avatar));
    // The face is hidden only once the photo has its sprite, so a failed decode never leaves an
    // empty circle.
    if (SceneObject* face = row->Find("Picture/Face")) face->SetActive(false);
    return true;
}

bool Show(SceneObject* row, const std::string& bytes) {
    std::string why;
    auto avatar = RoundPicture::FromBytes(bytes, kSide, &why);
    return ShowAvatar(row, std::move(avatar), why);
}

// Goes by the kind of sprite: RowBase gives the photo a default one, and ShowAvatar is what
// replaces it with a Picture.
bool Shown(const SceneObject* row) {
    const SceneObject* photo = row ? row->Find("Picture/Photo") : nullptr;
    const auto* image = photo ? photo->GetComponent<Image>() : nullptr;
    return image && image->mSprite.mKind == Sprite::Kind::Picture;
}

}  // namespace FriendPicture

// A friend without a name is shown as "?", while the Name field keeps the empty string. The
// picture is not requested here; that takes a separate call to FriendPicture::Load.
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
    // The text is given as a function, so the translation is looked up when the observer runs it.
    // For a Claim row from Ana it joins "Ana", a space and the translation of "Sent Gift For You".
    // Capturing the pointer in what is fine, as it points to a string literal.
    UIFillObserver::Attach(o->Find("Text")->GetComponent<Text>(), [sender, what] { return sender + " " + MetaKit::T(what); });
    auto* row = o->AddComponent<AppRequestData>();
    row->AppRequest = request;
    row->mKind = kind;
    Ref<AppRequestData> self(row);
    const bool send = kind == Kind::Send;
    ButtonBox(o, send ? "Send" : "Claim", TextKey{send ? "SEND" : "CLAIM"}, {440, 0}, {230, 80},
              send ? Theme::kBlue : Theme::kGreen, send ? Theme::kBlueDark : Theme::kGreenDark,
              [self] {
                  // The kind is read at the click, but the caption and colours were fixed in
                  // Build, so changing mKind later would leave them out of step.
                  if (AppRequestData* r = self.Get()) r->mKind == Kind::Send ? r->Send() : r->Claim();
              },
              40);
    return row;
}

// The row stays when the answer is false, so the player can press the button again. The answer may
// come after the page has closed, hence the Ref.
void AppRequestData::Send() {
    MenuPageActions::Click();
    FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
    if (!fb) return;
    Ref<AppRequestData> self(this);
    fb->SendEnergy(AppRequest, [self](bool removed) {
        if (AppRequestData* r = self.Get(); r && removed) r->Remove();
    });
}

// Works like Send, except that the row goes only when the energy was really claimed; an unclaimed
// gift stays listed.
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
    // The tab has to be looked up while the row is still in the hierarchy. After Destroy only this
    // local pointer is used, not the row or its component. A row outside a FriendsTab is just
    // destroyed.
    FriendsTab* tab = row->GetComponentInParent<FriendsTab>();
    row->Destroy();
    if (tab) tab->Relayout();
}
