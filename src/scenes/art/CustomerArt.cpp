/*
 * Builds a customer as a tree of small sprite objects and keeps it moving. MakeFigure creates the
 * body, the order bubble and the marker points, and hands them to a CustomerController, whose
 * state then drives the two components here. CustomerLook reads whether the customer walks and how
 * they feel, and turns that into an offset, tilt and scale of the inner picture group. BubbleArt
 * watches which dish icons are active, resizes the panel to them and then slides the bubble clear
 * of the HUD buttons. Both run each frame and write local transforms, so values set on those same
 * parts elsewhere are overwritten.
 */
#include "scenes/art/CustomerArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/SceneObject.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/CustomerController.h"
#include "game/level/CustomerOrderData.h"
#include "game/data/EnumNames.h"
#include "game/ui/level/PageGamePlay.h"
#include "scenes/RoomLayout.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/DishArt.h"
#include "scenes/art/FoodArt.h"
#include "scenes/art/OrderTreeFollow.h"
#include "scenes/art/PatienceBarArt.h"

namespace {

// Distance between dish centres in the bubble's own units. The panel width in LayOut grows by the
// same step, so cells and panel stay matched.
constexpr float kIconStep = 1.05f;
constexpr int kDishSlots = 3;
constexpr float kBubbleY = 2.44f;
constexpr float kBubbleScale = 0.85f;
// Tucked a little under the panel so the lowered bubble still points at the head, not into it.
constexpr float kTailY = -0.68f;
// Measured from the bubble's centre, and so scaled with it: the bubble sits 0.45 to the right and
// the tail 0.45 * 0.85 = 0.38 back to the left, which leaves it about 0.07 from the middle of the
// head.
constexpr float kTailX = -0.45f;
constexpr float kBubbleX = 0.45f;

struct Person {
    const char* mBase;
    // Whether a skin tone may be appended. A tone modifier has to follow the person's code point
    // directly, so the entries that are joined sequences ending in another sign must keep this
    // false.
    bool mToned;
    CharacterGender mGender;
};
const Person kPeople[] = {
    {"👩", true, CharacterGender::Female}, {"👨", true, CharacterGender::Male},
    {"👵", true, CharacterGender::Female}, {"🧔", true, CharacterGender::Male},
    {"👱‍♀️", false, CharacterGender::Female}, {"👴", true, CharacterGender::Male},
    {"👧", true, CharacterGender::Female}, {"👦", true, CharacterGender::Male},
    {"👩‍🦰", false, CharacterGender::Female}, {"🧑", true, CharacterGender::Male},
};
const char* kTones[] = {"", "🏻", "🏼", "🏽", "🏾", "🏿"};
const Color kShirts[] = {{74, 134, 220, 255}, {236, 96, 120, 255}, {120, 190, 90, 255}, {150, 110, 200, 255},
                         {250, 170, 60, 255}, {70, 180, 190, 255}, {220, 80, 70, 255}, {110, 120, 140, 255}};

// The person repeats every 10 figures and the tone every 6, as 7 more per index moves one tone on.
// Index 0 gets tone 3 and index 1 gets (7 + 3) % 6 = 4. The same index gives the same head each
// time.
std::string Glyph(int index) {
    const Person& p = kPeople[index % std::size(kPeople)];
    std::string g = p.mBase;
    if (p.mToned) g += kTones[(index * 7 + 3) % std::size(kTones)];
    return g;
}

// Four fifths of each channel, rounded down, with alpha kept: 250 becomes 200 and 236 becomes 188.
// Applied twice it gives 0.64, which sets the arms off from the torso.
Color Darker(Color c) { return {uint8_t(c.r * 0.8f), uint8_t(c.g * 0.8f), uint8_t(c.b * 0.8f), c.a}; }

SceneObject* Group(SceneObject* parent, const char* name, Vec2 pos, int order) {
    SceneObject* g = SceneObject::Create(name, parent);
    g->SetLocalPosition(pos);
    g->SetOrder(order);
    return g;
}

// One dish slot of the bubble: every dish kind the room can show, each with its part pictures.
void DishSlot(SceneObject* icon, const std::vector<RoomOrderPicture>& pictures) {
    auto* data = icon->AddComponent<CustomerOrderData>();
    const int order = Layer::kBubbleFood;
    for (const RoomOrderPicture& pic : pictures) {
        CustomerOrders entry;
        entry.mId = pic.mArt;
        entry.mDishes = pic.mDishes;
        // The picture is built under the icon, so it moves and hides with its slot.
        LayeredPicture lp = DishArt::Order(pic.mArt, icon, order);
        DishArt::Attach(lp);
        entry.mOrder = lp.mRoot;
        // A part the picture has no layer for is skipped, so the item list can be shorter than
        // mParts and its indexes need not match.
        for (TableDishes part : pic.mParts)
            if (auto it = lp.mLayers.find(part); it != lp.mLayers.end())
                entry.mCustomerOrderItems.push_back({EnumName(part), part, it->second});
        // Each dish kind starts hidden, since they are stacked on the same spot and showing an
        // order means switching on its one entry.
        entry.mOrder->SetActive(false);
        data->mCustomerOrders.push_back(std::move(entry));
    }
}

}  // namespace



