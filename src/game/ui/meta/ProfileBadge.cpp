/*
 * Every badge made by Build enters a shared list and leaves it when destroyed, so RefreshAll
 * reaches the live ones without its caller holding any. Refresh reads avatar, frame and name anew
 * from ProfileUnlocks. ShowName stands apart from the list and serves any label.
 */
#include "game/ui/meta/ProfileBadge.h"

#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/meta/ProfileUnlocks.h"
#include "game/presentation/Observers.h"
#include "game/ui/widgets/PageBuilder.h"

namespace {
std::vector<ProfileBadge*>& Badges() {
    static std::vector<ProfileBadge*> b;
    return b;
}
}  // namespace

ProfileBadge* ProfileBadge::Build(SceneObject* parent, Vec2 pos, float diameter) {
    SceneObject* o = PageBuilder::Node(parent, "ProfileBadge", pos);
    auto* self = o->AddComponent<ProfileBadge>();
    self->mPortrait = AvatarArt::Build(o, "Portrait", {0, 0}, diameter);
    // The name box starts 10 past the portrait's edge: at diameter 120 its centre is 210, and half
    // its 280 width brings the left side to 70.
    self->mName = PageBuilder::Label(o, "Name", "", {diameter * 0.5f + 150, 0}, 40, Color::White(), Theme::kBrownDark, 5);
    self->mName->mSize = {280, 56};
    self->mName->mAlignment = TextAlign::Left;
    self->mName->mMirrored = false;  // the name reads on beside the portrait in any language
    self->mName->mBestFit = true;
    Badges().push_back(self);
    self->Refresh();
    return self;
}

void ProfileBadge::Refresh() {
    AvatarArt::Set(mPortrait, ProfileUnlocks::SavedAvatar(), ProfileUnlocks::SavedFrame());
    ShowName(mName);
}

void ProfileBadge::ShowName(Text* text) {
    if (!text) return;
    if (ProfileUnlocks::HasDefaultName()) UITextObserver::Attach(text, ProfileUnlocks::kDefaultName);
    else text->mText = ProfileUnlocks::SavedName();
}

void ProfileBadge::OnDestroy() {
    auto& all = Badges();
    // The list holds raw pointers, so a badge left in it would be called by RefreshAll after its
    // destruction.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ProfileBadge::RefreshAll() {
    for (ProfileBadge* b : Badges()) b->Refresh();
}