// Multiplies two smooth ramps, one from the start of the walk and one towards its target, so the
// result is 0 at both ends. On a long walk, 0.6 units from the start gives k = 0.5 and a lane of
// 0.5. A walk shorter than 2.4 units does not reach 1: halfway through 1.2 units it is 0.5 * 0.5 =
// 0.25. It needs mController set and mWalkFrom recorded for the current walk.
float CustomerLook::Lane() const {
    if (!mController->mCanMove) return 0;
    const Vec2 at = mController->Object()->Position();
    const float fromStart = (at - mWalkFrom).Length(), toGo = (mController->mPositionTarget - at).Length();
    auto ease = [](float d) {
        const float k = std::clamp(d / kLaneEase, 0.0f, 1.0f);
        return k * k * (3 - 2 * k);
    };
    return ease(fromStart) * ease(toGo);
}

void CustomerLook::OnFrame(float dt) {
    if (!mController || !mFigure) return;
    mTime += dt;
    // The start is taken on the frame walking begins, before Lane() is called below; a stale start
    // would put the figure straight into the back lane.
    if (mController->mCanMove && !mWasWalking) mWalkFrom = mController->Object()->Position();
    mWasWalking = mController->mCanMove;
    const int feeling = static_cast<int>(mController->mCustomerFeeling);
    if (feeling != mLastFeeling) {
        // mLastFeeling starts at -1, so the first frame sets the badge without playing a reaction.
        if (mLastFeeling >= 0) mReact = 0.45f;
        mLastFeeling = feeling;
        // Indexed by the numeric value of the feeling, so this order must follow CustomerFeeling
        // and a new feeling needs an entry here.
        static const char* kBadges[] = {"", "😟", "😠", "😍"};
        if (mBadge) {
            mBadge->mSprite = feeling == 0 ? Sprite{} : Sprite::Emoji(kBadges[feeling]);
        }
    }
    if (mHearts) mHearts->SetActive(mController->mCustomerFeeling == CustomerFeeling::Happy);
    Vec2 offset{0, 0};
    float tilt = 0;
    if (mController->mCanMove) {
        // A walking bob: two steps a second.
        offset.y = std::fabs(std::sin(mTime * 7.5f)) * 0.09f;
        tilt = std::sin(mTime * 7.5f) * 3.f;
    } else if (mReact > 0) {
        // The timer runs down only while standing, so a mood change during a walk plays its
        // reaction after arrival. k falls from 1 to 0: the happy hop peaks at 0.25 halfway, and
        // the sideways shake fades out with k.
        mReact -= dt;
        float k = mReact / 0.45f;
        if (mController->mCustomerFeeling == CustomerFeeling::Happy) offset.y = std::sin((1 - k) * kPi) * 0.25f;
        else offset.x = std::sin(mTime * 50.f) * 0.06f * k;
    } else {
        offset.y = std::sin(mTime * 2.f) * 0.02f;  // breathing
    }
    // Added on top of the offset chosen above, so an angry customer keeps trembling during and
    // after the reaction.
    if (mController->mCustomerFeeling == CustomerFeeling::Angry && !mController->mCanMove)
        offset.x += std::sin(mTime * 30.f) * 0.015f;
    const float lane = Lane();
    offset.y += lane * kLaneRise;
    // Moves the picture group and not the controller's object, whose position Lane() measures; the
    // bob and the lane rise therefore cannot disturb the walk distances.
    mFigure->SetLocalPosition(offset);
    mFigure->SetLocalRotation(tilt);
    mFigure->SetLocalScale(1.0f - lane * (1.0f - kLaneScale));
    if (mHearts && mHearts->ActiveSelf()) {
        // A rise of 0.5 units that restarts every 1.2 seconds: at 0.6 seconds t is 0.5 and the
        // hearts are at 1.55.
        float t = std::fmod(mTime, 1.2f) / 1.2f;
        mHearts->SetLocalPosition({0.72f, 1.3f + t * 0.5f});
    }
}

void BubbleArt::KeepClearOfHud() {
    SceneObject* self = Object();
    // A width of 0 means LayOut has not run yet, so there is no right edge to test.
    if (!self || !self->Parent() || mWidth <= 0) return;
    // The buttons' left edge and the bottom of the settings button, in world units (the level's
    // camera looks at the origin).
    const float margin = 0.12f;
    const float left = (PageGamePlay::kSettingsSpot.x - PageGamePlay::kRoundButton / 2) / Letterbox::kPixelsPerUnit - margin;
    const float bottom = (PageGamePlay::kSettingsSpot.y - PageGamePlay::kRoundButton / 2) / Letterbox::kPixelsPerUnit;
    const Vec2 scale = self->LossyScale();
    const Vec2 parentScale = self->Parent()->LossyScale();
    // Starts from the unshifted place, not the current one. Measuring the shifted bubble would
    // find it clear, move it back and make it jump to and fro.
    const Vec2 home = self->Parent()->Position() + Vec2{kBubbleX * parentScale.x, kBubbleY * parentScale.y};
    const float top = home.y + 0.75f * scale.y;
    const float right = home.x + mWidth / 2 * scale.x;
    // Moves only when the panel reaches both above the buttons' bottom and past their left edge.
    // With three dishes half the panel is 1.75 * 0.85 = 1.4875 wide; with home.x at 5 and left at
    // 6 the shift is 0.4875.
    const float shift = top > bottom && right > left ? right - left : 0;
    const float local = shift / std::max(1e-4f, parentScale.x);
    self->SetLocalPosition({kBubbleX - local, kBubbleY});
    if (mTail) {
        // The shift is divided by the bubble's scale here and by the parent's above, as each
        // position is in its own parent's units. The cap keeps the tail 0.3 inside the panel's
        // right end.
        const float tailX = std::min(kTailX + shift / std::max(1e-4f, scale.x), mWidth / 2 - 0.3f);
        mTail->SetLocalPosition({tailX, kTailY});
    }
}

void BubbleArt::OnFrame(float) {
    int n = 0;
    for (SceneObject* icon : mIcons)
        if (icon->ActiveSelf()) ++n;
    // mShown starts at -1, so the first frame lays out even with no dish active. This comes before
    // the clearance test, which needs the new width.
    if (n != mShown) LayOut(n);
    // Every frame: the customer walks, and the clearance follows where the bubble stands.
    KeepClearOfHud();
}

void BubbleArt::LayOut(int n) {
    mShown = n;
    // An empty bubble keeps the one-dish width of 1.4; three dishes give 0.35 + 3 * 1.05 = 3.5.
    const int shown = std::max(1, n);
    const float width = 0.35f + kIconStep * float(shown);
    mWidth = width;
    if (auto* r = mPanel ? mPanel->GetComponent<SpriteRenderer>() : nullptr) r->mSize = {width, 1.5f};
    int k = 0;
    for (size_t i = 0; i < mIcons.size(); ++i) {
        if (!mIcons[i]->ActiveSelf()) continue;
        // k counts active icons only, so hidden slots leave no gap: two dishes stand at -0.525 and
        // 0.525, three at -1.05, 0 and 1.05.
        float x = -kIconStep * float(shown - 1) / 2 + kIconStep * float(k++);
        mIcons[i]->SetLocalPosition({x, 0.14f});
        // Ticks are children of the bubble, not of the icons, so they have to be moved along here.
        if (i < mTicks.size()) mTicks[i]->SetLocalPosition({x + 0.34f, -0.2f});
    }
    if (mBar) {
        if (auto* bar = mBar->GetComponent<PatienceBarArt>()) bar->mSize = {width - 0.4f, 0.17f};
    }
    if (mLike) mLike->SetLocalPosition({width / 2 - 0.05f, 0.62f});
}

namespace CustomerArt {

SceneObject* MakeFigure(SceneObject* parent, int index, const std::vector<RoomOrderPicture>& pictures) {
    SceneObject* fig = SceneObject::Create("Customer" + std::to_string(index), parent);
    auto* cc = fig->AddComponent<CustomerController>();
    // Uses the same modulo as Glyph, so the gender matches the head that is drawn.
    cc->mGender = kPeople[index % std::size(kPeople)].mGender;

    // The body: its drawing order is what the customer logic switches (behind / in front).
    SceneObject* body = Group(fig, "Body", {0, 0}, Layer::kCustomer);
    body->AddComponent<OrderTreeFollow>();
    cc->mCustomer = body;
    SceneObject* look = Group(body, "Look", {0, 0}, Layer::kCustomer);
    const Color shirt = kShirts[(index * 3 + 1) % std::size(kShirts)];
    // Shoulders and chest: a rounded torso, arms at the sides, a collar under the chin.
    ArtKit::Add(look, "Torso", Sprite::Shape(ArtKit::Box(shirt, Darker(shirt), 0.5f, Trim::None, true)), {1.3f, 1.45f},
                {0, -0.6f}, Layer::kCustomer);
    for (int side = -1; side <= 1; side += 2)
        ArtKit::Add(look, "Arm", Sprite::Shape(ArtKit::Box(Darker(shirt), Darker(Darker(shirt)), 0.18f)), {0.36f, 1.1f},
                    {0.62f * side, -0.72f}, Layer::kCustomer)
            ->SetLocalRotation(6.f * side);
    ArtKit::Add(look, "Collar", Sprite::Shape(ArtKit::Box(Color{255, 255, 255, 240}, Color{236, 236, 240, 240}, 0.12f)),
                {0.62f, 0.26f}, {0, 0.06f}, Layer::kCustomer);
    ArtKit::AddEmoji(look, "Head", Glyph(index).c_str(), 1.6f, {0, 0.78f}, Layer::kCustomer);
    SceneObject* badge = ArtKit::Add(look, "Mood", Sprite{}, {0.55f, 0.55f}, {-0.66f, 1.42f}, Layer::kCustomer);
    SceneObject* hearts = ArtKit::AddEmoji(look, "Hearts", "💗", 0.4f, {-0.75f, 1.4f}, Layer::kCustomer);
    hearts->SetActive(false);
    auto* lookc = body->AddComponent<CustomerLook>();
    lookc->mController = cc;
    lookc->mFigure = look;
    lookc->mBadge = badge->GetComponent<SpriteRenderer>();
    lookc->mHearts = hearts;

    SceneObject* collect = Group(fig, "PointCollection", {0, 1.0f}, 0);
    cc->mPointCollection = collect;

    // The order bubble, up and to the right of the head. Drawn at 85% and set low enough that a full
    // three-dish bubble at the highest counter place stays clear of the HUD panels along the top.
    SceneObject* bubble = Group(fig, "Bubble", {kBubbleX, kBubbleY}, Layer::kBubble);
    bubble->SetLocalScale(kBubbleScale);
    cc->mDishData = bubble;
    auto* bart = bubble->AddComponent<BubbleArt>();
    bart->mPanel = ArtKit::Add(bubble, "Panel", Sprite::Shape(ArtKit::Box(Color::White(), Color{246, 246, 250, 255}, 0.3f)),
                               {1.4f, 1.5f}, {0, 0}, Layer::kBubble, true);
    bart->mTail = ArtKit::Add(bubble, "Tail", Sprite::Shape(ArtKit::Box(Color::White(), Color{246, 246, 250, 255}, 0.04f)),
                              {0.34f, 0.34f}, {kTailX, kTailY}, Layer::kBubble);
    // Turned into a diamond, its lower tip reaches about 0.24 below its centre, to -0.92, and so
    // shows 0.17 under the panel's edge at -0.75.
    bart->mTail->SetLocalRotation(45.f);
    // The icon, serve point and tick of a slot are appended in the same pass, so one index means
    // the same slot in each of these lists.
    for (int i = 0; i < kDishSlots; ++i) {
        SceneObject* icon = Group(bubble, ("Dish" + std::to_string(i)).c_str(), {0, 0.14f}, Layer::kBubbleFood);
        DishSlot(icon, pictures);
        // A child of the icon, so the serving point follows when LayOut moves the dish.
        SceneObject* serve = Group(icon, "PointServe", {0, 0}, 0);
        cc->mIconsDish.push_back(icon);
        cc->mPointServe.push_back(serve);
        bart->mIcons.push_back(icon);
        SceneObject* tick = ArtKit::AddEmoji(bubble, "Tick", "✅", 0.38f, {0.3f, -0.2f}, Layer::kBubbleFood + 12);
        cc->mDishTick.push_back(tick);
        bart->mTicks.push_back(tick);
    }
    SceneObject* bar = Group(bubble, "OrderBar", {0, -0.5f}, Layer::kBubble + 1);
    SceneObject* fill = Group(bar, "OrderFill", {0, 0}, Layer::kBubble + 1);
    bar->AddComponent<PatienceBarArt>(fill, Vec2{1.0f, 0.17f});
    cc->mOrderBar = bar;
    cc->mOrderFill = fill;
    SceneObject* like = ArtKit::AddEmoji(bubble, "Like", "👍", 0.5f, {0.6f, 0.6f}, Layer::kBubbleFood + 12);
    cc->mLike = like;
    bart->mBar = bar;
    bart->mLike = like;
    bubble->SetActive(false);
    return fig;
}

}  // namespace CustomerArt
